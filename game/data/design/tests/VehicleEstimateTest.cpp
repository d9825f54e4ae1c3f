// The vehicle estimate against hand-worked values of its formulas: requirements, the
// modification rules and the pace, the fuel economy limits, the gearbox torque check and
// a vehicle with no weight and no power.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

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
    VehicleEstimate run(const VehicleDesignInputs& in, const VehicleModification& mod = {}, DesignSkills sk = {},
                        const VehicleBodyFigures& body = {}) const {
        return estimateVehicle(in, chassis, engine, gearbox, type, body, sk, world(), 1, mod);
    }
};

bool has(const VehicleEstimate& r, int warning) {
    return std::find(r.warnings.begin(), r.warnings.end(), warning) != r.warnings.end();
}

// A 1000 kg chassis, an engine of hp horsepower and as many foot-pounds and four gears.
Parts slowParts(int hp) {
    Parts p;
    p.chassis.record.ChassisWeightKG = 1000;
    p.engine.hp = hp, p.engine.torque = hp;
    p.gearbox.Gears = 4, p.gearbox.MaxTorqueInput = 1000;
    return p;
}

// A body with a frontal area and a drag of 1.
VehicleBodyFigures unitFront() {
    VehicleBodyFigures body;
    body.frontalArea = 1, body.dragCoefficient = 1;
    return body;
}

// A vehicle's 21 sliders at values that all differ, in the order of the inputs' fields.
struct Distinct {
    float IStyle = 0.11f, IInno = 0.13f, ILux = 0.17f, IComf = 0.19f, ISafe = 0.23f, ITech = 0.29f, MQual = 0.31f,
          MInter = 0.37f, MPaint = 0.41f, MManu = 0.43f, DStyle = 0.47f, DLux = 0.53f, DSafety = 0.59f,
          DCargo = 0.61f, DDepend = 0.67f, TDemo = 0.71f, TPerf = 0.73f, TFuel = 0.79f, TComf = 0.83f, TUtil = 0.89f,
          TReli = 0.97f;
    VehicleDesignInputs inputs() const {
        VehicleDesignInputs in;
        in.Scroll_InteriorStyle = IStyle, in.Scroll_InteriorInno = IInno, in.Scroll_InteriorLux = ILux,
        in.Scroll_InteriorComf = IComf, in.Scroll_InteriorSafe = ISafe, in.Scroll_InteriorTech = ITech;
        in.Scroll_MatMatQual = MQual, in.Scroll_MatMatInterQual = MInter, in.Scroll_MatPaintQual = MPaint,
        in.Scroll_MatManuTech = MManu;
        in.Scroll_DesignStyle = DStyle, in.Scroll_DesignLux = DLux, in.Scroll_DesignSafety = DSafety,
        in.Scroll_DesignCargo = DCargo, in.Scroll_DesignDepend = DDepend;
        in.Scroll_TestDemo = TDemo, in.Scroll_TestPerform = TPerf, in.Scroll_TestFuel = TFuel,
        in.Scroll_TestComf = TComf, in.Scroll_TestUtil = TUtil, in.Scroll_TestReli = TReli;
        return in;
    }
};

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
    // A new vehicle: share 1, months M + 1 before the pace. The pace is squared by the fast
    // power: 0.5 -> 0.250003815, 1 -> 1.00000763, 0.71875 -> 0.516586304 (exact products would
    // give 2048665, 7114048 and 3849251).
    {
        const std::int64_t base = static_cast<std::int64_t>(1000 * 400 * Y103);
        ASSERT_EQ(base, 1801025);  // 400000 x 1.03^51 (4.50256348)
        const int M = ti(Y1005 * 2.0) + ti(80 / 30.0);
        struct Case {
            float pace;
            std::int64_t cost;
            int months;
        } cases[] = {
            {0.0f, base / 5, M + 1 + ti(110 / 15.0 * 9.55)},
            {0.5f, 2048691, M + 1 + ti(110 / 15.0 * (0.5 / 0.55 - 0.45))},  // 0.250003815 x 4.5 x base / 1.2 + 360205
            {1.0f, 7114100, M + 1},                                          // 1.00000763 x 4.5 x base / 1.2 + 360205
            // a pace of 0.71875 takes a month off: (0.71875 - 0.5) / 0.2 = 1.09
            {0.71875f, 3849148, M + 1 + ti(110 / 15.0 * (0.5 / 0.76875 - 0.45)) - 1},
            // a pace of 0.6875 adds its one month, trunc(110 / 15 x (0.5 / 0.7375 - 0.45)) = trunc(1.67), and takes
            // none off: (0.6875 - 0.5) / 0.2 = 0.94; its fast square 0.472640991 x 4.5 x base / 1.2 + 360205
            {0.6875f, 3552348, M + 1 + 1},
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
    const double one = fastPow(1.0f, 2);  // the fast square of a full slider and of pace 1
    const std::int64_t base = static_cast<std::int64_t>(one * Y105 * 20000.0 + 1000 * 400 * Y103);
    const int M = ti(2 * 0.9 + Y1005 * 2.0) + 2;
    struct Case {
        int baseReq;
        double share;  // 0: the full base, one more month
        bool warned;
        int completion = 0;  // the base car's completion time C
    } cases[] = {
        // Each rule on both sides of its margin: 20 > R + 12 up to R = 7, 20 > R + 7 up to 12, 20 > R + 4 up to 15.
        {5, 0, true},       {7, 0, true},        {8, 0.25, false}, {10, 0.25, false}, {12, 0.25, false},
        {13, 0.2, false},   {14, 0.2, false},    {15, 0.2, false}, {16, 0.15, false}, {20, 0.15, false},
        // Each of the three rules asks M >= C: a base that took M months still counts, one of M + 1 leaves
        // the last share rule (0.15) to every requirement.
        {5, 0, true, M},    {5, 0.15, false, M + 1}, {8, 0.25, false, M}, {8, 0.15, false, M + 1},
        {13, 0.2, false, M}, {13, 0.15, false, M + 1}};
    for (const auto& c : cases) {
        VehicleModification mod;
        mod.baseCarDesignReq = c.baseReq;
        mod.baseCarCompletionTime = c.completion;
        mod.chassisChangeShare = mod.engineChangeShare = mod.gearboxChangeShare = 0;
        const VehicleEstimate r = p.run(in, mod);
        ASSERT_EQ(r.DesignReq, 20);
        const std::int64_t cost = c.share == 0 ? base : static_cast<std::int64_t>(base * c.share);
        EXPECT_EQ(r.designCost, static_cast<std::int64_t>(one * 4.5 * (cost / 1.2) + cost / 5)) << c.baseReq;
        EXPECT_EQ(r.months, std::max(1, c.share == 0 ? M + 1 : ti(M * c.share + 1))) << c.baseReq;
        EXPECT_EQ(has(r, kWarnTooFarFromBase), c.warned) << c.baseReq << " " << c.completion;
    }
}

TEST(VehicleEstimate, FuelEconomyIsHeldToTheEngineMileage) {
    // No body, no weight: the economy is 0.2 (untested performance) + 4 gears × 0.5 + 1 = 3.2.
    // The rating is trunc(economy x 2) held within 1 and 100.
    struct Case {
        float mileage;
        float mpg;
        int warning;  // 0: none
        int rating;
    } cases[] = {{1, 1.5f, kWarnFuelCapped, 3}, {10, 4.0f, kWarnFuelFloor, 8}, {5, 3.2f, kWarnFuelLow, 6},
                 {4, 3.2f, 0, 6},
                 // Each bound from its nearer side: 1.5 x 2.13 = 3.195 caps, 1.5 x 2.14 = 3.21 does not;
                 // 0.75 x 4.26 = 3.195 is no low economy, 0.75 x 4.27 = 3.2025 is; 0.4 x 7.99 = 3.196 is
                 // no floor, 0.4 x 8.01 = 3.204 is. Ratings: 6.39, 6.4 and 6.408 are all 6.
                 {2.13f, 3.195f, kWarnFuelCapped, 6}, {2.14f, 3.2f, 0, 6}, {4.26f, 3.2f, 0, 6},
                 {4.27f, 3.2f, kWarnFuelLow, 6}, {7.99f, 3.2f, kWarnFuelLow, 6}, {8.01f, 3.204f, kWarnFuelFloor, 6},
                 // An engine of 0.2 mpg caps the economy at 0.3: its rating int(0.6) = 0 is raised to 1.
                 {0.2f, 0.3f, kWarnFuelCapped, 1}};
    for (const auto& c : cases) {
        Parts p;
        p.gearbox.Gears = 4;
        p.engine.fuelmilage = c.mileage;
        const VehicleEstimate r = p.run(zeroSliders());
        EXPECT_NEAR(r.mpg, c.mpg, 1e-5) << c.mileage;
        for (int w : {kWarnFuelCapped, kWarnFuelFloor, kWarnFuelLow}) EXPECT_EQ(has(r, w), w == c.warning) << c.mileage;
        EXPECT_EQ(r.Fuel, c.rating) << c.mileage;
    }
}

// A gearbox that takes exactly the engine's torque costs nothing.
TEST(VehicleEstimate, AGearboxOfTheEnginesTorqueKeepsQualityAndDependability) {
    Parts p;
    p.engine.torque = 100, p.engine.engineReliability = 100;
    p.gearbox.MaxTorqueInput = 100, p.gearbox.ReliabiltyRating = 100;
    VehicleDesignInputs in = zeroSliders();
    in.Scroll_DesignDepend = 1;
    const VehicleEstimate r = p.run(in);
    EXPECT_EQ(r.Quality, 20);        // 10 + 5 + 5
    EXPECT_EQ(r.Dependability, 52);  // 20 + 10 + 20 + 2.5
    EXPECT_FALSE(has(r, kWarnGearboxTorque));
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

// The lost percents divide by the rating before the check; a rating of 0 loses nothing and says 0
// (0 / 0 made an integer would print any number). Gearbox 20 against torque 100: f = 0.2.
TEST(VehicleEstimate, TheTorqueWarningOfANoughtRatingLosesNoPercent) {
    const struct {
        const char* what;
        int smooth;
        float lux, style, paint;
        int quality, dependability, lostQuality, lostDependability;
    } rows[] = {
        // Quality 0; dependability trunc(50 / 100 x 5) = 2 -> trunc(trunc(0.2 x 2) x 0.95) = 0, all of it lost.
        {"no quality", 50, 0, 0, 0, 0, 0, 0, 100},
        // Quality 5 + 5 + 10 = 20 -> trunc(20 x 0.25 x 0.2 + 20 x 0.7) = 15, a quarter lost; dependability 0.
        {"no dependability", 0, 1, 1, 1, 15, 0, 25, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Parts p;
        p.engine.torque = 100, p.engine.Rating_Smooth = row.smooth;
        p.gearbox.MaxTorqueInput = 20;
        VehicleDesignInputs in = zeroSliders();
        in.Scroll_DesignLux = row.lux, in.Scroll_DesignStyle = row.style, in.Scroll_MatPaintQual = row.paint;
        const VehicleEstimate r = p.run(in);
        EXPECT_TRUE(has(r, kWarnGearboxTorque));
        EXPECT_EQ(r.Quality, row.quality);
        EXPECT_EQ(r.Dependability, row.dependability);
        EXPECT_EQ(r.torqueLossQuality, row.lostQuality);
        EXPECT_EQ(r.torqueLossDependability, row.lostDependability);
    }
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
    EXPECT_FALSE(r.reaches62Mph);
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
        {-1, 2, 5, 0.6f, 0.5f, 0.4f, 0.7f, 0.3f, 0.2f, 0.8f, 0.9f, 0.5f},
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

// A vehicle whose 21 sliders all differ, with a buyer income, skills, rates and parts with costs:
// requirements, unit cost, design cost, months and weight of a new vehicle (share 1).
TEST(VehicleEstimate, FiguresOfAFullDesign) {
    VehicleDesignInputs in;
    Distinct v;
    v.DStyle = 0.53f;
    const auto [IStyle, IInno, ILux, IComf, ISafe, ITech, MQual, MInter, MPaint, MManu, DStyle, DLux, DSafety, DCargo,
                DDepend, TDemo, TPerf, TFuel, TComf, TUtil, TReli] = v;
    in = v.inputs();
    in.SlidersDesignPace = 0.3f;
    // The design requirement's sum is 55.89, so that any added slider term moves it.
    in.DemoIncome = 3;
    Parts p;
    p.chassis.record.Unit_Manu_Cost = 1000, p.chassis.record.Req_Manu = 30, p.chassis.record.ChassisWeightKG = 700;
    p.engine.unitcost = 1200, p.engine.manureq = 24, p.engine.weight = 450;
    p.gearbox.Manu_Cost = 300, p.gearbox.Manu_Req = 18, p.gearbox.Weight = 120;
    p.type.WealthIndex = 4, p.type.Weight = 0.6f;
    VehicleBodyFigures body;
    body.length = 180, body.width = 70, body.height = 55;
    DesignSkills sk;
    sk.SKILL_RND = 40, sk.DESIGN_BODY = 30;
    DesignWorld w = world();
    w.interestRate = 1.5f, w.carPriceRate = 1.3f, w.qualityFactor = 1.1f, w.overallVAL = 40;
    const VehicleEstimate r = estimateVehicle(in, p.chassis, p.engine, p.gearbox, p.type, body, sk, w, 1, {});
    // Squares and the fourth power of the costs are fast powers.
    auto q = [](double x) { return double(fastPow(static_cast<float>(x), 2)); };
    auto t64 = [](double x) { return static_cast<std::int64_t>(x); };
    const double skillFree = (1 - 40 / 100.0) * 5;  // 3
    const double sum = double(IStyle) + IInno + ILux + IComf + ISafe + ITech + MQual + MInter + MPaint + MManu +
                       DStyle + DLux + DSafety + DCargo + DDepend + TDemo + TPerf + TFuel + TComf + TUtil + TReli;
    const double avg = sum / 21;
    const double tests = double(TComf) + TDemo + TFuel + TPerf + TReli + TUtil;

    EXPECT_EQ(r.DesignReq, ti(DDepend * 15.0 + DCargo * 5.0 + DLux * 6.0 + DSafety * 10.0 + DStyle * 10.0 +
                              IInno * 6.0 + ISafe * 10.0 + IComf * 4.0 + tests * 4 + MManu + 2.0 * MInter + MQual +
                              MPaint + skillFree));
    EXPECT_EQ(r.ManuReq,
              std::min(100, ti(ILux * 3.0 + IComf * 3.0 + ISafe * 3.0 + IStyle * 3.0 + ITech * 3.0 + MManu * 7.0 +
                               (double(MInter) + MQual + MPaint) * 4 + (18 + 24 + 30) / 4.8 + skillFree +
                               (double(DDepend) + DCargo + DLux + DSafety + DStyle + tests) * 0.5 + 3 * TDemo)));

    const float Y102 = fastPow(1.02f, 51), Y103 = fastPow(1.03f, 51), Y104 = fastPow(1.04f, 51),
                Y105 = fastPow(1.05f, 51), Y1005 = fastPow(1.005f, 51), Y10035 = fastPow(1.0035f, 51);
    const double S = (q(ILux) + q(IComf) + q(ISafe) + q(ITech) + (q(IInno) + q(IStyle)) / 2.5) / 3.5 +
                     (q(DCargo) + q(DDepend) + q(DSafety) + q(DStyle) + q(DLux)) * 0.25 +
                     (q(TDemo) + q(TPerf) + q(TFuel) + q(TComf) + q(TUtil) + q(TReli)) / 7 +
                     (q(MQual) + q(MManu) + q(MInter) + q(MPaint)) / 1.5;
    const int sliderCost = ti(S * Y102 * 200 * (4 / 3.0) * (1.5 / 2.1) * 1.3f * 1.1f + 3 / 5.0 * Y102 * 130 +
                              Y102 * 150 * (3 / 10.0) * TDemo);
    const std::int64_t finish = t64(fastPow(static_cast<float>(avg), 4) * Y104 * 450);
    EXPECT_EQ(r.unitCost,
              static_cast<std::uint32_t>(t64(1000.0 + sliderCost + 1200 + 300 + finish - 30 / 100.0 * ti(sliderCost / 10.0))));

    const double Q = q(DCargo) + q(DDepend) + q(DLux) + q(DSafety) + q(DStyle) + q(IInno) + q(ISafe) + q(IStyle) +
                     2 * (q(TComf) + q(TDemo) + q(TFuel) + q(TPerf) + q(TReli) + q(TUtil));
    const std::int64_t base =
        t64(Q * Y105 * 20000 + double(2500 * 400) * Y103 + Y105 * 400.0 * finish + Y103 * 40000 * (3 / 10.0) * TDemo);
    EXPECT_EQ(r.designCost, t64(q(0.3f) * 4.5 * (base / 1.2) + base / 5));

    const int M = ti((2.0 * DDepend + 2.0 * DCargo + DLux + DSafety + DStyle) * 0.9 + (double(IStyle) + IInno + ISafe) * 0.7 +
                     tests * 1.5 + Y1005 * 2.0 - Y1005 * 3.0 * 40 / 100 - 40 / 100.0 * 2 + Y10035 * 1.25 * avg) +
                  ti((1950 - 1870) / 30.0);
    const double rr = 0.5 / (double(0.3f) + 0.05) - 0.45;
    EXPECT_EQ(r.months, ti(M * 1.0 + 1) + ti((1950 - 1840) / 15.0 * rr));

    const float Y0990b = fastPow(0.99f, 100);  // the years left to 2050
    const double K = (1.3 - Y0990b * 0.3) * DSafety + (MQual * 0.35 + 1) + (Y10035 * 0.2 + 0.5) * DLux + IComf * 0.6 +
                     ILux * 0.7 + ISafe * 1.25 + MInter * 0.35 - (double(MManu) + TFuel + TPerf) * 0.4;
    EXPECT_EQ(r.weight, ti(std::fabs(fastPow(1.0135f, static_cast<float>(51 / 1.4)) * (0.6f + 0.15) * 50 * K) +
                           450 * 0.4536 + 700 + 120 * 0.4536 + (70.0 + 180 + 55) * 1.525 * (0.6f + 0.1)));
}

// The nine ratings of a vehicle whose sliders and parts all differ, for a buyer of age 2 and
// gender 0 (offsets: performance +0.1, power +0.1, drivability +0.05, safety -0.1, cargo -0.1,
// luxury +0.05, dependability -0.05), each from its sum with the figures the estimate gives: a slow
// vehicle (no body: no acceleration, braking counted as 10000, acceleration as 60) and a fast one.
TEST(VehicleEstimate, RatingsOfAFullDesign) {
    VehicleDesignInputs in;
    const Distinct v;
    const auto [IStyle, IInno, ILux, IComf, ISafe, ITech, MQual, MInter, MPaint, MManu, DStyle, DLux, DSafety, DCargo,
                DDepend, TDemo, TPerf, TFuel, TComf, TUtil, TReli] = v;
    in = v.inputs();
    in.DemoAge = 2, in.DemoGender = 0, in.DemoIncome = 3;
    Parts p;
    ChassisRecord& ch = p.chassis.record;
    ch.ChassisWeightKG = 700, ch.Overall_Performance = 40, ch.Overall_Strength = 60, ch.Overall_Comfort = 50,
    ch.Overall_Dependabilty = 70, ch.StaticOverallPerformance = 45, ch.StaticOverallDependabilty = 55;
    p.chassis.frameSafety = 0.6f, p.chassis.frontSteering = 0.5f, p.chassis.rearSteering = 0.4f,
    p.chassis.driveRide = 0.3f, p.chassis.frontBraking = 0.7f, p.chassis.rearBraking = 0.65f,
    p.chassis.susBraking = 0.55f;
    EngineRecord& en = p.engine;
    en.weight = 450, en.torque = 300, en.fuelmilage = 20, en.Rating_Smooth = 40, en.engineReliability = 80;
    en.length = 30, en.width = 25;
    GearboxRecord& gb = p.gearbox;
    gb.Weight = 120, gb.Gears = 4, gb.LoRatio = 0.3f, gb.HiRatio = 0.8f, gb.FuelRating = 50, gb.ComfortRating = 50,
    gb.PowerRating = 60, gb.PerformanceRating = 40, gb.ReliabiltyRating = 90, gb.GB_Comfort = 0.2f,
    gb.GB_Smoothness = 0.35f, gb.MaxTorqueInput = 400, gb.StaticPerformanceRating = 50;
    p.type.Weight = 0.5f, p.type.Cargo = 0.5f;
    CarTypeRecord& ty = p.type;
    ty.Rating_Performance = 0.3f, ty.Rating_Drivability = 0.2f, ty.Rating_Luxury = 0.25f, ty.Rating_Safety = 0.15f,
    ty.Rating_Fuel = 0.35f, ty.Rating_Power = 0.1f, ty.Rating_Cargo = 0.05f, ty.Rating_Dependability = 0.4f;
    DesignSkills sk;
    sk.DESIGN_SAFETY = 40, sk.DESIGN_LUX = 50, sk.DESIGN_BODY = 30;
    const struct {
        const char* what;
        int hp;
        VehicleBodyFigures body;
    } rows[] = {{"slow", 20, {0, 0, 0, 200, 1}}, {"fast", 120, {400, 170, 140, 20, 0.4f}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        en.hp = row.hp;
        const VehicleEstimate r = estimateVehicle(in, p.chassis, en, gb, p.type, row.body, sk, world(), 1, {});
        const bool slow = std::string(row.what) == "slow";
        ASSERT_EQ(r.acceleration == 0, slow);
        const double accel = slow ? 60 : std::min(double(r.acceleration), 60.0);
        const double brk = slow ? 10000 : r.braking;
        const int wk = r.weight;
        const double lbs = wk * 2.205;
        const double pw = std::clamp(en.hp / (lbs / 2000) * 0.003 - 0.024, 0.01, 1.0);
        auto in1 = [](int v) { return v > 100 ? 100 : (v < 0 ? 1 : v); };
        auto in0 = [](int v) { return std::clamp(v, 0, 100); };
        const double h = r.handling, speed = r.topSpeed;
        EXPECT_EQ(r.Performance, in1(ti(pw * 45 + 40 / 100.0 * 10 + TPerf * 15 + h * 5.0 + speed / 321 * 5 +
                                        40 / 100.0 * 5 + 50 / brk * 5 + (60 - accel) / 60 * 10 + 0.1f * 75 * TDemo)));
        EXPECT_EQ(r.Drivability, in1(ti(0.5f * 6.0 + 40 / 100.0 * 27 + 0.4f * 6.0 - 0.2f * 5.0 + h / 1.4 * 41 +
                                        0.3f * 15.0 + TPerf * 12 - TComf * 2 + 0.05f * 75 * TDemo)));
        EXPECT_EQ(r.Safety, in1(ti(ISafe * 10 + DSafety * 10 + 0.6f * 15.0 +
                                   (double(ITech) + MManu + MInter + MQual + TReli) * 2 + wk / 4000.0 * 20 +
                                   40 / 100.0 * 15 + 50 / brk * 5 + 60 / 100.0 * 15 + -0.1f * 75 * TDemo)));
        EXPECT_EQ(r.Power, in0(ti(300 / 600.0 * 70 + std::min(ti(r.towing / 25000.0 * 20), 50) + 60 / 100.0 * 10 +
                                  0.1f * 20 * TDemo)));
        const int cargo = in0(ti(DCargo * 10.0 + std::min(ti(r.cargoSpace / 3200.0 * 85), 85) + TUtil * 5.0 +
                                 -0.1f * 30 * TDemo));
        EXPECT_EQ(r.Cargo, cargo);
        EXPECT_EQ(r.Luxury, in0(ti(DStyle * 7.0 + DLux * 7.0 + IComf * 4.0 + IInno * 4.0 + ILux * 8.0 + IStyle * 4.0 +
                                   ITech * 3.0 + MInter * 5.0 + TComf * 5.0 + TUtil * 3.0 + 50 / 100.0 * 15 +
                                   50 / 100.0 * 8 + 40 / 100.0 * 10 + cargo / 100.0 * 5 + 0.35f * 5.0 +
                                   50 / 100.0 * 7 + 0.05f * 75 * TDemo)));
        EXPECT_EQ(r.Quality, in0(ti(DLux * 5.0 + DDepend * 10.0 + DStyle * 5.0 + MManu * 5.0 + MInter * 15.0 +
                                    MPaint * 10.0 + TReli * 10.0 + TUtil * 5.0 + 90 / 100.0 * 5 + 70 / 100.0 * 5 +
                                    80 / 100.0 * 5 + 30 / 100.0 * 20 + 3 / 15.0 * 75 * TDemo)));
        EXPECT_EQ(r.Dependability, in0(ti(MQual * 5.0 + DDepend * 20.0 + TReli * 15.0 + TUtil * 5.0 +
                                          70 / 100.0 * 15 + 60 / 100.0 * 5 + 90 / 100.0 * 10 + 80 / 100.0 * 20 +
                                          40 / 100.0 * 5 + -0.05f * 75 * TDemo)));
        // The type-weighted mean: W = trunc(300 x 1.8) = 540.
        const double weighted = r.Dependability * double(0.4f) + r.Cargo * double(0.05f) +
                                r.Drivability * double(0.2f) + r.Fuel * double(0.35f) + r.Luxury * double(0.25f) +
                                r.Performance * double(0.3f) + r.Power * double(0.1f) + r.Safety * double(0.15f);
        EXPECT_EQ(r.TypeRating, ti(ti(3 * weighted) / double(ti(300.0 * (double(0.3f) + 0.2f + 0.25f + 0.15f + 0.35f +
                                                                         0.1f + 0.05f + 0.4f))) * 100));
        // Towing from its own formula: ((1 - 0.8) x 0.5 + (1 - 0.3) x 1.25) x 300 x 14 / 2.583 + 55.
        EXPECT_EQ(r.towing, ti(((1.0 - 0.8f) * 0.5 + (1.0 - 0.3f) * 1.25) * 300 * 14 / 2.583 + 55));
        // Fuel economy: cruise power and drive term from the body and the weight, within 0.4 and 1.5 of 20.
        const VehicleBodyFigures& b = row.body;
        const float A = b.frontalArea * 0.092903f * 0.7f * b.dragCoefficient;
        const float road = A * 21253.933f * 0.00134102209f + static_cast<float>(lbs) * 4.076055f * 0.00134102209f;
        const double y = A * 2571.353 * 0.00134102209 + wk * 2.015955 * 0.00134102209;
        const double x = 300 * 1.05 / wk * ((0.3f + 0.01) * 0.5) * (row.hp * 1.05 / y);
        double fuel = 50 / 100.0 * 1.9 + TFuel * 0.7 + (1 - TPerf) * 0.2 + 4 * 0.5 +
                      (300 / ((4 - 0.3f) * double(road)) + x) * 20 + 1;
        fuel = std::min(std::max(fuel, 0.4 * 20), 1.5 * 20);
        EXPECT_NEAR(r.mpg, fuel, 1e-4);
        EXPECT_EQ(r.Fuel, std::clamp(ti(fuel * 2), 1, 100));
        if (slow) continue;
        // Top speed of the fast one (wp = trunc(weight / 120) at most 15: no loss).
        ASSERT_LE(wk / 120, 15);
        const float k = b.frontalArea * 0.1f * b.dragCoefficient * 0.6461f, Fw = wk * 0.14715f, P = 120 * 745.699872f;
        const float D = fastPow(Fw / k, 3) / 27 + (P / k) * (P / k) * 0.25f;
        const float s = fastPow(D, 0.5f);
        const float q = P / (b.frontalArea / 10 * b.dragCoefficient * 1.2922f);
        const float d = q - s;
        const float v = (d > 0 ? 1.0f : -1.0f) * fastPow(std::fabs(d), 0.3333f) + fastPow(s + q, 0.3333f);
        double top = ((1 + 4 * 0.02) * 0.45 + 2.3 + 0.8f) * v;
        const double limit = fastPow(120 * 745.7f / (b.frontalArea * 0.092903f * b.dragCoefficient * 1.25f),
                                     0.33333334f) * 3.6;
        const double hh = 0.8f + 4 * 0.02;
        if (top > limit)
            top = hh * 18 + limit + 6;
        else if (limit + 6 + hh * 9 > top)
            top += hh * 9 + 6;
        EXPECT_NEAR(r.topSpeed, top, 1e-3);
    }
}

// A new vehicle's image: from the company's images scaled by the type rating, or, when a base car's
// image above 0 is carried or else a recent vehicle of the name has an image above 0, a twentieth of
// the way from that image to the type rating; within 0 and 100. Images 60, 50, 20 (racing), 40.
TEST(VehicleEstimate, NewVehicleImageByWhatIsCarried) {
    const struct {
        int typeRating;
        float base, recent, image;
    } rows[] = {
        {90, 0, 0, (120 + 50 + 40 + 10) / 4.5f * (90 / 75.0f)},  // 58.67
        {90, 50, 30, (90 - 50) / 20.0f + 50},                     // the base wins: 52
        {90, 0, 30, (90 - 30) / 20.0f + 30},                      // 33
        {90, 0, 1, (90 - 1) / 20.0f + 1},                         // 5.45
        {200, 0, 0, 100},                                         // 130.4, cut
        {-2000, 50, 0, 0},                                        // -52.5, raised
    };
    for (const auto& r : rows)
        EXPECT_NEAR(newVehicleImage(60, 50, 20, 40, r.typeRating, r.base, r.recent), r.image, 1e-4)
            << r.typeRating << " " << r.base << " " << r.recent;
}

// Top speed by its branches, each worked from the cubic root v, the power limit with its loss by
// the weight per horsepower wp (none up to 15, (wp - 15) / 15 - d / 2 up to 38, 1.5 - d / 1.8
// above, d = (1 - HiRatio) + (1 - LoRatio)) and the two corrections: above the limit by the
// gearing (or the power of an engine of 14 hp or less, or the ratios from 38 kg/hp), below it by
// the gearing or the ratios. Weights are the estimate's own (read back); a light vehicle has no
// chassis, engine or gearbox weight.
TEST(VehicleEstimate, TopSpeedBranches) {
    const struct {
        const char* what;
        int hp;
        bool light;
        float hi, lo;
        int gears;
    } rows[] = {
        {"above the limit, wp at most 15", 120, false, 0.8f, 0.3f, 4},
        {"above, wp 16 to 37", 60, false, 0.8f, 0.3f, 4},
        {"above, wp 38 or more", 30, false, 0.8f, 0.3f, 4},
        {"above, wp 44", 37, false, 0.8f, 0.3f, 4},
        {"above, wp 39: the loss of the heavy", 42, false, 0.8f, 0.3f, 4},
        {"above, wp 38: the last of the middle loss, the ratios' correction", 43, false, 0.8f, 0.3f, 4},
        {"above, wp 37: the gearing's correction", 44, false, 0.8f, 0.3f, 4},
        {"above, 15 hp", 15, true, 0.8f, 0.3f, 4},
        {"above, 14 hp", 14, true, 0.8f, 0.3f, 4},
        {"below the limit, wp under 38", 100, false, 0, 0.3f, 1},
        {"below, wp 38 or more", 20, false, 0, 0.3f, 1},
    };
    // The ratings window squares P / k with the fast power, the estimate exactly.
    for (const DesignStage stage : {DesignStage::Estimate, DesignStage::Ratings})
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        SCOPED_TRACE(stage == DesignStage::Ratings ? "ratings window" : "estimate");
        Parts p;
        p.engine.hp = row.hp, p.engine.torque = 200, p.engine.fuelmilage = 20;
        p.gearbox.HiRatio = row.hi, p.gearbox.LoRatio = row.lo, p.gearbox.Gears = row.gears;
        if (!row.light) {
            p.chassis.record.ChassisWeightKG = 700, p.engine.weight = 450, p.gearbox.Weight = 120;
            p.type.Weight = 0.5f;
        }
        VehicleBodyFigures body;
        body.length = 400, body.width = 170, body.height = 140, body.frontalArea = 20, body.dragCoefficient = 0.4f;
        const VehicleEstimate r =
            estimateVehicle(zeroSliders(), p.chassis, p.engine, p.gearbox, p.type, body, {}, world(), 1, {}, stage);
        const int wk = r.weight, wp = wk / row.hp, g = row.gears;
        const float k = 20 * 0.1f * 0.4f * 0.6461f, Fw = wk * 0.14715f, P = row.hp * 745.699872f;
        const float square = stage == DesignStage::Ratings ? fastPow(P / k, 2) : (P / k) * (P / k);
        const float s = fastPow(fastPow(Fw / k, 3) / 27 + square * 0.25f, 0.5f);
        const float q = P / (20 / 10.0f * 0.4f * 1.2922f), d = q - s;
        const float v = (d > 0 ? 1.0f : -1.0f) * fastPow(std::fabs(d), 0.3333f) + fastPow(s + q, 0.3333f);
        double top = (((g > 3 ? 1 : g * 0.125) + g * 0.02) * 0.45 + 2.3 + row.hi) * v;
        const double dr = (1.0 - row.hi) + (1.0 - row.lo);
        const double loss = wp <= 15 ? 0 : std::max(0.0, wp > 38 ? 1.5 - dr / 1.8 : (wp - 15) / 15.0 - dr * 0.5);
        const double limit = fastPow(row.hp * 745.7f / (20 * 0.092903f * 0.4f * 1.25f), 0.33333334f) * (3.6 - loss);
        const double h = row.hi + g * 0.02, e = ((1.0 - row.hi) * 0.2 + (1.0 - row.lo)) * 10;
        const bool above = top > limit;
        if (above)
            top = wp < 38 ? (row.hp > 14 ? h * 18 + limit + 6 : h * 9 + row.hp * 0.4 + limit) : e + limit + 1;
        else if (limit + 6 + h * 9 > top)
            top += wp < 38 ? h * 9 + 6 : e + 1;
        EXPECT_EQ(above, row.hi > 0) << wp;
        if (row.hp >= 42 && row.hp <= 44) {
            EXPECT_EQ(wp, 81 - row.hp);
        }
        EXPECT_NEAR(r.topSpeed, top, 1e-3) << wp;
    }
}

// Before the body's first aerodynamic test its frontal area is 0: no air holds the vehicle back
// (k = 0 and k2 = 0 in the cubic) and the limit is the fast power of an infinite quotient, so
// the speed only gains its gearing's h x 9 + 6.
TEST(VehicleEstimate, AFrontOfNoAreaLimitsNothing) {
    Parts p = slowParts(60);
    p.gearbox.HiRatio = 0.8f, p.gearbox.LoRatio = 0.3f;
    VehicleBodyFigures body;
    body.length = 400, body.width = 170, body.height = 140;
    const VehicleEstimate r = p.run(zeroSliders(), {}, {}, body);
    const float Fw = r.weight * 0.14715f, P = 60 * 745.699872f;
    const float s = fastPow(fastPow(Fw, 3) / 27 + fastPow(P, 2) * 0.25f, 0.5f);
    const float q = P / (0 + 1), d = q - s;
    const float v = (d > 0 ? 1.0f : -1.0f) * fastPow(std::fabs(d), 0.3333f) + fastPow(s + q, 0.3333f);
    const int g = 4;
    const double h = 0.8 + g * 0.02;
    const double top = (((g > 3 ? 1 : g * 0.125) + g * 0.02) * 0.45 + 2.3 + 0.8) * v + h * 9 + 6;
    ASSERT_LT(r.weight / 60, 38);
    EXPECT_NEAR(r.topSpeed, top, 1e-3 * top);
}

// A component built more than 15 years before the current year (1950) is old: 1934 is, 1935 is not;
// each of the three parts counts.
TEST(VehicleEstimate, OldComponentsAreMoreThanFifteenYearsOld) {
    const struct {
        int chassis, engine, gearbox;
        bool old;
    } rows[] = {{1935, 1935, 1935, false}, {1934, 1950, 1950, true}, {1950, 1934, 1950, true}, {1950, 1950, 1934, true}};
    for (const auto& row : rows) {
        Parts p;
        p.chassis.record.YearBuilt = row.chassis, p.engine.yearbuilt = row.engine, p.gearbox.YearBuilt = row.gearbox;
        EXPECT_EQ(has(p.run(zeroSliders()), kWarnOldComponents), row.old)
            << row.chassis << " " << row.engine << " " << row.gearbox;
    }
}

// The power rating's towing term, truncated on its own: torque 600 and 300 with both gear ratios 0
// tow trunc(1.75 x torque x 14 / 2.583) = 5691 and 2845, giving trunc(4.55) = 4 and trunc(2.28) = 2;
// with the gearbox's power rating 50: 70 + 4 + 5 = 79 and 35 + 2 + 5 = 42. Torque 126 tows 1195, a term
// of trunc(0.956) = 0 just short of its first point: 14.7 + 0 + 5 = 19.7.
TEST(VehicleEstimate, PowerRatingTakesTheTowingTerm) {
    const struct {
        int torque, tow, power;
    } rows[] = {{600, 5691, 79}, {300, 2845, 42}, {126, 1195, 19}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.torque);
        Parts p;
        p.engine.torque = row.torque;
        p.gearbox.MaxTorqueInput = 1000;
        p.gearbox.LoRatio = 0, p.gearbox.HiRatio = 0, p.gearbox.PowerRating = 50;
        const VehicleEstimate r = p.run(zeroSliders());
        EXPECT_EQ(r.towing, row.tow);
        EXPECT_EQ(r.Power, row.power);
    }
}

// Terms of less than a whole point, each held by placing its rating's sum half a point (or a
// thousandth) past a whole number with an input that feeds that rating alone, buyer of age 0 and
// gender 0 (drivability +0.05, dependability +0.05, safety -0.1), every test run at 1: the buyer's
// terms are 3.75, 3.75 and -7.5.
TEST(VehicleEstimate, SmallRatingTermsAtTheirTruncation) {
    VehicleDesignInputs in = zeroSliders();
    in.Scroll_TestDemo = 1, in.Scroll_TestPerform = 0.4f, in.Scroll_TestComf = 0.3f, in.Scroll_InteriorSafe = 0.2f,
    in.Scroll_DesignSafety = 0.35f, in.Scroll_TestReli = 0.45f, in.Scroll_MatMatQual = 0.25f;
    in.DemoAge = 0, in.DemoGender = 0;
    Parts p;
    ChassisRecord& ch = p.chassis.record;
    ch.ChassisWeightKG = 800, ch.Overall_Performance = 30, ch.Overall_Strength = 40, ch.Overall_Dependabilty = 20,
    ch.StaticOverallPerformance = 35;
    p.chassis.frontSteering = 0.3f, p.chassis.rearSteering = 0.2f;
    p.engine.hp = 20, p.engine.Rating_Smooth = 30;
    p.gearbox.GB_Comfort = 0.1f, p.gearbox.ReliabiltyRating = 40;
    DesignSkills sk;
    sk.DESIGN_SAFETY = 20;
    // A body of no size with a broad front: too slow, braking counted as 10000.
    VehicleBodyFigures broad;
    broad.frontalArea = 200;
    auto run = [&] { return p.run(in, {}, sk, broad); };
    const VehicleEstimate first = run();
    ASSERT_EQ(first.acceleration, 0.0f);
    const double h = first.handling;
    const int wk = first.weight;

    // Drivability without the ride: 0.3 x 6 + 0.3 x 27 + 0.2 x 6 - 0.1 x 5 + h / 1.4 x 41 + 0.4 x 12 - 0.3 x 2 + 3.75.
    const double drive0 = 0.3f * 6.0 + 30 / 100.0 * 27 + 0.2f * 6.0 - 0.1f * 5.0 + h / 1.4 * 41 + 0.4f * 12 -
                          0.3f * 2 + 0.05f * 75 * 1.0f;
    const int driveWant = ti(drive0) + 1;
    p.chassis.driveRide = static_cast<float>((driveWant + 0.5 - drive0) / 15.0);
    // Dependability without the design's own term: 0.25 x 5 + 0.45 x 15 + 0.2 x 15 + 0.4 x 5 + 0.4 x 10
    // + 0.3 x 5 + 3.75; the design slider, read by no other term of it, puts it half a point past.
    const double dep0 = 0.25f * 5.0 + 0.45f * 15.0 + 20 / 100.0 * 15 + 40 / 100.0 * 5 + 40 / 100.0 * 10 +
                        30 / 100.0 * 5 + 0.05f * 75 * 1.0f;
    const int depWant = ti(dep0) + 1;
    in.Scroll_DesignDepend = static_cast<float>((depWant + 0.5 - dep0) / 20.0);
    // Safety a thousandth past a whole number: 50 / 10000 x 5 = 0.025 of it is the slow vehicle's braking.
    const double safe0 = 0.2f * 10.0 + 0.35f * 10.0 + (0.0 + 0 + 0 + 0.25f + 0.45f) * 2 + wk / 4000.0 * 20 +
                         20 / 100.0 * 15 + 50 / 10000.0 * 5 + 40 / 100.0 * 15 + (-0.05f + -0.05f) * 75 * 1.0f;
    const int safeWant = ti(safe0) + 1;
    p.chassis.frameSafety = static_cast<float>((safeWant + 0.001 - safe0) / 15.0);
    const VehicleEstimate r = run();
    ASSERT_EQ(r.weight, wk);
    EXPECT_EQ(r.Drivability, driveWant);
    EXPECT_EQ(r.Dependability, depWant);
    EXPECT_EQ(r.Safety, safeWant);
}

// Months of work with research skill 100 (its term 3 x Y1005), designs of dependability and cargo
// at 1 and the headquarters value placing M's sum a fraction past a whole number; at pace 0.5
// the months are M + 1 and extra trunc(110 / 15 x (0.5 / 0.55 - 0.45)) = 3. Before the headquarters
// the sum is 3.6 + 2 x 1.28871155 - 3 x 1.28871155 + 1.19453430 x 1.25 x 2 / 21 = 2.45349492.
TEST(VehicleEstimate, MonthsTakeTheResearchSkill) {
    VehicleDesignInputs in = zeroSliders();
    in.Scroll_DesignDepend = 1, in.Scroll_DesignCargo = 1;
    in.SlidersDesignPace = 0.5f;
    Parts p;
    DesignSkills sk;
    sk.SKILL_RND = 100;
    const float Y1005 = fastPow(1.005f, 51), Y10035 = fastPow(1.0035f, 51);
    const double sum0 = (2.0 * 1 + 2.0 * 1) * 0.9 + Y1005 * 2.0 - Y1005 * 3.0 * 100 / 100 + Y10035 * 1.25 * (2 / 21.0);
    const struct {
        double past;  // the fraction the sum is placed past a whole number
        int months;
    } rows[] = {
        {0.3, 8},  // sum 2.3: M = 2 + trunc(80 / 30) = 4, months 4 + 1 + 3
        // sum 1.98: M = 1 + 2 = 3, months 3 + 1 + 3; the research term is the skill's full hundredth, a term of
        // 3 x 1.28871155 x 100 / 101 would leave 0.038 more of the sum (2.018) and a month more
        {0.98, 7},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.past);
        const int whole = static_cast<int>(std::floor(sum0 - row.past));
        DesignWorld w = world();
        w.overallVAL = static_cast<float>((sum0 - (whole + row.past)) * 50);  // overallVAL / 100 x 2
        const VehicleEstimate r = estimateVehicle(in, p.chassis, p.engine, p.gearbox, p.type, {}, sk, w, 1, {});
        EXPECT_EQ(r.months, row.months);
    }
}

// Weight of a type of weight 1 and a design safety of 1, the trim term K = (1.3 - 0.99^100 x 0.3)
// + 1, every other slider 0 and no parts: trunc(1.0135^(51 / 1.4) x 1.15 x 50 x K + body), the body's
// height (x 1.525 x 1.1) placing the sum 0.95 past a whole number, so that a tenth of a kilogram more
// of the trim (a year less of 0.99) moves it.
TEST(VehicleEstimate, WeightTakesTheSafetyTrimOfTheYear) {
    VehicleDesignInputs in = zeroSliders();
    in.Scroll_DesignSafety = 1;
    Parts p;
    p.type.Weight = 1;
    const double K = (1.3 - fastPow(0.99f, 100) * 0.3) * 1 + 1;
    const double trim = fastPow(1.0135f, static_cast<float>(51 / 1.4)) * (1 + 0.15) * 50 * K;
    const int want = ti(trim) + 1;
    VehicleBodyFigures body;
    body.height = static_cast<float>((want + 0.95 - trim) / (1.525 * 1.1));
    const VehicleEstimate r =
        estimateVehicle(in, p.chassis, p.engine, p.gearbox, p.type, body, {}, world(), 1, {});
    EXPECT_EQ(r.weight, want);
}

// Economy between its limits with the drive term: a body of frontal area 20 and drag 0.4, an
// 800 kg chassis, torque 100, 50 hp, four gears of low ratio 0.3, mileage 30.
TEST(VehicleEstimate, FuelEconomyWithTheDriveTerm) {
    Parts p;
    p.chassis.record.ChassisWeightKG = 800;
    p.engine.torque = 100, p.engine.hp = 50, p.engine.fuelmilage = 30;
    p.gearbox.Gears = 4, p.gearbox.LoRatio = 0.3f, p.gearbox.MaxTorqueInput = 1000;
    VehicleBodyFigures body;
    body.frontalArea = 20, body.dragCoefficient = 0.4f;
    const VehicleEstimate r =
        estimateVehicle(zeroSliders(), p.chassis, p.engine, p.gearbox, p.type, body, {}, world(), 1, {});
    const int wk = r.weight;
    ASSERT_EQ(wk, ti(fastPow(1.0135f, static_cast<float>(51 / 1.4)) * 0.15 * 50 * 1.0 + 800));
    const float A = 20 * 0.092903f * 0.7f * 0.4f;
    const float road = A * 21253.933f * 0.00134102209f + static_cast<float>(wk * 2.205) * 4.076055f * 0.00134102209f;
    const double y = A * 2571.353 * 0.00134102209 + wk * 2.015955 * 0.00134102209;
    const double x = 100 * 1.05 / wk * ((0.3f + 0.01) * 0.5) * (50 * 1.05 / y);
    const double fuel = 0.2 + 4 * 0.5 + (100 / ((4 - 0.3f) * double(road)) + x) * 30 + 1;
    ASSERT_GT(fuel, 0.75 * 30);
    ASSERT_LT(fuel, 1.5 * 30);
    EXPECT_NEAR(r.mpg, fuel, 1e-4);
    EXPECT_FALSE(has(r, kWarnFuelCapped) || has(r, kWarnFuelFloor) || has(r, kWarnFuelLow));
}

// A vehicle of no weight has no drive term, even with a front to push: material quality 0 leaves its term
// (MatMatQual x 0.35 + 1) at 1, and 1 + comfort 1/3 x 0.6 = 1.2 against (manufacturing + fuel test +
// performance test) x 0.4 = 1.2 makes the trim 0, and no part weighs anything. On a front of
// 20 and drag 0.4, A = 20 x 0.092903 x 0.7 x 0.4 = 0.520257 and road = A x 21253.933 x 0.00134102209 = 14.828357;
// an engine of 10 ft-lbs, 50 hp and 5 mpg on four gears of low ratio 0.3 gives 0.7 (fuel test) + 0 (performance
// test) + 2 + 10 / (3.7 x 14.828357) x 5 + 1 = 4.611329 mpg, within 0.75 x 5 and 1.5 x 5, rated trunc(9.22) = 9.
// Without weight the times are the drag's 6 x 0.4 alone: 2.4 s.
TEST(VehicleEstimate, AVehicleOfNoWeightHasNoDriveTerm) {
    VehicleDesignInputs in = zeroSliders();
    in.Scroll_InteriorComf = 1.0f / 3;
    in.Scroll_MatManuTech = in.Scroll_TestFuel = in.Scroll_TestPerform = 1;
    Parts p;
    p.engine.torque = 10, p.engine.hp = 50, p.engine.fuelmilage = 5;
    p.gearbox.Gears = 4, p.gearbox.LoRatio = 0.3f, p.gearbox.MaxTorqueInput = 1000;
    VehicleBodyFigures body;
    body.frontalArea = 20, body.dragCoefficient = 0.4f;
    const VehicleEstimate r = estimateVehicle(in, p.chassis, p.engine, p.gearbox, p.type, body, {}, world(), 1, {});
    EXPECT_EQ(r.weight, 0);
    EXPECT_NEAR(r.mpg, 4.611329, 1e-5);
    EXPECT_EQ(r.Fuel, 9);
    EXPECT_FALSE(has(r, kWarnFuelCapped) || has(r, kWarnFuelFloor) || has(r, kWarnFuelLow));
    ASSERT_TRUE(r.reaches62Mph);
    EXPECT_NEAR(r.acceleration, 2.4, 1e-6);
}

// Acceleration of a vehicle of 100 km/h or more: seconds to 60 and to 100 from the gearing term
// G = (1.1 - 50 / 100) x 0.2 + (0.3 + 1.5 - 4 / 10); a vehicle whose time to 60 would be under half a
// second takes 0.5 for both (drag 0.05: 6 x 0.05 = 0.3 and nearly nothing else), drag 0.09 (0.54) not.
TEST(VehicleEstimate, AccelerationOfAFastVehicle) {
    const struct {
        const char* what;
        int hp, torque, chassisKg;
        float drag;
        bool floor;
    } rows[] = {{"ordinary", 120, 300, 800, 0.4f, false},
                {"under half a second", 5000, 5000, 0, 0.05f, true},
                {"just over", 5000, 5000, 0, 0.09f, false},
                {"no torque", 120, 0, 800, 0.4f, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Parts p;
        p.chassis.record.ChassisWeightKG = row.chassisKg;
        p.chassis.record.StaticOverallPerformance = 40;
        p.engine.hp = row.hp, p.engine.torque = row.torque, p.engine.fuelmilage = 20;
        p.gearbox.Gears = 4, p.gearbox.LoRatio = 0.3f, p.gearbox.HiRatio = 0.8f, p.gearbox.MaxTorqueInput = 10000,
        p.gearbox.StaticPerformanceRating = 50;
        VehicleBodyFigures body;
        body.frontalArea = 20, body.dragCoefficient = row.drag;
        const VehicleEstimate r =
            estimateVehicle(zeroSliders(), p.chassis, p.engine, p.gearbox, p.type, body, {}, world(), 1, {});
        ASSERT_GE(r.topSpeed * 0.621371192, 62);
        EXPECT_TRUE(r.reaches62Mph);
        const int wk = r.weight;
        const float Pw = row.hp * 745.699872f;
        const float t = fastPow(row.torque * 1.35581795f, 0.5f) * fastPow(Pw, 0.5f);
        const float b = fastPow(wk * 2.2046f, 0.5f);
        const double G = (1.1 - 50 / 100.0) * 0.2 + (0.3f + 1.5 - 4 / 10.0);
        const double to60 = b * 719.44114176 / t * 0.4 * G + (wk * 2.2046 * 719.44114176 / Pw * 0.35 + row.drag * 6);
        const double to100 = b * 771.60617284 / t * 0.4 * G + (wk * 2.2046 * 771.60617284 / Pw * 0.35 + row.drag * 6);
        // The ratings window times the vehicle without the floor, and not at all without torque.
        const VehicleEstimate shown = estimateVehicle(zeroSliders(), p.chassis, p.engine, p.gearbox, p.type, body, {},
                                                      world(), 1, {}, DesignStage::Ratings);
        EXPECT_EQ(shown.accelerationTimed, row.torque > 0);
        if (row.torque > 0) {
            EXPECT_NEAR(shown.ratingsAcceleration60, to60, 1e-4);
            EXPECT_NEAR(shown.ratingsAcceleration100, to100, 1e-4);
        }
        ASSERT_EQ(row.torque == 0 || to60 < 0.5, row.floor);
        // Braking with no brakes (each 0) and chassis performance 40: 30 + 30 + 50 + (50 - 40 x 0.5) besides the
        // drag and weight.
        EXPECT_EQ(r.braking, ti((fastPow(0.99f, 51) * 100 * 1.01 + 130.16667 + (1.0 - row.drag) * (wk / 100.0) + 30 +
                                 30 + 50 + 30) *
                                fastPow(0.995f, 51)));
        EXPECT_NEAR(r.acceleration60, row.floor ? 0.5 : to60, 1e-4);
        EXPECT_NEAR(r.acceleration, row.floor ? 0.5 : to100, 1e-4);
    }
}

// Pace and months of a modification: a base car with months left adds no pace months (L = 1) where
// none left does (L = 0); shares 0.25 + 0.5 + 0.125 + 0.15 = 1.025, M = trunc(2 x 1.005^51) + 2 = 4,
// months trunc(4 x 1.025 + 1) = 5, at pace 0.3 extra trunc(110 / 15 x (0.5 / 0.35 - 0.45)) = 7. A sub-model
// with months left that takes no longer than its base (M <= C) withholds the pace: 0.5 is used.
TEST(VehicleEstimate, PaceOfAModificationWithMonthsLeft) {
    const Parts p;
    const float Y103 = fastPow(1.03f, 51);
    const std::int64_t base = static_cast<std::int64_t>(1000 * 400 * Y103);
    const struct {
        int left;
        bool subModel;
        int completion;
        bool offered;
        int months;
    } rows[] = {{0, false, 0, true, 5 + 7}, {1, false, 0, true, 5}, {1, true, 10, false, 5}, {1, true, 4, false, 5},
                {1, true, 3, true, 5},         {5, true, 3, false, 5},  {4, true, 3, true, 5}};  // M < L withholds too
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.left << " " << row.subModel << " " << row.completion);
        VehicleDesignInputs in = zeroSliders();
        in.SlidersDesignPace = 0.3f;
        VehicleModification mod;
        mod.engineChangeShare = 0.25f, mod.chassisChangeShare = 0.5f, mod.gearboxChangeShare = 0.125f;
        mod.baseCarMonthsLeft = row.left, mod.subModelMode = row.subModel, mod.baseCarCompletionTime = row.completion;
        const VehicleEstimate r = p.run(in, mod);
        ASSERT_EQ(ti(fastPow(1.005f, 51) * 2.0) + ti(80 / 30.0), 4);
        EXPECT_EQ(r.paceOffered, row.offered);
        const double paceSquared = fastPow(row.offered ? 0.3f : 0.5f, 2);
        const std::int64_t cost = static_cast<std::int64_t>(base * (0.25f + double(0.5f) + 0.125f + 0.15));
        EXPECT_EQ(r.designCost, static_cast<std::int64_t>(paceSquared * 4.5 * (cost / 1.2) + cost / 5));
        EXPECT_EQ(r.months, row.months);
    }
}

// A vehicle of 100 km/h or more that takes over a minute to it counts 60 seconds in its performance
// (the term (60 - 60) / 60 x 10 is 0); one under a minute counts its own time. 10 and 40 hp (torque
// alike) on a 1000 kg chassis with a frontal area of 1: 147 and 41 seconds.
TEST(VehicleEstimate, AnAccelerationOverAMinuteCountsSixtySeconds) {
    for (const int hp : {10, 40}) {
        SCOPED_TRACE(hp);
        const Parts p = slowParts(hp);
        const VehicleEstimate r = estimateVehicle(zeroSliders(), p.chassis, p.engine, p.gearbox, p.type, unitFront(), {},
                                                  world(), 1, {});
        ASSERT_GE(r.topSpeed * 0.621371192, 62);
        ASSERT_EQ(r.acceleration > 70, hp == 10);
        const double lbs = r.weight * 2.205;
        const double pw = std::clamp(hp / (lbs / 2000) * 0.003 - 0.024, 0.01, 1.0);
        const double accel = std::min(double(r.acceleration), 60.0);
        EXPECT_EQ(r.Performance, ti(pw * 45 + r.handling * 5.0 + r.topSpeed / 321 * 5 + 50.0 / r.braking * 5 +
                                    (60 - accel) / 60 * 10));
    }
}

// A built vehicle tows trunc(trunc((((1 - hi) x 0.5 + (1 - lo)) x 4 + 1.25) x torque x 7.5 + durability)
// x 0.454 - weight), at least 10: no torque on a 700 kg chassis tows 10; torque 300 at ratios 0.5 tows
// trunc(9562 x 0.454 - weight).
TEST(VehicleEstimate, ABuiltVehicleTowsAtLeastTen) {
    for (const int torque : {0, 300}) {
        SCOPED_TRACE(torque);
        Parts p;
        p.chassis.record.ChassisWeightKG = 700;
        p.engine.torque = torque;
        p.gearbox.LoRatio = p.gearbox.HiRatio = 0.5f, p.gearbox.MaxTorqueInput = 1000;
        const VehicleEstimate r = estimateVehicle(zeroSliders(), p.chassis, p.engine, p.gearbox, p.type, {}, {},
                                                  world(), 1, {}, DesignStage::Build);
        EXPECT_EQ(r.towing, torque == 0 ? 10 : ti(ti(4.25 * 300 * 7.5) * 0.454 - r.weight));
        // The ratings window shows the estimate's towing: (0.25 + 0.625) x 300 x 14 / 2.583 = 1422.8.
        const VehicleEstimate shown = estimateVehicle(zeroSliders(), p.chassis, p.engine, p.gearbox, p.type, {}, {},
                                                      world(), 1, {}, DesignStage::Ratings);
        EXPECT_EQ(shown.towing, torque == 0 ? 0 : 1422);
    }
}

// The slowness warning compares the top speed with trunc((type's performance wish - 0.3) x T + T),
// T = trunc(51 / 2) + 20 = 45: a wish placing that bound half a point past the speed's whole number
// (bound = that number + 1) warns, one placing it half a point below (bound = that number) does not.
TEST(VehicleEstimate, TheSlownessWarningIsHeldToTheTypesWish) {
    Parts p;
    p.engine.hp = 20;
    const double speed = p.run(zeroSliders()).topSpeed;
    ASSERT_GT(speed, 1);
    for (const int step : {1, 0}) {
        SCOPED_TRACE(step);
        Parts q = p;
        q.type.Rating_Performance = static_cast<float>((ti(speed) + step + 0.5 - 45) / 45.0 + 0.3);
        const VehicleEstimate r = q.run(zeroSliders());
        ASSERT_EQ(ti((q.type.Rating_Performance - 0.3) * 45 + 45), ti(speed) + step);
        EXPECT_EQ(has(r, kWarnTooSlow), step == 1);
    }
}

TEST(VehicleEstimate, DifficultyScalesBothCosts) {
    // No sliders, no income: the unit cost is the chassis' 1001 alone and the design cost the parts' base at pace 1.
    Parts p;
    p.chassis.record.Unit_Manu_Cost = 1001;
    VehicleDesignInputs in = zeroSliders();
    in.DemoIncome = 0;
    in.SlidersDesignPace = 1;
    const std::int64_t base = static_cast<std::int64_t>(1001.0 * 400 * fastPow(1.03f, 51));
    const std::int64_t cost = static_cast<std::int64_t>(fastPow(1.0f, 2) * 4.5 * (base / 1.2) + base / 5);
    struct Case {
        int difficulty;
        std::uint32_t unit;
        std::int64_t design;
    } cases[] = {
        {0, 900, static_cast<std::int64_t>(cost * 0.9)},   // 900.9
        {1, 1001, cost},
        {2, 1101, static_cast<std::int64_t>(cost * 1.1)},  // 1101.1
        {3, 1001, cost},                                   // other values change nothing
    };
    for (const auto& c : cases) {
        const VehicleEstimate r =
            estimateVehicle(in, p.chassis, p.engine, p.gearbox, p.type, {}, {}, world(), c.difficulty, {});
        EXPECT_EQ(r.unitCost, c.unit) << c.difficulty;
        EXPECT_EQ(r.designCost, c.design) << c.difficulty;
    }
}

// The slowness bound's T is trunc((year - 1899) / 2) + 20, 80 in a frozen world: a wish placing the bound
// 0.05 past the speed's next whole number warns, one placing it 0.05 short of it does not.
TEST(VehicleEstimate, TheSlownessBoundFollowsTheYear) {
    Parts p;
    p.engine.hp = 20;
    const struct {
        int year;
        bool frozen;
        int T;
    } worlds[] = {{1950, false, 45}, {1951, false, 46}, {1952, false, 46}, {1950, true, 80}};
    for (const auto& x : worlds) {
        DesignWorld w = world();
        w.year = x.year;
        w.frozen = x.frozen;
        auto run = [&](const Parts& q) {
            return estimateVehicle(zeroSliders(), q.chassis, q.engine, q.gearbox, q.type, {}, {}, w, 1, {});
        };
        const double speed = run(p).topSpeed;
        ASSERT_GT(speed, 3);
        for (const double bound : {ti(speed) + 1.05, ti(speed) + 0.95}) {
            SCOPED_TRACE(testing::Message() << x.year << " " << x.frozen << " " << bound);
            Parts q = p;
            q.type.Rating_Performance = static_cast<float>((bound - x.T) / x.T + 0.3);
            ASSERT_EQ(ti((q.type.Rating_Performance - 0.3) * x.T + x.T), ti(bound));
            EXPECT_EQ(has(run(q), kWarnTooSlow), bound > ti(speed) + 1);
        }
    }
}

// Safety keeps 1..100 with 0 kept: with no sliders it sums weight 12 kg / 4000 x 20 and the absent braking's
// 50 / 10000 x 5 (0.085), less 7.5 x the demographic slider for the youngest men (offset -0.1 x 75). For the
// second age and gender the offset is +0.1: 0.085 + 7.5 x 0.12200002 = 1.00000018, so the absent braking
// counts exactly 10000 feet (a longer one would leave the sum below 1).
TEST(VehicleEstimate, SafetyBelowZeroCountsOneAndZeroStays) {
    const Parts p;
    const struct {
        float demo;
        int safety;
        int age = 0, gender = 0;
    } rows[] = {{0, 0}, {0.1f, 0}, {0.2f, 1},  // 0.085; -0.665 truncates to 0; -1.415 to -1
                {0.12200002f, 1, 1, 1}};
    for (const auto& row : rows) {
        VehicleDesignInputs in = zeroSliders();
        in.DemoAge = row.age, in.DemoGender = row.gender;
        in.Scroll_TestDemo = row.demo;
        const VehicleEstimate r = p.run(in);
        ASSERT_EQ(r.weight, 12);
        EXPECT_EQ(r.Safety, row.safety) << row.demo;
    }
}

// The estimate's overall trunc(S13 / 13) is held at 100: a gearbox overall brings S13 to 1300 and to 1313.
TEST(VehicleEstimate, OverallHeldAtAHundred) {
    Parts p;
    const VehicleEstimate r0 = p.run(zeroSliders());
    const int rest = r0.Dependability + r0.Performance + r0.Safety + r0.Cargo + r0.Fuel + r0.Luxury +
                     r0.Drivability + r0.Power + r0.Quality;  // engine and chassis overall 0, no body skill
    for (const auto& [gearbox, overall] : {std::pair{1287 - rest, 99}, {1300 - rest, 100}, {1313 - rest, 100}}) {
        p.gearbox.OverallRating = gearbox;
        EXPECT_EQ(p.run(zeroSliders()).Overall, overall) << gearbox;
    }
}

// Handling: (42475269.9 - body volume) x 0.5 / 42475269.9 + 0.4 + the chassis' static performance / 100 x 0.5
// + (1300 - weight) / 1300 x 0.2.
TEST(VehicleEstimate, HandlingFromVolumeChassisAndWeight) {
    const struct {
        float length, width, height;
        int performance;
    } rows[] = {{0, 0, 0, 0}, {400, 170, 150, 60}};
    for (const auto& row : rows) {
        Parts p;
        p.chassis.record.StaticOverallPerformance = row.performance;
        VehicleBodyFigures body;
        body.length = row.length, body.width = row.width, body.height = row.height;
        const VehicleEstimate r = estimateVehicle(zeroSliders(), p.chassis, p.engine, p.gearbox, p.type, body, {},
                                                  world(), 1, {});
        const double vol = double(row.length) * row.width * row.height;
        EXPECT_NEAR(r.handling,
                    (42475269.9 - vol) * 0.5 / 42475269.9 + 0.4 + row.performance / 100.0 * 0.5 +
                        (1300.0 - r.weight) / 1300 * 0.2,
                    1e-6)
            << row.length;
    }
}

// Drivability takes the handling as worked out, not as the estimate keeps it in single precision.
// A 337.2132568359375 x 170 x 140 body (8025675.5127) on a 1000 kg chassis of static performance
// 55 weighs 1110 kg; handling = (42475269.9 - 8025675.5127) x 0.5 / 42475269.9 + 0.4 + 0.275
// + 190 / 1300 x 0.2 = 1.10975608394, and with the chassis' performance 50 and every slider at 0,
// Drivability = trunc(0.5 x 27 + 1.10975608394 / 1.4 x 41) = trunc(45.9999996) = 45. Rounded to
// single precision first (1.10975611210) the sum would pass 46.
TEST(VehicleEstimate, DrivabilityTakesTheHandlingAsWorkedOut) {
    Parts p = slowParts(100);
    p.chassis.record.StaticOverallPerformance = 55;
    p.chassis.record.Overall_Performance = 50;
    VehicleBodyFigures body;
    body.length = 337.2132568359375f, body.width = 170, body.height = 140, body.frontalArea = 20,
    body.dragCoefficient = 0.4f;
    const VehicleEstimate r = p.run(zeroSliders(), {}, {}, body);
    ASSERT_EQ(r.weight, 1110);
    EXPECT_EQ(r.Drivability, 45);
}

// Engineers: E = trunc(((1950 - 1899) x 0.07833 + 0.295) x design requirement), trunc(requirement x 9.77293) with
// the year held, then trunc(E / 1.2 x pace + trunc(E / 5) + 3). Dependability focus 1 without research skill
// asks a requirement of 20: E = trunc(85.80) = 85 or trunc(195.46) = 195.
TEST(VehicleEstimate, EngineersFromTheDesignRequirement) {
    const struct {
        bool frozen;
        float pace;
        int engineers;
    } rows[] = {{false, 1, 90}, {false, 0.5f, 55}, {true, 1, 204}};  // 70.83 + 20; 35.42 + 20; 162.5 + 42
    for (const auto& row : rows) {
        const Parts p;
        VehicleDesignInputs in = zeroSliders();
        in.Scroll_DesignDepend = 1;
        in.SlidersDesignPace = row.pace;
        DesignWorld w = world();
        w.frozen = row.frozen;
        const VehicleEstimate r = estimateVehicle(in, p.chassis, p.engine, p.gearbox, p.type, {}, {}, w, 1, {});
        ASSERT_EQ(r.DesignReq, 20);
        EXPECT_EQ(r.maxEngineers, row.engineers) << row.frozen << " " << row.pace;
    }
}

// Cargo space: ((cargo focus x 0.25 + the type's cargo + (built: utility x 0.1)) x room / 5 + room / 1.25) / 800,
// room the body's 400 x 170 x 150 less the engine's length x width.
TEST(VehicleEstimate, CargoSpaceFromTheRoomLeft) {
    const struct {
        float cargo, utility;
        DesignStage stage;
        int engineLength, engineWidth;
        std::int64_t space;
    } rows[] = {
        {1, 1, DesignStage::Estimate, 0, 0, 12112},  // (0.75 x 2040000 + 8160000) / 800 = 12112.5
        {1, 1, DesignStage::Build, 0, 0, 12367},     // (0.85 x 2040000 + 8160000) / 800 = 12367.5
        {1, 1, DesignStage::Ratings, 0, 0, 12112},   // the ratings window shows the estimate's space
        {0, 0, DesignStage::Estimate, 30, 25, 11474},  // room 10199250: (1019925 + 8159400) / 800 = 11474.2
    };
    for (const auto& row : rows) {
        Parts p;
        p.type.Cargo = 0.5f;
        p.engine.length = row.engineLength, p.engine.width = row.engineWidth;
        p.gearbox.MaxTorqueInput = 1000;
        VehicleDesignInputs in = zeroSliders();
        in.Scroll_DesignCargo = row.cargo;
        in.Scroll_TestUtil = row.utility;
        VehicleBodyFigures body;
        body.length = 400, body.width = 170, body.height = 150;
        const VehicleEstimate r =
            estimateVehicle(in, p.chassis, p.engine, p.gearbox, p.type, body, {}, world(), 1, {}, row.stage);
        EXPECT_EQ(r.cargoSpace, row.space) << row.cargo << " " << row.engineLength;
    }
}

// The demographic slider places a rating's sum just short of a whole point through its buyer offset (the
// youngest men: performance +0.1 x 75, safety -0.1 x 75). Performance: the power-to-weight term at its floor
// 0.01 (10 hp) or above it (40 hp), handling, speed, braking and time as read; safety: weight / 4000 x 20 and
// 50 / braking x 5.
TEST(VehicleEstimate, PerformanceAndSafetyJustShortOfAWholePoint) {
    for (const int hp : {10, 40}) {
        SCOPED_TRACE(hp);
        const Parts p = slowParts(hp);
        const VehicleBodyFigures body = unitFront();
        VehicleDesignInputs in = zeroSliders();
        in.DemoAge = 0, in.DemoGender = 0;
        auto run = [&](float demo) {
            in.Scroll_TestDemo = demo;
            return estimateVehicle(in, p.chassis, p.engine, p.gearbox, p.type, body, {}, world(), 1, {});
        };
        const VehicleEstimate r = run(0);
        ASSERT_GT(r.braking, 0);
        const double pw = std::clamp(hp / (r.weight * 2.205 / 2000) * 0.003 - 0.024, 0.01, 1.0);
        ASSERT_EQ(pw == 0.01, hp == 10);
        const double perf = pw * 45 + r.handling * 5.0 + r.topSpeed / 321 * 5 + 50.0 / r.braking * 5 +
                            (60 - std::min(double(r.acceleration), 60.0)) / 60 * 10;
        const double safety = r.weight / 4000.0 * 20 + 50.0 / r.braking * 5;
        ASSERT_EQ(r.Performance, ti(perf));
        ASSERT_EQ(r.Safety, ti(safety));
        EXPECT_EQ(run(static_cast<float>((ti(perf) + 0.97 - perf) / 7.5)).Performance, ti(perf));
        EXPECT_EQ(run(static_cast<float>((safety - ti(safety) + 0.1) / 7.5)).Safety, ti(safety) - 1);
    }
}

// Cargo: trunc(cargo focus x 10 + the space's share (none here) + utility x 5 + offset x 30 x demographic
// slider); buyers of the second age and gender add 0.1.
TEST(VehicleEstimate, CargoTakesItsBuyerOffset) {
    const Parts p;
    const struct {
        float demo;
        int cargo;
    } rows[] = {{0.99f, 7}, {1, 8}};  // 5 + 2.97; 5 + 3
    for (const auto& row : rows) {
        VehicleDesignInputs in = zeroSliders();
        in.DemoAge = 1, in.DemoGender = 1;
        in.Scroll_DesignCargo = 0.5f;
        in.Scroll_TestDemo = row.demo;
        const VehicleEstimate r = p.run(in);
        ASSERT_EQ(r.cargoSpace, 0);
        EXPECT_EQ(r.Cargo, row.cargo) << row.demo;
    }
}

// Drivability: trunc(front steering x 6 + chassis performance x 0.27 + rear steering x 6 - gearbox comfort x 5 +
// handling / 1.4 x 41 + drive ride x 15 + ...): each component's figure sets the sum 0.05 past a whole point or 0.05
// short of it (handling as read).
TEST(VehicleEstimate, DrivabilityPartTermsEitherSideOfAWholePoint) {
    const Parts p0;
    const VehicleEstimate r0 = p0.run(zeroSliders());
    const double rest = r0.handling / 1.4 * 41;
    for (const double offset : {0.05, -0.05}) {
        const double up = ti(rest) + 1 + offset - rest;  // what a raising term adds
        const double down = rest - (ti(rest) - 1 + offset);  // what the gearbox comfort takes
        const int expected = offset > 0 ? ti(rest) + 1 : ti(rest), lowered = expected - 2;
        const struct {
            const char* what;
            std::function<void(Parts&)> set;
            int drivability;
        } rows[] = {
            {"front steering", [&](Parts& p) { p.chassis.frontSteering = static_cast<float>(up / 6); }, expected},
            {"rear steering", [&](Parts& p) { p.chassis.rearSteering = static_cast<float>(up / 6); }, expected},
            {"drive ride", [&](Parts& p) { p.chassis.driveRide = static_cast<float>(up / 15); }, expected},
            {"gearbox comfort", [&](Parts& p) { p.gearbox.GB_Comfort = static_cast<float>(down / 5); }, lowered},
        };
        for (const auto& row : rows) {
            Parts p;
            row.set(p);
            const VehicleEstimate r = p.run(zeroSliders());
            ASSERT_FLOAT_EQ(r.handling, r0.handling);
            EXPECT_EQ(r.Drivability, row.drivability) << row.what << " " << offset;
        }
    }
}

// A base design requirement of 1 counts (R >= 1): a vehicle asking 10 (dependability focus 0.34) is more than
// 1 + 7 above it and takes the chassis share + 0.25, as it does over a base of 2; over 4 it is 5 + 1 above and
// takes chassis + engine + 0.2. The shares are 0: cost = base x share.
TEST(VehicleEstimate, ABaseRequirementOfOneCounts) {
    const Parts p;
    VehicleDesignInputs in = zeroSliders();
    in.Scroll_DesignDepend = 0.34f;
    in.SlidersDesignPace = 1;
    const float Y103 = fastPow(1.03f, 51), Y105 = fastPow(1.05f, 51);
    const std::int64_t base =
        static_cast<std::int64_t>(double(fastPow(0.34f, 2)) * Y105 * 20000 + 1000 * 400.0 * Y103);
    for (const auto& [baseReq, share] : {std::pair{1, 0.25}, {2, 0.25}, {4, 0.2}}) {
        VehicleModification mod;
        mod.baseCarDesignReq = baseReq;
        mod.chassisChangeShare = mod.engineChangeShare = mod.gearboxChangeShare = 0;
        const VehicleEstimate r = p.run(in, mod);
        ASSERT_EQ(r.DesignReq, 10);
        const std::int64_t cost = static_cast<std::int64_t>(base * share);
        EXPECT_EQ(r.designCost, static_cast<std::int64_t>(fastPow(1.0f, 2) * 4.5 * (cost / 1.2) + cost / 5)) << baseReq;
    }
}

// Months of a new vehicle without sliders at pace 1 (no pace months before 2050): trunc(2 x 1.005^(year - 1899))
// + trunc((year - 1870) / 30), plus one.
TEST(VehicleEstimate, MonthsCountThirtyYearSteps) {
    const Parts p;
    VehicleDesignInputs in = zeroSliders();
    in.SlidersDesignPace = 1;
    const struct {
        int year, months;
    } rows[] = {{1950, 2 + 2 + 1}, {1960, 2 + 3 + 1}, {1989, 3 + 3 + 1}, {1990, 3 + 4 + 1}};
    for (const auto& row : rows) {
        DesignWorld w = world();
        w.year = row.year;
        ASSERT_EQ(ti(fastPow(1.005f, static_cast<float>(row.year - 1899)) * 2.0), row.year < 1980 ? 2 : 3);
        EXPECT_EQ(estimateVehicle(in, p.chassis, p.engine, p.gearbox, p.type, {}, {}, w, 1, {}).months, row.months)
            << row.year;
    }
}

// Before 1840 the pace extra trunc((year - 1840) / 15 x (0.5 / (pace + 0.05) - 0.45)) is negative: a pace below
// 0.5 takes it off the months, one of 0.5 or more only ever adds a positive extra. A map whose cities start in
// 1800, dependability, cargo and interior style at 1: M = trunc(3.6 + 0.7 + 2 x 1.005^-99 (0.6103) + 1.0035^-99
// (0.7076) x 1.25 x 3 / 21) + trunc(-70 / 30) = trunc(5.647) - 2 = 3, months 3 + 1 = 4 before the pace;
// (1800 - 1840) / 15 = -2.667.
TEST(VehicleEstimate, APaceExtraBefore1840IsTakenOffOnlyBelowAHalf) {
    const Parts p;
    VehicleDesignInputs in = zeroSliders();
    in.Scroll_DesignDepend = 1, in.Scroll_DesignCargo = 1, in.Scroll_InteriorStyle = 1;
    DesignWorld w = world();
    w.year = 1800;
    const struct {
        float pace;
        int months;
    } rows[] = {
        {0.0f, 1},   // -2.667 x 9.55 = -25.47: 4 - 25, held at 1
        {0.45f, 3},  // -2.667 x (0.5 / 0.5 - 0.45) = -1.47: 4 - 1
        {0.5f, 4},   // -2.667 x (0.5 / 0.55 - 0.45) = -1.22: not above 0, nothing added
        {1.0f, 4},   // -2.667 x (0.5 / 1.05 - 0.45) = -0.07: 0
    };
    for (const auto& row : rows) {
        in.SlidersDesignPace = row.pace;
        EXPECT_EQ(estimateVehicle(in, p.chassis, p.engine, p.gearbox, p.type, {}, {}, w, 1, {}).months, row.months)
            << row.pace;
    }
}

// Quality's slider weights: with no parts, no body skill and no income term each slider alone sets the sum just
// short of 1 or just past it.
TEST(VehicleEstimate, QualitySliderWeights) {
    const Parts p;
    const struct {
        const char* what;
        float VehicleDesignInputs::*field;
        float value;
        int quality;
    } rows[] = {
        {"luxury", &VehicleDesignInputs::Scroll_DesignLux, 0.198f, 0},          // 0.99
        {"luxury", &VehicleDesignInputs::Scroll_DesignLux, 0.202f, 1},          // 1.01
        {"dependability", &VehicleDesignInputs::Scroll_DesignDepend, 0.099f, 0},
        {"dependability", &VehicleDesignInputs::Scroll_DesignDepend, 0.101f, 1},
        {"style", &VehicleDesignInputs::Scroll_DesignStyle, 0.198f, 0},
        {"style", &VehicleDesignInputs::Scroll_DesignStyle, 0.202f, 1},
        {"manufacturing", &VehicleDesignInputs::Scroll_MatManuTech, 0.198f, 0},
        {"manufacturing", &VehicleDesignInputs::Scroll_MatManuTech, 0.202f, 1},
        {"interior", &VehicleDesignInputs::Scroll_MatMatInterQual, 0.066f, 0},  // 0.99
        {"interior", &VehicleDesignInputs::Scroll_MatMatInterQual, 0.068f, 1},  // 1.02
        {"paint", &VehicleDesignInputs::Scroll_MatPaintQual, 0.099f, 0},
        {"paint", &VehicleDesignInputs::Scroll_MatPaintQual, 0.101f, 1},
        {"reliability", &VehicleDesignInputs::Scroll_TestReli, 0.099f, 0},
        {"reliability", &VehicleDesignInputs::Scroll_TestReli, 0.101f, 1},
        {"utility", &VehicleDesignInputs::Scroll_TestUtil, 0.198f, 0},
        {"utility", &VehicleDesignInputs::Scroll_TestUtil, 0.202f, 1},
    };
    for (const auto& row : rows) {
        VehicleDesignInputs in = zeroSliders();
        in.*row.field = row.value;
        EXPECT_EQ(p.run(in).Quality, row.quality) << row.what << " " << row.value;
    }
}

// Quality's income term DemoIncome / 15 x 75 x demographic slider, and its bound of 100. Every quality slider
// (luxury, dependability, style, manufacturing, interior, paint, reliability, utility) at s gives 65 x s; the
// highest income, 7, at a full demographic slider adds 35, the body skill 100 another 20.
TEST(VehicleEstimate, QualityTakesTheIncomeAndIsHeldAtAHundred) {
    const Parts p;
    const struct {
        float sliders;
        int income;
        float demo, bodySkill;
        int quality;
    } rows[] = {
        {0.01f, 7, 1, 0, 35},     // 0.65 + 35 = 35.65
        {0.01f, 7, 0.5f, 0, 18},  // 0.65 + 17.5 = 18.15
        {1, 7, 1, 0, 100},        // 65 + 35: exactly the bound
        {1, 7, 1, 100, 100},      // 65 + 35 + 20 = 120, held at 100
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.sliders << " " << row.income << " " << row.demo << " " << row.bodySkill);
        VehicleDesignInputs in = zeroSliders();
        for (float* s : {&in.Scroll_DesignLux, &in.Scroll_DesignDepend, &in.Scroll_DesignStyle, &in.Scroll_MatManuTech,
                         &in.Scroll_MatMatInterQual, &in.Scroll_MatPaintQual, &in.Scroll_TestReli, &in.Scroll_TestUtil})
            *s = row.sliders;
        in.DemoIncome = row.income, in.Scroll_TestDemo = row.demo;
        DesignSkills sk;
        sk.DESIGN_BODY = row.bodySkill;
        EXPECT_EQ(p.run(in, {}, sk).Quality, row.quality);
    }
}

// The buyer's income and the demographic slider on a vehicle of no sliders else, for the youngest men (age 0,
// gender 0) of the highest income, 7, in 1950: a 1000 chassis, an engine of smoothness 50 and nothing more, no
// body. The vehicle weighs trunc(1.0135^(51 / 1.4) x 0.15 x 50) = 12 kg and cannot move (no power), so it is too
// slow, takes 60 s and 10000 ft in its performance, and its economy is capped at 1.5 x 0 mpg. With the demographic
// slider t:
//   DesignReq trunc(4t + 5); ManuReq trunc(5 + 0.5t + 7t);
//   unit cost 1000 + trunc(7 / 5 x 1.02^51 x 130 + 1.02^51 x 150 x 0.7 x t), 1.02^51 = 2.73959351 (the mean's
//   fourth power adds nothing);
//   design cost at pace 0.5 from base = trunc(2 t^2 x 1.05^51 x 20000 + 400000 x 1.03^51 + 1.03^51 x 40000 x 0.7
//   x t), 1.05^51 = 11.9953613, 1.03^51 = 4.50256348, the squares fast ones;
//   months trunc(1.5t + 2 x 1.005^51 + ...) + 2, plus one, plus trunc(110 / 15 x (0.5 / 0.55 - 0.45)) = 3;
//   offsets: performance +0.1, drivability +0.05, safety -0.1, power +0.05, cargo -0.05, luxury -0.05,
//   dependability +0.05: performance trunc(0.01 x 45 + 1.09815385 x 5 + 50 / 10000 x 5 + (60 - 60) / 60 x 10 +
//   7.5t), drivability trunc(1.09815385 / 1.4 x 41 + 3.75t), safety trunc(12 / 4000 x 20 + 0.025 - 7.5t) (a
//   negative one counts 1), power trunc(t), cargo trunc(-1.5t) held at 0, luxury trunc(5 - 3.75t), quality
//   trunc(7 / 15 x 75 x t), dependability trunc(50 / 100 x 5 + 3.75t).
TEST(VehicleEstimate, TheBuyersIncomeAndTheDemographicSlider) {
    const struct {
        float demo;
        int designReq, manuReq;
        std::uint32_t unitCost;
        std::int64_t designCost;
        int months, performance, drivability, safety, luxury, quality, dependability, overall, engineers;
    } rows[] = {
        // 0.45 + 5.49076923 + 0.025 = 5.97; 32.16; 0.085; quality 0; 2.5. Unit cost 1000 + trunc(498.606).
        {0, 5, 5, 1498, 2048691, 8, 5, 32, 0, 5, 0, 2, 3, 15},
        // Unit cost 1000 + trunc(498.606 + 267.521) = 1766; the months' sum 1.395 + 2.577 + 0.066 = 4.04;
        // performance 12.94, drivability 35.65, safety -6.89 (1), luxury 1.51, quality 32.55, dependability
        // 2.5 + 3.4875 = 5.9875 just short of 6; overall (5 + 12 + 1 + 1 + 1 + 35 + 32) / 13 = 6.7.
        {0.93f, 8, 11, 1766, 2654015, 10, 12, 35, 1, 1, 32, 5, 6, 23},
        // Performance 5.96577 + 7.0875 = 13.05, just past 13: the slowest time counts 60 s, not more.
        {0.945f, 8, 12, 1770, 2671518, 10, 13, 35, 1, 1, 33, 6, 6, 23},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.demo);
        VehicleDesignInputs in = zeroSliders();
        in.DemoAge = 0, in.DemoGender = 0, in.DemoIncome = 7;
        in.Scroll_TestDemo = row.demo;
        const Parts p;
        const VehicleEstimate r = p.run(in);
        EXPECT_EQ(r.DesignReq, row.designReq);
        EXPECT_EQ(r.ManuReq, row.manuReq);
        EXPECT_EQ(r.unitCost, row.unitCost);
        EXPECT_EQ(r.designCost, row.designCost);
        EXPECT_EQ(r.months, row.months);
        EXPECT_EQ(r.weight, 12);
        EXPECT_EQ(r.mpg, 0.0f);
        EXPECT_EQ(r.acceleration, 0.0f);
        EXPECT_EQ(r.braking, 0);
        EXPECT_EQ(r.towing, 0);
        EXPECT_EQ(r.cargoSpace, 0);
        EXPECT_EQ(r.Performance, row.performance);
        EXPECT_EQ(r.Drivability, row.drivability);
        EXPECT_EQ(r.Safety, row.safety);
        EXPECT_EQ(r.Fuel, 1);
        EXPECT_EQ(r.Power, 0);
        EXPECT_EQ(r.Cargo, 0);
        EXPECT_EQ(r.Luxury, row.luxury);
        EXPECT_EQ(r.Quality, row.quality);
        EXPECT_EQ(r.Dependability, row.dependability);
        EXPECT_EQ(r.Overall, row.overall);
        EXPECT_EQ(r.TypeRating, 0);
        EXPECT_EQ(r.maxEngineers, row.engineers);
        EXPECT_EQ(r.warnings, (std::vector<int>{kWarnFuelCapped, kWarnTooSlow}));
    }
}

// A gearing speed exactly on the power limit is not above it: it gains the gearing's h x 9 + 6 below the limit,
// not the small engine's h x 9 + 0.4 x hp above it. A light vehicle of 120 kg (wp 12, no loss) with 10 hp, four
// gears, a front of 20.3923416 and drag 0.4: the cubic root v = 24.7505798 and the limit 71.6124023 (the fast
// cube root of 7457 / (20.3923416 x 0.092903 x 0.4 x 1.25) times 3.6); a high ratio of 0.107362613 puts
// ((1 + 0.08) x 0.45 + 2.3 + 0.107362613) x v on it to the last bit. h = 0.187362613: 71.6124023 + 1.68626352 + 6.
// The tie is an exact single-precision one, found on this build's plain float arithmetic: a build that fuses
// multiply-adds, or orders the sums otherwise, may move it off the limit, and correct code then takes the
// other branch (77.30 in place of 79.30).
TEST(VehicleEstimate, AGearingSpeedOnTheLimitIsNotAboveIt) {
    Parts p;
    p.engine.hp = 10, p.engine.torque = 200, p.engine.fuelmilage = 20;
    p.gearbox.HiRatio = 0.107362613f, p.gearbox.LoRatio = 0.3f, p.gearbox.Gears = 4;
    VehicleBodyFigures body;
    body.length = 400, body.width = 170, body.height = 140, body.frontalArea = 20.3923416f, body.dragCoefficient = 0.4f;
    const VehicleEstimate r = p.run(zeroSliders(), {}, {}, body);
    ASSERT_EQ(r.weight, 120);
    EXPECT_NEAR(r.topSpeed, 79.2986659, 1e-4);
}
