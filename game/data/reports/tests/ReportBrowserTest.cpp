// The written report pages in the game's own browser layer, off-screen: scripts load
// without error, the sales table sorts its formatted numbers as numbers, the charts
// draw. Screenshots go to build/tests/ for review by eye.
#include <gtest/gtest.h>
#include <png.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <thread>

#include "browser/Browser.h"
#include "browser/BrowserLibrary.h"
#include "browser/LocalFileRules.h"
#include "data/testing/DataFixture.h"

namespace fs = std::filesystem;
using namespace browser;

namespace {

class Recorder : public Client, public RenderHandler, public LoadHandler {
public:
    std::vector<std::uint8_t> frame;  // B, G, R, A
    int frameWidth = 0, frameHeight = 0, finishedLoads = 0;
    RefPtr<RenderHandler> GetRenderHandler() override { return this; }
    RefPtr<LoadHandler> GetLoadHandler() override { return this; }
    Rect GetViewRect(Browser&) override { return {0, 0, 1000, 700}; }
    void OnPaint(Browser&, const void* buffer, int w, int h, int stride) override {
        frame.resize(std::size_t(w) * h * 4);
        for (int row = 0; row < h; ++row)
            std::copy_n(static_cast<const std::uint8_t*>(buffer) + std::size_t(row) * stride, std::size_t(w) * 4,
                        frame.data() + std::size_t(row) * w * 4);
        frameWidth = w;
        frameHeight = h;
    }
    void OnLoadingStateChange(Browser&, bool isLoading, bool, bool) override {
        if (!isLoading) ++finishedLoads;
    }
    // Pixels that are neither white nor near-white.
    int coloured() const {
        int n = 0;
        for (std::size_t i = 0; i + 3 < frame.size(); i += 4)
            n += (frame[i] < 200 || frame[i + 1] < 200 || frame[i + 2] < 200) &&
                 !(frame[i] == frame[i + 1] && frame[i + 1] == frame[i + 2]);
        return n;
    }
    bool writePng(const std::string& path) const {
        FILE* f = std::fopen(path.c_str(), "wb");
        if (!f) return false;
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        if (setjmp(png_jmpbuf(png))) {
            png_destroy_write_struct(&png, &info);
            std::fclose(f);
            return false;
        }
        png_init_io(png, f);
        png_set_IHDR(png, info, frameWidth, frameHeight, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        png_set_bgr(png);
        for (int y = 0; y < frameHeight; ++y)
            png_write_row(png, const_cast<png_bytep>(frame.data() + std::size_t(y) * frameWidth * 4));
        png_write_end(png, nullptr);
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return true;
    }
};

class FileAccessApp : public App {
public:
    void OnBeforeCommandLineProcessing(const std::string&, RefPtr<CommandLine> line) override {
        line->appendSwitch("allow-file-access-from-files");
    }
};

bool pumpUntil(const std::function<bool()>& done, int timeoutMs = 15000) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
        doMessageLoopWork();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

void pumpFor(int ms) {
    pumpUntil([] { return false; }, ms);
}

std::string evaluate(Browser& browser, const std::string& code) {
    bool finished = false;
    std::string value;
    browser.EvaluateJavaScript(code, [&](bool ok, const std::string& result) {
        value = ok ? result : "error: " + result;
        finished = true;
    });
    EXPECT_TRUE(pumpUntil([&] { return finished; })) << code;
    return value;
}

}  // namespace

class ReportBrowserTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        const fs::path bin = std::getenv("VT_BIN_DIR");
        for (const auto& e : fs::directory_iterator(VT_SITES_TEMPLATES))
            fs::copy_file(e.path(), user + "Sites/" + e.path().filename().string(), fs::copy_options::overwrite_existing);
        fs::copy(bin / "Veltrano/Sites/js", user + "Sites/js", fs::copy_options::recursive);
        services->words = {{114, "${0}"}, {621, "Monthly summary"}, {14484, "Previous month"}, {14207, "Vehicle"},
                           {14208, "Units sold"}, {14209, "Revenue"}, {14210, "Average price"}, {14211, "Share"},
                           {14212, "Produced"}, {14213, "Missed sales"}, {1370, "Income"}, {1321, "Expenses"},
                           {12992, "Net result"}, {14214, "Funds on hand"}, {14178, "Vehicle sales"},
                           {14183, "Expenses"}, {1289, "Sales"}, {14301, "Expenses"}, {14303, "Summaries"},
                           {14217, "Manufacturing"}, {14218, "Transport"}, {14219, "Marketing"}, {14220, "Racing"},
                           {14221, "Research"}, {14222, "Administration"}, {14223, "Taxes"}, {14215, "Expense"}, {14216, "Amount"}};
        ASSERT_TRUE(makeGame("Reports", 1950, 1, {}, "Hostile <b>Motors</b> & Co"));
        key = gd->getCurrentYear(true) * 12 + gd->getCurrentTurn(true);
        gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Name, Trim) VALUES (901, 0, 'Roadster', 'GT'), "
                 "(902, 0, 'Coupe', '<i>Base</i>'), (903, 0, 'Wagon', 'L');");
        const std::string p = std::to_string(key - 1);
        gd->exec("INSERT INTO HistoricalReportPlayerSales (Turn, CityID, CarID, Sales, UnitPrice) VALUES (" + p +
                 ", 1, 901, 235567, 1500), (" + p + ", 1, 902, 3, 2000), (" + p + ", 2, 903, 12000, 900);");
        gd->exec("UPDATE CompanyList SET INCOME_TURN = 2500000, COST_TOTAL_TURN = 1250000, FUNDS_ONHAND = 7654321, "
                 "COST_TURN_MANFACTORING = 300000, TAX_PAYMENT = 100000, COST_LASTTURN_TRANSPORT = 50000, "
                 "COST_TURN_MARKETING = 80000, COST_TURN_RACING = 0, COST_TURN_RND = 20000, COST_TURN_ADMIN = 30000 "
                 "WHERE ID = 0;");
        gd->generateHTMLReport();

        Settings settings;
        settings.localFilesRoot = user + "Sites";
        settings.offlinePage = (bin / "Veltrano/Sites/offline.html").string();
        ASSERT_TRUE(initialize({}, settings, makeRef<FileAccessApp>()));
        client = makeRef<Recorder>();
    }
    void TearDown() override {
        browser = nullptr;
        shutdown();
        DataFixture::TearDown();
    }
    void open(const std::string& name) {
        client->finishedLoads = 0;
        browser = Browser::CreateBrowserSync(client, folderAddress(user + "Sites/Reports") + name);
        ASSERT_TRUE(browser);
        ASSERT_TRUE(pumpUntil([&] { return client->finishedLoads > 0; }));
        pumpFor(1500);
    }
    void screenshot(const std::string& name) {
        fs::create_directories(std::string(VT_BIN_DIR_PATH) + "/../tests");
        EXPECT_TRUE(client->writePng(std::string(VT_BIN_DIR_PATH) + "/../tests/" + name));
    }
    int key = 0;
    RefPtr<Recorder> client;
    RefPtr<Browser> browser;
};

TEST_F(ReportBrowserTest, PagesRunTheirScriptsSortNumbersAndDrawCharts) {
    open("simplyMonthlyReport.html");
    EXPECT_EQ(evaluate(*browser, "String($.fn.dataTable.isDataTable('#report'))"), "true");
    EXPECT_EQ(evaluate(*browser, "document.querySelector('h1').textContent"), "Hostile <b>Motors</b> & Co \u2013 Monthly summary");
    EXPECT_GT(client->coloured(), 2000);
    screenshot("report_monthly_summary.png");

    open("salesReport.html");
    ASSERT_EQ(evaluate(*browser, "String($.fn.dataTable.isDataTable('#report'))"), "true");
    // Units sold descending: 235,567 then 12,000 then 3 (as text "3" would come first).
    EXPECT_EQ(evaluate(*browser, "var t = $('#report').DataTable(); t.order([1, 'desc']).draw();"
                                 "t.column(1, {order: 'current'}).data().toArray().join('|')"),
              "235,567|12,000|3");
    EXPECT_EQ(evaluate(*browser, "var t = $('#report').DataTable(); t.order([2, 'asc']).draw();"
                                 "t.column(0, {order: 'current'}).data().toArray().join('|')"),
              "Coupe &lt;i&gt;Base&lt;/i&gt;|Wagon L|Roadster GT");
    pumpFor(1000);
    screenshot("report_vehicle_sales.png");

    open("vehicleSPI_chart-" + std::to_string(key - 1) + ".html");
    EXPECT_EQ(evaluate(*browser, "String(Chart.getChart('chart') !== undefined)"), "true");
    EXPECT_EQ(evaluate(*browser, "String(Chart.getChart('chart').data.labels.length)"), "3");
    EXPECT_GT(client->coloured(), 5000);
    screenshot("report_vehicle_sales_chart.png");

    open("expensesReport.html");
    pumpFor(1500);
    EXPECT_EQ(evaluate(*browser, "String($.fn.dataTable.isDataTable('#report'))"), "true");
    screenshot("report_expenses.png");
}
