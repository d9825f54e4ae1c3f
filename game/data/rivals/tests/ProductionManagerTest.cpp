// Line sizing by hand-worked figures, and the monthly production manager on small worlds.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "base/FastPow.h"
#include "data/rivals/LineSizing.h"
#include "data/rivals/LinesState.h"
#include "data/rivals/tests/RivalWorld.h"

namespace {

using namespace linesizing;

TEST(LineSizing, ComponentLines) {
    // q' / (m + 1) x 10 x ((T - 1899) + S + E), then + 50.
    EXPECT_EQ(componentLineOutput(60, 29, 1950, 20, 30), static_cast<int>(60.0f / 30.0f * 1010.0f) + 50);
    EXPECT_EQ(componentLineOutput(0, 0, 1950, 20, 30), static_cast<int>(1.0f / 1.0f * 1010.0f) + 50);  // quality 0 as 1
    EXPECT_EQ(componentLineOutput(10, 9, 1800, 0, 0), 50);  // negative output counts 0
    EXPECT_EQ(componentLines(250, 100, 5), 3);
    EXPECT_EQ(componentLines(250, 100, 2), 2);  // no more free lines
    EXPECT_EQ(componentLines(50, 100, 5), 1);
    // A need of exactly k outputs takes k lines; one more unit takes a line more.
    EXPECT_EQ(componentLines(100, 100, 5), 1);
    EXPECT_EQ(componentLines(200, 100, 5), 2);
    EXPECT_EQ(componentLines(201, 100, 5), 3);
}

TEST(LineSizing, TheFactorsOfOneLine) {
    // 5 from 1950 on; before, 5 - 0.0016 (T - 1949)^2.
    for (const auto& [year, factor] : {std::pair<int, float>{1949, 5.0f}, {1950, 5.0f}, {1990, 5.0f},
                                       {1948, 5.0f - 0.0016f}, {1929, 5.0f - 0.0016f * 400}})
        EXPECT_FLOAT_EQ(toolingFactor(year), factor) << year;
    EXPECT_FLOAT_EQ(qualityRatio(50, 0), 0.33f);
    EXPECT_FLOAT_EQ(qualityRatio(50, 100), 0.5f);
    EXPECT_FLOAT_EQ(qualityRatio(500, 100), 1.67f);
    // Unfrozen: 1.01^(T - 1899) x Z + P / (2026 - T) + 2 (T - 1899), Z = d x 25 x c x F.
    const float z = 0.5f * 25.0f * 1.1f * 5.0f;
    EXPECT_FLOAT_EQ(lineRate(1950, 20, 30, 0.5f, 1.1f, false), fastPow(1.01f, 51.0f) * z + 600 / 76 + 102);
    // Frozen: 1.01^121 x Z + (P / 6) x d + 242.
    EXPECT_FLOAT_EQ(lineRate(1950, 20, 30, 0.5f, 1.1f, true), fastPow(1.01f, 121.0f) * z + 100 * 0.5f + 242);
    // Tooling of 2021 to 2025 with the flag clear keeps the year's form; from 2026 on,
    // where that form divides by zero, the frozen one.
    EXPECT_FLOAT_EQ(lineRate(2025, 20, 30, 1.0f, 1.0f, false),
                    fastPow(1.01f, 126.0f) * 125.0f + 600 + 252);
    for (int year : {2026, 2040})
        EXPECT_FLOAT_EQ(lineRate(year, 20, 30, 1.0f, 1.0f, false), lineRate(year, 20, 30, 1.0f, 1.0f, true)) << year;
}

TEST(LineSizing, LinesCapacityStaffAndSpeed) {
    EXPECT_EQ(lineCapacity(99.0f, 3, 1.0), 300);
    EXPECT_EQ(lineCapacity(99.0f, 3, 0.85), 300);
    EXPECT_EQ(lineCapacity(99.0f, 3, 0.5), 150);  // morale below 0.8 scales
    EXPECT_EQ(lineCapacity(99.0f, 3, 0.79), 237);
    EXPECT_EQ(lineCapacity(99.0f, 3, 0.8), 300);
    EXPECT_EQ(lineCapacity(9.5f, 10, 1.0), 105);  // (9.5 + 1) x 10
    struct Case {
        int available;
        long long target;
        int lines;
    } cases[] = {{5, 250, 3}, {5, 200, 2}, {5, 199, 2}, {5, 1000, 5}, {5, 10, 1}};
    for (const Case& c : cases) EXPECT_EQ(chooseLines(99.0f, c.available, c.target, 1.0), c.lines) << c.target;
    // Speed: the first of 0.4 .. 1.0 whose (R s + 1) k exceeds the target.
    EXPECT_DOUBLE_EQ(lineSpeed(99.0f, 3, 250, 1.0), 0.9);  // (89.1 + 1) x 3 = 270
    EXPECT_DOUBLE_EQ(lineSpeed(99.0f, 3, 10, 1.0), 0.4);
    EXPECT_DOUBLE_EQ(lineSpeed(99.0f, 3, 121, 1.0), 0.5);  // 0.4 builds (39.6 + 1) x 3 = 121, not above 121
    EXPECT_DOUBLE_EQ(lineSpeed(99.0f, 3, 400, 1.0), 1.0);
    // Morale below 0.8 scales each step's build: 121 x 0.79 = 95 is not above 100, 151 x 0.79 = 119 is.
    EXPECT_DOUBLE_EQ(lineSpeed(99.0f, 3, 100, 0.79), 0.5);
    EXPECT_DOUBLE_EQ(lineSpeed(99.0f, 3, 100, 0.8), 0.4);
    // Frozen staff: C / G x 15 x 121.5^-0.8 + 1.1 k x 21.3250787, times the bought-part factor.
    const int n0 = static_cast<int>(static_cast<double>(static_cast<float>(300 / 20) * 15.0f * fasterPow(121.5f, -0.8f)) +
                                    1.1 * 3 * 21.3250787);
    EXPECT_EQ(lineEmployees(300, 3, 1950, 20, 1.2f, true), static_cast<int>(static_cast<float>(n0) * 1.2f));
    // A divisor of 0 leaves the capacity undivided: 300 x 15 x 121.5^-0.8 + 1.1 x 3 x 21.3250787.
    const int whole = static_cast<int>(static_cast<double>(300.0f * 15.0f * fasterPow(121.5f, -0.8f)) + 1.1 * 3 * 21.3250787);
    EXPECT_EQ(lineEmployees(300, 3, 1950, 0, 1.0f, true), whole);
    const int u = 2021 - 1950;
    const int n1 = static_cast<int>(
        static_cast<double>(15.0f * fasterPow(1950 - 1898.5f, -0.8f) * static_cast<float>(300 / 20)) +
        (1.339 * u + 20 - 0.014 * u * u + 0.0000787 * u * u * u) * (1.1 * 3));
    EXPECT_EQ(lineEmployees(300, 3, 1950, 20, 1.0f, false), n1);
    // The bought-part factor adds a tenth per part one addition at a time: three give 1.30000007, so
    // staff of n0 = 90 (207 x 15 x 121.5^-0.8 + 1.1 x 21.3250787) is 117; 1 + 0.1 x 3 = 1.29999995 gave 116.
    for (const auto& [parts, factor] : {std::pair<int, float>{0, 1.0f}, {1, 1.1f}, {2, 1.20000005f}, {3, 1.30000007f}})
        EXPECT_EQ(boughtPartsFactor(parts), factor) << parts;
    EXPECT_EQ(static_cast<int>(static_cast<double>(static_cast<float>(4140 / 20) * 15.0f * fasterPow(121.5f, -0.8f)) +
                               1.1 * 21.3250787),
              90);
    EXPECT_EQ(lineEmployees(4140, 1, 1950, 20, boughtPartsFactor(3), true), 117);
}

class ProductionManager : public RivalWorld {
protected:
    void SetUp() override {
        RivalWorld::SetUp();
        gd->computeYearFactors();
        company(0, "Player", 1);
        company(1, "Rival", 1);
        addCity(1, "Land", 1000000, 4000, 0, 0);
        addCity(2, "Land", 1000000, 4000, 0, 0);
        addCar(1, 1, 1948);
        addFactory(1, 1, 1, 0, 10);
        addFactory(2, 1, 2, 0, 10);
        exec("UPDATE FactoryInfo SET ToolYears = 1950, SpeedVAL = 20, EfficentcyVAL = 30, QualityVAL = 50");
    }
    void row(int index, int factory, int city, int lines, int build) {
        exec("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Car_ID, Lines, CurrentMonth_Build, "
             "MaxMonth_Build, Max_Employees, Current_Employees) VALUES (" + std::to_string(index) + ", 1, " +
             std::to_string(city) + ", " + std::to_string(factory) + ", 1, " + std::to_string(lines) + ", " +
             std::to_string(build) + ", " + std::to_string(build) + ", 10, 10)");
        exec("UPDATE FactoryInfo SET CarsInProduction = (SELECT TOTAL(Lines) FROM CarManufactor WHERE Factory_ID = "
             "FactoryInfo.Factory_ID)");
    }
    long long built() { return std::stoll(value("SELECT CAST(TOTAL(CurrentMonth_Build) AS INTEGER) FROM CarManufactor WHERE Car_ID = 1")); }
};

TEST_F(ProductionManager, NoDemandRemovesEveryLine) {
    row(1, 1, 1, 2, 80);
    row(2, 2, 2, 1, 40);
    gd->aiProductionManager();
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarManufactor"), "0");
    EXPECT_EQ(value("SELECT TOTAL(CarsInProduction) FROM FactoryInfo"), "0.0");
    // A line numbered 0 goes like any other.
    row(0, 1, 1, 2, 80);
    gd->aiProductionManager();
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarManufactor"), "0");
}

TEST_F(ProductionManager, DemandIsMetByLinesSizedInTheFreestFactory) {
    gd->carSalesTotals[1].units = 150;
    gd->aiProductionManager();
    EXPECT_EQ(built(), 150);
    EXPECT_EQ(value("SELECT Current_Employees = Max_Employees AND Max_Employees > 0 FROM CarManufactor"), "1");
    // An unlimited market counts no demand; fleet deliveries still do.
    gd->carSalesTotals[1].dumping = true;
    exec("INSERT INTO ContractsGranted (IndexID, CompID, UnitID, RequestType, Active, UnitsNeededPerMonth, UnitsNeeded, "
         "UnitsMovedTotal) VALUES (1, 1, 1, 0, 1, 30, 100, 90)");  // 10 left is below 30 a month
    gd->aiProductionManager();
    EXPECT_EQ(built(), 10);
}

// A new line pays the city's wage 20 by the era's rate (difficulty year factor 0.25 + 0.5211): trunc(20 x 0.7711)
// + 1 = 16; once a strike in its factory is settled, the settled demand 180 + 1.
TEST_F(ProductionManager, ANewLinePaysTheCityWageByTheEraOrTheSettledDemand) {
    gd->dynamicWages = false;
    gd->difficultyYearFactor = 0.25f;
    gd->carSalesTotals[1].units = 150;
    gd->aiProductionManager();
    EXPECT_EQ(value("SELECT Wages FROM CarManufactor"), "16");
    exec("DELETE FROM CarManufactor");
    exec("UPDATE FactoryInfo SET CarsInProduction = 0");
    exec("INSERT INTO Strike (IndexID, Type, TypeID, CompanyID, CityID, ReqWage, Strike) VALUES (1, 8, 1, 1, 1, 180, 0), "
         "(2, 8, 2, 1, 2, 180, 0), (3, 8, 1, 1, 1, 500, 1), (4, 8, 2, 1, 2, 500, 1)");
    gd->aiProductionManager();
    EXPECT_EQ(value("SELECT Wages FROM CarManufactor"), "181");
    // A settled demand of 0 is still a settled demand: 0 + 1.
    exec("DELETE FROM CarManufactor");
    exec("UPDATE FactoryInfo SET CarsInProduction = 0");
    exec("UPDATE Strike SET ReqWage = 0 WHERE Strike = 0");
    gd->aiProductionManager();
    EXPECT_EQ(value("SELECT Wages FROM CarManufactor"), "1");
    // The era's rate counts at six decimals: 0.4999996 as 0.5, so a city wage of 200 pays 101, not 100.
    exec("DELETE FROM CarManufactor");
    exec("DELETE FROM Strike");
    exec("UPDATE FactoryInfo SET CarsInProduction = 0");
    exec("UPDATE CitiesInfo SET City_WAGE = 200");
    gd->difficultyYearFactor = -0.0211004f;
    ASSERT_NEAR(gd->getEconomicRateByType(2), 0.4999996, 1e-7);
    gd->aiProductionManager();
    EXPECT_EQ(value("SELECT Wages FROM CarManufactor"), "101");
}

// A line in a restricted city counts half its monthly maximum, the others what they build:
// 80 x 0.5 + 30 meets a demand of 70, so the lines stay as they are; a demand of 30, 40
// below that, takes the restricted line away.
TEST_F(ProductionManager, ALineInARestrictedCityCountsHalfItsMaximum) {
    exec("UPDATE CitiesInfo SET City_GOVERN = 0 WHERE City_ID = 1");
    row(1, 1, 1, 2, 80);
    row(2, 2, 2, 1, 30);
    exec("UPDATE CarManufactor SET CurrentMonth_Build = 10 WHERE Index_ID = 1");
    gd->carSalesTotals[1].units = 70;
    gd->aiProductionManager();
    auto lines = [&] {
        std::string out;
        for (const std::string& r : column("SELECT Index_ID || ':' || Lines || ':' || MaxMonth_Build FROM CarManufactor "
                                           "ORDER BY Index_ID"))
            out += r + " ";
        return out;
    };
    EXPECT_EQ(lines(), "1:2:80 2:1:30 ");
    gd->carSalesTotals[1].units = 30;
    gd->aiProductionManager();
    EXPECT_EQ(lines(), "2:1:30 ") << "the restricted line, the one with the most lines, goes first";
}

// A city without government (0) is not at war: the rival's only factory with free lines there (factory 2 in
// city 2; factory 1 is full) gets the new line. At war (-1) it is passed over and nothing is built; a war
// in a city without factories (3) passes over no factory.
TEST_F(ProductionManager, AFactoryInACityWithoutGovernmentIsNotAtWar) {
    addCity(3, "Land", 1000000, 4000, 0, 0);
    const struct {
        int government, elsewhere;
        const char* lines;
    } cases[] = {{0, 1, "2"}, {-1, 1, ""}, {1, -1, "2"}, {0, -1, "2"}, {-1, -1, ""}};
    for (const auto& c : cases) {
        exec("DELETE FROM CarManufactor");
        exec("UPDATE FactoryInfo SET CarsInProduction = (Factory_ID = 1) * 10");
        exec("UPDATE CitiesInfo SET City_GOVERN = " + std::to_string(c.government) + " WHERE City_ID = 2");
        exec("UPDATE CitiesInfo SET City_GOVERN = " + std::to_string(c.elsewhere) + " WHERE City_ID = 3");
        gd->carSalesTotals[1].units = 150;
        gd->aiProductionManager();
        EXPECT_EQ(value("SELECT IFNULL(group_concat(Factory_ID), '') FROM CarManufactor WHERE Car_ID = 1"), c.lines)
            << "government " << c.government << ", elsewhere " << c.elsewhere;
    }
}

// A rival's shortfall goes to the factory with the most free lines, the first by id among
// equals, and each search sees the lines given or taken before it in the run: car 1 fills
// factory 1 (tied with 2) and takes the rest from 2 (10 free against 3's 8); car 2 then
// finds 3 (8 free against 2's 7), which counts its 4 lines. In the next run car 1 grows by a
// line in 3 (8 free against 2's 7), car 2's line in 3 goes, and car 3 finds 3 (11 free
// against 2's 7). Another company's idle row of car 2 with more lines (factory 4) is neither
// searched nor taken: car 2 loses its own line.
TEST_F(ProductionManager, EachSearchSeesTheLinesTheRunGaveAndTook) {
    addCar(2, 1, 1948);
    addCar(3, 1, 1948);
    addFactory(3, 1, 1, 4, 12);
    company(2, "Other", 2);
    addFactory(4, 2, 2, 5, 20);
    exec("UPDATE FactoryInfo SET ToolYears = 1950, SpeedVAL = 20, EfficentcyVAL = 30, QualityVAL = 50");
    exec("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Car_ID, Lines, CurrentMonth_Build, "
         "MaxMonth_Build) VALUES (0, 2, 2, 4, 2, 5, 0, 0)");
    auto lines = [&] {
        std::string out;
        for (const std::string& r : column("SELECT Car_ID || '@' || Factory_ID || ':' || Lines FROM CarManufactor ORDER "
                                           "BY Index_ID"))
            out += r + " ";
        for (const std::string& r : column("SELECT CarsInProduction FROM FactoryInfo ORDER BY Factory_ID")) out += r + " ";
        return out;
    };
    gd->carSalesTotals[1].units = 4000;
    gd->carSalesTotals[2].units = 1000;
    gd->aiProductionManager();
    EXPECT_EQ(lines(), "2@4:5 1@1:10 1@2:3 2@3:4 10 3 4 5 ");
    gd->carSalesTotals[1].units = 4300;
    gd->carSalesTotals[2].units = 0;
    gd->carSalesTotals[3].units = 1000;
    gd->aiProductionManager();
    EXPECT_EQ(lines(), "2@4:5 1@1:10 1@2:3 1@3:1 3@3:4 10 3 5 5 ");
}

// After each line a rival's vehicle is given, its production is counted again before the next:
// with one line a factory, a large demand takes a line in each of three factories; a line in a
// governed city counts half its build, so the other half goes to the next factory; rows of part
// vehicles count as they stand (10.5 + 10.5 + 79 meets 100).
TEST_F(ProductionManager, EachLineGivenCountsBeforeTheNext) {
    addCity(3, "Land", 1000000, 4000, 0, 0);
    addFactory(3, 1, 3, 0, 1);
    exec("UPDATE FactoryInfo SET ToolYears = 1950, SpeedVAL = 20, EfficentcyVAL = 30, QualityVAL = 50, "
         "MaxCarsInProduction = 1");
    const int full = lineCapacity(lineRate(1950, 20, 30, 1.0f, 1.0f, false), 1, 1.0);
    const struct {
        int governed;  // the city of government 0, or none
        bool parts;
        int demand;
        std::string lines;
    } cases[] = {
        {0, false, 100000, "1:" + std::to_string(full) + " 2:" + std::to_string(full) + " 3:" + std::to_string(full) + " "},
        {1, false, 40, "1:40 2:20 "},
        {0, true, 100, "1:79 3:10.5 3:10.5 "},
    };
    for (const auto& c : cases) {
        exec("DELETE FROM CarManufactor");
        exec("UPDATE FactoryInfo SET CarsInProduction = 0");
        exec("UPDATE CitiesInfo SET City_GOVERN = CASE WHEN City_ID = " + std::to_string(c.governed) + " THEN 0 ELSE 1 END");
        if (c.parts) {
            row(8, 3, 3, 0, 0);
            row(9, 3, 3, 0, 0);
            exec("UPDATE CarManufactor SET CurrentMonth_Build = 10.5, MaxMonth_Build = 10.5");
        }
        gd->carSalesTotals[1].units = c.demand;
        gd->aiProductionManager();
        std::string lines;
        for (const std::string& r : column("SELECT Factory_ID || ':' || CurrentMonth_Build FROM CarManufactor ORDER BY "
                                           "Factory_ID, Index_ID"))
            lines += r + " ";
        EXPECT_EQ(lines, c.lines) << c.governed << " " << c.demand;
    }
}

// Counts that are not whole numbers are compared as SQL compares them: 9.5 of factory 2's
// lines free come before factory 1's 9, so factory 2 gets the line.
TEST_F(ProductionManager, AFractionOfAFreeLineCountsInTheSearch) {
    exec("UPDATE FactoryInfo SET CarsInProduction = 1 WHERE Factory_ID = 1");
    exec("UPDATE FactoryInfo SET MaxCarsInProduction = 9.5 WHERE Factory_ID = 2");
    gd->carSalesTotals[1].units = 150;
    gd->aiProductionManager();
    EXPECT_EQ(value("SELECT group_concat(Factory_ID || '|' || Lines) FROM CarManufactor"), "2|1");
}

// A factory with one free line gives the vehicle that line (one line of about 318 a month meets 150); with
// no free line in any factory the vehicle gets none.
TEST_F(ProductionManager, OneFreeLineIsEnoughForANewLine) {
    gd->carSalesTotals[1].units = 150;
    exec("UPDATE FactoryInfo SET CarsInProduction = 9 WHERE Factory_ID = 1");
    exec("UPDATE FactoryInfo SET CarsInProduction = 10 WHERE Factory_ID = 2");
    gd->aiProductionManager();
    EXPECT_EQ(value("SELECT group_concat(Factory_ID || '|' || Lines || '|' || CurrentMonth_Build) FROM CarManufactor"),
              "1|1|150");
    exec("DELETE FROM CarManufactor");
    exec("UPDATE FactoryInfo SET CarsInProduction = 10");
    gd->aiProductionManager();
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarManufactor"), "0");
}

// A line that cannot build its vehicle's whole demand runs at full speed: 100,000 takes all ten lines of both
// factories at 1. One that can runs at the first tenth from 0.4 whose build exceeds the demand: one line of
// about 318 (rate about 317) meets 150 at 0.5, as 0.4 builds only trunc(317 x 0.4 + 1) = 127.
TEST_F(ProductionManager, ALineShortOfItsDemandRunsAtFullSpeed) {
    for (auto [demand, lines] : {std::pair{100000, "1:10:1.0 2:10:1.0"}, {150, "1:1:0.5"}}) {
        exec("DELETE FROM CarManufactor");
        exec("UPDATE FactoryInfo SET CarsInProduction = 0");
        gd->carSalesTotals[1].units = demand;
        gd->aiProductionManager();
        EXPECT_EQ(value("SELECT group_concat(r, ' ') FROM (SELECT Factory_ID || ':' || Lines || ':' || Speed AS r FROM "
                        "CarManufactor ORDER BY Factory_ID)"),
                  lines)
            << demand;
    }
}

// Bought from a rival or from the player alike.
TEST_F(ProductionManager, AnEmptyBoughtInEngineStopsTheVehicle) {
    for (const char* seller : {"3", "0"}) {
        exec("DELETE FROM CarManufactor");
        exec("DELETE FROM EngineInfo");
        row(1, 1, 1, 1, 40);
        gd->carSalesTotals[1].units = 150;
        exec(std::string("INSERT INTO EngineInfo (Engine_ID, Company_ID, Status, RebadgeBuyFromCompID, RebadgeBuyInventory) "
                         "VALUES (1, 1, 1, ") + seller + ", 0)");
        gd->aiProductionManager();
        EXPECT_EQ(value("SELECT COUNT(*) FROM CarManufactor"), "0") << seller;
        exec("UPDATE EngineInfo SET RebadgeBuyInventory = 90");
        gd->aiProductionManager();
        EXPECT_EQ(built(), 90) << seller;
    }
    // An inventory of exactly 1,000,000,000 is the limit's own start, which cuts nothing: a line that
    // already builds the 1,000,000,001 sold this month is left as it is.
    exec("DELETE FROM CarManufactor");
    exec("UPDATE EngineInfo SET RebadgeBuyInventory = 1000000000");
    row(1, 1, 1, 1, 1000000001);
    gd->carSalesTotals[1].units = 1000000001;
    gd->aiProductionManager();
    EXPECT_EQ(value("SELECT group_concat(Factory_ID || ':' || CurrentMonth_Build) FROM CarManufactor"), "1:1000000001");
    gd->carSalesTotals[1].units = 150;
    // A line that builds nothing yet goes as well: the empty engine ends the vehicle's lines before
    // its target (cut to 0) is compared with the 0 it builds.
    exec("DELETE FROM CarManufactor");
    exec("UPDATE EngineInfo SET RebadgeBuyInventory = 0");
    row(1, 1, 1, 1, 0);
    gd->aiProductionManager();
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarManufactor"), "0");
    // A vehicle of no company (-1), listed by a fleet order, is passed over before its parts are looked at:
    // its line stays.
    exec("UPDATE CarInfo SET Company_ID = -1 WHERE Car_ID = 1");
    exec("INSERT INTO ContractsGranted (IndexID, CompID, UnitID, RequestType, Active, UnitsNeededPerMonth, UnitsNeeded, "
         "UnitsMovedTotal) VALUES (1, 1, 1, 0, 1, 10, 100, 0)");
    row(1, 1, 1, 1, 40);
    gd->aiProductionManager();
    EXPECT_EQ(value("SELECT group_concat(Factory_ID || ':' || CurrentMonth_Build) FROM CarManufactor"), "1:40");
}

// Each bought-in part of the vehicle adds a tenth to the line's rate and staff factor: with a bought engine
// the lines are sized at 1.1 (quality 50 against the vehicle's 50, tooling 1950, speed 20, efficiency 30).
TEST_F(ProductionManager, ABoughtInPartRaisesTheLinesRateAndStaffByATenth) {
    exec("INSERT INTO EngineInfo (Engine_ID, Company_ID, Status, RebadgeBuyFromCompID, RebadgeBuyInventory) VALUES "
         "(1, 1, 1, 3, 100000)");
    gd->carSalesTotals[1].units = 1500;
    gd->aiProductionManager();
    const float rate = lineRate(1950, 20, 30, 1.0f, 1.1f, false);
    const int lines = chooseLines(rate, 10, 1500, 1.0);
    const int capacity = lineCapacity(rate, lines, 1.0);
    EXPECT_EQ(value("SELECT Lines || ' ' || Max_Employees FROM CarManufactor WHERE Car_ID = 1"),
              std::to_string(lines) + " " +
                  std::to_string(lineEmployees(capacity, lines, 1950, gd->difficultyDivisor, 1.1f, false)));
}

// Only the player's factories size by their morale: a rival's at 20 sizes at full morale, a player's at 50
// halves every capacity, one at 85 is not scaled. A line rates 1.6592865 (1.01^51 by the fast power) x 125 +
// 600 / 76 + 102 = 316.410828, so k lines build trunc(317.410828 k). A demand of 1,000 takes 4 lines (1,269; 3
// build 952) at 0.8, the first speed whose trunc((316.410828 s + 1) x 4) is above it (1,016; 0.7 builds 889);
// 1,269 / 20 = 63, so the staff are trunc(15 x 51.5^-0.8 (0.0440423489) x 63 + (1.339 x 71 + 20 - 0.014 x
// 71^2 + 0.0000787 x 71^3) x 1.1 x 4) = trunc(41.62 + 319.72) = 361. Halved, 7 lines (trunc(2,221 x 0.5) =
// 1,110; 6 give 952) at full speed, as 0.9 builds trunc(2,000 x 0.5) = 1,000, not above it; staff trunc(15 x
// 0.0440423489 x 55 + 72.6626 x 7.7) = trunc(36.33 + 559.50) = 595. The wage is the city's 20 by the era's
// 0.7711 (see below), trunc(15.42) + 1. The new line's staff come from the company's furlough pool at the end
// of the run: 1,000 less 595 leave 405, less 361 leave 639; a pool of 100 less 361 is left at 0.
TEST_F(ProductionManager, OnlyThePlayersFactoriesSizeByTheirMorale) {
    gd->dynamicWages = false;
    gd->difficultyYearFactor = 0.25f;
    ASSERT_EQ(gd->difficultyDivisor, 20);
    addCar(2, 0, 1948);
    const struct {
        int company, morale;
        const char* line;  // factory, lines, speed, built, most built, staff, staff at work, wage
        int pool, poolAfter;  // the company's furloughed employees before and after the run
    } rows[] = {{1, 20, "1 4 0.8 1000 1000 361 361 16", 100, 0},
                {0, 50, "3 7 1.0 1000 1000 595 595 16", 1000, 405},
                {0, 85, "3 4 0.8 1000 1000 361 361 16", 1000, 639}};
    for (const auto& r : rows) {
        exec("DELETE FROM CarManufactor");
        exec("DELETE FROM FactoryInfo WHERE Company_ID = 0");
        exec("UPDATE FactoryInfo SET CarsInProduction = 0, APMorale = " + std::to_string(r.morale));
        gd->autoProduce = r.company == 0;
        gd->autoHire = gd->autoWage = false;
        gd->carSalesTotals.clear();
        if (r.company == 0) {
            addFactory(3, 0, 1, 0, 10);
            exec("UPDATE FactoryInfo SET ToolYears = 1950, SpeedVAL = 20, EfficentcyVAL = 30, QualityVAL = 50, APMorale = " +
                 std::to_string(r.morale) + " WHERE Factory_ID = 3");
        }
        gd->carSalesTotals[r.company == 0 ? 2 : 1].units = 1000;
        exec("UPDATE CompanyList SET FurloughedEmployees = " + std::to_string(r.pool) + " WHERE ID = " +
             std::to_string(r.company));
        gd->aiProductionManager();
        EXPECT_EQ(value("SELECT group_concat(Factory_ID || ' ' || Lines || ' ' || ROUND(Speed, 2) || ' ' || CurrentMonth_Build "
                        "|| ' ' || MaxMonth_Build || ' ' || Max_Employees || ' ' || Current_Employees || ' ' || Wages) FROM "
                        "CarManufactor"),
                  r.line)
            << r.company << " at " << r.morale;
        EXPECT_EQ(value("SELECT FurloughedEmployees FROM CompanyList WHERE ID = " + std::to_string(r.company)),
                  std::to_string(r.poolAfter))
            << r.company << " at " << r.morale;
    }
}

TEST_F(ProductionManager, ComponentContractsGetLinesFromTheNextIndex) {
    row(7, 1, 1, 1, 40);
    gd->carSalesTotals[1].units = 40;
    exec("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Status, Req_Manu, Unit_Manu_Cost) VALUES (4, 1, 1, 49, 300)");
    exec("INSERT INTO ContractsGranted (IndexID, CompID, UnitID, RequestType, Active, UnitsNeededPerMonth) VALUES "
         "(1, 1, 4, 6, 1, 5000)");
    gd->aiProductionManager();
    const int output = linesizing::componentLineOutput(50, 49, 1950, 20, 30);
    EXPECT_EQ(value("SELECT Index_ID || ' ' || Lines || ' ' || ComponentContructionAmount FROM CarManufactor WHERE "
                    "ChassisContract = 1 ORDER BY Index_ID LIMIT 1"),
              "8 " + std::to_string(std::min(10, (5000 + output - 1) / output)) + " " +
                  std::to_string(std::min(10, (5000 + output - 1) / output) * output));
}

// A contract line builds 50 / (49 + 1) x 10 x ((1950 - 1899) + 20 + 30) + 50 = 1,060 a month. A need of exactly
// two outputs, 2,120, takes two lines at the freest factory (2) and no more; 2,121 takes a third line there.
// The vehicle's own line on the contracted chassis plans none of it: counted with its stored amount of -1, the
// need of 2,120 would have been 2,121 short and taken the third line, then one more for each such vehicle line.
TEST_F(ProductionManager, AContractMetExactlyTakesNoFurtherLine) {
    row(7, 1, 1, 1, 40);
    exec("UPDATE CarManufactor SET Chassis_ID = 4 WHERE Index_ID = 7");
    exec("UPDATE CarInfo SET Chassis_ID = 4 WHERE Car_ID = 1");
    ASSERT_EQ(value("SELECT ComponentContructionAmount FROM CarManufactor WHERE Index_ID = 7"), "-1");
    gd->carSalesTotals[1].units = 40;
    exec("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Status, Req_Manu, Unit_Manu_Cost) VALUES (4, 1, 1, 49, 300)");
    // A need of a single unit still takes a whole line of 1,060.
    for (auto [need, lines] : {std::pair{"2120", "8 2 2 2120"}, {"2121", "8 2 3 3180"}, {"1", "8 2 1 1060"}}) {
        exec("DELETE FROM CarManufactor WHERE ChassisContract = 1");
        exec("DELETE FROM ContractsGranted");
        exec("UPDATE FactoryInfo SET CarsInProduction = (SELECT TOTAL(Lines) FROM CarManufactor WHERE Factory_ID = "
             "FactoryInfo.Factory_ID)");
        exec(std::string("INSERT INTO ContractsGranted (IndexID, CompID, UnitID, RequestType, Active, "
                         "UnitsNeededPerMonth) VALUES (1, 1, 4, 6, 1, ") + need + ")");
        gd->aiProductionManager();
        EXPECT_EQ(value("SELECT group_concat(Index_ID || ' ' || Factory_ID || ' ' || Lines || ' ' || "
                        "ComponentContructionAmount, ', ') FROM CarManufactor WHERE ChassisContract = 1"),
                  lines)
            << need;
    }
}

// The contract lines already planned for the chassis count against its need, whichever company's they are: a
// line of 1,060 of another company leaves 1,060 of a need of 2,120, one new line of 1,060; 2,120 planned leave
// none; 1,060 planned of 2,121 leave 1,061, two lines of 1,060. New lines take the index after the planned one's (9),
// in factory 1, the first of the rival's two with ten lines free.
TEST_F(ProductionManager, ContractLinesAlreadyPlannedCountAgainstTheNeed) {
    company(2, "Other", 2);
    addFactory(4, 2, 2, 0, 10);
    exec("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Status, Req_Manu, Unit_Manu_Cost) VALUES (4, 1, 1, 49, 300)");
    const struct {
        int planned, need;
        const char* lines;  // the new lines: index, factory, lines, amount
    } rows[] = {{1060, 2120, "10 1 1 1060"}, {2120, 2120, ""}, {1060, 2121, "10 1 2 2120"}};
    for (const auto& r : rows) {
        exec("DELETE FROM CarManufactor");
        exec("DELETE FROM ContractsGranted");
        exec("UPDATE FactoryInfo SET CarsInProduction = 0");
        exec("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Chassis_ID, Lines, ChassisContract, "
             "CurrentMonth_Build, ComponentContructionAmount) VALUES (9, 2, 2, 4, 4, 1, 1, 1060, " +
             std::to_string(r.planned) + ")");
        exec("INSERT INTO ContractsGranted (IndexID, CompID, UnitID, RequestType, Active, UnitsNeededPerMonth) VALUES "
             "(1, 1, 4, 6, 1, " + std::to_string(r.need) + ")");
        gd->aiProductionManager();
        EXPECT_EQ(value("SELECT IFNULL(group_concat(Index_ID || ' ' || Factory_ID || ' ' || Lines || ' ' || "
                        "ComponentContructionAmount, ', '), '') FROM CarManufactor WHERE ChassisContract = 1 AND "
                        "Index_ID != 9"),
                  r.lines)
            << r.planned << " of " << r.need;
    }
}

// Component contracts are request types 2 to 9: type 2 is an engine's, 9 a gearbox's, 8 a chassis', each given
// one line of 1,060 for a need of 1,000 (engine and gearbox made as the chassis above) at their unit cost of 300;
// types 1 and 10 are none. A chassis with no row of its own is made at requirement 0 and cost 0: a line builds
// 50 / (0 + 1) x 1,010 + 50 = 50,550.
TEST_F(ProductionManager, ComponentContractsAreRequestTypesTwoToNine) {
    row(7, 1, 1, 1, 40);
    gd->carSalesTotals[1].units = 40;
    exec("INSERT INTO EngineInfo (Engine_ID, Company_ID, Status, manureq, unitcost) VALUES (4, 1, 1, 49, 300)");
    exec("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Status, Manu_Req, Manu_Cost) VALUES (4, 1, 1, 49, 300)");
    exec("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Status, Req_Manu, Unit_Manu_Cost) VALUES (4, 1, 1, 49, 300)");
    const struct {
        int type;
        const char* lines;  // index, lines, amount, the engine, gearbox and chassis contract flags, the unit cost
        int unit = 4;
    } rows[] = {{2, "8 1 1060 100 300"}, {9, "8 1 1060 010 300"}, {8, "8 1 1060 001 300"}, {1, ""}, {10, ""},
                {6, "8 1 50550 001 0", 5}};
    for (const auto& r : rows) {
        exec("DELETE FROM CarManufactor WHERE EngineContract = 1 OR GearboxContract = 1 OR ChassisContract = 1");
        exec("DELETE FROM ContractsGranted");
        exec("UPDATE FactoryInfo SET CarsInProduction = (SELECT TOTAL(Lines) FROM CarManufactor WHERE Factory_ID = "
             "FactoryInfo.Factory_ID)");
        exec("INSERT INTO ContractsGranted (IndexID, CompID, UnitID, RequestType, Active, UnitsNeededPerMonth) VALUES "
             "(1, 1, " + std::to_string(r.unit) + ", " + std::to_string(r.type) + ", 1, 1000)");
        gd->aiProductionManager();
        EXPECT_EQ(value("SELECT IFNULL(group_concat(Index_ID || ' ' || Lines || ' ' || ComponentContructionAmount || ' ' "
                        "|| EngineContract || GearboxContract || ChassisContract || ' ' || Unit_Cost, ', '), '') FROM "
                        "CarManufactor WHERE EngineContract = 1 OR GearboxContract = 1 OR ChassisContract = 1"),
                  r.lines)
            << "request type " << r.type;
    }
}

// The run fails after the vehicle's new line is written, at the staff settling or at the
// furlough pool the new line's staff come from (its last statements): that line goes with the
// rest, leaving the 80 the run found, the pool keeps its 500 and the disruption countdown
// stays where it was. In the last row the player's new line has already taken its staff from
// the player's pool of 1,000 and raised the month's morale boost limit from 0.5 before the
// rival's pool fails: the limit goes back with the stored one.
TEST_F(ProductionManager, TheRunIsOneUnit) {
    for (const char* failing : {"UPDATE OF Current_Employees ON CarManufactor", "UPDATE OF FurloughedEmployees ON CompanyList",
                                "UPDATE OF FurloughedEmployees ON CompanyList WHEN NEW.ID = 1"}) {
        SCOPED_TRACE(failing);
        const bool player = std::string(failing).find("NEW.ID") != std::string::npos;
        exec("DROP TRIGGER IF EXISTS runFails");
        exec("DELETE FROM CarManufactor");
        row(1, 1, 1, 2, 80);
        exec("UPDATE CarManufactor SET Current_Employees = 5");
        exec("UPDATE CompanyList SET FurloughedEmployees = 500 WHERE ID = 1");
        if (player) {
            addCar(2, 0, 1948);
            addFactory(3, 0, 1, 0, 10);
            exec("UPDATE FactoryInfo SET ToolYears = 1950, SpeedVAL = 20, EfficentcyVAL = 30, QualityVAL = 50");
            exec("UPDATE CompanyList SET FurloughedEmployees = 1000 WHERE ID = 0");
            exec("INSERT INTO GameInfo (GameInfo_Varible, GameInfo_Data) VALUES ('MoraleBoostLimit', '0.500000')");
            gd->moraleBoostLimit = 0.5f;
            gd->autoProduce = true;
            gd->autoHire = gd->autoWage = false;
            gd->carSalesTotals[2].units = 100;
        }
        exec(std::string("CREATE TRIGGER runFails BEFORE ") + failing + " BEGIN SELECT RAISE(ABORT, 'the run fails'); END");
        gd->carSalesTotals[1].units = 500;
        gd->productionDisruptionStage = 1;
        log.clear();
        gd->aiProductionManager();
        EXPECT_EQ(built(), 80);
        EXPECT_EQ(value("SELECT FurloughedEmployees FROM CompanyList WHERE ID = 1"), "500");
        EXPECT_EQ(gd->productionDisruptionStage, 1);
        if (player) {
            EXPECT_EQ(value("SELECT (SELECT COUNT(*) FROM CarManufactor WHERE Company_ID = 0) || ' ' || FurloughedEmployees "
                            "FROM CompanyList WHERE ID = 0"),
                      "0 1000");
            EXPECT_EQ(value("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible = 'MoraleBoostLimit'"), "0.500000");
            EXPECT_EQ(gd->moraleBoostLimit, 0.5f);
        }
        // The error is logged with the last factory search the run made, the rival's own
        // (the player's vehicle, when there is one, comes later).
        ASSERT_EQ(log.size(), 2u);
        EXPECT_EQ(log[0].rfind("Exception Occured aiProductionManager.\nfile: ", 0), 0u) << log[0];
        EXPECT_EQ(log[1].rfind("SELECT Factory_ID, City_ID, ", 0), 0u) << log[1];
        if (!player) {
            EXPECT_NE(log[1].find("FROM FactoryInfo WHERE Company_ID = ? AND CarsInProduction < MaxCarsInProduction"),
                      std::string::npos)
                << log[1];
        }
    }
}

// A line in a governed city counts half its monthly build, so each step that grows it meets half
// the shortfall: 96 counts 48 against a demand of 50, 98 counts 49, 99 still counts 49 (49.5) and
// only 100 meets it. Factory 2 is full, so factory 1 takes every step.
TEST_F(ProductionManager, ALineInAGovernedCityGrowsUntilItsHalfMeetsTheDemand) {
    exec("UPDATE CitiesInfo SET City_GOVERN = 0 WHERE City_ID = 1");
    row(1, 1, 1, 1, 96);
    exec("UPDATE FactoryInfo SET CarsInProduction = 10 WHERE Factory_ID = 2");
    gd->carSalesTotals[1].units = 50;
    gd->aiProductionManager();
    EXPECT_EQ(value("SELECT group_concat(Factory_ID || ':' || CurrentMonth_Build || ':' || MaxMonth_Build) FROM CarManufactor"),
              "1:100:100");
}

// Another company's idle line of the vehicle in a governed city (5 lines, built 0 of 80) counts 40 at every step
// of the balance, not 40 before the first step and 0 after it: a demand of 50 takes one line of 10 in factory 1,
// and the next run, with the same demand, keeps that line as it is. Counted at 0 after the first step, the run
// would have added 40 more in factory 2, and each later run would have removed a line and built it anew.
TEST_F(ProductionManager, AnotherCompanysLineCountsAlikeAtEveryStep) {
    addCity(3, "Land", 1000000, 4000, 0, 0, 0);
    company(2, "Other", 2);
    addFactory(5, 2, 3, 5, 10);
    exec("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Car_ID, Lines, CurrentMonth_Build, "
         "MaxMonth_Build) VALUES (1, 2, 3, 5, 1, 5, 0, 80)");
    gd->carSalesTotals[1].units = 50;
    std::vector<std::string> runs;
    for (int run = 0; run < 2; ++run) {
        gd->aiProductionManager();
        runs.push_back(value("SELECT group_concat(Index_ID || '@' || Factory_ID || ':' || CurrentMonth_Build) FROM "
                             "CarManufactor WHERE Company_ID = 1"));
    }
    EXPECT_EQ(runs, (std::vector<std::string>{"2@1:10", "2@1:10"}));
}

// A factory with half a line free (the 10 lines of another vehicle, which meet its demand, of 10.5) passes the
// search for a free line but has no whole line to give, so sizing there changes nothing; the balance ends after
// that step instead of choosing it again for ever, and the run completes. Factory 2 has no lines.
TEST_F(ProductionManager, ABalanceStepThatChangesNothingEndsTheVehiclesTurn) {
    addCar(2, 1, 1948);
    exec("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Car_ID, Lines, CurrentMonth_Build, "
         "MaxMonth_Build, Max_Employees, Current_Employees) VALUES (1, 1, 1, 1, 2, 10, 40, 40, 10, 10)");
    exec("UPDATE FactoryInfo SET CarsInProduction = 10, MaxCarsInProduction = 10.5 WHERE Factory_ID = 1");
    exec("UPDATE FactoryInfo SET MaxCarsInProduction = 0 WHERE Factory_ID = 2");
    gd->carSalesTotals[1].units = 150;
    gd->carSalesTotals[2].units = 40;
    log.clear();
    gd->aiProductionManager();
    EXPECT_EQ(value("SELECT group_concat(Car_ID || '@' || Factory_ID || ':' || Lines) FROM CarManufactor"), "2@1:10");
    // One step: its sizing of no staff removes a line that is not there, which is logged once.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].rfind("Couldn't find index_id for car manufactor", 0), 0u) << log[0];
}

// The balance's test of a step that changed nothing reads a vehicle's lines and the factory's line count as
// numbers; two states are alike exactly where SQL's texts of them are (the rows by ' ', their values by ':',
// '/' and the count). Each case changes state A to B and says whether they read alike, and each state's
// text is SQL's own, also where B's rows are taken with a count read afresh.
TEST_F(ProductionManager, ALinesStateIsAlikeWhereItsTextIs) {
    const std::string sqlText =
        "SELECT IFNULL((SELECT group_concat(r, ' ') FROM (SELECT Index_ID || ':' || Factory_ID || ':' || City_ID || ':' "
        "|| Lines || ':' || IFNULL(Speed, '') || ':' || CurrentMonth_Build || ':' || MaxMonth_Build AS r FROM "
        "CarManufactor WHERE Car_ID = 1 ORDER BY Index_ID)), '') || '/' || IFNULL((SELECT CarsInProduction FROM "
        "FactoryInfo WHERE Factory_ID = 1), '')";
    struct Case {
        const char* what;
        const char* a;  // statements that set state A up, then those that change it to B
        const char* b;
        bool alike;
        const char* textA;
    } cases[] = {
        {"nothing changed", "UPDATE CarManufactor SET Speed = 0.5", "", true, "1:1:1:3:0.5:30:30 2:2:2:2:0.5:20:20/3"},
        {"no speed, nothing changed", "", "UPDATE CarManufactor SET Lines = Lines", true, "1:1:1:3::30:30 2:2:2:2::20:20/3"},
        {"a speed by less than fifteen digits", "UPDATE CarManufactor SET Speed = 123456789012345.6 WHERE Index_ID = 2",
         "UPDATE CarManufactor SET Speed = 123456789012345.7 WHERE Index_ID = 2", true,
         "1:1:1:3::30:30 2:2:2:2:123456789012346.0:20:20/3"},
        {"a speed by its fifteenth digit", "UPDATE CarManufactor SET Speed = 0.1",
         "UPDATE CarManufactor SET Speed = 0.100000000000001 WHERE Index_ID = 1", false,
         "1:1:1:3:0.1:30:30 2:2:2:2:0.1:20:20/3"},
        {"no speed to a speed of 0", "", "UPDATE CarManufactor SET Speed = 0 WHERE Index_ID = 1", false,
         "1:1:1:3::30:30 2:2:2:2::20:20/3"},
        {"a whole speed", "UPDATE CarManufactor SET Speed = 2", "UPDATE CarManufactor SET Speed = 2.0", true,
         "1:1:1:3:2.0:30:30 2:2:2:2:2.0:20:20/3"},
        {"units built", "", "UPDATE CarManufactor SET CurrentMonth_Build = 31 WHERE Index_ID = 1", false,
         "1:1:1:3::30:30 2:2:2:2::20:20/3"},
        {"a line given", "", "UPDATE FactoryInfo SET CarsInProduction = 4 WHERE Factory_ID = 1", false,
         "1:1:1:3::30:30 2:2:2:2::20:20/3"},
        {"the factory's row gone", "", "DELETE FROM FactoryInfo WHERE Factory_ID = 1", false,
         "1:1:1:3::30:30 2:2:2:2::20:20/3"},
        {"a row removed", "", "DELETE FROM CarManufactor WHERE Index_ID = 2", false, "1:1:1:3::30:30 2:2:2:2::20:20/3"},
        {"every row removed", "DELETE FROM CarManufactor", "UPDATE FactoryInfo SET CarsInProduction = 3", true, "/3"},
        {"units built as text, unchanged", "UPDATE CarManufactor SET CurrentMonth_Build = '3x' WHERE Index_ID = 2",
         "UPDATE CarManufactor SET Speed = NULL", true, "1:1:1:3::30:30 2:2:2:2::3x:20/3"},
        {"units built as text, changed", "UPDATE CarManufactor SET CurrentMonth_Build = '3x' WHERE Index_ID = 2",
         "UPDATE CarManufactor SET CurrentMonth_Build = '3y' WHERE Index_ID = 2", false,
         "1:1:1:3::30:30 2:2:2:2::3x:20/3"},
        {"units built as text, then as a number", "UPDATE CarManufactor SET CurrentMonth_Build = '31x' "
         "WHERE Index_ID = 1", "UPDATE CarManufactor SET CurrentMonth_Build = 30 WHERE Index_ID = 1", false,
         "1:1:1:3::31x:30 2:2:2:2::20:20/3"},
        {"the count as text, unchanged", "UPDATE FactoryInfo SET CarsInProduction = 'x' WHERE Factory_ID = 1",
         "UPDATE FactoryInfo SET CarsInProduction = 'x' WHERE Factory_ID = 1", true,
         "1:1:1:3::30:30 2:2:2:2::20:20/x"},
    };
    for (const Case& c : cases) {
        if (value("SELECT COUNT(*) FROM FactoryInfo WHERE Factory_ID = 1") == "0") addFactory(1, 1, 1, 0, 10);
        exec("DELETE FROM CarManufactor");
        row(1, 1, 1, 3, 30);
        row(2, 2, 2, 2, 20);
        if (*c.a) exec(c.a);
        const production::LinesState a(*gd, 1, 1);
        EXPECT_EQ(a.text(), value(sqlText)) << c.what;
        EXPECT_EQ(a.text(), c.textA) << c.what;
        if (*c.b) exec(c.b);
        const production::LinesState b(*gd, 1, 1);
        EXPECT_EQ(b.text(), value(sqlText)) << c.what;
        EXPECT_EQ(a == b, c.alike) << c.what;
        EXPECT_EQ(a == b, a.text() == b.text()) << c.what;
        // B's rows with a count read afresh, for its factory and for the other one.
        const production::LinesState again(*gd, b, 1, 1), other(*gd, b, 1, 2);
        EXPECT_EQ(again.text(), b.text()) << c.what;
        EXPECT_TRUE(again == b) << c.what;
        std::string otherText = sqlText;
        otherText.replace(otherText.rfind("Factory_ID = 1"), 14, "Factory_ID = 2");
        EXPECT_EQ(other.text(), value(otherText)) << c.what;
    }
}

// The balance and the supply contracts go on as long as factories give lines: with 70 factories of one line each
// (the two of ten full), a demand beyond them takes a line in every one, and so does a chassis need of 70 outputs
// of 1,060 (see above), 74,200.
TEST_F(ProductionManager, EveryFactoryWithALineFreeServesTheDemand) {
    exec("UPDATE FactoryInfo SET CarsInProduction = 10");
    for (int f = 10; f < 80; ++f) addFactory(f, 1, 1, 0, 1);
    exec("UPDATE FactoryInfo SET ToolYears = 1950, SpeedVAL = 20, EfficentcyVAL = 30, QualityVAL = 50");
    exec("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Status, Req_Manu, Unit_Manu_Cost) VALUES (4, 1, 1, 49, 300)");
    const struct {
        int demand, need;
        const char* rows;  // vehicle lines, contract lines, the contract's planned units
    } cases[] = {{100000, 0, "70 0 0"}, {0, 74200, "0 70 74200"}};
    for (const auto& c : cases) {
        exec("DELETE FROM CarManufactor");
        exec("DELETE FROM ContractsGranted");
        exec("UPDATE FactoryInfo SET CarsInProduction = 0 WHERE Factory_ID >= 10");
        if (c.need > 0)
            exec("INSERT INTO ContractsGranted (IndexID, CompID, UnitID, RequestType, Active, UnitsNeededPerMonth) VALUES "
                 "(1, 1, 4, 6, 1, " + std::to_string(c.need) + ")");
        gd->carSalesTotals[1].units = c.demand;
        gd->aiProductionManager();
        EXPECT_EQ(value("SELECT (SELECT COUNT(*) FROM CarManufactor WHERE Car_ID = 1) || ' ' || (SELECT COUNT(*) FROM "
                        "CarManufactor WHERE ChassisContract = 1) || ' ' || (SELECT CAST(TOTAL(ComponentContructionAmount) "
                        "AS INTEGER) FROM CarManufactor WHERE ChassisContract = 1)"),
                  c.rows)
            << c.demand << " " << c.need;
    }
}

}  // namespace

namespace {

TEST_F(ProductionManager, ThePlayersProductionIsLeftAloneWithoutAutoProduce) {
    exec("INSERT INTO GameInfo (GameInfo_Varible, GameInfo_Data) VALUES ('ClearAutoProduction', '1')");
    addCar(2, 0, 1948);
    addFactory(3, 0, 1, 0, 10);
    exec("UPDATE FactoryInfo SET ToolYears = 1950, SpeedVAL = 20, EfficentcyVAL = 30, QualityVAL = 50");
    exec("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Car_ID, Lines, CurrentMonth_Build, Moral) "
         "VALUES (1, 0, 1, 3, 2, 1, 70, 100)");
    gd->carSalesTotals[2].units = 500;
    row(5, 1, 1, 1, 40);  // the rival's line, kept by its demand
    gd->carSalesTotals[1].units = 40;
    gd->aiProductionManager();
    EXPECT_EQ(value("SELECT CurrentMonth_Build FROM CarManufactor WHERE Car_ID = 2"), "70");
    EXPECT_EQ(value("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible = 'ClearAutoProduction'"), "1");
    // With it on, the pending request is consumed: the player's lines are cleared and planned
    // anew from the next free index (the rival's line holds 5), and the vehicle follows its demand.
    gd->autoProduce = true;
    gd->autoHire = gd->autoWage = false;
    gd->aiProductionManager();
    EXPECT_EQ(value("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible = 'ClearAutoProduction'"), "0");
    EXPECT_EQ(value("SELECT CAST(TOTAL(CurrentMonth_Build) AS INTEGER) FROM CarManufactor WHERE Car_ID = 2"), "500");
    EXPECT_EQ(value("SELECT group_concat(Index_ID) FROM CarManufactor WHERE Company_ID = 0"), "6");
    EXPECT_EQ(value("SELECT Index_ID || ':' || CAST(CurrentMonth_Build AS INTEGER) FROM CarManufactor WHERE "
                    "Company_ID = 1"),
              "5:40");
}

// A production disruption has the automatic production clear the player's lines in the run
// after the month's own and plan them anew: the line of index 1 is kept through the
// disruption's month, replaced in the run after by a line of the next free index (the
// rival's line holds 5), and that one kept.
TEST_F(ProductionManager, ADisruptionClearsThePlayersLinesInTheRunAfterItsMonth) {
    addCar(2, 0, 1948);
    addFactory(3, 0, 1, 0, 10);
    exec("UPDATE FactoryInfo SET ToolYears = 1950, SpeedVAL = 20, EfficentcyVAL = 30, QualityVAL = 50");
    exec("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Car_ID, Lines, CurrentMonth_Build, "
         "MaxMonth_Build, Moral) VALUES (1, 0, 1, 3, 2, 1, 70, 70, 100)");
    gd->autoProduce = true;
    gd->autoHire = gd->autoWage = false;
    gd->carSalesTotals[2].units = 70;
    row(5, 1, 1, 1, 40);
    gd->carSalesTotals[1].units = 40;
    gd->randomCompanyEvent(6, 7, 1950);
    std::vector<std::string> runs;
    for (int run = 0; run < 3; ++run) {
        gd->aiProductionManager();
        runs.push_back(value("SELECT group_concat(Index_ID || ':' || CAST(CurrentMonth_Build AS INTEGER)) FROM "
                             "CarManufactor WHERE Company_ID = 0") +
                       " at stage " + std::to_string(gd->productionDisruptionStage));
    }
    // The countdown goes 1 to 2 in the disruption's month, 2 to 0 in the run that clears.
    EXPECT_EQ(runs, (std::vector<std::string>{"1:70 at stage 2", "6:70 at stage 0", "6:70 at stage 0"}));
}

}  // namespace

namespace {

// The player's vehicle wants 50 and builds 20 in factory 4, which is full and marque-bound,
// so only the search for a line below full speed in any factory finds it. Factory 3 is free
// and takes the missing 30 when it is contented (morale above 70) or when the line in 4
// already runs at full speed and the last search, the most contented free factory, is reached.
// A slow line of the vehicle in the rival's factory 1 is not the player's to grow: 3 takes the 30.
// Factory 4 unbound but with more lines used than it has (2 of 1) is found first by the search
// for a slow line and can give none: the vehicle keeps its line there at full speed but builds
// nothing on it, and the most contented free factory, 3, takes the whole 50.
TEST_F(ProductionManager, ThePlayersShortfallGoesToAContentedFactoryBeforeASlowLine) {
    struct Case {
        int morale;
        double speed;
        int factory, company, city;  // of the line of 20
        int marqueBound, used;       // factory 4's
        const char* lines;           // factory:built
        const char* models3 = "0";   // factory 3's model list
        bool ownMarque = false;      // the vehicle's marque is the player's (Trim 'Player') and factory 4 its own
        bool noMarque = false;       // factory 4 has no creator (-1), and the vehicle's marque names no company
        int free = 3;                // the free factory's number
        int bound = 4;               // factory 4's number
    } cases[] = {{70, 0.9, 4, 0, 2, 1, 1, "4:50"},
                 {71, 0.9, 4, 0, 2, 1, 1, "3:30,4:20"},
                 {70, 1.0, 4, 0, 2, 1, 1, "3:30,4:20"},
                 {70, 0.9, 1, 1, 1, 1, 1, "1:20,3:30"},
                 {70, 0.9, 4, 0, 2, 0, 2, "3:50,4:0"},
                 // A model list naming the vehicle comes before the slow line, contented or not; one
                 // naming only 12 and 22 does not name 2.
                 {70, 0.9, 4, 0, 2, 1, 1, "3:30,4:20", "0,7,2"},
                 {70, 0.9, 4, 0, 2, 1, 1, "4:50", "0,12,22"},
                 // A free factory kept for the vehicle's own marque comes first of all, before the contented
                 // factory 3 that takes the shortfall when factory 4 is kept for another marque.
                 {71, 1.0, 4, 0, 2, 1, 0, "4:50", "0", true},
                 {71, 1.0, 4, 0, 2, 1, 0, "3:30,4:20", "0", false},
                 // A marque that names no company is marque -1, which is a factory's creator where it has none.
                 {71, 1.0, 4, 0, 2, 1, 0, "4:50", "0", false, true},
                 // A contented factory numbered 0 is found like any other, before the slow line anywhere.
                 {71, 0.9, 4, 0, 2, 1, 1, "0:30,4:20", "0", false, false, 0},
                 // So is a marque-bound factory numbered 0 with the slow line, before the most contented one.
                 {70, 0.9, 0, 0, 2, 1, 1, "0:50", "0", false, false, 3, 0},
                 // An unbound factory numbered 0 with the slow line is found before the contented factory 3:
                 // its one line (1 of 1 used, the vehicle's own) is grown from 20 to the whole 50.
                 {71, 0.9, 0, 0, 2, 0, 1, "0:50", "0", false, false, 3, 0}};
    for (const Case& c : cases) {
        exec("DELETE FROM CarManufactor");
        exec("DELETE FROM FactoryInfo WHERE Company_ID = 0");
        exec("DELETE FROM CarInfo WHERE Car_ID = 2");
        addCar(2, 0, 1948);
        addFactory(c.free, 0, 1, 0, 10);
        addFactory(c.bound, 0, 2, 1, 1);
        exec("UPDATE FactoryInfo SET ToolYears = 1950, SpeedVAL = 20, EfficentcyVAL = 30, QualityVAL = 50");
        exec("UPDATE FactoryInfo SET APMorale = " + std::to_string(c.morale) + ", APModelLimit = '" + c.models3 +
             "' WHERE Factory_ID = " + std::to_string(c.free));
        exec("UPDATE FactoryInfo SET APMarqueLimit = " + std::to_string(c.marqueBound) + ", Creator_ID = " +
             (c.ownMarque ? "0" : c.noMarque ? "-1" : "5") + ", CarsInProduction = " + std::to_string(c.used) +
             " WHERE Factory_ID = " + std::to_string(c.bound));
        if (c.ownMarque) exec("UPDATE CarInfo SET Trim = 'Player' WHERE Car_ID = 2");
        exec("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Car_ID, Lines, CurrentMonth_Build, "
             "MaxMonth_Build, Moral, Speed) VALUES (1, " + std::to_string(c.company) + ", " + std::to_string(c.city) + ", " +
             std::to_string(c.factory) + ", 2, 1, 20, 20, 100, " + std::to_string(c.speed) + ")");
        gd->autoProduce = true;
        gd->autoHire = gd->autoWage = false;
        gd->carSalesTotals[2].units = 50;
        gd->aiProductionManager();
        EXPECT_EQ(value("SELECT group_concat(Factory_ID || ':' || CAST(CurrentMonth_Build AS INTEGER)) FROM (SELECT * FROM "
                        "CarManufactor WHERE Car_ID = 2 ORDER BY Factory_ID)"),
                  c.lines)
            << c.morale << " " << c.speed << " " << c.models3 << " " << c.ownMarque << " " << c.noMarque << " free " << c.free << " bound " << c.bound;
    }
}

// With production restricted to regions, the manager hands the player's vehicle to the region
// balance with the cities at war barred: cities 1 and 2 make one region, whose demand of 40 (30 +
// 10 sold in its two cities) goes to the contented factory 3 in city 1 at peace, and to the less
// contented factory 4 in city 2 when city 1 is at war. Either way the player's two offers there
// are locked to the region (district lock 1, distance 20000.5). A fleet order of the vehicle, 10 a
// month, is then balanced like any other vehicle's, the month's sales plus the 10 against the 40 the
// region now builds: 40 sold make it 50, 30 leave it at 40, none cut it to 10.
TEST_F(ProductionManager, ARegionRestrictedPlayerBuildsEachRegionsDemandOutsideTheCitiesAtWar) {
    const struct {
        int government, fleet;  // city 1's government; the fleet order's units a month, 0 for none
        int sold;               // the vehicle's sales of the month
        const char* lines;
        int sold1 = 30;         // sold at the offer in city 1
    } rows[] = {{1, 0, 40, "3:40"}, {-1, 0, 40, "4:40"}, {1, 10, 40, "3:50"}, {1, 10, 30, "3:40"}, {1, 10, 0, "3:10"},
                // Without a fleet order the month's sales are not balanced against the regions' 40; a fleet
                // order of a single unit is balanced, 40 sold and 1 against 40.
                {1, 0, 0, "3:40"}, {1, 1, 40, "3:41"},
                // City 1 without government is not barred: factory 3 there takes the region's demand of 38 + 10,
                // its line counted at half its build, so it grows by the half it lacks to 48, 72, 84, 90, 93, 95
                // and 96; for 30 + 10 it grows to 40, 60, 70, 75, 78, 79 and 80, past 79, which counts the
                // same 39 as 78.
                {0, 0, 48, "3:96", 38}, {0, 0, 40, "3:80", 30}};
    for (const auto& [government, fleet, sold, lines, sold1] : rows) {
        SCOPED_TRACE(std::to_string(government) + " " + std::to_string(fleet));
        exec("DELETE FROM CarManufactor");
        exec("DELETE FROM FactoryInfo WHERE Company_ID = 0");
        exec("DELETE FROM CarDistro");
        exec("DELETE FROM CarInfo WHERE Car_ID = 2");
        exec("DELETE FROM ContractsGranted");
        if (fleet > 0)
            exec("INSERT INTO ContractsGranted (IndexID, CompID, UnitID, RequestType, Active, FleetType, ProjectID, "
                 "UnitsNeededPerMonth, UnitsNeeded, UnitsMovedTotal) VALUES (1, 0, 2, 1, 1, 2, 1, " +
                 std::to_string(fleet) + ", 100, 0)");
        exec("UPDATE CitiesInfo SET REGION = 1");
        exec("UPDATE CitiesInfo SET City_GOVERN = " + std::to_string(government) + " WHERE City_ID = 1");
        addCar(2, 0, 1948);
        addFactory(3, 0, 1, 0, 10);
        addFactory(4, 0, 2, 0, 10);
        exec("UPDATE FactoryInfo SET ToolYears = 1950, SpeedVAL = 20, EfficentcyVAL = 30, QualityVAL = 50");
        exec("UPDATE FactoryInfo SET APMorale = 90 WHERE Factory_ID = 3");
        exec("UPDATE FactoryInfo SET APMorale = 60 WHERE Factory_ID = 4");
        exec("UPDATE CompanyList SET APRegionRestricted = 1 WHERE ID = 0");
        exec("INSERT INTO CarDistro (Index_ID, Company_ID, City_ID, Car_ID, MaxDistance) VALUES (21, 0, 1, 2, 5001), "
             "(22, 0, 2, 2, 5001)");
        gd->playerOfferSales.clear();
        gd->playerOfferSales[21] = OfferSales{2, sold1};
        gd->playerOfferSales[22] = OfferSales{2, 10};
        gd->carSalesTotals[2].units = sold;
        gd->autoProduce = true;
        gd->autoHire = gd->autoWage = false;
        gd->aiProductionManager();
        EXPECT_EQ(value("SELECT group_concat(Factory_ID || ':' || CAST(CurrentMonth_Build AS INTEGER)) FROM (SELECT * FROM "
                        "CarManufactor WHERE Car_ID = 2 ORDER BY Factory_ID)"),
                  lines);
        EXPECT_EQ(value("SELECT group_concat(DistrictLock || '/' || MaxDistance) FROM CarDistro WHERE Company_ID = 0"),
                  "1/20000.5,1/20000.5");
    }
}

// With the head office's city (1) at war, a military fleet contract (request type 0 or 1) limited to the home
// country lets the player build at home although the city is at war; its month's units (the smaller of 10 a
// month and what is left) add to the demand of 50. A full factory (10 of 10 lines) is never taken, not even a
// marque's factory at peace (4) that the order would rank first. A contract of type 2 is no fleet order: the
// factory at war is passed over, and so is a free factory at peace kept for another marque, which a military
// order would rank first; nothing is built. An order limited to another country has no home to build at: the
// free factory at war in the head office's country is passed over too.
TEST_F(ProductionManager, AMilitaryOrderIsBuiltAtHomeInACityAtWar) {
    const struct {
        int type, left, used;
        int marqueFactoryUsed;  // lines in use of 10 at factory 4, -1 for no factory 4
        const char* lines;
        const char* country = "Land";  // the order's country limit; the head office's city is in Land
        bool abroad = false;           // factory 4's city 2 is in another country, without government (0)
        int finish = 0;                // factory 3's months of building left
    } rows[] = {{1, 100, 0, -1, "3:60"}, {0, 100, 0, -1, "3:60"}, {1, 5, 0, -1, "3:55"}, {1, 100, 10, -1, ""},
                {1, 100, 0, 10, "3:60"}, {2, 100, 0, -1, ""},     {2, 100, 0, 0, ""},
                {1, 100, 0, -1, "", "Elsewhere"},
                // A city without government is at peace: the marque's factory abroad there comes first of
                // the home country's and the peaceful ones, and its line, counted at half, builds 120.
                {1, 100, 0, 0, "4:120", "Land", true},
                // A factory still being built is never taken.
                {1, 100, 0, -1, "", "Land", false, 1}};
    for (const auto& row : rows) {
        exec("DELETE FROM CarManufactor");
        exec("DELETE FROM FactoryInfo WHERE Company_ID = 0");
        exec("DELETE FROM CarInfo WHERE Car_ID = 2");
        exec("DELETE FROM ContractsGranted");
        exec("DELETE FROM ContractRequests");
        addCar(2, 0, 1948);
        addFactory(3, 0, 1, row.used, 10);
        if (row.marqueFactoryUsed >= 0) {
            addFactory(4, 0, 2, row.marqueFactoryUsed, 10);
            exec("UPDATE FactoryInfo SET APMarqueLimit = 1, Creator_ID = 5 WHERE Factory_ID = 4");
        }
        exec("UPDATE FactoryInfo SET ToolYears = 1950, SpeedVAL = 20, EfficentcyVAL = 30, QualityVAL = 50");
        exec("UPDATE CitiesInfo SET City_GOVERN = -1 WHERE City_ID = 1");
        exec(std::string("UPDATE CitiesInfo SET ") + (row.abroad ? "City_GOVERN = 0, City_COUNTRY = 'Abroad'" :
                                                                  "City_GOVERN = 1, City_COUNTRY = 'Land'") +
             " WHERE City_ID = 2");
        exec("UPDATE FactoryInfo SET Finish_Turns = " + std::to_string(row.finish) + " WHERE Factory_ID = 3");
        exec("INSERT INTO ContractRequests (IndexID, CountryLimitName) VALUES (1, '" + std::string(row.country) + "')");
        exec("INSERT INTO ContractsGranted (IndexID, CompID, UnitID, RequestType, Active, FleetType, ProjectID, "
             "UnitsNeededPerMonth, UnitsNeeded, UnitsMovedTotal) VALUES (1, 0, 2, " + std::to_string(row.type) +
             ", 1, 1, 1, 10, " + std::to_string(row.left) + ", 0)");
        gd->autoProduce = true;
        gd->autoHire = gd->autoWage = false;
        gd->carSalesTotals[2].units = 50;
        gd->aiProductionManager();
        EXPECT_EQ(value("SELECT IFNULL(group_concat(Factory_ID || ':' || CAST(CurrentMonth_Build AS INTEGER)), '') "
                        "FROM CarManufactor WHERE Car_ID = 2"),
                  row.lines)
            << row.type << " " << row.left << " used " << row.used << ", factory 4 using " << row.marqueFactoryUsed << ", "
            << row.country << (row.abroad ? ", abroad" : "") << ", finishing in " << row.finish;
    }
}

// A factory numbered 0 is found like any other: a rival's only free factory takes the vehicle's line, and so does
// the player's free factory at peace that a military order limited both to the home country and to another one
// takes before the marque's factory at home (APMarqueLimit 1), which is in the city at war; the order's 10 a
// month add to the demand of 50. An order limited to the home country alone takes the marque's factory at home
// first, here the numbered one, before factory 3 at peace.
TEST_F(ProductionManager, AFactoryNumberedZeroIsFound) {
    const struct {
        bool player;
        int factory;
        const char* lines;
        bool homeOnly = false;  // the numbered factory is the marque's at home, factory 3 the one at peace
        int secondUsed = 10;    // the lines used of the rival's factory 2, of 10
    } rows[] = {{false, 0, "0:150"}, {false, 5, "5:150"}, {true, 0, "0:60"}, {true, 5, "5:60"},
                {true, 0, "0:60", true}, {true, 5, "5:60", true},
                // Factory 0, found first with 10 lines free, stays the freest against factory 2's 5.
                {false, 0, "0:150", false, 5}};
    for (const auto& r : rows) {
        exec("DELETE FROM CarManufactor");
        exec("DELETE FROM FactoryInfo");
        exec("DELETE FROM CarInfo WHERE Car_ID = 2");
        exec("DELETE FROM ContractsGranted");
        exec("DELETE FROM ContractRequests");
        gd->carSalesTotals.clear();
        if (r.player) {
            addCar(2, 0, 1948);
            const int home = r.homeOnly ? r.factory : 3, peace = r.homeOnly ? 3 : r.factory;
            addFactory(home, 0, 1, 0, 10);
            addFactory(peace, 0, 2, 0, 10);
            exec("UPDATE FactoryInfo SET APMarqueLimit = 1, Creator_ID = 5 WHERE Factory_ID = " + std::to_string(home));
            exec("UPDATE CitiesInfo SET City_GOVERN = -1 WHERE City_ID = 1");
            exec(std::string("INSERT INTO ContractRequests (IndexID, CountryLimitName) VALUES (1, 'Land'), (2, '") +
                 (r.homeOnly ? "Land" : "Elsewhere") + "')");
            exec("INSERT INTO ContractsGranted (IndexID, CompID, UnitID, RequestType, Active, FleetType, ProjectID, "
                 "UnitsNeededPerMonth, UnitsNeeded, UnitsMovedTotal) VALUES (1, 0, 2, 1, 1, 1, 1, 5, 100, 0), "
                 "(2, 0, 2, 1, 1, 1, 2, 5, 100, 0)");
            gd->autoProduce = true;
            gd->autoHire = gd->autoWage = false;
            gd->carSalesTotals[2].units = 50;
        } else {
            addFactory(r.factory, 1, 1, 0, 10);
            addFactory(2, 1, 2, r.secondUsed, 10);
            exec("UPDATE CitiesInfo SET City_GOVERN = 1");
            gd->carSalesTotals[1].units = 150;
        }
        exec("UPDATE FactoryInfo SET ToolYears = 1950, SpeedVAL = 20, EfficentcyVAL = 30, QualityVAL = 50");
        gd->aiProductionManager();
        EXPECT_EQ(value("SELECT IFNULL(group_concat(Factory_ID || ':' || CAST(CurrentMonth_Build AS INTEGER)), '') FROM "
                        "CarManufactor"),
                  r.lines)
            << (r.player ? "the player's " : "the rival's ") << r.factory << (r.homeOnly ? " at home" : "");
    }
}

// A supply contract's line goes to the freest factory whose morale is above 30: factory 2 has
// ten free lines, factory 1 eight. The first line of no lines at all is numbered 1.
TEST_F(ProductionManager, AContractLineNeedsAFactoryMoraleAbove30) {
    exec("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Status, Req_Manu, Unit_Manu_Cost) VALUES (4, 1, 1, 49, 300)");
    exec("INSERT INTO ContractsGranted (IndexID, CompID, UnitID, RequestType, Active, UnitsNeededPerMonth) VALUES "
         "(1, 1, 4, 6, 1, 10)");
    exec("UPDATE FactoryInfo SET MaxCarsInProduction = 8 WHERE Factory_ID = 1");
    for (auto [morale, factory] : {std::pair{30, "1"}, std::pair{31, "2"}}) {
        exec("DELETE FROM CarManufactor");
        exec("UPDATE FactoryInfo SET CarsInProduction = 0, APMorale = " + std::to_string(morale) + " WHERE Factory_ID = 2");
        gd->aiProductionManager();
        EXPECT_EQ(value("SELECT group_concat(Index_ID || ':' || Factory_ID) FROM CarManufactor WHERE ChassisContract = 1"),
                  std::string("1:") + factory)
            << morale;
    }
}

// With the head office's city (1) at war, a supply contract's line still goes first to the supplier's freest
// factory outside the cities at war, numbered 0 or not, and a city without government (0) is not at war; only
// when there is none do the factories at war in the head office's country count, the freest first. With the head
// office at peace, or with the only free factory at war abroad, nothing is built. The line is numbered 1 (no
// lines yet) and builds 50 / (49 + 1) x 10 x ((1950 - 1899) + 20 + 30) + 50 = 1,060 of the need of 1,000.
TEST_F(ProductionManager, AContractLineFallsBackOnTheHomeCountryAtWar) {
    exec("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Status, Req_Manu, Unit_Manu_Cost) VALUES (4, 1, 1, 49, 300)");
    exec("INSERT INTO ContractsGranted (IndexID, CompID, UnitID, RequestType, Active, UnitsNeededPerMonth) VALUES "
         "(1, 1, 4, 6, 1, 1000)");
    const struct {
        int hqGovernment, otherGovernment;  // of city 1, the head office's, and of city 2
        const char* otherCountry;
        int other;     // the number of the factory in city 2, which has 5 lines free
        int homeFree;  // factory 1's free lines in city 1
        const char* line;  // index, factory, city, lines, units a month, amount, unit cost
    } rows[] = {{-1, 1, "Land", 0, 10, "1 0 2 1 1000 1060 300"},  {-1, 1, "Land", 2, 10, "1 2 2 1 1000 1060 300"},
                {-1, 0, "Land", 2, 10, "1 2 2 1 1000 1060 300"},  {-1, -1, "Land", 2, 10, "1 1 1 1 1000 1060 300"},
                {-1, -1, "Land", 2, 0, "1 2 2 1 1000 1060 300"},  {1, -1, "Land", 2, 0, ""},
                {-1, -1, "Abroad", 2, 0, ""}};
    for (const auto& r : rows) {
        exec("DELETE FROM CarManufactor");
        exec("DELETE FROM FactoryInfo");
        addFactory(1, 1, 1, 10 - r.homeFree, 10);
        addFactory(r.other, 1, 2, 5, 10);
        exec("UPDATE FactoryInfo SET ToolYears = 1950, SpeedVAL = 20, EfficentcyVAL = 30, QualityVAL = 50");
        exec("UPDATE CitiesInfo SET City_GOVERN = " + std::to_string(r.hqGovernment) + " WHERE City_ID = 1");
        exec("UPDATE CitiesInfo SET City_GOVERN = " + std::to_string(r.otherGovernment) + ", City_COUNTRY = '" +
             r.otherCountry + "' WHERE City_ID = 2");
        gd->aiProductionManager();
        EXPECT_EQ(value("SELECT IFNULL(group_concat(Index_ID || ' ' || Factory_ID || ' ' || City_ID || ' ' || Lines || ' ' || "
                        "CurrentMonth_Build || ' ' || ComponentContructionAmount || ' ' || Unit_Cost, ', '), '') FROM "
                        "CarManufactor WHERE ChassisContract = 1"),
                  r.line)
            << r.hqGovernment << " " << r.otherGovernment << " " << r.otherCountry << " factory " << r.other << ", "
            << r.homeFree << " free at home";
    }
}

// A fleet order lists its vehicle whatever its state: out of production (status 0) it loses its line; still
// being finished (3 months left) it is balanced, the 40 sold and the order's 10 a month against the 40 it
// builds, and the 10 go to factory 2, the freest. Without the order, or with an order no longer active, neither is
// managed and the line stays.
TEST_F(ProductionManager, AFleetOrderListsItsVehicleWhateverItsState) {
    const struct {
        int status, completion;
        bool fleet;
        const char* lines;  // factory:built
        int active = 1;     // the order's
    } rows[] = {{0, 0, true, ""},          {0, 0, false, "1:40"},       {1, 3, true, "1:40,2:10"}, {1, 3, false, "1:40"},
                {0, 0, true, "1:40", 0}};
    for (const auto& r : rows) {
        exec("DELETE FROM CarManufactor");
        exec("DELETE FROM ContractsGranted");
        row(1, 1, 1, 1, 40);
        exec("UPDATE CarInfo SET Status = " + std::to_string(r.status) + ", Completion_Time = " +
             std::to_string(r.completion) + " WHERE Car_ID = 1");
        if (r.fleet)
            exec("INSERT INTO ContractsGranted (IndexID, CompID, UnitID, RequestType, Active, UnitsNeededPerMonth, "
                 "UnitsNeeded, UnitsMovedTotal) VALUES (1, 1, 1, 0, " + std::to_string(r.active) + ", 10, 100, 0)");
        gd->carSalesTotals[1].units = 40;
        gd->aiProductionManager();
        EXPECT_EQ(value("SELECT IFNULL(group_concat(Factory_ID || ':' || CAST(CurrentMonth_Build AS INTEGER)), '') FROM "
                        "(SELECT * FROM CarManufactor ORDER BY Factory_ID)"),
                  r.lines)
            << "status " << r.status << ", " << r.completion << " months left" << (r.fleet ? ", ordered" : "")
            << (r.active ? "" : ", inactive");
    }
}

// The player's first vehicle in a run releases the district locks of offers whose reach is
// below 20001; a reach of 20001 is left as it is.
TEST_F(ProductionManager, ThePlayersRunReleasesDistrictLocksBelow20001) {
    addCar(2, 0, 1948);
    addFactory(3, 0, 1, 0, 10);
    exec("UPDATE FactoryInfo SET ToolYears = 1950, SpeedVAL = 20, EfficentcyVAL = 30, QualityVAL = 50");
    exec("INSERT INTO CarDistro (Index_ID, Company_ID, City_ID, Car_ID, DistrictName, DistrictLock, LockDistance, "
         "MaxDistance) VALUES (1, 0, 1, 2, 'North', 1, 300, 20000), (2, 0, 2, 2, 'South', 1, 300, 20001), "
         "(3, 1, 1, 1, 'East', 1, 300, 500)");
    gd->autoProduce = true;
    gd->autoHire = gd->autoWage = false;
    gd->carSalesTotals[2].units = 50;
    // The regions' lock flags are the region-restricted run's: this run leaves them as they are.
    for (bool& refresh : gd->regionDistrictRefresh) refresh = true;
    gd->aiProductionManager();
    EXPECT_EQ(column("SELECT DistrictName || '/' || DistrictLock || '/' || LockDistance || '/' || MaxDistance FROM CarDistro "
                     "ORDER BY Index_ID"),
              (std::vector<std::string>{"/0/0/20002", "South/1/300/20001", "East/1/300/500"}));
    for (bool refresh : gd->regionDistrictRefresh) EXPECT_TRUE(refresh);
}

}  // namespace
