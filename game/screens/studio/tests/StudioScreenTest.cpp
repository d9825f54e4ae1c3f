// The studio through its sheet's widget tree: entering from the office and going back,
// the upper panel's menus, the way into a design of each kind and mode, hot keys,
// random names, and layouts kept under the player's folder.
#include <fstream>

#include "StudioFixture.h"
#include "core/RandomGenerator.h"
#include "screens/studio/DesignerPanels.h"
#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "gui/List.h"
#include "gui/ListItem.h"
#include "gui/RadioButton.h"
#include "gui/ScrollBar.h"
#include "gui/TextBox.h"
#include "gui/Window.h"
#include "os/Portability.h"

using namespace studio;

namespace {

std::vector<std::string> visibleWindows(const gui::Sheet& sheet) {
    std::vector<std::string> out;
    for (const gui::Window* w : sheet.getWindows())
        if (w->getVisible() && w->getTitleBarVisible() && w->getName().rfind("Window_WebBrowser", 0) != 0)
            out.push_back(w->getName());
    return out;
}

}  // namespace

// The office's button leads in; the return button leads back after the switch delay,
// and a second visit builds the GUI afresh.
TEST_F(StudioFixture, EntersFromTheOfficeAndGoesBack) {
    enterStudio();
    EXPECT_EQ(screen->snapshot().currentYear, 1960);
    EXPECT_EQ(w<gui::TextUser>("Button_UpperPanel_ReturnOffice").getText(), "Return to office");
    EXPECT_EQ(w<gui::Window>("Win_ResearchTeams").getTitleBarText(), "Research teams");
    EXPECT_TRUE(visibleWindows(*screen->sheet()).empty());
    click("Button_UpperPanel_ReturnOffice");
    screen->update();
    EXPECT_TRUE(fake->states.empty()) << "the switch waits for the screen to draw its last frame";
    screen->update();
    EXPECT_EQ(fake->states, std::vector<std::string>{"OfficeState"});
    screen->exit();
    EXPECT_EQ(screen->sheet(), nullptr);
    ASSERT_TRUE(screen->enter());
    EXPECT_EQ(screen->pendingStateName(), "");
    EXPECT_FALSE(w("DesignPanel").getVisible());
}

// Each design kind opens its picker from the design menu; the picker leads to the
// assisted window or to the advanced start window and closes itself.
TEST_F(StudioFixture, DesignMenuLeadsToEachKindsWindows) {
    struct Row {
        const char* button;
        const char* picker;
        const char* modeButton;
        const char* window;
    };
    const Row rows[] = {
        {"Button_Design_Chassis", "Win_Design_Chassis_DesignPicker", "Button_Design_Chassis_DesignPicker_Assisted",
         "Win_Design_Chassis_Assisted"},
        {"Button_Design_Chassis", "Win_Design_Chassis_DesignPicker", "Button_Design_Chassis_DesignPicker_Advance",
         "Win_Design_Start_Chassis"},
        {"Button_Design_Engine", "Win_Design_Engine_DesignPicker", "Button_Design_Engine_DesignPicker_Assisted",
         "Win_Design_Engine_Assisted"},
        {"Button_Design_Engine", "Win_Design_Engine_DesignPicker", "Button_Design_Engine_DesignPicker_Advance",
         "Win_Design_Start_Engine"},
        {"Button_Design_GearBox", "Win_Design_Gearbox_DesignPicker", "Button_Design_Gearbox_DesignPicker_Assisted",
         "Win_Design_Gearbox_Assisted"},
        {"Button_Design_GearBox", "Win_Design_Gearbox_DesignPicker", "Button_Design_Gearbox_DesignPicker_Advance",
         "Win_Design_Start_Gearbox"},
        {"Button_Design_Auto", "Win_Design_Auto_DesignPicker", "Button_Design_Auto_DesignPicker_Assisted",
         "Win_Design_Auto_Assisted"},
        {"Button_Design_Auto", "Win_Design_Auto_DesignPicker", "Button_Design_Auto_DesignPicker_Advance",
         "Win_Design_Start_Auto"},
    };
    enterStudio();
    addFinishedDesigns();
    // A player who has seen the start windows' tutorials: no offer joins the windows.
    for (const char* chain : {"ADComp1", "ADCar1"}) gd->setFinishedTutorial(chain);
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.button) + " / " + r.modeButton);
        click("Button_UpperPanel_Design");
        EXPECT_TRUE(w("DesignPanel").getVisible());
        click(r.button);
        EXPECT_FALSE(w("DesignPanel").getVisible());
        EXPECT_EQ(visibleWindows(*screen->sheet()), std::vector<std::string>{r.picker});
        click(r.modeButton);
        EXPECT_EQ(visibleWindows(*screen->sheet()), std::vector<std::string>{r.window});
        screen->keyPressed(kKeyEscape, false, false);
        EXPECT_TRUE(visibleWindows(*screen->sheet()).empty());
    }
}

// One upper-panel menu at a time; a second press closes it; Escape with nothing to
// close opens the game menu.
TEST_F(StudioFixture, UpperPanelMenusAndEscape) {
    enterStudio();
    click("Button_UpperPanel_Design");
    click("Button_UpperPanel_Sell");
    EXPECT_FALSE(w("DesignPanel").getVisible());
    EXPECT_TRUE(w("SellPanel").getVisible());
    click("Button_UpperPanel_Sell");
    EXPECT_FALSE(w("SellPanel").getVisible());
    screen->keyPressed(kKeyEscape, false, false);
    EXPECT_TRUE(w("Game_MenuPanel").getVisible());
    EXPECT_EQ(w<gui::TextUser>("Button_GameMenu_SaveGUI").getText(), "Keep window places");
    click("Button_GameMenu_Return");
    EXPECT_FALSE(w("Game_MenuPanel").getVisible());
}

// Screen keys switch after the delay; with hot keys off or a tutorial running they do nothing.
TEST_F(StudioFixture, HotKeysSwitchScreensOnlyWhenAllowed) {
    struct Row {
        int key;
        bool disabled;
        int tutorial;
        const char* expected;
    };
    const Row rows[] = {
        {kKeyF1, false, -1, "OfficeState"}, {kKeyF3, false, -1, "WorldMapState"},
        {kKeyF4, false, -1, "FinancialState"}, {kKeyF5, false, -1, "RacingState"},
        {kKeyF6, false, -1, "ShowroomState"}, {kKeyF1, true, -1, ""}, {kKeyF1, false, 3, ""},
    };
    enterStudio();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.key);
        fake->states.clear();
        fake->video.disableHotkeys = r.disabled;
        fake->step = r.tutorial;
        screen->keyPressed(r.key, false, false);
        screen->keyReleased(r.key);
        runFrames();
        EXPECT_EQ(fake->states, r.expected[0] ? std::vector<std::string>{r.expected} : std::vector<std::string>{});
    }
    fake->video.disableHotkeys = false;
    fake->step = -1;
    fake->states.clear();
    int music = 0;
    screen->frameMusic = [&music] { ++music; };
    screen->keyReleased(kKeyF1);
    screen->update();
    EXPECT_TRUE(fake->states.empty()) << "the next frame still draws the studio";
    EXPECT_EQ(music, 1) << "and plays its music";
    screen->update();
    EXPECT_EQ(fake->states, std::vector<std::string>{"OfficeState"}) << "the frame after it switches";
    EXPECT_EQ(music, 1) << "the switching frame does nothing else";
    screen->frameMusic = nullptr;
    screen->keyPressed(kKey1 + 1, true, false);  // Ctrl+2: the engine picker
    EXPECT_TRUE(w("Win_Design_Engine_DesignPicker").getVisible());
    screen->keyReleased(kKeyF2);
    EXPECT_TRUE(w("Win_Design_Error").getVisible());
    EXPECT_EQ(w<gui::TextUser>("Label_Win_Design_Error").getText(), "You are already in the design studio.");
}

// An arrow key held turns the camera each frame and holds back the frame's later work
// (the music comes before it): the side panel stays out and a save waits until the key
// is let go.
TEST_F(StudioFixture, HeldArrowKeyTurnsTheCameraAndHoldsTheFrame) {
    enterStudio();
    int turns = 0;
    screen->turnCamera = [&] {
        ++turns;
        return true;
    };
    gui::Window& side = w<gui::Window>("SidePanel");
    const float closedX = side.getPosition().x;
    gui::EventArgs enter;
    enter.widget = &side;
    side.fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_ENTER, enter);
    screen->pointerAt(gui::Point(100, 300));
    click("Button_GameMenu_Save");
    int music = 0;
    screen->frameMusic = [&music] { ++music; };
    screen->keyPressed(kKeyLeft, false, false);
    for (int i = 0; i < 3; ++i) screen->update();
    EXPECT_EQ(turns, 3);
    EXPECT_EQ(music, 3) << "the music is served before the camera turns";
    screen->frameMusic = nullptr;
    EXPECT_FLOAT_EQ(side.getPosition().x, closedX - 400) << "the panel waits";
    EXPECT_TRUE(fake->sounds.empty()) << "the save waits";
    screen->keyReleased(kKeyLeft);
    screen->update();
    EXPECT_FLOAT_EQ(side.getPosition().x, closedX);
    EXPECT_TRUE(fake->sounds.empty()) << "the message frame first";
    screen->update();
    EXPECT_EQ(fake->sounds, std::vector<std::string>{"Success"});
    EXPECT_EQ(turns, 3) << "no key held, no turn";
}

// A random-name button fills the design's name box and its twin in the other window

// F7 saves after its message and F8 opens Save As; End while typing into a box only
// sounds the error; Alt+1 opens the licensing side of the chassis contracts; Escape
// closes the focused window and hands the keys to the next one.
TEST_F(StudioFixture, SaveKeysEndWhileTypingAndEscapeFocus) {
    enterStudio();
    const std::string name = screen->saveName();
    screen->keyReleased(kKeyF7);
    EXPECT_TRUE(screen->pendingSave().save);
    EXPECT_TRUE(w("Win_Design_Error").getVisible());
    EXPECT_EQ(w<gui::TextUser>("Label_Win_Design_Error").getText(), "Saving " + name + "...");
    runFrames(2);
    EXPECT_FALSE(screen->pendingSave().save);
    EXPECT_EQ(w<gui::TextUser>("Label_Win_Design_Error").getText(), "The game is saved as " + name + ".");
    w("Win_Design_Error").hide();
    screen->keyReleased(kKeyF8);
    EXPECT_TRUE(w("Window_SaveGameAs").getVisible());
    w("Window_SaveGameAs").hide();

    fake->sounds.clear();
    screen->keyReleased(kKeyEnd, true);
    runFrames();
    EXPECT_TRUE(fake->states.empty()) << "End in a text box does not end the month";
    EXPECT_EQ(fake->sounds, std::vector<std::string>{"Error"});
    screen->keyReleased(kKeyEnd, false);
    runFrames();
    EXPECT_EQ(fake->states, std::vector<std::string>{"OfficeState"});

    auto& licence = w<gui::RadioButton>("RadioButton_Radio_Contract_License");
    w<gui::RadioButton>("RadioButton_Radio_Contract_Purchase").select();
    screen->keyPressed(kKey1, false, true);
    EXPECT_TRUE(licence.getSelected());
    EXPECT_FALSE(w("ContractPanel").getVisible());
    for (gui::Window* win : screen->sheet()->getWindows())
        if (win->getTitleBarVisible()) win->hide();

    auto& first = w<gui::Window>("Win_ResearchTeams");
    auto& second = w<gui::Window>("Window_HotKeys");
    first.show();
    second.show();
    screen->sheet()->focusWindow(&second);
    screen->keyPressed(kKeyEscape, false, false);
    EXPECT_FALSE(second.getVisible());
    EXPECT_TRUE(first.getVisible());
    EXPECT_EQ(screen->sheet()->getWindowInFocus(), &first) << "the next window takes the keys";
    screen->keyPressed(kKeyEscape, false, false);
    EXPECT_FALSE(first.getVisible());
}

// The selector lists of the start, designer and assisted windows, the notepad and the
// portfolio, trading and contract-request lists let a second click leave them with no
// choice; the combo boxes beside them are no lists at all.
TEST_F(StudioFixture, PickerAndPortfolioListsAreUnselectable) {
    enterStudio();
    const char* const lists[] = {
        "List_Design_Start_Chassis_Selectors_Frame", "List_Design_Start_Chassis_Selectors_DriveTrain",
        "List_Design_Start_Chassis_Selectors_FrontSuspension", "List_Design_Start_Chassis_Selectors_RearSuspension",
        "List_Design_Start_Engine_Selectors_Layout", "List_Design_Start_Engine_Selectors_Cylinders",
        "List_Design_Start_Engine_Selectors_Fuel", "List_Design_Start_Engine_Selectors_Valve",
        "List_Design_Start_Engine_Selectors_Induction", "List_Design_Start_Gearbox_Selectors_Type",
        "List_Design_Start_Gearbox_Selectors_Gears", "List_Design_Start_Auto_Selectors_Type",
        "List_Design_Start_Chassis_Assisted_Selectors_Frame",
        "List_Design_Start_Chassis_Assisted_Selectors_DriveTrain",
        "List_Design_Start_Chassis_Assisted_Selectors_FrontSuspension",
        "List_Design_Start_Chassis_Assisted_Selectors_RearSuspension", "List_Design_Assisted_Engine_Selectors_Layout",
        "List_Design_Assisted_Engine_Selectors_Cylinders", "List_Design_Assisted_Engine_Selectors_Fuel",
        "List_Design_Assisted_Engine_Selectors_Valve", "List_Design_Assisted_Engine_Selectors_Induction",
        "List_Design_Assisted_Gearbox_Selectors_Type", "List_Design_Assisted_Gearbox_Selectors_Gears",
        "List_SidePanel_Notepad", "List_LoadModableParts", "List_LoadModableVehicles", "List_ViewParts",
        "List_Contract_Models", "List_ContractRequest_Requests", "List_ContractRequest_Part"};
    for (const char* list : lists) EXPECT_TRUE(w<gui::List>(list).getUnselectable()) << list;
    for (const char* combo : {"Combo_Design_Start_Chassis_Frame", "Combo_Design_Start_Engine_Layout",
                              "Combo_Design_Start_Gearbox_Type", "Combo_Design_Start_Auto_Type"})
        EXPECT_EQ(dynamic_cast<gui::List*>(&w(combo)), nullptr) << combo;
}

// The zoom keys move the zoom bar by 0.05 only while the sheet has a keyboard listener
// that is not a visible text box; F7's saving message fits its label, the game menu's the
// whole window;
// Escape leaves a focused window without a title bar (the side panel) in place, since
// nothing else would bring it back, and closes the closable window instead.
TEST_F(StudioFixture, ZoomKeysSavingMessageFitsAndEscapeKeepsTitlelessWindow) {
    enterStudio();
    auto& zoom = w<gui::HScrollBar>("HScrollBar_Zoom_Designer");
    gui::Widget& button = w("Button_UpperPanel_Design");
    gui::Widget& box = w("TextBox_SaveGameAs");
    struct Row {
        const char* what;
        gui::Widget* listener;
        bool boxVisible;
        int key;
        float expected;
    };
    const Row rows[] = {
        {"no listener", nullptr, true, kKeyMinus, 0.5f},
        {"a button listens: minus", &button, true, kKeyMinus, 0.45f},
        {"a button listens: keypad minus", &button, true, kKeyPadMinus, 0.45f},
        {"a button listens: equals", &button, true, kKeyEquals, 0.55f},
        {"a button listens: keypad plus", &button, true, kKeyPadPlus, 0.55f},
        {"a visible text box listens", &box, true, kKeyPadPlus, 0.5f},
        {"a hidden text box listens", &box, false, kKeyMinus, 0.45f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        zoom.setPercentage(0.5f);
        if (r.boxVisible) box.show(); else box.hide();
        screen->sheet()->setKeyboardListener(r.listener);
        screen->keyPressed(r.key, false, false);
        EXPECT_FLOAT_EQ(zoom.getPercentage(), r.expected);
    }
    screen->sheet()->setKeyboardListener(nullptr);

    fake->fits.clear();
    screen->keyReleased(kKeyF7);
    EXPECT_EQ(fake->fits["Label_Win_Design_Error"], 1);
    EXPECT_EQ(fake->fits.count("Win_Design_Error"), 0u);
    runFrames(2);
    // The game menu's Save fits the whole window to the same message.
    fake->fits.clear();
    click("Button_GameMenu_Save");
    EXPECT_EQ(fake->fits["Win_Design_Error"], 1);
    EXPECT_EQ(fake->fits.count("Label_Win_Design_Error"), 0u);
    runFrames(2);
    for (gui::Window* win : screen->sheet()->getWindows())
        if (win->getTitleBarVisible()) win->hide();

    auto& upper = w<gui::Window>("SidePanel");
    ASSERT_FALSE(upper.getTitleBarVisible());
    ASSERT_TRUE(upper.getVisible());
    auto& hotKeys = w<gui::Window>("Window_HotKeys");
    hotKeys.show();
    screen->sheet()->focusWindow(&upper);
    screen->keyPressed(kKeyEscape, false, false);
    EXPECT_FALSE(hotKeys.getVisible());
    EXPECT_TRUE(upper.getVisible());
    EXPECT_FALSE(w("Game_MenuPanel").getVisible());
}

// with the same name; vehicle names never repeat a vehicle that exists.
TEST_F(StudioFixture, RandomNamesFillBothBoxes) {
    enterStudio();
    const std::pair<const char*, std::pair<const char*, const char*>> rows[] = {
        {"Button_Design_Chassis_RandomName", {"TextBox_Assisted_Chassis_ChassisName", "TextBox_Design_Chassis_ChassisName"}},
        {"Button_Assisted_Engine_RandomName",
         {"TextBox_Design_Engine_EngineName_Assisted", "TextBox_Design_Engine_EngineName"}},
        {"Button_Assisted_GearBox_RandomName",
         {"TextBox_Design_GearBox_GearBoxName_Assisted", "TextBox_Design_GearBox_GearBoxName"}},
        {"Button_Assisted_Car_RandomName", {"TextBox_Design_Car_CarName", "TextBox_Design_Car_CarName_Assisted"}},
    };
    for (const auto& [button, boxes] : rows) {
        SCOPED_TRACE(button);
        click(button);
        const std::string first = w<gui::TextBox>(boxes.first).getText();
        EXPECT_FALSE(first.empty());
        EXPECT_EQ(w<gui::TextBox>(boxes.second).getText(), first);
    }
    // The first engine design of the company carries the number 1.
    EXPECT_NE(w<gui::TextBox>("TextBox_Design_Engine_EngineName").getText().find('1'), std::string::npos);
    // The same draw again once a vehicle bears the first name gives another name.
    gd->random().seed(99);
    click("Button_Design_Car_RandomName");
    const std::string first = w<gui::TextBox>("TextBox_Design_Car_CarName").getText();
    gd->run("INSERT INTO CarInfo (Name) VALUES (?)", {first});
    gd->random().seed(99);
    click("Button_Assisted_Car_RandomName");
    const std::string second = w<gui::TextBox>("TextBox_Design_Car_CarName").getText();
    EXPECT_FALSE(second.empty());
    EXPECT_NE(second, first) << "a taken name was offered again";
}

// The help buttons are bound first and one window message goes through before the
// studio's own texts and bindings.
TEST_F(StudioFixture, OneWindowMessagePassesBetweenTheHelpAndTheStudiosOwnSetUp) {
    enterStudio();
    screen->exit();
    fake->pumps = 0;
    fake->pumpsAtFirstWord = -1;
    ASSERT_TRUE(screen->enter());
    EXPECT_EQ(fake->pumpsAtFirstWord, 1);
}

// A kept layout is written under the player's folder and used on the next visit; one
// that lacks a widget the studio needs gives way to the shipped sheet.
TEST_F(StudioFixture, KeptLayoutsLiveInThePlayersFolder) {
    enterStudio();
    w("Win_ResearchTeams").setPosition(40, 50);
    ASSERT_TRUE(screen->keepLayout(false));
    const std::string custom = user + "GuiSheets/Custom_RnDState.sheet";
    EXPECT_TRUE(os::fileExists(custom));
    EXPECT_TRUE(fake->layouts.rnd);
    screen->exit();
    ASSERT_TRUE(screen->enter());
    EXPECT_EQ(screen->sheetFile(), custom);
    EXPECT_EQ(w("Win_ResearchTeams").getPosition().x, 40);
    screen->exit();

    // An older layout without the research teams window, a window the tutorials hook, an
    // assisted window's marque choice or a body panel that moves with the pinned side panel
    // gives way to the shipped sheet.
    const std::string kept = readFile(custom);
    for (const std::string missing : {"Win_ResearchTeams", "Win_Mod_Contract", "Combo_Design_Engine_CarMarquee_Assisted",
                                      "Panel_ListAccessorySelector"}) {
        SCOPED_TRACE(missing);
        std::string text = kept;
        const std::string name = "name=\"" + missing + "\"";
        ASSERT_NE(text.find(name), std::string::npos);
        text.replace(text.find(name), name.size(), "name=\"Something_Else\"");
        writeFile(custom, text);
        ASSERT_TRUE(screen->enter());
        EXPECT_EQ(screen->sheetFile(), fake->sheets + "RnDState.sheet");
        EXPECT_TRUE(logged("lacks '" + missing + "'"));
        EXPECT_EQ(w<gui::Window>("Win_ResearchTeams").getTitleBarText(), "Research teams");
        EXPECT_EQ(w<gui::ComboBox>("Combo_Design_Engine_CarMarquee_Assisted").getText(), gd->getCompanyNameByID(0));
        screen->exit();
    }
    ASSERT_TRUE(screen->enter());
}

// The tutorial frames' window covers the screen on every visit: a kept layout holds the
// 1920 x 1080 of the last visit, which the 1024 x 768 sheet's anchors would stretch by
// 896 x 312 more on each entry.
TEST_F(StudioFixture, TheTutorialFramesWindowCoversTheScreenOnEveryVisit) {
    fake->video.autoSaveGUI = true;
    fake->viewWidth = 1920;
    fake->viewHeight = 1080;
    enterStudio();
    for (int visit = 1; visit <= 3; ++visit) {
        SCOPED_TRACE(visit);
        EXPECT_EQ(screen->sheetFile().find("Custom_") != std::string::npos, visit > 1);
        const gui::Rect frames = w("transparentTutorial").getRect();
        EXPECT_FLOAT_EQ(frames.width, 1920);
        EXPECT_FLOAT_EQ(frames.height, 1080);
        screen->exit();
        ASSERT_TRUE(screen->enter());
    }
}

// Without any sheet the studio asks to go back rather than run on nothing.
TEST_F(StudioFixture, MissingSheetSendsThePlayerBack) {
    newGameData();
    ASSERT_TRUE(makeGame("Studio", 1960, 1));
    fake->sheets = user + "nowhere/";
    screen = std::make_unique<studio::StudioScreen>(*fake, *gd);
    EXPECT_FALSE(screen->enter());
    EXPECT_EQ(screen->sheet(), nullptr);
    screen->keyPressed(kKeyEscape, false, false);
    runFrames();
    EXPECT_EQ(fake->states, std::vector<std::string>{"OfficeState"});
}

// The side panel's chat button and pin follow the render window's width.
TEST_F(StudioFixture, SidePanelLayoutFollowsTheScreenWidth) {
    enterStudio();
    screen->exit();
    for (float width : {1999.f, 2000.f}) {
        SCOPED_TRACE(width);
        fake->width = width;
        ASSERT_TRUE(screen->enter());
        gui::Widget& chat = w("Button_SidePanel_Chat");
        EXPECT_EQ(chat.getPosition().x, width < 2000 ? 10 : 55);
        EXPECT_EQ(w("Button_SidePanel_Pin").getVisible(), width >= 2000);
        screen->exit();
    }
    // On a wide screen the pin keeps the side panel open and shows the unpin picture.
    ASSERT_TRUE(screen->enter());
    EXPECT_EQ(w<gui::Button>("Button_SidePanel_Pin").getImageName(), "sp_PinIcon.dds");
    click("Button_SidePanel_Pin");
    EXPECT_TRUE(fake->pinned);
    EXPECT_EQ(w<gui::Button>("Button_SidePanel_Pin").getImageName(), "sp_UnpinIcon.dds");
    click("Button_SidePanel_Pin");
    EXPECT_FALSE(fake->pinned);
    EXPECT_EQ(w<gui::Button>("Button_SidePanel_Pin").getImageName(), "sp_PinIcon.dds");
    // Entered pinned, the panel stands open once, 400 in from its closed place (not twice
    // over, which left it 800 in), and the body designer's three panels stand 400 further left.
    const char* const bodyPanels[] = {"Panel_LightControls", "Panel_AccessoryControls", "Panel_ListAccessorySelector"};
    std::vector<float> unpinnedX;
    for (const char* p : bodyPanels) unpinnedX.push_back(w(p).getPosition().x);
    screen->exit();
    fake->pinned = true;
    ASSERT_TRUE(screen->enter());
    EXPECT_FLOAT_EQ(w("SidePanel").getPosition().x, screen->sheet()->getWidth() - 15 - 400);
    EXPECT_EQ(w<gui::Button>("Button_SidePanel_Open").getImageName(), "SmallRightArrow.dds");
    EXPECT_EQ(w<gui::Button>("Button_SidePanel_Pin").getImageName(), "sp_UnpinIcon.dds");
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(w(bodyPanels[i]).getPosition().x, unpinnedX[i] - 400) << bodyPanels[i];
}

// The studio carries the panels of every game screen: the side panel slides out under the
// pointer and back when it leaves, its notepad keeps a note in the save, and the money
// strip's buttons swap it for their detail view.
TEST_F(StudioFixture, SidePanelNotepadAndMoneyStrip) {
    enterStudio();
    gui::Window& side = w<gui::Window>("SidePanel");
    const float closedX = side.getPosition().x;
    gui::EventArgs enter;
    enter.widget = &side;
    side.fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_ENTER, enter);
    EXPECT_FLOAT_EQ(side.getPosition().x, closedX - 400);
    screen->pointerAt(gui::Point(side.getPosition().x + 20, side.getPosition().y + 20));
    screen->update();
    EXPECT_FLOAT_EQ(side.getPosition().x, closedX - 400) << "open while the pointer is on it";
    screen->pointerAt(gui::Point(100, 300));
    screen->update();
    EXPECT_FLOAT_EQ(side.getPosition().x, closedX) << "closed once the pointer left it";

    // The arrow over the panel's edge takes the pointer's entry itself: it opens the panel too.
    gui::Widget& arrow = w("Button_SidePanel_Open");
    enter.widget = &arrow;
    arrow.fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_ENTER, enter);
    EXPECT_FLOAT_EQ(side.getPosition().x, closedX - 400);

    click("Button_SidePanel_Notepad");
    EXPECT_TRUE(w("SidePanelNotes").getVisible());
    // The new note's prompt goes when the player clicks into its box.
    auto& head = w<gui::TextBox>("TextBox_SidePanel_NotepadHead");
    ASSERT_EQ(head.getText(), fake->getWord(355));
    head.fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_BUTTON_DOWN);
    EXPECT_EQ(head.getText(), "");
    w<gui::TextBox>("TextBox_SidePanel_NotepadHead").setText("Rivals");
    w<gui::TextBox>("TextArea_SidePanel_NotepadBody").setText("Watch the sedans.");
    click("Button_SidePanel_Notepad_Add");
    EXPECT_EQ(gd->getNotepadList(), std::vector<std::string>{"Rivals"});
    // A headline clicked in the list brings its note back.
    w<gui::TextBox>("TextArea_SidePanel_NotepadBody").setText("");
    auto& notes = w<gui::List>("List_SidePanel_Notepad");
    ASSERT_EQ(notes.getNumberOfItems(), 2u);
    notes.onItemClicked(notes.getItems()[1]);
    EXPECT_EQ(w<gui::TextBox>("TextArea_SidePanel_NotepadBody").getText(), "Watch the sedans.");
    click("Button_SidePanel_Notepad_Close");
    EXPECT_FALSE(w("SidePanelNotes").getVisible());

    EXPECT_EQ(w<gui::TextUser>("Label_BottomPannel_Year").getText(), "1/1960");
    click("Button_BottomPanel_Cash");
    EXPECT_TRUE(w("BottomPanel_Cash").getVisible());
    EXPECT_FALSE(w("BottomPanel").getVisible());
    click("Button_BottomPannel_Back_Cash");
    EXPECT_TRUE(w("BottomPanel").getVisible());
    EXPECT_FALSE(w("BottomPanel_Cash").getVisible());
}

// Entering draws each designer's estimate error from the save's gap and the company's
// design skill of the kind, engine, chassis, gearbox and vehicle in turn: a skill above 75
// draws nothing; else h = (75 - skill) / 100, w = gap + h, offset = (u w - (h + gap) / 2) / 10
// and spread = 5 w. Gap 0.2: chassis 75 gives w 0.2 and spread 1; gearbox 50 gives w 0.45
// and spread 2.25; vehicle 60.5 gives w 0.345 and spread 1.725 (the skill as stored, not its
// whole number); the engine at 76 draws none.
TEST_F(StudioFixture, EntryDrawsTheEstimateErrorsBySkill) {
    newGameData();
    ASSERT_TRUE(makeGame("Studio", 1960, 1));
    gd->run("UPDATE CompanyList SET DESIGN_ENGINE = 76, DESIGN_CHASSIS = 75, DESIGN_TRANSMISSION = 50, "
            "DESIGN_BODY = 60.5 WHERE ID = 0",
            {});
    gd->rndEstimationGap = 0.2f;
    gd->random().seed(7);
    RandomGenerator draws = gd->random();
    screen = std::make_unique<studio::StudioScreen>(*fake, *gd);
    ASSERT_TRUE(screen->enter());
    const double chassisU = draws.nextRealExclusive(1.0), gearboxU = draws.nextRealExclusive(1.0),
                 vehicleU = draws.nextRealExclusive(1.0);
    const DesignerPanels& p = *screen->designerPanels();
    // Slots: 0 chassis, 1 engine, 2 gearbox.
    EXPECT_EQ(p.estimateOffset[1], 0.0f);
    EXPECT_EQ(p.estimateSpread[1], 0.0f);
    EXPECT_FLOAT_EQ(p.estimateSpread[0], 1.0f);
    EXPECT_FLOAT_EQ(p.estimateOffset[0], static_cast<float>((chassisU * 0.2 - 0.1) * 0.1));
    EXPECT_FLOAT_EQ(p.estimateSpread[2], 2.25f);
    EXPECT_FLOAT_EQ(p.estimateOffset[2], static_cast<float>((gearboxU * 0.45 - 0.225) * 0.1));
    const VehicleDesigner& v = *screen->vehicleDesigner();
    EXPECT_FLOAT_EQ(v.vehicleEstimateSpread, 1.725f);
    EXPECT_FLOAT_EQ(v.vehicleEstimateBias, static_cast<float>((vehicleU * 0.345 - 0.1725) * 0.1));

    // A gap of 0.01 or less draws nothing at all.
    screen->exit();
    gd->rndEstimationGap = 0.01f;
    gd->random().seed(7);
    ASSERT_TRUE(screen->enter());
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(screen->designerPanels()->estimateOffset[k], 0.0f);
        EXPECT_EQ(screen->designerPanels()->estimateSpread[k], 0.0f);
    }
    EXPECT_EQ(screen->vehicleDesigner()->vehicleEstimateSpread, 0.0f);
    RandomGenerator untouched;
    untouched.seed(7);
    EXPECT_EQ(gd->random().nextInt(), untouched.nextInt()) << "no number drawn";
}

// Leaving the studio ends the side tutorials under way and records them as seen; the
// component modification chain left on its cannot-modify branch stays unfinished. The
// program's end does the same, without the screen's farewell in the log.
TEST_F(StudioFixture, LeavingEndsTheSideTutorials) {
    enterStudio();
    fake->endingProgram = true;
    StudioScreen::TutorialChains& c = screen->tutorialChains();
    c.componentModRunning = c.componentModLocked = true;
    c.vehicleRunning = c.contractsRunning = true;
    screen->setTutorialStep(16004);
    fake->step = 16004;
    fake->shownSteps.clear();
    screen->exit();
    EXPECT_FALSE(gd->getFinishedTutorial("ComponentMod1"));
    EXPECT_TRUE(gd->getFinishedTutorial("ADCar1"));
    EXPECT_TRUE(gd->getFinishedTutorial("Contracts1"));
    EXPECT_FALSE(gd->getFinishedTutorial("ADComp1")) << "not running, not recorded";
    EXPECT_EQ(screen->tutorialStep(), -1);
    EXPECT_EQ(fake->step, -1);
    EXPECT_EQ(fake->shownSteps, (std::vector<int>{-1, -1, -1}));
    EXPECT_FALSE(logged("Leaving RnDState..."));
    fake->endingProgram = false;
    ASSERT_TRUE(screen->enter());
    screen->exit();
    EXPECT_TRUE(logged("Leaving RnDState..."));
}
