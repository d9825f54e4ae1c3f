// The month-end share valuation: a price followed over two months and worked by hand
// with the generator's draws, and one pass through splits, delisting, going private and
// a company whose history row is bad, which skips only that company.
#include <utility>
#include <vector>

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
    // Seeds the game's generator with the first seed whose draws after the month's two (the earnings
    // factor and the price's random part) fit.
    template <typename Fits>
    void seedAfterTheMonthsTwoDraws(Fits fits) {
        for (std::uint32_t seed = 1;; ++seed) {
            RandomGenerator probe;
            probe.seed(seed);
            probe.nextInt();
            probe.nextInt();
            if (fits(probe)) {
                gd->random().seed(seed);
                return;
            }
        }
    }
};

// Each finished design adds a tenth of its cost, the fraction dropped: chassis 35, engine 100,
// gearbox 110 and vehicle 65 add 3 + 10 + 11 + 6 to the unlisted player's cash of 100,000.
TEST_F(ShareValuation, TheBookValueCountsATenthOfEveryFinishedDesign) {
    listed(1, 100000, 1000, 10);
    sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Creator_ID, Name, designcost, finDate) VALUES "
        "(90, 0, 0, 'E90', 100, 0)");
    sql("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Creator_ID, Name, Design_Cost, Finish_Turns) VALUES "
        "(90, 0, 0, 'G90', 110, 0)");
    car(90, 0, 50, 100);
    sql("UPDATE CarInfo SET designcost = 65 WHERE Car_ID = 90");
    gd->valueStockPrice();
    EXPECT_EQ(company(0, "EQUITY"), "100030");

    // A design with a turn still to go adds nothing, whatever it cost: a chassis, an engine, a
    // gearbox and a vehicle of 1,000 each leave the book value at 100,030.
    sql("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, Design_Cost, Finished_Turns) VALUES (91, 0, 'C91', 1000, 1)");
    sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Creator_ID, Name, designcost, finDate) VALUES "
        "(91, 0, 0, 'E91', 1000, 1)");
    sql("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Creator_ID, Name, Design_Cost, Finish_Turns) VALUES "
        "(91, 0, 0, 'G91', 1000, 1)");
    car(91, 0, 50, 100);
    sql("UPDATE CarInfo SET designcost = 1000, Completion_Time = 1 WHERE Car_ID = 91");
    gd->currentTurn = 8;
    gd->valueStockPrice();
    EXPECT_EQ(company(0, "EQUITY"), "100030");
}

// A factory counts at its build cost once finished (no turns left, 0 or below), not while it is built:
// 100,000 cash, a tenth of the chassis' 110 and the finished 50,000.
TEST_F(ShareValuation, TheBookValueCountsOnlyFinishedFactories) {
    listed(1, 100000, 1000, 10);
    sql("UPDATE ChassisInfo SET Design_Cost = 110");
    sql("DELETE FROM FactoryInfo WHERE Company_ID = 0");
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, Creator_ID, City_ID, Built_Cost, Finish_Turns) VALUES "
        "(90, 0, 0, 1, 50000, 0), (91, 0, 0, 2, 7000, 1)");
    gd->valueStockPrice();
    EXPECT_EQ(company(0, "EQUITY"), "150011");
    EXPECT_EQ(company(0, "STOCK_IPO_TIMER"), "0") << "a timer at 0 neither counts down nor up";
}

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
    // No earnings over the year: a price-to-earnings ratio of 0.
    EXPECT_EQ(value("SELECT PERatio FROM StockHistory WHERE CompanyID = 1 AND Year = 1950 AND Turn = 7"), "0.0");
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

// One listed company of 10,000 shares last valued at 60, valued once per row. The target
// price is k x slope + intercept: k the earnings multiplier, slope the income value x the
// age weight / shares, intercept the book value x its weight / shares. Unless a row says
// otherwise: 1990 (era factor 1), started in 1987 (three years: weights 0.3 and 0.9),
// July, market rate 1.24 ((r - 1) / 12 = 0.02), book value 102,000 against last month's
// 100,000 (growth factor 1.02), a year's income of 1,000,000 (cap 600,000: ps = 0.6, no
// change), dividend 0.5, earnings 3 last month and 2.5 a year ago: a = (3 + 0.5) / 2.5 =
// 1.4, k = (0.02 + 1.4) x 1.02 = 1.4484; V = 1,000,000 x 1.24 = 1,240,000, slope = V x 0.3
// / 10,000 = 37.2, intercept = 102,000 x 0.9 / 10,000 = 9.18.
struct Valuation {
    const char* what;
    int year = 1990, start = 1987, month = 7;
    float rate = 1.24f;
    std::int64_t funds = 102000, lastEval = 100000, income = 1000000, revenue = 0;
    double dividend = 0.5;
    std::vector<std::pair<int, double>> eps = {{1, 3}, {12, 2.5}};  // months ago -> earnings per share
    std::vector<std::pair<int, int>> splits;                          // months ago -> the row's split mark
    std::int64_t quarterProfit = 0;                                   // on last month's row
    std::int64_t olderProfit = 0;                                     // on the row of four months ago
    bool drawsA = false;  // the earnings factor is drawn: k is its fixed part plus u(0.1)
    float k = 1.4484f;
    double slope = 37.2, intercept = 9.18;
    float reaction = 1;  // the quarterly earnings reaction; 0: drawn 0.95 + u(0.2)
};

TEST_F(ShareValuation, TheTargetPriceWeighsIncomeBookValueAndAge) {
    std::vector<Valuation> rows;
    auto row = [&](const char* what) -> Valuation& { return rows.emplace_back(Valuation{what}); };
    row("three years in");
    row("eight years in: still young, weights 0.8 and 0.4").start = 1982;
    rows.back().slope = 99.2, rows.back().intercept = 4.08;
    row("nine years in: 0.75 of the income value, 0.4 of the book value").start = 1981;
    rows.back().slope = 93, rows.back().intercept = 4.08;
    row("the year 2000 has era factor 1").year = 2000;
    rows.back().start = 1997;
    // 1950: era factor 5; income 250,000 (ps = 2.4): V = 250,000 x 1.24 x 5 = 1,550,000, slope 46.5.
    row("1950 has era factor 5").year = 1950;
    rows.back().start = 1947, rows.back().income = 250000, rows.back().slope = 46.5;
    // ps = 600,000 / 3,000,000 = 0.2: k + (0.3 - 0.2) / 5 = 1.4684; slope 3,720,000 x 0.3 / 10,000.
    row("price to income between 0.1 and 0.3").income = 3000000;
    rows.back().k = 1.4684f, rows.back().slope = 111.6;
    // ps = 0.05: k + 0.3; one year in: slope 14,880,000 x 0.1 / 10,000, intercept 102,000 x 1.1 / 10,000.
    row("price to income below 0.1, one year in").income = 12000000;
    rows.back().start = 1989, rows.back().k = 1.7484f, rows.back().slope = 148.8, rows.back().intercept = 11.22;
    // ps = 4: k - 0.01; slope 186,000 x 0.3 / 10,000.
    row("price to income above 3").income = 150000;
    rows.back().k = 1.4384f, rows.back().slope = 5.58;
    row("price to income of exactly 3 keeps k").income = 200000;
    rows.back().slope = 7.44;
    // ps = 600,000 / 6,000,000 = 0.1 and 600,000 / 2,000,000 = 0.3, each at its bound: k stays.
    row("price to income of exactly 0.1 keeps k").income = 6000000;
    rows.back().slope = 223.2;
    row("price to income of exactly 0.3 keeps k").income = 2000000;
    rows.back().slope = 74.4;
    // Revenue 480,000 of the last quarter over the 600,000 cap = 0.8 > 0.7: k + 0.3.
    row("revenue above 0.7 of the cap").revenue = 480000;
    rows.back().k = 1.7484f;
    row("revenue of exactly 0.7 of the cap keeps k").revenue = 420000;
    row("k at most 1.5: a = (3 + 5) / 2.5").dividend = 5;
    rows.back().k = 1.5f;
    row("k at least 0.8: a = 0.5 / 2.5").dividend = 0;
    rows.back().eps = {{1, 0.5}, {12, 2.5}}, rows.back().k = 0.8f;
    row("growth factor at most 1.04: 102,000 / 50,000").lastEval = 50000;
    rows.back().k = 1.4768f;
    row("growth factor at least 0.95: 102,000 / 200,000").lastEval = 200000;
    rows.back().k = 1.349f;
    row("no valuation last month: growth factor 1").lastEval = 0;
    rows.back().k = 1.42f;
    // A book value of 0 is not negative: a = 1.4 as usual, g = 0 / 100,000 held at 0.95.
    row("book value 0").funds = 0;
    rows.back().k = 1.349f, rows.back().intercept = 0;
    // Book value -1,000 against -1,000 (g = 1), rate 2.44 ((r - 1) / 12 = 0.12): k = 0.12 + 0.7 + u;
    // V = 2,440,000: slope 73.2; intercept -1,000 x 0.9 / 10,000.
    row("negative book value: a = 0.7 + u").funds = -1000;
    rows.back().lastEval = -1000, rows.back().rate = 2.44f, rows.back().drawsA = true, rows.back().k = 0.82f;
    rows.back().slope = 73.2, rows.back().intercept = -0.09;
    // A row's earnings are adjusted by the running sum s of the split marks up to and including it:
    // x 2s after splits, / -2s after reverse splits. Each row's adjusted earnings a year ago are 2.5: k as above.
    row("a reverse split a year ago: 5 / 2").eps = {{1, 3}, {12, 5}};
    rows.back().splits = {{12, -1}};
    row("two reverse splits: 10 / 4").eps = {{1, 3}, {21, 0}, {12, 10}};
    rows.back().splits = {{21, -1}, {12, -1}};
    row("a reverse split before a year ago halves the later earnings too").eps = {{1, 3}, {21, 0}, {12, 5}};
    rows.back().splits = {{21, -1}};
    // The scan starts 23 months back: a split 24 months ago does not double the earnings after it.
    row("a split two years ago is before the scan").eps = {{1, 3}, {24, 0}, {12, 2.5}};
    rows.back().splits = {{24, 1}};
    // The year-earlier sum reaches back 21 months: earnings of 2.5 there alone make Z = 2.5, k as above.
    row("earnings of 21 months ago are the year-earlier sum").eps = {{1, 3}, {21, 2.5}};
    row("a split a year ago: 1.25 x 2").eps = {{1, 3}, {12, 1.25}};
    rows.back().splits = {{12, 1}};
    row("two splits: 0.625 x 4").eps = {{1, 3}, {21, 0}, {12, 0.625}};
    rows.back().splits = {{21, 1}, {12, 1}};
    // Last month's earnings stand for this month's as they are, not adjusted.
    row("a reverse split last month").splits = {{1, -1}};
    row("no earnings at all: Z <= Y, a = 1 + u").eps = {};
    rows.back().lastEval = 102000, rows.back().drawsA = true, rows.back().k = 1.02f;
    row("a loss last month: Z > Y, a = 0.85 + u").eps = {{1, -1}, {12, 2.5}};
    rows.back().lastEval = 102000, rows.back().drawsA = true, rows.back().k = 0.87f;
    // September: this quarter's earnings e = the quarter's profit / 10,000 against w, the earnings
    // of three months ago. No income (the target is the intercept) and no earnings a year ago (a drawn).
    auto quarter = [&](const char* what, double w, std::int64_t profit, float reaction) {
        Valuation& v = row(what);
        v.month = 9, v.income = 0, v.drawsA = true, v.slope = 0, v.reaction = reaction;
        v.eps = {{3, w}}, v.quarterProfit = profit;
    };
    // w > 0: each band on both sides of its bound, a hundredth away.
    quarter("w 1, e 2.01: above 2w", 1, 20100, 1.15f);
    quarter("w 1, e 2: at 2w, above 1.2w", 1, 20000, 1.1f);
    quarter("w 1, e 1.21: above 1.2w", 1, 12100, 1.1f);
    quarter("w 1, e 1.2: at 1.2w, above 1.1w", 1, 12000, 1.05f);
    quarter("w 1, e 1.11: above 1.1w", 1, 11100, 1.05f);
    quarter("w 1, e 1.1: at 1.1w, steady", 1, 11000, 1);
    quarter("w 1, e 1.1 with a profit four months back that is not this quarter's", 1, 11000, 1);
    rows.back().olderProfit = 50000;
    quarter("w 1, e 0.9: at 0.9w, steady", 1, 9000, 1);
    quarter("w 1, e 0.89: below 0.9w", 1, 8900, 0.95f);
    quarter("w 1, e 0.8: at 0.8w, below 0.9w", 1, 8000, 0.95f);
    quarter("w 1, e 0.79: below 0.8w", 1, 7900, 0.85f);
    quarter("w 1, e 0.7: at 0.7w, below 0.8w", 1, 7000, 0.85f);
    quarter("w 1, e 0.69: below 0.7w", 1, 6900, 0.75f);
    quarter("w -1, e -0.5: every rise compounds", -1, -5000, 1.15f * 1.1f * 1.05f);
    quarter("w -1, e -0.75: above 0.8w and 0.9w", -1, -7500, 1.1f * 1.05f);
    quarter("w -1, e -0.85: above 0.9w only", -1, -8500, 1.05f);
    quarter("w -1, e -1.15: below 1.1w", -1, -11500, 0.95f);
    quarter("w -1, e -1.25: below 1.2w", -1, -12500, 0.85f);
    quarter("w -1, e -1.35: below 1.3w", -1, -13500, 0.75f);
    // w < 0 at each bound: not above or below it.
    quarter("w -1, e -0.7: at 0.7w, above 0.8w and 0.9w", -1, -7000, 1.1f * 1.05f);
    quarter("w -1, e -0.8: at 0.8w, above 0.9w", -1, -8000, 1.05f);
    quarter("w -1, e -0.9: at 0.9w, steady", -1, -9000, 1);
    quarter("w -1, e -1.1: at 1.1w, steady", -1, -11000, 1);
    quarter("w -1, e -1.2: at 1.2w, below 1.1w", -1, -12000, 0.95f);
    quarter("w -1, e -1.3: at 1.3w, below 1.2w", -1, -13000, 0.85f);
    quarter("w 0, e 0.5: a profit", 0, 5000, 1.05f);
    quarter("w 0, e -0.5: a loss", 0, -5000, 0.95f);
    quarter("w 0, e 0: drawn", 0, 0, 0);

    for (const Valuation& v : rows) {
        SCOPED_TRACE(v.what);
        sql("DELETE FROM StockHistory; DELETE FROM MonthlyFiscalsBreakdown;");
        gd->currentYear = v.year;
        gd->currentTurn = v.month;
        gd->writeGameInfo("Starting_Year", std::to_string(v.start));
        gd->writeGameInfo("Current_GlobalStockRate", std::to_string(v.rate));
        sql("UPDATE CompanyList SET FUNDS_ONHAND = " + std::to_string(v.funds) +
            ", STOCKS_ISSUED = 10000, STOCKS_AVALIABLE = 10000, STOCKS_SELFOWNED = 0, STOCKS_PRICE = 60, "
            "DIVIDEND_AMOUNT = " + std::to_string(v.dividend) + " WHERE ID = 1");
        const int now = v.year * 12 + v.month;
        auto history = [&](int ago, double eps, const std::string& more, const std::string& values) {
            const int index = now - ago;
            sql("INSERT INTO StockHistory (CompanyID, Year, Turn, Eps" + more + ") VALUES (1, " +
                std::to_string((index - 1) / 12) + ", " + std::to_string((index - 1) % 12 + 1) + ", " +
                std::to_string(eps) + values + ")");
        };
        auto split = [&](int ago) {
            for (const auto& [when, mark] : v.splits)
                if (when == ago) return std::to_string(mark);
            return std::string("0");
        };
        double lastEps = 0;
        for (const auto& [ago, eps] : v.eps)
            if (ago == 1) lastEps = eps;
            else history(ago, eps, ", Split", ", " + split(ago));
        if (v.olderProfit) history(4, 0, ", Profits", ", " + std::to_string(v.olderProfit));
        history(1, lastEps, ", SharePrice, StockEval, Revenues, Profits, Split",
                ", 60, " + std::to_string(v.lastEval) + ", " + std::to_string(v.revenue) + ", " +
                    std::to_string(v.quarterProfit) + ", " + split(1));
        sql("INSERT INTO MonthlyFiscalsBreakdown (CompanyID, Year, Month, Income) VALUES (1, " +
            std::to_string((now - 2) / 12) + ", " + std::to_string((now - 2) % 12 + 1) + ", " +
            std::to_string(v.income) + ")");
        gd->random().seed(5);
        RandomGenerator twin;
        twin.seed(5);

        gd->valueStockPrice();
        const float k = v.k + (v.drawsA ? static_cast<float>(twin.nextRealExclusive(0.1)) : 0.0f);
        const float delta = static_cast<float>(k * v.slope + v.intercept) - 60;
        float price = 60 + delta / 3.5f - delta / 6 + static_cast<float>(twin.nextRealExclusive(delta / 3.0));
        price *= v.reaction != 0 ? v.reaction : 0.95f + static_cast<float>(twin.nextRealBelow(0.2));
        EXPECT_NEAR(std::stod(company(1, "STOCKS_PRICE")), price, 1e-6 * price);
    }
}

TEST_F(ShareValuation, SharesSplitAbovePriceAndEarningsBarsOfTheYear) {
    // Ten years in (start 1940): with no income the target is 0.4 x book / shares, under the floor
    // 0.7 x book / shares, so the new price is the floor. In 1950 a price above 2 x 1950 - 3768 = 132
    // splits, or trailing earnings above 51 div 3 + 4 = 21 with a price above 5.
    gd->writeGameInfo("Starting_Year", "1940");
    struct Case {
        const char* what;
        std::int64_t funds;
        double eps;  // last month's, the whole trailing sum in July
        const char* after;
        const char* holding = nullptr;  // the player's 10 shares bought at 20.246, after the pass
    } cases[] = {
        {"floor 190,000 x 0.7 / 1,000 = 133: split", 190000, 0, "66.5|2000"},
        {"floor 187,000 x 0.7 / 1,000 = 130.9: kept", 187000, 0, "130.9|1000"},
        {"earnings 22: split", 187000, 22, "65.45|2000"},
        {"earnings 21: kept", 187000, 21, "130.9|1000"},
        // A holder's price is halved to cents: 20.246 / 2 = 10.123 -> 10.12; the 10 shares become 20.
        {"a split holding", 190000, 0, "66.5|2000", "20@10.12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sql("DELETE FROM StockHistory; DELETE FROM StockOwnership");
        listed(1, c.funds, 1000, 133);
        sql("UPDATE StockHistory SET Eps = " + std::to_string(c.eps) + " WHERE CompanyID = 1");
        if (c.holding)
            sql("INSERT INTO StockOwnership (indexID, CompanyID, CompanyShares, Shares, SharePrice) VALUES (1, 0, 1, 10, "
                "20.246)");
        gd->valueStockPrice();
        EXPECT_EQ(company(1, "ROUND(STOCKS_PRICE, 4) || '|' || STOCKS_ISSUED"), c.after);
        if (c.holding)
            EXPECT_EQ(value("SELECT Shares || '@' || SharePrice FROM StockOwnership WHERE CompanyShares = 1"), c.holding);
    }
    // A price drawn from a low last price up to a floor of exactly 5 or 1: 5 is not above 5, so even
    // earnings of 22 do not split it; 1 is not under 1, so the 700 shares are not halved (which would
    // delist them).
    const struct {
        const char* what;
        std::int64_t funds, shares;
        double price, eps;
        const char* after;
    } floors[] = {
        {"floor 50,000 x 0.7 / 7,000 = 5, earnings 22", 50000, 7000, 3, 22, "5.0|7000"},
        {"floor 1,000 x 0.7 / 700 = 1", 1000, 700, 0.5, 0, "1.0|700"},
    };
    for (const auto& c : floors) {
        SCOPED_TRACE(c.what);
        sql("DELETE FROM StockHistory");
        listed(1, c.funds, c.shares, c.price);
        sql("UPDATE StockHistory SET Eps = " + std::to_string(c.eps) + " WHERE CompanyID = 1");
        gd->valueStockPrice();
        EXPECT_EQ(company(1, "ROUND(STOCKS_PRICE, 4) || '|' || STOCKS_ISSUED"), c.after);
    }
}

// Institutions answer the month's change c = new price / last price: above 1.07 they buy a
// tenth of the free float, above 1.04 7 %, above 1 3.5 % when a draw of 0..4 is 0; below 0.9
// they sell 4 % of their shares when a draw of 0..12 is 0, below 0.95 2.5 % on such a draw; and
// otherwise they buy 1 % on a draw of 0..12 that is 0. Ten years in, with a year's income of
// -10,000,000, the target lies far below the floor 100,000 x 0.7 / 1,000 = 70, so the new price
// is 70 and c = 70 / the last price. 800 shares are free and institutions hold 200. The draws
// named are those after the month's two (the earnings factor and the price's random part).
TEST_F(ShareValuation, InstitutionsAnswerThePriceChangeAtItsBounds) {
    gd->writeGameInfo("Starting_Year", "1940");
    struct Row {
        double last;  // c = 70 / last
        std::vector<std::pair<std::uint32_t, std::uint32_t>> draws;  // bound, value
        const char* after;  // institutional | free
        int free = 800;     // the free float the month starts from
        int institutions = 200;
    } rows[] = {
        {65.4, {}, "280|720"},                   // 1.07034: a tenth of 800
        {65.43, {}, "256|744"},                  // 1.06985: 7 %
        {67.3, {}, "256|744"},                   // 1.04012
        {67.33, {{4, 0}}, "228|772"},            // 1.03966: 3.5 % on 0
        {67.33, {{4, 1}, {12, 1}}, "200|800"},   // ... not on 1, nor the 1 % buy
        {69.99, {{4, 0}}, "228|772"},            // 1.00014
        {70, {{12, 0}}, "208|792"},              // exactly 1: only the 1 % buy
        {73.6, {{12, 0}}, "208|792"},            // 0.95109: not yet falling
        {73.7, {{12, 0}}, "195|805"},            // 0.94980: 2.5 % of 200 sold
        {73.7, {{12, 1}, {12, 0}}, "208|792"},   // no sale: then the 1 % buy
        {77.7, {{12, 0}}, "195|805"},            // 0.90090
        {77.8, {{12, 0}}, "192|808"},            // 0.89974: 4 % sold
        {77.8, {{12, 1}, {12, 0}}, "195|805"},   // no 4 % sale: the 2.5 % one
        // Last prices at which 70 / last is each bound in single precision: not past it.
        {65.420555, {}, "256|744"},              // 1.07: 7 %
        {67.30769, {{4, 0}}, "228|772"},         // 1.04: 3.5 % on 0
        {73.68421, {{12, 0}}, "208|792"},        // 0.95: only the 1 % buy
        {77.777778, {{12, 0}}, "195|805"},       // 0.9: 2.5 % sold
        // A free float the register left at -105: a tenth of it is -10.5, taken down to -11, so the
        // institutions' 200 fall to 189 and the free float is then restored from the issued shares.
        {65.4, {}, "189|811", -105},
        // Institutions sell only when they hold more than 34: 4 % of 35 is the one share sold, and the
        // free float is restored from the issued shares; 34 keep every share.
        {77.8, {{12, 0}}, "34|966", 800, 35},
        {77.8, {{12, 0}}, "34|966", 800, 34},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.last) + " " + std::to_string(r.draws.size()));
        sql("DELETE FROM StockHistory; DELETE FROM MonthlyFiscalsBreakdown");
        listed(1, 100000, 1000, r.last);
        sql("UPDATE CompanyList SET STOCKS_AVALIABLE = " + std::to_string(r.free) +
            ", STOCK_INSTITUTIONAL_SHARES = " + std::to_string(r.institutions) + " WHERE ID = 1");
        sql("INSERT INTO MonthlyFiscalsBreakdown (CompanyID, Year, Month, Income) VALUES (1, 1950, 6, -10000000)");
        seedAfterTheMonthsTwoDraws([&](RandomGenerator& probe) {
            bool fits = true;
            for (const auto& [bound, value] : r.draws) fits = fits && probe.nextIntUpTo(bound) == value;
            return fits;
        });
        gd->valueStockPrice();
        EXPECT_EQ(company(1, "STOCKS_PRICE"), "70");
        EXPECT_EQ(company(1, "STOCK_INSTITUTIONAL_SHARES || '|' || STOCKS_AVALIABLE"), r.after);
    }
}

// The year's income counts the twelve months from July 1949 on: 10,000,000 there puts the target
// thousands above the last price of 70, far past the split bound of 132, so the shares double; the
// same income in June 1949 is not counted and the price is held at its floor of 70.
TEST_F(ShareValuation, TheYearsIncomeCountsTwelveMonthsBack) {
    gd->writeGameInfo("Starting_Year", "1940");
    for (const auto& [month, issued] : {std::pair{7, "2000"}, {6, "1000"}}) {
        SCOPED_TRACE(month);
        sql("DELETE FROM StockHistory; DELETE FROM MonthlyFiscalsBreakdown");
        listed(1, 100000, 1000, 70);
        sql("INSERT INTO MonthlyFiscalsBreakdown (CompanyID, Year, Month, Income) VALUES (1, 1949, " +
            std::to_string(month) + ", 10000000)");
        gd->valueStockPrice();
        EXPECT_EQ(company(1, "STOCKS_ISSUED"), issued);
    }
}

// A reverse split halves every count of the register and doubles the price. Cash of -1,000,000 puts
// the target far below 0, so the price drawn is set to 0.01: 2,002 shares become 1,001 at 0.02, the
// institutions' 201 become 100, the company's own 400 (where it holds them) 200, and the free float the
// 901 or 701 left. Without a last price and with a book value of 0 the target and the price drawn are 0,
// not below 0: 4,000 shares become 2,000 still priced at 0. The institutions' moves are kept off by the
// three draws after the month's two not being 0. The unlocked dividend of 0.25 doubles to 0.5.
TEST_F(ShareValuation, AReverseSplitHalvesTheInstitutionsAndDoublesThePrice) {
    const struct {
        const char* what;
        std::int64_t funds, shares, self;
        bool lastPrice;
        const char* after;  // price | issued | institutional | free | dividend | self-held
    } rows[] = {
        {"no shares of its own", -1000000, 2002, 0, true, "0.02|1001|100|901|0.5|0"},
        {"400 of its own", -1000000, 2002, 400, true, "0.02|1001|100|701|0.5|200"},
        {"no last price, book value 0", 0, 4000, 0, false, "0|2000|100|1900|0.5|0"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        sql("DELETE FROM StockHistory");
        listed(1, r.funds, r.shares, 0.01, r.self);
        if (!r.lastPrice) sql("DELETE FROM StockHistory");
        sql("UPDATE CompanyList SET STOCK_INSTITUTIONAL_SHARES = 201, STOCKS_AVALIABLE = " +
            std::to_string(r.shares - r.self - 201) + ", DIVIDEND_AMOUNT = 0.25, DIVIDEND_LOCK = 0 WHERE ID = 1");
        seedAfterTheMonthsTwoDraws([](RandomGenerator& probe) {
            const bool first = probe.nextIntUpTo(12) != 0, second = probe.nextIntUpTo(12) != 0;
            return first && second && probe.nextIntUpTo(12) != 0;
        });
        gd->valueStockPrice();
        EXPECT_EQ(company(1, "STOCKS_PRICE || '|' || STOCKS_ISSUED || '|' || STOCK_INSTITUTIONAL_SHARES || '|' || "
                             "STOCKS_AVALIABLE || '|' || DIVIDEND_AMOUNT || '|' || STOCKS_SELFOWNED"),
                  r.after);
    }
}

// Holdings count in the book value at the held company's price of last month, not at the month before
// nor at what was paid: the player's 100 shares of a company priced 10 in June (40 in May, bought at 25)
// add 1,000 to its cash of 100,000 and the 3 of its design; 10 shares of one with only a May row add
// nothing.
TEST_F(ShareValuation, HoldingsCountAtLastMonthsPrice) {
    listed(1, 100000, 1000, 10);
    listed(2, 1000, 1000, 3);
    sql("UPDATE StockHistory SET Turn = 5 WHERE CompanyID = 2");
    sql("INSERT INTO StockHistory (CompanyID, Year, Turn, SharePrice, TotalShares) VALUES (1, 1950, 5, 40, 1000)");
    sql("INSERT INTO StockOwnership (indexID, CompanyID, CompanyShares, Shares, SharePrice) VALUES (1, 0, 1, 100, 25), "
        "(2, 0, 2, 10, 25)");
    gd->valueStockPrice();
    EXPECT_EQ(company(0, "EQUITY"), "101003");
}

// Last month of January is December of the year before, and of February January: the player's
// 100 shares count at the held company's 10 of that month, not at the 40 of the month before it,
// so they add 1,000 to the cash of 100,000 and the 3 of the design.
TEST_F(ShareValuation, HoldingsCountAtLastMonthsPriceAtTheTurnOfTheYear) {
    const struct {
        int month;
        const char* prices;  // the held company's rows: (year, month, price) of last month and the one before
    } rows[] = {
        {1, "(1, 1949, 12, 10, 1000), (1, 1949, 11, 40, 1000)"},
        {2, "(1, 1950, 1, 10, 1000), (1, 1949, 12, 40, 1000)"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.month);
        sql("SAVEPOINT turn");
        gd->currentTurn = r.month;
        listed(1, 100000, 1000, 10);
        sql("DELETE FROM StockHistory");
        sql(std::string("INSERT INTO StockHistory (CompanyID, Year, Turn, SharePrice, TotalShares) VALUES ") + r.prices);
        sql("INSERT INTO StockOwnership (indexID, CompanyID, CompanyShares, Shares, SharePrice) VALUES (1, 0, 1, 100, 25)");
        gd->valueStockPrice();
        EXPECT_EQ(company(0, "EQUITY"), "101003");
        sql("ROLLBACK TO turn; RELEASE turn");
    }
}

// The memos of a pass are for the month after it, December's for January of the next year: the
// company the player holds is split (its floor 1,000,000 x 0.7 / 1,000 = 700 is above 132).
TEST_F(ShareValuation, TheMemosAreForTheNextMonth) {
    services->words[2300] = "Split";
    services->words[2301] = "Doubled:{0}";
    const struct {
        int month;
        const char* memo;  // Headline | Body | Turn | Year
    } rows[] = {
        {11, "Split|Doubled:\n\n\nListed2|12|1950"},
        {12, "Split|Doubled:\n\n\nListed2|1|1951"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.month);
        sql("SAVEPOINT memo");
        gd->currentTurn = r.month;
        listed(2, 1000000, 1000, 20);
        sql("INSERT INTO StockOwnership (indexID, CompanyID, CompanyShares, Shares, SharePrice) VALUES (1, 0, 2, 100, 20)");
        gd->valueStockPrice();
        EXPECT_EQ(value("SELECT group_concat(Headline || '|' || Body || '|' || Turn || '|' || Year) FROM Memos WHERE Type = 4"),
                  r.memo);
        sql("ROLLBACK TO memo; RELEASE memo");
    }
}

// In a quarter's last month the earnings per share are the quarter's profits over the shares
// issued, also for a company of a single share: 2 + 3 + 1 of the three months before September,
// not the 100 of four months back, nor last month's own figure of 1.
TEST_F(ShareValuation, AOneShareCompanysQuarterlyEarnings) {
    gd->currentTurn = 9;
    listed(1, 100, 1, 50);
    sql("DELETE FROM StockHistory");
    sql("INSERT INTO StockHistory (CompanyID, Year, Turn, SharePrice, Change, TotalShares, Eps, StockEval, Profits) "
        "VALUES (1, 1950, 8, 50, 1, 1, 1, 100, 2), (1, 1950, 7, 50, 1, 1, 0, 100, 3), "
        "(1, 1950, 6, 50, 1, 1, 0, 100, 1), (1, 1950, 5, 50, 1, 1, 0, 100, 100)");
    gd->valueStockPrice();
    EXPECT_EQ(value("SELECT Eps FROM StockHistory WHERE CompanyID = 1 AND Turn = 9"), "6.0");
}

// A company whose month's history row already exists fails its insert: its unit is undone, the
// pass ends there (the companies after it are not valued), and neither the memos nor the
// consistency pass run.
TEST_F(ShareValuation, AFailedCompanyEndsThePass) {
    listed(2, 1000, 1000, 3);
    listed(3, 1000000, 1000, 20);
    sql("INSERT INTO StockHistory (CompanyID, Year, Turn, SharePrice, TotalShares) VALUES (2, 1950, 7, 3, 1000)");
    sql("UPDATE CompanyList SET STOCKS_AVALIABLE = 5 WHERE ID = 3");
    log.clear();
    gd->valueStockPrice();
    EXPECT_TRUE(logged("\nException Occured valueStockPrice..."));
    EXPECT_EQ(company(2, "STOCKS_PRICE"), "3");
    EXPECT_EQ(value("SELECT COUNT(*) FROM StockHistory WHERE CompanyID = 2 AND Turn = 7"), "1");
    EXPECT_EQ(company(3, "STOCKS_PRICE || '|' || STOCKS_ISSUED || '|' || STOCKS_AVALIABLE"), "20|1000|5");
    EXPECT_EQ(value("SELECT COUNT(*) FROM StockHistory WHERE CompanyID = 3 AND Turn = 7"), "0");
}

TEST_F(ShareValuation, SplitsDelistingAndGoingPrivate) {
    listed(2, 1000000, 1000, 20);   // floor 700 > 132: split 2-for-1
    listed(3, -1000, 2001, 0.5);    // price under 1, 2,001 shares: delisted
    listed(4, -1000, 2002, 0.5);    // 2,002 shares: reverse split to 1,001
    listed(5, 1000, 500, 3, 500);   // holds all its shares: goes private
    listed(6, 1000, 1000, 3);
    listed(7, 1000, 1000, 3);       // a marque: not valued
    sql("INSERT INTO StockOwnership (indexID, CompanyID, CompanyShares, Shares, SharePrice) VALUES (9, 0, 7, 0, 3)");
    sql("UPDATE CompanyList SET ACTIVE = 0 WHERE ID = 7");
    sql("INSERT INTO StockOwnership (indexID, CompanyID, CompanyShares, Shares, SharePrice) VALUES "
        "(1, 0, 2, 100, 20), (2, 0, 3, 10, 1), (3, 0, 4, 11, 1), (4, 1, 5, 7, 3)");
    sql("UPDATE CompanyList SET STOCKS_AVALIABLE = STOCKS_AVALIABLE - 100 WHERE ID = 2");
    sql("UPDATE CompanyList SET DIVIDEND_AMOUNT = 0.333333, DIVIDEND_LOCK = 0 WHERE ID = 2");

    services->words[2300] = "Split";
    services->words[2301] = "Doubled:{0}";
    services->words[2304] = "Reverse";
    services->words[2303] = "Halved:{0}";
    services->words[14550] = "Delisted";
    services->words[14551] = "Gone:{0}";
    gd->newMemoFlag = false;

    gd->valueStockPrice();
    // 700, the floor, halved by the split; the player's 100 at 20 become 200 at 10.
    EXPECT_EQ(company(2, "STOCKS_PRICE || '|' || STOCKS_ISSUED"), "350|2000");
    // The split halves the dividend as the database halves it, 0.1666665 (not cut to six
    // decimals); the month's history row keeps the dividend the pass read.
    EXPECT_EQ(company(2, "printf('%.7f', DIVIDEND_AMOUNT)"), "0.1666665");
    EXPECT_EQ(value("SELECT printf('%.7f', Divdend) FROM StockHistory WHERE CompanyID = 2 AND Turn = 7"), "0.3333330");
    EXPECT_EQ(value("SELECT Shares || '@' || SharePrice FROM StockOwnership WHERE CompanyShares = 2"), "200@10");
    EXPECT_EQ(value("SELECT Split FROM StockHistory WHERE CompanyID = 2 AND Turn = 7"), "1");
    // The price rose 35-fold: institutions buy a tenth of the doubled free float of 900, 180 shares,
    // and the month's row records the 1,620 left.
    EXPECT_EQ(company(2, "STOCK_INSTITUTIONAL_SHARES") + "|" +
                  value("SELECT PubliclyOwnedShares FROM StockHistory WHERE CompanyID = 2 AND Turn = 7"),
              "180|1620");
    EXPECT_EQ(company(3, "STOCKS_PRICE || '|' || STOCKS_ISSUED || '|' || EQUITY"), "0|0|-1000");
    EXPECT_EQ(value("SELECT COUNT(*) FROM StockOwnership WHERE CompanyShares = 3"), "0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM StockHistory WHERE CompanyID = 3 AND Turn = 7"), "0");
    EXPECT_EQ(company(4, "STOCKS_ISSUED"), "1001");
    EXPECT_EQ(value("SELECT Shares FROM StockOwnership WHERE CompanyShares = 4"), "5");
    EXPECT_EQ(value("SELECT SharePrice FROM StockOwnership WHERE CompanyShares = 4"), "2") << "bought at 1, doubled";
    EXPECT_EQ(value("SELECT Split FROM StockHistory WHERE CompanyID = 4 AND Turn = 7"), "-1");
    EXPECT_EQ(company(5, "STOCKS_PRICE || '|' || STOCK_IPO_TIMER"), "0|119") << "barred, and one month already counted";
    EXPECT_EQ(value("SELECT COUNT(*) FROM StockOwnership WHERE CompanyShares = 5"), "0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM StockHistory WHERE CompanyID = 7 AND Turn = 7"), "0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM StockOwnership WHERE Shares = 0"), "0") << "an emptied holding is removed";
    EXPECT_EQ(value("SELECT COUNT(*) FROM Memos WHERE Type = 4 AND Turn = 8"), "3") << "split, reverse split, delisted";
    // One memo per list for next month, each entry a line of the held company's name: split and reverse
    // split quietly, the delisting as a pop-up of priority 2; none of them an achievement.
    EXPECT_EQ(value("SELECT group_concat(Headline || '|' || Body || '|' || Turn || '|' || Year || '|' || Achievement || "
                    "'|' || AchievementText || '|' || CompanyID || '|' || Priority, ';') FROM (SELECT * FROM Memos "
                    "WHERE Type = 4 ORDER BY indexID)"),
              "Split|Doubled:\n\n\nListed2|8|1950|0||0|0;Reverse|Halved:\n\n\nListed4|8|1950|0||0|0;"
              "Delisted|Gone:\n\n\nListed3|8|1950|0||0|2");
    EXPECT_TRUE(gd->newMemoFlag) << "the delisting pops up";
    // The consistency pass ran for everyone: every share issued is held by someone.
    for (int id : {2, 4, 6})
        EXPECT_EQ(std::stoll(company(id, "STOCKS_ISSUED")),
                  std::stoll(company(id, "STOCKS_SELFOWNED + STOCK_INSTITUTIONAL_SHARES + STOCKS_AVALIABLE")) +
                      number("SELECT CAST(TOTAL(Shares) AS INTEGER) FROM StockOwnership WHERE CompanyShares = " +
                             std::to_string(id)))
            << id;
}

// A quarter's last month records its history row in full. September 1950, ten years in, no income:
// the target 0.4 x 100,000 / 1,000 = 40 lies under last month's 50 and the price drawn (at most
// 50 - 10 / 3.5 + 10 / 6 = 48.8, x 1.05 at most 51.3) under the floor 100,000 x 0.7 / 1,000 = 70,
// so the price is 70 and the change 70 / 50 = 1.4: institutions take a tenth of the 1,000 free,
// 900 stay public. The quarter's earnings are August's profit over the 1,000 shares, and with no
// earnings before they are the whole trailing sum Y: the price-to-earnings ratio is 70 / Y when
// Y > 0, else 0. No split: the row's mark is 0. Its key follows the largest, 41.
TEST_F(ShareValuation, AQuartersHistoryRowHoldsEveryFigure) {
    gd->writeGameInfo("Starting_Year", "1940");
    gd->currentTurn = 9;
    const struct {
        const char* what;
        std::int64_t profit;  // August's
        const char* row;  // indexID|price|change|public|total|eps|book|PE|dividend|split
    } rows[] = {
        {"earnings 0.5", 500, "42|70|1.4|900|1000|0.5|100000|140.0|0.0|0"},
        {"earnings 1", 1000, "42|70|1.4|900|1000|1.0|100000|70.0|0.0|0"},
        {"a loss of 0.5", -500, "42|70|1.4|900|1000|-0.5|100000|0.0|0.0|0"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        sql("DELETE FROM StockHistory; DELETE FROM MonthlyFiscalsBreakdown");
        listed(1, 100000, 1000, 50);
        sql("UPDATE CompanyList SET DIVIDEND_AMOUNT = 0, STOCK_INSTITUTIONAL_SHARES = 0 WHERE ID = 1");
        sql("DELETE FROM StockHistory; INSERT INTO StockHistory (indexID, CompanyID, Year, Turn, SharePrice, Change, "
            "TotalShares, Eps, StockEval, Profits, Split) VALUES (41, 1, 1950, 8, 50, 1, 1000, 0, 100000, " +
            std::to_string(r.profit) + ", 0)");
        gd->valueStockPrice();
        EXPECT_EQ(value("SELECT indexID || '|' || SharePrice || '|' || Change || '|' || PubliclyOwnedShares || '|' || "
                        "TotalShares || '|' || Eps || '|' || StockEval || '|' || PERatio || '|' || Divdend || '|' || Split "
                        "FROM StockHistory WHERE CompanyID = 1 AND Year = 1950 AND Turn = 9"),
                  r.row);
    }
}

// A listed company without last month's history row starts from nothing. July 1950, ten years in, no
// income and no earnings: a = 1 + a draw below 0.1 and the target 0.4 x 100,000 / 1,000 = 40, so the
// price drawn up from 0 (at most 40 / 3.5 - 40 / 6 + 40 / 3 = 18.1) is lifted to the floor 70. With no
// last price the change is 0, below 0.9: none of the three draws after the month's two (the 4 % sale,
// the 2.5 % sale, the 1 % buy) is 0, so the institutions hold nothing and the 1,000 free stay public.
// No earnings: a price-to-earnings ratio of 0. The row is the table's first, key 1.
TEST_F(ShareValuation, WithoutLastMonthsRowThePriceStartsFromNothingAndShowsNoChange) {
    gd->writeGameInfo("Starting_Year", "1940");
    listed(1, 100000, 1000, 50);
    sql("DELETE FROM StockHistory");
    sql("UPDATE CompanyList SET DIVIDEND_AMOUNT = 0, STOCK_INSTITUTIONAL_SHARES = 0 WHERE ID = 1");
    seedAfterTheMonthsTwoDraws([](RandomGenerator& probe) {
        const bool first = probe.nextIntUpTo(12) != 0, second = probe.nextIntUpTo(12) != 0;
        return first && second && probe.nextIntUpTo(12) != 0;
    });
    gd->valueStockPrice();
    EXPECT_EQ(value("SELECT indexID || '|' || SharePrice || '|' || Change || '|' || PubliclyOwnedShares || '|' || "
                    "TotalShares || '|' || Eps || '|' || StockEval || '|' || PERatio || '|' || Divdend || '|' || Split "
                    "FROM StockHistory WHERE CompanyID = 1 AND Year = 1950 AND Turn = 7"),
              "1|70|0|1000|1000|0.0|100000|0.0|0.0|0");
    EXPECT_EQ(company(1, "STOCKS_PRICE || '|' || STOCKS_AVALIABLE || '|' || STOCK_INSTITUTIONAL_SHARES || '|' || EQUITY"),
              "70|1000|0|100000");
}

// Without a last price the market value is 0, and so is the price to income: k gets no rise for a
// ratio below 0.1. July 1950, ten years in, a year's income of 40,000 and a book value of 10,000 over
// 1,000 shares: V = 40,000 x 1 x 5, a = 1 + u(0.1) = k, target = (200,000 x k x 0.75 + 10,000 x 0.4) /
// 1,000, and the price drawn up from 0, above the floor of 7. The change is 0 and, the three draws after
// the month's two not being 0, the institutions hold nothing and the 1,000 free stay public.
TEST_F(ShareValuation, WithoutALastPriceTheIncomeRatioIsNothing) {
    gd->writeGameInfo("Starting_Year", "1940");
    listed(1, 10000, 1000, 50);
    sql("DELETE FROM StockHistory");
    sql("UPDATE CompanyList SET DIVIDEND_AMOUNT = 0, STOCK_INSTITUTIONAL_SHARES = 0 WHERE ID = 1");
    sql("INSERT INTO MonthlyFiscalsBreakdown (CompanyID, Year, Month, Income) VALUES (1, 1950, 6, 40000)");
    seedAfterTheMonthsTwoDraws([](RandomGenerator& probe) {
        const bool first = probe.nextIntUpTo(12) != 0, second = probe.nextIntUpTo(12) != 0;
        return first && second && probe.nextIntUpTo(12) != 0;
    });
    RandomGenerator twin = gd->random();
    gd->valueStockPrice();
    const float k = 1.0f + static_cast<float>(twin.nextRealExclusive(0.1));
    const auto delta = static_cast<float>((200000.0 * k * 0.75 + 10000 * 0.4) / 1000);
    const float price = delta / 3.5f - delta / 6 + static_cast<float>(twin.nextRealExclusive(delta / 3.0));
    EXPECT_NEAR(std::stod(company(1, "STOCKS_PRICE")), price, 1e-6 * price);
    EXPECT_EQ(value("SELECT Change || '|' || PubliclyOwnedShares || '|' || TotalShares || '|' || Eps || '|' || StockEval "
                    "|| '|' || PERatio || '|' || Split FROM StockHistory WHERE CompanyID = 1 AND Year = 1950 AND Turn = 7"),
              "0|1000|1000|0.0|10000|0.0|0");
    EXPECT_EQ(company(1, "STOCKS_AVALIABLE || '|' || STOCK_INSTITUTIONAL_SHARES"), "1000|0");
}

}  // namespace

// A company's income of the year is the total of its own fiscal months of the last twelve, in
// the table's order (1e22 + 600,000 - 1e22 comes to 0, not 600,000): each company is valued as it is with
// that total as its one month. Other companies' months, months before the twelve and a month
// without income count for nothing; an income stored as text is totalled as SQL totals it (its
// leading number).
TEST_F(ShareValuation, TheYearsIncomeIsTheTotalOfTheCompanysLastTwelveMonths) {
    gd->writeGameInfo("Starting_Year", "1940");
    gd->currentYear = 1950;
    listed(1, 10000, 1000, 60);
    listed(2, 8000, 1000, 40);
    struct Case {
        const char* what;
        const char* months;  // CompanyID, Year, Month, Income
        const char* totals;  // the same companies' totals as one month each
    } cases[] = {
        {"numbers", "(1, 1950, 1, 1e22), (2, 1950, 2, 5000), (1, 1950, 3, 600000), (1, 1949, 6, 700), (1, 1950, 4, -1e22), "
                    "(2, 1949, 7, 2500.5), (1, 1950, 5, NULL), (2, 1949, 5, 99999)",
         "(1, 1950, 1, 0.0), (2, 1950, 2, 7500.5)"},
        {"an income as text", "(1, 1950, 1, 300000), (2, 1950, 2, '900000 units'), (1, 1950, 3, 200000), (2, 1950, 3, 'many')",
         "(1, 1950, 1, 500000), (2, 1950, 2, 900000)"},
        // Read by SQL the twelve months also start at July 1949: June's 99,999 is left out.
        {"an income as text, twelve months back", "(1, 1949, 7, 300000), (2, 1950, 2, 'many'), (1, 1949, 6, 99999)",
         "(1, 1950, 1, 300000), (2, 1950, 2, 0)"},
    };
    auto prices = [&](const std::string& months) {
        sql("SAVEPOINT valued");
        sql("INSERT INTO MonthlyFiscalsBreakdown (CompanyID, Year, Month, Income) VALUES " + months);
        gd->random().seed(5);
        gd->valueStockPrice();
        const std::string out = company(1, "STOCKS_PRICE") + " " + company(2, "STOCKS_PRICE");
        sql("ROLLBACK TO valued");
        sql("RELEASE valued");
        return out;
    };
    for (const Case& c : cases) EXPECT_EQ(prices(c.months), prices(c.totals)) << c.what;
    EXPECT_NE(prices(cases[0].totals), prices("(1, 1950, 1, 600000), (2, 1950, 2, 7500.5)")) << "the total shows in the price";
}
