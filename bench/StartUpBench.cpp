// Start-up time from an empty process state to the first rendered main-menu frame:
// the framework start-up, the screens' registration, entering the main menu and
// one frame. Needs a display (run under xvfb-run); runs in the programs' folder.
#include <benchmark/benchmark.h>

#include <OgreRoot.h>
#include <unistd.h>

#include <memory>

#include "FrameworkRun.h"
#include "app/AppStateManager.h"
#include "app/EngineFrameHost.h"
#include "app/ScreenStubs.h"
#include "screens/menu/MenuState.h"
#include "screens/menu/NewGameState.h"

static void StartUpToFirstMenuFrame(benchmark::State& state) {
    if (chdir(VT_BIN_DIR) != 0) {
        state.SkipWithError("cannot enter the programs' folder");
        return;
    }
    bool failed = false;
    for (auto _ : state) {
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
            failed = !menu || !manager.hasActiveStates();
            manager.exitAll();
        });
        state.ResumeTiming();
        if (failed) {
            state.SkipWithError("the main menu was not entered");
            break;
        }
    }
}
BENCHMARK(StartUpToFirstMenuFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
