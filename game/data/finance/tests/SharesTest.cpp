// The share register through offerings, trades, issues and splits: quotes worked by hand,
// and after every step each share issued is held by someone and cash moved exactly once.
#include "base/TextConversion.h"
#include "core/RandomGenerator.h"
#include "data/testing/MarketWorld.h"

namespace {

class Shares : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        gd->writeGameInfo("Current_GlobalStockRate", "1.0");
        sql("DELETE FROM StockHistory; DELETE FROM MonthlyFiscalsBreakdown; DELETE FROM ActionChoices;");
    }
    void set(int id, const std::string& settings) {
        sql("UPDATE CompanyList SET " + settings + " WHERE ID = " + std::to_string(id));
    }
    std::int64_t col(int id, const std::string& column) {
        return number("SELECT CAST(" + column + " AS INTEGER) FROM CompanyList WHERE ID = " + std::to_string(id));
    }
    // Every share issued is self-held, institutional, free or held by another company.
    void expectRegisterBalances(int company, const std::string& step) {
        EXPECT_EQ(col(company, "STOCKS_ISSUED"),
                  col(company, "STOCKS_SELFOWNED") + col(company, "STOCK_INSTITUTIONAL_SHARES") +
                      col(company, "STOCKS_AVALIABLE") +
                      number("SELECT CAST(TOTAL(Shares) AS INTEGER) FROM StockOwnership WHERE CompanyShares = " +
                             std::to_string(company)))
            << step;
    }
    std::string holding(int holder, int company) {
        return value("SELECT Shares || '@' || SharePrice FROM StockOwnership WHERE CompanyID = " + std::to_string(holder) +
                     " AND CompanyShares = " + std::to_string(company));
    }
};

TEST_F(Shares, OfferingQuotes) {
    struct Case {
        const char* what;
        int company;
        const char* settings;
        std::int64_t income;  // last month's income in the monthly breakdown
        bool settingUp;
        bool possible;
        std::int64_t shares;
        float price;
    } cases[] = {
        {"player: 19,980 x 0.5 = 9,990: 9,990 shares at 1", 0, "EQUITY = 19980", 0, false, true, 9990, 1},
        {"rival: 8,334 x 1.2 = 10,000: 1,000 shares at 10", 1, "EQUITY = 8334", 0, false, true, 1000, 10},
        {"rival: 8,343 x 1.2 = 10,011.6: 1,001 shares at 10", 1, "EQUITY = 8343", 0, false, true, 1001, 10},
        {"player: 2,000 x 0.5 = 1,000: 100 shares at 10, the fewest quoted", 0, "EQUITY = 2000", 0, false, true, 100,
         10},
        {"player: 1,998 x 0.5 = 999: 99 shares, too few", 0, "EQUITY = 1998", 0, false, false, 99, 10},
        {"set-up triples: 10,000 x 0.5 x 3 = 15,000: 1,500 at 10", 0, "EQUITY = 10000", 0, true, true, 1500, 10},
        {"income: 3 x 10,000 = 30,000: 3,000 at 10", 1, "EQUITY = 0", 10000, false, true, 3000, 10},
        {"value 500: 50 shares", 0, "EQUITY = 1000", 0, false, false, 50, 10},
        {"already listed", 0, "EQUITY = 1000000, STOCKS_PRICE = 5", 0, false, false, -1, -1},
        {"barred after going private", 0, "EQUITY = 1000000, STOCK_IPO_TIMER = 12", 0, false, false, -1, -1},
        {"barred for one month more", 0, "EQUITY = 1000000, STOCK_IPO_TIMER = 1", 0, false, false, -1, -1},
        {"no company row: a value of 1, no shares at 10", 42, "EQUITY = 0", 0, false, false, 0, 10},
    };
    for (const Case& c : cases) {
        set(c.company, std::string("STOCKS_PRICE = 0, STOCK_IPO_TIMER = 0, ") + c.settings);
        sql("DELETE FROM MonthlyFiscalsBreakdown");
        if (c.income)
            sql("INSERT INTO MonthlyFiscalsBreakdown (CompanyID, Income, Expenses, Year, Month) VALUES (" +
                std::to_string(c.company) + ", " + std::to_string(c.income) + ", 0, 1950, 5)");
        gd->settingUpRivals = c.settingUp;
        std::int64_t shares = -1;
        float price = -1;
        int timer = 0;
        EXPECT_EQ(gd->STockIPo(c.company, shares, 0.25f, price, timer, false), c.possible) << c.what;
        EXPECT_EQ(shares, c.shares) << c.what;
        EXPECT_FLOAT_EQ(price, c.price) << c.what;
    }
    gd->settingUpRivals = false;
    EXPECT_EQ(value("SELECT COUNT(*) FROM StockHistory"), "0") << "quotes write nothing";
    // The income of a quote is that of twelve months back from May: May 1949's 10,000 counts, April's
    // 50,000 does not: 3 x 10,000 = 30,000, 3,000 shares at 10.
    set(1, "STOCKS_PRICE = 0, STOCK_IPO_TIMER = 0, EQUITY = 0");
    sql("DELETE FROM MonthlyFiscalsBreakdown; INSERT INTO MonthlyFiscalsBreakdown (CompanyID, Income, Expenses, Year, "
        "Month) VALUES (1, 10000, 0, 1949, 5), (1, 50000, 0, 1949, 4)");
    {
        std::int64_t shares = -1;
        float price = -1;
        int timer = 0;
        EXPECT_TRUE(gd->STockIPo(1, shares, 0.25f, price, timer, false));
        EXPECT_EQ(shares, 3000);
    }

    // Without a market rate the rate is 1: the player's 19,980 again quotes 9,990 shares at 1.
    sql("DELETE FROM GameInfo WHERE GameInfo_Varible = 'Current_GlobalStockRate'");
    set(0, "STOCKS_PRICE = 0, STOCK_IPO_TIMER = 0, EQUITY = 19980");
    std::int64_t shares = -1;
    float price = -1;
    int timer = 0;
    EXPECT_TRUE(gd->STockIPo(0, shares, 0.25f, price, timer, false));
    EXPECT_EQ(shares, 9990);
    EXPECT_FLOAT_EQ(price, 1);
}

// An offering at a price below 0 is made at 0.01: a quarter of the player's 4,001 shares, 1,000,
// brings 10. Its first month's earnings per share are April's 5,001 less 1,000 and May's 8,002 (March
// is too early) over the shares: (4,001 + 8,002) / 4,001 = 3.
TEST_F(Shares, AnOfferingBelowAPriceOf0IsMadeAt001) {
    set(0, "STOCKS_PRICE = 0, STOCK_IPO_TIMER = 0, FUNDS_ONHAND = 100000");
    sql("INSERT INTO MonthlyFiscalsBreakdown (CompanyID, Income, Expenses, Year, Month) VALUES (0, 50000, 0, 1950, 3), "
        "(0, 5001, 1000, 1950, 4), (0, 8002, 0, 1950, 5)");
    std::int64_t shares = 4001;
    float price = -1;
    int timer = 0;
    ASSERT_TRUE(gd->STockIPo(0, shares, 0.25f, price, timer, true));
    EXPECT_EQ(col(0, "FUNDS_ONHAND"), 100000 + static_cast<std::int64_t>(1000 * 0.01f));
    EXPECT_EQ(value("SELECT STOCKS_PRICE FROM CompanyList WHERE ID = 0"), "0.01");
    EXPECT_EQ(value("SELECT Eps FROM StockHistory WHERE CompanyID = 0"), "3.0");
}

// The offering's history row keeps the company's value S and last month's figures: profits are
// INCOME_TURN - COST_TOTAL_TURN, revenues INCOME_TURN. With no fiscal rows the value is the book value
// 10,000 x (0.5 + 1 / 2) = 10,000 times 1.2 for a rival or 0.5 for the player. A company without a row
// reads nothing: a value of at least 1, no profit and no revenue.
TEST_F(Shares, AnOfferingsHistoryRowKeepsTheValueAndLastMonthsFigures) {
    const struct {
        const char* what;
        int company;
        const char* history;  // StockEval/Profits/Revenues/TotalShares
    } rows[] = {
        {"a rival: 10,000 x 1.2; 7,000 - 2,500", 1, "12000/4500/7000/4001"},
        {"the player at a loss: 10,000 x 0.5; 300 - 800", 0, "5000/-500/300/4001"},
        {"no company row", 42, "1/0/0/4001"},
    };
    set(1, "EQUITY = 10000, INCOME_TURN = 7000, COST_TOTAL_TURN = 2500");
    set(0, "EQUITY = 10000, INCOME_TURN = 300, COST_TOTAL_TURN = 800");
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        sql("DELETE FROM StockHistory");
        set(r.company, "STOCKS_PRICE = 0, STOCK_IPO_TIMER = 0");
        std::int64_t shares = 4001;
        float price = 1;
        int timer = 0;
        ASSERT_TRUE(gd->STockIPo(r.company, shares, 0.25f, price, timer, true));
        EXPECT_EQ(value("SELECT CAST(StockEval AS INTEGER) || '/' || CAST(Profits AS INTEGER) || '/' || "
                        "CAST(Revenues AS INTEGER) || '/' || TotalShares FROM StockHistory WHERE CompanyID = " +
                        std::to_string(r.company)),
                  r.history);
    }
}

// A rival not listed, founded before the current year + 8, with income last year scores a draw in
// (0, 1.5); any other scores 0.
TEST_F(Shares, TheGoingPublicScore) {
    const struct {
        const char* what;
        const char* settings;
        bool scores;
    } rows[] = {
        {"founded 1957, before 1950 + 8", "FOUNDED = 1957, STOCKS_PRICE = 0, INCOME_LASTYEAR = 10", true},
        {"founded 1958", "FOUNDED = 1958, STOCKS_PRICE = 0, INCOME_LASTYEAR = 10", false},
        {"listed", "FOUNDED = 1930, STOCKS_PRICE = 0.01, INCOME_LASTYEAR = 10", false},
        {"no income", "FOUNDED = 1930, STOCKS_PRICE = 0, INCOME_LASTYEAR = 0", false},
    };
    for (const auto& r : rows) {
        set(1, r.settings);
        gd->random().seed(3);
        RandomGenerator twin;
        twin.seed(3);
        const float draw = static_cast<float>(twin.nextRealExclusive(1.5));
        EXPECT_FLOAT_EQ(gd->aiStockIPOGoalData(1), r.scores ? draw : 0.0f) << r.what;
        // Every rival with a row draws, whether or not it scores; one without a row does not.
        if (std::string(r.what) != "founded 1958" && std::string(r.what) != "listed") {
            EXPECT_EQ(gd->random().nextInt(), twin.nextInt()) << r.what;
        }
    }
    // The score has no handler of its own: a database error reaches the planner's caller, the month end.
    sql("ALTER TABLE CompanyList RENAME TO CompanyListGone");
    EXPECT_THROW(gd->aiStockIPOGoalData(1), db::SQLiteException);
    sql("ALTER TABLE CompanyListGone RENAME TO CompanyList");
}

TEST_F(Shares, OfferingAndTradesKeepTheRegisterWhole) {
    // A quarter of 4,001 shares at 1: 1,000 sold for 1,000, 3,001 kept.
    gd->markedExpenses = 0;
    std::int64_t shares = 4001;
    float price = 1;
    int timer = 0;
    ASSERT_TRUE(gd->STockIPo(1, shares, 0.25f, price, timer, true));
    EXPECT_EQ(col(1, "FUNDS_ONHAND"), 100000 + 1000);
    EXPECT_EQ(col(1, "STOCKS_AVALIABLE"), 1000);
    EXPECT_EQ(col(1, "STOCKS_SELFOWNED"), 3001);
    EXPECT_EQ(col(1, "STOCK_IPO_TIMER"), -7);
    EXPECT_EQ(value("SELECT Year || '/' || Turn || '/' || TotalShares || '/' || PubliclyOwnedShares || '/' || Change "
                    "FROM StockHistory WHERE CompanyID = 1"),
              "1950/5/4001/1000/1")
        << "dated the month before, where the next valuation looks; a first price is unchanged";
    expectRegisterBalances(1, "offering");
    // An offering of 1,000 shares is not made, and not refused either.
    shares = 1000;
    EXPECT_TRUE(gd->STockIPo(0, shares, 0.25f, price, timer, true));
    EXPECT_EQ(value("SELECT COUNT(*) FROM StockHistory WHERE CompanyID = 0"), "0");
    EXPECT_EQ(col(0, "STOCKS_ISSUED"), 0);

    struct Step {
        const char* what;
        int trader;
        bool buy;
        std::int64_t shares;
        float price;
        bool result;
        std::int64_t cashChange;
        const char* playerHolding;
    } steps[] = {
        {"buy 400 at 2", 0, true, 400, 2, true, -800, "400@2"},
        {"buy 100 at 3: average (800 + 300) / 500, whole numbers divided without remainder", 0, true, 100, 3, true,
         -300, "500@2"},
        {"buy 1,000 with 500 free: 500 for 1,000", 0, true, 1000, 2, true, -1000, "1000@2"},
        {"no cash for it", 0, true, 1, 200000, false, 0, "1000@2"},
        {"cash of exactly the cost, 97,900: bought, with nothing free nothing paid", 0, true, 1, 97900, true, 0,
         "1000@2"},
        {"buy-back during the offering months", 1, true, 10, 1, false, 0, "1000@2"},
        {"sell 300 at a negative price: booked at 0.01", 0, false, 300, -5, true, 3, "700@2"},
        {"sell 100 at 0: booked at 0", 0, false, 100, 0, true, 0, "600@2"},
        {"sell own shares", 1, false, 100, 1, true, 100, "600@2"},
        {"sell one own share", 1, false, 1, 1, true, 1, "600@2"},
        {"sell no shares: the price is set, nothing paid", 0, false, 0, 1, true, 0, "600@2"},
        {"buy no shares: the price is set, nothing paid", 0, true, 0, 1, true, 0, "600@2"},
        {"sell no own shares", 1, false, 0, 1, true, 0, "600@2"},
        {"buy a negative count: booked by the same steps, (1,200 - 10) / 590", 0, true, -10, 1, true, 10, "590@2"},
        {"sell the 590 held", 0, false, 590, 1, true, 590, "<none>"},
        {"sell with nothing held", 0, false, 10, 1, false, 0, "<none>"},
    };
    for (const Step& s : steps) {
        const std::int64_t before = col(s.trader, "FUNDS_ONHAND");
        bool result = s.buy ? gd->buyStock(s.trader, 1, s.shares, s.price) : gd->sellStock(s.trader, 1, s.shares, s.price);
        EXPECT_EQ(result, s.result) << s.what;
        EXPECT_EQ(col(s.trader, "FUNDS_ONHAND") - before, s.cashChange) << s.what;
        EXPECT_EQ(holding(0, 1), s.playerHolding) << s.what;
        expectRegisterBalances(1, s.what);
    }
    EXPECT_EQ(gd->markedExpenses, 2090) << "the player's purchases";
    // A holder of exactly one share sells it: 1 x 3 = 3, and the share is free again. An emptied row
    // of 0 shares ahead of it in the register is passed over.
    sql("INSERT INTO StockOwnership (indexID, CompanyID, CompanyShares, Shares, SharePrice) VALUES (90, 0, 1, 0, 2), "
        "(91, 0, 1, 1, 2)");
    sql("UPDATE CompanyList SET STOCKS_AVALIABLE = STOCKS_AVALIABLE - 1 WHERE ID = 1");
    const std::int64_t beforeOne = col(0, "FUNDS_ONHAND");
    EXPECT_TRUE(gd->sellStock(0, 1, 1, 3));
    EXPECT_EQ(col(0, "FUNDS_ONHAND") - beforeOne, 3);
    EXPECT_EQ(holding(0, 1), "<none>");
    expectRegisterBalances(1, "the one share sold");
    // A holding in two rows (a bankrupt company's holdings taken over): a sale takes its shares
    // from the rows in turn, so the other row keeps what was not sold.
    sql("INSERT INTO StockOwnership (indexID, CompanyID, CompanyShares, Shares, SharePrice) VALUES (92, 0, 1, 60, 2), "
        "(93, 0, 1, 40, 2)");
    sql("UPDATE CompanyList SET STOCKS_AVALIABLE = STOCKS_AVALIABLE - 100 WHERE ID = 1");
    EXPECT_TRUE(gd->sellStock(0, 1, 50, 1));
    EXPECT_EQ(value("SELECT group_concat(Shares) FROM StockOwnership WHERE CompanyID = 0 AND CompanyShares = 1"), "10,40");
    expectRegisterBalances(1, "half of a holding in two rows sold");
    EXPECT_TRUE(gd->sellStock(0, 1, 50, 1));
    EXPECT_EQ(holding(0, 1), "<none>");
    EXPECT_FALSE(gd->buyStock(42, 1, 10, 1)) << "unknown buyer";
    // A company without a row has nothing free: a buy of 10 at 1 takes no share and pays nothing.
    const std::int64_t beforeUnknown = col(0, "FUNDS_ONHAND");
    EXPECT_TRUE(gd->buyStock(0, 42, 10, 1)) << "unknown company";
    EXPECT_EQ(col(0, "FUNDS_ONHAND"), beforeUnknown) << "unknown company";
    EXPECT_EQ(number("SELECT CAST(TOTAL(Shares) AS INTEGER) FROM StockOwnership WHERE CompanyShares = 42"), 0);
    // A trade of no shares still sets the company's price to its own, rounded to cents.
    EXPECT_TRUE(gd->buyStock(0, 1, 0, 7.256f));
    EXPECT_EQ(value("SELECT STOCKS_PRICE FROM CompanyList WHERE ID = 1"), "7.26");
    EXPECT_TRUE(gd->sellStock(1, 1, 0, 1.5f));
    EXPECT_EQ(value("SELECT STOCKS_PRICE FROM CompanyList WHERE ID = 1"), "1.5");
    // After the offering months a buy-back takes free shares only.
    set(1, "STOCK_IPO_TIMER = 0");
    const std::int64_t free = col(1, "STOCKS_AVALIABLE");
    ASSERT_TRUE(gd->buyStock(1, 1, free + 50, 1));
    EXPECT_EQ(col(1, "STOCKS_AVALIABLE"), 0);
    EXPECT_EQ(col(1, "STOCKS_SELFOWNED"), 4001);
    expectRegisterBalances(1, "buy-back of everything");
    // A buy at 0 is booked at 0, not at the 0.01 of a negative price: nothing paid, the listed price 0.
    // A company priced at 0 still trades.
    set(1, "STOCKS_AVALIABLE = 100, STOCKS_SELFOWNED = 3901");
    const std::int64_t cash = col(0, "FUNDS_ONHAND");
    ASSERT_TRUE(gd->buyStock(0, 1, 100, 0));
    EXPECT_EQ(col(0, "FUNDS_ONHAND"), cash);
    EXPECT_EQ(holding(0, 1), "100@0");
    EXPECT_EQ(value("SELECT STOCKS_PRICE FROM CompanyList WHERE ID = 1"), "0");
    expectRegisterBalances(1, "buy at 0");
    EXPECT_TRUE(gd->buyStock(0, 1, 10, 1)) << "a company priced at 0 trades";
    EXPECT_EQ(value("SELECT STOCKS_PRICE FROM CompanyList WHERE ID = 1"), "1");
    // A buy at a negative price is booked at 0.01: 1,000 shares cost 10, and the company is listed at 0.01.
    set(1, "STOCKS_AVALIABLE = 1000");
    const std::int64_t beforeNegative = col(0, "FUNDS_ONHAND");
    ASSERT_TRUE(gd->buyStock(0, 1, 1000, -5));
    EXPECT_EQ(col(0, "FUNDS_ONHAND") - beforeNegative, -10);
    EXPECT_EQ(value("SELECT STOCKS_PRICE || '|' || STOCKS_AVALIABLE FROM CompanyList WHERE ID = 1"), "0.01|0");
    // A sale at a negative price is booked at 0.01 as well: 1,000 shares bring 10, they are free again
    // and the company stays listed at 0.01.
    const std::int64_t beforeNegativeSale = col(0, "FUNDS_ONHAND");
    ASSERT_TRUE(gd->sellStock(0, 1, 1000, -5));
    EXPECT_EQ(col(0, "FUNDS_ONHAND") - beforeNegativeSale, 10);
    EXPECT_EQ(value("SELECT STOCKS_PRICE || '|' || STOCKS_AVALIABLE FROM CompanyList WHERE ID = 1"), "0.01|1000");
}

// One purchase by the player from a register of its own: company 1 listed at 10 with 1,000 shares
// and last month's row, and a rival's holding keyed 7, the largest key. A first holding takes the
// next key; the average of a holding is the database's mean of the old one and the purchase, with
// the cost put in as a whole number when every share asked is free (so a whole average divides
// without remainder); a holding already emptied to 0 shares has no average to divide and gets 0.
TEST_F(Shares, ABuyBooksTheHoldingTheFreeFloatAndLastMonthsRow) {
    const struct {
        const char* what;
        std::int64_t free;
        const char* held;  // the player's holding before: indexID, Shares, SharePrice
        std::int64_t shares;
        float price;
        std::int64_t paid;
        const char* holding;  // indexID|Shares|SharePrice|DividendIncome
        const char* after;    // the company's free|price, then last month's public|price
        bool rivalHolds = true;  // the rival's holding keyed 7 is in the register
    } rows[] = {
        {"a first holding, keyed after 7, with no dividend income yet", 500, nullptr, 100, 2.5f, 250, "8|100|2.5|0",
         "400|2.5|400|2.5"},
        {"more than is free: 40 shares for 250 - 60 x 2.5", 40, nullptr, 100, 2.5f, 100, "8|40|2.5|0", "0|2.5|0|2.5"},
        {"exactly the free float onto an average of 10: 2,250 / 200 without remainder, its income kept", 100,
         "5, 0, 1, 100, 10, 7", 100, 12.5f, 1250, "5|200|11|7", "0|12.5|0|12.5"},
        {"nothing free onto an emptied holding: 0 / 0 gives 0", 0, "5, 0, 1, 0, 10, 7", 10, 3, 0, "5|0|0|7",
         "0|3|0|3"},
        {"a price of three decimals: 1,234.6 paid as 1,234, the company and last month's row at cents", 500, nullptr,
         100, 12.346f, 1234, "8|100|12.346|0", "400|12.35|400|12.35"},
        // No key yet: the largest counts as 0, so the first holding is keyed 0 + 1 (the code's choice
        // for an empty register). 100 x 2.5 = 250.
        {"the first holding of an empty register", 500, nullptr, 100, 2.5f, 250, "1|100|2.5|0", "400|2.5|400|2.5",
         false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        sql("SAVEPOINT buy");
        set(1, "STOCKS_PRICE = 10, STOCKS_ISSUED = 1000, STOCKS_SELFOWNED = 0, STOCKS_AVALIABLE = " +
                   std::to_string(r.free));
        sql("INSERT INTO StockHistory (indexID, CompanyID, Year, Turn, SharePrice, PubliclyOwnedShares, TotalShares) "
            "VALUES (1, 1, 1950, 5, 10, " + std::to_string(r.free) + ", 1000)");
        if (r.rivalHolds)
            sql("INSERT INTO StockOwnership (indexID, CompanyID, CompanyShares, Shares, SharePrice) VALUES (7, 1, 0, 50, 9)");
        if (r.held)
            sql(std::string("INSERT INTO StockOwnership (indexID, CompanyID, CompanyShares, Shares, SharePrice, "
                            "DividendIncome) VALUES (") +
                r.held + ")");
        gd->markedExpenses = 0;
        const std::int64_t cash = col(0, "FUNDS_ONHAND"), assets = col(0, "COST_PURCHASED_ASSETS");
        EXPECT_TRUE(gd->buyStock(0, 1, r.shares, r.price));
        EXPECT_EQ(cash - col(0, "FUNDS_ONHAND"), r.paid);
        EXPECT_EQ(col(0, "COST_PURCHASED_ASSETS") - assets, r.paid);
        EXPECT_EQ(gd->markedExpenses, r.paid);
        EXPECT_EQ(value("SELECT indexID || '|' || Shares || '|' || SharePrice || '|' || DividendIncome FROM "
                        "StockOwnership WHERE CompanyID = 0 AND CompanyShares = 1"),
                  r.holding);
        EXPECT_EQ(value("SELECT c.STOCKS_AVALIABLE || '|' || c.STOCKS_PRICE || '|' || h.PubliclyOwnedShares || '|' || "
                        "h.SharePrice FROM CompanyList c JOIN StockHistory h ON h.CompanyID = c.ID WHERE c.ID = 1"),
                  r.after);
        sql("ROLLBACK TO buy; RELEASE buy");
    }
}

// A trade that fails part-way (here its last statement) moves neither money nor shares, and
// says it did not trade.
TEST_F(Shares, ATradeThatFailsPartWayMovesNothing) {
    std::int64_t shares = 4001;
    float price = 1;
    int timer = 0;
    // An offering whose company update fails keeps no history row either.
    sql("CREATE TRIGGER noListing BEFORE UPDATE ON CompanyList WHEN NEW.STOCK_IPO_TIMER = -7 "
        "BEGIN SELECT RAISE(ABORT, 'full'); END;");
    EXPECT_FALSE(gd->STockIPo(1, shares, 0.25f, price, timer, true));
    EXPECT_EQ(value("SELECT COUNT(*) FROM StockHistory WHERE CompanyID = 1"), "0");
    sql("DROP TRIGGER noListing");
    ASSERT_TRUE(gd->STockIPo(1, shares, 0.25f, price, timer, true));
    ASSERT_TRUE(gd->buyStock(0, 1, 100, 2));
    sql("CREATE TRIGGER noHistory BEFORE UPDATE ON StockHistory BEGIN SELECT RAISE(ABORT, 'full'); END;");
    const std::int64_t cash = col(0, "FUNDS_ONHAND"), free = col(1, "STOCKS_AVALIABLE");
    gd->markedExpenses = 0;
    EXPECT_FALSE(gd->buyStock(0, 1, 100, 2));
    EXPECT_FALSE(gd->sellStock(0, 1, 50, 2));
    EXPECT_EQ(col(0, "FUNDS_ONHAND"), cash);
    EXPECT_EQ(col(1, "STOCKS_AVALIABLE"), free);
    EXPECT_EQ(holding(0, 1), "100@2");
    EXPECT_EQ(gd->markedExpenses, 0);
    sql("DROP TRIGGER noHistory");
}

// An issue whose company update fails neither starts the six-year wait nor leaves a memo; a split
// whose history update fails leaves the holders' shares as they were.
TEST_F(Shares, AnIssueOrSplitThatFailsPartWayMovesNothing) {
    set(0, "STOCKS_PRICE = 20, STOCKS_ISSUED = 1000000, STOCKS_SELFOWNED = 600000, STOCKS_AVALIABLE = 399900, "
           "FUNDS_ONHAND = 0");
    sql("INSERT INTO StockOwnership (indexID, CompanyID, CompanyShares, Shares, SharePrice) VALUES (1, 1, 0, 100, 30)");
    sql("INSERT INTO StockHistory (indexID, CompanyID, Turn, Year, SharePrice, TotalShares) VALUES (1, 0, 5, 1950, 20, "
        "1000000)");
    gd->writeGameInfo("IssueStocks_LastYear", "1930");
    sql("CREATE TRIGGER noIssue BEFORE UPDATE ON CompanyList BEGIN SELECT RAISE(ABORT, 'full'); END");
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        gd->random().seed(seed);  // with and without the memo's draws
        std::int64_t added = 0;
        float price = 0;
        EXPECT_FALSE(gd->issueMoreShares(added, price, false)) << seed;
    }
    sql("DROP TRIGGER noIssue");
    EXPECT_EQ(value("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible = 'IssueStocks_LastYear'"), "1930");
    EXPECT_EQ(value("SELECT COUNT(*) FROM ActionChoices"), "0");
    EXPECT_EQ(col(0, "STOCKS_ISSUED"), 1000000);
    EXPECT_EQ(col(0, "FUNDS_ONHAND"), 0);

    sql("CREATE TRIGGER noHistory BEFORE UPDATE ON StockHistory BEGIN SELECT RAISE(ABORT, 'full'); END");
    for (bool reverse : {false, true}) {
        EXPECT_FALSE(gd->stockSplit(reverse)) << reverse;
        EXPECT_EQ(holding(1, 0), "100@30") << reverse;
        EXPECT_EQ(col(0, "STOCKS_ISSUED"), 1000000) << reverse;
        EXPECT_EQ(col(0, "STOCKS_PRICE"), 20) << reverse;
    }
    sql("DROP TRIGGER noHistory");

    // An issue that cannot read the player's row at all answers with its starting figures: no new
    // shares, at a price of 1.
    sql("ALTER TABLE CompanyList RENAME TO CompanyListGone");
    std::int64_t added = 99;
    float price = 99;
    EXPECT_FALSE(gd->issueMoreShares(added, price, true));
    EXPECT_EQ(added, 0);
    EXPECT_FLOAT_EQ(price, 1);
    sql("ALTER TABLE CompanyListGone RENAME TO CompanyList");
}

TEST_F(Shares, IssueAndSplitsOfThePlayersShares) {
    std::int64_t added = 0;
    float price = 0;
    // Without issued shares there is no market value to spread: the quote keeps the price of 1, adds
    // nothing and is refused.
    set(0, "STOCKS_PRICE = 20, STOCKS_ISSUED = 0, STOCKS_SELFOWNED = 0");
    EXPECT_FALSE(gd->issueMoreShares(added, price, true));
    EXPECT_EQ(added, 0);
    EXPECT_FLOAT_EQ(price, 1);
    // Without the player's row there is nothing self-held either: refused, nothing added, price 1.
    sql("SAVEPOINT noPlayer; DELETE FROM CompanyList WHERE ID = 0");
    sql("DELETE FROM GameInfo WHERE GameInfo_Varible = 'IssueStocks_LastYear'");
    EXPECT_FALSE(gd->issueMoreShares(added, price, true));
    EXPECT_EQ(added, 0);
    EXPECT_FLOAT_EQ(price, 1);
    sql("ROLLBACK TO noPlayer; RELEASE noPlayer");

    set(0, "STOCKS_PRICE = 20, STOCKS_ISSUED = 1000000, STOCKS_SELFOWNED = 600000, STOCKS_AVALIABLE = 399900, "
           "FUNDS_ONHAND = 0");
    sql("INSERT INTO StockOwnership (indexID, CompanyID, CompanyShares, Shares, SharePrice) VALUES (1, 1, 0, 100, 30)");
    gd->writeGameInfo("IssueStocks_LastYear", "1945");
    EXPECT_FALSE(gd->issueMoreShares(added, price, false));
    EXPECT_EQ(added, -5) << "five years since the offering";
    gd->writeGameInfo("IssueStocks_LastYear", "1944");
    ASSERT_TRUE(gd->issueMoreShares(added, price, true));
    EXPECT_EQ(col(0, "STOCKS_ISSUED"), 1000000) << "a quote changes nothing";
    ASSERT_TRUE(gd->issueMoreShares(added, price, false));
    // 1,000,000 x 0.15 new shares; 20,000,000 spread over 1,150,000 shares.
    EXPECT_EQ(added, 150000);
    EXPECT_FLOAT_EQ(price, 20000000.0f / 1150000);
    EXPECT_EQ(col(0, "FUNDS_ONHAND"), 2608695);
    EXPECT_EQ(value("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible = 'IssueStocks_LastYear'"), "1950");
    EXPECT_EQ(col(0, "STOCKS_ISSUED"), 1150000);
    EXPECT_EQ(col(0, "STOCKS_AVALIABLE"), 399900) << "the new shares join the free float at the month end";
    EXPECT_LE(number("SELECT COUNT(*) FROM ActionChoices WHERE Type = 2001"), 1);

    set(0, "STOCKS_SELFOWNED = 575000");  // exactly half of 1,150,000
    gd->writeGameInfo("IssueStocks_LastYear", "1900");
    EXPECT_FALSE(gd->issueMoreShares(added, price, true));
    set(0, "STOCKS_SELFOWNED = 575001");
    EXPECT_TRUE(gd->issueMoreShares(added, price, true)) << "one share above half";
    // A negative price issues at 0.01: 1,150,000 x 0.15 = 172,500 new shares raise 1,725.
    set(0, "STOCKS_PRICE = -1, FUNDS_ONHAND = 0");
    ASSERT_TRUE(gd->issueMoreShares(added, price, false));
    EXPECT_EQ(added, 172500);
    EXPECT_FLOAT_EQ(price, 0.01f);
    EXPECT_EQ(col(0, "FUNDS_ONHAND"), static_cast<std::int64_t>(172500 * 0.01f));
    EXPECT_EQ(value("SELECT STOCKS_PRICE FROM CompanyList WHERE ID = 0"), "0.01");
    // A price of 0 is not below 0: the 150,000 new shares of 1,000,000 are issued at 0 and raise nothing.
    // Fifty years since the last issue, no draw of 0..20 is above them: no memo.
    set(0, "STOCKS_PRICE = 0, STOCKS_ISSUED = 1000000, STOCKS_SELFOWNED = 600000, FUNDS_ONHAND = 0");
    gd->writeGameInfo("IssueStocks_LastYear", "1900");
    sql("DELETE FROM ActionChoices");
    ASSERT_TRUE(gd->issueMoreShares(added, price, false));
    EXPECT_EQ(added, 150000);
    EXPECT_FLOAT_EQ(price, 0);
    EXPECT_EQ(value("SELECT STOCKS_ISSUED || '|' || STOCKS_PRICE || '|' || FUNDS_ONHAND FROM CompanyList WHERE ID = 0"),
              "1150000|0|0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM ActionChoices"), "0");

    set(0, "STOCKS_PRICE = 2");
    EXPECT_FALSE(gd->stockSplit(false)) << "price exactly 2";
    set(0, "STOCKS_PRICE = 30, STOCKS_ISSUED = 20001, STOCKS_SELFOWNED = 10001, STOCKS_AVALIABLE = 9900");
    EXPECT_FALSE(gd->stockSplit(true)) << "20,001 shares";
    ASSERT_TRUE(gd->stockSplit(false));
    EXPECT_EQ(holding(1, 0), "200@15");
    EXPECT_EQ(col(0, "STOCKS_ISSUED"), 40002);
    EXPECT_EQ(col(0, "STOCKS_PRICE"), 15);
    expectRegisterBalances(0, "2-for-1");
    set(0, "STOCKS_ISSUED = 20003, STOCKS_SELFOWNED = 10001, STOCKS_AVALIABLE = 9802");
    sql("UPDATE StockOwnership SET Shares = 201");
    ASSERT_TRUE(gd->stockSplit(true));
    EXPECT_EQ(col(0, "STOCKS_ISSUED"), 10001);
    EXPECT_EQ(holding(1, 0), "100@30");
    expectRegisterBalances(0, "1-for-2 of odd counts");
    // Each count is halved on its own: 20,003 of 10,001 + 9,801 + 201 become 10,001 of 5,000 + 4,900 +
    // 100, one share unheld until the month end.
    set(0, "STOCKS_PRICE = 30, STOCKS_ISSUED = 20003, STOCKS_SELFOWNED = 10001, STOCKS_AVALIABLE = 9801");
    sql("UPDATE StockOwnership SET Shares = 201");
    ASSERT_TRUE(gd->stockSplit(true));
    EXPECT_EQ(col(0, "STOCKS_ISSUED") - col(0, "STOCKS_SELFOWNED") - col(0, "STOCKS_AVALIABLE"), 10001 - 5000 - 4900);
}

// Six years after the last issue the memo comes when the draw d of 0..20 is above 6 and a coin
// falls on 0. It names X = (k + 2) x the 150,000 new shares x the price 17.391304, k a draw of 0..7
// ((20 - 6) x 0.5), in single precision from the left: with k = 1, 450,000 x 17.391304 = 7,826,086.8
// rounds to 7,826,087 (multiplying the 2,608,695.5 raised by 3 would give 7,826,086.5). An offer
// A = X / (2.5 + a draw below 2) and B = X x 0.005 = 39,130. Seven years after, d must be above 7 and
// k is a draw of 0..6 ((20 - 7) x 0.5 = 6.5, taken down); each seed is one where a draw with a bound
// one higher would give another k. The memo is the first row, of June 1950, for the player's company
// with no unit, choices 1047 and 1048, and runs for three months. The draw of 0..20 takes five bits of
// a word and draws again above 20: where the first word gives 21, the d that counts is the next one.
TEST_F(Shares, TheShareIssueMemoNamesItsFigures) {
    services->words[8047] = "Accept";
    services->words[8048] = "Raise {0}";
    services->words[5030] = "Refuse";
    services->words[8050] = "Offer {0}";
    services->words[8051] = "Worth {0}";
    const struct {
        const char* lastIssue;
        std::uint32_t d, coin, bound;  // bound: that of k's draw
        bool memo;
        bool after21 = false;  // the first word's five bits are 21, beyond 0..20, so d is drawn again
    } rows[] = {{"1944", 6, 0, 7, false}, {"1944", 7, 0, 7, true}, {"1944", 7, 1, 7, false},
                {"1943", 7, 0, 6, false}, {"1943", 8, 0, 6, true},
                // 21 would be above the six years; the 6 drawn after it is not: no memo.
                {"1944", 6, 0, 7, false, true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.lastIssue) + " " + std::to_string(r.d) + " " + std::to_string(r.coin) +
                     (r.after21 ? " after 21" : ""));
        set(0, "STOCKS_PRICE = 20, STOCKS_ISSUED = 1000000, STOCKS_SELFOWNED = 600000, STOCKS_AVALIABLE = 400000, "
               "FUNDS_ONHAND = 0");
        sql("DELETE FROM ActionChoices");
        gd->writeGameInfo("IssueStocks_LastYear", r.lastIssue);
        RandomGenerator twin;
        std::uint32_t seed = 1;
        for (;; ++seed) {
            twin.seed(seed);
            RandomGenerator first = twin;
            if (r.after21 && (first.nextInt() & 31) != 21) continue;
            if (twin.nextIntUpTo(20) != r.d || twin.nextIntUpTo(1) != r.coin) continue;
            RandomGenerator wider = twin;
            if (twin.nextIntUpTo(r.bound) == 1 && wider.nextIntUpTo(r.bound + 1) != 1) break;
        }
        gd->random().seed(seed);
        std::int64_t added = 0;
        float price = 0;
        ASSERT_TRUE(gd->issueMoreShares(added, price, false));
        ASSERT_EQ(added, 150000);
        if (!r.memo) {
            EXPECT_EQ(value("SELECT COUNT(*) FROM ActionChoices"), "0");
            continue;
        }
        const std::int64_t x = 7826087;
        const auto a = static_cast<std::int64_t>(static_cast<double>(x) / (2.5 + twin.nextRealExclusive(2)));
        const std::string aText = addThousandsSeparators(std::to_string(a));
        std::string columns;
        for (const char* c : {"IndexID", "Year", "Turn", "CompID", "UnitID", "Location", "Type", "DataOne", "DataTwo",
                              "DataThree", "DataFour", "DataFive", "ChosenChoice", "ChoiceOne", "ChoiceOneHead",
                              "ChoiceOneDesc", "ChoiceTwo", "ChoiceTwoHead", "ChoiceTwoDesc", "ChoiceThree",
                              "ChoiceThreeHead", "ChoiceThreeDesc", "ChoiceFour", "ChoiceFourHead", "ChoiceFourDesc",
                              "ActionDesc", "New", "TurnTicker"})
            columns += std::string(columns.empty() ? "" : " || '|' || ") + c;
        EXPECT_EQ(value("SELECT " + columns + " FROM ActionChoices"),
                  "1|1950|6|0|0|0|2001|" + std::to_string(x) + "|" + std::to_string(a) +
                      "|39130|||1|1047|Accept|Raise 7,826,087|1048|Refuse|Offer " + aText +
                      "|-1|||-1|||Worth 7,826,087|1|3");
    }
}

// A 2-for-1 split doubles every count of the player's register and halves the price, the dividend
// (unless locked) and last month's history figures; a 1-for-2 split does the opposite. 40,000 shares
// at 30: 20,000 self-held, 4,000 institutional, 15,800 free and 200 of a rival bought at 30; the
// dividend 0.5; last month's row 30, 15,800 public, 40,000 in all, earnings 1.5.
TEST_F(Shares, ASplitMovesEveryFigureOfTheRegister) {
    set(0, "STOCKS_PRICE = 30, STOCKS_ISSUED = 40000, STOCKS_SELFOWNED = 20000, STOCK_INSTITUTIONAL_SHARES = 4000, "
           "STOCKS_AVALIABLE = 15800, DIVIDEND_AMOUNT = 0.5");
    sql("INSERT INTO StockOwnership (indexID, CompanyID, CompanyShares, Shares, SharePrice) VALUES (1, 1, 0, 200, 30)");
    sql("INSERT INTO StockHistory (CompanyID, Year, Turn, SharePrice, PubliclyOwnedShares, TotalShares, Eps) VALUES "
        "(0, 1950, 5, 30, 15800, 40000, 1.5), (0, 1950, 4, 30, 15800, 40000, 1.5)");
    const struct {
        bool reverse;
        int lock;
        const char* company;  // price | issued | free | self | institutional | dividend
        const char* holding;
        const char* lastMonth;  // price | public | total | earnings
    } rows[] = {
        {false, 0, "15|80000|31600|40000|8000|0.25", "400@15", "15|31600|80000|0.75"},
        {false, 1, "15|80000|31600|40000|8000|0.5", "400@15", "15|31600|80000|0.75"},
        {true, 0, "60|20000|7900|10000|2000|1.0", "100@60", "60|7900|20000|3.0"},
        {true, 1, "60|20000|7900|10000|2000|0.5", "100@60", "60|7900|20000|3.0"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.reverse) + " " + std::to_string(r.lock));
        sql("SAVEPOINT split");
        set(0, "DIVIDEND_LOCK = " + std::to_string(r.lock));
        ASSERT_TRUE(gd->stockSplit(r.reverse));
        EXPECT_EQ(value("SELECT STOCKS_PRICE || '|' || STOCKS_ISSUED || '|' || STOCKS_AVALIABLE || '|' || "
                        "STOCKS_SELFOWNED || '|' || STOCK_INSTITUTIONAL_SHARES || '|' || DIVIDEND_AMOUNT FROM CompanyList "
                        "WHERE ID = 0"),
                  r.company);
        EXPECT_EQ(value("SELECT Shares || '@' || SharePrice FROM StockOwnership WHERE CompanyShares = 0"), r.holding);
        EXPECT_EQ(value("SELECT SharePrice || '|' || PubliclyOwnedShares || '|' || TotalShares || '|' || Eps FROM "
                        "StockHistory WHERE CompanyID = 0 AND Turn = 5"),
                  r.lastMonth);
        EXPECT_EQ(value("SELECT SharePrice || '|' || PubliclyOwnedShares || '|' || TotalShares || '|' || Eps FROM "
                        "StockHistory WHERE CompanyID = 0 AND Turn = 4"),
                  "30|15800|40000|1.5")
            << "only last month's row";
        sql("ROLLBACK TO split; RELEASE split");
    }
}

// A 2-for-1 split needs a price above 2 and a 1-for-2 split more than 20,001 shares: at 2.01 the
// player's 40,000 shares become 80,000 at 1.005; 20,002 shares become 10,001 at 60.
TEST_F(Shares, SplitsAtTheirBounds) {
    const struct {
        bool reverse;
        const char* settings;
        bool made;
        const char* after;  // price | issued
    } rows[] = {
        {false, "STOCKS_PRICE = 2, STOCKS_ISSUED = 40000", false, "2|40000"},
        {false, "STOCKS_PRICE = 2.01, STOCKS_ISSUED = 40000", true, "1.005|80000"},
        {true, "STOCKS_PRICE = 30, STOCKS_ISSUED = 20001", false, "30|20001"},
        {true, "STOCKS_PRICE = 30, STOCKS_ISSUED = 20002", true, "60|10001"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.settings);
        set(0, std::string("STOCKS_SELFOWNED = 0, STOCKS_AVALIABLE = 0, ") + r.settings);
        EXPECT_EQ(gd->stockSplit(r.reverse), r.made);
        EXPECT_EQ(value("SELECT STOCKS_PRICE || '|' || STOCKS_ISSUED FROM CompanyList WHERE ID = 0"), r.after);
    }
}

TEST_F(Shares, ShareInformation) {
    gd->currentTurn = 3;
    set(1, "STOCKS_PRICE = 4, STOCKS_ISSUED = 10000, STOCKS_SELFOWNED = 1000, STOCK_INSTITUTIONAL_SHARES = 2500, "
           "DIVIDEND_AMOUNT = 0.5, BOARD_MORAL = 80.7");
    set(0, "STOCKS_PRICE = 3, STOCKS_SELFOWNED = 7000");
    sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, HQ_ID) VALUES (2, 'O''Brien Cars', 1, 2, 1), "
        "(3, 'Third', 1, 3, 1), (4, 'Fourth', 1, 4, 1)");
    sql("INSERT INTO StockOwnership (indexID, CompanyID, CompanyShares, Shares, SharePrice) VALUES "
        "(1, 0, 1, 2000, 3.5), (2, 2, 1, 3000, 4), (3, 3, 1, 100, 4), (4, 4, 1, 50, 4)");
    // The quarter summed in month 3 is December to February.
    sql("INSERT INTO StockHistory (indexID, CompanyID, Year, Turn, SharePrice, Change, PubliclyOwnedShares, TotalShares, "
        "Eps, Revenues, Profits) VALUES (1, 1, 1950, 3, 4, 1.25, 1350, 10000, 0.2, 1, 1), "
        "(2, 1, 1950, 2, 4, 1, 1350, 10000, 0.1, 100, 10), (3, 1, 1950, 1, 4, 1, 1350, 10000, 0.1, 200, 20), "
        "(4, 1, 1949, 12, 4, 1, 1350, 10000, 0.1, 300, 30), (5, 1, 1949, 11, 4, 1, 1350, 10000, 0.1, 4000, 40)");
    CompanyStockInfo info;
    gd->getstockinfo(info, 1, false, true);
    EXPECT_EQ(info.companyName, "Rival Works");
    EXPECT_FLOAT_EQ(info.priceChange, 1.25f);
    EXPECT_EQ(info.otherHolderShares, 10000 - 1000 - 1350);
    EXPECT_EQ(info.quarterRevenues, 600);
    EXPECT_EQ(info.quarterProfits, 60);
    EXPECT_EQ(info.heldShares, 2000);
    EXPECT_FLOAT_EQ(info.purchasePrice, 3.5f);
    EXPECT_EQ(info.boardMorale, 80);
    // Four holders and the institutions: the three largest, institutions among them.
    auto lines = info.largestHoldersText;
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 3);
    EXPECT_EQ(lines.find("O'Brien Cars"), 0u);
    const auto second = lines.find('\n') + 1;
    EXPECT_NE(lines.find("2,500", second), std::string::npos) << "the institutions second: " << lines;
    EXPECT_LT(lines.find("2,500"), lines.find("2,000"));
    EXPECT_EQ(lines.find("Third"), std::string::npos);

    gd->getstockinfo(info, 1, true, false);
    EXPECT_TRUE(info.largestHoldersText.empty());
    EXPECT_FLOAT_EQ(info.priceChange, 1.0f);
    gd->getstockinfo(info, 0, true, true);
    EXPECT_EQ(info.heldShares, 7000) << "the player's own company: its self-held shares";
    EXPECT_EQ(info.publicShares, 1) << "no history row";
    EXPECT_EQ(info.totalShares, 1);
    EXPECT_EQ(info.otherHolderShares, 0);

    // The player's row counts whatever its state; of two holding rows the last one read stands.
    set(0, "ACTIVE = 0");
    gd->getstockinfo(info, 0, true, true);
    EXPECT_EQ(info.heldShares, 7000);
    EXPECT_FLOAT_EQ(info.purchasePrice, 3.0f);
    set(0, "ACTIVE = 1");
    sql("INSERT INTO StockOwnership (indexID, CompanyID, CompanyShares, Shares, SharePrice) VALUES (5, 0, 1, 10, 6)");
    gd->getstockinfo(info, 1, true, true);
    EXPECT_EQ(info.heldShares, 10);
    EXPECT_FLOAT_EQ(info.purchasePrice, 6.0f);
    sql("DELETE FROM StockOwnership WHERE indexID = 5");

    std::vector<std::pair<int, std::string>> ids;
    gd->getStockIDs(ids, -1);
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(ids[0].first, 0);
    EXPECT_EQ(ids[1].first, 1);
    gd->getStockIDs(ids, 2);
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(ids[1].first, 1);
    // Any price above 0 is a listing: Third at 0.01 joins the list after Rival Works, by name.
    set(3, "STOCKS_PRICE = 0.01");
    gd->getStockIDs(ids, -1);
    std::vector<int> listedIds;
    for (const auto& id : ids) listedIds.push_back(id.first);
    EXPECT_EQ(listedIds, (std::vector<int>{0, 1, 3}));
}

// A holder's share of the company is shown only against a total that is not 0: without a history row
// of the month the total is 1, so 2 shares are 200 %; a history row of 0 shares in all shows no share.
TEST_F(Shares, AHoldersShareIsShownAgainstATotalOtherThan0) {
    gd->currentTurn = 3;
    set(1, "STOCKS_ISSUED = 10, STOCK_INSTITUTIONAL_SHARES = 0");
    sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, HQ_ID) VALUES (2, 'Second', 1, 2, 1)");
    sql("INSERT INTO StockOwnership (indexID, CompanyID, CompanyShares, Shares, SharePrice) VALUES (1, 2, 1, 2, 4)");
    services->words[63] = "Institutions";
    services->words[14586] = "{0}%";
    const struct {
        const char* what;
        const char* history;  // the month's row, if any
        const char* second;   // the share column of each line
        const char* institutions;
    } rows[] = {
        {"no history row: a total of 1", nullptr, "200.00%", "0.00%"},
        {"a total of 0", "INSERT INTO StockHistory (CompanyID, Year, Turn, TotalShares) VALUES (1, 1950, 3, 0)", "", ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        sql("DELETE FROM StockHistory");
        if (r.history) sql(r.history);
        CompanyStockInfo info;
        gd->getstockinfo(info, 1, false, true);
        EXPECT_EQ(info.largestHoldersText, "Second" + std::string(22, ' ') + "2" + std::string(9, ' ') + r.second + "\n" +
                                               "Institutions" + std::string(16, ' ') + "0" + std::string(9, ' ') +
                                               r.institutions + "\n");
    }
}

// A company without an active row shows every field at its empty value, its headquarters too
// (the rival's row names city 1 as its headquarters, but it is not read); only the notification
// flag the caller set stays.
TEST_F(Shares, ACompanyWithoutAnActiveRowShowsNothing) {
    gd->currentTurn = 3;
    set(1, "ACTIVE = 0, HQ_ID = 1, STOCKS_PRICE = 4, BOARD_MORAL = 50, DIVIDEND_AMOUNT = 0.5");
    for (int id : {1, 99}) {
        SCOPED_TRACE(id);
        CompanyStockInfo info;
        info.notifyWhenAvailable = 5;
        gd->getstockinfo(info, id, true, true);
        EXPECT_EQ(info.companyId, id);
        EXPECT_EQ(info.companyName + "|" + info.hqLocation + "|" + info.hqFlagImage + "|" + info.largestHoldersText, "|||");
        EXPECT_EQ(std::to_string(info.heldShares) + "|" + std::to_string(info.publicShares) + "|" +
                      std::to_string(info.totalShares) + "|" + std::to_string(info.otherHolderShares) + "|" +
                      std::to_string(info.selfOwnedShares) + "|" + std::to_string(info.quarterRevenues) + "|" +
                      std::to_string(info.quarterProfits) + "|" + std::to_string(info.dividendLocked) + "|" +
                      std::to_string(info.boardMorale) + "|" + std::to_string(info.notifyWhenAvailable),
                  "0|1|1|0|0|0|0|1|100|5");
        EXPECT_FLOAT_EQ(info.sharePrice, 0);
        EXPECT_FLOAT_EQ(info.priceChange, 1);
        EXPECT_FLOAT_EQ(info.earningsPerShare, 0);
        EXPECT_FLOAT_EQ(info.purchasePrice, 0);
        EXPECT_FLOAT_EQ(info.dividendAmount, 0);
        EXPECT_FLOAT_EQ(info.dividendPercentage, 0);
    }
}

// In January the month before is December of the year before: an offering in January 1951 is
// dated 1950/12, keyed after the largest key, 41, and the trades that follow set that row's
// free float and price. A quarter of 4,001 at 1: 1,000 public; a buy of 400 at 2 leaves 600 at 2;
// a sale of 100 at 3 brings the public shares back to 700 and leaves the row's price.
TEST_F(Shares, InJanuaryTheMonthBeforeIsDecemberOfTheYearBefore) {
    gd->currentYear = 1951;
    gd->currentTurn = 1;
    gd->writeGameInfo("IssueStocks_LastYear", "1900");
    sql("INSERT INTO StockHistory (indexID, CompanyID, Year, Turn, SharePrice, TotalShares) VALUES (41, 0, 1949, 3, 5, 10)");
    std::int64_t shares = 4001;
    float price = 1;
    int timer = 0;
    ASSERT_TRUE(gd->STockIPo(1, shares, 0.25f, price, timer, true));
    const std::string row = "SELECT indexID || '/' || Year || '/' || Turn || '/' || PubliclyOwnedShares || '/' || SharePrice "
                            "FROM StockHistory WHERE CompanyID = 1";
    EXPECT_EQ(value(row), "42/1950/12/1000/1");
    ASSERT_TRUE(gd->buyStock(0, 1, 400, 2));
    EXPECT_EQ(value(row), "42/1950/12/600/2");
    ASSERT_TRUE(gd->sellStock(0, 1, 100, 3));
    EXPECT_EQ(value(row), "42/1950/12/700/2") << "a sale sets the free float only";
    // Only the player's offering starts the wait for a share issue, from the year it is dated: 1950.
    const std::string lastIssue = "SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible = 'IssueStocks_LastYear'";
    EXPECT_EQ(value(lastIssue), "1900") << "a rival's offering";
    shares = 4001;
    ASSERT_TRUE(gd->STockIPo(0, shares, 0.25f, price, timer, true));
    EXPECT_EQ(value(lastIssue), "1950");
}

}  // namespace

TEST_F(Shares, TheLargestHoldersPutTheInstitutionsFirstAmongEqualsAndNeedACompanyRow) {
    gd->currentTurn = 3;
    set(1, "STOCKS_ISSUED = 3000, STOCK_INSTITUTIONAL_SHARES = 1000");
    sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, HQ_ID) VALUES (2, 'Second', 1, 2, 1), "
        "(3, 'Third', 1, 3, 1)");
    sql("INSERT INTO StockOwnership (indexID, CompanyID, CompanyShares, Shares, SharePrice) VALUES "
        "(1, 2, 1, 1000, 4), (2, 3, 1, 1000, 4)");
    sql("INSERT INTO StockHistory (indexID, CompanyID, Year, Turn, SharePrice, Change, PubliclyOwnedShares, TotalShares, "
        "Eps, Revenues, Profits) VALUES (1, 1, 1950, 3, 4, 1, 0, 3000, 0, 0, 0)");
    services->words[63] = "Institutions";
    services->words[14586] = "{0}%";
    CompanyStockInfo info;
    gd->getstockinfo(info, 1, false, true);
    // Three equal holdings: the one added last first, so the institutions, then Third, then Second;
    // each a third of the shares, worked in single precision: 33.33 %.
    const std::string& text = info.largestHoldersText;
    const auto institutions = text.find("Institutions"), third = text.find("Third"), second = text.find("Second");
    ASSERT_NE(institutions, std::string::npos) << text;
    EXPECT_LT(institutions, third) << text;
    EXPECT_LT(third, second) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
    EXPECT_NE(text.find("33.33"), std::string::npos) << text;
    // An inactive company's holders are listed with its institutions; a company without a row has none.
    set(1, "ACTIVE = 0");
    gd->getstockinfo(info, 1, false, true);
    EXPECT_NE(info.largestHoldersText.find("Institutions"), std::string::npos);
    gd->getstockinfo(info, 99, false, true);
    EXPECT_EQ(info.largestHoldersText, "");

    // Of four holdings only the three largest are read, so a fourth equal to the third stays out even
    // though, read with them, it would come first among the equals: Second 2,000, Third 1,500, then
    // Fourth and Fifth at 1,000 each, no institutional shares. The lines are Second, Third, Fourth.
    // With a positive total only a tie shows the limit: a smaller fourth holding, read or not, never
    // reaches the three lines. So this row relies on the database giving equal holdings back in key order
    // (Fourth before Fifth); the query itself orders them only by size. The row after it shows the limit
    // without a tie.
    set(1, "ACTIVE = 1, STOCKS_ISSUED = 10000, STOCK_INSTITUTIONAL_SHARES = 0");
    sql("UPDATE StockHistory SET TotalShares = 10000 WHERE CompanyID = 1");
    sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, HQ_ID) VALUES (4, 'Fourth', 1, 4, 1), "
        "(5, 'Fifth', 1, 5, 1)");
    sql("DELETE FROM StockOwnership; INSERT INTO StockOwnership (indexID, CompanyID, CompanyShares, Shares, SharePrice) "
        "VALUES (1, 2, 1, 2000, 4), (2, 3, 1, 1500, 4), (3, 4, 1, 1000, 4), (4, 5, 1, 1000, 4)");
    gd->getstockinfo(info, 1, false, true);
    std::vector<std::string> names;
    for (const char* name : {"Second", "Third", "Fourth", "Fifth", "Institutions"})
        if (info.largestHoldersText.find(name) != std::string::npos) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"Second", "Third", "Fourth"})) << info.largestHoldersText;
    EXPECT_LT(info.largestHoldersText.find("Third"), info.largestHoldersText.find("Fourth"));

    // A negative total reverses the query's order, smallest share first: of Second 4,000, Third 3,000,
    // Fourth 2,000 and Fifth 1,000 the three read are Fifth, Fourth and Third. Sorted by shares with the
    // institutions' 0 they give Third, Fourth, Fifth, each share of -10,000 negative. Read with them,
    // Second would lead.
    sql("UPDATE StockHistory SET TotalShares = -10000 WHERE CompanyID = 1");
    sql("DELETE FROM StockOwnership; INSERT INTO StockOwnership (indexID, CompanyID, CompanyShares, Shares, SharePrice) "
        "VALUES (1, 2, 1, 4000, 4), (2, 3, 1, 3000, 4), (3, 4, 1, 2000, 4), (4, 5, 1, 1000, 4)");
    gd->getstockinfo(info, 1, false, true);
    EXPECT_EQ(info.largestHoldersText, "Third" + std::string(23, ' ') + "3,000" + std::string(5, ' ') + "-30.00%\n" +
                                           "Fourth" + std::string(22, ' ') + "2,000" + std::string(5, ' ') + "-20.00%\n" +
                                           "Fifth" + std::string(23, ' ') + "1,000" + std::string(5, ' ') + "-10.00%\n");

    // The player's own holding is named by the player's company, not as the institutions: of 10,000
    // shares the player holds 3,000, Second 1,000 and the institutions none.
    sql("UPDATE StockHistory SET TotalShares = 10000 WHERE CompanyID = 1");
    sql("DELETE FROM StockOwnership; INSERT INTO StockOwnership (indexID, CompanyID, CompanyShares, Shares, SharePrice) "
        "VALUES (1, 0, 1, 3000, 4), (2, 2, 1, 1000, 4)");
    gd->getstockinfo(info, 1, false, true);
    EXPECT_EQ(info.largestHoldersText,
              "Player Motors" + std::string(15, ' ') + "3,000" + std::string(5, ' ') + "30.00%\n" + "Second" +
                  std::string(22, ' ') + "1,000" + std::string(5, ' ') + "10.00%\n" + "Institutions" +
                  std::string(16, ' ') + "0" + std::string(9, ' ') + "0.00%\n");
}
