// Another company seen from the player's (buy-out price, merger check, holders and
// holdings) and the rivals on the stock market: their goal scores, their trades and their
// takeover bids, blocked by the player's stake or carried out at once.
#include <cstdio>
#include <tuple>
#include <utility>

#include "base/TextConversion.h"
#include "core/RandomGenerator.h"
#include "data/core/LocalText.h"
#include "data/testing/MarketWorld.h"

namespace {

class ShareDealings : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        sql("DELETE FROM StockHistory; DELETE FROM ActionChoices; DELETE FROM Memos");
        sql("UPDATE CompanyList SET EQUITY = 100000, LOC_BALANCE = 1000, BONDAMOUNT = 2000, LOANS = 3000, STOCKS_ISSUED = "
            "1000, STOCKS_PRICE = 20, STOCKS_AVALIABLE = 100, STOCK_INSTITUTIONAL_SHARES = 200, FOUNDED = 1930 WHERE ID = 1");
        sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, HQ_ID, FUNDS_ONHAND) VALUES "
            "(3, 'Holder', 1, 3, 1, 500)");
        sql("INSERT INTO StockOwnership (indexID, CompanyID, CompanyShares, Shares, SharePrice) VALUES "
            "(1, 0, 1, 600, 9), (2, 3, 1, 100, 18)");
    }
    std::string row(int id, const std::string& columns) {
        return value("SELECT " + columns + " FROM CompanyList WHERE ID = " + std::to_string(id));
    }
    void holds(std::int64_t shares) {
        sql("UPDATE StockOwnership SET Shares = " + std::to_string(shares) + " WHERE indexID = 1");
    }
};

TEST_F(ShareDealings, BuyOutPriceOfTheSharesNotHeld) {
    // Equity 100,000, price 20; n = shares not held. Normal: (equity / n / 2.5 + 1.75 x price) x n x (1 + eps / 10);
    // poor earnings (eps < -0.5): (equity / n / 5 + 1.3 x price) x n, only from 5 shares up; from
    // difficulty 2 on a quarter more (difficulty 1 pays the plain price).
    struct Case {
        std::int64_t held;
        double eps;
        std::int64_t n, total;
    } cases[] = {{600, 0, 400, (100 + 35) * 400},
                 {600, 2, 400, (100 + 35) * 400 * 12 / 10},
                 {600, -1, 400, (50 + 26) * 400},
                 {600, -0.5, 400, (100 + 35) * 400 * 95 / 100},  // -0.5 itself is not poor: x (1 - 0.05)
                 {600, -0.51, 400, (50 + 26) * 400},
                 {995, -1, 5, (100000 / 5 / 5 + 26) * 5},
                 {996, -1, 4, 0},
                 {1000, 0, 1, 100000 * 10 / 25 + 35}};
    for (int difficulty : {1, 2})
        for (const Case& c : cases) {
            gd->writeGameInfo("Difficulty_Setting", std::to_string(difficulty));
            holds(c.held);
            sql("DELETE FROM StockHistory");
            sql("INSERT INTO StockHistory (indexID, CompanyID, Year, Turn, Eps) VALUES (1, 1, 1950, 1, " +
                std::to_string(c.eps) + ")");
            std::int64_t equity = 0, debts = 0, shares = 0, total = 0;
            float perShare = -1;
            gd->getAcquistionInformation(1, equity, debts, shares, perShare, total);
            const std::int64_t expected = difficulty < 2 ? c.total : c.total * 5 / 4;
            EXPECT_EQ(equity, 100000);
            EXPECT_EQ(debts, 6000);
            EXPECT_EQ(shares, c.n) << c.held;
            EXPECT_EQ(total, expected) << c.held << " " << c.eps << " difficulty " << difficulty;
            EXPECT_FLOAT_EQ(perShare, static_cast<float>(expected) / static_cast<float>(c.n));
        }
    // A company with no row (gone since the screen listed it) has nothing read: equity and shares
    // count as 1, debts and price as 0, so at difficulty 2 the total is (1 / 1 / 2.5) x 1.25 = 0.5,
    // truncated to 0.
    std::int64_t equity = 7, debts = 7, shares = 7, total = 7;
    float perShare = 7;
    gd->getAcquistionInformation(99, equity, debts, shares, perShare, total);
    EXPECT_EQ(std::to_string(equity) + " " + std::to_string(debts) + " " + std::to_string(shares) + " " +
                  std::to_string(total),
              "1 0 1 0");
    EXPECT_EQ(perShare, 0.0f);
}

// The earnings in the buy-out price are those of the last twelve months: June 1949 is not among them,
// July 1949 is. With 400 shares not held, (100 + 35) x 400 at earnings 0, x 1.1 at an average of 1.
TEST_F(ShareDealings, TheBuyOutPriceReadsTwelveMonthsOfEarnings) {
    gd->writeGameInfo("Difficulty_Setting", "1");
    holds(600);
    for (const auto& [month, total] : {std::pair{6, (100 + 35) * 400}, {7, (100 + 35) * 400 * 11 / 10}}) {
        sql("DELETE FROM StockHistory");
        sql("INSERT INTO StockHistory (indexID, CompanyID, Year, Turn, Eps) VALUES (1, 1, 1950, 1, 0), (2, 1, 1949, " +
            std::to_string(month) + ", 2)");
        std::int64_t equity = 0, debts = 0, shares = 0, paid = 0;
        float perShare = -1;
        gd->getAcquistionInformation(1, equity, debts, shares, perShare, paid);
        EXPECT_EQ(paid, total) << month;
    }
}

TEST_F(ShareDealings, MergerNeedsFiveYearsAndAMajorityOrTheBoard) {
    sql("UPDATE CompanyList SET EQUITY = 200000 WHERE ID = 0");
    // The board approves when earnings yield < 0.01, 0.65 x the player's equity (130,000) is above
    // the company's (100,000), it was founded more than ten years ago and its revenue fell.
    struct Case {
        const char* what;
        int lastMerger;
        std::int64_t held;
        int founded;
        bool revenueFell, possible;
        std::int64_t equity = 100000;  // the company's
        double eps = 0;                // over a price of 10
        int revenueYear = 1948, revenueMonth = 12;
        std::int64_t issued = 1000;  // the company's shares
    } cases[] = {{"four years after the last merger", 1946, 600, 1930, true, false},
                 {"majority", 1945, 600, 1930, false, true},
                 {"holding the one share issued", 1945, 1, 1930, false, true, 100000, 0, 1948, 12, 1},
                 {"exactly half, revenue steady", 1945, 500, 1930, false, false},
                 {"exactly half, board approves", 1945, 500, 1939, true, true},
                 {"founded exactly ten years ago", 1945, 500, 1940, true, false},
                 {"equity just under 0.65 of the player's", 1945, 500, 1939, true, true, 129999},
                 {"equity at 0.65 of the player's", 1945, 500, 1939, true, false, 130000},
                 {"earnings yield 0.0099", 1945, 500, 1939, true, true, 100000, 0.099},
                 {"earnings yield 0.01", 1945, 500, 1939, true, false, 100000, 0.1},
                 // June 1950: the last 14 months start after April 1949, the year before runs from June 1948
                 // to June 1949. April 1949 counts only in the year before; May 1949 in both, no fall.
                 {"revenue 14 months back", 1945, 500, 1939, true, true, 100000, 0, 1949, 4},
                 {"revenue 13 months back", 1945, 500, 1939, true, false, 100000, 0, 1949, 5}};
    for (const Case& c : cases) {
        gd->writeGameInfo("ConsolidationYear", std::to_string(c.lastMerger));
        holds(c.held);
        sql("UPDATE CompanyList SET FOUNDED = " + std::to_string(c.founded) + ", EQUITY = " + std::to_string(c.equity) +
            ", STOCKS_ISSUED = " + std::to_string(c.issued) + " WHERE ID = 1");
        sql("DELETE FROM StockHistory");
        if (c.revenueFell)
            sql("INSERT INTO StockHistory (indexID, CompanyID, Year, Turn, SharePrice, Eps, Revenues) VALUES (1, 1, " +
                std::to_string(c.revenueYear) + ", " + std::to_string(c.revenueMonth) + ", 10, " + std::to_string(c.eps) +
                ", 300)");
        float stake = 7;
        int years = 0;
        std::string name = "left over";
        EXPECT_EQ(gd->getMergerInfo(1, stake, years, name), c.possible) << c.what;
        EXPECT_EQ(years, 1950 - c.lastMerger);
        if (!c.possible) {
            EXPECT_EQ(stake, 0.0f) << c.what;
            EXPECT_EQ(name, "") << c.what;
        }
    }
    // The unlisted player counts as many own shares as the company: (600 + 1,000 + 1) / (1,000 + 1,000 + 1).
    holds(600);
    gd->random().seed(5);
    RandomGenerator same;
    same.seed(5);
    const std::uint32_t k2 = same.nextIntUpTo(9) + 1, k1 = same.nextIntUpTo(9) + 1;
    float stake = 0;
    int years = 0;
    std::string name;
    ASSERT_TRUE(gd->getMergerInfo(1, stake, years, name));
    EXPECT_FLOAT_EQ(stake, 1601.0f / 2001.0f * 100.0f);
    // "Player Motors Rival Works" is over 20 characters and the player's name has 12 or more.
    EXPECT_EQ(name, std::string("Player Motors").substr(0, k1) + std::string("Rival Works").substr(0, k2));
    sql("UPDATE CompanyList SET COMPANY_NAME = 'Short' WHERE ID = 0");
    ASSERT_TRUE(gd->getMergerInfo(1, stake, years, name));
    EXPECT_EQ(name, "Short Rival Works");
    // A player's name of exactly 12 characters is cut as well: "Player Motor Rival Works" is 24 long.
    sql("UPDATE CompanyList SET COMPANY_NAME = 'Player Motor' WHERE ID = 0");
    gd->random().seed(5);
    ASSERT_TRUE(gd->getMergerInfo(1, stake, years, name));
    EXPECT_EQ(name, std::string("Player Motor").substr(0, k1) + std::string("Rival Works").substr(0, k2));
    // Lengths count characters, not bytes: 13 + 1 + 6 = 20 characters (22 bytes) is kept whole.
    sql("UPDATE CompanyList SET COMPANY_NAME = '\u00d6lwerk Motors' WHERE ID = 0");
    sql("UPDATE CompanyList SET COMPANY_NAME = 'S\u00fcd AG' WHERE ID = 1");
    ASSERT_TRUE(gd->getMergerInfo(1, stake, years, name));
    EXPECT_EQ(name, "\u00d6lwerk Motors S\u00fcd AG");
    // Prefixes are whole characters: the first k1 of "Ölwerk Motoren" and k2 of "Äpfel Werke" (26 in all),
    // each led by a two-byte letter.
    sql("UPDATE CompanyList SET COMPANY_NAME = '\u00d6lwerk Motoren' WHERE ID = 0");
    sql("UPDATE CompanyList SET COMPANY_NAME = '\u00c4pfel Werke' WHERE ID = 1");
    gd->random().seed(5);
    ASSERT_TRUE(gd->getMergerInfo(1, stake, years, name));
    EXPECT_EQ(name, std::string("\u00d6lwerk Motoren").substr(0, k1 + 1) + std::string("\u00c4pfel Werke").substr(0, k2 + 1));
    // A player's name of 11 characters is kept whole and followed by 5 to 9 characters of the other's
    // ("Player Moto Rival Works" is 23 long). The seed draws the longest, 9, where a draw up to 5 would not.
    sql("UPDATE CompanyList SET COMPANY_NAME = 'Player Moto' WHERE ID = 0");
    sql("UPDATE CompanyList SET COMPANY_NAME = 'Rival Works' WHERE ID = 1");
    for (std::uint32_t seed = 1;; ++seed) {
        RandomGenerator upToFour, upToFive;
        upToFour.seed(seed);
        upToFive.seed(seed);
        if (upToFour.nextIntUpTo(4) == 4 && upToFive.nextIntUpTo(5) != 4) {
            gd->random().seed(seed);
            break;
        }
    }
    ASSERT_TRUE(gd->getMergerInfo(1, stake, years, name));
    EXPECT_EQ(name, "Player MotoRival Wor");
}

TEST_F(ShareDealings, HoldersListEndsWithTheInstitutionsInStakeOrder) {
    services->words = {{14561, "{0} shares ({1:.1f}%) at {2}"}, {63, "Institutional investors"}, {108, "-"}};
    const std::string holders = gd->getShareHoldersOrHoldingsForCompany(1, false);
    EXPECT_EQ(holders, "Player Motors         600 shares (60.0%) at 9.00\n"
                       "Institutional investors  200 shares (20.0%) at -\n"
                       "Holder                100 shares (10.0%) at 18.00\n");
    EXPECT_EQ(gd->getShareHoldersOrHoldingsForCompany(0, true), "Rival Works           600 shares (60.0%) at 9.00\n");
    EXPECT_EQ(gd->getShareHoldersOrHoldingsForCompany(3, true), "Rival Works           100 shares (10.0%) at 18.00\n");
    // Equal stakes keep their order: the institutions' 100 stay after the holder's 100.
    sql("UPDATE CompanyList SET STOCK_INSTITUTIONAL_SHARES = 100 WHERE ID = 1");
    EXPECT_EQ(gd->getShareHoldersOrHoldingsForCompany(1, false),
              "Player Motors         600 shares (60.0%) at 9.00\n"
              "Holder                100 shares (10.0%) at 18.00\n"
              "Institutional investors  100 shares (10.0%) at -\n");
}

TEST_F(ShareDealings, RivalGoalScores) {
    // Two-year profit 1,000; spare cash is funds less debts (6,000 in this world).
    sql("UPDATE CompanyList SET INCOME_YTD = 3000, INCOME_LASTYEAR = 1000, COST_TOTAL_YTD = 2000, COST_TOTAL_LASTYEAR = "
        "1000 WHERE ID = 1");
    sql("UPDATE CompanyList SET FUNDS_ONHAND = 8000 WHERE ID = 1");
    EXPECT_EQ(gd->aibuystock(1), 0.0f) << "spare cash exactly twice the profit";
    // No profit over the two years buys nothing, however much cash is spare.
    sql("SAVEPOINT even; UPDATE CompanyList SET INCOME_YTD = 2000, FUNDS_ONHAND = 100000 WHERE ID = 1");
    EXPECT_EQ(gd->aibuystock(1), 0.0f) << "a two-year profit of 0";
    sql("ROLLBACK TO even; RELEASE even");
    sql("UPDATE CompanyList SET FUNDS_ONHAND = 8001 WHERE ID = 1");
    const float buy = gd->aibuystock(1);
    EXPECT_GT(buy, 0.0f);
    EXPECT_LT(buy, 4.0f);
    gd->random().seed(12);
    RandomGenerator twin;
    twin.seed(12);
    EXPECT_FLOAT_EQ(gd->aibuystock(1), static_cast<float>(twin.nextRealExclusive(4.0))) << "the draw itself";
    // Takeover: funds must exceed 15 x the profit, and a listed company must be cheap enough.
    sql("UPDATE CompanyList SET FUNDS_ONHAND = 15000 WHERE ID = 1");
    sql("UPDATE CompanyList SET STOCKS_PRICE = 1, STOCKS_ISSUED = 10 WHERE ID = 3");
    for (std::uint32_t seed = 1;; ++seed) {  // a draw that would score, were the funds enough
        RandomGenerator probe;
        probe.seed(seed);
        if (probe.nextIntUpTo(2) != 0) {
            gd->random().seed(seed);
            break;
        }
    }
    EXPECT_EQ(gd->aitakeoverGoal(1), 0.0f) << "funds of exactly 15 x the profit";
    // No profit over the two years scores nothing, however much cash there is.
    sql("SAVEPOINT even; UPDATE CompanyList SET INCOME_YTD = 2000, FUNDS_ONHAND = 100000 WHERE ID = 1");
    EXPECT_EQ(gd->aitakeoverGoal(1), 0.0f) << "a two-year profit of 0";
    sql("ROLLBACK TO even; RELEASE even");
    sql("UPDATE CompanyList SET FUNDS_ONHAND = 15001 WHERE ID = 1");
    bool nonZero = false;
    for (int i = 0; i < 20; ++i) {
        const float t = gd->aitakeoverGoal(1);
        EXPECT_TRUE(t == 0.0f || t == 1.0f || t == 2.0f);
        nonZero |= t > 0;
    }
    EXPECT_TRUE(nonZero);
    // The target's market value must lie below half the funds, 15,001 / 2 = 7,500 in whole money.
    for (const auto& [issued, scores] : {std::pair{7499, true}, {7500, false}}) {
        SCOPED_TRACE(issued);
        sql("UPDATE CompanyList SET STOCKS_ISSUED = " + std::to_string(issued) + " WHERE ID = 3");
        bool scored = false;
        for (int i = 0; i < 20; ++i) scored |= gd->aitakeoverGoal(1) > 0;
        EXPECT_EQ(scored, scores);
    }
    // Selling: listed and short of cash.
    struct Case {
        const char* settings;
        float score;
    } cases[] = {{"FUNDS_ONHAND = 100, COST_TOTAL_TURN = 200, INCOME_TURN = 50, COST_CONSTRUCTION = 0", 5},
                 {"FUNDS_ONHAND = 100, COST_TOTAL_TURN = 200, INCOME_TURN = 50, COST_CONSTRUCTION = 100", 0},
                 {"FUNDS_ONHAND = 300, COST_TOTAL_TURN = 200, INCOME_TURN = 50, COST_TOTAL_LASTYEAR = 1000, "
                  "INCOME_LASTYEAR = 0, COST_CONSTRUCTION = 100", 5},
                 // Three months of the month's loss, 3 x 150 = 450: 449 is short, 450 is not.
                 {"FUNDS_ONHAND = 449, COST_TOTAL_TURN = 200, INCOME_TURN = 50, COST_TOTAL_LASTYEAR = 1000, "
                  "INCOME_LASTYEAR = 0, COST_CONSTRUCTION = 100", 5},
                 {"FUNDS_ONHAND = 450, COST_TOTAL_TURN = 200, INCOME_TURN = 50, COST_TOTAL_LASTYEAR = 1000, "
                  "INCOME_LASTYEAR = 0, COST_CONSTRUCTION = 100", 0},
                 {"FUNDS_ONHAND = 100, COST_TOTAL_TURN = 200, INCOME_TURN = 50, COST_CONSTRUCTION = 0, STOCKS_PRICE = 0", 0},
                 // Cash of exactly the month's costs less construction and income (200 - 100 - 50) is not short.
                 {"FUNDS_ONHAND = 50, COST_TOTAL_TURN = 200, INCOME_TURN = 50, COST_TOTAL_LASTYEAR = 0, "
                  "INCOME_LASTYEAR = 0, COST_CONSTRUCTION = 100, STOCKS_PRICE = 1", 0},
                 {"FUNDS_ONHAND = 49, COST_TOTAL_TURN = 200, INCOME_TURN = 50, COST_TOTAL_LASTYEAR = 0, "
                  "INCOME_LASTYEAR = 0, COST_CONSTRUCTION = 100, STOCKS_PRICE = 1", 5},
                 // Below three months' loss (450), against last year's loss of 300: 300 is not short, 299 is.
                 {"FUNDS_ONHAND = 300, COST_TOTAL_TURN = 200, INCOME_TURN = 50, COST_TOTAL_LASTYEAR = 300, "
                  "INCOME_LASTYEAR = 0, COST_CONSTRUCTION = 100, STOCKS_PRICE = 1", 0},
                 {"FUNDS_ONHAND = 299, COST_TOTAL_TURN = 200, INCOME_TURN = 50, COST_TOTAL_LASTYEAR = 300, "
                  "INCOME_LASTYEAR = 0, COST_CONSTRUCTION = 100, STOCKS_PRICE = 1", 5}};
    for (const Case& c : cases) {
        sql(std::string("UPDATE CompanyList SET ") + c.settings + " WHERE ID = 1");
        EXPECT_EQ(gd->aisellstock(1), c.score) << c.settings;
    }
}

TEST_F(ShareDealings, RivalBuysAndSellsShares) {
    // Only company 3 is listed with shares to spare: 10 % of the rival's spare 94,000 buys
    // 940 at 10, capped at the 500 available; offered at 500 / 1,000 x 10 / 3 + 10.
    sql("UPDATE CompanyList SET STOCKS_PRICE = 0 WHERE ID = 1");
    sql("UPDATE CompanyList SET STOCKS_PRICE = 10, STOCKS_ISSUED = 1000, STOCKS_AVALIABLE = 500, FUNDS_ONHAND = 500 "
        "WHERE ID = 3");
    gd->aiactuallytryingtobuystocks(1);
    const float offer = 500.0f / 1000.0f * 10.0f / 3.0f + 10.0f;
    EXPECT_EQ(value("SELECT Shares FROM StockOwnership WHERE CompanyID = 1 AND CompanyShares = 3"), "500");
    EXPECT_EQ(number("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = 1"),
              100000 - static_cast<std::int64_t>(500.0f * offer));
    // Negative spare cash buys nothing.
    sql("UPDATE CompanyList SET FUNDS_ONHAND = 1000, LOANS = 50000 WHERE ID = 1");
    gd->aiactuallytryingtobuystocks(1);
    EXPECT_EQ(value("SELECT Shares FROM StockOwnership WHERE CompanyID = 1 AND CompanyShares = 3"), "500");

    // Exactly a quarter of its own shares: the rival sells its holding instead, asking the price its
    // purchase left, 11.67 (the offer rounded to cents), less 500 / 1,000 x 11.67 / 3.
    sql("UPDATE CompanyList SET STOCKS_PRICE = 20, STOCKS_SELFOWNED = 250 WHERE ID = 1");
    const std::int64_t cash = number("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = 1");
    gd->aiTryingToSellStocks(1);
    EXPECT_EQ(value("SELECT COUNT(*) FROM StockOwnership WHERE CompanyID = 1 AND Shares > 0"), "0");
    // 500 x (11.67 - 1.945) = 4,862.5 paid.
    EXPECT_EQ(number("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = 1") - cash, 4862);
    // Above a quarter it sells 5 % of its own shares, asking its price of 20 less their share of the
    // 1,000 issued times a third of it: 13 of 260 at 20 - 0.013 x 20 / 3 = 19.913333 bring 258, and the
    // price rounds to 19.91; 15 of 300 at 19.9 bring 298.
    for (const auto& [self, after, cashIn] : {std::tuple{260, "247|13|19.91", 258}, {300, "285|15|19.9", 298}}) {
        SCOPED_TRACE(self);
        sql("SAVEPOINT own");
        sql("UPDATE CompanyList SET STOCKS_SELFOWNED = " + std::to_string(self) + ", STOCKS_AVALIABLE = 0 WHERE ID = 1");
        const std::int64_t before = number("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = 1");
        gd->aiTryingToSellStocks(1);
        EXPECT_EQ(row(1, "STOCKS_SELFOWNED || '|' || STOCKS_AVALIABLE || '|' || STOCKS_PRICE"), after);
        EXPECT_EQ(number("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = 1") - before, cashIn);
        sql("ROLLBACK TO own; RELEASE own");
    }
}

// A rival with few of its own shares sells the whole of a holding, asking the held company's price of 9
// less the holding's share of the shares issued times a third of the price; a company that shows no
// shares issued is asked its price.
TEST_F(ShareDealings, ARivalSellsAHoldingBelowThePriceByItsShareOfTheIssue) {
    const struct {
        std::int64_t held, issued;
        std::int64_t cashIn;
        const char* price;  // the held company's, as the sale leaves it
    } rows[] = {
        {300, 1000, 2430, "8.1"},  // 300 x (9 - 0.3 x 3)
        {300, 300, 1800, "6"},     // 300 x (9 - 1 x 3)
        {1, 1, 6, "6"},            // the only share issued
        {300, 0, 2700, "9"},       // 300 x 9
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.held) + " of " + std::to_string(r.issued));
        sql("SAVEPOINT holding");
        sql("UPDATE CompanyList SET STOCKS_SELFOWNED = 0 WHERE ID = 1");
        sql("UPDATE CompanyList SET STOCKS_PRICE = 9, STOCKS_AVALIABLE = 0, STOCKS_ISSUED = " + std::to_string(r.issued) +
            " WHERE ID = 3");
        sql("INSERT INTO StockOwnership (indexID, CompanyID, CompanyShares, Shares, SharePrice) VALUES (5, 1, 3, " +
            std::to_string(r.held) + ", 9)");
        const std::int64_t before = number("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = 1");
        gd->aiTryingToSellStocks(1);
        EXPECT_EQ(number("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = 1") - before, r.cashIn);
        EXPECT_EQ(row(3, "STOCKS_PRICE"), r.price);
        EXPECT_EQ(value("SELECT COUNT(*) FROM StockOwnership WHERE CompanyID = 1"), "0");
        sql("ROLLBACK TO holding; RELEASE holding");
    }
}

// A rival spends at most a tenth of its spare cash (94,000 here) on shares: 9,400 at 10 buys 940,
// or what is available when that is fewer. A company with a single share available is not on
// the market at all; one with two sells both.
TEST_F(ShareDealings, ARivalBuysSharesForATenthOfItsSpareCash) {
    sql("UPDATE CompanyList SET STOCKS_PRICE = 0 WHERE ID = 1");
    for (const auto& [available, bought] :
         {std::pair{939, 939}, {940, 940}, {941, 940}, {5000, 940}, {1, 0}, {2, 2}}) {
        SCOPED_TRACE(available);
        sql("DELETE FROM StockOwnership WHERE CompanyID = 1; UPDATE CompanyList SET FUNDS_ONHAND = 100000 WHERE ID = 1");
        sql("UPDATE CompanyList SET STOCKS_PRICE = 10, STOCKS_ISSUED = 10000, STOCKS_AVALIABLE = " +
            std::to_string(available) + " WHERE ID = 3");
        gd->aiactuallytryingtobuystocks(1);
        // One holding row, or none when nothing is bought.
        EXPECT_EQ(value("SELECT COUNT(*) || ':' || IFNULL(SUM(Shares), 0) FROM StockOwnership WHERE CompanyID = 1 AND "
                        "CompanyShares = 3"),
                  (bought ? "1:" : "0:") + std::to_string(bought));
    }
    // 9,400 buys one share at 9,400 and none at 9,401: 9,400 / 9,401 truncates to 0 shares, and no
    // purchase of nothing is booked, not even as an empty holding row.
    // A price of exactly 1 is too low to be bought at all.
    for (const auto& [price, bought] : {std::pair{9400, "1:1"}, {9401, "0:0"}, {1, "0:0"}}) {
        SCOPED_TRACE(price);
        sql("DELETE FROM StockOwnership WHERE CompanyID = 1; UPDATE CompanyList SET FUNDS_ONHAND = 100000 WHERE ID = 1");
        sql("UPDATE CompanyList SET STOCKS_PRICE = " + std::to_string(price) + ", STOCKS_AVALIABLE = 5000 WHERE ID = 3");
        gd->aiactuallytryingtobuystocks(1);
        EXPECT_EQ(value("SELECT COUNT(*) || ':' || IFNULL(SUM(Shares), 0) FROM StockOwnership WHERE CompanyID = 1 AND "
                        "CompanyShares = 3"),
                  bought);
    }
}

class TakeoverBids : public ShareDealings {
protected:
    void SetUp() override {
        ShareDealings::SetUp();
        // A cash-rich rival (profit 100,000, funds 10,000,000) and one cheap old target, company 3.
        sql("UPDATE CompanyList SET FUNDS_ONHAND = 10000000, INCOME_YTD = 100000 WHERE ID = 1");
        sql("UPDATE CompanyList SET STOCKS_PRICE = 10, STOCKS_ISSUED = 1000, STOCKS_AVALIABLE = 1000, EQUITY = 20000, "
            "FOUNDED = 1930 WHERE ID = 3");
        sql("DELETE FROM StockOwnership");
    }
};

TEST_F(TakeoverBids, APlayerHoldingHalfBlocksAndIsAskedOnce) {
    sql("INSERT INTO StockOwnership (indexID, CompanyID, CompanyShares, Shares, SharePrice) VALUES (1, 0, 3, 500, 4)");
    sql("UPDATE CompanyList SET STOCKS_AVALIABLE = 500 WHERE ID = 3");
    services->words[14494] = "{4}% at {5}";  // the player's stake in hundredths of the shares issued
    for (const auto& [id, text] : {std::pair{1748, "{0} bought by {1} for {2}"}, {1397, "Sell"},
                                   {14496, "{0} pays {2} a share for {1}: a gain of {3} on {4}"}, {12392, "Refuse"},
                                   {14495, "{0} is refused {1}"}, {12385, "Later"}, {12386, "Decide later"}})
        services->words[id] = text;
    // A target that lost more than 0.5 a share over the last twelve months is bid for at
    // (N(1.2, 0.1) x 10 + 20,000 / 1,000 / 5) x 1,000.
    sql("SAVEPOINT losing");
    gd->run("INSERT INTO StockHistory (CompanyID, Year, Turn, Eps) VALUES (3, ?, ?, -0.6)",
            {gd->getCurrentYear(true), gd->getCurrentTurn(true)});
    gd->random().seed(5);
    RandomGenerator losing;
    losing.seed(5);
    gd->aitakeover(1);
    EXPECT_EQ(number("SELECT DataThree FROM ActionChoices"),
              static_cast<std::int64_t>((losing.nextNormal(1.2, 0.1) * 10 + 4) * 1000));
    sql("ROLLBACK TO losing; RELEASE losing");
    // A target whose register shows no shares issued: any holding blocks, and the stake shown is 1.
    sql("SAVEPOINT unissued; UPDATE CompanyList SET STOCKS_ISSUED = 0 WHERE ID = 3");
    gd->aitakeover(1);
    EXPECT_EQ(value("SELECT ActionDesc FROM ActionChoices"), "1.00% at 4.00");
    sql("ROLLBACK TO unissued; RELEASE unissued");
    gd->random().seed(5);
    RandomGenerator twin;
    twin.seed(5);
    gd->aitakeover(1);
    ASSERT_EQ(value("SELECT COUNT(*) FROM ActionChoices"), "1");
    EXPECT_EQ(value("SELECT Type || '|' || DataOne || '|' || DataTwo || '|' || ChoiceOne || ChoiceTwo || ChoiceThree || "
                    "'|' || New FROM ActionChoices"),
              "9999|3|1|514515516|1");
    EXPECT_EQ(value("SELECT ActionDesc FROM ActionChoices"), "50.00% at 4.00") << "500 of 1,000 bought at 4";
    // The bid covers the 1,000 shares the rival lacks; the price per share is the total over them.
    const std::int64_t total = number("SELECT DataThree FROM ActionChoices");
    // No earnings: (N(1.5, 0.15) x 10 + 20,000 / 1,000 / 2.5) x 1,000, the first of the game's draws: the
    // target is the database's draw.
    EXPECT_EQ(total, static_cast<std::int64_t>((twin.nextNormal(1.5, 0.15) * 10 + 8) * 1000));
    EXPECT_NEAR(std::stod(value("SELECT DataFour FROM ActionChoices")), total / 1000.0, 1e-5);
    // The whole memo beside its price per share (read as a number above): the first one, dated June
    // 1950, for the player's company with no unit; the player's gain is 500 x the price per share
    // less 500 x 4.
    const float bidPerShare = static_cast<float>(total) / 1000.0f;
    char cents[64];
    std::snprintf(cents, sizeof cents, "%.2f", bidPerShare);
    const std::string bid = addThousandsSeparators(std::to_string(total));
    const std::string gain =
        addThousandsSeparators(std::to_string(static_cast<std::int64_t>(500.0f * bidPerShare - 2000.0f)));
    std::string columns;
    for (const char* c : {"IndexID", "Year", "Turn", "CompID", "UnitID", "Location", "Type", "DataOne", "DataTwo",
                          "DataThree", "DataFive", "ChosenChoice", "ChoiceOne", "ChoiceOneHead", "ChoiceOneDesc",
                          "ChoiceTwo", "ChoiceTwoHead", "ChoiceTwoDesc", "ChoiceThree", "ChoiceThreeHead",
                          "ChoiceThreeDesc", "ChoiceFour", "ChoiceFourHead", "ChoiceFourDesc", "ActionDesc", "New",
                          "TurnTicker"})
        columns += std::string(columns.empty() ? "" : " || '|' || ") + c;
    EXPECT_EQ(value("SELECT " + columns + " FROM ActionChoices"),
              "1|1950|6|0|0|0|9999|3|1|" + std::to_string(total) + "|Holder bought by Rival Works for " + bid +
                  "|1|514|Sell|Rival Works pays " + cents + " a share for Holder: a gain of " + gain +
                  " on 4.00|515|Refuse|Rival Works is refused Holder|516|Later|Decide later|-1|||50.00% at 4.00|1|1");
    EXPECT_EQ(row(3, "OWNER_ID"), "3") << "nothing else happens now";
    gd->aitakeover(1);
    EXPECT_EQ(value("SELECT COUNT(*) FROM ActionChoices"), "1") << "one open bid per target";
    // Selling: the rival takes the target over at the bid as stored and the player is paid for its 500.
    const float perShare = std::stof(value("SELECT DataFour FROM ActionChoices"));
    const std::int64_t rivalCash = number("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = 1"),
                       targetCash = number("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = 3");
    services->words[1747] = "Buyout";
    gd->setActionMemo(gd->getNewActionMemos(), 514);
    EXPECT_EQ(number("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = 1"), rivalCash + targetCash - total)
        << "the stored total, read as a decimal number";
    EXPECT_EQ(row(3, "ACTIVE || '|' || OWNER_ID"), "0|1");
    EXPECT_EQ(number("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = 0"),
              100000 + static_cast<std::int64_t>(500.0f * perShare));
    EXPECT_EQ(value("SELECT COUNT(*) FROM StockOwnership WHERE CompanyShares = 3"), "0");
    ASSERT_EQ(gd->newsItems.size(), 1u);
    // The news of June 1950 is marked important and tells the memo's own text.
    const NewsItem& news = gd->newsItems[0];
    EXPECT_EQ(std::to_string(news.type) + "|" + std::to_string(news.turn) + "|" + std::to_string(news.year) + "|" +
                  news.headline + "|" + news.body + "|" + news.image,
              "1|6|1950|Buyout|Holder bought by Rival Works for " + bid + "|buyout.jpg");
}

// Selling to a bid the rival can no longer pay leaves the target where it is, and no news tells of a buyout.
TEST_F(TakeoverBids, ABidTheRivalCanNoLongerPayIsAnsweredWithoutNews) {
    ActionChoiceRecord memo;
    memo.IndexID = 7;
    memo.Type = 9999;
    memo.DataOne = "3";
    memo.DataTwo = "1";
    memo.DataThree = "10000000";  // the rival's funds are not above it
    memo.DataFour = "10000";
    memo.DataFive = "sold";
    gd->setActionMemo(memo, 514);
    EXPECT_EQ(row(3, "ACTIVE || '|' || OWNER_ID"), "1|3");
    EXPECT_TRUE(gd->newsItems.empty());
    EXPECT_EQ(value("SELECT ActionChoiceID || '|' || ParentType FROM ActionResults WHERE IndexID = 7"), "514|9999");
}

TEST_F(TakeoverBids, WithoutABlockingStakeTheRivalTakesOverAtOnce) {
    // The bid covers the n shares the rival lacks, at least 1: (N(1.5, 0.15) x 10 + 20,000 / n / 2.5) x n,
    // so a rival that already holds every share bids N x 10 + 8,000.
    struct Case {
        std::int64_t playerShares, rivalShares;
        const char* memos;
    } cases[] = {{0, 0, "0"}, {100, 0, "1"}, {0, 1000, "0"}};
    services->words[1747] = "Buyout";
    services->words[1748] = "{0} bought by {1} for {2}";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.playerShares) + " " + std::to_string(c.rivalShares));
        sql("SAVEPOINT bid_case");
        gd->newsItems.clear();
        if (c.playerShares)
            sql("INSERT INTO StockOwnership (indexID, CompanyID, CompanyShares, Shares, SharePrice) VALUES (1, 0, 3, " +
                std::to_string(c.playerShares) + ", 4)");
        if (c.rivalShares)
            sql("INSERT INTO StockOwnership (indexID, CompanyID, CompanyShares, Shares, SharePrice) VALUES (2, 1, 3, " +
                std::to_string(c.rivalShares) + ", 10); UPDATE CompanyList SET STOCKS_AVALIABLE = 0 WHERE ID = 3");
        gd->random().seed(5);
        RandomGenerator twin;
        twin.seed(5);
        const std::int64_t n = c.rivalShares < 1000 ? 1000 - c.rivalShares : 1;
        const auto total = static_cast<std::int64_t>(
            (twin.nextNormal(1.5, 0.15) * 10 + 20000.0f / static_cast<float>(n) / 2.5) * static_cast<double>(n));
        gd->aitakeover(1);
        EXPECT_EQ(row(3, "ACTIVE || '|' || OWNER_ID"), "0|1") << c.playerShares;
        ASSERT_EQ(gd->newsItems.size(), 1u);
        EXPECT_EQ(gd->newsItems[0].image, "buyout.jpg");
        EXPECT_EQ(std::to_string(gd->newsItems[0].type) + "|" + std::to_string(gd->newsItems[0].turn) + "|" +
                      std::to_string(gd->newsItems[0].year),
                  "1|6|1950")
            << "important news of the month";
        EXPECT_EQ(gd->newsItems[0].headline + "|" + gd->newsItems[0].body,
                  "Buyout|Holder bought by Rival Works for " + addThousandsSeparators(std::to_string(total)));
        EXPECT_EQ(value("SELECT COUNT(*) FROM Memos WHERE Type = 3"), c.memos) << "only a player who held shares is told";
        EXPECT_EQ(value("SELECT COUNT(*) FROM ActionChoices"), "0");
        sql("ROLLBACK TO bid_case; RELEASE bid_case");
    }
    // A takeover that fails part-way is undone, and neither announced nor told to the player.
    sql("SAVEPOINT failing");
    sql("INSERT INTO StockOwnership (indexID, CompanyID, CompanyShares, Shares, SharePrice) VALUES (1, 0, 3, 100, 4)");
    sql("DROP TABLE BenefitsAgreement");
    gd->newsItems.clear();
    gd->aitakeover(1);
    EXPECT_EQ(row(3, "ACTIVE || '|' || OWNER_ID"), "1|3");
    EXPECT_TRUE(gd->newsItems.empty());
    EXPECT_EQ(value("SELECT COUNT(*) FROM Memos WHERE Type = 3"), "0");
    sql("ROLLBACK TO failing; RELEASE failing");
    // The rival needs cash above 15 x its two-year profit of 100,000, and the target a book value / 2 +
    // market value (10,000 + 10,000) below half its cash: 1,500,000 and 40,000 are not enough, one more
    // (two for the halving) is. Without a two-year profit no cash is enough.
    for (const auto& [funds, profit, owner] : {std::tuple{1500000, 100000, "3"}, {1500001, 100000, "1"},
                                               {40001, 100, "3"}, {40002, 100, "1"}, {40002, 0, "3"}}) {
        sql("SAVEPOINT bounds");
        sql("UPDATE CompanyList SET FUNDS_ONHAND = " + std::to_string(funds) + ", INCOME_YTD = " + std::to_string(profit) +
            " WHERE ID = 1");
        gd->aitakeover(1);
        EXPECT_EQ(row(3, "OWNER_ID"), owner) << funds;
        sql("ROLLBACK TO bounds; RELEASE bounds");
    }
    // A target founded eleven years ago is chosen; the player who held shares hears of it by a popup of
    // priority 3.
    sql("SAVEPOINT eleven");
    sql("UPDATE CompanyList SET FOUNDED = 1939 WHERE ID = 3");
    sql("INSERT INTO StockOwnership (indexID, CompanyID, CompanyShares, Shares, SharePrice) VALUES (1, 0, 3, 100, 4)");
    gd->aitakeover(1);
    EXPECT_EQ(row(3, "OWNER_ID"), "1");
    EXPECT_EQ(value("SELECT Priority FROM Memos WHERE Type = 3"), "3");
    sql("ROLLBACK TO eleven; RELEASE eleven");
    // A target founded exactly ten years ago is never chosen.
    sql("UPDATE CompanyList SET FOUNDED = 1940 WHERE ID = 3");
    gd->newsItems.clear();
    gd->aitakeover(1);
    EXPECT_EQ(row(3, "OWNER_ID"), "3");
    EXPECT_TRUE(gd->newsItems.empty());
}

// The player's stake blocks a bid when it reaches (0.5 - u) of the shares issued, u the game's draw
// in (0, 0.1) after the bid's own: 450 of 1,000 block from u = 0.05 on, and 400 never do, not even
// at the largest u. A stake that does not block lets the rival take the target over at once, and
// the player is told by memo; one that blocks leaves the target as it is and asks the player.
TEST_F(TakeoverBids, AStakeBlocksFromHalfTheIssueLessADrawUnderATenth) {
    const struct {
        const char* what;
        int shares;
        double from, below;  // the seed's draw u lies in [from, below)
        const char* after;   // the target's OWNER_ID, the bid memos, the player's memos of the sale
    } rows[] = {
        {"450 and u just below 0.05", 450, 0.044, 0.049, "1|0|1"},
        {"450 and u just above 0.05", 450, 0.051, 0.056, "3|1|0"},
        {"400 and u near its largest", 400, 0.09, 0.1, "1|0|1"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        sql("SAVEPOINT stake");
        sql("INSERT INTO StockOwnership (indexID, CompanyID, CompanyShares, Shares, SharePrice) VALUES (1, 0, 3, " +
            std::to_string(r.shares) + ", 4); UPDATE CompanyList SET STOCKS_AVALIABLE = " +
            std::to_string(1000 - r.shares) + " WHERE ID = 3");
        gd->random().seed(seedWhere([&](RandomGenerator& g) {
            g.nextNormal(1.5, 0.15);
            const double u = g.nextRealExclusive(0.1);
            return u >= r.from && u < r.below;
        }));
        gd->aitakeover(1);
        EXPECT_EQ(row(3, "OWNER_ID") + "|" + value("SELECT COUNT(*) FROM ActionChoices WHERE Type = 9999") + "|" +
                      value("SELECT COUNT(*) FROM Memos WHERE Type = 3"),
                  r.after);
        sql("ROLLBACK TO stake; RELEASE stake");
    }
}

// The rival bids only with more cash than the bid's total. A target whose book value is -1,000,000
// passes the search at any cash; its equity counts as 1 in the bid, (N(1.5, 0.15) x 10 + 1 / 1,000 /
// 2.5) x 1,000. Cash of exactly that total makes no bid, one more does: a direct takeover, or, where
// the player holds a blocking 500, a memo asking the player.
TEST_F(TakeoverBids, TheRivalBidsOnlyWithCashAboveTheBid) {
    sql("UPDATE CompanyList SET EQUITY = -1000000 WHERE ID = 3");
    sql("UPDATE CompanyList SET INCOME_YTD = 100 WHERE ID = 1");
    // The target is the database's draw: the normal draw is the game's first. The book value adds only
    // 1 / 2.5 (or 1 / 5) to the whole bid, so the seed is one where a book value of 2 would bid one more
    // in both branches.
    std::uint32_t seed = 1;
    const auto bid = [&seed](double mean, double deviation, float equity, double part) {
        RandomGenerator twin;
        twin.seed(seed);
        return static_cast<std::int64_t>((twin.nextNormal(mean, deviation) * 10 + equity / 1000.0f / part) * 1000);
    };
    while (bid(1.5, 0.15, 2.0f, 2.5) == bid(1.5, 0.15, 1.0f, 2.5) ||
           bid(1.2, 0.1, 2.0f, 5.0) == bid(1.2, 0.1, 1.0f, 5.0))
        ++seed;
    const std::int64_t total = bid(1.5, 0.15, 1.0f, 2.5), losing = bid(1.2, 0.1, 1.0f, 5.0);
    const struct {
        int playerShares;
        std::int64_t funds;
        const char* owner;
        const char* memos;
        double eps = 0;  // the target's earnings per share of the last twelve months
    } rows[] = {{0, total, "3", "0"}, {0, total + 1, "1", "0"}, {500, total, "3", "0"}, {500, total + 1, "3", "1"},
                // Earnings of -0.5 bid as above; below -0.5 the bid is (N(1.2, 0.1) x 10 + 1 / 1,000 / 5) x 1,000.
                {0, total, "3", "0", -0.5}, {0, total + 1, "1", "0", -0.5},
                {0, losing, "3", "0", -0.6}, {0, losing + 1, "1", "0", -0.6}};
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.playerShares) + " " + std::to_string(r.funds) + " eps " + std::to_string(r.eps));
        sql("SAVEPOINT bid_case");
        sql("UPDATE CompanyList SET FUNDS_ONHAND = " + std::to_string(r.funds) + " WHERE ID = 1");
        if (r.eps != 0)
            gd->run("INSERT INTO StockHistory (CompanyID, Year, Turn, Eps) VALUES (3, ?, ?, ?)",
                    {gd->getCurrentYear(true), gd->getCurrentTurn(true), r.eps});
        if (r.playerShares)
            sql("INSERT INTO StockOwnership (indexID, CompanyID, CompanyShares, Shares, SharePrice) VALUES (1, 0, 3, " +
                std::to_string(r.playerShares) + ", 4); UPDATE CompanyList SET STOCKS_AVALIABLE = 500 WHERE ID = 3");
        gd->random().seed(seed);
        gd->aitakeover(1);
        EXPECT_EQ(row(3, "OWNER_ID"), r.owner);
        EXPECT_EQ(value("SELECT COUNT(*) FROM ActionChoices"), r.memos);
        sql("ROLLBACK TO bid_case; RELEASE bid_case");
    }
}

}  // namespace
