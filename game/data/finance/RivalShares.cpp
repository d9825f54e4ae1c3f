// Rivals on the stock market: how much a rival wants to buy shares, sell shares or take a
// company over, and the actions its goals run: buying shares of a listed company, selling
// its own or a holding, and bidding for a cheap listed company (at once, or through the
// player's answer when the player holds a blocking stake). Picks use the game's seeded
// generator; the trades and the takeover are units of their own.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"
#include "data/events/ActionMemoRow.h"

namespace {

// Cuts a result longer than 63 characters instead of overrunning the buffer; used for amounts
// shown to the player.
std::string twoDecimals(double v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", v);
    return buffer;
}

// Keeps six decimals because the text is read back as a number: the bid's price per share is
// stored in the memo this way and parsed again in applyCorporateChoice. 12.5 becomes "12.500000".
std::string sixDecimals(double v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%f", v);
    return buffer;
}

std::string money(std::int64_t v) { return addThousandsSeparators(std::to_string(v)); }

// Spare is funds less bonds, loans and the credit line, so it is negative for a company that owes
// more than it has. twoYearProfit adds the year to date and last year.
struct CashPosition {
    std::int64_t spare = 0, twoYearProfit = 0, funds = 0;
    std::string name;
};

// A company without a row leaves all amounts at 0; the callers that require a positive two-year
// profit then turn it away.
CashPosition cashPosition(GameData& gd, int company) {
    CashPosition c;
    for (db::Query q = gd.query("SELECT FUNDS_ONHAND - (BONDAMOUNT + LOANS + LOC_BALANCE), (INCOME_YTD + INCOME_LASTYEAR) "
                                "- (COST_TOTAL_YTD + COST_TOTAL_LASTYEAR), FUNDS_ONHAND, COMPANY_NAME FROM CompanyList "
                                "WHERE ID = ?",
                                {company});
         q.next();) {
        c.spare = q.int64(0);
        c.twoYearProfit = q.int64(1);
        c.funds = q.int64(2);
        c.name = q.text(3);
    }
    return c;
}

}  // namespace

// The score stays 0 unless the company earned money over two years and its debt-free cash is more
// than twice that profit: with a profit of 100, spare cash of 201 passes and 200 does not. The
// generator is drawn from only when the test passes, so the random sequence depends on the
// outcome.
float GameData::aibuystock(int company) {
    float score = 0;
    guarded("getting aibuystock..", [&] {
        const CashPosition c = cashPosition(*this, company);
        if (c.twoYearProfit > 0 && c.spare > 2 * c.twoYearProfit)
            score = static_cast<float>(random_->nextRealExclusive(4.0));
    });
    return score;
}

// Scores 5 or nothing, without a draw. A listed company is short of money in either of two cases:
// its funds are below both three turns of the current loss and last year's whole loss, or they do
// not cover this turn's costs, construction left out, less its income. With costs of 100,
// construction of 10 and income of 60, funds below 30 are enough by the second case alone.
float GameData::aisellstock(int company) {
    float score = 0;
    guarded("getting aisellstock..", [&] {
        const bool short_ = readInt64("SELECT COUNT(*) FROM CompanyList WHERE ID = ? AND STOCKS_PRICE > 0 AND "
                                      "((FUNDS_ONHAND < (COST_TOTAL_TURN - INCOME_TURN) * 3 AND FUNDS_ONHAND < "
                                      "COST_TOTAL_LASTYEAR - INCOME_LASTYEAR) OR FUNDS_ONHAND < COST_TOTAL_TURN - "
                                      "COST_CONSTRUCTION - INCOME_TURN)",
                                      {company}, 0) > 0;
        if (short_) score = 5;
    });
    return score;
}

// Tests whether a bid is worth trying, without choosing a target. The filter is wider than the one
// in aitakeover, which also counts half the target's equity and wants a company founded more than
// ten years ago, so a positive score here can still end there without a bid.
float GameData::aitakeoverGoal(int company) {
    float score = 0;
    guarded("getting aitakeoverGoal..", [&] {
        const CashPosition c = cashPosition(*this, company);
        // Cash must exceed fifteen times the two-year profit, which itself must be positive: with
        // a profit of 10, funds of 151 pass. aitakeover repeats this test, because the goal may
        // run after the figures have changed.
        if (!(c.twoYearProfit > 0 && 15 * c.twoYearProfit < c.funds)) return;
        if (readInt64("SELECT COUNT(*) FROM CompanyList WHERE ID != 0 AND ID != ? AND ACTIVE = 1 AND STOCKS_PRICE > 0 AND "
                      "STOCKS_PRICE * STOCKS_ISSUED < ?",
                      {company, c.funds / 2}, 0) > 0)
            score = static_cast<float>(random_->nextIntUpTo(2));
    });
    return score;
}

// Picks one listed company at random and spends at most a tenth of the spare cash on it, offering
// more per share the larger the slice it wants.
void GameData::aiactuallytryingtobuystocks(int company) {
    guarded("getting aiactuallytryingtobuystocks..", [&] {
        const std::int64_t spare = cashPosition(*this, company).spare;
        struct Listed {
            int id;
            std::int64_t available, issued;
            double price;
        };
        std::vector<Listed> listed;
        // A price above 1 also keeps the division by pick.price below well defined.
        for (db::Query q = query("SELECT ID, STOCKS_AVALIABLE, STOCKS_ISSUED, STOCKS_PRICE FROM CompanyList WHERE "
                                 "STOCKS_AVALIABLE > 1 AND STOCKS_PRICE > 1 AND ACTIVE = 1");
             q.next();)
            listed.push_back({q.integer(0), q.int64(1), q.int64(2), q.real(3)});
        // Must come before the pick: with an empty list, size() - 1 would wrap to a huge index.
        if (listed.empty()) return;
        const Listed& pick = listed[random_->nextIntUpTo(static_cast<std::uint32_t>(listed.size() - 1))];
        // Spare cash of 1,000,000 at a price of 50 allows 2,000 shares. Negative spare cash gives
        // a negative count, which the check for at least one share turns into no purchase.
        const auto affordable = static_cast<std::int64_t>(static_cast<double>(spare) * 0.1 / pick.price);
        const std::int64_t shares = std::min(pick.available, affordable);
        const auto price = static_cast<float>(pick.price);
        // The premium is a third of the price times the fraction of the issue bought: 30% of the
        // shares at a price of 10 are offered at 11.
        const float offer = pick.issued != 0
                                ? static_cast<float>(shares) / static_cast<float>(pick.issued) * price / 3.0f + price
                                : price;
        if (shares >= 1) buyStock(company, pick.id, shares, offer);
    });
}

// Sells a slice of the company's own shares while it holds more than a quarter of its issue,
// otherwise one whole holding in another company. The asking price drops with the size of the
// sale.
void GameData::aiTryingToSellStocks(int company) {
    guarded("getting aiTryingToSellStocks..", [&] {
        std::int64_t issued = 0, selfOwned = 0, shares = 0;
        double price = 0;
        // Stays the company itself when its own shares are sold; the other branch replaces it with
        // the holding picked.
        int held = company;
        for (db::Query q = query("SELECT STOCKS_PRICE, STOCKS_ISSUED, STOCKS_SELFOWNED FROM CompanyList WHERE ID = ?",
                                 {company});
             q.next();) {
            price = q.real(0);
            issued = q.int64(1);
            selfOwned = q.int64(2);
        }
        if (issued != 0 && static_cast<double>(selfOwned) / static_cast<double>(issued) > 0.25) {
            // Sells 5% of the self-owned shares: with 1,000 issued and 300 self-owned, 15 go on
            // sale.
            shares = static_cast<std::int64_t>(static_cast<double>(selfOwned) * 0.05);
        } else {
            std::vector<std::pair<int, std::int64_t>> holdings;
            for (db::Query q = query("SELECT CompanyShares, Shares FROM StockOwnership WHERE CompanyID = ? AND Shares > 0",
                                     {company});
                 q.next();)
                holdings.emplace_back(q.integer(0), q.int64(1));
            if (holdings.empty()) return;
            const auto& pick = holdings[random_->nextIntUpTo(static_cast<std::uint32_t>(holdings.size() - 1))];
            held = pick.first;
            shares = pick.second;
            // Cleared so that a held company without a row is not priced with the seller's own
            // figures read above.
            price = 0;
            issued = 0;
            for (db::Query q = query("SELECT STOCKS_PRICE, STOCKS_ISSUED FROM CompanyList WHERE ID = ?", {held}); q.next();) {
                price = q.real(0);
                issued = q.int64(1);
            }
        }
        const auto p = static_cast<float>(price);
        // Mirrors the buyer's premium as a discount: selling 30% of the issue at a price of 10
        // asks 9.
        const float asked =
            issued != 0 ? p - static_cast<float>(shares) / static_cast<float>(issued) * (p / 3.0f) : p;
        sellStock(company, held, shares, asked);
    });
}

// Draws one cheap target, works out a bid from its price and equity, and then either takes it over
// at once or, when the player's stake blocks that, files a memo holding the whole bid for
// applyCorporateChoice to carry out later.
void GameData::aitakeover(int rival) {
    const int year = getCurrentYear(true), month = getCurrentTurn(true), now = year * 12 + month;
    guarded("getting aitakeover..", [&] {
        const CashPosition c = cashPosition(*this, rival);
        if (!(c.twoYearProfit > 0 && 15 * c.twoYearProfit < c.funds)) return;
        struct Target {
            int id;
            std::int64_t issued, equity;
            float price;
            std::string name;
        };
        // The target is the database's draw among the cheap listed companies.
        std::vector<Target> targets;
        for (db::Query q = query("SELECT ID, STOCKS_ISSUED, STOCKS_PRICE, COMPANY_NAME, EQUITY FROM CompanyList WHERE "
                                 "(EQUITY / 2) + (STOCKS_PRICE * STOCKS_ISSUED) < ? AND ACTIVE = 1 AND STOCKS_PRICE > 0 "
                                 "AND ID != 0 AND ID != ? AND FOUNDED < ? ORDER BY RANDOM() LIMIT 1",
                                 {c.funds / 2, rival, year - 10});
             q.next();)
            targets.push_back({q.integer(0), q.int64(1), q.int64(4), static_cast<float>(q.real(2)), q.text(3)});
        if (targets.empty()) return;
        const Target t = targets[0];
        // Only the shares the rival does not hold yet are paid for. The count is kept at 1 or more
        // because it divides the equity and the total below.
        std::int64_t n = t.issued - readInt64("SELECT CAST(TOTAL(Shares) AS INTEGER) FROM StockOwnership WHERE CompanyID = "
                                              "? AND CompanyShares = ?",
                                              {rival, t.id}, 0);
        if (n < 1) n = 1;
        const std::int64_t equity = t.equity < 1 ? 1 : t.equity;
        // Average earnings per share over the past year's history rows; a target without history
        // counts as 0 and so falls under the dearer formula.
        const double e = readReal("SELECT IFNULL(AVG(Eps), 0) FROM StockHistory WHERE CompanyID = ? AND Year * 12 + Turn > ?",
                                  {t.id, now - 12}, 0);
        const float perShareEquity = static_cast<float>(equity) / static_cast<float>(n);
        // A clear loss maker is bid for at about 1.2 times its price plus a fifth of the equity
        // per share, any other at about 1.5 times plus two fifths. With a price of 10, equity of
        // 40 per share and 100 shares to buy, that is about 2,000 against 3,100 before the random
        // spread.
        const std::int64_t total =
            e < -0.5 ? static_cast<std::int64_t>((random_->nextNormal(1.2, 0.1) * t.price + perShareEquity / 5.0) *
                                                 static_cast<double>(n))
                     : static_cast<std::int64_t>((random_->nextNormal(1.5, 0.15) * t.price + perShareEquity / 2.5) *
                                                 static_cast<double>(n));
        const float perShare = static_cast<float>(total) / static_cast<float>(n);
        // Compared with all funds on hand, debts not deducted.
        if (total >= c.funds) return;
        bool holds = false, blocks = false;
        std::int64_t m = 0;
        double paid = 0;
        for (db::Query q = query("SELECT Shares, SharePrice FROM StockOwnership WHERE CompanyID = 0 AND CompanyShares = ?",
                                 {t.id});
             q.next();) {
            holds = true;
            m = q.int64(0);
            paid = q.real(1);
        }
        // The share needed to block is drawn anew for each bid, between 40% and 50% of the issue:
        // with 1,000 shares and a draw of 0.05, the player blocks from 450 up. No draw is made
        // when the player holds nothing.
        if (holds) blocks = static_cast<double>(m) >= (0.5 - random_->nextRealExclusive(0.1)) * static_cast<double>(t.issued);
        // What the player would make on the stake at the bid: 100 shares bought at 12 and bid for
        // at 15 give 300. It is negative when the bid is below the price paid.
        const auto gain = static_cast<std::int64_t>(static_cast<float>(m) * perShare - static_cast<float>(m * paid));
        const double stake = t.issued != 0 ? static_cast<double>(m) / static_cast<double>(t.issued) * 100 : 1;
        if (blocks) {
            // One open bid per target: the player answers it before another rival may bid.
            if (readInt64("SELECT COUNT(*) FROM ActionChoices WHERE New = 1 AND Type = 9999 AND DataOne = ?",
                          {std::to_string(t.id)}, 0) > 0)
                return;
            events::ActionMemoRow memo;
            memo.type = 9999;
            memo.unitId = "0";
            // The order of these fields is a contract with applyCorporateChoice, which reads the
            // target, the rival, the total and the price per share back in that order and uses the
            // fifth text as the news item.
            memo.data[0] = std::to_string(t.id);
            memo.data[1] = std::to_string(rival);
            memo.data[2] = std::to_string(total);
            memo.data[3] = sixDecimals(perShare);
            memo.data[4] = formatText(word(1748), t.name, c.name, money(total));
            memo.choices[0] = {514, word(1397),
                               formatText(word(14496), c.name, t.name, twoDecimals(perShare), money(gain), twoDecimals(paid))};
            memo.choices[1] = {515, word(12392), formatText(word(14495), c.name, t.name)};
            memo.choices[2] = {516, word(12385), word(12386)};
            memo.actionDesc = formatText(word(14494), c.name, t.name, money(total), twoDecimals(perShare),
                                         twoDecimals(stake), twoDecimals(paid));
            events::insertActionMemo(*this, memo);
            return;
        }
        // A takeover that could not be made (it is undone whole) is not announced as done.
        if (!stockAcquisition(rival, t.id, total, perShare).empty()) return;
        addNewsItem(month, year, 1, word(1747), formatText(word(1748), t.name, c.name, money(total)), "buyout.jpg");
        if (holds)
            insertMemo(3, word(14492), formatText(word(14493), t.name, twoDecimals(perShare), c.name, money(gain)), month,
                       year, 0, "", 0, 0, true, 3);
    });
}

// Returns false when the stored data cannot be parsed or a spin-off fails, and true once the memo
// counts as answered, even if nothing changed. Choices 505 and 512 have their own branches; any
// other code carries out the stored takeover bid.
bool GameData::applyCorporateChoice(const ActionChoiceRecord& memo, int choice) {
    int first = 0, second = 0;
    if (choice == 505) {
        int marque = 0;
        if (!parseCompanyId(memo.DataThree, marque)) return false;
        // A marque no longer the company's is answered without effect.
        if (readInt64("SELECT COUNT(*) FROM CompanyList WHERE ID = ? AND OWNER_ID = ? AND ID != OWNER_ID",
                      {marque, memo.CompID}, 0) == 0)
            return true;
        if (!spinOffCompany(memo.CompID, marque, true, true, true, 0.15f, 7)) return false;
        // Reached only after the spin-off succeeded, so a failed one leaves the board's morale as
        // it was.
        run("UPDATE CompanyList SET BOARD_MORAL = BOARD_MORAL + 35 WHERE ID = ?", {memo.CompID});
        return true;
    }
    if (!parseCompanyId(memo.DataOne, first)) return false;
    if (choice == 512) {
        // A merger the company no longer qualifies for is answered without effect.
        consolidateCompanies(first, memo.DataTwo);
        return true;
    }
    char* end = nullptr;
    const long long total = std::strtoll(memo.DataThree.c_str(), &end, 10);
    // The empty text needs its own check: strtoll stops at once on "", where *end is already the
    // terminator, and it would pass as a valid 0. The price below is checked the same way.
    if (!parseCompanyId(memo.DataTwo, second) || memo.DataThree.empty() || *end != '\0') return false;
    const double perShare = std::strtod(memo.DataFour.c_str(), &end);
    if (memo.DataFour.empty() || *end != '\0') return false;
    // The bid as it was made: its total and price per share stand whatever the price is now.
    if (stockAcquisition(second, first, total, static_cast<float>(perShare)).empty())
        addNewsItem(getCurrentTurn(true), getCurrentYear(true), 1, word(1747), memo.DataFive, "buyout.jpg");
    return true;
}
