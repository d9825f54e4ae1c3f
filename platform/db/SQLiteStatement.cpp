/*
 * Runs SQL on a connection that is borrowed, not owned. A text becomes a prepared statement
 * through the connection's cache or a fresh compile, is stepped, and then goes back to the cache.
 * One-shot writes do this in a single call, while a prepared query stays in the object between
 * binding, fetching and reading columns, and is replaced by the next one prepared. Columns can be
 * read only after a fetch has produced a row. Queued transactions and savepoints are built on the
 * same one-shot path, so their control statements fail by exception like other SQL.
 */
#include "db/SQLiteStatement.h"

#include <sqlite3.h>

#include "db/SQLiteDatabase.h"
#include "db/SQLiteException.h"

namespace db {
namespace {

sqlite3* handleOf(SQLiteDatabase* database) {
    if (!database || !database->GetDatabaseHandle()) VT_DB_THROW("database is not open");
    return database->GetDatabaseHandle();
}

// Prepares the first statement of text, stepping over empty ones (";"); null when there is
// none. rest receives what follows it.
sqlite3_stmt* prepareFirst(sqlite3* db, const char* text, const char** rest) {
    sqlite3_stmt* stmt = nullptr;
    *rest = text;
    // A lone ";" or a comment compiles to a null statement with no error, so the loop goes on from
    // where SQLite stopped. For ";; SELECT 1" it passes both semicolons and returns the SELECT.
    while (!stmt && *rest && **rest) {
        const char* from = *rest;
        if (sqlite3_prepare_v2(db, from, -1, &stmt, rest) != SQLITE_OK) {
            std::string msg = sqlite3_errmsg(db);
            sqlite3_finalize(stmt);
            VT_DB_THROW(msg);
        }
        // Without progress the loop would never end.
        if (*rest == from) break;
    }
    return stmt;
}

// Prepares the one statement of sql; null when sql holds only white space and comments.
// A text holding a second statement is refused before anything runs, so a value pasted
// into SQL can never add statements of its own.
sqlite3_stmt* prepareOne(sqlite3* db, const std::string& sql) {
    const char* rest = nullptr;
    sqlite3_stmt* stmt = prepareFirst(db, sql.c_str(), &rest);
    if (!stmt) return nullptr;
    bool more = false;
    try {
        // The tail is compiled but never stepped, so looking for a second statement changes no
        // data. "DELETE FROM a; ;" passes because its tail yields null, while "DELETE FROM a;
        // DELETE FROM b" is refused before the first DELETE runs.
        sqlite3_stmt* next = prepareFirst(db, rest, &rest);
        more = next != nullptr;
        sqlite3_finalize(next);
    } catch (const SQLiteException&) {
        more = true;  // whatever follows is not even a statement
    }
    if (more) {
        sqlite3_finalize(stmt);
        VT_DB_THROW("more than one statement in one call: " + sql);
    }
    return stmt;
}

}  // namespace

SQLiteStatement::SQLiteStatement(SQLiteDatabase* database) : database_(database) {}

SQLiteStatement::~SQLiteStatement() { sqlite3_finalize(query_); }

// The statement of sql, from the connection's cache when one is kept for this text.
sqlite3_stmt* SQLiteStatement::statementOf(const std::string& sql) {
    // Checked first, because the cache lookup below goes through database_, which may be null.
    sqlite3* db = handleOf(database_);
    if (sqlite3_stmt* kept = database_->takeIdleStatement(sql)) return kept;
    return prepareOne(db, sql);
}

void SQLiteStatement::SqlStatement(const std::string& sql) {
    sqlite3_stmt* stmt = statementOf(sql);
    if (!stmt) return;  // white space or a comment
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    // The message is copied before the statement is given back, since later calls on the
    // connection may overwrite it. Giving back before throwing keeps a failed statement from
    // leaking.
    std::string msg = rc == SQLITE_DONE ? "" : sqlite3_errmsg(handleOf(database_));
    database_->giveBackRepeatedStatement(sql, stmt);
    if (rc != SQLITE_DONE) VT_DB_THROW(msg);
}

void SQLiteStatement::Prepare(const std::string& sql) {
    FreeQuery();
    query_ = statementOf(sql);
    if (!query_) VT_DB_THROW("empty statement");
    // Stored only once preparation has succeeded, so the text always matches query_ when FreeQuery
    // hands both to the cache.
    querySql_ = sql;
}

#define VT_BIND(call)                                                                   \
    do {                                                                                \
        if ((call) != SQLITE_OK) VT_DB_THROW(sqlite3_errmsg(handleOf(database_)));      \
    } while (0)

void SQLiteStatement::BindString(int index, const std::string& value) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so value may be a temporary that is gone
    // before the query is stepped.
    VT_BIND(sqlite3_bind_text(requireQuery("bind"), index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT));
}
void SQLiteStatement::BindInt(int index, int value) { VT_BIND(sqlite3_bind_int(requireQuery("bind"), index, value)); }
void SQLiteStatement::BindInt64(int index, std::int64_t value) {
    // The limit is checked before binding, so a refused number never reaches the statement. The
    // conversion to double can round sizes above 2^53; the value bound below stays exact.
    database_->checkWrittenNumber(requireQuery("bind"), static_cast<double>(value));
    VT_BIND(sqlite3_bind_int64(requireQuery("bind"), index, value));
}
void SQLiteStatement::BindDouble(int index, double value) {
    database_->checkWrittenNumber(requireQuery("bind"), value);
    VT_BIND(sqlite3_bind_double(requireQuery("bind"), index, value));
}
void SQLiteStatement::BindNull(int index) { VT_BIND(sqlite3_bind_null(requireQuery("bind"), index)); }

#undef VT_BIND

bool SQLiteStatement::FetchRow() {
    sqlite3_stmt* q = requireQuery("fetch a row");
    int rc = sqlite3_step(q);
    hasRow_ = rc == SQLITE_ROW;
    // Read after the step, because SQLite may recompile a statement while stepping it if the
    // schema has changed, and a "SELECT *" can then have another number of columns.
    if (hasRow_) columns_ = sqlite3_column_count(q);
    if (rc == SQLITE_ROW || rc == SQLITE_DONE) return hasRow_;
    std::string msg = sqlite3_errmsg(handleOf(database_));
    sqlite3_reset(q);
    VT_DB_THROW(msg);
}

int SQLiteStatement::GetNumberOfRows() {
    sqlite3_stmt* q = requireQuery("count rows");
    // Starts from the first row even if some were already fetched. The count is a full run of the
    // query, and the reset after it keeps the bound parameters, so fetching repeats the same
    // query.
    sqlite3_reset(q);
    int rows = 0;
    int rc;
    while ((rc = sqlite3_step(q)) == SQLITE_ROW) ++rows;
    std::string msg = rc == SQLITE_DONE ? "" : sqlite3_errmsg(handleOf(database_));
    sqlite3_reset(q);
    hasRow_ = false;
    if (rc != SQLITE_DONE) VT_DB_THROW(msg);
    return rows;
}

sqlite3_stmt* SQLiteStatement::requireQuery(const char* what) const {
    if (!query_) VT_DB_THROW(std::string("no prepared query to ") + what);
    return query_;
}

void SQLiteStatement::failColumn(int column) const {
    // The most basic cause is reported first: no query, then no row, then a bad index. With three
    // columns, indexes 0 to 2 are valid and 3 ends at the last throw.
    requireQuery("read a column");
    if (!hasRow_) VT_DB_THROW("no current row");
    VT_DB_THROW("column index " + std::to_string(column) + " out of range");
}

int SQLiteStatement::GetColumnInt(int column) const {
    checkColumn(column);
    return sqlite3_column_int(query_, column);
}

std::int64_t SQLiteStatement::GetColumnInt64(int column) const {
    checkColumn(column);
    return sqlite3_column_int64(query_, column);
}

double SQLiteStatement::GetColumnDouble(int column) const {
    checkColumn(column);
    return sqlite3_column_double(query_, column);
}

bool SQLiteStatement::GetColumnBool(int column) const { return GetColumnInt(column) != 0; }

std::string SQLiteStatement::GetColumnString(int column) const {
    checkColumn(column);
    const auto* text = sqlite3_column_text(query_, column);
    if (!text) return {};
    // The length is asked for after the text, because fetching the text may convert the value to
    // UTF-8 and change its size. Using it also keeps embedded zero characters.
    return std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(query_, column)));
}

std::u16string SQLiteStatement::GetColumnString16(int column) const {
    checkColumn(column);
    const auto* text = static_cast<const char16_t*>(sqlite3_column_text16(query_, column));
    if (!text) return {};
    // SQLite reports bytes, and a UTF-16 unit takes two: 10 bytes give a string of 5 units.
    return std::u16string(text, static_cast<size_t>(sqlite3_column_bytes16(query_, column)) / 2);
}

bool SQLiteStatement::IsColumnNull(int column) const {
    checkColumn(column);
    return sqlite3_column_type(query_, column) == SQLITE_NULL;
}

int SQLiteStatement::GetColumnCount() const { return sqlite3_column_count(requireQuery("count columns")); }

void SQLiteStatement::ExecuteAndFree() {
    sqlite3_stmt* q = requireQuery("execute");
    int rc;
    while ((rc = sqlite3_step(q)) == SQLITE_ROW) {
    }
    std::string msg = rc == SQLITE_DONE ? "" : sqlite3_errmsg(handleOf(database_));
    // Freed before the throw, so the query is gone whether or not it succeeded.
    FreeQuery();
    if (rc != SQLITE_DONE) VT_DB_THROW(msg);
}

void SQLiteStatement::FreeQuery() {
    if (query_) database_->giveBackRepeatedStatement(querySql_, query_);
    query_ = nullptr;
    hasRow_ = false;
}

void SQLiteStatement::BeginTransaction() {
    // Nothing reaches the database yet; statements left from an earlier batch that was not
    // committed are dropped.
    queued_.clear();
    inTransaction_ = true;
}

void SQLiteStatement::Transaction(const std::string& sql) {
    if (!inTransaction_) VT_DB_THROW("no transaction begun");
    queued_.push_back(sql);
}

void SQLiteStatement::CommitTransaction() {
    if (!inTransaction_) VT_DB_THROW("no transaction begun");
    inTransaction_ = false;
    std::vector<std::string> queued;
    // The queue is emptied before anything runs, so a failed batch cannot be run again by a second
    // commit.
    queued.swap(queued_);
    // Kept outside the try: if BEGIN fails because a transaction is already open, a ROLLBACK here
    // would undo that outer one.
    SqlStatement("BEGIN;");
    try {
        for (const auto& sql : queued) SqlStatement(sql);
        SqlStatement("COMMIT;");
    } catch (const SQLiteException&) {
        try {
            SqlStatement("ROLLBACK;");
        } catch (const SQLiteException&) {
        }
        throw;
    }
}

Savepoint::Savepoint(SQLiteStatement& statement, std::string name) : statement_(statement), name_(std::move(name)) {
    statement_.SqlStatement("SAVEPOINT \"" + name_ + "\";");
}

Savepoint::~Savepoint() {
    if (!open_) return;
    try {
        statement_.SqlStatement("ROLLBACK TO \"" + name_ + "\";");
        // ROLLBACK TO undoes the writes but leaves the savepoint open, so it must be released as
        // well. An exception must not leave a destructor, hence the catch.
        statement_.SqlStatement("RELEASE \"" + name_ + "\";");
    } catch (const SQLiteException&) {
        // Nothing more can be undone; the caller has already logged the first error.
    }
}

void Savepoint::Release() {
    if (!open_) return;
    open_ = false;
    statement_.SqlStatement("RELEASE \"" + name_ + "\";");
}

}  // namespace db
