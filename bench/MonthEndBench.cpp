// The whole month end (all fourteen steps, report pages included) on the shipped default
// world with every rival, from a new game in 1950 and after years of play, and in 2020 of a
// game started in 1900; the peak memory of twenty years of play and of the whole game of
// 1900 to 2020 played without a reload; and the rivals' quarter alone. A month that failed,
// or whose market sold nothing, stops the benchmark with the reason instead of a figure.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "LateWorld.h"
#include "turn/WholeMonth.h"
#include "turn/rivals/RivalsTurn.h"
#include "turn/tests/DefaultWorld.h"

namespace {

// The default world, stocked so its market sells, after `years` years of months. Its stock
// of designs is of one year and ages: the rivals end designs past five years and design
// none of their own from it, so the market is stocked afresh every five years of play.
std::unique_ptr<turn::DefaultWorld> world(int years, std::string& failure) {
    auto w = std::make_unique<turn::DefaultWorld>(1950, 1, "Bench");
    if (!w->created()) {
        failure = "the new game was not created";
        return nullptr;
    }
    w->gd().saveOnExit = false;
    w->stockTheMarket(3);
    for (int m = 1; m <= 12 * years; ++m) {
        if (turn::runWholeMonth(w->gd()) == turn::MonthEnd::Outcome::Failed) {
            failure = "a month of the years before failed";
            return nullptr;
        }
        if (m % 60 == 0) w->stockTheMarket(3);
    }
    return w;
}

// Times month ends one after the other. Counters: the units a month sold and the offers it
// had, the report pages it wrote whole and as the error page; a month that sold nothing
// times a market that has stopped, so the benchmark stops instead of printing its figure.
void timeMonthEnds(benchmark::State& state, turn::DefaultWorld& w) {
    late::PageCount pages(w.gd().reportFolder);
    double sold = 0, offers = 0, whole = 0, errorPages = 0;
    for (auto _ : state) {
        state.PauseTiming();
        pages.mark();
        state.ResumeTiming();
        if (turn::runWholeMonth(w.gd()) == turn::MonthEnd::Outcome::Failed) {
            state.SkipWithError("the month end failed");
            break;
        }
        state.PauseTiming();
        const double month = static_cast<double>(w.gd().readInt64("SELECT TOTAL(Sold_This_Month) FROM CarDistro", 0));
        sold += month;
        offers += static_cast<double>(w.gd().readInt64("SELECT COUNT(*) FROM CarDistro", 0));
        const late::PagesWritten written = pages.count();
        whole += written.whole;
        errorPages += written.errors;
        state.ResumeTiming();
        if (month <= 0) {
            state.SkipWithError("a month sold nothing: the market has stopped");
            break;
        }
    }
    if (!w.errors.empty()) state.SkipWithError(w.errors.front().c_str());
    const double months = static_cast<double>(state.iterations());
    state.counters["soldPerMonth"] = months > 0 ? sold / months : 0;
    state.counters["offers"] = months > 0 ? offers / months : 0;
    state.counters["pagesWhole"] = months > 0 ? whole / months : 0;
    state.counters["errorPages"] = months > 0 ? errorPages / months : 0;
}

void WholeMonthEnd(benchmark::State& state) {
    std::string failure;
    auto w = world(static_cast<int>(state.range(0)), failure);
    if (!w) return state.SkipWithError(failure.c_str());
    timeMonthEnds(state, *w);
}
BENCHMARK(WholeMonthEnd)->Arg(0)->Arg(5)->Arg(20)->ArgName("yearsPlayed")->Iterations(24)->Unit(benchmark::kMillisecond);

// The twelve month ends of 2020 in a game started in 1900, resumed from its save of January
// 2020; the peak memory of the resumed game over the year as counters (the process's, and
// SQLite's own within it), and what SQLite holds after the year's last month.
void MonthEndIn2020(benchmark::State& state) {
    std::string failure;
    auto w = late::worldOf2020(failure);
    if (!w) return state.SkipWithError(failure.c_str());
    late::resetPeakMemory();
    timeMonthEnds(state, *w);
    state.counters["peakMB"] = late::peakMemoryMB();
    state.counters["sqlitePeakMB"] = late::sqlitePeakMemoryMB();
    state.counters["sqliteAfterMB"] = late::sqliteMemoryMB();
}
BENCHMARK(MonthEndIn2020)->Iterations(12)->Unit(benchmark::kMillisecond);

// The twenty years of play before WholeMonthEnd/yearsPlayed:20, from a new game in January
// 1950 to the end of 1969: the peak memory as counters.
void PeakMemoryOf1950To1969(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        late::resetPeakMemory();
        state.ResumeTiming();
        std::string failure;
        auto w = world(20, failure);
        state.PauseTiming();
        if (!w) return state.SkipWithError(failure.c_str());
        if (!w->errors.empty()) return state.SkipWithError(w->errors.front().c_str());
        state.counters["peakMB"] = late::peakMemoryMB();
        state.counters["sqlitePeakMB"] = late::sqlitePeakMemoryMB();
        w.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(PeakMemoryOf1950To1969)->Iterations(1)->Unit(benchmark::kMillisecond);

// The game of 2020 as played: a new game of January 1900 played on to January 2020 without
// being saved or loaded on the way (some eight minutes). Counters: the peak memory
// of the whole game (the process's and SQLite's) and what SQLite holds at its end. The game
// is kept as the month ends of 2020 resume it when no save of it is kept yet.
void PeakMemoryOf1900To2020(benchmark::State& state) {
    for (auto _ : state) {
        late::resetPeakMemory();
        const std::string name = "LateWorld1900To2020";
        auto w = std::make_unique<turn::DefaultWorld>(1900, 3, name);
        if (!w->created()) return state.SkipWithError("the new game was not created");
        w->gd().saveOnExit = false;
        std::string failure;
        if (!late::playOn(*w, 120, failure)) return state.SkipWithError(failure.c_str());
        if (!w->errors.empty()) return state.SkipWithError(w->errors.front().c_str());
        state.PauseTiming();
        state.counters["peakMB"] = late::peakMemoryMB();
        state.counters["sqlitePeakMB"] = late::sqlitePeakMemoryMB();
        state.counters["sqliteAfterMB"] = late::sqliteMemoryMB();
        if (!std::filesystem::exists(late::keptSave(name))) late::keep(*w, name, failure);
        if (!failure.empty()) return state.SkipWithError(failure.c_str());
        w.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(PeakMemoryOf1900To2020)->Iterations(1)->Unit(benchmark::kSecond);

void RivalsQuarter(benchmark::State& state) {
    std::string failure;
    auto w = world(0, failure);
    if (!w) return state.SkipWithError(failure.c_str());
    for (auto _ : state) rivals::runRivalsTurn(w->gd());
}
BENCHMARK(RivalsQuarter)->Unit(benchmark::kMillisecond);

}  // namespace
