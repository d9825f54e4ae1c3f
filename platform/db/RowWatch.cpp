#include "db/RowWatch.h"

#include <unordered_map>
#include <vector>

namespace db {
namespace {

struct Watchers {
    std::vector<RowWatcher> list;
};

void onRowChanged(void* arg, int operation, const char* database, const char* table, sqlite3_int64 rowid) {
    for (const RowWatcher& w : static_cast<Watchers*>(arg)->list) w.rowChanged(w.arg, operation, database, table, rowid);
}

void onTransactionEnded(void* arg) {
    for (const RowWatcher& w : static_cast<Watchers*>(arg)->list)
        if (w.transactionEnded) w.transactionEnded(w.arg);
}

int onCommit(void* arg) {
    onTransactionEnded(arg);
    return 0;  // the commit goes ahead
}

}  // namespace

bool watchRows(sqlite3* connection, const RowWatcher& watcher) {
    // Never destroyed: a connection still open at exit may call the hooks. A connection opened
    // where a closed one was finds its entry and, having no hook yet, empties it.
    static auto* byConnection = new std::unordered_map<sqlite3*, Watchers>;
    Watchers& watchers = (*byConnection)[connection];
    bool watching = false;
    if (sqlite3_update_hook(connection, onRowChanged, &watchers) != &watchers) {
        watchers.list.clear();
    } else {
        for (const RowWatcher& w : watchers.list)
            if (w.rowChanged == watcher.rowChanged && w.transactionEnded == watcher.transactionEnded && w.arg == watcher.arg)
                watching = true;
    }
    sqlite3_commit_hook(connection, onCommit, &watchers);
    sqlite3_rollback_hook(connection, onTransactionEnded, &watchers);
    if (!watching) watchers.list.push_back(watcher);
    return watching;
}

}  // namespace db
