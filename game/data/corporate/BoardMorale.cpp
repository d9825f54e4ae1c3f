// The board of the player's listed company: every quarter it weighs the last year's
// dividends, stock valuation and market value against the year before; an unhappy board
// not controlled by the company's own shareholding warns, demands a spin-off or a
// dividend, and at the bottom may dismiss the player.
#include <cstdio>
#include <vector>

#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"
#include "data/corporate/CorporateRecords.h"
#include "data/events/ActionMemoRow.h"

namespace {

// Rounds to two places, so 0.126 becomes "0.13". snprintf never writes past the 48 bytes; a longer
// number is cut off.
std::string twoDecimals(double v) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.2f", v);
    return buffer;
}

}  // namespace

// Averages company 0's StockHistory rows whose month number, Year * 12 + Turn, lies between from
// and to, both ends included. An aggregate without GROUP BY returns one row even when nothing
// matches, and IFNULL turns its nulls into 0, so a company without history compares as all zeros.
GameData::BoardYear GameData::boardYear(int from, int to) {
    BoardYear y;
    for (db::Query q = query("SELECT IFNULL(AVG(Divdend * TotalShares), 0), CAST(IFNULL(AVG(StockEval), 0) AS INTEGER), "
                             "CAST(IFNULL(AVG(SharePrice * TotalShares), 0) AS INTEGER), IFNULL(AVG(Eps), 0) FROM "
                             "StockHistory WHERE CompanyID = 0 AND Year * 12 + Turn BETWEEN ? AND ?",
                             {from, to});
         q.next();) {
        y.dividends = q.real(0);
        y.valuation = q.int64(1);
        y.marketValue = q.int64(2);
        y.earnings = q.real(3);
    }
    return y;
}

// Works on its arguments alone; the caller stores the result. For example, with m = 50, a lower
// dividend (-4), valuation going from 100 to 102 (no change) and market value from 100 to 108
// (+1.5) give 47.5.
float GameData::boardMoraleChange(float m, const BoardYear& last, const BoardYear& before) {
    if (last.dividends < before.dividends)
        m -= 4;
    else if (last.dividends > before.dividends)
        m += 1.5f;
    // No dividend although there are earnings and the valuation did not grow enough.
    if (last.dividends == 0 && last.earnings > 0 && static_cast<double>(before.valuation) * 1.05 > last.valuation)
        m -= 1.5f;
    // Any fall in valuation costs morale, but a rise counts only above 3 percent: from 100, 99
    // loses 4.5, 103 changes nothing and 104 gains 1.5.
    if (last.valuation < before.valuation)
        m -= 4.5f;
    else if (static_cast<double>(last.valuation) > static_cast<double>(before.valuation) * 1.03)
        m += 1.5f;
    // Market value has a wider neutral band: from 100, a result between 95 and 107 leaves morale
    // alone.
    if (static_cast<double>(before.marketValue) * 0.95 > static_cast<double>(last.marketValue))
        m -= 3.5f;
    else if (static_cast<double>(last.marketValue) > static_cast<double>(before.marketValue) * 1.07)
        m += 1.5f;
    return m < 0 ? 0.0f : m > 100 ? 100.0f : m;
}

// Updates the stored morale first, then runs through the reactions from the gravest to the
// mildest. They are not exclusive: a single call can dismiss the player, warn, and also demand a
// spin-off and a dividend, unless one of the early returns ends it.
void GameData::processPlayerBoardMoral() {
    const int now = getCurrentYear(true) * 12 + getCurrentTurn(true);
    // No money moves here: the morale and the memos written before a database error stay.
    guarded("processPlayerBoardMoral. ", [&] {
        float m = 0;
        std::int64_t issued = 0, selfOwned = 0;
        double price = 0;
        bool found = false;
        for (db::Query q = query("SELECT BOARD_MORAL, STOCKS_ISSUED, STOCKS_SELFOWNED, STOCKS_PRICE FROM CompanyList "
                                 "WHERE ID = 0");
             q.next();) {
            found = true;
            m = static_cast<float>(q.real(0));
            issued = q.int64(1);
            selfOwned = q.int64(2);
            price = q.real(3);
        }
        // Without a share price there is no listed stock to judge, so the stored morale stays as
        // it is.
        if (!found || price <= 0) return;
        const std::int64_t outstanding = issued - selfOwned;
        const double selfFraction = issued > 0 ? static_cast<double>(selfOwned) / static_cast<double>(issued) : 0.0;
        // The huge upper bound leaves this window open at the top: it takes all rows from twelve
        // months back onwards.
        const BoardYear last = boardYear(now - 12, 1 << 30);
        const BoardYear before = boardYear(now - 24, now - 12);
        m = boardMoraleChange(m, last, before);
        // Saved before the next test, so a contented board's morale is updated too. The board acts
        // only below 50 and while the company holds less than half of its issued shares itself.
        run("UPDATE CompanyList SET BOARD_MORAL = ? WHERE ID = 0", {sixDecimalValue(m)});
        if (!(m < 50 && selfFraction < 0.5)) return;
        // The random draw is made only when morale is below 1, and before canBeFired is looked at,
        // so that setting does not alter the sequence of random numbers.
        if (m < 1 && random_->nextIntUpTo(1) == 0 && canBeFired) playerFired = true;
        if (m < 10 && canBeFired) {
            events::ActionMemoRow memo;
            memo.type = 1003;
            memo.chosenChoice = "";
            memo.choices[0] = {499, word(291), word(14533)};
            memo.actionDesc = word(14532);
            events::insertActionMemo(*this, memo);
        }
        // At least two marques are needed. The size - 1 passed for the pick below shows that the
        // draw can return its upper bound, so this test passes about one time in five.
        if (m < 25 && random_->nextIntUpTo(4) == 3 && getNumberOfMarques(0) > 1) {
            std::vector<MarqueIdLogo> group;
            getMarqueIDs(group, 0, 2);
            // Returns from the whole step, so the dividend demand further down is skipped as well.
            if (group.empty()) return;
            const MarqueIdLogo& pick = group[random_->nextIntUpTo(static_cast<std::uint32_t>(group.size() - 1))];
            // The company's own row is never spun off; that quarter asks for nothing more.
            if (pick.id == 0) return;
            float fraction = 1.0f;
            const std::int64_t value = getMarqueSpinoffCostAndPercentage(0, pick.id, true, true, fraction, false);
            // The price is 7.5 percent of the player's cash plus the marque's value: with
            // 1,000,000 in cash and a value of 200,000 it is 275,000.
            const auto cost =
                static_cast<std::int64_t>(static_cast<double>(getCompanyCash(0)) * 0.5 * 0.15 + static_cast<double>(value));
            const int percentage = static_cast<int>((fraction + 0.5) * 100);
            const std::string name = getCompanyNameByID(pick.id);
            const std::string costText = addThousandsSeparators(std::to_string(cost));
            events::ActionMemoRow memo;
            memo.type = 1004;
            memo.chosenChoice = "";
            // The data fields carry plain digits and the id, while the texts shown to the player
            // use the version with separators.
            memo.data[0] = std::to_string(cost);
            memo.data[1] = name;
            memo.data[2] = std::to_string(pick.id);
            memo.choices[0] = {505, word(1397),
                               formatText(word(14530), name, costText, getCompanyNameByID(0), std::to_string(percentage))};
            memo.choices[1] = {506, word(14529), formatText(word(14528), name)};
            memo.actionDesc = formatText(word(14527), name, costText, std::to_string(percentage));
            events::insertActionMemo(*this, memo);
        }
        // Drawn before the one-in-four test below, so a normal value is used up whether or not a
        // demand follows.
        const double r = random_->nextNormal(0.05, 0.02);
        if (random_->nextIntUpTo(3) != 0) return;
        // The demand is a small share of last year's earnings: at 4.00 and r = 0.05 it is 0.20.
        // Negative earnings or a rare negative r give no positive amount and end the step at the
        // next line.
        float x = static_cast<float>(r * last.earnings);
        if (!(x > last.dividends) || x <= 0) return;
        // Keeps the two-decimal text from showing a demand of 0.00.
        if (x < 0.01f) x = 0.01f;
        // Shares the company holds itself are left out of the total: 1,000,000 outstanding at 0.20
        // make 200,000.
        const auto total = static_cast<std::int64_t>(static_cast<float>(outstanding) * x);
        const std::string xText = twoDecimals(x), totalText = addThousandsSeparators(std::to_string(total));
        events::ActionMemoRow memo;
        memo.type = 1002;
        // The demanded dividend per share as a plain number, never as statement text.
        memo.data[0] = xText;
        memo.choices[0] = {500, word(8029), formatText(word(14539), xText, totalText)};
        memo.choices[1] = {501, word(14538), word(14537)};
        memo.actionDesc = formatText(word(14536), xText, totalText);
        events::insertActionMemo(*this, memo);
    });
}

// Fills both strings for the dismissal text. Severance is 0.25 percent of equity, so 2,000,000
// gives 5,000; years is the current year less Starting_Year, so 1950 and 1900 give 50. If no
// company row is found, severance keeps what the caller put in.
void GameData::yourFiredMemo(std::string& years, std::string& severance) {
    guarded("yourFiredMemo. ", [&] {
        for (db::Query q = query("SELECT CAST(EQUITY * 0.0025 AS INTEGER) FROM CompanyList WHERE ID = 0"); q.next();)
            severance = addThousandsSeparators(std::to_string(q.int64(0)));
        const int year = getCurrentYear(true);
        if (auto start = readGameInfoValue("Starting_Year", true))
            years = std::to_string(year - static_cast<int>(start->integer));
        else
            years = std::to_string(year);
    });
}
