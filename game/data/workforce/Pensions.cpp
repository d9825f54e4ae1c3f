// The month's benefits and pensions: each active company's defined-contribution costs and
// employee fees, the January retirement cohort, and the pension fund's growth and liabilities.
#include <string>
#include <vector>

#include <fmt/format.h>

#include "data/core/GameData.h"

namespace {


// Adds up what a company still owes its retirement cohorts, where a cohort is one
// EmployeeBenefitsYear row and c is the sum of its five monthly costs. It only reads, so the
// result depends on which cohorts are active at the time of the call.
std::int64_t liabilities(GameData& gd, int company, int year, int month) {
    std::int64_t total = 0;
    for (db::Query q = gd.query("SELECT Active, Year, FactoryCosts + BranchCosts + EngineeringCosts + MarketingCosts + "
                                "AdminCosts FROM EmployeeBenefitsYear WHERE CompID = ?",
                                {company});
         q.next();) {
        const std::int64_t c = q.int64(2);
        // An active cohort counts the months left in this year plus the whole years up to its
        // 25th. For a 1950 cohort costing 1000, March 1952 gives 9 * 1000 + 1000 * 22 * 12 =
        // 273000. A cohort not yet active counts in full, 25 years of 12 months, hence 300.
        total += q.integer(0) != 0 ? (12 - month) * c + c * (q.int64(1) - year + 24) * 12 : c * 300;
    }
    return total;
}

}  // namespace

// The order of the steps matters. In January the old cohorts are raised, the new ones are formed
// from the past monthly records, and those records are cleared. Then each company's current month
// is recorded and its fund updated, and only at the end are the new cohorts activated and the
// expired ones removed.
void GameData::etDBPensionCalculation() {
    const int y = getCurrentYear(true), m = getCurrentTurn(true);
    monthStep("etDBPensionCalculation", [&] {
        const float growth = getPensionGrowthRate();
        std::vector<int> companies;
        for (db::Query q = query("SELECT ID FROM CompanyList WHERE ACTIVE > 0"); q.next();) companies.push_back(q.integer(0));
        if (m == 1) {
            // Runs before the new cohorts are inserted, so a cohort gets its first raise in the
            // January after its own: a factory cost of 1000 then becomes 1025.
            run("UPDATE EmployeeBenefitsYear SET FactoryCosts = FactoryCosts * 1.025, BranchCosts = BranchCosts * 1.03, "
                "EngineeringCosts = EngineeringCosts * 1.04, MarketingCosts = MarketingCosts * 1.035, AdminCosts = "
                "AdminCosts * 1.04",
                {});
            for (int company : companies) {
                float amount[5] = {};
                bool any = false;
                for (db::Query q = query("SELECT FactoryPENSIONAmount, BranchPENSIONAmount, EngineeringPENSIONAmount, "
                                         "MarketingPENSIONAmount, AdminPENSIONAmount FROM CompanyList WHERE ID = ?",
                                         {company});
                     q.next();)
                    for (int k = 0; k < 5; ++k) any |= (amount[k] = static_cast<float>(q.real(k))) > 0;
                // A company that grants no pension in any division gets no cohort this year.
                if (!any) continue;
                std::int64_t retirees[5] = {};
                double wage[5] = {};
                // Averages the monthly records gathered since the table was last emptied. The
                // share is taken before averaging and the fraction dropped afterwards: an average
                // of 1010 factory employees gives 50.5, so 50 retirees.
                for (db::Query q = query("SELECT AVG(FactoryEmps * 0.05), AVG(BranchEmps * 0.05), AVG(EngineeringEmps * "
                                         "0.08), AVG(MarketingEmps * 0.08), AVG(AdminEmps * 0.08), AVG(FactoryAVGWage), "
                                         "AVG(BranchAVGWage), AVG(EngineeringAVGWage), AVG(MarketingAVGWage), "
                                         "AVG(AdminAVGWage) FROM EmployeeBenefitsMonthly WHERE CompID = ?",
                                         {company});
                     q.next();)
                    for (int k = 0; k < 5; ++k) {
                        retirees[k] = static_cast<std::int64_t>(q.real(k));
                        wage[k] = q.real(5 + k);
                    }
                // Monthly cost per division: 50 retirees at an average wage of 100 and an amount
                // of 0.25 cost 1250.
                std::int64_t pension[5];
                for (int k = 0; k < 5; ++k)
                    pension[k] = static_cast<std::int64_t>(double(retirees[k]) * wage[k] * double(amount[k]));
                // Inserted with Active 0, so this month's payout leaves the cohort out while the
                // liabilities already include it in full.
                run("INSERT INTO EmployeeBenefitsYear (Active, Year, Turn, CompID, FactoryEmps, BranchEmps, "
                    "EngineeringEmps, MarketingEmps, AdminEmps, FactoryBenefits, BranchBenefits, EngineeringBenefits, "
                    "MarketingBenefits, AdminBenefits, FactoryCosts, BranchCosts, EngineeringCosts, MarketingCosts, "
                    "AdminCosts) VALUES (0, ?, 1, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0, 0, ?, ?, ?, ?, ?)",
                    {y, company, retirees[0], retirees[1], retirees[2], retirees[3], retirees[4], pension[0],
                     pension[1], pension[2], pension[3], pension[4]});
            }
            // Must come after the loop, since each company's averages need these rows, and before
            // this month's records are inserted, so that January opens the new year's set.
            run("DELETE FROM EmployeeBenefitsMonthly", {});
        }
        for (int company : companies) {
            float percent[5] = {}, fees[5] = {};
            std::int64_t adminStaff = 0, adminWage = 0;
            // Columns 0 to 4 are the benefit percentages, 5 and 6 the administration's staff and
            // wage, 7 to 11 the fees. The reads below depend on these positions.
            for (db::Query q = query("SELECT FactoryBenefitsPercent, BranchBenefitsPercent, EngineeringBenefitsPercent, "
                                     "MarketingBenefitsPercent, AdminBenefitsPercent, IFNULL(ADMIN_EMPS, 0), "
                                     "IFNULL(ADMIN_WAGES, 0), FactoryPENSIONFees, BranchPENSIONFees, "
                                     "EngineeringPENSIONFees, MarketingPENSIONFees, AdminPENSIONFees FROM CompanyList "
                                     "WHERE ID = ?",
                                     {company});
                 q.next();) {
                for (int k = 0; k < 5; ++k) {
                    percent[k] = static_cast<float>(q.real(k));
                    fees[k] = static_cast<float>(q.real(7 + k));
                }
                adminStaff = q.int64(5);
                adminWage = q.int64(6);
            }
            std::int64_t staff[5] = {}, cost[5] = {}, average[5] = {};
            std::int64_t collected = 0;
            // Admin.
            cost[4] = static_cast<std::int64_t>(static_cast<float>(static_cast<std::int32_t>(adminStaff * adminWage)) *
                                                percent[4]);
            // Administration has a single wage on the company's own row, so its bill is a plain
            // product and its average wage is that wage. Its fees open the running sum that the
            // other divisions add to.
            const double adminFees = double(adminWage) * fees[4] * double(adminStaff);
            if (adminFees > 0) collected = static_cast<std::int64_t>(adminFees);
            average[4] = adminWage;
            staff[4] = adminStaff;
            // Adds one bill's employee fees, dropping the fraction at every call: 10 collected
            // plus a bill of 1051 at a fee of 0.5 gives 535, not 535.5. A fee of zero or less
            // leaves the sum unchanged.
            auto addFees = [&](double bill, float fee) {
                const float f = static_cast<float>(bill) * fee;
                if (f > 0) collected = static_cast<std::int64_t>(f + static_cast<float>(collected));
            };
            // Returns the wage bill and adds the headcount to people instead of setting it, which
            // lets the four engineering queries share one counter. TOTAL yields 0 rather than NULL
            // when no row matches.
            auto bill = [&](const std::string& sql, std::int64_t& people) {
                double wages = 0;
                for (db::Query q = query(sql, {company}); q.next();) {
                    people += static_cast<std::int64_t>(q.real(0));
                    wages = q.real(1);
                }
                return wages;
            };
            const char* const simple[2] = {
                "SELECT TOTAL(Current_Employees), TOTAL(Wages * Current_Employees) FROM CarManufactor WHERE Company_ID = ?",
                "SELECT TOTAL(Employees), TOTAL(Employees * Employee_Wage) FROM BranchInfo WHERE Company_ID = ?"};
            for (int k = 0; k < 2; ++k) {
                const double b = bill(simple[k], staff[k]);
                cost[k] = static_cast<std::int64_t>(static_cast<float>(b) * percent[k]);
                addFees(b, fees[k]);
                // Staff-weighted average in whole numbers: 40 people at 900 and 60 at 1100 make a
                // bill of 102000 and an average of 1020. The test avoids dividing by zero in an
                // empty division.
                average[k] = staff[k] != 0 ? static_cast<std::int64_t>(b) / staff[k] : 0;
            }
            const char* const design[4] = {
                "SELECT TOTAL(Engineers), TOTAL(Engineers * Wages) FROM CarInfo WHERE Company_ID = ? AND Completion_Time > 0",
                "SELECT TOTAL(Engineers), TOTAL(Engineers * Wages) FROM ChassisInfo WHERE Company_ID = ? AND Finished_Turns > 0",
                "SELECT TOTAL(Engineers), TOTAL(Engineers * Wages) FROM EngineInfo WHERE Company_ID = ? AND finDate > 0",
                "SELECT TOTAL(Engineers), TOTAL(Engineers * Wages) FROM GearboxInfo WHERE Company_ID = ? AND Finish_Turns > 0"};
            // The undiscounted wage bills are summed apart from cost[2], which holds only the
            // benefit share and could not give the average wage.
            std::int32_t engineeringBills = 0;
            for (const char* sql : design) {
                const double b = bill(sql, staff[2]);
                // Each design table adds to the cost so far, and the fraction is dropped at every
                // table, not once at the end.
                cost[2] = static_cast<std::int64_t>(static_cast<float>(b) * percent[2] + static_cast<float>(cost[2]));
                addFees(b, fees[2]);
                engineeringBills += static_cast<std::int32_t>(b);
            }
            average[2] = staff[2] != 0 ? engineeringBills / staff[2] : 0;
            {
                const double b = bill("SELECT TOTAL(Employees), TOTAL(Employees * Wages) FROM Marketing WHERE CompanyID = ?",
                                      staff[3]);
                cost[3] = static_cast<std::int64_t>(static_cast<float>(b) * percent[3]);
                addFees(b, fees[3]);
                average[3] = staff[3] != 0 ? static_cast<std::int64_t>(b) / staff[3] : 0;
            }
            // These rows feed the next January's averages. The percentages pass through
            // six-decimal text, so a float 0.05 is stored as 0.05 and not as 0.0500000007.
            run("INSERT INTO EmployeeBenefitsMonthly (Turn, CompID, FactoryEmps, BranchEmps, EngineeringEmps, "
                "MarketingEmps, AdminEmps, FactoryBenefits, BranchBenefits, EngineeringBenefits, MarketingBenefits, "
                "AdminBenefits, FactoryCosts, BranchCosts, EngineeringCosts, MarketingCosts, AdminCosts, FactoryAVGWage, "
                "BranchAVGWage, EngineeringAVGWage, MarketingAVGWage, AdminAVGWage) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {m, company, staff[0], staff[1], staff[2], staff[3], staff[4],
                 std::stod(fmt::format("{:.6f}", percent[0])), std::stod(fmt::format("{:.6f}", percent[1])),
                 std::stod(fmt::format("{:.6f}", percent[2])), std::stod(fmt::format("{:.6f}", percent[3])),
                 std::stod(fmt::format("{:.6f}", percent[4])), cost[0], cost[1], cost[2], cost[3], cost[4], average[0],
                 average[1], average[2], average[3], average[4]});
            // Only active cohorts are paid. TOTAL gives 0 for a company without any, and the cast
            // turns its real result into a whole number.
            const std::int64_t payout = readInt64(
                "SELECT CAST(TOTAL(FactoryCosts + BranchCosts + EngineeringCosts + MarketingCosts + AdminCosts) AS "
                "INTEGER) FROM EmployeeBenefitsYear WHERE CompID = ? AND Active = 1",
                {company}, 0);
            const std::int64_t owed = liabilities(*this, company, y, m);
            // Drawn anew for each company: a growth rate of 1.004 gives a factor from 0.997 to
            // just under 1.012.
            const float factor = static_cast<float>(random_->nextRealExclusive(0.015) - 0.007 + growth);
            // The month's fees join the fund before the factor is applied, so they grow or shrink
            // with it at once. The payout is recorded here but not taken out of the fund by this
            // statement.
            run("UPDATE CompanyList SET PENSION_FUNDS = (PENSION_FUNDS + ?) * ?, PENSION_LIABILITIES = ?, PENSION_PAYOUT "
                "= ?, LastTurn_CollectedPensionFees = ? WHERE ID = ?",
                {collected, std::stod(fmt::format("{:.6f}", factor)), owed, payout, collected, company});
        }
        // Stays behind the company loop so that all companies see the new cohorts as inactive in
        // January. They are paid from February on.
        run("UPDATE EmployeeBenefitsYear SET Active = 1 WHERE Year = ?", {y});
        // Ends a cohort in its 25th year after forming: the one of 1950 is paid from February 1950
        // to January 1975, which makes 300 months.
        run("DELETE FROM EmployeeBenefitsYear WHERE Year = ?", {y - 25});
    });
}
