// The rival planner: which candidates are scored when, their values by the rules, the
// threshold, the run order, and the quarter's driver.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/RandomGenerator.h"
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

    // A profitable company may also deal in shares: income above 1.1 x (costs + 1 + 1), the second 1 from the
    // query. Costs 98: the bar is 1.1 x 100 = 110.
    setCompany(1, "INCOME_LASTYEAR = 110, COST_TOTAL_LASTYEAR = 98");
    EXPECT_EQ(names(score(11, 1950)), with(base, {"CloseBranch", "KillCar", "KillComponent"}));
    setCompany(1, "INCOME_LASTYEAR = 111, COST_TOTAL_LASTYEAR = 98");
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
