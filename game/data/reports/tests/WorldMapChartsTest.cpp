// The chart pages about a city or a set of cities: the months they cover, one type's
// vehicles ordered by sales over the chosen cities, a company's vehicles paged by 17, the
// player's production, the refusal of a city list that is not ids, and the sales of a type
// by price worked out by hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "data/reports/ReportPages.h"
#include "data/reports/tests/PageChecks.h"
#include "data/testing/DataFixture.h"

namespace fs = std::filesystem;

namespace {

// June 1930: the charts cover the twelve months June 1929 to May 1930.
class WorldMapChartsTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        for (const auto& e : fs::directory_iterator(VT_SITES_TEMPLATES))
            fs::copy_file(e.path(), user + "Sites/" + e.path().filename().string(), fs::copy_options::overwrite_existing);
        ASSERT_TRUE(makeGame("Charts", 1930, 1));
        services->words[114] = "${0}";
        services->words[31025] = "{0} produced";
        services->words[31026] = "{0} in stock";
        services->words[31030] = "About {0} a month at {1}";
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
              " \"2/1951\" , \"3/1951\" , \"4/1951\" , \"5/1951\" , \"6/1951\" , \"7/1951\" , \"8/1951\" , \"9/1951\" ,"
              " \"10/1951\" , \"11/1951\" , \"12/1951\" , \"1/1952\" ,");
}

TEST_F(WorldMapChartsTest, ATypesVehiclesAreChartedOverTheCitiesMostSoldFirst) {
    gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Name, Trim, YearBuilt, CarType) VALUES "
             "(901, 1, 'Road<ster>', 'GT', 1929, 'Coupe'), (902, 2, 'Arrow', 'Sport', 1930, 'Coupe'), "
             "(903, 2, 'Hauler', 'Work', 1930, 'Van')");
    // 901: 4 last month in city 1 and 3 the month before in city 2; 902: 9 last month in city
    // 1, and 50 in city 3 (not chosen); the van is another type; a row 13 months back is out.
    sale(1, 901, 1, 4, t);
    sale(1, 901, 2, 3, t - 1);
    sale(1, 901, 1, 99, t - 12);
    sale(2, 902, 1, 9, t);
    sale(2, 902, 3, 50, t);
    sale(2, 903, 1, 70, t);
    ASSERT_TRUE(gd->generateWorldMapChartDistricts(4, "1,2", "Coupe", ""));
    const std::string chart = page("branchCarTypeListCompetitionViewChart-1.html");
    const std::string zeros = "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, ";
    const size_t arrow = chart.find("{ label: \"1930 Sport Arrow\", data: [" + zeros + "0, 9, ]");
    const size_t roadster = chart.find("{ label: \"1929 GT Road\\u003Cster\\u003E\", data: [" + zeros + "3, 4, ]");
    ASSERT_NE(arrow, std::string::npos) << chart;
    ASSERT_NE(roadster, std::string::npos) << chart;
    // Ordered by all the sales on record, older months too: the roadster's 106 before 9.
    EXPECT_LT(roadster, arrow);
    EXPECT_EQ(chart.find("Hauler"), std::string::npos);
    EXPECT_EQ(chart.find("Next"), std::string::npos);
    EXPECT_TRUE(wellFormed(page("branchCarTypeListCompetitionView.html")));
    EXPECT_NE(page("branchCarTypeListCompetitionView.html").find("branchCarTypeListCompetitionViewChart-1.html"),
              std::string::npos);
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
    EXPECT_NE(first.find("href=\"branchCompetitionListCompanyViewChart-2.html\""), std::string::npos);
    EXPECT_EQ(first.find("ViewChart-0.html"), std::string::npos);
    EXPECT_NE(first.find("Velt Model16\""), std::string::npos);
    EXPECT_EQ(first.find("Velt Model17\""), std::string::npos);
    EXPECT_NE(second.find("Velt Model17\""), std::string::npos);
    EXPECT_NE(second.find("href=\"branchCompetitionListCompanyViewChart-1.html\""), std::string::npos);
    EXPECT_EQ(second.find("ViewChart-3.html"), std::string::npos);
}

TEST_F(WorldMapChartsTest, FactoryChartsShowProductionAndStockByMonthAndTheLinesSplit) {
    gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Name, Trim, YearBuilt, CarType) VALUES "
             "(950, 0, 'Tourer', 'Velt', 1929, 'Sedan')");
    // A production row carries its own month: May's row is last month's figure.
    gd->exec("INSERT INTO HistoricalReportPlayerProduction (Turn, CityID, CarID, Produced, Inventory) VALUES "
             "(" + std::to_string(t - 1) + ", 1, 950, 40, 12), (" + std::to_string(t - 2) + ", 1, 950, 30, 5)");
    ASSERT_TRUE(gd->generateWorldMapChart(5, "1", "", "", ""));
    const std::string chart = page("FactoryHistoricalProductionAndInventoryChart-1.html");
    const std::string zeros = "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, ";
    EXPECT_NE(chart.find("\"1929 Velt Tourer produced\", data: [" + zeros + "30, 40, ]"), std::string::npos) << chart;
    EXPECT_NE(chart.find("\"1929 Velt Tourer in stock\", data: [" + zeros + "5, 12, ]"), std::string::npos);
    EXPECT_TRUE(exists("FactoryProductionLinesChart.html"));
    EXPECT_NE(page("selectedFactoryChartsView.html").find("FactoryProductionLinesChart.html"), std::string::npos);
}

TEST_F(WorldMapChartsTest, CityListsThatAreNotIdsAndUnknownKindsWriteNothing) {
    struct Case {
        int kind;
        const char* cities;
        bool district;
    } cases[] = {{4, "1) OR (1=1", false}, {4, "", true}, {6, "1,2", true}, {8, "1", false}, {0, "1", true}};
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
    EXPECT_NE(page("cityForSalePerCapita.html").find(" at 12</h2>"), std::string::npos);
}
