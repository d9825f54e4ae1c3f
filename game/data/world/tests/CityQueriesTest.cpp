// City and facility queries on the market world: three cities (1 N'Djamena, Chad, region 2;
// 2 Oakton and 3 Pine, Westland, regions 1 and 3), the player (0) and a rival (1).
#include <cmath>

#include "data/core/LocalText.h"
#include "data/testing/MarketWorld.h"
#include "data/world/GreatCircle.h"

namespace {

// Adds nothing of its own. The seeded companies and cities and the row helpers used below, such as
// sql, branch, offer and line, are all inherited.
class CityQueries : public MarketWorld {};

// Takes the plain fixture, since this test creates a game itself for each case.
class CityScriptYears : public DataFixture {};

// A new game started in 1902 from the map's city script of 1900 replays the history from 1899 on,
// so 1900's changes stand (Oakton to Eastland, Pine's government 0); from a script the map registers
// without a year (0) nothing is replayed and the cities stay as the script has them.
TEST_F(CityScriptYears, OnlyADatedCityScriptReplaysTheYearsBeforeTheStart) {
    // Both cases run the same start year and the same scripts, so the year registered for the
    // first script is all that can make their results differ.
    const struct {
        int scriptYear;
        const char* cities;  // City_ID:City_COUNTRY:City_GOVERN of Oakton and Pine
    } cases[] = {
        {1900, "2:Eastland:1,3:Westland:0"},
        {0, "2:Westland:1,3:Westland:1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scriptYear);
        MapInfo& map = services->addMap(*services->selectedMap());
        // The list is written through the returned reference before createDB runs. The 1950 script
        // lies after the 1902 start, so it must not supply the cities in either case.
        map.CityScriptChanges = {{c.scriptYear, "Cities1900.xml"}, {1950, "Cities1950.xml"}};
        newGameData();
        NewGameOptions options;
        // The script year is part of the save's name, giving Year1900 and Year0, so the second
        // case does not meet the first one's save.
        ASSERT_TRUE(gd->createDB("Year" + std::to_string(c.scriptYear), 1902, 0, options, true));
        // The inner SELECT sorts the rows before GROUP_CONCAT joins them, which puts Oakton ahead
        // of Pine in the text. City 1 is left out because the script years are told apart by the
        // other two.
        EXPECT_EQ(value("SELECT GROUP_CONCAT(City_ID || ':' || City_COUNTRY || ':' || City_GOVERN) FROM (SELECT * FROM "
                        "CitiesInfo WHERE City_ID > 1 ORDER BY City_ID)"),
                  c.cities);
        // The flag has to be set while the object still exists, because reset() destroys it. The
        // next pass then begins with a new one.
        gd->deleteSaveOnExit = true;
        gd.reset();
    }
}

TEST_F(CityQueries, GreatCircleDistances) {
    // Compared exactly, without a tolerance: a formula whose rounding gave NaN or a tiny remainder
    // for two identical points would fail here.
    EXPECT_EQ(greatCircleDistance(12.5, 40, 12.5, 40), 0.0);
    // A quarter of the equator of a 6371 km sphere: 6371 x pi / 2.
    EXPECT_NEAR(greatCircleDistance(0, 0, 0, 90), 10007.54, 0.005);
    // From the equator to the pole is a quarter circle along a meridian, as long on a sphere as
    // the quarter of the equator above.
    EXPECT_NEAR(greatCircleDistance(0, 0, 90, 0), 10007.54, 0.005);

    // City 1 sits at the origin, with the others 90 degrees east and west of it. Both are 10007.54
    // km away, which is cut to 10007 and not rounded to 10008.
    sql("UPDATE CitiesInfo SET Cords_LAT = 0, Cords_LONG = 0 WHERE City_ID = 1; "
        "UPDATE CitiesInfo SET Cords_LAT = 0, Cords_LONG = 90 WHERE City_ID = 2; "
        "UPDATE CitiesInfo SET Cords_LAT = 0, Cords_LONG = -90 WHERE City_ID = 3;");
    const auto fromFirst = gd->distanceMap(1);
    // Copying to a vector makes the comparison cover the order of entries with equal distances,
    // and the start city itself at distance 0.
    std::vector<std::pair<int, int>> got(fromFirst.begin(), fromFirst.end());
    // Cities 2 and 3 lie at the same whole-km distance and keep their table order.
    EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{0, 1}, {10007, 2}, {10007, 3}}));
    const auto fromNowhere = gd->distanceMap(99);
    ASSERT_EQ(fromNowhere.size(), 3u) << "a missing city measures from latitude 0, longitude 0";
    EXPECT_EQ(fromNowhere.begin()->second, 1);
    EXPECT_EQ((std::vector<std::pair<int, int>>(fromNowhere.begin(), fromNowhere.end())), got)
        << "the same distances as from city 1, which lies there";
}

// The city window's fuel price: 1.017^(Y - 1899) x 0.4 x the gas price x (150 - the city's gas tax) / 75.
TEST_F(CityQueries, TheFuelPriceGrowsWithTheYearsAndFallsWithTheGasTax) {
    // With the text reduced to its placeholder, the result is the bare number and does not depend
    // on the wording of the language file.
    services->words[14758] = "{0}";
    gd->writeGameInfo("Current_GlobalGasPrice", "1.5");
    // A tax of 30 leaves 150 - 30 = 120 for the formula, so the last factor is 120 / 75 = 1.6.
    sql("UPDATE CitiesInfo SET City_GAS = 30 WHERE City_ID = 2");
    std::string flag, picture, name, country, population, popGrowth, capita, ecoGrowth, infrastructure, manufacturing,
        manuGrowth, resources, gasTax, skill, wage, government, taxRate, fuel;
    ASSERT_TRUE(gd->getCityInformation("2", flag, picture, name, country, population, popGrowth, capita, ecoGrowth,
                                       infrastructure, manufacturing, manuGrowth, resources, gasTax, skill, wage,
                                       government, taxRate, fuel));
    // The exponent 51 stands for the year 1950, as 1950 - 1899 = 51. That gives about 2.36 x 0.4 x
    // 1.5 x 1.6, or 2.27. The expected text goes through formatText as well, so both sides share
    // one number format.
    EXPECT_EQ(fuel, formatText("{0}", std::pow(1.017, 51) * 0.4 * 1.5 * 120 / 75));
}

TEST_F(CityQueries, SimpleQueriesAndTheirFallbacks) {
    EXPECT_EQ(gd->getCityGovernment(99), 1) << "a missing city counts as ordinary";
    sql("UPDATE CitiesInfo SET City_GOVERN = -2 WHERE City_ID = 3");
    EXPECT_EQ(gd->getCityGovernment(3), -2);
    std::map<int, int> restricted;
    gd->getRestrictedCityGovernments(restricted);
    // The map goes from city id to government value. Cities 1 and 2 keep the values of the setup
    // and are not listed.
    EXPECT_EQ(restricted, (std::map<int, int>{{3, -2}}));

    EXPECT_EQ(gd->getActiveCompanies(), (std::vector<int>{0, 1}));
    // Alpha gets the highest id of the active companies, so finding it between 0 and 1 shows that
    // the order does not follow the ids.
    sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE) VALUES (2, 'Alpha', 1), (3, 'Zed', 0)");
    EXPECT_EQ(gd->getActiveCompanies(), (std::vector<int>{0, 2, 1})) << "by name; inactive left out";
    sql("UPDATE CompanyList SET ACTIVE = 0 WHERE ID != 0");
    EXPECT_EQ(gd->getActiveCompanies(), std::vector<int>{0});

    EXPECT_EQ(gd->getTotalCities(), 3);
    // With both rows gone, the two getters below have to fall back to their defaults: 1 for the
    // difficulty and 0 for the starting year.
    sql("DELETE FROM GameInfo WHERE GameInfo_Varible IN ('Difficulty_Setting', 'Starting_Year')");
    EXPECT_EQ(gd->getDifficulty(), 1);
    EXPECT_EQ(gd->getStartingYear(), 0);

    // Both values are picked to lose something: 4321.9 is truncated to 4321, and 20000001 has no
    // exact float.
    sql("UPDATE CitiesInfo SET City_POPULATION = 20000001, City_CAP = 4321.9 WHERE City_ID = 2");
    EXPECT_EQ(gd->getCityCapita(2), 4321);
    EXPECT_EQ(gd->getCityCapita(99), 0);
    // Above 2^24 = 16777216 neighbouring floats are 2 apart, so 20000001 falls midway between two
    // of them and goes to the even one, 20000000.
    EXPECT_EQ(gd->getMapData(2).at(2), 20000000.0f) << "single precision";
    EXPECT_EQ(gd->getMapData(0).size(), 3u);
    // A map kind outside the known ones, too high or negative, gives an empty map instead of
    // entries with zeros.
    EXPECT_TRUE(gd->getMapData(7).empty());
    EXPECT_TRUE(gd->getMapData(-1).empty());

    EXPECT_FALSE(gd->hasBranch(1));
    EXPECT_FALSE(gd->hasFactory(1));
    EXPECT_FALSE(gd->tutorialManuAndDistro());
    // The arguments are branch id, company and city: branch 5 is the player's in city 1, and
    // branch 6 the rival's in city 3.
    branch(5, 0, 1);
    branch(6, 1, 3);
    EXPECT_TRUE(gd->hasBranch(1));
    EXPECT_FALSE(gd->hasBranch(3)) << "a rival's branch";
    offer(1, 0, 5, 1, 7, 1000);
    EXPECT_FALSE(gd->tutorialManuAndDistro()) << "distributes but builds nothing";
    line(10, 0, 20, 1, 7, 0);
    EXPECT_TRUE(gd->tutorialManuAndDistro());
    // The production line stays while the offers go, so together with the step above this shows
    // that neither half is enough alone.
    sql("DELETE FROM CarDistro");
    EXPECT_FALSE(gd->tutorialManuAndDistro()) << "builds but offers nothing";
}

TEST_F(CityQueries, FactoriesLinesAndTheMapPopup) {
    // Factory 20 is finished and makes 2 of at most 6, factory 21 has 3 turns of building left,
    // and factory 22 belongs to the rival.
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, CarsInProduction, MaxCarsInProduction, "
        "Finish_Turns) VALUES (20, 0, 1, 2, 6, 0), (21, 0, 3, 0, 4, 3), (22, 1, 2, 1, 3, 0)");
    line(10, 0, 20, 1, 7, 0);
    line(11, 0, 20, 1, 8, 0);
    line(12, 1, 22, 2, 7, 0);
    line(13, 0, 20, 1, 8, 0);
    line(14, 0, 20, 1, 8, 0);
    sql("UPDATE CarManufactor SET Engine_ID = 4, EngineContract = 1 WHERE Index_ID = 11; UPDATE CarManufactor SET "
        "Chassis_ID = 5, ChassisContract = 1 WHERE Index_ID = 13; UPDATE CarManufactor SET Gearbox_ID = 6, "
        "GearboxContract = 1 WHERE Index_ID = 14");
    EXPECT_TRUE(gd->hasFactory(3));
    EXPECT_EQ(gd->getCityIDFromFactoryID(21), 3);
    EXPECT_EQ(gd->getCityIDFromFactoryID(99), 0);
    EXPECT_EQ(gd->getFactoryIDListThatProducesSpecificVehicle(7), (std::vector<std::int64_t>{20, 22}));
    struct Case {
        int factory, unit, kind;
        std::int64_t line;
    } cases[] = {{20, 7, 0, 10}, {20, 4, 1, 11}, {20, 1, 1, 0}, {20, 4, 2, 0}, {22, 7, 5, 12}, {20, 9, 0, 0},
                 {20, 5, 2, 13}, {20, 6, 3, 14}, {20, 1, 3, 0}, {20, 6, 1, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(gd->getManufacturingIDFromFactoryAndUnit(c.factory, c.unit, c.kind), c.line)
            << c.factory << "/" << c.unit << "/" << c.kind;

    branch(5, 0, 1);
    offer(1, 0, 5, 1, 7, 1000);
    offer(2, 0, 5, 1, 8, 1000);
    // -5 is a value the query does not produce here, so an output it leaves unwritten can be
    // recognised.
    int offers = -5, production = -5, capacity = -5;
    gd->popupInfo(1, offers, production, capacity);
    EXPECT_EQ(std::vector<int>({offers, production, capacity}), std::vector<int>({2, 2, 6}));
    // For a factory still being built, production carries the turns left and capacity is -1. A
    // caller must check for -1 before reading production as a number of cars.
    gd->popupInfo(3, offers, production, capacity);
    EXPECT_EQ(std::vector<int>({offers, production, capacity}), std::vector<int>({0, 3, -1})) << "3 months to build";
    // Set again because the last call wrote -1. City 2 holds no factory of the player, so offers
    // and production become 0 while capacity is not touched; callers must give it a value
    // beforehand.
    capacity = -5;
    gd->popupInfo(2, offers, production, capacity);
    EXPECT_EQ(std::vector<int>({offers, production, capacity}), std::vector<int>({0, 0, -5})) << "a rival's factory";
}

TEST_F(CityQueries, PremadeDistrictsAndADistrictsFigures) {
    sql("UPDATE CitiesInfo SET City_COUNTRY = 'Westland' WHERE City_ID IN (2, 3)");
    const auto districts = gd->getCountryAndContinentDistricts();
    // The two general entries come first, then the regions by number (North 1, South 2, East 3),
    // then the countries by name. Regions without a city get no entry, so Outer is absent here.
    const std::vector<std::pair<std::string, std::string>> expected{
        {gd->word(585), ""},      {gd->word(110), "1,2,3"},  // by name: N'Djamena, Oakton, Pine
        {"North", "2"},          {"South", "1"},            {"East", "3"},
        {"Chad", "1"},           {"Westland", "2,3"}};
    EXPECT_EQ(districts, expected);
    // The sixth region is a district as the others; a seventh is none.
    sql("UPDATE CitiesInfo SET REGION = 6 WHERE City_ID = 3; UPDATE CitiesInfo SET REGION = 7 WHERE City_ID = 1");
    // City 1 in region 7 drops out of the regions, and South disappears with it, yet the city
    // stays in the list of all cities and under Chad.
    const std::vector<std::pair<std::string, std::string>> sixth{
        {gd->word(585), ""}, {gd->word(110), "1,2,3"}, {"North", "2"}, {"Outer", "3"}, {"Chad", "1"}, {"Westland", "2,3"}};
    EXPECT_EQ(gd->getCountryAndContinentDistricts(), sixth);
    // Puts both cities back in their regions, so the checks below run on the same world as the
    // first list.
    sql("UPDATE CitiesInfo SET REGION = 3 WHERE City_ID = 3; UPDATE CitiesInfo SET REGION = 2 WHERE City_ID = 1");
    // The district windows' country list is the same countries with their ids.
    EXPECT_EQ(gd->getCountryDistricts(),
              (std::vector<std::pair<std::string, std::vector<int>>>{{"Chad", {1}}, {"Westland", {2, 3}}}));

    sql("UPDATE CitiesInfo SET City_CAP = 3, City_WAGE = 10, City_INF = 40.5, City_POPULATION = 1000001 "
        "WHERE City_ID = 2; UPDATE CitiesInfo SET City_CAP = 4, City_WAGE = 15, City_INF = 41.0, "
        "City_POPULATION = 1000000 WHERE City_ID = 3; UPDATE CitiesInfo SET City_FLAG = 'west.png' WHERE City_COUNTRY = 'Westland'");
    branch(5, 0, 3);
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, Finish_Turns) VALUES (20, 0, 2, 0)");
    // The flag starts with a text that no city has, so the check below proves it was overwritten.
    std::string flag = "none", pop, popGrowth, cap, eco, inf, mnf, mnfGrowth, res, gas, skill, wage;
    std::vector<std::pair<int, int>> branches, factories;
    gd->getDistrictInfo({"2", "3"}, flag, "Westland", pop, popGrowth, cap, eco, inf, mnf, mnfGrowth, res, gas, skill,
                        wage, branches, factories);
    EXPECT_EQ(flag, "west.png");
    EXPECT_EQ(pop, "1000000") << "2,000,001 / 2";
    EXPECT_EQ(cap, "3") << "(3 + 4) / 2, truncated";
    // (10 + 15) / 2 = 12.5, cut to 12 like the other whole figures.
    EXPECT_EQ(wage, "12");
    // The infrastructure keeps its fraction, (40.5 + 41.0) / 2 = 40.75, and is written with six
    // decimals.
    EXPECT_EQ(inf, "40.750000");
    EXPECT_EQ(branches, (std::vector<std::pair<int, int>>{{5, 3}}));
    // As with the branches, the pairs hold the facility's id first and its city's id second.
    EXPECT_EQ(factories, (std::vector<std::pair<int, int>>{{20, 2}}));
    // A district's city ids come from the save as texts: one that is more than an id still
    // names only its city, never every city of the map.
    branches.clear();
    // Both lists are emptied first, so the entries checked next cannot be leftovers of the
    // previous call.
    factories.clear();
    gd->getDistrictInfo({"3 OR 1=1"}, flag, "Westland", pop, popGrowth, cap, eco, inf, mnf, mnfGrowth, res, gas, skill,
                        wage, branches, factories);
    // These are the figures of city 3 alone. Had city 2 been counted as well, the averages would
    // be 3 and 12 again.
    EXPECT_EQ(pop + " " + cap + " " + wage, "1000000 4 15");
    EXPECT_EQ(branches, (std::vector<std::pair<int, int>>{{5, 3}}));

    flag = "kept";
    branches.clear();
    factories.clear();
    // No city ids and an unknown country: the averages come out as zero although there is nothing
    // to divide by, and the flag keeps the caller's text because no city supplies one.
    gd->getDistrictInfo({}, flag, "Nowhere", pop, popGrowth, cap, eco, inf, mnf, mnfGrowth, res, gas, skill, wage,
                        branches, factories);
    EXPECT_EQ(flag, "kept");
    EXPECT_EQ(pop, "0");
    EXPECT_EQ(inf, "0.000000");
    EXPECT_TRUE(branches.empty());
}

// A save without its cities and facilities: each query logs its own line and gives its neutral value.
TEST_F(CityQueries, ASaveWithoutItsTablesGivesEachQuerysNeutralValue) {
    // All four tables are dropped before the first call, so each query below fails in the database
    // and has to take its error path.
    sql("DROP TABLE CitiesInfo; DROP TABLE BranchInfo; DROP TABLE FactoryInfo; DROP TABLE CarManufactor");
    // Each entry pairs a call with the start of the log text it must produce. Leading newlines and
    // spaces differ between the queries and are part of what is compared.
    expectLogHeads({
        {[&] { EXPECT_EQ(gd->getCityGovernment(2), 1) << "ordinary"; }, "\nException Occured getCityGovernment \n"},
        {[&] { EXPECT_EQ(gd->getCityCapita(2), 0); }, "Exception Occured getCityCapita.\n"},
        {[&] { EXPECT_TRUE(gd->getMapData(0).empty()); }, "\nException Occured getMapData.\n"},
        {[&] { EXPECT_TRUE(gd->distanceMap(1).empty()); }, "Exception Occured distanceMap.\n"},
        {[&] {
             // The map starts with an entry to show that a failed query also clears what the
             // caller passed in, and does not leave old data behind.
             std::map<int, int> restricted{{1, 0}};
             gd->getRestrictedCityGovernments(restricted);
             EXPECT_TRUE(restricted.empty());
         },
         "\nException Occured getRestrictedCityGovernments \n"},
        {[&] { EXPECT_FALSE(gd->hasBranch(1)); }, "\nException Occured in hasBranch. \n"},
        {[&] { EXPECT_FALSE(gd->hasFactory(1)); }, "\nException Occured in hasFactory. \n"},
        {[&] { EXPECT_EQ(gd->getCityIDFromFactoryID(20), 0); }, "\nException Occured getCityIDFromFactoryID.\n"},
        {[&] { EXPECT_TRUE(gd->getFactoryIDListThatProducesSpecificVehicle(7).empty()); },
         "\nException Occured getFactoryIDListThatProducesSpecificVehicle.\n"},
        {[&] { EXPECT_EQ(gd->getManufacturingIDFromFactoryAndUnit(20, 7, 0), 0); },
         "\nException Occured getManufacturingIDFromFactoryAndUnit.\n"},
    });
}

}  // namespace
