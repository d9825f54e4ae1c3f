// The written report pages in the game's own browser layer, off-screen: scripts load
// without error, the sales table sorts its formatted numbers as numbers, the charts
// draw. Screenshots go to build/tests/ for review by eye.
#include <gtest/gtest.h>
#include <png.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "browser/Browser.h"
#include "browser/BrowserLibrary.h"
#include "browser/LocalFileRules.h"
#include "data/reports/ReviewPages.h"
#include "data/testing/DataFixture.h"

namespace fs = std::filesystem;
using namespace browser;

namespace {

// Client that stands in for a window. It hands itself out as both render and load handler, so the
// picture and the load count end up in one object that the tests can read between rounds of the
// message loop.
class Recorder : public Client, public RenderHandler, public LoadHandler {
public:
    // The last painted picture as tightly packed rows, frameWidth * 4 bytes each. It stays empty
    // until the first paint.
    std::vector<std::uint8_t> frame;  // B, G, R, A
    // finishedLoads counts up for as long as the client lives; open() sets it back to 0 so that it
    // can wait for its own page.
    int frameWidth = 0, frameHeight = 0, finishedLoads = 0;
    RefPtr<RenderHandler> GetRenderHandler() override { return this; }
    RefPtr<LoadHandler> GetLoadHandler() override { return this; }
    // There is no real window, so this size decides the page layout and what a screenshot takes
    // in: content below 700 pixels needs a scroll first.
    Rect GetViewRect(Browser&) override { return {0, 0, 1000, 700}; }
    // Takes a copy of the pixels, so the tests can count or save them after this call has
    // returned.
    void OnPaint(Browser&, const void* buffer, int w, int h, int stride) override {
        // The cast comes first so that the whole product is worked out as size_t and not as int.
        frame.resize(std::size_t(w) * h * 4);
        // A source row may be longer than its pixels. With w = 1000 and a stride of 4096, each row
        // gives 4000 bytes and the 96 bytes of padding are left behind; one single copy would
        // shift every row after the first.
        for (int row = 0; row < h; ++row)
            std::copy_n(static_cast<const std::uint8_t*>(buffer) + std::size_t(row) * stride, std::size_t(w) * 4,
                        frame.data() + std::size_t(row) * w * 4);
        frameWidth = w;
        frameHeight = h;
    }
    // Called at both ends of a load; only the call with isLoading false counts as finished.
    void OnLoadingStateChange(Browser&, bool isLoading, bool, bool) override {
        if (!isLoading) ++finishedLoads;
    }
    // Pixels that are neither white nor near-white.
    int coloured() const {
        // Pure greys are left out as well, black included, so plain text adds little and the count
        // speaks for charts and coloured areas. In B, G, R: (200, 90, 40) counts, (0, 0, 0) has
        // equal channels and does not, (230, 220, 210) is too light.
        int n = 0;
        // The bound i + 3 keeps all four bytes of a pixel inside the frame, and on an empty frame
        // the loop does not run and the result is 0.
        for (std::size_t i = 0; i + 3 < frame.size(); i += 4)
            n += (frame[i] < 200 || frame[i + 1] < 200 || frame[i + 2] < 200) &&
                 !(frame[i] == frame[i + 1] && frame[i + 1] == frame[i + 2]);
        return n;
    }
    // Writes the last painted frame. Returns false when the file can't be opened or libpng reports
    // an error, which includes a frame that was never painted, since libpng refuses a width or
    // height of 0. The folder must exist already.
    bool writePng(const std::string& path) const {
        FILE* f = std::fopen(path.c_str(), "wb");
        if (!f) return false;
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        // libpng reports an error by jumping back to this point, where setjmp then gives a value
        // other than 0. It has to stand before the first writing call, and this branch must free
        // the png structs and close the file itself.
        if (setjmp(png_jmpbuf(png))) {
            png_destroy_write_struct(&png, &info);
            std::fclose(f);
            return false;
        }
        png_init_io(png, f);
        png_set_IHDR(png, info, frameWidth, frameHeight, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        // The header above promises red first, while the frame holds blue first. libpng swaps the
        // two as it writes each row, so the frame itself stays as it was; without this, reds and
        // blues would change places in the screenshots.
        png_set_bgr(png);
        for (int y = 0; y < frameHeight; ++y)
            png_write_row(png, const_cast<png_bytep>(frame.data() + std::size_t(y) * frameWidth * 4));
        png_write_end(png, nullptr);
        // From here on the normal path releases the same things as the error branch, in the same
        // order.
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return true;
    }
};

// Adds a Chromium switch before the browser starts. The report pages are opened straight from
// disk, and Chromium by default keeps one local file from reading another; the switch lifts that
// for these tests.
class FileAccessApp : public App {
public:
    void OnBeforeCommandLineProcessing(const std::string&, RefPtr<CommandLine> line) override {
        line->appendSwitch("allow-file-access-from-files");
    }
};

// Runs the message loop until done() holds or the time is up, and returns whether it held. done()
// is asked after each round of work, so a timeout of 0 returns false without asking it at all.
bool pumpUntil(const std::function<bool()>& done, int timeoutMs = 15000) {
    // The steady clock can't jump when the system time is changed, so the wait keeps its length.
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
        // The browser gets its turn here. A plain sleep instead of this loop would hold up
        // loading, painting and script results.
        doMessageLoopWork();
        if (done()) return true;
        // A short rest between rounds, so that waiting does not keep a processor core busy.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

// The condition never holds, so this pumps for the full time. It is for things that announce no
// end, such as a chart's animation or the repaint after a scroll.
void pumpFor(int ms) {
    pumpUntil([] { return false; }, ms);
}

// Turns the browser's callback into a plain return value by pumping until the answer is in. A
// script error comes back as "error: ..." and so fails the caller's comparison with the reason in
// view. Callers wrap numbers and booleans in String(), because results are compared as text.
std::string evaluate(Browser& browser, const std::string& code) {
    bool finished = false;
    std::string value;
    browser.EvaluateJavaScript(code, [&](bool ok, const std::string& result) {
        value = ok ? result : "error: " + result;
        finished = true;
    });
    // EXPECT and not ASSERT: a fatal GoogleTest check can't be used in a function that returns a
    // value. After a timeout the test is marked as failed and the empty string is returned.
    EXPECT_TRUE(pumpUntil([&] { return finished; })) << code;
    return value;
}

}  // namespace

// Builds one month of company data, writes the report pages from it and starts the browser, anew
// for each test. The tests then open pages by file name, ask them questions through evaluate() and
// save pictures.
class ReportBrowserTest : public DataFixture {
protected:
    // The order matters: the base fixture first, then templates, scripts and words, then the game
    // and its rows, then the reports written from those rows, and the browser last. A failed
    // ASSERT in here makes GoogleTest skip the test body.
    void SetUp() override {
        DataFixture::SetUp();
        // Read from the environment at run time, so the variable has to be set for the test run.
        // screenshot() uses a path fixed at compile time instead.
        const fs::path bin = std::getenv("VT_BIN_DIR");
        for (const auto& e : fs::directory_iterator(VT_SITES_TEMPLATES))
            fs::copy_file(e.path(), user + "Sites/" + e.path().filename().string(), fs::copy_options::overwrite_existing);
        // The scripts go below Sites, next to the templates, because that folder is also given to
        // the browser as its local root further down.
        fs::copy(bin / "Veltrano/Sites/js", user + "Sites/js", fs::copy_options::recursive);
        // Words fixed by number for the test. They are set before the word file is read, and that
        // order lets them win over the file's entries.
        services->words = {{114, "${0}"}, {621, "Monthly summary"}, {14484, "Previous month"}, {1370, "Income"},
                           {1321, "Expenses"}, {12992, "Net result"}, {14178, "Vehicle sales"}, {14183, "Expenses"},
                           {1289, "Sales"}, {14301, "Expenses"}, {14303, "Summaries"}};
        // Every other word as the player reads it.
        std::ifstream words(std::string(VT_SITES_TEMPLATES) + "/../../localization/words.tsv");
        for (std::string line; std::getline(words, line);) {
            // An entry is a number, a tab and the text. Lines without a tab or without a leading
            // digit, such as a heading, are passed over, so std::stoi below gets text that starts
            // with a number.
            std::size_t tab = line.find('\t');
            if (tab == std::string::npos || line.empty() || !std::isdigit(static_cast<unsigned char>(line[0]))) continue;
            // emplace leaves a number alone that is already there: 621 stays "Monthly summary"
            // whatever the file holds for it.
            services->words.emplace(std::stoi(line.substr(0, tab)), line.substr(tab + 1));
        }
        // The company name carries a tag and an ampersand, so any page that prints it has to deal
        // with both.
        ASSERT_TRUE(makeGame("Reports", 1950, 1, {}, "Hostile <b>Motors</b> & Co"));
        // Months are counted through as year * 12 + month, which makes the month before simply key
        // - 1, across a new year too. January 1950 would be 23401 and December 1949 is 23400.
        key = gd->getCurrentYear(true) * 12 + gd->getCurrentTurn(true);
        // Three vehicles of company 0, the player. The trim of 902 is marked up on purpose; later
        // checks expect its tags to show as plain text.
        gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Name, Trim, YearBuilt, CarType, Status) VALUES "
                 "(901, 0, 'Roadster', 'GT', 1949, 'Coupe', 1), (902, 0, 'Coupe', '<i>Base</i>', 1950, 'Coupe', 1), "
                 "(903, 0, 'Wagon', 'L', 1948, 'Wagon', 1);");
        // The monthly report rows are stored under the month before the current one, and the same
        // number appears in the names of chart files such as vehicleSPI_chart-<key - 1>.html.
        const std::string p = std::to_string(key - 1);
        // The units are chosen so that sorting as text and as numbers give different orders.
        // Vehicles 901 and 902 sell in city 1, 903 in city 2; the label counts of the chart checks
        // rest on this split.
        gd->exec("INSERT INTO HistoricalReportPlayerSales (Turn, CityID, CarID, Sales, UnitPrice) VALUES (" + p +
                 ", 1, 901, 235567, 1500), (" + p + ", 1, 902, 3, 2000), (" + p + ", 2, 903, 12000, 900);");
        const std::string y = std::to_string((key - 1) / 12), m = std::to_string((key - 1) % 12);
        gd->exec("UPDATE HistoricalReportPlayerSales SET Cost_Transport = 7000, Cost_Labor = 40000, Cost_Branch = 12000, "
                 "Employees = 30, PossibleMissedSales = 120 WHERE CityID = 1;");
        // Only 901 and 903 are produced. Vehicle 902 has sales but no production, which gives the
        // sales table an empty case to sort.
        gd->exec("INSERT INTO HistoricalReportPlayerProduction (Turn, CityID, CarID, Produced, Inventory, UnitCost, "
                 "Cost_Labor, Cost_FactoryLines, Employees) VALUES (" + p + ", 1, 901, 240000, 4000, 900, 200000, 30000, "
                 "300), (" + p + ", 3, 903, 12500, 700, 600, 50000, 9000, 80);");
        gd->exec("INSERT INTO BranchInfo (Company_ID, City_ID, Employees, Employee_Wage, Monthly_Cost, Current_Dealer, "
                 "Max_Dealer_Resources, Max_Sales_Resources, Max_Personnal, Max_Sales_Efficiency, Dealer_Resources, "
                 "Sales_Resources, Personnal, Sales_Efficiency) VALUES (0, 1, 30, 1300, 12000, 3, 10, 10, 10, 10, 9, 8, "
                 "9, 8), (0, 3, 6, 900, 5000, 1, 10, 10, 10, 10, 5, 5, 5, 5);");
        gd->exec("INSERT INTO Marketing (CompanyID, City, NewspaperBudget, BillboardsBudget, RadioBudget, TVBudget, "
                 "MiscBudget, Employees, Wages) VALUES (0, 1, 12000, 8000, 5000, 30000, 1000, 6, 1500), "
                 "(0, 2, 3000, 2000, 0, 0, 500, 2, 1400);");
        // The factories stand in cities 1 and 3, the same cities as in the production rows above
        // and the manufacturing rows below.
        gd->exec("INSERT INTO FactoryInfo (Company_ID, City_ID, CarsInProduction, MaxCarsInProduction, Monthly_Cost, "
                 "DifferentComponentsUsed, EquipWearVAL, Finish_Turns) VALUES (0, 1, 3, 4, 90000, 4, 0.82, 0), "
                 "(0, 3, 1, 4, 60000, 2, 0.95, 0);");
        gd->exec("INSERT INTO CarManufactor (Company_ID, City_ID, Car_ID, Speed) VALUES (0, 1, 901, 0.8), (0, 3, 903, 0.6);");
        gd->exec("INSERT INTO Racing (IndexID, Name) VALUES (901, 'Grand <Prix>'), (902, 'Rally Cup');");
        // 901 stands for two things in one row: as Series it points to the racing series added
        // above, as CarID to the Roadster.
        gd->exec("INSERT INTO RacingBudget (Series, CompID, Funding, Income, StartMonth, DeathMonth, CarID, EngineID) "
                 "VALUES (901, 0, 120000, 45000, 1, 13, 901, 0), (902, 0, 30000, 2000, 1, 13, 903, 0);");
        gd->exec("INSERT INTO RacingHistory (Series, CompID, PlayerWins, Turn, Year) VALUES (901, 0, 3, " + m + ", " + y +
                 "), (902, 0, 1, " + m + ", " + y + ");");
        // The cities of a district are one text with commas. City 2, which has sales and
        // marketing, stays outside this district.
        gd->exec("INSERT INTO CustomDistricts (CompID, Name, Cities) VALUES (0, 'Home <market>', '1,3');");
        // Year and month as two values in one string, to be placed straight into the VALUES lists
        // below.
        const std::string t = std::to_string(key / 12) + ", " + std::to_string(key % 12);
        gd->exec("UPDATE CompanyList SET ACTIVE = 1 WHERE ID IN (1, 2, 3);");
        // Both ends are included, so this makes 13 months: the current one and the twelve before
        // it. The year is (k - 1) / 12 and the month (k - 1) % 12 + 1; for 23400 that gives 1949
        // and 12, where a plain division would give month 0 of 1950. The remainders only make the
        // amounts vary from month to month.
        for (int k = key - 12; k <= key; ++k)
            gd->exec("INSERT INTO MonthlyFiscalsBreakdown (CompanyID, Income, Interest_Income, Expenses, Taxes_Paid, "
                     "Year, Month) VALUES (0, " + std::to_string(2000000 + 90000 * (k % 7)) + ", 0, " +
                     std::to_string(1500000 + 40000 * (k % 5)) + ", 120000, " + std::to_string((k - 1) / 12) + ", " +
                     std::to_string((k - 1) % 12 + 1) + ");");
        // The same 13 months for vehicles 901 and 903. 902 gets no row here, which is why the
        // sales ranking later expects two vehicles and not three.
        for (int k = key - 12; k <= key; ++k)
            gd->exec("INSERT INTO MonthlyAutoBreakdown (CompanyID, CarID, Sales, Income, Produced, Inventory, Year, Month) "
                     "VALUES (0, 901, " + std::to_string(20000 + 1500 * (k % 6)) + ", 30000000, 21000, 900, " +
                     std::to_string((k - 1) / 12) + ", " + std::to_string((k - 1) % 12 + 1) + "), (0, 903, " +
                     std::to_string(9000 + 700 * (k % 4)) + ", 8000000, 9500, 300, " + std::to_string((k - 1) / 12) +
                     ", " + std::to_string((k - 1) % 12 + 1) + ");");
        gd->exec("INSERT INTO ChassisInfo (Company_ID, Name, OutSourced_Units, ForSaleFee, OutSourced_Income, "
                 "Unit_Sell_Price, Status) VALUES (0, 'Ladder frame', 400, 20000, 180000, 450, 1);");
        gd->exec("UPDATE CompanyList SET LOANS = 400000, BONDAMOUNT = 0, LOC_BALANCE = 0 WHERE ID = 0;");
        gd->exec("UPDATE FactoryInfo SET Built_Cost = 900000 WHERE Company_ID = 0;");
        // Sales of the current month for the player and the three companies made active above, so
        // that the market has more than one seller.
        gd->exec("INSERT INTO MonthlyAutoBreakdown (CompanyID, CarID, Sales, Income, Year, Month) VALUES (0, 901, 3000, 0, " +
                 t + "), (1, 990, 5200, 0, " + t + "), (2, 991, 2500, 0, " + t + "), (3, 992, 900, 0, " + t + ");");
        gd->exec("UPDATE CompanyList SET INCOME_TURN = 2500000, COST_TOTAL_TURN = 1250000, FUNDS_ONHAND = 7654321, "
                 "COST_TURN_MANFACTORING = 300000, TAX_PAYMENT = 100000, COST_LASTTURN_TRANSPORT = 50000, "
                 "COST_TURN_MARKETING = 80000, COST_TURN_RACING = 0, COST_TURN_RND = 20000, COST_TURN_ADMIN = 30000 "
                 "WHERE ID = 0;");
        // The pages are files written from the rows as they stand now. A test that changes rows
        // afterwards has to generate again before it opens a page.
        gd->generateHTMLReport();
        gd->generateHTMLQuarterReport();

        Settings settings;
        // Pages, scripts and templates all lie below this folder.
        settings.localFilesRoot = user + "Sites";
        settings.offlinePage = (bin / "Veltrano/Sites/offline.html").string();
        ASSERT_TRUE(initialize({}, settings, makeRef<FileAccessApp>()));
        client = makeRef<Recorder>();
    }
    // Undoes the set-up backwards: the browser object is let go before the browser layer shuts
    // down, and the base fixture is torn down last.
    void TearDown() override {
        browser = nullptr;
        shutdown();
        DataFixture::TearDown();
    }
    // Loads a page of the Reports folder in a new browser, which takes the place of the former
    // one; the client and its frame are shared by all of them. An ASSERT that fails in here ends
    // only this function, and the calling test goes on.
    void open(const std::string& name) {
        // Has to come before the browser is created, or loads counted for the page before would
        // end the wait at once.
        client->finishedLoads = 0;
        browser = Browser::CreateBrowserSync(client, folderAddress(user + "Sites/Reports") + name);
        ASSERT_TRUE(browser);
        ASSERT_TRUE(pumpUntil([&] { return client->finishedLoads > 0; }));
        // A finished load does not mean finished drawing. The pause gives scripts and chart
        // animations time to end, so that the frame holds the final picture when it is counted or
        // saved.
        pumpFor(1500);
    }
    // Saves the last painted frame, so after a scroll or a new sort order the caller must pump
    // first. A failed write marks the test as failed but does not stop it.
    void screenshot(const std::string& name) {
        // Does nothing when the folder is there already, so each call can make it.
        fs::create_directories(std::string(VT_BIN_DIR_PATH) + "/../tests");
        EXPECT_TRUE(client->writePng(std::string(VT_BIN_DIR_PATH) + "/../tests/" + name));
    }
    // The current month as year * 12 + month; set in SetUp once the game exists.
    int key = 0;
    RefPtr<Recorder> client;
    RefPtr<Browser> browser;
};

TEST_F(ReportBrowserTest, PagesRunTheirScriptsSortNumbersAndDrawCharts) {
    open("simplyMonthlyReport.html");
    // True only if the table script has loaded and has taken over the table. If jQuery or
    // DataTables were missing, the answer would be an "error: ..." text instead.
    EXPECT_EQ(evaluate(*browser, "String($.fn.dataTable.isDataTable('#report'))"), "true");
    EXPECT_EQ(evaluate(*browser, "document.querySelector('h1').textContent"),
              "Monthly statement, " + std::to_string(gd->getCurrentTurn(true)) + "/" +
                  std::to_string(gd->getCurrentYear(true)));
    // The view has 700,000 pixels, so 2000 is about 0.3 percent: far from a finished design, but
    // more than a page of black text on white would reach.
    EXPECT_GT(client->coloured(), 2000);
    screenshot("report_monthly_summary.png");

    open("salesReport.html");
    // ASSERT here, because the two sorting checks below work through this table.
    ASSERT_EQ(evaluate(*browser, "String($.fn.dataTable.isDataTable('#report'))"), "true");
    // Units sold descending: 235,567 then 12,000 then 3 (as text "3" would come first);
    // units produced ascending: none, 12,500, 240,000.
    EXPECT_EQ(evaluate(*browser, "var t = $('#report').DataTable(); t.order([1, 'desc']).draw();"
                                 "t.column(1, {order: 'current'}).data().toArray().join('|')"),
              "235,567|12,000|3");
    // textContent gives back the tags of the Coupe's trim only if the page wrote them as text.
    // Taken as markup, the cell would read "1950 Base Coupe".
    EXPECT_EQ(evaluate(*browser, "var t = $('#report').DataTable(); t.order([2, 'asc']).draw();"
                                 "t.column(0, {order: 'current'}).nodes().toArray().map(function (n) { return n.textContent; })"
                                 ".join('|')"),
              "1950 <i>Base</i> Coupe|1948 L Wagon|1949 GT Roadster");
    // Lets the table's new order be painted before the picture is saved.
    pumpFor(1000);
    screenshot("report_vehicle_sales.png");

    open("vehicleSPI_chart-" + std::to_string(key - 1) + ".html");
    // Chart.getChart gives undefined when no chart was made on the canvas with that id.
    EXPECT_EQ(evaluate(*browser, "String(Chart.getChart('chart') !== undefined)"), "true");
    // One label for each of the three vehicles sold in the month.
    EXPECT_EQ(evaluate(*browser, "String(Chart.getChart('chart').data.labels.length)"), "3");
    EXPECT_GT(client->coloured(), 5000);
    screenshot("report_vehicle_sales_chart.png");

    // The expenses page: its four sections of figures beside the polar and the pie chart.
    open("expensesReport.html");
    // The charts sit in frames with pages and scripts of their own, so they get more time than
    // open() allows.
    pumpFor(1500);
    EXPECT_EQ(evaluate(*browser, "String(document.querySelectorAll('table.summary tr').length > 12)"), "true");
    EXPECT_EQ(evaluate(*browser, "String(document.querySelectorAll('iframe').length)"), "2");
    screenshot("report_expenses.png");
}

// The month's other pages: the city sales page with its charts and a city page with its
// own table and charts, the district overview, the expense pages and their charts.
TEST_F(ReportBrowserTest, SalesAndExpensePagesRunAndDraw) {
    const std::string n = std::to_string(key - 1);
    struct Page {
        std::string file, screenshot;
        bool table;
    };
    // The flag says whether the page has a sortable table with the id "report". The city page is
    // marked false because its table has its own id, which is checked after the loop.
    for (const Page& p : std::vector<Page>{{"citySalesReport.html", "report_city_sales.png", true},
                                           {"cityReport1.html", "report_city_page.png", false},
                                           {"DistrictOverView.html", "report_districts.png", true},
                                           {"marketingExpenseReport.html", "report_marketing.png", true},
                                           {"factoryExpenseReport.html", "report_factories.png", true},
                                           {"branchExpenseReport.html", "report_branches.png", true},
                                           {"racingExpenseReport.html", "report_racing.png", true},
                                           {"revenuesReport.html", "report_revenues.png", false},
                                           {"RecentWorldMarketShare.html", "report_market_share.png", false},
                                           {"MonthlyRevenueExpenser.html", "report_money_charts.png", false},
                                           {"MyNetWorth.html", "report_net_worth.png", false},
                                           {"licensingRevenuesReport.html", "report_licensing.png", true},
                                           {"quarterlyReport.html", "report_quarterly.png", true},
                                           {"LastTwelveMonthsVehcileSales-1.html", "report_vehicle_lines.png", false}}) {
        open(p.file);
        if (p.table) { EXPECT_EQ(evaluate(*browser, "String($.fn.dataTable.isDataTable('#report'))"), "true") << p.file; }
        EXPECT_EQ(evaluate(*browser, "String(document.querySelectorAll('.error').length)"), "0") << p.file;
        EXPECT_EQ(evaluate(*browser, "String(document.body.innerHTML.indexOf('<Prix>'))"), "-1") << p.file;
        screenshot(p.screenshot);
    }
    // The city page: its vehicle table sorts and both vehicle charts draw.
    open("cityReport1.html");
    EXPECT_EQ(evaluate(*browser, "String($.fn.dataTable.isDataTable('#table_cityReportID1'))"), "true");
    // City 1 sold vehicles 901 and 902; 903 sold only in city 2 and has no label here.
    EXPECT_EQ(evaluate(*browser, "String(Chart.getChart('cityReportID1vehicleSPIchart').data.labels.length)"), "2");
    EXPECT_EQ(evaluate(*browser, "String(Chart.getChart('cityReportID1vehicleREchart').data.datasets.length)"), "2");
    EXPECT_GT(client->coloured(), 5000);
    // The sales-by-city chart and the marketing pie draw.
    open("CitiesREP_chart-" + n + ".html");
    EXPECT_EQ(evaluate(*browser, "String(Chart.getChart('chart').data.datasets.length)"), "3");
    EXPECT_GT(client->coloured(), 5000);
    screenshot("report_city_chart.png");
    open("MarketingExpensePie_chart-" + std::to_string(key - 2) + ".html");  // numbered one below
    EXPECT_EQ(evaluate(*browser, "String(Chart.getChart('chart').data.labels.length)"), "10");
    EXPECT_GT(client->coloured(), 5000);
    screenshot("report_marketing_pie.png");
}

// The vehicle detail page, a rating page's polar chart and the sales ranking page.
TEST_F(ReportBrowserTest, VehiclePagesRatingChartsAndRankingsRunAndDraw) {
    // One share for each kind of advertising, each with a different value, so that a mix-up of
    // columns would show in the polar chart's data below.
    gd->exec("UPDATE Marketing SET NewspaperEfficency = 0.62, BillboardsEfficency = 0.48, MagsEfficency = 0.2, "
             "SportsEfficency = 0.12, EventsEfficency = 0.3, RadioEfficency = 0.55, TVEfficency = 0.74, "
             "InternetEfficency = 0.05, MiscEfficency = 0.33 WHERE CompanyID = 0;");
    // Without a WHERE this reaches every company. The values grow with the ID to keep the
    // companies apart: companies 0 to 3 get a general image of 20, 35, 50 and 65.
    gd->exec("UPDATE CompanyList SET IMAGE_GLOBAL_GENERAL = 20 + 15 * ID, IMAGE_QUALITY = 40, DESIGN_LUX = 30 + 5 * ID, "
             "IMAGE_RACING = 10 + 20 * ID, IMAGE_WORK = 50;");
    // The pages from SetUp were written before these updates, so they are written again.
    gd->generateHTMLReport();

    // The file is numbered 1, while the ids inside the page carry the vehicle's own number, 901.
    open("carReport1.html");
    EXPECT_EQ(evaluate(*browser, "String($.fn.dataTable.isDataTable('#table_carReportID901'))"), "true");
    EXPECT_EQ(evaluate(*browser, "String(Chart.getChart('carReportID901vehicleSPIchart').data.datasets.length)"), "3");
    EXPECT_EQ(evaluate(*browser, "String(Chart.getChart('carReportID901vehicleREchart').data.labels.length)"), "1");
    EXPECT_GT(client->coloured(), 3000);
    screenshot("report_vehicle_page.png");

    open("marketingEfficiencyPolar_chart.html");
    EXPECT_EQ(evaluate(*browser, "Chart.getChart('chart').config.type"), "polarArea");
    // The shares come out as whole percentages in the order of the update above: 0.62 becomes 62
    // and 0.05 becomes 5.
    EXPECT_EQ(evaluate(*browser, "String(Chart.getChart('chart').data.datasets[0].data.join(','))"), "62,48,20,12,30,55,74,5,33");
    EXPECT_GT(client->coloured(), 5000);
    screenshot("report_marketing_polar.png");

    open("marketingEfficiency.html");
    EXPECT_EQ(evaluate(*browser, "String($.fn.dataTable.isDataTable('#report'))"), "true");
    screenshot("report_marketing_efficiency.png");

    open("Last12AllVehicleSales.html");
    // The next check builds its expected text, such as "1:..." and "2:...", from the table's own
    // current order. It therefore proves the rank column, while the order itself is proved by the
    // first row's name further down.
    ASSERT_EQ(evaluate(*browser, "String($.fn.dataTable.isDataTable('#report'))"), "true");
    // Ranked by units, the largest first, with the rank counted in the first column.
    EXPECT_EQ(evaluate(*browser, "$('#report tbody tr').map(function () { return $(this).children().eq(0).text() + ':' + "
                                 "$(this).children().eq(3).text(); }).get().join('|')"),
              evaluate(*browser, "(function () { var r = $('#report').DataTable().column(3, {order: 'current'}).data()"
                                 ".toArray(); return r.map(function (v, i) { return (i + 1) + ':' + v; }).join('|'); })()"));
    EXPECT_EQ(evaluate(*browser, "String($('#report tbody tr').length)"), "2");
    // The Roadster sells at least 20,000 a month in the set-up rows and the Wagon at most 11,100,
    // so the Roadster must lead.
    EXPECT_EQ(evaluate(*browser, "$('#report tbody tr').eq(0).children().eq(1).text()"), "1949 GT Roadster");
    screenshot("report_sales_ranking.png");

    for (const char* file : {"bodyStyleDemand.html", "PrestigeImageRatings.html", "EmployeeBreakdownByCity.html",
                             "StockHoldings.html", "companyDirectory.html", "vechileClassMarketShare.html"}) {
        open(file);
        EXPECT_EQ(evaluate(*browser, "String($.fn.dataTable.isDataTable('#report'))"), "true") << file;
        EXPECT_EQ(evaluate(*browser, "String(document.querySelectorAll('.error').length)"), "0") << file;
    }
    // The frame still holds the last page of the loop, so this is the vehicle class page.
    screenshot("report_class_share.png");
    open("PrestigeImageRatingsPolar_chart.html");
    EXPECT_GT(client->coloured(), 5000);
    screenshot("report_prestige_polar.png");
}

// A magazine review of the player's vehicle as the browser shows it, from the game's own
// review texts; the vehicle's marked-up trim is shown as text.
TEST_F(ReportBrowserTest, AReviewPageReadsAsAnArticle) {
    // Gives all three vehicles the same figures to fill the review texts; the next statement then
    // sets the Coupe apart by its ratings.
    gd->exec("UPDATE CarInfo SET Completion_Time = 0, Spec_HP = 95, Spec_RPM = 4200, Spec_Torque = 160, "
             "Spec_TopSpeed = 150, Spec_AccellerationSix = 11.2, Spec_Fuel = 21.5, Spec_Cargo = 380, "
             "Rating_Luxury = 55, CarTypeRating = 60 WHERE Car_ID IN (901, 902, 903);");
    gd->exec("UPDATE CarInfo SET CarTypeRating = 70, Rating_Luxury = 30 WHERE Car_ID = 902;");
    // One review text per kind, fitting every score.
    const char* const texts[][2] = {
        {"Introductions", "Our road test team spent a week with the {0} {1}. How does this {2} compare with the {3} "
                          "and the {4}?"},
        {"Power", "Its {0} of torque will pull {1} behind it."},
        {"Driveability", "Town or country, the {0} {1} is a pleasant {2} to drive."},
        {"Performance", "The {0} {1} is a willing {6}. With {2} from its {5} it reaches {3} and sixty in {4} "
                        "seconds. {7} {8}"},
        {"Luxury", "Inside, the {0} {1} is plain but honest."},
        {"Safety", "The {0} {1} keeps its occupants as safe as any car of its day."},
        {"Fuel", "At {2} the {0} {1} is kind to its owner's purse."},
        {"Cargo", "With {2} of luggage room the {0} {1} takes a family's holiday in its stride."},
        {"Quality", "The {0} {1} is screwed together with care."},
        {"Dependability", "Owners of the {0} {1} will see little of their mechanic."},
        {"Overall", "All told, the {0} {1} is a {2} worth a long look."},
    };
    // With the other reviews gone, only the texts above can be picked, which makes the page's
    // content predictable.
    gd->exec("DELETE FROM Reviews;");
    gd->exec("INSERT INTO EngineInfo (Engine_ID, Layout, Cylinders, size_cc, UsesDisplacement) VALUES "
             "(9901, 'Inline ', '6', 3200, 1);");
    gd->exec("UPDATE CarInfo SET Engine_ID = 9901 WHERE Car_ID IN (901, 902, 903);");
    int index = 1;
    // Bound values, so the apostrophes in texts such as "owner's purse" need no escaping. The
    // running index gives each text its own IndexID from 1.
    for (const auto& t : texts)
        gd->execBound("INSERT INTO Reviews (IndexID, Type, Min, Max, Review, VehicleType) VALUES (?, ?, -9999, 999999, "
                      "?, '-1')",
                      {std::to_string(index++), t[0], t[1]});
    std::list<ReviewEntry> entries;
    gd->generateHTMLReviews(entries);
    // One entry for each of the three vehicles. It must hold before the page of vehicle 902 is
    // opened.
    ASSERT_EQ(entries.size(), 3u);
    open("902-Review.html");
    // innerText is the text as shown, so the tags can be found in it only if they were written as
    // text. The count of i elements below checks the other side: none was created from the trim.
    const std::string text = evaluate(*browser, "document.body.innerText");
    EXPECT_NE(text.find("<i>Base</i>"), std::string::npos) << text;
    EXPECT_EQ(evaluate(*browser, "String(document.querySelectorAll('i').length)"), "0");
    EXPECT_EQ(evaluate(*browser, "String(document.querySelectorAll('.review p').length)"), "10");
    screenshot("report_magazine_review.png");
}

// The newspaper and the finance screen's pages: the bond chart and the stock report with
// its two chart frames.
TEST_F(ReportBrowserTest, NewspaperAndFinancePagesRunAndDraw) {
    services->articles = {{1900, 2000, "Motor buses replace horse trams on the busiest city routes, and the old stables "
                                       "become garages for the new machines."},
                          {1900, 2000, "Road menders lay tar on main streets to keep down the dust raised by motor cars."}};
    // The picture is stored in the report folder under the name that the first news item passes
    // on, and it has to be there when the page loads.
    fs::copy_file(std::string(VT_SITES_TEMPLATES) + "/../../media/Materials/Office_1950_Newspaper.png",
                  gd->reportFolder + "Front.png", fs::copy_options::overwrite_existing);
    const int month = gd->getCurrentTurn(true), year = gd->getCurrentYear(true);
    // The first item has markup in its headline, two lines of text and a picture; the two after it
    // come without a picture.
    gd->addNewsItem(month, year, 1, "War in the <south> ends", "The guns fall silent after two years of fighting.\n"
                                                              "Factories return to civilian work.", "Front.png");
    gd->addNewsItem(month, year, 1, "Hostile <b>Motors</b> & Co opens a factory", "Three hundred jobs for the city.", "");
    gd->addNewsItem(month, year, 1, "Fuel prices rise", "Drivers pay more at the pump this month.", "");
    gd->exec("UPDATE CompanyList SET ACTIVE = 1, STOCKS_ISSUED = 100000 + 20000 * ID, STOCKS_PRICE = 8.5 + 3 * ID;");
    // The paper is written from the items added so far, so this follows them.
    gd->generateNewspaper();
    open("newspaper.html");
    EXPECT_EQ(evaluate(*browser, "String(document.querySelectorAll('.front h2').length)"), "1");
    EXPECT_EQ(evaluate(*browser, "document.querySelector('.front h2').textContent"), "War in the <south> ends");
    // naturalWidth stays 0 for a picture that is missing or can't be read, so this proves that the
    // file was found and decoded.
    EXPECT_EQ(evaluate(*browser, "String(document.querySelector('.front img').naturalWidth > 0)"), "true");
    EXPECT_EQ(evaluate(*browser, "String(document.querySelectorAll('.side b').length)"), "4");
    screenshot("report_newspaper.png");
    // scrollTo returns nothing; the '' at the end gives the script a string as its result. The
    // scroll brings the lower part of the page into the 700 pixel view, and the pause after it
    // lets the repaint arrive.
    evaluate(*browser, "window.scrollTo(0, 560); ''");
    pumpFor(500);
    screenshot("report_newspaper_columns.png");

    const int t = year * 12 + month;
    // Three bonds, entered out of order by year of maturity; the bubble chart is expected to show
    // one point for each.
    gd->exec("INSERT INTO Bonds (CompID, BONDS, MATURITY, COUPONRATE) VALUES (0, 2500000, " + std::to_string(year + 10) +
             ", 0.0725), (0, 1000000, " + std::to_string(year + 4) + ", 0.05), (0, 4000000, " + std::to_string(year + 20) +
             ", 0.061);");
    // Thirteen months that end with the one before the current month, one more than the twelve the
    // price chart is expected to label. The price is put together as text: a remainder of 6 gives
    // 16 and then ".25", so 16.25.
    for (int k = t - 13; k < t; ++k)
        gd->exec("INSERT INTO StockHistory (CompanyID, Turn, Year, SharePrice, Change, TotalShares, Eps, StockEval, Profits, "
                 "Revenues, PERatio, Divdend) VALUES (0, " + std::to_string((k - 1) % 12 + 1) + ", " + std::to_string((k - 1) / 12) +
                 ", " + std::to_string(10 + (k % 7)) + ".25, 1.02, 120000, " + std::to_string(0.4 + 0.1 * (k % 4)) +
                 ", 900000, " + std::to_string(150000 + 10000 * (k % 5)) + ", " + std::to_string(2000000 + 90000 * (k % 7)) +
                 ", 12.5, 0.3);");
    gd->exec("INSERT INTO YearlyFiscalsBreakdown (CompanyID, Year, Income, Expenses) VALUES (0, " + std::to_string(year - 2) +
             ", 21000000, 18000000), (0, " + std::to_string(year - 1) + ", 26000000, 20500000);");
    gd->exec("INSERT INTO MonthlyAutoBreakdown (CompanyID, CarID, Sales, Produced, Inventory, Income, Year, Month) VALUES "
             "(0, 903, 9000, 9500, 300, 8000000, " + std::to_string(year) + ", " + std::to_string(month) + ");");
    gd->exec("UPDATE FactoryInfo SET BuildYear = 1946, OverallVAL = 72.5, Value = 1200000 WHERE Company_ID = 0;");

    // The first number selects the set of pages: 1 writes the bond chart's pages and 2, further
    // down, the stock report and its charts. Each call has to come before its pages are opened.
    gd->generateFinanceCharts(1, -1);
    open("bondBubbleChartsData.html");
    EXPECT_EQ(evaluate(*browser, "Chart.getChart('chart').config.type"), "bubble");
    EXPECT_EQ(evaluate(*browser, "String(Chart.getChart('chart').data.datasets[0].data.length)"), "3");
    EXPECT_GT(client->coloured(), 3000);
    screenshot("report_bond_chart.png");
    open("bondBubbleCharts.html");
    EXPECT_EQ(evaluate(*browser, "String(document.querySelectorAll('iframe').length)"), "1");

    gd->generateFinanceCharts(2, 0);
    open("stockPriceChart.html");
    EXPECT_EQ(evaluate(*browser, "String(Chart.getChart('chart').data.labels.length)"), "12");
    EXPECT_GT(client->coloured(), 5000);
    screenshot("report_stock_price_chart.png");
    open("stockReport.html");
    // The three tables have ids of their own. The revenue check after this loop works out its
    // expected order in the page itself, with all but digits and minus signs removed, so "12,000"
    // is compared as 12000.
    for (const char* table : {"#factories", "#branches", "#models"})
        EXPECT_EQ(evaluate(*browser, std::string("String($.fn.dataTable.isDataTable('") + table + "'))"), "true") << table;
    // Revenue ascending sorts the formatted amounts as numbers.
    EXPECT_EQ(evaluate(*browser, "var t = $('#branches').DataTable(); t.order([2, 'asc']).draw();"
                                 "t.column(2, {order: 'current'}).data().toArray().join('|')"),
              evaluate(*browser, "var v = $('#branches').DataTable().column(2).data().toArray(); v.sort(function (a, b) "
                                 "{ return Number(a.replace(/[^0-9-]/g, '')) - Number(b.replace(/[^0-9-]/g, '')); });"
                                 "v.join('|')"));
    EXPECT_EQ(evaluate(*browser, "String(document.querySelectorAll('.error').length)"), "0");
    screenshot("report_stock_report.png");
    evaluate(*browser, "window.scrollTo(0, 660); ''");
    pumpFor(500);
    screenshot("report_stock_tables.png");
}

// The map's and the office's pages on demand: a city's competition chart, the factory and
// marketing charts, the sales-by-price page with its sorted sales breakdown, and the magazine
// in both its forms with the class challenge it draws.
TEST_F(ReportBrowserTest, MapChartsPricePageAndMagazineRunAndDraw) {
    // Takes names that exist in the game's own tables. MIN gives the same one on every run without
    // writing a particular name into the test.
    const std::string type = value("SELECT MIN(CarType) FROM CarTypes");
    const std::string fuel = value("SELECT MIN(Name) FROM FuelComponents");
    gd->exec("UPDATE FuelComponents SET PopularityValues = 1");
    gd->exec("UPDATE CitiesInfo SET City_POPULATION = 900000, City_CAP = 3000, City_ECOGROWTH = 1, City_GOVERN = 1, "
             "City_BuyerRate = 1, REGION = 1 WHERE City_ID = 1");
    gd->execBound("UPDATE CarTypes SET WealthIndex = 4, NApop = 0.6 WHERE CarType = ?", {type});
    // Chassis 9901, engine 9902 and gearbox 9903 are shared by the three vehicles below, so those
    // differ in name, maker and price but not in parts or ratings.
    gd->exec("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, SUS_Stability, SUS_Comfort, SUS_Performance, "
             "SUS_Braking, SUS_Durability, TECH_Materials, TECH_Tech, YearBuilt, Status) VALUES "
             "(9901, 0, 'Frame', 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 1948, 1)");
    gd->execBound("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, slider_eco, slider_materials, slider_tech, "
                  "slider_compoenents, Rating_Smooth, yearbuilt, Fueltype, Status) VALUES "
                  "(9902, 0, 'Six', 0.5, 0.5, 0.5, 0.5, 50, 1948, ?, 1)",
                  {fuel});
    gd->exec("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Name, Tech_Material, Tech_Parts, Tech_Tech, "
             "Tech_Techniques, GearboxType, YearBuilt, Status) VALUES (9903, 0, 'Box', 0.5, 0.5, 0.5, 0.5, 'Manual', 1948, 1)");
    // The player's tourer and two rivals' vehicles of the type, offered in city 1.
    const char* const cars[][4] = {{"904", "0", "Tourer", "2900"}, {"905", "1", "Arrow", "2600"}, {"906", "2", "Falcon", "3400"}};
    // Next free branch number for the rivals. It moves on only where offerBranch is set.
    int branch = 990;
    for (const auto& c : cars) {
        gd->execBound("INSERT INTO CarInfo (Car_ID, Company_ID, Creator_ID, Name, Trim, YearBuilt, CarType, Status, "
                      "Completion_Time, Chassis_ID, Engine_ID, Gearbox_ID, Rating_Performance, Rating_Drivability, "
                      "Rating_Luxury, Rating_Safety, Rating_Fuel, Rating_Power, Rating_Cargo, Rating_Quality, "
                      "Rating_Dependability, Rating_Overall, Spec_TopSpeed, unitcost, VehicleImg, Spec_HP, Spec_Weight, "
                      "Spec_Torque, Spec_RPM, Spec_Fuel, Spec_AccellerationSix) VALUES (?, ?, ?, ?, 'Deluxe', 1949, ?, 1, 0, "
                      "9901, 9902, 9903, 55, 60, 50, 65, 45, 70, 40, 60, 55, 58, 150, 900, 1, 90, 1100, 150, 4200, 24, 14)",
                      {c[0], c[1], c[1], c[2], type});
        // The rival's branch is stored under the current number, and the branch++ below then uses
        // that same number for the offer before it moves on: the Arrow gets 990, the Falcon 991.
        // The player sells through the branch it already has in city 1.
        if (std::string(c[1]) != "0")
            gd->exec("INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID, Employees, Current_Max_Employees, "
                     "Employee_Moral, Current_Dealer, Sales_Resources, Focus) VALUES (" + std::to_string(branch) + ", " +
                     c[1] + ", 1, 8, 10, 85, 4, 0.4, 0.1)");
        const std::string offerBranch =
            std::string(c[1]) == "0" ? value("SELECT Branch_ID FROM BranchInfo WHERE Company_ID = 0 AND City_ID = 1")
                                     : std::to_string(branch++);
        gd->execBound("INSERT INTO CarDistro (Company_ID, City_ID, Branch_ID, Car_ID, CarType, SellPrice) VALUES "
                      "(?, 1, ?, ?, ?, ?)",
                      {c[1], offerBranch, c[0], type, c[3]});
    }
    gd->exec("UPDATE BranchInfo SET Current_Max_Employees = 10, Employee_Moral = 90, Sales_Resources = 0.5, Focus = 0.2 "
             "WHERE Company_ID = 0");
    // Twelve months of sales of the three companies in city 1.
    for (int k = key - 11; k <= key; ++k)
        for (const auto& c : cars)
            gd->exec("INSERT INTO MonthlyAutoBreakdownForCityCharts (CompanyID, CarID, CityID, Sales, Units, Turn) VALUES (" +
                     std::string(c[1]) + ", " + c[0] + ", 1, 0, " + std::to_string(300 + 40 * (k % 5) + 90 * std::atoi(c[1])) +
                     ", " + std::to_string(k) + ")");
    // Twelve production months that end with the month before the current one, whereas the sales
    // above run up to the current month itself.
    for (int k = key - 12; k < key; ++k)
        gd->exec("INSERT INTO HistoricalReportPlayerProduction (Turn, CityID, CarID, Produced, Inventory) VALUES (" +
                 std::to_string(k) + ", 1, 904, " + std::to_string(800 + 60 * (k % 4)) + ", 120)");
    gd->exec("UPDATE CarManufactor SET Lines = 2 WHERE Car_ID = 901");
    gd->exec("INSERT INTO CarManufactor (Company_ID, City_ID, Car_ID, Lines) VALUES (0, 1, 904, 1)");

    // The first number selects the chart and the second value is the city. The result is asserted
    // because the pages opened next are the ones this call writes.
    ASSERT_TRUE(gd->generateWorldMapChart(1, "1", "", "", ""));
    open("branchCompanyCompetitionViewChart-1.html");
    // Three companies sold in city 1, one dataset each; the twelve labels below match the twelve
    // months of sales.
    EXPECT_EQ(evaluate(*browser, "String(Chart.getChart('chart').data.datasets.length)"), "3");
    EXPECT_EQ(evaluate(*browser, "String(Chart.getChart('chart').data.labels.length)"), "12");
    EXPECT_GT(client->coloured(), 5000);
    open("branchCompanyCompetitionView.html");
    screenshot("map_company_competition.png");

    ASSERT_TRUE(gd->generateWorldMapChart(5, "1", "", "", ""));
    open("FactoryProductionLinesChart.html");
    EXPECT_EQ(evaluate(*browser, "String(Chart.getChart('chart').data.labels.length)"), "3");
    open("selectedFactoryChartsView.html");
    screenshot("map_factory_charts.png");

    ASSERT_TRUE(gd->generateWorldMapChart(6, "1", "", "", ""));
    open("SelectedCityMarketingPieChart.html");
    EXPECT_EQ(evaluate(*browser, "String(Chart.getChart('chart').data.labels.length)"), "9");
    EXPECT_GT(client->coloured(), 5000);
    screenshot("map_marketing_pie.png");

    // This chart also needs a vehicle type, a price and a vehicle; 2900 is the price at which the
    // Tourer, 904, is offered above.
    ASSERT_TRUE(gd->generateWorldMapChart(7, "1", type, "2900", "904"));
    open("cityForSalePerCapitaChart.html");
    EXPECT_EQ(evaluate(*browser, "String(Chart.getChart('chart').data.datasets[0].data.length)"), "60");
    EXPECT_GT(client->coloured(), 5000);
    screenshot("map_price_chart.png");
    open("cityForSalePerCapita.html");
    // The terms table, then the ranking: its total first, then the best seller down.
    const std::string tables = "var t = document.querySelectorAll('table');";
    // The tables are counted from the end, so tables placed earlier on the page do not matter: the
    // last but one holds the terms and the last the ranking.
    EXPECT_EQ(evaluate(*browser, tables + "String(t[t.length - 2].querySelectorAll('tr').length > 15)"), "true");
    // slice(2) drops the heading and the total, and the commas are removed to compare numbers. The
    // test of r.length is needed because every() is true for an empty list, so a ranking without
    // rows would pass.
    EXPECT_EQ(evaluate(*browser, tables + "var r = Array.from(t[t.length - 1].querySelectorAll('tr')).slice(2)"
                                 ".map(function (row) { return Number(row.cells[1].textContent.replace(/,/g, '')); });"
                                 "String(r.length > 0 && r.every(function (v, i) { return i == 0 || r[i - 1] >= v; }))"),
              "true");
    screenshot("map_price_page.png");
    evaluate(*browser, "window.scrollTo(0, 700); ''");
    pumpFor(500);
    screenshot("map_sales_breakdown.png");
    evaluate(*browser, "window.scrollTo(0, 1500); ''");
    pumpFor(500);
    screenshot("map_sales_ranking.png");

    // The tourer's news line ends in a tag-like word, another piece of text that looks like
    // markup.
    gd->execBound("INSERT INTO AINews (News) VALUES (?), (?)",
                  {"Arrow Works opens a plant in the north.", "Falcon Cars cuts the price of its tourer <again>."});
    ASSERT_TRUE(gd->generateMagazine());
    open("magazine.html");
    EXPECT_EQ(evaluate(*browser, "String(document.querySelector('.mag-cover img').naturalWidth > 0)"), "true");
    EXPECT_EQ(evaluate(*browser, "String(document.querySelectorAll('#reviewSelector option').length > 0)"), "true");
    screenshot("magazine_cover.png");
    // Scrolls to the element itself, not to a fixed height, so the picture stays right when the
    // parts above it grow.
    evaluate(*browser, "document.getElementById('magChallenge').scrollIntoView(); ''");
    pumpFor(800);
    screenshot("magazine_class_challenge.png");
    evaluate(*browser, "document.getElementById('magBest').scrollIntoView(); ''");
    pumpFor(500);
    screenshot("magazine_records.png");
    // A class of one: its places without an entrant read as the rest of the sentence.
    gd->exec("DELETE FROM CarDistro WHERE Company_ID != 0");
    // Only the class challenge is written again after the rivals' offers are gone; that is enough
    // for the two pages opened below, which now have the Tourer as sole entrant.
    ASSERT_TRUE(gd->generateHTMLClassChallenge());
    open("classChallenge1.html");
    const std::string speed = evaluate(*browser, "document.body.innerText");
    EXPECT_NE(speed.find("Entrants: 1."), std::string::npos) << speed;
    EXPECT_NE(speed.find("Second: no other entrant. Third: no third entrant."), std::string::npos) << speed;
    screenshot("magazine_class_of_one.png");
    open("classChallenge2.html");
    const std::string result = evaluate(*browser, "document.body.innerText");
    EXPECT_NE(result.find("Third place overall: no third entrant. Second place: no other entrant."), std::string::npos)
        << result;
    screenshot("magazine_class_of_one_result.png");
    // Switches the magazine to its single-page form. It is written to the same file name, so it
    // has to be generated and opened again.
    services->smallReports = true;
    ASSERT_TRUE(gd->generateMagazine());
    open("magazine.html");
    // If the page had no picture at all, the script would fail and return an "error: ..." text,
    // which does not equal "true" either.
    EXPECT_EQ(evaluate(*browser, "String(document.images[0].naturalWidth > 0)"), "true");
    screenshot("magazine_single_page.png");
}
