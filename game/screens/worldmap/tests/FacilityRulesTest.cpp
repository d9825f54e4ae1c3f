// The facility figures worked out by hand on one small city: factory estimate, branch
// estimate and dealer ceiling, a production line's capacity and staff, and the stars.
#include <gtest/gtest.h>

#include <cmath>

#include "base/FastPow.h"
#include "screens/worldmap/FacilityRules.h"

using namespace worldmap;

namespace {

// A city of 1920: resources 2 of at most 4, manufacturing 40, infrastructure 50, capita 1000.
FactoryInputs city1920() {
    FactoryInputs in;
    in.p = 0.5f;
    in.t = 0;
    in.skill = 0.5f;
    in.resources = 2;
    in.maxResources = 4;
    in.manufacturing = 40;
    in.infrastructure = 50;
    in.capita = 1000;
    in.year = 1920;
    in.month = 5;
    in.lobbyFunds = 0;
    in.lobbyCost = 25000;
    return in;
}

// A branch of the same year (n = 21): half of each slider in a city of 2,000,000 with capita
// 100, infrastructure 50 and skill 40.
BranchInputs branch1920() {
    BranchInputs in;
    in.pD = 0.5f;
    in.pS = 0.5f;
    in.population = 2000000;
    in.capita = 100;
    in.infrastructure = 50;
    in.skill = 40;
    in.year = 1920;
    return in;
}

// A line tooled in 1950 with SpeedVAL 50 and EfficentcyVAL 40, quality as required (q = 1).
ProductionInputs line1950() {
    ProductionInputs in;
    in.toolingYear = 1950;
    in.speedValue = 50;
    in.efficiencyValue = 40;
    in.qualityValue = 60;
    in.requirement = 60;
    return in;
}

}  // namespace

TEST(FacilityRules, FactoryEstimateOfOneCity) {
    const FactoryEstimate e = estimateFactory(city1920());
    // q = (2 / 4 x 40 + (50 x 5 + 0)) / 2500 x 100 = 10.8; S = (3 x 10.8 + 100) / 5 + 1 = 27.48.
    EXPECT_FLOAT_EQ(e.quality, 10.8f);
    EXPECT_FLOAT_EQ(e.rating, 27.48f);
    // a = trunc((8.5 + 3) x 1.015^21 + 3 x 1.005^21 x 0.5), b = a, L = trunc(b x 0.5 + 1).
    const float lines = fastPow(1.015f, 21), skill = fastPow(1.005f, 21);
    const int a = static_cast<int>(11.5 * lines + 1.5 * skill);
    EXPECT_EQ(a, 17);
    EXPECT_EQ(e.lines, static_cast<int>(a * 0.5f + 1));
    EXPECT_EQ(e.lines, 9);
    // m = trunc(5^(0/1.3 + 1) x (50/50 x 27.48/100 + 2) + 1.01^21 x 12 x 9 / Lmax).
    const float full = (20 * lines + 3 * skill * 0.5f);
    const int months = static_cast<int>(fastPow(5, 1) * (27.48f / 100 + 2) + fastPow(1.01f, 21) * 12 * (9 / full));
    EXPECT_EQ(e.months, months);
    EXPECT_EQ(e.finishYear, 1920 + (5 + months % 12 > 12 ? 1 : 0) + months / 12);
    // U = trunc((q^2 / 101 + 25 x 0.36 x 1.019^21 + 42) x 9 + 1): y = 10.8 / 30 = 0.36.
    const float c = 25 * 0.36f * fastPow(1.019f, 21);
    EXPECT_EQ(e.units, static_cast<std::int64_t>((10.8f * 10.8f / 101 + c + 42) * 9 + 1));
    // No lobbying funds: no subsidy, and the net cost is the whole cost.
    EXPECT_EQ(e.subsidy, 0);
    EXPECT_EQ(e.net, static_cast<std::int64_t>(e.cost));
    EXPECT_EQ(e.shown, e.net);
    // M = trunc(1^1.01 x (N x 0.01 x 1.002^21)).
    EXPECT_EQ(e.monthly, static_cast<std::int64_t>(static_cast<double>(fastPow(1, 1.01f)) *
                                                   (static_cast<double>(e.net) * 0.01 * fastPow(1.002f, 21))));
}

// The build cost's three terms are summed in single precision; only the product with the
// lines is double. At a line share of 0.7 the city has L = trunc(22 x 0.7 + 1) = 16 lines and
// C = trunc(X x (16 x 1.25)) = 12,669,167 (the sum in double would give 12,669,168). Without
// infrastructure the land term is worked out in double and still summed in single precision.
TEST(FacilityRules, TheBuildCostSumsItsTermsInSinglePrecision) {
    FactoryInputs in = city1920();
    in.p = 0.7f;
    const FactoryEstimate e = estimateFactory(in);
    ASSERT_EQ(e.lines, 16);
    // F = (60 / 51)^(21 / 24) x 1.018^21 x 1000; P = 0.985^16 x 50000 + (1.03^21 x 40000 +
    // 1.04^21 x 175000); D = 1000 / (50 / 30) x 2 x (1000 div 10) = 120,000.
    const float F = fastPow(static_cast<float>(60.0 / 51), static_cast<float>(21 / 24.0)) * (fastPow(1.018f, 21) * 1000);
    const float P = fastPow(0.985f, 16) * 50000 + (fastPow(1.03f, 21) * 40000 + fastPow(1.04f, 21) * 175000);
    const float D = 1000.0f / (50.0f / 30) * 2 * 100.0f;
    const float X = F + P + D;
    EXPECT_EQ(e.cost, static_cast<std::uint64_t>(static_cast<double>(X) * (16 * 1.25)));
    EXPECT_EQ(e.cost, 12669167u);

    // Infrastructure 0, line share 0.5 (L = 9): F = 60^(21 / 24) x 1.018^21 x 1000;
    // D = 1000 / 0.03 x 2 x 100 = 6,666,666.67 in double, 6,666,666.5 as the single it is
    // summed in; C = trunc((F + P + D) x (9 x 1.25)) = 81,394,863. The sum kept in double gives
    // 81,394,867, the double sum rounded to single 81,394,869.
    in = city1920();
    in.infrastructure = 0;
    const FactoryEstimate bare = estimateFactory(in);
    ASSERT_EQ(bare.lines, 9);
    const float F0 = fastPow(60.0f, static_cast<float>(21 / 24.0)) * (fastPow(1.018f, 21) * 1000);
    const float P0 = fastPow(0.985f, 9) * 50000 + (fastPow(1.03f, 21) * 40000 + fastPow(1.04f, 21) * 175000);
    const double D0 = 1000 / 0.03 * 2 * 100;
    const float X0 = F0 + P0 + static_cast<float>(D0);
    EXPECT_EQ(bare.cost, static_cast<std::uint64_t>(static_cast<double>(X0) * (9 * 1.25)));
    EXPECT_EQ(bare.cost, 81394863u);
}

TEST(FacilityRules, FactoryEstimateEdges) {
    FactoryInputs in = city1920();
    in.p = 0;
    EXPECT_EQ(estimateFactory(in).lines, 1);  // no line share: one line whatever else
    in.resources = 0;
    EXPECT_FLOAT_EQ(estimateFactory(in).quality, 1);
    in = city1920();
    in.resources = 4;
    in.manufacturing = 10000;
    EXPECT_FLOAT_EQ(estimateFactory(in).quality, 100);  // capped

    // Difficulty 0 divides the cost by 1.35 and adds 1; 2 multiplies by 1.1 and adds 1.
    in = city1920();
    const double normal = static_cast<double>(estimateFactory(in).cost);
    in.difficulty = 0;
    EXPECT_EQ(estimateFactory(in).cost, static_cast<std::uint64_t>(normal / 1.35 + 1));
    in.difficulty = 2;
    EXPECT_EQ(estimateFactory(in).cost, static_cast<std::uint64_t>(normal * 1.1 + 1));

    // Lobbying above its cost: 10 %; half its cost: 5 %.
    in = city1920();
    in.lobbyFunds = 30000;
    FactoryEstimate e = estimateFactory(in);
    EXPECT_EQ(e.subsidy, static_cast<std::int64_t>(static_cast<double>(e.cost) * 0.1));
    in.lobbyFunds = 12500;
    e = estimateFactory(in);
    EXPECT_EQ(e.subsidy, static_cast<std::int64_t>(0.5 * 0.1 * static_cast<double>(e.cost)));

    // The resize shows 85 % of the net cost and takes 125 % of the build months.
    in = city1920();
    const FactoryEstimate build = estimateFactory(in);
    in.timeFactor = 1.25f;
    in.costFactor = 0.85f;
    const FactoryEstimate resize = estimateFactory(in);
    EXPECT_EQ(resize.shown, static_cast<std::int64_t>(static_cast<float>(resize.net) * 0.85f));
    EXPECT_GE(resize.months, build.months);

    // A technology share of 0.65 raises the months' power to 5^(0.65 / 1.3 + 1) = 5^1.5.
    in = city1920();
    in.t = 0.65f;
    e = estimateFactory(in);
    EXPECT_EQ(e.months, static_cast<int>(fastPow(5, 1.5f) * (e.rating / 100 + 2) +
                                         fastPow(1.01f, 21) * 12 * (static_cast<float>(e.lines) / e.fullLines)));

    // Without infrastructure the land term still has a value: no division by zero.
    in = city1920();
    in.infrastructure = 0;
    e = estimateFactory(in);
    EXPECT_GT(e.cost, 0u);
    EXPECT_LT(e.cost, std::uint64_t{1} << 62);

    // A map whose factory size adjustment is 0 has no full line count: one line and months
    // without the line ratio's term (trunc(5^1 x (50 / 50 x S / 100 + 2))), not an endless build.
    in = city1920();
    in.sizeAdjust = 0;
    e = estimateFactory(in);
    EXPECT_EQ(e.lines, 1);
    EXPECT_EQ(e.months, static_cast<int>(fastPow(5, 1.0f) * (1.0f * e.rating / 100 + 2)));
}

TEST(FacilityRules, RatingStarsAndTheLineStep) {
    const std::pair<float, const char*> factory[] = {{96, "5stars.dds"}, {95, "4hstars.dds"}, {45, "2hstars.dds"},
                                                     {25, "1hstars.dds"}, {5, "hstars.dds"},   {6, "1stars.dds"}};
    for (const auto& [s, image] : factory) EXPECT_EQ(factoryRatingImage(s), image) << s;
    const std::pair<float, const char*> branch[] = {{0.45f, "2hstars.dds"}, {0.25f, "1hstars.dds"},
                                                    {0.95f, "4hstars.dds"}, {0.96f, "5stars.dds"}, {0.1f, "hstars.dds"}};
    for (const auto& [r, image] : branch) EXPECT_EQ(branchRatingImage(r), image) << r;
    EXPECT_FLOAT_EQ(linesScrollStep(3, 3), 0.05f);
    EXPECT_FLOAT_EQ(linesScrollStep(1, 200), 0.05f);
    EXPECT_FLOAT_EQ(linesScrollStep(1, 11), static_cast<float>(1.0 / 10.0f + 0.0000005));
}

TEST(FacilityRules, BranchEstimateAndDealerCeiling) {
    BranchInputs in = branch1920();
    const BranchEstimate e = estimateBranch(in);
    EXPECT_FLOAT_EQ(e.focus, 0.5f);
    EXPECT_FLOAT_EQ(e.personnel, 0.5f);
    EXPECT_FLOAT_EQ(e.dealerRating, (50 * 40 + 15000) / 40000.0f);  // 0.425
    EXPECT_FLOAT_EQ(e.salesRating, (50 + 100 + 40) / 400.0f);      // 0.475
    // C0 = trunc((Y(0.0702827) x 15000 x 50/50 + 21 x 50 x 100) / 11).
    const auto Y = [](float r) { return fastPow2(r * 21); };
    EXPECT_EQ(e.constructionCost, static_cast<std::int64_t>((Y(0.0702827f) * 15000 + 105000.0f) / 11));
    const std::int64_t monthly = static_cast<std::int64_t>(
        Y(0.042565107f) * 2500 * 0.475f + Y(0.05648899f) * 3000 * 0.425f + Y(0.049547434f) * 10000 * 0.5f +
        0.5f * (Y(0.035557628f) * 5000));
    EXPECT_EQ(e.monthlyCost, monthly);
    // Shown: trunc(31.5 + (21 div 2 + 5) + 21) = 67; stored: trunc(31.5 + (21 / 1.2 + 5) + 21) = 75.
    EXPECT_EQ(e.employees, 67 + static_cast<int>(monthly / 5000));
    EXPECT_EQ(e.buildEmployees, 75 + static_cast<int>(monthly / 5000));
    // D0 = trunc(2000000 / (1.004^21 x 1000000) x (50 / 3.5 + 22) + 10).
    const int d0 = static_cast<int>(2000000 / (static_cast<double>(fasterPow(1.004f, 21)) * 1000000.0) *
                                        (50 / 3.5 + 22) + 10);
    EXPECT_EQ(e.dealers, d0);

    // INF 0 takes 50 in place of 50 / INF; ADJ above 3 triples the ceiling; ADJ 2 doubles it.
    in.infrastructure = 0;
    EXPECT_EQ(estimateBranch(in).constructionCost,
              static_cast<std::int64_t>((Y(0.0702827f) * 15000 * 50 + 105000.0f) / 11));
    in.infrastructure = 50;
    in.adjust = 4;
    const int d4 = static_cast<int>(2000000 / (static_cast<double>(fasterPow(1.004f, 21)) * 1000000.0 * 4) *
                                        (50 / 3.5 + 22) + 10);
    EXPECT_EQ(estimateBranch(in).dealers, 3 * d4);
    // A map adjustment of 0 would divide by zero: it counts as the default 1.
    in.adjust = 0;
    EXPECT_EQ(estimateBranch(in).dealers, d0);
    in.adjust = -2;
    EXPECT_EQ(estimateBranch(in).constructionCost, e.constructionCost);
}

// The map's adjustment scales both costs and the staff base (13338 and 19586 at 1; staff
// bases 67 shown and 75 stored, plus the monthly cost div 5000) and the dealer ceiling: D0 =
// trunc(2,000,000 / (fasterPow(1.004, 21) = 2.4600830 x 1,000,000 x ADJ) x (50 / 3.5 + 22) + 10),
// then trunc(D0 x ADJ) up to 3 and 3 x D0 above it.
TEST(FacilityRules, TheMapsDealerAdjustmentScalesCostsStaffAndTheDealerCeiling) {
    struct Row {
        float adjust;
        std::int64_t construction, monthly;
        int employees, buildEmployees, dealers;
    };
    const Row rows[] = {
        {2.0f, 26676, 39172, 134 + 7, 150 + 7, 48},     // D0 = trunc(24.75) = 24, x 2
        {2.5f, 33345, 48965, 167 + 9, 187 + 9, 52},     // D0 = trunc(21.80) = 21, trunc(52.5)
        {3.5f, 46683, 68551, 234 + 13, 262 + 13, 54},   // D0 = trunc(18.43) = 18, 3 x 18 (not 63)
    };
    for (const Row& r : rows) {
        BranchInputs in = branch1920();
        in.adjust = r.adjust;
        const BranchEstimate e = estimateBranch(in);
        EXPECT_EQ(e.constructionCost, r.construction) << r.adjust;
        EXPECT_EQ(e.monthlyCost, r.monthly) << r.adjust;
        EXPECT_EQ(e.employees, r.employees) << r.adjust;
        EXPECT_EQ(e.buildEmployees, r.buildEmployees) << r.adjust;
        EXPECT_EQ(e.dealers, r.dealers) << r.adjust;
    }
}

TEST(FacilityRules, ProductionCapacityAndStaff) {
    ProductionInputs in = line1950();
    // I = 1.01^51 x (1 x 25 x 1 x 5) + 2000 div 76 + 2 x 51 = g x 125 + 26 + 102.
    const float I = fastPow(1.01f, 51) * 125 + 26 + 102;
    EXPECT_EQ(productionCapacity(in, 0.5f, 2), static_cast<int>((0.5f * I + 1) * 2));
    EXPECT_EQ(productionCapacity(in, 0.5f, 0), 0);
    // Staff: a = 71, P = 20 + 1.339 a - 0.014 a^2 + 0.0000787 a^3, f = 51.5^-0.8.
    const double a = 71, P = 20 + 1.339 * a - 0.014 * a * a + 0.0000787 * a * a * a;
    const double f = fasterPow(51.5f, -0.8f);
    EXPECT_EQ(productionStaff(in, 0.5f, 2, 400), static_cast<int>((0.5f + 0.1) * 2 * P + f * 15 * (400 / 20)));
    EXPECT_EQ(productionStaff(in, 0, 0, 0), 0);
    // Without lines only the amount's term counts: 51.5^-0.8 x 15 = 0.64 a twentieth. 40 a month
    // gives trunc(1.28) = 1, the least staff kept; 20 gives trunc(0.64) = 0.
    EXPECT_EQ(productionStaff(in, 0, 0, 40), 1);
    EXPECT_EQ(productionStaff(in, 0, 0, 20), 0);
    // A difficulty divisor of 0 takes the whole amount. The coarse 51.5^-0.8 is 1.4093521 x 2^-5
    // = 0.044042, so 15 f = 0.66063: 0.6 x 2 x 72.6626 + 0.66063 x 400 = 87.20 + 264.25, and
    // without lines 0.66063 x 40 = 26.43.
    in.difficultyDivisor = 0;
    EXPECT_EQ(productionStaff(in, 0.5f, 2, 400), 351);
    EXPECT_EQ(productionStaff(in, 0, 0, 40), 26);
    in.difficultyDivisor = 20;
    // Quality below a third of the requirement is raised to 0.33.
    in.qualityValue = 10;
    const float low = fastPow(1.01f, 51) * (0.33f * 125) + 26 + 102;
    EXPECT_EQ(productionCapacity(in, 1, 1), static_cast<int>(low + 1));
    // No requirement: the ratio 60 / 0.1 is lowered to 1.67 for the city's lines; the amount
    // search and the district window take the factory's own quality, a ratio of 1. A factory
    // of no quality either is taken at a ratio of 1 too.
    in = line1950();
    in.requirement = 0;
    // 1.01^51 = 1.6611: 1.6611 x 1.67 x 125 + 128 = 474.8, plus 1 makes 475; at a ratio of 1,
    // 1.6611 x 125 + 128 = 335.6, plus 1 makes 336.
    EXPECT_EQ(productionCapacity(in, 1, 1), 475);
    EXPECT_EQ(productionCapacity(atOwnQualityWithoutRequirement(in), 1, 1), 336);
    in.qualityValue = 0;
    EXPECT_EQ(productionCapacity(atOwnQualityWithoutRequirement(in), 1, 1), 336);
}

TEST(FacilityRules, ATypedAmountMovesTheBarsToIt) {
    ProductionInputs in = line1950();
    const float I = fastPow(1.01f, 51) * 125 + 26 + 102;
    const int most = static_cast<int>((I + 1) * 3);
    const float third = 1.0f / 3, twoThirds = 2.0f / 3;
    // Nothing wanted: both bars to nothing. Beyond every line at full speed: both full.
    ProductionFit fit = fitProductionAmount(in, 3, twoThirds, 0.4f, 0);
    EXPECT_TRUE(fit.moved);
    EXPECT_EQ(fit.share, 0);
    EXPECT_EQ(fit.speed, 0);
    fit = fitProductionAmount(in, 3, twoThirds, 0.4f, most + 1);
    EXPECT_TRUE(fit.capped);
    EXPECT_EQ(fit.most, most);
    EXPECT_EQ(fit.share, 1);
    EXPECT_EQ(fit.speed, 1);
    // Exactly every line at full speed is not beyond it: searched, not capped.
    EXPECT_FALSE(fitProductionAmount(in, 3, twoThirds, 0.4f, most).capped);
    // What the bars make already: nothing moves. A factory without lines makes nothing at all.
    EXPECT_FALSE(fitProductionAmount(in, 3, twoThirds, 0.4f, productionCapacity(in, 0.4f, 2)).moved);
    EXPECT_EQ(fitProductionAmount(in, 0, 0, 0.4f, 5).most, 0);
    // Within reach of the present two lines: only the speed moves.
    const int onTwo = productionCapacity(in, 0.5f, 2);
    fit = fitProductionAmount(in, 3, twoThirds, 0.4f, onTwo);
    EXPECT_EQ(fit.share, twoThirds);
    EXPECT_EQ(productionCapacity(in, fit.speed, 2), onTwo);
    // One line cannot make three lines' half-speed amount under 0.75: lines are added.
    const int onThree = productionCapacity(in, 0.5f, 3);
    fit = fitProductionAmount(in, 3, third, 0.4f, onThree);
    EXPECT_EQ(fit.share, 1);
    EXPECT_EQ(productionCapacity(in, fit.speed, 3), onThree);
    // A vehicle without a requirement is fitted at a quality ratio of 1, as if it asked for 60.
    in.requirement = 0;
    fit = fitProductionAmount(in, 3, twoThirds, 0.4f, onTwo);
    in.requirement = 60;
    EXPECT_EQ(productionCapacity(in, fit.speed, 2), onTwo);
}

TEST(FacilityRules, DistrictSumsKeepTheLatestFinishAndIdleCostsCountTheCities) {
    auto estimate = [](std::int64_t shown, std::int64_t monthly, int lines, int year, int month) {
        FactoryEstimate e;
        e.shown = shown;
        e.monthly = monthly;
        e.subsidy = shown / 100;
        e.units = 10 * lines;
        e.lines = lines;
        e.finishYear = year;
        e.finishMonth = month;
        return e;
    };
    FactoryEstimateTotals none;
    EXPECT_EQ(none.finishYear * 100 + none.finishMonth, 0);  // shown as 0/0
    FactoryEstimateTotals a;
    a.add(estimate(1000, 200, 4, 1931, 11));
    a.add(estimate(500, 100, 2, 1932, 3));
    EXPECT_EQ(a.shown, 1500);
    EXPECT_EQ(a.monthly, 300);
    EXPECT_EQ(a.subsidy, 15);
    EXPECT_EQ(a.units, 60);
    EXPECT_EQ(a.lines, 6);
    EXPECT_EQ(a.finishMonth, 3);
    EXPECT_EQ(a.finishYear, 1932);
    FactoryEstimateTotals b;
    b.add(estimate(1, 1, 1, 1932, 11));
    b.add(estimate(1, 1, 1, 1932, 3));
    EXPECT_EQ(b.finishMonth, 11);
    EXPECT_EQ(b.finishYear, 1932);

    // Build: M x 0.1 + 0.9 M x 2n / (L + 2); resize: 2n / (L + 2) x 1.18 M.
    struct Row {
        std::int64_t M;
        int L, n;
        std::int64_t build, resize;
    };
    const Row rows[] = {
        {1000, 8, 1, 100 + 180, 236},  // 900 x 2 / 10; 0.2 x 1180
        {1000, 8, 2, 100 + 360, 472},  // two cities: twice the idle share
        {999, 3, 1, 459, 471},         // 99.9 + 359.64; 0.4 x 1178.82, truncated
        {0, 1, 1, 0, 0},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(factoryBuildIdleCost(r.M, r.L, r.n), r.build) << r.M << " " << r.L << " " << r.n;
        EXPECT_EQ(factoryResizeIdleCost(r.M, r.L, r.n), r.resize) << r.M << " " << r.L << " " << r.n;
    }
}

// The whole estimate of one city worked from the rules with a technology share of one half
// (the fast powers: 1.015^21 = 1.3661575, 1.005^21 = 1.1100388, 1.01^21 = 1.2318268,
// 1.019^21 = 1.4835281, 1.018^21 = 1.4533234, 1.03^21 = 1.8580856, 1.04^21 = 2.2755432,
// 1.002^21 = 1.0426636, 5^(0.5 / 1.3 + 1) = 9.2845459, (60 / 51)^(21 / 24) = 1.1526794,
// 0.985^9 = 0.8725395, 1.5^1.01 = 1.506073).
TEST(FacilityRules, FactoryEstimateWithTechnologyWorkedByHand) {
    FactoryInputs in = city1920();
    in.t = 0.5f;
    // q = (20 + 250 + 950) / 2500 x 100 = 48.8; S = (146.4 + 100) / 5 + 1 = 50.28; L = 9 of 28.988.
    // m = trunc(9.2845459 x (50.28 / 100 + 2) + 1.2318268 x 12 x 9 / 28.988) = trunc(23.237 + 4.589).
    // U = trunc((48.8^2 / 101 + 25 x 1.62667 x 1.4835281 + 42) x 9 + 1) = trunc(125.909 x 9 + 1).
    // F = 1.1526794 x 1453.3234 = 1675.22; P = 0.8725395 x 50000 + 1.8580856 x 40000 + 2.2755432 x
    // 175000 = 516170.47; D = 1000 / (50 / 30) x 2 x 100 = 120000; C1 = trunc(637845.69 x 9 x 1.25)
    // = 7175763; C2 = trunc(7175763 x 0.5 x 0.5 + 7175763) = 8969703.
    // M = trunc(1.506073 x 8969703 x 0.01 x 1.0426636) = 140853.
    const struct {
        const char* what;
        int difficulty;
        double lobbyFunds;
        std::uint64_t cost;
        std::int64_t subsidy, monthly;
    } rows[] = {
        {"normal", 1, 0, 8969703, 0, 140853},
        // trunc(8969703 / 1.35 + 1); the monthly trunc(104336 / 1.25 + 1).
        {"easy", 0, 0, 6644225, 0, 83469},
        // trunc(8969703 x 1.1 + 1); the monthly trunc(154939 x 1.1 + 1).
        {"hard", 2, 0, 9866674, 0, 170433},
        // Half the lobbying cost: 5 % of C; the monthly cost is on N = C - G.
        {"half the lobbying", 1, 12500, 8969703, 448485, 133811},
        // More than the lobbying cost: 10 %.
        {"more lobbying", 1, 25001, 8969703, 896970, 126768},
    };
    for (const auto& r : rows) {
        in.difficulty = r.difficulty;
        in.lobbyFunds = r.lobbyFunds;
        const FactoryEstimate e = estimateFactory(in);
        EXPECT_FLOAT_EQ(e.quality, 48.8f) << r.what;
        EXPECT_FLOAT_EQ(e.rating, 50.28f) << r.what;
        EXPECT_EQ(e.lines, 9) << r.what;
        EXPECT_EQ(e.months, 27) << r.what;
        EXPECT_EQ(e.finishYear, 1922) << r.what;  // 27 months from 5/1920: 8/1922
        EXPECT_EQ(e.finishMonth, 8) << r.what;
        EXPECT_EQ(e.units, 1134) << r.what;
        EXPECT_EQ(e.cost, r.cost) << r.what;
        EXPECT_EQ(e.subsidy, r.subsidy) << r.what;
        EXPECT_EQ(e.net, static_cast<std::int64_t>(r.cost) - r.subsidy) << r.what;
        EXPECT_EQ(e.monthly, r.monthly) << r.what;
    }
    // The same 27 months (2 years and 3) begun in months 9 and 10: 9 + 3 = 12 stays in 1922's
    // December, 10 + 3 = 13 runs into January 1923.
    const struct {
        int month, finishYear, finishMonth;
    } starts[] = {{9, 1922, 12}, {10, 1923, 1}};
    for (const auto& st : starts) {
        in.difficulty = 1;
        in.month = st.month;
        const FactoryEstimate e = estimateFactory(in);
        EXPECT_EQ(e.months, 27) << st.month;
        EXPECT_EQ(e.finishYear, st.finishYear) << st.month;
        EXPECT_EQ(e.finishMonth, st.finishMonth) << st.month;
    }
    // Without infrastructure a city's months take A = 5000 (in double): q = 38.8, S = 44.28,
    // m = trunc(9.2845459 x (5000 x 44.28 / 100 + 2) + 4.589) = 20579; a district's city takes 50:
    // trunc(9.2845459 x (22.14 + 2) + 4.589) = 228.
    in = city1920();
    in.t = 0.5f;
    in.infrastructure = 0;
    // 20579 = 1714 x 12 + 11 from 5/1920: month 16, so 4/3635.
    FactoryEstimate far = estimateFactory(in);
    EXPECT_EQ(far.months, 20579);
    EXPECT_EQ(far.finishYear, 3635);
    EXPECT_EQ(far.finishMonth, 4);
    // 228 = 19 x 12 from 5/1920: 5/1939.
    in.district = true;
    far = estimateFactory(in);
    EXPECT_EQ(far.months, 228);
    EXPECT_EQ(far.finishYear, 1939);
    EXPECT_EQ(far.finishMonth, 5);
}

TEST(FacilityRules, EveryRatingBoundAtItsFirstValueOnEachSide) {
    auto up = [](float v) { return std::nextafter(v, 200.0f); };
    auto down = [](float v) { return std::nextafter(v, 0.0f); };
    // Factory: above 95, 85, 75, 65, 55; at or above 45, 35, 25; above 5.
    const std::pair<float, const char*> factory[] = {
        {up(95), "5stars.dds"},   {85, "4stars.dds"},     {up(85), "4hstars.dds"},  {75, "3hstars.dds"},
        {up(75), "4stars.dds"},   {65, "3stars.dds"},     {up(65), "3hstars.dds"},  {55, "2hstars.dds"},
        {up(55), "3stars.dds"},   {down(45), "2stars.dds"}, {35, "2stars.dds"},     {down(35), "1hstars.dds"},
        {down(25), "1stars.dds"}};
    for (const auto& [s, image] : factory) EXPECT_EQ(factoryRatingImage(s), image) << s;
    // Branch: the same bounds in hundredths, below 0.25 half a star.
    const std::pair<float, const char*> branch[] = {
        {0.85f, "4stars.dds"},      {up(0.85f), "4hstars.dds"}, {0.75f, "3hstars.dds"},    {up(0.75f), "4stars.dds"},
        {0.65f, "3stars.dds"},      {up(0.65f), "3hstars.dds"}, {0.55f, "2hstars.dds"},    {up(0.55f), "3stars.dds"},
        {down(0.45f), "2stars.dds"}, {0.35f, "2stars.dds"},     {down(0.35f), "1hstars.dds"},
        {down(0.25f), "hstars.dds"}};
    for (const auto& [r, image] : branch) EXPECT_EQ(branchRatingImage(r), image) << r;
    // The lines bar steps by line up to 99 lines between the passes, by 0.05 from 100.
    EXPECT_FLOAT_EQ(linesScrollStep(1, 100), static_cast<float>(1.0 / 99.0 + 0.0000005));
    EXPECT_FLOAT_EQ(linesScrollStep(1, 101), 0.05f);
}

TEST(FacilityRules, DynamicBranchCostsScaleWithThePopulation) {
    BranchInputs in = branch1920();
    in.dynamicCosts = true;
    // C0 = trunc((2.7816467 x 15000 + 105000) / 11) = 13338; M0 = 19586 (the year factors of
    // 21 years). Scaled: trunc((2,000,000 / (1.2839813 x 1,000,000) + 0.9) x 13338) = 32780 and
    // trunc((2,000,000 / (1.2318268 x 5,000,000) + 0.9) x 19586) = 23987; 67 + 23987 div 5000.
    const BranchEstimate e = estimateBranch(in);
    EXPECT_EQ(e.constructionCost, 32780);
    EXPECT_EQ(e.monthlyCost, 23987);
    EXPECT_EQ(e.employees, 71);
    in.dynamicCosts = false;
    EXPECT_EQ(estimateBranch(in).constructionCost, 13338);
    EXPECT_EQ(estimateBranch(in).monthlyCost, 19586);
}

// The tooling factor is 5 from 1950 on and 5 - 0.0016 (T - 1949)^2 before; the year 2020 stands
// in for frozen factors and for tooling of 2026.
TEST(FacilityRules, ProductionAroundTheToolingYearsAndFrozen) {
    ProductionInputs in = line1950();
    const struct {
        int tooling;
        bool frozen;
        int capacity;
    } rows[] = {
        // (1.01^51 x 125 + 2000 div 76 + 102 + 1) x 20 = (207.41 + 26 + 102 + 1) x 20
        {1950, false, 6728},
        // (1.01^50 x 125 + 2000 div 77 + 100 + 1) x 20 = (205.36 + 25 + 100 + 1) x 20
        {1949, false, 6627},
        // (1.01^49 x 25 x 4.9984 + 2000 div 78 + 98 + 1) x 20 = (203.27 + 25 + 98 + 1) x 20
        {1948, false, 6545},
        // (1.01^121 x 125 + 2000 div 6 + 242 + 1) x 20 = (415.63 + 333 + 242 + 1) x 20
        {1990, true, 19832},
        {2026, false, 19832},
    };
    for (const auto& r : rows) {
        in.toolingYear = r.tooling;
        in.frozen = r.frozen;
        EXPECT_EQ(productionCapacity(in, 1, 20), r.capacity) << r.tooling;
    }
    // Frozen staff: (1 + 0.1) x 10 x 21.3250787 + 121.5^-0.8 x 15 x (4000 div 20) = 234.58 + 64.60.
    in.toolingYear = 1990;
    in.frozen = true;
    EXPECT_EQ(productionStaff(in, 1, 10, 4000), 299);
}

// Two wanted on one line of a 2025 tooling whose first step up already makes 10 or 11: the
// line search never reaches 2 and runs its 20000 steps. At 11 (over five times the wanted
// amount, and 11 is the least amount that takes the coarse steps) the speed drops by 0.01
// and climbs back by 0.0001 in a cycle of 101 steps; at 10 it only steps back by 0.0001, a
// cycle of 2. Step 19999 is the 199th coarse step (19999 = 1 + 101 x 198), or a fine step back.
// Between two and three times the wanted amount the step down is 0.001, a cycle of 1 + 10 fine
// steps back up; step 19999 is again a coarse one (19999 = 1 + 11 x 1818).
TEST(FacilityRules, OnlyAmountsOfElevenAndMoreTakeTheCoarseStepDown) {
    const struct {
        int speedValue;  // I = 1.01^126 x 125 + 400 x efficiency + 252
        int efficiency;
        float speed;
        std::int64_t wanted = 2;
    } rows[] = {
        // I = 437.96 + 104000 + 252: at speed 0.0001, 10.47 + 1 makes 11; the last step is 0.0001 - 0.01.
        {400, 260, -0.0099f},
        // I = 437.96 + 94000 + 252: at speed 0.0001, 9.47 + 1 makes 10; the last step goes back to 0.
        {400, 235, 0.0f},
        // Five wanted: I = 437.96 + 124000 + 252, at speed 0.0001 12.47 + 1 makes 13, above 2 x 5 but not
        // 3 x 5; the speed drops to 0.0001 - 0.001 (minus 111 units) and climbs back by 0.0001.
        {400, 310, -0.0009f, 5},
    };
    for (const auto& r : rows) {
        ProductionInputs in = line1950();
        in.toolingYear = 2025;
        in.speedValue = r.speedValue;
        in.efficiencyValue = r.efficiency;
        const ProductionFit fit = fitProductionAmount(in, 1, 1, 0.4f, r.wanted);
        EXPECT_TRUE(fit.moved) << r.efficiency;
        EXPECT_EQ(fit.share, 1) << r.efficiency;
        EXPECT_NEAR(fit.speed, r.speed, 1e-5) << r.efficiency << ": within a tenth of a fine step";
    }
}

// The units of a month take y = q / 30 held within 0.33 .. 1.67: U = trunc((q^2 / 101 +
// 25 x y x o x 1.4835281 + 42) x 9 + 1) on the 1920 city's nine lines (1.019^21 = 1.4835281),
// o = 1 + 0.1 for each bought-in part of the vehicle picked for production.
TEST(FacilityRules, MonthlyUnitsHoldTheQualityShareWithinItsBand) {
    const struct {
        float infrastructure, t, outsourcing;
        std::int64_t units;
    } rows[] = {
        // q = (20 + 200) / 25 = 8.8, y = 0.293 raised to 0.33: (0.76673 + 12.23911 + 42) x 9 + 1 = 496.05.
        {40, 0, 1, 496},
        // q = (20 + 250 + 1140) / 25 = 56.4, y = 1.88 cut to 1.67: (31.49465 + 61.93730 + 42) x 9 + 1 = 1219.89.
        {50, 0.6f, 1, 1219},
        // Two bought-in parts, o = 1.2: (0.76673 + 14.68693 + 42) x 9 + 1 = 518.08.
        {40, 0, 1.0f + 0.1f + 0.1f, 518},
        // A bought-in chassis, o = 1.1: (31.49465 + 68.13103 + 42) x 9 + 1 = 1275.63.
        {50, 0.6f, 1.0f + 0.1f, 1275},
    };
    for (const auto& r : rows) {
        FactoryInputs in = city1920();
        in.infrastructure = r.infrastructure;
        in.t = r.t;
        in.outsourcing = r.outsourcing;
        const FactoryEstimate e = estimateFactory(in);
        EXPECT_EQ(e.lines, 9) << r.infrastructure << " " << r.t;
        EXPECT_EQ(e.units, r.units) << r.infrastructure << " " << r.t;
    }
}

// Frozen year factors are those of 2020 (exponent 121, cost exponent 121 / 24 = 5.0416665, and
// the units' q^2 + 242 is 2020's q^2 / 1 + 2 x 2020 - 3798): a frozen estimate of 1920 is 2020's
// in every figure but the finish date, which counts from the estimate's own year.
TEST(FacilityRules, AFrozenEstimateIsTheEstimateOf2020) {
    FactoryInputs frozen = city1920();
    frozen.t = 0.5f;
    frozen.frozen = true;
    FactoryInputs of2020 = frozen;
    of2020.frozen = false;
    of2020.year = 2020;
    const FactoryEstimate a = estimateFactory(frozen), b = estimateFactory(of2020);
    EXPECT_EQ(a.lines, b.lines);
    EXPECT_FLOAT_EQ(a.fullLines, b.fullLines);
    EXPECT_EQ(a.months, b.months);
    EXPECT_EQ(a.units, b.units);
    EXPECT_EQ(a.cost, b.cost);
    EXPECT_EQ(a.monthly, b.monthly);
    EXPECT_EQ(a.finishYear - 1920, b.finishYear - 2020);
    // And not the estimate of 1920 itself.
    EXPECT_NE(a.units, estimateFactory(city1920()).units);
}

// The land term of a city without infrastructure: capita / 0.03 x resources x (capita div 10).
// Resources 4 in place of 2 add 1000 / 0.03 x 2 x 100 = 6,666,666.67 to X; the cost grows by
// X x (9 lines x 1.25) x (1 + 0.5 x 0.5) = 6,666,666.67 x 14.0625 = 93,750,000, to within the
// truncations and the single precision X is summed in (half a unit at 14 million, times
// 14.0625). With infrastructure 50 the quotient is by 50 / 30: 2 x 60,000 x 14.0625.
TEST(FacilityRules, TheLandTermGrowsWithTheResources) {
    const struct {
        float infrastructure;
        double growth, within;
    } rows[] = {{0, 93750000, 10}, {50, 1687500, 3}};
    for (const auto& r : rows) {
        FactoryInputs in = city1920();
        in.t = 0.5f;
        in.infrastructure = r.infrastructure;
        const FactoryEstimate two = estimateFactory(in);
        in.resources = 4;
        const FactoryEstimate four = estimateFactory(in);
        EXPECT_EQ(two.lines, 9);
        EXPECT_EQ(four.lines, 9);
        EXPECT_NEAR(static_cast<double>(four.cost) - static_cast<double>(two.cost), r.growth, r.within) << r.infrastructure;
    }
}

// A frozen branch counts n = 121 years (2020's) in its costs and staff, but its dealer ceiling
// keeps the live year. Staff: 363 x 0.5 + 65 + 242 x 0.5 = 367.5, cut to 367; stored
// 181.5 + (121 / 1.2 + 5) + 121 = 408.33, cut to 408.
TEST(FacilityRules, AFrozenBranchCostsAs2020AndCountsDealersInItsOwnYear) {
    BranchInputs frozen = branch1920();
    frozen.frozen = true;
    BranchInputs of2020 = branch1920();
    of2020.year = 2020;
    const BranchEstimate a = estimateBranch(frozen), b = estimateBranch(of2020);
    EXPECT_EQ(a.constructionCost, b.constructionCost);
    EXPECT_EQ(a.monthlyCost, b.monthlyCost);
    EXPECT_EQ(a.employees, 367 + static_cast<int>(a.monthlyCost / 5000));
    EXPECT_EQ(a.buildEmployees, 408 + static_cast<int>(a.monthlyCost / 5000));
    EXPECT_EQ(a.dealers, estimateBranch(branch1920()).dealers);
    EXPECT_NE(a.dealers, b.dealers);
}

// One line of a 2025 tooling with I = 1.01^126 x 125 + 4160 + 252 = 4849.96: the line search
// from speed 0 makes trunc(0.485 j + 1) at j steps of 0.0001, first 11 at j = 21. For 56 wanted,
// 11 is less than a fifth of it (55 < 56): the step is 0.01, to j = 121 and 59, past the amount,
// and the speed comes back down by 0.0001 to the first that makes 56 from above, j = 115
// (55.775 + 1). For 53 wanted, 55 is not below 53: the steps are 0.001 while twice the amount is
// below 53 (j = 31, 41, 51: 16, 20, 25), then 0.0001 from j = 61 up to the first that makes 53,
// j = 108 (52.38 + 1); from above it would have been j = 109.
TEST(FacilityRules, TheCoarseStepUpTakesAmountsOfElevenBelowAFifthOfTheWanted) {
    ProductionInputs in = line1950();
    in.toolingYear = 2025;
    in.speedValue = 416;
    in.efficiencyValue = 10;
    const struct {
        std::int64_t wanted;
        float speed;
    } rows[] = {{56, 0.0115f}, {53, 0.0108f}};
    for (const auto& r : rows) {
        const ProductionFit fit = fitProductionAmount(in, 1, 1, 0.4f, r.wanted);
        EXPECT_EQ(fit.share, 1) << r.wanted;
        EXPECT_NEAR(fit.speed, r.speed, 0.00002) << r.wanted << ": within a fifth of a fine step";
        EXPECT_EQ(productionCapacity(in, fit.speed, 1), r.wanted) << r.wanted;
    }
}

// A typed amount: digits with at most one point; the whole part of at most 15 digits is read,
// the fraction dropped. The characters either side of the digits ('/' and ':') are refused.
TEST(FacilityRules, ATypedAmountIsItsWholeDigits) {
    const struct {
        const char* text;
        bool read;
        std::int64_t value;
    } rows[] = {
        {"1500", true, 1500},
        {"0", true, 0},
        {"9", true, 9},
        {"12.75", true, 12},
        {".5", true, 0},
        {"5.", true, 5},
        {"999999999999999", true, 999999999999999},
        {"999999999999999.25", true, 999999999999999},
        {"1000000000000000", false, -1},
        {"", false, -1},
        {".", false, -1},
        {"1.2.3", false, -1},
        {"12a", false, -1},
        {"-5", false, -1},
        {"/", false, -1},
        {":", false, -1},
    };
    for (const auto& r : rows) {
        std::int64_t v = -1;
        EXPECT_EQ(parseAmount(r.text, v), r.read) << '"' << r.text << '"';
        EXPECT_EQ(v, r.value) << '"' << r.text << '"';
    }
}

// The search on the present lines goes on at a speed of exactly 0.75 and stops only above it:
// from 0.7499 one fine step up lands on 0.75 itself (the float nearest 0.7499 + 0.0001), where
// the present twenty lines of forty make the amount, so the lines stay as they are.
TEST(FacilityRules, TheSpeedSearchStillRunsAtThreeQuarters) {
    const ProductionInputs in = line1950();
    const std::int64_t wanted = productionCapacity(in, 0.75f, 20);
    ASSERT_LT(productionCapacity(in, 0.7499f, 20), wanted);
    const ProductionFit fit = fitProductionAmount(in, 40, 0.5f, 0.7499f, wanted);
    EXPECT_TRUE(fit.moved);
    EXPECT_EQ(fit.share, 0.5f);
    EXPECT_EQ(fit.speed, 0.75f);
}
