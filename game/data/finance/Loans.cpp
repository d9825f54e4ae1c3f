// Loans: the offer a company gets from its income, equity, debts and rating, booking an
// accepted loan, repaying one early, and the player's loans for the finance screen. The
// monthly instalments are charged by the month's expenditures.
#include <algorithm>
#include <cmath>

#include "data/core/GameData.h"
#include "data/finance/BoundSql.h"
#include "data/finance/Lender.h"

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
        bound::query(st, "SELECT INCOME_TURN + INCOME_LASTTURN, LOANS + BONDAMOUNT / 5, CREDIT, EQUITY FROM CompanyList "
                         "WHERE ID = ?", company);
        if (st.FetchRow()) {
            income = st.GetColumnInt64(0);
            debt = st.GetColumnInt64(1);
            c = st.GetColumnInt(2);
            equity = st.GetColumnInt64(3);
        }
        st.FreeQuery();
        const double base = std::trunc((static_cast<double>(equity + income) - (10 - c) / 5.0 * static_cast<double>(debt)) *
                                           0.5 + 10000);
        const double amount = c >= 8 ? base : std::trunc((1 - (11 - c) * 0.08) * base);
        float f = static_cast<float>(std::fabs(g - 1) / 10 + (10 - c) * 0.005 + 1.01);
        if (c < 8) f = static_cast<float>(f + (8 - c) * 0.005);
        if (f < 1.01f) f = 1.01f;
        offer.interest = f;
        offer.term = (static_cast<int>(random_->nextIntUpTo(4)) + 3) * 12;
        offer.bankName = pickLenderCountry(st, *random_, offer.bankName);
        offer.amount = amount < 0 ? 0 : static_cast<std::int64_t>(amount);
    });
}

bool GameData::takeLoan(int company, const LoanRecord& loan) {
    if (loan.amount <= 0 || loan.term <= 0) return false;
    return monthStep("takeLoan", [&] {
        auto& st = *statement_;
        bound::requireCompany(st, company);
        std::int64_t next = bound::int64(st, 0, "SELECT MAX(IndexID) FROM Loans") + 1;
        bound::exec(st, "INSERT INTO Loans (IndexID, CompID, LOANS, LOANTERM, LOANINTEREST, LOANMTHPAYMENT, BANKNAME) "
                        "VALUES (?, ?, ?, ?, ?, ?, ?)",
                    next, company, loan.amount, loan.term, loan.interest, loan.monthlyPayment, loan.bankName);
        bound::exec(st, "UPDATE CompanyList SET FUNDS_ONHAND = FUNDS_ONHAND + ?, LOANS = LOANS + ? WHERE ID = ?",
                    loan.amount, loan.amount, company);
    });
}

bool GameData::payOffLoan(int indexId) {
    bool paid = false;
    std::int64_t owed = 0, borrower = -1;
    bool ok = monthStep("payOffLoan", [&] {
        auto& st = *statement_;
        bound::query(st, "SELECT CompID, LOANS FROM Loans WHERE IndexID = ?", indexId);
        bool found = st.FetchRow();
        if (found) {
            borrower = st.GetColumnInt64(0);
            owed = st.GetColumnInt64(1);
        }
        st.FreeQuery();
        if (!found) return;
        bound::query(st, "SELECT FUNDS_ONHAND + (LOC_MAX - LOC_BALANCE) FROM CompanyList WHERE ID = ?", borrower);
        bool covered = st.FetchRow() && st.GetColumnInt64(0) >= owed;
        st.FreeQuery();
        if (!covered) return;
        bound::exec(st, "UPDATE CompanyList SET FUNDS_ONHAND = FUNDS_ONHAND - ?, LOANS = LOANS - ? WHERE ID = ?", owed,
                    owed, borrower);
        bound::exec(st, "DELETE FROM Loans WHERE IndexID = ?", indexId);
        paid = true;
    });
    if (!ok) return false;
    if (paid && borrower == 0) markedExpenses += owed;
    return paid;
}

void GameData::getCurrentLoanOverview(std::int64_t& totalOwed, float& highestInterest, float& lowestInterest,
                                      std::int64_t& totalMonthlyPayment, int& longestTerm, int& shortestTerm) {
    guarded("looking up getCurrentLoanOverview", [&] {
        auto& st = *statement_;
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
