// The office's estimate of the month's expenses against a month worked out by hand.
#include <gtest/gtest.h>

#include "data/testing/MarketWorld.h"

namespace {

using EstimatedExpenses = MarketWorld;

TEST_F(EstimatedExpenses, AHandWorkedMonth) {
    gd->currentYear = 1899;  // every year factor is 1 and the era term is 0
    gd->computeYearFactors();
    branch(1, 0, 1);                  // 10 staff at 10, running cost 100
    line(1, 0, 1, 1, 1, 250, 20);     // 10 workers at 10, unit cost 500, 20 built, 250 in reserve
    sql("INSERT INTO Marketing (CompanyID, Employees, Wages, NewspaperBudget, TVBudget) VALUES (0, 5, 20, 400, 600)");
    sql("INSERT INTO Loans (CompID, LOANMTHPAYMENT) VALUES (0, 300)");
    sql("INSERT INTO MiscExpenditures (CompanyID, Cost, Active) VALUES (0, 50, 1), (0, 999, 0)");
    sql("INSERT INTO RacingBudget (CompID, Series, Funding, StartMonth, DeathMonth) VALUES (0, 1, 1200, 1, 13)");
    sql("INSERT INTO EmployeeBenefitsMonthly (CompID, Turn, FactoryCosts, BranchCosts, EngineeringCosts, MarketingCosts, "
        "AdminCosts) VALUES (0, 6, 1, 2, 3, 4, 5), (0, 12, 10, 20, 30, 40, 50)");
    sql("UPDATE CompanyList SET DIVIDEND_AMOUNT = 2, STOCKS_ISSUED = 1000, STOCKS_SELFOWNED = 200 WHERE ID = 0");
    sql("INSERT INTO Bonds (CompID, BONDS, MATURITY, COUPONPAYOUT) VALUES (0, 9000, 1901, 70), (0, 5000, 1900, 80)");

    // Wages: branches BW 100, lines LW 100, marketing MW 100; budgets MB 1000; production PR 20 x 500 = 10000;
    // branch running BC 100; one factory counted (F = 0 + 1), one branch (B = 1), one company of its own (k = 1).
    // Administration: staff ((1 x 3) + 3 + (1 x 8)) x 1 + 25 div 100 = 14; AD = 10 x 14 = 140.
    // Storage: 500 x (250 div 100) = 1000. Racing: 1200 / 12 = 100. Loans 300, misc 50.
    // Overhead: 650 + 200 - 0.5 x (750 / 10 + 250) + 0 + (100 + 140 + 100 + 0 + 100) = 1127.5, cut to 1127.
    const std::int64_t july = 1127 + 1000 + 15 + 100 + 300 + 50 + 1000 + 10000 + 100;  // benefits of June: 15
    struct Case {
        int month;
        std::int64_t expected;
    };
    const Case cases[] = {
        {7, july},
        {3, july - 15 + 2 * (1000 - 200)},              // dividends, no benefits row for February
        {12, july - 15 + 1600 + 70 + 5000},            // December: coupon of the later bond, the maturing one repaid
        {1, july - 15 + 150},                          // January: the benefits of December
        {2, july - 15},                                // no benefits row for January
    };
    for (const Case& c : cases) {
        gd->currentTurn = c.month;
        EXPECT_EQ(gd->getEstimatedExpenses("0"), c.expected) << "month " << c.month;
    }

    // With the cities' governments summing below zero racing is left out.
    gd->currentTurn = 7;
    sql("UPDATE CitiesInfo SET City_GOVERN = -1");
    EXPECT_EQ(gd->getEstimatedExpenses("0"), july - 100);
    EXPECT_EQ(gd->getEstimatedExpenses("0; DROP TABLE CompanyList"), gd->getEstimatedExpenses("-1"));
    // Research costs a twelfth of its yearly budget: 1200 / 12 = 100. A marque of the company (ACTIVE 0)
    // counts with it: k = (2 + 2) / 3, staff trunc(14 x 4 / 3) = 18, AD = 180 (+40).
    sql("INSERT INTO Researching (CompanyID, Type, Amount, Employees, Wages) VALUES (0, 1, 1200, 0, 0)");
    EXPECT_EQ(gd->getEstimatedExpenses("0"), july);
    sql("INSERT INTO CompanyList (ID, OWNER_ID, ACTIVE) VALUES (5, 0, 0)");
    EXPECT_EQ(gd->getEstimatedExpenses("0"), july + 40);
    sql("DELETE FROM Researching; DELETE FROM CompanyList WHERE ID = 5");
    // A design in development costs its design cost over its planned months (+ 0.000001) and its overrun, cut
    // to whole money, and its engineers' wages: 1,000,000 / 1.000001 + 5 = 1,000,004.000001, cut to 1,000,004;
    // 2 engineers at 10 add 20, also with a single month left. A finished design (0 months left) costs nothing.
    // Racing is still left out (-100).
    const struct {
        const char *table, *id, *cost, *time;
    } designs[] = {{"ChassisInfo", "Chassis_ID", "Design_Cost", "Finished_Turns"},
                   {"EngineInfo", "Engine_ID", "designcost", "finDate"},
                   {"GearboxInfo", "Gearbox_ID", "Design_Cost", "Finish_Turns"},
                   {"CarInfo", "Car_ID", "designcost", "Completion_Time"}};
    for (const auto& d : designs)
        for (int left : {2, 1, 0}) {
            sql(std::string("INSERT INTO ") + d.table + " (" + d.id + ", Company_ID, Status, " + d.cost +
                ", Org_Turns, Current_Overrun, Engineers, Wages, " + d.time + ") VALUES (900, 0, 1, 1000000, 1, 5, 2, "
                "10, " + std::to_string(left) + ")");
            EXPECT_EQ(gd->getEstimatedExpenses("0"), july - 100 + (left > 0 ? 1000004 + 20 : 0)) << d.table << " " << left;
            sql(std::string("DELETE FROM ") + d.table + " WHERE " + d.id + " = 900");
        }

    // The same month in 1901 with the year factors held at 1899's (as while they are frozen): the era term
    // adds (1 x 60 + 1 x 35) x 2 x 1 = 190. With 275 branch staff the company has 275 + 10 + 5 = 290, which
    // adds 290 div 100 = 2 administrators (AD + 20); the branch wages grow by 2,650.
    sql("UPDATE CitiesInfo SET City_GOVERN = 1; UPDATE BranchInfo SET Employees = 275");
    gd->currentYear = 1901;
    EXPECT_EQ(gd->getEstimatedExpenses("0"), july + 190 + 20 + 2650);
    // A whole hundred of staff makes an administrator: 185 + 15 = 200 gives 2 (branch wages + 1,750),
    // 184 + 15 = 199 gives 1 (+ 1,740).
    for (auto [staff, more] : {std::pair{185, 20 + 1750}, std::pair{184, 10 + 1740}}) {
        sql("UPDATE BranchInfo SET Employees = " + std::to_string(staff));
        EXPECT_EQ(gd->getEstimatedExpenses("0"), july + 190 + more) << staff;
    }
    sql("UPDATE BranchInfo SET Employees = 275");
    // The same with the storage factor (1.0105) at 1.5, the running-cost factor (1.014) at 2 and the staff
    // factor (1.02) at 1.5: storage 500 x 1.5 x 2 = 1500 (+500); running (650 + 200) x 2 (+850); the staff
    // (3 + 3 + 8) x 1.5 + 2 = 23 administrators, AD = 230 (+70).
    gd->yearFactor1_0105 = 1.5f;
    gd->yearFactor1_014 = 2.0f;
    gd->yearFactor1_02 = 1.5f;
    EXPECT_EQ(gd->getEstimatedExpenses("0"), july + 190 + 20 + 2650 + 500 + 850 + 70);
}

TEST_F(EstimatedExpenses, BoughtInPartsAreNotProducedAgainAndRivalsGetTheDifficultyDiscount) {
    gd->currentYear = 1899;
    gd->computeYearFactors();
    line(1, 1, 1, 1, 1, 0, 10);  // the rival's line: unit cost 500, 10 built
    sql("UPDATE EngineInfo SET RebadgeBuyFromCompID = 0, unitcost = 200");
    sql("INSERT INTO MiscExpenditures (CompanyID, Cost, Active) VALUES (1, 1000, 1)");
    // Production 10 x (500 - 200) = 3000. No branch: administration (3 + 8) x 1 = 11 staff, AD = 110;
    // overhead 650 - 0.5 x 75 + (100 line wages + 110) = 822.5; other costs 1000. At difficulty 0
    // nothing is discounted.
    const std::int64_t full = 3000 + 822 + 1000;
    gd->writeGameInfo("Difficulty_Setting", "0");
    EXPECT_EQ(gd->getEstimatedExpenses("1"), full);
    // Difficulty 1: trunc(0.85 x 11) = 9 staff, so AD = 90; other costs 850.
    gd->writeGameInfo("Difficulty_Setting", "1");
    EXPECT_EQ(gd->getEstimatedExpenses("1"), full - 20 - 150);
    // Difficulty 2: the administrative staff fall to trunc(0.75 x 11) = 8, so AD = 80; other costs 750.
    gd->writeGameInfo("Difficulty_Setting", "2");
    EXPECT_EQ(gd->getEstimatedExpenses("1"), full - 30 - 250);
    sql("UPDATE EngineInfo SET unitcost = 600");  // parts cost more than the unit: nothing produced counts
    EXPECT_EQ(gd->getEstimatedExpenses("1"), full - 30 - 250 - 3000);
}

// The player pays for the bought-in units its supply contracts moved to it this month, at each design's own
// price; a single unit counts, a negative count and a rival's rows do not.
TEST_F(EstimatedExpenses, ThePlayerPaysForTheBoughtInUnitsMovedThisMonth) {
    gd->currentYear = 1899;
    gd->computeYearFactors();
    const std::int64_t player = gd->getEstimatedExpenses("0"), rival = gd->getEstimatedExpenses("1");
    const struct {
        const char *table, *id, *price;
        int company, moved, cost;
        std::int64_t added;
    } cases[] = {
        {"ChassisInfo", "Chassis_ID", "Unit_Manu_Cost", 0, 1, 300, 300},  // a single unit: 1 x 300
        {"EngineInfo", "Engine_ID", "unitcost", 0, 1, 40, 40},
        {"EngineInfo", "Engine_ID", "unitcost", 0, 2, 40, 80},
        {"GearboxInfo", "Gearbox_ID", "Manu_Cost", 0, 1, 7, 7},
        {"GearboxInfo", "Gearbox_ID", "Manu_Cost", 0, 3, 7, 21},
        {"CarInfo", "Car_ID", "unitcost", 0, 1, 1000, 1000},
        {"ChassisInfo", "Chassis_ID", "Unit_Manu_Cost", 0, -2, 300, 0},
        {"CarInfo", "Car_ID", "unitcost", 1, 5, 100, 0},  // the rival's own estimate leaves it out too
    };
    for (const auto& c : cases) {
        sql(std::string("INSERT INTO ") + c.table + " (" + c.id + ", Company_ID, Status, RebadgeMovedThisMonth, " + c.price +
            ") VALUES (900, " + std::to_string(c.company) + ", 0, " + std::to_string(c.moved) + ", " +
            std::to_string(c.cost) + ")");
        EXPECT_EQ(gd->getEstimatedExpenses("0"), player + c.added) << c.table << " " << c.company << " " << c.moved;
        EXPECT_EQ(gd->getEstimatedExpenses("1"), rival) << c.table << " " << c.company << " " << c.moved;
        sql(std::string("DELETE FROM ") + c.table + " WHERE " + c.id + " = 900");
    }
}

TEST_F(EstimatedExpenses, FinishedFactoriesPayByLinesInUseAndFactoriesBeingBuiltPayTheirConstruction) {
    gd->currentYear = 1899;
    gd->computeYearFactors();
    gd->currentTurn = 7;
    // One finished factory costing nothing: every later figure adds its running cost to this month alone.
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, Monthly_Cost, CarsInProduction, MaxCarsInProduction, "
        "DifferentComponentsUsed, Finish_Turns) VALUES (1, 0, 1, 0, 0, 0, 0, 0)");
    const std::int64_t base = gd->getEstimatedExpenses("0");
    // Running cost: 90% of the monthly cost by (lines in use + 2) / (lines + 2), 10% always, 2% per component
    // beyond the first four.
    struct Case {
        int monthly, inUse, lines, components;
        std::int64_t running;
    } cases[] = {
        {1000, 1, 4, 0, 550},   // 900 x 3 / 6 + 100
        {1000, 1, 4, 2, 590},   // + 2 x 20
        {1000, 4, 4, 0, 1000},  // every line in use: 900 + 100
        {1000, 0, 2, 1, 570},   // no line in use: 900 x 2 / 4 + 100 + 20
    };
    for (const Case& c : cases) {
        sql("UPDATE FactoryInfo SET Monthly_Cost = " + std::to_string(c.monthly) + ", CarsInProduction = " +
            std::to_string(c.inUse) + ", MaxCarsInProduction = " + std::to_string(c.lines) +
            ", DifferentComponentsUsed = " + std::to_string(c.components));
        EXPECT_EQ(gd->getEstimatedExpenses("0") - base, c.running) << c.inUse << "/" << c.lines << " " << c.components;
    }
    sql("UPDATE FactoryInfo SET Monthly_Cost = 1000, CarsInProduction = 1, MaxCarsInProduction = 4, "
        "DifferentComponentsUsed = 0");
    // Making munitions, it pays its whole monthly cost on top: 550 + 1000.
    sql("UPDATE FactoryInfo SET MunitionsProduction = 1");
    EXPECT_EQ(gd->getEstimatedExpenses("0") - base, 1550);
    sql("UPDATE FactoryInfo SET MunitionsProduction = 0");
    // A factory with one month of building left is no finished factory: it pays its construction, 300, and, making
    // munitions already, its monthly cost 700; at 0 months left it runs like the first (1000 x 1 / 1 here).
    // A construction cost left on the finished factory (77) is not paid.
    sql("UPDATE FactoryInfo SET MonthlyConstructCosts = 77 WHERE Factory_ID = 1");
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, Monthly_Cost, CarsInProduction, MaxCarsInProduction, "
        "MonthlyConstructCosts, MunitionsProduction, Finish_Turns) VALUES (2, 0, 1, 700, 0, 0, 300, 1, 1)");
    EXPECT_EQ(gd->getEstimatedExpenses("0") - base, 550 + 300 + 700);
    // Resizes and upgrades count from the month before they are due (July 1899: due in August or later).
    sql("INSERT INTO DelayedActions (IndexID, Type, Turn, Year, CompanyID, MonthlyCosts) VALUES "
        "(1, 'FactoryResize', 8, 1899, 0, 40), (2, 'UpgradeFactory', 7, 1899, 0, 2000), "
        "(3, 'UpgradeFactory', 1, 1900, 0, 5), (4, 'FactoryResize', 9, 1899, 1, 9000)");
    EXPECT_EQ(gd->getEstimatedExpenses("0") - base, 550 + 300 + 700 + 40 + 5);
}

// A line that fills a supply contract is paid at its whole unit cost, bought-in parts or not, and its
// workers' wages and stock are left out; an own line pays its unit cost less the bought-in parts. The
// player in July 1899 (every factor 1, no era term) with one finished factory costing nothing, so F = 2,
// and a line of 10 workers at 10 building 20 at 500 with 250 in reserve:
// own line: production 20 x 500 = 10000, wages 100, storage 500 x (250 div 100) = 1000;
// administration (0 + 3 + 2 x 8) x 1 + 10 div 100 = 19 staff, AD = 190;
// overhead 2 x 650 - 0.5 x (2 x 750 / 10) + 100 + 190 = 1515; in all 12515.
// With the engine bought in at 200 the own line produces 20 x 300 = 6000: 8515.
// A contract line: production 10000, no wages, no stock: overhead 1300 - 75 + 190 = 1415; in all 11415.
TEST_F(EstimatedExpenses, AContractLinePaysItsWholeUnitCostAndNeitherWagesNorStorage) {
    gd->currentYear = 1899;
    gd->computeYearFactors();
    gd->currentTurn = 7;
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, Monthly_Cost, CarsInProduction, MaxCarsInProduction, "
        "DifferentComponentsUsed, Finish_Turns) VALUES (1, 0, 1, 0, 0, 0, 0, 0)");
    line(1, 0, 1, 1, 1, 250, 20);
    const struct {
        const char* contract;  // the line's contract flag set to 1, none when null
        bool engineBought;
        std::int64_t expected;
    } rows[] = {
        {nullptr, false, 12515},
        {nullptr, true, 8515},
        {"EngineContract", true, 11415},
        {"ChassisContract", false, 11415},
        {"GearboxContract", true, 11415},
    };
    for (const auto& r : rows) {
        sql("UPDATE CarManufactor SET EngineContract = 0, ChassisContract = 0, GearboxContract = 0");
        if (r.contract) sql(std::string("UPDATE CarManufactor SET ") + r.contract + " = 1");
        sql(std::string("UPDATE EngineInfo SET unitcost = 200, RebadgeBuyFromCompID = ") + (r.engineBought ? "1" : "-1"));
        EXPECT_EQ(gd->getEstimatedExpenses("0"), r.expected)
            << (r.contract ? r.contract : "own line") << (r.engineBought ? ", engine bought" : "");
    }
}

}  // namespace
