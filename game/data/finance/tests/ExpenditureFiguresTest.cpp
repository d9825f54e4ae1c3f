// The month's costs in exact figures, worked out from the cost rules: administrative
// staff, storage and management per size of company, the quarterly dividend, the racing
// budget under the war gate, and a rival's November bond issue.
#include <cstdio>
#include <tuple>
#include <utility>

#include "data/testing/MarketWorld.h"

namespace {

class ExpenditureFigures : public MarketWorld {
protected:
    std::int64_t company(int id, const std::string& column) {
        return number("SELECT " + column + " FROM CompanyList WHERE ID = " + std::to_string(id));
    }
    // A 32-bit real as the cost statement writes it, with six decimals.
    static double six(float v) {
        char text[64];
        std::snprintf(text, sizeof text, "%f", v);
        return std::stod(text);
    }
};

// n = year - 1899: 1950 gives 51, so n / 6 = 8 and n / 4 = 12; 1947 gives 48, the first n going
// back at which both quotients are whole, 8 and 12 again. The map's adjustments are 1. The player
// owns itself (R = owned + 2), has SKILL_ADMIN 50, and the fixture's chassis, engine and gearbox
// (Status 1) are its own.
TEST_F(ExpenditureFigures, AdministrativeStaffStorageAndManagementBySizeOfCompany) {
    // Without a selected map both map adjustments count as 1.
    for (const auto& [year, mapped] : {std::pair{1950, true}, {1947, true}, {1950, false}}) {
        SCOPED_TRACE(std::to_string(year) + (mapped ? "" : ", no map"));
        if (!mapped) services->selectMap(nullptr);
        gd->currentYear = year;
        gd->computeYearFactors();
        const int n = year - 1899;
        const float yf010 = gd->yearFactor(1.010f), yf014 = gd->yearFactor(1.014f), yf015 = gd->yearFactor(1.015f),
                    yf018 = gd->yearFactor(1.018f), yf020 = gd->yearFactor(1.020f);
        struct Row {
            const char* what;
            const char* setUp;
            std::int64_t staff, branches, factories, cars, reserve;
            std::int64_t owned = 1;  // itself and any company it holds, active or not
            double skill = 0.5;      // SKILL_ADMIN / 100
        } rows[] = {
            {"no staff, branches, factories or vehicles", "", 0, 0, 0, 0, 0},
            {"two branches of 10 employees",
             "INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID, Employees, Employee_Wage, Monthly_Cost) VALUES "
             "(1, 0, 1, 10, 10, 100), (2, 0, 2, 10, 10, 100)",
             20, 2, 0, 0, 0},
            // 19 is one short of a twentieth.
            {"a branch of 19 employees",
             "INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID, Employees, Employee_Wage, Monthly_Cost) VALUES "
             "(1, 0, 1, 19, 10, 100)",
             19, 1, 0, 0, 0},
            {"one finished factory", "INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, Monthly_Cost, Finish_Turns) "
             "VALUES (1, 0, 1, 0, 0)", 0, 0, 1, 0, 0},
            {"two finished factories and one being built",
             "INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, Monthly_Cost, Finish_Turns) VALUES "
             "(1, 0, 1, 0, 0), (2, 0, 2, 0, -1), (3, 0, 3, 0, 4)",
             0, 0, 2, 0, 0},
            {"a vehicle, a line of 45 with 65 in reserve and 30 in storage",
             "INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Car_ID, Current_Employees, Wages, "
             "Reserve, CurrentMonth_Build, Unit_Cost) VALUES (1, 0, 1, 9, 1, 45, 0, 65, 0, 0); "
             "INSERT INTO ReserveStorage (indexID, CompanyID, CarID, CityID, Amount) VALUES (1, 0, 1, 2, 30)",
             45, 0, 0, 1, 95},
            {"an inactive company it holds still counts",
             "INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID) VALUES (5, 'Held', 0, 0)", 0, 0, 0, 0, 0, 2},
            // A save may hold no admin skill (the column takes NULL): it counts as none, where NULL
            // would leave the month's management cost, and the costs summed from it, empty.
            {"no admin skill", "UPDATE CompanyList SET SKILL_ADMIN = NULL WHERE ID = 0", 0, 0, 0, 0, 0, 1, 0.0},
            {"20 marketing staff in a city",
             "INSERT INTO Marketing (IndexID, CompanyID, City, Employees, Wages) VALUES (9, 0, 1, 20, 0)", 20, 0, 0, 0, 0},
            // Ten factory terms at full admin skill: the skill takes a whole Y / 10 = 10 x 750 / 10 off.
            {"nine finished factories and full admin skill",
             "INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, Monthly_Cost, Finish_Turns) VALUES "
             "(1, 0, 1, 0, 0), (2, 0, 2, 0, 0), (3, 0, 3, 0, 0), (4, 0, 1, 0, -1), (5, 0, 2, 0, 0), (6, 0, 3, 0, 0), "
             "(7, 0, 1, 0, 0), (8, 0, 2, 0, 0), (9, 0, 3, 0, 0); UPDATE CompanyList SET SKILL_ADMIN = 100 WHERE ID = 0",
             0, 0, 9, 0, 0, 1, 1.0},
        };
        for (const Row& row : rows) {
            SCOPED_TRACE(row.what);
            sql("DELETE FROM BranchInfo; DELETE FROM FactoryInfo; DELETE FROM CarManufactor; DELETE FROM ReserveStorage; "
                "DELETE FROM CarInfo; DELETE FROM CompanyList WHERE ID = 5; DELETE FROM Marketing WHERE IndexID = 9; "
                "UPDATE CompanyList SET SKILL_ADMIN = 50 WHERE ID = 0");
            if (row.cars) car(1, 0, 60, 1000);
            if (*row.setUp) sql(row.setUp);
            gd->makeExpenditures();

            // Staff size: 3 x yf(1.018) x (owned + 2) / 3 + staff / 20 + 12, then 12 a branch beyond the
            // first, 25 a finished factory beyond the first, then n / 6 plus the count for each kind of
            // component and n / 4 plus the count of vehicles (one of each component here).
            std::int64_t a = static_cast<std::int64_t>(static_cast<float>(1 * 3 * yf018) * (row.owned + 2) / 3.0 + (row.staff / 20) + 12);
            if (row.branches > 0) a = static_cast<std::int64_t>(static_cast<float>((row.branches * 12 - 12) * yf010 * 1 + 1 + a));
            if (row.factories > 0) a = static_cast<std::int64_t>(static_cast<float>((row.factories - 1) * 25 * yf015 * 1 + 1 + a));
            for (int kind = 0; kind < 3; ++kind) a = static_cast<std::int64_t>(static_cast<float>((1 + n / 6) * 1 + a));
            a = static_cast<std::int64_t>(static_cast<float>((row.cars + n / 4) * 1 + a));
            EXPECT_EQ(company(0, "ADMIN_EMPS"), a);

            // Storage: yf(1.020) x 500 x (reserve / 30, whole thirties).
            EXPECT_EQ(company(0, "COST_STORAGE"),
                      static_cast<std::int64_t>(static_cast<float>(yf020 * 500 * static_cast<float>(row.reserve / 30))));

            // Management: X - SKILL_ADMIN / 100 x Y / 10 + Z x R / 3, with F factories and B branches.
            const float F1 = static_cast<float>(row.factories + 1), B = static_cast<float>(row.branches);
            const double X = six(F1 * 650 * yf014 * 1 + B * 200 * yf014 * 1);
            const double Y = six(F1 * 750 * 1 + B * 250 * 1);
            const double Z = six((F1 * 60 * 1 + B * 35 * 1) * n);
            EXPECT_EQ(company(0, "COST_MANAGEMENT"),
                      static_cast<std::int64_t>((X - row.skill * (Y / 10)) + Z * ((row.owned + 2) / 3.0)));
        }
    }
}

TEST_F(ExpenditureFigures, AFactoryCostsByItsUseAndItsComponents) {
    // A tenth of the running cost is fixed, the rest follows (cars + 2) / (most cars + 2), and each
    // component kind adds 2 per cent: (1000 - 100) x 5 / 10 + 100 + 2 x 20 = 590. A munitions factory
    // still being built adds its whole running cost, 300.
    sql("DELETE FROM FactoryInfo; DELETE FROM CarManufactor");
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, Monthly_Cost, Finish_Turns, CarsInProduction, "
        "MaxCarsInProduction, DifferentComponentsUsed, MunitionsProduction) VALUES (1, 0, 1, 1000, 0, 3, 8, 2, 0), "
        "(2, 0, 2, 300, 4, 0, 8, 0, 1)");
    sql("UPDATE FactoryInfo SET MonthlyConstructCosts = CASE Factory_ID WHEN 1 THEN 400 ELSE 250 END");
    gd->makeExpenditures();
    EXPECT_EQ(company(0, "COST_MANUFACTURING_LINES_FOR_REPORTS"), 890);
    EXPECT_EQ(company(0, "COST_CONSTRUCTION_LASTTURN"), 250) << "only the factory still being built pays its building";
    // Two resizes due, endless one way and the other, add up to no figure (SQL's NULL): they add
    // nothing to the 250 still being built.
    sql("INSERT INTO DelayedActions (IndexID, Type, Turn, Year, CompanyID, MonthlyCosts) VALUES "
        "(1, 'FactoryResize', 9, 1950, 0, 9e999), (2, 'UpgradeFactory', 9, 1950, 0, -9e999)");
    gd->makeExpenditures();
    EXPECT_EQ(company(0, "COST_CONSTRUCTION_LASTTURN"), 250);
}

TEST_F(ExpenditureFigures, ARivalPaysThreeQuartersOfADesignOnceWhenItIsMarkedFinished) {
    // Chassis: (1000 + 200) x 0.75 = 900; engine: 401 x 0.75 = 300.75, cut to 300; a chassis marked -1 is not
    // paid. The paid designs are marked 0, so the next month pays nothing.
    sql("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Design_Cost, Current_Overrun, Finished_Turns) VALUES "
        "(60, 1, 1000, 200, -2), (61, 1, 5000, 0, -1)");
    sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, designcost, Current_Overrun, finDate) VALUES (60, 1, 401, 0, -2)");
    gd->makeExpenditures();
    EXPECT_EQ(company(1, "COST_TURN_RND"), 1200);
    EXPECT_EQ(value("SELECT group_concat(CAST(Finished_Turns AS INTEGER)) FROM (SELECT Finished_Turns FROM ChassisInfo "
                    "WHERE Company_ID = 1 ORDER BY Chassis_ID)"),
              "0,-1");
    gd->makeExpenditures();
    EXPECT_EQ(company(1, "COST_TURN_RND"), 0);
}

TEST_F(ExpenditureFigures, DividendsInTheQuarterMonthsAndRacingOnlyInPeace) {
    // 1200 over months 3 to 8 (DeathMonth 9): 1200 / (9 - 3) = 200 a month within them.
    sql("INSERT INTO RacingBudget (IndexID, Series, CompID, Funding, StartMonth, DeathMonth) VALUES (1, 1, 0, 1200, 3, 9)");
    struct Row {
        int month;
        int governSum;  // the sum of City_GOVERN over the three cities
        std::int64_t dividend, racing;
        const char* amount = "2";  // DIVIDEND_AMOUNT, on 1000 shares issued
        int selfOwned = 200;
    } rows[] = {
        {2, 3, 2 * (1000 - 200), 0},  // racing not yet started
        {3, 3, 0, 1200 / (9 - 3)},
        {5, 3, 2 * (1000 - 200), 1200 / (9 - 3)},
        {6, 0, 0, 1200 / (9 - 3)},  // a sum of 0 still pays
        {8, -1, 2 * (1000 - 200), 0},  // a country at war: no racing costs
        {9, 3, 0, 0},                  // past the last month
        {11, 3, 2 * (1000 - 200), 0},
        {12, 3, 0, 0},
        // An endless amount on no shares outside the company is no figure (SQL's NULL): it pays nothing.
        {2, 3, 0, 0, "9e999", 1000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.month);
        sql(std::string("UPDATE CompanyList SET DIVIDEND_AMOUNT = ") + row.amount +
            ", STOCKS_ISSUED = 1000, STOCKS_SELFOWNED = " + std::to_string(row.selfOwned) + " WHERE ID = 0");
        gd->currentTurn = row.month;
        sql("UPDATE CitiesInfo SET City_GOVERN = 1; UPDATE CitiesInfo SET City_GOVERN = " +
            std::to_string(row.governSum - 2) + " WHERE City_ID = 3");
        gd->makeExpenditures();
        EXPECT_EQ(company(0, "COST_DIVIDEND_PAYOUT"), row.dividend);
        EXPECT_EQ(company(0, "COST_TURN_RACING"), row.racing);
    }
    // A month number of 0 is taken as 12: a season of months 10 to 12 (DeathMonth 13) pays 1200 / 3.
    sql("UPDATE CitiesInfo SET City_GOVERN = 1; UPDATE RacingBudget SET StartMonth = 10, DeathMonth = 13");
    gd->currentTurn = 0;
    gd->makeExpenditures();
    EXPECT_EQ(company(0, "COST_TURN_RACING"), 1200 / (13 - 10));
}

TEST_F(ExpenditureFigures, ARivalShortOfCashForNextYearsBondsIssuesHalfTheOfferInNovember) {
    gd->currentTurn = 11;
    sql("UPDATE CompanyList SET CREDIT = 8, EQUITY = 500000, FUNDS_ONHAND = 100000 WHERE ID = 1");
    // Next year's principal 200000 is above 0.9 x 100000.
    const std::string nextYearsBond = "DELETE FROM Bonds; INSERT INTO Bonds (IndexID, CompID, BONDS, ISSUED, MATURITY, "
                                      "COUPONPAYOUT, COUPONRATE) VALUES (1, 1, 200000, 1940, 1951, 5000, 0.05)";
    sql(nextYearsBond);
    BondRecord bond;  // maturity holds the term in years until issued
    gd->generateBond(1, bond);
    ASSERT_GT(bond.amount, 0);
    gd->random().seed(77);
    RandomGenerator twin;
    twin.seed(77);
    gd->makeExpenditures();

    const float s = static_cast<float>(twin.nextRealExclusive(0.75) + 0.25);
    const std::int64_t amount = (bond.amount / 10) * 5;
    const int term = static_cast<int>((bond.maturity - 1) * s + 1);
    const float rate = bond.couponRate + (s * s + 0.25f) / 40;
    ASSERT_EQ(value("SELECT COUNT(*) FROM Bonds WHERE CompID = 1 AND ISSUED = 1950"), "1");
    EXPECT_EQ(number("SELECT BONDS FROM Bonds WHERE ISSUED = 1950"), amount);
    EXPECT_EQ(number("SELECT MATURITY FROM Bonds WHERE ISSUED = 1950"), 1950 + term);
    EXPECT_EQ(number("SELECT COUPONPAYOUT FROM Bonds WHERE ISSUED = 1950"), static_cast<std::int64_t>(amount * rate));
    EXPECT_EQ(company(1, "FUNDS_ONHAND"), 100000 + amount);
    // The month's bond payment is next year's principal, taken before the issue.
    EXPECT_EQ(company(1, "BONDPAYMENT"), 200000);

    // In any other month, and for a rival with cash enough, nothing is issued: 0.9 x 222,222 =
    // 199,999.8 lies below the 200,000 due, 0.9 x 222,223 = 200,000.7 does not. A rival whose head
    // office (city 2) is at war pays no bonds that month, so it owes nothing and issues nothing; a
    // government of 0 is not at war. A principal of 1 due is a payment above 0 too, and above 0.9 x
    // a cash of 1.
    struct Row {
        int month, funds, government;
        const char* issued;
        std::int64_t payment;
        int principal = 200000;  // of the bond due next year
    };
    for (const Row& row : {Row{10, 100000, 1, "0", 0}, {11, 300000, 1, "0", 200000}, {11, 240000, 1, "0", 200000},
                           {11, 222223, 1, "0", 200000}, {11, 222222, 1, "1", 200000}, {11, 100000, -1, "0", 0},
                           {11, 100000, 0, "1", 200000}, {11, 1, 1, "1", 1, 1}}) {
        sql("DELETE FROM Bonds; INSERT INTO Bonds (IndexID, CompID, BONDS, ISSUED, MATURITY, COUPONPAYOUT, COUPONRATE) "
            "VALUES (1, 1, " + std::to_string(row.principal) + ", 1940, 1951, 5000, 0.05)");
        sql("UPDATE CompanyList SET FUNDS_ONHAND = " + std::to_string(row.funds) +
            " WHERE ID = 1; UPDATE CitiesInfo SET City_GOVERN = " + std::to_string(row.government) +
            " WHERE City_ID = 2");
        gd->currentTurn = row.month;
        gd->makeExpenditures();
        SCOPED_TRACE(std::to_string(row.month) + " " + std::to_string(row.funds) + " " +
                     std::to_string(row.government));
        EXPECT_EQ(value("SELECT COUNT(*) FROM Bonds WHERE ISSUED = 1950"), row.issued);
        EXPECT_EQ(company(1, "BONDPAYMENT"), row.payment);
    }
    sql("UPDATE CitiesInfo SET City_GOVERN = 1");
    // Nothing due next year: no issue, though any debt would be above 0.9 x a cash below 0.
    sql("DELETE FROM Bonds; UPDATE CompanyList SET FUNDS_ONHAND = -1000 WHERE ID = 1");
    gd->currentTurn = 11;
    gd->makeExpenditures();
    EXPECT_EQ(value("SELECT COUNT(*) FROM Bonds WHERE ISSUED = 1950"), "0");
}

// A production line without a unit cost (below 1) takes its vehicle's; one of 1 keeps it.
TEST_F(ExpenditureFigures, ALineWithoutAUnitCostTakesItsVehiclesCost) {
    car(40, 1, 50, 700);
    sql("INSERT INTO CarManufactor (Index_ID, Company_ID, Car_ID, Unit_Cost) VALUES (40, 1, 40, 0), (41, 1, 40, 1), "
        "(42, 1, 40, 0.5)");
    // A supply-contract line builds no vehicle: with no vehicle's cost to take it keeps its own
    // (NULL would break the column's NOT NULL and fail every month's costs).
    sql("INSERT INTO CarManufactor (Index_ID, Company_ID, Car_ID, Unit_Cost, EngineContract) VALUES (43, 1, 0, 0, 1)");
    gd->makeExpenditures();
    EXPECT_EQ(value("SELECT group_concat(Unit_Cost) FROM (SELECT Unit_Cost FROM CarManufactor WHERE Car_ID = 40 ORDER "
                    "BY Index_ID)"),
              "700,1,700");
    EXPECT_EQ(value("SELECT Unit_Cost FROM CarManufactor WHERE Index_ID = 43"), "0");
    EXPECT_FALSE(logged("Exception Occured"));
}

// The month's settlement is for current companies only: a marque (state 0) keeps its construction,
// transport and credit figures as they were.
TEST_F(ExpenditureFigures, AMarquesFiguresAreNotSettled) {
    sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, HQ_ID, COST_CONSTRUCTION, COST_TURN_TRANSPORT, "
        "COST_TOTAL_TRANSPORT, COST_TOTAL_YTD, LOC_BALANCE, LOC_RATE, LOC_PAYMENT, LOC_MIN_PAYMENT) VALUES "
        "(2, 'Marque', 0, 0, 2, 500, 13, 100, 1000, 200, 0.1, 7, 1), (3, 'Drawn Nothing', 0, 0, 2, 0, 0, 0, 0, 0, 0.1, "
        "7, 0)");
    gd->makeExpenditures();
    EXPECT_EQ(value("SELECT COST_CONSTRUCTION || '|' || COST_CONSTRUCTION_LASTTURN || '|' || COST_TURN_TRANSPORT || '|' || "
                    "COST_LASTTURN_TRANSPORT || '|' || COST_TOTAL_TRANSPORT || '|' || COST_TOTAL_YTD || '|' || "
                    "COST_TOTAL_TURN || '|' || LOC_BALANCE || '|' || LOC_PAYMENT FROM CompanyList WHERE ID = 2"),
              "500|0|13|0|100|1000|0|200|7");
    EXPECT_EQ(value("SELECT LOC_PAYMENT FROM CompanyList WHERE ID = 3"), "7") << "nothing drawn, still not settled";
    EXPECT_EQ(value("SELECT COST_TURN_EMPLOYEE || '|' || COST_MANAGEMENT || '|' || ADMIN_EMPS FROM CompanyList WHERE ID = 2"),
              "0|0|0")
        << "nor are its month's costs worked out";
}

// Every cost line of the player's month in one world, each line with a row on the edge of its
// rule where it has one, and the month's total of all its columns. June 1950.
TEST_F(ExpenditureFigures, EachCostLineOfTheMonthAndTheirTotal) {
    gd->importTax = true;
    car(1, 0, 60, 1000);
    sql("UPDATE CompanyList SET ADMIN_EMPS = 10, FurloughedEmployees = 8, COST_LOBBYING = 11, COST_TURN_TRANSPORT = 13, "
        "MonthlyWarrantyExpenses = 17, PENSION_FUNDS = 5, PENSION_PAYOUT = 8, LOC_BALANCE = 1000, LOC_RATE = 0.01, "
        "LOC_MIN_PAYMENT = 1 WHERE ID = 0");
    // Parts bought from the rival: 300 + 200 + 100 = 600 a vehicle.
    sql("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, RebadgeBuyFromCompID, Unit_Manu_Cost) VALUES (50, 1, 1, 300)");
    sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, RebadgeBuyFromCompID, unitcost) VALUES (50, 1, 1, 200)");
    sql("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, RebadgeBuyFromCompID, Manu_Cost) VALUES (50, 1, 1, 100)");
    // The rival has parts moved in too; bought-in cost is the player's alone.
    sql("UPDATE ChassisInfo SET RebadgeMovedThisMonth = 5 WHERE Chassis_ID = 50");
    // Own lines: (1000 - 600) x 10 = 4000; a line below its bought parts adds nothing. A contract line:
    // 5 x 70 = 350. Line wages 4 x 25; the reserve of the own lines 20 + 20, and 50 in storage.
    sql("INSERT INTO CarManufactor (Index_ID, Company_ID, Car_ID, Chassis_ID, Engine_ID, Gearbox_ID, Unit_Cost, "
        "CurrentMonth_Build, Current_Employees, Wages, Reserve, EngineContract) VALUES "
        "(1, 0, 1, 50, 50, 50, 1000, 10, 4, 25, 20, 0), (2, 0, 1, 50, 50, 50, 500, 10, 0, 25, 20, 0), "
        "(3, 0, 1, 0, 0, 0, 70, 5, 6, 25, 100, 1)");
    sql("INSERT INTO ReserveStorage (indexID, CompanyID, CarID, CityID, Amount) VALUES (1, 0, 1, 2, 50)");
    // Bought in this month: chassis 2 x 30, engine 1 x 100, gearbox 4 x 100, vehicles 3 x 1000.
    sql("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, RebadgeMovedThisMonth, Unit_Manu_Cost) VALUES (52, 0, 2, 30)");
    sql("UPDATE EngineInfo SET RebadgeMovedThisMonth = 1 WHERE Engine_ID = 1; UPDATE GearboxInfo SET "
        "RebadgeMovedThisMonth = 4 WHERE Gearbox_ID = 1; UPDATE CarInfo SET RebadgeMovedThisMonth = 3 WHERE Car_ID = 1");
    // Research 1200 a year, 2 engineers at 30; a chassis in design 1200 over 4 months plus overrun 50,
    // 3 engineers at 20: 1200 / 4.000001 + 50 = 349.99 -> 349.
    sql("INSERT INTO Researching (Type, Amount, Employees, Wages, CompanyID) VALUES (1, 1200, 2, 30, 0)");
    sql("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Finished_Turns, Status, Engineers, Wages, Design_Cost, "
        "Org_Turns, Current_Overrun) VALUES (51, 0, 3, 1, 3, 20, 1200, 4, 50)");
    // A chassis in design without engineers stands still and costs nothing.
    sql("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Finished_Turns, Status, Engineers, Wages, Design_Cost, "
        "Org_Turns, Current_Overrun) VALUES (53, 0, 3, 1, 0, 20, 800, 4, 0)");
    // The fixture's finished designs (no time left) with their costs and teams: they cost nothing more.
    sql("UPDATE ChassisInfo SET Finished_Turns = 0, Design_Cost = 4000, Org_Turns = 4, Engineers = 1, Wages = 30 "
        "WHERE Chassis_ID = 1");
    sql("UPDATE EngineInfo SET finDate = 0, designcost = 4000, Org_Turns = 4, Engineers = 1, Wages = 30 WHERE "
        "Engine_ID = 1");
    sql("UPDATE GearboxInfo SET Finish_Turns = 0, Design_Cost = 4000, Org_Turns = 4, Engineers = 1, Wages = 30 WHERE "
        "Gearbox_ID = 1");
    sql("UPDATE CarInfo SET Completion_Time = 0, designcost = 4000, Org_Turns = 4, Engineers = 1, Wages = 30 WHERE "
        "Car_ID = 1");
    sql("INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID, Employees, Employee_Wage, Monthly_Cost) VALUES "
        "(1, 0, 1, 5, 12, 333)");
    sql("INSERT INTO Marketing (IndexID, CompanyID, City, Employees, Wages, NewspaperBudget, BillboardsBudget, "
        "MagsBudget, SportsBudget, EventsBudget, RadioBudget, TVBudget, InternetBudget, MiscBudget) VALUES "
        "(2, 0, 1, 3, 15, 10, 20, 30, 40, 50, 60, 70, 80, 90)");
    // A resize due from July (1950 x 12 + 7 - 1 = this month) is paid; one due from June has ended.
    sql("INSERT INTO DelayedActions (IndexID, Type, Turn, Year, CompanyID, MonthlyCosts) VALUES "
        "(1, 'FactoryResize', 7, 1950, 0, 700), (2, 'UpgradeFactory', 6, 1950, 0, 5000), (3, 'Other', 9, 1950, 0, 90000)");
    sql("INSERT INTO CarDistro (Index_ID, Company_ID, Import_Taxes) VALUES (1, 0, 75)");
    sql("INSERT INTO EmployeeBenefitsMonthly (Turn, CompID, FactoryCosts, BranchCosts, EngineeringCosts, MarketingCosts, "
        "AdminCosts) VALUES (5, 0, 1, 2, 3, 4, 5), (6, 0, 1000, 0, 0, 0, 0), (12, 0, 600, 0, 0, 0, 0)");
    sql("INSERT INTO MiscExpenditures (CompanyID, Cost, Active) VALUES (0, 40, 1), (0, 999, -1)");
    sql("INSERT INTO Loans (IndexID, CompID, LOANS, LOANTERM, LOANMTHPAYMENT) VALUES (1, 0, 5000, 10, 500)");
    sql("INSERT INTO RacingBudget (IndexID, Series, CompID, Funding, StartMonth, DeathMonth) VALUES (1, 1, 0, 600, 3, 9)");
    gd->makeExpenditures();

    const std::int64_t storage =
        static_cast<std::int64_t>(static_cast<float>(gd->yearFactor(1.020f) * 500 * static_cast<float>(90 / 30)));
    const struct {
        const char* column;
        std::int64_t expected;
    } lines[] = {
        {"COST_MANU_EMPLOYEE", 4 * 25},
        {"COST_BRANCH_EMPLOYEE", 5 * 12},
        {"COST_ENGINEER_EMPLOYEE", 2 * 30 + 3 * 20},
        {"COST_MARKETING_EMPLOYEE", 3 * 15},
        {"COST_ADMIN_EMPLOYEE", 10 * 10},           // last month's staff
        {"COST_FURLOUGHED_EMPLOYEE", 8 * 10 / 4},
        {"COST_TURN_EMPLOYEE", 100 + 60 + 120 + 45 + 100 + 20},
        {"COST_TOTAL_EMPLOYEE", 100 + 60 + 120 + 45 + 100 + 20},  // from 0
        {"COST_TURN_MANFACTORING", 4000 + 350},
        {"COST_TURN_ADMIN", 333},
        {"COST_TURN_RND", 1200 / 12 + 349},
        {"COST_TURN_MARKETING", 450},
        {"COST_CONSTRUCTION_LASTTURN", 700},
        {"IMPORT_TAX", 75},
        {"COST_TURN_DCBENEFITS", 1 + 2 + 3 + 4 + 5},  // May's
        {"COST_Misc_Turn", 40},
        {"COST_TURN_RACING", 600 / (9 - 3)},
        {"COST_OUTSOURCEDUNITS", 2 * 30 + 100 + 4 * 100 + 3 * 1000},
        {"COST_STORAGE", storage},
        {"PENSION_UNFUNDED", 8 - 5},
        {"LOC_PAYMENT", 1000 / 100},
        {"LOANMTHPAYMENT", 500},
        // The year's and running totals, from 0, take the month's figures.
        {"COST_YTD_MANUFACTORING", 4000 + 350},
        {"COST_YTD_RND", 1200 / 12 + 349},
        {"COST_YTD_ADMIN", 333},
        {"COST_YTD_MARKETING", 450},
        {"COST_YTD_DCBENEFITS", 1 + 2 + 3 + 4 + 5},
        {"COST_TOTAL_RACING", 600 / (9 - 3)},
    };
    for (const auto& line : lines) EXPECT_EQ(company(0, line.column), line.expected) << line.column;
    EXPECT_EQ(company(1, "COST_OUTSOURCEDUNITS"), 0);
    // The month's transport moves to last month's and into the running total, and starts again at 0;
    // the item charged now waits a month marked -1, last month's is retired.
    EXPECT_EQ(value("SELECT COST_TURN_TRANSPORT || ':' || COST_LASTTURN_TRANSPORT || ':' || COST_TOTAL_TRANSPORT FROM "
                    "CompanyList WHERE ID = 0"),
              "0:13:13");
    EXPECT_EQ(value("SELECT group_concat(Cost || ':' || Active) FROM (SELECT * FROM MiscExpenditures ORDER BY rowid)"),
              "40:-1,999:0");
    // Lobbying 11, transport 13 and warranties 17 enter the total as they stand.
    EXPECT_EQ(company(0, "COST_TOTAL_TURN"), company(0, "COST_MANAGEMENT") + 11 + 13 + 4350 + 333 + 449 + 445 + 700 +
                                                 450 + 500 + 40 + 100 + 17 + 75 + 15 + 3 + 10 + storage + 3560);
    EXPECT_EQ(company(0, "COST_TOTAL_YTD"), company(0, "COST_TOTAL_TURN")) << "from 0, with no assets bought";

    // January takes December's benefits; with the import tax off nothing of it is booked.
    gd->importTax = false;
    gd->currentTurn = 1;
    gd->makeExpenditures();
    EXPECT_EQ(company(0, "COST_TURN_DCBENEFITS"), 600);
    EXPECT_EQ(company(0, "IMPORT_TAX"), 0);
}

// A player's design in progress of each kind costs its share of the design cost a month and its
// team's wages; only a design still current (Status 1) counts, and a chassis only with engineers on
// it. 800 over 4 months: 800 / 4.000001 = 199.99995 -> 199; 2 engineers at 10.
TEST_F(ExpenditureFigures, APlayersDesignInProgressOfEachKindCostsItsShareAndItsTeam) {
    // The fixture's own designs are finished.
    sql("UPDATE ChassisInfo SET Finished_Turns = 0; UPDATE EngineInfo SET finDate = 0; UPDATE GearboxInfo SET "
        "Finish_Turns = 0; UPDATE CarInfo SET Completion_Time = 0");
    const char* const team = "0, 2, 1, 2, 10, 800, 4, 0)";
    const char* const shelved = "0, 2, 2, 2, 10, 800, 4, 0)";   // Status 2
    const char* const noTeam = "0, 2, 1, 0, 10, 800, 4, 0)";    // no engineers
    const char* const lastMonth = "0, 1, 1, 2, 10, 800, 4, 0)";  // one month left: still in design
    const struct {
        const char* what;
        std::string design;
        std::int64_t rnd, wages;
    } rows[] = {
        {"nothing in design", "", 0, 0},
        {"a chassis", std::string("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Finished_Turns, Status, Engineers, "
                                  "Wages, Design_Cost, Org_Turns, Current_Overrun) VALUES (60, ") + team, 199, 20},
        {"an engine", std::string("INSERT INTO EngineInfo (Engine_ID, Company_ID, finDate, Status, Engineers, Wages, "
                                  "designcost, Org_Turns, Current_Overrun) VALUES (60, ") + team, 199, 20},
        {"a gearbox", std::string("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Finish_Turns, Status, Engineers, "
                                  "Wages, Design_Cost, Org_Turns, Current_Overrun) VALUES (60, ") + team, 199, 20},
        {"a vehicle", std::string("INSERT INTO CarInfo (Car_ID, Company_ID, Completion_Time, Status, Engineers, Wages, "
                                  "designcost, Org_Turns, Current_Overrun) VALUES (60, ") + team, 199, 20},
        {"a chassis of Status 2", std::string("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Finished_Turns, Status, "
                                              "Engineers, Wages, Design_Cost, Org_Turns, Current_Overrun) VALUES (60, ") +
                                      shelved, 0, 0},
        {"an engine of Status 2", std::string("INSERT INTO EngineInfo (Engine_ID, Company_ID, finDate, Status, Engineers, "
                                              "Wages, designcost, Org_Turns, Current_Overrun) VALUES (60, ") +
                                      shelved, 0, 0},
        {"a gearbox of Status 2", std::string("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Finish_Turns, Status, "
                                              "Engineers, Wages, Design_Cost, Org_Turns, Current_Overrun) VALUES (60, ") +
                                      shelved, 0, 0},
        {"a vehicle of Status 2", std::string("INSERT INTO CarInfo (Car_ID, Company_ID, Completion_Time, Status, Engineers, "
                                              "Wages, designcost, Org_Turns, Current_Overrun) VALUES (60, ") +
                                      shelved, 0, 0},
        {"a chassis without engineers", std::string("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Finished_Turns, "
                                                    "Status, Engineers, Wages, Design_Cost, Org_Turns, Current_Overrun) "
                                                    "VALUES (60, ") +
                                            noTeam, 0, 0},
        {"a chassis in its last month", std::string("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Finished_Turns, "
                                                    "Status, Engineers, Wages, Design_Cost, Org_Turns, Current_Overrun) "
                                                    "VALUES (60, ") +
                                            lastMonth, 199, 20},
        {"an engine in its last month", std::string("INSERT INTO EngineInfo (Engine_ID, Company_ID, finDate, Status, "
                                                    "Engineers, Wages, designcost, Org_Turns, Current_Overrun) VALUES (60, ") +
                                            lastMonth, 199, 20},
        {"a gearbox in its last month", std::string("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Finish_Turns, Status, "
                                                    "Engineers, Wages, Design_Cost, Org_Turns, Current_Overrun) VALUES (60, ") +
                                            lastMonth, 199, 20},
        {"a vehicle in its last month", std::string("INSERT INTO CarInfo (Car_ID, Company_ID, Completion_Time, Status, "
                                                    "Engineers, Wages, designcost, Org_Turns, Current_Overrun) VALUES (60, ") +
                                            lastMonth, 199, 20},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        sql("SAVEPOINT design");
        if (!row.design.empty()) sql(row.design);
        gd->makeExpenditures();
        EXPECT_EQ(company(0, "COST_TURN_RND"), row.rnd);
        EXPECT_EQ(company(0, "COST_ENGINEER_EMPLOYEE"), row.wages);
        sql("ROLLBACK TO design; RELEASE design");
    }
}

// The offers the shipping pass rolled over (a span of Index_ID) are left as it left them: within the
// span only the player's are rolled here; before and past it every offer is.
TEST_F(ExpenditureFigures, TheOffersTheShippingPassRolledAreLeftAsItLeftThem) {
    sql("DELETE FROM CarDistro");
    sql("INSERT INTO CarDistro (Index_ID, Company_ID, Transport_Cost, Transport_LASTTURN_Cost) VALUES (1, 1, 5, 0), "
        "(2, 1, 6, 0), (3, 0, 7, 0), (4, 1, 8, 0), (5, 1, 9, 0)");
    gd->transportRolledOffers = std::make_pair(2, 4);
    gd->makeExpenditures();
    EXPECT_EQ(value("SELECT group_concat(Index_ID || ':' || Transport_Cost || '/' || Transport_LASTTURN_Cost, ' ') FROM "
                    "(SELECT * FROM CarDistro ORDER BY Index_ID)"),
              "1:0/5 2:6/0 3:0/7 4:8/0 5:0/9");
    EXPECT_FALSE(gd->transportRolledOffers) << "the span is the month's only";
}

// A rival's loan in the month: an instalment above what is owed pays only the rest; the loan's
// figures enter the company's (instalment, owed, twelve instalments a year), then it runs a month
// and ends once nothing is owed or its term is over, whatever is still owed.
TEST_F(ExpenditureFigures, ALoanEndsWhenItIsPaidOrItsTermIsOver) {
    const struct {
        const char* what;
        int owed, term, instalment;
        const char* company;  // LOANMTHPAYMENT:LOANS:YEARLY_DEBT_AMOUNT
        const char* left;     // the loan afterwards, owed/term; empty when it ended
    } rows[] = {
        {"paid off by this instalment", 100, 3, 100, "100:100:1200", ""},
        {"owing less than an instalment", 50, 3, 100, "50:50:600", ""},
        {"its last month with 900 still owed", 1000, 1, 100, "100:1000:1200", ""},
        {"two months to run", 1000, 2, 100, "100:1000:1200", "900/1"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        sql("SAVEPOINT loan");
        sql("INSERT INTO Loans (IndexID, CompID, LOANS, LOANTERM, LOANMTHPAYMENT) VALUES (1, 1, " +
            std::to_string(row.owed) + ", " + std::to_string(row.term) + ", " + std::to_string(row.instalment) + ")");
        gd->makeExpenditures();
        EXPECT_EQ(value("SELECT LOANMTHPAYMENT || ':' || LOANS || ':' || YEARLY_DEBT_AMOUNT FROM CompanyList WHERE ID = 1"),
                  row.company);
        EXPECT_EQ(value("SELECT IFNULL(group_concat(LOANS || '/' || LOANTERM), '') FROM Loans"), row.left);
        sql("ROLLBACK TO loan; RELEASE loan");
    }
}

// The credit line's month on a rival: the minimum payment is the month's rate on the balance, cut to
// whole dollars; no payment is above what is owed; the balance grows by its rate and loses the payment.
TEST_F(ExpenditureFigures, TheCreditLinePaysItsRateOrItsPaymentButNeverMoreThanIsOwed) {
    const struct {
        const char* what;
        int balance;
        double rate;
        int minimum, payment;
        const char* after;  // LOC_PAYMENT:LOC_BALANCE
    } rows[] = {
        // 999 x 0.01 = 9.99, paid as 9; 999 + 9.99 - 9 = 999.99, kept as 999.
        {"the minimum payment", 999, 0.01, 1, 0, "9:999"},
        {"a payment of its own", 500, 0.02, 0, 100, "100:410"},
        // 30 + 3 - 30 = 3.
        {"a payment above the balance pays the balance", 30, 0.1, 0, 100, "30:3"},
        {"nothing owed, nothing paid", 0, 0.1, 1, 7, "0:0"},
        // 10 + 1 - 10 = 1 still owed: the payment stands for next month.
        {"a balance of 1 left keeps its payment", 10, 0.1, 0, 10, "10:1"},
        // 10 + 0 - 10 = 0: the line is paid off and its payment stops.
        {"paid off by the month's payment", 10, 0.0, 0, 10, "0:0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        sql("UPDATE CompanyList SET LOC_BALANCE = " + std::to_string(row.balance) + ", LOC_RATE = " +
            std::to_string(row.rate) + ", LOC_MIN_PAYMENT = " + std::to_string(row.minimum) + ", LOC_PAYMENT = " +
            std::to_string(row.payment) + " WHERE ID = 1");
        gd->makeExpenditures();
        EXPECT_EQ(value("SELECT LOC_PAYMENT || ':' || LOC_BALANCE FROM CompanyList WHERE ID = 1"), row.after);
    }
}

}  // namespace

// The branches, lines, factories, marketing, miscellaneous costs and designs are gathered by
// company from one read of each table: the figures must be those of each company's rows
// read on their own. The same world is booked twice: once as it is, once with a first row
// in each table whose company is a text (no company's), which has every table read company
// by company. The rows of the player and two rivals alternate, with rows of no company and
// of a company not active; figures are reals, NULLs and whole numbers; the rival's
// branches' running costs 1, 1e16, 1 and -1e16 add up to 0 only in their rowid order (1 the
// other way round).
TEST_F(ExpenditureFigures, TheCostsGatheredForEveryCompanyAreThoseOfItsOwnRows) {
    gd->currentTurn = 11;  // a quarter month: the dividend too
    sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, HQ_ID, ADMIN_WAGES) VALUES "
        "(2, 'Third Works', 1, 2, 2, 10)");
    sql("INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID, Employees, Employee_Wage, Monthly_Cost) VALUES "
        "(1, 1, 1, 5, 12, 1), (2, 0, 1, 3, 2.5, 70.5), (3, 1, 2, 7, 11, 10000000000000000), (4, 2, 1, 0, 9, 5), "
        "(5, 1, 3, 2, 13, 1), (6, 0, 2, 4, 8, 12.75), (7, 1, 4, 1, 1, -10000000000000000), (8, 7, 1, 50, 50, 50)");
    sql("INSERT INTO CarManufactor (Index_ID, Company_ID, Car_ID, Chassis_ID, Engine_ID, Gearbox_ID, Unit_Cost, "
        "CurrentMonth_Build, Current_Employees, Wages, Reserve, EngineContract, ChassisContract, GearboxContract, "
        "PRODUCTION_DISCOUNT) VALUES "
        "(1, 1, 1, 1, 1, 1, 700.25, 3.5, 4, 25, 20, 0, 0, 0, 0), (2, 0, 1, 1, 1, 1, 900, 10, 6, 20.5, 15, 0, 0, 0, 2), "
        "(3, 1, 1, 0, 0, 0, 70, 5, 6, 25, 100, 1, 0, 0, 0), (4, 0, 1, 0, 0, 0, 55.5, 2, 3, 10, 7, 0, 1, 0, 0), "
        "(5, 2, 1, 1, 1, 1, 800, 7, 0, 30, 9, 0, 0, 0, 0), (6, 1, 1, 80, 1, 1, 650, 11, 2, 40, 1.5, 0, 0, 0, 0), "
        "(7, 0, 1, 1, 1, 1, 1200, 1, 5, 30, 3, 0, 0, 1, 0), (8, 2, 1, 1, 1, 1, 300, 4, 8, 12, 2, 0, 0, 0, 1)");
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, Monthly_Cost, Finish_Turns, CarsInProduction, "
        "MaxCarsInProduction, DifferentComponentsUsed, MunitionsProduction, MonthlyConstructCosts) VALUES "
        "(1, 0, 1, 1000, 0, 3, 8, 2, 0, 400), (2, 1, 1, 777.5, -1, 1, -2, 1, 1, 10), (3, 0, 2, 300, 4, 0, 8, 0, 1, 250), "
        "(4, 2, 1, 500, 2, 0, 8, 0, 0, 125.75), (5, 1, 2, 640, 0, 6, 6, 3, 0, 0), (6, 2, 3, 90, 0, 2, 4, 1, 1, 0), "
        "(7, 2, 2, 60, 1, 0, 8, 0, 0, 45.5)");
    sql("INSERT INTO Marketing (IndexID, CompanyID, City, Employees, Wages, NewspaperBudget, TVBudget, MiscBudget) VALUES "
        "(11, 1, 1, 3, 15, 10, 20, 30.5), (12, 0, 2, 2, 17.25, 5, 0, 0), (13, 2, 1, 4, 10, 0, 0, 7), "
        "(14, 1, 2, 6, 11, 1, 2, 3), (15, NULL, 1, 9, 9, 9, 9, 9)");
    sql("INSERT INTO MiscExpenditures (IndexID, CompanyID, Cost, Active) VALUES (1, 1, 40, 1), (2, 0, 999, -1), "
        "(3, 2, 12.5, 1), (4, 1, 60, 1), (5, 0, 25, 1), (6, 1, 7, 0), (7, NULL, 5, 1), (8, 1, NULL, 1)");
    sql("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Status) VALUES (70, 1, 1), (71, 2, 1), (72, 1, 0), (73, 2, 1), (74, NULL, 1)");
    // A chassis the rival buys in for one of its lines.
    sql("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Status, RebadgeBuyFromCompID, Unit_Manu_Cost) VALUES "
        "(80, 2, 1, 2, 123)");
    sql("INSERT INTO CarInfo (Car_ID, Company_ID, Status) VALUES (70, 2, 1), (71, 1, 2)");
    const std::string figures =
        "SELECT group_concat(ID || ':' || quote(COST_TURN_EMPLOYEE) || '/' || quote(COST_MANU_EMPLOYEE) || '/' || "
        "quote(COST_BRANCH_EMPLOYEE) || '/' || quote(COST_MARKETING_EMPLOYEE) || '/' || quote(COST_TURN_ADMIN) || '/' || "
        "quote(COST_TURN_MANFACTORING) || '/' || quote(COST_MANUFACTURING_LINES_FOR_REPORTS) || '/' || "
        "quote(COST_CONSTRUCTION_LASTTURN) || '/' || quote(COST_TURN_MARKETING) || '/' || quote(COST_STORAGE) || '/' || "
        "quote(COST_Misc_Turn) || '/' || quote(COST_MANAGEMENT) || '/' || quote(ADMIN_EMPS), ' ') FROM "
        "(SELECT * FROM CompanyList ORDER BY ID)";
    sql("SAVEPOINT gathered");
    gd->makeExpenditures();
    // The rival's branches run at 1 + 1e16 + 1 - 1e16: 1e16 takes neither 1, then -1e16 leaves 0.
    EXPECT_EQ(company(1, "COST_TURN_ADMIN"), 0);
    // The third company builds two factories, one with a month to go: 125.75 + 45.5 = 171.25, paid as 171.
    EXPECT_EQ(company(2, "COST_CONSTRUCTION_LASTTURN"), 171);
    const std::string gathered = value(figures);
    sql("ROLLBACK TO gathered; RELEASE gathered");
    for (const char* table : {"BranchInfo (Branch_ID, Company_ID) VALUES (0, 'x')",
                              "CarManufactor (Index_ID, Company_ID) VALUES (0, 'x')",
                              "FactoryInfo (Factory_ID, Company_ID) VALUES (0, 'x')",
                              "Marketing (IndexID, CompanyID) VALUES (0, 'x')",
                              "MiscExpenditures (IndexID, CompanyID, Active) VALUES (0, 'x', 1)",
                              "ChassisInfo (Chassis_ID, Company_ID, Status) VALUES (0, 'x', 1)"})
        sql(std::string("INSERT INTO ") + table);
    gd->makeExpenditures();
    EXPECT_EQ(value(figures), gathered);
}
