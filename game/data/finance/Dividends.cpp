// Dividends: the quarterly recomputation of the dividends locked to earnings and every
// holder's dividend income, the setter of the finance screen, and the rivals' dividend
// goal. The cash moves in the month's expenditures and revenues.
#include <algorithm>
#include <cmath>

#include "base/FastPow.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"

namespace {

// The average earnings per share over month (y, m) and the months before it; 0 without rows.
double averageEps(db::SQLiteDatabase& database, std::int64_t company, int y, int m, int monthsBefore) {
    return static_cast<float>(
        db::readReal(database, "SELECT AVG(Eps) FROM StockHistory WHERE CompanyID = ? AND Turn + Year * 12 >= ?",
                     {company, m + y * 12 - monthsBefore}, 0));
}

}  // namespace

bool GameData::payoutDividend() {
    const int y = getCurrentYear(true), m = getCurrentTurn(true);
    // No money moves here: companies updated before a database error keep their new figures.
    return guarded("payoutDividend. ", [&] {
        auto& st = *statement_;
        for (std::int64_t id : readInt64s("SELECT ID FROM CompanyList WHERE STOCKS_ISSUED > 1 AND ACTIVE > 0 AND "
                                          "DIVIDEND_LOCK = 1", {})) {
            // The earnings enter the statement with six decimals, as the database rounds them then.
            const double e = std::max(0.0, averageEps(*database_, id, y, m, 2));
            run("UPDATE CompanyList SET DIVIDEND_AMOUNT = ROUND(? * 0.75 * DIVIDEND_PERCENTAGE, 2) WHERE ID = ?",
                {sixDecimalValue(e), id});
        }
        std::vector<std::pair<std::int64_t, double>> paying;
        st.Prepare("SELECT ID, DIVIDEND_AMOUNT FROM CompanyList WHERE STOCKS_ISSUED > 1 AND ACTIVE > 0");
        while (st.FetchRow()) paying.emplace_back(st.GetColumnInt64(0), st.GetColumnDouble(1));
        st.FreeQuery();
        for (const auto& [id, amount] : paying)
            run("UPDATE StockOwnership SET DividendIncome = Shares * ? WHERE CompanyShares = ?", {amount, id});
    });
}

bool GameData::adjustDividendRate(int company, float percentage, float amount, int lock) {
    return guarded("adjustDividendRate. ", [&] {
        run("UPDATE CompanyList SET DIVIDEND_PERCENTAGE = ?, DIVIDEND_AMOUNT = ?, DIVIDEND_LOCK = ? "
            "WHERE ID = ?", {sixDecimalValue(percentage), sixDecimalValue(amount), lock, company});
    });
}

float GameData::aiDividendAdjustGoal(int company) {
    if (getCurrentTurn(true) != 2) return 0;
    const double f = sixDecimalValue(fastPow2(0.028508902f * static_cast<float>(yearsSince1899)));
    float score = 0;
    guarded("aiDividendAdjustGoal. ", [&] {
        db::Query q = query("SELECT STOCKS_ISSUED, DIVIDEND_LOCK, (INCOME_YTD + INCOME_LASTYEAR) - (COST_TOTAL_YTD + "
                            "COST_TOTAL_LASTYEAR) FROM CompanyList WHERE ID = ?", {company});
        if (q.next()) {
            const double profit = q.real(2);
            if (q.int64(0) > 1 && q.integer(1) == 0 && (profit > 5000000 * f || profit < 0)) score = 10;
        }
    });
    return score;
}

bool GameData::aiDividendProfitCheck(int) { return true; }

bool GameData::aiAdjustDividendRate(int company) {
    const int y = getCurrentYear(true), m = getCurrentTurn(true);
    return guarded("aiAdjustDividendRate. ", [&] {
        const double e = averageEps(*database_, company, y, m, 12);
        // Without a company row nothing is set and nothing drawn.
        if (!hasRow("SELECT 1 FROM CompanyList WHERE ID = ?", {company})) return;
        double a = e <= 0 ? 0 : e * (0.02 + random_->nextRealExclusive(0.04)) + 0.01;
        if (a > e * 0.5) a = e * 0.5;
        if (a <= 0) a = 0;
        const double p = e > 0 ? a / e : 0;
        run("UPDATE CompanyList SET DIVIDEND_PERCENTAGE = ?, DIVIDEND_AMOUNT = ?, DIVIDEND_LOCK = 1 WHERE ID = ?",
            {sixDecimalValue(p), sixDecimalValue(a), company});
    });
}
