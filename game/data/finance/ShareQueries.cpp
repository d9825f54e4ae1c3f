// What the player sees when looking at another company: the price of buying out the shares
// the player does not hold yet, whether the company can be merged into the player's and
// under what name, and a company's shareholders or holdings as text lines. Read only.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "base/Log.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"

// Prices the shares the player lacks from book equity, market price and earnings. Unlike a rival's
// bid it makes no random draw, so asking twice in the same state gives the same price. Equity,
// debts and shares are handed out only after the last query, so a failed read does not leave them
// half updated.
void GameData::getAcquistionInformation(int company, std::int64_t& equity, std::int64_t& debts, std::int64_t& shares,
                                        float& pricePerShare, std::int64_t& total) {
    const int now = getCurrentYear(true) * 12 + getCurrentTurn(true);
    guarded("getAcquistionInformation. ", [&] {
        std::int64_t e = 0, d = 0, n = 0;
        double price = 0;
        for (db::Query q = query("SELECT EQUITY, LOC_BALANCE + BONDAMOUNT + LOANS, STOCKS_ISSUED, STOCKS_PRICE FROM "
                                 "CompanyList WHERE ID = ?",
                                 {company});
             q.next();) {
            e = q.int64(0);
            d = q.int64(1);
            n = q.int64(2);
            price = q.real(3);
        }
        // Without this floor a company with negative equity would pull the total below what its
        // market price alone gives.
        if (e < 1) e = 1;
        // TOTAL yields 0.0 rather than NULL when the player holds nothing, so the whole issue is
        // then priced. A count below 1 is raised to 1 because n is a divisor further down.
        n -= readInt64("SELECT CAST(TOTAL(Shares) AS INTEGER) FROM StockOwnership WHERE CompanyID = 0 AND CompanyShares = ?",
                       {company}, 0);
        if (n < 1) n = 1;
        const auto eps = static_cast<float>(readReal(
            "SELECT IFNULL(AVG(Eps), 0) FROM StockHistory WHERE CompanyID = ? AND Year * 12 + Turn > ?", {company, now - 12},
            0));
        // From difficulty 2 up, the player pays a quarter more.
        const double difficulty = getDifficulty() < 2 ? 1.0 : 1.25;
        const float perShareEquity = static_cast<float>(e) / static_cast<float>(n);
        // A clear loss maker takes smaller multiples of equity and price, and its earnings do not
        // scale the total further.
        if (eps < -0.5f) {
            if (n >= 5)
                total = static_cast<std::int64_t>((perShareEquity / 5.0 + price * 1.3) * static_cast<double>(n) * difficulty);
        } else {
            // Earnings move the price by a tenth of their value: with equity of 5 and a price of
            // 10 per share, 100 shares and earnings of 1, the total is (2 + 17.5) * 100 * 1.1,
            // about 2,145. Earnings between -0.5 and 0 lower it by up to 5%.
            total = static_cast<std::int64_t>((perShareEquity / 2.5 + price * 1.75) * static_cast<double>(n) *
                                              (1.0 + eps / 10.0) * difficulty);
        }
        equity = e;
        debts = d;
        shares = n;
        pricePerShare = static_cast<float>(total) / static_cast<float>(n);
    });
}

namespace {

// Names are UTF-8: lengths and prefixes count characters, so no character is cut in two.
std::size_t characterCount(const std::string& text) {
    // Bytes of the form 10xxxxxx continue a character, so only the other bytes are counted: a
    // two-byte letter counts once.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Stops at the first byte of character k, counted from 0, so the k characters before it stay
// whole. The counter moves only on such first bytes, thanks to the short circuit. For "Éclair" and
// k = 2 the loop stops at byte 3 and returns "Éc". A text with k characters or fewer comes back
// complete.
std::string characterPrefix(const std::string& text, std::size_t k) {
    std::size_t end = 0;
    for (std::size_t seen = 0; end < text.size(); ++end)
        if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80 && seen++ == k) break;
    return text.substr(0, end);
}

}  // namespace

// Builds a name of at most 20 characters. The shortened forms draw from the game's generator, so
// each call can give another name and moves the random sequence on.
std::string GameData::mergedCompanyName(const std::string& player, const std::string& other) {
    auto prefix = [](const std::string& name, std::uint32_t k) { return characterPrefix(name, k); };
    const std::string combined = player + " " + other;
    if (characterCount(combined) <= 20) return combined;
    if (characterCount(player) >= 12) {
        // Both lengths are drawn in statements of their own, k2 first, because C++ leaves the
        // order of evaluation within one expression open and the seeded sequence would then depend
        // on it. Each is between 1 and 10, so the two parts together stay within 20.
        const std::uint32_t k2 = random_->nextIntUpTo(9) + 1;
        const std::uint32_t k1 = random_->nextIntUpTo(9) + 1;
        return prefix(player, k1) + prefix(other, k2);
    }
    // The player's name has at most 11 characters here and is kept whole; 5 to 9 characters of the
    // other name follow, which again ends at 20 or fewer.
    return player + prefix(other, random_->nextIntUpTo(4) + 5);
}

// A merger is possible once five years have passed since the recorded consolidation year and
// either the player holds more than half of the company or its figures are weak enough for it to
// approve. On refusal the stake stays 0 and the name empty, while years still tells how long it
// has been.
bool GameData::getMergerInfo(int company, float& stake, int& years, std::string& proposedName) {
    const int year = getCurrentYear(true), now = year * 12 + getCurrentTurn(true);
    bool possible = false;
    stake = 0;
    proposedName.clear();
    guarded("getMergerInfo. ", [&] {
        // Without a recorded consolidation year the default of 0 makes years the full calendar
        // year, so the waiting time counts as over.
        years = year - static_cast<int>(readInt64("SELECT CAST(GameInfo_Data AS INTEGER) FROM GameInfo WHERE "
                                                  "GameInfo_Varible = 'ConsolidationYear'",
                                                  {}, 0));
        if (years < 5) return;
        const std::int64_t held = readInt64(
            "SELECT IFNULL(Shares, 0) FROM StockOwnership WHERE CompanyID = 0 AND CompanyShares = ?", {company}, 0);
        std::int64_t issued = 0, equity = 0, playerIssued = 0, playerSelf = 0, playerEquity = 0;
        int founded = 0;
        std::string name, playerName;
        for (db::Query q = query("SELECT STOCKS_ISSUED, EQUITY, FOUNDED, COMPANY_NAME FROM CompanyList WHERE ID = ?",
                                 {company});
             q.next();) {
            issued = q.int64(0);
            equity = q.int64(1);
            founded = q.integer(2);
            name = q.text(3);
        }
        for (db::Query q = query("SELECT STOCKS_ISSUED, STOCKS_SELFOWNED, EQUITY, COMPANY_NAME FROM CompanyList WHERE "
                                 "ID = 0");
             q.next();) {
            playerIssued = q.int64(0);
            playerSelf = q.int64(1);
            playerEquity = q.int64(2);
            playerName = q.text(3);
        }
        // Exactly half is not a majority: 500 of 1,000 shares still need the company's approval,
        // 501 do not. An unlisted company cannot be held by majority.
        const bool majority =
            issued != 0 && static_cast<double>(held) / static_cast<double>(issued) > 0.5;
        if (!majority) {
            // SQLite turns a division by a zero price into NULL, which AVG leaves out, so such
            // months do not distort the yield.
            const double yield = readReal("SELECT IFNULL(AVG(Eps / SharePrice), 0) FROM StockHistory WHERE CompanyID = ? "
                                          "AND Year * 12 + Turn > ?",
                                          {company, now - 36}, 0);
            const double r1 = readReal("SELECT TOTAL(Revenues) FROM StockHistory WHERE CompanyID = ? AND Turn + Year * 12 "
                                       "> ?",
                                       {company, now - 14}, 0);
            const double r0 = readReal("SELECT TOTAL(Revenues) FROM StockHistory WHERE CompanyID = ? AND Turn + Year * 12 "
                                       "BETWEEN ? AND ?",
                                       {company, now - 24, now - 12}, 0);
            // All four must hold: a yield under 1%, equity under 65% of the player's (below 650
            // against 1,000), an age above ten years and falling revenues. A company without
            // history has both revenue sums at 0, fails r1 < r0 and so refuses.
            const bool approves = yield < 0.01 && static_cast<double>(playerEquity) * 0.65 > static_cast<double>(equity) &&
                                  year - founded > 10 && r1 < r0;
            if (!approves) return;
            logMessage("approve");
        }
        // Called only once the merger is allowed, so a refusal uses up no random draws.
        proposedName = mergedCompanyName(playerName, name);
        // An unlisted player is treated as having issued as many shares as the other company and
        // owning all of them; otherwise the player would bring nothing into the merged stake.
        if (playerIssued == 0) playerIssued = playerSelf = issued;
        // The stake is a percentage of both issues together. With 1,000 shares issued, 600 held
        // and an unlisted player it is 1,601 / 2,001, about 80%. The added 1 keeps the divisor
        // above zero when neither company has shares.
        stake = static_cast<float>(held + playerSelf + 1) / static_cast<float>(playerIssued + issued + 1) * 100.0f;
        possible = true;
    });
    return possible;
}

// With holdings set, lists what the company owns in others; otherwise lists who owns it, with the
// institutions as one more entry. Both ways fill the same entries, which are then sorted by stake
// and written one per line.
std::string GameData::getShareHoldersOrHoldingsForCompany(int company, bool holdings) {
    struct Entry {
        int id;
        std::string name;
        std::int64_t shares;
        // The stake is a fraction from here on and becomes a percentage only when the line is
        // written.
        float stake, price;
    };
    std::string text;
    guarded("getShareHoldersOrHoldingsForCompany. ", [&] {
        std::vector<Entry> entries;
        if (holdings) {
            // The left join keeps a holding whose company has no row; it appears with an empty
            // name and a stake of 0 instead of vanishing.
            for (db::Query q = query("SELECT o.CompanyShares, IFNULL(c.COMPANY_NAME, ''), o.Shares, o.SharePrice, "
                                     "IFNULL(c.STOCKS_ISSUED, 0) FROM StockOwnership o LEFT JOIN CompanyList c ON c.ID = "
                                     "o.CompanyShares WHERE o.CompanyID = ?",
                                     {company});
                 q.next();) {
                const std::int64_t issued = q.int64(4);
                entries.push_back({q.integer(0), q.text(1), q.int64(2),
                                   issued != 0 ? static_cast<float>(q.int64(2)) / static_cast<float>(issued) : 0.0f,
                                   static_cast<float>(q.real(3))});
            }
        } else {
            // Starts at 1 so that a company without a row still has a divisor; a row that says 0
            // is caught in stakeOf.
            std::int64_t issued = 1, institutional = 0;
            for (db::Query q = query("SELECT STOCKS_ISSUED, STOCK_INSTITUTIONAL_SHARES FROM CompanyList WHERE ID = ?",
                                     {company});
                 q.next();) {
                issued = q.int64(0);
                institutional = q.int64(1);
            }
            auto stakeOf = [&](std::int64_t shares) {
                return issued != 0 ? static_cast<float>(shares) / static_cast<float>(issued) : 0.0f;
            };
            for (db::Query q = query("SELECT o.CompanyID, IFNULL(c.COMPANY_NAME, ''), o.Shares, o.SharePrice FROM "
                                     "StockOwnership o LEFT JOIN CompanyList c ON c.ID = o.CompanyID WHERE "
                                     "o.CompanyShares = ?",
                                     {company});
                 q.next();)
                entries.push_back({q.integer(0), q.text(1), q.int64(2), stakeOf(q.int64(2)), static_cast<float>(q.real(3))});
            // Institutions have no row in StockOwnership, so they are added by hand, even with 0
            // shares. The id -1 marks the entry: its price of 1.0 is a filler, and the output
            // prints a word in its place.
            entries.push_back({-1, word(63), institutional, stakeOf(institutional), 1.0f});
        }
        // The stable sort keeps entries with equal stakes in the order they were read.
        std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.stake > b.stake; });
        for (const Entry& e : entries) {
            char price[64];
            std::snprintf(price, sizeof price, "%.2f", e.price);
            // Without the services the name is used unpadded, so the lines are complete but not
            // aligned.
            const std::string padded = services_ ? services_->padTextToWidth(e.name, 20) : e.name;
            text += padded + "  " +
                    formatText(word(14561), addThousandsSeparators(std::to_string(e.shares)), e.stake * 100.0f,
                               e.id == -1 ? word(108) : std::string(price)) +
                    "\n";
        }
    });
    return text;
}
