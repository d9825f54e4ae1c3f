// January's racing supply on the shipped default world with a growing number of racing
// series: the new teams that build no vehicles with their car and engine requests, and the
// series' common chassis and gearbox requests. Each run starts from the same teams and
// requests. A world that was not created, or a run that logged a database error or made
// no team, stops the benchmark with the reason instead of a figure.
#include <benchmark/benchmark.h>

#include "ShippedWorld.h"

namespace {

struct SupplyWorld : ShippedWorld {
    explicit SupplyWorld(int series) : ShippedWorld("/tmp/vt_racing_XXXXXX") {
        found(1950, NewGameOptions());
        gd->currentYear = 1951;
        gd->currentTurn = 1;
        gd->exec("DELETE FROM Racing");
        gd->exec("DELETE FROM RacingBudget");
        for (int i = 1; i <= series; ++i)
            gd->exec("INSERT INTO Racing (IndexID, Name, Supply, CarType, CCLimit, Funding, StartTurn, EndTurn, Year, "
                     "Death, Tracks, Teams, ManuInvolvement) VALUES (" + std::to_string(i) + ", 'Series " +
                     std::to_string(i) + "', " + std::to_string(i % 3 + 1) + ", '-1', 3000, 2.0, 3, 10, 1940, 1990, 12, "
                     "10, 2)");
        gd->exec("CREATE TABLE BenchRacing AS SELECT * FROM Racing");
        gd->exec("CREATE TABLE BenchRequests AS SELECT * FROM ContractRequests");
        if (!errors.empty()) fail("set-up: " + errors.front());
    }
    void reset() {
        for (const char* sql : {"DELETE FROM RacingBudget", "DELETE FROM ContractRequests",
                                "INSERT INTO ContractRequests SELECT * FROM BenchRequests", "DELETE FROM Racing",
                                "INSERT INTO Racing SELECT * FROM BenchRacing"})
            gd->exec(sql);
    }
};

void BM_JanuaryRacingSupply(benchmark::State& state) {
    try {
        SupplyWorld world(static_cast<int>(state.range(0)));
        for (auto _ : state) {
            state.PauseTiming();
            world.reset();
            state.ResumeTiming();
            world.gd->generateNonManufacturerCompanyRacingContracts();
            world.gd->racingSeriesChassisAndGearboxContracts();
        }
        if (!world.errors.empty()) world.fail(world.errors.front());
        if (world.gd->readInt64("SELECT COUNT(*) FROM RacingBudget", 0) == 0) world.fail("no team was made");
    } catch (const BenchFailure& e) {
        state.SkipWithError(e.what());
    }
}
BENCHMARK(BM_JanuaryRacingSupply)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
