#pragma once
// The estimate of a vehicle design: a pure function of the designer's inputs, the chosen
// chassis, engine and gearbox, the body's size and drag, the vehicle type, the company's
// skills and the world. The designer shows it on every change and the build stores it.
#include <cstdint>
#include <vector>

#include "data/catalogue/CatalogueRecords.h"
#include "data/catalogue/DesignRecords.h"
#include "data/design/DesignInputs.h"

struct VehicleDesignInputs {
    float Scroll_InteriorStyle = 0.4f, Scroll_InteriorInno = 0.4f, Scroll_InteriorLux = 0.4f,
          Scroll_InteriorComf = 0.4f, Scroll_InteriorSafe = 0.4f, Scroll_InteriorTech = 0.4f,
          Scroll_MatMatQual = 0.4f, Scroll_MatMatInterQual = 0.4f, Scroll_MatPaintQual = 0.4f,
          Scroll_MatManuTech = 0.4f, Scroll_DesignStyle = 0.4f, Scroll_DesignLux = 0.4f, Scroll_DesignSafety = 0.4f,
          Scroll_DesignCargo = 0.4f, Scroll_DesignDepend = 0.4f, Scroll_TestDemo = 0.4f, Scroll_TestPerform = 0.4f,
          Scroll_TestFuel = 0.4f, Scroll_TestComf = 0.4f, Scroll_TestUtil = 0.4f, Scroll_TestReli = 0.4f;
    float SlidersDesignPace = 0.5f;
    int DemoGender = 2, DemoIncome = 4, DemoAge = 2;
};

// The chosen chassis with the figures of its sub-components the vehicle reads.
struct VehicleChassis {
    ChassisRecord record;
    float frameSafety = 0, frontSteering = 0, frontBraking = 0, rearSteering = 0, rearBraking = 0, driveRide = 0,
          susBraking = 0;
};

struct VehicleBodyFigures {
    float length = 0, width = 0, height = 0;  // as measured on the body
    float frontalArea = 0, dragCoefficient = 1;
};

// A vehicle being modified (all zero for a new vehicle) and the shares of a full design
// that the changed components cost.
struct VehicleModification {
    int baseCarDesignReq = 0, baseCarMonthsLeft = 0, baseCarCompletionTime = 0;
    float chassisChangeShare = 0.75f, engineChangeShare = 0.05f, gearboxChangeShare = 0.05f;
    bool subModelMode = false;
};

// Warning texts of the estimate, by word id, in the order they arise.
enum VehicleWarning : int {
    kWarnTooFarFromBase = 14837,
    kWarnFuelCapped = 12608,
    kWarnFuelFloor = 12701,
    kWarnFuelLow = 12702,
    kWarnTooSlow = 12700,
    kWarnGearboxTorque = 13809,
    kWarnRough = 13813,
    kWarnOldComponents = 158,
};

struct VehicleEstimate {
    int Performance = 0, Drivability = 0, Safety = 0, Fuel = 0, Power = 0, Cargo = 0, Luxury = 0, Quality = 0,
        Dependability = 0, Overall = 0, TypeRating = 0;
    int DesignReq = 0, ManuReq = 0;
    std::uint32_t unitCost = 0;
    std::int64_t designCost = 0;
    int months = 0;
    bool paceOffered = true;
    float pace = 0.5f;
    int weight = 0;  // kg
    float mpg = 0, topSpeed = 0, acceleration = 0;
    // The whole km/h of the top speed, cut from the speed before it is rounded to single
    // precision (a speed a hair under a whole number can round up to it).
    int topSpeedWhole = 0;
    int braking = 0, towing = 0;
    std::int64_t cargoSpace = 0;
    double handling = 0;  // in g, as worked out (the ratings window shows four places)
    std::vector<int> warnings;
    // The lost percents of the gearbox torque warning: dependability, then quality.
    int torqueLossDependability = 0, torqueLossQuality = 0;
    float acceleration60 = 0;  // the build's 0-60 time
    // True when the top speed reaches 62 mph and the times and braking distance were worked
    // out. The shown speed is rounded to single precision, which can land either side of that
    // line, so the windows go by this instead of testing the speed again.
    bool reaches62Mph = false;
    // The ratings window's 0-60 mph and 0-100 km/h times, without the estimate's floor of 0.5;
    // false when the vehicle is too slow or has no power or torque to time.
    bool accelerationTimed = false;
    float ratingsAcceleration60 = 0, ratingsAcceleration100 = 0;
    // False for an engine without power: the figures that divide by it are not meaningful
    // and the designer keeps what it showed.
    bool hasPower = true;
    int maxEngineers = 0;
};

// What the chosen buyers ask of each rating, shown as gold stars: the type's weight for it
// plus the buyers' age and gender offset; quality is the luxury offset plus a tenth of the
// income bracket.
struct VehicleRecommendation {
    float Luxury = 0, Safety = 0, Dependability = 0, Quality = 0, Fuel = 0, Performance = 0, Power = 0,
          Drivability = 0, Cargo = 0;
};
VehicleRecommendation recommendedRatings(const CarTypeRecord& type, const VehicleDesignInputs& in);

VehicleEstimate estimateVehicle(const VehicleDesignInputs& in, const VehicleChassis& chassis, const EngineRecord& engine,
                                const GearboxRecord& gearbox, const CarTypeRecord& type, const VehicleBodyFigures& body,
                                const DesignSkills& skills, const DesignWorld& w, int difficulty = 1,
                                const VehicleModification& mod = {}, DesignStage stage = DesignStage::Estimate,
                                float researchFundingRatio = 0);

// The image a new vehicle starts with, from the company's four image ratings, its type
// rating and the image of the vehicle it follows (0: none), limited to 0..100.
float newVehicleImage(float general, float quality, float racing, float work, int typeRating, float baseCarImage,
                      float recentImage);
