#include "db/SQLiteDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <fcntl.h>
#include <functional>
#include <random>
#include <unistd.h>

#include "db/EachRow.h"
#include "db/RowValues.h"
#include "db/RunWriteVfs.h"
#include "db/SQLiteException.h"

namespace db {
namespace {

// A connection is only ever used by the thread that opened it (the game runs all its
// database work on its main thread), so SQLite need not lock it around every call, which
// cost about 3% of a month end.
constexpr int kOneThreadOnly = SQLITE_OPEN_NOMUTEX;

// No other thread calls SQLite either, so its process-wide locks (taken around every
// allocation, the page cache and the memory counters) guard nothing: taking them was about
// a twentieth of a new game. Set once, before the first connection starts SQLite; where
// something started it already the setting is refused and SQLite goes on as it is.
void useSQLiteFromOneThread() {
    static const bool asked = [] {
        sqlite3_config(SQLITE_CONFIG_SINGLETHREAD);
        return true;
    }();
    (void)asked;
}

std::function<void(const std::string&)>& saveInterrupt() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

std::string errorOf(sqlite3* handle) {
    return handle ? sqlite3_errmsg(handle) : "out of memory";
}

void randomFunction(sqlite3_context* ctx, int, sqlite3_value**) {
    auto* gen = static_cast<SqlRandom*>(sqlite3_user_data(ctx));
    sqlite3_result_int64(ctx, gen->next());
}

bool isOneOf(const char* text, std::initializer_list<const char*> names) {
    if (!text) return false;
    for (const char* name : names)
        if (sqlite3_stricmp(text, name) == 0) return true;
    return false;
}

// Set while a connection's own VACUUM runs (Vacuum below): the one attach let through then.
bool ownVacuumRunning = false;

int authorize(void*, int action, const char* first, const char* second, const char*, const char*) {
    switch (action) {
        case SQLITE_ATTACH:
            // first is the file named. VACUUM rebuilds the database in a temporary one it
            // attaches, which names no file; VACUUM INTO names its target and stays refused.
            if (ownVacuumRunning && first && *first == '\0') return SQLITE_OK;
            return SQLITE_DENY;
        case SQLITE_DETACH:
            return SQLITE_DENY;
        case SQLITE_FUNCTION:
            // second is the function's name. fts3_tokenizer hands out the address of a
            // tokenizer, and with two arguments installs one from any address given, which
            // the next full-text table would call; load_extension loads code from a file.
            if (isOneOf(second, {"fts3_tokenizer", "load_extension"})) return SQLITE_DENY;
            return SQLITE_OK;
        case SQLITE_PRAGMA:
            // first is the pragma's name, second its value (null when only read).
            if (isOneOf(first, {"temp_store_directory", "data_store_directory"})) return SQLITE_DENY;
            if (isOneOf(first, {"journal_mode"}) && isOneOf(second, {"wal", "persist", "truncate"})) return SQLITE_DENY;
            return SQLITE_OK;
        default:
            return SQLITE_OK;
    }
}

// Copies all of `from`'s database of that name ("main", "temp") into `to`'s in one backup pass.
void backup(sqlite3* to, sqlite3* from, const char* what, const char* name = "main") {
    sqlite3_backup* b = sqlite3_backup_init(to, name, from, name);
    if (!b) VT_DB_THROW(std::string(what) + ": " + errorOf(to));
    int rc = sqlite3_backup_step(b, -1);
    sqlite3_backup_finish(b);
    if (rc != SQLITE_DONE) VT_DB_THROW(std::string(what) + ": " + sqlite3_errstr(rc));
}

// Makes the file's data (or the folder's entries) durable; a file's data needs no more than
// fdatasync, which also writes the size it grew to.
void syncPath(const std::string& path, int flags, bool dataOnly) {
    int fd = ::open(path.c_str(), flags);
    if (fd < 0) VT_DB_THROW("cannot open " + path + " to sync: " + std::strerror(errno));
    int rc = dataOnly ? ::fdatasync(fd) : ::fsync(fd);
    int err = errno;
    ::close(fd);
    if (rc != 0) VT_DB_THROW("cannot sync " + path + ": " + std::strerror(err));
}

std::string folderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

std::int64_t SqlRandom::next() {
    // splitmix64: small, fast and fully determined by its seed.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::int64_t>(z ^ (z >> 31));
}

void SQLiteDatabase::GuardConnection(sqlite3* handle) {
    if (!handle) return;
    sqlite3_limit(handle, SQLITE_LIMIT_ATTACHED, 0);
    if (sqlite3_set_authorizer(handle, authorize, nullptr) != SQLITE_OK)
        VT_DB_THROW("cannot guard the connection: " + errorOf(handle));
}

void SQLiteDatabase::Vacuum() {
    if (!db_) VT_DB_THROW("database is not open");
    // The guard is lifted for this one statement, whose text is our own, and put back
    // whatever VACUUM did.
    struct Lifted {
        sqlite3* db;
        explicit Lifted(sqlite3* handle) : db(handle) {
            ownVacuumRunning = true;
            sqlite3_limit(db, SQLITE_LIMIT_ATTACHED, 1);
        }
        ~Lifted() {
            sqlite3_limit(db, SQLITE_LIMIT_ATTACHED, 0);
            ownVacuumRunning = false;
        }
    } lifted(db_);
    char* error = nullptr;
    if (sqlite3_exec(db_, "VACUUM", nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : errorOf(db_);
        sqlite3_free(error);
        VT_DB_THROW("VACUUM: " + message);
    }
}

void SQLiteDatabase::checkWrittenNumber(sqlite3_stmt* statement, double value) const {
    if (std::fabs(value) <= writtenLimit_ || sqlite3_stmt_readonly(statement)) return;
    VT_DB_THROW("the number " + std::to_string(value) + " is beyond what a save keeps (" + sqlite3_sql(statement) + ")");
}

SQLiteDatabase::SQLiteDatabase(const std::string& fileName, int flags, const char* vfs)
    : random_(std::make_unique<SqlRandom>(std::random_device{}())) {
    if (vfs) VT_DB_THROW("custom VFS is not supported");
    useSQLiteFromOneThread();
    sqlite3* handle = nullptr;
    int rc = sqlite3_open_v2(fileName.c_str(), &handle, flags | kOneThreadOnly, nullptr);
    if (rc != SQLITE_OK) {
        std::string msg = errorOf(handle);
        sqlite3_close_v2(handle);
        VT_DB_THROW(msg + " (" + fileName + ")");
    }
    try {
        GuardConnection(handle);
    } catch (...) {
        sqlite3_close_v2(handle);
        throw;
    }
    db_ = handle;
    installFunctions(db_);
}

SQLiteDatabase::~SQLiteDatabase() { Close(); }

namespace {
// Texts given back once are remembered by hash, up to this many, then afresh.
constexpr std::size_t kMaxRememberedTexts = 8192;
}  // namespace

sqlite3_stmt* SQLiteDatabase::takeIdleStatement(const std::string& sql) {
    if (!db_) VT_DB_THROW("database is not open");
    auto idle = idle_.find(sql);
    if (idle == idle_.end() || !idle->second.statement) return nullptr;
    // The entry stays, marked lent, for the statement to come back to without a new one.
    sqlite3_stmt* statement = idle->second.statement;
    idle->second.statement = nullptr;
    recent_.erase(idle->second.recent);
    --idleCount_;
    return statement;
}

sqlite3_stmt* SQLiteDatabase::takeStatement(const std::string& sql) {
    if (sqlite3_stmt* idle = takeIdleStatement(sql)) return idle;
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement,
                           &tail) != SQLITE_OK) {
        std::string msg = sqlite3_errmsg(db_);
        sqlite3_finalize(statement);
        VT_DB_THROW(msg);
    }
    if (!statement) VT_DB_THROW("empty statement");
    for (; tail && *tail; ++tail)
        if (!std::isspace(static_cast<unsigned char>(*tail)) && *tail != ';') {
            sqlite3_finalize(statement);
            VT_DB_THROW("one statement at a time: " + sql);
        }
    return statement;
}

void SQLiteDatabase::giveBackStatement(const std::string& sql, sqlite3_stmt* statement) {
    if (!statement) return;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (sqlite3_db_handle(statement) != db_) {
        sqlite3_finalize(statement);
        return;
    }
    // One look-up of the text: it is kept unless a statement of it is kept already.
    auto kept = idle_.try_emplace(sql).first;
    if (kept->second.statement) {
        sqlite3_finalize(statement);
        return;
    }
    recent_.push_front(&kept->first);
    kept->second = Idle{statement, recent_.begin()};
    if (++idleCount_ > kMaxCachedStatements) {
        auto oldest = idle_.find(*recent_.back());
        recent_.pop_back();
        sqlite3_finalize(oldest->second.statement);
        idle_.erase(oldest);
        --idleCount_;
    }
}

void SQLiteDatabase::giveBackRepeatedStatement(const std::string& sql, sqlite3_stmt* statement) {
    if (!statement) return;
    const std::size_t hash = std::hash<std::string>()(sql);
    if (givenBackOnce_.count(hash) || idle_.count(sql) > 0) {
        giveBackStatement(sql, statement);
        return;
    }
    if (givenBackOnce_.size() >= kMaxRememberedTexts) givenBackOnce_.clear();
    givenBackOnce_.insert(hash);
    sqlite3_finalize(statement);
}

void SQLiteDatabase::clearStatements() {
    for (auto& [sql, idle] : idle_) sqlite3_finalize(idle.statement);
    idle_.clear();
    recent_.clear();
    idleCount_ = 0;
}

void SQLiteDatabase::installFunctions(sqlite3* handle) {
    sqlite3_create_function(handle, "random", 0, SQLITE_UTF8, random_.get(), randomFunction, nullptr, nullptr);
    installRowValues(handle);
    installEachRow(handle);
}

namespace {
int playedCopyBoundForTesting = 0;

// What a database's pages take, free pages included.
std::int64_t bytesOf(sqlite3* handle) {
    std::int64_t bytes = 0;
    sqlite3_stmt* size = nullptr;
    if (sqlite3_prepare_v2(handle, "SELECT page_count * page_size FROM pragma_page_count(), pragma_page_size()", -1,
                           &size, nullptr) == SQLITE_OK &&
        sqlite3_step(size) == SQLITE_ROW)
        bytes = sqlite3_column_int64(size, 0);
    sqlite3_finalize(size);
    return bytes;
}

void setCacheKiB(sqlite3* handle, int cacheKiB) {
    const std::string pragma = "PRAGMA cache_size = " + std::to_string(-cacheKiB);
    if (sqlite3_exec(handle, pragma.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        VT_DB_THROW("moving database to memory: " + errorOf(handle));
}

// A played copy of `from`: held whole in memory, or in the temporary database (RunWriteVfs.h)
// with up to cacheKiB of its pages in memory. copyingKiB is the cache it is copied through.
sqlite3* playedCopyOf(sqlite3* from, bool whole, int copyingKiB, int cacheKiB) {
    sqlite3* copy = nullptr;
    if (sqlite3_open_v2(whole ? ":memory:" : "", &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | kOneThreadOnly,
                        whole ? nullptr : runWriteVfsName()) != SQLITE_OK) {
        std::string msg = errorOf(copy);
        sqlite3_close_v2(copy);
        VT_DB_THROW(msg);
    }
    try {
        SQLiteDatabase::GuardConnection(copy);
        // Only the game reads the played copy, so what is deleted from it need not be
        // overwritten with zeros, which SQLite as built here does by default.
        if (sqlite3_exec(copy, "PRAGMA secure_delete = OFF", nullptr, nullptr, nullptr) != SQLITE_OK)
            VT_DB_THROW("moving database to memory: " + errorOf(copy));
        setCacheKiB(copy, copyingKiB);
        backup(copy, from, "moving database to memory");
        if (copyingKiB != cacheKiB) setCacheKiB(copy, cacheKiB);
    } catch (...) {
        sqlite3_close_v2(copy);
        throw;
    }
    return copy;
}

}  // namespace

// A month of the game of 2020 runs as fast with its pages held up to this bound as with all
// of them in memory; its peak is 69 MB so (86 MB at 40 MiB, 134 MB with every page held).
void SQLiteDatabase::MoveDatabaseToMemory() {
    MoveDatabaseToMemory(playedCopyBoundForTesting > 0 ? playedCopyBoundForTesting : 24 * 1024);
}

void SQLiteDatabase::SetPlayedCopyBoundForTesting(int cacheKiB) { playedCopyBoundForTesting = cacheKiB; }

void SQLiteDatabase::MoveDatabaseToMemory(int cacheKiB) {
    if (!db_) VT_DB_THROW("database is not open");
    if (inMemory_) return;
    // A database within the bound is held whole in memory, as it would be anyway, and so
    // commits without the temporary database's bookkeeping (its commits walk every page never
    // written out: a new game's thousands of small transactions ran a sixth slower there). A
    // larger one (a late game) gets SQLite's private temporary database: its pages stay in
    // the page cache up to the bound, and only what is beyond it (and a journal past its first
    // MiB) goes to an unnamed temporary file, deleted when it closes. Written through runs
    // (RunWriteVfs.h): a journal record is three writes, which made a month's journal some
    // 50,000 calls.
    const bool whole = bytesOf(db_) <= static_cast<std::int64_t>(cacheKiB) * 1024;
    // The file's pages are copied in order: read through the run layer, by a connection of its
    // own, they are read 64 KiB at a time rather than a page a call. A file this connection
    // holds (exclusive mode, a transaction open) is copied through it, as before.
    sqlite3* source = nullptr;
    const char* name = sqlite3_db_filename(db_, "main");
    if (name && *name && sqlite3_get_autocommit(db_) != 0) {
        if (sqlite3_open_v2(name, &source, SQLITE_OPEN_READONLY | kOneThreadOnly, runWriteVfsName()) != SQLITE_OK) {
            sqlite3_close_v2(source);
            source = nullptr;
        }
    }
    sqlite3* copy = nullptr;
    try {
        if (source) GuardConnection(source);
        copy = playedCopyOf(source ? source : db_, whole, cacheKiB, cacheKiB);
    } catch (...) {
        sqlite3_close_v2(source);
        // The file as this connection reads it, as before.
        if (!source) throw;
        source = nullptr;
    }
    sqlite3_close_v2(source);
    replaceConnection(copy ? copy : playedCopyOf(db_, whole, cacheKiB, cacheKiB));
    inMemory_ = true;
    whole_ = whole;
    boundKiB_ = cacheKiB;
}

bool SQLiteDatabase::KeepPlayedCopyBounded() {
    if (!db_ || !inMemory_ || !whole_ || sqlite3_get_autocommit(db_) == 0) return false;
    // The connection is replaced: only while every statement on it is an idle one of the
    // cache, which goes with it, is no caller left holding one of the old connection.
    std::size_t statements = 0;
    for (sqlite3_stmt* s = sqlite3_next_stmt(db_, nullptr); s; s = sqlite3_next_stmt(db_, s)) ++statements;
    if (statements != idleCount_ || bytesOf(db_) <= static_cast<std::int64_t>(boundKiB_) * 1024) return false;
    // Copied through a small cache, the pages go on to the file as they come: the copy held
    // whole and the temporary database's cache are never both full at once.
    constexpr int kCopyingKiB = 1024;
    sqlite3* copy = playedCopyOf(db_, false, std::min(kCopyingKiB, boundKiB_), boundKiB_);
    // What a caller keeps in the connection's own temporary tables comes along.
    try {
        sqlite3_stmt* kept = nullptr;
        bool temporaryTables = false;
        if (sqlite3_prepare_v2(db_, "SELECT 1 FROM temp.sqlite_master", -1, &kept, nullptr) == SQLITE_OK)
            temporaryTables = sqlite3_step(kept) == SQLITE_ROW;
        sqlite3_finalize(kept);
        if (temporaryTables) backup(copy, db_, "moving the temporary tables", "temp");
    } catch (...) {
        sqlite3_close_v2(copy);
        throw;
    }
    replaceConnection(copy);
    whole_ = false;
    return true;
}

void SQLiteDatabase::replaceConnection(sqlite3* handle) {
    clearStatements();
    sqlite3_close_v2(db_);
    db_ = handle;
    installFunctions(db_);
}

void SQLiteDatabase::SaveDatabaseFromMemoryToFile(const std::string& fileName) {
    if (!db_) VT_DB_THROW("database is not open");
    const std::string temp = fileName + ".saving";
    std::remove(temp.c_str());
    sqlite3* out = nullptr;
    try {
        // Written in runs of pages rather than page by page (RunWriteVfs.h).
        if (sqlite3_open_v2(temp.c_str(), &out, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | kOneThreadOnly,
                            runWriteVfsName()) != SQLITE_OK)
            VT_DB_THROW(errorOf(out) + " (" + temp + ")");
        GuardConnection(out);
        // The file is new and replaces the save only once it is whole and synced, so it needs
        // neither a rollback journal nor SQLite's own syncs: the one sync below suffices.
        if (sqlite3_exec(out, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF", nullptr, nullptr, nullptr) !=
            SQLITE_OK)
            VT_DB_THROW("saving database: " + errorOf(out));
        backup(out, db_, "saving database");
        if (int rc = flushRunWrites(out); rc != SQLITE_OK)
            VT_DB_THROW("saving database: " + std::string(sqlite3_errstr(rc)) + " (" + temp + ")");
        if (sqlite3_close(out) != SQLITE_OK) VT_DB_THROW("closing " + temp + ": " + errorOf(out));
        out = nullptr;
        syncPath(temp, O_RDONLY, true);
        if (saveInterrupt()) saveInterrupt()(temp);
        if (std::rename(temp.c_str(), fileName.c_str()) != 0)
            VT_DB_THROW("cannot replace " + fileName + ": " + std::strerror(errno));
    } catch (...) {
        if (out) sqlite3_close_v2(out);
        std::remove(temp.c_str());
        throw;
    }
    // The rename itself is durable only once the folder is synced; a failure here
    // leaves a complete file either way, so it is not an error.
    try {
        syncPath(folderOf(fileName), O_RDONLY | O_DIRECTORY, false);
    } catch (const SQLiteException&) {
    }
}

void SQLiteDatabase::Close() {
    if (!db_) return;
    clearStatements();
    sqlite3_close_v2(db_);
    db_ = nullptr;
    inMemory_ = false;
    whole_ = false;
}

std::string SQLiteDatabase::pendingTransactions() const {
    if (!db_) return "no connection\n";
    return sqlite3_get_autocommit(db_) ? "no open transaction\n" : "a transaction is open and will be rolled back\n";
}

void SQLiteDatabase::SetSaveInterruptForTesting(std::function<void(const std::string&)> hook) {
    saveInterrupt() = std::move(hook);
}

}  // namespace db
