#include <gtest/gtest.h>

#include <filesystem>

#include "data/reports/ReportPages.h"
#include "data/reports/tests/PageChecks.h"
#include "data/testing/DataFixture.h"

namespace fs = std::filesystem;

// April 1955: the stock report covers March, the month just played.
class FinancePagesTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        for (const auto& e : fs::directory_iterator(VT_SITES_TEMPLATES))
            fs::copy_file(e.path(), user + "Sites/" + e.path().filename().string(), fs::copy_options::overwrite_existing);
        ASSERT_TRUE(makeGame("Shares", 1950, 1));
        services->words[114] = "${0}";
        for (int id : {13863, 13864, 13865, 13866, 13867, 13869, 13870, 13871, 13872, 13874, 13875, 13877, 13878, 13879,
                       13880, 13881, 13883, 13885, 13886, 13887, 13888, 13889, 13890, 13891, 13895, 14308})
            services->words[id] = "w" + std::to_string(id);
        services->words[13882] = "{0}: stock report, {1}/{2}";
        services->words[13912] = "Bonds <issued>";
        gd->currentYear = 1955;
        gd->currentTurn = 4;
    }
    std::string page(const std::string& name) { return readFile(gd->reportFolder + name); }
    bool exists(const std::string& name) { return fs::exists(gd->reportFolder + name); }
    // A key figure row: four pairs of a bold caption and a value.
    static std::string keyRow(const std::vector<std::string>& c) {
        return "<tr><td><b>" + c[0] + "</b>&ensp;</td><td>" + c[1] + "</td><td></td><td>&emsp;&emsp;&emsp;</td><td><b>" +
               c[2] + "</b>&ensp;</td><td>" + c[3] + "</td><td></td><td>&emsp;&emsp;&emsp;</td><td><b>" + c[4] +
               "</b>&ensp;</td><td>" + c[5] + "</td><td></td><td>&emsp;&emsp;&emsp;</td><td><b>" + c[6] +
               "</b>&ensp;</td><td>" + c[7] + "</td><td></td></tr>";
    }
    static std::string row(const std::vector<std::string>& cells) { return reports::bodyRow(cells); }
};

TEST_F(FinancePagesTest, StockReportShowsTheWorkedKeyFiguresAndTables) {
    // The revenue line's caption and the price chart's title hold a double quote: each stays
    // inside its chart's script string. A key figure's caption holding "<b" opens no tag in the row.
    services->words[1291] = "Sales \"net\"";
    services->words[13896] = "Price \"per share\"";
    services->words[13867] = "Shares <b";
    gd->exec("UPDATE CompanyList SET COMPANY_NAME = 'Rival''s <Motors>', LOC_BALANCE = 100, LOANS = 2000, BONDAMOUNT = 500, "
             "FUNDS_ONHAND = 3000, INCOME_TURN = 5000, INCOME_INTEREST = 1000, INCOME_SOLDASS = 0, INCOME_CHASSIS = 0, "
             "INCOME_ENGINE = 0, INCOME_GEARBOX = 0, INCOME_DESIGN = 0, INCOME_STOCKSALES = 0, INCOME_MILCONTRACTS = 0, "
             "INCOME_CIVCONTRACTS = 0, INCOME_MERCHANDISE = 0, INCOME_RACING = 0, INCOME_DIVIDENDS = 0, "
             "COST_TURN_MANFACTORING = 3000, COST_MANU_EMPLOYEE = 200 WHERE ID = 1;");
    // Thirteen months back (March 1954) is outside the chart, twelve back (April 1954, at the
    // year's highest price 13, no earnings month) is its first point; the twelve months four years
    // back (April 1950 to March 1951, both ends in) give the growth figures, the months on
    // either side (March 1950, April 1951) do not.
    gd->exec("INSERT INTO StockHistory (CompanyID, Turn, Year, SharePrice, Change, TotalShares, Eps, StockEval, Profits, "
             "Revenues, PERatio, Divdend) VALUES (1, 3, 1954, 99, 1, 1000, 7, 0, 0, 777, 1, 0), "
             "(1, 4, 1954, 13, 1, 1000, 0, 0, 0, 0, 1, 0), "
             "(1, 1, 1955, 10, 1, 1000, 0.5, 4000, 200, 1000, 1, 0), (1, 2, 1955, 11.5, 1, 1000, 0.7, 4500, 500, 2000, 1, 0), "
             "(1, 3, 1955, 12.5, 1.1, 1000, 1.25, 5000, 600, 3000, 8.5, 0.25), "
             "(1, 6, 1950, 5, 1, 1000, -0.5, 0, 0, 4000, 1, 0), (1, 7, 1950, 5, 1, 1000, 9, 0, 0, 2000, 1, 0), "
             "(1, 4, 1951, 5, 1, 1000, 100, 0, 0, 99999, 1, 0), (2, 3, 1955, 40, 1, 10, 1, 1, 1, 1, 1, 1), "
             "(1, 4, 1950, 5, 1, 1000, 0, 0, 0, 1000, 1, 0), (1, 3, 1951, 5, 1, 1000, 0, 0, 0, 3000, 1, 0), "
             "(1, 3, 1950, 5, 1, 1000, 100, 0, 0, 88888, 1, 0);");
    gd->exec("UPDATE CitiesInfo SET City_NAME = 'Ndj', City_COUNTRY = 'Chad' WHERE City_ID = 1;");
    gd->exec("UPDATE CitiesInfo SET City_NAME = '<b>Oak</b>', City_COUNTRY = 'West' WHERE City_ID = 2;");
    gd->exec("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, BuildYear, MaxCarsInProduction, CarsInProduction, "
             "OverallVAL, Value) VALUES (80, 1, 1, 1948, 4, 4, 71.8, 250000), (81, 1, 99, 1950, 0, 0, 50, 0), "
             "(82, 1, 2, 1951, 3, 1, 9.99, 1000), (83, 2, 1, 1900, 9, 9, 9, 9), (84, 1, 1, 1952, 100, 29, 5, 10), "
             "(85, 1, 0, 1953, 2, 1, 7, 20);");
    gd->exec("INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID, Current_Dealer) VALUES (90, 1, 1, 1234), "
             "(91, 1, 2, 0), (92, 2, 3, 5);");
    gd->exec("INSERT INTO CarDistro (Company_ID, City_ID, Car_ID, Sold_This_Month, SellPrice) VALUES (1, 1, 901, 10, 1500), "
             "(1, 1, 902, 5, 2000), (2, 1, 901, 99, 1);");
    gd->exec("INSERT INTO Marketing (CompanyID, City, NewspaperBudget, TVBudget) VALUES (1, 1, 100, 300), (2, 2, 777, 0);");
    gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Name, Trim, YearBuilt, CarType) VALUES "
             "(901, 1, 'Road<ster>', 'GT', 1954, 'Coupe');");
    gd->exec("INSERT INTO MonthlyAutoBreakdown (CompanyID, CarID, Sales, Produced, Inventory, Income, Year, Month) VALUES "
             "(1, 901, 1500, 1600, 100, 2250000, 1955, 4), (1, 999, 2, 3, 1, 50, 1955, 4), (1, 901, 7, 7, 7, 7, 1955, 3);");
    // The yearly chart takes the rows in the order they are stored (1954 was stored first here).
    gd->exec("INSERT INTO YearlyFiscalsBreakdown (CompanyID, Year, Income, Expenses) VALUES (1, 1954, 200, 150), "
             "(1, 1953, 100, 80), (2, 1954, 9, 9);");
    gd->generateFinanceCharts(2, 1);

    for (const char* name : {"stockReport.html", "stockPriceChart.html", "stockYearlyProfitsExpenses.html"}) {
        ASSERT_TRUE(exists(name)) << name;
        EXPECT_TRUE(wellFormed(page(name))) << name;
    }
    EXPECT_FALSE(exists("bondBubbleCharts.html"));
    // Chart: April 1954, then January to March 1955; earnings only in March, which closes a quarter.
    const std::string chart = page("stockPriceChart.html");
    EXPECT_NE(chart.find("'4/1954','1/1955','2/1955','3/1955',"), std::string::npos);
    EXPECT_NE(chart.find("[13, 10, 11.5, 12.5, ]"), std::string::npos);
    EXPECT_NE(chart.find("[0, 0, 0, 1.25, ]"), std::string::npos);
    EXPECT_NE(chart.find("\"Price \\\"per share\\\"\""), std::string::npos) << chart;

    // Revenue sum 1,000 + 2,000 + 3,000 = 6,000, costs 800 + 1,500 + 2,400 = 4,700; March:
    // price 12.5, 1,000 shares, book 5,000. Market value 12,500; price to sales 12.5 /
    // (6,000 / 1,000) = 2.08; price to book 12.5 / 5 = 2.50; margin 3,000 / 2,400 - 1 = 25%.
    // Earnings -0.5 four years back, 1.25 now: (1.25 / -0.5 - 1) x -100 = 350%; revenues
    // 1,000 + 4,000 + 2,000 + 3,000 = 10,000 then, 6,000 now: (6,000 / 10,000 - 1) x 100 = -40%. Debts 100 + 2,000 + 500 = 2,600; vehicle income 5,000 -
    // 1,000 over manufacturing 3,000 + 200: 4,000 / 3,200 - 1 = 25%.
    const std::string report = page("stockReport.html");
    const std::string keyFigures =
        keyRow({"w13891", "w13890", "w13883", "8.50", "w13895:", "1.25", "Shares &lt;b", "1,000"}) +
        keyRow({"w13889", "$12,500", "w13881", "2.08", "w13875", "350.00%", "w13864", "$13.00"}) +
        keyRow({"w13888", "$6,000", "w13880", "2.50", "w13874", "-40.00%", "w13863", "$10.00"}) +
        keyRow({"w13887", "$4,700", "w13879", "$5,000", "w13872", "1.2", "w13866", "$12.50"}) +
        keyRow({"w13886", "5", "w13878", "0.52", "w13870", "25.00%", "w13865", "10.00%"}) +
        keyRow({"w13885", "3", "w13877", "0.1", "w13869", "25.00%", "w14308:", "0.25"});
    EXPECT_NE(report.find(keyFigures), std::string::npos) << report;
    // The name as stored, its apostrophe single.
    EXPECT_NE(report.find("<h1>Rival's &lt;Motors&gt;: stock report, 3/1955</h1>"), std::string::npos);
    // Factories: full, without capacity in a city past the city list, a third used (33%
    // truncated), 29 of 100 lines used: 29%, where 29 / 100 taken as a share first gives
    // 28.999... and so 28%; and one in city 0, inside the list but no city: no name.
    EXPECT_NE(report.find(row({"Ndj, Chad", "1948", "4&emsp;(100%)", "71", "$250,000"}) +
                          row({"-", "1950", "0&emsp;(0%)", "50", "$0"}) +
                          row({"&lt;b&gt;Oak&lt;/b&gt;, West", "1951", "3&emsp;(33%)", "9", "$1,000"}) +
                          row({"Ndj, Chad", "1952", "100&emsp;(29%)", "5", "$10"}) +
                          row({"", "1953", "2&emsp;(50%)", "7", "$20"}) + "</tbody>"),
              std::string::npos);
    // Branches: 10 x 1,500 + 5 x 2,000 sold in Ndj with 100 + 300 of marketing; nothing in Oak.
    EXPECT_NE(report.find(row({"Ndj, Chad", "15", "$25,000", "1,234", "$400"}) +
                          row({"&lt;b&gt;Oak&lt;/b&gt;, West", "0", "$0", "0", "$0"}) + "</tbody>"),
              std::string::npos);
    // Vehicles of the month (stored under April); one whose design is gone.
    EXPECT_NE(report.find(row({"1954 GT Road&lt;ster&gt;", "Coupe", "1,500", "1,600", "100", "$2,250,000"}) +
                          row({"Something Broke", "Yup, it's Broke", "2", "3", "1", "$50"}) + "</tbody>"),
              std::string::npos);
    const std::string yearly = page("stockYearlyProfitsExpenses.html");
    EXPECT_NE(yearly.find("labels: [\"1954\" ,\"1953\" ,]"), std::string::npos);
    EXPECT_NE(yearly.find("data: [200 , 100 , ], fill: true"), std::string::npos) << yearly;
    EXPECT_NE(yearly.find("data: [150 , 80 , ], fill: true"), std::string::npos);
    EXPECT_NE(yearly.find("Sales \\\"net\\\""), std::string::npos) << yearly;
    // The title names the month just played: in January that is December of the year before.
    for (const auto& [month, played] : {std::pair<int, const char*>{1, "12/1955"}, {2, "1/1956"}}) {
        gd->currentYear = 1956;
        gd->currentTurn = month;
        gd->generateFinanceCharts(2, 1);
        EXPECT_NE(page("stockReport.html").find(std::string("<h1>Rival's &lt;Motors&gt;: stock report, ") + played + "</h1>"),
                  std::string::npos)
            << month;
    }
}

// Without book value, revenues or costs the quotients stay empty rather than dividing by
// zero (vehicles sold from stock with nothing made this month have no manufacturing margin,
// not one of 0 %); a young listing has no growth figures; an empty company gets its tables'
// headers.
TEST_F(FinancePagesTest, StockReportOfAnEmptyCompanyLeavesQuotientsEmpty) {
    gd->exec("UPDATE CompanyList SET FUNDS_ONHAND = 250, LOC_BALANCE = 0, LOANS = 0, BONDAMOUNT = 0, "
             "INCOME_TURN = 5000, INCOME_INTEREST = 0, INCOME_SOLDASS = 0, INCOME_CHASSIS = 0, INCOME_ENGINE = 0, "
             "INCOME_GEARBOX = 0, INCOME_DESIGN = 0, INCOME_STOCKSALES = 0, INCOME_MILCONTRACTS = 0, "
             "INCOME_CIVCONTRACTS = 0, INCOME_MERCHANDISE = 0, INCOME_RACING = 0, INCOME_DIVIDENDS = 0, "
             "COST_TURN_MANFACTORING = 0, COST_MANU_EMPLOYEE = 0 WHERE ID = 2;");
    gd->exec("INSERT INTO StockHistory (CompanyID, Turn, Year, SharePrice, Change, TotalShares, Eps, StockEval, Profits, "
             "Revenues, PERatio, Divdend) VALUES (2, 3, 1955, 4, 1, 100, 0, 0, 0, 0, 0, 0);");
    gd->generateFinanceCharts(2, 2);
    const std::string report = page("stockReport.html");
    EXPECT_TRUE(wellFormed(report));
    EXPECT_NE(report.find(keyRow({"w13889", "$400", "w13881", "", "w13875", "", "w13864", "$4.00"}) +
                          keyRow({"w13888", "$0", "w13880", "", "w13874", "", "w13863", "$4.00"}) +
                          keyRow({"w13887", "$0", "w13879", "$0", "w13872", "", "w13866", "$4.00"}) +
                          keyRow({"w13886", "0", "w13878", "", "w13870", "", "w13865", "0.00%"}) +
                          keyRow({"w13885", "2.5", "w13877", "", "w13869", "", "w14308:", "0.00"})),
              std::string::npos)
        << report;
    EXPECT_EQ(report.find("nan"), std::string::npos);
    EXPECT_EQ(report.find("inf"), std::string::npos);
    // A company without any share history: no price, no per-share figures.
    gd->generateFinanceCharts(2, 3);
    const std::string none = page("stockReport.html");
    EXPECT_TRUE(wellFormed(none));
    EXPECT_NE(none.find(keyRow({"w13886", "", "w13878", "", "w13870", "", "w13865", ""})), std::string::npos);
    EXPECT_NE(none.find("<tbody></tbody>"), std::string::npos);
}

// The price chart lists the figures as the database gives their text (whole earnings are a
// real: "2.0"); a share price or earnings figure that is not finite (kept so in a save) is
// charted as 0, so the chart's script still reads its lists. December 1954 closes a quarter:
// its earnings are charted.
TEST_F(FinancePagesTest, ThePriceChartShowsStoredFiguresAndOneNotFiniteAsZero) {
    const struct {
        const char* price;
        const char* eps;
        const char* prices;
        const char* earnings;
    } rows[] = {
        {"2.5", "-0.75", "[2.5, ]", "[-0.75, ]"},
        {"9e999", "1.5", "[0, ]", "[1.5, ]"},
        {"3", "-9e999", "[3, ]", "[0, ]"},
        {"4", "2", "[4, ]", "[2.0, ]"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.price) + " " + r.eps);
        gd->exec("DELETE FROM StockHistory;");
        gd->exec(std::string("INSERT INTO StockHistory (CompanyID, Turn, Year, SharePrice, Change, TotalShares, Eps, "
                             "StockEval, Profits, Revenues, PERatio, Divdend) VALUES (2, 12, 1954, ") +
                 r.price + ", 1, 100, " + r.eps + ", 0, 0, 0, 0, 0);");
        gd->generateFinanceCharts(2, 2);
        const std::string chart = page("stockPriceChart.html");
        EXPECT_NE(chart.find("'12/1954',"), std::string::npos);
        EXPECT_NE(chart.find(r.prices), std::string::npos) << chart;
        EXPECT_NE(chart.find(r.earnings), std::string::npos);
    }
}

// Earnings growth is worked in the sums' single precision: 0.05 now against 0.32 four years
// back is exactly -84.375 %, shown -84.38 % (in double precision the single-precision sums give
// -84.37499...). A loss turned into a profit counts as growth; two losses do not flip the sign;
// nothing four years back gives no figure.
TEST_F(FinancePagesTest, EarningsGrowthIsWorkedInSinglePrecision) {
    const struct {
        const char* now;
        const char* before;
        const char* shown;
    } rows[] = {
        {"0.05", "0.32", "-84.38%"},
        {"0.5", "-0.25", "300.00%"},
        {"-0.5", "-0.25", "100.00%"},
        {"0.5", "0", ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.now) + " " + r.before);
        gd->exec("DELETE FROM StockHistory;");
        // March 1955 closes a quarter of the last thirteen months, June 1950 one four years back.
        gd->exec(std::string("INSERT INTO StockHistory (CompanyID, Turn, Year, SharePrice, Change, TotalShares, Eps, "
                             "StockEval, Profits, Revenues, PERatio, Divdend) VALUES (2, 3, 1955, 4, 1, 100, ") +
                 r.now + ", 0, 0, 0, 0, 0), (2, 6, 1950, 4, 1, 100, " + r.before + ", 0, 0, 0, 0, 0);");
        gd->generateFinanceCharts(2, 2);
        const std::string report = page("stockReport.html");
        EXPECT_NE(report.find(std::string("<td><b>w13875</b>&ensp;</td><td>") + r.shown + "</td>"), std::string::npos)
            << report;
    }
}

// The manufacturing margin is the database's rounding of (vehicle income / manufacturing costs
// - 1) x 100: 19,000 over 32,000 is exactly -40.625 %, shown -40.63 % (half away from zero).
// Without manufacturing costs it is empty.
TEST_F(FinancePagesTest, ManufacturingMarginIsRoundedByTheDatabase) {
    const struct {
        const char* income;
        const char* manufacturing;
        const char* employees;
        const char* shown;
    } rows[] = {
        {"19000", "30000", "2000", "-40.63%"},
        {"4000", "3000", "200", "25.00%"},
        {"5000", "0", "0", ""},
    };
    gd->exec("INSERT INTO StockHistory (CompanyID, Turn, Year, SharePrice, Change, TotalShares, Eps, StockEval, Profits, "
             "Revenues, PERatio, Divdend) VALUES (2, 3, 1955, 4, 1, 100, 0, 0, 0, 0, 0, 0);");
    for (const auto& r : rows) {
        SCOPED_TRACE(r.income);
        gd->exec(std::string("UPDATE CompanyList SET INCOME_TURN = ") + r.income +
                 ", INCOME_INTEREST = 0, INCOME_SOLDASS = 0, INCOME_CHASSIS = 0, INCOME_ENGINE = 0, "
                 "INCOME_GEARBOX = 0, INCOME_DESIGN = 0, INCOME_STOCKSALES = 0, INCOME_MILCONTRACTS = 0, "
                 "INCOME_CIVCONTRACTS = 0, INCOME_MERCHANDISE = 0, INCOME_RACING = 0, INCOME_DIVIDENDS = 0, "
                 "COST_TURN_MANFACTORING = " + r.manufacturing + ", COST_MANU_EMPLOYEE = " + r.employees + " WHERE ID = 2;");
        gd->generateFinanceCharts(2, 2);
        const std::string report = page("stockReport.html");
        EXPECT_NE(report.find(std::string("<td><b>w13870</b>&ensp;</td><td>") + r.shown + "</td>"), std::string::npos)
            << report;
    }
}

TEST_F(FinancePagesTest, BondChartPlotsThePlayersBondsAndEachKindWritesOnlyItsPages) {
    gd->exec("INSERT INTO Bonds (CompID, BONDS, MATURITY, COUPONRATE) VALUES (0, 2500000, 1960, 0.0725), "
             "(0, 1000000, 1958, 0.05), (1, 5, 1970, 0.1);");
    gd->generateFinanceCharts(1, -1);
    EXPECT_NE(page("bondBubbleChartsData.html").find("[{\nx: 1960,\ny: 2.5,\nr: 7.25\n },\n{\nx: 1958,\ny: 1,\nr: 5\n },\n]"),
              std::string::npos);
    const std::string frame = page("bondBubbleCharts.html");
    EXPECT_TRUE(wellFormed(frame));
    EXPECT_NE(frame.find("<h2>Bonds &lt;issued&gt;</h2><iframe src=\"bondBubbleChartsData.html\""), std::string::npos);
    EXPECT_NE(page("bondBubbleChartsData.html").find("\"Bonds \\u003Cissued\\u003E\""), std::string::npos);
    for (const char* name : {"stockReport.html", "stockPriceChart.html", "stockYearlyProfitsExpenses.html"})
        EXPECT_FALSE(exists(name)) << name;

    // No bonds: a chart without points. Another kind writes nothing.
    gd->exec("DELETE FROM Bonds WHERE CompID = 0;");
    gd->generateFinanceCharts(1, -1);
    EXPECT_NE(page("bondBubbleChartsData.html").find("var points = [].map("), std::string::npos);
    fs::remove(gd->reportFolder + "bondBubbleChartsData.html");
    gd->generateFinanceCharts(3, 1);
    EXPECT_FALSE(exists("bondBubbleChartsData.html"));
    EXPECT_FALSE(exists("stockReport.html"));

    // A damaged save: logged, nothing written, nothing thrown.
    gd->exec("DROP TABLE Bonds;");
    log.clear();
    gd->generateFinanceCharts(1, -1);
    EXPECT_TRUE(logged("Exception Occured generateFinanceCharts"));
    EXPECT_FALSE(exists("bondBubbleChartsData.html"));
}
