// The month-end memos to the player: share holdings, problems that need attention, the
// catalogue's news of the year, and last year's sales.
#include <vector>

#include <fmt/format.h>

#include "data/core/GameData.h"
#include "data/core/LocalText.h"
#include "base/TextConversion.h"

namespace {

// The month after (month, year).
void nextMonth(int& month, int& year) {
    // The comma joins both assignments under the if, so the year moves only when the month wraps:
    // 12/1905 becomes 1/1906, while 5/1905 becomes 6/1905.
    if (++month > 12) month = 1, ++year;
}

// The id column of every row of a query, in database order. Read as integers, so a text
// stored in an id's place never becomes part of the SQL the ids are put into.
std::vector<std::int64_t> ids(db::SQLiteStatement& st, const std::string& sql) {
    // The rows are gathered and the query freed before anything is returned. Callers can then run
    // further queries on the same statement for each id, which would otherwise cut the row loop
    // short.
    std::vector<std::int64_t> out;
    st.Prepare(sql);
    while (st.FetchRow()) out.push_back(st.GetColumnInt64(0));
    st.FreeQuery();
    return out;
}

// Catalogue tables whose new entries are listed, with their kind word and the skill compared
// (0 chassis, 1 engine, 2 transmission).
struct NewComponents {
    // Each table named here must have Name, SkillReq and Year columns, since memoMakerAdvice
    // builds the same query for all of them.
    const char* table;
    int kindWord;
    // Used directly as an index into the three-element skills array in memoMakerAdvice, so it must
    // stay within 0 to 2.
    int skill;
};
const NewComponents kNewComponents[] = {
    {"ChassisFrameComponents", 1442, 0}, {"SuspensionComponents", 764, 0}, {"DrivetrainComponents", 1445, 0},
    {"LayoutComponents", 871, 1},        {"CylinderComponents", 872, 1},   {"FuelComponents", 3447, 1},
    {"ValveComponents", 1446, 1},        {"InductionComponents", 1447, 1}, {"GearboxComponents", 10846, 2},
    {"GearsComponents", 855, 2},
};

}  // namespace

// Builds one memo with a line for each company the player, company 0, holds shares in.
void GameData::memoStocksNews() {
    guarded("Exception Occured memoStocksNews.\n", [&] {
        auto& st = *statement_;
        // CompanyShares holds the id of the company whose shares are owned; it is matched against
        // CompanyList.ID below.
        auto held = ids(st, "SELECT CompanyShares FROM StockOwnership WHERE CompanyID = 0");
        // Leaves the lambda before any text is built, so a player without shares gets no memo.
        if (held.empty()) return;
        auto word = [&](int id) { return services_->getWord(id); };
        std::string lines;
        for (const std::int64_t company : held) {
            CompanyStockInfo info;
            getstockinfo(info, static_cast<int>(company), true, true);
            // priceChange is a ratio around 1: 1.05 gives 5 percent and 0.98 gives -2 percent.
            const float p = (info.priceChange - 1.0f) * 100.0f;
            st.Prepare("SELECT COMPANY_NAME, STOCKS_PRICE FROM CompanyList WHERE ID = ?");
            st.BindInt64(1, company);
            if (st.FetchRow()) {
                // Name and price are padded to fixed widths so that the lines form columns.
                lines += services_->padTextToWidth(st.GetColumnString(0) + ": ", 24);
                lines += services_->padTextToWidth(
                    formatMoney(word(114), fmt::format("{0:.2f}", st.GetColumnDouble(1))) + " ", 8);
            }
            st.FreeQuery();
            // A change of exactly zero is not above 0, so it takes word 2298, the same as a fall.
            lines += fmt::format("{0:.3f}", p) + "% " + word(p > 0 ? 2297 : 2298) + "\n";
        }
        // The turn number serves as the month. The memo is dated one month ahead, because it is
        // made at month end for the player to read in the next.
        int month = getCurrentTurn(true), year = getCurrentYear(true);
        nextMonth(month, year);
        insertMemo(4, word(2296), word(2299) + "\n\n" + lines, month, year, 0, "", 0, 0, false, 0);
    });
}

// Sends up to four separate memos, for branches, production lines, factories, and projects short
// of engineers. Each check starts a fresh list and sends nothing if it found nothing.
void GameData::memoMakerDiscrepancies() {
    guarded("Exception Occured memoMakerDiscrepancies.\n", [&] {
        auto& st = *statement_;
        auto word = [&](int id) { return services_->getWord(id); };
        int month = getCurrentTurn(true), year = getCurrentYear(true);
        nextMonth(month, year);
        // For single values such as a city id; 0 is what it passes to readInt64 as the last
        // argument. The cast assumes the ids fit in an int.
        auto intOf = [&](const std::string& sql) { return static_cast<int>(readInt64(sql, 0)); };

        std::string list = "\n";
        // Finds branches staffed below their current maximum: 9 of 10 is listed, 10 of 10 is not.
        auto branches = ids(st, "SELECT Branch_ID FROM BranchInfo WHERE Company_ID = 0 AND Employees < Current_Max_Employees");
        for (const std::int64_t b : branches)
            list += "\n" +
                    getCityNameFromID(intOf("SELECT City_ID FROM BranchInfo WHERE Branch_ID = " + longLongToString(b)));
        if (!branches.empty()) insertMemo(7, word(212), formatText(word(213), list), month, year, 0, "", 0, 0, false, 1);

        list = "\n";
        // A line without workers is reported only when all three contract columns are 0, so one
        // that has any contract is left out.
        auto lines = ids(st, "SELECT Index_ID FROM CarManufactor WHERE Company_ID = 0 AND Current_Employees = 0 AND "
                             "EngineContract = 0 AND ChassisContract = 0 AND GearboxContract = 0");
        for (const std::int64_t line : lines) {
            const std::string l = longLongToString(line);
            int city = intOf("SELECT City_ID FROM CarManufactor WHERE Index_ID = " + l);
            // Both ids are read into variables first, and each name lookup then runs its own
            // query, so no two queries overlap on the statement.
            int car = intOf("SELECT Car_ID FROM CarManufactor WHERE Index_ID = " + l);
            list += "\n" + getCarNameFromID(car, false) + " - " + getCityNameFromID(city);
        }
        if (!lines.empty()) insertMemo(7, word(215), formatText(word(216), list), month, year, 0, "", 0, 0, false, 1);

        list = "\n";
        // Selects the city and not the factory id, so two factories with low morale in one city
        // give two identical entries. The limit is exclusive: 79 is listed, 80 is not.
        auto factories = ids(st, "SELECT City_ID FROM FactoryInfo WHERE Company_ID = 0 AND APMorale < 80");
        for (const std::int64_t f : factories) {
            int city = static_cast<int>(f);
            list += "\n" + getCityNameFromID(city) + ", " + getCityCountryFromID(city);
        }
        if (!factories.empty())
            insertMemo(7, word(8039), formatText(word(8040), list), month, year, 0, "", 0, 0, false, 2);

        list = "\n";
        // Cars and the three kinds of component share one memo, so a flag records whether any of
        // the four queries found something; the list itself is never empty because it starts with
        // a newline.
        bool any = false;
        // Cars are reported when they have no engineers at all, whereas the components below are
        // reported as soon as they are under their maximum.
        for (const std::int64_t car : ids(st, "SELECT Car_ID FROM CarInfo WHERE Company_ID = 0 AND Engineers = 0 AND "
                                              "Completion_Time > 0")) {
            list += "\n" + formatText(word(220), getCarNameFromID(static_cast<int>(car), false), word(10842));
            any = true;
        }
        // The work-left column has a different name in each table, so it is listed beside the
        // table and id column. SQLite can bind values but not table or column names, which is why
        // these fixed strings are joined into the SQL and the id is bound.
        static const std::tuple<const char*, const char*, const char*, int> kDesigns[] = {
            {"ChassisInfo", "Chassis_ID", "Finished_Turns", 10844},
            {"EngineInfo", "Engine_ID", "finDate", 10845},
            {"GearboxInfo", "Gearbox_ID", "Finish_Turns", 10846}};
        for (const auto& [table, idColumn, time, kindWord] : kDesigns) {
            for (const std::int64_t id : ids(st, std::string("SELECT ") + idColumn + " FROM " + table +
                                                     " WHERE Company_ID = 0 AND Engineers < MaxEngineers AND " + time +
                                                     " > 0")) {
                std::string name;
                // A second query per id, possible because ids() has already released the first
                // one.
                st.Prepare(std::string("SELECT Name FROM ") + table + " WHERE " + idColumn + " = ?");
                st.BindInt64(1, id);
                if (st.FetchRow()) name = st.GetColumnString(0);
                st.FreeQuery();
                list += "\n" + formatText(word(220), name, word(kindWord));
                any = true;
            }
        }
        if (any) insertMemo(7, word(228), list, month, year, 0, "", 0, 0, true, 2);
    });
}

void GameData::memoMakerAdvice() {
    // The catalogue queries select by year alone, so running them every month would send the same
    // news twelve times.
    if (getCurrentTurn(true) != 1) return;
    guarded("Exception Occured memoMakerAdvice.\n", [&] {
        auto& st = *statement_;
        auto word = [&](int id) { return services_->getWord(id); };
        const std::string y = intToString(getCurrentYear(true));
        int month = getCurrentTurn(true), year = getCurrentYear(true);
        nextMonth(month, year);

        // Collected first and sent afterwards, so the query is freed before insertMemo is called.
        std::vector<std::string> newTypes;
        st.Prepare("SELECT CarType FROM CarTypes WHERE Year = " + y);
        while (st.FetchRow()) newTypes.push_back(st.GetColumnString(0));
        st.FreeQuery();
        for (const auto& type : newTypes)
            insertMemo(6, word(2648), formatText(word(2649), type), month, year, 0, "", 0, 0, true, 1);

        float rnd = 0, engine = 0, chassis = 0, transmission = 0, body = 0, lux = 0, safety = 0;
        // Fills seven skills of company 0, of which just the engine, chassis and transmission
        // values are used here.
        getRnDSkills(0, rnd, engine, chassis, transmission, body, lux, safety);
        // The order must match the skill numbers in kNewComponents: 0 chassis, 1 engine, 2
        // transmission.
        const float skills[3] = {chassis, engine, transmission};
        std::vector<std::string> lines;
        for (const auto& t : kNewComponents) {
            st.Prepare(std::string("SELECT Name, SkillReq FROM ") + t.table + " WHERE Year = " + y);
            while (st.FetchRow()) {
                // Meeting the requirement exactly is enough: with a skill of 40, a part that needs
                // 40 gets word 2653 and one that needs 41 gets word 2652.
                const double required = st.GetColumnDouble(1);
                lines.push_back(formatText(word(2650), word(t.kindWord), st.GetColumnString(0),
                                           word(required > skills[t.skill] ? 2652 : 2653)));
            }
            st.FreeQuery();
        }
        // Add-ons have no skill check, so they take word 2653 throughout, and their kind is the
        // Type column's own text instead of a word id.
        st.Prepare("SELECT Name, Type FROM AddonsComponents WHERE Year = " + y);
        while (st.FetchRow())
            lines.push_back(formatText(word(2650), st.GetColumnString(1), st.GetColumnString(0), word(2653)));
        st.FreeQuery();
        // A single item is sent as it is; several are joined with a blank line after each. With
        // none, neither branch runs and no memo is sent.
        if (lines.size() == 1) {
            insertMemo(6, word(2654), lines.front(), month, year, 0, "", 0, 0, true, 1);
        } else if (!lines.empty()) {
            std::string text;
            for (const auto& l : lines) text += l + "\n\n";
            insertMemo(6, word(2654), text, month, year, 0, "", 0, 0, true, 1);
        }

        std::string styles = word(2668) + "\n";
        // Needed because styles already holds its heading and so cannot show by being empty that
        // no model was found.
        bool any = false;
        st.Prepare("SELECT Name, Type FROM CarModels WHERE Year = " + y);
        while (st.FetchRow()) {
            styles += "\n" + services_->padTextToWidth(st.GetColumnString(1), 24) + " -- " + st.GetColumnString(0);
            any = true;
        }
        st.FreeQuery();
        if (any) insertMemo(6, word(2666), styles, month, year, 0, "", 0, 0, false, 0);
    });
}

void GameData::memoMakerAchievements() {
    // sold_last_year covers a whole year, so the report goes out once, in the first month.
    if (getCurrentTurn(true) != 1) return;
    guarded("Exception Occured memoMakerAchievements.\n", [&] {
        auto& st = *statement_;
        auto word = [&](int id) { return services_->getWord(id); };
        int month = getCurrentTurn(true), year = getCurrentYear(true);
        nextMonth(month, year);
        std::string lines;
        std::int64_t sum = 0;
        // Cars with the same BaseName are added up: rows with 100, 50 and NULL sold give one line
        // of 150. TOTAL gives 0 where SUM would give NULL, but its result is a real, hence the
        // CAST. The label uses BaseName when both id columns are -1 and Name otherwise.
        st.Prepare("SELECT CAST(TOTAL(sold_last_year) AS INTEGER) AS sold, CASE WHEN RebadgeBuyerPartID = -1 AND "
                   "RoyalityModel = -1 THEN Trim || ' ' || BaseName ELSE Trim || ' ' || Name END FROM CarInfo WHERE "
                   "Company_ID = 0 GROUP BY Company_ID, BaseName ORDER BY sold DESC");
        while (st.FetchRow()) {
            std::int64_t total = st.GetColumnInt64(0);
            sum += total;
            // Models that sold nothing are left out of the list; the sum is unaffected by them.
            if (total > 0)
                lines += fmt::format("{0:<30} {1}", st.GetColumnString(1) + ": ",
                                     addThousandsSeparators(longLongToString(total))) + "\n";
        }
        st.FreeQuery();
        // Sent even when nothing was sold, with a total of 0 and no lines. The text names the
        // previous year: made in month 1 of 1906, it reports on 1905 and is dated month 2 of 1906.
        insertMemo(8, word(231),
                   formatText(word(232), getCurrentYear(true) - 1, addThousandsSeparators(longLongToString(sum)), lines),
                   month, year, 1, "", 0, 0, true, 2);
    });
}
