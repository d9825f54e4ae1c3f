// Start-up time from an empty process state to the first rendered main-menu frame:
// the framework start-up, the screens' registration, entering the main menu and
// one frame. Needs a display (run under xvfb-run); runs in the programs' folder.
#include <benchmark/benchmark.h>

#include <OgreRoot.h>
#include <sys/resource.h>
#include <unistd.h>

#include <memory>

#include "FrameworkRun.h"
#include "app/AppStateManager.h"
#include "app/EngineFrameHost.h"
#include "app/ScreenStubs.h"
#include "screens/menu/MenuState.h"
#include "screens/menu/NewGameState.h"

namespace {

// CPU seconds used so far by the whole process (every thread), by the calling thread alone, or
// by the child processes ended and waited for (the browser's page processes).
double cpuSeconds(int who) {
    rusage use{};
    getrusage(who, &use);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(use.ru_utime) + seconds(use.ru_stime);
}

}  // namespace

// Beside the wall time, the CPU milliseconds of a start-up: the whole process's (the
// renderer's and the browser's threads included), the main thread's, the browser's page
// processes' (start-up and shutdown), and what the process had used before its first
// start-up (loading the libraries, which the game's own launch pays too).
static void StartUpToFirstMenuFrame(benchmark::State& state) {
    static const double launchCpu = cpuSeconds(RUSAGE_SELF);
    if (chdir(VT_BIN_DIR) != 0) {
        state.SkipWithError("cannot enter the programs' folder");
        return;
    }
    bool failed = false;
    double processCpu = 0, mainCpu = 0;
    const double childrenStart = cpuSeconds(RUSAGE_CHILDREN);
    for (auto _ : state) {
        const double processStart = cpuSeconds(RUSAGE_SELF), mainStart = cpuSeconds(RUSAGE_THREAD);
        // The same order as the program's start-up, with the real main menu.
        runInFramework("Veltrano", [&](OF& of, FrameworkGameServices&, GameData&) {
            EngineFrameHost host(of);
            AppStateManager manager(&host);
            createScreens(manager, {{"MenuState", makeMenuState}, {"NewGameState", makeNewGameState}});
            AppState* menu = manager.findByName("MenuState");
            if (menu) {
                manager.changeAppState(menu);
                of.root->renderOneFrame();
            }
            state.PauseTiming();
            processCpu += cpuSeconds(RUSAGE_SELF) - processStart;
            mainCpu += cpuSeconds(RUSAGE_THREAD) - mainStart;
            failed = !menu || !manager.hasActiveStates();
            manager.exitAll();
        });
        state.ResumeTiming();
        if (failed) {
            state.SkipWithError("the main menu was not entered");
            break;
        }
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["process CPU ms"] = processCpu * 1000 / runs;
    state.counters["main thread CPU ms"] = mainCpu * 1000 / runs;
    state.counters["launch CPU ms"] = launchCpu * 1000;
    // Page processes end with the framework, so their CPU is known only for whole runs.
    state.counters["page processes CPU ms"] = (cpuSeconds(RUSAGE_CHILDREN) - childrenStart) * 1000 / runs;
}
BENCHMARK(StartUpToFirstMenuFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
