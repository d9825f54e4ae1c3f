#pragma once
// The turn events file in use: the active mod's file for the chosen map, or the game's own.
#include <optional>
#include <string>

#include "data/core/GameServices.h"

namespace world {
std::optional<std::string> readTurnEventsFile(GameServices& services);
}  // namespace world
