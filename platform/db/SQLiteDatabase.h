#pragma once
// One connection to a save database. Games are played on an in-memory copy of the
// save file; the file is only written when the game is saved.
#include <cstdint>
#include <functional>
#include <limits>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

// Open flags, numerically the same as SQLite's own.
enum OpenFlags : int {
    OpenReadOnly = 0x1,
    OpenReadWrite = 0x2,
    OpenCreate = 0x4,
};

// Generator behind the SQL function random(): each connection has its own, so a
// month replayed from the same seed draws the same values.
class SqlRandom {
public:
    explicit SqlRandom(std::uint64_t seed) : state_(seed) {}
    void seed(std::uint64_t seed) { state_ = seed; }
    // The whole state: seeding with it goes on with the same values.
    std::uint64_t state() const { return state_; }
    std::int64_t next();

private:
    std::uint64_t state_;
};

class SQLiteDatabase {
public:
    // Opens the file with the given flags (6 creates, 2 opens read-write); throws
    // SQLiteException when SQLite cannot open it. vfs is accepted for callers that
    // pass one and must be null.
    SQLiteDatabase(const std::string& fileName, int flags, const char* vfs = nullptr);
    ~SQLiteDatabase();
    SQLiteDatabase(const SQLiteDatabase&) = delete;
    SQLiteDatabase& operator=(const SQLiteDatabase&) = delete;

    // Replaces the file connection by the played copy, which holds up to cacheKiB of its
    // pages in memory (by default a bound that keeps a game of 2020, over 70 MB, to a third
    // of its size) and the rest in a temporary file of its own; the file is not touched again.
    void MoveDatabaseToMemory();
    void MoveDatabaseToMemory(int cacheKiB);
    // A played copy held whole in memory (it was within the bound when made) that has grown
    // past the bound since moves into the temporary database a larger one is made in, as it
    // stands: same pages (its temporary tables too), same results. Only between transactions,
    // and only while no caller holds a statement of the connection (GetDatabaseHandle then
    // names another: hooks and functions set on the old one from outside this class are gone
    // with it). True when it moved; false when there was nothing to move or it must wait.
    // Throws SQLiteException when the temporary database cannot take the copy (a full
    // temporary folder): the copy in memory plays on as it was.
    bool KeepPlayedCopyBounded();

    // Writes the whole database to fileName. The copy goes to a temporary file in the
    // same folder, is synced, and only then renamed over the target, so an interrupted
    // save leaves the previous file as it was.
    void SaveDatabaseFromMemoryToFile(const std::string& fileName);

    void Close();
    bool IsOpen() const { return db_ != nullptr; }
    bool IsInMemory() const { return inMemory_; }

    // A short description of open transactions, for the log before closing.
    std::string pendingTransactions() const;

    // Reseeds this connection's random() generator.
    void SeedRandom(std::uint64_t seed) { random_->seed(seed); }
    // Its state, which SeedRandom takes back to go on with the same values.
    std::uint64_t RandomState() const { return random_->state(); }

    sqlite3* GetDatabaseHandle() const { return db_; }

    // The largest size of a number a write may bind (by default any): binding a larger one,
    // or one that is not finite, to a statement that writes throws SQLiteException, so the
    // write and its caller's savepoint store nothing. The game data sets the largest number
    // a save it loads may hold, so the game never stores what its own load refuses.
    void limitWrittenNumbers(double largest) { writtenLimit_ = largest; }
    double writtenNumberLimit() const { return writtenLimit_; }
    // Throws when the statement writes and the value lies beyond the limit.
    void checkWrittenNumber(sqlite3_stmt* statement, double value) const;

    // The rules every connection of the game runs under, so that SQL reaching it from a
    // save can neither attach another database nor make SQLite write files elsewhere:
    // ATTACH and DETACH are refused (and no database may be attached), as are the pragmas
    // that name a folder for files or keep journal files beside the database, and the
    // functions that load code or reach the full-text tokenizers' addresses. Applied to
    // every connection this class opens; callers that open one themselves apply it too.
    static void GuardConnection(sqlite3* handle);
    // Rebuilds the database so that the pages freed by deletes are released (the next save
    // writes a smaller file); throws SQLiteException when SQLite cannot, within a transaction
    // for one. The guard above stays on for every other statement.
    void Vacuum();
    // The prepared-statement cache behind db::Query: takes the statement of this SQL text
    // (prepared now unless an idle one is kept), and gives it back reset for the next use.
    // A statement of an earlier connection, or a second one of the same text, is freed.
    sqlite3_stmt* takeStatement(const std::string& sql);
    void giveBackStatement(const std::string& sql, sqlite3_stmt* statement);
    // The idle statement of this SQL text, taken from the cache; null when none is kept.
    sqlite3_stmt* takeIdleStatement(const std::string& sql);
    // Gives back a statement whose text may hold pasted values: it is kept only when its
    // text comes back a second time, so a text run once takes no place in the cache.
    void giveBackRepeatedStatement(const std::string& sql, sqlite3_stmt* statement);
    // Idle statements kept (for tests).
    std::size_t cachedStatements() const { return idleCount_; }
    // Idle statements kept at most; past it the one given back longest ago goes. A month
    // end runs about a thousand texts (up to three thousand late in a game, most of them
    // with values pasted in, run once); see the README for what the size trades.
    static constexpr std::size_t kMaxCachedStatements = 1536;

    // Called with the temporary file's path after it is written and before it replaces
    // the target; tests throw from it to interrupt a save.
    static void SetSaveInterruptForTesting(std::function<void(const std::string&)> hook);
    // The bound MoveDatabaseToMemory() holds in memory, for tests that play a small game in
    // the temporary database a large one gets; 0 restores the game's own.
    static void SetPlayedCopyBoundForTesting(int cacheKiB);

private:
    void installFunctions(sqlite3* handle);
    void clearStatements();
    void replaceConnection(sqlite3* handle);

    sqlite3* db_ = nullptr;
    bool inMemory_ = false;
    bool whole_ = false;  // the played copy is held whole in memory
    int boundKiB_ = 0;    // what the played copy holds in memory at most, once past it
    double writtenLimit_ = std::numeric_limits<double>::infinity();
    std::unique_ptr<SqlRandom> random_;
    // Statements by text, and the texts of the idle ones from the most to the least recently
    // given back (the list points at the map's own keys, which stay in place while their
    // entries live). A text's entry stays while its statement is lent (statement null), so
    // lending and giving back neither free nor copy the text.
    struct Idle {
        sqlite3_stmt* statement = nullptr;
        std::list<const std::string*>::iterator recent;
    };
    std::unordered_map<std::string, Idle> idle_;
    std::list<const std::string*> recent_;
    std::size_t idleCount_ = 0;
    std::unordered_set<std::size_t> givenBackOnce_;  // hashes of texts given back once
};

}  // namespace db
