#pragma once
// The figures of modifying a chassis, engine or gearbox in production: the level's
// improvement factor, the charge for the modification, the rating gain it books, and
// the preview of the new values at a level. The year factors come in as arguments:
// F(1.045) for the charge, F(1.05) (chassis, engines) or F(1.045) (gearboxes) for the
// previewed charge, F(1.007) for an engine's power rating.
#include <cstdint>
#include <functional>
#include <string>

#include "data/catalogue/DesignRecords.h"

class GameData;

namespace design {

// The improvement factor of a level (1 low, 2 medium, 3 high) after modifications
// already made: 0.5, 0.625 or 0.75 less 0.1 a modification, never below 0.
float modificationFactor(int level, int modAmount);
// The unit cost multiplier of a level: 1.03, 1.05 or 1.1.
double unitCostMultiplier(int level);
// The one-time charge: (3^A + 1) x ((R / 100 x 25000 + 20000) x F) x (0.15 A + f).
std::int64_t modificationCost(int manuReq, int modAmount, float factor, float yearFactor);
// The months of improvement a modification gives: 0 without a year built or with A of
// -1, else 12 / (A + 1) + current year div year built + 1, truncated.
int modificationMonths(int modAmount, int yearBuilt, int currentYear);
// The rating gain: ((100 - R) / 100 x t / 2 + t / 2) x f.
float modificationGain(int manuReq, int months, float factor);

// A part's values after a previewed modification.
struct ChassisPreview {
    int overall, strength, comfort, performance, dependability, manuReq, weightKG;
    std::int64_t unitCost;
};
struct EnginePreview {
    int overall, power, fuelEco, reliability, smooth, manuReq, weight, hp, torque;
    float mpg;
    std::int64_t unitCost;
};
struct GearboxPreview {
    int overall, power, fuel, performance, reliability, comfort, manuReq, weight, maxTorque;
    std::int64_t unitCost;
};
ChassisPreview previewChassis(const ChassisRecord& c, int level, float gain);
// cylinders: the engine's cylinder count (1 when unknown); powerYearFactor F(1.007).
EnginePreview previewEngine(const EngineRecord& e, int level, float gain, int cylinders, float powerYearFactor);
GearboxPreview previewGearbox(const GearboxRecord& g, int level, float gain);

// Applies a bought modification (GameData::modifyComponent) and tells whether it took:
// a part modified within the last year is refused there, and nothing is booked then.
bool applyModification(GameData& gd, int id, int kind, const std::string& gain, std::int64_t price, int level);

// The name a design started again from a stored one is offered: the number ending the
// stored name (its last two characters when they are 10 to 99, else its last digit; 2
// when it ends in none) counted on until `taken` says a name is free.
std::string nextFreeDesignName(const std::string& storedName, const std::function<bool(const std::string&)>& taken);

}  // namespace design
