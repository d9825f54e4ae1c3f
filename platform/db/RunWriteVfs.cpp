#include "db/RunWriteVfs.h"

#include <sqlite3.h>

#include <cstring>
#include <mutex>

namespace db {
namespace {

// Below the largest write SQLite's own file layer makes in one call.
constexpr int kRunBytes = 64 * 1024;
// A file control of our own: write the run held back and answer the first failure.
constexpr int kFlushOp = 0x56540001;

// The file: our part first, as SQLite requires, then the operating system's file.
struct RunFile {
    sqlite3_file base;
    sqlite3_file* real;
    sqlite3_int64 start;  // where the held run begins in the file
    int held;             // bytes of it held back
    int failed;           // the first failure's code, then answered to every call
    unsigned char run[kRunBytes];
};

// The operating system's file follows ours, on an alignment it can take.
constexpr size_t kRealOffset = (sizeof(RunFile) + 15) / 16 * 16;

sqlite3_vfs* osVfs = nullptr;
sqlite3_vfs runVfs;
sqlite3_io_methods runMethods;

RunFile* runFile(sqlite3_file* f) { return reinterpret_cast<RunFile*>(f); }
sqlite3_file* realOf(sqlite3_file* f) { return runFile(f)->real; }

int flush(RunFile* f) {
    if (f->failed != SQLITE_OK) return f->failed;
    if (f->held == 0) return SQLITE_OK;
    const int rc = f->real->pMethods->xWrite(f->real, f->run, f->held, f->start);
    f->held = 0;
    if (rc != SQLITE_OK) f->failed = rc;
    return rc;
}

int xClose(sqlite3_file* f) {
    RunFile* file = runFile(f);
    const int flushed = flush(file);
    const int closed = file->real->pMethods->xClose(file->real);
    return flushed != SQLITE_OK ? flushed : closed;
}
int xRead(sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
    const int rc = flush(runFile(f));
    return rc != SQLITE_OK ? rc : realOf(f)->pMethods->xRead(realOf(f), out, amount, offset);
}
int xWrite(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    RunFile* file = runFile(f);
    if (file->failed != SQLITE_OK) return file->failed;
    // A write that carries the held run on joins it; any other ends it first.
    if (file->held > 0 && offset == file->start + file->held && file->held + amount <= kRunBytes) {
        std::memcpy(file->run + file->held, data, static_cast<size_t>(amount));
        file->held += amount;
        return SQLITE_OK;
    }
    const int rc = flush(file);
    if (rc != SQLITE_OK) return rc;
    if (amount > kRunBytes) {
        const int written = file->real->pMethods->xWrite(file->real, data, amount, offset);
        if (written != SQLITE_OK) file->failed = written;
        return written;
    }
    std::memcpy(file->run, data, static_cast<size_t>(amount));
    file->start = offset;
    file->held = amount;
    return SQLITE_OK;
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size) {
    const int rc = flush(runFile(f));
    return rc != SQLITE_OK ? rc : realOf(f)->pMethods->xTruncate(realOf(f), size);
}
int xSync(sqlite3_file* f, int flags) {
    const int rc = flush(runFile(f));
    return rc != SQLITE_OK ? rc : realOf(f)->pMethods->xSync(realOf(f), flags);
}
int xFileSize(sqlite3_file* f, sqlite3_int64* size) {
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
    file->failed = SQLITE_OK;
    const int rc = osVfs->xOpen(osVfs, name, file->real, flags, outFlags);
    // On failure SQLite closes a file only when its methods are set.
    if (rc == SQLITE_OK) file->base.pMethods = &runMethods;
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

}  // namespace db
