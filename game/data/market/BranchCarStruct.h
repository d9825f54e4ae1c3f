#pragma once
// One vehicle as seen from a branch, a city or a district.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct BranchCarStruct {
    std::int32_t position = 0;
    std::int32_t carId = 0;
    std::string name, trim;
    std::int64_t sellPrice = 0;
    std::string carType;
    std::int32_t overallRating = 0;
    std::int32_t carTypeRating = 0;
    std::int32_t vehicleImage = 0;
    std::int64_t soldLastMonth = 0;
    std::int64_t soldThisMonth = 0;
    std::int64_t possibleSales = 0;
    std::int64_t spare = 0;
    std::string subName;
    std::int32_t yearBuilt = 0;
    std::int32_t maxDistance = 0;
    std::int32_t lockDistance = 0;
    std::int32_t districtLock = 0;
    std::int32_t districtDiffers = 0;
    std::string districtName;
    std::vector<std::string> districtCities;
    std::int64_t unitCost = 0;
    std::int64_t stock = 0;
    std::int32_t mergedRows = 0;
    std::string baseName;
};

// A district as the windows keep it: (branch id, city id) pairs.
using District = std::vector<std::pair<std::int32_t, std::int32_t>>;
