// The Mega Manager's district search: the bars fitted to a typed monthly amount over a
// district of many factories, each try handing the lines out and pricing every factory.
#include <benchmark/benchmark.h>

#include <vector>

#include "screens/office/MegaManagerRules.h"

namespace {

std::vector<office::LineSetUp> district(int factories) {
    std::vector<office::LineSetUp> out;
    for (int i = 0; i < factories; ++i) {
        office::LineSetUp s;
        s.ownLines = 2 + i % 5;
        s.quality = 40 + i % 30, s.speedValue = 30, s.efficiency = 20 + i % 10, s.toolYear = 1930 + i % 40;
        s.manureq = 40;
        out.push_back(s);
    }
    return out;
}

void DistrictAmountSearch(benchmark::State& state) {
    const std::vector<office::LineSetUp> setUps = district(static_cast<int>(state.range(0)));
    const office::DistrictProduction most = office::districtProduction(setUps, 1, 1);
    const int capacity = most.capacity;
    // An amount the search reaches late: two thirds of the district's most.
    const std::int64_t wanted = most.total * 2 / 3;
    for (auto _ : state) {
        const office::DistrictBars bars = office::districtAmountSearch(wanted, capacity, [&](int lines, float speed) {
            return office::districtProduction(setUps, static_cast<float>(lines) / static_cast<float>(capacity), speed)
                .total;
        });
        benchmark::DoNotOptimize(bars);
    }
}
BENCHMARK(DistrictAmountSearch)->Arg(3)->Arg(20)->Arg(60);

}  // namespace
