// Wage factors by era, the furlough morale boost and the subsidiary test.
#include <gtest/gtest.h>

#include "data/testing/MarketWorld.h"

namespace {

using WageRules = MarketWorld;

TEST_F(WageRules, FixedFactorsAndTheBandsOfTheEraCurves) {
    gd->dynamicWages = false;
    gd->difficultyYearFactor = 0.005f;  // a game started in 1900 at difficulty 0
    const float fixed[] = {1.0f, 1.25f, 0.5261f, 1.3f, 2.0f, 2.5f, 1.0f};
    for (int kind = 0; kind <= 6; ++kind) EXPECT_FLOAT_EQ(gd->getEconomicRateByType(kind), fixed[kind]) << kind;

    // Stock rate -0.1: S is 0, every curve is 0 and falls to its lower bound (kind 2 keeps its drift).
    gd->dynamicWages = true;
    gd->writeGameInfo("Current_GlobalStockRate", "-0.1");
    gd->difficultyYearFactor = 0.7f;
    const float flat[] = {1.0f, 0.8f, 0.7f, 1.0f, 1.5f, 1.5f, 1.0f};
    for (int kind = 0; kind <= 6; ++kind) EXPECT_FLOAT_EQ(gd->getEconomicRateByType(kind), flat[kind]) << kind;

    // 1959, stock rate 0.9 (S = 1): the factory curve peaks at 60 years,
    // 0.026057 x 60 - 2.1714e-4 x 3600 + 0.7 = 1.481716 (the coarse power moves it slightly).
    gd->writeGameInfo("Current_GlobalStockRate", "0.9");
    gd->difficultyYearFactor = 0.0f;
    gd->currentYear = 1959;
    gd->computeYearFactors();
    EXPECT_NEAR(gd->getEconomicRateByType(2), 1.481716, 0.05);
    // Engineers in 2020 (121 years): 0.0065 x 121 - 5e-5 x 14641 + 3 = 3.054483.
    gd->currentYear = 2020;
    gd->computeYearFactors();
    EXPECT_NEAR(gd->getEconomicRateByType(4), 3.054483, 0.05);

    // Every curve inside its band and on its bounds. The coarse powers of the years: 51 gives
    // P2 = 2,549.375, P3 = 124,247, P4 = 6,488,192; 80 gives P2 = 6,378.75, P3 = 488,796,
    // P4 = 39,322,624. At 51 years, S = 1:
    //   kind 1: 6.5736e-5 P3 - 2.3365e-7 P4 - 0.0058915 P2 + 0.15144 x 51 + 2.5 = 1.855332
    //   kind 2: 0.026057 x 51 - 2.1714e-4 P2 + 0.7 = 1.475336, plus the drift 0.02
    //   kind 3: 0.018647 x 51 - 1.8495e-4 P2 + 1.5 = 1.979490
    //   kind 4: 0.0065 x 51 - 5e-5 P2 + 3 = 3.204031
    //   kind 5: 3.5 - (3.5714e-5 P2 + 0.0082143 x 51) = 2.990022
    // Half of each at S = 0.5 puts kinds 3 and 5 (0.989745, 1.495011) below their floors 1 and 1.5;
    // at 80 years kind 1 falls to -0.021443, below its floor 0.8, and kind 3 is 1.812010. Either side
    // of kind 1's floor at 51 years: S = 0.42 gives 0.779239 (raised to 0.8), S = 0.44 gives 0.816346;
    // kind 2 is then 0.619641 + 0.02 and 0.649148 + 0.02, kinds 3 to 5 sit on their floors. Either
    // side of kind 1's ceiling 2.3: S = 1.2 gives 2.226398, S = 1.3 gives 2.411932 (cut to 2.3).
    struct Row {
        int year;
        const char* stockRate;
        float expected[5];
    } rows[] = {
        {1950, "0.9", {1.855332f, 1.495336f, 1.979490f, 3.204031f, 2.990022f}},
        {1950, "0.4", {0.927666f, 0.757668f, 1.0f, 1.602016f, 1.5f}},
        {1979, "0.9", {0.8f, 1.419478f, 1.812010f, 3.201062f, 2.615045f}},
        {1950, "0.32", {0.8f, 0.639641f, 1.0f, 1.5f, 1.5f}},
        {1950, "0.34", {0.816346f, 0.669148f, 1.0f, 1.5f, 1.5f}},
        {1950, "1.1", {2.226398f, 1.5f, 2.375388f, 3.844837f, 3.588026f}},
        {1950, "1.2", {2.3f, 1.5f, 2.573337f, 4.0f, 3.887029f}},
    };
    gd->difficultyYearFactor = 0.02f;
    for (const Row& row : rows) {
        gd->currentYear = row.year;
        gd->computeYearFactors();
        gd->writeGameInfo("Current_GlobalStockRate", row.stockRate);
        for (int kind = 1; kind <= 5; ++kind)
            EXPECT_NEAR(gd->getEconomicRateByType(kind), row.expected[kind - 1], 2e-6)
                << row.year << " " << row.stockRate << " kind " << kind;
    }
}

TEST_F(WageRules, TakingStaffBackFromFurloughLiftsMoraleUpToTheMonthsLimit) {
    sql("UPDATE CompanyList SET FurloughedEmployees = 200 WHERE ID = 0");
    line(1, 0, 1, 1, 1, 0);  // morale 90
    line(2, 0, 1, 1, 1, 0);
    sql("UPDATE CarManufactor SET Moral = 99.95 WHERE Index_ID = 2");
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, RestoreMoral, APMorale) VALUES "
        "(1, 0, 1, 80, 70), (2, 0, 1, 99.9, 50)");
    gd->moraleBoostLimit = 0;
    gd->employingMoraleBoost(50, 0);  // 50 / 200 x 0.5 = 0.125
    EXPECT_EQ(column("SELECT Moral FROM CarManufactor ORDER BY Index_ID"), (std::vector<std::string>{"90.125", "99.95"}));
    EXPECT_EQ(column("SELECT RestoreMoral || ' ' || APMorale FROM FactoryInfo ORDER BY Factory_ID"),
              (std::vector<std::string>{"80.125 70.125", "99.9 50"}));
    EXPECT_FLOAT_EQ(gd->moraleBoostLimit, 0.125f);
    EXPECT_EQ(value("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible = 'MoraleBoostLimit'"), "0.125000");

    sql("UPDATE CompanyList SET FurloughedEmployees = 100 WHERE ID = 0");
    gd->employingMoraleBoost(300, 0);  // 1.5 in one step, total 1.625
    EXPECT_FLOAT_EQ(gd->moraleBoostLimit, 1.625f);
    gd->employingMoraleBoost(300, 0);  // past 1: nothing more this month
    EXPECT_EQ(value("SELECT Moral FROM CarManufactor WHERE Index_ID = 1"), "91.625");
}

TEST_F(WageRules, TheBoostStopsShortOf100AndCountsWhileTheMonthsTotalIsAtMost1) {
    // 50 of 200 back: 0.125. A line or factory that would reach exactly 100 is left; one that stays a
    // hair below it is raised.
    sql("UPDATE CompanyList SET FurloughedEmployees = 200 WHERE ID = 0");
    line(1, 0, 1, 1, 1, 0);
    line(2, 0, 1, 1, 1, 0);
    sql("UPDATE CarManufactor SET Moral = 99.875 WHERE Index_ID = 1");
    sql("UPDATE CarManufactor SET Moral = 99.8125 WHERE Index_ID = 2");
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, RestoreMoral, APMorale) VALUES "
        "(1, 0, 1, 99.875, 40), (2, 0, 1, 99.8125, 40)");
    // A month's total of exactly 1 still boosts, but the total no longer grows.
    gd->moraleBoostLimit = 1.0f;
    gd->employingMoraleBoost(50, 0);
    EXPECT_EQ(column("SELECT Moral FROM CarManufactor ORDER BY Index_ID"),
              (std::vector<std::string>{"99.875", "99.9375"}));
    EXPECT_EQ(column("SELECT RestoreMoral || ' ' || APMorale FROM FactoryInfo ORDER BY Factory_ID"),
              (std::vector<std::string>{"99.875 40", "99.9375 40.125"}));
    EXPECT_FLOAT_EQ(gd->moraleBoostLimit, 1.0f);
    EXPECT_EQ(value("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible = 'MoraleBoostLimit'"), "1.000000");
}

TEST_F(WageRules, OneHolderOfMoreThanHalfMakesASubsidiary) {
    sql("UPDATE CompanyList SET STOCKS_ISSUED = 1000 WHERE ID = 1");
    struct Case {
        std::vector<int> holdings;
        bool subsidiary;
    };
    const Case cases[] = {{{501}, true}, {{500}, false}, {{400, 400}, false}};
    for (const Case& c : cases) {
        sql("DELETE FROM StockOwnership");
        int holder = 2;
        for (int shares : c.holdings)
            sql("INSERT INTO StockOwnership (CompanyShares, CompanyID, Shares) VALUES (1, " + std::to_string(holder++) +
                ", " + std::to_string(shares) + ")");
        EXPECT_EQ(gd->isASubsidary(1), c.subsidiary) << c.holdings.size();
    }
    sql("UPDATE CompanyList SET STOCKS_ISSUED = 0 WHERE ID = 1");
    EXPECT_FALSE(gd->isASubsidary(1));
}

}  // namespace
