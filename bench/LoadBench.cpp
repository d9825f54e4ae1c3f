// Resuming a long game's save as the main menu resumes it: the file opened and copied into
// memory, checked (its pages, its tables, the values it holds), upgraded when old, its working
// indexes made and its options read. Beside it the check of the values alone, on the same
// save, so one run shows what the check adds to the load. Worlds of LateWorld.h: the game of
// 1970 (started in 1950) and of 2020 (started in 1900), each saved in its January.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "LateWorld.h"
#include "data/core/SaveFileFigures.h"
#include "data/core/SavedRanges.h"
#include "db/SQLiteDatabase.h"

namespace {

std::unique_ptr<turn::DefaultWorld> keptGame(int year, std::string& failure) {
    return year == 2020 ? late::worldOf2020(failure) : late::keptWorld(1950, 20, 7, failure);
}

std::string saveName(int year) { return year == 2020 ? "LateWorld1900To2020.db" : "LateWorld1950To1970.db"; }

void LoadALongGame(benchmark::State& state) {
    const int year = static_cast<int>(state.range(0));
    std::string failure;
    auto w = keptGame(year, failure);
    if (!w) return state.SkipWithError(failure.c_str());
    for (auto _ : state) {
        if (!w->load(saveName(year))) {
            state.SkipWithError("the save was not resumed");
            break;
        }
    }
}
BENCHMARK(LoadALongGame)->Arg(1970)->Arg(2020)->ArgName("year")->Iterations(5)->Unit(benchmark::kMillisecond);

// The check of the values alone, on the save as the load finds it: copied into memory, its
// file as it was before the copy.
void CheckTheSavedValues(benchmark::State& state) {
    const int year = static_cast<int>(state.range(0));
    std::string failure;
    auto w = keptGame(year, failure);
    if (!w) return state.SkipWithError(failure.c_str());
    const std::string file = w->userFolder() + "SaveGames/" + saveName(year);
    const auto stamp = data::stampOf(file);
    if (!stamp) return state.SkipWithError("the kept save is not a file");
    const data::CopiedFrom copied{file, *stamp};
    db::SQLiteDatabase database(file, db::OpenReadWrite);
    database.MoveDatabaseToMemory();
    for (auto _ : state) {
        if (data::findValueTheGameCannotPlay(database, &copied)) {
            state.SkipWithError("the kept save holds a value the game cannot play");
            break;
        }
    }
}
BENCHMARK(CheckTheSavedValues)->Arg(1970)->Arg(2020)->ArgName("year")->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
