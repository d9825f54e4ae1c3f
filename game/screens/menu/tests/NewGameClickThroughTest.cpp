// The road into a game under a real window: the program's framework, screens and
// frame loop run from the programs' folder, and a script plays mouse and key input
// into the screen on top, as the input devices would: main menu -> new game window
// -> save name -> start -> world map -> a city picked by clicking its marker -> the
// company creator -> names typed -> found the company -> the office, with the save
// file on disk. Screenshots of the main menu and the world map go to the test folder.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/OF.h"
#include "app/ProgramShutdown.h"
#include "base/Log.h"
#include "screens/testing/ScreenReading.h"
#include "app/tests/ScreenScan.h"
#include "screens/testing/TourPages.h"
#include "screens/testing/WindowTest.h"
#include "data/core/GameData.h"
#include "gui/Sheet.h"
#include "gui/Window.h"
#include "screens/menu/MenuScreen.h"
#include "screens/menu/MenuState.h"
#include "screens/menu/NewGameScreen.h"
#include "screens/menu/NewGameState.h"

namespace fs = std::filesystem;

namespace {

const char* const kSaveName = "ClickThrough";

// The engine's frames with the script run where the devices deliver their events.

std::string readFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

class NewGameClickThrough : public scripted::WindowTest {
protected:
    // The sheets hold every widget the script asks for.
    NewGameClickThrough() {
        reportMissing = true;
        lookInTree = false;
    }
    scripted::ScreenScan scan;
};

TEST_F(NewGameClickThrough, MenuToNewGameToCityToCompanyEntersTheOfficeWithTheSaveOnDisk) {
    ASSERT_TRUE(enterRunFolder("NewGameClickThrough"));
    const fs::path user = "Veltrano";
    const fs::path save = user / "SaveGames" / (std::string(kSaveName) + ".db");

    // A window title of its own: a game started beside this test finds its own window.
    startFramework("Veltrano click-through", [&] { scan.useWidestValues(scripted::gameWidestValues(*data)); });

    MenuState* menu = nullptr;
    NewGameState* newGame = nullptr;
    auto menuSheet = [&] { return menu->screen() ? menu->screen()->sheet() : nullptr; };
    auto mapSheet = [&] { return newGame->screen() ? newGame->screen()->sheet() : nullptr; };
    std::string city;
    float cityX = 0, cityY = 0;
    AppState* office = nullptr;

    std::vector<std::pair<std::string, ScriptedHost::Step>> steps = {
        {"the main menu after its intro",
         [&] {
             if (host->listener != menu || menu->screen()->introCounter() < 253) return false;
             // A first start may offer the tutorial; this run plays without it.
             if (visible(menuSheet(), "Window_MainTutorial_Start")) click(menuSheet(), "Button_MainTutorial_Start_No");
             scan.scan(menuSheet(), "main menu");
             screenshot("NewGameClickThrough_MainMenu.png");
             return true;
         }},
        {"the settings window", [&] {
             click(menuSheet(), "Button_Settings");
             if (!visible(menuSheet(), "Window_Settings")) return false;
             scan.scan(menuSheet(), "settings");
             screenshot("NewGameClickThrough_Settings.png");
             menuSheet()->findWidget("Window_Settings")->hide();
             return true;
         }},
        {"the new-game window", [&] {
             click(menuSheet(), "Button_NewGame");
             if (!visible(menuSheet(), "Window_NewGame")) return false;
             screenshot("NewGameClickThrough_NewGameWindow.png");
             // Each of its pages as the player turns to it, the maps page last.
             for (const char* page : {"Button_NewGameAdvance", "Button_NewGameAdvanceTwo", "Button_NewGameAdvanceSkills",
                                      "Button_NewGameMaps"}) {
                 click(menuSheet(), page);
                 scan.scan(menuSheet(), std::string("new-game window, ") + page);
                 screenshot(std::string("NewGameClickThrough_NewGame_") + (page + 14) + ".png");
             }
             return true;
         }},
        {"the save name typed", [&] {
             if (!click(menuSheet(), "TextBox_SaveName_Win_NewGame")) return false;
             type(kSaveName);
             return true;
         }},
        {"the world map", [&] {
             if (host->listener != newGame) {
                 if (menu->screen()->pendingAction() == menu::kNoAction) click(menuSheet(), "Button_Next_NewGame");
                 return false;
             }
             return true;
         }},
        {"a city in view", [&] {
             city = cityInView("GameSceneMgr", cityX, cityY);
             if (city.empty()) return false;
             scan.scan(mapSheet(), "new-game map");
             screenshot("NewGameClickThrough_WorldMap.png");
             return true;
         }},
        {"the population map", [&] {
             click(mapSheet(), "Button_MapPopulation");
             if (!visible(mapSheet(), "MapLegend")) return false;
             screenshot("NewGameClickThrough_Population.png");
             click(mapSheet(), "Button_MapNormal");
             return !visible(mapSheet(), "MapLegend");
         }},
        {"the city window of the clicked city", [&] {
             clickAt(cityX, cityY);
             return visible(mapSheet(), "Window_CityInfo") && newGame->screen()->selectedCity() == city;
         }},
        {"the company creator", [&] {
             scan.scan(mapSheet(), "city window");
             screenshot("NewGameClickThrough_CityWindow.png");
             click(mapSheet(), "Button_CityInfo_Select");
             return newGame->screen()->creatorOpen();
         }},
        {"the names typed", [&] {
             if (!click(mapSheet(), "TextBox_PC_PlayerName")) return false;
             type("Ada Test");
             click(mapSheet(), "TextBox_PC_CompanysName");
             type("Click Motors");
             scan.scan(mapSheet(), "company creator");
             screenshot("NewGameClickThrough_CompanyCreator.png");
             return true;
         }},
        {"the office", [&] {
             if (host->listener == office) return true;
             if (!visible(mapSheet(), "Window_Warning")) click(mapSheet(), "Button_PCCreator_Starts");
             return false;
         }},
    };

    makeScreens(steps, 4000, {"MenuState", "NewGameState"});
    menu = state<MenuState>("MenuState");
    newGame = state<NewGameState>("NewGameState");
    office = manager->findByName("OfficeState");
    ASSERT_TRUE(menu && newGame && office);
    manager->start(menu);
    EXPECT_EQ(host->listener, office) << "stopped waiting for " << host->waitingOn() << " after "
                                      << host->frames << " frames";
    stopFramework();

    EXPECT_TRUE(fs::exists(save)) << save;
    for (const std::string& f : scan.findings()) ADD_FAILURE() << f;
    const std::string log = readFile(user / "Logfile.log");
    for (const char* line : {"Entering MenuState...", "Entering NewGameState...", "Leaving NewGameState...",
                             "Entering OfficeState..."})
        EXPECT_NE(log.find(line), std::string::npos) << line;
    scripted::expectPictures(testFolder, {"NewGameClickThrough_MainMenu.png", "NewGameClickThrough_WorldMap.png"});
}

// The main tutorial from the main menu to the head office's city: each page lies on the screen
// with its buttons and leaves clear what its frames mark; the second page's red frame shows on
// its own Continue button (read from the window's pixels), and the frames go with the pages
// they belong to.
TEST_F(NewGameClickThrough, TheMainTutorialsPagesLieOnTheScreenFromTheMenuToTheCity) {
    ASSERT_TRUE(enterRunFolder("MainTutorialPages"));
    startFramework("Veltrano tutorial pages", [&] { scan.useWidestValues(scripted::gameWidestValues(*data)); });

    MenuState* menu = nullptr;
    NewGameState* newGame = nullptr;
    auto menuSheet = [&] { return menu->screen() ? menu->screen()->sheet() : nullptr; };
    auto mapSheet = [&] { return newGame->screen() ? newGame->screen()->sheet() : nullptr; };
    std::vector<std::string> faults;
    float cityX = 0, cityY = 0, redSeen = 0;
    int wait = 0;
    auto page = [&](gui::Sheet* sheet, const std::string& stage) {
        for (const std::string& f : scripted::tourPageFaults(*sheet, stage)) faults.push_back(f);
        screenshot("MainTutorial_" + stage + ".png");
    };
    std::vector<std::pair<std::string, ScriptedHost::Step>> steps = {
        {"the tutorial offered and taken", [&] {
             if (host->listener != menu || menu->screen()->introCounter() < 253) return false;
             if (!click(menuSheet(), "Button_MainTutorial_Start_Yes")) return false;
             page(menuSheet(), "Page1");
             return true;
         }},
        {"the second page", [&] {
             if (!click(menuSheet(), "Button_TutorialStuff_TutorialNormalGo")) return false;
             page(menuSheet(), "Page2");
             return true;
         }},
        {"the second page's red frame on its Continue button", [&] {
             // The frame fades down and up: the brightest moment counts.
             gui::Widget* go = menuSheet()->findWidget("Button_TutorialStuff_TutorialNormalGo");
             redSeen = std::max(redSeen, scripted::pixelShare(go->getScreenRect(), scripted::redPixel));
             if (redSeen < 0.1f && ++wait < 200) return false;
             screenshot("MainTutorial_Page2Frame.png");
             wait = 0;
             return true;
         }},
        {"the third page over the new-game window", [&] {
             click(menuSheet(), "Button_TutorialStuff_TutorialNormalGo");
             if (scripted::tourFramesShown(*menuSheet())) faults.push_back("a frame is left after the second page");
             if (!click(menuSheet(), "Button_NewGame")) return false;
             page(menuSheet(), "Page3");
             return true;
         }},
        {"the fourth page on the map", [&] {
             if (host->listener != newGame) {
                 if (menu->screen()->pendingAction() == menu::kNoAction) {
                     click(menuSheet(), "TextBox_SaveName_Win_NewGame");
                     type("TutorialPages");
                     click(menuSheet(), "Button_Next_NewGame");
                 }
                 return false;
             }
             if (!visible(mapSheet(), "Window_TutorialNormal")) return false;
             page(mapSheet(), "Page4");
             return true;
         }},
        {"the fifth page with the city window", [&] {
             click(mapSheet(), "Button_TutorialStuff_TutorialNormalGo");
             if (cityInView("GameSceneMgr", cityX, cityY).empty()) return false;
             clickAt(cityX, cityY);
             if (!visible(mapSheet(), "Window_CityInfo") || !visible(mapSheet(), "Window_TutorialNormal")) return ++wait > 100;
             page(mapSheet(), "Page5");
             return true;
         }},
    };
    makeScreens(steps, 3000, {"MenuState", "NewGameState"});
    menu = state<MenuState>("MenuState");
    newGame = state<NewGameState>("NewGameState");
    ASSERT_TRUE(menu && newGame);
    manager->start(menu);
    EXPECT_EQ(host->waitingOn(), "nothing") << "after " << host->frames << " frames";
    stopFramework();
    EXPECT_GE(redSeen, 0.1f) << "the red frame on the second page's Continue button";
    for (const std::string& f : faults) ADD_FAILURE() << f;
    for (const std::string& f : scan.findings()) ADD_FAILURE() << f;
}

// Exit codes of the program run by the test below; 0 when all went well.
enum QuitRunResult {
    kQuitClean = 0,
    kMapNotReached = 11,  // the window closed before a city was picked on the map
    kUnfoundedSaveKept = 13,
    kNoVideoPage = 14,  // the help menu's video page is not where it is shown from
    kFirstStartFaults = 15,  // the first start's windows (printed) are not as the player needs them
};

// The program's run for the test below, started by it as a program of its own (disabled
// here, so it runs only when asked for by name): it ends with the result as exit status.
TEST_F(NewGameClickThrough, DISABLED_QuitFromTheMapRun) {
    if (!enterRunFolder("QuitFromTheMap")) std::exit(2);
    // A first start: the language is still to be chosen, the tutorials are on.
    fs::remove(fs::path("Veltrano") / "Settings" / "localSelected");
    std::vector<std::string> faults;
    auto fault = [&](const std::string& what) { faults.push_back(what); };
    auto frontmost = [&](gui::Sheet* sh) {
        for (auto it = sh->getWindowsInZOrder().rbegin(); it != sh->getWindowsInZOrder().rend(); ++it)
            if ((*it)->getVisible() && (*it)->getName() != "transparentTutorial") return (*it)->getName();
        return std::string();
    };
    const fs::path save = fs::path("Veltrano") / "SaveGames" / (std::string(kSaveName) + ".db");
    startFramework("Veltrano quit from the map", [&] { scan.useWidestValues(scripted::gameWidestValues(*data)); });

    MenuState* menu = nullptr;
    NewGameState* newGame = nullptr;
    auto menuSheet = [&] { return menu->screen() ? menu->screen()->sheet() : nullptr; };
    int result = kQuitClean;
    float cityX = 0, cityY = 0;
    std::vector<std::pair<std::string, ScriptedHost::Step>> steps = {
        {"the first start's language window", [&] {
             if (host->listener != menu || menu->screen()->introCounter() < 253) return false;
             if (!visible(menuSheet(), "Window_First_Language_Selector")) fault("no language window at the first start");
             if (visible(menuSheet(), "Window_MainTutorial_Start"))
                 fault("the tutorial offer shows beside the language window");
             scan.scan(menuSheet(), "first-start language window");
             screenshot("QuitFromTheMap_Language.png");
             click(menuSheet(), "Button_First_Language_Save");
             return true;
         }},
        {"the tutorial offer after the language", [&] {
             if (host->listener != menu || !menu->screen() || menu->screen()->introCounter() < 253) return false;
             if (visible(menuSheet(), "Window_First_Language_Selector")) return false;
             if (!visible(menuSheet(), "Window_MainTutorial_Start")) return false;
             if (frontmost(menuSheet()) != "Window_MainTutorial_Start")
                 fault("the tutorial offer lies behind " + frontmost(menuSheet()));
             screenshot("QuitFromTheMap_TutorialOffer.png");
             click(menuSheet(), "Button_MainTutorial_Start_No");
             return true;
         }},
        {"Escape after No, then on About", [&] {
             pressKey(OIS::KC_ESCAPE);
             if (visible(menuSheet(), "Window_MainTutorial_Start")) fault("the declined offer comes back on Escape");
             click(menuSheet(), "Button_About");
             if (!visible(menuSheet(), "Window_About")) return false;
             pressKey(OIS::KC_ESCAPE);
             if (visible(menuSheet(), "Window_About")) fault("the first Escape leaves the About window open");
             if (visible(menuSheet(), "Window_MainTutorial_Start")) fault("the declined offer comes back on Escape");
             menuSheet()->findWidget("Window_About")->hide();
             return true;
         }},
        {"the settings window", [&] {
             click(menuSheet(), "Button_Settings");
             if (!visible(menuSheet(), "Window_Settings")) return false;
             screenshot("QuitFromTheMap_Settings.png");
             pressKey(OIS::KC_ESCAPE);
             return !visible(menuSheet(), "Window_Settings");
         }},
        {"the new-game window", [&] {
             click(menuSheet(), "Button_NewGame");
             return visible(menuSheet(), "Window_NewGame");
         }},
        {"the save name typed", [&] {
             if (!click(menuSheet(), "TextBox_SaveName_Win_NewGame")) return false;
             type(kSaveName);
             return true;
         }},
        {"the world map", [&] {
             if (host->listener == newGame) return true;
             if (menu->screen()->pendingAction() == menu::kNoAction) click(menuSheet(), "Button_Next_NewGame");
             return false;
         }},
        {"a city picked", [&] {
             const std::string city = cityInView("GameSceneMgr", cityX, cityY);
             if (city.empty()) return false;
             clickAt(cityX, cityY);
             return newGame->screen()->selectedCity() == city;
         }},
    };
    makeScreens(steps, 4000, {"MenuState", "NewGameState"});
    menu = state<MenuState>("MenuState");
    newGame = state<NewGameState>("NewGameState");
    manager->start(menu);
    // The script's end closes the window with the map on top.
    if (host->waitingOn() != "nothing" || host->listener != newGame) result = kMapNotReached;
    if (!fs::exists(fs::path("Veltrano") / "Sites" / "VideoTutorials.html") && result == kQuitClean)
        result = kNoVideoPage;
    for (const std::string& f : scan.findings()) fault(f);
    for (const std::string& f : faults) std::cout << "first start: " << f << "\n";
    if (!faults.empty() && result == kQuitClean) result = kFirstStartFaults;
    shutdownProgram(manager);
    services.reset();
    LogFile::close();
    // The program's teardown has ended the framework and the game data.
    of = nullptr;
    data = nullptr;
    if (fs::exists(save) && result == kQuitClean) result = kUnfoundedSaveKept;
    std::exit(result);
}

TEST_F(NewGameClickThrough, ClosingTheWindowOnTheMapEndsTheProgramWithStatusZeroAndNoSaveLeft) {
    // The run above as a program of its own, with the program's own teardown, so the test
    // sees its exit status as the player's shell would.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        execl("/proc/self/exe", "screen_menu_window_tests", "--gtest_filter=NewGameClickThrough.DISABLED_QuitFromTheMapRun",
              "--gtest_also_run_disabled_tests", static_cast<char*>(nullptr));
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the program ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), kQuitClean)
        << "11: the map was not reached; 13: the unfounded save was kept; 14: no video page; 15: the first start's "
           "windows (printed above)";
}
