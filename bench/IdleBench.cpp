// The game standing idle: the program's framework, screens and real frame loop at the
// main menu and in the office of a new game, with no input. After the screen settles,
// the whole process's processor time (its rendering and browser threads included) and
// that of the browser's page processes are measured over ten seconds of wall time, with
// the frames drawn meanwhile. Needs a display (run under xvfb-run); runs in the
// programs' folder. The figure is "cores": processor seconds per second.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "FrameworkRun.h"
#include "app/AppStateManager.h"
#include "app/EngineFrameHost.h"
#include "core/MapInfo.h"
#include "app/ScreenStubs.h"
#include "screens/menu/MenuState.h"
#include "screens/menu/NewGameState.h"
#include "screens/office/OfficeState.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kSettleSeconds = 4, kMeasureSeconds = 10;

double processSeconds() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    return static_cast<double>(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
           static_cast<double>(use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e6;
}

// Processor seconds of every process below this one (the browser's page processes), by id.
std::map<int, double> childSeconds() {
    std::map<int, int> parents;
    std::map<int, double> seconds;
    const double tick = static_cast<double>(sysconf(_SC_CLK_TCK));
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream in(entry.path() / "stat");
        std::string stat((std::istreambuf_iterator<char>(in)), {});
        const size_t close = stat.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream fields(stat.substr(close + 2));
        std::string state;
        int parent = 0;
        fields >> state >> parent;
        std::string skip;
        for (int i = 0; i < 9; ++i) fields >> skip;
        double user = 0, system = 0;
        fields >> user >> system;
        parents[std::stoi(name)] = parent;
        seconds[std::stoi(name)] = (user + system) / tick;
    }
    std::map<int, double> below;
    for (const auto& [pid, s] : seconds) {
        for (int p = parents[pid]; p > 1; p = parents.count(p) ? parents[p] : 0)
            if (p == getpid()) {
                below[pid] = s;
                break;
            }
    }
    return below;
}

// The engine's host, ending the loop after the settling and the measured seconds and
// counting the frames drawn while measuring.
class IdleHost : public EngineFrameHost {
public:
    using EngineFrameHost::EngineFrameHost;
    bool windowClosed() override {
        const double elapsed = std::chrono::duration<double>(Clock::now() - start_).count();
        if (!measuring_ && elapsed >= kSettleSeconds) {
            measuring_ = true;
            measureStart_ = Clock::now();
            cpuStart_ = processSeconds();
            childStart_ = childSeconds();
        }
        if (measuring_ && elapsed >= kSettleSeconds + kMeasureSeconds) {
            wall = std::chrono::duration<double>(Clock::now() - measureStart_).count();
            cpu = processSeconds() - cpuStart_;
            for (const auto& [pid, s] : childSeconds()) {
                auto before = childStart_.find(pid);
                children += s - (before == childStart_.end() ? 0 : before->second);
            }
            return true;
        }
        return EngineFrameHost::windowClosed();
    }
    bool windowActive() override { return true; }
    void renderFrame() override {
        EngineFrameHost::renderFrame();
        if (measuring_) ++frames;
    }

    double wall = 0, cpu = 0, children = 0;
    int frames = 0;

private:
    Clock::time_point start_ = Clock::now(), measureStart_;
    double cpuStart_ = 0;
    std::map<int, double> childStart_;
    bool measuring_ = false;
};

// Starts the framework, runs the loop on the screen the set-up names, and reports.
template <class SetUp>
void idleOn(benchmark::State& state, const char* first, SetUp&& setUp) {
    if (chdir(VT_BIN_DIR) != 0) return state.SkipWithError("cannot enter the programs' folder");
    for (auto _ : state) {
        std::string failure;
        double wall = 0;
        runInFramework("Veltrano idle", [&](OF& of, FrameworkGameServices& services, GameData& data) {
            IdleHost host(of);
            AppStateManager manager(&host);
            createScreens(manager, {{"MenuState", makeMenuState},
                                    {"NewGameState", makeNewGameState},
                                    {"OfficeState", makeOfficeState}});
            failure = setUp(services, data);
            if (failure.empty()) manager.start(manager.findByName(first));
            manager.exitAll();
            wall = host.wall;
            state.counters["cores"] = host.cpu / host.wall;
            state.counters["pageCores"] = host.children / host.wall;
            state.counters["framesPerSecond"] = host.frames / host.wall;
        });
        if (!failure.empty()) return state.SkipWithError(failure.c_str());
        state.SetIterationTime(wall);
    }
}

void IdleAtTheMainMenu(benchmark::State& state) {
    idleOn(state, "MenuState", [](FrameworkGameServices&, GameData&) { return std::string(); });
}
BENCHMARK(IdleAtTheMainMenu)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// A company founded in 1950 on the default world, in its office with the month's report.
void IdleInTheOffice(benchmark::State& state) {
    idleOn(state, "OfficeState", [](FrameworkGameServices& services, GameData& data) {
        const MapInfo* map = services.findMap("VeltranoWorld");
        if (!map || map->AIStartingOptions.empty()) return std::string("the default world is missing");
        services.selectMap(map);
        services.mod().chooseMap("VeltranoWorld");
        NewGameOptions options;
        if (!data.createDB("IdleBench", 1950, 1, options, true)) return std::string("the new game was not created");
        const int hq = static_cast<int>(data.readInt64("SELECT City_ID FROM CitiesInfo ORDER BY City_ID LIMIT 1", {}, 1));
        if (!data.playercreation("Ida Idle", "Idle Motors", "", hq, map->AIStartingOptions.begin()->first))
            return std::string("the company was not created");
        data.newGameSetup = false;
        data.monthReportPending = true;
        data.saveOnExit = false;
        return std::string();
    });
    std::filesystem::remove("Veltrano/SaveGames/IdleBench.db");
    std::filesystem::remove_all("Veltrano/Sites/IdleBench");
}
BENCHMARK(IdleInTheOffice)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
