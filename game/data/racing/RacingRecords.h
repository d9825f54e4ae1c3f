#pragma once
// The records the racing rules pass around: one racing series, and one team of a series.
#include <cstdint>
#include <string>

// One row of Racing as the racing screen, the rivals and the month end see it.
struct RacingSeriesRecord {
    std::int32_t id = 0;
    std::string name;
    std::string type;
    std::int32_t supply = 0;  // 1 vehicles, 2 engines, 3 funding a team
    std::string cartype;      // "-1": any vehicle type
    std::int32_t ccrestrict = 0;  // -1: no displacement limit
    float funding = 0.0f;
    float popularity = 0.0f;
    std::string country;
    std::int32_t start = 0;  // first and last race month of a season
    std::int32_t end = 0;
    std::int32_t birth = 0;  // first year; the series is gone in its death year
    std::int32_t death = 0;
    std::int32_t tracks = 0;
    std::int32_t teams = 0;
    std::string image;
    std::int32_t manuInvolve = 0;  // 1 single team, 2 multiple teams, 3 sponsored
    std::string cylinderRestriction;  // "-1" for none, else the one admitted value
    std::string fuelRestriction;
    std::string inductionRestriction;
    bool involved = false;             // set by the rivals' racing planner
    std::int64_t companyFunding = 0;  // likewise
    std::int32_t teamCount = 0;       // RacingBudget rows of the series (getRacingInfo only)
};

// One team of a series: its entry, the figures of the vehicle or engine it races, and its
// results as the operation that made the record counts them.
struct RacingTeamRecord {
    std::int32_t series = 0;
    std::int32_t compId = 0;
    std::int64_t teamFunding = 0;
    std::int64_t carId = 0;
    float carPerformance = 0.0f;
    float carDrivability = 0.0f;
    std::int32_t carHp = 0;
    std::int32_t carTopSpeed = 0;
    float carAcceleration = 0.0f;  // -1 for a team that races an engine only
    std::int32_t carWeight = 0;
    std::int32_t carDependability = 0;
    std::int32_t carFuel = 0;
    float driverFocus = 0.0f;
    float teamFocus = 0.0f;
    float winFocus = 0.0f;
    float teamGrowFocus = 0.0f;
    float teamSizeFocus = 0.0f;
    float teamXp = 0.0f;
    std::int32_t signedTeams = 0;
    std::string marque;
    std::string teamName;
    std::int64_t engineId = 0;
    std::int32_t engineHp = 0;
    std::int32_t engineWeight = 0;
    float engineFuelMileage = 0.0f;
    std::int32_t engineReliability = 0;
    std::int32_t wins = 0;
    std::int32_t totalWins = 0;
    std::int32_t seasons = 0;
    std::int32_t contractGrantedId = 0;
    float points = 0.0f;
};
