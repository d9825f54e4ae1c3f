// Closing a company's books: the month's result into cash, taxes accrued, paid each quarter
// and settled at the year's end, spare-parts income and warranty costs from the vehicles on
// the road, and the year-end history rows.
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "data/core/GameData.h"

// Cash of 1,000,000 with 250,000 income and 300,000 costs becomes 950,000. The month's figures are
// not cleared here, so a second call in the same month would book the result twice.
void GameData::netProfits() {
    monthStep("in net profits...", [&] {
        run("UPDATE CompanyList SET FUNDS_ONHAND = CAST((FUNDS_ONHAND + INCOME_TURN) - COST_TOTAL_TURN AS INTEGER) "
            "WHERE ACTIVE > 0",
            {});
    });
}

// Kind 0 adds the month's profit to the taxable sum, 1 charges the quarter and 2 settles the year;
// other values do nothing. Kind 0 needs the month's income and costs still in place, and kind 2
// must follow the last quarter's kind 1, whose payment it corrects.
void GameData::processTaxes(int kind) {
    if (kind < 0 || kind > 2) return;
    // City_TAX is a factor, hence the "- 1" where it is used: 1.25 means a tax of 25 %.
    const std::string hqTax = "(SELECT c.City_TAX FROM CitiesInfo c WHERE c.City_ID = CompanyList.HQ_ID)";
    monthStep("Taxing ", [&] {
        if (kind == 0) {
            // TAXES holds untaxed profit, not tax due, until the quarterly pass. A month with a
            // loss lowers it and can take it below zero.
            run("UPDATE CompanyList SET TAXES = TAXES + INCOME_INTEREST + (INCOME_TURN - COST_TOTAL_TURN) WHERE "
                "ACTIVE > 0",
                {});
            // Collected first, because the loop below updates the same table.
            std::vector<std::pair<int, std::int64_t>> lobbied;  // (company, lobbying effect)
            for (db::Query q = query("SELECT ID, EFFECT_COST_LOBBYING FROM CompanyList WHERE TAXES > 0 AND ACTIVE > 0 "
                                     "AND ADMIN_MORAL > 60");
                 q.next();)
                lobbied.emplace_back(q.integer(0), q.int64(1));
            for (const auto& [company, effect] : lobbied) {
                // An effect of 70,000 against a lobbying cost of 100,000 gives 70,000 / 350,000 =
                // 0.2. On TAXES of 1,000,000 that saves 200,000 and leaves 800,000 taxable. At
                // most half can be saved.
                float x = static_cast<float>(double(effect) / (getLobbyingCost(company) * 3.5));
                if (x > 0.5f) x = 0.5f;
                // The trip through six-decimal text drops the noise of single precision: 0.2f,
                // slightly above 0.2, becomes 0.2 as a double.
                const double share = std::stod(fmt::format("{:.6f}", x));
                // Both assignments read TAXES as it was before the update, so the saving and the
                // cut come from the same sum.
                run("UPDATE CompanyList SET LOBBYING_SAVINGS = LOBBYING_SAVINGS + CAST(TAXES * ? AS INTEGER), TAXES = "
                    "CAST(TAXES * (1 - ?) AS INTEGER) WHERE ID = ?",
                    {share, share, company});
            }
        } else if (kind == 1) {
            // A losing quarter earns a credit against the year: -100,000 at 1.25 lowers
            // YTD_TAXES_OWED by 25,000. This must run before the payment is worked out; clearing
            // TAXES makes that payment 0, where a negative sum would be paid out at once.
            run("UPDATE CompanyList SET YTD_TAXES_OWED = YTD_TAXES_OWED + CAST(TAXES * (" + hqTax +
                    " - 1) AS INTEGER), TAXES = 0 WHERE TAXES < 0",
                {});
            // LAST_TAX_PAYMENT receives the previous quarter's payment, since the right-hand sides
            // see the row before the change.
            run("UPDATE CompanyList SET LAST_TAX_PAYMENT = TAX_PAYMENT, TAX_PAYMENT = CAST(TAXES * (" + hqTax +
                    " - 1) AS INTEGER) WHERE ACTIVE > 0",
                {});
            run("UPDATE CompanyList SET YTD_TAXES_PAID = YTD_TAXES_PAID + TAX_PAYMENT, FUNDS_ONHAND = "
                "CAST(FUNDS_ONHAND - TAX_PAYMENT AS INTEGER), TAXES = 0 WHERE ACTIVE > 0",
                {});
            // A payment raises owed and paid alike, so the two drift apart only through the
            // credits of losing quarters, which the year-end settlement evens out.
            run("UPDATE CompanyList SET YTD_TAXES_OWED = YTD_TAXES_OWED + TAX_PAYMENT WHERE TAX_PAYMENT > 0", {});
        } else {
            // Only the correction moves the cash: the fourth quarter's payment, which the
            // quarterly pass of the same month end has just charged, is not charged again,
            // and the month's statement (which shows TAX_PAYMENT) matches the cash.
            const std::string correction =
                "(CASE WHEN YTD_TAXES_OWED < 0 THEN -YTD_TAXES_PAID WHEN YTD_TAXES_OWED < YTD_TAXES_PAID THEN "
                "-(YTD_TAXES_PAID - YTD_TAXES_OWED) ELSE YTD_TAXES_OWED - YTD_TAXES_PAID END)";
            // A positive correction is charged, a negative one refunded. With 25,000 paid and a
            // later credit of 10,000, owed is 15,000, so 10,000 goes back into cash. When owed is
            // below zero the refund stops at what was paid; the rest of the loss is not carried
            // over.
            run("UPDATE CompanyList SET TAX_PAYMENT = TAX_PAYMENT + " + correction + ", FUNDS_ONHAND = CAST(FUNDS_ONHAND - " +
                    correction + " AS INTEGER) WHERE ACTIVE > 0",
                {});
            // Cleared only now, because the correction above reads both sums; the new year starts
            // from zero.
            run("UPDATE CompanyList SET YTD_TAXES_OWED = 0, YTD_TAXES_PAID = 0 WHERE ACTIVE > 0", {});
        }
    });
}

void GameData::etGeneratePartsRevenues() {
    monthStep("Processing etGeneratePartsRevenues ", [&] {
        // Clears every car's last figures, so that a car with no vehicles left on the road does
        // not keep showing old ones.
        run("UPDATE CarInfo SET MonthlyPartsIncome = 0, MonthlyWarrantyExpenses = 0 WHERE MonthlyPartsIncome > 0 OR "
            "MonthlyWarrantyExpenses > 0",
            {});
        // Drawn once per call, so all cars and companies share the month's factors: r1 and r2 for
        // parts, r3 and r4 for warranties. Changing the number or order of the draws changes what
        // a seeded game replays.
        const float r1 = static_cast<float>(0.5 + random_->nextRealExclusive(0.6));
        const float r2 = static_cast<float>(0.5 + random_->nextRealExclusive(0.6));
        const float r3 = static_cast<float>(0.55 + random_->nextRealExclusive(0.6));
        const float r4 = static_cast<float>(0.55 + random_->nextRealExclusive(0.6));
        const int y = getCurrentYear(true);
        struct Figures {
            std::int64_t parts = 0, warranty = 0;
        };
        std::map<int, Figures> companies, cars;
        // Gives each active company a zero entry, so one without vehicles still has its monthly
        // figures overwritten with 0. Companies not entered here are skipped in the sums below,
        // though their cars still get figures.
        for (db::Query q = query("SELECT ID FROM CompanyList WHERE ACTIVE = 1"); q.next();) companies[q.integer(0)];
        for (db::Query q = query("SELECT TOTAL(Units), AVG(DependabilityQuality), AVG(Year) + 1, AVG(UnitCosts), CarID, "
                                 "CompanyID FROM UsedVehicleLists GROUP BY CarID, CompanyID");
             q.next();) {
            const auto units = static_cast<std::int64_t>(q.real(0));
            const auto d = static_cast<int>(q.real(1));
            const auto z = static_cast<int>(q.real(2));
            const auto c = static_cast<int>(q.real(3));
            // The query adds one to the average year, so age is 1 for vehicles up to two years old
            // and then rises: an average year four years back gives 3.
            const float age = z == y ? 1.0f : static_cast<float>(std::abs(y - z));
            const float wear = static_cast<float>(std::abs(100 - d));
            // The shortfall from 100 counts twice, so income grows with its square. Dependability
            // 60, unit cost 800, 1,000 units, age 1 and both random factors at 1 give 0.01 x 1,000
            // x 80, about 800; dependability 80 gives a quarter of that.
            const double parts = double(wear) * 0.00025 * r2 * age * double(units) * ((100 - d) * 0.0025 * c) * r1;
            cars[q.integer(4)].parts = static_cast<std::int64_t>(parts);
            auto company = companies.find(q.integer(5));
            if (company != companies.end()) company->second.parts += static_cast<std::int64_t>(parts);
        }
        // Warranty covers only vehicles of this year and the two before it. The averages are taken
        // over rows, not weighted by Units.
        for (db::Query q = query("SELECT TOTAL(Units), AVG(DependabilityQuality), AVG(Year), AVG(UnitCosts), CarID, "
                                 "CompanyID FROM UsedVehicleLists WHERE ? - Year < 3 GROUP BY CarID, CompanyID",
                                 {y});
             q.next();) {
            const auto units = static_cast<std::int32_t>(q.real(0));
            const auto d = static_cast<int>(q.real(1));
            const auto a = static_cast<int>(q.real(2));
            const auto c = static_cast<int>(q.real(3));
            const float wear = static_cast<float>(std::abs(100 - d));
            // No year is added here, so vehicles of the current year have age 0 and cost nothing.
            const float age = static_cast<float>(std::abs(y - a));
            // With the parts example's figures and its age of 1, this gives 0.0088 x 1,000 x 160,
            // about 1,408. Age 2 doubles it.
            const double warranty = double(wear) * 0.00022 * r4 * age * double(units) * ((100 - d) * 0.005 * c) * r3;
            cars[q.integer(4)].warranty = static_cast<std::int64_t>(warranty);
            auto company = companies.find(q.integer(5));
            if (company != companies.end()) company->second.warranty += static_cast<std::int64_t>(warranty);
        }
        for (const auto& [car, f] : cars)
            run("UPDATE CarInfo SET MonthlyPartsIncome = MonthlyPartsIncome + ?, MonthlyWarrantyExpenses = "
                "MonthlyWarrantyExpenses + ? WHERE Car_ID = ?",
                {f.parts, f.warranty, car});
        // The monthly columns are replaced but the yearly ones grow, so a second run in the same
        // month would count that month twice in the year. processEndOfYearStats sets the yearly
        // sums back to zero.
        for (const auto& [company, f] : companies)
            run("UPDATE CompanyList SET MonthlyPartsIncome = ?, YearlyPartsIncome = YearlyPartsIncome + ?, "
                "MonthlyWarrantyExpenses = ?, YearlyWarrantyExpenses = YearlyWarrantyExpenses + ? WHERE ID = ?",
                {f.parts, f.parts, f.warranty, f.warranty, company});
    });
}

// Works in three stages that must keep their order: read the closing year's figures, reset the
// running totals, then write the history rows under the given year.
void GameData::processEndOfYearStats(int year) {
    monthStep("Processing End Of Year Stats ", [&] {
        std::int64_t fiscal = readInt64("SELECT MAX(indexID) FROM YearlyFiscalsBreakdown", {}, 0) + 1;
        std::int64_t carYear = readInt64("SELECT MAX(indexID) FROM YearlyAutoBreakdown", {}, 0) + 1;
        if (limitNewBranches) writeGameInfo("BranchesBuiltThisYear", "0");
        // Kept as read, written after the resets (one statement cannot write while it reads).
        struct Fiscal {
            std::int64_t index, company, income, expenses, taxes, sales, admin, labor, marketing, racing, warranties,
                assets;
        };
        struct CarYear {
            std::int64_t index, company, car, sales, produced, dependability, cost;
            std::string type;
        };
        std::vector<Fiscal> fiscals;
        std::vector<CarYear> cars;
        // The columns follow the order of Fiscal's fields after the index. The field sales is the
        // cost of sales, not revenue: it includes COST_TOTAL_EMPLOYEE, which is also stored as
        // labor, so adding up the history's cost columns would count labor twice.
        for (db::Query q = query("SELECT ID, INCOME_YTD, COST_TOTAL_YTD, TAXES_YTD, COST_TOTAL_EMPLOYEE + "
                                 "COST_YTD_MANUFACTORING, COST_YTD_ADMIN, COST_TOTAL_EMPLOYEE, COST_YTD_MARKETING, "
                                 "COST_TOTAL_RACING, YearlyWarrantyExpenses, IncomeSoldAssetsAndStocksYTD FROM "
                                 "CompanyList WHERE ACTIVE > 0");
             q.next();)
            fiscals.push_back({fiscal++, q.int64(0), q.int64(1), q.int64(2), q.int64(3), q.int64(4), q.int64(5),
                               q.int64(6), q.int64(7), q.int64(8), q.int64(9), q.int64(10)});
        // The join keeps only cars with monthly rows in the closing year; others get no history
        // row and add no vehicles to the road.
        for (db::Query q = query("SELECT c.year_to_date, c.CarType, c.Rating_Dependability, c.unitcost, c.Car_ID, "
                                 "c.Company_ID, TOTAL(m.Produced) FROM CarInfo c JOIN MonthlyAutoBreakdown m ON "
                                 "c.Car_ID = m.CarID WHERE m.Year = ? GROUP BY c.Car_ID",
                                 {year});
             q.next();)
            cars.push_back({carYear++, q.int64(5), q.int64(4), q.int64(0), static_cast<std::int64_t>(q.real(6)),
                            q.int64(2), q.int64(3), q.text(1)});
        // Removes exactly one year: closing 2000 drops 1994 and, with the rows added below, leaves
        // 1995 to 2000. A skipped year end would leave its year behind, since older rows are not
        // matched.
        run("DELETE FROM UsedVehicleLists WHERE Year = ?", {year - 6});
        // Needed because the next update touches only cars that sold something; without it an
        // unsold car would keep the figure of an earlier year.
        run("UPDATE CarInfo SET sold_last_year = 0 WHERE sold_last_year > 0", {});
        run("UPDATE CarInfo SET sold_last_year = year_to_date, year_to_date = 0 WHERE year_to_date > 0", {});
        // Copying and clearing can share one statement, as the assignments read the old row:
        // INCOME_LASTYEAR gets the year's income although INCOME_YTD becomes 0 beside it.
        run("UPDATE CompanyList SET COST_LASTYEAR_TRANSPORT = COST_TOTAL_TRANSPORT, INCOME_LASTYEAR = INCOME_YTD, "
            "COST_TOTAL_LASTYEAR = COST_TOTAL_YTD, COST_LASTYEAR_DCBENEFITS = COST_YTD_DCBENEFITS, "
            "COST_TOTAL_EMPLOYEE = 0, LOBBYING_SAVINGS = 0, INCOME_YTD = 0, TAXES_YTD = 0, COST_TOTAL_YTD = 0, "
            "COST_YTD_MARKETING = 0, COST_YTD_ADMIN = 0, COST_YTD_RND = 0, COST_CONSTRUCTION_YTD = 0, "
            "COST_TOTAL_TRANSPORT = 0, COST_YTD_MANUFACTORING = 0, COST_TOTAL_RACING = 0, YearlyPartsIncome = 0, "
            "YearlyWarrantyExpenses = 0, COST_YTD_DCBENEFITS = 0, IncomeSoldAssetsAndStocksYTD = 0 WHERE ACTIVE > 0",
            {});
        for (const Fiscal& f : fiscals)
            run("INSERT INTO YearlyFiscalsBreakdown (indexID, CompanyID, Income, Expenses, Taxes_Paid, Year, "
                "CostOfSales, CostAdministration, CostOfLabor, CostOfMarketing, CostOfRacing, CostOfWarranties, "
                "SoldAssets) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {f.index, f.company, f.income, f.expenses, f.taxes, year, f.sales, f.admin, f.labor, f.marketing,
                 f.racing, f.warranties, f.assets});
        // The year's sales join the vehicles on the road, which etGeneratePartsRevenues reads.
        // Next year they have warranty age 1, the year after 2, and then only parts income
        // remains.
        for (const CarYear& c : cars)
            run("INSERT INTO UsedVehicleLists (Year, DependabilityQuality, CarType, CarID, CompanyID, Units, UnitCosts) "
                "VALUES (?, ?, ?, ?, ?, ?, ?)",
                {year, c.dependability, c.type, c.car, c.company, c.sales, c.cost});
        // Inventory is the December stock of the closing year, or NULL when the car has no
        // December row.
        for (const CarYear& c : cars)
            run("INSERT INTO YearlyAutoBreakdown (indexID, CompanyID, CarID, Sales, Income, Year, Produced, Inventory) "
                "VALUES (?, ?, ?, ?, 0, ?, ?, (SELECT Inventory FROM MonthlyAutoBreakdown WHERE CarID = ? AND Year = ? "
                "AND Month = 12))",
                {c.index, c.company, c.car, c.sales, year, c.produced, c.car, year});
    });
}
