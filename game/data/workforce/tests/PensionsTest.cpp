// The month's benefits and pensions: costs and fees by staff kind, the January retirement
// cohort, and the fund's growth, payout and liabilities.
#include <fmt/format.h>

#include "app/RandomGenerator.h"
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
    RandomGenerator copy = gd->random();
    const double factor = factorOfNextDraw(copy);
    gd->etDBPensionCalculation();
    // Admin: 10 x 50 x 0.1 = 50 cost, 50 x 0.25 x 10 = 125 fees; factory: 100 x 0.05 = 5 cost,
    // 100 x 0.125 = 12.5 fees, truncate(12.5 + 125) = 137 collected; average wages 10 and 50.
    EXPECT_EQ(value("SELECT Turn || ' ' || FactoryEmps || ' ' || AdminEmps || ' ' || FactoryCosts || ' ' || AdminCosts "
                    "|| ' ' || FactoryAVGWage || ' ' || AdminAVGWage FROM EmployeeBenefitsMonthly WHERE CompID = 0"),
              "2 10 10 5 50 10 50");
    // Payout: the active cohorts, 100 + 5; liabilities (12 - 2) x 100 + 100 x (1940 - 1950 + 24) x 12 = 17,800
    // plus (12 - 2) x 5 + 5 x (1925 - 1950 + 24) x 12 = -10.
    EXPECT_EQ(value("SELECT PENSION_PAYOUT || ' ' || PENSION_LIABILITIES || ' ' || LastTurn_CollectedPensionFees FROM "
                    "CompanyList WHERE ID = 0"),
              "105 17790 137");
    EXPECT_NEAR(number("SELECT CAST(PENSION_FUNDS * 1000 AS INTEGER) FROM CompanyList WHERE ID = 0") / 1000.0,
                1137 * factor, 0.002);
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

}  // namespace
