// Design development: every company's designs advance each month with their staffing and
// morale, the player hears of each finished design, and the racing engineers' limit follows
// the series the company races in.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "base/Log.h"
#include "data/core/GameData.h"

namespace {

// Lets one loop serve four tables whose columns are named differently. The strings are spliced
// into the SQL text, since table and column names can't be bound as values, so name may be a whole
// expression.
struct DesignTable {
    const char* table;
    const char* id;
    const char* counter;
    const char* year;  // set every month of development; null for vehicles
    const char* name;
    int kindWord;
};

// The tables are worked through in this order, vehicles last. A vehicle's name is built from two
// columns: trim "GT" and name "Comet" give "GT Comet".
const DesignTable kDesigns[] = {
    {"ChassisInfo", "Chassis_ID", "Finished_Turns", "YearBuilt", "Name", 10844},
    {"EngineInfo", "Engine_ID", "finDate", "yearbuilt", "Name", 10845},
    {"GearboxInfo", "Gearbox_ID", "Finish_Turns", "YearBuilt", "Name", 10846},
    {"CarInfo", "Car_ID", "Completion_Time", nullptr, "Trim || ' ' || Name", 10842},
};

}  // namespace

// Each design is updated first and then read back, so the finish test sees this month's counter.
// Designs of companies other than 0 advance in the same way but send no memo.
void GameData::rndResearch() {
    const int y = currentYear;
    // Memos carry the following month's date: turn 12 of 1950 gives month 13, which wraps to month
    // 1 of 1951. The year stored with the design remains the current one.
    int month = currentTurn + 1, memoYear = y;
    if (month > 12) month = 1, ++memoYear;
    guarded("\nException Occured rndResearch .\n", [&] {
        // Companies whose engineers, administration or researchers strike company-wide make no progress.
        const std::string striking = "(SELECT CompanyID FROM Strike WHERE TypeID = -1 AND Type IN (2, 3, 4, 5, 6, 9))";
        for (const DesignTable& t : kDesigns) {
            const std::string table = t.table, id = t.id, counter = t.counter;
            // Requiring a counter above 0 means a finished design isn't picked again, so its memo
            // is sent once.
            std::vector<std::int64_t> designs;
            for (db::Query q = query("SELECT " + id + " FROM " + table + " WHERE Status = 1 AND " + counter +
                                     " > 0 AND Company_ID NOT IN " + striking);
                 q.next();)
                designs.push_back(q.int64(0));
            // Takes staffing share times morale off the counter. With 10 left, 30 of 40 engineers
            // and morale 80, that is 10 - 0.75 * 0.8 = 9.4, rounded to 9. The cast keeps 30 / 40
            // from becoming 0 in integer division, and IFNULL turns the null from a MaxEngineers
            // of 0 into no progress.
            const std::string progress = "ROUND(" + counter + " - IFNULL(CAST(Engineers AS REAL) / MaxEngineers, 0) * "
                                         "(CAST(Moral AS REAL) / 100))";
            for (std::int64_t design : designs) {
                // Vehicles get their year only in the month they finish. SQL evaluates every SET
                // expression on the old row, so the CASE and the new counter start from the same
                // value.
                if (t.year)
                    run("UPDATE " + table + " SET " + counter + " = " + progress + ", " + t.year + " = ? WHERE " + id +
                            " = ?",
                        {y, design});
                else
                    run("UPDATE " + table + " SET YearBuilt = CASE WHEN " + progress + " <= 0 THEN ? ELSE YearBuilt "
                        "END, " + counter + " = " + progress + " WHERE " + id + " = ?",
                        {y, design});
                std::string name;
                bool finished = false;
                for (db::Query q = query("SELECT " + std::string(t.name) + " FROM " + table + " WHERE " + id +
                                         " = ? AND Company_ID = 0 AND " + counter + " <= 0",
                                         {design});
                     q.next();) {
                    name = q.text(0);
                    finished = true;
                }
                if (!finished) continue;
                std::string body = word(256);
                // The memo pattern is a text known only at run time, hence fmt::runtime. If its
                // placeholders don't fit, the exception is swallowed and the raw text is sent, so
                // the memo still goes out.
                try {
                    body = fmt::format(fmt::runtime(body), name, word(t.kindWord));
                } catch (const fmt::format_error&) {
                }
                insertMemo(6, word(255), body, month, memoYear, 0, "", 0, 0, true, 2);
                // A null year column is what marks the vehicle table here, so giving vehicles one
                // would also stop this step.
                if (!t.year && autoSell) InsertIntoCarDistroAI(0, static_cast<int>(design));
            }
        }
    });
}


void GameData::getResearchLineInfo(EmploymentLineInfo& info) {
    guarded("Creating getResearchLineInfo", [&] {
        info.firstNumber = 0;
        info.hqCity = getHQIDFromCompanyID(0);
        info.lowestWage = 1000000;
        // The active research lines; an empty set reads as zeros.
        for (db::Query q = query("SELECT TOTAL(Employees), TOTAL(MaxEmployees), MAX(Wages), MIN(Moral), MIN(Wages) FROM "
                                 "Researching WHERE CompanyID = 0 AND (Amount > 0 OR Type = 5)");
             q.next();) {
            info.staff = static_cast<int>(q.int64(0));
            info.maxStaff = static_cast<int>(q.int64(1));
            info.wage = q.integer(2);
            // Morale comes from the research lines alone; the design queries below don't read it.
            info.lowestMorale = q.integer(3);
            info.lowestWage = q.integer(4);
        }
        // The designs in development: chassis, engines, gearboxes, vehicles.
        const char* const designs[] = {
            "SELECT TOTAL(Engineers), TOTAL(MaxEngineers), MAX(Wages), MIN(Wages) FROM ChassisInfo WHERE Company_ID = 0 "
            "AND Finished_Turns > 0.01 AND Status = 1",
            "SELECT TOTAL(Engineers), TOTAL(MaxEngineers), MAX(Wages), MIN(Wages) FROM EngineInfo WHERE Company_ID = 0 "
            "AND finDate > 0.01 AND Status = 1",
            "SELECT TOTAL(Engineers), TOTAL(MaxEngineers), MAX(Wages), MIN(Wages) FROM GearboxInfo WHERE Company_ID = 0 "
            "AND Finish_Turns > 0.01 AND Status = 1",
            "SELECT TOTAL(Engineers), TOTAL(MaxEngineers), MAX(Wages), MIN(Wages) FROM CarInfo WHERE Company_ID = 0 AND "
            "Completion_Time > 0.01 AND Status = 1"};
        for (const char* sql : designs)
            for (db::Query q = query(sql); q.next();) {
                // A total without GROUP BY returns a row even for an empty table. Skipping it
                // keeps its empty wage, read as 0, from pulling a lowest wage of 900 down to 0.
                if (q.int64(1) == 0) continue;
                info.staff += static_cast<int>(q.int64(0));
                info.maxStaff += static_cast<int>(q.int64(1));
                info.wage = std::max(info.wage, q.integer(2));
                info.lowestWage = std::min(info.lowestWage, q.integer(3));
            }
        if (info.lowestWage == 1000000) info.lowestWage = 0;
    });
}

// The player's racing engineers are limited by the series it races in: one more than each
// series' funding level, summed; engineers above the limit leave.
void GameData::updatePlayerMaxRacingEngineers(const std::string& company) {
    guarded("\nException updatePlayerMaxRacingEngineers.\n", [&] {
        char* end = nullptr;
        const long id = std::strtol(company.c_str(), &end, 10);
        // strtol stops at the first character it can't use, so "12a" is refused. An empty text
        // would pass the end test and needs its own check.
        if (company.empty() || *end != '\0') {
            logMessage("updatePlayerMaxRacingEngineers: no company \"" + company + "\"");
            return;
        }
        // Each series adds its funding plus one: levels 2 and 0 give 3 + 1 = 4. The sum is cut to
        // a whole number after every row. With no series it stays 0, and all racing engineers
        // leave.
        std::int64_t total = 0;
        for (db::Query q = query("SELECT r.Funding FROM RacingBudget b JOIN Racing r ON r.IndexID = b.Series "
                                 "WHERE b.CompID = ? ORDER BY b.rowid",
                                 {id});
             q.next();)
            total = static_cast<std::int64_t>(static_cast<double>(total) + q.real(0) + 1.0);
        run("UPDATE Researching SET MaxEmployees = ? WHERE CompanyID = ? AND Type = 5",
            {static_cast<long long>(total), id});
        // Has to run after the limit is stored, because it compares staff with the new
        // MaxEmployees.
        run("UPDATE Researching SET Employees = MaxEmployees WHERE CompanyID = ? AND Type = 5 AND "
            "Employees > MaxEmployees",
            {id});
    });
}
