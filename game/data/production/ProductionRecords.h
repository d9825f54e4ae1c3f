#pragma once
// One production row carried to the month-end build.
#include <cstdint>
#include <optional>

struct ProductionLineRecord {
    std::int32_t position = 0;
    std::int32_t indexId = 0;
    std::int32_t factoryId = 0;
    std::int32_t companyId = 0;
    std::int32_t factoryValue = 0;
    std::int32_t cityId = 0;
    std::int32_t carId = 0;
    std::int32_t manuReq = 0;
    std::int32_t currentEmployees = 0;
    std::int32_t maxEmployees = 0;
    std::int32_t maxMonthBuild = 0;
    std::int32_t monthBuild = 0;  // set by the month-end build before storing
    std::int32_t unitCost = 0;
    std::int32_t wages = 0;
    std::int32_t morale = 0;
    std::int32_t maxFactoryValue = 0;
    std::int32_t chassisId = 0;
    std::int32_t engineId = 0;
    std::int32_t gearboxId = 0;
    std::int32_t militaryDesign = 0;
    // The month's build the row held when read, where it is a whole number: a build equal
    // to it needs no write.
    std::optional<std::int32_t> storedMonthBuild;
};
