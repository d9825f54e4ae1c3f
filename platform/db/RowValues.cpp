#include "db/RowValues.h"

#include <sqlite3.h>

#include <utility>

#include "db/SQLiteDatabase.h"
#include "db/SQLiteException.h"

namespace db {

namespace {

// The innermost RowValues of this thread; SQLite calls functions in the stepping thread.
thread_local RowValues* active = nullptr;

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

}  // namespace

RowValues::RowValues(SQLiteDatabase& database, Lookup lookup)
    : handle_(database.GetDatabaseHandle()), lookup_(std::move(lookup)), previous_(active) {
    if (!handle_) VT_DB_THROW("database is not open");
    active = this;
}

RowValues::~RowValues() { active = previous_; }

void installRowValues(sqlite3* handle) {
    sqlite3_create_function(handle, "row_value", 2, SQLITE_UTF8, nullptr, rowValueFunction, nullptr, nullptr);
}

}  // namespace db
