#pragma once
// Values the caller holds in memory, offered to SQL while a RowValues lives as the function
// row_value(key, column), so that many rows are written by one statement instead of one
// statement per row:
//
//     db::RowValues sold(database, [&](std::int64_t offer, int column) -> db::RowValue { ... });
//     db::run(database, "UPDATE CarDistro SET Sold_This_Month = row_value(Index_ID, 0) "
//                       "WHERE row_value(Index_ID, 0) IS NOT NULL");
//
// The lookup answers a key's value in a column, or nothing (NULL in SQL); it must not throw,
// since SQLite calls it. Outside a RowValues,
// on another connection or in another thread, row_value answers NULL.
//
// Two forms do in one call what a write of tens of thousands of rows would otherwise spell out
// in several calls and steps per row, with the same results to the type and the bit:
//   row_added(key, column, current, start)
//       = IFNULL(IFNULL(current, start) + row_value(key, column), current)
//     the held value added to a column's value (a NULL one counting as start), the column's
//     value as it is where nothing is held;
//   row_differs(key, column, current)
//       = (row_value(key, column) IS NOT current OR typeof(current) != 'integer')
//     0 only where the column holds the held value as an integer, so that a write can pass
//     over the rows it would leave as they are.
#include <cstdint>
#include <functional>

struct sqlite3;

namespace db {

class SQLiteDatabase;

// One answer of a lookup: nothing, an integer or a real.
struct RowValue {
    enum class Kind { Null, Integer, Real };
    RowValue() = default;
    RowValue(int v) : kind(Kind::Integer), integer(v) {}
    RowValue(std::int64_t v) : kind(Kind::Integer), integer(v) {}
    RowValue(double v) : kind(Kind::Real), real(v) {}
    Kind kind = Kind::Null;
    std::int64_t integer = 0;
    double real = 0;
};

class RowValues {
public:
    using Lookup = std::function<RowValue(std::int64_t key, int column)>;
    RowValues(SQLiteDatabase& database, Lookup lookup);
    ~RowValues();
    RowValues(const RowValues&) = delete;
    RowValues& operator=(const RowValues&) = delete;

    sqlite3* handle() const { return handle_; }
    RowValue at(std::int64_t key, int column) const { return lookup_(key, column); }

private:
    sqlite3* handle_;
    Lookup lookup_;
    RowValues* previous_;
};

// Registers row_value on a new connection (done by SQLiteDatabase for each of its own).
void installRowValues(sqlite3* handle);

}  // namespace db
