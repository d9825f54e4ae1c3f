#pragma once
// The file layer the save's temporary file and the played copy are written through: SQLite's
// own for the operating system, with writes that carry on one another (a copy's pages, a
// journal's records) gathered into runs of up to 64 KiB before they reach the file, so a save
// makes a sixteenth of the write calls. A read, size or sync of the file writes its run first.
// Reads that carry on one another (a save reading back a late game's pages) are read ahead
// 64 KiB at a time; a write or cut over what was read ahead makes it read again.
// A write the file refuses (a full disk) fails only the call that met it: what was held back
// stays held and is written by a later call once there is room, so nothing SQLite was told
// is written is ever lost, and SQLite's own rollback of the failed statement can go through.
#include <cstdint>
#include <string>

struct sqlite3;

namespace db {

// The name to open a connection with (sqlite3_open_v2's last argument); registered on first use.
const char* runWriteVfsName();

// Writes what the connection's main file still holds back; SQLITE_OK, or the error of that
// write (what it could not write stays held).
int flushRunWrites(sqlite3* connection);

// How many writes to files in the temporary folder (the played copy of a large game, its
// journals, a compaction's copy) have failed since the program started: a caller compares the
// count before and after a step to learn that the step met a full temporary folder.
std::uint64_t temporaryWriteFailures();
// The folder SQLite puts its temporary files in, as a player can find it: the first of the
// folder set in the program, SQLITE_TMPDIR, TMPDIR, /var/tmp, /usr/tmp, /tmp and the working
// folder that can be written into; empty when none can.
std::string temporaryFolder();

// Tests: while code is not SQLITE_OK, every write to a temporary file fails with it, as a
// full disk refuses them (SQLITE_FULL), at the point where the layer meets the system.
void failTemporaryWritesForTesting(int code);

}  // namespace db
