// Automatic management: hiring to the maximum, wages to the local level with pending wage
// demands met, the locked lobbying, research and racing budgets, and the switches.
#include <cmath>

#include <fmt/format.h>

#include "core/RandomGenerator.h"
#include "data/testing/MarketWorld.h"

namespace {

class AutoManagement : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        gd->dynamicWages = false;  // rates 1.25 branch, 1.3 marketing, 2.0 engineers, 2.5 admin
        sql("UPDATE CompanyList SET FurloughedEmployees = 20, AUTO_WAGE_MARGIN = 1, ADMIN_WAGES = 10");
    }
    std::int64_t wageOf(const std::string& sqlText) { return number(sqlText); }
};

TEST_F(AutoManagement, HiringFillsWhereWagesReachTheLocalLevel) {
    struct Case {
        const char* what;
        int current1, max1, current2, max2;
        int furloughed;  // afterwards, from 20
    } cases[] = {
        {"30 places open: the pool is spent, not below 0", 5, 20, 15, 30, 0},
        {"10 places open", 10, 20, 10, 10, 10},
        {"as many workers as places", 10, 10, 10, 10, 20},
        {"10 workers more than places", 30, 20, 10, 10, 30},
    };
    for (const Case& c : cases) {
        sql("DELETE FROM CarManufactor; DELETE FROM BranchInfo; UPDATE CompanyList SET FurloughedEmployees = 20");
        line(1, 0, 1, 1, 1, 0);
        line(2, 0, 1, 1, 1, 0);
        sql("UPDATE CarManufactor SET Current_Employees = " + std::to_string(c.current1) + ", Max_Employees = " +
            std::to_string(c.max1) + " WHERE Index_ID = 1");
        sql("UPDATE CarManufactor SET Current_Employees = " + std::to_string(c.current2) + ", Max_Employees = " +
            std::to_string(c.max2) + " WHERE Index_ID = 2");
        gd->autoSet(0);
        EXPECT_EQ(number("SELECT FurloughedEmployees FROM CompanyList WHERE ID = 0"), c.furloughed) << c.what;
    }
    // Branches: 95% of ROUND(20 x 1.25) = 23.75; a wage of 23 is below, 24 passes.
    sql("DELETE FROM CarManufactor");
    branch(1, 0, 1);
    branch(2, 0, 3);
    sql("UPDATE BranchInfo SET Current_Max_Employees = 50, Employee_Wage = 23 WHERE Branch_ID = 1");
    sql("UPDATE BranchInfo SET Current_Max_Employees = 50, Employee_Wage = 24 WHERE Branch_ID = 2");
    // A line paying 10 where the local factory wage is 20 x rate is below the mark.
    line(1, 0, 1, 1, 1, 0);
    sql("UPDATE CarManufactor SET Current_Employees = 5, Max_Employees = 20, Wages = 10");
    gd->autoSet(0);
    EXPECT_EQ(value("SELECT group_concat(Employees) FROM (SELECT Employees FROM BranchInfo ORDER BY Branch_ID)"),
              "10,50");
    EXPECT_EQ(number("SELECT Current_Employees FROM CarManufactor"), 5);
    // Once wages follow the local level the line is staffed.
    gd->autoSet(1);
    gd->autoSet(0);
    EXPECT_EQ(number("SELECT Current_Employees FROM CarManufactor"), 20);
    EXPECT_EQ(value("SELECT group_concat(Employees) FROM (SELECT Employees FROM BranchInfo ORDER BY Branch_ID)"),
              "50,50");
}

TEST_F(AutoManagement, TeamsAreStaffedFromNinetyFivePercentOfTheirLocalWage) {
    // City wage 20, but 16 in city 3. Marketing: 0.95 x ROUND(20 x 1.3) = 24.7; engineers and research:
    // 0.95 x ROUND(20 x 2.0) = 38; car teams: ROUND(20 x 2.0) = 40 with no 0.95 factor; a branch in
    // city 3: 0.95 x ROUND(16 x 1.25) = 19, reached at exactly 19; marketing in city 4 (wage 15):
    // 0.95 x ROUND(19.5) = 19, reached at exactly 19; a line in city 3 at the factory rate 0.7289 + 0.5211 =
    // 1.25: 0.95 x ROUND(16 x 1.25) = 19, reached at exactly 19.
    gd->difficultyYearFactor = 0.7289f;
    sql("UPDATE CitiesInfo SET City_WAGE = 16 WHERE City_ID = 3");
    sql("INSERT OR IGNORE INTO CitiesInfo (City_ID, City_NAME) VALUES (4, 'Fourth')");
    sql("UPDATE CitiesInfo SET City_WAGE = 15 WHERE City_ID = 4");
    struct Case {
        const char* insert;  // {V}: the wage; 10 staff of a maximum of 30
        const char* staff;
        int below, reaches;
    } cases[] = {
        {"INSERT INTO Marketing (IndexID, CompanyID, City, Employees, MaxEmployes, Wages) VALUES (1, 0, 1, 10, 30, {V})",
         "SELECT Employees FROM Marketing", 24, 25},
        {"INSERT INTO Researching (Type, CompanyID, Amount, Employees, MaxEmployees, Wages) VALUES (1, 0, 100, 10, 30, "
         "{V})",
         "SELECT Employees FROM Researching", 37, 38},
        {"INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Status, Finished_Turns, Engineers, MaxEngineers, Wages) "
         "VALUES (1, 0, 1, 5, 10, 30, {V})",
         "SELECT Engineers FROM ChassisInfo", 37, 38},
        {"INSERT INTO CarInfo (Car_ID, Company_ID, Status, Completion_Time, Engineers, MaxEngineers, Wages) VALUES "
         "(9, 0, 1, 5, 10, 30, {V})",
         "SELECT Engineers FROM CarInfo WHERE Car_ID = 9", 39, 40},
        {"INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID, Employees, Current_Max_Employees, Employee_Wage) "
         "VALUES (9, 0, 3, 10, 30, {V})",
         "SELECT Employees FROM BranchInfo WHERE Branch_ID = 9", 18, 19},
        {"INSERT INTO Marketing (IndexID, CompanyID, City, Employees, MaxEmployes, Wages) VALUES (1, 0, 4, 10, 30, {V})",
         "SELECT Employees FROM Marketing", 18, 19},
        {"INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Current_Employees, Max_Employees, Wages, "
         "EngineContract, ChassisContract, GearboxContract) VALUES (9, 0, 3, 10, 30, {V}, 0, 0, 0)",
         "SELECT Current_Employees FROM CarManufactor", 18, 19},
    };
    for (const Case& c : cases)
        for (const auto& [wage, staffed] : {std::pair{c.below, 10}, std::pair{c.reaches, 30}}) {
            sql("DELETE FROM Marketing; DELETE FROM Researching; DELETE FROM ChassisInfo; DELETE FROM CarInfo "
                "WHERE Car_ID = 9; DELETE FROM BranchInfo; DELETE FROM CarManufactor");
            sql(fmt::format(fmt::runtime(std::string(c.insert)), fmt::arg("V", wage)));
            gd->autoSet(0);
            EXPECT_EQ(number(c.staff), staffed) << c.insert << " at " << wage;
        }
    // A research programme without funds is not staffed, whatever its wage; programme 5 always is.
    sql("DELETE FROM Researching");
    sql("INSERT INTO Researching (Type, CompanyID, Amount, Employees, MaxEmployees, Wages) VALUES (2, 0, 0, 10, 30, 40), "
        "(5, 0, 0, 10, 30, 40)");
    gd->autoSet(0);
    EXPECT_EQ(value("SELECT group_concat(Employees) FROM (SELECT Employees FROM Researching ORDER BY Type)"), "10,30");
}

// With dynamic wages the car teams' mark takes the engineers' curve at the calendar year
// (1950), far below the band: ROUND(20 x 1.5) = 30 at a stock rate of 1, and the band's top,
// ROUND(20 x 4) = 80, once the stock rate is below -0.1 and turns the curve's sign. The
// chassis teams keep the engineers' rate over the years of the game: at 1950 and stock
// rate 1 it is (0.0065 x 51 - 0.00005 x fasterPow(51, 2) + 3) x 1.1, near 3.52.
TEST_F(AutoManagement, WithDynamicWagesTheCarTeamsMarkIsTheCurveAtTheCalendarYear) {
    gd->dynamicWages = true;
    struct Case {
        const char* stockRate;
        int wage, carStaff;
    } cases[] = {{"1", 29, 10}, {"1", 30, 30}, {"-0.5", 79, 10}, {"-0.5", 80, 30},
                 // Between the bounds the curve itself: with the coarse square of 1950, 3,913,088, it is
                 // 12.675 - 195.6544 + 3 = -179.9794, times -0.115 + 0.1 = -0.015 gives 2.6997 and a mark
                 // of ROUND(20 x 2.6997) = 54.
                 {"-0.115", 53, 10}, {"-0.115", 54, 30},
                 // At -0.1127 the factor is -0.0127: -179.9794 x -0.0127 = 2.285738, a mark of
                 // ROUND(45.71) = 46 (the curve's constant 3 held: with 4 it would be 2.273038, ROUND(45.46) = 45).
                 {"-0.1127", 45, 10}, {"-0.1127", 46, 30}};
    for (const Case& c : cases) {
        sql(std::string("DELETE FROM GameInfo WHERE GameInfo_Varible = 'Current_GlobalStockRate'; INSERT INTO GameInfo "
                        "(GameInfo_Varible, GameInfo_Data) VALUES ('Current_GlobalStockRate', ") +
            c.stockRate + ")");
        sql("DELETE FROM CarInfo WHERE Car_ID = 9; DELETE FROM ChassisInfo");
        sql("INSERT INTO CarInfo (Car_ID, Company_ID, Status, Completion_Time, Engineers, MaxEngineers, Wages) VALUES "
            "(9, 0, 1, 5, 10, 30, " + std::to_string(c.wage) + ")");
        sql("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Status, Finished_Turns, Engineers, MaxEngineers, Wages) "
            "VALUES (1, 0, 1, 5, 10, 30, 30)");
        gd->autoSet(0);
        EXPECT_EQ(number("SELECT Engineers FROM CarInfo WHERE Car_ID = 9"), c.carStaff) << c.stockRate << " " << c.wage;
        if (std::string(c.stockRate) == "1") {
            EXPECT_EQ(number("SELECT Engineers FROM ChassisInfo"), 10) << "0.95 x ROUND(20 x 3.52) is above 30";
        }
    }
}

TEST_F(AutoManagement, AFailedSwitchIsNamedOnItsErrorLine) {
    sql("DROP TABLE CarManufactor");
    log.clear();
    gd->autoSet(0);
    const std::string tail = "\n switcher0";  // after the details' closing line break
    bool found = false;
    for (const std::string& m : log)
        found |= m.rfind("\nException Occured getting autoSet...\nfile: ", 0) == 0 && m.size() > tail.size() &&
                 m.compare(m.size() - tail.size(), tail.size(), tail) == 0;
    EXPECT_TRUE(found);
}

TEST_F(AutoManagement, WagesFollowTheLocalLevelAndMeetPendingDemands) {
    branch(1, 0, 1);
    branch(2, 1, 1);
    car(1, 0, 50, 100);
    sql("INSERT INTO Marketing (CompanyID, City, Wages) VALUES (0, 3, 1)");
    sql("INSERT INTO Researching (Type, CompanyID, Amount, Wages) VALUES (1, 0, 7, 5), (2, 0, 0, 5), (5, 0, 0, 5)");
    line(1, 0, 1, 1, 1, 0);
    line(2, 1, 7, 1, 1, 0);
    sql("UPDATE CarManufactor SET Wages = 80 WHERE Index_ID = 2");
    // Demands: the player's branch staff ask 40 (and 30); a rival's admin 100; factory 7's
    // workers 50 (below the 80 paid); a group already on strike is not met.
    sql("INSERT INTO Strike (Type, TypeID, CompanyID, CityID, ReqWage, Strike) VALUES (1, 1, 0, 1, 40, 0), "
        "(1, 1, 0, 1, 30, 0), (6, -1, 1, 2, 100, 0), (8, 7, 1, 1, 50, 0), (7, 1, 0, 3, 500, 1)");
    gd->autoSet(1);
    // 2 + ROUND(20 x 1.25) = 27, raised by the demand to 40; the rival's branch is not the player's: 10.
    EXPECT_EQ(value("SELECT group_concat(Employee_Wage) FROM (SELECT Employee_Wage FROM BranchInfo ORDER BY "
                    "Branch_ID)"),
              "40,10");
    EXPECT_EQ(number("SELECT Wages FROM CarInfo WHERE Car_ID = 1"), 42);   // 2 + ROUND(20 x 2.0)
    // Research programmes with funds, and programme 5 always, at the head office's 2 + ROUND(20 x 2.0);
    // an unfunded one keeps its 5.
    EXPECT_EQ(value("SELECT group_concat(Wages) FROM (SELECT Wages FROM Researching ORDER BY Type)"), "42,5,42");
    EXPECT_EQ(number("SELECT Wages FROM Marketing"), 28);                  // 2 + ROUND(20 x 1.3), strike unmet
    EXPECT_EQ(value("SELECT ADMIN_WAGES FROM CompanyList WHERE ID = 0"), "51");  // 1 + 20 x 2.5
    EXPECT_EQ(number("SELECT ADMIN_WAGES FROM CompanyList WHERE ID = 1"), 100);
    const double r2 = std::stod(std::to_string(gd->getEconomicRateByType(2)));
    EXPECT_EQ(number("SELECT Wages FROM CarManufactor WHERE Index_ID = 1"), 2 + std::llround(20 * r2));
    EXPECT_EQ(number("SELECT Wages FROM CarManufactor WHERE Index_ID = 2"), 80);
    // A margin of 1.1: 2 + ROUND(20 x 1.35) = 29.
    sql("DELETE FROM Strike; UPDATE CompanyList SET AUTO_WAGE_MARGIN = 1.1 WHERE ID = 0");
    gd->autoSet(1);
    EXPECT_EQ(number("SELECT Employee_Wage FROM BranchInfo WHERE Branch_ID = 1"), 29);
    // Each design team's demand (a rival's vehicle 2, chassis 3, engine 4, gearbox 5) and the
    // research programme's (9, by its type) is met where it is above the wage paid: the engine
    // team already paid 100 keeps it.
    sql("INSERT INTO CarInfo (Car_ID, Company_ID, Wages) VALUES (74, 1, 10)");
    sql("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Wages) VALUES (71, 1, 10)");
    sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Wages) VALUES (72, 1, 100)");
    sql("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Wages) VALUES (73, 1, 10)");
    sql("INSERT INTO Strike (Type, TypeID, CompanyID, CityID, ReqWage, Strike) VALUES (2, 74, 1, 1, 61, 0), "
        "(3, 71, 1, 1, 62, 0), (4, 72, 1, 1, 63, 0), (5, 73, 1, 1, 64, 0), (9, 2, 0, 1, 65, 0)");
    gd->autoSet(1);
    EXPECT_EQ(value("SELECT (SELECT Wages FROM CarInfo WHERE Car_ID = 74) || ' ' || (SELECT Wages FROM ChassisInfo "
                    "WHERE Chassis_ID = 71) || ' ' || (SELECT Wages FROM EngineInfo WHERE Engine_ID = 72) || ' ' || "
                    "(SELECT Wages FROM GearboxInfo WHERE Gearbox_ID = 73) || ' ' || (SELECT Wages FROM Researching "
                    "WHERE Type = 2)"),
              "61 62 100 64 65");
    // A save without the company's row takes the margin as 1: 2 + ROUND(20 x (1.25 + 1 - 1)) = 27.
    sql("DELETE FROM Strike; UPDATE BranchInfo SET Employee_Wage = 10; DELETE FROM CompanyList WHERE ID = 0");
    gd->autoSet(1);
    EXPECT_EQ(number("SELECT Employee_Wage FROM BranchInfo WHERE Branch_ID = 1"), 27);
}

// The design teams, the research programmes and the administration are paid by the player's head
// office city; branches, lines and marketing offices by their own. The player's head office is in
// city 3 (wage 16), the rival's in city 2 (wage 20, as every other city).
TEST_F(AutoManagement, HeadOfficeStaffArePaidByThePlayersHeadOfficeCity) {
    gd->difficultyYearFactor = 0.7289f;  // factory rate 0.7289 + 0.5211 = 1.25
    sql("UPDATE CitiesInfo SET City_WAGE = 16 WHERE City_ID = 3");
    sql("UPDATE CompanyList SET HQ_ID = 3 WHERE ID = 0");
    branch(1, 0, 1);
    line(1, 0, 1, 1, 1, 0);
    car(1, 0, 50, 100);
    sql("INSERT INTO Researching (Type, CompanyID, Amount, Wages) VALUES (1, 0, 7, 5)");
    gd->autoSet(1);
    // Branch in city 1: 2 + ROUND(20 x 1.25) = 27; line in city 1: 2 + ROUND(20 x 1.25) = 27; marketing in
    // city 2: 2 + ROUND(20 x 1.3) = 28. The vehicle, chassis, engine and gearbox teams and research:
    // 2 + ROUND(16 x 2.0) = 34; administration 1 + 16 x 2.5 = 41.
    EXPECT_EQ(value("SELECT (SELECT Employee_Wage FROM BranchInfo) || ' ' || (SELECT Wages FROM CarManufactor) || ' ' || "
                    "(SELECT Wages FROM Marketing) || ' ' || (SELECT Wages FROM CarInfo) || ' ' || (SELECT Wages FROM "
                    "ChassisInfo) || ' ' || (SELECT Wages FROM EngineInfo) || ' ' || (SELECT Wages FROM GearboxInfo) || "
                    "' ' || (SELECT Wages FROM Researching) || ' ' || (SELECT ADMIN_WAGES FROM CompanyList WHERE ID = 0)"),
              "27 27 28 34 34 34 34 34 41");
}

TEST_F(AutoManagement, LockedBudgetsFollowTheirSliders) {
    gd->yearFactor1_04 = 1.5f;
    gd->yearFactor1_06 = 2.0f;
    gd->yearFactor1_03 = 1.25f;
    sql("INSERT INTO Researching (Type, Amount, CompanyID, Percent, Lock) VALUES (1, 7, 0, 0.5, 1), "
        "(4, 7, 0, 0.25, 1), (5, 7, 0, 0.5, 1), (2, 7, 0, 0.5, 0)");
    sql("UPDATE CompanyList SET COST_LOBBYING = 123 WHERE ID = 0");
    gd->lobbyLock = false;
    gd->autoSet(2);
    EXPECT_EQ(number("SELECT COST_LOBBYING FROM CompanyList WHERE ID = 0"), 123);
    // 0.5 x 1.5 x 800,000; 0.25 x 1.5 x 1,200,000; type 5 and an unlocked row keep theirs.
    EXPECT_EQ(value("SELECT group_concat(Amount) FROM (SELECT Amount FROM Researching ORDER BY rowid)"),
              "600000,450000,7,7");
    // 0.5 x 1.5 x 1,000,000; 0.25 x 1.5 x 800,000.
    sql("DELETE FROM Researching; INSERT INTO Researching (Type, Amount, CompanyID, Percent, Lock) VALUES "
        "(2, 7, 0, 0.5, 1), (3, 7, 0, 0.25, 1)");
    gd->autoSet(2);
    EXPECT_EQ(value("SELECT group_concat(Amount) FROM (SELECT Amount FROM Researching ORDER BY rowid)"),
              "750000,300000");
    gd->lobbyLock = true;
    gd->lobbyLockPercent(0.5f);
    gd->autoSet(2);
    const auto cost = static_cast<std::int64_t>(gd->getLobbyingCost(0));
    EXPECT_EQ(number("SELECT COST_LOBBYING FROM CompanyList WHERE ID = 0"), static_cast<std::int64_t>(cost * 0.5));
    gd->lobbyLockPercent(0.0f);
    gd->autoSet(2);
    EXPECT_EQ(number("SELECT COST_LOBBYING FROM CompanyList WHERE ID = 0"), 0);
    // A save without the fraction's row pays nothing.
    sql("DELETE FROM GameInfo WHERE GameInfo_Varible = 'LobbyAmount'; UPDATE CompanyList SET COST_LOBBYING = 123 WHERE "
        "ID = 0");
    gd->autoSet(2);
    EXPECT_EQ(number("SELECT COST_LOBBYING FROM CompanyList WHERE ID = 0"), 0);

    // Racing, fund modifier 2: low = 2 x 15,000 x 2 + 1.25 x 5,000 = 66,250;
    // high = 2 x 75,000 x 2 + 1.25 x 25,000 + low = 397,500.
    sql("INSERT INTO RacingBudget (IndexID, SeriesFundMod, CompID, FundingSlider, Funding, LockBudget) VALUES "
        "(1, 2, 0, 0, 5, 1), (2, 2, 1, 1, 5, 1), (3, 2, 0, 0.5, 5, 1), (4, 2, 0, 0.5, 5, 0)");
    gd->autoSet(3);
    EXPECT_EQ(value("SELECT group_concat(Funding) FROM (SELECT Funding FROM RacingBudget ORDER BY IndexID)"),
              "66250,397500,231875,5");  // 331,250 x 0.5 + 66,250
}

TEST_F(AutoManagement, AutomaticSellingStocksEveryBranchOnce) {
    branch(1, 0, 1);
    branch(2, 0, 3);
    branch(3, 0, 2);
    // Branches 2 and 3 hand their shipping settings to new offers: 2 its district, 3 a distance alone.
    sql("UPDATE BranchInfo SET InheritShipping = 1, MaxDistance = 700, DistrictName = 'North', DistrictCityList = '1,3' "
        "WHERE Branch_ID = 2");
    sql("UPDATE BranchInfo SET InheritShipping = 1, MaxDistance = 800 WHERE Branch_ID = 3");
    sql("UPDATE CarTypes SET WealthIndex = 3");
    car(1, 0, 50, 1000);
    car(2, 0, 50, 1000, 0);  // not on sale
    sql("UPDATE CarInfo SET isRaceCar = 0");
    offer(1, 0, 1, 1, 1, 5000);
    gd->saveAutos(1, 9);
    gd->saveAutos(1, 9);
    EXPECT_TRUE(gd->autoSell);
    EXPECT_EQ(value("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible = 'AutoSell'"), "1");
    // 1,000 x (1.9 + 3 / 12) = 2,150 at the branches that lacked it; nothing doubled. The branch's distance
    // replaces 20,004, and a district list locks the offer to it.
    EXPECT_EQ(value("SELECT group_concat(Branch_ID || ':' || CAST(SellPrice AS INTEGER) || ':' || MaxDistance || ':' || "
                    "DistrictLock || ':' || IFNULL(DistrictName, '') || ':' || IFNULL(DistrictCityList, ''), ' ') FROM "
                    "(SELECT * FROM CarDistro ORDER BY Branch_ID)"),
              "1:5000:5001:0:: 2:2150:700:1:North:1,3 3:2150:800:0::");
    sql("UPDATE CarDistro SET DistrictLock = 1, DistrictName = 'North'");
    // Switching automatic production clears the player's districts: every branch loses its district and
    // hands nothing on; a rival's branch keeps its own.
    branch(4, 1, 1);
    sql("UPDATE BranchInfo SET InheritShipping = 1, DistrictName = 'South', DistrictCityList = '2' WHERE Branch_ID = 4");
    gd->saveAutos(0, 4);
    EXPECT_FALSE(gd->autoProduce);
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarDistro WHERE DistrictLock = 0 AND DistrictName = ''"), "3");
    EXPECT_EQ(value("SELECT group_concat(Branch_ID || ':' || IFNULL(DistrictName, 'null') || ':' || "
                    "IFNULL(DistrictCityList, 'null') || ':' || InheritShipping, ' ') FROM (SELECT * FROM BranchInfo "
                    "ORDER BY Branch_ID)"),
              "1:::0 2:::0 3:::0 4:South:2:1");
    gd->saveAutos(1, 11);  // no such switch
    EXPECT_EQ(value("SELECT COUNT(*) FROM GameInfo WHERE GameInfo_Varible = '11'"), "0");
}

TEST_F(AutoManagement, AutomaticSellingMarksUpByTheTypesWealth) {
    // Price = cost x (1.9 + W / 12) below a wealth of 6, cost x (2.35 + W / 12) from 6 on.
    branch(1, 0, 1);
    car(1, 0, 50, 1000);
    sql("UPDATE CarInfo SET isRaceCar = 0");
    struct Case {
        int wealth;
        int price;
    } cases[] = {
        {0, 1900},   // 1,000 x 1.9
        {5, 2316},   // 1,000 x (1.9 + 5 / 12) = 2,316.67
        {6, 2850},   // 1,000 x (2.35 + 6 / 12)
        {12, 3350},  // 1,000 x (2.35 + 1)
    };
    for (const Case& c : cases) {
        sql("DELETE FROM CarDistro; UPDATE CarTypes SET WealthIndex = " + std::to_string(c.wealth));
        gd->saveAutos(1, 9);
        EXPECT_EQ(number("SELECT CAST(SellPrice AS INTEGER) FROM CarDistro"), c.price) << "wealth " << c.wealth;
        // The rest of the new offer: the branch's city and the car's name, trim and type; no staff, wage,
        // morale or sales yet; the widest distance of 20,004 without a lock.
        EXPECT_EQ(value("SELECT Company_ID || ' ' || City_ID || ' ' || Branch_ID || ' ' || Car_ID || ' ' || Car_Name || "
                        "' ' || Car_Trim || ' ' || CarType || ' ' || Staff_Levels || ' ' || Wages || ' ' || Moral || ' ' "
                        "|| sold_location_lastmonth || ' ' || Sold_This_Month || ' ' || Possible_Sales || ' ' || "
                        "MaxDistance || ' ' || LockDistance FROM CarDistro"),
                  "0 1 1 1 Model1 T Sedan 0 0 0 0 0 0 20004 0")
            << "wealth " << c.wealth;
    }
}

TEST_F(AutoManagement, LobbyingMaySubsidiseANewFactory) {
    // ratio = effect / lobbying cost; chance = 10 above 1, else 10 x ratio; a draw r of 0 to 500 below the
    // chance grants u x chance / 10 x 0.5 of the cost, u = (k + 0.5) / 2^32 from the next draw k.
    services->words[179] = "Subsidy";
    services->words[180] = "The government pays {0}";
    struct Case {
        int company, morale;
        double ratio;
        std::uint32_t r;  // the first draw, found by seeding a second generator
        double chance;    // 0: no subsidy; -1: ten times one over the lobbying cost
        int firstTry = -1;  // the draw's first try (of 0 to 511) the seed must give; -1: any
        std::uint64_t cost = 1000000;  // the factory's build cost
        // The seed must also give a next word k where u's half decides the subsidy: (k + 0.5) and
        // (k + 0.55) give different whole amounts of the cost.
        bool halfDecides = false;
    } cases[] = {
        {0, 80, 1.0, 9, 10},     // the best chance, 10 in 501: half the cost at most
        {0, 80, 1.0, 10, 0},     // one past it
        {0, 80, 4.0, 9, 10},     // above the cost counts as the cost
        {0, 80, 1.05, 9, 10},    // just above it too: never more than half the cost
        {0, 80, 1.05, 10, 0},    // ... and never a better chance than 10
        {1, 80, 0.25, 2, 2.5},   // a quarter: r of 0 to 2, an eighth of the cost at most
        {1, 80, 0.25, 3, 0},
        {0, 60, 1.0, 0, 0},      // administrative morale 60 gets nothing
        {0, 80, -1, 0, 0},       // an effect below 1 (0.9) gets nothing
        {0, 80, -2, 0, -1},      // an effect of 1 has its small chance above a draw of 0 (a memo even of 0)
        {0, 61, 1.0, 9, 10},     // administrative morale 61 counts
        {0, 80, 1.0, 9, 10, 501},  // a first try of 501 is past the draw's bound and drawn again
        {0, 80, 1.0, 9, 10, -1, 2000000000, true},  // a late factory of two billion, cut to the unit
    };
    for (const Case& c : cases) {
        const double effect = c.ratio == -1 ? 0.9 : c.ratio == -2 ? 1.0 : gd->getLobbyingCost(c.company) * c.ratio;
        const double chance =
            c.chance < 0 ? static_cast<float>(static_cast<float>(1.0 / gd->getLobbyingCost(c.company)) * 10.0f) : c.chance;
        sql("DELETE FROM Memos; UPDATE CompanyList SET LOBBYING_SAVINGS = 0");
        sql("UPDATE CompanyList SET ADMIN_MORAL = " + std::to_string(c.morale) + ", EFFECT_COST_LOBBYING = " +
            fmt::format("{:.17g}", effect) + " WHERE ID = " + std::to_string(c.company));
        std::uint32_t seed = 1;
        RandomGenerator replay;
        const auto share = [&](double k) {
            return static_cast<std::uint64_t>(k / 4294967296.0 * (chance / 10 * 0.5) * static_cast<double>(c.cost));
        };
        for (;; ++seed) {
            replay.seed(seed);
            RandomGenerator peek = replay;
            if (c.firstTry >= 0 && peek.nextIntUpTo(511) != static_cast<std::uint32_t>(c.firstTry)) continue;
            if (replay.nextIntUpTo(500) != c.r) continue;
            RandomGenerator next = replay;
            const double k = next.nextInt();
            if (!c.halfDecides || share(k + 0.5) != share(k + 0.55)) break;
        }
        gd->random().seed(seed);
        std::uint64_t buildCost = c.cost;
        gd->subsidiseFactories(c.company, buildCost);
        const auto subsidy = chance == 0 ? 0 : share(replay.nextInt() + 0.5);
        EXPECT_EQ(buildCost, c.cost - subsidy) << c.company << " ratio " << c.ratio << " r " << c.r;
        EXPECT_EQ(number("SELECT LOBBYING_SAVINGS FROM CompanyList WHERE ID = " + std::to_string(c.company)),
                  static_cast<std::int64_t>(subsidy));
        // The player's memo: type 1, the player's own, priority 1.
        EXPECT_EQ(value("SELECT IFNULL(group_concat(Type || ' ' || CompanyID || ' ' || Priority || ' ' || Body), '') "
                        "FROM Memos"),
                  c.company == 0 && chance > 0 ? "1 0 1 The government pays " + std::to_string(subsidy) : "");
    }
}

// The lobbying readers: the effect flag reads the effect whatever the other flag, else the current flag
// this month's budget, else last month's; the savings are the player's. A company without a row reads 0,
// and so does a save whose column is gone, with a log line.
TEST_F(AutoManagement, LobbyFundsAndSavingsAreReadByTheirFlags) {
    sql("UPDATE CompanyList SET EFFECT_COST_LOBBYING = 700, COST_LOBBYING = 500, COST_LASTTURN_LOBBYING = 300, "
        "LOBBYING_SAVINGS = 40 WHERE ID = 0");
    sql("UPDATE CompanyList SET EFFECT_COST_LOBBYING = 71, COST_LOBBYING = 51, COST_LASTTURN_LOBBYING = 31, "
        "LOBBYING_SAVINGS = 4 WHERE ID = 1");
    const struct {
        int company;
        bool effect, current;
        std::int64_t funds;
    } rows[] = {
        {0, true, true, 700},  {0, true, false, 700}, {0, false, true, 500}, {0, false, false, 300},
        {1, true, false, 71},  {1, false, true, 51},  {1, false, false, 31}, {42, true, true, 0},
        {42, false, false, 0},
    };
    for (const auto& r : rows)
        EXPECT_EQ(gd->getLobbyFunds(r.company, r.effect, r.current), r.funds)
            << r.company << " " << r.effect << " " << r.current;
    EXPECT_EQ(gd->getLobbySavings(), 40);
    log.clear();
    sql("ALTER TABLE CompanyList RENAME COLUMN EFFECT_COST_LOBBYING TO Gone");
    sql("ALTER TABLE CompanyList RENAME COLUMN LOBBYING_SAVINGS TO AlsoGone");
    EXPECT_EQ(gd->getLobbyFunds(0, true, false), 0);
    EXPECT_TRUE(logged("Exception Getting Lobby Funds"));
    EXPECT_EQ(gd->getLobbySavings(), 0);
    EXPECT_TRUE(logged("Exception Getting Lobby Savings"));
    EXPECT_EQ(gd->getLobbyFunds(0, false, true), 500);
}

// Each switch is stored under its own key and mirrored in its member: switched off, then on again,
// the row holds "0" then "1" and the member follows. A kind outside the eleven writes nothing.
TEST_F(AutoManagement, EachSwitchIsStoredUnderItsKeyAndMirrored) {
    const struct {
        int kind;
        const char* key;
        bool GameData::*member;
    } switches[] = {
        {0, "AutoHire", &GameData::autoHire},
        {1, "AutoWage", &GameData::autoWage},
        {2, "LobbyLock", &GameData::lobbyLock},
        {3, "AutoRetool", &GameData::autoRetool},
        {4, "AutoProduce", &GameData::autoProduce},
        {5, "AutoMarket", &GameData::autoMarket},
        {6, "BankruptBid", &GameData::bankruptBid},
        {7, "AutoBenefits", &GameData::autoBenefits},
        {8, "SaveAllContractedVehicles", &GameData::saveAllContractedVehicles},
        {9, "AutoSell", &GameData::autoSell},
        {10, "DisablePlatformSharing", &GameData::disablePlatformSharing},
    };
    // Every GameInfo row but the key's, as key=value in key order.
    auto rowsBut = [&](const std::string& key) {
        return value("SELECT group_concat(GameInfo_Varible || '=' || GameInfo_Data, ' ') FROM (SELECT * FROM GameInfo "
                     "WHERE GameInfo_Varible != '" + key + "' ORDER BY GameInfo_Varible)");
    };
    for (const auto& s : switches) {
        SCOPED_TRACE(std::string("kind ") + std::to_string(s.kind) + " " + s.key);
        const std::string others = rowsBut(s.key);
        for (int v : {0, 1}) {
            gd->saveAutos(v, s.kind);
            EXPECT_EQ(value(std::string("SELECT group_concat(GameInfo_Data) FROM GameInfo WHERE GameInfo_Varible = '") +
                            s.key + "'"),
                      std::to_string(v));
            EXPECT_EQ((*gd).*s.member, v != 0);
        }
        EXPECT_EQ(rowsBut(s.key), others) << "no other row is touched";
    }
    const std::string before = rowsBut("");
    for (int kind : {-1, 11}) {
        gd->saveAutos(0, kind);
        EXPECT_EQ(rowsBut(""), before) << "kind " << kind;
    }
    for (const auto& s : switches) EXPECT_TRUE((*gd).*s.member) << "kind " << s.kind << " untouched by kinds -1 and 11";
}

TEST_F(AutoManagement, ASwitchMissingFromAnOlderSaveIsStoredOnce) {
    sql("DELETE FROM GameInfo WHERE GameInfo_Varible = 'DisablePlatformSharing'");
    gd->saveAutos(1, 10);
    gd->saveAutos(1, 10);
    EXPECT_TRUE(gd->disablePlatformSharing);
    EXPECT_EQ(value("SELECT group_concat(GameInfo_Data) FROM GameInfo WHERE GameInfo_Varible = 'DisablePlatformSharing'"),
              "1");
    sql("DROP TABLE GameInfo");
    gd->saveAutos(0, 10);
    EXPECT_TRUE(gd->disablePlatformSharing) << "the flag keeps its value when the write fails";
}

}  // namespace

// The office's calculator asks the margin from a screen, where nothing catches a database
// error: a save without the column gives 0 and a log line, not an exception.
TEST_F(AutoManagement, TheWageMarginOfADamagedSaveIsZero) {
    sql("UPDATE CompanyList SET AUTO_WAGE_MARGIN = 1.1 WHERE ID = 0");
    EXPECT_FLOAT_EQ(gd->getAutoWageMargin(), 1.1f);
    sql("ALTER TABLE CompanyList RENAME COLUMN AUTO_WAGE_MARGIN TO Gone");
    EXPECT_FLOAT_EQ(gd->getAutoWageMargin(), 0.0f);
    EXPECT_TRUE(logged("getAutoWageMargin"));
}
