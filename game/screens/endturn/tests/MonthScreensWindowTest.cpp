// The month-end and bankruptcy screens under a real window: a new game on the default world
// enters the month-end screen, which shows its progress frame by frame and returns to the
// office; then the bankruptcy screen, for a bankrupt and for a dismissed player, and Escape
// back to the main menu. Screenshots go to the test folder.
#include <gtest/gtest.h>

#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppStateManager.h"
#include "app/EngineFrameHost.h"
#include "app/FrameworkGameServices.h"
#include "app/OF.h"
#include "app/ScreenStubs.h"
#include "app/tests/ScreenReading.h"
#include "app/tests/ScriptedHost.h"
#include "app/tests/ScriptedInput.h"
#include "base/Log.h"
#include "browser/BrowserLibrary.h"
#include "data/core/GameData.h"
#include "screens/endturn/BankruptState.h"
#include "screens/endturn/EndTurnScreen.h"
#include "screens/endturn/EndTurnState.h"
#include "screens/menu/MenuState.h"
#include "screens/menu/NewGameState.h"

namespace fs = std::filesystem;

namespace {

// The engine's frames with a script run where the devices deliver their events.

std::string readFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

class MonthScreensWindow : public ::testing::Test {
protected:
    void screenshot(const std::string& file) {
        scripted::screenshot(testFolder / file);
    }
    void pressKey(OIS::KeyCode key) {
        OIS::KeyEvent e(nullptr, key, 0);
        host->listener->keyPressed(e);
        host->listener->keyReleased(e);
    }
    // A programs' folder of its own: the built content and a fresh player folder.
    bool enterRunFolder(const std::string& name) {
        const fs::path run = testFolder / name;
        fs::remove_all(run);
        fs::create_directories(run);
        for (const char* shared : {"configure", "localization", "media"})
            fs::create_directory_symlink(fs::path(VT_BIN_DIR_PATH) / shared, run / shared);
        fs::copy(fs::path(VT_SOURCE_DIR_PATH) / "content" / "Veltrano", run / "Veltrano", fs::copy_options::recursive);
        const fs::path sites = fs::path(VT_BIN_DIR_PATH) / "Veltrano" / "Sites";
        fs::create_directories(run / "Veltrano" / "Sites");
        for (const char* page : {"offline.html", "js"})
            if (fs::exists(sites / page)) fs::copy(sites / page, run / "Veltrano" / "Sites" / page, fs::copy_options::recursive);
        if (chdir(run.c_str()) != 0) return false;
        std::ofstream(fs::path("Veltrano") / "Settings" / "localSelected") << "English";
        return true;
    }

    fs::path testFolder = fs::current_path();
    std::unique_ptr<ScriptedHost> host;
};

TEST_F(MonthScreensWindow, TheMonthEndShowsItsProgressReturnsToTheOfficeAndTheBankruptcyScreenShows) {
    ASSERT_TRUE(enterRunFolder("MonthScreensWindow"));
    OF* of = new OF();
    auto services = std::make_unique<FrameworkGameServices>(*of);
    auto* data = new GameData(services.get());
    scripted::ScreenReading reading(*data);
    of->setGameRandom(&data->random());
    of->startUp("Veltrano month screens");
    services->selectMap(&of->maps["VeltranoWorld"]);
    data->random().seed(3);
    NewGameOptions options;
    ASSERT_TRUE(data->createDB("MonthScreens", 1950, 1, options, true));
    ASSERT_TRUE(data->playercreation("Ada Test", "Window Motors", "l", 1, "A-1 VeltranoWorldRivals.xml"));
    data->monthsToRun = 1;
    const int turn = data->getCurrentTurn(true);

    EndTurnState* endTurn = nullptr;
    AppState* office = nullptr;
    AppState* bankrupt = nullptr;
    AppState* menu = nullptr;
    AppStateManager* managerPtr = nullptr;
    int progressSeen = 0, waited = 0;
    bool asked = false;
    std::vector<std::pair<std::string, ScriptedHost::Step>> steps = {
        {"the month end half way", [&] {
             if (host->listener != endTurn || !endTurn->screen() || !endTurn->screen()->month()) return false;
             progressSeen = endTurn->screen()->month()->stepCounter;
             if (progressSeen < 7) return false;
             screenshot("MonthScreens_EndTurn.png");
             return true;
         }},
        {"the office", [&] { return host->listener == office; }},
        {"the bankruptcy screen", [&] {
             if (!asked) {
                 asked = true;
                 managerPtr->changeAppState(bankrupt);
             }
             if (host->listener != bankrupt || ++waited < 5) return false;
             screenshot("MonthScreens_Bankrupt.png");
             asked = false;
             waited = 0;
             return true;
         }},
        {"the dismissal", [&] {
             if (!asked) {
                 asked = true;
                 data->playerFired = true;
                 managerPtr->changeAppState(office);
                 return false;
             }
             if (host->listener == office) managerPtr->changeAppState(bankrupt);
             if (host->listener != bankrupt || ++waited < 5) return false;
             screenshot("MonthScreens_Fired.png");
             return true;
         }},
        {"Escape to the main menu", [&] {
             if (host->listener == menu) return true;
             pressKey(OIS::KC_ESCAPE);
             return false;
         }},
    };
    host = std::make_unique<ScriptedHost>(*of, steps, 3000);
    {
        AppStateManager manager(host.get());
        managerPtr = &manager;
        createScreens(manager, {{"MenuState", makeMenuState},
                                {"NewGameState", makeNewGameState},
                                {"EndTurnState", makeEndTurnState},
                                {"BankruptState", makeBankruptState}});
        endTurn = dynamic_cast<EndTurnState*>(manager.findByName("EndTurnState"));
        office = manager.findByName("OfficeState");
        bankrupt = manager.findByName("BankruptState");
        menu = manager.findByName("MenuState");
        ASSERT_TRUE(endTurn && office && bankrupt && menu);
        manager.start(endTurn);
        EXPECT_EQ(host->listener, menu) << "stopped waiting for " << host->waitingOn() << " after " << host->frames
                                        << " frames";
        manager.exitAll();
    }
    EXPECT_FALSE(data->isOpen());
    of->shutdownGUI();
    delete data;
    delete of;
    LogFile::close();

    const std::string log = readFile(fs::path("Veltrano") / "Logfile.log");
    for (const char* line : {"Entering EndTurnState...", "Fin: ", "Leaving EndTurnState...", "Entering OfficeState...",
                             "Entering BankruptState..."})
        EXPECT_NE(log.find(line), std::string::npos) << line;
    EXPECT_EQ(log.find("Exception Occured"), std::string::npos);
    EXPECT_EQ(log.find("The month end failed"), std::string::npos);
    (void)turn;
    for (const char* shot : {"MonthScreens_EndTurn.png", "MonthScreens_Bankrupt.png", "MonthScreens_Fired.png"})
        EXPECT_GT(fs::exists(testFolder / shot) ? fs::file_size(testFolder / shot) : 0u, 1000u) << shot;
}

// A first start without the player's folder beside the program: the game makes the folder, its
// browsers may show the pages of its Sites folder, it lays down the files it ships (settings
// lists, page templates and what the pages load), and the month end then writes its report
// pages, not the error page.
TEST_F(MonthScreensWindow, AFreshPlayerFolderGetsTheShippedFilesAndTheMonthsReportPages) {
    const fs::path run = testFolder / "FreshPlayerFolder";
    fs::remove_all(run);
    fs::create_directories(run);
    for (const char* shared : {"configure", "localization", "media"})
        fs::create_directory_symlink(fs::path(VT_BIN_DIR_PATH) / shared, run / shared);
    ASSERT_EQ(chdir(run.c_str()), 0);
    OF* of = new OF();
    auto services = std::make_unique<FrameworkGameServices>(*of);
    auto* data = new GameData(services.get());
    scripted::ScreenReading reading(*data);
    of->setGameRandom(&data->random());
    of->startUp("Veltrano fresh folder");
    // The browsers reach the report folders: the Sites folder was there before they started.
    EXPECT_EQ(browser::localFilesRoot(), fs::canonical(fs::path("Veltrano") / "Sites").string());
    for (const char* file : {"Settings/LanguageList.xml", "Settings/WebPages.xml", "Sites/baseReports.html",
                             "Sites/errorBase.html", "Sites/reports.css", "Sites/offline.html", "Sites/js/chart.min.js"})
        EXPECT_TRUE(fs::exists(fs::path("Veltrano") / file)) << file;
    services->selectMap(&of->maps["VeltranoWorld"]);
    data->random().seed(3);
    NewGameOptions options;
    ASSERT_TRUE(data->createDB("FreshFolder", 1950, 1, options, true));
    ASSERT_TRUE(data->playercreation("Ada Test", "Fresh Motors", "l", 1, "A-1 VeltranoWorldRivals.xml"));
    data->monthsToRun = 1;

    EndTurnState* endTurn = nullptr;
    AppState* office = nullptr;
    std::vector<std::pair<std::string, ScriptedHost::Step>> steps = {
        {"the office after the month", [&] { return host->listener == office; }},
    };
    host = std::make_unique<ScriptedHost>(*of, steps, 3000);
    {
        AppStateManager manager(host.get());
        createScreens(manager, {{"MenuState", makeMenuState},
                                {"NewGameState", makeNewGameState},
                                {"EndTurnState", makeEndTurnState}});
        endTurn = dynamic_cast<EndTurnState*>(manager.findByName("EndTurnState"));
        office = manager.findByName("OfficeState");
        ASSERT_TRUE(endTurn && office);
        manager.start(endTurn);
        EXPECT_EQ(host->waitingOn(), "nothing") << "after " << host->frames << " frames";
        manager.exitAll();
    }
    of->shutdownGUI();
    delete data;
    delete of;
    LogFile::close();

    const std::string log = readFile(fs::path("Veltrano") / "Logfile.log");
    EXPECT_EQ(log.find("the template is missing"), std::string::npos);
    const fs::path pages = fs::path("Veltrano") / "Sites" / "FreshFolder";
    const std::string summary = readFile(pages / "simplyMonthlyReport.html");
    EXPECT_FALSE(summary.empty());
    EXPECT_EQ(summary.find("not available this month"), std::string::npos) << summary.substr(0, 400);
}
