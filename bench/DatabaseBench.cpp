// Throughput of the database layer on an in-memory database: statements with values
// pasted into the text, the same through one prepared statement with bound values, and
// prepared reads.
#include <benchmark/benchmark.h>

#include "db/Query.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteStatement.h"

namespace {

// Times writing and reading a small three-column table through the two interfaces of the database
// layer. The two insert benchmarks build a new database in every pass, so opening it and creating
// the table are timed with the rows, and both count the rows before a pass is accepted. The read
// benchmark fills its table once, outside the timing, and scans it again in each pass. All three
// report rows per second for the size given as argument.
void InsertRows(benchmark::State& state) {
    for (auto _ : state) {
        // The ids start at 0 in each pass and are the primary key, so a table kept from the last
        // pass would refuse them.
        db::SQLiteDatabase database(":memory:", db::OpenReadWrite | db::OpenCreate);
        db::SQLiteStatement st(&database);
        st.SqlStatement("CREATE TABLE T (id INTEGER PRIMARY KEY, v REAL, name TEXT);");
        for (int i = 0; i < state.range(0); ++i)
            st.SqlStatement("INSERT INTO T VALUES (" + std::to_string(i) + ", 1.5, 'row');");
        st.Prepare("SELECT COUNT(*) FROM T");
        if (!st.FetchRow() || st.GetColumnInt(0) != state.range(0)) {
            state.SkipWithError("rows were not written");
            break;
        }
        st.FreeQuery();
    }
    // Ten passes of 1,000 rows count as 10,000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(InsertRows)->Arg(1000)->Arg(10000);

// The same rows through one prepared statement with bound values.
void InsertRowsBound(benchmark::State& state) {
    for (auto _ : state) {
        db::SQLiteDatabase database(":memory:", db::OpenReadWrite | db::OpenCreate);
        db::SQLiteStatement st(&database);
        st.SqlStatement("CREATE TABLE T (id INTEGER PRIMARY KEY, v REAL, name TEXT);");
        db::Query insert(database, "INSERT INTO T VALUES (?, ?, ?)", {0, 0.0, "row"});
        for (int i = 0; i < state.range(0); ++i) {
            // These values replace the ones given at construction, so a new id is in place before
            // each run.
            insert.rebind({i, 1.5, "row"});
            insert.run();
        }
        if (db::readInt64(database, "SELECT COUNT(*) FROM T", {}) != state.range(0)) {
            state.SkipWithError("rows were not written");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(InsertRowsBound)->Arg(1000)->Arg(10000);

void SelectRows(benchmark::State& state) {
    db::SQLiteDatabase database(":memory:", db::OpenReadWrite | db::OpenCreate);
    db::SQLiteStatement st(&database);
    st.SqlStatement("CREATE TABLE T (id INTEGER PRIMARY KEY, v REAL, name TEXT);");
    for (int i = 0; i < state.range(0); ++i) st.SqlStatement("INSERT INTO T VALUES (" + std::to_string(i) + ", 1.5, 'row');");
    for (auto _ : state) {
        st.Prepare("SELECT id, v, name FROM T;");
        double sum = 0;
        int rows = 0;
        while (st.FetchRow()) {
            // All three columns go into the sum so that each is really fetched: row 2 adds 2 + 1.5
            // + 3 = 6.5.
            sum += st.GetColumnInt(0) + st.GetColumnDouble(1) + st.GetColumnString(2).size();
            ++rows;
        }
        // Ends the finished read before the next pass prepares the statement again.
        st.FreeQuery();
        if (rows != state.range(0)) {
            state.SkipWithError("not every row was read");
            break;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(SelectRows)->Arg(1000)->Arg(10000);

}  // namespace
