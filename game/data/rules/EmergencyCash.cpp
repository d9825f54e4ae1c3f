// Emergency cash: before the solvency check counts a company with negative funds as
// failing, its remaining credit line is drawn and its share holdings are sold at 85% of
// their recorded price until the shortfall is covered.
#include <cstdint>
#include <string>
#include <vector>

#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"

namespace {

constexpr double kSaleFraction = 0.85;

struct Holding {
    int company = 0;
    std::int64_t shares = 0;
    float price = 0.0f;  // the sale price of one share
    double value() const { return static_cast<double>(shares) * price; }
};

}  // namespace

void GameData::raiseEmergencyCash(int company, std::int64_t funds) {
    std::string lines;
    bool selling = false;  // the credit line fell short: the player hears what was sold
    // No handler of its own: a database error passes to the solvency check, whose unit for the
    // company takes the draw and the sales back.
    [&] {
        const std::int64_t available =
            readInt64("SELECT LOC_MAX - LOC_BALANCE FROM CompanyList WHERE ID = ?", {company}, 0);
        std::int64_t need = -funds;
        if (available >= 1) {
            setLineOfCreditWithdraw(company, available);
            need -= available;
        }
        if (need <= 0) return;
        selling = true;

        auto sell = [&](const Holding& h) {
            sellStock(company, h.company, h.shares, h.price);
            if (company == 0)
                lines += formatText(word(12732), getCompanyNameByID(h.company),
                                    addThousandsSeparators(std::to_string(static_cast<int>(h.value())))) +
                         "\n";
        };
        auto holdingFrom = [](db::Query& q) {
            Holding h;
            h.company = q.integer(0);
            h.shares = q.int64(1);
            h.price = static_cast<float>(q.real(2) * kSaleFraction);
            return h;
        };

        std::vector<Holding> whole;
        for (db::Query q = query("SELECT CompanyShares, Shares, SharePrice FROM StockOwnership WHERE CompanyID = ? AND "
                                 "Shares * (SharePrice * 0.85) > ? ORDER BY RANDOM() LIMIT 1",
                                 {company, static_cast<long long>(need)});
             q.next();)
            whole.push_back(holdingFrom(q));
        if (!whole.empty()) {
            sell(whole.front());
            return;
        }
        std::vector<int> held;
        for (db::Query q = query("SELECT CompanyShares FROM StockOwnership WHERE CompanyID = ?", {company}); q.next();)
            held.push_back(q.integer(0));
        for (int issuer : held) {
            std::vector<Holding> rows;
            for (db::Query q = query("SELECT CompanyShares, Shares, SharePrice FROM StockOwnership WHERE CompanyID = ? "
                                     "AND CompanyShares = ?",
                                     {company, issuer});
                 q.next();)
                rows.push_back(holdingFrom(q));
            if (rows.empty()) continue;  // sold already with an earlier row of the same company
            sell(rows.front());
            need = static_cast<std::int64_t>(static_cast<double>(need) - rows.front().value());
            if (need < 0) break;
        }
    }();
    if (selling && company == 0) {
        const int month = getCurrentTurn(true), year = getCurrentYear(true);
        insertMemo(3, word(12733), formatText(word(12731), lines), month, year, 0, "", 0, 0, true, 0);
    }
}
