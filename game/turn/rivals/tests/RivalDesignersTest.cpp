// The rivals' designers: the figures of a chassis, an engine, a gearbox and a vehicle worked
// out by hand from fixed inputs, the choice between licensing, designing, existing and
// bought components, the slider choosers, and a whole design goal in a small world.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <tuple>

#include "base/FastPow.h"
#include "base/TextConversion.h"
#include "data/core/SavedRanges.h"
#include "data/testing/DataFixture.h"
#include "turn/rivals/AIGoalDesignCar.h"
#include "turn/rivals/AIGoalRacing.h"
#include "turn/rivals/HighPerformanceEngine.h"
#include "turn/rivals/RivalDesignFormulas.h"

using namespace rivals;

namespace {

float F(float r, int Y) { return fastPow2(r * static_cast<float>(Y)); }

AIChassisDesignInput halfChassis() {
    AIChassisDesignInput in;
    for (float* s : {&in.FD_Length, &in.FD_Width, &in.FD_Height, &in.FD_Weight, &in.FD_ENG_Width, &in.FD_ENG_Length,
                     &in.SUS_Stability, &in.SUS_Comfort, &in.SUS_Performance, &in.SUS_Braking, &in.SUS_Durability,
                     &in.DE_Performance, &in.DE_Control, &in.DE_Str, &in.DE_Depend, &in.TECH_Materials,
                     &in.TECH_Compoenents, &in.TECH_Techniques, &in.TECH_Tech})
        *s = 0.5f;
    // Parts of no weight, strength or durability: only costs, design effort and the bay matter.
    in.frame.Cost = in.front.Cost = in.rear.Cost = in.drive.Cost = 1;
    in.frame.Design = in.front.Design = in.rear.Design = in.drive.Design = 1;
    in.drive.EngineLengthMod = in.drive.EngineWidthMod = 1;
    return in;
}

// The engine sliders the engine figures are worked from.
AIEngineDesignInput workedEngineSliders() {
    AIEngineDesignInput in;
    in.slider_displace = in.slider_length = in.slider_width = 0.5f, in.slider_weight = 0.3f;
    in.slider_rpm = 0.6f, in.slider_torq = 0.7f, in.slider_eco = 0.3f;
    in.slider_designperformance = 0.8f, in.slider_designfueleco = 0.4f, in.slider_designdependability = 0.6f;
    in.slider_materials = 0.5f, in.slider_compoenents = 0.6f, in.slider_techniques = 0.7f, in.slider_tech = 0.4f;
    return in;
}

DesignContext context1950(float skill) {
    DesignContext c;
    c.year = 1950, c.Y = 51, c.difficulty = 1, c.P = 1, c.img = 1, c.k = 0.15f, c.ir = 1;
    c.Lg = 100, c.Wd = 50, c.Wg = 1000, c.skill = skill;
    return c;
}

}  // namespace

TEST(RivalChassisFigures, HandWorkedFromHalfSliders) {
    const AIChassisDesignInput in = halfChassis();
    DesignContext c = context1950(20);
    const ChassisFigures f = chassisFigures(in, c);
    EXPECT_EQ(f.lengthCM, int(0.5 * 2.3 * 100 + 145 - 100 * 0.5 / 5));  // 250
    EXPECT_EQ(f.widthCM, int(50 * 0.5 + 100 + 0.5 * 20));              // 135
    // Raw weight: (3.1 × 500) + (0.725 × 1000) + (1.75 × 66) + (1.1 × 50) + (0.1 × 200) + (0.1 × 100)
    //             − 200 × 0.5 − 125 × 0.5 − 90 × 0.5 + 40 = 2308; before 1981 over the year factor.
    EXPECT_EQ(f.weightKG, int(2308 / (2 * F(-0.005506158f, 51))));
    EXPECT_EQ(f.maxEngineLength, int(0.6 * 2.5 * 9.375 + 0.6 * 9.375 + 8));      // 27
    EXPECT_EQ(f.maxEngineWidth, int(0.6 * 12 * 2.5 + (0.5 * 1.25 + 0.1) * 13 + 8));  // 35
    const double b = 20.0 / 100 * 10;
    EXPECT_NEAR(f.comfort, (0.5 * 4.5 + (0.5 + 0.5) + 0.5 * 6 + 0.5 * 4.5 + 2.0 * 0.5) / 2.6 * 10 + b, 1e-4);
    EXPECT_NEAR(f.performance, 0.5 * (1 + 0.5 - 1 + 2 + 2.5 * 0.5 - 1 + 0.5) * 10 + b, 1e-4);
    EXPECT_NEAR(f.strength, (1 + 2.5 + 0.5 + 4 * 0.5) / 2.3 * 10 + b, 1e-4);
    EXPECT_NEAR(f.dependability, (0.25 + 1.25 + 0.5 + 0.5 + 0.5 - 0.5) * 10 + b, 1e-4);
    EXPECT_EQ(f.overall, int((f.performance + f.comfort + f.strength + f.dependability + 20) / 5));  // 26
    EXPECT_NEAR(f.designReq, (8 * 0.5 * 0.25 + 4 * 0.5 + 4 - 0.5) * 10, 1e-4);                // 65
    EXPECT_EQ(f.maxEngineers, int(65 * (51 * 0.15833 + 0.075) + 2));
    // While the year factors are frozen: int(65 x 19.23293 + 2) = 1252.
    c.frozen = true;
    EXPECT_EQ(chassisFigures(in, c).maxEngineers, 1252);
    c.frozen = false;
    EXPECT_NEAR(f.manuReq, (0.5 * 5 + 0.75) * 9.09 + 0.01, 1e-4);
    // Costs: every part costs 1 and takes design effort 1.
    const float G = F(0.021434307f, 51), H = F(0.028508902f, 51);
    const float a1 = G * 25 * (0.25f * 5.8f) * G, a2 = H * 20 * (0.25f * 5.55f) * G, a3 = G * 30 * (0.25f * 4.4f);
    const float p = (15 * H + a2 + 1 + 0.04f * a2 + 30 * G) + (15 * H + a1 + 1 + 0.04f * a1 + 30 * G) +
                    (15 * G + a3 + 1 + 0.04f * a3);
    const std::int64_t base = std::int64_t(p);
    const std::int64_t cx = std::int64_t(std::pow(0.05f * 9.5f, 4.0f) * F(0.06339824f, 51) * 450);
    EXPECT_EQ(f.unitCost, std::int64_t((cx + base) - base * 0.1f * 0.2f));
    const float N = F(0.039766192f, 51);
    const std::int64_t T = std::int64_t((std::int64_t(N * 7000 * (0.25f * 5.0f + 1 - 0.2f)) + 5000 +
                                         std::int64_t(N * 9000 * (0.25f * 5.45f)) + 2500 +
                                         std::int64_t(N * 140000 * 1.0f) + 12000 + std::int64_t(N * 9500 * 1.0f) +
                                         15000 + std::int64_t(F(0.035557628f, 51) * 100 * cx)) *
                                        F(0.045359015f, 51));
    EXPECT_EQ(f.designCost, std::int64_t(0.15 * 4.5 * T + T / 5));

    // From 1981 the weight divisor is fixed; at difficulty 2 the ratings rise, capped at 100.
    c.year = 1985, c.Y = 86, c.difficulty = 2;
    const ChassisFigures g = chassisFigures(in, c);
    EXPECT_EQ(g.weightKG, int(2308 / 1.4692629416077605));
    EXPECT_NEAR(g.comfort, f.comfort * 1.08 + 4, 1e-4);
    EXPECT_EQ(g.overall, std::min(100, int(26 * 1.08 + 4)));
}

TEST(RivalChassisFigures, LightWorldCountsOnlyTheFirstWeightTerms) {
    AIChassisDesignInput in = halfChassis();
    DesignContext c = context1950(0);
    c.Wg = 4;  // every whole-number quotient of the weight is 0
    c.year = 1990;
    EXPECT_EQ(chassisFigures(in, c).weightKG, int(std::trunc(3.1f * 2 + 0.725f * 4 + 40) / 1.4692629416077605));
}

// The width counts 20 cm per unit of length: a full length gives 25 + 100 + 20 = 145. The bay
// width at an engine-width slider of 0.52: 0.6 x 30 + (0.65 + 0.1) x 13 + 8 = 35.75. The
// manufacturing requirement with its part sliders at 1 is (6.5 + the parts' effort) x 9.09 +
// 0.01: 99.091 with an effort of 4.4, and 100.909 held at 100 with 4.6.
TEST(RivalChassisFigures, WidthBayAndManufacturingRequirementAtTheirEdges) {
    AIChassisDesignInput in = halfChassis();
    in.FD_Length = 1;
    EXPECT_EQ(chassisFigures(in, context1950(20)).widthCM, 145);
    in = halfChassis();
    in.FD_ENG_Width = 0.52f;
    EXPECT_EQ(chassisFigures(in, context1950(20)).maxEngineWidth, 35);
    for (const auto& [effort, req] : {std::pair<float, double>{4.4f, 99.091}, {4.6f, 100}}) {
        SCOPED_TRACE(effort);
        in = halfChassis();
        in.SUS_Durability = in.DE_Depend = in.TECH_Compoenents = in.TECH_Materials = in.TECH_Tech = 1;
        in.TECH_Techniques = 1;
        in.frame.Manu = effort - 3, in.drive.Manu = 1, in.front.Manu = 1, in.rear.Manu = 1;
        EXPECT_NEAR(chassisFigures(in, context1950(20)).manuReq, req, 1e-3);
    }
}

// Parts of different values, half sliders: comfort (1.8 x 4.5 + 1.5 + 0.8 x 6 + 1.5 x 4.5 +
// 1) / 2.6 x 10 = 85.192308, performance 0.5 x 6.95 x 10 = 34.75, strength (3.6 / 6 + 1.2 x
// 0.25 + 1 + 2.5 + 4 + 0.5 + 2) / 2.3 x 10 = 47.391304, dependability 6.4 x 10 = 64, each
// plus the skill bonus sk / 10 and capped at 100; the overall the mean of the four and sk,
// truncated. Design requirement 3.7 x 10 = 37; manufacturing 5.05 x 9.09 + 0.01 = 45.9145.
// The skills put each rating just below and just above 100 in turn.
TEST(RivalChassisFigures, PartValuesCountAndEachRatingStopsAtOneHundred) {
    AIChassisDesignInput in = halfChassis();
    in.frame.Frame_STR = 0.5f, in.frame.Durability = 1.2f, in.frame.Weight = 0.8f, in.frame.Frame_Performance = 0.6f;
    in.frame.Design = 0.3f, in.frame.Manu = 0.4f;
    in.front.Suspension_Steering = 0.7f, in.front.Suspension_Braking = 0.9f, in.front.Suspension_Comfort = 0.2f;
    in.front.Suspension_Performance = 0.5f, in.front.Durability = 0.7f, in.front.Manu = 0.2f, in.front.Design = 0.1f;
    in.rear.Suspension_Steering = 0.3f, in.rear.Suspension_Braking = 0.4f, in.rear.Suspension_Comfort = 0.1f;
    in.rear.Suspension_Performance = 0.2f, in.rear.Durability = 0.8f, in.rear.Manu = 0.3f, in.rear.Design = 0.2f;
    in.drive.Durability = 0.9f, in.drive.Weight = 0.4f, in.drive.Drivetrain_RideSteering = 0.5f;
    in.drive.Drivetrain_CarPerformance = 0.7f, in.drive.Design = 0.6f, in.drive.Manu = 0.5f;
    struct Row {
        float skill;
        double comfort, performance, strength, dependability;
        int overall;
    } rows[] = {
        {20, 87.192308, 36.75, 49.391304, 66, 51},       // (259.333612 + 0) / 5
        {148, 99.992308, 49.55, 62.191304, 78.8, 87},    // comfort just below 100
        {149, 100, 49.65, 62.291304, 78.9, 87},          // and just above: 100
        {359, 100, 70.65, 83.291304, 99.9, 142},         // dependability just below
        {361, 100, 70.85, 83.491304, 100, 143},          // and above
        {526, 100, 87.35, 99.991304, 100, 182},          // strength just below
        {527, 100, 87.45, 100, 100, 182},                // and above
        {652, 100, 99.95, 100, 100, 210},                // performance just below
        {653, 100, 100, 100, 100, 210},                  // and above
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.skill);
        const ChassisFigures f = chassisFigures(in, context1950(r.skill));
        EXPECT_NEAR(f.comfort, r.comfort, 1e-4);
        EXPECT_NEAR(f.performance, r.performance, 1e-4);
        EXPECT_NEAR(f.strength, r.strength, 1e-4);
        EXPECT_NEAR(f.dependability, r.dependability, 1e-4);
        EXPECT_EQ(f.overall, r.overall);
        EXPECT_NEAR(f.designReq, 37, 1e-4);
        EXPECT_NEAR(f.manuReq, 45.9145, 1e-4);
    }
    // At difficulty 2 each rating becomes x x 1.08 + 4 and the overall int(O x 1.08 + 4), each
    // held at 100: comfort 88.792308 (skill 36) and 88.892308 (37) either side of 88.89, the
    // overall 88 (skill 152), 89 (153, just 100) and 90 (157, 101.2 held).
    const Row hard[] = {
        {36, 99.895692, 45.418, 59.070608, 77.008, 64},  // overall 56
        {37, 100, 45.526, 59.178608, 77.116, 64},        // comfort 100.003692 held
        {152, 100, 57.946, 71.598608, 89.536, 99},       // overall 88 -> 99.04
        {153, 100, 58.054, 71.706608, 89.644, 100},      // overall 89 -> 100.12
        {157, 100, 58.486, 72.138608, 90.076, 100},      // overall 90 -> 101.2 held
    };
    for (const Row& r : hard) {
        SCOPED_TRACE(r.skill);
        DesignContext c = context1950(r.skill);
        c.difficulty = 2;
        const ChassisFigures f = chassisFigures(in, c);
        EXPECT_NEAR(f.comfort, r.comfort, 1e-4);
        EXPECT_NEAR(f.performance, r.performance, 1e-4);
        EXPECT_NEAR(f.strength, r.strength, 1e-4);
        EXPECT_NEAR(f.dependability, r.dependability, 1e-4);
        EXPECT_EQ(f.overall, r.overall);
    }
}

TEST(RivalGearboxFigures, HandWorkedFourSpeed) {
    AIGearboxDesignInput in;
    in.Tech_Material = in.Tech_Parts = in.Tech_Techniques = in.Tech_Tech = 0.5f;
    in.de_performance = in.de_fuel = in.de_depend = in.de_comfort = 0.5f;
    in.LoRatio = in.HiRatio = in.TorqueInputRatio = 0.5f;
    in.Gears = 4, in.Reverse = 1, in.Overdrive = 0, in.Limited = 0, in.Transaxle = 0;
    in.GB_Complexity = 0.5f, in.GB_Weight = 0.5f, in.GB_Comfort = in.GB_Fuel = in.GB_Performance = 0.5f;
    in.GB_Smoothness = 0.5f, in.GB_Costs = 1;
    const DesignContext c = context1950(10);
    const GearboxFigures f = gearboxFigures(in, c);
    const float K = F(0.032037497f, 51);
    const float aw = K * 75 * 0.5f + 40 + K * 35 * 0.5f + 0.5f * (K * 15) + K * 2.5f + K * 2.5f + K * 2.5f;
    EXPECT_EQ(f.maxTorque, int(int(aw) + 10 / 5.0f));
    EXPECT_EQ(f.power, std::min(100, int(f.maxTorque / (K * 150 + 80 + K * 90) * 100)));
    const int G = 5;  // gears + reverse
    EXPECT_EQ(f.manuReq, int(G / 6.0 * 10 + 10 + 7.5 + 3.5 + 6.5 + 1.5 * 0.33 * 5 + 2 * 0.25 * 5 + 1.5 * 0.33 * 10));
    EXPECT_EQ(f.designReq, int(G * 1.67 * 9 + 3.5 + 1.5 + 6 + 1.5 + 1 + 1.5 + 5.5 + 7 + 7.5 + 7.5));
    // Engineers: int((51 x 0.14833 + 0.075) x 117 + 2) = 895; frozen int(117 x 18.022932 + 2) = 2110.
    EXPECT_EQ(f.maxEngineers, 895);
    DesignContext frozen = c;
    frozen.frozen = true;
    EXPECT_EQ(gearboxFigures(in, frozen).maxEngineers, 2110);
    EXPECT_EQ(f.performance, int(int(6.5 + 5 + 8 + 3.5 + 3 + 3.5 + 3 + 7.5 + 5) + 1.0));
    EXPECT_EQ(f.reliability, int(int(5 + (10 + 7.5 - G + 5 + 5 + 5 + 2.5 + 2.5) + 5 + 5 + 5) + 1.0));
    EXPECT_EQ(f.comfort, int(int(10 + 20 + 10 + 10) + 1.0));
    EXPECT_EQ(f.fuel, int(int(7.5 + 7.5 + 6.5 + 5 + 2.5 + 0 + 8 + 2.5 + 3 + 3) + 1.0));
    EXPECT_EQ(f.overall, std::min(100, int((f.reliability + f.comfort + f.performance + f.fuel + f.power + 10) / 6.0)));
    EXPECT_EQ(f.weight, int(G * 20 + 20 + 12.5 + 25 - 25 + 75 + 0.51 * 30));
    // Unit and design cost: x = 4.25 / 9, cx = trunc(x^4 x F(0.05648899) x 500); m from the squared
    // sliders, the gears and the options; the skill 10 takes a tenth of a tenth of u0 off.
    const float fc = F(0.028508902f, 51), fe = F(0.014325619f, 51), fd = F(0.011472702f, 51), fa = F(0.021434307f, 51),
                H = F(0.02426815f, 51), I = F(0.02001524f, 51);
    const std::int64_t cx = std::int64_t(std::pow(4.25f / 9, 4.0f) * (F(0.05648899f, 51) * 500));
    auto costs = [&](int od, int tx, int ls) {
        const float m = (fc * 40 * G + fe * 20 + fd * 60 * 0.5f + fd * 15 * od + fd * 65 * tx + fd * 55 * ls +
                         fc * 20 * 0.25f + fc * 25 * 0.25f + 0.25f * (fc * 20) + fc * 45 * 0.25f + fc * 80 * 1 +
                         fa * 30 * 0.25f + fc * 40 * (0.25f + 0.5f) + 0.75f * (fa * 55) * fe) *
                        0.476f;
        const std::uint32_t u0 = std::uint32_t(std::int64_t(m));
        const float h =
            (H * 250 * G + H * 6000 + H * 5000 * 0.5f + F(0.03836453f, 51) * 100 * cx + I * 2000 * 0.25f +
             I * 2000 * tx + H * 2000 * od + F(0.02709651f, 51) * 2500 * ls + I * 2500 * 0.75f + I * 2500 * 0.25f +
             I * 3500 * 0.25f + I * 4000 * 0.25f + I * 8000 * 0.25f + I * 2200 * 0.25f + I * 2200 * 0.25f) *
            I;
        const std::int64_t j = std::int64_t(h * 4);
        return std::pair<std::int64_t, std::int64_t>(std::int64_t(cx + u0 - 10 / 100.0f * (u0 / 10)),
                                                     std::int64_t(static_cast<double>(0.15f) * 4.5 * j + j / 5));
    };
    EXPECT_EQ(std::make_pair(std::int64_t(f.unitCost), std::int64_t(f.designCost)), costs(0, 0, 0));

    // With overdrive, limited slip and transaxle: manufacturing 45.76 + 15 = 60, design 117.65 + 6 =
    // 123, performance 45 + 6 + 1 = 52, reliability 32.5 + 5 + 1 = 38 (the terms of absent options go),
    // comfort 50 + 10 + 1 = 61, fuel 45.5 + 6 + 1 = 52, weight 217.8 + 30 - 20 = 232.
    AIGearboxDesignInput full = in;
    full.Overdrive = full.Limited = full.Transaxle = 1;
    const GearboxFigures o = gearboxFigures(full, c);
    EXPECT_EQ(std::vector<int>({o.manuReq, o.designReq, o.performance, o.reliability, o.comfort, o.fuel, o.weight}),
              std::vector<int>({60, 123, 52, 38, 61, 52, 232}));
    EXPECT_EQ(o.overall, std::min(100, int((38 + 61 + 52 + 52 + o.power + 10) / 6.0)));
    EXPECT_EQ(o.maxTorque, f.maxTorque);
    EXPECT_EQ(std::make_pair(std::int64_t(o.unitCost), std::int64_t(o.designCost)), costs(1, 1, 1));
    // Materials 0.6 add 0.3 to the design requirement: 123.95.
    full.Tech_Material = 0.6f;
    EXPECT_EQ(gearboxFigures(full, c).designReq, 123);

    // At difficulty 2 the maximum torque is x 1.05, and performance, reliability, comfort and the
    // overall become int(x x 1.08 + 4): 46 -> 53, 53 -> 61, 51 -> 59; fuel (46) stays.
    DesignContext hard = c;
    hard.difficulty = 2;
    const GearboxFigures h = gearboxFigures(in, hard);
    EXPECT_EQ(h.maxTorque, int(f.maxTorque * 1.05));
    EXPECT_EQ(std::vector<int>({h.performance, h.reliability, h.comfort, h.fuel}), std::vector<int>({53, 61, 59, 46}));
    EXPECT_EQ(h.overall, int(int((53 + 51 + 46 + 46 + h.power + 10) / 6.0) * 1.08 + 4));
    // The design cost follows the number of gears.
    AIGearboxDesignInput one = in;
    one.Gears = 1;
    EXPECT_LT(gearboxFigures(one, c).designCost, f.designCost / 3);

    // Whole results: capacity, power, manufacturing and design requirements, performance,
    // reliability, comfort, fuel, overall and weight.
    // Parts at 1 count twice more in the capacity, K x 75 + 40 = 272.76 (and + 2 for the skill:
    // 274, power 274 / 824.84 = 33.2), 0.33 x 10 more in manufacturing (47.41), 2 x 0.5 more in
    // design (118.65), 7 x 0.5 in performance (48.5 + 1), 10 x 0.5 in reliability (57.5 + 1), 5 x 0.5
    // in fuel (48 + 1); comfort 51 and weight 222.8 do not count them; overall 250 / 6.
    // A skill of 3000 adds 600 to the capacity: int(257.246) + 600 = 857 over the power's scale
    // K x 240 + 80 = 824.84 (K = 3.1035) is 103.9, held at 100. Its tenth, 300, takes each rating
    // past 100, and the overall (500 + 3000) / 6 too: every one is held at 100.
    struct Whole {
        const char* what;
        float parts, skill;
        std::vector<int> figures;
    } wholes[] = {
        {"parts at 1", 1, 10, {274, 33, 47, 118, 49, 58, 51, 49, 41, 222}},
        {"a skill of 3000", 0.5f, 3000, {857, 100, 45, 117, 100, 100, 100, 100, 100, 222}},
    };
    for (const Whole& r : wholes) {
        SCOPED_TRACE(r.what);
        AIGearboxDesignInput w = in;
        w.Tech_Parts = r.parts;
        const GearboxFigures g = gearboxFigures(w, context1950(r.skill));
        EXPECT_EQ(std::vector<int>({g.maxTorque, g.power, g.manuReq, g.designReq, g.performance, g.reliability,
                                    g.comfort, g.fuel, g.overall, g.weight}),
                  r.figures);
    }
}

TEST(RivalEngineFigures, GeometryShrinkAndRejections) {
    AIEngineDesignInput in;
    in.slider_displace = 0.5f, in.slider_length = 0.5f, in.slider_width = 0.5f, in.slider_weight = 0.5f;
    in.slider_rpm = in.slider_torq = in.slider_eco = 0.5f;
    in.slider_designperformance = in.slider_designfueleco = in.slider_designdependability = 0.5f;
    in.slider_materials = in.slider_compoenents = in.slider_techniques = in.slider_tech = 0.5f;
    in.layout.Engine_Length = 1, in.layout.Engine_Width = 1, in.layout.CylinderLengthArrangment = 2;
    in.layout.DisplacementUseage = 1;
    in.cyl.Cyl_NumberOf = 4, in.cyl.Cyl_Power = 1;
    in.fuel.Fuel_RPM = 1, in.fuel.Fuel_Power = 1, in.fuel.Fuel_Fuel = 10;
    in.indu.Indu_Fuel = 1;
    in.valve.Valve_Power = 1, in.valve.Valve_RPM = 1, in.valve.Valve_Size = 0.5f;
    CarTypeRecord type;
    type.WealthIndex = 7;
    DesignContext c = context1950(30);

    // Two banks: q = 2 / 2; at(0.5) = (1 / 2.2 × 109 + 80) × 0.5 + 54.
    const float at = (1.0f / 2.2f * 109 + 80) * 0.5f + 54;
    const EngineFigures big = engineFigures(in, type, 1000, 1000, false, c);
    ASSERT_TRUE(big.made);
    EXPECT_FLOAT_EQ(big.bore, 1.0f * at);
    EXPECT_FLOAT_EQ(big.stroke, 2 * 0.5f * at);
    const int v = int((at / 10) * (at / 10) * 0.7854f * (at / 10) * 4);
    EXPECT_EQ(big.v, v);
    const int h = int((0.5 * 2 * v / 324.3 + 4) * 1 + 4 * 0.5 * at / 130 + (0.5 * 2 * 4 + at / 130 * 5 + 1.0));
    EXPECT_EQ(big.length, int(h * 0.16f * 0.5f + h));
    const int w0 = int((v / 359.3f + 6) * 1 + (at / 115 * 6 + 0.5f * 5));
    EXPECT_EQ(big.width, int(w0 * 0.16f * 0.5f + w0));
    EXPECT_EQ(big.hp, big.rpm * big.torque / 5252);
    EXPECT_FLOAT_EQ(big.sl, 0.5f);

    // A bay one shorter than the engine: one shrink step (x × 0.95, sl × 0.95) that adds the valve term.
    const EngineFigures fit = engineFigures(in, type, big.length - 1, 1000, false, c);
    ASSERT_TRUE(fit.made);
    EXPECT_FLOAT_EQ(fit.sl, 0.5f * 0.95f);
    const float at2 = (2 * 0.475f / 2.2f * 109 + 80) * 0.475f + 54;
    EXPECT_EQ(fit.v, int((at2 / 10) * (at2 / 10) * 0.7854f * (at2 / 10) * 4 + 1.0f));
    EXPECT_LE(fit.length, big.length - 1);
    // A layout that does not use the displacement shrinks x by 0.65 a step (sl still by 0.95).
    AIEngineDesignInput fixedBore = in;
    fixedBore.layout.DisplacementUseage = 0;
    const EngineFigures coarse = engineFigures(fixedBore, type, big.length - 1, 1000, false, c);
    ASSERT_TRUE(coarse.made) << coarse.why;
    EXPECT_FLOAT_EQ(coarse.sl, 0.5f * 0.95f);
    const float at65 = (2 * 0.325f / 2.2f * 109 + 80) * 0.325f + 54;
    EXPECT_FLOAT_EQ(coarse.bore, at65);
    EXPECT_EQ(coarse.v, int((at65 / 10) * (at65 / 10) * 0.7854f * (at65 / 10) * 4 + 1.0f));
    // A bay one narrower: each step shrinks x and sw by 0.95, the width then counting the four
    // cylinders and the displacement no valve term, so three steps are needed.
    auto widthAfter = [&](int k) {
        float x = 0.5f, sw = 0.5f;
        for (int i = 0; i < k; ++i) x *= 0.95f, sw *= 0.95f;
        const float a = (2 * x / 2.2f * 109 + 80) * x + 54;
        const int vk = int((a / 10) * (a / 10) * 0.7854f * (a / 10) * 4);
        const int wk = int(a / 115 * 6 + 4 + 0.5f * 5 + (vk / 359.3f + 6) * 1);
        return int(wk * 0.16f * sw + wk);
    };
    ASSERT_GT(widthAfter(2), big.width - 1);
    ASSERT_LE(widthAfter(3), big.width - 1);
    const EngineFigures narrow = engineFigures(in, type, 1000, big.width - 1, false, c);
    ASSERT_TRUE(narrow.made);
    EXPECT_EQ(std::vector<float>({narrow.sl, narrow.sw}), std::vector<float>({0.5f, 0.5f * 0.95f * 0.95f * 0.95f}));
    EXPECT_EQ(narrow.width, widthAfter(3));
    // Fifteen length steps are the most: the length after each step k, x and sl x 0.95^k; a bay of
    // the fifteenth length is met on the last step, one shorter is not.
    auto lengthAfter = [&](int k) {
        float x = 0.5f, sl = 0.5f;
        for (int i = 0; i < k; ++i) x *= 0.95f, sl *= 0.95f;
        const float a = (2 * x / 2.2f * 109 + 80) * x + 54;
        const int vk = int((a / 10) * (a / 10) * 0.7854f * (a / 10) * 4 + 1.0f);
        const int hk = int((0.5 * 2 * vk / 324.3 + 4) * 1 + 4 * 0.5 * a / 130 + (0.5 * 2 * 4 + a / 130 * 5 + 1.0f));
        return int(hk * 0.16f * sl + hk);
    };
    ASSERT_LT(lengthAfter(15), lengthAfter(14));
    const EngineFigures last = engineFigures(in, type, lengthAfter(15), 1000, false, c);
    ASSERT_TRUE(last.made) << last.why;
    EXPECT_FLOAT_EQ(last.sl, 0.5f * std::pow(0.95f, 15));
    EXPECT_EQ(last.length, lengthAfter(15));
    EXPECT_STREQ(engineFigures(in, type, lengthAfter(15) - 1, 1000, false, c).why, "length");
    // Fifteen width steps likewise.
    ASSERT_LT(widthAfter(15), widthAfter(14));
    const EngineFigures slim = engineFigures(in, type, 1000, widthAfter(15), false, c);
    ASSERT_TRUE(slim.made) << slim.why;
    EXPECT_FLOAT_EQ(slim.sw, 0.5f * std::pow(0.95f, 15));
    EXPECT_EQ(slim.width, widthAfter(15));
    EXPECT_STREQ(engineFigures(in, type, 1000, widthAfter(15) - 1, false, c).why, "width");

    // An inline layout counted backwards: length from the bore alone.
    AIEngineDesignInput inl = in;
    inl.layout.CylinderLengthArrangment = -1;
    const EngineFigures back = engineFigures(inl, type, 1000, 1000, false, c);
    ASSERT_TRUE(back.made);
    EXPECT_EQ(back.length, int(int(back.bore * 2 * 0.039f + 3 + 0.5f * 5) * 1));
    // One bank: the bore is as / 2 x at(0.5), as with two, and the length its own rule, x 1.25.
    AIEngineDesignInput one = in;
    one.layout.CylinderLengthArrangment = 1;
    const EngineFigures single = engineFigures(one, type, 1000, 1000, false, c);
    ASSERT_TRUE(single.made) << single.why;
    EXPECT_FLOAT_EQ(single.bore, at);
    EXPECT_EQ(single.v, v);
    const int h1 = int((v / 324.3f + 3) * 1 + at / 130 * 4 + (at / 130 * 5 + 4 + 1.0f));
    EXPECT_EQ(single.length, int(int(h1 * 0.16f * 0.5f + h1) * 1.25));
    // Two such rows: the length twice that, the width half of the one-row width.
    inl.layout.CylinderLengthArrangment = -2;
    const EngineFigures twice = engineFigures(inl, type, 1000, 1000, false, c);
    ASSERT_TRUE(twice.made) << twice.why;
    EXPECT_EQ(twice.length, int(int(twice.bore * 2 * 0.039f + 3 + 0.5f * 5) * 2));
    const int wt2 = int((twice.v / 359.3f + 6) * 1 + (twice.bore / 115 * 6 + 0.5f * 5));
    EXPECT_EQ(twice.width, int(int(wt2 * 0.16f * 0.5f + wt2) * 0.5));

    // No bay can hold it in 15 steps; a weak engine is refused, except with predesigned sliders.
    EXPECT_FALSE(engineFigures(in, type, 1, 1000, false, c).made);
    CarTypeRecord demanding;
    demanding.WealthIndex = 7;
    demanding.Rating_Performance = 100000;
    EXPECT_STREQ(engineFigures(in, demanding, 1000, 1000, false, c).why, "weak");
    EXPECT_TRUE(engineFigures(in, demanding, 1000, 1000, true, c).made);
    // The bar is performance x 3 + 1 + wealth div 3 + (year - 1900) div 5 = 3p + 13 here: the 40 hp
    // engine is weak at p = 9 (a bar of 40) and made at p = 8.75 (39.25).
    ASSERT_EQ(big.hp, 40);
    for (const auto& [p, weak] : {std::pair<float, bool>{9, true}, {8.75f, false}}) {
        SCOPED_TRACE(p);
        CarTypeRecord bar;
        bar.WealthIndex = 7, bar.Rating_Performance = p;
        const EngineFigures e = engineFigures(in, bar, 1000, 1000, false, c);
        EXPECT_EQ(e.made, !weak);
        if (weak) { EXPECT_STREQ(e.why, "weak"); }
    }
    // A cheap type (WealthIndex 0) has a cost ceiling of 0: every engine is too dear.
    CarTypeRecord cheap;
    EXPECT_STREQ(engineFigures(in, cheap, 1000, 1000, true, c).why, "dear");
    // The ceiling by wealth: 10,000,000 at 7; from 6, trunc(F(0.049547434) x 2500) = 14,408; below,
    // trunc(F(0.032037497) x 400 x W) = 6,207 at 5 (and would be 7,448 at 6). With a layout and
    // cylinders of cost 20 the engine's unit cost is 8,425, with 40 it is 18,248.
    const struct {
        float partCost;
        int wealth;
        bool made;
    } ceilings[] = {{20, 7, true}, {20, 6, true}, {20, 5, false}, {40, 7, true}, {40, 6, false}};
    for (const auto& r : ceilings) {
        SCOPED_TRACE(std::to_string(r.partCost) + " " + std::to_string(r.wealth));
        AIEngineDesignInput dear = in;
        dear.layout.Cost = dear.cyl.Cyl_Cost = r.partCost;
        CarTypeRecord t;
        t.WealthIndex = r.wealth;
        const EngineFigures e = engineFigures(dear, t, 1000, 1000, true, c);
        EXPECT_EQ(e.made, r.made);
        if (!r.made) { EXPECT_STREQ(e.why, "dear"); }
        CarTypeRecord top;
        top.WealthIndex = 7;
        EXPECT_EQ(engineFigures(dear, top, 1000, 1000, true, c).unitCost, r.partCost == 20 ? 8425 : 18248);
    }
    // At 7 the ceiling itself is allowed and one more is too dear. With no interest the parts
    // drop out of u0 = trunc((0 + 50) x P x img) = 50 x 200,000 = 10,000,000; without skill the
    // unit cost is z + u0. Displacement 0.5, length, width and weight sliders at 1, the rest 0
    // but the rpm slider: bo = 1 / 13, z = trunc(bo^4 x F(0.05648899) x 475) = trunc(0.1225) = 0;
    // an rpm slider of 0.82 makes bo = 1.82 / 13 = 0.14 and z = trunc(0.00038416 x 7.366 x 475)
    // = trunc(1.344) = 1.
    for (const auto& [rpmSlider, unitCost, made] :
         {std::tuple<float, std::int64_t, bool>{0, 10000000, true}, {0.82f, 10000001, false}}) {
        SCOPED_TRACE(unitCost);
        AIEngineDesignInput edge = in;
        for (float* s : {&edge.slider_rpm, &edge.slider_torq, &edge.slider_eco, &edge.slider_designperformance,
                         &edge.slider_designfueleco, &edge.slider_designdependability, &edge.slider_materials,
                         &edge.slider_compoenents, &edge.slider_techniques, &edge.slider_tech})
            *s = 0;
        edge.slider_length = edge.slider_width = edge.slider_weight = 1;
        edge.slider_rpm = rpmSlider;
        DesignContext rich = context1950(0);
        rich.ir = 0, rich.P = 200000;
        CarTypeRecord top;
        top.WealthIndex = 7;
        const EngineFigures e = engineFigures(edge, top, 1000, 1000, true, rich);
        EXPECT_EQ(e.made, made);
        if (made) {
            EXPECT_EQ(e.unitCost, unitCost);
        } else {
            EXPECT_STREQ(e.why, "dear");
        }
    }
}

// After 1979 the rpm polynomial counts the years past 80 at a fifth: y = (Y - 80) div 5 + 80. Worked by hand:
// y = 80: 40960000 div 237600 + 105200 div 66 + 2732800 div 792 - 9728000 div 5940 + 620
//       = 172 + 1593 + 3450 - 1637 + 620 = 4198;
// y = 81: 181 + 1613 + 3537 - 1699 + 620 = 4252. 1979 (Y 80) and 1980 (Y 81 -> 80), 1983 (Y 84 -> 80) and
// 1984 (Y 85 -> 81).
TEST(RivalEngineFigures, TheRpmPolynomialSlowsAfter1979) {
    AIEngineDesignInput in = workedEngineSliders();
    auto& L = in.layout;
    L.Engine_Length = 1, L.Engine_Width = 1, L.DisplacementUseage = 1, L.CylinderLengthArrangment = 2;
    L.Engine_LayoutPower = 1.1f;
    in.cyl.Cyl_NumberOf = 4, in.cyl.Cyl_Power = 1;
    in.fuel.Fuel_RPM = 1, in.fuel.Fuel_Power = 1.2f, in.fuel.Fuel_Fuel = 10;
    in.indu.Indu_Fuel = 1, in.indu.Indu_Power = 0.3f;
    in.valve.Valve_Power = 1, in.valve.Valve_RPM = 1, in.valve.Valve_Size = 0.5f;
    CarTypeRecord type;
    type.WealthIndex = 7;
    const struct {
        int year;
        long long poly;
    } rows[] = {{1979, 4198}, {1980, 4198}, {1983, 4198}, {1984, 4252}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.year);
        DesignContext c = context1950(30);
        c.year = row.year, c.Y = row.year - 1899;
        const EngineFigures e = engineFigures(in, type, 1000, 1000, false, c);
        ASSERT_TRUE(e.made) << e.why;
        const float swt = 0.3f, srpm = 0.6f, seco = 0.3f, dp = 0.8f, df = 0.4f, sm = 0.5f, sc = 0.6f, sth = 0.4f;
        const float at = (1.0f / 2.2f * 109 + 80) * 0.5f + 54, stroke = 2 * 0.5f * at;
        const float E = F(0.014325619f, c.Y), F71 = F(0.007175207f, c.Y);
        const double sum = static_cast<double>(row.poly) + E * 265.0 * dp +
                           srpm * 5.5 * (F(0.015034199f, c.Y) * 465.0) - E * 10.0 * 0.3f + F71 * 55.0 * (1 - swt) -
                           F71 * 30.0 * (seco + df) + (sc + sm + sth) * 25.0 * E;
        const int h = int(sum);
        const float r0 = 100 * fastPow(1, 3) + 215.90909f;
        EXPECT_EQ(e.rpm, int(h - stroke / (r0 * 0.7f) * (h * 0.67f)));
    }
}

// The engine's output figures from fixed parts and sliders, each from its rule: torque from the
// power sum p and the bore and stroke, scaled by the 2050 factor; rpm from the 1950 polynomial
// (y = 51: 28 + 1016 + 1402 - 424 + 620 = 2642) and the stroke; hp = rpm x torque div 5252;
// the weight from the parts' weights and the engine's size (scaled by na / 2.9 above two banks);
// economy from e0 over the displacement; the five ratings. At difficulty 2 torque x 1.1 and
// economy x 1.05, reliability, smoothness and overall x 1.08 + 4.
TEST(RivalEngineFigures, TorqueRpmWeightEconomyAndRatingsFollowTheirRules) {
    AIEngineDesignInput in = workedEngineSliders();
    auto& L = in.layout;
    L.Engine_Length = 1, L.Engine_Width = 1, L.DisplacementUseage = 1, L.Engine_LayoutPower = 1.1f, L.Weight = 3;
    L.Engine_LayoutFuel = 1.1f, L.Engine_Reliability = 1.05f, L.Engine_LayoutSmooth = 0.55f;
    auto& C = in.cyl;
    C.Cyl_NumberOf = 4, C.Cyl_Power = 1, C.Cyl_Weight = 0.8f, C.CylFuel = 1.3f, C.CylReliability = 1.2f;
    C.Cyl_Smooth = 0.4f;
    auto& F_ = in.fuel;
    F_.Fuel_RPM = 1, F_.Fuel_Power = 1.2f, F_.Fuel_Fuel = 10, F_.Fuel_Weight = 0.5f, F_.Fuel_Reliability = 0.9f;
    F_.Fuel_Smooth = 0.6f;
    auto& I = in.indu;
    I.Indu_Fuel = 1, I.Indu_Power = 0.3f, I.Indu_Weight = 0.4f, I.Indu_Reliability = 0.2f;
    auto& V = in.valve;
    V.Valve_Power = 1, V.Valve_RPM = 1, V.Valve_Size = 0.5f, V.Valve_Weight = 0.6f, V.Valve_Fuel = 0.7f;
    V.Valve_Reliability = 0.8f, V.Valve_Smooth = 0.5f;
    CarTypeRecord type;
    type.WealthIndex = 7;
    // While the year factors are frozen the torque's year term counts 29 years to 2050 instead of 100,
    // and the rpm's sum takes srpm x 7 and 4,827 in place of srpm x 5.5 and the year polynomial.
    struct Row {
        int banks, difficulty;
        bool frozen = false;
    };
    for (const Row& r : {Row{2, 1}, Row{3, 1}, Row{2, 2}, Row{2, 1, true}, Row{3, 1, true}}) {
        SCOPED_TRACE(std::to_string(r.banks) + " banks, difficulty " + std::to_string(r.difficulty) +
                     (r.frozen ? ", frozen" : ""));
        in.layout.CylinderLengthArrangment = r.banks;
        DesignContext c = context1950(30);
        c.difficulty = r.difficulty;
        c.frozen = r.frozen;
        const EngineFigures e = engineFigures(in, type, 1000, 1000, false, c);
        ASSERT_TRUE(e.made) << e.why;
        const float sd = 0.5f, sl = 0.5f, sw = 0.5f, swt = 0.3f, srpm = 0.6f, stq = 0.7f, seco = 0.3f, dp = 0.8f,
                    df = 0.4f, dd = 0.6f, sm = 0.5f, sc = 0.6f, stn = 0.7f, sth = 0.4f, ek = 30;
        const int nc = 4, na = r.banks;
        const float as = 2, q = as / na;
        const float at = (1.0f / 2.2f * 109 + 80) * 0.5f + 54;
        const float bore = q * at, stroke = as * 0.5f * at;
        EXPECT_FLOAT_EQ(e.bore, bore);
        const int v = int((bore / 10) * (bore / 10) * 0.7854f * (stroke / 10) * nc);
        ASSERT_EQ(e.v, v);
        const float E = F(0.014325619f, 51), F57 = F(0.0057423115f, 51), F71 = F(0.007175207f, 51);
        const double p = (1 * 13.0 + 1.1f * 5.0 + 1.2f * 24.0 + 0.3f * 100.0 + F57 * 5.0 * dp +
                          (stn + sm + sc + sth) * 8.0) *
                             F(0.0034518242f, 51) +
                         (stq - 0.4) * 1.5 * 25 * E + as * 4.0 * F71 - (seco + df) * 14.0 * F57 + (ek / 20.0 + 10);
        const double k = nc * stroke * 0.93 * bore * 0.9 / 37000;
        const int t0 = int(int(int(p) * k + 5) * fastPow2(-0.0058008432f * (r.frozen ? 29 : 100)));
        const int torque = r.difficulty == 2 ? int(t0 * 1.1) : t0;
        EXPECT_EQ(e.torque, torque);
        const double sum = 2642 + E * 265.0 * dp + srpm * 5.5 * (F(0.015034199f, 51) * 465.0) - E * 10.0 * 0.3f +
                           F71 * 55.0 * (1 - swt) - F71 * 30.0 * (seco + df) + (sc + sm + sth) * 25.0 * E;
        const float frozenSum = srpm * 7 * (F(0.015034199f, 51) * 465) + (E * 265 * dp + 4827) - E * 10 * 0.3f +
                                F71 * 55 * (1 - swt) - F71 * 30 * (seco + df) + sc * 25 * E + sm * 25 * E + sth * 25 * E;
        const int h = r.frozen ? int(frozenSum) : int(sum);
        const float r0 = 100 * fastPow(1, 3) + 215.90909f;
        const int rpm = int(h - stroke / (r0 * 0.7f) * (h * 0.67f));
        EXPECT_EQ(e.rpm, rpm);
        EXPECT_EQ(e.hp, rpm * torque / 5252);
        const float wc = 3 + 0.6f + 0.5f + 0.4f + 0.8f;
        const int len = e.length, wid = e.width;
        int weight = int(((wc * 15 / 5 + 15) * (swt + 0.1f) + (((sw + sl) * 0.5f + 0.05f) * 42 + 40) - sm * 15 +
                          0.4f * 5 + (sw + sl) * 8) *
                             ((len * 1.78f * wid) / 800) +
                         (len * 1.95f * wid) / 80 + (wc / 5 * 55 + 30 + stroke / 80 * 100) + (0.8f * 5 + 5) * nc);
        if (na > 2) weight = int(na / 2.9 * weight);
        EXPECT_EQ(e.weight, weight);
        const float F33 = F(0.003301382f, 51);
        const float e0 = ((seco + 0.1f) * (F33 * 55) + 95 + F33 * 40 * df + F33 * 12 * 10 + F33 * 7 * sth -
                          (srpm + stq + dp) * (F(0.0073173046f, 51) * 15) - sd * 20 + 0.7f * 10 + 1.3f * 6 + 1.1f * 6) +
                         ek / 50;
        float mpg = e0 / (v / 350.0f + 1.5f) + 5;
        if (r.difficulty == 2) mpg *= 1.05f;
        EXPECT_FLOAT_EQ(e.mpg, mpg);
        const double g = torque / (F(0.010044098f, 51) * 100.0 * nc / 2.2) * 50;
        const double Pw = std::min(100.0, torque / 2000.0 * 50 + std::min(g, 50.0));
        const double Fe = mpg / 120.0 * 100;
        double Rl = ((1 - dp) * 3.0 + dd * 6.0 + (1 - rpm / 10000.0) * 5 + (2 - stq) + (3 - srpm) + sc * 3.0 + sm * 2.0 +
                     (1 - sth) + stn + 1.2f + 0.9f + (1 - 0.2f) + 1.05f + 0.8f * 2.0 + (1 - stroke / 150.0) * 8) /
                        4.5 * 10 +
                    ek / 10.0;
        double Sm = (5 - 16 * 0.1 + 0.4f * 2.0 + 0.6f * 2.0 + 0.55f * 2.0 + sc * 3.0 + sth * 2.0 + stn * 3.0 +
                     0.5f * 2.0 + ek / 25.0) *
                    0.4 * 10;
        ASSERT_LT(Rl, 100.0);
        ASSERT_LT(Sm, 100.0);
        double Ov = (Rl + Fe + Pw + Sm + ek) / 5;
        if (r.difficulty == 2) Rl = Rl * 1.08 + 4, Sm = Sm * 1.08 + 4, Ov = Ov * 1.08 + 4;
        EXPECT_NEAR(e.power, Pw, 1e-3);
        EXPECT_NEAR(e.economy, Fe, 1e-3);
        EXPECT_NEAR(e.reliability, std::min(100.0, Rl), 1e-3);
        EXPECT_NEAR(e.smooth, std::min(100.0, Sm), 1e-3);
        EXPECT_NEAR(e.overall, std::min(100.0, Ov), 1e-3);
    }
    // A skill of 600 lifts reliability (by 60), smoothness (by 96) and overall (by 120) past 100:
    // each stays at 100.
    in.layout.CylinderLengthArrangment = 2;
    const EngineFigures skilled = engineFigures(in, type, 1000, 1000, false, context1950(600));
    ASSERT_TRUE(skilled.made) << skilled.why;
    EXPECT_EQ(std::vector<float>({skilled.reliability, skilled.smooth, skilled.overall}),
              std::vector<float>({100.0f, 100.0f, 100.0f}));
}

// An engine's unit cost and design cost over parts that cost 1 (the cylinders' design 2), the
// worked sliders, 1950: s = 0.5^1.5, poly4 = 2.168s - 4.44s^2 + 2.646s^3 + 3.126s^4, the sliders'
// mean bo = 8.3 / 13, z = trunc(bo^4 x F(0.05648899) x 475), pc from the squared sliders, the four
// cylinders and the parts' costs, u0 = trunc((pc + 120^F57) x (4 x 0.12 + 0.125) x 0.5 + 50); the
// unit cost is z + u0 less the skill's share ek / 100 of u0 div 10. The design cost's base from
// the sliders, z and the parts' design costs, in 1950 t = b64, dc = t x 0.15 x 2 + t x 0.85.
TEST(RivalEngineFigures, UnitAndDesignCostsFollowTheSlidersPartsAndSkill) {
    AIEngineDesignInput in = workedEngineSliders();
    in.layout.Engine_Length = in.layout.Engine_Width = 1, in.layout.DisplacementUseage = 1;
    in.layout.CylinderLengthArrangment = 2, in.layout.Cost = 1, in.cyl.Cyl_Cost = 1, in.valve.Valve_Cost = 1;
    in.indu.Indu_Cost = 1, in.fuel.Fuel_Cost = 1;
    in.layout.Engine_DesignCost = 1, in.cyl.Cyl_DesignCost = 2;
    in.indu.Indu_DesignCost = 1, in.fuel.Fuel_DesignCost = 1;
    in.cyl.Cyl_NumberOf = 4, in.cyl.Cyl_Power = 1, in.fuel.Fuel_RPM = 1, in.fuel.Fuel_Power = 1.2f;
    in.fuel.Fuel_Fuel = 10, in.indu.Indu_Fuel = 1, in.valve.Valve_Power = 1, in.valve.Valve_RPM = 1;
    CarTypeRecord type;
    type.WealthIndex = 7;
    const float sd = 0.5f, sl = 0.5f, sw = 0.5f, swt = 0.3f, srpm = 0.6f, stq = 0.7f, seco = 0.3f, dp = 0.8f, df = 0.4f,
                dd = 0.6f, sm = 0.5f, sc = 0.6f, stn = 0.7f, sth = 0.4f;
    const float E = F(0.014325619f, 51), F57 = F(0.0057423115f, 51), F71 = F(0.007175207f, 51),
                F114 = F(0.011472702f, 51), F50 = F(0.0050292015f, 51), F43 = F(0.0043082237f, 51);
    const float bo = 8.3f / 13;
    const std::int64_t z = std::int64_t(bo * bo * (bo * bo) * (F(0.05648899f, 51) * 475));
    const float s = fastPow(sd, 1.5f);
    const float poly4 = 2.168f * s - 4.44f * s * s + 2.646f * s * s * s + 3.126f * fastPow(s, 4);
    const float pc = ((srpm * srpm + 0.25f + stq * stq) * 0.5f - (0.5f - seco * seco)) * (F57 * 220) +
                     ((1 - sl) + (1 - sw)) * 0.5f * (E * 70) + (stq * stq + srpm * srpm) * (E * 60) +
                     (sm * sm + stn * stn + sc * sc + 0.1f) * (F114 * 220) + F114 * 170 * sth * sth +
                     F50 * 50 * dd * dd + F50 * 180 * dp * dp + poly4 * (F(0.008606434f, 51) * 260) +
                     (4 * 1.67f * (F71 * 70) + (s + 0.75f - swt * swt) + df * df * 10 - 50) * F43 + fastPow(160, F43) +
                     fastPow(120, F57) + fastPow(140, F57) + fastPow(435, F57);
    const std::uint32_t u0 = std::uint32_t(std::int64_t(((pc + fastPow(120, F57)) * (4 * 0.12f + 0.125f) * 0.5f + 50)));
    for (const float skill : {0.0f, 1.0f, 30.0f, 100.0f}) {
        SCOPED_TRACE(skill);
        const EngineFigures e = engineFigures(in, type, 1000, 1000, false, context1950(skill));
        ASSERT_TRUE(e.made) << e.why;
        EXPECT_EQ(e.unitCost, std::int64_t((z + u0) - skill / 100 * (u0 / 10)));
    }
    // The tech slider at 0.4 and at 1: its square counts 3,000 x F495 in the base, where at 0.4 a
    // small change of that weight can vanish in the truncations; at 1 the sliders' mean is 8.9 / 13.
    // Worked in single precision: z = 581 at 0.4 and 768 at 1 (bo 0.638462 and 0.684615); the sum
    // a = 1,185,931.5 and 1,200,455.25; base = (a + F495 x 500 x z + the five components' powers) x F43 =
    // 3,352,102 and 3,996,518.75, so t = 3,352,102 and 3,996,518; dc = trunc(t x 0.15 x 2 + t x 0.85)
    // = 3,854,917 and 4,595,995; the design cost trunc(0.15 x 4.5 x dc + dc div 5).
    const struct {
        float tech;
        std::int64_t designCost;
    } techRows[] = {{sth, 3373052}, {1.0f, 4021495}};
    for (const auto& row : techRows) {
        SCOPED_TRACE(row.tech);
        in.slider_tech = row.tech;
        const EngineFigures e = engineFigures(in, type, 1000, 1000, false, context1950(30));
        ASSERT_TRUE(e.made) << e.why;
        EXPECT_EQ(e.designCost, row.designCost);
    }
}

// A fuel of economy below 5 tempers an engine's economy above 30: m - m^0.85 + 18, and above a
// fuel economy of 1.5 also + 2 x its economy when m exceeds 2 x that + 30. The economy before it:
// m = e0 / (v / 350 + 1.5) + 5, e0 from the worked sliders and the parts, here with an induction
// that takes it four times (m about 48), or once (about 16, below 30: untouched). A fuel of 5
// leaves it.
TEST(RivalEngineFigures, ALowFuelTempersAHighEconomy) {
    AIEngineDesignInput in = workedEngineSliders();
    in.layout.Engine_Length = in.layout.Engine_Width = 1, in.layout.DisplacementUseage = 1;
    in.layout.CylinderLengthArrangment = 2, in.layout.Engine_LayoutFuel = 1.1f;
    in.cyl.Cyl_NumberOf = 4, in.cyl.Cyl_Power = 1, in.cyl.CylFuel = 1.3f, in.fuel.Fuel_RPM = 1, in.fuel.Fuel_Power = 1;
    in.valve.Valve_Power = 1, in.valve.Valve_RPM = 1, in.valve.Valve_Size = 0.5f, in.valve.Valve_Fuel = 0.7f;
    CarTypeRecord type;
    type.WealthIndex = 7;
    const DesignContext c = context1950(30);
    const float F33 = F(0.003301382f, 51), seco = 0.3f, df = 0.4f, sth = 0.4f, srpm = 0.6f, stq = 0.7f, dp = 0.8f,
                sd = 0.5f;
    struct Row {
        float fuel, induction;
        int tempered;  // 0 untouched, 1 tempered, 2 tempered with the fuel's bonus
    } rows[] = {
        {5, 4, 0}, {4.9f, 4, 2}, {1.6f, 4, 2}, {1.5f, 4, 1}, {4.9f, 1, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.fuel) + " " + std::to_string(r.induction));
        in.fuel.Fuel_Fuel = r.fuel, in.indu.Indu_Fuel = r.induction;
        const EngineFigures e = engineFigures(in, type, 1000, 1000, false, c);
        ASSERT_TRUE(e.made) << e.why;
        const float e0 = ((seco + 0.1f) * (F33 * 55) + 95 + F33 * 40 * df + F33 * 12 * r.fuel + F33 * 7 * sth -
                          (srpm + stq + dp) * (F(0.0073173046f, 51) * 15) - sd * 20 + 0.7f * 10 + 1.3f * 6 + 1.1f * 6) *
                             r.induction +
                         30 / 50.0f;
        const float m = std::max(1.0f, e0 / (e.v / 350.0f + 1.5f) + 5);
        ASSERT_EQ(m > 30, r.induction > 1) << m;
        const float expected = r.tempered == 0   ? m
                               : r.tempered == 1 ? m - fastPow(m, 0.85f) + 18
                                                 : m - fastPow(m, 0.85f) + 18 + r.fuel * 2;
        if (r.tempered == 2) { ASSERT_GT(m, r.fuel * 2 + 30); }
        EXPECT_FLOAT_EQ(e.mpg, expected);
    }
}

// The design requirement counts the parts' design effort (cylinders, fuel and valves once, the
// induction five times, the layout three times), the manufacturing requirement their
// manufacturing effort; the design workload follows the requirement, with its own factor while
// the year factors are frozen. Sliders as above, sums 19.6 and 11.9:
// design 19.6 / 3.7 x 10 = 52.97; workload int(52.97 x (51 x 0.18833 + 0.075) + 3) = 515, frozen
// int(52.97 x 22.86293 + 3) = 1214; manufacturing 11.9 / 2.7 x 10 = 44.07.
TEST(RivalEngineFigures, RequirementsCountEachPartsEffort) {
    AIEngineDesignInput in = workedEngineSliders();
    in.layout.Engine_Length = in.layout.Engine_Width = 1, in.layout.DisplacementUseage = 1;
    in.layout.CylinderLengthArrangment = 2, in.layout.Engine_LayoutPower = 1.1f, in.layout.Weight = 3;
    in.cyl.Cyl_NumberOf = 4, in.cyl.Cyl_Power = 1, in.fuel.Fuel_RPM = 1, in.fuel.Fuel_Power = 1.2f;
    in.fuel.Fuel_Fuel = 10, in.indu.Indu_Fuel = 1, in.valve.Valve_Power = 1, in.valve.Valve_RPM = 1;
    in.cyl.Design = 0.2f, in.fuel.Design = 0.3f, in.valve.Design = 0.4f, in.indu.Design = 0.5f;
    in.layout.Design = 0.6f;
    in.cyl.Manu = 0.1f, in.layout.Manu = 0.2f, in.indu.Manu = 0.3f, in.fuel.Manu = 0.4f, in.valve.Manu = 0.5f;
    CarTypeRecord type;
    type.WealthIndex = 7;
    DesignContext c = context1950(30);
    const EngineFigures e = engineFigures(in, type, 1000, 1000, false, c);
    ASSERT_TRUE(e.made) << e.why;
    ASSERT_EQ(std::vector<float>({e.sl, e.sw}), std::vector<float>({0.5f, 0.5f}));
    EXPECT_NEAR(e.designReq, 19.6 / 3.7 * 10, 1e-4);
    EXPECT_EQ(e.maxEngineers, 515);
    EXPECT_NEAR(e.manuReq, 11.9 / 2.7 * 10, 1e-4);
    c.frozen = true;
    EXPECT_EQ(engineFigures(in, type, 1000, 1000, false, c).maxEngineers, 1214);

    // Both requirements are held at 100. An induction of design effort 4 takes the design sum to
    // 19.6 + 3.5 x 5 = 37.1 (100.27, held: workload int(100 x 9.67983 + 3) = 970, frozen
    // int(100 x 22.86293 + 3) = 2289); cylinders of manufacturing effort 5.2 take the other to
    // 11.9 + 5.1 x 3 = 27.2 (100.74, held).
    in.indu.Design = 4, in.cyl.Manu = 5.2f;
    struct Row {
        bool frozen;
        int workload;
    } rows[] = {{false, 970}, {true, 2289}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.frozen);
        c.frozen = r.frozen;
        const EngineFigures held = engineFigures(in, type, 1000, 1000, false, c);
        ASSERT_TRUE(held.made) << held.why;
        EXPECT_EQ(std::vector<float>({held.designReq, held.manuReq}), std::vector<float>({100, 100}));
        EXPECT_EQ(held.maxEngineers, r.workload);
    }
}

// The engine's design cost by the year, from the same base b (the year factors held at 1950):
// 1911 to 1929 t = (1 - (year - 1910) x 0.0375) x nc x b; 1931 to 1949 t = (0.25 - (year - 1930)
// x 0.005) x nc x b; 1910, 1930 and 1950 t = b; from 1951 t = nc x 0.15 x b; then
// dc = t x 0.15 x Cyl_DesignCost + t x 0.85 and the cost k x 4.5 x dc + dc div 5. With k 1 and a
// cylinder design cost of 2 the cost grows with every whole t, so the base is read back from
// the 1950 cost.
TEST(RivalEngineFigures, DesignCostFollowsTheYearsBands) {
    AIEngineDesignInput in;
    in.slider_displace = in.slider_length = in.slider_width = in.slider_weight = 0.5f;
    in.slider_rpm = in.slider_torq = in.slider_eco = 0.5f;
    in.slider_designperformance = in.slider_designfueleco = in.slider_designdependability = 0.5f;
    in.slider_materials = in.slider_compoenents = in.slider_techniques = in.slider_tech = 0.5f;
    in.layout.Engine_Length = 1, in.layout.Engine_Width = 1, in.layout.CylinderLengthArrangment = 2;
    in.layout.DisplacementUseage = 1, in.layout.Engine_DesignCost = 1;
    in.cyl.Cyl_NumberOf = 4, in.cyl.Cyl_Power = 1, in.cyl.Cyl_DesignCost = 2;
    in.fuel.Fuel_RPM = 1, in.fuel.Fuel_Power = 1, in.fuel.Fuel_Fuel = 10, in.fuel.Fuel_DesignCost = 1;
    in.indu.Indu_Fuel = 1, in.indu.Indu_DesignCost = 1;
    in.valve.Valve_Power = 1, in.valve.Valve_RPM = 1, in.valve.Valve_Size = 0.5f, in.valve.Valve_Cost = 1;
    CarTypeRecord type;
    type.WealthIndex = 7;
    auto costAt = [&](int year) {
        DesignContext c = context1950(30);
        c.year = year, c.k = 1;
        const EngineFigures e = engineFigures(in, type, 1000, 1000, false, c);
        EXPECT_TRUE(e.made) << year << " " << e.why;
        return e.designCost;
    };
    auto cost = [](std::int64_t t) {
        const std::int64_t dc = std::int64_t(t * 0.15 * 2 + t * 0.85);
        return std::int64_t(1.0 * 4.5 * dc + dc / 5);
    };
    const std::int64_t at1950 = costAt(1950);
    std::int64_t b = 1;
    while (b < at1950 && cost(b) != at1950) ++b;
    ASSERT_EQ(cost(b), at1950);
    const struct {
        int year;
        std::int64_t t;
    } rows[] = {
        {1910, b},
        {1911, std::int64_t((1 - 1 * 0.0375) * 4 * b)},
        {1929, std::int64_t((1 - 19 * 0.0375) * 4 * b)},
        {1930, b},
        {1931, std::int64_t((0.25 - 1 * 0.005) * 4 * b)},
        {1949, std::int64_t((0.25 - 19 * 0.005) * 4 * b)},
        {1951, std::int64_t(4 * 0.15 * b)},
    };
    for (const auto& r : rows) EXPECT_EQ(costAt(r.year), cost(r.t)) << r.year;
}

// An engine whose rpm falls below the floor of 25 is raised to it. The rpm polynomial's fixture
// (1950, two banks, bore = stroke = 118.77273, 5,263 cc, length 33, width 31, torque 123, weight
// 381, economy 18.63583) with predesigned sliders, so the weakness bar does not stop it, and a
// fuel that takes the rpm sum 5,684.319 down to a = int(5684.319 x 0.005) = 28: h = 28, rpm =
// int(28 - 118.77273 / 221.13636 x 18.76) = 17, held at 25; with 0.01, a = 56 and rpm 35 stands.
// Either way hp = rpm x 123 div 5252 = 0. The rpm counts in reliability only: ((1 - 0.8) x 3 +
// 3.6 + (1 - rpm / 10000) x 5 + 1.3 + 2.4 + 1.8 + 1 + 0.6 + 0.7 + 1 + (1 - 118.77273 / 150) x 8)
// / 4.5 x 10 + 3 = 46.67323 at 25 (46.66212 at 35); overall (Rl + 15.52986 + 26.7907 + 37.2 +
// 30) / 5. Design 38.91892 (379 engineers) and manufacturing 33.33333 do not read it. The costs,
// over parts of cost 0, are held by the cost tests. Valves of power 0 leave no torque (int(123 x 0)
// = 0), so the power rating 0 / 2000 x 50 + min(0, 50) = 0 is raised to its floor of 1: overall
// (46.66212 + 15.52986 + 1 + 37.2 + 30) / 5 = 26.07840.
TEST(RivalEngineFigures, AnRpmBelowItsFloorIsRaisedTo25) {
    AIEngineDesignInput in = workedEngineSliders();
    auto& L = in.layout;
    L.Engine_Length = 1, L.Engine_Width = 1, L.DisplacementUseage = 1, L.CylinderLengthArrangment = 2;
    L.Engine_LayoutPower = 1.1f;
    in.cyl.Cyl_NumberOf = 4, in.cyl.Cyl_Power = 1;
    in.fuel.Fuel_Power = 1.2f, in.fuel.Fuel_Fuel = 10;
    in.indu.Indu_Fuel = 1, in.indu.Indu_Power = 0.3f;
    in.valve.Valve_Power = 1, in.valve.Valve_RPM = 1, in.valve.Valve_Size = 0.5f;
    CarTypeRecord type;
    type.WealthIndex = 7;
    const struct {
        float fuelRpm, valvePower;
        int rpm, torque;
        float power, reliability, overall;
    } rows[] = {{0.005f, 1, 25, 123, 26.7907f, 46.67323f, 31.23876f},
                {0.01f, 1, 35, 123, 26.7907f, 46.66212f, 31.23654f},
                {0.01f, 0, 35, 0, 1, 46.66212f, 26.07840f}};
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.fuelRpm) + " valves " + std::to_string(r.valvePower));
        in.fuel.Fuel_RPM = r.fuelRpm;
        in.valve.Valve_Power = r.valvePower;
        const EngineFigures e = engineFigures(in, type, 1000, 1000, true, context1950(30));
        ASSERT_TRUE(e.made) << e.why;
        EXPECT_EQ(std::vector<float>({e.sl, e.sw}), std::vector<float>({0.5f, 0.5f}));
        EXPECT_NEAR(e.bore, 118.77273f, 1e-3);
        EXPECT_NEAR(e.stroke, 118.77273f, 1e-3);
        EXPECT_EQ(std::vector<int>({e.v, e.length, e.width, e.torque, e.rpm, e.hp, e.weight, e.maxEngineers}),
                  std::vector<int>({5263, 33, 31, r.torque, r.rpm, 0, 381, 379}));
        EXPECT_NEAR(e.mpg, 18.63583f, 1e-4);
        EXPECT_NEAR(e.designReq, 38.91892f, 1e-4);
        EXPECT_NEAR(e.manuReq, 33.33333f, 1e-4);
        EXPECT_NEAR(e.power, r.power, 1e-3);
        EXPECT_NEAR(e.economy, 15.52986f, 1e-4);
        EXPECT_NEAR(e.reliability, r.reliability, 1e-4);
        EXPECT_NEAR(e.smooth, 37.2f, 1e-4);
        EXPECT_NEAR(e.overall, r.overall, 1e-4);
    }
}

TEST(RivalDesignChoice, LicensingAndComponentSourcesByDraw) {
    // Licensing weights: w1 = max(10, 5 × (20 − nd)), w2 = max(10, 5 × (40 − nd)), base 300 or −1.
    const LicenceWeights few = licenceWeights(4, true);  // w1 80, w2 180
    EXPECT_EQ(few.bound(), 300 + 180 + 80 + 500);
    const LicenceWeights many = licenceWeights(18, false);  // w1 10, w2 110, base −1
    EXPECT_EQ(many.w1, 10);
    struct Row {
        int r;
        bool subsidiary;
        const LicenceWeights* w;
        LicenceChoice expected;
    } rows[] = {
        {0, true, &few, LicenceChoice::Group},        {299, true, &few, LicenceChoice::Group},
        {299, false, &few, LicenceChoice::Rebadge},   {379, false, &few, LicenceChoice::Rebadge},
        {380, true, &few, LicenceChoice::ForSale},    {559, false, &few, LicenceChoice::ForSale},
        {560, false, &few, LicenceChoice::None},      {0, true, &many, LicenceChoice::Rebadge},
        {8, true, &many, LicenceChoice::Rebadge},     {9, true, &many, LicenceChoice::ForSale},
        {119, false, &many, LicenceChoice::None},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.r);
        EXPECT_EQ(licenceFor(row.r, *row.w, row.subsidiary), row.expected);
    }

    // Component weights with DA 0.5, IM 1, nd 5: own 350, existing 400, buyA 160, buyB 260, parent 300.
    const SourceWeights w = sourceWeights(0.5f, 1.0f, 5, true, true);
    EXPECT_EQ(w.total(), 350 + 400 + 160 + 260 + 300);
    struct SourceRow {
        int x;
        ComponentSource expected;
    } sources[] = {
        {0, ComponentSource::Own},           {349, ComponentSource::Own},         {350, ComponentSource::Existing},
        {749, ComponentSource::Existing},    {750, ComponentSource::BuyRebadge},  {909, ComponentSource::BuyRebadge},
        {910, ComponentSource::BuyForSale},  {1169, ComponentSource::BuyForSale}, {1170, ComponentSource::BuyGroup},
        {1469, ComponentSource::BuyGroup},   {1470, ComponentSource::Nothing},
    };
    for (const SourceRow& row : sources) {
        SCOPED_TRACE(row.x);
        EXPECT_EQ(sourceFor(row.x, w), row.expected);
    }
    // 20 designs or more: the purchase weight is 10 whatever the import wish; no parent
    // weight without platform sharing.
    const SourceWeights late = sourceWeights(0.5f, 1.0f, 25, true, false);
    EXPECT_EQ(late.buyA, 10);
    EXPECT_EQ(late.buyB, int((300 - 250) * 1.0f + 10));
    EXPECT_EQ(late.parent, 0);
    // From 31 designs the second purchase weight (300 - 310) x 1 + 10 = 0 is raised to 10.
    EXPECT_EQ(sourceWeights(0.5f, 1.0f, 31, true, false).buyB, 10);
    // DA 1, IM 0.5, nd 10, no group: own 1 x 300 + 200 = 500, existing 1 x 200 + 300 = 500,
    // buyA 10 x 10 x 0.5 + 10 = 60, buyB (300 - 100) x 0.5 + 10 = 110, parent 0.
    const SourceWeights keen = sourceWeights(1.0f, 0.5f, 10, false, true);
    EXPECT_EQ(std::vector<int>({keen.own, keen.existing, keen.buyA, keen.buyB, keen.parent}),
              std::vector<int>({500, 500, 60, 110, 0}));
}

namespace {

class RivalDesignGoal : public DataFixture {
protected:
    int rival = -1;
    double number(const std::string& sql) { return std::stod(value(sql)); }
    // A new game over the game's own component catalogue.
    void open(int year, int difficulty = 1, const std::string& name = "Designs") {
        for (const char* file : {"Components.xml", "ComponentStartingPopularity.xml"})
            writeFile(media + "General/" + file, readFile(std::string(VT_CONTENT_SCRIPTS) + "/" + file));
        ASSERT_TRUE(makeGame(name, year, difficulty));
        rival = std::stoi(value("SELECT MIN(ID) FROM CompanyList WHERE ID != 0 AND ACTIVE = 1"));
        gd->computeYearFactors();
    }
    // A mid-range vehicle's type and parts: a 400 cm chassis, a 120 hp engine, a four-speed box.
    struct VehicleParts {
        CarTypeRecord type;
        ChassisRecord ch;
        EngineRecord en;
        GearboxRecord gb;
        VehicleParts() {
            type.Rating_Luxury = type.Rating_Performance = type.Rating_Dependability = 0.5f, type.WealthIndex = 4;
            type.Weight = 0.3f, type.Cargo = 0.5f;
            ch.Chassis_ID = 1, ch.ChassisLengthCM = 400, ch.ChassisWidthCM = 170, ch.ChassisWeightKG = 400,
            ch.Req_Manu = 30, ch.Unit_Manu_Cost = 900, ch.ChassisMaxEngineLength = 60, ch.ChassisMaxEngineWidth = 50;
            ch.Overall_Performance = ch.StaticOverallPerformance = ch.Overall_Strength = ch.Overall_Dependabilty =
                ch.Overall_Comfort = ch.Overall = 60;
            en.Engine_ID = 1, en.hp = 120, en.torque = 200, en.rpm = 4000, en.weight = 400, en.length = 30,
            en.width = 20;
            en.fuelmilage = 20, en.manureq = 40, en.unitcost = 3000, en.overallRating = 60;
            gb.Gearbox_ID = 1, gb.Gears = 4, gb.LoRatio = 0.5f, gb.HiRatio = 0.5f, gb.Weight = 120, gb.Manu_Req = 35;
            gb.Manu_Cost = 600, gb.MaxTorqueInput = 300, gb.OverallRating = 60;
        }
    };
};

}  // namespace

TEST_F(RivalDesignGoal, TypeWithoutWeightsGivesTheFloorSliders) {
    open(1950);
    AIGoalDesignCar goal(*gd, rival);
    goal.loadCompanyValues();
    CarTypeRecord none;
    AIChassisDesignInput in;
    goal.chooseChassisInputs(in, none);
    EXPECT_FLOAT_EQ(in.FD_Length, 0.15f);
    EXPECT_FLOAT_EQ(in.FD_Weight, 0.15f);
    EXPECT_FLOAT_EQ(in.FD_ENG_Width, 0.2875f);
    EXPECT_FLOAT_EQ(in.SUS_Comfort, 0.05f);
    EXPECT_FLOAT_EQ(in.DE_Str, 0.0f);
    EXPECT_FLOAT_EQ(in.TECH_Tech, 0.05f);
    // Before 1933 a gearbox has no overdrive, limited slip or transaxle, and always a reverse.
    goal.year = 1930;
    AIGearboxDesignInput g;
    goal.chooseGearboxInputs(g, none);
    ASSERT_FALSE(g.GearboxType.empty());
    EXPECT_EQ(std::vector<int>({g.Overdrive, g.Limited, g.Transaxle, g.Reverse}), std::vector<int>({0, 0, 0, 1}));
}

// A random chassis's sliders come from the type's weights through the draws, in this order:
// g = min(1, N(0.35c, 0.125c) + 0.125c + 0.15); a fuel draw not used; then power, drivability,
// luxury, performance, safety and dependability, each N(0.35w, 0.125w) + 0.125w + 0.05 capped
// at 1; t = min(1, N(W / 14, W / 35) + W / 35 + 0.05). The weight slider is perf + 0.1 and the
// design sliders x times Q = W / 7, neither capped; the bay pow x 0.75 + 0.25.
TEST_F(RivalDesignGoal, RandomChassisSlidersFollowTheTypesWeightsThroughTheDraws) {
    struct Row {
        float c, fu, po, dr, lu, pe, sa, de;
        int W;
    };
    // Middling weights, all different; weights whose sums pass 1 (capped), with Q = 8 / 7.
    const Row rows[] = {{0.4f, 0.3f, 0.5f, 0.6f, 0.7f, 0.45f, 0.55f, 0.65f, 3},
                        {2.6f, 2.5f, 2.7f, 2.8f, 2.9f, 3.0f, 3.1f, 3.2f, 8},
                        // Weights so high that every capped sum is 1, whatever the draw.
                        {6, 6, 6, 6, 6, 6, 6, 6, 9}};
    open(1950);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.W);
        AIGoalDesignCar goal(*gd, rival);
        goal.loadCompanyValues();
        CarTypeRecord type;
        type.Rating_Cargo = r.c, type.Rating_Fuel = r.fu, type.Rating_Power = r.po, type.Rating_Drivability = r.dr;
        type.Rating_Luxury = r.lu, type.Rating_Performance = r.pe, type.Rating_Safety = r.sa;
        type.Rating_Dependability = r.de, type.WealthIndex = r.W;
        RandomGenerator twin = gd->random();
        auto draw = [&](double w) { return twin.nextNormal(0.35 * w, 0.125 * w); };
        const double g = std::min(1.0, draw(r.c) + 0.125 * r.c + 0.15);
        draw(r.fu);
        auto weighted = [&](double w) { return std::min(1.0, draw(w) + 0.125 * w + 0.05); };
        const double pow = weighted(r.po), stab = weighted(r.dr), lux = weighted(r.lu), perf = weighted(r.pe);
        const double saf = weighted(r.sa), dep = weighted(r.de);
        const double W = r.W, t = std::min(1.0, twin.nextNormal(W / 14, W / 35) + W / 35 + 0.05), Q = W / 7;
        if (r.W == 9) {
            ASSERT_EQ(std::vector<double>({g, pow, stab, lux, perf, saf, dep}), std::vector<double>(7, 1.0));
        }
        AIChassisDesignInput in;
        goal.chooseChassisInputs(in, type);
        ASSERT_FALSE(in.Frame_Type.empty());
        auto f = [](double x) { return static_cast<float>(x); };
        EXPECT_EQ(std::vector<float>({in.FD_Length, in.FD_Width, in.FD_Height, in.FD_Weight, in.FD_ENG_Width,
                                      in.FD_ENG_Length}),
                  std::vector<float>({f(g), f(g), f(g), f(perf + 0.1), f(pow * 0.75 + 0.25), f(pow * 0.75 + 0.25)}));
        EXPECT_EQ(std::vector<float>({in.SUS_Stability, in.SUS_Comfort, in.SUS_Performance, in.SUS_Braking,
                                      in.SUS_Durability}),
                  std::vector<float>({f(stab), f(lux), f(perf), f(saf), f(dep)}));
        EXPECT_FLOAT_EQ(in.DE_Performance, f(perf * Q));
        EXPECT_FLOAT_EQ(in.DE_Control, f(stab * Q));
        EXPECT_FLOAT_EQ(in.DE_Str, f(pow * Q));
        EXPECT_FLOAT_EQ(in.DE_Depend, f(dep * Q));
        EXPECT_EQ(std::vector<float>({in.TECH_Materials, in.TECH_Compoenents, in.TECH_Techniques, in.TECH_Tech}),
                  std::vector<float>(4, f(t)));
        // Each part is drawn from its own kind's catalogue: frame, both suspensions, drivetrain.
        const std::pair<const std::string*, const char*> parts[] = {{&in.Frame_Type, "ChassisFrameComponents"},
                                                                     {&in.Fr_Suspension, "SuspensionComponents"},
                                                                     {&in.Rr_Suspension, "SuspensionComponents"},
                                                                     {&in.Drivetrain, "DrivetrainComponents"}};
        for (const auto& [part, table] : parts)
            EXPECT_EQ(value(std::string("SELECT COUNT(*) FROM ") + table + " WHERE Name = '" + *part + "'"), "1")
                << table << ": " << *part;
    }
}

// A stored chassis is read back, counted as spent and announced in the rivals' news; one the
// table refuses leaves no row, no news and nothing spent, and the run sees no chassis. The first
// chassis of a save is stored as 1 and kept like any other. A chassis is named for its kind: on
// the seed whose name draws give the plain form, "C-", the drawn letter and the company's count
// of chassis before it plus one.
TEST_F(RivalDesignGoal, OnlyAStoredChassisIsAnnouncedAndCounted) {
    const struct {
        const char* what;
        bool refused, emptied;
    } rows[] = {{"stored", false, false}, {"stored as the first chassis of the save", false, true},
                {"refused", true, false}};
    open(1950);
    services->words[2335] = "{0}/{1}/{2}/{3}/{4}/{5}/{6}/{7}";
    services->units.weight = "lbs";
    services->words[12504] = "{0} lbs";
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        gd->exec("SAVEPOINT chassisRow");
        if (r.refused)
            gd->exec("CREATE TRIGGER NoChassis BEFORE INSERT ON ChassisInfo BEGIN SELECT RAISE(ABORT, 'full'); END");
        if (r.emptied) column("DELETE FROM ChassisInfo");
        AIGoalDesignCar goal(*gd, rival);
        ASSERT_TRUE(goal.loadCompanyValues());
        CarTypeRecord type;
        type.Rating_Cargo = 0.4f, type.Rating_Power = 0.5f, type.Rating_Performance = 0.45f, type.WealthIndex = 3;
        const int rowsBefore = std::stoi(value("SELECT COUNT(*) FROM ChassisInfo")),
                  newsBefore = std::stoi(value("SELECT COUNT(*) FROM AINews")),
                  ownBefore = std::stoi(value("SELECT COUNT(*) FROM ChassisInfo WHERE Company_ID = " +
                                              std::to_string(rival)));
        // The nine slider draws, then the name's letter, its form (4: the plain one) and a first
        // draw of 1 (no separator).
        gd->random().seed(seedWhere([](RandomGenerator& g) {
            for (int i = 0; i < 9; ++i) g.nextNormal(0, 0);
            g.nextIntUpTo(25);
            return g.nextIntUpTo(4) == 4 && g.nextIntUpTo(1) == 1;
        }));
        RandomGenerator twin = gd->random();
        for (int i = 0; i < 9; ++i) twin.nextNormal(0, 0);
        const std::string name =
            "C-" + std::string(1, static_cast<char>('A' + twin.nextIntUpTo(25))) + std::to_string(ownBefore + 1);
        log.clear();
        ChassisRecord out;
        goal.designChassis(type, out);
        const std::string made =
            value("SELECT MAX(Chassis_ID) FROM ChassisInfo WHERE Company_ID = " + std::to_string(rival));
        const int added = r.refused ? 0 : 1;
        EXPECT_EQ(std::stoi(value("SELECT COUNT(*) FROM ChassisInfo")), rowsBefore + added);
        EXPECT_EQ(std::stoi(value("SELECT COUNT(*) FROM AINews")), newsBefore + added);
        EXPECT_EQ(out.Chassis_ID, r.refused ? -1 : r.emptied ? 1 : std::stoll(made));
        if (!r.refused) {
            EXPECT_EQ(value("SELECT Name FROM ChassisInfo WHERE Chassis_ID = " + made), name);
            // The news names the company, the drivetrain, frame, both suspensions and the drivetrain
            // again, the weight in the player's weight unit (kg x 2.20462262 in whole pounds) and the
            // overall rating.
            const std::string of = " FROM ChassisInfo WHERE Chassis_ID = " + made;
            const std::string company = gd->getCompanyNameByID(rival);
            const int pounds =
                static_cast<int>(std::trunc(std::stoi(value("SELECT ChassisWeightKG" + of)) * 2.20462262));
            EXPECT_EQ(value("SELECT Company || '|' || News FROM AINews ORDER BY rowid DESC LIMIT 1"),
                      company + "|" + company + "/" +
                          value("SELECT Drivetrain || '/' || Frame_Type || '/' || Fr_Suspension || '/' || "
                                "Rr_Suspension || '/' || Drivetrain" + of) +
                          "/" + std::to_string(pounds) + " lbs/" + value("SELECT CAST(Overall AS INTEGER)" + of));
        }
        EXPECT_EQ(goal.spentTotal() > 0, !r.refused);
        EXPECT_EQ(logged("building a chassis"), r.refused);
        gd->exec("ROLLBACK TO chassisRow");
        gd->exec("RELEASE chassisRow");
    }
}

// Likewise an engine: the first engine of a save is stored as 1 and kept, announced and counted;
// one the table refuses leaves no row, no news and nothing spent.
TEST_F(RivalDesignGoal, OnlyAStoredEngineIsAnnouncedAndCounted) {
    const struct {
        const char* what;
        bool refused;
    } rows[] = {{"stored as the first engine of the save", false}, {"refused", true}};
    open(1950);
    services->words[2336] = "{0}/{1}/{2}/{3}/{4}/{5}/{6}";
    services->units.power = "kw", services->units.torque = "Nm", services->units.weight = "kg";
    services->words[12581] = "{0} kW", services->words[12512] = "{0} Nm", services->words[12505] = "{0} kg";
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        gd->exec("SAVEPOINT engineRow");
        column("DELETE FROM EngineInfo");
        if (r.refused)
            gd->exec("CREATE TRIGGER NoEngine BEFORE INSERT ON EngineInfo BEGIN SELECT RAISE(ABORT, 'full'); END");
        AIGoalDesignCar goal(*gd, rival);
        ASSERT_TRUE(goal.loadCompanyValues());
        CarTypeRecord type;
        type.Rating_Performance = type.Rating_Power = type.Rating_Fuel = type.Rating_Dependability = 0.5f;
        type.Rating_Luxury = 0.5f, type.WealthIndex = 4;
        const int newsBefore = std::stoi(value("SELECT COUNT(*) FROM AINews"));
        gd->random().seed(3);
        EngineRecord out;
        // A draw whose figures make no engine stores nothing; the next try draws again.
        for (int tries = 0; tries < 50 && out.Engine_ID == -1; ++tries) goal.designEngine(type, out, 1000, 1000);
        EXPECT_EQ(value("SELECT COUNT(*) || '/' || IFNULL(MAX(Engine_ID), 0) FROM EngineInfo"), r.refused ? "0/0" : "1/1");
        EXPECT_EQ(out.Engine_ID, r.refused ? -1 : 1);
        EXPECT_EQ(std::stoi(value("SELECT COUNT(*) FROM AINews")), newsBefore + (r.refused ? 0 : 1));
        EXPECT_EQ(goal.spentTotal() > 0, !r.refused);
        if (!r.refused) {
            // The news names the company, the layout, the cylinders' count, then the power, torque and
            // weight in the player's units, each whole, and the overall rating. Seed 3 stores a flat
            // four of 64 hp, 106 ft-lbs and 349 lbs rated 30: 64 x 0.74569987 = 47.72 kW,
            // 106 x 1.3558179 = 143.72 Nm (in single precision), 349 x 0.45359237 = 158.30 kg.
            EXPECT_EQ(value("SELECT Company || '|' || News FROM AINews ORDER BY rowid DESC LIMIT 1"),
                      "XHZO AG|XHZO AG/Flat-/4/47 kW/143 Nm/158 kg/30");
            // Named for its kind: on this seed the form "E-" and the company's count of engines
            // before it plus one (a gearbox's "T-" and count would be another name).
            EXPECT_EQ(value("SELECT Name FROM EngineInfo WHERE Engine_ID = 1"), "E-1");
        }
        gd->exec("ROLLBACK TO engineRow");
        gd->exec("RELEASE engineRow");
    }
}

// A gearbox is made only when gears can be chosen for its type and its row is stored: with none
// in the catalogue, or a row the table refuses, nothing is announced or spent and the run sees no
// gearbox. A predesigned entry's gears count that names no gears is drawn for the type like a random
// gearbox's, and with none to draw there is no gearbox either.
TEST_F(RivalDesignGoal, AGearboxIsMadeOnlyWithGearsToChoose) {
    const struct {
        const char* what;
        bool noGears;
        bool refused = false;  // the table refuses the row, beside a stored gearbox of id 0
        bool predesigned = false;  // from a predesigned entry whose gears the catalogue does not name
        // The name, for its kind and the company's count of gearboxes before it plus one: on these
        // draws the drawn letter's form "F-1", and the plain form with the prefix "T-".
        const char* name = "";
    } rows[] = {{"gears to choose", false, false, false, "F-1"},
                {"no gears in the catalogue", true},
                {"the row refused", false, true},
                {"predesigned, gears to choose", false, false, true, "T-1"},
                {"predesigned, no gears in the catalogue", true, false, true}};
    open(1950);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        gd->exec("SAVEPOINT gearsRow");
        if (r.noGears) column("DELETE FROM GearsComponents");
        // A refused row has no id: the run must not take the gearbox that happens to be stored as 0.
        if (r.refused) {
            column("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Name, Status) VALUES (0, 0, 'Old', 1)");
            gd->exec("CREATE TRIGGER NoGearbox BEFORE INSERT ON GearboxInfo BEGIN SELECT RAISE(ABORT, 'full'); END");
        }
        AIGoalDesignCar goal(*gd, rival);
        ASSERT_TRUE(goal.loadCompanyValues());
        if (r.predesigned) {
            goal.predesigned = true;
            AIGearboxDesignSliders& g = goal.predesignedEntry.gearbox;
            g.GearboxType = value("SELECT Name FROM GearboxComponents ORDER BY Name LIMIT 1");
            g.Gears = 4, g.Reverse = 1;
            g.LoRatio = g.HiRatio = g.TorqueInputRatio = g.Tech_Material = g.Tech_Parts = 0.5f;
            g.Tech_Techniques = g.Tech_Tech = g.de_performance = g.de_fuel = g.de_depend = g.de_comfort = 0.5f;
        }
        CarTypeRecord type;
        type.Rating_Power = type.Rating_Performance = type.Rating_Dependability = type.Rating_Fuel = 0.5f;
        type.WealthIndex = 4;
        const int rowsBefore = std::stoi(value("SELECT COUNT(*) FROM GearboxInfo")),
                  newsBefore = std::stoi(value("SELECT COUNT(*) FROM AINews"));
        GearboxRecord out;
        goal.designGearbox(type, out);
        const int added = r.noGears || r.refused ? 0 : 1;
        EXPECT_EQ(std::stoi(value("SELECT COUNT(*) FROM GearboxInfo")), rowsBefore + added);
        EXPECT_EQ(std::stoi(value("SELECT COUNT(*) FROM AINews")), newsBefore + added);
        EXPECT_EQ(out.Gearbox_ID,
                  !added ? -1
                         : std::stoll(value("SELECT MAX(Gearbox_ID) FROM GearboxInfo WHERE Company_ID = " +
                                            std::to_string(rival))));
        EXPECT_EQ(goal.spentTotal() > 0, added == 1);
        if (*r.name)
            EXPECT_EQ(value("SELECT Name FROM GearboxInfo WHERE Gearbox_ID = " + std::to_string(out.Gearbox_ID)),
                      r.name);
        gd->exec("ROLLBACK TO gearsRow");
        gd->exec("RELEASE gearsRow");
    }
}

// A random gearbox's sliders: h, o, v, f = N(0.35w, 0.125w) of power, performance,
// dependability and fuel; w, C, D, Iu the sums x + w x 0.2 + 0.05 capped at 1; lo = Iu,
// hi = C, torque = D, J = W / 7. With C below 1 or W above 3 the quality follows C and w x cm;
// otherwise material 1, parts cm and the design sliders J x C x 0.5 + 0.5 and cm x J x w x 0.5 +
// 0.5. A top type (performance and power above 0.98, W above 6) has lo 0, hi, torque, design
// performance, material and tech 1. The options after the four draws: after 1955 limited slip,
// overdrive and transaxle each drawn; from 1933 overdrive and transaxle; before that none. With
// the components kept alive in every year, all three are drawn in any year.
TEST_F(RivalDesignGoal, RandomGearboxSlidersFollowTheTypesWeightsThroughTheDraws) {
    struct Row {
        int year;
        float po, pe, de, fu;
        int W;
        bool everyYear = false;
    };
    const Row rows[] = {
        {1933, 0.4f, 0.5f, 0.6f, 0.3f, 3},  // C below 1; overdrive and transaxle drawn
        {1932, 0.5f, 2.6f, 0.6f, 0.3f, 3},  // C capped at 1, W 3: the second set; no options
        {1955, 0.5f, 2.6f, 0.6f, 0.3f, 4},  // C capped at 1, W 4: the first set
        {1956, 1.0f, 1.0f, 0.6f, 0.3f, 7},  // a top type; all three options drawn
        {1950, 1.0f, 1.0f, 0.6f, 0.3f, 6},  // W 6: not a top type
        {1920, 0.4f, 0.5f, 0.6f, 0.3f, 3, true},  // components kept alive: all three options drawn
        {1940, 0.4f, 0.5f, 6.0f, 0.3f, 3},  // dependability's sum past 1: w capped at 1
    };
    open(1950);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.year);
        gd->disableTechYears = r.everyYear;
        AIGoalDesignCar goal(*gd, rival);
        goal.loadCompanyValues();
        goal.year = r.year;
        goal.capitaMod = 0.8f;
        CarTypeRecord type;
        type.Rating_Power = r.po, type.Rating_Performance = r.pe, type.Rating_Dependability = r.de;
        type.Rating_Fuel = r.fu, type.WealthIndex = r.W;
        // A seed on which each option drawn (one word up to 1) would come out otherwise up to 2,
        // so the rows tell the options' bound from a wider one.
        const int options = r.year > 1955 || r.everyYear ? 3 : r.year >= 1933 ? 2 : 0;
        if (options > 0)
            gd->random().seed(seedWhere([&](RandomGenerator& g) {
                for (double weight : {r.po, r.pe, r.de, r.fu}) g.nextNormal(0.35 * weight, 0.125 * weight);
                for (int i = 0; i < options; ++i) {
                    RandomGenerator wider = g;
                    if (wider.nextIntUpTo(2) == g.nextIntUpTo(1)) return false;
                }
                return true;
            }));
        RandomGenerator twin = gd->random();
        auto sum = [&](double weight) {
            return std::min(1.0, twin.nextNormal(0.35 * weight, 0.125 * weight) + weight * 0.2 + 0.05);
        };
        // The draws in order h, o, v, f, each summed with its own weight.
        double D = sum(r.po), C = sum(r.pe);
        const double w = sum(r.de);
        double Iu = sum(r.fu);
        const bool top = r.W == 7;
        if (top) Iu = 0, C = 1, D = 1;
        const double J = r.W / 7.0, cm = 0.8f;
        auto f = [](double x) { return static_cast<float>(x); };
        std::vector<float> quality;  // material, parts, design performance, design dependability
        if (C < 1 || r.W > 3)
            quality = {f(C), f(w * cm), f(J * (C * 0.5) + C * 0.5), f(cm * (J * w * 0.5 + w * 0.5))};
        else
            quality = {1.0f, f(cm), f(J * (C * 0.5) + 0.5), f(cm * J * w * 0.5 + 0.5)};
        if (r.year == 1932) { ASSERT_EQ(C, 1.0); }
        if (r.year == 1950) { ASSERT_LT(C, 1.0); }
        if (r.year == 1940) { ASSERT_EQ(w, 1.0); }
        int limited = 0, overdrive = 0, transaxle = 0;
        if (r.year > 1955 || r.everyYear) {
            limited = static_cast<int>(twin.nextIntUpTo(1));
            overdrive = static_cast<int>(twin.nextIntUpTo(1));
            transaxle = static_cast<int>(twin.nextIntUpTo(1));
        } else if (r.year >= 1933) {
            overdrive = static_cast<int>(twin.nextIntUpTo(1));
            transaxle = static_cast<int>(twin.nextIntUpTo(1));
        }
        AIGearboxDesignInput in;
        goal.chooseGearboxInputs(in, type);
        ASSERT_FALSE(in.GearboxType.empty());
        // The type is drawn from the gearbox catalogue, the gears from the gears that type takes.
        EXPECT_EQ(value("SELECT COUNT(*) FROM GearboxComponents WHERE Name = '" + in.GearboxType + "'"), "1")
            << in.GearboxType;
        ASSERT_GT(in.Gears, 0);
        EXPECT_EQ(value("SELECT COUNT(*) FROM GearsComponents WHERE Gears = " + std::to_string(in.Gears)), "1");
        EXPECT_EQ(std::vector<float>({in.LoRatio, in.HiRatio, in.TorqueInputRatio}),
                  std::vector<float>({f(Iu), f(C), f(D)}));
        EXPECT_FLOAT_EQ(in.Tech_Material, top ? 1.0f : quality[0]);
        EXPECT_FLOAT_EQ(in.Tech_Parts, quality[1]);
        EXPECT_FLOAT_EQ(in.Tech_Techniques, quality[1]);
        EXPECT_FLOAT_EQ(in.Tech_Tech, top ? 1.0f : quality[1]);
        EXPECT_FLOAT_EQ(in.de_performance, top ? 1.0f : quality[2]);
        EXPECT_FLOAT_EQ(in.de_fuel, quality[2]);
        EXPECT_FLOAT_EQ(in.de_depend, quality[3]);
        EXPECT_FLOAT_EQ(in.de_comfort, quality[3]);
        EXPECT_EQ(std::vector<int>({in.Limited, in.Overdrive, in.Transaxle, in.Reverse}),
                  std::vector<int>({limited, overdrive, transaxle, 1}));
        // The next draw of both is the same: the options took no more and no fewer draws.
        EXPECT_EQ(gd->random().nextInt(), twin.nextInt());
    }
}

// A high-performance engine starts from uniform draws torque, economy, rpm and one unused:
// sizes 0.6, weight 0, rpm u3 x 0.05 + 0.95, torque u1 x 0.05 + 0.95, economy u2 x 0.05 + 0.01,
// design 1, 0.2 and 0.8, then four quality sliders u x 0.2 + 0.8; the type is weighted for speed.
// Draws 0.1 to 0.8: rpm 0.965, torque 0.955, economy 0.02, quality 0.9, 0.92, 0.94, 0.96.
TEST_F(RivalDesignGoal, AHighPerformanceEngineStartsCloseToFullPerformance) {
    open(1950);
    int drawn = 0;
    auto uniform = [&] { return ++drawn / 10.0; };
    AIEngineDesignInput in;
    CarTypeRecord type;
    startHighPerformanceEngine(*gd, uniform, in, type);
    EXPECT_EQ(drawn, 8);
    const std::vector<float> sliders{in.slider_displace, in.slider_length, in.slider_width, in.slider_weight,
                                     in.slider_rpm, in.slider_torq, in.slider_eco, in.slider_designperformance,
                                     in.slider_designfueleco, in.slider_designdependability, in.slider_materials,
                                     in.slider_compoenents, in.slider_techniques, in.slider_tech};
    const std::vector<float> expected{0.6f, 0.6f, 0.6f, 0.0f, 0.965f, 0.955f, 0.02f, 1.0f, 0.2f, 0.8f,
                                      0.9f, 0.92f, 0.94f, 0.96f};
    ASSERT_EQ(sliders.size(), expected.size());
    for (std::size_t i = 0; i < sliders.size(); ++i) EXPECT_FLOAT_EQ(sliders[i], expected[i]) << i;
    EXPECT_FALSE(in.EngineTransverse);
    EXPECT_EQ(std::vector<float>({type.Rating_Performance, type.Rating_Power, type.Rating_Fuel,
                                  type.Rating_Dependability, type.Rating_Luxury}),
              std::vector<float>({1.0f, 1.0f, 0.01f, 0.01f, 0.01f}));
    EXPECT_EQ(type.WealthIndex, 8);
}

// A high-performance engine's inductions, three or more, lose their first on a draw of 1 of 0 to
// 2 (the draw after the eight slider draws and the layout's five weight draws). The pick is the
// first allowed induction in the catalogue's order of preference, so with the preferred one
// first in every layout's list a draw of 0 keeps it and a draw of 1 gives the pick of the other two.
TEST_F(RivalDesignGoal, AHighPerformanceEngineDropsItsFirstInductionOnADrawOfOne) {
    open(1950);
    const std::vector<std::string> names =
        column("SELECT Name FROM InductionComponents WHERE Year <= 1950 AND Death >= 1950 ORDER BY Name LIMIT 3");
    ASSERT_EQ(names.size(), 3u);
    auto seedDrawing = [](std::uint32_t want) {
        for (std::uint32_t seed = 1;; ++seed) {
            RandomGenerator twin;
            twin.seed(seed);
            for (int i = 0; i < 8; ++i) twin.nextInt();
            for (int i = 0; i < 5; ++i) twin.nextRealExclusive(0.4);
            if (twin.nextIntUpTo(2) == want) return seed;
        }
    };
    const std::uint32_t keeps = seedDrawing(0), drops = seedDrawing(1);
    AIGoalDesignCar goal(*gd, rival);
    ASSERT_TRUE(goal.loadCompanyValues());
    auto induction = [&](const std::string& list, std::uint32_t seed) {
        column("UPDATE LayoutComponents SET Engine_PossibleInduction = '" + list + "'");
        gd->random().seed(seed);
        AIEngineDesignInput in;
        EXPECT_TRUE(goal.chooseHighPerformanceEngineInputs(in)) << list;
        return in.Induction;
    };
    const std::string preferred = induction(names[0] + "/" + names[1] + "/" + names[2], keeps);
    ASSERT_FALSE(preferred.empty());
    std::vector<std::string> others;
    for (const std::string& n : names)
        if (n != preferred) others.push_back(n);
    ASSERT_EQ(others.size(), 2u);
    const std::string list = preferred + "/" + others[0] + "/" + others[1];
    const std::string ofTheOthers = induction(others[0] + "/" + others[1], keeps);
    ASSERT_NE(ofTheOthers, preferred);
    EXPECT_EQ(induction(list, keeps), preferred);
    EXPECT_EQ(induction(list, drops), ofTheOthers);
    // Two inductions are never trimmed: the draw is not even taken.
    EXPECT_EQ(induction(preferred + "/" + others[0], drops), preferred);

    // Six or more left after the first is dropped (seven listed) also lose the third and the fourth
    // left, the fourth and the fifth listed: with the preferred one fourth or fifth of seven the pick
    // is that of the four kept; fourth of six (five left) it is kept. In 1990 ten inductions are alive.
    open(1990, 1, "Designs1990");
    AIGoalDesignCar later(*gd, rival);
    ASSERT_TRUE(later.loadCompanyValues());
    auto inductionIn1990 = [&](const std::vector<std::string>& list, std::uint32_t seed) {
        std::string joined;
        for (const std::string& n : list) joined += (joined.empty() ? "" : "/") + n;
        column("UPDATE LayoutComponents SET Engine_PossibleInduction = '" + joined + "'");
        gd->random().seed(seed);
        AIEngineDesignInput in;
        EXPECT_TRUE(later.chooseHighPerformanceEngineInputs(in)) << joined;
        return in.Induction;
    };
    const std::vector<std::string> seven =
        column("SELECT Name FROM InductionComponents WHERE Year <= 1990 AND Death >= 1990 ORDER BY Name LIMIT 7");
    ASSERT_EQ(seven.size(), 7u);
    const std::string best = inductionIn1990(seven, keeps);
    std::vector<std::string> o;
    for (const std::string& n : seven)
        if (n != best) o.push_back(n);
    ASSERT_EQ(o.size(), 6u);
    const std::string ofTheFourKept = inductionIn1990({o[1], o[2], o[4], o[5]}, keeps);
    ASSERT_NE(ofTheFourKept, best);
    EXPECT_EQ(inductionIn1990({o[0], o[1], o[2], best, o[3], o[4], o[5]}, drops), ofTheFourKept);
    EXPECT_EQ(inductionIn1990({o[0], o[1], o[2], o[3], best, o[4], o[5]}, drops), ofTheFourKept);
    EXPECT_EQ(inductionIn1990({o[0], o[1], o[2], best, o[3], o[4]}, drops), best);
}

// A high-performance engine's five parts are drawn at a skill of 40, whatever the company's own engine
// skill (100 here): with every part needing 40 an input is made; a kind whose parts all need 40.5
// leaves its part unnamed and the input unmade. A race engine of a series without restrictions
// draws its parts at the same skill of 40.
TEST_F(RivalDesignGoal, AHighPerformanceEnginesPartsAreDrawnAtASkillOf40) {
    open(1950);
    const std::vector<std::string> tables = {"LayoutComponents", "CylinderComponents", "FuelComponents",
                                             "InductionComponents", "ValveComponents"};
    for (const std::string& t : tables) column("UPDATE " + t + " SET SkillReq = 40");
    AIGoalDesignCar goal(*gd, rival);
    ASSERT_TRUE(goal.loadCompanyValues());
    goal.skillEngine = 100;
    AIGoalRacing racing(*gd, rival);
    racing.currentYear = 1950, racing.yearIndex = 51;
    const std::string none;
    for (const bool race : {false, true})
        for (const std::string& beyond : {none, tables[0], tables[1], tables[2], tables[3], tables[4]}) {
            SCOPED_TRACE(std::string(race ? "race engine, " : "") +
                         (beyond.empty() ? "every part needs 40" : beyond + " need 40.5"));
            gd->exec("SAVEPOINT skill");
            if (!beyond.empty()) column("UPDATE " + beyond + " SET SkillReq = 40.5");
            gd->random().seed(5);
            AIEngineDesignInput in;
            const bool made = race ? racing.chooseRaceEngineComponents(in, AIGoalRacing::Series())
                                   : goal.chooseHighPerformanceEngineInputs(in);
            const std::vector<std::string> names = {in.Layout, in.Cylinders, in.Fueltype, in.Induction, in.Valve};
            EXPECT_EQ(made, beyond.empty());
            for (std::size_t i = 0; i < tables.size(); ++i) {
                // A kind after an unmade layout has nothing to be drawn from, so only the kinds before it count.
                if (beyond == tables[0] && i > 0) break;
                EXPECT_EQ(names[i].empty(), tables[i] == beyond) << tables[i] << ": " << names[i];
            }
            gd->exec("ROLLBACK TO skill");
            gd->exec("RELEASE skill");
        }
}

// A race engine for a series that restricts no induction trims the layout's list as the
// high-performance engine does: on a draw of one the first goes, and with six or more left (seven
// listed) the third and fourth left too, so that the preferred one fourth or fifth of seven is never
// picked; fourth of six (five left) it is.
TEST_F(RivalDesignGoal, ARaceEngineTrimsAnUnrestrictedInductionListOnADrawOfOne) {
    open(1990, 1, "Race1990");
    auto seedDrawing = [](std::uint32_t want) {
        for (std::uint32_t seed = 1;; ++seed) {
            RandomGenerator twin;
            twin.seed(seed);
            for (int i = 0; i < 8; ++i) twin.nextInt();
            for (int i = 0; i < 5; ++i) twin.nextRealExclusive(0.4);
            if (twin.nextIntUpTo(2) == want) return seed;
        }
    };
    const std::uint32_t keeps = seedDrawing(0), drops = seedDrawing(1);
    AIGoalRacing goal(*gd, rival);
    goal.currentYear = 1990, goal.yearIndex = 91;
    auto induction = [&](const std::vector<std::string>& list, std::uint32_t seed) {
        std::string joined;
        for (const std::string& n : list) joined += (joined.empty() ? "" : "/") + n;
        column("UPDATE LayoutComponents SET Engine_PossibleInduction = '" + joined + "'");
        gd->random().seed(seed);
        AIEngineDesignInput in;
        EXPECT_TRUE(goal.chooseRaceEngineComponents(in, AIGoalRacing::Series())) << joined;
        return in.Induction;
    };
    const std::vector<std::string> seven =
        column("SELECT Name FROM InductionComponents WHERE Year <= 1990 AND Death >= 1990 ORDER BY Name LIMIT 7");
    ASSERT_EQ(seven.size(), 7u);
    const std::string best = induction(seven, keeps);
    std::vector<std::string> o;
    for (const std::string& n : seven)
        if (n != best) o.push_back(n);
    ASSERT_EQ(o.size(), 6u);
    const std::string ofTheFourKept = induction({o[1], o[2], o[4], o[5]}, keeps);
    ASSERT_NE(ofTheFourKept, best);
    EXPECT_EQ(induction({best, o[0], o[1]}, keeps), best);
    EXPECT_EQ(induction({best, o[0], o[1]}, drops), induction({o[0], o[1]}, drops));
    EXPECT_EQ(induction({o[0], o[1], o[2], best, o[3], o[4], o[5]}, drops), ofTheFourKept);
    EXPECT_EQ(induction({o[0], o[1], o[2], o[3], best, o[4], o[5]}, drops), ofTheFourKept);
    EXPECT_EQ(induction({o[0], o[1], o[2], best, o[3], o[4]}, drops), best);
    // A series that names its induction takes it, whatever the draw.
    AIGoalRacing::Series named;
    named.InductionRestrictions = o[0];
    column("UPDATE LayoutComponents SET Engine_PossibleInduction = '" + best + "/" + o[0] + "/" + o[1] + "'");
    gd->random().seed(keeps);
    AIEngineDesignInput in;
    EXPECT_TRUE(goal.chooseRaceEngineComponents(in, named));
    EXPECT_EQ(in.Induction, o[0]);
}

// An engine from predesigned sliders keeps the entry's sliders, its four quality sliders times the
// capita modifier (0.8 here: 0.5, 0.6, 0.7, 0.9 become 0.4, 0.48, 0.56, 0.72), and every part of
// the entry that the catalogue holds; a part it does not hold is drawn at random instead.
TEST_F(RivalDesignGoal, APredesignedEngineKeepsTheEntrysSlidersAndThePartsTheCatalogueHolds) {
    open(1950);
    auto first = [&](const char* table) {
        return value(std::string("SELECT Name FROM ") + table + " ORDER BY Name LIMIT 1");
    };
    const std::string layout = first("LayoutComponents"), cylinders = first("CylinderComponents"),
                      fuel = first("FuelComponents"), valve = first("ValveComponents"),
                      induction = first("InductionComponents");
    // A part the catalogue lacks is drawn (with the parts after it, which a held one then replaces):
    // every part ends as one the catalogue holds, each held part as the entry names it.
    const struct {
        const char* what;
        bool layoutHeld, cylindersHeld, fuelHeld, valveHeld, inductionHeld;
    } rows[] = {{"every part held", true, true, true, true, true},
                {"no such cylinders", true, false, true, true, true},
                {"no such induction", true, true, true, true, false},
                {"no such layout", false, true, true, true, true},
                {"no such fuel", true, true, false, true, true},
                {"no such valves", true, true, true, false, true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        AIGoalDesignCar goal(*gd, rival);
        ASSERT_TRUE(goal.loadCompanyValues());
        goal.predesigned = true;
        goal.capitaMod = 0.8f;
        AIEngineDesignSliders& e = goal.predesignedEntry.engine;
        e.slider_displace = 0.1f, e.slider_length = 0.2f, e.slider_width = 0.3f, e.slider_weight = 0.4f;
        e.slider_rpm = 0.45f, e.slider_torq = 0.55f, e.slider_eco = 0.65f, e.slider_designperformance = 0.15f;
        e.slider_designfueleco = 0.25f, e.slider_designdependability = 0.35f;
        e.slider_materials = 0.5f, e.slider_compoenents = 0.6f, e.slider_techniques = 0.7f, e.slider_tech = 0.9f;
        e.Layout = r.layoutHeld ? layout : "No such layout";
        e.Fueltype = r.fuelHeld ? fuel : "No such fuel";
        e.Valve = r.valveHeld ? valve : "No such valves";
        e.Cylinders = r.cylindersHeld ? cylinders : "No such cylinders";
        e.Induction = r.inductionHeld ? induction : "No such induction";
        CarTypeRecord type;
        type.Rating_Performance = type.Rating_Power = 0.5f, type.WealthIndex = 4;
        AIEngineDesignInput in;
        goal.chooseEngineInputs(in, type);
        const std::vector<float> sliders{in.slider_displace, in.slider_length, in.slider_width, in.slider_weight,
                                         in.slider_rpm, in.slider_torq, in.slider_eco, in.slider_designperformance,
                                         in.slider_designfueleco, in.slider_designdependability, in.slider_materials,
                                         in.slider_compoenents, in.slider_techniques, in.slider_tech};
        const std::vector<float> expected{0.1f, 0.2f, 0.3f, 0.4f, 0.45f, 0.55f, 0.65f, 0.15f, 0.25f, 0.35f,
                                          0.4f, 0.48f, 0.56f, 0.72f};
        for (std::size_t i = 0; i < sliders.size(); ++i) EXPECT_FLOAT_EQ(sliders[i], expected[i]) << i;
        EXPECT_FALSE(in.EngineTransverse);
        auto held = [&](const char* table, const std::string& name) {
            return value(std::string("SELECT COUNT(*) FROM ") + table + " WHERE Name = '" + name + "'") == "1";
        };
        EXPECT_TRUE(held("LayoutComponents", in.Layout) && held("CylinderComponents", in.Cylinders) &&
                    held("FuelComponents", in.Fueltype) && held("ValveComponents", in.Valve) &&
                    held("InductionComponents", in.Induction))
            << in.Layout << " / " << in.Cylinders << " / " << in.Fueltype << " / " << in.Valve << " / " << in.Induction;
        if (r.layoutHeld) EXPECT_EQ(in.Layout, layout);
        if (r.fuelHeld) EXPECT_EQ(in.Fueltype, fuel);
        if (r.valveHeld) EXPECT_EQ(in.Valve, valve);
        if (r.cylindersHeld) {
            EXPECT_EQ(in.Cylinders, cylinders);
        } else {
            EXPECT_FALSE(in.Cylinders.empty());
            EXPECT_NE(in.Cylinders, e.Cylinders);
        }
        if (r.inductionHeld) {
            EXPECT_EQ(in.Induction, induction);
        } else {
            EXPECT_FALSE(in.Induction.empty());
            EXPECT_NE(in.Induction, e.Induction);
        }
        // The parts' figures are read with them.
        EXPECT_EQ(in.cyl.Cyl_NumberOf,
                  std::stoi(value("SELECT Cyl_NumberOf FROM CylinderComponents WHERE Name = '" + in.Cylinders + "'")));
        if (r.layoutHeld && r.cylindersHeld && r.fuelHeld && r.valveHeld && r.inductionHeld)
            EXPECT_EQ(std::vector<std::string>({in.Fueltype, in.Valve}), std::vector<std::string>({fuel, valve}));
    }
}

// A predesigned chassis and gearbox keep the entry's sliders; each named part is kept when the catalogue
// holds it and drawn for the type otherwise. The gears are named by the entry's count as text ("4"),
// which no gears row of the catalogue is named ("4 Speed"), so they are drawn, and the count is that of
// the gears drawn. The vehicle keeps the entry's 21 sliders and draws its buyers: gender up to 2, income
// up to 7, age up to 3, each bound met by the seed.
TEST_F(RivalDesignGoal, APredesignedChassisGearboxAndVehicleKeepTheEntrysSlidersAndThePartsTheCatalogueHolds) {
    open(1950);
    auto first = [&](const char* table) {
        return value(std::string("SELECT Name FROM ") + table + " ORDER BY Name LIMIT 1");
    };
    const std::string frame = first("ChassisFrameComponents"), suspension = first("SuspensionComponents"),
                      drivetrain = first("DrivetrainComponents"), gearbox = first("GearboxComponents");
    const struct {
        const char* what;
        bool frameHeld, drivetrainHeld, gearboxHeld;
        bool suspensionsHeld = true;
    } rows[] = {{"every part held", true, true, true},
                {"no such frame", false, true, true},
                {"no such drivetrain nor gearbox", true, false, false},
                {"no such suspensions", true, true, true, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        AIGoalDesignCar goal(*gd, rival);
        ASSERT_TRUE(goal.loadCompanyValues());
        goal.predesigned = true;
        AIChassisDesignSliders& c = goal.predesignedEntry.chassis;
        float* const chassisSliders[] = {&c.FD_Length,        &c.FD_Width,        &c.FD_Height,       &c.FD_Weight,
                                         &c.FD_ENG_Width,     &c.FD_ENG_Length,   &c.SUS_Stability,   &c.SUS_Comfort,
                                         &c.SUS_Performance,  &c.SUS_Braking,     &c.SUS_Durability,  &c.DE_Performance,
                                         &c.DE_Control,       &c.DE_Str,          &c.DE_Depend,       &c.TECH_Materials,
                                         &c.TECH_Compoenents, &c.TECH_Techniques, &c.TECH_Tech};
        for (std::size_t i = 0; i < 19; ++i) *chassisSliders[i] = 0.02f + 0.05f * static_cast<float>(i);
        c.Frame_Type = r.frameHeld ? frame : "No such frame";
        c.Fr_Suspension = r.suspensionsHeld ? suspension : "No such front suspension";
        c.Rr_Suspension = r.suspensionsHeld ? suspension : "No such rear suspension";
        c.Drivetrain = r.drivetrainHeld ? drivetrain : "No such drivetrain";
        AIGearboxDesignSliders& g = goal.predesignedEntry.gearbox;
        g.LoRatio = 0.11f, g.HiRatio = 0.22f, g.TorqueInputRatio = 0.33f, g.Tech_Material = 0.44f;
        g.Tech_Parts = 0.55f, g.Tech_Techniques = 0.66f, g.Tech_Tech = 0.77f, g.de_performance = 0.88f;
        g.de_fuel = 0.12f, g.de_depend = 0.23f, g.de_comfort = 0.34f;
        g.GearboxType = r.gearboxHeld ? gearbox : "No such gearbox";
        g.Gears = 4, g.Overdrive = 1, g.Limited = 1, g.Transaxle = 0, g.Reverse = 1;
        CarTypeRecord type;
        type.Rating_Performance = type.Rating_Power = 0.5f, type.WealthIndex = 4;

        AIChassisDesignInput in;
        goal.chooseChassisInputs(in, type);
        const float* const chosen[] = {&in.FD_Length,        &in.FD_Width,        &in.FD_Height,
                                       &in.FD_Weight,        &in.FD_ENG_Width,    &in.FD_ENG_Length,
                                       &in.SUS_Stability,    &in.SUS_Comfort,     &in.SUS_Performance,
                                       &in.SUS_Braking,      &in.SUS_Durability,  &in.DE_Performance,
                                       &in.DE_Control,       &in.DE_Str,          &in.DE_Depend,
                                       &in.TECH_Materials,   &in.TECH_Compoenents, &in.TECH_Techniques,
                                       &in.TECH_Tech};
        for (std::size_t i = 0; i < 19; ++i) EXPECT_FLOAT_EQ(*chosen[i], 0.02f + 0.05f * static_cast<float>(i)) << i;
        if (r.suspensionsHeld)
            EXPECT_EQ(std::vector<std::string>({in.Fr_Suspension, in.Rr_Suspension}),
                      std::vector<std::string>({suspension, suspension}));
        // A suspension drawn for the type is one of the suspensions, front and rear alike.
        for (const std::string* s : {&in.Fr_Suspension, &in.Rr_Suspension})
            EXPECT_EQ(value("SELECT COUNT(*) FROM SuspensionComponents WHERE Name = '" + *s + "'"), "1") << *s;
        if (r.frameHeld) EXPECT_EQ(in.Frame_Type, frame);
        EXPECT_EQ(value("SELECT COUNT(*) FROM ChassisFrameComponents WHERE Name = '" + in.Frame_Type + "'"), "1");
        if (r.drivetrainHeld) EXPECT_EQ(in.Drivetrain, drivetrain);
        EXPECT_EQ(value("SELECT COUNT(*) FROM DrivetrainComponents WHERE Name = '" + in.Drivetrain + "'"), "1");

        AIGearboxDesignInput box;
        goal.chooseGearboxInputs(box, type);
        EXPECT_EQ(std::vector<float>({box.LoRatio, box.HiRatio, box.TorqueInputRatio, box.Tech_Material,
                                      box.Tech_Parts, box.Tech_Techniques, box.Tech_Tech, box.de_performance,
                                      box.de_fuel, box.de_depend, box.de_comfort}),
                  std::vector<float>({0.11f, 0.22f, 0.33f, 0.44f, 0.55f, 0.66f, 0.77f, 0.88f, 0.12f, 0.23f, 0.34f}));
        if (r.gearboxHeld) EXPECT_EQ(box.GearboxType, gearbox);
        ASSERT_EQ(value("SELECT COUNT(*) FROM GearboxComponents WHERE Name = '" + box.GearboxType + "'"), "1");
        ASSERT_GT(box.Gears, 0);
        EXPECT_EQ(value("SELECT COUNT(*) FROM GearsComponents WHERE Gears = " + std::to_string(box.Gears)), "1");
        EXPECT_EQ(std::vector<int>({box.Overdrive, box.Limited, box.Transaxle, box.Reverse}),
                  std::vector<int>({1, 1, 0, 1}));
    }

    AIGoalDesignCar goal(*gd, rival);
    ASSERT_TRUE(goal.loadCompanyValues());
    goal.predesigned = true;
    AICarDesignSliders& e = goal.predesignedEntry;
    float* const entry[] = {&e.Scroll_InteriorStyle, &e.Scroll_InteriorInno,  &e.Scroll_InteriorLux,
                            &e.Scroll_InteriorComf,  &e.Scroll_InteriorSafe,  &e.Scroll_InteriorTech,
                            &e.Scroll_MatMatQual,    &e.Scroll_MatMatInterQual, &e.Scroll_MatPaintQual,
                            &e.Scroll_MatManuTech,   &e.Scroll_DesignStyle,   &e.Scroll_DesignLux,
                            &e.Scroll_DesignSafety,  &e.Scroll_DesignCargo,   &e.Scroll_DesignDepend,
                            &e.Scroll_TestDemo,      &e.Scroll_TestPerform,   &e.Scroll_TestFuel,
                            &e.Scroll_TestComf,      &e.Scroll_TestUtil,      &e.Scroll_TestReli};
    for (std::size_t i = 0; i < 21; ++i) *entry[i] = 0.03f + 0.04f * static_cast<float>(i);
    gd->random().seed(seedWhere([](RandomGenerator& r) {
        return r.nextIntUpTo(2) == 2 && r.nextIntUpTo(7) == 7 && r.nextIntUpTo(3) == 3;
    }));
    AIVehicleDesignSliders s;
    goal.chooseVehicleSliders(s, CarTypeRecord{});
    const float* const kept[] = {&s.iS, &s.iI, &s.iL, &s.iC, &s.iSf, &s.iT, &s.mQ, &s.mI, &s.mP, &s.mT, &s.dS,
                                 &s.dL, &s.dSf, &s.dC, &s.dD, &s.tDm, &s.tP, &s.tF, &s.tC, &s.tU, &s.tR};
    for (std::size_t i = 0; i < 21; ++i) EXPECT_FLOAT_EQ(*kept[i], 0.03f + 0.04f * static_cast<float>(i)) << i;
    EXPECT_EQ(std::vector<int>({s.DemoGender, s.DemoIncome, s.DemoAge}), std::vector<int>({2, 7, 3}));
}

// Only a type weighted above 0.98 for both performance and power, of wealth above 6, takes the
// high-performance recipe (weight slider 0, design sliders 1, 0.2 and 0.8); at 0.98 or wealth 6
// the engine's sliders are drawn from the type (a weight slider of at least 0.1).
TEST_F(RivalDesignGoal, OnlyATypeAboveTheTopWeightsTakesTheHighPerformanceEngine) {
    const struct {
        float performance, power;
        int wealth;
        bool recipe;
    } rows[] = {
        {1.0f, 1.0f, 7, true},
        {0.99f, 0.99f, 7, true},
        {0.98f, 1.0f, 7, false},
        {1.0f, 0.98f, 7, false},
        {1.0f, 1.0f, 6, false},
    };
    open(1950);
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.performance) + " " + std::to_string(r.power) + " " + std::to_string(r.wealth));
        AIGoalDesignCar goal(*gd, rival);
        ASSERT_TRUE(goal.loadCompanyValues());
        CarTypeRecord type;
        type.Rating_Performance = r.performance, type.Rating_Power = r.power, type.WealthIndex = r.wealth;
        type.Rating_Fuel = type.Rating_Dependability = type.Rating_Luxury = 0.5f;
        EngineRecord engine;
        for (int tries = 0; tries < 50 && engine.Engine_ID == -1; ++tries) goal.designEngine(type, engine, 1000, 1000);
        ASSERT_NE(engine.Engine_ID, -1);
        const std::string sliders =
            value("SELECT ROUND(slider_weight, 4) || '/' || ROUND(slider_designperformance, 4) || '/' || "
                  "ROUND(slider_designfueleco, 4) || '/' || ROUND(slider_designdependability, 4) FROM EngineInfo "
                  "WHERE Engine_ID = " + std::to_string(engine.Engine_ID));
        if (r.recipe) {
            EXPECT_EQ(sliders, "0.0/1.0/0.2/0.8");
        } else {
            EXPECT_GE(number("SELECT slider_weight FROM EngineInfo WHERE Engine_ID = " +
                             std::to_string(engine.Engine_ID)),
                      0.1)
                << sliders;
        }
    }
}

// A random vehicle's sliders: c, f, l, r, v, B, F = min(1, N(0.35w, 0.125w) + p x 0.2 + 0.05)
// with the type's luxury (twice), safety, cargo, dependability, performance and fuel weights w
// and the marque's preferences p (quality aggression for f); c is halved when B > 2.5c. Then
// J = W / 7, K = c x 0.3J + c x 0.7, everything times the capita modifier cm; the three
// demographic draws, then the demo test slider cm x u x qa.
TEST_F(RivalDesignGoal, RandomVehicleSlidersFollowTheTypeAndTheMarquesPreferences) {
    struct Row {
        float lu, sa, ca, de, pe, fu;
        int W;
        bool halved;
    };
    const Row rows[] = {{0.5f, 0.4f, 0.6f, 0.3f, 0.45f, 0.35f, 3, false},  // B well below 2.5c
                        {0.1f, 0.4f, 0.6f, 0.3f, 2.0f, 0.35f, 5, true}};   // B at 1 above 2.5c
    open(1950);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.lu);
        AIGoalDesignCar goal(*gd, rival);
        goal.loadCompanyValues();
        goal.Rating_Luxury = 0.3f, goal.QualityAggression = 0.6f, goal.Rating_Safety = 0.4f;
        goal.Rating_Cargo = 0.5f, goal.Rating_Dependability = 0.7f, goal.Rating_Performance = 0.9f;
        goal.Rating_Fuel = 0.8f, goal.capitaMod = 0.9f;
        CarTypeRecord type;
        type.Rating_Luxury = r.lu, type.Rating_Safety = r.sa, type.Rating_Cargo = r.ca;
        type.Rating_Dependability = r.de, type.Rating_Performance = r.pe, type.Rating_Fuel = r.fu;
        type.WealthIndex = r.W;
        RandomGenerator twin = gd->random();
        auto n = [&](double w, double p) {
            return std::min(1.0, twin.nextNormal(0.35 * w, 0.125 * w) + p * 0.2 + 0.05);
        };
        double c = n(r.lu, 0.3f);
        const double f = n(r.lu, 0.6f), l = n(r.sa, 0.4f), cargo = n(r.ca, 0.5f), v = n(r.de, 0.7f);
        const double B = n(r.pe, 0.9f), F = n(r.fu, 0.8f);
        ASSERT_EQ(B > c * 2.5, r.halved);
        if (r.halved) c *= 0.5;
        const double J = r.W / 7.0, K = c * 0.3 * J + c * 0.7, cm = 0.9f;
        const int gender = static_cast<int>(twin.nextIntUpTo(2)), income = static_cast<int>(twin.nextIntUpTo(7)),
                  age = static_cast<int>(twin.nextIntUpTo(3));
        const double u = (twin.nextInt() + 0.5) * (1.0 / 4294967296.0);
        AIVehicleDesignSliders s;
        goal.chooseVehicleSliders(s, type);
        auto x = [](double d) { return static_cast<float>(d); };
        EXPECT_EQ(std::vector<float>({s.iS, s.iI, s.iL, s.iC, s.iSf, s.iT, s.mQ, s.mI, s.mP, s.mT}),
                  std::vector<float>({x(c * cm), x(c * cm), x(c * cm), x(c * cm), x(l * cm), x(c * cm), x(f * cm),
                                      x(f * cm), x(f * cm), x(f * cm)}));
        EXPECT_FLOAT_EQ(s.dS, x(cm * K));
        EXPECT_FLOAT_EQ(s.dL, x(cm * K));
        EXPECT_FLOAT_EQ(s.dSf, x((l * 0.3 * J + l * 0.7) * cm));
        EXPECT_FLOAT_EQ(s.dC, x((cargo * 0.3 * J + cargo * 0.7) * cm));
        EXPECT_FLOAT_EQ(s.dD, x((v * 0.4 * J + v * 0.6) * cm));
        EXPECT_EQ(std::vector<int>({s.DemoGender, s.DemoIncome, s.DemoAge}), std::vector<int>({gender, income, age}));
        EXPECT_FLOAT_EQ(s.tDm, x(cm * (u * 0.6f)));
        EXPECT_EQ(std::vector<float>({s.tP, s.tF, s.tC, s.tU, s.tR}),
                  std::vector<float>({x(B * cm), x(F * cm), x(c * cm), x(cargo * cm), x(v * cm)}));
    }
}

// A random engine's sliders come from the type's weights through the draws, in this order:
// a, b, c, e = N(0.35w, 0.125w) of power, fuel, performance and dependability; I and K are the
// sums x + w x 0.2 + 0.05, raised to 0.25 before 1910 when below it and capped at 1; J the fuel
// sum capped at 1; the three sizes each U(0.3I) + 0.7I; the weight U(0.25) + 0.1; the design
// sliders by Q = W / 7; the four quality sliders each N(W / 14, W / 35) + W / 35. A twin of the
// generator gives the same draws. A single cylinder before 1910 then resets rpm, torque, length
// and width to 0.75, economy to 0.25 and the four quality sliders to 0.5.
TEST_F(RivalDesignGoal, RandomEngineSlidersFollowTheTypesWeightsThroughTheDraws) {
    struct Row {
        int year;
        float po, fu, pe, de;
        int W;
        bool singleCylinder;
    };
    // Middling weights; weights whose sums pass 1 (capped); light weights just before and at
    // 1910 (raised to 0.25, then not); a single cylinder just before and at 1910.
    const Row rows[] = {{1950, 0.4f, 0.3f, 0.5f, 0.6f, 3, false}, {1950, 2.5f, 2.8f, 2.6f, 2.7f, 7, false},
                        {1909, 0.1f, 0.2f, 0.12f, 0.3f, 2, false}, {1910, 0.1f, 0.2f, 0.12f, 0.3f, 2, false},
                        {1909, 0.4f, 0.3f, 0.5f, 0.6f, 3, true},   {1910, 0.4f, 0.3f, 0.5f, 0.6f, 3, true}};
    open(1950);
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.year) + " " + std::to_string(r.pe) + (r.singleCylinder ? " single" : ""));
        if (r.singleCylinder) {
            // The catalogue keeps only the inline layout and the single cylinder, so that is the draw.
            column("DELETE FROM LayoutComponents WHERE Name != 'Inline-'");
            column("DELETE FROM CylinderComponents WHERE Name != '1'");
        }
        AIGoalDesignCar goal(*gd, rival);
        goal.loadCompanyValues();
        goal.year = r.year;
        CarTypeRecord type;
        type.Rating_Power = r.po, type.Rating_Fuel = r.fu, type.Rating_Performance = r.pe;
        type.Rating_Dependability = r.de, type.WealthIndex = r.W;
        RandomGenerator twin = gd->random();
        const double po = r.po, fu = r.fu, pe = r.pe, de = r.de, W = r.W;
        const double a = twin.nextNormal(0.35 * po, 0.125 * po), b = twin.nextNormal(0.35 * fu, 0.125 * fu),
                     c = twin.nextNormal(0.35 * pe, 0.125 * pe), e = twin.nextNormal(0.35 * de, 0.125 * de);
        auto raised = [&](double x) { return r.year < 1910 && x < 0.25 ? 0.25 : std::min(1.0, x); };
        const double I = raised(a + po * 0.2 + 0.05), J = std::min(1.0, b + fu * 0.2 + 0.05),
                     K = raised(c + pe * 0.2 + 0.05), Q = W / 7;
        double sizes[3];
        for (double& s : sizes) s = twin.nextRealExclusive(0.3 * I) + 0.7 * I;
        const double weight = twin.nextRealExclusive(0.25) + 0.1;
        double quality[4];
        for (double& s : quality) s = twin.nextNormal(W / 14, W / 35) + W / 35;
        AIEngineDesignInput in;
        goal.chooseEngineInputs(in, type);
        ASSERT_FALSE(in.Layout.empty());
        ASSERT_EQ(in.cyl.Cyl_NumberOf == 1, r.singleCylinder);
        auto f = [](double x) { return static_cast<float>(x); };
        EXPECT_FLOAT_EQ(in.slider_displace, f(sizes[0]));
        EXPECT_FLOAT_EQ(in.slider_weight, f(weight));
        EXPECT_FLOAT_EQ(in.slider_designperformance, f(K * 0.3 * Q + K * 0.7));
        EXPECT_FLOAT_EQ(in.slider_designfueleco, f(J * 0.3 * Q + J * 0.7));
        EXPECT_FLOAT_EQ(in.slider_designdependability, f(std::min(1.0, e + de * 0.2 + 0.05) * 0.5 * (Q + 1)));
        EXPECT_FALSE(in.EngineTransverse);
        const std::vector<float> got{in.slider_rpm,   in.slider_torq,        in.slider_length,
                                     in.slider_width, in.slider_eco,         in.slider_compoenents,
                                     in.slider_tech,  in.slider_materials,   in.slider_techniques};
        if (r.singleCylinder && r.year < 1910)
            EXPECT_EQ(got, std::vector<float>({0.75f, 0.75f, 0.75f, 0.75f, 0.25f, 0.5f, 0.5f, 0.5f, 0.5f}));
        else
            EXPECT_EQ(got, std::vector<float>({f(K), f(I), f(sizes[1]), f(sizes[2]), f(J), f(quality[1]),
                                               f(quality[3]), f(quality[0]), f(quality[2])}));
    }
}

// A rival with any of its engine, chassis, transmission or body skills negative designs nothing;
// a skill of 0 still designs.
TEST_F(RivalDesignGoal, ANegativeDesignSkillStopsTheDesignerAndZeroDoesNot) {
    open(1950);
    const std::string r = std::to_string(rival);
    for (const char* skill : {"DESIGN_ENGINE", "DESIGN_CHASSIS", "DESIGN_TRANSMISSION", "DESIGN_BODY"}) {
        for (const auto& [level, designs] : {std::pair<const char*, bool>{"0", true}, {"-1", false}}) {
            SCOPED_TRACE(std::string(skill) + " " + level);
            column("UPDATE CompanyList SET DESIGN_ENGINE = 30, DESIGN_CHASSIS = 30, DESIGN_TRANSMISSION = 30, "
                   "DESIGN_BODY = 30 WHERE ID = " + r);
            column(std::string("UPDATE CompanyList SET ") + skill + " = " + level + " WHERE ID = " + r);
            AIGoalDesignCar goal(*gd, rival);
            EXPECT_EQ(goal.loadCompanyValues(), designs);
        }
    }
}

// The design year index is the year less 1899, and 121 while the year factors are frozen.
TEST_F(RivalDesignGoal, TheYearIndexCountsFrom1899OrStaysAt121WhileTheFactorsAreFrozen) {
    open(1950);
    for (const auto& [frozen, index] : {std::pair<bool, int>{false, 51}, {true, 121}}) {
        SCOPED_TRACE(frozen);
        gd->fewMoreTurns = frozen;
        AIGoalDesignCar goal(*gd, rival);
        goal.loadCompanyValues();
        EXPECT_EQ(goal.Y, index);
        EXPECT_EQ(goal.frozen, frozen);
    }
    gd->fewMoreTurns = false;
}

TEST_F(RivalDesignGoal, DesignsVehiclesThatAreOfferedAndBuildable) {
    open(1950);
    const int before = std::stoi(value("SELECT COUNT(*) FROM CarInfo WHERE Company_ID = " + std::to_string(rival)));
    const std::string chassisBefore = value("SELECT IFNULL(MAX(Chassis_ID), 0) FROM ChassisInfo"),
                      engineBefore = value("SELECT IFNULL(MAX(Engine_ID), 0) FROM EngineInfo"),
                      gearboxBefore = value("SELECT IFNULL(MAX(Gearbox_ID), 0) FROM GearboxInfo");
    AIGoalDesignCar goal(*gd, rival);
    goal.enter();
    const std::string r = std::to_string(rival);
    const int after = std::stoi(value("SELECT COUNT(*) FROM CarInfo WHERE Company_ID = " + r));
    std::string all;
    for (auto& l : log) all += l + "\n";
    ASSERT_GT(after, before) << all;
    // Every new vehicle names the company's own stored chassis, engine and gearbox, has its
    // ratings within range, a unit cost, and is on sale at the company's branches.
    for (const std::string& car : column("SELECT Car_ID FROM CarInfo WHERE Company_ID = " + r +
                                         " ORDER BY Car_ID DESC LIMIT " + std::to_string(after - before))) {
        SCOPED_TRACE(car);
        EXPECT_EQ(value("SELECT COUNT(*) FROM CarInfo c JOIN ChassisInfo ch ON ch.Chassis_ID = c.Chassis_ID JOIN "
                        "EngineInfo e ON e.Engine_ID = c.Engine_ID JOIN GearboxInfo g ON g.Gearbox_ID = c.Gearbox_ID "
                        "WHERE c.Car_ID = " + car),
                  "1");
        EXPECT_EQ(value("SELECT Rating_Overall BETWEEN 0 AND 100 AND unitcost > 0 AND Spec_HP > 0 AND "
                        "ABS(SlidersDesignPace - 0.35) < 1e-6 FROM CarInfo WHERE Car_ID = " + car),
                  "1");
        EXPECT_NE(value("SELECT COUNT(*) FROM CarDistro WHERE Car_ID = " + car), "0");
        // A new design starts two months short of its development time, and is no race car.
        EXPECT_EQ(value("SELECT Completion_Time || ' ' || Org_Turns || ' ' || isRaceCar FROM CarInfo WHERE Car_ID = " +
                        car),
                  "-2 -2 0");
    }
    // So does every component the goal designed, each at the design pace 0.35.
    EXPECT_EQ(value("SELECT COUNT(*) FROM ChassisInfo WHERE Chassis_ID > " + chassisBefore +
                    " AND NOT (Finished_Turns = -2 AND Org_Turns = -2 AND ABS(DesignPace - 0.35) < 1e-6)"),
              "0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM EngineInfo WHERE Engine_ID > " + engineBefore +
                    " AND NOT (finDate = -2 AND ABS(DesignPace - 0.35) < 1e-6)"),
              "0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM GearboxInfo WHERE Gearbox_ID > " + gearboxBefore +
                    " AND NOT (Finish_Turns = -2 AND ABS(DesignPace - 0.35) < 1e-6)"),
              "0");
    EXPECT_NE(value("SELECT (SELECT COUNT(*) FROM ChassisInfo WHERE Chassis_ID > " + chassisBefore +
                    ") + (SELECT COUNT(*) FROM EngineInfo WHERE Engine_ID > " + engineBefore + ")"),
              "0");
    EXPECT_GT(goal.spentTotal(), 0);
    EXPECT_NE(value("SELECT COUNT(*) FROM AINews"), "0");
}

// A rival body drawn without a predesigned one takes the drag c = u3 x 0.1 + u2 x 0.15 + u1 x 0.2 + 0.2 of
// three uniform draws in a row, u = (next + 0.5) x 2^-32; before 1923 c + 40 / (year - 1800), after 1990
// c - (year - 1990) x 0.01 x c x 0.1, and c - c x 0.1 x 0.31 in any year while the year factors are
// frozen. Each new vehicle's drag, as stored, is that of three consecutive numbers among the first
// thousand of the goal's run of the generator.
TEST_F(RivalDesignGoal, ADrawnBodysDragComesFromThreeUniformDrawsAndTheEra) {
    // 1923 is the first year without the early gain, 1990 the last without the late loss and 1991
    // the first with it (c - 0.001c).
    for (const auto& row : {std::pair<int, bool>{1915, false}, {1923, false}, {1950, false}, {1990, false},
                            {1991, false}, {1995, false}, {1950, true}}) {
        const int year = row.first;
        const bool frozen = row.second;
        SCOPED_TRACE(std::to_string(year) + (frozen ? " frozen" : ""));
        open(year, 1, "Designs" + std::to_string(year) + (frozen ? "Frozen" : ""));
        gd->fewMoreTurns = frozen;
        const std::string r = std::to_string(rival);
        const int before = std::stoi(value("SELECT IFNULL(MAX(Car_ID), 0) FROM CarInfo"));
        RandomGenerator twin = gd->random();
        std::vector<double> u;
        for (int i = 0; i < 1000; ++i) u.push_back((twin.nextInt() + 0.5) * (1.0 / 4294967296.0));
        auto drag = [&](std::size_t i) {
            const double c = u[i + 2] * 0.1 + u[i + 1] * 0.15 + u[i] * 0.2 + 0.2;
            return floatToString(static_cast<float>(frozen        ? c - c * 0.1 * 0.31
                                                    : year < 1923 ? c + 40.0 / (year - 1800)
                                                    : year > 1990 ? c - (year - 1990) * 0.01 * c * 0.1
                                                                  : c));
        };
        AIGoalDesignCar goal(*gd, rival);
        goal.enter();
        const std::vector<std::string> cars = column("SELECT Spec_CoficentDrag FROM CarInfo WHERE Company_ID = " + r +
                                                     " AND Car_ID > " + std::to_string(before));
        ASSERT_FALSE(cars.empty());
        for (const std::string& read : cars) {
            // The stored real read back in the six decimals it was written with ("0.40308" is 0.403080).
            const std::string stored = floatToString(std::stof(read));
            std::size_t at = 0;
            while (at + 2 < u.size() && drag(at) != stored) ++at;
            EXPECT_LT(at + 2, u.size()) << stored;
        }
    }
}

// A rival body drawn without a predesigned one measures, in inches, length = a draw up to 15 +
// ChassisLengthCM x 0.3937, width = a draw up to 12 + ChassisWidthCM x 0.3937 and height = a
// draw up to 25 + width x 0.55, the three draws in a row and each size stored whole; the drag's
// three uniform draws follow (in 1950 u3 x 0.1 + u2 x 0.15 + u1 x 0.2 + 0.2). Each new vehicle's
// sizes and drag are those of the draws starting at one of the goal's first thousand words.
TEST_F(RivalDesignGoal, ADrawnBodysSizeComesFromTheChassisAndThreeDraws) {
    open(1950);
    const int before = std::stoi(value("SELECT IFNULL(MAX(Car_ID), 0) FROM CarInfo"));
    const RandomGenerator start = gd->random();
    AIGoalDesignCar goal(*gd, rival);
    goal.enter();
    const std::vector<std::string> cars =
        column("SELECT ch.ChassisLengthCM || ' ' || ch.ChassisWidthCM || ' ' || c.Spec_Length || ' ' || c.Spec_Width || "
               "' ' || c.Spec_Height || ' ' || c.Spec_CoficentDrag FROM CarInfo c JOIN ChassisInfo ch ON "
               "ch.Chassis_ID = c.Chassis_ID WHERE "
               "c.Company_ID = " + std::to_string(rival) + " AND c.Car_ID > " + std::to_string(before));
    ASSERT_FALSE(cars.empty());
    for (const std::string& car : cars) {
        SCOPED_TRACE(car);
        std::istringstream in(car);
        float lengthCM = 0, widthCM = 0;
        int length = 0, width = 0, height = 0;
        std::string drag;
        in >> lengthCM >> widthCM >> length >> width >> height >> drag;
        drag = floatToString(std::stof(drag));  // read back in the six decimals it was written with
        bool found = false;
        RandomGenerator at = start;
        for (int skip = 0; skip < 1000 && !found; ++skip, at.nextInt()) {
            RandomGenerator twin = at;
            const float l = twin.nextIntUpTo(15) + lengthCM * 0.3937f, w = twin.nextIntUpTo(12) + widthCM * 0.3937f;
            const float h = twin.nextIntUpTo(25) + w * 0.55f;
            double u[3];
            for (double& x : u) x = (twin.nextInt() + 0.5) * (1.0 / 4294967296.0);
            const float cd = static_cast<float>(u[2] * 0.1 + u[1] * 0.15 + u[0] * 0.2 + 0.2);
            found = static_cast<int>(l) == length && static_cast<int>(w) == width && static_cast<int>(h) == height &&
                    floatToString(cd) == drag;
        }
        EXPECT_TRUE(found);
    }
}

// The length's draw up to 15 at both ends, over a 400 cm chassis (157.48 inches): a word that
// draws 0 gives 157 inches, one that draws 15 gives 172; the width, height and drag come from
// the words after it, as in the run the words were found from.
TEST_F(RivalDesignGoal, ADrawnBodysLengthRunsFromTheChassisToFifteenInchesOverIt) {
    open(1950);
    AIGoalDesignCar goal(*gd, rival);
    ASSERT_TRUE(goal.loadCompanyValues());
    VehicleParts parts;
    CarTypeRecord& type = parts.type;
    ChassisRecord& ch = parts.ch;
    EngineRecord& en = parts.en;
    GearboxRecord& gb = parts.gb;

    RandomGenerator seeded;
    seeded.seed(88);
    const std::string start = seeded.stateText();
    ASSERT_EQ(start.substr(0, 2), "0:");
    // Designs from the words given, reads the body back and takes the vehicle out again, so
    // that the next run draws the same names.
    auto body = [&](const std::string& words) {
        EXPECT_TRUE(gd->random().setStateText(words));
        const std::int64_t made = goal.designVehicle("Family", type, ch, en, gb, "Marque", false, false, "", -1);
        EXPECT_GT(made, 0);
        const std::string at = " FROM CarInfo WHERE Car_ID = " + std::to_string(made);
        const std::string got = value("SELECT Spec_Length || ' ' || Spec_Width || ' ' || Spec_Height || ' ' || "
                                      "Spec_CoficentDrag" + at);
        column("DELETE" + at);
        return got;
    };
    const std::string drawn = body(start);
    std::istringstream in(drawn);
    int length = 0, width = 0, height = 0;
    std::string drag;
    in >> length >> width >> height >> drag;
    drag = floatToString(std::stof(drag));
    // The word the length is drawn from: the first from which the three size draws and the
    // drag's three draws give the body stored.
    int lengthWord = -1;
    RandomGenerator at = seeded;
    for (int skip = 0; skip < 600 && lengthWord < 0; ++skip, at.nextInt()) {
        RandomGenerator twin = at;
        const float l = twin.nextIntUpTo(15) + 400 * 0.3937f, w = twin.nextIntUpTo(12) + 170 * 0.3937f;
        const float h = twin.nextIntUpTo(25) + w * 0.55f;
        double u[3];
        for (double& x : u) x = (twin.nextInt() + 0.5) * (1.0 / 4294967296.0);
        const float cd = static_cast<float>(u[2] * 0.1 + u[1] * 0.15 + u[0] * 0.2 + 0.2);
        if (static_cast<int>(l) == length && static_cast<int>(w) == width && static_cast<int>(h) == height &&
            floatToString(cd) == drag)
            lengthWord = skip;
    }
    ASSERT_GE(lengthWord, 0);
    ASSERT_LE(lengthWord + 6, 624) << "the crafted word lies within the first block";
    const std::string rest = " " + std::to_string(width) + " " + std::to_string(height) + " ";
    // State words as the generator keeps them: 00000010 draws 0 up to 15 (and 16 up to 16),
    // 0000001e draws 15 up to 15 (and 31 up to 31, which a bound of 16 would draw again).
    for (const auto& [word, inches] : {std::pair<const char*, int>{"00000010", 157}, {"0000001e", 172}}) {
        SCOPED_TRACE(word);
        std::string crafted = start;
        crafted.replace(2 + 8 * lengthWord, 8, word);
        const std::string got = body(crafted);
        EXPECT_EQ(got.substr(0, got.rfind(' ') + 1), std::to_string(inches) + rest);
        EXPECT_EQ(floatToString(std::stof(got.substr(got.rfind(' ') + 1))), drag);
    }
    // The width's draw up to 12: a word of 0000000c draws 13 up to 15 and is drawn again (a bound
    // of 13 would keep it), 0000000d then draws 12, so the width is 12 + 66.929 = 78.9 and, with a
    // height word of 0, the height 78.929 x 0.55 = 43.4; three drag words of 0 give 0.2.
    {
        ASSERT_LT(lengthWord + 6, 624);
        std::string crafted = start;
        const char* words[] = {"00000010", "0000000c", "0000000d", "00000000", "00000000", "00000000", "00000000"};
        for (int i = 0; i < 7; ++i) crafted.replace(2 + 8 * (lengthWord + i), 8, words[i]);
        const std::string got = body(crafted);
        EXPECT_EQ(got.substr(0, got.rfind(' ') + 1), "157 78 43 ");
        EXPECT_EQ(floatToString(std::stof(got.substr(got.rfind(' ') + 1))), floatToString(0.2f));
    }
}

namespace {

// Services that offer one predesigned body.
class OneBodyServices : public FolderServices {
public:
    using FolderServices::FolderServices;
    std::vector<PredesignedCar> cars;
    const std::vector<PredesignedCar>& predesignedCars() override { return cars; }
};

}  // namespace

// A predesigned body shorter than the 400 cm chassis (157.48 inches) is made 157.48 + 400 x 0.03 =
// 169.48 long, one narrower than the 170 cm chassis (66.929 inches) 170 x 0.005 + 170 / 2.54 =
// 67.78 wide, and each stretch makes it 1.05 times as high; its drag is the body's own when positive.
// A drag of 0 or below is drawn as for a drawn body: in 1950 u3 x 0.1 + u2 x 0.15 + u1 x 0.2 + 0.2 of
// three uniform draws in a row, here among the goal's first thousand.
TEST_F(RivalDesignGoal, APredesignedBodyShorterOrNarrowerThanTheChassisIsStretchedToIt) {
    const struct {
        const char *what, *length, *width, *stored;
        const char* drag = "0.31";  // the body's; "" when it is drawn
        const char* aero = "0.31";
    } rows[] = {{"as long and as wide", "160", "70", "160 70 50"},
                {"shorter", "150", "70", "169 70 52"},    // 50 x 1.05 = 52.5
                {"narrower", "160", "60", "160 67 52"},
                {"shorter and narrower", "150", "60", "169 67 55"},  // 50 x 1.05 x 1.05 = 55.125
                {"of no drag", "160", "70", "160 70 50", "", "0"},
                {"of a drag below 0", "160", "70", "160 70 50", "", "-0.1"}};
    open(1950);
    column("DELETE FROM CarModels WHERE Type = 'Stretched'");
    column("INSERT INTO CarModels (Type, Name, Model, Year, Death) VALUES ('Stretched', 'Stretched', 'long.mesh', 1900, "
           "2000)");
    AIGoalDesignCar goal(*gd, rival);
    ASSERT_TRUE(goal.loadCompanyValues());
    VehicleParts parts;
    OneBodyServices bodies(media, user);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        PredesignedCar car;
        car.baseMesh = "long.mesh", car.startYear = 1940, car.deathYear = 1960;
        car.bodyLines = {"", "REV 1", "Stretched", "long.mesh", r.length, r.width, "50", "-1", "long.mesh", "Body=Red",
                         "0", "1", "2", "0", "0", "0", "1", "0.5", "AERO", r.aero};
        bodies.cars = {car};
        gd->setServices(&bodies);
        RandomGenerator twin = gd->random();
        std::vector<double> u;
        for (int i = 0; i < 1000; ++i) u.push_back((twin.nextInt() + 0.5) * (1.0 / 4294967296.0));
        const std::int64_t made =
            goal.designVehicle("Stretched", parts.type, parts.ch, parts.en, parts.gb, "Marque", false, false, "", -1);
        gd->setServices(services.get());
        ASSERT_GT(made, 0);
        const std::string at = " FROM CarInfo WHERE Car_ID = " + std::to_string(made);
        EXPECT_EQ(value("SELECT Spec_Length || ' ' || Spec_Width || ' ' || Spec_Height" + at), r.stored);
        const std::string drag = floatToString(std::stof(value("SELECT Spec_CoficentDrag" + at)));
        if (*r.drag) {
            EXPECT_EQ(drag, floatToString(std::stof(r.drag)));
        } else {
            std::size_t i = 0;
            while (i + 2 < u.size() &&
                   floatToString(static_cast<float>(u[i + 2] * 0.1 + u[i + 1] * 0.15 + u[i] * 0.2 + 0.2)) != drag)
                ++i;
            EXPECT_LT(i + 2, u.size()) << drag;
        }
        EXPECT_GT(std::stoi(value("SELECT MeshID" + at)), 0);
    }
}

// A new vehicle is announced in the rivals' news with the company, the car type, the marque, the
// model's name, the engine's power and the economy in the player's units, and the overall rating:
// 120 hp is 120 x 0.74569987 = 89.48 kW, shown whole.
TEST_F(RivalDesignGoal, ANewVehicleIsAnnouncedWithItsPowerAndEconomyInThePlayersUnits) {
    open(1950);
    services->units.power = "kw";
    services->words[2334] = "{0}/{1}/{2}/{3}/{4}/{5}/{6}";
    services->words[12581] = "{0} kW";
    services->words[12508] = "{0:.1f} mpg";
    AIGoalDesignCar goal(*gd, rival);
    ASSERT_TRUE(goal.loadCompanyValues());
    VehicleParts parts;
    const std::int64_t id =
        goal.designVehicle("Family", parts.type, parts.ch, parts.en, parts.gb, "Marque", false, false, "", -1);
    ASSERT_GT(id, 0);
    const std::string of = " FROM CarInfo WHERE Car_ID = " + std::to_string(id);
    const std::string company = gd->getCompanyNameByID(rival);
    EXPECT_EQ(value("SELECT Company || '|' || News FROM AINews ORDER BY rowid DESC LIMIT 1"),
              company + "|" + company + "/Family/Marque/" + value("SELECT Name" + of) + "/89 kW/" +
                  value("SELECT printf('%.1f', Spec_Fuel)" + of) + " mpg/" +
                  value("SELECT CAST(Rating_Overall AS INTEGER)" + of));
}

TEST_F(RivalDesignGoal, CopyOfTheBestSellerDeviatesLittle) {
    open(1950);
    AIGoalDesignCar goal(*gd, rival);
    goal.enter();
    const std::string car = value("SELECT Car_ID FROM CarInfo WHERE Company_ID = " + std::to_string(rival) + " LIMIT 1");
    ASSERT_NE(car, "");
    column("UPDATE CarInfo SET sold_all_time = 1000000, Scroll_InteriorStyle = 1, Scroll_TestReli = 0.5 WHERE Car_ID = " +
           car);
    const std::string type = value("SELECT CarType FROM CarInfo WHERE Car_ID = " + car);
    AIChassisDesignInput c;
    AIEngineDesignInput e;
    AIGearboxDesignInput g;
    AIVehicleDesignSliders v;
    v.iS = -5;
    EXPECT_FALSE(gd->aiCopyPlayerDesign(c, e, g, v, "No such type"));
    EXPECT_EQ(v.iS, -5);
    ASSERT_TRUE(gd->aiCopyPlayerDesign(c, e, g, v, type));
    // With the first slider at 1 every deviation lies between −1/40 and 0.
    EXPECT_GE(v.iS, 1 - 1.0f / 40 - 1e-6f);
    EXPECT_LE(v.iS, 1.0f);
    EXPECT_GE(v.tR, 0.5f - 1.0f / 40 - 1e-6f);
    EXPECT_LE(v.tR, 0.5f);
    EXPECT_EQ(c.Drivetrain, value("SELECT Drivetrain FROM ChassisInfo ch JOIN CarInfo c ON c.Chassis_ID = ch.Chassis_ID "
                                  "WHERE c.Car_ID = " + car));
    EXPECT_FALSE(e.Layout.empty());
    EXPECT_FALSE(g.GearboxType.empty());
}

// A race vehicle's sliders: era terms c and b by the year (after 1945 c = w x 0.125 x 0.25,
// b = w / 7 x 0.5 + 0.5; from 1919 c = w x 0.125 x yi x 0.005, b = w / 7 x 0.75 + 0.25; before
// that c = w x 0.1 x yi x 0.0025, b = w / 7 x 0.4 + 0.1), then nine uniform draws in order
// for luxury, materials, safety, cargo, dependability, style, fuel, demo and performance test,
// each rating (u x B x 0.3 x b + B x 0.7) x w + c capped at 1, with the demographics drawn
// between the seventh and the eighth.
TEST_F(RivalDesignGoal, RaceVehicleSlidersFollowTheEraAndTheDraws) {
    struct Row {
        int year;
        float weight;  // the type's luxury, safety, cargo, dependability and fuel weights
    };
    const Row rows[] = {{1946, 0.5f}, {1945, 0.5f}, {1919, 0.5f}, {1918, 0.5f}, {1946, 3.0f}};
    open(1950);
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.year) + " " + std::to_string(r.weight));
        AIGoalRacing goal(*gd, rival);
        goal.currentYear = r.year, goal.yearIndex = r.year - 1899;
        goal.Rating_Luxury = 0.6f, goal.Rating_Safety = 0.5f, goal.Rating_Cargo = 0.4f;
        goal.Rating_Dependability = 0.7f, goal.Rating_Fuel = 0.3f;
        goal.CostAggression = 0.2f, goal.QualityAggression = 0.9f;
        CarTypeRecord type;
        type.Rating_Luxury = r.weight, type.Rating_Safety = r.weight * 1.2f, type.Rating_Cargo = r.weight * 0.6f;
        type.Rating_Dependability = r.weight * 1.6f, type.Rating_Fuel = r.weight * 0.8f, type.WealthIndex = 8;
        const float w = 8, yi = static_cast<float>(r.year - 1899);
        float c, b;
        if (r.year > 1945)
            c = w * 0.125f * 0.25f, b = w / 7 * 0.5f + 0.5f;
        else if (r.year >= 1919)
            c = w * 0.125f * (yi * 0.005f), b = w / 7 * 0.75f + 0.25f;
        else
            c = w * 0.1f * (yi * 0.0025f), b = w / 7 * 0.4f + 0.1f;
        RandomGenerator twin = gd->random();
        auto u = [&] { return static_cast<float>((twin.nextInt() + 0.5) * (1.0 / 4294967296.0)); };
        auto rating = [&](float B, float weight) {
            return std::min(1.0f, (u() * B * 0.3f * b + B * 0.7f) * weight + c);
        };
        const float L = rating(0.6f, type.Rating_Luxury);
        const float M = std::min(1.0f, type.Rating_Luxury * (u() * (1 - 0.2f + 0.9f) * 0.5f * b) + c);
        const float S = rating(0.5f, type.Rating_Safety), C = rating(0.4f, type.Rating_Cargo);
        const float D = rating(0.7f, type.Rating_Dependability);
        const float O = std::min(u() * 0.1f + 0.9f, 1.0f) * 0.5f, P = w / 7;
        const float F = rating(0.3f, type.Rating_Fuel);
        const int gender = static_cast<int>(twin.nextIntUpTo(2)), income = static_cast<int>(twin.nextIntUpTo(7)),
                  age = static_cast<int>(twin.nextIntUpTo(3));
        const float demo = u() * 0.9f, perform = u() * 0.1f + 0.9f;
        if (r.weight > 1) { ASSERT_EQ(L, 1.0f); }
        const AIVehicleDesignSliders s = goal.raceVehicleSliders(type);
        const std::vector<float> got{s.iS, s.iI, s.iL, s.iC, s.iT, s.iSf, s.mQ, s.mI, s.mP, s.mT, s.dS,
                                     s.dL, s.dSf, s.dC, s.dD, s.tDm, s.tP, s.tF, s.tC, s.tU, s.tR};
        const std::vector<float> expected{L, L, L, L, L, S, M, M, M, M, P * O + O, P * L / 2 + L / 2,
                                          P * S / 2 + S / 2, P * C / 2 + C / 2, P * D / 2 + D / 2, demo, perform,
                                          F, L, C, D};
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_FLOAT_EQ(got[i], expected[i]) << i;
        EXPECT_EQ(std::vector<int>({s.DemoGender, s.DemoIncome, s.DemoAge}), std::vector<int>({gender, income, age}));
    }
}

// Up to 1906 a race engine needs 8 x year - 15160 hp: 48 in 1901, 80 in 1905; from 1907
// 2 x year - 3700: 120 in 1910. The engines of this world's catalogue give about 68 hp within
// 1500 cc, so each is made in 1901 and refused in 1905 and 1910. A made one keeps
// hp = torque x rpm div 5252, the series' cc and the design pace 0.35.
TEST_F(RivalDesignGoal, EarlyRaceEnginesMeetTheirYearsMinimum) {
    open(1950);
    const std::string r = std::to_string(rival);
    services->words[2336] = "{0}/{1}/{2}/{3}/{4}/{5}/{6}";
    services->units.power = "kw", services->units.torque = "Nm", services->units.weight = "kg";
    services->words[12581] = "{0} kW", services->words[12512] = "{0} Nm", services->words[12505] = "{0} kg";
    AIGoalRacing::Series limited;
    limited.CCLimit = 1500;
    for (const auto& [year, made] : {std::pair<int, bool>{1901, true}, {1905, false}, {1910, false}}) {
        AIGoalRacing goal(*gd, rival);
        goal.currentYear = year, goal.yearIndex = 51;
        for (int i = 0; i < 3; ++i) {
            const std::string before = value("SELECT COUNT(*) FROM EngineInfo WHERE Company_ID = " + r);
            const std::int64_t id = goal.designRaceEngine(limited, false, 0, 0);
            SCOPED_TRACE(std::to_string(year) + " " + std::to_string(id));
            ASSERT_EQ(id > 0, made);
            if (!made) {
                EXPECT_EQ(value("SELECT COUNT(*) FROM EngineInfo WHERE Company_ID = " + r), before);
                continue;
            }
            EXPECT_EQ(value("SELECT hp = torque * rpm / 5252 AND hp >= 48 AND size_cc <= 1500 AND "
                            "ABS(DesignPace - 0.35) < 1e-6 FROM EngineInfo WHERE Engine_ID = " + std::to_string(id)),
                      "1");
            // Named as an engine: the prefix "E-" and the company's engines before it plus one, or, in the
            // form without a prefix, a letter, "-", that count and the power in hp (a gearbox's name would
            // take "T-" and its count of gearboxes).
            const std::string name = value("SELECT Name FROM EngineInfo WHERE Engine_ID = " + std::to_string(id));
            const std::string count = std::to_string(std::stoi(before) + 1);
            const std::string plain =
                "-" + count + " " + value("SELECT hp FROM EngineInfo WHERE Engine_ID = " + std::to_string(id)) + "hp";
            EXPECT_TRUE((name.find("E-") != std::string::npos && name.find(count) != std::string::npos) ||
                        (name.size() == plain.size() + 1 && name.substr(1) == plain))
                << name;
            // The news names the company, the layout, the cylinders' count, then the power, torque and
            // weight in the player's units, each whole, and the overall rating. The three inline fours
            // stored are 67 hp, 85 ft-lbs, 271 lbs; 67, 84, 272; and 66, 84, 272, each rated 40:
            // 67 x 0.74569987 = 49.96 and 66 x 0.74569987 = 49.22 kW, 85 x 1.3558179 = 115.24 and
            // 84 x 1.3558179 = 113.89 Nm (in single precision), 271 x 0.45359237 = 122.92 and
            // 272 x 0.45359237 = 123.38 kg.
            const char* news[] = {"XHZO AG|XHZO AG/Inline-/4/49 kW/115 Nm/122 kg/40",
                                  "XHZO AG|XHZO AG/Inline-/4/49 kW/113 Nm/123 kg/40",
                                  "XHZO AG|XHZO AG/Inline-/4/49 kW/113 Nm/123 kg/40"};
            EXPECT_EQ(value("SELECT Company || '|' || News FROM AINews ORDER BY rowid DESC LIMIT 1"), news[i]);
        }
    }
}

// Fitted to a chassis, a race engine takes at most 101 shrink steps (the counter runs from 0 to 100)
// before the design gives up with 0. Over layouts 10 long and 10 wide in a row, with four cylinders,
// a step this late still shortens the engine by several units, so the shortest bay that takes it
// takes it after the 101st step, with the length slider at 0.6 x 0.95^101 = 0.0034 and the bay's
// length; a bay one shorter takes none and nothing is stored. (Valves of power 10 keep such a long
// stroke, whose rpm falls to the floor of 25, above the 48 hp of 1901.)
TEST_F(RivalDesignGoal, AFittedRaceEngineTakesAtMost101ShrinkSteps) {
    open(1950);
    const std::string four =
        value("SELECT Name FROM CylinderComponents WHERE Cyl_NumberOf = 4 ORDER BY Name LIMIT 1");
    column("UPDATE LayoutComponents SET Engine_Length = 10, Engine_Width = 10, CylinderLengthArrangment = 1, "
           "Engine_PossibleCyl = '" + four + "'");
    column("UPDATE ValveComponents SET Valve_Power = 10");
    AIGoalRacing goal(*gd, rival);
    goal.currentYear = 1901, goal.yearIndex = 2;
    AIGoalRacing::Series series;
    series.CylinderRestrictions = four;
    const std::string state = gd->random().stateText();
    const int wide = 1000000000;
    auto fitted = [&](int maxLength) {
        EXPECT_TRUE(gd->random().setStateText(state));
        return goal.designRaceEngine(series, true, maxLength, wide);
    };
    auto of = [&](std::int64_t id, const std::string& c) {
        return number("SELECT " + c + " FROM EngineInfo WHERE Engine_ID = " + std::to_string(id));
    };
    auto drop = [&](std::int64_t id) { column("DELETE FROM EngineInfo WHERE Engine_ID = " + std::to_string(id)); };
    // The shortest bay that takes the engine, between no length and the unfitted engine's.
    const std::int64_t unfitted = fitted(wide);
    ASSERT_GT(unfitted, 0);
    int none = 0, takes = static_cast<int>(of(unfitted, "length"));
    drop(unfitted);
    while (takes - none > 1) {
        const int mid = none + (takes - none) / 2;
        const std::int64_t id = fitted(mid);
        if (id > 0) {
            takes = mid;
            drop(id);
        } else {
            none = mid;
        }
    }
    const std::int64_t id = fitted(takes);
    ASSERT_GT(id, 0);
    EXPECT_EQ(of(id, "length"), takes);
    float shrunk = 0.6f;
    for (int step = 0; step < 101; ++step) shrunk *= 0.95f;
    EXPECT_NEAR(of(id, "slider_length"), shrunk, 1e-6);  // stored with six decimals
    drop(id);
    const std::string before = value("SELECT COUNT(*) FROM EngineInfo");
    EXPECT_EQ(fitted(takes - 1), 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM EngineInfo"), before);
}

// A race engine's power is its torque times its rpm div 5252, in whole hp. Among engines of 1901
// without a size limit the run goes on until one whose product lies less than its power past a
// multiple of 5252 (torque x rpm = 5252 q + r with r < q), where a divisor one larger would lose a unit.
TEST_F(RivalDesignGoal, ARaceEnginesPowerIsItsTorqueTimesItsRpmDiv5252) {
    open(1950);
    AIGoalRacing goal(*gd, rival);
    goal.currentYear = 1901, goal.yearIndex = 2;
    const AIGoalRacing::Series unlimited;
    bool shown = false;
    int made = 0;
    for (int tries = 0; tries < 2000 && !shown; ++tries) {
        const std::int64_t id = goal.designRaceEngine(unlimited, false, 0, 0);
        if (id <= 0) continue;
        ++made;
        const std::string of = " FROM EngineInfo WHERE Engine_ID = " + std::to_string(id);
        const long long product = std::stoll(value("SELECT torque * rpm" + of)), q = product / 5252;
        SCOPED_TRACE(std::to_string(product) + " ft-lbs x rpm");
        EXPECT_EQ(std::stoll(value("SELECT hp" + of)), q);
        shown = product % 5252 < q;
        if (!shown) column("DELETE" + of);
    }
    EXPECT_TRUE(shown) << made << " engines made";
}

// With no cylinder restriction a layout that lists four or more cylinder counts loses its first two.
// The four counts are ranked by the picks of lists of three and of two (with the same draws); listed
// best, second, third, fourth, the pick is then the third, the preferred of the two kept.
TEST_F(RivalDesignGoal, ARaceEngineDropsTheFirstTwoOfFourOrMoreUnrestrictedCylinderCounts) {
    open(1990, 1, "Race1990");
    AIGoalRacing goal(*gd, rival);
    goal.currentYear = 1990, goal.yearIndex = 91;
    auto cylinders = [&](const std::vector<std::string>& list) {
        std::string joined;
        for (const std::string& n : list) joined += (joined.empty() ? "" : "/") + n;
        column("UPDATE LayoutComponents SET Engine_PossibleCyl = '" + joined + "'");
        gd->random().seed(7);
        AIEngineDesignInput in;
        EXPECT_TRUE(goal.chooseRaceEngineComponents(in, AIGoalRacing::Series())) << joined;
        return in.Cylinders;
    };
    auto without = [](std::vector<std::string> list, const std::string& name) {
        list.erase(std::find(list.begin(), list.end(), name));
        return list;
    };
    const std::vector<std::string> four =
        column("SELECT Name FROM CylinderComponents WHERE Year <= 1990 AND Death >= 1990 ORDER BY Name LIMIT 4");
    ASSERT_EQ(four.size(), 4u);
    const std::string firstOfThree = cylinders({four[0], four[1], four[2]});
    const std::string best = cylinders({firstOfThree, four[3]});
    const std::vector<std::string> rest = without(four, best);
    const std::string second = cylinders(rest);
    const std::vector<std::string> lastTwo = without(rest, second);
    const std::string third = cylinders(lastTwo);
    const std::string fourth = without(lastTwo, third)[0];
    ASSERT_EQ(cylinders({second, third, fourth}), second);
    EXPECT_EQ(cylinders({best, second, third, fourth}), third);
    // Three are all kept.
    EXPECT_EQ(cylinders({fourth, third, best}), best);
}

// Late in the calendar, with the year's factors run on past 2020 (no few more turns), a race
// engine's costs grow past any 64-bit number: from 2116 on its design cost, and its unit cost
// later, are held at what a save keeps (1e17, and 2147483647 for the unit cost kept in 32
// bits) rather than wrapping to the most negative number; the save with it loads.
TEST_F(RivalDesignGoal, LateRaceEngineCostsAreHeldAtWhatASaveKeeps) {
    open(1950);
    const std::string r = std::to_string(rival);
    for (const int year : {2150, 2200}) {
        SCOPED_TRACE(year);
        ASSERT_TRUE(gd->officeTurnJumper("2", std::to_string(year)));
        gd->computeYearFactors();
        AIGoalRacing goal(*gd, rival);
        goal.currentYear = year, goal.yearIndex = year - 1899;
        AIGoalRacing::Series unlimited;
        std::int64_t id = 0;
        for (int tries = 0; tries < 40 && id <= 0; ++tries) id = goal.designRaceEngine(unlimited, false, 0, 0);
        ASSERT_GT(id, 0) << "no engine reached its year's power";
        const std::string where = " FROM EngineInfo WHERE Engine_ID = " + std::to_string(id);
        EXPECT_EQ(value("SELECT designcost" + where), "100000000000000000");
        EXPECT_EQ(value("SELECT yearbuilt" + where), std::to_string(year));
        EXPECT_EQ(data::findValueTheGameCannotPlay(gd->database()), std::nullopt);
    }
}

// A made race engine's figures follow their rules from its stored sliders, size and parts.
TEST_F(RivalDesignGoal, RaceEngineFiguresFollowTheirRulesFromItsSlidersSizeAndParts) {
    open(1950);
    // At difficulty 2 torque is x 1.1 and economy x 1.05, reliability, smoothness and the overall
    // x 1.08 + 4, each held at 100. In a catalogue whose layouts use no displacement the size starts
    // from the middle position 0.65, not from the displacement slider. The design cost of a year
    // between 1911 and 1949 other than 1930 is scaled by its era (the engines of those years are
    // made for a series without a size limit, since this catalogue gives no engine of their
    // power within 1500 cc). A fuel of economy below 5 tempers an economy above 30 (the induction's
    // economy made 3 puts it there): by m - m^0.85 + 18, and + 2 x 2 for a fuel of 2, above 1.5.
    const struct {
        int difficulty;
        bool displacement;
        int year;
        double era;  // the design cost's era factor over the cylinder count
        double lowFuel = 0;  // every fuel's economy, 0 for the catalogue's own
        int arrangement = 0;  // every layout's cylinder arrangement, 0 for the catalogue's own
        int ccLimit = -1;     // the series' cc limit, -1 for 1500 in 1901 and none later
        double cylinderDesignCost = 0;  // every cylinder count's design cost, 0 for the catalogue's own
        double valvePower = 0;          // every valve's power, 0 for the catalogue's own
        int fitLength = 0;              // the chassis' longest engine, 0 for a design not fitted to one
        double valveSize = 0;           // every valve's size, 0 for the catalogue's own
        double valveSmooth = 0;         // every valve's smoothness, 0 for the catalogue's own
        double layoutDesignCost = 0;    // every layout's design cost, 0 for the catalogue's own
        int cylinderCount = 0;          // every cylinder count's number of cylinders, 0 for the catalogue's own
        double partEffort = 0;          // every part's design and manufacturing effort, 0 for the catalogue's own
    } passes[] = {
        {1, true, 1901, 0},
        {2, true, 1901, 0},
        {1, true, 1911, 1 - 1 * 0.0375},
        {1, true, 1929, 1 - 19 * 0.0375},
        {1, true, 1931, 0.25 - 1 * 0.005},
        {1, true, 1939, 0.25 - 9 * 0.005},
        // 1950 is not scaled; from 1951 on the factor is 0.15. Valves of power 1.5 reach those
        // years' 200 and 202 hp.
        {1, true, 1950, 0, 0, 0, -1, 0, 1.5},
        {1, true, 1951, 0.15, 0, 0, -1, 0, 1.5},
        // Years whose rpm cube term y^3 x 19 div 5940 lies just past a whole number, so that it is
        // worked in whole numbers: 1957 (y = 58): 3707128 = 624 x 5940 + 568, r0 = 47 - 624 + 1813 +
        // 1155 + 620 = 3011; 1960 (y = 61): 4312639 = 726 x 5940 + 199, r0 = 13845841 div 237600 -
        // 726 + 1588867 div 792 + 80215 div 66 + 620 = 58 - 726 + 2006 + 1215 + 620 = 3173; 1966
        // (y = 67): 5714497 = 962 x 5940 + 337, r0 = 84 - 962 + 2420 + 1334 + 620 = 3496; 1928
        // (y = 29): 463391 = 78 x 5940 + 71, r0 = 2 - 78 + 453 + 577 + 620 = 1574.
        {1, true, 1957, 0.15, 0, 0, -1, 0, 1.5},
        {1, true, 1960, 0.15, 0, 0, -1, 0, 1.5},
        {1, true, 1966, 0.15, 0, 0, -1, 0, 1.5},
        {1, true, 1928, 1 - 18 * 0.0375},
        // Fitted to a chassis that takes engines of up to 25 long: each step shrinks the size and the
        // length slider by 0.95, and the shrunk size counts the valves (of size 4) twice; the width is
        // the first one.
        {1, true, 1901, 0, 0, 0, 100000, 0, 0, 25, 4},
        // Valves of smoothness 10 take the smoothness past 100, where it is held.
        {1, true, 1901, 0, 0, 0, -1, 0, 0, 0, 0, 10},
        // A layout of a large design cost weighs on the design cost through its power x 115.
        {1, true, 1901, 0, 0, 0, -1, 0, 0, 0, 0, 0, 20},
        // Forty cylinders, without a size limit, weigh on the unit cost through each slider's term
        // times (40 x 0.12 + 0.125) x 0.5, so that a term of 1 moves it by more than 2.
        {1, true, 1901, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 40},
        // Banks of cylinders side by side: a V of 2 halves the length per cylinder, 3 banks weigh
        // 3 / 2.9 as much; a flat engine of 2 rows is twice a row long and half as wide. Unshrunk.
        {1, true, 1911, 1 - 1 * 0.0375, 0, 2},
        {1, true, 1911, 1 - 1 * 0.0375, 0, 3},
        {1, true, 1911, 1 - 1 * 0.0375, 0, -1},
        {1, true, 1911, 1 - 1 * 0.0375, 0, -2},
        // A limit above the engine's size leaves it as drawn.
        {1, true, 1901, 0, 0, 0, 100000},
        // Components of design and manufacturing effort 10 each (the induction's design counts 5 times, the
        // layout's 3) take both requirements past 100: (... + 10 + 10 + 10 + 50 + 30) / 3.7 x 10 and
        // (... + 30 + 30 + 20 + 10 + 20) / 2.7 x 10 are held at 100, and the design workload of 1901 is
        // int((2 x 0.18833 + 0.075) x 100 + 3) = 48.
        {1, true, 1901, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, 10},
        {1, false, 1901, 0},
        {1, false, 1901, 0, 2},
        {1, false, 1901, 0, 1},
        // A cylinder count of a large design cost weighs on the design cost twice: through its
        // power x 95 and through the 0.15 share of the whole.
        {1, false, 1901, 0, 1, 0, -1, 20},
    };
    column("CREATE TEMP TABLE keptArrangement AS SELECT rowid AS r, CylinderLengthArrangment AS a, "
           "Engine_DesignCost AS c FROM LayoutComponents");
    column("CREATE TEMP TABLE keptCylinders AS SELECT rowid AS r, Cyl_NumberOf AS n FROM CylinderComponents");
    column("CREATE TEMP TABLE keptValves AS SELECT rowid AS r, Valve_Power AS p, Valve_Size AS s, Valve_Smooth AS m "
           "FROM ValveComponents");
    const char* const partTables[] = {"LayoutComponents", "CylinderComponents", "FuelComponents", "InductionComponents",
                                      "ValveComponents"};
    for (const std::string t : partTables)
        column("CREATE TEMP TABLE keptEffort" + t + " AS SELECT rowid AS r, Design AS d, Manu AS m FROM " + t);
    for (const auto& [difficulty, displacement, year, era, lowFuel, arrangement, ccLimit, cylinderDesignCost,
                      valvePower, fitLength, valveSize, valveSmooth, layoutDesignCost, cylinderCount, partEffort] :
         passes) {
        SCOPED_TRACE(std::to_string(difficulty) + " " + std::to_string(year) +
                     (displacement ? "" : ", no layout using displacement") +
                     (lowFuel > 0 ? ", fuel economy " + std::to_string(lowFuel) : "") +
                     (arrangement != 0 ? ", arrangement " + std::to_string(arrangement) : "") +
                     (ccLimit > 0 ? ", limit " + std::to_string(ccLimit) : "") +
                     (cylinderDesignCost > 0 ? ", cylinder design cost " + std::to_string(cylinderDesignCost) : "") +
                     (valvePower > 0 ? ", valve power " + std::to_string(valvePower) : "") +
                     (fitLength > 0 ? ", fitted to " + std::to_string(fitLength) : "") +
                     (valveSize > 0 ? ", valve size " + std::to_string(valveSize) : "") +
                     (valveSmooth > 0 ? ", valve smoothness " + std::to_string(valveSmooth) : "") +
                     (layoutDesignCost > 0 ? ", layout design cost " + std::to_string(layoutDesignCost) : "") +
                     (cylinderCount > 0 ? ", cylinders " + std::to_string(cylinderCount) : "") +
                     (partEffort > 0 ? ", part effort " + std::to_string(partEffort) : ""));
        for (const std::string t : partTables) {
            const std::string kept = " FROM keptEffort" + t + " k WHERE k.r = " + t + ".rowid)";
            column("UPDATE " + t + " SET Design = (SELECT d" + kept + ", Manu = (SELECT m" + kept);
            if (partEffort > 0)
                column("UPDATE " + t + " SET Design = " + std::to_string(partEffort) + ", Manu = " +
                       std::to_string(partEffort));
        }
        column("UPDATE CylinderComponents SET Cyl_NumberOf = (SELECT n FROM keptCylinders k "
               "WHERE k.r = CylinderComponents.rowid)");
        if (cylinderCount > 0) column("UPDATE CylinderComponents SET Cyl_NumberOf = " + std::to_string(cylinderCount));
        if (cylinderDesignCost > 0)
            column("UPDATE CylinderComponents SET Cyl_DesignCost = " + std::to_string(cylinderDesignCost));
        column("UPDATE ValveComponents SET Valve_Power = (SELECT p FROM keptValves k WHERE k.r = ValveComponents.rowid), "
               "Valve_Size = (SELECT s FROM keptValves k WHERE k.r = ValveComponents.rowid), "
               "Valve_Smooth = (SELECT m FROM keptValves k WHERE k.r = ValveComponents.rowid)");
        if (valvePower > 0) column("UPDATE ValveComponents SET Valve_Power = " + std::to_string(valvePower));
        if (valveSize > 0) column("UPDATE ValveComponents SET Valve_Size = " + std::to_string(valveSize));
        if (valveSmooth > 0) column("UPDATE ValveComponents SET Valve_Smooth = " + std::to_string(valveSmooth));
        column("UPDATE LayoutComponents SET Engine_DesignCost = (SELECT c FROM keptArrangement k "
               "WHERE k.r = LayoutComponents.rowid)");
        if (layoutDesignCost > 0)
            column("UPDATE LayoutComponents SET Engine_DesignCost = " + std::to_string(layoutDesignCost));
        if (arrangement != 0)
            column("UPDATE LayoutComponents SET CylinderLengthArrangment = " + std::to_string(arrangement));
        else
            column("UPDATE LayoutComponents SET CylinderLengthArrangment = (SELECT a FROM keptArrangement k "
                   "WHERE k.r = LayoutComponents.rowid)");
        if (!displacement) column("UPDATE LayoutComponents SET DisplacementUseage = 0");
        column("UPDATE GameInfo SET GameInfo_Data = '" + std::to_string(difficulty) +
               "' WHERE GameInfo_Varible = 'Difficulty_Setting'");
        ASSERT_EQ(gd->getDifficulty(), difficulty);
        AIGoalRacing goal(*gd, rival);
        goal.currentYear = year, goal.yearIndex = year - 1899;
        AIGoalRacing::Series limited;
        limited.CCLimit = ccLimit >= 0 ? ccLimit : year == 1901 ? 1500 : 0;
        // An induction of weight, power and manufacturing effort, so that its terms count.
        limited.InductionRestrictions = value(
            "SELECT Name FROM InductionComponents WHERE Indu_Weight > 0 AND "
            "Indu_Power > 0 AND Manu > 0 ORDER BY Name LIMIT 1");
        if (lowFuel > 0) {
            column("UPDATE FuelComponents SET Fuel_Fuel = " + std::to_string(lowFuel));
            column("UPDATE InductionComponents SET Indu_Fuel = 3 WHERE Name = '" + limited.InductionRestrictions + "'");
        }
        std::int64_t id = -1;
        for (int tries = 0; tries < 200 && id <= 0; ++tries)
            id = goal.designRaceEngine(limited, fitLength > 0, fitLength, 100000);
        ASSERT_GT(id, 0);
        const std::string where = " FROM EngineInfo WHERE Engine_ID = " + std::to_string(id);
        auto col = [&](const std::string& c) { return number("SELECT " + c + where); };
        const double sd = col("slider_displace"), sl = col("slider_length"), sw = col("slider_width"),
                     swt = col("slider_weight"), srpm = col("slider_rpm"), stq = col("slider_torq"),
                     seco = col("slider_eco"), sm = col("slider_materials"), stn = col("slider_techniques"),
                     sc = col("slider_compoenents"), dp = col("slider_designperformance"),
                     df = col("slider_designfueleco"), dd = col("slider_designdependability"), sth = col("slider_tech");
        const double bore = col("bore"), stroke = col("stroke"), cc = col("size_cc"), length = col("length"),
                     width = col("width");
        AIEngineDesignInput in;
        auto& L = in.layout;
        gd->fillEngineLayoutData(value("SELECT Layout" + where), L.Cost, L.Engine_DesignCost, L.Design, L.Manu,
                                 L.Engine_Reliability, L.Weight, L.Engine_Finish, L.Engine_Width, L.Engine_Length,
                                 L.Engine_LayoutSmooth, L.Engine_LayoutValveLimit, L.DisplacementUseage,
                                 L.CylinderLengthArrangment, L.Engine_LayoutFuel, L.Engine_LayoutPower, L.Turbine);
        auto& C = in.cyl;
        gd->fillEngineCylData(value("SELECT Cylinders" + where), C.Cyl_Cost, C.Cyl_DesignCost, C.Design, C.Manu,
                              C.Cyl_Power, C.CylFuel, C.CylReliability, C.Cyl_Weight, C.Cyl_Finish, C.Cyl_NumberOf,
                              C.Cyl_Smooth);
        auto& F = in.fuel;
        gd->fillEngineFuelData(value("SELECT Fueltype" + where), F.Fuel_Cost, F.Fuel_DesignCost, F.Design, F.Manu,
                               F.Fuel_Power, F.Fuel_Fuel, F.Fuel_Reliability, F.Fuel_Weight, F.Fuel_Finish, F.Fuel_RPM,
                               F.Fuel_Smooth, F.PopularityValues);
        auto& I = in.indu;
        gd->fillEngineInduData(value("SELECT Induction" + where), I.Indu_Cost, I.Indu_DesignCost, I.Design, I.Manu,
                               I.Indu_Power, I.Indu_Fuel, I.Indu_Reliability, I.Indu_Weight, I.Indu_Finish);
        auto& V = in.valve;
        gd->fillEngineValveData(value("SELECT Valve" + where), V.Valve_Cost, V.Valve_DesignCost, V.Design, V.Manu,
                                V.Valve_Fuel, V.Valve_Reliability, V.Valve_Weight, V.Valve_Finish, V.Valve_RPM,
                                V.Valve_Smooth, V.Valve_Size, V.Valve_Power);
        ASSERT_EQ(value("SELECT Induction" + where), limited.InductionRestrictions);
        ASSERT_GT(I.Indu_Weight * I.Indu_Power * I.Manu, 0);
        const int Cn = C.Cyl_NumberOf, A = L.CylinderLengthArrangment;
        if (cylinderCount > 0) ASSERT_EQ(Cn, cylinderCount);
        const double as = L.Engine_Length + L.Engine_Width;
        auto Y = [&](float b) { return static_cast<double>(gd->yearFactor(b)); };
        auto sq = [](double x) { return x * x; };
        auto clampTo = [](double x, double lo, double hi) { return std::max(lo, std::min(hi, x)); };
        SCOPED_TRACE(
            value("SELECT Layout || '/' || Cylinders || '/' || Fueltype || '/' || Induction || '/' || Valve" + where));

        // Size: the 1500 cc limit shrinks the engine, after which the bore follows the banks and the
        // valves add 2 x their size.
        ASSERT_EQ(L.DisplacementUseage != 0, displacement);
        if (arrangement != 0) ASSERT_EQ(A, arrangement);
        if (limited.CCLimit == 1500) {
            ASSERT_LE(cc, 1500);
            EXPECT_NEAR(bore * std::max(A, 2), stroke * 2, 1e-2);
            EXPECT_EQ(cc, int((bore / 10) * (bore / 10) * 0.7854 * (stroke / 10) * Cn + 2 * V.Valve_Size));
            // Length and width from the shrunk size: the width counts the cylinders once shrunk.
            ASSERT_EQ(A, 1);
            const double k = bore / 130;
            const int o = int((cc / 324.3 + 3) * L.Engine_Length + k * Cn + (k * 5 + Cn + V.Valve_Size * 2));
            EXPECT_EQ(length, int(o * 0.16 * sl + o));
            const int wb = int((cc / 359.3 + 6) * L.Engine_Width + bore / 115 * 6 + Cn + V.Valve_Size * 5);
            EXPECT_EQ(width, int(wb * 0.16 * sw + wb));
            // The bore is the base of the displacement slider shrunk by 0.95 a step, and the steps stop at
            // the first that meets the limit.
            auto baseOf = [](double g) { return (2 * g / 2.2 * 109 + 80) * g + 54; };
            const double G0 = displacement ? sd : 0.65;
            int steps = 0;
            while (steps <= 51 && std::fabs(baseOf(G0 * std::pow(0.95, steps)) * as / 2 - stroke) > 0.05) ++steps;
            ASSERT_GE(steps, 1);
            ASSERT_LE(steps, 51);
            const double before = baseOf(G0 * std::pow(0.95, steps - 1));
            EXPECT_GT(steps == 1
                          ? int(std::pow(before * as / 2 / 10, 3) * 0.7854 * Cn)
                          : int(std::pow(before * as / std::max(A, 2) / 10, 2) * 0.7854 * (before * as / 2 / 10) * Cn +
                                2 * V.Valve_Size),
                      1500);
        } else if (fitLength > 0) {
            // The bore and stroke stay square, from the base of the displacement slider shrunk by 0.95
            // a step, as the length slider from 0.6; the steps stop at the first length that fits.
            EXPECT_EQ(bore, stroke);
            auto baseOf = [](double g) { return (2 * g / 2.2 * 109 + 80) * g + 54; };
            const double G0 = displacement ? sd : 0.65;
            int steps = 0;
            float shrunk = 0.6f;
            while (steps <= 101 && std::fabs(baseOf(G0 * std::pow(0.95, steps)) * as / 2 - stroke) > 0.05)
                ++steps, shrunk *= 0.95f;
            ASSERT_GE(steps, 1);
            ASSERT_LE(steps, 101);
            EXPECT_NEAR(sl, shrunk, 1e-6);  // stored with six decimals
            EXPECT_EQ(cc, int(std::pow(bore / 10, 3) * 0.7854 * Cn + 2 * V.Valve_Size));
            auto lengthOf = [&](double b, double size, double slider) {
                const double k = b / 130, d = A < 1 ? 0.5 : 1.0 / A;
                const int o = A == 1 ? int((size / 324.3 + 3) * L.Engine_Length + k * Cn + (k * 5 + Cn + V.Valve_Size * 2))
                                     : int((d * 2 * size / 324.3 + 4) * L.Engine_Length + Cn * d * k +
                                           (d * 2 * Cn + k * 5 + V.Valve_Size * 2));
                return A < 0 ? int(int(b * 2 * 0.039 + 3 + slider * 5) * (-A)) : int(o * 0.16 * slider + o);
            };
            EXPECT_EQ(length, lengthOf(bore, cc, shrunk));
            EXPECT_LE(length, fitLength);
            const double before = baseOf(G0 * std::pow(0.95, steps - 1)) * as / 2;
            const double sizeBefore = steps == 1 ? int(std::pow(before / 10, 3) * 0.7854 * Cn)
                                                 : int(std::pow(before / 10, 3) * 0.7854 * Cn + 2 * V.Valve_Size);
            EXPECT_GT(lengthOf(before, sizeBefore, shrunk / 0.95f), fitLength);
            // The width keeps the first size, which leaves the cylinders out.
            const double first = baseOf(G0) * as / 2, firstSize = int(std::pow(first / 10, 3) * 0.7854 * Cn);
            const int wb = int((firstSize / 359.3 + 6) * L.Engine_Width + first / 115 * 6 + V.Valve_Size * 5);
            const int w = int(wb * 0.16 * sw + wb);
            EXPECT_EQ(width, A >= -1 ? w : int(w / double(-A)));
        } else {
            // Without a limit the engine keeps its first size: a square bore and stroke from the
            // slider's base, the cube of the bore times the cylinders.
            EXPECT_EQ(bore, stroke);
            const double G = displacement ? sd : 0.65;
            EXPECT_NEAR(bore, float(((2 * G / 2.2 * 109 + 80) * G + 54) * as / 2), 1e-2);
            EXPECT_EQ(cc, int(std::pow(bore / 10, 3) * 0.7854 * Cn));
            if (limited.CCLimit > 0) ASSERT_LE(cc, limited.CCLimit);
            // In a row the length grows with the size per cylinder; banks side by side share it
            // (1 / A of it); a flat engine is its rows times a short block. The width before any
            // fit leaves the cylinders out, and a flat engine of rows splits it between them.
            const double k = bore / 130, d = A < 1 ? 0.5 : 1.0 / A;
            const int o = A == 1 ? int((cc / 324.3 + 3) * L.Engine_Length + k * Cn + (k * 5 + Cn + V.Valve_Size * 2))
                                 : int((d * 2 * cc / 324.3 + 4) * L.Engine_Length + Cn * d * k +
                                       (d * 2 * Cn + k * 5 + V.Valve_Size * 2));
            EXPECT_EQ(length, A < 0 ? int(int(bore * 2 * 0.039 + 3 + sl * 5) * (-A)) : int(o * 0.16 * sl + o));
            const int wb = int((cc / 359.3 + 6) * L.Engine_Width + bore / 115 * 6 + V.Valve_Size * 5);
            const int w = int(wb * 0.16 * sw + wb);
            EXPECT_EQ(width, A >= -1 ? w : int(w / double(-A)));
        }

        // Torque, rpm and power.
        const double t0 = (C.Cyl_Power * 13 + L.Engine_LayoutPower * 5 + F.Fuel_Power * 24 + I.Indu_Power * 100 +
                           Y(1.004f) * 5 * dp + (sm + sc + sth + stn) * 8) *
                              Y(1.0024f) +
                          (stq - 0.4) * 1.5 * 25 * Y(1.01f) + as * 4 * Y(1.005f) - (df + seco) * 14 * Y(1.004f) + 14;
        const int t1 = int(int(int(t0) * (Cn * stroke * 0.93 * bore * 0.9 / 37000) + 5) * gd->yearFactorTo2050_0_996);
        const double torque = col("torque");
        EXPECT_EQ(torque, difficulty == 2 ? int(int(t1 * V.Valve_Power) * 1.1) : int(t1 * V.Valve_Power));
        const long long g = year - 1899;
        const long long r0 = g * g * g * g / 237600 - g * g * g * 19 / 5940 + g * g * 427 / 792 + g * 1315 / 66 + 620;
        const double r1 = r0 + Y(1.01f) * 265 * dp + srpm * 5.5 * Y(1.0105f) * 465 - Y(1.01f) * 10 * I.Indu_Power +
                          Y(1.005f) * 55 * (1 - swt) - Y(1.005f) * 30 * (df + seco) + Y(1.01f) * 25 * (sc + sm + sth);
        double r2 = int(int(r1 * F.Fuel_RPM) * V.Valve_RPM);
        const double q = fastPow((sw + sl) / 2, 3) * 100 + 215.90909;
        r2 = int(r2 - stroke / (q * 0.7) * (r2 * 0.67));
        const double rpm = col("rpm");
        EXPECT_EQ(rpm, std::max(r2, 25.0));
        EXPECT_EQ(col("hp"), std::floor(torque * rpm / 5252));

        // Weight.
        const double ws = L.Weight + V.Valve_Weight + F.Fuel_Weight + I.Indu_Weight + C.Cyl_Weight, s2 = sw + sl;
        double weight = int(
            ((ws * 15 / 5 + 15) * (swt + 0.1) + ((s2 * 0.5 + 0.05) * 42 + 40) - sm * 15 + I.Indu_Weight * 5 + s2 * 8) *
                (length * 1.78 * width / 800) +
            length * 1.95 * width / 80 + (ws / 5 * 55 + 30 + stroke / 80 * 100) + (C.Cyl_Weight * 5 + 5) * Cn);
        if (A > 2) weight = int(A / 2.9 * weight);
        EXPECT_EQ(col("weight"), weight);

        // Economy.
        const double Y23 = Y(1.0023f);
        double e0 = (Y23 * 55 * (seco + 0.1) + 95 + Y23 * 40 * df + Y23 * 12 * F.Fuel_Fuel + Y23 * 7 * sth -
                     (srpm + stq + dp) * Y(1.0051f) * 15 - sd * 20 + V.Valve_Fuel * 10 + C.CylFuel * 6 +
                     L.Engine_LayoutFuel * 6) *
                        I.Indu_Fuel +
                    1.6;
        e0 = std::max(1.0, e0 / (cc / 350 + 1.5) + 5);
        if (lowFuel > 0) {
            ASSERT_EQ(F.Fuel_Fuel, lowFuel);
            ASSERT_GT(e0, F.Fuel_Fuel * 2 + 30);  // tempered, and above 34 for a fuel of 2
        }
        if (F.Fuel_Fuel < 5 && e0 > 30) {
            const double p = fastPow(e0, 0.85f);
            e0 = F.Fuel_Fuel > 1.5 && e0 > F.Fuel_Fuel * 2 + 30 ? e0 - p + 18 + F.Fuel_Fuel * 2 : e0 - p + 18;
        }
        const double economy = col("fuelmilage");
        EXPECT_NEAR(economy, difficulty == 2 ? float(std::floor(e0)) * 1.05f : std::floor(e0), 1e-4);

        // Ratings.
        const double dr =
            clampTo((dd * 5 + df * 5 + dp * 5 + srpm * 3 + seco * 2 + stq * 2 + sth * 2 + (1 - swt) + (1 - sl) +
                     (1 - sw) + sd - stn * 2 + C.Design + F.Design + V.Design + I.Design * 5 + L.Design * 3) /
                        3.7 * 10,
                    1, 100);
        EXPECT_EQ(col("desighnreq"), int(dr));
        const double mr = clampTo(((1 - sl) * 2 + sd + (1 - sw) * 2 + seco + srpm * 2 + stq * 2 + sm + sc + sth +
                                   stn * 3 + C.Manu * 3 + L.Manu * 3 + I.Manu * 2 + F.Manu + V.Manu * 2) /
                                      2.7 * 10,
                                  1, 100);
        EXPECT_EQ(col("manureq"), int(mr));
        if (partEffort > 0) {
            EXPECT_EQ(col("desighnreq"), 100);
            EXPECT_EQ(col("manureq"), 100);
            EXPECT_EQ(col("MaxEngineers"), 48);
        }
        EXPECT_EQ(col("MaxEngineers"), int(((year - 1899) * 0.18833 + 0.075) * dr + 3));
        const double pw =
            clampTo(torque / 2000 * 50 + std::min(50.0, 50 * torque / (Y(1.007f) * 100 * Cn / 2.2)), 1, 100);
        const double fr = clampTo(economy / 120 * 100, 1, 100);
        const double rel =
            clampTo(((1 - dp) * 3 + dd * 6 + (1 - rpm / 10000) * 5 + (2 - stq) + (3 - srpm) + sc * 3 + sm * 2 +
                     (1 - sth) + stn + C.CylReliability + F.Fuel_Reliability + (1 - I.Indu_Reliability) +
                     L.Engine_Reliability + V.Valve_Reliability * 2 + (1 - stroke / 150) * 8) /
                            4.5 * 10 +
                        8,
                    0, 100);
        const double smooth =
            clampTo((5 - (Cn - 8) * (Cn - 8) * 0.1 + C.Cyl_Smooth * 2 + F.Fuel_Smooth * 2 + L.Engine_LayoutSmooth * 2 +
                     sc * 3 + sth * 2 + stn * 3 + V.Valve_Smooth * 2 + 1) *
                        0.4 * 10,
                    1, 100);
        EXPECT_EQ(col("enginePower"), int(pw));
        EXPECT_EQ(col("engineFuelEco"), int(fr));
        const double overall = clampTo((rel + fr + pw + smooth + 40) / 5, 1, 100);
        auto raised = [&](double x) { return difficulty == 2 ? std::min(100.0, x * 1.08 + 4) : x; };
        EXPECT_EQ(col("engineReliability"), int(raised(rel)));
        EXPECT_NEAR(col("Rating_Smooth"), raised(smooth), 1e-3);
        EXPECT_EQ(col("overallRating"), int(raised(overall)));

        // Costs: unit and design cost (1901 is not scaled by era, the other years by their factor).
        const double x = fastPow(sd, 1.5f);
        const double m =
            (2 * sd + (1 - sl) + (1 - sw) + (1 - swt) + srpm + stq + seco + dp + df + dd + sm + sc + stn + sth) / 13;
        const double k4 = std::floor(std::pow(m, 4) * Y(1.04f) * 475);
        const double c0 = ((sq(srpm) + 0.25 + sq(stq)) * 0.5 - (0.5 - sq(seco))) * Y(1.004f) * 220 +
                          ((1 - sl) + (1 - sw)) * 0.5 * Y(1.01f) * 70 + (sq(stq) + sq(srpm)) * Y(1.01f) * 60 +
                          (sq(sm) + sq(stn) + sq(sc) + 0.1) * Y(1.008f) * 220 + Y(1.008f) * 170 * sq(sth) +
                          Y(1.0035f) * 50 * sq(dd) + Y(1.0035f) * 180 * sq(dp) +
                          (2.168 * x - 4.44 * x * x + 2.646 * x * x * x + 3.126 * fastPow(x, 4)) * Y(1.006f) * 260 +
                          (Cn * 1.67 * Y(1.005f) * 70 + (x + 0.75 - sq(swt)) + sq(df) * 10 - 50) * Y(1.003f) +
                          fastPow(C.Cyl_Cost * 160, Y(1.003f)) + fastPow(L.Cost * 120, Y(1.004f)) +
                          fastPow(V.Valve_Cost * 140, Y(1.004f)) + fastPow(I.Indu_Cost * 435, Y(1.004f));
        const double c1 = std::floor((c0 + fastPow(F.Fuel_Cost * 120, Y(1.004f))) * (Cn * 0.12 + 0.125) * 0.5 + 50);
        const double unit = k4 + c1 - std::floor(c1 / 10) * 0.4;
        EXPECT_NEAR(col("unitcost"), unit, 1.0);
        const double d0 =
            ((x + 0.05) * 18000 * Y(1.025f) + (1 - sq(swt)) * 4000 * Y(1.033f) +
             fastPow(sq(sm) + 0.15 + sq(stn) + sq(sc), sq(dp) + 0.1 + sq(dd) + sq(df)) * 5000 * Y(1.033f) +
             sq(1.01 - swt) * 2500 * Y(1.033f) - Y(1.033f) * 2500 * ((1 - sl) + (1 - sw)) +
             (sq(dp) + 0.2 + sq(df)) * 12000 * Y(1.05f) + (sq(dd) + 3.5) * 1500 * Y(1.039f)) *
                Y(1.03f) +
            (sq(seco) + sq(srpm) + sq(stq)) * 4000 * Y(1.038f) + sq(sth) * 3000 * Y(1.035f) + Y(1.035f) * 500 * k4 +
            fastPow(C.Cyl_DesignCost * 95, Y(1.01f));
        double d1 =
            std::floor((d0 + fastPow(L.Engine_DesignCost * 115, Y(1.01f)) + fastPow(I.Indu_DesignCost * 195, Y(1.01f)) +
                        fastPow(V.Valve_Cost * 90, Y(1.01f)) + fastPow(F.Fuel_DesignCost * 90, Y(1.01f))) *
                       Y(1.003f));
        if (era != 0) d1 = std::floor(d1 * era * Cn);
        const double d2 = std::floor(d1 * 0.15 * C.Cyl_DesignCost + d1 * 0.85);
        const double design = d2 * 4.5 + std::floor(d2 / 5);
        EXPECT_NEAR(col("designcost"), design, design * 1e-5);
    }
}

// A fuel of economy 2 tempers an engine economy e above 30 to e - e^0.85 + 18, and adds 2 x 2 more
// only above 2 x 2 + 30 = 34. The induction's economy is set so that the same draws give the row's e:
// 35 gains the 2 x 2; 30.01 becomes 30.01 - 18.014 + 18 = 29.996, stored as 29 where an untempered
// one would keep 30; below 30, 25 - 0.12 / d (d = size / 350 + 1.5, the divisor of the 1.6 added
// before it) is kept and floored to 24.
TEST_F(RivalDesignGoal, AFuelOfTwoAddsTwiceItsEconomyOnlyToAnEconomyAbove34) {
    open(1950);
    AIGoalRacing goal(*gd, rival);
    goal.currentYear = 1901, goal.yearIndex = 2;
    AIGoalRacing::Series limited;
    limited.CCLimit = 1500;
    limited.InductionRestrictions = value(
        "SELECT Name FROM InductionComponents WHERE Indu_Weight > 0 AND Indu_Power > 0 AND Manu > 0 ORDER BY Name LIMIT 1");
    column("UPDATE FuelComponents SET Fuel_Fuel = 2");
    const std::string induction = " WHERE Name = '" + limited.InductionRestrictions + "'";
    column("UPDATE InductionComponents SET Indu_Fuel = 1" + induction);
    std::string state;
    std::int64_t id = -1;
    for (int tries = 0; tries < 200 && id <= 0; ++tries) {
        state = gd->random().stateText();
        id = goal.designRaceEngine(limited, false, 0, 0);
    }
    ASSERT_GT(id, 0);
    auto Y = [&](float b) { return static_cast<double>(gd->yearFactor(b)); };
    // The economy before its induction's factor, and the divisor of the size, from the stored engine.
    auto bracket = [&](std::int64_t engine) {
        const std::string where = " FROM EngineInfo WHERE Engine_ID = " + std::to_string(engine);
        auto col = [&](const std::string& c) { return number("SELECT " + c + where); };
        const double Y23 = Y(1.0023f);
        const double x = Y23 * 55 * (col("slider_eco") + 0.1) + 95 + Y23 * 40 * col("slider_designfueleco") +
                         Y23 * 12 * 2 + Y23 * 7 * col("slider_tech") -
                         (col("slider_rpm") + col("slider_torq") + col("slider_designperformance")) * Y(1.0051f) * 15 -
                         col("slider_displace") * 20 +
                         number("SELECT Valve_Fuel FROM ValveComponents WHERE Name = (SELECT Valve" + where + ")") * 10 +
                         number("SELECT CylFuel FROM CylinderComponents WHERE Name = (SELECT Cylinders" + where + ")") * 6 +
                         number("SELECT Engine_LayoutFuel FROM LayoutComponents WHERE Name = (SELECT Layout" + where +
                                ")") * 6;
        return std::make_pair(x, col("size_cc") / 350 + 1.5);
    };
    const auto [x, div] = bracket(id);
    const struct {
        double e0, within;  // the economy placed, and how near it must land
        int stored;         // 0: judged by the rule
    } rows[] = {{35, 0.5, 0}, {30.01, 0.005, 29}, {25 - 0.12 / div, 0.02 / div, 24}};
    for (const auto& [target, within, stored] : rows) {
        SCOPED_TRACE(target);
        const double induFuel = ((target - 5) * div - 1.6) / x;
        ASSERT_GT(induFuel, 0);
        column("DELETE FROM EngineInfo WHERE Engine_ID = " + std::to_string(id));
        column("UPDATE InductionComponents SET Indu_Fuel = " + std::to_string(induFuel) + induction);
        ASSERT_TRUE(gd->random().setStateText(state));
        id = goal.designRaceEngine(limited, false, 0, 0);
        ASSERT_GT(id, 0);
        const auto [x2, div2] = bracket(id);
        const double e0 = (x2 * number("SELECT Indu_Fuel FROM InductionComponents" + induction) + 1.6) / div2 + 5;
        ASSERT_NEAR(e0, target, within);
        const double economy = number("SELECT fuelmilage FROM EngineInfo WHERE Engine_ID = " + std::to_string(id));
        if (stored != 0) {
            EXPECT_EQ(economy, stored);
        } else {
            EXPECT_NEAR(economy, std::floor(e0 - fastPow(e0, 0.85f) + 18 + 2 * 2), 1e-4);
        }
    }
}

// The width of an unshrunk race engine counts its bore as bore / 115 x 6, a few hundredths more than
// bore / 116 x 6 would: the valve size is set so that, with the same draws, the sum of the width's terms
// lies half of that past a whole number, wb. The width is then int(wb x 0.16 x 0.6 + wb), split
// between the rows of a flat engine.
TEST_F(RivalDesignGoal, ARaceEnginesWidthCountsItsBoreOver115) {
    open(1950);
    AIGoalRacing goal(*gd, rival);
    goal.currentYear = 1901, goal.yearIndex = 2;
    const AIGoalRacing::Series unlimited;
    column("UPDATE ValveComponents SET Valve_Size = 1");
    std::string state;
    std::int64_t id = -1;
    for (int tries = 0; tries < 200 && id <= 0; ++tries) {
        state = gd->random().stateText();
        id = goal.designRaceEngine(unlimited, false, 0, 0);
    }
    ASSERT_GT(id, 0);
    auto terms = [&](std::int64_t engine) {
        const std::string where = " FROM EngineInfo WHERE Engine_ID = " + std::to_string(engine);
        const double width =
            number("SELECT Engine_Width FROM LayoutComponents WHERE Name = (SELECT Layout" + where + ")");
        const double bore = number("SELECT bore" + where);
        return std::make_pair((number("SELECT size_cc" + where) / 359.3 + 6) * width + bore / 115 * 6, bore);
    };
    const auto [sum, bore] = terms(id);
    const double gap = bore / 115 * 6 - bore / 116 * 6;  // about 0.05
    ASSERT_GT(gap, 0.02);
    const double wb = std::ceil(sum + 5);
    const double size = (wb + gap / 2 - sum) / 5;
    column("DELETE FROM EngineInfo WHERE Engine_ID = " + std::to_string(id));
    column("UPDATE ValveComponents SET Valve_Size = " + std::to_string(size));
    ASSERT_TRUE(gd->random().setStateText(state));
    id = goal.designRaceEngine(unlimited, false, 0, 0);
    ASSERT_GT(id, 0);
    const std::string where = " FROM EngineInfo WHERE Engine_ID = " + std::to_string(id);
    ASSERT_EQ(terms(id), std::make_pair(sum, bore));  // the same engine
    const double valve = number("SELECT Valve_Size FROM ValveComponents WHERE Name = (SELECT Valve" + where + ")");
    ASSERT_NEAR(sum + valve * 5 - wb, gap / 2, 1e-4);
    ASSERT_NEAR(number("SELECT slider_width" + where), 0.6, 1e-6);
    // A flat engine of rows (an arrangement below -1) splits the width between them.
    const int A = static_cast<int>(
        number("SELECT CylinderLengthArrangment FROM LayoutComponents WHERE Name = (SELECT Layout" + where + ")"));
    const int w = int(int(wb) * 0.16f * 0.6f + int(wb));
    EXPECT_EQ(number("SELECT width" + where), A >= -1 ? w : int(w / float(-A)));
}

TEST_F(RivalDesignGoal, RaceEnginesKeepTheSeriesRulesAndTheEraMinimum) {
    open(1950);
    AIGoalRacing goal(*gd, rival);
    goal.currentYear = 1950, goal.yearIndex = 51;
    const std::string r = std::to_string(rival);
    AIGoalRacing::Series restricted;
    restricted.CylinderRestrictions = "No such cylinders";
    EXPECT_EQ(goal.designRaceEngine(restricted, false, 0, 0), -1);
    // No engine is 1 long or 1 wide: after 100 length steps or 50 width steps the design gives up with
    // 0, and nothing is stored.
    for (const auto& [maxLength, maxWidth] : {std::pair{1, 100000}, {100000, 1}}) {
        SCOPED_TRACE(std::to_string(maxLength) + " x " + std::to_string(maxWidth));
        const std::string before = value("SELECT COUNT(*) FROM EngineInfo WHERE Company_ID = " + r);
        EXPECT_EQ(goal.designRaceEngine(AIGoalRacing::Series(), true, maxLength, maxWidth), 0);
        EXPECT_EQ(value("SELECT COUNT(*) FROM EngineInfo WHERE Company_ID = " + r), before);
    }
    AIGoalRacing::Series limited;
    limited.CCLimit = 1500;
    for (int i = 0; i < 5; ++i) {
        const std::string before = value("SELECT COUNT(*) FROM EngineInfo WHERE Company_ID = " + r);
        const std::int64_t id = goal.designRaceEngine(limited, false, 0, 0);
        SCOPED_TRACE(id);
        if (id > 0) {
            // In 1950 a race engine has at least 2 × 1950 − 3700 = 200 hp, within the series' cc, at the
            // design pace 0.35.
            EXPECT_EQ(value("SELECT hp >= 200 AND size_cc <= 1500 AND ABS(DesignPace - 0.35) < 1e-6 FROM EngineInfo "
                            "WHERE Engine_ID = " + std::to_string(id)),
                      "1");
        } else {
            EXPECT_EQ(value("SELECT COUNT(*) FROM EngineInfo WHERE Company_ID = " + r), before);
        }
    }
}

// A race vehicle over fixed parts: the towing capacity is worked by hand, and every rating,
// requirement, cost and size figure follows its rule from the drawn sliders the vehicle stores. The
// type's weights are high enough that the rating sliders reach 1, so a changed factor of one of
// them moves a figure by a whole unit.
TEST_F(RivalDesignGoal, RaceVehicleFiguresFollowTheirRulesFromTheStoredSliders) {
    open(1950);
    AIGoalRacing goal(*gd, rival);
    goal.currentYear = 1950, goal.yearIndex = 51;
    goal.Rating_Luxury = 0.6f, goal.Rating_Safety = 0.5f, goal.Rating_Cargo = 0.4f, goal.Rating_Dependability = 0.7f;
    goal.Rating_Fuel = 0.3f, goal.QualityAggression = 0.6f, goal.CostAggression = 0.4f;
    CarTypeRecord type;
    type.Rating_Performance = 1, type.Rating_Power = 0.9f, type.Rating_Luxury = 12, type.Rating_Cargo = 4;
    type.Rating_Safety = 4, type.Rating_Dependability = 4, type.Rating_Fuel = 4;
    type.Rating_Drivability = 0.7f, type.WealthIndex = 8, type.Weight = 0.3f, type.Cargo = 0.4f;
    ChassisRecord ch;
    ch.Chassis_ID = 1, ch.ChassisLengthCM = 400, ch.ChassisWidthCM = 170, ch.ChassisWeightKG = 400, ch.Req_Manu = 30,
    ch.Unit_Manu_Cost = 900;
    ch.Overall_Performance = 60, ch.StaticOverallPerformance = 50, ch.StaticOverallDependabilty = 40;
    ch.Overall_Strength = 70, ch.Overall_Dependabilty = 65, ch.Overall_Comfort = 60, ch.Overall = 60;
    // Parts of the catalogue, so that frame safety, steering, braking and ride count.
    ch.Frame_Type =
        value("SELECT Name FROM ChassisFrameComponents WHERE Frame_Safety > 0 ORDER BY Frame_Safety LIMIT 1");
    const std::string front = value(
        "SELECT Name FROM SuspensionComponents WHERE Suspension_Braking > 0 AND "
        "Suspension_Steering > 0 ORDER BY Name LIMIT 1");
    const std::string rear = value(
        "SELECT Name FROM SuspensionComponents WHERE Suspension_Braking > 0 AND "
        "Suspension_Steering > 0 ORDER BY Name DESC LIMIT 1");
    ch.suspension = front + "|" + rear;
    ch.Drivetrain =
        value("SELECT Name FROM DrivetrainComponents WHERE Drivetrain_RidePerformance > 0 ORDER BY Name LIMIT 1");
    float frameSafety = 0, s1 = 0, b1 = 0, s2 = 0, b2 = 0, ride = 0, susBraking = 0;
    gd->subComponentsDataForCarDesigner(ch.Frame_Type, frameSafety, front, s1, b1, rear, s2, b2, ch.Drivetrain, ride,
                                        susBraking, 1);
    ASSERT_GT(frameSafety * s1 * b1 * s2 * b2 * ride, 0);
    EngineRecord en;
    en.Engine_ID = 1, en.hp = 200, en.torque = 280, en.rpm = 5000, en.weight = 400, en.length = 30, en.width = 20;
    en.fuelmilage = 12, en.manureq = 40, en.unitcost = 3000, en.overallRating = 60;
    en.Rating_Smooth = 55, en.engineReliability = 45;
    GearboxRecord gb;
    gb.Gearbox_ID = 1, gb.Gears = 4, gb.LoRatio = 0.5f, gb.HiRatio = 0.5f, gb.Weight = 120, gb.Manu_Req = 35;
    gb.Manu_Cost = 600, gb.MaxTorqueInput = 300, gb.OverallRating = 60, gb.ComfortRating = 40, gb.GB_Smoothness = 0.6f;
    gb.GB_Comfort = 0.3f, gb.PowerRating = 50, gb.ReliabiltyRating = 70, gb.PerformanceRating = 50, gb.FuelRating = 50;
    gb.StaticPerformanceRating = 40;
    // The first vehicle with a buyer income above 0, so that the income's cost terms count.
    std::int64_t id = -1;
    for (int i = 0; i < 20; ++i) {
        id = goal.designRaceVehicle("Race Car", type, ch, en, gb, "Works Team");
        ASSERT_GT(id, 0);
        if (number("SELECT DemoIncome FROM CarInfo WHERE Car_ID = " + std::to_string(id)) > 0) break;
    }
    std::string where = " FROM CarInfo WHERE Car_ID = " + std::to_string(id);
    auto col = [&](const std::string& c) { return number("SELECT " + c + where); };
    const double iS = col("Scroll_InteriorStyle"), iI = col("Scroll_InteriorInno"), iL = col("Scroll_InteriorLux"),
                 iC = col("Scroll_InteriorComf"), iSf = col("Scroll_InteriorSafe"), iT = col("Scroll_InteriorTech"),
                 mQ = col("Scroll_MatMatQual"), mI = col("Scroll_MatMatInterQual"), mP = col("Scroll_MatPaintQual"),
                 mT = col("Scroll_MatManuTech"), dS = col("Scroll_DesignStyle"), dL = col("Scroll_DesignLux"),
                 dSf = col("Scroll_DesignSafety"), dC = col("Scroll_DesignCargo"), dD = col("Scroll_DesignDepend"),
                 tDm = col("Scroll_TestDemo"), tP = col("Scroll_TestPerform"), tF = col("Scroll_TestFuel"),
                 tC = col("Scroll_TestComf"), tU = col("Scroll_TestUtil"), tR = col("Scroll_TestReli");
    const double income = col("DemoIncome");
    ASSERT_GT(income, 0);
    for (double one : {iS, iI, iL, iC, iSf, iT, mQ, mI, mP, mT, tF, tC, tU, tR}) ASSERT_EQ(one, 1.0);
    const double tests = tC + tDm + tF + tP + tR + tU;
    auto sq = [](double x) { return x * x; };
    auto Y = [&](float b) { return static_cast<double>(gd->yearFactor(b)); };

    // Towing: ((1 - 0.5) x 1.25 + (1 - 0.5) x 0.5) x 280 x 14 / 2.583 + 40 = 1327.9 + 40.
    EXPECT_EQ(col("Spec_Towing"), 1367);
    EXPECT_EQ(col("manureq"),
              std::min(100, int(iL * 3 + iC * 3 + iSf * 3 + iS * 3 + iT * 3 + mT * 7 + mI * 4 + mQ * 4 + mP * 4 +
                                (40 + 30 + 35) / 4.8 + 3 + (dD + dC + dL + dSf + dS + tests) * 0.5)));

    // Body: the whole-inch draws plus 400 and 170 cm in inches, the height over the width.
    const double length = col("Spec_Length") + (400 * 0.3937 - std::floor(400 * 0.3937));
    const double width = col("Spec_Width") + (170 * 0.3937 - std::floor(170 * 0.3937));
    const double height = col("Spec_Height") + (width * 0.55 - std::floor(width * 0.55));
    const double volume = length * width * height, free = volume - 20 * 30;
    EXPECT_EQ(col("Spec_Cargo"), int(((dC * 0.25 + 0.4) * (free / 5) + free / 1.25) / 800));
    const double a = fastPow(1.0135f, 51 / 1.4f), Y3 = gd->yearFactorTo2050_0_99;
    const double weight = 400 * 0.4536 + 400 + 120 * 0.4536 +
                          std::fabs(((1.3 - Y3 * 0.3) * dSf + (mQ * 0.35 + 1) + (Y(1.0035f) * 0.2 + 0.5) * dL +
                                     iC * 0.6 + iL * 0.7 + iSf * 1.25 + mI * 0.35 - (mT * 0.4 + tF * 0.4 + tP * 0.4)) *
                                    ((0.3 + 0.15) * 50 * a)) +
                          (width + length + height) * 1.525 * (0.3 + 0.1);
    EXPECT_EQ(col("Spec_Weight"), std::floor(weight));
    const double kg = col("Spec_Weight");
    EXPECT_NEAR(col("Spec_LateralG"),
                50 * 0.01 * 0.5 + ((42475268 - volume) * 0.5 / 42475268 + 0.4) + (1300 - kg) / 1300 * 0.2, 1e-4);

    // Top speed and acceleration from the stored drag, the frontal area and the weight.
    const double cd = col("Spec_CoficentDrag");
    const double P = 200 * 745.6999;
    // The four-speed gearbox's ratios lo and hi (0.5 each unless a row says otherwise): b = (1 - lo) + (1 - hi).
    auto topOf = [&](int hp, int kgs, double cd, double width, double height, double lo = 0.5, double hi = 0.5,
                     int gears = 4) {
        const double area = height * 0.4 * (width * 0.4) / 26, am = area * 0.092903;
        const double A = area * 0.1, S = cd * 0.6461 * A, Pw = hp * 745.6999, X = cd * 1.2922 * A;
        const double W = fastPow(fastPow(Pw / S, 2) * 0.25 + fastPow(kgs * 0.14715 / S, 3) / 27, 0.5f);
        const double c2 = (Pw / X - W < 0 ? -1 : 1) * fastPow(std::fabs(Pw / X - W), 0.3333f);
        // Four gears or more count 1 in the raw speed, fewer an eighth each.
        const double raw =
            (((gears > 3 ? 1 : gears * 0.125) + gears * 0.02) * 0.45 + 2.3 + (1 - hi)) * (fastPow(Pw / X + W, 0.3333f) + c2);
        const int kgph = kgs / hp;
        const double b = (1 - lo) + (1 - hi);
        const double t = kgph <= 15 ? 0 : std::max(0.0, kgph > 38 ? 1.5 - b / 1.8 : (kgph - 15) / 15.0 - b * 0.5);
        const double cap = fastPow(hp * 745.7 / (cd * 1.25 * am), 1.0f / 3) * (3.6 - t), kk = hi + gears * 0.02;
        const double heavy = ((1 - hi) * 0.2 + (1 - lo)) * 10;
        if (raw > cap) return kgph < 38 ? (hp > 14 ? kk * 18 + cap + 6 : kk * 9 + hp * 0.4 + cap) : heavy + cap + 1;
        if (cap + 6 + kk * 9 > raw) return raw + (kgph < 38 ? kk * 9 + 6 : heavy + 1);
        return raw;
    };
    EXPECT_EQ(col("Spec_TopSpeed"), std::floor(topOf(200, int(kg), cd, width, height)));
    const double lbs = kg * 2.2046, m = (1.1 - 0.4) * 0.2 + (0.5 + 1.5 - 0.4);
    const double rtrh = std::sqrt(280 * 1.3558179) * std::sqrt(200 * 745.6999);
    EXPECT_NEAR(col("Spec_AccellerationSix"),
                std::sqrt(lbs) * 719.44114176 / rtrh * 0.4 * m + (lbs * 719.44114176 / P * 0.35 + cd * 6), 1e-3);
    EXPECT_NEAR(col("Spec_AccellerationHund"),
                std::sqrt(lbs) * 771.60617284 / rtrh * 0.4 * m + (lbs * 771.60617284 / P * 0.35 + cd * 6), 1e-3);

    // Braking distance, then performance, drivability and safety.
    const double braking = (Y(0.99f) * 100 * (1.01 - dSf) + 130.16667 + (1 - cd) * (kg / 100) + (1 - b1) * 30 +
                            (1 - b2) * 30 + (1 - susBraking) * 50 + (50 - 50 * 0.5)) *
                           Y(0.995f);
    EXPECT_EQ(col("Spec_Braking"), std::floor(braking));
    const double lateral = col("Spec_LateralG"), t100 = std::min(60.0, col("Spec_AccellerationHund"));
    const double pw = std::clamp(200 / (kg * 2.205 / 2000) * 0.003 - 0.024, 0.01, 1.0);
    EXPECT_EQ(col("Rating_Performance"),
              std::clamp(int(60 * 0.01 * 10 + pw * 45 + tP * 15 + lateral * 5 + col("Spec_TopSpeed") / 321 * 5 +
                             50 * 0.01 * 5 + 50 / braking * 5 + (60 - t100) / 60 * 10 + 3),
                         1, 100));
    EXPECT_EQ(col("Rating_Drivability"), std::clamp(int(60 / 100.0 * 27 + s1 * 6 + s2 * 6 - 0.3 * 5 +
                                                        lateral / 1.4 * 41 + ride * 15 + tP * 12 - tC * 2 + 3),
                                                    1, 100));
    ASSERT_LT(col("Rating_Safety"), 100);
    EXPECT_EQ(col("Rating_Safety"),
              std::clamp(int(iSf * 10 + dSf * 10 + frameSafety * 15 + iT * 2 + mT * 2 + mI * 2 + mQ * 2 + tR * 2 +
                             kg / 4000 * 20 + 0.19999999 + 50 / braking * 5 + 70 * 0.01 * 15 + 3),
                         1, 100));

    // Costs.
    const double q =
        ((sq(iL) + sq(iC) + sq(iSf) + sq(iT) + (sq(iI) + sq(iS)) * 0.4) * 0.285 +
         (sq(dC) + sq(dD) + sq(dSf) + sq(dS) + sq(dL)) * 0.25 +
         (sq(tDm) + sq(tP) + sq(tF) + sq(tC) + sq(tU) + sq(tR)) / 7 + (sq(mQ) + sq(mT) + sq(mI) + sq(mP)) * 0.67) *
            Y(1.02f) * 200 * (8 * 0.33) * 0.476 +
        income * 0.25 * Y(1.02f) * 170 + income / 5 * Y(1.02f) * 130;
    const double sum = iS + iI + iL + iC + iSf + iT + mQ + mI + mP + mT + dS + dL + dSf + dC + dD + tests;
    const double k = std::floor(std::pow(sum * 0.0476, 4) * Y(1.04f) * 450);
    const double qi = std::floor(q);
    EXPECT_NEAR(col("unitcost"), k + 600 + 3000 + 900 + qi - std::floor(qi / 10) * 0.4, 2.0);
    const double d = std::floor((sq(dC) + sq(dD) + sq(dL) + sq(dSf) + sq(dS) + sq(iI) + sq(iSf) + sq(iS) +
                                 2 * (sq(tC) + sq(tDm) + sq(tF) + sq(tP) + sq(tR) + sq(tU))) *
                                    Y(1.05f) * 20000 +
                                (3000 + 900 + 600) * 400 * Y(1.03f) + Y(1.03f) * 400 * k);
    EXPECT_NEAR(col("designcost"), d * 4.5 + std::floor(d / 5), d * 1e-5);

    // Ratings: cargo, power, luxury, quality and dependability from their terms; the type rating
    // from all eight with their weights.
    const int cargoR =
        std::clamp(int(dC * 10 + std::min(int(col("Spec_Cargo") / 3200 * 85), 85) + tU * 5 + tDm * 2), 0, 100);
    EXPECT_EQ(col("Rating_Cargo"), cargoR);
    // Power: 280 / 600 x 70 + int(1367 / 25000 x 20) + 50 x 0.01 x 10 + 3 = 32.67 + 1 + 5 + 3.
    EXPECT_EQ(col("Rating_Power"), 41);
    const int lux =
        std::clamp(int(dS * 7 + dL * 7 + iC * 4 + iI * 4 + iL * 8 + iS * 4 + iT * 3 + mI * 5 + tC * 5 + tU * 3 +
                       60 / 100.0 * 15 + 40 / 100.0 * 8 + 55 / 100.0 * 10 + cargoR / 100.0 * 5 + 0.6 * 5 + 3),
                   0, 100);
    EXPECT_EQ(col("Rating_Luxury"), lux);
    EXPECT_EQ(col("Rating_Quality"), std::clamp(int(dL * 5 + dD * 10 + dS * 5 + mT * 5 + mI * 15 + mP * 10 + tR * 10 +
                                                    tU * 5 + 70 * 0.01 * 5 + 65 * 0.01 * 5 + 45 * 0.01 * 5 + 7.9999995),
                                                0, 100));
    EXPECT_EQ(col("Rating_Dependability"),
              std::clamp(int(mQ * 5 + dD * 20 + tR * 15 + tU * 5 + 65 * 0.01 * 15 + 70 * 0.01 * 5 + 70 * 0.01 * 10 +
                             45 * 0.01 * 20 + 55 * 0.01 * 5 + 3),
                         0, 100));
    const double weighted = col("Rating_Dependability") * 4 * 3 + cargoR * 4 * 3 + col("Rating_Drivability") * 0.7 * 3 +
                            col("Rating_Fuel") * 4 * 3 + lux * 12 * 3 + col("Rating_Performance") * 1 * 3 +
                            col("Rating_Power") * 0.9 * 3 + col("Rating_Safety") * 4 * 3;
    EXPECT_EQ(col("CarTypeRating"), int(int(weighted) / float(int(300 * (1 + 0.9 + 12 + 4 + 4 + 4 + 4 + 0.7))) * 100));
    // Ten more vehicles of the same parts over a chassis of strength 100, each judged from its own
    // sliders: the cargo rating (its demo test slider, 0.6 x a draw, x 2), the dependability with
    // 100 x 0.01 x 5 for the strength (5 + 15/14 x 20 + 15 + 5 + 9.75 + 5 + 7 + 9 + 2.75 + 3 = 82.93 when
    // the material, reliability and utility sliders are 1), the safety with 100 x 0.01 x 15, and the design
    // requirement.
    {
        ChassisRecord strong = ch;
        strong.Overall_Strength = 100;
        int exact = 0;
        for (int i = 0; i < 10; ++i) {
            const std::int64_t made = goal.designRaceVehicle("Race Car", type, strong, en, gb, "Works Team");
            ASSERT_GT(made, 0);
            SCOPED_TRACE(made);
            const std::string at = " FROM CarInfo WHERE Car_ID = " + std::to_string(made);
            auto of = [&](const std::string& c) { return number("SELECT " + c + at); };
            const double sC = of("Scroll_DesignCargo"), sU = of("Scroll_TestUtil"), sDm = of("Scroll_TestDemo"),
                         sQ = of("Scroll_MatMatQual"), sD = of("Scroll_DesignDepend"), sR = of("Scroll_TestReli"),
                         sSf = of("Scroll_DesignSafety"), kg2 = of("Spec_Weight"), cd2 = of("Spec_CoficentDrag");
            EXPECT_EQ(of("Rating_Cargo"),
                      std::clamp(int(sC * 10 + std::min(int(of("Spec_Cargo") / 3200 * 85), 85) + sU * 5 + sDm * 2),
                                 0, 100));
            const int dep = std::clamp(int(sQ * 5 + sD * 20 + sR * 15 + sU * 5 + 65 * 0.01 * 15 + 100 * 0.01 * 5 +
                                           70 * 0.01 * 10 + 45 * 0.01 * 20 + 55 * 0.01 * 5 + 3),
                                       0, 100);
            EXPECT_EQ(of("Rating_Dependability"), dep);
            if (sQ == 1 && sR == 1 && sU == 1) { EXPECT_EQ(dep, 82); }
            const double braking2 = (Y(0.99f) * 100 * (1.01 - sSf) + 130.16667 + (1 - cd2) * (kg2 / 100) +
                                     (1 - b1) * 30 + (1 - b2) * 30 + (1 - susBraking) * 50 + (50 - 50 * 0.5)) *
                                    Y(0.995f);
            EXPECT_EQ(of("Rating_Safety"),
                      std::clamp(int(of("Scroll_InteriorSafe") * 10 + sSf * 10 + frameSafety * 15 +
                                     of("Scroll_InteriorTech") * 2 + of("Scroll_MatManuTech") * 2 +
                                     of("Scroll_MatMatInterQual") * 2 + sQ * 2 + sR * 2 + kg2 / 4000 * 20 +
                                     0.19999999 + 50 / braking2 * 5 + 100 * 0.01 * 15 + 3),
                                 1, 100));
            const double req = of("Scroll_DesignDepend * 15 + Scroll_DesignCargo * 5 + Scroll_DesignLux * 6 + "
                                  "Scroll_DesignSafety * 10 + Scroll_DesignStyle * 10 + Scroll_InteriorInno * 6 + "
                                  "Scroll_InteriorSafe * 10 + Scroll_InteriorComf * 4 + (Scroll_TestComf + "
                                  "Scroll_TestDemo + Scroll_TestFuel + Scroll_TestPerform + Scroll_TestReli + "
                                  "Scroll_TestUtil) * 4 + Scroll_MatManuTech + 2 * Scroll_MatMatInterQual + "
                                  "Scroll_MatMatQual + Scroll_MatPaintQual + 3");
            // The sliders are stored with six decimals: a sum within a thousandth of a whole number is not judged.
            if (std::fabs(req - std::round(req)) < 1e-3) continue;
            ++exact;
            EXPECT_EQ(of("designreq"), std::floor(req));
        }
        EXPECT_GE(exact, 8);
    }

    // A chassis of no width, once its width draw is 0, makes a body of no frontal area: S and X, both 0,
    // are taken as 1, and the cap of no area lies past any raw speed, so the top speed is raw + kk x 9 + 6
    // with raw = ((1 + 4 x 0.02) x 0.45 + 2.3 + (1 - 0.5)) x (c1 + c2) of P = 200 x 745.6999 and
    // W = (P^2 x 0.25 + (kg x 0.14715)^3 / 27)^0.5.
    {
        ChassisRecord flat = ch;
        flat.ChassisWidthCM = 0;
        std::string at;
        for (int tries = 0; tries < 100; ++tries) {
            const std::int64_t made = goal.designRaceVehicle("Race Car", type, flat, en, gb, "Works Team");
            ASSERT_GT(made, 0);
            at = " FROM CarInfo WHERE Car_ID = " + std::to_string(made);
            if (number("SELECT Spec_Width" + at) == 0) break;
        }
        ASSERT_EQ(number("SELECT Spec_Width" + at), 0);
        ASSERT_EQ(number("SELECT Spec_Area" + at), 0);
        const double kg2 = number("SELECT Spec_Weight" + at);
        ASSERT_LT(int(kg2) / 200, 38);
        const double P2 = 200 * 745.6999;
        const double W = fastPow(float(fastPow(float(P2), 2) * 0.25 + fastPow(float(kg2 * 0.14715), 3) / 27), 0.5f);
        const double c2 = (P2 - W < 0 ? -1 : 1) * fastPow(float(std::fabs(P2 - W)), 0.3333f);
        const double raw = ((1 + 4 * 0.02) * 0.45 + 2.3 + (1 - 0.5)) * (fastPow(float(P2 + W), 0.3333f) + c2);
        EXPECT_EQ(number("SELECT Spec_TopSpeed" + at), std::floor(raw + (0.5 + 4 * 0.02) * 9 + 6));
    }

    // A vehicle of 1 kg still counts the gearing term g of the economy, which is left out only at 0 kg:
    // a type of weight -0.15 takes the slider term out (its factor -0.15 + 0.15 is 0) and the body's
    // (length + width + height) x 1.525 x -0.05 from the chassis, here weighed so that 1 kg is left over
    // weightless engine and gearbox. With a torque of 1, g = 1 x 1.05 / 1 x (0.51 x 0.5) x (200 x 1.05 / s)
    // is about 40, far past the ceiling 1.5 x 12 = 18, where the economy stops (36 the rating); without
    // g it would be near its floor, 0.4 x 12.
    {
        CarTypeRecord slight = type;
        slight.Weight = -0.15f;
        EngineRecord crawl = en;
        crawl.torque = 1, crawl.weight = 0;
        GearboxRecord thin = gb;
        thin.Weight = 0;
        ChassisRecord body = ch;
        body.ChassisWeightKG = 200;
        const std::string state = gd->random().stateText();
        std::int64_t made = goal.designRaceVehicle("Race Car", slight, body, crawl, thin, "Works Team");
        ASSERT_GT(made, 0);
        std::string at = " FROM CarInfo WHERE Car_ID = " + std::to_string(made);
        const double l2 = number("SELECT Spec_Length" + at) + (400 * 0.3937 - std::floor(400 * 0.3937));
        const double w2 = number("SELECT Spec_Width" + at) + (170 * 0.3937 - std::floor(170 * 0.3937));
        const double h2 = number("SELECT Spec_Height" + at) + (w2 * 0.55 - std::floor(w2 * 0.55));
        const double shed = (l2 + w2 + h2) * 1.525 * 0.05;
        ASSERT_EQ(number("SELECT Spec_Weight" + at), std::floor(200 - shed));
        body.ChassisWeightKG = static_cast<std::int32_t>(std::ceil(shed)) + 1;
        // An engine of 40 mpg stops at its ceiling 1.5 x 40 = 60, whose fuel rating int(60 x 2) = 120 is
        // held at 100.
        const struct {
            float mpg, fuel, rating;
        } engines[] = {{12, 18, 36}, {40, 60, 100}};
        for (const auto& e : engines) {
            SCOPED_TRACE(e.mpg);
            column("DELETE" + at);  // so that the same name is drawn again
            crawl.fuelmilage = e.mpg;
            ASSERT_TRUE(gd->random().setStateText(state));
            made = goal.designRaceVehicle("Race Car", slight, body, crawl, thin, "Works Team");
            ASSERT_GT(made, 0);
            at = " FROM CarInfo WHERE Car_ID = " + std::to_string(made);
            ASSERT_EQ(number("SELECT Spec_Weight" + at), 1);
            EXPECT_FLOAT_EQ(number("SELECT Spec_Fuel" + at), e.fuel);
            EXPECT_EQ(number("SELECT Rating_Fuel" + at), e.rating);
        }
    }

    // A type whose weights sum below 1/150 still divides by at least 1: performance alone at
    // 0.0066 weighs int(perf x 0.0198) = 1 for a performance of 51 to 100, over int(300 x 0.0066)
    // = int(1.98), held at 1: a rating of 1 / 1 x 100.
    {
        CarTypeRecord faint = type;
        faint.Rating_Luxury = faint.Rating_Power = faint.Rating_Cargo = faint.Rating_Safety = 0;
        faint.Rating_Dependability = faint.Rating_Fuel = faint.Rating_Drivability = 0;
        faint.Rating_Performance = 0.0066f;
        const std::int64_t made = goal.designRaceVehicle("Race Car", faint, ch, en, gb, "Works Team");
        ASSERT_GT(made, 0);
        const std::string at = " FROM CarInfo WHERE Car_ID = " + std::to_string(made);
        ASSERT_GE(number("SELECT Rating_Performance" + at), 51);
        EXPECT_EQ(number("SELECT CarTypeRating" + at), 100);
    }

    // Economy: with this torque it stops at its ceiling 1.5 x 12. A torque of 40 keeps it within:
    // p = Am x 0.7 x Cd x 21253.933 x 0.00134102209 + kg x 2.205 x 4.076055 x 0.00134102209, q
    // likewise with 2571.353 and 2.015955, g = 40 x 1.05 / kg x (0.51 x 0.5) x (200 x 1.05 / q);
    // (40 / (3.5 p) + g) x 12 + 1 + (0.95 + tF x 0.7 + (1 - tP) x 0.2 + 12 x 0.167); the fuel
    // rating twice that.
    EXPECT_FLOAT_EQ(col("Spec_Fuel"), 18);
    {
        EngineRecord weak = en;
        weak.torque = 40;
        const std::int64_t made = goal.designRaceVehicle("Race Car", type, ch, weak, gb, "Works Team");
        ASSERT_GT(made, 0);
        const std::string at = " FROM CarInfo WHERE Car_ID = " + std::to_string(made);
        auto of = [&](const std::string& c) { return number("SELECT " + c + at); };
        const double kg2 = of("Spec_Weight"), cd2 = of("Spec_CoficentDrag");
        const double w2 = of("Spec_Width") + (170 * 0.3937 - std::floor(170 * 0.3937));
        const double h2 = of("Spec_Height") + (w2 * 0.55 - std::floor(w2 * 0.55));
        const double am2 = h2 * 0.4 * (w2 * 0.4) / 26 * 0.092903;
        const double pp = am2 * 0.7 * cd2 * 21253.933 * 0.00134102209 + kg2 * 2.205 * 4.076055 * 0.00134102209;
        const double qq = am2 * 0.7 * cd2 * 2571.353 * 0.0013410220853984356 + kg2 * 2.015955 * 0.0013410220853984356;
        const double g = 40 * 1.05 / kg2 * (0.51 * 0.5) * (200 * 1.05 / qq);
        const double mpg = (40 / (3.5 * pp) + g) * 12 + 1 +
                           (0.95 + of("Scroll_TestFuel") * 0.7 + (1 - of("Scroll_TestPerform")) * 0.2 + 4 * 3 * 0.167);
        ASSERT_GT(mpg, 4.8);
        ASSERT_LT(mpg, 18);
        EXPECT_NEAR(of("Spec_Fuel"), mpg, 1e-3);
        EXPECT_EQ(of("Rating_Fuel"), int(of("Spec_Fuel") * 2));
    }

    // Power is held at 100: torque 779 tows int(0.875 x 779 x 14 / 2.583 + 40) = 3734, power
    // 90.88 + int(3734 / 25000 x 20) + 5 + 3 = 100.88; torque 781 tows 3743 and gives 101.12.
    // At difficulty 2 each rating becomes int(x x 1.08 + 4), held at 100: power 41 -> 48, 101 -> 100.
    for (const auto& [difficulty, torque, towing, power] : {std::tuple<int, int, int, int>{1, 779, 3734, 100},
                                                            {1, 781, 3743, 100},
                                                            {2, 280, 1367, 48},
                                                            {2, 781, 3743, 100}}) {
        SCOPED_TRACE(std::to_string(difficulty) + " " + std::to_string(torque));
        column("UPDATE GameInfo SET GameInfo_Data = '" + std::to_string(difficulty) +
               "' WHERE GameInfo_Varible = 'Difficulty_Setting'");
        ASSERT_EQ(gd->getDifficulty(), difficulty);
        EngineRecord strong = en;
        strong.torque = torque;
        const std::int64_t made = goal.designRaceVehicle("Race Car", type, ch, strong, gb, "Works Team");
        ASSERT_GT(made, 0);
        const std::string at = " FROM CarInfo WHERE Car_ID = " + std::to_string(made);
        EXPECT_EQ(value("SELECT Spec_Towing || ' ' || Rating_Power" + at),
                  std::to_string(towing) + " " + std::to_string(power));
        // A torque past the gearbox's 300 cuts the dependability to int(int(dep x r) x 0.95) and the quality
        // to int(q x 0.25 x r + q x 0.7), r = 300 / torque: with the material, reliability and utility
        // sliders at 1 the dependability of 81.43 becomes int(int(81 x 300 / 779) x 0.95) = int(31 x 0.95)
        // = 29, and int(31 x 0.95) = 29 at 781 too. At difficulty 2 both are then raised.
        auto of = [&](const std::string& c) { return number("SELECT " + c + at); };
        const double sQ = of("Scroll_MatMatQual"), sD = of("Scroll_DesignDepend"), sR = of("Scroll_TestReli"),
                     sU = of("Scroll_TestUtil");
        int dep = std::clamp(int(sQ * 5 + sD * 20 + sR * 15 + sU * 5 + 65 * 0.01 * 15 + 70 * 0.01 * 5 + 70 * 0.01 * 10 +
                                 45 * 0.01 * 20 + 55 * 0.01 * 5 + 3),
                             0, 100);
        int quality = std::clamp(
            int(of("Scroll_DesignLux") * 5 + sD * 10 + of("Scroll_DesignStyle") * 5 + of("Scroll_MatManuTech") * 5 +
                of("Scroll_MatMatInterQual") * 15 + of("Scroll_MatPaintQual") * 10 + sR * 10 + sU * 5 +
                70 * 0.01 * 5 + 65 * 0.01 * 5 + 45 * 0.01 * 5 + 7.9999995),
            0, 100);
        if (torque > 300) {
            const float r = 300.0f / torque;
            dep = int(int(dep * r) * 0.95f);
            quality = int(quality * 0.25f * r + quality * 0.7f);
            if (sQ == 1 && sR == 1 && sU == 1) { EXPECT_EQ(dep, 29); }
        }
        auto up = [&](int x) { return difficulty == 2 ? std::min(100, int(x * 1.08 + 4)) : x; };
        EXPECT_EQ(of("Rating_Dependability"), up(dep));
        EXPECT_EQ(of("Rating_Quality"), up(quality));
    }
    column("UPDATE GameInfo SET GameInfo_Data = '1' WHERE GameInfo_Varible = 'Difficulty_Setting'");

    // The same draws at difficulty 1 and 2 make the same vehicle, except that at 2 performance,
    // drivability, luxury, safety, power, quality, dependability and the overall become int(x x 1.08 +
    // 4), held at 100, while fuel, cargo and the type rating stay. The image is (general x 2 + quality
    // + work + racing x 0.5) / 4.5 x (type rating / 75), held within 0 and 100; at difficulty 2 it
    // becomes x 1.1 + 5, held at 100.
    {
        column("UPDATE CompanyList SET IMAGE_GLOBAL_GENERAL = 40, IMAGE_QUALITY = 30, IMAGE_RACING = 20, "
               "IMAGE_WORK = 10 WHERE ID = " + std::to_string(rival));
        const std::string state = gd->random().stateText();
        const std::vector<std::string> names{"Rating_Performance", "Rating_Drivability", "Rating_Luxury",
                                             "Rating_Safety",      "Rating_Fuel",        "Rating_Power",
                                             "Rating_Cargo",       "Rating_Quality",     "Rating_Dependability",
                                             "Rating_Overall",     "CarTypeRating",      "VehicleImg"};
        auto madeAt = [&](int difficulty, GearboxRecord box) {
            column("UPDATE GameInfo SET GameInfo_Data = '" + std::to_string(difficulty) +
                   "' WHERE GameInfo_Varible = 'Difficulty_Setting'");
            EXPECT_TRUE(gd->random().setStateText(state));
            const std::int64_t made = goal.designRaceVehicle("Race Car", type, ch, en, box, "Works Team");
            EXPECT_GT(made, 0);
            const std::string at = " FROM CarInfo WHERE Car_ID = " + std::to_string(made);
            std::vector<int> got;
            for (const std::string& n : names) got.push_back(static_cast<int>(number("SELECT " + n + at)));
            column("DELETE" + at);
            return got;
        };
        const std::vector<int> easy = madeAt(1, gb), hard = madeAt(2, gb);
        column("UPDATE GameInfo SET GameInfo_Data = '1' WHERE GameInfo_Varible = 'Difficulty_Setting'");
        ASSERT_EQ(easy.size(), names.size());
        ASSERT_EQ(hard.size(), names.size());
        const float image =
            std::max(0.0f, std::min(100.0f, (40.0f * 2 + 30.0f + 10.0f + 20.0f * 0.5f) / 4.5f * (easy[10] / 75.0f)));
        ASSERT_LT(image * 1.1f + 5, 100.0f);  // so that the raise shows
        auto up = [](int x) { return std::min(100, static_cast<int>(x * 1.08 + 4)); };
        const std::vector<int> raised{up(easy[0]), up(easy[1]), up(easy[2]), up(easy[3]), easy[4], up(easy[5]),
                                      easy[6],     up(easy[7]), up(easy[8]), up(easy[9]), easy[10],
                                      static_cast<int>(std::min(100.0f, image * 1.1f + 5))};
        EXPECT_EQ(easy[11], static_cast<int>(image));
        for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(hard[i], raised[i]) << names[i];

        // The overall is (the gearbox's, the engine's and the chassis' overalls + the nine ratings +
        // 40) div 13, at most 100; a gearbox overall that leaves the sum 12 past a multiple of 13 shows
        // each unit of it. The gearbox's overall counts nowhere else.
        auto overallOf = [&](const std::vector<int>& r, int gearbox) {
            const int sum = gearbox + 60 + 60 + r[8] + r[7] + r[2] + r[6] + r[5] + r[4] + r[3] + r[1] + r[0] + 40;
            return std::make_pair(sum, std::min(100, sum / 13));
        };
        EXPECT_EQ(easy[9], overallOf(easy, 60).second);
        GearboxRecord box = gb;
        box.OverallRating = 60 + (12 - overallOf(easy, 60).first % 13 + 13) % 13;
        const std::vector<int> edge = madeAt(1, box);
        column("UPDATE GameInfo SET GameInfo_Data = '1' WHERE GameInfo_Varible = 'Difficulty_Setting'");
        ASSERT_EQ(edge.size(), names.size());
        ASSERT_EQ(overallOf(edge, box.OverallRating).first % 13, 12);
        ASSERT_LT(overallOf(edge, box.OverallRating).second, 100);
        for (std::size_t i = 0; i < names.size(); ++i)
            EXPECT_EQ(edge[i], i == 9 ? overallOf(edge, box.OverallRating).second : easy[i]) << names[i];
    }

    // Less power over the same parts: 37 kg per hp keeps the light-car top speed terms, 38 takes
    // the heavy ones, and above 38 (39 or 40, as a whole hp gives) the drag term changes its rule.
    // Both ratios at 1 part the high ratio from one less it (equal at 0.5): the raw speed's ratio
    // term 1 - hi is 0 and kk = 1 + 4 x 0.02. At 16 kg per hp the drag term is then 1/15, but the
    // raw speed stays below the cap, so the top speed is raw + kk x 9 + 6 and the cap is not seen.
    // The body draws move the weight a little, so the power is set again from the last weight
    // until the vehicle lands in the row's range. Three gears and two count 3 / 8 and 2 / 8 in the
    // raw speed instead of 1. At a thousand kg per hp and more the raw speed falls under the cap
    // and gains the heavy car's ((1 - hi) x 0.2 + (1 - lo)) x 10 + 1, not kk x 9 + 6. A vehicle
    // below 62 mph (99.8 km/h) has no acceleration times and no braking distance (-1 each); the 16 kg
    // per hp rows run past 110 km/h and have them.
    const EngineRecord drawn = en;
    int kgs = int(kg);
    for (const auto& [low, high, ratio, gears] :
         {std::tuple<int, int, float, int>{37, 37, 0.5f, 4},
          {38, 38, 0.5f, 4},
          {39, 40, 0.5f, 4},
          {16, 16, 1.0f, 4},
          {16, 16, 1.0f, 3},
          {16, 16, 1.0f, 2},
          {60, 70, 0.5f, 4},
          {150, 400, 0.5f, 4},
          {1000, 2000, 0.5f, 4},
          {1000, 2000, 0.9f, 4}}) {
        SCOPED_TRACE(std::to_string(low) + " kg per hp, " + std::to_string(gears) + " gears");
        GearboxRecord box = gb;
        box.LoRatio = box.HiRatio = ratio;
        box.Gears = gears;
        int hp = 0;
        for (int tries = 0; tries < 20; ++tries) {
            hp = std::max(1, kgs / low);
            en.hp = hp;
            const std::int64_t slow = goal.designRaceVehicle("Race Car", type, ch, en, box, "Works Team");
            ASSERT_GT(slow, 0);
            where = " FROM CarInfo WHERE Car_ID = " + std::to_string(slow);
            kgs = int(col("Spec_Weight"));
            if (kgs / hp >= low && kgs / hp <= high) break;
        }
        ASSERT_GE(kgs / hp, low);
        ASSERT_LE(kgs / hp, high);
        const double w2 = col("Spec_Width") + (170 * 0.3937 - std::floor(170 * 0.3937));
        const double h2 = col("Spec_Height") + (w2 * 0.55 - std::floor(w2 * 0.55));
        const double top = topOf(hp, kgs, col("Spec_CoficentDrag"), w2, h2, ratio, ratio, gears);
        EXPECT_EQ(col("Spec_TopSpeed"), std::floor(top));
        if (top * 0.6213712 < 62) {
            EXPECT_EQ(col("Spec_AccellerationSix"), -1);
            EXPECT_EQ(col("Spec_AccellerationHund"), -1);
            EXPECT_EQ(col("Spec_Braking"), -1);
        } else {
            EXPECT_GT(col("Spec_AccellerationSix"), 0);
            EXPECT_GT(col("Spec_Braking"), 0);
        }
    }
    // A raw speed equal to its cap takes the lower route. A gearbox of no gears and a high ratio of
    // 3.3 makes the raw speed 0 x (c1 + c2) = 0 ((0 x 0.45 + 2.3) + (1 - 3.3) = 0), and at 30 kg per
    // hp a low ratio just below 3.9 makes b = (1 - 3.9) + (1 - 3.3) = -5.2 and the drag term
    // (30 - 15) / 15 + 5.2 x 0.5 = 3.6, so the cap is x (3.6 - 3.6) = 0 too. The top speed is then
    // raw + kk x 9 + 6 with kk = 3.3 + 0 x 0.02: 29.7 + 6 = 35.7, stored 35 (not kk x 18 + 6 = 65).
    {
        // Made on the side: the draws and the designs are put back for the cases below.
        const std::string state = gd->random().stateText();
        GearboxRecord box = gb;
        box.Gears = 0, box.HiRatio = 3.3f, box.LoRatio = std::nextafter(3.9f, 0.0f);
        int hp = 0, heavy = kgs, top = -1;
        for (int tries = 0; tries < 20; ++tries) {
            hp = std::max(1, heavy / 30);
            EngineRecord even = en;
            even.hp = hp;
            const std::int64_t made = goal.designRaceVehicle("Race Car", type, ch, even, box, "Works Team");
            ASSERT_GT(made, 0);
            const std::string at = " FROM CarInfo WHERE Car_ID = " + std::to_string(made);
            heavy = int(number("SELECT Spec_Weight" + at));
            top = int(number("SELECT Spec_TopSpeed" + at));
            column("DELETE" + at);
            if (heavy / hp == 30) break;
        }
        ASSERT_TRUE(gd->random().setStateText(state));
        ASSERT_EQ(heavy / hp, 30);
        EXPECT_EQ(top, 35);
    }
    en = drawn;
    // Just under 62 mph, between 88 and 98 km/h (55 to 61 mph), there are no times either: with the
    // same draws the power is raised until the top speed lands there.
    {
        const std::string state = gd->random().stateText();
        bool shown = false;
        for (int hp = 10; hp < 100 && !shown; ++hp) {
            ASSERT_TRUE(gd->random().setStateText(state));
            EngineRecord slower = en;
            slower.hp = hp;
            const std::int64_t made = goal.designRaceVehicle("Race Car", type, ch, slower, gb, "Works Team");
            ASSERT_GT(made, 0);
            const std::string at = " FROM CarInfo WHERE Car_ID = " + std::to_string(made);
            auto of = [&](const std::string& c) { return number("SELECT " + c + at); };
            const double w2 = of("Spec_Width") + (170 * 0.3937 - std::floor(170 * 0.3937));
            const double h2 = of("Spec_Height") + (w2 * 0.55 - std::floor(w2 * 0.55));
            const double top = topOf(hp, int(of("Spec_Weight")), of("Spec_CoficentDrag"), w2, h2);
            if (top < 88 || top > 98) {
                column("DELETE" + at);  // so that the same name is drawn again
                continue;
            }
            shown = true;
            SCOPED_TRACE(std::to_string(hp) + " hp, " + std::to_string(top) + " km/h");
            EXPECT_EQ(of("Spec_TopSpeed"), std::floor(top));
            EXPECT_EQ(of("Spec_AccellerationSix"), -1);
            EXPECT_EQ(of("Spec_AccellerationHund"), -1);
            EXPECT_EQ(of("Spec_Braking"), -1);
        }
        EXPECT_TRUE(shown);
    }

    // A light car over weightless parts, a few kg per hp, outruns its cap: above 14 hp it gains
    // kk x 18 + 6 over the cap, at 14 hp or less kk x 9 + 0.4 x its hp.
    for (const int hp : {14, 15, 10}) {
        SCOPED_TRACE(std::to_string(hp) + " hp, light");
        ChassisRecord bare = ch;
        bare.ChassisWeightKG = 0;
        CarTypeRecord slight = type;
        slight.Weight = 0;
        EngineRecord small = en;
        small.hp = hp, small.weight = 0;
        GearboxRecord thin = gb;
        thin.Weight = 0;
        const std::int64_t made = goal.designRaceVehicle("Race Car", slight, bare, small, thin, "Works Team");
        ASSERT_GT(made, 0);
        where = " FROM CarInfo WHERE Car_ID = " + std::to_string(made);
        const int light = int(col("Spec_Weight"));
        ASSERT_LT(light / hp, 38);
        const double w2 = col("Spec_Width") + (170 * 0.3937 - std::floor(170 * 0.3937));
        const double h2 = col("Spec_Height") + (w2 * 0.55 - std::floor(w2 * 0.55));
        EXPECT_EQ(col("Spec_TopSpeed"), std::floor(topOf(hp, light, col("Spec_CoficentDrag"), w2, h2)));
    }

    // A torque of 1 takes over a minute to 100 at 200 hp, about two at 60 hp, which the performance
    // counts as 60: its term (60 - 60) / 60 x 10 is 0, not the -10 of two minutes.
    for (const int hp : {200, 60}) {
        SCOPED_TRACE(std::to_string(hp) + " hp, torque 1");
        EngineRecord crawl = en;
        crawl.hp = hp, crawl.torque = 1;
        const std::int64_t made = goal.designRaceVehicle("Race Car", type, ch, crawl, gb, "Works Team");
        ASSERT_GT(made, 0);
        const std::string at = " FROM CarInfo WHERE Car_ID = " + std::to_string(made);
        auto of = [&](const std::string& c) { return number("SELECT " + c + at); };
        const double kg2 = of("Spec_Weight"), cd2 = of("Spec_CoficentDrag"), lbs2 = kg2 * 2.2046;
        const double rtrh2 = std::sqrt(1 * 1.3558179) * std::sqrt(hp * 745.6999);
        const double t100s =
            std::sqrt(lbs2) * 771.60617284 / rtrh2 * 0.4 * m + (lbs2 * 771.60617284 / (hp * 745.6999) * 0.35 + cd2 * 6);
        ASSERT_GT(t100s, 60);
        EXPECT_NEAR(of("Spec_AccellerationHund"), t100s, 1e-2);
        const double braking2 = (Y(0.99f) * 100 * (1.01 - of("Scroll_DesignSafety")) + 130.16667 +
                                 (1 - cd2) * (kg2 / 100) + (1 - b1) * 30 + (1 - b2) * 30 + (1 - susBraking) * 50 +
                                 (50 - 50 * 0.5)) *
                                Y(0.995f);
        const double pw2 = std::clamp(hp / (kg2 * 2.205 / 2000) * 0.003 - 0.024, 0.01, 1.0);
        EXPECT_EQ(of("Rating_Performance"),
                  std::clamp(int(60 * 0.01 * 10 + pw2 * 45 + of("Scroll_TestPerform") * 15 + of("Spec_LateralG") * 5 +
                                 of("Spec_TopSpeed") / 321 * 5 + 50 * 0.01 * 5 + 50 / braking2 * 5 + 0 + 3),
                             1, 100));
    }

    // Just over a minute, 60 to 61 seconds, is counted as 60 too. Powers from 215 hp on, with a torque
    // of 1, land there; the run goes on until a vehicle whose performance the time itself, counted as
    // (60 - t100) / 60 x 10, would take a unit lower.
    {
        bool shown = false;
        int within = 0;
        for (int tries = 0; tries < 600 && !shown; ++tries) {
            const int hp = 215 + tries % 40;
            EngineRecord crawl = en;
            crawl.hp = hp, crawl.torque = 1;
            const std::int64_t made = goal.designRaceVehicle("Race Car", type, ch, crawl, gb, "Works Team");
            ASSERT_GT(made, 0);
            const std::string at = " FROM CarInfo WHERE Car_ID = " + std::to_string(made);
            auto of = [&](const std::string& c) { return number("SELECT " + c + at); };
            const double t100s = of("Spec_AccellerationHund");
            if (t100s <= 60 || t100s > 61) {
                column("DELETE" + at);
                continue;
            }
            ++within;
            SCOPED_TRACE(std::to_string(hp) + " hp, " + std::to_string(t100s) + " s");
            const double kg2 = of("Spec_Weight"), cd2 = of("Spec_CoficentDrag");
            const double w2 = of("Spec_Width") + (170 * 0.3937 - std::floor(170 * 0.3937));
            const double h2 = of("Spec_Height") + (w2 * 0.55 - std::floor(w2 * 0.55));
            const double braking2 = (Y(0.99f) * 100 * (1.01 - of("Scroll_DesignSafety")) + 130.16667 +
                                     (1 - cd2) * (kg2 / 100) + (1 - b1) * 30 + (1 - b2) * 30 + (1 - susBraking) * 50 +
                                     (50 - 50 * 0.5)) *
                                    Y(0.995f);
            const double pw2 = std::clamp(hp / (kg2 * 2.205 / 2000) * 0.003 - 0.024, 0.01, 1.0);
            const double perf = 60 * 0.01 * 10 + pw2 * 45 + of("Scroll_TestPerform") * 15 + of("Spec_LateralG") * 5 +
                                topOf(hp, int(kg2), cd2, w2, h2) / 321 * 5 + 50 * 0.01 * 5 + 50 / braking2 * 5 + 0 + 3;
            const double lost = (60 - t100s) / 60 * 10, fraction = perf - std::floor(perf);
            if (fraction < 1e-3 || fraction > 1 - 1e-3) continue;  // too close to a whole number to judge
            EXPECT_EQ(of("Rating_Performance"), std::clamp(int(perf), 1, 100));
            shown = fraction > 0.005 && fraction < -lost - 0.005;
        }
        EXPECT_TRUE(shown) << within << " vehicles between 60 and 61 s";
    }

    // The drag is the last three draws' 0.2 + 0.2 r1 + 0.15 r2 + 0.1 r3, the same from the same
    // generator state in any year (the car is taken out again, so its name is drawn once). Before
    // 1923 it gains 40 / (year - 1800): 40 / 110 in 1910, 40 / 122 in 1922; after 1990 it loses
    // a tenth of a hundredth of itself a year: 0.001 x cd in 1991, 0.01 x cd in 2000.
    {
        const std::string state = gd->random().stateText();
        auto dragIn = [&](int year) {
            EXPECT_TRUE(gd->random().setStateText(state));
            goal.currentYear = year;
            const std::int64_t made = goal.designRaceVehicle("Race Car", type, ch, en, gb, "Works Team");
            goal.currentYear = 1950;
            EXPECT_GT(made, 0);
            const std::string at = " FROM CarInfo WHERE Car_ID = " + std::to_string(made);
            const std::pair<double, std::string> got{number("SELECT Spec_CoficentDrag" + at),
                                                     gd->random().stateText()};
            column("DELETE" + at);
            return got;
        };
        const auto [base, after] = dragIn(1950);
        ASSERT_GT(base, 0.2);
        ASSERT_LT(base, 0.65);
        // The three draws are the vehicle's last: a twin from the same state, stepped until it reaches
        // the state the vehicle left, holds them as its last three values.
        {
            RandomGenerator twin;
            ASSERT_TRUE(twin.setStateText(state));
            std::vector<double> u;
            for (int i = 0; i < 100000 && twin.stateText() != after; ++i)
                u.push_back((twin.nextInt() + 0.5) * (1.0 / 4294967296.0));
            ASSERT_EQ(twin.stateText(), after);
            ASSERT_GE(u.size(), 3u);
            const double r1 = u[u.size() - 3], r2 = u[u.size() - 2], r3 = u[u.size() - 1];
            EXPECT_NEAR(base, r3 * 0.1 + r2 * 0.15 + r1 * 0.2 + 0.2, 1e-6);
        }
        for (const auto& [year, cd] : {std::pair<int, float>{1910, float(base) + 40.0f / 110},
                                      {1922, float(base) + 40.0f / 122},
                                      {1923, float(base)},
                                      {1990, float(base)},
                                      {1991, float(base) - 1 * 0.01f * float(base) * 0.1f},
                                      {2000, float(base) - 10 * 0.01f * float(base) * 0.1f}}) {
            SCOPED_TRACE(year);
            const auto [drag, end] = dragIn(year);
            ASSERT_EQ(end, after);  // the same draws
            EXPECT_NEAR(drag, cd, 1e-6);
        }
    }
}

namespace {

struct VehicleBench {
    AIVehicleDesignSliders s;
    CarTypeRecord type;
    ChassisRecord ch;
    ChassisStatic cs;
    ChassisParts parts;
    EngineRecord en;
    GearboxRecord gb;
    VehicleBody body{180, 70, 60, 0.4f};
    VehicleSkills sk{20, 20, 20, 20};
    float image[4] = {50, 50, 50, 50};
    VehicleBench() {
        for (float* x : {&s.iS, &s.iI, &s.iL, &s.iC, &s.iSf, &s.iT, &s.mQ, &s.mI, &s.mP, &s.mT, &s.dS, &s.dL, &s.dSf,
                         &s.dC, &s.dD, &s.tDm, &s.tP, &s.tF, &s.tC, &s.tU, &s.tR})
            *x = 0.5f;
        type.Rating_Performance = type.Rating_Drivability = type.Rating_Luxury = type.Rating_Safety = 0.5f;
        type.Rating_Fuel = type.Rating_Power = type.Rating_Cargo = type.Rating_Dependability = 0.5f;
        type.Weight = 0.5f, type.Cargo = 0.5f, type.WealthIndex = 3;
        ch.Req_Manu = 30, ch.Unit_Manu_Cost = 1000, ch.ChassisWeightKG = 500, ch.ChassisLengthCM = 400,
        ch.ChassisWidthCM = 170, ch.Overall = 50;
        cs = {50, 50, 50, 50, 50, 50};
        parts = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
        en.manureq = 30, en.unitcost = 2000, en.weight = 300, en.length = 30, en.width = 20, en.hp = 60;
        en.torque = 100, en.fuelmilage = 20, en.engineReliability = 50, en.Rating_Smooth = 50, en.overallRating = 50;
        gb.Manu_Req = 30, gb.Manu_Cost = 500, gb.Gears = 4, gb.LoRatio = 0.5f, gb.HiRatio = 0.5f, gb.Weight = 100;
        gb.StaticPerformanceRating = gb.PowerRating = gb.FuelRating = gb.PerformanceRating = 50;
        gb.ReliabiltyRating = gb.OverallRating = gb.ComfortRating = 50;
        gb.GB_Smoothness = gb.GB_Comfort = 0.5f, gb.MaxTorqueInput = 200;
    }
    VehicleFigures run(const DesignContext& c) const {
        return vehicleFigures(s, type, ch, cs, parts, en, gb, body, sk, image, c);
    }
};

}  // namespace

// Safety with its seven sliders at 1: 10 + 10 + 0.5 x 15 + 5 x 2 + weight / 4000 x 20 + the
// safety skill 20 / 100 x 15 + 50 / braking x 5 + strength 50 x 0.01 x 15 + 3.
TEST(RivalVehicleFigures, SafetyCountsEachOfItsSliders) {
    VehicleBench b;
    for (float* x : {&b.s.iSf, &b.s.dSf, &b.s.iT, &b.s.mT, &b.s.mI, &b.s.mQ, &b.s.tR}) *x = 1;
    const VehicleFigures f = b.run(context1950(20));
    ASSERT_TRUE(f.made);
    ASSERT_GT(f.braking, 0);
    EXPECT_EQ(f.safety, int(10 + 10 + 0.5f * 15 + 5 * 2 + f.weight / 4000.0f * 20 + 20 / 100.0f * 15 +
                            50.0f / f.braking * 5 + 50 * 0.01f * 15 + 3));
}

// Quality and dependability of the half-slider bench by the engine's reliability and smoothness.
// Quality: 0.5 x 65 for its sliders + 50 x 0.01 x 5 twice (gearbox, chassis) + body skill 20 x 0.01
// x 20 + 3 = 44.5, plus reliability x 0.01 x 5. Dependability: 0.5 x 45 + 50 x 0.01 x 15 + 50 x 0.01
// x 5 + 50 x 0.01 x 10 + 3 = 40.5, plus reliability x 0.01 x 20 and smoothness x 0.01 x 5.
TEST(RivalVehicleFigures, QualityAndDependabilityCountTheEnginesReliabilityAndSmoothness) {
    const struct {
        int reliability, smooth;
        int quality, dependability;
    } rows[] = {
        {15, 100, 45, 48},  // 45.25; 40.5 + 3 + 5 = 48.5
        {100, 0, 49, 60},   // 49.5; 40.5 + 20 = 60.5
        {0, 5, 44, 40},     // 44.5; 40.5 + 0.25 = 40.75
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.reliability) + " reliability, " + std::to_string(r.smooth) + " smooth");
        VehicleBench b;
        b.en.engineReliability = r.reliability, b.en.Rating_Smooth = r.smooth;
        const VehicleFigures f = b.run(context1950(20));
        ASSERT_TRUE(f.made);
        EXPECT_EQ(std::vector<int>({f.quality, f.dependability}), std::vector<int>({r.quality, r.dependability}));
    }
}

TEST(RivalVehicleFigures, HandWorkedFromHalfSliders) {
    VehicleBench b;
    const DesignContext c = context1950(20);
    const VehicleFigures f = b.run(c);
    ASSERT_TRUE(f.made);
    const float a = (1 - 20 * 0.01f) * 5;  // 4
    EXPECT_EQ(f.designReq, int(0.5f * 90 + 0.5f * 5 + a));
    EXPECT_EQ(f.manuReq, int(0.5f * 15 + 0.5f * 7 + 0.5f * 12 + 90 / 4.8f + a + 11 * 0.5f * 0.5f));
    const float H = F(0.028508902f, 51);
    const std::uint64_t c1 = std::uint64_t((0.25f * (4 + 2 / 2.5f) / 3.5f + 0.25f * 5 * 0.25f + 0.25f * 6 / 7 +
                                            0.25f * 4 / 1.5f) *
                                           (H * 200) * (3 * 0.33f) * (1 * 0.476f));
    const std::int64_t cx = std::int64_t(std::pow(21 * 0.5f * 0.0476f, 4.0f) * F(0.05648899f, 51) * 450);
    EXPECT_EQ(f.unitCost, std::uint64_t((cx + 500 + 2000 + 1000 + c1) - 20 / 100.0f * (c1 / 10)));
    // Buyers of income band 3 add 3 / 5 x H x 130 to the sliders' cost.
    VehicleBench rich = b;
    rich.s.DemoIncome = 3;
    const std::uint64_t c3 =
        std::uint64_t((0.25f * (4 + 2 / 2.5f) / 3.5f + 0.25f * 5 * 0.25f + 0.25f * 6 / 7 + 0.25f * 4 / 1.5f) *
                          (H * 200) * (3 * 0.33f) * (1 * 0.476f) +
                      3 / 5.0f * (H * 130));
    EXPECT_EQ(rich.run(c).unitCost, std::uint64_t((cx + 500 + 2000 + 1000 + c3) - 20 / 100.0f * (c3 / 10)));
    // A body skill of 100 takes the whole tenth off.
    VehicleBench skilled = b;
    skilled.sk.body = 100;
    EXPECT_EQ(skilled.run(c).unitCost, std::uint64_t(cx + 500 + 2000 + 1000 + c1 - c1 / 10));
    // The type's weight tw and the safety slider dSf are 0.5 here.
    auto weightOf = [](float tw, float dSf, float F2050) {
        return int(300 * 0.4536f + 500 + 100 * 0.4536f +
                   std::fabs(fastPow(1.0135f, 51 / 1.4f) * ((tw + 0.15f) * 50) *
                             ((1.3f - F2050 * 0.3f) * dSf + (0.5f * 0.35f + 1) +
                              (F(0.0050292015f, 51) * 0.2f + 0.5f) * 0.5f + 0.3f + 0.35f + 0.625f + 0.175f - 0.6f)) +
                   (180 + 70 + 60) * 1.525f * (tw + 0.1f));
    };
    EXPECT_EQ(f.weight, weightOf(0.5f, 0.5f, fastPow2(-0.014529586f * 100)));
    // While the year factors are frozen the weight's year term counts 29 years to 2050 instead of 100;
    // a type of weight 10 with the safety slider at 1 shows a year more or less.
    VehicleBench heavy = b;
    heavy.type.Weight = 10, heavy.s.dSf = 1;
    DesignContext frozen = c;
    frozen.frozen = true;
    EXPECT_EQ(heavy.run(frozen).weight, weightOf(10, 1, fastPow2(-0.014529586f * 29)));
    EXPECT_EQ(f.cargo, std::int64_t(((0.125f + 0.5f) * (755400 / 5.0f) + 755400 / 1.25f) / 800));  // 873
    EXPECT_NEAR(f.area, 60 * 0.4f * (70 * 0.4f) / 26, 1e-4);
    EXPECT_EQ(f.fuel, std::max(1, std::min(100, int(f.mpg * 2))));
    EXPECT_GE(f.mpg, 0.4f * 20);
    EXPECT_LE(f.mpg, 1.5f * 20);
    EXPECT_EQ(f.overall, std::min(100, (150 + f.power + f.fuel + f.safety + f.drivability + f.performance +
                                        f.dependability + f.quality + f.luxury + f.cargoRating + 20) /
                                           13));
    EXPECT_EQ(f.carTypeRating, int(int(3 * 0.5f *
                                       (f.dependability + f.cargoRating + f.drivability + f.fuel + f.luxury +
                                        f.performance + f.power + f.safety)) /
                                   1200.0f * 100));
    EXPECT_EQ(f.maxEngineers, int((51 * 0.18833 + 0.095) * f.designReq + 3));
    EXPECT_EQ(f.towing, int((0.5f * 1.25f + 0.5f * 0.5f) * 100 * 14 / 2.583f + 50));

    // A gearbox too weak for the engine's torque cuts quality and dependability.
    VehicleBench weak = b;
    weak.gb.MaxTorqueInput = 50;  // r = 0.5
    const VehicleFigures w = weak.run(c);
    EXPECT_EQ(w.quality, int(f.quality * 0.25f * 0.5f + f.quality * 0.7f));
    EXPECT_EQ(w.dependability, int(int(f.dependability * 0.5f) * 0.95f));
    // One that takes exactly the engine's torque (100) cuts nothing.
    VehicleBench even = b;
    even.gb.MaxTorqueInput = 100;
    const VehicleFigures ev = even.run(c);
    EXPECT_EQ(std::vector<int>({ev.quality, ev.dependability}), std::vector<int>({f.quality, f.dependability}));

    // Below 62 mph there are no acceleration or braking figures.
    VehicleBench slow = b;
    slow.en.hp = 1;
    const VehicleFigures s = slow.run(c);
    EXPECT_EQ(std::vector<float>({s.t60, s.t100, float(s.braking)}), std::vector<float>({-1, -1, -1}));
    // Its top speed: e = 745.7 W over a frontal area A = 25.846 (Cd 0.4, 1,123 kg) gives the
    // roots' speed ((1 + 4 x 0.02) x 0.45 + 2.3 + 0.5) x (-(375.81)^0.3333 + (1,492.20)^0.3333) =
    // 3.286 x 4.2094 = 13.832. Below the ceiling 8.533 x (3.6 - (1.5 - 1 / 1.8)) = 22.66 it
    // gains, at 1,123 kg for its 1 hp (above 38), (0.5 x 0.2 + 1 - 0.5) x 10 + 1 = 7: 20.83
    // (a light car's 0.58 x 9 + 6 would make it 25.05).
    // A cyclecar (type weight 0.1, a 150 kg chassis: 486 kg) is light for 14 and 15 hp (34 and 32
    // kg per hp) and its roots' speed passes the ceiling, which then decides: at 14 hp the small
    // engine's rule 0.58 x 9 + 14 x 0.4 + 58.263 = 69.083 (the larger one's 0.58 x 18 + 6 would
    // give 74.703); at 15 hp 0.58 x 18 + 6 + 62.425 = 78.865 (the small rule 73.645). The roots'
    // speeds are 77.446 and 79.463, the ceilings' drag terms (34 - 15) / 15 - 0.5 and (32 - 15) / 15 - 0.5.
    // A body without drag (h = 0) divides by h + 1 = 1 and takes 1 in the powers: e = 44,742, g =
    // (165.25^3 / 27 + e^2 / 4)^0.5 = 22,374.7, so 3.286 x ((e - g)^0.3333 + (e + g)^0.3333) =
    // 226.04; the ceiling, with no drag to divide by, is never met, so it gains 0.58 x 9 + 6: 237.26.
    // Without drag and at 753 hp (e = 561,512) on 126,097 kg the fast powers give g = e exactly, so
    // the first root's term |e - g| x r1 / (e - g) is 0 / 0, taken as 0 (the code's choice): 3.286 x
    // (2e)^0.3333 = 3.286 x 103.895 = 341.40, and at 167 kg per hp with no ceiling it gains (0.5 x
    // 0.2 + 0.5) x 10 + 1 = 7: 348.40 (the fast log is good to about 1e-4, hence the wider margin).
    struct Speed {
        float typeWeight;
        int chassisKg, hp, weight;
        double top;
        float cd = 0.4f;
        double margin = 0.01;
    } speeds[] = {{0.5f, 500, 1, 1123, 20.832},
                  {0.1f, 150, 14, 486, 69.083},
                  {0.1f, 150, 15, 486, 78.865},
                  {0.5f, 500, 60, 1123, 237.26, 0},
                  {0.5f, 125474, 753, 126097, 348.40, 0, 0.05}};
    for (const Speed& r : speeds) {
        SCOPED_TRACE(std::to_string(r.hp) + " hp, drag " + std::to_string(r.cd));
        VehicleBench v = b;
        v.type.Weight = r.typeWeight, v.ch.ChassisWeightKG = r.chassisKg, v.en.hp = r.hp;
        v.body.cd = r.cd;
        const VehicleFigures g = v.run(c);
        ASSERT_EQ(g.weight, r.weight);
        EXPECT_NEAR(g.topSpeed, r.top, r.margin);
    }

    // No torque: nothing is made.
    VehicleBench none = b;
    none.en.torque = 0;
    EXPECT_FALSE(none.run(c).made);
}

// The bench vehicle's economy, acceleration and the ratings that the overall hides, each from
// its rule: p = Am x 0.7 x Cd x 21253.933 x 0.00134102209 + wt x 2.205 x 4.076055 x 0.00134102209,
// q likewise with 2571.353 and 2.015955, t1 = torque x 1.05 / wt x (lo + 0.01) x 0.5 x hp x 1.05 /
// q; mpg = (torque / ((1 - lo + 3) p) + t1) x fuelmilage + 1 + (fuel rating x 0.019 + tF x 0.7 +
// (1 - tP) x 0.2 + gears x 3 x 0.167), kept within 0.4 and 1.5 times the engine's economy, and
// x 1.05 at difficulty 2. The design cost from the squared sliders and the parts' costs.
TEST(RivalVehicleFigures, EconomyAccelerationAndRatingsFollowTheirRules) {
    const VehicleBench b;
    const DesignContext c = context1950(20);
    const VehicleFigures f = b.run(c);
    ASSERT_TRUE(f.made);
    const float wt = static_cast<float>(f.weight), A = 60 * 0.4f * (70 * 0.4f) / 26, Am = A * 0.092903f, Cd = 0.4f;
    const float pp = Am * 0.7f * Cd * 21253.933f * 0.00134102209f + wt * 2.205f * 4.076055f * 0.00134102209f;
    auto economy = [&](float torque, float fuelmilage, int difficulty) {
        const double qq =
            A * 0.092903 * 0.7 * Cd * 2571.353 * 0.0013410220853984356 + wt * 2.015955 * 0.0013410220853984356;
        const float t1 = static_cast<float>(torque * 1.05 / wt * ((0.5f + 0.01) * 0.5) * (60 * 1.05 / qq));
        float mpg = (torque / ((1 - 0.5f + 3) * pp) + t1) * fuelmilage + 1 +
                    (50 * 0.01f * 1.9f + 0.5f * 0.7f + (1 - 0.5f) * 0.2f + 4 * 3 * 0.167f);
        mpg = std::max(0.4f * fuelmilage, std::min(1.5f * fuelmilage, mpg));
        return difficulty == 2 ? mpg * 1.05f : mpg;
    };
    const float mpg = economy(100, 20, 1);
    ASSERT_GT(mpg, 0.4f * 20);
    ASSERT_LT(mpg, 1.5f * 20);
    EXPECT_FLOAT_EQ(f.mpg, mpg);
    // An engine of economy 5 gives about 10.3 and stops at the ceiling of 1.5 x 5; a torque of 1
    // falls to the floor 0.4 x 20.
    VehicleBench frugal = b, feeble = b;
    frugal.en.fuelmilage = 5;
    feeble.en.torque = 1;
    EXPECT_FLOAT_EQ(frugal.run(c).mpg, 7.5f);
    EXPECT_FLOAT_EQ(feeble.run(c).mpg, 8.0f);
    DesignContext hard = c;
    hard.difficulty = 2;
    EXPECT_FLOAT_EQ(b.run(hard).mpg, economy(100, 20, 2));

    // Design cost: the eight squared sliders once and the six test sliders twice, 8 x 0.25 + 12 x
    // 0.25 = 5, then the parts at 400 G each; k x 4.5 x d + d div 5.
    const float G = F(0.042565107f, 51);
    const std::int64_t cx = std::int64_t(std::pow(21 * 0.5f * 0.0476f, 4.0f) * F(0.05648899f, 51) * 450);
    const std::int64_t d = std::int64_t((0.25f * 8 + 2 * 0.25f * 6) * (F(0.0702827f, 51) * 20000) +
                                        2000 * 400 * G + 1000 * 400 * G + 500 * 400 * G + G * 400 * cx);
    EXPECT_EQ(f.designCost, std::int64_t(static_cast<double>(0.15f) * 4.5 * d + d / 5));  // k = 0.15 as float

    // Acceleration: t60 = lb x 719.44114176 / e x 0.35 + Cd x 6 + sqrt(lb) x 719.44114176 / tq x 0.4 x m,
    // t100 the same with 771.60617284, lb = wt x 2.2046, e = hp x 745.6999,
    // tq = sqrt(torque x 1.3558179) x sqrt(e), m = (1.1 - 0.5) x 0.2 + (0.5 + 1.5 - 0.4).
    const float lb = wt * 2.2046f, e = 60 * 745.6999f;
    const float tq = fastPow(100 * 1.3558179f, 0.5f) * fastPow(e, 0.5f);
    const float m = (1.1f - 50 * 0.01f) * 0.2f + (0.5f + 1.5f - 4 / 10.0f);
    ASSERT_GT(f.t60, 0);
    EXPECT_FLOAT_EQ(f.t60, lb * 719.44114176f / e * 0.35f + Cd * 6 + fastPow(lb, 0.5f) * 719.44114176f / tq * 0.4f * m);
    EXPECT_FLOAT_EQ(f.t100,
                    lb * 771.60617284f / e * 0.35f + Cd * 6 + fastPow(lb, 0.5f) * 771.60617284f / tq * 0.4f * m);
    // A slippery, very strong vehicle would beat half a second: both times are 0.5.
    VehicleBench rocket = b;
    rocket.body.cd = 0.01f;
    rocket.en.hp = 20000, rocket.en.torque = 20000;
    rocket.gb.MaxTorqueInput = 20000;
    const VehicleFigures r = rocket.run(c);
    EXPECT_EQ(std::vector<float>({r.t60, r.t100}), std::vector<float>({0.5f, 0.5f}));
    // So are they for a vehicle with no power (e = 0), where there is nothing to divide by. Its
    // roots' speed is nothing, so a top ratio of 12 carries it past 62 mph on the gain alone: kk
    // x 9 = (12 + 0.08) x 9 = 108.72 km/h at least.
    VehicleBench powerless = b;
    powerless.en.hp = 0, powerless.gb.HiRatio = 12;
    const VehicleFigures p = powerless.run(c);
    ASSERT_GE(p.topSpeed, 108.72f);
    EXPECT_EQ(std::vector<float>({p.t60, p.t100}), std::vector<float>({0.5f, 0.5f}));
    // Either side of half a second, with hp and torque x: t60 = 0.06 + about 1610.6 / x, 0.50126 at
    // 3650 (kept) and 0.49885 at 3670 (both times 0.5).
    for (const auto& [x, floored] : {std::pair<int, bool>{3650, false}, {3670, true}}) {
        SCOPED_TRACE(x);
        VehicleBench near = rocket;
        near.en.hp = near.en.torque = x;
        const VehicleFigures n = near.run(c);
        const float ex = x * 745.6999f, tx = fastPow(x * 1.3558179f, 0.5f) * fastPow(ex, 0.5f);
        const float t60 =
            lb * 719.44114176f / ex * 0.35f + 0.01f * 6 + fastPow(lb, 0.5f) * 719.44114176f / tx * 0.4f * m;
        const float t100 =
            lb * 771.60617284f / ex * 0.35f + 0.01f * 6 + fastPow(lb, 0.5f) * 771.60617284f / tx * 0.4f * m;
        ASSERT_EQ(t60 < 0.5f, floored) << t60;
        EXPECT_FLOAT_EQ(n.t60, floored ? 0.5f : t60);
        EXPECT_FLOAT_EQ(n.t100, floored ? 0.5f : t100);
    }

    // Quality and dependability, the gearbox strong enough: every slider 0.5, part ratings 50,
    // body skill 20: quality 32.5 + 7.5 + 4 + 3 = 47, dependability 22.5 + 27.5 + 3 = 53.
    const int quality = std::min(100, int(0.5f * 5 + 0.5f * 10 + 0.5f * 5 + 0.5f * 5 + 0.5f * 15 + 0.5f * 10 +
                                          0.5f * 10 + 0.5f * 5 + 50 * 0.01f * 5 + 50 * 0.01f * 5 + 50 * 0.01f * 5 +
                                          20 * 0.01f * 20 + 3));
    const int dependability =
        std::min(100, int(0.5f * 5 + 0.5f * 20 + 0.5f * 15 + 0.5f * 5 + 50 * 0.01f * 15 + 50 * 0.01f * 5 +
                          50 * 0.01f * 10 + 50 * 0.01f * 20 + 50 * 0.01f * 5 + 3));
    EXPECT_EQ(f.quality, quality);
    EXPECT_EQ(f.dependability, dependability);
    // A chassis of dependability 86 and strength 70: quality 32.5 + 2.5 + 4.3 + 2.5 + 4 + 3 = 48.8,
    // dependability 22.5 + 12.9 + 3.5 + 5 + 10 + 2.5 + 3 = 59.4.
    VehicleBench sturdy = b;
    sturdy.cs.dependability = 86, sturdy.cs.strength = 70;
    const VehicleFigures st = sturdy.run(c);
    EXPECT_EQ(std::vector<int>({st.quality, st.dependability}), std::vector<int>({48, 59}));
    // A body skill of 2000 lifts the overall past 100: it stays at 100.
    VehicleBench gifted = b;
    gifted.sk.body = 2000;
    EXPECT_EQ(gifted.run(c).overall, 100);
}

// The ratings the overall hides and the braking, on the bench (weight 1123 kg, cargo 873, towing 524):
// cargo 5 + int(873 / 3200 x 85) + 2.5 + 1 = 31; luxury 25 from the sliders + 7.5 + 4 + 5 + 31 / 100
// x 5 + 2.5 + 20 / 100 x 7 + 3 = 49.95; lateral grip 0.25 + ((42475268 - 756000) x 0.5 / 42475268 +
// 0.4) + 177 / 1300 x 0.2 = 1.168332; drivability 32.5 + lg / 1.4 x 41 = 66.72.
// Performance counts pf = hp / (1123 x 2.205 / 2000) x 0.003 - 0.024 held within 0.01 and 1, the
// top speed, and the braking and 0-100 time only from 62 mph (99.7793 km/h) on; below it braking
// counts as 10000 and the time as 60. Power counts a towing term int(towing / 25000 x 20) that
// reaches 1 at a towing of 1250: torque 253 tows 1249, 254 tows 1254.
TEST(RivalVehicleFigures, TheRatingsTheOverallHidesCountEachOfTheirTerms) {
    const VehicleBench b;
    const DesignContext c = context1950(20);
    const VehicleFigures f = b.run(c);
    ASSERT_TRUE(f.made);
    ASSERT_EQ(f.weight, 1123);
    ASSERT_EQ(f.cargo, 873);
    EXPECT_EQ(f.cargoRating, 31);
    EXPECT_EQ(f.luxury, 49);
    const double lg = 0.25 + ((42475268 - 756000) * 0.5 / 42475268 + 0.4) + 177 / 1300.0 * 0.2;
    EXPECT_NEAR(f.lateralG, lg, 1e-5);
    EXPECT_EQ(f.drivability, int(32.5 + lg / 1.4 * 41));  // 66
    EXPECT_EQ(f.towing, 524);
    EXPECT_EQ(f.power, int(100 / 600.0 * 70 + 0 + 5 + 3));  // 19
    // Braking: (F(-0.014529586) x 100 x (1.01 - 0.5) + 130.16667 + (1 - 0.4) x 11.23 + 15 + 15 + 25 +
    // (50 - 25)) x F(-0.007252097).
    EXPECT_EQ(f.braking, int((F(-0.014529586f, 51) * 100 * 0.51f + 130.16667f + 0.6f * 11.23f + 15 + 15 + 25 + 25) *
                             F(-0.007252097f, 51)));

    // Without power (hp 0, so e = 0) the roots' speed is 0 and the gain kk x 9 + 6 decides the top
    // speed: (HiRatio + 0.08) x 9 + 6. A top ratio of 10.3399258 makes it 99.7793274 km/h, exactly
    // 62.0 mph in single precision, which already counts as fast: times 0.5 (no power to divide
    // by), braking that of the bench's 1,123 kg, 191, and performance 5 + 0.01 x 45 + 7.5 +
    // 1.1683315 x 5 + 99.7793274 / 321 x 5 + 2.5 + 50 / 191 x 5 + 59.5 / 60 x 10 + 3 = 37.07 (as
    // slow it would be 25.87). A chassis of -623 kg cancels the other weights (wt = 0): the power
    // per weight is then hp / 0.0005 = 0, pf 0.01, the grip gains the whole 0.2 (1.3411007) and at
    // the gain's 11.22 km/h performance is 5 + 0.45 + 7.5 + 6.7055 + 0.1748 + 2.5 + 0.025 + 0 + 3
    // = 25.36 (with pf 1, 69.9).
    struct Row {
        int hp;
        double pf;
        bool fast;  // at 62 mph or more
        float hiRatio = 0.5f;
        int chassisKg = 500, weight = 1123;
    } rows[] = {
        {14, 0.01, false},      // 0.009923 is raised to the floor
        {15, 0.012346, false},  // just above it
        {35, 0.060807, false},  // 99.23 km/h: below 62 mph
        {36, 0.063230, true},   // just above
        {60, 0.121383, true},   // the bench
        {422, 0.998528, true},  // just below the ceiling
        {423, 1.0, true},       // 1.000953 is held at 1
        {600, 1.0, true},       // and 1.429832
        {0, 0.01, true, 10.3399258f},
        {0, 0.01, false, 0.5f, -623, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.hp) + " hp, top ratio " + std::to_string(r.hiRatio) + ", " +
                     std::to_string(r.weight) + " kg");
        VehicleBench v = b;
        v.en.hp = r.hp, v.gb.HiRatio = r.hiRatio, v.ch.ChassisWeightKG = r.chassisKg;
        const VehicleFigures g = v.run(c);
        ASSERT_TRUE(g.made);
        ASSERT_EQ(g.weight, r.weight);
        const double grip = 0.25 + ((42475268 - 756000) * 0.5 / 42475268 + 0.4) + (1300 - r.weight) / 1300.0 * 0.2;
        EXPECT_NEAR(g.lateralG, grip, 1e-5);
        if (r.fast) {
            EXPECT_GE(g.topSpeed, 99.7793f);
            EXPECT_GT(g.t100, 0);
            EXPECT_GT(g.braking, 0);
        } else {
            EXPECT_LT(g.topSpeed, 99.7793f);
            EXPECT_EQ(std::vector<float>({g.t60, g.t100, float(g.braking)}), std::vector<float>({-1, -1, -1}));
        }
        const double bk = r.fast ? g.braking : 10000, t100 = r.fast ? std::min(60.0f, g.t100) : 60;
        EXPECT_EQ(g.performance, int(5 + r.pf * 45 + 7.5 + grip * 5 + g.topSpeed / 321.0 * 5 + 2.5 + 50 / bk * 5 +
                                     (60 - t100) / 60 * 10 + 3));
    }
    // Power: torque / 600 x 70 + the towing term + the gearbox's power rating x 0.1 + 3, held within
    // 0 and 100. A gearbox read from a save may carry a rating below 0: torque 1 on ratios of 1 and a
    // chassis of dependability 0 tows 0, and 0.117 + 0 - 4 + 3 = -0.88 truncates to 0, which stays.
    const struct {
        int torque;
        float ratios, dependability;
        int powerRating, towing, power;
    } powers[] = {{253, 0.5f, 50, 50, 1249, 37}, {254, 0.5f, 50, 50, 1254, 38}, {1, 1, 0, -40, 0, 0}};
    for (const auto& r : powers) {
        SCOPED_TRACE(r.torque);
        VehicleBench v = b;
        v.en.torque = r.torque;
        v.gb.LoRatio = v.gb.HiRatio = r.ratios;
        v.cs.staticDependability = r.dependability;
        v.gb.PowerRating = r.powerRating;
        const VehicleFigures g = v.run(c);
        EXPECT_EQ(g.towing, r.towing);
        EXPECT_EQ(g.power, r.power);
    }
}

// The car-type fit, the image value and the hardest difficulty on the bench (ratings: performance
// 38, drivability 66, safety 42, fuel int(27.49 x 2) = 54, power 19, cargo 31, luxury 49, quality
// 47, dependability 53, overall 569 / 13 = 43). The fit is int(int(3 x the weighted sum) / int(the
// weights' sum x 300) x 100): int(3 x 0.5 x 352) / 1200 x 100 = 44; the image (general x 2 + quality
// + work + racing x 0.5) / 4.5 x fit / 75, here 50 x 44 / 75 = 29.333. At difficulty 2 the economy
// x 1.05 gives fuel 57, the cargo int(873 x 1.05) = 916 a cargo rating of 32 and so luxury 50; the fit
// is taken before the raise (535 / 1200 x 100 = 44) and the overall 574 / 13 = 44; then every rating
// but fuel and cargo becomes int(x x 1.08 + 4) and the image x 1.1 + 5 = 37.267. A type that weighs
// drivability alone fits as int(99 / 150 x 100) = 66: an image of 100 x 66 / 75 = 88, and 101.8 held
// at 100 on the hardest difficulty.
TEST(RivalVehicleFigures, TheFitImageAndHardestDifficultyFollowTheirRules) {
    struct Row {
        int difficulty;
        bool drivabilityOnly;
        float imageRating;
        std::vector<int> ratings;  // performance to overall as below, then the fit
        float image;
    } rows[] = {
        {1, false, 50, {38, 66, 42, 54, 19, 31, 49, 47, 53, 43, 44}, 29.333333f},
        {2, false, 50, {45, 75, 49, 57, 24, 32, 58, 54, 61, 51, 44}, 37.266666f},
        {1, true, 100, {38, 66, 42, 54, 19, 31, 49, 47, 53, 43, 66}, 88},
        {2, true, 100, {45, 75, 49, 57, 24, 32, 58, 54, 61, 51, 66}, 100},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.difficulty) + (r.drivabilityOnly ? " drivability" : " even"));
        VehicleBench b;
        if (r.drivabilityOnly) {
            b.type.Rating_Performance = b.type.Rating_Luxury = b.type.Rating_Safety = b.type.Rating_Fuel = 0;
            b.type.Rating_Power = b.type.Rating_Cargo = b.type.Rating_Dependability = 0;
        }
        for (float& x : b.image) x = r.imageRating;
        DesignContext c = context1950(20);
        c.difficulty = r.difficulty;
        const VehicleFigures f = b.run(c);
        ASSERT_TRUE(f.made);
        EXPECT_EQ(std::vector<int>({f.performance, f.drivability, f.safety, f.fuel, f.power, f.cargoRating, f.luxury,
                                    f.quality, f.dependability, f.overall, f.carTypeRating}),
                  r.ratings);
        EXPECT_NEAR(f.image, r.image, 1e-4);
    }
}

// Whole figures of three bench vehicles at edges the bench itself does not reach (every other
// input as on the bench, so requirements, design cost, cargo and area stay 51, 42, 6,889,869,
// 873 and 25.846).
// - 28 hp on a 490 kg chassis: 1,113 kg, 1113 div 28 = 39 kg per hp, so the heavy ceiling's
//   drag term k1 = 1.5 - 1 / 1.8 = 0.9444 (the light rule would give 24 / 15 - 0.5 = 1.1). The
//   ceiling vm = (28 x 745.7 / (0.4 x 1.25 x 2.40118))^(1/3) x (3.6 - 0.9444) = 25.906 x 2.6556 =
//   68.798; the roots' speed 95.40 passes it, so the heavy rule (0.5 x 0.2 + 0.5) x 10 + vm + 1
//   gives 75.798 (71.77 with k1 1.1). Below 62 mph: no times, braking -1, and performance
//   5 + 0.044455 x 45 + 7.5 + 1.16987 x 5 + 75.798 / 321 x 5 + 2.5 + 50 / 10000 x 5 + 0 + 3 = 27.06.
// - A torque of 5: economy at its floor 0.4 x 20 = 8 (fuel 16), towing (0.625 + 0.25) x 5 x 14 /
//   2.583 + 50 = 73, power 0.58 + 0 + 5 + 3 = 8; fast (136.68 km/h), but the 0-100 time is
//   65.306 s, counted as 60: performance 5 + 0.121383 x 45 + 7.5 + 5.84166 + 136.68 / 321 x 5 +
//   2.5 + 50 / 191 x 5 + 0 + 3 = 32.74 (the uncapped time would take 0.88 off: 31). Overall
//   514 / 13 = 39, fit int(1.5 x 297) / 1200 x 100 = 37, image 50 x 37 / 75 = 24.667.
// - A body skill of 300: quality 32.5 + 7.5 + 300 x 0.01 x 20 + 3 = 103, held at 100; the unit
//   cost takes 3 x (c1 div 10) = 117 off in place of 7.8 (3,985); overall 902 / 13 = 69.
TEST(RivalVehicleFigures, WholeFiguresAtTheHeavyCeilingASlowPullAndAQualityPastOneHundred) {
    struct Row {
        const char* what;
        int hp, torque, chassisKg;
        float bodySkill;
        // weight, braking, towing, performance, drivability, safety, fuel, power, cargo rating,
        // luxury, quality, dependability, overall, fit, engineers
        std::vector<int> figures;
        std::uint64_t unitCost;
        float mpg, topSpeed, t60, t100, lateralG, image;
    } rows[] = {
        {"39 kg per hp", 28, 100, 490, 20, {1113, -1, 524, 27, 66, 41, 49, 19, 31, 49, 47, 53, 42, 41, 497}, 4094,
         24.59986f, 75.79808f, -1, -1, 1.16987f, 27.333333f},
        {"a torque of 5", 60, 5, 500, 20, {1123, 191, 73, 32, 66, 42, 16, 8, 31, 49, 47, 53, 39, 37, 497}, 4094, 8,
         136.67964f, 61.054f, 65.3069f, 1.168331f, 24.666667f},
        {"a body skill of 300", 60, 100, 500, 300, {1123, 191, 524, 38, 66, 42, 54, 19, 31, 49, 100, 53, 69, 44, 497},
         3985, 27.490635f, 136.67964f, 26.3331f, 28.0685f, 1.168331f, 29.333333f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        VehicleBench b;
        b.en.hp = r.hp, b.en.torque = r.torque, b.ch.ChassisWeightKG = r.chassisKg, b.sk.body = r.bodySkill;
        const VehicleFigures f = b.run(context1950(20));
        ASSERT_TRUE(f.made);
        EXPECT_EQ(std::vector<int>({f.designReq, f.manuReq}), std::vector<int>({51, 42}));
        EXPECT_EQ(std::vector<std::int64_t>({f.designCost, f.cargo}), std::vector<std::int64_t>({6889869, 873}));
        EXPECT_EQ(std::vector<int>({f.weight, f.braking, f.towing, f.performance, f.drivability, f.safety, f.fuel,
                                    f.power, f.cargoRating, f.luxury, f.quality, f.dependability, f.overall,
                                    f.carTypeRating, f.maxEngineers}),
                  r.figures);
        EXPECT_EQ(f.unitCost, r.unitCost);
        EXPECT_NEAR(f.area, 25.846154f, 1e-4);
        EXPECT_NEAR(f.mpg, r.mpg, 1e-3);
        EXPECT_NEAR(f.topSpeed, r.topSpeed, 1e-3);
        EXPECT_NEAR(f.t60, r.t60, 1e-3);
        EXPECT_NEAR(f.t100, r.t100, 1e-3);
        EXPECT_NEAR(f.lateralG, r.lateralG, 1e-5);
        EXPECT_NEAR(f.image, r.image, 1e-4);
    }
}

// A race car takes the company's first chassis of performance above 10 built after the year
// less 6, the first engine of more than 2 x 1950 - 3700 = 200 hp, shorter and narrower than the
// bay, built after the year less 7 and under the series' cc limit (any without a limit), and the
// first gearbox of 4 gears or more built after the year less 6 that takes more than the
// engine's torque 280, else the first such gearbox at all. Each bound is tried on its two sides; an
// engine refused means a new race engine, which in 1950 is too weak, or another engine.
TEST_F(RivalDesignGoal, ARaceCarTakesTheFirstComponentsWithinTheirBounds) {
    open(1950);
    const std::string r = std::to_string(rival);
    struct Row {
        const char* what;
        int chassisPerformance = 50, chassisYear = 1950;
        int hp = 250, length = 40, width = 30, engineYear = 1950, cc = 3000, ccLimit = 0;
        int firstTorque = 280;                               // the first gearbox in the list (far the best score)
        int gears = 4, gearboxYear = 1950, maxTorque = 300;  // the second
        int firstGears = 4;
        int chassis = 9001, engine = 9001, gearbox = 9002;   // what the car is built from (0: no car)
        const char* carType = "-1";                          // the series' vehicle type, "-1" for any
    };
    auto row = [](const char* what) {
        Row x;
        x.what = what;
        return x;
    };
    std::vector<Row> rows;
    rows.push_back(row("all within"));
    Row x = row("performance 10");
    x.chassisPerformance = 10, x.chassis = 0, rows.push_back(x);
    x = row("performance 11"), x.chassisPerformance = 11, rows.push_back(x);
    x = row("chassis of 1944"), x.chassisYear = 1944, x.chassis = 0, rows.push_back(x);
    x = row("chassis of 1945"), x.chassisYear = 1945, rows.push_back(x);
    x = row("200 hp"), x.hp = 200, x.engine = 0, rows.push_back(x);
    x = row("201 hp"), x.hp = 201, rows.push_back(x);
    x = row("length of the bay"), x.length = 60, x.engine = 0, rows.push_back(x);
    x = row("length 59"), x.length = 59, rows.push_back(x);
    x = row("width of the bay"), x.width = 50, x.engine = 0, rows.push_back(x);
    x = row("width 49"), x.width = 49, rows.push_back(x);
    x = row("engine of 1943"), x.engineYear = 1943, x.engine = 0, rows.push_back(x);
    x = row("engine of 1944"), x.engineYear = 1944, rows.push_back(x);
    x = row("cc at the limit"), x.cc = 2000, x.ccLimit = 2000, x.engine = 0, rows.push_back(x);
    x = row("cc under the limit"), x.cc = 1999, x.ccLimit = 2000, rows.push_back(x);
    x = row("limit 1"), x.ccLimit = 1, x.engine = 0, rows.push_back(x);
    x = row("three gears"), x.gears = 3, x.gearbox = 9001, rows.push_back(x);
    x = row("gearbox of 1944"), x.gearboxYear = 1944, x.gearbox = 9001, rows.push_back(x);
    x = row("gearbox of 1945"), x.gearboxYear = 1945, rows.push_back(x);
    x = row("first takes 281"), x.firstTorque = 281, x.gearbox = 9001, rows.push_back(x);
    x = row("a type the year does not have"), x.carType = "No such type", x.chassis = 0, rows.push_back(x);
    x = row("no gearbox of four gears"), x.firstGears = 3, x.gears = 3, x.chassis = 0, rows.push_back(x);
    for (const Row& w : rows) {
        SCOPED_TRACE(w.what);
        for (const char* t : {"ChassisInfo", "EngineInfo", "GearboxInfo"})
            column(std::string("DELETE FROM ") + t + " WHERE Company_ID = " + r);
        column(
            "INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, Finished_Turns, Status, Overall, YearBuilt, "
            "Overall_Performance, Overall_Strength, Overall_Comfort, Overall_Dependabilty, ChassisMaxEngineLength, "
            "ChassisMaxEngineWidth, Unit_Manu_Cost, ChassisLengthCM, ChassisWidthCM, ChassisWeightKG, Req_Manu) "
            "VALUES (9001, " +
            r + ", 'Race frame', 0, 1, 50, " + std::to_string(w.chassisYear) + ", " +
            std::to_string(w.chassisPerformance) + ", 50, 50, 50, 60, 50, 900, 400, 170, 400, 30)");
        column(
            "INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, finDate, Status, overallRating, yearbuilt, hp, "
            "length, width, size_cc, torque, rpm, weight, fuelmilage, unitcost, enginePower, engineFuelEco, "
            "engineReliability, Rating_Smooth, manureq) VALUES (9001, " +
            r + ", 'Race unit', 0, 1, 60, " + std::to_string(w.engineYear) + ", " + std::to_string(w.hp) + ", " +
            std::to_string(w.length) + ", " + std::to_string(w.width) + ", " + std::to_string(w.cc) +
            ", 280, 5000, 400, 12, 3000, 50, 50, 50, 50, 40)");
        for (const auto& [id, gears, year, torque] :
             {std::tuple<int, int, int, int>{9001, w.firstGears, 1950, w.firstTorque},
              {9002, w.gears, w.gearboxYear, w.maxTorque}})
            column(
                "INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Name, Finish_Turns, Status, OverallRating, Gears, "
                "YearBuilt, MaxTorqueInput, Manu_Cost, LoRatio, HiRatio, Weight, PowerRating, FuelRating, "
                "PerformanceRating, ReliabiltyRating, ComfortRating, Manu_Req) VALUES (" +
                std::to_string(id) + ", " + r + ", 'Race box', 0, 1, 60, " + std::to_string(gears) + ", " +
                std::to_string(year) + ", " + std::to_string(torque) + ", 600, 0.5, 0.5, 120, 50, 50, " +
                (id == 9001 ? "1000" : "50") + ", 50, 50, 35)");
        AIGoalRacing goal(*gd, rival);
        goal.currentYear = 1950, goal.yearIndex = 51;
        AIGoalRacing::Series series;
        series.CCLimit = w.ccLimit;
        series.CarType = w.carType;
        const std::int64_t car = goal.designRaceCar(series);
        if (w.chassis == 0) {
            EXPECT_EQ(car, 0);
            continue;
        }
        const std::string parts =
            car > 0 ? value("SELECT Chassis_ID || ' ' || Engine_ID || ' ' || Gearbox_ID FROM CarInfo WHERE Car_ID = " +
                            std::to_string(car))
                    : "";
        if (w.engine == 0) {
            EXPECT_EQ(parts.find(" 9001 "), std::string::npos) << parts;
            continue;
        }
        ASSERT_GT(car, 0);
        EXPECT_EQ(parts, "9001 9001 " + std::to_string(w.gearbox));
        // The type is weighted for racing: performance and power 1, luxury, fuel and dependability 0.01,
        // drivability, safety and cargo the type's own; the type rating sums the ratings by these weights
        // over 300 x their sum.
        const std::string at = " FROM CarInfo WHERE Car_ID = " + std::to_string(car);
        const std::string type = value("SELECT CarType" + at);
        auto weight = [&](const std::string& c) {
            return static_cast<float>(number("SELECT " + c + " FROM CarTypes WHERE CarType = '" + type + "'"));
        };
        auto rating = [&](const std::string& c) { return static_cast<int>(number("SELECT " + c + at)); };
        const float wD = weight("Rating_Drivability"), wS = weight("Rating_Safety"), wC = weight("Rating_Cargo");
        ASSERT_GT(weight("Rating_Performance"), 0.6f);
        const float sumW = 1 + wD + 0.01f + wS + 0.01f + 1 + wC + 0.01f;
        const int weighted = static_cast<int>(
            rating("Rating_Dependability") * 0.01f * 3 + rating("Rating_Cargo") * wC * 3 +
            rating("Rating_Drivability") * wD * 3 + rating("Rating_Fuel") * 0.01f * 3 +
            rating("Rating_Luxury") * 0.01f * 3 + rating("Rating_Performance") * 1.0f * 3 +
            rating("Rating_Power") * 1.0f * 3 + rating("Rating_Safety") * wS * 3);
        EXPECT_EQ(rating("CarTypeRating"),
                  static_cast<int>(weighted / static_cast<float>(std::max(1, static_cast<int>(300 * sumW))) * 100));
        // A goal that holds no behaviour values (all 0) draws every slider its weights scale at the
        // era's floor c = 8 x 0.125 x 0.25 = 0.25 of a race car's wealth index 8 after 1945; the design
        // sliders of them are 8/7 x 0.25 / 2 + 0.25 / 2. The materials add at most 0.01 x 0.5 x b, with
        // b = 8/7 x 0.5 + 0.5, the style is 0.45 to 0.5 x (8/7 + 1), and the demo test is 0 x the draw.
        auto slider = [&](const std::string& c) { return number("SELECT Scroll_" + c + at); };
        const float P = 8 / 7.0f, floorC = 8 * 0.125f * 0.25f, b = P * 0.5f + 0.5f;
        for (const char* c : {"InteriorStyle", "InteriorInno", "InteriorLux", "InteriorComf", "InteriorTech",
                              "InteriorSafe", "TestFuel", "TestComf", "TestUtil", "TestReli"})
            EXPECT_NEAR(slider(c), 0.25, 1e-6) << c;
        for (const char* c : {"DesignLux", "DesignSafety", "DesignCargo", "DesignDepend"})
            EXPECT_NEAR(slider(c), P * floorC / 2 + floorC / 2, 1e-6) << c;
        for (const char* c : {"MatMatQual", "MatMatInterQual", "MatPaintQual", "MatManuTech"}) {
            EXPECT_GE(slider(c), 0.25 - 1e-6) << c;
            EXPECT_LE(slider(c), 0.25 + 0.01 * 0.5 * b + 1e-6) << c;
        }
        EXPECT_GE(slider("DesignStyle"), 0.45 * (P + 1) - 1e-6);
        EXPECT_LE(slider("DesignStyle"), 0.5 * (P + 1) + 1e-6);
        EXPECT_EQ(slider("TestDemo"), 0);
        EXPECT_GE(slider("TestPerform"), 0.9 - 1e-6);
    }
}

// A new gearbox or engine is offered for sale when ExportDesigns >= u and a draw up to 9 gives more
// than 6, at trunc((u' x 0.1 + 1.4) x its unit cost) on the easiest difficulty. A run with
// ExportDesigns 0 stops after u, so the generator it leaves holds the draw up to 9 and u'. The seed
// of no sale is one where a draw up to 10 would have given 10 and a sale.
TEST_F(RivalDesignGoal, ANewGearboxOrEngineIsOfferedForSaleWhenADrawUpToNineGivesMoreThanSix) {
    open(1950, 0);
    const std::string r = std::to_string(rival);
    column("DELETE FROM FactoryInfo WHERE Company_ID = " + r);
    column("INSERT INTO FactoryInfo (Company_ID, MaxCarsInProduction, CarsInProduction) VALUES (" + r + ", 4, 1)");
    AIGoalDesignCar goal(*gd, rival);
    ASSERT_TRUE(goal.loadCompanyValues());
    goal.difficulty = 0;
    CarTypeRecord type;
    type.Rating_Power = type.Rating_Performance = type.Rating_Dependability = type.Rating_Fuel = 0.5f;
    type.Rating_Luxury = 0.5f, type.WealthIndex = 4;
    AIGearboxDesignInput in;
    goal.chooseGearboxInputs(in, type);
    ASSERT_FALSE(in.GearboxType.empty());
    const struct {
        const char* what;
        bool engine;
        const char *table, *id, *cost;
    } kinds[] = {{"gearbox", false, "GearboxInfo", "Gearbox_ID", "Manu_Cost"},
                 {"engine", true, "EngineInfo", "Engine_ID", "unitcost"}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.what);
        const std::string before = value(std::string("SELECT IFNULL(MAX(") + kind.id + "), 0) FROM " + kind.table);
        auto design = [&](std::uint32_t seed, float exportDesigns) -> std::int64_t {
            column(std::string("DELETE FROM ") + kind.table + " WHERE " + kind.id + " > " + before);
            gd->random().seed(seed);
            goal.ExportDesigns = exportDesigns;
            if (kind.engine) {
                EngineRecord out;
                goal.designEngine(type, out, 1000, 1000);
                return out.Engine_ID;
            }
            GearboxRecord out;
            goal.designGearbox(type, out);
            return out.Gearbox_ID;
        };
        // The same design whatever the seed: the gearbox chosen above, an engine whose draw makes one.
        goal.copied = true, goal.copiedGearbox = in;
        for (std::uint32_t s = 1; kind.engine && s < 50; ++s) {
            goal.copied = false;
            gd->random().seed(s);
            goal.chooseEngineInputs(goal.copiedEngine, type);
            goal.copied = true;
            if (design(1, 0) > 0) break;
        }
        for (const bool sold : {true, false}) {
            SCOPED_TRACE(sold ? "offered" : "kept");
            std::uint32_t seed = 0;
            RandomGenerator after;
            for (;;) {
                ASSERT_GT(design(++seed, 0), 0);
                after = gd->random();
                RandomGenerator wide = gd->random();
                if ((after.nextIntUpTo(9) > 6) == sold && (sold || wide.nextIntUpTo(10) > 6)) break;
            }
            const std::int64_t id = design(seed, 1);
            ASSERT_GT(id, 0);
            const std::string of = std::string(" FROM ") + kind.table + " WHERE " + kind.id + " = " + std::to_string(id);
            const double u = (after.nextInt() + 0.5) * (1.0 / 4294967296.0);
            const auto cost = static_cast<double>(std::stoll(value(std::string("SELECT ") + kind.cost + of)));
            const std::string price = sold ? std::to_string(static_cast<std::int64_t>((u * 0.1 + 1.4) * cost)) : "-1";
            EXPECT_EQ(value("SELECT RebadgeSellPrice" + of), price) << seed;
            // The same design on the same draws at difficulty 1 asks that price x 1.3, at 2 x 1.4, truncated.
            for (const auto& [level, factor] : {std::pair{1, 1.3}, {2, 1.4}}) {
                if (!sold) break;
                SCOPED_TRACE(level);
                goal.difficulty = level;
                const std::int64_t harder = design(seed, 1);
                goal.difficulty = 0;
                ASSERT_GT(harder, 0);
                EXPECT_EQ(value(std::string("SELECT ") + kind.cost + " || ':' || RebadgeSellPrice FROM " + kind.table +
                                " WHERE " + kind.id + " = " + std::to_string(harder)),
                          std::to_string(static_cast<std::int64_t>(cost)) + ":" +
                              std::to_string(static_cast<std::int64_t>(std::stoll(price) * factor)));
            }
        }
    }
}

// The hardest rivals add trims to a first model for as long as a draw up to 6 gives 0, however
// many repetitions found no parts before: here twenty-one repetitions draw 0, then 1 (a gearbox
// first, and none is stored), and the next draws 0 and 0 (the same parts), which makes a trim.
TEST_F(RivalDesignGoal, TrimsGoOnWhileTheDrawSaysSoHoweverManyRepetitionsFoundNoParts) {
    open(1950, 2);
    for (const char* t : {"EngineInfo", "GearboxInfo"}) column(std::string("DELETE FROM ") + t);
    AIGoalDesignCar goal(*gd, rival);
    ASSERT_TRUE(goal.loadCompanyValues());
    ASSERT_EQ(goal.difficulty, 2);
    goal.ExportDesigns = 0;  // never offered for sale, so a run that may sell draws as one that may not
    VehicleParts parts;
    CarTypeRecord& type = parts.type;
    ChassisRecord& ch = parts.ch;
    EngineRecord& en = parts.en;
    GearboxRecord& gb = parts.gb;

    RandomGenerator seeded;
    seeded.seed(88);
    const std::string start = seeded.stateText();
    ASSERT_EQ(start.substr(0, 2), "0:");
    // The words the model itself takes: a run that may not sell stops before the trims.
    ASSERT_TRUE(gd->random().setStateText(start));
    const std::int64_t alone = goal.designVehicle("Family", type, ch, en, gb, "Marque", false, false, "", -1);
    ASSERT_GT(alone, 0);
    const std::string afterAlone = gd->random().stateText();
    const int used = std::stoi(afterAlone.substr(0, afterAlone.find(':')));
    ASSERT_LE(used + 44, 624) << "the crafted words lie within the first block";
    column("DELETE FROM CarInfo WHERE Car_ID = " + std::to_string(alone));

    // A state word of 0 draws 0 for any bound; a word of 1 draws 1 up to 6 and 1 up to 3.
    std::string crafted = start;
    auto put = [&](int at, const char* word) { crafted.replace(2 + 8 * at, 8, word); };
    for (int i = 0; i < 21; ++i) put(used + 2 * i, "00000000"), put(used + 2 * i + 1, "00000001");
    put(used + 42, "00000000"), put(used + 43, "00000000");
    ASSERT_TRUE(gd->random().setStateText(crafted));
    const std::int64_t model = goal.designVehicle("Family", type, ch, en, gb, "Marque", true, false, "", -1);
    ASSERT_GT(model, 0);
    std::string m = std::to_string(model);
    EXPECT_NE(value("SELECT COUNT(*) FROM CarInfo WHERE ParentCarID = " + m + " AND Engine_ID = 1 AND Gearbox_ID = 1 "
                    "AND BaseName = (SELECT BaseName FROM CarInfo WHERE Car_ID = " + m + ") AND LENGTH(SubName) "
                    "BETWEEN 2 AND 7 AND SUBSTR(SubName, 1, 1) = ' '"),
              "0");

    // One repetition of choice 3 (a word of 3 draws 3 up to 3): a new engine, then a gearbox for
    // it. A trim is made only when both picks find a part; otherwise the next draw (a word of 1)
    // ends the trims. The choice's bound of 3 is held by a word it reads as 1. The rival's engine 2
    // fits the bay and the type, its gearbox 2 that engine.
    const std::string r = std::to_string(rival);
    const struct {
        const char* what;
        bool engine, gearbox;
        const char* firstTrim;  // engine / gearbox of the model's first trim, empty for none
        const char* choiceWord = "00000003";
        const char* stopWord = "00000001";
        bool refused = false;  // the vehicle table refuses every trim
    } rows[] = {
        {"an engine and a gearbox to choose", true, true, "2/2"},
        {"an engine but no gearbox", true, false, ""},
        {"a gearbox but no engine", false, true, ""},
        // A word of 5 draws 1 up to 3 (a gearbox, the engine twice, a gearbox: the rival's 2 and 2),
        // and 4 ends the trims; a choice up to 4 would pass the 5 over and take the 4 (no new parts).
        {"choice 1 drawn from a word above the bound of 3", true, true, "2/2", "00000005", "00000004"},
        // Choice 0 (the same parts) makes a trim the table refuses: no trim, and none is put on sale.
        {"a trim the vehicle table refuses", false, false, "", "00000000", "00000001", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Without the last model and its trims, so that the model takes the same names and draws.
        column("DELETE FROM CarInfo WHERE Car_ID = " + m + " OR ParentCarID = " + m);
        for (const char* t : {"EngineInfo", "GearboxInfo"}) column(std::string("DELETE FROM ") + t);
        if (row.engine)
            column("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, hp, torque, rpm, weight, length, width, fuelmilage, "
                   "manureq, enginePower, engineFuelEco, engineReliability, Rating_Smooth, overallRating, finDate, unitcost, "
                   "yearbuilt, Status) VALUES (2, " + r + ", 'E', 120, 200, 4000, 400, 30, 20, 20, 40, 50, 50, 50, 50, 60, "
                   "0, 1000, 1950, 1)");
        if (row.gearbox)
            column("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Name, Gears, LoRatio, HiRatio, Weight, Manu_Req, "
                   "Manu_Cost, MaxTorqueInput, PerformanceRating, PowerRating, ReliabiltyRating, ComfortRating, "
                   "OverallRating, Finish_Turns, YearBuilt, Status) VALUES (2, " + r + ", 'G', 4, 0.5, 0.5, 120, 35, 600, "
                   "300, 50, 50, 50, 50, 60, 0, 1950, 1)");
        std::string words = start;
        auto set = [&](int at, const char* word) { words.replace(2 + 8 * at, 8, word); };
        set(used, "00000000"), set(used + 1, row.choiceWord), set(used + 2, row.stopWord);
        ASSERT_TRUE(gd->random().setStateText(words));
        if (row.refused)
            gd->exec("CREATE TRIGGER NoTrim BEFORE INSERT ON CarInfo WHEN NEW.ParentCarID > 0 BEGIN "
                     "SELECT RAISE(ABORT, 'full'); END");
        const std::int64_t next = goal.designVehicle("Family", type, ch, en, gb, "Marque", true, false, "", -1);
        if (row.refused) gd->exec("DROP TRIGGER NoTrim");
        ASSERT_GT(next, 0);
        m = std::to_string(next);
        EXPECT_EQ(value("SELECT COUNT(*) FROM CarDistro WHERE Car_ID <= 0"), "0");
        EXPECT_EQ(value("SELECT IFNULL((SELECT Engine_ID || '/' || Gearbox_ID FROM CarInfo WHERE ParentCarID = " + m +
                        " ORDER BY Car_ID LIMIT 1), '')"),
                  row.firstTrim);
    }
}

// A run whose chassis cannot be made (no frame to choose, nothing to take or buy) logs so and
// designs nothing further; one whose engine cannot be made (no layout) ends after the chassis
// without a log line and without a gearbox or vehicle.
TEST_F(RivalDesignGoal, ARunEndsAtTheFirstComponentThatCannotBeMade) {
    const struct {
        const char* what;
        const char* table;  // emptied, besides every company's designs
        const char* chassisEngineGearboxVehicle;
        bool chassisLogged;
    } rows[] = {
        {"no frame", "ChassisFrameComponents", "0/0/0/0", true},
        {"no engine layout", "LayoutComponents", "1/0/0/0", false},
    };
    open(1950);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        gd->exec("SAVEPOINT emptied");
        for (const char* t : {"ChassisInfo", "EngineInfo", "GearboxInfo", "CarInfo", r.table})
            column(std::string("DELETE FROM ") + t);
        AIGoalDesignCar goal(*gd, rival);
        ASSERT_TRUE(goal.loadCompanyValues());
        log.clear();
        for (int seed = 1; seed <= 8; ++seed) {
            gd->random().seed(seed);
            goal.runDesign("none", "Marque");
        }
        const std::string c = " WHERE Company_ID = " + std::to_string(rival);
        const std::string made = value("SELECT (SELECT COUNT(*) > 0 FROM ChassisInfo" + c +
                                       ") || '/' || (SELECT COUNT(*) FROM EngineInfo) || '/' || (SELECT COUNT(*) FROM "
                                       "GearboxInfo) || '/' || (SELECT COUNT(*) FROM CarInfo)");
        EXPECT_EQ(made, r.chassisEngineGearboxVehicle);
        EXPECT_EQ(logged("Chassis Creation Broke: " + std::to_string(rival)), r.chassisLogged);
        EXPECT_FALSE(logged("Gearbox Creation Broke"));
        EXPECT_FALSE(logged("Car Creation Broke"));
        gd->exec("ROLLBACK TO emptied");
        gd->exec("RELEASE emptied");
    }
}

// The state word the generator turns into the number v (its tempering undone): a state made of
// such words draws chosen values.
std::string wordDrawing(std::uint32_t v) {
    v ^= v >> 18;
    v ^= (v << 15) & 0xefc60000u;
    std::uint32_t x = v;
    for (int i = 0; i < 5; ++i) x = v ^ ((x << 7) & 0x9d2c5680u);
    v = x;
    for (int i = 0; i < 3; ++i) x = v ^ (x >> 11);
    char text[9];
    std::snprintf(text, sizeof text, "%08x", x);
    return text;
}

// A generator state (seed 7's, its first words replaced) whose next draws are the given values.
std::string stateDrawing(const std::vector<std::uint32_t>& draws) {
    RandomGenerator seeded;
    seeded.seed(7);
    std::string words = seeded.stateText();
    for (std::size_t i = 0; i < draws.size(); ++i) words.replace(2 + 8 * i, 8, wordDrawing(draws[i]));
    return words;
}

// A run that licenses nothing and buys in a chassis offered for rebadging orders
// trunc((draw 175 + 75) x fastPow2(0.06339824 x 51)) units of it in 1950; the fast power of
// 3.2333 is 9.40393 (2^3.2333 is 9.40423): a first try of 176 is drawn again and 175 gives
// trunc(250 x 9.40393) = 2,350 units, 195 a month (/ 12); a draw of 0 gives trunc(75 x 9.40393)
// = 705, 58 a month.
TEST_F(RivalDesignGoal, ABoughtInChassisOrdersItsUnitsByTheDraw) {
    open(1950);
    const std::string r = std::to_string(rival);
    const std::string seller = value("SELECT MAX(ID) FROM CompanyList WHERE ID != 0 AND ID != " + r + " AND ACTIVE = 1");
    // A type whose chassis is 225 to 600 cm long (maxL 0.5 x 400 + 0.5 x 500 + 150, minL 0.5 x 200 +
    // 0.5 x 250), and the only chassis offered for rebadging, 400 cm long, of another rival.
    const std::string type = value("SELECT CarType FROM CarTypes WHERE Year <= 1950 AND Death > 1950 LIMIT 1");
    column("UPDATE CarTypes SET Rating_Performance = 0.5, Cargo = 0.5, Rating_Power = 0, Rating_Safety = 0 WHERE CarType = '" +
           type + "'");
    column("UPDATE ChassisInfo SET RebadgeSellPrice = -1");
    const std::string offered = value("SELECT IFNULL(MAX(Chassis_ID), 0) + 1 FROM ChassisInfo");
    column("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, ChassisLengthCM, ChassisWidthCM, ChassisWeightKG, "
           "ChassisMaxEngineLength, ChassisMaxEngineWidth, Overall, Overall_Performance, Overall_Comfort, "
           "Overall_Strength, Overall_Dependabilty, Finished_Turns, Status, Unit_Manu_Cost, YearBuilt, RebadgeSellPrice) "
           "VALUES (" + offered + ", " + seller + ", 'Offered', 400, 170, 400, 60, 50, 60, 60, 60, 60, 60, 0, 1, 900, 1950, 1)");
    gd->averageComponentPrices[2] = 100000;  // the price limit drawn about it is well above 1

    AIGoalDesignCar goal(*gd, rival);
    ASSERT_TRUE(goal.loadCompanyValues());
    ASSERT_EQ(goal.Y, 51);
    goal.DesignAggression = 0.5f, goal.ImportDesigns = 1, goal.subsidiary = false;
    int nd = 0;
    gd->getNumberOfDesigns(rival, nd);
    const LicenceWeights licence = licenceWeights(nd, !gd->disablePlatformSharing);
    const SourceWeights sources = sourceWeights(0.5f, 1, nd, false, !gd->disablePlatformSharing);
    const struct {
        const char* what;
        std::vector<std::uint32_t> tries;  // of the units draw
        const char* order;                 // units | a month
        bool refused = false;              // the supply contract cannot be stored
    } rows[] = {
        {"a first try of 176, then 175", {176, 175}, "2350|195"},
        {"a draw of 0", {0}, "705|58"},
        {"an order the contracts table refuses", {0}, "none", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        gd->exec("SAVEPOINT bought");
        if (row.refused)
            gd->exec("CREATE TRIGGER NoOrder BEFORE INSERT ON ContractsGranted BEGIN SELECT RAISE(ABORT, 'full'); END");
        // The licence draw at its bound (no licensing), 1 and 1 (no predesigned or copied
        // sliders), the units draw's tries, the first chassis source draw on a design offered for
        // rebadging, and a normal draw of about 3.3 deviations.
        std::vector<std::uint32_t> draws = {static_cast<std::uint32_t>(licence.bound()), 1, 1};
        draws.insert(draws.end(), row.tries.begin(), row.tries.end());
        draws.push_back(static_cast<std::uint32_t>(sources.own + sources.existing));
        draws.push_back(0x80000000u), draws.push_back(0x80000000u);
        ASSERT_TRUE(gd->random().setStateText(stateDrawing(draws)));
        goal.runDesign(type, "Marque");
        EXPECT_EQ(value("SELECT IFNULL((SELECT UnitsNeeded || '|' || UnitsNeededPerMonth FROM ContractsGranted WHERE CompID = " +
                        seller + " AND UnitID = " + offered + " AND RequestType = 8), 'none')"),
                  row.order);
        // A refused order leaves the chassis to the next attempt: no vehicle of the run stands on
        // a chassis that is not stored.
        EXPECT_EQ(value("SELECT COUNT(*) FROM CarInfo c WHERE NOT EXISTS (SELECT 1 FROM ChassisInfo ch WHERE "
                        "ch.Chassis_ID = c.Chassis_ID)"),
                  "0");
        gd->exec("ROLLBACK TO bought");
        gd->exec("RELEASE bought");
    }

    // A subsidiary may share a chassis of its group (the seller, 600 of whose 1,000 shares the rival
    // holds). The group's search keeps only under the longest length, 600 cm; the run takes the chassis
    // only when it is also longer than the least, 225 cm. A safety weight of 1 adds 250 to the longest
    // and 125 to the least: 850 and 350 cm.
    column("UPDATE CompanyList SET STOCKS_ISSUED = 1000 WHERE ID = " + seller);
    column("INSERT INTO StockOwnership (CompanyID, CompanyShares, Shares, SharePrice) VALUES (" + r + ", " + seller +
           ", 600, 1)");
    goal.subsidiary = true;
    const SourceWeights group = sourceWeights(0.5f, 1, nd, true, !gd->disablePlatformSharing);
    const struct {
        int safety, length;
        const char* shared;
    } lengths[] = {{0, 225, "0"}, {0, 226, "1"}, {1, 350, "0"}, {1, 351, "1"}};
    for (const auto& [safety, length, shared] : lengths) {
        SCOPED_TRACE(std::to_string(safety) + " " + std::to_string(length));
        gd->exec("SAVEPOINT shared");
        column("UPDATE CarTypes SET Rating_Safety = " + std::to_string(safety) + " WHERE CarType = '" + type + "'");
        column("UPDATE ChassisInfo SET ChassisLengthCM = " + std::to_string(length) +
               ", StaticOverallStrength = 60, RebadgeSellPrice = -1 WHERE Chassis_ID = " + offered);
        // No licence, no predesigned or copied sliders, a units draw of 0 and the chassis source on the group.
        const std::vector<std::uint32_t> draws = {static_cast<std::uint32_t>(licence.bound()), 1, 1, 0,
                                                  static_cast<std::uint32_t>(group.own + group.existing + group.buyA +
                                                                             group.buyB)};
        ASSERT_TRUE(gd->random().setStateText(stateDrawing(draws)));
        goal.runDesign(type, "Marque");
        EXPECT_EQ(value("SELECT COUNT(*) FROM ChassisInfo WHERE Company_ID = " + r + " AND ShareSource = " + offered),
                  shared);
        // A chassis turned down is no chassis: the run goes on to another, and builds on none it has not stored.
        EXPECT_EQ(value("SELECT COUNT(*) FROM CarInfo c WHERE NOT EXISTS (SELECT 1 FROM ChassisInfo ch WHERE "
                        "ch.Chassis_ID = c.Chassis_ID)"),
                  "0");
        gd->exec("ROLLBACK TO shared");
        gd->exec("RELEASE shared");
    }

    // An engine offered for rebadging, after the chassis bought in as above, is taken only when rated 29 or
    // more: the purchase search asks no more than above 25.
    goal.subsidiary = false;
    column("UPDATE EngineInfo SET RebadgeSellPrice = -1");
    const std::string engine = value("SELECT IFNULL(MAX(Engine_ID), 0) + 1 FROM EngineInfo");
    for (const auto& [rating, orders] : {std::pair{28, "0"}, {29, "1"}}) {
        SCOPED_TRACE(rating);
        gd->exec("SAVEPOINT engine");
        column("UPDATE CarTypes SET WealthIndex = 6 WHERE CarType = '" + type + "'");
        column("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, hp, torque, rpm, length, width, weight, overallRating, "
               "finDate, Status, unitcost, yearbuilt, RebadgeSellPrice) VALUES (" + engine + ", " + seller +
               ", 'Offered', 100, 100, 4000, 30, 20, 300, " + std::to_string(rating) + ", 0, 1, 500, 1950, 1)");
        gd->averageComponentPrices[3] = gd->averageComponentPrices[4] = gd->averageComponentPrices[5] = 100000;
        const std::uint32_t rebadge = static_cast<std::uint32_t>(sources.own + sources.existing);
        const std::vector<std::uint32_t> draws = {static_cast<std::uint32_t>(licence.bound()), 1, 1, 0, rebadge,
                                                  0x80000000u, 0x80000000u, rebadge, 0x80000000u, 0x80000000u};
        ASSERT_TRUE(gd->random().setStateText(stateDrawing(draws)));
        goal.runDesign(type, "Marque");
        EXPECT_EQ(value("SELECT COUNT(*) FROM ContractsGranted WHERE CompID = " + seller + " AND UnitID = " + engine +
                        " AND RequestType = 2"),
                  orders);
        gd->exec("ROLLBACK TO engine");
        gd->exec("RELEASE engine");
    }

    // An engine offered for licence, after the chassis bought in as above, is taken from a rating of 26:
    // the licence search asks above 25, so the least rating it finds is taken.
    for (const auto& [rating, licensed] : {std::pair{25, "0"}, {26, "1"}}) {
        SCOPED_TRACE(std::string("licence, rated ") + std::to_string(rating));
        gd->exec("SAVEPOINT licence");
        column("UPDATE CarTypes SET WealthIndex = 6 WHERE CarType = '" + type + "'");
        column("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, hp, torque, rpm, length, width, weight, overallRating, "
               "finDate, Status, unitcost, yearbuilt, RebadgeSellPrice, sellcost, ForSaleFee) VALUES (" + engine + ", " +
               seller + ", 'Offered', 100, 100, 4000, 30, 20, 300, " + std::to_string(rating) +
               ", 0, 1, 500, 1950, -1, 1, 1)");
        gd->averageComponentPrices[3] = gd->averageComponentPrices[4] = gd->averageComponentPrices[5] = 100000;
        const std::uint32_t rebadge = static_cast<std::uint32_t>(sources.own + sources.existing);
        const std::uint32_t forSale = static_cast<std::uint32_t>(sources.own + sources.existing + sources.buyA);
        const std::vector<std::uint32_t> draws = {static_cast<std::uint32_t>(licence.bound()), 1, 1, 0, rebadge,
                                                  0x80000000u, 0x80000000u, forSale, 0x80000000u, 0x80000000u};
        ASSERT_TRUE(gd->random().setStateText(stateDrawing(draws)));
        goal.runDesign(type, "Marque");
        EXPECT_EQ(value("SELECT COUNT(*) FROM EngineInfo WHERE Company_ID = " + r + " AND RoyalityComp = " + seller),
                  licensed);
        gd->exec("ROLLBACK TO licence");
        gd->exec("RELEASE licence");
    }

    // So is a gearbox offered for rebadging, after that chassis and the engine rated 29: rated 29 or more.
    column("UPDATE GearboxInfo SET RebadgeSellPrice = -1");
    const std::string gearbox = value("SELECT IFNULL(MAX(Gearbox_ID), 0) + 1 FROM GearboxInfo");
    for (const auto& [rating, orders] : {std::pair{28, "0"}, {29, "1"}}) {
        SCOPED_TRACE(rating);
        gd->exec("SAVEPOINT gearbox");
        column("UPDATE CarTypes SET WealthIndex = 6 WHERE CarType = '" + type + "'");
        column("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, hp, torque, rpm, length, width, weight, overallRating, "
               "finDate, Status, unitcost, yearbuilt, RebadgeSellPrice) VALUES (" + engine + ", " + seller +
               ", 'Offered', 100, 100, 4000, 30, 20, 300, 29, 0, 1, 500, 1950, 1)");
        column("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Name, Gears, LoRatio, HiRatio, Weight, MaxTorqueInput, "
               "OverallRating, Completion_Date, Status, Manu_Cost, YearBuilt, RebadgeSellPrice) VALUES (" + gearbox + ", " +
               seller + ", 'Offered', 4, 0.5, 0.5, 100, 300, " + std::to_string(rating) + ", 0, 1, 400, 1950, 1)");
        for (int i = 3; i <= 8; ++i) gd->averageComponentPrices[i] = 100000;
        const std::uint32_t rebadge = static_cast<std::uint32_t>(sources.own + sources.existing);
        const std::vector<std::uint32_t> draws = {static_cast<std::uint32_t>(licence.bound()), 1, 1, 0, rebadge,
                                                  0x80000000u, 0x80000000u, rebadge, 0x80000000u, 0x80000000u,
                                                  rebadge, 0x80000000u, 0x80000000u};
        ASSERT_TRUE(gd->random().setStateText(stateDrawing(draws)));
        goal.runDesign(type, "Marque");
        EXPECT_EQ(value("SELECT COUNT(*) FROM ContractsGranted WHERE CompID = " + seller + " AND UnitID = " + gearbox +
                        " AND RequestType = 9"),
                  orders);
        gd->exec("ROLLBACK TO gearbox");
        gd->exec("RELEASE gearbox");
    }
}

// A run may take a chassis the company already has: finished, rated above 40, built within five
// years and as long as the type's bounds allow, both included: maxL = trunc(400 pe + 500 cargo +
// 400 po + 250 sa + 150) and minL = trunc(200 pe + 250 cargo + 200 po + 125 sa), 1,700 and 775 cm for
// a type of weights 1. The components share ten attempts, and a draw of the sources' total does
// nothing but uses one: after nine such draws the tenth still takes the chassis, after ten the run
// designs its own. A draw of 0 after the predesigned draw copies the type's best seller instead, whose
// chassis is designed anew from the copy. No engine layout is left, so a run ends after its chassis.
TEST_F(RivalDesignGoal, AnExistingChassisIsTakenWithinTheTypesLengthsAndTheTenAttempts) {
    open(1950);
    const std::string r = std::to_string(rival);
    for (const char* t : {"ChassisInfo", "EngineInfo", "GearboxInfo", "CarInfo", "LayoutComponents"})
        column(std::string("DELETE FROM ") + t);
    const std::string type = value("SELECT CarType FROM CarTypes WHERE Year <= 1950 AND Death > 1950 LIMIT 1");
    column("UPDATE CarTypes SET Rating_Performance = 1, Cargo = 1, Rating_Power = 1, Rating_Safety = 1, "
           "WealthIndex = 4 WHERE CarType = '" + type + "'");
    auto first = [&](const char* table) {
        return value(std::string("SELECT Name FROM ") + table + " ORDER BY Name LIMIT 1");
    };
    // The best seller a copy takes: the player's vehicle of the type on a chassis of the catalogue's parts.
    column("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, Frame_Type, Fr_Suspension, Rr_Suspension, "
           "Drivetrain, Finished_Turns, Status, YearBuilt) VALUES (1, 0, 'Copied', '" + first("ChassisFrameComponents") +
           "', '" + first("SuspensionComponents") + "', '" + first("SuspensionComponents") + "', '" +
           first("DrivetrainComponents") + "', 0, 1, 1950)");
    column("INSERT INTO CarInfo (Car_ID, Company_ID, Name, CarType, Status, Chassis_ID, Engine_ID, Gearbox_ID, "
           "sold_all_time) VALUES (1, 0, 'Best', '" + type + "', 1, 1, 0, 0, 1000)");
    // The rival's own chassis, rated 60 in everything.
    column("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, ChassisLengthCM, ChassisWidthCM, ChassisWeightKG, "
           "ChassisMaxEngineLength, ChassisMaxEngineWidth, Overall, Overall_Performance, Overall_Comfort, "
           "Overall_Strength, Overall_Dependabilty, Finished_Turns, Status, Unit_Manu_Cost, YearBuilt) VALUES (2, " +
           r + ", 'Own', 1000, 170, 400, 60, 50, 60, 60, 60, 60, 60, 0, 1, 1, 1950)");
    column("UPDATE ChassisInfo SET RebadgeSellPrice = -1, Unit_Sell_Price = 0");
    const LicenceWeights licence = licenceWeights(0, !gd->disablePlatformSharing);
    const SourceWeights sources = sourceWeights(0.5f, 1, 0, false, !gd->disablePlatformSharing);
    const struct {
        const char* what;
        int length, nothing;  // the rival's chassis length; attempts that draw the total before it is sought
        std::uint32_t copyDraw;
        const char* rivalsChassis;  // "1": its own taken; "2": a chassis designed beside it
    } rows[] = {
        {"the longest length", 1700, 0, 1, "1"},
        {"a centimetre longer", 1701, 0, 1, "2"},
        {"the least length", 775, 0, 1, "1"},
        {"a centimetre shorter", 774, 0, 1, "2"},
        {"sought on the tenth attempt", 1000, 9, 1, "1"},
        {"no attempt left to seek it", 1000, 10, 1, "2"},
        {"the best seller copied", 1000, 0, 0, "2"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        gd->exec("SAVEPOINT existing");
        column("UPDATE ChassisInfo SET ChassisLengthCM = " + std::to_string(row.length) + " WHERE Chassis_ID = 2");
        AIGoalDesignCar goal(*gd, rival);
        ASSERT_TRUE(goal.loadCompanyValues());
        goal.DesignAggression = 0.5f, goal.ImportDesigns = 1, goal.subsidiary = false;
        // No licence, no predesigned sliders, the row's copy draw, a units draw of 0, the row's draws of
        // the total and then the source of the company's existing designs.
        std::vector<std::uint32_t> draws = {static_cast<std::uint32_t>(licence.bound()), 1, row.copyDraw, 0};
        draws.insert(draws.end(), row.nothing, static_cast<std::uint32_t>(sources.total()));
        draws.push_back(static_cast<std::uint32_t>(sources.own));
        ASSERT_TRUE(gd->random().setStateText(stateDrawing(draws)));
        log.clear();
        goal.runDesign(type, "Marque");
        EXPECT_EQ(value("SELECT COUNT(*) FROM ChassisInfo WHERE Company_ID = " + r), row.rivalsChassis);
        EXPECT_EQ(value("SELECT COUNT(*) FROM ChassisInfo WHERE Chassis_ID = 2 AND Company_ID = " + r), "1");
        EXPECT_FALSE(logged("Chassis Creation Broke"));
        gd->exec("ROLLBACK TO existing");
        gd->exec("RELEASE existing");
    }

    // The gearbox has only the attempts the chassis and the engine left. The chassis is taken on the
    // first; the engine, the company's own, on the ninth leaves the tenth to take its own gearbox; on
    // the tenth none is left and a gearbox is designed beside it.
    column("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, hp, torque, rpm, length, width, weight, overallRating, "
           "engineFuelEco, enginePower, engineReliability, Rating_Smooth, finDate, Status, unitcost, yearbuilt) VALUES "
           "(1, " + r + ", 'Own', 100, 100, 4000, 30, 20, 300, 60, 100, 100, 100, 100, 0, 1, 1, 1950)");
    column("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Name, Gears, LoRatio, HiRatio, Weight, MaxTorqueInput, "
           "OverallRating, PerformanceRating, PowerRating, ReliabiltyRating, ComfortRating, Finish_Turns, Status, "
           "Manu_Cost, YearBuilt) VALUES (1, " + r + ", 'Own', 4, 0.5, 0.5, 100, 300, 60, 100, 100, 100, 100, 0, 1, 1, "
           "1950)");
    for (const auto& [nothing, gearboxes] : {std::pair{7, "1"}, {8, "2"}}) {
        SCOPED_TRACE(std::string("attempts that draw the total between chassis and engine: ") + std::to_string(nothing));
        gd->exec("SAVEPOINT existing");
        AIGoalDesignCar goal(*gd, rival);
        ASSERT_TRUE(goal.loadCompanyValues());
        goal.DesignAggression = 0.5f, goal.ImportDesigns = 1, goal.subsidiary = false;
        // No licence, no predesigned or copied sliders, a units draw of 0, the existing chassis, the
        // draws of the total, then the existing engine and the existing gearbox.
        std::vector<std::uint32_t> draws = {static_cast<std::uint32_t>(licence.bound()), 1, 1, 0,
                                            static_cast<std::uint32_t>(sources.own)};
        draws.insert(draws.end(), nothing, static_cast<std::uint32_t>(sources.total()));
        draws.insert(draws.end(), 2, static_cast<std::uint32_t>(sources.own));
        ASSERT_TRUE(gd->random().setStateText(stateDrawing(draws)));
        goal.runDesign(type, "Marque");
        EXPECT_EQ(value("SELECT COUNT(*) FROM ChassisInfo WHERE Company_ID = " + r) + "/" +
                      value("SELECT COUNT(*) FROM EngineInfo WHERE Company_ID = " + r) + "/" +
                      value("SELECT COUNT(*) FROM GearboxInfo WHERE Company_ID = " + r),
                  std::string("1/1/") + gearboxes);
        gd->exec("ROLLBACK TO existing");
        gd->exec("RELEASE existing");
    }

    // Bounds less than 100 apart are widened by 50 each way. A performance weight of -0.5 alone gives
    // maxL = trunc(-200 + 150) = -50 and minL = -100, so the bounds become 0 and -150: a chassis
    // 0 cm long is taken, one of 1 cm is not.
    for (const auto& [length, rivalsChassis] : {std::pair{0, "1"}, {1, "2"}}) {
        SCOPED_TRACE(std::string("widened bounds, a chassis of ") + std::to_string(length) + " cm");
        gd->exec("SAVEPOINT existing");
        column("UPDATE CarTypes SET Rating_Performance = -0.5, Cargo = 0, Rating_Power = 0, Rating_Safety = 0 "
               "WHERE CarType = '" + type + "'");
        column("UPDATE ChassisInfo SET ChassisLengthCM = " + std::to_string(length) + " WHERE Chassis_ID = 2");
        AIGoalDesignCar goal(*gd, rival);
        ASSERT_TRUE(goal.loadCompanyValues());
        goal.DesignAggression = 0.5f, goal.ImportDesigns = 1, goal.subsidiary = false;
        ASSERT_TRUE(gd->random().setStateText(stateDrawing(
            {static_cast<std::uint32_t>(licence.bound()), 1, 1, 0, static_cast<std::uint32_t>(sources.own)})));
        goal.runDesign(type, "Marque");
        EXPECT_EQ(value("SELECT COUNT(*) FROM ChassisInfo WHERE Company_ID = " + r), rivalsChassis);
        gd->exec("ROLLBACK TO existing");
        gd->exec("RELEASE existing");
    }
}

TEST_F(RivalDesignGoal, RaceVehicleIsStoredAsARaceCarWithItsRequirements) {
    open(1950);
    AIGoalRacing goal(*gd, rival);
    goal.currentYear = 1950, goal.yearIndex = 51;
    goal.Rating_Luxury = goal.Rating_Safety = goal.Rating_Cargo = goal.Rating_Dependability = 0.5f;
    goal.Rating_Fuel = 0.5f, goal.QualityAggression = 0.5f, goal.CostAggression = 0.5f;
    CarTypeRecord type;
    type.Rating_Performance = type.Rating_Power = 1, type.WealthIndex = 8, type.Weight = 0.3f;
    ChassisRecord ch;
    ch.Chassis_ID = 1, ch.ChassisLengthCM = 400, ch.ChassisWidthCM = 170, ch.ChassisWeightKG = 400, ch.Req_Manu = 30,
    ch.Unit_Manu_Cost = 900;
    ch.Overall_Performance = ch.StaticOverallPerformance = ch.Overall_Strength = ch.Overall_Dependabilty =
        ch.Overall_Comfort = 60,
    ch.Overall = 60;
    EngineRecord en;
    en.Engine_ID = 1, en.hp = 200, en.torque = 250, en.rpm = 5000, en.weight = 400, en.length = 30, en.width = 20;
    en.fuelmilage = 12, en.manureq = 40, en.unitcost = 3000, en.overallRating = 60;
    GearboxRecord gb;
    gb.Gearbox_ID = 1, gb.Gears = 4, gb.LoRatio = 0.5f, gb.HiRatio = 0.5f, gb.Weight = 120, gb.Manu_Req = 35;
    gb.Manu_Cost = 600, gb.MaxTorqueInput = 300, gb.OverallRating = 60;
    // The news line gives the engine's power in the player's power unit (200 hp is 200 x 0.7457 = 149 kW) and
    // the economy in the player's fuel unit.
    services->units.power = "kw";
    services->words[2334] = "{0}/{1}/{2}/{3}/{4}/{5}/{6}";
    services->words[12581] = "{0} kW";
    services->words[12508] = "{0:.1f} mpg";
    const std::int64_t id = goal.designRaceVehicle("Race Car", type, ch, en, gb, "Works Team");
    ASSERT_GT(id, 0);
    const std::string car = std::to_string(id);
    const std::string rivalName = gd->getCompanyNameByID(rival);
    const std::string of = " FROM CarInfo WHERE Car_ID = " + car;
    EXPECT_EQ(value("SELECT Company || '|' || News FROM AINews ORDER BY rowid DESC LIMIT 1"),
              rivalName + "|" + rivalName + "/Race Car/Works Team/" + value("SELECT Name" + of) + "/149 kW/" +
                  value("SELECT printf('%.1f', Spec_Fuel)" + of) + " mpg/" +
                  value("SELECT CAST(Rating_Overall AS INTEGER)" + of));
    EXPECT_EQ(value("SELECT isRaceCar || '/' || Trim || '/' || CarType FROM CarInfo WHERE Car_ID = " + car),
              "1/Works Team/Race Car");
    // A race car has no parent model, no mesh, no sub-name and no development time, at the design pace
    // 0.35, built this year with its model name as its base name. It is stored finished, which this
    // code records as 0 in Completion_Time and Org_Turns.
    EXPECT_EQ(value("SELECT ParentCarID || '/' || MeshID || '/' || SubName || '/' || Completion_Time || '/' || "
                    "Org_Turns || '/' || printf('%.2f', SlidersDesignPace) || '/' || YearBuilt || '/' || "
                    "(BaseName = Name) || '/' || Status" + of),
              "-1/-1//0/0/0.35/1950/1/1");
    // The design requirement from the stored sliders: DesignDepend × 15 + DesignCargo × 5 + ... + 3, and the
    // design workload int((51 × 0.18833 + 0.095) × that + 3), on this vehicle and on eleven more of the same
    // parts, whose draws put the sum's fraction elsewhere.
    int exact = 0;
    for (int i = 0; i < 12; ++i) {
        const std::string made =
            i == 0 ? car : std::to_string(goal.designRaceVehicle("Race Car", type, ch, en, gb, "Works Team"));
        SCOPED_TRACE(made);
        const double expected = number(
            "SELECT Scroll_DesignDepend * 15 + Scroll_DesignCargo * 5 + Scroll_DesignLux * 6 + Scroll_DesignSafety * 10 + "
            "Scroll_DesignStyle * 10 + Scroll_InteriorInno * 6 + Scroll_InteriorSafe * 10 + Scroll_InteriorComf * 4 + "
            "(Scroll_TestComf + Scroll_TestDemo + Scroll_TestFuel + Scroll_TestPerform + Scroll_TestReli + "
            "Scroll_TestUtil) * 4 + Scroll_MatManuTech + 2 * Scroll_MatMatInterQual + Scroll_MatMatQual + "
            "Scroll_MatPaintQual + 3 FROM CarInfo WHERE Car_ID = " + made);
        const double stored = number("SELECT designreq FROM CarInfo WHERE Car_ID = " + made);
        EXPECT_NEAR(stored, std::floor(expected), 1.0);
        EXPECT_EQ(number("SELECT MaxEngineers FROM CarInfo WHERE Car_ID = " + made),
                  int((51 * 0.18833 + 0.095) * stored + 3));
        // The sliders are stored with six decimals: a sum within a thousandth of a whole number is not judged.
        if (std::fabs(expected - std::round(expected)) < 1e-3) continue;
        ++exact;
        EXPECT_EQ(stored, std::floor(expected));
    }
    EXPECT_GE(exact, 10);
    // Race sliders: the performance test slider lies in 0.9 to 1, the style term within 0.45 to 0.5 × (1 + 8/7).
    EXPECT_GE(number("SELECT Scroll_TestPerform FROM CarInfo WHERE Car_ID = " + car), 0.9);
    EXPECT_LE(number("SELECT Scroll_DesignStyle FROM CarInfo WHERE Car_ID = " + car), 0.5 * (1 + 8 / 7.0) + 1e-6);
}

// The goal makes trunc((d + 1) x 1) models for its single marque (d the draw up to 1), and when
// half the map's dealer adjust passes 1 trunc(that + the half); at most its free capacity (15)
// runs. Here every run makes one vehicle, so the new vehicles count the runs.
TEST_F(RivalDesignGoal, HalfTheMapsDealerAdjustAboveOneAddsModels) {
    struct Row {
        float adjust;
        int runs[2];  // after a draw of 0 and of 1
    } rows[] = {
        {1.0f, {1, 2}},    // the usual adjust of 1: no more
        {2.0f, {1, 2}},    // a half of exactly 1 adds nothing
        {2.2f, {2, 3}},    // trunc(1 + 1.1), trunc(2 + 1.1)
        {3.0f, {2, 3}},    // trunc(2.5), trunc(3.5)
        {5.0f, {3, 4}},    // trunc(3.5), trunc(4.5)
        {40.0f, {15, 15}}  // 21 or 22 models, held to the free capacity
    };
    open(1950);
    const std::string r = std::to_string(rival);
    ASSERT_EQ(gd->getNumberOfMarques(rival), 1);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.adjust);
        MapInfo map = *services->selectedMap();
        map.MapName = "Adjusted" + std::to_string(row.adjust);
        map.BranchDealerAdjust = row.adjust;
        services->selectMap(&services->addMap(map));
        ASSERT_EQ(gd->getFreeFactoryCapacity(rival), 15);
        RandomGenerator twin = gd->random();
        const std::uint32_t draw = twin.nextIntUpTo(1);
        const int before = std::stoi(value("SELECT COUNT(*) FROM CarInfo WHERE Company_ID = " + r));
        AIGoalDesignCar(*gd, rival).enter();
        EXPECT_EQ(std::stoi(value("SELECT COUNT(*) FROM CarInfo WHERE Company_ID = " + r)) - before, row.runs[draw])
            << "draw " << draw;
    }
}


// A new design offered to other companies is priced trunc(factor x its unit cost), then at
// difficulty 1 trunc(x a first rate), at 2 or more trunc(x a second), and a price below 1 stays:
// a chassis (ExportDesigns at least a draw u, and a draw up to 9 above 7) takes the factor u' x
// 0.1 + 1.4 and the rates 1.3 and 1.4; a vehicle (the same two draws, and a run that may sell)
// takes nextRealInclusive(0.1) + 1.55 and the rates 1.4 and 1.5.
// The half-slider chassis of the figures above costs 859 a unit in 1950 (skill 20, rate 1, image
// 1: 215 + 658 - 658 x 0.02); with every slider at 0 but the weight at 1 only the price rate
// carries the cost: 245.2 x 0.014 gives 3, less 3 x 0.02, so 2; a rate of 0 (a save may hold it)
// costs 0. A vehicle of sliders and income 0 costs the sum of its parts' unit costs.
TEST_F(RivalDesignGoal, AnOfferedDesignIsPricedByTheDrawAndTheDifficulty) {
    struct Row {
        const char* what;
        bool vehicle;
        int difficulty;
        const char* rate;      // chassis: the price rate, 0 for the bare chassis, else the half one
        int parts[3];          // vehicle: its chassis, engine and gearbox unit costs
        std::uint32_t factor;  // the draw u' as a whole number: 0 is the lowest factor, 2^32 - 1 the highest
        std::int64_t unit, price;
        std::uint32_t u = 0;  // the draw u the offer is decided by, as a whole number
        std::uint32_t upToNine = 8;  // the draw up to 9 that must pass 7; -1 is the price of a design kept
    } rows[] = {
        {"chassis, difficulty 0, the lowest factor", false, 0, "1", {}, 0u, 859, 1202},         // trunc(1202.6)
        {"chassis, difficulty 0, the highest factor", false, 0, "1", {}, 0xffffffffu, 859, 1288},  // trunc(1288.5)
        {"chassis, difficulty 1", false, 1, "1", {}, 0x80000000u, 859, 1618},  // trunc(1245.55), x 1.3 = 1618.5
        {"chassis, difficulty 2", false, 2, "1", {}, 0xffffffffu, 859, 1803},  // 1288 x 1.4 = 1803.2
        {"chassis, difficulty 2 on a unit cost of 2", false, 2, "0.014", {}, 0xffffffffu, 2, 4},  // 3 x 1.4 = 4.2
        {"chassis, a unit cost of 0 stays 0", false, 2, "0", {}, 0xffffffffu, 0, 0},
        // u is drawn in [0, 1] with its ends: the highest word gives 1, still within an export share of 1.
        {"chassis, the highest u still offered", false, 0, "1", {}, 0u, 859, 1202, 0xffffffffu},
        {"chassis, a draw of 7 up to 9 keeps it", false, 0, "1", {}, 0u, 859, -1, 0u, 7u},
        {"vehicle, difficulty 0, the lowest factor", true, 0, "", {901, 3000, 600}, 0u, 4501, 6976},  // 6976.55
        {"vehicle, difficulty 0, the highest factor", true, 0, "", {901, 3000, 600}, 0xffffffffu, 4501, 7426},
        {"vehicle, difficulty 1", true, 1, "", {901, 3000, 600}, 0x80000000u, 4501, 10081},  // 7201 x 1.4 = 10081.4
        {"vehicle, difficulty 2", true, 2, "", {901, 3000, 600}, 0xffffffffu, 4501, 11139},  // 7426 x 1.5
        {"vehicle, difficulty 2 on a unit cost of 2", true, 2, "", {1, 1, 0}, 0u, 2, 4},     // 3 x 1.5 = 4.5
        {"vehicle, a unit cost of 0 stays 0", true, 2, "", {0, 0, 0}, 0xffffffffu, 0, 0},
        {"vehicle, a draw of 7 up to 9 keeps it", true, 0, "", {901, 3000, 600}, 0u, 4501, -1, 0u, 7u},
    };
    open(1950);
    ASSERT_GT(gd->getFreeFactoryCapacity(rival), 0);
    // The catalogue's part names for the chassis; the parts' values are the worked ones.
    AIChassisDesignInput named;
    {
        AIGoalDesignCar picker(*gd, rival);
        ASSERT_TRUE(picker.loadCompanyValues());
        CarTypeRecord type;
        type.Rating_Cargo = 0.4f, type.Rating_Power = 0.5f, type.Rating_Performance = 0.45f, type.WealthIndex = 3;
        picker.chooseChassisInputs(named, type);
        ASSERT_FALSE(named.Frame_Type.empty());
    }
    CarTypeRecord family;
    family.Rating_Luxury = family.Rating_Performance = family.Rating_Dependability = 0.5f, family.WealthIndex = 4;
    family.Weight = 0.3f, family.Cargo = 0.5f;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        AIChassisDesignInput in = halfChassis();
        if (!row.vehicle && std::string(row.rate) != "1") {
            for (float* s : {&in.FD_Length, &in.FD_Width, &in.FD_Height, &in.FD_ENG_Width, &in.FD_ENG_Length,
                             &in.SUS_Stability, &in.SUS_Comfort, &in.SUS_Performance, &in.SUS_Braking,
                             &in.SUS_Durability, &in.DE_Performance, &in.DE_Control, &in.DE_Str, &in.DE_Depend,
                             &in.TECH_Materials, &in.TECH_Compoenents, &in.TECH_Techniques, &in.TECH_Tech})
                *s = 0;
            in.FD_Weight = 1;
        }
        in.Frame_Type = named.Frame_Type, in.Fr_Suspension = named.Fr_Suspension;
        in.Rr_Suspension = named.Rr_Suspension, in.Drivetrain = named.Drivetrain;
        gd->setCarPriceRates(row.vehicle ? "1" : row.rate);
        ChassisRecord ch;
        ch.Chassis_ID = 1, ch.ChassisLengthCM = 400, ch.ChassisWidthCM = 170, ch.ChassisWeightKG = 400,
        ch.Req_Manu = 30, ch.Unit_Manu_Cost = row.parts[0], ch.ChassisMaxEngineLength = 60,
        ch.ChassisMaxEngineWidth = 50;
        ch.Overall_Performance = ch.StaticOverallPerformance = ch.Overall_Strength = ch.Overall_Dependabilty =
            ch.Overall_Comfort = ch.Overall = 60;
        EngineRecord en;
        en.Engine_ID = 1, en.hp = 120, en.torque = 200, en.rpm = 4000, en.weight = 400, en.length = 30,
        en.width = 20, en.fuelmilage = 20, en.manureq = 40, en.unitcost = row.parts[1], en.overallRating = 60;
        GearboxRecord gb;
        gb.Gearbox_ID = 1, gb.Gears = 4, gb.LoRatio = 0.5f, gb.HiRatio = 0.5f, gb.Weight = 120, gb.Manu_Req = 35;
        gb.Manu_Cost = row.parts[2], gb.MaxTorqueInput = 300, gb.OverallRating = 60;
        // The new design's id; one that may not be offered draws only u.
        auto design = [&](bool offered) -> std::int64_t {
            AIGoalDesignCar goal(*gd, rival);
            EXPECT_TRUE(goal.loadCompanyValues());
            goal.difficulty = row.difficulty, goal.skillChassis = 20, goal.img = 1;
            goal.ExportDesigns = offered ? 1 : 0;
            goal.copied = true, goal.copiedChassis = in;
            if (row.vehicle)
                return goal.designVehicle("Family", family, ch, en, gb, "Marque", offered, false, "", -1);
            ChassisRecord out;
            goal.designChassis(CarTypeRecord(), out);
            return out.Chassis_ID;
        };
        // A run that offers nothing tells how many draws come before the offer's u.
        RandomGenerator seeded;
        seeded.seed(7);
        gd->random() = seeded;
        gd->exec("SAVEPOINT counting");
        ASSERT_GT(design(false), 0);
        const std::string after = gd->random().stateText();
        gd->exec("ROLLBACK TO counting");
        gd->exec("RELEASE counting");
        RandomGenerator twin = seeded;
        int before = -1;
        for (int n = 0; n < 600 && before < 0; ++n) {
            twin.nextInt();
            if (twin.stateText() == after) before = n;
        }
        ASSERT_GE(before, 0);
        // Then the row's u, its draw up to 9, its u' and, for a vehicle at difficulty 2, no trims.
        std::string words = seeded.stateText();
        const std::uint32_t draws[] = {row.u, row.upToNine, row.factor, 1u};
        for (int i = 0; i < 4; ++i) words.replace(2 + 8 * (before + i), 8, wordDrawing(draws[i]));
        ASSERT_TRUE(gd->random().setStateText(words));
        gd->exec("SAVEPOINT offering");
        const std::string id = std::to_string(design(true));
        EXPECT_EQ(value(row.vehicle ? "SELECT unitcost || ':' || RebadgeSellPrice FROM CarInfo WHERE Car_ID = " + id
                                    : "SELECT Unit_Manu_Cost || ':' || RebadgeSellPrice FROM ChassisInfo WHERE "
                                      "Chassis_ID = " + id),
                  std::to_string(row.unit) + ":" + std::to_string(row.price));
        gd->exec("ROLLBACK TO offering");
        gd->exec("RELEASE offering");
    }
}
