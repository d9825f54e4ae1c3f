// Dealership grants and the small rules of single screens and month-end steps.
#include <gtest/gtest.h>

#include <cmath>

#include "core/RandomGenerator.h"
#include "base/FastPow.h"
#include "data/testing/MarketWorld.h"

namespace {

using SmallRules = MarketWorld;

TEST_F(SmallRules, DealershipGrantAddsADealerAndWaitsOutItsCoolDown) {
    branch(1, 0, 1);  // 5 dealers
    sql("UPDATE BranchInfo SET MAX_Dealers = 8, DealershipLastBoost = 0, DealershipBoostsAmounts = 0");
    branch(2, 0, 2);
    sql("UPDATE BranchInfo SET Current_Dealer = 0 WHERE Branch_ID = 2");  // no dealers: never boosted
    branch(3, 1, 3);                                                       // a rival's branch
    int dealers = 0;
    std::int64_t price = 0;
    for (int city : {1, 2, 3}) gd->dealershipBoostSingleBranch(city, dealers, price);
    const float f = fastPow2(4.9547434e-2f * (1950 - 1899));
    EXPECT_EQ(dealers, 1);
    EXPECT_EQ(price, static_cast<std::int64_t>(static_cast<double>(f * 5000.0f)));

    gd->applyDealershipBoost(0, 1);
    gd->applyDealershipBoost(0, 1);  // the cool-down is running: once only
    EXPECT_EQ(value("SELECT Current_Dealer || ' ' || MAX_Dealers || ' ' || DealershipLastBoost FROM BranchInfo WHERE "
                    "Branch_ID = 1"),
              "6 9 1950");
    EXPECT_EQ(column("SELECT CostType || ' ' || Cost || ' ' || Active FROM MiscExpenditures"),
              (std::vector<std::string>{"Dealership Grants " + std::to_string(price) + " 1"}));

    // Skill 50: again once the year passes 1950 + 15 + 5, that is in 1971.
    for (auto [year, boosted] : {std::pair{1970, 0}, std::pair{1971, 1}}) {
        gd->currentYear = year;
        gd->computeYearFactors();
        int n = 0;
        std::int64_t p = 0;
        gd->dealershipBoostSingleBranch(1, n, p);
        EXPECT_EQ(n, boosted) << year;
    }
    // A grant the save refuses passes its error to the caller: the branch windows' unit takes
    // the dealers back with it.
    sql("CREATE TRIGGER stopped BEFORE INSERT ON MiscExpenditures BEGIN SELECT RAISE(ABORT, 'full'); END");
    const std::string dealersBefore = value("SELECT Current_Dealer || ' ' || MAX_Dealers FROM BranchInfo WHERE Branch_ID = 1");
    EXPECT_FALSE(gd->monthStep("dealers", [&] { gd->applyDealershipBoost(0, 1); }));
    EXPECT_EQ(value("SELECT Current_Dealer || ' ' || MAX_Dealers FROM BranchInfo WHERE Branch_ID = 1"), dealersBefore);
    sql("DROP TRIGGER stopped");

    // Without the player's row the administration counts as skill 50: in 1950 a branch last boosted in 1929 is
    // offered again (1944 < 1945) and gets trunc(0.1 x 195 / 5 + 1) = 4 dealers; one boosted in 1930 is not.
    gd->currentYear = 1950;
    gd->computeYearFactors();
    sql("DELETE FROM CompanyList WHERE ID = 0");
    sql("UPDATE BranchInfo SET Current_Dealer = 5, DealershipBoostsAmounts = 195 WHERE Branch_ID = 1");
    for (auto [last, boosted] : {std::pair{1929, 4}, std::pair{1930, 0}}) {
        sql("UPDATE BranchInfo SET DealershipLastBoost = " + std::to_string(last) + " WHERE Branch_ID = 1");
        int n = 0;
        std::int64_t p = 0;
        gd->dealershipBoostSingleBranch(1, n, p);
        EXPECT_EQ(n, boosted) << last;
    }
}

TEST_F(SmallRules, PastGrantsAndTheAdministrationAddDealersToAGrant) {
    // n = trunc((skill / 100 x 0.1 + 0.05) x (A / C) + 1) with A the past grant amounts and C the
    // current dealers (5 unless given); the price is f x 5000 x n x (A + 1). Only C = 0 has no boost:
    // a count below 0 (an edited save) is boosted by the same rule, or not when n comes to 0.
    branch(1, 0, 1);
    struct Case {
        int skill, amounts, dealers, current = 5;
    } cases[] = {
        {50, 195, 4},      // 0.1 x 39 + 1 = 4.9
        {90, 40, 2},       // 0.14 x 8 + 1 = 2.12
        {0, 60, 1},        // 0.05 x 12 + 1 = 1.6
        {50, 0, 1},
        {50, 0, 1, -2},    // 0.1 x 0 + 1 = 1
        {50, 10, 0, -2},   // 0.1 x -5 + 1 = 0.5: none, the price as it was
    };
    const float f = fastPow2(4.9547434e-2f * (1950 - 1899));
    for (const Case& c : cases) {
        sql("UPDATE CompanyList SET SKILL_ADMIN = " + std::to_string(c.skill) + " WHERE ID = 0");
        sql("UPDATE BranchInfo SET Current_Dealer = " + std::to_string(c.current) +
            ", DealershipLastBoost = 0, DealershipBoostsAmounts = " + std::to_string(c.amounts));
        int dealers = 0;
        std::int64_t price = 7;
        gd->dealershipBoostSingleBranch(1, dealers, price);
        EXPECT_EQ(dealers, c.dealers) << c.skill << " " << c.amounts << " " << c.current;
        EXPECT_EQ(price, static_cast<std::int64_t>(static_cast<double>(f * 5000.0f * static_cast<float>(c.dealers)) *
                                                       (c.amounts + 1) + 7.0))
            << c.skill << " " << c.amounts << " " << c.current;
    }
}

TEST_F(SmallRules, ReplacementBoycottsAndTheBranchLimit) {
    services->words = {{13811, "Replaced"}, {13810, "{0} replaces its elder"}};
    car(7, 0, 50, 100);
    sql("UPDATE CarInfo SET Name = 'O''Brien' WHERE Car_ID = 7");
    gd->replaceKillScrapDelayAction("3", "7", 9, 1951);
    EXPECT_EQ(value("SELECT Type || '|' || Turn || '|' || Year || '|' || Action || '|' || MemoBody || '|' || OtherInfo "
                    "FROM DelayedActions"),
              "replaceKillScrap|9|1951|3|O'Brien replaces its elder|7");
    // A refit from the studio queues the same entry under its own kind and memo words.
    services->words[14791] = "Refitted";
    services->words[14790] = "{0} takes over";
    gd->refitModelDelayAction("4", "7", 10, 1951);
    EXPECT_EQ(value("SELECT IndexID || '|' || Type || '|' || Turn || '|' || Action || '|' || MemoHeader || '|' || "
                    "MemoBody || '|' || MemoImportant || '|' || MemoType || '|' || OtherInfo FROM DelayedActions "
                    "WHERE Type = 'RefitModel'"),
              "2|RefitModel|10|4|Refitted|O'Brien takes over|1|10|7");

    sql("INSERT INTO GameInfo (GameInfo_Varible, GameInfo_Data) VALUES ('PlayerBoycott', '23410'), "
        "('PlayerBoycott', '23412')");
    gd->playerBoycott = true;
    gd->endPlayerBoycott(23410);
    EXPECT_TRUE(gd->playerBoycott);
    gd->endPlayerBoycott(23412);
    EXPECT_FALSE(gd->playerBoycott);

    // Three cities: the limit is trunc(3 x 0.03 + 1) = 1.
    gd->limitNewBranches = true;
    struct Case {
        int built;
        bool reached;
    };
    for (Case c : {Case{1, false}, Case{2, true}}) {
        gd->writeGameInfo("BranchesBuiltThisYear", std::to_string(c.built));
        if (gd->readGameInfo("BranchesBuiltThisYear", true) != std::to_string(c.built))
            sql("INSERT INTO GameInfo (GameInfo_Varible, GameInfo_Data) VALUES ('BranchesBuiltThisYear', '" +
                std::to_string(c.built) + "')");
        EXPECT_EQ(gd->branchBuildLimitReached(), c.reached) << c.built;
    }
    // Cities up to id 33: trunc(33 x 0.03 + 1) = 1; up to 34: trunc(34 x 0.03 + 1) = 2, up to 50 still 2.
    const struct {
        int lastCity, built;
        bool reached;
    } maps[] = {{33, 2, true}, {34, 2, false}, {34, 3, true}, {50, 2, false}, {50, 3, true}};
    for (const auto& c : maps) {
        sql("INSERT OR IGNORE INTO CitiesInfo (City_ID, City_NAME) VALUES (" + std::to_string(c.lastCity) + ", 'Far')");
        gd->writeGameInfo("BranchesBuiltThisYear", std::to_string(c.built));
        EXPECT_EQ(gd->branchBuildLimitReached(), c.reached) << c.built << " of " << c.lastCity << " cities";
    }
    gd->limitNewBranches = false;
    EXPECT_FALSE(gd->branchBuildLimitReached());
}

TEST_F(SmallRules, EstimateAccuracyImportTaxFactoryMemoAndRacingProfit) {
    // Skill 50: c = 0.5 / 20 = 0.025; two open draws.
    gd->random().seed(11);
    RandomGenerator same;
    same.seed(11);
    double u1 = same.nextRealExclusive(1.0), u2 = same.nextRealExclusive(1.0);
    gd->rollAdminAccuracyFactor();
    EXPECT_FLOAT_EQ(gd->adminAccuracyFactor, static_cast<float>(u1 * 0.025 + 1 - u2 * 0.025));
    sql("UPDATE CompanyList SET SKILL_ADMIN = 100 WHERE ID = 0");
    gd->rollAdminAccuracyFactor();
    EXPECT_FLOAT_EQ(gd->adminAccuracyFactor, 1.0f);

    // Head office in city 2 (tax 0.1); city 1 is abroad, city 3 at home.
    sql("UPDATE CitiesInfo SET City_COUNTRY = CASE City_ID WHEN 1 THEN 'Chad' ELSE 'Westland' END");
    struct Case {
        double foreignTax;
        float rate;
    };
    // A difference below 0.16 costs 0.08, from it on half the difference: 0.15, 0.155, 0.165, 0.17 and 0.2
    // either side.
    for (Case c : {Case{0.05, 0.08f}, Case{0.25, 0.08f}, Case{0.255, 0.08f}, Case{0.265, 0.0825f}, Case{0.27, 0.085f},
                   Case{0.30, 0.10f}}) {
        sql("UPDATE CitiesInfo SET City_TAX = " + std::to_string(c.foreignTax) + " WHERE City_ID = 1");
        EXPECT_FLOAT_EQ(gd->getForeignCityTaxDifference(1), c.rate) << c.foreignTax;
    }
    EXPECT_FLOAT_EQ(gd->getForeignCityTaxDifference(3), 0.0f);  // same country

    services->words = {{510, "Unrest"}, {509, "Factories:{0}"}};
    gd->memoFactoriesInChangingCities("-1,3");
    EXPECT_EQ(gd->getNumberofMemos(), 0);  // no player factory there
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID) VALUES (1, 0, 3), (2, 1, 2)");
    gd->memoFactoriesInChangingCities("-1,2,3,3 OR 1=1");
    std::string city3 = value("SELECT City_NAME || ', ' || City_COUNTRY FROM CitiesInfo WHERE City_ID = 3");
    EXPECT_EQ(value("SELECT Type || '|' || Turn || '|' || Body FROM Memos"), "10|7|Factories:\n" + city3 + "\n");
    // Dated next month: December after November, January of the next year after December.
    for (auto [month, date] : {std::pair<int, const char*>{11, "12|1950"}, {12, "1|1951"}}) {
        sql("DELETE FROM Memos");
        gd->currentYear = 1950;
        gd->currentTurn = month;
        gd->memoFactoriesInChangingCities("-1,3");
        EXPECT_EQ(value("SELECT Turn || '|' || Year FROM Memos"), date) << month;
    }
    // The lines come in the factories' order, whatever the list's, and a city named twice is one line.
    sql("DELETE FROM Memos; INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID) VALUES (3, 0, 2)");
    gd->memoFactoriesInChangingCities("-1,2,3,3");
    std::string city2 = value("SELECT City_NAME || ', ' || City_COUNTRY FROM CitiesInfo WHERE City_ID = 2");
    EXPECT_EQ(value("SELECT Body FROM Memos"), "Factories:\n" + city3 + "\n" + city2 + "\n");

    sql("INSERT INTO HistoricalReportPlayerRacing (SeriesID, Year, Income, Funding) VALUES (1, 1949, 1200, 600), "
        "(1, 1949, 25, 11), (1, 1950, 9999, 0)");
    EXPECT_EQ(gd->getRacingSeriesYearProfit(1), (1200 / 12 - 600 / 12) + (25 / 12 - 11 / 12));
    EXPECT_EQ(gd->getRacingSeriesYearProfit(2), 0);
}

}  // namespace
