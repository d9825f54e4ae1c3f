// The month-end and bankruptcy screens under a real window: a new game on the default world
// enters the month-end screen, which shows its progress frame by frame and returns to the
// office; then the bankruptcy screen, for a bankrupt and for a dismissed player, and Escape
// back to the main menu. Screenshots go to the test folder.
#include <gtest/gtest.h>

#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreViewport.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/FrameworkGameServices.h"
#include "app/OF.h"
#include "screens/testing/ScreenReading.h"
#include "screens/testing/WindowTest.h"
#include "base/Log.h"
#include "browser/BrowserLibrary.h"
#include "data/core/GameData.h"
#include "screens/endturn/BankruptState.h"
#include "screens/endturn/EndTurnScreen.h"
#include "screens/endturn/EndTurnState.h"
#include "screens/office/OfficeScreen.h"
#include "screens/office/OfficeState.h"
#include "gui/Sheet.h"
#include "gui/TextUser.h"

namespace fs = std::filesystem;

namespace {

// The engine's frames with a script run where the devices deliver their events.

std::string readFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string textOf(gui::Sheet* sheet, const std::string& name) {
    auto* w = sheet ? dynamic_cast<gui::TextUser*>(sheet->findWidget(name, false)) : nullptr;
    return w ? w->getText() : std::string();
}

// An error line of the data in the log (not the missing saved-layouts file of a fresh folder).
bool dataErrorLogged(const std::string& log) {
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
        if (line.find("Exception Occured") != std::string::npos && !scripted::isMissingLayoutsLine(line)) return true;
    return false;
}

}  // namespace

class MonthScreensWindow : public scripted::WindowTest {};

TEST_F(MonthScreensWindow, TheMonthEndShowsItsProgressReturnsToTheOfficeAndTheBankruptcyScreenShows) {
    ASSERT_TRUE(enterRunFolder("MonthScreensWindow"));
    startFramework("Veltrano month screens");
    scripted::ScreenReading reading(*data);
    services->selectMap(&of->maps["VeltranoWorld"]);
    data->random().seed(3);
    NewGameOptions options;
    ASSERT_TRUE(data->createDB("MonthScreens", 1950, 1, options, true));
    ASSERT_TRUE(data->playercreation("Ada Test", "Window Motors", "l", 1, "A-1 VeltranoWorldRivals.xml"));
    data->monthsToRun = 1;
    // The office shows the month's tip in its did-you-know window.
    data->officeDYK = true;
    const int turn = data->getCurrentTurn(true);

    EndTurnState* endTurn = nullptr;
    OfficeState* office = nullptr;
    std::string monthsTip, officesTip;
    bool tipShown = false;
    bool cursorShownInMonth = true;
    bool clearedInMonth = true, clearedInOffice = false;
    gui::ColourValue firedColour(1, 1, 1, 1);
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
             monthsTip = textOf(endTurn->screen()->sheet(), "Label_DidYouKnowInfo");
             cursorShownInMonth = of->guiManager && of->guiManager->getMouseCursor()->getVisible();
             clearedInMonth = of->viewport->getClearEveryFrame();
             screenshot("MonthScreens_EndTurn.png");
             return true;
         }},
        {"the office with the month's tip", [&] {
             if (host->listener != office || !office->screen() || !office->screen()->officeReady()) return false;
             if (++waited < 5) return false;
             waited = 0;
             gui::Sheet* sheet = office->screen()->sheet();
             tipShown = visible(sheet, "Win_DYK");
             clearedInOffice = of->viewport->getClearEveryFrame();
             officesTip = textOf(sheet, "Label_DidYouKnowInfo");
             // The month's report opens over it; the player closes the report to read the tip.
             if (gui::Widget* report = sheet->findWidget("Window_WebBrowser_ReportsA", false)) report->hide();
             screenshot("MonthScreens_OfficeTip.png");
             return true;
         }},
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
             if (auto* letter = dynamic_cast<gui::TextUser*>(
                     of->guiManager ? of->guiManager->getActiveSheet()->findWidget("Label_Fired", false) : nullptr))
                 if (!letter->getTextSegments().empty()) firedColour = letter->getTextSegments().front().colour;
             screenshot("MonthScreens_Fired.png");
             return true;
         }},
        {"Escape to the main menu", [&] {
             if (host->listener == menu) return true;
             pressKey(OIS::KC_ESCAPE);
             return false;
         }},
    };
    makeScreens(steps, 3000, {"MenuState", "NewGameState", "EndTurnState", "BankruptState", "OfficeState"});
    managerPtr = manager.get();
    endTurn = state<EndTurnState>("EndTurnState");
    office = state<OfficeState>("OfficeState");
    bankrupt = manager->findByName("BankruptState");
    menu = manager->findByName("MenuState");
    ASSERT_TRUE(endTurn && office && bankrupt && menu);
    manager->start(endTurn);
    EXPECT_EQ(host->listener, menu) << "stopped waiting for " << host->waitingOn() << " after " << host->frames
                                    << " frames";
    stopScreens();
    EXPECT_FALSE(data->isOpen());
    stopFramework();

    const std::string log = readFile(fs::path("Veltrano") / "Logfile.log");
    for (const char* line : {"Entering EndTurnState...", "Fin: ", "Leaving EndTurnState...", "Entering OfficeState...",
                             "Entering BankruptState..."})
        EXPECT_NE(log.find(line), std::string::npos) << line;
    EXPECT_FALSE(dataErrorLogged(log));
    EXPECT_EQ(log.find("The month end failed"), std::string::npos);
    EXPECT_FALSE(monthsTip.empty());
    EXPECT_TRUE(tipShown);
    EXPECT_FALSE(cursorShownInMonth) << "the month end's page shows no mouse cursor";
    // Its full-window picture over an empty scene needs no clear; the office's 3D room does.
    EXPECT_FALSE(clearedInMonth);
    EXPECT_TRUE(clearedInOffice);
    // The board's letter is written in black on its paper window.
    EXPECT_EQ(firedColour, gui::ColourValue(0, 0, 0, 1));
    EXPECT_EQ(officesTip, monthsTip);
    (void)turn;
    scripted::expectPictures(testFolder, {"MonthScreens_EndTurn.png", "MonthScreens_OfficeTip.png",
                                          "MonthScreens_Bankrupt.png", "MonthScreens_Fired.png"});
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
    startFramework("Veltrano fresh folder");
    scripted::ScreenReading reading(*data);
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
    makeScreens(steps, 3000, {"MenuState", "NewGameState", "EndTurnState"});
    endTurn = state<EndTurnState>("EndTurnState");
    office = manager->findByName("OfficeState");
    ASSERT_TRUE(endTurn && office);
    manager->start(endTurn);
    EXPECT_EQ(host->waitingOn(), "nothing") << "after " << host->frames << " frames";
    stopFramework();

    const std::string log = readFile(fs::path("Veltrano") / "Logfile.log");
    EXPECT_EQ(log.find("the template is missing"), std::string::npos);
    const fs::path pages = fs::path("Veltrano") / "Sites" / "FreshFolder";
    const std::string summary = readFile(pages / "simplyMonthlyReport.html");
    EXPECT_FALSE(summary.empty());
    EXPECT_EQ(summary.find("not available this month"), std::string::npos) << summary.substr(0, 400);
}
