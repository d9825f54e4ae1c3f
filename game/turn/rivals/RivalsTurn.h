// The two drivers of the rivals' goals: the quarterly turn inside the month end, and the
// establishment that ages the rivals of a new game.
#pragma once

#include <map>

class GameData;

namespace rivals {

// Every active rival plans and runs its goals once.
void runRivalsTurn(GameData& gd);

// Runs building and design goals in proportion to each rival's age (id -> years) and
// refunds their spending, so a new game's rivals look as if they had traded for years.
void establishAICompanies(GameData& gd, std::map<int, int> ages);

}  // namespace rivals
