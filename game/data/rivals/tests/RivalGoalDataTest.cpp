// The values of a rival's candidate goals, the facts the planner reads, and where a
// rival builds.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "core/RandomGenerator.h"
#include "data/rivals/tests/RivalWorld.h"

namespace {

class RivalGoalData : public RivalWorld {
protected:
    void SetUp() override {
        RivalWorld::SetUp();
        gd->computeYearFactors();
        company(0, "Player", 1);
        company(1, "Rival", 1);
        addCity(1, "Land", 1000000, 4000, 0, 0);
    }
    // The draw the rule makes next, replayed on a copy of the seeded generator.
    std::uint32_t nextDraw(std::uint32_t seed, std::uint32_t bound, int skip = 0) {
        RandomGenerator same;
        same.seed(seed);
        for (int i = 0; i < skip; ++i) same.nextInt();
        return same.nextIntUpTo(bound);
    }
    // The first seed whose first draw up to bound is above 0, so a value drawn there shows the rule ran.
    static std::uint32_t seedDrawingAboveZero(std::uint32_t bound) {
        for (std::uint32_t seed = 1;; ++seed) {
            RandomGenerator probe;
            probe.seed(seed);
            if (probe.nextIntUpTo(bound) > 0) return seed;
        }
    }
    // The first seed whose first draw up to bound is above 0 and differs from a draw up to bound + 1, so a
    // value drawn there also shows the bound.
    static std::uint32_t seedShowingTheBound(std::uint32_t bound) {
        for (std::uint32_t seed = 1;; ++seed) {
            RandomGenerator probe, wider;
            probe.seed(seed);
            wider.seed(seed);
            const std::uint32_t draw = probe.nextIntUpTo(bound);
            if (draw > 0 && wider.nextIntUpTo(bound + 1) != draw) return seed;
        }
    }
    // Seed 47's first words end in the bits 7, 6, 7, 0: a draw up to 6 gives 6, one up to 7 gives 7 and
    // one up to 5 gives 0, so a value drawn up to 6 with it shows the bound on both sides.
    static constexpr std::uint32_t kSeedShowingSix = 47;
};

TEST_F(RivalGoalData, FactoryBuildingIsWorthItWithoutCapacityOrWhenFullAndProfitable) {
    EXPECT_EQ(gd->aiBuildFactoryGoalData(1), 8.0f);  // no factory at all
    addFactory(1, 1, 1, 19, 20);                     // 0.95 used
    const double bar = 35000.0 * gd->yearFactor(1.04f);
    struct Case {
        double profit;
        float value;
    } cases[] = {{bar + 1, 8.0f}, {bar - 1, 0.0f}};
    for (const Case& c : cases) {
        exec("DELETE FROM MonthlyFiscalsBreakdown");
        exec("INSERT INTO MonthlyFiscalsBreakdown (CompanyID, Year, Income, Expenses) VALUES (1, 1950, " +
             std::to_string(static_cast<long long>(std::ceil(c.profit))) + ", 0)");
        EXPECT_EQ(gd->aiBuildFactoryGoalData(1), c.value) << c.profit;
    }
    // Only the current year's rows count: last year's gain does not lift bar - 1, nor its loss sink bar + 1.
    for (const Case& c : cases) {
        exec("DELETE FROM MonthlyFiscalsBreakdown");
        exec("INSERT INTO MonthlyFiscalsBreakdown (CompanyID, Year, Income, Expenses) VALUES (1, 1950, " +
             std::to_string(static_cast<long long>(std::ceil(c.profit))) + ", 0), (1, 1949, " +
             (c.value > 0 ? "0, 1000000)" : "1000000, 0)"));
        EXPECT_EQ(gd->aiBuildFactoryGoalData(1), c.value) << c.profit << " with 1949";
    }
    exec("DELETE FROM MonthlyFiscalsBreakdown");
    exec("INSERT INTO MonthlyFiscalsBreakdown (CompanyID, Year, Income, Expenses) VALUES (1, 1950, " +
         std::to_string(static_cast<long long>(std::ceil(bar + 1))) + ", 0)");
    exec("UPDATE FactoryInfo SET CarsInProduction = 18");  // 0.9 is not above 0.9, however profitable
    EXPECT_EQ(gd->aiBuildFactoryGoalData(1), 0.0f);
    // A factory without capacity counts as an unused one: 0.95 and 0 average 0.475, not above 0.9.
    exec("UPDATE FactoryInfo SET CarsInProduction = 19");
    addFactory(2, 1, 1, 0, 0);
    EXPECT_EQ(gd->aiBuildFactoryGoalData(1), 0.0f);
    exec("DELETE FROM FactoryInfo WHERE Factory_ID = 2");
    // In 1899 the bar is 35,000 itself: a profit of exactly 35,000 is not above it, 35,001 is.
    gd->currentYear = 1899;
    gd->computeYearFactors();
    ASSERT_EQ(35000.0 * gd->yearFactor(1.04f), 35000.0);
    for (const auto& [profit, value] : {std::pair<int, float>{35000, 0.0f}, {35001, 8.0f}}) {
        exec("DELETE FROM MonthlyFiscalsBreakdown");
        exec("INSERT INTO MonthlyFiscalsBreakdown (CompanyID, Year, Income, Expenses) VALUES (1, 1899, " +
             std::to_string(profit) + ", 0)");
        EXPECT_EQ(gd->aiBuildFactoryGoalData(1), value) << profit;
    }
}

// With a free line a draw of 0..4 above 2 is the value itself; 2 or less asks a fresh draw.
TEST_F(RivalGoalData, APriceCutWithFreeLinesTakesADrawAboveTwoOrAFreshOne) {
    addFactory(1, 1, 1, 19, 20);
    for (std::uint32_t first : {2u, 3u, 4u}) {
        std::uint32_t seed = 1;
        for (;; ++seed) {
            RandomGenerator probe;
            probe.seed(seed);
            if (probe.nextIntUpTo(4) == first) break;
        }
        RandomGenerator twin;
        twin.seed(seed);
        twin.nextIntUpTo(4);
        const float expected = first > 2 ? static_cast<float>(first) : static_cast<float>(twin.nextIntUpTo(4));
        gd->random().seed(seed);
        EXPECT_EQ(gd->aiReducePriceGoalData(1), expected) << first;
    }
    // Full factories and no unsold offer: no draw is made, whatever it would give.
    exec("UPDATE FactoryInfo SET CarsInProduction = 20");
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        gd->random().seed(seed);
        EXPECT_EQ(gd->aiReducePriceGoalData(1), 0.0f) << seed;
    }
}

// Selling a design: the chassis average 60 sells when 100u < 40; the gearboxes and engines, rated 100, never.
TEST_F(RivalGoalData, ADesignIsSoldWhenADrawFallsUnderItsDistanceFromAHundred) {
    exec("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Status, YearBuilt, RoyalityComp, Unit_Sell_Price, "
         "RebadgeBuyPrice, Overall) VALUES (1, 1, 1, 1940, -1, 0, -1, 50), (2, 1, 1, 1940, -1, 0, -1, 70)");
    exec("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Status, YearBuilt, RoyalityComp, Sell_Price, "
         "RebadgeBuyPrice, OverallRating) VALUES (1, 1, 1, 1940, -1, 0, -1, 100)");
    exec("INSERT INTO EngineInfo (Engine_ID, Company_ID, Status, yearbuilt, RoyalityComp, sellcost, RebadgeBuyPrice, "
         "overallRating) VALUES (1, 1, 1, 1940, -1, 0, -1, 100)");
    // Designs that do not count, rated so low that any of them would make every average sell: retired (status
    // 0) or built this year.
    exec("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Status, YearBuilt, RoyalityComp, Unit_Sell_Price, "
         "RebadgeBuyPrice, Overall) VALUES (3, 1, 0, 1940, -1, 0, -1, -10000), (4, 1, 1, 1950, -1, 0, -1, -10000)");
    exec("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Status, YearBuilt, RoyalityComp, Sell_Price, "
         "RebadgeBuyPrice, OverallRating) VALUES (3, 1, 0, 1940, -1, 0, -1, -10000), (4, 1, 1, 1950, -1, 0, -1, -10000)");
    exec("INSERT INTO EngineInfo (Engine_ID, Company_ID, Status, yearbuilt, RoyalityComp, sellcost, RebadgeBuyPrice, "
         "overallRating) VALUES (3, 1, 0, 1940, -1, 0, -1, -10000), (4, 1, 1, 1950, -1, 0, -1, -10000)");
    for (auto [low, high, value] : {std::tuple{0.39, 0.3999, 5.0f}, std::tuple{0.4001, 0.41, 0.0f}}) {
        std::uint32_t seed = 1;
        for (;; ++seed) {
            RandomGenerator probe;
            probe.seed(seed);
            const double u = probe.nextRealExclusive(1.0);
            if (u > low && u < high) break;
        }
        gd->random().seed(seed);
        EXPECT_EQ(gd->aiSellDesignGoalData(1), value) << low;
    }
}

TEST_F(RivalGoalData, ClosingAFactoryNeedsTwoMostlyIdleFactoriesOneOldAndAPeacefulHome) {
    addFactory(1, 1, 1, 0, 20, 1939);
    EXPECT_EQ(gd->aiCloseFactoryGoalData(1), 0.0f);  // one factory
    addFactory(2, 1, 1, 4, 20, 1945);                // 4 / 40 = 0.1
    EXPECT_EQ(gd->aiCloseFactoryGoalData(1), 3.0f);
    exec("UPDATE FactoryInfo SET BuildYear = 1940 WHERE Factory_ID = 1");  // not below 1950 - 10
    EXPECT_EQ(gd->aiCloseFactoryGoalData(1), 0.0f);
    exec("UPDATE FactoryInfo SET BuildYear = 1939 WHERE Factory_ID = 1");
    exec("UPDATE CitiesInfo SET City_GOVERN = 0");
    EXPECT_EQ(gd->aiCloseFactoryGoalData(1), 0.0f);
}

TEST_F(RivalGoalData, ClosingAFactoryNeedsUnderAQuarterOfTheCapacityUsed) {
    addFactory(1, 1, 1, 0, 20, 1939);
    addFactory(2, 1, 1, 0, 80, 1945);
    // The old idle factory 1 and factory 2: the share is the second's used lines over all lines.
    const struct {
        int capacity1, capacity2, used2;
        float value;
    } rows[] = {{20, 80, 24, 3.0f},  // 24 / 100 is under a quarter
                {20, 80, 25, 0.0f},  // 25 / 100 is not
                {1, 0, 0, 3.0f},     // one line in all, none used: 0 / 1
                {0, 0, 0, 0.0f}};    // no line at all is no share
    for (const auto& r : rows) {
        exec("UPDATE FactoryInfo SET MaxCarsInProduction = " + std::to_string(r.capacity1) + " WHERE Factory_ID = 1");
        exec("UPDATE FactoryInfo SET MaxCarsInProduction = " + std::to_string(r.capacity2) + ", CarsInProduction = " +
             std::to_string(r.used2) + " WHERE Factory_ID = 2");
        EXPECT_EQ(gd->aiCloseFactoryGoalData(1), r.value) << r.capacity1 << " + " << r.capacity2 << " lines, " << r.used2;
    }
}

TEST_F(RivalGoalData, APriceRiseNeedsPossibleSalesAboveAThirdOfTheSales) {
    const std::uint32_t seed = seedDrawingAboveZero(2);
    // Another company's offer in demand does not count; the rival's first offer has none, its last decides.
    exec("INSERT INTO CarDistro (Index_ID, Company_ID, City_ID, Car_ID, Possible_Sales, Sold_This_Month) VALUES "
         "(1, 2, 1, 2, 500, 0), (2, 1, 1, 1, 0, 100), (3, 1, 1, 1, 0, 100)");
    // 100 x 0.33 = 33: possible sales of 33 are not above it, 34 are.
    for (const auto& [possible, rises] : {std::pair<int, bool>{33, false}, {34, true}}) {
        exec("UPDATE CarDistro SET Possible_Sales = " + std::to_string(possible) + " WHERE Index_ID = 3");
        gd->random().seed(seed);
        EXPECT_EQ(gd->aiIncreasePriceGoalData(1), rises ? static_cast<float>(nextDraw(seed, 2)) : 0.0f) << possible;
    }
}

// Without demand, a rival losing money both this month and this year tosses a coin (draw 0..1): 0 gives a
// draw 0..2, 1 gives nothing. Losing only one of the two tosses nothing.
TEST_F(RivalGoalData, APriceRiseForALosingRivalTakesACoinFirst) {
    // Seeds whose first draw 0..1 is 0, then 1. The heads seed also shows both bounds: a coin of 0..2
    // would not come up 0, and a draw of 0..3 after the coin would give another figure than 0..2.
    std::uint32_t heads = 0, tails = 0;
    for (std::uint32_t seed = 1; !heads || !tails; ++seed) {
        RandomGenerator probe;
        probe.seed(seed);
        RandomGenerator widerCoin = probe;
        const std::uint32_t coin = probe.nextIntUpTo(1);
        RandomGenerator widerDraw = probe;
        if (coin == 0 && !heads && widerCoin.nextIntUpTo(2) != 0) {
            const std::uint32_t draw = probe.nextIntUpTo(2);
            if (draw > 0 && widerDraw.nextIntUpTo(3) != draw) heads = seed;
        }
        if (coin == 1 && !tails) tails = seed;
    }
    RandomGenerator twin;
    twin.seed(heads);
    twin.nextIntUpTo(1);
    const float drawn = static_cast<float>(twin.nextIntUpTo(2));
    struct Case {
        const char* name;
        const char* money;
        std::uint32_t seed;
        float value;
        int company = 1;
    } cases[] = {
        {"losing, coin 0", "INCOME_TURN = 99, COST_TOTAL_TURN = 100, INCOME_YTD = 999, COST_TOTAL_YTD = 1000", heads, drawn},
        {"losing, coin 1", "INCOME_TURN = 99, COST_TOTAL_TURN = 100, INCOME_YTD = 999, COST_TOTAL_YTD = 1000", tails, 0.0f},
        {"month even", "INCOME_TURN = 100, COST_TOTAL_TURN = 100, INCOME_YTD = 999, COST_TOTAL_YTD = 1000", heads, 0.0f},
        {"year even", "INCOME_TURN = 99, COST_TOTAL_TURN = 100, INCOME_YTD = 1000, COST_TOTAL_YTD = 1000", heads, 0.0f},
        // A company without a row of its own is not losing money: no coin is tossed.
        {"no row", "INCOME_TURN = 99, COST_TOTAL_TURN = 100, INCOME_YTD = 999, COST_TOTAL_YTD = 1000", heads, 0.0f, 9},
    };
    for (const Case& c : cases) {
        setCompany(1, c.money);
        gd->random().seed(c.seed);
        EXPECT_EQ(gd->aiIncreasePriceGoalData(c.company), c.value) << c.name;
    }
}

// Marketing is worth a draw 0..5 while this year's and last year's income pass this year's costs and last
// month's; last year's costs do not count.
TEST_F(RivalGoalData, MarketingIsWorthADrawWhileTheIncomePassesTheCosts) {
    const std::uint32_t seed = seedDrawingAboveZero(5);
    // On this seed a draw up to 6 gives another figure than one up to 5, so its row also shows the bound.
    const std::uint32_t apart = seedShowingTheBound(5);
    struct Case {
        long long lastTurnCosts;
        std::uint32_t seed;
        float value;
    } cases[] = {{49, seed, static_cast<float>(nextDraw(seed, 5))},
                 {50, seed, 0.0f},
                 {49, apart, static_cast<float>(nextDraw(apart, 5))}};
    for (const Case& c : cases) {
        setCompany(1, "INCOME_YTD = 100, INCOME_LASTYEAR = 50, COST_TOTAL_YTD = 100, COST_TOTAL_LASTYEAR = 1000000, "
                      "COST_TOTAL_LASTTURN = " + std::to_string(c.lastTurnCosts));
        gd->random().seed(c.seed);
        EXPECT_EQ(gd->aiMarketingGoalData(1), c.value) << c.lastTurnCosts << " seed " << c.seed;
    }
}

// Full factories: a design offered nowhere that sold nothing this month nor last is worth a draw 0..4;
// one that sold last month is not.
TEST_F(RivalGoalData, APriceCutForAnOfferThatSellsNowhere) {
    addFactory(1, 1, 1, 20, 20);
    const std::uint32_t seed = seedDrawingAboveZero(4);
    exec("INSERT INTO CarDistro (Index_ID, Company_ID, City_ID, Car_ID, Possible_Sales, Sold_This_Month, "
         "sold_location_lastmonth) VALUES (1, 1, 1, 1, 0, 0, 0)");
    gd->random().seed(seed);
    EXPECT_EQ(gd->aiReducePriceGoalData(1), static_cast<float>(nextDraw(seed, 4)));
    exec("UPDATE CarDistro SET sold_location_lastmonth = 1");
    gd->random().seed(seed);
    EXPECT_EQ(gd->aiReducePriceGoalData(1), 0.0f);
}

// The money counts while the month's loss stays above 100,000 x the 1.02 year factor; past it only
// when the money passes 1,000,000 x the 1.05 factor (then with 100 x the loss), which matters where
// the second factor outgrows a hundredfold first one, as in 2020.
TEST_F(RivalGoalData, BranchWorthAtTheLossAndMoneyBars) {
    addFactory(1, 1, 1, 10, 20);
    struct Case {
        int year;
        bool lossAboveBar;  // the loss one short of the bar, else on it
        int moneyOffset;    // the money: 500,000 in 1899 and 1950; in 2020 the second bar plus this
        bool worth;
    } cases[] = {{1950, true, 0, true},    {1950, false, 0, false},   {2020, false, 64, true},
                 {2020, false, -64, false}, {1899, true, 0, true},    {1899, false, 0, false}};  // 1899: the bar 100,000
    for (const Case& c : cases) {
        gd->currentYear = c.year;
        gd->computeYearFactors();
        const float lossBar = 100000.0f * gd->yearFactor(1.02f), moneyBar = 1000000.0f * gd->yearFactor(1.05f);
        const long long loss = static_cast<long long>(std::ceil(lossBar)) - (c.lossAboveBar ? 1 : 0);
        const long long money =
            c.year < 2020 ? 500000 : static_cast<long long>(c.moneyOffset > 0 ? std::ceil(moneyBar) : std::floor(moneyBar)) +
                                          c.moneyOffset;
        setCompany(1, "INCOME_TURN = 0, COST_TOTAL_TURN = " + std::to_string(loss) + ", FUNDS_ONHAND = " +
                          std::to_string(money) + ", LOC_MAX = 0, LOC_BALANCE = 0");
        gd->random().seed(kSeedShowingSix);
        EXPECT_EQ(gd->aiBuildBranch(1), c.worth ? 6.0f : 0.0f)
            << c.year << " loss " << loss << " money " << money;
    }
}

TEST_F(RivalGoalData, FixedValuedGoals) {
    setCompany(1, "COST_MANAGEMENT = 101, INCOME_TURN = 100");
    EXPECT_EQ(gd->aiCloseBranchGoalData(1), 4.0f);
    setCompany(1, "COST_MANAGEMENT = 100");
    EXPECT_EQ(gd->aiCloseBranchGoalData(1), 0.0f);
    struct Lobby {
        int spend, tax;
        float value;
    } lobbies[] = {{0, 1000, 5.0f},    {100, 1000, 0.0f},  {1500, 1000, 5.0f}, {0, 0, 0.0f},
                   {99, 1000, 5.0f},   {1000, 1000, 0.0f}, {1001, 1000, 5.0f},  // each side of 0.1 x tax and of the tax
                   {1, 0, 5.0f}};  // the smallest spend above no tax at all
    for (const Lobby& l : lobbies) {
        setCompany(1, "COST_LASTTURN_LOBBYING = " + std::to_string(l.spend) + ", LAST_TAX_PAYMENT = " + std::to_string(l.tax));
        EXPECT_EQ(gd->aiLobbyGoalData(1), l.value) << l.spend << " " << l.tax;
    }
    addCar(1, 1, 1944);  // 6 years: not above 6
    const std::uint32_t seed = seedDrawingAboveZero(4);
    gd->random().seed(seed);
    EXPECT_EQ(gd->aiKillCarGoalData(1), 0.0f);
    addCar(2, 1, 1943);
    // Seed 1's first words end in the bits 5, 3: a draw up to 4 passes over 5 and gives 3, one up to
    // 5 gives 5 and one up to 3 (two bits) gives 1.
    ASSERT_EQ(seed, 1u);
    gd->random().seed(seed);
    EXPECT_EQ(gd->aiKillCarGoalData(1), 3.0f);
}

// A damaged save: each value is 0 and logged under its own head line.
TEST_F(RivalGoalData, EachValueLogsItsOwnHeadOnADatabaseError) {
    for (const char* table : {"FactoryInfo", "CompanyList", "CarDistro", "ChassisInfo", "CarInfo"})
        exec(std::string("DROP TABLE ") + table);
    struct Case {
        float (GameData::*value)(int);
        const char* head;
    } cases[] = {
        {&GameData::aiBuildFactoryGoalData, "Exception Occured at aiBuildFactoryGoalData.\n"},
        {&GameData::aiCloseFactoryGoalData, "\nException Occured looking up aiCloseFactoryGoalData.\n"},
        {&GameData::aiCloseBranchGoalData, "\nException Occured looking up aiCloseBranchGoalData.\n"},
        {&GameData::aiReducePriceGoalData, "\nException Occured looking up aiReducePriceGoalData.\n"},
        {&GameData::aiIncreasePriceGoalData, "\nException Occured looking up aiIncreasePriceGoalData.\n"},
        {&GameData::aiMarketingGoalData, "\nException Occured looking up aiMarketingGoalData.\n"},
        {&GameData::aiLobbyGoalData, "\nException Occured looking up aiLobbyGoalData.\n"},
        {&GameData::aiSellDesignGoalData, "\nException Occured looking up aiSellDesignGoalData.\n"},
        {&GameData::aiKillCarGoalData, "\nException Occured looking up aiKillCarGoalData.\n"},
    };
    for (const Case& c : cases) {
        log.clear();
        EXPECT_EQ((gd.get()->*c.value)(1), 0.0f) << c.head;
        ASSERT_EQ(log.size(), 1u) << c.head;
        EXPECT_EQ(log[0].rfind(std::string(c.head) + "file: ", 0), 0u) << log[0];
    }
    // The war check gives a normal government (1), so the company's goals are scored as usual.
    log.clear();
    EXPECT_EQ(gd->aiCompanyWar(1), 1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].rfind("\nException Occured in aiCompanyWar. \nfile: ", 0), 0u) << log[0];
}

TEST_F(RivalGoalData, BranchWorthFollowsFreeLinesAndMoneyAvailable) {
    addFactory(1, 1, 1, 20, 20);
    setCompany(1, "FUNDS_ONHAND = 100000000");
    gd->random().seed(kSeedShowingSix);  // a draw that would give 6 had the rule gone on
    EXPECT_EQ(gd->aiBuildBranch(1), 0.0f);  // full factories
    exec("UPDATE FactoryInfo SET CarsInProduction = 10");
    setCompany(1, "FUNDS_ONHAND = 100000, INCOME_TURN = 0, COST_TOTAL_TURN = 0");
    EXPECT_EQ(gd->aiBuildBranch(1), 0.0f);  // exactly 100000
    setCompany(1, "FUNDS_ONHAND = 100001");
    gd->random().seed(kSeedShowingSix);
    EXPECT_EQ(gd->aiBuildBranch(1), 6.0f);
    // A large loss: money counts only while branches are under 7% of the cities.
    for (int id = 2; id <= 100; ++id) addCity(id, "Land", 1000, 100, 0, 0);
    const long long loss = static_cast<long long>(200000.0 * gd->yearFactor(1.02f));
    const long long reach = static_cast<long long>(2000000.0 * gd->yearFactor(1.05f)) + 100 * loss;
    setCompany(1, "FUNDS_ONHAND = " + std::to_string(reach) + ", COST_TOTAL_TURN = " + std::to_string(loss));
    for (int id = 1; id <= 4; ++id) addBranch(id, 1, id);  // 0.04
    gd->random().seed(kSeedShowingSix);
    EXPECT_EQ(gd->aiBuildBranch(1), 6.0f);
    // The money is then the reach less 100 times the loss: 100001 over that is worth a branch, 100000 is not.
    setCompany(1, "FUNDS_ONHAND = " + std::to_string(100 * loss + 100001));
    gd->random().seed(kSeedShowingSix);
    EXPECT_EQ(gd->aiBuildBranch(1), 6.0f);
    setCompany(1, "FUNDS_ONHAND = " + std::to_string(100 * loss + 100000));
    EXPECT_EQ(gd->aiBuildBranch(1), 0.0f);
    setCompany(1, "FUNDS_ONHAND = " + std::to_string(reach));
    for (int id = 5; id <= 7; ++id) addBranch(id, 1, id);  // 0.07 fails
    gd->random().seed(kSeedShowingSix);  // a draw that would give 6 had the share passed
    EXPECT_EQ(gd->aiBuildBranch(1), 0.0f);
    // Without cities the share is 0 / 0 or 1 / 0, and neither passes where no branch among 100 cities does.
    exec("DELETE FROM BranchInfo");
    gd->random().seed(kSeedShowingSix);
    EXPECT_EQ(gd->aiBuildBranch(1), 6.0f);
    exec("DELETE FROM CitiesInfo");
    EXPECT_EQ(gd->aiBuildBranch(1), 0.0f);
    addBranch(1, 1, 1);
    EXPECT_EQ(gd->aiBuildBranch(1), 0.0f);
}

// A damaged save: the capita figure divides what it had read, 1 / 1 at the start, 1 / (1.5 x the world's mean)
// once that is read, so 1 / 0 in a world without capita.
TEST_F(RivalGoalData, CapitaFigureOnADatabaseErrorDividesWhatWasRead) {
    addBranch(1, 1, 1);
    struct Case {
        const char* damage;
        float value;
    } cases[] = {{"DROP TABLE BranchInfo", 1.0f / 6000.0f},
                 {"UPDATE CitiesInfo SET City_CAP = 0", std::numeric_limits<float>::infinity()},
                 {"DROP TABLE CitiesInfo", 1.0f}};
    for (const Case& c : cases) {
        exec(c.damage);
        log.clear();
        EXPECT_FLOAT_EQ(gd->getAIBranchCapitaMod(1), c.value) << c.damage;
        ASSERT_EQ(log.size(), 1u) << c.damage;
        EXPECT_EQ(log[0].rfind("\nException Occured getAIBranchCapitaMod \nfile: ", 0), 0u) << log[0];
    }
}

TEST_F(RivalGoalData, CompanyFacts) {
    company(2, "Marque", 1);
    setCompany(2, "OWNER_ID = 1");
    company(3, "Asleep", 1);
    setCompany(3, "ACTIVE = 0");
    EXPECT_TRUE(gd->companyOwnsSelf(1));
    EXPECT_FALSE(gd->companyOwnsSelf(2));
    EXPECT_FALSE(gd->companyOwnsSelf(3));
    EXPECT_FALSE(gd->companyOwnsSelf(9));

    exec("UPDATE CitiesInfo SET City_GOVERN = -2");
    EXPECT_EQ(gd->aiCompanyWar(1), -2);
    setCompany(1, "HQ_ID = 77");
    EXPECT_EQ(gd->aiCompanyWar(1), 1);

    std::int64_t income = 5, costs = 6;
    gd->getCompanyCarsInCity(9, income, costs);
    EXPECT_EQ(income, 5);
    EXPECT_EQ(costs, 6);
    setCompany(1, "INCOME_LASTYEAR = 700, COST_TOTAL_LASTYEAR = 300");
    gd->getCompanyCarsInCity(1, income, costs);
    EXPECT_EQ(income, 700);
    EXPECT_EQ(costs, 301);

    addCity(2, "Land", 1000, 2000, 0, 0);  // world mean capita 3000
    EXPECT_EQ(gd->getAIBranchCapitaMod(1), 0.0f);  // no branch
    addCity(3, "Land", 1000, 3000, 0, 0);
    exec("UPDATE CitiesInfo SET City_CAP = 6000 WHERE City_ID = 1");  // mean (6000+2000+3000)/3
    addBranch(1, 1, 1);
    addBranch(2, 1, 1);  // the same city counts once
    EXPECT_FLOAT_EQ(gd->getAIBranchCapitaMod(1), 6000.0f / (11000.0f / 3.0f * 1.5f));
    // A world whose cities all have capita 0 (a city script's) gives 0, not 0 / 0.
    exec("UPDATE CitiesInfo SET City_CAP = 0");
    EXPECT_EQ(gd->getAIBranchCapitaMod(1), 0.0f);
    exec("UPDATE CitiesInfo SET City_CAP = CASE City_ID WHEN 1 THEN 6000 WHEN 2 THEN 2000 ELSE 3000 END");

    exec("INSERT INTO AINews (Company, News) VALUES ('Rival', 'Opened')");
    gd->aiStuffChecker();
    EXPECT_EQ(value("SELECT COUNT(*) FROM AINews"), "0");
}

TEST_F(RivalGoalData, BranchSitesSkipCitiesWithABranchOrNotAtPeaceAndReportRelativeFigures) {
    exec("DELETE FROM CitiesInfo");
    addCity(1, "Land", 500000, 4000, 0, 0);
    addCity(2, "Land", 1500000, 4000, 1, 1);
    addCity(3, "Land", 900000, 4000, 2, 2, 0);  // restricted: never a branch site
    addBranch(1, 1, 1);
    float population = 0, capita = 0;
    std::int64_t profit = 0;
    setCompany(1, "INCOME_TURN = 900, COST_TOTAL_TURN = 100");
    gd->currentYear = 1950;
    EXPECT_EQ(gd->aiWhereToBuildAt(1, true, population, capita, profit), 2);
    EXPECT_FLOAT_EQ(population, 1500000.0f / (2900000.0f / 3.0f));
    EXPECT_FLOAT_EQ(capita, 1.0f);
    EXPECT_EQ(profit, 800);
    addBranch(2, 1, 2);
    EXPECT_EQ(gd->aiWhereToBuildAt(1, true, population, capita, profit), -1);
    EXPECT_FLOAT_EQ(population, 2900000.0f / 3.0f);  // no site: the means

    // Factories: a branch city with manufacturing first, never a city with a factory.
    EXPECT_EQ(gd->aiWhereToBuildAt(1, false, population, capita, profit), 1);
    addFactory(1, 1, 1, 0, 10);
    EXPECT_EQ(gd->aiWhereToBuildAt(1, false, population, capita, profit), 2);
}

// The searches leave out exactly the company's own branch cities: however many branches it has,
// several in one city or in any order, and never a city where only another company has one.
TEST_F(RivalGoalData, SitesLeaveOutOnlyTheCompanysOwnBranchCities) {
    const struct {
        std::vector<int> own, others;
        int branchSite, factorySite;
    } rows[] = {{{1, 2}, {3}, 3, 2},  {{2, 1, 2, 1}, {}, 3, 2}, {{3, 1, 2}, {}, -1, 3},
                {{1}, {2, 3}, 3, 1},  {{1, 3}, {2}, 2, 3}};
    float population = 0, capita = 0;
    std::int64_t profit = 0;
    for (const auto& row : rows) {
        exec("DELETE FROM CitiesInfo");
        exec("DELETE FROM BranchInfo");
        // Only the home city and city 3 have buyers enough for the home-country search; city 2 is
        // within the first box, whose floor it passes. Factories go to the branch city that
        // manufactures most: 3, then 2, then the home city.
        addCity(1, "Land", 500000, 4000, 0, 0);
        addCity(2, "Land", 90000, 4000, 1, 1, 1, 50, 60);
        addCity(3, "Land", 500000, 4000, 60, 60, 1, 50, 90);
        setCompany(1, "HQ_ID = 1");
        int id = 0;
        for (int city : row.own) addBranch(++id, 1, city);
        for (int city : row.others) addBranch(++id, 2, city);
        gd->currentYear = 1950;
        const std::string what = "own " + std::to_string(row.own.size()) + ", others " + std::to_string(row.others.size());
        EXPECT_EQ(gd->aiWhereToBuildAt(1, true, population, capita, profit), row.branchSite) << what;
        EXPECT_EQ(gd->aiWhereToBuildAt(1, false, population, capita, profit), row.factorySite) << what;
    }
}

// Held, the site searches measure against the means the first search read, whatever the cities do
// meanwhile; released, the next search reads them again.
TEST_F(RivalGoalData, HeldCityMeansAreReadOnceUntilReleased) {
    exec("DELETE FROM CitiesInfo");
    addCity(1, "Land", 500000, 4000, 0, 0);
    addCity(2, "Land", 1500000, 2000, 1, 1);
    addBranch(1, 1, 1);
    setCompany(1, "HQ_ID = 1");
    gd->currentYear = 1950;
    float population = 0, capita = 0;
    std::int64_t profit = 0;
    gd->holdCityMeans(true);
    EXPECT_EQ(gd->aiWhereToBuildAt(1, true, population, capita, profit), 2);
    EXPECT_FLOAT_EQ(population, 1.5f);  // 1,500,000 against a mean of 1,000,000
    EXPECT_FLOAT_EQ(capita, 2000.0f / 3000.0f);
    exec("UPDATE CitiesInfo SET City_POPULATION = 3500000, City_CAP = 8000 WHERE City_ID = 1");
    EXPECT_EQ(gd->aiWhereToBuildAt(1, true, population, capita, profit), 2);
    EXPECT_FLOAT_EQ(population, 1.5f);
    EXPECT_FLOAT_EQ(capita, 2000.0f / 3000.0f);
    gd->holdCityMeans(false);
    EXPECT_EQ(gd->aiWhereToBuildAt(1, true, population, capita, profit), 2);
    EXPECT_FLOAT_EQ(population, 0.6f);  // against 2,500,000
    EXPECT_FLOAT_EQ(capita, 0.4f);      // 2,000 against 5,000
    gd->holdCityMeans(true);  // a new hold reads them afresh
    EXPECT_EQ(gd->aiWhereToBuildAt(1, true, population, capita, profit), 2);
    EXPECT_FLOAT_EQ(population, 0.6f);
    gd->holdCityMeans(false);
    // A world of cities without capita or without people (a city script's) measures that figure as 0,
    // not 0 / 0; only the widest box, which asks no population, finds a site there.
    for (const bool people : {false, true}) {
        exec(std::string("UPDATE CitiesInfo SET City_POPULATION = 500000, City_CAP = 4000, ") +
             (people ? "City_POPULATION" : "City_CAP") + " = 0");
        EXPECT_EQ(gd->aiWhereToBuildAt(1, true, population, capita, profit), 2) << people;
        EXPECT_EQ(people ? population : capita, 0.0f) << people;
    }
}

// A city of the home country is a branch site when its buyers (population x buyer rate) pass the
// floor: 100,000 from 1911 on and (1911 - year) x 10,000 more before. The candidate lies beyond
// every search box, so only the home-country search can find it.
TEST_F(RivalGoalData, HomeCountryBranchSitesNeedBuyersAboveThePopulationFloor) {
    exec("DELETE FROM CitiesInfo");
    addCity(1, "Home", 5000000, 4000, 0, 0);
    setCompany(1, "HQ_ID = 1");
    addBranch(1, 1, 1);
    addCity(2, "Home", 0, 4000, 100, 0);
    const struct {
        int year;
        long long population;
        double buyerRate;
        int site;
    } rows[] = {{1950, 100001, 1, 2}, {1950, 100000, 1, -1}, {1911, 100001, 1, 2}, {1911, 100000, 1, -1},
                {1910, 110001, 1, 2}, {1910, 110000, 1, -1}, {1900, 210001, 1, 2}, {1900, 210000, 1, -1},
                {1950, 200002, 0.5, 2}, {1950, 200000, 0.5, -1}};
    float population = 0, capita = 0;
    std::int64_t profit = 0;
    for (const auto& row : rows) {
        exec("UPDATE CitiesInfo SET City_POPULATION = " + std::to_string(row.population) + ", City_BuyerRate = " +
             std::to_string(row.buyerRate) + " WHERE City_ID = 2");
        gd->currentYear = row.year;
        EXPECT_EQ(gd->aiWhereToBuildAt(1, true, population, capita, profit), row.site)
            << row.year << " " << row.population << " x " << row.buyerRate;
    }
}

// A company without a row of its own and without factories searches around (0, 0): a city 49.5 degrees west
// or south of it lies in the widest box; the figures are the city's against the means, and the profit is left
// as the caller set it.
TEST_F(RivalGoalData, ACompanyWithoutARowSearchesAroundTheOrigin) {
    const struct {
        double lon, lat;
    } rows[] = {{-49.5, 0}, {0, -49.5}};
    for (const auto& row : rows) {
        exec("DELETE FROM CitiesInfo");
        addCity(2, "Far", 100, 200, row.lon, row.lat);
        float population = 0, capita = 0;
        std::int64_t profit = 77;
        EXPECT_EQ(gd->aiWhereToBuildAt(9, true, population, capita, profit), 2) << row.lon << ", " << row.lat;
        EXPECT_EQ(std::to_string(population) + " " + std::to_string(capita) + " " + std::to_string(profit),
                  "1.000000 1.000000 77");
    }
}

TEST_F(RivalGoalData, BranchSearchBoxesReachFiftyDegreesWestButOnlyFortyEast) {
    exec("DELETE FROM CitiesInfo");
    addCity(1, "Home", 100, 100, 0, 0);
    setCompany(1, "HQ_ID = 1");
    addBranch(1, 1, 1);
    addCity(2, "Far", 100, 100, 45, 0);  // east
    float population = 0, capita = 0;
    std::int64_t profit = 0;
    EXPECT_EQ(gd->aiWhereToBuildAt(1, true, population, capita, profit), -1);
    addCity(3, "Far", 100, 100, -45, 0);  // west
    EXPECT_EQ(gd->aiWhereToBuildAt(1, true, population, capita, profit), 3);
    // The widest box's own edges, 40 east and north, 50 west and south, lie outside it; half a degree inside
    // is found.
    const struct {
        double lon, lat;
        int found;
    } edges[] = {{40, 0, -1},  {39.5, 0, 4}, {-50, 0, -1}, {-49.5, 0, 4},
                 {0, 40, -1},  {0, 39.5, 4}, {0, -50, -1}, {0, -49.5, 4}};
    for (const auto& e : edges) {
        exec("DELETE FROM CitiesInfo WHERE City_ID > 1");
        addCity(4, "Far", 100, 100, e.lon, e.lat);
        EXPECT_EQ(gd->aiWhereToBuildAt(1, true, population, capita, profit), e.found) << e.lon << ", " << e.lat;
    }
    // The widest box asks nothing of a city's infrastructure or population, not even that they are recorded.
    exec("UPDATE CitiesInfo SET Cords_LONG = -45, City_INF = NULL, City_POPULATION = NULL WHERE City_ID = 4");
    EXPECT_EQ(gd->aiWhereToBuildAt(1, true, population, capita, profit), 4);
    EXPECT_EQ(population, 0.0f);
}

// A search box's edges are the six-decimal figures of the reference point plus its reach: from a
// head office at 10.1234567 (10.12345695 as a float) the first box's east edge is 20.123457, so a
// city at 20.12345698 lies in it, and the factory box's edge is 30.123457.
TEST_F(RivalGoalData, SearchBoxEdgesAreTheirSixDecimalFigures) {
    exec("DELETE FROM CitiesInfo");
    addCity(1, "Home", 100, 100, 0, 0, 1, 50, 0);
    exec("UPDATE CitiesInfo SET Cords_LONG = 10.1234567 WHERE City_ID = 1");
    setCompany(1, "HQ_ID = 1");
    addBranch(1, 1, 1);
    addCity(2, "Far", 5000000, 4000, 0, 0, 1, 50, 0);
    addCity(3, "Far", 9000000, 4000, 30, 0, 1, 50, 0);  // the second branch box's best
    // Factory sites, never branch sites: the best and, for when it is out of reach, the next.
    addCity(4, "Far", 100, 100, 0, 0, 0, 50, 60);
    addCity(5, "Far", 100, 100, 25, 0, 0, 50, 35);
    gd->currentYear = 1950;
    float population = 0, capita = 0;
    std::int64_t profit = 0;
    const struct {
        const char* lon;
        bool forBranch;
        int city, site;
    } rows[] = {{"20.12345698", true, 2, 2}, {"20.1234571", true, 2, 3}, {"30.12345698", false, 4, 4},
                {"30.1234571", false, 4, 5}};
    for (const auto& row : rows) {
        exec("UPDATE CitiesInfo SET Cords_LONG = 100 WHERE City_ID IN (2, 4)");
        exec(std::string("UPDATE CitiesInfo SET Cords_LONG = ") + row.lon + " WHERE City_ID = " + std::to_string(row.city));
        EXPECT_EQ(gd->aiWhereToBuildAt(1, row.forBranch, population, capita, profit), row.site) << row.lon;
    }
}

// A factory site is searched within 20 degrees of the head office on each side: a manufacturing city 19.5
// degrees away is found, one 20.5 away is not (it is restricted, so the last, random search skips it too).
TEST_F(RivalGoalData, FactorySitesAreSearchedWithinTwentyDegrees) {
    const struct {
        double lon, lat;
        int site;
    } rows[] = {{-19.5, 0, 2}, {-20.5, 0, -1}, {19.5, 0, 2}, {20.5, 0, -1},
                {0, 19.5, 2},  {0, 20.5, -1},  {0, -19.5, 2}, {0, -20.5, -1},
                // the box's own edges lie outside it
                {-20, 0, -1},  {20, 0, -1},    {0, 20, -1},   {0, -20, -1}};
    float population = 0, capita = 0;
    std::int64_t profit = 0;
    for (const auto& row : rows) {
        exec("DELETE FROM CitiesInfo");
        addCity(1, "Home", 100, 100, 0, 0);
        addCity(2, "Far", 100, 100, row.lon, row.lat, 0);
        setCompany(1, "HQ_ID = 1");
        exec("DELETE FROM FactoryInfo");
        addFactory(1, 1, 1, 0, 10);
        EXPECT_EQ(gd->aiWhereToBuildAt(1, false, population, capita, profit), row.site) << row.lon << " " << row.lat;
    }
}

TEST_F(RivalGoalData, NewBranchDealersPricesAndNotice) {
    exec("INSERT INTO CarTypes (IndexID, CarType, WealthIndex) VALUES (1, 'Sedan', 5), (2, 'Limousine', 6)");
    addCar(1, 1, 1899, 12000, 1, "Sedan");
    addCar(2, 1, 1899, 12000, 1, "Limousine");
    addCar(3, 1, 1899, 12000, 0, "Sedan");  // not in production
    addCar(4, 1, 1899, 12000, 1, "Sedan");
    exec("UPDATE CarInfo SET isRaceCar = 1 WHERE Car_ID = 4");
    gd->currentYear = 1900;  // y = 5
    struct Case {
        float association;
        int dealers;
    } cases[] = {{0.05f, 6}, {0.1f, 7}, {0.2f, 7}, {0.35f, 7}, {0.5f, 1}, {0.6f, 1}, {1.0f, 1}};
    for (const Case& c : cases) {
        ASSERT_TRUE(gd->aiInsertNewBranch(1, "1", 0.5f, 0.5f, 0.5f, 0.5f, c.association, 0.3f, 1000, 100, 9, 5, 5, 5, 26));
        EXPECT_EQ(value("SELECT Current_Dealer FROM BranchInfo ORDER BY Branch_ID DESC LIMIT 1"), std::to_string(c.dealers))
            << c.association;
    }
    // 1902 (y = 7) tells the bands apart: 7 % 10 + 1, 7 % 8 + 2, 7 % 5 + 1, then trunc(2 (a + 1) + 1).
    gd->currentYear = 1902;
    struct Band {
        float association;
        int dealers;
    } bands[] = {{0.09f, 8}, {0.1f, 9}, {0.34f, 9}, {0.36f, 3}, {0.59f, 3}, {0.61f, 4}, {1.0f, 5}};
    for (const Band& b : bands) {
        ASSERT_TRUE(gd->aiInsertNewBranch(1, "1", 0.5f, 0.5f, 0.5f, 0.5f, b.association, 0.3f, 1000, 100, 9, 5, 5, 5, 26));
        EXPECT_EQ(value("SELECT Current_Dealer FROM BranchInfo ORDER BY Branch_ID DESC LIMIT 1"), std::to_string(b.dealers))
            << b.association;
    }
    // 1904 (y = 9): trunc(4 x 1.9 + 1) = 8 for 0.9; 1905 (y = 10): 10 % 10 + 1 = 1 for 0.05; 1901 (y = 6):
    // trunc(1 x 1.9 + 1) = trunc(2.9) = 2 for 0.9. From y = 8 on the second band's remainder of 8 shows:
    // 1903 (y = 8): 8 % 8 + 2 = 2 and 1904: 9 % 8 + 2 = 3 for 0.2 (a remainder of 9 would give 10 and 11).
    for (auto [year, association, dealers] :
         {std::tuple{1904, 0.9f, 8}, std::tuple{1905, 0.05f, 1}, std::tuple{1901, 0.9f, 2}, std::tuple{1903, 0.2f, 2},
          std::tuple{1904, 0.2f, 3}}) {
        gd->currentYear = year;
        ASSERT_TRUE(gd->aiInsertNewBranch(1, "1", 0.5f, 0.5f, 0.5f, 0.5f, association, 0.3f, 1000, 100, 9, 5, 5, 5, 26));
        EXPECT_EQ(value("SELECT Current_Dealer FROM BranchInfo ORDER BY Branch_ID DESC LIMIT 1"), std::to_string(dealers))
            << year;
    }
    gd->currentYear = 1902;
    EXPECT_EQ(value("SELECT MIN(Branch_ID) FROM BranchInfo"), "1");
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarDistro WHERE Branch_ID = 1"), "2");  // no retired or race car
    EXPECT_DOUBLE_EQ(number("SELECT SellPrice FROM CarDistro WHERE Branch_ID = 1 AND Car_ID = 1"), 12000 * (1.9 + 5 / 12.0));
    EXPECT_DOUBLE_EQ(number("SELECT SellPrice FROM CarDistro WHERE Branch_ID = 1 AND Car_ID = 2"), 12000 * (2.35 + 6 / 12.0));
    // A new branch's offers start with the widest reach and no lock.
    EXPECT_EQ(value("SELECT group_concat(DISTINCT MaxDistance || '/' || LockDistance) FROM CarDistro WHERE Branch_ID = 1"),
              "20004/0");
    // The levels are stored as their six-decimal figures.
    ASSERT_TRUE(gd->aiInsertNewBranch(1, "1", 0.5f, 0.1234567f, 0.5f, 0.5f, 0.2f, 0.3f, 1000, 100, 9, 5, 5, 5, 26));
    EXPECT_EQ(value("SELECT Dealer_Resources || ' ' || Max_Dealer_Resources || ' ' || Sales_Efficiency FROM BranchInfo "
                    "ORDER BY Branch_ID DESC LIMIT 1"),
              "0.123457 0.123457 0.3");
    // The whole row, every figure in its own column: the maxima are the levels given, the morale is full and
    // the branch is dated this year (1902, y = 7: 7 % 8 + 2 = 9 dealers for 0.2).
    ASSERT_TRUE(gd->aiInsertNewBranch(1, "2", 0.25f, 0.5f, 0.75f, 0.125f, 0.2f, 0.375f, 1000, 100, 12, 5, 6, 4, 26));
    EXPECT_EQ(value("SELECT Company_ID || ' ' || Creator_ID || ' ' || City_ID || ' ' || Focus || ' ' || Dealer_Resources "
                    "|| ' ' || Sales_Resources || ' ' || Personnal || ' ' || Construction_Cost || ' ' || Monthly_Cost || ' ' "
                    "|| Dealer_Association || ' ' || Sales_Efficiency || ' ' || Current_Dealer || ' ' || MAX_Dealers || ' ' "
                    "|| Employees || ' ' || Current_Max_Employees || ' ' || Max_Employees || ' ' || Employee_Wage || ' ' || "
                    "Employee_Moral || ' ' || Max_Dealer_Resources || ' ' || Max_Sales_Efficiency || ' ' || Max_Personnal || "
                    "' ' || Max_Sales_Resources || ' ' || YearBuilt FROM BranchInfo ORDER BY Branch_ID DESC LIMIT 1"),
              "1 1 2 0.25 0.5 0.75 0.125 1000 100 0.2 0.375 9 12 4 5 6 26 100 0.5 0.375 0.125 0.75 1902");
    EXPECT_TRUE(gd->rivalBranchNotices.empty());
    addBranch(50, 0, 1);
    gd->aiInsertNewBranch(1, "1", 0.5f, 0.5f, 0.5f, 0.5f, 0.2f, 0.3f, 1000, 100, 9, 5, 5, 5, 26);
    EXPECT_EQ(gd->rivalBranchNotices.size(), 1u);

    // A vehicle of a type without a row has no price: the branch is not opened, nothing of it is
    // kept and the player hears of no branch.
    addCar(5, 1, 1899, 12000, 1, "Ghost");
    const std::string branches = value("SELECT COUNT(*) FROM BranchInfo");
    EXPECT_FALSE(gd->aiInsertNewBranch(1, "1", 0.5f, 0.5f, 0.5f, 0.5f, 0.2f, 0.3f, 1000, 100, 9, 5, 5, 5, 26));
    EXPECT_EQ(value("SELECT COUNT(*) FROM BranchInfo"), branches);
    EXPECT_EQ(gd->rivalBranchNotices.size(), 1u);
    EXPECT_TRUE(logged("\nException Occured aiInsertNewBranch.\n"));
}

TEST_F(RivalGoalData, PreferredTypesFollowTheYearRulesAndSkipRecentModels) {
    exec("INSERT INTO CarTypes (IndexID, CarType, Year, Death, Civil, PopularityValue, NApop, EUpop, SApop, AFpop, ASpop, "
         "AUpop) VALUES (1, 'New', 1950, 1990, 1, 1, 1, 1, 1, 1, 1, 1), (2, 'Old', 1920, 1990, 1, 1, 1, 1, 1, 1, 1, 1), "
         "(3, 'Dying', 1920, 1950, 1, 1, 1, 1, 1, 1, 1, 1), (4, 'Army', 1920, 1990, 0, 1, 1, 1, 1, 1, 1, 1), "
         "(5, 'Built', 1920, 1990, 1, 1, 1, 1, 1, 1, 1, 1)");
    addCar(1, 1, 1949, 1000, 1, "Built");  // a model one year old
    const float weights[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    std::multimap<int, std::string> generic, preferring;
    gd->fillAIPreferedCarTypeList(generic, weights, 1, 1);
    gd->fillAIPreferedCarTypeList(preferring, weights, 0, 1);
    auto types = [](const std::multimap<int, std::string>& m) {
        std::set<std::string> s;
        for (const auto& [score, type] : m) s.insert(type);
        return s;
    };
    EXPECT_EQ(types(generic), (std::set<std::string>{"New", "Old"}));
    EXPECT_EQ(types(preferring), (std::set<std::string>{"Old"}));
    // With every weight 0 the score is the popularity terms plus a draw.
    const int score = preferring.begin()->first;
    const int usual = static_cast<int>(1 * 250 + ((1 + 1) * 1.5 + (1 + 1) * 0.2 + 1 + 1) * 400);
    const int rare = static_cast<int>(1 * 150 + ((1 + 1) * 1.5 + (1 + 1) * 0.2 + 1 + 1) * 200);
    EXPECT_TRUE((score >= usual && score <= usual + 300) || (score >= rare && score <= rare + 120)) << score;
}

// A designer with preferences scores a type by its ratings times the marque's weights times 30 (50
// in one draw of five, the rare case) plus its popularity and regional terms and a draw; a generic
// designer only draws, up to (NA + EU) x 1.25 + (SA + AF) x 0.1 + AS + AU, times 1000, plus 1000.
TEST_F(RivalGoalData, PreferredTypeScoresWeighTheRatingsAndThePopularity) {
    exec("INSERT INTO CarTypes (IndexID, CarType, Year, Death, Civil, PopularityValue, NApop, EUpop, SApop, AFpop, ASpop, "
         "AUpop, Rating_Performance, Rating_Drivability, Rating_Luxury, Rating_Safety, Rating_Fuel, Rating_Power, "
         "Rating_Cargo, Rating_Dependability) VALUES (1, 'Old', 1920, 1990, 1, 1, 1, 1, 1, 1, 1, 1, 0.4, 0.4, 0.4, 0.4, "
         "0.4, 0.4, 0.4, 0.4)");
    const float weights[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    // Ratings 0.4 x 30 x (1 + ... + 8) = 432; popularity 250; (1 + 1) x 1.5 + (1 + 1) x 0.2 + 1 + 1 = 5.4, x 400
    // = 2,160: 2,842 and a draw up to 300. Rare: 0.4 x 50 x 36 = 720, 150, 5.4 x 200: 1,950 and up to 120.
    // The least built civil type gets 1,000 more in the usual form only.
    struct Case {
        bool usual;
        int base;
        std::uint32_t draw;
        const char* leastBuilt;
    } cases[] = {{true, 2842, 300, ""}, {false, 1950, 120, ""}, {true, 3842, 300, "Old"}, {false, 1950, 120, "Old"}};
    for (const Case& c : cases) {
        gd->leastBuiltCivilType = c.leastBuilt;
        // A seed of the case's form whose draw also shows its bound: one up to a bound one higher differs.
        std::uint32_t seed = 1;
        RandomGenerator replay;
        for (;; ++seed) {
            replay.seed(seed);
            if ((replay.nextIntUpTo(4) != 0) != c.usual) continue;
            RandomGenerator same = replay, wider = replay;
            if (same.nextIntUpTo(c.draw) != wider.nextIntUpTo(c.draw + 1)) break;
        }
        gd->random().seed(seed);
        std::multimap<int, std::string> out;
        gd->fillAIPreferedCarTypeList(out, weights, 0, 1);
        ASSERT_EQ(out.size(), 1u) << c.usual;
        EXPECT_EQ(out.begin()->first, c.base + static_cast<int>(replay.nextIntUpTo(c.draw))) << c.usual;
    }
    gd->leastBuiltCivilType.clear();
    // Generic, every popularity 1: (1 + 1) x 1.25 + (1 + 1) x 0.1 + 1 + 1 = 4.7, a draw up to 5,700.
    // South America and Africa weigh 0.1 each: with only those at 5, w = 10 x 0.1 = 1, a draw up to 2,000 (on
    // a seed where a draw up to 2,150 would give another figure).
    std::uint32_t southern = 1;
    while (nextDraw(southern, 2000) == nextDraw(southern, 2150)) ++southern;
    const char* const everyRegion = "NApop = 1, EUpop = 1, SApop = 1, AFpop = 1, ASpop = 1, AUpop = 1";
    struct GenericCase {
        const char* popularities;
        std::uint32_t seed;
        std::uint32_t bound;
    } generic[] = {{everyRegion, 3, 5700},
                   {everyRegion, 4, 5700},
                   {"NApop = 0, EUpop = 0, SApop = 5, AFpop = 5, ASpop = 0, AUpop = 0", southern, 2000}};
    for (const GenericCase& c : generic) {
        exec(std::string("UPDATE CarTypes SET ") + c.popularities);
        gd->random().seed(c.seed);
        std::multimap<int, std::string> out;
        gd->fillAIPreferedCarTypeList(out, weights, 1, 1);
        ASSERT_EQ(out.size(), 1u) << c.popularities << " seed " << c.seed;
        EXPECT_EQ(out.begin()->first, static_cast<int>(nextDraw(c.seed, c.bound))) << c.popularities << " seed " << c.seed;
    }
    exec(std::string("UPDATE CarTypes SET ") + everyRegion);
    // A model of the type two years old keeps it out; one three years old lets it in unless a draw up to 3,
    // after the score's, is 0. One seed's draw is not 0; the other's is 0 where a draw up to 4 would not be.
    std::uint32_t seed = 1;
    for (;; ++seed) {
        RandomGenerator probe;
        probe.seed(seed);
        probe.nextIntUpTo(5700);
        if (probe.nextIntUpTo(3) != 0) break;
    }
    std::uint32_t zero = 1;
    for (;; ++zero) {
        RandomGenerator probe;
        probe.seed(zero);
        probe.nextIntUpTo(5700);
        RandomGenerator wider = probe;
        if (probe.nextIntUpTo(3) == 0 && wider.nextIntUpTo(4) != 0) break;
    }
    struct BuiltCase {
        int built;
        std::uint32_t seed;
        bool kept;
    } built[] = {{1948, seed, false}, {1947, seed, true}, {1947, zero, false}};
    for (const BuiltCase& c : built) {
        exec("DELETE FROM CarInfo");
        addCar(1, 1, c.built, 1000, 1, "Old");
        gd->random().seed(c.seed);
        std::multimap<int, std::string> out;
        gd->fillAIPreferedCarTypeList(out, weights, 1, 1);
        EXPECT_EQ(out.size(), c.kept ? 1u : 0u) << c.built << " seed " << c.seed;
    }
}

// Away from home the first box (10 degrees) takes cities above 0.8 x the floor of 100,000, the second
// (40 degrees) above 0.6 x; the third takes any. A city just under a box's bar is passed over for the
// best city of the next box.
TEST_F(RivalGoalData, EachBranchSearchBoxHasItsPopulationBar) {
    exec("DELETE FROM CitiesInfo");
    addCity(1, "Home", 100, 100, 0, 0);
    setCompany(1, "HQ_ID = 1");
    addBranch(1, 1, 1);
    addCity(2, "Far", 0, 4000, 5, 5);         // in the first box
    addCity(3, "Far", 0, 4000, 30, 30);       // in the second
    addCity(4, "Far", 9000000, 4000, -45, 0);  // in the third only, the best of all
    // The boxes also need infrastructure above 10: the second city at 10.5 qualifies, at 10 it does not.
    struct Case {
        long long first, second;
        double secondInfrastructure;
        int site;
    } cases[] = {{80001, 5000000, 50, 2}, {80000, 5000000, 50, 3}, {0, 60001, 50, 3}, {0, 60000, 50, 4},
                 {0, 5000000, 10.5, 3},  {0, 5000000, 10, 4}};
    float population = 0, capita = 0;
    std::int64_t profit = 0;
    for (const Case& c : cases) {
        exec("UPDATE CitiesInfo SET City_POPULATION = " + std::to_string(c.first) + " WHERE City_ID = 2");
        exec("UPDATE CitiesInfo SET City_POPULATION = " + std::to_string(c.second) + ", City_INF = " +
             std::to_string(c.secondInfrastructure) + " WHERE City_ID = 3");
        EXPECT_EQ(gd->aiWhereToBuildAt(1, true, population, capita, profit), c.site) << c.first << " " << c.second;
    }
}

// A factory goes first to a branch city whose manufacturing is above 30, else to the best such city within
// 20 degrees.
TEST_F(RivalGoalData, FactorySitesNeedManufacturingAboveThirty) {
    exec("DELETE FROM CitiesInfo");
    addCity(1, "Home", 100, 100, 0, 0, 1, 50, 31);
    addCity(2, "Home", 100, 100, 10, 10, 1, 50, 60);
    setCompany(1, "HQ_ID = 1");
    addBranch(1, 1, 1);
    float population = 0, capita = 0;
    std::int64_t profit = 0;
    for (const auto& [manufacturing, site] : {std::pair<int, int>{31, 1}, {30, 2}}) {
        exec("UPDATE CitiesInfo SET City_MNF = " + std::to_string(manufacturing) + " WHERE City_ID = 1");
        EXPECT_EQ(gd->aiWhereToBuildAt(1, false, population, capita, profit), site) << manufacturing;
    }
    // With no city manufacturing above 30 the factory goes to a peaceful city (government 1) without one of
    // the company's factories, and only this search gives the city's figures against the means: city 2,
    // 300 people and a capita of 50 against means of 200 and 100, gives 1.5 and 0.5. Restricted (0) or at
    // war (-1) it is no site, and the figures stay the means.
    exec("UPDATE CitiesInfo SET City_MNF = 30");
    exec("UPDATE CitiesInfo SET City_POPULATION = 100, City_CAP = 150 WHERE City_ID = 1");
    exec("UPDATE CitiesInfo SET City_POPULATION = 300, City_CAP = 50 WHERE City_ID = 2");
    addFactory(1, 1, 1, 0, 10);
    // At 31 city 2 is found by the search within 20 degrees, which leaves the figures at the means.
    const struct {
        int manufacturing, government, site;
        const char* figures;
    } rows[] = {{30, 1, 2, "1.500000 0.500000"},
                {30, 0, -1, "200.000000 100.000000"},
                {30, -1, -1, "200.000000 100.000000"},
                {31, 1, 2, "200.000000 100.000000"}};
    for (const auto& row : rows) {
        exec("UPDATE CitiesInfo SET City_GOVERN = " + std::to_string(row.government) + ", City_MNF = " +
             std::to_string(row.manufacturing) + " WHERE City_ID = 2");
        EXPECT_EQ(gd->aiWhereToBuildAt(1, false, population, capita, profit), row.site) << row.government;
        EXPECT_EQ(std::to_string(population) + " " + std::to_string(capita), row.figures) << row.government;
    }
    // With both cities peaceful, at 30 and without the factory, the site is the first city of the
    // database's seeded random order, not a later one: for each seed the same draw, run here first, names
    // the site and its figures (city 1: 100 / 200 and 150 / 100), and over the seeds both cities come up.
    exec("UPDATE CitiesInfo SET City_GOVERN = 1, City_MNF = 30");
    exec("DELETE FROM FactoryInfo");
    const std::map<std::string, std::string> figuresOf = {{"1", "0.500000 1.500000"}, {"2", "1.500000 0.500000"}};
    std::set<std::string> sites;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE("database seed " + std::to_string(seed));
        gd->database().SeedRandom(seed);
        const std::string first = value(
            "SELECT City_ID FROM CitiesInfo WHERE City_ID NOT IN (SELECT City_ID FROM FactoryInfo WHERE "
            "Company_ID = 1) AND City_GOVERN = 1 ORDER BY RANDOM() LIMIT 1");
        sites.insert(first);
        gd->database().SeedRandom(seed);
        EXPECT_EQ(std::to_string(gd->aiWhereToBuildAt(1, false, population, capita, profit)), first);
        EXPECT_EQ(std::to_string(population) + " " + std::to_string(capita), figuresOf.at(first));
    }
    EXPECT_EQ(sites, (std::set<std::string>{"1", "2"}));
}

}  // namespace
