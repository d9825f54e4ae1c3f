#pragma once
// The vehicle test of the component designers: a vehicle made of the design in hand and
// two other parts, with random sliders around the type's wishes, rated with figures of
// its own (the chassis gives the size, a typical body the height and drag). Pure
// functions: the studio gathers the parts and shows the result.
#include <cstdint>
#include <vector>

#include "data/catalogue/CatalogueRecords.h"
#include "data/catalogue/DesignRecords.h"
#include "data/design/DesignInputs.h"
#include "data/design/VehicleEstimate.h"

struct VehicleTestParts {
    ChassisRecord chassis;
    EngineRecord engine;
    GearboxRecord gearbox;
    // Braking of the front and rear suspension and of the chassis (0 when not found).
    float frontBraking = 0, rearBraking = 0, chassisBraking = 0;
    // The typical body's height in inches (-1: none, the chassis width gives it) and drag.
    int bodyHeight = -1;
    float drag = 1;
};

// The physical figures.
struct VehicleTestFigures {
    int height = 0;      // inches
    int weight = 0;      // kg
    int cargo = 0;       // litres
    float frontalArea = 0;
    float fuel = 0;      // mpg
    float baseSpeed = 0, topSpeed = 0;  // km/h
    int tow = 0;
    float grip = 0;
    bool tooSlow = false;  // cannot reach 62 mph: no acceleration or braking
    bool noPower = false;  // acceleration cannot be worked out
    float t60 = 0, t100 = 0, acceleration = 0;
    int braking = 0;  // feet
    std::vector<int> warnings;  // word ids in the order they arise
};

struct VehicleTestRatings {
    int cargo = 0, luxury = 0, safety = 0, power = 0, fuel = 0, performance = 0, drivability = 0, quality = 0,
        dependability = 0, designReq = 0, manuReq = 0, overall = 0, specific = 0;
    std::int64_t unitCost = 0;
};

VehicleTestFigures vehicleTestFigures(const VehicleDesignInputs& in, const VehicleTestParts& parts,
                                      const CarTypeRecord& type, const DesignWorld& w);
VehicleTestRatings rateVehicleTest(const VehicleDesignInputs& in, const VehicleTestParts& parts,
                                   const VehicleTestFigures& f, const CarTypeRecord& type, const DesignSkills& skills,
                                   const DesignWorld& w);
