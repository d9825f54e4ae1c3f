// The bottom panel's figures: the month's profit and tax by quarter, the tax estimate, the money
// warning at its two bars, and the three layouts by the window's width.
#include "data/testing/DataFixture.h"

namespace {

class BottomPanel : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        ASSERT_TRUE(makeGame("Panel", 1950, 1));
        services->words[76] = "{0}|{1}";
        services->words[12366] = "{0}|{1}|{2}";
        services->words[12373] = "narrow {0}|{1}|{2}";
        services->words[12374] = "middle {0}|{1}|{2}|{3}|{4}";
        services->words[12375] = "wide {0}|{1}|{2}|{3}|{4}|{5}|{6}";
        services->words[12369] = "narrow {0}|{1}|{2}";
        services->words[12370] = "middle {0}|{1}|{2}|{3}";
        services->words[12371] = "wide {0}|{1}|{2}|{3}|{4}|{5}";
    }
    struct Lines {
        std::string date, company, funds, finance, stock, debt, expenses;
        bool warning = false;
    };
    Lines panel() {
        Lines l;
        l.warning = gd->officeBottomPanelInfo(l.date, l.company, l.funds, l.finance, l.stock, l.debt, l.expenses);
        return l;
    }
    void company(const std::string& assignments) {
        gd->exec("UPDATE CompanyList SET " + assignments + " WHERE ID = 0");
    }
};

// Income 1,000, costs 300, bought assets 50, interest 20, stock sales 5: a profit of 675, and 605 after
// the tax payment of 70 in months 3, 6, 9 and 12, where the tax shown is that payment.
TEST_F(BottomPanel, TheQuartersProfitIsAfterTheTaxPayment) {
    services->windowWidth = 1600;
    company("FUNDS_ONHAND = 5000, INCOME_TURN = 1000, COST_TOTAL_TURN = 300, COST_LT_PURCHASED_ASSETS = 50, "
            "TAX_PAYMENT = 70, INCOME_INTEREST = 20, INCOME_LTSTOCKSALES = 5, LOC_MAX = 0, LOC_BALANCE = 0");
    struct Case {
        int month;
        const char *funds, *profitAndTax;
    } cases[] = {{3, "5,000|605", "|605|70|"}, {4, "5,000|675", "|675|0|"}, {12, "5,000|605", "|605|70|"}};
    for (const Case& c : cases) {
        gd->writeGameInfo("Current_Turn", std::to_string(c.month));
        const Lines l = panel();
        EXPECT_EQ(l.funds, c.funds) << c.month;
        EXPECT_NE(l.finance.find(c.profitAndTax), std::string::npos) << c.month << ": " << l.finance;
        EXPECT_EQ(l.date, std::to_string(c.month) + "/1950");
    }
}

// (taxes 100 + interest 20 + (income 1,000 - (costs 300 + minimum 10 + bonds 20 + loans 30))) x (tax 1.25 - 1).
TEST_F(BottomPanel, TheTaxEstimateIsTheMonthsResultAtTheHomeCitysRate) {
    company("TAXES = 100, INCOME_INTEREST = 20, INCOME_TURN = 1000, COST_TOTAL_TURN = 300, LOC_MIN_PAYMENT = 10, "
            "BONDPAYMENT = 20, LOANMTHPAYMENT = 30");
    gd->exec("UPDATE CitiesInfo SET City_TAX = 1.25 WHERE City_ID = (SELECT HQ_ID FROM CompanyList WHERE ID = 0)");
    const std::string expenses = panel().expenses;
    EXPECT_EQ(expenses.substr(expenses.rfind('|') + 1), "190") << expenses;
}

// The warning needs the estimated expenses E above twice the month's income and above a tenth of the funds.
TEST_F(BottomPanel, TheMoneyWarningNeedsBothBars) {
    const std::int64_t e = gd->getEstimatedExpenses("0");
    ASSERT_GT(e, 100);
    struct Case {
        std::int64_t income, funds;
        bool warning;
    } cases[] = {{(e - 1) / 2, 0, true},  {(e + 1) / 2, 0, false},  // 2 x income just below E, then at or above
                 {0, 10 * e - 1, true},   {0, 10 * e, false}};       // a tenth of the funds just below E, then E
    for (const Case& c : cases) {
        company("INCOME_TURN = " + std::to_string(c.income) + ", FUNDS_ONHAND = " + std::to_string(c.funds));
        ASSERT_EQ(gd->getEstimatedExpenses("0"), e);
        EXPECT_EQ(panel().warning, c.warning) << c.income << " " << c.funds;
    }
}

TEST_F(BottomPanel, TheWindowsWidthChoosesTheLayout) {
    struct Case {
        int width;
        const char* layout;
    } cases[] = {{1230, "narrow "}, {1231, "middle "}, {1599, "middle "}, {1600, "wide "}};
    for (const Case& c : cases) {
        services->windowWidth = c.width;
        const Lines l = panel();
        EXPECT_EQ(l.finance.rfind(c.layout, 0), 0u) << c.width << ": " << l.finance;
        EXPECT_EQ(l.debt.rfind(c.layout, 0), 0u) << c.width << ": " << l.debt;
    }
}

// The stock line and the net worth read last month's history: April for May, and December of 1949 for January.
// The player's row of that month: change (1.1 - 1) x 100 = 10.00, market value 20 x 1,000; its holding of 10
// shares of company 1 at that month's price of 30 adds 300 to the funds of 5,000. The rows of the month
// itself (change 50.00, price 99) are not read. The dividend is shown as stored, a real.
TEST_F(BottomPanel, TheStockLineAndNetWorthReadLastMonthsHistory) {
    services->windowWidth = 1000;
    services->words[12372] = "{0}|{1}|{2}|{3}|{4}|{5}";
    company("FUNDS_ONHAND = 5000, STOCKS_PRICE = 20, DIVIDEND_AMOUNT = 0");
    gd->exec("DELETE FROM StockOwnership");
    gd->exec("INSERT INTO StockOwnership (CompanyID, CompanyShares, Shares) VALUES (0, 1, 10)");
    struct Case {
        int month, lastYear, lastMonth;
    } cases[] = {{5, 1950, 4}, {1, 1949, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.month);
        gd->exec("DELETE FROM StockHistory");
        auto row = [&](int company, int year, int month, double change, int price) {
            gd->exec("INSERT INTO StockHistory (CompanyID, Year, Turn, Change, Eps, SharePrice, TotalShares, PERatio) "
                     "VALUES (" + std::to_string(company) + ", " + std::to_string(year) + ", " + std::to_string(month) +
                     ", " + std::to_string(change) + ", 2.5, " + std::to_string(price) + ", 1000, 8)");
        };
        row(0, c.lastYear, c.lastMonth, 1.1, 20);
        row(1, c.lastYear, c.lastMonth, 1.0, 30);
        row(0, 1950, c.month, 1.5, 99);
        row(1, 1950, c.month, 1.0, 99);
        gd->writeGameInfo("Current_Turn", std::to_string(c.month));
        gd->currentTurn = c.month;
        const Lines l = panel();
        EXPECT_EQ(l.stock, "20.00|10.00|20,000|2.50|8.00|0.0");
        EXPECT_EQ(l.finance.substr(0, 19), "narrow 5,000|5,300|") << l.finance;
    }
}

// The year jumper takes a month of 1 to 12 and a year of 1800 to 2200, the range a save may hold; anything
// else changes nothing.
TEST_F(BottomPanel, TheYearJumperTakesOnlyMonthsAndYearsASaveCanHold) {
    struct Case {
        const char *month, *year;
        bool taken;
    } cases[] = {{"12", "1950", true},  {"13", "1950", false}, {"1", "1950", true},  {"0", "1950", false},
                 {"6", "1800", true},   {"6", "1799", false},  {"6", "2200", true},  {"6", "2201", false}};
    for (const Case& c : cases) {
        gd->officeTurnJumper("3", "1960");
        EXPECT_EQ(gd->officeTurnJumper(c.month, c.year), c.taken) << c.month << "/" << c.year;
        const std::string expected = c.taken ? std::string(c.year) + "/" + c.month : "1960/3";
        EXPECT_EQ(std::to_string(gd->getCurrentYear(true)) + "/" + std::to_string(gd->getCurrentTurn(true)), expected);
    }
}

// Read from the save (not the cached members): the year from its first row, the month from its
// last, and 0 for either when the save has no row of it.
TEST_F(BottomPanel, TheCalendarReadsTheFirstYearRowAndTheLastMonthRow) {
    struct Case {
        const char* rows;  // GameInfo rows after the game's own calendar rows are deleted
        int year, month;
    } cases[] = {
        {"('Current_Year', 1960), ('Current_Year', 1970), ('Current_Turn', 4), ('Current_Turn', 9)", 1960, 9},
        {"('Current_Turn', 4)", 0, 4},
        {"('Current_Year', 1960)", 1960, 0},
        // The first and last month of the year are read as they are.
        {"('Current_Turn', 1)", 0, 1},
        {"('Current_Turn', 12)", 0, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        gd->exec("DELETE FROM GameInfo WHERE GameInfo_Varible IN ('Current_Year', 'Current_Turn');");
        gd->exec(std::string("INSERT INTO GameInfo (GameInfo_Varible, GameInfo_Data) VALUES ") + c.rows + ";");
        EXPECT_EQ(gd->getCurrentYear(false), c.year);
        EXPECT_EQ(gd->getCurrentTurn(false), c.month);
    }
}

}  // namespace
