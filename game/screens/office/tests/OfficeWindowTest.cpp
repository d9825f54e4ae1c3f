// The office under a real window: the program's framework, screens and frame loop run
// from the programs' folder and a script plays input into the screen on top, as the
// devices would: a company is founded as the company creator founds it, the office
// comes up with the month's report, an office object is hovered (named and
// lit) and clicked, the memo and hot-key windows open, starting the main tutorial marks
// the door, the room of 1900, 1950 and 2000 is shown, and ending the month switches to the
// month-end screen. Screenshots go to the test folder.
#include <gtest/gtest.h>

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreViewport.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/FrameworkGameServices.h"
#include "core/MapInfo.h"
#include "app/OF.h"
#include "screens/testing/ScreenReading.h"
#include "app/tests/ScreenScan.h"
#include "screens/testing/WindowTest.h"
#include "sound/SoundManager.h"
#include "base/Log.h"
#include "data/core/GameData.h"
#include "db/RunWriteVfs.h"
#include "gui/ComboBox.h"
#include "gui/Exception.h"
#include "gui/List.h"
#include "gui/ScrollBar.h"
#include "gui/Sheet.h"
#include "gui/TextBox.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "render/BrowserWindow.h"
#include "render/RoomScene.h"
#include "screens/office/OfficeScreen.h"
#include "screens/office/OfficeState.h"
#include "tutorial/TutorialSystem.h"

// Last: its macros (None, Status) clash with names in the headers above.
#include <X11/Xlib.h>

namespace fs = std::filesystem;

// Drives the real office screen through scripted steps, frame by frame, and judges it by the
// visible windows, the room's lights, the screen texts and the database. Each test enters its run
// folder, starts the framework, makes the screens, founds a company and then starts the manager,
// which calls the named steps. A step returning false is called again; one returning true hands
// over to the next. The steps write their findings into locals of the test through reference
// captures, and these are checked after the run, so a missed window lets the later steps go on.
// The state pointers the steps use are filled between making the screens and starting.
class OfficeWindow : public scripted::WindowTest {
protected:
    // A window counts as shown when it is not hidden itself.
    OfficeWindow() { lookInTree = false; }
    // Raises a widget's click as its handlers see it, whatever lies under the pointer.
    void fire(gui::Sheet* sheet, const std::string& name) {
        // A null sheet or an unknown name ends here without a failure. The caller finds out from
        // its own check afterwards, such as a window that did not become visible.
        gui::Widget* w = sheet ? sheet->findWidget(name, false) : nullptr;
        if (!w) return;
        // The arguments name the clicked widget themselves, because no pointer event stands behind
        // this click to supply it to a handler that asks for its source.
        gui::EventArgs args;
        args.widget = w;
        w->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK, args);
    }
    // The screen point of a scene node's centre seen by the scene's camera.
    static bool screenPointOf(Ogre::SceneManager* scene, const std::string& node, float& x, float& y) {
        // Without the node, x and y stay as they were and the caller gets false. A step can pass
        // that on and try again in a later frame.
        if (!scene->hasSceneNode(node)) return false;
        // The camera must exist under this name once the scene has the node; it is used without a
        // further check.
        Ogre::Camera* camera = scene->getCamera("OfficeCamera");
        const float w = static_cast<float>(OF::getSingletonPtr()->viewport->getActualWidth());
        const float h = static_cast<float>(OF::getSingletonPtr()->viewport->getActualHeight());
        // The node's world position, with its parents' transforms applied, goes through the view
        // and then the projection matrix. Ogre divides by w when it multiplies a Matrix4 by a
        // Vector3, so p comes out in normalized coordinates, from -1 to 1 across the picture.
        Ogre::Vector3 p = camera->getProjectionMatrix() *
                          (camera->getViewMatrix(true) * scene->getSceneNode(node)->_getDerivedPosition());
        // Maps -1..1 to pixels. In a viewport of 1000 by 800, p = (0, 0.5) gives x = (0 + 1) / 2 *
        // 1000 = 500 and y = (1 - 0.5) / 2 * 800 = 200. The y axis is turned round because screen
        // rows count downward while p.y grows upward.
        x = (p.x + 1) / 2 * w;
        y = (1 - p.y) / 2 * h;
        return true;
    }

    // Every window photographed is read as the player reads it.
    scripted::ScreenScan scan;
};

// The steps share one company and one database and run in the order of the list. A step that
// changes data for its own picture puts it back where later steps depend on it, and the month end
// stands last because it leaves the office.
TEST_F(OfficeWindow, FoundedCompanyEntersAFurnishedOfficeWhoseObjectsWindowsAndEndTurnWork) {
    ASSERT_TRUE(enterRunFolder("OfficeWindow"));
    startFramework("Veltrano office", [&] { scan.useWidestValues(scripted::gameWidestValues(*data)); });

    // Both pointers are null while the steps are being written down. The steps capture them by
    // reference and so see the values assigned after the screens are made; captured by value they
    // would stay null.
    OfficeState* office = nullptr;
    AppState* endTurn = nullptr;
    // Asks the screen anew at each use and gives null while the office has no screen. Most steps
    // use the result unchecked, which holds because the first step waits until the office is
    // ready.
    auto officeSheet = [&] { return office->screen() ? office->screen()->sheet() : nullptr; };
    auto officeScene = [] { return Ogre::Root::getSingleton().getSceneManager("OfficeSceneMgr"); };
    // Set by the step that hovers the clock and read again by the step that clicks it.
    float x = 0, y = 0;
    std::string reportUrl, hoverLabel, hoverState;
    // Counts the calls of a waiting step. Two steps use it one after the other, so the first must
    // set it back to 0 when it is done.
    int wait = 0;
    // The flags start false and the strings empty, so a step that never ran or gave up shows as a
    // failed expectation at the end.
    bool endTurnPressed = false, reportShown = false, hovered = false, clockOpened = false, memosShown = false;
    bool hoverLit = false, clickPutOut = false;
    // A titleSpread left at 0 would meet its upper limit without a measurement. The lower limit on
    // panelSpread, taken in the same step, catches that case.
    int panelSpread = 0, titleSpread = 0;  // brightness spreads under and over the title bar
    bool megaShown = false, reportSettingsShown = false, outsourcedShown = false, tutorialPagesShown = false;
    bool priceRefused = false, hotKeysShown = false, doorMarked = false, smallWindowsShown = false;
    std::string trackPlayed, firstTrack;  // the sound the music player's Play started, the list's first
    bool monthFailureShown = false, autosaveFailureShown = false, purgeFailureShown = false, timelineOnly = false;
    int markFrames = 0, runYear = 0, runFrames = 0;
    std::vector<std::string> eraShots;

    auto closeWindows = [&] {
        // The side panel is spared because it is no dialog to be put away: a later step slides it
        // out by raising its mouse event.
        for (gui::Window* w : officeSheet()->getWindows())
            if (w->getName() != "SidePanel") w->hide();
    };
    AppStateManager* stateManager = nullptr;
    // Enters the office again with another room of the turn events, for its screenshot.
    auto showRoom = [&](const std::string& scene, const std::string& shot) {
        // The scene name goes into the game info before the office is entered again, since the
        // entry is where the room is chosen. In the other order the old room would come up once
        // more.
        data->writeGameInfo("Office_Scene", scene);
        // The office is already the current state here; changing to it again makes it run its
        // entry afresh.
        stateManager->changeAppState(office);
        closeWindows();
        screenshot(shot);
        eraShots.push_back(shot);
        // The result becomes the step's own: a room built from another scene file gives false, and
        // the step enters the office again on its next call.
        return office->room()->sceneFile() == scene;
    };

    std::vector<std::pair<std::string, ScriptedHost::Step>> steps = {
        {"the office", [&] {
             // The listener is compared first, so the screen is not asked before the office is the
             // state that receives the input.
             return host->listener == office && office->screen()->officeReady();
         }},
        {"the month's report in its window", [&] {
             // The browser draws its page over a few frames.
             if (++wait < 60) return false;
             // Reached on the 60th call: the 59 before it raise wait to 59 at most and return
             // early.
             reportShown = visible(officeSheet(), "Window_WebBrowser_ReportsA");
             // Without the browser the address stays empty, and the later search for the report's
             // file name in it fails.
             if (BrowserWindow* b = OF::getSingletonPtr()->browser("WebBrowserReportsA")) reportUrl = b->getURL();
             scan.scan(officeSheet(), "ReportWindow");
             screenshot("Office_ReportWindow.png");
             // The click takes effect inside the call, so the window it opens can be looked for on
             // the very next line without waiting for a frame.
             click(officeSheet(), "Button_WebBrowser_ReportsA_Settings");
             reportSettingsShown = visible(officeSheet(), "Window_ReportsGeneration_Settings");
             scan.scan(officeSheet(), "ReportSettings");
             screenshot("Office_ReportSettings.png");
             closeWindows();
             // The next step uses the same counter, both to shift the pointer and to decide when
             // to give up.
             wait = 0;
             return true;
         }},
        {"the clock hovered", [&] {
             // The room may not have the node yet; false then brings the step back in the next
             // frame.
             if (!screenPointOf(officeScene(), "Clock_Face", x, y)) return false;
             // Anything the office opened on its own (a notice, a tip) is closed first.
             closeWindows();
             // Shifts the target by 0, 1 or 2 pixels in turn: tries 0, 1, 2, 3 go to x, x + 1, x +
             // 2, x. Each try is thus a real movement of the pointer and not a repeat of the last
             // position.
             moveTo(x + static_cast<float>(wait % 3), y);
             if (office->hoveredObject() != "Clock") {
                 // Kept from the latest miss and printed if the hover never succeeds, to tell a
                 // covered view from a wrong position.
                 hoverState = "view free " + std::to_string(office->screen()->isOfficeViewFree()) + " at " +
                              std::to_string(x) + "," + std::to_string(y);
                 // The 101st miss raises wait to 101 and ends the step with hovered still false.
                 // The remaining steps still run, and the failure is reported once at the end.
                 return ++wait > 100;
             }
             hovered = true;
             // Read while the pointer still rests on the clock. The click in the next step puts
             // the light out, so it could not be checked there.
             hoverLit = office->room()->glowing("Clock");
             // The label is taken as present and of this type, without a check. The test asks
             // merely that it holds some text, not which.
             hoverLabel = static_cast<gui::TextUser*>(officeSheet()->findWidget("Label_UpperPannel_StateName"))->getText();
             scan.scan(officeSheet(), "HoverClock");
             screenshot("Office_HoverClock.png");
             return true;
         }},
        {"the clock clicked", [&] {
             // Goes to the unshifted centre found by the hover step, not to the shifted point of
             // its last try.
             clickAt(x, y);
             clockOpened = visible(officeSheet(), "Window_EndTurnMenu");
             // Must be read after the click and before the window is answered, since the claim is
             // that opening the window alone ends the glow.
             clickPutOut = !office->room()->glowing("Clock");
             scan.scan(officeSheet(), "EndTurnWindow");
             screenshot("Office_EndTurnWindow.png");
             // Declined, so the month does not end and the office stays for the steps that follow.
             // The last step gives the other answer.
             click(officeSheet(), "Button_EndTurn_No");
             return true;
         }},
        {"the memo window", [&] {
             click(officeSheet(), "Button_UpperPanel_Memos");
             memosShown = visible(officeSheet(), "Window_Memos");
             scan.scan(officeSheet(), "Memos");
             screenshot("Office_Memos.png");
             closeWindows();
             return true;
         }},
        {"the game menu", [&] {
             click(officeSheet(), "Button_UpperPanel_Menu");
             scan.scan(officeSheet(), "GameMenu");
             screenshot("Office_GameMenu.png");
             closeWindows();
             // Raised on the widget because the windows have just been hidden, so the button need
             // not be reachable under the pointer.
             fire(officeSheet(), "Button_Tutorial_HotKeys");
             hotKeysShown = visible(officeSheet(), "Window_HotKeys");
             scan.scan(officeSheet(), "HotKeys");
             screenshot("Office_HotKeys.png");
             closeWindows();
             // First the manager, then its quick page: the buttons pressed below belong to the
             // page these two clicks bring up.
             click(officeSheet(), "Button_UpperPanel_MegaMenu");
             click(officeSheet(), "Button_MM_Quick");
             scan.scan(officeSheet(), "Calculator");
             screenshot("Office_Calculator.png");
             click(officeSheet(), "Button_Calc_Branch_ModCarPrice");
             scan.scan(officeSheet(), "CalculatorPrices");
             screenshot("Office_CalculatorPrices.png");
             // An amount past what a price change can add is refused with the reason.
             if (auto* list = dynamic_cast<gui::List*>(officeSheet()->findWidget("List_CarPrice_ActiveVehicles", false)))
                 list->selectItem(0);
             if (auto* box = dynamic_cast<gui::TextBox*>(officeSheet()->findWidget("TextBox_Calc_CarPrice_FlatIncrease", false)))
                 box->setText("99999999999");
             // The vehicle and the amount are both set before this click, so the refusal that
             // follows concerns the amount and not a missing choice.
             click(officeSheet(), "Button_Calc_CarPrice_Flat");
             priceRefused = visible(officeSheet(), "Window_Warning");
             scan.scan(officeSheet(), "CalculatorPriceRefused");
             screenshot("Office_CalculatorPriceRefused.png");
             // Hidden on its own instead of through closeWindows, which would also put away the
             // manager whose help button is clicked next.
             if (gui::Widget* warning = officeSheet()->findWidget("Window_Warning", false)) warning->hide();
             click(officeSheet(), "Button_MM_Calc_Autos_Help");
             scan.scan(officeSheet(), "Help");
             screenshot("Office_Help.png");
             closeWindows();
             return true;
         }},
        {"the music player, lobbying, the phone's joke, the tutorials menu and the budget notice", [&] {
             // The checks of this step are chained with && into one flag, so a single window that
             // fails to appear keeps it false to the end, whatever opens after it.
             click(officeSheet(), "Button_UpperPanel_Music");
             if (auto* songs = dynamic_cast<gui::List*>(officeSheet()->findWidget("List_MusicPlayerListOfSong", false)))
                 if (songs->getNumberOfItems() > 0) songs->selectItem(0);
             smallWindowsShown = visible(officeSheet(), "Window_MusicPlayer");
             // The first song picked and played: the kit plays its track, decoded in full.
             click(officeSheet(), "Button_Car_MusicPlayer_Play");
             // The name is kept if a track is really sounding and its length is at least 90.
             // Otherwise trackPlayed stays empty and cannot equal the first track's name.
             if (of->currentMusic && of->currentMusic->isPlaying() && of->currentMusic->length() >= 90)
                 trackPlayed = of->currentMusic->name();
             // The first entry in the container's own order, which is expected to be the song the
             // list shows in its first row.
             if (!of->musicTracks.empty()) firstTrack = of->musicTracks.begin()->second.name;
             scan.scan(officeSheet(), "MusicPlayer");
             screenshot("Office_MusicPlayer.png");
             closeWindows();
             click(officeSheet(), "Button_UpperPanel_Phone");
             click(officeSheet(), "Button_PhoneMenu_Government");
             smallWindowsShown = smallWindowsShown && visible(officeSheet(), "Window_Lobbying");
             scan.scan(officeSheet(), "Lobbying");
             screenshot("Office_Lobbying.png");
             closeWindows();
             // Set just before the phone is pressed: the same button that opened the phone menu
             // above must now show the joke's window, with the menu kept away.
             data->phoneJokePending = true;
             click(officeSheet(), "Button_UpperPanel_Phone");
             smallWindowsShown = smallWindowsShown && visible(officeSheet(), "Win_Design_Error") &&
                                 !visible(officeSheet(), "Window_PhoneMenu");
             screenshot("Office_PhoneJoke.png");
             closeWindows();
             click(officeSheet(), "Button_UpperPannel_Tutorials");
             scan.scan(officeSheet(), "TutorialsMenu");
             screenshot("Office_TutorialsMenu.png");
             closeWindows();
             office->screen()->megaMenu();
             // Raised on the widgets, not clicked at their position, so the two presses do not
             // depend on what lies over the page or on where the pointer is.
             if (gui::Widget* w = officeSheet()->findWidget("Button_MM_MODMarketing", false))
                 w->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
             if (gui::Widget* w = officeSheet()->findWidget("Button_Market_Budget_Warning", false))
                 w->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
             smallWindowsShown = smallWindowsShown && visible(officeSheet(), "Window_TutorialNoButton");
             scan.scan(officeSheet(), "BudgetNotice");
             screenshot("Office_BudgetNotice.png");
             closeWindows();
             return true;
         }},
        {"the outsourced supply panel", [&] {
             // An engine the company buys in from the first rival, 1,200 ordered, 300 shipped.
             data->run("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, Status, RebadgeBuyFromCompID, "
                       "RebadgeBuyInventory, RebadgeBuyPrice) VALUES (9901, 0, 'Bought-in V8', 1, 1, 4500, 2500)",
                       {});
             // The order is tied to the engine by the negated number, ProjectID -9901 for
             // Engine_ID 9901. With 300 of 1,200 moved, 900 are still due, nine months at 100 a
             // month.
             data->run("INSERT INTO ContractsGranted (ProjectID, RequestType, UnitsNeeded, UnitsMovedTotal, NoRenewl, "
                       "UnitsNeededPerMonth, Active) VALUES (-9901, 2, 1200, 300, 0, 100, 1)",
                       {});
             // Opened after both rows are written, so the page finds them when it is filled.
             office->screen()->megaMenu();
             // The order of the names matters: the quick page has to be up before the button on it
             // is pressed.
             for (const char* button : {"Button_MM_Quick", "Button_Misc_ManageOutsourced"})
                 if (gui::Widget* w = officeSheet()->findWidget(button, false))
                     w->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
             // A panel can be unhidden itself while the page around it is hidden, so its parents
             // are asked too. The fixture's own visibility check looks at the widget alone.
             if (gui::Widget* panel = officeSheet()->findWidget("Panel_Calc_ManageOutsourced", false))
                 outsourcedShown = panel->isVisibleInTree();
             scan.scan(officeSheet(), "OutsourcedSupply");
             screenshot("Office_OutsourcedSupply.png");
             closeWindows();
             return true;
         }},
        {"the Mega Manager's pages", [&] {
             // Pressed by event: the help button of the step before leaves the pointer in help mode.
             auto press = [&](const char* name) {
                 if (gui::Widget* w = officeSheet()->findWidget(name, false)) w->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
             };
             // Where the Mega Manager's title bar lies over the upper panel, beside the title's words.
             auto overPanel = [&] {
                 // The title bar's rectangle can be read while the window is still hidden. That
                 // lets the same area be measured before and after the window opens.
                 auto* mega = static_cast<gui::Window*>(officeSheet()->findWidget("Window_MegaManager"));
                 const gui::Rect bar = mega->getTitleBar()->getScreenRect();
                 const gui::Rect both = bar.intersect(officeSheet()->findWidget("UpperPanel")->getScreenRect());
                 // Cuts away the words on the left, the close button on the right and the border
                 // rows. A bar at x 100 with width 1000 gives an area from 400 to 1040, leaving 60
                 // free at the right end; an overlap 30 high leaves 24 rows.
                 return gui::Rect(bar.x + 300, both.y + 3, bar.width - 360, both.height - 6);
             };
             // Has to come before the manager opens: this is the bare upper panel, whose buttons
             // and words must give a wide spread for the second measurement to mean anything.
             panelSpread = scripted::widestRowSpread(overPanel());
             office->screen()->megaMenu();
             megaShown = visible(officeSheet(), "Window_MegaManager");
             // The same area with the window open. If the bar let the panel shine through, the
             // spread would stay close to the first one.
             titleSpread = scripted::widestRowSpread(overPanel());
             scan.scan(officeSheet(), "MegaManager_Factory");
             screenshot("Office_MegaManager_Factory.png");
             press("Button_MM_MODBranches");
             scan.scan(officeSheet(), "MegaManager_Branch");
             screenshot("Office_MegaManager_Branch.png");
             // Works on the branch page, which the press before has brought up.
             press("Button_MM_CarSelection_CloneDistrobution");
             scan.scan(officeSheet(), "MegaManager_CopyDistribution");
             screenshot("Office_MegaManager_CopyDistribution.png");
             closeWindows();
             // Opened afresh after closing everything, so the window for copying the distribution
             // does not stay over the marketing page.
             office->screen()->megaMenu();
             press("Button_MM_MODMarketing");
             scan.scan(officeSheet(), "MegaManager_Marketing");
             screenshot("Office_MegaManager_Marketing.png");
             // The same page over all the cities, its budgets set for the district.
             if (auto* country = dynamic_cast<gui::ComboBox*>(officeSheet()->findWidget("Combo_MM_SelectCountry", false));
                 country && country->getNumberOfItems() > 1)
                 country->selectItem(1);
             scan.scan(officeSheet(), "MegaManager_MarketingDistrict");
             screenshot("Office_MegaManager_MarketingDistrict.png");
             closeWindows();
             // With automatic production on, the factory page is its manager, named for the city.
             data->autoProduce = true;
             // The switch is set before the manager opens, since it decides in which form the
             // factory page comes up.
             office->screen()->megaMenu();
             scan.scan(officeSheet(), "MegaManager_AutoProduction");
             screenshot("Office_MegaManager_AutoProduction.png");
             // Off again, so the later steps that open the manager meet the ordinary factory page.
             data->autoProduce = false;
             closeWindows();
             return true;
         }},
        {"the office's tutorial pages and a help text", [&] {
             auto press = [&](const char* name) {
                 if (gui::Widget* w = officeSheet()->findWidget(name, false)) w->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
             };
             TutorialSystem* tutorial = OF::getSingletonPtr()->tutorial.get();
             // Without a tutorial system the step ends at once instead of holding up the run. Its
             // flag stays false, so the test still reports it.
             if (!tutorial) return true;
             // A help text put together from pieces, on the branch page.
             office->screen()->megaMenu();
             // The main tutorial's offer may come up with the manager and would lie over the page.
             // It is merely hidden here, not answered; the door step declines it.
             if (gui::Widget* start = officeSheet()->findWidget("Window_MainTutorial_Start", false)) start->hide();
             press("Button_MM_MODBranches");
             press("Button_MM_BranchSelected_VehicleName_Help");
             scan.scan(officeSheet(), "HelpBranchVehicle");
             screenshot("Office_HelpBranchVehicle.png");
             // The Mega Manager's automation switches, framed.
             press("Button_MM_Quick");
             // Given the sheet to work on, the tutorial shows this page directly, without the
             // steps that would normally lead up to it.
             tutorial->showOfficeStep(1006, *officeSheet());
             tutorialPagesShown = visible(officeSheet(), "Window_TutorialNormal");
             scan.scan(officeSheet(), "TutorialMegaManager");
             screenshot("Office_TutorialMegaManager.png");
             // Step -1 ends the page before the windows are closed, so the next page starts with
             // none running.
             tutorial->showOfficeStep(-1, *officeSheet());
             closeWindows();
             // The main tutorial's side panel page, framed left of the panel.
             tutorial->showOfficeStep(50, *officeSheet());
             // Joined to the earlier result: both pages have to appear for the flag to be true.
             tutorialPagesShown = tutorialPagesShown && visible(officeSheet(), "Window_TutorialNormal");
             scan.scan(officeSheet(), "TutorialSidePanel");
             screenshot("Office_TutorialSidePanel.png");
             tutorial->showOfficeStep(-1, *officeSheet());
             closeWindows();
             // The side panel out, its memos button counting the player's memos and its lists
             // holding a design in development and the recent activity; the next frame with
             // the pointer far left slides it back.
             data->exec("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Status, Finished_Turns, Name) VALUES "
                        "(9901, 0, 1, 2.5, 'Ladder frame 1900')");
             // The design and the actions are written before the panel slides out, so they are
             // there when its lists are shown.
             data->insertPlayerAction(0, "Raised the price of the Runabout in every branch by $25", "", "whiteCheck.png");
             data->insertPlayerAction(0, "Hired every factory line to full strength", "", "whiteCheck.png");
             // The enter event alone brings the panel out; the real pointer does not move.
             officeSheet()->findWidget("SidePanel")->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_ENTER);
             scan.scan(officeSheet(), "SidePanel");
             screenshot("Office_SidePanel.png");
             office->screen()->pointerAt(0, 0);
             return true;
         }},
        {"the main tutorial's mark on the door", [&] {
             TutorialSystem* tutorial = OF::getSingletonPtr()->tutorial.get();
             if (!tutorial) return true;
             // The first call sets the tutorial going and leaves the counter at 1. The second
             // raises it to 2 and waits, and the third reaches 3 and reads the result, which gives
             // the frame update its turn in between.
             if (markFrames++ == 0) {
                 closeWindows();
                 // The Mega Manager's chapter offered above is declined first: the answer
                 // then starts the main tutorial.
                 fire(officeSheet(), "Button_MainTutorial_Start_No");
                 // The refusal above may have closed the window, so it is shown again before the
                 // Yes is raised.
                 if (gui::Widget* start = officeSheet()->findWidget("Window_MainTutorial_Start", false)) start->show();
                 fire(officeSheet(), "Button_MainTutorial_Start_Yes");
                 return false;
             }
             // The frame update lights it; a frame more draws it.
             if (markFrames < 3) return false;
             // Two things are asked: that the office has the door down as its marked object, and
             // that the room really lights it. Neither implies the other.
             doorMarked = office->markedObject() == "Door" && office->room()->glowing("Door");
             // The door's mark is what the picture is about, so the tutorial's page is taken away
             // first.
             if (gui::Widget* page = officeSheet()->findWidget("Window_TutorialNormal", false)) page->hide();
             scan.scan(officeSheet(), "TutorialDoorMark");
             screenshot("Office_TutorialDoorMark.png");
             // The tutorial stops here; the next entry finds none running.
             OF::getSingletonPtr()->setTutorialStep(-1);
             closeWindows();
             return true;
         }},
        {"a failed month end, a failed autosave and a failed purge told", [&] {
             // The longest of their texts: a full temporary folder, with what to do about it.
             const std::string full = of->formatWord(32909, db::temporaryFolder());
             closeWindows();
             // The office tells of a failed month end when it is entered, so the text is put in
             // place before the state is changed.
             data->monthEndFailure = "step 5: " + full;
             stateManager->changeAppState(office);
             monthFailureShown = visible(officeSheet(), "Window_MonthEndFailed");
             scan.scan(officeSheet(), "MonthEndFailed");
             screenshot("Office_MonthEndFailed.png");
             // Closed before the next failure is set up, so the window of the first cannot be
             // taken for a sign of the second.
             closeWindows();
             data->autosaveFailed = true;
             // The whole text about the full folder goes in as the reason inside the autosave's
             // own text, which makes it longer than either alone.
             data->lastSaveFailure = of->formatWord(32912, data->saveFolder() + "Autosave_OfficeRun.db", full);
             stateManager->changeAppState(office);
             autosaveFailureShown = visible(officeSheet(), "Win_Design_Error");
             scan.scan(officeSheet(), "AutosaveFailed");
             screenshot("Office_AutosaveFailed.png");
             closeWindows();
             // A purge that cannot run through says so on the second press.
             data->run("ALTER TABLE StockHistory RENAME TO StockHistoryAway", {});
             // The renamed table makes the purge fail inside the database, with an error that
             // names the missing table.
             click(officeSheet(), "Button_UpperPanel_Menu");
             // The first press just warns. The purge runs on the second, and both answers use the
             // same window, which is why it is hidden in between.
             click(officeSheet(), "Button_GameMenu_PurgeData");
             // The warning the first press shows is put away before the second.
             if (gui::Widget* warning = officeSheet()->findWidget("Win_Design_Error", false)) warning->hide();
             click(officeSheet(), "Button_GameMenu_PurgeData");
             auto* label = dynamic_cast<gui::TextUser*>(officeSheet()->findWidget("Label_Win_Design_Error", false));
             // The visible window is not proof enough, because the warning of the first press uses
             // it as well. The text must carry the database's own message about the missing table.
             purgeFailureShown = visible(officeSheet(), "Win_Design_Error") && label &&
                                 label->getText().find("no such table: StockHistory") != std::string::npos;
             scan.scan(officeSheet(), "PurgeFailed");
             screenshot("Office_PurgeFailed.png");
             // The table gets its name back before the step ends, as the later steps go on to a
             // month end with the same database.
             data->run("ALTER TABLE StockHistoryAway RENAME TO StockHistory", {});
             closeWindows();
             return true;
         }},
        {"a run of months that reaches 2020", [&] {
             // The run was still on when the month's summary was decided: only the end-of-timeline
             // notice shows.
             if (runYear == 0) {
                 closeWindows();
                 // Keeps the real year and marks the setup as done. The year is never 0 in a
                 // running game, so the following calls skip this block.
                 runYear = data->currentYear;
                 data->currentYear = 2020;
                 // Three months are still to run when the last year is reached. The run has to be
                 // broken off, which the check below sees as monthsToRun being 0.
                 data->monthsToRun = 3;
                 data->monthReportPending = true;
                 stateManager->changeAppState(office);
                 return false;
             }
             // Four calls pass and the fifth goes on, giving a wrongly opened report or warning
             // the time to appear before its absence is checked.
             if (++runFrames < 5) return false;
             // The notice has to be there and the report and the warning have to be missing: the
             // end of the timeline replaces the month's summary and does not merely join it.
             timelineOnly = visible(officeSheet(), "Window_ETInfo") &&
                            !visible(officeSheet(), "Window_WebBrowser_ReportsA") &&
                            !visible(officeSheet(), "Window_Warning") && data->monthsToRun == 0;
             scan.scan(officeSheet(), "TimelineEndMidRun");
             screenshot("Office_TimelineEndMidRun.png");
             // Back to the year of the founding, so the rooms and the month end that follow do not
             // meet the end of the timeline again.
             data->currentYear = runYear;
             closeWindows();
             return true;
         }},
        {"the room of 1900", [&] { return showRoom("Office1900Winter.scene", "Office_1900.png"); }},
        {"the room of 1950", [&] { return showRoom("Office1950Summer.scene", "Office_1950.png"); }},
        {"the room of 2000", [&] { return showRoom("Office2000Fall.scene", "Office_2000.png"); }},
        {"the month ended", [&] {
             // One call does one thing, frame after frame: open the window while it is closed,
             // press Yes until the click has landed, then do nothing but wait. The remembered
             // press keeps a second Yes from being sent while the change of state is under way.
             if (host->listener == endTurn) return true;
             if (!visible(officeSheet(), "Window_EndTurnMenu")) click(officeSheet(), "Button_UpperPanel_EndTurn");
             else if (!endTurnPressed) endTurnPressed = click(officeSheet(), "Button_EndTurn_Yes");
             return false;
         }},
    };

    // The steps are handed over here, so the list must be complete by now. The states named are
    // the ones the run needs besides those the fixture makes itself.
    makeScreens(steps, 5000, {"MenuState", "NewGameState", "OfficeState"});
    // The states exist only from here on. These assignments fill the pointers the steps captured,
    // and they have to come before the manager starts.
    office = state<OfficeState>("OfficeState");
    endTurn = manager->findByName("EndTurnState");
    // Stops the test before the run if a state is missing, since the steps use the pointers
    // without checking them.
    ASSERT_TRUE(menuState() && newGameState() && office && endTurn);
    // A company founded as the company creator founds it, in the default world.
    ASSERT_TRUE(scripted::foundCompany(*services, *data, {"OfficeRun", "Office Motors"}));
    // As after a month end: the summary waits for the first entry.
    data->monthReportPending = true;
    // The steps that enter the office again go through this pointer, so it is set before the first
    // of them can run.
    stateManager = manager.get();
    // Runs the frame loop and comes back when it has stopped. Everything below looks at what the
    // steps left behind.
    manager->start(office);
    // The host names the step it is still waiting for, so a failure here says where the script got
    // stuck. The later expectations may then fail merely because their step never ran.
    EXPECT_EQ(host->waitingOn(), "nothing") << "stopped after " << host->frames << " frames";
    EXPECT_EQ(host->listener, endTurn);
    // The state pointers are used for the last time just above. From here on the test looks at its
    // own locals, the scan's findings and the files in the test folder.
    stopFramework();
    // The market budget notice sets no title: its buttonless window shows the title bar
    // with only its close button.
    const std::string untitledNotice = "Window_TutorialNoButton: a window without title";
    // A finding that does not concern the one notice fails the test, each with its own message, so
    // one run shows them all.
    for (const std::string& f : scan.findings())
        if (f.find(untitledNotice) == std::string::npos) ADD_FAILURE() << f;

    EXPECT_TRUE(reportShown);
    EXPECT_TRUE(reportSettingsShown);
    EXPECT_TRUE(outsourcedShown);
    EXPECT_NE(reportUrl.find("simplyMonthlyReport.html"), std::string::npos) << reportUrl;
    EXPECT_TRUE(hovered) << hoverState;
    // The hovered object lights, and the click that opens its window puts the light out.
    EXPECT_TRUE(hoverLit);
    EXPECT_TRUE(clickPutOut);
    EXPECT_FALSE(hoverLabel.empty());
    EXPECT_TRUE(clockOpened);
    EXPECT_TRUE(memosShown);
    EXPECT_TRUE(megaShown);
    // The upper panel's buttons and words are there to be covered, and the bar covers them whole.
    EXPECT_GT(panelSpread, 60);
    // The limits are brightness differences within a row: above 60 the panel shows contrast, below
    // 16 the bar is an almost even surface. Both together prove the covering; one alone would not.
    EXPECT_LT(titleSpread, 16);
    EXPECT_TRUE(tutorialPagesShown);
    EXPECT_TRUE(priceRefused);
    EXPECT_TRUE(hotKeysShown);
    EXPECT_TRUE(smallWindowsShown);
    // Checked on its own because two empty names would pass as equal in the comparison that
    // follows.
    EXPECT_FALSE(firstTrack.empty());
    EXPECT_EQ(trackPlayed, firstTrack) << "the music player's first song";
    EXPECT_TRUE(doorMarked);
    EXPECT_TRUE(monthFailureShown);
    EXPECT_TRUE(autosaveFailureShown);
    EXPECT_TRUE(purgeFailureShown);
    EXPECT_TRUE(timelineOnly);
    // A missing picture counts as size 0 and fails like one of 1,000 bytes or less. The existence
    // is asked first because file_size would throw on a missing file.
    for (const std::string& shot : eraShots)
        EXPECT_GT(fs::exists(testFolder / shot) ? fs::file_size(testFolder / shot) : 0u, 1000u) << shot;
}

// The people, memo and contract windows with content: an action memo, memos, the HR window
// and the negotiations, and a contract request before and after a bid. They are driven
// through their widgets' events; screenshots go to the test folder.
TEST_F(OfficeWindow, ThePeopleMemoAndContractWindowsShowTheirContent) {
    // A failed ASSERT leaves the test at once, so nothing below runs outside its own folder.
    ASSERT_TRUE(enterRunFolder("OfficePeopleWindows"));
    startFramework("Veltrano office", [&] { scan.useWidestValues(scripted::gameWidestValues(*data)); });

    OfficeState* office = nullptr;
    AppState* endTurn = nullptr;
    auto officeSheet = [&] { return office->screen() ? office->screen()->sheet() : nullptr; };

    auto closeWindows = [&] {
        // The side panel stays as it is; the other windows are hidden but not destroyed, so the
        // steps can find and open them again.
        for (gui::Window* w : officeSheet()->getWindows())
            if (w->getName() != "SidePanel") w->hide();
    };
    AppStateManager* stateManager = nullptr;

    bool hrShown = false, negotiationsShown = false, actionMemoShown = false, contractsShown = false,
         contractBidShown = false, memoListShown = false, renewalsShown = false, wonShown = false, districtShown = false,
         branchDistrictShown = false, factoryDistrictShown = false;
    bool overviewShown = false, assignmentShown = false, assigned = false, chartShown = false, tutorialShown = false;
    // The waiting steps have a counter of their own here, so none has to reset it for the next. In
    // each, 0 means that the step has not yet set up its data.
    int chartFrames = 0, magazineFrames = 0;
    bool magazineShown = false;
    int memoFrames = 0, heldFrames = 0, noBenefitFrames = 0;
    bool benefitNoticeShown = false;
    std::vector<std::pair<std::string, ScriptedHost::Step>> steps = {
        {"the office", [&] {
             return host->listener == office && office->screen()->officeReady();
         }},
        {"an action memo", [&] {
             if (memoFrames == 0) {
                 // The memo belongs to company 0, the player's. Three choices have a heading and a
                 // text; the fourth is -1 and has neither.
                 data->run("INSERT INTO ActionChoices (Year, Turn, CompID, Type, ChoiceOne, ChoiceOneHead, ChoiceOneDesc, "
                           "ChoiceTwo, ChoiceTwoHead, ChoiceTwoDesc, ChoiceThree, ChoiceThreeHead, ChoiceThreeDesc, "
                           "ChoiceFour, ActionDesc, New) VALUES (1900, 1, 0, 1, 1, 'Pay the claim', 'Settle with the "
                           "customer at once: costs money, keeps the name.', 2, 'Fight it', 'Go to court: cheaper if "
                           "won, costly if lost.', 550, 'Decide later', 'Put the letter aside until next month.', -1, "
                           "'A customer claims his new car lost a wheel on the first day and asks for a refund.', 1)",
                           {});
                 // The memo comes up on entering the office, so the row has to be written first.
                 // This runs on the first call alone, because the counter has moved on by the
                 // second.
                 stateManager->changeAppState(office);
             }
             // The month's report opens on the first frames; the memo is shot in front.
             if (++memoFrames < 30) return false;
             if (gui::Widget* report = officeSheet()->findWidget("Window_WebBrowser_ReportsA", false)) report->hide();
             actionMemoShown = visible(officeSheet(), "Window_ActionMemo");
             scan.scan(officeSheet(), "ActionMemo");
             screenshot("Office_ActionMemo.png");
             // Without this the memo would open again at the next entry, and later steps enter the
             // office several times.
             data->run("DELETE FROM ActionChoices", {});
             closeWindows();
             return true;
         }},
        {"the memos, HR and negotiation windows", [&] {
             // These windows are driven through their widgets' events, not the pointer.
             data->insertMemo(5, "Strike threat at the works", "The factory workers ask for better pay.", 1, 1900, 0, "",
                              0, 0, false, 3);
             // Two memos of different kinds give the list more than one row to show.
             data->insertMemo(4, "Bank statement", "The month's accounts are ready.", 1, 1900, 0, "", 0, 0, false, 0);
             fire(officeSheet(), "Button_UpperPanel_Memos");
             if (auto* list = dynamic_cast<gui::List*>(officeSheet()->findWidget("List_Memos", false)))
                 if (list->getNumberOfItems() > 0) {
                     list->selectItem(0);
                     // Selecting marks the row and the event stands for the press on it, so the
                     // list and its click handler both take part, as with a real press.
                     list->getItem(0)->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
                 }
             memoListShown = visible(officeSheet(), "Window_Memos");
             scan.scan(officeSheet(), "MemoList");
             screenshot("Office_MemoList.png");
             closeWindows();
             const bool hire = data->autoHire, wage = data->autoWage;
             // Both automatic settings are off before the HR window opens, so it is shown as a
             // player who manages wages and hiring himself has it. The old values come back at the
             // end of the step.
             data->autoHire = data->autoWage = false;
             fire(officeSheet(), "Button_PhoneMenu_HR");
             hrShown = visible(officeSheet(), "Window_HR");
             if (auto* combo = dynamic_cast<gui::ComboBox*>(officeSheet()->findWidget("Combo_HR_Select_Job_Type", false)))
                 combo->selectItem(2);
             scan.scan(officeSheet(), "HR");
             screenshot("Office_HR.png");
             // The negotiation is opened from the HR window, which therefore stays open until this
             // window has been photographed too.
             fire(officeSheet(), "Button_HR_Pension_Negotiate");
             negotiationsShown = visible(officeSheet(), "Win_BenefitNegotiations");
             if (auto* bar = dynamic_cast<gui::ScrollBar*>(
                     officeSheet()->findWidget("HScrollBar_BenefitNegotiations_BenfitSetRate", false)))
                 bar->setPercentage(0.1f);
             scan.scan(officeSheet(), "BenefitNegotiations");
             screenshot("Office_BenefitNegotiations.png");
             data->autoHire = hire, data->autoWage = wage;
             closeWindows();
             return true;
         }},
        {"the HR window of a game without benefits", [&] {
             if (noBenefitFrames == 0) {
                 // The setting is changed before the office is entered again, so the office comes
                 // up as in a game that was founded without benefits.
                 data->benefits = false;
                 stateManager->changeAppState(office);
             }
             if (++noBenefitFrames < 30) return false;
             closeWindows();
             fire(officeSheet(), "Button_PhoneMenu_HR");
             if (auto* combo = dynamic_cast<gui::ComboBox*>(officeSheet()->findWidget("Combo_HR_Select_Job_Type", false)))
                 combo->selectItem(2);
             // Asks for both halves: the notice is there and the button for negotiating is gone. A
             // window that showed both would fail.
             benefitNoticeShown = visible(officeSheet(), "Label_HR_BenefitsDisabled") &&
                                  !visible(officeSheet(), "Button_HR_Pension_Negotiate");
             scan.scan(officeSheet(), "HRWithoutBenefits");
             screenshot("Office_HR_NoBenefits.png");
             // Back to the value the company was founded with.
             data->benefits = true;
             closeWindows();
             return true;
         }},
        {"a contract request with a bid", [&] {
             // Turns count in months, twelve to a year, so this lies twelve turns past the start
             // of the year returned: a value of 1900 gives 1900 * 12 + 12 = 22812. As the request
             // starts at turn 0, it is open now.
             const int turn = data->getCurrentYear(true) * 12 + 12;
             data->run("INSERT INTO ContractRequests (Catagory, ProjectName, CustomerName, CountryLimit, CityLimit, "
                       "FleetType, StartRequestTurn, EndRequestTurn, ContractPeriod, SigningBonus, Penalty, FailureFlags, "
                       "Active, WinningContractorID, RequestType, Units, UnitsPerMonth, UnitCosts, HP, Torque, EngineWeight, "
                       "EngineMPG, FuelLimits, LayoutLimit, About) VALUES "
                       "('Engine', 'Field engines', 'Ruritanian Army', 0, 0, 1, 0, ?, 24, 5000, 2000, 3, 1, -1, 2, 480, "
                       "20, -1, 30, 40, 200, 15, 'Gasoline', 'Inline', 'The army needs a simple engine of at least 30 hp for its field generators, 20 a "
                       "month for two years.')",
                       {turn});
             // This design meets the request: 40 hp for the 30 asked, torque 60 for 40, weight 150
             // under the limit of 200 and mileage 20 for 15, with the same fuel and layout.
             data->run("INSERT INTO EngineInfo (Company_ID, Name, Cylinders, Layout, Fueltype, Induction, hp, torque, "
                       "weight, size_cc, length, width, fuelmilage, finDate, unitcost, Status, RebadgeBuyFromCompID) VALUES "
                       "(0, 'Works Four', '4', 'Inline', 'Gasoline', 'Natural', 40, 60, 150, 2000, 60, 50, 20, 0, 300, 1, "
                       "-1)",
                       {});
             // This one falls short with 18 hp for 30 and torque 25 for 40, though its weight and
             // mileage would do. The window thus has both a fitting and an unfitting design to
             // show.
             data->run("INSERT INTO EngineInfo (Company_ID, Name, Cylinders, Layout, Fueltype, Induction, hp, torque, "
                       "weight, size_cc, length, width, fuelmilage, finDate, unitcost, Status, RebadgeBuyFromCompID) VALUES "
                       "(0, 'Little Twin', '2', 'Inline', 'Gasoline', 'Natural', 18, 25, 80, 900, 40, 40, 30, 0, 150, 1, "
                       "-1)",
                       {});
             // Raised after the request and both designs are stored, so the window lists them when
             // it opens.
             fire(officeSheet(), "Button_PhoneMenu_Contracts");
             contractsShown = visible(officeSheet(), "Win_ContractRequest");
             scan.scan(officeSheet(), "ContractRequest");
             screenshot("Office_ContractRequest.png");
             // The design that meets the request (the list is by name: the twin, then the four).
             if (auto* parts = dynamic_cast<gui::List*>(officeSheet()->findWidget("List_ContractRequest_Part", false)))
                 parts->selectItem(1);
             fire(officeSheet(), "Button_ContractRequest_SubmitBid");
             // The bid is recognised by its effect on the window: once it is in, the button for
             // taking it back is shown.
             contractBidShown = visible(officeSheet(), "Button_ContractRequest_CancelBid");
             scan.scan(officeSheet(), "ContractRequestBid");
             screenshot("Office_ContractRequestBid.png");
             // The month end is not this test's: the request, its bid and the designs go again.
             data->run("DELETE FROM ContractBids", {});
             data->run("DELETE FROM ContractRequests WHERE CustomerName = 'Ruritanian Army'", {});
             // The designs were stored without a number of their own, so they are found again by
             // company and name.
             data->run("DELETE FROM EngineInfo WHERE Company_ID = 0 AND Name IN ('Works Four', 'Little Twin')", {});
             closeWindows();
             return true;
         }},
        {"the held contracts windows", [&] {
             if (heldFrames == 0) {
                 // A won engine contract without production, and a finished one whose customer asks again.
                 // An awarded contract carries its month's units in UnitsMovedMonth as well.
                 data->run("INSERT INTO ContractsGranted (IndexID, CompID, UnitID, RequestType, UnitPrice, UnitsNeeded, "
                           "UnitsNeededPerMonth, UnitsMovedMonth, UnitsMovedTotal, Active, CustomerName, ProjectName) "
                           "VALUES (901, 0, 1, 2, 450, 240, 20, 20, 0, 1, 'Ruritanian Army', 'Field engines'), (902, 0, "
                           "1, 2, 300, 120, 10, 10, 120, -1, 'Harbour Board', 'Crane engines')",
                           {});
                 // One entry has to bring up both windows. Contract 901 has 0 of 240 units moved
                 // and is active, so it waits for production; 902 has all its 120 moved and is no
                 // longer active, so its customer asks for a renewal.
                 stateManager->changeAppState(office);
             }
             if (++heldFrames < 30) return false;
             if (gui::Widget* report = officeSheet()->findWidget("Window_WebBrowser_ReportsA", false)) report->hide();
             renewalsShown = visible(officeSheet(), "Win_RenewedContractRequests");
             scan.scan(officeSheet(), "RenewedContracts");
             screenshot("Office_RenewedContracts.png");
             // Put away by itself so the window of the won contracts can be seen and photographed;
             // closing everything would hide that one too.
             if (gui::Widget* w = officeSheet()->findWidget("Win_RenewedContractRequests", false)) w->hide();
             wonShown = visible(officeSheet(), "Win_ContractsNotAssigned");
             scan.scan(officeSheet(), "WonContracts");
             screenshot("Office_WonContracts.png");
             // Both contracts are removed, so no later entry or contract page shows them.
             data->run("DELETE FROM ContractsGranted WHERE IndexID IN (901, 902)", {});
             closeWindows();
             return true;
         }},
        {"the Mega Manager on a district", [&] {
             // A finished van of the player's, and a rival's van on sale in the headquarters' city.
             const int hqCity = data->getHQIDFromCompanyID(0);
             // Both vans have the same CarType, so the rival's can stand against the player's on
             // the branch page. A RebadgeBuyFromCompID of -1 marks them as built by their owners,
             // unlike the engine bought in below.
             data->run("INSERT INTO CarInfo (Car_ID, Company_ID, Name, Trim, BaseName, CarType, YearBuilt, Completion_Time, "
                       "Status, unitcost, manureq, RebadgeBuyFromCompID, Rating_Overall, CarTypeRating) VALUES (90001, 0, "
                       "'Hauler', 'Office', 'Hauler', 'Van', 1900, 0, 1, 500, 40, -1, 48, 52), (90002, 3, 'Carrier', 'Rival', "
                       "'Carrier', 'Van', 1899, 0, 1, 450, 40, -1, 55, 61)",
                       {});
             // The rival's van is put on sale in the player's headquarters city, which is looked
             // up and not assumed.
             data->run("INSERT INTO CarDistro (Company_ID, City_ID, Branch_ID, Car_ID, Car_Name, Car_Trim, CarType, "
                       "SellPrice, Sold_This_Month) VALUES (3, ?, 0, 90002, 'Carrier', 'Rival', 'Van', 1400, 12)",
                       {hqCity});
             // The van's engine is bought in, with little left in stock.
             data->run("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, Status, RebadgeBuyFromCompID, "
                       "RebadgeBuyInventory, RebadgeBuyPrice) VALUES (9902, 3, 'Rival Four', 1, 3, 350, 120)",
                       {});
             // The van was stored before its engine existed, so the link is added afterwards. It
             // has to be there before the manager opens and reads the vehicle.
             data->run("UPDATE CarInfo SET Engine_ID = 9902 WHERE Car_ID = 90001", {});
             office->screen()->megaMenu();
             // The tutorial's offer would cover the picked vehicle's figures.
             if (gui::Widget* offer = officeSheet()->findWidget("Window_MainTutorial_Start", false)) offer->hide();
             fire(officeSheet(), "Button_MM_MODBranches");
             scan.scan(officeSheet(), "MegaManager_BranchFilters");
             screenshot("Office_MegaManager_BranchFilters.png");
             // All cities at once: the branch page over every branch of the company.
             if (auto* combo = dynamic_cast<gui::ComboBox*>(officeSheet()->findWidget("Combo_MM_SelectCountry", false)))
                 if (combo->getNumberOfItems() > 1) combo->selectItem(1);
             branchDistrictShown = visible(officeSheet(), "Panel_MM_BranchOffer");
             scan.scan(officeSheet(), "MegaManager_BranchDistrict");
             screenshot("Office_MegaManager_BranchDistrict.png");
             // The factory page over every factory of the company, the van on two lines at home.
             const int hqFactory = data->getPlayerFactoryIDInCity(hqCity);
             // Two lines in the headquarters' factory, so the page over all factories has a
             // production to list. The factory's number is looked up from the city.
             data->run("INSERT INTO CarManufactor (Company_ID, City_ID, Factory_ID, Car_ID, Lines, Speed, Max_Employees, "
                       "MaxMonth_Build) VALUES (0, ?, ?, 90001, 2, 0.6, 120, 420)",
                       {hqCity, hqFactory});
             fire(officeSheet(), "Button_MM_MODFactory");
             factoryDistrictShown = visible(officeSheet(), "Panel_MM_Production");
             scan.scan(officeSheet(), "MegaManager_FactoryDistrict");
             screenshot("Office_MegaManager_FactoryDistrict.png");
             // Removed right after its picture: the factory page taken next is to show the filters
             // without this production.
             data->run("DELETE FROM CarManufactor WHERE Car_ID = 90001", {});
             fire(officeSheet(), "Button_MM_MODBranches");
             // The first entry ends the view over all cities. The choice carries over from page to
             // page, so without this the next factory page would still be the wide one.
             if (auto* combo = dynamic_cast<gui::ComboBox*>(officeSheet()->findWidget("Combo_MM_SelectCountry", false)))
                 combo->selectItem(0);
             fire(officeSheet(), "Button_MM_MODFactory");
             scan.scan(officeSheet(), "MegaManager_FactoryFilters");
             screenshot("Office_MegaManager_FactoryFilters.png");
             fire(officeSheet(), "Button_MM_MODMarketing");
             if (auto* combo = dynamic_cast<gui::ComboBox*>(officeSheet()->findWidget("Combo_MM_SelectCountry", false)))
                 if (combo->getNumberOfItems() > 2) combo->selectItem(2);
             districtShown = visible(officeSheet(), "Panel_MM_ModMarketing");
             scan.scan(officeSheet(), "MegaManager_District");
             screenshot("Office_MegaManager_District.png");
             // The vans, the offer and the engine go again, so the contract step below starts
             // without them and can add its own van.
             data->run("DELETE FROM CarInfo WHERE Car_ID IN (90001, 90002)", {});
             data->run("DELETE FROM CarDistro WHERE Car_ID = 90002", {});
             data->run("DELETE FROM EngineInfo WHERE Engine_ID = 9902", {});
             closeWindows();
             return true;
         }},
        {"the Mega Manager's contracts", [&] {
             // An engine of the player's under a supply contract, and a fleet of the player's van.
             data->run("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, Status, RebadgeBuyFromCompID, manureq, "
                       "unitcost, finDate) VALUES (9911, 0, 'Works Four', 1, -1, 30, 300, 0)",
                       {});
             data->run("INSERT INTO CarInfo (Car_ID, Company_ID, Name, Trim, BaseName, CarType, YearBuilt, Completion_Time, "
                       "Status, unitcost, manureq, RebadgeBuyFromCompID) VALUES (90011, 0, 'Hauler', 'Office', 'Hauler', "
                       "'Van', 1900, 0, 1, 500, 40, -1)",
                       {});
             // UnitID is read together with RequestType: type 2 points to an engine, here 9911,
             // and type 1 to a vehicle, here 90011. One contract of each kind lets the page show
             // both of its forms.
             data->run("INSERT INTO ContractsGranted (IndexID, CompID, UnitID, RequestType, UnitPrice, UnitsNeeded, "
                       "UnitsNeededPerMonth, UnitsMovedMonth, UnitsMovedTotal, Active, CustomerName, ProjectName, "
                       "ContractPullCityID) VALUES (911, 0, 9911, 2, 450, 240, 20, 20, 0, 1, 'Ruritanian Army', "
                       "'Field engines (generators)', -1), (912, 0, 90011, 1, 900, 60, 5, 5, 10, 1, 'Harbour Board', "
                       "'Harbour vans', -1)",
                       {});
             office->screen()->megaMenu();
             fire(officeSheet(), "Button_MM_AssignContracting");
             overviewShown = visible(officeSheet(), "Panel_MM_Contracts_AssingOverview");
             scan.scan(officeSheet(), "MegaManager_FleetContract");
             screenshot("Office_MegaManager_FleetContract.png");
             // By customer: the harbour's vans first, then the army's engines.
             auto* list = dynamic_cast<gui::List*>(officeSheet()->findWidget("List_MM_Contracts_AssingOverview", false));
             // Needs at least three rows. With a shorter list the selection stays on the fleet
             // contract and the step still goes on.
             if (list && list->getNumberOfItems() > 2) list->selectItem(2);
             scan.scan(officeSheet(), "MegaManager_EngineContract");
             screenshot("Office_MegaManager_EngineContract.png");
             fire(officeSheet(), "Button_MM_Contracts_AssingOverview_Engine_AddMore_ContractedComponent");
             // Pressed from the engine contract's page, so the engine's row must have been
             // selected before.
             assignmentShown = visible(officeSheet(), "Win_Assign_EngineContracting_Factory");
             scan.scan(officeSheet(), "ContractAssignment");
             screenshot("Office_ContractAssignment.png");
             // The contract production tutorial's step in this window, with its frames.
             if (OF::getSingletonPtr()->tutorial) {
                 // The tutorial points at parts of the window opened above, so it is shown while
                 // that window is still up, and ended again before the assignment is made.
                 OF::getSingletonPtr()->tutorial->showOfficeStep(19004, *officeSheet());
                 tutorialShown = visible(officeSheet(), "Window_TutorialNormal");
                 scan.scan(officeSheet(), "ContractTutorialStep");
                 screenshot("Office_ContractTutorialStep.png");
                 OF::getSingletonPtr()->tutorial->showOfficeStep(-1, *officeSheet());
             }
             fire(officeSheet(), "Button_Assign_EngineContracting_Unassigned_Assign");
             // The assignment is checked in the database, not on the screen: exactly one
             // production line for the engine must have been added. None and two fail alike, and 0
             // is the value used if nothing can be read.
             assigned = data->readInt64("SELECT COUNT(*) FROM CarManufactor WHERE Engine_ID = 9911 AND Company_ID = 0", {}, 0) == 1;
             scan.scan(officeSheet(), "ContractAssigned");
             screenshot("Office_ContractAssigned.png");
             // The production goes together with the contract and the design it refers to, so no
             // line is left pointing to a missing engine.
             data->run("DELETE FROM CarManufactor WHERE Engine_ID = 9911", {});
             data->run("DELETE FROM ContractsGranted WHERE IndexID IN (911, 912)", {});
             data->run("DELETE FROM EngineInfo WHERE Engine_ID = 9911", {});
             data->run("DELETE FROM CarInfo WHERE Car_ID = 90011", {});
             closeWindows();
             return true;
         }},
        {"a Mega Manager chart page", [&] {
             // The increment makes the setup run on the first call alone. That call leaves the
             // counter at 1, so the picture is taken on the 60th.
             if (chartFrames++ == 0) {
                 office->screen()->megaMenu();
                 fire(officeSheet(), "Button_MM_MODFactory");
                 fire(officeSheet(), "Button_MM_CarSelector_Header_Graph");
             }
             // The browser draws its page over a few frames.
             if (chartFrames < 60) return false;
             // The charts have a browser window of their own, the second one. The month's report
             // and the magazine use the first.
             chartShown = visible(officeSheet(), "Window_WebBrowser_ReportsB");
             scan.scan(officeSheet(), "MegaManager_FactoryChart");
             screenshot("Office_MegaManager_FactoryChart.png");
             closeWindows();
             return true;
         }},
        {"the month's magazine", [&] {
             if (magazineFrames++ == 0) {
                 // Two vehicles of a class on sale in one city, for the class challenge.
                 const std::string city = std::to_string(
                     data->readInt64("SELECT City_ID FROM CitiesInfo ORDER BY City_ID LIMIT 1", {}, 1));
                 // One roadster is the player's and one a rival's, with different figures, so a
                 // comparison within the class has two sides.
                 data->run("INSERT INTO CarInfo (Car_ID, Company_ID, Name, Trim, CarType, YearBuilt, Completion_Time, "
                           "Status, Spec_HP, Spec_Weight, Spec_TopSpeed, Rating_Luxury, Rating_Quality, Spec_Fuel) VALUES "
                           "(90021, 0, 'Runabout', 'Office', 'Roadster', 1900, 0, 1, 12, 700, 40, 30, 40, 18), "
                           "(90022, 1, 'Phaeton', 'Rival', 'Roadster', 1900, 0, 1, 16, 900, 45, 45, 35, 14)",
                           {});
                 data->run("INSERT INTO CarDistro (Company_ID, City_ID, Car_ID, CarType, SellPrice) VALUES (0, " + city +
                               ", 90021, 'Roadster', 700), (1, " + city + ", 90022, 'Roadster', 900)",
                           {});
                 // Cleared so that the button really has to write the magazine. The flag being set
                 // again afterwards proves that, where the open window alone could show an older
                 // page.
                 data->magazineWrittenThisMonth = false;
                 fire(officeSheet(), "Button_UpperPanel_Magazine");
             }
             if (magazineFrames < 60) return false;
             // The flag must be set again and the page must be open; the first without the second
             // would mean a magazine written but not shown.
             magazineShown = data->magazineWrittenThisMonth && visible(officeSheet(), "Window_WebBrowser_ReportsA");
             screenshot("Office_Magazine.png");
             data->run("DELETE FROM CarDistro WHERE Car_ID IN (90021, 90022)", {});
             data->run("DELETE FROM CarInfo WHERE Car_ID IN (90021, 90022)", {});
             closeWindows();
             return true;
         }},
    };

    makeScreens(steps, 5000, {"MenuState", "NewGameState", "OfficeState"});
    office = state<OfficeState>("OfficeState");
    endTurn = manager->findByName("EndTurnState");
    ASSERT_TRUE(menuState() && newGameState() && office && endTurn);
    // A company founded as the company creator founds it, in the default world.
    scripted::Founding founding{"OfficeRun", "Office Motors"};
    founding.options.Benefits = 1;  // the HR window's benefit figures and the negotiations are shown
    // The options have to be complete before this call, as the company is created from them.
    ASSERT_TRUE(scripted::foundCompany(*services, *data, founding));
    // As after a month end: the summary waits for the first entry.
    data->monthReportPending = true;
    stateManager = manager.get();
    manager->start(office);
    EXPECT_EQ(host->waitingOn(), "nothing") << "stopped after " << host->frames << " frames";
    stopFramework();
    // This test allows no exceptions: each finding of the scan is a failure with its own message.
    for (const std::string& f : scan.findings()) ADD_FAILURE() << f;

    EXPECT_TRUE(actionMemoShown);
    EXPECT_TRUE(memoListShown);
    EXPECT_TRUE(hrShown);
    EXPECT_TRUE(negotiationsShown);
    EXPECT_TRUE(benefitNoticeShown);
    EXPECT_TRUE(contractsShown);
    EXPECT_TRUE(contractBidShown);
    EXPECT_TRUE(renewalsShown);
    EXPECT_TRUE(wonShown);
    EXPECT_TRUE(districtShown);
    EXPECT_TRUE(branchDistrictShown);
    EXPECT_TRUE(factoryDistrictShown);
    EXPECT_TRUE(overviewShown);
    EXPECT_TRUE(assignmentShown);
    EXPECT_TRUE(assigned);
    EXPECT_TRUE(chartShown);
    EXPECT_TRUE(magazineShown);
    EXPECT_TRUE(tutorialShown);
}

// The newspaper button opens the front page of the month: in January 1901 it carries the
// history's news of the month with its picture, which lies beside the page in the save's
// report folder, so the browser shows a drawing and not a broken image.
TEST_F(OfficeWindow, TheNewspapersFrontPageCarriesTheMonthsNewsWithItsPicture) {
    ASSERT_TRUE(enterRunFolder("OfficeNewspaper"));
    // Starts without the widest values, as this test reads its page from the file and not through
    // the scan.
    startFramework("Veltrano newspaper");
    OfficeState* office = nullptr;
    auto officeSheet = [&] { return office->screen() ? office->screen()->sheet() : nullptr; };
    std::string url;
    bool shown = false;
    int wait = 0;
    Steps steps = {
        {"the office", [&] { return host->listener == office && office->screen()->officeReady(); }},
        {"the front page", [&] {
             // The button is pressed on the first call alone; the calls up to the 59th wait, and
             // the 60th takes the picture.
             if (wait++ == 0) {
                 for (gui::Window* w : officeSheet()->getWindows())
                     if (w->getName() != "SidePanel") w->hide();
                 fire(officeSheet(), "Button_UpperPanel_Newspaper");
             }
             // The browser draws its page over a few frames.
             if (wait < 60) return false;
             shown = visible(officeSheet(), "Window_WebBrowser_ReportsA");
             // The address is kept during the run, since the browser is not asked again after the
             // framework has stopped.
             if (BrowserWindow* b = OF::getSingletonPtr()->browser("WebBrowserReportsA")) url = b->getURL();
             screenshot("Office_Newspaper.png");
             return true;
         }},
    };
    makeScreens(steps, 2000, {"OfficeState"});
    office = state<OfficeState>("OfficeState");
    ASSERT_TRUE(office);
    scripted::Founding founding{"NewsRun", "News Motors"};
    // The page's news depends on the date, so the year is set before the company is founded.
    founding.year = 1901;
    ASSERT_TRUE(scripted::foundCompany(*services, *data, founding));
    manager->start(office);
    EXPECT_EQ(host->waitingOn(), "nothing") << "stopped after " << host->frames << " frames";
    stopFramework();

    EXPECT_TRUE(shown);
    // An ASSERT, because the file checks below take the page's path from this address and would
    // mean nothing without it.
    ASSERT_NE(url.find("newspaper.html"), std::string::npos) << url;
    const fs::path page = url.substr(url.find("://") == std::string::npos ? 0 : url.find("://") + 3);
    std::ifstream in(page);
    // Reads the page in one go. A file that cannot be opened gives an empty text, and the search
    // for the picture's name then fails.
    const std::string html((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(html.find("news_nation.png"), std::string::npos) << page;
    // The page names the picture, but that does not prove the file is there. It is looked for in
    // the page's own folder, where a relative name in the page leads.
    EXPECT_TRUE(fs::exists(page.parent_path() / "news_nation.png")) << page.parent_path();
    scripted::expectPictures(testFolder, {"Office_Newspaper.png"});
}

// A GUI fault raised by a handler while the office answers the mouse is logged, the event
// is refused, and the office goes on taking input: a move, a press and a release each.
TEST_F(OfficeWindow, AGuiFaultInAMouseEventIsLoggedAndTheOfficeGoesOn) {
    ASSERT_TRUE(enterRunFolder("OfficeMouseFault"));
    startFramework("Veltrano office mouse fault");
    // The game's own pointer: the display's may be moved by another program under test.
    of->settings.hardMouse = false;
    OfficeState* office = nullptr;
    auto officeSheet = [&] { return office->screen() ? office->screen()->sheet() : nullptr; };
    // One kind of mouse event with the text of the fault its handler raises. The texts differ, so
    // the log shows which handler failed.
    struct Case {
        int event;
        std::string fault;
    };
    const std::vector<Case> cases = {
        {gui::WIDGET_EVENT_MOUSE_ENTER, "fault on entering"},
        {gui::WIDGET_EVENT_MOUSE_BUTTON_DOWN, "fault on pressing"},
        {gui::WIDGET_EVENT_MOUSE_CLICK, "fault on clicking"},
    };
    std::vector<std::string> logged;
    std::vector<std::string> results;
    // One past the last case, which means that no handler fails. The entry of the office and its
    // first frames therefore pass undisturbed.
    size_t current = cases.size();
    bool escaped = false;
    Steps steps = {
        {"the office", [&] { return host->listener == office && office->screen()->officeReady(); }},
        {"the faulty handlers", [&] {
             for (gui::Window* w : officeSheet()->getWindows())
                 if (w->getName() != "SidePanel") w->hide();
             float x = 0, y = 0;
             // Without the button the step ends with no results, and the comparison with the three
             // expected strings fails after the run.
             if (!scripted::widgetCentre(officeSheet(), "Button_UpperPanel_Newspaper", x, y, true)) return true;
             gui::Widget* button = officeSheet()->findWidget("Button_UpperPanel_Newspaper", false);
             // The former sink is kept and put back at the end of the step. This one writes into a
             // local of the test and must not stay in place beyond it.
             const LogSink before = setLogSink([&](const std::string& line) { logged.push_back(line); });
             // Each case's handler fails only while its case runs.
             for (size_t i = 0; i < cases.size(); ++i)
                 button->addWidgetEventHandler(cases[i].event, [&, i](const gui::EventArgs&) {
                     // The case's number is captured by value and the current case by reference.
                     // All three handlers sit on the button throughout, and just the one whose
                     // number is current throws.
                     if (current == i) throw gui::Exception(cases[i].fault);
                 });
             for (size_t i = 0; i < cases.size(); ++i) {
                 current = i;
                 // The mouse events hold a reference to their state and no copy, so the states are
                 // named variables that live as long as the events do.
                 const OIS::MouseState away = scripted::pointerAt(5, 5), over = scripted::pointerAt(x, y);
                 const OIS::MouseEvent off(nullptr, away), on(nullptr, over);
                 try {
                     // The pointer leaves the button first. Otherwise it would still be there from
                     // the case before, and the next move would not count as entering.
                     office->mouseMoved(off);
                     const bool moved = office->mouseMoved(on);
                     const bool pressed = office->mousePressed(on, OIS::MB_Left);
                     const bool released = office->mouseReleased(on, OIS::MB_Left);
                     // Three digits for move, press and release, 1 for an event taken and 0 for
                     // one refused. A case in which only the press fails gives "101".
                     results.push_back(std::string(moved ? "1" : "0") + (pressed ? "1" : "0") + (released ? "1" : "0"));
                 } catch (const gui::Exception&) {
                     // Reached when the office lets the exception through. The case then adds no
                     // result either, so the comparison of the results fails as well.
                     escaped = true;
                 }
             }
             // The handlers stay on the button, so they are silenced before the frame loop goes
             // on.
             current = cases.size();
             setLogSink(before);
             return true;
         }},
    };
    makeScreens(steps, 2000, {"OfficeState"});
    office = state<OfficeState>("OfficeState");
    ASSERT_TRUE(office);
    ASSERT_TRUE(scripted::foundCompany(*services, *data, {"MouseFault", "Fault Motors"}));
    manager->start(office);
    EXPECT_EQ(host->waitingOn(), "nothing") << "stopped after " << host->frames << " frames";
    stopFramework();

    EXPECT_FALSE(escaped);
    // Each case refuses only the events whose handler failed; the release moves the pointer
    // off the button and back, so the entering fault comes again there.
    EXPECT_EQ(results, (std::vector<std::string>{"010", "101", "110"}));
    // A logged line must equal the fault's text as a whole; a line that merely contains it would
    // not be found.
    for (const Case& c : cases)
        EXPECT_NE(std::find(logged.begin(), logged.end(), c.fault), logged.end()) << c.fault;
}
