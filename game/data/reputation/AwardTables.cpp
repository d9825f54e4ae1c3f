// Read-only lists of the reputation records: a year's award table as HTML rows for the
// magazine, the companies of the marque catalogue, and the all-time vehicle superlatives.
#include <fmt/format.h>

#include "core/Units.h"
#include "base/PageEscaping.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"

namespace {

// Each method reads the database inside a lambda passed to guarded and fills a local captured by
// reference, so a return inside the lambda ends only the lambda and the method still returns what
// was gathered. The award and superlative methods take a 1-based selector, answer an out-of-range
// one with an empty string, and use selector minus one as the index into a fixed table. That table
// supplies text ids or query pieces, so its row order is part of the interface. Wording and units
// come from word, formatText and convertUnits.
const char* const kWideRow = "<tr><td colspan=\"2\" style=\"border: 1px solid black;\">";
// Both row openers leave a cell open, so kRowEnd closes either kind; a two-column row needs kCell
// between its values.
const char* const kRow = "<tr><td style=\"border: 1px solid black;\">";
const char* const kCell = "</td><td style=\"border: 1px solid black;\">";
const char* const kRowEnd = "</td></tr>";

// The award tables: the Location they show, their header and their vehicle-of-the-year text.
const struct {
    // Position matters here: table 1 reads Location 2 with header text 3597, and table 7 reads
    // Location 0. Reordering the entries changes what callers get for the same number.
    int location, header, ofTheYear;
} kAwardTables[] = {{2, 3597, 3598}, {5, 3605, 3606}, {4, 3603, 3604}, {1, 3599, 3600},
                    {3, 3601, 3602}, {6, 3607, 3608}, {0, 3609, 3610}};

}  // namespace

std::string GameData::getYearAwards(int table) {
    if (table < 1 || table > 7) return std::string();
    const auto& t = kAwardTables[table - 1];
    // The header is added before the guarded query, so a year without awards still gives a table
    // heading.
    std::string html = kWideRow + word(t.header) + kRowEnd;
    guarded("Exception Occured getYearAwards.\n", [&] {
        // A year's awards are shown from turn 12 of that year; before that the previous year's are
        // used. In turn 12 of 1950 this gives 1950, in turn 5 of 1950 it gives 1949.
        const int year = getCurrentTurn(true) == 12 ? getCurrentYear(true) : getCurrentYear(true) - 1;
        for (db::Query q = query("SELECT Catagory, CarName, Priority FROM YearAwards WHERE Location = ? AND Year = ? "
                                 "ORDER BY Priority DESC",
                                 {t.location, year});
             q.next();) {
            // Vehicle and category names are stored texts: escaped for the page.
            const std::string category = escapeHtmlText(q.text(0)), car = escapeHtmlText(q.text(1));
            // A non-zero Priority gives a row of category and car; zero marks the vehicle of the
            // year, a sentence across both columns. The descending order puts it after the
            // positive priorities.
            if (q.integer(2) != 0)
                html += kRow + category + kCell + car + kRowEnd;
            else
                html += kWideRow + formatText(word(t.ofTheYear), category, car) + kRowEnd;
        }
    });
    return html;
}

std::list<int> GameData::getAllCarCompaniesEver() {
    // The list starts with 0 and the query leaves out ID 0, so that entry comes first and is not
    // repeated. The others follow by name, limited to companies that are their own owner.
    std::list<int> companies{0};
    guarded("Exception Occured getAllCarCompaniesEver.\n", [&] {
        for (db::Query q = query("SELECT ID FROM CompanyList WHERE ACTIVE > -1 AND OWNER_ID = ID AND ID <> 0 "
                                 "ORDER BY COMPANY_NAME");
             q.next();)
            companies.push_back(q.integer(0));
    });
    return companies;
}

std::string GameData::getSuperlatives(int kind) {
    if (kind < 1 || kind > 17) return std::string();
    std::string text;
    guarded("Exception Occured getSuperlatives.\n", [&] {
        const WordLookup lookup = [this](int id) { return word(id); };
        auto units = [&](int category, const char* unit, float value) {
            return convertUnits(unitSettings(), lookup, category, unit, value, 0, false);
        };
        // Joins three neighbouring columns starting at the given index, so every query must select
        // the vehicle columns together and in order, after any value columns.
        auto words = [&](const db::Query& q, int from) {
            return q.text(from) + " " + q.text(from + 1) + " " + q.text(from + 2);
        };
        const char* const vehicle = "YearBuilt, Trim, Name";
        // The measured records: column and order, the unit kind and stored unit, the separator.
        const struct {
            // A null order means the kind needs its own query in the switch below. Entries must
            // stay in kind order, one for each of the 17 kinds.
            const char* order;
            int category;
            const char* unit;
            const char* separator;
        } measured[] = {
            {"Spec_Length DESC", 5, "in", " -- "},   {"Spec_Length", 5, "in", " -- "},
            {"Spec_Height DESC", 5, "in", " -- "},   {"Spec_Height", 5, "in", " -- "},
            {"Spec_Weight DESC", 4, "kg", " -- "},   {"Spec_Weight", 4, "kg", " -- "},
            {nullptr, 7, "cc", " --"},               {nullptr, 7, "cc", " --"},
            {"Spec_HP DESC", 2, "hp", " --"},        {nullptr, 0, "", "kg/hp --"},
            {"Spec_Torque DESC", 3, "ft-lbs", " -- "}, {nullptr, 0, "", "RPMs --"},
            {"Spec_Fuel DESC", 1, "mpg", " --"},     {nullptr, 0, "", " -- "},
            {nullptr, 0, "", " -- "},                {"Spec_TopSpeed DESC", 8, "km/h", " -- "},
            {nullptr, 0, "", "  -- "},
        };
        const auto& m = measured[kind - 1];
        if (m.order) {
            std::string column = m.order;
            // Cuts the sort direction off to get the column to select: "Spec_Length DESC" becomes
            // "Spec_Length". Without a space, find returns npos and the whole string is kept.
            column = column.substr(0, column.find(' '));
            for (db::Query q = query("SELECT " + column + ", " + vehicle + " FROM CarInfo ORDER BY " + m.order +
                                     " LIMIT 1");
                 q.next();)
                text = units(m.category, m.unit, static_cast<float>(q.real(0))) + m.separator + words(q, 1);
            return;
        }
        switch (kind) {
            case 7:
            case 8: {
                std::int64_t best = 0, engine = -1;
                // Only engines fitted to at least one car in CarInfo compete, and DISTINCT makes
                // each of them appear once however many cars share it.
                for (db::Query q = query("SELECT e.Engine_ID, e.size_cc FROM (SELECT DISTINCT Engine_ID FROM CarInfo) c "
                                         "JOIN EngineInfo e ON e.Engine_ID = c.Engine_ID WHERE e.UsesDisplacement = 1");
                     q.next();) {
                    const std::int64_t size = q.int64(1);
                    // Kind 7 seeks the largest size and kind 8 the smallest. A best of 0 means
                    // nothing is chosen yet, so kind 8 accepts its first engine: sizes 3000, 1200,
                    // 1500 set best to 3000, then 1200. Equal sizes keep the earlier engine.
                    if (kind == 7 ? size > best : (size < best || best == 0)) {
                        best = size;
                        engine = q.int64(0);
                        text = units(7, "cc", static_cast<float>(size));
                    }
                }
                // The id is still -1 when no engine was picked, and the text is then still empty.
                if (engine < 0) return;
                // Several cars may share the winning engine; the one with the lowest rowid is
                // named.
                for (db::Query q = query(std::string("SELECT ") + vehicle + " FROM CarInfo WHERE Engine_ID = ? "
                                                                           "ORDER BY rowid LIMIT 1",
                                         {static_cast<long long>(engine)});
                     q.next();)
                    text += std::string(" --") + words(q, 0);
                return;
            }
            case 10:
                // The Spec_HP filter keeps the division for the displayed figure from having a
                // zero divisor. Sorting uses whole-number quotients while the text shows the real
                // one: 1500 kg with 80 hp sorts as 18 and prints as 18.750.
                for (db::Query q = query(std::string("SELECT Spec_Weight, Spec_HP, ") + vehicle +
                                         " FROM CarInfo WHERE Spec_HP > 0 ORDER BY IFNULL(CAST(Spec_Weight AS INTEGER) "
                                         "/ CAST(Spec_HP AS INTEGER), 0) LIMIT 1");
                     q.next();)
                    text = fmt::format("{0:.3f}", static_cast<float>(q.real(0) / q.real(1))) + m.separator +
                           words(q, 2);
                return;
            case 12:
            case 17:
                // The column name is chosen from two literals and joined into the SQL, since a
                // bound parameter can't stand for a column. The value is shown as stored, without
                // unit conversion.
                for (db::Query q = query(std::string("SELECT ") + (kind == 12 ? "Spec_RPM" : "sold_all_time") + ", " +
                                         vehicle + " FROM CarInfo ORDER BY " +
                                         (kind == 12 ? "Spec_RPM" : "sold_all_time") + " DESC LIMIT 1");
                     q.next();)
                    text = q.text(0) + m.separator + words(q, 1);
                return;
            default: {  // 14 and 15: the quickest measured sprint
                const std::string column = kind == 14 ? "Spec_AccellerationSix" : "Spec_AccellerationHund";
                // Sorting ascending puts the shortest time first, so the filter is needed to stop
                // a car with a zero time from winning.
                for (db::Query q = query("SELECT " + column + ", " + vehicle + " FROM CarInfo WHERE " + column +
                                         " > 0 ORDER BY " + column + " LIMIT 1");
                     q.next();)
                    text = fmt::format("{0:.3f}", static_cast<float>(q.real(0))) + word(3593) + m.separator +
                           words(q, 1);
                return;
            }
        }
    });
    return text;
}
