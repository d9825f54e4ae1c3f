#include "data/core/SavedRanges.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "db/Query.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteException.h"
#include "db/SQLiteStatement.h"
#include "data/core/SaveFileFigures.h"
#include "data/core/Schema.h"

namespace data {

bool SavedRange::holds(double value) const {
    return std::isfinite(value) && value >= low && value <= high && (!whole || value == std::floor(value));
}

const std::vector<SavedRange>& savedRanges() {
    static const std::vector<SavedRange> ranges = {
        // The calendar, as the office's year jumper allows it.
        {"Current_Year", kFirstYear, kLastYear, true, true},
        {"Current_Turn", 1, 12, true, true},
        {"Starting_Year", kFirstYear, kLastYear, true},
        // The years of the player's last share issue and of the last consolidation: 0 until then.
        {"IssueStocks_LastYear", 0, kLastYear, true},
        {"ConsolidationYear", 0, kLastYear, true},
        // The world rates: the turn events editor writes 0 to 99.99, the random history 0.01 to 2.
        {"Current_GlobalInterestRate", 0, 100},
        {"Current_GlobalCarPriceRate", 0, 100},
        {"Current_GlobalBuyRate", 0, 100},
        {"Current_GlobalStockRate", 0, 100},
        {"Current_PensionGrowthRate", 0, 100},
        {"Current_GlobalGasRate", 0, 100},
        // The year's fuel price: its base in the years 1800 to 2200 times a gas rate of 0 to 100.
        {"Current_GlobalGasPrice", -1000, 1000},
        // The world's vehicle figures, which no rule changes.
        {"Current_GlobalLengths", 0, 1000000},
        {"Current_GlobalWidth", 0, 1000000},
        {"Current_GlobalWeight", 0, 1000000},
        {"Current_GlobalTow", 0, 1000000},
        {"Current_GlobalEngineCCs", 0, 1000000},
        // The new game's sliders, a little beyond their ends for the six decimals they are kept in.
        {"MoneyBooster", 0.8 - 1e-6, 2.3 + 1e-6},
        {"PopulationBooster", 1.0 - 1e-6, 3.05 + 1e-6},
        {"AIDesignVehicleAmount", 0.5 - 1e-6, 1.5 + 1e-6},
        {"CustomerFluctuation", -0.25 - 1e-6, 0.25 + 1e-6},
        {"RnDEstimationGap", -1e-6, 0.25 + 1e-6},
        {"ContractUnitPriceMod", 0.8 - 1e-6, 1.8 + 1e-6},
        // The factory wage drift: (year - 1899) x 0.005 plus at most 0.25 when a game starts,
        // 0.005 more a year played; -0.5 to 1.8 over the calendar's years, with room beyond.
        {"FactoryWageDrift", -1, 3},
    };
    return ranges;
}

const SavedRange* savedRange(const std::string& key) {
    for (const SavedRange& r : savedRanges())
        if (key == r.key) return &r;
    return nullptr;
}

const std::vector<ColumnRanges>& savedColumnRanges() {
    static const std::vector<ColumnRanges> tables = {
        {"CompanyList", {{"FOUNDED", kFirstStoredYear, kLastStoredYear}, {"DEATH", kFirstStoredYear, kLastStoredYear}}},
        {"ChassisInfo", {{"YearBuilt", kFirstStoredYear, kLastStoredYear}}},
        {"EngineInfo", {{"yearbuilt", kFirstStoredYear, kLastStoredYear}}},
        {"GearboxInfo", {{"YearBuilt", kFirstStoredYear, kLastStoredYear}}},
        {"CarInfo", {{"YearBuilt", kFirstStoredYear, kLastStoredYear}}},
    };
    return tables;
}

namespace {

bool sameName(const std::string& a, const char* b) {
    return a.size() == std::strlen(b) &&
           std::equal(a.begin(), a.end(), b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

const SavedRange* savedColumnRange(const std::string& table, const std::string& column) {
    for (const ColumnRanges& t : savedColumnRanges())
        if (sameName(table, t.table))
            for (const SavedRange& c : t.columns)
                if (sameName(column, c.key)) return &c;
    return nullptr;
}

bool readStoredNumber(const std::string& text, double& value) {
    if (text.empty() || text.find_first_not_of("0123456789+-.eE") != std::string::npos) return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size();
}

namespace {

// A value as a message shows it: a text in quotes and cut short, NULL, a blob.
std::string shown(db::ColumnType type, const std::string& text) {
    if (type == db::ColumnType::Null) return "NULL";
    if (type == db::ColumnType::Blob) return "a blob";
    if (type != db::ColumnType::Text) return text;
    constexpr std::size_t kLongest = 32;
    return "\"" + (text.size() > kLongest ? text.substr(0, kLongest) + "..." : text) + "\"";
}

// How the rules may read one value of a numeric column: as the number its readers get from
// it (a text reads as the number it begins with, or 0), and whether it is a number at all.
// Two calls of SQLite's per number: the scan of a long game reads millions.
struct Reading {
    bool null, number;
    double value;
};
inline Reading readingOf(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER: return {false, true, static_cast<double>(sqlite3_value_int64(v))};
        case SQLITE_FLOAT: return {false, true, sqlite3_value_double(v)};
        case SQLITE_NULL: return {true, false, 0};
        default: {
            // A text that spells a number becomes it; any other reads as the number it begins with.
            const int type = sqlite3_value_numeric_type(v);
            return {false, type == SQLITE_INTEGER || type == SQLITE_FLOAT, sqlite3_value_double(v)};
        }
    }
}

// The figures of one column over a table's rows.
struct Extremes {
    double low, high, nonNumbers;
};
constexpr int kMostArguments = 100;  // below SQLite's limit of 127 arguments a function
struct ExtremesState {
    bool started;
    int columns;
    Extremes figures[kMostArguments];
};

// vt_extremes(c1, ..., cn), an aggregate: for each argument over the rows, the least and the
// greatest number its readers get from it and how many of its values are no number, as a blob
// of n figures. NULLs are passed over.
void extremesStep(sqlite3_context* context, int count, sqlite3_value** values) {
    auto* state = static_cast<ExtremesState*>(sqlite3_aggregate_context(context, sizeof(ExtremesState)));
    if (!state) return sqlite3_result_error_nomem(context);
    if (!state->started) {
        state->started = true;
        state->columns = std::min(count, kMostArguments);
        for (int i = 0; i < state->columns; ++i)
            state->figures[i] = {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(), 0};
    }
    for (int i = 0; i < state->columns; ++i) {
        const Reading r = readingOf(values[i]);
        if (r.null) continue;
        Extremes& e = state->figures[i];
        e.nonNumbers += r.number ? 0 : 1;
        e.low = std::min(e.low, r.value);
        e.high = std::max(e.high, r.value);
    }
}

void extremesFinal(sqlite3_context* context) {
    auto* state = static_cast<ExtremesState*>(sqlite3_aggregate_context(context, 0));
    if (!state || !state->started) return sqlite3_result_null(context);
    sqlite3_result_blob(context, state->figures, static_cast<int>(sizeof(Extremes)) * state->columns, SQLITE_TRANSIENT);
}

// vt_beyond(value, low, high, ranged): 1 when the value is read outside [low, high], or, in a
// column with a range of its own, is no number; for naming the value the figures found.
void beyondStep(sqlite3_context* context, int, sqlite3_value** values) {
    const Reading r = readingOf(values[0]);
    const bool ranged = sqlite3_value_int(values[3]) != 0;
    const bool beyond = !r.null && ((ranged && !r.number) || !(r.value >= sqlite3_value_double(values[1])) ||
                                    !(r.value <= sqlite3_value_double(values[2])));
    sqlite3_result_int(context, beyond ? 1 : 0);
}

void installCheckFunctions(db::SQLiteDatabase& database) {
    sqlite3* handle = database.GetDatabaseHandle();
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY;
    if (sqlite3_create_function(handle, "vt_extremes", -1, flags, nullptr, nullptr, extremesStep, extremesFinal) !=
            SQLITE_OK ||
        sqlite3_create_function(handle, "vt_beyond", 4, flags, nullptr, beyondStep, nullptr, nullptr) != SQLITE_OK)
        VT_DB_THROW(sqlite3_errmsg(handle));
}

std::string quotedName(const std::string& name) {
    std::string out = "\"";
    for (char c : name) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

// The GameInfo values with a range: every row of each key is a number within it, and the
// calendar has its rows.
std::optional<std::string> gameInfoProblem(db::SQLiteDatabase& database) {
    std::string keys;
    for (const SavedRange& range : savedRanges()) keys += std::string(keys.empty() ? "'" : ", '") + range.key + "'";
    std::set<std::string> present;
    for (db::Query q(database, "SELECT GameInfo_Varible, GameInfo_Data FROM GameInfo WHERE GameInfo_Varible IN (" +
                                   keys + ") ORDER BY rowid");
         q.next();) {
        const std::string key = q.text(0);
        const db::ColumnType type = q.type(1);
        const std::string text = q.text(1);
        present.insert(key);
        double value = 0;
        if (type == db::ColumnType::Integer || type == db::ColumnType::Real) value = q.real(1);
        else if (type != db::ColumnType::Text || !readStoredNumber(text, value))
            return key + " " + shown(type, text) + " is not a number";
        const SavedRange* range = savedRange(key);
        if (range && !range->holds(value)) return key + " " + text + " out of range";
    }
    for (const SavedRange& range : savedRanges())
        if (range.required && !present.count(range.key)) return std::string(range.key) + " is missing";
    return std::nullopt;
}

// A column as the table declares it.
struct DeclaredColumn {
    int place;
    std::string name, type;  // the type in capitals
    bool key, hasDefault;
};
struct SavedTable {
    std::string name;
    std::uint32_t rootPage;  // 0 for a table of no pages of its own
    std::vector<DeclaredColumn> columns;
    std::int64_t allColumns;  // hidden and generated ones too
    bool rowIds;             // false for a table WITHOUT ROWID
};

std::string lowered(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The type, in capitals, of every column of the game's own tables, keyed by "table.column" in
// small letters: as SQLite itself reads the declarations, from the tables made in memory once.
const std::map<std::string, std::string>& gameColumnTypes() {
    static const std::map<std::string, std::string> types = [] {
        std::map<std::string, std::string> out;
        db::SQLiteDatabase schema(":memory:", db::OpenReadWrite | db::OpenCreate);
        db::SQLiteStatement st(&schema);
        std::vector<TableDefinition> tables = saveTables();
        tables.push_back(citiesTable());
        tables.push_back(companyTable());
        for (const TableDefinition& table : tables) st.SqlStatement(createTableSql(table));
        st.SqlStatement(kCreateGameInfo);
        st.SqlStatement(kCreatePlayerInfo);
        for (db::Query q(schema, "SELECT m.name, x.name, upper(x.type) FROM sqlite_master m JOIN "
                                 "pragma_table_info(m.name) x WHERE m.type = 'table'");
             q.next();)
            out.emplace(lowered(q.text(0) + "." + q.text(1)), q.text(2));
        return out;
    }();
    return types;
}

// Every table of the save with its columns, in one statement for all of them. A column of a
// table the game makes takes the type the game gives it, whatever the save declares: a save
// that declares a number column as text would otherwise keep any number past the check, and
// the rules read that column as a number all the same.
std::vector<SavedTable> savedTables(db::SQLiteDatabase& database) {
    std::vector<SavedTable> tables;
    const std::map<std::string, std::string>& game = gameColumnTypes();
    for (db::Query q(database,
                     "SELECT m.name, m.rootpage, x.cid, x.name, upper(x.type), x.pk > 0, x.dflt_value IS NOT NULL, "
                     "x.hidden, l.wr FROM sqlite_master m JOIN pragma_table_xinfo(m.name) x JOIN "
                     "pragma_table_list(m.name) l ON l.schema = 'main' WHERE m.type = 'table' ORDER BY m.rowid, x.cid");
         q.next();) {
        const std::string name = q.text(0);
        if (tables.empty() || tables.back().name != name) {
            const std::int64_t root = q.int64(1);
            const bool paged = root > 0 && root <= std::numeric_limits<std::uint32_t>::max();
            tables.push_back({name, paged ? static_cast<std::uint32_t>(root) : 0u, {}, 0, q.integer(8) == 0});
        }
        SavedTable& table = tables.back();
        ++table.allColumns;
        // Hidden and generated columns are no values of the table's rows.
        if (q.integer(7) != 0) continue;
        const auto own = game.find(lowered(name + "." + q.text(3)));
        table.columns.push_back(
            {q.integer(2), q.text(3), own != game.end() ? own->second : q.text(4), q.integer(5) != 0, q.integer(6) != 0});
    }
    return tables;
}

// Whether the column is the table's row id: SQL reads it as the row's id, not from the record.
bool isRowId(db::SQLiteDatabase& database, const std::string& table, const std::string& column) {
    bool rowId = false, column_ = false;
    for (db::Query q(database, "EXPLAIN SELECT " + quotedName(column) + " FROM " + quotedName(table)); q.next();) {
        const std::string op = q.text(1);
        rowId = rowId || op == "Rowid" || op == "IdxRowid";
        column_ = column_ || op == "Column";
    }
    return rowId && !column_;
}

// A table's numbers: each column read once over every row, its figures held against its range.
// The figures come from the save's file where the reader can take them, else from SQL.
std::optional<std::string> tableProblem(db::SQLiteDatabase& database, const SavedTable& table, SaveFileReader* file) {
    struct Column {
        std::string name;
        SavedRange range;
        bool ranged;
    };
    std::vector<Column> columns;
    TableInFile layout;
    layout.rootPage = table.rootPage;
    int primaryKeys = 0, integerKey = -1, declared = 0;
    // Hidden and generated columns leave the record's places unlike the declared ones.
    if (table.allColumns != static_cast<std::int64_t>(table.columns.size())) file = nullptr;
    // A column of text affinity (as the game declares it) keeps every number as text (a name
    // may read "1e999" and stay a name), so only the others are read.
    for (const DeclaredColumn& d : table.columns) {
        const int place = d.place;
        const std::string& type = d.type;
        if (place != declared++) file = nullptr;
        layout.hasDefault.push_back(d.hasDefault);
        if (d.key) {
            ++primaryKeys;
            if (type == "INTEGER") integerKey = place;
        }
        const bool text = type.find("INT") == std::string::npos &&
                          (type.find("CHAR") != std::string::npos || type.find("CLOB") != std::string::npos ||
                           type.find("TEXT") != std::string::npos);
        if (text) continue;
        const SavedRange* own = savedColumnRange(table.name, d.name);
        const SavedRange any{"", -kLargestStoredNumber, kLargestStoredNumber};
        columns.push_back({d.name, own ? *own : any, own != nullptr});
        layout.columns.push_back(place);
        layout.wide.push_back(columns.back().range.low <= -kWidestShortInteger &&
                              columns.back().range.high >= kWidestShortInteger);
    }
    if (columns.empty()) return std::nullopt;

    std::vector<Extremes> figures(columns.size());
    std::vector<std::size_t> bySql;
    std::optional<std::vector<ColumnFigures>> read;
    if (file && table.rootPage > 0) {
        if (primaryKeys == 1 && integerKey >= 0) {
            std::string keyName;
            for (std::size_t i = 0; i < columns.size(); ++i)
                if (layout.columns[i] == integerKey) keyName = columns[i].name;
            if (!keyName.empty() && isRowId(database, table.name, keyName)) layout.rowIdColumn = integerKey;
        }
        read = file->figures(layout);
        // Figures of a file that changed meanwhile are not the copy's.
        if (read && !file->unchanged()) read.reset();
    }
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (read && !(*read)[i].leftToSql) figures[i] = {(*read)[i].low, (*read)[i].high, (*read)[i].nonNumbers};
        else bySql.push_back(i);
    }
    if (!bySql.empty()) {
        std::string select;
        for (std::size_t first = 0; first < bySql.size(); first += kMostArguments) {
            std::string arguments;
            for (std::size_t i = first; i < std::min(bySql.size(), first + kMostArguments); ++i)
                arguments += (arguments.empty() ? "" : ", ") + quotedName(columns[bySql[i]].name);
            select += (select.empty() ? "vt_extremes(" : ", vt_extremes(") + arguments + ")";
        }
        db::Query sql(database, "SELECT " + select + " FROM " + quotedName(table.name));
        if (!sql.next()) return std::nullopt;
        for (std::size_t i = 0; i < bySql.size(); ++i) {
            const int call = static_cast<int>(i / kMostArguments);
            if (sql.isNull(call)) return std::nullopt;  // no rows
            const std::string blob = sql.text(call);
            const std::size_t at = (i % kMostArguments) * sizeof(Extremes);
            Extremes e{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(), 0};
            if (blob.size() >= at + sizeof(Extremes)) std::memcpy(&e, blob.data() + at, sizeof(Extremes));
            figures[bySql[i]] = e;
        }
    }
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const Extremes& e = figures[i];
        const Column& c = columns[i];
        // A column of no rows, or of NULLs alone, has no figures.
        if (e.low > e.high && e.nonNumbers == 0) continue;
        const bool beyond = (c.ranged && e.nonNumbers > 0) || !(e.low >= c.range.low) || !(e.high <= c.range.high);
        if (!beyond) continue;
        // Named by the first value of the column that lies beyond (in the order of the table's
        // key where it has no row ids).
        for (db::Query value(database,
                             "SELECT " + quotedName(c.name) + " FROM " + quotedName(table.name) + " WHERE vt_beyond(" +
                                 quotedName(c.name) + ", ?, ?, ?)" + (table.rowIds ? " ORDER BY rowid" : "") +
                                 " LIMIT 1",
                             {c.range.low, c.range.high, c.ranged ? 1 : 0});
             value.next();) {
            const db::ColumnType type = value.type(0);
            const std::string text = value.text(0);
            const std::string what = table.name + "." + c.name + " ";
            double number = 0;
            if (type == db::ColumnType::Text || type == db::ColumnType::Blob)
                return what + shown(type, text) +
                       (c.ranged && !(type == db::ColumnType::Text && readStoredNumber(text, number))
                            ? " is not a number"
                            : " out of range");
            return what + text + " out of range";
        }
        return table.name + "." + c.name + " out of range";
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> findValueTheGameCannotPlay(db::SQLiteDatabase& database, const CopiedFrom* copiedFrom) {
    installCheckFunctions(database);
    if (auto problem = gameInfoProblem(database)) return problem;
    const std::vector<SavedTable> tables = savedTables(database);
    SaveFileReader reader;
    SaveFileReader* file = copiedFrom && reader.open(*copiedFrom) ? &reader : nullptr;
    for (const SavedTable& table : tables)
        if (auto problem = tableProblem(database, table, file)) return problem;
    return std::nullopt;
}

}  // namespace data
