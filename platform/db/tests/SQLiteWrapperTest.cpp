#include <gtest/gtest.h>

#include <sqlite3.h>

#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>

#include "db/EachRow.h"
#include "db/Query.h"
#include "db/RowValues.h"
#include "db/RowWatch.h"
#include "db/RunWriteVfs.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteException.h"
#include "db/SQLiteStatement.h"

namespace fs = std::filesystem;
using namespace db;

namespace {

class TempFolder {
public:
    TempFolder() {
        path_ = fs::temp_directory_path() / ("vt_db_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
        fs::create_directories(path_);
    }
    ~TempFolder() { fs::remove_all(path_); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    static inline int counter_ = 0;
    fs::path path_;
};

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void fillNumbers(SQLiteStatement& st, int rows) {
    st.SqlStatement("CREATE TABLE T (id INTEGER PRIMARY KEY, name TEXT, big INTEGER, real REAL);");
    for (int i = 1; i <= rows; ++i)
        st.SqlStatement("INSERT INTO T VALUES (" + std::to_string(i) + ", 'n" + std::to_string(i) + "', " +
                        std::to_string(5000000000LL * i) + ", " + std::to_string(i) + ".5);");
}

// A game file of 1,000 rows of 4,000 letters, about 4 MB, eight times a played copy's cache
// of 512 KiB: row i is all letter 65 + i % 26.
void makeLettersGame(const std::string& file) {
    SQLiteDatabase database(file, OpenReadWrite | OpenCreate);
    SQLiteStatement st(&database);
    st.SqlStatement("CREATE TABLE W (id INTEGER PRIMARY KEY, pad TEXT)");
    st.SqlStatement("WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < 1000) "
                    "INSERT INTO W SELECT i, replace(hex(zeroblob(2000)), '0', char(65 + i % 26)) FROM c");
}

}  // namespace

TEST(SQLiteWrapper, ExceptionTextHasFileLineAndError) {
    SQLiteDatabase database(":memory:", OpenReadWrite | OpenCreate);
    SQLiteStatement st(&database);
    try {
        st.SqlStatement("SELEC nonsense;");
        FAIL() << "no exception";
    } catch (const SQLiteException& e) {
        std::regex shape("file: .*SQLiteStatement\\.cpp\nline number: [0-9]+\nerror: near \"SELEC\": syntax error\n");
        EXPECT_TRUE(std::regex_match(e.GetString(), shape)) << e.GetString();
        EXPECT_EQ(std::string(e.what()), e.GetString());
    }
}

TEST(SQLiteWrapper, CountingRowsThenFetchingYieldsEveryRowFromTheFirst) {
    SQLiteDatabase database(":memory:", OpenReadWrite | OpenCreate);
    SQLiteStatement st(&database);
    fillNumbers(st, 5);
    st.Prepare("SELECT id, name, big, real FROM T ORDER BY id;");
    ASSERT_EQ(st.GetNumberOfRows(), 5);
    int expected = 1;
    while (st.FetchRow()) {
        EXPECT_EQ(st.GetColumnInt(0), expected);
        EXPECT_EQ(st.GetColumnString(1), "n" + std::to_string(expected));
        EXPECT_EQ(st.GetColumnInt64(2), 5000000000LL * expected);
        EXPECT_DOUBLE_EQ(st.GetColumnDouble(3), expected + 0.5);
        EXPECT_TRUE(st.GetColumnBool(0));
        ++expected;
    }
    EXPECT_EQ(expected, 6);
    st.FreeQuery();
}

TEST(SQLiteWrapper, ColumnReadersHandleNullUnicodeAndBadIndexes) {
    SQLiteDatabase database(":memory:", OpenReadWrite | OpenCreate);
    SQLiteStatement st(&database);
    st.SqlStatement("CREATE TABLE N (a TEXT, b INTEGER);");
    st.Prepare("INSERT INTO N VALUES (?, ?);");
    st.BindString(1, "Société Générale d'Automobiles");
    st.BindNull(2);
    st.ExecuteAndFree();
    st.Prepare("SELECT a, b FROM N;");
    ASSERT_TRUE(st.FetchRow());
    EXPECT_EQ(st.GetColumnString(0), "Société Générale d'Automobiles");
    EXPECT_EQ(st.GetColumnString16(0), u"Société Générale d'Automobiles");
    EXPECT_EQ(st.GetColumnInt(1), 0);
    EXPECT_TRUE(st.IsColumnNull(1));
    EXPECT_THROW(st.GetColumnInt(2), SQLiteException);
    EXPECT_FALSE(st.FetchRow());
    EXPECT_THROW(st.GetColumnInt(0), SQLiteException);  // no current row
}

// Both readers check a column against the row they read: a statement run again after its
// table gained a column reads the new one, and an index past the row's columns or below 0
// throws, through either interface.
TEST(SQLiteWrapper, AReadIsCheckedAgainstTheColumnsOfTheRowRead) {
    SQLiteDatabase database(":memory:", OpenReadWrite | OpenCreate);
    SQLiteStatement st(&database);
    st.SqlStatement("CREATE TABLE W (a INTEGER, b INTEGER);");
    st.SqlStatement("INSERT INTO W VALUES (1, 2);");
    for (bool widened : {false, true}) {
        if (widened) st.SqlStatement("ALTER TABLE W ADD COLUMN c INTEGER DEFAULT 3;");
        const int columns = widened ? 3 : 2;
        st.Prepare("SELECT * FROM W;");
        ASSERT_TRUE(st.FetchRow());
        Query q(database, "SELECT * FROM W", {});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(st.GetColumnInt(columns - 1), columns) << "widened " << widened;
        EXPECT_EQ(q.integer(columns - 1), columns) << "widened " << widened;
        for (int column : {-1, columns}) {
            EXPECT_THROW(st.GetColumnInt(column), SQLiteException) << column;
            EXPECT_THROW(q.integer(column), SQLiteException) << column;
        }
        st.FreeQuery();
    }
}

// The played copy keeps no more of its pages in memory than its cache holds, however large
// the game; what spills (pages and journal) must still undo a savepoint and save whole. The
// game holds its copy in exclusive mode, where a commit empties the journal and keeps it open
// for the next transaction, rather than closing it.
class PlayedCopy : public ::testing::TestWithParam<const char*> {};
INSTANTIATE_TEST_SUITE_P(LockingModes, PlayedCopy, ::testing::Values("NORMAL", "EXCLUSIVE"));

TEST_P(PlayedCopy, LargerThanItsCacheStaysWithinItAndStillRollsBackAndSaves) {
    TempFolder tmp;
    const std::string file = tmp.file("game.db");
    constexpr int kCacheKiB = 512;
    makeLettersGame(file);
    SQLiteDatabase database(file, OpenReadWrite);
    database.MoveDatabaseToMemory(kCacheKiB);
    SQLiteStatement(&database).SqlStatement(std::string("PRAGMA locking_mode = ") + GetParam());
    auto cacheBytes = [&] {
        int used = 0, highest = 0;
        sqlite3_db_status(database.GetDatabaseHandle(), SQLITE_DBSTATUS_CACHE_USED, &used, &highest, 0);
        return used;
    };
    auto count = [&](const std::string& sql) { return readInt64(database, sql, {}); };
    // Row i is letter 65 + i % 26: 65 x 1,000, plus 38 full rounds of 0..25 (325 each) and 1..12 (78).
    const std::int64_t letters = count("SELECT SUM(unicode(pad)) FROM W");
    EXPECT_EQ(count("SELECT SUM(length(pad)) FROM W"), 4000000);
    EXPECT_EQ(letters, 65000 + 12350 + 78);
    EXPECT_LE(cacheBytes(), 2 * kCacheKiB * 1024) << "the whole copy was held in memory";

    // Changes kept or undone in turn, with journals past what is held in memory and within
    // it, each after the last one's journal was emptied: the rows in lower case after each.
    const struct {
        const char* what;
        const char* rows;
        bool kept;
        std::int64_t lower;
    } changes[] = {
        {"every row undone (a journal larger than the cache)", "1", false, 0},
        {"twenty rows undone (a journal held in memory)", "id <= 20", false, 0},
        {"twenty rows kept", "id <= 20", true, 20},
        {"twenty later rows undone after that", "id > 980", false, 20},
        {"the even rows kept", "id % 2 = 0", true, 510},
    };
    SQLiteStatement st(&database);
    for (const auto& change : changes) {
        SCOPED_TRACE(change.what);
        st.SqlStatement("SAVEPOINT month");
        st.SqlStatement(std::string("UPDATE W SET pad = lower(pad) WHERE ") + change.rows);
        EXPECT_LE(cacheBytes(), 2 * kCacheKiB * 1024) << "the changed pages were held in memory";
        st.SqlStatement(change.kept ? "RELEASE month" : "ROLLBACK TO month");
        if (!change.kept) st.SqlStatement("RELEASE month");
        EXPECT_EQ(count("SELECT COUNT(*) FROM W WHERE pad GLOB '[a-z]*'"), change.lower);
        EXPECT_EQ(count("SELECT SUM(unicode(upper(pad))) FROM W"), letters);
    }

    database.SaveDatabaseFromMemoryToFile(file);
    SQLiteDatabase reopened(file, OpenReadOnly);
    SQLiteStatement check(&reopened);
    check.Prepare("PRAGMA integrity_check");
    ASSERT_TRUE(check.FetchRow());
    EXPECT_EQ(check.GetColumnString(0), "ok");
    check.FreeQuery();
    EXPECT_EQ(readInt64(reopened, "SELECT COUNT(*) FROM W WHERE pad GLOB '[a-z]*'", {}), 510);
    EXPECT_EQ(readInt64(reopened, "SELECT SUM(length(pad)) FROM W", {}), 4000000);
}

// A played copy made whole in memory, being within its bound, that grows past the bound moves
// into the temporary database between transactions, and only then: its pages as they stand, so
// it plays on as the copy left in memory does, to the saved file's bytes and random()'s draws,
// under the same rules. A temporary folder without room leaves it in memory as it was.
TEST(SQLiteWrapper, APlayedCopyThatOutgrowsItsBoundMovesOutOfMemoryAsItStands) {
    TempFolder tmp;
    const std::string file = tmp.file("game.db");
    {
        SQLiteDatabase made(file, OpenReadWrite | OpenCreate);
        SQLiteStatement(&made).SqlStatement("CREATE TABLE W (id INTEGER PRIMARY KEY, pad TEXT)");
    }
    constexpr int kBoundKiB = 512;
    SQLiteDatabase inMemory(file, OpenReadWrite), bounded(file, OpenReadWrite);
    inMemory.MoveDatabaseToMemory(64 * 1024);
    bounded.MoveDatabaseToMemory(kBoundKiB);
    for (SQLiteDatabase* d : {&inMemory, &bounded}) {
        d->SeedRandom(7);
        d->limitWrittenNumbers(1e9);
    }
    auto both = [&](const std::string& sql) {
        run(inMemory, sql);
        run(bounded, sql);
    };
    auto cacheBytes = [&] {
        int used = 0, highest = 0;
        sqlite3_db_status(bounded.GetDatabaseHandle(), SQLITE_DBSTATUS_CACHE_USED, &used, &highest, 0);
        return used;
    };
    auto padBytes = [&] { return readInt64(bounded, "SELECT SUM(length(pad)) FROM W", {}); };
    EXPECT_FALSE(bounded.KeepPlayedCopyBounded()) << "within its bound";

    // 1,000 rows of 4,000 letters, written in one transaction.
    both("BEGIN");
    both("WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < 1000) "
         "INSERT INTO W SELECT i, replace(hex(zeroblob(2000)), '0', char(65 + i % 26)) FROM c");
    EXPECT_FALSE(bounded.KeepPlayedCopyBounded()) << "within a transaction";
    both("COMMIT");
    both("CREATE TEMP TABLE Kept (n INTEGER)");
    both("INSERT INTO Kept VALUES (5)");
    {
        Query held(bounded, "SELECT id FROM W ORDER BY id", {});
        ASSERT_TRUE(held.next());
        EXPECT_FALSE(bounded.KeepPlayedCopyBounded()) << "while a caller holds a statement";
        ASSERT_TRUE(held.next());
        EXPECT_EQ(held.integer(0), 2);
    }
    failTemporaryWritesForTesting(SQLITE_FULL);
    EXPECT_THROW(bounded.KeepPlayedCopyBounded(), SQLiteException);
    failTemporaryWritesForTesting(SQLITE_OK);
    EXPECT_GT(cacheBytes(), 4000000) << "held whole in memory until it may move";
    EXPECT_EQ(padBytes(), 4000000);

    sqlite3* whole = bounded.GetDatabaseHandle();
    EXPECT_TRUE(bounded.KeepPlayedCopyBounded());
    EXPECT_NE(bounded.GetDatabaseHandle(), whole);
    EXPECT_EQ(bounded.cachedStatements(), 0u) << "statements of the connection replaced";
    EXPECT_FALSE(bounded.KeepPlayedCopyBounded()) << "moved already";
    EXPECT_EQ(padBytes(), 4000000);
    EXPECT_EQ(readInt64(bounded, "SELECT n FROM Kept", {}), 5) << "the connection's temporary table";
    EXPECT_LE(cacheBytes(), 2 * kBoundKiB * 1024) << "the copy stayed whole in memory past its bound";

    // The same months on both: draws of random(), a change undone and one kept.
    both("DELETE FROM W WHERE random() % 4 = 0");
    both("SAVEPOINT month");
    both("UPDATE W SET pad = lower(pad)");
    both("ROLLBACK TO month");
    both("RELEASE month");
    both("UPDATE W SET pad = lower(pad) WHERE random() % 3 = 0");
    EXPECT_GT(cacheBytes(), 0);
    EXPECT_LE(cacheBytes(), 2 * kBoundKiB * 1024) << "the changed pages were held in memory";
    EXPECT_EQ(readInt64(bounded, "SELECT random()", {}), readInt64(inMemory, "SELECT random()", {}));
    EXPECT_THROW(run(bounded, "UPDATE W SET id = ? WHERE id = 1", {1e12}), SQLiteException) << "the written bound";
    EXPECT_THROW(run(bounded, "ATTACH DATABASE '' AS p"), SQLiteException) << "the guard";
    {
        RowValues values(bounded, [](std::int64_t key, int) -> RowValue { return key * 2; });
        EXPECT_EQ(readInt64(bounded, "SELECT row_value(21, 0)", {}), 42);
    }
    inMemory.SaveDatabaseFromMemoryToFile(tmp.file("in-memory.db"));
    bounded.SaveDatabaseFromMemoryToFile(tmp.file("bounded.db"));
    auto bytes = [&](const std::string& name) {
        std::ifstream in(tmp.file(name), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    EXPECT_GT(bytes("bounded.db").size(), 2000000u);
    EXPECT_TRUE(bytes("bounded.db") == bytes("in-memory.db")) << "the saves differ";
}

// A temporary journal emptied at a commit keeps its file's bytes for the next transaction to
// write over; what it reads must still be only what was written since: zeros past its end and
// in any gap a write leaves, never an earlier journal's bytes.
TEST(SQLiteWrapper, AnEmptiedJournalReadsOnlyWhatWasWrittenSince) {
    sqlite3_vfs* vfs = sqlite3_vfs_find(runWriteVfsName());
    ASSERT_NE(vfs, nullptr);
    std::vector<char> space(static_cast<size_t>(vfs->szOsFile) + 16);
    auto* file = reinterpret_cast<sqlite3_file*>(space.data());
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_DELETEONCLOSE |
                      SQLITE_OPEN_EXCLUSIVE | SQLITE_OPEN_TEMP_JOURNAL;
    ASSERT_EQ(vfs->xOpen(vfs, nullptr, file, flags, nullptr), SQLITE_OK);
    const sqlite3_io_methods* io = file->pMethods;
    constexpr int kMiB = 1024 * 1024;
    constexpr int kBlock = 4096;
    auto fill = [&](char letter, sqlite3_int64 from, sqlite3_int64 to) {
        const std::string block(kBlock, letter);
        for (sqlite3_int64 at = from; at < to; at += kBlock)
            ASSERT_EQ(io->xWrite(file, block.data(), kBlock, at), SQLITE_OK) << letter << " at " << at;
    };
    // The block at `at`: the letter it holds throughout ('0' for zeros, '?' if mixed) and the read's code.
    auto blockAt = [&](sqlite3_int64 at) {
        std::string out(kBlock, 'x');
        const int rc = io->xRead(file, out.data(), kBlock, at);
        const char first = out[0];
        const bool same = out.find_first_not_of(first) == std::string::npos;
        return std::make_pair(!same ? '?' : first == 0 ? '0' : first, rc);
    };
    auto sizeOf = [&] {
        sqlite3_int64 size = -1;
        EXPECT_EQ(io->xFileSize(file, &size), SQLITE_OK);
        return size;
    };
    constexpr int kShort = SQLITE_IOERR_SHORT_READ;
    // A month's journal well past the part held in memory, then emptied by its commit.
    fill('a', 0, 3 * kMiB);
    ASSERT_EQ(io->xTruncate(file, 0), SQLITE_OK);
    EXPECT_EQ(sizeOf(), 0);
    // The next, shorter journal; then one write past its end that leaves a gap; then cut back.
    fill('b', 0, 3 * kMiB / 2);
    const struct {
        const char* when;
        sqlite3_int64 at;
        char letter;
        int rc;
    } before[] = {
        {"within the next journal, in memory", kMiB / 2, 'b', SQLITE_OK},
        {"within the next journal, in the file", kMiB + kMiB / 4, 'b', SQLITE_OK},
        {"past its end, where the old one was", 2 * kMiB, '0', kShort},
    };
    for (const auto& c : before) EXPECT_EQ(blockAt(c.at), std::make_pair(c.letter, c.rc)) << c.when;
    EXPECT_EQ(sizeOf(), 3 * kMiB / 2);
    fill('c', 5 * kMiB / 2, 5 * kMiB / 2 + kBlock);
    EXPECT_EQ(sizeOf(), 5 * kMiB / 2 + kBlock);
    const struct {
        const char* when;
        sqlite3_int64 at;
        char letter;
        int rc;
    } gap[] = {
        {"before the gap", 3 * kMiB / 2 - kBlock, 'b', SQLITE_OK},
        {"in the gap, where the old journal was", 2 * kMiB, '0', SQLITE_OK},
        {"the write past the gap", 5 * kMiB / 2, 'c', SQLITE_OK},
        {"past that write", 5 * kMiB / 2 + kBlock, '0', kShort},
    };
    for (const auto& c : gap) EXPECT_EQ(blockAt(c.at), std::make_pair(c.letter, c.rc)) << c.when;
    ASSERT_EQ(io->xTruncate(file, kMiB + kMiB / 4), SQLITE_OK);
    EXPECT_EQ(sizeOf(), kMiB + kMiB / 4);
    EXPECT_EQ(blockAt(kMiB + kMiB / 4 - kBlock), std::make_pair('b', SQLITE_OK));
    EXPECT_EQ(blockAt(kMiB + kMiB / 4), std::make_pair('0', kShort));
    EXPECT_EQ(io->xClose(file), SQLITE_OK);
}

// Pages read in order are read ahead, many to a call; what a read answers must still be the
// file as last written: a page written (held back or written through) or cut off since it was
// read ahead reads as written, or not at all; a read ahead that comes short at the end of the
// file leaves nothing read ahead before it to answer from.
TEST(SQLiteWrapper, PagesReadAheadAnswerAsTheFileStandsAfterWritesAndACut) {
    sqlite3_vfs* vfs = sqlite3_vfs_find(runWriteVfsName());
    ASSERT_NE(vfs, nullptr);
    TempFolder tmp;
    const std::string path = tmp.file("pages.db");
    std::vector<char> space(static_cast<size_t>(vfs->szOsFile) + 16);
    auto* file = reinterpret_cast<sqlite3_file*>(space.data());
    ASSERT_EQ(vfs->xOpen(vfs, path.c_str(), file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MAIN_DB,
                         nullptr),
              SQLITE_OK);
    const sqlite3_io_methods* io = file->pMethods;
    constexpr int kPage = 4096;
    // Page i holds the letter 'A' + i; 40 pages.
    for (int i = 0; i < 40; ++i) {
        const std::string page(kPage, static_cast<char>('A' + i));
        ASSERT_EQ(io->xWrite(file, page.data(), kPage, sqlite3_int64{i} * kPage), SQLITE_OK);
    }
    const struct Step {
        const char* what;
        char op;  // r: read the page, w: write it with the letter, W: write 20 pages from it, t: cut the file there
        int page;
        char letter;  // what the read answers throughout ('0' for zeros), or what is written
        int rc;
    } steps[] = {
        {"the first reads in order", 'r', 0, 'A', SQLITE_OK},
        {"", 'r', 1, 'B', SQLITE_OK},
        {"the read that reads ahead", 'r', 2, 'C', SQLITE_OK},
        {"a page read ahead", 'r', 3, 'D', SQLITE_OK},
        {"a page read ahead, written and held back", 'w', 5, 'z', SQLITE_OK},
        {"reads as written", 'r', 5, 'z', SQLITE_OK},
        {"a page beyond what was read ahead, written", 'w', 30, 'y', SQLITE_OK},
        {"leaves what was read ahead", 'r', 6, 'G', SQLITE_OK},
        {"in order again, reading ahead", 'r', 7, 'H', SQLITE_OK},
        {"", 'r', 8, 'I', SQLITE_OK},
        {"twenty pages written through over what was read ahead", 'W', 8, 'x', SQLITE_OK},
        {"read as written", 'r', 9, 'x', SQLITE_OK},
        {"in order again", 'r', 10, 'x', SQLITE_OK},
        {"", 'r', 11, 'x', SQLITE_OK},
        {"", 'r', 12, 'x', SQLITE_OK},
        {"the file cut within what was read ahead", 't', 14, 0, SQLITE_OK},
        {"a page before the cut", 'r', 13, 'x', SQLITE_OK},
        {"a page past the cut is not there", 'r', 14, '0', SQLITE_IOERR_SHORT_READ},
        {"in order up to the end, reading ahead past it", 'r', 11, 'x', SQLITE_OK},
        {"", 'r', 12, 'x', SQLITE_OK},
        {"", 'r', 13, 'x', SQLITE_OK},
        {"and past the end still nothing", 'r', 14, '0', SQLITE_IOERR_SHORT_READ},
        {"the file written on from the cut", 'W', 14, 'w', SQLITE_OK},
        {"in order from the start, reading ahead", 'r', 0, 'A', SQLITE_OK},
        {"", 'r', 1, 'B', SQLITE_OK},
        {"", 'r', 2, 'C', SQLITE_OK},
        {"in order up to the end, reading ahead past it", 'r', 31, 'w', SQLITE_OK},
        {"", 'r', 32, 'w', SQLITE_OK},
        {"", 'r', 33, 'w', SQLITE_OK},
        {"a page read ahead before that", 'r', 4, 'E', SQLITE_OK},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.what) + " (page " + std::to_string(step.page) + ")");
        const sqlite3_int64 at = sqlite3_int64{step.page} * kPage;
        if (step.op == 'w' || step.op == 'W') {
            const int pages = step.op == 'W' ? 20 : 1;
            const std::string data(static_cast<size_t>(pages) * kPage, step.letter);
            EXPECT_EQ(io->xWrite(file, data.data(), pages * kPage, at), SQLITE_OK);
        } else if (step.op == 't') {
            EXPECT_EQ(io->xTruncate(file, at), SQLITE_OK);
        } else {
            std::string page(kPage, '?');
            EXPECT_EQ(io->xRead(file, page.data(), kPage, at), step.rc);
            const char expected = step.letter == '0' ? '\0' : step.letter;
            EXPECT_EQ(page.find_first_not_of(expected), std::string::npos) << "read '" << page[0] << "'";
        }
    }
    EXPECT_EQ(io->xClose(file), SQLITE_OK);
}

// The played copy is the file as its own connection reads it, whether copied whole into
// memory or into the temporary database, also with the file held by it in exclusive mode.
TEST(SQLiteWrapper, TheCopyIsTheFileAsItsConnectionReadsIt) {
    const struct Case {
        const char* what;
        std::vector<const char*> before;
        std::int64_t rows;
    } cases[] = {
        {"nothing open", {}, 2},
        {"the file held in exclusive mode", {"PRAGMA locking_mode = EXCLUSIVE", "INSERT INTO T VALUES (3)"}, 3},
    };
    for (const Case& c : cases) {
        for (int cacheKiB : {24 * 1024, 1}) {
            SCOPED_TRACE(std::string(c.what) + ", a cache of " + std::to_string(cacheKiB) + " KiB");
            TempFolder tmp;
            const std::string file = tmp.file("game.db");
            {
                SQLiteDatabase made(file, OpenReadWrite | OpenCreate);
                run(made, "CREATE TABLE T (x INTEGER)");
                run(made, "INSERT INTO T VALUES (1), (2)");
            }
            SQLiteDatabase database(file, OpenReadWrite);
            for (const char* sql : c.before) run(database, sql);
            database.MoveDatabaseToMemory(cacheKiB);
            EXPECT_EQ(readInt64(database, "SELECT COUNT(*) FROM T", {}), c.rows);
        }
    }
}

TEST(SQLiteWrapper, MemoryCopyLeavesFileUntilSaved) {
    TempFolder tmp;
    const std::string file = tmp.file("game.db");
    {
        SQLiteDatabase database(file, OpenReadWrite | OpenCreate);
        SQLiteStatement st(&database);
        fillNumbers(st, 3);
    }
    SQLiteDatabase database(file, OpenReadWrite);
    database.MoveDatabaseToMemory();
    EXPECT_TRUE(database.IsInMemory());
    SQLiteStatement st(&database);
    st.SqlStatement("DELETE FROM T WHERE id = 1;");
    {
        SQLiteDatabase onDisk(file, OpenReadOnly);
        SQLiteStatement check(&onDisk);
        check.Prepare("SELECT COUNT(*) FROM T;");
        ASSERT_TRUE(check.FetchRow());
        EXPECT_EQ(check.GetColumnInt(0), 3);
    }
    database.SaveDatabaseFromMemoryToFile(file);
    SQLiteDatabase reopened(file, OpenReadWrite);
    SQLiteStatement check(&reopened);
    check.Prepare("SELECT COUNT(*) FROM T;");
    ASSERT_TRUE(check.FetchRow());
    EXPECT_EQ(check.GetColumnInt(0), 2);
}

// A save that fails, interrupted before the rename or refused a write by the disk (here the
// last pages, past a file size limit), throws and leaves the last save as it was.
TEST(SQLiteWrapper, AFailedSaveLeavesTheLastSaveAsItWas) {
    for (const bool refusedWrite : {false, true}) {
        TempFolder tmp;
        const std::string file = tmp.file("save.db");
        SQLiteDatabase database(":memory:", OpenReadWrite | OpenCreate);
        SQLiteStatement st(&database);
        fillNumbers(st, 2);
        database.SaveDatabaseFromMemoryToFile(file);
        const std::string before = readAll(file);
        st.SqlStatement("CREATE TABLE Filler (text TEXT)");
        st.SqlStatement("WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < 500) "
                        "INSERT INTO Filler SELECT printf('%.1000c', 'y') FROM k");
        const std::int64_t size =
            readInt64(database, "PRAGMA page_count", {}) * readInt64(database, "PRAGMA page_size", {});
        rlimit kept{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &kept), 0);
        rlimit limit = kept;
        limit.rlim_cur = static_cast<rlim_t>(size - 4096);
        auto previous = std::signal(SIGXFSZ, SIG_IGN);
        if (refusedWrite)
            ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
        else
            SQLiteDatabase::SetSaveInterruptForTesting([](const std::string&) { VT_DB_THROW("disk full"); });
        bool threw = false;
        try {
            database.SaveDatabaseFromMemoryToFile(file);
        } catch (const SQLiteException&) {
            threw = true;
        }
        ::setrlimit(RLIMIT_FSIZE, &kept);
        std::signal(SIGXFSZ, previous);
        SQLiteDatabase::SetSaveInterruptForTesting(nullptr);
        EXPECT_TRUE(threw) << (refusedWrite ? "refused write" : "interrupted");
        EXPECT_EQ(readAll(file), before) << (refusedWrite ? "refused write" : "interrupted");
        EXPECT_FALSE(fs::exists(file + ".saving"));
    }
}

// A write the file refuses (a full temporary folder) fails that call alone: the run held back
// before it is kept, reads back as written once the file takes writes again and is written then;
// each refused write is counted.
TEST(SQLiteWrapper, ARefusedWriteLosesNothingHeldBackAndCountsIt) {
    sqlite3_vfs* vfs = sqlite3_vfs_find(runWriteVfsName());
    ASSERT_NE(vfs, nullptr);
    std::vector<char> space(static_cast<size_t>(vfs->szOsFile) + 16);
    auto* file = reinterpret_cast<sqlite3_file*>(space.data());
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_DELETEONCLOSE | SQLITE_OPEN_EXCLUSIVE |
                      SQLITE_OPEN_TEMP_DB;
    ASSERT_EQ(vfs->xOpen(vfs, nullptr, file, flags, nullptr), SQLITE_OK);
    const sqlite3_io_methods* io = file->pMethods;
    constexpr int kPage = 4096;
    auto write = [&](int page, char letter) {
        const std::string data(kPage, letter);
        return io->xWrite(file, data.data(), kPage, sqlite3_int64{page} * kPage);
    };
    auto read = [&](int page) {
        std::string data(kPage, '?');
        const int rc = io->xRead(file, data.data(), kPage, sqlite3_int64{page} * kPage);
        return std::make_pair(rc, data.find_first_not_of(data[0]) == std::string::npos ? data[0] : '?');
    };
    const std::uint64_t failures = temporaryWriteFailures();
    const struct Step {
        const char* what;
        bool full;
        char op;  // w: write the page with the letter, r: read it, s: sync
        int page;
        char letter;  // written, or read throughout ('\0' for zeros)
        int rc;
    } steps[] = {
        {"two pages written and held back", false, 'w', 0, 'a', SQLITE_OK},
        {"", false, 'w', 1, 'b', SQLITE_OK},
        {"a page elsewhere, which must write the run first: refused", true, 'w', 5, 'c', SQLITE_FULL},
        {"a read, which must write the run first: refused too", true, 'r', 0, 'a', SQLITE_FULL},
        {"with room again the run reads as written", false, 'r', 0, 'a', SQLITE_OK},
        {"", false, 'r', 1, 'b', SQLITE_OK},
        {"the refused page was never written", false, 'r', 5, '\0', SQLITE_IOERR_SHORT_READ},
        {"and is written now", false, 'w', 5, 'c', SQLITE_OK},
        {"", false, 's', 0, 0, SQLITE_OK},
        {"", false, 'r', 5, 'c', SQLITE_OK},
        {"", false, 'r', 1, 'b', SQLITE_OK},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.what) + " (page " + std::to_string(step.page) + ")");
        failTemporaryWritesForTesting(step.full ? SQLITE_FULL : SQLITE_OK);
        if (step.op == 'w') { EXPECT_EQ(write(step.page, step.letter), step.rc); }
        if (step.op == 's') { EXPECT_EQ(io->xSync(file, SQLITE_SYNC_NORMAL), step.rc); }
        if (step.op == 'r') {
            const auto [rc, letter] = read(step.page);
            EXPECT_EQ(rc, step.rc);
            if (rc != SQLITE_FULL) { EXPECT_EQ(letter, step.letter); }
        }
    }
    failTemporaryWritesForTesting(SQLITE_OK);
    EXPECT_EQ(temporaryWriteFailures() - failures, 2u);
    EXPECT_EQ(io->xClose(file), SQLITE_OK);
}

// A played copy larger than its cache whose temporary folder fills up, as a disk that refuses
// the writes or a file size limit refuses them: the statement that met it fails and the
// database undoes the transaction it was in; once there is room nothing fails for it: the
// copy reads as before that transaction, takes new changes and saves whole.
TEST(SQLiteWrapper, AFullTemporaryFolderFailsOnlyWhatMetItAndTheCopyGoesOnOnceThereIsRoom) {
    for (const bool sizeLimit : {false, true}) {
        SCOPED_TRACE(sizeLimit ? "a file size limit" : "a disk that refuses the writes");
        TempFolder tmp;
        const std::string file = tmp.file("game.db");
        makeLettersGame(file);
        SQLiteDatabase database(file, OpenReadWrite);
        database.MoveDatabaseToMemory(512);
        SQLiteStatement st(&database);
        st.SqlStatement("PRAGMA locking_mode = EXCLUSIVE");
        auto lower = [&] { return readInt64(database, "SELECT COUNT(*) FROM W WHERE pad GLOB '[a-z]*'", {}); };
        st.SqlStatement("SAVEPOINT month");
        st.SqlStatement("UPDATE W SET pad = lower(pad) WHERE id <= 20");

        rlimit kept{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &kept), 0);
        rlimit limit = kept;
        limit.rlim_cur = 1024 * 1024;
        auto previous = std::signal(SIGXFSZ, SIG_IGN);
        if (sizeLimit) ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
        else failTemporaryWritesForTesting(SQLITE_FULL);
        EXPECT_THROW(st.SqlStatement("UPDATE W SET pad = lower(pad)"), SQLiteException);
        ::setrlimit(RLIMIT_FSIZE, &kept);
        std::signal(SIGXFSZ, previous);
        failTemporaryWritesForTesting(SQLITE_OK);

        EXPECT_EQ(lower(), 0) << "the transaction the failed statement was in is undone whole";
        EXPECT_NE(sqlite3_get_autocommit(database.GetDatabaseHandle()), 0);
        st.SqlStatement("UPDATE W SET pad = lower(pad) WHERE id % 2 = 0");
        EXPECT_EQ(lower(), 500);
        database.SaveDatabaseFromMemoryToFile(file);
        SQLiteDatabase reopened(file, OpenReadOnly);
        EXPECT_EQ(readInt64(reopened, "SELECT COUNT(*) FROM pragma_integrity_check WHERE integrity_check = 'ok'", {}), 1);
        EXPECT_EQ(readInt64(reopened, "SELECT COUNT(*) FROM W WHERE pad GLOB '[a-z]*'", {}), 500);
        EXPECT_EQ(readInt64(reopened, "SELECT SUM(length(pad)) FROM W", {}), 4000000);
    }
}

int openDescriptors() {
    return static_cast<int>(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

// A database of many pages (written in runs of several pages each), with free pages among
// them, is saved page for page, saved again over its first save, and leaves no journal and
// no descriptor open.
TEST(SQLiteWrapper, ASaveOfManyPagesReadsBackWhole) {
    TempFolder tmp;
    const std::string file = tmp.file("big.db");
    SQLiteDatabase database(":memory:", OpenReadWrite | OpenCreate);
    SQLiteStatement st(&database);
    st.SqlStatement("CREATE TABLE B (id INTEGER PRIMARY KEY, text TEXT, n INTEGER)");
    st.SqlStatement("CREATE INDEX BText ON B (text)");
    st.SqlStatement("WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < 4000) "
                    "INSERT INTO B SELECT i, printf('%.300c%d', 'x', i * 7919 % 4000), i * i FROM k");
    st.SqlStatement("DELETE FROM B WHERE id % 3 = 0");
    auto digest = [](SQLiteDatabase& d) {
        return readInt64(d, "SELECT TOTAL(id * 31 + length(text) + n) + COUNT(*) FROM B", {}) * 1000 +
               readInt64(d, "PRAGMA page_count", {});
    };
    const std::int64_t expected = digest(database);
    ASSERT_GT(readInt64(database, "PRAGMA page_count", {}), 400) << "more pages than a few runs hold";
    const int descriptors = openDescriptors();
    for (int save = 0; save < 2; ++save) {
        database.SaveDatabaseFromMemoryToFile(file);
        SQLiteDatabase reopened(file, OpenReadOnly);
        SQLiteStatement check(&reopened);
        check.Prepare("PRAGMA integrity_check");
        ASSERT_TRUE(check.FetchRow());
        EXPECT_EQ(check.GetColumnString(0), "ok");
        check.FreeQuery();
        EXPECT_EQ(digest(reopened), expected);
        EXPECT_EQ(fs::file_size(file), static_cast<std::uintmax_t>(readInt64(database, "PRAGMA page_count", {}) *
                                                                   readInt64(database, "PRAGMA page_size", {})));
    }
    for (const char* left : {".saving", ".saving-journal", "-journal"}) EXPECT_FALSE(fs::exists(file + left)) << left;
    EXPECT_EQ(openDescriptors(), descriptors);
}

TEST(SQLiteWrapper, OpeningAMissingFileWithoutCreateThrows) {
    TempFolder tmp;
    EXPECT_THROW(SQLiteDatabase(tmp.file("missing.db"), OpenReadWrite), SQLiteException);
}

TEST(SQLiteWrapper, TransactionRunsAllQueuedStatementsOrNone) {
    SQLiteDatabase database(":memory:", OpenReadWrite | OpenCreate);
    SQLiteStatement st(&database);
    st.SqlStatement("CREATE TABLE Q (v INTEGER NOT NULL);");
    st.BeginTransaction();
    st.Transaction("INSERT INTO Q VALUES (1);");
    st.Transaction("INSERT INTO Q VALUES (2);");
    st.CommitTransaction();

    st.BeginTransaction();
    st.Transaction("INSERT INTO Q VALUES (3);");
    st.Transaction("INSERT INTO Q VALUES (NULL);");
    EXPECT_THROW(st.CommitTransaction(), SQLiteException);

    st.Prepare("SELECT group_concat(v) FROM Q;");
    ASSERT_TRUE(st.FetchRow());
    EXPECT_EQ(st.GetColumnString(0), "1,2");
    EXPECT_EQ(database.pendingTransactions(), "no open transaction\n");
}

TEST(SQLiteWrapper, SavepointRollsBackUnlessReleased) {
    SQLiteDatabase database(":memory:", OpenReadWrite | OpenCreate);
    SQLiteStatement st(&database);
    st.SqlStatement("CREATE TABLE Money (v INTEGER);");
    {
        Savepoint kept(st, "kept");
        st.SqlStatement("INSERT INTO Money VALUES (10);");
        kept.Release();
    }
    {
        Savepoint dropped(st, "dropped");
        st.SqlStatement("INSERT INTO Money VALUES (20);");
    }
    st.Prepare("SELECT SUM(v) FROM Money;");
    ASSERT_TRUE(st.FetchRow());
    EXPECT_EQ(st.GetColumnInt(0), 10);
}

TEST(SQLiteWrapper, RandomFunctionRepeatsForTheSameSeedAcrossTheMemoryMove) {
    TempFolder tmp;
    auto draw = [&](const std::string& name) {
        SQLiteDatabase database(tmp.file(name), OpenReadWrite | OpenCreate);
        database.SeedRandom(42);
        database.MoveDatabaseToMemory();
        SQLiteStatement st(&database);
        st.Prepare("SELECT random(), RANDOM() % 100;");
        EXPECT_TRUE(st.FetchRow());
        return std::make_pair(st.GetColumnInt64(0), st.GetColumnInt64(1));
    };
    EXPECT_EQ(draw("a.db"), draw("b.db"));
}

// The game calls SQLite from one thread only, so SQLite is started without its locks; the
// memory counters the benchmarks read go on counting without them.
TEST(SQLiteWrapper, SQLiteRunsWithoutLocksAndStillCountsItsMemory) {
    TempFolder tmp;
    SQLiteDatabase database(tmp.file("one.db"), OpenReadWrite | OpenCreate);
    // A plain lock already held is granted again only when locks are no-ops.
    sqlite3_mutex* lock = sqlite3_mutex_alloc(SQLITE_MUTEX_FAST);
    ASSERT_NE(lock, nullptr);
    sqlite3_mutex_enter(lock);
    const int again = sqlite3_mutex_try(lock);
    if (again == SQLITE_OK) sqlite3_mutex_leave(lock);
    sqlite3_mutex_leave(lock);
    sqlite3_mutex_free(lock);
    EXPECT_EQ(again, SQLITE_OK);

    database.MoveDatabaseToMemory();
    const sqlite3_int64 before = sqlite3_memory_used();
    SQLiteStatement st(&database);
    st.SqlStatement("CREATE TABLE t (x)");
    st.SqlStatement("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                    "INSERT INTO t SELECT randomblob(200) FROM n");
    EXPECT_GT(sqlite3_memory_used(), before + 200 * 2000);
    EXPECT_GE(sqlite3_memory_highwater(0), sqlite3_memory_used());
}

// Rows handed over during the scan read as a Query reads them, in the order the same query
// yields them; a query asking for an order is refused, since an aggregate's rows are not
// ordered; a reader's exception comes back whole and leaves the connection usable; outside
// eachRow, or on another connection, the function fails instead of reading.
TEST(SQLiteWrapper, EachRowHandsOverEveryRowAsAQueryReadsIt) {
    TempFolder tmp;
    SQLiteDatabase database(tmp.file("each.db"), OpenReadWrite | OpenCreate);
    SQLiteDatabase other(tmp.file("other.db"), OpenReadWrite | OpenCreate);
    db::run(database, "CREATE TABLE T (id INTEGER PRIMARY KEY, a, b)");
    db::run(database, "INSERT INTO T VALUES (5, 7, NULL), (2, 2.75, -3.5), (9, '12', 4294967297), (4, 1, 1)");
    const std::string sql = "SELECT each_row(id, a, b) FROM T WHERE id != ?";
    std::string fed, read;
    db::eachRow(database, sql, {4}, [&](const db::RowNumbers& row) {
        EXPECT_EQ(row.size(), 3);
        fed += std::to_string(row.int64(0)) + ":" + std::to_string(row.integer(1)) + ":" + std::to_string(row.int64(2)) +
               ":" + std::to_string(row.integer(2)) + ":" + std::to_string(row.int64(3)) + " ";
    });
    for (db::Query q(database, "SELECT id, a, b FROM T WHERE id != ?", {4}); q.next();)
        read += std::to_string(q.int64(0)) + ":" + std::to_string(q.integer(1)) + ":" + std::to_string(q.int64(2)) +
                ":" + std::to_string(q.integer(2)) + ":0 ";
    EXPECT_EQ(fed, "2:2:-3:-3:0 5:7:0:0:0 9:12:4294967297:1:0 ");
    EXPECT_EQ(fed, read);
    // Storage classes, values and texts as they are, as a query reads them; beyond the row, NULL, 0 and "".
    auto typed = [](db::ColumnType t, double v) { return std::to_string(static_cast<int>(t)) + "/" + std::to_string(v) + " "; };
    fed.clear(), read.clear();
    db::eachRow(database, "SELECT each_row(id, a, b, x'00') FROM T", {}, [&](const db::RowNumbers& row) {
        for (int place = 0; place < 5; ++place) {
            // The class first: reading a value as text makes it one.
            const db::ColumnType type = row.type(place);
            const double real = row.real(place);
            fed += typed(type, real) + std::string(row.text(place)) + "|";
        }
    });
    for (db::Query q(database, "SELECT id, a, b, x'00' FROM T", {}); q.next();) {
        for (int place = 0; place < 4; ++place) {
            const db::ColumnType type = q.type(place);
            const double real = q.real(place);
            read += typed(type, real) + q.text(place) + "|";
        }
        read += typed(db::ColumnType::Null, 0) + "|";
    }
    EXPECT_EQ(fed, read);
    EXPECT_NE(fed.find(typed(db::ColumnType::Real, -3.5)), std::string::npos) << fed;
    EXPECT_NE(fed.find(typed(db::ColumnType::Text, 12) + "12|"), std::string::npos) << fed;
    EXPECT_NE(fed.find(typed(db::ColumnType::Blob, 0)), std::string::npos) << fed;
    EXPECT_THROW(db::eachRow(database, "SELECT each_row(id) FROM T order  by a", {}, [](const db::RowNumbers&) {}),
                 SQLiteException);

    int rows = 0;
    db::eachRow(database, "SELECT each_row(id) FROM T WHERE id > 100", {}, [&](const db::RowNumbers&) { ++rows; });
    EXPECT_EQ(rows, 0);

    struct Stop {};
    rows = 0;
    EXPECT_THROW(db::eachRow(database, "SELECT each_row(id) FROM T", {},
                             [&](const db::RowNumbers&) {
                                 if (++rows == 2) throw Stop{};
                             }),
                 Stop);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(db::readInt64(database, "SELECT COUNT(*) FROM T", {}), 4);

    EXPECT_THROW(db::readInt64(database, "SELECT each_row(id) FROM T", {}), SQLiteException);
    db::run(other, "CREATE TABLE U (x)");
    db::run(other, "INSERT INTO U VALUES (1)");
    EXPECT_THROW(db::eachRow(database, "SELECT each_row(id) FROM T", {},
                             [&](const db::RowNumbers&) { db::readInt64(other, "SELECT each_row(x) FROM U", {}); }),
                 SQLiteException);
}

// Values held in memory write many rows in one statement; unknown keys, other connections
// and the time outside the holder's life read NULL, and an inner holder gives way to the outer.
TEST(SQLiteWrapper, RowValuesAnswerTheirKeysWhileTheyLive) {
    TempFolder tmp;
    SQLiteDatabase database(tmp.file("rows.db"), OpenReadWrite | OpenCreate);
    SQLiteDatabase other(tmp.file("other.db"), OpenReadWrite | OpenCreate);
    db::run(database, "CREATE TABLE T (id INTEGER PRIMARY KEY, n INTEGER, r REAL)");
    db::run(database, "INSERT INTO T VALUES (1, 10, 0.5), (2, 20, 0.5), (3, 30, 0.5)");
    auto column = [&](const std::string& sql) {
        std::string out;
        for (db::Query q(database, sql); q.next();) out += (out.empty() ? "" : " ") + q.text(0);
        return out;
    };
    {
        db::RowValues values(database, [](std::int64_t key, int col) -> db::RowValue {
            if (key == 2) return {};
            return col == 0 ? db::RowValue(key * 100) : db::RowValue(key + 0.25);
        });
        db::run(database, "UPDATE T SET n = row_value(id, 0), r = row_value(id, 1) WHERE row_value(id, 0) IS NOT NULL");
        EXPECT_EQ(column("SELECT n || '/' || r FROM T ORDER BY id"), "100/1.25 20/0.5 300/3.25");
        EXPECT_EQ(db::readInt64(other, "SELECT row_value(1, 0) IS NULL", {}), 1) << "another connection";
        {
            db::RowValues inner(database, [](std::int64_t, int) -> db::RowValue { return 7; });
            EXPECT_EQ(db::readInt64(database, "SELECT row_value(2, 0)", {}), 7);
        }
        EXPECT_EQ(db::readInt64(database, "SELECT row_value(3, 0)", {}), 300) << "the outer holder again";
        EXPECT_EQ(db::readInt64(database, "SELECT row_value(NULL, 0) IS NULL", {}), 1);
        EXPECT_EQ(db::readInt64(database, "SELECT row_value(0, 0) IS NULL", {}), 0) << "a key of 0 is a key";
    }
    EXPECT_EQ(db::readInt64(database, "SELECT row_value(1, 0) IS NULL", {}), 1) << "after its life";
}

// row_added and row_differs stand for the SQL they are written in place of: over every kind of
// value a column may hold and a held value may be (none, integers at the edges, reals, a NaN),
// each gives what that SQL gives, to the type and the bit.
TEST(SQLiteWrapper, RowValueAdditionsAnswerAsTheSqlTheyReplace) {
    TempFolder tmp;
    SQLiteDatabase database(tmp.file("rows.db"), OpenReadWrite | OpenCreate);
    db::run(database, "CREATE TABLE Cur (v)");
    db::run(database, "INSERT INTO Cur VALUES (NULL), (0), (5), (-3), (9223372036854775807), "
                      "(-9223372036854775808), (2.0), (2.5), (1e308), (-1e308), (9e999), ('abc'), ('12'), (' 7 '), "
                      "('12abc'), ('2.5e1x'), (x'3132'), (x'')");
    db::run(database, "CREATE TABLE Start (v)");
    db::run(database, "INSERT INTO Start VALUES (0), (NULL), (1.5)");
    const std::vector<db::RowValue> held = {{},
                                            db::RowValue(3),
                                            db::RowValue(0),
                                            db::RowValue(std::int64_t{9223372036854775807}),
                                            db::RowValue(std::int64_t{-9223372036854775807 - 1}),
                                            db::RowValue(5.0),
                                            db::RowValue(0.25),
                                            db::RowValue(1e308),
                                            db::RowValue(-HUGE_VAL),
                                            db::RowValue(std::nan(""))};
    db::run(database, "CREATE TABLE Held (k INTEGER PRIMARY KEY)");
    for (std::size_t k = 1; k <= held.size(); ++k) db::run(database, "INSERT INTO Held VALUES (?)", {std::int64_t(k)});
    db::RowValues values(database, [&](std::int64_t key, int) -> db::RowValue {
        return key >= 1 && key <= static_cast<std::int64_t>(held.size()) ? held[key - 1] : db::RowValue();
    });
    auto same = [](const std::string& a, const std::string& b) {
        return "((" + a + ") IS (" + b + ") AND typeof(" + a + ") = typeof(" + b + "))";
    };
    const std::string added = "row_added(Held.k, 0, Cur.v, Start.v)";
    const std::string addedSql = "IFNULL(IFNULL(Cur.v, Start.v) + row_value(Held.k, 0), Cur.v)";
    const std::string differs = "row_differs(Held.k, 0, Cur.v)";
    const std::string differsSql = "(row_value(Held.k, 0) IS NOT Cur.v OR typeof(Cur.v) != 'integer')";
    std::string wrong;
    std::int64_t compared = 0;
    for (db::Query q(database, "SELECT Held.k, quote(Cur.v), quote(Start.v), quote(" + added + "), quote(" + addedSql +
                                   "), " + same(added, addedSql) + ", " + differs + ", " + differsSql +
                                   " FROM Held, Cur, Start");
         q.next();) {
        ++compared;
        if (q.integer(5) != 1 || q.integer(6) != q.integer(7))
            wrong += "held " + q.text(0) + ", current " + q.text(1) + ", start " + q.text(2) + ": added " + q.text(3) +
                     " for " + q.text(4) + ", differs " + q.text(6) + " for " + q.text(7) + "\n";
    }
    EXPECT_EQ(compared, 18 * 3 * 10);
    EXPECT_EQ(wrong, "");
    // The cases a month's write meets, by figure.
    EXPECT_EQ(db::readInt64(database, "SELECT row_added(2, 0, 5, 0)", {}), 8);
    EXPECT_EQ(db::readInt64(database, "SELECT row_added(2, 0, NULL, 0)", {}), 3);
    EXPECT_EQ(db::readInt64(database, "SELECT row_added(1, 0, NULL, 0) IS NULL", {}), 1) << "nothing held";
    EXPECT_EQ(db::readInt64(database, "SELECT row_added(7, 0, 4, NULL) = 4.25", {}), 1);
    EXPECT_EQ(db::readInt64(database, "SELECT row_differs(2, 0, 3)", {}), 0);
    EXPECT_EQ(db::readInt64(database, "SELECT row_differs(2, 0, 3.0)", {}), 1) << "held as a real";
    EXPECT_EQ(db::readInt64(database, "SELECT row_differs(6, 0, 5)", {}), 0) << "a whole real is the integer";
}

TEST(SQLiteWrapper, RefusesSecondStatementsAndFileWritingSqlOnEveryConnection) {
    TempFolder tmp;
    const std::string file = tmp.file("game.db");
    const std::string outside = tmp.file("outside.db");
    struct Case {
        const char* what;
        std::string sql;
    };
    const Case refused[] = {
        {"a second statement", "INSERT INTO T VALUES (50, 'x', 0, 0); INSERT INTO T VALUES (51, 'y', 0, 0)"},
        {"a second statement after empty ones", "SELECT 1;; ;INSERT INTO T VALUES (52, 'w', 0, 0)"},
        {"a second statement after a pasted id",
         "UPDATE T SET name = 'z' WHERE id = 1; ATTACH DATABASE '" + outside + "' AS p; CREATE TABLE p.t(x)"},
        {"attach", "ATTACH DATABASE '" + outside + "' AS p"},
        {"attach of a memory database", "ATTACH DATABASE ':memory:' AS p"},
        {"detach", "DETACH DATABASE main"},
        {"vacuum into a file", "VACUUM INTO '" + outside + "'"},
        {"temporary file folder", "PRAGMA temp_store_directory = '" + tmp.file("") + "'"},
        {"data file folder", "PRAGMA data_store_directory = '" + tmp.file("") + "'"},
        {"journal kept beside the file", "PRAGMA journal_mode = WAL"},
        {"journal kept beside the file, quoted", "PRAGMA main.journal_mode = 'persist'"},
        {"a tokenizer's address read", "SELECT fts3_tokenizer('simple')"},
        {"a tokenizer installed from an address", "SELECT fts3_tokenizer('mine', X'0000000000000000')"},
        {"a tokenizer's address inside a write", "UPDATE T SET name = hex(fts3_tokenizer('porter')) WHERE id = 1"},
        {"an extension loaded", "SELECT load_extension('" + outside + "')"},
    };
    {
        SQLiteDatabase database(file, OpenReadWrite | OpenCreate);
        SQLiteStatement st(&database);
        fillNumbers(st, 2);
    }
    for (bool inMemory : {false, true}) {
        SQLiteDatabase database(file, OpenReadWrite);
        if (inMemory) database.MoveDatabaseToMemory();
        SQLiteStatement st(&database);
        for (const Case& c : refused) {
            SCOPED_TRACE(std::string(c.what) + (inMemory ? " (in memory)" : " (on file)"));
            EXPECT_THROW(st.SqlStatement(c.sql), SQLiteException);
            EXPECT_THROW(
                {
                    st.Prepare(c.sql);
                    st.FetchRow();
                },
                SQLiteException);
            st.FreeQuery();
            EXPECT_FALSE(fs::exists(outside));
            EXPECT_FALSE(fs::exists(file + "-wal"));
            st.Prepare("SELECT COUNT(*) || '/' || group_concat(name) FROM T");
            ASSERT_TRUE(st.FetchRow());
            EXPECT_EQ(st.GetColumnString(0), "2/n1,n2") << "nothing of a refused text ran";
            st.FreeQuery();
            st.Prepare("SELECT COUNT(*) FROM pragma_database_list");
            ASSERT_TRUE(st.FetchRow());
            EXPECT_EQ(st.GetColumnInt(0), 1);
            st.FreeQuery();
        }
    }
}

TEST(SQLiteWrapper, VacuumReleasesFreedPagesAndPutsTheGuardBack) {
    TempFolder tmp;
    const std::string file = tmp.file("game.db");
    {
        SQLiteDatabase database(file, OpenReadWrite | OpenCreate);
        SQLiteStatement st(&database);
        fillNumbers(st, 2);
        st.SqlStatement("CREATE TABLE Old (x TEXT)");
    }
    auto number = [](SQLiteStatement& st, const std::string& sql) {
        st.Prepare(sql);
        EXPECT_TRUE(st.FetchRow()) << sql;
        const std::int64_t n = st.GetColumnInt64(0);
        st.FreeQuery();
        return n;
    };
    // On the file, held whole in memory, and in the temporary database a large game gets.
    for (int cacheKiB : {0, 24 * 1024, 1}) {
        SCOPED_TRACE(cacheKiB);
        SQLiteDatabase database(file, OpenReadWrite);
        if (cacheKiB > 0) database.MoveDatabaseToMemory(cacheKiB);
        SQLiteStatement st(&database);
        st.SqlStatement("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
                        "INSERT INTO Old SELECT printf('%0100d', i) FROM n");
        st.SqlStatement("DELETE FROM Old");
        ASSERT_GT(number(st, "PRAGMA freelist_count"), 0);
        const std::int64_t pages = number(st, "PRAGMA page_count");
        database.Vacuum();
        EXPECT_EQ(number(st, "PRAGMA freelist_count"), 0);
        EXPECT_LT(number(st, "PRAGMA page_count"), pages);
        EXPECT_EQ(number(st, "SELECT COUNT(*) FROM T"), 2);
        // Both locks are back: no attach is allowed, and the one let through for VACUUM is
        // refused even with the limit raised by hand.
        sqlite3* handle = database.GetDatabaseHandle();
        EXPECT_EQ(sqlite3_limit(handle, SQLITE_LIMIT_ATTACHED, -1), 0);
        EXPECT_THROW(st.SqlStatement("VACUUM"), SQLiteException);
        sqlite3_limit(handle, SQLITE_LIMIT_ATTACHED, 1);
        EXPECT_THROW(st.SqlStatement("ATTACH DATABASE '' AS p"), SQLiteException);
        EXPECT_EQ(number(st, "SELECT COUNT(*) FROM pragma_database_list"), 1);
        // Within a transaction SQLite cannot: the failure is the caller's to see.
        st.SqlStatement("BEGIN");
        EXPECT_THROW(database.Vacuum(), SQLiteException);
        st.SqlStatement("ROLLBACK");
    }
}

TEST(SQLiteWrapper, OneStatementWithItsSemicolonCommentsAndTheGamesPragmasStillRuns) {
    SQLiteDatabase database(":memory:", OpenReadWrite | OpenCreate);
    SQLiteStatement st(&database);
    st.SqlStatement("CREATE TABLE T (id INTEGER PRIMARY KEY, name TEXT);  ");
    st.SqlStatement("INSERT INTO T VALUES (1, 'a; b');  -- the separator inside a text is data\n");
    st.SqlStatement("/* leading comment */ INSERT INTO T VALUES (2, 'c');;");
    st.SqlStatement("   ");
    st.SqlStatement(";; INSERT INTO T VALUES (3, 'd');");
    for (const char* pragma : {"PRAGMA synchronous=OFF;", "PRAGMA cache_size=80000;", "PRAGMA journal_mode",
                               "PRAGMA quick_check"})
        EXPECT_NO_THROW(st.SqlStatement(pragma)) << pragma;
    st.Prepare("SELECT group_concat(name, '|') FROM T; ");
    ASSERT_TRUE(st.FetchRow());
    EXPECT_EQ(st.GetColumnString(0), "a; b|c|d");
    st.Prepare("SELECT COUNT(*) FROM pragma_table_info('T')");
    ASSERT_TRUE(st.FetchRow());
    EXPECT_EQ(st.GetColumnInt(0), 2);
    st.FreeQuery();
    // Savepoints undo with two statements of their own.
    {
        Savepoint undone(st, "undone");
        st.SqlStatement("DELETE FROM T");
    }
    st.Prepare("SELECT COUNT(*) FROM T");
    ASSERT_TRUE(st.FetchRow());
    EXPECT_EQ(st.GetColumnInt(0), 3);
    st.FreeQuery();
    EXPECT_EQ(database.pendingTransactions(), "no open transaction\n");
}

TEST(SQLiteQuery, BoundValuesAreDataNeverSql) {
    SQLiteDatabase database(":memory:", OpenReadWrite | OpenCreate);
    SQLiteStatement st(&database);
    fillNumbers(st, 3);
    const std::string hostile = "x'); DROP TABLE T; --";
    run(database, "INSERT INTO T (id, name, big, real) VALUES (?, ?, ?, ?)", {4, hostile, 9000000000LL, 0.25});
    run(database, "INSERT INTO T (id, name, big, real) VALUES (?, ?, ?, ?)", {5, nullptr, -1, 2.0f});
    EXPECT_EQ(readInt64(database, "SELECT COUNT(*) FROM T", {}), 5);
    Query q(database, "SELECT name, big, real, name IS NULL FROM T WHERE id >= ? ORDER BY id", {4});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text(0), hostile);
    EXPECT_EQ(q.int64(1), 9000000000LL);
    EXPECT_EQ(q.real(2), 0.25);
    ASSERT_TRUE(q.next());
    EXPECT_TRUE(q.isNull(0));
    EXPECT_EQ(q.text(0), "");
    EXPECT_EQ(q.integer(1), -1);
    EXPECT_EQ(q.integer(3), 1);
    EXPECT_FALSE(q.next());
    EXPECT_THROW(q.integer(0), SQLiteException) << "no current row";
    EXPECT_EQ(readReal(database, "SELECT real FROM T WHERE id = ?", {42}, -7.5), -7.5) << "no row: the fallback";
}

// Under a limit on written numbers, a write binding a number beyond it or one that is not
// finite throws and stores nothing, through either interface; the limit itself, and reads
// with any number, pass.
TEST(SQLiteQuery, AWriteBeyondTheLimitOnWrittenNumbersStoresNothing) {
    SQLiteDatabase database(":memory:", OpenReadWrite | OpenCreate);
    SQLiteStatement st(&database);
    fillNumbers(st, 1);
    database.limitWrittenNumbers(1e17);
    const std::string write = "UPDATE T SET big = ?, real = ? WHERE id = 1";
    for (const auto& [big, real] : {std::pair<long long, double>{200000000000000000LL, 0}, {-200000000000000000LL, 0},
                                    {0, 1e300}, {0, std::nan("")}, {0, -HUGE_VAL}}) {
        EXPECT_THROW(run(database, write, {big, real}), SQLiteException) << big << " " << real;
        st.Prepare(write);
        EXPECT_THROW((st.BindInt64(1, big), st.BindDouble(2, real)), SQLiteException) << big << " " << real;
        st.FreeQuery();
    }
    EXPECT_EQ(readInt64(database, "SELECT big FROM T WHERE id = 1", {}), 5000000000LL);
    run(database, write, {100000000000000000LL, -1e17});
    EXPECT_EQ(readInt64(database, "SELECT big FROM T WHERE id = 1", {}), 100000000000000000LL);
    EXPECT_EQ(readInt64(database, "SELECT COUNT(*) FROM T WHERE big < ?", {9223372036854775807LL}), 1);
}

TEST(SQLiteQuery, StatementsAreKeptAndReusedPerSqlText) {
    SQLiteDatabase database(":memory:", OpenReadWrite | OpenCreate);
    SQLiteStatement st(&database);
    fillNumbers(st, 3);
    const std::string update = "UPDATE T SET big = big + ? WHERE id = ?";
    sqlite3_stmt* first = database.takeStatement(update);
    database.giveBackStatement(update, first);
    EXPECT_EQ(database.takeStatement(update), first) << "the idle statement is lent again";
    database.giveBackStatement(update, first);
    {
        // One statement for every row of a loop: rebind and run again.
        Query q(database, update, {1, 1});
        q.run();
        for (int id = 2; id <= 3; ++id) {
            q.rebind({id * 10, id});
            q.run();
        }
        // The same text while the first is lent: a second statement, freed when given back.
        Query nested(database, "SELECT big FROM T WHERE id = ?", {2});
        Query same(database, "SELECT big FROM T WHERE id = ?", {3});
        ASSERT_TRUE(nested.next());
        ASSERT_TRUE(same.next());
        EXPECT_EQ(nested.int64(0), 10000000020LL);
        EXPECT_EQ(same.int64(0), 15000000030LL);
    }
    EXPECT_EQ(database.cachedStatements(), 2u);
    EXPECT_EQ(readInt64(database, "SELECT big FROM T WHERE id = ?", {1}), 5000000001LL);
}

TEST(SQLiteQuery, WrongUseThrowsAndLeavesTheCacheUsable) {
    TempFolder tmp;
    SQLiteDatabase database(tmp.file("q.db"), OpenReadWrite | OpenCreate);
    SQLiteStatement st(&database);
    fillNumbers(st, 2);
    EXPECT_THROW(run(database, "UPDATE T SET big = ? WHERE id = ?", {1}), SQLiteException) << "too few values";
    EXPECT_THROW(run(database, "UPDATE T SET big = 1; DROP TABLE T", {}), SQLiteException) << "two statements";
    EXPECT_THROW(run(database, "INSERT INTO T (id) VALUES (?)", {1}), SQLiteException) << "constraint";
    EXPECT_THROW(run(database, "SELEC ?", {1}), SQLiteException);
    EXPECT_EQ(readInt64(database, "SELECT COUNT(*) FROM T WHERE id > ?", {0}), 2);
    // Statements kept for the file connection are not used on its memory copy.
    database.MoveDatabaseToMemory();
    EXPECT_EQ(database.cachedStatements(), 0u);
    run(database, "INSERT INTO T (id) VALUES (?)", {3});
    EXPECT_EQ(readInt64(database, "SELECT COUNT(*) FROM T WHERE id > ?", {0}), 3);
    database.Close();
    EXPECT_THROW(run(database, "SELECT ?", {1}), SQLiteException);
}

// The one-statement interface compiles a text again only until it is seen to repeat: from
// its second run on the statement is kept, while texts run once take no place in the cache.
TEST(SQLiteStatement, RepeatedTextsAreKeptOnceSeenTwice) {
    SQLiteDatabase database(":memory:", OpenReadWrite | OpenCreate);
    SQLiteStatement st(&database);
    fillNumbers(st, 3);
    const std::size_t before = database.cachedStatements();
    for (int id = 1; id <= 3; ++id) st.SqlStatement("UPDATE T SET big = " + std::to_string(id) + " WHERE id = 1");
    EXPECT_EQ(database.cachedStatements(), before) << "three texts run once each";
    const std::string select = "SELECT big FROM T WHERE id = ?";
    st.Prepare(select);
    st.BindInt(1, 1);
    ASSERT_TRUE(st.FetchRow());
    st.FreeQuery();
    EXPECT_EQ(database.cachedStatements(), before);
    st.Prepare(select);
    st.BindInt(1, 1);
    ASSERT_TRUE(st.FetchRow());
    EXPECT_EQ(st.GetColumnInt64(0), 3);
    st.FreeQuery();
    EXPECT_EQ(database.cachedStatements(), before + 1) << "the second run keeps it";
    sqlite3_stmt* kept = database.takeIdleStatement(select);
    ASSERT_NE(kept, nullptr);
    database.giveBackStatement(select, kept);
    // Kept statements come back reset and unbound, and a failing run leaves them usable.
    st.Prepare(select);
    EXPECT_THROW(st.GetColumnInt(0), SQLiteException) << "no row yet";
    st.BindInt(1, 2);
    ASSERT_TRUE(st.FetchRow());
    EXPECT_EQ(st.GetColumnInt64(0), 10000000000LL);
    st.FreeQuery();
    for (int i = 0; i < 2; ++i) EXPECT_THROW(st.SqlStatement("INSERT INTO T (id) VALUES (1)"), SQLiteException);
    st.SqlStatement("INSERT INTO T (id) VALUES (4)");
    EXPECT_EQ(readInt64(database, "SELECT COUNT(*) FROM T", {}), 4);
}

// A full cache lets go of the statement given back longest ago, keeping those in use since.
// A statement lent out is not among the idle ones the cache counts or drops when it fills,
// and it comes back to its text's place: lent again, not prepared anew.
TEST(SQLiteQuery, ALentStatementComesBackToItsPlaceWhileTheCacheFills) {
    SQLiteDatabase database(":memory:", OpenReadWrite | OpenCreate);
    const std::string lentText = "SELECT 'lent' || ?";
    readInt64(database, lentText, {1});
    sqlite3_stmt* lent = database.takeStatement(lentText);
    EXPECT_EQ(database.cachedStatements(), 0u);
    const int full = static_cast<int>(SQLiteDatabase::kMaxCachedStatements);
    for (int i = 0; i <= full; ++i) readInt64(database, "SELECT " + std::to_string(i) + " + ?", {1});
    EXPECT_EQ(database.cachedStatements(), SQLiteDatabase::kMaxCachedStatements);
    EXPECT_EQ(database.takeIdleStatement("SELECT 0 + ?"), nullptr) << "the least recently used went";
    database.giveBackStatement(lentText, lent);
    EXPECT_EQ(database.cachedStatements(), SQLiteDatabase::kMaxCachedStatements);
    EXPECT_EQ(database.takeIdleStatement("SELECT 1 + ?"), nullptr) << "the lent one came back as the most recent";
    EXPECT_EQ(database.takeStatement(lentText), lent);
    database.giveBackStatement(lentText, lent);
}

TEST(SQLiteQuery, FullCacheDropsTheLeastRecentlyUsed) {
    SQLiteDatabase database(":memory:", OpenReadWrite | OpenCreate);
    auto text = [](int i) { return "SELECT " + std::to_string(i) + " + ?"; };
    const int full = static_cast<int>(SQLiteDatabase::kMaxCachedStatements);
    for (int i = 0; i < full; ++i) readInt64(database, text(i), {1});
    EXPECT_EQ(database.cachedStatements(), SQLiteDatabase::kMaxCachedStatements);
    EXPECT_EQ(readInt64(database, text(0), {1}), 1) << "used again: now the most recent";
    readInt64(database, text(full), {1});
    EXPECT_EQ(database.cachedStatements(), SQLiteDatabase::kMaxCachedStatements);
    for (int kept : {0, 2, full - 1, full}) {
        sqlite3_stmt* s = database.takeIdleStatement(text(kept));
        EXPECT_NE(s, nullptr) << kept;
        database.giveBackStatement(text(kept), s);
    }
    EXPECT_EQ(database.takeIdleStatement(text(1)), nullptr) << "the least recently used went";
}

// Two watchers of one connection each see every row written and every transaction's end; a
// watcher is told it watched without a gap only while nothing else took the update hook.
TEST(RowWatch, WatchersShareTheHookAndLearnOfAGap) {
    SQLiteDatabase database(":memory:", OpenReadWrite | OpenCreate);
    sqlite3* c = database.GetDatabaseHandle();
    struct Seen {
        std::vector<std::string> rows;
        int ends = 0;
    } first, second;
    auto row = [](void* arg, int op, const char* db, const char* table, sqlite3_int64 rowid) {
        static_cast<Seen*>(arg)->rows.push_back(std::to_string(op) + db + table + std::to_string(rowid));
    };
    auto end = [](void* arg) { ++static_cast<Seen*>(arg)->ends; };
    EXPECT_FALSE(watchRows(c, {row, end, &first}));
    EXPECT_FALSE(watchRows(c, {row, nullptr, &second}));
    EXPECT_TRUE(watchRows(c, {row, end, &first}));
    EXPECT_TRUE(watchRows(c, {row, nullptr, &second}));
    run(database, "CREATE TABLE t (a)");
    run(database, "INSERT INTO t VALUES (1)");
    run(database, "SAVEPOINT s");
    run(database, "UPDATE t SET a = 2");
    run(database, "DELETE FROM t WHERE a = 2");
    run(database, "ROLLBACK TO s");
    run(database, "RELEASE s");
    run(database, "BEGIN");
    run(database, "INSERT INTO t VALUES (3)");
    run(database, "ROLLBACK");
    const std::vector<std::string> rows = {std::to_string(SQLITE_INSERT) + "maint1", std::to_string(SQLITE_UPDATE) + "maint1",
                                           std::to_string(SQLITE_DELETE) + "maint1", std::to_string(SQLITE_INSERT) + "maint2"};
    EXPECT_EQ(first.rows, rows);
    EXPECT_EQ(second.rows, rows);
    // The table's creation, the insert and the savepoint's release commit; the last rolls back.
    EXPECT_EQ(first.ends, 4);
    EXPECT_EQ(second.ends, 0);
    sqlite3_update_hook(c, nullptr, nullptr);
    run(database, "INSERT INTO t VALUES (4)");
    EXPECT_FALSE(watchRows(c, {row, end, &first}));
    EXPECT_FALSE(watchRows(c, {row, nullptr, &second}));
    run(database, "INSERT INTO t VALUES (5)");
    EXPECT_EQ(first.rows.back(), std::to_string(SQLITE_INSERT) + "maint" + std::to_string(3));
    EXPECT_EQ(first.rows.size(), rows.size() + 1);
    EXPECT_EQ(second.rows.size(), rows.size() + 1);
}

