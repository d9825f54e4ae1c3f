// Each rival goal's effect on a small world, and how often the establishment runs them.
#include <gtest/gtest.h>

#include <map>

#include "base/FastPow.h"
#include "core/RandomGenerator.h"
#include "data/rivals/tests/RivalWorld.h"
#include "turn/rivals/AIGoalBuildBranch.h"
#include "turn/rivals/AIGoalBuildFactories.h"
#include "turn/rivals/AIGoals.h"
#include "turn/rivals/RivalsTurn.h"

namespace {

class Goals : public RivalWorld {
protected:
    void SetUp() override {
        RivalWorld::SetUp();
        gd->computeYearFactors();
        company(0, "Player", 1);
        company(1, "Rival", 1);
        setCompany(1, "FUNDS_ONHAND = 100000000, INCOME_TURN = 10000000");
        addCity(1, "Land", 1000000, 4000, 0, 0);
    }
};

TEST(Establishment, RunCountsGrowWithAgeWithinTheirCaps) {
    struct Case {
        int age, factories, branches, designs;
        bool shares;
    } cases[] = {{0, 2, 1, 1, false},  {4, 2, 1, 1, false},  {5, 3, 1, 1, false},  {6, 3, 1, 1, true},
                 {9, 3, 1, 1, true},   {10, 4, 2, 1, true},  {11, 4, 2, 1, true},  {12, 4, 2, 2, true},
                 {19, 5, 2, 2, true},  {20, 6, 3, 2, true},  {23, 6, 3, 2, true},  {24, 6, 3, 3, true},
                 {30, 8, 4, 3, true}};
    for (const Case& c : cases) {
        const auto runs = rivals::establishmentRuns(c.age);
        EXPECT_EQ(runs.buildFactories, c.factories) << c.age;
        EXPECT_EQ(runs.buildBranch, c.branches) << c.age;
        EXPECT_EQ(runs.designCar, c.designs) << c.age;
        EXPECT_EQ(runs.shareIssue, c.shares) << c.age;
    }
}

TEST_F(Goals, BranchSizingByHand) {
    AIGoalBuildBranch goal(*gd, 1);
    const int y = 1950 - 1899;
    // From 1951 on the ratios are capped at 5: here 1950, capped at 10.
    const auto s = goal.size(2.0f, 3.0f, 1000000, 4000, 0, 50, 10000000, 100000000, 1.0f);
    const float m = (3.0f / 5) * 0.15f + 0.1f + (2.0f / 5) * 0.15f;
    EXPECT_FLOAT_EQ(s.levels[0], m);
    EXPECT_FLOAT_EQ(s.levels[3], m);
    const double inf = 1;  // 0 infrastructure counts as 1
    const long long cost = static_cast<long long>((gd->yearFactor(1.05f) * 1000 * (50 / inf) + y * 50.0 * 4000) / 12);
    EXPECT_EQ(s.cost, cost);
    const double t = (m * 30000.0 + 50 * inf) / 40000.0, u = (m * 100.0 + m * 200.0 + 50) / 400.0;
    EXPECT_FLOAT_EQ(s.dealerAssociation, static_cast<float>(t));
    const long long monthly = static_cast<long long>(
        gd->yearFactor(1.03f) * 2500 * static_cast<float>(u) + gd->yearFactor(1.04f) * 3000 * static_cast<float>(t) +
        gd->yearFactor(1.035f) * 10000 * m + gd->yearFactor(1.025f) * 5000 * ((100 - inf) / 100));
    EXPECT_EQ(s.monthly, monthly);
    EXPECT_EQ(s.passes, 1);

    // The levels by year: before 1951 the ratios count up to 10 each at 0.15 / 5, from 1951 up to 5 at 0.45 / 5.
    struct Level {
        int year;
        float populationRatio, capitaRatio, level;
    } levels[] = {{1950, 12.0f, 15.0f, 0.7f},   // (10 / 5) x 0.15 + 0.1 + (10 / 5) x 0.15
                  {1951, 2.0f, 3.0f, 0.55f},    // (3 / 5) x 0.45 + 0.1 + (2 / 5) x 0.45
                  {1951, 7.0f, 9.0f, 1.0f}};    // (5 / 5) x 0.45 + 0.1 + (5 / 5) x 0.45
    for (const Level& l : levels) {
        gd->currentYear = l.year;
        const auto sized = goal.size(l.populationRatio, l.capitaRatio, 1000000, 4000, 0, 50, 10000000, 100000000, 1.0f);
        EXPECT_EQ(sized.passes, 1) << l.year;
        EXPECT_FLOAT_EQ(sized.levels[0], l.level) << l.year << " " << l.populationRatio;
        EXPECT_FLOAT_EQ(sized.levels[3], l.level) << l.year << " " << l.populationRatio;
    }
    gd->currentYear = 1950;

    // The infrastructure is the city's real figure: 2.5 sizes as 2.5 and 0.5 as 0.5 (only 0 or less counts as 1).
    for (double cityInf : {2.5, 0.5}) {
        const auto sized = goal.size(2.0f, 3.0f, 1000000, 4000, cityInf, 50, 10000000, 100000000, 1.0f);
        const long long dear = static_cast<long long>((gd->yearFactor(1.05f) * 1000 * (50 / cityInf) + y * 50.0 * 4000) / 12);
        EXPECT_EQ(sized.cost, dear) << cityInf;
        EXPECT_FLOAT_EQ(sized.dealerAssociation, static_cast<float>((m * 30000.0 + 50 * cityInf) / 40000.0)) << cityInf;
    }

    // With dynamic branch costs both figures follow the city's population. In 1950 (51 years) the
    // factors are 11.995361 (cost), 4.5025635, 7.3659668, 5.7634277, 3.5146484 (month), so at levels
    // 0.25 (t 0.18875, u 0.3125) the fixed cost is trunc((11.995361 x 50,000 + 51 x 50 x 4000) / 12)
    // = 899,980 and the month trunc(3517.63 + 4170.98 + 14408.57 + 17397.51) = 39,494. Scaled by the
    // factors 1.8350067 and 1.6592865: a city of 1,559,000 gives trunc(1.7495882 x 899,980) = 1,574,594
    // and trunc(1.0879121 x 39,494) = 42,966 (42,966.0002), an empty one 0.9 of each.
    struct Dynamic {
        bool on;
        std::int64_t population, cost, monthly;
    } dynamic[] = {{false, 1559000, 899980, 39494}, {true, 1559000, 1574594, 42966}, {true, 0, 809982, 35544}};
    for (const Dynamic& d : dynamic) {
        gd->dynamicBranchCosts = d.on;
        const auto sized = goal.size(2.0f, 3.0f, d.population, 4000, 0, 50, 10000000, 100000000, 1.0f);
        EXPECT_EQ(sized.passes, 1) << d.on << " " << d.population;
        EXPECT_EQ(sized.cost, d.cost) << d.on << " " << d.population;
        EXPECT_EQ(sized.monthly, d.monthly) << d.on << " " << d.population;
    }
    gd->dynamicBranchCosts = false;

    // Too dear for the month's profit and the cash: ten reductions, then no branch.
    const auto poor = goal.size(2.0f, 3.0f, 1000000, 4000, 50, 50, 0, 0, 1.0f);
    EXPECT_EQ(poor.passes, 10);
    EXPECT_FALSE(poor.affordable);
    // While establishing: levels 0.15, lowered once.
    gd->establishingRivals = true;
    const auto young = goal.size(2.0f, 3.0f, 1000000, 4000, 50, 50, 0, 0, 1.0f);
    EXPECT_FLOAT_EQ(young.levels[0], 0.15f * 0.9f);
    EXPECT_TRUE(young.affordable);
}

TEST_F(Goals, BranchGoalOpensABranchAndBooksItsCost) {
    // At the easiest difficulty the whole cost is booked (a save without the setting plays the middle one).
    exec("INSERT INTO GameInfo (GameInfo_Varible, GameInfo_Data) VALUES ('Difficulty_Setting', '0')");
    addCity(2, "Land", 2000000, 4000, 1, 1);
    exec("UPDATE CitiesInfo SET City_BuyerRate = 1");
    gd->random().seed(2);
    AIGoalBuildBranch goal(*gd, 1);
    goal.enter();
    const long long branches = std::stoll(value("SELECT COUNT(*) FROM BranchInfo WHERE Company_ID = 1"));
    ASSERT_GE(branches, 1);
    EXPECT_EQ(std::to_string(goal.spentTotal()), value("SELECT SUM(Construction_Cost) FROM BranchInfo"));
    EXPECT_EQ(std::to_string(goal.spentTotal()), value("SELECT COST_CONSTRUCTION FROM CompanyList WHERE ID = 1"));

    // While the rivals are established nothing is booked, but the spending still counts.
    exec("DELETE FROM BranchInfo");
    setCompany(1, "COST_CONSTRUCTION = 0");
    gd->establishingRivals = true;
    goal.enter();
    EXPECT_GT(goal.spentTotal(), 0);
    EXPECT_EQ(value("SELECT COST_CONSTRUCTION FROM CompanyList WHERE ID = 1"), "0");
    EXPECT_NEAR(number("SELECT MAX(Focus) FROM BranchInfo"), 0.15, 1e-6);
}

// A run goes on while the coin says so and a city is left: with every draw a 1 it opens a
// branch in each of thirty cities, then finds none and stops.
TEST_F(Goals, ABranchRunEndsByTheCoinOrWhenNoCityIsLeft) {
    for (int id = 2; id <= 30; ++id) addCity(id, "Land", 1000000, 4000, id % 5, id / 5);
    // A generator whose 624 next words all temper to an odd number: nextIntUpTo(1) gives 1 each time.
    std::string state = "0:";
    for (int i = 0; i < 624; ++i) state += "00000001";
    ASSERT_TRUE(gd->random().setStateText(state));
    ASSERT_EQ(gd->random().nextIntUpTo(1), 1u);
    AIGoalBuildBranch goal(*gd, 1);
    goal.enter();
    EXPECT_EQ(value("SELECT COUNT(DISTINCT City_ID) FROM BranchInfo WHERE Company_ID = 1"), "30");
}

// A branch's dealers: trunc(P / (g x 1,000,000 x o) x (INF / 3.5 + 22) + 10) with o = 1 and the coarse
// g = fasterPow(1.004, 51) = 8.5529: an infrastructure of 35 gives 32, so 13 dealers for a city of a
// million and 17 for two million. Its staff: trunc(3Y x L2 + Y / 1.2 + 5 + 2Y x L3) + monthly div 5000.
TEST_F(Goals, ABranchsDealersAndStaffFollowItsCity) {
    addCity(2, "Land", 2000000, 4000, 1, 1);
    exec("UPDATE CitiesInfo SET City_INF = 35, City_BuyerRate = 1");
    gd->random().seed(2);
    AIGoalBuildBranch goal(*gd, 1);
    goal.enter();
    ASSERT_NE(value("SELECT COUNT(*) FROM BranchInfo WHERE Company_ID = 1"), "0");
    for (const std::string& id : column("SELECT Branch_ID FROM BranchInfo WHERE Company_ID = 1")) {
        const std::string b = "FROM BranchInfo WHERE Branch_ID = " + id;
        const long long population = std::stoll(value(
            "SELECT City_POPULATION FROM CitiesInfo WHERE City_ID = (SELECT City_ID " + b + ")"));
        EXPECT_EQ(value("SELECT MAX_Dealers " + b), population == 1000000 ? "13" : "17") << population;
        EXPECT_EQ(value("SELECT Employee_Wage " + b), "26");  // the city's wage 20 x 1.25 + 1
        const double l2 = number("SELECT Dealer_Resources " + b), l3 = number("SELECT Sales_Resources " + b);
        const long long monthly = std::stoll(value("SELECT Monthly_Cost " + b));
        EXPECT_EQ(value("SELECT Employees " + b),
                  std::to_string(static_cast<int>(153 * l2 + 51 / 1.2 + 5 + 102 * l3) + monthly / 5000))
            << population;
    }
}

// Every figure of a branch in a one-city world, where both ratios are 1 and the profit covers the first
// pass. 1950 (Y 51): levels (1 / 5) x 0.15 + 0.1 + (1 / 5) x 0.15 = 0.16; an infrastructure of 0 counts as 1,
// so t = (0.16 x 30,000 + 50) / 40,000 = 0.12125, u = (16 + 32 + 50) / 400 = 0.245, the cost
// trunc((11.995361 x 50,000 + 51 x 50 x 4,000) / 12) = 899,980 and the month trunc(2757.82 + 2679.37 +
// 9221.48 + 17397.51) = 32,056; a hundred million people with g = 8.5528564 give trunc(11.69200 x 22.285714
// + 10) = 270 dealers; staff trunc(24.48 + 42.5 + 5 + 16.32) + 32,056 div 5,000 = 88 + 6. 1990 (Y 91):
// levels (1 / 5) x 0.45 + 0.1 + (1 / 5) x 0.45 = 0.28, infrastructure 60: t = (8,400 + 3,000) / 40,000 =
// 0.285, u = (28 + 56 + 50) / 400 = 0.335, the cost trunc((84.199219 x 1,000 x 50 / 60 + 91 x 50 x 4,000) /
// 12) = 1,522,513, the month trunc(14.655518 x 837.5 + 35.270996 x 855 + 22.766113 x 2,800 + 9.4196777 x
// 2,000) = 125,015, dealers trunc(1 / 48.678223 x 39.142857 + 10) = 10, staff trunc(76.44 + 75.8333 + 5 +
// 50.96) + 125,015 div 5,000 = 208 + 25. The wage is trunc(20 x 1.25 + 1); a save without a difficulty
// plays the middle one, which books 95 % of the cost.
TEST_F(Goals, EveryFigureOfABranchInAOneCityWorld) {
    struct Case {
        int year;
        double infrastructure;
        long long population;
        double level, association, efficiency;
        const char* figures;  // cost, month, dealers, the three staff counts, wage
        const char* booked;
    } cases[] = {{1950, 0, 100000000, 0.16, 0.12125, 0.245, "899980 32056 270 94 94 94 26", "854981"},
                 {1990, 60, 1000000, 0.28, 0.285, 0.335, "1522513 125015 10 233 233 233 26", "1446387"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        exec("DELETE FROM BranchInfo");
        exec("UPDATE CitiesInfo SET City_INF = " + std::to_string(c.infrastructure) +
             ", City_POPULATION = " + std::to_string(c.population));
        setCompany(1, "COST_CONSTRUCTION = 0");
        gd->currentYear = c.year;
        gd->computeYearFactors();
        AIGoalBuildBranch goal(*gd, 1);
        goal.enter();
        ASSERT_EQ(value("SELECT COUNT(*) FROM BranchInfo WHERE Company_ID = 1"), "1");
        for (const char* level : {"Focus", "Dealer_Resources", "Sales_Resources", "Personnal"})
            EXPECT_NEAR(number(std::string("SELECT ") + level + " FROM BranchInfo"), c.level, 1e-6) << level;
        EXPECT_NEAR(number("SELECT Dealer_Association FROM BranchInfo"), c.association, 1e-6);
        EXPECT_NEAR(number("SELECT Sales_Efficiency FROM BranchInfo"), c.efficiency, 1e-6);
        EXPECT_EQ(value("SELECT Construction_Cost || ' ' || Monthly_Cost || ' ' || MAX_Dealers || ' ' || Employees || ' ' "
                        "|| Current_Max_Employees || ' ' || Max_Employees || ' ' || Employee_Wage FROM BranchInfo"),
                  c.figures);
        EXPECT_EQ(value("SELECT COST_CONSTRUCTION FROM CompanyList WHERE ID = 1"), c.booked);
        EXPECT_EQ(std::to_string(goal.spentTotal()), value("SELECT Construction_Cost FROM BranchInfo"));
    }
}

TEST_F(Goals, FactoryGoalBuildsOneForACompanyWithoutFactories) {
    exec("UPDATE CitiesInfo SET City_MNF = 60, City_RESOURCES = 10");
    gd->maxCityResources = 10;
    setCompany(1, "FUNDS_ONHAND = 0");  // even too dear: the first factory is built after ten passes
    AIGoalBuildFactories goal(*gd, 1);
    goal.enter();
    ASSERT_EQ(value("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID = 1"), "1");
    EXPECT_EQ(value("SELECT FactoryName FROM FactoryInfo"), "City1 Factory");
    EXPECT_EQ(std::to_string(goal.spentTotal()), value("SELECT Built_Cost FROM FactoryInfo"));
    ASSERT_FALSE(gd->newsItems.empty());
    EXPECT_EQ(gd->newsItems.back().image.rfind("Factory", 0), 0u);
    // A second factory needs money: with none, nothing more is built.
    setCompany(1, "FUNDS_ONHAND = 0");
    addCity(2, "Land", 1000000, 4000, 1, 1);
    exec("UPDATE CitiesInfo SET City_MNF = 60");
    goal.enter();
    EXPECT_EQ(value("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID = 1"), "1");
    EXPECT_EQ(goal.spentTotal(), 0);
}

// A rich company without factories builds on the first pass, at levels e = 0.95 h + 0.005 from the
// progress h = (year - 1899) x 0.0065 + 0.22 (1 in the last turns). In a city of manufacturing 60,
// infrastructure 50 and the largest resources: d = (60 + 250 + 1900 e) / 25, at most 100, and
// overall = (3 d + 200 e) / 5 + 1. Its capacity: trunc(trunc((17 e + 3) x F1.015 + 3 x F1.005 x skill / 100) x e
// + 1) with the rival's skill 0. Its cost: base x (1 + 0.5 e), base = trunc((175,000 F1.04 + 40,000 F1.03 +
// 50,000 x 0.985^capacity + 1,000 F1.018 x (60 / 51)^((year - 1899) div 24, 5 frozen) + 4,000 / (50 / 30) x 10 x
// 400) x capacity x 1.25) (no lobbying in effect: nothing off); a month trunc(fastPow(e + 1, 1.01) x cost x 0.01).
// The news names the company, the capacity and the city, dated the current month (January for a month
// below 1); its picture is "Factory" and the goal's one draw up to 8, plus 1.
TEST_F(Goals, TheFirstFactorysLevelsFollowTheYearsProgress) {
    gd->maxCityResources = 10;
    setCompany(1, "FUNDS_ONHAND = 10000000000000");
    services->words[19984] = "{0} opens a factory";
    services->words[19983] = "{0}: {1} cars a month in {2}";
    auto seedDrawing = [](std::uint32_t wanted) {
        for (std::uint32_t seed = 1;; ++seed) {
            RandomGenerator probe;
            probe.seed(seed);
            if (probe.nextIntUpTo(8) == wanted) return seed;
        }
    };
    const struct {
        int year;
        bool frozen;
        int manufacturing;
        double e, d, overall;
        int capacity;
        long long cost;
        int month;           // the current month
        const char* finish;  // the build month and year: the next month, January after December
        int newsMonth;
        std::uint32_t draw;  // the picture's draw
    } rows[] = {
        // h = 0.5515; F1.015 = 2.13327: 25, then 14.22. F1.04 = 7.36597, F1.03 = 4.50256, F1.018 = 2.47910,
        // 0.985^14 = 0.80892, (60 / 51)^2 = 1.38387: base 194,477,908.
        {1950, false, 60, 0.528925, 52.5983, 53.71598, 14, 245910021, 6, "7 1950", 6, 8},
        // h = 0.7465; F1.015 = 3.33142: 50, then 36.71. F1.04 = 23.8450, F1.03 = 10.9116, F1.018 = 4.22888,
        // 0.985^36 = 0.57968, (60 / 51)^3 = 1.62790: base 641,034,125.
        {1980, false, 60, 0.714175, 66.6773, 69.57338, 36, 869939398, 12, "1 1981", 12, 0},
        // h = 1; F1.015 = 6.03583: 116, then 111.78. F1.04 = 114.176, F1.03 = 35.5132, F1.018 = 8.61951,
        // 0.985^111 = 0.18616, (60 / 51)^5 = 2.25272: base 4,305,414,486.
        // A month below 1 counts as January.
        {1950, true, 60, 0.955, 84.98, 90.188, 111, 6361249903, 0, "2 1950", 1, 4},
        {1950, false, 1500, 0.528925, 100, 82.157, 14, 245910021, 11, "12 1950", 11, 7},  // d = 110.2 capped
        // A year where (year - 1899) div 24 = 4 but (year - 1900) div 24 = 3: h = 0.844; F1.015 = 4.16309:
        // 69, then 56.67. F1.04 = 42.9014, F1.03 = 16.9849, F1.018 = 5.52350, 0.985^56 = 0.42819,
        // (60 / 51)^4 = 1.91500: base 1,247,338,469.
        {1995, false, 60, 0.8068, 73.7168, 77.50208, 56, 1750514807, 3, "4 1995", 3, 1},
    };
    const int turn = gd->currentTurn;
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.year) + (row.frozen ? " frozen" : "") + " mnf " +
                     std::to_string(row.manufacturing));
        exec("DELETE FROM FactoryInfo");
        exec("UPDATE CitiesInfo SET City_MNF = " + std::to_string(row.manufacturing) + ", City_RESOURCES = 10");
        gd->currentYear = row.year;
        gd->currentTurn = row.month;
        gd->fewMoreTurns = row.frozen;
        gd->computeYearFactors();
        gd->random().seed(seedDrawing(row.draw));
        gd->newsItems.clear();
        AIGoalBuildFactories goal(*gd, 1);
        goal.enter();
        ASSERT_EQ(value("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID = 1"), "1");
        ASSERT_EQ(gd->newsItems.size(), 1u);
        const NewsItem& news = gd->newsItems.back();
        EXPECT_EQ(std::to_string(news.type) + " " + std::to_string(news.turn) + " " + std::to_string(news.year),
                  "1 " + std::to_string(row.newsMonth) + " " + std::to_string(row.year));
        EXPECT_EQ(news.headline, "Rival opens a factory");
        EXPECT_EQ(news.body, "Rival: " + std::to_string(row.capacity) + " cars a month in City1");
        EXPECT_EQ(news.image, "Factory" + std::to_string(row.draw + 1) + ".jpg");
        EXPECT_NEAR(number("SELECT SliderQuality FROM FactoryInfo"), row.e, 1e-6);
        EXPECT_NEAR(number("SELECT QualityVAL FROM FactoryInfo"), row.d, 1e-4);
        EXPECT_NEAR(number("SELECT OverallVAL FROM FactoryInfo"), row.overall, 1e-4);
        EXPECT_EQ(value("SELECT MaxCarsInProduction FROM FactoryInfo"), std::to_string(row.capacity));
        EXPECT_EQ(value("SELECT Built_Cost FROM FactoryInfo"), std::to_string(row.cost));
        EXPECT_EQ(value("SELECT BuildTurn || ' ' || BuildYear FROM FactoryInfo"), row.finish);
        // Its value is trunc(cost / 1.1), its sale price trunc(cost / 1.25).
        EXPECT_EQ(value("SELECT Value || ' ' || SellPrice FROM FactoryInfo"),
                  std::to_string(static_cast<long long>(row.cost / 1.1)) + " " +
                      std::to_string(static_cast<long long>(row.cost / 1.25)));
        // The power times the cost is taken in single precision.
        const float built = static_cast<float>(number("SELECT Built_Cost FROM FactoryInfo"));
        EXPECT_EQ(value("SELECT Monthly_Cost FROM FactoryInfo"),
                  std::to_string(static_cast<long long>(fastPow(static_cast<float>(row.e + 1), 1.01f) * built * 0.01)));
    }
    gd->currentTurn = turn;
    // Lobbying in effect takes up to a tenth off. In 1950 the lobbying unit of a rival without facilities
    // in a one-city world is 25,000 x fastPow2(0.06339824 x 51) x 100 = 25,000 x 9.4039307 x 100 =
    // 23,509,826: half of it in effect takes trunc(0.5 x 0.1 x 245,910,021) = 12,295,501 off, more than
    // the unit a plain tenth, trunc(24,591,002.1).
    const struct {
        long long effect, cost;
    } lobbying[] = {{11754913, 233614520}, {47019652, 221319019}};
    gd->currentYear = 1950;
    gd->fewMoreTurns = false;
    gd->computeYearFactors();
    exec("UPDATE CitiesInfo SET City_MNF = 60, City_RESOURCES = 10");
    for (const auto& l : lobbying) {
        exec("DELETE FROM FactoryInfo");
        setCompany(1, "EFFECT_COST_LOBBYING = " + std::to_string(l.effect));
        AIGoalBuildFactories(*gd, 1).enter();
        EXPECT_EQ(value("SELECT Built_Cost FROM FactoryInfo WHERE Company_ID = 1"), std::to_string(l.cost)) << l.effect;
    }
    setCompany(1, "EFFECT_COST_LOBBYING = 0");

    // A manufacturing skill of 100 adds 3 x F1.005 = 3.86893 to the capacity's first term: trunc(25.5806
    // + 3.86893) = 29, trunc(29 x e + 1) = 16; 0.985^16 = 0.78514 gives base 222,236,756 and the cost
    // 281,010,044 (to the factors' precision).
    exec("DELETE FROM FactoryInfo");
    exec("UPDATE CitiesInfo SET City_MNF = 60, City_RESOURCES = 10");
    setCompany(1, "SKILL_MANUFACTORING = 100");
    gd->currentYear = 1950;
    gd->fewMoreTurns = false;
    gd->computeYearFactors();
    AIGoalBuildFactories(*gd, 1).enter();
    ASSERT_EQ(value("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID = 1"), "1");
    EXPECT_EQ(value("SELECT MaxCarsInProduction FROM FactoryInfo"), "16");
    EXPECT_NEAR(number("SELECT Built_Cost FROM FactoryInfo"), 281010044, 281010044 * 1e-5);
}

// While the rivals are established their funds count five times: in 1950 the first pass's factory
// (e = 0.528925) costs 245,910,021, within 5 x 196,728,017 div 4 = 245,910,021 but not within
// 5 x 196,728,016 div 4 = 245,910,020; then the second pass builds at 0.5515 / 1.5 x 0.95 + 0.005 =
// 0.354283. Progress 0.5515 is above 0.5, so no draw raises it.
TEST_F(Goals, WhileEstablishingTheFundsCountFiveTimesForTheFirstFactory) {
    gd->maxCityResources = 10;
    exec("UPDATE CitiesInfo SET City_MNF = 60, City_RESOURCES = 10");
    gd->currentYear = 1950;
    gd->computeYearFactors();
    gd->establishingRivals = true;
    const struct {
        long long funds;
        double e;
        const char* cost;  // "" where the pass's cost is not worked out here
    } rows[] = {{196728017, 0.528925, "245910021"}, {196728016, 0.5515 / 1.5 * 0.95 + 0.005, ""}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.funds);
        exec("DELETE FROM FactoryInfo");
        setCompany(1, "FUNDS_ONHAND = " + std::to_string(row.funds));
        AIGoalBuildFactories(*gd, 1).enter();
        ASSERT_EQ(value("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID = 1"), "1");
        EXPECT_NEAR(number("SELECT SliderQuality FROM FactoryInfo"), row.e, 1e-6);
        if (*row.cost) EXPECT_EQ(value("SELECT Built_Cost FROM FactoryInfo"), row.cost);
    }
}

// The map's factory size adjust divides the level target only above 1.5: in 1950 h = 0.5515, so
// at 1.5 e = 0.5515 x 0.95 + 0.005 = 0.528925 and at 1.6 e = 0.5515 / 1.6 x 0.95 + 0.005 = 0.332453.
TEST_F(Goals, OnlyAFactorySizeAdjustAboveOneAndAHalfLowersTheFirstFactorysLevel) {
    gd->maxCityResources = 10;
    setCompany(1, "FUNDS_ONHAND = 10000000000000");
    exec("UPDATE CitiesInfo SET City_MNF = 60, City_RESOURCES = 10");
    gd->currentYear = 1950;
    gd->computeYearFactors();
    for (const auto& [adjust, e] : {std::pair<double, double>{1.5, 0.528925}, {1.6, 0.5515 / 1.6 * 0.95 + 0.005}}) {
        SCOPED_TRACE(adjust);
        exec("DELETE FROM FactoryInfo");
        MapInfo map;
        if (services->selectedMap()) map = *services->selectedMap();
        map.MapName = "Factories" + std::to_string(adjust);
        map.FactorySizeAdjust = static_cast<float>(adjust);
        services->selectMap(&services->addMap(map));
        AIGoalBuildFactories(*gd, 1).enter();
        ASSERT_EQ(value("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID = 1"), "1");
        EXPECT_NEAR(number("SELECT SliderQuality FROM FactoryInfo"), e, 1e-6);
    }
}

// A company that already has a factory builds another only when the new one's monthly cost fits
// its budget, trunc((last year's income - costs - this year's costs + income) / (month + 12) +
// funds / 25). A pass that finds it too dear raises the budget by 1.05 to the pass number before
// it decides, and divides the level target by 1.5 times the pass number for the next pass: in
// 1950 (h = 0.5515) the first pass builds at e = 0.528925, the second at 0.5515 / 1.5 x 0.95 +
// 0.005 = 0.354283 and the third at 0.5515 / 4.5 x 0.95 + 0.005 = 0.121428. The budgets are set a
// thousandth either side of the first two factories' monthly costs over the raises: 1.05 for the
// first pass, 1.05 x 1.05^2 for the second.
TEST_F(Goals, ACompanyWithAFactoryLowersTheNewOnesLevelUntilItsMonthlyCostFitsTheBudget) {
    gd->maxCityResources = 10;
    exec("UPDATE CitiesInfo SET City_MNF = 60, City_RESOURCES = 10");
    gd->currentYear = 1950;
    gd->currentTurn = 1;
    gd->computeYearFactors();
    const long long funds = 4000000000LL;  // a quarter covers each pass's building cost
    auto buildWithBudget = [&](double budget) {
        exec("DELETE FROM FactoryInfo");
        addFactory(50, 1, 99, 0, 10);  // elsewhere: the company has a factory
        // budget = funds / 25 - costs / 13 in January.
        setCompany(1, "INCOME_YTD = 0, INCOME_LASTYEAR = 0, COST_TOTAL_YTD = 0, FUNDS_ONHAND = " + std::to_string(funds) +
                          ", COST_TOTAL_LASTYEAR = " + std::to_string((funds / 25 - static_cast<long long>(budget)) * 13));
        AIGoalBuildFactories(*gd, 1).enter();
        EXPECT_EQ(value("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID = 1 AND Factory_ID != 50"), "1");
        return std::pair<double, double>(number("SELECT SliderQuality FROM FactoryInfo WHERE Factory_ID != 50"),
                                         number("SELECT Monthly_Cost FROM FactoryInfo WHERE Factory_ID != 50"));
    };
    const auto [e1, monthly1] = buildWithBudget(1e8);
    EXPECT_NEAR(e1, 0.528925, 1e-6);
    EXPECT_NEAR(buildWithBudget(monthly1 / 1.05 * 1.001).first, 0.528925, 1e-6);
    const auto [e2, monthly2] = buildWithBudget(monthly1 / 1.05 * 0.999);
    EXPECT_NEAR(e2, 0.354283, 1e-6);
    EXPECT_NEAR(buildWithBudget(monthly2 / (1.05 * 1.05 * 1.05) * 1.001).first, 0.354283, 1e-6);
    EXPECT_NEAR(buildWithBudget(monthly2 / (1.05 * 1.05 * 1.05) * 0.999).first, 0.121428, 1e-6);
}

TEST_F(Goals, SimpleGoals) {
    AIGoalIncreasePrice increase(*gd, 1);
    increase.enter();
    EXPECT_TRUE(increase.pause());
    increase.resume();
    EXPECT_TRUE(logged("Pausing AIGoalIncreasePrice..."));
    EXPECT_TRUE(logged("Resuming AIGoalIncreasePrice..."));

    // Marketing budgets: C x f x (P div d) + 10, one tenth saved; capita 4,000, 1,000,003 people.
    struct Case {
        int kind;
        long long budget;
    } cases[] = {{0, 10010},     // 0.04 x 250,000 + 10
                 {1, 40010},     // 0.4 x 100,000
                 {2, 21009},     // 0.084 x 250,000, with 0.000021 held a hair below: 20,999.99... + 10
                 {3, 168010},    // 0.84 x 200,000
                 {4, 80010},     // 0.48 x 166,667 = 80,000.16
                 {5, 666678},    // 2 x 333,334
                 {6, 2000010},   // 8 x 250,000
                 {7, 10010},     // 0.08 x 125,000
                 {8, 666678}};   // as radio
    for (const Case& c : cases) EXPECT_EQ(AIGoalAdjustMarketing::cityBudget(c.kind, 1000003, 4000), c.budget) << c.kind;
    AIGoalAdjustMarketing marketing(*gd, 1);
    marketing.enter();  // no branch: nothing
    EXPECT_EQ(value("SELECT COUNT(*) FROM Marketing"), "0");
    addBranch(1, 1, 1);
    gd->currentYear = 1920;
    for (std::uint32_t seed = 1; value("SELECT COUNT(*) FROM Marketing") == "0" && seed < 50; ++seed) {
        gd->random().seed(seed);
        marketing.enter();
    }
    EXPECT_LE(marketing.kind, 4);  // before 1921: up to Events
    EXPECT_EQ(value("SELECT COUNT(*) FROM Marketing WHERE Employees = 3 AND Moral = 100"), "1");
    // The city's budget of the drawn kind, one tenth of it saved (1,000,000 people, capita 4,000).
    EXPECT_EQ(value("SELECT NewspaperBudget + BillboardsBudget + MagsBudget + SportsBudget + EventsBudget + "
                    "RadioBudget + TVBudget + InternetBudget + MiscBudget FROM Marketing"),
              std::to_string(AIGoalAdjustMarketing::cityBudget(marketing.kind, 1000000, 4000) / 10));
}

}  // namespace

namespace {

TEST_F(Goals, EstablishmentBuildsForEachRivalAndRefundsTheSpending) {
    exec("UPDATE CitiesInfo SET City_MNF = 60, City_RESOURCES = 10");
    addCity(2, "Land", 2000000, 4000, 1, 1);
    addCity(3, "Land", 2000000, 4000, 2, 2);
    exec("UPDATE CitiesInfo SET City_MNF = 60");
    gd->maxCityResources = 10;
    setCompany(1, "FUNDS_ONHAND = 1000000000, FOUNDED = 1950");
    rivals::installEstablishment(*gd);
    gd->establishAINodes();  // the rival is 0 years old: two factory runs, one branch run
    EXPECT_EQ(value("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID = 1"), "2");
    EXPECT_GE(std::stoll(value("SELECT COUNT(*) FROM BranchInfo WHERE Company_ID = 1")), 1);
    // Nothing booked while establishing; every run's spending is refunded into the cash.
    EXPECT_EQ(value("SELECT COST_CONSTRUCTION FROM CompanyList WHERE ID = 1"), "0");
    const long long spent = std::stoll(value("SELECT (SELECT SUM(Built_Cost) FROM FactoryInfo) + "
                                             "(SELECT SUM(Construction_Cost) FROM BranchInfo)"));
    EXPECT_EQ(std::stoll(value("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = 1")), 1000000000 + spent);
    EXPECT_FALSE(gd->establishingRivals);
}

}  // namespace

namespace {

// A rival's new branch is booked at its whole cost at the easiest difficulty, at 95% at the middle one and
// 85% at the hardest; a new factory at its whole cost, 90% and 80%. Each branch's share is cut to a whole number.
TEST_F(Goals, NewBranchesAndFactoriesAreBookedAtTheDifficultysShare) {
    exec("UPDATE CitiesInfo SET City_MNF = 60, City_RESOURCES = 10");
    addCity(2, "Land", 2000000, 4000, 1, 1);
    exec("UPDATE CitiesInfo SET City_MNF = 60, City_BuyerRate = 1");
    gd->maxCityResources = 10;
    exec("INSERT INTO GameInfo (GameInfo_Varible, GameInfo_Data) VALUES ('Difficulty_Setting', '0')");
    struct Case {
        int difficulty;
        const char *branchShare, *factoryShare;
    } cases[] = {{0, "1", "1"}, {1, "0.95", "0.9"}, {2, "0.85", "0.8"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        exec("DELETE FROM BranchInfo");
        exec("DELETE FROM FactoryInfo");
        exec("UPDATE GameInfo SET GameInfo_Data = '" + std::to_string(c.difficulty) +
             "' WHERE GameInfo_Varible = 'Difficulty_Setting'");
        setCompany(1, "COST_CONSTRUCTION = 0");
        gd->random().seed(2);
        AIGoalBuildBranch(*gd, 1).enter();
        ASSERT_NE(value("SELECT COUNT(*) FROM BranchInfo WHERE Company_ID = 1"), "0");
        EXPECT_EQ(value("SELECT COST_CONSTRUCTION FROM CompanyList WHERE ID = 1"),
                  value(std::string("SELECT CAST(TOTAL(CAST(Construction_Cost * ") + c.branchShare +
                        " AS INTEGER)) AS INTEGER) FROM BranchInfo"));
        setCompany(1, "COST_CONSTRUCTION = 0");
        AIGoalBuildFactories factory(*gd, 1);
        factory.enter();
        ASSERT_EQ(value("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID = 1"), "1");
        EXPECT_EQ(value("SELECT COST_CONSTRUCTION FROM CompanyList WHERE ID = 1"),
                  value(std::string("SELECT CAST(Built_Cost * ") + c.factoryShare + " AS INTEGER) FROM FactoryInfo"));
        EXPECT_NE(value("SELECT COST_CONSTRUCTION FROM CompanyList WHERE ID = 1"), "0");
    }
}

// The marketing kind is one draw up to 4 through 1920, 5 to 1950, 6 to 1990 and 7 after: radio from 1921,
// television from 1951, the internet from 1991. Without a branch the kind's is the goal's only draw.
TEST_F(Goals, MarketingKindsWidenWithTheYears) {
    struct Case {
        int year;
        std::uint32_t bound;
    } cases[] = {{1920, 4}, {1921, 5}, {1950, 5}, {1951, 6}, {1990, 6}, {1991, 7}};
    AIGoalAdjustMarketing marketing(*gd, 1);
    for (const Case& c : cases) {
        gd->currentYear = c.year;
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            gd->random().seed(seed);
            RandomGenerator replay;
            replay.seed(seed);
            marketing.enter();
            EXPECT_EQ(marketing.kind, static_cast<int>(replay.nextIntUpTo(c.bound))) << c.year << " seed " << seed;
        }
    }
    EXPECT_EQ(value("SELECT COUNT(*) FROM Marketing"), "0");
}

// A rival offers its designs when its draw up to 100 is at most 60, and offers its shares when it is at most 25.
TEST_F(Goals, DesignSalesAndShareIssuesWaitForTheirDraws) {
    exec("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Status, YearBuilt, Overall, Unit_Manu_Cost, Design_Cost, "
         "Unit_Sell_Price) VALUES (1, 1, 1, 1945, 0, 1000, 200000, 0)");
    auto seedDrawing = [](std::uint32_t wanted) {
        for (std::uint32_t seed = 1;; ++seed) {
            RandomGenerator probe;
            probe.seed(seed);
            if (probe.nextIntUpTo(100) == wanted) return seed;
        }
    };
    struct Case {
        bool shares;
        std::uint32_t draw;
        bool acts;
    } cases[] = {{false, 60, true}, {false, 61, false}, {true, 25, true}, {true, 26, false}};
    for (const Case& c : cases) {
        exec("UPDATE ChassisInfo SET Unit_Sell_Price = 0, ForSaleFee = 0");
        setCompany(1, "EQUITY = 100000, STOCKS_PRICE = 0, STOCK_IPO_TIMER = 0, STOCKS_ISSUED = 0");
        exec("DELETE FROM StockHistory");  // a second listing in the month would clash with the first one's row
        gd->random().seed(seedDrawing(c.draw));
        if (c.shares)
            AIGoalStockIPO(*gd, 1).enter();
        else
            AIGoalSellDesign(*gd, 1).enter();
        const std::string changed = c.shares ? "SELECT STOCKS_ISSUED > 0 FROM CompanyList WHERE ID = 1"
                                             : "SELECT Unit_Sell_Price > 0 FROM ChassisInfo";
        EXPECT_EQ(value(changed), c.acts ? "1" : "0") << (c.shares ? "shares " : "designs ") << c.draw;
        // A listing sells a quarter of the shares; the company keeps the rest.
        if (c.shares && c.acts) {
            EXPECT_EQ(value("SELECT STOCKS_AVALIABLE = CAST(STOCKS_ISSUED / 4 AS INTEGER) AND STOCKS_SELFOWNED = "
                            "STOCKS_ISSUED - STOCKS_AVALIABLE FROM CompanyList WHERE ID = 1"),
                      "1");
        }
    }
}

// After a losing year a rival with factories builds another only while its cash is above 1.5 times last
// year's costs (+ 1), budgeting a fiftieth of the cash a month: costs 1,299,999,999 put the bar at 1,950,000,000.
// Costs of 0 or less count as 0, so the bar is 1.5: with 2 in cash the goal goes on and, too poor for any
// factory, is paid the offered bonds on its third pass (rating 5: 566,666, see the bond test below); with 1
// it stops at once.
TEST_F(Goals, AFactoryAfterALosingYearNeedsCashAboveOneAndAHalfTimesTheCosts) {
    exec("DELETE FROM GameInfo WHERE GameInfo_Varible = 'Current_GlobalInterestRate'");
    exec("INSERT INTO GameInfo (GameInfo_Varible, GameInfo_Data) VALUES ('Current_GlobalInterestRate', '2.25')");
    exec("UPDATE CitiesInfo SET City_MNF = 60, City_RESOURCES = 10");
    addCity(2, "Land", 1000000, 4000, 1, 1);
    exec("UPDATE CitiesInfo SET City_MNF = 60, City_RESOURCES = 10");
    gd->maxCityResources = 10;
    addFactory(1, 1, 1, 0, 10);
    addBranch(1, 1, 2);
    gd->currentTurn = 1;  // the year's loss over 13 months outweighs a 25th of the cash: the budget is below 1
    struct Case {
        long long costs, funds;
        bool builds;
        const char* bonds;
    } cases[] = {{1299999999, 1950000001, true, "0"}, {1299999999, 1950000000, false, "0"},
                 {0, 2, false, "566666"},             {-1000, 2, false, "566666"},
                 {0, 1, false, "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.costs) + " " + std::to_string(c.funds));
        exec("DELETE FROM FactoryInfo WHERE Factory_ID != 1");
        exec("DELETE FROM Bonds");
        setCompany(1, "INCOME_YTD = 0, INCOME_LASTYEAR = 0, COST_TOTAL_YTD = 100000, LOANS = 0, BONDAMOUNT = 0, "
                      "CREDIT = 5, EQUITY = 1000000, COST_TOTAL_LASTYEAR = " + std::to_string(c.costs) +
                      ", FUNDS_ONHAND = " + std::to_string(c.funds));
        AIGoalBuildFactories(*gd, 1).enter();
        EXPECT_EQ(value("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID = 1"), c.builds ? "2" : "1");
        EXPECT_EQ(value("SELECT CAST(TOTAL(BONDS) AS INTEGER) FROM Bonds WHERE CompID = 1"), c.bonds);
    }
}

// The credit line's payment by income over costs a: below 0.5 none, above 1.35 the rate times a (at most the
// balance), between them the minimum payment (rate x balance). Rate 100, balance 1,000, costs 10,000.
// Below 0.5 a payment already at 0 is not set again: without the minimum flag it falls to the minimum.
TEST_F(Goals, BankingSetsTheCreditPaymentByIncomeOverCosts) {
    struct Case {
        long long income;
        const char* payment;  // LOC_PAYMENT / LOC_MIN_PAYMENT
        int before = 500;     // LOC_PAYMENT before the goal
    } cases[] = {{4900, "0/0"}, {5000, "100000/1"}, {13500, "100000/1"}, {13600, "136/0"}, {30000, "300/0"},
                 {4900, "100000/1", 0}};
    for (const Case& c : cases) {
        setCompany(1, "LOC_MAX = 1000000000000, LOC_BALANCE = 1000, LOC_RATE = 100, LOC_PAYMENT = " +
                          std::to_string(c.before) + ", "
                      "LOC_MIN_PAYMENT = 0, COST_TOTAL_TURN = 10000, COST_TOTAL_LASTTURN = 0, INCOME_LASTTURN = 0, "
                      "INCOME_TURN = " + std::to_string(c.income));
        gd->random().seed(1);
        AIGoalAdjustBanking(*gd, 1).enter();
        EXPECT_EQ(value("SELECT LOC_PAYMENT || '/' || LOC_MIN_PAYMENT FROM CompanyList WHERE ID = 1"), c.payment)
            << c.income;
    }
}

// Past the credit line the goal issues a bond when one is offered, else takes a loan. A global rate
// of 2.25, equity 1,000,000 and a last year's income of 600,000 (a sixth is 100,000), no debts:
// rating 5 is offered 1,100,000 cut to 1,000,000 over 5 x 3 = 15 years at (1.25 - 1) x 0.25 +
// 0.0045 + 5 x 0.002 = 0.077. The goal issues (1,000,000 div 10) x 5 + 1,000,000 div 15 = 566,666
// over trunc(14 e + 1) years at 0.077 + (e^2 + 0.25) / 40, e = 0.25 + 0.75 u with u its one draw
// after the credit offer's, and pays trunc(566,666 x that) a year. Rating 3 is offered no bond but a
// loan: trunc((1,000,000 + 10,000) x 0.5 + 10,000) = 515,000, of which 36 % is 185,400, at (2.25 - 1)
// / 10 + 7 x 0.005 + 1.01 + 5 x 0.005 = 1.195, so 221,553 repaid over the drawn term.
TEST_F(Goals, BankingIssuesTheOfferedBondOnItsDrawOrTakesALoan) {
    exec("DELETE FROM GameInfo WHERE GameInfo_Varible = 'Current_GlobalInterestRate'");
    exec("INSERT INTO GameInfo (GameInfo_Varible, GameInfo_Data) VALUES ('Current_GlobalInterestRate', '2.25')");
    const std::string books = "LOC_MAX = 1000000000000, LOC_BALANCE = 1000, LOC_RATE = 100, LOC_PAYMENT = 500, "
                              "LOC_MIN_PAYMENT = 0, COST_TOTAL_TURN = 10000, COST_TOTAL_LASTTURN = 0, "
                              "INCOME_LASTTURN = 0, INCOME_TURN = 10000, EQUITY = 1000000, INCOME_LASTYEAR = 600000, "
                              "LOANS = 0, BONDAMOUNT = 0, CREDIT = ";
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        exec("DELETE FROM Bonds");
        exec("DELETE FROM Loans");
        setCompany(1, books + "5");
        gd->random().seed(seed);
        CreditLineOffer offer;
        gd->generateNewLineOfCredit(1, offer);
        const double e = 0.25 + 0.75 * gd->random().nextRealExclusive(1.0);
        const auto coupon = static_cast<float>(static_cast<double>(0.077f) + (e * e + 0.25) / 40.0);
        gd->random().seed(seed);
        AIGoalAdjustBanking(*gd, 1).enter();
        EXPECT_EQ(value("SELECT BONDS || '|' || (MATURITY - ISSUED) || '|' || COUPONPAYOUT FROM Bonds WHERE CompID = 1"),
                  "566666|" + std::to_string(static_cast<int>(14 * e + 1)) + "|" +
                      std::to_string(static_cast<std::int64_t>(566666.0 * static_cast<double>(coupon))));
        EXPECT_NEAR(std::stod(value("SELECT COUPONRATE FROM Bonds WHERE CompID = 1")), coupon, 1e-6);
        EXPECT_EQ(value("SELECT COUNT(*) FROM Loans"), "0");

        exec("DELETE FROM Bonds");
        setCompany(1, books + "3");
        gd->random().seed(seed);
        AIGoalAdjustBanking(*gd, 1).enter();
        EXPECT_EQ(value("SELECT COUNT(*) FROM Bonds"), "0");
        const std::map<std::string, std::string> payments = {
            {"36", "6154"}, {"48", "4615"}, {"60", "3692"}, {"72", "3077"}};
        const std::string term = value("SELECT LOANTERM FROM Loans WHERE CompID = 1");
        ASSERT_EQ(payments.count(term), 1u) << term;
        EXPECT_EQ(value("SELECT LOANMTHPAYMENT FROM Loans WHERE CompID = 1"), payments.at(term)) << term;
    }
}

// A factory still too dear on its third pass is paid for with bonds when a bond is offered. With
// the banking offer of rating 5 (1,000,000 over 15 years at 0.077, see above), the goal issues
// (1,000,000 div 10) x 5 + 1,000,000 div 15 = 566,666 over trunc(14 e + 1) years at 0.077 +
// (e^2 + 0.25) / 40, e = 0.25 + 0.75 u with u the goal's draw, and pays trunc(566,666 x that) a year.
TEST_F(Goals, AFactoryTooDearOnItsThirdPassIsPaidWithTheOfferedBonds) {
    exec("DELETE FROM GameInfo WHERE GameInfo_Varible = 'Current_GlobalInterestRate'");
    exec("INSERT INTO GameInfo (GameInfo_Varible, GameInfo_Data) VALUES ('Current_GlobalInterestRate', '2.25')");
    exec("UPDATE CitiesInfo SET City_MNF = 60, City_RESOURCES = 10");
    gd->maxCityResources = 10;
    exec("DELETE FROM Bonds");
    setCompany(1, "FUNDS_ONHAND = 0, COST_TOTAL_TURN = 10000, INCOME_TURN = 10000, EQUITY = 1000000, "
                  "INCOME_LASTYEAR = 600000, LOANS = 0, BONDAMOUNT = 0, CREDIT = 5");
    RandomGenerator twin = gd->random();
    AIGoalBuildFactories goal(*gd, 1);
    goal.enter();
    const std::string bond =
        value("SELECT BONDS || '|' || (MATURITY - ISSUED) || '|' || COUPONPAYOUT FROM Bonds WHERE CompID = 1");
    bool found = false;
    for (int i = 0; i < 50 && !found; ++i) {
        const double e = 0.25 + twin.nextRealExclusive(0.75);
        const auto coupon = static_cast<float>(static_cast<double>(0.077f) + (e * e + 0.25) / 40.0);
        found = bond == "566666|" + std::to_string(static_cast<int>(14 * e + 1)) + "|" +
                            std::to_string(static_cast<std::int64_t>(566666.0 * static_cast<double>(coupon)));
    }
    EXPECT_TRUE(found) << bond;

    // A rating of 3 is offered no bond (an amount of 0), and the goal issues none.
    exec("DELETE FROM Bonds");
    exec("DELETE FROM FactoryInfo WHERE Company_ID = 1");
    setCompany(1, "FUNDS_ONHAND = 0, COST_TOTAL_TURN = 10000, INCOME_TURN = 10000, EQUITY = 1000000, "
                  "INCOME_LASTYEAR = 600000, LOANS = 0, BONDAMOUNT = 0, CREDIT = 3");
    AIGoalBuildFactories(*gd, 1).enter();
    EXPECT_EQ(value("SELECT COUNT(*) FROM Bonds"), "0");
}

// The map's dealer adjust o divides the buyers per dealer and multiplies the dealers, counting at most 3:
// with g = 8.5529 and an infrastructure of 35, o = 2.5 gives trunc(11.50) x 2.5 = 27 dealers for a city
// of a million and trunc(12.99) x 2.5 = 30 for two; o = 3.5 gives 11 x 3 = 33 and 12 x 3 = 36.
TEST_F(Goals, TheMapsDealerAdjustCountsAtMostThree) {
    addCity(2, "Land", 2000000, 4000, 1, 1);
    exec("UPDATE CitiesInfo SET City_INF = 35, City_BuyerRate = 1");
    struct Case {
        double adjust;
        const char *million, *twoMillion;
    } cases[] = {{2.5, "27", "30"}, {3.5, "33", "36"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.adjust);
        exec("DELETE FROM BranchInfo");
        MapInfo map;
        if (services->selectedMap()) map = *services->selectedMap();
        map.MapName = "Adjusted" + std::to_string(c.adjust);
        map.BranchDealerAdjust = static_cast<float>(c.adjust);
        services->selectMap(&services->addMap(map));
        gd->random().seed(2);
        AIGoalBuildBranch(*gd, 1).enter();
        ASSERT_EQ(value("SELECT COUNT(*) FROM BranchInfo WHERE Company_ID = 1"), "1");  // o of 2 or more: one a run
        const bool large = value("SELECT City_POPULATION FROM CitiesInfo WHERE City_ID = (SELECT City_ID FROM "
                                 "BranchInfo)") == "2000000";
        EXPECT_EQ(value("SELECT MAX_Dealers FROM BranchInfo"), large ? c.twoMillion : c.million);
    }
}

}  // namespace
