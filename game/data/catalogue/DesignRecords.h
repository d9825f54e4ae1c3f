/*
 * Defines plain value structs without methods, so keeping their fields consistent is up to the
 * code that fills them. Each kind of design has two unrelated shapes, a record and a list item,
 * and nothing here converts between them. The same figure can differ in type from one shape to the
 * other, so check both before copying. Every field has a default, which makes an unfilled object
 * readable: zero, false or empty text, and -1 in a few places. Filling one by position in braces
 * would depend on the declaration order.
 */
#pragma once
// Design records of the catalogue: one row of ChassisInfo, EngineInfo or GearboxInfo
// carried through the program by value. A field that holds a column bears its name as
// stored; listIndex, suspension and boughtOrLicensed are the only others. The list-item
// forms follow.
#include <cstdint>
#include <string>

struct ChassisRecord {
    std::int32_t listIndex = -1;     // position from 1 in a returned list
    std::int64_t Chassis_ID = -1;    // -1: no design
    std::string Name;
    std::int64_t Unit_Manu_Cost = 0;
    std::int32_t ChassisLengthCM = 0, ChassisWidthCM = 0, ChassisWeightKG = 0, ChassisMaxEngineLength = 0,
                 ChassisMaxEngineWidth = 0;
    std::string Drivetrain;
    // The spelling Dependabilty is the stored one, and keeping it lets the field be matched to its
    // column by name.
    std::int32_t StaticOverallDependabilty = 0, StaticOverallStrength = 0, StaticOverallPerformance = 0,
                 StaticOverallComfort = 0;
    std::int32_t Overall_Strength = 0, Overall_Comfort = 0, Overall_Performance = 0, Overall_Dependabilty = 0,
                 Overall = 0;
    std::string Frame_Type;
    // Two columns share this text, so code that needs only the front or the rear has to split it
    // at the bar.
    std::string suspension;          // Fr_Suspension "|" Rr_Suspension
    std::int32_t Req_Manu = 0, YearBuilt = 0, ModAmount = 0, ModYear = 0, Creator_ID = 0;
    bool boughtOrLicensed = false;   // bought or licensed from another company
};

// As in ChassisRecord, test the id against -1 before using the rest, since an unfilled record
// otherwise looks like an engine with zero ratings.
struct EngineRecord {
    std::int32_t listIndex = -1;
    std::int64_t Engine_ID = -1;     // -1: no design
    std::string Name;
    std::int64_t unitcost = 0;
    std::int32_t size_cc = 0, weight = 0, length = 0, width = 0;
    std::string Cylinders, Layout;
    std::int32_t hp = 0, rpm = 0, torque = 0;
    float fuelmilage = 0;
    std::int32_t StaticengineFuelEco = 0, StaticengineReliability = 0, StaticenginePower = 0, StaticRating_Smooth = 0;
    std::int32_t engineFuelEco = 0, engineReliability = 0, enginePower = 0, Rating_Smooth = 0, overallRating = 0;
    std::int32_t UsesDisplacement = 0;
    bool Turbine = false;
    std::string Valve, EngineTransverse, Fueltype, Induction;
    std::int32_t manureq = 0, yearbuilt = 0, ModAmount = 0, ModYear = 0, Creator_ID = 0;
    bool boughtOrLicensed = false;
};

// Unlike the other two records, its list index and id start at 0.
struct GearboxRecord {
    std::int32_t listIndex = 0;
    // A test for -1 does not detect an unfilled gearbox. Passing this default to
    // checkComponentAndRemove would also get past its early return, which looks for -1.
    std::int64_t Gearbox_ID = 0;
    std::string Name;
    std::int64_t Manu_Cost = 0;
    std::int32_t Gears = 0;
    // These words change with the language, so they suit display; GearboxListItem carries the same
    // flags as values that code can test.
    std::string Reverse, Overdrive, Limited, Transaxle;  // the localised yes or no of each flag
    float LoRatio = 0, HiRatio = 0, TorqueInputRatio = 0;
    std::int32_t Weight = 0;
    std::int32_t StaticPowerRating = 0, StaticFuelRating = 0, StaticPerformanceRating = 0, StaticReliabiltyRating = 0;
    std::int32_t PowerRating = 0, FuelRating = 0, PerformanceRating = 0, ReliabiltyRating = 0, OverallRating = 0;
    std::int32_t Manu_Req = 0, ComfortRating = 0, StaticComfortRating = 0, YearBuilt = 0, ModAmount = 0,
                 MaxTorqueInput = 0, ModYear = 0;
    std::string GearboxType;
    float GB_Weight = 0, GB_Complexity = 0, GB_Smoothness = 0, GB_Comfort = 0, GB_Fuel = 0, GB_Performance = 0,
          GB_Costs = 0, GB_DesignCosts = 0;
    std::int32_t Creator_ID = 0;
    bool boughtOrLicensed = false;
};

struct ChassisListItem {
    std::int32_t lengthCM = 0, widthCM = 0, weightKG = 0, maxEngineLength = 0, maxEngineWidth = 0;
    float susStability = 0, susComfort = 0, susPerformance = 0, susBraking = 0, susDurability = 0;
    float techMaterials = 0, techComponents = 0, techTechniques = 0, techTech = 0;
    std::string frSuspension, rrSuspension, frameType, drivetrain, name;
    float strength = 0, comfort = 0, performance = 0, dependability = 0, overall = 0, reqDesign = 0, reqManu = 0;
    std::int64_t unitCost = 0, designCost = 0;
    bool inDevelopment = false;
    // Whole turns only, so a fractional time has to be rounded or cut before it is stored here.
    std::int32_t remainingTurns = 0;
    // The status default of 0 is the value retirement writes to the Status column, where live
    // designs have 1.
    std::int32_t yearBuilt = 0, status = 0, chassisId = 0;
    bool rebadged = false;
    // Starts at -1 so that an unfilled item cannot be taken for one that points at number 0.
    std::int32_t rebadgeSource = -1;
    std::int32_t rebadgeBuyInventory = 0;
};

struct EngineListItem {
    std::int32_t hp = 0, torque = 0, weight = 0, sizeCC = 0;
    float fuelMileage = 0;
    // unitCost has 32 bits and holds at most 2,147,483,647, while unitcost in EngineRecord has 64.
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
    // manuCost is 32 bits wide against 64 for Manu_Cost in GearboxRecord. Also, overdrive is a
    // number here, unlike the three bool flags further down.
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
    // gearboxId starts at 0 as in GearboxRecord, but with 32 bits instead of 64.
    std::int32_t maxTorqueInput = 0, comfortRating = 0, gearboxId = 0;
    bool rebadged = false;
    std::int32_t rebadgeSource = -1;
    std::int32_t rebadgeBuyInventory = 0;
};
