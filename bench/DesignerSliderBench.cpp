// One slider move in each component designer of the studio: the widgets gathered into
// a design record (with its catalogue rows), the estimate and every label it writes; this
// runs on every move of a slider, on a game of the shipped world.
#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/GuiBrowserSheet.h"
#include "core/MapList.h"
#include "base/Log.h"
#include "data/core/FolderServices.h"
#include "data/core/GameData.h"
#include "gui/Root.h"
#include "gui/ScrollBar.h"
#include "os/Portability.h"
#include "screens/studio/DesignerPanels.h"
#include "screens/studio/StudioScreen.h"
#include "screens/studio/StudioServices.h"

namespace {

// The framework's answers as plain values: every word reads "w".
class BenchStudioServices : public StudioServices {
public:
    std::string getWord(int) override { return "w"; }
    // The name carries only the size, so size 12 gives "Sans.12"; the font number and the flag
    // have no effect.
    std::string getFontName(int, int size, bool) override { return "Sans." + std::to_string(size); }
    void fitTextToWidget(gui::Widget*) override {}
    void fitSheetTexts(gui::Sheet*) override {}
    // Returns the member itself, so what the caller changes stays in this object and the benchmark
    // can set options before the screen is made.
    VideoSettings& settings() override { return video; }
    CustomLayoutFlags& customLayouts() override { return layouts; }
    std::string sheetFolder() override { return std::string(VT_CONTENT_DIR) + "/media/GuiSheets/"; }
    std::string userFolder() override { return user; }
    void recordStudioLayout(bool) override {}
    void playSound(const std::string&) override {}
    void createBrowserWindows(gui::Sheet* sheet) override {
        BrowserWindowSizes sizes;
        addBrowserWindows(*sheet, sizes);
    }
    void detachBrowser(int) override {}
    void navigateReportBrowser(const std::string&) override {}
    int tutorialStep() override { return -1; }
    void changeState(const std::string&) override {}
    float viewportWidth() override { return 1280; }
    float viewportHeight() override { return 720; }
    float renderWidth() override { return 1280; }
    bool sidePanelPinned() override { return false; }
    void focusNextTextBox(gui::Sheet*) override {}

    VideoSettings video;
    CustomLayoutFlags layouts;
    std::string user;
};

// Enters the studio of a new 1960 game and runs body with its designers.
void withDesigners(benchmark::State& state, const std::function<void(studio::DesignerPanels&, gui::Sheet&)>& body) {
    // mkdtemp writes the unique name over the six X's, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/vt_bench_designer_XXXXXX";
    const std::string root = std::string(mkdtemp(pattern)) + "/";
    const std::string user = root + "Veltrano/";
    os::createFolders(user + "SaveGames");
    const std::string media = std::string(VT_CONTENT_DIR) + "/media/";
    // Log lines are discarded so that writing them does not add to the measured time.
    setLogSink([](const std::string&) {});
    {
        // The inner block ends before the clean-up below, so the screen, the game data and the
        // services are gone by the time the log sink is reset and their folder is deleted.
        FolderServices services(media, user);
        services.addGroupFolder("General", media + "Scripts");
        services.addGroupFolder("General", media + "Text");
        std::map<std::string, MapInfo> maps;
        loadMapList(media + "Maps", [](int) { return std::string("Region"); }, maps);
        // The world is chosen before the new game is created on it.
        services.selectMap(&services.addMap(maps["VeltranoWorld"]));
        gui::Root::getSingleton().getFonts().loadCatalogue(media + "fonts/Fonts.xml", gui::Fonts::systemFontFolders());
        GameData gd(&services);
        gd.saveOnExit = false;
        NewGameOptions options;
        BenchStudioServices s;
        s.user = user;
        s.video.autoSaveGUI = false;
        // Declared after the services and the game data it is given, so it is destroyed before
        // them.
        studio::StudioScreen screen(s, gd);
        // The order matters and stops at the first failure: the database must exist before the
        // player's company is added, and the studio is entered only with both in place.
        if (!gd.createDB("Designers", 1960, 1, options, true) ||
            !gd.playercreation("Pat", "Bench Motors", "l", 1, "B10 VeltranoWorldRivals.xml") || !screen.enter()) {
            state.SkipWithError("the studio was not entered");
        } else {
            body(*screen.designerPanels(), *screen.sheet());
            // Reached only after a successful enter(), so the two calls stay paired.
            screen.exit();
        }
    }
    setLogSink(nullptr);
    os::removeFolderTree(root, true);
}

void EngineSliderMove(benchmark::State& state) {
    withDesigners(state, [&](studio::DesignerPanels& p, gui::Sheet& sheet) {
        // The engine design is started before the slider is looked up and moved, so the moves act
        // on an open design.
        p.startEngine({"Bench", 0, 0, 0, 0, 0});
        auto* bar = dynamic_cast<gui::ScrollBar*>(sheet.findWidget("HScrollBar_Design_Engine_Performance_Revolutions"));
        float v = 0.3f;
        for (auto _ : state) {
            bar->setPercentage(v);
            // The value swaps between 0.3 and 0.7, so every pass is a real move: setting the same
            // position again might leave nothing to recalculate.
            v = v < 0.5f ? 0.7f : 0.3f;
        }
        // Checked after the loop: a zero rpm means that the moves never led to an estimate, and
        // the time would describe an empty operation.
        if (p.lastEngineEstimate().rpm == 0) state.SkipWithError("no estimate was shown");
    });
}
BENCHMARK(EngineSliderMove)->Unit(benchmark::kMicrosecond);

void ChassisSliderMove(benchmark::State& state) {
    // Works like the engine case, with a chassis design and its length slider. Finding the bar
    // happens once before the loop, so the search through the sheet is not timed.
    withDesigners(state, [&](studio::DesignerPanels& p, gui::Sheet& sheet) {
        p.startChassis({"Bench", 0, 0, 0, 0});
        auto* bar = dynamic_cast<gui::ScrollBar*>(sheet.findWidget("HScrollBar_Design_Chassis_FD_Length"));
        float v = 0.3f;
        for (auto _ : state) {
            bar->setPercentage(v);
            v = v < 0.5f ? 0.7f : 0.3f;
        }
    });
}
BENCHMARK(ChassisSliderMove)->Unit(benchmark::kMicrosecond);

}  // namespace
