#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iomanip>
#include <limits>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include <sqlite3.h>
#include <unistd.h>

#include "base/Log.h"
#include "base/PageEscaping.h"
#include "data/reports/CityChartRows.h"
#include "data/reports/ReportPages.h"
#include "data/reports/tests/PageChecks.h"
#include "data/testing/DataFixture.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteStatement.h"
#include "os/testing/FileSizeLimit.h"

namespace fs = std::filesystem;

TEST(ReportPages, NumbersSharesAndChartData) {
    struct Count {
        std::int64_t value;
        const char* text;
    };
    for (const Count& c : std::vector<Count>{{0, "0"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"},
                                             {-1234, "-1,234"}, {INT64_MIN, "-9,223,372,036,854,775,808"}})
        EXPECT_EQ(reports::formatCount(c.value), c.text) << c.value;
    EXPECT_EQ(reports::formatShare(1, 3), "33.3%");
    EXPECT_EQ(reports::formatShare(5, 0), "-");
    EXPECT_EQ(reports::formatShare(0, 0), "-");
    EXPECT_EQ(reports::formatShare(1e308, 1e-308), "-");
    EXPECT_EQ(reports::chartValues({3, 0, 12}), "3 ,0 ,12 ,");
    EXPECT_EQ(reports::chartLabels({"A \"B\"", "</script>"}), "\"A \\\"B\\\"\" ,\"\\u003C/script\\u003E\" ,");
    EXPECT_EQ(reports::chartHeight(40), "");
    EXPECT_EQ(reports::chartHeight(41), "height=\"205\"");
    EXPECT_EQ(reports::bodyRow({"a", "1"}), "<tr><td>a</td><td align=\"right\">1</td></tr>\n");
    // A gap cell between pairs only, none before the first.
    EXPECT_EQ(reports::summaryRow({"a", "1", "b", "2"}),
              "<tr><td class=\"label\">a</td><td align=\"right\">1</td><td class=\"gap\"></td><td class=\"label\">b</td>"
              "<td align=\"right\">2</td></tr>\n");
}

// Sums of money and database totals never wrap: beyond 64 bits they are held at the end.
TEST(ReportPages, SumsAndTotalsAreHeldAtTheEndsOf64Bits) {
    EXPECT_EQ(reports::moneySum({5, 7}, {2}), 10);
    EXPECT_EQ(reports::moneySum({INT64_MAX, 1}), INT64_MAX);
    EXPECT_EQ(reports::moneySum({INT64_MAX, INT64_MAX}, {INT64_MAX}), INT64_MAX) << "only the result is held";
    EXPECT_EQ(reports::moneySum({0}, {INT64_MIN}), INT64_MAX);
    EXPECT_EQ(reports::moneySum({-INT64_MAX}, {2}), INT64_MIN);
    EXPECT_EQ(reports::moneySum({}), 0);
    struct Total {
        double total;
        std::int64_t whole;
    } totals[] = {{2.9, 2}, {-2.9, -2}, {1e19, INT64_MAX}, {-1e19, INT64_MIN}, {9223372036854775807.0, INT64_MAX},
                  {HUGE_VAL, 0}, {-HUGE_VAL, 0}, {std::nan(""), 0}};
    for (const Total& t : totals) EXPECT_EQ(reports::wholeAmount(t.total), t.whole) << t.total;
}

// A sum that reaches either end of 64 bits exactly is shown as it is; only one beyond is held
// at the end and logged.
TEST(ReportPages, OnlyASumBeyond64BitsIsLogged) {
    std::vector<std::string> lines;
    const LogSink previous = setLogSink([&](const std::string& m) { lines.push_back(m); });
    struct Case {
        std::function<std::int64_t()> sum;
        std::int64_t shown;
        bool logged;
    };
    const Case cases[] = {
        {[] { return reports::moneySum({INT64_MAX - 1, 1}); }, INT64_MAX, false},
        {[] { return reports::moneySum({INT64_MAX, 1}); }, INT64_MAX, true},
        {[] { return reports::moneySum({INT64_MIN + 1}, {1}); }, INT64_MIN, false},
        {[] { return reports::moneySum({INT64_MIN}, {1}); }, INT64_MIN, true},
    };
    for (const Case& c : cases) {
        lines.clear();
        EXPECT_EQ(c.sum(), c.shown);
        EXPECT_EQ(!lines.empty(), c.logged) << c.shown;
    }
    setLogSink(previous);
}

TEST(ReportPages, TemplatesNeverThrow) {
    EXPECT_EQ(reports::fillTemplate("<p>{0}</p>{{x}}<i>{1}</i>", {"a", "{b}"}), "<p>a</p>{x}<i>{b}</i>");
    std::string error;
    EXPECT_FALSE(reports::fillTemplate("function() { return 1; }", {}, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(reports::fillTemplate("{0}{3}", {"only one"}));
    EXPECT_FALSE(reports::fillTemplate("{", {}));
}

// A page, or a set of pages, is written whole or not at all: a write that stops part way (a
// full disk, here a file size limit) leaves every earlier page as it was and no partial file
// behind, also when the set's first page was already written to its temporary file.
TEST(ReportPages, APageThatCannotBeWrittenWholeLeavesTheEarlierPage) {
    const std::string folder = (fs::temp_directory_path() / ("vt-page-write-" + std::to_string(::getpid()))).string() + "/";
    auto read = [&](const std::string& name) {
        std::ifstream in(folder + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string longPage(100000, 'x'), shortPage = "<p>this month</p>";
    struct Case {
        const char* what;
        std::vector<reports::PageText> pages;
        bool asSet;
    };
    for (const Case& c : {Case{"one page", {{"page.html", longPage}}, false},
                          Case{"a set whose second page is too long",
                               {{"first.html", shortPage}, {"page.html", longPage}}, true}}) {
        SCOPED_TRACE(c.what);
        fs::create_directories(folder);
        for (const reports::PageText& page : c.pages) std::ofstream(folder + page.name) << "<p>last month</p>";
        bool written = true;
        {
            FileSizeLimit full(4096);
            written = c.asSet ? reports::writePageSet(folder, c.pages)
                              : reports::writePageFile(folder, c.pages[0].name, c.pages[0].text);
        }
        EXPECT_FALSE(written);
        for (const reports::PageText& page : c.pages) {
            EXPECT_EQ(read(page.name), "<p>last month</p>") << page.name;
            EXPECT_FALSE(fs::exists(folder + page.name + ".part")) << page.name;
        }
        // With room the new pages replace the old ones whole.
        EXPECT_TRUE(c.asSet ? reports::writePageSet(folder, c.pages)
                            : reports::writePageFile(folder, c.pages[0].name, c.pages[0].text));
        for (const reports::PageText& page : c.pages) EXPECT_EQ(read(page.name), page.text) << page.name;
        fs::remove_all(folder);
    }
}

class ReportSetTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        for (const auto& e : fs::directory_iterator(VT_SITES_TEMPLATES))
            fs::copy_file(e.path(), user + "Sites/" + e.path().filename().string(), fs::copy_options::overwrite_existing);
        services->words[114] = "${0}";
        for (int id : {621, 214, 14484, 14281, 1370, 1321, 12992, 14183, 14178, 14442, 14439, 14436, 14454, 2828, 1322,
                       14448, 14449})
            services->words[id] = "w" + std::to_string(id);
        services->words[14178] = "Vehicle sales";
    }
    // The month's copy of the offers into the city-chart table leaves every row but those of the
    // key twelve months back, and the offers' rows under the month's key.
    void expectMonthsChartCopy(int year, int monthIndex, int label) {
        const int key = year * 12 + monthIndex + 1;
        gd->exec("CREATE TEMP TABLE IF NOT EXISTS Expected (CompanyID INTEGER, CarID INTEGER, CityID INTEGER, "
                 "Sales INTEGER, Units INTEGER, Turn INTEGER);");
        gd->exec("DELETE FROM Expected;");
        gd->exec("INSERT INTO Expected SELECT CompanyID, CarID, CityID, Sales, Units, Turn FROM "
                 "MonthlyAutoBreakdownForCityCharts WHERE Turn IS NOT " + std::to_string(key - 12) + ";");
        gd->exec("INSERT INTO Expected SELECT Company_ID, Car_ID, City_ID, Sold_This_Month * SellPrice, Sold_This_Month, " +
                 std::to_string(key) + " FROM CarDistro;");
        gd->etMonthlyBreakdown(year, monthIndex);
        auto rows = [&](const std::string& table) {
            return column("SELECT quote(CompanyID) || '/' || quote(CarID) || '/' || quote(CityID) || '/' || quote(Sales) || "
                          "'/' || quote(Units) || '/' || quote(Turn) FROM " + table + " ORDER BY 1;");
        };
        EXPECT_EQ(rows("MonthlyAutoBreakdownForCityCharts"), rows("Expected")) << "month " << label;
    }
    // A month played: two vehicles of the player, one with a hostile name, sold in two cities.
    void playMonth() {
        ASSERT_TRUE(makeGame("Reports", 1950, 1, {}, "<script>alert('x')</script> & Sons"));
        key = gd->getCurrentYear(true) * 12 + gd->getCurrentTurn(true);
        gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Name, Trim, YearBuilt, CarType, Status) VALUES "
                 "(901, 0, 'Roadster', 'GT', 1949, 'Coupe', 1), (902, 0, '<img src=x onerror=alert(1)>', 'Base \"Q\"', "
                 "1950, '<u>Van</u>', 1);");
        std::string p = std::to_string(key - 1);
        gd->exec("INSERT INTO HistoricalReportPlayerSales (Turn, CityID, CarID, Sales, UnitPrice) VALUES "
                 "(" + p + ", 1, 901, 1000, 1500), (" + p + ", 2, 901, 234567, 1500), (" + p + ", 1, 902, 3, 2000), "
                 "(" + p + ", 0, 901, 999999, 1), (" + std::to_string(key - 2) + ", 1, 902, 50, 2000);");
        gd->exec("UPDATE CompanyList SET INCOME_TURN = 2500000, COST_TOTAL_TURN = 1250000, FUNDS_ONHAND = 7654321, "
                 "COST_TURN_MANFACTORING = 300000, TAX_PAYMENT = 100000, COST_LASTTURN_TRANSPORT = 0, "
                 "COST_TURN_MARKETING = 0, COST_TURN_RACING = 0, COST_TURN_RND = 0, COST_TURN_ADMIN = 0 WHERE ID = 0;");
    }
    std::string page(const std::string& name) { return readFile(user + "Sites/Reports/" + name); }
    bool exists(const std::string& name) { return fs::exists(user + "Sites/Reports/" + name); }
    int key = 0;
};

TEST_F(ReportSetTest, MonthEndWritesEveryPageWithTheMonthsFiguresEscaped) {
    playMonth();
    gd->generateHTMLReport();
    const std::string n = std::to_string(key - 1);
    for (const std::string& name : {std::string("simplyMonthlyReport.html"), std::string("salesReport.html"),
                                    std::string("expensesReport.html"), "vehicleSPI_chart-" + n + ".html",
                                    "vehicleRE_chart-" + n + ".html",
                                    "ExpensePolar_chart-" + std::to_string(key - 2) + ".html"}) {
        ASSERT_TRUE(exists(name)) << name;
        EXPECT_TRUE(wellFormed(page(name))) << name;
        EXPECT_EQ(page(name).find("<script>alert"), std::string::npos) << name;
        EXPECT_EQ(page(name).find("<img src=x"), std::string::npos) << name;
        EXPECT_EQ(page(name).find(".part"), std::string::npos) << name;
    }
    EXPECT_TRUE(wellFormed(readFile(user + "Sites/error.html")));
    EXPECT_EQ(readFile(user + "Sites/Reports/turn.lock"), std::to_string(key));

    // Summary: titled by the month alone; vehicle sales revenue from the cities only
    // (235,567 x 1,500 + 3 x 2,000); the Roadster's units with its fleet deliveries
    // (1,000 + 234,567 + 999,999), linked to its vehicle page (901 mod 25 = 1).
    std::string summary = page("simplyMonthlyReport.html");
    EXPECT_EQ(summary.find("Sons"), std::string::npos);
    EXPECT_NE(summary.find("<i>$353,356,500</i>"), std::string::npos);
    EXPECT_NE(summary.find("<td><a href=\"carReport1.html#carReportID901\">1949 GT Roadster</a></td><td>Coupe</td>"
                           "<td align=\"right\">1,235,566</td>"),
              std::string::npos);

    // Sales: every history row of the month, fleet deliveries included: the Roadster's
    // 1,000 + 234,567 + 999,999 units for 1,500,000 + 351,850,500 + 999,999; nothing built.
    std::string sales = page("salesReport.html");
    EXPECT_NE(sales.find("<tr><td><a href=\"carReport1.html#carReportID901\">1949 GT Roadster</a></td><td align=\"right\">"
                         "1,235,566</td><td align=\"right\">0</td><td align=\"right\">0</td><td align=\"right\">0</td>"
                         "<td align=\"right\">$354,350,499</td><td align=\"right\">$0</td></tr>"),
              std::string::npos);
    EXPECT_NE(sales.find("<td><a href=\"carReport2.html#carReportID902\">1950 Base \"Q\" &lt;img src=x onerror=alert(1)&gt;"
                         "</a></td><td align=\"right\">3</td>"),
              std::string::npos);
    EXPECT_NE(sales.find("salesReport-" + std::to_string(key - 2) + ".html"), std::string::npos);
    EXPECT_NE(sales.find("<iframe src=\"vehicleSPI_chart-" + n + ".html\" width=\"100%\" height=\"100%\"></iframe>\n"
                         "<br><br>\n<iframe src=\"vehicleRE_chart-" + n + ".html\""),
              std::string::npos);
    std::string chart = page("vehicleSPI_chart-" + n + ".html");
    EXPECT_NE(chart.find("\"1949 GT Roadster\" ,\"1950 Base \\\"Q\\\" \\u003Cimg src=x onerror=alert(1)\\u003E\" ,"),
              std::string::npos);
    EXPECT_NE(chart.find("1235566 ,3 ,"), std::string::npos);
    EXPECT_NE(page("vehicleRE_chart-" + n + ".html").find("354350499 ,6000 ,"), std::string::npos);

    // Expenses of January, numbered one below the sales pages: the tax payment waits for
    // the quarter, so the costs are 1,250,000 and the profit 2,500,000 - 1,250,000.
    std::string expenses = page("expensesReport.html");
    auto pair = [](const std::string& label, const std::string& amount) {
        return "<td class=\"label\">" + label + "</td><td align=\"right\">" + amount + "</td>";
    };
    for (const auto& [label, amount] : std::vector<std::pair<std::string, std::string>>{
             {"w14454", "$300,000"}, {"w14442", "$2,500,000"}, {"w14439", "$1,250,000"}, {"w14436", "$1,250,000"},
             {"w2828", "$0"}})
        EXPECT_NE(expenses.find(pair(label, amount)), std::string::npos) << label;
    EXPECT_TRUE(exists("ExpensePolar_chart-" + std::to_string(key - 2) + ".html"));
    EXPECT_TRUE(exists("ExpensePie_chart-" + std::to_string(key - 2) + ".html"));
    EXPECT_NE(expenses.find("expensesReport-" + std::to_string(key - 3) + ".html"), std::string::npos);
    // Sections 2 to 4 open with the blank row, their header row right behind it.
    std::size_t spacers = 0;
    for (std::size_t at = expenses.find("<tr><td>&nbsp;</td></tr>"); at != std::string::npos;
         at = expenses.find("<tr><td>&nbsp;</td></tr>", at + 1), ++spacers)
        EXPECT_EQ(expenses.compare(at + 24, 8, "<tr><th "), 0) << expenses.substr(at, 40);
    EXPECT_EQ(spacers, 3u);
}

// The set written part by part, as the month-end screen writes it over its frames, is the whole
// set; a set left part way (the month around it rolled back) is dropped, and the next one starts
// from its first page rather than where that one stopped.
TEST_F(ReportSetTest, ASetInPartsIsTheWholeSetAndOneLeftPartWayIsDropped) {
    playMonth();
    gd->generateHTMLReport();
    const std::string sales = page("salesReport.html"), summary = page("simplyMonthlyReport.html");
    ASSERT_FALSE(gd->generateHTMLReportPart());
    ASSERT_FALSE(gd->generateHTMLReportPart());
    gd->abandonPartRuns();
    fs::remove(user + "Sites/Reports/salesReport.html");
    fs::remove(user + "Sites/Reports/simplyMonthlyReport.html");
    fs::remove(user + "Sites/Reports/turn.lock");
    while (!gd->generateHTMLReportPart()) {
    }
    EXPECT_EQ(page("salesReport.html"), sales);
    EXPECT_EQ(page("simplyMonthlyReport.html"), summary);
    EXPECT_EQ(readFile(user + "Sites/Reports/turn.lock"), std::to_string(key));
}

// The managers' cost on both pages is the month's, the one the month's costs hold: the
// statement's management rows and the expenses page's cells add up with the rest; the
// stored last-month figure stays as it is.
// The statement's vehicle rows have no row end; a vehicle that is no CarInfo row of the
// player's shows year 0, no name and no type; one only built shows 0 sold.
TEST_F(ReportSetTest, TheStatementsVehicleRowsAndAVehicleWithoutItsRow) {
    playMonth();
    for (int id : {761, 14269}) services->words[id] = "w" + std::to_string(id);
    gd->exec("INSERT INTO HistoricalReportPlayerProduction (Turn, CityID, CarID, Produced, Inventory, UnitCost, "
             "Cost_Labor, Cost_FactoryLines, Employees) VALUES (" + std::to_string(key - 1) + ", 1, 977, 4, 6, 10, 0, 0, 0);");
    gd->generateHTMLSimpleReport();
    const std::string statement = page("simplyMonthlyReport.html");
    EXPECT_NE(statement.find("<tr><td><a href=\"carReport1.html#carReportID901\">1949 GT Roadster</a></td><td>Coupe</td>"
                             "<td align=\"right\">1,235,566</td><td align=\"right\">0</td><td align=\"right\">0</td>"
                             "<td align=\"right\">0</td><tr><td><a href=\"carReport2.html#carReportID902\">"),
              std::string::npos);
    EXPECT_NE(statement.find("<tr><td><a href=\"carReport2.html#carReportID977\">0</a></td><td></td>"
                             "<td align=\"right\">0</td><td align=\"right\">4</td><td align=\"right\">6</td>"
                             "<td align=\"right\">0</td>"),
              std::string::npos);
    EXPECT_NE(statement.find("<th><b>w761</b></th>\n<th><b>w14269</b></th><th>"), std::string::npos);
}

TEST_F(ReportSetTest, TheManagersCostShownIsTheMonthsOnTheStatementAndTheExpensesPage) {
    playMonth();
    for (int id : {2377, 2378, 2379}) services->words[id] = "w" + std::to_string(id);
    gd->exec("UPDATE CompanyList SET COST_MANAGEMENT = 10914, COST_LASTTURN_MANAGEMENT = 9000, "
             "COST_ADMIN_EMPLOYEE = 1200 WHERE ID = 0;");
    gd->generateHTMLSimpleReport();
    gd->generateHTMLExpenseReports();
    // Management 10,914 + 1,200 administrative staff.
    const std::string statement = page("simplyMonthlyReport.html");
    EXPECT_NE(statement.find("<b>w2379</b></td><td style=\"text-align:right\"><i>$12,114</i>"), std::string::npos);
    EXPECT_NE(statement.find("<b>&emsp;w2377</b></td><td style=\"text-align:right\"><i>&emsp;$10,914</i>"), std::string::npos);
    // The statement's rows in its own format (pairs apart by five em spaces, no row end);
    // its vehicle table names no natural-sort columns.
    EXPECT_NE(statement.find("</i></td><td>&emsp;&emsp;&emsp;&emsp;&emsp;</td><td style=\"text-align:right\"><b>"),
              std::string::npos);
    EXPECT_EQ(statement.find("</tr>\n<tr><td style"), std::string::npos);
    EXPECT_NE(statement.find("type: 'natural', targets: [] }"), std::string::npos);
    const std::string expenses = page("expensesReport.html");
    for (const auto& [label, amount] :
         std::vector<std::pair<std::string, std::string>>{{"w2377", "$10,914"}, {"w2379", "$12,114"}})
        EXPECT_NE(expenses.find("<td class=\"label\">" + label + "</td><td align=\"right\">" + amount + "</td>"),
                  std::string::npos)
            << label;
    EXPECT_EQ(gd->readInt64("SELECT COST_LASTTURN_MANAGEMENT FROM CompanyList WHERE ID = 0", {}, 0), 9000);
}

// The tax payment counts in quarter months only: a payment adds to the costs and the taxes
// and comes off the profit; a refund lowers the taxes and raises the profit but leaves the
// costs alone. The production cell adds the component making the chart leaves out, and
// research is the month's research less the projects (a yearly 23 gives 1 a month).
TEST_F(ReportSetTest, ExpensesCountTheTaxPaymentInQuarterMonths) {
    playMonth();
    gd->exec("UPDATE CompanyList SET COST_TURN_COMPONENT_MANUFACTURING = 40, COST_TURN_RND = 700 WHERE ID = 0;");
    gd->exec("DELETE FROM Researching;");
    gd->exec("DELETE FROM CarManufactor WHERE Company_ID = 0;");
    gd->exec("INSERT INTO Researching (Amount) VALUES (23);");
    gd->exec("INSERT INTO CarManufactor (Company_ID, Car_ID, Factory_ID, CurrentMonth_Build, Unit_Cost, EngineContract, "
             "ChassisContract, GearboxContract) VALUES (0, 901, 1, 10, 50, 0, 0, 0);");
    struct Case {
        int month;
        long long payment;
        const char *costs, *taxes, *profit;
        const char* taxesEntry;  // the charts' first entry, a space before it outside the quarter months
    } cases[] = {{2, 100000, "$1,250,000", "$0", "$1,250,000", " 0 , "},
                 {3, 100000, "$1,350,000", "$100,000", "$1,150,000", "100000 , "},
                 {12, -40000, "$1,250,000", "-$40,000", "$1,290,000", "-40000 , "}};
    // The chart entries' words, so that the labels show which word each entry takes.
    for (int id : {1323, 2380, 1349, 1325, 1327, 1329, 1348, 14283, 1334, 2377, 2378, 2387, 2382, 488, 14548, 14447,
                   14446, 10934, 11036, 2972, 2388, 14394, 2383})
        services->words[id] = "w" + std::to_string(id);
    for (const Case& c : cases) {
        gd->currentTurn = c.month;
        gd->exec("UPDATE CompanyList SET TAX_PAYMENT = " + std::to_string(c.payment) + " WHERE ID = 0;");
        gd->generateHTMLExpenseReports();
        const std::string expenses = page("expensesReport.html");
        auto has = [&](const char* label, const std::string& amount) {
            return expenses.find("<td class=\"label\">" + std::string(label) + "</td><td align=\"right\">" + amount +
                                 "</td>") != std::string::npos;
        };
        EXPECT_TRUE(has("w14439", c.costs)) << c.month;
        EXPECT_TRUE(has("w2828", c.taxes)) << c.month;
        EXPECT_TRUE(has("w14436", c.profit)) << c.month;
        EXPECT_TRUE(has("w1322", "$540")) << c.month;
        EXPECT_TRUE(has("w14448", "$1")) << c.month;
        EXPECT_TRUE(has("w14449", "$699")) << c.month;
        const std::string polar =
            page("ExpensePolar_chart-" + std::to_string(gd->getCurrentYear(true) * 12 + c.month - 2) + ".html");
        EXPECT_NE(polar.find("labels: [\"w2828\" , "), std::string::npos) << c.month;
        // Every entry's label, in the entries' order.
        EXPECT_NE(polar.find("labels: [\"w2828\" , \"w1323\" , \"w2380\" , \"w1349:\" , \"w1325\" , \"w1327\" , "
                             "\"w1329\" , \"w1348:\" , \"w14283\" , \"w1334\" , \"w2377\" , \"w2378\" , \"w2387\" , "
                             "\"w2382\" , \"w488\" , \"w14548\" , \"w14447\" , \"w14446\" , \"w10934\" , \"w11036\" , "
                             "\"w2972\" , \"w2388\" , \"w14394:\" , \"w1322\" , \"w2383\" , \"w14448\" , "),
                  std::string::npos)
            << c.month;
        EXPECT_NE(polar.find(", 500 , "), std::string::npos) << c.month;  // the lines' build cost alone
        EXPECT_NE(polar.find(std::string("data: [") + c.taxesEntry), std::string::npos) << c.month;
    }
    // A month that built nothing: the cell is the components' 40 alone and the chart's
    // production entry 0.
    gd->exec("UPDATE CarManufactor SET CurrentMonth_Build = 0 WHERE Company_ID = 0;");
    gd->currentTurn = 2;
    gd->generateHTMLExpenseReports();
    EXPECT_NE(page("expensesReport.html").find("<td class=\"label\">w1322</td><td align=\"right\">$40</td>"),
              std::string::npos);
    const std::string polar = page("ExpensePolar_chart-" + std::to_string(gd->getCurrentYear(true) * 12) + ".html");
    auto list = [&](const std::string& start) {
        const std::size_t at = polar.find(start) + start.size();
        std::vector<std::string> items;
        std::stringstream in(polar.substr(at, polar.find(']', at) - at));
        for (std::string item; std::getline(in, item, ',');) {
            item.erase(std::remove(item.begin(), item.end(), ' '), item.end());
            if (!item.empty()) items.push_back(item);
        }
        return items;
    };
    const auto labels = list("labels: ["), values = list("data: [");
    const auto production = std::find(labels.begin(), labels.end(), "\"w1322\"");
    ASSERT_NE(production, labels.end()) << polar;
    ASSERT_EQ(labels.size(), values.size()) << polar;
    EXPECT_EQ(values[static_cast<std::size_t>(production - labels.begin())], "0") << polar;
    // Each project counts its own whole twelfth: 23 / 12 = 1 twice, so 2 (not 46 / 12 = 3), and
    // research 700 - 2.
    gd->exec("INSERT INTO Researching (Amount) VALUES (23);");
    gd->generateHTMLExpenseReports();
    const std::string expenses = page("expensesReport.html");
    EXPECT_NE(expenses.find("<td class=\"label\">w14448</td><td align=\"right\">$2</td>"), std::string::npos);
    EXPECT_NE(expenses.find("<td class=\"label\">w14449</td><td align=\"right\">$698</td>"), std::string::npos);
    // The monthly statement splits research the same way.
    services->words[1326] = "w1326";
    gd->generateHTMLSimpleReport();
    const std::string statement = page("simplyMonthlyReport.html");
    EXPECT_NE(statement.find("<b>w14448</b></td><td style=\"text-align:right\"><i>$2</i>"), std::string::npos) << statement;
    EXPECT_NE(statement.find("<b>&emsp;w1326</b></td><td style=\"text-align:right\"><i>$698</i>"), std::string::npos);

    // The sections are rows of the header and row templates; the research total's row has a
    // blank middle pair.
    EXPECT_NE(expenses.find("<td class=\"label\">&nbsp;</td><td align=\"right\">&nbsp;</td>"), std::string::npos);
    writeFile(user + "Sites/expenseSummaryTableRows.html", "<tr class=\"mine\">{0}={1};{2}={3};{4}={5}</tr>");
    writeFile(user + "Sites/expenseSummaryHeaders.html", "<tr class=\"head\">{0}|{1}|{2}</tr>");
    gd->reportTemplatesRead_ = false;
    gd->generateHTMLExpenseReports();
    const std::string mine = page("expensesReport.html");
    EXPECT_NE(mine.find("<tr class=\"mine\">w14442=$2,500,000;"), std::string::npos) << mine;
    EXPECT_NE(mine.find("<tr class=\"head\">"), std::string::npos) << mine;
}

// Every figure of the monthly statement and the expenses page read from its own column: column
// i of the company's month holds 2^i, so each cell shows by its figure which columns it adds.
// Production adds the lines' build of 10 x 50 (a contract line and a rival's left out), other
// costs the player's standing expense of 300 (a one-time one and a rival's left out), the
// projects 120 / 12 + 23 / 12 = 11. The tax payment (2^16) counts in March, not in February.
TEST_F(ReportSetTest, EveryFigureOfTheStatementAndTheExpensesPageTakesItsOwnColumn) {
    playMonth();
    for (const char* table : {"Researching", "CarManufactor", "MiscExpenditures"})
        gd->exec(std::string("DELETE FROM ") + table);
    gd->exec("INSERT INTO Researching (Amount) VALUES (120), (23);");
    gd->exec("INSERT INTO CarManufactor (Company_ID, Car_ID, Factory_ID, CurrentMonth_Build, Unit_Cost, EngineContract, "
             "ChassisContract, GearboxContract) VALUES (0, 901, 1, 10, 50, 0, 0, 0), (0, 902, 1, 10, 1000, 1, 0, 0), "
             "(1, 903, 2, 10, 2000, 0, 0, 0);");
    gd->exec("INSERT INTO MiscExpenditures (CompanyID, Cost, Active) VALUES (0, 300, -1), (0, 7000, 1), (1, 9000, -1);");
    gd->exec("UPDATE CompanyList SET COST_TOTAL_TURN = 1, COST_LASTTURN_TRANSPORT = 2, COST_TURN_MARKETING = 4, "
             "COST_MARKETING_EMPLOYEE = 8, COST_TURN_RACING = 16, COST_TURN_RND = 32, COST_ENGINEER_EMPLOYEE = 64, "
             "LOANMTHPAYMENT = 128, COST_MANU_EMPLOYEE = 256, COST_TURN_MANFACTORING = 512, COST_TURN_ADMIN = 1024, "
             "COST_BRANCH_EMPLOYEE = 2048, COST_MANAGEMENT = 4096, COST_LASTTURN_MANAGEMENT = 4096, "
             "COST_ADMIN_EMPLOYEE = 8192, COST_LASTTURN_LOBBYING = 16384, COST_CONSTRUCTION_LASTTURN = 32768, "
             "TAX_PAYMENT = 65536, MonthlyWarrantyExpenses = 131072, PENSION_UNFUNDED = 262144, BONDPAYMENT = 524288, "
             "LOC_PAYMENT = 1048576, INCOME_TURN = 2097144, INCOME_INTEREST = 3, INCOME_LTSTOCKSALES = 5, "
             "INCOME_YTD = 4194304, COST_TOTAL_YTD = 8388608, INCOME_LASTYEAR = 16777216, "
             "COST_TOTAL_LASTYEAR = 33554432, COST_STORAGE = 67108864, COST_DIVIDEND_PAYOUT = 134217728, "
             "COST_OUTSOURCEDUNITS = 268435456, IMPORT_TAX = 536870912, COST_TURN_COMPONENT_MANUFACTURING = 1073741824, "
             "COST_FURLOUGHED_EMPLOYEE = 2147483648, COST_PURCHASED_ASSETS = 4294967296, "
             "COST_MANUFACTURING_LINES_FOR_REPORTS = 8589934592, INCOME_MILCONTRACTS = 11, INCOME_CIVCONTRACTS = 13, "
             "INCOME_CHASSIS = 17, INCOME_ENGINE = 19, INCOME_GEARBOX = 23, INCOME_DESIGN = 29, INCOME_LASTSOLDASS = 31, "
             "INCOME_DIVIDENDS = 37, MonthlyPartsIncome = 41, INCOME_MERCHANDISE = 43, INCOME_RACING = 47 WHERE ID = 0;");
    for (int id : {1370, 1321, 12992, 1322, 1332, 1330, 13938, 1325, 13937, 2387, 1348, 13936, 2972, 1374, 1328, 1335,
                   1379, 1326, 14283, 1375, 1327, 1334, 1380, 14448, 1323, 1373, 2388, 2379, 1381, 2382, 2377, 14358,
                   13918, 2378, 1376, 2384, 1378, 1329, 1324, 14293, 14670, 2380, 13933, 1349, 11018, 10934, 2383,
                   11036, 13931, 14394, 14454, 14449, 14447, 14446, 14445, 488, 14548, 2828, 14442, 14441, 14440, 14439,
                   14438, 14437, 14436, 14435, 14434, 448, 518, 14457, 14452, 102, 14450, 14355, 14443})
        services->words[id] = "w" + std::to_string(id);
    writeFile(user + "Sites/expenseSummaryTableRows.html", "<tr class=\"mine\">{0}={1};{2}={3};{4}={5}</tr>");
    writeFile(user + "Sites/expenseSummaryHeaders.html", "<tr class=\"head\">{0}|{1}|{2}</tr>");
    gd->reportTemplatesRead_ = false;
    struct Case {
        int month;
        const char *costs, *profit, *taxes;
        const char* taxesEntry;  // a space before it outside the quarter months
    };
    // Costs 1 + 2^32, with 2^16 in March; profit 2^21 less those; taxes 2^29, with 2^16 in March.
    for (const Case& c : {Case{2, "$4,294,967,297", "-$4,292,870,145", "$536,870,912", " 536870912 , "},
                          Case{3, "$4,295,032,833", "-$4,292,935,681", "$536,936,448", "536936448 , "}}) {
        SCOPED_TRACE(c.month);
        gd->currentTurn = c.month;
        gd->generateHTMLSimpleReport();
        gd->generateHTMLExpenseReports();
        const std::string statement = page("simplyMonthlyReport.html");
        const std::pair<std::string, std::string> figures[] = {
            {"w1370", "$2,097,152"},  // 2^21 - 3 - 5 + 3 + 5
            {"w1321", c.costs},
            {"w12992:", c.profit},
            {"w1322", "$1,073,742,324"},  // 2^30 + 500
            {"w1332", "$768"},            // 2^8 + 2^9
            {"&emsp;w1330", "&emsp;$8,589,934,592"},
            {"w13938", "$13"},
            {"w1325", "$16"},
            {"w13937", "$11"},
            {"w2387", "$2,147,483,648"},
            {"&emsp;w1348:", "&emsp;$256"},
            {"w13936", "$47"},
            {"w2972:", "$268,435,456"},
            {"w1374", "$17"},
            {"w1328", "$96"},  // 2^5 + 2^6
            {"w1335", "$3,074"},  // 2^10 + 2^11 + 2^1
            {"w1379", "$19"},
            {"&emsp;w1326", "$21"},  // 32 - 11
            {"&emsp;w14283:", "&emsp;$1,024"},
            {"w1375", "$23"},
            {"&emsp;w1327", "$64"},
            {"&emsp;w1334", "&emsp;$2,048"},
            {"w1380", "$29"},
            {"w14448", "$11"},
            {"&emsp;w1323", "&emsp;$2"},
            {"w1373", "$31"},
            {"w2388", "$4,294,967,296"},
            {"w2379", "$12,288"},  // 2^12 + 2^13
            {"w1381", "$41"},
            {"w2382", "$16,384"},
            {"&emsp;w2377", "&emsp;$4,096"},
            {"w14358", "$43"},
            {"w13918", "$131,072"},
            {"&emsp;w2378", "&emsp;$8,192"},
            {"w1376", "$3"},
            {"w2384", "$32,768"},
            {"w1378", "$5"},
            {"w1329", "$128"},
            {"w1324", "&emsp;$12"},  // 2^2 + 2^3
            {"w14293:", "$37"},
            {"w14670:", "$1,048,576"},
            {"w2380", "$4"},
            {"w13933", "$524,288"},
            {"w1349:", "$8"},
            {"w11018", "$262,144"},
            {"w10934", "$67,108,864"},
            {"w2383", "$300"},
            {"w11036", "$134,217,728"},
            {"w13931", c.taxes}};
        for (const auto& [label, amount] : figures)
            EXPECT_NE(statement.find("<b>" + label + "</b></td><td style=\"text-align:right\"><i>" + amount + "</i>"),
                      std::string::npos)
                << label;

        const std::string expenses = page("expensesReport.html");
        const std::string spacer = "<tr><td>&nbsp;</td></tr>";
        auto rows = [](const std::vector<std::string>& lines) {
            std::string out;
            for (const std::string& l : lines) out += "<tr class=\"mine\">" + l + "</tr>";
            return out;
        };
        const std::string sections[] = {
            "<tr class=\"head\">w448|w518|w14457</tr>" +
                rows({"w14394:=$8,589,934,592;w14283:=$1,024;w2377=$4,096", "w1348:=$256;w1334=$2,048;w2378=$8,192",
                      "w1322=$1,073,742,324;w1323=$2;w2379=$12,288", "w14454=$768;w1335=$3,074;w2387=$2,147,483,648"}),
            spacer + "<tr class=\"head\">w14452|w102|w14450</tr>" +
                rows({"w14449=$21;w2380=$4;w1329=$128", "w14448=$11;w1349:=$8;w14447=$524,288",
                      "w1327=$64;w1324=$12;w14446=$1,048,576", "w14445=$96;&nbsp;=&nbsp;;w11018=$262,144"}),
            spacer + "<tr class=\"head\">w14355||</tr>" +
                rows({"w1325=$16;w2382=$16,384;w488=$32,768", "w14548=$131,072;w2383=$300;w2828=" + std::string(c.taxes),
                      "w10934=$67,108,864;w11036=$134,217,728;="}),
            spacer + "<tr class=\"head\">w14443||</tr>" +
                rows({"w14442=$2,097,152;w14441=$4,194,304;w14440=$16,777,216",
                      "w14439=" + std::string(c.costs) + ";w14438=$8,388,608;w14437=$33,554,432",
                      "w14436=" + std::string(c.profit) + ";w14435=-$4,194,304;w14434=-$16,777,216"})};
        for (const std::string& section : sections)
            EXPECT_NE(expenses.find(section), std::string::npos) << section << "\n" << expenses;
        // The charts' 26 entries in their order: taxes, the company's columns 1 to 33 that have an
        // entry, then the lines' build alone, other costs and the projects.
        const std::string polar =
            page("ExpensePolar_chart-" + std::to_string(gd->getCurrentYear(true) * 12 + c.month - 2) + ".html");
        EXPECT_NE(polar.find("data: [" + std::string(c.taxesEntry) +
                             "2 , 4 , 8 , 16 , 64 , 128 , 256 , 1024 , 2048 , 4096 , 8192 , 2147483648 , 16384 , "
                             "32768 , 131072 , 524288 , 1048576 , 67108864 , 134217728 , 268435456 , 4294967296 , "
                             "8589934592 , 500 , 300 , 11 , ]"),
                  std::string::npos)
            << polar;
    }
}

// Costs at the ends of 64 bits (a save's, or a cost booked without a check) show the
// totals at their limit, logged, never a wrapped figure.
TEST_F(ReportSetTest, ExpensesAtTheEndsOf64BitsAreHeldThere) {
    playMonth();
    gd->currentTurn = 3;
    gd->exec("UPDATE CompanyList SET COST_TOTAL_TURN = 9223372036854775807, COST_PURCHASED_ASSETS = "
             "9223372036854775807, TAX_PAYMENT = 9223372036854775807, INCOME_TURN = -9223372036854775807 WHERE ID = 0");
    log.clear();
    gd->generateHTMLExpenseReports();
    const std::string expenses = page("expensesReport.html");
    auto has = [&](const char* label, const std::string& amount) {
        return expenses.find("<td class=\"label\">" + std::string(label) + "</td><td align=\"right\">" + amount +
                             "</td>") != std::string::npos;
    };
    EXPECT_TRUE(has("w14439", "$9,223,372,036,854,775,807"));
    EXPECT_TRUE(has("w14436", "-$9,223,372,036,854,775,808"));
    EXPECT_TRUE(logged("A report sum of money lies beyond what a page can show"));
}

TEST_F(ReportSetTest, EmptyMonthShowsEmptyTablesNotNaN) {
    playMonth();
    gd->exec("UPDATE CompanyList SET COST_TURN_MANFACTORING = 0, TAX_PAYMENT = 0 WHERE ID = 0;");
    gd->exec("DELETE FROM HistoricalReportPlayerSales;");
    gd->exec("UPDATE CarInfo SET Status = 0;");
    gd->generateHTMLReport();
    // No sales: the sales page keeps an empty table and its charts empty series.
    const std::string sales = page("salesReport.html");
    EXPECT_NE(sales.find("<tbody></tbody>"), std::string::npos);
    EXPECT_NE(page("vehicleSPI_chart-" + std::to_string(key - 1) + ".html").find("var labels = [];"), std::string::npos);
    for (const std::string& text : {sales, page("expensesReport.html")})
        for (const char* bad : {"nan", "inf"}) EXPECT_EQ(text.find(std::string(">") + bad), std::string::npos);
}

TEST_F(ReportSetTest, BrokenTemplateShowsTheErrorPageAndKeepsTheEarlierPage) {
    playMonth();
    gd->generateHTMLReport();
    std::string first = page("expensesReport.html");
    // A chart template with a stray brace, read at the next start.
    writeFile(user + "Sites/RevenuesPie.html", "<html><script>function f() { return 1; }</script></html>");
    // Templates are read once: an edit waits for the next start, however many months end.
    gd->generateHTMLReport();
    EXPECT_EQ(page("expensesReport.html"), first);
    gd->reportTemplatesRead_ = false;
    ASSERT_LT(gd->currentTurn, 12);
    gd->currentTurn += 1;  // the month end has moved the calendar on
    const int next = key + 1;
    log.clear();
    gd->generateHTMLReport();

    EXPECT_TRUE(logged("RevenuesPie.html"));
    std::string now = page("expensesReport.html");
    EXPECT_NE(now.find("class=\"error\""), std::string::npos);
    EXPECT_TRUE(wellFormed(now));
    EXPECT_EQ(page("expensesReport-" + std::to_string(key - 2) + ".html"), first);
    EXPECT_EQ(page("salesReport.html").find("class=\"error\""), std::string::npos);
    EXPECT_TRUE(exists("salesReport-" + std::to_string(key - 1) + ".html"));
    EXPECT_EQ(page("simplyMonthlyReport.html").find("class=\"error\""), std::string::npos);
    EXPECT_EQ(readFile(user + "Sites/Reports/turn.lock"), std::to_string(next));
}

// A template missing from the Sites folder gives empty pages; a page file that cannot be
// written is skipped, and the writer goes on with its next file. Neither is logged.
TEST_F(ReportSetTest, AMissingTemplateGivesEmptyPagesAndAnUnwritableFileIsSkipped) {
    playMonth();
    fs::remove(user + "Sites/RevenuesPie.html");
    gd->reportTemplatesRead_ = false;  // read again, as at the next start
    const int k = key - 2;  // the expense pages are numbered one below the month they show
    fs::remove(user + "Sites/Reports/ExpensePolar_chart-" + std::to_string(k) + ".html");
    fs::create_directories(user + "Sites/Reports/ExpensePolar_chart-" + std::to_string(k) + ".html/held");
    log.clear();
    gd->generateHTMLReport();

    EXPECT_TRUE(exists("ExpensePie_chart-" + std::to_string(k) + ".html"));
    EXPECT_EQ(page("ExpensePie_chart-" + std::to_string(k) + ".html"), "");
    EXPECT_TRUE(fs::is_directory(user + "Sites/Reports/ExpensePolar_chart-" + std::to_string(k) + ".html"));
    const std::string expenses = page("expensesReport.html");
    EXPECT_EQ(expenses.find("class=\"error\""), std::string::npos);
    EXPECT_NE(expenses.find("ExpensePie_chart-" + std::to_string(k) + ".html"), std::string::npos);
    EXPECT_NE(page("racingExpenseReport.html").find("racingExpenseReport-"), std::string::npos);
    EXPECT_FALSE(logged("RevenuesPie.html"));
    EXPECT_FALSE(logged("could not"));
    fs::remove_all(user + "Sites/Reports/turn.lock");
    fs::create_directories(user + "Sites/Reports/turn.lock/held");
    log.clear();
    gd->generateHTMLReport();
    EXPECT_FALSE(gd->checkReportsTurnLock());
    EXPECT_FALSE(logged("turn.lock"));
}

// A header or error template with a stray brace still leaves usable links and a page that
// says what is wrong; a missing one reads as empty, as every missing template does.
TEST_F(ReportSetTest, HeaderLinksAndTheErrorPageFromBrokenOrMissingTemplates) {
    playMonth();
    writeFile(user + "Sites/headerButtons.html", "<div>{0}{1}{</div>");
    writeFile(user + "Sites/errorBase.html", "<p>{1}{</p>");
    gd->reportTemplatesRead_ = false;
    gd->setReportHeaderButtons();
    EXPECT_NE(gd->reportHeaderLinksText().find("salesReport.html\""), std::string::npos);
    EXPECT_NE(readFile(user + "Sites/error.html").find("w214"), std::string::npos);
    // The page that stands in for the broken template declares its text UTF-8, so a localised
    // message reads as written.
    EXPECT_EQ(readFile(user + "Sites/error.html"),
              "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><link rel=\"stylesheet\" href=\"reports.css\">"
              "</head><body><div class=\"page\"><p class=\"error\">w214</p></div></body></html>\n");
    fs::remove(user + "Sites/headerButtons.html");
    fs::remove(user + "Sites/errorBase.html");
    gd->reportTemplatesRead_ = false;
    gd->setReportHeaderButtons();
    EXPECT_EQ(gd->reportHeaderLinksText(), "\n\n\n\n\n\n");
    EXPECT_EQ(readFile(user + "Sites/error.html"), "");
}

// The Sites header (and so "error.html") links the pages through the save's folder: a save
// name with a blank or a "#" is written as a path, so that the link is not cut at the "#".
TEST_F(ReportSetTest, SitesLinksCarryTheSaveNameAsAPath) {
    playMonth();
    const std::string folder = gd->reportFolder;
    gd->reportFolder = user + "Sites/Run #2/";
    gd->setReportHeaderButtons();
    const std::string link = "<a href=\"./Run%20%232/salesReport.html\">";
    EXPECT_NE(gd->sitesHeaderLinks_.find(link), std::string::npos) << gd->sitesHeaderLinks_;
    EXPECT_NE(gd->sitesHeaderLinks_.find("<a href=\"./Run%20%232/StockHoldings.html#public\">"), std::string::npos);
    EXPECT_EQ(gd->sitesHeaderLinks_.find("Run #2"), std::string::npos);
    EXPECT_NE(readFile(user + "Sites/error.html").find(link), std::string::npos);
    gd->reportFolder = folder;
    gd->setReportHeaderButtons();
}

TEST_F(ReportSetTest, TurnMarkerAndHeaderSections) {
    playMonth();
    gd->generateHTMLReport();
    // The index rows carry their names and files: a row without a word is "AutoReport".
    EXPECT_EQ(value("SELECT Name FROM ReportsEnabler WHERE FileName = 'salesReport.html';"), "Vehicle sales");
    EXPECT_EQ(value("SELECT Name FROM ReportsEnabler WHERE IndexID = 0;"), "AutoReport");
    struct Marker {
        std::string text;
        bool current;
    };
    for (const Marker& m : std::vector<Marker>{{std::to_string(key), true},
                                               {std::to_string(key - 1), false},
                                               {std::to_string(key) + "abc", true},
                                               {"", false},
                                               {"abc" + std::to_string(key), false},
                                               {"1\n" + std::to_string(key), true}}) {
        writeFile(user + "Sites/Reports/turn.lock", m.text);
        EXPECT_EQ(gd->checkReportsTurnLock(), m.current) << m.text;
    }
    fs::remove(user + "Sites/Reports/turn.lock");
    EXPECT_FALSE(gd->checkReportsTurnLock());

    // Every row on: the header links the pages that are written, and only those.
    const std::string& header = gd->reportHeaderLinksText();
    for (const char* linked : {"simplyMonthlyReport.html\"", "salesReport.html\"", "expensesReport.html\""})
        EXPECT_NE(header.find(linked), std::string::npos) << linked;
    EXPECT_NE(header.find("StockHoldings.html#public\""), std::string::npos);
    // Each page's link sits in its section, the six in order: sales, revenues, expenses, the
    // summaries, the analyses (with the public-stock link last), the charts.
    const int titles[6] = {1289, 1291, 14301, 14303, 14304, 14169};
    for (int s = 0; s < 6; ++s) services->words[titles[s]] = "Section " + std::to_string(s + 1) + " title";
    gd->setReportHeaderButtons();
    const std::string sections = gd->reportHeaderLinksText();
    std::vector<size_t> from;
    for (int s = 1; s <= 6; ++s) from.push_back(sections.find("Section " + std::to_string(s) + " title"));
    from.push_back(sections.size());
    const std::pair<const char*, int> links[] = {
        {"simplyMonthlyReport.html\"", 4}, {"citySalesReport.html\"", 1}, {"salesReport.html\"", 1},
        {"DistrictOverView.html\"", 1}, {"revenuesReport.html\"", 2}, {"licensingRevenuesReport.html\"", 2},
        {"contractRevenuesReport.html\"", 2}, {"StockHoldings.html\"", 2}, {"dividendRevenuesReport.html\"", 2},
        {"expensesReport.html\"", 3}, {"factoryExpenseReport.html\"", 3}, {"branchExpenseReport.html\"", 3},
        {"racingExpenseReport.html\"", 3}, {"marketingExpenseReport.html\"", 3}, {"marketingEfficiency.html\"", 3},
        {"EmployeeBreakdownByCity.html\"", 3}, {"PensionPaymentSchdule.html\"", 3}, {"WarrantyAndParts.html\"", 3},
        {"CostOfDeliveryByModel.html\"", 3},
        {"OutsourcedComponents.html\"", 3}, {"quarterlyReport.html\"", 4}, {"annualReport.html\"", 4},
        {"bodyStyleDemand.html\"", 5}, {"laborSkills.html\"", 5}, {"PrestigeImageRatings.html\"", 5},
        {"vechileClassMarketShare.html\"", 5}, {"companyDirectory.html\"", 5},
        {"AllTimeVehcileSalesForAllCompanies.html\"", 5}, {"Last12AllVehicleSales.html\"", 5},
        {"StockHoldings.html#public\"", 5}, {"AllTimeSalesChart.html\"", 6}, {"RecentWorldMarketShare.html\"", 6},
        {"MonthlyRevenueExpenser.html\"", 6}, {"AllYearProfitsChart.html\"", 6},
        {"AllTimeAndLastMonthsSales.html\"", 6}, {"MyNetWorth.html\"", 6}};
    for (const auto& [linked, section] : links) {
        const size_t at = sections.find(linked);
        ASSERT_NE(at, std::string::npos) << linked;
        EXPECT_GT(at, from[section - 1]) << linked;
        EXPECT_LT(at, from[section]) << linked;
    }
    EXPECT_GT(sections.find("StockHoldings.html#public\""), sections.find("Last12AllVehicleSales.html\""));
    // Switching off every row of the sales section removes the section.
    for (int id : {1, 2, 3}) gd->updateReportsGenerator(id, 0);
    EXPECT_EQ(gd->isReportEnabled(2), 0);
    EXPECT_EQ(gd->isReportEnabled(99), 0);
    EXPECT_EQ(gd->reportHeaderLinksText().find("salesReport.html"), std::string::npos);
    EXPECT_EQ(readFile(user + "Sites/error.html").find("salesReport.html"), std::string::npos);
    EXPECT_NE(readFile(user + "Sites/error.html").find("href=\"./Reports/expensesReport.html\""), std::string::npos);
    // The vehicle sales page is then left as it was.
    std::string before = page("salesReport.html");
    gd->generateHTMLReport();
    EXPECT_EQ(page("salesReport.html"), before);

    // An error stops filling the index; the rows before it stay.
    gd->exec("DELETE FROM ReportsEnabler;");
    gd->exec("CREATE TRIGGER stopAtFive BEFORE INSERT ON ReportsEnabler WHEN NEW.IndexID = 5 "
             "BEGIN SELECT RAISE(ABORT, 'full'); END;");
    log.clear();
    gd->fillReportsAutoGen();
    gd->exec("DROP TRIGGER stopAtFive;");
    EXPECT_EQ(value("SELECT COUNT(*) FROM ReportsEnabler;"), "5");
    EXPECT_TRUE(logged("\nException Occured fillReportsAutoGen \n"));

    // A new index: every row named by its word (row 0 by its fixed name), with its page and
    // switched on; a word with an apostrophe is stored as it reads.
    const std::pair<int, const char*> index[35] = {
        {0, "simplyMonthlyReport.html"}, {14174, "citySalesReport.html"}, {14178, "salesReport.html"},
        {11005, "DistrictOverView.html"}, {14176, "revenuesReport.html"}, {14179, "licensingRevenuesReport.html"},
        {14180, "contractRevenuesReport.html"}, {13911, "StockHoldings.html"}, {14181, "dividendRevenuesReport.html"},
        {14183, "expensesReport.html"}, {2158, "factoryExpenseReport.html"}, {442, "branchExpenseReport.html"},
        {1819, "racingExpenseReport.html"}, {102, "marketingExpenseReport.html"}, {14196, "marketingEfficiency.html"},
        {14201, "EmployeeBreakdownByCity.html"}, {10907, "PensionPaymentSchdule.html"}, {13924, "WarrantyAndParts.html"},
        {13913, "CostOfDeliveryByModel.html"}, {12407, "OutsourcedComponents.html"}, {14199, "quarterlyReport.html"},
        {14200, "annualReport.html"}, {14195, "bodyStyleDemand.html"}, {2447, "laborSkills.html"},
        {14198, "PrestigeImageRatings.html"}, {14202, "vechileClassMarketShare.html"}, {14203, "companyDirectory.html"},
        {14205, "AllTimeVehcileSalesForAllCompanies.html"}, {14206, "Last12AllVehicleSales.html"},
        {1364, "AllTimeSalesChart.html"}, {14190, "RecentWorldMarketShare.html"}, {14191, "MonthlyRevenueExpenser.html"},
        {14192, "AllYearProfitsChart.html"}, {14193, "AllTimeAndLastMonthsSales.html"}, {10999, "MyNetWorth.html"}};
    std::vector<std::string> expected;
    for (int id = 0; id < 35; ++id) {
        const auto& [w, file] = index[id];
        if (w != 0) services->words[w] = "n" + std::to_string(w);
        expected.push_back(std::to_string(id) + "/" + (w == 0 ? std::string("AutoReport") : "n" + std::to_string(w)) +
                           "/" + file + "/1");
    }
    services->words[2158] = "Factories' costs";
    expected[10] = "10/Factories' costs/factoryExpenseReport.html/1";
    gd->exec("DELETE FROM ReportsEnabler;");
    gd->fillReportsAutoGen();
    EXPECT_EQ(column("SELECT IndexID || '/' || Name || '/' || FileName || '/' || Enabled FROM ReportsEnabler "
                     "ORDER BY IndexID;"),
              expected);
}

// The settings window shows row 1 as the vehicle sales box and row 2 as the city sales
// box; each switches the page it names, whichever page its header link opens. In January the
// all-time ranking follows row 27 and the last twelve months' ranking row 28 in the same way.
TEST_F(ReportSetTest, EachSalesSwitchKeepsThePageItNames) {
    playMonth();
    struct Case {
        int off, on;
        const char* kept;
        const char* written;
    };
    for (const Case& c : {Case{1, 2, "salesReport.html", "citySalesReport.html"},
                          Case{2, 1, "citySalesReport.html", "salesReport.html"},
                          Case{28, 27, "Last12AllVehicleSales.html", "AllTimeVehcileSalesForAllCompanies.html"},
                          Case{27, 28, "AllTimeVehcileSalesForAllCompanies.html", "Last12AllVehicleSales.html"}}) {
        gd->updateReportsGenerator(c.off, 0);
        gd->updateReportsGenerator(c.on, 1);
        writeFile(user + "Sites/Reports/" + c.kept, "old");
        writeFile(user + "Sites/Reports/" + c.written, "old");
        gd->generateHTMLReport();
        EXPECT_EQ(page(c.kept), "old") << c.off;
        EXPECT_NE(page(c.written), "old") << c.off;
    }
}

// The month end copies the working tables of the month into the report history.
// Each analysis page follows its own row of the report index: with that row alone off, its
// page keeps last month's file and every other page is written (in March, when the pension
// schedule is).
TEST_F(ReportSetTest, EachAnalysisPageFollowsItsOwnSwitch) {
    playMonth();
    const std::pair<int, const char*> pages[] = {
        {22, "bodyStyleDemand.html"},     {14, "marketingEfficiency.html"},     {23, "laborSkills.html"},
        {24, "PrestigeImageRatings.html"}, {15, "EmployeeBreakdownByCity.html"}, {17, "WarrantyAndParts.html"},
        {18, "CostOfDeliveryByModel.html"}, {7, "StockHoldings.html"},         {16, "PensionPaymentSchdule.html"},
        {19, "OutsourcedComponents.html"}};
    gd->currentTurn = 3;
    for (const auto& [off, kept] : pages) {
        for (const auto& [row, file] : pages) {
            gd->updateReportsGenerator(row, row == off ? 0 : 1);
            writeFile(user + "Sites/Reports/" + file, "old");
        }
        gd->additionalReports();
        for (const auto& [row, file] : pages) EXPECT_EQ(page(file) == "old", row == off) << "row " << off << " off: " << file;
    }
    // A save whose index has no row 16 writes no pension schedule; a missing row of another
    // number keeps its page's flag as it was (row 17's is on from the last rebuild).
    for (const auto& [row, file] : pages) gd->updateReportsGenerator(row, 1);
    gd->exec("DELETE FROM ReportsEnabler WHERE IndexID IN (16, 17);");
    gd->setReportHeaderButtons();
    for (const auto& [row, file] : pages) writeFile(user + "Sites/Reports/" + file, "old");
    gd->additionalReports();
    for (const auto& [row, file] : pages) EXPECT_EQ(page(file) == "old", row == 16) << "rows 16 and 17 missing: " << file;
}

TEST_F(ReportSetTest, MonthEndCopiesTheMonthIntoTheHistoryTables) {
    playMonth();
    const int y = gd->getCurrentYear(true), m = gd->getCurrentTurn(true);
    gd->exec("INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID, Employees, Employee_Wage, Monthly_Cost) VALUES "
             "(50, 0, 1, 8, 500, 1000);");
    gd->exec("INSERT INTO CarDistro (Company_ID, City_ID, Car_ID, Branch_ID, Sold_This_Month, SellPrice, Transport_Cost, "
             "Possible_Sales, Import_Taxes) VALUES (0, 1, 901, 50, 10, 1500, 70, 4, 9), (0, 1, 902, 50, 0, 2000, 0, 0, 0), "
             "(0, 2, 901, 51, 1, 1001, 5, 0, 0), (1, 2, 990, 60, 5, 100, 1, 0, 0);");
    gd->exec("INSERT INTO ContractsGranted (CompID, UnitID, UnitsSoldThisMonth, UnitPrice, RequestType) VALUES "
             "(0, 901, 6, 1200, 1), (0, 902, 3, 500, 0), (0, 901, 8, 700, 2), (0, 902, 0, 900, 1), "
             "(0, 902, 1, 450, 0);");
    gd->exec("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, CarsInProduction, MaxCarsInProduction, "
             "Monthly_Cost, DifferentComponentsUsed) VALUES (70, 0, 1, 4, 10, 1000, 3), (71, 0, 2, 0, 9, 1100, 0), "
             "(72, 0, 4, 0, 9, 1100, 2);");
    gd->exec("INSERT INTO CarManufactor (Company_ID, Factory_ID, City_ID, Car_ID, Lines, CurrentMonth_Build, Reserve, "
             "Unit_Cost, Current_Employees, Wages, EngineContract, ChassisContract, GearboxContract) VALUES "
             "(0, 70, 1, 901, 2, 12, 5, 900, 3, 100, 0, 0, 0), (0, 71, 2, 902, 1, 3, 2, 800, 1, 50, 0, 0, 0), "
             "(0, 70, 1, 903, 1, 40, 0, 10, 1, 1, 1, 0, 0), (0, 72, 4, 905, 1, 3, 2, 800, 1, 50, 0, 0, 0);");
    // Stock is joined to a line by its city and vehicle alone: company 1's stock of 901 at the
    // line's city gives the line a second row.
    gd->exec("INSERT INTO ReserveStorage (CompanyID, CityID, CarID, Amount) VALUES (0, 1, 901, 7), (0, 3, 902, 4), "
             "(1, 1, 901, 100);");
    gd->exec("INSERT INTO RacingHistory (Series, CompID, PlayerWins, Turn, Year) VALUES (5, 0, 2, " + std::to_string(m) +
             ", " + std::to_string(y) + "), (6, 0, 1, " + std::to_string(m) + ", " + std::to_string(y) + ");");
    gd->exec("INSERT INTO RacingBudget (Series, CompID, Funding, Income) VALUES (5, 0, 600, 300);");
    gd->exec("INSERT INTO Marketing (CompanyID, City, NewspaperBudget, NewspaperEfficency, MiscBudget, Employees, Wages) "
             "VALUES (0, 1, 100, 0.5, 30, 3, 40);");
    gd->exec("UPDATE CompanyList SET TAX_PAYMENT = 100, IMPORT_TAX = 20, COST_TURN_EMPLOYEE = 5, "
             "COST_TURN_MANFACTORING = 7 WHERE ID = 0;");

    gd->historicalPlayerReportInfo();
    const std::string key = std::to_string(y * 12 + m);
    // Branch rows (the branch's wages 8 x 500 and cost on each of its 2 rows), then the
    // fleet deliveries of kinds 0 and 1 with units this month (one unit is enough), as city 0.
    EXPECT_EQ(column("SELECT CityID || '/' || CarID || '/' || Sales || '/' || UnitPrice || '/' || Cost_Transport || '/' || "
                     "IFNULL(Cost_Labor, '-') || '/' || IFNULL(Cost_Branch, '-') || '/' || VehiclesSoldAtBranch || '/' || "
                     "PossibleMissedSales || '/' || Costs_ImportTax FROM HistoricalReportPlayerSales WHERE Turn = " + key +
                     " ORDER BY CityID, CarID, Sales;"),
              (std::vector<std::string>{"0/901/6/1200/0/0/0/0/0/0", "0/902/1/450/0/0/0/0/0/0", "0/902/3/500/0/0/0/0/0/0",
                                        "1/901/10/1500/70/4000/1000/2/4/9", "1/902/0/2000/0/4000/1000/2/0/0",
                                        "2/901/1/1001/5/-/-/1/0/0"}));
    // Lines: factory 70 (M 1,000, L 2, C 4, X 10, D 3): s = 2 x 2/4 = 1, share = 1,000 x 3 / 11
    // + 3 x 20 x 1 = 332.73, whole = 900 x 2/12 + 100 + 60 = 310; factory 71 (C 0, so s = 1):
    // 1,100 x 2 / 10 = 220, whole = 990 x 2/11 + 110 = 290; factory 72 (C 0, D 2): s = 1 for the
    // components too, share = 220 + 2 x 22 x 1 = 264, whole = 180 + 110 + 44 = 334. Stock 5 + 7 at
    // the line's city; city 3's stock without a line; the component line is left out.
    EXPECT_EQ(column("SELECT CityID || '/' || CarID || '/' || Produced || '/' || Inventory || '/' || Cost_Labor || '/' || "
                     "ROUND(Cost_FactoryLines, 2) || '/' || ROUND(Cost_TotalFactoryWithAllUsedLines, 2) FROM "
                     "HistoricalReportPlayerProduction WHERE Turn = " + key + " ORDER BY CityID, Inventory;"),
              (std::vector<std::string>{"1/901/12/12/300/332.73/310.0", "1/901/12/105/300/332.73/310.0",
                                        "2/902/3/2/50/220.0/290.0", "3/902/0/4/0/0.0/0.0", "4/905/3/2/50/264.0/334.0"}));
    // Stamped with the month played.
    EXPECT_EQ(column("SELECT IFNULL(SeriesID, '-') || '/' || IFNULL(Funding, '-') || '/' || Wins || '/' || "
                     "(Year * 12 + Month) FROM HistoricalReportPlayerRacing ORDER BY Wins DESC;"),
              (std::vector<std::string>{"5/600/2/" + key, "-/-/1/" + key}));
    EXPECT_EQ(value("SELECT Newspaper || '/' || NewspaperEfficiency || '/' || Misc || '/' || Cost_Labor || '/' || CarID "
                    "FROM HistoricalReportPlayerMarketing;"),
              "100/0.5/30/120/-1");

    // December 1950 played, January 1951 entered: stamped 1951/1, turn 23413; the city
    // chart rows of turn 23401 go.
    gd->exec("INSERT INTO MonthlyAutoBreakdownForCityCharts (CompanyID, CarID, CityID, Sales, Units, Turn) VALUES "
             "(0, 901, 1, 1, 1, 23401), (0, 901, 1, 1, 1, 23402);");
    gd->exec("UPDATE CompanyList SET ACTIVE = CASE ID WHEN 2 THEN 0 ELSE 1 END WHERE ID IN (1, 2);");
    // A vehicle on sale without a line, stock or offer.
    gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Name, Trim, YearBuilt, CarType, Status) VALUES "
             "(904, 0, 'Tourer', 'L', 1950, 'Sedan', 1);");
    gd->etMonthlyBreakdown(1951, 0);
    // Companies at work only: 1, not 2, which has not started.
    EXPECT_EQ(value("SELECT COUNT(*) FROM MonthlyFiscalsBreakdown WHERE CompanyID = 1;"), "1");
    EXPECT_EQ(value("SELECT COUNT(*) FROM MonthlyFiscalsBreakdown WHERE CompanyID = 2;"), "0");
    EXPECT_EQ(value("SELECT Taxes_Paid || '/' || CostOfSales || '/' || Year || '/' || Month FROM MonthlyFiscalsBreakdown "
                    "WHERE CompanyID = 0;"),
              "120/12/1951/1");
    // 901: 11 units at the average of 1,500 and 1,001 (11 x 1,250.5 = 13,755.5) plus 6 x 1,200
    // delivered: 20,955 after truncation; stock 5 on the line + 7 stored + company 1's 100
    // (the vehicle's rows of every company). 902: the kind-0 contract adds nothing; stock 2 + 4.
    // 904 has nothing to count.
    EXPECT_EQ(column("SELECT CarID || '/' || Sales || '/' || Income || '/' || Produced || '/' || Inventory FROM "
                     "MonthlyAutoBreakdown WHERE CompanyID = 0 ORDER BY CarID;"),
              (std::vector<std::string>{"901/17/20955/12/112", "902/0/0/3/6", "904/0/0/0/0"}));
    EXPECT_EQ(column("SELECT DISTINCT Turn FROM MonthlyAutoBreakdownForCityCharts ORDER BY Turn;"),
              (std::vector<std::string>{"23402", "23413"}));
    EXPECT_EQ(value("SELECT Sales || '/' || Units FROM MonthlyAutoBreakdownForCityCharts WHERE Turn = 23413 AND "
                    "CompanyID = 1;"),
              "500/5");
    // With nothing stored, 902's stock is only the 2 on its line.
    gd->exec("DELETE FROM ReserveStorage WHERE CarID = 902;");
    gd->etMonthlyBreakdown(1951, 1);
    EXPECT_EQ(value("SELECT Produced || '/' || Inventory FROM MonthlyAutoBreakdown WHERE CarID = 902 AND Month = 2;"),
              "3/2");
}

// A failed statement ends the copy: the statements before it stay done, the rest is skipped.
TEST_F(ReportSetTest, AFailedHistoryStatementKeepsTheStatementsBeforeIt) {
    playMonth();
    const int y = gd->getCurrentYear(true), m = gd->getCurrentTurn(true);
    gd->exec("INSERT INTO CarDistro (Company_ID, City_ID, Car_ID, Branch_ID, Sold_This_Month, SellPrice) VALUES "
             "(0, 1, 901, 50, 10, 1500);");
    gd->exec("INSERT INTO CarManufactor (Company_ID, Factory_ID, City_ID, Car_ID, Lines, CurrentMonth_Build, Reserve, "
             "EngineContract, ChassisContract, GearboxContract) VALUES (0, 70, 1, 901, 1, 12, 5, 0, 0, 0);");
    gd->exec("INSERT INTO Marketing (CompanyID, City, NewspaperBudget) VALUES (0, 1, 100);");
    gd->exec("CREATE TRIGGER noLines BEFORE INSERT ON HistoricalReportPlayerProduction "
             "BEGIN SELECT RAISE(ABORT, 'full'); END;");
    gd->exec("CREATE TRIGGER noVehicles BEFORE INSERT ON MonthlyAutoBreakdown BEGIN SELECT RAISE(ABORT, 'full'); END;");
    const std::string key = std::to_string(y * 12 + m);
    log.clear();
    gd->historicalPlayerReportInfo();
    gd->etMonthlyBreakdown(y, m);
    EXPECT_EQ(value("SELECT COUNT(*) FROM HistoricalReportPlayerSales WHERE Turn = " + key + ";"), "1");
    EXPECT_EQ(value("SELECT COUNT(*) FROM HistoricalReportPlayerMarketing;"), "0");
    EXPECT_TRUE(logged("\nException Occured historicalPlayerReportInfo.\n"));
    EXPECT_EQ(value("SELECT COUNT(*) FROM MonthlyFiscalsBreakdown WHERE CompanyID = 0 AND Year * 12 + Month = " +
                    std::to_string(y * 12 + m + 1) + ";"),
              "1");
    EXPECT_EQ(value("SELECT COUNT(*) FROM MonthlyAutoBreakdownForCityCharts WHERE Turn = " +
                    std::to_string(y * 12 + m + 1) + ";"),
              "0");
    EXPECT_TRUE(logged("\nException Occured etMonthlyBreakdown \n"));
}

// A vehicle's month sums its offers' units and averages their prices as SQL's TOTAL and AVG
// do, in the table's order, NULL units left out; text where a number should be is read as SQL
// reads it. Each case is checked by hand and against the SQL aggregate itself.
TEST_F(ReportSetTest, TheVehiclesMonthSumsItsOffersAsSqlDoes) {
    struct Case {
        const char* offers;  // (Car_ID, Sold_This_Month, SellPrice), in table order
        const char* sold;    // vehicle 901's Sales/Income
    };
    const Case cases[] = {
        {"(901, 2, 1000), (901, 3, 1500), (902, 1, 10)", "5/6250"},
        // 1e16 + 1 rounds back to 1e16, so in this order the units come to 0.
        {"(901, 1e16, 10), (901, 1, 10), (901, -1e16, 10)", "0/0"},
        {"(901, NULL, 1000), (901, 4, 2000)", "4/6000"},
        {"(901, NULL, 10)", "0/0"},
        {"(901, 2.5, 999.75), (901, 1, 1000)", "3.5/3499"},
        // A price of text counts as SQL reads it (15), where a reader of numbers would skip it.
        {"(901, 2, '15x'), (901, 2, 1000)", "4/2030"},
        {"(901, 2, 1000), ('901x', 5, 1), (901.5, 5, 1)", "2/2000"},
        {"(901, '3', 1000), (901, 'x', 500)", "3/2250"},
    };
    // The aggregate as SQL makes it, stored as the integer columns keep it.
    const std::string bySql =
        "SELECT id || ',' || quote(CASE WHEN s = CAST(s AS INTEGER) THEN CAST(s AS INTEGER) ELSE s END) || '/' || "
        "quote(i) FROM (SELECT ci.Car_ID AS id, IFNULL(d.sales, 0) + 0 AS s, CAST(IFNULL(d.sales, 0) * "
        "IFNULL(d.price, 0) + 0 AS INTEGER) AS i FROM CarInfo ci LEFT JOIN (SELECT Car_ID, TOTAL(Sold_This_Month) AS "
        "sales, AVG(SellPrice) AS price FROM CarDistro GROUP BY Car_ID) d ON d.Car_ID = ci.Car_ID WHERE ci.Status = 1) "
        "ORDER BY id;";
    ASSERT_TRUE(makeGame("VehicleMonth", 1950, 1));
    gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Name, Status) VALUES (901, 0, 'A', 1), (902, 0, 'B', 1), "
             "(903, 1, 'C', 1);");
    int year = 1951;
    for (const Case& c : cases) {
        gd->exec("DELETE FROM CarDistro;");
        gd->exec("DELETE FROM MonthlyAutoBreakdown;");
        gd->exec("INSERT INTO CarDistro (Car_ID, Sold_This_Month, SellPrice) VALUES " + std::string(c.offers) + ";");
        const std::vector<std::string> expected = column(bySql);
        gd->etMonthlyBreakdown(year++, 0);
        const std::vector<std::string> written =
            column("SELECT CarID || ',' || quote(Sales) || '/' || quote(Income) FROM MonthlyAutoBreakdown ORDER BY CarID;");
        ASSERT_EQ(written.size(), 3u) << c.offers;
        EXPECT_EQ(written[0], std::string("901,") + c.sold) << c.offers;
        EXPECT_EQ(written, expected) << c.offers;
    }
}

// The city charts after a month hold exactly the rows a copy of every offer followed by the
// delete of the key twelve back would leave, whatever the offers' values: old rows of the same
// company, vehicle and city are reused (keeping their place), repeated keys pair off one by
// one, an old row of the same company and city takes a new vehicle, and values that are no
// number (NULL, a text) or keys that are no whole number are stored as the copy stores them.
TEST_F(ReportSetTest, CityChartsHoldTheMonthsOffersAndDropTheKeyTwelveBack) {
    ASSERT_TRUE(makeGame("Charts", 1950, 1));
    gd->exec("DELETE FROM CarDistro;");
    gd->exec("DELETE FROM MonthlyAutoBreakdownForCityCharts;");
    gd->exec("INSERT INTO CarDistro (Index_ID, Company_ID, City_ID, Branch_ID, Car_ID, SellPrice, Sold_This_Month) VALUES "
             "(1, 0, 1, 1, 901, 1500.5, 2), (2, 0, 1, 2, 901, 1000, 1), (3, 0, 2, 3, 901, 900, 4), "
             "(4, 1, 1, 4, 902, 700, NULL), (5, 1, 3, 5, 902, 800, ''), (6, 'x', 1, 6, 903, 600, 3), "
             "(7, 2, 2, 7, 905, 0.25, 3), (8, 4, 1, 8, 907, 500, 2), (9, 5, 4, 9, 908, 1000000000, 1000000000), "
             "(10, 6, 5, 10, 909, 700, NULL), (11, 200000000000000000, 6, 11, 910, 10, 1);");
    // Offers 9, 10 and 11 are new: the first's figure is beyond what a bound number may write and
    // is copied all the same, the second's figures are NULL, the third's company is beyond what a
    // bound number may write (its figures are not) and is copied all the same.
    // Old key 23401: two rows of (0, 901, 1), one each of (1, 902, 1) and (1, 902, 3), two with
    // no offer of their key, one with a city that is text; a row of the next key stays as it is.
    gd->exec("INSERT INTO MonthlyAutoBreakdownForCityCharts (rowid, CompanyID, CarID, CityID, Sales, Units, Turn) VALUES "
             "(10, 3, 906, 3, 4, 4, 23401), (11, 0, 901, 1, 5, 5, 23401), (12, 0, 901, 1, 6, 6, 23401), (13, 1, 902, 1, 7, 7, 23401), "
             "(14, 1, 902, 3, 8, 8, 23401), (15, 2, 904, 2, 9, 9, 23401), (16, 0, 901, 'y', 1, 1, 23401), "
             "(17, 0, 901, 1, 2, 2, 23402);");
    gd->exec("CREATE TEMP TABLE Expected (CompanyID INTEGER, CarID INTEGER, CityID INTEGER, Sales INTEGER, Units INTEGER, "
             "Turn INTEGER);");
    gd->exec("INSERT INTO Expected SELECT CompanyID, CarID, CityID, Sales, Units, Turn FROM MonthlyAutoBreakdownForCityCharts;");
    gd->exec("INSERT INTO Expected SELECT Company_ID, Car_ID, City_ID, Sold_This_Month * SellPrice, Sold_This_Month, 23413 "
             "FROM CarDistro;");
    gd->exec("DELETE FROM Expected WHERE Turn = 23401;");
    gd->etMonthlyBreakdown(1951, 0);
    auto rows = [&](const std::string& table) {
        return column("SELECT quote(CompanyID) || '/' || quote(CarID) || '/' || quote(CityID) || '/' || quote(Sales) || "
                      "'/' || quote(Units) || '/' || Turn FROM " + table + " ORDER BY 1;");
    };
    const std::vector<std::string> expected = rows("Expected");
    EXPECT_EQ(expected.size(), 12u);
    EXPECT_EQ(rows("MonthlyAutoBreakdownForCityCharts"), expected);
    // 1,500.5 x 2 is the whole number 3,001; 0.25 x 3 stays a real; '' x 800 is 0 and '' stays text.
    EXPECT_EQ(value("SELECT COUNT(*) FROM MonthlyAutoBreakdownForCityCharts WHERE Sales = 3001 AND typeof(Sales) = "
                    "'integer' OR Sales = 0.75 OR (Sales = 0 AND Units = '');"),
              "3");
    // The rows of a kept key stay in place, and so does the one whose company sells another
    // vehicle in its city (905 for 904); a row left over takes another offer whole; the row of
    // a text city goes.
    EXPECT_EQ(column("SELECT rowid || '/' || CarID FROM MonthlyAutoBreakdownForCityCharts WHERE rowid <= 17 ORDER BY "
                     "rowid;"),
              (std::vector<std::string>{"10/901", "11/901", "12/901", "13/902", "14/902", "15/905", "17/901"}));
    // A repeated key pairs off in order: the first of its offers takes the lower rowid.
    EXPECT_EQ(column("SELECT rowid || '/' || Sales FROM MonthlyAutoBreakdownForCityCharts WHERE rowid IN (11, 12) ORDER BY "
                     "rowid;"),
              (std::vector<std::string>{"11/3001", "12/1000"}));
}

// An old row left without an offer of its own key takes the offer that shares the most of its
// company, vehicle and city (each one that differs moves the row in that column's index),
// before rows of lower rowid that share less.
TEST_F(ReportSetTest, ALeftOverChartRowTakesTheOfferThatSharesMostOfItsKey) {
    ASSERT_TRUE(makeGame("ChartKeys", 1950, 1));
    struct Case {
        const char* what;
        const char* offer;     // company, vehicle, city of the one new offer
        const char* expected;  // rowid/company/vehicle/city of the month's row
        // A second offer after it, of an old row's own key, and the row it keeps.
        const char* kept = nullptr;
        const char* keptExpected = nullptr;
        const char* old = nullptr;  // the old key's rows, when not the three below
    };
    // Rows 19 (3, 906, 7), 20 (1, 902, 5) and 21 (2, 903, 2) of the old key, none of which
    // has an offer of its key.
    const Case cases[] = {
        {"another city", "1, 902, 6", "20/1/902/6"},
        {"another company", "5, 903, 2", "21/5/903/2"},
        {"the same company only", "1, 907, 8", "20/1/907/8"},
        {"the same city only", "6, 908, 2", "21/6/908/2"},
        {"the same vehicle only", "4, 906, 9", "19/4/906/9"},
        {"nothing alike", "8, 909, 9", "19/8/909/9"},
        // Row 21 is kept by the later offer of its own key, though the first offer shares its
        // company and city; the first takes row 19 (nothing alike) and row 20 goes.
        {"a row kept by its own key before one alike", "2, 904, 2", "19/2/904/2", "2, 903, 2", "21/2/903/2"},
        // The vehicle changes though the old vehicle's id is the new city's.
        {"the same company only, in a city numbered as the row's vehicle", "1, 907, 902", "20/1/907/902"},
        // Two old rows that lie out of their key order: the later offer still keeps the row of
        // its own key, and the first takes the other row, which shares only its city.
        {"two rows out of their key order", "0, 903, 5", "30/0/903/5", "0, 901, 5", "31/0/901/5",
         "(30, 1, 902, 5, 1, 1, 23401), (31, 0, 901, 5, 1, 1, 23401)"},
        // Two old rows of one company and city whose vehicles lie against their rowids: the later
        // offer still keeps the row of its own key, and the first, in another city, takes the row
        // that shares its company and vehicle.
        {"one company's two rows out of their vehicle order", "0, 905, 6", "30/0/905/6", "0, 901, 5", "31/0/901/5",
         "(30, 0, 905, 5, 1, 1, 23401), (31, 0, 901, 5, 1, 1, 23401)"},
        // Two old rows of one vehicle and city whose companies (0 and 1, a single bit apart) lie
        // against their rowids: the later offer keeps company 0's row, and the first takes
        // company 1's, which shares only its city.
        {"one vehicle's two rows out of their company order", "0, 903, 5", "30/0/903/5", "0, 901, 5", "31/0/901/5",
         "(30, 1, 901, 5, 1, 1, 23401), (31, 0, 901, 5, 1, 1, 23401)"},
    };
    for (const Case& c : cases) {
        gd->exec("DELETE FROM CarDistro;");
        gd->exec("DELETE FROM MonthlyAutoBreakdownForCityCharts;");
        gd->exec(std::string("INSERT INTO CarDistro (Index_ID, Company_ID, Car_ID, City_ID, Branch_ID, SellPrice, "
                             "Sold_This_Month) VALUES (1, ") + c.offer + ", 1, 100, 1);");
        std::vector<std::string> expected{std::string(c.expected) + "/100/1/23413"};
        if (c.kept) {
            gd->exec(std::string("INSERT INTO CarDistro (Index_ID, Company_ID, Car_ID, City_ID, Branch_ID, SellPrice, "
                                 "Sold_This_Month) VALUES (2, ") + c.kept + ", 2, 100, 1);");
            expected.push_back(std::string(c.keptExpected) + "/100/1/23413");
        }
        gd->exec(std::string("INSERT INTO MonthlyAutoBreakdownForCityCharts (rowid, CompanyID, CarID, CityID, Sales, Units, "
                             "Turn) VALUES ") +
                 (c.old ? c.old : "(19, 3, 906, 7, 1, 1, 23401), (20, 1, 902, 5, 1, 1, 23401), (21, 2, 903, 2, 1, 1, 23401)") +
                 ";");
        gd->etMonthlyBreakdown(1951, 0);
        EXPECT_EQ(column("SELECT rowid || '/' || CompanyID || '/' || CarID || '/' || CityID || '/' || Sales || '/' || "
                         "Units || '/' || Turn FROM MonthlyAutoBreakdownForCityCharts ORDER BY rowid;"),
                  expected)
            << c.what;
    }
}

// Month after month the city charts hold what the copy of every offer and the delete of the
// key twelve back leave, also when another statement wrote the table between two months (a
// row of the old key far from the month's rows, a row deleted) and when a month's copy was
// rolled back and is made again.
TEST_F(ReportSetTest, CityChartsStayTheCopyOfTheOffersMonthAfterMonth) {
    ASSERT_TRUE(makeGame("ChartMonths", 1950, 1));
    gd->exec("DELETE FROM CarDistro;");
    gd->exec("DELETE FROM MonthlyAutoBreakdownForCityCharts;");
    gd->exec("INSERT INTO CarDistro (Index_ID, Company_ID, City_ID, Branch_ID, Car_ID, SellPrice, Sold_This_Month) VALUES "
             "(1, 0, 1, 1, 901, 1500, 2), (2, 0, 2, 2, 901, 1000, 1), (3, 1, 1, 3, 902, 900, 4), "
             "(4, 1, 3, 4, 902, 700, 0), (5, 2, 2, 5, 903, 800, 5), (6, 2, 1, 6, 904, 600, 3);");
    // Month index i of 1951 on.
    auto playMonthOf = [&](int i) { expectMonthsChartCopy(1951 + i / 12, i % 12, i); };
    for (int i = 0; i < 12; ++i) {
        gd->exec("UPDATE CarDistro SET Sold_This_Month = Sold_This_Month + 1 WHERE Index_ID = " + std::to_string(i % 6 + 1) +
                 ";");
        playMonthOf(i);
    }
    // The copy of January 1952 rolled back, then made again with an offer gone and one new.
    {
        db::Savepoint undone(gd->statement(), "undone");
        gd->etMonthlyBreakdown(1952, 0);
    }
    gd->exec("DELETE FROM CarDistro WHERE Index_ID = 2;");
    gd->exec("INSERT INTO CarDistro (Index_ID, Company_ID, City_ID, Branch_ID, Car_ID, SellPrice, Sold_This_Month) VALUES "
             "(7, 3, 4, 7, 905, 400, 6);");
    playMonthOf(12);
    // A row of the key twelve back written far from the month's rows.
    gd->exec("INSERT INTO MonthlyAutoBreakdownForCityCharts (rowid, CompanyID, CarID, CityID, Sales, Units, Turn) VALUES "
             "(100000, 1, 902, 1, 9, 9, " + std::to_string(1951 * 12 + 2) + ");");
    playMonthOf(13);
    gd->exec("DELETE FROM MonthlyAutoBreakdownForCityCharts WHERE rowid = (SELECT MIN(rowid) FROM "
             "MonthlyAutoBreakdownForCityCharts);");
    // A row of the key twelve back at rowid 0, of a key no offer has.
    gd->exec("INSERT INTO MonthlyAutoBreakdownForCityCharts (rowid, CompanyID, CarID, CityID, Sales, Units, Turn) VALUES "
             "(0, 9, 999, 9, 9, 9, " + std::to_string(1951 * 12 + 3) + ");");
    playMonthOf(14);
    playMonthOf(15);
    // A save may hold rows at negative rowids, kept in the runs of later months: of the keys twelve
    // back, one at -5 goes with its month (a row sharing the new offer's company takes that offer),
    // one of an offer's key at -7 is rewritten, one at -9 goes.
    gd->exec("INSERT INTO MonthlyAutoBreakdownForCityCharts (rowid, CompanyID, CarID, CityID, Sales, Units, Turn) VALUES "
             "(-5, 9, 998, 9, 9, 9, " + std::to_string(1951 * 12 + 5) + "), (50000, 3, 906, 9, 9, 9, " +
             std::to_string(1951 * 12 + 5) + "), (-7, 0, 901, 1, 9, 9, " + std::to_string(1951 * 12 + 6) +
             "), (-9, 8, 996, 8, 9, 9, " + std::to_string(1951 * 12 + 6) + ");");
    for (int i = 16; i < 30; ++i) playMonthOf(i);
    // Rowids at both ends of the range lie further apart than a signed difference holds; such a row
    // is beyond what a save keeps, so the copy fails as a database error, not past a vector's end.
    gd->exec("INSERT INTO MonthlyAutoBreakdownForCityCharts (rowid, CompanyID, CarID, CityID, Sales, Units, Turn) VALUES "
             "(" + std::to_string(std::numeric_limits<std::int64_t>::min()) + ", 0, 901, 1, 9, 9, " +
             std::to_string(1952 * 12 + 7) + ");");
    EXPECT_NO_THROW(gd->etMonthlyBreakdown(1953, 6));
}

// The monthly breakdown copied part by part, as the month-end screen copies it over its frames,
// writes the very rows of the whole copy, rowids included; a copy left part way (the month
// around it rolled back) is dropped, and the next one starts from its first part.
TEST_F(ReportSetTest, ABreakdownInPartsIsTheWholeCopyAndOneLeftPartWayIsDropped) {
    ASSERT_TRUE(makeGame("BreakdownParts", 1950, 1));
    gd->exec("DELETE FROM CarDistro;");
    gd->exec("DELETE FROM MonthlyAutoBreakdownForCityCharts;");
    gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Name, Status) VALUES (901, 0, 'A', 1), (902, 1, 'B', 1);");
    gd->exec("INSERT INTO CarDistro (Index_ID, Company_ID, City_ID, Branch_ID, Car_ID, SellPrice, Sold_This_Month) VALUES "
             "(1, 0, 1, 1, 901, 1500, 2), (2, 0, 2, 2, 901, 1000, 1), (3, 1, 1, 3, 902, 900, 4), (4, 1, 3, 4, 902, 700, 0);");
    gd->exec("INSERT INTO CarManufactor (Company_ID, Factory_ID, City_ID, Car_ID, Lines, CurrentMonth_Build, Reserve, "
             "EngineContract, ChassisContract, GearboxContract) VALUES (0, 70, 1, 901, 1, 12, 5, 0, 0, 0);");
    // Of the key twelve back: a row of offer 1's key and two that other offers take.
    gd->exec("INSERT INTO MonthlyAutoBreakdownForCityCharts (rowid, CompanyID, CarID, CityID, Sales, Units, Turn) VALUES "
             "(10, 0, 901, 1, 5, 5, 23401), (11, 1, 902, 2, 6, 6, 23401), (12, 3, 906, 3, 7, 7, 23401), "
             "(13, 0, 901, 1, 2, 2, 23402);");
    auto tables = [&] {
        std::vector<std::string> rows = column(
            "SELECT 'f/' || rowid || '/' || CompanyID || '/' || quote(Income) || '/' || quote(Expenses) || '/' || Year || "
            "'/' || Month FROM MonthlyFiscalsBreakdown ORDER BY rowid;");
        for (const std::string& row :
             column("SELECT 'v/' || rowid || '/' || CompanyID || '/' || CarID || '/' || quote(Sales) || '/' || "
                    "quote(Income) || '/' || Year || '/' || Month || '/' || quote(Produced) || '/' || quote(Inventory) "
                    "FROM MonthlyAutoBreakdown ORDER BY rowid;"))
            rows.push_back(row);
        for (const std::string& row :
             column("SELECT 'c/' || rowid || '/' || CompanyID || '/' || CarID || '/' || quote(CityID) || '/' || "
                    "quote(Sales) || '/' || quote(Units) || '/' || Turn FROM MonthlyAutoBreakdownForCityCharts ORDER BY "
                    "rowid;"))
            rows.push_back(row);
        return rows;
    };
    std::vector<std::string> whole;
    {
        db::Savepoint undone(gd->statement(), "whole");
        gd->etMonthlyBreakdown(1951, 0);
        whole = tables();
    }
    // Both vehicles, and the month's four chart rows in the three old ones and a new one.
    auto count = [&](auto&& which) { return std::count_if(whole.begin(), whole.end(), which); };
    ASSERT_EQ(count([](const std::string& r) { return r[0] == 'v'; }), 2);
    ASSERT_EQ(count([](const std::string& r) { return r[0] == 'c' && r.substr(r.size() - 5) == "23413"; }), 4);
    ASSERT_GT(count([](const std::string& r) { return r[0] == 'f'; }), 0);
    {
        db::Savepoint undone(gd->statement(), "left");
        ASSERT_FALSE(gd->etMonthlyBreakdownPart(1951, 0));
        ASSERT_FALSE(gd->etMonthlyBreakdownPart(1951, 0));
        gd->abandonPartRuns();
    }
    // The fiscals, the vehicles, and the city charts' plan, rewrites and new row.
    int parts = 1;
    while (!gd->etMonthlyBreakdownPart(1951, 0)) ++parts;
    EXPECT_EQ(parts, 5);
    EXPECT_EQ(tables(), whole);
}

// A month's new chart rows go in in offer order, each taking the next rowid, whether they go in
// by batches, one by one or copied by SQL between them (a city of text, a figure beyond what a
// bound number may write): the months of a first year, which have no old rows, are all new
// rows, and the month a year on finds them where it remembers writing them.
TEST_F(ReportSetTest, NewChartRowsTakeTheNextRowidsInOfferOrder) {
    ASSERT_TRUE(makeGame("ChartRowids", 1950, 1));
    gd->exec("DELETE FROM MonthlyAutoBreakdownForCityCharts;");
    for (int i = 0; i < 15; ++i) {
        // 150 offers, 70 more each month; offer 100's figure is too large to bind, and every third
        // month offer 70's city is text (the rows of that month are then read back a year on,
        // those of the others taken from memory).
        const int offers = 150 + 70 * i;
        gd->exec("DELETE FROM CarDistro;");
        gd->exec("INSERT INTO CarDistro (Index_ID, Company_ID, City_ID, Branch_ID, Car_ID, SellPrice, Sold_This_Month) "
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(offers) +
                 ") SELECT i, i % 7, CASE WHEN i = 70 AND " + std::to_string(i % 3) + " = 0 THEN 'z' ELSE 1 + i % 30 END, i, "
                 "900 + i % 50, CASE WHEN i = 100 "
                 "THEN 1000000000 ELSE 100 + i END, CASE WHEN i = 100 THEN 1000000000 ELSE (i + " + std::to_string(i) +
                 ") % 9 END FROM n;");
        const int year = 1951 + i / 12, monthIndex = i % 12, key = year * 12 + monthIndex + 1;
        const std::string before = value("SELECT IFNULL(MAX(rowid), 0) FROM MonthlyAutoBreakdownForCityCharts;");
        expectMonthsChartCopy(year, monthIndex, i);
        if (i >= 12) continue;
        const std::string month = " FROM MonthlyAutoBreakdownForCityCharts WHERE Turn = " + std::to_string(key);
        EXPECT_EQ(value("SELECT (MIN(rowid) - " + before + ") || '/' || (MAX(rowid) - MIN(rowid) + 1) || '/' || COUNT(*)" +
                        month + ";"),
                  "1/" + std::to_string(offers) + "/" + std::to_string(offers))
            << "month " << i;
        EXPECT_EQ(value("SELECT group_concat(k, ' ') FROM (SELECT CompanyID || ',' || CarID || ',' || quote(CityID) || ',' "
                        "|| quote(Sales) AS k" + month + " ORDER BY rowid);"),
                  value("SELECT group_concat(k, ' ') FROM (SELECT Company_ID || ',' || Car_ID || ',' || quote(City_ID) || "
                        "',' || quote(Sold_This_Month * SellPrice) AS k FROM CarDistro ORDER BY Index_ID);"))
            << "month " << i;
    }
}

// The copy remembers the rows it wrote (and those a scan found) so as not to read them back
// twelve months on; it must pair them off exactly as the rows read back would, rowids and
// all, including rows whose key it cannot hold (beyond 32 bits, not a whole number) and
// rows found by the scan after another statement wrote the table. So must rows found
// before the month's copy (as the month's first frame finds them after a load), in the
// table as the game declares it and in one declared without types, where a month key
// stored as a real of a whole value is still the old key's.
TEST_F(ReportSetTest, TheChartCopyRemembersTheRowsItWroteAsReadingThemBackWouldFindThem) {
    ASSERT_TRUE(makeGame("ChartMemory", 1950, 1));
    for (const bool typed : {true, false}) {
        SCOPED_TRACE(typed ? "typed columns" : "columns without types");
        if (!typed) {
            gd->exec("DROP TABLE MonthlyAutoBreakdownForCityCharts;");
            gd->exec("CREATE TABLE MonthlyAutoBreakdownForCityCharts (CompanyID, CarID, CityID, Sales, Units, Turn);");
            gd->exec("CREATE INDEX MonthlyAutoBreakdownForCityChartsCarIDINDEX ON MonthlyAutoBreakdownForCityCharts (CarID);");
        }
        // Offers of month i: a year's offers repeat, the next year's change their keys.
        auto offersOf = [&](int i) {
            const int year = i / 12;
            const std::string sold = std::to_string(i % 5), car = std::to_string(904 + year);
            std::string values = "(1, 0, 1, 901, 1500, " + sold + "), (2, 0, 2, 901, 1000, 1), (3, 1, 1, 902, 900, 4), "
                                 "(4, 2, 2, 903, 800.5, " + std::to_string(i) + "), (5, 1, 3, " + car + ", 700, 2), "
                                 "(11, -32768, 4, 906, 10, 1), (16, 7, -32768, 2147483647, 1, 1)";
            // Two offers that trade keys every year: each key keeps its row.
            values += year % 2 == 0 ? ", (13, 6, 1, 910, 10, 1), (14, 6, 2, 911, 20, 2)"
                                    : ", (13, 6, 2, 911, 20, 2), (14, 6, 1, 910, 10, 1)";
            // Keys the copy cannot hold, in a few months only: a company not a whole number (then
            // one that repeats offer 3's key), a vehicle beyond 32 bits, a company or city beyond
            // 16, a city of text.
            const int month = i % 12;
            values += year == 0 && month < 3 ? ", (6, 1.5, 1, 902, 300, 1)" : ", (6, 1, 1, 902, 300, 1)";
            if (year >= 1) values += ", (9, 4, 6, 907, 1, 1)";
            if (year >= 1 && month >= 3 && month < 6)
                values += ", (7, 3, 5, " + std::to_string(5000000000LL + year) + ", 50, 3)";
            if (year == 1) values += ", (10, 4, 7, 907, 1, 1)";
            if (i == 15) values += ", (12, 5, 2, 2147483648, 2, 2)";
            if (i == 20) values += ", (17, 32768, 1, 901, 1, 1)";
            // A year on, that company's offer and one of the company it would read as in 16 bits.
            if (i == 32) values += ", (17, 32768, 1, 901, 2, 2), (19, -32768, 1, 901, 3, 3)";
            if (i == 21) values += ", (18, 8, -32769, 901, 1, 1)";
            if (year == 2 && month == 1) values += ", (8, 2, 'x', 903, 5, 5)";
            if (year == 3) values += ", (15, 2, 9, 903, 6, 6)";  // a row of text is no row of its company
            gd->exec("DELETE FROM CarDistro;");
            gd->exec("INSERT INTO CarDistro (Index_ID, Company_ID, City_ID, Car_ID, SellPrice, Sold_This_Month) VALUES " +
                     values + ";");
        };
        enum Rows { kRemembered, kReadBack, kFoundFirst };
        std::vector<int> leftToTheCopy;  // months whose rows were not found before the copy
        auto play = [&](Rows rows) {
            gd->exec("DELETE FROM MonthlyAutoBreakdownForCityCharts;");
            std::vector<std::vector<std::string>> months;
            for (int i = 0; i < 38; ++i) {
                offersOf(i);
                // Another statement's write: the next month finds the rows by a scan. A row whose
                // key is no whole number (next to that of month 7), a text (month 22's digits,
                // which the typed table stores as that number) or NULL belongs to no month.
                if (i == 18 || i == 31)
                    gd->exec("UPDATE MonthlyAutoBreakdownForCityCharts SET Units = Units WHERE rowid = 2;");
                if (i == 18)
                    gd->exec("INSERT INTO MonthlyAutoBreakdownForCityCharts (CompanyID, CarID, CityID, Sales, Units, Turn) "
                             "VALUES (0, 901, 1, 1, 1, " + std::to_string(1951 * 12 + 8) + ".5), (0, 902, 1, 2, 2, " +
                             std::to_string(1952 * 12 + 8) + ".0), (0, 903, 1, 3, 3, '" + std::to_string(1952 * 12 + 11) +
                             "'), (0, 904, 1, 4, 4, NULL);");
                if (rows != kRemembered) reports::forgetCityChartRows();
                if (rows == kFoundFirst && !reports::findCityChartRows(*gd)) leftToTheCopy.push_back(i);
                gd->etMonthlyBreakdown(1951 + i / 12, i % 12);
                months.push_back(column("SELECT rowid || '/' || quote(CompanyID) || '/' || quote(CarID) || '/' || "
                                        "quote(CityID) || '/' || quote(Sales) || '/' || quote(Units) || '/' || quote(Turn) "
                                        "FROM MonthlyAutoBreakdownForCityCharts ORDER BY rowid;"));
            }
            return months;
        };
        const auto readBack = play(kReadBack);
        for (const Rows rows : {kRemembered, kFoundFirst}) {
            const auto played = play(rows);
            ASSERT_EQ(played.size(), readBack.size());
            for (std::size_t i = 0; i < readBack.size(); ++i)
                EXPECT_EQ(played[i], readBack[i]) << (rows == kRemembered ? "remembered" : "found first") << ", month " << i;
        }
        // The rows are found before the copy except while a key stored as a real of a whole
        // value is there (months 18 to 31, in the table without types): a key with a fraction,
        // of text or NULL does not leave the scan to the copy.
        std::vector<int> left;
        for (int i = 18; !typed && i <= 31; ++i) left.push_back(i);
        EXPECT_EQ(leftToTheCopy, left);
        // A year on, an offer takes the row its key had the year before.
        EXPECT_EQ(readBack[0].front(), "1/0/901/1/0/0/" + std::to_string(1951 * 12 + 1));
        EXPECT_EQ(readBack[12].front(), "1/0/901/1/3000/2/" + std::to_string(1952 * 12 + 1));
    }
}

// The rows a copy wrote are remembered, not read back: a later copy reads no key of the table
// while the month they belong to was written whole. January 1951's offers go into an empty
// table; a later copy is watched for any read of the table's company column.
TEST_F(ReportSetTest, AMonthTheChartCopyWroteWholeIsNotReadBack) {
    ASSERT_TRUE(makeGame("ChartHeld", 1950, 1));
    struct Case {
        const char* what;
        const char* offers;  // SELECT of Index_ID, Company_ID, City_ID, Car_ID over n(i), i = 1 to 64
        int year, monthIndex;  // the copy watched
        bool readBack;
    };
    const Case cases[] = {
        // 64 offers fill one batch, which takes rowids 1 to 64 after an empty table's largest, none;
        // February finds nothing twelve back and trusts where January's rows lie.
        {"a batch into an empty table", "SELECT i, i % 7, i % 5, 900 + i FROM n", 1951, 1, false},
        // A year on, January 1951 is the month twelve back: its keys, company and city at the top
        // of 16 bits (32,767), are held; one past it (32,768) is not, and the month is read back.
        {"company and city 32,767", "SELECT i, 32767, 32767, 900 + i FROM n", 1952, 0, false},
        {"company 32,768", "SELECT i, CASE WHEN i = 1 THEN 32768 ELSE 1 END, 1, 900 + i FROM n", 1952, 0, true},
        {"city 32,768", "SELECT i, 1, CASE WHEN i = 1 THEN 32768 ELSE 1 END, 900 + i FROM n", 1952, 0, true},
    };
    sqlite3* connection = gd->database().GetDatabaseHandle();
    struct Watch {
        sqlite3* connection;
        int reads = 0;
        ~Watch() { db::SQLiteDatabase::GuardConnection(connection); }
        static int authorize(void* arg, int action, const char* table, const char* column, const char*, const char*) {
            if (action == SQLITE_READ && table && column && sqlite3_stricmp(table, "MonthlyAutoBreakdownForCityCharts") == 0 &&
                sqlite3_stricmp(column, "CompanyID") == 0)
                ++static_cast<Watch*>(arg)->reads;
            return SQLITE_OK;
        }
    };
    for (const Case& c : cases) {
        gd->exec("DELETE FROM MonthlyAutoBreakdownForCityCharts;");
        gd->exec("DELETE FROM CarDistro;");
        gd->exec(std::string("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 64) "
                             "INSERT INTO CarDistro (Index_ID, Company_ID, City_ID, Car_ID, SellPrice, Sold_This_Month) "
                             "SELECT *, 100, 1 FROM (") + c.offers + ");");
        gd->etMonthlyBreakdown(1951, 0);
        ASSERT_EQ(value("SELECT MIN(rowid) || '-' || MAX(rowid) FROM MonthlyAutoBreakdownForCityCharts;"), "1-64") << c.what;
        {
            Watch watch{connection};
            ASSERT_EQ(sqlite3_set_authorizer(connection, &Watch::authorize, &watch), SQLITE_OK);
            gd->etMonthlyBreakdown(c.year, c.monthIndex);
            EXPECT_EQ(watch.reads > 0, c.readBack) << c.what;
        }
        EXPECT_EQ(value("SELECT COUNT(*) FROM MonthlyAutoBreakdownForCityCharts WHERE Turn = " +
                        std::to_string(c.year * 12 + c.monthIndex + 1) + ";"),
                  "64")
            << c.what;
    }
}

// A vehicle that two companies sell in one city has a row of each company's key; a year on,
// each company's offer takes its own company's row, whichever of the two offers comes first in
// the table, whether the copy remembers the rows it wrote or reads them back.
TEST_F(ReportSetTest, EachCompanysChartRowOfOneVehicleAndCityKeepsItsCompanyAYearOn) {
    ASSERT_TRUE(makeGame("ChartCompanies", 1950, 1));
    struct Case {
        const char* what;
        bool swapped;   // the offers of the year on come in the other company order
        bool readBack;  // the rows are read back rather than remembered
    };
    for (const Case& c : {Case{"in the same order, remembered", false, false}, Case{"swapped, remembered", true, false},
                          Case{"swapped, read back", true, true}}) {
        SCOPED_TRACE(c.what);
        gd->exec("DELETE FROM MonthlyAutoBreakdownForCityCharts;");
        // Company 8 sells vehicle 912 in city 3 at 10, company 9 at 20.
        auto offer = [&](bool swapped, int sold8, int sold9) {
            const std::string of8 = "0, 8, 912, 3, 10, " + std::to_string(sold8);
            const std::string of9 = "0, 9, 912, 3, 20, " + std::to_string(sold9);
            gd->exec("DELETE FROM CarDistro;");
            gd->exec("INSERT INTO CarDistro (Index_ID, Branch_ID, Company_ID, Car_ID, City_ID, SellPrice, Sold_This_Month) "
                     "VALUES (1, " + (swapped ? of9 : of8) + "), (2, " + (swapped ? of8 : of9) + ");");
        };
        offer(false, 1, 1);
        for (int monthIndex = 0; monthIndex < 12; ++monthIndex) gd->etMonthlyBreakdown(1951, monthIndex);
        ASSERT_EQ(column("SELECT rowid || '/' || CompanyID FROM MonthlyAutoBreakdownForCityCharts WHERE Turn = 23413 "
                         "ORDER BY rowid;"),
                  (std::vector<std::string>{"1/8", "2/9"}));
        // January 1952 drops January 1951's key: 3 sold at 10 is 30, 2 at 20 is 40.
        offer(c.swapped, 3, 2);
        if (c.readBack) reports::forgetCityChartRows();
        gd->etMonthlyBreakdown(1952, 0);
        EXPECT_EQ(column("SELECT rowid || '/' || CompanyID || '/' || CarID || '/' || CityID || '/' || Sales || '/' || Units "
                         "FROM MonthlyAutoBreakdownForCityCharts WHERE Turn = 23425 ORDER BY rowid;"),
                  (std::vector<std::string>{"1/8/912/3/30/3", "2/9/912/3/40/2"}));
    }
}

// The month's branches, factories, marketing and racing on top of playMonth's sales:
// N'Djamena (city 1) sells from a branch and a factory, Oakton (2) sells without a branch
// of the player and builds the second vehicle, Pine (3) has a branch that offered nothing
// and a munitions factory being built.
class ReportPagesMonthTest : public ReportSetTest {
protected:
    void furnishMonth() {
        playMonth();
        const std::string p = std::to_string(key - 1);
        gd->exec("UPDATE CitiesInfo SET City_NAME = '<b>Oak</b>' WHERE City_ID = 2;");
        gd->exec("DELETE FROM BranchInfo WHERE Company_ID = 0;");
        gd->exec("UPDATE HistoricalReportPlayerSales SET Cost_Transport = 700, Cost_Labor = 4000, Cost_Branch = 1000, "
                 "Employees = 8, Costs_ImportTax = 30, PossibleMissedSales = 12 WHERE CityID = 1 AND CarID = 901;");
        gd->exec("UPDATE HistoricalReportPlayerSales SET Cost_Transport = 50, Cost_Labor = 4000, Cost_Branch = 1000, "
                 "Employees = 8 WHERE CityID = 1 AND CarID = 902;");
        gd->exec("INSERT INTO HistoricalReportPlayerProduction (Turn, CityID, CarID, Produced, Inventory, UnitCost, "
                 "Cost_Labor, Cost_FactoryLines, Employees) VALUES (" + p + ", 1, 901, 500, 40, 900, 2000, 300, 10), "
                 "(" + p + ", 2, 902, 20, 5, 1000, 0, 0, 0);");
        gd->exec("INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID, Employees, Employee_Wage, Monthly_Cost, "
                 "Current_Dealer, Max_Dealer_Resources, Max_Sales_Resources, Max_Personnal, Max_Sales_Efficiency, "
                 "Dealer_Resources, Sales_Resources, Personnal, Sales_Efficiency) VALUES "
                 "(50, 0, 1, 8, 500, 1000, 2, 10, 10, 10, 10, 10, 10, 5, 5), (51, 0, 3, 2, 300, 600, 1, 0, 0, 0, 0, 0, 0, 0, 0);");
        gd->exec("INSERT INTO Marketing (CompanyID, City, NewspaperBudget, BillboardsBudget, MiscBudget, Employees, Wages) "
                 "VALUES (0, 1, 100, 200, 50, 3, 40);");
        gd->exec("INSERT INTO HistoricalReportPlayerMarketing (Year, Month, CityID, CarID, Newspaper, Billboards, Magazines, "
                 "Sporting, Events, Radio, TV, Internet, Misc, Cost_Labor) VALUES (" + std::to_string((key - 1) / 12) + ", " +
                 std::to_string((key - 1) % 12) + ", 1, -1, 100, 200, 0, 0, 0, 0, 0, 0, 50, 120);");
        gd->exec("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, CarsInProduction, MaxCarsInProduction, "
                 "Monthly_Cost, DifferentComponentsUsed, EquipWearVAL, Finish_Turns, MunitionsProduction) VALUES "
                 "(70, 0, 1, 2, 4, 1000, 3, 0.75, 0, 0), (71, 0, 3, 0, 0, 2000, 0, 1, 2, 1);");
        gd->exec("INSERT INTO CarManufactor (Company_ID, Factory_ID, City_ID, Car_ID, Speed) VALUES (0, 70, 1, 901, 0.5);");
        gd->exec("UPDATE CompanyList SET COST_STORAGE = 444, COST_MANUFACTURING_LINES_FOR_REPORTS = 3000 WHERE ID = 0;");
        // Racing: a series running in the month just played, one between seasons, one
        // whose season has no length.
        const int played = gd->getCurrentTurn(true) == 1 ? 12 : gd->getCurrentTurn(true) - 1;
        gd->exec("INSERT INTO Racing (IndexID, Name) VALUES (901, '<i>Cup</i>'), (902, 'Rally'), (903, 'Sprint');");
        gd->exec("INSERT INTO RacingBudget (Series, CompID, Funding, Income, StartMonth, DeathMonth, CarID, EngineID) "
                 "VALUES (901, 0, 1200, 500, " + std::to_string(played - 2) + ", " + std::to_string(played + 4) +
                 ", 901, 0), (902, 0, 900, 80, " + std::to_string(played - 5) + ", " + std::to_string(played - 3) +
                 ", 0, 0), (903, 0, 700, 0, 4, 4, 0, 0);");
        gd->exec("INSERT INTO RacingHistory (Series, CompID, PlayerWins, Turn, Year) VALUES (901, 0, 2, " +
                 std::to_string((key - 1) % 12) + ", " + std::to_string((key - 1) / 12) + ");");
        gd->exec("INSERT INTO CustomDistricts (CompID, Name, Cities) VALUES (0, 'Nord \xC3\x9C', '2,3'), "
                 "(0, '<s>Bad</s>', '1); DROP TABLE CarInfo; --');");
        for (int id : {110, 126, 1289, 2167, 14475, 14468, 14466, 14740, 11012, 14483, 2193, 12398, 13827, 1766})
            services->words[id] = "w" + std::to_string(id);
        services->words[14466] = "{0}% / {1}";
        services->words[14740] = "{0}%";
        services->words[11012] = "{0}: {1}/{2}";
    }
};

std::string row(const std::vector<std::string>& cells, std::size_t left = 1) { return reports::bodyRow(cells, left); }

// A row of the quarterly or annual summary: label, the two periods, difference and change.
std::string periodRow(const std::vector<std::string>& cells) {
    std::string out = "<tr>";
    for (const std::string& c : cells) out += "<td>" + c + "</td>";
    return out + "</tr>";
}

TEST_F(ReportPagesMonthTest, SalesPagesShowTheWorkedFigures) {
    furnishMonth();
    for (int id : {126, 1289, 11006, 11007, 11008, 11009, 11013, 761, 2380, 14269, 448, 125, 11011, 1291, 14467, 12588,
                   14306, 14302, 14394, 14299, 14297})
        services->words[id] = "w" + std::to_string(id);
    services->words[14483] = "w14483 {0}/{1}";
    ASSERT_FALSE(gd->importTax);
    gd->exec("INSERT INTO CitiesInfo (City_ID, City_NAME, City_COUNTRY) VALUES (4, 'Idle', 'Chad')");
    gd->exec("UPDATE HistoricalReportPlayerSales SET Cost_Transport = 1 WHERE CityID = 2;");
    // Pine keeps a production row of the Roadster with nothing built and no inventory recorded.
    gd->exec("INSERT INTO HistoricalReportPlayerProduction (Turn, CityID, CarID, Produced, Inventory, UnitCost) VALUES (" +
             std::to_string(key - 1) + ", 3, 901, 0, NULL, 900);");
    gd->generateHTMLReport();
    const std::string n = std::to_string(key - 1);
    for (const std::string& name :
         {std::string("DistrictOverView.html"), std::string("citySalesReport.html"), std::string("cityReport1.html"),
          std::string("cityReport2.html"), std::string("cityReport3.html"), "CitiesSP_chart-" + n + ".html",
          "CitiesREP_chart-" + n + ".html"}) {
        ASSERT_TRUE(exists(name)) << name;
        EXPECT_TRUE(wellFormed(page(name))) << name;
        EXPECT_EQ(page(name).find("<b>Oak</b>"), std::string::npos) << name;
        EXPECT_EQ(page(name).find("<img src=x"), std::string::npos) << name;
    }
    // City sales. N'Djamena: 1,003 sold, revenue 1,500,000 + 6,000, costs = transport 750 +
    // the branch's wages and cost 5,000 (one row's value, not summed). Oakton sells without a
    // branch: its costs are its transport of $1 alone. Pine sells nothing: its costs are the
    // branch's 2 x 300 + 600.
    const std::string city = page("citySalesReport.html");
    // Its title is the month and year just entered in their word.
    EXPECT_NE(city.find("<h1>w14483 " + std::to_string(gd->getCurrentTurn(true)) + "/" +
                        std::to_string(gd->getCurrentYear(true)) + "</h1>"),
              std::string::npos)
        << city;
    EXPECT_NE(city.find("type: 'natural', targets: [] }"), std::string::npos) << "the city page names no natural-sort columns";
    EXPECT_NE(city.find("<th><b>w126</b></th>\n<th><b>w1289</b></th><th>"), std::string::npos);
    EXPECT_NE(city.find(row({"<a href=\"cityReport1.html#cityReportID1\">N'Djamena, Chad</a>", "1,003", "500", "12",
                             "$750", "$5,750", "$1,506,000", "$1,500,250"})),
              std::string::npos);
    EXPECT_NE(city.find(row({"<a href=\"cityReport2.html#cityReportID2\">&lt;b&gt;Oak&lt;/b&gt;, Eastland</a>", "234,567",
                             "20", "0", "$1", "$1", "$351,850,500", "$351,850,499"})),
              std::string::npos);
    EXPECT_NE(city.find(row({"<a href=\"cityReport3.html#cityReportID3\">Pine, Westland</a>", "0", "0", "0", "$0",
                             "$1,200", "$0", "-$1,200"})),
              std::string::npos);
    // The cities come in the order of the page's own city map, the same in every series: each
    // label takes the revenue, costs and profit at its place.
    const std::string money = page("CitiesREP_chart-" + n + ".html");
    auto items = [](const std::string& list) {
        std::vector<std::string> out;
        for (std::size_t at = 0, end; (end = list.find(" ,", at)) != std::string::npos; at = end + 2)
            out.push_back(list.substr(at, end - at));
        return out;
    };
    std::smatch labels;
    ASSERT_TRUE(std::regex_search(money, labels, std::regex("var labels = \\[([^\\]]*)\\];"))) << money;
    std::vector<std::vector<std::string>> sets;
    const std::regex set("\\[\"[^\"]*\", \\[([^\\]]*)\\]\\]");
    for (auto it = std::sregex_iterator(money.begin(), money.end(), set); it != std::sregex_iterator(); ++it)
        sets.push_back(items((*it)[1].str()));
    ASSERT_EQ(sets.size(), 3u) << money;
    std::map<std::string, std::string> byCity;
    const std::vector<std::string> cityLabels = items(labels[1].str());
    for (std::size_t i = 0; i < cityLabels.size(); ++i)
        byCity[cityLabels[i]] = (i < sets[0].size() ? sets[0][i] : "?") + "/" + (i < sets[1].size() ? sets[1][i] : "?") +
                                "/" + (i < sets[2].size() ? sets[2][i] : "?");
    EXPECT_EQ(byCity, (std::map<std::string, std::string>{
                          {"\"N\\'Djamena, Chad\"", "1506000/5750/1500250"},
                          {"\"\\u003Cb\\u003EOak\\u003C/b\\u003E, Eastland\"", "351850500/1/351850499"},
                          {"\"Pine, Westland\"", "0/1200/-1200"}}))
        << money;
    // Each city chart is titled by its own word: units sold and built, then money.
    for (const auto& [chart, title] : {std::pair<std::string, std::string>{"CitiesSP_chart-" + n + ".html", "w14299"},
                                       {"CitiesREP_chart-" + n + ".html", "w14297"}})
        EXPECT_NE(page(chart).find("display: true, text: \"" + title + "\""), std::string::npos) << page(chart);
    // A city where nothing was sold, built, spent or stored is left out.
    EXPECT_EQ(city.find("Idle"), std::string::npos);
    // Oakton's page lists the Roadster sold there and the second vehicle built but not sold.
    const std::string oak = page("cityReport2.html");
    EXPECT_NE(oak.find(row({"<a href=\"carReport1.html#carReportID901\">1949 GT Roadster</a>", "Coupe", "234,567", "0",
                            "0", "0", "$351,850,500", "$0"})),
              std::string::npos);
    EXPECT_NE(oak.find(row({"<a href=\"carReport2.html#carReportID902\">1950 Base \"Q\" &lt;img src=x onerror=alert(1)&gt;</a>",
                            "&lt;u&gt;Van&lt;/u&gt;", "0", "20", "5", "0", "$0", "$20,000"})),
              std::string::npos);
    // The city's vehicles under vehicle, type, sales, produced, stock, missed sales, revenue and,
    // without the import tax, production cost last.
    EXPECT_NE(oak.find("<th><b>w761</b></th><th><b>w14269</b></th><th><b>w1289</b></th><th><b>w448</b></th><th><b>w125"
                       "</b></th><th><b>w11011</b></th><th><b>w1291</b></th><th><b>w12588</b></th>"),
              std::string::npos)
        << oak;
    // A vehicle built there but not sold shows an unrecorded inventory as none.
    EXPECT_NE(page("cityReport3.html")
                  .find(row({"<a href=\"carReport1.html#carReportID901\">1949 GT Roadster</a>", "Coupe", "0", "0", "0", "0",
                             "$0", "$0"})),
              std::string::npos)
        << page("cityReport3.html");
    // The start-up scripts of the city's two vehicle charts take their own words: units, then money.
    EXPECT_NE(oak.find("cityReportID2vehicleSPIchart_data.sets, \"w14306\");"), std::string::npos) << oak;
    EXPECT_NE(oak.find("cityReportID2vehicleREchart_data.sets, \"w14302\");"), std::string::npos) << oak;
    // The type stands right-aligned beside the vehicle's link, like the figures.
    EXPECT_NE(oak.find("1949 GT Roadster</a></td><td align=\"right\">Coupe</td>"), std::string::npos);
    // N'Djamena's box: labour = marketing budgets 350 + factory labour 2,000 + branch wages
    // 4,000; employees 8 at the branch + 3 in marketing + 10 in the factory.
    const std::string nd = page("cityReport1.html");
    // The box's rows are "<tr>\n" and three cells of the cell template one a line.
    EXPECT_NE(nd.find("\n<td class=\"label\">w14475</td><td align=\"right\">21</td>\n"), std::string::npos) << nd;
    EXPECT_NE(nd.find("$6,350"), std::string::npos);
    // Its production cost: 500 built at 900 and the lines' 300.
    EXPECT_NE(nd.find("\n<td class=\"label\">w14394:</td><td align=\"right\">$450,300</td>\n</tr>"), std::string::npos) << nd;
    // Its marketing: the month's budgets 350 and the marketing staff's labour 120.
    EXPECT_NE(nd.find("\n<td class=\"label\">w2380</td><td align=\"right\">$470</td>\n"), std::string::npos);

    // Districts: region 2 holds N'Djamena, region 1 Oakton; the custom district Oakton and
    // Pine; the hostile list counts as no city; the world sums every city but not the
    // fleet deliveries of city 0.
    const std::string districts = page("DistrictOverView.html");
    // The sales page's vehicle cell and the overview's district cell stand on lines of their own;
    // a district page's vehicle cell does not. Both district headings then name sales, produced,
    // inventory, missed sales and revenue.
    const std::string districtColumns =
        "<th><b>w11007</b></th><th><b>w11008</b></th><th><b>w11009</b></th><th><b>w11013</b></th><th><b>w1291</b></th>";
    EXPECT_NE(page("salesReport.html").find("<th><b>w761</b></th>\n<th><b>w1289</b></th>"), std::string::npos);
    EXPECT_NE(districts.find("<th><b>w11006</b></th>\n" + districtColumns), std::string::npos);
    EXPECT_NE(page("districtName-" + std::string("119494948") + "-" + n + ".html").find("<th><b>w761</b></th>" +
                                                                                    districtColumns),
              std::string::npos);
    // Its link back goes to last month's copy of the same district.
    EXPECT_NE(page("districtName-119494948-" + n + ".html").find("districtName-119494948-" + std::to_string(key - 2) + ".html"),
              std::string::npos);
    // The link stands under the previous-month word; the overview's goes to last month's overview.
    EXPECT_NE(page("districtName-119494948-" + n + ".html")
                  .find("<a class=\"previous\" href=\"districtName-119494948-" + std::to_string(key - 2) + ".html\">w14484</a>"),
              std::string::npos)
        << page("districtName-119494948-" + n + ".html");
    EXPECT_NE(districts.find("<a class=\"previous\" href=\"DistrictOverView-" + std::to_string(key - 2) + ".html\">w14484</a>"),
              std::string::npos)
        << districts;
    auto districtRow = [&](const std::string& name, const std::vector<std::string>& figures) {
        std::string code;
        for (char c : name) code += std::to_string(static_cast<int>(static_cast<signed char>(c)));
        std::vector<std::string> cells = {"<a href=\"districtName-" + code + "-" + n + ".html\">" + escapeHtmlText(name) +
                                          "</a>"};
        cells.insert(cells.end(), figures.begin(), figures.end());
        EXPECT_NE(districts.find(row(cells)), std::string::npos) << name;
        EXPECT_TRUE(exists("districtName-" + code + "-" + n + ".html")) << name;
    };
    districtRow("Nord \xC3\x9C", {"234,567", "20", "5", "0", "$351,850,500"});
    districtRow("<s>Bad</s>", {"0", "0", "0", "0", "$0"});
    districtRow("w110", {"235,570", "520", "45", "12", "$353,356,500"});
    // Nord Ü's own page: a row for each of the player's vehicles in production, 0 where it did not
    // sell there. The van sold only in N'Djamena but was built in Oakton; the Roadster sold in
    // Oakton (234,567 at $1,500) and has Pine's empty production row. South (region 2) holds
    // N'Djamena alone, where the van sold 3 at $2,000 but has no production row: none built,
    // none in stock.
    const std::string van = "<a href=\"carReport2.html#carReportID902\">" +
                            escapeHtmlText("1950 Base \"Q\" <img src=x onerror=alert(1)>") + "</a>";
    const struct {
        std::string district;
        std::vector<std::string> cells;
    } vehicleRows[] = {
        {"Nord \xC3\x9C",
         {"<a href=\"carReport1.html#carReportID901\">1949 GT Roadster</a>", "234,567", "0", "0", "0", "$351,850,500"}},
        {"Nord \xC3\x9C", {van, "0", "20", "5", "0", "$0"}},
        {"South", {van, "3", "0", "0", "0", "$6,000"}},
    };
    for (const auto& v : vehicleRows) {
        std::string code;
        for (char c : v.district) code += std::to_string(static_cast<int>(static_cast<signed char>(c)));
        const std::string districtPage = page("districtName-" + code + "-" + n + ".html");
        EXPECT_NE(districtPage.find(row(v.cells)), std::string::npos) << v.district << "\n" << districtPage;
    }
    // Six regions: the last is the map's Outer, and there is no seventh (" 7").
    EXPECT_NE(districts.find("districtName-79117116101114-"), std::string::npos);
    EXPECT_EQ(districts.find("districtName-3255-"), std::string::npos);
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarInfo WHERE Car_ID = 901;"), "1");

    // With the import tax on, the summary and the vehicle tables gain its column after transport
    // and after revenue: N'Djamena's Roadster paid 30 there, the other cities nothing.
    gd->importTax = true;
    services->words[649] = "w649";
    gd->generateHTMLCitySalesReports();
    const std::string taxed = page("citySalesReport.html");
    EXPECT_NE(taxed.find("<th><b>w126</b></th>\n<th><b>w1289</b></th><th><b>w448</b></th><th><b>w11011</b></th>"
                         "<th><b>w649</b></th><th><b>w14467</b></th><th><b>w14468</b></th><th><b>w1291</b></th>"
                         "<th><b>w2167</b></th>"),
              std::string::npos)
        << taxed;
    for (const std::vector<std::string>& cells :
         {std::vector<std::string>{"<a href=\"cityReport1.html#cityReportID1\">N'Djamena, Chad</a>", "1,003", "500", "12",
                                   "$750", "$30", "$5,750", "$1,506,000", "$1,500,250"},
          {"<a href=\"cityReport2.html#cityReportID2\">&lt;b&gt;Oak&lt;/b&gt;, Eastland</a>", "234,567", "20", "0", "$1",
           "$0", "$1", "$351,850,500", "$351,850,499"},
          {"<a href=\"cityReport3.html#cityReportID3\">Pine, Westland</a>", "0", "0", "0", "$0", "$0", "$1,200", "$0",
           "-$1,200"}})
        EXPECT_NE(taxed.find(row(cells)), std::string::npos) << cells[0] << "\n" << taxed;
    // The Roadster's row in N'Djamena: 1,000 sold at 1,500, 500 built at 900 with 40 in stock, 12 missed.
    EXPECT_NE(page("cityReport1.html")
                  .find(row({"<a href=\"carReport1.html#carReportID901\">1949 GT Roadster</a>", "Coupe", "1,000", "500",
                             "40", "12", "$1,500,000", "$30", "$450,000"})),
              std::string::npos)
        << page("cityReport1.html");
}

// A map that names fewer than six regions, and a district name too long for a file name made
// of its code: each district still gets a row that names it and a page of its own.
TEST_F(ReportPagesMonthTest, UnnamedRegionsAndLongDistrictNamesGetPagesOfTheirOwn) {
    furnishMonth();
    services->words[11006] = "Region";
    MapInfo fewer = *services->selectedMap();
    fewer.MapName = "Fewer";
    fewer.RegionNames.resize(4);
    services->selectMap(&services->addMap(fewer));
    const std::string longName(120, 'z');
    gd->exec("INSERT INTO CustomDistricts (CompID, Name, Cities) VALUES (0, '" + longName + "', '1');");
    gd->generateHTMLReport();
    const std::string districts = page("DistrictOverView.html");
    std::vector<std::string> links;
    for (size_t at = districts.find("href=\"districtName-"); at != std::string::npos;
         at = districts.find("href=\"districtName-", at + 1)) {
        const size_t from = at + 6, to = districts.find('"', from);
        links.push_back(districts.substr(from, to - from));
        EXPECT_TRUE(exists(links.back())) << links.back();
        EXPECT_LT(links.back().size(), 255u) << links.back();
    }
    EXPECT_EQ(links.size(), 10u);
    EXPECT_EQ(std::set<std::string>(links.begin(), links.end()).size(), links.size());
    for (const std::string& name : {std::string(">Region 5<"), std::string(">Region 6<"), ">" + longName + "<"})
        EXPECT_NE(districts.find(name), std::string::npos) << name;
}

// A city without production rows in the month counts no factory staff and no factory costs: Pine
// keeps its branch of 2 at 300 with a building cost of 600 and 1 dealer, takes 4 marketing staff,
// and sells 4 vans at a price the month left unrecorded, which earn nothing.
TEST_F(ReportPagesMonthTest, ACityWithoutProductionCountsOnlyItsBranchAndMarketing) {
    furnishMonth();
    for (int id : {1291, 14300, 2167, 10914, 14480, 14481, 14482, 14475, 14395, 2380, 14283, 14394})
        services->words[id] = "w" + std::to_string(id);
    gd->exec("INSERT INTO Marketing (CompanyID, City, Employees) VALUES (0, 3, 4);");
    gd->exec("INSERT INTO HistoricalReportPlayerSales (Turn, CityID, CarID, Sales, UnitPrice) VALUES (" +
             std::to_string(key - 1) + ", 3, 902, 4, NULL);");
    gd->generateHTMLReport();
    auto cell = [](const std::string& label, const std::string& value) {
        return "<td class=\"label\">" + label + "</td><td align=\"right\">" + value + "</td>";
    };
    auto boxRow = [&](const std::vector<std::string>& c) {
        return "<tr>\n" + cell(c[0], c[1]) + "\n" + cell(c[2], c[3]) + "\n" + cell(c[4], c[5]) + "\n</tr>";
    };
    // Its costs: no transport nor branch cost on the sales row, so the branch's 2 x 300 + 600; its
    // labour the wages alone; its staff the branch's and the marketing's.
    const std::string box = "<table>" + boxRow({"w1291:", "$0", "w14300:", "$1,200", "w2167:", "-$1,200"}) +
                            boxRow({"w10914:", "4", "w14480", "0", "w14481", "0"}) +
                            boxRow({"w14482", "1", "w14475", "6", "w14395:", "$600"}) +
                            boxRow({"w2380", "$0", "w14283:", "$600", "w14394:", "$0"}) + "</table>";
    const std::string pine = page("cityReport3.html");
    EXPECT_NE(pine.find(box), std::string::npos) << pine;
    // Oakton sold 234,567 Roadsters and built 20 vans, 5 of them in stock. It has no branch of the
    // player and no marketing: no dealers, and no staff nor labour beyond its factory's, which has none.
    const std::string oak = page("cityReport2.html");
    for (const std::vector<std::string>& cells : {std::vector<std::string>{"w10914:", "234,567", "w14480", "20", "w14481", "5"},
                                                  {"w14482", "0", "w14475", "0", "w14395:", "$0"}})
        EXPECT_NE(oak.find(boxRow(cells)), std::string::npos) << cells[0] << "\n" << oak;
    EXPECT_NE(pine.find(row({"<a href=\"carReport2.html#carReportID902\">" +
                                 escapeHtmlText("1950 Base \"Q\" <img src=x onerror=alert(1)>") + "</a>",
                             "&lt;u&gt;Van&lt;/u&gt;", "4", "0", "0", "0", "$0", "$0"})),
              std::string::npos)
        << pine;
    EXPECT_NE(page("citySalesReport.html")
                  .find(row({"<a href=\"cityReport3.html#cityReportID3\">Pine, Westland</a>", "4", "0", "0", "$0",
                             "$1,200", "$0", "-$1,200"})),
              std::string::npos);
}

// A vehicle out of production stands on a district's page only with a sale, a unit built or a unit
// in stock there that month. Pine (region 3, East) holds four such vehicles.
TEST_F(ReportPagesMonthTest, ARetiredVehicleStandsOnADistrictPageOnlyWithFiguresThere) {
    furnishMonth();
    const std::string n = std::to_string(key - 1);
    gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Name, Trim, YearBuilt, CarType, Status) VALUES (903, 0, 'Idle', "
             "'A', 1940, 'Coupe', 0), (904, 0, 'Built', 'A', 1940, 'Coupe', 0), (905, 0, 'Stocked', 'A', 1940, 'Coupe', 0), "
             "(906, 0, 'Sold', 'A', 1940, 'Coupe', 0);");
    gd->exec("INSERT INTO HistoricalReportPlayerProduction (Turn, CityID, CarID, Produced, Inventory, UnitCost) VALUES (" +
             n + ", 3, 904, 1, 0, 100), (" + n + ", 3, 905, 0, 1, 100);");
    gd->exec("INSERT INTO HistoricalReportPlayerSales (Turn, CityID, CarID, Sales, UnitPrice) VALUES (" + n +
             ", 3, 906, 1, 100);");
    gd->generateHTMLReport();
    const std::string east = page("districtName-6997115116-" + n + ".html");
    // Links go to carReport (id mod 25); one sold at $100 earns $100.
    const struct {
        int id;
        const char* label;
        std::vector<std::string> figures;  // sold, built, stock, missed, revenue; none when left out
    } rows[] = {{903, "1940 A Idle", {}},
                {904, "1940 A Built", {"0", "1", "0", "0", "$0"}},
                {905, "1940 A Stocked", {"0", "0", "1", "0", "$0"}},
                {906, "1940 A Sold", {"1", "0", "0", "0", "$100"}}};
    for (const auto& r : rows) {
        const std::string id = std::to_string(r.id);
        if (r.figures.empty()) {
            EXPECT_EQ(east.find("carReportID" + id), std::string::npos) << r.label << "\n" << east;
            continue;
        }
        std::vector<std::string> cells = {"<a href=\"carReport" + std::to_string(r.id % 25) + ".html#carReportID" + id +
                                          "\">" + r.label + "</a>"};
        cells.insert(cells.end(), r.figures.begin(), r.figures.end());
        EXPECT_NE(east.find(row(cells)), std::string::npos) << r.label << "\n" << east;
    }
}

// A district's code (each byte of its name as a signed decimal) names its page whole up to 160
// digits; a longer one keeps its first 140 digits and a checksum.
TEST_F(ReportPagesMonthTest, ADistrictCodePast160DigitsIsCutToItsFirst140AndAChecksum) {
    furnishMonth();
    const std::string whole = std::string(52, 'z') + "AA";  // 52 x "122" + "6565": 160 digits
    const std::string cut = std::string(53, 'z') + "A";     // 53 x "122" + "65": 161 digits
    gd->exec("INSERT INTO CustomDistricts (CompID, Name, Cities) VALUES (0, '" + whole + "', '1'), (0, '" + cut + "', '1');");
    gd->generateHTMLReport();
    const std::string n = std::to_string(key - 1);
    auto code = [](const std::string& name) {
        std::string out;
        for (int i = 0; i < static_cast<int>(name.size()); ++i) out += name[i] == 'z' ? "122" : "65";
        return out;
    };
    ASSERT_EQ(code(whole).size(), 160u);
    ASSERT_EQ(code(cut).size(), 161u);
    const std::string districts = page("DistrictOverView.html");
    const std::string wholePage = "districtName-" + code(whole) + "-" + n + ".html";
    EXPECT_NE(districts.find("<a href=\"" + wholePage + "\">" + whole + "</a>"), std::string::npos) << districts;
    EXPECT_TRUE(exists(wholePage));
    std::smatch link;
    ASSERT_TRUE(std::regex_search(districts, link,
                                  std::regex("<a href=\"(districtName-" + code(cut).substr(0, 140) + "h[0-9]+-" + n +
                                             "\\.html)\">" + cut + "</a>")))
        << districts;
    EXPECT_TRUE(exists(link[1].str()));
    EXPECT_FALSE(exists("districtName-" + code(cut) + "-" + n + ".html"));
}

TEST_F(ReportPagesMonthTest, ExpensePagesShowTheWorkedFigures) {
    furnishMonth();
    for (int id : {2389, 14427, 126, 2160, 448, 1289, 2815, 14395, 2694, 14283, 14467, 1291, 14300, 2167, 14289, 2193,
                   14287, 14417, 2438, 2439, 14404, 2441, 2442, 2443, 2444, 14355, 167, 12404, 14285, 14394, 10934, 2684,
                   14393, 120, 14380, 14379, 14375})
        services->words[id] = "w" + std::to_string(id);
    gd->importTax = true;
    gd->generateHTMLReport();
    // The expense pages are numbered one below the month they show.
    const std::string n = std::to_string(key - 2);
    for (const std::string& name :
         {std::string("racingExpenseReport.html"), std::string("marketingExpenseReport.html"),
          std::string("factoryExpenseReport.html"), std::string("branchExpenseReport.html"),
          "RacingExpense_chart-" + n + ".html", "RacingWins_chart-" + n + ".html",
          "MarketingExpensePie_chart-" + n + ".html", "MarketingExpenseHbar_chart-" + n + ".html",
          "FactoryPI_chart-" + n + ".html", "BranchExpensePie_chart-" + n + ".html"}) {
        ASSERT_TRUE(exists(name)) << name;
        EXPECT_TRUE(wellFormed(page(name))) << name;
        EXPECT_EQ(page(name).find("<i>Cup"), std::string::npos) << name;
    }
    // Racing: 1,200 over a 6-month season = 200 a month, income 500, profit 300; between
    // seasons the profit shows 0; a season without length funds 0 a month.
    const std::string racing = page("racingExpenseReport.html");
    // The series cell of the header stands on a line of its own.
    EXPECT_NE(racing.find("<th><b>w2389</b></th>\n<th><b>w14427</b></th>"), std::string::npos);
    EXPECT_NE(racing.find(row({"&lt;i&gt;Cup&lt;/i&gt;", "1949 GT Roadster", "w12398", "$200", "$500", "$300", "2"}, 3)),
              std::string::npos);
    EXPECT_NE(racing.find(row({"Rally", "w1766", "w13827", "$450", "$80", "$0", "0"}, 3)), std::string::npos);
    EXPECT_NE(racing.find(row({"Sprint", "w1766", "w13827", "$0", "$0", "$0", "0"}, 3)), std::string::npos);
    EXPECT_NE(page("RacingExpense_chart-" + n + ".html").find("200 ,0 ,0 ,"), std::string::npos);
    // The chart pages name their series in the order the values come (income, funding, profit) and then
    // the chart's title; the wins chart its one series and its title.
    for (const auto& [chart, words] :
         {std::pair<std::string, std::vector<std::string>>{"RacingExpense_chart-" + n + ".html",
                                                           {"\"w1291\"", "\"w14300\"", "\"w2167\"", "\"w14289\""}},
          {"RacingWins_chart-" + n + ".html", {"\"w2193\"", "\"w14287\""}}}) {
        const std::string text = page(chart);
        std::size_t at = 0;
        for (const std::string& w : words) {
            at = text.find(w, at);
            ASSERT_NE(at, std::string::npos) << chart << " " << w;
        }
    }
    // In January the month played is December, 12: a season whose last month is 12
    // (DeathMonth 13) is running, 600 over one month against income 900.
    ASSERT_EQ(gd->getCurrentTurn(true), 1);
    gd->exec("INSERT INTO Racing (IndexID, Name) VALUES (904, 'Winter');");
    gd->exec("INSERT INTO RacingBudget (Series, CompID, Funding, Income, StartMonth, DeathMonth, CarID, EngineID) "
             "VALUES (904, 0, 600, 900, 12, 13, 0, 0);");
    gd->generateHTMLRacingExpenseReport();
    EXPECT_NE(page("racingExpenseReport.html").find(row({"Winter", "w1766", "w12398", "$600", "$900", "$300", "0"}, 3)),
              std::string::npos);

    // Marketing: budgets 100 + 200 + 50 = 350; staff 3 x 40 = 120 apart.
    const std::string marketing = page("marketingExpenseReport.html");
    // The city cells of the marketing, factory and branch headers stand on lines of their own;
    // the branch header has a blank before its building cell.
    EXPECT_NE(marketing.find("<th><b>w126</b></th>\n<th><b>w2160</b></th>"), std::string::npos);
    // The whole marketing header: city, budget total, the nine media (sports under its own
    // word, as in the pie) and the staff cost.
    EXPECT_NE(marketing.find("<th><b>w126</b></th>\n<th><b>w2160</b></th><th><b>w14417</b></th><th><b>w2438</b></th>"
                             "<th><b>w2439</b></th><th><b>w14404</b></th><th><b>w2441</b></th><th><b>w2442</b></th>"
                             "<th><b>w2443</b></th><th><b>w2444</b></th><th><b>w14355</b></th><th><b>w167</b></th>"),
              std::string::npos)
        << marketing;
    EXPECT_NE(page("factoryExpenseReport.html").find("<th><b>w126</b></th>\n<th><b>w448</b></th>"), std::string::npos);
    EXPECT_NE(page("branchExpenseReport.html")
                  .find("<th><b>w126</b></th>\n<th><b>w1289</b></th><th><b>w2815</b></th><th><b>w14395</b></th>"
                        "<th><b>w2694</b></th> <th><b>w14283</b></th><th><b>w14467</b></th><th><b>w2684</b></th>"
                        "<th><b>w14393</b></th>"),
              std::string::npos);
    EXPECT_NE(marketing.find(row({"<a href=\"cityReport1.html#cityReportID1\">N'Djamena, Chad</a>", "$350", "$100",
                                  "$200", "$0", "$0", "$0", "$0", "$0", "$0", "$50", "$120"})),
              std::string::npos);
    // The staff cost's summary row ends in two empty pairs.
    EXPECT_NE(marketing.find("<td align=\"right\">$120</td><td class=\"gap\"></td><td class=\"label\"></td><td "
                             "align=\"right\"></td><td class=\"gap\"></td><td class=\"label\"></td><td "
                             "align=\"right\"></td></tr>"),
              std::string::npos);
    // The pie's lists joined by ", " and closed by a space; the bars' labels each followed by " , ".
    const std::string pie = page("MarketingExpensePie_chart-" + n + ".html");
    EXPECT_NE(pie.find("[100, 200, 0, 0, 0, 0, 0, 0, 50, 120 ]"), std::string::npos) << pie;
    EXPECT_NE(pie.find("[ randomColor(0.5) , randomColor(0.5) , randomColor(0.5) , randomColor(0.5) , randomColor(0.5) "
                       ", randomColor(0.5) , randomColor(0.5) , randomColor(0.5) , randomColor(0.5) , randomColor(0.5) ]"),
              std::string::npos)
        << pie;
    EXPECT_NE(page("MarketingExpenseHbar_chart-" + n + ".html").find("\"N\\'Djamena, Chad\" , "), std::string::npos);
    // The pie and the summary label the media by their own words: sports by its pie word, events
    // with a colon in the summary only. The summary takes three pairs a row, the staff cost last.
    EXPECT_NE(pie.find("var labels = [\"w14417:\", \"w2438:\", \"w2439:\", \"w14404\", \"w2441\", \"w2442:\", "
                       "\"w2443:\", \"w2444:\", \"w14355:\", \"w167:\" ];"),
              std::string::npos)
        << pie;
    EXPECT_NE(marketing.find("<table class=\"summary\">" +
                             reports::summaryRow({"w14417:", "$100", "w2438:", "$200", "w2439:", "$0"}) +
                             reports::summaryRow({"w14404", "$0", "w2441:", "$0", "w2442:", "$0"}) +
                             reports::summaryRow({"w2443:", "$0", "w2444:", "$0", "w14355:", "$50"}) +
                             reports::summaryRow({"w167:", "$120", "", "", "", ""})),
              std::string::npos)
        << marketing;

    // Factories. N'Djamena: utilisation 2/4 = 50%, line speed 50 -> index 25; upkeep
    // 900 x 4/6 + 100 + 3 x 20 = 760; per vehicle (760 + 2,000) / 500 = 5 (5.52 cut);
    // production 500 x 900; wear (1 - 0.75) = 25%. Pine: being built (***), a munitions
    // factory: upkeep 1,800 x 2/2 + 200 plus its 2,000; nothing built, so per vehicle is
    // the upkeep and labour; no maximum, so utilisation 0.
    const std::string factory = page("factoryExpenseReport.html");
    const std::vector<std::size_t> factoryTexts = {0, 3, 4};  // the city, wear and utilisation cells stand left
    // "50% / 25" sorts by its figures, not as text; no column sorts from the top down first.
    EXPECT_NE(factory.find("type: 'natural', targets: [4] }, { targets: [], orderSequence"), std::string::npos);
    EXPECT_NE(factory.find(reports::bodyRow({"<a href=\"cityReport1.html#cityReportID1\">N'Djamena, Chad</a>", "500", "40",
                                             "25%", "50% / 25", "10", "$2,000", "$760", "$5", "$450,000"},
                                            factoryTexts)),
              std::string::npos);
    EXPECT_NE(factory.find(reports::bodyRow({"<a href=\"cityReport3.html#cityReportID3\"><i>***Pine, Westland</i></a>", "0",
                                             "0", "0%", "0% / 0", "0", "$0", "$4,000", "$4,000", "$0"},
                                            factoryTexts)),
              std::string::npos);
    EXPECT_NE(factory.find("<td align=\"right\">40</td><td>25%</td><td>50% / 25</td><td align=\"right\">10</td>"),
              std::string::npos);
    // Summary: the lines cost 3,000 plus the munitions factory's 2,000; storage 444; the
    // production cost's row closed by four blanks. The line speed is logged as it averages.
    EXPECT_NE(factory.find("<td align=\"right\">$5,000</td>"), std::string::npos);
    EXPECT_NE(factory.find("<td align=\"right\">$444</td>"), std::string::npos);
    EXPECT_NE(factory.find("<td align=\"right\">$470,000</td><td class=\"gap\"></td><td class=\"label\">&nbsp;</td>"
                           "<td align=\"right\">&nbsp;</td>"),
              std::string::npos);
    EXPECT_NE(factory.find("FactoryPI_chart-" + n + ".html\" width=\"100%\" height=\"100%\"></iframe>\n<br><br>\n"),
              std::string::npos);
    EXPECT_TRUE(logged("Speed: 0"));
    // Oakton's factory built its 20 at 1,000 (the production cost above is 450,000 + 20,000).
    EXPECT_NE(page("FactoryPI_chart-" + n + ".html")
                  .find("\"N\\'Djamena, Chad\" , \"\\u003Cb\\u003EOak\\u003C/b\\u003E, Eastland\" , \"Pine, Westland\" , "),
              std::string::npos);
    // Built and stored per city under their words, and the chart's title.
    EXPECT_NE(page("FactoryPI_chart-" + n + ".html").find("var sets = [[\"w448\", [500 , 20 , 0 , ]], [\"w12404\", [40 , 5 , 0 , ]]];"),
              std::string::npos);
    EXPECT_NE(page("FactoryPI_chart-" + n + ".html").find("text: \"w14285\""), std::string::npos);
    // A second vehicle's history row in each factory city adds its stock, and leaves the
    // factories' own upkeep and cost as they were.
    gd->exec("INSERT INTO HistoricalReportPlayerProduction (Turn, CityID, CarID, Produced, Inventory, UnitCost, "
             "Cost_Labor, Cost_FactoryLines, Employees) VALUES (" + std::to_string(key - 1) + ", 1, 902, 0, 7, 0, 0, 0, 0), "
             "(" + std::to_string(key - 1) + ", 3, 902, 0, 0, 0, 0, 0, 0);");
    gd->generateHTMLFactoryExpenseReport();
    const std::string twice = page("factoryExpenseReport.html");
    EXPECT_NE(twice.find(reports::bodyRow({"<a href=\"cityReport1.html#cityReportID1\">N'Djamena, Chad</a>", "500", "47",
                                           "25%", "50% / 25", "10", "$2,000", "$760", "$5", "$450,000"},
                                          factoryTexts)),
              std::string::npos);
    EXPECT_NE(twice.find(reports::bodyRow({"<a href=\"cityReport3.html#cityReportID3\"><i>***Pine, Westland</i></a>", "0",
                                           "0", "0%", "0% / 0", "0", "$0", "$4,000", "$4,000", "$0"},
                                          factoryTexts)),
              std::string::npos);
    EXPECT_NE(twice.find("<td align=\"right\">$5,000</td>"), std::string::npos);

    // Branches. N'Djamena: wear 100 - 30/40 = 25%; labour 4,000, transport 750, cost 1,000,
    // import tax 30; total 5,750; per vehicle 5,780 / 1,003 = 5. Oakton has sales but no
    // branch: not listed. Pine offered nothing: wages 600 + cost 600, wear 100% without maxima.
    const std::string branch = page("branchExpenseReport.html");
    const std::vector<std::size_t> branchTexts = {0, 2};  // the city and wear cells stand left
    EXPECT_NE(branch.find(reports::bodyRow({"<a href=\"cityReport1.html#cityReportID1\">N'Djamena, Chad</a>", "1,003", "25%",
                                            "$4,000", "$750", "$1,000", "$30", "$5,750", "$5"},
                                           branchTexts)),
              std::string::npos);
    EXPECT_NE(branch.find(reports::bodyRow({"<a href=\"cityReport3.html#cityReportID3\">Pine, Westland</a>", "0", "100%",
                                            "$600", "$0", "$600", "$0", "$1,200", "$1,200"},
                                           branchTexts)),
              std::string::npos);
    EXPECT_NE(branch.find("<td align=\"right\">1,003</td><td>25%</td><td align=\"right\">$4,000</td>"), std::string::npos);
    EXPECT_EQ(branch.find("cityReportID2\""), std::string::npos);
    // The summary's total row closed by two empty pairs; the pie's lists joined by ", ".
    EXPECT_NE(branch.find("<td align=\"right\">$5,750</td><td class=\"gap\"></td><td class=\"label\"></td><td "
                          "align=\"right\"></td><td class=\"gap\"></td><td class=\"label\"></td><td "
                          "align=\"right\"></td></tr>"),
              std::string::npos);
    // The summary: 1,003 sold, transport 750, import tax 30; 8 employees and labour 4,000 (the
    // branch's figures, once); per vehicle 5,780 / 1,003 = 5 and the branch cost 1,000; the total
    // 5,750 without the import tax.
    EXPECT_NE(branch.find("<table class=\"summary\">" +
                          reports::summaryRow({"w14380", "1,003", "w14379", "$750", "w14467", "$30"}) +
                          reports::summaryRow({"w120:", "8", "w14395:", "$4,000", "", ""}) +
                          reports::summaryRow({"w14393:", "$5", "w14375", "$1,000", "", ""}) +
                          reports::summaryRow({"w2684:", "$5,750", "", "", "", ""}) + "</table>"),
              std::string::npos)
        << branch;
    const std::string branchPie = page("BranchExpensePie_chart-" + n + ".html");
    EXPECT_NE(branchPie.find("[4000, 1000, 750, 30]"), std::string::npos) << branchPie;
    EXPECT_NE(branchPie.find("[ randomColor(0.5) , randomColor(0.5) , randomColor(0.5) , randomColor(0.5)]"),
              std::string::npos);
    // A branch without offers whose staff cost 2 x 300 = 600 and building cost 450 differ:
    // total and cost per vehicle both 1,050; the summary's figures stay those of N'Djamena.
    gd->exec("UPDATE BranchInfo SET Monthly_Cost = 450 WHERE Branch_ID = 51;");
    gd->generateHTMLBranchExpenseReport();
    const std::string apart = page("branchExpenseReport.html");
    EXPECT_NE(apart.find(reports::bodyRow({"<a href=\"cityReport3.html#cityReportID3\">Pine, Westland</a>", "0", "100%",
                                           "$600", "$0", "$450", "$0", "$1,050", "$1,050"},
                                          branchTexts)),
              std::string::npos)
        << apart;
    EXPECT_NE(apart.find(reports::summaryRow({"w14393:", "$5", "w14375", "$1,000", "", ""}) +
                         reports::summaryRow({"w2684:", "$5,750", "", "", "", ""})),
              std::string::npos)
        << apart;

    // The summary's company-wide utilisation and production index over finished vehicle
    // factories (munitions and unfinished ones left out): 3 of 4 places, 75%, lines at
    // (0.5 + 0.75) / 2 = 62.5, cut to 62: index 75 / 100 x 62 = 46.5, cut to 46. Both are
    // capped at 100: 5 of 4 places and lines at 1.25 give 100 and 100. 2 of 3 places are
    // 66.7%, cut to 66: index 66 / 100 x 62 = 40.9, cut to 40. Without a production line the
    // speed is 0 (no average, read as 0), so 3 of 4 places give index 0.
    struct Works {
        int cars, places;
        double speedA, speedB;
        const char* summary;
        bool lines = true;
    };
    for (const Works& c : {Works{3, 4, 0.5, 0.75, "75% / 46"}, Works{5, 4, 1.25, 1.25, "100% / 100"},
                           Works{2, 3, 0.5, 0.75, "66% / 40"}, Works{3, 4, 0, 0, "75% / 0", false}}) {
        SCOPED_TRACE(c.summary);
        gd->exec("DELETE FROM FactoryInfo WHERE Company_ID = 0");
        gd->exec("DELETE FROM CarManufactor WHERE Company_ID = 0");
        gd->exec("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, CarsInProduction, MaxCarsInProduction, "
                 "Monthly_Cost, Finish_Turns, MunitionsProduction) VALUES (70, 0, 1, " + std::to_string(c.cars) + ", " +
                 std::to_string(c.places) + ", 1000, 0, 0), (71, 0, 3, 4, 4, 1000, 0, 1), (72, 0, 2, 0, 4, 1000, 2, 0);");
        if (c.lines)
            gd->exec("INSERT INTO CarManufactor (Company_ID, Factory_ID, City_ID, Car_ID, Speed) VALUES (0, 70, 1, 901, " +
                     std::to_string(c.speedA) + "), (0, 70, 1, 902, " + std::to_string(c.speedB) + ");");
        gd->generateHTMLFactoryExpenseReport();
        EXPECT_NE(page("factoryExpenseReport.html").find(std::string("<td align=\"right\">") + c.summary + "</td></tr>"),
                  std::string::npos)
            << page("factoryExpenseReport.html");
    }
    // The summary's costs: the lines cost is the company's 3,000 plus the munitions factory's
    // 1,000, beside storage 444 and labour 2,000. Without the company's row the lines cost
    // starts from 0 and the storage shows a plain 0. The row is taken away inside a savepoint, so
    // whatever follows still finds the company.
    struct Costs {
        bool companyRow;
        const char *lines, *storage;
    };
    for (const Costs& c : {Costs{true, "$4,000", "$444"}, Costs{false, "$1,000", "0"}}) {
        SCOPED_TRACE(c.companyRow ? "with the company's row" : "without the company's row");
        gd->exec("SAVEPOINT costs");
        if (!c.companyRow) gd->exec("DELETE FROM CompanyList WHERE ID = 0;");
        gd->generateHTMLFactoryExpenseReport();
        EXPECT_NE(page("factoryExpenseReport.html").find(reports::summaryRow({"w14394:", c.lines, "w10934", c.storage, "w14395:", "$2,000"})),
                  std::string::npos)
            << page("factoryExpenseReport.html");
        gd->exec("ROLLBACK TO costs");
        gd->exec("RELEASE costs");
    }
    EXPECT_EQ(value("SELECT COUNT(*) FROM CompanyList WHERE ID = 0"), "1");
}

// The statement's three ways to count taxes: paid every third month, a refund left out of
// the expenses but kept in the result.
TEST_F(ReportPagesMonthTest, MonthlyStatementCountsTaxesInTaxMonths) {
    furnishMonth();
    for (int id : {1321, 12992, 13931}) services->words[id] = "w" + std::to_string(id);
    gd->exec("UPDATE CompanyList SET INCOME_INTEREST = 0, INCOME_LTSTOCKSALES = 0, COST_PURCHASED_ASSETS = 5000, "
             "IMPORT_TAX = 7000 WHERE ID = 0;");
    struct Case {
        bool taxMonth;
        std::int64_t tax;
        const char *expenses, *net, *taxes;
    };
    // Income 2,500,000; expenses 1,250,000; assets bought 5,000; import tax 7,000.
    for (const Case& c : std::vector<Case>{
             {true, 100000, "$1,355,000", "$1,145,000", "$107,000"},   // 1,250,000 + 5,000 + 100,000
             {false, 100000, "$1,255,000", "$1,245,000", "$7,000"},    // no tax outside tax months
             {true, -40000, "$1,255,000", "$1,285,000", "-$33,000"}})  // refund: 2,500,000 - 5,000 + 40,000 - 1,250,000
    {
        gd->exec("UPDATE CompanyList SET TAX_PAYMENT = " + std::to_string(c.tax) + " WHERE ID = 0;");
        gd->currentTurn = 1;
        while (((gd->currentYear * 12 + gd->currentTurn) % 3 == 0) != c.taxMonth) ++gd->currentTurn;
        gd->generateHTMLSimpleReport();
        const std::string summary = page("simplyMonthlyReport.html");
        EXPECT_NE(summary.find("<b>w1321</b></td><td style=\"text-align:right\"><i>" + std::string(c.expenses)), std::string::npos)
            << c.tax << c.taxMonth;
        EXPECT_NE(summary.find("<b>w12992:</b></td><td style=\"text-align:right\"><i>" + std::string(c.net)), std::string::npos)
            << c.tax << c.taxMonth;
        EXPECT_NE(summary.find("<b>w13931</b></td><td style=\"text-align:right\"><i>" + std::string(c.taxes)), std::string::npos)
            << c.tax << c.taxMonth;
    }
}

TEST_F(ReportPagesMonthTest, RevenueSummaryAndMarketSharePies) {
    furnishMonth();
    for (int id : {11001, 12992, 14343, 13937}) services->words[id] = "w" + std::to_string(id);
    services->words[172] = "Others";
    gd->exec("UPDATE CompanyList SET INCOME_INTEREST = 1000, INCOME_LTSTOCKSALES = 0, INCOME_MILCONTRACTS = 40000 "
             "WHERE ID = 0;");
    // Month just played: the player sold 300, rival 1 (a hostile name) 500 and rival 2, no
    // longer active, 200 of 1,000.
    const int t = key;
    gd->exec("UPDATE CompanyList SET ACTIVE = 1, COMPANY_NAME = '</script><b>R1' WHERE ID = 1;");
    gd->exec("UPDATE CompanyList SET ACTIVE = 0 WHERE ID = 2;");
    gd->exec("INSERT INTO MonthlyAutoBreakdown (CompanyID, CarID, Sales, Income, Year, Month) VALUES "
             "(0, 901, 300, 0, " + std::to_string(t / 12) + ", " + std::to_string(t % 12) + "), (1, 990, 500, 0, " +
             std::to_string(t / 12) + ", " + std::to_string(t % 12) + "), (2, 991, 200, 0, " + std::to_string(t / 12) +
             ", " + std::to_string(t % 12) + ");");
    gd->generateHTMLReport();
    const std::string n = std::to_string(key - 1);
    for (const std::string& name : {std::string("revenuesReport.html"), "RevenuesPie_chart-" + n + ".html",
                                    "RevenuesPolar_chart-" + n + ".html", std::string("RecentWorldMarketShare.html"),
                                    "MonthlyMarketSharePie_chart-" + std::to_string(t) + ".html"}) {
        ASSERT_TRUE(exists(name)) << name;
        EXPECT_TRUE(wellFormed(page(name))) << name;
        EXPECT_EQ(page(name).find("</script><b>R1"), std::string::npos) << name;
    }
    // Vehicle sales of the cities only; income 2,500,000 + 1,000 interest less 1,250,000 costs.
    const std::string revenue = page("revenuesReport.html");
    EXPECT_NE(revenue.find(reports::summaryRow({"w14343", "$353,356,500", "w13937", "$40,000", "", "$0"})),
              std::string::npos);
    EXPECT_NE(revenue.find("<td class=\"label\">w11001</td><td align=\"right\">$2,501,000</td>"), std::string::npos);
    EXPECT_NE(revenue.find("<td class=\"label\">w12992:</td><td align=\"right\">$1,251,000</td>"), std::string::npos);
    EXPECT_NE(revenue.find("<td class=\"label\">:</td><td align=\"right\">$1,250,000</td>"), std::string::npos);  // the costs
    // The section heads come from the header template, the title and two blanks.
    EXPECT_NE(revenue.find("<th colspan=\"2\">&nbsp;</th><td class=\"gap\"></td><th colspan=\"2\">&nbsp;</th>"),
              std::string::npos);
    // Each of the thirteen sources in its own cell and chart entry: 100, 200, ... 1,300 in the
    // order of the columns; the total adds interest 800 and long-term stock sales 900.
    for (int id : {13938, 1374, 14348, 14349, 14350, 1376, 1378, 14308, 1373, 1381, 14358, 1819})
        services->words[id] = "w" + std::to_string(id);
    gd->exec("UPDATE CompanyList SET INCOME_MILCONTRACTS = 100, INCOME_CIVCONTRACTS = 200, INCOME_CHASSIS = 300, "
             "INCOME_ENGINE = 400, INCOME_GEARBOX = 500, INCOME_DESIGN = 600, INCOME_LASTSOLDASS = 700, INCOME_INTEREST = 800, "
             "INCOME_LTSTOCKSALES = 900, INCOME_DIVIDENDS = 1000, MonthlyPartsIncome = 1100, INCOME_MERCHANDISE = 1200, "
             "INCOME_RACING = 1300 WHERE ID = 0;");
    gd->generateHTMLRevenueReports();
    const std::string sources = page("revenuesReport.html");
    EXPECT_NE(sources.find(reports::summaryRow({"w14343", "$353,356,500", "w13937", "$100", "w13938", "$200"})),
              std::string::npos);
    EXPECT_NE(sources.find(reports::summaryRow({"w1374", "$300", "w14348", "$400", "w14349", "$500"}) +
                           reports::summaryRow({"w14350", "$600", "&nbsp;", "&nbsp;", "&nbsp;", "&nbsp;"})),
              std::string::npos);
    EXPECT_NE(sources.find(reports::summaryRow({"w1376", "$800", "w1378", "$900", "w14308:", "$1,000"})),
              std::string::npos);
    EXPECT_NE(sources.find(reports::summaryRow({"w1373", "$700", "w1381", "$1,100", "w14358", "$1,200"}) +
                           reports::summaryRow({"w1819:", "$1,300", "&nbsp;", "&nbsp;", "&nbsp;", "&nbsp;"})),
              std::string::npos);
    EXPECT_NE(sources.find("<td class=\"label\">w11001</td><td align=\"right\">$2,501,700</td>"), std::string::npos);
    EXPECT_NE(page("RevenuesPie_chart-" + n + ".html")
                  .find("[100 , 200 , 300 , 400 , 500 , 600 , 700 , 800 , 900 , 1000 , 1100 , 1200 , 1300,  353356500  ]"),
              std::string::npos)
        << page("RevenuesPie_chart-" + n + ".html");
    // Both charts' three lists whole: each source under its own chart label in column order (the
    // dividends without the table's colon, racing with it), the vehicle sales last without a comma.
    services->words[1291] = "w1291";
    services->words[14278] = "w14278";
    gd->generateHTMLRevenueReports();
    const std::string values =
        "100 , 200 , 300 , 400 , 500 , 600 , 700 , 800 , 900 , 1000 , 1100 , 1200 , 1300,  353356500  ";
    const std::string labels =
        "\"w13937\" , \"w13938\" , \"w1374\" , \"w14348\" , \"w14349\" , \"w14350\" , \"w1373\" , \"w1376\" , "
        "\"w1378\" , \"w14308\" , \"w1381\" , \"w14358\" , \"w1819:\" , \"w14343\"  ";
    std::string colours;
    for (int i = 0; i < 13; ++i) colours += "randomColor(0.5) , ";
    colours += "randomColor(0.5)  ";
    EXPECT_NE(page("RevenuesPie_chart-" + n + ".html")
                  .find("var values = [" + values + "];\nvar colours = [" + colours + "];\nvar labels = [" + labels + "];"),
              std::string::npos)
        << page("RevenuesPie_chart-" + n + ".html");
    const std::string polar = page("RevenuesPolar_chart-" + n + ".html");
    EXPECT_NE(polar.find("data: { labels: [" + labels + "], datasets: [{ label: \"w14278\", data: [" + values +
                         "], backgroundColor: [" + colours + "] }] }"),
              std::string::npos)
        << polar;
    EXPECT_NE(polar.find("text: \"w1291\","), std::string::npos) << polar;
    // Shares: rival 1 50.0, the player 30.0, the inactive rival among the others 20.0.
    const std::string share = page("MonthlyMarketSharePie_chart-" + std::to_string(t) + ".html");
    EXPECT_NE(share.find("\"\\u003C/script\\u003E\\u003Cb\\u003ER1\", \"\\u003Cscript"), std::string::npos);
    EXPECT_NE(share.find("[50.0 , 30.0 , 20.0 , ]"), std::string::npos);
    EXPECT_NE(share.find("[randomColor(0.5) ,randomColor(0.5) ,randomColor(0.5) ,]"), std::string::npos);
    EXPECT_NE(page("RecentWorldMarketShare.html").find("</h2></center><br><iframe src=\"MonthlyMarketSharePie_chart-"),
              std::string::npos);
    // The previous copy is linked by the previous-copy word.
    EXPECT_NE(page("RecentWorldMarketShare.html")
                  .find("href=\"RecentWorldMarketShare-" + std::to_string(t - 1) + ".html\">w14281</a>"),
              std::string::npos);
    // A month the player sold nothing in: no slice of its own; 500 and 200 of 700.
    gd->exec("DELETE FROM MonthlyAutoBreakdown WHERE CompanyID = 0");
    gd->generateHTMLMarketShareCharts();
    EXPECT_NE(page("MonthlyMarketSharePie_chart-" + std::to_string(t) + ".html").find("[71.4 , 28.6 , ]"), std::string::npos)
        << page("MonthlyMarketSharePie_chart-" + std::to_string(t) + ".html");
    // A damaged row whose company id is the text '1a' groups apart, as the query groups it, and
    // still counts for rival 1: 500 and 50 of 750, the inactive rival's 200 among the others.
    gd->exec("INSERT INTO MonthlyAutoBreakdown (CompanyID, CarID, Sales, Income, Year, Month) VALUES ('1a', 990, 50, 0, " +
             std::to_string(t / 12) + ", " + std::to_string(t % 12) + ");");
    gd->generateHTMLMarketShareCharts();
    EXPECT_NE(page("MonthlyMarketSharePie_chart-" + std::to_string(t) + ".html").find("[66.7 , 6.7 , 26.7 , ]"),
              std::string::npos)
        << page("MonthlyMarketSharePie_chart-" + std::to_string(t) + ".html");
    // Both pies of a month whose rows are the year's only ones, each list whole.
    gd->exec("UPDATE CompanyList SET ACTIVE = 1, COMPANY_NAME = CASE ID WHEN 0 THEN 'Own' WHEN 1 THEN 'Alpha' ELSE 'Beta' "
             "END WHERE ID IN (0, 1, 2);");
    struct PieCase {
        const char* what;
        const char* sold;  // (CompanyID, CarID, Sales) of the month, in table order
        const char* values;
        const char* labels;
        int slices;
        const char* tiedLabels = nullptr;  // the same labels with the level companies the other way round
    };
    const PieCase pies[] = {
        // Nothing sold: a label and a colour for every active company with a row and the others,
        // no values at all.
        {"nothing sold", "(0, 901, 0), (1, 990, 0)", "", "\"Alpha\", \"Own\", \"Others\", ", 3},
        // A single unit: the player's whole and an others slice of 0.
        {"one unit", "(0, 901, 1)", "100.0 , 0.0 , ", "\"Own\", \"Others\", ", 2},
        // Rivals level on 300 of 1,000 come in either order between them (sales alone order the
        // rivals), the player's 400 after them.
        {"two rivals level", "(2, 991, 300), (1, 990, 300), (0, 901, 400)", "30.0 , 30.0 , 40.0 , 0.0 , ",
         "\"Alpha\", \"Beta\", \"Own\", \"Others\", ", 4, "\"Beta\", \"Alpha\", \"Own\", \"Others\", "},
    };
    for (const PieCase& c : pies) {
        gd->exec("DELETE FROM MonthlyAutoBreakdown;");
        gd->exec(std::string("INSERT INTO MonthlyAutoBreakdown (CompanyID, CarID, Sales) VALUES ") + c.sold + ";");
        gd->exec("UPDATE MonthlyAutoBreakdown SET Income = 0, Year = " + std::to_string(t / 12) + ", Month = " +
                 std::to_string(t % 12) + ";");
        gd->generateHTMLMarketShareCharts();
        std::string colours;
        for (int i = 0; i < c.slices; ++i) colours += "randomColor(0.5) ,";
        auto lists = [&](const char* labels) {
            return std::string("var values = [") + c.values + "];\nvar colours = [" + colours +
                   "];\nvar labels = [" + labels + "];";
        };
        for (const std::string& pie : {"MonthlyMarketSharePie_chart-" + std::to_string(t) + ".html",
                                       "MonthlyMarketShareYTDPie_chart-" + std::to_string(t) + ".html"}) {
            const std::string text = page(pie);
            const bool found = text.find(lists(c.labels)) != std::string::npos ||
                               (c.tiedLabels && text.find(lists(c.tiedLabels)) != std::string::npos);
            EXPECT_TRUE(found) << c.what << "\n" << text;
        }
    }
    // Only the twenty best-selling rivals get a slice: rivals 1 to 20 sell 40 each, rival 21
    // sells 10 and the player 100, of 910. Each rival's 40 is 4.4, the player's 11.0, and
    // rival 21's 10 falls among the others, 1.1. A row whose company id is stored as text
    // (and sold nothing) sends the pies to the grouping query: the same twenty.
    {
        std::string sold = "(0, 901, 100), (21, 990, 10)", values, labels;
        for (int id = 1; id <= 20; ++id) {
            sold += ", (" + std::to_string(id) + ", 990, 40)";
            values += "4.4 , ";
            labels += "\"R" + std::to_string(id) + "\", ";
        }
        values += "11.0 , 1.1 , ";
        labels += "\"Own\", \"Others\", ";
        for (int id = 3; id <= 21; ++id)
            gd->exec("INSERT OR IGNORE INTO CompanyList (ID) VALUES (" + std::to_string(id) + ");");
        gd->exec("UPDATE CompanyList SET ACTIVE = 1, COMPANY_NAME = 'R' || ID WHERE ID BETWEEN 1 AND 21;");
        for (const char* extra : {"", ", ('1a', 990, 0)"}) {
            gd->exec("DELETE FROM MonthlyAutoBreakdown;");
            gd->exec("INSERT INTO MonthlyAutoBreakdown (CompanyID, CarID, Sales) VALUES " + sold + extra + ";");
            gd->exec("UPDATE MonthlyAutoBreakdown SET Income = 0, Year = " + std::to_string(t / 12) + ", Month = " +
                     std::to_string(t % 12) + ";");
            gd->generateHTMLMarketShareCharts();
            for (const std::string& pie : {"MonthlyMarketSharePie_chart-" + std::to_string(t) + ".html",
                                           "MonthlyMarketShareYTDPie_chart-" + std::to_string(t) + ".html"}) {
                const std::string text = page(pie);
                EXPECT_NE(text.find("var values = [" + values + "];"), std::string::npos) << extra << "\n" << text;
                EXPECT_NE(text.find("var labels = [" + labels + "];"), std::string::npos) << extra << "\n" << text;
            }
        }
    }
    // Without a company row every cell is the bare "0" (no currency) and both charts hold the
    // vehicle sales alone, still without a separator after them.
    for (int id : {14342, 14179, 14351, 14355, 2684}) services->words[id] = "w" + std::to_string(id);
    gd->exec("DELETE FROM CompanyList WHERE ID = 0;");
    gd->generateHTMLRevenueReports();
    auto head = [](const std::string& title) {
        return "<tr><th colspan=\"2\">" + title + "</th><td class=\"gap\"></td><th colspan=\"2\">&nbsp;</th>"
               "<td class=\"gap\"></td><th colspan=\"2\">&nbsp;</th></tr>\n";
    };
    const std::string nbsp = "&nbsp;";
    const std::string table =
        head("w14342") + reports::summaryRow({"w14343", "$353,356,500", "w13937", "0", "w13938", "0"}) + head(nbsp) +
        head("w14179") + reports::summaryRow({"w1374", "0", "w14348", "0", "w14349", "0"}) +
        reports::summaryRow({"w14350", "0", nbsp, nbsp, nbsp, nbsp}) + head(nbsp) + head("w14351") +
        reports::summaryRow({"w1376", "0", "w1378", "0", "w14308:", "0"}) + head(nbsp) + head("w14355") +
        reports::summaryRow({"w1373", "0", "w1381", "0", "w14358", "0"}) +
        reports::summaryRow({"w1819:", "0", nbsp, nbsp, nbsp, nbsp}) + head(nbsp) +
        reports::summaryRow({"w11001", "0", "w2684:", "0", "w12992:", "0"});
    const std::string alone = page("revenuesReport.html");
    EXPECT_NE(alone.find("<table class=\"summary figures\">\n" + table + "\n</table>"), std::string::npos) << alone;
    EXPECT_NE(page("RevenuesPie_chart-" + n + ".html")
                  .find("var values = [353356500  ];\nvar colours = [randomColor(0.5)  ];\nvar labels = [\"w14343\"  ];"),
              std::string::npos)
        << page("RevenuesPie_chart-" + n + ".html");
    EXPECT_NE(page("RevenuesPolar_chart-" + n + ".html")
                  .find("data: { labels: [\"w14343\"  ], datasets: [{ label: \"w14278\", data: [353356500  ], "
                        "backgroundColor: [randomColor(0.5)  ] }] }"),
              std::string::npos)
        << page("RevenuesPolar_chart-" + n + ".html");
}

// The sales rankings and the market share pies of a report set sum the breakdown rows of one
// read: their pages are the ones each page's own read writes, and a row written between the
// two pages is counted on the second.
TEST_F(ReportSetTest, RankingsAndSharePiesOfAReportSetShareTheirReadUntilARowIsWritten) {
    playMonth();
    services->words[172] = "Others";
    const int y = gd->getCurrentYear(true), m = gd->getCurrentTurn(true), t = y * 12 + m;
    gd->exec("UPDATE CompanyList SET ACTIVE = 1 WHERE ID IN (0, 1, 2);");
    gd->exec("DELETE FROM CarInfo WHERE Car_ID NOT IN (901, 902);");
    gd->exec("DELETE FROM MonthlyAutoBreakdown;");
    gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Name, Trim, YearBuilt, CarType, Status) VALUES "
             "(990, 1, 'Arrow', 'Deluxe', 1932, 'Coupe', 1), (991, 2, 'Hauler', 'S', 1940, 'Truck', 1);");
    auto stamp = [](int k) { return std::to_string(k / 12) + ", " + std::to_string(k % 12); };
    // This month: the player, rival 1, rival 2 without a figure and a row of no company; rival
    // 1 five months back (in the twelve, not in the year) and in a month of no number (in the
    // year alone); the player a year back (in neither).
    gd->exec("INSERT INTO MonthlyAutoBreakdown (CompanyID, CarID, Sales, Income, Year, Month) VALUES (0, 901, 300, 0, " +
             stamp(t) + "), (1, 990, 500, 0, " + stamp(t) + "), (2, 991, NULL, 0, " + stamp(t) + "), (NULL, 902, 25, 0, " +
             stamp(t) + "), (1, 990, 70, 0, " + stamp(t - 5) + "), (1, 990, 100, 0, " + std::to_string(y) +
             ", NULL), (0, 902, 40, 0, " + stamp(t - 12) + ");");
    const std::string monthPie = "MonthlyMarketSharePie_chart-" + std::to_string(t) + ".html";
    const std::string yearPie = "MonthlyMarketShareYTDPie_chart-" + std::to_string(t) + ".html";
    auto rankings = [&] {
        gd->reportSalesRankings(y, m, false, true, gd->reportVehicleDirectory());
        return page("Last12AllVehicleSales.html");
    };
    auto pies = [&] {
        gd->generateHTMLMarketShareCharts();
        return page(monthPie) + page(yearPie);
    };
    const std::string ownRankings = rankings(), ownPies = pies();
    // 990 sells 500 + 70, 901 300 (its 40 of a year back not counted).
    const std::string arrow = row({"1932 Deluxe Arrow", "Coupe", "570"}, 2);
    ASSERT_NE(ownRankings.find(arrow + row({"1949 GT Roadster", "Coupe", "300"}, 2)), std::string::npos) << ownRankings;
    // The month's pie of 825: rival 1 500, rival 2 nothing, the player 300, the row of no
    // company among the others; the year's of 925 with rival 1's 100 more.
    ASSERT_NE(page(monthPie).find("[60.6 , 0.0 , 36.4 , 3.0 , ]"), std::string::npos) << page(monthPie);
    ASSERT_NE(page(yearPie).find("[64.9 , 0.0 , 32.4 , 2.7 , ]"), std::string::npos) << page(yearPie);
    std::string piesAfterTheWrite, rankingsAfterTheWrite;
    {
        GameData::ReportSetReads reads(*gd);
        EXPECT_EQ(rankings(), ownRankings);
        EXPECT_EQ(pies(), ownPies);
        gd->exec("INSERT INTO MonthlyAutoBreakdown (CompanyID, CarID, Sales, Income, Year, Month) VALUES (2, 991, 900, 0, " +
                 stamp(t) + ");");
        piesAfterTheWrite = pies();
        rankingsAfterTheWrite = rankings();
    }
    // Rival 2's 900 of the year's 1,825 first.
    EXPECT_NE(page(yearPie).find("[49.3 , 32.9 , 16.4 , 1.4 , ]"), std::string::npos) << page(yearPie);
    EXPECT_EQ(piesAfterTheWrite, pies());
    EXPECT_EQ(rankingsAfterTheWrite, rankings());
    EXPECT_NE(rankingsAfterTheWrite.find(row({"1940 S Hauler", "Truck", "900"}, 2) + arrow), std::string::npos)
        << rankingsAfterTheWrite;
}

// The breakdown rows the rankings and the pies read are held from one read to the next and only
// the rows written since read again: after every kind of write, a rollback, a schema change or
// a calendar gone back they are the rows (and the order) a read of the whole table gives.
// (The held rows live as long as the connection, so the cases follow one another on it.)
TEST_F(ReportSetTest, HeldBreakdownRowsStayThoseOfTheTableWhateverWasWrittenSince) {
    playMonth();
    const int y = gd->getCurrentYear(true), m = gd->getCurrentTurn(true), t = y * 12 + m;
    using Rows = std::vector<std::string>;
    auto truth = [&](int year, int month) {
        Rows rows;
        const int k = year * 12 + month;
        for (db::Query q = gd->query("SELECT quote(CarID), quote(CompanyID), quote(Sales), Year * 12 + Month > ?3, "
                                     "Year * 12 + Month = ?1, Year = ?2 FROM MonthlyAutoBreakdown WHERE Year * 12 + "
                                     "Month > ?3 OR Year = ?2",
                                     {k, year, k - 12});
             q.next();)
            rows.push_back(q.text(0) + " " + q.text(1) + " " + q.text(2) + " " + q.text(3) + q.text(4) + q.text(5));
        return rows;
    };
    auto held = [&](int year, int month) {
        Rows rows;
        for (const GameData::RecentBreakdownRow& r : gd->recentBreakdownRows(year, month))
            rows.push_back((r.carPlain ? std::to_string(r.car) : "?") + " " +
                           (r.companyNull ? "NULL" : r.companyPlain ? std::to_string(r.company) : "?") + " " +
                           (r.salesNull ? "NULL" : std::to_string(static_cast<long long>(r.sales))) + " " +
                           std::to_string(r.lastTwelve) + std::to_string(r.thisMonth) + std::to_string(r.thisYear));
        return rows;
    };
    auto month = [](int k, int company, int car, int sales) {
        return "INSERT INTO MonthlyAutoBreakdown (CompanyID, CarID, Sales, Income, Year, Month) VALUES (" +
               std::to_string(company) + ", " + std::to_string(car) + ", " + std::to_string(sales) + ", 0, " +
               std::to_string((k - 1) / 12) + ", " + std::to_string((k - 1) % 12 + 1) + ")";
    };
    // Each case from the same fifteen months of rows: its statements, "read" reading the rows
    // for the month (compared there), "back" for three months earlier.
    struct Case {
        const char* what;
        std::vector<std::string> steps;
    };
    const Case cases[] = {
        {"a new month's rows", {"read", month(t, 1, 990, 55), month(t, 0, 901, 66), "read"}},
        {"a row deleted", {"read", "DELETE FROM MonthlyAutoBreakdown WHERE rowid = (SELECT MAX(rowid) - 3 FROM "
                                   "MonthlyAutoBreakdown)", "read"}},
        {"the table emptied and a row written", {"read", "DELETE FROM MonthlyAutoBreakdown", month(t, 2, 991, 7), "read"}},
        {"a row moved by an update", {"read", "UPDATE MonthlyAutoBreakdown SET rowid = rowid + 1000, Sales = 9 WHERE "
                                              "rowid = (SELECT MAX(rowid) - 5 FROM MonthlyAutoBreakdown)", "read"}},
        {"a row written and read, then rolled back",
         {"read", "SAVEPOINT m", month(t, 1, 990, 55), "read", "ROLLBACK TO m", "RELEASE m", "read"}},
        {"a row deleted and read, then rolled back",
         {"read", "SAVEPOINT m", "DELETE FROM MonthlyAutoBreakdown WHERE Year * 12 + Month = " + std::to_string(t - 1),
          "read", "ROLLBACK TO m", "RELEASE m", "read"}},
        {"the table emptied and read, then rolled back within the transaction",
         {"read", "SAVEPOINT m", "SAVEPOINT n", "DELETE FROM MonthlyAutoBreakdown", month(t, 2, 991, 7), "read",
          "ROLLBACK TO n", "RELEASE n", "read", "RELEASE m", "read"}},
        {"a first read after the table was emptied, then rolled back",
         {"SAVEPOINT m", "DELETE FROM MonthlyAutoBreakdown", "read", "ROLLBACK TO m", "RELEASE m", "read"}},
        {"rows replaced through a unique key",
         {"read", "CREATE UNIQUE INDEX OneRowAMonth ON MonthlyAutoBreakdown (CarID, Year, Month)", "read",
          "INSERT OR REPLACE INTO MonthlyAutoBreakdown (CompanyID, CarID, Sales, Year, Month) SELECT CompanyID, CarID, 1, "
          "Year, Month FROM MonthlyAutoBreakdown WHERE rowid % 4 = 0",
          "read", "DROP INDEX OneRowAMonth"}},
        {"the calendar gone back", {"read", "back"}},
        {"a year stored as a fraction", {"read", "INSERT INTO MonthlyAutoBreakdown (CompanyID, CarID, Sales, Year, Month) "
                                                 "VALUES (1, 990, 3, " + std::to_string(y - 1) + ".5, 1)", "read"}},
        // Read by its year alone: as a row written since, and again by the scan after a schema change.
        {"a month before the year's first stored under the year",
         {"read", "INSERT INTO MonthlyAutoBreakdown (CompanyID, CarID, Sales, Year, Month) VALUES (1, 990, 3, " +
                      std::to_string(y) + ", " + std::to_string(m - 12) + ")",
          "read", "CREATE TABLE Aside (a)", "read", "DROP TABLE Aside", "read"}},
        {"the table dropped and made again",
         {"read", "DROP TABLE MonthlyAutoBreakdown",
          "CREATE TABLE MonthlyAutoBreakdown (CompanyID INTEGER, CarID INTEGER, Sales INTEGER, Income INTEGER, Year "
          "INTEGER, Month INTEGER, Produced INTEGER, Inventory INTEGER)",
          month(t, 2, 991, 7), "read"}},
    };
    for (const Case& c : cases) {
        gd->exec("DELETE FROM MonthlyAutoBreakdown WHERE rowid > 0;");
        for (int k = t - 14; k <= t; ++k)
            for (int company : {0, 1, 2}) gd->exec(month(k, company, 900 + (k + company) % 4, k % 100 + company));
        for (const std::string& step : c.steps) {
            if (step == "read" || step == "back") {
                const int back = step == "back" ? 3 : 0;
                const int k = t - back;
                EXPECT_EQ(held((k - 1) / 12, (k - 1) % 12 + 1), truth((k - 1) / 12, (k - 1) % 12 + 1)) << c.what;
            } else {
                try {
                    gd->exec(step);
                } catch (const std::exception& e) {
                    ADD_FAILURE() << c.what << ": " << step << ": " << e.what();
                }
            }
        }
    }
}

// With two games open, the writes and transactions of one do not count for the rows held of
// the other: a row the second wrote inside a transaction is read again after its rollback,
// though the first game committed in between.
TEST_F(ReportSetTest, HeldBreakdownRowsFollowOnlyTheirOwnGamesTransactions) {
    playMonth();
    std::unique_ptr<GameData> first = std::move(gd);
    ASSERT_TRUE(makeGame("Second", 1950, 1));
    const int y = gd->getCurrentYear(true), m = gd->getCurrentTurn(true);
    auto rows = [&](GameData& game) {
        std::vector<std::string> out;
        for (const GameData::RecentBreakdownRow& r : game.recentBreakdownRows(y, m))
            out.push_back(std::to_string(r.car) + " " + std::to_string(static_cast<long long>(r.sales)));
        return out;
    };
    const std::string row = "INSERT INTO MonthlyAutoBreakdown (CompanyID, CarID, Sales, Year, Month) VALUES (1, 990, 5, " +
                            std::to_string(y) + ", " + std::to_string(m) + ")";
    first->exec(row);
    gd->exec(row);
    rows(*first);
    const std::vector<std::string> before = rows(*gd);
    gd->exec("SAVEPOINT m");
    gd->exec(row);
    rows(*gd);
    first->exec("UPDATE CompanyList SET ACTIVE = ACTIVE WHERE ID = 0");
    EXPECT_EQ(rows(*gd).size(), before.size() + 1);
    gd->exec("ROLLBACK TO m");
    gd->exec("RELEASE m");
    EXPECT_EQ(rows(*gd), before);
    gd.reset();
    gd = std::move(first);
}

// A fuel's share counts last year's units of the vehicles whose engine burns exactly that
// fuel: a vehicle naming no engine by an integer id, an engine of no fuel or of another text,
// and a vehicle without a figure add nothing.
TEST_F(ReportSetTest, AFuelsShareCountsTheVehiclesWhoseEngineBurnsIt) {
    playMonth();
    services->words[1861] = "Very high";
    const int y = gd->getCurrentYear(true), m = gd->getCurrentTurn(true);
    gd->exec("DELETE FROM FuelComponents;");
    gd->exec("DELETE FROM CarInfo WHERE Car_ID NOT IN (901, 902);");
    gd->exec("INSERT INTO FuelComponents (Name, PopularityValues, popindexChange, Year, Death) VALUES "
             "('Petrol', 0.6, 0, 1900, 2000), ('Diesel', 0.03, 0, 1900, 2000), (NULL, 0.1, 0, 1900, 2000);");
    gd->exec("INSERT INTO EngineInfo (Engine_ID, Company_ID, Fueltype) VALUES (701, 0, 'Petrol'), (702, 1, 'Diesel'), "
             "(703, 1, NULL), (704, 1, 'Petrol ');");
    gd->exec("UPDATE CarInfo SET Engine_ID = 701, sold_last_year = 300 WHERE Car_ID = 901;");
    gd->exec("UPDATE CarInfo SET Engine_ID = 702, sold_last_year = 100 WHERE Car_ID = 902;");
    gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Engine_ID, sold_last_year) VALUES (903, 1, 701.5, 1000), "
             "(904, 1, 'x701', 1000), (905, 1, 703, 1000), (906, 1, 704, 1000), (907, 1, 701, NULL), (908, 1, 702, 0.6), "
             "(909, 1, 702, 0.6);");
    gd->reportBodyStyleDemand(y, m);
    const std::string demand = page("bodyStyleDemand.html");
    // 300 of 401 and 100 + 0.6 + 0.6 (101.2, shown whole as 101) of 401; the fuel of no name
    // is not the engine of no fuel.
    EXPECT_NE(demand.find("<tr><td>Petrol</td><td>(60.00%) Very high &#9660;</td><td>74.81% </td></tr>"),
              std::string::npos)
        << demand;
    EXPECT_NE(demand.find("<td>25.19% </td></tr>"), std::string::npos) << demand;
    EXPECT_NE(demand.find("<tr><td></td><td>(10.00%) Very high &#9660;</td><td>0.00% </td></tr>"), std::string::npos)
        << demand;
    // The one read gives each fuel what a query of its own would: the total of last year's
    // units over the vehicles whose engine is among the fuel's engines.
    auto ownQuery = [&](const std::string& fuel) {
        return value("SELECT TOTAL(sold_last_year) FROM CarInfo WHERE Engine_ID IN (SELECT Engine_ID FROM EngineInfo "
                     "WHERE Fueltype = '" + fuel + "');");
    };
    EXPECT_EQ(ownQuery("Petrol"), "300.0");
    EXPECT_EQ(ownQuery("Diesel"), "101.2");
    EXPECT_EQ(value("SELECT TOTAL(sold_last_year) FROM CarInfo WHERE Engine_ID IN (SELECT Engine_ID FROM EngineInfo "
                    "WHERE Fueltype = NULL);"),
              "0.0");
}

TEST_F(ReportPagesMonthTest, MoneyChartsAndNetWorth) {
    furnishMonth();
    services->words[10998] = "{0}/{1}: {2}";
    for (int id : {1291, 14300, 1898, 14191, 12668, 14277, 14276, 14275, 16999, 99, 100, 12404, 16994, 14450})
        services->words[id] = "w" + std::to_string(id);
    const int y = gd->getCurrentYear(true), m = gd->getCurrentTurn(true), t = y * 12 + m;
    // Breakdown rows stamped with the month entered: t - 1 holds month 11 (no taxes shown),
    // t = January holds December with the quarter's taxes. Thirteen months are charted: t - 12
    // (December two years back, with its taxes) is the first, t - 13 is left out.
    auto stamp = [](int k) { return std::to_string((k - 1) / 12) + ", " + std::to_string((k - 1) % 12 + 1); };
    gd->exec("INSERT INTO MonthlyFiscalsBreakdown (CompanyID, Income, Interest_Income, Expenses, Taxes_Paid, Year, Month) "
             "VALUES (0, 800, 0, 300, 70, " + stamp(t - 1) + "), (0, 1000, 50, 400, 90, " + stamp(t) + "), "
             "(1, 5, 0, 5, 5, " + stamp(t) + "), (0, 600, 0, 100, 30, " + stamp(t - 12) + "), "
             "(0, 700, 0, 200, 40, " + stamp(t - 13) + ");");
    // Net worth: cash 7,654,321; the finished factory 100,000 (the one being built not);
    // branches 20,000; stock 10 x 900; 100 shares at 25 (a holding without a price adds
    // nothing); debts 1,000 + 2,000 + 3,000.
    const int pm = m == 1 ? 12 : m - 1, py = m == 1 ? y - 1 : y;
    gd->exec("UPDATE FactoryInfo SET Built_Cost = CASE Factory_ID WHEN 70 THEN 100000 ELSE 50000 END WHERE Factory_ID IN (70, 71);");
    gd->exec("UPDATE BranchInfo SET Construction_Cost = 20000 WHERE Branch_ID = 50;");
    gd->exec("UPDATE CarManufactor SET Unit_Cost = 900, Reserve = 10 WHERE Company_ID = 0;");
    gd->exec("DELETE FROM StockOwnership WHERE CompanyID = 0;");
    gd->exec("INSERT INTO StockOwnership (CompanyID, CompanyShares, Shares) VALUES (0, 1, 100), (0, 2, 40);");
    gd->exec("INSERT INTO StockHistory (CompanyID, Year, Turn, SharePrice) VALUES (1, " + std::to_string(py) + ", " +
             std::to_string(pm) + ", 25);");
    gd->exec("UPDATE CompanyList SET LOC_BALANCE = 1000, BONDAMOUNT = 2000, LOANS = 3000 WHERE ID = 0;");
    // The yearly chart, too, takes its rows in the order they are stored.
    gd->exec("INSERT INTO YearlyFiscalsBreakdown (CompanyID, Income, Expenses, Year) VALUES (0, 900, 500, " +
             std::to_string(y - 1) + "), (0, 700, 300, " + std::to_string(y - 2) + ");");
    ASSERT_EQ(m, 1);  // the fixture's game starts in January
    gd->generateHTMLReport();
    const std::string bars = page("MonthlyRevenuesExpensesAndProfits-" + std::to_string(t) + ".html");
    EXPECT_TRUE(wellFormed(bars));
    // The rows are charted in the order they are stored (a month end stores each month after
    // the one before; here December two years back was stored last).
    EXPECT_NE(bars.find("[\"11/" + std::to_string(y - 1) + "\",\"12/" + std::to_string(y - 1) + "\",\"12/" +
                        std::to_string(y - 2) + "\",]"),
              std::string::npos)
        << bars;
    // Profit 800 - 300 = 500, 1,050 - 400 - 90 = 560, 600 - 100 - 30 = 470.
    EXPECT_NE(bars.find("[\"w1291\", [800 , 1050 , 600 , ]], [\"w14300\", [300 , 400 , 100 , ]], [\"w1898\", [0 , 90 , 30 , ]], "
                        "[\"w12992\", [500 , 560 , 470 , ]]"),
              std::string::npos)
        << bars;
    EXPECT_NE(bars.find("w14191"), std::string::npos);  // the chart's title
    // The line charts' captions and titles: the months, the amounts, the month's and the year's title.
    const std::string monthLines = page("MonthlyRevenuesFillLinesChart-" + std::to_string(t) + ".html"),
                      yearLines = page("YearlyRevenuesFillLinesChart.html");
    for (const char* text : {"w12668", "w14277", "w14276"}) EXPECT_NE(monthLines.find(text), std::string::npos) << text;
    for (const char* text : {"w12668", "w14277", "w14275"}) EXPECT_NE(yearLines.find(text), std::string::npos) << text;
    EXPECT_EQ(monthLines.find("w14275"), std::string::npos);
    EXPECT_EQ(yearLines.find("w14276"), std::string::npos);
    EXPECT_NE(yearLines.find("labels: [\"" + std::to_string(y - 1) + "\" ,\"" + std::to_string(y - 2) + "\" ,]"),
              std::string::npos)
        << yearLines;
    EXPECT_TRUE(exists("AllYearProfitsChart.html"));
    // The two lines from the data set template, each followed by a blank, joined by " , ".
    EXPECT_NE(monthLines.find("{ label: \"w1291\", data: [800 , 1050 , 600 , ], fill: true, backgroundColor: "
                              "\"rgba(0,200,0,0.5)\" }  , { label: \"w14300\""),
              std::string::npos)
        << monthLines;
    EXPECT_NE(page("MonthlyRevenueExpenser.html").find("</iframe><br><br><iframe"), std::string::npos);
    EXPECT_NE(page("MonthlyRevenueExpenser.html")
                  .find("href=\"MonthlyRevenueExpenser-" + std::to_string(t - 1) + ".html\">w14281</a>"),
              std::string::npos);
    const std::string worth = page("MyNetWorth.html");
    EXPECT_TRUE(wellFormed(worth));
    EXPECT_NE(worth.find("<h2>1/" + std::to_string(y) + ": 7,779,821</h2>"), std::string::npos);  // digits, no currency
    EXPECT_NE(page("NetworthChart.html").find("[7654321, 100000, 20000, 9000, 2500, -6000, ]"), std::string::npos);
    // Each part under its own name: cash, factories, branches, stock, shares, debts.
    EXPECT_NE(page("NetworthChart.html")
                  .find("\"w16999\" ,\"w99\" ,\"w100\" ,\"w12404\" ,\"w16994\" ,\"w14450\" ,"),
              std::string::npos)
        << page("NetworthChart.html");
    // A line's caption holding a double quote stays inside the chart's script string, in the
    // month's and in the year's line chart alike.
    services->words[14300] = "Costs \"all\"";
    gd->generateHTMLMoneyCharts();
    gd->generateHTMLYearlyProfitChart();
    for (const std::string& name : {"MonthlyRevenuesFillLinesChart-" + std::to_string(t) + ".html",
                                    std::string("YearlyRevenuesFillLinesChart.html")})
        EXPECT_NE(page(name).find("{ label: \"Costs \\\"all\\\"\", data: ["), std::string::npos) << page(name);
}

TEST_F(ReportPagesMonthTest, LicensingPageListsTheDesignsThatEarn) {
    furnishMonth();
    for (int id : {660, 661, 14339, 14338, 14336}) services->words[id] = "w" + std::to_string(id);
    // A chassis out of production that supplied 12 units; an engine with a price alone, out
    // of production (not listed); a rival's engine paying its royalty to the player; in
    // production, an engine offered at $1 that sold nothing is listed, one offered at $0 is not.
    gd->exec("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, OutSourced_Units, ForSaleFee, OutSourced_Income, "
             "Unit_Sell_Price, Status) VALUES (801, 0, '<b>Frame</b>', 12, 100, 6000, 500, 0);");
    gd->exec("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, OutSourced_Units, ForSaleFee, OutSourced_Income, "
             "sellcost, Status, RoyalityComp) VALUES (802, 0, 'Idle', 0, 0, 0, 700, 0, -1), "
             "(803, 3, 'V8', 2, 50, 1800, 900, 1, 0), (804, 0, 'Offered', 0, 0, 0, 1, 1, -1), "
             "(805, 0, 'Spare', 0, 0, 0, 0, 1, -1);");
    gd->generateHTMLReport();
    const std::string page_ = page("licensingRevenuesReport.html");
    EXPECT_TRUE(wellFormed(page_));
    EXPECT_NE(page_.find(row({"w660", "&lt;b&gt;Frame&lt;/b&gt;", "12", "$500", "$100", "$6,000"}, 2)), std::string::npos);
    EXPECT_NE(page_.find(row({"w661", "V8", "2", "$900", "$50", "$1,800"}, 2)), std::string::npos);
    EXPECT_EQ(page_.find("Idle"), std::string::npos);
    EXPECT_NE(page_.find(row({"w661", "Offered", "0", "$1", "$0", "$0"}, 2)), std::string::npos);
    EXPECT_EQ(page_.find("Spare"), std::string::npos);
    EXPECT_NE(page_.find(reports::summaryRow({"w14339", "12", "w14338", "$6,000", "", ""})), std::string::npos);
    // The name column is headed by word 337; the first header cell ends its line.
    for (int id : {131, 337, 124}) services->words[id] = "w" + std::to_string(id);
    gd->generateHTMLLicensingReport();
    EXPECT_NE(page("licensingRevenuesReport.html").find("<th><b>w131</b></th>\n<th><b>w337</b></th><th><b>w124</b></th>"),
              std::string::npos);
    const std::string n = std::to_string(key - 1);
    const std::string pie = page("LicenseRevenuesPie_chart-" + n + ".html");
    EXPECT_NE(pie.find("[6000, 1800, 0, 0, ]"), std::string::npos) << pie;
    EXPECT_NE(pie.find("[ randomColor(0.5) , randomColor(0.5) , randomColor(0.5) , randomColor(0.5) ,]"),
              std::string::npos);
    EXPECT_NE(pie.find("[\"w660\" ,\"w661\" ,"), std::string::npos);
    const std::string bars = page("LicenseRevenuesHbar_chart-" + n + ".html");
    EXPECT_NE(bars.find("[6000, 1800, 0, ]"), std::string::npos) << bars;
    // A vehicle without a trim keeps its year and name; its bar is the name alone. Two gearboxes
    // of 1,500,000,000 units each total 3,000,000,000 (32 bits would wrap it below zero).
    for (int id : {662, 761, 14335, 14333, 14332}) services->words[id] = "w" + std::to_string(id);
    gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Name, Trim, YearBuilt, OutSourced_Units, ForSaleFee, "
             "OutSourced_Income, sellprice, Status) VALUES (950, 0, 'Tourer', NULL, 1948, 3, 0, 300, 0, 1);");
    gd->exec("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Name, OutSourced_Units, ForSaleFee, OutSourced_Income, "
             "Sell_Price, Status) VALUES (851, 0, 'G1', 1500000000, 0, 0, 0, 1), (852, 0, 'G2', 1500000000, 0, 0, 0, 1);");
    gd->generateHTMLLicensingReport();
    const std::string more = page("licensingRevenuesReport.html");
    EXPECT_NE(more.find("<td>1948  Tourer</td>"), std::string::npos) << more;
    EXPECT_NE(page("LicenseRevenuesHbar_chart-" + n + ".html").find("\"Tourer\" ,"), std::string::npos);
    EXPECT_NE(more.find(reports::summaryRow({"w14335", "3,000,000,000", gd->reportWord(14334), "$0", "", ""})),
              std::string::npos)
        << more;
    // Each kind's rows carry its own word: gearbox 662, vehicle 761, as the pie's labels do.
    EXPECT_NE(more.find(row({"w662", "G1", "1,500,000,000", "$0", "$0", "$0"}, 2)), std::string::npos) << more;
    EXPECT_NE(more.find(row({"w662", "G2", "1,500,000,000", "$0", "$0", "$0"}, 2)), std::string::npos) << more;
    EXPECT_NE(more.find(row({"w761", "1948  Tourer", "3", "$0", "$0", "$300"}, 2)), std::string::npos) << more;
    EXPECT_NE(more.find(reports::summaryRow({"w14333", "3", "w14332", "$300", "", ""})), std::string::npos) << more;
    EXPECT_NE(page("LicenseRevenuesPie_chart-" + n + ".html").find("[\"w660\" ,\"w661\" ,\"w662\" ,\"w761\" ,]"),
              std::string::npos)
        << page("LicenseRevenuesPie_chart-" + n + ".html");
    // The bar chart grows past 40 listed designs, counted over the four kinds: 39 chassis and
    // an engine fit, a 41st design makes it 5 x 41 = 205 high.
    for (const char* table : {"ChassisInfo", "EngineInfo", "GearboxInfo", "CarInfo"})
        gd->exec(std::string("DELETE FROM ") + table + ";");
    gd->exec("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, OutSourced_Units, sellcost, Status, RoyalityComp) "
             "VALUES (880, 0, 'E', 0, 1, 1, -1);");
    struct Height {
        int chassis;
        const char* canvas;
    };
    for (const Height& c : {Height{39, "<canvas id=\"chart\" ></canvas>"},
                            Height{40, "<canvas id=\"chart\" height=\"205\"></canvas>"}}) {
        gd->exec("DELETE FROM ChassisInfo;");
        for (int i = 0; i < c.chassis; ++i)
            gd->exec("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, OutSourced_Units, Unit_Sell_Price, Status) "
                     "VALUES (" + std::to_string(700 + i) + ", 0, 'C', 0, 1, 1);");
        gd->generateHTMLLicensingReport();
        EXPECT_NE(page("LicenseRevenuesHbar_chart-" + n + ".html").find(c.canvas), std::string::npos)
            << c.chassis << " chassis\n" << page("LicenseRevenuesHbar_chart-" + n + ".html");
    }
}

TEST_F(ReportPagesMonthTest, VehicleSalesChartsComeInPagesOfSeventeen) {
    furnishMonth();
    services->words[14346] = "Next";
    services->words[14347] = "Previous";
    for (int id : {10914, 12668, 14273, 1906, 14272}) services->words[id] = "w" + std::to_string(id);
    const int t = key;
    auto stamp = [](int k) { return std::to_string((k - 1) / 12) + ", " + std::to_string((k - 1) % 12 + 1); };
    // 18 vehicles sold this month, 1001 best; 1001 also sold in the two months before; 1002
    // is out of production.
    for (int i = 1; i <= 18; ++i) {
        const std::string id = std::to_string(1000 + i);
        gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Name, Trim, YearBuilt, Status) VALUES (" + id + ", 0, 'M" + id +
                 "', 'S', 1950, " + (i == 2 ? "0" : "1") + ");");
        gd->exec("INSERT INTO MonthlyAutoBreakdown (CompanyID, CarID, Sales, Year, Month) VALUES (0, " + id + ", " +
                 std::to_string(100 - i) + ", " + stamp(t) + ");");
    }
    // 1003 sold two months back but not last month: each month keeps its own place.
    gd->exec("INSERT INTO MonthlyAutoBreakdown (CompanyID, CarID, Sales, Year, Month) VALUES (0, 1001, 6, " +
             stamp(t - 2) + "), (0, 1001, 5, " + stamp(t - 1) + "), (0, 1003, 7, " + stamp(t - 2) + ");");
    // 1004 sold in the window's first month, t - 12, and in the months just outside it on either side.
    gd->exec("INSERT INTO MonthlyAutoBreakdown (CompanyID, CarID, Sales, Year, Month) VALUES (0, 1004, 3, " +
             stamp(t - 12) + "), (0, 1004, 50, " + stamp(t - 13) + "), (0, 1004, 60, " + stamp(t + 1) + ");");
    gd->generateHTMLReport();
    const std::string first = page("LastTwelveMonthsVehcileSales-1.html"), second = page("LastTwelveMonthsVehcileSales-2.html");
    EXPECT_TRUE(wellFormed(first));
    auto lines = [](const std::string& text) {
        int count = 0;
        for (std::size_t at = text.find("label: "); at != std::string::npos; at = text.find("label: ", at + 1)) ++count;
        return count;
    };
    EXPECT_EQ(lines(first), 17);
    EXPECT_EQ(lines(second), 1);
    EXPECT_NE(first.find("<a href=\"LastTwelveMonthsVehcileSales-2.html\">Next</a>"), std::string::npos);
    EXPECT_EQ(first.find(">Previous<"), std::string::npos);
    EXPECT_NE(second.find("<a href=\"LastTwelveMonthsVehcileSales-1.html\">Previous</a>"), std::string::npos);
    EXPECT_EQ(second.find(">Next<"), std::string::npos);
    EXPECT_FALSE(exists("LastTwelveMonthsVehcileSales-3.html"));  // two pages, no third
    // Ten leading zeros, then the three months; the ended vehicle starts hidden.
    EXPECT_NE(first.find("data: [0,0,0,0,0,0,0,0,0,0,6 , 5 , 99 , ], fill: false, hidden: false"), std::string::npos)
        << first;
    EXPECT_NE(first.find("data: [0,0,0,0,0,0,0,0,0,0,0,0,98 , ], fill: false, hidden: true"), std::string::npos);
    EXPECT_NE(first.find("data: [0,0,0,0,0,0,0,0,0,0,7 , 0 , 97 , ], fill: false"), std::string::npos);
    EXPECT_NE(first.find("data: [3 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 96 , ], fill: false"), std::string::npos);
    // In January the first and the last label are both Decembers.
    const int y = gd->getCurrentYear(true);
    EXPECT_NE(first.find("labels: [\"12/" + std::to_string(y - 2) + "\",\"1/" + std::to_string(y - 1) + "\","),
              std::string::npos);
    EXPECT_NE(first.find("\"12/" + std::to_string(y - 1) + "\",]"), std::string::npos);
    // The game's first January writes no all-time page; the frame page frames page 0 all the same.
    EXPECT_FALSE(exists("AllTimeVehcileSales-0.html"));
    EXPECT_NE(page("AllTimeAndLastMonthsSales.html").find("AllTimeVehcileSales-0.html"), std::string::npos);
    // Captions and title: months, units and the twelve months' title.
    for (const char* text : {"w12668", "w10914", "w14273"}) EXPECT_NE(first.find(text), std::string::npos) << text;
    EXPECT_TRUE(wellFormed(page("AllTimeAndLastMonthsSales.html")));

    // 40 vehicles sold this month: pages of 17, 17 and 6, each linked to its neighbours alone.
    for (int i = 19; i <= 40; ++i) {
        const std::string id = std::to_string(1000 + i);
        gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Name, Trim, YearBuilt, Status) VALUES (" + id + ", 0, 'M" + id +
                 "', 'S', 1950, 1);");
        gd->exec("INSERT INTO MonthlyAutoBreakdown (CompanyID, CarID, Sales, Year, Month) VALUES (0, " + id + ", " +
                 std::to_string(100 - i) + ", " + stamp(t) + ");");
    }
    gd->generateHTMLVehicleSalesCharts();
    struct Nav {
        int number, lines;
        const char* links;
    };
    const Nav months[] = {
        {1, 17, "<a href=\"LastTwelveMonthsVehcileSales-2.html\">Next</a>"},
        {2, 17, "<a href=\"LastTwelveMonthsVehcileSales-3.html\">Next</a><br><a href=\"LastTwelveMonthsVehcileSales-1.html\">"
                "Previous</a><br>"},
        {3, 6, "<a href=\"LastTwelveMonthsVehcileSales-2.html\">Previous</a><br>"},
    };
    // Every page, full or final, carries the chart's title and its captions: months and units.
    auto titled = [](const std::string& text, const char* title, const char* x) {
        return text.find(std::string("title: { display: true, text: \"") + title + "\" }") != std::string::npos &&
               text.find(std::string("x: { title: { display: true, text: \"") + x + "\" } }") != std::string::npos &&
               text.find("y: { beginAtZero: true, title: { display: true, text: \"w10914\" } }") != std::string::npos;
    };
    for (const Nav& c : months) {
        const std::string text = page("LastTwelveMonthsVehcileSales-" + std::to_string(c.number) + ".html");
        EXPECT_EQ(lines(text), c.lines) << "page " << c.number;
        EXPECT_NE(text.find(std::string("<div class=\"chart-nav\">") + c.links + "</div>"), std::string::npos)
            << "page " << c.number << "\n" << text;
        EXPECT_TRUE(titled(text, "w14273", "w12668")) << "page " << c.number << "\n" << text;
    }

    // Two Januaries on, the all-time chart has a point for each year from the start to the
    // last one; the year under way is not one of them, nor a year before the start.
    const int start = gd->getStartingYear();
    gd->exec("DELETE FROM YearlyAutoBreakdown");
    gd->exec("INSERT INTO YearlyAutoBreakdown (CompanyID, CarID, Sales, Year) VALUES (0, 1001, 40, " +
             std::to_string(start) + "), (0, 1001, 60, " + std::to_string(start + 1) + "), (0, 1001, 999, " +
             std::to_string(start + 2) + "), (0, 1001, 5, " + std::to_string(start - 1) + ");");
    gd->currentYear = start + 2;
    gd->currentTurn = 1;
    gd->generateHTMLVehicleSalesCharts();
    const std::string allTime = page("AllTimeVehcileSales-0.html");
    EXPECT_NE(allTime.find("labels: [\"" + std::to_string(start) + "\",\"" + std::to_string(start + 1) + "\",]"),
              std::string::npos)
        << allTime;
    EXPECT_NE(allTime.find("data: [40 ,60 ,], fill: false"), std::string::npos);
    // Captions and title: years, units and the all-time title.
    for (const char* text : {"w1906", "w10914", "w14272"}) EXPECT_NE(allTime.find(text), std::string::npos) << text;
    // 33 vehicles with yearly sales (1001 and 32 more): page 0 holds 17, page 1 16 and links on
    // to an empty page 2.
    for (int i = 1; i <= 32; ++i)
        gd->exec("INSERT INTO YearlyAutoBreakdown (CompanyID, CarID, Sales, Year) VALUES (0, " + std::to_string(2000 + i) +
                 ", " + std::to_string(500 - i) + ", " + std::to_string(start) + ");");
    gd->generateHTMLVehicleSalesCharts();
    const std::string page0 = page("AllTimeVehcileSales-0.html"), page1 = page("AllTimeVehcileSales-1.html"),
                      page2 = page("AllTimeVehcileSales-2.html");
    EXPECT_EQ(lines(page0), 17);
    EXPECT_EQ(lines(page1), 16);
    EXPECT_EQ(lines(page2), 0);
    EXPECT_NE(page1.find("<a href=\"AllTimeVehcileSales-2.html\">Next</a><br><a href=\"AllTimeVehcileSales-0.html\">"
                         "Previous</a><br>"),
              std::string::npos);
    EXPECT_NE(page2.find("<a href=\"AllTimeVehcileSales-1.html\">Previous</a><br>"), std::string::npos);
    const Nav years[] = {
        {0, 17, "<a href=\"AllTimeVehcileSales-1.html\">Next</a>"},
        {1, 16, "<a href=\"AllTimeVehcileSales-2.html\">Next</a><br><a href=\"AllTimeVehcileSales-0.html\">Previous</a><br>"},
        {2, 0, "<a href=\"AllTimeVehcileSales-1.html\">Previous</a><br>"},
    };
    for (const Nav& c : years) {
        const std::string text = page("AllTimeVehcileSales-" + std::to_string(c.number) + ".html");
        EXPECT_EQ(lines(text), c.lines) << "all-time page " << c.number;
        EXPECT_NE(text.find(std::string("<div class=\"chart-nav\">") + c.links + "</div>"), std::string::npos)
            << "all-time page " << c.number;
        EXPECT_TRUE(titled(text, "w14272", "w1906")) << "all-time page " << c.number << "\n" << text;
    }
    EXPECT_NE(page("AllTimeAndLastMonthsSales.html").find("</iframe><br><br><iframe"), std::string::npos);
}

TEST_F(ReportPagesMonthTest, QuarterlyPageComparesWithTheYearBefore) {
    furnishMonth();
    for (int id : {1894, 1896, 1897, 1898, 1899}) services->words[id] = "w" + std::to_string(id);
    // A text with a "<" (a replaced catalogue) shows as written and opens no tag.
    services->words[1894] = "w1894 <b";
    const int t = key;
    auto stamp = [](int k) { return std::to_string((k - 1) / 12) + ", " + std::to_string((k - 1) % 12 + 1); };
    // This quarter: income 3 x 1,000,000, expenses 1,500,000, taxes 3,000,000 / 3. The same
    // quarter a year before: income 2,000,000, nothing spent, a tax refund (counts as 0).
    gd->exec("INSERT INTO MonthlyFiscalsBreakdown (CompanyID, Income, Expenses, Taxes_Paid, Year, Month) VALUES "
             "(0, 1000000, 1500000, 3000000, " + stamp(t) + "), (0, 1000000, 0, 0, " + stamp(t - 1) + "), "
             "(0, 1000000, 0, 0, " + stamp(t - 2) + "), (0, 2000000, 0, -300000, " + stamp(t - 13) + "), "
             "(0, 9000000, 0, 0, " + stamp(t - 3) + "), (1, 5000000, 0, 0, " + stamp(t) + ");");
    // Racing a year before: 0.2 + 0.1 million in the first and last month of that quarter;
    // the months just outside it raced 5 million each.
    gd->exec("INSERT INTO MonthlyFiscalsBreakdown (CompanyID, CostOfRacing, Year, Month) VALUES (0, 200000, " +
             stamp(t - 14) + "), (0, 100000, " + stamp(t - 12) + "), (0, 5000000, " + stamp(t - 15) + "), "
             "(0, 5000000, " + stamp(t - 11) + ");");
    gd->exec("INSERT INTO MonthlyAutoBreakdown (CompanyID, CarID, Sales, Income, Produced, Inventory, Year, Month) VALUES "
             "(0, 901, 1200, 1800000, 1300, 100, " + stamp(t) + "), (0, 901, 800, 1200000, 0, 0, " + stamp(t - 1) + "), "
             "(0, 901, 0, 0, 7, 0, " + stamp(t - 2) + "), (0, 901, 0, 0, 5000, 0, " + stamp(t - 3) + "), "
             "(0, 777, 5, 5, 5, 5, " + stamp(t) + ");");
    // January closes no quarter: the month end leaves the page of the new game alone; the
    // writer itself compares the quarter to this month.
    gd->generateHTMLReport();
    EXPECT_EQ(page("quarterlyReport.html").find("3.000"), std::string::npos);
    services->words[1881] = "{0}/{1} against {2}/{3}";
    gd->generateHTMLQuarterReport();
    const std::string quarter = page("quarterlyReport.html");
    EXPECT_TRUE(wellFormed(quarter));
    {
        const int m = gd->getCurrentTurn(true), y = gd->getCurrentYear(true);
        EXPECT_NE(quarter.find(std::to_string(m) + "/" + std::to_string(y) + " against " + std::to_string(m) + "/" +
                               std::to_string(y - 1)),
                  std::string::npos)
            << quarter;
    }
    // The change is (now / (|before| + 0.00001) - 1) x 100. Income: 3 / 2.00001 gives 49.99925;
    // nothing spent a year before: 1.5 / 0.00001 - 1 = 149,999, in per cent; before tax the small
    // term is added inside the size: 1.5 / |2 + 0.00001| gives -25.000375.
    for (const auto& cells : std::vector<std::vector<std::string>>{
             {"w1289:", "3.000", "2.000", "1.000", "49.999"},
             {"w1897", "1.500", "0.000", "1.500", "14999900.000"},
             {"w1896", "1.500", "2.000", "-0.500", "-25.000"},
             {"w1898", "1.000", "0.000", "1.000", "9999900.000"},
             {"w1899", "0.500", "2.000", "-1.500", "-75.000"},
             {"w1894 &lt;b", "0.000", "0.300", "-0.300", "-100.000"}})
        EXPECT_NE(quarter.find(periodRow(cells)), std::string::npos) << cells[0] << quarter;
    // The Roadster's quarter, 1,300 + 7 built in its first month, the month before left out; a
    // vehicle that is no longer the player's is left out.
    EXPECT_NE(quarter.find(row({"1949 GT Roadster", "1,307", "2,000", "3,000,000", "100"})), std::string::npos);
    EXPECT_EQ(quarter.find(">5<"), std::string::npos);
    // The model table's header: the model's cell ends its line, the four figures follow.
    EXPECT_NE(quarter.find("<th><b>" + gd->reportWord(117) + "</b></th>\n<th><b>" + gd->reportWord(1902) +
                           "</b></th><th><b>"),
              std::string::npos)
        << quarter;
    // The copy it replaces is named after the month three back.
    EXPECT_NE(quarter.find("quarterlyReport-" + std::to_string(t - 3) + ".html"), std::string::npos);
    EXPECT_TRUE(wellFormed(page("annualReport.html")));
    // A broken row template (a stray brace) still gives the page, its rows built in.
    writeFile(user + "Sites/QuarterlySummaryTableRows.html", "<tr class=\"mine\">{0}{</tr>");
    gd->reportTemplatesRead_ = false;
    gd->generateHTMLQuarterReport();
    const std::string builtIn = page("quarterlyReport.html");
    EXPECT_EQ(builtIn.find("class=\"error\""), std::string::npos) << builtIn;
    EXPECT_NE(builtIn.find("<tr><td>w1289:</td><td>3.000</td><td>2.000</td><td>1.000</td><td>49.999</td></tr>\n"),
              std::string::npos)
        << builtIn;
    EXPECT_NE(builtIn.find("<tr><td>w1899</td><td>0.500</td><td>2.000</td><td>-1.500</td><td>-75.000</td></tr>\n"),
              std::string::npos);
}

// The annual page sums the rows stamped January to December of the year just ended against
// the year before; the months on either side of each year stay out. Income 1 + 2 = 3 million
// against 0.5 + 0.5 = 1: up 2, (3 / 1.00001 - 1) x 100 = 199.997 per cent. Expenses 0.6
// (0.6000000238 in single precision) against none: (0.6000000238 / 0.00001 - 1) x 100 =
// 5,999,900.238; before tax 2.4000001 against 1, (2.4000001 / 1.00001 - 1) x 100 = 139.998;
// tax 0.9 / 3 = 0.3 against a refund, which counts as 0: 2,999,900.119; after tax 2.1 against
// 1: 109.998.
TEST_F(ReportPagesMonthTest, AnnualPageSumsTheYearJustEndedAgainstTheYearBefore) {
    furnishMonth();
    for (int id : {1894, 1896, 1897, 1898, 1899}) services->words[id] = "w" + std::to_string(id);
    const int y = gd->getCurrentYear(true);
    auto at = [&](int year, int month) { return std::to_string(year) + ", " + std::to_string(month); };
    gd->exec("DELETE FROM MonthlyFiscalsBreakdown");
    gd->exec("DELETE FROM MonthlyAutoBreakdown");
    gd->exec("INSERT INTO MonthlyFiscalsBreakdown (CompanyID, Income, Expenses, Taxes_Paid, Year, Month) VALUES "
             "(0, 1000000, 0, 0, " + at(y - 1, 1) + "), (0, 2000000, 600000, 0, " + at(y - 1, 12) + "), "
             "(0, 0, 0, 900000, " + at(y - 1, 6) + "), (0, 9000000, 0, 0, " + at(y, 1) + "), "
             "(0, 500000, 0, 0, " + at(y - 2, 12) + "), (0, 500000, 0, -300000, " + at(y - 2, 1) + "), "
             "(0, 9000000, 0, 0, " + at(y - 3, 12) + ");");
    gd->exec("INSERT INTO MonthlyAutoBreakdown (CompanyID, CarID, Sales, Income, Produced, Inventory, Year, Month) VALUES "
             "(0, 901, 10, 1000, 20, 3, " + at(y - 1, 1) + "), (0, 901, 5, 500, 0, 2, " + at(y - 1, 12) + "), "
             "(0, 901, 700, 700, 700, 700, " + at(y, 1) + "), (0, 901, 800, 800, 800, 800, " + at(y - 2, 12) + ");");
    services->words[1905] = "The year {0} against {1}";
    gd->generateHTMLannualReport();
    const std::string annual = page("annualReport.html");
    EXPECT_TRUE(wellFormed(annual));
    EXPECT_NE(annual.find("The year " + std::to_string(y - 1) + " against " + std::to_string(y - 2)),
              std::string::npos)
        << annual;
    EXPECT_NE(annual.find("<tr><td>&nbsp;</td><td>" + std::to_string(y - 1) + "</td><td>" + std::to_string(y - 2) +
                          "</td>"),
              std::string::npos)
        << annual;
    // The figures worked above; nothing raced in either year: (0 / 0.00001 - 1) x 100.
    for (const auto& cells : std::vector<std::vector<std::string>>{
             {"w1289:", "3.000", "1.000", "2.000", "199.997"},
             {"w1897", "0.600", "0.000", "0.600", "5999900.238"},
             {"w1896", "2.400", "1.000", "1.400", "139.998"},
             {"w1898", "0.300", "0.000", "0.300", "2999900.119"},
             {"w1899", "2.100", "1.000", "1.100", "109.998"},
             {"w1894", "0.000", "0.000", "0.000", "-100.000"}})
        EXPECT_NE(annual.find(periodRow(cells)), std::string::npos) << cells[0] << annual;
    EXPECT_NE(annual.find(row({"1949 GT Roadster", "20", "15", "1,500", "5"})), std::string::npos) << annual;
    // The copy it replaces is named after the year just ended.
    EXPECT_NE(annual.find("annualReport-" + std::to_string(y - 1) + ".html"), std::string::npos);
    // The model header's first cell ends its line.
    for (int id : {117, 1902, 719}) services->words[id] = "w" + std::to_string(id);
    gd->generateHTMLannualReport();
    EXPECT_NE(page("annualReport.html").find("<th><b>w117</b></th>\n<th><b>w1902</b></th><th><b>w719</b></th>"),
              std::string::npos);
}

TEST_F(ReportPagesMonthTest, DividendPageListsTheHoldings) {
    furnishMonth();
    // Two holdings of one rival (a hostile name) paying 1.5 a share.
    gd->exec("UPDATE CompanyList SET COMPANY_NAME = '<i>R1</i>', DIVIDEND_AMOUNT = 1.5 WHERE ID = 1;");
    gd->exec("DELETE FROM StockOwnership WHERE CompanyID = 0;");
    gd->exec("INSERT INTO StockOwnership (CompanyID, CompanyShares, Shares, DividendIncome) VALUES (0, 1, 1000, 1500), "
             "(0, 1, 200, 300.7);");
    gd->generateHTMLDividendReport();
    const std::string dividends = page("dividendRevenuesReport.html");
    EXPECT_TRUE(wellFormed(dividends));
    EXPECT_NE(dividends.find(row({"&lt;i&gt;R1&lt;/i&gt;", "1,000", "$1.500", "$1,500"})), std::string::npos);
    EXPECT_NE(dividends.find(row({"&lt;i&gt;R1&lt;/i&gt;", "200", "$1.500", "$300"})), std::string::npos);
    EXPECT_NE(page("DivdendRevenuesHbar_chart-" + std::to_string(key - 1) + ".html").find("[1500, 300, ]"),
              std::string::npos);
    EXPECT_NE(dividends.find("DivdendRevenuesHbar_chart-" + std::to_string(key - 1) +
                             ".html\" width=\"100%\" height=\"100%\"></iframe>\n<br><br>\n"),
              std::string::npos);
    // The first header cell ends its line.
    for (int id : {1319, 14309, 14308}) services->words[id] = "w" + std::to_string(id);
    gd->generateHTMLDividendReport();
    // The page replaced moves aside one below the month just played, and the new page links it.
    const std::string copy = "dividendRevenuesReport-" + std::to_string(key - 2) + ".html";
    EXPECT_EQ(page(copy), dividends);
    EXPECT_NE(page("dividendRevenuesReport.html").find("href=\"" + copy + "\">w14484</a>"), std::string::npos)
        << page("dividendRevenuesReport.html");
    EXPECT_NE(page("dividendRevenuesReport.html").find("<th><b>w1319</b></th>\n<th><b>w14309</b></th><th><b>w14308</b></th>"),
              std::string::npos);
}

// Runs each of several statements separated by semicolons (none inside their texts).
void execAll(GameData& gd, const std::string& sql) {
    std::size_t start = 0;
    for (std::size_t end = sql.find(';'); end != std::string::npos; start = end + 1, end = sql.find(';', start))
        if (sql.find_first_not_of(' ', start) < end) gd.exec(sql.substr(start, end - start + 1));
}

// Vehicle detail pages: a section per vehicle of the player on the page of its id mod 25,
// with the cities that sold, built or stocked it.
TEST_F(ReportSetTest, VehicleDetailPagesShowEachVehiclesCities) {
    playMonth();
    services->words[96] = "Fleet";
    for (int id : {761, 126, 1289, 448, 125, 12404, 11011, 1291, 12588, 11000, 11001, 11002, 11003, 11004})
        services->words[id] = "w" + std::to_string(id);
    services->words[14485] = "w14485 {0}/{1}";
    // The Roadster is also built and stocked in Pine (city 3), where it did not sell; in
    // N'Djamena (city 1) it missed 40 sales.
    gd->exec("INSERT INTO HistoricalReportPlayerProduction (Turn, CityID, CarID, Produced, Inventory, UnitCost) VALUES (" +
             std::to_string(key - 1) + ", 3, 901, 50, 7, 900);");
    gd->exec("UPDATE HistoricalReportPlayerSales SET PossibleMissedSales = 40 WHERE Turn = " + std::to_string(key - 1) +
             " AND CityID = 1 AND CarID = 901;");
    gd->generateHTMLReport();
    ASSERT_TRUE(exists("carReport1.html"));
    ASSERT_TRUE(exists("carReport2.html"));
    const std::string roadster = page("carReport1.html"), hostile = page("carReport2.html");
    EXPECT_TRUE(wellFormed(roadster));
    EXPECT_TRUE(wellFormed(hostile));
    // The section in the page section form, its heading the vehicle and the month.
    EXPECT_NE(roadster.find("<div id=\"carReportID901\" class=\"page\" style=\"\"><h1 align=\"center\">1949 GT Roadster "),
              std::string::npos);
    // The heading's month and year are those of the month being entered, January 1950.
    EXPECT_NE(roadster.find("<h1 align=\"center\">1949 GT Roadster w14485 1/1950"), std::string::npos);
    // Sales 1,000 + 234,567 + 999,999 fleet units; revenue 1,000 x 1,500 + 234,567 x 1,500 +
    // 999,999 x 1; production 50 x 900.
    auto line = [](const std::string& a, const std::string& av, const std::string& b, const std::string& bv) {
        return "<tr><td><b>" + a + "</b>&ensp;</td><td>" + av + "</td><td></td><td>&emsp;&emsp;&emsp;</td><td><b>" + b +
               "</b>&ensp;</td><td>" + bv + "</td></tr>";
    };
    EXPECT_NE(roadster.find("<table>" + line("w11000", "1,235,566", "w11001", "$354,350,499") +
                            line("w11002", "50", "w11003", "$45,000") + line("w11004", "7", "", "") +
                            "</table>\n<br><br>\n<table id=\"table_carReportID901\" class=\"display\""),
              std::string::npos)
        << roadster;
    // The city table's columns: city, sales, produced, stock, missed sales, revenue, production cost.
    EXPECT_NE(roadster.find("<thead><tr><th><b>w126</b></th><th><b>w1289</b></th><th><b>w448</b></th><th><b>w125</b></th>"
                            "<th><b>w11011</b></th><th><b>w1291</b></th><th><b>w12588</b></th></tr></thead>"),
              std::string::npos)
        << roadster;
    // A branch city shows its missed sales; fleet deliveries unlinked with no missed sales; a city
    // that only built shows no sales.
    EXPECT_NE(roadster.find(row({"<a href=\"cityReport1.html#cityReportID1\">N'Djamena, Chad</a>", "1,000", "0", "0", "40",
                                 "$1,500,000", "$0"})),
              std::string::npos);
    EXPECT_NE(roadster.find(row({"Fleet", "999,999", "0", "0", "0", "$999,999", "$0"})), std::string::npos);
    EXPECT_NE(roadster.find("<a href=\"cityReport3.html#cityReportID3\">Pine, Westland</a></td><td align=\"right\">0</td>"
                            "<td align=\"right\">50</td><td align=\"right\">7</td><td align=\"right\">0</td>"
                            "<td align=\"right\">$0</td><td align=\"right\">$45,000</td>"),
              std::string::npos);
    // The table script, the chart data from "dynamicFormat_" templates, the charts drawn on
    // load, and canvases without a height attribute for three cities.
    EXPECT_NE(roadster.find("$(document).ready(function(){$('#table_carReportID901').DataTable({bLengthChange: false,"
                            "\"iDisplayLength\": 25,columnDefs: [{ type: 'natural', targets: [] }]});} );"),
              std::string::npos);
    // Cities in the order the history holds them: the branches' rows, the fleet deliveries, then
    // the city that only built.
    EXPECT_NE(roadster.find("var carReportID901vehicleSPIchart_data = { labels: [\"N\\'Djamena, Chad\" ,\"Oakton, "
                            "Eastland\" ,\"Fleet\" ,\"Pine, Westland\" ,], sets: [[\"w1289\", [1000 ,234567 ,999999 ,0 ,]]"),
              std::string::npos);
    EXPECT_NE(roadster.find("detailBars('carReportID901vehicleREchart', carReportID901vehicleREchart_data.labels"),
              std::string::npos);
    EXPECT_NE(roadster.find("<br><br><br><div id=\"divpartCarReportID901vehicleSPIchart\" style=\"width: 99%;\" ><canvas "
                            "id=\"carReportID901vehicleSPIchart\" ></canvas></div>"),
              std::string::npos);
    // The hostile name shows as text, in the title and in the chart script.
    EXPECT_NE(hostile.find("1950 Base \"Q\" &lt;img src=x onerror=alert(1)&gt;"), std::string::npos);
    EXPECT_EQ(hostile.find("<img src=x"), std::string::npos);
    // The sales page links each vehicle to its section, under the columns vehicle (on a line of its
    // own), sales, produced, stock, missed sales, revenue and production cost.
    EXPECT_NE(page("salesReport.html").find("<a href=\"carReport1.html#carReportID901\">1949 GT Roadster</a>"),
              std::string::npos);
    EXPECT_NE(page("salesReport.html").find("<th><b>w761</b></th>\n<th><b>w1289</b></th><th><b>w448</b></th><th><b>w125</b>"
                                            "</th><th><b>w11011</b></th><th><b>w1291</b></th><th><b>w12588</b></th>"),
              std::string::npos);

    // A month with nothing of the player's vehicles keeps the earlier pages.
    gd->exec("UPDATE CarInfo SET Status = 0 WHERE Company_ID = 0;");
    execAll(*gd, "DELETE FROM HistoricalReportPlayerSales; DELETE FROM HistoricalReportPlayerProduction;");
    gd->generateHTMLReport();
    EXPECT_EQ(page("carReport1.html"), roadster);
}

// Two production rows of one vehicle and city (the month's copy joins another company's stock of
// the vehicle there too): the city stands once in the vehicle's table, its sales counted once and
// its production and stock summed, not once per production row with the sales repeated.
TEST_F(ReportSetTest, AVehicleCityWithTwoProductionRowsIsShownOnce) {
    playMonth();
    for (int id : {126, 1289, 448, 125, 12404, 11011, 1291, 12588}) services->words[id] = "w" + std::to_string(id);
    const std::string p = std::to_string(key - 1);
    gd->exec("INSERT INTO HistoricalReportPlayerProduction (Turn, CityID, CarID, Produced, Inventory, UnitCost) VALUES "
             "(" + p + ", 1, 901, 10, 7, 900), (" + p + ", 1, 901, 5, 100, 900);");
    gd->generateHTMLReport();
    const std::string roadster = page("carReport1.html");
    // Sales 1,000 at 1,500; produced 10 + 5; stock 7 + 100; cost 15 x 900.
    const std::string city = row({"<a href=\"cityReport1.html#cityReportID1\">N'Djamena, Chad</a>", "1,000", "15", "107",
                                  "0", "$1,500,000", "$13,500"});
    const std::size_t at = roadster.find(city);
    EXPECT_NE(at, std::string::npos) << roadster;
    EXPECT_EQ(roadster.find("cityReportID1\">", at + city.size()), std::string::npos);
    EXPECT_NE(roadster.find("sets: [[\"w1289\", [1000 ,234567 ,999999 ,]]"), std::string::npos);
}

// A vehicle's two canvases take a height only past 40 cities in its table (the fleet row counts):
// the Roadster's three sales rows plus 37 cities that only built it stay without one; one more
// city makes 41 and a height of 5 x 41.
TEST_F(ReportSetTest, AVehiclesCanvasesTakeAHeightPastFortyCities) {
    playMonth();
    const std::string p = std::to_string(key - 1);
    for (int city = 101; city <= 137; ++city)
        gd->exec("INSERT INTO HistoricalReportPlayerProduction (Turn, CityID, CarID, Produced, Inventory, UnitCost) "
                 "VALUES (" + p + ", " + std::to_string(city) + ", 901, 1, 0, 900);");
    const std::string units = "<div id=\"divpartCarReportID901vehicleSPIchart\" style=\"width: 99%;\" ><canvas "
                              "id=\"carReportID901vehicleSPIchart\" ",
                      money = "<div id=\"divpartCarReportID901vehicleREchart\" style=\"width: 99%;\" ><canvas "
                              "id=\"carReportID901vehicleREchart\" ";
    struct Case {
        int cities;
        const char* height;
    };
    for (const Case& c : {Case{40, ""}, Case{41, "height=\"205\""}}) {
        if (c.cities == 41)
            gd->exec("INSERT INTO HistoricalReportPlayerProduction (Turn, CityID, CarID, Produced, Inventory, UnitCost) "
                     "VALUES (" + p + ", 138, 901, 1, 0, 900);");
        gd->generateHTMLReport();
        const std::string roadster = page("carReport1.html");
        EXPECT_NE(roadster.find(units + c.height + "></canvas></div>"), std::string::npos) << c.cities;
        EXPECT_NE(roadster.find(money + c.height + "></canvas></div>"), std::string::npos) << c.cities;
    }
}

TEST_F(ReportSetTest, GradingTextsFollowTheirBands) {
    playMonth();
    for (int id : {2434, 2433, 2432, 2431, 1768, 2429, 2428, 2427, 1861, 501, 1863, 503, 1867})
        services->words[id] = "w" + std::to_string(id);
    struct Ratio {
        float ratio;
        int shown;
        const char* text;
    };
    for (const Ratio& c : std::vector<Ratio>{{0.05f, 3, "(3) w2434"},      {0.1f, 1, "(1) w2433"},  // 0.1f is above 0.1
                                             {0.25f, 2, "(2) w2432"},      {0.35f, 2, "(2) w2431"},
                                             {0.45f, 2, "(2) w1768"},      {0.5f, 5, "(5) w2429"},
                                             {0.7499f, 7, "(7) w2428"},    {0.75f, 8, "(8) w2427"},
                                             // The float next below each bar: 0.2f, 0.3f, 0.4f and 0.6f
                                             // widened lie just above their bars, 0.5f and 0.75f on them.
                                             {std::nextafter(0.1f, 0.0f), 1, "(1) w2434"},
                                             {std::nextafter(0.2f, 0.0f), 1, "(1) w2433"}, {0.2f, 1, "(1) w2432"},
                                             {std::nextafter(0.3f, 0.0f), 1, "(1) w2432"}, {0.3f, 1, "(1) w2431"},
                                             {std::nextafter(0.4f, 0.0f), 1, "(1) w2431"}, {0.4f, 1, "(1) w1768"},
                                             {std::nextafter(0.5f, 0.0f), 1, "(1) w1768"},
                                             {std::nextafter(0.6f, 0.0f), 1, "(1) w2429"}, {0.6f, 1, "(1) w2428"},
                                             {std::nextafter(0.75f, 0.0f), 1, "(1) w2428"},
                                             {1.0f, 9, "(9) w2427"},       {INFINITY, 4, "(4) w2427"},
                                             {NAN, 4, ""}})
        EXPECT_EQ(gd->gradeRatioText(c.ratio, c.shown), c.text) << c.ratio;
    struct Score {
        int value;
        const char *score, *efficiency;
    };
    for (const Score& c : std::vector<Score>{{-5, "(-5) w2434", "(-5) w2434"}, {3, "(3) w2434", "(3) w2434"},
                                             {4, "(4) w2434", "(4) w2433"},    {8, "(8) w2434", "(8) w2433"},
                                             {9, "(9) w2434", "(9) w2432"},    {10, "(10) w2433", "(10) w2432"},
                                             {16, "(16) w2433", "(16) w2431"}, {26, "(26) w2432", "(26) w1768"},
                                             {41, "(41) w1768", "(41) w2429"}, {56, "(56) w2429", "(56) w2428"},
                                             // Each bar of either scale and the whole number beside it.
                                             {15, "(15) w2433", "(15) w2432"}, {19, "(19) w2433", "(19) w2431"},
                                             {20, "(20) w2432", "(20) w2431"}, {25, "(25) w2432", "(25) w2431"},
                                             {29, "(29) w2432", "(29) w1768"}, {30, "(30) w2431", "(30) w1768"},
                                             {39, "(39) w2431", "(39) w1768"}, {40, "(40) w1768", "(40) w1768"},
                                             {49, "(49) w1768", "(49) w2429"}, {50, "(50) w2429", "(50) w2429"},
                                             {55, "(55) w2429", "(55) w2429"}, {59, "(59) w2429", "(59) w2428"},
                                             {60, "(60) w2428", "(60) w2428"},
                                             {70, "(70) w2428", "(70) w2428"}, {71, "(71) w2428", "(71) w2427"},
                                             {74, "(74) w2428", "(74) w2427"}, {75, "(75) w2427", "(75) w2427"}}) {
        EXPECT_EQ(gd->gradeScoreText(c.value), c.score) << c.value;
        EXPECT_EQ(gd->gradeEfficiencyText(c.value), c.efficiency) << c.value;
    }
    struct Share {
        float share;
        const char* text;
    };
    for (const Share& c : std::vector<Share>{{0.0934f, "w1861"}, {0.08f, "w501"}, {0.05f, "w1863"}, {0.03f, "w1768"},
                                             {0.015f, "w2431"}, {0.006f, "w503"},  {0.0049f, "w1867"}, {NAN, "Hummm, something broke I think..."}})
        EXPECT_EQ(gd->popularityShareText(c.share), c.text) << c.share;
    // The two floats next to each bound, widened: 0.09f and 0.07f lie above their bounds, 0.04f, 0.02f,
    // 0.01f and 0.005f below theirs.
    for (const Share& c : std::vector<Share>{{0.09f, "w1861"},         {0.0899999961f, "w501"},
                                             {0.07f, "w501"},          {0.0699999928f, "w1863"},
                                             {0.0400000028f, "w1863"}, {0.04f, "w1768"},
                                             {0.0200000014f, "w1768"}, {0.02f, "w2431"},
                                             {0.0100000007f, "w2431"}, {0.01f, "w503"},
                                             {0.00500000035f, "w503"}, {0.005f, "w1867"}})
        EXPECT_EQ(gd->popularityShareText(c.share), c.text) << std::setprecision(9) << c.share;
}

// The additional pages of a furnished month: demand, ratings and staff, each with its figures.
TEST_F(ReportSetTest, AdditionalPagesShowTheGradedFigures) {
    playMonth();
    for (const auto& [id, text] : std::map<int, std::string>{
             {2434, "Dismal"}, {2433, "Bad"}, {2432, "Very poor"}, {2431, "Poor"}, {1768, "Average"}, {2429, "Good"},
             {2428, "Excellent"}, {2427, "Outstanding"}, {1861, "Very high"}, {501, "High"}, {1863, "Above average"},
             {503, "Low"}, {1867, "Very low"}, {1868, "Gas {0}"}})
        services->words[id] = text;
    // Demand: the turn events raise the coupe in the first region this year.
    writeFile(media + "General/TurnEvents.xml",
              "<Evts><year y=\"1950\"><turn t=\"3\"><GameEvts><vehiclepop selectedIndex=\"11\" pop=\"1\" popR1=\"1.2\" "
              "popR2=\"1\" popR3=\"0.5\" popR4=\"0.5\" popR5=\"0.5\" popR6=\"0.5\"/></GameEvts></turn></year></Evts>");
    execAll(*gd, "DELETE FROM CarTypes; DELETE FROM FuelComponents; UPDATE CarInfo SET sold_last_year = 0;");
    gd->exec("INSERT INTO CarTypes (CarType, SelectedableIndex, Year, Death, NApop, EUpop, SApop, AFpop, ASpop, AUpop) "
             "VALUES ('Coupe', 11, 1950, 1960, 0.0934, 0.05, 0.006, 0.0049, 0.015, 0.03), "
             "('<b>Van</b>', 12, 1940, 1950, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1), ('Gone', 13, 1930, 1949, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1), "
             "('Next', 14, 1951, 1960, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1);");
    gd->exec("INSERT INTO FuelComponents (Name, PopularityValues, popindexChange, Year, Death) VALUES "
             "('Petrol', 0.6, 0.001, 1900, 2000), ('Diesel', 0.03, 0, 1900, 2000), ('Steam', 0.1, -1, 1900, 2000), "
             "('Coal', 0.2, 0, 1950, 1950), ('Atomic', 0.2, 0, 1951, 2000), ('Wood', 0.2, 0, 1900, 1949);");
    gd->exec("INSERT INTO EngineInfo (Engine_ID, Company_ID, Fueltype) VALUES (701, 0, 'Petrol'), (702, 1, 'Diesel');");
    gd->exec("UPDATE CarInfo SET Engine_ID = 701, sold_last_year = 300 WHERE Car_ID = 901;");
    gd->exec("UPDATE CarInfo SET Engine_ID = 702, sold_last_year = 100 WHERE Car_ID = 902;");
    // Marketing: two cities of the player, efficiencies 0.714 and 0.705 in the first, the
    // other seven media in the second.
    gd->exec("DELETE FROM Marketing;");
    gd->exec("INSERT INTO Marketing (CompanyID, City, NewspaperEfficency, BillboardsEfficency, MagsEfficency, "
             "SportsEfficency, EventsEfficency, RadioEfficency, TVEfficency, InternetEfficency, MiscEfficency, Employees, "
             "Wages) VALUES (0, 1, 0.714, 0.705, 0, 0, 0, 0, 0, 0, 0, 5, 1000), "
             "(0, 2, 0.1, 0, 0.3, 0.4, 0.5, 0.6, 0.2, 0.25, 0.35, 0, 0);");
    // Image: the rival's global image 80 is the best; the player 59 and rival 2 60 of it;
    // racing best is the player's 10; nobody has a quality or work image (best 0).
    gd->exec("UPDATE CompanyList SET ACTIVE = 1, OWNER_ID = -1, IMAGE_GLOBAL_GENERAL = 0, IMAGE_QUALITY = 0, DESIGN_LUX = 0, "
             "IMAGE_RACING = 0, IMAGE_WORK = 0;");
    gd->exec("UPDATE CompanyList SET IMAGE_GLOBAL_GENERAL = 59, IMAGE_RACING = 10 WHERE ID = 0;");
    gd->exec("UPDATE CompanyList SET IMAGE_GLOBAL_GENERAL = 80, COMPANY_NAME = '<i>R1</i>' WHERE ID = 1;");
    gd->exec("UPDATE CompanyList SET IMAGE_GLOBAL_GENERAL = 60 WHERE ID = 2;");
    gd->exec("UPDATE CompanyList SET ACTIVE = -1 WHERE ID = 3;");
    // Skills: the player owns rivals 1 and 2.
    gd->exec("UPDATE CompanyList SET OWNER_ID = 0, SKILL_MANUFACTORING = 30, SKILL_RND = 9, SKILL_ADMIN = 9, "
             "SKILL_MARKETING = 9, SKILL_DEALER = 9, DESIGN_ENGINE = 9, DESIGN_CHASSIS = 9, DESIGN_TRANSMISSION = 9, "
             "DESIGN_BODY = 9, DESIGN_LUX = 9, DESIGN_SAFETY = 75 WHERE ID = 1;");
    gd->exec("UPDATE CompanyList SET OWNER_ID = 0, SKILL_MANUFACTORING = 45, SKILL_RND = 10, SKILL_ADMIN = 10, "
             "SKILL_MARKETING = 10, SKILL_DEALER = 10, DESIGN_ENGINE = 10, DESIGN_CHASSIS = 10, DESIGN_TRANSMISSION = 10, "
             "DESIGN_BODY = 10, DESIGN_LUX = 10, DESIGN_SAFETY = 74 WHERE ID = 2;");
    // Skills are stored as reals: the chart averages them before cutting to a whole number.
    gd->exec("UPDATE CompanyList SET DESIGN_ENGINE = CASE ID WHEN 1 THEN 9.6 ELSE 10.6 END WHERE ID IN (1, 2);");
    // Staff: a factory of 1,200 with a wage bill of 3,000,000 in Oakton; a branch of 1,000
    // with 1,999,999 in N'Djamena; administration and researchers at the Pine headquarters.
    execAll(*gd, "DELETE FROM CarManufactor; DELETE FROM BranchInfo; DELETE FROM Researching;");
    execAll(*gd, "UPDATE CarInfo SET Engineers = 0; UPDATE EngineInfo SET Engineers = 0; UPDATE ChassisInfo SET Engineers = 0; "
             "UPDATE GearboxInfo SET Engineers = 0;");
    gd->exec("INSERT INTO CarManufactor (Company_ID, City_ID, Car_ID, Current_Employees, Wages) VALUES (0, 2, 901, 1200, 2500);");
    gd->exec("INSERT INTO BranchInfo (Company_ID, City_ID, Employees, Employee_Wage) VALUES (0, 1, 1000, 1999.999);");
    gd->exec("INSERT INTO Researching (CompanyID, Employees, Wages) VALUES (0, 10, 4000);");
    gd->exec("UPDATE CompanyList SET HQ_ID = 3, ADMIN_EMPS = 40, ADMIN_WAGES = 3000 WHERE ID = 0;");
    // Engineers count while their design has time left (1), not once it is done (0).
    execAll(*gd, "INSERT INTO CarInfo (Car_ID, Company_ID, Status, Completion_Time, Engineers, Wages) VALUES "
                 "(950, 0, 1, 1, 2, 1000), (951, 0, 1, 0, 7, 1000); "
                 "INSERT INTO EngineInfo (Engine_ID, Company_ID, Status, finDate, Engineers, Wages) VALUES "
                 "(750, 0, 1, 1, 3, 2000), (751, 0, 1, 0, 7, 2000); "
                 "INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Status, Finished_Turns, Engineers, Wages) VALUES "
                 "(850, 0, 1, 1, 4, 500), (851, 0, 1, 0, 7, 500); "
                 "INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Status, Finish_Turns, Engineers, Wages) VALUES "
                 "(650, 0, 1, 1, 1, 6000), (651, 0, 1, 0, 7, 6000);");
    gd->generateHTMLReport();

    for (const char* name : {"bodyStyleDemand.html", "marketingEfficiency.html", "marketingEfficiencyPolar_chart.html",
                             "laborSkills.html", "laborSkillPolar_chart.html", "PrestigeImageRatings.html",
                             "PrestigeImageRatingsPolar_chart.html", "EmployeeBreakdownByCity.html",
                             "EmployeeBreakDownNumberofEmps_chart.html", "EmployeeBreakDownTotalWages_chart.html"}) {
        ASSERT_TRUE(exists(name)) << name;
        EXPECT_TRUE(wellFormed(page(name))) << name;
        EXPECT_EQ(page(name).find("<i>R1"), std::string::npos) << name;
        EXPECT_EQ(page(name).find("<b>Van"), std::string::npos) << name;
        if (std::string(name).find("_chart") == std::string::npos) {
            EXPECT_NE(gd->reportHeaderLinksText().find(std::string(name) + "\""), std::string::npos) << name;
        }
    }
    const std::string demand = page("bodyStyleDemand.html");
    // Up where the projection rises (1.2), down where it stays (1) or falls (0.5); a type
    // without events stays, so every arrow points down.
    EXPECT_NE(demand.find("<tr><td>Coupe</td><td>9.3% Very high &#9650;</td><td>5.0% Above average &#9660;</td>"
                          "<td>0.6% Low &#9660;</td><td>0.5% Very low &#9660;</td><td>1.5% Poor &#9660;</td>"
                          "<td>3.0% Average &#9660;</td></tr>"),
              std::string::npos);
    EXPECT_NE(demand.find("<tr><td>&lt;b&gt;Van&lt;/b&gt;</td><td>10.0% Very high &#9660;</td>"),
              std::string::npos);  // Death = this year
    EXPECT_EQ(demand.find("Gone"), std::string::npos);
    EXPECT_EQ(demand.find("Next"), std::string::npos);  // comes next year
    EXPECT_NE(demand.find("<th><b>North</b></th><th><b>South</b></th><th><b>East</b></th><th><b>Sunset</b></th>"
                          "<th><b>Isles</b></th><th><b>Outer</b></th></tr>"),
              std::string::npos)
        << demand;
    // Sales shares of 300 + 100 units; a fuel no engine burns has 0.00%.
    EXPECT_NE(demand.find("<tr><td>Petrol</td><td>(60.00%) Very high &#9650;</td><td>75.00% </td></tr>"),
              std::string::npos);
    EXPECT_NE(demand.find("<tr><td>Diesel</td><td>(3.00%) Average &#9660;</td><td>25.00% </td></tr>"),
              std::string::npos);
    EXPECT_NE(demand.find("<tr><td>Steam</td><td>(10.00%) Very high &#9660;</td><td>0.00% </td></tr>"),
              std::string::npos);
    // A fuel of this year alone is listed; one of next year or gone last year is not.
    EXPECT_NE(demand.find("<tr><td>Coal</td><td>(20.00%) Very high &#9660;</td>"), std::string::npos);
    EXPECT_EQ(demand.find("Atomic"), std::string::npos);
    EXPECT_EQ(demand.find("Wood"), std::string::npos);
    // The fuel table in its own frame, headed by the gas price in the general form.
    gd->setGasRate("1.5");
    gd->additionalReports();
    EXPECT_NE(page("bodyStyleDemand.html").find("<br><h3>Gas 1.5</h3></h2></center><br><br><table id=\"example2\" "
                                                "class=\"display\" cellspacing=\"0\" width=\"100%\">\n<thead>\n<tr>\n<th>"),
              std::string::npos);

    // 0.714 -> 71 (top grade), 0.705 -> 70; averages (71.4 + 10) / 2 -> 40, 70.5 / 2 -> 35,
    // then 30 / 2, 40 / 2, 50 / 2, 60 / 2, 20 / 2, 25 / 2 -> 12 and 35 / 2 -> 17.
    const std::string marketing = page("marketingEfficiency.html");
    std::string dismal;
    for (int i = 0; i < 7; ++i) dismal += "<td>(0) Dismal</td>";
    EXPECT_NE(marketing.find("<tr><td>N'Djamena, Chad</td><td>(71) Outstanding</td><td>(70) Excellent</td>" + dismal +
                             "</tr>"),
              std::string::npos);
    EXPECT_NE(marketing.find("<td align=\"right\">(40) Average</td>"), std::string::npos);
    // The averages table takes the nine media three to a row, in their order.
    const std::size_t from = marketing.find("<table class=\"summary\">");
    ASSERT_NE(from, std::string::npos);
    const std::string averages = marketing.substr(from, marketing.find("</table>", from) - from);
    std::vector<std::string> grades;
    const std::regex grade("\\(\\d+\\) [A-Za-z ]+");
    for (auto it = std::sregex_iterator(averages.begin(), averages.end(), grade); it != std::sregex_iterator(); ++it)
        grades.push_back(it->str());
    EXPECT_EQ(grades, (std::vector<std::string>{"(40) Average", "(35) Average", "(15) Very poor", "(20) Poor", "(25) Poor",
                                                "(30) Average", "(10) Very poor", "(12) Very poor", "(17) Poor"}));
    // Each row "<tr>\n" and three items one a line, "\n</tr>".
    EXPECT_EQ(std::count(averages.begin(), averages.end(), '\n'), 12) << averages;
    EXPECT_NE(page("marketingEfficiencyPolar_chart.html").find("[40 ,35 ,15 ,20 ,25 ,30 ,10 ,12 ,17 ,]"), std::string::npos);
    // The head names the city column and the nine media in their order, sports and events without a colon.
    for (int id : {126, 14417, 2438, 2439, 14404, 2441, 2442, 2443, 2444, 14355})
        services->words[id] = "w" + std::to_string(id);
    gd->additionalReports();
    EXPECT_NE(page("marketingEfficiency.html")
                  .find("<th><b>w126</b></th><th><b>w14417:</b></th><th><b>w2438:</b></th><th><b>w2439:</b></th>"
                        "<th><b>w14404</b></th><th><b>w2441</b></th><th><b>w2442:</b></th><th><b>w2443:</b></th>"
                        "<th><b>w2444:</b></th><th><b>w14355:</b></th>"),
              std::string::npos)
        << page("marketingEfficiency.html");

    // Skills of the two owned companies; the chart plots (30 + 45) / 2 = 37, (9 + 10) / 2 = 9,
    // the engine skills (9.6 + 10.6) / 2 = 10.1 as 10, (75 + 74) / 2 = 74.
    const std::string skills = page("laborSkills.html");
    EXPECT_NE(skills.find("<tr><td>&lt;i&gt;R1&lt;/i&gt;</td><td>(30) Poor</td><td>(9) Dismal</td>"), std::string::npos);
    EXPECT_NE(skills.find("<td>(74) Excellent</td></tr>"), std::string::npos);
    EXPECT_NE(page("laborSkillPolar_chart.html").find("[37 ,9 ,9 ,9 ,9 ,10 ,9 ,9 ,9 ,9 ,74 ,]"), std::string::npos);
    // The skills chart is titled by its own text; word 2473 ("Size") with a ": {0}" left in
    // would show both on the chart.
    services->words[2473] = "Size";
    services->words[29602] = "Average skills of owned companies";
    gd->reportLabourSkills(gd->getCurrentYear(true), gd->getCurrentTurn(true));
    const std::string skillChart = page("laborSkillPolar_chart.html");
    EXPECT_NE(skillChart.find("text: \"" + escapeScriptString(services->getWord(29602)) + "\","), std::string::npos)
        << skillChart;
    EXPECT_EQ(skillChart.find("{0}"), std::string::npos);
    EXPECT_EQ(skillChart.find("Size"), std::string::npos);

    // Image against the best: 80 / 80, 59 / 80 = 0.7375, 60 / 80 = 0.75; luxury from the
    // design skills below, (0 + 9) / 2 = 4 of the best (0 + 10) / 2 = 5; quality 0 / 0 is empty.
    const std::string image = page("PrestigeImageRatings.html");
    EXPECT_NE(image.find("<td>(59) Excellent</td><td>(0) Dismal</td><td>(10) Outstanding</td><td></td></tr>"),
              std::string::npos);
    EXPECT_NE(image.find("<tr><td>&lt;i&gt;R1&lt;/i&gt;</td><td>(80) Outstanding</td><td>(4) Outstanding</td>"
                         "<td>(0) Dismal</td><td></td></tr>"),
              std::string::npos);
    EXPECT_NE(image.find("<td>(60) Outstanding</td>"), std::string::npos);
    EXPECT_EQ(image.find("Crest"), std::string::npos);  // ended
    EXPECT_NE(page("PrestigeImageRatingsPolar_chart.html").find("[59 ,0 ,10 ,0 ,]"), std::string::npos);

    // Staff and average wages, truncated: 3,000,000 / 1,200 = 2,500; 1,999,999 / 1,000 = 1,999;
    // engineering 10 researchers + 2 + 3 + 4 + 1 on designs, 40,000 + 2,000 + 6,000 + 2,000 +
    // 6,000 = 56,000 / 20 = 2,800.
    const std::string staff = page("EmployeeBreakdownByCity.html");
    EXPECT_NE(staff.find(row({"<a href=\"cityReport1.html#cityReportID1\">N'Djamena, Chad</a>", "1,000/$1,999", "",
                              "5/$1,000", "", ""})),
              std::string::npos);
    EXPECT_NE(staff.find(row({"<a href=\"cityReport2.html#cityReportID2\">Oakton, Eastland</a>", "", "1,200/$2,500", "",
                              "", ""})),
              std::string::npos);
    EXPECT_NE(staff.find(row({"<a href=\"cityReport3.html#cityReportID3\">Pine, Westland</a>", "", "", "", "20/$2,800",
                              "40/$3,000"})),
              std::string::npos);
    const std::string staffPie = page("EmployeeBreakDownNumberofEmps_chart.html");
    EXPECT_NE(staffPie.find("[1000 , 1200 , 5 , 20 , 40 , ]"), std::string::npos) << staffPie;
    EXPECT_NE(staffPie.find("[randomColor(0.5),randomColor(0.5),randomColor(0.5),randomColor(0.5),randomColor(0.5),]"),
              std::string::npos);
    // The factories' label is word 2158, and the last label has no comma after it.
    services->words[2158] = "w2158";
    services->words[103] = "w103";
    gd->additionalReports();
    EXPECT_NE(page("EmployeeBreakDownNumberofEmps_chart.html").find(" ,\"w2158\" ,"), std::string::npos);
    EXPECT_NE(page("EmployeeBreakDownNumberofEmps_chart.html").find(" ,\"w103\"];"), std::string::npos);
    EXPECT_NE(page("EmployeeBreakDownTotalWages_chart.html").find("[1999999 , 3000000 , 5000 , 56000 , 120000 , ]"),
              std::string::npos);
    EXPECT_NE(page("EmployeeBreakdownByCity.html").find("</h2><br><iframe src=\"EmployeeBreakDownNumberofEmps_chart.html\""),
              std::string::npos);
    // Without administration staff the headquarters key stays at city 0, which has no row: the 20
    // engineers are left out of every city's row (N'Djamena, city 1, keeps only its branch and
    // marketing) and appear only in the charts.
    gd->exec("UPDATE CompanyList SET ADMIN_EMPS = 0 WHERE ID = 0;");
    gd->additionalReports();
    EXPECT_NE(page("EmployeeBreakdownByCity.html")
                  .find(row({"<a href=\"cityReport1.html#cityReportID1\">N'Djamena, Chad</a>", "1,000/$1,999", "",
                             "5/$1,000", "", ""})),
              std::string::npos);
    EXPECT_EQ(page("EmployeeBreakdownByCity.html").find("20/$2,800"), std::string::npos);
    gd->exec("UPDATE CompanyList SET ADMIN_EMPS = 40 WHERE ID = 0;");
    gd->additionalReports();

    // A work image: the player's (0 + 40) / 2 = 20 against the best, R1's (0 + 80) / 2 = 40, is 0.5.
    // Luxury: the player's (0 + 6) / 2 = 3 against rival 2's (0 + 14) / 2 = 7 is 0.43.
    gd->exec("UPDATE CompanyList SET IMAGE_WORK = 40, DESIGN_LUX = 6 WHERE ID = 0;");
    gd->exec("UPDATE CompanyList SET IMAGE_WORK = 80 WHERE ID = 1;");
    gd->exec("UPDATE CompanyList SET DESIGN_LUX = 14 WHERE ID = 2;");
    gd->generateHTMLReport();
    EXPECT_NE(page("PrestigeImageRatings.html").find("<td>(3) Average</td><td>(10) Outstanding</td><td>(20) Good</td></tr>"),
              std::string::npos);
    EXPECT_NE(page("PrestigeImageRatingsPolar_chart.html").find("[59 ,3 ,10 ,20 ,]"), std::string::npos);

    // No sales at all last year: the fuel shares show a dash, not a number.
    gd->exec("UPDATE CarInfo SET sold_last_year = 0;");
    gd->generateHTMLReport();
    EXPECT_NE(page("bodyStyleDemand.html").find("&#9650;</td><td>-</td>"), std::string::npos);
    for (const char* bad : {"nan", "inf"}) EXPECT_EQ(page("bodyStyleDemand.html").find(std::string(">") + bad), std::string::npos);

    // A company that owns no other: no skill rows, and the chart's averages of no company are 0.
    gd->exec("UPDATE CompanyList SET OWNER_ID = -1 WHERE OWNER_ID = 0;");
    gd->generateHTMLReport();
    EXPECT_EQ(page("laborSkills.html").find("(74) Excellent"), std::string::npos);
    EXPECT_NE(page("laborSkillPolar_chart.html").find("data: [0 ,0 ,0 ,0 ,0 ,0 ,0 ,0 ,0 ,0 ,0 ,]"),
              std::string::npos)
        << page("laborSkillPolar_chart.html");

    // Each of the first five pages hands the table script its own column lists.
    const std::pair<const char*, const char*> columnLists[] = {
        {"bodyStyleDemand.html", "targets: [1, 2, 3, 4, 5, 6 ] }, { targets: [ 1 ]"},
        {"marketingEfficiency.html", "targets: [ 1, 2, 3 , 4, 5, 6, 7, 8, 9] }, { targets: []"},
        {"laborSkills.html", "targets: [ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10] }, { targets: []"},
        {"PrestigeImageRatings.html", "targets: [1,2,3,4] }, { targets: []"},
        {"EmployeeBreakdownByCity.html", "targets: [1,2,3,4,5] }, { targets: []"}};
    for (const auto& [name, lists] : columnLists) EXPECT_NE(page(name).find(lists), std::string::npos) << name;

    // Each chart page's series whole: its labels, data-set label, values and one colour an
    // entry, and its title; each page's charts in frames that fill their place. The labour
    // page heads its eleven skill columns with their own words.
    for (int id : {14258, 14259, 2448, 2449, 2450, 2451, 2452, 2453, 2454, 2455, 2456, 2457, 2458, 14257, 29602, 1295,
                   2422, 2423, 534, 2419, 14254, 442, 101, 102, 14236, 14235})
        services->words[id] = "w" + std::to_string(id);
    gd->additionalReports();
    auto colours = [](int entries) {
        std::string out;
        for (int i = 0; i < entries; ++i) out += "randomColor(0.5) , ";
        return out;
    };
    const struct {
        const char* chart;
        std::string series, title;
    } polarCharts[] = {
        {"marketingEfficiencyPolar_chart.html",
         "labels: [\"w14417:\" ,\"w2438:\" ,\"w2439\" ,\"w14404\" ,\"w2441\" ,\"w2442:\" ,\"w2443:\" ,\"w2444:\" ,"
         "\"w14355:\" ,], datasets: [{ label: \"w14259\", data: [40 ,35 ,15 ,20 ,25 ,30 ,10 ,12 ,17 ,], "
         "backgroundColor: [" + colours(9) + "] }]",
         "w14258"},
        {"laborSkillPolar_chart.html",
         "labels: [\"w2448\" ,\"w2449\" ,\"w2450\" ,\"w2451\" ,\"w2452\" ,\"w2453\" ,\"w2454\" ,\"w2455\" ,\"w2456\" ,"
         "\"w2457\" ,\"w2458\" ,], datasets: [{ label: \"w14257\", data: [0 ,0 ,0 ,0 ,0 ,0 ,0 ,0 ,0 ,0 ,0 ,], "
         "backgroundColor: [" + colours(11) + "] }]",
         "w29602"},
        {"PrestigeImageRatingsPolar_chart.html",
         "labels: [\"w1295\" ,\"w2422\" ,\"w2423\" ,\"w534\" ,], datasets: [{ label: \"w14254\", data: [59 ,3 ,10 ,20 ,], "
         "backgroundColor: [" + colours(4) + "] }]",
         "w2419"}};
    for (const auto& c : polarCharts) {
        EXPECT_NE(page(c.chart).find(c.series), std::string::npos) << c.chart << "\n" << page(c.chart);
        EXPECT_NE(page(c.chart).find("text: \"" + c.title + "\","), std::string::npos) << c.chart;
    }
    const std::string pieLists = "var colours = [randomColor(0.5),randomColor(0.5),randomColor(0.5),randomColor(0.5),"
                                 "randomColor(0.5),];\n"
                                 "var labels = [\"w442\" ,\"w2158\" ,\"w102\" ,\"w101\" ,\"w103\"];";
    EXPECT_NE(page("EmployeeBreakDownNumberofEmps_chart.html").find("var values = [1000 , 1200 , 5 , 20 , 40 , ];\n" + pieLists),
              std::string::npos)
        << page("EmployeeBreakDownNumberofEmps_chart.html");
    EXPECT_NE(page("EmployeeBreakDownTotalWages_chart.html")
                  .find("var values = [1999999 , 3000000 , 5000 , 56000 , 120000 , ];\n" + pieLists),
              std::string::npos);
    auto frame = [](const std::string& chart) {
        return "<iframe src=\"" + chart + "\" width=\"100%\" height=\"100%\"></iframe>";
    };
    const std::pair<const char*, std::string> frames[] = {
        {"marketingEfficiency.html", frame("marketingEfficiencyPolar_chart.html")},
        {"laborSkills.html", frame("laborSkillPolar_chart.html")},
        {"PrestigeImageRatings.html", frame("PrestigeImageRatingsPolar_chart.html")},
        {"EmployeeBreakdownByCity.html", "<h2>w14236</h2><br>" + frame("EmployeeBreakDownNumberofEmps_chart.html") +
                                             "\n<br><br>\n<h2>w14235</h2><br>" +
                                             frame("EmployeeBreakDownTotalWages_chart.html")}};
    for (const auto& [name, charts] : frames) EXPECT_NE(page(name).find(charts), std::string::npos) << name;
    EXPECT_NE(page("laborSkills.html")
                  .find("<th><b>w2448</b></th><th><b>w2449</b></th><th><b>w2450</b></th><th><b>w2451</b></th>"
                        "<th><b>w2452</b></th><th><b>w2453</b></th><th><b>w2454</b></th><th><b>w2455</b></th>"
                        "<th><b>w2456</b></th><th><b>w2457</b></th><th><b>w2458</b></th>"),
              std::string::npos);
}

// The yearly market pages, the rankings and the monthly money pages of a January month end.
TEST_F(ReportSetTest, MarketRankingAndHoldingPagesShowTheWorkedFigures) {
    playMonth();
    ASSERT_EQ(gd->getCurrentTurn(true), 1);
    const int y = gd->getCurrentYear(true);
    services->words[14740] = "{0}%";
    services->words[14202] = "Classes";
    for (int id : {12398, 12397, 660, 661, 662, 761, 13899, 13898, 13902}) services->words[id] = "w" + std::to_string(id);
    execAll(*gd, "DELETE FROM CarInfo WHERE Car_ID NOT IN (901, 902); DELETE FROM CarTypes; DELETE FROM CarManufactor; "
             "DELETE FROM ReserveStorage; DELETE FROM YearlyAutoBreakdown; DELETE FROM MonthlyAutoBreakdown; "
             "DELETE FROM StockOwnership; DELETE FROM StockHistory; DELETE FROM ContractsGranted; "
             "DELETE FROM EmployeeBenefitsYear; DELETE FROM CarDistro;");
    gd->exec("UPDATE CompanyList SET ACTIVE = 1, COMPANY_NAME = '<i>R1</i>', INCOME_LASTYEAR = 500000, "
             "COST_TOTAL_LASTYEAR = 650000, FUNDS_ONHAND = 90000 WHERE ID = 1;");
    gd->exec("UPDATE CompanyList SET ACTIVE = 1 WHERE ID IN (0, 2);");
    gd->exec("INSERT INTO CompanyList (ID, COMPANY_NAME) SELECT 3, 'Crest' WHERE NOT EXISTS "
             "(SELECT 1 FROM CompanyList WHERE ID = 3);");
    gd->exec("UPDATE CompanyList SET ACTIVE = 0, OWNER_ID = 1, COMPANY_NAME = 'Crest' WHERE ID = 3;");
    // Last year: coupes 300 of the player's, 700 of rival 1's; trucks only rival 2's.
    gd->exec("UPDATE CarInfo SET sold_last_year = 300, sold_this_month = 40, sold_all_time = 5000 WHERE Car_ID = 901;");
    gd->exec("UPDATE CarInfo SET sold_last_year = 0, sold_this_month = 0, sold_all_time = 0 WHERE Car_ID = 902;");
    gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Name, Trim, YearBuilt, CarType, Status, sold_last_year, "
             "sold_this_month, sold_all_time) VALUES (990, 1, 'Arrow', 'Deluxe', 1932, 'Coupe', 1, 700, 0, 700), "
             "(991, 2, 'Hauler', 'S', 1940, 'Truck', 1, 50, 0, 50);");
    gd->exec("INSERT INTO CarManufactor (Company_ID, Factory_ID, City_ID, Car_ID, Lines, CurrentMonth_Build, Reserve, "
             "Current_Employees, Wages, Unit_Cost) VALUES (0, 70, 1, 901, 1, 12, 5, 2, 100, 50);");
    gd->exec("INSERT INTO ReserveStorage (CompanyID, CityID, CarID, Amount) VALUES (0, 1, 901, 7);");
    gd->exec("INSERT INTO CarTypes (IndexID, CarType) VALUES (1, 'Coupe'), (2, 'Truck'), (3, 'C3'), (4, 'C4'), "
             "(5, 'C5'), (6, 'C6'), (7, 'C7');");
    gd->exec("INSERT INTO YearlyAutoBreakdown (CompanyID, CarID, Sales, Year) VALUES (0, 901, 1000, " +
             std::to_string(y - 1) + "), (0, 901, 200, " + std::to_string(y - 2) + "), (1, 990, 800, " +
             std::to_string(y - 1) + "), (1, 999, 5000, " + std::to_string(y - 1) + ");");
    // The twelve months after January of last year: its February counts, its January not; 902
    // and 990 sell 60 each.
    gd->exec("INSERT INTO MonthlyAutoBreakdown (CompanyID, CarID, Sales, Year, Month) VALUES (0, 901, 30, " +
             std::to_string(y - 1) + ", 2), (0, 901, 50, " + std::to_string(y - 1) + ", 1), (1, 990, 60, " +
             std::to_string(y) + ", 1), (0, 902, 60, " + std::to_string(y) + ", 1);");
    // Holdings: 1,000 shares of rival 1 bought at 2.00, now 2.50 after a 2.5% fall; rival 2
    // has no shares outstanding in its history row; 400 of rival 3's bought at the 2.50 they
    // are worth now.
    gd->exec("INSERT INTO StockOwnership (CompanyID, CompanyShares, Shares, SharePrice) VALUES (0, 1, 1000, 2.0), "
             "(0, 2, 100, 1.0), (0, 3, 400, 2.5);");
    gd->exec("INSERT INTO StockHistory (CompanyID, Turn, Year, Change, TotalShares, SharePrice) VALUES "
             "(1, 12, " + std::to_string(y - 1) + ", 0.975, 10000, 2.5), (2, 12, " + std::to_string(y - 1) + ", 1, 0, 4), "
             "(3, 12, " + std::to_string(y - 1) + ", 1, 4000, 2.5);");
    gd->exec("INSERT INTO EmployeeBenefitsYear (CompID, Year, FactoryCosts, BranchCosts, EngineeringCosts, MarketingCosts, "
             "AdminCosts) VALUES (0, 1925, 100, 50, 0, 0, 0), (1, 1925, 999, 0, 0, 0, 0);");
    // Bought: a chassis from rival 1 under two contracts, the hostile vehicle from rival 2
    // with nothing in reserve, a gearbox from a supplier that is gone.
    gd->exec("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, Status, RebadgeBuyInventory, RebadgeBuyFromCompID) "
             "VALUES (801, 0, 'Frame', 1, 9, 1);");
    gd->exec("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Name, Status, RebadgeBuyInventory, RebadgeBuyFromCompID) "
             "VALUES (802, 0, 'Gone box', 1, 1, 9);");
    gd->exec("UPDATE CarInfo SET RebadgeBuyFromCompID = 2, RebadgeBuyInventory = 5 WHERE Car_ID = 902;");
    gd->exec("INSERT INTO ContractsGranted (ProjectID, UnitsNeeded, UnitsMovedTotal, Active, RequestType) VALUES "
             "(-801, 100, 40, 1, 6), (-801, 2000, 0, 0, 8), (-902, 10, 4, 1, 1), (-802, 1, 1, 1, 7);");
    // An engine from rival 1 under kinds 2 and 5 (kinds 1 and 6 are not engine contracts);
    // gearboxes from Crest, not yet active (0), and from a company that has ended (-1).
    gd->exec("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE) VALUES (4, 'Ended', -1);");
    gd->exec("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, Status, RebadgeBuyInventory, RebadgeBuyFromCompID) "
             "VALUES (803, 0, 'Bought twin', 1, 3, 1);");
    gd->exec("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Name, Status, RebadgeBuyInventory, RebadgeBuyFromCompID) "
             "VALUES (804, 0, 'Crest box', 1, 6, 3), (805, 0, 'Ended box', 1, 2, 4);");
    gd->exec("INSERT INTO ContractsGranted (ProjectID, UnitsNeeded, UnitsMovedTotal, Active, RequestType) VALUES "
             "(-803, 50, 5, 1, 2), (-803, 60, 6, 1, 5), (-803, 70, 7, 1, 1), (-803, 80, 8, 1, 6), (-804, 30, 3, 0, 9), "
             "(-805, 20, 2, 1, 7);");
    // Delivery: factory 70 share 1,000 x (1 + 1) / (4 + 1) = 400, its three further components 3 x 1,000 x
    // 0.02 x 2 x 1 / 2 = 60, storage 200: 660 over 12 built = 55.
    gd->exec("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, CarsInProduction, MaxCarsInProduction, "
             "Monthly_Cost, DifferentComponentsUsed) VALUES (70, 0, 1, 2, 4, 1000, 3);");
    gd->exec("UPDATE CompanyList SET COST_LOBBYING = 0, COST_MANAGEMENT = 0, COST_CONSTRUCTION = 0, COST_TURN_RND = 0, "
             "COST_TURN_ADMIN = 0, COST_TURN_MARKETING = 0, COST_TURN_EMPLOYEE = 0, COST_TURN_RACING = 0, "
             "MonthlyWarrantyExpenses = 0, COST_STORAGE = 200 WHERE ID = 0;");
    gd->exec("INSERT INTO CarDistro (Company_ID, City_ID, Car_ID, SellPrice, Transport_LASTTURN_Cost, Sold_This_Month) "
             "VALUES (0, 1, 901, 1500, 100, 3);");
    // The Roadster is the player's own (no supplier, -1) with none bought in stock: its cost is its production.
    gd->exec("UPDATE CarInfo SET MonthlyPartsIncome = 500, MonthlyWarrantyExpenses = 0, RebadgeBuyFromCompID = -1, "
             "RebadgeBuyInventory = 0 WHERE Car_ID = 901;");
    gd->exec("UPDATE CarInfo SET MonthlyPartsIncome = 0, MonthlyWarrantyExpenses = 0 WHERE Car_ID = 902;");
    gd->generateHTMLReport();

    for (const char* name : {"vechileClassMarketShare.html", "companyDirectory.html", "1AllTime.html", "7AllTime.html",
                             "AllTimeVehcileSalesForAllCompanies.html", "Last12AllVehicleSales.html",
                             "WarrantyAndParts.html", "CostOfDeliveryByModel.html", "StockHoldings.html",
                             "OutsourcedComponents.html"}) {
        ASSERT_TRUE(exists(name)) << name;
        EXPECT_TRUE(wellFormed(page(name))) << name;
        EXPECT_EQ(page(name).find("<i>R1"), std::string::npos) << name;
        EXPECT_EQ(page(name).find("<img src=x"), std::string::npos) << name;
    }
    // Class shares of last year: the rival leads coupes 700 of 1,000; trucks are all rival 2's.
    const std::string classes = page("vechileClassMarketShare.html");
    EXPECT_NE(classes.find("<h1>Classes " + std::to_string(y - 1) + "</h1>"), std::string::npos);
    EXPECT_NE(classes.find(row({"Coupe", "1,000", "&lt;i&gt;R1&lt;/i&gt;", "70.0%", "&lt;script&gt;alert('x')&lt;/script&gt; &amp; Sons", "30.0%"}, 6)),
              std::string::npos);
    EXPECT_NE(classes.find(row({"Truck", "50", "Acme Motors", "100.0%", "&lt;script&gt;alert('x')&lt;/script&gt; &amp; Sons", "0.0%"}, 6)),
              std::string::npos);
    // A class nobody sold last year has no share row.
    EXPECT_EQ(classes.find("<tr><td>&lt;u&gt;Van&lt;/u&gt;</td><td>"),
              std::string::npos);
    // The player's classes: 40 sold, 12 built, 5 + 7 in reserve; a class without production shows zeros.
    // (rows in the player's table's own form, a blank between cells; the table in its frame)
    EXPECT_NE(classes.find("<tr><td>Coupe</td><td align=\"right\">40</td> <td align=\"right\">12</td> "
                           "<td align=\"right\">12</td> </tr>\n"),
              std::string::npos);
    EXPECT_NE(classes.find("<tr><td>&lt;u&gt;Van&lt;/u&gt;</td><td align=\"right\">0</td> <td align=\"right\">0</td> "
                           "<td align=\"right\">0</td> </tr>\n"),
              std::string::npos);
    EXPECT_NE(classes.find("</h2></center><br><br><table id=\"example2\""), std::string::npos);
    EXPECT_NE(classes.find("type: 'natural', targets: [3, 5] }"), std::string::npos);
    EXPECT_NE(classes.find("href=\"vechileClassMarketShare-" + std::to_string(y - 2) + ".html\">w14281</a>"),
              std::string::npos);
    EXPECT_NE(page("companyDirectory.html").find("href=\"companyDirectory-" + std::to_string(y - 2) + ".html\">w14281</a>"),
              std::string::npos);

    // Directory: the rival with its marque, its units of last year (800 + 5,000 of a design
    // no longer kept) and a loss of 150,000.
    EXPECT_NE(page("companyDirectory.html")
                  .find(row({"&lt;i&gt;R1&lt;/i&gt;<br>&emsp;&emsp;<small>-<i>Crest</i></small>", "5,800", "$500,000",
                             "$650,000", "-$150,000", "$90,000"})),
              std::string::npos);
    EXPECT_NE(page("companyDirectory.html").find("</b></th><th><b>Cash</b></th>"), std::string::npos);
    EXPECT_NE(page("companyDirectory.html").find("type: 'natural', targets: [] }"), std::string::npos);

    // Rankings: a design no longer kept gets no row; this month's units are not yet all-time.
    const std::string all = page("AllTimeVehcileSalesForAllCompanies.html");
    EXPECT_NE(all.find(row({"1949 GT Roadster", "Coupe", "1,200"}, 2)), std::string::npos);
    EXPECT_NE(all.find(row({"1932 Deluxe Arrow", "Coupe", "800"}, 2)), std::string::npos);
    EXPECT_EQ(all.find("5,000"), std::string::npos);
    // Seven classes, in the order the database gives them: a row of six links and a row of one,
    // which the all-companies link closes.
    auto classLink = [&](std::size_t i) {
        const std::vector<std::string> classes = column("SELECT IndexID || '|' || CarType FROM CarTypes;");
        const std::string& c = classes.at(i);
        const std::size_t bar = c.find('|');
        return "<td><a href=\"" + c.substr(0, bar) + "AllTime.html\">" + c.substr(bar + 1) + "</a></td><td>&emsp;&emsp;</td>";
    };
    EXPECT_NE(all.find(classLink(5) + "</tr>\n<tr>" + classLink(6) + "</tr><tr><a "
                       "href=\"AllTimeVehcileSalesForAllCompanies.html\">"),
              std::string::npos)
        << all;
    // Six classes: the all-companies link on a row of its own.
    gd->exec("DELETE FROM CarTypes WHERE IndexID = 7;");
    gd->additionalReports();
    EXPECT_NE(page("AllTimeVehcileSalesForAllCompanies.html")
                  .find(classLink(5) + "</tr>\n<tr> <a href=\"AllTimeVehcileSalesForAllCompanies.html\">"),
              std::string::npos);
    EXPECT_NE(page("1AllTime.html").find(row({"1949 GT Roadster", "Coupe", "4,960"}, 2)), std::string::npos);
    const std::string twelve = page("Last12AllVehicleSales.html");
    EXPECT_NE(twelve.find(row({"1949 GT Roadster", "Coupe", "30"}, 2)), std::string::npos);
    EXPECT_NE(twelve.find(row({"1932 Deluxe Arrow", "Coupe", "60"}, 2)), std::string::npos);
    // Most units first; of the two at 60 the lower id, 902, leads.
    EXPECT_LT(twelve.find("onerror"), twelve.find("1932 Deluxe Arrow"));
    EXPECT_LT(twelve.find("1932 Deluxe Arrow"), twelve.find("1949 GT Roadster"));

    // Warranty: parts income alone; a model with neither is not listed.
    const std::string warranty = page("WarrantyAndParts.html");
    EXPECT_NE(warranty.find(row({"1949 GT Roadster", "$500", "$0", "$500"})), std::string::npos);
    EXPECT_NE(warranty.find("type: 'natural', targets: [] }"), std::string::npos);
    EXPECT_NE(page("CostOfDeliveryByModel.html").find("type: 'natural', targets: [] }"), std::string::npos);
    EXPECT_EQ(warranty.find("onerror"), std::string::npos);
    // Delivery: (2 x 100 wages + 12 x 50 built + 100 transport) / 3 sold = 300, plus 55.
    EXPECT_NE(page("CostOfDeliveryByModel.html").find("<td align=\"right\">$1,500</td><td align=\"right\">3</td>"
                                                       "<td align=\"right\">$355</td>"),
              std::string::npos);

    // Holdings: 1,000 of 10,000 shares, paid 2,000, worth 2,500, down 2.5% this month.
    const std::string holdings = page("StockHoldings.html");
    EXPECT_NE(holdings.find("<tr><td>&lt;i&gt;R1&lt;/i&gt;</td><td data-order=\"1000\">1,000 (10.00%)</td>"
                            "<td align=\"right\">$2.50</td><td align=\"right\">$2,000</td><td align=\"right\">$2.00</td>"
                            "<td align=\"right\"><font color=\"#990000\">-2.500%</font></td>"
                            "<td align=\"right\"><font color=\"green\">$500</font></td><td align=\"right\">$2,500</td></tr>"),
              std::string::npos);
    // Worth what was paid: no gain, shown as not lost.
    EXPECT_NE(holdings.find("<td align=\"right\"><font color=\"green\">0.000%</font></td>"
                            "<td align=\"right\"><font color=\"green\">$0</font></td><td align=\"right\">$1,000</td></tr>"),
              std::string::npos)
        << holdings;
    // Paid 2,000 + 1,000, worth 2,500 + 1,000.
    EXPECT_NE(holdings.find(reports::summaryRow({"w13899", "$3,000", "w13898", "$3,500", "w13902:", "$500"})),
              std::string::npos);
    // Rival 2 has no holding row (no shares outstanding) but is listed, unchanged.
    EXPECT_NE(holdings.find("<tr><td>Acme Motors</td><td align=\"right\" >$4.00</td><td align=\"right\">"
                            "<font color=\"green\">0.000%</font></td><td align=\"right\">$0</td></tr>"),
              std::string::npos);
    // The listed companies under the anchor "public", in the page's own table frame; the
    // holdings table sorts its shares column naturally.
    EXPECT_NE(holdings.find("<a name=\"public\"></a><center><h1>"), std::string::npos);
    EXPECT_NE(holdings.find("<table id=\"example2\" class=\"display\" cellspacing=\"0\" width=\"100%\">\n<thead>\n<th>"),
              std::string::npos);
    EXPECT_NE(holdings.find("type: 'natural', targets: [1] }"), std::string::npos);
    EXPECT_EQ(holdings.find("data-order=\"100\""), std::string::npos);

    // Pensions change in March only, in a new game too: the benefit year, 25 years on, twelve
    // times and once the year's total.
    EXPECT_FALSE(exists("PensionPaymentSchdule.html"));
    gd->currentTurn = 3;
    gd->additionalReports();
    EXPECT_TRUE(wellFormed(page("PensionPaymentSchdule.html")));
    EXPECT_NE(page("PensionPaymentSchdule.html").find(row({"1925", "1950", "$1,800", "$150"}, 0)), std::string::npos);
    // Outsourced: two chassis contracts, the vehicle with no reserve, the gone supplier left out.
    const std::string bought = page("OutsourcedComponents.html");
    EXPECT_NE(bought.find(row({"Frame", "w660", "9", "100", "40", "w12398", "&lt;i&gt;R1&lt;/i&gt;"}, 2)), std::string::npos);
    EXPECT_NE(bought.find(row({"Frame", "w660", "9", "2,000", "0", "w12397", "&lt;i&gt;R1&lt;/i&gt;"}, 2)), std::string::npos);
    EXPECT_NE(bought.find(row({"1950 Base \"Q\" &lt;img src=x onerror=alert(1)&gt;", "w761", "0", "10", "4", "w12398",
                               "Acme Motors"},
                              2)),
              std::string::npos);
    EXPECT_EQ(bought.find("Gone box"), std::string::npos);
    EXPECT_NE(bought.find(row({"Bought twin", "w661", "3", "50", "5", "w12398", "&lt;i&gt;R1&lt;/i&gt;"}, 2)), std::string::npos);
    EXPECT_NE(bought.find(row({"Bought twin", "w661", "3", "60", "6", "w12398", "&lt;i&gt;R1&lt;/i&gt;"}, 2)), std::string::npos);
    EXPECT_EQ(bought.find(row({"Bought twin", "w661", "3", "70", "7", "w12398", "&lt;i&gt;R1&lt;/i&gt;"}, 2)), std::string::npos);
    EXPECT_EQ(bought.find(row({"Bought twin", "w661", "3", "80", "8", "w12398", "&lt;i&gt;R1&lt;/i&gt;"}, 2)), std::string::npos);
    EXPECT_NE(bought.find(row({"Crest box", "w662", "6", "30", "3", "w12397", "Crest"}, 2)), std::string::npos);
    EXPECT_EQ(bought.find("Ended box"), std::string::npos);
}

// Contracts and munitions factories of the month, and the all-time market share lines.
TEST_F(ReportSetTest, ContractRevenueAndAllTimeShareShowTheWorkedFigures) {
    playMonth();
    services->words[14740] = "{0}%";
    services->words[8062] = "Works {0}";
    services->words[172] = "Others";
    for (int id : {13937, 13938, 14315, 14314, 14313, 11001, 14330, 14327, 13955, 8063, 5032, 1813, 14325, 131, 29614, 337,
                   14322})
        services->words[id] = "w" + std::to_string(id);
    execAll(*gd, "DELETE FROM ContractsGranted; DELETE FROM FactoryInfo;");
    gd->exec("INSERT INTO ContractsGranted (CompID, ProjectName, CustomerName, UnitID, RequestType, FleetType, UnitPrice, "
             "UnitsSoldThisMonth, UnitsNeededPerMonth, UnitsNeeded, UnitsMovedTotal, Active) VALUES "
             "(0, 'Army order', '<b>Army</b>', 901, 1, 1, 1200, 6, 10, 100, 25, 1), "
             "(0, 'Frame deal', 'Guild', 801, 6, 1, 300, 10, 10, 0, 0, 1), "
             "(0, 'Odd', 'Nobody', 901, 10, 1, 10, 1, 1, 4, 1, 1), "
             "(0, 'Old', 'Guild', 901, 1, 2, 99, 0, 1, 1, 1, 0), (1, 'Rival', 'Guild', 990, 1, 1, 5, 5, 5, 5, 5, 1), "
             "(0, 'Engine deal', 'Works', 701, 2, 2, 40, 5, 5, 10, 5, 1);");
    gd->exec("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, yearbuilt) VALUES (701, 0, 'Twin', 1948);");
    // Munitions at home (Chad, the headquarters' country) and abroad: 1,000 x 5 + 50 / 10, 1,000 x 3 + 50 / 20.
    gd->exec("UPDATE CompanyList SET HQ_ID = 1 WHERE ID = 0;");
    gd->exec("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, FactoryName, Monthly_Cost, MunitionsProduction) "
             "VALUES (80, 0, 1, 'North', 1000, 1), (81, 0, 2, 'South', 1000, 1), (82, 0, 2, 'Cars', 1000, 0);");
    gd->generateHTMLReport();
    const std::string n = std::to_string(key - 1);
    const std::string contracts = page("contractRevenuesReport.html");
    EXPECT_TRUE(wellFormed(contracts));
    // The price stands left with the names, the figures after it right.
    EXPECT_NE(contracts.find(row({"Army order", "w14330", "&lt;b&gt;Army&lt;/b&gt;", "1949 GT Roadster", "$1,200", "6",
                                  "10", "75 (25%)", "$7,200"},
                                 5)),
              std::string::npos);
    // Chassis supply counts as fleet income whatever its fleet type; no units needed shows 0%.
    EXPECT_NE(contracts.find(row({"Frame deal", "w13955", "Guild", "0", "$300", "10", "10", "0 (0%)", "$3,000"}, 5)),
              std::string::npos);
    // A request of no known kind names neither customer nor unit and counts on no side.
    EXPECT_NE(contracts.find(row({"Odd", "", "", "", "$10", "1", "1", "3 (25%)", "$10"}, 5)), std::string::npos);
    EXPECT_EQ(contracts.find("Nobody"), std::string::npos);
    // An engine of kind 2 is named from the player's engines; civilian fleet 2: 5 x 40.
    EXPECT_NE(contracts.find(row({"Engine deal", "w14327", "Works", "1948 Twin", "$40", "5", "5", "5 (50%)", "$200"}, 5)),
              std::string::npos);
    EXPECT_EQ(contracts.find("Old"), std::string::npos);
    EXPECT_EQ(contracts.find("Rival"), std::string::npos);
    EXPECT_NE(contracts.find("<td>Works North</td>"), std::string::npos);
    // A munitions row stands left but for its income, with a blank in the cell after the
    // ammunition word; the header breaks its line after the first two cells, a blank after the third.
    EXPECT_NE(contracts.find(row({"Works South", "w8063", "w5032", " ", "w1813", "w1813", "w1813", "w1813", "$3,002"}, 8)),
              std::string::npos)
        << contracts;
    EXPECT_NE(contracts.find("<th><b>w14325</b></th>\n<th><b>w131</b></th>\n<th><b>w29614</b></th> <th><b>w337</b></th>"
                             "<th><b>w14322</b></th>"),
              std::string::npos);
    EXPECT_NE(contracts.find("<td align=\"right\">$5,005</td>"), std::string::npos);
    EXPECT_NE(contracts.find("<td align=\"right\">$3,002</td>"), std::string::npos);
    EXPECT_EQ(contracts.find("Works Cars"), std::string::npos);
    // Military: the army order and both factories, 7,200 + 5,005 + 3,002; fleet: the chassis
    // and the engine, 3,000 + 200.
    EXPECT_NE(contracts.find(reports::summaryRow({"w13937", "3", "w14314", "$15,207", "", ""})), std::string::npos);
    EXPECT_NE(contracts.find(reports::summaryRow({"w13938", "2", "w14313", "$3,200", "", ""})), std::string::npos);
    EXPECT_NE(contracts.find(reports::summaryRow({"w14315", "5", "w11001", "$18,407", "", ""})), std::string::npos);
    const std::string contractPie = page("ContractRevenuesPie_chart-" + n + ".html");
    EXPECT_NE(contractPie.find("[15207, 3200, ]"), std::string::npos) << contractPie;
    EXPECT_NE(contractPie.find("[ randomColor(0.5) , randomColor(0.5) ,]"), std::string::npos);
    EXPECT_NE(contractPie.find("[\"w13937\" ,\"w13938\" ,]"), std::string::npos);
    // Four contract rows (the factories do not count): the bars take the frame's height.
    const std::string contractBars = page("ContractRevenuesHbar_chart-" + n + ".html");
    EXPECT_NE(contractBars.find("[7200, 3000, 10, 200, 5005, 3002, ]"), std::string::npos) << contractBars;
    EXPECT_NE(contractBars.find("height=\"100%\""), std::string::npos);
    // In 1960 the year terms are 60 / 10 = 6 at home and 60 / 20 = 3 abroad.
    gd->currentYear = 1960;
    gd->generateHTMLContractReport();
    EXPECT_NE(page("contractRevenuesReport.html").find("<td align=\"right\">$5,006</td>"), std::string::npos);
    EXPECT_NE(page("contractRevenuesReport.html").find("<td align=\"right\">$3,003</td>"), std::string::npos);
    // Each kind counts on its side: a civilian vehicle order (2 x 100) and a military engine order of
    // kind 3 (2 x 50) by their fleet type; chassis of kind 8 (30) and gearboxes of kinds 7 and 9 (20, 10)
    // as civilian whatever their fleet type. Military 15,209 + 100 over 4; civilian 3,200 + 260 over 6.
    for (int id : {14328, 14329, 13956, 13957, 13958}) services->words[id] = "w" + std::to_string(id);
    gd->exec("INSERT INTO ContractsGranted (CompID, ProjectName, CustomerName, UnitID, RequestType, FleetType, UnitPrice, "
             "UnitsSoldThisMonth, UnitsNeededPerMonth, UnitsNeeded, UnitsMovedTotal, Active) VALUES "
             "(0, 'Bus order', 'City', 901, 1, 2, 100, 2, 2, 10, 2, 1), (0, 'Tank engines', 'Army', 701, 3, 1, 50, 2, 2, 10, 2, 1), "
             "(0, 'Frame two', 'Guild', 801, 8, 1, 30, 1, 1, 10, 1, 1), (0, 'Box seven', 'Guild', 601, 7, 1, 20, 1, 1, 10, 1, 1), "
             "(0, 'Box nine', 'Guild', 601, 9, 2, 10, 1, 1, 10, 1, 1);");
    gd->generateHTMLContractReport();
    const std::string kinds = page("contractRevenuesReport.html");
    for (const char* kind : {"w14328", "w14329", "w13956", "w13957", "w13958"})
        EXPECT_NE(kinds.find(kind), std::string::npos) << kind;
    EXPECT_NE(kinds.find(reports::summaryRow({"w13937", "4", "w14314", "$15,309", "", ""})), std::string::npos);
    EXPECT_NE(kinds.find(reports::summaryRow({"w13938", "6", "w14313", "$3,460", "", ""})), std::string::npos);
    EXPECT_NE(kinds.find(reports::summaryRow({"w14315", "10", "w11001", "$18,769", "", ""})), std::string::npos);

    // All-time shares two years on: 1950 of 1,000 units the player 300, rival 1 500, rival 2
    // 200; 1951 of 200 the player and rival 1 100 each. Rival 2 sold nothing in 1951, so its
    // share is among the others.
    gd->exec("INSERT INTO YearlyAutoBreakdown (CompanyID, CarID, Sales, Year) VALUES (0, 901, 300, 1950), "
             "(1, 990, 500, 1950), (2, 991, 200, 1950), (0, 901, 100, 1951), (1, 990, 100, 1951);");
    // Sales of the year under way and of the year before the start are not shown.
    gd->exec("INSERT INTO YearlyAutoBreakdown (CompanyID, CarID, Sales, Year) VALUES (0, 901, 700, 1952), "
             "(0, 901, 700, 1949);");
    gd->exec("UPDATE CompanyList SET COMPANY_NAME = 'Bolt' WHERE ID = 1;");
    gd->currentYear = 1952;
    gd->generateHTMLAllTimeMarketShareChart();
    const std::string chart = page("AllTimeMarketshareChart-1952.html");
    EXPECT_TRUE(wellFormed(chart));
    EXPECT_NE(chart.find("[ \"1950\", \"1951\",]"), std::string::npos);
    EXPECT_NE(chart.find("\\u003Cscript\\u003Ealert(\\'x\\')\\u003C/script\\u003E \\u0026 Sons\", data: [30.0, 50.0, ]"),
              std::string::npos);
    // Each line from the data set template, the others last and followed by a blank.
    EXPECT_NE(chart.find("{ label: \"Bolt\", data: [50.0, 50.0, ], fill: false,  }, "), std::string::npos);
    EXPECT_NE(chart.find("{ label: \"Others\", data: [20.0, 0.0, ], fill: false,  } ]"), std::string::npos) << chart;
    EXPECT_NE(page("AllTimeSalesChart.html").find("AllTimeMarketshareChart-1952.html\" width=\"100%\" height=\"115%\""),
              std::string::npos);
    EXPECT_NE(page("AllTimeSalesChart.html").find("href=\"AllTimeSalesChart-1951.html\">w14281</a>"), std::string::npos);
    // Only last year's twenty best-selling rivals get a line of their own: in 1952 the player
    // sells 710 of 1,000, rivals 2 to 21 sell 14 each and Bolt 10, so Bolt (the twenty-first)
    // is among the others: 1950 500 of 1,000, 1951 100 of 200, 1952 10 of 1,000.
    for (int rival = 2; rival <= 21; ++rival)
        gd->exec("INSERT INTO YearlyAutoBreakdown (CompanyID, CarID, Sales, Year) VALUES (" + std::to_string(rival) +
                 ", 991, 14, 1952);");
    gd->exec("INSERT INTO YearlyAutoBreakdown (CompanyID, CarID, Sales, Year) VALUES (1, 990, 10, 1952), "
             "(0, 902, 10, 1952);");
    gd->currentYear = 1953;
    gd->generateHTMLAllTimeMarketShareChart();
    const std::string twenty = page("AllTimeMarketshareChart-1953.html");
    EXPECT_EQ(twenty.find("label: \"Bolt\""), std::string::npos) << twenty;
    EXPECT_NE(twenty.find("{ label: \"Others\", data: [50.0, 50.0, 1.0, ], fill: false,  } ]"), std::string::npos)
        << twenty;
    // In the starting year the chart is written with no year to show.
    ASSERT_EQ(gd->getStartingYear(), 1950);
    gd->currentYear = 1950;
    gd->generateHTMLAllTimeMarketShareChart();
    EXPECT_NE(page("AllTimeMarketshareChart-1950.html").find("labels: [], datasets:"), std::string::npos);
    EXPECT_NE(page("AllTimeMarketshareChart-1950.html").find("{ label: \"Others\", data: [], fill: false,  }"),
              std::string::npos);

    // After the contract page the month's units of ended contracts are cleared, with every
    // revenue page switched off too; running contracts keep theirs.
    gd->exec("UPDATE ContractsGranted SET UnitsSoldThisMonth = 4 WHERE ProjectName = 'Old';");
    for (int id : {4, 5, 6, 8}) gd->updateReportsGenerator(id, 0);
    gd->generateHTMLReport();
    EXPECT_EQ(value("SELECT UnitsSoldThisMonth FROM ContractsGranted WHERE ProjectName = 'Old';"), "0");
    EXPECT_EQ(value("SELECT UnitsSoldThisMonth FROM ContractsGranted WHERE ProjectName = 'Army order';"), "6");
}

// The racing screen's pages: this season by points, and the championship history.
TEST_F(ReportSetTest, RacingChartsListTheSeasonAndTheChampions) {
    playMonth();
    // Headings with a "<" (a replaced catalogue) show as written and leave the frames outside them.
    services->words[14165] = "Wins <by team";
    services->words[14162] = "Titles <i>";
    const std::string y = std::to_string(gd->getCurrentYear(true));
    gd->exec("INSERT INTO RacingHistory (Series, CompID, PlayerWins, Turn, Year, Points, TeamName) VALUES "
             "(5, 0, 2, 1, " + y + ", 18, 'Mine'), (5, 1, 1, 1, " + y + ", 25, 'Bolt'), (6, 2, 9, 1, " + y + ", 90, 'Other');");
    gd->exec("INSERT INTO RacingChamps (Series, CompID, Wins, ManuChamp, Year, TeamName) VALUES "
             "(5, 1, 2, 1, 1948, 'Bolt''s <Team>'), (5, 1, 1, 0, 1949, 'Bolt''s <Team>'), (5, 2, 1, 0, 1949, 'Acme'), "
             "(5, 3, 0, 0, 1949, 'Never'), (6, 2, 4, 1, 1949, 'Elsewhere');");
    gd->generateRacingChart(1, 5);
    EXPECT_TRUE(wellFormed(page("racingCurrentCharts.html")));
    EXPECT_NE(page("racingCurrentCharts.html").find("<h2>Wins &lt;by team</h2><iframe src=\"RacingWins.html\""),
              std::string::npos);
    EXPECT_NE(page("RacingWins.html").find("['Bolt','Mine',]"), std::string::npos);
    EXPECT_NE(page("RacingWins.html").find("[1,2,]"), std::string::npos);
    EXPECT_NE(page("RacingPoints.html").find("[25.0,18.0,]"), std::string::npos);
    EXPECT_NE(page("RacingPoints.html").find("[randomColor(0.5) ,randomColor(0.5) ,]"), std::string::npos);

    gd->generateRacingChart(2, 5);
    EXPECT_TRUE(wellFormed(page("racingChampsCharts.html")));
    EXPECT_NE(page("racingChampsCharts.html").find("<h2>Titles &lt;i&gt;</h2><iframe src=\"RacingChamps.html\""),
              std::string::npos);
    const std::string wins = page("RacingChampsWins.html"), titles = page("RacingChamps.html");
    EXPECT_NE(wins.find("['Bolt\\'s \\u003CTeam\\u003E','Acme',]"), std::string::npos);
    EXPECT_NE(wins.find("[3,1,]"), std::string::npos);
    EXPECT_NE(titles.find("['Bolt\\'s \\u003CTeam\\u003E',]"), std::string::npos);
    EXPECT_NE(titles.find("[1,]"), std::string::npos);
    EXPECT_EQ(wins.find("Never"), std::string::npos);

    // Any other kind writes nothing.
    fs::remove(user + "Sites/Reports/RacingWins.html");
    gd->generateRacingChart(3, 5);
    EXPECT_FALSE(exists("RacingWins.html"));
    // A save whose report folder is gone still gets the pages the screen opens.
    fs::remove_all(gd->reportFolder);
    gd->generateRacingChart(1, 5);
    EXPECT_TRUE(exists("racingCurrentCharts.html"));
    EXPECT_TRUE(exists("RacingWins.html"));
}

// The quarter's page follows a month divisible by 3 and its switch (row 20), the year's
// page January and its switch (row 21); at most one of them is written in a run. The
// dividend page follows the quarter too. A page that is missing at a month end waits for
// its month like any other; only a new game's first set writes the quarter's and the year's
// at once, while the dividend page waits for its month there too.
TEST_F(ReportSetTest, QuarterAndYearPagesFollowTheMonthAndTheirSwitches) {
    playMonth();
    const char* periodPages[] = {"quarterlyReport.html", "annualReport.html", "dividendRevenuesReport.html"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(exists(periodPages[i]), i < 2) << "new game, month 1: " << periodPages[i];
    gd->generateHTMLReport();
    struct Case {
        int month;
        bool quarterOn, yearOn;
        bool pagesThere;  // the three pages exist before the run
        bool quarterWritten, yearWritten, dividendsWritten;
    } cases[] = {{1, true, true, true, false, true, false},   {6, false, true, true, false, false, true},
                 {12, true, true, true, true, false, true},   {2, true, true, true, false, false, false},
                 {2, true, true, false, false, false, false}, {3, true, true, false, true, false, true},
                 {1, true, true, false, false, true, false}};
    for (const Case& c : cases) {
        gd->updateReportsGenerator(20, c.quarterOn ? 1 : 0);
        gd->updateReportsGenerator(21, c.yearOn ? 1 : 0);
        for (const char* name : periodPages) {
            if (c.pagesThere)
                writeFile(user + "Sites/Reports/" + name, "old");
            else
                fs::remove(user + "Sites/Reports/" + name);
        }
        gd->currentTurn = c.month;
        gd->generateHTMLReport();
        const bool written[] = {c.quarterWritten, c.yearWritten, c.dividendsWritten};
        for (int i = 0; i < 3; ++i) {
            const bool now = exists(periodPages[i]) && page(periodPages[i]) != "old";
            EXPECT_EQ(now, written[i]) << c.month << (c.pagesThere ? " " : " (missing) ") << periodPages[i];
        }
    }
    // A first set in a month of none of them writes the quarter's and the year's pages alone:
    // the dividend, January and March pages wait for their months, and their links open the
    // error page until then.
    const char* firstSetPages[] = {"quarterlyReport.html",         "annualReport.html",
                                   "dividendRevenuesReport.html",  "vechileClassMarketShare.html",
                                   "companyDirectory.html",        "AllTimeVehcileSalesForAllCompanies.html",
                                   "PensionPaymentSchdule.html",   "AllTimeSalesChart.html",
                                   "AllYearProfitsChart.html"};
    for (int id : {20, 21}) gd->updateReportsGenerator(id, 1);
    for (const char* name : firstSetPages) fs::remove(user + "Sites/Reports/" + name);
    gd->currentTurn = 5;
    gd->generateInitialHTMLReports();
    for (int i = 0; i < 9; ++i) EXPECT_EQ(exists(firstSetPages[i]), i < 2) << "first set in May: " << firstSetPages[i];
}

// The sales and district pages are one operation, and so are the five expense pages and
// the revenue pages: a database error ends the operation's run, logged under the operation's name (the sales
// pages add the query they keep for diagnosis); the later pages keep last month's files.
// Before a page is written again its last copy moves aside under the number of the period it
// showed, and the new page links to that copy: in January 1950 (key 23401) the monthly summary
// becomes copy 23399, the two yearly pages, which showed 1948, copies 1948.
TEST_F(ReportSetTest, ARewrittenPageMovesItsLastCopyAsideUnderThePeriodItShowed) {
    playMonth();
    gd->generateHTMLReport();
    // Each page links its copy under its own caption: the previous month's (w14484), or the
    // previous copy's (w14281) on the yearly and the chart pages.
    struct Copy {
        const char* name;
        int number;
        const char* caption;
    };
    const Copy cases[] = {
        {"simplyMonthlyReport", 23399, "w14484"}, {"DistrictOverView", 23399, "w14484"},
        {"companyDirectory", 1948, "w14281"},
        {"vechileClassMarketShare", 1948, "w14281"}, {"revenuesReport", 23399, "w14484"},
        {"licensingRevenuesReport", 23399, "w14484"},
        // The expense pages are numbered one below the month they show, and so are their copies.
        {"expensesReport", 23398, "w14484"}, {"racingExpenseReport", 23398, "w14484"},
        {"marketingExpenseReport", 23398, "w14484"}, {"factoryExpenseReport", 23398, "w14484"},
        {"branchExpenseReport", 23398, "w14484"},
        // The chart pages' copies carry the number of the month they were written in.
        {"RecentWorldMarketShare", 23400, "w14281"}, {"MonthlyRevenueExpenser", 23400, "w14281"}};
    for (const Copy& c : cases) {
        const std::string copy = std::string(c.name) + "-" + std::to_string(c.number) + ".html";
        fs::remove(user + "Sites/Reports/" + copy);
        writeFile(user + "Sites/Reports/" + c.name + ".html", "previous");
    }
    gd->generateHTMLReport();
    for (const Copy& c : cases) {
        const std::string copy = std::string(c.name) + "-" + std::to_string(c.number) + ".html";
        EXPECT_EQ(page(copy), "previous") << c.name;
        EXPECT_NE(page(std::string(c.name) + ".html").find("href=\"" + copy + "\">" + c.caption + "</a>"),
                  std::string::npos)
            << c.name;
    }
}

TEST_F(ReportSetTest, ADatabaseErrorEndsItsOperationsPages) {
    playMonth();
    gd->generateHTMLReport();
    // The page that fails moves aside under the number of the month it showed: the sales,
    // district, city, revenue, contract and summary pages two below this month's key, the
    // expense pages three.
    struct Case {
        const char* dropped;
        std::vector<std::string> kept;
        const char* head;
        const char* note;  // the line after the head's, when the operation keeps one
        const char* failed;  // none: a page with no older copies, which keeps last month's
        int back;
    } cases[] = {
        {"CarInfo", {"DistrictOverView.html"}, "\nException Occured generateHTMLSalesReports \nfile: ",
         "SELECT City_ID, City_NAME, City_COUNTRY FROM CitiesInfo;", "salesReport", 2},
        {"RacingBudget", {"marketingExpenseReport.html", "factoryExpenseReport.html", "branchExpenseReport.html"},
         "\nException Occured generateHTMLExpenseReports \nfile: ", nullptr, "racingExpenseReport", 3},
        {"ChassisInfo", {"contractRevenuesReport.html"}, "\nException Occured generateHTMLRevenueReports \nfile: ",
         nullptr, "licensingRevenuesReport", 2},
        {"HistoricalReportPlayerSales", {}, "\nException Occured generateHTMLRevenueReports \nfile: ", nullptr,
         "revenuesReport", 2},
        // The district overview reads its district list, and the expenses overview all its
        // figures, before their last pages move aside: those stay.
        {"CustomDistricts", {"DistrictOverView.html"}, "\nException Occured generateHTMLSalesReports \nfile: ", nullptr,
         nullptr, 2},
        {"MiscExpenditures", {"expensesReport.html", "racingExpenseReport.html"},
         "\nException Occured generateHTMLExpenseReports \nfile: ", nullptr, nullptr, 3},
        // The city sales page has no older copies: last month's stays.
        {"HistoricalReportPlayerMarketing", {"citySalesReport.html"}, "\nException Occured generateHTMLSalesReports \nfile: ",
         nullptr, nullptr, 2},
        {"ContractsGranted", {}, "\nException Occured generateHTMLRevenueReports \nfile: ", nullptr,
         "contractRevenuesReport", 2},
        {"Researching", {}, "\nException Occured generateHTMLSimpleReport \nfile: ", nullptr, "simplyMonthlyReport", 2},
        // The monthly chart pages one below: the month just played.
        {"MonthlyFiscalsBreakdown", {}, "\nException Occured generateHTMLSpecialCharts \nfile: ", nullptr,
         "MonthlyRevenueExpenser", 1},
        // January's yearly profit chart, after the monthly ones, and the net worth page keep no
        // older copies: last month's stays.
        {"YearlyFiscalsBreakdown", {"AllYearProfitsChart.html"}, "\nException Occured generateHTMLSpecialCharts \nfile: ",
         nullptr, nullptr, 1},
        {"StockOwnership", {"MyNetWorth.html"}, "\nException Occured generateHTMLSpecialCharts \nfile: ", nullptr,
         nullptr, 1},
    };
    for (const Case& c : cases) {
        auto older = [&](const std::string& name) {
            return name.substr(0, name.size() - 5) + "-" + std::to_string(key - c.back) + ".html";
        };
        for (const std::string& name : c.kept) {
            writeFile(user + "Sites/Reports/" + name, "old");
            fs::remove(user + "Sites/Reports/" + older(name));
        }
        const std::string failed = c.failed ? c.failed : "citySalesReport";
        const std::string copy = failed + "-" + std::to_string(key - c.back) + ".html";
        fs::remove(user + "Sites/Reports/" + copy);
        if (c.failed) writeFile(user + "Sites/Reports/" + failed + ".html", "previous");
        gd->exec(std::string("ALTER TABLE ") + c.dropped + " RENAME TO Hidden;");
        log.clear();
        gd->generateHTMLReport();
        gd->exec(std::string("ALTER TABLE Hidden RENAME TO ") + c.dropped + ";");
        for (const std::string& name : c.kept) {
            EXPECT_EQ(page(name), "old") << c.dropped << " " << name;
            EXPECT_FALSE(exists(older(name))) << c.dropped << " " << older(name);
        }
        if (c.failed) {
            EXPECT_EQ(page(copy), "previous") << c.dropped;
            EXPECT_NE(page(failed + ".html").find("class=\"error\""), std::string::npos) << c.dropped;
        } else {
            EXPECT_FALSE(exists(copy)) << c.dropped;
        }
        auto head = std::find_if(log.begin(), log.end(), [&](const std::string& l) { return l.rfind(c.head, 0) == 0; });
        ASSERT_NE(head, log.end()) << c.dropped;
        if (c.note) {
            ASSERT_NE(head + 1, log.end());
            EXPECT_EQ(*(head + 1), c.note);
        }
    }
    // A net worth chart whose template cannot be filled leaves the page the writer had written
    // first: no error page in its place, no numbered copy.
    {
        const std::string older = "MyNetWorth-" + std::to_string(key - 1) + ".html";
        const std::string kept = readFile(user + "Sites/SingleHBarChart.html");
        writeFile(user + "Sites/SingleHBarChart.html", "{9} a stray brace {");
        gd->reportTemplatesRead_ = false;
        fs::remove(user + "Sites/Reports/" + older);
        writeFile(user + "Sites/Reports/MyNetWorth.html", "old");
        gd->generateHTMLReport();
        EXPECT_NE(page("MyNetWorth.html"), "old");
        EXPECT_EQ(page("MyNetWorth.html").find("class=\"error\""), std::string::npos);
        EXPECT_FALSE(exists(older));
        writeFile(user + "Sites/SingleHBarChart.html", kept);
        gd->reportTemplatesRead_ = false;
    }
    // In March the quarterly page reads its figures before it moves aside: after a failed read
    // it stays as it was. The dividend page, written by the quarter, moves aside under the
    // month two back.
    gd->currentTurn = 3;
    const std::string copy = "quarterlyReport-" + std::to_string(gd->getCurrentYear(true) * 12) + ".html";
    const std::string dividends =
        "dividendRevenuesReport-" + std::to_string(gd->getCurrentYear(true) * 12 + 1) + ".html";
    for (const std::string& name : {copy, dividends}) fs::remove(user + "Sites/Reports/" + name);
    writeFile(user + "Sites/Reports/quarterlyReport.html", "previous");
    writeFile(user + "Sites/Reports/dividendRevenuesReport.html", "previous");
    gd->exec("ALTER TABLE MonthlyFiscalsBreakdown RENAME TO Hidden;");
    gd->exec("ALTER TABLE StockOwnership RENAME TO HiddenToo;");
    gd->generateHTMLReport();
    gd->exec("ALTER TABLE Hidden RENAME TO MonthlyFiscalsBreakdown;");
    gd->exec("ALTER TABLE HiddenToo RENAME TO StockOwnership;");
    EXPECT_FALSE(exists(copy));
    EXPECT_EQ(page("quarterlyReport.html"), "previous");
    EXPECT_EQ(page(dividends), "previous");
    EXPECT_NE(page("dividendRevenuesReport.html").find("class=\"error\""), std::string::npos);

    // The district overview comes before the district pages: with the vehicle sales page off,
    // an error in the district pages leaves this month's overview and the pages not reached
    // as they were, logged with the last district total query. The city sales page comes
    // before its city pages in the same way.
    gd->updateReportsGenerator(1, 0);
    const std::string overview = page("DistrictOverView.html");
    std::vector<std::string> districtPages;
    for (size_t at = overview.find("href=\"districtName-"); at != std::string::npos;
         at = overview.find("href=\"districtName-", at + 1))
        districtPages.push_back(overview.substr(at + 6, overview.find('"', at + 6) - at - 6));
    ASSERT_FALSE(districtPages.empty());
    for (const std::string& name : districtPages) writeFile(user + "Sites/Reports/" + name, "old");
    writeFile(user + "Sites/Reports/DistrictOverView.html", "previous");
    ASSERT_TRUE(exists("cityReport1.html"));
    writeFile(user + "Sites/Reports/cityReport1.html", "old");
    const int played = gd->getCurrentYear(true) * 12 + gd->getCurrentTurn(true) - 1;
    gd->exec("INSERT INTO HistoricalReportPlayerSales (Turn, CityID, CarID, Sales, UnitPrice) VALUES (" +
             std::to_string(played) + ", 1, 901, 5, 100);");
    writeFile(user + "Sites/Reports/citySalesReport.html", "previous");
    gd->exec("ALTER TABLE CarInfo RENAME TO Hidden;");
    log.clear();
    gd->generateHTMLReport();
    gd->exec("ALTER TABLE Hidden RENAME TO CarInfo;");
    const std::string now = page("DistrictOverView.html");
    EXPECT_EQ(now.find("class=\"error\""), std::string::npos);
    EXPECT_NE(now.find(districtPages.front()), std::string::npos);
    for (const std::string& name : districtPages) EXPECT_EQ(page(name), "old") << name;
    const std::string cities = page("citySalesReport.html");
    EXPECT_EQ(cities.find("class=\"error\""), std::string::npos);
    EXPECT_NE(cities.find("cityReport1.html#cityReportID1"), std::string::npos);
    EXPECT_EQ(page("cityReport1.html"), "old");
    auto failure = std::find_if(log.begin(), log.end(), [](const std::string& l) {
        return l.rfind("\nException Occured generateHTMLSalesReports \n", 0) == 0;
    });
    ASSERT_NE(failure, log.end());
    ASSERT_NE(failure + 1, log.end());
    EXPECT_EQ((failure + 1)->rfind("SELECT TOTAL(Produced), TOTAL(Inventory) FROM HistoricalReportPlayerProduction", 0), 0u)
        << *(failure + 1);
    // The query as it ran: the month played and the last district's cities.
    EXPECT_NE((failure + 1)->find("WHERE Turn = " + std::to_string(played) + " AND CityID IN (-1"), std::string::npos)
        << *(failure + 1);
}

// A save that lacks a table the analysis pages share writes none of them and reports it.
// A database error on the second page ends the run: the first page is written, the
// later pages keep last month's files, and one line is logged.
TEST_F(ReportSetTest, AnAnalysisPageThatFailsEndsTheRun) {
    playMonth();
    gd->generateHTMLReport();
    ASSERT_TRUE(exists("bodyStyleDemand.html"));
    for (const char* name : {"bodyStyleDemand.html", "laborSkills.html", "StockHoldings.html"})
        writeFile(user + "Sites/Reports/" + name, "old");
    gd->exec("DROP TABLE Marketing;");
    log.clear();
    gd->additionalReports();
    EXPECT_NE(page("bodyStyleDemand.html"), "old");
    EXPECT_EQ(page("laborSkills.html"), "old");
    EXPECT_EQ(page("StockHoldings.html"), "old");
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& l) { return l.find("Exception Occured") != std::string::npos; }),
              1);
    EXPECT_TRUE(logged("\nException Occured additionalReports \nfile: "));
}

TEST_F(ReportSetTest, AnalysisPagesOfADamagedSaveAreLeftAlone) {
    playMonth();
    gd->exec("DROP TABLE CitiesInfo;");
    log.clear();
    EXPECT_NO_THROW(gd->additionalReports());
    EXPECT_TRUE(logged("additionalReports"));
    EXPECT_NO_THROW(gd->generateHTMLReport());
}
