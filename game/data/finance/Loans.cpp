// Loans: the offer a company gets from its income, equity, debts and rating, booking an
// accepted loan, repaying one early, and the player's loans for the finance screen. The
// monthly instalments are charged by the month's expenditures.
#include <algorithm>
#include <cmath>

#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "data/finance/Lender.h"

// Starts from a placeholder offer, which stands if the step stops early. Amount, interest, term
// and lender are then filled in, while monthlyPayment stays at 1 here. A company without a row
// counts as rating 1 with no income, debt or equity, so its base is the bare 10,000.
void GameData::generateLoanOffer(int company, LoanRecord& offer) {
    const double g = getGlobalInterestRate();
    offer = LoanRecord{};
    offer.bankName = "0";
    offer.term = 1;
    offer.monthlyPayment = 1;
    guarded("looking up generateLoanOffer", [&] {
        auto& st = *statement_;
        std::int64_t income = 0, debt = 0, equity = 0;
        int c = 1;
        db::Query row = query(
            "SELECT INCOME_TURN + INCOME_LASTTURN, LOANS + BONDAMOUNT / 5, CREDIT, EQUITY FROM CompanyList "
            "WHERE ID = ?", {company});
        if (row.next()) {
            income = row.int64(0);
            debt = row.int64(1);
            c = row.integer(2);
            equity = row.int64(3);
        }
        // Debt weighs more as the rating falls: nothing at rating 10, once at 5, 1.8 times at 1.
        // With rating 5, equity plus income of 500,000 and debt of 200,000, the base is 300,000 x
        // 0.5 + 10,000 = 160,000, and the share below (1 - 6 x 0.08 = 0.52) leaves about 83,200.
        const double base = std::trunc((static_cast<double>(equity + income) - (10 - c) / 5.0 * static_cast<double>(debt)) *
                                           0.5 + 10000);
        // Below rating 8 the offer is a share of the base (rating 7: 68 %), worked in double
        // precision as written: 0.68 x 610,000 falls a hair below 414,800.
        const double amount = c >= 8 ? base : std::trunc((1 - (11 - c) * 0.08) * base);
        // A factor on the principal, not a yearly rate. The world rate counts by its distance from
        // 1, so 0.8 costs as much as 1.2. At rate 1.2 and rating 6 this gives 0.02 + 0.02 + 1.01 =
        // 1.05, and the surcharge below rating 8 makes it 1.06.
        float f = static_cast<float>(std::fabs(g - 1) / 10 + (10 - c) * 0.005 + 1.01);
        if (c < 8) f = static_cast<float>(f + (8 - c) * 0.005);
        if (f < 1.01f) f = 1.01f;
        offer.interest = f;
        // Whole years turned into months: a draw of 2 gives 5 x 12 = 60.
        offer.term = (static_cast<int>(random_->nextIntUpTo(4)) + 3) * 12;
        offer.bankName = pickLenderCountry(st, offer.bankName);
        // Heavy debt can push the amount below zero; such a company is offered 0.
        offer.amount = amount < 0 ? 0 : static_cast<std::int64_t>(amount);
    });
}

// The interest is added to the debt at once, so nothing accrues on it later in this method:
// 100,000 at a factor of 1.0625 puts 100,000 into cash and 106,250 into debt.
bool GameData::takeLoan(int company, const LoanRecord& loan) {
    // The company receives the principal; the debt is the principal times the interest factor,
    // worked in single precision as the offers quote it.
    const float owed = static_cast<float>(loan.amount) * loan.interest;
    const double owedRow = sixDecimalValue(owed);
    // The loan's own row keeps the fraction, while the company's total takes the whole part, cut
    // and not rounded. In single precision 100,000 x 1.06 is just under 106,000, so 105,999 is
    // added to LOANS.
    const std::int64_t owedWhole = static_cast<std::int64_t>(owed);
    return monthStep("\nException Occured getting a loan. \n", [&] {
        // One above the highest number in use, starting at 1. Once payOffLoan deletes the highest
        // row its number is given out again, so an IndexID identifies a loan only while its row
        // exists.
        std::int64_t next = readInt64("SELECT MAX(IndexID) FROM Loans", {}, 0) + 1;
        run("INSERT INTO Loans (IndexID, CompID, LOANS, LOANTERM, LOANINTEREST, LOANMTHPAYMENT, BANKNAME) "
            "VALUES (?, ?, ?, ?, ?, ?, ?)",
            {next, company, owedRow, loan.term, sixDecimalValue(loan.interest), loan.monthlyPayment,
             loan.bankName});
        run("UPDATE CompanyList SET FUNDS_ONHAND = CAST(FUNDS_ONHAND + ? AS INTEGER), "
            "LOANS = CAST(LOANS + ? AS INTEGER) WHERE ID = ?",
            {loan.amount, owedWhole, company});
    });
}

// True only when a loan was really repaid. An unknown loan or too little money leaves the step
// early without a change, which is not a failure of the step; paid tells the two apart.
bool GameData::payOffLoan(int indexId) {
    bool paid = false;
    std::int64_t owed = 0;
    bool ok = monthStep("\nException Occured payOffLoan. \n", [&] {
        // The loan the finance screen lists, paid from the player's cash and free credit.
        db::Query loan = query("SELECT CAST(LOANS AS INTEGER) FROM Loans WHERE IndexID = ?", {indexId});
        bool found = loan.next();
        if (found) owed = loan.int64(0);
        if (!found) return;
        db::Query cash = query("SELECT FUNDS_ONHAND + (LOC_MAX - LOC_BALANCE) FROM CompanyList WHERE ID = 0", {});
        // The sum must exceed the debt: with 50,000 cash and 60,000 free credit, 109,999 can be
        // repaid but 110,000 cannot. LOC_BALANCE is not raised, so a debt above the cash leaves
        // FUNDS_ONHAND negative.
        bool covered = cash.next() && cash.int64(0) > owed;
        if (!covered) return;
        run("UPDATE CompanyList SET FUNDS_ONHAND = CAST(FUNDS_ONHAND - ? AS INTEGER), LOANS = LOANS - ? "
            "WHERE ID = 0",
            {owed, owed});
        run("DELETE FROM Loans WHERE IndexID = ?", {indexId});
        paid = true;
    });
    if (!ok) return false;
    // Counted only after the step has succeeded, so a failed repayment adds no expense.
    if (paid) markedExpenses += owed;
    return paid;
}

// The outputs are written only when the company has a row; otherwise the caller's values stay, so
// they should be set beforehand. The column order must match the indexes below.
void GameData::reteiveBankingData(std::int64_t& incomeYtd, std::int64_t& incomeLastYear, std::int64_t& costsYtd,
                                  std::int64_t& costsLastYear, std::int64_t& loans, std::int64_t& loanPayment,
                                  int& credit, std::int64_t& equity, std::int64_t& funds, int company) {
    guarded("\nException Occured getting reteiveBankingData. \n", [&] {
        for (db::Query q = query("SELECT INCOME_YTD, INCOME_LASTYEAR, COST_TOTAL_YTD, COST_TOTAL_LASTYEAR, LOANS, "
                                 "LOANMTHPAYMENT, CREDIT, EQUITY, FUNDS_ONHAND FROM CompanyList WHERE ID = ?",
                                 {company});
             q.next();) {
            incomeYtd = q.int64(0);
            incomeLastYear = q.int64(1);
            costsYtd = q.int64(2);
            costsLastYear = q.int64(3);
            loans = q.int64(4);
            loanPayment = q.int64(5);
            credit = static_cast<int>(q.int64(6));
            equity = q.int64(7);
            funds = q.int64(8);
        }
    });
}

// Returns "0" when the lookup fails, but an empty name when it works and finds no row.
std::string GameData::getPlayerName() {
    std::string name;
    if (!guarded("\nException Occured in getPlayerName. \n", [&] {
            for (db::Query q = query("SELECT Player_Data FROM PlayerInfo WHERE Player_Varible = 'Player_Name'");
                 q.next();)
                name = q.text(0);
        }))
        return "0";
    return name;
}

void GameData::getCurrentLoanOverview(std::int64_t& totalOwed, float& highestInterest, float& lowestInterest,
                                      std::int64_t& totalMonthlyPayment, int& longestTerm, int& shortestTerm) {
    guarded("looking up getCurrentLoanOverview", [&] {
        auto& st = *statement_;
        // An aggregate query yields a row even for a player without loans. TOTAL and IFNULL turn
        // its empty results into 0, so all six outputs are then 0 instead of keeping the caller's
        // values.
        st.Prepare("SELECT TOTAL(LOANS), IFNULL(MAX(LOANINTEREST), 0), IFNULL(MIN(LOANINTEREST), 0), "
                   "TOTAL(LOANMTHPAYMENT), IFNULL(MAX(LOANTERM), 0), IFNULL(MIN(LOANTERM), 0) FROM Loans WHERE CompID = 0");
        if (st.FetchRow()) {
            totalOwed = st.GetColumnInt64(0);
            highestInterest = static_cast<float>(st.GetColumnDouble(1));
            lowestInterest = static_cast<float>(st.GetColumnDouble(2));
            totalMonthlyPayment = st.GetColumnInt64(3);
            longestTerm = st.GetColumnInt(4);
            shortestTerm = st.GetColumnInt(5);
        }
        st.FreeQuery();
    });
}

// Here amount is the debt as takeLoan stored it, interest included, and not the principal as in an
// offer. The query sets no order, so callers should find a loan by indexId and not by position.
std::vector<LoanRecord> GameData::getListofExistingLoans() {
    std::vector<LoanRecord> loans;
    guarded("looking up getListofExistingLoans", [&] {
        auto& st = *statement_;
        st.Prepare("SELECT IndexID, LOANS, LOANTERM, LOANINTEREST, LOANMTHPAYMENT, BANKNAME FROM Loans WHERE CompID = 0");
        while (st.FetchRow()) {
            LoanRecord r;
            r.indexId = st.GetColumnInt(0);
            r.amount = st.GetColumnInt64(1);
            r.term = st.GetColumnInt(2);
            r.interest = static_cast<float>(st.GetColumnDouble(3));
            r.monthlyPayment = st.GetColumnInt64(4);
            r.bankName = st.GetColumnString(5);
            loans.push_back(r);
        }
        st.FreeQuery();
    });
    return loans;
}
