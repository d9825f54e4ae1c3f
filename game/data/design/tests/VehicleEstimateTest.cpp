// The vehicle estimate against hand-worked values of its formulas: requirements, the
// modification rules and the pace, the fuel economy limits, the gearbox torque check and
// a vehicle with no weight and no power.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "data/design/VehicleEstimate.h"

namespace {

int ti(double x) { return static_cast<int>(x); }

VehicleDesignInputs zeroSliders() {
    VehicleDesignInputs in;
    for (float* s : {&in.Scroll_InteriorStyle, &in.Scroll_InteriorInno, &in.Scroll_InteriorLux, &in.Scroll_InteriorComf,
                     &in.Scroll_InteriorSafe, &in.Scroll_InteriorTech, &in.Scroll_MatMatQual, &in.Scroll_MatMatInterQual,
                     &in.Scroll_MatPaintQual, &in.Scroll_MatManuTech, &in.Scroll_DesignStyle, &in.Scroll_DesignLux,
                     &in.Scroll_DesignSafety, &in.Scroll_DesignCargo, &in.Scroll_DesignDepend, &in.Scroll_TestDemo,
                     &in.Scroll_TestPerform, &in.Scroll_TestFuel, &in.Scroll_TestComf, &in.Scroll_TestUtil,
                     &in.Scroll_TestReli})
        *s = 0;
    return in;
}

DesignWorld world() {
    DesignWorld w;
    w.year = 1950;
    w.month = 1;
    return w;
}

struct Parts {
    VehicleChassis chassis;
    EngineRecord engine;
    GearboxRecord gearbox;
    CarTypeRecord type;
    Parts() {
        chassis.record.Unit_Manu_Cost = 1000;
        chassis.record.YearBuilt = engine.yearbuilt = gearbox.YearBuilt = 1950;
        engine.Rating_Smooth = 50;
    }
    VehicleEstimate run(const VehicleDesignInputs& in, const VehicleModification& mod = {}, DesignSkills sk = {}) const {
        return estimateVehicle(in, chassis, engine, gearbox, type, {}, sk, world(), 1, mod);
    }
};

bool has(const VehicleEstimate& r, int warning) {
    return std::find(r.warnings.begin(), r.warnings.end(), warning) != r.warnings.end();
}

}  // namespace

TEST(VehicleEstimate, RequirementsFromTheDefaultSliders) {
    const VehicleDesignInputs in;  // every slider 0.4
    Parts p;
    p.engine.manureq = 48;
    DesignSkills sk;
    sk.SKILL_RND = 50;
    const VehicleEstimate r = p.run(in, {}, sk);
    const double s = 0.4f;
    EXPECT_EQ(r.DesignReq, ti(s * (15 + 5 + 6 + 10 + 10 + 6 + 10 + 4) + 6 * s * 4 + s + 2 * s + s + s + 0.5 * 5));
    EXPECT_EQ(r.ManuReq, ti(5 * s * 3 + s * 7 + 3 * s * 4 + 48 / 4.8 + 0.5 * 5 + 11 * s * 0.5 + 4 * s));
}

TEST(VehicleEstimate, NewVehiclePaceAndModificationRules) {
    const Parts p;
    const float Y1005 = fastPow(1.005f, 51), Y103 = fastPow(1.03f, 51), Y105 = fastPow(1.05f, 51);
    // A new vehicle: share 1, months M + 1 before the pace.
    {
        const std::int64_t base = static_cast<std::int64_t>(1000 * 400 * Y103);
        const int M = ti(Y1005 * 2.0) + ti(80 / 30.0);
        struct Case {
            float pace;
            std::int64_t cost;
            int months;
        } cases[] = {
            {0.0f, base / 5, M + 1 + ti(110 / 15.0 * 9.55)},
            {0.5f, static_cast<std::int64_t>(0.25 * 4.5 * (base / 1.2) + base / 5),
             M + 1 + ti(110 / 15.0 * (0.5 / 0.55 - 0.45))},
            {1.0f, static_cast<std::int64_t>(4.5 * (base / 1.2) + base / 5), M + 1},
        };
        for (const auto& c : cases) {
            VehicleDesignInputs in = zeroSliders();
            in.SlidersDesignPace = c.pace;
            const VehicleEstimate r = p.run(in);
            EXPECT_EQ(r.designCost, c.cost) << c.pace;
            EXPECT_EQ(r.months, c.months) << c.pace;
        }
    }
    // A modification whose design requirement is 20 (dependability focus 1, no research skill).
    VehicleDesignInputs in = zeroSliders();
    in.Scroll_DesignDepend = 1;
    in.SlidersDesignPace = 1;  // pace 1 in 1950 adds no months
    const std::int64_t base = static_cast<std::int64_t>(Y105 * 20000.0 + 1000 * 400 * Y103);
    const int M = ti(2 * 0.9 + Y1005 * 2.0) + 2;
    struct Case {
        int baseReq;
        double share;  // 0: the full base, one more month
        bool warned;
    } cases[] = {
        // Each rule on both sides of its margin: 20 > R + 12 up to R = 7, 20 > R + 7 up to 12, 20 > R + 4 up to 15.
        {5, 0, true},       {7, 0, true},        {8, 0.25, false}, {10, 0.25, false}, {12, 0.25, false},
        {13, 0.2, false},   {14, 0.2, false},    {15, 0.2, false}, {16, 0.15, false}, {20, 0.15, false}};
    for (const auto& c : cases) {
        VehicleModification mod;
        mod.baseCarDesignReq = c.baseReq;
        mod.chassisChangeShare = mod.engineChangeShare = mod.gearboxChangeShare = 0;
        const VehicleEstimate r = p.run(in, mod);
        ASSERT_EQ(r.DesignReq, 20);
        const std::int64_t cost = c.share == 0 ? base : static_cast<std::int64_t>(base * c.share);
        EXPECT_EQ(r.designCost, static_cast<std::int64_t>(4.5 * (cost / 1.2) + cost / 5)) << c.baseReq;
        EXPECT_EQ(r.months, std::max(1, c.share == 0 ? M + 1 : ti(M * c.share + 1))) << c.baseReq;
        EXPECT_EQ(has(r, kWarnTooFarFromBase), c.warned) << c.baseReq;
    }
}

TEST(VehicleEstimate, FuelEconomyIsHeldToTheEngineMileage) {
    // No body, no weight: the economy is 0.2 (untested performance) + 4 gears × 0.5 + 1 = 3.2.
    struct Case {
        float mileage;
        float mpg;
        int warning;  // 0: none
    } cases[] = {{1, 1.5f, kWarnFuelCapped}, {10, 4.0f, kWarnFuelFloor}, {5, 3.2f, kWarnFuelLow}, {4, 3.2f, 0}};
    for (const auto& c : cases) {
        Parts p;
        p.gearbox.Gears = 4;
        p.engine.fuelmilage = c.mileage;
        const VehicleEstimate r = p.run(zeroSliders());
        EXPECT_NEAR(r.mpg, c.mpg, 1e-5) << c.mileage;
        for (int w : {kWarnFuelCapped, kWarnFuelFloor, kWarnFuelLow}) EXPECT_EQ(has(r, w), w == c.warning) << c.mileage;
        EXPECT_EQ(r.Fuel, std::clamp(ti(c.mpg * 2.0), 1, 100)) << c.mileage;
    }
}

TEST(VehicleEstimate, GearboxTorqueCheckLowersQualityAndDependability) {
    Parts p;
    p.engine.torque = 100;
    p.engine.engineReliability = 100;
    p.gearbox.MaxTorqueInput = 50;
    p.gearbox.ReliabiltyRating = 100;
    VehicleDesignInputs in = zeroSliders();
    in.Scroll_DesignDepend = 1;
    const VehicleEstimate r = p.run(in);
    // Before the check: quality 10 + 5 + 5, dependability 20 + 10 + 20 + 2.5 (smoothness 50).
    const int quality = ti(10 + 5 + 5.0), dependability = ti(20 + 10 + 20 + 2.5);
    const int q2 = ti(quality * 0.25 * 0.5 + quality * 0.7), d2 = ti(ti(0.5 * dependability) * 0.95);
    EXPECT_EQ(r.Quality, q2);
    EXPECT_EQ(r.Dependability, d2);
    EXPECT_TRUE(has(r, kWarnGearboxTorque));
    EXPECT_EQ(r.torqueLossDependability, ti((1 - double(d2) / dependability) * 100));
    EXPECT_EQ(r.torqueLossQuality, ti((1 - double(q2) / quality) * 100));
}

TEST(VehicleEstimate, NoWeightNoPowerAndNoTypeWeightsStayFinite) {
    Parts p;
    p.engine.Rating_Smooth = 4;
    p.engine.yearbuilt = 1930;
    const VehicleEstimate r = p.run(zeroSliders());
    EXPECT_FALSE(r.hasPower);
    EXPECT_TRUE(std::isfinite(r.topSpeed));
    EXPECT_TRUE(std::isfinite(r.mpg));
    EXPECT_EQ(r.acceleration, 0.0f);
    EXPECT_EQ(r.braking, 0);
    EXPECT_EQ(r.TypeRating, 0);  // all type weights 0: divided by 1
    EXPECT_TRUE(has(r, kWarnRough));
    EXPECT_TRUE(has(r, kWarnOldComponents));
    // Warnings in their order: too slow before the rough engine, the old parts last.
    EXPECT_EQ(r.warnings.back(), kWarnOldComponents);
}

// An engine of smoothness 4 or less is rough; 5 is not.
TEST(VehicleEstimate, ARoughEngineIsOneOfSmoothnessFourOrLess) {
    const struct {
        int smoothness;
        bool rough;
    } rows[] = {{4, true}, {5, false}};
    for (const auto& row : rows) {
        Parts p;
        p.engine.Rating_Smooth = row.smoothness;
        EXPECT_EQ(has(p.run(zeroSliders()), kWarnRough), row.rough) << row.smoothness;
    }
}

// The recommended ratings: the type's weight plus the buyer offsets of age and gender (an index
// outside the table adds nothing); quality is the luxury offset plus a tenth of the income.
TEST(VehicleEstimate, RecommendedRatingsAddTheBuyerOffsets) {
    CarTypeRecord type;
    type.Rating_Performance = 0.6f, type.Rating_Power = 0.5f, type.Rating_Drivability = 0.4f;
    type.Rating_Safety = 0.7f, type.Rating_Cargo = 0.3f, type.Rating_Fuel = 0.2f, type.Rating_Luxury = 0.8f;
    type.Rating_Dependability = 0.9f;
    const struct {
        int age, gender, income;
        float perf, power, drive, safety, cargo, fuel, lux, depend, quality;
    } rows[] = {
        {0, 0, 3, 0.7f, 0.55f, 0.45f, 0.6f, 0.25f, 0.2f, 0.75f, 0.95f, 0.25f},
        {1, 1, 9, 0.5f, 0.4f, 0.3f, 0.8f, 0.4f, 0.25f, 0.8f, 0.95f, 0.9f},
        {2, 0, 2, 0.7f, 0.6f, 0.45f, 0.6f, 0.2f, 0.1f, 0.85f, 0.85f, 0.25f},
        {3, 1, 6, 0.5f, 0.4f, 0.3f, 0.8f, 0.35f, 0.2f, 0.85f, 0.95f, 0.65f},
        {4, -1, 5, 0.6f, 0.5f, 0.4f, 0.7f, 0.3f, 0.2f, 0.8f, 0.9f, 0.5f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("age " + std::to_string(row.age) + ", gender " + std::to_string(row.gender));
        VehicleDesignInputs in;
        in.DemoAge = row.age, in.DemoGender = row.gender, in.DemoIncome = row.income;
        const VehicleRecommendation g = recommendedRatings(type, in);
        EXPECT_NEAR(g.Performance, row.perf, 1e-6);
        EXPECT_NEAR(g.Power, row.power, 1e-6);
        EXPECT_NEAR(g.Drivability, row.drive, 1e-6);
        EXPECT_NEAR(g.Safety, row.safety, 1e-6);
        EXPECT_NEAR(g.Cargo, row.cargo, 1e-6);
        EXPECT_NEAR(g.Fuel, row.fuel, 1e-6);
        EXPECT_NEAR(g.Luxury, row.lux, 1e-6);
        EXPECT_NEAR(g.Dependability, row.depend, 1e-6);
        EXPECT_NEAR(g.Quality, row.quality, 1e-6);
    }
}
