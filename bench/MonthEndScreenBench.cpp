// The month end as the player waits for it: a new game of 1980 on the default world, its
// office settled in a window of 1024 x 768, 1600 x 1200 or 1920 x 1080 (each on a display
// of its own), the month confirmed in the office's end-turn window, and the wall time from
// that click to the office's first frame after the month. The program's own frame loop
// runs it, frame cap and all, over the month end's fifteen frames. Beside it the same at
// 1600 x 1200 in a played game: January 1980 of a game started in 1950 and played 30 years
// (LateWorld.h keeps its save, so only the first run plays it). Counters: the frames from the
// click to the office, the milliseconds the frame cap slept meanwhile, and those from the
// office's entry (the month end left) to its first frame, and those spent drawing frames (the
// GUI's painting and the renderer's) from the click to the office, and those of each step's
// frame before it is drawn (step0Ms ... step14Ms, by the step the frame's label shows: the
// month's work the frame ran and the screen's own).
// Needs Xvfb on the path; runs in a programs' folder of its own below the build's bench
// folder.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "FrameworkRun.h"
#include "LateWorld.h"
#include "app/AppStateManager.h"
#include "app/EngineFrameHost.h"
#include "app/OF.h"
#include "app/ScreenStubs.h"
#include "core/MapInfo.h"
#include "gui/Events.h"
#include "gui/GUIManager.h"
#include "gui/Sheet.h"
#include "gui/TextBox.h"
#include "screens/endturn/BankruptState.h"
#include "screens/endturn/EndTurnScreen.h"
#include "screens/endturn/EndTurnState.h"
#include "screens/menu/MenuState.h"
#include "screens/menu/NewGameState.h"
#include "screens/office/OfficeState.h"
#include "screens/testing/ScriptedDisplay.h"
#include "screens/testing/WindowTest.h"
#include "turn/MonthEnd.h"

namespace {

using Clock = std::chrono::steady_clock;

// The engine's host: the office settles, the month is confirmed, and the loop ends on the
// office's first frame after the month.
class MonthEndHost : public EngineFrameHost {
public:
    explicit MonthEndHost(OF& of) : EngineFrameHost(of), of_(of) {}

    void setInputListener(AppState* state) override {
        top_ = state;
        if (clicked_ && state == manager->findByName("EndTurnState")) monthSeen_ = true;
        if (monthSeen_ && state == manager->findByName("OfficeState")) officeAt_ = Clock::now();
        EngineFrameHost::setInputListener(state);
    }
    void captureInput() override {
        EngineFrameHost::captureInput();
        ++frames_;
        if (clicked_ || top_ != manager->findByName("OfficeState") || ++settled_ < 60) return;
        gui::Sheet* sheet = of_.guiManager ? of_.guiManager->getActiveSheet() : nullptr;
        auto* months = sheet ? dynamic_cast<gui::TextBox*>(sheet->findWidget("TextBox_EndTurnQuestion_Skip", false)) : nullptr;
        gui::Widget* yes = sheet ? sheet->findWidget("Button_EndTurn_Yes", false) : nullptr;
        if (!months || !yes) {
            failure = "the office has no end-turn window";
            done_ = true;
            return;
        }
        months->setText("1");
        clicked_ = true;
        clickedAt_ = Clock::now();
        clickFrame_ = frames_;
        yes->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
    }
    void pumpMessages() override {
        EngineFrameHost::pumpMessages();
        step_ = -1;
        if (!clicked_ || done_ || top_ != manager->findByName("EndTurnState")) return;
        auto* screen = static_cast<EndTurnState*>(top_)->screen();
        if (!screen || !screen->month()) return;
        step_ = screen->month()->stepCounter;
        stepFrom_ = Clock::now();
    }
    void renderFrame() override {
        endStepFrame();
        const Clock::time_point start = Clock::now();
        EngineFrameHost::renderFrame();
        if (clicked_ && !done_) drawn += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (monthSeen_ && !done_ && top_ == manager->findByName("OfficeState")) {
            seconds = std::chrono::duration<double>(Clock::now() - clickedAt_).count();
            officeSeconds = std::chrono::duration<double>(Clock::now() - officeAt_).count();
            frames = frames_ - clickFrame_;
            done_ = true;
        }
    }
    void sleep(unsigned milliseconds) override {
        endStepFrame();
        if (clicked_ && !done_) slept += milliseconds;
        EngineFrameHost::sleep(milliseconds);
    }
    bool windowClosed() override { return done_ || frames_ > 5000 || EngineFrameHost::windowClosed(); }
    bool windowActive() override { return true; }

    AppStateManager* manager = nullptr;
    std::string failure;
    double seconds = 0, officeSeconds = 0;
    long frames = 0;
    double slept = 0, drawn = 0;
    // Each step's frame before it is drawn, in milliseconds.
    std::array<double, 15> stepMs{};

private:
    void endStepFrame() {
        if (step_ >= 0 && step_ < static_cast<int>(stepMs.size()))
            stepMs[static_cast<std::size_t>(step_)] += std::chrono::duration<double, std::milli>(Clock::now() - stepFrom_).count();
        step_ = -1;
    }

    OF& of_;
    AppState* top_ = nullptr;
    long frames_ = 0, settled_ = 0, clickFrame_ = 0;
    int step_ = -1;
    Clock::time_point stepFrom_;
    bool clicked_ = false, monthSeen_ = false, done_ = false;
    Clock::time_point clickedAt_, officeAt_;
};

// Makes the game whose month is timed in the framework's game data; empty, or why not.
using MakeGame = std::function<std::string(FrameworkGameServices&, GameData&, const MapInfo&)>;

void timeTheMonthEnd(benchmark::State& state, const char* folder, const MakeGame& makeGame) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    for (auto _ : state) {
        scripted::OwnDisplay display(width, height);
        if (display.name().empty()) return state.SkipWithError("no display of the size");
        if (!scripted::enterRunFolder(VT_BENCH_DATA, folder, width, height))
            return state.SkipWithError("cannot make the programs' folder");
        std::string failure;
        double seconds = 0;
        runInFramework("Veltrano month end", [&](OF& of, FrameworkGameServices& services, GameData& data) {
            MonthEndHost host(of);
            AppStateManager manager(&host);
            host.manager = &manager;
            createScreens(manager, {{"MenuState", makeMenuState},
                                    {"NewGameState", makeNewGameState},
                                    {"OfficeState", makeOfficeState},
                                    {"EndTurnState", makeEndTurnState},
                                    {"BankruptState", makeBankruptState}});
            const MapInfo* map = services.findMap("VeltranoWorld");
            if (!map || map->AIStartingOptions.empty()) {
                failure = "the default world is missing";
                return;
            }
            services.selectMap(map);
            services.mod().chooseMap("VeltranoWorld");
            failure = makeGame(services, data, *map);
            if (!failure.empty()) return;
            data.newGameSetup = false;
            data.saveOnExit = false;
            manager.start(manager.findByName("OfficeState"));
            manager.exitAll();
            failure = host.failure;
            if (failure.empty() && host.seconds == 0) failure = "the office did not come back";
            seconds = host.seconds;
            state.counters["frames"] = static_cast<double>(host.frames);
            state.counters["sleptMs"] = host.slept;
            state.counters["officeMs"] = host.officeSeconds * 1000;
            state.counters["drawMs"] = host.drawn;
            for (std::size_t step = 0; step < host.stepMs.size(); ++step)
                state.counters["step" + std::to_string(step) + "Ms"] = host.stepMs[step];
        });
        if (!failure.empty()) return state.SkipWithError(failure.c_str());
        state.SetIterationTime(seconds);
    }
}

void MonthEndFromTheClickToTheOffice(benchmark::State& state) {
    timeTheMonthEnd(state, "MonthEndScreen", [](FrameworkGameServices&, GameData& data, const MapInfo& map) {
        NewGameOptions options;
        if (!data.createDB("MonthEndScreen", 1980, 1, options, true)) return std::string("the new game was not created");
        const int hq = static_cast<int>(data.readInt64("SELECT City_ID FROM CitiesInfo ORDER BY City_ID LIMIT 1", {}, 1));
        if (!data.playercreation("Ida Month", "Month Motors", "", hq, map.AIStartingOptions.begin()->first))
            return std::string("the company was not created");
        return std::string();
    });
}
BENCHMARK(MonthEndFromTheClickToTheOffice)
    ->Args({1024, 768})
    ->Args({1600, 1200})
    ->Args({1920, 1080})
    ->Iterations(1)
    ->Repetitions(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The played game: January 1980 of the game started in 1950 with every rival, the player's
// company on automatic management, resumed from its kept save.
void PlayedMonthEndFromTheClickToTheOffice(benchmark::State& state) {
    const std::string name = "LateWorld1950To1980";
    std::string failure;
    if (!std::filesystem::exists(late::keptSave(name)) && !late::keptWorld(1950, 30, 7, failure))
        return state.SkipWithError(failure.c_str());
    timeTheMonthEnd(state, "PlayedMonthEndScreen", [&](FrameworkGameServices&, GameData& data, const MapInfo&) {
        std::error_code error;
        std::filesystem::create_directories(data.saveFolder(), error);
        std::filesystem::copy_file(late::keptSave(name), data.saveFolder() + name + ".db",
                                   std::filesystem::copy_options::overwrite_existing, error);
        std::string message;
        if (error || data.loadDB(name + ".db", message) != 0) return "the kept game could not be resumed: " + message;
        return std::string();
    });
}
BENCHMARK(PlayedMonthEndFromTheClickToTheOffice)
    ->Args({1600, 1200})
    ->Iterations(1)
    ->Repetitions(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
