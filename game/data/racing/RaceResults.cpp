// The month's races: every team of a running series is scored from its funding, focuses,
// experience, signed teams and the figures of what it races, plus three draws; the five
// best scores share the month's races, every team gets points and a history row, its
// experience moves, and the player reads its results in one memo. A database error ends the
// month's races where they stand.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <vector>

#include "base/FastPow.h"
#include "base/Log.h"
#include "data/core/GameData.h"
#include "data/racing/RacingSupport.h"

namespace racing {

// Rounds by printing with six decimals and reading the text back: 1/300 becomes 0.003333.
double sixDecimals(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%f", value);
    return std::strtod(text, nullptr);
}

}  // namespace racing

namespace {

// The month's map fills this by position, so the field order is part of the contract. It differs
// from the query's: acceleration is column 5 there but third here.
struct CarFigures {
    float performance, drivability, acceleration;
    int hp, topSpeed, weight, dependability, fuel;
};
// Filled by position as well; the mileage is column 3 of the query but comes last here.
struct EngineFigures {
    int hp, weight, reliability;
    float fuelMileage;
};

// Races of the month: the season's tracks spread over its months, the remainder in the last.
int racesThisMonth(const RacingSeriesRecord& s, int month) {
    // With 14 tracks from month 3 to 9 the span is 6: months 3 to 8 run 14 / 6 = 2 races each and
    // month 9 runs 14 % 6 = 2, 14 in all. When the span divides the tracks evenly, the last month
    // has 0 races.
    const int span = s.end - s.start;
    if (span <= 0) return s.tracks;  // a one-month season runs all its tracks at once
    if (month == s.end) return s.tracks % span;
    return std::max(1, s.tracks / span);
}

}  // namespace

// Works in two stages: it reads and scores every running series in memory while queuing the
// updates, then runs the queue, writes the memo and clamps experience. The random draws are taken
// team by team, so changing the order of series, teams or draws changes the results for a given
// seed.
void GameData::etRacingResultGenerator() {
    // The statement run last, logged ahead of a database error.
    std::string last;
    // Stores the text in last and returns a reference to it. The next call overwrites that string,
    // so the reference must be used at once.
    auto sql = [&last](std::string text) -> const std::string& { return last = std::move(text); };
    auto runMonth = [&] {
        const int month = getCurrentTurn(true);
        const int year = getCurrentYear(true);
        // Only records the text; nothing is run here. If racingWorldAtWar throws, this is the
        // statement logged.
        sql("SELECT CAST(TOTAL(City_GOVERN) AS INTEGER) FROM CitiesInfo");
        if (racingWorldAtWar()) return;
        // Keeps the current year and the three before it: in 1950, rows before 1947 go. It runs
        // even in a month without races, but not during a war.
        run(sql("DELETE FROM RacingHistory WHERE Year < ?"), {year - 3});

        std::vector<RacingSeriesRecord> running;
        // Both season limits are inclusive, while Death is the first year without the series. The
        // numbered parameters let two values fill four places.
        for (db::Query q = query(sql(std::string(racing::kSeriesColumns) +
                                     " FROM Racing WHERE Year <= ?1 AND Death > ?1 AND StartTurn <= ?2 AND "
                                     "EndTurn >= ?2 ORDER BY rowid"),
                                 {year, month});
             q.next();)
            running.push_back(racing::readSeries(q));
        if (running.empty()) return;

        // Loads the figures of every raced vehicle once, keyed by id, instead of running a query
        // for each team.
        std::map<std::int64_t, CarFigures> cars;
        for (db::Query q = query(sql("SELECT Car_ID, Rating_Performance, Rating_Drivability, Spec_HP, Spec_TopSpeed, "
                                     "Spec_AccellerationSix, Spec_Weight, Rating_Dependability, Rating_Fuel FROM "
                                     "CarInfo WHERE Car_ID IN (SELECT CarID FROM RacingBudget)"));
             q.next();)
            cars[q.int64(0)] = {static_cast<float>(q.real(1)), static_cast<float>(q.real(2)),
                                static_cast<float>(q.real(5)), q.integer(3), q.integer(4), q.integer(6),
                                q.integer(7), q.integer(8)};
        std::map<std::int64_t, EngineFigures> engines;
        for (db::Query q = query(sql("SELECT Engine_ID, hp, weight, fuelmilage, engineReliability FROM EngineInfo "
                                     "WHERE Engine_ID IN (SELECT EngineID FROM RacingBudget)"));
             q.next();)
            engines[q.int64(0)] = {q.integer(1), q.integer(2), q.integer(4), static_cast<float>(q.real(3))};

        // Groups the teams by series in rowid order, which fixes the order in which they take
        // their draws and compete for places.
        std::map<int, std::vector<RacingTeamRecord>> teams;
        for (db::Query q = query(sql(std::string("SELECT Series, ") + racing::kTeamColumns +
                                     ", NMCCarContractGrantedID, NMCEngineContractGrantedID FROM RacingBudget "
                                     "WHERE IFNULL(NMCContractHold, 0) <> 1 ORDER BY rowid"));
             q.next();) {
            RacingTeamRecord t;
            t.series = q.integer(0);
            // The team's fields start at 1, behind Series. The contract ids are then read from 14
            // and 15, which holds only while kTeamColumns has 13 columns; adding one shifts both.
            racing::readTeam(q, 1, t);
            // Only the player's teams carry a contract id: the vehicle contract if it is not -1,
            // otherwise the engine contract.
            t.contractGrantedId = t.compId != 0 ? -1 : q.integer(14) != -1 ? q.integer(14) : q.integer(15);
            if (t.carId > 0) {
                auto c = cars.find(t.carId);
                if (c == cars.end()) continue;  // the vehicle is gone: no part this month
                t.carPerformance = c->second.performance;
                t.carDrivability = c->second.drivability;
                t.carHp = c->second.hp;
                t.carTopSpeed = c->second.topSpeed;
                t.carAcceleration = c->second.acceleration;
                t.carWeight = c->second.weight;
                t.carDependability = c->second.dependability;
                t.carFuel = c->second.fuel;
            } else if (t.engineId > 0) {
                auto e = engines.find(t.engineId);
                // As with vehicles, a team whose engine is gone takes no part.
                if (e == engines.end()) continue;
                t.engineHp = e->second.hp;
                t.engineWeight = e->second.weight;
                t.engineReliability = e->second.reliability;
                t.engineFuelMileage = e->second.fuelMileage;
                t.carAcceleration = -1.0f;
            }
            teams[t.series].push_back(t);
        }

        // The player's racing engineers: staffing (whole numbers divide as whole numbers) times morale.
        float engineers = 1.0f;
        for (db::Query q = query(sql("SELECT IFNULL(Employees / MaxEmployees, 0) * (Moral / 100) FROM Researching "
                                     "WHERE CompanyID = 0 AND Type = 5"));
             q.next();) {
            // Maps 0 to 1 onto 0.5 to 1, so poor staffing or morale at worst halves the factor.
            // Zero MaxEmployees makes the division null, which counts as 0 and gives 0.5; without
            // a matching row the factor stays 1.
            engineers = static_cast<float>(q.real(0)) * 0.5f + 0.5f;
            break;
        }

        // Updates wait here until every series is scored, so an error during scoring leaves
        // experience untouched and adds no history rows.
        std::vector<std::function<void()>> writes;
        std::string memoLines;
        const double y102 = yearFactor1_02;
        for (const RacingSeriesRecord& series : running) {
            auto found = teams.find(series.id);
            if (found == teams.end()) continue;
            std::vector<RacingTeamRecord>& list = found->second;
            const int races = racesThisMonth(series, month);
            const std::int64_t scale = racingBudgetRange(series.funding).second;

            // Places start at 0, so only a score above zero can take one. An empty place is -1,
            // because 0 is the player's id.
            float sum = 0.0f;
            float held[5] = {0, 0, 0, 0, 0};
            int holder[5] = {-1, -1, -1, -1, -1};
            for (RacingTeamRecord& t : list) {
                // Such a team takes no draws and competes for no place, but it stays in the list:
                // it still counts in n and gets a history row below.
                if (t.compId == 0 && t.contractGrantedId != -1 &&
                    readInt64(sql("SELECT Active FROM ContractsGranted WHERE IndexID = ?"), {t.contractGrantedId},
                              0) == 1)
                    continue;  // the player supplies under a running contract: not scored
                // Funding equal to the upper end of the series' range gives 2, half of it gives 1.
                const float q = static_cast<float>(t.teamFunding) / static_cast<float>(scale) * 2.0f;
                const float f = t.compId == 0 ? engineers : 1.0f;
                const int r1 = static_cast<int>(random().nextIntUpTo(5));
                const float g = t.driverFocus * 2.0f + t.teamFocus + t.teamGrowFocus + t.teamSizeFocus * 1.5f;
                // With all focuses at 0.5, g is 2.75; full funding (q = 2), a draw of 0 and f = 1
                // give 20 x (2 - 0.478), about 30.4. Heavy focus on little funding turns it
                // negative.
                const float base = static_cast<float>((r1 + 20) * (q - g / 5.75) * f);
                // A missing figure (-1) or anything above 26 counts as 26, worth (25 - 26) / 25 x
                // 30 = -1.2 points; a figure of 10 is worth 18.
                const double acceleration =
                    t.carAcceleration == -1.0f || t.carAcceleration > 26.0f ? 26.0 : t.carAcceleration;
                float s = 0.0f;
                if (series.supply == 1) {
                    // Power to weight is capped at 2, so it adds at most 20 points, and a weight
                    // of 0 gives 0 instead of a division by zero.
                    double w = t.carWeight == 0 ? 0.0 : std::min(2.0, static_cast<double>(t.carHp) / t.carWeight);
                    double power = t.carHp > 0 ? fasterPow(static_cast<float>(t.carHp), 1.15f) : 0.0;
                    s = static_cast<float>(power / (y102 * 10) * 3.5 + (25 - acceleration) / 25 * 30 + w * 10 +
                                           t.carDrivability / 100.0 * 36 + t.carPerformance / 100.0 * 12 +
                                           t.carTopSpeed / 250.0 * 30 + t.carFuel / 100.0 * 3 + base);
                } else if (series.supply == 2) {
                    // The cap is 10 here, so this ratio adds at most 50 points.
                    double w = t.engineWeight == 0
                                   ? 0.0
                                   : std::min(10.0, static_cast<double>(t.engineHp) / t.engineWeight);
                    s = static_cast<float>(t.engineReliability / 100.0 * (y102 * 3) + w * 5 +
                                           t.engineFuelMileage / 30.0 * 2 + t.engineHp / (y102 * 8) * 3.5 + base);
                } else {
                    // This draw is taken only in series that race neither supplied vehicles nor
                    // engines: teams here use three draws, the others two.
                    const int r2 = static_cast<int>(random().nextIntUpTo(10));
                    s = static_cast<float>(r2 + base + (t.teamGrowFocus - t.teamSizeFocus) * 4.5 +
                                           (q * 2.0 - t.driverFocus + t.teamFocus) * 15);
                }
                const int r3 = static_cast<int>(random().nextIntUpTo(10));
                // With all focuses at 0.5 the middle factor is 3.5 / 5 = 0.7; at q = 1.75, f = 1
                // and a draw of 0 this adds 10 x 0.7 = 7 to s.
                const float s2 = static_cast<float>(
                    (r3 + 10) *
                        ((t.driverFocus * 3.5 + t.teamFocus + t.teamGrowFocus + t.teamSizeFocus * 1.5) / 5) *
                        (q / 1.75) * f +
                    s);
                // Until the points are worked out below, this field holds the score. Experience
                // runs from 0 to 1, so it is worth up to 40.
                t.points = t.teamXp * 40.0f + s2 + static_cast<float>(t.signedTeams) * 3.0f + t.winFocus * 10.0f * f;
                sum += t.points;
                // The first place whose score this one beats is taken over; nobody moves down.
                for (int k = 0; k < 5; ++k)
                    if (t.points > held[k]) {
                        // Scores of 50, 60 and 55 in that order: 50 takes the first place, 60
                        // replaces it, and 55 takes the second.
                        held[k] = t.points;
                        holder[k] = t.compId;
                        break;
                    }
            }

            float divisor = held[0] + held[1] + held[2] + held[3] + held[4];
            // With no place taken, this avoids 0 / 0; each share is then 0.
            if (divisor == 0.0f) divisor = 1.0f;
            int won[5] = {};
            int left = races;
            for (int k = 0; k < 5; ++k) {
                // Each place takes its share of the races still left, not of the total. With 10
                // races and two places at 50 each, the first gets 5 and the second half of the
                // remaining 5, cut to 2, leaving 3.
                won[k] = static_cast<int>(held[k] / divisor * static_cast<float>(left));
                left -= won[k];
            }
            if (left > 0) {
                // The leftover goes to the first two places, the first getting the larger part: of
                // 3 left, h is 1, so the example ends at 7 and 3. A single leftover race goes to
                // the first.
                const int h = (left - left / 2) / 2;
                won[1] += h;
                won[0] += left - h;
            }

            const float n = static_cast<float>(list.size());
            for (RacingTeamRecord& t : list) {
                t.wins = 0;
                // Wins are matched by company id, and the first place that company holds is the
                // one that counts.
                for (int k = 0; k < 5; ++k)
                    if (holder[k] == t.compId) {
                        t.wins = won[k];
                        break;
                    }
                const float share = sum == 0.0f ? 1.0f : t.points / sum;
                // Four teams, 6 races, a quarter of the scores and 2 wins: 0.25 x 40 x 4 = 40 for
                // the races not won plus 6 x 2 x 4 = 48 for the wins, 88 points.
                float points = share * (10.0f * n) * static_cast<float>(races - t.wins) +
                               6.0f * static_cast<float>(t.wins) * n;
                // Replaces the score with the points; a negative score would otherwise give
                // negative points.
                t.points = std::max(0.0f, points);
                if (t.compId == 0)
                    memoLines += series.name + ": " +
                                 racing::fill(word(2318), t.wins, static_cast<std::int64_t>(t.points)) + "\n";
                // All focuses at 0.5 give (0.25 + 0.25 + 0 + 0 + 0.5) / 300, about 0.0033 a month.
                // Growth focus raises experience, the other focuses lower it.
                const double delta = ((0.75 - t.teamFocus) + (0.75 - t.driverFocus) + (t.teamGrowFocus - 0.5) +
                                      (0.5 - t.teamSizeFocus) + (1.0 - t.winFocus)) /
                                     300.0;
                // Copies the team, as the update runs after this loop. sql is held by reference,
                // which is fine because the queue is run before runMonth returns.
                writes.push_back([this, &sql, t, delta, month, year] {
                    run(sql("UPDATE RacingBudget SET TeamXP = TeamXP + ? WHERE Series = ? AND CompID = ? AND "
                            "TeamXP >= 0 AND TeamXP <= 1"),
                        {racing::sixDecimals(delta), t.series, t.compId});
                    run(sql("INSERT INTO RacingHistory (Series, CompID, PlayerWins, Points, Turn, Year, PlayerManu, "
                            "Marque, CarID, EngineID, TeamName) VALUES (?, ?, ?, ?, ?, ?, ' ', ?, ?, ?, ?)"),
                        {t.series, t.compId, t.wins, racing::sixDecimals(t.points), month, year, t.marque,
                         static_cast<long long>(t.carId), static_cast<long long>(t.engineId), t.teamName});
                });
            }
        }
        for (auto& write : writes) write();
        // Empty when the player has no team in a running series, and then no memo is written.
        if (!memoLines.empty()) {
            const int memoMonth = month == 12 ? 1 : month + 1;
            const int memoYear = month == 12 ? year + 1 : year;
            insertMemo(8, word(2320), word(2321) + "\n\n" + memoLines, memoMonth, memoYear, 0, "", 0, 0, false, 0);
        }
        // The monthly change can carry experience past either end, so it is brought back to 0 to
        // 1, the range the scoring and next month's update rely on.
        run(sql("UPDATE RacingBudget SET TeamXP = 0 WHERE TeamXP < 0"), {});
        run(sql("UPDATE RacingBudget SET TeamXP = 1 WHERE TeamXP > 1"), {});
    };
    guarded("getting etRacingResultGenerator..", [&] {
        try {
            runMonth();
        } catch (const db::SQLiteException&) {
            // Logs the statement, then rethrows so that guarded still sees the error. last is
            // declared outside runMonth so that it survives the unwinding.
            logMessage(last);
            throw;
        }
    });
}
