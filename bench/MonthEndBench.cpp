// The whole month end (all fourteen steps, report pages included) on the shipped default
// world with every rival, from a new game in 1950 and after years of play; and the rivals'
// quarter alone. A month that failed, or whose market sold nothing, stops the benchmark with
// the reason instead of a figure.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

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

// Units the month sold and the offers it had; a month that sold nothing times a market that
// has stopped, so the benchmark stops instead of printing its figure.
void WholeMonthEnd(benchmark::State& state) {
    std::string failure;
    auto w = world(static_cast<int>(state.range(0)), failure);
    if (!w) return state.SkipWithError(failure.c_str());
    double sold = 0, offers = 0;
    for (auto _ : state) {
        if (turn::runWholeMonth(w->gd()) == turn::MonthEnd::Outcome::Failed) {
            state.SkipWithError("the month end failed");
            break;
        }
        state.PauseTiming();
        const double month = static_cast<double>(w->gd().readInt64("SELECT TOTAL(Sold_This_Month) FROM CarDistro", 0));
        sold += month;
        offers += static_cast<double>(w->gd().readInt64("SELECT COUNT(*) FROM CarDistro", 0));
        state.ResumeTiming();
        if (month <= 0) {
            state.SkipWithError("a month sold nothing: the market has stopped");
            break;
        }
    }
    if (!w->errors.empty()) state.SkipWithError(w->errors.front().c_str());
    const double months = static_cast<double>(state.iterations());
    state.counters["soldPerMonth"] = months > 0 ? sold / months : 0;
    state.counters["offers"] = months > 0 ? offers / months : 0;
}
BENCHMARK(WholeMonthEnd)->Arg(0)->Arg(5)->Arg(20)->ArgName("yearsPlayed")->Iterations(24)->Unit(benchmark::kMillisecond);

void RivalsQuarter(benchmark::State& state) {
    std::string failure;
    auto w = world(0, failure);
    if (!w) return state.SkipWithError(failure.c_str());
    for (auto _ : state) rivals::runRivalsTurn(w->gd());
}
BENCHMARK(RivalsQuarter)->Unit(benchmark::kMillisecond);

}  // namespace
