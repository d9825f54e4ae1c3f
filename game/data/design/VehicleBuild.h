#pragma once
// Storing a finished vehicle design of the player's company with the figures of its build
// estimate. The vehicle row, its link to the vehicle it follows, the scheduled
// replacement and whatever the caller records alongside form one unit: all or nothing.
#include <cstdint>
#include <functional>
#include <string>

#include "data/design/ComponentBuild.h"
#include "data/design/VehicleEstimate.h"

struct VehicleBuildRequest {
    std::string name, subName, marque, carType;
    int meshId = 0;  // the stored body
    // Stores the body with the vehicle, in its unit: the body's id, or -1 when it could
    // not be stored (the build is then undone). Without it meshId is kept.
    std::function<int()> storeBody;
    int difficulty = 1;
    float researchFundingRatio = 0;
    // The vehicle this one follows (-1: none), as a new generation or a sub-model.
    int baseCarId = -1, baseCarModelYear = 0;
    bool subModel = false;
    float baseCarImage = 0;
    bool replaceBase = false;  // retire the followed vehicle when this one is ready
    std::function<void(std::int64_t)> alsoRecord;
};

enum class VehicleBuildOutcome { Built, NameTaken, MissingChassis, MissingEngine, MissingGearbox, NotStored };

struct VehicleBuildResult {
    VehicleBuildOutcome outcome = VehicleBuildOutcome::NotStored;
    std::int64_t id = 0;
    VehicleEstimate figures;
    float image = 0;
    int readyMonth = 0, readyYear = 0;  // when the design work ends
};

// The month and year a design started now finishes after the given months.
void designReadyDate(int month, int year, int months, int& readyMonth, int& readyYear);

VehicleBuildResult buildVehicle(GameData& gd, const VehicleBuildRequest& request, const VehicleDesignInputs& in,
                                const VehicleChassis& chassis, const EngineRecord& engine, const GearboxRecord& gearbox,
                                const CarTypeRecord& type, const VehicleBodyFigures& body, const DesignSkills& skills,
                                const DesignWorld& w, const VehicleModification& mod = {});
