// Engine, chassis and gearbox figures against hand-worked values of their formulas on small
// designs: one row per branch of a formula.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <utility>

#include "data/design/ComponentEstimates.h"

namespace {

float F(const DesignWorld& w, float b) { return fastPow(b, static_cast<float>(w.yearIndex())); }
int ti(double x) { return static_cast<int>(x); }

DesignWorld world(int year, bool frozen = false) {
    DesignWorld w;
    w.year = year;
    w.month = 6;
    w.frozen = frozen;
    return w;
}

// Four cylinders in line, every sub-component figure 1 unless a test changes it.
EngineSliders engine() {
    EngineSliders e;
    for (float* s : {&e.slider_displace, &e.slider_length, &e.slider_width, &e.slider_weight, &e.slider_rpm,
                     &e.slider_torq, &e.slider_eco, &e.slider_designperformance, &e.slider_designfueleco,
                     &e.slider_designdependability, &e.slider_materials, &e.slider_compoenents,
                     &e.slider_techniques, &e.slider_tech, &e.bore, &e.stroke, &e.DesignPace})
        *s = 0.5f;
    e.Engine_Length = 0.5f;
    e.Engine_Width = 0.5f;
    e.Cyl_NumberOf = 4;
    e.Cyl_Power = e.Engine_LayoutPower = e.Fuel_Power = 1;
    e.Indu_Power = 0.5f;
    e.Fuel_RPM = e.Valve_RPM = e.Valve_Power = e.Indu_Fuel = 1;
    e.Valve_Size = 1;
    e.Fuel_Fuel = 6;
    return e;
}

// Four cylinders and sliders that all differ, so that each slider term carries its own weight.
EngineSliders distinctEngine() {
    EngineSliders e;
    e.slider_displace = 0.8f, e.slider_length = 0.2f, e.slider_width = 0.4f, e.slider_weight = 0.9f;
    e.slider_rpm = 0.3f, e.slider_torq = 0.6f, e.slider_eco = 0.7f;
    e.slider_designperformance = 0.35f, e.slider_designfueleco = 0.45f, e.slider_designdependability = 0.55f;
    e.slider_materials = 0.65f, e.slider_compoenents = 0.75f, e.slider_techniques = 0.85f, e.slider_tech = 0.15f;
    e.Cyl_NumberOf = 4;
    return e;
}

}  // namespace

TEST(EngineEstimate, BoreAndStrokeInMillimetresFollowTheLayoutSize) {
    const DesignWorld w = world(1950);
    struct Case {
        int arrangement;
        float slider;
        double f;  // ((2x / 2.2) × 109 + 80) × x + 54
        double boreDivisor;
    } cases[] = {{1, 0.0f, 54.0, 2.0}, {1, 1.0f, 233.0909090909091, 2.0}, {3, 0.5f, (0.5 / 1.1 * 109 + 80) * 0.5 + 54, 3.0}};
    for (const auto& c : cases) {
        EngineSliders e = engine();
        e.CylinderLengthArrangment = c.arrangement;
        e.bore = e.stroke = c.slider;
        EXPECT_NEAR(boreMillimetres(e, w), c.f * (1 / c.boreDivisor) / F(w, 1.0033f), 1e-3) << c.arrangement;
        EXPECT_NEAR(strokeMillimetres(e, w), c.f * 1 * 0.5 / F(w, 1.0035f), 1e-3) << c.arrangement;
    }
}

// Torque's base B1 sums the sub-components' power at 13, 5, 24 and 100 each; the layout's power at 1
// and at 8 (5 and 40 of it); twelve cylinders make each unit of B1 worth more than a unit of torque.
TEST(EngineEstimate, DisplacementTorqueSpeedAndPower) {
    const DesignWorld w = world(1950);
    const struct {
        float layoutPower;
        int cyl;
    } rows[] = {{1, 4}, {8, 4}, {1, 12}};
    for (const auto& [layoutPower, cyl] : rows) {
        SCOPED_TRACE(testing::Message() << layoutPower << " " << cyl);
        EngineSliders e = engine();
        e.Engine_LayoutPower = layoutPower;
        e.Cyl_NumberOf = cyl;
        const EngineEstimate r = estimateEngine(e, {}, w);
        const float bore = r.bore, stroke = r.stroke;
        const int D = ti((bore * 0.1f) * (bore * 0.1f) * 0.7854f * (stroke * 0.1f) * cyl);
        const int B1 = ti((13.0 + 5 * layoutPower + 24 + 50 + F(w, 1.004f) * 5 * 0.5f + 2.0 * 8) * F(w, 1.0024f) +
                          (0.5 - 0.4) * 1.5 * 25 * F(w, 1.01f) + 1.0 * 4 * F(w, 1.005f) - 1.0 * 14 * F(w, 1.004f) + 10);
        int T0 = ti(double(B1 * (cyl * stroke) * 0.93f * bore * 0.9f * 0.000027f) + 5);
        T0 = ti(T0 * fastPow(0.996f, 100));
        const std::int64_t J = 51;
        const double R0 = double((J * J * J * J) * 0.00000420875f) - (19 * J * J * J) * 0.00016835f +
                          (427 * J * J) * 0.00126f + (1315 * J) * 0.01515f + 620 + F(w, 1.01f) * 265 * 0.5f +
                          (F(w, 1.0105f) * 465) * (0.5f * 5.5f) - F(w, 1.01f) * 10 * 0.5f +
                          0.5 * (F(w, 1.005f) * 55) - F(w, 1.005f) * 30 * 1.0 + 3.0 * (F(w, 1.01f) * 25 * 0.5f);
        const int R2 = ti(R0);
        const int rpm = std::max(25, ti(R2 - double(stroke / (315.90076f * 0.7f) * (R2 / 1.5f))));
        EXPECT_EQ(r.displacement, D);
        EXPECT_EQ(r.torque, T0);
        EXPECT_EQ(r.rpm, rpm);
        EXPECT_EQ(r.hp, T0 * rpm / 5252);
        // Power: T / 2000 x 50 plus 50 x T / (1.007^51 x 100 x cylinders / 2.2), the latter at most 50.
        const double p1 = std::min(50.0, 50.0 * T0 / (F(w, 1.007f) * 100.0 * cyl / 2.2));
        EXPECT_EQ(r.powerRating, ti(std::min(100.0, T0 / 2000.0 * 50 + p1)));
        if (cyl == 12) { EXPECT_LT(p1, 50); }
    }
    // One cylinder in 1950: the torque share is capped at 50 from 65 ft-lbs on, so the rating is 50 + T / 40; the
    // valve's power factor sets the torque to 79 (51.975) and 80 (52).
    for (const auto& [torque, power] : {std::pair{79, 51}, {80, 52}}) {
        EngineSliders e = engine();
        e.Cyl_NumberOf = 1;
        const int T0 = estimateEngine(e, {}, w).torque;
        e.Valve_Power = static_cast<float>((torque + 0.5) / T0);
        const EngineEstimate r = estimateEngine(e, {}, w);
        ASSERT_EQ(r.torque, torque);
        EXPECT_EQ(r.powerRating, power) << torque;
    }
    const EngineSliders e = engine();
    // From 2050 on the late-year factor no longer lowers the torque.
    const EngineEstimate late = estimateEngine(e, {}, world(2050));
    EXPECT_GT(late.torque, 0);
}

// The late-year factor lowering the torque is 0.996 to the years left to 2050, held at its
// frozen value (0.996^29, as the game data keeps it) while the year factors are frozen: a
// frozen game's engines do not gain torque year by year while every other factor stands still.
TEST(EngineEstimate, TheLateYearFactorStaysWhileTheYearFactorsAreFrozen) {
    const struct {
        int year;
        bool frozen;
        float yearsTo2050;
    } rows[] = {{1990, false, 60}, {1990, true, 29}, {2030, true, 29}};
    EngineSliders e = engine();
    e.Cyl_NumberOf = 12;  // torque enough for each factor to show
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.year << (row.frozen ? " frozen" : ""));
        const DesignWorld w = world(row.year, row.frozen);
        const EngineEstimate r = estimateEngine(e, {}, w);
        const float bore = r.bore, stroke = r.stroke;
        const int B1 = ti((13.0 + 5 + 24 + 50 + F(w, 1.004f) * 5 * 0.5f + 2.0 * 8) * F(w, 1.0024f) +
                          (0.5 - 0.4) * 1.5 * 25 * F(w, 1.01f) + 1.0 * 4 * F(w, 1.005f) - 1.0 * 14 * F(w, 1.004f) + 10);
        const int T0 = ti(double(B1 * (12 * stroke) * 0.93f * bore * 0.9f * 0.000027f) + 5);
        EXPECT_EQ(r.torque, ti(T0 * fastPow(0.996f, row.yearsTo2050)));
    }
}

// The revolutions' year term counts the years since 1899 up to 80 in full and a fifth of those past
// 80 (J = (index - 80) / 5 + 80 in whole numbers); the rest as in the test above.
TEST(EngineEstimate, RevolutionsCountAFifthOfTheYearsPastEighty) {
    const struct {
        int year;
        std::int64_t J;
    } rows[] = {{1979, 80}, {1980, 80}, {2000, 84}};  // indices 80, 81 and 101
    const EngineSliders e = engine();
    for (const auto& row : rows) {
        const DesignWorld w = world(row.year);
        const EngineEstimate r = estimateEngine(e, {}, w);
        const std::int64_t J = row.J;
        const double R0 = double((J * J * J * J) * 0.00000420875f) - (19 * J * J * J) * 0.00016835f +
                          (427 * J * J) * 0.00126f + (1315 * J) * 0.01515f + 620 + F(w, 1.01f) * 265 * 0.5f +
                          (F(w, 1.0105f) * 465) * (0.5f * 5.5f) - F(w, 1.01f) * 10 * 0.5f +
                          0.5 * (F(w, 1.005f) * 55) - F(w, 1.005f) * 30 * 1.0 + 3.0 * (F(w, 1.01f) * 25 * 0.5f);
        const int R2 = ti(R0);
        EXPECT_EQ(r.rpm, std::max(25, ti(R2 - double(r.stroke / (315.90076f * 0.7f) * (R2 / 1.5f))))) << row.year;
    }
}

TEST(EngineEstimate, LengthAndWidthByCylinderArrangement) {
    const DesignWorld w = world(1950);
    struct Case {
        int n;
        bool transverse;
        float sl = 0.5f;  // slider_length
    } cases[] = {{1, false}, {2, false}, {-1, false}, {-2, false}, {1, true}, {-1, false, 1.0f}, {0, false}};
    for (const auto& c : cases) {
        EngineSliders e = engine();
        e.CylinderLengthArrangment = c.n;
        e.slider_length = c.sl;
        e.transverse = c.transverse;
        const EngineEstimate r = estimateEngine(e, {}, w);
        const float bore = r.bore, a = bore / 130;
        const int D = r.displacement;
        int length = 0;
        if (c.n == 1) {
            const int L0 = ti((D / 324.3f + 3.0) * 0.5f + 4 * a + (double(a * 5) + 4 + 2));
            length = ti(double(L0 * 0.16f * c.sl) + L0);
        } else if (c.n < 0) {
            length = ti(double(bore * 2 * 0.039f) + 3 + c.sl * 5) * -c.n;
        } else {
            const float k = c.n > 0 ? 1.0f / c.n : 0.5f;  // no arrangement counts as two rows
            const int L0 = ti((D * (k * 2) / 324.3f + 4.0) * 0.5f + 4 * k * a + (double((k * 2) * 4) + a * 5 + 2));
            length = ti(double(L0 * 0.16f * c.sl) + L0);
        }
        const int W0 = ti(double(bore / 115 * 6) + 5 + (D / 359.3f + 6.0) * 0.5f);
        int width = ti(double(W0 * 0.16f * 0.5f) + W0);
        if (c.n <= -2) width = ti(width * (1.0f / -c.n));
        if (c.transverse) std::swap(length, width);
        EXPECT_EQ(r.length, length) << c.n;
        EXPECT_EQ(r.width, width) << c.n;
        EngineSliders t = e;
        t.transverse = !c.transverse;
        EXPECT_EQ(estimateEngine(t, {}, w).width, length) << "exchanged " << c.n;
    }
}

// The length before the slider (slider 0): L0 = trunc(per x Engine_Length + rest), with per = D / 324.3 + 3
// and rest = cyl x a + a x 5 + cyl + 2 x valve size for one row, per = D x 2k / 324.3 + 4 and rest =
// cyl x k x a + 2k x cyl + a x 5 + 2 x valve size for 1 / k rows (none: two). Engine_Length is set so that
// L0 lands 0.05 past a whole inch or 0.05 short of it; length and width keep their sum, so bore and
// displacement stay those of the fixture.
TEST(EngineEstimate, LengthEitherSideOfAWholeInch) {
    const DesignWorld w = world(1950);
    // Sets the moved size so that the figure lands offset past a whole inch; the other size keeps the sum.
    auto expectPlaced = [&](EngineSliders e, float EngineSliders::*moved, float EngineSliders::*other,
                            int EngineEstimate::*figure, double offset,
                            const std::function<std::pair<double, double>(const EngineEstimate&)>& perAndRest) {
        const EngineEstimate base = estimateEngine(e, {}, w);
        const auto [per, rest] = perAndRest(base);
        const int whole = ti(rest + per * 0.4) + 1;
        e.*moved = static_cast<float>((whole + offset - rest) / per);
        e.*other = 1.0f - e.*moved;
        const EngineEstimate r = estimateEngine(e, {}, w);
        ASSERT_EQ(r.bore, base.bore);
        ASSERT_EQ(r.displacement, base.displacement);
        EXPECT_EQ(r.*figure, offset > 0 ? whole : whole - 1);
    };
    for (const int n : {1, 2, 3, 0}) {
        for (const double offset : {0.05, -0.05}) {
            SCOPED_TRACE(testing::Message() << n << " " << offset);
            EngineSliders e = engine();
            e.CylinderLengthArrangment = n;
            e.slider_length = 0;
            expectPlaced(e, &EngineSliders::Engine_Length, &EngineSliders::Engine_Width, &EngineEstimate::length, offset,
                         [n](const EngineEstimate& base) {
                             const float a = base.bore / 130.0f, k = n > 0 ? 1.0f / n : 0.5f;
                             const int D = base.displacement;
                             return n == 1 ? std::pair{D / 324.3f + 3.0, 4 * a + (double(a * 5) + 4 + 2)}
                                           : std::pair{D * (k * 2) / 324.3f + 4.0,
                                                       4 * k * a + (double((k * 2) * 4) + a * 5 + 2)};
                         });
        }
    }
    // The width before the slider: W0 = trunc(bore / 115 x 6 + 5 x valve size + (D / 359.3 + 6) x Engine_Width).
    for (const double offset : {0.05, -0.05}) {
        SCOPED_TRACE(offset);
        EngineSliders e = engine();
        e.CylinderLengthArrangment = 1;
        e.slider_width = 0;
        expectPlaced(e, &EngineSliders::Engine_Width, &EngineSliders::Engine_Length, &EngineEstimate::width, offset,
                     [](const EngineEstimate& base) {
                         return std::pair{base.displacement / 359.3f + 6.0, double(base.bore / 115.0f * 6) + 5};
                     });
    }
}

TEST(EngineEstimate, WeightAndFuelEconomyBranches) {
    const DesignWorld w = world(1950);
    struct Case {
        float fuel;  // Fuel_Fuel
        int n;       // cylinder arrangement
        float indu = 0;  // Indu_Weight
        // The valve's, cylinders' and layout's fuel figures, each its own weight in the economy.
        float valve = 0, cylinders = 0, layout = 0;
    } cases[] = {{6, 1}, {1, 1}, {3, 3}, {6, 1, 10}, {6, 1, 0, 0.5f, 0.25f, 0.75f}};
    for (const auto& c : cases) {
        EngineSliders e = engine();
        e.Fuel_Fuel = c.fuel;
        e.Indu_Weight = c.indu;
        e.Valve_Fuel = c.valve;
        e.CylFuel = c.cylinders;
        e.Engine_LayoutFuel = c.layout;
        e.CylinderLengthArrangment = c.n;
        e.slider_displace = 0.0f;  // a small engine, so that the economy rises above 30
        const EngineEstimate r = estimateEngine(e, {}, w);
        const float stroke = r.stroke;
        const int L = r.length, W = r.width;
        // Weight: W5 = the induction's weight, s2 = 1; the induction counts 5 once more.
        const double W5 = c.indu;
        const double X0 = (W5 * 15 / 5 + 15) * (0.5f + 0.1) + ((1.0 * 0.5 + 0.05) * 42 + 40) - 0.5f * 15.0f +
                          c.indu * 5.0f + 1.0 * 8;
        // The footprint term: L x 2 x W x 0.0125 in the estimate, L x 1.95 x W / 80 in the build.
        for (const bool build : {false, true}) {
            const double footprint = build ? static_cast<float>(L * 1.95 * W) / 80.0f
                                           : static_cast<float>(L * 2.0 * W) * 0.0125f;
            const double X = X0 * (static_cast<float>(L * 1.78 * W) * 0.00125f) + footprint +
                             (W5 / 5 * 55 + 30 + stroke / 80.0f * 100) + (0 + 5.0) * 4;
            int weight = ti(X);
            if (c.n > 2) weight = ti(c.n / 2.9f * weight);
            const EngineEstimate x = build ? estimateEngine(e, {}, w, DesignStage::Build) : r;
            ASSERT_EQ(x.length, r.length);
            ASSERT_EQ(x.width, r.width);
            EXPECT_EQ(x.weight, weight) << c.fuel << (build ? " built" : "");
        }
        // Economy.
        const float f = F(w, 1.0023f);
        double x = static_cast<float>((f * 55) * (0.5f + 0.1) + 95 + f * 40 * 0.5f);
        // The slider for displacement is 0, so its term (x 20) is none.
        x = (x + f * 12 * c.fuel + f * 7 * 0.5f - 1.5 * (F(w, 1.0051f) * 15) + c.valve * 10.0f +
             c.cylinders * 6.0f + c.layout * 6.0f) *
            1;
        x = std::max(1.0, x / (r.displacement / 350.0f + 1.5) + 5);
        ASSERT_GT(x, 30) << c.fuel;
        if (c.fuel < 5) {
            const double cut = x - fastPow(static_cast<float>(x), 0.85f) + 18;
            x = (c.fuel > 1.5f && x > c.fuel * 2 + 30.0) ? cut + c.fuel * 2 : cut;
        }
        EXPECT_EQ(r.mpg, static_cast<float>(x)) << c.fuel;
        EXPECT_EQ(r.fuelRating, ti(std::min(100.0, x / 120 * 100))) << c.fuel;
    }
}

// The weight X = X0 x the area factor c1 + footprint + (W5 / 5 x 55 + 30 + stroke / 80 x 100) + 5 x 4, with
// X0 = 72.6 + 6.8 x induction weight for the fixture's sliders and c1 = L x 1.78 x W x 0.00125: linear in the
// induction weight, which is set so that X lands 0.03 past a whole pound. The footprint is L x 2 x W x 0.0125
// in the estimate and L x 1.95 x W / 80 in the build.
TEST(EngineEstimate, WeightJustPastAWholePound) {
    const DesignWorld w = world(1950);
    for (const DesignStage stage : {DesignStage::Estimate, DesignStage::Build}) {
        const bool build = stage == DesignStage::Build;
        SCOPED_TRACE(build);
        EngineSliders e = engine();
        e.CylinderLengthArrangment = 1;
        const EngineEstimate base = estimateEngine(e, {}, w, stage);
        const int L = base.length, W = base.width;
        const double c1 = static_cast<float>(L * 1.78 * W) * 0.00125f;
        const double footprint =
            build ? static_cast<float>(L * 1.95 * W) / 80.0f : static_cast<float>(L * 2.0 * W) * 0.0125f;
        const double A0 = 72.6 * c1 + footprint + 30 + base.stroke / 80.0f * 100 + 20;
        const int whole = ti(A0) + 1;
        e.Indu_Weight = static_cast<float>((whole + 0.03 - A0) / (6.8 * c1 + 11));
        const EngineEstimate r = estimateEngine(e, {}, w, stage);
        ASSERT_EQ(r.length, base.length);
        ASSERT_EQ(r.width, base.width);
        EXPECT_EQ(r.weight, whole);
    }
}

// The economy's cut for fuels under 5: it starts above 30 mpg, and a fuel above 1.5 keeps twice
// its figure back once the economy is above twice the fuel + 30. The valve's fuel term (x 10)
// places the economy a thousandth either side of each bound; the small engine of the test above.
TEST(EngineEstimate, EconomyCutAtItsBounds) {
    const DesignWorld w = world(1950);
    const struct {
        float fuel;
        double x;  // the economy before the cut
        bool cut, plus;
    } rows[] = {{3, 29.999, false, false}, {3, 30.001, true, false}, {2, 33.999, true, false},
                {2, 34.001, true, true},   {1.5f, 34.001, true, false}, {5, 30.5, false, false},
                {4.99f, 30.5, true, false}, {1.51f, 34.001, true, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.fuel << " " << row.x);
        EngineSliders e = engine();
        e.Fuel_Fuel = row.fuel;
        e.slider_displace = 0.0f;
        const int Dcc = estimateEngine(e, {}, w).displacement;
        const float f = F(w, 1.0023f);
        const double x0 = double(static_cast<float>((f * 55) * (0.5f + 0.1) + 95 + f * 40 * 0.5f)) +
                          f * 12 * row.fuel + f * 7 * 0.5f - 1.5 * (F(w, 1.0051f) * 15);
        e.Valve_Fuel = static_cast<float>(((row.x - 5) * (Dcc / 350.0f + 1.5) - x0) / 10);
        const EngineEstimate r = estimateEngine(e, {}, w);
        ASSERT_EQ(r.displacement, Dcc);
        double x = (x0 + e.Valve_Fuel * 10.0f) / (Dcc / 350.0f + 1.5) + 5;
        ASSERT_NEAR(x, row.x, 1e-4);
        if (row.cut) x = x - fastPow(static_cast<float>(x), 0.85f) + 18 + (row.plus ? row.fuel * 2 : 0.0f);
        EXPECT_EQ(r.mpg, static_cast<float>(x));
    }
}

// The unit cost of a design whose sliders all differ, in 1950, with every component's cost term,
// the interest and car price rates and the engine skill: each term of S carries its own weight,
// and the rates magnify S so that a change of any of its constants moves the cost.
TEST(EngineEstimate, UnitCostOfAFullDesign) {
    DesignWorld w = world(1950);
    w.interestRate = 2;
    w.carPriceRate = 7;
    w.qualityFactor = 1.5f;
    DesignSkills skills;
    skills.DESIGN_ENGINE = 40;
    EngineSliders e = distinctEngine();
    e.Cyl_Cost = 1.0f, e.Cost = 0.5f, e.Valve_Cost = 0.25f, e.Indu_Cost = 0.2f, e.Fuel_Cost = 0.75f;
    auto sq = [](float x) { return x * x; };
    const float P = fastPow(0.8f, 1.5f), P4 = fastPow(P, 4.0f);
    // A = (2 x 0.8 + 0.8 + 0.6 + 0.1 + (0.6 + 0.3 + 0.7) + (0.45 + 0.35 + 0.55) + (0.75 + 0.65 + 0.85 + 0.15)) x 0.077
    const float A = static_cast<float>((2 * 0.8 + 1.5 + 1.6 + 1.35 + 2.4) * 0.077);
    const auto Z = static_cast<std::int64_t>(A * A * A * A * F(w, 1.04f) * 475);
    const double S = ((double(sq(0.3f)) + 0.25 + sq(0.6f)) * 0.5 - (0.5 - sq(0.7f))) * (F(w, 1.004f) * 220) +
                     (0.8 + 0.6) * 0.5 * (F(w, 1.01f) * 70) + (double(sq(0.6f)) + sq(0.3f)) * (F(w, 1.01f) * 60) +
                     (double(sq(0.85f)) + sq(0.65f) + sq(0.75f) + 0.1) * (F(w, 1.008f) * 220) +
                     sq(0.15f) * (F(w, 1.008f) * 170) + sq(0.55f) * (F(w, 1.0035f) * 50) +
                     sq(0.35f) * (F(w, 1.0035f) * 180) +
                     (double(2.168f * P) - 4.44f * P * P + 2.646f * P * P * P + 3.126f * P4) * (F(w, 1.006f) * 260) +
                     (P + 0.75 - sq(0.9f) + 4 * 0.167f * (F(w, 1.005f) * 70) + sq(0.45f) * 10 - 50) * F(w, 1.003f) +
                     fastPow(160, F(w, 1.003f)) + fastPow(60, F(w, 1.004f)) + fastPow(35, F(w, 1.004f)) +
                     fastPow(87, F(w, 1.004f)) + fastPow(90, F(w, 1.004f));
    const auto B = static_cast<std::uint32_t>(
        static_cast<std::int64_t>(((S * (4 * 0.12f + 0.125)) * (2 * 0.5) + 50) * 7 * 1.5));
    EXPECT_EQ(estimateEngine(e, skills, w).unitCost,
              static_cast<std::uint32_t>(static_cast<std::int64_t>(double(Z) - (40 * 0.01f) * (B * 0.1f) + B)));
}

// A component row with a negative cost figure (a modded table) adds no cost term: the fast
// power of a negative base is some huge figure, not a price.
TEST(EngineEstimate, ANegativeCostFigureCountsAsNone) {
    const DesignWorld w = world(1950);
    const DesignSkills skills;
    const EngineSliders none = distinctEngine();
    const std::function<void(EngineSliders&)> rows[] = {
        [](EngineSliders& e) { e.Cyl_Cost = -1; },       [](EngineSliders& e) { e.Cost = -1; },
        [](EngineSliders& e) { e.Valve_Cost = -1; },     [](EngineSliders& e) { e.Indu_Cost = -1; },
        [](EngineSliders& e) { e.Fuel_Cost = -1; },      [](EngineSliders& e) { e.Cyl_DesignCost = -1; },
        [](EngineSliders& e) { e.Engine_DesignCost = -1; }, [](EngineSliders& e) { e.Indu_DesignCost = -1; },
        [](EngineSliders& e) { e.Fuel_DesignCost = -1; },
    };
    const EngineEstimate base = estimateEngine(none, skills, w);
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        EngineSliders e = none;
        rows[i](e);
        const EngineEstimate r = estimateEngine(e, skills, w);
        EXPECT_EQ(r.unitCost, base.unitCost) << i;
        // The cylinders' design-cost figure also weighs the whole design cost (K2), so only
        // the other rows keep it unchanged.
        if (i != 5) EXPECT_EQ(r.designCost, base.designCost) << i;
        EXPECT_GE(r.designCost, 0) << i;
    }
}

// The design cost and the months of the same kind of design: sliders that all differ, every
// component's design-cost and finish figure, a 1950 world with a factory value.
TEST(EngineEstimate, DesignCostAndMonthsOfAFullDesign) {
    DesignWorld w = world(1950);
    w.interestRate = 2;
    w.overallVAL = 40;
    EngineSliders e = distinctEngine();
    e.Cyl_DesignCost = 0.5f, e.Engine_DesignCost = 0.4f, e.Indu_DesignCost = 0.3f, e.Valve_Cost = 0.25f,
    e.Fuel_DesignCost = 0.6f;
    e.Cyl_Finish = 1, e.Engine_Finish = 2, e.Indu_Finish = 4, e.Valve_Finish = 3;
    e.DesignPace = 0.3f;
    auto sq = [](float x) { return x * x; };
    const float A = static_cast<float>((2 * 0.8 + 1.5 + 1.6 + 1.35 + 2.4) * 0.077);
    const auto Z = static_cast<std::int64_t>(A * A * A * A * F(w, 1.04f) * 475);
    const float P = fastPow(0.8f, 1.5f);
    const float E = fastPow(static_cast<float>(double(sq(0.65f)) + 0.15 + sq(0.85f) + sq(0.75f)),
                            static_cast<float>(double(sq(0.35f)) + 0.1 + sq(0.55f) + sq(0.45f)));
    const float f101 = F(w, 1.01f), f1033 = F(w, 1.033f);
    const double D = double(fastPow(0.5f * 95, f101)) + fastPow(0.4f * 115, f101) + fastPow(0.3f * 195, f101) +
                     fastPow(0.25f * 90, f101);
    const double S1 = ((1.0 - sq(0.9f)) * 4000 * f1033 + (P + 0.05) * 18000 * F(w, 1.025f) + E * 5000 * f1033 +
                       sq(1.01f - 0.9f) * 2500 * f1033 - (0.6 + 0.8) * (f1033 * 2500) +
                       (double(sq(0.35f)) + 0.2 + sq(0.45f)) * 12000 * F(w, 1.05f) +
                       (double(sq(0.55f)) + 3.5) * 1500 * F(w, 1.039f)) *
                      F(w, 1.03f);
    std::int64_t K = static_cast<std::int64_t>(
        (S1 + (double(sq(0.7f)) + sq(0.3f) + sq(0.6f)) * 4000 * F(w, 1.038f) + sq(0.15f) * 3000 * F(w, 1.035f) +
         F(w, 1.035f) * 500 * Z + D + fastPow(0.6f * 90, f101) * 2) *
        F(w, 1.003f));
    K = static_cast<std::int64_t>((0.25 - double((1950 - 1930) * 0.005f)) * 4 * K);  // 1931 to 1950
    const auto K2 = static_cast<std::int64_t>(double(K * 0.15f * 0.5f) + K * 0.85f);
    // M = trunc((0.1 + 0.8 x 0.55 + 1.6 x 0.45 + 1.35 x 0.45) x F(1.004) + 1 + 2 + 4 x 0.75 + fuel x 0.55 + 3 + 1
    //     - 40 x 0.01 x 2 + F(1.003) x 1.15 x A) + (1950 - 1850) / 50: a fuel finish of 2.9 leaves the sum at
    //     about 13.96, one of 1.2 at about 13.02, so that a change either way moves the months.
    for (const float fuelFinish : {2.9f, 1.2f}) {
        e.Fuel_Finish = fuelFinish;
        const EngineEstimate r = estimateEngine(e, {}, w);
        EXPECT_EQ(r.designCost, static_cast<std::int64_t>(double(sq(0.3f) * 4.5f * K2) + K2 / 5));
        const int M = ti(((1.0 - 0.9f) + 0.8f * 0.55f + (double(0.6f) + 0.3f + 0.7f) * 0.45 +
                          (double(0.45f) + 0.55f + 0.35f) * 0.45) *
                             F(w, 1.004f) +
                         1 + 2 + 4 * 0.75f + fuelFinish * 0.55f + 3 + 1 - 40 * 0.01f * 2 + F(w, 1.003f) * 1.15f * A) +
                      2;
        EXPECT_EQ(r.months, M + paceAdjustment(0.3f, w)) << fuelFinish;
    }
}

// The dependability rating's terms one at a time on an engine of zero sliders and figures (RPM
// and stroke read from the estimate), and its limits at 0 and 100.
TEST(EngineEstimate, DependabilityTermsAndLimits) {
    const DesignWorld w = world(1950);
    const struct {
        float EngineSliders::*field;
        float value;
    } rows[] = {{&EngineSliders::slider_designperformance, 0.5f}, {&EngineSliders::slider_designdependability, 0.5f},
                {&EngineSliders::slider_torq, 0.5f},              {&EngineSliders::slider_rpm, 0.5f},
                {&EngineSliders::slider_compoenents, 0.5f},       {&EngineSliders::slider_materials, 0.5f},
                {&EngineSliders::slider_tech, 0.5f},              {&EngineSliders::slider_techniques, 0.5f},
                {&EngineSliders::Indu_Reliability, 0.5f},         {&EngineSliders::Fuel_Reliability, 0.5f},
                {&EngineSliders::CylReliability, 0.5f},           {&EngineSliders::Engine_Reliability, 0.5f},
                {&EngineSliders::Valve_Reliability, 0.5f},        {&EngineSliders::stroke, 0.5f},
                {&EngineSliders::Valve_Reliability, 40.0f},       {&EngineSliders::Indu_Reliability, 40.0f}};
    for (const auto& row : rows) {
        EngineSliders e;
        e.Engine_Length = e.Engine_Width = 0.5f;  // a stroke above 0
        e.*row.field = row.value;
        const EngineEstimate r = estimateEngine(e, {}, w);
        const double d = (3 * (1.0 - e.slider_designperformance) + 6.0 * e.slider_designdependability +
                          5 * (1 - r.rpm / 10000.0) + (2.0 - e.slider_torq) + (3.0 - e.slider_rpm) +
                          3.0 * e.slider_compoenents + 2.0 * e.slider_materials + (1.0 - e.slider_tech) +
                          e.slider_techniques + (1.0 - e.Indu_Reliability) + e.Fuel_Reliability + e.CylReliability +
                          e.Engine_Reliability + 2.0 * e.Valve_Reliability + 8 * (1 - r.stroke / 150.0)) /
                         4.5 * 10;
        EXPECT_FLOAT_EQ(r.dependability, static_cast<float>(std::min(100.0, std::max(0.0, d)))) << row.value;
    }
}

// Smoothness m = (2 x (the four smooth figures + tech) + 3 x (components + techniques) + skill / 25
// + (5 - (cyl - 8)^2 x 0.1)) / 2.5 x 10, within 1 and 100, warned below 5. Eight cylinders leave
// 5; a fuel figure of -1.875 brings the sum to 1.25, so m is exactly 5.
TEST(EngineEstimate, SmoothnessTermsLimitsAndWarning) {
    const struct {
        float fuelSmooth, tech, components, techniques, skill;
        int cylinders;
        float smoothness;
        bool warning;
    } rows[] = {
        {-1.875f, 0, 0, 0, 0, 8, 5, false},
        {-1.90625f, 0, 0, 0, 0, 8, 4.75f, true},   // 1.1875 / 2.5 x 10
        {-1.875f, 0.25f, 0, 0, 0, 8, 7, false},    // + 2 x 0.25
        {-1.875f, 0, 0.25f, 0, 0, 8, 8, false},    // + 3 x 0.25
        {-1.875f, 0, 0, 0.25f, 0, 8, 8, false},    // + 3 x 0.25
        {-1.875f, 0, 0, 0, 25, 8, 9, false},       // + 25 / 25
        {0, 0, 0, 0, 0, 6, 18.4f, false},          // 5 - 4 x 0.1 = 4.6
        {20, 0, 0, 0, 0, 8, 100, false},           // 45 / 2.5 x 10 = 180
        {-3, 0, 0, 0, 0, 8, 1, true},              // -1 / 2.5 x 10 = -4
    };
    for (const auto& row : rows) {
        EngineSliders e;
        e.Fuel_Smooth = row.fuelSmooth;
        e.slider_tech = row.tech;
        e.slider_compoenents = row.components;
        e.slider_techniques = row.techniques;
        e.Cyl_NumberOf = row.cylinders;
        DesignSkills skills;
        skills.DESIGN_ENGINE = row.skill;
        const EngineEstimate r = estimateEngine(e, skills, world(1950));
        EXPECT_FLOAT_EQ(r.smoothness, row.smoothness) << row.fuelSmooth << " " << row.cylinders;
        EXPECT_EQ(r.smoothnessWarning, row.warning) << row.fuelSmooth << " " << row.cylinders;
    }
}

TEST(EngineEstimate, DesignCostCylinderFactorByYear) {
    // Every slider at 0 and frozen year factors: the cost before the cylinder factor is the same in
    // every year, plus each component's design-cost term fastPow(cost x weight, F(1.01)) (the valve's
    // unit cost, and the fuel's term times the interest rate). The factor's year share is a single-
    // precision product, the factor itself (a difference) and its product with K in double, but from
    // 1951 on cyl x 0.15 x K is a single-precision product; K2 = trunc(K x 0.15 x Cyl_DesignCost +
    // K x 0.85) and the design cost trunc(pace^2 x 4.5 x K2 + K2 / 5) take their products in single
    // precision, so K counts only to the nearest 8 there.
    struct Case {
        int year;
        float cylinder = 0, layout = 0, induction = 0, valve = 0, fuel = 0, interest = 1, pace = 0;
        std::int64_t designCost = 0;  // worked out by hand where given
    } cases[] = {{1910},
                 {1911},
                 {1930},
                 {1950},
                 {1951},
                 {1951, 2},
                 {1910, 2},
                 {1951, 0, 1.5},
                 {1951, 0, 0, 0.5},
                 {1951, 0, 0, 0, 1},
                 {1951, 0, 0, 0, 0, 1, 1.5},
                 {1951, 2, 0, 0, 0, 0, 1, 0.5},
                 // Z = trunc(0.231^4 x 114.175781 x 475) = 154; the quality term 31894.7754 x 154 =
                 // 4911795.41 is 4911795.5 in single precision. E x 5000 x F(1.033) = 208711.3125 and
                 // 1.0201 x 2500 x F(1.033) = 128695.4766 in single precision (208711.3196 and 128695.4770
                 // in double), so S1 = (1372388.4443 + 337406.7891) x 35.5131836 = 60720272.0314
                 // (60720272.2986 in double). K = trunc((S1 + 4911795.5 + the layout's term) x 1.43525696),
                 // K2 = trunc(float(K) x 0.85) and the cost K2 / 5: the layout's 2.184631 gives
                 // 94198884.728, so K 94198884 (94198880 in single precision) and K2 80069048 (with those two
                 // products in double, 94198885.112: K 94198885, 94198888, K2 80069056 and 16013811);
                 {1910, 0, 0.011f, 0, 0, 0, 1, 0, 16013809},
                 // the layout's 53639.5 gives 94275868.058, K 94275868 (94275872) and K2 80134496 (with the
                 // quality term in double, 94275867.930: 94275867, 94275864, K2 80134488 and 16026897).
                 {1910, 0, 0.23f, 0, 0, 0, 1, 0, 16026899},
                 // The component terms are summed in double: the layout's 214616 and the induction's 4.386108
                 // make 214620.386108 (214620.390625 in single precision), K = trunc(94506916.995) = 94506916
                 // (94506912) and K2 80330880 (a single-precision sum gives 94506917.002: K 94506917,
                 // 94506920, K2 80330888 and 16066177).
                 {1910, 0, 0.349f, 0.008f, 0, 0, 1, 0, 16066176}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + " cylinder " + std::to_string(c.cylinder) + " pace " +
                     std::to_string(c.pace));
        EngineSliders e;
        e.Cyl_NumberOf = 6;
        e.Cyl_DesignCost = c.cylinder;
        e.Engine_DesignCost = c.layout;
        e.Indu_DesignCost = c.induction;
        e.Valve_Cost = c.valve;
        e.Fuel_DesignCost = c.fuel;
        e.DesignPace = c.pace;
        DesignWorld w = world(c.year, true);
        w.interestRate = c.interest;
        const float A = static_cast<float>(3 * 0.077);
        const auto Z = static_cast<std::int64_t>(A * A * A * A * F(w, 1.04f) * 475);
        const float E = fastPow(0.15f, 0.1f);
        const double S1 = (4000 * F(w, 1.033f) + 0.05 * 18000 * F(w, 1.025f) + E * 5000 * F(w, 1.033f) +
                           1.01f * 1.01f * 2500 * F(w, 1.033f) - 2 * (F(w, 1.033f) * 2500) +
                           0.2 * 12000 * F(w, 1.05f) + 3.5 * 1500 * F(w, 1.039f)) *
                          F(w, 1.03f);
        auto term = [&](float cost, float weight) { return cost > 0 ? fastPow(cost * weight, F(w, 1.01f)) : 0.0f; };
        const double D = double(term(c.cylinder, 95)) + term(c.layout, 115) + term(c.induction, 195) +
                         term(c.valve, 90) + term(c.fuel, 90) * c.interest;
        std::int64_t K = static_cast<std::int64_t>((S1 + F(w, 1.035f) * 500 * Z + D) * F(w, 1.003f));
        if (c.year >= 1951)
            K = static_cast<std::int64_t>(6 * 0.15f * K);
        else if (c.year >= 1931)
            K = static_cast<std::int64_t>((0.25 - double((c.year - 1930) * 0.005f)) * 6 * K);
        else if (c.year >= 1911)
            K = static_cast<std::int64_t>((1 - double((c.year - 1910) * 0.0375f)) * 6 * K);
        const auto K2 = static_cast<std::int64_t>(double(K * 0.15f * c.cylinder) + K * 0.85f);
        const std::int64_t designCost = estimateEngine(e, {}, w).designCost;
        EXPECT_EQ(designCost, static_cast<std::int64_t>(double(c.pace * c.pace * 4.5f * K2) + K2 / 5));
        if (c.designCost) EXPECT_EQ(designCost, c.designCost);
    }
}

TEST(EngineEstimate, RequirementsAndRatingLimits) {
    const DesignWorld w = world(1950);
    EngineSliders e;  // every slider 0, no figures, no cylinders
    const EngineEstimate r = estimateEngine(e, {}, w);
    EXPECT_EQ(r.designReq, ti(3 / 3.7 * 10));
    EXPECT_EQ(r.manuReq, ti(4 / 2.7 * 10));
    // Smoothness (2 × 0 + 3 × 0 + 0 + (5 - 64 × 0.1)) / 2.5 × 10 is below 1: shown as 1, warned.
    EXPECT_EQ(r.smoothnessRating, 1);
    EXPECT_TRUE(r.smoothnessWarning);
    // No cylinders: the power rating comes from the torque alone.
    EXPECT_EQ(r.powerRating, ti(r.torque / 2000.0 * 50));
    EXPECT_EQ(r.torque, 0);
    EXPECT_GE(r.months, 1);
    EXPECT_EQ(r.rpm, 25);
    // Unit cost in the first year (every factor 1): S collects the constant terms.
    const double S = (0.25 * 0.5 - 0.5) * 220 + 2 * 0.5 * 70 + 0.1 * 220 + (0.75 - 50);
    const auto B = static_cast<std::uint32_t>(static_cast<std::int64_t>((S * 0.125) * 0.5 + 50));
    const float A = static_cast<float>(3 * 0.077);
    const auto Z = static_cast<std::int64_t>(A * A * A * A * 475);
    EXPECT_EQ(estimateEngine(e, {}, world(1899)).unitCost, static_cast<std::uint32_t>(Z + B));
}

// The unit cost's finish term Z = trunc(A^4 x 475) in the first year, A the slider sum 12 (every slider 1)
// x 0.077 in the estimate (346.2) and / 13 in the build (344.9); without cylinders the rest is the same.
TEST(EngineEstimate, UnitCostSliderMeanOfEstimateAndBuild) {
    EngineSliders e;
    for (float* x : {&e.slider_displace, &e.slider_length, &e.slider_width, &e.slider_weight, &e.slider_rpm,
                     &e.slider_torq, &e.slider_eco, &e.slider_designperformance, &e.slider_designfueleco,
                     &e.slider_designdependability, &e.slider_materials, &e.slider_compoenents, &e.slider_techniques,
                     &e.slider_tech})
        *x = 1;
    const EngineEstimate shown = estimateEngine(e, {}, world(1899));
    const EngineEstimate built = estimateEngine(e, {}, world(1899), DesignStage::Build);
    EXPECT_EQ(shown.unitCost - built.unitCost, 346u - 344u);
}

// The unit cost of twelve cylinders and sliders 0 in the first year: S = -39.75 + the cylinder term x 70, the
// term 12 x 0.167 in the estimate and 12 / 6 in the build; B = trunc(S x (12 x 0.12 + 0.125) x 0.5 + 50), both
// 128 (128.66, 128.45); Z = 1 in both (the slider mean 3 x 0.077 or 3 / 13).
TEST(EngineEstimate, UnitCostCylinderTermOfEstimateAndBuild) {
    EngineSliders e;
    e.Cyl_NumberOf = 12;
    for (const DesignStage stage : {DesignStage::Estimate, DesignStage::Build})
        EXPECT_EQ(estimateEngine(e, {}, world(1899), stage).unitCost, 129u) << (stage == DesignStage::Build);
}

// Five cylinders, displacement slider 0.765, the others 0, car price rate 7, in the first year (every year
// factor 1). P = fastPow(0.765, 1.5) = 0.669086456, P4 = 0.200404167; the polynomial's products in single
// precision 1.4505794 - 1.98768449 + 0.792567968 + 0.626463413 = 0.881926298 (0.881926420 in double); the
// cylinder term 5 x 0.167 x 70 = 58.449997; S = 9.5 + 0.881926298 x 260 + (0.669086456 + 0.75 + 58.449997
// - 50) = 248.6699209; 5 x 0.12 + 0.125 = 0.72499996 in single precision, so B = trunc((248.6699209 x
// 0.72499996 x 0.5 + 50) x 7) = trunc(980.99989) = 980, and with Z = trunc(0.34881^4 x 475) = 7 the unit
// cost is 987. With those products in double, S = 248.6699557 and B = trunc(981.000012) = 981.
TEST(EngineEstimate, UnitCostProductsInSinglePrecision) {
    EngineSliders e;
    e.Cyl_NumberOf = 5;
    e.slider_displace = 0.765f;
    DesignWorld w = world(1899);
    w.carPriceRate = 7;
    EXPECT_EQ(estimateEngine(e, {}, w).unitCost, 987u);
}

// Months, size, torque, speed, weight, economy and the build's unit cost each on a design where single-
// precision products and double-precision sums give a different figure than products in double would.
// Every slider and figure is 0 unless the row sets it; the first year unless said (every year factor 1).
TEST(EngineEstimate, FiguresFormProductsInSinglePrecision) {
    const struct {
        const char* what;
        std::function<void(EngineSliders&, DesignWorld&)> set;
        std::function<double(const EngineEstimate&)> figure;
        double expected;
        DesignStage stage = DesignStage::Estimate;
    } rows[] = {
        // A = 3 x 0.077 = 0.231; 11.6458 x 0.75 = 8.7343502 and 1.15 x 0.231 = 0.26565 in single precision,
        // so M = trunc(1 + 8.7343502 + 1 + 0.26565) = trunc(11.0000002) = 11, and the pace (0) adds
        // trunc(9.55 x 59 / 15) = 37: 48 (in double 8.73434973 + 0.26565001 leave 10.9999997: 47).
        {"months", [](EngineSliders& e, DesignWorld&) { e.Indu_Finish = 11.6458f; },
         [](const EngineEstimate& r) { return r.months; }, 48},
        // Bore 86.0174561 and stroke 98.0438232 mm: 8.60174561^2 = 73.9900284, x 0.7854 = 58.1117668,
        // x 9.80438232 = 569.75, x 4 = 2279 exactly in single precision (2278.99995 in double: 2278).
        {"displacement",
         [](EngineSliders& e, DesignWorld&) {
             e.Cyl_NumberOf = 4, e.Engine_Length = e.Engine_Width = 0.5f, e.bore = 0.76f, e.stroke = 0.86f;
         },
         [](const EngineEstimate& r) { return r.displacement; }, 2279},
        // Bore 34.8925743 and stroke 72.1723175 mm; B1 = trunc(13 + 5 + 24 - 0.4 x 1.5 x 25 + 1 x 4 + 10) = 41;
        // 41 x (6 x 72.1723175) x 0.93 x 34.8925743 x 0.9 x 0.000027 is 14 exactly in single precision
        // (13.9999986 in double), so T0 = 19 and the torque trunc(19 x 0.996^151 (0.544876099)) = 10 (with
        // T0 18 in double, 9).
        {"torque",
         [](EngineSliders& e, DesignWorld&) {
             e.Cyl_NumberOf = 6, e.Engine_Length = e.Engine_Width = 0.5f, e.bore = 0.164f, e.stroke = 0.633f;
             e.Cyl_Power = e.Engine_LayoutPower = e.Fuel_Power = e.Valve_Power = 1;
         },
         [](const EngineEstimate& r) { return r.torque; }, 10},
        // Stroke 42.6294975 mm; R0 = 620 + 465 x (0.278 x 5.5) + 55 = 1385.985, R2 = 1385; 42.6294975 /
        // (315.900757 x 0.7 = 221.130524) = 0.192779794 times 1385 / 1.5 = 923.333313 is 178 exactly in
        // single precision, so the speed is 1207 (178.0000079 in double: 1206).
        {"speed",
         [](EngineSliders& e, DesignWorld&) {
             e.Engine_Length = e.Engine_Width = 0.5f, e.stroke = 0.288f, e.slider_rpm = 0.278f;
             e.Fuel_RPM = e.Valve_RPM = 1;
         },
         [](const EngineEstimate& r) { return r.rpm; }, 1207},
        // 2018, no stroke: J = (119 - 80) / 5 + 80 = 87; the year terms 57289761 x 0.00000420875 = 241.118271,
        // 12511557 x 0.00016835 = 2106.32056, 3231963 x 0.00126 = 4072.27344 and 114405 x 0.01515 =
        // 1733.23584 in single precision (241.118282, 2106.32062, 4072.27338, 1733.23575 in double); with
        // 620 and 0.51 x (F(1.005) x 55 = 99.3983841) the speed is trunc(4611.00017) (4610.99997 in double).
        {"speed's year terms",
         [](EngineSliders& e, DesignWorld& w) {
             w = world(2018);
             e.slider_weight = 0.49f, e.Fuel_RPM = e.Valve_RPM = 1;
         },
         [](const EngineEstimate& r) { return r.rpm; }, 4611},
        // Bore 31.9995003 mm, D 191, a = 0.24615: L0 = trunc((191 / 324.3 + 3) x 0.5 + 4a + (5a + 4 + 2)) =
        // trunc(10.0098) = 10; 10 x 0.16 = 1.5999999 and x 0.625 = 0.99999994 in single precision, so the
        // length is trunc(10.99999994) = 10 (11 in double).
        {"length",
         [](EngineSliders& e, DesignWorld&) {
             e.Cyl_NumberOf = 4, e.Engine_Length = e.Engine_Width = 0.5f, e.Valve_Size = 1;
             e.bore = 0.11f, e.stroke = 0.5f, e.slider_length = 0.625f;
         },
         [](const EngineEstimate& r) { return r.length; }, 10},
        // Length 12, width 11, stroke 48.2083092 mm: X = 1.5 + 42.1 - 0.31 x 15 (4.6500001) = 38.95; then
        // x (234.960007 x 0.00125 = 0.29370001) + 264 x 0.0125 (3.29999995) + 30 + 48.2083092 / 80 x 100
        // (60.2603836) + 20 = 124.9999989 in single-precision products (125.0000018 in double).
        {"weight",
         [](EngineSliders& e, DesignWorld&) {
             e.Cyl_NumberOf = 4, e.Engine_Length = e.Engine_Width = 0.5f, e.Valve_Size = 1;
             e.bore = 0.5f, e.stroke = 0.3651f, e.slider_materials = 0.31f;
         },
         [](const EngineEstimate& r) { return r.weight; }, 124},
        // The build, stroke 44.873455 mm: X = 43.6 - 0.48 x 15 (7.19999981) = 36.4000002; x 0.29370001 +
        // float(12 x 1.95 x 11) / 80 (3.21749997) + 30 + 56.0918198 + 20 = 120.0000001 (119.9999991 in double).
        {"built weight",
         [](EngineSliders& e, DesignWorld&) {
             e.Cyl_NumberOf = 4, e.Engine_Length = e.Engine_Width = 0.5f, e.Valve_Size = 1;
             e.bore = 0.5f, e.stroke = 0.32f, e.slider_materials = 0.48f;
         },
         [](const EngineEstimate& r) { return r.weight; }, 120, DesignStage::Build},
        // x = float(55 x 0.1 + 95) + 12 x 6 = 172.5 and D 657: 657 / 350 = 1.87714291 in single precision,
        // 172.5 / 3.37714291 + 5 = 56.0786795 is 56.0786781 as a float (56.0786802, 56.0786819 in double).
        {"economy",
         [](EngineSliders& e, DesignWorld&) {
             e.Cyl_NumberOf = 4, e.Engine_Length = e.Engine_Width = 0.5f, e.bore = e.stroke = 0.5f;
             e.Indu_Fuel = 1, e.Fuel_Fuel = 6;
         },
         [](const EngineEstimate& r) { return r.mpg; }, 56.0786781f},
        // The build's unit cost, car price rate 10: P = 0.833831787, P4 = 0.483270645, the polynomial
        // 1.80774724 - 3.08702302 + 1.53399932 + 1.51070404 = 1.76542759; the cylinder term 7 / 6 x 70 =
        // 81.6666641 in single precision, so S = 9.5 + 1.76542759 x 260 + (0.833831787 + 0.75 + 81.6666641
        // - 50) = 501.7616692 and B = trunc((S x 0.96499997 x 0.5 + 50) x 10) = trunc(2920.99999) = 2920;
        // with Z = trunc(0.367076933^4 x 475) = 8, 2928 (the term in double: S 501.7616717, B 2921, 2929).
        {"built unit cost",
         [](EngineSliders& e, DesignWorld& w) {
             e.Cyl_NumberOf = 7, e.slider_displace = 0.886f;
             w.carPriceRate = 10;
         },
         [](const EngineEstimate& r) { return r.unitCost; }, 2928, DesignStage::Build},
        // Design costs with frozen year factors: S1 = 60720272.0314, the quality term 4911795.5 and the
        // layout's fastPow(0.3 x 115, F(1.01)) = 129758 give K = trunc(94385117.665) = 94385117 (94385120
        // in single precision) before the cylinder factor, the cost being trunc(float(K) x 0.85) / 5.
        // 1921, one cylinder: 11 x 0.0375 = 0.412500024, 0.587499976 x 94385117 = 55451253.99, K 55451253
        // (55451252), K2 = 47133564 and 9426712 (the factor in double: 55451256.24, K2 47133568, 9426713).
        {"design cost, 1911 to 1930",
         [](EngineSliders& e, DesignWorld& w) { w = world(1921, true), e.Cyl_NumberOf = 1, e.Engine_DesignCost = 0.3f; },
         [](const EngineEstimate& r) { return r.designCost; }, 9426712},
        // 1931, three cylinders: 0.25 - 0.00499999989 = 0.245000000112, x 3 x 94385117 = 69373061.03, K
        // 69373061 (69373064), K2 58967108 and 11793421 (in double 69373060.995: 69373056, 58967100, 11793420).
        {"design cost, 1931 to 1950",
         [](EngineSliders& e, DesignWorld& w) { w = world(1931, true), e.Cyl_NumberOf = 3, e.Engine_DesignCost = 0.3f; },
         [](const EngineEstimate& r) { return r.designCost; }, 11793421},
        // 1951, four cylinders: 4 x 0.15 = 0.600000024 times 94385120 is 56631076 in single precision
        // (56631070.2 in double), K2 48136416 and 9627283 (from 56631070: 48136412, 9627282).
        {"design cost from 1951",
         [](EngineSliders& e, DesignWorld& w) { w = world(1951, true), e.Cyl_NumberOf = 4, e.Engine_DesignCost = 0.3f; },
         [](const EngineEstimate& r) { return r.designCost; }, 9627283},
        // 1910, the cylinders' design cost 0.14 and no layout: its term fastPow(13.3, F(1.01)) = 5454.1875
        // gives K = 94206709 (94206712); K x 0.15 = 14131007 and x 0.14 = 1978341 in single precision,
        // K x 0.85 = 80075704, so K2 = 82054045 and the cost 16410809 (in double 1978340.897 + 80075702.65:
        // K2 82054043, 16410808).
        {"design cost's K2",
         [](EngineSliders& e, DesignWorld& w) { w = world(1910, true), e.Cyl_DesignCost = 0.14f; },
         [](const EngineEstimate& r) { return r.designCost; }, 16410809},
        // 1910, layout 0.3 and pace 0.5: K2 = 80227352; 0.25 x 4.5 x 80227352 = 90255771 is 90255768 in
        // single precision, plus 80227352 / 5 = 16045470: 106301238 (106301241 in double).
        {"design cost's pace",
         [](EngineSliders& e, DesignWorld& w) { w = world(1910, true), e.Engine_DesignCost = 0.3f, e.DesignPace = 0.5f; },
         [](const EngineEstimate& r) { return r.designCost; }, 106301238},
        // One cylinder, bore 27 and stroke 40.7492714 mm: B1 = 41, T0 = trunc(41 x 40.7492714 x 0.93 x 27
        // x 0.9 x 0.000027 + 5) = 6, the torque trunc(6 x 0.544876099) = 3. p1 = 50 x 3 / (100 x 1 / 2.2 =
        // 45.4545441) = 3.30000019 in single precision (3.3 in double, 3.29999995 as a float), and with
        // 3 / 2000 x 50 = 0.075000003 the power before truncation is 3.37500024 (3.375).
        {"power's torque per cylinder",
         [](EngineSliders& e, DesignWorld&) {
             e.Cyl_NumberOf = 1, e.Engine_Length = e.Engine_Width = 0.5f, e.stroke = 0.26f;
             e.Cyl_Power = e.Engine_LayoutPower = e.Fuel_Power = e.Valve_Power = 1;
         },
         [](const EngineEstimate& r) { return r.power; }, 3.37500024f},
        // No cylinders and a valve power of 3.5: T0 = trunc(5 x 0.544876099) = 2, the torque trunc(2 x 3.5)
        // = 7 and the power 7 / 2000 x 50 = 0.175000012 in single precision (0.174999997 from double).
        {"power's torque share",
         [](EngineSliders& e, DesignWorld&) { e.Valve_Power = 3.5f; },
         [](const EngineEstimate& r) { return r.power; }, 0.175000012f},
        // Stroke 27 mm and the speed slider at 0.8: R2 = trunc(620 + 465 x 4.4 + 55) = 2721, the speed
        // trunc(2721 - 27 / 221.130524 x 1814) = 2499. 2499 / 10000 = 0.249899998 in single precision, so
        // 5 x 0.750100017 = 3.7505002 (3.75049996 from 0.2499 in double); 27 / 150 = 0.180000007 and 8 x
        // 0.819999993 = 6.55999994. With 6 x 0.123249829 = 0.739498973 and 3 - 0.8 = 2.20000005 the
        // single-precision sum 3 + 0.739498973 + 3.7505002 + 2 + 2.20000005 + 1 + 1 + 6.55999994 is 20.25,
        // and 20.25 / 4.5 x 10 = 45 (20.2499981 and 44.9999962 with the speed's share in double: 44).
        {"dependability's speed share",
         [](EngineSliders& e, DesignWorld&) {
             e.Engine_Length = e.Engine_Width = 0.5f, e.slider_rpm = 0.8f, e.Fuel_RPM = e.Valve_RPM = 1;
             e.slider_designdependability = 0.123249829f;
         },
         [](const EngineEstimate& r) { return r.dependabilityRating; }, 45},
        // Stroke 34.6683617 mm and the speed slider at 0.3: R2 = trunc(620 + 465 x 1.65 + 55) = 1442, the
        // speed trunc(1442 - 34.6683617 / 221.130524 x 961.333313) = 1291, whose share 5 x (1 - 0.129099995)
        // is 4.35450029. 34.6683617 / 150 = 0.231122404 in single precision, so 8 x 0.768877625 = 6.151021
        // (6.15102053 from 0.231122411 in double). With 6 x 0.00741293095 = 0.0444775857 and 2.70000005
        // the sum is 20.25 and the rating 45 (20.2499981 with the stroke's share in double: 44).
        {"dependability's stroke share",
         [](EngineSliders& e, DesignWorld&) {
             e.Engine_Length = e.Engine_Width = 0.5f, e.stroke = 0.16f, e.slider_rpm = 0.3f;
             e.Fuel_RPM = e.Valve_RPM = 1, e.slider_designdependability = 0.00741293095f;
         },
         [](const EngineEstimate& r) { return r.dependabilityRating; }, 45},
        // The ratings' last divisions are single-precision quotients of their single-precision sums. Xd =
        // 5 x 0.066 + 3 = 3.32999992; 3.32999992 / 3.7 = 0.899999976 and x 10 = 9 (8.9999998 in double: 8).
        {"design requirement's division",
         [](EngineSliders& e, DesignWorld&) { e.slider_designfueleco = 0.066f; },
         [](const EngineEstimate& r) { return r.designReq; }, 9},
        // Xm = 2 + 2 + 2.48 = 6.48000002; / 2.7 = 2.39999986, x 10 = 23.9999981: 23 (24.0000001 in double).
        {"manufacturing requirement's division", [](EngineSliders& e, DesignWorld&) { e.FuelManu = 2.48f; },
         [](const EngineEstimate& r) { return r.manuReq; }, 23},
        // No stroke, the speed at its least 25: 5 x (1 - 0.0025) = 4.98750019, and the sum 3 + 4.98750019
        // + 2 + 3 + 1 + 1 + 1.3125 + 8 = 24.2999992; / 4.5 = 5.39999962, x 10 = 53.9999962: 53 (53.9999983
        // in double, which is 54 as the single-precision rating).
        {"dependability's division", [](EngineSliders& e, DesignWorld&) { e.Fuel_Reliability = 1.3125f; },
         [](const EngineEstimate& r) { return r.dependabilityRating; }, 53},
        // No cylinders: 5 - 64 x 0.1 = -1.4000001, and 2 x 4.57499981 - 1.4000001 = 7.74999952; / 2.5 =
        // 3.0999999, x 10 = 31 (30.999998 in double: 30).
        {"smoothness's division", [](EngineSliders& e, DesignWorld&) { e.Fuel_Smooth = 4.575f; },
         [](const EngineEstimate& r) { return r.smoothnessRating; }, 31},
        // Dependability (22.9875002 + 1.26) / 4.5 x 10 = 53.8833313, fuel 5 / 120 x 100 = 4.16666651 (economy
        // 5 with no induction), power 0 (no torque), smoothness 1: 59.0499992 / 5 = 11.8099995, and with the
        // research 0.38 x 0.5 = 0.189999998 the overall is 11.999999: 11 (11.9999998 in double, 12 as the
        // single-precision rating).
        {"overall's division",
         [](EngineSliders& e, DesignWorld& w) { e.Fuel_Reliability = 1.26f, w.engineResearch = 0.38f; },
         [](const EngineEstimate& r) { return r.overallRating; }, 11},
    };
    for (const auto& row : rows) {
        EngineSliders e;
        DesignWorld w = world(1899);
        row.set(e, w);
        EXPECT_EQ(row.figure(estimateEngine(e, {}, w, row.stage)), row.expected) << row.what;
    }
}

// Each sub-component's design and manufacturing figure at 1 on an engine of sliders 0 (design sum 3,
// manufacturing sum 4): design trunc((3 + weight) / 3.7 x 10), manufacturing trunc((4 + weight) / 2.7 x 10).
TEST(EngineEstimate, RequirementsTakeTheSubComponents) {
    const DesignWorld w = world(1950);
    const struct {
        const char* what;
        float EngineSliders::*field;
        int designReq, manuReq;
    } rows[] = {{"layout manu", &EngineSliders::LayoutManu, 8, 25},  // 7 / 2.7 x 10 = 25.9
                {"cylinder manu", &EngineSliders::CylManu, 8, 25},
                {"induction manu", &EngineSliders::InduManu, 8, 22},  // 6 / 2.7 x 10 = 22.2
                {"fuel manu", &EngineSliders::FuelManu, 8, 18},       // 5 / 2.7 x 10 = 18.5
                {"valve manu", &EngineSliders::ValveManu, 8, 22},
                {"fuel design", &EngineSliders::FuelDesign, 10, 14},  // 4 / 3.7 x 10 = 10.8
                {"cylinder design", &EngineSliders::CylDesign, 10, 14},
                {"valve design", &EngineSliders::ValveDesign, 10, 14},
                {"induction design", &EngineSliders::InduDesign, 21, 14},  // 8 / 3.7 x 10 = 21.6
                {"layout design", &EngineSliders::LayoutDesign, 16, 14}};  // 6 / 3.7 x 10 = 16.2
    for (const auto& row : rows) {
        EngineSliders e;
        e.*row.field = 1;
        const EngineEstimate r = estimateEngine(e, {}, w);
        EXPECT_EQ(r.designReq, row.designReq) << row.what;
        EXPECT_EQ(r.manuReq, row.manuReq) << row.what;
    }
}

namespace {

// One engine slider set on an engine of sliders 0 in 1950, and the figure it gives.
struct SliderRow {
    const char* what;
    float EngineSliders::*field;
    float value;
    int expected;
};
void expectEngineSliderRows(int EngineEstimate::*figure, std::initializer_list<SliderRow> rows) {
    for (const SliderRow& row : rows) {
        EngineSliders e;
        e.*row.field = row.value;
        EXPECT_EQ(estimateEngine(e, {}, world(1950)).*figure, row.expected) << row.what << " " << row.value;
    }
}

}  // namespace

// The design requirement trunc(Xd / 3.7 x 10) with every slider 0 but one (Xd 3 from the three "1 - size"
// terms: 8.1): each slider's weight just short of and just past 9 (Xd 3.33) or, for the terms that lower it,
// either side of 8 (Xd 2.96).
TEST(EngineEstimate, DesignRequirementSliderWeights) {
    expectEngineSliderRows(&EngineEstimate::designReq, {
        {"economy focus", &EngineSliders::slider_designfueleco, 0.065f, 8},  // 3.325: 8.99
        {"economy focus", &EngineSliders::slider_designfueleco, 0.067f, 9},  // 3.335: 9.01
        {"dependability", &EngineSliders::slider_designdependability, 0.065f, 8},
        {"dependability", &EngineSliders::slider_designdependability, 0.067f, 9},
        {"performance", &EngineSliders::slider_designperformance, 0.065f, 8},
        {"performance", &EngineSliders::slider_designperformance, 0.067f, 9},
        {"rpm", &EngineSliders::slider_rpm, 0.109f, 8},  // 3.327
        {"rpm", &EngineSliders::slider_rpm, 0.111f, 9},  // 3.333
        {"economy", &EngineSliders::slider_eco, 0.164f, 8},  // 3.328
        {"economy", &EngineSliders::slider_eco, 0.166f, 9},  // 3.332
        {"torque", &EngineSliders::slider_torq, 0.164f, 8},
        {"torque", &EngineSliders::slider_torq, 0.166f, 9},
        {"tech", &EngineSliders::slider_tech, 0.164f, 8},
        {"tech", &EngineSliders::slider_tech, 0.166f, 9},
        {"displacement", &EngineSliders::slider_displace, 0.328f, 8},
        {"displacement", &EngineSliders::slider_displace, 0.332f, 9},
        {"weight", &EngineSliders::slider_weight, 0.035f, 8},  // 2.965: 8.01
        {"weight", &EngineSliders::slider_weight, 0.045f, 7},  // 2.955: 7.99
        {"width", &EngineSliders::slider_width, 0.035f, 8},
        {"width", &EngineSliders::slider_width, 0.045f, 7},
        {"length", &EngineSliders::slider_length, 0.035f, 8},
        {"length", &EngineSliders::slider_length, 0.045f, 7},
        {"techniques", &EngineSliders::slider_techniques, 0.019f, 8},  // 3 - 0.038
        {"techniques", &EngineSliders::slider_techniques, 0.021f, 7},  // 3 - 0.042
    });
}

// The requirement's sum is taken in single precision. With every sub-component's design
// figure 1: X = 5 x (0.84 + 0.7 + 0.72) + 3 x 0.82 + 2 x (0.35 + 0.58 + 0.08) + (1 - 0.22)
// + (1 - 0.04) + (1 - 1) + 0.4 - 2 x 0.4 + 1 + 1 + 1 + 5 + 3 = 28.12, and 28.12 / 3.7 x 10 = 76
// (a double-precision sum lands just below, on 75.99999).
TEST(EngineEstimate, DesignRequirementSumInSinglePrecision) {
    EngineSliders e;
    e.slider_designfueleco = 0.84f, e.slider_designdependability = 0.7f, e.slider_designperformance = 0.72f;
    e.slider_rpm = 0.82f, e.slider_eco = 0.35f, e.slider_torq = 0.58f, e.slider_tech = 0.08f;
    e.slider_weight = 0.22f, e.slider_width = 0.04f, e.slider_length = 1.0f;
    e.slider_displace = 0.4f, e.slider_techniques = 0.4f;
    e.FuelDesign = e.CylDesign = e.ValveDesign = e.InduDesign = e.LayoutDesign = 1;
    EXPECT_EQ(estimateEngine(e, {}, world(1950)).designReq, 76);
}

// The manufacturing requirement trunc(Xm / 2.7 x 10) with every slider 0 but one (Xm 4 from the two
// "1 - size" terms): each slider's weight, once just short of a whole figure and once just past it.
TEST(EngineEstimate, ManufacturingRequirementSliderWeights) {
    expectEngineSliderRows(&EngineEstimate::manuReq, {
        {"torque", &EngineSliders::slider_torq, 0.29f, 16},  // 4.58 / 2.7 x 10 = 16.96
        {"torque", &EngineSliders::slider_torq, 0.3f, 17},   // 4.6: 17.04
        {"rpm", &EngineSliders::slider_rpm, 0.29f, 16},
        {"rpm", &EngineSliders::slider_rpm, 0.3f, 17},
        {"techniques", &EngineSliders::slider_techniques, 0.19f, 16},  // 4.57
        {"techniques", &EngineSliders::slider_techniques, 0.2f, 17},   // 4.6
        {"displacement", &EngineSliders::slider_displace, 0.58f, 16},
        {"displacement", &EngineSliders::slider_displace, 0.6f, 17},
        {"economy", &EngineSliders::slider_eco, 0.58f, 16},
        {"economy", &EngineSliders::slider_eco, 0.6f, 17},
        {"components", &EngineSliders::slider_compoenents, 0.58f, 16},
        {"components", &EngineSliders::slider_compoenents, 0.6f, 17},
        {"materials", &EngineSliders::slider_materials, 0.58f, 16},
        {"materials", &EngineSliders::slider_materials, 0.6f, 17},
        {"tech", &EngineSliders::slider_tech, 0.58f, 16},
        {"tech", &EngineSliders::slider_tech, 0.6f, 17},
        {"length", &EngineSliders::slider_length, 0.66f, 9},   // 2 + 2 x 0.34 = 2.68: 9.93
        {"length", &EngineSliders::slider_length, 0.64f, 10},  // 2.72: 10.07
        {"width", &EngineSliders::slider_width, 0.66f, 9},
        {"width", &EngineSliders::slider_width, 0.64f, 10},
    });
}

// Engineers: rq = trunc(design requirement 8 (sliders 0) x ((1950 - 1899) x 0.11833 + 0.275)) = trunc(50.48), or
// trunc(8 x 14.59293) = 116 with the year held; then trunc(rq / 1.2 x pace + trunc(rq / 5) + 3).
TEST(EngineEstimate, EngineersFromTheDesignRequirement) {
    const struct {
        bool frozen;
        float pace;
        int engineers;
    } rows[] = {{false, 0, 13}, {false, 1, 54}, {true, 1, 122}};  // 10 + 3; 41.67 + 13; 96.67 + 26
    for (const auto& row : rows) {
        EngineSliders e;
        e.DesignPace = row.pace;
        const EngineEstimate r = estimateEngine(e, {}, world(1950, row.frozen));
        ASSERT_EQ(r.designReq, 8);
        EXPECT_EQ(r.maxEngineers, row.engineers) << row.frozen << " " << row.pace;
    }
}

TEST(EngineEstimate, BuildAddsTheCreditedSkill) {
    const DesignWorld w = world(1950);
    const EngineSliders e = engine();
    DesignSkills s;
    s.DESIGN_ENGINE = 40;
    const EngineEstimate shown = estimateEngine(e, s, w);
    const EngineEstimate built = estimateEngine(e, s, w, DesignStage::Build);
    // The build's dependability gains 40 / 10 before the limit; its overall uses research × 5.
    EXPECT_NEAR(built.dependability, std::min(100.0, shown.dependability + 4.0), 1e-3);
    // Fuel economy: + 40 / 50 before the division by the displacement.
    EXPECT_GT(built.mpg, shown.mpg);
    ASSERT_EQ(built.displacement, shown.displacement);
    EXPECT_NEAR(built.mpg, shown.mpg + 40 / 50.0f / (shown.displacement / 350.0f + 1.5), 1e-4);
    // With no skill the torque is the estimate's; the weight still differs by its constant.
    const EngineEstimate plain = estimateEngine(e, {}, w, DesignStage::Build);
    EXPECT_EQ(plain.torque, estimateEngine(e, {}, w).torque);
    // The build's torque base gains a twentieth of the skill: B1 = trunc(129.6967 + De / 20), and with bore
    // 50.2193 and stroke 49.7151 mm one unit of B1 is 4 x 49.7151 x 0.93 x 50.2193 x 0.9 x 0.000027 = 0.225688
    // of T0 = trunc(B1 x 0.225688 + 5), then T = trunc(T0 x 0.996^100 (0.668926)). Skill 70 adds 3.5: B1 133,
    // T0 trunc(35.017) = 35, T 23; skill 40 adds 2: B1 131, T0 34, T 22, as skill 0 (B1 129).
    for (const auto& [skill, torque] : {std::pair{0, 22}, {40, 22}, {70, 23}}) {
        DesignSkills credited;
        credited.DESIGN_ENGINE = static_cast<float>(skill);
        EXPECT_EQ(estimateEngine(e, credited, w, DesignStage::Build).torque, torque) << skill;
    }
    DesignWorld researched = w;
    researched.engineResearch = 2;
    const EngineEstimate b = estimateEngine(e, s, researched, DesignStage::Build);
    EXPECT_EQ(b.overallRating,
              ti(std::min(100.0, (double(b.dependability) + b.fuel + b.power + b.smoothness + 40) / 5 + 2 * 5)));
    const EngineEstimate o = estimateEngine(e, s, researched);
    EXPECT_EQ(o.overallRating,
              ti(std::min(100.0, (double(o.dependability) + o.fuel + o.power + o.smoothness + 40) / 5 + 2 * 0.5)));
    // The estimate's overall before truncation carries the research's half point per unit.
    EXPECT_NEAR(o.overall, (double(o.dependability) + o.fuel + o.power + o.smoothness + 40) / 5 + 2 * 0.5, 1e-4);
    // The overall is held at 100 in both: research 40 adds 200 to the build's, research 200 adds 100 to the
    // estimate's, on a fifth of the sum that is above 0.
    const struct {
        DesignStage stage;
        float research;
    } heldRows[] = {{DesignStage::Build, 40}, {DesignStage::Estimate, 200}};
    for (const auto& row : heldRows) {
        DesignWorld rich = w;
        rich.engineResearch = row.research;
        const EngineEstimate r = estimateEngine(e, s, rich, row.stage);
        EXPECT_EQ(r.overall, 100.0f) << row.research;
        EXPECT_EQ(r.overallRating, 100) << row.research;
    }
}

TEST(PaceAdjustment, ByPaceYearAndFrozenFactors) {
    struct Case {
        float pace;
        int year;
        bool frozen;
        int adjustment;
    } cases[] = {
        {0.0f, 1950, false, ti(110 / 15.0 * 9.55)},               // 70
        {0.5f, 1950, false, ti(110 / 15.0 * (0.5 / 0.55 - 0.45))},  // no lowering at exactly 0.5
        {1.0f, 1950, false, ti(110 / 15.0 * (0.5 / 1.05 - 0.45)) - 2},
        {0.9f, 1950, false, ti(110 / 15.0 * (0.5 / static_cast<double>(0.9f + 0.05) - 0.45)) - 1},
        {0.0f, 1950, true, ti(9.55 * 12)},
        // The lowering on each side of its first step: (0.6875 - 0.5) / 0.2 = 0.94 lowers nothing,
        // (0.71875 - 0.5) / 0.2 = 1.09 one month.
        {0.6875f, 1950, false, ti(110 / 15.0 * (0.5 / 0.7375 - 0.45))},
        {0.71875f, 1950, false, ti(110 / 15.0 * (0.5 / 0.76875 - 0.45)) - 1},
        // (1905 - 1840) / 15 = 4.33333333 in double; q = 0.155316609, 0.5 / q - 0.45 = 2.76923072
        // and times it 11.9999998: 11 (4.33333349 in single precision would give 12.0000002: 12).
        {0.105316609f, 1905, false, 11},
        // A pace at or below -0.05 (q at most 0) takes r = 9.55, or 114 months with frozen factors.
        {-0.1f, 1950, false, ti(110 / 15.0 * 9.55)},
        {-0.1f, 1950, true, 114},
    };
    for (const auto& c : cases) EXPECT_EQ(paceAdjustment(c.pace, world(c.year, c.frozen)), c.adjustment) << c.pace;
}

TEST(ChassisEstimate, AllSlidersAtZero) {
    ChassisSliders c;
    DesignWorld w = world(1950);
    const ChassisEstimate r = estimateChassis(c, {}, w);
    EXPECT_EQ(r.designReqShown, ti((10 - 0.25) * 10));  // 97
    EXPECT_EQ(r.manuReqShown, 100);
    EXPECT_EQ(r.designReqStored, ti(0.25 * 10));
    EXPECT_EQ(r.manuReqStored, ti(0.01));
    EXPECT_GE(r.months, 1);
    // In the first year every factor is 1: each cost part is its constant (15 + 1) and the
    // weight slider's complement enters the mean; the design cost is the technology part / 5.
    DesignSkills s;
    s.DESIGN_CHASSIS = 50;
    const ChassisEstimate first = estimateChassis(c, s, world(1899));
    const std::int64_t base = 48;
    EXPECT_EQ(first.unitCost, static_cast<std::int64_t>((0 + base) - base / 10.0 * 50 / 100));
    EXPECT_EQ(first.designCost, 15000 / 5);
    // A build discounts by the studio's own chassis skill, whoever is credited:
    // 48 - 4.8 x 50 / 100 = 45.6 -> 45, where the credited company's 100 would give 43.
    DesignSkills credited;
    credited.DESIGN_CHASSIS = 100;
    const struct {
        const DesignSkills* studio;
        std::int64_t unitCost;
    } builds[] = {{&s, 45}, {nullptr, 43}};
    for (const auto& b : builds)
        EXPECT_EQ(estimateChassis(c, credited, world(1899), DesignStage::Build, b.studio).unitCost, b.unitCost);
}

// A chassis whose sliders and parts all differ, in 1950 with a car price rate and a quality
// factor: requirements, unit and design cost, months, the four ratings, overall and engineers.
TEST(ChassisEstimate, FiguresOfAFullDesign) {
    ChassisSliders c;
    c.FD_Length = 0.3f, c.FD_Width = 0.4f, c.FD_Height = 0.5f, c.FD_Weight = 0.6f, c.FD_ENG_Width = 0.7f,
    c.FD_ENG_Length = 0.2f;
    c.SUS_Stability = 0.35f, c.SUS_Comfort = 0.45f, c.SUS_Performance = 0.55f, c.SUS_Braking = 0.65f,
    c.SUS_Durability = 0.75f;
    c.DE_Performance = 0.15f, c.DE_Control = 0.25f, c.DE_Str = 0.85f, c.DE_Depend = 0.05f;
    c.TECH_Materials = 0.9f, c.TECH_Compoenents = 0.1f, c.TECH_Techniques = 0.8f, c.TECH_Tech = 0.95f;
    c.DesignPace = 0.4f;
    c.fr = {0.5f, 0, 1.5f, 2, 1.2f, 0.3f, 1.1f, 0.4f};  // STR, safety, durability, weight, design, manu, cost, perf
    c.fs = {0.3f, 0.4f, 0.6f, 0.7f, 1.2f, 0.2f, 1.1f, 0.9f};  // steering, braking, comfort, perf, dur, manu, design, cost
    c.rs = {0.2f, 0.5f, 0.4f, 0.6f, 0.8f, 0.1f, 0.9f, 1.3f};
    c.dt = {0.3f, 0.6f, 1.1f, 1.5f, 0.7f, 0.4f, 1.3f, 1.2f, 1.12f, 0.92f};  // ..., car perf, manu, design, cost, mods
    DesignWorld w = world(1950);
    w.carPriceRate = 1.3f;
    w.qualityFactor = 1.1f;
    w.chassisResearch = 0.3f;
    w.globalLengths = 200;
    DesignSkills s;
    s.DESIGN_CHASSIS = 30;
    const ChassisEstimate r = estimateChassis(c, s, w);
    // Products of sliders, figures, factors and constants in single precision, sums in double;
    // the squares and the mean's fourth power are fast powers.
    auto q = [](float x) { return fastPow(x, 2); };

    // X = 0.25 x (0.7 + 0.2 + 0.4 + 0.65 + 0.45 + 0.75 + 0.55 + 0.95) + (0.05 + 0.25 + 0.15 + 0.85 + 1.3 + 1.2 + 1.1
    // + 0.9) - 0.8 = 6.1625; d = (1 + 0.75 + 0.05 + 0.1 + 0.9 + 0.95) + 1.5 x 0.8 + 0.3 + 0.4 + 0.2 + 0.1 = 5.95.
    const double X = 0.25 * (double(0.7f) + 0.2f + (1 - 0.6f) + 0.65f + 0.45f + 0.75f + 0.55f + 0.95f) +
                     (double(0.05f) + 0.25f + 0.15f + 0.85f + 1.3f + 1.2f + 1.1f + 0.9f) - 0.8f;
    EXPECT_EQ(r.designReqShown, ti((10 - X) * 10));  // 38
    const double d = (1.0 + 0.75f + 0.05f + 0.1f + 0.9f + 0.95f) + 1.5f * 0.8f + 0.3f + 0.4f + 0.2f + 0.1f;
    EXPECT_EQ(r.manuReqShown, ti((10 - d) * 10));  // 40
    EXPECT_DOUBLE_EQ(r.manuFree, 10 - d);                     // 4.05
    EXPECT_EQ(r.designReqStored, ti(X * 10));                 // 61
    EXPECT_EQ(r.manuReqStored, ti(d * 10 + 0.01));            // 59

    // Unit cost.
    const float P = 1.3f, Fc = F(w, 1.015f), F2 = F(w, 1.02f);
    const float wt = 1 - 0.6f;
    // A factor times a sum (A, C, E) is formed in double.
    const double A = double(1.2f * q(0.3f)) + q(0.5f) + q(0.4f) + q(wt) + 0.8f * q(0.2f) + 0.8f * q(0.7f);
    const double B = Fc * 25 * A * 1.2f * 1.1f * Fc * P;
    const double frame = (F2 * 15 + B + 1) + 0.04 * B + Fc * 15 * 1.2f + Fc * 15 * 1.1f;
    const double C = double(1.25f * q(0.45f)) + 0.75f * q(0.65f) + 1.2f * q(0.55f) + 1.35f * q(0.75f) + q(0.35f);
    const double Dm = F2 * 20 * C * 0.9f * 1.3f * Fc * P;
    const double suspension = (F2 * 15 + Dm + 1) + 0.04 * Dm + Fc * 15 * 0.9f + Fc * 15 * 1.3f;
    const double E = double(1.25f * q(0.9f)) + 1.15f * q(0.1f) + 1.25f * q(0.95f) + 0.75f * q(0.8f);
    const double G = Fc * 30 * E * P;
    const double technology = (Fc * 15 + G + 1) + 0.04 * G;
    const auto base = static_cast<std::int64_t>((suspension + frame + technology) * P * 1.1f);
    const double avg = (double(0.4f) + 0.3f + 0.5f + wt + 0.7f + 0.2f + 0.05f + 0.25f + 0.15f + 0.85f + 0.35f + 0.45f +
                        0.55f + 0.65f + 0.75f + 0.9f + 0.1f + 0.8f + 0.95f) /
                       19;
    const auto Z = static_cast<std::int64_t>(fastPow(static_cast<float>(avg), 4) * F(w, 1.045f) * 450);
    EXPECT_EQ(r.unitCost, static_cast<std::int64_t>(double(Z + base) - static_cast<float>(base) / 10 * 30.0f / 100));

    // Design cost: each whole part times the sub-components' design figures in single precision.
    const float K = F(w, 1.024f);
    auto t64 = [](double x) { return static_cast<std::int64_t>(x); };
    const std::int64_t frameWhole = t64(K * 7000 *
                                        (double(q(0.7f)) + q(0.2f) + q(0.5f) + 1.2f * q(0.3f) + 0.8f * q(0.4f) +
                                         (1.0 - 0.8f * q(0.6f))));
    const std::int64_t framePart = t64(static_cast<float>(frameWhole + 5000) * 1.2f * 1.3f);
    const std::int64_t suspensionWhole =
        t64(K * 9000 *
            (double(1.2f * q(0.45f)) + 0.8f * q(0.65f) + 1.25f * q(0.75f) + 1.15f * q(0.55f) + 1.05f * q(0.35f)));
    const std::int64_t suspensionPart = t64(static_cast<float>(suspensionWhole + 2500) * 1.1f * 0.9f);
    const std::int64_t designWhole = t64(K * 14000 * 10 * (double(q(0.05f)) + q(0.25f) + q(0.15f) + q(0.85f)));
    const std::int64_t designPart = t64(static_cast<float>(designWhole + 12000) * 1.2f * 1.3f * 1.1f * 0.9f);
    const std::int64_t technologyPart =
        t64(K * 9500 * (double(q(0.9f)) + q(0.1f) + q(0.95f) + q(0.8f))) + 15000;
    const std::int64_t total = technologyPart + t64(F(w, 1.025f) * 100 * Z) + designPart + suspensionPart + framePart;
    const std::int64_t total2 = t64(total * F(w, 1.032f));
    EXPECT_EQ(r.designCost, t64(double(4.5f * q(0.4f) * total2) + (total2 / 5)));

    // Months: a = 0.85, b = ((0.7 + 0.2) / 1.5 + (0.3 + 0.5 + 0.4)) / a.
    const double b = ((double(0.7f) + 0.2f) / 1.5 + (double(0.3f) + 0.5f + 0.4f)) / (0.6f + 0.25);
    const double cc = (double(0.5f * 0.65f) + 0.45f + 0.75f + 0.55f + 0.35f) * 0.5;
    const double g = (double(0.05f) + 0.25f + 0.15f + 0.85f) * 6;
    const double h = (double(0.9f) + 0.1f + 0.95f) / 1.25;
    const double t = (cc + b + g + h) / 4.95 * F(w, 1.005f) + 4 + F(w, 1.003f) * 1.15f * avg;
    EXPECT_EQ(r.months, ti(t) + paceAdjustment(0.4f, w));

    // Ratings.
    const double strength = std::min(
        100.0, (0.25 * (2 + 1.5) + 2 * 0.6f + (1.5 + 1.1f + 0.8f + 1.2f) / 6 + 5 * 0.5f + 8 * 0.5f + 0.85f +
                0.5 * (double(2 * 0.9f) + 2 * 0.1f + 2 * 0.95f + 2 * 0.8f) - 2 * 0.3f) /
                   2.3 * 10);
    const double comfort =
        std::min(100.0, ((0.5 + 0.4f) + 4.5f * 0.65f + (double(0.6f) + 0.25f + 0.6f) + (double(0.4f) + 0.6f + 6 * 0.45f) +
                         (double(0.2f) + 0.3f + 4.5f * 0.35f) + 0.5 * (double(0.9f) + 0.1f + 0.95f + 0.8f)) /
                            2.6 * 10);
    const double performance =
        std::min(100.0, ((double(2 * 0.65f) + 0.15f - 2 * 0.6f + 4 * 0.55f + 0.3f + 0.2f) +
                         0.5 * (double(2 * 0.9f) + 0.1f + 0.95f + 0.8f) + 0.7f + 0.6f + 0.4f + 2 * 0.7f -
                         (double(0.4f) + 0.3f) + (1.0 - 0.35f)) *
                            0.5 * 10);
    const double dependability = (double(1.5f * 1.1f) + 0.5f * 0.05f + 1.5f * 1.5f + 0.5 * (double(1.2f) + 0.8f) +
                                  2.5f * 0.75f + (double(0.9f) + 0.1f + 0.8f - 0.95f)) *
                                 10;
    EXPECT_NEAR(r.strength, strength, 1e-4);
    EXPECT_NEAR(r.comfort, comfort, 1e-4);
    EXPECT_NEAR(r.performance, performance, 1e-4);
    EXPECT_NEAR(r.dependability, dependability, 1e-4);
    EXPECT_EQ(r.overall, ti((performance + comfort + strength + dependability + 30) / 5 + 5 * 0.3f));

    // Engineers: rq = trunc(X x 10 x (51 x 0.08833 + 0.275)) = trunc(294.55) = 294, and trunc(rq / 1.2 x pace +
    // trunc(rq / 5) + 2): 294 / 1.2 = 244.99999 in single precision (1.2 stands as 1.20000005), x 0.4 = 97.999996,
    // so 157 where the quotient in double (245.0000000, x 0.4 = 98.0000015) would give 158.
    const int rq = ti(X * 10 * (51 * 0.08833f + 0.275));
    EXPECT_EQ(rq, 294);
    EXPECT_EQ(r.maxEngineers, 157);
    // While the year factors are frozen rq = trunc(61.625 x 10.96293) = trunc(675.58) = 675, and trunc(675 / 1.2 x
    // 0.4 + trunc(675 / 5) + 2) = 225 + 135 + 2 = 362 (675 / 1.2 is 562.5 in single precision too).
    DesignWorld frozen = w;
    frozen.frozen = true;
    EXPECT_EQ(estimateChassis(c, s, frozen).maxEngineers, 362);

    // Engine bay: Xl = 200 x 2.25 / 24 = 18.75; (0.4 x 2.5 x 18.75 + 0.3 x 18.75 + 8) x 0.92 = 29.785 and
    // (0.5 x 12 x 2.5 + 0.975 x 13 + 8) x 1.12 = 39.956, both just short of the next whole inch.
    EXPECT_EQ(r.maxEngineLength, 29);
    EXPECT_EQ(r.maxEngineWidth, 39);
}

// The cost products in single precision and the squares as fast powers, in the first year (every
// factor 1) with sliders 0 but one and no sub-component figures; the mean of the 19 values stays
// below 0.07, so Z = 0.
// Unit cost: materials 0.23, car price rate 27. The fast square 0.0528876781 (0.0529 exact), E = 1.25 x
// it = 0.0661095977, G = 30 x E x 27 = 53.5487741, technology part 16 + 1.04 x G = 71.6907251, base =
// trunc((16 + 16 + 71.6907251) x 27) = trunc(2799.6496) = 2799; with the exact square 2800.0000247 and
// 2800. Design cost: trunc(9500 x 0.0528876781) + 15000 = 15502, / 5 = 3100.
// Design cost: pace 0.27157. Total 15000; the fast square 0.0737333298, 4.5 x it x 15000 = 4976.99976,
// which rounds to 4977 in single precision: 4977 + 3000 = 7977 (7976 in double; the exact square
// 0.0737502633 gives 4978.14 and 7978). Unit cost: the three parts' 16 each, 48.
// Materials at negative zero are a slider at 0, squared to 0 (the fast power of its bits would be -4):
// unit cost 16 + 16 + 16 = 48, design cost (9500 x 0 + 15000) / 5 = 3000.
TEST(ChassisEstimate, CostProductsInSinglePrecision) {
    const struct {
        float materials, pace, priceRate;
        std::int64_t unitCost, designCost;
    } rows[] = {{0.23f, 0, 27, 2799, 3100}, {0, 0.27157f, 1, 48, 7977}, {-0.0f, 0, 1, 48, 3000}};
    for (const auto& row : rows) {
        ChassisSliders c;
        c.TECH_Materials = row.materials;
        c.DesignPace = row.pace;
        DesignWorld w = world(1899);
        w.carPriceRate = row.priceRate;
        const ChassisEstimate r = estimateChassis(c, {}, w);
        EXPECT_EQ(r.unitCost, row.unitCost) << row.materials << " " << row.pace;
        EXPECT_EQ(r.designCost, row.designCost) << row.materials << " " << row.pace;
    }
}

// The weight share w = 1 - weight is a difference, formed in double (0.79999999702 at weight 0.2),
// and squared by the fast power, which takes it as the float 0.8: 0.639938354 (exact 0.64). In the
// first year with frame and drivetrain cost 1 and car price rate 5: B = 25 x 0.639938354 x 5 =
// 79.9922943, the frame part 15 + B + 1 + 0.04 x B + 15 + 15 = 129.191986, the suspension part 16, the
// technology part 16, base = trunc(161.191986 x 5) = 805 (806 with the exact square of the float 0.8,
// 0.64000004530); Z = trunc((0.8 / 19)^4 x 450) = 0, so the unit cost is 805.
TEST(ChassisEstimate, TheWeightShareIsSquaredByTheFastPower) {
    ChassisSliders c;
    c.FD_Weight = 0.2f;
    c.fr.Cost = 1;
    c.dt.Cost = 1;
    DesignWorld w = world(1899);
    w.carPriceRate = 5;
    EXPECT_EQ(estimateChassis(c, {}, w).unitCost, 805);
}

// The chassis's months in the first year (every factor 1) on either side of five whole months:
// t = (c + b + g + h) / 4.95 + 4 + 1.15 x avg with c = 0.5 x braking x 0.5, b = (engine width / 1.5
// + height) / (weight + 0.25), g = 6 x dependability, h = materials / 1.25; t = 4.8449 + 0.8686 x height:
// a height of 0.15 gives t = 4.975, one of 0.2 t = 5.019, 0.17799 t = 4.9995 and 0.17914 t = 5.0005, so
// that a change of any term either way moves the months.
TEST(ChassisEstimate, MonthsJustEitherSideOfAWholeMonth) {
    for (const float height : {0.15f, 0.2f, 0.17799f, 0.17914f}) {
        ChassisSliders c;
        c.FD_ENG_Width = 0.5f, c.FD_Height = height, c.SUS_Braking = 0.5f, c.DE_Depend = 0.25f, c.TECH_Materials = 0.5f;
        const DesignWorld w = world(1899);
        const double b = (0.5f / 1.5 + height) / 0.25, cc = 0.5 * 0.5f * 0.5, g = 0.25f * 6.0, h = 0.5f / 1.25;
        const double avg = (1.0 + 0.5f + height + 0.5f + 0.25f + 0.5f) / 19;
        const double t = (cc + b + g + h) / 4.95 + 4 + 1.15f * avg;
        EXPECT_EQ(estimateChassis(c, {}, w).months, ti(t) + paceAdjustment(0, w)) << height;
    }
}

// The months' mean term F(1.003) x 1.15 x avg takes 1.15 in single precision (1.14999998). In the first year
// with length 0.5 and performance focus 0.396944255: b = 0.5 / 0.25 = 2, g = 6 x 0.396944255 = 2.3816655,
// avg = (0.5 + 1 + 0.396944255) / 19 = 0.0998391713; t = 4.3816655 / 4.95 + 4 + 1.14999998 x 0.0998391713 =
// 4.8851850 + 0.1148150446 = 4.99999999973, trunc 4, plus 37 for pace 0: 41. With 1.15 in double the mean
// term is 0.1148150470, t = 5.0000000021 and 42.
TEST(ChassisEstimate, MonthsMeanTermInSinglePrecision) {
    ChassisSliders c;
    c.FD_Length = 0.5f;
    c.DE_Performance = 0.396944255f;
    EXPECT_EQ(estimateChassis(c, {}, world(1899)).months, 41);
}

TEST(ChassisEstimate, SizeWeightAndEngineBay) {
    ChassisSliders c;
    c.FD_Length = c.FD_Width = c.FD_Height = c.FD_Weight = c.FD_ENG_Width = c.FD_ENG_Length = 0.5f;
    c.fr.Weight = 1;
    c.dt.Weight = 1;
    c.dt.EngineLengthMod = c.dt.EngineWidthMod = 1;
    // Materials, performance and techniques lighten it by whole parts of the weight unit 1000:
    // 1000 / 5 = 200, 1000 / 8 = 125 and 1000 / 11 = 90 each.
    struct Case {
        int year;
        float materials = 0, performance = 0, techniques = 0;
    } cases[] = {{1980}, {1981}, {1980, 0.5f, 0.6f, 0.7f}};
    for (const auto& k : cases) {
        c.TECH_Materials = k.materials, c.DE_Performance = k.performance, c.TECH_Techniques = k.techniques;
        DesignWorld w = world(k.year);
        w.globalLengths = 200;
        w.globalWidth = 80;
        w.globalWeight = 1000;
        const ChassisEstimate r = estimateChassis(c, {}, w);
        EXPECT_EQ(r.length, ti(double(2.3f * 0.5f * 200) + 145 - 200 * 0.5f / 5));
        EXPECT_EQ(r.width, ti(80 * 0.5 + 100 + 10));
        const int raw = ti(3.1 * 500 + 0.725 * 1000 + 1.75 * 66 + 1.1 * 50 + 5.1 * 200 + 3.1 * 100 -
                           200.0 * k.materials - 125.0 * k.performance - 90.0 * k.techniques + 40);
        const int weight = k.year < 1981 ? ti(raw / (2 * F(w, 0.9962f))) : ti(raw / 1.4692629416077605);
        EXPECT_EQ(r.weight, weight) << k.year;
        const double X = 200 * 2.25 / 24;
        EXPECT_EQ(r.maxEngineLength, ti(0.6 * 2.5 * X + 0.6 * X + 8));
        EXPECT_EQ(r.maxEngineWidth, ti(0.6 * 12 * 2.5 + 0.725 * 13 + 8));
    }
}

// Every size figure of one chassis, worked by hand in 1985 (the weight's divisor a constant), with
// GL = 180, GW = 81 and the weight unit 1000 (1000 / 15 = 66, / 20 = 50, / 5 = 200, / 10 = 100, / 8 = 125,
// / 11 = 90); sliders length 0.75, width 0.25, height and weight 0.5, engine length 0.25 and width 0.75,
// frame and drivetrain weight 0.5, materials, performance focus and techniques 0.5:
//   length trunc(2.3 x 0.75 x 180 + 145 - 180 x 0.5 / 5) = trunc(310.5 + 145 - 18) = 437;
//   width trunc(81 x 0.25 + 100 + 20 x 0.75) = trunc(135.25) = 135;
//   raw weight trunc(4.6 x 500 + 0.725 x 1000 + 0.925 x 66 + 1.1 x 50 + 2.6 x 200 + 1.6 x 100 - 200 x 0.5
//   - 125 x 0.5 - 90 x 0.5 + 40) = trunc(3653.55) = 3653, weight trunc(3653 / 1.4692629416) = 2486;
//   X = 180 x 2.25 / 24 = 16.875: engine length trunc((0.85 x 2.5 x X + 0.35 x X + 8) x 1) = trunc(49.77) = 49;
//   engine width trunc((0.35 x 12 x 2.5 + 1.0375 x 13 + 8) x 0.5) = trunc(15.99) = 15.
TEST(ChassisEstimate, EverySizeFigureOfOneChassis) {
    ChassisSliders c;
    c.FD_Length = 0.75f, c.FD_Width = 0.25f, c.FD_Height = 0.5f, c.FD_Weight = 0.5f;
    c.FD_ENG_Length = 0.25f, c.FD_ENG_Width = 0.75f;
    c.fr.Weight = 0.5f, c.dt.Weight = 0.5f;
    c.TECH_Materials = c.DE_Performance = c.TECH_Techniques = 0.5f;
    c.dt.EngineLengthMod = 1, c.dt.EngineWidthMod = 0.5f;
    DesignWorld w = world(1985);
    w.globalLengths = 180, w.globalWidth = 81, w.globalWeight = 1000;
    const ChassisSize size = chassisSize(c, w);
    EXPECT_EQ(size.length, 437);
    EXPECT_EQ(size.width, 135);
    EXPECT_EQ(size.weight, 2486);
    EXPECT_EQ(size.maxEngineLength, 49);
    EXPECT_EQ(size.maxEngineWidth, 15);
    // The estimate carries the same figures.
    const ChassisEstimate r = estimateChassis(c, {}, w);
    EXPECT_EQ(r.length, 437);
    EXPECT_EQ(r.width, 135);
    EXPECT_EQ(r.weight, 2486);
    EXPECT_EQ(r.maxEngineLength, 49);
    EXPECT_EQ(r.maxEngineWidth, 15);
}

// Size and weight products in single precision, one slider and one world figure at a time in 1950 (the
// weight in 1899, where it is raw / 2), each where the single-precision product crosses a whole number the
// double product does not reach, or the other way.
TEST(ChassisEstimate, SizeProductsInSinglePrecision) {
    const struct Row {
        const char* what;
        float ChassisSliders::*slider;
        float value;
        int DesignWorld::*global;
        int globalValue;
        int ChassisSize::*figure;
        int expected;
        int year = 1950;
    } rows[] = {
        // 2.3 x 0.9 x 100 = 207 (206.9999945 in double) + 145 - 100 x 0.5 / 5 = 342 (341).
        {"length", &ChassisSliders::FD_Length, 0.9f, &DesignWorld::globalLengths, 100, &ChassisSize::length, 342},
        // 10 x 0.7 = 7 (6.99999988 in double) + 100 = 107 (106).
        {"width", &ChassisSliders::FD_Width, 0.7f, &DesignWorld::globalWidth, 10, &ChassisSize::width, 107},
        // Weight unit 119: 0.1 x 59.5 + 0.1 x 119 + (3.3 x 0.5 + 0.1) x 7 + 0.1 x (5 + 23 + 11) + 40, the width
        // term 1.64999998 + 0.1 in single precision: 73.9999998 -> 73, / 2 = 36 (74 and 37 in double).
        {"weight", &ChassisSliders::FD_Width, 0.5f, &DesignWorld::globalWeight, 119, &ChassisSize::weight, 36, 1899},
    };
    for (const Row& row : rows) {
        ChassisSliders c;
        c.*row.slider = row.value;
        DesignWorld w = world(row.year);
        w.*row.global = row.globalValue;
        EXPECT_EQ(chassisSize(c, w).*row.figure, row.expected) << row.what;
    }
    // Engine width, engine-width slider 0.32 and the drivetrain's width figure 0.4: (0.1 x 12 x 2.5 + (1.25 x
    // 0.32 + 0.1) x 13 + 8) x 0.4, with 1.25 x 0.32 = 0.39999998 in single precision: 17.4999997 x 0.4 =
    // 6.99999998 -> 6; with the product in double 17.4999999 x 0.4 = 7.00000006 -> 7. (The engine length's
    // product GL x 2.25 / 24 is exact either way.)
    ChassisSliders c;
    c.FD_ENG_Width = 0.32f;
    c.dt.EngineWidthMod = 0.4f;
    EXPECT_EQ(chassisSize(c, world(1950)).maxEngineWidth, 6);
}

TEST(ChassisEstimate, RatingsAndTheBuildsSkill) {
    ChassisSliders c;
    c.FD_Height = 1;
    c.fr.Frame_STR = 1;
    c.dt.Durability = 2;
    c.SUS_Durability = 1;
    DesignSkills s;
    s.DESIGN_CHASSIS = 50;
    DesignWorld w = world(1950);
    w.chassisResearch = 0.4f;
    const ChassisEstimate shown = estimateChassis(c, s, w);
    const double strength = (2.0 / 6 + 5 + 8) / 2.3 * 10;  // durability 2 / 6, height, frame
    const double comfort = 0.0;
    const double performance = 1 * 0.5 * 10;  // 1 − stability
    const double dependability = (1.5 * 2 + 2.5) * 10;
    EXPECT_EQ(shown.strengthRating, ti(strength));
    EXPECT_EQ(shown.performanceRating, ti(performance));
    EXPECT_EQ(shown.dependabilityRating, ti(dependability));
    EXPECT_EQ(shown.overall, ti((performance + comfort + strength + dependability + 50) / 5 + 5 * 0.4f));
    const ChassisEstimate built = estimateChassis(c, s, w, DesignStage::Build);
    EXPECT_EQ(built.strengthRating, ti(strength + 5));
    EXPECT_EQ(built.dependabilityRating, ti(std::min(100.0, dependability + 5)));
    const double four = ti(strength + 5) + ti(comfort + 5) + ti(performance + 5) + ti(std::min(100.0, dependability + 5));
    EXPECT_EQ(built.overall, std::min(100, ti(ti((four + 50) / 5) + 5 * 0.4f)));
    // Strength (durability 2 / 6 + height 5 + 8 x frame strength) / 2.3 x 10, plus 5 when built, held at 100.
    const struct {
        float frame;
        DesignStage stage;
        int strength;
    } strengths[] = {{2.2f, DesignStage::Estimate, 99},  // 99.71
                     {2.3f, DesignStage::Estimate, 100},  // 103.2 held
                     {2.0f, DesignStage::Build, 97},      // 92.75 + 5
                     {2.2f, DesignStage::Build, 100}};    // 104.7 held
    for (const auto& row : strengths) {
        ChassisSliders d = c;
        d.fr.Frame_STR = row.frame;
        EXPECT_EQ(estimateChassis(d, s, w, row.stage).strengthRating, row.strength) << row.frame;
    }
    // The build's dependability (1.5 x drivetrain durability + 2.5) x 10 + 5 is held at 100.
    for (const auto& [durability, dependability] : {std::pair{4.5f, 97}, {4.8f, 100}}) {  // 97.5; 102 held
        ChassisSliders d = c;
        d.dt.Durability = durability;
        EXPECT_EQ(estimateChassis(d, s, w, DesignStage::Build).dependabilityRating, dependability) << durability;
    }
    // The build's overall: trunc((62 + 5 + 10 + 60 + 50) / 5) = 37, plus 5 x research, held at 100.
    const struct {
        float research;
        int overall;
    } rows[] = {{0.19f, 37}, {0.2f, 38}, {12.5f, 99}, {12.8f, 100}};
    for (const auto& row : rows) {
        w.chassisResearch = row.research;
        EXPECT_EQ(estimateChassis(c, s, w, DesignStage::Build).overall, row.overall) << row.research;
    }
}

// Each rating drops the fraction of its value as worked out in double, one figure at a time with every
// slider 0 (stability 0, so performance carries 1 - stability = 1):
// strength: frame strength 0.1725 (0.172499999 in single precision) x 8 = 1.37999999 / 2.3 x 10 = 5.99999998 -> 5;
// comfort: front suspension comfort 0.78 (0.779999971) / 2.6 x 10 = 2.99999989 -> 2;
// performance: 1 + frame performance 1.4 (1.39999998) = 2.39999998 x 0.5 x 10 = 11.9999999 -> 11;
// dependability: 1.5 x drivetrain durability 1.4 = 2.09999990 in single precision, x 10 = 20.9999990 -> 20.
// Held in single precision first, each value would round up to the next whole number (6, 3, 12, 21).
// A build with skill 10 adds 1 before the fraction is dropped: 6.99999998 -> 6.
TEST(ChassisEstimate, RatingsDropTheFractionOfTheirValueAsWorkedOut) {
    const auto strength = [](ChassisSliders& c, float v) { c.fr.Frame_STR = v; };
    const auto comfort = [](ChassisSliders& c, float v) { c.fs.Suspension_Comfort = v; };
    const auto performance = [](ChassisSliders& c, float v) { c.fr.Frame_Performance = v; };
    const auto dependability = [](ChassisSliders& c, float v) { c.dt.Durability = v; };
    const struct {
        const char* what;
        void (*set)(ChassisSliders&, float);
        float value;
        int ChassisEstimate::*rating;
        int expected;
        DesignStage stage;
    } rows[] = {
        {"strength", strength, 0.1725f, &ChassisEstimate::strengthRating, 5, DesignStage::Estimate},
        {"comfort", comfort, 0.78f, &ChassisEstimate::comfortRating, 2, DesignStage::Estimate},
        {"performance", performance, 1.4f, &ChassisEstimate::performanceRating, 11, DesignStage::Estimate},
        {"dependability", dependability, 1.4f, &ChassisEstimate::dependabilityRating, 20, DesignStage::Estimate},
        {"built strength", strength, 0.1725f, &ChassisEstimate::strengthRating, 6, DesignStage::Build},
    };
    DesignSkills s;
    s.DESIGN_CHASSIS = 10;
    for (const auto& row : rows) {
        ChassisSliders c;
        row.set(c, row.value);
        EXPECT_EQ(estimateChassis(c, s, world(1950), row.stage).*row.rating, row.expected) << row.what;
    }
    // The dependability is carried unrounded as well: the label and the stars read it.
    ChassisSliders c;
    c.dt.Durability = 1.4f;
    EXPECT_EQ(estimateChassis(c, {}, world(1950)).dependability, double(1.5f * 1.4f) * 10);
    // So is the freedom the estimate vehicle keeps, 10 - d: suspension durability 0.4, dependability
    // focus 0.6 and frame manufacturing 6 give d = 7.0000000298 in double and 10 - d = 2.9999999702,
    // which the vehicle truncates to 2 (a float copy would round it to 3).
    ChassisSliders m;
    m.SUS_Durability = 0.4f, m.DE_Depend = 0.6f, m.fr.Manu = 6;
    EXPECT_EQ(static_cast<int>(estimateChassis(m, {}, world(1950)).manuFree), 2);
}

TEST(GearboxEstimate, AllAtZeroInTheFirstYear) {
    GearboxSliders g;
    const DesignWorld w = world(1899);  // every year factor 1
    const GearboxEstimate r = estimateGearbox(g, {}, w);
    EXPECT_EQ(r.maxTorque, 50);
    EXPECT_EQ(r.power, ti(50.0 / 320 * 100));
    EXPECT_EQ(r.reliability, 5 + 20 + 5 + 5 + 5 + 5 + 10);
    EXPECT_EQ(r.designReqShown, 100);
    EXPECT_EQ(r.manuReqShown, 100);
    EXPECT_EQ(r.designCost, 0);
    EXPECT_EQ(r.weight, ti(20 + 30.0));
}

// In the first year the power rating is the torque input over 150 + 80 + 90 = 320, in whole percent:
// 50 gives 15.6 (15); one gear and dependability 0.8 give 50 + 10 + 4 = 64, exactly 20 (over 321, 19).
// Components 0.7 add 2 x 5 x 0.7 = 7 in single precision (6.99999988 in double): 57 (56) and 17.
// The rating is held at 100: 27 gears take 50 + 270 = 320 to exactly 100, 30 gears 350 to 109.4, held.
TEST(GearboxEstimate, PowerIsTheTorqueInputOverItsDivisor) {
    const struct {
        int gears;
        float dependability;
        int torque, power;
        float parts = 0;
    } rows[] = {{0, 0, 50, 15}, {1, 0.8f, 64, 20}, {0, 0, 57, 17, 0.7f}, {27, 0, 320, 100}, {30, 0, 350, 100}};
    for (const auto& row : rows) {
        GearboxSliders g;
        g.Gears = row.gears;
        g.de_depend = row.dependability;
        g.Tech_Parts = row.parts;
        const GearboxEstimate r = estimateGearbox(g, {}, world(1899));
        EXPECT_EQ(r.maxTorque, row.torque) << row.gears;
        EXPECT_EQ(r.power, row.power) << row.gears;
    }
}

TEST(GearboxEstimate, OptionsGearsAndTheBuild) {
    GearboxSliders g;
    g.Gears = 4;
    g.Reverse = 1;
    g.Overdrive = 1;
    g.TorqueInputRatio = 0.5f;
    g.LoRatio = g.HiRatio = 0.5f;
    const DesignWorld w = world(1899);
    DesignSkills s;
    s.DESIGN_TRANSMISSION = 30;
    const GearboxEstimate r = estimateGearbox(g, s, w);
    const int T = ti(75 * 0.5 + 40 + 35 * 0.5 + 15 * 0.5);
    EXPECT_EQ(r.maxTorque, T);
    EXPECT_EQ(r.power, std::min(100, ti(T / 320.0 * 100)));
    EXPECT_EQ(r.reliability, ti(5 + 20 + 7.5 - 5 + 5 + 5 + 0 + 5 + 10));
    EXPECT_EQ(r.fuel, ti(13 * 0.5 + 10 * 0.5 + 5 + 6 + 8));
    EXPECT_EQ(r.comfort, 10);
    EXPECT_EQ(r.manuReqShown, 100 - ti(10 * 5 / 6.0 + 7.5 + 5));
    EXPECT_EQ(r.weight, ti(15 * 5 + 20 + 15 + 25 + 30));
    // The torque slider enters the unit-cost mean squared: 0.25 / 9.
    const double avg = 0.25 / 9;
    EXPECT_GE(r.months, 1);
    EXPECT_EQ(r.months, std::max(1, ti(double(0.35f * 4) + 3 + 0.35f + 1.15f * avg) + paceAdjustment(0, w)));
    // Costs: x = 5 × 40 + 20 + 15 (overdrive) + 30 × 0.25, y = x + 40 × 0.5.
    const auto base = static_cast<std::uint32_t>(static_cast<std::int64_t>(262.5 * 1 / 2.1 * 1 * 1));
    EXPECT_EQ(r.unitCost, static_cast<std::uint32_t>(static_cast<float>(base) - 30 / 100.0f * (base / 10)));
    EXPECT_EQ(r.designCost, static_cast<std::int64_t>((250.0 * 5 + 6000 + 2000 * 0.25 + 2000 + 2500 * 0.5) * 4) / 5);
    const GearboxEstimate b = estimateGearbox(g, s, w, DesignStage::Build);
    EXPECT_EQ(b.maxTorque, ti(T + 6.0));
    EXPECT_EQ(b.fuel, std::min(100, ti(r.fuel + 3.0)));
    EXPECT_EQ(b.manuReqStored, 100 - r.manuReqShown);
    // Research of 40 adds 100 to the overall: the estimate shows it, the build holds it at 100.
    DesignWorld rich = w;
    rich.gearboxResearch = 40;
    const GearboxEstimate shown = estimateGearbox(g, s, rich);
    EXPECT_EQ(shown.overall,
              ti(ti((double(r.reliability) + r.comfort + r.performance + r.fuel + r.power + 30) / 6) + 2.5 * 40));
    EXPECT_EQ(estimateGearbox(g, s, rich, DesignStage::Build).overall, 100);
}

// The unit cost trunc(base + Z - skill / 100 x (base div 10)) in single precision, in the first year
// with four gears and no sliders (y = 4 x 40 + 20 + 40 x 0.5 = 200, Z = 0), base = trunc(200 / 2.1 x
// the car price rate).
TEST(GearboxEstimate, UnitCostInSinglePrecision) {
    const struct {
        float priceRate, skill;
        std::uint32_t unitCost;
        int gears = 4;
        float complexity = 0;
    } rows[] = {
        {1, 30, 92},  // base 95: 95 - 0.3 x 9 = 92.3
        // base trunc(13714.29) = 13714: 13714 - 0.2655 x 1371 = 13349.9995. In single precision the skill's
        // share is 0.26549998 x 1371 = 364.000458, and 13349.999542 rounds to 13350 (ulp 1/1024); a sum in
        // double, rounded once, gives 13349.999 and 13349.
        {144, 26.55f, 13350},
        // Two gears and complexity 0.17: y = 2 x 40 + 20 + 60 x 0.17 + 20, the complexity term 10.1999998 in
        // single precision (10.2000001 in double), base = trunc(130.1999998 / 2.1) = trunc(61.9999999) = 61 (62).
        {1, 0, 61, 2, 0.17f},
    };
    for (const auto& row : rows) {
        GearboxSliders g;
        g.Gears = row.gears;
        g.GB_Complexity = row.complexity;
        DesignWorld w = world(1899);
        w.carPriceRate = row.priceRate;
        DesignSkills s;
        s.DESIGN_TRANSMISSION = row.skill;
        EXPECT_EQ(estimateGearbox(g, s, w).unitCost, row.unitCost) << row.priceRate << " " << row.skill;
    }
}

// Months: trunc(0.35 x gears + 3 + 1.5 x complexity + transaxle + 0.35 x (overdrive + limited + the four
// focuses + the four type figures) + 0.55 x the four techs - 2 x overall value / 100 + 1.15 x the mean of the
// nine), plus 37 for pace 0 in 1899. Each pair sets one term either side of a whole month.
TEST(GearboxEstimate, MonthsEitherSideOfAWholeMonth) {
    const struct Row {
        int gears, overdrive, limited;
        float complexity, parts, depend, fuel, overallValue;
        int months;
    } rows[] = {
        {4, 0, 0, 0.39f, 0, 0, 0, 0, 41},   // 4.4 + 0.585
        {4, 0, 0, 0.41f, 0, 0, 0, 0, 42},   // 5.015
        {2, 1, 0, 0.62f, 0, 0, 0, 0, 41},   // 0.7 + 3 + 0.35 + 0.93 = 4.98
        {2, 0, 1, 0.62f, 0, 0, 0, 0, 41},
        {2, 1, 0, 0.64f, 0, 0, 0, 0, 42},   // 5.01
        {4, 0, 0, 0, 0.88f, 0, 0, 0, 41},   // 4.4 + 0.88 x (0.55 + 1.15 / 9) = 4.9964
        {4, 0, 0, 0, 0.89f, 0, 0, 0, 42},   // 5.0032
        {5, 0, 0, 0, 0, 0.52f, 0, 0, 41},   // 4.75 + 0.52 x (0.35 + 1.15 / 9) = 4.9984
        {5, 0, 0, 0, 0, 0.53f, 0, 0, 42},   // 5.0032
        {5, 0, 0, 0, 0, 0, 0.71f, 0, 41},   // 4.75 + 0.2485
        {5, 0, 0, 0, 0, 0, 0.72f, 0, 42},   // 5.002
        {4, 0, 0, 1, 0, 0, 0, 44, 42},      // 5.9 - 0.88
        {4, 0, 0, 1, 0, 0, 0, 46, 41},      // 4.98
        {6, 0, 0, 0.6f, 0, 0, 0, 0, 42},    // 2.0999999 + 3 + 0.90000004 = 5.99999994 (6.00000004 in double: 43)
    };
    for (const Row& r : rows) {
        GearboxSliders g;
        g.Gears = r.gears;
        g.Overdrive = r.overdrive;
        g.Limited = r.limited;
        g.GB_Complexity = r.complexity;
        g.Tech_Parts = r.parts;
        g.de_depend = r.depend;
        g.GB_Fuel = r.fuel;
        DesignWorld w = world(1899);
        w.overallVAL = r.overallValue;
        EXPECT_EQ(estimateGearbox(g, {}, w).months, r.months)
            << r.gears << " " << r.complexity << " " << r.parts << " " << r.depend << " " << r.fuel << " "
            << r.overallValue;
    }
}

// The design requirement trunc(7 x complexity + 9 x (gears + reverse) / 6 + 3 x (overdrive + limited + tech +
// the four type figures + materials + torque) + 2 x parts + 11 x comfort + 14 x dependability + 15 x (economy
// + performance)): four gears give 6, and each row moves one term just short of 7 or just past it.
TEST(GearboxEstimate, DesignRequirementWeights) {
    const struct Row {
        const char* what;
        float GearboxSliders::*field;
        float value;
        int overdrive, limited, reverse, designReq;
    } rows[] = {
        {"complexity", &GearboxSliders::GB_Complexity, 0.14f, 0, 0, 0, 6},  // 6.98
        {"complexity", &GearboxSliders::GB_Complexity, 0.15f, 0, 0, 0, 7},  // 7.05
        {"overdrive", &GearboxSliders::GB_Complexity, 0.14f, 1, 0, 0, 9},   // 9.98
        {"limited", &GearboxSliders::GB_Complexity, 0.14f, 0, 1, 0, 9},
        {"reverse", &GearboxSliders::GB_Complexity, 0, 0, 0, 1, 7},         // 7.5
        {"tech", &GearboxSliders::Tech_Tech, 0.33f, 0, 0, 0, 6},            // 6.99
        {"tech", &GearboxSliders::Tech_Tech, 0.34f, 0, 0, 0, 7},            // 7.02
        {"performance", &GearboxSliders::GB_Performance, 0.33f, 0, 0, 0, 6},
        {"performance", &GearboxSliders::GB_Performance, 0.34f, 0, 0, 0, 7},
        {"fuel", &GearboxSliders::GB_Fuel, 0.33f, 0, 0, 0, 6},
        {"fuel", &GearboxSliders::GB_Fuel, 0.34f, 0, 0, 0, 7},
        {"comfort", &GearboxSliders::GB_Comfort, 0.33f, 0, 0, 0, 6},
        {"comfort", &GearboxSliders::GB_Comfort, 0.34f, 0, 0, 0, 7},
        {"smoothness", &GearboxSliders::GB_Smoothness, 0.33f, 0, 0, 0, 6},
        {"smoothness", &GearboxSliders::GB_Smoothness, 0.34f, 0, 0, 0, 7},
        {"materials", &GearboxSliders::Tech_Material, 0.33f, 0, 0, 0, 6},
        {"materials", &GearboxSliders::Tech_Material, 0.34f, 0, 0, 0, 7},
        {"torque", &GearboxSliders::TorqueInputRatio, 0.33f, 0, 0, 0, 6},
        {"torque", &GearboxSliders::TorqueInputRatio, 0.34f, 0, 0, 0, 7},
        {"parts", &GearboxSliders::Tech_Parts, 0.49f, 0, 0, 0, 6},          // 6.98
        {"parts", &GearboxSliders::Tech_Parts, 0.51f, 0, 0, 0, 7},          // 7.02
        {"comfort focus", &GearboxSliders::de_comfort, 0.09f, 0, 0, 0, 6},  // 6.99
        {"comfort focus", &GearboxSliders::de_comfort, 0.1f, 0, 0, 0, 7},   // 7.1
        {"dependability", &GearboxSliders::de_depend, 0.07f, 0, 0, 0, 6},   // 6.98
        {"dependability", &GearboxSliders::de_depend, 0.072f, 0, 0, 0, 7},  // 7.008
        {"economy", &GearboxSliders::de_fuel, 0.066f, 0, 0, 0, 6},          // 6.99
        {"economy", &GearboxSliders::de_fuel, 0.067f, 0, 0, 0, 7},          // 7.005
        {"performance focus", &GearboxSliders::de_performance, 0.066f, 0, 0, 0, 6},
        {"performance focus", &GearboxSliders::de_performance, 0.067f, 0, 0, 0, 7},
        // 7.5 + 15 x 0.7 = 10.5 in single precision: 18 (10.4999998 in double: 17)
        {"performance focus", &GearboxSliders::de_performance, 0.7f, 0, 0, 1, 18},
    };
    for (const Row& r : rows) {
        GearboxSliders g;
        g.Gears = 4;
        g.Overdrive = r.overdrive;
        g.Limited = r.limited;
        g.Reverse = r.reverse;
        g.*r.field = r.value;
        const GearboxEstimate e = estimateGearbox(g, {}, world(1950));
        EXPECT_EQ(e.designReqStored, r.designReq) << r.what << " " << r.value;
        EXPECT_EQ(e.designReqShown, 100 - r.designReq) << r.what << " " << r.value;
    }
}

// Engineers: rq = trunc(7 x ((year - 1899) x 0.07833 + 0.275)), trunc(7 x 9.75293) = 68 with the year held,
// then trunc(rq / 1.2 x pace + trunc(rq / 5) + 2).
// The ready month: 42 months (four gears, complexity 0.41, pace 0 in 1899) from June end in December three
// years on; from July, in January of the fourth year.
TEST(GearboxEstimate, ReadyMonthRollsIntoTheNextYear) {
    const struct {
        int month, finishMonth, finishYear;
        int year = 1899, months = 42;
    } rows[] = {{6, 12, 1902}, {7, 1, 1903}, {12, 6, 1903},
                {6, 7, 1914, 1910, 49}};  // pace 0 in 1910 adds trunc(70 / 15 x 9.55) = 44: four years and a month
    for (const auto& row : rows) {
        GearboxSliders g;
        g.Gears = 4;
        g.GB_Complexity = 0.41f;
        DesignWorld w = world(row.year);
        w.month = row.month;
        const GearboxEstimate e = estimateGearbox(g, {}, w);
        ASSERT_EQ(e.months, row.months);
        EXPECT_EQ(e.finishMonth, row.finishMonth) << row.month;
        EXPECT_EQ(e.finishYear, row.finishYear) << row.month;
    }
}

// One gear and tech 0.5 give the requirement 1.5 + 1.5 = 3, rq = trunc(3 x 4.26983) = 12; 12 / 1.2 = 10 in
// single precision, x 0.7 = 7 (6.99999988 with the quotient in double): 7 + 2 + 2 = 11 (10).
TEST(GearboxEstimate, EngineersFromTheDesignRequirement) {
    const struct {
        bool frozen;
        float pace;
        int engineers;
        int gears = 4;
        float tech = 0.34f;  // design requirement 7
        int designReq = 7;
    } rows[] = {{false, 0, 7}, {false, 1, 31}, {true, 0, 15}, {true, 0.5f, 43},  // rq 29, 29, 68, 68
                {false, 0.7f, 11, 1, 0.5f, 3}};
    for (const auto& row : rows) {
        GearboxSliders g;
        g.Gears = row.gears;
        g.Tech_Tech = row.tech;
        g.DesignPace = row.pace;
        const GearboxEstimate e = estimateGearbox(g, {}, world(1950, row.frozen));
        ASSERT_EQ(e.designReqStored, row.designReq);
        EXPECT_EQ(e.maxEngineers, row.engineers) << row.frozen << " " << row.pace;
    }
}

// Each product of a slider and a constant in single precision, in the first year (every factor 1) with one
// slider set, no gears unless a row has them and no options: 0.7 x 10 = 7, 0.35 x 20 = 7, 0.175 x 40 = 7,
// 2.8 x 2.5 = 7 and 0.1 x 50 = 5 in single precision, where the products in double land just off the whole
// number (6.99999988; the weight's subtracted term 5.00000007).
// The gears' share of the manufacturing requirement, 10 x (gears + reverse) / 6, is a whole number times
// constants, formed in single precision: one gear gives 1.66666663 (1.66666667 in double); with materials
// 0.1 the last term is 10 x 0.100000001 / 3 = 0.33333334, so the requirement is trunc(1.99999997) = 1, not 2.
TEST(GearboxEstimate, GearsShareOfTheManufacturingRequirementInSinglePrecision) {
    GearboxSliders g;
    g.Gears = 1;
    g.Tech_Material = 0.1f;
    const GearboxEstimate r = estimateGearbox(g, {}, world(1899));
    EXPECT_EQ(r.manuReqStored, 1);
    EXPECT_EQ(r.manuReqShown, 99);
}

TEST(GearboxEstimate, ProductsInSinglePrecision) {
    const struct Row {
        const char* what;
        float GearboxSliders::*slider;
        float value;
        int GearboxEstimate::*figure;
        int expected;
        float research = 0;
    } rows[] = {
        // 20 x complexity 0.35 = 7: requirement 7 (6 in double)
        {"manufacturing requirement", &GearboxSliders::GB_Complexity, 0.35f, &GearboxEstimate::manuReqStored, 7},
        // 10 x high ratio 0.7 + 5 x (1 - performance focus) = 12 (11)
        {"fuel", &GearboxSliders::HiRatio, 0.7f, &GearboxEstimate::fuel, 12},
        // 10 x performance focus 0.7 + 15 x (1 - low ratio) = 22 (21)
        {"performance", &GearboxSliders::de_performance, 0.7f, &GearboxEstimate::performance, 22},
        // 40 x comfort focus 0.175 = 7 (6)
        {"comfort", &GearboxSliders::de_comfort, 0.175f, &GearboxEstimate::comfort, 7},
        // 5 + 20 + 10 x materials 0.7 + 5 + 5 + 5 + 5 + 10 = 62 (61)
        {"reliability", &GearboxSliders::Tech_Material, 0.7f, &GearboxEstimate::reliability, 62},
        // trunc((55 + 0 + 15 + 5 + 15 + 0) / 6) = 15, + 2.5 x research 2.8 = 22 (21)
        {"overall", &GearboxSliders::de_comfort, 0, &GearboxEstimate::overall, 22, 2.8f},
        // 20 - 50 x performance focus 0.1 + 30 = 45 (44.99999993 in double: 44)
        {"weight", &GearboxSliders::de_performance, 0.1f, &GearboxEstimate::weight, 45},
    };
    for (const Row& row : rows) {
        GearboxSliders g;
        g.*row.slider = row.value;
        DesignWorld w = world(1899);
        w.gearboxResearch = row.research;
        EXPECT_EQ(estimateGearbox(g, {}, w).*row.figure, row.expected) << row.what;
    }
    // Design cost, five gears: y = 250 x 5 + 6000 + 2500 x 0.5 + 2200 x materials², the square a fast power,
    // total = trunc(y x 5), / 5. Materials 0.7274: the fast square 0.529090881, x 2200 = 1164 in single
    // precision (1163.99994 in double), y = 9664, total 48320, 9664 (with the product in double y =
    // 9663.99994, total 48319 and 9663). Materials 0.7: the fast square 0.489999771, x 2200 = 1077.99951,
    // y = 9577.99951, total 47889, 9577 (the exact square 0.48999998 gives 1078 and 9578).
    for (const auto& [materials, designCost] : {std::pair{0.7274f, 9664}, std::pair{0.7f, 9577}}) {
        GearboxSliders g;
        g.Gears = 5;
        g.Tech_Material = materials;
        EXPECT_EQ(estimateGearbox(g, {}, world(1899)).designCost, designCost) << materials;
    }
}

// A rating is its truncated sum plus the build's tenth of the skill, held at 100: comfort's
// inputs all at 1 sum to exactly 100.
TEST(GearboxEstimate, ComfortHeldAtAHundred) {
    const struct Row {
        int limited;
        float skill;
        DesignStage stage;
        int comfort;
    } rows[] = {
        {1, 10, DesignStage::Estimate, 100},  // the estimate adds no skill
        {1, 10, DesignStage::Build, 100},     // 101 held
        {0, 10, DesignStage::Build, 91},      // 90 + 1
        {0, 100, DesignStage::Build, 100},    // 90 + 10, not held
        {0, 110, DesignStage::Build, 100},    // 101 held
    };
    for (const Row& r : rows) {
        GearboxSliders g;
        g.Gears = 4;
        g.Reverse = 1;
        g.Limited = r.limited;
        g.de_comfort = g.GB_Comfort = g.GB_Smoothness = 1;
        DesignSkills s;
        s.DESIGN_TRANSMISSION = r.skill;
        EXPECT_EQ(estimateGearbox(g, s, world(1950), r.stage).comfort, r.comfort) << r.limited << " " << r.skill;
    }
}

// Gearboxes whose sliders and type figures all differ, in 1950 with rates, a factory value and
// research: costs, torque and power, requirements, the four ratings, overall, months, weight and
// engineers, each from its sum. The first has every option, the second none and three gears;
// their values keep every sum clear of a whole number.
TEST(GearboxEstimate, FiguresOfAFullDesign) {
    const struct Row {
        float mat, parts, techniques, tech, dp, df, dd, dc, lo, hi, ti_, pace, gw, cx, sm, co, fu, pe, cost;
        int gears, reverse, overdrive, limited, transaxle;
    } rows[] = {
        // sums: fuel 47.82, performance 60.24, comfort 63.4, reliability 36.7, manufacturing 71.2875,
        // design 57.42
        {0.35f, 0.45f, 0.55f, 0.62f, 0.3f, 0.4f, 0.6f, 0.72f, 0.25f, 0.8f, 0.9f, 0.2f, 0.5f, 0.6f, 0.33f, 0.4f, 0.2f,
         0.7f, 0.75f, 5, 1, 1, 1, 1},
        // sums: fuel 34.88, performance 42.56, comfort 44.4, reliability 58.95, manufacturing 29.1125,
        // design 37.7, weight 192.8
        {0.15f, 0.85f, 0.25f, 0.38f, 0.65f, 0.1f, 0.35f, 0.45f, 0.4f, 0.55f, 0.3f, 0.7f, 0.82f, 0.2f, 0.62f, 0.7f,
         0.5f, 0.35f, 0.4f, 3, 0, 0, 0, 0},
        // the first with techniques 0.6446: manufacturing 71.2875 - 3.85 + 4.5122 = 71.95, just short of 72
        {0.35f, 0.45f, 0.6446f, 0.62f, 0.3f, 0.4f, 0.6f, 0.72f, 0.25f, 0.8f, 0.9f, 0.2f, 0.5f, 0.6f, 0.33f, 0.4f, 0.2f,
         0.7f, 0.75f, 5, 1, 1, 1, 1},
    };
    for (const Row& v : rows) {
        SCOPED_TRACE(v.gears);
        GearboxSliders g;
        g.Tech_Material = v.mat, g.Tech_Parts = v.parts, g.Tech_Techniques = v.techniques, g.Tech_Tech = v.tech;
        g.de_performance = v.dp, g.de_fuel = v.df, g.de_depend = v.dd, g.de_comfort = v.dc;
        g.LoRatio = v.lo, g.HiRatio = v.hi, g.TorqueInputRatio = v.ti_, g.DesignPace = v.pace;
        g.Gears = v.gears, g.Reverse = v.reverse, g.Overdrive = v.overdrive, g.Limited = v.limited,
        g.Transaxle = v.transaxle;
        g.GB_Weight = v.gw, g.GB_Complexity = v.cx, g.GB_Smoothness = v.sm, g.GB_Comfort = v.co, g.GB_Fuel = v.fu,
        g.GB_Performance = v.pe, g.GB_Costs = v.cost;
        DesignWorld w = world(1950);
        w.carPriceRate = 1.3f, w.qualityFactor = 1.1f, w.interestRate = 1.5f, w.overallVAL = 40;
        w.gearboxResearch = 0.6f;
        DesignSkills s;
        s.DESIGN_TRANSMISSION = 30;
        const GearboxEstimate r = estimateGearbox(g, s, w);
        // Products of sliders, figures, factors and constants in single precision, sums in double;
        // the squares and the mean's fourth power are fast powers.
        auto q = [](float x) { return fastPow(x, 2); };
        auto t64 = [](double x) { return static_cast<std::int64_t>(x); };
        const int GR = v.gears + v.reverse;
        const int od = v.overdrive, lm = v.limited, tx = v.transaxle;

        // Unit cost.
        const float F2 = F(w, 1.02f), Fc = F(w, 1.015f), A = F(w, 1.01f), B = F(w, 1.008f);
        const double x = double(GR * F2 * 40) + A * 20 + B * 60 * v.cx + B * 15 * od + B * 65 * tx + B * 55 * lm +
                         F2 * 20 * q(v.dp) + F2 * 25 * q(v.df) + F2 * 20 * q(v.dc) + F2 * 45 * q(v.dd) +
                         F2 * 80 * v.cost + Fc * 30 * q(v.ti_);
        const double y = x + F2 * 40 * (double(q(v.tech)) + 0.5) +
                         (double(q(v.parts)) + q(v.mat) + q(v.techniques)) * Fc * 55 * A;
        const auto base = static_cast<std::uint32_t>(t64(y * 1.5f / 2.1 * 1.3f * 1.1f));
        const double avg =
            ((double(v.df) + v.dp + v.dd + v.dc) + (double(v.parts) + v.mat + v.techniques + v.tech + q(v.ti_))) / 9;
        const std::int64_t Z = t64(fastPow(static_cast<float>(avg), 4) * F(w, 1.04f) * 500);
        EXPECT_EQ(r.unitCost, static_cast<std::uint32_t>(t64(static_cast<float>(base + Z) -
                                                             30 / 100.0f * static_cast<float>(base / 10))));
        // Design cost.
        const float E = F(w, 1.014f), H = F(w, 1.017f), I = F(w, 1.019f), J = F(w, 1.027f);
        const double dx = double(H * 250 * GR) + H * 6000 + H * 5000 * v.cx + J * 100 * Z + E * 2000 * q(v.ti_) +
                          E * 2000 * tx + H * 2000 * od + I * 2500 * lm;
        const double dy = dx + E * 2500 * (double(q(v.tech)) + 0.5) + E * 2500 * q(v.dp) + E * 3500 * q(v.df) +
                          E * 4000 * q(v.dc) + E * 8000 * q(v.dd) + E * 2200 * q(v.techniques) + E * 2200 * q(v.mat);
        const std::int64_t total = t64(dy * E * v.gears);
        EXPECT_EQ(r.designCost, t64(double(4.5f * q(v.pace) * total) + (total / 5)));
        // Torque and power.
        const float K = F(w, 1.0225f);
        const int T = ti(double(K * 75 * v.ti_) + 10 * v.gears + K * 35 * (1.0 - v.lo) + K * 15 * (1.0 - v.hi) +
                         K * 5 * v.dd + 2 * K * 5 * v.parts);
        EXPECT_EQ(r.maxTorque, T);
        const int Pw = std::min(100, ti(T / (double(K * 150) + 80 + K * 90) * 100));
        EXPECT_EQ(r.power, Pw);
        // Requirements.
        const int manu = ti(double(20 * v.cx) + 10 * GR / 6.0 + 15 * v.ti_ + 5 * od + 5 * tx + 5 * lm +
                            7 * v.techniques + 13 * v.dd + 5 * (double(v.dc) + v.df + v.dp) / 3 +
                            5 * 0.25 * (double(v.fu) + v.co + v.pe + v.sm) + 10 * (double(v.parts) + v.mat + v.tech) / 3);
        EXPECT_EQ(r.manuReqShown, 100 - manu);
        const int des = ti(double(7 * v.cx) + 9 * GR / 6.0 + 3 * od + 3 * lm + 3 * v.tech + 3 * v.pe + 3 * v.fu +
                           3 * v.co + 3 * v.sm + 3 * v.mat + 2 * v.parts + 3 * v.ti_ + 11 * v.dc + 14 * v.dd +
                           15 * v.df + 15 * v.dp);
        EXPECT_EQ(r.designReqShown, 100 - des);
        // Ratings.
        const int Fu = std::min(100, ti(double(15 * v.fu) + 15 * v.df + 13 * v.lo + 10 * v.hi + 5 * (1.0 - v.dp) +
                                        6 * od + 2 * v.gears + 5 * v.parts + 6 * v.mat + 6 * v.tech));
        const int Pf = std::min(100, ti(double(13 * v.pe) + 10 * v.dp + 2 * v.gears + 7 * v.tech + 6 * v.mat +
                                        7 * v.parts + 6 * v.techniques + 15 * (1.0 - v.lo) + 10 * v.hi + 4 * lm +
                                        2 * tx));
        const int Co = std::min(100, ti(double(10 * (lm + v.reverse)) + 40 * v.dc + 20 * v.co + 20 * v.sm));
        const int Re = std::min(100, ti(double(5 * (1 - lm)) + 20 * std::fabs(1.0 - v.cx) + 15 * v.ti_ - GR +
                                        10 * v.mat + 10 * v.parts + 10 * v.dd + 5 * (1.0 - v.cx) + 5 * (1.0 - v.dc) +
                                        5 * (1 - od) + 5 * (1 - tx) + 10 * (1.0 - v.tech)));
        EXPECT_EQ(std::vector<int>({r.fuel, r.performance, r.comfort, r.reliability}),
                  std::vector<int>({Fu, Pf, Co, Re}));
        EXPECT_EQ(r.overall, ti(ti((double(Re) + Co + Pf + Fu + Pw + 30) / 6) + 2.5f * 0.6f));
        // Months, weight, engineers.
        const double t = double(0.35f * v.gears) + 3 + 1.5f * v.cx + tx + 0.35f * od + 0.35f * lm +
                         0.35 * (double(v.dd) + v.dc + v.df + v.dp) + 0.35 * (double(v.fu) + v.co + v.pe + v.sm) +
                         0.55 * (double(v.parts) + v.mat + v.tech + v.techniques) - 2 * 40.0f / 100 +
                         F(w, 1.003f) * 1.15f * avg;
        EXPECT_EQ(r.months, std::max(1, ti(t) + paceAdjustment(v.pace, w)));
        EXPECT_EQ(r.weight, ti(double(15 * GR) + 20 + 25 * v.cx + 15 * od + 15 * lm + 50 * v.ti_ - 50 * v.dp +
                               140 * v.gw + 30 * (1.0 - v.mat) - 20 * tx));
        const int rq = ti(des * (51 * 0.07833f + 0.275));
        EXPECT_EQ(r.maxEngineers, ti(double(rq / 1.2f * v.pace) + (rq / 5) + 2));
    }
}
