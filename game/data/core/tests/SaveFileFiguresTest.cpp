// The figures of a save's number columns read from its file: every kind of stored value
// as SQL reads it, a tree of many pages, a record that runs onto overflow pages, rows kept
// from before a column was added; and a file that changed or does not follow the format
// is left to SQL, never read past its bounds.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "data/core/SaveFileFigures.h"
#include "data/core/SavedRanges.h"
#include "db/Query.h"
#include "db/SQLiteDatabase.h"

namespace {

class SaveFileFigures : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/vt_figures_XXXXXX";
        folder = mkdtemp(pattern);
        path = folder + "/save.db";
    }
    void TearDown() override {
        std::remove(path.c_str());
        rmdir(folder.c_str());
    }
    void make(const std::string& sql) {
        db::SQLiteDatabase database(path, db::OpenReadWrite | db::OpenCreate);
        for (std::size_t at = 0; at < sql.size();) {
            const std::size_t end = sql.find(';', at);
            db::run(database, sql.substr(at, end - at));
            at = end == std::string::npos ? sql.size() : end + 1;
        }
    }
    std::uint32_t root(const std::string& table) {
        db::SQLiteDatabase database(path, db::OpenReadWrite);
        return static_cast<std::uint32_t>(
            db::readInt64(database, "SELECT rootpage FROM sqlite_master WHERE name = ?", {table}));
    }
    data::CopiedFrom copied() { return {path, *data::stampOf(path)}; }
    // Table T's first `count` columns read as they are declared: none wide, none with a default.
    data::TableInFile plainTable(int count) { return plainTable(root("T"), count); }
    static data::TableInFile plainTable(std::uint32_t rootPage, int count) {
        data::TableInFile table;
        table.rootPage = rootPage;
        for (int c = 0; c < count; ++c) table.columns.push_back(c);
        table.wide.assign(static_cast<std::size_t>(count), false);
        table.hasDefault.assign(static_cast<std::size_t>(count), false);
        return table;
    }
    std::string folder, path;
};

constexpr double kInf = HUGE_VAL;

TEST_F(SaveFileFigures, EachKindOfValueReadsAsSqlReadsIt) {
    // Columns: id (the row id), then one a value kind each, a text column between them.
    make("CREATE TABLE T (id INTEGER PRIMARY KEY, a INTEGER, name TEXT, b REAL, c INTEGER, d);"
         "INSERT INTO T VALUES (7, -100, 'x', 1.5, 0, NULL);"                       // 1 byte, constant 0
         "INSERT INTO T VALUES (8, 30000, 'y', -1e300, 1, 'words');"                // 2 bytes, constant 1, a text
         "INSERT INTO T VALUES (9, -8000000, NULL, 1e999, 140737488355327, 2.5);"   // 3 bytes, infinity, 6 bytes
         "INSERT INTO T VALUES (12, 2000000000, 'z', NULL, 4611686018427387904, -3);"  // 4 bytes, 8 bytes
         "INSERT INTO T VALUES (10, 0, 'v', 0, 0, 140737488355328.0);"  // a float of 2^47: a wide range may not hold it
    );
    const struct {
        const char* name;
        bool wide;
        double low[4], high[4];  // of a, b, c, d
        bool leftToSql[4];
    } cases[] = {
        // Every value read.
        {"every value", false, {-8000000, -1e300, 0, -3}, {2000000000, kInf, 4611686018427387904.0, 140737488355328.0},
         {false, false, false, true}},
        // Wide: only values of 8 bytes and no numbers; integers of 6 bytes or fewer and floats
        // below 2^47 pass over, a float of 2^47 is read.
        {"wide", true, {kInf, -1e300, 4611686018427387904.0, 140737488355328.0},
         {-kInf, kInf, 4611686018427387904.0, 140737488355328.0}, {false, false, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        data::TableInFile table;
        table.rootPage = root("T");
        table.columns = {0, 1, 3, 4, 5};
        table.wide.assign(5, c.wide);
        table.rowIdColumn = 0;
        table.hasDefault.assign(6, false);
        data::SaveFileReader reader;
        ASSERT_TRUE(reader.open(copied()));
        const auto figures = reader.figures(table);
        ASSERT_TRUE(figures);
        ASSERT_EQ(figures->size(), 5u);
        // The row id reads whole whatever the column's width.
        EXPECT_EQ((*figures)[0].low, 7);
        EXPECT_EQ((*figures)[0].high, 12);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ((*figures)[i + 1].low, c.low[i]);
            EXPECT_EQ((*figures)[i + 1].high, c.high[i]);
            EXPECT_EQ((*figures)[i + 1].leftToSql, c.leftToSql[i]);
        }
    }
}

// Records at the edges of the format: a leaf page filled to its last byte, whose last cell
// begins right after the cell pointers; row ids of nine bytes, whose last byte carries eight
// bits rather than seven; the constants 0 and 1, which take no byte, before a value whose
// first byte reads as negative; and the smallest and largest pages.
TEST_F(SaveFileFigures, RecordsAtTheEdgesOfTheFormatReadWhole) {
    const struct {
        const char* name;
        const char* sql;
        int rowIdColumn;
        double low[2], high[2];
        bool leftToSql[2];
        std::uint32_t pageSize;
        std::uint16_t cells, contentStart;  // of the table's root page, as the file holds them (0: not looked at)
    } cases[] = {
        // Two cells of 2 + 1 + 2039 bytes and their two pointers fill the 4096 - 8 bytes of
        // the page: the second cell begins at 8 + 2 x 2 = 12.
        {"a full leaf", "CREATE TABLE T (n INTEGER, b BLOB);INSERT INTO T VALUES (7, zeroblob(2034));"
                        "INSERT INTO T VALUES (-5, zeroblob(2034))",
         -1, {-5, kInf}, {7, -kInf}, {false, true}, 4096, 2, 12},
        // -1, the lowest row id and 2^56 take nine bytes each.
        {"row ids of nine bytes", "CREATE TABLE T (id INTEGER PRIMARY KEY, n INTEGER);INSERT INTO T VALUES (-1, 3);"
                                  "INSERT INTO T VALUES (-9223372036854775808, 4);"
                                  "INSERT INTO T VALUES (72057594037927936, 5)",
         0, {-9223372036854775808.0, 3}, {72057594037927936.0, 5}, {false, false}, 4096, 3, 0},
        {"constants before a negative", "CREATE TABLE T (n INTEGER, m INTEGER);INSERT INTO T VALUES (0, -100);"
                                        "INSERT INTO T VALUES (1, -3)",
         -1, {0, -100}, {1, -3}, {false, false}, 4096, 2, 0},
        {"pages of 512 bytes", "PRAGMA page_size=512;CREATE TABLE T (n INTEGER, m INTEGER);"
                               "INSERT INTO T VALUES (4, 70000);INSERT INTO T VALUES (-2, 6)",
         -1, {-2, 6}, {4, 70000}, {false, false}, 512, 2, 0},
        {"pages of 65536 bytes", "PRAGMA page_size=65536;CREATE TABLE T (n INTEGER, m INTEGER);"
                                 "INSERT INTO T VALUES (4, 70000);INSERT INTO T VALUES (-2, 6)",
         -1, {-2, 6}, {4, 70000}, {false, false}, 65536, 2, 0},
        // An empty blob is type 12, the first of the texts and blobs: SQL reads it, the reader
        // does not take it for a number of no bytes.
        {"an empty blob", "CREATE TABLE T (b BLOB, n INTEGER);INSERT INTO T VALUES (x'', 3)",
         -1, {kInf, 3}, {-kInf, 3}, {true, false}, 4096, 1, 0},
        // A page keeps a payload of up to 4096 - 35 = 4061 bytes whole. One of 4 + 4057 + 1 =
        // 4062 keeps its least share of (4084 x 32 / 255) - 23 = 489 bytes on the page, since
        // 489 + (4062 - 489) mod 4092 = 4062 is more than 4061; the number after the blob
        // lies on the overflow page.
        {"a payload one byte beyond what a page keeps", "CREATE TABLE T (b BLOB, m INTEGER);"
                                                        "INSERT INTO T VALUES (zeroblob(4057), 7)",
         -1, {kInf, 7}, {-kInf, 7}, {true, false}, 4096, 1, 0},
        // A payload of 4 + 8148 + 1 = 8153 bytes keeps 489 + (8153 - 489) mod 4092 = 4061 on
        // the page, the most it may, and fills one overflow page of 4092.
        {"a payload that fills its overflow page", "CREATE TABLE T (b BLOB, m INTEGER);"
                                                   "INSERT INTO T VALUES (zeroblob(8148), 7)",
         -1, {kInf, 7}, {-kInf, 7}, {true, false}, 4096, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::remove(path.c_str());
        make(c.sql);
        data::TableInFile table;
        table.rootPage = root("T");
        {
            std::ifstream in(path, std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), {}};
            const auto be16 = [&](std::size_t at) {
                return static_cast<std::uint16_t>((std::uint8_t(bytes[at]) << 8) | std::uint8_t(bytes[at + 1]));
            };
            // The file writes a page of 65536 bytes as 1.
            ASSERT_EQ(be16(16), c.pageSize == 65536 ? 1 : c.pageSize);
            const std::size_t page = (table.rootPage - 1) * std::size_t(c.pageSize);
            ASSERT_EQ(be16(page + 3), c.cells);
            if (c.contentStart != 0) ASSERT_EQ(be16(page + 5), c.contentStart);
        }
        table.columns = {0, 1};
        table.wide = {false, false};
        table.rowIdColumn = c.rowIdColumn;
        table.hasDefault = {false, false};
        data::SaveFileReader reader;
        ASSERT_TRUE(reader.open(copied()));
        const auto figures = reader.figures(table);
        ASSERT_TRUE(figures);
        ASSERT_EQ(figures->size(), 2u);
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ((*figures)[i].low, c.low[i]);
            EXPECT_EQ((*figures)[i].high, c.high[i]);
            EXPECT_EQ((*figures)[i].leftToSql, c.leftToSql[i]);
        }
    }
}

// A type written in two bytes where one would do (SQLite writes the shortest, another writer
// need not): the reader takes it as SQL does, a text of 57 letters, and reads the next place
// where that text ends.
TEST_F(SaveFileFigures, ATypeWrittenInMoreBytesThanItNeedsReadsAsSqlReadsIt) {
    make("CREATE TABLE T (n INTEGER, label TEXT, m INTEGER);INSERT INTO T VALUES (5, printf('%.58c', 'q'), 9)");
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The cell: its payload of 65 bytes, row id 1, then the record's header (its size, 5 in one
    // byte, a text of 58 as type 129 in two bytes, 9 in one byte) and its values.
    const std::string header = std::string("\x41\x01\x05\x01\x81\x01\x01\x05", 8);
    const std::size_t at = bytes.find(header + std::string(58, 'q') + "\x09");
    ASSERT_NE(at, std::string::npos);
    // Written again with type 127 (a text of 57) in two bytes, one letter less: a payload of 64;
    // the cell's last byte is left over, as a page may leave a byte between cells.
    const std::string shorter = std::string("\x40\x01\x05\x01\x80\x7F\x01\x05", 8) + std::string(57, 'q') + "\x2A";
    bytes.replace(at, shorter.size(), shorter);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    {
        db::SQLiteDatabase database(path, db::OpenReadWrite);
        EXPECT_EQ(db::readInt64(database, "SELECT length(label) FROM T", {}), 57);
        EXPECT_EQ(db::readInt64(database, "SELECT m FROM T", {}), 42);
    }
    const data::TableInFile table = plainTable(3);
    data::SaveFileReader reader;
    ASSERT_TRUE(reader.open(copied()));
    const auto figures = reader.figures(table);
    ASSERT_TRUE(figures);
    EXPECT_EQ((*figures)[0].low, 5);
    EXPECT_EQ((*figures)[0].high, 5);
    EXPECT_FALSE((*figures)[0].leftToSql);
    EXPECT_TRUE((*figures)[1].leftToSql);
    EXPECT_EQ((*figures)[2].low, 42);
    EXPECT_EQ((*figures)[2].high, 42);
    EXPECT_FALSE((*figures)[2].leftToSql);
}

TEST_F(SaveFileFigures, ATreeOfManyPagesOverflowPagesAndRowsFromBeforeAColumn) {
    // 3000 rows fill an interior level; every tenth row carries 10,000 letters before its
    // number, which runs onto overflow pages; columns added later read as their default
    // in the rows from before, which SQL reads.
    std::string sql = "CREATE TABLE T (n INTEGER, note TEXT, m INTEGER);BEGIN;";
    for (int i = 1; i <= 3000; ++i)
        sql += "INSERT INTO T VALUES (" + std::to_string(i) + ", " +
               (i % 10 == 0 ? "printf('%.*c', 10000, 'x')" : std::string("''")) + ", " + std::to_string(-i) + ");";
    sql += "COMMIT;ALTER TABLE T ADD COLUMN late INTEGER;ALTER TABLE T ADD COLUMN set5 INTEGER DEFAULT 5;"
           "INSERT INTO T VALUES (0, '', 0, 9, 6)";
    make(sql);
    data::TableInFile table;
    table.rootPage = root("T");
    table.columns = {0, 2, 3, 4};
    table.wide.assign(4, false);
    table.hasDefault = {false, false, false, false, true};
    data::SaveFileReader reader;
    ASSERT_TRUE(reader.open(copied()));
    const auto figures = reader.figures(table);
    ASSERT_TRUE(figures);
    EXPECT_EQ((*figures)[0].low, 0);
    EXPECT_EQ((*figures)[0].high, 3000);
    EXPECT_EQ((*figures)[1].low, -3000);
    EXPECT_EQ((*figures)[1].high, 0);
    // A missing place without a default is NULL; with one, SQL reads it.
    EXPECT_EQ((*figures)[2].low, 9);
    EXPECT_EQ((*figures)[2].high, 9);
    EXPECT_FALSE((*figures)[2].leftToSql);
    EXPECT_TRUE((*figures)[3].leftToSql);
}

// A row from before two columns were added, where the load reads only the later one: the
// column it does not read keeps its default out of the figures (there is no figure of it
// to mark), and the one it reads is left to SQL.
TEST_F(SaveFileFigures, AColumnNotReadAddsNothingForTheRowsFromBeforeIt) {
    make("CREATE TABLE T (n INTEGER);INSERT INTO T VALUES (1);"
         "ALTER TABLE T ADD COLUMN label TEXT DEFAULT 'none';ALTER TABLE T ADD COLUMN m INTEGER DEFAULT 4;"
         "INSERT INTO T VALUES (2, 'x', 6)");
    data::TableInFile table;
    table.rootPage = root("T");
    table.columns = {0, 2};
    table.wide = {false, false};
    table.hasDefault = {false, true, true};
    data::SaveFileReader reader;
    ASSERT_TRUE(reader.open(copied()));
    const auto figures = reader.figures(table);
    ASSERT_TRUE(figures);
    ASSERT_EQ(figures->size(), 2u);
    EXPECT_EQ((*figures)[0].low, 1);
    EXPECT_EQ((*figures)[0].high, 2);
    EXPECT_FALSE((*figures)[0].leftToSql);
    EXPECT_EQ((*figures)[1].low, 6);
    EXPECT_EQ((*figures)[1].high, 6);
    EXPECT_TRUE((*figures)[1].leftToSql);
}

TEST_F(SaveFileFigures, AFileThatChangedOrBreaksTheFormatIsLeftToSql) {
    make("CREATE TABLE T (n INTEGER);INSERT INTO T VALUES (1)");
    const data::TableInFile table = plainTable(1);
    const data::CopiedFrom before = copied();
    {
        data::SaveFileReader reader;
        ASSERT_TRUE(reader.open(before));
        ASSERT_TRUE(reader.figures(table));
        // A second walk of the same pages is a loop to the reader.
        EXPECT_FALSE(reader.figures(table));
    }
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::size_t pageSize = 4096, leaf = (table.rootPage - 1) * pageSize;
    ASSERT_GE(bytes.size(), leaf + pageSize);
    const struct {
        const char* name;
        std::size_t at;
        char byte;
    } damage[] = {
        {"a page of no table's kind", leaf, 0x0A},
        {"a cell beyond its page", leaf + 8, char(0xFF)},
        {"a write-ahead log", 18, 2},
        {"a header counting more pages than the file holds", 31, 0x7F},
    };
    for (const auto& d : damage) {
        SCOPED_TRACE(d.name);
        std::string changed = bytes;
        changed[d.at] = d.byte;
        std::ofstream(path, std::ios::binary | std::ios::trunc) << changed;
        data::SaveFileReader reader;
        // The old stamp no longer holds; the new one opens the file, which the reader refuses.
        EXPECT_FALSE(reader.open(before));
        data::SaveFileReader again;
        EXPECT_FALSE(again.open(copied()) && again.figures(table));
    }
}

// A process started without standard input gets descriptor 0 for the save; the reader reads
// through it and closes it all the same, or every later reading would leave the file open.
TEST_F(SaveFileFigures, TheReaderClosesItsFileEvenAsDescriptorZero) {
    make("CREATE TABLE T (n INTEGER);INSERT INTO T VALUES (1)");
    const data::TableInFile table = plainTable(1);
    const int input = ::dup(0);
    ASSERT_GE(input, 0);
    ::close(0);
    bool opened = false, heldAsZero = false, read = false;
    {
        data::SaveFileReader reader;
        opened = reader.open(copied());
        heldAsZero = ::fcntl(0, F_GETFD) != -1;
        // Descriptor 0 is a file like any other: its figures are read.
        const auto figures = reader.figures(table);
        read = figures && (*figures)[0].low == 1 && (*figures)[0].high == 1;
    }
    const bool closed = ::fcntl(0, F_GETFD) == -1;
    ::dup2(input, 0);
    ::close(input);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(heldAsZero);
    EXPECT_TRUE(read);
    EXPECT_TRUE(closed);
}

// The database is the pages its header counts: a small save made sparse to a terabyte is
// read as the few pages it holds, and its pages are not sized by the file's apparent size.
TEST_F(SaveFileFigures, ASaveMadeSparseIsReadByThePagesItsHeaderCounts) {
    make("CREATE TABLE T (n INTEGER);INSERT INTO T VALUES (7);INSERT INTO T VALUES (-2)");
    ASSERT_EQ(truncate(path.c_str(), std::int64_t{1} << 40), 0);
    const data::TableInFile table = plainTable(1);
    data::SaveFileReader reader;
    ASSERT_TRUE(reader.open(copied()));
    EXPECT_EQ(reader.pages(), 2u) << "the schema's page and the table's";
    const auto figures = reader.figures(table);
    ASSERT_TRUE(figures);
    EXPECT_EQ((*figures)[0].low, -2);
    EXPECT_EQ((*figures)[0].high, 7);
}

// A type written in nine bytes, the most a number of the format takes, as the header's last:
// its ninth byte carries eight bits (0x0D, an empty text) and ends the header. SQLite writes
// it in one byte but reads it, and finds the file sound; the reader reads it as SQL does. The
// payload stays 14 bytes: a header of 4 and a text of 8 become a header of 12.
TEST_F(SaveFileFigures, ATypeOfNineBytesThatEndsTheHeaderReadsAsSqlReadsIt) {
    make("CREATE TABLE T (n INTEGER, m INTEGER, label TEXT);INSERT INTO T VALUES (5, 9, 'abcdefgh')");
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::string cell = std::string("\x0E\x01\x04\x01\x01\x1D\x05\x09", 8) + "abcdefgh";
    const std::string written =
        std::string("\x0E\x01\x0C\x01\x01", 5) + std::string(8, '\x80') + std::string("\x0D\x05\x09", 3);
    ASSERT_EQ(cell.size(), written.size());
    const std::size_t at = bytes.find(cell);
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, written.size(), written);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    {
        db::SQLiteDatabase database(path, db::OpenReadWrite);
        db::Query check(database, "PRAGMA quick_check");
        ASSERT_TRUE(check.next());
        EXPECT_EQ(check.text(0), "ok");
        db::Query row(database, "SELECT n || '|' || m || '|' || length(label) FROM T");
        ASSERT_TRUE(row.next());
        EXPECT_EQ(row.text(0), "5|9|0");
    }
    const data::TableInFile table = plainTable(3);
    data::SaveFileReader reader;
    ASSERT_TRUE(reader.open(copied()));
    const auto figures = reader.figures(table);
    ASSERT_TRUE(figures);
    const double low[3] = {5, 9, kInf}, high[3] = {5, 9, -kInf};
    const bool leftToSql[3] = {false, false, true};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ((*figures)[i].low, low[i]);
        EXPECT_EQ((*figures)[i].high, high[i]);
        EXPECT_EQ((*figures)[i].leftToSql, leftToSql[i]);
    }
}

// An interior page whose first cell begins right after its cell pointers, as on a page filled
// to its last byte: the cell that begins the content is moved there, its old place and the gap
// become one free block, SQLite finds the file sound, and the reader reads the tree whole.
TEST_F(SaveFileFigures, AnInteriorCellRightAfterItsPointersIsRead) {
    std::string sql = "PRAGMA page_size=512;CREATE TABLE T (n INTEGER);BEGIN;";
    for (int i = 1; i <= 200; ++i) sql += "INSERT INTO T VALUES (" + std::to_string(i) + ");";
    make(sql + "COMMIT");
    const std::uint32_t rootPage = root("T");
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::size_t page = (rootPage - 1) * std::size_t(512);
    const auto be16 = [&](std::size_t at) { return (std::uint8_t(bytes[at]) << 8) | std::uint8_t(bytes[at + 1]); };
    const auto put16 = [&](std::size_t at, int value) {
        bytes[at] = char(value >> 8);
        bytes[at + 1] = char(value & 0xFF);
    };
    ASSERT_EQ(std::uint8_t(bytes[page]), 0x05) << "the root is an interior page";
    ASSERT_EQ(be16(page + 1), 0) << "with no free block";
    const int cells = be16(page + 3), first = 12 + 2 * cells;
    ASSERT_GE(cells, 2);
    // The cell that begins the content (a child of 4 bytes and its row id) and the one after it.
    int lowest = 0;
    for (int i = 1; i < cells; ++i)
        if (be16(page + 12 + 2 * i) < be16(page + 12 + 2 * lowest)) lowest = i;
    const int from = be16(page + 12 + 2 * lowest);
    int next = 512;
    for (int i = 0; i < cells; ++i)
        if (be16(page + 12 + 2 * i) > from) next = std::min(next, be16(page + 12 + 2 * i));
    ASSERT_EQ(be16(page + 5), from);
    int length = 4;
    while (std::uint8_t(bytes[page + from + length]) & 0x80) ++length;
    ++length;
    ASSERT_GE(from, first + length + 4);
    bytes.replace(page + first, length, bytes.substr(page + from, length));
    put16(page + 12 + 2 * lowest, first);
    put16(page + 5, first);
    put16(page + 1, first + length);
    put16(page + first + length, 0);
    put16(page + first + length + 2, next - (first + length));
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    {
        db::SQLiteDatabase database(path, db::OpenReadWrite);
        db::Query check(database, "PRAGMA quick_check");
        ASSERT_TRUE(check.next());
        EXPECT_EQ(check.text(0), "ok");
        EXPECT_EQ(db::readInt64(database, "SELECT COUNT(*) * 1000000 + MIN(n) * 1000 + MAX(n) FROM T", {}),
                  200 * 1000000 + 1 * 1000 + 200);
    }
    const data::TableInFile table = plainTable(rootPage, 1);
    data::SaveFileReader reader;
    ASSERT_TRUE(reader.open(copied()));
    const auto figures = reader.figures(table);
    ASSERT_TRUE(figures);
    EXPECT_EQ((*figures)[0].low, 1);
    EXPECT_EQ((*figures)[0].high, 200);
    EXPECT_FALSE((*figures)[0].leftToSql);
}

// The load's check reads a copy: when the file no longer stands as it did before the copy,
// the copy's values decide, read by SQL.
TEST_F(SaveFileFigures, TheCopyDecidesWhenTheFileChangedAfterIt) {
    const std::string calendar =
        "CREATE TABLE GameInfo (GameInfo_Varible, GameInfo_Data);"
        "INSERT INTO GameInfo VALUES ('Current_Year', 1950);INSERT INTO GameInfo VALUES ('Current_Turn', 1);";
    make(calendar + "CREATE TABLE T (n INTEGER);INSERT INTO T VALUES (1000000000000000000)");
    const data::CopiedFrom before = copied();
    db::SQLiteDatabase database(path, db::OpenReadWrite);
    database.MoveDatabaseToMemory();
    EXPECT_EQ(data::findValueTheGameCannotPlay(database, &before), "T.n 1000000000000000000 out of range");
    std::remove(path.c_str());
    make(calendar + "CREATE TABLE T (n INTEGER);INSERT INTO T VALUES (1)");
    EXPECT_EQ(data::findValueTheGameCannotPlay(database, &before), "T.n 1000000000000000000 out of range");
    const data::CopiedFrom after = copied();
    EXPECT_EQ(data::findValueTheGameCannotPlay(database, nullptr), "T.n 1000000000000000000 out of range");
    EXPECT_NE(after.stamp, before.stamp);
}

}  // namespace
