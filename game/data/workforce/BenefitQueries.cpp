// The player's benefit and pension figures for the HR window and the finance screen, the
// negotiated settings and the morale they bring, and cash moved into the pension fund.
// Staff kinds: 0 factory, 1 branch, 2 engineering, 3 marketing, 4 administration; any other
// kind changes nothing and leaves the outputs as they were.
#include <string>

#include <fmt/format.h>

#include "data/core/GameData.h"

namespace {

// Both lists are indexed by staff kind and supply the first part of column names, this one for
// CompanyList and the benefits tables, the next for BenefitsAgreement. Kind 2 is "Engineering"
// here but "research" there, so the two cannot be swapped. Their order must stay that of the
// kinds.
const char* const kCompanyPrefix[] = {"Factory", "Branch", "Engineering", "Marketing", "Admin"};
const char* const kAgreementPrefix[] = {"factory", "branch", "research", "marketing", "admin"};

// The public methods that take a kind call this before they use it as an index into the prefix
// lists or pass it to wageBill, whose default case would treat any other number as administration.
bool validKind(int kind) { return kind >= 0 && kind <= 4; }

// A fraction as the save has always stored it: a single-precision value with six decimals.
double sixDecimals(float f) { return std::stod(fmt::format("{:.6f}", f)); }

// The wage-bill sums of a kind, each over one table of the player's; the rate is multiplied
// into every term ("?" mark) so each sum is truncated as the database totals it.
const char* const kFactoryBill = "SELECT TOTAL(Wages * Current_Employees * ?) FROM CarManufactor WHERE Company_ID = 0";
const char* const kBranchBill = "SELECT TOTAL(Employees * Employee_Wage * ?) FROM BranchInfo WHERE Company_ID = 0";
// Only designs still being worked on count, each table having its own column for the time left.
// Researching is not among the summed tables.
const char* const kEngineeringBills[] = {
    "SELECT TOTAL(Engineers * Wages * ?) FROM CarInfo WHERE Company_ID = 0 AND Completion_Time > 0",
    "SELECT TOTAL(Engineers * Wages * ?) FROM ChassisInfo WHERE Company_ID = 0 AND Finished_Turns > 0",
    "SELECT TOTAL(Engineers * Wages * ?) FROM EngineInfo WHERE Company_ID = 0 AND finDate > 0",
    "SELECT TOTAL(Engineers * Wages * ?) FROM GearboxInfo WHERE Company_ID = 0 AND Finish_Turns > 0"};
const char* const kMarketingBill = "SELECT TOTAL(Employees * Wages * ?) FROM Marketing WHERE CompanyID = 0";
// The company has a single row, so no TOTAL is needed; IFNULL makes an unset staff count or wage
// count as 0.
const char* const kAdminBill = "SELECT IFNULL(ADMIN_EMPS, 0) * IFNULL(ADMIN_WAGES, 0) * ? FROM CompanyList WHERE ID = 0";

// The player's wage bill of a kind with rate in every term; each table's total times
// months, added up.
std::int64_t wageBill(GameData& gd, int kind, double rate, std::int64_t months) {
    // The total is turned into a whole number before it is multiplied by the months, so a total of
    // 1000.7 over 12 months gives 12000 and not 12008.
    auto one = [&](const char* sql) { return gd.readInt64(sql, {rate}, 0) * months; };
    switch (kind) {
        case 0: return one(kFactoryBill);
        case 1: return one(kBranchBill);
        case 2: {
            // Each of the four tables is cut to a whole number on its own before the sum.
            std::int64_t total = 0;
            for (const char* sql : kEngineeringBills) total += one(sql);
            return total;
        }
        case 3: return one(kMarketingBill);
        default: return one(kAdminBill);
    }
}

}  // namespace

// Combines the company-wide figures and the kind's settings from CompanyList with two sums over
// EmployeeBenefitsYear. The outputs are filled one after another, so a failure partway leaves the
// later ones at the caller's values. The rates are returned as stored fractions, unlike those of
// the HR methods.
void GameData::getBasicBenefitsInfo(int kind, std::int64_t& dcBenefitCost, float& benefitsPercent,
                                    std::int64_t& pensionFund, std::int64_t& pensionLiabilities,
                                    std::int64_t& kindLiabilities, float& pensionFees, std::int64_t& collectedFees,
                                    std::int64_t& pensionPayout, std::int64_t& kindPayout, float& pensionAmount) {
    if (!validKind(kind)) return;
    const std::string p = kCompanyPrefix[kind];
    guarded("getBasicBenefitsInfo", [&] {
        for (db::Query q = query("SELECT COST_TURN_DCBENEFITS, PENSION_FUNDS, PENSION_PAYOUT, PENSION_LIABILITIES, "
                                 "LastTurn_CollectedPensionFees, " + p + "BenefitsPercent, " + p + "PENSIONFees, " + p +
                                 "PENSIONAmount FROM CompanyList WHERE ID = 0");
             q.next();) {
            dcBenefitCost = q.int64(0);
            pensionFund = q.int64(1);
            pensionPayout = q.int64(2);
            pensionLiabilities = q.int64(3);
            collectedFees = q.int64(4);
            benefitsPercent = static_cast<float>(q.real(5));
            pensionFees = static_cast<float>(q.real(6));
            pensionAmount = static_cast<float>(q.real(7));
        }
        // The payout of the kind counts active years only, while the liabilities below also
        // include the inactive ones.
        kindPayout = readInt64("SELECT CAST(TOTAL(" + p + "Costs) AS INTEGER) FROM EmployeeBenefitsYear WHERE CompID = 0 "
                               "AND Active = 1",
                               {}, 0);
        // The liabilities of this kind alone, by the same rule as the month end's.
        const std::int64_t y = getCurrentYear(true), m = getCurrentTurn(true);
        std::int64_t owed = 0;
        for (db::Query q = query("SELECT Active, Year, " + p + "Costs FROM EmployeeBenefitsYear WHERE CompID = 0"); q.next();) {
            const std::int64_t c = q.int64(2);
            // An active year owes the months left in this year plus 24 further years, less one for
            // each year of its age. At month 3 a cost of 100 from the current year owes 900 +
            // 28800, or 29700; from the year before it owes 900 + 27600, or 28500. An inactive
            // year owes a flat 300 months, here 30000.
            owed += q.integer(0) != 0 ? (12 - m) * c + c * (q.int64(1) - y + 24) * 12 : c * 300;
        }
        // Assigned only after the whole table has been read, so an interrupted read never hands
        // out a partial sum.
        kindLiabilities = owed;
    });
}

// The percentage is scaled for display, a stored 0.05 becoming 5, so it must be divided by 100
// before it goes back to setEmployeeBenefits.
void GameData::getBasicEmployeeBenefitsForHR(int kind, std::int64_t& dcBenefitCost, std::int64_t& kindCostLastMonth,
                                             float& benefitsPercentShown) {
    if (!validKind(kind)) return;
    const std::string p = kCompanyPrefix[kind];
    guarded("getBasicEmployeeBenefitsForHR", [&] {
        for (db::Query q = query("SELECT COST_TURN_DCBENEFITS, " + p + "BenefitsPercent FROM CompanyList WHERE ID = 0");
             q.next();) {
            dcBenefitCost = q.int64(0);
            benefitsPercentShown = static_cast<float>(q.real(1) * 100);
        }
        // Last month's row is looked up by month number: month 5 reads 4, and month 1 wraps round
        // to 12. With no such row kindCostLastMonth keeps its value.
        const int month = getCurrentTurn(true);
        for (db::Query q = query("SELECT " + p + "Costs FROM EmployeeBenefitsMonthly WHERE CompID = 0 AND Turn = ?",
                                 {month <= 1 ? 12 : month - 1});
             q.next();)
            kindCostLastMonth = q.int64(0);
    });
}

// One month of the kind's wages at a rate of 1, so the plain wage bill. An invalid kind or a
// failed read gives 0.
std::int64_t GameData::getEstimatedDirectCompensationCostsForType(int kind) {
    std::int64_t bill = 0;
    if (!validKind(kind)) return bill;
    guarded("getEstimatedDirectCompensationCostsForType", [&] { bill = wageBill(*this, kind, 1.0, 1); });
    return bill;
}

// Previews what a slider position costs over twelve months. Rounding the rate as
// setEmployeeBenefits does makes the preview use the value that would be stored: at 0.05 a monthly
// bill of 100000 gives 5000 * 12, or 60000.
std::int64_t GameData::getEmployeePensionSlidersInHR(int kind, float rate) {
    std::int64_t yearly = 0;
    if (!validKind(kind)) return yearly;
    guarded("getEmployeePensionSlidersInHR", [&] { yearly = wageBill(*this, kind, sixDecimals(rate), 12); });
    return yearly;
}

// Lifts the morale of one staff kind to 100 in the tables where that kind works.
bool GameData::setNegotiatedBenefitsMorale(int kind) {
    if (!validKind(kind)) return false;
    return guarded("setNegotiatedBenefitsMorale", [&] {
        switch (kind) {
            case 0:
                // Factory morale is kept in two tables, and both are set so that they agree.
                run("UPDATE FactoryInfo SET RestoreMoral = 100, APMorale = 100 WHERE Company_ID = 0", {});
                run("UPDATE CarManufactor SET Moral = 100 WHERE Company_ID = 0", {});
                break;
            case 1: run("UPDATE BranchInfo SET Employee_Moral = 100 WHERE Company_ID = 0", {}); break;
            case 2:
                for (const char* t : {"CarInfo", "ChassisInfo", "EngineInfo", "GearboxInfo"})
                    run(std::string("UPDATE ") + t + " SET Moral = 100 WHERE Company_ID = 0", {});
                // Researchers count as engineering here, and their table names the company column
                // CompanyID, so it cannot join the loop above.
                run("UPDATE Researching SET Moral = 100 WHERE CompanyID = 0", {});
                break;
            case 3: run("UPDATE Marketing SET Moral = 100 WHERE CompanyID = 0", {}); break;
            default: run("UPDATE CompanyList SET ADMIN_MORAL = 100 WHERE ID = 0", {}); break;
        }
    });
}

// Writes the agreed values to the union agreement and to the company's own settings. The values
// are fractions, not the percentages the HR getters show.
bool GameData::setEmployeeBenefits(int kind, float benefitsFraction, float pensionAmount, float pensionFees) {
    if (!validKind(kind)) return false;
    const std::string a = kAgreementPrefix[kind], p = kCompanyPrefix[kind];
    // Rounded once and used in both updates, so the agreement and the company hold identical
    // numbers.
    const double benefit = sixDecimals(benefitsFraction), pension = sixDecimals(pensionAmount),
                 fee = sixDecimals(pensionFees);
    // Whole or not at all: an agreement closed without the company's settings would end the
    // union's demand with nothing paid.
    return monthStep("setEmployeeBenefits", [&] {
        // Setting the status to 0 closes the demand of this kind only, since each kind has its own
        // columns. The pension fee goes to CompanyList alone.
        run("UPDATE BenefitsAgreement SET " + a + "DC = ?, " + a + "DB = ?, " + a + "Status = 0 WHERE CompanyID = 0",
            {benefit, pension});
        run("UPDATE CompanyList SET " + p + "BenefitsPercent = ?, " + p + "PENSIONAmount = ?, " + p +
                "PENSIONFees = ? WHERE ID = 0",
            {benefit, pension, fee});
    });
}

// Fund, payout, liabilities and collected fees are company-wide; only the last two outputs depend
// on the kind, and they are scaled to percentages, 0.02 becoming 2.
void GameData::getEmployeePensionForHR(int kind, std::int64_t& liabilities, std::int64_t& funds, std::int64_t& payout,
                                       std::int64_t& collectedFees, float& pensionAmountShown,
                                       float& pensionFeesShown) {
    if (!validKind(kind)) return;
    const std::string p = kCompanyPrefix[kind];
    guarded("getEmployeePensionForHR", [&] {
        for (db::Query q = query("SELECT PENSION_LIABILITIES, PENSION_FUNDS, PENSION_PAYOUT, "
                                 "LastTurn_CollectedPensionFees, " + p + "PENSIONAmount, " + p +
                                 "PENSIONFees FROM CompanyList WHERE ID = 0");
             q.next();) {
            liabilities = q.int64(0);
            funds = q.int64(1);
            payout = q.int64(2);
            collectedFees = q.int64(3);
            pensionAmountShown = static_cast<float>(q.real(4) * 100);
            pensionFeesShown = static_cast<float>(q.real(5) * 100);
        }
    });
}

// Returns true only when the money has really moved. With 500 in cash and an amount of 600 the
// WHERE clause matches no row, so both balances stay and the result is false.
bool GameData::setPensionFunds(std::int64_t amount) {
    bool moved = false;
    const bool ok = monthStep("setPensionFunds", [&] {
        // One statement, guarded by the cash on hand: nothing moves when the cash is short.
        run("UPDATE CompanyList SET PENSION_FUNDS = CAST(PENSION_FUNDS + ? AS INTEGER), FUNDS_ONHAND = "
            "CAST(FUNDS_ONHAND - ? AS INTEGER) WHERE ID = 0 AND FUNDS_ONHAND >= ?",
            {amount, amount, amount});
        // SQLite's changes() reports on the latest insert, update or delete of the connection, so
        // this has to follow the update directly, with no other write between them.
        moved = readInt64("SELECT changes()", {}, 0) == 1;
    });
    // Both parts are needed: the step can succeed without matching the row, and moved may already
    // be true when the step itself fails.
    return ok && moved;
}

// Reads the stored company-wide totals without recomputing them; a failed read leaves the outputs
// untouched.
void GameData::getPensionDataForFinancials(std::int64_t& liabilities, std::int64_t& payout, std::int64_t& funds,
                                           std::int64_t& unfunded) {
    guarded("getPensionDataForFinancials", [&] {
        for (db::Query q = query("SELECT PENSION_LIABILITIES, PENSION_PAYOUT, PENSION_FUNDS, PENSION_UNFUNDED FROM "
                                 "CompanyList WHERE ID = 0");
             q.next();) {
            liabilities = q.int64(0);
            payout = q.int64(1);
            funds = q.int64(2);
            unfunded = q.int64(3);
        }
    });
}

// Returns one stored fraction by a selector from 1 to 10, odd numbers for the amount and even ones
// for the fees, so 3 is FactoryPENSIONAmount. The pairs start with branch and then factory, so a
// selector cannot be worked out from the staff kind order.
float GameData::getPensionDataRates(int selector) {
    static const char* const columns[] = {"BranchPENSIONAmount",      "BranchPENSIONFees",      "FactoryPENSIONAmount",
                                          "FactoryPENSIONFees",       "MarketingPENSIONAmount", "MarketingPENSIONFees",
                                          "EngineeringPENSIONAmount", "EngineeringPENSIONFees", "AdminPENSIONAmount",
                                          "AdminPENSIONFees"};
    // A selector outside the range selects the constant 1, so the result is then 1 and not 0. The
    // 0 is left for a missing row or a failed read.
    const std::string column = selector >= 1 && selector <= 10 ? columns[selector - 1] : "1";
    float rate = 0;
    guarded("getPensionDataRates",
            [&] { rate = static_cast<float>(readReal("SELECT " + column + " FROM CompanyList WHERE ID = 0", {}, 0.0)); });
    return rate;
}
