#pragma once
// Design records of the catalogue as the production and market operations read and
// fill them: a car type, and chassis, engine and gearbox designs in their record and
// list-item forms. Least form until the design catalogue's own records land: only
// the members these operations touch.
#include <cstdint>
#include <string>

struct EngineRecord {
    std::int32_t listIndex = -1;
    std::int64_t engineId = -1;
    std::string name;
    std::int64_t unitCost = 0;
    std::int32_t sizeCC = 0, weight = 0, length = 0, width = 0;
    std::string cylinders, layout;
    std::int32_t hp = 0, engineFuelEco = 0, enginePower = 0, engineReliability = 0, overallRating = 0;
    std::string engineTransverse;
    std::int32_t torque = 0;
    float fuelMileage = 0;
    std::string fuelType, induction;
    std::int32_t manuReq = 0, rpm = 0, staticFuelEco = 0, staticPower = 0, staticReliability = 0, yearBuilt = 0,
                 modAmount = 0, ratingSmooth = 0, staticRatingSmooth = 0;
    std::string valve;
    std::int32_t usesDisplacement = 0;
    bool turbine = false;
    std::int32_t modYear = 0, creatorId = 0;
    bool licensed = false;
};

struct ChassisRecord {
    std::int32_t listIndex = -1;
    std::int64_t chassisId = -1;
    std::string name;
    std::int64_t unitCost = 0;
    std::int32_t lengthCM = 0, weightKG = 0, maxEngineLength = 0, maxEngineWidth = 0;
    std::string drivetrain;
    std::int32_t strength = 0, comfort = 0, performance = 0, overall = 0, widthCM = 0, dependability = 0;
    std::string frameType, suspension;
    std::int32_t reqManu = 0, staticStrength = 0, staticComfort = 0, staticPerformance = 0, staticDependability = 0,
                 yearBuilt = 0, modAmount = 0, modYear = 0, creatorId = 0;
    bool licensed = false;
};

struct GearboxRecord {
    std::int32_t listIndex = 0;
    std::int64_t gearboxId = 0;
    std::string name;
    std::int64_t manuCost = 0;
    std::int32_t gears = 0;
    std::string reverse, overdrive, limited;
    std::int32_t weight = 0, powerRating = 0, fuelRating = 0, performanceRating = 0, reliabilityRating = 0,
                 overallRating = 0;
    std::string transaxle;
    std::int32_t manuReq = 0, staticFuelRating = 0, staticPerformanceRating = 0, staticPowerRating = 0,
                 staticReliabilityRating = 0, yearBuilt = 0, modAmount = 0;
    float gbWeight = 0, gbComplexity = 0, gbSmoothness = 0, gbComfort = 0, gbFuel = 0, gbPerformance = 0, gbCosts = 0,
          gbDesignCosts = 0;
    std::string gearboxType;
    float loRatio = 0, hiRatio = 0, torqueInputRatio = 0;
    std::int32_t maxTorqueInput = 0, comfortRating = 0, staticComfortRating = 0, modYear = 0, creatorId = 0;
    bool licensed = false;
};

struct ChassisListItem {
    std::int32_t lengthCM = 0, widthCM = 0, weightKG = 0, maxEngineLength = 0, maxEngineWidth = 0;
    float susStability = 0, susComfort = 0, susPerformance = 0, susBraking = 0, susDurability = 0;
    float techMaterials = 0, techComponents = 0, techTechniques = 0, techTech = 0;
    std::string frSuspension, rrSuspension, frameType, drivetrain, name;
    float strength = 0, comfort = 0, performance = 0, dependability = 0, overall = 0, reqDesign = 0, reqManu = 0;
    std::int64_t unitCost = 0, designCost = 0;
    bool inDevelopment = false;
    std::int32_t remainingTurns = 0;
    std::int32_t yearBuilt = 0, status = 0, chassisId = 0;
    bool rebadged = false;
    std::int32_t rebadgeSource = -1;
    std::int32_t rebadgeBuyInventory = 0;
};

struct EngineListItem {
    std::int32_t hp = 0, torque = 0, weight = 0, sizeCC = 0;
    float fuelMileage = 0;
    std::int32_t designReq = 0, manuReq = 0, enginePower = 0, engineFuelEco = 0, engineReliability = 0,
                 overallRating = 0, unitCost = 0, rpm = 0, length = 0, width = 0;
    bool inDevelopment = false;
    std::int32_t remainingTime = 0;
    std::string induction, cylinders, layout, fuelType, name;
    std::int32_t yearBuilt = 0;
    std::int64_t designCost = 0;
    std::int32_t status = 0;
    float bore = 0, stroke = 0;
    std::int32_t engineId = 0, ratingSmooth = 0;
    std::string valve;
    std::int32_t usesDisplacement = 0;
    bool rebadged = false;
    std::int32_t rebadgeSource = -1;
    std::int32_t rebadgeBuyInventory = 0;
};

struct GearboxListItem {
    std::int32_t gears = 0, overdrive = 0, manuCost = 0, manuReq = 0, designReq = 0, performanceRating = 0,
                 fuelRating = 0, reliabilityRating = 0, powerRating = 0, overallRating = 0, weight = 0;
    float dePerformance = 0, deFuel = 0, deDepend = 0, deComfort = 0;
    bool inDevelopment = false;
    std::int32_t remainingTurns = 0;
    std::string name;
    std::int32_t yearBuilt = 0;
    bool reverse = false, limited = false, transaxle = false;
    std::int64_t designCost = 0;
    std::int32_t status = 0;
    float gbWeight = 0, gbComplexity = 0, gbSmoothness = 0, gbComfort = 0, gbFuel = 0, gbPerformance = 0, gbCosts = 0,
          gbDesignCosts = 0;
    std::string gearboxType;
    float loRatio = 0, hiRatio = 0, torqueInputRatio = 0;
    std::int32_t maxTorqueInput = 0, comfortRating = 0, gearboxId = 0;
    bool rebadged = false;
    std::int32_t rebadgeSource = -1;
    std::int32_t rebadgeBuyInventory = 0;
};
