#pragma once
// Helpers the racing rules share.
#include <cstdint>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "data/racing/RacingRecords.h"
#include "db/Query.h"

class GameData;

namespace racing {

// The Racing columns readSeries expects, in its order.
constexpr const char* kSeriesColumns =
    "SELECT IndexID, Name, Type, Supply, CarType, CCLimit, Funding, Popularity, Country, StartTurn, EndTurn, "
    "Year, Death, Tracks, Teams, Image, ManuInvolvement, CylinderRestrictions, FuelRestrictions, "
    "InductionRestrictions";
RacingSeriesRecord readSeries(const db::Query& q);

// The RacingBudget team columns readTeam expects, in its order, from column first on.
constexpr const char* kTeamColumns =
    "CompID, Funding, CarID, EngineID, DriverFocus, TeamFocus, WinFocus, TeamGrowFocus, TeamSizeFocus, TeamXP, "
    "SignedTeams, Marque, TeamName";
void readTeam(const db::Query& q, int first, RacingTeamRecord& t);

// Fills {0}, {1}, ... of a localised text; a malformed text is used as it stands.
template <class... Args>
std::string fill(const std::string& text, Args&&... args) {
    try {
        return fmt::format(fmt::runtime(text), std::forward<Args>(args)...);
    } catch (const fmt::format_error&) {
        return text;
    }
}

// Points and experience are stored with six decimals.
double sixDecimals(double value);

// What the racing screen's set-up saves for the player's entry of a series.
struct PlayerEntry {
    int series;
    float slider;
    std::int64_t greatest, least;
    int lock;
    float fundingLevel, driverFocus, teamFocus, winFocus, teamGrowFocus, teamSizeFocus;
    int involvement;
    std::string marque, teamName;
};
// Updates the player's first entry of the series, or inserts one, for involvement 1 or 2
// (any other type writes nothing); designColumn ("CarID" or "EngineID"), when given, is
// set to design. Throws on a database error; answers the budget the slider gives.
float writePlayerEntry(GameData& gd, const PlayerEntry& entry, const char* designColumn, long long design);

}  // namespace racing
