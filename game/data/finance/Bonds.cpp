// Bonds: the offer a company may issue from its equity, income, debts and rating, the
// issue and its proceeds, the player's bonds for the finance screen, and calling one
// early. Coupons, repayments and matured bonds are the month's expenditures' work.
#include <algorithm>
#include <cmath>

#include "data/core/GameData.h"
#include "data/finance/BoundSql.h"

void GameData::generateBond(int company, BondRecord& offer) {
    const float g = getGlobalInterestRate();
    float k = g - 1;
    if (k < 0) k = 0.01f;
    const double m = (static_cast<double>(k) - 1) * 0.25;
    guarded("looking up generateBond", [&] {
        auto& st = *statement_;
        std::int64_t sixth = 0, debt = 0, equity = 0;
        int c = 1;
        bound::query(st, "SELECT INCOME_LASTYEAR / 6, LOANS + BONDAMOUNT, CREDIT, EQUITY FROM CompanyList WHERE ID = ?",
                     company);
        if (st.FetchRow()) {
            sixth = st.GetColumnInt64(0);
            debt = st.GetColumnInt64(1);
            c = st.GetColumnInt(2);
            equity = st.GetColumnInt64(3);
        }
        st.FreeQuery();
        if (c <= 3) {
            offer.amount = 0;
            return;
        }
        const double e = static_cast<double>(equity + sixth), d = static_cast<double>(debt);
        const double h = c / 10.0 / 1.5 + 0.1;
        double amount, r;
        if (d > e) {
            amount = std::max(0.0, std::trunc(e - h * d / 1.25));
            r = m + 0.0075 + (10 - c) * 0.003;
        } else {
            amount = std::trunc(e - h * d * 0.5);
            r = m + 0.0045 + (10 - c) * 0.002;
        }
        offer.couponRate = std::max(0.01f, static_cast<float>(r));
        offer.maturity = c * 3;
        // Cut down to the leading digit: 3,456,789 becomes 3,000,000.
        if (amount < 1) {
            offer.amount = 0;
        } else {
            const auto whole = static_cast<std::int64_t>(amount);
            std::int64_t p = 1;
            while (p <= whole / 10) p *= 10;
            offer.amount = whole / p * p;
        }
    });
}

bool GameData::issueNewBonds(int company, const BondRecord& bond) {
    if (bond.amount <= 0) return false;
    const int y = getCurrentYear(true);
    return monthStep("looking up issueNewBonds", [&] {
        auto& st = *statement_;
        bound::requireCompany(st, company);
        std::int64_t next = bound::int64(st, 0, "SELECT MAX(IndexID) FROM Bonds") + 1;
        bound::exec(st, "INSERT INTO Bonds (IndexID, CompID, BONDS, MATURITY, COUPONRATE, COUPONPAYOUT, ISSUED) VALUES "
                        "(?, ?, ?, ?, ?, ?, ?)",
                    next, company, bond.amount, y + bond.maturity, bond.couponRate, bond.couponPayout, y);
        bound::exec(st, "UPDATE CompanyList SET FUNDS_ONHAND = FUNDS_ONHAND + ?, BONDAMOUNT = BONDAMOUNT + ?, "
                        "BONDPAYMENT = BONDPAYMENT + ? WHERE ID = ?",
                    bond.amount, bond.amount, bond.couponPayout, company);
    });
}

std::vector<BondRecord> GameData::getListofExistingBonds() {
    std::vector<BondRecord> bonds;
    guarded("looking up getListofExistingBonds", [&] {
        auto& st = *statement_;
        st.Prepare("SELECT IndexID, BONDS, MATURITY, COUPONRATE, COUPONPAYOUT FROM Bonds WHERE CompID = 0");
        while (st.FetchRow()) {
            BondRecord b;
            b.indexId = st.GetColumnInt(0);
            b.amount = st.GetColumnInt64(1);
            b.maturity = st.GetColumnInt(2);
            b.couponRate = static_cast<float>(st.GetColumnDouble(3));
            b.couponPayout = st.GetColumnInt64(4);
            bonds.push_back(b);
        }
        st.FreeQuery();
    });
    return bonds;
}

void GameData::getCurrentBondOverview(std::int64_t& totalAmount, int& nearestMaturity, int& largestBondMaturity,
                                      std::int64_t& nextYearPayment, std::int64_t& largestAmount,
                                      std::int64_t& nearestBondAmount, float& highestCouponRate) {
    const int y = getCurrentYear(true);
    guarded("looking up getCurrentBondOverview", [&] {
        auto& st = *statement_;
        st.Prepare("SELECT TOTAL(BONDS), IFNULL(MIN(MATURITY), 0), IFNULL(MAX(BONDS), 0), IFNULL(MAX(COUPONRATE), 0) "
                   "FROM Bonds WHERE CompID = 0");
        if (st.FetchRow()) {
            totalAmount = st.GetColumnInt64(0);
            nearestMaturity = st.GetColumnInt(1);
            largestAmount = st.GetColumnInt64(2);
            highestCouponRate = static_cast<float>(st.GetColumnDouble(3));
        }
        st.FreeQuery();
        st.Prepare("SELECT MATURITY FROM Bonds WHERE CompID = 0 ORDER BY BONDS DESC, IndexID LIMIT 1");
        if (st.FetchRow()) largestBondMaturity = st.GetColumnInt(0);
        st.FreeQuery();
        nextYearPayment = static_cast<std::int64_t>(
            bound::real(st, 0, "SELECT TOTAL(COUPONPAYOUT) FROM Bonds WHERE CompID = 0 AND MATURITY > ?", y + 1) +
            bound::real(st, 0, "SELECT TOTAL(BONDS) FROM Bonds WHERE CompID = 0 AND MATURITY = ?", y + 1));
        st.Prepare("SELECT BONDS FROM Bonds WHERE CompID = 0 ORDER BY MATURITY, IndexID LIMIT 1");
        if (st.FetchRow()) nearestBondAmount = st.GetColumnInt64(0);
        st.FreeQuery();
    });
}

namespace {

// The player's cash plus free credit.
std::int64_t playerCashAndCredit(db::SQLiteStatement& st) {
    return bound::int64(st, 0, "SELECT FUNDS_ONHAND + (LOC_MAX - LOC_BALANCE) FROM CompanyList WHERE ID = 0");
}

}  // namespace

bool GameData::canCallBond(int indexId) {
    bool can = false;
    const int y = getCurrentYear(true);
    guarded("bondCall", [&] {
        auto& st = *statement_;
        const std::int64_t c = playerCashAndCredit(st);
        bound::query(st, "SELECT BONDS, ISSUED FROM Bonds WHERE IndexID = ? AND CompID = 0", indexId);
        if (st.FetchRow()) can = st.GetColumnInt64(0) < c && st.GetColumnInt(1) + 2 < y;
        st.FreeQuery();
    });
    return can;
}

bool GameData::bondCall(int indexId) {
    std::int64_t amount = -1;
    bool ok = monthStep("bondCall. ", [&] {
        auto& st = *statement_;
        const std::int64_t c = playerCashAndCredit(st);
        // Only the player's own bonds: another company's bond is never paid from the player's cash.
        const std::int64_t b = bound::int64(st, -1, "SELECT BONDS FROM Bonds WHERE IndexID = ? AND CompID = 0", indexId);
        if (b < 0 || b >= c) return;
        bound::exec(st, "UPDATE CompanyList SET FUNDS_ONHAND = FUNDS_ONHAND - ?, BONDAMOUNT = BONDAMOUNT - ? WHERE ID = 0",
                    b, b);
        bound::exec(st, "DELETE FROM Bonds WHERE IndexID = ?", indexId);
        amount = b;
    });
    if (!ok || amount < 0) return false;
    markedExpenses += amount;
    return true;
}
