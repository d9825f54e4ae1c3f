#include "data/core/SaveFileFigures.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <limits>

namespace data {

namespace {

FileStamp stampFrom(const struct stat& s) {
    FileStamp f;
    f.device = static_cast<std::uint64_t>(s.st_dev);
    f.inode = static_cast<std::uint64_t>(s.st_ino);
    f.size = static_cast<std::int64_t>(s.st_size);
    f.modifiedNs = static_cast<std::int64_t>(s.st_mtim.tv_sec) * 1000000000 + s.st_mtim.tv_nsec;
    f.changedNs = static_cast<std::int64_t>(s.st_ctim.tv_sec) * 1000000000 + s.st_ctim.tv_nsec;
    return f;
}

std::uint32_t be16(const unsigned char* p) { return (std::uint32_t(p[0]) << 8) | p[1]; }
std::uint32_t be32(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

// A variable-length integer of the file format: false when it runs past `end`. Called for
// every cell and most headers, so kept to a plain loop the compiler inlines.
inline bool varint(const unsigned char* p, const unsigned char* end, std::uint64_t& value, std::size_t& length) {
    const std::size_t room = end > p ? static_cast<std::size_t>(end - p) : 0;
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < 8 && i < room; ++i) {
        v = (v << 7) | (p[i] & 0x7f);
        if (p[i] < 0x80) {
            value = v;
            length = i + 1;
            return true;
        }
    }
    if (room < 9) return false;
    value = (v << 8) | p[8];
    length = 9;
    return true;
}

// Pages read at once when a page carries on the run read before it (a table's pages mostly lie
// in order); any other page is read alone: a b-tree's pages lie scattered as often, and a run
// read for one of them copied the system fifteen pages for nothing, most of a load's reading.
constexpr std::uint32_t kRunPages = 16;

// The length of a value of each serial type of one byte, and its kind: the type itself, 12
// for every text and blob.
struct OneByteTypes {
    std::uint8_t length[128], kind[128];
    constexpr OneByteTypes() : length(), kind() {
        constexpr std::uint8_t fixed[12] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0, 0, 0};
        for (int t = 0; t < 128; ++t) {
            length[t] = t < 12 ? fixed[t] : static_cast<std::uint8_t>((t - 12) / 2);
            kind[t] = static_cast<std::uint8_t>(t < 12 ? t : 12);
        }
    }
};
constexpr OneByteTypes kOneByteTypes;

}  // namespace

std::optional<FileStamp> stampOf(const std::string& path) {
    struct stat s;
    if (::stat(path.c_str(), &s) != 0 || !S_ISREG(s.st_mode)) return std::nullopt;
    return stampFrom(s);
}

SaveFileReader::~SaveFileReader() {
    if (fd_ >= 0) ::close(fd_);
}

bool SaveFileReader::open(const CopiedFrom& file) {
    // Never blocks on what stands at the path, should it be no longer a plain file.
    fd_ = ::open(file.path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0) return false;
    stamp_ = file.stamp;
    if (!unchanged()) return false;
    unsigned char header[100];
    if (::pread(fd_, header, sizeof header, 0) != static_cast<ssize_t>(sizeof header)) return false;
    if (std::memcmp(header, "SQLite format 3", 16) != 0) return false;
    const std::uint32_t size = be16(header + 16) == 1 ? 65536 : be16(header + 16);
    // Pages of a write-ahead log would lie outside the file: only the rollback format is read.
    if (size < 512 || size > 65536 || (size & (size - 1)) != 0 || header[18] != 1 || header[19] != 1) return false;
    pageSize_ = size;
    usable_ = size - header[20];
    if (usable_ < 480 || stamp_.size <= 0 || stamp_.size % size != 0) return false;
    // The database is as many pages as its header says, as SQLite reads it; what lies past
    // them in the file (a file made sparse to terabytes) is none of its pages. A header whose
    // count SQLite would not trust leaves the check to SQL.
    const std::uint32_t pages = be32(header + 28);
    if (pages == 0 || std::memcmp(header + 24, header + 92, 4) != 0 || pages > stamp_.size / size ||
        pages > std::numeric_limits<std::uint32_t>::max() - kRunPages)
        return false;
    pageCount_ = pages;
    seen_.assign(pageCount_ + 1, false);
    return true;
}

bool SaveFileReader::unchanged() const {
    struct stat s;
    return fd_ >= 0 && ::fstat(fd_, &s) == 0 && S_ISREG(s.st_mode) && stampFrom(s) == stamp_;
}

const unsigned char* SaveFileReader::page(std::uint32_t number) {
    if (number < 1 || number > pageCount_) return nullptr;
    if (number >= runFirst_ && number < runFirst_ + runPages_)
        return run_.data() + std::size_t(number - runFirst_) * pageSize_;
    const bool inOrder = runPages_ > 0 && number == runFirst_ + runPages_;
    const std::uint32_t pages = std::min(inOrder ? kRunPages : 1u, pageCount_ - number + 1);
    const std::size_t bytes = std::size_t(pages) * pageSize_;
    // Sized once: growing it again would zero what the read writes over.
    if (run_.size() < std::size_t(kRunPages) * pageSize_) run_.resize(std::size_t(kRunPages) * pageSize_);
    runPages_ = 0;
    std::size_t done = 0;
    while (done < bytes) {
        const ssize_t got = ::pread(fd_, run_.data() + done, bytes - done,
                                    static_cast<off_t>(number - 1) * pageSize_ + static_cast<off_t>(done));
        if (got <= 0) return nullptr;
        done += static_cast<std::size_t>(got);
    }
    runFirst_ = number;
    runPages_ = pages;
    return run_.data();
}

// A cell's whole payload into `out`: its part on the page, then its chain of overflow pages.
bool SaveFileReader::payload(const unsigned char* local, std::size_t onPage, std::uint64_t size, std::string& out) {
    out.assign(reinterpret_cast<const char*>(local), onPage);
    std::uint32_t next = be32(local + onPage);
    std::uint64_t left = size - onPage;
    while (left > 0) {
        if (next == 0 || next > pageCount_ || seen_[next]) return false;
        seen_[next] = true;
        const unsigned char* p = page(next);
        if (!p) return false;
        const std::uint64_t part = std::min<std::uint64_t>(left, usable_ - 4);
        out.append(reinterpret_cast<const char*>(p + 4), static_cast<std::size_t>(part));
        left -= part;
        next = be32(p);
    }
    return true;
}

std::optional<std::vector<ColumnFigures>> SaveFileReader::figures(const TableInFile& table) {
    if (fd_ < 0) return std::nullopt;
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<ColumnFigures> figures(table.columns.size(), ColumnFigures{inf, -inf, 0, false});
    if (table.wide.size() != table.columns.size()) return std::nullopt;
    // The serial types each place of a record reads (bit 12 for a text or a blob): none; in a
    // column whose range holds every integer of 6 bytes or fewer, those of 8 bytes and no
    // numbers; in any other column, every value.
    constexpr std::uint32_t kWide = (1u << 6) | (1u << 7) | (1u << 10) | (1u << 11) | (1u << 12);
    constexpr std::uint32_t kEvery = 0x1ffeu;
    std::vector<std::uint32_t> reads;
    std::vector<int> slot;
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        const int c = table.columns[i];
        if (c < 0) return std::nullopt;
        if (slot.size() <= static_cast<std::size_t>(c)) {
            slot.resize(c + 1, -1);
            reads.resize(c + 1, 0);
        }
        slot[c] = static_cast<int>(i);
        reads[c] = table.wide[i] ? kWide : kEvery;
    }
    const std::size_t rowIdPlace = table.rowIdColumn >= 0 ? static_cast<std::size_t>(table.rowIdColumn) : SIZE_MAX;
    if (rowIdPlace < reads.size()) reads[rowIdPlace] = 0;
    const int* const slots = slot.data();
    const std::uint32_t* const readsOf = reads.data();
    const std::size_t places = slot.size();
    ColumnFigures* const out = figures.data();
    auto take = [out](int at, double value) {
        ColumnFigures& f = out[at];
        if (value < f.low) f.low = value;
        if (value > f.high) f.high = value;
    };
    // The values of one row's record. A long game holds millions, so a value of a kind that
    // cannot lie beyond its column's range is passed over with a few instructions, and the
    // places after the last column read are not looked at.
    auto record = [&](const unsigned char* r, std::uint64_t size, std::int64_t rowId) {
        std::uint64_t headerSize;
        std::size_t n;
        if (!varint(r, r + size, headerSize, n) || headerSize < n || headerSize > size) return false;
        const unsigned char* type = r + n;
        const unsigned char* const headerEnd = r + headerSize;
        std::uint64_t at = headerSize;  // where the place's value begins
        std::size_t place = 0;
        for (; place < places && type < headerEnd; ++place) {
            std::uint64_t t = *type;
            std::uint64_t length;
            unsigned kind;
            if (t < 0x80) {
                ++type;
                length = kOneByteTypes.length[t];
                kind = kOneByteTypes.kind[t];
            } else {
                if (!varint(type, headerEnd, t, n)) return false;
                type += n;
                length = (t - 12) >> 1;
                kind = 12;
                if (length > size) return false;
            }
            if ((readsOf[place] >> kind) & 1) {
                if (at + length > size || t == 10 || t == 11) return false;
                const int figure = slots[place];
                const unsigned char* body = r + at;
                if (t >= 12) {
                    out[figure].leftToSql = true;
                } else if (t == 7) {
                    // A wide column's float matters only from 2^47 on (or as an infinity).
                    const unsigned exponent = ((body[0] & 0x7fu) << 4) | (body[1] >> 4);
                    if (readsOf[place] == kEvery || exponent >= 1023 + 47) {
                        std::uint64_t bits = 0;
                        for (int i = 0; i < 8; ++i) bits = (bits << 8) | body[i];
                        double value;
                        std::memcpy(&value, &bits, sizeof value);
                        // SQLite reads a stored NaN as NULL.
                        if (value == value) take(figure, value);
                    }
                } else if (t == 8 || t == 9) {
                    take(figure, t == 8 ? 0.0 : 1.0);
                } else {
                    std::uint64_t bits = body[0] & 0x80 ? ~std::uint64_t(0) : 0;
                    for (std::uint64_t i = 0; i < length; ++i) bits = (bits << 8) | body[i];
                    take(figure, static_cast<double>(static_cast<std::int64_t>(bits)));
                }
            }
            at += length;
        }
        // Places the record does not reach read the column's default.
        for (std::size_t p = place; p < places; ++p)
            if (readsOf[p] != 0 && p < table.hasDefault.size() && table.hasDefault[p]) out[slots[p]].leftToSql = true;
        if (rowIdPlace < places && slots[rowIdPlace] >= 0) take(slots[rowIdPlace], static_cast<double>(rowId));
        return true;
    };

    std::vector<std::uint32_t> pending{table.rootPage};
    std::vector<unsigned char> leaf;
    std::string whole;
    while (!pending.empty()) {
        const std::uint32_t number = pending.back();
        pending.pop_back();
        // Page 1 holds the schema; a page reached twice is a loop or two trees sharing it.
        if (number < 2 || number > pageCount_ || seen_[number]) return std::nullopt;
        seen_[number] = true;
        const unsigned char* p = page(number);
        if (!p) return std::nullopt;
        const std::uint32_t cells = be16(p + 3);
        if (p[0] == 0x05) {  // an interior page of a table: its children
            if (12 + 2 * cells > usable_) return std::nullopt;
            // Taken from the back, the children come in their order, which is mostly the
            // file's: the run of pages read ahead serves them.
            pending.push_back(be32(p + 8));
            for (std::uint32_t i = cells; i-- > 0;) {
                const std::uint32_t at = be16(p + 12 + 2 * i);
                if (at < 12 + 2 * cells || at + 4 > usable_) return std::nullopt;
                pending.push_back(be32(p + at));
            }
            continue;
        }
        if (p[0] != 0x0D || 8 + 2 * cells > usable_) return std::nullopt;
        // Kept whole while its overflow pages are read.
        leaf.assign(p, p + usable_);
        const unsigned char* end = leaf.data() + usable_;
        for (std::uint32_t i = 0; i < cells; ++i) {
            const std::uint32_t at = be16(leaf.data() + 8 + 2 * i);
            if (at < 8 + 2 * cells || at >= usable_) return std::nullopt;
            const unsigned char* cell = leaf.data() + at;
            std::uint64_t size, rowBits;
            std::size_t a, b;
            if (!varint(cell, end, size, a) || !varint(cell + a, end, rowBits, b)) return std::nullopt;
            const unsigned char* local = cell + a + b;
            // The part of the payload kept on the page, as the file format sets it.
            const std::uint64_t most = usable_ - 35;
            std::uint64_t onPage = size;
            if (size > most) {
                const std::uint64_t least = (std::uint64_t(usable_ - 12) * 32 / 255) - 23;
                const std::uint64_t k = least + (size - least) % (usable_ - 4);
                onPage = k <= most ? k : least;
            }
            const std::uint64_t room = static_cast<std::uint64_t>(end - local);
            const std::int64_t rowId = static_cast<std::int64_t>(rowBits);
            if (onPage == size) {
                if (size > room || !record(local, size, rowId)) return std::nullopt;
                continue;
            }
            if (onPage + 4 > room || size > std::uint64_t(pageCount_) * usable_) return std::nullopt;
            if (!payload(local, static_cast<std::size_t>(onPage), size, whole) ||
                !record(reinterpret_cast<const unsigned char*>(whole.data()), whole.size(), rowId))
                return std::nullopt;
        }
    }
    return figures;
}

}  // namespace data
