// The figures of the rivals' chassis, engine, gearbox and vehicle designs, worked out from
// the design inputs alone: no draws and no database, so every figure can be checked.
#pragma once

#include <cstdint>

#include "base/FastPow.h"
#include "data/catalogue/AIDesignInputs.h"
#include "data/catalogue/CatalogueRecords.h"
#include "data/catalogue/DesignRecords.h"

namespace rivals {

// What a design run knows of the world and the company when it designs.
struct DesignContext {
    int year = 1950;
    int Y = 51;  // years since 1899 (121 while the year factors are frozen)
    bool frozen = false;
    int difficulty = 1;
    float P = 1.0f;    // the car price rate
    float img = 1.0f;  // the image factor of the run
    float k = 0.15f;
    float ir = 1.0f;  // the world interest rate
    int Lg = 0, Wd = 0, Wg = 0;
    float skill = 0;  // the design skill of the component kind
    // The year factor of a base-2 rate.
    float F(float r) const { return fastPow2(r * static_cast<float>(Y)); }
};

struct ChassisFigures {
    int lengthCM = 0, widthCM = 0, weightKG = 0, maxEngineLength = 0, maxEngineWidth = 0;
    double strength = 0, comfort = 0, performance = 0, dependability = 0;
    int overall = 0;
    float designReq = 0, manuReq = 0;
    int maxEngineers = 0;
    std::int64_t unitCost = 0, designCost = 0;
};
ChassisFigures chassisFigures(const AIChassisDesignInput& in, const DesignContext& c);

struct EngineFigures {
    bool made = false;
    const char* why = "";  // why no engine was made
    float sl = 0, sw = 0;  // the length and width sliders after fitting
    float bore = 0, stroke = 0;
    int v = 0, length = 0, width = 0, torque = 0, rpm = 0, hp = 0, weight = 0;
    float mpg = 0;
    float designReq = 0, manuReq = 0;
    int maxEngineers = 0;
    float power = 0, economy = 0, reliability = 0, smooth = 0, overall = 0;
    std::int64_t unitCost = 0, designCost = 0;
};
// predesigned: sliders came from the cache (no weakness test then).
EngineFigures engineFigures(const AIEngineDesignInput& in, const CarTypeRecord& type, int bayLength, int bayWidth,
                            bool predesigned, const DesignContext& c);

struct GearboxFigures {
    int maxTorque = 0, power = 0, manuReq = 0, designReq = 0, maxEngineers = 0;
    int performance = 0, reliability = 0, comfort = 0, fuel = 0, overall = 0, weight = 0;
    std::int64_t unitCost = 0, designCost = 0;
};
GearboxFigures gearboxFigures(const AIGearboxDesignInput& in, const DesignContext& c);

// The body a vehicle wears (inches) and its drag.
struct VehicleBody {
    float length = 0, width = 0, height = 0, cd = 0;
};
// The company skills the vehicle figures read.
struct VehicleSkills {
    float rnd = 0, body = 0, lux = 0, safety = 0;
};
// The sub-component figures of the chassis the vehicle designer reads.
struct ChassisParts {
    float frameSafety = 0, frontSteering = 0, frontBraking = 0, rearSteering = 0, rearBraking = 0,
          ridePerformance = 0, chassisBraking = 0;
};
// Chassis figures beyond its record that the vehicle designer reads.
struct ChassisStatic {
    float staticDependability = 0, staticPerformance = 0, strength = 0, comfort = 0, performance = 0,
          dependability = 0;
};
struct VehicleFigures {
    bool made = false;
    int designReq = 0, manuReq = 0;
    std::uint64_t unitCost = 0;
    std::int64_t designCost = 0;
    int weight = 0;
    std::int64_t cargo = 0;
    float area = 0, mpg = 0, topSpeed = 0, t60 = 0, t100 = 0;
    int braking = 0, towing = 0;
    float lateralG = 0;
    int performance = 0, drivability = 0, safety = 0, fuel = 0, power = 0, cargoRating = 0, luxury = 0, quality = 0,
        dependability = 0, overall = 0, carTypeRating = 0, maxEngineers = 0;
    float image = 0;
};
VehicleFigures vehicleFigures(const AIVehicleDesignSliders& s, const CarTypeRecord& type, const ChassisRecord& ch,
                              const ChassisStatic& cs, const ChassisParts& parts, const EngineRecord& en,
                              const GearboxRecord& gb, const VehicleBody& body, const VehicleSkills& sk,
                              const float imageRatings[4], const DesignContext& c);

// Which way a design run settles one component, from a draw x over the weights.
enum class ComponentSource { Own, Existing, BuyRebadge, BuyForSale, BuyGroup, Nothing };
struct SourceWeights {
    int own = 0, existing = 0, buyA = 0, buyB = 0, parent = 0;
    int total() const { return own + existing + buyA + buyB + parent; }
};
// The weights of a run: design aggression, import designs, design count, subsidiary and
// whether platform sharing is allowed.
SourceWeights sourceWeights(float designAggression, float importDesigns, int designs, bool subsidiary,
                            bool sharingAllowed);
ComponentSource sourceFor(int x, const SourceWeights& w);

// Whether and how a run licenses a whole vehicle, from a draw r.
enum class LicenceChoice { Group, Rebadge, ForSale, None };
struct LicenceWeights {
    int base = 0, w1 = 0, w2 = 0;
    int bound() const { return base + w2 + w1 + 500; }
};
LicenceWeights licenceWeights(int designs, bool sharingAllowed);
LicenceChoice licenceFor(int r, const LicenceWeights& w, bool subsidiary);

}  // namespace rivals
