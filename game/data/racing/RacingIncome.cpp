// Money columns of the racing entries: the quarterly share of a multiple-teams series'
// teams among its entries, and every entry's racing income of the month.
#include <algorithm>
#include <optional>
#include <vector>

#include "data/core/GameData.h"

void GameData::racingTeamsMarqueSigning() {
    guarded("racingTeamsMarqueSigning", [&] {
        std::vector<int> series;
        for (db::Query q = query("SELECT DISTINCT Series FROM RacingBudget ORDER BY Series"); q.next();)
            series.push_back(q.integer(0));
        for (int id : series) {
            // A series without a row in Racing reads as 0 and is passed over too; entries of
            // skipped series keep their SignedTeams.
            if (readInt64("SELECT ManuInvolvement FROM Racing WHERE IndexID = ?", {id}, 0) != 2) continue;
            const double teams = static_cast<double>(readInt64("SELECT Teams FROM Racing WHERE IndexID = ?", {id}, 0));
            const double total = readReal("SELECT TOTAL(TeamSizeFocus) FROM RacingBudget WHERE Series = ?", {id}, 0);
            std::vector<std::pair<std::int64_t, double>> rows;
            // The rows are collected before the updates, so no read of RacingBudget is open while
            // its rows change.
            for (db::Query q = query("SELECT rowid, TeamSizeFocus FROM RacingBudget WHERE Series = ?", {id}); q.next();)
                rows.emplace_back(q.int64(0), q.real(1));
            for (const auto& [row, focus] : rows) {
                // When the focuses add up to 0 there is nothing to divide by, and each entry gets
                // just its one team.
                const double share = total == 0.0 ? 0.0 : focus / total;
                run("UPDATE RacingBudget SET SignedTeams = ? WHERE rowid = ?",
                    {static_cast<long long>(1.0 + share * teams), static_cast<long long>(row)});
            }
        }
    });
}

// Sets every entry's Income to 0, then pays those whose series races this month from three parts:
// signed teams, points and wins. It reads SignedTeams as stored, so racingTeamsMarqueSigning has
// to run first if changed focuses are to count.
void GameData::calculateRacingIncome() {
    guarded("calculateRacingIncome", [&] {
        const int month = getCurrentTurn(true);
        const int year = getCurrentYear(true);
        const int difficulty = getDifficulty();
        const float y102 = yearFactor1_02, y1032 = yearFactor1_032;
        std::int64_t winAmount, pointsAmount, fundingAmount;
        // The amounts are cut to whole numbers after the year factor: a factor of 1.5 makes 3500
        // into 5250. Only the lowest difficulty scales funding by a different factor than wins.
        if (difficulty <= 0) {
            winAmount = static_cast<std::int64_t>(y102 * 3500.0f);
            pointsAmount = static_cast<std::int64_t>(y102 * 20.0f);
            fundingAmount = static_cast<std::int64_t>(y1032 * 3500.0f);
        } else if (difficulty == 1) {
            winAmount = static_cast<std::int64_t>(y102 * 3000.0f);
            pointsAmount = static_cast<std::int64_t>(y102 * 16.0f);
            fundingAmount = winAmount;
        } else {
            winAmount = static_cast<std::int64_t>(y1032 * 2750.0f);
            pointsAmount = static_cast<std::int64_t>(y1032 * 12.0f);
            fundingAmount = winAmount;
        }
        const bool war = racingWorldAtWar();
        // Clearing comes before the war test, so a war month leaves 0 rather than the previous
        // month's income. The same holds for entries skipped in the loop.
        run("UPDATE RacingBudget SET Income = 0", {});
        if (war) return;
        struct Entry {
            std::int64_t row;
            int signedTeams, company, series;
        };
        std::vector<Entry> entries;
        for (db::Query q = query("SELECT rowid, SignedTeams, CompID, Series FROM RacingBudget ORDER BY IndexID, rowid");
             q.next();)
            entries.push_back({q.int64(0), q.integer(1), q.integer(2), q.integer(3)});
        // One percent is added per year after 1900: 1900 gives 1.0 and 1950 gives 1.5.
        const double yearMultiplier = (year - 1900) / 100.0 + 1.0;
        for (const Entry& e : entries) {
            // An empty optional means out of season, which a funding of 0 could not tell apart.
            // Both end months count: a season from 3 to 10 pays in months 3 and 10.
            std::optional<float> funding;
            for (db::Query q = query("SELECT Funding FROM Racing WHERE IndexID = ?1 AND StartTurn <= ?2 AND "
                                     "EndTurn >= ?2",
                                     {e.series, month});
                 q.next();) {
                funding = static_cast<float>(q.real(0));
                break;
            }
            if (!funding) continue;  // the series does not race this month
            // Without a history row for the month these stay 0 and only the funding part is paid.
            // Points above 300 count as 300.
            std::int64_t wins = 0, points = 0;
            for (db::Query q = query("SELECT PlayerWins, CAST(Points AS INTEGER) FROM RacingHistory WHERE Series = ? "
                                     "AND CompID = ? AND Turn = ? AND Year = ? ORDER BY rowid",
                                     {e.series, e.company, month, year});
                 q.next();) {
                wins = q.int64(0);
                points = std::min<std::int64_t>(q.int64(1), 300);
                break;
            }
            const float m = *funding;
            // Funding enters this part twice and at most 5 signed teams count. With both amounts
            // 4000, m 5 and 7 teams it is 20000 * 2 * 5 = 200000. At 20 a point, 100 points add
            // 10000, and 3 wins add 60000; the sum of 270000 becomes 405000 in 1950.
            const double fundingPart = static_cast<double>(static_cast<float>(fundingAmount) * m) *
                                       (static_cast<double>(m) / 5.0 + 1.0) * std::min(e.signedTeams, 5);
            const double pointsPart = static_cast<float>(pointsAmount * points) * m;
            const double winsPart = static_cast<float>(wins) * m * static_cast<float>(winAmount);
            const auto k = static_cast<std::int64_t>(fundingPart + pointsPart + winsPart);
            const auto income = static_cast<std::int64_t>(yearMultiplier * static_cast<double>(k));
            run("UPDATE RacingBudget SET Income = ? WHERE rowid = ?",
                {static_cast<long long>(income), static_cast<long long>(e.row)});
        }
    });
}
