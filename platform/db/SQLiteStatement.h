#pragma once
// The statement that data operations reuse: run a write, or prepare a query and read
// its rows column by column. A text that comes again is not compiled again: from its
// second run on, its prepared statement is kept by the connection's cache (texts with
// values pasted in are compiled each time; bind the values instead). Every failure
// throws SQLiteException.
#include <cstdint>
#include <string>
#include <vector>

struct sqlite3_stmt;

namespace db {

class SQLiteDatabase;

class SQLiteStatement {
public:
    explicit SQLiteStatement(SQLiteDatabase* database);
    ~SQLiteStatement();
    SQLiteStatement(const SQLiteStatement&) = delete;
    SQLiteStatement& operator=(const SQLiteStatement&) = delete;

    // Runs one statement that returns no rows to the caller; rows it yields, as some
    // pragmas do, are stepped over. A text holding a second statement is refused
    // (SQLiteException) and nothing of it runs.
    void SqlStatement(const std::string& sql);

    // Prepares one query, replacing the one prepared before; a second statement in the
    // text is refused as above. Parameters ("?") are bound with the Bind calls, numbered
    // from 1.
    void Prepare(const std::string& sql);
    void BindString(int index, const std::string& value);
    void BindInt(int index, int value);
    void BindInt64(int index, std::int64_t value);
    void BindDouble(int index, double value);
    void BindNull(int index);

    // Steps to the next row; false once there are no more.
    bool FetchRow();

    // Counts the result rows and rewinds, so FetchRow then yields every row from the first.
    int GetNumberOfRows();

    // Column readers, by index from 0 in the current row. NULL reads as 0 or "".
    int GetColumnInt(int column) const;
    std::int64_t GetColumnInt64(int column) const;
    double GetColumnDouble(int column) const;
    bool GetColumnBool(int column) const;
    std::string GetColumnString(int column) const;
    std::u16string GetColumnString16(int column) const;
    bool IsColumnNull(int column) const;
    int GetColumnCount() const;

    // Runs a prepared statement that returns no rows (after its parameters are bound)
    // and frees it.
    void ExecuteAndFree();

    void FreeQuery();

    // Bulk writes: statements queued between Begin and Commit run as one transaction;
    // when one fails the whole transaction is rolled back and the error thrown.
    void BeginTransaction();
    void Transaction(const std::string& sql);
    void CommitTransaction();

private:
    sqlite3_stmt* statementOf(const std::string& sql);
    sqlite3_stmt* requireQuery(const char* what) const;
    // A read is checked against the row's column count, taken once a row (a row implies a
    // query): reads far outnumber rows.
    void checkColumn(int column) const {
        if (!hasRow_ || column < 0 || column >= columns_) failColumn(column);
    }
    [[noreturn]] void failColumn(int column) const;

    SQLiteDatabase* database_;
    sqlite3_stmt* query_ = nullptr;
    std::string querySql_;  // the text query_ was prepared from, to give it back by
    bool hasRow_ = false;
    int columns_ = 0;  // of the current row
    bool inTransaction_ = false;
    std::vector<std::string> queued_;
};

// Runs a group of writes as one unit: unless Release() is called, leaving the scope
// rolls back everything written since it was made. Savepoints nest.
class Savepoint {
public:
    Savepoint(SQLiteStatement& statement, std::string name);
    ~Savepoint();
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;
    void Release();

private:
    SQLiteStatement& statement_;
    std::string name_;
    bool open_ = true;
};

}  // namespace db
