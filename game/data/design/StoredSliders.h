#pragma once
// The stored sliders of an existing engine or chassis design, as the studio's clone,
// part-modification, new-trim and refit windows read them back into the designers.
// Slider positions are fractions 0..1; bore and stroke are millimetres.
#include <cstdint>

#include "data/design/DesignInputs.h"

class GameData;

struct StoredEngineSliders {
    float slider_displace = 0, slider_length = 0, slider_width = 0, slider_weight = 0;
    // False only when the stored text is exactly "false".
    bool EngineTransverse = false;
    float slider_rpm = 0, slider_torq = 0, slider_eco = 0, slider_designperformance = 0, slider_designfueleco = 0,
          slider_designdependability = 0, slider_materials = 0, slider_compoenents = 0, slider_techniques = 0,
          slider_tech = 0, bore = 0, stroke = 0, DesignPace = 0;
};

// In the order of the first twenty members of ChassisSliders.
struct StoredChassisSliders {
    float FD_Length = 0, FD_Width = 0, FD_Height = 0, FD_Weight = 0, FD_ENG_Width = 0, FD_ENG_Length = 0,
          SUS_Stability = 0, SUS_Comfort = 0, SUS_Performance = 0, SUS_Braking = 0, SUS_Durability = 0,
          DE_Performance = 0, DE_Control = 0, DE_Str = 0, DE_Depend = 0, TECH_Materials = 0, TECH_Compoenents = 0,
          TECH_Techniques = 0, TECH_Tech = 0, DesignPace = 0;
};

// ---- copies into the designers (the summaries' clone) ----
// Only the sliders are copied: the sub-component choices stay the designer's. False, with
// nothing changed, when no design of that id is stored or the read fails.

bool readStoredEngineSliders(GameData& gd, std::int64_t engineId, EngineSliders& out, bool& transverse);
bool readStoredChassisSliders(GameData& gd, std::int64_t chassisId, ChassisSliders& out);
bool readStoredGearboxSliders(GameData& gd, std::int64_t gearboxId, GearboxSliders& out);
