/*
 * Carries rows of the employment queries to their callers as plain values that own their strings
 * and hold no link to the database. The city record is filled first and its cityId then selects
 * which factory or branch records are read. Defaults matter, since not every query sets every
 * field.
 */
#pragma once
// Records of the HR window's lists: cities with workforce, a factory's summed lines,
// one branch, and one whole division (research).
#include <cstdint>
#include <string>

struct EmploymentCityItem {
    std::int32_t index = 0;
    std::int32_t cityId = 0;
    std::string cityName, country;
    bool lowMorale = false;
    std::int32_t morale = 100;
};

struct FactoryEmploymentLine {
    std::int32_t index = 0;
    std::int32_t factoryId = 0;
    // The summed factory list leaves this, the texts, both counters, spare and last at their
    // defaults, because one entry there covers several lines.
    std::int32_t carId = 0;
    std::string text1, text2, text3;
    std::int32_t counter1 = 0, counter2 = 0;
    std::int32_t monthBuilds = 0;
    std::int32_t spare = 0;
    std::int32_t currentEmployees = 0;
    std::int32_t maxEmployees = 0;
    std::int32_t maxWage = 0;
    std::int32_t lowestMorale = 0;
    std::int32_t lowestWage = 0;
    std::int64_t last = 0;
};

struct BranchEmploymentItem {
    std::int32_t index = 0;
    std::int32_t branchId = 0;
    std::int32_t employees = 0;
    std::int32_t maxEmployees = 0;
    std::int32_t wage = 0;
    std::int32_t morale = 0;
    std::int32_t dealers = 0;
};

struct EmploymentLineInfo {
    std::string firstText;
    std::int32_t firstNumber = 0;
    std::int32_t spare1 = 0;
    std::int32_t hqCity = 0;
    std::string secondText;
    std::int32_t staff = 0;
    std::int32_t maxStaff = 0;
    std::int32_t wage = 0;
    std::int32_t lowestWage = 0;
    std::int32_t lowestMorale = 0;
    std::int32_t spare2 = 0;
    bool flag = false;
    std::int32_t spare3 = 0;
};
