// Company-wide changes to the player's company, the quick staffing fill and the month's
// research effects, with figures worked by hand on the small market world.
#include <algorithm>
#include <functional>
#include <vector>

#include "base/FastPow.h"
#include "data/testing/MarketWorld.h"

namespace {

class CompanyWide : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        car(10, 0, 60, 1000);
        car(11, 1, 60, 1000);
        branch(1, 0, 1);
        branch(2, 1, 1);
        offer(1, 0, 1, 1, 10, 1000);
        offer(2, 1, 2, 1, 11, 1000);
        line(1, 0, 5, 1, 10, 0);
        line(2, 0, 5, 1, 10, 0);
        line(3, 1, 6, 1, 11, 0);
        sql("UPDATE CarManufactor SET EngineContract = 1 WHERE Index_ID = 2");
        // The offices the scaling reads, in place of the world's.
        sql("DELETE FROM Marketing; INSERT INTO Marketing (IndexID, CompanyID, City, NewspaperBudget, "
            "NewspapersPercentage, Wages) VALUES "
            "(1, 0, 1, 100, 0.6, 10), (2, 1, 1, 100, 1.5, 10)");
    }
    std::string row(const std::string& sql) { return value(sql); }
};

TEST_F(CompanyWide, EachKindScalesItsOwnFiguresOfThePlayer) {
    sql("UPDATE CarInfo SET Wages = 10; INSERT INTO EngineInfo (Engine_ID, Company_ID, Wages) VALUES (91, 0, 10), "
        "(92, 1, 10); INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Wages) VALUES (91, 0, 10), (92, 1, 10); "
        "INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Wages) VALUES (91, 0, 10), (92, 1, 10)");
    struct Case {
        int kind;
        float factor;
        const char* query;
        const char* expected;
    } cases[] = {
        {1, 2, "SELECT group_concat(Wages) FROM (SELECT Wages FROM CarManufactor ORDER BY Index_ID)", "20,10,10"},
        {2, 2, "SELECT group_concat(Employee_Wage) FROM (SELECT * FROM BranchInfo ORDER BY Branch_ID)", "20,10"},
        {4, 2, "SELECT group_concat(Wages) FROM (SELECT * FROM Marketing ORDER BY IndexID)", "20,10"},
        {5, 2, "SELECT group_concat(ADMIN_WAGES) FROM (SELECT * FROM CompanyList ORDER BY ID)", "20,10"},
        // the design staff of engines, chassis, vehicles and gearboxes, the player's (first) and the rival's
        {3, 2,
         "SELECT (SELECT group_concat(Wages) FROM (SELECT * FROM EngineInfo WHERE Engine_ID > 90 ORDER BY Engine_ID)) "
         "|| '|' || (SELECT group_concat(Wages) FROM (SELECT * FROM ChassisInfo WHERE Chassis_ID > 90 ORDER BY "
         "Chassis_ID)) || '|' || (SELECT group_concat(Wages) FROM (SELECT * FROM CarInfo ORDER BY Car_ID)) || '|' || "
         "(SELECT group_concat(Wages) FROM (SELECT * FROM GearboxInfo WHERE Gearbox_ID > 90 ORDER BY Gearbox_ID))",
         "20,10|20,10|20,10|20,10"},
        {7, 0, "SELECT group_concat(SellPrice) FROM (SELECT * FROM CarDistro ORDER BY Index_ID)", "0,1000"},
        // budget 100 x 2; share 0.6 x 2 = 1.2 held at 1; the rival's 1.5 also held at 1
        {8, 2,
         "SELECT group_concat(NewspaperBudget || '/' || NewspapersPercentage) FROM (SELECT * FROM Marketing ORDER BY "
         "IndexID)",
         "200/1.0,100/1.0"},
        // 0.9 + 0.3 x (1 x 0.5)
        {11, 1, "SELECT AUTO_WAGE_MARGIN FROM CompanyList WHERE ID = 0", "1.05"},
        // kind 6 scales the wages of kinds 1 to 5 at once: 20 x 2 each (the design staff's last table here)
        {6, 2,
         "SELECT (SELECT group_concat(Wages) FROM (SELECT Wages FROM CarManufactor ORDER BY Index_ID)) || '|' || "
         "(SELECT group_concat(Employee_Wage) FROM (SELECT * FROM BranchInfo ORDER BY Branch_ID)) || '|' || "
         "(SELECT group_concat(Wages) FROM (SELECT * FROM Marketing ORDER BY IndexID)) || '|' || "
         "(SELECT group_concat(ADMIN_WAGES) FROM (SELECT * FROM CompanyList ORDER BY ID)) || '|' || "
         "(SELECT group_concat(Wages) FROM (SELECT * FROM GearboxInfo WHERE Gearbox_ID > 90 ORDER BY Gearbox_ID))",
         "40,10,10|40,10|40,10|40,10|40,10"},
    };
    for (const Case& c : cases) {
        gd->adjustCompanyWide(0, c.factor, c.kind);
        EXPECT_EQ(row(c.query), c.expected) << c.kind;
    }
    // Kinds outside 1..11 change nothing.
    const std::string before = row("SELECT group_concat(Wages) FROM CarManufactor") +
                               row("SELECT group_concat(SellPrice) FROM CarDistro");
    gd->adjustCompanyWide(0, 3, 0);
    gd->adjustCompanyWide(0, 3, 12);
    EXPECT_EQ(row("SELECT group_concat(Wages) FROM CarManufactor") + row("SELECT group_concat(SellPrice) FROM CarDistro"),
              before);
    // A change stopped by a database error part-way keeps none of it: the design staff of the
    // engines and chassis raised and the gearboxes' not would be half a company-wide change.
    const char* designWages = "SELECT (SELECT group_concat(Wages) FROM EngineInfo) || '|' || (SELECT group_concat(Wages) "
                              "FROM ChassisInfo) || '|' || (SELECT group_concat(Wages) FROM GearboxInfo)";
    const std::string wages = row(designWages);
    sql("CREATE TRIGGER stopped BEFORE UPDATE ON GearboxInfo BEGIN SELECT RAISE(ABORT, 'full'); END");
    gd->adjustCompanyWide(0, 2, 3);
    EXPECT_EQ(row(designWages), wages);
}

TEST_F(CompanyWide, AMarketingShareIsHeldAtTheFullBudgetOnlyAboveIt) {
    // The player's shares doubled: 0.475 -> 0.95 stays, 0.5 -> 1 stays, 0.505 -> 1.01 held at 1.
    // The rival's shares are not scaled: 0.95 stays and 1.5 is held at 1 all the same.
    sql("DELETE FROM Marketing; INSERT INTO Marketing (IndexID, CompanyID, City, NewspaperBudget, "
        "NewspapersPercentage, Wages) VALUES (1, 0, 1, 100, 0.475, 10), (2, 0, 2, 100, 0.5, 10), "
        "(3, 0, 3, 100, 0.505, 10), (4, 1, 1, 100, 0.95, 10), (5, 1, 2, 100, 1.5, 10)");
    gd->adjustCompanyWide(0, 2, 8);
    EXPECT_EQ(row("SELECT group_concat(NewspapersPercentage, ' ') FROM (SELECT * FROM Marketing ORDER BY IndexID)"),
              "0.95 1.0 1.0 0.95 1.0");
}

TEST_F(CompanyWide, TheFactorAndTheRetoolShareGoInWithSixDecimals) {
    // A slider at 0.35 gives the factor 0.7f (0.699999988 as a float): written with six
    // decimals it scales by 0.7 exactly. Retooling moves by half of it, 0.35.
    sql("UPDATE Marketing SET NewspaperBudget = 10000 WHERE IndexID = 1");
    sql("UPDATE CompanyList SET ADMIN_WAGES = 10000 WHERE ID = 0");
    sql("UPDATE CarDistro SET SellPrice = 1000 WHERE Company_ID = 0");
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, BuildYear, Max_OverallVAL, Max_EfficentcyVAL, "
        "Max_QualityVAL, Max_SpeedVAL, OverallVAL, EfficentcyVAL, QualityVAL, SpeedVAL) VALUES "
        "(5, 0, 1, 1940, 1, 1, 1, 1, 0.4, 0.4, 0.4, 0.4)");
    sql("UPDATE BranchInfo SET Dealer_Resources = 0.8, Max_Dealer_Resources = 1 WHERE Company_ID = 0");
    struct Case {
        int kind;
        const char* query;
        const char* expected;
    } cases[] = {
        // 10,000 x 0.7, cast to whole dollars: 7,000 (not 6,999)
        {8, "SELECT NewspaperBudget FROM Marketing WHERE IndexID = 1", "7000"},
        {5, "SELECT printf('%.6f', ADMIN_WAGES) FROM CompanyList WHERE ID = 0", "7000.000000"},
        {7, "SELECT printf('%.6f', SellPrice) FROM CarDistro WHERE Company_ID = 0", "700.000000"},
        // each of the four figures 0.4 + (1 - 0.4) x 0.35 = 0.61, the wear reset to 1 and the tools dated
        // (1940 + 1950) / 2
        {9,
         "SELECT printf('%.9f %.9f %.9f %.9f', OverallVAL, EfficentcyVAL, QualityVAL, SpeedVAL) || ' ' || EquipWearVAL "
         "|| ' ' || ToolYears FROM FactoryInfo WHERE Factory_ID = 5",
         "0.610000000 0.610000000 0.610000000 0.610000000 1.0 1945"},
        // 0.8 + (1 - 0.8) x 0.35 = 0.87
        {10, "SELECT printf('%.9f', Dealer_Resources) FROM BranchInfo WHERE Company_ID = 0", "0.870000000"},
    };
    for (const Case& c : cases) {
        gd->adjustCompanyWide(0, 0.35f * 2, c.kind);
        EXPECT_EQ(row(c.query), c.expected) << c.kind;
    }
}

TEST_F(CompanyWide, RetoolingEveryFactoryAndBranchBooksItsCost) {
    // Factory 5 is half-way to its maxima: A = 4 + 1 = 5, B = 2 + 1 = 3, p = 100 - 60 = 40.
    // Factory 7 is at its maxima: p = 0, only the yearly part is charged.
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, BuildYear, Max_OverallVAL, Max_EfficentcyVAL, "
        "Max_QualityVAL, Max_SpeedVAL, OverallVAL, EfficentcyVAL, QualityVAL, SpeedVAL, EquipWearVAL) VALUES "
        "(5, 0, 1, 1940, 1, 1, 1, 1, 0.5, 0.5, 0.5, 0.5, 0.2), (7, 0, 2, 1940, 1, 1, 1, 1, 1, 1, 1, 1, 0.2)");
    gd->adjustCompanyWide(0, 2.0f, 9);
    const float yearly = gd->yearFactor1_012 * 15000.0f;
    const auto halfWay = static_cast<std::int64_t>(fastPow(1.05f, 1950 - 1940 + 1) * 5000.0f * 40 + yearly);
    EXPECT_EQ(row("SELECT group_concat(Cost) FROM (SELECT * FROM MiscExpenditures WHERE CostType = 'RetoolFact' ORDER BY "
                  "IndexID)"),
              std::to_string(halfWay) + "," + std::to_string(static_cast<std::int64_t>(yearly)));
    EXPECT_EQ(row("SELECT OverallVAL || ':' || SpeedVAL || ':' || EquipWearVAL || ':' || ToolYears FROM FactoryInfo "
                  "WHERE Factory_ID = 5"),
              "1.0:1.0:1.0:1945");

    // A branch whose maxima are all 0 is 100 % short: (1950 - 1940 + 21) x 100 x 5 = 15,500.
    sql("UPDATE BranchInfo SET YearBuilt = 1940, Max_Dealer_Resources = 0, Max_Sales_Resources = 0, Max_Personnal = 0, "
        "Max_Sales_Efficiency = 0");
    gd->adjustCompanyWide(0, 2.0f, 10);
    EXPECT_EQ(row("SELECT Cost FROM MiscExpenditures WHERE CostType = 'RetoolBranch'"), "15500");
    EXPECT_FALSE(logged("Exception Occured"));
}

// The missing percentage p = |100 - B / A x 100| in whole percent: for a factory A and B are the sums of
// the four maxima and of the four values, each plus 1, and the cost is 1.05^(year - built + 1) x 5,000
// x p + the year's 1.012 factor x 15,000; for a branch there is no 1, p is 100 when the maxima sum to 0,
// and the cost is (year - built + 21) x p x 5. Built 1940, retooled 1950.
TEST_F(CompanyWide, RetoolCostsByTheMissingPercentage) {
    const struct {
        const char* what;
        float maxima[4], values[4];
        int p;
    } factories[] = {
        {"half-way: A 5, B 3", {1, 1, 1, 1}, {0.5f, 0.5f, 0.5f, 0.5f}, 40},
        {"above the maxima: B 9", {1, 1, 1, 1}, {2, 2, 2, 2}, 80},
        {"no maxima and no values: A = B = 1", {0, 0, 0, 0}, {0, 0, 0, 0}, 0},
        {"maxima summing to -1: A 0", {-1, 0, 0, 0}, {0, 0, 0, 0}, 100},
    };
    for (const auto& f : factories) {
        SCOPED_TRACE(f.what);
        float maxima[4], values[4];
        std::copy(f.maxima, f.maxima + 4, maxima);
        std::copy(f.values, f.values + 4, values);
        EXPECT_EQ(gd->factoryRetoolCost(maxima, values, 1940, 1950),
                  static_cast<std::int64_t>(fastPow(1.05f, 11) * 5000.0f * static_cast<float>(f.p) +
                                            gd->yearFactor1_012 * 15000.0f));
    }
    const struct {
        const char* what;
        double maxima[4], values[4];
        std::int64_t cost;
    } branches[] = {
        {"half-way: p 50", {100, 100, 100, 100}, {50, 50, 50, 50}, 31 * 50 * 5},
        {"a quarter there: p 75", {100, 100, 100, 100}, {25, 25, 25, 25}, 31 * 75 * 5},
        {"above the maxima: p |-50|", {100, 100, 100, 100}, {150, 150, 150, 150}, 31 * 50 * 5},
        {"396 of 400: p 1", {100, 100, 100, 100}, {100, 100, 100, 96}, 31 * 1 * 5},
        {"399 of 400: p 0.25 cut to 0", {100, 100, 100, 100}, {100, 100, 100, 99}, 0},
        {"no maxima: p 100", {0, 0, 0, 0}, {10, 0, 0, 0}, 31 * 100 * 5},
    };
    for (const auto& b : branches) {
        SCOPED_TRACE(b.what);
        double maxima[4], values[4];
        std::copy(b.maxima, b.maxima + 4, maxima);
        std::copy(b.values, b.values + 4, values);
        EXPECT_EQ(GameData::branchRetoolCost(maxima, values, 1940, 1950), b.cost);
    }
}

// A factory's retooling costs its share of the full price, but at least 1.01^51 x 15,000 = 24,889 in 1950
// (fast power 1.6592865); a branch's has no floor.
TEST_F(CompanyWide, AFactoryRetoolingCostsAtLeastTheYearsFloor) {
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, BuildYear) VALUES (5, 0, 1, 1940)");
    const struct {
        int kind;
        std::uint64_t fullCost;
        const char* cost;
    } rows[] = {{0, 40000, "24889"}, {0, 49776, "24889"}, {0, 49780, "24890"}, {1, 40000, "20000"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.kind) + " " + std::to_string(r.fullCost));
        sql("DELETE FROM MiscExpenditures");
        gd->retoolFactoriesAndBranches(1, r.kind, r.fullCost, 0.5f);
        EXPECT_EQ(row("SELECT Cost FROM MiscExpenditures"), r.cost);
    }
}

// A branch figure moves toward its maximum worked in percent: (v x 100 + (m x 100 - v x 100) x share)
// / 100, so 0.8 of 1.0 by a quarter is exactly 0.85 (v + (m - v) x share gives 0.8500000000000001).
TEST_F(CompanyWide, ABranchRetoolingMovesItsFiguresInPercent) {
    const struct {
        double value, maximum;
        float share;
        const char* exact;  // the stored figure compared exactly with this literal
    } rows[] = {{0.8, 1.0, 0.25f, "0.85"}, {0.5, 0.9, 0.5f, "0.7"}, {0.3, 0.3, 0.5f, "0.3"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.exact);
        sql("UPDATE BranchInfo SET Dealer_Resources = " + std::to_string(r.value) + ", Max_Dealer_Resources = " +
            std::to_string(r.maximum) + " WHERE Company_ID = 0 AND City_ID = 1");
        gd->retoolFactoriesAndBranches(1, 1, 0, r.share);
        EXPECT_EQ(row(std::string("SELECT Dealer_Resources = ") + r.exact +
                      " FROM BranchInfo WHERE Company_ID = 0 AND City_ID = 1"),
                  "1");
    }
}

TEST_F(CompanyWide, QuickFillStaffsAtTheLocalWageAndMeetsStrikeDemands) {
    // City wage 20 everywhere. Branch staff: ROUND(20 x 1.55) + 2 = 33, raised to a demand of 40.
    sql("UPDATE BranchInfo SET Current_Max_Employees = 15, Employees = 3");
    branch(3, 0, 2);
    sql("INSERT INTO Strike (IndexID, Type, TypeID, CompanyID, CityID, ReqWage, Strike) VALUES "
        "(1, 1, 1, 0, 1, 40, 1), (2, 6, -1, 0, 2, 50, 1)");
    gd->quickComputingFIller(0, 1);
    EXPECT_EQ(row("SELECT group_concat(Branch_ID || ':' || Employees || ':' || Employee_Wage) FROM (SELECT * FROM "
                  "BranchInfo ORDER BY Branch_ID)"),
              "1:15:40,2:3:10,3:10:33");
    // Administration at the headquarters: ROUND(20 x 2.75) + 2 = 57, above the demand of 50.
    gd->quickComputingFIller(0, 4);
    EXPECT_EQ(row("SELECT ADMIN_WAGES FROM CompanyList WHERE ID = 0"), "57");
    // A demand above the fill raises it, a bare demand as well as a walk-out: 60, not 57. The rival's
    // demand of 90 is not the player's, and the rival's wage stays.
    sql("INSERT INTO Strike (IndexID, Type, TypeID, CompanyID, CityID, ReqWage, Strike) VALUES "
        "(3, 6, -1, 0, 1, 60, 0), (4, 6, -1, 1, 2, 90, 1)");
    gd->quickComputingFIller(0, 4);
    EXPECT_EQ(row("SELECT group_concat(ADMIN_WAGES) FROM (SELECT * FROM CompanyList ORDER BY ID)"), "60,10");
    sql("DELETE FROM Strike WHERE IndexID > 2");
    // Factory lines: 4 over strength go to the furlough pool; ROUND(20 x 0.75) + 2 = 17 on
    // vehicle lines only.
    sql("UPDATE CarManufactor SET Current_Employees = 14, Max_Employees = 10; UPDATE CompanyList SET "
        "FurloughedEmployees = 1 WHERE ID = 0");
    gd->quickComputingFIller(0, 0);
    EXPECT_EQ(row("SELECT group_concat(Current_Employees || ':' || Wages) FROM (SELECT * FROM CarManufactor ORDER BY "
                  "Index_ID)"),
              "10:17,14:10,14:10");
    EXPECT_EQ(row("SELECT FurloughedEmployees FROM CompanyList WHERE ID = 0"), "5");
    EXPECT_FALSE(logged("Exception Occured"));
    // Lines under strength take their staff back from the pool, which does not fall below 0, and the
    // hiring lifts the lines' morale by hired / furloughed x 0.5: 4 of 8 add 0.25, 4 of 1 add 2.
    const struct {
        int furloughed;
        const char* poolAfter;
        double boost;
    } hires[] = {{8, "4", 0.25}, {1, "0", 2.0}};
    for (const auto& h : hires) {
        gd->moraleBoostLimit = 0;
        sql("UPDATE CarManufactor SET Current_Employees = 6, Max_Employees = 10, Moral = 50; UPDATE CompanyList SET "
            "FurloughedEmployees = " + std::to_string(h.furloughed) + " WHERE ID = 0");
        gd->quickComputingFIller(0, 0);
        EXPECT_EQ(row("SELECT FurloughedEmployees FROM CompanyList WHERE ID = 0"), h.poolAfter) << h.furloughed;
        EXPECT_EQ(row("SELECT Current_Employees FROM CarManufactor ORDER BY Index_ID LIMIT 1"), "10");
        EXPECT_DOUBLE_EQ(std::stod(row("SELECT Moral FROM CarManufactor ORDER BY Index_ID LIMIT 1")), 50 + h.boost)
            << h.furloughed;
    }
    sql("UPDATE CompanyList SET FurloughedEmployees = 5 WHERE ID = 0");

    // A filling statement that fails leaves the furlough pool as it was already settled.
    sql("UPDATE CarManufactor SET Current_Employees = 14, Max_Employees = 10");
    sql("CREATE TRIGGER refuseFill BEFORE UPDATE OF Current_Employees ON CarManufactor BEGIN SELECT RAISE(ABORT, "
        "'refused'); END");
    gd->quickComputingFIller(0, 0);
    EXPECT_EQ(row("SELECT FurloughedEmployees FROM CompanyList WHERE ID = 0"), "9");
    EXPECT_TRUE(logged("\n Exception Occurred quickComputingFIller \n"));
}

// Kind 5 fills the five kinds 0 to 4 at once, at city wage 20: factory lines ROUND(15) + 2 = 17,
// branches ROUND(31) + 2 = 33, engineers ROUND(46) + 2 = 48, marketing ROUND(30) + 2 = 32 and the
// administration ROUND(55) + 2 = 57; the rival's staff and the contract line stay as they were.
TEST_F(CompanyWide, QuickFillOfEveryKindFillsEachOfTheFive) {
    sql("UPDATE CarManufactor SET Current_Employees = 14, Max_Employees = 10; "
        "UPDATE BranchInfo SET Current_Max_Employees = 15, Employees = 3; "
        "UPDATE CarInfo SET Engineers = 0, MaxEngineers = 4, Wages = 10; "
        "UPDATE Marketing SET Employees = 0, MaxEmployes = 3; UPDATE CompanyList SET ADMIN_WAGES = 10");
    gd->quickComputingFIller(0, 5);
    EXPECT_EQ(row("SELECT group_concat(Current_Employees || ':' || Wages) FROM (SELECT * FROM CarManufactor ORDER BY "
                  "Index_ID)"),
              "10:17,14:10,14:10");
    EXPECT_EQ(row("SELECT group_concat(Employees || ':' || Employee_Wage) FROM (SELECT * FROM BranchInfo ORDER BY "
                  "Branch_ID)"),
              "15:33,3:10");
    EXPECT_EQ(row("SELECT group_concat(Engineers || ':' || Wages) FROM (SELECT * FROM CarInfo ORDER BY Car_ID)"),
              "4:48,0:10");
    EXPECT_EQ(row("SELECT group_concat(Employees || ':' || Wages) FROM (SELECT * FROM Marketing ORDER BY IndexID)"),
              "3:32,0:10");
    EXPECT_EQ(row("SELECT group_concat(ADMIN_WAGES) FROM (SELECT * FROM CompanyList ORDER BY ID)"), "57,10");
}

// Engineers and research teams are paid by the headquarters' wage (city 2, 30): ROUND(30 x 2.3) + 2 = 71;
// marketing staff by their office's city (city 1, 21): ROUND(31.5) + 2 = 34, the half rounded up. Demands
// then raise what is below them; the rival's staff and an unfunded research line stay as they were.
TEST_F(CompanyWide, QuickFillPaysEngineersByTheHeadquartersAndMarketingByTheOffice) {
    sql("UPDATE CitiesInfo SET City_WAGE = 21 WHERE City_ID = 1; "
        "UPDATE CitiesInfo SET City_WAGE = 30 WHERE City_ID = 2");
    const struct {
        const char* what;
        int kind;
        const char* strikes;  // Type, TypeID, CompanyID, CityID, ReqWage, Strike
        const char* after;
    } rows[] = {
        {"engineers: 71 at every design and funded research", 2, "",
         "4:71 | 4:71 | 4:71 | 10:4:71 11:0:10 | 1:6:71 2:0:10 3:0:10 | 1:0:10 2:0:10"},
        {"engineers: a walk-out at 75 in any design office lifts them all", 2, "(4, 1, 0, 2, 75, 1)",
         "4:75 | 4:75 | 4:75 | 10:4:75 11:0:10 | 1:6:75 2:0:10 3:0:10 | 1:0:10 2:0:10"},
        {"engineers: a walk-out at 70 is below the fill", 2, "(9, 1, 0, 2, 70, 1)",
         "4:71 | 4:71 | 4:71 | 10:4:71 11:0:10 | 1:6:71 2:0:10 3:0:10 | 1:0:10 2:0:10"},
        {"engineers: the rival's bare demands reach the player's own research line and chassis", 2,
         "(9, 1, 1, 2, 80, 0), (3, 1, 1, 1, 76, 0)",
         "4:71 | 4:71 | 4:76 | 10:4:71 11:0:10 | 1:6:80 2:0:10 3:0:10 | 1:0:10 2:0:10"},
        // Office 1 is the player's (company 0): its wage 10 is below the demand, so it becomes 90.
        {"engineers: a bare marketing demand lifts the player's office it names", 2, "(7, 1, 0, 1, 90, 0)",
         "4:71 | 4:71 | 4:71 | 10:4:71 11:0:10 | 1:6:71 2:0:10 3:0:10 | 1:0:90 2:0:10"},
        {"marketing: 34 at the player's office", 3, "",
         "0:10 | 0:10 | 0:10 | 10:0:10 11:0:10 | 1:0:10 2:0:10 3:0:10 | 1:3:34 2:0:10"},
        {"marketing: a walk-out at 35 in the office's city", 3, "(7, 1, 0, 1, 35, 1)",
         "0:10 | 0:10 | 0:10 | 10:0:10 11:0:10 | 1:0:10 2:0:10 3:0:10 | 1:3:35 2:0:10"},
        {"marketing: at 34 nothing to raise, and another city's demand is not this office's", 3,
         "(7, 1, 0, 1, 34, 1), (7, 1, 0, 2, 90, 1)",
         "0:10 | 0:10 | 0:10 | 10:0:10 11:0:10 | 1:0:10 2:0:10 3:0:10 | 1:3:34 2:0:10"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        sql("DELETE FROM Strike; DELETE FROM Researching; "
            "UPDATE GearboxInfo SET Engineers = 0, MaxEngineers = 4, Wages = 10; "
            "UPDATE EngineInfo SET Engineers = 0, MaxEngineers = 4, Wages = 10; "
            "UPDATE ChassisInfo SET Engineers = 0, MaxEngineers = 4, Wages = 10; "
            "UPDATE CarInfo SET Engineers = 0, MaxEngineers = 4, Wages = 10; "
            "UPDATE Marketing SET Employees = 0, MaxEmployes = 3, Wages = 10");
        // Research lines 1 (funded) and 2 (not) of the player, 3 of the rival.
        sql("INSERT INTO Researching (Type, Amount, Employees, MaxEmployees, Wages, Moral, CompanyID, Percent, Effect, "
            "Lock) VALUES (1, 100, 0, 6, 10, 100, 0, 0, 0, 0), (2, 0, 0, 6, 10, 100, 0, 0, 0, 0), "
            "(3, 100, 0, 6, 10, 100, 1, 0, 0, 0)");
        if (*r.strikes)
            sql(std::string("INSERT INTO Strike (Type, TypeID, CompanyID, CityID, ReqWage, Strike) VALUES ") +
                r.strikes);
        gd->quickComputingFIller(0, r.kind);
        std::string staffed;
        for (const char* q :
             {"SELECT Engineers || ':' || Wages FROM GearboxInfo", "SELECT Engineers || ':' || Wages FROM EngineInfo",
              "SELECT Engineers || ':' || Wages FROM ChassisInfo",
              "SELECT group_concat(Car_ID || ':' || Engineers || ':' || Wages, ' ') FROM (SELECT * FROM CarInfo "
              "ORDER BY Car_ID)",
              "SELECT group_concat(Type || ':' || Employees || ':' || Wages, ' ') FROM (SELECT * FROM Researching "
              "ORDER BY Type)",
              "SELECT group_concat(IndexID || ':' || Employees || ':' || Wages, ' ') FROM (SELECT * FROM Marketing "
              "ORDER BY IndexID)"})
            staffed += (staffed.empty() ? "" : " | ") + row(q);
        EXPECT_EQ(staffed, r.after);
    }
    // A research line funded with 1 a month is funded: filled to 6 at 71, then raised to a walk-out's 80.
    sql("DELETE FROM Strike; DELETE FROM Researching; INSERT INTO Researching (Type, Amount, Employees, MaxEmployees, "
        "Wages, Moral, CompanyID, Percent, Effect, Lock) VALUES (1, 1, 0, 6, 10, 100, 0, 0, 0, 0); "
        "INSERT INTO Strike (Type, TypeID, CompanyID, CityID, ReqWage, Strike) VALUES (9, 1, 0, 2, 80, 1)");
    gd->quickComputingFIller(0, 2);
    EXPECT_EQ(row("SELECT Employees || ':' || Wages FROM Researching"), "6:80");
    // A bare demand of branch staff (type 1) lifts its branch's wage; type 0 is no kind of staff.
    sql("DELETE FROM Strike; UPDATE BranchInfo SET Employee_Wage = 10");
    sql("INSERT INTO Strike (Type, TypeID, CompanyID, CityID, ReqWage, Strike) VALUES (1, 1, 0, 1, 90, 0), "
        "(0, 2, 0, 1, 90, 0)");
    gd->quickComputingFIller(0, 2);
    EXPECT_EQ(row("SELECT group_concat(Employee_Wage) FROM (SELECT * FROM BranchInfo ORDER BY Branch_ID)"), "90,10");
    EXPECT_FALSE(logged("Exception Occur"));
}

// The studio's four research teams are the lines of types 1 to 4: the racing engineers' line
// (type 5) is neither read nor written, whatever follows the four figures.
TEST_F(CompanyWide, ResearchTeamsAreTheFourLinesBeforeTheRacingLine) {
    sql("INSERT INTO Researching (Type, Amount, Employees, MaxEmployees, Wages, Moral, CompanyID, Percent, Effect, Lock) "
        "VALUES (1, 10, 0, 1, 0, 100, 0, 0, 0, 0), (2, 20, 0, 1, 0, 100, 0, 0, 0, 1), (3, 30, 0, 1, 0, 100, 0, 0, 0, 0), "
        "(4, 40, 0, 1, 0, 100, 0, 0, 0, 1), (5, 50, 0, 1, 0, 100, 0, 0, 0, 0)");
    std::int64_t amounts[5] = {-1, -1, -1, -1, 77};
    int locks[5] = {-1, -1, -1, -1, 7};
    gd->getResearchTeamAmounts(amounts, locks);
    EXPECT_EQ((std::vector<std::int64_t>(amounts, amounts + 5)), (std::vector<std::int64_t>{10, 20, 30, 40, 77}));
    EXPECT_EQ((std::vector<int>(locks, locks + 5)), (std::vector<int>{0, 1, 0, 1, 7}));
    const std::int64_t written[5] = {100, 200, 300, 400, 999};
    const int writtenLocks[5] = {1, 0, 1, 0, 1};
    // A slider's 0.15 is 0.150000005960464 in float: stored with six decimals, 0.15.
    const float percents[5] = {0.15f, 0.5f, 0.75f, 1, 0.5f};
    ASSERT_TRUE(gd->setResearchTeamAmounts(written, writtenLocks, percents));
    EXPECT_EQ(row("SELECT group_concat(Type || ':' || Amount || ':' || Lock || ':' || Percent, ' ') FROM (SELECT * FROM "
                  "Researching WHERE CompanyID = 0 ORDER BY Type)"),
              "1:100:1:0.15 2:200:0:0.5 3:300:1:0.75 4:400:0:1.0 5:50:0:0.0");
}

// Storing the research lines and the month's research move no money: a database error at
// the last statement keeps what ran before it. Apply stopped at letting staff go keeps the
// budget and the ceiling 25 x 1.3 x 0.5 + 5 and reports the failure; the month stopped at
// the effects keeps the new ceiling 25 x 1.3 x 0.4 + 5 with the effect unchanged.
TEST_F(CompanyWide, ResearchWritesBeforeAnErrorStay) {
    gd->yearFactor1_05 = 1.3f;
    const std::int64_t budgets[4] = {0, 0, 0, 0};
    const int locks[4] = {0, 0, 0, 0};
    const float shares[4] = {0.5f, 0, 0, 0};
    const struct {
        const char* what;
        const char* failing;
        std::function<bool()> step;
        const char* label;
        const char* expected;  // Amount/MaxEmployees/Employees/Effect of line 1
        bool secondLine = false;  // a line 2 row stands too
    } rows[] = {
        {"apply", "BEFORE UPDATE OF Employees ON Researching",
         [&] { return gd->setResearchTeamAmounts(budgets, locks, shares); }, "setResearchTeamAmounts", "0/21.25/7/0.25"},
        // Each line is one write: line 1 is stored whole, its ceiling with its budget, before line 2 fails.
        {"apply, line 2 refused", "BEFORE UPDATE ON Researching WHEN NEW.Type = 2",
         [&] { return gd->setResearchTeamAmounts(budgets, locks, shares); }, "setResearchTeamAmounts", "0/21.25/7/0.25",
         true},
        {"month end", "BEFORE UPDATE OF Effect ON Researching",
         [&] {
             gd->processResearchingEffects();
             return false;
         },
         "processResearchingEffects", "900/18/7/0.25"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        sql("DELETE FROM Researching; INSERT INTO Researching (Type, Amount, Employees, MaxEmployees, Wages, Moral, "
            "CompanyID, Percent, Effect, Lock) VALUES (1, 900, 7, 20, 0, 100, 0, 0.4, 0.25, 0)");
        if (r.secondLine)
            sql("INSERT INTO Researching (Type, Amount, Employees, MaxEmployees, Wages, Moral, CompanyID, Percent, "
                "Effect, Lock) VALUES (2, 800, 3, 10, 0, 100, 0, 0.2, 0, 0)");
        sql(std::string("CREATE TRIGGER stopped ") + r.failing + " BEGIN SELECT RAISE(ABORT, 'full'); END");
        EXPECT_FALSE(r.step());
        sql("DROP TRIGGER stopped");
        EXPECT_EQ(row("SELECT Amount || '/' || MaxEmployees || '/' || Employees || '/' || Effect FROM Researching "
                      "WHERE Type = 1"),
                  r.expected);
        EXPECT_TRUE(logged(r.label));
    }
}

// Applying the window sets each line's ceiling to 25 x F x share + 5, F and the share with six
// decimals (F 1.3 is 1.29999995 in float, a third 0.333333), and a line without a budget lets
// its researchers go (a budget of 1 keeps them; the racing line is not touched). A lock reads
// back as stored, and a line without a row leaves the caller's figures.
TEST_F(CompanyWide, ApplyingTheResearchTeamsSetsTheCeilingsAndFreesUnfundedLines) {
    sql("INSERT INTO Researching (Type, Amount, Employees, MaxEmployees, Wages, Moral, CompanyID, Percent, Effect, Lock) "
        "VALUES (1, 10, 7, 1, 0, 100, 0, 0, 0, 0), (2, 20, 7, 1, 0, 100, 0, 0, 0, 0), (3, 30, 7, 1, 0, 100, 0, 0, 0, 0), "
        "(4, 40, 7, 1, 0, 100, 0, 0, 0, 0), (5, 0, 7, 1, 0, 100, 0, 0, 0, 0)");
    gd->yearFactor1_05 = 1.3f;
    const std::int64_t budgets[4] = {0, 1, 500, 0};
    const int locks[4] = {0, 2, 1, 0};
    const float shares[4] = {0, 1, 0.5f, 1.0f / 3};
    ASSERT_TRUE(gd->setResearchTeamAmounts(budgets, locks, shares));
    const double ceilings[5] = {5, 25 * 1.3 + 5, 25 * 1.3 * 0.5 + 5, 25 * 1.3 * 0.333333 + 5, 1};
    const int staff[5] = {0, 7, 7, 0, 7};
    for (int type = 1; type <= 5; ++type) {
        const std::string where = " FROM Researching WHERE Type = " + std::to_string(type);
        EXPECT_NEAR(std::stod(row("SELECT MaxEmployees" + where)), ceilings[type - 1], 1e-9) << type;
        EXPECT_EQ(row("SELECT Employees" + where), std::to_string(staff[type - 1])) << type;
    }
    sql("DELETE FROM Researching WHERE Type = 4");
    std::int64_t amounts[4] = {-1, -1, -1, -1};
    int read[4] = {-1, -1, -1, -1};
    gd->getResearchTeamAmounts(amounts, read);
    EXPECT_EQ((std::vector<std::int64_t>(amounts, amounts + 4)), (std::vector<std::int64_t>{0, 1, 500, -1}));
    EXPECT_EQ((std::vector<int>(read, read + 4)), (std::vector<int>{0, 2, 1, -1}));
}

TEST_F(CompanyWide, ResearchEffectsFollowBudgetAgainstTheYearsBase) {
    // 1950: the base of the chassis line is 800,000 x 1.04^50 (fast power); a budget of that
    // base, half staffed at full morale, adds 0.5 x 1 / 3.
    const std::int64_t base = GameData::researchBase(800000, 50);
    gd->yearFactor1_05 = 1.3f;  // 1.29999995 in float, entered as 1.300000
    sql("INSERT INTO Researching (Type, Amount, Employees, MaxEmployees, Wages, Moral, CompanyID, Percent, Effect, Lock) "
        "VALUES (1, " + std::to_string(base) + ", 10, 20, 10, 100, 0, 0.4, 0.25, 0), (2, 0, 10, 20, 10, 100, 0, 0, 0, 0)");
    gd->processResearchingEffects();
    // The month's effect enters with six decimals: 0.166667.
    EXPECT_NEAR(std::stod(row("SELECT Effect FROM Researching WHERE Type = 1")), 0.25 + 0.166667, 1e-12);
    EXPECT_EQ(row("SELECT Effect FROM Researching WHERE Type = 2"), "0.0");
    EXPECT_NEAR(std::stod(row("SELECT MaxEmployees FROM Researching WHERE Type = 1")), 25 * 1.3 * 0.4 + 5, 1e-9);
}

// The year's base of each line is trunc(fast 1.04^N x its amount): 800,000 for chassis and gearboxes,
// 1,000,000 for engines, 1,200,000 for the fourth line, N the years since 1900, 123 in the extra turns.
// The fast power gives 1 at N = 0, 7.0831909 at 50 and 123.47852 at 123.
TEST_F(CompanyWide, ResearchBasesOfEachLineByTheYears) {
    const struct {
        const char* what;
        int year;
        bool extended;
        int line;
        std::int64_t budget;
        int employees, morale;
        double effect;  // staffing x budget / base / 3
    } rows[] = {
        {"1950, chassis: half the base 5,666,552", 1950, false, 1, 2833276, 10, 100, 0.5 * 0.5 / 3},
        {"1950, engines: the base 7,083,191", 1950, false, 2, 7083191, 20, 50, 0.5 * 1.0 / 3},
        {"1950, gearboxes: twice the base 5,666,552", 1950, false, 3, 11333104, 20, 100, 2.0 / 3},
        {"1950, the fourth line: the base 8,499,829", 1950, false, 4, 8499829, 20, 100, 1.0 / 3},
        {"1900: the amount itself", 1900, false, 2, 500000, 20, 100, 0.5 / 3},
        {"the extra turns: 98,782,816 for chassis", 2021, true, 1, 98782816, 20, 100, 1.0 / 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        gd->currentYear = row.year;
        gd->fewMoreTurns = row.extended;
        sql("DELETE FROM Researching");
        sql("INSERT INTO Researching (Type, Amount, Employees, MaxEmployees, Wages, Moral, CompanyID, Percent, Effect, "
            "Lock) VALUES (" + std::to_string(row.line) + ", " + std::to_string(row.budget) + ", " +
            std::to_string(row.employees) + ", 20, 10, " + std::to_string(row.morale) + ", 0, 0.4, 0, 0)");
        gd->processResearchingEffects();
        EXPECT_NEAR(std::stod(value("SELECT Effect FROM Researching")), row.effect, 1e-6);
    }
}

}  // namespace
