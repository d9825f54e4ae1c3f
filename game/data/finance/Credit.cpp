// Credit ratings and lines of credit: the month-end rating of every company, the offer,
// opening, payment mode, drawing and one-time repayment of a line, and the data of the
// rivals' banking goal. The month's interest and payments are charged by the month's
// expenditures.
#include <algorithm>
#include <cmath>
#include <regex>

#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "data/finance/Lender.h"

namespace {

// Rates companies from 1 to 10 and turns that rating and their equity into the limit, fee and
// interest of a line of credit. An offer is generated without touching the database, and
// appliedForNewCreditLine then stores it. Drawing moves cash and balance at once, whereas a
// one-time repayment is only queued as a cost and a delayed action. Fees and repayments for the
// player also raise unmarkedExpenses, after the database step has succeeded. The rating written by
// processCreditRating feeds both the credit offer and the grade shown to the player.
const char* const kGrades[] = {"D", "C", "CC", "CCC", "B", "BB", "BBB", "A", "AA", "AAA"};

// The delayed-action kind of a pending one-time repayment, run by the month's delayed
// actions; the amount is kept as a number in Action.
const char* const kRepaymentKind = "LOCOneTime";

}  // namespace

// Returns cash on hand only, without free credit; 0 is also the result when the read fails.
std::int64_t GameData::getTotalCash(int company) {
    std::int64_t cash = 0;
    guarded("getTotalCash..", [&] {
        cash = readInt64("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = ?", {company}, 0);
    });
    return cash;
}

// Builds one CASE expression so that a single UPDATE rates all the active companies. Debt of
// 200,000 and costs of 1,000,000 on an income of 1,000,000 give 0.2 + 1.2 = 1.4, which is above
// 1.25 and rates 6.
void GameData::processCreditRating() {
    // Debt service and costs over income; NULL without income, when each band tests its own fallback.
    const std::string r = "(YEARLY_DEBT_AMOUNT / (INCOME_LASTYEAR * 1.0) + 1.2 * COST_TOTAL_LASTYEAR / "
                          "(INCOME_LASTYEAR * 1.0))";
    struct Band {
        const char* above;
        const char* fallback;
        int credit;
    };
    // The order must stay from the highest threshold down, because CASE takes the first match.
    // Without income the ratio is a division by zero, NULL in SQLite: debt above 4 then gives 3,
    // and otherwise the 1.2 fallback passes the 1.0 band and gives 7.
    const Band bands[] = {{"6.0", "0", 1},   {"5.0", "0", 2},  {"4.0", "YEARLY_DEBT_AMOUNT", 3},
                          {"2.5", "0", 4},   {"1.5", "0", 5},  {"1.25", "0", 6},
                          {"1.0", "1.2", 7}, {"0.5", "0", 8},  {"0.25", "0", 9}};
    std::string cases = "CASE";
    for (const Band& b : bands)
        cases += std::string(" WHEN IFNULL(") + r + ", " + b.fallback + ") > " + b.above + " THEN " +
                 std::to_string(b.credit);
    cases += " ELSE 10 END";
    guarded("looking up processCreditRating", [&] {
        exec("UPDATE CompanyList SET CREDIT = " + cases + " WHERE ACTIVE > 0 AND EQUITY != 0");
        // Runs after the bands because it overrides them: a company with negative equity may have
        // just received a better rating. Zero equity was skipped above and gets its 1 here.
        exec("UPDATE CompanyList SET CREDIT = 1 WHERE ACTIVE > 0 AND (CREDIT < 1 OR EQUITY <= 0)");
        exec("UPDATE CompanyList SET CREDIT = 10 WHERE ACTIVE > 0 AND CREDIT > 10");
    });
}

int GameData::getCompanyCreditRating(std::string& grade) {
    int rating = 5;
    const bool read = guarded("Exception Occured getCompanyCreditRating.\n", [&] {
        rating = static_cast<int>(readInt64("SELECT CREDIT FROM CompanyList WHERE ID = 0", {}, 5));
    });
    // A rating that could not be read has no grade to show: the caller's text stays.
    if (read && rating >= 1 && rating <= 10) grade = kGrades[rating - 1];
    return rating;
}

// Works on a copy, so a database error part way leaves the caller's offer as it was except for a
// limit of -1. The result is true only for a granted offer; a refusal and an error both return
// false with that -1.
bool GameData::generateNewLineOfCredit(int company, CreditLineOffer& offer) {
    const double g = getGlobalInterestRate();
    CreditLineOffer made = offer;
    bool granted = false;
    bool ok = guarded("Exception Occured generateNewLineOfCredit.\n", [&] {
        auto& st = *statement_;
        double c = 10, e = 0;
        std::int64_t currentMax = 0, balance = 0;
        db::Query row = query(
            "SELECT CREDIT, EQUITY, LOC_MAX, LOC_BALANCE, LOC_PAYMENT, LOC_MIN_PAYMENT FROM CompanyList "
            "WHERE ID = ?", {company});
        if (row.next()) {
            c = row.integer(0);
            e = row.real(1);
            currentMax = row.int64(2);
            balance = row.int64(3);
            // The fixed payment mode carries over only when a positive payment is stored and the
            // minimum flag is off.
            made.minimumPayment = row.int64(4) <= 0 || row.integer(5) != 0;
        }
        // Equity of 10,000,000 at a rating of 8 with a draw of 0.02 gives 10,000,000 * 8 * 0.125 *
        // 0.10, about 1,000,000. The draw makes repeated offers to the same company differ.
        const double limit = std::trunc(e * c * 0.125 * (0.08 + random_->nextRealExclusive(0.05)));
        // A new line may not be smaller than the present one; an equal limit is still granted.
        // Negative equity gives a negative limit, so it is refused here even for a company whose
        // current maximum is 0.
        if (limit < static_cast<double>(currentMax)) {
            offer.limit = -1;
            offer.minimumPayment = made.minimumPayment;
            return;
        }
        made.limit = static_cast<std::int64_t>(limit);
        made.balance = balance;
        made.payment = 0;
        // c is a double, so these divisions keep their fractions. At a rating of 8, a balance of
        // 100,000 costs 12 percent and a limit of 1,000,000 costs 6 percent: 12,000 + 60,000 =
        // 72,000.
        const double fee = std::trunc((11 - c) / 25 * static_cast<double>(balance) + (11 - c) / 50 * limit);
        made.fee = fee < 0 ? 0 : static_cast<std::int64_t>(fee);
        // A yearly factor, with 1 meaning no interest. For g = 1.04, a rating of 7 and a draw of
        // 0.004 it is 0.08 + 1 - 0.01 + 0.004 = 1.074, or about 0.0062 a month. The floor below
        // keeps the yearly rate at half a percent or more.
        float rate = static_cast<float>(std::fabs((g - 1) * 2) + 1 - c / 700 + random_->nextRealExclusive(0.01));
        if (rate < 1.005f) rate = 1.005f;
        made.monthlyRate = (rate - 1) / 12;
        made.lender = pickLenderCountry(st, made.lender);
        granted = true;
    });
    if (!ok) {
        offer.limit = -1;
        return false;
    }
    if (granted) offer = made;
    return granted;
}

// Replaces the limit, rate and payment mode but leaves LOC_BALANCE alone, so debt on the old line
// carries over to the new terms.
bool GameData::appliedForNewCreditLine(int company, CreditLineOffer offer) {
    // A refused offer opens nothing: the rivals' banking goal hands over the offer of a company
    // without a line whatever it was, and a limit of -1 would leave it less than no credit.
    if (offer.limit < 0) return false;
    bool ok = monthStep("Exception Occured appliedForNewCreditLine.\n", [&] {
        // The rate is kept to six decimals: the month's interest is the balance times it.
        run("UPDATE CompanyList SET LOC_MAX = ?, LOC_RATE = ?, LOC_MIN_PAYMENT = ? WHERE ID = ?",
            {offer.limit, sixDecimalValue(offer.monthlyRate), offer.minimumPayment ? 1 : 0, company});
        // The fee is entered as an active cost and not taken from FUNDS_ONHAND here.
        std::int64_t next = readInt64("SELECT MAX(IndexID) FROM MiscExpenditures", {}, 0) + 1;
        run("INSERT INTO MiscExpenditures (IndexID, CompanyID, CostType, Cost, Active) VALUES (?, ?, ?, ?, 1)",
            {next, company, "LOCFee", offer.fee});
    });
    if (ok && company == 0) unmarkedExpenses += offer.fee;
    return ok;
}

// Fills only the stored terms: fee and lender keep the caller's values, and an unknown company
// leaves the whole record unchanged.
void GameData::getLineOfCreditForCompany(int company, CreditLineOffer& out) {
    guarded("Exception Occured getLineOfCreditForCompany.\n", [&] {
        db::Query row = query("SELECT LOC_BALANCE, LOC_MAX, LOC_RATE, LOC_PAYMENT, LOC_MIN_PAYMENT FROM CompanyList "
                              "WHERE ID = ?", {company});
        if (row.next()) {
            out.balance = row.int64(0);
            out.limit = row.int64(1);
            out.monthlyRate = static_cast<float>(row.real(2));
            out.payment = row.int64(3);
            out.minimumPayment = row.integer(4) != 0;
        }
    });
}

// A negative amount selects the minimum payment, which is one month's interest at the present
// balance: 120,000 at 0.005 stores 600. Zero or more is stored as a fixed payment and clears the
// flag.
bool GameData::setLineOfCreditPayment(int company, std::int64_t amount) {
    return guarded("Exception Occured setLineOfCreditPayment.\n", [&] {
        if (amount < 0)
            run("UPDATE CompanyList SET LOC_PAYMENT = LOC_RATE * LOC_BALANCE, "
                "LOC_MIN_PAYMENT = 1 WHERE ID = ?", {company});
        else
            run("UPDATE CompanyList SET LOC_PAYMENT = ?, LOC_MIN_PAYMENT = 0 WHERE ID = ?",
                {amount, company});
    });
}

std::int64_t GameData::setLineOfCreditWithdraw(int company, std::int64_t amount) {
    std::int64_t drawn = 0;
    bool ok = monthStep("Exception Occured setLineOfCreditWithdraw.\n", [&] {
        std::int64_t free = readInt64("SELECT LOC_MAX - LOC_BALANCE FROM CompanyList WHERE ID = ?",
                                      {company}, 0);
        // With a limit of 500,000 and a balance of 450,000, a request for 100,000 draws 50,000.
        // The outer max turns a negative request, or a balance above the limit, into no draw.
        drawn = std::max<std::int64_t>(0, std::min(amount, free));
        if (drawn == 0) return;
        run("UPDATE CompanyList SET LOC_BALANCE = LOC_BALANCE + ?, FUNDS_ONHAND = FUNDS_ONHAND + ? "
            "WHERE ID = ?", {drawn, drawn, company});
    });
    // drawn is set before the update runs, so after a failed step it must not be reported.
    return ok ? drawn : 0;
}

// Repays for the player, company 0. The amount is capped by both cash and balance, and the return
// value is what was really queued, or 0 on failure.
std::int64_t GameData::setLineofCreditOneTimePayment(std::int64_t amount, bool payAll) {
    const int m = getCurrentTurn(true), y = getCurrentYear(true);
    std::int64_t p = std::max<std::int64_t>(0, amount);
    bool ok = monthStep("Exception Occured setLineofCreditOneTimePayment.\n", [&] {
        auto& st = *statement_;
        st.Prepare("SELECT FUNDS_ONHAND, LOC_BALANCE FROM CompanyList WHERE ID = 0");
        if (st.FetchRow()) {
            const std::int64_t cash = st.GetColumnInt64(0), balance = st.GetColumnInt64(1);
            p = payAll ? std::min(balance, cash) : std::min({p, cash, balance});
        }
        st.FreeQuery();
        // Needed although the request was already floored at 0: with cash of -5,000 the minimum
        // above becomes -5,000, which would otherwise be queued as a negative cost.
        p = std::max<std::int64_t>(0, p);
        std::int64_t next = readInt64("SELECT MAX(IndexID) FROM MiscExpenditures", {}, 0) + 1;
        run("INSERT INTO MiscExpenditures (IndexID, CompanyID, CostType, Cost, Active) VALUES (?, 0, ?, ?, 1)",
            {next, kRepaymentKind, p});
        // The balance falls at the month end that charges the cost: kept as kind and amount,
        // the statement is built when it runs.
        const int dueMonth = m + 1 > 12 ? 1 : m + 1, dueYear = m + 1 > 12 ? y + 1 : y;
        std::int64_t action = readInt64("SELECT MAX(IndexID) FROM DelayedActions", {}, 0) + 1;
        run("INSERT INTO DelayedActions (IndexID, Type, Turn, Year, Action, Memo, MemoHeader, MemoBody, "
            "MemoImportant, MemoType, News, NewsHeader, NewsBody, NewsImportant, NewsImage, CompanyID, "
            "OtherInfo, Costs, MonthlyCosts) VALUES (?, ?, ?, ?, ?, 0, '', '', 0, 0, 0, '', '', 0, '', 0, "
            "'', 0, 0)", {action, kRepaymentKind, dueMonth, dueYear, std::to_string(p)});
    });
    if (!ok) return 0;
    unmarkedExpenses += p;
    // services_ may be unset, so the repayment also works with nobody to notify.
    if (services_) services_->notifySidePanelChanged();
    return p;
}

// Income and costs each cover the current and the previous turn together. Without a company row,
// those two and cashAndCredit keep the caller's values.
void GameData::aiDebtDecisionInformation(int company, std::int64_t& income, std::int64_t& costs, double& utilisation,
                                         std::int64_t& averageFactoryCost, std::int64_t& cashAndCredit) {
    guarded("looking up aiDebtDecisionInformation", [&] {
        db::Query row = query(
            "SELECT INCOME_TURN + INCOME_LASTTURN, COST_TOTAL_TURN + COST_TOTAL_LASTTURN, FUNDS_ONHAND + "
            "(LOC_MAX - LOC_BALANCE) FROM CompanyList WHERE ID = ?", {company});
        if (row.next()) {
            income = row.int64(0);
            costs = row.int64(1);
            cashAndCredit = row.int64(2);
        }
        // Utilisation is total output over total capacity, so large factories weigh more: 90 of
        // 100 and 0 of 300 give 0.225. With no factories the aggregates still yield a row, and
        // IFNULL turns both results into 0.
        db::Query factories = query("SELECT IFNULL(TOTAL(CarsInProduction) / TOTAL(MaxCarsInProduction), 0), "
                                    "IFNULL(CAST(AVG(Built_Cost) AS INTEGER), 0) FROM FactoryInfo WHERE Company_ID = ?",
                                    {company});
        if (factories.next()) {
            utilisation = factories.real(0);
            averageFactoryCost = factories.int64(1);
        }
    });
}

int GameData::getNumberofFactories(int company) {
    int count = 0;
    guarded("Exception Occured getNumberofFactories.\n", [&] {
        count = static_cast<int>(readInt64("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID = ?",
                                           {company}, 0));
    });
    return count;
}

// The rate is a factor around 1, from which callers subtract 1 to get the interest. If the value
// is absent or the read fails, 1.0 stands for no interest.
float GameData::getGlobalInterestRate() {
    float rate = 1.0f;
    guarded("Exception Occured getGlobalInterestRate.\n", [&] {
        if (auto v = readGameInfoValue("Current_GlobalInterestRate", false)) rate = static_cast<float>(v->real);
    });
    return rate;
}
