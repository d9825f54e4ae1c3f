// Closing the books: the month's result, taxes with lobbying relief, quarterly payments and
// the year's settlement, parts income and warranty costs, and the year-end history.
#include <cmath>

#include "core/RandomGenerator.h"
#include "data/testing/MarketWorld.h"

namespace {

class ProfitsAndTaxes : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, HQ_ID, FUNDS_ONHAND, INCOME_TURN, TAXES) VALUES "
            "(2, 'Gone', 0, 2, 1000, 500, 9)");
        sql("UPDATE CitiesInfo SET City_TAX = 1.25 WHERE City_ID = 2");
    }
    std::string company(int id, const std::string& columns) {
        return value("SELECT " + columns + " FROM CompanyList WHERE ID = " + std::to_string(id));
    }
};

TEST_F(ProfitsAndTaxes, TheMonthsResultAndItsTaxes) {
    sql("UPDATE CompanyList SET FUNDS_ONHAND = 1000, INCOME_TURN = 500, COST_TOTAL_TURN = 700, INCOME_INTEREST = 0");
    gd->netProfits();
    EXPECT_EQ(company(0, "FUNDS_ONHAND"), "800");
    EXPECT_EQ(company(2, "FUNDS_ONHAND"), "1000");  // inactive

    // Accrual with lobbying relief: an effect of a quarter of 3.5 lobbying costs gives x = 0.25
    // (10,000 taxes: 2,500 saved), twice 3.5 costs gives 2, capped at 0.5.
    const double cost = gd->getLobbyingCost(0);
    ASSERT_EQ(gd->getLobbyingCost(1), cost);
    sql("UPDATE CompanyList SET INCOME_TURN = 10000, COST_TOTAL_TURN = 0, TAXES = 0, LOBBYING_SAVINGS = 0, "
        "ADMIN_MORAL = 70");
    sql("UPDATE CompanyList SET TAXES = 9 WHERE ID = 2");
    sql("UPDATE CompanyList SET EFFECT_COST_LOBBYING = " + std::to_string(std::llround(cost * 3.5 * 0.25)) +
        " WHERE ID = 0");
    sql("UPDATE CompanyList SET EFFECT_COST_LOBBYING = " + std::to_string(std::llround(cost * 3.5 * 2)) +
        " WHERE ID = 1");
    gd->processTaxes(0);
    EXPECT_EQ(company(0, "TAXES || ' ' || LOBBYING_SAVINGS"), "7500 2500");
    EXPECT_EQ(company(1, "TAXES || ' ' || LOBBYING_SAVINGS"), "5000 5000");
    EXPECT_EQ(company(2, "TAXES"), "9");
    sql("UPDATE CompanyList SET TAXES = 0, LOBBYING_SAVINGS = 0, ADMIN_MORAL = 60");
    gd->processTaxes(0);
    EXPECT_EQ(company(0, "TAXES || ' ' || LOBBYING_SAVINGS"), "10000 0");  // morale 60: no relief
    sql("UPDATE CompanyList SET TAXES = 0, LOBBYING_SAVINGS = 0, ADMIN_MORAL = 61");
    gd->processTaxes(0);
    EXPECT_EQ(company(0, "TAXES || ' ' || LOBBYING_SAVINGS"), "7500 2500");  // 61: relief again
}

TEST_F(ProfitsAndTaxes, QuarterlyPaymentsAndTheYearsSettlement) {
    // HQ tax factor 1.25: a rate of 0.25.
    sql("UPDATE CompanyList SET FUNDS_ONHAND = 100000, TAX_PAYMENT = 7, YTD_TAXES_OWED = 0, YTD_TAXES_PAID = 0");
    sql("UPDATE CompanyList SET TAXES = 40000 WHERE ID = 0; UPDATE CompanyList SET TAXES = -40000 WHERE ID = 1");
    gd->processTaxes(1);
    const std::string columns = "TAX_PAYMENT || ' ' || LAST_TAX_PAYMENT || ' ' || FUNDS_ONHAND || ' ' || "
                                "YTD_TAXES_PAID || ' ' || YTD_TAXES_OWED || ' ' || TAXES";
    EXPECT_EQ(company(0, columns), "10000 7 90000 10000 10000 0");
    EXPECT_EQ(company(1, columns), "0 7 100000 0 -10000 0");
    // The inactive company pays nothing; only its last payment of 7 still counts as owed.
    EXPECT_EQ(company(2, columns), "7 0 100000 0 7 9");

    // Settlement: owed 5,000 against 15,000 paid returns 10,000; owed -2,000 returns all 8,000 paid.
    sql("UPDATE CompanyList SET TAX_PAYMENT = 0, FUNDS_ONHAND = 0");
    sql("UPDATE CompanyList SET YTD_TAXES_OWED = 5000, YTD_TAXES_PAID = 15000 WHERE ID = 0");
    sql("UPDATE CompanyList SET YTD_TAXES_OWED = -2000, YTD_TAXES_PAID = 8000 WHERE ID = 1");
    sql("UPDATE CompanyList SET YTD_TAXES_OWED = 5000, YTD_TAXES_PAID = 15000 WHERE ID = 2");
    gd->processTaxes(2);
    EXPECT_EQ(company(2, "TAX_PAYMENT || ' ' || FUNDS_ONHAND || ' ' || YTD_TAXES_OWED || ' ' || YTD_TAXES_PAID"),
              "0 0 5000 15000")
        << "an inactive company is not settled";
    EXPECT_EQ(company(0, "TAX_PAYMENT || ' ' || FUNDS_ONHAND || ' ' || YTD_TAXES_OWED || ' ' || YTD_TAXES_PAID"),
              "-10000 10000 0 0");
    EXPECT_EQ(company(1, "TAX_PAYMENT || ' ' || FUNDS_ONHAND"), "-8000 8000");
    // Owed above paid: the difference is charged.
    sql("UPDATE CompanyList SET TAX_PAYMENT = 0, FUNDS_ONHAND = 0, YTD_TAXES_OWED = 9000, YTD_TAXES_PAID = 6000 "
        "WHERE ID = 0");
    gd->processTaxes(2);
    EXPECT_EQ(company(0, "TAX_PAYMENT || ' ' || FUNDS_ONHAND"), "3000 -3000");
    // Kinds other than 0, 1 and 2 change nothing.
    sql("UPDATE CompanyList SET YTD_TAXES_OWED = 9000, YTD_TAXES_PAID = 6000 WHERE ID = 0");
    for (int kind : {-1, 3}) {
        gd->processTaxes(kind);
        EXPECT_EQ(company(0, "TAX_PAYMENT || ' ' || FUNDS_ONHAND || ' ' || YTD_TAXES_OWED || ' ' || YTD_TAXES_PAID"),
                  "3000 -3000 9000 6000")
            << kind;
    }

    // December: the fourth quarter's 10,000 (TAXES 40,000 at a rate of 0.25) is charged once by
    // the quarterly pass; the settlement that follows charges only its correction (owed 9,000
    // + 10,000 against paid 6,000 + 10,000: 3,000 more), so the year's tax line (13,000) is
    // what the cash moved by.
    sql("UPDATE CompanyList SET TAX_PAYMENT = 0, FUNDS_ONHAND = 100000, TAXES = 40000, YTD_TAXES_OWED = 9000, "
        "YTD_TAXES_PAID = 6000 WHERE ID = 0");
    gd->processTaxes(1);
    gd->processTaxes(2);
    EXPECT_EQ(company(0, "TAX_PAYMENT || ' ' || FUNDS_ONHAND || ' ' || YTD_TAXES_OWED || ' ' || YTD_TAXES_PAID"),
              "13000 87000 0 0");
}

TEST_F(ProfitsAndTaxes, VehiclesOnTheRoadBringPartsIncomeAndWarrantyCosts) {
    // 1950. Car 1 of the player: 100 sold in 1948 at dependability 60 and cost 1,000.
    // Parts: Z = 1949, age |1950 - 1949| = 1: 40 x 0.00025 x R2 x 1 x 100 x (40 x 0.0025 x 1000) x R1
    // = 100 x R1 x R2. Warranty (sold under 3 years ago): 40 x 0.00022 x R4 x 2 x 100 x
    // (40 x 0.005 x 1000) x R3 = 352 x R3 x R4. Car 2, a rival's of dependability 100, brings nothing.
    sql("INSERT INTO UsedVehicleLists (Year, DependabilityQuality, CarType, CarID, CompanyID, Units, UnitCosts) VALUES "
        "(1948, 60, 'Sedan', 1, 0, 100, 1000), (1948, 100, 'Sedan', 2, 1, 500, 1000)");
    car(1, 0, 60, 1000);
    car(2, 1, 100, 1000);
    car(3, 1, 60, 1000);
    sql("UPDATE CarInfo SET MonthlyPartsIncome = 0, MonthlyWarrantyExpenses = 0");
    // Only figures above 0 are cleared: car 3, off the road, keeps its parts figure below 0.
    sql("UPDATE CarInfo SET MonthlyPartsIncome = -5 WHERE Car_ID = 3");
    sql("UPDATE CompanyList SET YearlyPartsIncome = 10, YearlyWarrantyExpenses = 20");
    RandomGenerator copy = gd->random();
    const float r1 = static_cast<float>(0.5 + copy.nextRealExclusive(0.6));
    const float r2 = static_cast<float>(0.5 + copy.nextRealExclusive(0.6));
    const float r3 = static_cast<float>(0.55 + copy.nextRealExclusive(0.6));
    const float r4 = static_cast<float>(0.55 + copy.nextRealExclusive(0.6));
    const auto parts = static_cast<std::int64_t>(40.0 * 0.00025 * r2 * 1.0 * 100 * (40 * 0.0025 * 1000) * r1);
    const auto warranty = static_cast<std::int64_t>(40.0 * 0.00022 * r4 * 2.0 * 100 * (40 * 0.005 * 1000) * r3);
    ASSERT_GT(parts, 24);  // at least 100 x 0.5 x 0.5
    gd->etGeneratePartsRevenues();
    EXPECT_EQ(value("SELECT MonthlyPartsIncome || ' ' || MonthlyWarrantyExpenses FROM CarInfo WHERE Car_ID = 1"),
              std::to_string(parts) + " " + std::to_string(warranty));
    EXPECT_EQ(company(0, "MonthlyPartsIncome || ' ' || YearlyPartsIncome || ' ' || MonthlyWarrantyExpenses || ' ' || "
                         "YearlyWarrantyExpenses"),
              std::to_string(parts) + " " + std::to_string(10 + parts) + " " + std::to_string(warranty) + " " +
                  std::to_string(20 + warranty));
    EXPECT_EQ(company(1, "MonthlyPartsIncome || ' ' || MonthlyWarrantyExpenses"), "0 0");
    EXPECT_EQ(value("SELECT MonthlyPartsIncome || ' ' || MonthlyWarrantyExpenses FROM CarInfo WHERE Car_ID = 3"),
              "-5 0");
}

// In 1950, vehicles sold in year S (dependability 60, cost 1,000, 100 units) bring parts income
// 40 x 0.00025 x R2 x A x 100 x (40 x 0.0025 x 1,000) x R1 = 100 A R1 R2 with Z = S + 1 and A =
// |1950 - Z|, or 1 when Z is 1950; warranty costs 40 x 0.00022 x R4 x |1950 - S| x 100 x
// (40 x 0.005 x 1,000) x R3 = 176 |1950 - S| R3 R4 while 1950 - S is below 3.
TEST_F(ProfitsAndTaxes, PartsIncomeByTheVehiclesAgeAndWarrantyForThreeYears) {
    struct Row {
        int sold;
        float age;       // A
        double warranty;  // |1950 - S| while under three years, else none
    } rows[] = {{1950, 1, 0}, {1949, 1, 1}, {1948, 1, 2}, {1947, 2, 0}, {1945, 4, 0}};
    car(1, 0, 60, 1000);
    sql("UPDATE CarInfo SET MonthlyPartsIncome = 0, MonthlyWarrantyExpenses = 0");
    for (const Row& r : rows) {
        SCOPED_TRACE(r.sold);
        sql("DELETE FROM UsedVehicleLists");
        sql("INSERT INTO UsedVehicleLists (Year, DependabilityQuality, CarType, CarID, CompanyID, Units, UnitCosts) "
            "VALUES (" + std::to_string(r.sold) + ", 60, 'Sedan', 1, 0, 100, 1000)");
        RandomGenerator copy = gd->random();
        const float r1 = static_cast<float>(0.5 + copy.nextRealExclusive(0.6));
        const float r2 = static_cast<float>(0.5 + copy.nextRealExclusive(0.6));
        const float r3 = static_cast<float>(0.55 + copy.nextRealExclusive(0.6));
        const float r4 = static_cast<float>(0.55 + copy.nextRealExclusive(0.6));
        const auto parts = static_cast<std::int64_t>(40.0 * 0.00025 * r2 * r.age * 100 * (40 * 0.0025 * 1000) * r1);
        const auto warranty =
            static_cast<std::int64_t>(40.0 * 0.00022 * r4 * static_cast<float>(r.warranty) * 100 * (40 * 0.005 * 1000) * r3);
        gd->etGeneratePartsRevenues();
        EXPECT_EQ(value("SELECT MonthlyPartsIncome || ' ' || MonthlyWarrantyExpenses FROM CarInfo WHERE Car_ID = 1"),
                  std::to_string(parts) + " " + std::to_string(warranty));
    }
}

TEST_F(ProfitsAndTaxes, TheYearEndWritesHistoryAndStartsTheNewYear) {
    car(1, 0, 50, 1000);
    sql("UPDATE CarInfo SET year_to_date = 120, sold_last_year = 5");
    sql("INSERT INTO MonthlyAutoBreakdown (CompanyID, CarID, Year, Month, Produced, Inventory) VALUES "
        "(0, 1, 1950, 11, 30, 4), (0, 1, 1950, 12, 40, 9), (0, 1, 1949, 12, 99, 99)");
    sql("INSERT INTO UsedVehicleLists (Year, CarID, CompanyID, Units) VALUES (1944, 1, 0, 1), (1945, 1, 0, 2)");
    sql("UPDATE CompanyList SET INCOME_YTD = 5000, COST_TOTAL_YTD = 3000, TAXES_YTD = 100, COST_TOTAL_EMPLOYEE = 200, "
        "COST_YTD_MANUFACTORING = 300, COST_YTD_ADMIN = 40, COST_YTD_MARKETING = 50, COST_TOTAL_RACING = 60, "
        "YearlyWarrantyExpenses = 70, IncomeSoldAssetsAndStocksYTD = 80 WHERE ID = 0");
    sql("UPDATE CompanyList SET INCOME_YTD = 900, YearlyWarrantyExpenses = 70 WHERE ID = 2");  // inactive
    gd->limitNewBranches = true;
    gd->writeGameInfo("BranchesBuiltThisYear", "3");
    gd->processEndOfYearStats(1950);
    EXPECT_EQ(company(2, "INCOME_YTD || ' ' || YearlyWarrantyExpenses"), "900 70") << "an inactive company's year runs on";
    EXPECT_EQ(value("SELECT Income || ' ' || Expenses || ' ' || Taxes_Paid || ' ' || Year || ' ' || CostOfSales || ' ' "
                    "|| CostAdministration || ' ' || CostOfLabor || ' ' || CostOfMarketing || ' ' || CostOfRacing || ' ' "
                    "|| CostOfWarranties || ' ' || SoldAssets FROM YearlyFiscalsBreakdown WHERE CompanyID = 0"),
              "5000 3000 100 1950 500 40 200 50 60 70 80");
    EXPECT_EQ(value("SELECT COUNT(*) FROM YearlyFiscalsBreakdown"), "2");  // the two active companies
    EXPECT_EQ(value("SELECT CompanyID || ' ' || CarID || ' ' || Sales || ' ' || Income || ' ' || Year || ' ' || "
                    "Produced || ' ' || Inventory FROM YearlyAutoBreakdown"),
              "0 1 120 0 1950 70 9");
    EXPECT_EQ(value("SELECT group_concat(Year || ':' || Units) FROM (SELECT * FROM UsedVehicleLists ORDER BY Year)"),
              "1945:2,1950:120");
    EXPECT_EQ(value("SELECT DependabilityQuality || ' ' || CarType || ' ' || UnitCosts FROM UsedVehicleLists WHERE "
                    "Year = 1950"),
              "50 Sedan 1000");
    EXPECT_EQ(value("SELECT sold_last_year || ' ' || year_to_date FROM CarInfo"), "120 0");
    EXPECT_EQ(company(0, "INCOME_LASTYEAR || ' ' || COST_TOTAL_LASTYEAR || ' ' || INCOME_YTD || ' ' || "
                         "YearlyWarrantyExpenses"),
              "5000 3000 0 0");
    EXPECT_EQ(value("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible = 'BranchesBuiltThisYear'"), "0");

    // A year end stopped by a database error at its last step writes no history and starts no
    // year: the vehicles keep this year's sales to roll over when the month is played again.
    sql("DELETE FROM YearlyFiscalsBreakdown; DELETE FROM YearlyAutoBreakdown; UPDATE CarInfo SET year_to_date = 120");
    sql("CREATE TRIGGER stopped BEFORE UPDATE OF INCOME_LASTYEAR ON CompanyList BEGIN SELECT RAISE(ABORT, 'full'); END");
    gd->processEndOfYearStats(1951);
    EXPECT_EQ(value("SELECT COUNT(*) FROM YearlyFiscalsBreakdown"), "0");
    EXPECT_EQ(value("SELECT sold_last_year || ' ' || year_to_date FROM CarInfo"), "120 120");
}

}  // namespace
