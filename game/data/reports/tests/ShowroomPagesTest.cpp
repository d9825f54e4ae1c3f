// The showroom's pages: one vehicle's yearly and monthly sales charts, the history timeline
// paged by its number of important actions with dated, escaped items, and a vehicle's racing
// and award counts and its racing and awards page.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/reports/ShowroomPages.h"
#include "data/reports/tests/PageChecks.h"
#include "data/testing/DataFixture.h"
#include "os/testing/FileSizeLimit.h"

namespace fs = std::filesystem;

namespace {

class ShowroomPagesTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        copySiteTemplates(user + "Sites/");
        ASSERT_TRUE(makeGame("Pages", 1910, 1));
        services->words[10913] = "Yearly sales of the {0}";
        services->words[10910] = "Monthly sales of the {0}";
        gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Name, Trim, YearBuilt) VALUES (77, 0, 'Runabout', 'Base', 1905)");
        gd->exec("DELETE FROM PlayerActions");
    }
    std::string page(const std::string& name) { return readFile(gd->reportFolder + name); }
    bool exists(const std::string& name) { return fs::exists(gd->reportFolder + name); }
    void actions(int count, int turn) {
        for (int i = 0; i < count; ++i)
            gd->exec("INSERT INTO PlayerActions (Important, RecentReport, HistoricalReport, Turn, Picture) VALUES (1, 'Step " +
                     std::to_string(i) + "', 'Then', " + std::to_string(turn) + ", 'a.png')");
    }
};

TEST_F(ShowroomPagesTest, SalesChartsListEachPeriodOfTheVehicleAndAnotherKindWritesNothing) {
    gd->exec("INSERT INTO YearlyAutoBreakdown (CompanyID, CarID, Sales, Year) VALUES (0, 77, 120, 1906), (0, 77, 340, 1907), "
             "(0, 78, 999, 1907)");
    gd->exec("INSERT INTO MonthlyAutoBreakdown (CompanyID, CarID, Sales, Year, Month) VALUES (0, 77, 15, 1907, 11)");
    ASSERT_TRUE(reports::generateShowroomSalesCharts(*gd, 77, 1));
    EXPECT_NE(page("showroomChart.html").find("showroomYearlyChart.html"), std::string::npos);
    const std::string yearly = page("showroomYearlyChart.html");
    EXPECT_NE(yearly.find(" \"1906\", \"1907\","), std::string::npos) << yearly;
    // One line from the data set template: the vehicle, its sales " n," each, "false", nothing.
    EXPECT_NE(yearly.find("{ label: \"1905 Base Runabout\", data: [ 120, 340,], fill: false,  }, "), std::string::npos)
        << yearly;
    EXPECT_EQ(yearly.find("999"), std::string::npos);
    EXPECT_NE(yearly.find("Yearly sales of the 1905 Base Runabout"), std::string::npos);
    ASSERT_TRUE(reports::generateShowroomSalesCharts(*gd, 77, 2));
    EXPECT_NE(page("showroomMonthlyChart.html").find(" \"11/1907\","), std::string::npos);
    fs::remove(gd->reportFolder + "showroomChart.html");
    EXPECT_FALSE(reports::generateShowroomSalesCharts(*gd, 77, 3));
    EXPECT_FALSE(exists("showroomChart.html"));
    // A vehicle named to close the chart's script stays a text of it, in its line and its title.
    gd->exec("UPDATE CarInfo SET Name = '</script><script>alert(\"x\")</script>' WHERE Car_ID = 77");
    ASSERT_TRUE(reports::generateShowroomSalesCharts(*gd, 77, 1));
    const std::string hostile = page("showroomYearlyChart.html");
    EXPECT_EQ(hostile.find("<script>alert"), std::string::npos) << hostile;
    EXPECT_NE(hostile.find("{ label: \"1905 Base \\u003C/script\\u003E\\u003Cscript\\u003Ealert(\\\"x\\\")"),
              std::string::npos)
        << hostile;
}

TEST_F(ShowroomPagesTest, TheTimelineTakesAtLeastFiveHundredItemsAPageAndDatesDecemberByTheYearBefore) {
    struct Case {
        int actions;
        std::vector<int> perPage;
    };
    for (const Case& c : {Case{0, {0}}, Case{1200, {500, 500, 200}}, Case{4003, {800, 800, 800, 800, 803}}}) {
        gd->exec("DELETE FROM PlayerActions");
        for (int k = 1; k <= 5; ++k) fs::remove(gd->reportFolder + (k == 1 ? std::string("showroomHistoryTimeLine.html")
                                                                           : "showroomHistoryTimeLine" + std::to_string(k) + ".html"));
        actions(c.actions, 23916);
        ASSERT_TRUE(reports::generateShowroomHistoryTimeLine(*gd)) << c.actions;
        for (int k = 1; k <= 5; ++k) {
            const std::string name =
                k == 1 ? std::string("showroomHistoryTimeLine.html") : "showroomHistoryTimeLine" + std::to_string(k) + ".html";
            const bool written = k <= static_cast<int>(c.perPage.size());
            ASSERT_EQ(exists(name), written) << c.actions << " " << name;
            if (!written) continue;
            const std::string text = page(name);
            std::size_t items = 0;
            for (std::size_t at = text.find("12/1992"); at != std::string::npos; at = text.find("12/1992", at + 1)) ++items;
            EXPECT_EQ(items, static_cast<std::size_t>(c.perPage[static_cast<std::size_t>(k - 1)])) << name;
            const bool last = k == static_cast<int>(c.perPage.size());
            EXPECT_EQ(text.find("&gt; &gt; &gt;") != std::string::npos, !last) << name;
            EXPECT_EQ(text.find("&lt; &lt; &lt;") != std::string::npos, k > 1) << name;
        }
    }
    // A month index the year divides is December of the year before; one more is January. The
    // page is headed by the player's company name, escaped.
    gd->exec("UPDATE CompanyList SET COMPANY_NAME = 'Pat & <Sons>' WHERE ID = 0");
    gd->exec("DELETE FROM PlayerActions");
    gd->exec("INSERT INTO PlayerActions (Important, RecentReport, HistoricalReport, Turn, Picture) VALUES "
             "(1, 'Opened <Works> & co', '', 23917, 'a.png')");
    ASSERT_TRUE(reports::generateShowroomHistoryTimeLine(*gd));
    const std::string text = page("showroomHistoryTimeLine.html");
    EXPECT_NE(text.find("1/1993"), std::string::npos);
    EXPECT_NE(text.find("Opened &lt;Works&gt; &amp; co"), std::string::npos) << "stored texts are escaped";
    EXPECT_NE(text.find("<h1>Pat &amp; &lt;Sons&gt;</h1>"), std::string::npos) << text;
}

TEST_F(ShowroomPagesTest, RacingAndAwardCountsSumWinsAndCountAwardsByPlace) {
    int counts[5] = {0, 0, 0, 0, 0};
    reports::getRacingAndAwardsHistoryForVehicle(*gd, 77, counts[0], counts[1], counts[2], counts[3], counts[4]);
    EXPECT_EQ(std::vector<int>(counts, counts + 5), (std::vector<int>{0, 0, 0, 0, 0})) << "a vehicle that never raced";
    gd->exec("INSERT INTO RacingChamps (Series, Wins, ManuChamp, Year, CarID) VALUES (1, 4, 1, 1906, 77), (2, 3, 1, 1907, 77), "
             "(1, 9, 1, 1907, 78)");
    // Two regional awards in region 1 against the one global award: the global count is of region 0 alone.
    gd->exec("INSERT INTO YearAwards (Year, Priority, CarID, Location) VALUES (1906, 0, 77, 3), (1906, 2, 77, 1), "
             "(1907, 0, 77, 0), (1907, 0, 78, 0), (1908, 1, 77, 1)");
    reports::getRacingAndAwardsHistoryForVehicle(*gd, 77, counts[0], counts[1], counts[2], counts[3], counts[4]);
    EXPECT_EQ(std::vector<int>(counts, counts + 5), (std::vector<int>{7, 2, 3, 1, 2}));
}

TEST_F(ShowroomPagesTest, TheRacingAndAwardsPageListsResultsBySeriesAndAwardsByYearEscaped) {
    for (const auto& [id, text] : std::vector<std::pair<int, std::string>>{
             {10915, "Year"}, {2389, "Series"}, {2538, "Marque"}, {2193, "Wins"}, {2541, "Championship"}, {1474, "Yes"},
             {5033, "Location"}, {5034, "Category"}, {5035, "Racing and awards of the {0}"}, {10928, "Awards"},
             {110, "World"}})
        services->words[id] = text;
    // Nothing raced or won: the page is still written, both tables empty.
    ASSERT_TRUE(reports::makeRacingAndAwardsHistoryForVehicleReport(*gd, 77));
    EXPECT_NE(page("racingAndAwardsOnDemand.html").find("<h1>Racing and awards of the 1905 Base Runabout</h1>"),
              std::string::npos);
    EXPECT_NE(page("racingAndAwardsOnDemand.html").find("<tbody></tbody>"), std::string::npos);
    gd->exec("DELETE FROM Racing");
    gd->exec("INSERT INTO Racing (IndexID, Name) VALUES (1, 'Grand <Prix>'), (2, 'Hill Cup')");
    // Series 5 no longer exists; within a series, year and marque the title and more wins come first.
    gd->exec("INSERT INTO RacingChamps (Series, Marque, Wins, ManuChamp, Year, CarID) VALUES "
             "(2, 'Vesta', 1, 0, 1906, 77), (1, 'Vesta', 2, 0, 1907, 77), (1, 'Vesta', 5, 1, 1907, 77), "
             "(1, 'Vesta', 3, 2, 1906, 77), (5, 'A&B', 4, 0, 1905, 77), (1, 'Other', 9, 1, 1906, 78)");
    gd->exec("INSERT INTO YearAwards (Year, Priority, CarID, Location, Catagory) VALUES "
             "(1907, 1, 77, 3, 'Best: sedan:'), (1906, 2, 77, 1, 'Family car'), (1906, 0, 77, 1, 'Car of the year'), "
             "(1906, 0, 77, 0, 'World <car>'), (1908, 0, 77, 9, 'Lost'), (1906, 0, 78, 0, 'Not ours')");
    ASSERT_TRUE(reports::makeRacingAndAwardsHistoryForVehicleReport(*gd, 77));
    const std::string text = page("racingAndAwardsOnDemand.html");
    const std::string head = "<th><b>Year</b></th>\n<th><b>Series</b></th><th><b>Marque</b></th><th><b>Wins</b></th>"
                             "<th><b>Championship</b></th>";
    EXPECT_NE(text.find("<thead><tr>" + head + "</tr></thead>"), std::string::npos);
    EXPECT_NE(text.find("<tfoot><tr>" + head + "</tr></tfoot>"), std::string::npos);
    EXPECT_NE(text.find("<tbody>"
                        "<tr><td>1906</td><td>Grand &lt;Prix&gt;</td><td>Vesta</td><td align=\"right\">3</td><td>---</td></tr>\n"
                        "<tr><td>1907</td><td>Grand &lt;Prix&gt;</td><td>Vesta</td><td align=\"right\">5</td><td>Yes</td></tr>\n"
                        "<tr><td>1907</td><td>Grand &lt;Prix&gt;</td><td>Vesta</td><td align=\"right\">2</td><td>---</td></tr>\n"
                        "<tr><td>1906</td><td>Hill Cup</td><td>Vesta</td><td align=\"right\">1</td><td>---</td></tr>\n"
                        "<tr><td>1905</td><td></td><td>A&amp;B</td><td align=\"right\">4</td><td>---</td></tr>\n"
                        "</tbody>"),
              std::string::npos)
        << text;
    // Global first, then the region's best-of award; every colon of a category goes; a region
    // beyond the map's names shows none.
    EXPECT_NE(text.find("<center><h2>Awards</h2></center>"), std::string::npos);
    EXPECT_NE(text.find("<tbody>\n"
                        "<tr><td><center>1906</center></td><td><center>World</center></td><td><center>World &lt;car&gt;</center></td></tr>\n"
                        "<tr><td><center>1906</center></td><td><center>North</center></td><td><center>Car of the year</center></td></tr>\n"
                        "<tr><td><center>1906</center></td><td><center>North</center></td><td><center>Family car</center></td></tr>\n"
                        "<tr><td><center>1907</center></td><td><center>East</center></td><td><center>Best sedan</center></td></tr>\n"
                        "<tr><td><center>1908</center></td><td><center></center></td><td><center>Lost</center></td></tr>\n"
                        "\n</tbody>"),
              std::string::npos)
        << text;
    // A failed query keeps the page of the earlier call.
    gd->exec("DROP TABLE YearAwards");
    EXPECT_FALSE(reports::makeRacingAndAwardsHistoryForVehicleReport(*gd, 77));
    EXPECT_EQ(page("racingAndAwardsOnDemand.html"), text);
    // Both operations log the error under their name with no period after it.
    EXPECT_TRUE(logged("\nException Occured makeRacingAndAwardsHistoryForVehicleReport\n"));
    int wins = 0, championships = 0, regional = 0, global = 0, bestOf = 0;
    reports::getRacingAndAwardsHistoryForVehicle(*gd, 77, wins, championships, regional, global, bestOf);
    EXPECT_TRUE(logged("\nException Occured getRacingAndAwardsHistoryForVehicle\n"));
}

// A racing and awards page that cannot be written is not written in part: a write that stops
// part way (a full disk, here a file size limit below the new page) keeps the earlier page and
// leaves no partial file; with the report folder gone the page makes none.
TEST_F(ShowroomPagesTest, ARacingAndAwardsPageThatCannotBeWrittenLeavesTheEarlierPage) {
    const std::string page = "racingAndAwardsOnDemand.html";
    ASSERT_TRUE(reports::makeRacingAndAwardsHistoryForVehicleReport(*gd, 77));
    const std::string earlier = this->page(page);
    for (int year = 1906; year < 1906 + 400; ++year)
        gd->exec("INSERT INTO RacingChamps (Series, Marque, Wins, ManuChamp, Year, CarID) VALUES (1, 'Vesta', 1, 0, " +
                 std::to_string(year) + ", 77)");
    {
        FileSizeLimit full(earlier.size());
        EXPECT_FALSE(reports::makeRacingAndAwardsHistoryForVehicleReport(*gd, 77));
    }
    EXPECT_EQ(this->page(page), earlier);
    EXPECT_FALSE(exists(page + ".part"));
    fs::remove_all(gd->reportFolder);
    EXPECT_FALSE(reports::makeRacingAndAwardsHistoryForVehicleReport(*gd, 77));
    EXPECT_FALSE(fs::exists(gd->reportFolder));
}

TEST_F(ShowroomPagesTest, TheComponentsPageCountsUnitsByVehiclesContractsAndLicensees) {
    gd->exec("DELETE FROM ChassisInfo");
    gd->exec("DELETE FROM EngineInfo");
    gd->exec("DELETE FROM GearboxInfo");
    gd->exec("DELETE FROM ContractsGranted");
    gd->exec("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, Status, YearBuilt) VALUES (5, 0, 'Ladder <A>', 1, 1904), "
             "(6, 0, 'Unused', 0, 1903)");
    gd->exec("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, Status, yearbuilt) VALUES (7, 0, 'Twin', 1, 1905), "
             "(8, 3, 'Licensed twin', 1, 1906)");
    gd->exec("UPDATE EngineInfo SET RoyalityModel = 7 WHERE Engine_ID = 8");
    gd->exec("DELETE FROM CarInfo");
    gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Name, Trim, YearBuilt, Chassis_ID, Engine_ID, Gearbox_ID, sold_all_time) "
             "VALUES (77, 0, 'Runabout', 'Base', 1905, 5, 7, 9, 1234567), (79, 3, 'Copy', 'GT', 1907, 40, 8, 40, 300)");
    gd->exec("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Name, Status, YearBuilt) VALUES (9, 0, 'Four-speed', 1, 1906)");
    // Supply kinds 2 to 5 are engines, 6 and 8 chassis, 7 and 9 gearboxes; a vehicle
    // contract (1) and kinds past 9 count on no part.
    gd->exec("INSERT INTO ContractsGranted (CompID, UnitID, RequestType, UnitsMovedTotal) VALUES (0, 5, 6, 33), (0, 7, 3, 1000), "
             "(0, 5, 8, 400), (0, 7, 2, 20), (0, 7, 5, 3), (0, 7, 1, 50000), (0, 9, 7, 600), (0, 9, 9, 70), (0, 9, 10, 8000)");
    for (int id : {660, 661, 662, 12397, 12398}) services->words[id] = "w" + std::to_string(id);
    ASSERT_TRUE(reports::generateShowroomComponentsChart(*gd));
    const std::string text = page("LifetimeComponentProduction.html");
    // The first four headings end their lines, the last three follow each other.
    EXPECT_NE(text.find("</b></th>\n<th><b>" + gd->word(131) + "</b></th>\n<th><b>" + gd->word(1902) + "</b></th><th><b>"),
              std::string::npos)
        << text;
    // The chassis: its vehicle and two chassis contracts (1,234,567 + 33 + 400); the engine: its
    // vehicle, three engine contracts (+ 1,000 + 20 + 3) and a licensed copy; the gearbox: its
    // vehicle and two gearbox contracts (+ 600 + 70).
    EXPECT_NE(text.find("<tr><td>Ladder &lt;A&gt;</td><td align=\"right\">1904</td><td><small>1905 Base Runabout</small>"
                        "</td><td>w660</td><td align=\"right\">1,235,000</td><td align=\"right\">0</td>\n<td>w12398</td>"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("<tr><td>Twin</td><td align=\"right\">1905</td><td><small>1905 Base Runabout</small><br><small>"
                        "1907 GT Copy</small></td><td>w661</td><td align=\"right\">1,235,590</td><td align=\"right\">300</td>"),
              std::string::npos);
    EXPECT_NE(text.find("<tr><td>Four-speed</td><td align=\"right\">1906</td><td><small>1905 Base Runabout</small></td>"
                        "<td>w662</td><td align=\"right\">1,235,237</td><td align=\"right\">0</td>\n<td>w12398</td>"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("<tr><td>Unused</td><td align=\"right\">1903</td><td></td><td>w660</td><td align=\"right\">0</td>"
                        "<td align=\"right\">0</td>\n<td>w12397</td>"),
              std::string::npos);
}

// A failed query is logged with the components page's own three dots and writes nothing.
TEST_F(ShowroomPagesTest, AFailedComponentsQueryIsLoggedAndWritesNothing) {
    fs::remove(gd->reportFolder + "LifetimeComponentProduction.html");
    gd->exec("DROP TABLE ContractsGranted");
    EXPECT_FALSE(reports::generateShowroomComponentsChart(*gd));
    EXPECT_TRUE(logged("\nException Occured generateShowroomComponentsChart...\n"));
    EXPECT_FALSE(exists("LifetimeComponentProduction.html"));
}

}  // namespace
