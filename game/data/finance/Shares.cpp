// Shares of every company: the initial public offering, the share figures of the stock
// market windows, trading, and the player's share issues and splits. Every change of
// cash or holdings is one unit: on an error or a refusal nothing moves.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"

namespace {

// Steps both values back by one month in place: month 1 of 1950 becomes month 12 of 1949. The
// offering, the trades and the splits write to the StockHistory row of the month so reached, so
// they must step back before they build their statements.
void previousMonth(int& year, int& month) {
    if (--month < 1) month = 12, --year;
}

}  // namespace

// Quotes or makes an offering, depending on apply. A quote writes shares and price; an application
// reads them, with fraction as the part sold to the public. timer receives the value stored before
// the offering. False means an error, a company that is already listed or has a timer above 0, or,
// for a quote, fewer than 100 shares.
bool GameData::STockIPo(int company, std::int64_t& shares, float fraction, float& price, int& timer, bool apply) {
    int py = getCurrentYear(true), pm = getCurrentTurn(true);
    const int y = py, m = pm;
    previousMonth(py, pm);
    bool possible = false;
    bool ok = monthStep("STockIPo..", [&] {
        double equity = 0, listedPrice = 0;
        std::int64_t incomeTurn = 0, costTurn = 0;
        db::Query row = query(
            "SELECT EQUITY, STOCKS_PRICE, INCOME_TURN, COST_TOTAL_TURN, STOCK_IPO_TIMER FROM CompanyList "
            "WHERE ID = ?", {company});
        // A company without a row values as nothing listed and nothing owned.
        timer = 0;
        if (row.next()) {
            equity = row.real(0);
            listedPrice = row.real(1);
            incomeTurn = row.int64(2);
            costTurn = row.int64(3);
            timer = row.integer(4);
        }
        // This test stands before the quote and the application, so both are refused alike;
        // possible is still false here.
        if (listedPrice > 0 || timer > 0) return;
        // The window starts twelve months before the previous month. In month 6 of 1950 the
        // previous month is 5, so income counts from month 5 of 1949 onwards.
        const double income = readReal("SELECT TOTAL(Income) FROM MonthlyFiscalsBreakdown WHERE CompanyID = ? "
                                       "AND Year * 12 + Month >= ?", {company, py * 12 + pm - 12}, 0);
        double r = 1.0;
        if (auto v = readGameInfoValue("Current_GlobalStockRate", false)) r = v->real;
        // Half of the equity follows the market rate and half does not. With a rate of 1.5 and
        // equity of 1,000,000, q is 750,000 + 500,000 = 1,250,000.
        const auto q = static_cast<std::int64_t>(r * equity * 0.5 + equity * 0.5);
        // Continuing with income of 200,000, three times the rate-adjusted income is 900,000. The
        // player's company adds half of q, giving 1,525,000; another company adds 1.2 times q,
        // giving 2,400,000.
        auto value = static_cast<std::int64_t>(static_cast<float>(3 * r * income) +
                                               static_cast<double>(q) * (company == 0 ? 0.5 : 1.2));
        value = std::max<std::int64_t>(1, value);
        if (settingUpRivals) value *= 3;
        if (!apply) {
            price = 10;
            shares = static_cast<std::int64_t>(static_cast<float>(value) / 10);
            // A small quote trades price for count, keeping the value: 5,000 gives 500 shares at
            // 10, which become 5,000 shares at 1. Exactly 100 shares stay at 10 and are still
            // possible; a value of 990 gives 99 shares and is not.
            if (shares >= 101 && shares <= 999) {
                price = 1;
                shares *= 10;
            }
            possible = shares >= 100;
            return;
        }
        const std::int64_t n = shares;
        // An offering of 1,000 shares or fewer is not made; it is not refused either.
        possible = true;
        if (n <= 1000) return;
        float p = price < 0 ? 0.01f : price;
        // This window is shorter than the one used for the valuation: in month 6 of 1950 it starts
        // at month 4. The sum is divided by the number of shares below to give the first earnings
        // per share.
        const double earnings = readReal("SELECT TOTAL(Income - Expenses) FROM MonthlyFiscalsBreakdown WHERE "
                                         "CompanyID = ? AND Year * 12 + Month > ?", {company, y * 12 + m - 3}, 0);
        // The cast drops any part of a share, and the company keeps the rest as n - sold, so the
        // two counts add up to the issue. For 100,000 shares and a fraction of 0.25, 25,000 go to
        // the free float and 75,000 stay self-owned; at a price of 10 the proceeds are 250,000.
        const auto sold = static_cast<std::int64_t>(static_cast<float>(n) * fraction);
        std::int64_t key = readInt64("SELECT MAX(indexID) FROM StockHistory", {}, 0) + 1;
        // The first price has nothing to move from: its change is 1, unchanged.
        run("INSERT INTO StockHistory (indexID, CompanyID, Turn, Year, SharePrice, Change, PubliclyOwnedShares, "
            "TotalShares, Eps, StockEval, Profits, Revenues) VALUES (?, ?, ?, ?, ?, 1, ?, ?, ?, ?, ?, ?)",
            {key, company, pm, py, sixDecimalValue(price), sold, n, sixDecimalValue(earnings / static_cast<double>(n)),
             value, incomeTurn - costTurn, incomeTurn});
        const auto proceeds = static_cast<std::int64_t>(static_cast<float>(n) * fraction * p);
        // The positive price written here is what makes a later call refuse a second offering. The
        // timer of -7 is negative, and buyStock refuses a company's purchase of its own shares as
        // long as that holds. The proceeds are booked twice, as cash and as income from stock
        // sales.
        run("UPDATE CompanyList SET STOCKS_PRICE = ?, STOCKS_ISSUED = ?, STOCKS_AVALIABLE = ?, "
            "STOCKS_SELFOWNED = ?, STOCK_INSTITUTIONAL_SHARES = 0, STOCK_IPO_TIMER = -7, "
            "FUNDS_ONHAND = FUNDS_ONHAND + ?, INCOME_STOCKSALES = INCOME_STOCKSALES + ? WHERE ID = ?",
            {sixDecimalValue(p), n, sold, n - sold, proceeds, proceeds, company});
        // Starts the waiting time that issueMoreShares checks. The year is that of the previous
        // month: an offering in month 1 of 1950 stores 1949, so new shares can follow from 1955.
        if (company == 0) writeGameInfo("IssueStocks_LastYear", std::to_string(py));
    });
    return ok && possible;
}

// Returns a random goal below 1.5 for an unlisted company with a result last year, and 0 when no
// row matches or that income is exactly 0. A loss is not 0, so it also gets a goal.
float GameData::aiStockIPOGoalData(int company) {
    const int y = getCurrentYear(true);
    // A database error is the planner's: it fails the month as any other would.
    db::Query row = query("SELECT INCOME_LASTYEAR FROM CompanyList WHERE ID = ? AND FOUNDED < ? AND STOCKS_PRICE <= 0",
                          {company, y + 8});
    if (!row.next()) return 0;
    const std::int64_t income = row.int64(0);
    // Drawn before the income is tested, so the random sequence advances for a matching company
    // even when the result is 0. Moving the draw into the return would shift the later draws.
    const double draw = random_->nextRealExclusive(1.5);
    return income != 0 ? static_cast<float>(draw) : 0.0f;
}

// With -1 the list holds the player's company first, listed or not, then the other active listed
// companies by name. With an ID it holds that company and then those it has shares in. A holder
// with two rows of one company gets that company twice. The list is emptied before the guarded
// part, so old entries do not survive an error.
void GameData::getStockIDs(std::vector<std::pair<int, std::string>>& list, int company) {
    list.clear();
    guarded("getting getStockIDs..", [&] {
        auto add = [&](db::Query rows) {
            while (rows.next()) list.emplace_back(rows.integer(0), rows.text(1));
        };
        if (company == -1) {
            add(query("SELECT ID, LOGO FROM CompanyList WHERE ID = 0"));
            add(query("SELECT ID, LOGO FROM CompanyList WHERE ACTIVE > 0 AND STOCKS_PRICE > 0 AND ID != 0 "
                      "ORDER BY COMPANY_NAME"));
        } else {
            add(query("SELECT ID, LOGO FROM CompanyList WHERE ID = ?", {company}));
            add(query("SELECT c.ID, c.LOGO FROM StockOwnership s JOIN CompanyList c ON c.ID = s.CompanyShares "
                      "WHERE s.CompanyID = ?", {company}));
        }
    });
}

// Fills info for one company. currentMonth picks the StockHistory row of this month instead of the
// last one. The company's own figures need an active row, while the history, quarter and holding
// figures are read for an inactive company too; whatever is not found keeps its default.
void GameData::getstockinfo(CompanyStockInfo& info, int company, bool skipHolders, bool currentMonth) {
    // The reset below would wipe this flag, so it is carried over. An active company's row
    // replaces it later; for an inactive or unknown company the caller's value stands.
    const int notify = info.notifyWhenAvailable;
    info = CompanyStockInfo{};
    info.companyId = company;
    info.notifyWhenAvailable = notify;
    if (company == 0) info.heldShares = 1;
    int year = getCurrentYear(true), month = getCurrentTurn(true);
    if (!currentMonth) previousMonth(year, month);
    guarded("getting getstockinfo..", [&] {
        int hq = 0;
        db::Query row = query("SELECT COMPANY_NAME, HQ_ID, STOCKS_SELFOWNED, DIVIDEND_AMOUNT, DIVIDEND_LOCK, "
                              "DIVIDEND_PERCENTAGE, BOARD_MORAL, STOCKS_PRICE, NOTIFY_PLAYER_OF_STOCK_AVALIBLE "
                              "FROM CompanyList WHERE ID = ? AND ACTIVE > 0", {company});
        if (row.next()) {
            info.companyName = row.text(0);
            hq = row.integer(1);
            info.selfOwnedShares = row.int64(2);
            info.dividendAmount = static_cast<float>(row.real(3));
            info.dividendLocked = row.integer(4);
            info.dividendPercentage = static_cast<float>(row.real(5));
            info.boardMorale = static_cast<int>(row.real(6));
            info.sharePrice = static_cast<float>(row.real(7));
            info.notifyWhenAvailable = row.integer(8);
        }
        db::Query city = query("SELECT City_NAME, City_COUNTRY, City_FLAG FROM CitiesInfo WHERE City_ID = ?", {hq});
        if (city.next()) {
            info.hqLocation = city.text(0) + ", " + city.text(1);
            info.hqFlagImage = city.text(2);
        }
        db::Query history = query(
            "SELECT Change, PubliclyOwnedShares, TotalShares, Eps FROM StockHistory WHERE CompanyID = ? AND "
            "Year = ? AND Turn = ?", {company, year, month});
        if (history.next()) {
            info.priceChange = static_cast<float>(history.real(0));
            info.publicShares = static_cast<std::int64_t>(history.real(1));
            info.totalShares = static_cast<std::int64_t>(history.real(2));
            info.earningsPerShare = static_cast<float>(history.real(3));
            // The shares left after the company's own and the free float: 100,000 in total, 60,000
            // self-owned and 30,000 public leave 10,000. The self-owned count comes from
            // CompanyList and the other two from the history row, so both queries must have run
            // first.
            info.otherHolderShares = info.totalShares - info.selfOwnedShares - info.publicShares;
        }
        // Rounds down to a multiple of three and takes the three months before it. As year * 12
        // divides by three, the month alone decides: month 6 gives months 3 to 5, and month 5
        // gives month 12 of the year before to month 2.
        int t = year * 12 + month;
        t -= t % 3;
        db::Query quarter = query("SELECT TOTAL(Revenues), TOTAL(Profits) FROM StockHistory WHERE CompanyID = ? AND "
                                  "Year * 12 + Turn BETWEEN ? AND ?", {company, t - 3, t - 1});
        if (quarter.next()) {
            info.quarterRevenues = static_cast<std::int64_t>(quarter.real(0));
            info.quarterProfits = static_cast<std::int64_t>(quarter.real(1));
        }
        // For the player's own company the held shares are the self-owned ones and the purchase
        // price is the current share price, because a company's stake in itself is kept in
        // CompanyList and not in StockOwnership.
        if (company == 0) {
            // The player's own row, active or not.
            db::Query own = query("SELECT STOCKS_SELFOWNED, STOCKS_PRICE FROM CompanyList WHERE ID = 0");
            if (own.next()) {
                info.heldShares = own.int64(0);
                info.purchasePrice = static_cast<float>(own.real(1));
            }
        } else {
            // Every holding row of the player's company counts in turn: the last one read stands.
            db::Query own = query(
                "SELECT Shares, SharePrice FROM StockOwnership WHERE CompanyShares = ? AND CompanyID = 0",
                {company});
            while (own.next()) {
                info.heldShares = own.int64(0);
                info.purchasePrice = static_cast<float>(own.real(1));
            }
        }
        if (skipHolders || !services_) return;
        struct Holder {
            std::int64_t id, shares;
        };
        // Takes up to three owners and the institutions, who carry the ID -1. Multiplying the
        // total by 1.0 in the ordering avoids integer division, under which a holding smaller than
        // the total would count as 0. A total of 0 makes SQLite return NULL, which IFNULL turns
        // into 0.
        std::vector<Holder> holders;
        // The three largest shares of the company's total.
        db::Query owners = query(
            "SELECT CompanyID, Shares FROM StockOwnership WHERE CompanyShares = ? ORDER BY "
            "IFNULL(Shares / (? * 1.0), 0) DESC LIMIT 3", {company, info.totalShares});
        while (owners.next()) holders.push_back({owners.int64(0), owners.int64(1)});
        // The institutional investors, for a company that has a row at all.
        db::Query institutions = query("SELECT STOCK_INSTITUTIONAL_SHARES FROM CompanyList WHERE ID = ?", {company});
        if (institutions.next()) holders.push_back({-1, institutions.int64(0)});
        // Largest first; of equal holdings the one added later comes first.
        std::reverse(holders.begin(), holders.end());
        // The sort must be stable for the reversal to settle ties. Owners with 500, 300 and 200
        // and institutions with 300 come out as 500, institutions 300, owner 300, and the 200
        // falls outside the three lines written below.
        std::stable_sort(holders.begin(), holders.end(),
                         [](const Holder& a, const Holder& b) { return a.shares > b.shares; });
        for (size_t i = 0; i < holders.size() && i < 3; ++i) {
            const Holder& h = holders[i];
            std::string name = h.id < 0 ? services_->getWord(63) : getCompanyNameByID(static_cast<int>(h.id));
            std::string line = services_->padTextToWidth(name, 28) +
                               services_->padTextToWidth(addThousandsSeparators(std::to_string(h.shares)), 10);
            // Without a history row the total is 0, and the percentage is left out rather than
            // divided by it. Otherwise 25,000 of 100,000 shares show as 25.00.
            if (info.totalShares != 0) {
                const float share = static_cast<float>(h.shares) / static_cast<float>(info.totalShares);
                const float percent = static_cast<float>(static_cast<double>(share) * 100.0);
                line += formatText(services_->getWord(14586), fmt::format("{0:.2f}", percent));
            }
            info.largestHoldersText += line + "\n";
        }
    });
}

// Buys from the free float, at most what is available, so true does not mean that the whole
// request was filled. Cash, holding, free float, price and history change inside one step. A
// purchase by the company itself raises its self-owned count and writes no StockOwnership row.
bool GameData::buyStock(int buyer, int company, std::int64_t shares, float price) {
    int py = getCurrentYear(true), pm = getCurrentTurn(true);
    previousMonth(py, pm);
    const float p = price < 0 ? 0.01f : price;
    std::int64_t paid = 0;
    bool bought = false;
    bool ok = monthStep("getting buyStock..", [&] {
        std::int64_t free = 0;
        int timer = 0;
        for (db::Query row = query("SELECT STOCKS_AVALIABLE, STOCK_IPO_TIMER FROM CompanyList WHERE ID = ?", {company});
             row.next();) {
            free = row.int64(0);
            timer = row.integer(1);
        }
        const auto cost = static_cast<std::int64_t>(static_cast<float>(shares) * p);
        // The buyer needs cash for the whole request even if fewer shares are free. Asking for
        // 1,000 at 5 with 600 free takes 5,000 in cash, although 3,000 is then paid. A buyer
        // without a row counts as having 0.
        if (readInt64("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = ?", {buyer}, 0) < cost) return;
        const std::int64_t got = std::min(free, shares);
        if (buyer == company) {
            if (timer < 0) return;  // no buy-back in the months after the offering
            paid = free < shares ? static_cast<std::int64_t>(static_cast<float>(free) * p) : cost;
            run("UPDATE CompanyList SET STOCKS_SELFOWNED = STOCKS_SELFOWNED + ? WHERE ID = ?", {got, company});
        } else {
            std::int64_t key = readInt64("SELECT indexID FROM StockOwnership WHERE CompanyID = ? AND "
                                         "CompanyShares = ?", {buyer, company}, 0);
            // The average price is the database's: the cost of a whole purchase goes in as a whole
            // number, so a whole average divides without remainder.
            db::Value added = cost;
            if (free < shares) {
                // Takes the price of the unfilled shares off the full cost: 5,000 - 400 * 5 =
                // 3,000. The unrounded figure goes into the average price, the truncated one is
                // what the buyer pays.
                const double spent = static_cast<float>(cost) - static_cast<float>(shares - free) * p;
                paid = static_cast<std::int64_t>(spent);
                added = sixDecimalValue(spent);
            } else {
                paid = cost;
            }
            if (key > 0) {
                // Weighted average of old and new: 100 shares at 4 plus 100 bought for 600 give
                // (400 + 600) / 200 = 5. SQL reads the old Shares in both assignments, so their
                // order does not matter. IFNULL covers a sum of 0 shares, for which SQLite's
                // division yields NULL.
                run("UPDATE StockOwnership SET SharePrice = IFNULL(((Shares * SharePrice) + ?) / (Shares + ?), 0), "
                    "Shares = Shares + ? WHERE indexID = ?", {added, got, got, key});
            } else {
                key = readInt64("SELECT MAX(indexID) FROM StockOwnership", {}, 0) + 1;
                run("INSERT INTO StockOwnership (indexID, CompanyID, CompanyShares, Shares, SharePrice, "
                    "DividendIncome) VALUES (?, ?, ?, ?, ?, 0)", {key, buyer, company, got, sixDecimalValue(p)});
            }
        }
        run("UPDATE CompanyList SET FUNDS_ONHAND = FUNDS_ONHAND - ?, COST_PURCHASED_ASSETS = "
            "COST_PURCHASED_ASSETS + ? WHERE ID = ?", {paid, paid, buyer});
        run("UPDATE CompanyList SET STOCKS_AVALIABLE = ?, STOCKS_PRICE = ROUND(?, 2) WHERE ID = ?",
            {free - got, static_cast<double>(p), company});
        // Last month's history row follows the trade, since getstockinfo reads the public share
        // count from there unless it is asked for the current month.
        run("UPDATE StockHistory SET PubliclyOwnedShares = ?, SharePrice = ROUND(?, 2) WHERE CompanyID = ? "
            "AND Year = ? AND Turn = ?", {free - got, static_cast<double>(p), company, py, pm});
        bought = true;
    });
    if (!ok || !bought) return false;
    // Counted after the step has succeeded, so a refused or failed purchase leaves the member
    // untouched; a change made inside the step would not be undone with the database.
    if (buyer == 0) markedExpenses += paid;
    return true;
}

// Returns shares to the free float and pays the seller. A company selling its own shares draws on
// its self-owned count; another seller needs at least one share in its holding rows, or the call
// returns false with nothing changed.
bool GameData::sellStock(int seller, int company, std::int64_t shares, float price) {
    int py = getCurrentYear(true), pm = getCurrentTurn(true);
    previousMonth(py, pm);
    const float p = price < 0 ? 0.01f : price;
    bool sold = false;
    bool ok = monthStep("getting sellStock..", [&] {
        auto& st = *statement_;
        const std::int64_t n = shares;
        if (seller == company) {
            run("UPDATE CompanyList SET STOCKS_SELFOWNED = STOCKS_SELFOWNED - ? WHERE ID = ?", {n, company});
        } else {
            // A holder may have two rows of one company (holdings taken over with a bankrupt
            // company's): the sale is taken from them in turn, so no row loses more than it sells.
            std::vector<std::pair<std::int64_t, std::int64_t>> rows;
            db::Query holdings = query(
                "SELECT indexID, Shares FROM StockOwnership WHERE CompanyID = ? AND CompanyShares = ? AND "
                "Shares > 0", {seller, company});
            while (holdings.next()) rows.emplace_back(holdings.int64(0), holdings.int64(1));
            std::int64_t held = 0;
            for (const auto& r : rows) held += r.second;
            if (held < 1) return;
            // Selling 150 from rows of 100 and 80 takes 100 from the first and 50 from the second,
            // leaving 0 and 30. The purchase price of the remaining shares is not touched.
            std::int64_t left = n;
            for (const auto& [key, count] : rows) {
                const std::int64_t take = std::min(left, count);
                if (take <= 0) break;
                run("UPDATE StockOwnership SET Shares = Shares - ? WHERE indexID = ?", {take, key});
                left -= take;
            }
        }
        const auto proceeds = static_cast<std::int64_t>(static_cast<float>(n) * p);
        run("UPDATE CompanyList SET FUNDS_ONHAND = FUNDS_ONHAND + ?, INCOME_STOCKSALES = INCOME_STOCKSALES + ? "
            "WHERE ID = ?", {proceeds, proceeds, seller});
        // The cap keeps the free float from exceeding the shares issued; the history row below is
        // capped by its own total in the same way.
        run("UPDATE CompanyList SET STOCKS_AVALIABLE = MIN(STOCKS_AVALIABLE + ?, STOCKS_ISSUED), "
            "STOCKS_PRICE = ROUND(?, 2) WHERE ID = ?", {n, static_cast<double>(p), company});
        run("UPDATE StockHistory SET PubliclyOwnedShares = MIN(PubliclyOwnedShares + ?, TotalShares) WHERE "
            "CompanyID = ? AND Year = ? AND Turn = ?", {n, company, py, pm});
        // Clears rows emptied by this sale, and with them rows of other holders that stand at 0.
        st.SqlStatement("DELETE FROM StockOwnership WHERE Shares <= 0");
        sold = true;
    });
    return ok && sold;
}

// Quotes or makes a new issue for the player's company. newShares and price carry the quote even
// when the company holds too little of itself and the result is false. If the last issue is too
// recent, newShares instead holds the negated number of years since then.
bool GameData::issueMoreShares(std::int64_t& newShares, float& price, bool quoteOnly) {
    newShares = 0;
    price = 1;
    const int y = getCurrentYear(true), m = getCurrentTurn(true);
    bool made = false;
    bool ok = monthStep("issueMoreShares. ", [&] {
        auto& st = *statement_;
        double fraction = 0;
        std::int64_t n = 0;
        double marketValue = 0;
        st.Prepare("SELECT IFNULL(STOCKS_SELFOWNED / (STOCKS_ISSUED * 1.0), 0), STOCKS_ISSUED, STOCKS_ISSUED * "
                   "STOCKS_PRICE FROM CompanyList WHERE ID = 0");
        if (st.FetchRow()) {
            fraction = st.GetColumnDouble(0);
            n = st.GetColumnInt64(1);
            marketValue = st.GetColumnDouble(2);
        }
        st.FreeQuery();
        // The issue adds 15 percent and spreads the old market value over the larger count.
        // 100,000 shares at 11.5 are worth 1,150,000; with 15,000 new ones the price becomes
        // 1,150,000 / 115,000 = 10.
        newShares = static_cast<std::int64_t>(static_cast<double>(n) * 0.15);
        if (n + newShares != 0) price = static_cast<float>(marketValue / static_cast<double>(n + newShares));
        // The company must own more than half of itself; exactly half is refused, and so is a
        // missing row, which leaves the fraction at 0.
        if (fraction <= 0.5) return;
        std::int64_t last = 0;
        if (auto v = readGameInfoValue("IssueStocks_LastYear", false)) last = v->integer;
        // Six years must lie between issues. With the last in 1947 and the year 1950, newShares
        // becomes -3, which tells the caller how long ago it was.
        if (y - last < 6) {
            newShares = last - y;
            return;
        }
        const std::int64_t since = y - last;
        // Drawn before the quote returns, so a quote also advances the random sequence.
        const std::uint32_t d = random_->nextIntUpTo(20);
        if (quoteOnly) {
            made = true;
            return;
        }
        // The memo becomes less likely the longer ago the last issue was, and impossible from 20
        // years on, as the draw does not exceed 20. This also keeps 20 - since positive for the
        // unsigned conversion below.
        if (static_cast<std::int64_t>(d) > since && random_->nextIntUpTo(1) == 0 && services_) {
            // Worked from the left in single precision: the multiple, the new shares, the price.
            const auto multiple =
                static_cast<float>(random_->nextIntUpTo(static_cast<std::uint32_t>((20 - since) * 0.5)) + 2);
            // After ten years the multiple runs from 2 to 7. With 4, 15,000 new shares and a price
            // of 10, x is 600,000; a then lies between about 133,333 and 240,000, and b is 3,000.
            const auto x = static_cast<std::int64_t>(multiple * static_cast<float>(newShares) * price);
            const auto a = static_cast<std::int64_t>(static_cast<double>(x) / (2.5 + random_->nextRealExclusive(2)));
            const auto b = static_cast<std::int64_t>(static_cast<double>(x) * 0.005);
            auto word = [&](int id) { return services_->getWord(id); };
            const std::string xText = addThousandsSeparators(std::to_string(x));
            std::int64_t key = readInt64("SELECT MAX(IndexID) FROM ActionChoices", {}, 0) + 1;
            run("INSERT INTO ActionChoices (IndexID, Year, Turn, CompID, UnitID, Location, Type, DataOne, "
                "DataTwo, DataThree, DataFour, DataFive, ChosenChoice, ChoiceOne, ChoiceOneHead, "
                "ChoiceOneDesc, ChoiceTwo, ChoiceTwoHead, ChoiceTwoDesc, ChoiceThree, ChoiceThreeHead, "
                "ChoiceThreeDesc, ChoiceFour, ChoiceFourHead, ChoiceFourDesc, ActionDesc, New, TurnTicker) "
                "VALUES (?, ?, ?, 0, 0, 0, 2001, ?, ?, ?, '', '', 1, 1047, ?, ?, 1048, ?, ?, -1, '', '', -1, "
                "'', '', ?, 1, 3)",
                {key, y, m, x, a, b, word(8047), formatText(word(8048), xText), word(5030),
                 formatText(word(8050), addThousandsSeparators(std::to_string(a))),
                 formatText(word(8051), xText)});
        }
        if (price < 0) price = 0.01f;
        writeGameInfo("IssueStocks_LastYear", std::to_string(y));
        // The new shares join the free float when the month end restores the register's rule.
        run("UPDATE CompanyList SET STOCKS_ISSUED = STOCKS_ISSUED + ?, STOCKS_PRICE = ?, "
            "FUNDS_ONHAND = FUNDS_ONHAND + ? WHERE ID = 0",
            {newShares, sixDecimalValue(price),
             static_cast<std::int64_t>(static_cast<float>(newShares) * price)});
        made = true;
    });
    return ok && made;
}

// Doubles the player's shares at half the price, or halves them at twice the price. False means an
// error or a limit not met; a missing row leaves price and count at 0, which fails both limits.
bool GameData::stockSplit(bool reverse) {
    int py = getCurrentYear(true), pm = getCurrentTurn(true);
    previousMonth(py, pm);
    bool made = false;
    bool ok = monthStep("stockSplit. ", [&] {
        auto& st = *statement_;
        double p = 0;
        std::int64_t n = 0;
        st.Prepare("SELECT STOCKS_PRICE, STOCKS_ISSUED FROM CompanyList WHERE ID = 0");
        if (st.FetchRow()) {
            p = st.GetColumnDouble(0);
            n = st.GetColumnInt64(1);
        }
        st.FreeQuery();
        if (!reverse) {
            // The price must be above 2, so the halved price stays above 1.
            if (p <= 2) return;
            // Applies to whoever holds shares of the player's company. Their average purchase
            // price is scaled against the count, so 1,000 shares at 10 become 2,000 at 5 and still
            // stand for 10,000.
            st.SqlStatement("UPDATE StockOwnership SET Shares = CAST(Shares * 2 AS INTEGER), SharePrice = SharePrice / 2.0 "
                            "WHERE CompanyShares = 0");
            st.SqlStatement("UPDATE CompanyList SET STOCKS_PRICE = STOCKS_PRICE / 2.0, STOCKS_ISSUED = STOCKS_ISSUED * 2, "
                            "STOCKS_AVALIABLE = STOCKS_AVALIABLE * 2, STOCKS_SELFOWNED = STOCKS_SELFOWNED * 2, "
                            "STOCK_INSTITUTIONAL_SHARES = STOCK_INSTITUTIONAL_SHARES * 2, DIVIDEND_AMOUNT = CASE WHEN "
                            "DIVIDEND_LOCK = 0 THEN DIVIDEND_AMOUNT / 2.0 ELSE DIVIDEND_AMOUNT END WHERE ID = 0");
            // Restates last month's row, the one getstockinfo shows by default. Earnings per share
            // are halved because the same profit is spread over twice the shares. Older rows keep
            // their figures.
            run("UPDATE StockHistory SET SharePrice = SharePrice / 2.0, PubliclyOwnedShares = "
                "PubliclyOwnedShares * 2.0, TotalShares = TotalShares * 2.0, Eps = Eps / 2 WHERE CompanyID = 0 "
                "AND Year = ? AND Turn = ?", {py, pm});
        } else {
            // Integer division sets the limit: 20,001 shares give 10,000 and are refused, 20,002
            // give 10,001 and pass.
            if (n / 2 <= 10000) return;
            // The cast cuts off half shares: a holding of 101 at 4 becomes 50 at 8.
            st.SqlStatement("UPDATE StockOwnership SET Shares = CAST((Shares / 2) AS INTEGER), SharePrice = SharePrice * 2 "
                            "WHERE CompanyShares = 0");
            // Halving odd counts may leave a share unheld until the month end restores the free float.
            st.SqlStatement("UPDATE CompanyList SET STOCKS_PRICE = STOCKS_PRICE * 2, STOCKS_ISSUED = STOCKS_ISSUED / 2, "
                            "STOCKS_AVALIABLE = STOCKS_AVALIABLE / 2, STOCKS_SELFOWNED = STOCKS_SELFOWNED / 2, "
                            "STOCK_INSTITUTIONAL_SHARES = STOCK_INSTITUTIONAL_SHARES / 2, DIVIDEND_AMOUNT = CASE WHEN "
                            "DIVIDEND_LOCK = 0 THEN DIVIDEND_AMOUNT * 2 ELSE DIVIDEND_AMOUNT END WHERE ID = 0");
            run("UPDATE StockHistory SET SharePrice = SharePrice * 2, PubliclyOwnedShares = "
                "PubliclyOwnedShares / 2, TotalShares = TotalShares / 2, Eps = Eps * 2.0 WHERE CompanyID = 0 "
                "AND Year = ? AND Turn = ?", {py, pm});
        }
        made = true;
    });
    return ok && made;
}
