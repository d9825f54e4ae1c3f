#pragma once
// The one easy way to run SQL with values: the SQL text holds "?" marks and never a
// value, the values are bound, and the prepared statement is kept by the connection
// for the next run of the same text. Rows are read through a Query.
//
//     db::run(database, "UPDATE CarDistro SET Sold_This_Month = ? WHERE Index_ID = ?", {sold, offer});
//     for (db::Query q(database, "SELECT Car_ID, SellPrice FROM CarDistro WHERE Company_ID = ?", {company});
//          q.next();)
//         use(q.int64(0), q.real(1));
//
// Every failure throws SQLiteException.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

struct sqlite3_stmt;

namespace db {

class SQLiteDatabase;

// One value bound to a "?" mark: NULL, an integer, a real or a text.
class Value {
public:
    enum class Kind { Null, Integer, Real, Text };
    Value(std::nullptr_t) {}
    Value(int v) : kind_(Kind::Integer), integer_(v) {}
    Value(long v) : kind_(Kind::Integer), integer_(v) {}
    Value(long long v) : kind_(Kind::Integer), integer_(v) {}
    Value(unsigned v) : kind_(Kind::Integer), integer_(v) {}
    Value(double v) : kind_(Kind::Real), real_(v) {}
    Value(const char* v) : kind_(Kind::Text), text_(v) {}
    Value(const std::string& v) : kind_(Kind::Text), text_(v.data()), size_(v.size()) {}
    Value(bool) = delete;  // say 0 or 1

    Kind kind() const { return kind_; }
    void bindTo(sqlite3_stmt* statement, int index) const;
    // The number of an integer or a real, for the connection's limit on written numbers.
    bool isNumber() const { return kind_ == Kind::Integer || kind_ == Kind::Real; }
    double number() const { return kind_ == Kind::Integer ? static_cast<double>(integer_) : real_; }

private:
    Kind kind_ = Kind::Null;
    std::int64_t integer_ = 0;
    double real_ = 0;
    const char* text_ = nullptr;
    std::size_t size_ = std::string::npos;
};

using Values = std::initializer_list<Value>;

// The storage class of a value read, as SQL's typeof() names it.
enum class ColumnType { Integer, Real, Text, Blob, Null };

// Values by mark name (":I"), for SQL patterns shared by several tables: a name the
// statement does not use is skipped, and every mark it has must be named.
using NamedValues = std::initializer_list<std::pair<const char*, Value>>;

// A prepared statement lent by the connection's cache with its values bound; rows are
// stepped with next(). The statement goes back to the cache, reset, when the Query ends.
class Query {
public:
    Query(SQLiteDatabase& database, std::string sql, Values values = {});
    static Query named(SQLiteDatabase& database, std::string sql, NamedValues values);
    ~Query();
    Query(Query&& other) noexcept;
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    // Binds new values and rewinds, to run the same statement again (one prepared
    // statement for every row of a loop).
    void rebind(Values values);
    // Steps to the next row; false once there are no more.
    bool next();
    // Steps through every row, for statements that return none.
    void run();

    // Column readers of the current row, by index from 0. NULL reads as 0 or "".
    int integer(int column) const;
    std::int64_t int64(int column) const;
    double real(int column) const;
    std::string text(int column) const;
    bool isNull(int column) const;
    // Ask before reading the column: a reader may convert the value it reads.
    ColumnType type(int column) const;

private:
    struct Unbound {};
    Query(SQLiteDatabase& database, std::string sql, Unbound);
    void bindNamed(NamedValues values);
    // A read is checked against the row's column count, taken once a row: reads far
    // outnumber rows.
    void checkColumn(int column) const {
        if (!hasRow_ || column < 0 || column >= columns_) failColumn(column);
    }
    [[noreturn]] void failColumn(int column) const;

    SQLiteDatabase& database_;
    std::string sql_;
    sqlite3_stmt* statement_ = nullptr;
    bool hasRow_ = false;
    int columns_ = 0;  // of the current row
};

// Runs one statement that returns no rows, with its values bound.
void run(SQLiteDatabase& database, const std::string& sql, Values values = {});
// Runs every statement of a ";"-separated pattern, each with the named values it uses.
void runNamed(SQLiteDatabase& database, const std::string& sql, NamedValues values);
// The first column of the first row as an integer or a real; fallback without a row or for NULL.
std::int64_t readInt64(SQLiteDatabase& database, const std::string& sql, Values values, std::int64_t fallback = 0);
double readReal(SQLiteDatabase& database, const std::string& sql, Values values, double fallback = 0);
// True when the query yields a row.
bool hasRow(SQLiteDatabase& database, const std::string& sql, Values values);
// The first column of every row as integers, read in full before the caller writes.
std::vector<std::int64_t> readInt64s(SQLiteDatabase& database, const std::string& sql, Values values);

}  // namespace db
