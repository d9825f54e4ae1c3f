#pragma once
// Records of the monthly vehicle market: the demand of one car type, a car's fixed
// market data with the working values of the offer being scored, one scored offer,
// and the results handed to production and shipping.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// One car type's buyers: its rating weights and regional popularity, plus working
// values rewritten for every offer before use (all cars of a type share one record).
struct CarTypeDemand {
    std::int64_t demand = 0;
    double regionalPopularity = 0.0;
    double cityGas = 0.0;
    std::string name;
    float wPerformance = 0, wDrivability = 0, wLuxury = 0, wSafety = 0, wFuel = 0, wPower = 0, wCargo = 0,
          wDependability = 0;
    std::int32_t wealthIndex = 0;
    std::uint64_t priceCeiling = 0;
    float popNA = 0, popSA = 0, popEU = 0, popAF = 0, popAS = 0, popAU = 0;
};

// A car's fixed market data, then the working values of the offer being scored.
struct CarSalesEntry {
    CarTypeDemand* typeDemand = nullptr;
    std::int64_t carId = 0;
    std::int32_t companyId = 0;
    std::int32_t rPerformance = 0, rDrivability = 0, rLuxury = 0, rSafety = 0, rFuel = 0, rPower = 0, rCargo = 0,
                 rQuality = 0, rDependability = 0, rOverall = 0;
    std::int32_t typeIndex = 0;  // the car type, by its place among the month's types
    std::int32_t topSpeed = 0;
    std::int32_t engineId = 0;
    double agePenalty = 0.0;
    std::int32_t unitCost = 0;
    double fuelPopularity = 0.0;
    double marketing = 0.0;
    double qualityFactor = 1.0;
    std::int32_t vehicleImage = 0;
    std::int32_t age = 0;
    std::int32_t automatic = 0;
    // Working part.
    std::int64_t sellPrice = 0;
    std::int32_t score = 0, staffing = 0, morale = 0, dealersTerm = 0, salesTerm = 0, focusTerm = 0;
    std::int64_t effectivePrice = 0;
    double imageQuality = 0, imageWork = 0, imageRacing = 0, imageGeneral = 0;
};

// One scored offer, in CarDistro row order.
struct SalesOfferEntry {
    std::int32_t score = 0;
    std::int32_t agePenalty = 0;
    double band = 0;
    double speedFactor = 0;
    double priceFactor = 1;
    double marketUnits = 0;
    double staffFactor = 0;
    double costDivisor = 0;
    double dumping = 0;
    std::int32_t indexId = 0;
    std::int32_t companyId = 0;
    std::int32_t carId = 0;
    std::int32_t recycledSales = 0;
    std::int32_t typeIndex = 0;
    std::int32_t sellPrice = 0;
    std::int32_t cityId = 0;       // the branch's city
    std::int64_t cityTypeKey = 0;  // the branch's city and the car type: offers that share buyers
};

// One step of an offer's score as the sales breakdown lists it: its text id, its formula
// ("{0}" marks a figure) with the figures, and the result after the step (a label row has
// neither formula nor result).
struct ScoreStep {
    int word = 0;
    std::string formula;
    std::vector<std::string> figures;
    std::string result;
};

// A look at the market for one vehicle in one city: when the city has no offer of it, an
// offer at price through the player's branch there joins the others; the steps of that
// vehicle's score in the city are kept.
struct MarketPreview {
    std::int32_t cityId = 0;
    std::int32_t carId = 0;
    std::int32_t price = 0;
    std::vector<ScoreStep> steps;
};

// The market worked out: every scored offer in CarDistro order with the units it sells
// (its recycled sales included), and the used vehicles sold per car type name.
struct MarketOutcome {
    std::vector<SalesOfferEntry> offers;
    std::vector<std::int64_t> units;
    std::vector<std::string> typeNames;  // by type index
    std::map<std::string, std::int32_t> usedSold;
};

// The month's potential units of one offer (by CarDistro Index_ID).
struct OfferSales {
    std::int32_t carId = 0;
    std::int64_t units = 0;
};

// What the rivals' shipping did to one offer: the units still wanted, and for an offer
// served from a stock pool the units delivered and their carriage.
struct RivalShipment {
    std::int64_t offer = 0;
    bool served = false;
    std::int64_t delivered = 0, left = 0;
    double cost = 0;
};

// The month's potential units of one car over all its offers.
struct CarSalesTotal {
    std::int64_t units = 0;
    bool dumping = false;
};
