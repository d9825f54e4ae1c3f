// Entering the design studio: the snapshot, the real sheet loaded and every binding and
// text of the GUI construction, on a game of the shipped world; no engine.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "app/GuiBrowserSheet.h"
#include "core/MapList.h"
#include "base/Log.h"
#include "data/core/FolderServices.h"
#include "data/core/GameData.h"
#include "gui/Root.h"
#include "os/Portability.h"
#include "screens/studio/StudioScreen.h"
#include "screens/studio/StudioServices.h"

namespace {

// The framework's answers as plain values: every word reads "w".
class BenchStudioServices : public StudioServices {
public:
    std::string getWord(int) override { return "w"; }
    // Only the size goes into the name, so a request for size 12 gives "Sans.12" whatever the font
    // index and the flag are.
    std::string getFontName(int, int size, bool) override { return "Sans." + std::to_string(size); }
    void fitTextToWidget(gui::Widget*) override {}
    void fitSheetTexts(gui::Sheet*) override {}
    VideoSettings& settings() override { return video; }
    CustomLayoutFlags& customLayouts() override { return layouts; }
    std::string sheetFolder() override { return std::string(VT_CONTENT_DIR) + "/media/GuiSheets/"; }
    std::string userFolder() override { return user; }
    void recordStudioLayout(bool) override {}
    void playSound(const std::string&) override {}
    // Unlike the empty overrides around it, this one changes the sheet: the browser windows are
    // added with default-constructed sizes.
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
    // Empty until StudioEntry fills it in, which has to happen before the screen asks for
    // userFolder.
    std::string user;
};

// Everything before the loop is set-up and stays out of the figure. Each timed run is one enter
// and one exit of the same screen object.
void StudioEntry(benchmark::State& state) {
    // A writable array, because mkdtemp replaces the X characters in place.
    char pattern[] = "/tmp/vt_bench_studio_XXXXXX";
    const std::string root = std::string(mkdtemp(pattern)) + "/";
    const std::string user = root + "Veltrano/";
    os::createFolders(user + "SaveGames");
    const std::string media = std::string(VT_CONTENT_DIR) + "/media/";
    // Log lines are dropped while the benchmark runs. The sink is put back only after the inner
    // scope has destroyed the game and its services.
    setLogSink([](const std::string&) {});
    {
        // Declared before the game data, which keeps a pointer to it, so it is destroyed after it.
        // The scope also ends both before the folder they work in is removed.
        FolderServices services(media, user);
        services.addGroupFolder("General", media + "Scripts");
        services.addGroupFolder("General", media + "Text");
        std::map<std::string, MapInfo> maps;
        loadMapList(media + "Maps", [](int) { return std::string("Region"); }, maps);
        services.selectMap(&services.addMap(maps["VeltranoWorld"]));
        gui::Root::getSingleton().getFonts().loadCatalogue(media + "fonts/Fonts.xml", gui::Fonts::systemFontFolders());
        GameData gd(&services);
        gd.saveOnExit = false;
        NewGameOptions options;
        // The player is founded only if the database was created, since the second call is skipped
        // when the first fails. Either failure reports an error and no run is timed.
        if (!gd.createDB("Studio", 1960, 1, options, true) ||
            !gd.playercreation("Pat", "Bench Motors", "l", 1, "B10 VeltranoWorldRivals.xml")) {
            state.SkipWithError("the game was not created");
        } else {
            BenchStudioServices s;
            s.user = user;
            s.video.autoSaveGUI = false;
            // Built once outside the timing, so its construction is not part of the figure.
            studio::StudioScreen screen(s, gd);
            for (auto _ : state) {
                if (!screen.enter()) state.SkipWithError("the studio did not enter");
                // Leaving is timed too, and it puts the screen back so that the next run can enter
                // again.
                screen.exit();
            }
        }
    }
    setLogSink(nullptr);
    os::removeFolderTree(root, true);
}
BENCHMARK(StudioEntry)->Unit(benchmark::kMillisecond);

}  // namespace
