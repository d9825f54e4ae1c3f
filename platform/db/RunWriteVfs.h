#pragma once
// The file layer the save's temporary file and the played copy are written through: SQLite's
// own for the operating system, with writes that carry on one another (a copy's pages, a
// journal's records) gathered into runs of up to 64 KiB before they reach the file, so a save
// makes a sixteenth of the write calls. A read, size or sync of the file writes its run first.
// Reads that carry on one another (a save reading back a late game's pages) are read ahead
// 64 KiB at a time; a write or cut over what was read ahead makes it read again.
struct sqlite3;

namespace db {

// The name to open a connection with (sqlite3_open_v2's last argument); registered on first use.
const char* runWriteVfsName();

// Writes what the connection's main file still holds back; SQLITE_OK, or the error of the
// first write that failed since the file was opened (a failed run is never retried).
int flushRunWrites(sqlite3* connection);

}  // namespace db
