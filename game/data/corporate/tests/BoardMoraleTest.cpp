// The board of the player's listed company: the quarter's morale rules worked by hand,
// and what an unhappy board does (warning, dismissal, dividend demand) on a small save.
#include <cstdio>
#include <utility>
#include <vector>

#include "data/testing/MarketWorld.h"

namespace {

using Year = GameData::BoardYear;

TEST(BoardMoraleRules, EachRuleMovesTheMoraleByItsStep) {
    struct Case {
        const char* what;
        float start;
        Year last, before;
        float expected;
    } cases[] = {
        {"nothing changed", 50, {}, {}, 50},
        {"dividends fell", 50, {10, 0, 0, 0}, {20, 0, 0, 0}, 50 - 4},
        {"dividends rose", 50, {20, 0, 0, 0}, {10, 0, 0, 0}, 50 + 1.5f},
        {"no dividend though earning, valuation flat", 50, {0, 1, 100, 0}, {0, 0, 100, 0}, 50 - 1.5f},
        {"no dividend, valuation up 5 %", 50, {0, 1, 105, 0}, {0, 0, 100, 0}, 50 + 1.5f},
        {"valuation fell", 50, {0, 0, 99, 0}, {0, 0, 100, 0}, 50 - 4.5f},
        {"valuation up exactly 3 %", 50, {0, 0, 103, 0}, {0, 0, 100, 0}, 50},
        {"valuation up 4 %", 50, {0, 0, 104, 0}, {0, 0, 100, 0}, 50 + 1.5f},
        {"market value down 6 %", 50, {0, 0, 0, 94}, {0, 0, 0, 100}, 50 - 3.5f},
        {"market value down exactly 5 %", 50, {0, 0, 0, 95}, {0, 0, 0, 100}, 50},
        {"market value up 8 %", 50, {0, 0, 0, 108}, {0, 0, 0, 100}, 50 + 1.5f},
        {"everything fell: held at 0", 2, {0, 0, 99, 94}, {20, 0, 100, 100}, 0},
        {"everything rose: held at 100", 99.5f, {20, 0, 104, 108}, {10, 0, 100, 100}, 100},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(GameData::boardMoraleChange(c.start, c.last, c.before), c.expected) << c.what;
}

class BoardMorale : public MarketWorld {
protected:
    // One history month of the player: year, month, dividend per share, stock valuation,
    // share price and earnings per share, on 1,000 shares.
    void history(int year, int month, double dividend, int valuation, int price, double eps) {
        sql("INSERT INTO StockHistory (CompanyID, Year, Turn, Divdend, TotalShares, StockEval, SharePrice, Eps) VALUES "
            "(0, " + std::to_string(year) + ", " + std::to_string(month) + ", " + std::to_string(dividend) + ", 1000, " +
            std::to_string(valuation) + ", " + std::to_string(price) + ", " + std::to_string(eps) + ")");
    }
    void listed(float morale, int selfOwned) {
        sql("DELETE FROM ActionChoices; UPDATE CompanyList SET STOCKS_ISSUED = 1000, STOCKS_PRICE = 10, "
            "STOCKS_SELFOWNED = " + std::to_string(selfOwned) + ", BOARD_MORAL = " + std::to_string(morale) +
            " WHERE ID = 0");
    }
    std::string morale() { return value("SELECT BOARD_MORAL FROM CompanyList WHERE ID = 0"); }
};

TEST_F(BoardMorale, AnUnhappyBoardWarnsAndDismisses) {
    sql("DELETE FROM StockHistory");
    // June 1950: last year's valuation 90 against 100 the year before: -4.5.
    history(1950, 1, 0, 90, 10, 0);
    history(1949, 1, 0, 100, 10, 0);

    // Not listed: nothing is written.
    sql("UPDATE CompanyList SET STOCKS_PRICE = 0, BOARD_MORAL = 12 WHERE ID = 0");
    gd->processPlayerBoardMoral();
    EXPECT_EQ(morale(), "12.0");

    struct Case {
        const char* what;
        float start;
        int selfOwned;
        bool canBeFired;
        const char* after;
        int warnings;
    } cases[] = {
        {"below 10: a warning", 12, 0, true, "7.5", 1},
        {"the option off: no warning", 12, 0, false, "7.5", 0},
        {"half the shares its own: the board only grumbles", 12, 500, true, "7.5", 0},
        {"exactly 10 is no warning", 14.5f, 0, true, "10.0", 0},
        // The morale goes into the save with six decimals: 33.3 as a float is 33.2999992…
        {"six decimals", 37.8f, 500, true, "33.299999", 0},
    };
    for (const Case& c : cases) {
        listed(c.start, c.selfOwned);
        gd->canBeFired = c.canBeFired;
        gd->processPlayerBoardMoral();
        EXPECT_EQ(morale(), c.after) << c.what;
        EXPECT_EQ(number("SELECT COUNT(*) FROM ActionChoices WHERE Type = 1003 AND ChoiceOne = 499 AND ChosenChoice = ''"),
                  c.warnings)
            << c.what << ": no choice preselected";
    }

    // Below 1 the board may dismiss the player (a draw of 0 from 0..1).
    std::uint32_t seed = 1;
    for (;; ++seed) {
        RandomGenerator twin;
        twin.seed(seed);
        if (twin.nextIntUpTo(1) == 0) break;
    }
    listed(4, 0);
    gd->canBeFired = true;
    gd->playerFired = false;
    gd->random().seed(seed);
    gd->processPlayerBoardMoral();
    EXPECT_EQ(morale(), "0.0");
    EXPECT_TRUE(gd->playerFired);
    EXPECT_FALSE(logged("Exception Occured"));

    // Exactly 1 is no dismissal, whatever the draw.
    listed(5.5f, 0);
    gd->playerFired = false;
    gd->random().seed(seed);
    gd->processPlayerBoardMoral();
    EXPECT_EQ(morale(), "1.0");
    EXPECT_FALSE(gd->playerFired);
}

// June 1950 is month 23,406: last year is from month 23,394 (June 1949) on, the year before
// from 23,382 (June 1948) to 23,394, both ends included. Half the shares are the company's own,
// so only the morale moves. Every row has price 10 on 1,000 shares and no dividend.
TEST_F(BoardMorale, TheYearBeforeRunsFromTwoYearsBackToOneYearBack) {
    const struct {
        const char* what;
        std::vector<std::pair<int, int>> rows;  // (year, month) with valuation 100, then January 1950 at 90
        const char* after;
    } cases[] = {
        // May 1948 (valuation 10) is outside: V0 = 100 against V1 = 90, -4.5. Counted, it would make
        // V0 (10 + 100) / 2 = 55 and raise the morale by 1.5.
        {"May 1948 is outside, June 1948 inside", {{1948, 6}}, "45.5"},
        // June 1949 ends the year before and starts the last: V1 = (100 + 90) / 2 = 95 against V0 = 100.
        {"June 1949 ends the year before", {{1949, 6}}, "45.5"},
    };
    for (const auto& c : cases) {
        sql("DELETE FROM StockHistory");
        history(1948, 5, 0, 10, 10, 0);
        for (const auto& [year, month] : c.rows) history(year, month, 0, 100, 10, 0);
        history(1950, 1, 0, 90, 10, 0);
        listed(50, 500);
        gd->processPlayerBoardMoral();
        EXPECT_EQ(morale(), c.after) << c.what;
    }
    // June 1949 alone: V1 = V0 = 100 and nothing moves. Left out of last year it would be -4.5,
    // left out of the year before +1.5.
    sql("DELETE FROM StockHistory");
    history(1949, 6, 0, 100, 10, 0);
    listed(50, 500);
    gd->processPlayerBoardMoral();
    EXPECT_EQ(morale(), "50.0");
}

TEST_F(BoardMorale, BelowAQuarterTheBoardDemandsAMarqueSpunOff) {
    services->words[14527] = "{0}|{1}|{2}";
    sql("DELETE FROM StockHistory");
    history(1950, 1, 0, 90, 10, 0);  // valuation fell: -4.5
    history(1949, 1, 0, 100, 10, 0);
    sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, HQ_ID, IMAGE_GLOBAL_GENERAL, IMAGE_QUALITY, "
        "IMAGE_RACING, IMAGE_WORK) VALUES (5, 'Alpha', 0, 0, 2, 0, 0, 0, 0), (6, 'Beta', 0, 0, 2, 0, 0, 0, 0)");
    // A draw of 3 from 0..4, then a pick among Alpha, Beta and the company itself (by name) that is a marque.
    std::uint32_t seed = 1;
    std::uint32_t pick = 0;
    for (;; ++seed) {
        RandomGenerator twin;
        twin.seed(seed);
        if (twin.nextIntUpTo(4) != 3) continue;
        pick = twin.nextIntUpTo(2);
        if (pick < 2) break;
    }
    listed(24.5f, 200);
    gd->random().seed(seed);
    gd->processPlayerBoardMoral();
    EXPECT_EQ(morale(), "20.0");
    // A marque without facilities, designs or image is worth 50,000; the cost adds 0.5 x 0.15 of the
    // 100,000 cash: 57,500. The percentage adds a half to the company's own share of its stock:
    // (201 / 1,001 + 0.5) x 100 = 70.08 -> 70.
    const std::string name = pick == 0 ? "Alpha" : "Beta";
    EXPECT_EQ(value("SELECT DataOne || '|' || DataTwo || '|' || DataThree || '|' || ActionDesc || '|' || ChosenChoice "
                    "FROM ActionChoices WHERE Type = 1004"),
              "57500|" + name + "|" + std::to_string(5 + pick) + "|" + name + "|57,500|70|");
    // Agreeing spins the marque off (505), refusing costs morale (506).
    EXPECT_EQ(value("SELECT ChoiceOne || ':' || ChoiceTwo FROM ActionChoices WHERE Type = 1004"), "505:506");

    // At exactly 25 the board asks for nothing, whatever the draws.
    listed(29.5f, 0);
    gd->random().seed(seed);
    gd->processPlayerBoardMoral();
    EXPECT_EQ(morale(), "25.0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM ActionChoices"), "0");
}

TEST_F(BoardMorale, TheBoardDemandsADividendAsANumber) {
    sql("DELETE FROM StockHistory");
    history(1950, 1, 0, 100, 10, 100);  // earnings 100 a share, no dividend
    history(1949, 1, 0, 100, 10, 100);
    // Morale 40 - 1.5 (no dividend, valuation flat) = 38.5: no spin-off draw above 25.
    std::uint32_t seed = 1;
    double r = 0;
    for (;; ++seed) {
        RandomGenerator twin;
        twin.seed(seed);
        r = twin.nextNormal(0.05, 0.02);
        if (twin.nextIntUpTo(3) == 0 && r > 0.0001) break;
    }
    listed(40, 0);
    gd->random().seed(seed);
    gd->processPlayerBoardMoral();
    EXPECT_EQ(morale(), "38.5");
    float x = static_cast<float>(r * 100);
    if (x < 0.01f) x = 0.01f;
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", x);
    EXPECT_DOUBLE_EQ(std::stod(value("SELECT DataOne FROM ActionChoices WHERE Type = 1002")), std::stod(text));
    EXPECT_EQ(value("SELECT ChoiceOne || ':' || ChoiceTwo FROM ActionChoices WHERE Type = 1002"), "500:501");

    // Earnings of 0.1 a share give r x 0.1, under a hundredth: the board asks for a hundredth a share,
    // 10 on the 1,000 shares outstanding.
    ASSERT_LT(r * 0.1, 0.01);
    services->words[14536] = "{0}|{1}";
    sql("DELETE FROM StockHistory");
    history(1950, 1, 0, 100, 10, 0.1);
    history(1949, 1, 0, 100, 10, 0.1);
    listed(40, 0);
    gd->random().seed(seed);
    gd->processPlayerBoardMoral();
    EXPECT_EQ(value("SELECT DataOne || '|' || ActionDesc FROM ActionChoices WHERE Type = 1002"), "0.01|0.01|10");

    // At exactly 50 the board is content: the same draws ask for nothing.
    listed(51.5f, 0);
    gd->random().seed(seed);
    gd->processPlayerBoardMoral();
    EXPECT_EQ(morale(), "50.0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM ActionChoices"), "0");
}

TEST_F(BoardMorale, DismissalTextsGiveTheYearsAndTheSeverance) {
    sql("UPDATE CompanyList SET EQUITY = 4000000 WHERE ID = 0");
    gd->currentYear = 1957;
    std::string years = "?", severance = "?";
    gd->yourFiredMemo(years, severance);
    EXPECT_EQ(years, "7");           // the game started in 1950
    EXPECT_EQ(severance, "10,000");  // 4,000,000 x 0.0025
}

}  // namespace
