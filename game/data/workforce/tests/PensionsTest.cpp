// The month's benefits and pensions: costs and fees by staff kind, the January retirement
// cohort, and the fund's growth, payout and liabilities.
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/RandomGenerator.h"
#include "data/testing/MarketWorld.h"

namespace {

class Pensions : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        sql("DELETE FROM EmployeeBenefitsMonthly; DELETE FROM EmployeeBenefitsYear");
        sql("UPDATE CompanyList SET ADMIN_EMPS = 10, ADMIN_WAGES = 50, AdminBenefitsPercent = 0.1, AdminPENSIONFees = "
            "0.25, FactoryBenefitsPercent = 0.05, FactoryPENSIONFees = 0.125, FactoryPENSIONAmount = 0.5, "
            "PENSION_FUNDS = 1000 WHERE ID = 0");
        line(1, 0, 1, 1, 1, 0);  // 10 workers at 10: a wage bill of 100
        // A cohort retired in 1940 paid 100 a month.
        sql("INSERT INTO EmployeeBenefitsYear (Active, Year, Turn, CompID, FactoryCosts, BranchCosts, EngineeringCosts, "
            "MarketingCosts, AdminCosts) VALUES (1, 1940, 1, 0, 100, 0, 0, 0, 0), (1, 1925, 1, 0, 5, 0, 0, 0, 0)");
    }
    double factorOfNextDraw(RandomGenerator& copy) {
        const float f = static_cast<float>(copy.nextRealExclusive(0.015) - 0.007 + gd->getPensionGrowthRate());
        return std::stod(fmt::format("{:.6f}", f));
    }
};

TEST_F(Pensions, AMonthBooksCostsFeesAndTheFund) {
    gd->currentTurn = 2;
    sql("UPDATE CompanyList SET ACTIVE = 0 WHERE ID = 1");  // a company out of the game books nothing
    // Engineers on designs still in work: 3 at 20 on a vehicle, 1 at 10 on a chassis, 2 at 10 on an
    // engine and 1 at 10 on a gearbox; a hundred more at 50 on a finished design of each kind.
    for (const auto& [table, id, progress, engineers, wage, left] :
         {std::tuple{"CarInfo", "Car_ID", "Completion_Time", 3, 20, 2}, std::tuple{"ChassisInfo", "Chassis_ID", "Finished_Turns", 1, 10, 1},
          std::tuple{"EngineInfo", "Engine_ID", "finDate", 2, 10, 1}, std::tuple{"GearboxInfo", "Gearbox_ID", "Finish_Turns", 1, 10, 1}})
        sql(std::string("INSERT INTO ") + table + " (" + id + ", Company_ID, Status, Engineers, Wages, " + progress +
            ") VALUES (30, 0, 1, " + std::to_string(engineers) + ", " + std::to_string(wage) + ", " + std::to_string(left) +
            "), (31, 0, 1, 100, 50, 0)");
    RandomGenerator copy = gd->random();
    const double factor = factorOfNextDraw(copy);
    gd->etDBPensionCalculation();
    // Admin: 10 x 50 x 0.1 = 50 cost, 50 x 0.25 x 10 = 125 fees; factory: 100 x 0.05 = 5 cost,
    // 100 x 0.125 = 12.5 fees, truncate(12.5 + 125) = 137 collected; average wages 10 and 50.
    EXPECT_EQ(value("SELECT Turn || ' ' || FactoryEmps || ' ' || AdminEmps || ' ' || FactoryCosts || ' ' || AdminCosts "
                    "|| ' ' || FactoryAVGWage || ' ' || AdminAVGWage FROM EmployeeBenefitsMonthly WHERE CompID = 0"),
              "2 10 10 5 50 10 50");
    EXPECT_EQ(value("SELECT COUNT(*) FROM EmployeeBenefitsMonthly WHERE CompID = 1"), "0");
    // Seven engineers with a bill of 60 + 10 + 20 + 10 = 100: an average wage of 100 / 7 = 14.
    EXPECT_EQ(value("SELECT EngineeringEmps || ' ' || EngineeringAVGWage FROM EmployeeBenefitsMonthly WHERE CompID = 0"),
              "7 14");
    // Payout: the active cohorts, 100 + 5; liabilities (12 - 2) x 100 + 100 x (1940 - 1950 + 24) x 12 = 17,800
    // plus (12 - 2) x 5 + 5 x (1925 - 1950 + 24) x 12 = -10.
    EXPECT_EQ(value("SELECT PENSION_PAYOUT || ' ' || PENSION_LIABILITIES || ' ' || LastTurn_CollectedPensionFees FROM "
                    "CompanyList WHERE ID = 0"),
              "105 17790 137");
    EXPECT_NEAR(number("SELECT CAST(PENSION_FUNDS * 1000 AS INTEGER) FROM CompanyList WHERE ID = 0") / 1000.0,
                1137 * factor, 0.002);

    // A month stopped by a database error at the fund's update keeps no row of the month: a
    // month's costs booked without the fund they were collected for would count them twice.
    const std::string before = value("SELECT PENSION_FUNDS || ' ' || PENSION_PAYOUT FROM CompanyList WHERE ID = 0");
    sql("UPDATE CompanyList SET PENSION_PAYOUT = 0 WHERE ID = 0; DELETE FROM EmployeeBenefitsMonthly");
    const std::string held = value("SELECT PENSION_FUNDS || ' ' || PENSION_PAYOUT FROM CompanyList WHERE ID = 0");
    sql("CREATE TRIGGER stopped BEFORE UPDATE OF PENSION_LIABILITIES ON CompanyList BEGIN SELECT RAISE(ABORT, 'full'); "
        "END");
    gd->etDBPensionCalculation();
    EXPECT_NE(before, held);
    EXPECT_EQ(value("SELECT PENSION_FUNDS || ' ' || PENSION_PAYOUT FROM CompanyList WHERE ID = 0"), held);
    EXPECT_EQ(value("SELECT COUNT(*) FROM EmployeeBenefitsMonthly"), "0");
}

// The fees collected are the admin's 125 plus each bill's fee, the sum truncated: the factory's 100 at
// 0.125 gives 137; at 0.01 exactly 1 (126); at 0.001 a tenth, truncated away (125).
TEST_F(Pensions, EachFeeIsAddedBeforeTheSumIsTruncated) {
    gd->currentTurn = 2;
    const struct {
        const char* fee;
        const char* collected;
    } rows[] = {{"0.125", "137"}, {"0.01", "126"}, {"0.001", "125"}};
    for (const auto& row : rows) {
        sql("DELETE FROM EmployeeBenefitsMonthly");
        sql(std::string("UPDATE CompanyList SET FactoryPENSIONFees = ") + row.fee + " WHERE ID = 0");
        gd->etDBPensionCalculation();
        EXPECT_EQ(value("SELECT LastTurn_CollectedPensionFees FROM CompanyList WHERE ID = 0"), row.collected) << row.fee;
    }
}

TEST_F(Pensions, JanuaryRaisesCohortsAndRetiresANewOne) {
    gd->currentTurn = 1;
    // Last year's months: 100 and 200 factory workers at 20 and 30: 7 retirees (7.5 dropped)
    // at 25 and a pension of half the wage: 87 a month.
    sql("INSERT INTO EmployeeBenefitsMonthly (Turn, CompID, FactoryEmps, FactoryAVGWage) VALUES (11, 0, 100, 20), "
        "(12, 0, 200, 30)");
    gd->etDBPensionCalculation();
    EXPECT_EQ(value("SELECT group_concat(Year || ':' || Active || ':' || IFNULL(FactoryEmps, 0) || ':' || FactoryCosts, ' ') FROM "
                    "(SELECT * FROM EmployeeBenefitsYear ORDER BY Year)"),
              "1940:1:0:102.5 1950:1:7:87");
    // Cohorts raised by 2.5%: payout TOTAL(102.5 + 5.125) = 107; liabilities 11 x 102 + 102 x 14 x 12
    // for 1940, 11 x 5 + 5 x (-1) x 12 for 1925 (deleted after this step, 25 years on), and the new
    // cohort at 300 months: 1,122 + 17,136 - 5 + 26,100.
    EXPECT_EQ(value("SELECT PENSION_PAYOUT || ' ' || PENSION_LIABILITIES FROM CompanyList WHERE ID = 0"),
              "107 44353");
    EXPECT_EQ(value("SELECT group_concat(Turn) FROM EmployeeBenefitsMonthly WHERE CompID = 0"), "1");
}

TEST_F(Pensions, JanuaryRetiresEachDivisionsShareAtItsOwnPension) {
    // Factory and branch staff retire 5 in 100, engineering, marketing and admin staff 8 in 100, the
    // count's fraction dropped; each kind's pension is retirees x average wage x its amount.
    gd->currentTurn = 1;
    sql("UPDATE CompanyList SET FactoryPENSIONAmount = 0.5, BranchPENSIONAmount = 0.25, EngineeringPENSIONAmount = "
        "0.5, MarketingPENSIONAmount = 1, AdminPENSIONAmount = 0.75 WHERE ID = 0");
    sql("INSERT INTO EmployeeBenefitsMonthly (Turn, CompID, FactoryEmps, BranchEmps, EngineeringEmps, MarketingEmps, "
        "AdminEmps, FactoryAVGWage, BranchAVGWage, EngineeringAVGWage, MarketingAVGWage, AdminAVGWage) VALUES "
        "(12, 0, 200, 150, 150, 100, 100, 20, 40, 30, 10, 60)");
    gd->etDBPensionCalculation();
    // Retirees: 200 x 0.05 = 10, 150 x 0.05 = 7.5 -> 7, 150 x 0.08 = 12, 100 x 0.08 = 8 twice.
    // Pensions: 10 x 20 x 0.5 = 100, 7 x 40 x 0.25 = 70, 12 x 30 x 0.5 = 180, 8 x 10 x 1 = 80, 8 x 60 x 0.75 = 360.
    EXPECT_EQ(value("SELECT FactoryEmps || ' ' || BranchEmps || ' ' || EngineeringEmps || ' ' || MarketingEmps || ' ' "
                    "|| AdminEmps || ' | ' || FactoryCosts || ' ' || BranchCosts || ' ' || EngineeringCosts || ' ' || "
                    "MarketingCosts || ' ' || AdminCosts FROM EmployeeBenefitsYear WHERE Year = 1950"),
              "10 7 12 8 8 | 100 70 180 80 360");
}

TEST_F(Pensions, JanuaryRaisesEachDivisionsCohortByItsOwnRate) {
    // 200 a month in every division: factory 2.5%, branches 3%, engineering 4%, marketing 3.5%, admin 4%.
    sql("UPDATE EmployeeBenefitsYear SET FactoryCosts = 200, BranchCosts = 200, EngineeringCosts = 200, "
        "MarketingCosts = 200, AdminCosts = 200 WHERE Year = 1940");
    gd->currentTurn = 1;
    gd->etDBPensionCalculation();
    EXPECT_EQ(value("SELECT ROUND(FactoryCosts, 2) || ' ' || ROUND(BranchCosts, 2) || ' ' || ROUND(EngineeringCosts, 2) "
                    "|| ' ' || ROUND(MarketingCosts, 2) || ' ' || ROUND(AdminCosts, 2) FROM EmployeeBenefitsYear "
                    "WHERE Year = 1940"),
              "205.0 206.0 208.0 207.0 208.0");
}

// The HR window's and the finance screen's reads over the same fixture, in June 1950.
class PensionQueries : public Pensions {
protected:
    void SetUp() override {
        Pensions::SetUp();
        sql("UPDATE CompanyList SET COST_TURN_DCBENEFITS = 55, PENSION_LIABILITIES = 9, PENSION_PAYOUT = 8, "
            "LastTurn_CollectedPensionFees = 7, PENSION_UNFUNDED = 6 WHERE ID = 0");
        // A new, not yet active cohort of branch pensions, and one of a rival.
        sql("INSERT INTO EmployeeBenefitsYear (Active, Year, Turn, CompID, FactoryCosts, BranchCosts, EngineeringCosts, "
            "MarketingCosts, AdminCosts) VALUES (0, 1950, 1, 0, 0, 7, 0, 0, 0), (1, 1940, 1, 1, 1000, 1000, 0, 0, 0)");
        sql("INSERT INTO EmployeeBenefitsMonthly (Turn, CompID, FactoryCosts, BranchCosts) VALUES (5, 0, 33, 44), "
            "(6, 0, 90, 90), (5, 1, 70, 70)");
        // Staff of every kind: branch 4 at 30; engineers 3 at 20 on a vehicle and 2 at 15 on
        // a chassis still in design, 100 on a finished chassis; marketing 5 at 8.
        branch(7, 0, 1);
        sql("UPDATE BranchInfo SET Employees = 4, Employee_Wage = 30, Employee_Moral = 50 WHERE Branch_ID = 7");
        car(3, 0, 50, 100);
        sql("UPDATE CarInfo SET Engineers = 3, Wages = 20, Completion_Time = 2, Moral = 40 WHERE Car_ID = 3");
        sql("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Engineers, Wages, Finished_Turns) VALUES (50, 0, 2, 15, 1), "
            "(51, 0, 100, 15, 0)");
        // An engine and a gearbox in design with one engineer each at 10; finished ones of every
        // kind with a hundred at 15, which no bill counts.
        sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Engineers, Wages, finDate) VALUES (50, 0, 1, 10, 1), "
            "(51, 0, 100, 15, 0)");
        sql("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Engineers, Wages, Finish_Turns) VALUES (50, 0, 1, 10, 1), "
            "(51, 0, 100, 15, 0)");
        car(4, 0, 50, 100);
        sql("UPDATE CarInfo SET Engineers = 100, Wages = 15, Completion_Time = 0 WHERE Car_ID = 4");
        sql("INSERT INTO Marketing (CompanyID, City, Employees, Wages, Moral) VALUES (0, 1, 5, 8, 30), (1, 1, 9, 9, 30)");
        sql("INSERT INTO Researching (Type, Employees, Wages, Moral, CompanyID) VALUES (1, 2, 10, 20, 0)");
    }
};

TEST_F(PensionQueries, BenefitSummaryOfAKind) {
    struct Case {
        int kind;
        std::int64_t kindPayout, kindLiabilities;
        float rate, fees, amount;
    };
    // Factory: active cohorts 100 + 5; (12 - 6) x 100 + 100 x (1940 - 1950 + 24) x 12 = 17,400 and
    // (12 - 6) x 5 + 5 x (1925 - 1950 + 24) x 12 = -30. Branch: the inactive cohort at 300 months,
    // nothing paid yet. Admin: no cohort costs.
    for (const Case& c : {Case{0, 105, 17370, 0.05f, 0.125f, 0.5f}, Case{1, 0, 2100, 0.0f, 0.0f, 0.0f},
                          Case{4, 0, 0, 0.1f, 0.25f, 0.0f}}) {
        std::int64_t dc = -1, fund = -1, owed = -1, kindOwed = -1, fees = -1, payout = -1, kindPayout = -1;
        float rate = -1, feeRate = -1, amount = -1;
        gd->getBasicBenefitsInfo(c.kind, dc, rate, fund, owed, kindOwed, feeRate, fees, payout, kindPayout, amount);
        EXPECT_EQ((std::vector<std::int64_t>{dc, fund, owed, fees, payout, kindPayout, kindOwed}),
                  (std::vector<std::int64_t>{55, 1000, 9, 7, 8, c.kindPayout, c.kindLiabilities}))
            << c.kind;
        EXPECT_EQ((std::vector<float>{rate, feeRate, amount}), (std::vector<float>{c.rate, c.fees, c.amount})) << c.kind;
    }
    // Another kind leaves every output as it was.
    std::int64_t dc = -1, fund = -1, owed = -1, kindOwed = -1, fees = -1, payout = -1, kindPayout = -1;
    float rate = -1, feeRate = -1, amount = -1;
    gd->getBasicBenefitsInfo(5, dc, rate, fund, owed, kindOwed, feeRate, fees, payout, kindPayout, amount);
    EXPECT_EQ((std::vector<std::int64_t>{dc, fund, owed, kindOwed, fees, payout, kindPayout}),
              std::vector<std::int64_t>(7, -1));
}

TEST_F(PensionQueries, HrFiguresTakeLastMonthsCostAndRatesInPercent) {
    struct Case {
        int month, kind;
        std::int64_t kindCost;  // -1: left as given
        float percent;
    };
    // June reads May's row; January finds no December row (emptied) and leaves the cost.
    for (const Case& c : {Case{6, 0, 33, 5.0f}, Case{6, 1, 44, 0.0f}, Case{1, 0, -1, 5.0f}, Case{6, 4, 0, 10.0f}}) {
        gd->currentTurn = c.month;
        std::int64_t dc = -1, cost = -1;
        float percent = -1;
        gd->getBasicEmployeeBenefitsForHR(c.kind, dc, cost, percent);
        EXPECT_EQ(dc, 55);
        EXPECT_EQ(cost, c.kindCost) << c.month << " " << c.kind;
        EXPECT_FLOAT_EQ(percent, c.percent);
    }
    // With December's row back, January reads it (not a row of month 0), and February January's.
    sql("INSERT INTO EmployeeBenefitsMonthly (Turn, CompID, FactoryCosts) VALUES (12, 0, 21), (0, 0, 77), (1, 0, 11)");
    for (const Case& c : {Case{1, 0, 21, 5.0f}, Case{2, 0, 11, 5.0f}}) {
        gd->currentTurn = c.month;
        std::int64_t dc = -1, cost = -1;
        float percent = -1;
        gd->getBasicEmployeeBenefitsForHR(c.kind, dc, cost, percent);
        EXPECT_EQ(cost, c.kindCost) << c.month;
    }
    std::int64_t owed = -1, funds = -1, payout = -1, fees = -1;
    float amount = -1, fee = -1;
    gd->getEmployeePensionForHR(0, owed, funds, payout, fees, amount, fee);
    EXPECT_EQ((std::vector<std::int64_t>{owed, funds, payout, fees}), (std::vector<std::int64_t>{9, 1000, 8, 7}));
    EXPECT_FLOAT_EQ(amount, 50.0f);
    EXPECT_FLOAT_EQ(fee, 12.5f);
    gd->getPensionDataForFinancials(owed, payout, funds, fees);
    EXPECT_EQ((std::vector<std::int64_t>{owed, payout, funds, fees}), (std::vector<std::int64_t>{9, 8, 1000, 6}));
}

TEST_F(PensionQueries, WageBillsMonthlyAndAYearAtARate) {
    struct Case {
        int kind;
        std::int64_t monthly, yearAtQuarter;
    };
    // Engineering: 3 x 20 + 2 x 15 + 10 + 10 = 110 a month; at a quarter each table truncates on its
    // own: 12 x 15 + 12 x truncate(7.5) + 12 x truncate(2.5) x 2 = 312, not 12 x 27.5.
    for (const Case& c : {Case{0, 10 * 10, 12 * 25}, Case{1, 4 * 30, 12 * 30}, Case{2, 110, 312}, Case{3, 5 * 8, 12 * 10},
                          Case{4, 10 * 50, 12 * 125}, Case{5, 0, 0}, Case{-1, 0, 0}}) {
        EXPECT_EQ(gd->getEstimatedDirectCompensationCostsForType(c.kind), c.monthly) << c.kind;
        EXPECT_EQ(gd->getEmployeePensionSlidersInHR(c.kind, 0.25f), c.yearAtQuarter) << c.kind;
    }
}

TEST_F(PensionQueries, RatesForTheFinanceScreen) {
    const std::pair<int, float> cases[] = {{3, 0.5f}, {4, 0.125f}, {9, 0.0f}, {10, 0.25f}, {0, 1.0f}, {11, 1.0f}};
    for (const auto& [selector, rate] : cases) EXPECT_FLOAT_EQ(gd->getPensionDataRates(selector), rate) << selector;
    sql("DELETE FROM CompanyList WHERE ID = 0");
    EXPECT_FLOAT_EQ(gd->getPensionDataRates(3), 0.0f);
    EXPECT_FLOAT_EQ(gd->getPensionDataRates(0), 0.0f);
}

TEST_F(PensionQueries, NegotiatedSettingsAndMorale) {
    // Without an agreement row (the unions make it with their first demand) only the company's
    // settings are stored.
    sql("DELETE FROM BenefitsAgreement");
    ASSERT_TRUE(gd->setEmployeeBenefits(2, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(value("SELECT COUNT(*) FROM BenefitsAgreement"), "0");
    EXPECT_EQ(value("SELECT EngineeringBenefitsPercent FROM CompanyList WHERE ID = 0"), "0.5");
    // Engineering: the agreement's research columns, the company's Engineering columns, full
    // morale of the player's designs and research teams.
    sql("INSERT INTO BenefitsAgreement (CompanyID, researchStatus) VALUES (0, 1)");
    ASSERT_TRUE(gd->setEmployeeBenefits(2, 0.3f, 0.2f, 0.1f));
    ASSERT_TRUE(gd->setNegotiatedBenefitsMorale(2));
    EXPECT_EQ(value("SELECT researchDC || ' ' || researchDB || ' ' || researchStatus FROM BenefitsAgreement WHERE "
                    "CompanyID = 0"),
              "0.3 0.2 0");
    EXPECT_EQ(value("SELECT EngineeringBenefitsPercent || ' ' || EngineeringPENSIONAmount || ' ' || "
                    "EngineeringPENSIONFees FROM CompanyList WHERE ID = 0"),
              "0.3 0.2 0.1");
    EXPECT_EQ(value("SELECT (SELECT Moral FROM CarInfo WHERE Car_ID = 3) || ' ' || (SELECT Moral FROM Researching) || "
                    "' ' || (SELECT Employee_Moral FROM BranchInfo WHERE Branch_ID = 7)"),
              "100 100 50");
    const std::pair<int, const char*> morale[] = {{1, "SELECT Employee_Moral FROM BranchInfo WHERE Branch_ID = 7"},
                                                  {3, "SELECT group_concat(Moral) FROM Marketing ORDER BY CompanyID"},
                                                  {4, "SELECT ADMIN_MORAL FROM CompanyList WHERE ID = 0"}};
    for (const auto& [kind, read] : morale) {
        ASSERT_TRUE(gd->setNegotiatedBenefitsMorale(kind));
        // Both of the player's offices (the world's in city 2 and the one in city 1) reach 100; the
        // rival's keeps its morale.
        EXPECT_EQ(value(read), kind == 3 ? "100,100,30" : "100") << kind;
    }
    EXPECT_FALSE(gd->setEmployeeBenefits(5, 0.3f, 0.2f, 0.1f));
    EXPECT_FALSE(gd->setNegotiatedBenefitsMorale(-1));

    // The factories' morale stays raised when the lines' cannot be.
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, RestoreMoral, APMorale) VALUES (1, 0, 1, 40, 40)");
    sql("CREATE TRIGGER refuse BEFORE UPDATE ON CarManufactor BEGIN SELECT RAISE(ABORT, 'no'); END");
    EXPECT_FALSE(gd->setNegotiatedBenefitsMorale(0));
    EXPECT_EQ(value("SELECT MIN(RestoreMoral) || ' ' || MIN(APMorale) FROM FactoryInfo WHERE Company_ID = 0"),
              "100 100");
}

TEST_F(PensionQueries, SettingsAreStoredWhollyOrNotAtAll) {
    sql("INSERT OR IGNORE INTO BenefitsAgreement (CompanyID) VALUES (0)");
    sql("UPDATE BenefitsAgreement SET factoryDC = 0.01, factoryStatus = 1 WHERE CompanyID = 0");
    sql("CREATE TRIGGER refuse BEFORE UPDATE OF FactoryBenefitsPercent ON CompanyList BEGIN SELECT RAISE(ABORT, 'no'); "
        "END");
    EXPECT_FALSE(gd->setEmployeeBenefits(0, 0.3f, 0.2f, 0.1f));
    EXPECT_EQ(value("SELECT factoryDC || ' ' || factoryStatus FROM BenefitsAgreement WHERE CompanyID = 0"), "0.01 1");
}

TEST_F(PensionQueries, CashMovesIntoTheFundOnlyWhenThereIsEnough) {
    struct Case {
        std::int64_t amount;
        bool moved;
        std::int64_t cash, fund;
    };
    // The fixture's 100,000 cash and 1,000 in the fund. The screens refuse negative amounts
    // before they call; one given here moves back out of the fund like any other amount.
    for (const Case& c : {Case{100001, false, 100000, 1000}, Case{-1, true, 100001, 999},
                          Case{100001, true, 0, 101000}, Case{1, false, 0, 101000}, Case{0, true, 0, 101000}}) {
        EXPECT_EQ(gd->setPensionFunds(c.amount), c.moved) << c.amount;
        EXPECT_EQ(number("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = 0"), c.cash) << c.amount;
        EXPECT_EQ(number("SELECT PENSION_FUNDS FROM CompanyList WHERE ID = 0"), c.fund) << c.amount;
    }
    // A database error is a failure, not a transfer.
    sql("UPDATE CompanyList SET FUNDS_ONHAND = 10 WHERE ID = 0");
    sql("CREATE TRIGGER refuse BEFORE UPDATE ON CompanyList BEGIN SELECT RAISE(ABORT, 'no'); END");
    EXPECT_FALSE(gd->setPensionFunds(5));
    EXPECT_EQ(number("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = 0"), 10);
}

}  // namespace
