#pragma once
// The slider settings a stored design was built with, read back by its id so that a
// designer can copy them (the summaries' clone). Only the sliders are read: the
// sub-component choices stay the designer's.
#include <cstdint>

#include "data/design/DesignInputs.h"

class GameData;

// False (nothing changed) when no design of that id is stored or the read fails.
bool readStoredEngineSliders(GameData& gd, std::int64_t engineId, EngineSliders& out, bool& transverse);
bool readStoredChassisSliders(GameData& gd, std::int64_t chassisId, ChassisSliders& out);
bool readStoredGearboxSliders(GameData& gd, std::int64_t gearboxId, GearboxSliders& out);
