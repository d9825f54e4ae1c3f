// The rivals' racing decisions: whether the racing goal is worth running, entering a series
// with a team, leaving it, and whether a company owns a racing-grade engine or race vehicle
// for a series. A series without a displacement limit (-1) admits any size, for the rivals
// as for the player.
#include <algorithm>

#include "base/Log.h"
#include "data/core/GameData.h"
#include "data/racing/RacingSupport.h"

namespace {

// What a series asks of an engine (alias e) beyond its size: one admitted text per
// restriction, "-1" for none (any other text, the empty one too, is the one admitted value, as
// in the player's lists); bound as ?3 to ?5 after the company (?1) and vehicle type (?2).
struct EngineRules {
    // Held in the order cylinders, fuel, induction; kEngineRules ties each position to its own
    // parameter, so reordering one side means reordering the other.
    std::string texts[3];
};
// A statement that appends this must have EngineInfo in it under the alias e, and must already
// have an open WHERE clause, since the text starts with AND.
const char* const kEngineRules =
    " AND (?3 = '-1' OR e.Cylinders = ?3) AND (?4 = '-1' OR e.Fueltype = ?4) AND (?5 = '-1' OR e.Induction = ?5)";
// Needs CarInfo under the alias c. Statements about engines alone leave this out, so the vehicle
// type handed to firstId has no effect on them.
const char* const kCarType = " AND (?2 = '-1' OR c.CarType = ?2)";

EngineRules restrictions(const RacingSeriesRecord& s) {
    return EngineRules{{s.cylinderRestriction, s.fuelRestriction, s.inductionRestriction}};
}

bool limited(const RacingSeriesRecord& s) { return s.ccrestrict != -1; }

// A displacement window of the limit (low share to the limit, inclusive), or nothing without a limit.
std::string sizeWindow(const RacingSeriesRecord& s, double lowShare) {
    // The text is empty rather than a condition that is always true, so a caller can append the
    // result without checking for a limit first.
    if (!limited(s)) return std::string();
    // With a limit of 2000, a low share of 0.85 admits 1700 to 2000 and a share of 0.5 admits 1000
    // to 2000. Both ends count, unlike the racing-grade tests further down, which want an engine
    // strictly under the limit.
    return " AND e.size_cc >= " + std::to_string(lowShare * s.ccrestrict) + " AND e.size_cc <= " +
           std::to_string(s.ccrestrict);
}

// The first id a query finds, 0 for none; the company, the vehicle type ("-1" for any) and the
// restriction texts bound.
std::int64_t firstId(GameData& gd, const std::string& sql, int company, const std::string& carType,
                     const EngineRules& rules) {
    // The values are bound by position, so their order here fixes what ?1 to ?5 mean in every
    // statement passed in. A "SELECT 1" statement turns this into a yes or no test: 1 for a match,
    // 0 for none.
    for (db::Query q = gd.query(sql, {company, carType, rules.texts[0], rules.texts[1], rules.texts[2]}); q.next();)
        return q.int64(0);
    return 0;
}

// The reference year of the rivals' money checks: the year before while the month is January.
int referenceYear(GameData& gd) {
    const int year = gd.getCurrentYear(true);
    // Callers read the fiscals of the year before this one. In February 1910 that is 1909; in
    // January 1910 the reference is 1909 and the fiscals read are those of 1908. The horsepower
    // floor and engine age limits that use this year shift with it.
    return gd.getCurrentTurn(true) == 1 ? year - 1 : year;
}

// A company's money as the funding decisions see it. Without a fiscal row for the year, income and
// expenses stay at 0.
struct Fiscals {
    double funds = 0, income = 0, expenses = 0;
};

Fiscals fiscals(GameData& gd, int company, int fiscalYear, std::int64_t runningTotal) {
    Fiscals f;
    f.funds = gd.readReal("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = ?", {company}, 0);
    for (db::Query q = gd.query("SELECT Income, Expenses FROM YearlyFiscalsBreakdown WHERE CompanyID = ? AND Year = ?",
                                {company, fiscalYear});
         q.next();) {
        f.income = q.real(0);
        f.expenses = q.real(1);
        break;
    }
    // The racing money committed so far counts as an expense, so each series a company takes on
    // makes the next one harder to afford.
    f.expenses += static_cast<double>(runningTotal);
    return f;
}

}  // namespace

// Answers 3.5 when the racing goal is worth running and 0 otherwise, also for a company without
// funds or when the read fails. The one score serves both directions: a company that may enter a
// series and one that may have to leave.
float GameData::aiRacingGoalData(int company) {
    float score = 0.0f;
    guarded("aiRacingGoalData", [&] {
        const bool races = readInt64("SELECT COUNT(*) FROM RacingBudget WHERE CompID = ?", {company}, 0) > 0;
        for (db::Query q = query("SELECT COST_TOTAL_LASTYEAR, INCOME_LASTYEAR, COST_TOTAL_LASTTURN, INCOME_LASTTURN "
                                 "FROM CompanyList WHERE ID = ? AND FUNDS_ONHAND > 0",
                                 {company});
             q.next();) {
            const double c0 = static_cast<double>(q.int64(0)), i0 = static_cast<double>(q.int64(1));
            const double c1 = static_cast<double>(q.int64(2)), i1 = static_cast<double>(q.int64(3));
            // Last year and last turn must both agree. With costs of 100 in each, a company that
            // does not race needs income above 115 in both, and one that races counts as losing
            // when income is below 92 in both. Income above 130 in both qualifies whether it races
            // or not.
            const bool growing = i0 > 1.15 * c0 && i1 > 1.15 * c1 && !races;
            const bool losing = 0.92 * c0 > i0 && 0.92 * c1 > i1 && races;
            const bool thriving = i0 > 1.3 * c0 && i1 > 1.3 * c1;
            if (growing || losing || thriving) score = 3.5f;
            break;
        }
    });
    return score;
}

// Enters the company in a series if its money allows it, chance favours it and it has a fitting
// design. A preparedId of 1 or more is taken as the design without a search, so the caller must
// have matched it to the series; a lower one makes the method choose.
void GameData::aiStartFundRacing(int company, RacingSeriesRecord series, float aggression,
                                 std::int64_t& runningTotal, int preparedId) {
    // An aggression of 0.5 gives a slider from 0.05 to just under 0.55. The draw comes before the
    // checks, so it is used up even when no entry follows.
    const auto slider = static_cast<float>(std::min(1.0, random().nextRealExclusive(aggression) + 0.05));
    int marqueId = -1;
    const std::string marque = getRandomCompanyMarque(company, marqueId);
    // The last selection statement built, logged ahead of a database error.
    std::string built;
    auto start = [&] {
        const int year = referenceYear(*this);
        const Fiscals f = fiscals(*this, company, year - 1, runningTotal);
        // With expenses of 100, an income of 111 needs funds above 122.1. While rivals are being
        // established the money does not matter.
        if (!((f.income > 1.1 * f.expenses && f.funds > 1.1 * f.income) || establishingRivals)) return;
        if (random().nextIntUpTo(100) >= 50) return;
        // The least horsepower rises by two a year: 100 for 1900, 160 for 1930. The design must
        // exceed it.
        const int floorHp = 2 * year - 3700;
        const EngineRules rules = restrictions(series);
        std::int64_t car = 0, engine = 0;
        // The supply type decides what the entry must bring: 1 a vehicle, 2 an engine, 3 no design
        // at all. Any other type writes no entry.
        if (series.supply == 1) {
            if (preparedId < 1)
                built = "SELECT c.Car_ID FROM CarInfo c JOIN EngineInfo e ON e.Engine_ID = c.Engine_ID "
                        "WHERE c.Company_ID = ?1 AND c.Status > 0" +
                        std::string(kCarType) + " AND e.hp > " + std::to_string(floorHp) + sizeWindow(series, 0.5) +
                        kEngineRules + " ORDER BY c.Rating_Performance * 2 + c.Spec_HP * 3 DESC LIMIT 1";
            car = preparedId >= 1 ? preparedId : firstId(*this, built, company, series.cartype, rules);
            if (car < 1) return;
        } else if (series.supply == 2) {
            if (preparedId < 1)
                built = "SELECT e.Engine_ID FROM EngineInfo e WHERE e.Company_ID = ?1 AND e.Status = 1" +
                        sizeWindow(series, 0.85) + " AND e.hp > " + std::to_string(floorHp) + kEngineRules +
                        " ORDER BY e.hp DESC LIMIT 1";
            engine = preparedId >= 1 ? preparedId : firstId(*this, built, company, "", rules);
            if (engine < 1) return;
        } else if (series.supply != 3) {
            return;
        }
        // The slider is the share of the top of the series' budget range, so a top of 10000 and a
        // slider of 0.3 fund 3000.
        const float funding = static_cast<float>(racingBudgetRange(series.funding).second) * slider;
        const std::int64_t index = readInt64("SELECT MAX(IndexID) FROM RacingBudget", {}, 0) + 1;
        const auto winFocus = static_cast<float>(random().nextRealExclusive(1.0));
        // The side that is not supplied is stored as an empty text, not as 0, and the marque
        // doubles as the team name.
        run("INSERT INTO RacingBudget (IndexID, Series, CompID, FundingSlider, Funding, CarID, EngineID, WinFocus, "
            "Marque, TeamName, StartMonth, DeathMonth, SeriesFundMod) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {static_cast<long long>(index), series.id, company, racing::sixDecimals(slider),
             racing::sixDecimals(funding), car > 0 ? db::Value(static_cast<long long>(car)) : db::Value(""),
             engine > 0 ? db::Value(static_cast<long long>(engine)) : db::Value(""), racing::sixDecimals(winFocus),
             marque, marque, series.start, series.end, racing::sixDecimals(series.funding)});
        // Comes after the insert so that a failed insert adds nothing to the total. The sum is
        // made in float and truncated: 1000 plus 250.75 becomes 1250.
        runningTotal = static_cast<std::int64_t>(static_cast<float>(runningTotal) + funding);
    };
    guarded("getting aiStartFundRacing..", [&] {
        try {
            start();
        } catch (const db::SQLiteException&) {
            logMessage(built);
            // Passed on so that guarded still handles the failure; this handler only adds the
            // statement to the log.
            throw;
        }
    });
}

// Takes the company out of the series and its funding out of the running total. The total is
// worked out in a copy and handed back only if both the read and the delete succeed, so a failure
// leaves the caller's figure as it was.
void GameData::aiStopFundRacing(int company, RacingSeriesRecord series, std::int64_t& runningTotal) {
    std::int64_t total = runningTotal;
    if (guarded("\nException aiStopFundRacing.\n", [&] {
            // Has to run before the delete, which removes the amounts it reads. Every matching row
            // is subtracted, each truncated to a whole number.
            for (db::Query q = query("SELECT CAST(Funding AS INTEGER) FROM RacingBudget WHERE CompID = ? AND Series = ?",
                                     {company, series.id});
                 q.next();)
                total -= q.int64(0);
            run("DELETE FROM RacingBudget WHERE CompID = ? AND Series = ?", {company, series.id});
        }))
        runningTotal = total;
}

// Tells whether the company owns an active engine that could race in the series now. The tuning
// bounds are tighter than those for a vehicle's engine (0.8 against 0.75). The age test compares
// strictly: for 1910 an engine built in 1905 passes and one from 1904 does not.
bool GameData::aiRacingHasGoodEngine(int company, RacingSeriesRecord series, int year) {
    bool good = false;
    guarded("Processing aiRacingHasGoodEngine ", [&] {
        const EngineRules rules = restrictions(series);
        good = firstId(*this,
                       "SELECT 1 FROM EngineInfo e WHERE e.Company_ID = ?1 AND e.Status = 1" + sizeWindow(series, 0.85) +
                           " AND e.slider_torq > 0.8 AND e.slider_rpm > 0.8 AND e.slider_eco < 0.25 AND e.hp > " +
                           std::to_string(2 * year - 3700) + " AND e.yearbuilt + 6 > " + std::to_string(year) +
                           kEngineRules + " LIMIT 1",
                       company, "", rules) == 1;
    });
    return good;
}

// Works in two steps: find one recent race vehicle of the company whose engine fits the series,
// then judge that engine by itself. An engine exactly at the limit passes the first step, whose
// window includes it, and fails the second.
bool GameData::aiRacingHasGoodCar(int company, RacingSeriesRecord series, int year) {
    bool good = false;
    guarded("Processing aiRacingHasGoodCar ", [&] {
        const EngineRules rules = restrictions(series);
        const std::int64_t engine =
            firstId(*this,
                    "SELECT c.Engine_ID FROM CarInfo c JOIN EngineInfo e ON e.Engine_ID = c.Engine_ID WHERE "
                    "c.Company_ID = ?1 AND c.Status = 1 AND c.isRaceCar = 1 AND c.Scroll_TestPerform > 0.75 AND "
                    "c.YearBuilt + 6 > " +
                        std::to_string(year) + kCarType + sizeWindow(series, 0.5) + kEngineRules + " LIMIT 1",
                    company, series.cartype, rules);
        if (engine == 0) return;
        // Only the first vehicle's engine is judged, whoever made it: strictly under the limit,
        // tuned for racing.
        const std::string under = limited(series) ? " AND e.size_cc < " + std::to_string(series.ccrestrict) : "";
        // The ?1 = ?1 keeps the company parameter in the statement without filtering by maker, so
        // a bought engine can pass.
        good = firstId(*this,
                       "SELECT 1 FROM EngineInfo e WHERE ?1 = ?1 AND e.Engine_ID = " + std::to_string(engine) +
                           " AND e.Status = 1" + under +
                           " AND e.slider_torq > 0.75 AND e.slider_rpm > 0.75 AND e.slider_eco < 0.25 AND e.hp > " +
                           std::to_string(2 * year - 3700) + " AND e.yearbuilt + 6 > " + std::to_string(year) +
                           kEngineRules,
                       company, "", rules) == 1;
    });
    return good;
}

// Reviews an existing entry in three stages: raise, stop, cut. They are not exclusive. With income
// 100, expenses 100 and funds 200 all three conditions on money hold, so one call can raise the
// budget and then drop or cut the entry. A return inside the body skips the remaining stages but
// still reaches the hand-over of the total at the end.
void GameData::aiUpdateFunding(int company, RacingSeriesRecord series, std::int64_t& runningTotal, int preparedId) {
    std::int64_t total = runningTotal;
    // The last engine test or selection built, logged after a database error.
    std::string built;
    const bool done = guarded("getting aiUpdateFunding..", [&] {
        const int year = referenceYear(*this);
        const int floorHp = 2 * year - 3700;
        // Read once; the later stages judge by these figures even after a raise has changed the
        // total.
        const Fiscals f = fiscals(*this, company, year - 1, total);
        const float ceiling = static_cast<float>(racingBudgetRange(series.funding).second);
        const EngineRules rules = restrictions(series);
        // Shared by the helpers below: bestCar sets both, racingGrade reads the engine and write
        // stores whichever one the supply type calls for. They must be set before either of those
        // two is called.
        std::int64_t car = 0, engine = 0;
        float slider = 0.0f;
        bool passed = false;  // the racing-grade engine test of this call

        // The flag separates a missing entry from one whose slider is 0. If several rows match,
        // the last one read counts.
        auto stored = [&](bool& found) {
            float value = 0.0f;
            found = false;
            for (db::Query q = query("SELECT FundingSlider FROM RacingBudget WHERE CompID = ? AND Series = ?",
                                     {company, series.id});
                 q.next();) {
                value = static_cast<float>(q.real(0));
                found = true;
            }
            return value;
        };
        // Leaves the running total alone; aiStopFundRacing is the way out that also takes the
        // funding back.
        auto removeEntry = [&] { run("DELETE FROM RacingBudget WHERE CompID = ? AND Series = ?", {company, series.id}); };
        // One statement: the design goes in with its funding or not at all.
        auto write = [&](float funding, float newSlider) {
            // Numbered parameters let the design sit in the middle of the text yet be bound last,
            // so both forms share the first four values. The fifth is bound only when ?5 is in the
            // statement.
            const std::string funds = "UPDATE RacingBudget SET Funding = ?1, FundingSlider = ?2";
            const std::string rows = " WHERE CompID = ?3 AND Series = ?4";
            if (series.supply == 1 || series.supply == 2)
                run(funds + (series.supply == 1 ? ", CarID = ?5" : ", EngineID = ?5") + rows,
                    {racing::sixDecimals(funding), racing::sixDecimals(newSlider), company, series.id,
                     static_cast<long long>(series.supply == 1 ? car : engine)});
            else
                run(funds + rows, {racing::sixDecimals(funding), racing::sixDecimals(newSlider), company, series.id});
        };
        auto engineOfCar = [&](std::int64_t id) {
            return readInt64("SELECT Engine_ID FROM CarInfo WHERE Car_ID = ?", {static_cast<long long>(id)}, 0);
        };
        // The update's racing-grade test: no horsepower floor, strictly under the limit.
        auto racingGrade = [&] {
            const std::string under = limited(series) ? " AND e.size_cc < " + std::to_string(series.ccrestrict) : "";
            built = "SELECT 1 FROM EngineInfo e WHERE ?1 = ?1 AND e.Engine_ID = " + std::to_string(engine) +
                    " AND e.Status = 1 AND e.slider_torq > 0.75 AND e.slider_rpm > 0.75 AND e.slider_eco < 0.25 AND "
                    "e.yearbuilt + 6 > " +
                    std::to_string(year) + under + kEngineRules;
            return firstId(*this, built, company, "", rules) == 1;
        };
        // The order goes into the SQL as it stands, so pass only fixed expressions. Size and
        // engine restrictions are not checked here; racingGrade does that afterwards. When nothing
        // is found, car and engine keep their earlier values.
        auto bestCar = [&](const char* order) {
            for (db::Query q = query("SELECT c.Car_ID, c.Engine_ID FROM CarInfo c WHERE c.Company_ID = ?1 AND "
                                     "c.Status > 0 AND c.Spec_HP > ?2" +
                                         std::string(" AND (?3 = '-1' OR c.CarType = ?3) ORDER BY ") + order +
                                         " DESC LIMIT 1",
                                     {company, floorHp, series.cartype});
                 q.next();) {
                car = q.int64(0);
                engine = q.int64(1);
                return true;
            }
            return false;
        };
        // A lower share widens the search downwards: with a limit of 2000, the raise's 0.65 admits
        // engines from 1300 and the cut's 0.85 only from 1700.
        auto bestEngine = [&](double lowShare) {
            built = "SELECT e.Engine_ID FROM EngineInfo e WHERE e.Company_ID = ?1 AND e.Status = 1" +
                    sizeWindow(series, lowShare) + " AND e.hp > " + std::to_string(floorHp) + kEngineRules +
                    " ORDER BY e.hp DESC LIMIT 1";
            return firstId(*this, built, company, "", rules);
        };
        auto addFunding = [&](float funding, float sign) {
            total = static_cast<std::int64_t>(static_cast<float>(total) + sign * funding);
        };

        // Raise: a healthy company spends a little more, with its current best design.
        if (f.income * 1.25 > f.expenses && f.funds > f.income * 1.1 && random().nextIntUpTo(100) < 70) {
            if (series.supply == 1 || series.supply == 2 || series.supply == 3) {
                if (series.supply == 1) {
                    if (preparedId >= 1) {
                        car = preparedId;
                        engine = engineOfCar(car);
                    } else if (!bestCar("c.Rating_Performance * 2 + c.Spec_HP")) {
                        // Ends the whole update: the entry stays as it is and neither stop nor cut
                        // is considered.
                        return;
                    }
                    if (car < 1) return removeEntry();
                    if (!racingGrade()) return removeEntry();
                    passed = true;
                } else if (series.supply == 2) {
                    engine = preparedId >= 1 ? preparedId : bestEngine(0.65);
                    if (engine < 1) return removeEntry();
                }
                bool found = false;
                const float before = stored(found);
                // A slider of 0.5 becomes 0.51, and 1 is the cap. Without an entry it is 0, and
                // the update in write then matches no row.
                slider = found ? std::min(1.0f, before * 1.02f) : 0.0f;
                const float funding = ceiling * slider;
                // Last year's surplus must exceed the whole new budget, not just the increase.
                // Otherwise neither the design nor the funding is written.
                if (static_cast<float>(f.income - f.expenses) > funding) {
                    write(funding, slider);
                    addFunding(funding, 1.0f);
                }
            }
        }
        // Stop: a company in trouble leaves the series.
        if (f.expenses * 1.25 > f.income && f.funds < 5 * f.income && random().nextIntUpTo(100) < 50) {
            // Reads the funding from the table, so a raise written earlier in this call is
            // included in what leaves the total.
            aiStopFundRacing(company, series, total);
            return;
        }
        // Cut: money is tight, the budget shrinks by a quarter.
        if (f.income < f.expenses * 1.15 && f.funds < 8 * f.income) {
            if (series.supply == 1) {
                if (preparedId >= 1) {
                    car = preparedId;
                    engine = engineOfCar(car);
                } else {
                    bestCar("c.Rating_Performance");
                }
                if (car < 1) return removeEntry();
                if (!racingGrade() && !passed) return removeEntry();
            } else if (series.supply == 2) {
                if (preparedId >= 1) {
                    engine = preparedId;
                } else if (const std::int64_t e = bestEngine(0.85); e >= 1) {
                    // Replaces the engine only when the narrower search finds one; otherwise the
                    // engine chosen by a raise in this call stands.
                    engine = e;
                }
                if (engine < 1) return removeEntry();
            } else if (series.supply != 3) {
                return;
            }
            bool found = false;
            // Read again because a raise may just have changed it: 0.5 raised to 0.51 is cut to
            // 0.3825.
            const float before = stored(found);
            if (found) slider = before * 0.75f;
            const float funding = ceiling * slider;
            write(funding, slider);
            addFunding(funding, -1.0f);
            // Below a twentieth of the ceiling the entry is not worth keeping: 0.06 cut to 0.045
            // leaves the series. A missing entry also ends here with a slider of 0, and there is
            // then nothing to delete.
            if (slider < 0.05f) aiStopFundRacing(company, series, total);
        }
    });
    // What the call wrote before a database error stays, and so does its part of the running total.
    runningTotal = total;
    if (!done) logMessage(built);
}
