// The studio's window shell through its sheet: window groups set up once per visit,
// hide groups, cascade placement, the upper panel under the main tutorial, the Return
// key, the game menu's saves, the tutorial chains and the research tree.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "StudioFixture.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/Image.h"
#include "gui/List.h"
#include "gui/ScrollBar.h"
#include "gui/TextBox.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "os/Portability.h"
#include "screens/common/SheetAccess.h"
#include "screens/studio/DesignPicks.h"
#include "screens/studio/DesignerPanels.h"
#include "screens/studio/StudioSheet.h"
#include "screens/studio/StudioWiring.h"
#include "screens/studio/VehicleDesigner.h"
#include "tutorial/TutorialSystem.h"

using namespace studio;

namespace {

const char* const kDesignWindows[] = {
    "Win_Design_Chassis_DesignPicker", "Win_Design_Engine_DesignPicker", "Win_Design_Gearbox_DesignPicker",
    "Win_Design_Auto_DesignPicker",    "Win_Design_Start_Chassis",       "Win_Design_Start_Engine",
    "Win_Design_Start_Gearbox",        "Win_Design_Start_Auto",          "Win_Design_Chassis_Assisted",
    "Win_Design_Engine_Assisted",      "Win_Design_Gearbox_Assisted",    "Win_Design_Auto_Assisted",
    "Win_Design_Car_TestRatings",      "Win_BuildComponentMenu",         "Win_Mod_Parts",
};

}  // namespace

// The chassis group captions the assisted chassis estimate's seven rating labels, white in
// the normal font at 12, some with the player's font offset, before any estimate writes its
// figures beside them.
TEST_F(StudioFixture, TheChassisGroupCaptionsTheAssistedRatingLabels) {
    enterStudio();
    fake->video.fontSizeOffset = 2;
    const struct {
        const char* label;
        int word;
        const char* colon;
        const char* font;
    } rows[] = {
        {"Label_Assisted_Chassis_EST_DesignReq", 770, "", "Sans.12"},
        {"Label_Assisted_Chassis_EST_ManuReq", 771, "", "Sans.12"},
        {"Label_Assisted_Chassis_ETS_OverallRating", 667, ":", "Sans.14"},
        {"Label_Assisted_Chassis_ETS_StrengthRating", 900, ":", "Sans.14"},
        {"Label_Assisted_Chassis_ETS_ComfortRating", 776, "", "Sans.12"},
        {"Label_Assisted_Chassis_ETS_PerformanceRating", 668, ":", "Sans.12"},
        {"Label_Assisted_Chassis_ETS_DependableRating", 676, ":", "Sans.14"},
    };
    for (const auto& r : rows) w<gui::TextUser>(r.label).setText("before");
    screen->initWindowGroup(7);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.label);
        auto& label = w<gui::TextUser>(r.label);
        EXPECT_EQ(label.getText(), fake->getWord(r.word) + r.colon);
        EXPECT_EQ(label.getTextSegments().at(0).font, r.font);
        EXPECT_EQ(label.getTextSegments().at(0).colour, gui::ColourValue::White);
    }
}

// A group is set up by its first request of a visit only; numbers outside 1..15 do
// nothing; a failing step is retried alone; a new visit sets every group up again.
TEST_F(StudioFixture, WindowGroupsAreSetUpOncePerVisit) {
    enterStudio();
    int first = 0, flaky = 0, after = 0;
    bool failOnce = true;
    screen->addWindowGroupStep(9, [&](gui::Sheet&) { ++first; });
    screen->addWindowGroupStep(9, [&](gui::Sheet& sh) {
        ++flaky;
        if (failOnce) {
            failOnce = false;
            need(sh, "No_Such_Widget_In_The_Sheet");
        }
    });
    screen->addWindowGroupStep(9, [&](gui::Sheet&) { ++after; });
    for (unsigned outside : {0u, 16u, 9999u}) screen->initWindowGroup(outside);
    EXPECT_FALSE(screen->windowGroupReady(0));

    guard.reset();  // the failing step looks up a widget the sheet lacks on purpose
    screen->initWindowGroup(9);
    EXPECT_FALSE(screen->windowGroupReady(9));
    EXPECT_EQ((std::vector<int>{first, flaky, after}), (std::vector<int>{1, 1, 0}));
    screen->initWindowGroup(9);
    screen->initWindowGroup(9);
    EXPECT_TRUE(screen->windowGroupReady(9));
    EXPECT_EQ((std::vector<int>{first, flaky, after}), (std::vector<int>{1, 2, 1})) << "no step ran twice";

    screen->exit();
    ASSERT_TRUE(screen->enter());
    EXPECT_FALSE(screen->windowGroupReady(9));
    screen->initWindowGroup(9);
    EXPECT_EQ((std::vector<int>{first, flaky, after}), (std::vector<int>{2, 3, 2}));

    // The chassis group's name box takes design names only once the group is set up.
    auto& name = w<gui::TextBox>("TextBox_Assisted_Chassis_ChassisName");
    name.setText("");
    name.typeCharacter(U',');
    EXPECT_EQ(name.getText(), ",");
    screen->initWindowGroup(7);
    name.setText("");
    for (char32_t c : {U'C', U',', U'-', U'/', U'1'}) name.typeCharacter(c);
    EXPECT_EQ(name.getText(), "C-1");

    // The vehicle's and the engine's assisted windows get their switch caption from their
    // own groups, not at entry; the vehicle's group puts the names of the start window's
    // part buttons back in the middle, where a design (or a kept layout) left them low.
    const char* const parts[] = {"Button_Design_Start_Auto_Chassis", "Button_Design_Start_Auto_Engine",
                                 "Button_Design_Start_Auto_Gearbox"};
    for (const char* b : parts) w<gui::TextUser>(b).setVerticalTextAlignment(gui::VerticalTextAlignment::Bottom);
    for (const auto& [group, button] : {std::pair<unsigned, const char*>{4, "Button_Assisted_Auto_SwitchToAdvance"},
                                        std::pair<unsigned, const char*>{6, "Button_Assisted_Engine_SwitchToAdvance"}}) {
        const std::string caption = fake->getWord(12609);
        EXPECT_NE(w<gui::TextUser>(button).getText(), caption) << button;
        screen->initWindowGroup(group);
        EXPECT_EQ(w<gui::TextUser>(button).getText(), caption) << button;
    }
    for (const char* b : parts)
        EXPECT_EQ(w<gui::TextUser>(b).getVerticalTextAlignment(), gui::VerticalTextAlignment::Center) << b;

    // Group 1 binds the OK confirmation, which Return then presses.
    screen->initWindowGroup(1);
    auto& ok = w<gui::Window>("Window_OKConfirmation");
    ok.show();
    screen->sheet()->focusWindow(&ok);
    screen->keyPressed(kKeyEnter, false, false);
    EXPECT_FALSE(ok.getVisible());
    // A window's one default button is pressed even while it is hidden; of a confirmation's
    // several, only a shown one is.
    ok.show();
    w("Button_OKConfirmation").hide();
    screen->sheet()->focusWindow(&ok);
    screen->keyPressed(kKeyEnter, false, false);
    EXPECT_FALSE(ok.getVisible());
    screen->initWindowGroup(14);
    auto& confirm = w<gui::Window>("Window_DeleteConfirm");
    int pressed = 0;
    for (const char* b : {"Button_DeleteConfirm_ModComponent", "Button_DeleteConfirm_EndProduction",
                          "Button_DeleteConfirm_SavedCar"}) {
        w(b).hide();
        w(b).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, [&](const gui::EventArgs&) { ++pressed; });
    }
    confirm.show();
    screen->sheet()->focusWindow(&confirm);
    screen->keyPressed(kKeyEnter, false, false);
    EXPECT_EQ(pressed, 0) << "none of the confirmation's buttons is shown";
    confirm.hide();
}

// The name boxes of the window groups take design names from their group's set-up on
// (a comma passes before it); the assisted vehicle's sub-name takes them from the entry.
TEST_F(StudioFixture, NameBoxesTakeDesignNamesFromTheirGroup) {
    enterStudio();
    auto typed = [this](const char* box) {
        auto& t = w<gui::TextBox>(box);
        t.setText("");
        for (char32_t c : {U'A', U',', U'1'}) t.typeCharacter(c);
        return t.getText();
    };
    EXPECT_EQ(typed("TextBox_Design_Car_CarSubName_Assisted"), "A1");
    const std::pair<unsigned, const char*> boxes[] = {
        {2, "TextBox_Design_Modify_RenameComponent_Rename"}, {2, "TextBox_Refit_NewTrimNameReplace"},
        {2, "TextBox_ModVehicle_CarSubName"},                {5, "TextBox_Design_Start_Gearbox_Name"},
        {7, "TextBox_Design_Start_Chassis_Name"},            {14, "TextBox_Design_Car_CarSubName"},
    };
    for (const auto& [group, box] : boxes) EXPECT_EQ(typed(box), "A,1") << box;
    for (const auto& [group, box] : boxes) screen->initWindowGroup(group);
    for (const auto& [group, box] : boxes) EXPECT_EQ(typed(box), "A1") << box;
    EXPECT_EQ(w<gui::TextUser>("TextBox_Design_Modify_RenameComponent_Rename").getDefaultFont(), "Sans.12");
}

// Each hide group closes its windows and leaves the others alone.
// The numeric boxes take digits and points only, wherever they sit: a designer's summary,
// the engine layout's stroke and the research budgets.
TEST_F(StudioFixture, NumericBoxesTakeDigitsAndPointsOnly) {
    enterStudio();
    setUpWindowGroups({2, 3});
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {{"1.5", "1.5"}, {"1,5", "15"}, {"-3", "3"}, {"1.2.3", "1.2.3"}, {"a b", ""}};
    for (const char* box : {"TextBox_Design_Car_Test_Pace_Sum", "TextBox_Design_Engine_Layout_StrokeVal",
                            "TextBox_ResearchTeam_Car"})
        for (const auto& c : cases) {
            auto& t = w<gui::TextBox>(box);
            t.setText("");
            for (const char* p = c.typed; *p; ++p) t.typeCharacter(static_cast<char32_t>(*p));
            EXPECT_EQ(t.getText(), c.kept) << box << " typed " << c.typed;
        }
}

TEST_F(StudioFixture, HideGroupsCloseTheirWindows) {
    struct Row {
        int group;
        std::vector<std::string> stayOpen;
    };
    const std::vector<std::string> allButPickers = {
        "Win_Design_Start_Chassis",   "Win_Design_Start_Engine",    "Win_Design_Start_Gearbox",
        "Win_Design_Start_Auto",      "Win_Design_Chassis_Assisted", "Win_Design_Engine_Assisted",
        "Win_Design_Gearbox_Assisted", "Win_Design_Auto_Assisted",   "Win_Design_Car_TestRatings",
        "Win_BuildComponentMenu",     "Win_Mod_Parts"};
    const Row rows[] = {
        {7, allButPickers},
        {5, {"Win_Mod_Parts"}},
        {0, {"Win_Mod_Parts"}},
        {2,
         {"Win_Design_Chassis_DesignPicker", "Win_Design_Engine_DesignPicker", "Win_Design_Gearbox_DesignPicker",
          "Win_Design_Auto_DesignPicker", "Win_Design_Start_Chassis", "Win_Design_Start_Engine",
          "Win_Design_Start_Gearbox", "Win_Design_Start_Auto", "Win_Design_Chassis_Assisted",
          "Win_Design_Gearbox_Assisted", "Win_Design_Auto_Assisted", "Win_BuildComponentMenu", "Win_Mod_Parts"}},
        {8,
         {"Win_Design_Chassis_DesignPicker", "Win_Design_Engine_DesignPicker", "Win_Design_Gearbox_DesignPicker",
          "Win_Design_Auto_DesignPicker", "Win_Design_Start_Chassis", "Win_Design_Start_Engine",
          "Win_Design_Start_Gearbox", "Win_Design_Chassis_Assisted", "Win_Design_Auto_Assisted",
          "Win_BuildComponentMenu", "Win_Mod_Parts"}},
        {9,
         {"Win_Design_Chassis_DesignPicker", "Win_Design_Engine_DesignPicker", "Win_Design_Gearbox_DesignPicker",
          "Win_Design_Auto_DesignPicker", "Win_Design_Start_Chassis", "Win_Design_Start_Engine",
          "Win_Design_Start_Gearbox", "Win_Design_Start_Auto", "Win_Design_Chassis_Assisted",
          "Win_Design_Engine_Assisted", "Win_Design_Gearbox_Assisted", "Win_Design_Auto_Assisted",
          "Win_Design_Car_TestRatings", "Win_BuildComponentMenu"}},
        {42, std::vector<std::string>(std::begin(kDesignWindows), std::end(kDesignWindows))},
    };
    enterStudio();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.group);
        for (const char* name : kDesignWindows) w(name).show();
        DesignerPanels& designers = *screen->designerPanels();
        DesignPicks& picks = *screen->designPicks();
        std::fill(std::begin(designers.pickIds), std::end(designers.pickIds), 7);
        picks.estimateVehicleEngine.Engine_ID = 7;
        picks.estimateVehicleEngine.torque = 250;
        picks.engineFitChassis.Chassis_ID = 7;
        StudioScreen::VehicleChange& change = screen->vehicleChange();
        change.vehicleId = 12;
        const int figures[] = {4, 5, 6};
        std::copy(std::begin(figures), std::end(figures), change.figures);
        screen->hideWindowGroup(r.group);
        std::vector<std::string> open;
        for (const char* name : kDesignWindows)
            if (w(name).getVisible()) open.push_back(name);
        EXPECT_EQ(open, r.stayOpen);
        // Only the design flows' group forgets the designers' five picks (their ids, not the
        // picked records' figures); only 9 the vehicle change, the first two figures of it.
        const bool flows = r.group == 5 || r.group == 0;
        for (std::int64_t id : designers.pickIds) EXPECT_EQ(id, flows ? -1 : 7);
        EXPECT_EQ(picks.estimateVehicleEngine.Engine_ID, flows ? -1 : 7);
        EXPECT_EQ(picks.engineFitChassis.Chassis_ID, flows ? -1 : 7);
        EXPECT_EQ(picks.estimateVehicleEngine.torque, 250);
        const bool mod = r.group == 9;
        EXPECT_EQ(change.vehicleId, mod ? -1 : 12);
        EXPECT_EQ(std::vector<int>(std::begin(change.figures), std::end(change.figures)),
                  (mod ? std::vector<int>{0, 0, 6} : std::vector<int>{4, 5, 6}));
    }
}

// Windows are laid side by side from (205, 75); a row is as tall as the tallest window
// since the last reset; with no room below, the window stays and the cursor starts over.
TEST_F(StudioFixture, CascadePlacesWindowsRowByRow) {
    fake->viewWidth = 1280;
    fake->viewHeight = 2000;
    enterStudio();
    auto& win = w<gui::Window>("Win_Design_Start_Chassis");
    struct Row {
        float h;
        float x, y;  // where the window lands
    };
    const Row rows[] = {
        {600, 205, 75},                // first row
        {100, 610, 75},                // 205 + 400 + 5
        {100, 205, 680},               // 1015 + 400 + 5 >= 1280: a new row 75 + 600 + 5 down
        {100, 610, 680},
        {100, 205, 1285},              // rows keep the tallest height since the reset (600)
        {100, 610, 1285},
        {300, 33, 44},                 // 1285 + 600 + 300 + 40 >= 2000: not moved
        {100, 205, 75},                // and the next starts over
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.x);
        win.setSize(400, r.h);
        win.setPosition(33, 44);
        screen->placeWindowCascaded(win);
        EXPECT_EQ(win.getPosition().x, r.x);
        EXPECT_EQ(win.getPosition().y, r.y);
    }
    screen->hideWindowGroup(7);
    EXPECT_EQ(screen->cascade().x, 205);
    EXPECT_EQ(screen->cascade().rowHeight, 0);
}

// The main tutorial keeps the design menu open while it waits there, opens it with its
// voice at step 101, and refuses the other menus before step 200.
TEST_F(StudioFixture, UpperPanelFollowsTheMainTutorial) {
    fake->step = 101;
    enterStudio();
    EXPECT_EQ(screen->tutorialStep(), 101);
    click("Button_UpperPanel_Design");
    EXPECT_TRUE(w("DesignPanel").getVisible());
    EXPECT_EQ(fake->voices, std::vector<std::string>{"MT_TA-101-8.ogg"});
    EXPECT_EQ(fake->shownSteps, std::vector<int>{101});
    EXPECT_EQ(screen->tutorialStep(), 102);
    click("Button_UpperPanel_Design");
    EXPECT_TRUE(w("DesignPanel").getVisible()) << "step 102 waits in the design menu";
    click("Button_Design_Cancel");
    EXPECT_TRUE(w("DesignPanel").getVisible());
    EXPECT_EQ(fake->sounds, (std::vector<std::string>{"Error", "Error"}));
    screen->setTutorialStep(108);
    click("Button_Design_Cancel");
    EXPECT_FALSE(w("DesignPanel").getVisible());

    for (const char* button : {"Button_UpperPanel_Modify", "Button_UpperPanel_Contracts", "Button_UpperPanel_Sell",
                               "Button_UpperPanel_License"}) {
        SCOPED_TRACE(button);
        w("Win_Design_Error").hide();
        click(button);
        EXPECT_TRUE(w("Win_Design_Error").getVisible());
        EXPECT_EQ(w<gui::TextUser>("Label_Win_Design_Error").getText(), fake->words.at(10070));
    }
    EXPECT_FALSE(w("ModPanel").getVisible() || w("FleetContractPanel").getVisible() || w("SellPanel").getVisible() ||
                 w("ContractPanel").getVisible());

    // While the tutorial system is at step 75 the design menu leaves the studio's step alone.
    fake->step = 75;
    screen->setTutorialStep(101);
    click("Button_UpperPanel_Design");
    EXPECT_TRUE(w("DesignPanel").getVisible());
    EXPECT_EQ(screen->tutorialStep(), 101);
}

// The licence menu offers the outsourcing chain once a visit; closing the menu before
// the chain starts closes the offer.
TEST_F(StudioFixture, LicenceMenuOffersItsTutorialOnce) {
    enterStudio();
    click("Button_UpperPanel_License");
    EXPECT_TRUE(w("ContractPanel").getVisible());
    EXPECT_TRUE(w("Window_MainTutorial_Start").getVisible());
    EXPECT_EQ(w<gui::TextUser>("Label_MainTutorial_Start").getText(), fake->words.at(8982));
    click("Button_Contract_Cancel");
    EXPECT_FALSE(w("ContractPanel").getVisible());
    EXPECT_FALSE(w("Window_MainTutorial_Start").getVisible());
    EXPECT_FALSE(screen->tutorialChains().outsourceRunning);
    click("Button_UpperPanel_License");
    EXPECT_TRUE(w("ContractPanel").getVisible());
    EXPECT_FALSE(w("Window_MainTutorial_Start").getVisible()) << "offered once per visit";
}

// The tutorials drop-down opens 300 GUI-scaled pixels from the right edge; its start and
// stop entries switch the setting and each other.
TEST_F(StudioFixture, TutorialsDropDown) {
    enterStudio();
    for (float scale : {1.0f, 1.5f}) {
        SCOPED_TRACE(scale);
        fake->scale = scale;
        click("Button_UpperPannel_Tutorials");
        EXPECT_TRUE(w("TutorialPanel").getVisible());
        EXPECT_EQ(w("TutorialPanel").getPosition().x, 1024 - 300 * scale);
        click("Button_UpperPannel_Tutorials");
        EXPECT_FALSE(w("TutorialPanel").getVisible());
    }
    click("Button_UpperPannel_Tutorials");
    click("Button_MenuTutorials_StopTutorial");
    EXPECT_FALSE(fake->video.tutorials);
    EXPECT_TRUE(w("Button_MenuTutorials_StartTutorial").getVisible());
    EXPECT_FALSE(w("Button_MenuTutorials_StopTutorial").getVisible());
    EXPECT_FALSE(w("TutorialPanel").getVisible());
    click("Button_Tutorial_HotKeys");
    EXPECT_TRUE(w("Window_HotKeys").getVisible());
    // The pages of the drop-down: each in its browser window, titled, the drop-down put away;
    // the chat already on its site is not loaded again.
    struct Page {
        const char* button;
        const char* language;
        int browser;
        const char* address;
        const char* window;
        std::string title;
    };
    const Page pages[] = {
        {"Button_Tutorial_Video", "English", 3, "site:VideoTutorials.html", "Window_WebBrowser_ReportsB",
         fake->words.at(44) + " (" + fake->words.at(69) + ")"},
        {"Button_Tutorial_Video", "Japanese", 3, "https://pages.test/videoJapanese", "Window_WebBrowser_ReportsB",
         fake->words.at(44) + " (" + fake->words.at(69) + ")"},
        {"Button_Tutorial_Manual", "English", 3, "https://pages.test/wiki", "Window_WebBrowser_ReportsB",
         fake->words.at(2702)},
        {"Button_MenuTutorials_Localization", "English", 3, "https://pages.test/translation",
         "Window_WebBrowser_ReportsB", fake->words.at(2706)},
        {"Button_MenuTutorials_Chat", "English", 1, "https://pages.test/chat", "Window_WebBrowser_Chat",
         fake->words.at(9999)},
    };
    for (const Page& p : pages) {
        SCOPED_TRACE(std::string(p.button) + " " + p.language);
        fake->language = p.language;
        fake->loadedPages.clear();
        click("Button_UpperPannel_Tutorials");
        click(p.button);
        EXPECT_EQ(fake->loadedPages, (std::vector<std::pair<int, std::string>>{{p.browser, p.address}}));
        EXPECT_TRUE(w(p.window).getVisible());
        EXPECT_EQ(w<gui::Window>(p.window).getTitleBarText(), p.title);
        EXPECT_FALSE(w("TutorialPanel").getVisible());
        w(p.window).hide();
    }
    // The report browsers go back and forward by their buttons.
    for (const char* b : {"Button_WebBrowser_ReportsA_Back", "Button_WebBrowser_ReportsB_Forward"}) click(b);
    EXPECT_EQ(fake->navigations,
              (std::vector<std::string>{"Button_WebBrowser_ReportsA_Back", "Button_WebBrowser_ReportsB_Forward"}));
    EXPECT_EQ(w<gui::TextUser>("Button_WebBrowser_ReportsB_Back").getText(), fake->words.at(38));
    EXPECT_EQ(w<gui::TextUser>("Button_WebBrowser_ReportsA_Forward").getText(), fake->words.at(66));
    fake->loadedPages.clear();
    fake->shownAddress[1] = "HTTPS://PAGES.TEST/chatBase/room";
    click("Button_SidePanel_Chat");
    EXPECT_TRUE(fake->loadedPages.empty()) << "the chat keeps its conversation";
    EXPECT_TRUE(w("Window_WebBrowser_Chat").getVisible());
    // This month's reports open in the reports window; without them the player is told.
    click("Button_UpperPanel_Reports");
    EXPECT_TRUE(w("Window_WebBrowser_ReportsA").getVisible());
    EXPECT_EQ(w<gui::Window>("Window_WebBrowser_ReportsA").getTitleBarText(), fake->words.at(1294));
    w("Window_WebBrowser_ReportsA").hide();
    std::remove((gd->reportFolder + "turn.lock").c_str());
    w<gui::Window>("Win_Design_Error").setTitleBarText("Earlier title", "Sans.14", gui::ColourValue::White);
    click("Button_UpperPanel_Reports");
    EXPECT_FALSE(w("Window_WebBrowser_ReportsA").getVisible());
    EXPECT_EQ(w<gui::TextUser>("Label_Win_Design_Error").getText(), fake->words.at(48)) << "no reports this month";
    EXPECT_TRUE(w("Win_Design_Error").getVisible());
    EXPECT_EQ(w<gui::Window>("Win_Design_Error").getTitleBarText(), "Earlier title") << "the notice is not retitled";
}

// Save shows its message first and saves two frames later; Save As saves under a plain
// typed name only; the layout button keeps and then drops the layout, logging each.
TEST_F(StudioFixture, GameMenuSavesAfterItsMessage) {
    enterStudio();
    const std::string name = screen->saveName();
    click("Button_GameMenu_Save");
    EXPECT_EQ(w<gui::TextUser>("Label_Win_Design_Error").getText(), "Saving " + name + "...");
    screen->update();
    EXPECT_TRUE(fake->sounds.empty()) << "the message frame is drawn before the save";
    screen->update();
    EXPECT_EQ(fake->sounds, std::vector<std::string>{"Success"});
    EXPECT_EQ(w<gui::TextUser>("Label_Win_Design_Error").getText(), "The game is saved as " + name + ".");
    EXPECT_TRUE(os::fileExists(gd->savePath));

    click("Button_GameMenu_SaveAs");
    EXPECT_TRUE(w("Window_SaveGameAs").getVisible());
    EXPECT_EQ(w<gui::TextUser>("Label_SaveGameAs_Current").getText(), "This game is saved as " + name + ".");
    for (const char* bad : {"../escape", "", "a/b"}) {
        SCOPED_TRACE(bad);
        w<gui::TextBox>("TextBox_SaveGameAs").setText(bad);
        click("Button_SaveGameAs_Save");
        EXPECT_EQ(w<gui::TextUser>("Label_Win_Design_Error").getText(), fake->words.at(27020));
        EXPECT_FALSE(screen->pendingSave().saveAs);
    }
    // Typed, the characters a file name cannot hold are refused.
    auto& typedName = w<gui::TextBox>("TextBox_SaveGameAs");
    typedName.setText("");
    for (char c : std::string("../Second:Try")) typedName.typeCharacter(static_cast<char32_t>(c));
    EXPECT_EQ(typedName.getText(), "SecondTry");
    w<gui::TextBox>("TextBox_SaveGameAs").setText("Second Try");
    click("Button_SaveGameAs_Save");
    EXPECT_EQ(w<gui::TextUser>("Label_Win_Design_Error").getText(), "Saving " + name + "...")
        << "the message names the current save";
    runFrames(2);
    EXPECT_EQ(screen->saveName(), "Second Try");
    EXPECT_TRUE(os::fileExists(gd->savePath));
    EXPECT_FALSE(w("Window_SaveGameAs").getVisible());
    EXPECT_EQ(value("SELECT RecentReport FROM PlayerActions ORDER BY rowid DESC LIMIT 1"),
              "Saved the game as Second Try.");
    // The save goes on under its new name, and its reports with it.
    EXPECT_EQ(gd->getSaveGameName(), "Second Try");
    EXPECT_NE(gd->reportFolder.find("Second Try"), std::string::npos) << gd->reportFolder;
    // Another save of the typed name is refused, never written over.
    const std::string taken = gd->saveFolder() + "Taken.db";
    {
        std::ofstream other(taken);
        other << "another game";
    }
    click("Button_GameMenu_SaveAs");
    w<gui::TextBox>("TextBox_SaveGameAs").setText("Taken");
    click("Button_SaveGameAs_Save");
    runFrames(2);
    EXPECT_EQ(readFile(taken), "another game");
    EXPECT_EQ(screen->saveName(), "Second Try");
    EXPECT_EQ(w<gui::TextUser>("Label_Win_Design_Error").getText().rfind("The game could not be saved.", 0), 0u);

    click("Button_GameMenu_SaveGUI");
    click("Button_GameMenu_SaveGUI");
    EXPECT_EQ(fake->layoutRecords, (std::vector<bool>{true, false}));
    EXPECT_EQ(value("SELECT COUNT(*) FROM PlayerActions WHERE RecentReport = 'Saved the window places'"), "2");
    EXPECT_FALSE(w("Game_MenuPanel").getVisible());

    click("Button_GameMenu_Return_Menu");
    runFrames(5);
    EXPECT_EQ(fake->states, std::vector<std::string>{"MenuState"});
    click("Button_GameMenu_Exit");
    EXPECT_EQ(fake->shutdowns, 1);
}

// A save that fails says so and keeps the player in the studio with the game open.
TEST_F(StudioFixture, FailedSaveIsReportedAndKeepsTheStudio) {
    enterStudio();
    // A folder where the save file should go.
    std::filesystem::create_directories(gd->saveFolder() + "Blocked.db");
    gd->savePath = gd->saveFolder() + "Blocked.db";
    click("Button_GameMenu_Return_Menu");
    runFrames(6);
    EXPECT_TRUE(fake->states.empty());
    EXPECT_EQ(fake->sounds, std::vector<std::string>{"Error"});
    EXPECT_EQ(w<gui::TextUser>("Label_Win_Design_Error").getText().rfind("The game could not be saved.", 0), 0u);

    // A layout that cannot be kept (a file where its folder should be) is said so: the
    // menu stays, no Success, no action logged, the shipped layout stays in use.
    writeFile(user + "GuiSheets", "a file where the folder should be");
    fake->sounds.clear();
    w("Game_MenuPanel").show();
    click("Button_GameMenu_SaveGUI");
    EXPECT_EQ(w<gui::TextUser>("Label_Win_Design_Error").getText(), fake->words.at(28000));
    EXPECT_EQ(fake->sounds, std::vector<std::string>{"Error"});
    EXPECT_TRUE(w("Game_MenuPanel").getVisible());
    EXPECT_FALSE(fake->layouts.rnd);
    EXPECT_EQ(value("SELECT COUNT(*) FROM PlayerActions WHERE RecentReport = '" + fake->words.at(17000) + "'"), "0");
}

// Go walks the steps that wait for no action: the chain's voice is numbered by the new
// step's offset; end steps mark their chain finished (not the cannot-modify branch).
TEST_F(StudioFixture, GoAdvancesTheTutorialChains) {
    struct Row {
        int step, next;
        const char* voice;
    };
    const Row rows[] = {
        {104, 105, "MT_TA-104-11.ogg"},      {13001, 13005, "TA_ComponentMod-6.ogg"},
        {13002, 13003, "TA_ComponentMod-4.ogg"}, {15012, 15013, "TA_ADComp-14.ogg"},
        {16011, 16012, "TA_ADCar-13.ogg"},    {17001, 17003, "TA_Outsourcing-4.ogg"},
        {17002, 17003, "TA_Outsourcing-4.ogg"}, {18004, 18005, "TA_ContractsA-6.ogg"},
        {14001, 14001, nullptr},             {15003, 15003, nullptr},
    };
    enterStudio();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.step);
        fake->voices.clear();
        screen->setTutorialStep(r.step);
        w("Window_TutorialNormal").show();
        click("Button_TutorialStuff_TutorialNormalGo");
        EXPECT_FALSE(w("Window_TutorialNormal").getVisible());
        EXPECT_EQ(screen->tutorialStep(), r.next);
        EXPECT_EQ(fake->voices, r.voice ? std::vector<std::string>{r.voice} : std::vector<std::string>{});
    }
    const std::pair<int, const char*> ends[] = {{15014, "ADComp1"}, {16014, "ADCar1"}, {17010, "Outsource1"},
                                                {18005, "Contracts1"}};
    for (const auto& [step, chain] : ends) {
        SCOPED_TRACE(chain);
        fake->step = step;
        screen->setTutorialStep(step);
        screen->advanceTutorial();
        EXPECT_EQ(screen->tutorialStep(), -1);
        EXPECT_EQ(fake->step, -1);
        EXPECT_TRUE(gd->getFinishedTutorial(chain));
    }
    screen->tutorialChains().componentModLocked = true;
    screen->setTutorialStep(13006);
    screen->advanceTutorial();
    EXPECT_EQ(screen->tutorialStep(), -1);
    EXPECT_FALSE(gd->getFinishedTutorial("ComponentMod1")) << "the cannot-modify branch stays unfinished";
}

// Closing an assisted window too early rewinds the main tutorial to the window's first
// step; with tutorials off the hooks do nothing.
TEST_F(StudioFixture, AssistedWindowsRewindTheMainTutorial) {
    struct Row {
        const char* window;
        int step, after;
        std::vector<int> highlights;  // when shown, then when hidden
    };
    const Row rows[] = {
        {"Win_Design_Chassis_Assisted", 103, 101, {100}},
        {"Win_Design_Chassis_Assisted", 105, 101, {104, 100}},
        {"Win_Design_Chassis_Assisted", 106, 106, {}},
        {"Win_Design_Engine_Assisted", 108, 106, {105}},
        {"Win_Design_Gearbox_Assisted", 112, 110, {109}},
        // No chassis, engine and gearbox under design: step 113 cannot stay.
        {"Win_Design_Gearbox_Assisted", 113, 110, {112, 109}},
        {"Win_Design_Auto_Assisted", 200, 151, {150}},
    };
    enterStudio();
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.window) + " " + std::to_string(r.step));
        fake->highlightedSteps.clear();
        screen->setTutorialStep(r.step);
        w(r.window).show();
        w(r.window).hide();
        EXPECT_EQ(screen->tutorialStep(), r.after);
        EXPECT_EQ(fake->highlightedSteps, r.highlights);
    }
    fake->video.tutorials = false;
    screen->setTutorialStep(103);
    w("Win_Design_Chassis_Assisted").show();
    w("Win_Design_Chassis_Assisted").hide();
    EXPECT_EQ(screen->tutorialStep(), 103);
}

// The research tree lists per kind the next locked components, one per year in year
// order, with their needs in green when met and in the warning colour when not.
TEST_F(StudioFixture, ResearchTreeShowsWhatResearchOpensNext) {
    newGameData();
    ASSERT_TRUE(makeGame("Studio", 1960, 1));
    gd->run("UPDATE CompanyList SET DESIGN_CHASSIS = 40 WHERE ID = 0", {});
    for (const char* table : {"ChassisFrameComponents", "SuspensionComponents", "DrivetrainComponents"})
        gd->run(std::string("DELETE FROM ") + table, {});
    const char* rows[] = {
        "INSERT INTO ChassisFrameComponents (Picture, Year, SkillReq, playerUnlocked) VALUES ('late.dds', 1970, 10, 0)",
        "INSERT INTO ChassisFrameComponents (Picture, Year, SkillReq, playerUnlocked) VALUES ('hard.dds', 1965, 50, 0)",
        "INSERT INTO ChassisFrameComponents (Picture, Year, SkillReq, playerUnlocked) VALUES ('easy.dds', 1965, 5, 0)",
        "INSERT INTO ChassisFrameComponents (Picture, Year, SkillReq, playerUnlocked) VALUES ('open.dds', 1975, 5, 1)",
        "INSERT INTO SuspensionComponents (Picture, Year, SkillReq, playerUnlocked) VALUES ('same.dds', 1965, 0, 0)",
        "INSERT INTO DrivetrainComponents (Picture, Year, SkillReq, playerUnlocked) VALUES ('skill.dds', 1950, 90, 0)",
        "INSERT INTO DrivetrainComponents (Picture, Year, SkillReq, playerUnlocked) VALUES ('free.dds', 1950, 40, 0)",
    };
    for (const char* sql : rows) gd->run(sql, {});
    screen = std::make_unique<StudioScreen>(*fake, *gd);
    ASSERT_TRUE(screen->enter());
    click("Button_UpperPanel_ResearchTeams");
    auto image = [&](const char* slot) {
        return w<gui::Image>(std::string("Image_ResearchTreeChassis_") + slot).getImageName();
    };
    EXPECT_EQ((std::vector<std::string>{image("Current"), image("Next"), image("NextTwo"), image("NextThree")}),
              (std::vector<std::string>{"button_skill.dds", "button_easy.dds", "button_late.dds", "button_Blank.dds"}));
    auto label = [&](const std::string& name) -> gui::TextUser& { return w<gui::TextUser>("Label_ResearchTreeChassis_" + name); };
    EXPECT_EQ(label("OurDesignSkills").getText(), "Our design skill: 40.00");
    EXPECT_EQ(label("CurrentDesignReq").getText(), "Skill needed: 90.00");
    EXPECT_EQ(label("CurrentYearReq").getText(), "Available from: 1950");
    EXPECT_EQ(label("NextYearReq").getText(), "Available from: 1965");
    EXPECT_EQ(label("NextThreeDesignReq").getText(), "");
    const gui::ColourValue warning(1.0f, 0.7f, 0.7f, 1.0f);
    EXPECT_EQ(label("CurrentDesignReq").getTextSegments().at(0).colour, warning);
    EXPECT_EQ(label("CurrentYearReq").getTextSegments().at(0).colour, gui::ColourValue::Green);
    EXPECT_EQ(label("NextDesignReq").getTextSegments().at(0).colour, gui::ColourValue::Green);
    EXPECT_EQ(label("NextYearReq").getTextSegments().at(0).colour, warning);
    EXPECT_TRUE(screen->windowGroupReady(3));
}

// A need is met when it is not above what the company has: a skill of exactly 40 is green and 40.5 is not; the
// current year 1960 is green and 1961 is not.
TEST_F(StudioFixture, ResearchTreeNeedsAtTheirBounds) {
    newGameData();
    ASSERT_TRUE(makeGame("Studio", 1960, 1));
    gd->run("UPDATE CompanyList SET DESIGN_CHASSIS = 40 WHERE ID = 0", {});
    for (const char* table : {"ChassisFrameComponents", "SuspensionComponents", "DrivetrainComponents"})
        gd->run(std::string("DELETE FROM ") + table, {});
    gd->run("INSERT INTO ChassisFrameComponents (Picture, Year, SkillReq, playerUnlocked) VALUES ('edge.dds', 1960, "
            "40.5, 0), ('soon.dds', 1961, 40, 0)",
            {});
    screen = std::make_unique<StudioScreen>(*fake, *gd);
    ASSERT_TRUE(screen->enter());
    click("Button_UpperPanel_ResearchTeams");
    auto label = [&](const std::string& name) -> gui::TextUser& {
        return w<gui::TextUser>("Label_ResearchTreeChassis_" + name);
    };
    ASSERT_EQ(w<gui::Image>("Image_ResearchTreeChassis_Current").getImageName(), "button_edge.dds");
    ASSERT_EQ(w<gui::Image>("Image_ResearchTreeChassis_Next").getImageName(), "button_soon.dds");
    const gui::ColourValue warning(1.0f, 0.7f, 0.7f, 1.0f);
    EXPECT_EQ(label("CurrentDesignReq").getTextSegments().at(0).colour, warning);
    EXPECT_EQ(label("CurrentYearReq").getTextSegments().at(0).colour, gui::ColourValue::Green);
    EXPECT_EQ(label("NextDesignReq").getTextSegments().at(0).colour, gui::ColourValue::Green);
    EXPECT_EQ(label("NextYearReq").getTextSegments().at(0).colour, warning);
}

// The body dialog keeps a body under a plain name, never over a kept one; the name box
// takes plain file-name characters only.
TEST_F(StudioFixture, SaveCarDialogKeepsABodyOnce) {
    enterStudio();
    screen->openSaveCarDialog();
    EXPECT_TRUE(w("Win_Design_Car_Body_SaveCar").getVisible());
    click("Button_SaveCar");
    EXPECT_FALSE(w("Win_Design_Car_Body_SaveCar").getVisible()) << "no body in the room: nothing to keep";

    body::SavedBody body;
    body.vehicleType = "Sedan";
    body.body.mesh = "body_sedan_mk3.mesh";
    screen->bodyOfScene = [&] { return std::optional<body::SavedBody>(body); };
    auto keep = [&](const std::string& name) {
        screen->openSaveCarDialog();
        auto& box = w<gui::TextBox>("TextBox_SaveCar");
        for (char c : name) box.typeCharacter(static_cast<char32_t>(c));
        click("Button_SaveCar");
    };
    keep("My.Car");
    EXPECT_FALSE(w("Win_Design_Car_Body_SaveCar").getVisible());
    const std::string file = user + "SavedCars/Sedan_MyCar.car";
    ASSERT_TRUE(os::fileExists(file)) << "the point is not typed";
    const std::string first = readFile(file);
    body.drag = 0.9f;
    keep("MyCar");
    EXPECT_TRUE(w("Win_Design_Car_Body_SaveCar").getVisible());
    EXPECT_TRUE(w("Label_SaveCar_Warning").getVisible());
    EXPECT_EQ(w<gui::TextUser>("Label_SaveCar_Warning").getText(), fake->words.at(2603));
    EXPECT_EQ(readFile(file), first);
    click("Button_DontCar");
    EXPECT_FALSE(w("Win_Design_Car_Body_SaveCar").getVisible());
    // The next body's dialog opens without the last one's warning.
    screen->openSaveCarDialog();
    EXPECT_FALSE(w("Label_SaveCar_Warning").getVisible());
    click("Button_DontCar");
    // A folder that cannot take the file is said so, and the dialog stays for another try.
    std::filesystem::remove_all(user + "SavedCars");
    writeFile(user + "SavedCars", "a file where the folder should be");
    keep("Elsewhere");
    EXPECT_TRUE(w("Win_Design_Car_Body_SaveCar").getVisible());
    EXPECT_TRUE(w("Label_SaveCar_Warning").getVisible());
    EXPECT_EQ(w<gui::TextUser>("Label_SaveCar_Warning").getText(), fake->words.at(28004));
}

// The marque combos list the company's name, then its marques by name, in the
// fixed-width font; each build starts on the company's name.
TEST_F(StudioFixture, MarqueCombosListTheCompanyThenItsMarques) {
    enterStudio();
    const std::string company = gd->getCompanyNameByID(0);
    auto items = [this](const char* combo) {
        std::vector<std::string> names;
        for (gui::ListItem* item : w<gui::ComboBox>(combo).getItemList()) names.push_back(item->getText());
        return names;
    };
    struct Visit {
        const char* what;
        std::vector<std::string> marques;  // owned by the player, added before the visit
        std::vector<std::string> listed;
    };
    const Visit visits[] = {
        {"no marques", {}, {company}},
        {"three marques", {"Zephyr", "Atlas", "Meridian"}, {company, "Atlas", "Meridian", "Zephyr"}},
    };
    int id = 900;
    // A rival's marque and a closed one of the player's are never offered.
    gd->run("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID) VALUES (898, 'Rival Marque', 1, 1)", {});
    gd->run("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID) VALUES (899, 'Closed Marque', -1, 0)", {});
    for (const Visit& v : visits) {
        SCOPED_TRACE(v.what);
        for (const std::string& m : v.marques)
            gd->run("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID) VALUES (" + std::to_string(++id) +
                        ", '" + m + "', 1, 0)",
                    {});
        screen->exit();
        ASSERT_TRUE(screen->enter());
        for (const char* combo : kMarqueCombos) EXPECT_EQ(items(combo), v.listed) << combo;
        // The assisted component windows show the company's name; the build windows and the
        // assisted vehicle choose theirs as their designs start.
        for (int i : {5, 6, 7}) EXPECT_EQ(w<gui::ComboBox>(kMarqueCombos[i]).getText(), company) << kMarqueCombos[i];
        for (int i : {0, 1, 2, 3, 4})
            EXPECT_EQ(w<gui::ComboBox>(kMarqueCombos[i]).getSelectedItem(), nullptr) << kMarqueCombos[i];
        EXPECT_EQ(w<gui::ComboBox>(kMarqueCombos[2]).getItem(0)->getTextSegments().at(0).font, "Mono.12");
    }
    // Each component build window opens on the company's name, whatever was chosen before.
    for (const auto& [open, combo] : {std::pair<const char*, const char*>{"Button_Design_Chassis_EST_Build",
                                                                          "Combo_Design_Chassis_CarMarquee"},
                                      {"Button_Design_Engine_EST_Build", "Combo_Design_Engine_CarMarquee"},
                                      {"Button_Design_GearBox_EST_Build", "Combo_Design_GearBox_CarMarquee"}}) {
        SCOPED_TRACE(open);
        w<gui::ComboBox>(combo).selectItem(2);
        click(open);
        EXPECT_EQ(w<gui::ComboBox>(combo).getText(), company);
    }
    // So does the vehicle designer when it comes up afresh.
    w<gui::ComboBox>("Combo_Design_Car_CarMarquee").selectItem(2);
    screen->toggleBodyDesignPanels("Button_Design_Start_Auto_OK");
    EXPECT_EQ(w<gui::ComboBox>("Combo_Design_Car_CarMarquee").getText(), company);
}

// The trading window's filters: the no-filter entry, then the catalogue's names of the
// year whatever the company's skill; the sort orders; all on their first entry, chosen
// before anyone listens. The contract request filters start with nothing chosen.
TEST_F(StudioFixture, TradingAndRequestFiltersAreFilledAtConstruction) {
    enterStudio();
    for (const char* t : {"DrivetrainComponents", "LayoutComponents", "GearboxComponents", "CarTypes"})
        gd->run(std::string("DELETE FROM ") + t, {});
    // Rear Drive needs more skill than any designer has, Front Drive comes after 1960.
    gd->run("INSERT INTO DrivetrainComponents (Name, Year, Death, SkillReq, playerUnlocked) VALUES "
            "('Rear Drive', 1900, 2000, 900, 0), ('Front Drive', 1970, 2000, 0, 0)", {});
    gd->run("INSERT INTO LayoutComponents (Name, Year, Death, SkillReq, playerUnlocked) VALUES "
            "('Vee', 1900, 2000, 0, 0), ('Inline', 1900, 2000, 0, 0), ('Radial', 1900, 2000, 5000, 0)", {});
    gd->run("INSERT INTO CarTypes (CarType, Year, Death) VALUES ('Sedan', 1900, 2000), ('Racer', 1961, 2000)", {});
    screen->exit();
    ASSERT_TRUE(screen->enter());
    const std::string all = fake->getWord(1814);
    auto items = [this](const char* combo) {
        std::vector<std::string> names;
        for (gui::ListItem* item : w<gui::ComboBox>(combo).getItemList()) names.push_back(item->getText());
        return names;
    };
    struct Filter {
        const char* combo;
        std::vector<std::string> listed;
    };
    const Filter filters[] = {
        {"Combo_Contract_Chassis_Drivetrain", {all, "Rear Drive"}},
        {"Combo_Contract_Engine_Layout", {all, "Inline", "Vee"}},
        {"Combo_Contract_GearBoxType", {all}},  // no gearbox type in the catalogue
        {"Combo_Contract_VehicleType", {all, "Sedan"}},
    };
    for (const Filter& f : filters) EXPECT_EQ(items(f.combo), f.listed) << f.combo;
    const std::pair<const char*, std::size_t> sorts[] = {{"Combo_Contract_Chassis_SortBy", 8},
                                                         {"Combo_Contract_Engine_SortBy", 11},
                                                         {"Combo_Contract_GearBox_SortBy", 10},
                                                         {"Combo_Contract_Vehicle_SortBy", 20}};
    for (const auto& [combo, count] : sorts) {
        EXPECT_EQ(items(combo).size(), count) << combo;
        EXPECT_EQ(w<gui::ComboBox>(combo).getText(), all) << combo;
    }
    EXPECT_EQ(items("Combo_Contract_Engine_SortBy").at(3), fake->getWord(12542));

    EXPECT_EQ(items("Combo_ContractRequest_Type").size(), 4u);
    EXPECT_EQ(items("Combo_ContractRequest_Cats").size(), 7u);
    for (const char* combo : {"Combo_ContractRequest_Type", "Combo_ContractRequest_Cats"})
        EXPECT_EQ(w<gui::ComboBox>(combo).getSelectedItem(), nullptr) << combo;

    // The modify windows take their words with the trading window's, when group 2 is first set up.
    auto textOf = [&](const char* name) { return w<gui::TextUser>(name).getText(); };
    EXPECT_EQ(textOf("Button_ModVehicle_NewModelYear"), "");
    screen->initWindowGroup(2);
    EXPECT_EQ(w<gui::Window>("Win_Mod_Contract").getTitleBarText(),
              fake->getWord(750) + "/" + fake->getWord(13821) + "/" + fake->getWord(13817));
    EXPECT_EQ(textOf("Button_ModVehicle_NewModelYear"), fake->getWord(2254));
    EXPECT_EQ(textOf("Label_Design_Engine_ModifyEngineInfo_ReliabityRating"), fake->getWord(868) + ":");
    EXPECT_EQ(textOf("Label_Contract_Specs_Chassis_EngineLength"), fake->getWord(729) + " ");
    EXPECT_EQ(textOf("Button_Engine_ModifyEngineInfo_View"), fake->getWord(12671));
    EXPECT_EQ(textOf("Button_Engine_ModifyEngineInfo_Redesign"), fake->getWord(2414));
    // Leaving and coming back keeps them.
    screen->exit();
    ASSERT_TRUE(screen->enter());
    screen->initWindowGroup(2);
    EXPECT_EQ(textOf("Button_Chassis_ModifyChassisInfo_Redesign"), fake->getWord(2414));
}

// The studio writes its drop-down entries and texts in black: every drop-down of the
// shipped sheet is a light box, and its entries and shown text, the marque, filter and sort
// entries and the start windows' prompts among them, take the colour that stands out on it.
TEST_F(StudioFixture, DropDownTextsStandOutOnTheirBoxes) {
    enterStudio();
    for (unsigned g = 1; g <= 15; ++g) screen->initWindowGroup(g);
    for (const char* combo : {kMarqueCombos[0], kMarqueCombos[4], "Combo_Contract_Engine_SortBy",
                              "Combo_Contract_VehicleType", "Combo_ContractRequest_Cats", "Combo_ViewParts_OrderBy"}) {
        auto& box = w<gui::ComboBox>(combo);
        ASSERT_GT(box.getNumberOfItems(), 0) << combo;
        EXPECT_EQ(box.getItem(0)->getTextSegments().at(0).colour, gui::ColourValue::Black) << combo;
    }
    std::vector<std::string> wrong;
    std::size_t boxes = 0;
    std::function<void(gui::Widget&)> walk = [&](gui::Widget& w) {
        if (auto* combo = dynamic_cast<gui::ComboBox*>(&w)) {
            ++boxes;
            if (w.getSkinTypeName() != "Paper") wrong.push_back(w.getName() + " is on the dark skin");
            const gui::ColourValue& stands = common::boxTextColour(*combo);
            // A text set without a colour (a plain text) takes the box's own.
            if (!(combo->getDefaultColor() == stands)) wrong.push_back(w.getName() + " writes plain texts light");
            for (gui::ListItem* item : combo->getItemList())
                for (const gui::TextSegment& t : item->getTextSegments())
                    if (!(t.colour == stands)) wrong.push_back(w.getName() + " entry " + item->getText());
            for (const gui::TextSegment& t : combo->getTextSegments())
                if (!t.text.empty() && !(t.colour == stands)) wrong.push_back(w.getName() + " text " + t.text);
        }
        for (gui::Widget* child : w.getChildren()) walk(*child);
    };
    walk(*screen->sheet());
    EXPECT_GT(boxes, 0u);
    std::string all;
    for (const std::string& x : wrong) all += x + "\n";
    EXPECT_TRUE(wrong.empty()) << all;
}

// The studio writes its design names and slider figures in black: their boxes are light
// boxes, and every text the studio writes into a text box takes the colour that stands out on
// it (light on the dark boxes of the other figures), as does what the player types.
TEST_F(StudioFixture, NameAndFigureBoxesStandOutOnTheirBoxes) {
    enterStudio();
    for (unsigned g = 1; g <= 15; ++g) screen->initWindowGroup(g);
    // What writes the boxes: the designers' figures, the refit and save-body windows, the start
    // and assisted windows of every kind (the vehicle's start window resets the vehicle's
    // names), the random names, the vehicle's figures.
    studio::DesignerPanels& designers = *screen->designerPanels();
    designers.startChassis({"Frame One", 0, 0, 0, 0});
    designers.estimateEngineDesign();
    designers.estimateGearboxDesign();
    gd->run("INSERT INTO CarInfo (Car_ID, Company_ID, Name, Trim, Gearbox_ID, Status, Completion_Time, YearBuilt, "
            "MilContract, NewGenerationCreated) VALUES (9001, 0, 'Zephyr', 'B', 77, 1, 0, 1958, 0, 0)",
            {});
    designers.openRefitWindow(2, 77, "Crash Box");
    screen->openSaveCarDialog();
    for (const char* button :
         {"Button_Design_Chassis", "Button_Design_Chassis_DesignPicker_Advance", "Button_Design_Engine",
          "Button_Design_Engine_DesignPicker_Advance", "Button_Design_GearBox", "Button_Design_Gearbox_DesignPicker_Advance",
          "Button_Design_Chassis", "Button_Design_Chassis_DesignPicker_Assisted", "Button_Design_Engine",
          "Button_Design_Engine_DesignPicker_Assisted", "Button_Design_GearBox", "Button_Design_Gearbox_DesignPicker_Assisted",
          "Button_Design_Chassis_RandomName", "Button_Design_Engine_RandomName", "Button_Design_GearBox_RandomName",
          "Button_Design_Auto", "Button_Design_Auto_DesignPicker_Advance", "Button_Design_Auto",
          "Button_Design_Auto_DesignPicker_Assisted", "Button_Design_Car_RandomName"})
        click(button);
    VehicleDesignInputs inputs;
    screen->vehicleDesigner()->gatherVehicleDesignInputs(inputs);

    const std::set<std::string> names = {
        "TextBox_Design_Start_Chassis_Name",    "TextBox_Design_Start_Engine_Name",
        "TextBox_Design_Start_Gearbox_Name",    "TextBox_Design_Start_Auto_Name",
        "TextBox_Assisted_Chassis_ChassisName", "TextBox_Design_Engine_EngineName_Assisted",
        "TextBox_Design_GearBox_GearBoxName_Assisted", "TextBox_Design_Car_CarName_Assisted",
        "TextBox_Design_Chassis_ChassisName",   "TextBox_Design_Engine_EngineName",
        "TextBox_Design_GearBox_GearBoxName",   "TextBox_Design_Car_CarName",
        "TextBox_Refit_NewTrimNameReplace"};
    auto light = [&](const std::string& n) {
        return names.count(n) || n == "TextBox_Design_Car_CarSubName" || n == "TextBox_Design_Car_CarSubName_Assisted" ||
               n == "TextBox_SaveCar" || (n.size() > 4 && n.compare(n.size() - 4, 4, "_Sum") == 0);
    };
    std::vector<std::string> wrong;
    std::size_t written = 0;
    std::function<void(gui::Widget&)> walk = [&](gui::Widget& w) {
        if (auto* box = dynamic_cast<gui::TextBox*>(&w)) {
            const std::string& n = w.getName();
            if (light(n) && w.getSkinTypeName() != "Paper") wrong.push_back(n + " is on the dark skin");
            if (names.count(n) && box->getText().empty()) wrong.push_back(n + " was not written");
            const gui::ColourValue& stands = common::boxTextColour(*box);
            if (!(box->getDefaultColor() == stands)) wrong.push_back(n + " takes typed text in a colour it hides");
            for (const gui::TextSegment& t : box->getTextSegments())
                if (!t.text.empty()) {
                    ++written;
                    if (!(t.colour == stands)) wrong.push_back(n + " shows " + t.text + " in a colour it hides");
                }
        }
        for (gui::Widget* child : w.getChildren()) walk(*child);
    };
    walk(*screen->sheet());
    EXPECT_GT(written, names.size());
    std::string all;
    for (const std::string& x : wrong) all += x + "\n";
    EXPECT_TRUE(wrong.empty()) << all;

    // A kept older layout's dark name box shows its names light.
    w("TextBox_Design_Car_CarName").setSkinType("default");
    click("Button_Design_Car_RandomName");
    EXPECT_EQ(w<gui::TextUser>("TextBox_Design_Car_CarName").getTextSegments().front().colour,
              common::dropDownTextColour());
}

// The text inputs' fonts, at entry (group 0) or from their window group's set-up on: the
// design names and the bore and stroke figures without the player's font offset, the
// notes, figures, prices and model names with it, the save name at 14 with it.
TEST_F(StudioFixture, TextInputsTakeTheirFonts) {
    fake->video.fontSizeOffset = 2;
    enterStudio();
    struct Box {
        unsigned group;
        const char* box;
        const char* font;
    };
    const Box boxes[] = {
        {0, "TextBox_Design_Start_Engine_Name", "Sans.12"},
        {0, "TextBox_Design_Engine_EngineName_Assisted", "Sans.12"},
        {0, "TextBox_Design_Car_CarSubName_Assisted", "Sans.12"},
        {0, "TextBox_Design_Car_CarName_Assisted", "Sans.12"},
        {0, "TextBox_SidePanel_NotepadHead", "Sans.14"},
        {0, "TextArea_SidePanel_NotepadBody", "Sans.14"},
        {0, "TextBox_SaveGameAs", "Sans.16"},
        {0, "TextBox_Design_Engine_Layout_StrokeVal", "Sans.12"},
        {0, "TextBox_Design_Engine_Layout_BoreVal", "Sans.12"},
        {2, "TextBox_Contract_Buy_Amount_Puchase_HowMany", "Sans.14"},
        {2, "TextBox_Contract_Purchase_NameModel", "Sans.14"},
        {2, "TextBox_Contracting_Sell_Purchase", "Sans.14"},
        {3, "TextBox_Design_Chassis_FD_Length_Sum", "Sans.14"},
        {3, "TextBox_Design_Car_Test_Pace_Sum", "Sans.14"},
        {3, "TextBox_ResearchTeam_GearBox", "Sans.14"},
        {13, "TextBox_SaveCar", "Sans.16"},
        {14, "TextBox_ContractRequest_Bid", "Sans.14"},
        {14, "TextBox_Design_Chassis_ChassisName", "Sans.12"},
    };
    for (const Box& b : boxes) {
        screen->initWindowGroup(b.group);
        EXPECT_EQ(w<gui::TextUser>(b.box).getDefaultFont(), b.font) << b.box;
    }
}

// Every entry the studio puts into a drop-down at its entry and in its window groups
// scrolls the open list under the wheel (the entries the sheet file itself holds are the
// sheet's).
TEST_F(StudioFixture, EveryDropDownEntryAnswersTheWheel) {
    enterStudio();
    for (unsigned g = 1; g <= 15; ++g) screen->initWindowGroup(g);
    std::set<std::string> sheetEntries;
    std::function<void(gui::Widget&)> sheetCombos = [&](gui::Widget& w) {
        if (auto* combo = dynamic_cast<gui::ComboBox*>(&w); combo && combo->getNumberOfItems() > 0)
            sheetEntries.insert(w.getName());
        for (gui::Widget* child : w.getChildren()) sheetCombos(*child);
    };
    sheetCombos(*gui::Sheet::loadFromFile(fake->sheets + "RnDState.sheet"));
    std::vector<std::string> deaf;
    std::size_t entries = 0;
    std::function<void(gui::Widget&)> walk = [&](gui::Widget& w) {
        if (auto* combo = dynamic_cast<gui::ComboBox*>(&w); combo && !sheetEntries.count(w.getName()))
            for (gui::ListItem* item : combo->getItemList()) {
                ++entries;
                if (!item->hasWidgetEventHandlers(gui::WIDGET_EVENT_MOUSE_WHEEL)) deaf.push_back(w.getName());
            }
        for (gui::Widget* child : w.getChildren()) walk(*child);
    };
    walk(*screen->sheet());
    deaf.erase(std::unique(deaf.begin(), deaf.end()), deaf.end());
    EXPECT_GT(entries, 100u);
    EXPECT_TRUE(deaf.empty()) << deaf.front();
}

// The assisted vehicle opens with a fresh name, the year's vehicle types and its
// targets at their start, and designs for the year's second type (its only one in a
// year of one); at the main
// tutorial's step 153 it announces that step.
TEST_F(StudioFixture, TheAssistedVehicleOpensOnTheSecondTypeOfTheYear) {
    enterStudio();
    addFinishedDesigns();
    struct Year {
        std::vector<const char*> alive;  // the vehicle types of 1960, by name
        int chosen;
    };
    // The second type, or a year's only one; a year without types chooses none.
    const Year years[] = {{{"Coupe", "Sedan"}, 1}, {{"Coupe"}, 0}, {{}, -1}};
    for (const Year& y : years) {
        SCOPED_TRACE(y.alive.size());
        gd->run("DELETE FROM CarTypes", {});
        gd->run("INSERT INTO CarTypes (CarType, Year, Death, PopularityValue) VALUES ('Racer', 1961, 2000, 0.5)", {});
        for (const char* t : y.alive)
            gd->run(std::string("INSERT INTO CarTypes (CarType, Year, Death, PopularityValue) VALUES ('") + t +
                        "', 1900, 2000, 0.5)",
                    {});
        fake->video.tutorials = true;
        fake->step = 153;
        screen->setTutorialStep(153);
        fake->voices.clear();
        fake->shownSteps.clear();
        click("Button_UpperPanel_Design");
        click("Button_Design_Auto");
        click("Button_Design_Auto_DesignPicker_Assisted");
        EXPECT_TRUE(w("Win_Design_Auto_Assisted").getVisible());
        std::vector<std::string> types;
        for (gui::ListItem* item : w<gui::ComboBox>("Combo_Assisted_Design_Auto_VehicleType").getItemList())
            types.push_back(item->getText());
        EXPECT_EQ(types, std::vector<std::string>(y.alive.begin(), y.alive.end()));
        gui::ListItem* chosen = w<gui::ComboBox>("Combo_Assisted_Design_Auto_VehicleType").getSelectedItem();
        EXPECT_EQ(chosen ? chosen->getIndex() : -1, y.chosen);
        if (y.chosen < 0) {
            // Without a type the targets stay at their start; a chosen type designs the
            // vehicle, whose sliders the targets then show.
            for (const char* bar : {"HScrollBar_Assisted_Auto_Complexity", "HScrollBar_Assisted_Auto_Style",
                                    "HScrollBar_Assisted_Auto_Price"})
                EXPECT_FLOAT_EQ(w<gui::ScrollBar>(bar).getPercentage(), 0.15f) << bar;
        } else {
            EXPECT_EQ(screen->vehicleDesigner()->vehicleChassis.Name, "Frame");
        }
        const std::string name = w<gui::TextBox>("TextBox_Design_Car_CarName_Assisted").getText();
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(w<gui::TextBox>("TextBox_Design_Car_CarName").getText(), name);
        EXPECT_EQ(screen->sheet()->getKeyboardListener(), &w("TextBox_Design_Car_CarName_Assisted"));
        EXPECT_EQ(fake->voices, std::vector<std::string>{"MT_TA-153-22.ogg"});
        EXPECT_EQ(fake->shownSteps, std::vector<int>{153});
        EXPECT_EQ(screen->tutorialStep(), 154);
        w("Win_Design_Auto_Assisted").hide();
    }
}

// Every widget a studio tutorial page stands beside, frames or measures is on the
// studio's sheet, except those of the screens the studio does not carry yet: the
// portfolio's vehicle modification window and the design trading window.
TEST_F(StudioFixture, TutorialPagesPointAtWidgetsOfTheSheet) {
    enterStudio();
    const std::vector<std::string> elsewhere = {
        // the portfolio's vehicle modification
        "Win_Mod_Vehicles", "Button_ModVehicle_Chassis", "Button_ModVehicle_EndProduction", "Button_ModVehicle_Engine",
        "Button_ModVehicle_Gearbox", "Button_ModVehicle_NewModelYear", "Button_ModVehicle_NewTrim",
        "Button_ModVehicle_Ok", "Button_ModVehicle_QuickTrim", "Button_ModVehicle_ViewVehicle",
        "Button_VehicleMod_PageLeft", "Button_VehicleMod_PageRight", "CheckBox_ModVehicle_NewGen_Replace",
        "CheckBox_VehicleMod_ShowDiscontinued", "Combo_VehicleMod_OrderBy", "Label_ModVehicle_ChangeAmount",
        "Label_ModVehicle_NewGen_Replace", "Label_VehicleMod_Page", "Label_VehicleMod_ShowDiscontinued",
        "TextBox_ModVehicle_CarSubName"};
    // Windows made on first use carry their widgets from then on.
    for (unsigned group = 1; group <= 15; ++group) screen->initWindowGroup(group);
    std::vector<std::string> missing;
    for (const std::string& name : TutorialSystem::studioStepWidgets())
        if (!screen->sheet()->findWidget(name, false) &&
            std::find(elsewhere.begin(), elsewhere.end(), name) == elsewhere.end())
            missing.push_back(name);
    EXPECT_EQ(missing, std::vector<std::string>());
}

// The start, picker and assisted windows' buttons answer from their group's set-up on,
// once per visit: a switch bound twice would toggle back at once. The vehicle's switch to
// the advanced designer, with no parts chosen, says so in the error window.
TEST_F(StudioFixture, DesignWindowButtonsAnswerFromTheirGroupsSetUp) {
    enterStudio();
    struct Row {
        unsigned group;
        const char* button;
        const char* widget;  // its visibility flips at the click
    };
    const Row rows[] = {
        {7, "Button_Design_Design_Start_Chassis_Switch_To_Combos", "Panel_Design_Start_Chassis_Selectors"},
        {6, "Button_Design_Design_Start_Engine_Switch_To_Combos", "Panel_Design_Start_Engine_Selectors"},
        {5, "Button_Design_Design_Start_Gearbox_Switch_To_Combos", "Panel_Design_Start_Gearbox_Selectors"},
        {4, "Button_Assisted_Auto_SwitchToAdvance", "Win_Design_Error"},
    };
    for (int visit = 0; visit < 2; ++visit) {
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(r.button) + (visit ? " again" : ""));
            gui::Widget& shown = w(r.widget);
            const bool before = shown.getVisible();
            click(r.button);
            EXPECT_EQ(shown.getVisible(), before) << "before the group";
            screen->initWindowGroup(r.group);
            click(r.button);
            EXPECT_EQ(shown.getVisible(), !before);
        }
        screen->exit();
        ASSERT_TRUE(screen->enter());
    }
}

// The vehicle's group lets window messages through between its blocks: one handled
// there finds the picker's buttons answering and the start window's part buttons not yet.
TEST_F(StudioFixture, WindowMessagesPassBetweenTheVehicleGroupsBlocks) {
    enterStudio();
    std::vector<std::pair<bool, bool>> seen;
    auto answers = [&](const char* button) { return w(button).hasWidgetEventHandlers(gui::WIDGET_EVENT_MOUSE_CLICK); };
    fake->onPump = [&] {
        seen.emplace_back(answers("Button_Design_Auto_DesignPicker_Advance"),
                          answers("Button_Design_Start_Auto_Chassis"));
    };
    screen->initWindowGroup(4);
    fake->onPump = nullptr;
    EXPECT_NE(std::find(seen.begin(), seen.end(), std::make_pair(true, false)), seen.end());
    EXPECT_TRUE(answers("Button_Design_Start_Auto_Chassis"));
}

// The later groups' windows answer only once their group is set up, block after block
// with a window message let through between blocks: a block's widgets are bound in its
// place, the first before a message passes, the last after every message.
TEST_F(StudioFixture, LaterGroupsBindTheirWindowsBlockByBlockWhenSetUp) {
    enterStudio();
    // The body windows' other buttons are the body designer's, which this studio lacks.
    const struct {
        unsigned group;
        const char* first;
        const char* last;
        int messages;  // the group's own and its words'
    } rows[] = {
        {2, "Button_Contract_Chassis_FilterApply", "Button_Refit_NewTrim", 10 + 7},
        {3, "Button_Design_Chassis_Sum_Apply", "Button_ResearchTeam_Apply", 6 + 1},
        {12, "Button_Car_Design_Format_Chassis_PageLeft", "Button_Car_Design_Format_Car_Select", 8},
        {13, "Button_SaveCar", "Button_SaveCar", 5},
        {14, "Button_DeleteConfirm_ModComponent", "Button_Design_Vehicle_GDC_Build", 3},
        {15, "Button_CancelConfirm_DeleteChassis", "Button_RestartProductionSelection", 5},
    };
    auto answers = [&](const char* button) { return w(button).hasWidgetEventHandlers(gui::WIDGET_EVENT_MOUSE_CLICK); };
    EXPECT_FALSE(w<gui::TextBox>("TextBox_Contract_Filer_Chassis_EngineLengthMM").hasTextInputValidator());
    for (const auto& r : rows) {
        SCOPED_TRACE(r.group);
        EXPECT_FALSE(answers(r.first));
        EXPECT_FALSE(answers(r.last));
        std::vector<std::pair<bool, bool>> seen;
        fake->onPump = [&] { seen.emplace_back(answers(r.first), answers(r.last)); };
        screen->initWindowGroup(r.group);
        fake->onPump = nullptr;
        EXPECT_EQ(static_cast<int>(seen.size()), r.messages);
        if (r.group == 13) {
            EXPECT_EQ(seen.front(), std::make_pair(false, false));
            EXPECT_EQ(seen.back(), std::make_pair(true, true));
        } else {
            EXPECT_NE(std::find(seen.begin(), seen.end(), std::make_pair(true, false)), seen.end());
            EXPECT_EQ(std::count(seen.begin(), seen.end(), std::make_pair(true, true)), 0);
        }
        EXPECT_TRUE(answers(r.first));
        EXPECT_TRUE(answers(r.last));
    }
    // The filters, too, come with their group; the paired unit boxes convert once a value is done.
    auto& box = w<gui::TextBox>("TextBox_Contract_Filer_Chassis_EngineLengthMM");
    EXPECT_TRUE(box.hasTextInputValidator());
    EXPECT_TRUE(box.hasWidgetEventHandlers(gui::WIDGET_EVENT_TEXT_DONE));
    EXPECT_FALSE(box.hasWidgetEventHandlers(gui::WIDGET_EVENT_TEXT_TYPED));
}

// The parts window's sort orders come with the trading and modify windows' group: none at
// entry, then the four orders with the first chosen before the order's handler is bound,
// so choosing it reloads nothing.
TEST_F(StudioFixture, PartsOrderComboIsFilledByItsGroup) {
    enterStudio();
    auto& order = w<gui::ComboBox>("Combo_ModParts_OrderBy");
    EXPECT_EQ(order.getNumberOfItems(), 0u);
    screen->initWindowGroup(2);
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < order.getNumberOfItems(); ++i)
        texts.push_back(dynamic_cast<gui::TextUser*>(order.getItem(static_cast<int>(i)))->getText());
    EXPECT_EQ(texts, (std::vector<std::string>{fake->getWord(13941), fake->getWord(132), fake->getWord(2184),
                                               fake->getWord(647)}));
    ASSERT_NE(order.getSelectedItem(), nullptr);
    EXPECT_EQ(order.getSelectedItem()->getIndex(), 0);
    EXPECT_FALSE(w("Win_Mod_Parts").getVisible());
    EXPECT_FALSE(w("Win_Design_Error").getVisible());
}

// The designers' tab window groups: the chassis, engine and vehicle ones let one window
// message through after their words (the chassis words let three through on their way),
// the view-parts and gearbox ones none of their own (the view-parts words let five through).
TEST_F(StudioFixture, DesignerTabGroupsLetOneWindowMessageThrough) {
    enterStudio();
    const std::pair<unsigned, int> rows[] = {{1, 5}, {8, 4}, {9, 1}, {10, 0}, {11, 1}};
    for (const auto& [group, messages] : rows) {
        const int before = fake->pumps;
        screen->initWindowGroup(group);
        EXPECT_EQ(fake->pumps - before, messages) << "group " << group;
    }
}

// Widgets the tutorial pages point at, at work: the start windows' switch between the
// picture selectors and the combos.
TEST_F(StudioFixture, StartWindowSwitches) {
    enterStudio();
    // Their buttons answer once their windows' groups are set up, as opening them does.
    for (unsigned group : {5u, 6u, 7u}) screen->initWindowGroup(group);
    for (const char* kind : {"Chassis", "Engine", "Gearbox"}) {
        SCOPED_TRACE(kind);
        const std::string k = kind;
        gui::Widget& selectors = w("Panel_Design_Start_" + k + "_Selectors");
        gui::Widget& picture = w("Image_Design_Start_" + k + "_Component");
        picture.hide();
        ASSERT_TRUE(selectors.getVisible());
        click("Button_Design_Design_Start_" + k + "_Switch_To_Combos");
        EXPECT_FALSE(selectors.getVisible());
        EXPECT_TRUE(picture.getVisible());
        EXPECT_TRUE(w("Combo_Design_Start_" + k + (k == "Gearbox" ? "_Type" : k == "Engine" ? "_Layout" : "_Frame")).getVisible());
        click("Button_Design_Design_Start_" + k + "_Switch_To_Combos");
        EXPECT_TRUE(selectors.getVisible());
    }
    EXPECT_EQ(w<gui::TextUser>("Button_Design_Design_Start_Chassis_Switch_To_Combos").getText(), fake->getWord(31517));
    // The vehicle start window's captions come with its group.
    screen->initWindowGroup(4);
    EXPECT_EQ(w<gui::TextUser>("Label_Start_Auto_TypeRatings_Info_Year").getText(), fake->getWord(12985));

}

// Entering without the player's layout centres the studio's dialogs, the report browsers
// 20 pixels lower; the designers' tab windows keep their places for the cascade.
TEST_F(StudioFixture, EnteringCentresTheStudiosDialogsOnly) {
    fake->video.autoSaveGUI = true;
    enterStudio();
    auto centred = [&](const char* name) {
        const auto& win = w<gui::Window>(name);
        const gui::Rect client = win.getParent()->getClientRect();
        return gui::Point{std::floor((client.width - win.getWidth()) / 2), std::floor((client.height - win.getHeight()) / 2)};
    };
    for (const char* dialog : {"Win_Design_SliderLoader", "Win_EngineSummery", "Win_Design_Start_Engine"}) {
        EXPECT_FLOAT_EQ(w(dialog).getPosition().x, centred(dialog).x) << dialog;
        EXPECT_FLOAT_EQ(w(dialog).getPosition().y, centred(dialog).y) << dialog;
    }
    if (screen->sheet()->findWidget("Window_WebBrowser_ReportsA", false)) {
        EXPECT_FLOAT_EQ(w("Window_WebBrowser_ReportsA").getPosition().y, centred("Window_WebBrowser_ReportsA").y + 20);
    }
    EXPECT_FLOAT_EQ(w("Win_Design_Engine_Layout").getPosition().x, 205);
    EXPECT_FLOAT_EQ(w("Win_Design_Engine_Layout").getPosition().y, 75);
}

// While a main-tutorial page frames widgets, every frame keeps the windows the page points
// into, and the error window above them, in front of the rest.
TEST_F(StudioFixture, TutorialFramesKeepTheirWindowsInFront) {
    enterStudio();
    fake->video.tutorials = true;
    fake->step = 5;
    screen->setTutorialStep(150);
    auto front = [&] { return screen->sheet()->getWindowsInZOrder().back()->getName(); };
    w<gui::Window>("transparentTutorial").show();
    w("Image_Tutorial_HighlightRed").show();
    w<gui::Window>("Win_View_Parts").show();
    w<gui::Window>("Window_HotKeys").show();
    w<gui::Window>("Window_HotKeys").bringToFront();
    screen->update();
    EXPECT_EQ(front(), "Win_View_Parts");
    w<gui::Window>("Win_Design_Error").show();
    w<gui::Window>("Window_HotKeys").bringToFront();
    screen->update();
    EXPECT_EQ(front(), "Win_Design_Error");
    // Past the main tutorial's pages only the error window is kept up.
    w<gui::Window>("Win_Design_Error").hide();
    screen->setTutorialStep(16005);
    w<gui::Window>("Window_HotKeys").bringToFront();
    screen->update();
    EXPECT_EQ(front(), "Window_HotKeys");
}

// The tutorial window's auto-play box shows the player's choice on entry and keeps a new
// one for the rest of the run.
TEST_F(StudioFixture, TutorialVoiceAutoPlayBoxKeepsTheChoice) {
    fake->setTutorialAutoPlay(false);
    enterStudio();
    auto& box = w<gui::CheckBox>("CheckBox_TutorialStuff_TutorialNormal_AutoPlayAudio");
    EXPECT_FALSE(box.getChecked());
    box.setChecked(true);
    EXPECT_TRUE(fake->tutorialAutoPlay());
    screen->exit();
    ASSERT_TRUE(screen->enter());
    EXPECT_TRUE(w<gui::CheckBox>("CheckBox_TutorialStuff_TutorialNormal_AutoPlayAudio").getChecked());
}
