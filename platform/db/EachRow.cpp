#include "db/EachRow.h"

#include <sqlite3.h>

#include <exception>
#include <regex>

#include "db/SQLiteDatabase.h"
#include "db/SQLiteException.h"

namespace db {
namespace {

// The scan in progress on this thread and what its callback threw, if anything.
struct Scan {
    sqlite3* handle = nullptr;
    const std::function<void(const RowNumbers&)>* callback = nullptr;
    std::exception_ptr failure;
};
thread_local Scan* activeScan = nullptr;

void eachRowStep(sqlite3_context* context, int count, sqlite3_value** values) {
    Scan* scan = activeScan;
    if (!scan || scan->handle != sqlite3_context_db_handle(context)) {
        sqlite3_result_error(context, "each_row is read only through db::eachRow", -1);
        return;
    }
    if (scan->failure) return;
    // An exception must not cross SQLite's frames: it is kept and the scan stopped.
    try {
        (*scan->callback)(RowNumbers(values, count));
    } catch (...) {
        scan->failure = std::current_exception();
        sqlite3_result_error(context, "each_row's reader failed", -1);
    }
}

void eachRowFinal(sqlite3_context* context) { sqlite3_result_null(context); }

}  // namespace

void eachRow(SQLiteDatabase& database, const std::string& sql, Values values,
             const std::function<void(const RowNumbers&)>& callback) {
    // An aggregate's rows come in the order of the scan, whatever the query asks.
    static const std::regex ordered("\\bORDER\\s+BY\\b", std::regex::icase);
    if (std::regex_search(sql, ordered)) VT_DB_THROW("each_row reads rows in the scan's order, not ordered: " + sql);
    Query query(database, sql, values);
    Scan scan{database.GetDatabaseHandle(), &callback, nullptr};
    Scan* outer = activeScan;
    activeScan = &scan;
    try {
        query.run();
    } catch (...) {
        activeScan = outer;
        if (scan.failure) std::rethrow_exception(scan.failure);
        throw;
    }
    activeScan = outer;
    if (scan.failure) std::rethrow_exception(scan.failure);
}

void installEachRow(sqlite3* handle) {
    sqlite3_create_function(handle, "each_row", -1, SQLITE_UTF8, nullptr, nullptr, eachRowStep, eachRowFinal);
}

}  // namespace db
