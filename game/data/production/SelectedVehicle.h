#pragma once
// What the production windows of the office and of the world map show of the vehicle picked
// for a factory: its demand, contract demand, quality trend, the factory's condition and the
// warning that follows from them.
#include <cstdint>
#include <string>

#include "data/market/BranchCarStruct.h"
#include "data/market/FactoryListRecords.h"

class GameData;

namespace production {

struct FactoryCarFigures {
    std::int64_t maxMonthBuild = 0;
    int chassisStock = -1, engineStock = -1, gearboxStock = -1;
    std::string contractDemand;
    std::int64_t localDemand = 0, unfilledDemand = 0;
    float quality = 0, qualityChange = 0;
    int overall = 0, maxOverall = 0, government = 1, morale = 100;
    bool warContract = false;
};

// The supply kind and design a row's contract demand is asked by: a component built for a
// supply contract by its own design (1 engine, 2 chassis, 3 gearbox), else the vehicle (0).
int contractKind(const FactoryModCarItem& car);
int contractDesign(const FactoryModCarItem& car);

// The factory's side alone: the vehicle's monthly target and bought-in stocks there, the
// factory's condition and morale, the city's government and a war fleet contract there.
FactoryCarFigures factoryState(GameData& d, int carId, int cityId, int factoryId);
// The picked entry's figures in the player's factory of a city.
FactoryCarFigures factoryCarFigures(GameData& d, const FactoryModCarItem& car, int cityId, int factoryId);
// The same over a district's factories, as (Factory_ID, City_ID): demand, contract demand and
// quality only.
FactoryCarFigures districtCarFigures(GameData& d, const FactoryModCarItem& car, const District& factories);

// The factory's own warning under the production controls, from its condition (overall
// value over its maximum), the city's government (-1 hostile, 0 unfriendly, 1 ordinary), a
// war fleet contract for the vehicle there and the factory's morale: the word (0 when none
// applies) and the monthly amount the factory can make, the most a month times the condition's
// factor (1 above 0.75, 0.25 below 0.25, else the condition) and the government's (1, 0.5 or 0),
// truncated once: the most a month may be a whole target or the lines' output before its
// truncation.
struct FactoryWarning {
    int word = 0;
    std::int64_t amount = 0;
};
FactoryWarning factoryWarning(double maxMonthBuild, int overall, int maxOverall, int government, bool warContract,
                              int morale);

// A quality change as shown after the rating: "+0.02" or "-0.05", two decimals; any fall,
// however small, reads with its minus sign ("-0.00"), no change reads "+0.00".
std::string qualityChangeText(float change);

}  // namespace production
