/*
 * Works out what modifying a part costs and gains, previews the new figures and books the change.
 * The level's factor and the months are the inputs of modificationGain, and the previews add that
 * gain to the stored ratings; the factor also enters modificationCost. The previews only calculate
 * from a record, while applyModification is the one function here that goes to the database.
 * nextFreeDesignName stands apart and works on strings alone.
 */
#include "data/design/PartModification.h"

#include <algorithm>
#include <cmath>

#include "base/FastPow.h"
#include "data/core/GameData.h"

namespace design {

namespace {
// Cuts the fraction before capping, so 72.9 shows as 72. There is no lower bound.
int capped(float value) { return std::min(static_cast<int>(value), 100); }
int cappedD(double value) { return std::min(static_cast<int>(value), 100); }
// A third of the gain comes off as a percentage: gain 12 on weight 310 gives 96% of it, 297.6, cut
// to 297.
int lighter(int weight, float gain) { return static_cast<int>((100 - gain / 3.0) / 100 * weight); }
// Each earlier modification adds 10 points to the level's multiplier: level 2 after one
// modification takes 1003 to 1.15 times that, cut to 1153.
std::int64_t newUnitCost(std::int64_t cost, int level, int modAmount) {
    return static_cast<std::int32_t>((0.1 * modAmount + unitCostMultiplier(level)) * static_cast<double>(cost));
}
}  // namespace

// Any level other than 2 or 3 counts as low. Level 3 after two modifications gives 0.75 - 0.2 =
// 0.55.
float modificationFactor(int level, int modAmount) {
    const float base = level == 3 ? 0.75f : level == 2 ? 0.625f : 0.5f;
    return std::max(0.0f, base - 0.1f * static_cast<float>(modAmount));
}

double unitCostMultiplier(int level) { return level == 3 ? 1.1 : level == 2 ? 1.05 : 1.03; }

// With requirement 40, no earlier modification, factor 0.5 and year factor 1, this is about 2 x
// 30000 x 0.5 = 30000.
std::int64_t modificationCost(int manuReq, int modAmount, float factor, float yearFactor) {
    const float power = fasterPow(3.0f, static_cast<float>(modAmount)) + 1.0f;
    return static_cast<std::int64_t>(static_cast<double>(power) *
                                     ((manuReq / 100.0 * 25000 + 20000) * static_cast<double>(yearFactor)) *
                                     (modAmount * 0.15 + static_cast<double>(factor)));
}

// The early return also keeps both divisors from being zero. The year quotient is an integer
// division, so 1955 over 1950 adds 1: with four modifications the sum is 2.4 + 1 + 1, cut to 4
// months.
int modificationMonths(int modAmount, int yearBuilt, int currentYear) {
    if (yearBuilt == 0 || modAmount == -1) return 0;
    return static_cast<int>(12.0 / (modAmount + 1) + currentYear / yearBuilt + 1);
}

float modificationGain(int manuReq, int months, float factor) {
    return ((100 - manuReq) / 100.0f * (months * 0.5f) + months * 0.5f) * factor;
}

ChassisPreview previewChassis(const ChassisRecord& c, int level, float gain) {
    return {capped(c.Overall + gain),       capped(c.Overall_Strength + gain),      capped(c.Overall_Comfort + gain),
            capped(c.Overall_Performance + gain),   capped(c.Overall_Dependabilty + gain), capped(c.Req_Manu + gain),
            lighter(c.ChassisWeightKG, gain),      newUnitCost(c.Unit_Manu_Cost, level, c.ModAmount)};
}

// The order matters: the fuel rating is taken from the new mileage, and the power rating from the
// new torque, so those two must be set first.
EnginePreview previewEngine(const EngineRecord& e, int level, float gain, int cylinders, float powerYearFactor) {
    EnginePreview p{};
    p.overall = capped(e.overallRating + gain);
    p.reliability = capped(e.engineReliability + gain);
    p.smooth = cappedD(e.Rating_Smooth + gain / 3.0);
    p.manuReq = capped(e.manureq + gain);
    p.weight = lighter(e.weight, gain);
    p.hp = static_cast<int>((gain / 100.0 + 1) * e.hp);
    // The fixed 2 raises torque even when the gain is 0.
    p.torque = static_cast<int>((gain / 70.0 + 1) * e.torque + 2);
    p.mpg = (gain / 150.0f + 1) * e.fuelmilage;
    p.fuelEco = cappedD(p.mpg / 120.0 * 100);
    // Without cylinders the quotient is 0, which avoids dividing by zero.
    const float q = cylinders > 0 ? static_cast<float>(p.torque / ((powerYearFactor * 100.0) * cylinders / 2.2)) : 0.0f;
    const int boost = std::min(static_cast<int>(q * 50), 50);
    // New torque 300 on 6 cylinders with year factor 1 gives a quotient of 1.1, so the boost stops
    // at 50; 7.5 + 50 is cut to 57.
    const int power = static_cast<int>(p.torque / 2000.0 * 50 + boost);
    // A computed rating below the stored one is dropped in favour of the stored one.
    p.power = power > 100 ? 100 : std::max(power, e.enginePower);
    p.unitCost = newUnitCost(e.unitcost, level, e.ModAmount);
    return p;
}

GearboxPreview previewGearbox(const GearboxRecord& g, int level, float gain) {
    GearboxPreview p{};
    p.overall = capped(g.OverallRating + gain);
    p.power = capped(g.PowerRating + gain);
    p.fuel = capped(g.FuelRating + gain);
    p.performance = capped(g.PerformanceRating + gain);
    p.reliability = capped(g.ReliabiltyRating + gain);
    p.comfort = cappedD(g.ComfortRating + gain / 3.0);
    p.manuReq = capped(g.Manu_Req + gain);
    p.weight = lighter(g.Weight, gain);
    p.maxTorque = static_cast<int>((gain / 50.0 + 1) * g.MaxTorqueInput);
    p.unitCost = newUnitCost(g.Manu_Cost, level, g.ModAmount);
    return p;
}

// The kinds here are 1 car, 2 gearbox, 3 engine and 4 chassis, which is not the numbering
// carsUsingComponent takes. Success is judged by reading the modification count before and after
// the call.
bool applyModification(GameData& gd, int id, int kind, const std::string& gain, std::int64_t price, int level) {
    static const char* const kTables[5][2] = {{"", ""},
                                              {"CarInfo", "Car_ID"},
                                              {"GearboxInfo", "Gearbox_ID"},
                                              {"EngineInfo", "Engine_ID"},
                                              {"ChassisInfo", "Chassis_ID"}};
    if (kind < 1 || kind > 4) return false;
    // The count of modifications moves exactly when one was applied.
    auto count = [&] {
        // Stays -1 when no row has this id, which is distinct from a stored count of 0 or null.
        std::int64_t n = -1;
        for (db::Query q = gd.query(std::string("SELECT COALESCE(ModAmount, 0) FROM ") + kTables[kind][0] + " WHERE " +
                                        kTables[kind][1] + " = ?",
                                    {id});
             q.next();)
            n = q.int64(0);
        return n;
    };
    const std::int64_t before = count();
    if (before < 0) return false;
    gd.modifyComponent(id, kind, gain, price, level);
    return count() != before;
}

// The loop ends only when `taken` returns false, so it must do so for some number. "Mk19" tries
// "Mk19", then "Mk20"; "Mk05" keeps the stem "Mk0" and tries "Mk05", then "Mk06"; "Mk" starts at
// "Mk2".
std::string nextFreeDesignName(const std::string& storedName, const std::function<bool(const std::string&)>& taken) {
    auto digit = [&](std::size_t i) { return storedName[i] >= '0' && storedName[i] <= '9'; };
    const std::size_t n = storedName.size();
    std::string stem = storedName;
    int number = 2;
    // "05" is not a number from 10 to 99: only its 5 counts on.
    if (n >= 2 && digit(n - 2) && digit(n - 1) && storedName[n - 2] != '0') {
        number = (storedName[n - 2] - '0') * 10 + (storedName[n - 1] - '0');
        stem.resize(n - 2);
    } else if (n >= 1 && digit(n - 1)) {
        number = storedName[n - 1] - '0';
        stem.resize(n - 1);
    }
    // Only stored designs hold names, so a free one always follows.
    for (;; ++number) {
        // For a name ending in a digit the first candidate is usually the stored name itself,
        // which moves on only because `taken` reports it.
        std::string candidate = stem + std::to_string(number);
        if (!taken(candidate)) return candidate;
    }
}

}  // namespace design
