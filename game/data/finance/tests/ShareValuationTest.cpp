// The month-end share valuation: a price followed over two months and worked by hand
// with the generator's draws, and one pass through splits, delisting, going private and
// a company whose history row is bad, which skips only that company.
#include "data/testing/MarketWorld.h"

namespace {

class ShareValuation : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        gd->writeGameInfo("Current_GlobalStockRate", "1.0");
        gd->currentTurn = 7;
        sql("DELETE FROM StockHistory; DELETE FROM MonthlyFiscalsBreakdown; DELETE FROM Memos;");
        sql("UPDATE ChassisInfo SET Design_Cost = 35, Finished_Turns = 0; UPDATE EngineInfo SET designcost = 0; "
            "UPDATE GearboxInfo SET Design_Cost = 0");
    }
    // A listed company with last month's history row at the given price and book value.
    void listed(int id, std::int64_t funds, std::int64_t shares, double price, std::int64_t self = 0) {
        if (id > 1)
            sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, HQ_ID) VALUES (" + std::to_string(id) +
                ", 'Listed" + std::to_string(id) + "', 1, " + std::to_string(id) + ", 1)");
        sql("UPDATE CompanyList SET FUNDS_ONHAND = " + std::to_string(funds) + ", STOCKS_ISSUED = " +
            std::to_string(shares) + ", STOCKS_SELFOWNED = " + std::to_string(self) + ", STOCKS_AVALIABLE = " +
            std::to_string(shares - self) + ", STOCKS_PRICE = " + std::to_string(price) + " WHERE ID = " +
            std::to_string(id));
        sql("INSERT INTO StockHistory (CompanyID, Year, Turn, SharePrice, Change, TotalShares, Eps, StockEval) VALUES (" +
            std::to_string(id) + ", 1950, 6, " + std::to_string(price) + ", 1, " + std::to_string(shares) + ", 0, " +
            std::to_string(funds) + ")");
    }
    std::string company(int id, const std::string& columns) {
        return value("SELECT " + columns + " FROM CompanyList WHERE ID = " + std::to_string(id));
    }
};

TEST_F(ShareValuation, APriceOverTwoMonths) {
    listed(1, 100000, 1000, 10);
    sql("UPDATE CompanyList SET LOANS = 20000 WHERE ID = 0");
    branch(1, 0, 2);
    sql("UPDATE BranchInfo SET Construction_Cost = 5000");
    gd->random().seed(9);
    RandomGenerator twin;
    twin.seed(9);

    gd->valueStockPrice();
    // Unlisted: cash 100,000 less loans 20,000, a branch of 5,000, a tenth of a 35 design: 3.
    EXPECT_EQ(company(0, "EQUITY"), "85003");
    // July, first year: no income, no earnings: target = book 100,000 x (0.4 + 8 x 0.1) / 1,000 = 120.
    // p = 10 + 110/3.5 - 110/6 + u(110/3) stays below the floor 100,000 x 0.7 / 1,000 = 70.
    twin.nextRealExclusive(0.1);
    twin.nextRealExclusive(110 / 3.0);
    EXPECT_EQ(company(1, "STOCKS_PRICE"), "70");
    EXPECT_EQ(company(1, "EQUITY"), "100000");
    // Change 7 > 1.07: institutions take a tenth of the free float.
    EXPECT_EQ(value("SELECT SharePrice || '|' || Change || '|' || PubliclyOwnedShares || '|' || TotalShares FROM "
                    "StockHistory WHERE CompanyID = 1 AND Year = 1950 AND Turn = 7"),
              "70|7|900|1000");
    EXPECT_EQ(company(1, "STOCK_INSTITUTIONAL_SHARES || '|' || STOCKS_AVALIABLE"), "100|900");

    gd->currentTurn = 8;
    gd->valueStockPrice();
    twin.nextRealExclusive(0.1);
    const float delta = 120.0f - 70.0f;
    const float expected = 70.0f + delta / 3.5f - delta / 6 + static_cast<float>(twin.nextRealExclusive(delta / 3.0));
    EXPECT_FLOAT_EQ(std::stof(company(1, "STOCKS_PRICE")), expected);
    EXPECT_FLOAT_EQ(std::stof(value("SELECT Change FROM StockHistory WHERE CompanyID = 1 AND Turn = 8")),
                    expected / 70.0f);
    EXPECT_EQ(company(1, "STOCK_INSTITUTIONAL_SHARES || '|' || STOCKS_AVALIABLE"), "190|810");
}

TEST_F(ShareValuation, SplitsDelistingGoingPrivateAndABadRow) {
    listed(2, 1000000, 1000, 20);   // floor 700 > 132: split 2-for-1
    listed(3, -1000, 2001, 0.5);    // price under 1, 2,001 shares: delisted
    listed(4, -1000, 2002, 0.5);    // 2,002 shares: reverse split to 1,001
    listed(5, 1000, 500, 3, 500);   // holds all its shares: goes private
    listed(6, 1000, 1000, 3);       // this month's row already exists: skipped
    sql("INSERT INTO StockHistory (CompanyID, Year, Turn, SharePrice, TotalShares) VALUES (6, 1950, 7, 3, 1000)");
    sql("INSERT INTO StockOwnership (indexID, CompanyID, CompanyShares, Shares, SharePrice) VALUES "
        "(1, 0, 2, 100, 20), (2, 0, 3, 10, 1), (3, 0, 4, 11, 1), (4, 1, 5, 7, 3)");
    sql("UPDATE CompanyList SET STOCKS_AVALIABLE = STOCKS_AVALIABLE - 100 WHERE ID = 2");

    gd->valueStockPrice();
    // 700, the floor, halved by the split; the player's 100 at 20 become 200 at 10.
    EXPECT_EQ(company(2, "STOCKS_PRICE || '|' || STOCKS_ISSUED"), "350|2000");
    EXPECT_EQ(value("SELECT Shares || '@' || SharePrice FROM StockOwnership WHERE CompanyShares = 2"), "200@10");
    EXPECT_EQ(value("SELECT Split FROM StockHistory WHERE CompanyID = 2 AND Turn = 7"), "1");
    EXPECT_EQ(company(3, "STOCKS_PRICE || '|' || STOCKS_ISSUED || '|' || EQUITY"), "0|0|-1000");
    EXPECT_EQ(value("SELECT COUNT(*) FROM StockOwnership WHERE CompanyShares = 3"), "0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM StockHistory WHERE CompanyID = 3 AND Turn = 7"), "0");
    EXPECT_EQ(company(4, "STOCKS_ISSUED"), "1001");
    EXPECT_EQ(value("SELECT Shares FROM StockOwnership WHERE CompanyShares = 4"), "5");
    EXPECT_EQ(value("SELECT Split FROM StockHistory WHERE CompanyID = 4 AND Turn = 7"), "-1");
    EXPECT_EQ(company(5, "STOCKS_PRICE || '|' || STOCK_IPO_TIMER"), "0|119") << "barred, and one month already counted";
    EXPECT_EQ(value("SELECT COUNT(*) FROM StockOwnership WHERE CompanyShares = 5"), "0");
    EXPECT_EQ(company(6, "STOCKS_PRICE"), "3") << "its unit rolled back";
    EXPECT_EQ(value("SELECT COUNT(*) FROM Memos WHERE Type = 4 AND Turn = 8"), "3") << "split, reverse split, delisted";
    // The consistency pass ran for everyone: every share issued is held by someone.
    for (int id : {2, 4, 6})
        EXPECT_EQ(std::stoll(company(id, "STOCKS_ISSUED")),
                  std::stoll(company(id, "STOCKS_SELFOWNED + STOCK_INSTITUTIONAL_SHARES + STOCKS_AVALIABLE")) +
                      number("SELECT CAST(TOTAL(Shares) AS INTEGER) FROM StockOwnership WHERE CompanyShares = " +
                             std::to_string(id)))
            << id;
}

}  // namespace
