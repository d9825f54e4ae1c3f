#pragma once
// One player offer to be supplied this month: the shipping work list's item.
#include <cstdint>
#include <string>
#include <vector>

struct CarDistroItem {
    std::int32_t companyId = 0;
    std::int32_t cityId = 0;
    std::int32_t branchId = 0;
    std::int32_t carId = 0;
    std::int32_t units = 0;  // still to deliver
    std::int32_t indexId = 0;
    std::int32_t maxDistance = 0;
    std::int32_t districtLock = 0;
    std::vector<std::string> districtCities;
    std::int32_t sellPrice = 0;
    std::int32_t nearestStock = 0;
};
