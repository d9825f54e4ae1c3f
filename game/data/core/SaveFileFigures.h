#pragma once
// The figures of a save's number columns (least, greatest, how many are no number) read
// straight from the save's file: each table's b-tree walked page by page and every value
// taken from its record's header as the file format lays it out, at a small part of the cost
// of reading each value through SQL. The load reads them only while the file stands as it
// did before the game copied it into memory, so they are the figures of the copy; whatever
// the reader does not take as plainly a number it leaves to SQL, and a file it cannot follow
// leaves the whole check to SQL.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace data {

// Every integer the file keeps in 6 bytes or fewer lies within this of 0.
constexpr double kWidestShortInteger = 140737488355328.0;  // 2^47

// Who a file is and when it last changed: any write to it, or a file put in its place,
// changes one of these.
struct FileStamp {
    std::uint64_t device = 0, inode = 0;
    std::int64_t size = 0, modifiedNs = 0, changedNs = 0;
    bool operator==(const FileStamp& o) const {
        return device == o.device && inode == o.inode && size == o.size && modifiedNs == o.modifiedNs &&
               changedNs == o.changedNs;
    }
    bool operator!=(const FileStamp& o) const { return !(*this == o); }
};
// The stamp of a regular file; none for anything else or when it cannot be read.
std::optional<FileStamp> stampOf(const std::string& path);

// The file an in-memory save was copied from, and its stamp from before the copy.
struct CopiedFrom {
    std::string path;
    FileStamp stamp;
};

// The least and the greatest number of a column and how many of its values are no number;
// in a wide column only of its values that could lie beyond its range.
struct ColumnFigures {
    double low, high, nonNumbers;
    // A text or a blob stood in the column, or a row stored before the column was added
    // reads its default: SQL reads those values as the rules would.
    bool leftToSql;
};

// One table as its schema and the file hold it.
struct TableInFile {
    std::uint32_t rootPage = 0;
    // The columns to read, by their place in the table's declared columns.
    std::vector<int> columns;
    // Per column read: whether its range holds every integer of 6 bytes or fewer (±2^47), so
    // that only its values of 8 bytes need be read.
    std::vector<bool> wide;
    // The place of the column that is the row's id (its record holds NULL there), or -1.
    int rowIdColumn = -1;
    // Per declared column: whether a row stored without it reads a default that is not NULL.
    std::vector<bool> hasDefault;
};

// Reads the tables of one file. Every page is read with bounds held: a page of the wrong
// kind, a cell beyond its page, a page reached twice or a file that changed makes the
// reader fail, never read outside what it holds.
class SaveFileReader {
public:
    // Opens the file when it still bears the stamp; false when it does not or is no
    // database file this reader follows (another page format, a write-ahead log).
    bool open(const CopiedFrom& file);
    ~SaveFileReader();
    // The figures of the table's columns, in the order asked; none when the table could not
    // be read as the file format lays it out.
    std::optional<std::vector<ColumnFigures>> figures(const TableInFile& table);
    // Whether the file still bears the stamp it was opened with.
    bool unchanged() const;
    // How many pages the database is, as its header gives it: the pages the reader follows.
    std::uint32_t pages() const { return pageCount_; }

private:
    const unsigned char* page(std::uint32_t number);
    bool payload(const unsigned char* cell, std::size_t local, std::uint64_t size, std::string& out);

    int fd_ = -1;
    FileStamp stamp_;
    std::uint32_t pageSize_ = 0, usable_ = 0, pageCount_ = 0;
    // Pages are read a run at a time: a table's pages mostly follow one another.
    std::vector<unsigned char> run_;
    std::uint32_t runFirst_ = 0, runPages_ = 0;
    std::vector<bool> seen_;
};

}  // namespace data
