#pragma once
// Whole-number rows handed to the caller while SQLite scans, for reads of tens of thousands
// of rows: the query names the collecting function, each_row(...), with the columns it
// wants, and SQLite calls it for every row as its scan yields them (the order the same query
// without each_row yields them; ORDER BY would not order them and is refused), without
// stepping back out to the caller per row (a month's read of the offers spent a fifth less).
//
//     db::eachRow(database, "SELECT each_row(Car_ID, SellPrice) FROM CarDistro WHERE Company_ID = ?",
//                 {company}, [&](const db::RowNumbers& row) { use(row.int64(0), row.int64(1)); });
//
// Values read as Query::int64 and Query::integer read them: NULL as 0, a real cut to its
// whole part. The callback must not run SQL on the connection; what it throws stops the
// scan and is thrown on to eachRow's caller, as every database failure is (SQLiteException).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <sqlite3.h>

#include "db/Query.h"

namespace db {

class SQLiteDatabase;

// The values of one row, by place from 0; a place beyond the row reads 0.
class RowNumbers {
public:
    RowNumbers(sqlite3_value** values, int count) : values_(values), count_(count) {}
    int size() const { return count_; }
    // Inline: a scan reads a few values of every one of its rows.
    std::int64_t int64(int place) const {
        return place >= 0 && place < count_ ? sqlite3_value_int64(values_[place]) : 0;
    }
    int integer(int place) const { return place >= 0 && place < count_ ? sqlite3_value_int(values_[place]) : 0; }
    // A value as it is (an integer as a real); and its storage class, Null beyond the row.
    double real(int place) const { return place >= 0 && place < count_ ? sqlite3_value_double(values_[place]) : 0; }
    // A value's text (SQL's text of a number); empty beyond the row. Valid while the row is.
    std::string_view text(int place) const {
        if (place < 0 || place >= count_) return {};
        const unsigned char* t = sqlite3_value_text(values_[place]);
        return t ? std::string_view(reinterpret_cast<const char*>(t), static_cast<std::size_t>(sqlite3_value_bytes(values_[place])))
                 : std::string_view();
    }
    ColumnType type(int place) const {
        if (place < 0 || place >= count_) return ColumnType::Null;
        switch (sqlite3_value_type(values_[place])) {
            case SQLITE_INTEGER: return ColumnType::Integer;
            case SQLITE_FLOAT: return ColumnType::Real;
            case SQLITE_TEXT: return ColumnType::Text;
            case SQLITE_BLOB: return ColumnType::Blob;
            default: return ColumnType::Null;
        }
    }

private:
    sqlite3_value** values_;
    int count_;
};

void eachRow(SQLiteDatabase& database, const std::string& sql, Values values,
             const std::function<void(const RowNumbers&)>& callback);

// Registers each_row on a new connection (done by SQLiteDatabase for each of its own).
void installEachRow(sqlite3* handle);

}  // namespace db
