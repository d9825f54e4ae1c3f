#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "data/reports/ReportPages.h"
#include "data/testing/DataFixture.h"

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
}

TEST(ReportPages, TemplatesNeverThrow) {
    EXPECT_EQ(reports::fillTemplate("<p>{0}</p>{{x}}<i>{1}</i>", {"a", "{b}"}), "<p>a</p>{x}<i>{b}</i>");
    std::string error;
    EXPECT_FALSE(reports::fillTemplate("function() { return 1; }", {}, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(reports::fillTemplate("{0}{3}", {"only one"}));
    EXPECT_FALSE(reports::fillTemplate("{", {}));
}

class ReportSetTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        for (const auto& e : fs::directory_iterator(VT_SITES_TEMPLATES))
            fs::copy_file(e.path(), user + "Sites/" + e.path().filename().string(), fs::copy_options::overwrite_existing);
        services->words[114] = "${0}";
        for (int id : {621, 214, 14484, 14207, 14208, 14209, 1370, 1321, 12992, 14214, 14217, 14223, 14183, 14178})
            services->words[id] = "w" + std::to_string(id);
        services->words[14178] = "Vehicle sales";
    }
    // A month played: two vehicles of the player, one with a hostile name, sold in two cities.
    void playMonth() {
        ASSERT_TRUE(makeGame("Reports", 1950, 1, {}, "<script>alert('x')</script> & Sons"));
        key = gd->getCurrentYear(true) * 12 + gd->getCurrentTurn(true);
        gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Name, Trim) VALUES (901, 0, 'Roadster', 'GT'), "
                 "(902, 0, '<img src=x onerror=alert(1)>', 'Base \"Q\"');");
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

// Tags outside script and style elements open and close in order; void elements need no end.
::testing::AssertionResult wellFormed(const std::string& html) {
    static const std::set<std::string> voids = {"meta", "link", "br", "img", "input", "hr", "!doctype"};
    std::vector<std::string> open;
    std::regex tag(R"(<(/?)([A-Za-z!][A-Za-z0-9]*)[^>]*>)");
    std::size_t skipUntil = 0;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), tag); it != std::sregex_iterator(); ++it) {
        if (static_cast<std::size_t>(it->position()) < skipUntil) continue;
        std::string name = (*it)[2];
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        bool closing = (*it)[1] == "/";
        if (!closing && voids.count(name)) continue;
        if (!closing && (name == "script" || name == "style")) {
            std::size_t end = html.find("</" + name, it->position());
            if (end == std::string::npos) return ::testing::AssertionFailure() << "unclosed " << name;
            skipUntil = html.find('>', end) + 1;
            continue;
        }
        if (!closing) {
            open.push_back(name);
        } else if (open.empty() || open.back() != name) {
            return ::testing::AssertionFailure() << "</" << name << "> closes " << (open.empty() ? "nothing" : open.back());
        } else {
            open.pop_back();
        }
    }
    if (!open.empty()) return ::testing::AssertionFailure() << "<" << open.back() << "> left open";
    return ::testing::AssertionSuccess();
}

TEST_F(ReportSetTest, MonthEndWritesEveryPageWithTheMonthsFiguresEscaped) {
    playMonth();
    gd->generateHTMLReport();
    const std::string n = std::to_string(key - 1);
    for (const std::string& name : {std::string("simplyMonthlyReport.html"), std::string("salesReport.html"),
                                    std::string("expensesReport.html"), "vehicleSPI_chart-" + n + ".html",
                                    "ExpensePolar_chart-" + n + ".html"}) {
        ASSERT_TRUE(exists(name)) << name;
        EXPECT_TRUE(wellFormed(page(name))) << name;
        EXPECT_EQ(page(name).find("<script>alert"), std::string::npos) << name;
        EXPECT_EQ(page(name).find("<img src=x"), std::string::npos) << name;
        EXPECT_EQ(page(name).find(".part"), std::string::npos) << name;
    }
    EXPECT_TRUE(wellFormed(readFile(user + "Sites/error.html")));
    EXPECT_EQ(readFile(user + "Sites/Reports/turn.lock"), std::to_string(key));

    // Summary: income 2,500,000 less expenses 1,250,000; funds; the company name as text.
    std::string summary = page("simplyMonthlyReport.html");
    EXPECT_NE(summary.find("&lt;script&gt;alert('x')&lt;/script&gt; &amp; Sons"), std::string::npos);
    EXPECT_NE(summary.find("$1,250,000"), std::string::npos);
    EXPECT_NE(summary.find("$7,654,321"), std::string::npos);
    // Roadster: 1,000 + 234,567 sold in cities (the city-0 row is not a sale).
    EXPECT_NE(summary.find("<td>Roadster GT</td><td align=\"right\">235,567</td>"), std::string::npos);

    // Sales: units, revenue 235,567 x 1,500 = 353,350,500, average 1,500, share of 235,570 units.
    std::string sales = page("salesReport.html");
    EXPECT_NE(sales.find("<tr><td>Roadster GT</td><td align=\"right\">235,567</td><td align=\"right\">$353,350,500"
                         "</td><td align=\"right\">$1,500</td><td align=\"right\">100.0%</td></tr>"),
              std::string::npos);
    EXPECT_NE(sales.find("<td>&lt;img src=x onerror=alert(1)&gt; Base \"Q\"</td><td align=\"right\">3</td>"
                         "<td align=\"right\">$6,000</td><td align=\"right\">$2,000</td><td align=\"right\">0.0%</td>"),
              std::string::npos);
    EXPECT_NE(sales.find("salesReport-" + std::to_string(key - 2) + ".html"), std::string::npos);
    EXPECT_NE(sales.find("<iframe src=\"vehicleSPI_chart-" + n + ".html\""), std::string::npos);
    std::string chart = page("vehicleSPI_chart-" + n + ".html");
    EXPECT_NE(chart.find("\"Roadster GT\" ,\"\\u003Cimg src=x onerror=alert(1)\\u003E Base \\\"Q\\\"\" ,"), std::string::npos);
    EXPECT_NE(chart.find("235567 ,3 ,"), std::string::npos);

    // Expenses: 300,000 manufacturing of 400,000 (75.0%), taxes 25.0%, empty lines 0.0%.
    std::string expenses = page("expensesReport.html");
    EXPECT_NE(expenses.find("<td>w14217</td><td align=\"right\">$300,000</td><td align=\"right\">75.0%</td>"),
              std::string::npos);
    EXPECT_NE(expenses.find("<td>w14223</td><td align=\"right\">$100,000</td><td align=\"right\">25.0%</td>"),
              std::string::npos);
}

TEST_F(ReportSetTest, EmptyMonthPrintsDashesNotNaN) {
    playMonth();
    gd->exec("UPDATE CompanyList SET COST_TURN_MANFACTORING = 0, TAX_PAYMENT = 0 WHERE ID = 0;");
    gd->exec("DELETE FROM HistoricalReportPlayerSales;");
    gd->generateHTMLReport();
    std::string expenses = page("expensesReport.html");
    EXPECT_NE(expenses.find("<td align=\"right\">$0</td><td align=\"right\">-</td>"), std::string::npos);
    for (const char* bad : {"nan", "inf"}) EXPECT_EQ(expenses.find(std::string(">") + bad), std::string::npos);
}

TEST_F(ReportSetTest, BrokenTemplateShowsTheErrorPageAndKeepsTheEarlierPage) {
    playMonth();
    gd->generateHTMLReport();
    std::string first = page("expensesReport.html");
    // A chart template with a stray brace, read at the next start.
    writeFile(user + "Sites/RevenuesPie.html", "<html><script>function f() { return 1; }</script></html>");
    ASSERT_LT(gd->currentTurn, 12);
    gd->currentTurn += 1;  // the month end has moved the calendar on
    const int next = key + 1;
    log.clear();
    gd->generateHTMLReport();

    EXPECT_TRUE(logged("RevenuesPie.html"));
    std::string now = page("expensesReport.html");
    EXPECT_NE(now.find("class=\"error\""), std::string::npos);
    EXPECT_TRUE(wellFormed(now));
    EXPECT_EQ(page("expensesReport-" + std::to_string(key - 1) + ".html"), first);
    EXPECT_EQ(page("salesReport.html").find("class=\"error\""), std::string::npos);
    EXPECT_TRUE(exists("salesReport-" + std::to_string(key - 1) + ".html"));
    EXPECT_EQ(page("simplyMonthlyReport.html").find("class=\"error\""), std::string::npos);
    EXPECT_EQ(readFile(user + "Sites/Reports/turn.lock"), std::to_string(next));
}

TEST_F(ReportSetTest, TurnMarkerAndHeaderSections) {
    playMonth();
    gd->generateHTMLReport();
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
    EXPECT_EQ(header.find("StockHoldings.html"), std::string::npos);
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
}
