// Saving a long game as the game saves it (the whole database to a temporary file in the
// save folder, synced, renamed over the last save), and beside each save the floor the disk
// sets for that file: the same bytes written to a new file in the same folder, synced with
// fdatasync and renamed over the last such file. Worlds of LateWorld.h: the game of 1970
// (started in 1950) and of 2020 (started in 1900).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "LateWorld.h"

namespace {

// Writes the bytes as a new file beside `path`, syncs it and renames it over `path`; false
// when a step failed.
bool writeSynced(const std::string& path, const std::string& bytes) {
    const std::string temporary = path + ".part";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && ::fdatasync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
    const std::string folder = path.substr(0, path.find_last_of('/'));
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return ok;
}

void SaveALongGame(benchmark::State& state) {
    std::string failure;
    auto w = state.range(0) == 2020 ? late::worldOf2020(failure) : late::keptWorld(1950, 20, 7, failure);
    if (!w) return state.SkipWithError(failure.c_str());
    GameData& gd = w->gd();
    if (!gd.saveGame(false)) return state.SkipWithError("the game was not saved");
    std::ifstream in(gd.savePath, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string floorFile = gd.savePath + ".floor";
    double floorMs = 0;
    for (auto _ : state) {
        if (!gd.saveGame(false)) {
            state.SkipWithError("the game was not saved");
            break;
        }
        state.PauseTiming();
        const auto start = std::chrono::steady_clock::now();
        const bool floorWritten = writeSynced(floorFile, bytes);
        floorMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.ResumeTiming();
        if (!floorWritten) {
            state.SkipWithError("the floor's file was not written");
            break;
        }
    }
    std::remove(floorFile.c_str());
    const double saves = static_cast<double>(state.iterations());
    state.counters["MB"] = static_cast<double>(bytes.size()) / (1024.0 * 1024.0);
    state.counters["floorMs"] = saves > 0 ? floorMs / saves : 0;
}
BENCHMARK(SaveALongGame)->Arg(1970)->Arg(2020)->ArgName("year")->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
