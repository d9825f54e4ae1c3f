// The month-end share valuation: book values of unlisted companies, new share prices of
// listed ones (with splits, delistings, going private and institutional trading), one
// history row per listed company, memos to the player, and the register's free-float
// rule restored. Each company is valued as a unit of its own, so its shares and money move
// together or not at all; a database error ends the pass there, and the memos and the
// consistency pass are then not done.
#include <algorithm>
#include <cmath>
#include <map>

#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"

namespace {

// Terms of a company's book value: net cash, branches, finished factories, stock at unit
// cost, holdings at last month's prices and (unlisted companies) a tenth of the designs.
std::int64_t bookValue(db::SQLiteDatabase& database, std::int64_t id, int py, int pm, bool withDesigns) {
    // Each sum is cut to a whole number on its own before it is added, so fractions from different
    // terms do not build up into an extra unit. TOTAL returns 0.0 for a company with no rows.
    auto total = [&](const std::string& sql) {
        return static_cast<std::int64_t>(db::readReal(database, sql, {id}, 0));
    };
    std::int64_t b = db::readInt64(
        database, "SELECT FUNDS_ONHAND - (LOANS + BONDAMOUNT + LOC_BALANCE) FROM CompanyList WHERE ID = ?", {id}, 0);
    b += total("SELECT TOTAL(Construction_Cost * 1.0) FROM BranchInfo WHERE Company_ID = ?");
    // Factories count once finished; money put into one still being built is not part of the
    // value.
    b += total("SELECT TOTAL(Built_Cost) FROM FactoryInfo WHERE Finish_Turns <= 0 AND Company_ID = ?");
    b += total("SELECT TOTAL(Reserve * Unit_Cost) FROM CarManufactor WHERE Company_ID = ?");
    // The designs are counted only for unlisted companies; the value that feeds a share price
    // leaves them out.
    if (withDesigns) {
        b += total("SELECT TOTAL(Design_Cost / 10) FROM ChassisInfo WHERE Finished_Turns <= 0 AND Company_ID = ?");
        b += total("SELECT TOTAL(designcost / 10) FROM EngineInfo WHERE finDate <= 0 AND Company_ID = ?");
        b += total("SELECT TOTAL(Design_Cost / 10) FROM GearboxInfo WHERE Finish_Turns <= 0 AND Company_ID = ?");
        b += total("SELECT TOTAL(designcost / 10) FROM CarInfo WHERE Completion_Time <= 0 AND Company_ID = ?");
    }
    // Uses last month's prices because this month's history rows are still being written while the
    // pass runs. A held company with no row for that month drops out of the join and adds nothing.
    b += static_cast<std::int64_t>(db::readReal(database,
                                                "SELECT TOTAL(o.Shares * h.SharePrice) FROM StockOwnership o JOIN "
                                                "StockHistory h ON h.CompanyID = o.CompanyShares AND h.Year = ? AND "
                                                "h.Turn = ? WHERE o.CompanyID = ?",
                                                {py, pm, id}, 0));
    return b;
}

bool playerHolds(db::SQLiteDatabase& database, std::int64_t id) {
    return db::hasRow(database, "SELECT 1 FROM StockOwnership WHERE CompanyID = 0 AND CompanyShares = ?", {id});
}

}  // namespace

// Runs in three stages: read the list of active companies, value each one in its own unit, then
// send the memos and repair the register. The history row written for a company is the main input
// of its next valuation, so a month must be valued once and after the months before it.
void GameData::valueStockPrice() {
    const int y = getCurrentYear(true), m = getCurrentTurn(true);
    // Months as one running number: with turns from 1 to 12, December and the following January
    // differ by 1, so spans of months can be compared across years.
    const int U = y * 12 + m;
    int py = y, pm = m - 1;
    if (pm < 1) pm = 12, --py;
    const float r = getStockRate();
    const int y0 = getStartingYear();
    // The list is read to the end before anything is written. Its order by ID also fixes the order
    // of the random draws, which keeps a seeded game repeatable.
    std::vector<std::pair<std::int64_t, double>> companies;
    guarded("valueStockPrice..", [&] {
        auto& st = *statement_;
        st.Prepare("SELECT ID, STOCKS_PRICE FROM CompanyList WHERE ACTIVE > 0 ORDER BY ID");
        while (st.FetchRow()) companies.emplace_back(st.GetColumnInt64(0), st.GetColumnDouble(1));
        st.FreeQuery();
    });
    std::string splitList, reverseList, delistedList;

    // Every company's income of the last twelve months from one read of the fiscal months
    // (nothing below writes them), summed as TOTAL sums a company's: its rows in the table's
    // order, each as a real. A company or an income that is no plain number leaves the sums
    // to SQL, company by company. Read on first use, inside a company's unit, as its own
    // statement was.
    std::map<std::int64_t, double> yearIncome;
    // yearIncomeRead is set only after a complete read, so a read that fails midway is tried again
    // by the next call. yearIncomePlain, once false, stays false and sends the remaining companies
    // of this pass to SQL without another scan.
    bool yearIncomeRead = false, yearIncomePlain = true;
    auto incomeOfYear = [&](std::int64_t id) {
        if (!yearIncomeRead && yearIncomePlain) {
            // Collected in a local map first, so a read cut short never leaves partial sums in
            // yearIncome.
            std::map<std::int64_t, double> sums;
            for (db::Query q = query("SELECT CompanyID, Income, typeof(CompanyID), typeof(Income) FROM "
                                     "MonthlyFiscalsBreakdown WHERE Year * 12 + Month >= ? ORDER BY rowid",
                                     {U - 12});
                 q.next();) {
                const std::string company = q.text(2), income = q.text(3);
                if (company != "integer" || (income != "integer" && income != "real" && income != "null")) {
                    yearIncomePlain = false;
                    break;
                }
                // Empty incomes are skipped, as TOTAL skips them.
                if (income != "null") sums[q.int64(0)] += q.real(1);
            }
            if (yearIncomePlain) yearIncome = std::move(sums), yearIncomeRead = true;
        }
        if (!yearIncomePlain)
            return readReal("SELECT TOTAL(Income) FROM MonthlyFiscalsBreakdown WHERE CompanyID = ? AND Year * 12 + Month >= ?",
                            {id, U - 12}, 0);
        // A company with no fiscal rows gets 0.0, the same as TOTAL over no rows.
        const auto it = yearIncome.find(id);
        return it == yearIncome.end() ? 0.0 : it->second;
    };

    for (const auto& [id, listedPrice] : companies) {
        std::string split, reverse, delisted;  // this company's memo lines, kept when its unit commits
        const bool valued = monthStep("valueStockPrice..", [&] {
            auto& st = *statement_;
            // An unlisted company only has its book value refreshed; it gets no price and no
            // history row. The price tested is the one read before the pass began.
            if (listedPrice <= 0) {
                run("UPDATE CompanyList SET EQUITY = ? WHERE ID = ?", {bookValue(*database_, id, py, pm, true), id});
                return;
            }
            const std::int64_t B = bookValue(*database_, id, py, pm, false);
            std::int64_t N = 0, avail = 0, self = 0, inst = 0, revenue = 0, profit = 0;
            std::string name;
            double D = 0;
            int lock = 0;
            db::Query row = query(
                "SELECT STOCKS_ISSUED, STOCKS_AVALIABLE, STOCKS_SELFOWNED, STOCK_INSTITUTIONAL_SHARES, "
                "COMPANY_NAME, DIVIDEND_AMOUNT, INCOME_TURN - INCOME_LASTSOLDASS, INCOME_TURN - "
                "COST_TOTAL_TURN - INCOME_LASTSOLDASS, DIVIDEND_LOCK FROM CompanyList WHERE ID = ?", {id});
            if (row.next()) {
                N = row.int64(0);
                avail = row.int64(1);
                self = row.int64(2);
                inst = row.int64(3);
                name = row.text(4);
                D = row.real(5);
                revenue = row.int64(6);
                profit = row.int64(7);
                lock = row.integer(8);
            }
            // The month's history records the dividend as read; a split changes the company's.
            const double dividendRead = D;
            // Takes the company off the market: holdings in it are deleted and its share counts
            // and price set to 0. Going private also starts the 120-turn timer, which the last
            // step of this same pass already lowers to 119; a delisting clears the dividend
            // instead.
            auto unlist = [&](bool toPrivate) {
                run("DELETE FROM StockOwnership WHERE CompanyShares = ?", {id});
                run(std::string("UPDATE CompanyList SET STOCKS_PRICE = 0, STOCKS_ISSUED = 0, "
                                "STOCKS_AVALIABLE = 0, STOCKS_SELFOWNED = 0, STOCK_INSTITUTIONAL_SHARES = 0, ") +
                        (toPrivate ? "STOCK_IPO_TIMER = 120" : "DIVIDEND_AMOUNT = 0, DIVIDEND_PERCENTAGE = 0") +
                        ", EQUITY = ? WHERE ID = ?", {B, id});
            };
            // The company owns all its shares, so it goes private with no history row and no memo.
            // Past this point N is larger than the self-owned count, which keeps it above 0 as a
            // divisor.
            if (self >= N) {
                unlist(true);
                return;
            }
            float e = 0;
            // Earnings per share are worked out anew only in months 3, 6, 9 and 12. This month's
            // row is not written yet, so the sum covers the three months before it: profits of 300
            // on 1,000 shares give 0.3. In other months e stays 0 here and takes last month's
            // figure below.
            if (m % 3 == 0 && N >= 1)
                e = static_cast<float>(readReal("SELECT TOTAL(Profits) FROM StockHistory WHERE CompanyID = ? AND "
                                                "Year * 12 + Turn >= ?", {id, U - 3}, 0) / static_cast<double>(N));
            float P0 = 0, g = 1, E[8] = {};  // E[k]: the adjusted earnings of 3k months ago
            std::int64_t R3 = 0;
            db::Query history = query(
                "SELECT Eps, Year * 12 + Turn, SharePrice, StockEval, Revenues, Split FROM StockHistory WHERE "
                "CompanyID = ? AND Year * 12 + Turn > ? ORDER BY Year * 12 + Turn", {id, U - 24});
            // Splits count 1 and reverse splits -1, summed from the oldest row on, which is why
            // the query must be ordered by month.
            int s = 0;
            while (history.next()) {
                const float eps = static_cast<float>(history.real(0));
                const int index = history.integer(1);
                s += history.integer(5);
                // Puts later earnings back on the share count at the start of the window. After
                // one split, 0.5 per share counts as 1.0; after one reverse split, 4 counts as 2.
                const float adjusted = s > 0 ? eps * 2 * s : s == 0 ? eps : eps / (-2 * s);
                const int ago = U - index;
                // Last month's row supplies the starting price and the book value to compare with.
                // A company without such a row keeps a price of 0 and a growth of 1.
                if (ago == 1) {
                    P0 = static_cast<float>(history.real(2));
                    if (e == 0) e = eps;
                    const double eval = history.real(3);
                    // Growth of the book value since last month, held between 0.95 and 1.04 so
                    // that one large change cannot swing the price: a rise from 100 to 110 counts
                    // as 1.04.
                    g = eval == 0 ? 1.0f : std::clamp(static_cast<float>(static_cast<double>(B) / eval), 0.95f, 1.04f);
                }
                if (ago >= 1 && ago <= 3) R3 += history.int64(4);
                if (ago % 3 == 0 && ago >= 3 && ago <= 21) E[ago / 3] = adjusted;
            }
            const float cap = static_cast<float>(N) * P0;
            // The last three months' revenues relative to market value; ps below is market value
            // over the year's income. Both fall back to 0 where the divisor is 0, and a ps of 0
            // triggers none of its adjustments.
            const float q = cap != 0 ? static_cast<float>(R3) / cap : 0;
            const auto I12 = static_cast<std::int64_t>(incomeOfYear(id));
            const float ps = I12 != 0 ? cap / static_cast<float>(I12) : 0;
            // Y is the latest four quarters of earnings per share, Z the four before them.
            const float Y = E[1] + e + E[2] + E[3], Z = E[4] + E[5] + E[6] + E[7];
            float a;
            // The trend factor is earnings plus dividend over the earlier year's earnings, but
            // only where that ratio makes sense: Y = 3, D = 0.3 and Z = 3 give 1.1. A negative
            // book value draws from 0.7 up to 0.8. With Y negative or Z not positive it draws from
            // 1.0 up to 1.1 if earnings did not fall, and otherwise from 0.85 up to 0.95.
            if (B < 0)
                a = 0.7f + static_cast<float>(random_->nextRealExclusive(0.1));
            else if (Y < 0 || Z <= 0)
                a = (Z <= Y ? 1.0f : 0.85f) + static_cast<float>(random_->nextRealExclusive(0.1));
            else
                a = Y == 0 ? 1.0f : static_cast<float>((Y + D) / Z);
            // The clamp comes before the adjustments below, so they can carry k past its limits:
            // 1.5 can still grow to 2.1 for a company that is very cheap by both ratios.
            float k = std::clamp(((r - 1) / 12 + a) * g, 0.8f, 1.5f);
            // The cheaper the company is against its yearly income, the larger the bonus: a ps of
            // 0.2 adds 0.02, one under 0.1 adds the full 0.3.
            if (ps > 0.1f && ps < 0.3f) k += (0.3f - ps) / 5;
            else if (ps > 0 && ps < 0.1f) k += 0.3f;
            else if (ps > 3) k -= 0.01f;
            if (q > 0.7f) k += 0.3f;
            // Income weighs more in early years. The division is between whole numbers, so the
            // factor drops by one each decade: 10 in 1900, 5 in 1955, 1 from 1990 on.
            const double f = y < 2000 ? 10 - (y - 1900) / 10 : 1;
            const double V = static_cast<double>(I12) * r * f;
            const int d = y - y0;
            // During the first eight years of a game, weight moves from book value to income: at d
            // = 0 the target is 1.2 times book value and ignores income, at d = 4 it is 0.4 of the
            // income value plus 0.8 of book. After that the weights stay at 0.75 and 0.4.
            const double target = d > 8 ? (V * k * 0.75 + B * 0.4) / static_cast<double>(N)
                                        : (V * k * d * 0.1 + B * (0.4 + (8 - d) * 0.1)) / static_cast<double>(N);
            const float delta = static_cast<float>(target) - P0;
            // The price covers only part of the gap to its target: about 12% of it for certain and
            // up to another third by the draw. From 10 with a target of 16 it lands between about
            // 10.71 and 12.71.
            float p = P0 + delta / 3.5f - delta / 6 + static_cast<float>(random_->nextRealExclusive(delta / 3.0));
            if (p < 0) p = 0.01f;
            // In quarter-end months the price also reacts to the new earnings against those of
            // three months ago.
            if (m % 3 == 0) {
                const float w = E[1];
                if (w > 0) {
                    // The strongest rise and the deepest fall are tested first within their
                    // groups, since one factor applies. With w = 2, earnings of 4.1 give 1.15 and
                    // earnings of 2.5 give 1.1; between 0.9 and 1.1 times w the price is left
                    // alone.
                    if (e > 2 * w) p *= 1.15f;
                    else if (e > 1.2f * w) p *= 1.1f;
                    else if (e > 1.1f * w) p *= 1.05f;
                    else if (e < 0.7f * w) p *= 0.75f;
                    else if (e < 0.8f * w) p *= 0.85f;
                    else if (e < 0.9f * w) p *= 0.95f;
                } else if (w < 0) {
                    if (e > 0.7f * w) p *= 1.15f;
                    if (e > 0.8f * w) p *= 1.1f;
                    if (e > 0.9f * w) p *= 1.05f;
                    else if (e < 1.3f * w) p *= 0.75f;
                    else if (e < 1.2f * w) p *= 0.85f;
                    else if (e < 1.1f * w) p *= 0.95f;
                } else if (e > 0) {
                    p *= 1.05f;
                } else if (e < 0) {
                    p *= 0.95f;
                } else if (E[2] == 0 && E[3] == 0) {
                    // No earnings now or in the three quarters before: the price drifts by a draw
                    // between 5% down and 15% up.
                    p *= 0.95f + static_cast<float>(random_->nextRealBelow(0.2));
                }
            }
            // A price never falls under 70% of book value per share: 1,000 of book value on 100
            // shares holds it at 7. With a negative book value the floor has no effect.
            p = std::max(p, static_cast<float>(B * 0.7 / static_cast<double>(N)));
            // The change is taken before any split, so halving the price does not look like a
            // crash to the institutions or in the history.
            const float c = P0 != 0 ? p / P0 : 0;
            // Stored in the history row, where later valuations add it up to adjust earnings.
            int splitMark = 0;
            // Must be read before unlist deletes the ownership rows, or the player would not be
            // told of a delisting.
            const bool held = playerHolds(*database_, id);
            // The price that triggers a split rises by 2 a year: above 132 in 1950, above 232 in
            // 2000. High earnings can trigger it too: in 1950, a Y above 21 with a price over 5.
            if (p > 2 * y - 3768 || (Y > (y - 1899) / 3 + 4 && p > 5)) {
                if (held) split = "\n" + name;
                N *= 2, avail *= 2, self *= 2, inst *= 2;
                p /= 2;
                // A locked dividend keeps its amount per share through the split; an unlocked one
                // is halved, so the total paid stays the same.
                if (lock == 0) D /= 2.0;
                st.Prepare("UPDATE StockOwnership SET Shares = CAST((Shares * 2) AS INTEGER), SharePrice = "
                           "ROUND(SharePrice / 2.0, 2) WHERE CompanyShares = ?");
                st.BindInt64(1, id);
                st.ExecuteAndFree();
                splitMark = 1;
            } else if (p < 1) {
                const std::int64_t h = N / 2;
                // A company too small to merge its shares is delisted: 2,001 shares halve to 1,000
                // and it goes, 2,002 halve to 1,001 and it stays. Its month ends here without a
                // history row.
                if (h <= 1000) {
                    if (held) delisted = "\n" + name;
                    unlist(false);
                    return;
                }
                // Each count is halved on its own and rounded down, so odd counts may no longer
                // add up to N. The last step of the pass works the available shares out again, and
                // deletes holdings of a single share that became 0.
                N = h, avail /= 2, self /= 2, inst /= 2;
                p *= 2;
                if (held) reverse = "\n" + name;
                if (lock == 0) D *= 2;
                run("UPDATE StockOwnership SET Shares = CAST((Shares / 2) AS INTEGER), SharePrice = "
                    "SharePrice * 2 WHERE CompanyShares = ?", {id});
                splitMark = -1;
            }
            if (p < 0) p = 0.01f;
            // The dividend is halved or doubled as the database would: it keeps every digit.
            run("UPDATE CompanyList SET STOCKS_PRICE = ?, STOCKS_ISSUED = ?, STOCKS_AVALIABLE = ?, "
                "STOCKS_SELFOWNED = ?, STOCK_INSTITUTIONAL_SHARES = ?, EQUITY = ?, DIVIDEND_AMOUNT = ? "
                "WHERE ID = ?", {sixDecimalValue(p), N, avail, self, inst, B, D, id});
            // Moves shares from the market to the institutions, rounded down: 7% of 1,000
            // available shares is 70. The same n is used on both sides, so the total does not
            // change.
            auto institutionsBuy = [&](double share) {
                const auto n = static_cast<std::int64_t>(std::floor(static_cast<double>(avail) * share));
                run("UPDATE CompanyList SET STOCKS_AVALIABLE = STOCKS_AVALIABLE - ?, "
                    "STOCK_INSTITUTIONAL_SHARES = STOCK_INSTITUTIONAL_SHARES + ? WHERE ID = ?", {n, n, id});
            };
            // The reverse trade. SQL evaluates both assignments against the row's old values, so
            // the amount added equals the amount taken although the institutional count changes in
            // the same statement.
            auto institutionsSell = [&](double share) {
                run("UPDATE CompanyList SET STOCKS_AVALIABLE = STOCKS_AVALIABLE + CAST(STOCK_INSTITUTIONAL_SHARES "
                    "* ? AS INTEGER), STOCK_INSTITUTIONAL_SHARES = STOCK_INSTITUTIONAL_SHARES - "
                    "CAST(STOCK_INSTITUTIONAL_SHARES * ? AS INTEGER) WHERE ID = ? AND "
                    "STOCK_INSTITUTIONAL_SHARES > 34", {share, share, id});
            };
            // Rising prices draw institutions in and falling ones drive them out. A failed draw
            // falls through to the tests below it, so a fall to 0.8 can use up to three draws and
            // may even end in the small purchase of the last branch.
            if (c > 1.07f) institutionsBuy(0.1);
            else if (c > 1.04f) institutionsBuy(0.07);
            else if (c > 1 && random_->nextIntUpTo(4) == 0) institutionsBuy(0.035);
            else if (c < 0.9f && random_->nextIntUpTo(12) == 0) institutionsSell(0.04);
            else if (c < 0.95f && random_->nextIntUpTo(12) == 0) institutionsSell(0.025);
            else if (random_->nextIntUpTo(12) == 0) institutionsBuy(0.01);
            // Read again because the institutions' trade changed the count in the table but not in
            // this variable.
            avail = readInt64("SELECT STOCKS_AVALIABLE FROM CompanyList WHERE ID = ?", {id}, 0);
            const double pe = Y > 0 ? p / Y : 0;
            const std::int64_t key = readInt64("SELECT MAX(indexID) FROM StockHistory", {}, 0) + 1;
            // Closes the circle: next month this row gives the starting price, the book value for
            // growth, the earnings and split marks, and the price of this company's shares in
            // other companies' book values.
            run("INSERT INTO StockHistory (indexID, CompanyID, Turn, Year, SharePrice, Change, "
                "PubliclyOwnedShares, TotalShares, Eps, StockEval, Profits, Revenues, PERatio, Divdend, Split) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {key, id, m, y, sixDecimalValue(p), sixDecimalValue(c), avail, N, sixDecimalValue(e), B, profit,
                 revenue, sixDecimalValue(pe), sixDecimalValue(dividendRead), splitMark});
        });
        // A company whose unit rolled back adds nothing to the memos.
        if (!valued) return;
        // Reached only when the unit went through, so the memos name no split or delisting that
        // was undone.
        splitList += split;
        reverseList += reverse;
        delistedList += delisted;
    }

    // The memos are dated to the coming month, December's to January of the next year.
    int memoMonth = m + 1, memoYear = y;
    if (memoMonth > 12) memoMonth = 1, ++memoYear;
    if (services_) {
        // An empty list sends nothing, so the player hears only of kinds of event that touched a
        // company in which shares were held.
        auto memo = [&](const std::string& list, int head, int body, bool popup, int priority) {
            if (list.empty()) return;
            insertMemo(4, services_->getWord(head), formatText(services_->getWord(body), "\n\n" + list), memoMonth,
                       memoYear, 0, "", 0, 0, popup, priority);
        };
        memo(splitList, 2300, 2301, false, 0);
        memo(reverseList, 2304, 2303, false, 0);
        memo(delistedList, 14550, 14551, true, 2);
    }

    monthStep("valueStockPrice..", [&] {
        // Clears the emptied holdings first, so the steps below work on real ones.
        exec("DELETE FROM StockOwnership WHERE Shares <= 0");
        // Available shares are rebuilt in two steps that must stay in this order: first the issue
        // less self-owned and institutional shares, then less what companies hold. With 1,000
        // issued, 100 self-owned, 200 institutional and 300 held, that is 700 and then 400.
        exec("UPDATE CompanyList SET STOCKS_AVALIABLE = STOCKS_ISSUED - (STOCKS_SELFOWNED + STOCK_INSTITUTIONAL_SHARES)");
        exec("UPDATE CompanyList SET STOCKS_AVALIABLE = STOCKS_AVALIABLE - (SELECT TOTAL(Shares) FROM StockOwnership "
             "WHERE CompanyShares = CompanyList.ID) WHERE ID IN (SELECT CompanyShares FROM StockOwnership)");
        // Timers move one step towards 0 from either side and stop there. A timer at 1 becomes 0
        // here and is left alone by the next statement, so none is moved twice in a pass.
        exec("UPDATE CompanyList SET STOCK_IPO_TIMER = STOCK_IPO_TIMER - 1 WHERE STOCK_IPO_TIMER > 0");
        exec("UPDATE CompanyList SET STOCK_IPO_TIMER = STOCK_IPO_TIMER + 1 WHERE STOCK_IPO_TIMER < 0");
        exec("UPDATE CompanyList SET STOCK_INSTITUTIONAL_SHARES = 0 WHERE STOCK_INSTITUTIONAL_SHARES < 0");
        exec("UPDATE CompanyList SET STOCKS_PRICE = 0.01 WHERE STOCKS_PRICE < 0");
    });
}
