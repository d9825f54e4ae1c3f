/*
 * Runs SQL with bound values on prepared statements borrowed from the connection. A Query takes a
 * statement by its SQL text, binds the values, steps through the rows and gives the statement back
 * in its destructor. Columns can be read only after a next() that returned true, and until the
 * following next() or rebind(). The free functions at the end work through short-lived Query
 * objects, so their statements are back before they return.
 */
#include "db/Query.h"

#include <sqlite3.h>

#include "db/SQLiteDatabase.h"
#include "db/SQLiteException.h"

namespace db {

void Value::bindTo(sqlite3_stmt* statement, int index) const {
    int rc = SQLITE_OK;
    switch (kind_) {
        case Kind::Null: rc = sqlite3_bind_null(statement, index); break;
        case Kind::Integer: rc = sqlite3_bind_int64(statement, index, integer_); break;
        case Kind::Real: rc = sqlite3_bind_double(statement, index, real_); break;
        case Kind::Text:
            // A null pointer binds as empty text, not as NULL. A C string has no size and is
            // passed as -1, read up to its terminator, while a std::string binds its full size,
            // zero bytes included. SQLITE_TRANSIENT makes SQLite copy the text, so the caller's
            // string need only live through this call.
            rc = sqlite3_bind_text(statement, index, text_ ? text_ : "",
                                   size_ == std::string::npos ? -1 : static_cast<int>(size_), SQLITE_TRANSIENT);
            break;
    }
    if (rc != SQLITE_OK) VT_DB_THROW(std::string(sqlite3_errmsg(sqlite3_db_handle(statement))) + " (value " +
                                     std::to_string(index) + " of " + sqlite3_sql(statement) + ")");
}

Query::Query(SQLiteDatabase& database, std::string sql, Values values)
    : database_(database), sql_(std::move(sql)), statement_(database.takeStatement(sql_)) {
    // The destructor does not run for a constructor that throws, so the statement is given back
    // here.
    try {
        rebind(values);
    } catch (...) {
        database_.giveBackStatement(sql_, statement_);
        throw;
    }
}

// Binds nothing, so construction is complete before named() binds and the destructor covers a
// throw from there.
Query::Query(SQLiteDatabase& database, std::string sql, Unbound)
    : database_(database), sql_(std::move(sql)), statement_(database.takeStatement(sql_)) {}

Query Query::named(SQLiteDatabase& database, std::string sql, NamedValues values) {
    Query q(database, std::move(sql), Unbound{});
    q.bindNamed(values);  // on a throw q gives its statement back
    return q;
}

void Query::bindNamed(NamedValues values) {
    // SQLite refuses to bind on a statement that is mid-run, so the reset comes first; it keeps
    // the old values, which are cleared separately.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
    hasRow_ = false;
    int bound = 0;
    for (const auto& [name, value] : values) {
        int index = sqlite3_bind_parameter_index(statement_, name);
        if (index == 0) continue;
        if (value.isNumber()) database_.checkWrittenNumber(statement_, value.number());
        value.bindTo(statement_, index);
        ++bound;
    }
    // A name repeated in the SQL is one parameter: ":A + :B + :A" counts 2, so binding :A alone
    // gives 1 and throws.
    if (bound != sqlite3_bind_parameter_count(statement_)) VT_DB_THROW("a mark without a value: " + sql_);
}

Query::Query(Query&& other) noexcept
    : database_(other.database_), sql_(std::move(other.sql_)), statement_(other.statement_), hasRow_(other.hasRow_),
      columns_(other.columns_) {
    // The moved-from Query is still destroyed; with a null pointer it cannot give the same
    // statement back twice.
    other.statement_ = nullptr;
}

Query::~Query() { database_.giveBackStatement(sql_, statement_); }

void Query::rebind(Values values) {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
    hasRow_ = false;
    const int marks = sqlite3_bind_parameter_count(statement_);
    if (static_cast<int>(values.size()) != marks)
        VT_DB_THROW(std::to_string(values.size()) + " values for " + std::to_string(marks) + " marks: " + sql_);
    // SQLite numbers marks from 1, unlike columns, which start at 0.
    int index = 1;
    for (const Value& v : values) {
        if (v.isNumber()) database_.checkWrittenNumber(statement_, v.number());
        v.bindTo(statement_, index++);
    }
}

bool Query::next() {
    int rc = sqlite3_step(statement_);
    hasRow_ = rc == SQLITE_ROW;
    if (hasRow_) columns_ = sqlite3_column_count(statement_);
    if (rc == SQLITE_ROW || rc == SQLITE_DONE) return hasRow_;
    // The message is copied before the reset, since later SQLite calls may overwrite it.
    std::string msg = sqlite3_errmsg(sqlite3_db_handle(statement_));
    sqlite3_reset(statement_);
    VT_DB_THROW(msg);
}

void Query::run() {
    while (next()) {
    }
}

void Query::failColumn(int column) const {
    if (!hasRow_) VT_DB_THROW("no current row");
    VT_DB_THROW("column index " + std::to_string(column) + " out of range");
}

int Query::integer(int column) const {
    checkColumn(column);
    return sqlite3_column_int(statement_, column);
}

std::int64_t Query::int64(int column) const {
    checkColumn(column);
    return sqlite3_column_int64(statement_, column);
}

double Query::real(int column) const {
    checkColumn(column);
    return sqlite3_column_double(statement_, column);
}

std::string Query::text(int column) const {
    checkColumn(column);
    // The text is asked for before its byte count, because the call may convert the value: an
    // integer 42 becomes "42", and only then is the size 2.
    const auto* t = sqlite3_column_text(statement_, column);
    if (!t) return {};
    return std::string(reinterpret_cast<const char*>(t), static_cast<size_t>(sqlite3_column_bytes(statement_, column)));
}

bool Query::isNull(int column) const {
    checkColumn(column);
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

ColumnType Query::type(int column) const {
    checkColumn(column);
    switch (sqlite3_column_type(statement_, column)) {
        case SQLITE_INTEGER: return ColumnType::Integer;
        case SQLITE_FLOAT: return ColumnType::Real;
        case SQLITE_TEXT: return ColumnType::Text;
        case SQLITE_BLOB: return ColumnType::Blob;
        default: return ColumnType::Null;
    }
}

void run(SQLiteDatabase& database, const std::string& sql, Values values) { Query(database, sql, values).run(); }

void runNamed(SQLiteDatabase& database, const std::string& sql, NamedValues values) {
    size_t start = 0;
    while (start < sql.size()) {
        size_t end = sql.find(';', start);
        std::string one = sql.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // "a; b;\n" gives "a", " b" and a blank piece, which is skipped. Each piece runs before
        // the next is prepared, so it may use what earlier ones created; if one throws, those
        // before it have already run.
        if (one.find_first_not_of(" \t\n") != std::string::npos) Query::named(database, one, values).run();
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

std::int64_t readInt64(SQLiteDatabase& database, const std::string& sql, Values values, std::int64_t fallback) {
    Query q(database, sql, values);
    // next() must come first, as isNull() throws without a row. The NULL test matters for queries
    // such as SELECT MAX(x), which yield one NULL row on an empty table.
    return q.next() && !q.isNull(0) ? q.int64(0) : fallback;
}

double readReal(SQLiteDatabase& database, const std::string& sql, Values values, double fallback) {
    Query q(database, sql, values);
    return q.next() && !q.isNull(0) ? q.real(0) : fallback;
}

bool hasRow(SQLiteDatabase& database, const std::string& sql, Values values) {
    // Steps once at most, so the remaining rows are never fetched.
    return Query(database, sql, values).next();
}
std::vector<std::int64_t> readInt64s(SQLiteDatabase& database, const std::string& sql, Values values) {
    std::vector<std::int64_t> out;
    // A NULL is kept as 0, so the result has one entry per row.
    for (Query q(database, sql, values); q.next();) out.push_back(q.int64(0));
    return out;
}

}  // namespace db
