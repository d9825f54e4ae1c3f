// The rivals' quarter alone (every active rival plans and runs its goals) and the month's
// automatic production, on the shipped default world with all its rivals, established as
// at game start. A world that was not created or a run that logged a database error
// stops the benchmark with the reason instead of a figure.
#include <benchmark/benchmark.h>

#include "ShippedWorld.h"
#include "turn/rivals/RivalsTurn.h"

namespace {

struct RivalWorld : ShippedWorld {
    // A world founded in the start year; its rivals played forward to it when establish is set.
    explicit RivalWorld(int startYear = 1950, bool establish = true) : ShippedWorld("/tmp/vt_rivals_XXXXXX") {
        rivals::installEstablishment(*gd);
        NewGameOptions options;
        options.EstablishAI = establish ? 1 : 0;
        found(startYear, options);
        gd->currentYear = startYear;
        gd->currentTurn = 5;
        if (!errors.empty()) fail("set-up: " + errors.front());
    }
    std::int64_t count(const std::string& sql) { return gd->readInt64(sql, 0); }
};

void RivalsQuarter(benchmark::State& state) {
    try {
        RivalWorld world;
        const std::int64_t factories = world.count("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID > 0");
        for (auto _ : state) {
            rivals::runRivalsTurn(*world.gd);
            if (!world.errors.empty()) world.fail("quarter: " + world.errors.front());
        }
        state.counters["rivals"] = static_cast<double>(world.count("SELECT COUNT(*) FROM CompanyList WHERE ID > 0 AND ACTIVE = 1"));
        state.counters["factories"] = static_cast<double>(factories);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}
BENCHMARK(RivalsQuarter)->Iterations(4)->Unit(benchmark::kMillisecond);

void RivalsProduction(benchmark::State& state) {
    try {
        RivalWorld world;
        for (auto _ : state) {
            world.gd->aiProductionManager();
            if (!world.errors.empty()) world.fail("production: " + world.errors.front());
        }
        state.counters["lines"] = static_cast<double>(world.count("SELECT COUNT(*) FROM CarManufactor"));
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}
BENCHMARK(RivalsProduction)->Unit(benchmark::kMillisecond);

// Rival establishment for a late start: every rival of the default world played forward
// from its founding to 1990 (factories, branches, designs, reserves). The world is founded
// anew, untimed, for each run.
void RivalEstablishmentLateStart(benchmark::State& state) {
    try {
        for (auto _ : state) {
            state.PauseTiming();
            auto world = std::make_unique<RivalWorld>(1990, false);
            state.ResumeTiming();
            world->gd->establishAINodes();
            state.PauseTiming();
            if (!world->errors.empty()) world->fail("establishment: " + world->errors.front());
            state.counters["rival factories"] =
                static_cast<double>(world->count("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID > 0"));
            state.counters["rival designs"] =
                static_cast<double>(world->count("SELECT COUNT(*) FROM CarInfo WHERE Company_ID > 0"));
            world.reset();
            state.ResumeTiming();
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}
BENCHMARK(RivalEstablishmentLateStart)->Iterations(2)->Unit(benchmark::kMillisecond);

// A new game on the default world with the rivals' establishment on, as the new-game screen
// starts one: the world made, the player's company founded and every rival played forward
// from its founding to the start year. The world's folders and services are made untimed.
void NewGameWithRivalsEstablished(benchmark::State& state) {
    try {
        for (auto _ : state) {
            state.PauseTiming();
            auto world = std::make_unique<ShippedWorld>("/tmp/vt_rivals_XXXXXX");
            rivals::installEstablishment(*world->gd);
            NewGameOptions options;
            options.EstablishAI = 1;
            state.ResumeTiming();
            world->found(static_cast<int>(state.range(0)), options);
            state.PauseTiming();
            if (!world->errors.empty()) world->fail("set-up: " + world->errors.front());
            state.counters["rival factories"] = static_cast<double>(
                world->gd->readInt64("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID > 0", 0));
            world.reset();
            state.ResumeTiming();
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}
BENCHMARK(NewGameWithRivalsEstablished)->Arg(2000)->ArgName("year")->Iterations(5)->Unit(benchmark::kMillisecond);

// One weighted random choice of each sub-component kind for the default world's first
// civil vehicle type in 1990, as a rival designer draws them.
void WeightedRandomComponent(benchmark::State& state) {
    try {
        RivalWorld world(1990, false);
        std::string name;
        for (db::Query q = world.gd->query("SELECT CarType FROM CarTypes WHERE Civil = 1 ORDER BY IndexID LIMIT 1");
             q.next();)
            name = q.text(0);
        const CarTypeRecord type = world.gd->getCarTypeData(name);
        for (auto _ : state)
            for (int kind : {1, 2, 3, 4, 5, 6, 7, 8, 12})
                benchmark::DoNotOptimize(world.gd->returnRandomComponent(
                    kind, type, "100", GameData::ComponentSkillRule::SkillOnly, false, "", false, nullptr));
        if (!world.errors.empty()) world.fail("choice: " + world.errors.front());
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}
BENCHMARK(WeightedRandomComponent)->Unit(benchmark::kMillisecond);

}  // namespace
