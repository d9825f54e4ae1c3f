#include "db/RunWriteVfs.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace db {
namespace {

// Below the largest write SQLite's own file layer makes in one call.
constexpr int kRunBytes = 64 * 1024;
// How much of a temporary journal is held in memory. SQLite keeps a temporary database's
// journals in memory only up to 64 KiB; past that every transaction wrote and truncated a
// file, thousands of calls for a new game's set-up. A month's journal (some 16 MB in 2020)
// still goes to the file beyond this head.
constexpr sqlite3_int64 kHeadBytes = 1024 * 1024;
// How much a read carrying on a run of page reads takes from the file at once: a save reads
// a late game's pages past its cache back in order, a page a call.
constexpr int kAheadBytes = 64 * 1024;
// A file control of our own: write the run held back and answer the first failure.
constexpr int kFlushOp = 0x56540001;
constexpr sqlite3_int64 kKickBytes = 2 * 1024 * 1024;

// The file: our part first, as SQLite requires, then the operating system's file. The run's
// buffer is taken at the first write that can be held: SQLite allocates (and zeroes) a file
// of this layer's size for every temporary table a statement opens, most of which never write.
struct RunFile {
    sqlite3_file base;
    sqlite3_file* real;
    sqlite3_int64 start;  // where the held run begins in the file
    int held;             // bytes of it held back: kept until they are written, however often that fails
    bool temporary;       // a file SQLite opened without a name: in the temporary folder
    unsigned char* run;   // kRunBytes, or null until the first held write
    // A temporary journal (never read after a crash): its first kHeadBytes live in `head`
    // (what lies past `size` is stale and reads as zeros); only what lies beyond them goes to
    // the file, up to `realEnd`. Emptying the journal keeps the file's bytes: freeing a month's
    // journal from the system's cache at each commit and taking it back for the next month's
    // writes cost more than the truncation spared.
    bool journal;
    unsigned char* head;
    sqlite3_int64 size;
    sqlite3_int64 realEnd;
    // Any other file: the bytes read ahead (kAheadBytes, or null until a run of reads) as the
    // file and the run held back stand, `aheadLength` of them from `aheadStart`; where the last
    // read ended and how many reads in a row carried on one another.
    unsigned char* ahead;
    sqlite3_int64 aheadStart;
    int aheadLength;
    sqlite3_int64 lastReadEnd;
    int readsInRow;
    // A named database file (a save being written): a second descriptor on it, through which
    // the system is asked to start writing what it holds every kKickBytes, so that the closing
    // sync waits for the last of it only; -1 for any other file.
    int kick;
    sqlite3_int64 unkicked;
};

// The operating system's file follows ours, on an alignment it can take.
constexpr size_t kRealOffset = (sizeof(RunFile) + 15) / 16 * 16;

sqlite3_vfs* osVfs = nullptr;
sqlite3_vfs runVfs;
sqlite3_io_methods runMethods;

std::atomic<std::uint64_t> temporaryFailures{0};
std::atomic<int> temporaryFault{SQLITE_OK};

RunFile* runFile(sqlite3_file* f) { return reinterpret_cast<RunFile*>(f); }
sqlite3_file* realOf(sqlite3_file* f) { return runFile(f)->real; }

// Every write that reaches the file. A failure is only this write's: the caller keeps what
// it could not write, and the next write, once there is room again, goes through.
int writeFile(RunFile* f, const void* data, int amount, sqlite3_int64 offset) {
    const int fault = f->temporary ? temporaryFault.load() : SQLITE_OK;
    const int rc = fault != SQLITE_OK ? fault : f->real->pMethods->xWrite(f->real, data, amount, offset);
    if (rc != SQLITE_OK && f->temporary) ++temporaryFailures;
    return rc;
}

// Writes the run held back. When that fails the run stays held, to be written by the next
// flush: SQLite was told its writes went through, so they must never be dropped.
int flush(RunFile* f) {
    if (f->held == 0) return SQLITE_OK;
    const int rc = writeFile(f, f->run, f->held, f->start);
    if (rc != SQLITE_OK) return rc;
    f->unkicked += f->held;
    f->held = 0;
#ifdef SYNC_FILE_RANGE_WRITE
    // Only a start: the sync at the end still decides whether the file is whole.
    if (f->kick >= 0 && f->unkicked >= kKickBytes) {
        ::sync_file_range(f->kick, 0, 0, SYNC_FILE_RANGE_WRITE);
        f->unkicked = 0;
    }
#endif
    return rc;
}

int readReal(RunFile* file, void* out, int amount, sqlite3_int64 offset) {
    const int rc = flush(file);
    return rc != SQLITE_OK ? rc : file->real->pMethods->xRead(file->real, out, amount, offset);
}

// A read that lies within what was read ahead is answered from it; the third read in a row
// that carries on the last one reads ahead instead (two in a row happen among scattered reads).
int readAhead(RunFile* file, void* out, int amount, sqlite3_int64 offset) {
    if (offset >= file->aheadStart && offset + amount <= file->aheadStart + file->aheadLength) {
        std::memcpy(out, file->ahead + (offset - file->aheadStart), static_cast<size_t>(amount));
        file->lastReadEnd = offset + amount;
        return SQLITE_OK;
    }
    file->readsInRow = offset == file->lastReadEnd ? file->readsInRow + 1 : 0;
    file->lastReadEnd = offset + amount;
    if (file->readsInRow < 2 || amount >= kAheadBytes) return readReal(file, out, amount, offset);
    if (!file->ahead) file->ahead = static_cast<unsigned char*>(sqlite3_malloc(kAheadBytes));
    if (!file->ahead) return readReal(file, out, amount, offset);
    // The buffer is read over whatever comes of it: a short read near the end of the file
    // leaves it holding other bytes than those it was read ahead for.
    file->aheadLength = 0;
    const int rc = readReal(file, file->ahead, kAheadBytes, offset);
    // Near the end of the file (a short read) or on an error, the read is made as asked.
    if (rc != SQLITE_OK) return readReal(file, out, amount, offset);
    file->aheadStart = offset;
    file->aheadLength = kAheadBytes;
    std::memcpy(out, file->ahead, static_cast<size_t>(amount));
    return SQLITE_OK;
}

void forgetReadAhead(RunFile* file, sqlite3_int64 offset, sqlite3_int64 amount) {
    if (offset < file->aheadStart + file->aheadLength && offset + amount > file->aheadStart) file->aheadLength = 0;
}

int writeReal(RunFile* file, const void* data, int amount, sqlite3_int64 offset) {
    forgetReadAhead(file, offset, amount);
    // A write that carries the held run on joins it; any other ends it first.
    if (file->held > 0 && offset == file->start + file->held && file->held + amount <= kRunBytes) {
        std::memcpy(file->run + file->held, data, static_cast<size_t>(amount));
        file->held += amount;
        return SQLITE_OK;
    }
    // A run that cannot be written fails this write too, which is then not taken.
    const int rc = flush(file);
    if (rc != SQLITE_OK) return rc;
    if (!file->run && amount <= kRunBytes) file->run = static_cast<unsigned char*>(sqlite3_malloc(kRunBytes));
    // Without a buffer (none could be had) every write goes straight to the file.
    if (amount > kRunBytes || !file->run) return writeFile(file, data, amount, offset);
    std::memcpy(file->run, data, static_cast<size_t>(amount));
    file->start = offset;
    file->held = amount;
    return SQLITE_OK;
}

int xClose(sqlite3_file* f) {
    RunFile* file = runFile(f);
    const int flushed = flush(file);
    const int closed = file->real->pMethods->xClose(file->real);
    sqlite3_free(file->run);
    sqlite3_free(file->head);
    sqlite3_free(file->ahead);
    file->run = file->head = file->ahead = nullptr;
    if (file->kick >= 0) ::close(file->kick);
    file->kick = -1;
    return flushed != SQLITE_OK ? flushed : closed;
}
int xRead(sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
    RunFile* file = runFile(f);
    if (!file->journal) return readAhead(file, out, amount, offset);
    auto* bytes = static_cast<unsigned char*>(out);
    const sqlite3_int64 end = offset + amount;
    if (offset < kHeadBytes) {
        const auto n = static_cast<size_t>(std::min<sqlite3_int64>(end, kHeadBytes) - offset);
        if (file->head) std::memcpy(bytes, file->head + offset, n);
        else std::memset(bytes, 0, n);
    }
    if (end > kHeadBytes) {
        const sqlite3_int64 from = std::max(offset, kHeadBytes);
        // Bytes never written read as zeros, which the file's own short read gives.
        const int rc = readReal(file, bytes + (from - offset), static_cast<int>(end - from), from);
        if (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ) return rc;
    }
    if (end <= file->size) return SQLITE_OK;
    const sqlite3_int64 past = std::max(file->size, offset);
    std::memset(bytes + (past - offset), 0, static_cast<size_t>(end - past));
    return SQLITE_IOERR_SHORT_READ;
}
int xWrite(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    RunFile* file = runFile(f);
    if (!file->journal) return writeReal(file, data, amount, offset);
    const auto* bytes = static_cast<const unsigned char*>(data);
    const sqlite3_int64 end = offset + amount;
    // A write past the end leaves a gap that reads as zeros (the file's own part reads so).
    if (offset < kHeadBytes || file->size < kHeadBytes) {
        if (!file->head) file->head = static_cast<unsigned char*>(sqlite3_malloc64(kHeadBytes));
        if (!file->head) return SQLITE_IOERR_NOMEM;
        if (offset > file->size)
            std::memset(file->head + file->size, 0,
                        static_cast<size_t>(std::min(offset, kHeadBytes) - file->size));
    }
    if (offset < kHeadBytes) {
        const auto n = static_cast<size_t>(std::min<sqlite3_int64>(end, kHeadBytes) - offset);
        std::memcpy(file->head + offset, bytes, n);
    }
    if (end > kHeadBytes) {
        const sqlite3_int64 from = std::max(offset, kHeadBytes);
        // A gap left past the end must read as zeros, not as an earlier journal's bytes.
        const sqlite3_int64 stale = std::max(file->size, kHeadBytes);
        if (from > stale && file->realEnd > stale) {
            const int rc = flush(file);
            if (rc != SQLITE_OK) return rc;
            const int cut = realOf(f)->pMethods->xTruncate(realOf(f), stale);
            if (cut != SQLITE_OK) return cut;
            file->realEnd = stale;
        }
        const int rc = writeReal(file, bytes + (from - offset), static_cast<int>(end - from), from);
        if (rc != SQLITE_OK) return rc;
        file->realEnd = std::max(file->realEnd, end);
    }
    file->size = std::max(file->size, end);
    return SQLITE_OK;
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size) {
    RunFile* file = runFile(f);
    if (!file->journal) {
        file->aheadLength = 0;
        const int rc = flush(file);
        return rc != SQLITE_OK ? rc : realOf(f)->pMethods->xTruncate(realOf(f), size);
    }
    // Only the size shrinks: what lies past it reads as zeros and is written over in turn.
    if (size < file->size) file->size = size;
    return SQLITE_OK;
}
int xSync(sqlite3_file* f, int flags) {
    if (runFile(f)->journal && runFile(f)->realEnd == 0) return SQLITE_OK;
    const int rc = flush(runFile(f));
    return rc != SQLITE_OK ? rc : realOf(f)->pMethods->xSync(realOf(f), flags);
}
int xFileSize(sqlite3_file* f, sqlite3_int64* size) {
    if (runFile(f)->journal) {
        *size = runFile(f)->size;
        return SQLITE_OK;
    }
    const int rc = flush(runFile(f));
    return rc != SQLITE_OK ? rc : realOf(f)->pMethods->xFileSize(realOf(f), size);
}
int xLock(sqlite3_file* f, int level) { return realOf(f)->pMethods->xLock(realOf(f), level); }
int xUnlock(sqlite3_file* f, int level) { return realOf(f)->pMethods->xUnlock(realOf(f), level); }
int xCheckReservedLock(sqlite3_file* f, int* out) { return realOf(f)->pMethods->xCheckReservedLock(realOf(f), out); }
int xFileControl(sqlite3_file* f, int op, void* arg) {
    if (op == kFlushOp) return flush(runFile(f));
    return realOf(f)->pMethods->xFileControl(realOf(f), op, arg);
}
int xSectorSize(sqlite3_file* f) { return realOf(f)->pMethods->xSectorSize(realOf(f)); }
int xDeviceCharacteristics(sqlite3_file* f) { return realOf(f)->pMethods->xDeviceCharacteristics(realOf(f)); }

int xOpen(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    RunFile* file = runFile(f);
    file->base.pMethods = nullptr;
    file->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + kRealOffset);
    file->start = 0;
    file->held = 0;
    file->temporary = name == nullptr;
    file->run = nullptr;
    file->journal = (flags & (SQLITE_OPEN_TEMP_JOURNAL | SQLITE_OPEN_SUBJOURNAL)) != 0;
    file->head = nullptr;
    file->size = 0;
    file->realEnd = 0;
    file->ahead = nullptr;
    file->aheadStart = 0;
    file->aheadLength = 0;
    file->lastReadEnd = -1;
    file->readsInRow = 0;
    file->kick = -1;
    file->unkicked = 0;
    const int rc = osVfs->xOpen(osVfs, name, file->real, flags, outFlags);
    // On failure SQLite closes a file only when its methods are set.
    if (rc != SQLITE_OK) return rc;
    file->base.pMethods = &runMethods;
    if (name && (flags & SQLITE_OPEN_MAIN_DB)) file->kick = ::open(name, O_RDONLY | O_CLOEXEC);
    return rc;
}

}  // namespace

const char* runWriteVfsName() {
    static std::once_flag registered;
    std::call_once(registered, [] {
        osVfs = sqlite3_vfs_find(nullptr);
        runVfs = *osVfs;
        runVfs.pNext = nullptr;
        runVfs.zName = "vt-run-writes";
        runVfs.szOsFile = static_cast<int>(kRealOffset) + osVfs->szOsFile;
        runVfs.xOpen = xOpen;
        // Version 1: no shared memory and no memory-mapped pages, which a copy never needs.
        runMethods = sqlite3_io_methods{};
        runMethods.iVersion = 1;
        runMethods.xClose = xClose;
        runMethods.xRead = xRead;
        runMethods.xWrite = xWrite;
        runMethods.xTruncate = xTruncate;
        runMethods.xSync = xSync;
        runMethods.xFileSize = xFileSize;
        runMethods.xLock = xLock;
        runMethods.xUnlock = xUnlock;
        runMethods.xCheckReservedLock = xCheckReservedLock;
        runMethods.xFileControl = xFileControl;
        runMethods.xSectorSize = xSectorSize;
        runMethods.xDeviceCharacteristics = xDeviceCharacteristics;
        sqlite3_vfs_register(&runVfs, 0);
    });
    return runVfs.zName;
}

int flushRunWrites(sqlite3* connection) {
    return sqlite3_file_control(connection, "main", kFlushOp, nullptr);
}

std::uint64_t temporaryWriteFailures() { return temporaryFailures.load(); }

std::string temporaryFolder() {
    // SQLite's own order: the folder set in the program, SQLITE_TMPDIR, TMPDIR, then the
    // system's; the first that is a folder it may write into and search.
    const char* const named[] = {sqlite3_temp_directory, std::getenv("SQLITE_TMPDIR"), std::getenv("TMPDIR"),
                                 "/var/tmp", "/usr/tmp", "/tmp", "."};
    for (const char* folder : named) {
        struct stat s;
        if (!folder || ::stat(folder, &s) != 0 || !S_ISDIR(s.st_mode) || ::access(folder, W_OK | X_OK) != 0) continue;
        if (folder[0] == '/') return folder;
        char here[4096];
        return ::getcwd(here, sizeof here) ? std::string(here) + "/" + folder : std::string(folder);
    }
    return std::string();
}

void failTemporaryWritesForTesting(int code) { temporaryFault = code; }

}  // namespace db
