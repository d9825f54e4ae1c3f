#pragma once
// One month of a city's growth, shared by the month end and the new game's replay so
// both grow the cities with the same arithmetic.
#include <cstdint>
#include <vector>

#include "base/XmlFile.h"

class GameData;

namespace world {

// The growing columns of a city; NaN stands for a NULL, which stays NULL as in SQL.
struct CityGrowthRow {
    std::int64_t rowId = 0;
    double population = 0, popGrowth = 0, popBonus = 0, capita = 0, ecoGrowth = 0, ecoBonus = 0,
           infrastructure = 0, skill = 0, manufacturing = 0, mnfGrowth = 0, wage = 0, buyerRate = 0,
           buyerRateGrowth = 0;
};

// Every city's growing columns (throws the database's error).
std::vector<CityGrowthRow> readCityGrowth(GameData& gd);
// One month: population by its growth and bonus, capita and wage by economic growth,
// infrastructure, skill and manufacturing by manufacturing growth (kept to 6 decimals),
// the buyer rate by a twelfth of its yearly growth; a wage at or below 0 becomes 1.
void growCityOneMonth(CityGrowthRow& city);
// Writes the growing columns back (throws the database's error).
void writeCityGrowth(GameData& gd, const std::vector<CityGrowthRow>& cities);

// The yearly growth rates a city script sets, city by city in document order.
struct ScriptedCityRates {
    std::int64_t id = 0;
    double population = 1, economy = 1, manufacturing = 1;
};
// The rates of a whole script: every element of its root must be a City with a whole id and
// the three rates as numbers within what the monthly growth carries (the ranges a new game's
// script is held to); otherwise throws naming the city and the value, and nothing is taken.
std::vector<ScriptedCityRates> scriptedCityRates(XmlNode* root);

}  // namespace world
