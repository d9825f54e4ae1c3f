// The month end's copies of the month into the tables the report pages and charts read:
// the player's month in detail (sales per branch, production per line, stock, racing,
// marketing) and every company's month in brief (fiscals, vehicles, city charts).
// A failed statement ends its copy; the statements before it stay done.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include <sqlite3.h>

#include "data/core/GameData.h"
#include "data/reports/CityChartRows.h"
#include "db/EachRow.h"
#include "db/RowValues.h"
#include "db/RowWatch.h"
#include "db/SQLiteException.h"

namespace {

// Sorts records by a 64-bit key, keeping records of one key in their order, eleven bits a pass;
// a pass whose digits are alike in every record is skipped. A month's tens of thousands of
// chart rows sort in a few passes, where a comparison sort would compare each some sixteen times.
template <typename T, typename KeyOf>
void radixSort(std::vector<T>& items, KeyOf keyOf) {
    if (items.size() < 2) return;
    constexpr int kBits = 11;
    constexpr std::uint64_t kMask = (std::uint64_t{1} << kBits) - 1;
    std::uint64_t ones = 0, zeros = ~std::uint64_t{0};
    for (const T& item : items) {
        const std::uint64_t k = keyOf(item);
        ones |= k;
        zeros &= k;
    }
    const std::uint64_t varying = ones & ~zeros;
    std::vector<T> buffer;
    std::vector<std::size_t> place(kMask + 1);
    for (int shift = 0; shift < 64; shift += kBits) {
        if (((varying >> shift) & kMask) == 0) continue;
        std::fill(place.begin(), place.end(), 0);
        for (const T& item : items) ++place[(keyOf(item) >> shift) & kMask];
        std::size_t at = 0;
        for (std::size_t& p : place) at += std::exchange(p, at);
        buffer.resize(items.size());
        for (T& item : items) buffer[place[(keyOf(item) >> shift) & kMask]++] = std::move(item);
        items.swap(buffer);
    }
}

// A signed number as a key in the same order.
std::uint64_t orderedKey(std::int64_t value) { return static_cast<std::uint64_t>(value) ^ (std::uint64_t{1} << 63); }

// A month's row of the city charts as the copy needs it twelve months on: its rowid and the
// company, vehicle and city it holds, all whole numbers. Small, since every row of twelve
// months is held (some half a million late in a game): a company and a city in 16 bits.
struct ChartRow {
    std::uint32_t rowid;
    std::int32_t car;
    std::int16_t company, city;
};

// Where each month's rows lie in the city charts, as runs of nearby rowids, so that the month
// end reads the rows of twelve months back from their runs rather than scanning the whole
// table (a table of some 600,000 rows late in a game) for them. The runs may hold more than
// the month (rows deleted, rows of other months between); the rows read are still chosen by
// their key. A month whose every row the copy knows (each row's key columns whole numbers
// that fit a ChartRow, its rowid too) also holds those rows, so that they need not be read
// back at all.
// They hold every row of their month as long as only the chart copy writes the
// table: an update hook on the connection forgets them at any other write, and a row the
// copy wrote is checked before they are used, so a month rolled back, which the hook does
// not see, forgets them too. Forgotten, they are found again by one scan.
struct ChartRowRuns {
    using Run = std::pair<std::int64_t, std::int64_t>;  // first and last rowid
    struct Month {
        std::vector<Run> runs;
        std::deque<ChartRow> rows;  // in blocks: grown row by row without doubling its room
        bool whole = true;          // rows holds every row of the month
    };
    sqlite3* connection = nullptr;
    bool known = false;
    bool copying = false;  // the copy's own writes, which it records itself
    std::map<std::int64_t, Month> byKey;
    // A row the copy wrote, with the key it gave it, or one it deleted (gone).
    std::int64_t checkRow = 0, checkKey = 0;
    bool checkGone = false, hasCheck = false;
    std::vector<Run>* oldRuns = nullptr;  // while the table is scanned: where the old key's rows go
    Month* lastMonth = nullptr;           // while the table is scanned: the month of the row before
    std::int64_t lastKey = 0;
};

// Rows this many rowids apart or closer share a run.
constexpr std::uint64_t kChartRunGap = 64;

// How far rowid `to` lies past `from` (to >= from). Rowids may be any 64-bit integers, so the
// difference is taken unsigned, where rows at both ends of the range cannot overflow it.
std::uint64_t rowidsPast(std::int64_t from, std::int64_t to) {
    return static_cast<std::uint64_t>(to) - static_cast<std::uint64_t>(from);
}

ChartRowRuns& chartRowRuns() {
    // Never destroyed: a connection still open at exit may call the hook.
    static ChartRowRuns* runs = new ChartRowRuns;
    return *runs;
}

void onChartRowChange(void* arg, int, const char*, const char* table, sqlite3_int64) {
    auto* runs = static_cast<ChartRowRuns*>(arg);
    if (!runs->copying && runs->known && sqlite3_stricmp(table, "MonthlyAutoBreakdownForCityCharts") == 0)
        runs->known = false;
}

// Adds a rowid to runs kept in rowid order, the rowid most often past the last run.
void addChartRow(std::vector<ChartRowRuns::Run>& runs, std::int64_t rowid) {
    if (!runs.empty() && rowid >= runs.back().first) {
        if (rowid <= runs.back().second) return;
        if (rowidsPast(runs.back().second, rowid) <= kChartRunGap) {
            runs.back().second = rowid;
            return;
        }
        runs.push_back({rowid, rowid});
        return;
    }
    runs.push_back({rowid, rowid});
    std::sort(runs.begin(), runs.end());
}

// A row as the copy holds it, if its rowid and key columns fit.
bool chartRowOf(std::int64_t rowid, std::int64_t company, std::int64_t car, std::int64_t city, ChartRow& row) {
    auto fits16 = [](std::int64_t v) { return v >= INT16_MIN && v <= INT16_MAX; };
    if (rowid < 0 || rowid > static_cast<std::int64_t>(UINT32_MAX) || car < INT32_MIN || car > INT32_MAX ||
        !fits16(company) || !fits16(city))
        return false;
    row = {static_cast<std::uint32_t>(rowid), static_cast<std::int32_t>(car), static_cast<std::int16_t>(company),
           static_cast<std::int16_t>(city)};
    return true;
}

// Records a row of a whole-number key in its key's runs and rows; values are the key, the
// company, the vehicle and the city.
void recordChartRow(ChartRowRuns& runs, std::int64_t rowid, sqlite3_value** values) {
    if (sqlite3_value_type(values[0]) != SQLITE_INTEGER) return;
    // Only a whole-number key is ever asked for. A month's rows mostly lie together, so the
    // last month found is tried first.
    const std::int64_t key = sqlite3_value_int64(values[0]);
    if (!runs.lastMonth || runs.lastKey != key) runs.lastMonth = &runs.byKey[key], runs.lastKey = key;
    ChartRowRuns::Month& month = *runs.lastMonth;
    addChartRow(month.runs, rowid);
    ChartRow row;
    const bool whole = sqlite3_value_type(values[1]) == SQLITE_INTEGER && sqlite3_value_type(values[2]) == SQLITE_INTEGER &&
                       sqlite3_value_type(values[3]) == SQLITE_INTEGER;
    if (month.whole && whole &&
        chartRowOf(rowid, sqlite3_value_int64(values[1]), sqlite3_value_int64(values[2]), sqlite3_value_int64(values[3]),
                   row))
        month.rows.push_back(row);
    else
        month.whole = false;
}

// city_chart_row(rowid, of the old key, key, company, vehicle, city), called by the copy's
// scan of every row: records the row in its key's runs and rows (the old key's apart) and
// answers whether the row is of the old key, so that only those rows come back from SQL.
void cityChartRow(sqlite3_context* context, int, sqlite3_value** values) {
    auto* runs = static_cast<ChartRowRuns*>(sqlite3_user_data(context));
    const bool old = sqlite3_value_type(values[1]) != SQLITE_NULL && sqlite3_value_int64(values[1]) != 0;
    if (old && runs->oldRuns)
        addChartRow(*runs->oldRuns, sqlite3_value_int64(values[0]));
    else if (!old)
        recordChartRow(*runs, sqlite3_value_int64(values[0]), values + 2);
    sqlite3_result_int(context, old ? 1 : 0);
}

// city_chart_find(rowid, key, company, vehicle, city), called by the scan made before the
// copy: records every row under its key and answers whether the key is a real of a whole
// value, as Turn = CAST(Turn AS INTEGER) finds one (a real within the integers' range that
// has no fraction), which the copy's own scan would take for the old key's.
void cityChartFind(sqlite3_context* context, int, sqlite3_value** values) {
    auto* runs = static_cast<ChartRowRuns*>(sqlite3_user_data(context));
    recordChartRow(*runs, sqlite3_value_int64(values[0]), values + 1);
    bool wholeReal = false;
    if (sqlite3_value_type(values[1]) == SQLITE_FLOAT) {
        const double key = sqlite3_value_double(values[1]);
        wholeReal = key >= -9223372036854775808.0 && key < 9223372036854775808.0 && key == std::trunc(key);
    }
    sqlite3_result_int(context, wholeReal ? 1 : 0);
}

// Runs in rowid order, overlapping or close ones joined.
std::vector<ChartRowRuns::Run> joinChartRuns(std::vector<ChartRowRuns::Run> runs) {
    std::sort(runs.begin(), runs.end());
    std::vector<ChartRowRuns::Run> joined;
    for (const auto& run : runs) {
        if (!joined.empty() &&
            (run.first <= joined.back().second || rowidsPast(joined.back().second, run.first) <= kChartRunGap))
            joined.back().second = std::max(joined.back().second, run.second);
        else
            joined.push_back(run);
    }
    return joined;
}

// Whether the runs describe this connection's table as it stands: the hook is this table's
// and has seen no other write, and a row the copy wrote is as it wrote it.
bool chartRunsHold(GameData& gd, sqlite3* connection) {
    ChartRowRuns& runs = chartRowRuns();
    // A connection the runs did not watch yet has had writes they never saw.
    if (!db::watchRows(connection, {onChartRowChange, nullptr, &runs})) {
        runs.known = false;
        // Once per connection: replacing a function would expire every prepared statement.
        if (sqlite3_create_function(connection, "city_chart_row", 6, SQLITE_UTF8 | SQLITE_DIRECTONLY, &runs,
                                    cityChartRow, nullptr, nullptr) != SQLITE_OK ||
            sqlite3_create_function(connection, "city_chart_find", 5, SQLITE_UTF8 | SQLITE_DIRECTONLY, &runs,
                                    cityChartFind, nullptr, nullptr) != SQLITE_OK)
            VT_DB_THROW(std::string("the city charts' scan: ") + sqlite3_errmsg(connection));
    }
    if (runs.connection != connection) runs.known = false;
    runs.connection = connection;
    if (!runs.known || !runs.hasCheck) return runs.known;
    db::Query q = gd.query("SELECT Turn, typeof(Turn) = 'integer' FROM MonthlyAutoBreakdownForCityCharts WHERE rowid = ?",
                           {static_cast<long long>(runs.checkRow)});
    const bool there = q.next();
    const bool asWritten = runs.checkGone ? !there : there && q.int64(1) == 1 && q.int64(0) == runs.checkKey;
    if (!asWritten) runs.known = false;
    return runs.known;
}

// A value of the month's chart row as the copy from the offer makes it: the units and the
// units times the price. Only numbers and NULL are carried; any other value is written by
// SQL straight from the offer.
struct ChartFigure {
    db::ColumnType type = db::ColumnType::Null;
    union {  // by the type: a month's copy holds some 50,000 of them late in a game
        std::int64_t integer = 0;
        double real;
    };
    bool plain() const { return type == db::ColumnType::Integer || type == db::ColumnType::Real || type == db::ColumnType::Null; }
};

ChartFigure chartFigure(const db::RowNumbers& row, int place) {
    ChartFigure f;
    f.type = row.type(place);
    if (f.type == db::ColumnType::Integer) f.integer = row.int64(place);
    if (f.type == db::ColumnType::Real) f.real = row.real(place);
    return f;
}

using ChartKey = std::tuple<std::int64_t, std::int64_t, std::int64_t>;  // company, vehicle, city

// The month's offers as the month's copies need them, read in one scan of the table: for the
// city charts each offer's key and figures; for the vehicles' month its units and prices
// summed by vehicle as SQL's TOTAL and AVG sum them (in the table's order, which is the
// order of the vehicle index the SQL reads them by, integers added as reals).
struct MonthOffer {
    std::int64_t id;
    ChartKey key;
    bool whole;  // company, vehicle and city are whole numbers
    ChartFigure sales, units;
};
struct VehicleSums {
    double units = 0, prices = 0;
    std::int64_t priced = 0;  // prices that are not NULL
};
struct MonthOffers {
    std::vector<MonthOffer> offers;
    std::unordered_map<std::int64_t, VehicleSums> byVehicle;
    // Every vehicle a whole number and every units and price a number or NULL: otherwise the
    // sums are left to SQL, which turns text into numbers its own way.
    bool sumsHeld = true;
};

MonthOffers readMonthOffers(db::SQLiteDatabase& database) {
    MonthOffers month;
    // From 3.43 on, SQLite's TOTAL and AVG compensate their sums' rounding: SQL sums them there.
    if (sqlite3_libversion_number() >= 3043000) month.sumsHeld = false;
    db::eachRow(database,
                "SELECT each_row(Index_ID, Company_ID, Car_ID, City_ID, Sold_This_Month * SellPrice, Sold_This_Month, "
                "SellPrice) FROM CarDistro",
                {}, [&](const db::RowNumbers& row) {
                    using db::ColumnType;
                    const bool whole = row.type(1) == ColumnType::Integer && row.type(2) == ColumnType::Integer &&
                                       row.type(3) == ColumnType::Integer;
                    month.offers.push_back({row.int64(0), ChartKey{row.int64(1), row.int64(2), row.int64(3)}, whole,
                                            chartFigure(row, 4), chartFigure(row, 5)});
                    if (!month.sumsHeld) return;
                    const ColumnType units = row.type(5), price = row.type(6);
                    auto number = [](ColumnType type) {
                        return type == ColumnType::Integer || type == ColumnType::Real || type == ColumnType::Null;
                    };
                    if (row.type(2) != ColumnType::Integer || !number(units) || !number(price)) {
                        month.sumsHeld = false;
                        return;
                    }
                    VehicleSums& sums = month.byVehicle[row.int64(2)];
                    // An integer is added as a real, as SQL adds it.
                    if (units == ColumnType::Integer) sums.units += static_cast<double>(row.int64(5));
                    if (units == ColumnType::Real) sums.units += row.real(5);
                    if (price == ColumnType::Integer) sums.prices += static_cast<double>(row.int64(6)), ++sums.priced;
                    if (price == ColumnType::Real) sums.prices += row.real(6), ++sums.priced;
                });
    return month;
}

// The city charts keep twelve months: one row per offer of every company stamped with the
// month's key, the rows of the key twelve back gone. Most offers of a month are those of
// the year before, so a row of that old month with the same company, vehicle and city (all
// whole numbers) is rewritten in place with the month's figures and key: its entries in the
// table's three indexes stay where they are, which a delete and an insert would both move.
// The old rows left over are given the offers left over (by preference one of the same
// company and city, so that only the vehicle's entry moves); what is left of either is then
// deleted or inserted. The table holds the same rows as the copy of every offer and the
// delete of the old key would leave; only which rowid holds which row differs.
//
// The copy goes in parts, so that the month-end screen may end a frame between them: first the
// old rows are found and each offer is given its row, then the rows taken are rewritten some
// runs at a time, then the new rows go in and the rows left over go. Nothing else writes the
// table between two parts of a month's copy, so the parts write what the copy in one go writes.
struct CityChartCopy {
    using Key = ChartKey;
    CityChartCopy(int monthKey, const MonthOffers& offers) : key(monthKey), month(offers) {}
    // One part; true once the copy is whole.
    bool part(GameData& gd, db::SQLiteDatabase& database);

private:
    struct OldRow {
        Key key;
        std::int64_t rowid;
    };
    // A row given the month's figures of an offer, and the columns of its key that change to
    // the offer's (1 company, 2 vehicle, 4 city; none for a row of the offer's key).
    struct Rewrite {
        std::int64_t rowid, offer;
        ChartFigure sales, units;
        std::int32_t moved = 0;
        std::int32_t from = -1;  // for a key that changes: the offer's place among those unmatched
    };
    struct Unmatched {
        std::int64_t offer;
        Key key;
        ChartFigure sales, units;
    };
    // A part rewrites whole runs until it has rewritten this many rows: one to three
    // milliseconds of statements in a game of the 1980s.
    static constexpr std::size_t kRewritesPerPart = 1024;

    void plan(GameData& gd, db::SQLiteDatabase& database);
    bool rewriteSome(GameData& gd, db::SQLiteDatabase& database);  // true once all are rewritten
    void insertAndDelete(GameData& gd, db::SQLiteDatabase& database);
    // Records a row of the month as written, while every one of them is known.
    void wrote(std::int64_t rowid, const Key& k);

    const int key;
    const MonthOffers& month;
    enum class Stage { Plan, Rewrite, Insert } stage = Stage::Plan;
    std::vector<std::int64_t> gone;
    std::vector<ChartRowRuns::Run> oldRuns, inserted;
    // The month's rows as written, while every one of them is known.
    std::vector<ChartRow> written;
    bool whole = true;
    // Every row rewritten is an old row, so the old rows' count bounds them.
    std::vector<Rewrite> rewrites;
    std::size_t nextRewrite = 0;
    std::vector<Unmatched> unmatched;  // offers of whole-number keys without a row of their key
    // Offers in their table order, each with its place among those unmatched (-1: a key not of
    // whole numbers).
    std::vector<std::pair<std::int64_t, std::int64_t>> inserts;
};

bool CityChartCopy::part(GameData& gd, db::SQLiteDatabase& database) {
    if (stage == Stage::Plan) {
        plan(gd, database);
        stage = Stage::Rewrite;
        return false;
    }
    // Until the copy is whole, the runs are not trusted; its own writes it records.
    struct Copying {
        ChartRowRuns& runs;
        explicit Copying(ChartRowRuns& r) : runs(r) { runs.copying = true; }
        ~Copying() { runs.copying = false; }
    } copying(chartRowRuns());
    if (stage == Stage::Rewrite) {
        if (nextRewrite < rewrites.size()) {
            if (rewriteSome(gd, database)) stage = Stage::Insert;
            return false;
        }
        stage = Stage::Insert;
    }
    insertAndDelete(gd, database);
    return true;
}

void CityChartCopy::wrote(std::int64_t rowid, const Key& k) {
    ChartRow row;
    if (whole && chartRowOf(rowid, std::get<0>(k), std::get<1>(k), std::get<2>(k), row)) {
        written.push_back(row);
    } else {
        whole = false;
        written.clear();
    }
}

void CityChartCopy::plan(GameData& gd, db::SQLiteDatabase& database) {
    std::vector<OldRow> old;
    auto isInteger = [](const db::Query& q, int column) { return q.type(column) == db::ColumnType::Integer; };
    auto takeOld = [&](const db::Query& q) {
        if (isInteger(q, 1) && isInteger(q, 2) && isInteger(q, 3))
            old.push_back({Key{q.int64(1), q.int64(2), q.int64(3)}, q.int64(0)});
        else
            gone.push_back(q.int64(0));
    };
    // The rows of the key twelve back, from their runs when those are known, else by a scan
    // of every row that finds the runs of every key as well.
    sqlite3* connection = database.GetDatabaseHandle();
    ChartRowRuns& runs = chartRowRuns();
    if (chartRunsHold(gd, connection)) {
        // Untrusted from the moment the month twelve back leaves them: a read back that fails
        // here would otherwise leave runs that say that month has no rows.
        runs.known = false;
        auto kept = runs.byKey.find(key - 12);
        if (kept != runs.byKey.end()) {
            ChartRowRuns::Month oldMonth = std::move(kept->second);
            runs.byKey.erase(kept);
            oldRuns = std::move(oldMonth.runs);
            if (oldMonth.whole) {
                // Known without reading them back.
                old.reserve(oldMonth.rows.size());
                for (const ChartRow& r : oldMonth.rows) old.push_back({Key{r.company, r.car, r.city}, r.rowid});
            } else {
                std::size_t span = 0;  // at least the rows there are
                for (const ChartRowRuns::Run& run : oldRuns)
                    span += static_cast<std::size_t>(rowidsPast(run.first, run.second) + 1);
                old.reserve(span);
                db::Query q = gd.query("SELECT rowid, CompanyID, CarID, CityID FROM MonthlyAutoBreakdownForCityCharts "
                                       "WHERE rowid BETWEEN ?1 AND ?2 AND Turn = ?3",
                                       {0, 0, 0});
                for (const ChartRowRuns::Run& run : oldRuns) {
                    q.rebind({static_cast<long long>(run.first), static_cast<long long>(run.second), key - 12});
                    while (q.next()) takeOld(q);
                }
            }
        }
    } else {
        runs.byKey.clear();
        runs.lastMonth = nullptr;
        runs.oldRuns = &oldRuns;
        struct Scan {
            ChartRowRuns& runs;
            ~Scan() { runs.oldRuns = nullptr, runs.lastMonth = nullptr; }
        } scan{runs};
        for (db::Query q = gd.query("SELECT rowid, CompanyID, CarID, CityID FROM MonthlyAutoBreakdownForCityCharts "
                                    "WHERE city_chart_row(rowid, Turn = ?1, Turn, CompanyID, CarID, CityID)",
                                    {key - 12});
             q.next();)
            takeOld(q);
    }
    // Until the copy is whole, the runs are not trusted.
    runs.known = false;
    // By company, vehicle, city and rowid: the last first, each pass keeping the order before it.
    radixSort(old, [](const OldRow& r) { return orderedKey(r.rowid); });
    radixSort(old, [](const OldRow& r) { return orderedKey(std::get<2>(r.key)); });
    radixSort(old, [](const OldRow& r) { return orderedKey(std::get<1>(r.key)); });
    radixSort(old, [](const OldRow& r) { return orderedKey(std::get<0>(r.key)); });
    std::vector<std::size_t> taken(old.size(), 0);  // rows taken from the run of one key, kept at its first row
    std::vector<bool> matched(old.size(), false);    // a flag, not a rowid, since a rowid may be any integer
    rewrites.reserve(old.size());
    for (const MonthOffer& o : month.offers) {
        const std::int64_t offer = o.id;
        if (!old.empty() && o.whole) {
            const Key& k = o.key;
            auto run = std::lower_bound(old.begin(), old.end(), k, [](const OldRow& r, const Key& x) { return r.key < x; });
            if (run != old.end() && run->key == k) {
                const std::size_t first = static_cast<std::size_t>(run - old.begin());
                const std::size_t at = first + taken[first];
                if (at < old.size() && old[at].key == k) {
                    ++taken[first];
                    rewrites.push_back({old[at].rowid, offer, o.sales, o.units, 0, -1});
                    wrote(old[at].rowid, k);
                    matched[at] = true;
                    continue;
                }
            }
        }
        if (o.whole)
            unmatched.push_back({offer, o.key, o.sales, o.units});
        else
            inserts.push_back({offer, -1});
    }
    // Old rows left over take the offers left over, by preference one that shares the most of
    // its company, vehicle and city, since every one of the three that differs moves the row's
    // entry in that index: first the same company and city (a vehicle replaced by another),
    // the same company and vehicle (one city for another), the same vehicle and city, then one
    // of the three alike, then any. Within a kind, offers in table order take the rows of
    // their kind in rowid order.
    struct Leftover {
        Key key;
        std::int64_t rowid;
        bool taken = false;
    };
    std::vector<Leftover> leftover;
    for (std::size_t i = 0; i < old.size(); ++i)
        if (!matched[i]) leftover.push_back({old[i].key, old[i].rowid});
    std::sort(leftover.begin(), leftover.end(), [](const Leftover& a, const Leftover& b) { return a.rowid < b.rowid; });
    std::vector<bool> paired(unmatched.size(), false);
    auto moves = [](const Key& a, const Key& b) {
        return (std::get<0>(a) != std::get<0>(b) ? 1 : 0) | (std::get<1>(a) != std::get<1>(b) ? 2 : 0) |
               (std::get<2>(a) != std::get<2>(b) ? 4 : 0);
    };
    for (int kept : {5, 3, 6, 1, 4, 2, 0}) {  // the columns alike: 1 company, 2 vehicle, 4 city
        auto alike = [kept](const Key& k) {
            return Key{kept & 1 ? std::get<0>(k) : 0, kept & 2 ? std::get<1>(k) : 0, kept & 4 ? std::get<2>(k) : 0};
        };
        std::map<Key, std::pair<std::vector<std::size_t>, std::size_t>> free;  // rows of a kind, and the next one
        for (std::size_t i = 0; i < leftover.size(); ++i)
            if (!leftover[i].taken) free[alike(leftover[i].key)].first.push_back(i);
        if (free.empty()) break;
        for (std::size_t u = 0; u < unmatched.size(); ++u) {
            if (paired[u]) continue;
            auto it = free.find(alike(unmatched[u].key));
            if (it == free.end() || it->second.second == it->second.first.size()) continue;
            Leftover& row = leftover[it->second.first[it->second.second++]];
            row.taken = true;
            paired[u] = true;
            const Unmatched& o = unmatched[u];
            rewrites.push_back({row.rowid, o.offer, o.sales, o.units, moves(row.key, o.key), static_cast<std::int32_t>(u)});
            wrote(row.rowid, o.key);
        }
    }
    for (const Leftover& row : leftover)
        if (!row.taken) gone.push_back(row.rowid);
    for (std::size_t u = 0; u < unmatched.size(); ++u)
        if (!paired[u]) inserts.push_back({unmatched[u].offer, static_cast<std::int64_t>(u)});
    std::sort(inserts.begin(), inserts.end());
    {
        // Sorted as small keys and then moved once: a month's tens of thousands of records are
        // several times a key's size, and a sort moves each many times. Row ids are unique.
        // The key columns that change (0-7) and a row id from 0 to below 2^60 make one number
        // in the same order; any other row id is ordered by the pair.
        struct Place {
            std::uint64_t key;
            std::int64_t rowid;
            std::int32_t moved;
            std::uint32_t at;
        };
        constexpr std::int64_t kPacked = std::int64_t{1} << 60;
        bool packed = true;
        std::vector<Place> order;
        order.reserve(rewrites.size());
        for (std::size_t i = 0; i < rewrites.size(); ++i) {
            const Rewrite& r = rewrites[i];
            packed = packed && r.rowid >= 0 && r.rowid < kPacked && r.moved >= 0 && r.moved < 8;
            order.push_back({(static_cast<std::uint64_t>(r.moved) << 60) | static_cast<std::uint64_t>(r.rowid), r.rowid,
                             r.moved, static_cast<std::uint32_t>(i)});
        }
        if (packed)
            radixSort(order, [](const Place& p) { return p.key; });
        else
            std::sort(order.begin(), order.end(),
                      [](const Place& a, const Place& b) { return std::tie(a.moved, a.rowid) < std::tie(b.moved, b.rowid); });
        std::vector<Rewrite> sorted;
        sorted.reserve(rewrites.size());
        for (const Place& p : order) sorted.push_back(rewrites[p.at]);
        rewrites.swap(sorted);
    }
}

bool CityChartCopy::rewriteSome(GameData& gd, db::SQLiteDatabase& database) {
    // The rows taken are rewritten by one statement per run of nearby rows and per set of key
    // columns that change, their figures and key looked up in memory by rowid; only the
    // columns that change are written, so the other indexes are left alone. A row whose
    // figure is no number or NULL is copied from its offer by SQL, as an insert would copy it.
    std::vector<const Rewrite*> inRun;
    std::int64_t first = 0;
    db::RowValues figures(database, [&](std::int64_t rowid, int column) -> db::RowValue {
        const std::int64_t at = rowid - first;
        if (at < 0 || at >= static_cast<std::int64_t>(inRun.size()) || !inRun[static_cast<std::size_t>(at)]) return {};
        if (column == 2) return 1;  // the row is rewritten
        const Rewrite& r = *inRun[static_cast<std::size_t>(at)];
        if (column >= 3 && r.from < 0) return {};  // no key column changes
        if (column == 3) return std::get<0>(unmatched[static_cast<std::size_t>(r.from)].key);
        if (column == 4) return std::get<1>(unmatched[static_cast<std::size_t>(r.from)].key);
        if (column == 5) return std::get<2>(unmatched[static_cast<std::size_t>(r.from)].key);
        const ChartFigure& f = column == 0 ? r.sales : r.units;
        if (f.type == db::ColumnType::Integer) return f.integer;
        if (f.type == db::ColumnType::Real) return f.real;
        return {};
    });
    // A run ends at a gap of more than kGap rowids or once it spans kSpan, so that the table
    // its figures are looked up in stays small.
    constexpr std::uint64_t kGap = 256, kSpan = 4096;
    static const struct {
        int bit;
        const char *chart, *offer, *value;
    } kKeyColumns[] = {{1, "CompanyID", "Company_ID", "row_value(rowid, 3)"},
                       {2, "CarID", "Car_ID", "row_value(rowid, 4)"},
                       {4, "CityID", "City_ID", "row_value(rowid, 5)"}};
    // A part goes on from the run where the last one stopped, so the runs are those of the
    // copy in one go.
    std::size_t done = 0;
    while (nextRewrite < rewrites.size() && done < kRewritesPerPart) {
        const std::size_t group = nextRewrite;
        const int moved = rewrites[group].moved;
        std::string inMemory, columns, values;
        for (const auto& c : kKeyColumns)
            if (moved & c.bit) {
                inMemory += std::string(c.chart) + " = " + c.value + ", ";
                columns += std::string(c.chart) + ", ";
                values += std::string(c.offer) + ", ";
            }
        const std::string bulk = "UPDATE MonthlyAutoBreakdownForCityCharts SET " + inMemory +
                                 "Sales = row_value(rowid, 0), Units = row_value(rowid, 1), Turn = ?1 WHERE rowid "
                                 "BETWEEN ?2 AND ?3";
        // A run that rewrites every rowid of its span needs no test of which rows it holds.
        const std::string sparse = bulk + " AND row_value(rowid, 2) IS NOT NULL";
        db::Query fromOffer = gd.query("UPDATE MonthlyAutoBreakdownForCityCharts SET (" + columns +
                                           "Sales, Units, Turn) = (SELECT " + values +
                                           "Sold_This_Month * SellPrice, Sold_This_Month, ?1 FROM CarDistro WHERE "
                                           "Index_ID = ?2) WHERE rowid = ?3",
                                       {0, 0, 0});
        std::size_t groupEnd = group;
        while (groupEnd < rewrites.size() && rewrites[groupEnd].moved == moved) ++groupEnd;
        std::size_t i = group;
        while (i < groupEnd && done < kRewritesPerPart) {
            std::size_t end = i + 1;
            while (end < groupEnd && rowidsPast(rewrites[end - 1].rowid, rewrites[end].rowid) <= kGap &&
                   rowidsPast(rewrites[i].rowid, rewrites[end].rowid) < kSpan)
                ++end;
            first = rewrites[i].rowid;
            const std::int64_t last = rewrites[end - 1].rowid;
            inRun.assign(static_cast<std::size_t>(last - first + 1), nullptr);
            std::int64_t held = 0;
            for (std::size_t j = i; j < end; ++j) {
                const Rewrite& r = rewrites[j];
                if (r.sales.plain() && r.units.plain()) {
                    inRun[static_cast<std::size_t>(r.rowid - first)] = &r;
                    ++held;
                } else {
                    fromOffer.rebind({key, static_cast<long long>(r.offer), static_cast<long long>(r.rowid)});
                    fromOffer.run();
                }
            }
            if (held > 0)
                gd.run(held == last - first + 1 ? bulk : sparse, {key, static_cast<long long>(first), static_cast<long long>(last)});
            done += end - i;
            i = end;
        }
        nextRewrite = i;
    }
    return nextRewrite == rewrites.size();
}

void CityChartCopy::insertAndDelete(GameData& gd, db::SQLiteDatabase& database) {
    sqlite3* connection = database.GetDatabaseHandle();
    ChartRowRuns& runs = chartRowRuns();
    db::Query insert = gd.query(
        "INSERT INTO MonthlyAutoBreakdownForCityCharts (CompanyID, CarID, CityID, Sales, Units, Turn) "
        "SELECT Company_ID, Car_ID, City_ID, Sold_This_Month * SellPrice, Sold_This_Month, ?1 FROM CarDistro "
        "WHERE Index_ID = ?2",
        {0, 0});
    // An offer of a whole-number key and figures that are numbers or NULL is written from what
    // the read of the offers holds, sparing the offer's lookup; any other is copied by SQL, and
    // so is a number beyond what the connection lets a bound value write.
    db::Query insertHeld = gd.query("INSERT INTO MonthlyAutoBreakdownForCityCharts (CompanyID, CarID, CityID, Sales, "
                                    "Units, Turn) VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                                    {0, 0, 0, 0, 0, 0});
    const double limit = database.writtenNumberLimit();
    auto held = [limit](const Unmatched& o) {
        auto within = [limit](double v) { return std::fabs(v) <= limit; };
        auto figure = [&](const ChartFigure& f) {
            if (f.type == db::ColumnType::Integer) return within(static_cast<double>(f.integer));
            if (f.type == db::ColumnType::Real) return within(f.real);
            return f.type == db::ColumnType::Null;
        };
        return figure(o.sales) && figure(o.units) && within(static_cast<double>(std::get<0>(o.key))) &&
               within(static_cast<double>(std::get<1>(o.key))) && within(static_cast<double>(std::get<2>(o.key)));
    };
    auto value = [](const ChartFigure& f) -> db::Value {
        if (f.type == db::ColumnType::Integer) return static_cast<long long>(f.integer);
        if (f.type == db::ColumnType::Real) return f.real;
        return nullptr;
    };
    // Rows written from what the read holds go in by statements of kBatch rows each: the
    // statement's start and end, its cursors on the table and its three indexes, are then
    // paid once per batch rather than once per row. The rows are written in the same order
    // and each takes the next rowid (the largest one's successor) as it would alone; that the
    // batch's rowids follow the largest before it is checked, and the runs are forgotten
    // where they do not (a table whose largest rowid is taken picks rowids at random).
    constexpr int kBatch = 64;
    struct Statement {
        sqlite3_stmt* handle = nullptr;
        ~Statement() { sqlite3_finalize(handle); }
    } batchInsert;
    std::vector<const Unmatched*> batch;
    bool rowidsKnown = true;
    std::int64_t largest = 0;  // the table's largest rowid, once a batch needs it
    bool largestKnown = false;
    auto bindFigure = [&](int place, const ChartFigure& f) {
        if (f.type == db::ColumnType::Integer) return sqlite3_bind_int64(batchInsert.handle, place, f.integer);
        if (f.type == db::ColumnType::Real) return sqlite3_bind_double(batchInsert.handle, place, f.real);
        return sqlite3_bind_null(batchInsert.handle, place);
    };
    auto recordInserted = [&](std::int64_t rowid, const Key& k) {
        addChartRow(inserted, rowid);
        wrote(rowid, k);
    };
    auto flush = [&] {
        if (static_cast<int>(batch.size()) == kBatch) {
            if (!batchInsert.handle) {
                std::string sql = "INSERT INTO MonthlyAutoBreakdownForCityCharts (CompanyID, CarID, CityID, Sales, Units, Turn) "
                                  "VALUES ";
                for (int i = 0; i < kBatch; ++i) sql += i ? ", (?, ?, ?, ?, ?, ?)" : "(?, ?, ?, ?, ?, ?)";
                if (sqlite3_prepare_v2(connection, sql.c_str(), -1, &batchInsert.handle, nullptr) != SQLITE_OK)
                    VT_DB_THROW(std::string("the city charts' rows: ") + sqlite3_errmsg(connection));
            }
            if (!largestKnown) {
                largest = gd.readInt64("SELECT MAX(rowid) FROM MonthlyAutoBreakdownForCityCharts", {}, 0);
                largestKnown = true;
            }
            sqlite3_reset(batchInsert.handle);
            int place = 1, rc = SQLITE_OK;
            for (const Unmatched* o : batch) {
                for (int c = 0; c < 3 && rc == SQLITE_OK; ++c) {
                    const std::int64_t v = c == 0 ? std::get<0>(o->key) : c == 1 ? std::get<1>(o->key) : std::get<2>(o->key);
                    rc = sqlite3_bind_int64(batchInsert.handle, place++, v);
                }
                if (rc == SQLITE_OK) rc = bindFigure(place++, o->sales);
                if (rc == SQLITE_OK) rc = bindFigure(place++, o->units);
                if (rc == SQLITE_OK) rc = sqlite3_bind_int(batchInsert.handle, place++, key);
            }
            if (rc == SQLITE_OK) rc = sqlite3_step(batchInsert.handle);
            if (rc != SQLITE_DONE) {
                const std::string message = sqlite3_errmsg(connection);
                sqlite3_reset(batchInsert.handle);
                VT_DB_THROW("the city charts' rows: " + message);
            }
            const std::int64_t last = sqlite3_last_insert_rowid(connection);
            if (sqlite3_changes(connection) != kBatch || last != largest + kBatch) {
                rowidsKnown = false;
                whole = false;
            } else {
                for (int i = 0; i < kBatch; ++i) recordInserted(largest + 1 + i, batch[static_cast<std::size_t>(i)]->key);
            }
            largest = last;
            batch.clear();
            return;
        }
        for (const Unmatched* o : batch) {
            insertHeld.rebind({static_cast<long long>(std::get<0>(o->key)), static_cast<long long>(std::get<1>(o->key)),
                               static_cast<long long>(std::get<2>(o->key)), value(o->sales), value(o->units), key});
            insertHeld.run();
            const std::int64_t rowid = sqlite3_last_insert_rowid(connection);
            if (sqlite3_changes(connection) != 1) {
                whole = false;
                continue;
            }
            recordInserted(rowid, o->key);
            largest = std::max(largest, rowid);
        }
        batch.clear();
    };
    for (const auto& [offer, from] : inserts) {
        if (from >= 0 && held(unmatched[static_cast<std::size_t>(from)])) {
            batch.push_back(&unmatched[static_cast<std::size_t>(from)]);
            if (static_cast<int>(batch.size()) == kBatch) flush();
            continue;
        }
        flush();
        insert.rebind({key, static_cast<long long>(offer)});
        insert.run();
        const int added = sqlite3_changes(connection);
        if (added > 0) {
            addChartRow(inserted, sqlite3_last_insert_rowid(connection));
            largest = std::max<std::int64_t>(largest, sqlite3_last_insert_rowid(connection));
        }
        // What SQL made of a key not of whole numbers is not known here.
        if (from < 0 || added != 1)
            whole = false;
        else
            wrote(sqlite3_last_insert_rowid(connection), unmatched[static_cast<std::size_t>(from)].key);
    }
    flush();
    std::sort(gone.begin(), gone.end());
    db::Query remove = gd.query("DELETE FROM MonthlyAutoBreakdownForCityCharts WHERE rowid = ?", {0});
    for (std::int64_t rowid : gone) {
        remove.rebind({static_cast<long long>(rowid)});
        remove.run();
    }
    // The month's rows lie where the old key's lay and where the new ones went.
    ChartRowRuns::Month& rows = runs.byKey[key];
    rows.runs.insert(rows.runs.end(), oldRuns.begin(), oldRuns.end());
    rows.runs.insert(rows.runs.end(), inserted.begin(), inserted.end());
    rows.runs = joinChartRuns(std::move(rows.runs));
    rows.whole = rows.whole && whole;
    if (rows.whole)
        rows.rows.insert(rows.rows.end(), written.begin(), written.end());
    else
        std::deque<ChartRow>().swap(rows.rows);
    runs.hasCheck = true;
    runs.checkGone = false;
    runs.checkKey = key;
    if (!rewrites.empty()) runs.checkRow = rewrites.front().rowid;
    else if (!inserted.empty()) runs.checkRow = inserted.back().second;
    else if (!gone.empty()) runs.checkRow = gone.front(), runs.checkGone = true;
    else runs.hasCheck = false;  // nothing written: the runs hold either way
    runs.known = rowidsKnown;
}

}  // namespace

void reports::forgetCityChartRows() { chartRowRuns().known = false; }

bool reports::findCityChartRows(GameData& gd) {
    if (!gd.isOpen()) return false;
    ChartRowRuns& runs = chartRowRuns();
    try {
        if (chartRunsHold(gd, gd.database().GetDatabaseHandle())) return true;
        runs.byKey.clear();
        runs.lastMonth = nullptr;
        runs.oldRuns = nullptr;
        // Every row is recorded under its key, none taken as the old key's. A key stored as a
        // real of a whole value (a table declared without types keeps one) the copy's own
        // scan would match to the old key, so that scan is left to it.
        db::Query q = gd.query("SELECT COUNT(*) FROM MonthlyAutoBreakdownForCityCharts "
                               "WHERE city_chart_find(rowid, Turn, CompanyID, CarID, CityID)");
        runs.lastMonth = nullptr;
        if (!q.next() || q.int64(0) != 0) {
            runs.byKey.clear();
            return false;
        }
        runs.hasCheck = false;
        runs.known = true;
        return true;
    } catch (...) {
        runs.known = false;
        runs.lastMonth = nullptr;
        runs.byKey.clear();
        return false;
    }
}

void GameData::historicalPlayerReportInfo() {
    const int y = getCurrentYear(true), m = getCurrentTurn(true);
    const int key = y * 12 + m;
    guarded("historicalPlayerReportInfo", [&] {
        // Every distribution row of the player, sold or not; the branch-wide costs repeat on
        // each of the branch's rows, with the row count to share them out.
        statement_->Prepare(
            "INSERT INTO HistoricalReportPlayerSales (Turn, CityID, CarID, Sales, UnitPrice, Cost_Transport, "
            "Cost_Labor, Cost_Branch, VehiclesSoldAtBranch, Employees, PossibleMissedSales, Costs_ImportTax) "
            "SELECT ?, cd.City_ID, cd.Car_ID, cd.Sold_This_Month, cd.SellPrice, cd.Transport_Cost, "
            "bi.Employees * bi.Employee_Wage, bi.Monthly_Cost, bc.vehicles, bi.Employees, "
            "cd.Possible_Sales, cd.Import_Taxes FROM CarDistro cd "
            "LEFT JOIN BranchInfo bi ON bi.Branch_ID = cd.Branch_ID "
            "LEFT JOIN (SELECT Branch_ID, COUNT(*) AS vehicles FROM CarDistro WHERE Company_ID = 0 "
            "GROUP BY Branch_ID) bc ON bc.Branch_ID = cd.Branch_ID WHERE cd.Company_ID = 0;");
        statement_->BindInt(1, key);
        statement_->ExecuteAndFree();
        // Fleet contract deliveries of the month (city 0).
        statement_->Prepare(
            "INSERT INTO HistoricalReportPlayerSales (Turn, CityID, CarID, Sales, UnitPrice, Cost_Transport, "
            "Cost_Labor, Cost_Branch, VehiclesSoldAtBranch, Employees, PossibleMissedSales) "
            "SELECT ?, 0, UnitID, UnitsSoldThisMonth, UnitPrice, 0, 0, 0, 0, 0, 0 FROM ContractsGranted "
            "WHERE CompID = 0 AND RequestType <= 1 AND UnitsSoldThisMonth > 0;");
        statement_->BindInt(1, key);
        statement_->ExecuteAndFree();
        // Production lines (component contract lines build no vehicles), with the stock of
        // the line's city and the line's share of its factory's cost.
        statement_->Prepare(
            "INSERT INTO HistoricalReportPlayerProduction (Turn, CityID, CarID, Produced, Inventory, UnitCost, "
            "Cost_Labor, Cost_FactoryLines, Employees, Cost_TotalFactoryWithAllUsedLines) "
            "SELECT ?, cm.City_ID, cm.Car_ID, cm.CurrentMonth_Build, cm.Reserve + IFNULL(rs.Amount, 0), cm.Unit_Cost, "
            "cm.Current_Employees * cm.Wages, "
            "fi.Monthly_Cost * (cm.Lines + IFNULL(2 * (cm.Lines / (1.0 * fi.CarsInProduction)), 1)) "
            " / (fi.MaxCarsInProduction * 1.0 + IFNULL(2 * (cm.Lines / (1.0 * fi.CarsInProduction)), 1)) "
            " + (fi.DifferentComponentsUsed * (fi.Monthly_Cost * 0.02)) "
            " * IFNULL(2 * (cm.Lines / (1.0 * fi.CarsInProduction)), 1), "
            "cm.Current_Employees, "
            "(fi.Monthly_Cost - fi.Monthly_Cost * 0.1) * (2.0 / (fi.MaxCarsInProduction + 2.0)) + fi.Monthly_Cost * 0.1 "
            " + fi.DifferentComponentsUsed * (fi.Monthly_Cost * 0.02) "
            "FROM CarManufactor cm LEFT JOIN FactoryInfo fi ON fi.Factory_ID = cm.Factory_ID "
            "LEFT JOIN ReserveStorage rs ON rs.CityID = cm.City_ID AND rs.CarID = cm.Car_ID "
            "WHERE cm.Company_ID = 0 AND cm.EngineContract = 0 AND cm.ChassisContract = 0 "
            "AND cm.GearboxContract = 0 AND cm.Car_ID != -1;");
        statement_->BindInt(1, key);
        statement_->ExecuteAndFree();
        // Stock held where no line builds the vehicle.
        statement_->Prepare(
            "INSERT INTO HistoricalReportPlayerProduction (Turn, CityID, CarID, Produced, Inventory, UnitCost, "
            "Cost_Labor, Cost_FactoryLines, Employees, Cost_TotalFactoryWithAllUsedLines) "
            "SELECT ?, rs.CityID, rs.CarID, 0, rs.Amount, 0, 0, 0, 0, 0 FROM ReserveStorage rs "
            "WHERE rs.CompanyID = 0 AND rs.CityID || 'v' || rs.CarID NOT IN (SELECT p.CityID || 'v' || p.CarID "
            "FROM HistoricalReportPlayerProduction p WHERE p.Turn = ?);");
        statement_->BindInt(1, key);
        statement_->BindInt(2, key);
        statement_->ExecuteAndFree();
        statement_->Prepare(
            "INSERT INTO HistoricalReportPlayerRacing (Year, Month, SeriesID, Funding, Wins, Income) "
            "SELECT ?, ?, rb.Series, rb.Funding, rh.PlayerWins, rb.Income FROM RacingHistory rh "
            "LEFT JOIN RacingBudget rb ON rb.Series = rh.Series AND rb.CompID = 0 "
            "WHERE rh.CompID = 0 AND rh.Turn = ? AND rh.Year = ?;");
        statement_->BindInt(1, y);
        statement_->BindInt(2, m);
        statement_->BindInt(3, m);
        statement_->BindInt(4, y);
        statement_->ExecuteAndFree();
        statement_->Prepare(
            "INSERT INTO HistoricalReportPlayerMarketing (Year, Month, CityID, CarID, Newspaper, NewspaperEfficiency, "
            "Billboards, BillboardsEfficiency, Magazines, MagazinesEfficiency, Sporting, SportingEfficiency, Events, "
            "EventsEfficiency, Radio, RadioEfficiency, TV, TVEfficiency, Internet, InternetEfficiency, Misc, "
            "MiscEfficiency, Cost_Labor) "
            "SELECT ?, ?, City, -1, NewspaperBudget, NewspaperEfficency, BillboardsBudget, BillboardsEfficency, "
            "MagsBudget, MagsEfficency, SportsBudget, SportsEfficency, EventsBudget, EventsEfficency, RadioBudget, "
            "RadioEfficency, TVBudget, TVEfficency, InternetBudget, InternetEfficency, MiscBudget, MiscEfficency, "
            "Employees * Wages FROM Marketing WHERE CompanyID = 0;");
        statement_->BindInt(1, y);
        statement_->BindInt(2, m);
        statement_->ExecuteAndFree();
    });
}

// What a monthly breakdown copied part by part keeps from one part to the next.
struct GameData::MonthlyBreakdownRun {
    int part = 0;
    MonthOffers offers;
    std::unique_ptr<CityChartCopy> charts;  // reads the offers above
};

void GameData::etMonthlyBreakdown(int year, int monthIndex) {
    monthlyBreakdownRun_.reset();
    while (!etMonthlyBreakdownPart(year, monthIndex)) {
    }
}

bool GameData::etMonthlyBreakdownPart(int year, int monthIndex) {
    // Stamped with the month being entered: a row of month m holds the month before it.
    const int month = monthIndex + 1;
    const int key = year * 12 + month;
    if (!monthlyBreakdownRun_) monthlyBreakdownRun_ = std::make_shared<MonthlyBreakdownRun>();
    MonthlyBreakdownRun& run = *monthlyBreakdownRun_;
    bool over = false;
    try {
        // The copy is one guarded operation: a database error in a part skips the parts after it.
        const bool wrote = guarded("etMonthlyBreakdown ", [&] {
            const int part = run.part++;
            if (part == 0) {
                statement_->Prepare(
                    "INSERT INTO MonthlyFiscalsBreakdown (CompanyID, Income, Expenses, Taxes_Paid, Year, Month, CostOfSales, "
                    "CostAdministration, CostOfLabor, CostOfMarketing, CostOfRacing, CostOfWarranties, Interest_Income) "
                    "SELECT ID, INCOME_TURN, COST_TOTAL_TURN, TAX_PAYMENT + IMPORT_TAX, ?, ?, "
                    "COST_TURN_EMPLOYEE + COST_TURN_MANFACTORING, COST_TURN_ADMIN, COST_TURN_EMPLOYEE, COST_TURN_MARKETING, "
                    "COST_TURN_RACING, MonthlyWarrantyExpenses, INCOME_INTEREST "
                    "FROM CompanyList WHERE ACTIVE > 0;");
                statement_->BindInt(1, year);
                statement_->BindInt(2, month);
                statement_->ExecuteAndFree();
            } else if (part == 1) {
                // Units times the average price over the vehicle's rows, truncated; fleet deliveries
                // count only for contracts of kind 1. The offers' units and prices by vehicle come from
                // the one read of the offers both copies share, or from SQL where that could not sum them.
                run.offers = readMonthOffers(*database_);
                const MonthOffers& offers = run.offers;
                const bool held = offers.sumsHeld;
                const std::string sales = held ? "row_value(ci.Car_ID, 0)" : "d.sales";
                const std::string price = held ? "row_value(ci.Car_ID, 1)" : "d.price";
                const std::string fromOffers =
                    held ? "" : "LEFT JOIN (SELECT Car_ID, TOTAL(Sold_This_Month) AS sales, AVG(SellPrice) AS price FROM CarDistro "
                                "GROUP BY Car_ID) d ON d.Car_ID = ci.Car_ID ";
                {
                    db::RowValues sums(*database_, [&](std::int64_t vehicle, int column) -> db::RowValue {
                        auto it = offers.byVehicle.find(vehicle);
                        if (it == offers.byVehicle.end()) return {};
                        if (column == 0) return it->second.units;
                        if (it->second.priced == 0) return {};
                        return it->second.prices / static_cast<double>(it->second.priced);
                    });
                    statement_->Prepare(
                        "INSERT INTO MonthlyAutoBreakdown (CompanyID, CarID, Sales, Income, Year, Month, Produced, Inventory) "
                        "SELECT ci.Company_ID, ci.Car_ID, IFNULL(" + sales + ", 0) + IFNULL(g.sales, 0), "
                        "CAST(IFNULL(" + sales + ", 0) * IFNULL(" + price + ", 0) + IFNULL(g.price, 0) * IFNULL(g.sales, 0) AS INTEGER), "
                        "?, ?, IFNULL(l.built, 0), IFNULL(l.stock, 0) + IFNULL(r.stock, 0) FROM CarInfo ci " + fromOffers +
                        "LEFT JOIN (SELECT Car_ID, TOTAL(CurrentMonth_Build) AS built, TOTAL(Reserve) AS stock FROM CarManufactor "
                        "GROUP BY Car_ID) l ON l.Car_ID = ci.Car_ID "
                        "LEFT JOIN (SELECT CarID, TOTAL(Amount) AS stock FROM ReserveStorage GROUP BY CarID) r ON r.CarID = ci.Car_ID "
                        "LEFT JOIN (SELECT UnitID, TOTAL(UnitsSoldThisMonth) AS sales, AVG(UnitPrice) AS price FROM ContractsGranted "
                        "WHERE RequestType = 1 GROUP BY UnitID) g ON g.UnitID = ci.Car_ID "
                        "WHERE ci.Status = 1 GROUP BY ci.Car_ID, ci.Company_ID;");
                    statement_->BindInt(1, year);
                    statement_->BindInt(2, month);
                    statement_->ExecuteAndFree();
                }
            } else {
                if (!run.charts) run.charts = std::make_unique<CityChartCopy>(key, run.offers);
                over = run.charts->part(*this, *database_);
            }
        });
        if (!wrote) over = true;
    } catch (...) {
        monthlyBreakdownRun_.reset();
        throw;
    }
    if (over) monthlyBreakdownRun_.reset();
    return over;
}
