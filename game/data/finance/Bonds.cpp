// Bonds: the offer a company may issue from its equity, income, debts and rating, the
// issue and its proceeds, the player's bonds for the finance screen, and calling one
// early. Coupons, repayments and matured bonds are the month's expenditures' work.
#include <algorithm>
#include <cmath>

#include "base/TextConversion.h"
#include "data/core/GameData.h"

// Works out the bond a company can offer, books an accepted one as a Bonds row plus matching
// CompanyList totals, and removes the row again when the bond is called. generateBond only fills
// the offer's amount, rate and maturity; issueNewBonds stores couponPayout as handed over, so the
// caller sets it in between. Company 0 is the player, whom the listing, overview and calling
// methods serve. Each change to the database runs as one monthStep, and in-memory totals follow
// only once that step has succeeded.
void GameData::generateBond(int company, BondRecord& offer) {
    const float g = getGlobalInterestRate();
    float k = g - 1;
    if (k < 0) k = 0.01f;
    const double m = (static_cast<double>(k) - 1) * 0.25;
    guarded("looking up generateBond", [&] {
        std::int64_t sixth = 0, debt = 0, equity = 0;
        int c = 1;
        db::Query row = query(
            "SELECT INCOME_LASTYEAR / 6, LOANS + BONDAMOUNT, CREDIT, EQUITY FROM CompanyList WHERE ID = ?",
            {company});
        if (row.next()) {
            sixth = row.int64(0);
            debt = row.int64(1);
            c = row.integer(2);
            equity = row.int64(3);
        }
        // A company without a row keeps c at 1 and is refused here as well. A refusal sets only
        // the amount, so couponRate and maturity keep the caller's values.
        if (c <= 3) {
            offer.amount = 0;
            return;
        }
        const double e = static_cast<double>(equity + sixth), d = static_cast<double>(debt);
        const double h = c / 10.0 / 1.5 + 0.1;
        double amount, r;
        // Debt above e is deducted at h / 1.25, otherwise at h / 2. With c = 6, h is 0.5: e of
        // 10,000,000 and debt of 12,000,000 leave 5,200,000, while debt of 3,000,000 leaves
        // 9,250,000.
        if (d > e) {
            amount = std::max(0.0, std::trunc(e - h * d / 1.25));
            r = m + 0.0075 + (10 - c) * 0.003;
        } else {
            amount = std::trunc(e - h * d * 0.5);
            r = m + 0.0045 + (10 - c) * 0.002;
        }
        offer.couponRate = std::max(0.01f, static_cast<float>(r));
        // A term in years, 12 at a rating of 4 and 30 at 10. issueNewBonds adds it to the current
        // year.
        offer.maturity = c * 3;
        // Cut down to the leading digit: 3,456,789 becomes 3,000,000.
        if (amount < 1) {
            offer.amount = 0;
        } else {
            const auto whole = static_cast<std::int64_t>(amount);
            // p ends as the largest power of ten not above whole. Comparing with whole / 10 keeps
            // p * 10 from overflowing.
            std::int64_t p = 1;
            while (p <= whole / 10) p *= 10;
            offer.amount = whole / p * p;
        }
    });
}

bool GameData::issueNewBonds(int company, const BondRecord& bond) {
    const int y = getCurrentYear(true);
    return monthStep("looking up issueNewBonds", [&] {
        // Ids follow the highest one present, so the id of a deleted last bond is given out again.
        std::int64_t next = readInt64("SELECT MAX(IndexID) FROM Bonds", {}, 0) + 1;
        // MATURITY is stored as a calendar year: a 12-year bond issued in 1950 gets 1962.
        run("INSERT INTO Bonds (IndexID, CompID, BONDS, MATURITY, COUPONRATE, COUPONPAYOUT, ISSUED) VALUES "
            "(?, ?, ?, ?, ?, ?, ?)",
            {next, company, bond.amount, y + bond.maturity, sixDecimalValue(bond.couponRate), bond.couponPayout, y});
        run("UPDATE CompanyList SET FUNDS_ONHAND = FUNDS_ONHAND + ?, BONDAMOUNT = BONDAMOUNT + ?, "
            "BONDPAYMENT = BONDPAYMENT + ? WHERE ID = ?",
            {bond.amount, bond.amount, bond.couponPayout, company});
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
            // This is the calendar year of maturity, not the term that generateBond puts in the
            // same field.
            b.maturity = st.GetColumnInt(2);
            b.couponRate = static_cast<float>(st.GetColumnDouble(3));
            b.couponPayout = st.GetColumnInt64(4);
            bonds.push_back(b);
        }
        st.FreeQuery();
    });
    return bonds;
}

// The aggregate query yields a row even without bonds, so its four results become 0.
// largestBondMaturity and nearestBondAmount come from plain selects and keep the caller's values
// when there is no bond.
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
        st.Prepare("SELECT MATURITY FROM Bonds WHERE CompID = 0 ORDER BY BONDS DESC LIMIT 1");
        if (st.FetchRow()) largestBondMaturity = st.GetColumnInt(0);
        st.FreeQuery();
        // Bonds maturing next year count with their principal, later ones with their coupon, and
        // those maturing this year not at all. In 1950 a bond due in 1951 adds its BONDS and one
        // due in 1960 its COUPONPAYOUT.
        nextYearPayment = static_cast<std::int64_t>(
            readReal("SELECT TOTAL(COUPONPAYOUT) FROM Bonds WHERE CompID = 0 AND MATURITY > ?", {y + 1}, 0) +
            readReal("SELECT TOTAL(BONDS) FROM Bonds WHERE CompID = 0 AND MATURITY = ?", {y + 1}, 0));
        st.Prepare("SELECT BONDS FROM Bonds WHERE CompID = 0 ORDER BY MATURITY LIMIT 1");
        if (st.FetchRow()) nearestBondAmount = st.GetColumnInt64(0);
        st.FreeQuery();
    });
}

namespace {

// The player's cash plus free credit.
std::int64_t playerCashAndCredit(db::SQLiteDatabase& database) {
    return db::readInt64(database, "SELECT FUNDS_ONHAND + (LOC_MAX - LOC_BALANCE) FROM CompanyList WHERE ID = 0", {},
                         0);
}

}  // namespace

bool GameData::canCallBond(int indexId) {
    bool can = false;
    const int y = getCurrentYear(true);
    guarded("canCallBond. ", [&] {
        const std::int64_t c = playerCashAndCredit(*database_);
        db::Query row = query("SELECT BONDS, ISSUED FROM Bonds WHERE IndexID = ?", {indexId});
        // The amount must be strictly below cash plus free credit, as in bondCall. A bond issued
        // in 1950 first passes the age test in 1953.
        if (row.next()) can = row.int64(0) < c && row.integer(1) + 2 < y;
    });
    return can;
}

bool GameData::bondCall(int indexId) {
    std::int64_t amount = 0;
    // Leaving the step early is not a failure, so ok alone cannot tell a refused call from a
    // completed one.
    bool called = false;
    bool ok = monthStep("bondCall. ", [&] {
        const std::int64_t c = playerCashAndCredit(*database_);
        if (!hasRow("SELECT 1 FROM Bonds WHERE IndexID = ?", {indexId})) return;
        const std::int64_t b = readInt64("SELECT BONDS FROM Bonds WHERE IndexID = ?", {indexId}, 0);
        if (b >= c) return;
        run("UPDATE CompanyList SET FUNDS_ONHAND = FUNDS_ONHAND - ?, BONDAMOUNT = BONDAMOUNT - ? WHERE ID = 0",
            {b, b});
        run("DELETE FROM Bonds WHERE IndexID = ?", {indexId});
        amount = b;
        called = true;
    });
    if (!ok || !called) return false;
    // Raised only after the step succeeded, so the running total does not count a call that was
    // never booked.
    markedExpenses += amount;
    return true;
}
