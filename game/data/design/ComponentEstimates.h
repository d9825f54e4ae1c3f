#pragma once
// The figures of an engine, chassis or gearbox design: pure functions of the design
// record, the company's skills and the world. The designers show them on every slider
// move and the builds store them, so both read the same formulas. A division whose
// divisor is zero (no cylinders, no weight, no displacement) gives the neutral value.
#include <cstdint>

#include "data/design/DesignInputs.h"

// Bore and stroke in millimetres from their slider positions and the layout's size.
float boreMillimetres(const EngineSliders& e, const DesignWorld& w);
float strokeMillimetres(const EngineSliders& e, const DesignWorld& w);

// The pace adjustment of the design months shared by every component kind.
int paceAdjustment(float designPace, const DesignWorld& w);

struct EngineEstimate {
    float bore = 0, stroke = 0;  // millimetres
    std::uint32_t unitCost = 0;
    std::int64_t designCost = 0;
    int months = 0, finishMonth = 0, finishYear = 0;
    int displacement = 0, torque = 0, rpm = 0, hp = 0, length = 0, width = 0, weight = 0;
    float mpg = 0;
    int designReq = 0, manuReq = 0;
    // Ratings before truncation (the overall rating reads them) and their whole values.
    float power = 0, fuel = 0, dependability = 0, smoothness = 0, overall = 0;
    int powerRating = 0, fuelRating = 0, dependabilityRating = 0, smoothnessRating = 0, overallRating = 0;
    int maxEngineers = 0;
    bool smoothnessWarning = false;  // smoothness below 5
};
EngineEstimate estimateEngine(const EngineSliders& e, const DesignSkills& skills, const DesignWorld& w,
                              DesignStage stage = DesignStage::Estimate);

// A chassis's length and width (cm), weight (kg) and the largest engine it takes
// (inches): the rivals' chassis are measured with the same rule.
struct ChassisSize {
    int length = 0, width = 0, weight = 0, maxEngineLength = 0, maxEngineWidth = 0;
};
ChassisSize chassisSize(const ChassisSliders& c, const DesignWorld& w);

struct ChassisEstimate {
    // The requirements as the designer shows them (10 - X etc.) and as the build stores them.
    int designReqShown = 0, manuReqShown = 0, designReqStored = 0, manuReqStored = 0;
    double manuFree = 0;  // 10 - d, carried by the estimate vehicle (truncated as worked out)
    std::int64_t unitCost = 0, designCost = 0;
    int months = 0, finishMonth = 0, finishYear = 0;
    // The ratings as worked out, in double: each whole rating drops their fraction, and the
    // dependability label reads the uncapped value itself.
    double strength = 0, comfort = 0, performance = 0, dependability = 0;
    int strengthRating = 0, comfortRating = 0, performanceRating = 0, dependabilityRating = 0, overall = 0;
    int length = 0, width = 0, weight = 0, maxEngineLength = 0, maxEngineWidth = 0;
    int maxEngineers = 0;
};
// A build's unit cost discounts by the chassis skill the studio read on entering
// (studioSkills), not by the credited company's; without them, by skills.
ChassisEstimate estimateChassis(const ChassisSliders& c, const DesignSkills& skills, const DesignWorld& w,
                                DesignStage stage = DesignStage::Estimate, const DesignSkills* studioSkills = nullptr);

struct GearboxEstimate {
    std::uint32_t unitCost = 0;
    std::int64_t designCost = 0;
    int maxTorque = 0, power = 0;
    int manuReqShown = 0, designReqShown = 0, manuReqStored = 0, designReqStored = 0;
    int fuel = 0, performance = 0, comfort = 0, reliability = 0, overall = 0;
    int months = 0, finishMonth = 0, finishYear = 0, weight = 0;
    int maxEngineers = 0;
};
GearboxEstimate estimateGearbox(const GearboxSliders& g, const DesignSkills& skills, const DesignWorld& w,
                                DesignStage stage = DesignStage::Estimate);
