// Start-up time from an empty process state to the first rendered main-menu frame:
// the framework start-up, the screens' registration, entering the main menu and
// one frame. Needs a display (run under xvfb-run); runs in the programs' folder.
#include <benchmark/benchmark.h>

#include <OgreRoot.h>
#include <unistd.h>

#include <memory>

#include "app/AppStateManager.h"
#include "app/EngineFrameHost.h"
#include "app/OF.h"
#include "app/ScreenStubs.h"

static void StartUpToFirstMenuFrame(benchmark::State& state) {
    if (chdir(VT_BIN_DIR) != 0) {
        state.SkipWithError("cannot enter the programs' folder");
        return;
    }
    for (auto _ : state) {
        auto* of = new OF();
        of->startUp("Veltrano");
        EngineFrameHost host(*of);
        {
            AppStateManager manager(&host);
            createScreens(manager);
            manager.changeAppState(manager.findByName("MenuState"));
            of->root->renderOneFrame();
            state.PauseTiming();
            manager.exitAll();
        }
        delete of;
        state.ResumeTiming();
    }
}
BENCHMARK(StartUpToFirstMenuFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
