#pragma once
// A connection's update hook, shared: SQLite keeps one per connection, and more than one part
// of the game follows the rows written to a table of its own (to keep what it read of the
// table and read again only what changed). Each watcher is told every row SQLite reports as
// inserted, updated or deleted, and, if it asks, the end of every transaction (a commit or a
// rollback: rows written inside one may still be undone until it ends, and a rollback
// reports none of the rows it puts back).
//
// What the hook never reports stays the watcher's to guard against: rows removed by a
// REPLACE conflict on another key, a DELETE without WHERE that empties the table at once,
// the old rowid of a row an UPDATE moves, and a savepoint rolled back.
#include <sqlite3.h>

namespace db {

struct RowWatcher {
    // As sqlite3_update_hook calls it: SQLITE_INSERT, SQLITE_UPDATE or SQLITE_DELETE, the
    // database's and the table's name, the row's rowid.
    void (*rowChanged)(void* arg, int operation, const char* database, const char* table, sqlite3_int64 rowid);
    void (*transactionEnded)(void* arg);  // may be null
    void* arg;
};

// Sets the watcher to watch the connection's writes from now on, once. True when it was
// watching this connection already, with no gap: false for a connection it never watched
// and after anything else took the connection's update hook, since rows written meanwhile
// went unseen.
bool watchRows(sqlite3* connection, const RowWatcher& watcher);

}  // namespace db
