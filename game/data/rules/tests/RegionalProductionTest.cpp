// Automatic production by region: a vehicle's lines in each region balanced against its
// demand there, through the factory preferences, bought-in part limits and district locks.
#include <set>
#include <tuple>

#include <gtest/gtest.h>

#include "base/FastPow.h"
#include "data/testing/MarketWorld.h"

namespace {

constexpr int kCar = 10;

class RegionalProduction : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        // City 1 is region 1 ("North"); cities 2 and 3 are region 2 ("South").
        sql("UPDATE CitiesInfo SET REGION = CASE WHEN City_ID = 1 THEN 1 ELSE 2 END");
        car(kCar, 0, 50, 500);
        sql("UPDATE CarInfo SET manureq = 50");
        offer(101, 0, 1, 1, kCar, 900);
        offer(102, 0, 2, 2, kCar, 900);
        offer(103, 0, 3, 3, kCar, 900);
    }
    void demand(std::int64_t north, std::int64_t south2, std::int64_t south3) {
        gd->playerOfferSales[101] = OfferSales{kCar, north};
        gd->playerOfferSales[102] = OfferSales{kCar, south2};
        gd->playerOfferSales[103] = OfferSales{kCar, south3};
    }
    // A player's factory with 0 efficiency and speed and tooling of 1899: a line builds
    // b = fastPow(1.01, 0) x W with W = (50 / 50) x 25 x 1.0 x (5 - 50^2 x 0.0016 = 1.0) = 25.
    void factory(int id, int city, int used, int max, int morale, const std::string& extra = "") {
        sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, EfficentcyVAL, SpeedVAL, CarsInProduction, "
            "MaxCarsInProduction, ToolYears, QualityVAL, APMorale, RestoreMoral, Finish_Turns, Creator_ID, "
            "APMarqueLimit, APModelLimit, MunitionsProduction) VALUES (" +
            std::to_string(id) + ", 0, " + std::to_string(city) + ", 0, 0, " + std::to_string(used) + ", " +
            std::to_string(max) + ", 1899, 50, " + std::to_string(morale) + ", 100, 0, 0, 0, '0', 0)");
        if (!extra.empty()) sql("UPDATE FactoryInfo SET " + extra + " WHERE Factory_ID = " + std::to_string(id));
    }
    void run() { gd->autoProductionForDistrict(kCar, inputs); }
    std::string lines() {
        return value("SELECT IFNULL(GROUP_CONCAT(Factory_ID || ':' || Lines || '@' || ROUND(Speed, 1) || '=' || "
                     "CurrentMonth_Build, ' '), '') FROM (SELECT * FROM CarManufactor WHERE Car_ID = 10 ORDER BY "
                     "Factory_ID)");
    }
    static int out(int n, double morale) {
        const float b = fastPow(1.01f, 0.0f) * 25.0f;
        int o = static_cast<int>((1.0f + b) * static_cast<float>(n));
        if (morale < 0.8) o = static_cast<int>(o * morale);
        return o;
    }
    GameData::RegionProductionInputs inputs;
};

TEST_F(RegionalProduction, LinesSpeedAndBuildMeetTheRegionsDemand) {
    struct Case {
        int morale;
        std::int64_t south2, south3;
        const char* expected;
    };
    const Case cases[] = {
        // 26 a line: 4 lines (104 > 78 for 3) meet 100; 0.9 x 25 + 1 = 23.5 x 4 = 94 is short, so full speed
        {100, 70, 30, "5:4@1.0=100"},
        // morale 50 halves a line: 13 a line, 8 lines (104; 7 give 91)
        {50, 100, 0, "5:8@1.0=100"},
        // 3 lines (78; 2 give 52) for 60, at 0.8: (25 x 0.8 + 1) x 3 = 63 > 60 while 0.7 gives 55
        {100, 60, 0, "5:3@0.8=60"},
        // morale 85 is not reduced
        {85, 0, 60, "5:3@0.8=60"},
    };
    for (const Case& c : cases) {
        sql("DELETE FROM CarManufactor; DELETE FROM FactoryInfo");
        factory(5, 2, 0, 10, c.morale);
        demand(0, c.south2, c.south3);
        run();
        EXPECT_EQ(lines(), c.expected) << c.morale << " " << c.south2;
    }
    // Demand above what all free lines build: every line, full speed, the lines' output.
    sql("DELETE FROM CarManufactor; DELETE FROM FactoryInfo");
    factory(5, 2, 0, 10, 100);
    demand(0, 5000, 0);
    run();
    EXPECT_EQ(lines(), "5:10@1.0=" + std::to_string(out(10, 1.0)));
}

// The quality ratio takes the factory's quality and the vehicle's requirement as stored:
// 62.5 / 50 = 1.25 gives b = 31.25 and 4 lines build 129 at full speed; cut to 62 / 50 = 1.24
// (b = 31) 4 lines give 128 and a fifth would be needed. 50 / 40.5 gives b = 30.86: 4 lines
// build 127, so 5 lines at 0.9 ((27.78 + 1) x 5 = 143 > 129; 0.8 gives 128). The ratio is held within
// 0.33 and 1.67: 84 / 50 = 1.68 counts as 1.67 (b = 41.75), so 3 lines build only 128 and 4 run at 0.8
// ((33.4 + 1) x 4 = 137 > 129; 0.7 gives 120), where 1.68 itself (b = 42) would fill 3; 16 / 50 = 0.32
// counts as 0.33 (b = 8.25), so all 10 lines build 92, not 90. So do 100 / 50 and 10 / 50.
TEST_F(RegionalProduction, TheQualityRatioKeepsTheFractionsOfQualityAndRequirement) {
    const struct {
        const char* quality;
        const char* manuReq;
        const char* expected;
    } rows[] = {{"62.5", "50", "5:4@1.0=129"}, {"50", "40.5", "5:5@0.9=129"}, {"50", "50", "5:5@1.0=129"},
                {"84", "50", "5:4@0.8=129"},   {"16", "50", "5:10@1.0=92"},  {"100", "50", "5:4@0.8=129"},
                {"10", "50", "5:10@1.0=92"}};
    for (const auto& r : rows) {
        sql("DELETE FROM CarManufactor; DELETE FROM FactoryInfo");
        factory(5, 2, 0, 10, 100, std::string("QualityVAL = ") + r.quality);
        sql(std::string("UPDATE CarInfo SET manureq = ") + r.manuReq + " WHERE Car_ID = 10");
        demand(0, 129, 0);
        run();
        EXPECT_EQ(lines(), r.expected) << r.quality << " / " << r.manuReq;
    }
}

// A new line pays the city's wage by the factory era rate, cut, plus 1; a settled demand of the factory's
// workers (179) is paid as 179 + 1 instead, and a settled demand of 0 still counts as one: 0 + 1.
// A city whose wage is not stored (NULL, read as 0) pays 0 x the rate + 1 = 1, also where the rate is
// above 1 (a wage drift of 0.6: 0.6 + 0.5211 = 1.1211).
// The automatic wages are off, so the line keeps what it was given.
TEST_F(RegionalProduction, ANewLinePaysTheCityWageByTheEraOrTheSettledDemand) {
    gd->autoHire = gd->autoWage = false;
    const std::int64_t cityWage =
        std::stoll(value("SELECT CAST(City_WAGE AS INTEGER) FROM CitiesInfo WHERE City_ID = 2"));
    const auto byEra = static_cast<std::int64_t>(static_cast<double>(cityWage) * gd->getEconomicRateByType(2)) + 1;
    ASSERT_GT(byEra, 1);
    const struct {
        const char* demand;  // the settled demand's wage, none when null
        std::int64_t wage;
        bool cityWageUnset = false;
    } rows[] = {{nullptr, byEra}, {"179", 180}, {"0", 1}, {nullptr, 1, true}};
    const std::string storedWage = value("SELECT City_WAGE FROM CitiesInfo WHERE City_ID = 2");
    const float drift = gd->difficultyYearFactor;
    for (const auto& r : rows) {
        gd->difficultyYearFactor = r.cityWageUnset ? 0.6f : drift;
        sql("DELETE FROM CarManufactor; DELETE FROM FactoryInfo; DELETE FROM Strike");
        sql("UPDATE CitiesInfo SET City_WAGE = " + (r.cityWageUnset ? std::string("NULL") : storedWage) +
            " WHERE City_ID = 2");
        factory(5, 2, 0, 10, 100);
        if (r.demand)
            sql(std::string("INSERT INTO Strike (IndexID, Type, TypeID, CompanyID, CityID, ReqWage, Strike) VALUES "
                            "(1, 8, 5, 0, 2, ") + r.demand + ", 0)");
        demand(0, 60, 0);
        run();
        EXPECT_EQ(value("SELECT Wages FROM CarManufactor WHERE Car_ID = 10"), std::to_string(r.wage))
            << (r.demand ? r.demand : r.cityWageUnset ? "no city wage" : "by the era");
    }
}

TEST_F(RegionalProduction, EachRegionIsBalancedWithItsOwnFactories) {
    factory(1, 1, 0, 10, 100);
    factory(5, 2, 0, 10, 100);
    demand(50, 0, 26);
    run();
    // North: 2 lines (52) for 50 at 0.9 ((22.5 + 1) x 2 = 47 is short): full speed; South: 1 line of 26.
    EXPECT_EQ(lines(), "1:2@1.0=50 5:1@1.0=26");
    // Regions 3 to 6 have no cities: nothing is built there and nothing fails.

    // City 3 moved to another region (4, or the last, 6) is balanced there with its own factory (6),
    // and city 2's line, with no demand left in region 2, goes; in a region the map does not have
    // (0 or 7) its offer's demand counts nowhere and its factory builds nothing.
    const struct {
        int region;  // of city 3
        const char* expected;
    } rows[] = {{4, "1:2@1.0=50 6:1@1.0=26"}, {6, "1:2@1.0=50 6:1@1.0=26"}, {7, "1:2@1.0=50"}, {0, "1:2@1.0=50"}};
    for (const auto& r : rows) {
        sql("DELETE FROM CarManufactor; DELETE FROM FactoryInfo");
        sql("UPDATE CitiesInfo SET REGION = " + std::to_string(r.region) + " WHERE City_ID = 3");
        factory(1, 1, 0, 10, 100);
        factory(5, 2, 1, 10, 100);  // its one line in use is line 90
        factory(6, 3, 0, 10, 100);
        sql("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Car_ID, Lines, Speed, "
            "CurrentMonth_Build, MaxMonth_Build) VALUES (90, 0, 2, 5, 10, 1, 1.0, 26, 26)");
        run();
        EXPECT_EQ(lines(), r.expected) << "city 3 in region " << r.region;
    }
}

TEST_F(RegionalProduction, FactoriesArePreferredByMarqueModelListSlowLineThenMorale) {
    struct Case {
        const char* name;
        const char* setUp;  // extra factories and lines
        const char* chosen;  // the factories the vehicle is built at
    };
    const Case cases[] = {
        {"marque", "UPDATE CarInfo SET Trim = 'Player Motors'; UPDATE FactoryInfo SET APMarqueLimit = 1 WHERE Factory_ID = 6", "6"},
        // A trim that names no company is marque -1, the id of a factory's creator left unset.
        {"marque of none", "UPDATE FactoryInfo SET APMarqueLimit = 1, Creator_ID = -1 WHERE Factory_ID = 6", "6"},
        // The marque's factory numbered 0 is still the marque's factory.
        {"marque at factory 0", "UPDATE CarInfo SET Trim = 'Player Motors'; UPDATE FactoryInfo SET Factory_ID = 0, "
                                "APMarqueLimit = 1 WHERE Factory_ID = 6", "0"},
        {"model list", "UPDATE FactoryInfo SET APModelLimit = '0,3,10' WHERE Factory_ID = 7", "7"},
        {"model list of others", "UPDATE FactoryInfo SET APModelLimit = '0,3,100' WHERE Factory_ID = 7", "8"},
        {"slow line", "INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Car_ID, Lines, Speed, "
                      "CurrentMonth_Build, MaxMonth_Build) VALUES (70, 0, 3, 6, 10, 1, 0.5, 10, 10)", "6"},
        // A line is slow below full speed: at 0.9 its factory is enlarged first, at 1.0 the contented one takes the rest.
        {"slow line at 0.9", "INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Car_ID, Lines, "
                             "Speed, CurrentMonth_Build, MaxMonth_Build) VALUES (70, 0, 3, 6, 10, 1, 0.9, 10, 10)", "6"},
        {"line at full speed", "INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Car_ID, Lines, "
                               "Speed, CurrentMonth_Build, MaxMonth_Build) VALUES (70, 0, 3, 6, 10, 1, 1.0, 10, 10)",
         "6,8"},
        // A factory numbered 0 is a factory like any other.
        {"slow line at factory 0", "UPDATE FactoryInfo SET Factory_ID = 0 WHERE Factory_ID = 6; "
                                   "INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Car_ID, Lines, "
                                   "Speed, CurrentMonth_Build, MaxMonth_Build) VALUES (70, 0, 3, 0, 10, 1, 0.5, 10, 10)",
         "0"},
        {"contented", "", "8"},
        {"most content", "UPDATE FactoryInfo SET APMorale = 60 WHERE Factory_ID = 8", "6"},
        // Morale must be above 70; below it a slow line at a factory making munitions comes first.
        {"content at 71", "UPDATE FactoryInfo SET APMorale = 71 WHERE Factory_ID = 8; "
                           "INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Car_ID, Lines, "
                           "Speed, CurrentMonth_Build, MaxMonth_Build) VALUES (70, 0, 2, 9, 10, 1, 0.5, 10, 10)", "9,8"},
        {"not content at 70", "UPDATE FactoryInfo SET APMorale = 70 WHERE Factory_ID = 8; "
                               "INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Car_ID, Lines, "
                               "Speed, CurrentMonth_Build, MaxMonth_Build) VALUES (70, 0, 2, 9, 10, 1, 0.5, 10, 10)", "9"},
        // The contented factory numbered 0 still comes before the slow line at the munitions factory.
        {"content at 71, factory 0", "UPDATE FactoryInfo SET Factory_ID = 0, APMorale = 71 WHERE Factory_ID = 8; "
                                     "INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Car_ID, "
                                     "Lines, Speed, CurrentMonth_Build, MaxMonth_Build) VALUES "
                                     "(70, 0, 2, 9, 10, 1, 0.5, 10, 10)", "9,0"},
    };
    for (const Case& c : cases) {
        sql("DELETE FROM CarManufactor; DELETE FROM FactoryInfo; UPDATE CarInfo SET Trim = 'T'");
        factory(6, 2, 0, 10, 65);
        factory(7, 3, 0, 10, 40);
        factory(8, 3, 0, 10, 90);
        // never: at war, unfinished, making munitions, or full
        factory(9, 2, 0, 10, 99, "MunitionsProduction = 1");
        factory(11, 2, 0, 10, 99, "Finish_Turns = 2");
        factory(12, 2, 10, 10, 99);
        factory(13, 3, 0, 10, 99, "City_ID = 3, Creator_ID = 9");
        inputs.barredCities = {};
        if (c.setUp[0]) sql(c.setUp);
        sql("UPDATE FactoryInfo SET City_ID = 1 WHERE Factory_ID = 13");  // another region
        demand(0, 20, 0);
        run();
        EXPECT_EQ(value("SELECT GROUP_CONCAT(DISTINCT Factory_ID) FROM CarManufactor WHERE Car_ID = 10"),
                  c.chosen)
            << c.name;
    }
    // A factory in a city at war is passed over.
    sql("DELETE FROM CarManufactor; DELETE FROM FactoryInfo");
    factory(7, 3, 0, 10, 99);
    factory(8, 2, 0, 10, 80);
    inputs.barredCities = {3};
    demand(0, 20, 0);
    run();
    EXPECT_EQ(value("SELECT Factory_ID FROM CarManufactor"), "8");
}

// With the head office's country in play (home cities set), a military fleet order (request type 0 or 1) takes
// the region's factories ranked by their marque limit, so factory 6, limited to another marque, comes first. A
// contract of type 2 is no fleet order: the marque's factory is passed over for the contented one (8).
TEST_F(RegionalProduction, AMilitaryFleetOrderTakesTheFactoriesByMarqueLimitFirst) {
    // A contract no longer active (0) is no order either.
    for (auto [type, active, chosen] : {std::tuple{1, 1, "6"}, {0, 1, "6"}, {2, 1, "8"}, {1, 0, "8"}}) {
        sql("DELETE FROM CarManufactor; DELETE FROM FactoryInfo; DELETE FROM ContractsGranted");
        factory(6, 2, 0, 10, 65, "APMarqueLimit = 1, Creator_ID = 9");
        factory(8, 3, 0, 10, 90);
        sql("INSERT INTO ContractsGranted (IndexID, CompID, UnitID, RequestType, Active, FleetType, ProjectID, "
            "UnitsNeededPerMonth, UnitsNeeded, UnitsMovedTotal) VALUES (1, 0, 10, " + std::to_string(type) + ", " +
            std::to_string(active) + ", 1, 1, 0, 0, 0)");
        inputs.barredCities = {};
        inputs.homeCities = {2};
        demand(0, 20, 0);
        run();
        EXPECT_EQ(value("SELECT GROUP_CONCAT(DISTINCT Factory_ID) FROM CarManufactor WHERE Car_ID = 10"), chosen)
            << "request type " << type << ", active " << active;
    }
    inputs.homeCities = {};
}

// A player whose head office is at war, with a fleet order for the car: city 3 of region 2 is at war
// and of the home country, city 2 is at peace (government 1). An order limited to the home country
// searches the home cities or those not at war first, so the home factory 8 in city 3, ranked first
// by its marque limit, takes the line; an order for abroad, or orders for both, search the
// government-1 cities or those not at war first (factory 6), and an order for abroad alone searches
// nothing else, so without factory 6 nothing is built. A factory without a free line is no choice:
// with the home factory 8 full, the home order's first search finds factory 6 (not at war).
TEST_F(RegionalProduction, AFleetOrderAtWarAtHomeSearchesTheHomeCitiesOnlyForHomeOrders) {
    const struct {
        const char* what;
        const char* projects;  // the fleet orders' requests: 1 for the home country, 2 abroad
        bool peacefulFactory;
        const char* chosen;
        int used8 = 0;  // factory 8's lines in use, of 10
    } rows[] = {
        {"home only", "1", true, "8"},
        {"abroad only", "2", true, "6"},
        {"home and abroad", "1, 2", true, "6"},
        {"abroad only, nothing at peace", "2", false, ""},
        {"home and abroad, nothing at peace", "1, 2", false, "8"},
        {"home only, the home factory full", "1", true, "6", 10},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        sql("DELETE FROM CarManufactor; DELETE FROM FactoryInfo; DELETE FROM ContractsGranted; "
            "DELETE FROM ContractRequests");
        factory(8, 3, r.used8, 10, 90, "APMarqueLimit = 1");
        if (r.peacefulFactory) factory(6, 2, 0, 10, 90);
        sql("INSERT INTO ContractRequests (IndexID, CountryLimitName) VALUES (1, 'Home'), (2, 'Abroad')");
        sql(std::string("INSERT INTO ContractsGranted (IndexID, CompID, UnitID, RequestType, Active, FleetType, "
                        "ProjectID, UnitsNeededPerMonth, UnitsNeeded, UnitsMovedTotal) SELECT IndexID, 0, 10, 1, 1, 1, "
                        "IndexID, 0, 0, 0 FROM ContractRequests WHERE IndexID IN (") +
            r.projects + ")");
        inputs.barredCities = {3};
        inputs.government1 = {2};
        inputs.homeCities = {3};
        inputs.homeCountry = "Home";
        demand(0, 20, 0);
        run();
        EXPECT_EQ(value("SELECT IFNULL(GROUP_CONCAT(DISTINCT Factory_ID), '') FROM CarManufactor WHERE Car_ID = 10"),
                  r.chosen);
    }
    inputs = {};
}

// Bought-in parts make a line's work heavier and its rate larger: a factor of 1.1 for a bought
// chassis, 0.1 more for each bought engine or gearbox. A line then builds 25 x c + 1 a month:
// 26 with nothing bought, 28.5 at 1.1 and 31 at 1.2. For 110: at 1.0, 4 lines give 104, so 5
// at 0.9 ((22.5 + 1) x 5 = 117; 0.8 gives 105); at 1.1, 4 lines give 114 at full speed (0.9
// gives 103); at 1.2, 4 lines at 0.9 give 112 (0.8 gives 100). For 115 at 1.1, 4 lines fall one short, so 5
// at 0.9 ((24.75 + 1) x 5 = 128; 0.8 gives just 115).
TEST_F(RegionalProduction, BoughtInPartsRaiseTheLineRate) {
    struct Case {
        const char* what;
        std::set<int> chassis, engines, gearboxes;
        int demand;
        const char* expected;
    } cases[] = {
        {"nothing bought", {}, {}, {}, 110, "5:5@0.9=110"},
        {"a bought chassis: 1.1", {1}, {}, {}, 110, "5:4@1.0=110"},
        {"a bought engine: 1.1", {}, {1}, {}, 110, "5:4@1.0=110"},
        {"a bought gearbox: 1.1", {}, {}, {1}, 110, "5:4@1.0=110"},
        {"a bought chassis and engine: 1.2", {1}, {1}, {}, 110, "5:4@0.9=110"},
        {"another company's chassis bought: 1.0", {2}, {}, {}, 110, "5:5@0.9=110"},
        {"a bought engine, 115 wanted: 1.1", {}, {1}, {}, 115, "5:5@0.9=115"},
        {"a bought gearbox, 115 wanted: 1.1", {}, {}, {1}, 115, "5:5@0.9=115"},
    };
    for (const Case& c : cases) {
        sql("DELETE FROM CarManufactor; DELETE FROM FactoryInfo");
        factory(5, 2, 0, 10, 100);
        inputs.boughtChassis = c.chassis;
        inputs.boughtEngines = c.engines;
        inputs.boughtGearboxes = c.gearboxes;
        demand(0, c.demand, 0);
        run();
        EXPECT_EQ(lines(), c.expected) << c.what;
    }
}

// A city under a government of 0 counts half its lines' full monthly build: a line of 100 in
// city 3 meets a demand of 50 there and stays; counted whole it overshoots, goes and comes back
// as 2 lines of 26 for 50.
TEST_F(RegionalProduction, CitiesUnderAGovernmentOfNoneCountHalfTheirFullBuild) {
    for (bool halved : {true, false}) {
        sql("DELETE FROM CarManufactor; DELETE FROM FactoryInfo");
        factory(6, 3, 4, 10, 100);
        sql("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Car_ID, Lines, Speed, "
            "CurrentMonth_Build, MaxMonth_Build, Current_Employees, Max_Employees, Moral) VALUES "
            "(80, 0, 3, 6, 10, 4, 1.0, 100, 100, 10, 10, 100)");
        inputs.government0 = halved ? std::set<int>{3} : std::set<int>{};
        demand(0, 0, 50);
        run();
        EXPECT_EQ(lines(), halved ? "6:4@1.0=100" : "6:2@1.0=50") << halved;
    }
}

TEST_F(RegionalProduction, BoughtInPartsCapTheBuildAndEmptyStockEndsEveryLine) {
    sql("UPDATE EngineInfo SET RebadgeBuyFromCompID = 1, RebadgeBuyInventory = 80");
    inputs.boughtEngines = {1};
    factory(1, 1, 0, 10, 100);
    factory(5, 2, 0, 10, 100);
    demand(0, 120, 0);
    run();
    EXPECT_EQ(value("SELECT SUM(CurrentMonth_Build) FROM CarManufactor WHERE City_ID IN (2, 3)"), "80");

    sql("UPDATE EngineInfo SET RebadgeBuyInventory = 0");
    sql("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Car_ID, Lines, Speed, "
        "CurrentMonth_Build) VALUES (90, 0, 1, 1, 10, 2, 1.0, 52)");
    demand(500, 500, 500);
    run();
    EXPECT_EQ(lines(), "");
}

TEST_F(RegionalProduction, AnOvershootRemovesTheBiggestLineThenAddsBack) {
    factory(5, 2, 6, 10, 100);
    factory(6, 3, 2, 10, 100);
    sql("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Car_ID, Lines, Speed, "
        "CurrentMonth_Build, MaxMonth_Build, Current_Employees, Max_Employees) VALUES "
        "(80, 0, 2, 5, 10, 6, 1.0, 156, 156, 10, 10), (81, 0, 3, 6, 10, 2, 0.5, 52, 52, 10, 10)");
    demand(0, 60, 0);
    run();
    // 208 built for 60: the 6-line row goes (52 left), the half-speed line at factory 6 is
    // then resized for 60: 3 lines at 0.8.
    EXPECT_EQ(lines(), "6:3@0.8=60");
}

// The balance goes on while a change moves the lines, whatever the build does.
// - A biggest line that built nothing goes without moving the build: 150 for 80 still, so the
//   2-line row goes too, and factory 5 (morale above 70, kept by its lines' morale of 100; factory
//   6's 60 is not) builds the 80 again: 4 lines (104; 3 give 78) at 0.8 ((25 x 0.8 + 1) x 4 = 84;
//   0.7 gives 74).
// - A half-speed line in a full factory that already builds what its lines give at full speed
//   (2 x 26 = 52) is only set to full speed for a demand of 100: the build stays 52, and the other
//   48 go to factory 6, 2 lines (52; 1 gives 26) at full speed (0.9 gives 47).
TEST_F(RegionalProduction, TheBalanceGoesOnWhileAChangeMovesTheLines) {
    const struct {
        int used5, max5, morale6, used6;
        const char* lines;  // the car's rows before: index, factory, lines, speed, build
        std::int64_t demand;
        const char* after;
    } cases[] = {{6, 10, 60, 2, "(80, 5, 6, 1.0, 0), (81, 6, 2, 1.0, 150)", 80, "5:4@0.8=80"},
                 {2, 2, 100, 0, "(80, 5, 2, 0.5, 52)", 100, "5:2@1.0=52 6:2@1.0=48"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        sql("DELETE FROM FactoryInfo WHERE Factory_ID IN (5, 6); DELETE FROM CarManufactor");
        factory(5, 2, c.used5, c.max5, 100);
        factory(6, 3, c.used6, 10, c.morale6);
        // Factory 5 stands in city 2, factory 6 in city 3.
        sql(std::string("CREATE TEMP TABLE Given (I, F, L, S, B); INSERT INTO Given VALUES ") + c.lines +
            "; INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Car_ID, Lines, Speed, "
            "CurrentMonth_Build, MaxMonth_Build, Current_Employees, Max_Employees, Moral) SELECT I, 0, F - 3, F, 10, "
            "L, S, B, B, 10, 10, 100 FROM Given; DROP TABLE Given");
        demand(0, c.demand, 0);
        run();
        EXPECT_EQ(lines(), c.after);
    }
}

// A line that cannot be written or removed ends the region after one try, with one error logged,
// rather than trying again until the balance's cap.
TEST_F(RegionalProduction, AWriteThatFailsEndsTheRegionAfterOneTry) {
    const auto tries = [this](const std::string& head) {
        int n = 0;
        for (const std::string& line : log) n += line.find(head) != std::string::npos;
        return n;
    };
    factory(5, 2, 0, 10, 100);
    sql("CREATE TRIGGER stopped BEFORE INSERT ON CarManufactor BEGIN SELECT RAISE(ABORT, 'full'); END");
    demand(0, 60, 0);
    log.clear();
    run();
    EXPECT_EQ(lines(), "");
    EXPECT_EQ(tries("setting up a factory mod"), 1);

    sql("DROP TRIGGER stopped");
    sql("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Car_ID, Lines, Speed, "
        "CurrentMonth_Build, MaxMonth_Build, Current_Employees, Max_Employees, Moral) VALUES "
        "(80, 0, 2, 5, 10, 6, 1.0, 156, 156, 10, 10, 100)");
    sql("CREATE TRIGGER kept BEFORE DELETE ON CarManufactor BEGIN SELECT RAISE(ABORT, 'kept'); END");
    demand(0, 0, 0);
    log.clear();
    run();
    EXPECT_EQ(lines(), "5:6@1.0=156");
    EXPECT_EQ(tries("removeCarFactoryManufactor"), 1);
}

TEST_F(RegionalProduction, AnotherCompanysLineOrAFullRegionEndsTheBalance) {
    // The biggest line of the car in the region belongs to a rival (a rebadged copy): it is
    // left alone, the player's own line goes, and the balance stops above the demand.
    sql("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Car_ID, Lines, Speed, "
        "CurrentMonth_Build, MaxMonth_Build) VALUES (60, 1, 2, 50, 10, 5, 1.0, 130, 130), "
        "(61, 0, 2, 5, 10, 1, 1.0, 26, 26)");
    factory(5, 2, 1, 1, 100);
    demand(0, 0, 0);
    run();
    EXPECT_EQ(value("SELECT GROUP_CONCAT(Index_ID) FROM CarManufactor"), "60");
    // Demand with every factory full: production stays below it.
    sql("DELETE FROM CarManufactor; UPDATE FactoryInfo SET CarsInProduction = 1");
    demand(0, 400, 0);
    run();
    EXPECT_EQ(lines(), "");
    // A vehicle no city offers has no demand anywhere and takes its company from its own row: the
    // player's line goes whatever the market sold, the rival's copy stays.
    sql("DELETE FROM CarDistro");
    sql("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Car_ID, Lines, Speed, "
        "CurrentMonth_Build, MaxMonth_Build) VALUES (60, 1, 2, 50, 10, 5, 1.0, 130, 130), "
        "(61, 0, 2, 5, 10, 1, 1.0, 26, 26)");
    demand(500, 500, 500);
    run();
    EXPECT_EQ(value("SELECT GROUP_CONCAT(Index_ID) FROM CarManufactor"), "60");
}

// A vehicle whose design row is gone has no company (-1), no requirement and no unit cost. A
// stale line of it building -5 in the south leaves the region 5 short of its demand 0, so the
// south's one factory of no company (morale 100, above 70) takes a new line at the code's choice
// of unit cost, 0. Quality 50 / no requirement counts as 0.33: b = 0.33 x 25 x 1.0 x 1.0 = 8.25;
// one line gives 9.25 -> 9 > 5, so the build is 5 at 0.7 ((8.25 x 0.7 + 1) x 1 = 6.775 -> 6 > 5,
// while 0.6 gives 5.95 -> 5).
TEST_F(RegionalProduction, AVehicleWithoutItsDesignRowBuildsUnderNoCompanyAtNoCost) {
    sql("DELETE FROM CarInfo WHERE Car_ID = 10");
    factory(7, 2, 0, 10, 100, "Company_ID = -1");
    sql("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Car_ID, Lines, Speed, "
        "CurrentMonth_Build, MaxMonth_Build) VALUES (60, 0, 2, 50, 10, 1, 1.0, -5, 0)");
    demand(0, 0, 0);
    run();
    EXPECT_EQ(lines(), "7:1@0.7=5 50:1@1.0=-5");
    EXPECT_EQ(value("SELECT Company_ID || ':' || Unit_Cost FROM CarManufactor WHERE Factory_ID = 7"), "-1:0");
}

TEST_F(RegionalProduction, TheFirstVehicleOfARunLocksThePlayersDistributionToTheRegion) {
    offer(104, 1, 4, 2, kCar, 900);  // a rival's row stays as it was
    sql("UPDATE CarDistro SET DistrictName = 'South' WHERE Index_ID = 103");
    sql("UPDATE CarDistro SET LockDistance = 3");  // the lock sets it to 0
    for (bool& refresh : gd->regionDistrictRefresh) refresh = true;
    run();
    EXPECT_EQ(value("SELECT GROUP_CONCAT(Index_ID || ':' || IFNULL(DistrictName, '') || ':' || IFNULL(DistrictCityList, "
                    "'') || ':' || IFNULL(DistrictLock, 0) || ':' || MaxDistance || ':' || LockDistance, ' ') FROM "
                    "(SELECT * FROM CarDistro ORDER BY Index_ID)"),
              "101:North:-1,1:1:20000.5:0 102:South:-1,2,3:1:20000.5:0 103:South::0:5001:3 104:::0:5001:3");
    for (bool refresh : gd->regionDistrictRefresh) EXPECT_FALSE(refresh);
    sql("UPDATE CarDistro SET MaxDistance = 7");
    run();
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarDistro WHERE MaxDistance = 7"), "4");
}

}  // namespace
