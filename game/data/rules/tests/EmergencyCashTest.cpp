// Emergency cash: the credit line first, then share holdings sold at 85% of their price.
#include <gtest/gtest.h>

#include "data/testing/MarketWorld.h"

namespace {

class EmergencyCash : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        services->words = {{12731, "Sold:\n{0}"}, {12732, "{0} ${1}"}, {12733, "Shares sold"}};
        sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, STOCKS_ISSUED, STOCKS_AVALIABLE) VALUES "
            "(2, 'Second', 1, 2, 100000, 0), (3, 'Third', 1, 3, 100000, 0), (4, 'Fourth', 1, 4, 100000, 0)");
        sql("DELETE FROM Memos");
    }
    void holdings(const char* rows) {
        sql(std::string("INSERT INTO StockOwnership (CompanyID, CompanyShares, Shares, SharePrice) VALUES ") + rows);
    }
    void credit(int company, long long funds, long long left) {
        sql("UPDATE CompanyList SET FUNDS_ONHAND = " + std::to_string(funds) + ", LOC_MAX = " + std::to_string(left) +
            ", LOC_BALANCE = 0 WHERE ID = " + std::to_string(company));
    }
    // The player, short of -funds with no credit left, sells from the rows; checks what is kept and the funds after.
    void expectSale(long long funds, const char* rows, const char* kept, long long after) {
        sql("DELETE FROM StockOwnership; DELETE FROM Memos");
        credit(0, funds, 0);
        holdings(rows);
        gd->raiseEmergencyCash(0, funds);
        EXPECT_EQ(held(0), kept) << funds;
        EXPECT_EQ(number("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = 0"), after) << funds;
    }
    std::string held(int holder) {
        return value("SELECT IFNULL(GROUP_CONCAT(CompanyShares || ':' || Shares, ' '), '') FROM (SELECT * FROM "
                     "StockOwnership WHERE CompanyID = " + std::to_string(holder) + " ORDER BY CompanyShares)");
    }
};

TEST_F(EmergencyCash, TheCreditLineIsDrawnWholeAndCoversTheNeedAlone) {
    // The holding would bring 1000 x 400 x 0.85 = 340000.
    struct Case {
        long long left, funds, drawn;
        const char* kept;
        const char* memos;
    } cases[] = {
        {500000, 200000, 500000, "2:1000", "0"},  // -300000 + 500000: nothing sold, nobody told
        {300000, 0, 300000, "2:1000", "0"},       // a line that just covers the need
        {1, 40001, 1, "", "1"},                   // a line of 1 is drawn too: -300000 + 1 + 340000
    };
    for (const Case& c : cases) {
        sql("DELETE FROM StockOwnership; DELETE FROM Memos");
        credit(0, -300000, c.left);
        holdings("(0, 2, 1000, 400)");
        gd->raiseEmergencyCash(0, -300000);
        EXPECT_EQ(number("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = 0"), c.funds) << c.left;
        EXPECT_EQ(number("SELECT LOC_BALANCE FROM CompanyList WHERE ID = 0"), c.drawn) << c.left;
        EXPECT_EQ(held(0), c.kept) << c.left;
        EXPECT_EQ(value("SELECT COUNT(*) FROM Memos"), c.memos) << c.left;
    }
}

TEST_F(EmergencyCash, OneHoldingThatCoversTheRestIsSoldWholeAtEightyFivePercent) {
    credit(0, -300000, 100000);
    // 1000 x 400 = 400000 recorded, 1000 x 340 = 340000 at 85%: above the need of 200000.
    // The small holding (100 x 1000 x 0.85 = 85000) cannot cover it and stays.
    holdings("(0, 2, 1000, 400), (0, 3, 100, 1000)");
    gd->raiseEmergencyCash(0, -300000);
    // -300000 + 100000 credit + 340000 sale
    EXPECT_EQ(number("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = 0"), 140000);
    EXPECT_EQ(held(0), "3:100");
    EXPECT_EQ(value("SELECT Headline FROM Memos WHERE CompanyID = 0"), "Shares sold");
    EXPECT_EQ(value("SELECT Body FROM Memos WHERE CompanyID = 0"), "Sold:\nSecond $340,000\n");

    // The holding must bring more than the need: 100 x 1000 x 0.85 = 85000 covers 84999 alone; at exactly
    // 85000 both are sold in table order (the need 0 does not stop it), bringing 85000 + 8500.
    struct Case {
        long long funds;
        const char* kept;
        long long after;
    } cases[] = {{-84999, "3:10", 1}, {-85000, "", 8500}};
    for (const Case& c : cases) expectSale(c.funds, "(0, 2, 100, 1000), (0, 3, 10, 1000)", c.kept, c.after);
}

TEST_F(EmergencyCash, WithoutOneCoveringHoldingTheyAreSoldInTableOrderUntilTheNeedIsBelowZero) {
    // Each holding: 100 x 1000 x 0.85 = 85000.
    struct Case {
        long long funds;
        const char* left;  // holdings kept
        long long after;
    };
    const Case cases[] = {
        // need 200000: 115000 after the first, 30000 after the second, -55000 after the third
        {-200000, "4:100", -200000 + 3 * 85000},
        // need 170000: 85000, then exactly 0, which does not stop the sale: the third goes too
        {-170000, "4:100", -170000 + 3 * 85000},
        // need 100000: 15000 after the first, -70000 after the second
        {-100000, "3:100 4:100", -100000 + 2 * 85000},
    };
    for (const Case& c : cases)
        expectSale(c.funds, "(0, 1, 100, 1000), (0, 2, 100, 1000), (0, 3, 100, 1000), (0, 4, 100, 1000)", c.left,
                   c.after);
    EXPECT_EQ(value("SELECT Body FROM Memos"), "Sold:\nRival Works $85,000\nSecond $85,000\n");
}

TEST_F(EmergencyCash, ARivalSellsTheSameWayButNobodyIsTold) {
    credit(1, -50000, 0);
    holdings("(1, 2, 100, 1000)");
    gd->raiseEmergencyCash(1, -50000);
    EXPECT_EQ(number("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = 1"), 35000);
    EXPECT_EQ(held(1), "");
    EXPECT_EQ(value("SELECT COUNT(*) FROM Memos"), "0");
}

TEST_F(EmergencyCash, ThePlayerIsToldAlsoWhenNothingCouldBeSold) {
    credit(0, -50000, 0);
    gd->raiseEmergencyCash(0, -50000);
    EXPECT_EQ(number("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = 0"), -50000);
    EXPECT_EQ(value("SELECT Body FROM Memos"), "Sold:\n");
}

// No handler of its own: a database error after the credit draw passes to the solvency check,
// whose unit for the company takes the draw back, and nobody is told of a sale.
TEST_F(EmergencyCash, ADatabaseErrorPassesToTheSolvencyCheck) {
    credit(0, -300000, 100000);
    sql("DROP TABLE StockOwnership");
    EXPECT_THROW(gd->raiseEmergencyCash(0, -300000), db::SQLiteException);
    EXPECT_EQ(value("SELECT COUNT(*) FROM Memos"), "0");
}

}  // namespace
