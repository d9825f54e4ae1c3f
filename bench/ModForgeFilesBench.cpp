// The mod tool's catalogue files: reading our components file and writing it back, and
// writing a large starting popularity map (the writer walks the map once per year).
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "model/ComponentsModel.h"

namespace {

const QString kScripts = QStringLiteral(VT_CONTENT_SCRIPTS);

void ReadComponentsFile(benchmark::State& state) {
    for (auto _ : state) {
        ComponentsModel model(kScripts + "/Components.xml");
        benchmark::DoNotOptimize(model.isLoaded());
    }
}
BENCHMARK(ReadComponentsFile)->Unit(benchmark::kMillisecond);

void SaveComponentsFile(benchmark::State& state) {
    const ComponentsData data = ComponentsModel(kScripts + "/Components.xml").getComponents();
    QTemporaryDir temp;
    for (auto _ : state) benchmark::DoNotOptimize(ComponentsModel::saveComponents(temp.filePath("c.xml"), data));
}
BENCHMARK(SaveComponentsFile)->Unit(benchmark::kMillisecond);

// 100 years of 500 components.
void SaveStartingPopularity(benchmark::State& state) {
    StartingPops pops;
    for (int year = 1900; year < 2000; ++year)
        for (int id = 0; id < 500; ++id) {
            AIStartingPop p;
            p.year = year;
            p.selectionIndex = id;
            p.aiPopFuel = 0.5f;
            pops.insert(startingPopKey(year, id), p);
        }
    QTemporaryDir temp;
    for (auto _ : state) benchmark::DoNotOptimize(ComponentsModel::saveStartingPops(temp.filePath("p.xml"), pops));
}
BENCHMARK(SaveStartingPopularity)->Unit(benchmark::kMillisecond);

}  // namespace
