// The rival planner: which candidates are scored when, their values by the rules, the
// threshold, the run order, and the quarter's driver.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/RandomGenerator.h"
#include "data/rivals/tests/RivalWorld.h"
#include "turn/rivals/AIPlanner.h"
#include "turn/rivals/RivalsTurn.h"

namespace {

class Planner : public RivalWorld {
protected:
    void SetUp() override {
        RivalWorld::SetUp();
        gd->computeYearFactors();
        company(0, "Player", 1);
        company(1, "Rival", 1);
        addCity(1, "Land", 1000000, 4000, 0, 0);
        exec("INSERT INTO AIData (CompID, GenericDesigner, DesignAggression, SellAggression, MarketingAggression, "
             "PriceAggression, ExpansionAggression, ExportDesigns) VALUES (1, 1, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5)");
    }
    static std::vector<std::string> names(const std::vector<AIGoalCandidate>& candidates) {
        std::vector<std::string> out;
        for (const auto& c : candidates) out.push_back(c.name);
        return out;
    }
    static float valueOf(const std::vector<AIGoalCandidate>& candidates, const std::string& name) {
        for (const auto& c : candidates)
            if (c.name == name) return c.value;
        return -1;
    }
    std::vector<AIGoalCandidate> score(int month, int year) {
        gd->currentTurn = month;
        gd->currentYear = year;
        AIPlanner planner(*gd, 1);
        return planner.scoreGoals(planner.readBehaviour());
    }
};

TEST_F(Planner, CandidatesDependOnTheQuarterAndTheHomeAtWar) {
    const std::vector<std::string> base = {"DesignCar",     "BuildFactory",  "CloseFactory", "BuildBranch",
                                           "IncreaseCarPrice", "AdjustMarketing", "AdjustLobbying", "AdjustBanking",
                                           "Racing",        "StockIPO",      "StockSell",    "StockAdjustDividend"};
    auto with = [&](std::vector<std::string> front, std::vector<std::string> tail) {
        std::vector<std::string> all = front;
        all.insert(all.end(), tail.begin(), tail.end());
        return all;
    };
    EXPECT_EQ(names(score(2, 1950)), with(base, {"CloseBranch", "KillCar", "KillComponent"}));
    EXPECT_EQ(names(score(5, 1950)), with(base, {"CloseBranch", "SellDesign", "KillCar", "KillComponent"}));
    std::vector<std::string> august = base;
    august.insert(august.begin() + 4, "ReduceCarPrice");
    EXPECT_EQ(names(score(8, 1950)), with(august, {"CloseBranch", "KillCar", "KillComponent"}));
    EXPECT_EQ(names(score(8, 1951)), with(base, {"CloseBranch", "KillCar", "KillComponent"}));
    // Every even year, not only those divisible by 3 or 4.
    EXPECT_EQ(names(score(8, 1954)), with(august, {"CloseBranch", "KillCar", "KillComponent"}));

    // A profitable company may also deal in shares: income above 1.1 x (costs + 1), the 1 added by the
    // query. Costs 99: the bar is 1.1 x 100 = 110.
    setCompany(1, "INCOME_LASTYEAR = 110, COST_TOTAL_LASTYEAR = 99");
    EXPECT_EQ(names(score(11, 1950)), with(base, {"CloseBranch", "KillCar", "KillComponent"}));
    setCompany(1, "INCOME_LASTYEAR = 111, COST_TOTAL_LASTYEAR = 99");
    EXPECT_EQ(names(score(11, 1950)), with(base, {"StockTakeOver", "StockBuy", "CloseBranch", "KillCar", "KillComponent"}));

    gd->noMarketing = true;
    auto noMarketing = names(score(11, 1951));
    EXPECT_EQ(std::count(noMarketing.begin(), noMarketing.end(), "AdjustMarketing"), 0);

    exec("UPDATE CitiesInfo SET City_GOVERN = -1");
    EXPECT_EQ(names(score(5, 1950)), (std::vector<std::string>{"CloseBranch", "SellDesign", "KillCar", "KillComponent"}));
}

TEST_F(Planner, FixedValuesByRule) {
    struct Case {
        int month, year;
        const char* name;
        float value;
    } cases[] = {
        {5, 1950, "KillComponent", 5.0f}, {5, 1951, "KillComponent", 0.0f}, {2, 1950, "KillComponent", 0.0f},
        {5, 1950, "AdjustBanking", 0.0f}, {5, 1950, "Racing", 0.0f},        {11, 1950, "KillCar", 0.0f},
        {5, 1950, "DesignCar", 5.0f},  // spare capacity (no factory) and no car in production
    };
    for (const Case& c : cases) EXPECT_EQ(valueOf(score(c.month, c.year), c.name), c.value) << c.name << " " << c.month;
    addFactory(1, 1, 1, 10, 10);  // full factories: no new design, whatever the cars' age
    EXPECT_EQ(valueOf(score(5, 1950), "DesignCar"), 0.0f);
    // Nor for a range six years old that still sells: no room stops it before any draw.
    addCar(1, 1, 1945);
    exec("UPDATE CarInfo SET sold_this_month = 3, isRaceCar = 0");
    EXPECT_EQ(valueOf(score(5, 1950), "DesignCar"), 0.0f);
}

TEST_F(Planner, ZeroAggressionClosesEveryGate) {
    // Data that would score: demand for higher prices, a profitable racing entrant, old designs.
    setCompany(1, "FUNDS_ONHAND = 1000, INCOME_LASTYEAR = 2000, COST_TOTAL_LASTYEAR = 1000, INCOME_LASTTURN = 200, "
                  "COST_TOTAL_LASTTURN = 100");
    exec("INSERT INTO CarDistro (Index_ID, Company_ID, City_ID, Car_ID, Possible_Sales, Sold_This_Month) VALUES "
         "(1, 1, 1, 1, 10, 1)");
    exec("UPDATE AIData SET SellAggression = 0, MarketingAggression = 0, PriceAggression = 0, ExpansionAggression = 0, "
         "ExportDesigns = 0");
    struct Case {
        int month;
        const char* name;
    } cases[] = {{2, "IncreaseCarPrice"}, {2, "Racing"},    {2, "StockIPO"},      {2, "StockSell"},
                 {5, "SellDesign"},       {8, "ReduceCarPrice"}, {2, "StockTakeOver"}, {2, "StockBuy"}};
    for (const Case& c : cases) EXPECT_EQ(valueOf(score(c.month, 1950), c.name), 0.0f) << c.name;
    // With full aggression the racing gate opens: 3.5 for an entrant whose income beats its costs by 15%.
    exec("UPDATE AIData SET MarketingAggression = 1");
    EXPECT_EQ(valueOf(score(2, 1950), "Racing"), 3.5f);
}

TEST_F(Planner, AnAgeingRangeGetsANewDesignWhenTheDrawBeatsNinetyLessAggressionAndAge) {
    addFactory(1, 1, 1, 8, 10);  // 80% used: spare, not idle
    addCar(1, 1, 1945);          // AVG(1950 - (1945 - 1)) = 6
    exec("UPDATE CarInfo SET sold_this_month = 3, isRaceCar = 0");
    gd->currentTurn = 11;
    gd->currentYear = 1950;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        AIPlanner planner(*gd, 1);
        AIBehaviorInfo info;
        info.DesignAggression = 0.5f;
        gd->random().seed(seed);
        RandomGenerator same;
        same.seed(seed);
        const int r = static_cast<int>(same.nextIntUpTo(100));
        EXPECT_EQ(planner.designCarValue(info), r > 90 - 10 * 0.5f - 6 ? 5.0f : 0.0f) << r;
    }
}

TEST_F(Planner, EachGateOpensOnlyBelowItsBar) {
    // The data of the test above scores a draw of 0..2 for a price rise (one is sought that is not 0),
    // 3.5 for racing and 5 for selling a design.
    // Each gate passes when the draw U lies below its bar: 2.5 x price aggression, marketing
    // aggression (racing, in February), export designs (not above). A draw a hundredth below the bar
    // opens it, one a hundredth above keeps it shut.
    setCompany(1, "FUNDS_ONHAND = 1000, INCOME_LASTYEAR = 2000, COST_TOTAL_LASTYEAR = 1000, INCOME_LASTTURN = 200, "
                  "COST_TOTAL_LASTTURN = 100");
    exec("INSERT INTO CarDistro (Index_ID, Company_ID, City_ID, Car_ID, Possible_Sales, Sold_This_Month) VALUES "
         "(1, 1, 1, 1, 10, 1)");
    gd->currentTurn = 2;
    gd->currentYear = 1950;
    struct Case {
        const char* gate;
        double bar;  // 2.5 x 0.2, 0.5, 0.5
        float value;  // 0: the price rise's draw
    } cases[] = {{"IncreaseCarPrice", 0.5, 0.0f}, {"Racing", 0.5, 3.5f}, {"SellDesign", 0.5, 5.0f}};
    for (const Case& c : cases) {
        for (double offset : {-0.01, 0.01}) {
            SCOPED_TRACE(std::string(c.gate) + " " + std::to_string(offset));
            std::uint32_t seed = 1;
            float open = c.value;
            for (;; ++seed) {
                RandomGenerator probe;
                probe.seed(seed);
                const double u = probe.nextRealExclusive(1.0);
                if (c.value == 0) open = static_cast<float>(probe.nextIntUpTo(2));
                if (open != 0 && (offset < 0 ? u > c.bar + offset && u < c.bar : u > c.bar && u < c.bar + offset)) break;
            }
            AIPlanner planner(*gd, 1);
            AIBehaviorInfo info;
            info.PriceAggression = 0.2f;
            info.MarketingAggression = 0.5f;
            info.ExportDesigns = 0.5f;
            gd->random().seed(seed);
            const std::string gate = c.gate;
            const float value = gate == "IncreaseCarPrice" ? planner.increasePriceValue(info)
                                : gate == "Racing"         ? planner.racingValue(info)
                                                           : planner.sellDesignValue(info);
            EXPECT_EQ(value, offset < 0 ? open : 0.0f);
        }
    }
}

TEST_F(Planner, ThePriceCutAndShareGatesOpenOnlyBelowTheirBars) {
    // Sell and expansion aggression 0.4, marketing aggression 0.4. Bars for the draw U: a price cut
    // 1.5 x 0.4 = 0.6, a share issue 1.25 x 0.4 = 0.5, a share sale 1.5 x 0.4 = 0.6, a takeover 0.4,
    // a share purchase 1.1 x 0.4 > 2U, so U below 0.22. Each case's data makes its goal score above
    // zero (the score's own draw replayed after U); a draw a hundredth below the bar opens the gate,
    // one a hundredth above keeps it shut.
    gd->currentTurn = 8;
    gd->currentYear = 1950;
    company(2, "Target", 1);
    setCompany(2, "ACTIVE = 1, STOCKS_PRICE = 1, STOCKS_ISSUED = 1000");
    using Score = float (*)(RandomGenerator&);
    struct Case {
        const char* gate;
        double bar;
        const char* data;
        Score score;
    } cases[] = {
        // A factory with room: a draw of 3 or 4 stands, else a second draw of 0..4.
        {"ReduceCarPrice", 0.6, "STOCKS_PRICE = 0",
         [](RandomGenerator& g) {
             const std::uint32_t r = g.nextIntUpTo(4);
             return static_cast<float>(r > 2 ? r : g.nextIntUpTo(4));
         }},
        // Unlisted, founded before 1958, with last year's income: a draw below 1.5.
        {"StockIPO", 0.5, "STOCKS_PRICE = 0, FOUNDED = 1940, INCOME_LASTYEAR = 50",
         [](RandomGenerator& g) { return static_cast<float>(g.nextRealExclusive(1.5)); }},
        // Listed and short of money: 5.
        {"StockSell", 0.6, "STOCKS_PRICE = 10, FUNDS_ONHAND = 0, COST_TOTAL_TURN = 100, INCOME_TURN = 0",
         [](RandomGenerator&) { return 5.0f; }},
        // Profit of 1000 over two years, funds above 15 times it, the target worth under half the funds:
        // a draw of 0..2.
        {"StockTakeOver", 0.4, "STOCKS_PRICE = 0, FUNDS_ONHAND = 1000000, INCOME_LASTYEAR = 1000",
         [](RandomGenerator& g) { return static_cast<float>(g.nextIntUpTo(2)); }},
        // Spare money above twice that profit: a draw below 4.
        {"StockBuy", 0.22, "STOCKS_PRICE = 0, FUNDS_ONHAND = 1000000, INCOME_LASTYEAR = 1000",
         [](RandomGenerator& g) { return static_cast<float>(g.nextRealExclusive(4.0)); }},
    };
    addFactory(1, 1, 1, 8, 10);
    for (const Case& c : cases) {
        setCompany(1, std::string("STOCKS_PRICE = 0, FUNDS_ONHAND = 0, COST_TOTAL_TURN = 0, INCOME_TURN = 0, "
                                  "INCOME_LASTYEAR = 0, FOUNDED = 1940, ") + c.data);
        for (double offset : {-0.01, 0.01}) {
            SCOPED_TRACE(std::string(c.gate) + " " + std::to_string(offset));
            std::uint32_t seed = 1;
            float open = 0;
            for (;; ++seed) {
                RandomGenerator probe;
                probe.seed(seed);
                const double u = probe.nextRealExclusive(1.0);
                open = c.score(probe);
                if (open != 0 && (offset < 0 ? u > c.bar + offset && u < c.bar : u > c.bar && u < c.bar + offset)) break;
            }
            AIPlanner planner(*gd, 1);
            AIBehaviorInfo info;
            info.SellAggression = info.MarketingAggression = info.ExpansionAggression = 0.4f;
            gd->random().seed(seed);
            const std::string gate = c.gate;
            const float value = gate == "ReduceCarPrice" ? planner.reducePriceValue(info)
                                : gate == "StockIPO"     ? planner.stockIPOValue(info)
                                : gate == "StockSell"    ? planner.stockSellValue(info)
                                : gate == "StockTakeOver" ? planner.stockTakeOverValue(info)
                                                          : planner.stockBuyValue(info);
            EXPECT_EQ(value, offset < 0 ? open : 0.0f);
        }
    }
}

TEST_F(Planner, ANewDesignNeedsADrawAboveItsBarExactly) {
    // Design aggression 0.5 and average age 6: the bar is 90 - 5 - 6 = 79; a draw of 79 stays, 80 designs.
    addFactory(1, 1, 1, 8, 10);
    addCar(1, 1, 1945);
    exec("UPDATE CarInfo SET sold_this_month = 3, isRaceCar = 0");
    gd->currentTurn = 11;
    gd->currentYear = 1950;
    for (std::uint32_t draw : {79u, 80u}) {
        std::uint32_t seed = 1;
        for (;; ++seed) {
            RandomGenerator probe;
            probe.seed(seed);
            if (probe.nextIntUpTo(100) == draw) break;
        }
        AIPlanner planner(*gd, 1);
        AIBehaviorInfo info;
        info.DesignAggression = 0.5f;
        gd->random().seed(seed);
        EXPECT_EQ(planner.designCarValue(info), draw == 80 ? 5.0f : 0.0f) << draw;
    }
}

TEST_F(Planner, OnlyValuesAboveOneAreChosenAndTheDesignRunsFirst) {
    AIPlanner planner(*gd, 1);
    const auto runList = planner.chooseGoals({{1.0f, "BuildFactory"},
                                              {1.01f, "CloseBranch"},
                                              {0.0f, "AdjustBanking"},
                                              {5.0f, "DesignCar"},
                                              {2.0f, "IncreaseCarPrice"}});
    EXPECT_EQ(runList, (std::vector<std::string>{"DesignCar", "CloseBranch", "IncreaseCarPrice"}));
    EXPECT_NE(planner.manager().findByName("CloseBranch"), nullptr);
    EXPECT_EQ(planner.manager().findByName("BuildFactory"), nullptr);
    EXPECT_EQ(planner.manager().findByName("CloseBranch")->companyId, 1);
    planner.runGoals(runList);
    EXPECT_EQ(planner.manager().stackDepth(), 1u);  // each goal exits before the next
}

TEST_F(Planner, AMarqueOrAnInactiveCompanyPlansNothing) {
    company(2, "Marque", 1);
    setCompany(2, "OWNER_ID = 1");
    exec("INSERT INTO AIData (CompID, GenericDesigner) VALUES (2, 1)");
    AIPlanner planner(*gd, 2);
    planner.runCompanyTurn();
    EXPECT_TRUE(planner.lastRunList().empty());
    AIPlanner rival(*gd, 1);
    gd->currentTurn = 5;
    rival.runCompanyTurn();
    EXPECT_FALSE(rival.lastRunList().empty());  // DesignCar and KillComponent at least
}

TEST_F(Planner, TheQuartersTurnRunsEveryActiveRival) {
    gd->currentTurn = 5;
    gd->currentYear = 1950;
    company(2, "Second", 1);
    exec("INSERT INTO AIData (CompID, GenericDesigner) VALUES (2, 1)");
    exec("UPDATE CompanyList SET FUNDS_ONHAND = 50000000");
    exec("UPDATE CitiesInfo SET City_MNF = 60");
    rivals::runRivalsTurn(*gd);
    // Without factory capacity each rival chooses a factory and builds one.
    EXPECT_EQ(column("SELECT Company_ID FROM FactoryInfo ORDER BY Company_ID"), (std::vector<std::string>{"1", "2"}));
}

}  // namespace
