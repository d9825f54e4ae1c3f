#pragma once
// The estimate under a city's sales-by-price chart: how each offer of one vehicle type in the
// city scores and how many units it would sell, worked out for the page alone from the data the
// page gathers, with every step of one vehicle's score written as a row of the page's terms
// table. It is a look and not the month: it writes nothing, keeps nothing between pages and
// takes its draws from the generator it is given.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/RandomGenerator.h"
#include "data/market/MarketRecords.h"

namespace reports::estimate {

// The game's values for the month, as the estimate reads them.
struct GameValues {
    int year = 0;
    int years = 0;  // year - 1899, whatever the year-factor freeze
    int difficulty = 0;
    double buyRate = 1, interest = 1, wealthScale = 1, difficultyFactor = 0;
    float gasRate = 1, populationBooster = 1, customerFluctuation = 0.75f;
    int expectedSpeedBase = 0;  // V
    float branchFactor = 1;
    float luxuryYear = 1, automaticYear = 1;  // the year factors of 1.01 and 1.015
    bool playerBoycott = false;
};

struct CityValues {
    std::int32_t cityId = 0;
    std::int64_t population = 0, capita = 0;
    float growth = 0, gas = 0, inflation = 0, buyerRate = 0;
    std::int32_t govern = 0, region = 0;
    std::int64_t baseBuyers = 0;
};

struct BranchValues {
    std::int32_t employees = 0, maxEmployees = 0, dealers = 0;
    float morale = 0, salesResources = 0, focus = 0;
    std::int32_t cityId = 0;
};

// One scored offer.
struct OfferRow {
    std::int32_t score = 0, agePenalty = 0;
    double coverage = 0, speedFactor = 0, priceFactor = 1, demand = 0, staffingFactor = 0, valueFactor = 0;
    bool belowCost = false;
    std::int32_t companyId = 0;
    std::int64_t carId = 0;
    std::string typeKey;  // the branch's city and the type: the offers that share buyers
};

struct TypeTotals {
    double sum = 0, max = 0;
};

struct Estimate {
    std::vector<OfferRow> rows;
    std::map<std::string, TypeTotals> totals;
};

// The page's terms table: rows are appended to text, each step's words looked up by id.
struct Terms {
    std::string& text;
    std::function<std::string(int)> word;
};

// Buyers of a city before the type's regional popularity, with the city's one draw.
std::int64_t cityBaseBuyers(const CityValues& city, const GameValues& game, RandomGenerator& draws);

// The six sums of a design's parts, each lowering the modifier when it falls short.
struct PartSums {
    double suspension = 0, durability = 0, engineSliders = 0, gearboxTech = 0, interior = 0, materials = 0;
};
double qualityModifier(const PartSums& sums);
// From the build years of the engine, chassis and gearbox and the vehicle's age.
double agePenalty(int year, int age, int engineYear, int chassisYear, int gearboxYear);

// The type's values in the city, set before each offer is scored.
void prepareType(CarTypeDemand& type, const CityValues& city, const GameValues& game);

struct OfferInput {
    std::int64_t sellPrice = 0;
    float marketing = 0;  // the owner's level in the city, capped at 4.5
    float smoothness = 1;
    bool selected = false;
};

// Scores one offer: appends its row, adds its score to its type's totals and, for the selected
// vehicle, writes the steps into the terms table.
void scoreOffer(const OfferInput& offer, const CarSalesEntry& car, const CarTypeDemand& type,
                const BranchValues& branch, const CityValues& city, const GameValues& game, RandomGenerator& draws,
                Estimate& estimate, Terms* terms);

// The units each row would sell, in row order.
std::vector<std::int64_t> shareSales(const Estimate& estimate, const GameValues& game, std::int64_t selectedCar,
                                     RandomGenerator& draws, Terms* terms);

}  // namespace reports::estimate
