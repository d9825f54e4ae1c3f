// The two drivers of the rivals' goals: the quarterly turn inside the month end, and the
// establishment that ages the rivals of a new game.
#pragma once

#include <map>

class GameData;

namespace rivals {

// Every active rival plans and runs its goals once. The month end then runs the drastic
// measures of rivals eating their cash (GameData::etAIDrasticMessures) right after this
// turn, so a marketing cut is not undone by a marketing goal of the same quarter.
void runRivalsTurn(GameData& gd);

// Runs building and design goals in proportion to each rival's age (id -> years) and
// refunds their spending, so a new game's rivals look as if they had traded for years.
void establishAICompanies(GameData& gd, std::map<int, int> ages);

// Makes the game data's rivals' history at game start run establishAICompanies.
void installEstablishment(GameData& gd);

// How often each goal runs for a rival of an age while the rivals are established.
struct EstablishmentRuns {
    int buildFactories, buildBranch, designCar;
    bool shareIssue;
};
EstablishmentRuns establishmentRuns(int age);

}  // namespace rivals
