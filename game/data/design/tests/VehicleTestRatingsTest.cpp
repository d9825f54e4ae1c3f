// The vehicle test of the component designers: its figures and its ratings, worked by
// hand on a small vehicle with every slider at 0 (the parts' terms stand out) unless a
// test sets sliders on top of those terms.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/FastPow.h"
#include "data/design/VehicleTestRatings.h"

namespace {

// Every one of the 21 sliders at `value`, the other inputs as they start.
VehicleDesignInputs everySliderAt(float value) {
    VehicleDesignInputs in;
    for (float* s : {&in.Scroll_InteriorStyle, &in.Scroll_InteriorInno, &in.Scroll_InteriorLux, &in.Scroll_InteriorComf,
                     &in.Scroll_InteriorSafe, &in.Scroll_InteriorTech, &in.Scroll_MatMatQual, &in.Scroll_MatMatInterQual,
                     &in.Scroll_MatPaintQual, &in.Scroll_MatManuTech, &in.Scroll_DesignStyle, &in.Scroll_DesignLux,
                     &in.Scroll_DesignSafety, &in.Scroll_DesignCargo, &in.Scroll_DesignDepend, &in.Scroll_TestDemo,
                     &in.Scroll_TestPerform, &in.Scroll_TestFuel, &in.Scroll_TestComf, &in.Scroll_TestUtil,
                     &in.Scroll_TestReli})
        *s = value;
    return in;
}

VehicleDesignInputs allZero() { return everySliderAt(0); }

class VehicleTest : public ::testing::Test {
protected:
    void SetUp() override {
        ChassisRecord& c = parts.chassis;
        c.ChassisLengthCM = 400, c.ChassisWidthCM = 170, c.ChassisWeightKG = 700;
        c.Overall_Comfort = 50, c.Overall_Strength = 60, c.Overall_Performance = 40, c.Overall_Dependabilty = 70,
        c.Overall = 55, c.Req_Manu = 30;
        c.StaticOverallPerformance = 50, c.StaticOverallDependabilty = 50, c.Unit_Manu_Cost = 900;
        EngineRecord& e = parts.engine;
        e.weight = 450, e.length = 30, e.width = 25, e.hp = 100, e.torque = 300, e.rpm = 4000, e.fuelmilage = 20;
        e.Rating_Smooth = 40, e.engineReliability = 80, e.overallRating = 65, e.manureq = 24, e.unitcost = 1200;
        GearboxRecord& g = parts.gearbox;
        g.Weight = 120, g.Gears = 4, g.LoRatio = 0.3f, g.HiRatio = 0.8f, g.FuelRating = 50;
        g.ComfortRating = 50, g.PowerRating = 60, g.PerformanceRating = 40, g.ReliabiltyRating = 90;
        g.OverallRating = 45, g.Manu_Req = 18, g.GB_Comfort = 0.2f, g.GB_Smoothness = 0, g.Manu_Cost = 300;
        for (float* r : {&type.Rating_Performance, &type.Rating_Drivability, &type.Rating_Luxury, &type.Rating_Safety,
                         &type.Rating_Fuel, &type.Rating_Power, &type.Rating_Cargo, &type.Rating_Dependability})
            *r = 0.5f;
        type.Weight = 0.5f, type.Cargo = 0.5f, type.WealthIndex = 3;
        skills.DESIGN_LUX = 50, skills.DESIGN_BODY = 26, skills.SKILL_RND = 100;
        w.year = 1960;
        // The figures the ratings read, given directly.
        f.weight = 1000, f.cargo = 1600, f.tow = 5000, f.fuel = 20, f.grip = 0.9f, f.topSpeed = 160;
        f.acceleration = 10, f.braking = 150;
    }
    VehicleDesignInputs in = allZero();
    VehicleTestParts parts;
    CarTypeRecord type;
    DesignSkills skills;
    DesignWorld w;
    VehicleTestFigures f;
};

}  // namespace

TEST_F(VehicleTest, RatingsOfTheFigures) {
    const VehicleTestRatings r = rateVehicleTest(in, parts, f, type, skills, w);
    EXPECT_EQ(r.cargo, 42);            // int(1600 / 3200 * 85) = 42
    EXPECT_EQ(r.luxury, 20);           // 50/100*15 + 50/100*8 + 40/100*10 + 42/100*5 + 50/100*5 = 20.1
    EXPECT_EQ(r.safety, 25);           // 1000/4000*25 + 50/100*20 + 60/100*15 = 25.25
    EXPECT_EQ(r.power, 45);            // 300/600*70 + int(5000/25000*20) + 60/100*10 = 35 + 4 + 6
    EXPECT_EQ(r.fuel, 40);             // 20 * 2
    // pw = 100 / (2205 / 2000) = 90.70; pwr = 90.70 * 0.003 - 0.024 = 0.24811;
    // 0.24811*45 + 40/100*10 + 0.9*5 + 160/321*5 + 40/100*5 + 50/150*5 + (60-10)/60*10 = 34.16
    EXPECT_EQ(r.performance, 34);
    EXPECT_EQ(r.drivability, 47);      // 40/100*28 - 0.2*5 + 0.9/1.4*42 + 10 = 47.2
    EXPECT_EQ(r.quality, 17);          // 90/100*5 + 70/100*5 + 80/100*5 + 26/100*20 = 17.2
    EXPECT_EQ(r.dependability, 40);    // 70/100*15 + 60/100*5 + 90/100*10 + 80/100*20 + 40/100*5 = 40.5
    EXPECT_EQ(r.designReq, 0);         // no slider, and the full R&D skill frees nothing
    EXPECT_EQ(r.manuReq, 15);          // (18 + 24 + 30) / 4.8
    // n = 45 + 65 + 55 + 40 + 17 + 47 + 34 + 40 + 45 + 25 + 20 + 42 = 475; (475 + 26) / 13 = 38.5
    EXPECT_EQ(r.overall, 38);
    // (40 + 42 + 47 + 40 + 20 + 34 + 45 + 25) * 0.5 * 3 = 439.5 -> 439; 8 * 0.5 * 100 * 3 = 1200
    EXPECT_EQ(r.specific, 36);
    EXPECT_EQ(r.unitCost, 2400);       // the parts alone: 300 + 1200 + 900
}

// The sliders' terms: every slider at 1, then at 0.6, on the parts above (their terms as worked
// in the first test; the cargo rating feeds the luxury one).
TEST_F(VehicleTest, RatingsOfTheSliders) {
    struct Row {
        float slider;
        int cargo, luxury, safety, performance, drivability, quality, dependability, designReq, manuReq, overall,
            specific;
    } rows[] = {
        // cargo 10 + 42 + 5 + 2; luxury 50 + 7.5 + 4 + 4 + 59 / 100 x 5 + 2.5 = 70.95; safety 40 + 25.25;
        // performance 15 + 34.16; drivability 10 + 10 + 47.2; quality 65 + 17.2; dependability 45 + 40.5;
        // design 95; manufacturing 34 + 15 + 11 x 0.5 = 54.5;
        // overall (45 + 65 + 55 + 85 + 82 + 67 + 49 + 40 + 45 + 65 + 70 + 59 + 26) / 13 = 57.9;
        // specific (85 + 59 + 67 + 40 + 70 + 49 + 45 + 65) x 1.5 / 1200 = 60 %.
        {1.0f, 59, 70, 65, 49, 67, 82, 85, 95, 54, 57, 60},
        // cargo 6 + 42 + 3 + 1.2; luxury 30 + 15.5 + 52 / 100 x 5 + 2.5 = 50.6; safety 24 + 25.25;
        // performance 9 + 34.16; drivability 6 + 6 + 47.2; quality 39 + 17.2; dependability 27 + 40.5;
        // design 57; manufacturing 20.4 + 15 + 6.6 x 0.5 = 38.7;
        // overall (45 + 65 + 55 + 67 + 56 + 59 + 43 + 40 + 45 + 49 + 50 + 52 + 26) / 13 = 50.2;
        // specific (67 + 52 + 59 + 40 + 50 + 43 + 45 + 49) x 1.5 = 607.5, cut to 607, / 1200 = 50.6 %.
        {0.6f, 52, 50, 49, 43, 59, 56, 67, 57, 38, 50, 50},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.slider);
        VehicleDesignInputs all = everySliderAt(row.slider);
        const VehicleTestRatings r = rateVehicleTest(all, parts, f, type, skills, w);
        EXPECT_EQ(r.cargo, row.cargo);
        EXPECT_EQ(r.luxury, row.luxury);
        EXPECT_EQ(r.safety, row.safety);
        EXPECT_EQ(r.performance, row.performance);
        EXPECT_EQ(r.drivability, row.drivability);
        EXPECT_EQ(r.quality, row.quality);
        EXPECT_EQ(r.dependability, row.dependability);
        EXPECT_EQ(r.designReq, row.designReq);
        EXPECT_EQ(r.manuReq, row.manuReq);
        EXPECT_EQ(r.overall, row.overall);
        EXPECT_EQ(r.specific, row.specific);
        // Unit cost: the parts' 2400, the squares' term Q x 1.02^61 x 200 x (3 / 3) / 2.1 and the average's
        // s^4 x 1.04^61 x 450, less 26 % of a tenth of the squares' term. Q = (4 s^2 + 2 s^2 / 2.5) / 3.5 +
        // 4 s^2 / 3 + 6 s^2 / 7 + 4 s^2 / 1.5.
        const double s2 = static_cast<double>(row.slider) * row.slider;
        const double q = (4 * s2 + 2 * s2 / 2.5) / 3.5 + 4 * s2 / 3 + 6 * s2 / 7 + 4 * s2 / 1.5;
        const auto x = static_cast<std::int64_t>(q * static_cast<float>(fastPow(1.02f, 61) * 200) / 2.1);
        const auto c4 = static_cast<std::int64_t>(s2 * s2 * static_cast<float>(fastPow(1.04f, 61) * 450));
        EXPECT_NEAR(static_cast<double>(r.unitCost), 2400 + c4 + x - 0.26 * (x / 10), 1.0);
    }
}

// One row per branch of the acceleration and weight terms of the performance rating.
TEST_F(VehicleTest, PerformanceBranches) {
    const struct {
        const char* what;
        int weight;
        float acceleration, topSpeed;
        bool tooSlow;
        int expected;
    } rows[] = {
        // 0.24811*45 + 4 + 4.5 + 90/321*5 + 2 + 50/10000*5 + (60-60)/60*10 = 23.09
        {"too slow: 60 s and 10000 ft", 1000, 0, 90, true, 23},
        // the braking's 0.025 carries the sum over 23: 21.6899 + 84.2 / 321 x 5 = 23.0014, and 84 short of it
        {"too slow, just past 23", 1000, 0, 84.2f, true, 23},
        {"too slow, just short of 23", 1000, 0, 84.0f, true, 22},
        // two millionths past 23, which only the full 0.025 of a 10,000 ft braking reaches:
        // 21.664898 + 84.10865 / 321 x 5 = 22.975002, + 0.025 = 23.000002 (50 / 10,001 x 5 would leave 22.999999)
        {"too slow, the braking term's last millionths", 1000, 0, 84.10865f, true, 23},
        // as the first test with (60 - 60) / 60 * 10 = 0: 25.83
        {"over a minute counts as one", 1000, 75, 160, false, 25},
        // m = 0: pw = 100 / 0.0005, pwr held at 1: 45 + 4 + 4.5 + 2.49 + 2 + 1.67 + 8.33 = 67.99
        {"no weight", 0, 10, 160, false, 67},
    };
    for (const auto& row : rows) {
        f.weight = row.weight, f.acceleration = row.acceleration, f.topSpeed = row.topSpeed, f.tooSlow = row.tooSlow;
        EXPECT_EQ(rateVehicleTest(in, parts, f, type, skills, w).performance, row.expected) << row.what;
    }
}

TEST_F(VehicleTest, TypeWithoutWishesHasDenominatorOne) {
    for (float* r : {&type.Rating_Performance, &type.Rating_Drivability, &type.Rating_Luxury, &type.Rating_Safety,
                     &type.Rating_Fuel, &type.Rating_Power, &type.Rating_Cargo, &type.Rating_Dependability})
        *r = 0;
    EXPECT_EQ(rateVehicleTest(in, parts, f, type, skills, w).specific, 0);
}

TEST_F(VehicleTest, FiguresOfTheTestVehicle) {
    const VehicleTestFigures x = vehicleTestFigures(in, parts, type, w);
    // No body: the height from the chassis width, int(170 * 0.4294 / 1.05) = 69.
    EXPECT_EQ(x.height, 69);
    // With every slider at 0 the trim term is 1.
    const double Yt = fastPow(1.0135f, static_cast<float>((1960 - 1899) / 1.4));
    const int m = static_cast<int>(Yt * (0.5 + 0.15) * 50 * 1 + (0.4536 * 450 + 700 + 0.4536 * 120) +
                                   (1.525 * 400 + 1.525 * 170 + 1.525 * 69) * (0.5 + 0.1));
    EXPECT_EQ(x.weight, m);
    const double B = 0.394 * 400 * 0.394 * 170 * 69 - 30 * 25;
    EXPECT_EQ(x.cargo, static_cast<int>((0.5 * (B / 5) + B / 1.25) / 500));  // 1309
    // ((0.2 * 0.5 + 0.7) * 4 + 1.25) * 300 * 7.5 + 50 = 10062; 10062 * 0.454 - m
    EXPECT_EQ(x.tow, static_cast<int>(10062 * 0.454 - m));
    EXPECT_FLOAT_EQ(x.grip, static_cast<float>((42475269.9 - 170 * 69 * 400) * 0.5 / 42475269.9 + 0.4 + 0.25 +
                                               (1300.0 - m) / 1300 * 0.2));
    EXPECT_FLOAT_EQ(x.frontalArea, static_cast<float>(0.394 * 170 / 2.5 * (69 / 2.5) / 26));

    // The trim term with its sliders set: (1.3 - 0.3 x 0.99^90) x 1 + (0.35 x 0.75 + 1) + (0.2 x Y(1.0035) + 0.5)
    // x 0.5 + 0.6 x 0.875 + 0.7 x 0.625 + 1.25 x 0.25 + 0.35 x 1 - (0.4 x 0.375 + 0.4 x 0.5 + 0.4 x 0.25).
    VehicleDesignInputs trim = in;
    trim.Scroll_DesignSafety = 1, trim.Scroll_MatMatQual = 0.75f, trim.Scroll_DesignLux = 0.5f;
    trim.Scroll_InteriorComf = 0.875f, trim.Scroll_InteriorLux = 0.625f, trim.Scroll_InteriorSafe = 0.25f;
    trim.Scroll_MatMatInterQual = 1, trim.Scroll_TestFuel = 0.375f, trim.Scroll_MatManuTech = 0.5f;
    trim.Scroll_TestPerform = 0.25f;
    const double T2 = 1.3 - 0.3 * fastPow(0.99f, 90.0f) + 1.2625 + (0.2 * w.F(1.0035f) + 0.5) * 0.5 + 0.525 + 0.4375 +
                      0.3125 + 0.35 - (0.15 + 0.2 + 0.1);
    EXPECT_EQ(vehicleTestFigures(trim, parts, type, w).weight,
              static_cast<int>(Yt * (0.5 + 0.15) * 50 * T2 + (0.4536 * 450 + 700 + 0.4536 * 120) +
                               (1.525 * 400 + 1.525 * 170 + 1.525 * 69) * (0.5 + 0.1)));

    parts.engine.torque = 0;
    parts.bodyHeight = 55;
    const VehicleTestFigures weak = vehicleTestFigures(in, parts, type, w);
    EXPECT_EQ(weak.height, 55) << "a typical body gives the height";
    EXPECT_EQ(weak.tow, 10) << "towing never falls below 10 kg";
    parts.bodyHeight = 0;
    const VehicleTestFigures flat = vehicleTestFigures(in, parts, type, w);
    EXPECT_EQ(flat.height, 0) << "a body of height 0 is still a body";
    // No frontal area: the power limit is the fast power of an infinite quotient, far above the
    // speed, which gains the gearing's 9 x 0.08 + 0.8 + 6 = 7.52 (under 37 kg/hp, 100 hp).
    ASSERT_LE(flat.weight / 100, 37);
    const float Z0 = static_cast<float>(((1 + 0.08) * 0.45 + 2.3 + 0.8f) * flat.baseSpeed);
    EXPECT_FLOAT_EQ(flat.topSpeed, static_cast<float>(Z0 + (9 * 0.08 + 0.8f + 6)));
}

// Two vehicles at the edges of the figures, each worked through every step.
// "no height": the fixture on a body of height 0, so the frontal area is 0 and the speed's k0
// counts as 1 (year term Yt = 1.0135^(61 / 1.4) = 1.79376, 0.99^61 = 0.540970, 0.995^61 = 0.735924):
//   m = int(Yt x 0.65 x 50 + 204.12 + 700 + 54.432 + (610 + 259.25) x 0.6) = int(1538.4) = 1538;
//   cargo int((0.5 x -150 - 600) / 500) = -1 (no room, less the engine's 750);
//   fuel 0.95 + 0.2 + 2 + (300 / (3.7 x 18.537) + 0.80168) x 20 + 1 = 107.66, capped at 30;
//   s = sqrt((1538 x 0.14715)^3 / 27 + 74569.99^2 / 4) = 37284.5, q = P / (0 + 1) = 74569.99,
//   v = 37285.49^(1/3) + 111854.5^(1/3) = 81.5557 (fast powers), Z = 3.586 x v = 292.459, far
//   below the limit of no area: + 9 x 0.08 + 0.8 + 6 = 299.979;
//   tow int(10062 x 0.454 - 1538) = 3030; grip 0.5 + 0.4 + 0.25 + (1300 - 1538) / 1300 x 0.2 = 1.11338;
//   t60 and t100 with G = sqrt(406.745) x sqrt(74569.99) = 5506.67, r = sqrt(3390.67) = 58.2256,
//   k = 1.1 x 0.2 + 1.4 = 1.62 and c6 = 6: 22.3789 and 23.5665;
//   braking int((54.097 x 1.01 + 130.16667 + 0 + 30 + 30 + 50 + 25) x 0.735924) = int(235.35) = 235.
// "under a kilogram": a chassis 1 cm wide and no longer, nothing weighing, a body 1 inch high, an
// engine of no torque and trim sliders that cancel (comfort 1/3 x 0.6 against 3 x 0.4): m = 0, so
// the drive term keeps its 1 while the cruise power P1 = 0.0044941 stays above 0:
//   fuel 0.95 + 0.7 + 0 + 2 + (0 + 1) x 20 + 1 = 24.65; A = 0.394 / 2.5 / 2.5 / 26 = 0.00242462;
//   v = 826.996, Z = 3.586 x v = 2965.61 above the limit S = 2311.79: S + 6 + 1.52 = 2319.31;
//   tow int(50 x 0.454) = 22; grip 0.5 + 0.4 + 0.25 + 0.2 = 1.35.
TEST_F(VehicleTest, FiguresWithoutFrontalAreaOrWeight) {
    const struct {
        const char* what;
        bool underAKilogram;
        int height, weight, cargo;
        float frontalArea, fuel, baseSpeed, topSpeed;
        int tow;
        float grip;
        std::vector<int> warnings;
    } rows[] = {
        {"no height", false, 0, 1538, -1, 0, 30, 81.5556641f, 299.978607f, 3030, 1.1133846f, {kWarnFuelCapped}},
        {"under a kilogram", true, 1, 0, 0, 0.00242461544f, 24.65f, 826.996094f, 2319.31055f, 22, 1.35f, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        VehicleTestParts p = parts;
        VehicleDesignInputs trim = in;
        CarTypeRecord t = type;
        p.bodyHeight = row.height;
        if (row.underAKilogram) {
            p.chassis.ChassisLengthCM = 0, p.chassis.ChassisWidthCM = 1, p.chassis.ChassisWeightKG = 0;
            p.engine.weight = 0, p.engine.length = 0, p.engine.width = 0, p.engine.torque = 0;
            p.gearbox.Weight = 0;
            t.Weight = 0;
            trim.Scroll_InteriorComf = 1 / 3.0f;
            trim.Scroll_TestFuel = trim.Scroll_MatManuTech = trim.Scroll_TestPerform = 1;
        }
        const VehicleTestFigures x = vehicleTestFigures(trim, p, t, w);
        EXPECT_EQ(x.height, row.height);
        EXPECT_EQ(x.weight, row.weight);
        EXPECT_EQ(x.cargo, row.cargo);
        EXPECT_FLOAT_EQ(x.frontalArea, row.frontalArea);
        EXPECT_FLOAT_EQ(x.fuel, row.fuel);
        EXPECT_FLOAT_EQ(x.baseSpeed, row.baseSpeed);
        EXPECT_FLOAT_EQ(x.topSpeed, row.topSpeed);
        EXPECT_EQ(x.tow, row.tow);
        EXPECT_FLOAT_EQ(x.grip, row.grip);
        EXPECT_EQ(x.warnings, row.warnings);
        EXPECT_FALSE(x.tooSlow);
        if (!row.underAKilogram) {
            EXPECT_FALSE(x.noPower);
            EXPECT_NEAR(x.t60, 22.3788834f, 1e-4);
            EXPECT_NEAR(x.t100, 23.5664787f, 1e-4);
            EXPECT_FLOAT_EQ(x.acceleration, x.t100);
            EXPECT_EQ(x.braking, 235);
        }
    }
}

// Dependability takes the engine's smoothness at a twentieth: 100 adds 5 where 40 added 2, so the
// full-slider vehicle's 45 + 40.5 becomes 45 + 43.5 = 88.5.
TEST_F(VehicleTest, DependabilityTakesTheEngineSmoothness) {
    VehicleDesignInputs all = allZero();
    all.Scroll_DesignDepend = all.Scroll_MatMatQual = all.Scroll_TestReli = all.Scroll_TestUtil = 1;
    parts.engine.Rating_Smooth = 100;
    EXPECT_EQ(rateVehicleTest(all, parts, f, type, skills, w).dependability, 88);
}

// Top speed where the power limit holds it: S = c x (3.6 - h), with c the cube root of the
// engine's power against the drag, the same for every row, and h the ratio penalty of the
// kilograms per horsepower X, with (1 - 0.3) + (1 - 0.8) = 0.9 of the gearbox's ratios:
// 0 up to 15, (X - 15) / 15 - 0.45 up to 38, 1.5 - 0.9 / 1.8 = 1 above. Up to 37 kg/hp the
// speed is S + 9 x 0.08 + 0.8 + 6 = S + 7.52, above it S + (0.2 x 0.2 + 0.7) x 10 + 1 = S + 8.4.
// The weight moves X one kilogram per horsepower at a time through the chassis weight.
TEST_F(VehicleTest, TopSpeedFollowsTheWeightPerHorsepower) {
    parts.engine.hp = 70;
    const int m0 = vehicleTestFigures(in, parts, type, w).weight - 700;  // the weight besides the chassis
    const struct {
        int X;
        double h, added;
    } rows[] = {{15, 0, 7.52}, {37, 22 / 15.0 - 0.45, 7.52}, {38, 23 / 15.0 - 0.45, 8.4}, {39, 1.0, 8.4}};
    double c = 0;
    for (const auto& row : rows) {
        parts.chassis.ChassisWeightKG = row.X * 70 + 35 - m0;
        const VehicleTestFigures x = vehicleTestFigures(in, parts, type, w);
        ASSERT_EQ(x.weight / 70, row.X);
        if (row.X == 15) c = (x.topSpeed - 7.52) / 3.6;
        EXPECT_NEAR(x.topSpeed, c * (3.6 - row.h) + row.added, 1e-3) << row.X << " kg/hp";
    }
}

// The performance rating's acceleration term (60 - a) / 60 x 10 on the first test's other terms
// (0.24811 x 45 + 4 + 4.5 + 160 / 321 x 5 + 2 = 24.157, braking 150 adding 50 / 150 x 5): an
// acceleration of 0 counts as 60 with a braking of 10,000 (24.18), 1 gives 35.66, above 60 is held at 60.
// A braking of 270 adds 50 / 270 x 5 = 0.926 (25.083): held at 60, 61 adds nothing and leaves 25,
// where a second more would take 1 / 60 x 10 = 0.167 off (24.916).
TEST_F(VehicleTest, PerformanceTakesAMissingAccelerationAsTheSlowest) {
    const struct {
        double acceleration;
        int braking, performance;
    } rows[] = {{0, 150, 24}, {1, 150, 35}, {10, 150, 34}, {61, 150, 25}, {61, 270, 25}};
    for (const auto& row : rows) {
        f.acceleration = row.acceleration;
        f.braking = row.braking;
        EXPECT_EQ(rateVehicleTest(in, parts, f, type, skills, w).performance, row.performance)
            << row.acceleration << " braking " << row.braking;
    }
}

// The fuel economy stays within 0.4 and 1.5 times the engine's own, with its warnings.
TEST_F(VehicleTest, FuelEconomyBandAndWarnings) {
    parts.engine.fuelmilage = 1;  // the gear and rating terms alone pass 1.5
    VehicleTestFigures x = vehicleTestFigures(in, parts, type, w);
    EXPECT_FLOAT_EQ(x.fuel, 1.5f);
    EXPECT_NE(std::find(x.warnings.begin(), x.warnings.end(), kWarnFuelCapped), x.warnings.end());
    // No torque: 50/100*1.9 + 0.2*(1 - 0) + 3*4/6 + (0 + 0)*500 + 1 = 4.15, below 0.4 * 500.
    parts.engine.fuelmilage = 500;
    parts.engine.torque = 0;
    x = vehicleTestFigures(in, parts, type, w);
    EXPECT_FLOAT_EQ(x.fuel, 200.0f);
    EXPECT_EQ(x.warnings.front(), kWarnFuelFloor);
    // The 4.15 of an engine without torque against 1.5, 0.75 and 0.4 of the engine's own economy:
    // 1.5 x 2.76 = 4.14 caps it, 1.5 x 2.77 = 4.155 does not.
    const struct {
        float own;
        int warning;  // 0: none
    } rows[] = {{2.76f, kWarnFuelCapped}, {2.77f, 0},         {5.5f, 0},
                {5.6f, kWarnFuelLow},     {10.3f, kWarnFuelLow}, {10.5f, kWarnFuelFloor}};
    for (const auto& r : rows) {
        parts.engine.fuelmilage = r.own;
        x = vehicleTestFigures(in, parts, type, w);
        const float expected = r.warning == kWarnFuelFloor    ? 0.4f * r.own
                               : r.warning == kWarnFuelCapped ? 1.5f * r.own
                                                              : 4.15f;
        EXPECT_FLOAT_EQ(x.fuel, expected) << r.own;
        const bool low = std::find(x.warnings.begin(), x.warnings.end(), kWarnFuelLow) != x.warnings.end();
        const bool floor = std::find(x.warnings.begin(), x.warnings.end(), kWarnFuelFloor) != x.warnings.end();
        const bool capped = std::find(x.warnings.begin(), x.warnings.end(), kWarnFuelCapped) != x.warnings.end();
        EXPECT_EQ(low, r.warning == kWarnFuelLow) << r.own;
        EXPECT_EQ(floor, r.warning == kWarnFuelFloor) << r.own;
        EXPECT_EQ(capped, r.warning == kWarnFuelCapped) << r.own;
    }
    // The sliders' terms on those 4.15: + 0.7 x the fuel slider, - 0.2 x the performance slider (an
    // engine's own 5.3: 0.75 x 5.3 = 3.975 is below each, so no warning).
    parts.engine.fuelmilage = 5.3f;
    const struct {
        float fuel, perform, expected;
    } sliders[] = {{0.5f, 0, 4.5f}, {0, 0.5f, 4.05f}, {0.5f, 0.5f, 4.4f}};
    for (const auto& s : sliders) {
        in.Scroll_TestFuel = s.fuel;
        in.Scroll_TestPerform = s.perform;
        x = vehicleTestFigures(in, parts, type, w);
        EXPECT_FLOAT_EQ(x.fuel, s.expected) << s.fuel << " " << s.perform;
        for (int warning : {kWarnFuelLow, kWarnFuelFloor, kWarnFuelCapped})
            EXPECT_EQ(std::find(x.warnings.begin(), x.warnings.end(), warning), x.warnings.end()) << warning;
    }
}
// The safety rating's slider terms one slider at a time, each just below and just above a whole
// number on the parts' 25.25 of the first test: a slider of weight 2 at 0.87 adds 1.74 (26.99), at
// 0.88 1.76 (27.01); one of weight 15 at 0.3 adds 4.5 (29.75), at 0.32 4.8 (30.05).
TEST_F(VehicleTest, SafetySliderTermsOneAtATime) {
    const struct {
        const char* slider;
        float VehicleDesignInputs::*field;
        float value;
        int safety;
    } rows[] = {
        {"interior safety", &VehicleDesignInputs::Scroll_InteriorSafe, 0.3f, 29},
        {"interior safety", &VehicleDesignInputs::Scroll_InteriorSafe, 0.32f, 30},
        {"design safety", &VehicleDesignInputs::Scroll_DesignSafety, 0.3f, 29},
        {"design safety", &VehicleDesignInputs::Scroll_DesignSafety, 0.32f, 30},
        {"interior technology", &VehicleDesignInputs::Scroll_InteriorTech, 0.87f, 26},
        {"interior technology", &VehicleDesignInputs::Scroll_InteriorTech, 0.88f, 27},
        {"manufacturing technique", &VehicleDesignInputs::Scroll_MatManuTech, 0.87f, 26},
        {"manufacturing technique", &VehicleDesignInputs::Scroll_MatManuTech, 0.88f, 27},
        {"interior materials", &VehicleDesignInputs::Scroll_MatMatInterQual, 0.87f, 26},
        {"interior materials", &VehicleDesignInputs::Scroll_MatMatInterQual, 0.88f, 27},
        {"material quality", &VehicleDesignInputs::Scroll_MatMatQual, 0.87f, 26},
        {"material quality", &VehicleDesignInputs::Scroll_MatMatQual, 0.88f, 27},
        {"reliability testing", &VehicleDesignInputs::Scroll_TestReli, 0.87f, 26},
        {"reliability testing", &VehicleDesignInputs::Scroll_TestReli, 0.88f, 27},
    };
    for (const auto& row : rows) {
        VehicleDesignInputs one = allZero();
        one.*row.field = row.value;
        EXPECT_EQ(rateVehicleTest(one, parts, f, type, skills, w).safety, row.safety) << row.slider << " " << row.value;
    }
}

// The 62 mph line: with a drag of 0.4, 51 hp reach 98.95 km/h (61.48 mph), too slow for acceleration
// and braking; 52 hp reach 101.60 km/h (63.13 mph).
TEST_F(VehicleTest, AccelerationAndBrakingFromSixtyTwoMilesAnHour) {
    parts.drag = 0.4f;
    const struct {
        int hp;
        bool tooSlow;
    } rows[] = {{51, true}, {52, false}};
    for (const auto& row : rows) {
        parts.engine.hp = row.hp;
        const VehicleTestFigures x = vehicleTestFigures(in, parts, type, w);
        ASSERT_EQ(x.topSpeed * 0.621371192 < 62, row.tooSlow) << x.topSpeed;
        EXPECT_EQ(x.tooSlow, row.tooSlow) << row.hp;
        EXPECT_EQ(x.braking > 0, !row.tooSlow) << row.hp;
        EXPECT_EQ(x.acceleration > 0, !row.tooSlow) << row.hp;
    }
}

// Acceleration and braking of a vehicle fast enough for both, with every term of the braking set.
TEST_F(VehicleTest, AccelerationAndBrakingFigures) {
    parts.drag = 0.4f;
    parts.frontBraking = 0.3f, parts.rearBraking = 0.5f, parts.chassisBraking = 0.6f;
    parts.gearbox.StaticPerformanceRating = 40;
    in.Scroll_DesignSafety = 0.5f;
    const VehicleTestFigures x = vehicleTestFigures(in, parts, type, w);
    ASSERT_FALSE(x.tooSlow);
    const double m = x.weight, lb2 = m * 2.2046, P = 100 * 745.699872;
    const float r = fastPow(static_cast<float>(lb2), 0.5f);
    const float G = static_cast<float>(fastPow(static_cast<float>(300 * 1.35581795), 0.5f) *
                                       fastPow(static_cast<float>(P), 0.5f));
    // k = (1.1 - 0.4) x 0.2 + (0.3 + 1.5 - 0.4) = 1.54; c6 = 6 x 0.4.
    const double k = 1.54, c6 = static_cast<float>(6 * 0.4f);
    const float t60 = static_cast<float>(r * 719.44114176 / G * 0.4 * k + (lb2 * 719.44114176 / P * 0.35 + c6));
    const float t100 = static_cast<float>(r * 771.60617284 / G * 0.4 * k + (lb2 * 771.60617284 / P * 0.35 + c6));
    EXPECT_NEAR(x.t60, t60, 1e-3);
    EXPECT_NEAR(x.t100, t100, 1e-3);
    EXPECT_FLOAT_EQ(x.acceleration, x.t100);
    // (Y0990 x 100 x (1.01 - 0.5) + 130.16667 + 0.6 x m / 100 + 0.7 x 30 + 0.5 x 30 + 0.4 x 50 + (50 - 25)) x Y0995.
    const double braking = (w.F(0.99f) * 100 * 0.51 + 130.16667 + 0.6 * (m / 100.0) + 21 + 15 + 20 + 25) * w.F(0.995f);
    EXPECT_EQ(x.braking, static_cast<int>(braking));
}

// A 0-60 time under half a second counts as half a second; from half a second on the 0-100 time is the figure.
// A million horsepower and foot-pounds leave little besides the drag's 6 x Cd: 0.3 or 0.6. A drag of 0.0829895139
// puts the 0-60 time at exactly half a second, which is not under it: the 0-100 time 0.500149608 stands.
TEST_F(VehicleTest, AccelerationFloorOfHalfASecond) {
    parts.engine.hp = parts.engine.torque = 1000000;
    const float exactlyHalf = 0.0829895139f;
    for (const float drag : {0.05f, 0.1f, exactlyHalf}) {
        parts.drag = drag;
        const VehicleTestFigures x = vehicleTestFigures(in, parts, type, w);
        if (drag < 0.08f) {
            ASSERT_LT(x.t60, 0.5f);
            EXPECT_FLOAT_EQ(x.acceleration, 0.5f);
        } else {
            ASSERT_GE(x.t60, 0.5f);
            EXPECT_FLOAT_EQ(x.acceleration, x.t100);
        }
        if (drag == exactlyHalf) {
            ASSERT_EQ(x.t60, 0.5f);
            EXPECT_FLOAT_EQ(x.acceleration, 0.500149608f);
        }
    }
}

// The slowness warning: int((Perf - 0.3) x g3 + g3) against the top speed, g3 = (1960 - 1899) / 2 + 20 = 50, or
// 80 with the year held. At 20 hp the vehicle reaches 66.73 km/h: 66 does not pass it, 67 does.
TEST_F(VehicleTest, TheSlownessWarningComparesTheTypesWishWithTheTopSpeed) {
    parts.drag = 0.4f;
    parts.engine.hp = 20;
    const struct {
        float performance;
        bool frozen, warned;
    } rows[] = {
        {0.625f, false, false},  // 0.325 x 50 + 50 = 66.25
        {0.645f, false, true},   // 0.345 x 50 + 50 = 67.25
        {0.13f, true, false},    // -0.17 x 80 + 80 = 66.4
        {0.14f, true, true},     // -0.16 x 80 + 80 = 67.2
    };
    for (const auto& row : rows) {
        type.Rating_Performance = row.performance;
        w.frozen = row.frozen;
        const VehicleTestFigures x = vehicleTestFigures(in, parts, type, w);
        ASSERT_GT(x.topSpeed, 66.0f);
        ASSERT_LT(x.topSpeed, 67.0f);
        EXPECT_EQ(std::find(x.warnings.begin(), x.warnings.end(), kWarnTooSlow) != x.warnings.end(), row.warned)
            << row.performance << (row.frozen ? " held" : "");
    }
}

// The slowness bound's g3 counts whole pairs of years past 1899: 1959 and 1960 give 50, 1961 gives 51. A wish
// placing the bound 0.05 past the speed's next whole number warns, 0.05 short of it does not.
TEST_F(VehicleTest, TheSlownessBoundCountsPairsOfYears) {
    parts.drag = 0.4f;
    parts.engine.hp = 20;
    for (const auto& [year, g3] : {std::pair{1959, 50}, {1960, 50}, {1961, 51}}) {
        w.year = year;
        const float speed = vehicleTestFigures(in, parts, type, w).topSpeed;
        ASSERT_GT(speed, 3.0f);
        for (const double bound : {static_cast<int>(speed) + 1.05, static_cast<int>(speed) + 0.95}) {
            SCOPED_TRACE(testing::Message() << year << " " << bound);
            type.Rating_Performance = static_cast<float>((bound - g3) / g3 + 0.3);
            ASSERT_EQ(static_cast<int>((type.Rating_Performance - 0.3) * g3 + g3), static_cast<int>(bound));
            const VehicleTestFigures x = vehicleTestFigures(in, parts, type, w);
            EXPECT_EQ(std::find(x.warnings.begin(), x.warnings.end(), kWarnTooSlow) != x.warnings.end(),
                      bound > static_cast<int>(speed) + 1);
        }
    }
}

// Fuel economy and base speed with the drive terms at work (a 50 ft-lb engine), each from its
// step: the drag term D0, the cruise power P1, the drive term E and the Cardano root (the economy
// above 0.4 times the engine's own, so not raised); and the root of an engine without power.
TEST_F(VehicleTest, FuelEconomyAndBaseSpeedFromTheDriveTerms) {
    parts.engine.torque = 50;
    parts.drag = 0.8f;
    for (const int hp : {100, 0}) {
        SCOPED_TRACE(hp);
        parts.engine.hp = hp;
        const VehicleTestFigures x = vehicleTestFigures(in, parts, type, w);
        const int m = x.weight;
        const float A = x.frontalArea;  // a float figure: A / 10 is a float quotient
        const double Cd = 0.8f;
        const double D0 = A * 0.092903 * 0.7 * Cd;
        const float P1 = static_cast<float>(D0 * 21253.933 * 0.00134102209 + m * 2.205 * 4.076055 * 0.00134102209);
        const double P2 = D0 * 2571.353 * 0.00134102209 + m * 2.015955 * 0.00134102209;
        const float E = static_cast<float>(50 * 1.05 / m * ((0.3f + 0.01) * 0.5) * (hp * 1.05 / P2));
        const float term = static_cast<float>(50 / ((1 - 0.3f + 3) * P1));
        const float fuel = static_cast<float>(50 / 100.0 * 1.9 + 0 + 0.2 * 1.0f + 12.0f / 6 +
                                              static_cast<float>(static_cast<float>(term + E) * 20 + 1));
        ASSERT_LT(fuel, 1.5 * 20);
        ASSERT_GT(fuel, 0.4 * 20);
        EXPECT_FLOAT_EQ(x.fuel, fuel);

        const double k0 = Cd * 0.6461 * (A * 0.1), P = hp * 745.699872;
        double s = fastPow(static_cast<float>(fastPow(static_cast<float>(m * 0.14715 / k0), 3) / 27 +
                                              fastPow(static_cast<float>(P / k0), 2) * 0.25),
                           0.5f);
        const double k1 = Cd * 1.2922;
        double v;
        if (hp == 0) {
            const double q = P / (A * 0.1 * k1 + 1), d = q - s;
            v = static_cast<float>(std::fabs(d)) * fastPow(static_cast<float>(std::fabs(d)), 0.3333f) / d +
                fastPow(static_cast<float>(s + q), 0.3333f);
        } else {
            const double q = P / (A / 10 * k1), d = q - s;
            v = fasterPow(static_cast<float>(s + q), 0.33333f) +
                fasterPow(static_cast<float>(std::fabs(d)), 0.3333f) * std::fabs(d) / d;
        }
        EXPECT_FLOAT_EQ(x.baseSpeed, static_cast<float>(v));
    }
}

// Ratings are kept within their ranges: fuel 60 mpg gives 120, cut to 100; 50 mpg exactly 100;
// 0.2 mpg int(0.4) = 0, raised to 1; a 20 t vehicle's safety 125 + 10 + 9 is cut to 100. The
// chassis strength at 100 adds its whole 5 to dependability: 10.5 + 5 + 9 + 16 + 2 = 42.5.
TEST_F(VehicleTest, RatingsAreKeptWithinTheirRanges) {
    const struct {
        float fuel;
        int rating;
    } rows[] = {{60, 100}, {50, 100}, {0.2f, 1}};
    for (const auto& row : rows) {
        f.fuel = row.fuel;
        EXPECT_EQ(rateVehicleTest(in, parts, f, type, skills, w).fuel, row.rating) << row.fuel;
    }
    // Drivability 11.2 - 1 + grip / 1.4 x 42 + 10: grip 2.65 gives 99.7, 2.7 gives 101.2, held.
    for (const auto& [grip, drivability] : {std::pair{2.65f, 99}, {2.7f, 100}}) {
        f.grip = grip;
        EXPECT_EQ(rateVehicleTest(in, parts, f, type, skills, w).drivability, drivability) << grip;
    }
    f.grip = 0.9f;
    // Quality: every slider it reads at 1 gives 65, the three parts' reliability at 100 and the body skill at 100
    // give 35 more: exactly 100; a gearbox reliability of 120 gives 101, held.
    {
        VehicleDesignInputs q = in;
        q.Scroll_DesignDepend = q.Scroll_DesignLux = q.Scroll_DesignStyle = q.Scroll_MatManuTech = 1;
        q.Scroll_MatMatInterQual = q.Scroll_MatPaintQual = q.Scroll_TestReli = q.Scroll_TestUtil = 1;
        VehicleTestParts best = parts;
        best.chassis.Overall_Dependabilty = 100, best.engine.engineReliability = 100;
        DesignSkills body = skills;
        body.DESIGN_BODY = 100;
        for (const auto& [reliability, quality] : {std::pair{90, 99}, {100, 100}, {120, 100}}) {
            best.gearbox.ReliabiltyRating = reliability;
            EXPECT_EQ(rateVehicleTest(q, best, f, type, body, w).quality, quality) << reliability;
        }
        // Dependability the same way: its sliders give 45, the parts 15 + 5 + 10 + 20 + 5 at 100.
        q.Scroll_MatMatQual = 1;
        best.chassis.Overall_Strength = 100, best.engine.Rating_Smooth = 100;
        for (const auto& [reliability, dependability] : {std::pair{90, 99}, {100, 100}, {120, 100}}) {
            best.gearbox.ReliabiltyRating = reliability;
            EXPECT_EQ(rateVehicleTest(q, best, f, type, body, w).dependability, dependability) << reliability;
        }
    }
    // Quality keeps 0: parts with no reliability and no body skill leave nothing of its sum. Dependability keeps
    // the strength's 60 / 100 x 5 and the smoothness' 40 / 100 x 5 (5); overall (45 + 65 + 55 + 5 + 0 + 47 + 34 + 40
    // + 45 + 25 + 20 + 42) / 13 = 32.5; specific (5 + 42 + 47 + 40 + 20 + 34 + 45 + 25) x 1.5 / 1200 = 32.25 %.
    {
        VehicleTestParts none = parts;
        none.gearbox.ReliabiltyRating = 0, none.chassis.Overall_Dependabilty = 0, none.engine.engineReliability = 0;
        DesignSkills noBody = skills;
        noBody.DESIGN_BODY = 0;
        VehicleTestFigures first = f;
        first.fuel = 20;  // the first test's figures
        const VehicleTestRatings r = rateVehicleTest(in, none, first, type, noBody, w);
        EXPECT_EQ(r.quality, 0);
        EXPECT_EQ(r.dependability, 5);
        EXPECT_EQ(r.cargo, 42);
        EXPECT_EQ(r.luxury, 20);
        EXPECT_EQ(r.safety, 25);
        EXPECT_EQ(r.power, 45);
        EXPECT_EQ(r.fuel, 40);
        EXPECT_EQ(r.performance, 34);
        EXPECT_EQ(r.drivability, 47);
        EXPECT_EQ(r.overall, 32);
        EXPECT_EQ(r.specific, 32);
        EXPECT_EQ(r.unitCost, 2400);
    }
    f.fuel = 20;
    f.weight = 20000;
    EXPECT_EQ(rateVehicleTest(in, parts, f, type, skills, w).safety, 100);
    f.weight = 1000;
    parts.chassis.Overall_Strength = 100;
    EXPECT_EQ(rateVehicleTest(in, parts, f, type, skills, w).dependability, 42);
}

// Top speed by its branches from the base speed v (read back, held above): Z = ((f + g2) x 0.45 +
// 2.3 + HiRatio) x v against the power limit S; above it an engine under 15 hp adds 0.4 hp, one of
// 15 hp or more 6; below it (no high ratio, one gear) the gearing adds Y9 + 6 up to 37 kg/hp and the
// ratios K + 1 beyond. A light vehicle has no chassis, engine, gearbox or type weight; the drag is 1.
TEST_F(VehicleTest, TopSpeedByBranch) {
    const struct {
        const char* what;
        int hp;
        bool light;
        float hi;
        int gears;
        bool above;
        int kgPerHp = 0;  // the chassis weight moved to give this many kilograms per horsepower
    } rows[] = {
        {"above the limit, 14 hp", 14, true, 0.8f, 4, true},
        {"above the limit, 15 hp", 15, true, 0.8f, 4, true},
        // A high ratio of 0.161213115 puts the gearing's speed exactly on the limit, 52.830616: not above it,
        // so the gearing adds Y9 + 6 = 0.881213115 + 6 (59.7118301), not the small engine's 0.4 x 14 + Y9.
        {"at the limit, 14 hp", 14, true, 0.161213115f, 4, false},
        {"below the limit, light", 100, true, 0, 1, false},
        {"below the limit, three gears", 100, true, 0, 3, false},  // 0.375 of the gearing
        {"below the limit, four gears", 100, true, 0, 4, false},   // all of it
        {"below the limit, heavy", 20, false, 0, 1, false},
        {"below the limit, 37 kg/hp", 20, false, 0, 1, false, 37},
        {"below the limit, 38 kg/hp", 20, false, 0, 1, false, 38},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        VehicleTestParts p = parts;
        p.engine.hp = row.hp;
        p.gearbox.HiRatio = row.hi, p.gearbox.Gears = row.gears;
        CarTypeRecord t = type;
        if (row.light) p.chassis.ChassisWeightKG = 0, p.engine.weight = 0, p.gearbox.Weight = 0, t.Weight = 0;
        if (row.kgPerHp)
            p.chassis.ChassisWeightKG += row.kgPerHp * row.hp + row.hp / 2 - vehicleTestFigures(in, p, t, w).weight;
        const VehicleTestFigures x = vehicleTestFigures(in, p, t, w);
        if (row.kgPerHp) { ASSERT_EQ(x.weight / row.hp, row.kgPerHp); }
        const int X = x.weight / row.hp;
        const double Lo = 0.3f, Hi = row.hi, g2 = 0.02 * row.gears;
        const double f0 = row.gears < 4 ? 0.125 * row.gears : 1;
        const float Z0 = static_cast<float>(((f0 + g2) * 0.45 + 2.3 + Hi) * x.baseSpeed);
        double h = 0;
        if (X > 38) h = 1.5 - ((1 - Lo) + (1 - Hi)) / 1.8;
        else if (X > 15) h = (X - 15) / 15.0 - 0.5 * ((1 - Lo) + (1 - Hi));
        h = std::max(0.0, h);
        const double S = static_cast<float>(
            fastPow(static_cast<float>(row.hp * 745.7 / (x.frontalArea * 0.092903 * (1.0 * 1.25))), 0.33333334f) *
            (3.6 - h));
        const double Y9 = 9 * g2 + Hi, K = ((1 - Hi) * 0.2 + (1 - Lo)) * 10;
        double Z = Z0;
        ASSERT_EQ(Z > S, row.above) << X;
        if (std::string(row.what) == "at the limit, 14 hp") {
            ASSERT_EQ(Z, S);
            EXPECT_FLOAT_EQ(x.topSpeed, 59.7118301f);
        }
        if (Z > S)
            Z = X > 37 ? K + (S + 1) : row.hp < 15 ? Y9 + (0.4 * row.hp + S) : (S + 6) + Y9;
        else if ((S + 6) + Y9 > Z)
            Z += X > 37 ? K + 1 : Y9 + 6;
        EXPECT_FLOAT_EQ(x.topSpeed, static_cast<float>(Z)) << X;
        if (std::string(row.what) == "below the limit, heavy") {
            EXPECT_GT(X, 37);
        }
        if (row.light) {
            EXPECT_LE(X, 37);
        }
    }
}

// An engine of no power (a stored row with hp 0) would divide the weight by zero: it counts
// as the heaviest case, so the top speed is the ratio term K plus 1 over a power limit of
// nothing, and the vehicle cannot reach 62 mph.
TEST_F(VehicleTest, AnEngineWithoutPowerCountsAsTheHeaviest) {
    parts.engine.hp = 0;
    const VehicleTestFigures x = vehicleTestFigures(in, parts, type, w);
    const double K = ((1 - 0.8f) * 0.2 + (1 - 0.3f)) * 10;  // 7.4
    EXPECT_NEAR(x.topSpeed, K + 1, 1e-3);
    EXPECT_TRUE(x.tooSlow);
}

// The cargo space's term is capped at 85 from 3200 on (3199 gives int(84.97) = 84); the manufacturing
// requirement is held at 100; the research skill frees (1 - skill / 100) x 5 of both requirements: skill 0 adds
// 5 to design (0) and manufacturing (15).
TEST_F(VehicleTest, CargoCapAndTheResearchSkillsFreedRequirements) {
    for (const auto& [cargo, rating] : {std::pair{3199, 84}, {3200, 85}, {4000, 85}}) {
        f.cargo = cargo;
        EXPECT_EQ(rateVehicleTest(in, parts, f, type, skills, w).cargo, rating) << cargo;
    }
    // Components asking 100 each with every slider at 1 and the full skill: 34 + 300 / 4.8 + 11 x 0.5 = 102,
    // held at 100; the design requirement has no bound.
    {
        VehicleDesignInputs all = everySliderAt(1);
        VehicleTestParts demanding = parts;
        demanding.gearbox.Manu_Req = demanding.engine.manureq = demanding.chassis.Req_Manu = 100;
        const VehicleTestRatings r = rateVehicleTest(all, demanding, f, type, skills, w);
        EXPECT_EQ(r.manuReq, 100);
        EXPECT_EQ(r.designReq, 95);
    }
    skills.SKILL_RND = 0;
    const VehicleTestRatings r = rateVehicleTest(in, parts, f, type, skills, w);
    EXPECT_EQ(r.designReq, 5);
    EXPECT_EQ(r.manuReq, 20);
}

// The power rating's towing term int(tow / 25,000 x 20) is capped at 50, from 62,500 kg on: on the
// torque's 35 and the gearbox's 6, 25,000 kg adds 20 (61), 62,499 kg 49 (90), 62,500 and 100,000 kg 50 (91).
TEST_F(VehicleTest, ThePowerRatingsTowingTermIsCappedAtFifty) {
    for (const auto& [tow, power] : {std::pair{25000, 61}, {62499, 90}, {62500, 91}, {100000, 91}}) {
        f.tow = tow;
        EXPECT_EQ(rateVehicleTest(in, parts, f, type, skills, w).power, power) << tow;
    }
}

// A braking distance of 0 counts as 1: 50 / 1 x 5 = 250 takes the performance to its top, 100.
TEST_F(VehicleTest, NoBrakingDistanceCountsAsOne) {
    f.braking = 0;
    EXPECT_EQ(rateVehicleTest(in, parts, f, type, skills, w).performance, 100);
}
