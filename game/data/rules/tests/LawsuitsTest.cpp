// Shareholder lawsuits and the lobbying cost unit.
#include <gtest/gtest.h>

#include "base/FastPow.h"
#include "base/TextConversion.h"
#include "core/RandomGenerator.h"
#include "data/testing/MarketWorld.h"

namespace {

class Lawsuits : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        services->words = {{5027, "Suit against {0}"}, {5028, "Contest"}, {5029, "fees {0}, damages {1}"},
                           {5030, "Settle"}, {5031, "settle {0}"}};
        sql("UPDATE CompanyList SET DIVIDEND_AMOUNT = 5, STOCKS_ISSUED = 1000, STOCKS_PRICE = 20, "
            "DIVIDEND_PERCENTAGE = 0.5, DIVIDEND_LOCK = 0 WHERE ID = 1");
    }
    void hold(int shares) {
        sql("DELETE FROM StockOwnership");
        sql("INSERT INTO StockOwnership (CompanyID, CompanyShares, Shares, SharePrice) VALUES (0, 1, " +
            std::to_string(shares) + ", 10)");
    }
    // A seed whose first five-way draw sues.
    std::uint32_t suingSeed() {
        for (std::uint32_t seed = 1;; ++seed) {
            RandomGenerator g;
            g.seed(seed);
            if (g.nextIntUpTo(4) == 0) return seed;
        }
    }
};

TEST_F(Lawsuits, AMajorityHolderPayingUnearnedDividendsIsSuedOncePerYear) {
    hold(600);
    std::uint32_t seed = suingSeed();
    gd->random().seed(seed);
    RandomGenerator same;
    same.seed(seed);
    same.nextIntUpTo(4);
    // D = 10 x 2 x 1000 - 600 x 20 = 8000
    auto settlement = static_cast<std::int64_t>((same.nextRealExclusive(0.2) + 0.15) * 8000);
    auto fees = static_cast<std::int64_t>((same.nextRealExclusive(0.1) + 0.05) * 8000);
    gd->initiateLawSuites();
    EXPECT_EQ(value("SELECT Type || ' ' || DataOne || ' ' || DataTwo || ' ' || DataThree || ' ' || DataFour || ' ' || "
                    "DataFive || ' ' || New || ' ' || TurnTicker FROM ActionChoices"),
              "5000 8000 " + std::to_string(settlement) + " " + std::to_string(fees) + " Rival Works 1 1 3");
    EXPECT_EQ(value("SELECT ActionDesc FROM ActionChoices"), "Suit against Rival Works");
    EXPECT_EQ(value("SELECT ChoiceOneDesc FROM ActionChoices"), "fees " + std::to_string(fees) + ", damages 8,000");
    // The rest of the memo: the first of an empty table, the player's, this month's (June 1950), contest
    // chosen at first, settle second, no third or fourth choice.
    EXPECT_EQ(value("SELECT IndexID || '|' || Year || '|' || Turn || '|' || CompID || '|' || UnitID || '|' || Location || "
                    "'|' || ChosenChoice || '|' || ChoiceOne || '|' || ChoiceOneHead || '|' || ChoiceTwo || '|' || "
                    "ChoiceTwoHead || '|' || ChoiceTwoDesc || '|' || ChoiceThree || '|' || ChoiceThreeHead || '|' || "
                    "ChoiceThreeDesc || '|' || ChoiceFour || '|' || ChoiceFourHead || '|' || ChoiceFourDesc FROM "
                    "ActionChoices"),
              "1|1950|6|0|0|0|1|5001|Contest|5002|Settle|settle " + addThousandsSeparators(std::to_string(settlement)) +
                  "|-1|||-1||");

    gd->currentTurn = 12;  // within the year: no second suit
    gd->random().seed(seed);
    gd->initiateLawSuites();
    EXPECT_EQ(value("SELECT COUNT(*) FROM ActionChoices"), "1");
}

TEST_F(Lawsuits, NoSuitAtTheEdgesOfTheHoldingOrUnderADividendLock) {
    struct Case {
        int shares;
        const char* company;  // extra settings of the sued company
    };
    const Case cases[] = {
        {500, ""},                                               // exactly half
        {950, ""},                                               // exactly 95%
        {600, ", DIVIDEND_LOCK = 1"},                            // locked below 0.6
        {600, ", STOCKS_PRICE = 40"},                            // damages below zero
        {600, ", DIVIDEND_AMOUNT = 0"},                          // no dividend
        {600, ", ACTIVE = 0"},                                   // a marque, not a company in play
    };
    std::uint32_t seed = suingSeed();
    for (const Case& c : cases) {
        sql("DELETE FROM ActionChoices");
        sql(std::string("UPDATE CompanyList SET ACTIVE = 1, DIVIDEND_AMOUNT = 5, STOCKS_PRICE = 20, DIVIDEND_LOCK = 0") +
                c.company +
            " WHERE ID = 1");
        hold(c.shares);
        gd->random().seed(seed);
        gd->initiateLawSuites();
        EXPECT_EQ(value("SELECT COUNT(*) FROM ActionChoices"), "0") << c.shares << c.company;
    }
}

// The first holdings inside the bounds are sued: 501 of 1,000 shares (more than half) and 949 (below
// 95 %); the damages are 10 x 2 x 1,000 less the held shares at the price of 20.
TEST_F(Lawsuits, TheFirstHoldingsInsideTheBoundsAreSued) {
    const struct {
        int shares;
        std::int64_t damages;
    } cases[] = {{501, 20000 - 501 * 20}, {949, 20000 - 949 * 20}};
    const std::uint32_t seed = suingSeed();
    for (const auto& c : cases) {
        sql("DELETE FROM ActionChoices");
        hold(c.shares);
        gd->random().seed(seed);
        gd->initiateLawSuites();
        EXPECT_EQ(value("SELECT IFNULL(MAX(DataOne), '') FROM ActionChoices"), std::to_string(c.damages)) << c.shares;
    }
    // Damages of exactly 0 still raise a suit, -1 none: 512 held shares at 19,999 / 512, 20,000 / 512 and
    // 20,001 / 512 (each exact in binary) leave 1, 0 and -1 of the 20,000 claimed.
    const struct {
        const char* price;
        const char* damages;
    } edges[] = {{"39.060546875", "1"}, {"39.0625", "0"}, {"39.064453125", ""}};
    for (const auto& e : edges) {
        sql("DELETE FROM ActionChoices");
        sql(std::string("UPDATE CompanyList SET STOCKS_PRICE = ") + e.price + " WHERE ID = 1");
        hold(512);
        gd->random().seed(seed);
        gd->initiateLawSuites();
        EXPECT_EQ(value("SELECT IFNULL(MAX(DataOne), '') FROM ActionChoices"), e.damages) << e.price;
    }
    // A dividend lock holds a suit back only below a percentage of 0.6: at 0.6 the suit goes ahead.
    sql("DELETE FROM ActionChoices; UPDATE CompanyList SET STOCKS_PRICE = 20, DIVIDEND_LOCK = 1, DIVIDEND_PERCENTAGE = 0.6 "
        "WHERE ID = 1");
    hold(501);
    gd->random().seed(seed);
    gd->initiateLawSuites();
    EXPECT_EQ(value("SELECT IFNULL(MAX(DataOne), '') FROM ActionChoices"), std::to_string(20000 - 501 * 20));
}

// The dividend of 5 is unearned while it is above 0.6 x the earnings per share of this month and the four
// before it. One Eps row per case, `back` months before this one: an Eps of 10 four months back
// (0.6 x 10 = 6) stops the suit, one five months back does not count; this month's 8.33 (0.6 x 8.33 = 4.998)
// lies below the dividend and the company is sued, 8.34 (5.004) does not.
TEST_F(Lawsuits, TheDividendIsWeighedAgainstTheLastFiveMonthsEarnings) {
    hold(600);
    const std::uint32_t seed = suingSeed();
    const int now = gd->getCurrentYear(true) * 12 + gd->getCurrentTurn(true);
    struct Case {
        int back;
        const char* eps;
        bool suits;
    };
    for (const Case& c : {Case{4, "10", false}, Case{5, "10", true}, Case{0, "8.33", true}, Case{0, "8.34", false}}) {
        sql("DELETE FROM ActionChoices");
        sql("DELETE FROM StockHistory");
        const int m = now - c.back;
        sql("INSERT INTO StockHistory (CompanyID, Year, Turn, Eps) VALUES (1, " + std::to_string((m - 1) / 12) + ", " +
            std::to_string((m - 1) % 12 + 1) + ", " + c.eps + ")");
        gd->random().seed(seed);
        gd->initiateLawSuites();
        EXPECT_EQ(value("SELECT COUNT(*) FROM ActionChoices"), c.suits ? "1" : "0")
            << "Eps " << c.eps << ", " << c.back << " months back";
    }
}

// A suit about the company holds the next one back for twelve months: one eleven months back still does,
// one twelve months back no longer.
TEST_F(Lawsuits, AnEarlierSuitHoldsTheNextOneBackForTwelveMonths) {
    hold(600);
    const std::uint32_t seed = suingSeed();
    const int now = gd->getCurrentYear(true) * 12 + gd->getCurrentTurn(true);
    for (auto [back, suits] : {std::pair{11, "1"}, {12, "2"}}) {
        const int m = now - back;
        sql("DELETE FROM ActionChoices; INSERT INTO ActionChoices (IndexID, Year, Turn, Type, DataFive) VALUES (1, " +
            std::to_string((m - 1) / 12) + ", " + std::to_string((m - 1) % 12 + 1) + ", 5000, 1)");
        gd->random().seed(seed);
        gd->initiateLawSuites();
        EXPECT_EQ(value("SELECT COUNT(*) FROM ActionChoices"), suits) << back << " months back";
    }
}

// A company paying no dividend is not listed at all, even with losses that would leave 0 above 0.6 x its
// earnings (an Eps of -10 this month); any dividend above 0, 1 as well as 5, is weighed.
TEST_F(Lawsuits, ACompanyPayingNoDividendIsNotSuedEvenAtALoss) {
    hold(600);
    const std::uint32_t seed = suingSeed();
    const int now = gd->getCurrentYear(true) * 12 + gd->getCurrentTurn(true);
    sql("INSERT INTO StockHistory (CompanyID, Year, Turn, Eps) VALUES (1, " + std::to_string((now - 1) / 12) + ", " +
        std::to_string((now - 1) % 12 + 1) + ", -10)");
    for (auto [dividend, suits] : {std::pair{"0", false}, {"1", true}, {"5", true}}) {
        sql("DELETE FROM ActionChoices");
        sql(std::string("UPDATE CompanyList SET DIVIDEND_AMOUNT = ") + dividend + " WHERE ID = 1");
        gd->random().seed(seed);
        gd->initiateLawSuites();
        EXPECT_EQ(value("SELECT COUNT(*) FROM ActionChoices"), suits ? "1" : "0") << "dividend " << dividend;
    }
}

TEST_F(Lawsuits, LobbyingCostFollowsSizeCitiesAndEra) {
    EXPECT_EQ(gd->getLobbyingFacilityWeight(1), 1);
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID) VALUES (1, 1, 1), (2, 1, 2)");
    for (int b = 1; b <= 3; ++b) branch(b, 1, b);
    EXPECT_EQ(gd->getLobbyingFacilityWeight(1), 6);  // 2 x 2 + 1 + 0.5 x 3 = 6.5, cut to 6
    for (int b = 4; b <= 20; ++b) branch(b, 1, 1 + b % 3);
    EXPECT_EQ(gd->getLobbyingFacilityWeight(1), 15);  // 2 x 2 + 1 + 0.5 x 20
    sql("DELETE FROM BranchInfo WHERE Branch_ID > 3");

    gd->fewMoreTurns = true;

    gd->computeYearFactors();
    float x = static_cast<float>(100.0 / 3);  // three cities
    EXPECT_NEAR(gd->getLobbyingCost(0), 25000 * 205.62274 * x, 1e-3);
    EXPECT_NEAR(gd->getLobbyingCost(1), 6 * 25000 * 205.62274 * x, 1e-3);
    sql("DELETE FROM CitiesInfo");
    EXPECT_NEAR(gd->getLobbyingCost(0), 25000 * 205.62274, 1e-3);
    // A last city id of 20,562: 25000 x 205.62274 x 100 / 20562 = 25,000.33, a third of a unit above the
    // floor, is kept as it is.
    sql("INSERT INTO CitiesInfo (City_ID) VALUES (20562)");
    EXPECT_NEAR(gd->getLobbyingCost(0), 25000 * 205.62274 * static_cast<float>(100.0 / 20562), 1e-3);
    EXPECT_NEAR(gd->getLobbyingCost(0), 25000.33, 0.01);
    sql("DELETE FROM CitiesInfo");
    gd->fewMoreTurns = false;
    gd->computeYearFactors();
    gd->currentYear = 1899;  // factor 1, one city-less map: 25000 x 1 x 1, the floor
    gd->computeYearFactors();
    EXPECT_DOUBLE_EQ(gd->getLobbyingCost(0), 25000.0);
    // City ids up to 200 halve the unit: 25000 x 1 x 0.5 = 12,500 falls under the floor, while
    // the rival's weight 6 keeps 6 x 25000 x 0.5 = 75,000.
    sql("INSERT INTO CitiesInfo (City_ID) VALUES (200)");
    EXPECT_DOUBLE_EQ(gd->getLobbyingCost(0), 25000.0);
    EXPECT_DOUBLE_EQ(gd->getLobbyingCost(1), 75000.0);
    // In 1950 the era factor is 2 to the power 0.06339824 x 51 = 3.2333, about 9.404 (the fast power
    // gives 9.40393): 25000 x 9.40393 x 0.5 = 117,549.1 for weight 1, six times that for weight 6.
    gd->currentYear = 1950;
    gd->computeYearFactors();
    const float era = fastPow2(6.339824e-2f * 51);
    EXPECT_NEAR(era, 9.404, 1e-3);
    EXPECT_DOUBLE_EQ(gd->getLobbyingCost(0), static_cast<double>(25000.0f * era * 0.5f));
    EXPECT_NEAR(gd->getLobbyingCost(0), 117549.1, 0.1);
    EXPECT_NEAR(gd->getLobbyingCost(1), 705294.8, 0.1);
}

}  // namespace
