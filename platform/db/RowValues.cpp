#include "db/RowValues.h"

#include <sqlite3.h>

#include <cmath>
#include <utility>

#include "db/SQLiteDatabase.h"
#include "db/SQLiteException.h"

namespace db {

namespace {

// The innermost RowValues of this thread; SQLite calls functions in the stepping thread.
thread_local RowValues* active = nullptr;

// The value held for the call's key (values[0]) in its column (values[1]): nothing outside
// a holder of this connection or for a NULL key.
// Inlined in each function: it runs several times for every row a write goes over.
[[gnu::always_inline]] inline RowValue heldValue(sqlite3_context* context, sqlite3_value** values) {
    const RowValues* source = active;
    if (!source || source->handle() != sqlite3_context_db_handle(context)) return {};
    // A NULL key reads as 0, so only a key of 0 is asked its type: this runs once per row written.
    const std::int64_t key = sqlite3_value_int64(values[0]);
    if (key == 0 && sqlite3_value_type(values[0]) == SQLITE_NULL) return {};
    RowValue v = source->at(key, sqlite3_value_int(values[1]));
    // SQLite keeps no NaN: a result of one reads as NULL, and so it is taken here.
    if (v.kind == RowValue::Kind::Real && std::isnan(v.real)) return {};
    return v;
}

// The plain read stays on its own path: it needs no NaN taken as NULL (SQLite makes a NaN
// result NULL) and runs for every row of the month's other writes.
void rowValueFunction(sqlite3_context* context, int, sqlite3_value** values) {
    const RowValues* source = active;
    if (!source || source->handle() != sqlite3_context_db_handle(context)) {
        sqlite3_result_null(context);
        return;
    }
    // A NULL key reads as 0, so only a key of 0 is asked its type: this runs once per row written.
    const std::int64_t key = sqlite3_value_int64(values[0]);
    if (key == 0 && sqlite3_value_type(values[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const RowValue v = source->at(key, sqlite3_value_int(values[1]));
    switch (v.kind) {
        case RowValue::Kind::Null: sqlite3_result_null(context); break;
        case RowValue::Kind::Integer: sqlite3_result_int64(context, v.integer); break;
        case RowValue::Kind::Real: sqlite3_result_double(context, v.real); break;
    }
}

// base + v as SQL's + makes it, or false where the sum is NULL. Numbers are added here; text
// and blobs, which + reads by rules of its own, are added by SQLite itself.
bool addAsSql(sqlite3_context* context, sqlite3_value* base, const RowValue& v) {
    switch (sqlite3_value_type(base)) {
        case SQLITE_INTEGER: {
            const std::int64_t a = sqlite3_value_int64(base);
            std::int64_t sum = 0;
            if (v.kind == RowValue::Kind::Integer && !__builtin_add_overflow(a, v.integer, &sum)) {
                sqlite3_result_int64(context, sum);
                return true;
            }
            // An integer sum out of range is made in reals, as any sum with a real.
            sqlite3_result_double(context, static_cast<double>(a) + (v.kind == RowValue::Kind::Integer
                                                                         ? static_cast<double>(v.integer)
                                                                         : v.real));
            return true;
        }
        case SQLITE_FLOAT: {
            const double r =
                sqlite3_value_double(base) + (v.kind == RowValue::Kind::Integer ? static_cast<double>(v.integer) : v.real);
            if (std::isnan(r)) return false;
            sqlite3_result_double(context, r);
            return true;
        }
        case SQLITE_NULL: return false;
        default: break;
    }
    sqlite3_stmt* add = nullptr;
    bool made = false;
    if (sqlite3_prepare_v2(sqlite3_context_db_handle(context), "SELECT ?1 + ?2", -1, &add, nullptr) == SQLITE_OK) {
        sqlite3_bind_value(add, 1, base);
        if (v.kind == RowValue::Kind::Integer) sqlite3_bind_int64(add, 2, v.integer);
        else sqlite3_bind_double(add, 2, v.real);
        if (sqlite3_step(add) == SQLITE_ROW && sqlite3_column_type(add, 0) != SQLITE_NULL) {
            sqlite3_result_value(context, sqlite3_column_value(add, 0));
            made = true;
        }
    }
    sqlite3_finalize(add);
    return made;
}

// row_added(key, column, current, start)
void rowAddedFunction(sqlite3_context* context, int, sqlite3_value** values) {
    const RowValue v = heldValue(context, values);
    sqlite3_value* current = values[2];
    sqlite3_value* base = sqlite3_value_type(current) == SQLITE_NULL ? values[3] : current;
    if (v.kind != RowValue::Kind::Null && addAsSql(context, base, v)) return;
    // The column's value as it is; a number or nothing is answered as such, more cheaply than
    // a copy of the value.
    switch (sqlite3_value_type(current)) {
        case SQLITE_INTEGER: sqlite3_result_int64(context, sqlite3_value_int64(current)); break;
        case SQLITE_NULL: sqlite3_result_null(context); break;
        default: sqlite3_result_value(context, current); break;
    }
}

// row_differs(key, column, current)
void rowDiffersFunction(sqlite3_context* context, int, sqlite3_value** values) {
    const RowValue v = heldValue(context, values);
    bool same = false;
    if (sqlite3_value_type(values[2]) == SQLITE_INTEGER) {
        const std::int64_t i = sqlite3_value_int64(values[2]);
        if (v.kind == RowValue::Kind::Integer) {
            same = v.integer == i;
        } else if (v.kind == RowValue::Kind::Real) {
            // Equal as SQLite compares an integer with a real: exactly.
            const double r = v.real;
            same = r >= -9223372036854775808.0 && r < 9223372036854775808.0 && static_cast<std::int64_t>(r) == i &&
                   static_cast<double>(i) == r;
        }
    }
    sqlite3_result_int(context, same ? 0 : 1);
}

}  // namespace

RowValues::RowValues(SQLiteDatabase& database, Lookup lookup)
    : handle_(database.GetDatabaseHandle()), lookup_(std::move(lookup)), previous_(active) {
    if (!handle_) VT_DB_THROW("database is not open");
    active = this;
}

RowValues::~RowValues() { active = previous_; }

void installRowValues(sqlite3* handle) {
    sqlite3_create_function(handle, "row_value", 2, SQLITE_UTF8, nullptr, rowValueFunction, nullptr, nullptr);
    sqlite3_create_function(handle, "row_added", 4, SQLITE_UTF8, nullptr, rowAddedFunction, nullptr, nullptr);
    sqlite3_create_function(handle, "row_differs", 3, SQLITE_UTF8, nullptr, rowDiffersFunction, nullptr, nullptr);
}

}  // namespace db
