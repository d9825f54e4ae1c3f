// The chart pages about a city or a set of cities: the months they cover, one type's
// vehicles ordered by sales over the chosen cities, a company's vehicles paged by 17, the
// player's production and lines, its marketing budgets, the refusal of a city list that is
// not ids, the sales of a type by price worked out by hand, escaped names, and a request that
// fails leaving the last pages whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "base/TextConversion.h"
#include "data/reports/ReportPages.h"
#include "data/reports/WorldMapCharts.h"
#include "data/reports/tests/PageChecks.h"
#include "data/testing/DataFixture.h"

namespace fs = std::filesystem;

namespace {

// June 1930: the charts cover the twelve months June 1929 to May 1930.
class WorldMapChartsTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        copySiteTemplates(user + "Sites/");
        ASSERT_TRUE(makeGame("Charts", 1930, 1));
        services->words[114] = "${0}";
        services->words[14216] = "{0} produced";
        services->words[14215] = "{0} in stock";
        services->words[14217] = "Free lines";
        services->words[14214] = "Production in {0}";
        services->words[14207] = "About {0} a month at {1}";
        gd->currentYear = 1930;
        gd->currentTurn = 6;
        t = 1930 * 12 + 6;
        gd->exec("DELETE FROM MonthlyAutoBreakdownForCityCharts");
        gd->exec("DELETE FROM HistoricalReportPlayerProduction");
    }
    std::string page(const std::string& name) { return readFile(gd->reportFolder + name); }
    bool exists(const std::string& name) { return fs::exists(gd->reportFolder + name); }
    void sale(int company, int car, int city, int units, int turn) {
        gd->exec("INSERT INTO MonthlyAutoBreakdownForCityCharts (CompanyID, CarID, CityID, Sales, Units, Turn) VALUES (" +
                 std::to_string(company) + ", " + std::to_string(car) + ", " + std::to_string(city) + ", 0, " +
                 std::to_string(units) + ", " + std::to_string(turn) + ")");
    }
    int t = 0;
};

}  // namespace

TEST(WorldMapChartFigures, MonthLabelsRunOverTheTwelveMonthsBeforeAndPutDecemberInItsYear) {
    // February 1952: February 1951 to January 1952.
    EXPECT_EQ(reports::monthLabels(1952 * 12 + 2),
              " \"2/1951 \", \"3/1951 \", \"4/1951 \", \"5/1951 \", \"6/1951 \", \"7/1951 \", \"8/1951 \", \"9/1951 \","
              " \"10/1951 \", \"11/1951 \", \"12/1951 \", \"1/1952 \",");
}

// A typed price is read from its start as a 32-bit number: white space and a sign first, then
// digits up to anything else; a number beyond 32 bits is held at the largest.
TEST(WorldMapChartFigures, ATypedPriceIsReadFromItsStartAndHeldTo32Bits) {
    const std::pair<const char*, int> cases[] = {
        {"  12,500", 12},          {"-7x", -7},          {"+8", 8},           {"price", 0},
        {"2147483647", INT32_MAX}, {"2147483648", INT32_MAX}, {"99999999999", INT32_MAX},
        {"-2147483648", -INT32_MAX},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(reports::leadingNumber(text), number) << text;
}

TEST_F(WorldMapChartsTest, ATypesVehiclesAreChartedOverTheCitiesMostSoldFirst) {
    gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Name, Trim, YearBuilt, CarType) VALUES "
             "(901, 1, 'Road<ster>', 'GT', 1929, 'Coupe'), (902, 2, 'Arrow', 'Sport', 1930, 'Coupe'), "
             "(903, 2, 'Hauler', 'Work', 1930, 'Van'), (904, 1, 'Tourer', 'Deluxe', 1930, 'Coupe')");
    // 901: 4 last month in city 1 and 3 the month before in city 2; 902: 9 last month in city
    // 1, and 50 in city 3 (not chosen); 904: 9 last month in city 2, level with 902; the van
    // is another type; a row 13 months back is out.
    sale(1, 901, 1, 4, t);
    sale(1, 901, 2, 3, t - 1);
    sale(1, 901, 1, 99, t - 12);
    sale(2, 902, 1, 9, t);
    sale(2, 902, 3, 50, t);
    sale(2, 903, 1, 70, t);
    sale(1, 904, 2, 9, t);
    ASSERT_TRUE(gd->generateWorldMapChartDistricts(4, "1,2", "Coupe", ""));
    const std::string chart = page("branchCarTypeListCompetitionViewChart-1.html");
    const std::string zeros = "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, ";
    const size_t arrow = chart.find("{ label: \"1930 Sport Arrow\", data: [" + zeros + "0, 9, ]");
    const size_t roadster = chart.find("{ label: \"1929 GT Road\\u003Cster\\u003E\", data: [" + zeros + "3, 4, ]");
    ASSERT_NE(arrow, std::string::npos) << chart;
    const size_t tourer = chart.find("{ label: \"1930 Deluxe Tourer\", data: [" + zeros + "0, 9, ]");
    ASSERT_NE(roadster, std::string::npos) << chart;
    ASSERT_NE(tourer, std::string::npos) << chart;
    // Ordered by all the sales on record, older months too: the roadster's 106 before 9; of
    // the two at 9 the higher vehicle id, 904, comes first.
    EXPECT_LT(roadster, tourer);
    EXPECT_LT(tourer, arrow);
    EXPECT_EQ(chart.find("Hauler"), std::string::npos);
    EXPECT_EQ(chart.find("Next"), std::string::npos);
    EXPECT_TRUE(wellFormed(page("branchCarTypeListCompetitionView.html")));
    EXPECT_NE(page("branchCarTypeListCompetitionView.html").find("branchCarTypeListCompetitionViewChart-1.html"),
              std::string::npos);
    // City 1 alone: the roadster's 4 of last month (its older 99 still put it first) and the
    // arrow's 9; the tourer sold elsewhere.
    ASSERT_TRUE(gd->generateWorldMapChart(4, "1", "Coupe", "", ""));
    const std::string city = page("branchCarTypeListCompetitionViewChart-1.html");
    const size_t cityRoadster = city.find("{ label: \"1929 GT Road\\u003Cster\\u003E\", data: [" + zeros + "0, 4, ]");
    const size_t cityArrow = city.find("{ label: \"1930 Sport Arrow\", data: [" + zeros + "0, 9, ]");
    ASSERT_NE(cityRoadster, std::string::npos) << city;
    ASSERT_NE(cityArrow, std::string::npos) << city;
    EXPECT_LT(cityRoadster, cityArrow);
    EXPECT_EQ(city.find("Tourer"), std::string::npos);
    // A type named with "|" or an apostrophe still finds its own vehicles, in a city and over several.
    for (const std::string type : {"Van|Pickup", "Driver's"}) {
        SCOPED_TRACE(type);
        gd->execBound("UPDATE CarInfo SET CarType = ? WHERE Car_ID = 903", {type});
        ASSERT_TRUE(gd->generateWorldMapChart(4, "1", type, "", ""));
        EXPECT_NE(page("branchCarTypeListCompetitionViewChart-1.html")
                      .find("{ label: \"1930 Work Hauler\", data: [" + zeros + "0, 70, ]"),
                  std::string::npos)
            << page("branchCarTypeListCompetitionViewChart-1.html");
        ASSERT_TRUE(gd->generateWorldMapChartDistricts(4, "1,2", type, ""));
        EXPECT_NE(page("branchCarTypeListCompetitionViewChart-1.html").find("Hauler"), std::string::npos);
    }
}

// Units by company and by type in a city and over two cities: the companies founded later
// than this year are left out, the biggest seller is drawn first, and seventeen lines fill one
// page that links to no other.
TEST_F(WorldMapChartsTest, CompaniesAndTypesAreChartedByTheirUnitsMostSoldFirst) {
    gd->exec("UPDATE CompanyList SET FOUNDED = 1900");
    services->words[14219] = "Unit sales in the cities{0}";
    gd->exec("UPDATE CompanyList SET COMPANY_NAME = 'Ardent' WHERE ID = 1");
    gd->exec("UPDATE CompanyList SET COMPANY_NAME = 'Brightwater', FOUNDED = 1930 WHERE ID = 2");  // founded this year
    gd->exec("UPDATE CompanyList SET COMPANY_NAME = 'Latecomer', FOUNDED = 1931 WHERE ID = 3");
    gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Name, Trim, YearBuilt, CarType) VALUES "
             "(901, 1, 'Roadster', 'GT', 1929, 'Coupe'), (902, 2, 'Arrow', 'Sport', 1930, 'Coupe'), "
             "(903, 2, 'Hauler', 'Work', 1930, 'Van'), (904, 3, 'Box', 'Work', 1930, 'Van')");
    sale(1, 901, 1, 4, t);
    sale(1, 901, 1, 6, t - 2);
    sale(2, 902, 1, 5, t);
    sale(2, 903, 1, 7, t - 1);
    sale(3, 904, 1, 50, t);
    sale(2, 902, 2, 60, t);
    const std::string nine = "0, 0, 0, 0, 0, 0, 0, 0, 0, ";
    struct Case {
        int kind;
        std::string cities, page;
        std::vector<std::string> linesInOrder;
        std::string absent;
    } cases[] = {
        // City 1: Brightwater 12 units before Ardent's 10; the latecomer's 50 draw no line.
        {1, "1", "branchCompanyCompetitionViewChart-1.html",
         {"{ label: \"Brightwater\", data: [" + nine + "0, 7, 5, ]", "{ label: \"Ardent\", data: [" + nine + "6, 0, 4, ]"},
         "Latecomer"},
        // Vans 7 + 50 = 57 before coupes 4 + 6 + 5 = 15.
        {2, "1", "branchCarTypeCompetitionViewChart-1.html",
         {"{ label: \"Van\", data: [" + nine + "0, 7, 50, ]", "{ label: \"Coupe\", data: [" + nine + "6, 0, 9, ]"}, ""},
        // With city 2's 60 coupes: Brightwater 72, coupes 75 ahead of vans.
        {-1, "1,2", "branchCompanyCompetitionViewChart-1.html",
         {"{ label: \"Brightwater\", data: [" + nine + "0, 7, 65, ]", "{ label: \"Ardent\", data: [" + nine + "6, 0, 4, ]"},
         "Latecomer"},
        {-2, "1,2", "branchCarTypeCompetitionViewChart-1.html",
         {"{ label: \"Coupe\", data: [" + nine + "6, 0, 69, ]", "{ label: \"Van\", data: [" + nine + "0, 7, 50, ]"}, ""},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.kind > 0 ? gd->generateWorldMapChart(c.kind, c.cities, "", "", "")
                               : gd->generateWorldMapChartDistricts(-c.kind, c.cities, "", ""))
            << c.kind;
        const std::string chart = page(c.page);
        size_t last = 0;
        for (const std::string& line : c.linesInOrder) {
            const size_t at = chart.find(line);
            ASSERT_NE(at, std::string::npos) << c.kind << " " << line << chart;
            EXPECT_GT(at, last) << c.kind << " " << line;
            last = at;
        }
        if (!c.absent.empty()) {
            EXPECT_EQ(chart.find(c.absent), std::string::npos) << c.kind;
        }
        // Each line comes from the data set template, its last argument empty.
        EXPECT_NE(chart.find("], fill: false,  }, "), std::string::npos) << c.kind << chart;
        // The cities' title has a place for the last page's note, left empty on a page that is
        // not the last: it never shows as "{0}".
        if (c.kind == -1) {
            EXPECT_NE(chart.find("Unit sales in the cities\""), std::string::npos) << chart;
            EXPECT_EQ(chart.find("{0}"), std::string::npos) << chart;
        }
    }
    // Fifteen more companies make seventeen lines: one page, with no link onward.
    for (int id = 4; id <= 18; ++id) {
        gd->exec("INSERT OR REPLACE INTO CompanyList (ID, COMPANY_NAME, FOUNDED) VALUES (" + std::to_string(id) + ", 'C" +
                 std::to_string(id) + "', 1900)");
        sale(id, 700 + id, 1, id, t);
    }
    fs::remove(gd->reportFolder + "branchCompanyCompetitionViewChart-2.html");
    ASSERT_TRUE(gd->generateWorldMapChart(1, "1", "", "", ""));
    const std::string full = page("branchCompanyCompetitionViewChart-1.html");
    EXPECT_NE(full.find("\"C4\""), std::string::npos);
    EXPECT_EQ(full.find("Chart-2.html"), std::string::npos) << full;
    EXPECT_FALSE(exists("branchCompanyCompetitionViewChart-2.html"));
}

TEST_F(WorldMapChartsTest, ACompanysEighteenVehiclesTakeTwoLinkedPages) {
    for (int i = 0; i < 18; ++i) {
        gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Name, Trim, YearBuilt, CarType) VALUES (" +
                 std::to_string(800 + i) + ", 0, 'Model" + std::to_string(i) + "', 'Velt', 1930, 'Sedan')");
        sale(0, 800 + i, 1, 100 - i, t);
    }
    sale(1, 700, 1, 500, t);  // another company's
    ASSERT_TRUE(gd->generateWorldMapChart(3, "1", "0", "", ""));
    const std::string first = page("branchCompetitionListCompanyViewChart-1.html");
    const std::string second = page("branchCompetitionListCompanyViewChart-2.html");
    const size_t next = first.find("href=\"branchCompetitionListCompanyViewChart-2.html\"");
    ASSERT_NE(next, std::string::npos);
    // The first page's Next stands alone; only a page with a Previous after it breaks the line.
    EXPECT_NE(first.substr(first.find("</a>", next), 8), "</a><br>") << first;
    EXPECT_EQ(first.find("ViewChart-0.html"), std::string::npos);
    // A company's vehicles are named with a comma after them.
    EXPECT_NE(first.find("\"1930 Velt Model16,\""), std::string::npos) << first;
    EXPECT_EQ(first.find("Velt Model17,\""), std::string::npos);
    EXPECT_NE(second.find("\"1930 Velt Model17,\""), std::string::npos);
    EXPECT_NE(second.find("href=\"branchCompetitionListCompanyViewChart-1.html\""), std::string::npos);
    EXPECT_EQ(second.find("ViewChart-3.html"), std::string::npos);
}

TEST_F(WorldMapChartsTest, ACitysFactoryChartShowsWhatEachVehicleBuiltLastMonthAndTheLinesSplit) {
    gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Name, Trim, YearBuilt, CarType) VALUES "
             "(950, 0, 'Tourer', 'Velt', 1929, 'Sedan'), (951, 0, 'Coupe', 'Velt', 1930, 'Sedan'), "
             "(952, 0, 'Van', 'Velt', 1928, 'Van')");
    // A row carries its own month: May's row (t - 1) is the last point. The van built only in
    // April (its May row built nothing), so it is not charted; a row twelve months back is the
    // first point.
    gd->exec("INSERT INTO HistoricalReportPlayerProduction (Turn, CityID, CarID, Produced, Inventory) VALUES "
             "(" + std::to_string(t - 1) + ", 1, 950, 40, 12), (" + std::to_string(t - 2) + ", 1, 950, 30, 5), "
             "(" + std::to_string(t - 12) + ", 1, 950, 7, 0), (" + std::to_string(t - 1) + ", 1, 951, 90, 3), "
             "(" + std::to_string(t - 2) + ", 1, 952, 15, 0), (" + std::to_string(t - 1) + ", 1, 952, 0, 4), "
             "(" + std::to_string(t - 1) + ", 2, 952, 60, 0)");
    gd->exec("INSERT INTO CarManufactor (Company_ID, City_ID, Car_ID, Lines) VALUES (0, 1, 950, 2), (0, 1, 951, 1)");
    gd->exec("INSERT INTO FactoryInfo (Company_ID, City_ID, CarsInProduction, MaxCarsInProduction) VALUES (0, 1, 3, 5)");
    ASSERT_TRUE(gd->generateWorldMapChart(5, "1", "", "", ""));
    const std::string chart = page("FactoryHistoricalProductionAndInventoryChart-1.html");
    const std::string zeros = "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, ";
    // The coupe built most last month: it comes first. Only what was built is charted, no stock.
    const size_t coupe = chart.find("{ label: \"1930 Velt Coupe\", data: [" + zeros + "0, 90, ]");
    const size_t tourer = chart.find("{ label: \"1929 Velt Tourer\", data: [7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 30, 40, ]");
    ASSERT_NE(coupe, std::string::npos) << chart;
    ASSERT_NE(tourer, std::string::npos) << chart;
    EXPECT_LT(coupe, tourer);
    EXPECT_EQ(chart.find("Van"), std::string::npos);
    EXPECT_EQ(chart.find("in stock"), std::string::npos);
    const std::string pie = page("FactoryProductionLinesChart.html");
    // A slice a vehicle, each followed by a comma, then the free lines closing each list.
    EXPECT_NE(pie.find("['1929 Velt Tourer','1930 Velt Coupe','Free lines']"), std::string::npos) << pie;
    EXPECT_NE(pie.find("[2,1,2]"), std::string::npos) << pie;
    EXPECT_NE(pie.find("[ randomColor(0.5) , randomColor(0.5) , randomColor(0.5)]"), std::string::npos) << pie;
    EXPECT_NE(page("selectedFactoryChartsView.html").find("FactoryProductionLinesChart.html"), std::string::npos);
}

TEST_F(WorldMapChartsTest, ADistrictsFactoryChartShowsBuiltAndStockOverItsCitiesEightVehiclesAPage) {
    // Nine vehicles built last month in cities 1 and 2, the ninth the least.
    for (int i = 0; i < 9; ++i) {
        const std::string car = std::to_string(960 + i);
        gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Name, Trim, YearBuilt, CarType) VALUES (" + car +
                 ", 0, 'Model" + std::to_string(i) + "', 'Velt', 1930, 'Sedan')");
        gd->exec("INSERT INTO HistoricalReportPlayerProduction (Turn, CityID, CarID, Produced, Inventory) VALUES (" +
                 std::to_string(t - 1) + ", 1, " + car + ", " + std::to_string(100 - i) + ", 4), (" +
                 std::to_string(t - 1) + ", 2, " + car + ", 10, 1)");
    }
    // A row twelve months back is left out of the series and of the order: the ninth vehicle's
    // 500 then would put it first, but it stays ninth with 102 and its first point stays 0.
    gd->exec("INSERT INTO HistoricalReportPlayerProduction (Turn, CityID, CarID, Produced, Inventory) VALUES (" +
             std::to_string(t - 12) + ", 1, 968, 500, 9)");
    ASSERT_TRUE(gd->generateWorldMapChartDistricts(5, "1,2", "", ""));
    const std::string first = page("FactoryHistoricalProductionAndInventoryChart-1.html");
    const std::string second = page("FactoryHistoricalProductionAndInventoryChart-2.html");
    const std::string zeros = "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, ";
    EXPECT_NE(first.find("{ label: \"1930 Velt Model0 produced\", data: [" + zeros + "110, ]"), std::string::npos) << first;
    EXPECT_NE(first.find("{ label: \"1930 Velt Model0 in stock\", data: [" + zeros + "5, ]"), std::string::npos);
    EXPECT_NE(first.find("Model7 in stock"), std::string::npos);
    EXPECT_EQ(first.find("Model8"), std::string::npos);
    EXPECT_NE(second.find("{ label: \"1930 Velt Model8 produced\", data: [" + zeros + "102, ]"), std::string::npos);
    // The links are the fixed texts "Next" and "Previous", whatever the language.
    EXPECT_NE(first.find("<a href=\"FactoryHistoricalProductionAndInventoryChart-2.html\">Next</a>"), std::string::npos);
    EXPECT_NE(second.find("<a href=\"FactoryHistoricalProductionAndInventoryChart-1.html\">Previous</a><br>"),
              std::string::npos);
    EXPECT_EQ(second.find("FactoryHistoricalProductionAndInventoryChart-3.html"), std::string::npos);
    // Exactly eight vehicles fill one page, which links to no page after it.
    gd->exec("DELETE FROM HistoricalReportPlayerProduction WHERE CarID = 968");
    ASSERT_TRUE(gd->generateWorldMapChartDistricts(5, "1,2", "", ""));
    const std::string only = page("FactoryHistoricalProductionAndInventoryChart-1.html");
    EXPECT_NE(only.find("Model7 in stock"), std::string::npos) << only;
    EXPECT_EQ(only.find("Next"), std::string::npos) << only;
    EXPECT_EQ(only.find("FactoryHistoricalProductionAndInventoryChart-2.html"), std::string::npos);
}

// The lines pie has a slice per vehicle with lines in the cities and one for the free lines:
// fourteen vehicles make fifteen slices and the view still shows the pie; fifteen make
// sixteen, too many, and the view shows the history alone (the pie page is still written).
TEST_F(WorldMapChartsTest, ADistrictsViewLeavesOutALinesPieOfMoreThanFifteenSlices) {
    for (const auto& [vehicles, pieShown] : {std::pair<int, bool>{14, true}, {15, false}}) {
        SCOPED_TRACE(vehicles);
        gd->exec("DELETE FROM CarManufactor WHERE Company_ID = 0");
        for (int i = 0; i < vehicles; ++i)
            gd->exec("INSERT INTO CarManufactor (Company_ID, Factory_ID, City_ID, Car_ID, Lines) VALUES (0, 70, " +
                     std::to_string(1 + i % 2) + ", " + std::to_string(980 + i) + ", 1)");
        ASSERT_TRUE(gd->generateWorldMapChartDistricts(5, "1,2", "", ""));
        const std::string view = page("selectedFactoryChartsView.html");
        EXPECT_NE(view.find("FactoryHistoricalProductionAndInventoryChart-1.html"), std::string::npos);
        EXPECT_EQ(view.find("FactoryProductionLinesChart.html") != std::string::npos, pieShown) << view;
        EXPECT_TRUE(exists("FactoryProductionLinesChart.html"));
    }
}

TEST_F(WorldMapChartsTest, TheMarketingPieSplitsTheBudgetsOfACityOrTheSumOfSeveral) {
    gd->exec("DELETE FROM Marketing");
    gd->exec("INSERT INTO Marketing (CompanyID, City, NewspaperBudget, BillboardsBudget, MagsBudget, SportsBudget, "
             "EventsBudget, RadioBudget, TVBudget, InternetBudget, MiscBudget) VALUES (0, 1, 100, 0, 30, 4, 5, 6, 70, 8, 9), "
             "(0, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1), (1, 1, 5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000)");
    services->words[14417] = "Newspapers";
    services->words[576] = "Sports";
    services->words[14355] = "Other";
    // A translated label with an apostrophe must not end its quoted entry in the pie's script.
    services->words[2438] = "Bill's boards";
    services->words[2439] = "Magazines";
    services->words[2441] = "Events";
    services->words[2442] = "Radio";
    services->words[2443] = "TV";
    services->words[2444] = "Internet";
    struct Case {
        const char* cities;
        const char* values;
    } cases[] = {{"1", "[100,0,30,4,5,6,70,8,9]"}, {"1,2", "[101,1,31,5,6,7,71,9,10]"}, {"3", "[]"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(gd->generateWorldMapChart(6, c.cities, "", "", "")) << c.cities;
        const std::string pie = page("SelectedCityMarketingPieChart.html");
        EXPECT_NE(pie.find(c.values), std::string::npos) << c.cities << pie;
        // Every medium keeps its slice, the sports one without a colon and the last without a blank.
        if (std::string(c.cities) != "3") {
            EXPECT_NE(pie.find("['Newspapers: ','Bill\\'s boards: ',"), std::string::npos) << pie;
            EXPECT_NE(pie.find(",'Sports',"), std::string::npos);
            EXPECT_NE(pie.find(",'Other:']"), std::string::npos);
            // Each slice is named by its own medium's word, in the budgets' order.
            EXPECT_NE(pie.find("['Newspapers: ','Bill\\'s boards: ','Magazines: ','Sports','Events: ','Radio: ','TV: ',"
                               "'Internet: ','Other:']"),
                      std::string::npos)
                << pie;
            EXPECT_NE(pie.find("[ randomColor(0.5) ,randomColor(0.5) ,"), std::string::npos);
            EXPECT_NE(pie.find(",randomColor(0.5) ]"), std::string::npos);
        }
    }
    EXPECT_TRUE(wellFormed(page("selectedMarketingChartsView.html")));
}

TEST_F(WorldMapChartsTest, CityListsThatAreNotIdsAndUnknownKindsWriteNothing) {
    struct Case {
        int kind;
        const char* cities;
        bool district;
    } cases[] = {{4, "1) OR (1=1", false}, {4, "", true}, {6, "1,2", true}, {8, "1", false}, {0, "1", true},
                 {4, "1,2", false}};
    for (const Case& c : cases) {
        EXPECT_FALSE(c.district ? gd->generateWorldMapChartDistricts(c.kind, c.cities, "Coupe", "")
                                : gd->generateWorldMapChart(c.kind, c.cities, "Coupe", "", ""))
            << c.kind << " " << c.cities;
    }
    EXPECT_FALSE(exists("branchCarTypeListCompetitionView.html"));
    EXPECT_FALSE(exists("selectedMarketingChartsView.html"));
}

TEST_F(WorldMapChartsTest, SalesByPriceFollowTheDemandOfTheCitiesAndMarkThePricesBand) {
    // Buy rate 0.8 at a difficulty that leaves it, interest 1, June 1930 (year index 31).
    gd->writeGameInfo("Current_GlobalBuyRate", "0.8");
    gd->writeGameInfo("Difficulty_Setting", "3");
    gd->writeGameInfo("Current_GlobalInterestRate", "1");
    gd->customerFluctuation = 1.0f;
    gd->exec("UPDATE CitiesInfo SET City_POPULATION = 1000000, City_CAP = 1000, City_ECOGROWTH = 1, City_INF = 0, "
             "REGION = 0, City_BuyerRate = 1, City_GOVERN = 0 WHERE City_ID = 1");
    gd->exec("UPDATE CarTypes SET WealthIndex = 50, NApop = 1 WHERE CarType = (SELECT MIN(CarType) FROM CarTypes)");
    const std::string carType = value("SELECT MIN(CarType) FROM CarTypes");
    ASSERT_TRUE(gd->generateWorldMapChartDistricts(7, "1", carType, "12,500"));
    // Rate (31 x 0.00025 + 0.035) x 1 x 0.8 x 1 = 0.0342; demand (0 / 200 + 1) x 1,000,000 x
    // 0.0342 x 0.5 x 1 = 17,100; at price 0 the share is 1 / 0.75 / 3 = 4/9: 7,600.
    const std::string chart = page("cityForSalePerCapitaChart.html");
    EXPECT_NE(chart.find("labels: ['$0','$100','$200',"), std::string::npos) << chart;
    // The typed 12,500 is read as 12: position 12 / (2 x 1,000 + 1); the band runs from 0 to
    // 50 / 3 x 0.225 + 0.006 = 3.756, the first 38 of the 60 points.
    const size_t bandStart = chart.find("data: [7600,");
    ASSERT_NE(bandStart, std::string::npos) << chart;
    std::stringstream band(chart.substr(bandStart + 7, chart.find(']', bandStart) - bandStart - 7));
    std::vector<std::string> points;
    for (std::string piece; std::getline(band, piece, ',');)
        if (piece.find_first_not_of(' ') != std::string::npos) points.push_back(piece.substr(piece.find_first_not_of(' ')));
    ASSERT_EQ(points.size(), 60u);
    EXPECT_NE(points[37], "0");
    for (size_t i = 38; i < 60; ++i) EXPECT_EQ(points[i], "0") << i;
    // The figures are worked out for 12; the heading shows the typed text with separators.
    EXPECT_NE(page("cityForSalePerCapita.html").find(" at " + addThousandsSeparators("12,500") + "</h2>"),
              std::string::npos);
}

TEST_F(WorldMapChartsTest, ACitysSalesByPriceWorkOutItsBuyersWithTheGamesNextDraw) {
    // June 1930 (year index 31) at a difficulty that changes nothing: buy rate 0.8, interest 1.
    gd->writeGameInfo("Current_GlobalBuyRate", "0.8");
    gd->writeGameInfo("Difficulty_Setting", "3");
    gd->writeGameInfo("Current_GlobalInterestRate", "1");
    gd->customerFluctuation = 1.0f;
    gd->exec("UPDATE CitiesInfo SET City_POPULATION = 1000000, City_CAP = 1000, City_ECOGROWTH = 1, City_INF = 0, "
             "REGION = 1, City_BuyerRate = 1, City_GOVERN = 0 WHERE City_ID = 1");
    const std::string carType = value("SELECT MIN(CarType) FROM CarTypes");
    gd->exec("UPDATE CarTypes SET WealthIndex = 50, NApop = 0.5 WHERE CarType = (SELECT MIN(CarType) FROM CarTypes)");
    gd->exec("DELETE FROM Marketing WHERE City = 1 AND CompanyID = 0");
    RandomGenerator before = gd->random();
    ASSERT_TRUE(gd->generateWorldMapChart(7, "1", carType, "12,500", "-1"));
    // Growth (31 x 0.00025 + 0.035) x 1 x 0.8 x 1 = 0.0342; no inflation, so the swing is 0 and
    // the fluctuation 0.85; government 0 gives 0.25: 0.85 x 34,200 x 0.25 = 7,267 buyers, halved by
    // the type's popularity 0.5 in North America: 3,633. At price 0 the share is 4/9: 1,614.
    const std::string chart = page("cityForSalePerCapitaChart.html");
    const size_t band = chart.find("data: [1614,");
    ASSERT_NE(band, std::string::npos) << chart;
    std::stringstream values(chart.substr(band + 7, chart.find(']', band) - band - 7));
    std::vector<std::string> points;
    for (std::string piece; std::getline(values, piece, ',');)
        if (piece.find_first_not_of(' ') != std::string::npos) points.push_back(piece.substr(piece.find_first_not_of(' ')));
    // The price 12 against 1,000 x (50 / 50 + 1) + 1: the band runs from 0 to 50 / 3 x 0.225 + 0.006,
    // the first 38 of the 60 points.
    ASSERT_EQ(points.size(), 60u);
    EXPECT_NE(points[37], "0");
    for (size_t i = 38; i < 60; ++i) EXPECT_EQ(points[i], "0") << i;
    EXPECT_NE(chart.find("labels: ['$0','$100','$200',"), std::string::npos);
    // Looking at the page drew from the game's generator.
    EXPECT_NE(gd->random().stateText(), before.stateText());

    // With inflation the swing is the game generator's next draw.
    gd->exec("UPDATE CitiesInfo SET City_INF = 400 WHERE City_ID = 1");
    RandomGenerator twin = gd->random();
    const double fluctuation = twin.nextRealExclusive(400 / 400.0 * 1.0) + 0.85;
    const auto buyers = static_cast<std::int64_t>(fluctuation * 34200.0f * 1.0f * 0.25);
    const auto halved = static_cast<std::int64_t>(static_cast<float>(buyers) * 0.5f);
    ASSERT_TRUE(gd->generateWorldMapChart(7, "1", carType, "12", "-1"));
    EXPECT_NE(page("cityForSalePerCapitaChart.html").find("data: [" + std::to_string(halved * 4 / 9) + ","),
              std::string::npos)
        << halved << page("cityForSalePerCapitaChart.html");
}

namespace {

// The nth value list ("data: [...]") of a chart page: 0 the prices band, 1 every price.
std::vector<std::string> series(const std::string& chart, int n) {
    size_t at = 0;
    for (int i = 0; i <= n; ++i) at = chart.find("data: [", at) + (i < n ? 1 : 0);
    std::stringstream values(chart.substr(at + 7, chart.find(']', at) - at - 7));
    std::vector<std::string> out;
    for (std::string piece; std::getline(values, piece, ',');)
        if (piece.find_first_not_of(' ') != std::string::npos) out.push_back(piece.substr(piece.find_first_not_of(' ')));
    return out;
}

// What a sales-by-price chart shows: the value at price 0 and the first and last point of the band.
struct Shown {
    std::string first;
    int from = -1, to = -1;
    bool operator==(const Shown& o) const { return first == o.first && from == o.from && to == o.to; }
};

std::ostream& operator<<(std::ostream& os, const Shown& s) { return os << s.first << " [" << s.from << ", " << s.to << "]"; }

Shown shown(const std::string& chart) {
    Shown s;
    const auto band = series(chart, 0), all = series(chart, 1);
    if (all.size() != 60u || band.size() != 60u) return s;
    s.first = all[0];
    for (int i = 0; i < 60; ++i)
        if (band[i] != "0") {
            if (s.from < 0) s.from = i;
            s.to = i;
        }
    return s;
}

// One sales-by-price case: the year, difficulty and play-on flag, the city's government, the
// player's marketing there, the typed price, and what the chart shows.
struct PriceCase {
    const char* what;
    int year, difficulty;
    bool frozen;
    int govern;
    const char* marketing;  // the player's Marketing row in the city, or nullptr for none
    int price;
    Shown expected;
    int region = 1;
    int wealth = 50;  // the type's wealth index
    const char* sqlBefore = nullptr;  // run on the case's world before the chart, undone after it
};

// The sales-by-price pages' world: a type of wealth 50, popular 1 in North America, 0.5 in South
// America, 0.25 in Africa, 0.3 in Asia and 0.75 in Australia, buy rate 0.8, interest 1, customer
// fluctuation 1; and for each case city 1 as the case has it.
class SalesByPrice : public WorldMapChartsTest {
protected:
    void SetUp() override {
        WorldMapChartsTest::SetUp();
        gd->writeGameInfo("Current_GlobalBuyRate", "0.8");
        gd->writeGameInfo("Current_GlobalInterestRate", "1");
        gd->customerFluctuation = 1.0f;
        carType = value("SELECT MIN(CarType) FROM CarTypes");
        gd->exec("UPDATE CarTypes SET WealthIndex = 50, NApop = 1, SApop = 0.5, AFpop = 0.25, ASpop = 0.3, AUpop = 0.75 "
                 "WHERE CarType = '" + carType + "'");
    }
    void TearDown() override {
        gd->fewMoreTurns = false;
        WorldMapChartsTest::TearDown();
    }
    // City 1 of 1,000,000 at capita 1,000, growth 1, no inflation, buyer rate 1, with the case's region,
    // government and the player's marketing; the case's year, difficulty and play-on flag.
    void setUpCase(const PriceCase& c) {
        gd->exec("UPDATE CitiesInfo SET City_POPULATION = 1000000, City_CAP = 1000, City_ECOGROWTH = 1, City_INF = 0, "
                 "REGION = " + std::to_string(c.region) + ", City_BuyerRate = 1, City_GOVERN = " +
                 std::to_string(c.govern) + " WHERE City_ID = 1");
        gd->exec("DELETE FROM Marketing WHERE City = 1 AND CompanyID = 0");
        if (c.marketing) {
            gd->exec("INSERT INTO Marketing (CompanyID, City) VALUES (0, 1)");
            gd->exec(std::string("UPDATE Marketing SET ") + c.marketing + " WHERE City = 1 AND CompanyID = 0");
        }
        gd->exec("UPDATE CarTypes SET WealthIndex = " + std::to_string(c.wealth) + " WHERE CarType = '" + carType + "'");
        gd->writeGameInfo("Difficulty_Setting", std::to_string(c.difficulty));
        gd->currentYear = c.year;
        gd->fewMoreTurns = c.frozen;
        if (c.sqlBefore) {
            gd->exec("SAVEPOINT priceCase");
            gd->exec(c.sqlBefore);
        }
    }
    // Puts back what the case's SQL changed, so no case depends on its place in the table.
    void undoCase(const PriceCase& c) {
        if (c.sqlBefore) {
            gd->exec("ROLLBACK TO priceCase");
            gd->exec("RELEASE priceCase");
        }
    }
    std::string carType;
};

}  // namespace

// A city of 1,000,000 at capita 1,000, growth 1, no inflation (a fluctuation of 0.85), buyer
// rate 1, in North America where the type (wealth 50) has popularity 1; buy rate 0.8, interest 1.
// buyers = 0.85 x (1,000,000 x curve x br) x 0.5 (government 1); the value at price 0 is
// buyers x (1 + m^2 x 0.2) x 4/9. The band runs from ratio - (0.012 + 0.1 mc) to 3.75 + ratio +
// 0.15 mc, ratio = price / (1,000 x wealth scale x 2 + 1) (x 1.01 after 1945), over the points
// 0, 0.100001, ...: the prices are chosen to put the band's lower edge just by a point.
TEST_F(SalesByPrice, ACitysSalesByPriceFollowTheDifficultyTheYearAndTheMarketing) {
    const PriceCase cases[] = {
        // br 0.8, curve 31 x 0.00025 + 0.035: 0.85 x 34,200 x 0.5 = 14,535, x 4/9 = 6,460.
        {"1930, difficulty 3", 1930, 3, false, 1, nullptr, 2000, {"6460", 10, 47}},
        {"1930, difficulty 0: br x 1.12", 1930, 0, false, 1, nullptr, 2000, {"7235", 10, 47}},
        {"1930, difficulty 1: br x 1.06", 1930, 1, false, 1, nullptr, 2000, {"6847", 10, 47}},
        {"1930, difficulty 2: br x 1.03", 1930, 2, false, 1, nullptr, 2000, {"6653", 10, 47}},
        {"1948: no 0.2 yet", 1948, 3, false, 1, nullptr, 2000, {"7140", 10, 47}},
        {"1949: br 0.8 + 0.2", 1949, 3, false, 1, nullptr, 2000, {"8972", 10, 47}},
        {"1969, difficulty 1: 1 x 1.06", 1969, 1, false, 1, nullptr, 2000, {"10511", 10, 47}},
        {"1970, difficulty 1: 1 / 1", 1970, 1, false, 1, nullptr, 2000, {"9963", 10, 47}},
        {"1980, difficulty 1: 1 / 1.1", 1980, 1, false, 1, nullptr, 2000, {"9487", 10, 47}},
        {"1969, difficulty 2: 1 x 1.03", 1969, 2, false, 1, nullptr, 2000, {"10213", 10, 47}},
        {"1970, difficulty 2: 1 / 1.05", 1970, 2, false, 1, nullptr, 2000, {"9489", 10, 47}},
        {"1980, difficulty 2: 1 / 1.15", 1980, 2, false, 1, nullptr, 2000, {"9074", 10, 47}},
        // Played on: year index 121 (curve 0.02925), br 1 / 1.5 and 1 / 1.55.
        {"played on, difficulty 1", 2020, 1, true, 1, nullptr, 2000, {"3683", 10, 47}},
        {"played on, difficulty 2", 2020, 2, true, 1, nullptr, 2000, {"3564", 10, 47}},
        {"government 0 halves", 1930, 3, false, 0, nullptr, 2000, {"3229", 10, 47}},
        {"at war nobody buys", 1930, 3, false, -1, nullptr, 2000, {"0", -1, -1}},
        // Wealth scale 1.15 (difficulty 1) and 1.3 (difficulty 2) before 1915: ratio 2,325 / 2,301, low
        // 0.998; from 1915 2,325 / 2,001: low 1.150.
        {"1914, difficulty 1: scale 1.15", 1914, 1, false, 1, nullptr, 2325, {"4204", 10, 47}},
        {"1915, difficulty 1: scale 1", 1915, 1, false, 1, nullptr, 2325, {"4452", 12, 49}},
        {"1914, difficulty 2: scale 1.3", 1914, 2, false, 1, nullptr, 2628, {"4085", 10, 47}},
        // Before 1910 the scale grows by (1910 - year) / 22: 1909 gives 1 / 22 + 1; ratio 2,112 / 2,091 puts
        // low at 0.9980, 2,117 / 2,091 at 1.0004, just past the point 1.00001.
        {"1909: scale 1 / 22 + 1, below the point", 1909, 3, false, 1, nullptr, 2112, {"2795", 10, 47}},
        {"1909: scale 1 / 22 + 1, past the point", 1909, 3, false, 1, nullptr, 2117, {"2795", 11, 47}},
        {"1910: scale 1", 1910, 3, false, 1, nullptr, 2112, {"3029", 11, 48}},
        {"1909, difficulty 1: 1.15 x (1 / 22 + 1)", 1909, 1, false, 1, nullptr, 2430, {"2963", 10, 47}},
        // After 1945 the ratio grows by a hundredth (0.5 / wealth 50).
        {"1945: ratio as it is", 1945, 3, false, 1, nullptr, 2022, {"7026", 10, 47}},
        {"1946: ratio x 1.01", 1946, 3, false, 1, nullptr, 2005, {"7064", 11, 47}},
        // A type without a wealth index keeps the ratio 2,000 / 1,001 = 1.998 after 1945 too: the band runs
        // from 0 to the ratio, the points 0 to 1.900019.
        {"1946, no wealth index: ratio as it is", 1946, 3, false, 1, nullptr, 2000, {"7064", 0, 19}, 1, 0},
        // At price 0 the band is 0 to 0: the point 0 is in it, on both its edges.
        {"no wealth index, price 0: the point 0 alone", 1946, 3, false, 1, nullptr, 0, {"7064", 0, 0}, 1, 0},
        // Marketing m = efficiencies / 9 adds m^2 x 0.2 to the market; the band takes it capped at 1.5.
        {"marketing 2, capped at 1.5 for the band", 1930, 3, false, 1, "NewspaperEfficency = 18", 2326, {"11628", 11, 51}},
        {"marketing 1.4", 1930, 3, false, 1, "NewspaperEfficency = 6, TVEfficency = 6.6", 2302, {"8992", 10, 51}},
        // Ratio 2,421 / 2,001 = 1.20990: the top 3.75 + 1.20990 + 1.5 x 0.15 = 5.18490 stops short of 5.20005.
        {"marketing 2, the top just short of a point", 1930, 3, false, 1, "NewspaperEfficency = 18", 2421,
         {"11628", 11, 51}},
        // A single city's region 0 is no region: its type has no popularity there.
        {"region 0", 1930, 3, false, 1, nullptr, 2000, {"0", -1, -1}, 0},
        // Elsewhere the region's popularity cuts the 14,535 buyers: trunc(14,535 x 0.5) = 7,267, x 4/9 = 3,229;
        // trunc(14,535 x 0.25) = 3,633, x 4/9 = 1,614; trunc(14,535 x 0.3) = 4,360, x 4/9 = 1,937;
        // trunc(14,535 x 0.75) = 10,901, x 4/9 = 4,844.
        {"South America", 1930, 3, false, 1, nullptr, 2000, {"3229", 10, 47}, 3},
        {"Africa", 1930, 3, false, 1, nullptr, 2000, {"1614", 10, 47}, 4},
        {"Asia", 1930, 3, false, 1, nullptr, 2000, {"1937", 10, 47}, 5},
        {"Australia", 1930, 3, false, 1, nullptr, 2000, {"4844", 10, 47}, 6},
        // An income of -1 with no wealth index scales to -1, which is taken as 1: the price 4 sits at
        // 4 / (1 + 1) = 2, and without a wealth index the band runs from 0 to it, the points 0 to 1.900019.
        {"income -1", 1930, 3, false, 1, nullptr, 4, {"6460", 0, 19}, 1, 0,
         "UPDATE CitiesInfo SET City_CAP = -1 WHERE City_ID = 1"},
        // A save without an interest rate counts it 0: the growth term is 0, so nobody buys.
        {"no interest rate", 1930, 3, false, 1, nullptr, 2000, {"0", -1, -1}, 1, 50,
         "DELETE FROM GameInfo WHERE GameInfo_Varible = 'Current_GlobalInterestRate'"},
    };
    for (const PriceCase& c : cases) {
        setUpCase(c);
        ASSERT_TRUE(gd->generateWorldMapChart(7, "1", carType, std::to_string(c.price), "-1")) << c.what;
        EXPECT_EQ(shown(page("cityForSalePerCapitaChart.html")), c.expected) << c.what;
        undoCase(c);
    }
    // Further along the curve the share is 1 / (0.2 y + 0.75) / 3 with y = fasterPow(x x 2 / 1.8, 2.7): at
    // x = 1.00001 y = 1.3974 (a share of 0.32379), at 3.00003 y = 25.560 (0.05687), at 5.90006 y = 156.47
    // (0.010403), of 14,535 buyers.
    setUpCase(cases[0]);
    ASSERT_TRUE(gd->generateWorldMapChart(7, "1", carType, "2000", "-1"));
    const auto curve = series(page("cityForSalePerCapitaChart.html"), 1);
    ASSERT_EQ(curve.size(), 60u);
    EXPECT_EQ(std::vector<std::string>({curve[10], curve[30], curve[59]}), std::vector<std::string>({"4706", "826", "151"}));

    // A popularity of 1 leaves the buyers as they are, also beyond what single precision holds
    // whole: 100,000,000,000 people give 0.85 x 3,420,000,000 x 0.5 = 1,453,500,000 buyers, which
    // single precision would make 1,453,500,032; at price 0 their 4/9 are 646,000,000.
    gd->exec("UPDATE CitiesInfo SET City_POPULATION = 100000000000 WHERE City_ID = 1");
    ASSERT_TRUE(gd->generateWorldMapChart(7, "1", carType, "2000", "-1"));
    const auto crowd = series(page("cityForSalePerCapitaChart.html"), 1);
    ASSERT_EQ(crowd.size(), 60u);
    EXPECT_EQ(crowd[0], "646000000");

    // A city the save has no row for has no income to label the prices with (City_CAP 0):
    // 0 x p is 0 at every point, so every label is 0.
    ASSERT_TRUE(gd->generateWorldMapChart(7, "9999", carType, "2000", "-1"));
    std::string zeros;
    for (int i = 0; i < 60; ++i) zeros += "'$0',";
    EXPECT_NE(page("cityForSalePerCapitaChart.html").find("labels: [" + zeros + "]"), std::string::npos)
        << page("cityForSalePerCapitaChart.html");
}

// The same city as a district of one: demand (0 / 200 + 1) x (1,000,000 x curve x br) x 0.5, no
// government factor, the value at price 0 its 4/9. The price scale is capita x (1,910 - year) / 25 + 1
// before 1910; the marketing is the weighted efficiencies / 9.
TEST_F(SalesByPrice, ADistrictsSalesByPriceFollowTheDifficultyTheYearAndTheMarketing) {
    const PriceCase cases[] = {
        // 0.0342 x 1,000,000 x 0.5 = 17,100, x 4/9 = 7,600.
        {"1930, difficulty 3", 1930, 3, false, 1, nullptr, 2000, {"7600", 10, 47}},
        {"1930, difficulty 0: br x 1.12", 1930, 0, false, 1, nullptr, 2000, {"8512", 10, 47}},
        {"1930, difficulty 1: br x 1.06", 1930, 1, false, 1, nullptr, 2000, {"8056", 10, 47}},
        {"1930, difficulty 2: br as it is", 1930, 2, false, 1, nullptr, 2000, {"7600", 10, 47}},
        {"1969, difficulty 2: 1", 1969, 2, false, 1, nullptr, 2000, {"11666", 10, 47}},
        {"1970, difficulty 2: 1 / 1.05", 1970, 2, false, 1, nullptr, 2000, {"11164", 10, 47}},
        {"1980, difficulty 1: 1 / 1.1", 1980, 1, false, 1, nullptr, 2000, {"11161", 10, 47}},
        // 1970 (curve 0.05275): no longer x 1.06 but / 1: 26,375, x 4/9 = 11,722.
        {"1970, difficulty 1: 1 / 1", 1970, 1, false, 1, nullptr, 2000, {"11722", 10, 47}},
        {"played on, difficulty 1: 1 / 1.5", 2020, 1, true, 1, nullptr, 2000, {"4333", 10, 47}},
        {"played on, difficulty 2: 1 / 1.55", 2020, 2, true, 1, nullptr, 2000, {"4193", 10, 47}},
        // 1948 (year index 49, curve 0.04725): 0.0378 x 1,000,000 x 0.5 = 18,900, x 4/9 = 8,400; from 1949
        // the buy rate is 0.8 + 0.2: curve 0.0475, 23,750, x 4/9 = 10,555.
        {"1948: no 0.2 yet", 1948, 3, false, 1, nullptr, 2000, {"8400", 10, 47}},
        {"1949: br 0.8 + 0.2", 1949, 3, false, 1, nullptr, 2000, {"10555", 10, 47}},
        // Position 2,022 / 2,001 = 1.01049 in 1945 puts low at 0.99849; after 1945 it grows by 0.5 / 50:
        // 2,004 / 2,001 x 1.01 = 1.01151 gives 0.99951, 2,005 / 2,001 x 1.01 = 1.01202 gives 1.00002, just
        // past the point 1.00001. Curve 0.0465, 0.04675: 18,600 and 18,700, x 4/9.
        {"1945: position as it is", 1945, 3, false, 1, nullptr, 2022, {"8266", 10, 47}},
        {"1946: position x 1.01, below the point", 1946, 3, false, 1, nullptr, 2004, {"8311", 10, 47}},
        {"1946: position x 1.01, past the point", 1946, 3, false, 1, nullptr, 2005, {"8311", 11, 47}},
        // Without a wealth index the position 2,000 / 1,001 = 1.998 stays as it is: the band is 0 to 1.998.
        {"1946, no wealth index: position as it is", 1946, 3, false, 1, nullptr, 2000, {"8311", 0, 19}, 1, 0},
        {"no wealth index, price 0: the band is the point 0 alone", 1946, 3, false, 1, nullptr, 0, {"8311", 0, 0}, 1, 0},
        // 1909: scale 1.04, ratio 2,102 / 2,081 puts low at 0.9981, 2,106 / 2,081 at 1.00001.
        {"1909: scale 1.04, below the point", 1909, 3, false, 1, nullptr, 2102, {"3288", 10, 47}},
        {"1909: scale 1.04, on the point", 1909, 3, false, 1, nullptr, 2106, {"3288", 11, 47}},
        {"1910: scale 1", 1910, 3, false, 1, nullptr, 2102, {"3564", 11, 48}},
        // Television weighs 10: m = 10 / 9 widens the band by 0.111 below and 0.167 above.
        {"television 1", 1930, 3, false, 1, "TVEfficency = 1", 2244, {"7600", 10, 50}},
        // Position 2,341 / 2,001 = 1.16992: the top 3.75 + 1.16992 + 0.167 = 5.08658 stops short of 5.10005.
        {"television 1, the top just short of a point", 1930, 3, false, 1, "TVEfficency = 1", 2341, {"7600", 11, 50}},
        // Television 1.5 weighs 15 / 9 = 1.667, capped at 1.5 for the band: position 2,421 / 2,001 = 1.20990,
        // low 1.20990 - 0.162 = 1.04790, top 3.75 + 1.20990 + 0.225 = 5.18490, short of 5.20005.
        {"television 1.5, capped at 1.5 for the band", 1930, 3, false, 1, "TVEfficency = 1.5", 2421, {"7600", 11, 51}},
        {"South America at popularity 0.5", 1930, 3, false, 1, nullptr, 2000, {"3800", 10, 47}, 3},
        // Region 0 is read as North America; a region outside 0 to 6 has no popularity, so no buyers.
        {"region 0 as North America", 1930, 3, false, 1, nullptr, 2000, {"7600", 10, 47}, 0},
        {"region 7", 1930, 3, false, 1, nullptr, 2000, {"0", -1, -1}, 7},
        {"region -1", 1930, 3, false, 1, nullptr, 2000, {"0", -1, -1}, -1},
        // A district counts its cities at peace whatever their government, and none at war.
        {"government 0 counts in full", 1930, 3, false, 0, nullptr, 2000, {"7600", 10, 47}},
        {"at war nobody buys", 1930, 3, false, -1, nullptr, 2000, {"0", -1, -1}},
        // A popularity of 1 leaves the demand as it is, also beyond what single precision holds whole:
        // 100,000,000,000 people x 0.0342 is 3,420,000,000 in single precision; inflation 1 gives
        // (1 / 200 + 1) x 3,420,000,000 x 0.5, just under 1,718,550,000 as 1.005 is held in double:
        // 1,718,549,999, which single precision would make 1,718,550,016; at price 0 its 4/9 are
        // 763,799,999.
        {"popularity 1 beyond single precision", 1930, 3, false, 1, nullptr, 2000, {"763799999", 10, 47}, 1, 50,
         "UPDATE CitiesInfo SET City_POPULATION = 100000000000, City_INF = 1 WHERE City_ID = 1"},
        // A save without an interest rate counts it 0: nobody buys.
        {"no interest rate", 1930, 3, false, 1, nullptr, 2000, {"0", -1, -1}, 1, 50,
         "DELETE FROM GameInfo WHERE GameInfo_Varible = 'Current_GlobalInterestRate'"},
        // An income of -1 with no wealth index scales to -1, which is taken as 0: the price 4 sits at
        // 4 / (0 + 1) = 4, and without a wealth index the band runs from 0 to it, the points 0 to
        // 3.900039 (4.000040 is past it). The demand keeps its 17,100, x 4/9 = 7,600.
        {"income -1", 1930, 3, false, 1, nullptr, 4, {"7600", 0, 39}, 1, 0,
         "UPDATE CitiesInfo SET City_CAP = -1 WHERE City_ID = 1"},
    };
    for (const PriceCase& c : cases) {
        setUpCase(c);
        ASSERT_TRUE(gd->generateWorldMapChartDistricts(7, "1", carType, std::to_string(c.price))) << c.what;
        EXPECT_EQ(shown(page("cityForSalePerCapitaChart.html")), c.expected) << c.what;
        undoCase(c);
    }
    // Inflation 100 adds 100 / 200 to the fluctuation 1: 1.5 x 34,200 x 0.5 = 25,650, x 4/9 = 11,400.
    setUpCase(cases[0]);
    gd->exec("UPDATE CitiesInfo SET City_INF = 100 WHERE City_ID = 1");
    ASSERT_TRUE(gd->generateWorldMapChartDistricts(7, "1", carType, "2000"));
    EXPECT_EQ(shown(page("cityForSalePerCapitaChart.html")), (Shown{"11400", 10, 47}));

    // With every city at war there is no income to label the prices with: every label is 0.
    setUpCase({"at war", 1930, 3, false, -1, nullptr, 2000, {}});
    ASSERT_TRUE(gd->generateWorldMapChartDistricts(7, "1", carType, "2000"));
    std::string zeros;
    for (int i = 0; i < 60; ++i) zeros += "'$0',";
    EXPECT_NE(page("cityForSalePerCapitaChart.html").find("labels: [" + zeros + "]"), std::string::npos)
        << page("cityForSalePerCapitaChart.html");
}

// Each channel's efficiency counts by its weight in the district's marketing: here every weighted
// sum is 9.9, m = 1.1, so the band's top is 3.75 + position + 0.165 and its low edge position - 0.122.
// At 2,341 / 2,001 = 1.16992 the top 5.08492 stops short of the point 5.10005; at 2,172 / 2,001 =
// 1.08546 it reaches 5.00046, just past the point 5.00005 (low 0.96346, so the band starts at 1.00001).
TEST_F(SalesByPrice, EachMarketingChannelWidensADistrictsBandByItsWeight) {
    const std::pair<const char*, const char*> channels[] = {
        {"NewspaperEfficency", "9.9"},  {"BillboardsEfficency", "9"},        {"MagsEfficency", "7.615384615384615"},
        {"SportsEfficency", "7.615384615384615"}, {"EventsEfficency", "8.25"}, {"RadioEfficency", "4.95"},
        {"TVEfficency", "0.99"},         {"InternetEfficency", "1.98"},      {"MiscEfficency", "4.95"},
    };
    for (const auto& [column, efficiency] : channels) {
        const std::string marketing = std::string(column) + " = " + efficiency;
        for (const auto& [price, expected] : {std::pair{2341, Shown{"7600", 11, 50}}, std::pair{2172, Shown{"7600", 10, 50}}}) {
            setUpCase({column, 1930, 3, false, 1, marketing.c_str(), price, expected});
            ASSERT_TRUE(gd->generateWorldMapChartDistricts(7, "1", carType, std::to_string(price))) << column;
            EXPECT_EQ(shown(page("cityForSalePerCapitaChart.html")), expected) << column << " at " << price;
        }
    }
}

// A company, a vehicle and a type named to break out of a page or its script.
TEST_F(WorldMapChartsTest, HostileNamesAreEscapedOnEveryPage) {
    // Ends with a backslash: unescaped, it would escape the quote that closes its script string.
    const std::string hostile = "</script><script>alert(\"x\")</script>\\";
    gd->execBound("UPDATE CompanyList SET COMPANY_NAME = ?, FOUNDED = 1900 WHERE ID = 1", {hostile});
    gd->execBound("INSERT INTO CarInfo (Car_ID, Company_ID, Name, Trim, YearBuilt, CarType) VALUES (990, 1, ?, ?, 1930, ?), "
                  "(991, 0, ?, 'GT', 1930, 'Sedan')",
                  {hostile, hostile, hostile, hostile});
    sale(1, 990, 1, 5, t);
    sale(0, 991, 1, 5, t);
    gd->exec("INSERT INTO HistoricalReportPlayerProduction (Turn, CityID, CarID, Produced, Inventory) VALUES (" +
             std::to_string(t - 1) + ", 1, 991, 4, 1)");
    gd->exec("INSERT INTO CarManufactor (Company_ID, City_ID, Car_ID, Lines) VALUES (0, 1, 991, 1)");
    services->words[14220] = "{0} in {1}";
    struct Case {
        int kind;
        bool district;
        std::string second;
        std::vector<std::string> pages;
    } cases[] = {
        {1, false, "", {"branchCompanyCompetitionViewChart-1.html"}},
        {2, false, "", {"branchCarTypeCompetitionViewChart-1.html"}},
        {3, false, "1", {"branchCompetitionListCompanyViewChart-1.html"}},
        {4, false, hostile, {"branchCarTypeListCompetitionViewChart-1.html"}},
        {4, true, hostile, {"branchCarTypeListCompetitionViewChart-1.html"}},
        {5, false, "", {"FactoryHistoricalProductionAndInventoryChart-1.html", "FactoryProductionLinesChart.html"}},
        {5, true, "", {"FactoryHistoricalProductionAndInventoryChart-1.html", "FactoryProductionLinesChart.html"}},
        {7, false, hostile, {"cityForSalePerCapita.html", "cityForSalePerCapitaChart.html"}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.district ? gd->generateWorldMapChartDistricts(c.kind, "1", c.second, "100")
                               : gd->generateWorldMapChart(c.kind, "1", c.second, "100", "991"))
            << c.kind;
        for (const std::string& name : c.pages) {
            const std::string text = page(name);
            EXPECT_EQ(text.find("<script>alert"), std::string::npos) << name << text;
            EXPECT_EQ(text.find("</script>\\\""), std::string::npos) << name;
        }
    }
    // The names are there, escaped for their script strings.
    EXPECT_NE(page("branchCompanyCompetitionViewChart-1.html")
                  .find("\\u003C/script\\u003E\\u003Cscript\\u003Ealert(\\\"x\\\")\\u003C/script\\u003E\\\\\""),
              std::string::npos)
        << page("branchCompanyCompetitionViewChart-1.html");
    // The sales breakdown names the vehicle in the page's text.
    EXPECT_NE(page("cityForSalePerCapita.html").find("&lt;/script&gt;&lt;script&gt;alert(\"x\")"), std::string::npos);
    // A money word with an apostrophe stays inside each price label's quotes, for a city and a district.
    services->words[114] = "{0} l'an";
    for (bool district : {false, true}) {
        ASSERT_TRUE(district ? gd->generateWorldMapChartDistricts(7, "1", "Sedan", "100")
                             : gd->generateWorldMapChart(7, "1", "Sedan", "100", "991"));
        EXPECT_NE(page("cityForSalePerCapitaChart.html").find("labels: ['0 l\\'an',"), std::string::npos)
            << district << page("cityForSalePerCapitaChart.html");
    }
}

TEST_F(WorldMapChartsTest, ARequestThatFailsLeavesTheLastPagesWholeAndSaysSo) {
    gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Name, Trim, YearBuilt, CarType) VALUES "
             "(901, 1, 'Roadster', 'GT', 1929, 'Coupe')");
    for (int i = 0; i < 20; ++i) sale(i + 1, 901, 1, 10 + i, t);
    gd->exec("UPDATE CompanyList SET FOUNDED = 1900");
    for (int i = 4; i <= 20; ++i)
        gd->exec("INSERT OR IGNORE INTO CompanyList (ID, COMPANY_NAME, FOUNDED) VALUES (" + std::to_string(i) + ", 'C" +
                 std::to_string(i) + "', 1900)");
    ASSERT_TRUE(gd->generateWorldMapChart(1, "1", "", "", ""));
    const std::string view = page("branchCompanyCompetitionView.html"), chart = page("branchCompanyCompetitionViewChart-2.html");
    // A failing query: nothing of the request is written.
    gd->exec("ALTER TABLE MonthlyAutoBreakdownForCityCharts RENAME TO Gone");
    EXPECT_FALSE(gd->generateWorldMapChart(1, "1", "", "", ""));
    EXPECT_TRUE(logged("\nException Occured generateWorldMapChart \n"));
    EXPECT_FALSE(gd->generateWorldMapChartDistricts(1, "1,2", "", ""));
    EXPECT_TRUE(logged("\nException Occured generateWorldMapChartDistricts \n"));
    gd->exec("ALTER TABLE Gone RENAME TO MonthlyAutoBreakdownForCityCharts");
    // A broken template: the same.
    gd->exec("DELETE FROM MonthlyAutoBreakdownForCityCharts");
    gd->reportTemplates_["GenericLineChart.html"] = "{9} {";
    EXPECT_FALSE(gd->generateWorldMapChart(1, "1", "", "", ""));
    EXPECT_EQ(page("branchCompanyCompetitionView.html"), view);
    EXPECT_EQ(page("branchCompanyCompetitionViewChart-2.html"), chart);
    // No temporary file is left behind.
    for (const auto& e : fs::directory_iterator(gd->reportFolder)) EXPECT_NE(e.path().extension(), ".part") << e.path();
}
