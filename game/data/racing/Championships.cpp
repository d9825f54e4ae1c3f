// The teams of a series, its champions and results of a year, and the season championship
// the month end writes once a year (before December), with the entries of ending series
// removed and the player told of titles, ending series and new ones.
#include <algorithm>
#include <vector>

#include "base/Log.h"
#include "data/core/GameData.h"
#include "data/racing/RacingSupport.h"

namespace {

// The teams of one series with their past titles and seasons; throws on a database error
// after filling out with what it read.
void readTeams(GameData& gd, int series, std::list<RacingTeamRecord>& out) {
    const int year = gd.getCurrentYear(true);
    // A null hold counts as 0, and teams held by a contract are left out. The rowid order matters
    // later: teams level on points keep it, so it settles ties.
    for (db::Query q = gd.query(std::string("SELECT ") + racing::kTeamColumns +
                                    " FROM RacingBudget WHERE Series = ? AND IFNULL(NMCContractHold, 0) = 0 ORDER BY rowid",
                                {series});
         q.next();) {
        RacingTeamRecord t;
        t.series = series;
        // The 0 is the column where the team's fields start; a query that selects something ahead
        // of kTeamColumns must pass a higher offset.
        racing::readTeam(q, 0, t);
        t.seasons = 1;
        out.push_back(t);
    }
    // A second pass, so the budget query is finished before the queries for each team begin.
    for (RacingTeamRecord& t : out) {
        // An aggregate without GROUP BY returns exactly one row, and TOTAL gives 0.0 rather than
        // null when nothing matches. A newcomer therefore gets 0 wins and 0 seasons here, then 1
        // season from the increment below; three recorded seasons become 4.
        for (db::Query q = gd.query("SELECT TOTAL(Wins), COUNT(*) FROM RacingChamps WHERE Series = ? AND CompID = ?",
                                    {series, t.compId});
             q.next();) {
            t.totalWins = static_cast<int>(q.real(0));
            t.seasons = q.integer(1);
        }
        // Adds this year's wins from the monthly history to those in the championship table: 5
        // recorded and 2 this year make 7.
        t.totalWins += static_cast<int>(
            gd.readInt64("SELECT CAST(TOTAL(PlayerWins) AS INTEGER) FROM RacingHistory WHERE Series = ? AND "
                         "CompID = ? AND Year = ?",
                         {series, t.compId, year}, 0));
        t.seasons += 1;  // the current season always counts
        // A vehicle takes precedence over an engine, and ids below 1 mean there is none. With
        // neither, the figures keep the record's defaults.
        if (t.carId >= 1) {
            for (db::Query q = gd.query("SELECT Rating_Performance, Rating_Drivability, Spec_HP, Spec_TopSpeed, "
                                        "Spec_AccellerationSix, Spec_Weight, Rating_Dependability FROM CarInfo "
                                        "WHERE Car_ID = ?",
                                        {static_cast<long long>(t.carId)});
                 q.next();) {
                t.carPerformance = static_cast<float>(q.real(0));
                t.carDrivability = static_cast<float>(q.real(1));
                t.carHp = q.integer(2);
                t.carTopSpeed = q.integer(3);
                t.carAcceleration = static_cast<float>(q.real(4));
                t.carWeight = q.integer(5);
                t.carDependability = q.integer(6);
            }
        } else if (t.engineId >= 1) {
            for (db::Query q = gd.query("SELECT hp, weight, fuelmilage, engineReliability FROM EngineInfo "
                                        "WHERE Engine_ID = ?",
                                        {static_cast<long long>(t.engineId)});
                 q.next();) {
                t.engineHp = q.integer(0);
                t.engineWeight = q.integer(1);
                t.engineFuelMileage = static_cast<float>(q.real(2));
                t.engineReliability = q.integer(3);
            }
            // Marks a team without a vehicle; the race scoring replaces -1 with its slowest
            // figure, 26. It is set even when the engine's row is not found.
            t.carAcceleration = -1.0f;
        }
    }
}

// The sort is stable, so teams level on points stay in the order they were read.
void byPointsDescending(std::vector<RacingTeamRecord>& teams) {
    std::stable_sort(teams.begin(), teams.end(),
                     [](const RacingTeamRecord& a, const RacingTeamRecord& b) { return a.points > b.points; });
}

}  // namespace

// The list is declared outside the lambda, so teams added before a database error remain in it.
std::list<RacingTeamRecord> GameData::getRacingTeamsForSeries(int series) {
    std::list<RacingTeamRecord> out;
    guarded("getting getRacingTeamsForSeries..", [&] { readTeams(*this, series, out); });
    return out;
}

// Needs no sort: processRaceChamps inserts each series by falling points, so rowid order puts the
// champion first. Only the wins, company, points, marque and team name are filled in.
std::list<RacingTeamRecord> GameData::getRacingChampsForSeries(int series, int year) {
    std::list<RacingTeamRecord> out;
    guarded("getting getRacingChampsForSeries..", [&] {
        for (db::Query q = query("SELECT Wins, CompID, CAST(Points AS INTEGER), Marque, TeamName FROM RacingChamps "
                                 "WHERE Series = ? AND Year = ? ORDER BY rowid",
                                 {series, year});
             q.next();) {
            RacingTeamRecord t;
            t.wins = q.integer(0);
            t.compId = q.integer(1);
            t.points = static_cast<float>(q.int64(2));
            t.marque = q.text(3);
            t.teamName = q.text(4);
            out.push_back(t);
        }
    });
    return out;
}

// Adds up a year's monthly rows into one record per company, then sorts by points. The series id
// is not set on these records.
std::list<RacingTeamRecord> GameData::getRacingResultsForSeries(int series, int year) {
    std::vector<RacingTeamRecord> teams;
    guarded("getting getRacingResultsForSeries..", [&] {
        // The company ids are collected first, so this query is finished before the one for each
        // company starts.
        std::vector<int> companies;
        for (db::Query q = query("SELECT DISTINCT CompID FROM RacingHistory WHERE Series = ? AND Year = ?",
                                 {series, year});
             q.next();)
            companies.push_back(q.integer(0));
        for (int company : companies) {
            RacingTeamRecord t;
            t.compId = company;
            std::int64_t points = 0;
            // Whole numbers only: the query's text is the one logged.
            const std::string text = "SELECT PlayerWins, CAST(Points AS INTEGER), Marque, TeamName FROM RacingHistory "
                                     "WHERE Series = " +
                                     std::to_string(series) + " AND Year = " + std::to_string(year) +
                                     " AND CompID = " + std::to_string(company) + " ORDER BY rowid";
            logMessage(text);
            for (db::Query q = query(text); q.next();) {
                t.wins += q.integer(0);
                // Each month's points were already cut to whole numbers by the query: two months
                // of 10.6 add up to 20, not 21.
                points += q.int64(1);
                // Overwritten on every row, so the latest month's marque and team name are the
                // ones kept.
                t.marque = q.text(2);
                t.teamName = q.text(3);
            }
            t.points = static_cast<float>(points);
            teams.push_back(t);
        }
    });
    // Sorting happens outside the guarded block, so companies gathered before an error are sorted
    // too.
    byPointsDescending(teams);
    return std::list<RacingTeamRecord>(teams.begin(), teams.end());
}

// Must run once a year: each call inserts a new set of championship rows. The order inside matters
// too, since the standings need the budget rows of ending series, which are deleted further down.
void GameData::processRaceChamps() {
    guarded("getting processRaceChamps..", [&] {
        const int year = getCurrentYear(true);
        const int month = getCurrentTurn(true);
        // War skips everything below: no champions, no removal of ending series and no notices.
        if (racingWorldAtWar()) return;
        // Starts one above the highest id in use; next++ then numbers the rows across all series.
        std::int64_t next = readInt64("SELECT MAX(IndexID) FROM RacingChamps", {}, 0) + 1;
        struct Series {
            int id;
            std::string name;
        };
        std::vector<Series> series;
        // Death is the first year without the series: one with Death 1951 still crowns a champion
        // in 1950. The name order also sets the order of the memos.
        for (db::Query q = query("SELECT IndexID, Name FROM Racing WHERE Year <= ? AND Death > ? ORDER BY Name",
                                 {year, year});
             q.next();)
            series.push_back({q.integer(0), q.text(1)});
        for (const Series& s : series) {
            std::list<RacingTeamRecord> list;
            readTeams(*this, s.id, list);
            // Besides saving work, this guards teams.front() below, which needs at least one team.
            if (list.empty()) continue;
            std::vector<RacingTeamRecord> teams(list.begin(), list.end());
            for (RacingTeamRecord& t : teams) {
                // Adds the year's history to the team's wins and points. Points are cut to whole
                // numbers row by row, wins only after summing. A team without history adds zeros
                // and still gets its championship row.
                for (db::Query q = query("SELECT CAST(TOTAL(PlayerWins) AS INTEGER), "
                                         "TOTAL(CAST(Points AS INTEGER)) FROM RacingHistory WHERE CompID = ? AND "
                                         "Series = ? AND Year = ?",
                                         {t.compId, s.id, year});
                     q.next();) {
                    t.wins += q.integer(0);
                    t.points += static_cast<float>(q.real(1));
                }
            }
            byPointsDescending(teams);
            // After the sort the first team is the champion and gets ManuChamp 1, the others 0. On
            // level points the earlier budget row takes the title.
            bool first = true;
            for (const RacingTeamRecord& t : teams) {
                run("INSERT INTO RacingChamps (IndexID, Series, CompID, Wins, ManuChamp, Year, Points, Marque, "
                    "CarID, EngineID, TeamName) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                    {static_cast<long long>(next++), s.id, t.compId, t.wins, first ? 1 : 0, year,
                     racing::sixDecimals(t.points), t.marque, static_cast<long long>(t.carId),
                     static_cast<long long>(t.engineId), t.teamName});
                first = false;
            }
            // Company 0 is the player, so a title memo is written only when the player's team
            // leads the series.
            if (teams.front().compId == 0) {
                // Dated next month: month 11 gives 12 of the same year, month 12 gives 1 of the
                // next.
                const int memoMonth = month + 1 > 12 ? 1 : month + 1;
                const int memoYear = month + 1 > 12 ? year + 1 : year;
                insertMemo(8, word(1762) + "!", racing::fill(word(3381), "\n" + s.name + "\n\n"), memoMonth,
                           memoYear, 0, "", 0, 0, true, 2);
            }
        }
        // Has to follow the championships: these series were still running this year, and
        // readTeams takes their teams from RacingBudget.
        run("DELETE FROM RacingBudget WHERE Series IN (SELECT IndexID FROM Racing WHERE Death = ?)", {year + 1});
        // Series whose last year this is, and series that begin next year.
        const struct {
            const char* sql;
            int headline, body;
        } notices[] = {{"SELECT Name FROM Racing WHERE Death = ? ORDER BY rowid", 3377, 3376},
                       {"SELECT Name FROM Racing WHERE Year = ? ORDER BY rowid", 3379, 3378}};
        for (const auto& notice : notices) {
            std::string names;
            for (db::Query q = query(notice.sql, {year + 1}); q.next();) names += q.text(0) + "\n";
            // One memo lists all the names, one to a line, and none is written when there are
            // none. It is dated month 12 of this year whatever the current month.
            if (!names.empty())
                insertMemo(8, word(notice.headline), word(notice.body) + "\n\n" + names, 12, year, 0, "", 0, 0, false,
                           0);
        }
        updatePlayerMaxRacingEngineers("0");
    });
}
