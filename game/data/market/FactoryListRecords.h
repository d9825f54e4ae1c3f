#pragma once
// Rows of the screens' model lists: what a factory may build or a branch may offer,
// and the player's vehicle designs in the studio.
#include <cstdint>
#include <string>

struct FactoryModCarItem {
    std::int32_t index = 0;
    std::int64_t lineId = 0;
    std::int32_t carId = 0;
    std::string name, trim, baseName;
    std::int32_t chassisId = 0, engineId = 0, gearboxId = 0;
    std::string chassisName, engineName, gearboxName;
    float manufacturingRequirement = 0;
    std::int32_t unitCost = 0;
    std::int32_t horsepower = 0;
    std::int32_t fuelEconomy = 0;
    std::int32_t lines = 0;
    std::int32_t factoryId = 0;
    std::string carType;
    std::int32_t overallRating = 0;
    std::int32_t carTypeRating = 0;
    std::int32_t vehicleImage = 0;
    std::int32_t yearBuilt = 0;
    std::string subName;
    std::int64_t totalStock = 0;
    std::int32_t soldThisMonth = 0;
    std::int32_t buildingThisMonth = 0;
    std::int32_t ratings[9] = {};
    std::int64_t localStock = 0;
    std::int64_t demandEstimate = 0;
    std::int64_t localBuilding = 0;
    bool engineContract = false;
    std::int32_t engineRequirement = 0;
    bool chassisContract = false;
    std::int32_t chassisRequirement = 0;
    bool gearboxContract = false;
    std::int32_t gearboxRequirement = 0;
};

struct TrimListItem {
    std::int32_t index = 0;
    std::int32_t carId = 0;
    std::string name, trim;
    std::int32_t unitCost = 0;
    std::string subName;
    std::int32_t overallRating = 0;
    std::int64_t soldThisMonth = 0, soldLastYear = 0, yearToDate = 0;
    std::string carType;
    std::int32_t ratings[9] = {};
    std::int32_t carTypeRating = 0;
    std::int32_t vehicleImage = 0;
    std::int32_t yearBuilt = 0;
    std::int32_t modAmount = 0;
};

// The sort orders the studio's model lists offer; the only clauses that reach SQL.
enum class TrimOrder { YearBuiltDesc, UnitCostDesc, RatingOverallDesc, CarTypeAsc, MarqueNewestName };
