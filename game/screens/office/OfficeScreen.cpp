// The office's life cycle, window construction, frame update, keys, message windows,
// the office objects and the upper panel, and the door, phone and end-turn windows.
#include "screens/office/OfficeScreen.h"

#include "screens/office/MegaContracts.h"
#include "screens/office/MegaManager.h"
#include "screens/office/OfficeBrowserWindows.h"
#include "screens/office/OfficeReportSettings.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "app/GuiTextFitting.h"
#include "base/Log.h"
#include "base/PageEscaping.h"
#include "data/core/GameData.h"
#include "gui/Label.h"
#include "help/OfficeHelp.h"
#include "gui/TextUser.h"
#include "localization/ScreenTexts.h"
#include "screens/common/BottomPanel.h"
#include "screens/common/HelpMenu.h"
#include "screens/common/Notepad.h"
#include "screens/common/SidePanel.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "screens/common/UiServices.h"
#include "screens/office/OfficePeople.h"
#include "screens/office/OfficeServices.h"
#include "screens/office/OfficeTutorials.h"

namespace office {

using common::need;
using common::guiGuarded;

// These twelve names are the same set as the object column of kObjectWords, and
// clickOfficeObject() compares against them as literals, so a renamed or added object has to
// change in all three places. The click code also accepts "DoorKnob" and "filecab_knobs", which
// have no row in either table.
const char* const kOfficeObjects[12] = {"Door",  "Window", "Paperwork", "Paperwork_Bulk", "Newspaper", "Book",
                                        "Phone", "File",   "Safe",      "Clock",          "Computer",  "Radio"};

namespace {

// OIS key codes the office answers.
enum Key {
    // The codes for 1 to 9 and then 0 run without a gap from 0x02 to 0x0B, and digitHotKey()
    // relies on that for its range test and its arithmetic. The function keys are not one block:
    // F11 at 0x57 does not follow F10 at 0x44, so match them singly and not by range.
    kEscape = 0x01, kDigit1 = 0x02, kDigit0 = 0x0B, kReturn = 0x1C, kF1 = 0x3B, kF2 = 0x3C, kF3 = 0x3D, kF4 = 0x3E, kF5 = 0x3F, kF6 = 0x40,
    kF7 = 0x41, kF8 = 0x42, kF9 = 0x43, kF10 = 0x44, kF11 = 0x57,
    kEnd = 0xCF, kNumpadEnter = 0x9C
};

struct ObjectWord {
    const char* object;
    int word;
};
// The hover names of the objects.
const ObjectWord kObjectWords[] = {{"Safe", 2883},     {"Door", 2882},  {"File", 2881},    {"Window", 2880},
                                   {"Paperwork_Bulk", 2884}, {"Computer", 2879}, {"Radio", 2878}, {"Clock", 2877},
                                   {"Phone", 2876},    {"Book", 2875},  {"Newspaper", 2874}, {"Paperwork", 2873}};

// One row gives a button its hover hint, its click handler and its text fitting, because
// createGUI() walks the whole table for each of these. A new button also needs a branch in
// upperPanelClicked(), otherwise its click is received but does nothing and plays no sound.
struct UpperButton {
    const char* button;
    int word;
};
const UpperButton kUpperButtons[] = {
    {"Button_UpperPanel_EndTurn", 325},   {"Button_UpperPanel_Magazine", 11044}, {"Button_UpperPanel_MegaMenu", 2295},
    {"Button_UpperPanel_Menu", 11046},    {"Button_UpperPanel_Memos", 162},      {"Button_UpperPanel_Music", 11048},
    {"Button_UpperPanel_Newspaper", 11049}, {"Button_UpperPanel_Phone", 11050},  {"Button_UpperPanel_Reports", 1294},
    {"Button_UpperPanel_Door", 84},       {"Button_UpperPanel_Safe", 11053},     {"Button_UpperPanel_WorldMap", 73}};

// Windows that leave the room free for clicks when open.
bool letsRoomThrough(const std::string& window) { return window == "SidePanel" || window == "transparentTutorial"; }

}  // namespace

// Picks the room's scene file from its arguments alone. A name stored in the save wins over the
// date; without one, year 1987 and month 4 give "Office1980Spring.scene". The spring lock is
// applied last, so it also acts on a stored name.
std::string officeSceneFor(const std::string& saved, int year, int month, bool lockSpring) {
    static const char* const seasons[] = {"Winter", "Spring", "Summer", "Fall"};
    std::string scene = saved;
    if (scene.empty()) {
        // Integer division drops the last digit of the year before the limits apply, so 1987 gives
        // 1980, 1895 gives 1890 and then 1900, and 2034 gives 2030 and then 2020. Scene names
        // built here therefore stay between Office1900 and Office2020.
        const int decade = std::max(1900, std::min(2020, year / 10 * 10));
        // December belongs to winter together with January and February, but it keeps its own
        // year's decade: December 1989 gives "Office1980Winter.scene", and January 1990 gives
        // "Office1990Winter.scene". Months 3 to 5 are spring, 6 to 8 summer and the rest fall.
        const int season = month == 12 || month <= 2 ? 0 : month <= 5 ? 1 : month <= 8 ? 2 : 3;
        scene = "Office" + std::to_string(decade) + seasons[season] + ".scene";
    }
    // The lock swaps just the season at the end of the name, so the decade or a special prefix
    // survives. A stored name that ends in none of the four seasons is left as it is.
    if (lockSpring)
        for (const char* season : seasons) {
            const std::string tail = std::string(season) + ".scene";
            // The length test comes first because the sizes are unsigned and the subtraction would
            // wrap round for a shorter name. For "Office1950Winter.scene" the tail "Winter.scene"
            // takes 12 of the 22 characters, so the first 10, "Office1950", are kept and
            // "Spring.scene" is added.
            if (scene.size() > tail.size() && scene.compare(scene.size() - tail.size(), tail.size(), tail) == 0) {
                scene = scene.substr(0, scene.size() - tail.size()) + "Spring.scene";
                break;
            }
        }
    return scene;
}

// Stores references and builds nothing; the sheet and its helpers are made in enter() and dropped
// in exit(). The three objects passed in must outlive the screen.
OfficeScreen::OfficeScreen(ScreenServices& services, GameData& data, OfficeData& officeData)
    : s_(services), data_(data), officeData_(officeData) {}
// Defined in this file because its includes complete the types held by the owning pointers, which
// the generated destructor needs in order to delete them.
OfficeScreen::~OfficeScreen() = default;

// Gives null when the services object is not also an OfficeServices. Callers have to allow for
// that: the song list is then empty, the music flags take their defaults, and keepMusicGoing()
// leaves the music alone.
OfficeServices* officeServicesOf(ScreenServices& s) { return dynamic_cast<OfficeServices*>(&s); }

bool OfficeScreen::customLayout() const { return s_.customLayouts().office; }

// The common way to bring up a window. With a custom layout the window keeps the position the
// player gave it, unless alwaysCentre is set, as it is for warnings, notices and the game menu. It
// comes to the front last, so the newest window lies over those opened before it.
void OfficeScreen::place(gui::Window& w, bool alwaysCentre) {
    w.show();
    if (alwaysCentre || !customLayout()) w.center();
    w.bringToFront();
}

// Needs a loaded sheet, since sheet_ is used without a test. The text goes in before the fit, so
// the fitting works on the new words and not the old ones. It serves any named widget that carries
// text: toggleGameMenu() uses it on a button.
void OfficeScreen::setLabel(const std::string& name, const std::string& text, int size, bool fit) {
    gui::Widget& w = need(*sheet_, name);
    common::setText(s_, w, text, size);
    if (fit) s_.fitTextToWidget(&w);
}

// Starts a visit in a fixed order: flags from the last visit are cleared, the windows are built,
// notices and waiting lights are shown, then the tutorials join in. officeReady_ stays false
// throughout, so update() cannot start the next month of a run and objects do not light up before
// the room is complete.
void OfficeScreen::enter() {
    logMessage("Entering OfficeState...");
    data_.saveOnExit = s_.settings().saveOnExit;
    officeReady_ = leaveRequested_ = gameMenuOpen_ = false;
    pendingState_.clear();
    pendingFrames_ = 0;
    pendingSave_ = pendingSaveAs_ = pendingReturnToMenu_ = pendingArmed_ = purgeArmed_ = false;
    overwriteAsked_.clear();
    musicAdvanced_ = false;
    researchRequested_ = 0;
    researchSwitchArmed_ = researchNoticeShown_ = false;
    calcVehicles_.clear();
    // Without an open save the year is 0, which keeps the end-of-timeline tests below and in
    // update() from matching.
    officeYear_ = data_.isOpen() ? data_.getCurrentYear(true) : 0;
    createGUI();
    s_.pumpWindowMessage();
    // Made after createGUI() because setupHelpButtons() works on the finished sheet. exit() drops
    // the helper before the sheet for the same reason.
    help_ = std::make_unique<ui::OfficeHelp>(common::screenHelpServices(s_));
    help_->setupHelpButtons(*sheet_);
    logMessage("Loading Music");
    // The month's summary waits on the desk once, after the last month of a run; coming back
    // from another screen does not open it again. A run that reaches the end of the timeline
    // is still a run here: the notice below stops it, and the summary stays shut.
    const int step = s_.tutorialStep();
    // With tutorials on, the summary is held back during steps 1 to 249: step 12 blocks it, while
    // -1, 0 and 300 let it through. With tutorials off the step does not matter.
    const bool tutorialAllows = !s_.settings().tutorials || step == -1 || step == 0 || (step >= 250 && step <= 999);
    // This just records that the summary is due; the first update() of the visit opens it. The
    // count test keeps it shut in the middle of a run, as 2 or more means further months follow.
    // Row 0 is the "AutoReport" box of the report settings window, so clearing that box stops the
    // summary.
    reportDue_ = data_.monthReportPending && data_.monthsToRun <= 1 && tutorialAllows && data_.isOpen() &&
                 data_.isReportEnabled(0) != 0;
    // Cleared whatever the test above decided, so a summary refused by a tutorial step or by the
    // player's setting does not turn up on a later visit.
    data_.monthReportPending = false;
    logMessage("Made It: 0");
    guiGuarded([&] {
        if (officeYear_ >= 2020 && !data_.fewMoreTurns) {
            auto& window = need<gui::Window>(*sheet_, "Window_ETInfo");
            common::setTitle(s_, window, s_.getWord(2842));
            setLabel("Label_ETInfo", s_.getWord(2843));
            place(window, true);
            // Ends a run that still had months to go. The player has to answer the notice first,
            // and after choosing a few more turns the office waits for a new end-turn order
            // instead of going on with the old count.
            data_.monthsToRun = 0;
        }
        // Comes after the timeline notice, so a month-end or autosave failure is placed in front
        // of it.
        showMonthEndNotices();
    });
    // people_ and tutorials_ are null when the set-up in createGUI() stopped before making them,
    // which is why they are tested here and in the handlers.
    if (people_) people_->enterOffice();
    // Memos and news still waiting light their objects on the desk.
    if (roomLights_) {
        if (data_.newMemoFlag) roomLights_("Paperwork", true);
        if (data_.newspaperGlow) roomLights_("Newspaper", true);
    }
    if (tutorials_) tutorials_->enterOffice();
    s_.pumpWindowMessage();
    // exit() stores the window layout under this same setting, so the centred positions are what
    // gets saved for windows that are not moved during the visit. With a custom layout the
    // player's positions must stand, so nothing is centred.
    if (s_.settings().autoSaveGUI && !customLayout()) guiGuarded([&] { centreAllWindows(); });
    if (data_.saveRepairNotice) {
        // The flag goes down before the message is built, so the notice is given once even if
        // showing it fails.
        data_.saveRepairNotice = false;
        guiGuarded([&] {
            showMessage(s_.getWord(1221), s_.getWord(17317));
            s_.playSound("Error");
        });
    }
    // Set last, after the guarded blocks, so a failure inside one of them still leaves an office
    // that responds. From here update() may start the next month and showObjectHover() may light
    // objects.
    officeReady_ = true;
}

// Centres a fixed list of windows in two halves and pumps the window messages between them. A
// window missing from both lists keeps the position the sheet gives it.
void OfficeScreen::centreAllWindows() {
    static const char* const kFirst[] = {"Window_WebBrowser_ReportsA", "Window_Memos", "Window_MusicPlayer",
                                         "Window_HotKeys", "Window_HR", "Window_Lobbying", "Win_ContractRequest",
                                         "Window_HR_Emp_Info", "Window_MegaManager"};
    static const char* const kThen[] = {"Window_CloneDistro", "Window_WebBrowser_ReportsB", "Window_WebBrowser_Chat",
                                        "Win_BenefitNegotiations", "Win_ContractsNotAssigned",
                                        "Win_Assign_EngineContracting_Factory", "Win_DYK",
                                        "Window_ReportsGeneration_Settings", "Win_RenewedContractRequests",
                                        "Window_PhoneMenu", "Window_DoorMenu"};
    for (const char* w : kFirst) need<gui::Window>(*sheet_, w).center();
    s_.pumpWindowMessage();
    for (const char* w : kThen) need<gui::Window>(*sheet_, w).center();
    // Has to follow the centring above, because centring either report window again would undo its
    // lowered position.
    for (const char* name : {"Window_WebBrowser_ReportsA", "Window_WebBrowser_ReportsB"}) {
        auto& w = need<gui::Window>(*sheet_, name);
        common::lowerReportWindow(*sheet_, w);
    }
}

// Takes the visit down in the reverse sense of createGUI(). The tutorials end and the layout is
// saved while the sheet still exists, the browsers are detached from it next, then the helpers go,
// and the sheet goes after them because they hold references to it.
void OfficeScreen::exit() {
    // The phone's joke waits for this visit alone: if the phone is not opened before the player
    // leaves, it lapses.
    data_.phoneJokePending = false;
    if (s_.hasTutorialVoice() && s_.tutorialVoicePlaying()) s_.stopTutorialVoice();
    if (tutorials_) tutorials_->exitOffice();
    if (s_.settings().autoSaveGUI && sheet_) s_.saveCustomGUILayout(3, sheet_.get(), false);
    // Covers all four browsers, 0 to 3; numbers 2 and 3 are the ones shown in report windows A and
    // B. They must let go before sheet_ is reset, since they were attached to its widgets.
    for (int b = 0; b < 4; ++b) {
        s_.pumpWindowMessage();
        s_.detachBrowser(b);
    }
    help_.reset();
    people_.reset();
    // The order matters for the next three: the tutorials hold a plain pointer to megaContracts_,
    // and megaContracts_ holds a reference to the Mega Manager, so each one goes before the object
    // it uses.
    tutorials_.reset();
    megaContracts_.reset();
    megaManager_.reset();
    sidePanel_.reset();
    bottomPanel_.reset();
    logMessage("Leaving OfficeState...");
    sheet_.reset();
    officeReady_ = false;
}

// Loads the sheet, then binds the handlers inside one guarded block. If that block stops part way,
// what was bound before stays in use and the objects made later stay null. Widgets are mostly
// given their stored values before their change handlers are bound, so filling the windows does
// not write back to the save.
void OfficeScreen::createGUI() {
    logMessage("Creating GUI in OFfice State");
    const std::string standard = s_.sheetFolder() + "Office.sheet";
    const std::string custom = s_.userFolder() + "Settings/Custom_Office.sheet";
    try {
        sheet_ = gui::Sheet::loadFromFile(customLayout() ? custom : standard);
    } catch (const gui::Exception& e) {
        // A broken or missing custom layout falls back on the shipped sheet.
        common::logGuiException(e);
        // With the standard sheet there is nothing left to fall back on, so the error goes up to
        // the caller and the office is not entered.
        if (!customLayout()) throw;
        sheet_ = gui::Sheet::loadFromFile(standard);
    }
    if (customLayout()) {
        // A custom layout written before a widget was added lacks it: the shipped sheet then serves.
        std::unique_ptr<gui::Sheet> shipped = gui::Sheet::loadFromFile(standard);
        // After a failed custom load sheet_ already holds the standard sheet, so the comparison
        // finds nothing missing and the second copy is simply dropped.
        const std::string missing = common::firstWidgetMissingFrom(*shipped, *sheet_);
        if (!missing.empty()) {
            logMessage("The custom office layout lacks " + missing + "; the standard layout is used");
            sheet_ = std::move(shipped);
        }
    }
    sheet_->setSize(s_.viewportWidth(), s_.viewportHeight());
    gui::Sheet& sh = *sheet_;
    s_.pumpWindowMessage();
    guiGuarded([&] {
        // Passes the name of the clicked widget on, so one method can serve a group of buttons and
        // tell them apart by name. An event without a widget gives an empty name. The callback is
        // copied into the handler, which outlives this local helper.
        auto click = [&](const std::string& name, std::function<void(const std::string&)> f) {
            need(sh, name).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK,
                                                 [f](const gui::EventArgs& a) { f(a.widget ? a.widget->getName() : ""); });
        };
        auto changed = [&](const std::string& name, std::function<void(const std::string&)> f) {
            need(sh, name).addKindEventHandler(gui::KIND_EVENT_CHANGED,
                                               [f](const gui::EventArgs& a) { f(a.widget ? a.widget->getName() : ""); });
        };
        auto typed = [&](const std::string& name, std::function<void(const std::string&)> f) {
            need(sh, name).addWidgetEventHandler(gui::WIDGET_EVENT_TEXT_TYPED,
                                                 [f](const gui::EventArgs& a) { f(a.widget ? a.widget->getName() : ""); });
        };
        // Step 7: fonts and validators of the text boxes, then the words.
        for (const char* box : {"TextBox_EndTurnQuestion_Skip", "TextBox_YearJumperYear", "TextBox_YearJumperMonth",
                                "TextBox_Calc_CarPrice_FlatIncrease", "TextBox_Calc_CarPrice_FlatDecrease",
                                "TextBox_Contract_Manage_OrderMore"}) {
            auto& tb = need<gui::TextBox>(sh, box);
            tb.setDefaultFont(s_.getFontName(1, 12));
            // These boxes are read as whole numbers, for example by endTurnClicked() with atoi, so
            // the validator admits digits alone. An empty box is still possible and reads as 0.
            tb.setTextInputValidator(common::acceptDigit);
        }
        need<gui::TextBox>(sh, "TextBox_SidePanel_NotepadHead").setDefaultFont(s_.getFontName(1, 12));
        need<gui::TextBox>(sh, "TextArea_SidePanel_NotepadBody").setDefaultFont(s_.getFontName(1, 12));
        auto& saveAs = need<gui::TextBox>(sh, "TextBox_SaveGameAs");
        saveAs.setDefaultFont(s_.getFontName(1, 14));
        s_.pumpWindowMessage();
        ui::localizeOfficeState(common::screenTextContext(s_, [this] { return customLayout(); }), sh);
        saveAs.setTextInputValidator(acceptSaveNameChar);

        // Step 8: side panel (the shared one, with the office's memos button of its own); it is
        // placed and, when pinned, opened with the final placements of step 34.
        click("Button_SidePanel_Memos", [this](const std::string&) { openMemos(); });
        OfficeServices* os = officeServicesOf(s_);
        const int width = s_.renderWindowWidth();
        // Steps 9, 12, 15: game menu, door, end turn, phone.
        click("Button_GameMenu_Return", [this](const std::string&) { toggleGameMenu(); });
        for (const char* b : {"Button_GameMenu_Return_Menu", "Button_GameMenu_Save", "Button_GameMenu_SaveAs",
                              "Button_SaveGameAs_Save", "Button_GameMenu_SaveGUI"})
            click(b, [this](const std::string& n) { gameMenuClicked(n); });
        click("Button_GameMenu_Exit", [this](const std::string&) { exitGameClicked(); });
        click("Button_GameMenu_Apply", [this](const std::string& n) { applyGameMenuSettings(n); });
        click("Button_GameMenu_PurgeData", [this](const std::string&) { purgeDataClicked(); });
        // Step 10: tutorials menu.
        for (const char* b : {"Button_UpperPannel_Tutorials", "Button_Tutorial_Exit", "Button_Tutorial_HotKeys",
                              "Button_Tutorial_Video", "Button_Tutorial_Manual", "Button_MenuTutorials_Chat",
                              "Button_MenuTutorials_Localization", "Button_MenuTutorials_StartTutorial",
                              "Button_MenuTutorials_StopTutorial"})
            click(b, [this](const std::string& n) { tutorialMenuClicked(n); });
        need(sh, "Button_MenuTutorials_Chat").show();
        // Start and Stop are two buttons for one setting, and one of them is visible at a time.
        // tutorialMenuClicked() swaps them when the setting changes, so both places must keep the
        // same rule.
        need(sh, "Button_MenuTutorials_StartTutorial").setVisible(!s_.settings().tutorials);
        need(sh, "Button_MenuTutorials_StopTutorial").setVisible(s_.settings().tutorials);
        // Step 11: the browser windows.
        s_.createBrowserWindows(&sh);
        buildBrowserWindows(s_, sh);
        // A new object for each visit starts with its boxes unfilled, so the first opening reads
        // the report switches from the save again and binds its handlers to this visit's sheet.
        reportSettings_ = std::make_unique<ReportSettingsWindow>(s_, data_);
        // Closing report window B leaves its browser on the local video tutorial page.
        need(sh, "Window_WebBrowser_ReportsB")
            .addWidgetEventHandler(gui::WIDGET_EVENT_VISIBLE_CHANGED,
                                   [this](const gui::EventArgs&) { tutorialMenuClicked("Window_WebBrowser_ReportsB"); });
        for (const char* b : {"Button_WebBrowser_ReportsA_Back", "Button_WebBrowser_ReportsA_OpenNewWindow",
                              "Button_WebBrowser_ReportsA_Forward", "Button_WebBrowser_ReportsA_Settings",
                              "Button_WebBrowser_ReportsB_Back", "Button_WebBrowser_ReportsB_OpenNewWindow",
                              "Button_WebBrowser_ReportsB_Forward"})
            click(b, [this](const std::string& n) { reportBrowserClicked(n); });
        s_.pumpWindowMessage();
        for (const char* b : {"Button_DoorMenu_Research", "Button_DoorMenu_RaceTrack", "Button_DoorMenu_Showroom"})
            click(b, [this](const std::string& n) { doorMenuClicked(n); });
        for (const char* b : {"Button_EndTurn_Yes", "Button_EndTurn_No", "Button_EndTurn_MoreTurns",
                              "Button_EndTurn_LessTurns"})
            click(b, [this](const std::string& n) { endTurnClicked(n); });
        for (const char* b : {"Button_PhoneMenu_HR", "Button_PhoneMenu_Government", "Button_PhoneMenu_Contracts"})
            click(b, [this](const std::string& n) { phoneMenuClicked(n); });
        click("Button_YearJumperGO", [this](const std::string&) { yearJumperGoClicked(); });
        click("Button_ETInfo_FewMoreTurns", [this](const std::string&) { fewMoreTurnsClicked(); });
        for (const char* b : {"Button_MonthEndFailed_TryAgain", "Button_MonthEndFailed_Close"})
            click(b, [this](const std::string& n) { monthEndFailedClicked(n); });
        click("Button_ETInfo_Continue", [this](const std::string&) { exitGameClicked(); });
        // Step 13: bottom panel.
        bottomPanel_ = std::make_unique<common::BottomPanel>(s_, data_, sh, 373);
        bottomPanel_->setUp();
        // Step 15: game menu settings from the framework.
        const VideoSettings& v = s_.settings();
        auto& autoSave = need<gui::ComboBox>(sh, "Combo_GameMenu_AutoSave");
        // The stored choice is checked against the number of entries in the sheet's list, so a
        // setting that is out of range leaves the box without a new selection instead of asking
        // for an entry that does not exist.
        if (v.autoSave >= 0 && v.autoSave < static_cast<int>(autoSave.getNumberOfItems())) autoSave.selectItem(v.autoSave);
        need<gui::CheckBox>(sh, "CheckBox_GameMenu_PurgeFiveYearOldReports").setChecked(v.deleteOldReports);
        need<gui::CheckBox>(sh, "CheckBox_GameMenu_LockOfficeToSpring").setChecked(v.lockSeasons);
        need<gui::CheckBox>(sh, "CheckBox_GameMenu_ExitSave").setChecked(v.saveOnExit);
        need<gui::CheckBox>(sh, "CheckBox_GameMenu_DisableHotkeys").setChecked(v.disableHotkeys);
        need<gui::CheckBox>(sh, "CheckBox_GameMenu_AutoSaveGUI").setChecked(v.autoSaveGUI);
        s_.pumpWindowMessage();
        // Steps 16 to 18, 23, 26, 28, 30: the calculator page (its switches first, then the bindings).
        const std::pair<const char*, bool> switches[] = {
            {"CheckBox_Calc_AutoHire", data_.autoHire},       {"CheckBox_Calc_AutoWage", data_.autoWage},
            {"CheckBox_Calc_AutoSell", data_.autoSell},       {"CheckBox_Calc_DisablePlatformSharing", data_.disablePlatformSharing},
            {"CheckBox_LobbyLock", data_.lobbyLock},          {"CheckBox_Calc_AutoProduce", data_.autoProduce},
            {"CheckBox_Calc_AutoMarket", data_.autoMarket},   {"CheckBox_Calc_AutoRetool", data_.autoRetool},
            {"CheckBox_Calc_AutoBenefits", data_.autoBenefits}, {"CheckBox_Calc_ShowBankruptOffers", data_.bankruptBid},
            {"CheckBox_Calc_ShipAllEnable", data_.saveAllContractedVehicles}};
        for (const auto& [box, on] : switches) need<gui::CheckBox>(sh, box).setChecked(on);
        // With automatic production on, the separate hire and wage switches disappear together
        // with their labels. Visibility is set in both directions here, whereas the two blocks
        // below just hide, relying on the freshly loaded sheet for the shown state.
        for (const char* w : {"CheckBox_Calc_AutoHire", "CheckBox_Calc_AutoWage", "Label_Calc_AutoHire", "Label_Calc_AutoWage"})
            need(sh, w).setVisible(!data_.autoProduce);
        if (data_.noMarketing)
            for (const char* w : {"CheckBox_Calc_AutoMarket", "Label_Calc_AutoMarket"}) need(sh, w).hide();
        if (data_.autoProduce)
            for (const char* w : {"Label_MM_CarSelection_ShippingDistance", "Labelr_MM_ShipDist_Local",
                                  "Labelr_MM_ShipDist_Global", "HScrollBar_MM_CarSelection_ShippingDistance",
                                  "CheckBox_MM_CarSelection_ShippingDistanceLock", "Button_MM_ShippingDistance_Help"})
                need(sh, w).hide();
        // Bound after the boxes are set, so setting them stores nothing.
        for (const char* box : {"CheckBox_Calc_AutoSell", "CheckBox_Calc_DisablePlatformSharing", "CheckBox_Calc_AutoHire",
                                "CheckBox_Calc_AutoWage", "CheckBox_Calc_AutoRetool", "CheckBox_Calc_AutoProduce",
                                "CheckBox_Calc_AutoMarket", "CheckBox_Calc_ShowBankruptOffers", "CheckBox_Calc_AutoBenefits",
                                "CheckBox_Calc_ShipAllEnable", "CheckBox_LobbyLock"})
            changed(box, [this](const std::string& n) { calculatorButtonClicked(n); });
        // These buttons share a handler with the calculator's check boxes bound above, so
        // calculatorButtonClicked() receives names from both kinds of widget, and a new name must
        // be unique across them.
        for (const char* b : {"Button_Calc_Fill_Factory", "Button_Calc_Fill_Branch", "Button_Calc_Fill_Research",
                              "Button_Calc_Fill_Marketing", "Button_Calc_Fill_Admin", "Button_Calc_Fill_All",
                              "Button_Calc_Wage_Factory", "Button_Calc_Wage_Branch", "Button_Calc_Wage_Research",
                              "Button_Calc_Wage_Marketing", "Button_Calc_Wage_Admin", "Button_Calc_Wage_All",
                              "Button_Calc_Branch_StopSelling", "Button_Calc_Branch_ModCarPrice",
                              "Button_Calc_Branch_ReplaceModel", "Button_Calc_Branch_AdjustRacingBudget",
                              "Button_Calc_Branch_IdleRacing", "Button_Misc_ManageOutsourced", "Button_Misc_FactRetool",
                              "Button_Misc_IdleFactories", "Button_Misc_IdleBranches", "Button_Misc_EndProduction",
                              "Button_AutoWage_Adjustment"})
            click(b, [this](const std::string& n) { calculatorButtonClicked(n); });
        for (const char* b : {"Button_Contract_Manage_Status_Info", "Button_Calc_AutoWageMargin_MassAdjustWage",
                              "Button_Calc_EndProduction_End", "Button_Contract_Manage_TerminateContract",
                              "Button_Contract_Manage_OrderMore", "Button_Calc_ReconditionEverything_Recondition",
                              "Button_Calc_IdleFactories_Recondition", "Button_Calc_IdleBranches_Recondition",
                              "Button_Calc_StopSelling", "Button_Calc_ScrapEm", "Button_Calc_CarPrice",
                              "Button_Calc_CarPrice_Flat", "Button_ReplaceModel_DoIt", "Button_Calc_AdjustRacing_Adjust",
                              "Button_Calc_IdleRacing_Idle"})
            click(b, [this](const std::string& n) { calculatorPanelEvent(n); });
        for (const char* bar : {"HScrollBar_Calc_CarPrice_MassAdjust", "HScrollBar_Calc_AdjustRacing_Adjust",
                                "HScrollBar_Calc_AutoWageMargin_MassAdjust"})
            changed(bar, [this](const std::string& n) { calculatorPanelEvent(n); });
        for (const char* box : {"TextBox_Calc_CarPrice_FlatIncrease", "TextBox_Calc_CarPrice_FlatDecrease",
                                "TextBox_Contract_Manage_OrderMore"})
            typed(box, [this](const std::string& n) { calculatorPanelEvent(n); });
        for (const char* list : {"Combo_Contract_Manage_Type", "List_Contract_Manage_Models", "List_CarPrice_ActiveVehicles",
                                 "List_ReplaceModel_What", "List_ReplaceModel_Where", "List_StopSelling_ActiveVehicles"})
            changed(list, [this](const std::string& n) { calculatorPanelEvent(n); });
        click("Button_Calc_WageAll_MassAdjustWage", [this](const std::string& n) { massWageAdjust(n); });
        click("Button_HR_MassAdjustWage", [this](const std::string& n) { massWageAdjust(n); });
        click("Button_HR_CancelWageAdjust", [this](const std::string& n) { massWageAdjust(n); });
        for (const char* b : {"Button_EndProduction_PageLeft", "Button_EndProduction_PageRight", "Button_StopSelling_PageLeft",
                              "Button_StopSelling_PageRight", "Button_CarPrice_PageLeft", "Button_CarPrice_PageRight",
                              "Button_ReplaceWhat_PageLeft", "Button_ReplaceWhat_PageRight", "Button_ReplaceWhere_PageLeft",
                              "Button_ReplaceWhere_PageRight"})
            click(b, [this](const std::string& n) { pageList(n); });
        auto& contractType = need<gui::ComboBox>(sh, "Combo_Contract_Manage_Type");
        // The sheet's own entries are removed first so the list holds exactly these four in this
        // order; the position of an entry is what tells the contract types apart, so new words
        // should not be put in the middle without checking the code that reads the selection.
        contractType.clearItems();
        for (int word : {660, 661, 662, 761}) {
            // Black on the box's light skin (light on the dark one of an older kept layout).
            auto* item = contractType.createTextItem(
                {gui::TextSegment(s_.getFontName(1, 12), common::boxTextColour(contractType), s_.getWord(word))});
            if (item) common::forwardListItemWheel(*item);
        }
        for (const char* list : {"List_Contract_Manage_Models", "List_CarPrice_ActiveVehicles", "List_ReplaceModel_What",
                                 "List_ReplaceModel_Where", "List_StopSelling_ActiveVehicles"})
            need<gui::List>(sh, list).setUnselectable(true);
        for (const char* b : {"Button_MM_Quick", "Button_MM_MODFactory", "Button_MM_MODBranches", "Button_MM_MODMarketing"})
            click(b, [this](const std::string& n) { megaManagerTab(n); });
        // Without Mega Manager data no manager is made, and megaMenu() then opens the bare window
        // on its calculator page.
        if (MegaManagerData* mm = officeData_.megaManagerData()) {
            MegaContractsData* contracts = officeData_.megaContractsData();
            std::function<void()> autoProduction;
            // The hook looks megaContracts_ up when it runs, because that object is built after
            // the manager and needs a reference to it. It is set just when contract data exists;
            // otherwise the manager receives an empty function, which must be tested before a
            // call.
            if (contracts)
                autoProduction = [this] { megaContracts_->fillAutoProduction(); };
            megaManager_ = std::make_unique<MegaManager>(
                s_, sh, *mm,
                MegaManager::Hooks{[this](gui::Window& w) { place(w); }, [this] { updateBottomPanel(); }, autoProduction});
            megaManager_->bind();
            if (contracts) {
                // Its tutorial hook reads tutorials_ at the time of the call, since the tutorials
                // are made further down and take a pointer to this very object. The hook must
                // therefore not run before the set-up has reached them.
                megaContracts_ = std::make_unique<MegaContracts>(
                    s_, sh, *contracts, *megaManager_,
                    MegaContracts::Hooks{[this](gui::Window& w) { place(w); }, [this] { updateBottomPanel(); },
                                         [this](int step, const std::string& voice) { tutorials_->reach(step, voice); }});
                megaContracts_->bind();
            }
        }
        // The save's marks of finished chapters, through the contract pages' data when there.
        MegaContractsData* marks = officeData_.megaContractsData();
        // Takes two callbacks, one to ask whether a chapter is finished and one to mark it. Both
        // go through the contract data when there is some and through the save otherwise, so
        // reading and writing meet in the same place.
        tutorials_ = std::make_unique<OfficeTutorials>(
            s_, sh, data_, megaContracts_.get(),
            [this, marks](const std::string& key) {
                // The conditional binds more loosely than the "and" after it: without contract
                // data the answer is true just when a save is open and holds the mark. With no
                // save open each chapter counts as unfinished, and the callback below drops the
                // mark.
                return marks ? marks->finishedTutorial(key) : data_.isOpen() && data_.getFinishedTutorial(key);
            },
            [this, marks](const std::string& key) {
                if (marks) marks->setFinishedTutorial(key);
                else if (data_.isOpen()) data_.setFinishedTutorial(key);
            });
        tutorials_->bind();
        s_.pumpWindowMessage();
        // Step 19: notepad.
        // Shown where the sheet puts it; in front, or a window opened before it hides it.
        common::bindNotepad(s_, data_, sh, common::showInFront, true, false);
        // Step 20: music player and the game menu's volume bars.
        // The bars show the stored volumes before they listen, so placing one never stores
        // the other's empty place.
        need<gui::ScrollBar>(sh, "HScrollBar_MusicPlayer_Volume").setPercentage(s_.musicVolume());
        need<gui::ScrollBar>(sh, "HScrollBar_MusicPlayer_SFXVolume").setPercentage(s_.effectsVolume());
        for (const char* w : {"HScrollBar_MusicPlayer_Volume", "HScrollBar_MusicPlayer_SFXVolume"})
            changed(w, [this](const std::string& n) { musicPlayerEvent(n); });
        need<gui::ScrollBar>(sh, "HScrollBar_GameMenu_MusicPlayer_Volume").setPercentage(s_.musicVolume());
        need<gui::ScrollBar>(sh, "HScrollBar_GameMenu_MusicPlayer_SFXVolume").setPercentage(s_.effectsVolume());
        for (const char* bar : {"HScrollBar_GameMenu_MusicPlayer_Volume", "HScrollBar_GameMenu_MusicPlayer_SFXVolume"})
            changed(bar, [this](const std::string& n) { applyGameMenuSettings(n); });
        auto& songs = need<gui::List>(sh, "List_MusicPlayerListOfSong");
        songs.clearItems();
        // Row numbers in the song list are used directly as track numbers by playTrack() and
        // showSelectedTrackInfo(), so the rows must be added in the order of this list and none
        // may be left out.
        const std::vector<OfficeServices::Track> tracks = os ? os->musicTracks() : std::vector<OfficeServices::Track>();
        // Rows 320 wide (scaled), a longer name wider: a narrow kept layout scrolls them sideways.
        for (const OfficeServices::Track& t : tracks)
            if (auto* item = songs.createTextItem(
                    {gui::TextSegment(s_.getFontName(2, 12), gui::ColourValue::White, t.artist + "-" + t.name)},
                    gui::Size(320 * s_.guiScale(), 0)))
                common::forwardListItemWheel(*item);
        showListHorizontalScrollIfNeeded(&songs);
        updateListHorizontalScroll(&songs);
        setScrollButtonSize(songs.getVScrollBar(), 10, static_cast<float>(tracks.size()));
        songs.setUnselectable(true);
        changed("List_MusicPlayerListOfSong", [this](const std::string&) { showSelectedTrackInfo(); });
        // The playlist's switches show the stored flags before they listen.
        const OfficeServices::MusicFlags flags = os ? os->musicFlags() : OfficeServices::MusicFlags();
        need<gui::CheckBox>(sh, "CheckBox_Car_MusicPlayer_Random").setChecked(flags.random);
        need<gui::CheckBox>(sh, "CheckBox_Car_MusicPlayer_YearLimit").setChecked(flags.yearLimit);
        need<gui::CheckBox>(sh, "CheckBox_Car_MusicPlayer_ContinuePlay").setChecked(flags.continuePlay);
        click("Button_Car_MusicPlayer_Play", [this](const std::string& n) { musicPlayerEvent(n); });
        changed("CheckBox_Car_MusicPlayer_Random", [this](const std::string& n) { musicPlayerEvent(n); });
        click("Button_Car_MusicPlayer_Mute", [this](const std::string& n) { musicPlayerEvent(n); });
        changed("CheckBox_Car_MusicPlayer_YearLimit", [this](const std::string& n) { musicPlayerEvent(n); });
        changed("CheckBox_Car_MusicPlayer_ContinuePlay", [this](const std::string& n) { musicPlayerEvent(n); });
        // The people and memo windows.
        people_ = std::make_unique<OfficePeople>(s_, data_, officeData_, *this);
        people_->bind(sh);
        // Step 22: upper panel.
        for (const UpperButton& b : kUpperButtons)
            need(sh, b.button).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_ENTER, [this](const gui::EventArgs& a) {
                showUpperPanelHint(a.widget ? a.widget->getName() : "");
            });
        for (const UpperButton& b : kUpperButtons)
            need(sh, b.button).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_LEAVE,
                                                     [this](const gui::EventArgs&) { clearUpperPanelHint(); });
        for (const UpperButton& b : kUpperButtons) {
            click(b.button, [this](const std::string& n) { upperPanelClicked(n); });
            s_.fitTextToWidget(&need(sh, b.button));
        }
        // On a render window narrower than 1270 pixels the name label moves down to its own line
        // and keeps its horizontal place. The offset follows the interface scale: at a scale of
        // 1.5 it is placed 60 pixels down.
        if (width < 1270) {
            auto& label = need(sh, "Label_UpperPannel_StateName");
            label.setPosition(label.getPosition().x, 40 * s_.guiScale());
        }
        // Step 33: did-you-know.
        need<gui::CheckBox>(sh, "CheckBox_EndTurn_ViewDYK").setChecked(data_.officeDYK);
        changed("CheckBox_EndTurn_ViewDYK", [this](const std::string&) { viewDidYouKnowChanged(); });
        // Step 34: final visibility and placement.
        for (const char* w : {"Window_EndTurnMenu", "Window_DoorMenu", "Window_PhoneMenu", "Window_HR", "Window_Memos",
                              "Window_MegaManager", "Window_MusicPlayer", "Game_MenuPanel"})
            need(sh, w).hide();
        sidePanel_ = std::make_unique<common::SidePanel>(s_, data_, sh);
        // Registered before setUp(), since setting up a pinned panel opens it and the tutorials
        // should hear of that opening too.
        sidePanel_->onOpened([this] {
            if (tutorials_) tutorials_->sidePanelOpened();
        });
        sidePanel_->setUp();
        // A tip is shown once: it stays for the next visit only during a run of months.
        if (data_.officeDYK && !data_.didYouKnowText.empty()) {
            showDidYouKnow();
            if (data_.monthsToRun <= 1) data_.didYouKnowText.clear();
        }
    });
    logMessage("Finished Creating GUI in OFfice State");
    // Stands outside the guarded block, so the texts are fitted even when the set-up stopped
    // early.
    s_.fitSheetTexts(&sh);
}

// ---- frames and keys ----

void OfficeScreen::requestSwitch(const std::string& screen) {
    // Puts the change off so that a message or sound started with it can reach the player. With a
    // count of 3, two updates lower it to 1 and the third makes the change. A second request
    // before then replaces the target and starts the count again.
    pendingState_ = screen;
    pendingFrames_ = 3;
}

// Runs once per frame, and the order decides what wins: a due summary, then a pending screen
// change, then music and tutorials, leaving the game, the next month of a run, and last the saves
// and the research switch. It returns straight after each change of state, because the rest works
// on this visit's sheet and helpers.
void OfficeScreen::update() {
    if (!sheet_) return;
    if (reportDue_) {
        // Lowered before the page is opened, so a failure inside the guarded block is not repeated
        // on each following frame.
        reportDue_ = false;
        guiGuarded([&] {
            openReportPage("/simplyMonthlyReport.html", 1294, true);
            // The summary opens a frame late, when the browsers can reach the sheet: the windows
            // the entry showed after it stay in front of it, in the order they came.
            for (const char* name : {"Window_ETInfo", "Window_Memos", "Win_ContractsNotAssigned", "Window_ActionMemo",
                                     "Win_RenewedContractRequests", "Window_MainTutorial_Start", "Window_TutorialNormal",
                                     "Win_Design_Error"}) {
                auto& w = need<gui::Window>(*sheet_, name);
                if (w.getVisible()) w.bringToFront();
            }
        });
    }
    if (pendingFrames_ > 0) {
        if (pendingFrames_ == 1) {
            pendingFrames_ = 0;
            std::string target;
            // The target moves into a local and pendingState_ is left empty before the change, so
            // the name stays valid even if the member is cleared while the screens are swapped.
            target.swap(pendingState_);
            s_.changeState(target);
            return;
        }
        --pendingFrames_;
    }
    keepMusicGoing();
    if (sidePanel_) sidePanel_->refreshRule();
    // The highlight frames of any tutorial step fade while tutorials are on; on a page that
    // marks a room object the fade runs even without frames, as the object fades with it.
    if (s_.settings().tutorials) {
        // The tutorial pointer may be null after a set-up that stopped early; the ordinary pulse
        // then runs instead of the forced one.
        if (tutorials_ && tutorials_->pulsing()) s_.pulseTutorialHighlightsForced(sheet_.get());
        else s_.pulseTutorialHighlights(sheet_.get());
    }
    // The tutorial's voice is heard over the music; without it a paused track plays again.
    if (s_.hasTutorialVoice() && s_.tutorialVoicePlaying()) {
        // The paused test keeps the pause from being ordered again on each frame the voice speaks.
        // When the voice ends, the other branch finds the track paused and starts it once more.
        if (!s_.musicPaused()) s_.pauseMusic();
    } else if (s_.musicPaused()) {
        s_.playMusic();
    }
    if (leaveRequested_) {
        s_.popState();
        return;
    }
    // Carries on a run of months. If the player asked for 3, the end-turn button ends the first
    // month with the count still at 3; the office then goes 3 to 2 and 2 to 1, ending two more,
    // and at 1 it stays open. The timeline test stops this from 2020 on unless a few more turns
    // were chosen.
    if (officeReady_ && data_.monthsToRun >= 2 && !(officeYear_ >= 2020 && !data_.fewMoreTurns)) {
        --data_.monthsToRun;
        officeReady_ = false;
        s_.changeState("EndTurnState");
        return;
    }
    if (sidePanel_) sidePanel_->closeRule(gui::Point(pointerX_, pointerY_));
    runPendingSaves();
    // Going to research takes two updates before the usual delay: the first shows the notice, the
    // second asks for the change. requestSwitch() then adds its own three, so the notice stays up
    // for a few frames. A request value other than 1 is cleared without a switch.
    if (researchSwitchArmed_) {
        if (researchNoticeShown_) {
            researchSwitchArmed_ = researchNoticeShown_ = false;
            if (researchRequested_ == 1) requestSwitch("RnDState");
            else researchRequested_ = 0;
        } else {
            researchNoticeShown_ = true;
            if (researchRequested_ == 1)
                guiGuarded([&] {
                    auto& w = need<gui::Window>(*sheet_, "Window_Warning");
                    common::setTitle(s_, w, s_.getWord(1809));
                    place(w, true);
                    setLabel("Label_WarningInfo", s_.getWord(10858));
                });
        }
    }
}

// A stopped track is followed by the next one once, however many frames see it stopped.
void OfficeScreen::keepMusicGoing() {
    OfficeServices* os = officeServicesOf(s_);
    if (!os) return;
    if (s_.musicPlaying()) {
        musicAdvanced_ = false;
    } else if (!musicAdvanced_) {
        // Runs once per silence: the flag set below stays up until some music is heard playing
        // again. Without it, a track that is slow to start or cannot start would send the office
        // through the playlist at one track per frame.
        s_.playNextMusicTrack(officeYear_);
        musicAdvanced_ = true;
        guiGuarded([&] {
            auto& songs = need<gui::List>(*sheet_, "List_MusicPlayerListOfSong");
            songs.selectItem(os->currentTrack());
        });
    }
}

// Ctrl with a digit opens an office window, Alt with a digit opens a report page, and Alt wins
// when both are held. The result tells keyPressed() whether the key is used up; on false it goes
// on to Escape and Enter.
bool OfficeScreen::digitHotKey(int key, bool ctrl, bool alt) {
    if (key < kDigit1 || key > kDigit0 || (!ctrl && !alt)) return false;
    if (s_.settings().disableHotkeys || s_.tutorialStep() != -1) return false;
    // The code of the 1 key is taken as the base: 0x02 gives 1, 0x0A gives 9, and 0x0B gives 10,
    // which the remainder turns into 0.
    const int digit = (key - kDigit1 + 1) % 10;  // the 0 key comes after 9
    auto fire = [&](const char* name) {
        // Clicks the button through its own handlers, so a hot key does exactly what the mouse
        // would, including handlers bound by other classes. A layout without the button makes the
        // key do nothing.
        if (gui::Widget* w = sheet_->findWidget(name, false)) {
            gui::EventArgs args;
            args.widget = w;
            w->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK, args);
        }
    };
    if (alt) {
        // Report pages in report window A.
        static const char* const pages[] = {nullptr, "/salesReport.html", "/expensesReport.html",
                                            "/revenuesReport.html", "/contractRevenuesReport.html",
                                            "/MonthlyRevenueExpenser.html", "/quarterlyReport.html", nullptr,
                                            nullptr, nullptr};
        if (digit == 8) openMagazine();
        else if (pages[digit]) openReportPage(pages[digit], 1294, true);
        // Digits without a page, 7, 9 and 0, are still reported as used, so holding Alt keeps them
        // from reaching anything else.
        return true;
    }
    switch (digit) {
        case 1: megaMenu(); break;
        // The window is opened first and the page button clicked after, since opening chooses a
        // page of its own and would undo the click.
        case 2: megaMenu(); fire("Button_MM_Quick"); break;
        case 3: data_.newMemoFlag = false; openMemos(); break;
        case 4:
            // The flag goes down before the light is put out, because hoverMayLeave() keeps the
            // newspaper lit for as long as the flag stands.
            data_.newspaperGlow = false;
            openReportPage("/newspaper.html", 10920, true);
            if (roomLights_) roomLights_("Newspaper", false);
            break;
        case 5: fire("Button_PhoneMenu_Contracts"); break;
        case 6: megaMenu(); fire("Button_MM_AssignContracting"); break;
        case 7: fire("Button_PhoneMenu_HR"); break;
        case 8: return false;  // no hot key: the key goes to the GUI
        case 9: fire("Button_PhoneMenu_Government"); break;
        case 0: openMusicPlayer(); break;
    }
    return true;
}

// Digit hot keys are tried first and end the handling when they match. The typed character is not
// used here, and a missing sheet makes the whole call do nothing.
void OfficeScreen::keyPressed(int key, char32_t, bool ctrl, bool alt) {
    if (!sheet_) return;
    guiGuarded([&] {
        if (digitHotKey(key, ctrl, alt)) return;
        if (key == kEscape) escapeKey();
        else if (key == kReturn || key == kNumpadEnter) pressFocusedWindowDefaultButton();
    });
}

// Handles the function keys and End on release, and answers whether the key was used. Both the
// player's setting and an active tutorial step turn these keys off, which lets the key through as
// unused.
bool OfficeScreen::keyReleased(int key, bool typing) {
    if (!sheet_ || s_.settings().disableHotkeys || s_.tutorialStep() != -1) return false;
    // In the frames between the save that closed the game and the switch to the menu no key
    // leads anywhere: the screens and the month end read the game, and the menu switch stands.
    if (!data_.isOpen()) return true;
    bool handled = true;
    guiGuarded([&] {
        switch (key) {
            case kF1: showMessage(s_.getWord(1221), s_.getWord(13975)); break;
            case kF2:
                // Raises the same two flags as the research button of the door menu, so update()
                // shows the notice and then makes the switch. The tutorial's own check on that
                // button is not needed here, since no key gets this far during a step.
                researchRequested_ = 1;
                researchSwitchArmed_ = true;
                break;
            case kF3: requestSwitch("WorldMapState"); break;
            case kF4: requestSwitch("FinancialState"); break;
            case kF5: requestSwitch("RacingState"); break;
            case kF6: requestSwitch("ShowroomState"); break;
            case kF7:
                // The save is left to runPendingSaves() in a later update, so the message naming
                // it is already up when the saving starts.
                pendingSave_ = true;
                showMessage(s_.getWord(1221), s_.formatWord(45, saveName()));
                break;
            case kF8: gameMenuClicked("Button_GameMenu_SaveAs"); break;
            case kF9: place(need<gui::Window>(*sheet_, "Window_HotKeys")); break;
            case kF10: toggleGameMenu(); break;
            case kF11: s_.saveCustomGUILayout(3, sheet_.get(), false); break;
            case kEnd:
                // Typing in a box, End moves the cursor: the month is not ended.
                if (typing) {
                    s_.playSound("Error");
                    break;
                }
                // Stops update() from starting a month by itself while the switch asked for below
                // is waiting out its frames.
                officeReady_ = false;
                showMessage(s_.getWord(1809), s_.getWord(1812));
                // The same end-of-timeline rule as in endTurnClicked(): before 2020, or once a few
                // more turns were chosen, the month ends; otherwise the notice appears and no
                // switch is requested.
                if (data_.getCurrentYear(true) < 2020 || data_.fewMoreTurns) requestSwitch("EndTurnState");
                else showEndOfTimeline();
                break;
            default: handled = false; break;
        }
    });
    return handled;
}

// Works in three stages: close the focused window if it may be closed, else close the first window
// that may be, else open or close the game menu. One press therefore closes one layer.
void OfficeScreen::escapeKey() {
    // A window Escape may close shows its close button.
    auto closable = [this](gui::Window* w) {
        // The tests run from left to right, so a missing window or title bar gives a null close
        // button and a plain "no". The sheet itself counts as a window here and is ruled out by
        // its name.
        gui::Widget* close = w && w->getTitleBar() ? w->getTitleBar()->getCloseButton() : nullptr;
        return close && w->getName() != sheet_->getName() && w->getVisible() && close->isVisibleInTree();
    };
    gui::Window* focused = sheet_->getWindowInFocus();
    if (closable(focused)) {
        focused->hide();
        // Hiding alone does not tell listeners why the window went; this event lets the code
        // behind a window react to being closed with Escape.
        focused->fireWindowEvent(gui::WINDOW_EVENT_ESCAPE_CLOSED);
        // Focus moves to the next window that can be closed, so pressing Escape again closes that
        // one and the player can clear a stack of windows step by step.
        for (gui::Window* w : sheet_->getWindows())
            if (closable(w)) {
                sheet_->focusWindow(w);
                w->bringToFront();
                break;
            }
        return;
    }
    for (gui::Window* w : sheet_->getWindows())
        if (closable(w)) {
            // The side panel and the tutorial overlay stay, even when they hold the focus.
            if (focused && focused->getName() != sheet_->getName() && !letsRoomThrough(focused->getName()))
                focused->hide();
            w->hide();
            return;
        }
    toggleGameMenu();
}

// Returns true for a focused, visible window even when it has no default button. The three browser
// windows answer false, so the Enter key is not counted as used while a page has the focus.
bool OfficeScreen::pressFocusedWindowDefaultButton() {
    gui::Window* w = sheet_ ? sheet_->getWindowInFocus() : nullptr;
    if (!w || !w->getVisible()) return false;
    const std::string& n = w->getName();
    if (n == "Window_WebBrowser_ReportsA" || n == "Window_WebBrowser_ReportsB" || n == "Window_WebBrowser_Chat")
        return false;
    const std::pair<const char*, const char*> defaults[] = {
        {"Window_TutorialNormal", "Button_TutorialStuff_TutorialNormalGo"},
        {"Window_SaveGameAs", "Button_SaveGameAs_Save"},
        {"Window_Lobbying", "Button_Lobbyist_Confirm"},
        {"Window_EndTurnMenu", "Button_EndTurn_Yes"},
        {"Win_Assign_EngineContracting_Factory", "Button_Assign_EngineContracting_Unassigned_Assign"}};
    for (const auto& [window, button] : defaults)
        if (n == window) {
            gui::EventArgs args;
            // The button is looked up inside the focused window and not in the whole sheet, then
            // clicked through its own handlers, so Enter and the mouse follow one path.
            gui::Widget& b = need(*w, button);
            args.widget = &b;
            b.fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK, args);
        }
    return true;
}

// ---- message windows ----

void OfficeScreen::showWarning(int word) {
    auto& w = need<gui::Window>(*sheet_, "Window_Warning");
    // Titled as the warnings of the other screens: no window shows an empty title bar.
    common::setTitle(s_, w, s_.getWord(373));
    place(w, true);
    setLabel("Label_WarningInfo", s_.getWord(word));
    s_.playSound("Error");
}

// One window carries all these messages, so a newer message replaces the text of one that is still
// open. Title and body are set before it is placed, which means it is shown with its new words.
void OfficeScreen::showMessage(const std::string& title, const std::string& body, int size, bool fit) {
    auto& w = need<gui::Window>(*sheet_, "Win_Design_Error");
    common::setTitle(s_, w, title);
    setLabel("Label_Win_Design_Error", body, size, fit);
    place(w, true);
}

// ---- the office objects and the upper panel ----

bool OfficeScreen::isOfficeViewFree() const {
    // The room takes clicks when no visible window other than the two exempt ones is open and the
    // side panel does not cover it.
    if (!sheet_) return false;
    for (gui::Window* w : sheet_->getWindows())
        if (w->getVisible() && !letsRoomThrough(w->getName())) return false;
    gui::Widget* side = sheet_->findWidget("SidePanel", false);
    // The panel counts as open once its left edge lies more than 300 pixels inside the right
    // border: in a 1280 pixel window that means a position below 980. A pinned panel is accepted
    // as part of the view and does not block the room.
    if (side && side->getPosition().x < s_.renderWindowWidth() - 300 && !s_.sidePanelPinned()) return false;
    return true;
}

// Over a button the pointer belongs to the button, so the object behind it must not light up even
// though the room is otherwise free.
bool OfficeScreen::hoverFollowsPointer(const gui::Widget* under) const {
    if (under && under->getClass() == "Button") return false;
    return isOfficeViewFree();
}

// A lit object normally goes dark when the pointer leaves it. The paperwork stays lit while a new
// memo waits, and the newspaper while its news is unread, so code that clears those flags must
// also see to the light.
bool OfficeScreen::hoverMayLeave(const std::string& lit) const {
    return !(lit == "Paperwork" && data_.newMemoFlag) && !(lit == "Newspaper" && data_.newspaperGlow);
}

// The result says whether the object should be lit. Names containing "Office" belong to the room
// and clear the label; "Stapler" leaves the label alone; neither lights up. Any other name does,
// even one without a hover word, in which case the label keeps its old text.
bool OfficeScreen::showObjectHover(const std::string& node) {
    if (!officeReady_ || node.empty() || !sheet_) return false;
    bool lit = false;
    guiGuarded([&] {
        if (node.find("Office") != std::string::npos) {
            setLabel("Label_UpperPannel_StateName", "");
            return;
        }
        if (node == "Stapler") return;
        lit = true;
        for (const ObjectWord& o : kObjectWords)
            if (node == o.object) setLabel("Label_UpperPannel_StateName", s_.getWord(o.word), 12, false);
    });
    return lit;
}

std::string OfficeScreen::tutorialMarkLit() const {
    if (!tutorials_ || !sheet_) return std::string();
    const OfficeTutorials::ObjectMark mark = tutorials_->objectMark();
    if (!mark.pulses) return mark.object;
    // The four frames fade together, framed or not; the yellow one's opacity stands for all.
    const gui::Widget* yellow = sheet_->findWidget("Image_Tutorial_HighlightYellow", false);
    // Turns the smooth fade into on and off for the room object: at an opacity of 0.5 it is lit,
    // at 0.2 it is dark. If the sheet has no yellow frame there is no fade to follow and the mark
    // stays lit.
    return !yellow || yellow->getRelativeOpacity() >= 0.3f ? mark.object : std::string();
}

// Returns true when the object had an action and that action finished. The caller's lightsOut
// callback is optional and runs between the action and the sound; a click while the room is
// covered by a window is refused before anything happens.
bool OfficeScreen::clickOfficeObject(const std::string& name, const std::function<void()>& lightsOut) {
    if (!sheet_ || !isOfficeViewFree()) return false;
    // Each object's action, then its light put out, then its sound; an object without a row
    // does nothing.
    const char* sound = nullptr;
    guiGuarded([&] {
        if (name == "Safe") {
            requestSwitch("FinancialState");
            // In each branch the sound is named after the action, so an action that fails inside
            // the guard leaves it null. The click then counts as not handled: no light goes out
            // and no sound plays.
            sound = "Safe";
        } else if (name == "Door" || name == "DoorKnob") {
            openDoorMenu(true);
            sound = "Door";
        } else if (name == "File" || name == "filecab_knobs") {
            toggleGameMenu();
            sound = "FileCab";
        } else if (name == "Window") {
            showMessage(s_.getWord(1809), s_.getWord(1810));
            requestSwitch("WorldMapState");
            sound = "Globe";
        } else if (name == "Paperwork_Bulk") {
            openMagazine();
            sound = "Paper";
        } else if (name == "Paperwork") {
            openMemos();
            sound = "Paper";
        } else if (name == "Newspaper") {
            // Must happen before lightsOut runs further down, as the flag is what keeps the
            // newspaper glowing.
            data_.newspaperGlow = false;
            openReportPage("/newspaper.html", 10920, true);
            sound = "Paper";
        } else if (name == "Book") {
            openReportPage("/simplyMonthlyReport.html", 1294, true);
            sound = "Paper";
        } else if (name == "Phone") {
            openPhoneMenu(true);
            sound = "Phone";
        } else if (name == "Clock") {
            openEndTurnWindow();
            sound = "Clock";
        } else if (name == "Computer") {
            megaMenu();
            sound = "Computer";
        } else if (name == "Radio") {
            openMusicPlayer();
            sound = "Radio";
        }
    });
    if (!sound) return false;
    if (lightsOut) lightsOut();
    s_.playSound(sound);
    return true;
}

// A button that is not in the table empties the label, so no hint of another button is left
// standing.
void OfficeScreen::showUpperPanelHint(const std::string& button) {
    guiGuarded([&] {
        std::string text;
        for (const UpperButton& b : kUpperButtons)
            if (button == b.button) text = s_.getWord(b.word);
        setLabel("Label_UpperPannel_StateName", text);
    });
}

void OfficeScreen::clearUpperPanelHint() {
    guiGuarded([&] { setLabel("Label_UpperPannel_StateName", "", 12, false); });
}

// The counterpart of clickOfficeObject() for the buttons. It does not test whether the room is
// free, and the door and phone menus opened from here keep their custom positions and come to the
// front.
void OfficeScreen::upperPanelClicked(const std::string& b) {
    // Each button's action, then its sound.
    const char* sound = nullptr;
    guiGuarded([&] {
        if (b == "Button_UpperPanel_EndTurn") {
            openEndTurnWindow();
            sound = "Clock";
        } else if (b == "Button_UpperPanel_Magazine") {
            openMagazine();
            sound = "Paper";
        } else if (b == "Button_UpperPanel_MegaMenu") {
            megaMenu();
            sound = "Computer";
        } else if (b == "Button_UpperPanel_Menu") {
            toggleGameMenu();
            sound = "FileCab";
        } else if (b == "Button_UpperPanel_Memos") {
            openMemos();
            sound = "Paper";
        } else if (b == "Button_UpperPanel_Music") {
            openMusicPlayer();
            sound = "Radio";
        } else if (b == "Button_UpperPanel_Newspaper") {
            data_.newspaperGlow = false;
            openReportPage("/newspaper.html", 1294, true);
            sound = "Paper";
        } else if (b == "Button_UpperPanel_Phone") {
            openPhoneMenu(false);
            sound = "Phone";
        } else if (b == "Button_UpperPanel_Reports") {
            // A refused page says so with its own sound alone.
            const bool open = !data_.isOpen() || data_.checkReportsTurnLock();
            // The lock was read into "open" beforehand because this call reports nothing back.
            // When it refuses, showWarning() has already played the error sound, and the paper
            // sound is left out.
            openReportPage("/simplyMonthlyReport.html", 1294, true);
            if (open) sound = "Paper";
        } else if (b == "Button_UpperPanel_Door") {
            openDoorMenu(false);
            sound = "Door";
        } else if (b == "Button_UpperPanel_Safe") {
            requestSwitch("FinancialState");
            sound = "Safe";
        } else if (b == "Button_UpperPanel_WorldMap") {
            requestSwitch("WorldMapState");
            sound = "Globe";
        }
    });
    if (sound) s_.playSound(sound);
}

// ---- report pages, memos, music, the Mega Manager ----

void OfficeScreen::openMagazine() {
    // Written on the month's first opening, with a fresh class challenge; later openings show it.
    if (data_.isOpen() && !data_.magazineWrittenThisMonth) {
        // A page that could not be written is this month's page not written yet.
        if (!data_.generateMagazine()) {
            // Returning here leaves the month's flag down, so the next opening tries to write the
            // page again instead of showing one that is absent or old.
            showWarning(48);
            return;
        }
        data_.magazineWrittenThisMonth = true;
    }
    // The last argument is false because the magazine has its own monthly flag and does not depend
    // on the month's reports being allowed.
    openReportPage("/magazine.html", 1294, false);
}

// Loads a page of the current save into browser 2 and brings up report window A. The page must
// begin with a slash, as it is joined directly to the folder name. With monthReportsRequired set,
// an open save whose reports are locked gives a warning and the window is not shown.
void OfficeScreen::openReportPage(const std::string& page, int titleWord, bool monthReportsRequired) {
    s_.attachBrowser(2, sheet_.get(), "Window_WebBrowser_ReportsA", "Image_WebBrowser_ReportsA", s_.sitesPath());
    if (monthReportsRequired && data_.isOpen() && !data_.checkReportsTurnLock()) {
        showWarning(48);
        return;
    }
    // The save's report folder: the last part of its path, percent-encoded (a save's name may
    // hold blanks or a "#", which would start the address's fragment).
    std::string folder = data_.reportFolder;
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    // Trailing slashes were removed first, or the last part would come out empty: "Saves/My Game
    // #2/" gives "My Game #2", which is encoded as "My%20Game%20%232". A path without any slash is
    // used whole, since the failed search plus one wraps round to position 0.
    const std::string stem = folder.substr(folder.find_last_of('/') + 1);
    s_.loadURL(2, s_.sitesPath() + urlEncodePath(stem) + page);
    auto& w = need<gui::Window>(*sheet_, "Window_WebBrowser_ReportsA");
    w.show();
    if (!customLayout()) {
        w.center();
        common::lowerReportWindow(*sheet_, w);
    }
    w.bringToFront();
    common::setTitle(s_, w, s_.getWord(titleWord));
}

void OfficeScreen::reportBrowserClicked(const std::string& clicked) {
    // A button's "_Side" twin, where a layout carries one, does what the button does.
    static const std::string side = "_Side";
    // The name must be longer than the ending before the two are compared, which keeps the
    // unsigned subtraction from wrapping. "Button_WebBrowser_ReportsA_Back_Side" is thus handled
    // as "Button_WebBrowser_ReportsA_Back".
    const bool twin = clicked.size() > side.size() && clicked.compare(clicked.size() - side.size(), side.size(), side) == 0;
    const std::string button = twin ? clicked.substr(0, clicked.size() - side.size()) : clicked;
    if (button == "Button_WebBrowser_ReportsA_Back" || button == "Button_WebBrowser_ReportsA_Forward" ||
        button == "Button_WebBrowser_ReportsB_Back" || button == "Button_WebBrowser_ReportsB_Forward") {
        s_.navigateReportBrowser(button);
    } else if (button == "Button_WebBrowser_ReportsA_OpenNewWindow" || button == "Button_WebBrowser_ReportsB_OpenNewWindow") {
        // The page opens in the other report window.
        const int from = button == "Button_WebBrowser_ReportsA_OpenNewWindow" ? 2 : 3;
        // The browsers are numbered 2 and 3, so taking one from 5 gives the other: from 2 to 3 and
        // from 3 to 2.
        const int to = 5 - from;
        const std::string window = to == 2 ? "Window_WebBrowser_ReportsA" : "Window_WebBrowser_ReportsB";
        const std::string image = to == 2 ? "Image_WebBrowser_ReportsA" : "Image_WebBrowser_ReportsB";
        // The target must be attached to its window before it is given an address. The address is
        // read from the source browser at this moment, so the second window shows the page the
        // player has reached and not the one first opened.
        s_.attachBrowser(to, sheet_.get(), window, image, s_.sitesPath());
        s_.loadURL(to, s_.getURL(from));
        guiGuarded([&] {
            auto& w = need<gui::Window>(*sheet_, window);
            w.show();
            if (!customLayout()) {
                w.center();
                // Window A, where the reports open, sits 20 pixels below the centre.
                if (to == 2) common::lowerReportWindow(*sheet_, w);
            }
            w.bringToFront();
            common::setTitle(s_, w, s_.getWord(1294));
        });
    } else if (button == "Button_WebBrowser_ReportsA_Settings") {
        if (reportSettings_) reportSettings_->open(*sheet_, !customLayout());
    }
}

void OfficeScreen::openMemos() {
    if (people_) people_->openMemos();
}

void OfficeScreen::openMusicPlayer() {
    auto& w = need<gui::Window>(*sheet_, "Window_MusicPlayer");
    place(w);
    OfficeServices* os = officeServicesOf(s_);
    if (!os) return;
    auto& songs = need<gui::List>(*sheet_, "List_MusicPlayerListOfSong");
    // The service may report no valid track, and the list may hold fewer rows than the track
    // number, so both ends are checked before a row is selected.
    if (os->currentTrack() >= 0 && os->currentTrack() < static_cast<int>(songs.getNumberOfItems()))
        songs.selectItem(os->currentTrack());
    showCurrentTrack();
}

void OfficeScreen::showCurrentTrack() {
    if (OfficeServices* os = officeServicesOf(s_)) setLabel("Label_MusicPlayerCurrent", s_.getWord(3383) + os->currentMusicName());
}

void OfficeScreen::musicPlayerEvent(const std::string& w) {
    guiGuarded([&] {
        auto percentage = [&](const char* bar) { return need<gui::ScrollBar>(*sheet_, bar).getPercentage(); };
        OfficeServices* os = officeServicesOf(s_);
        if (w == "HScrollBar_MusicPlayer_Volume" || w == "HScrollBar_MusicPlayer_SFXVolume") {
            // Both volumes are saved in one call whichever bar moved, so the bar that did not move
            // must already show its stored value.
            s_.saveVolume(percentage("HScrollBar_MusicPlayer_Volume"), percentage("HScrollBar_MusicPlayer_SFXVolume"));
        } else if (w == "Button_Car_MusicPlayer_Mute") {
            // The music bar at 0 stores and applies the silence through its own change.
            need<gui::ScrollBar>(*sheet_, "HScrollBar_MusicPlayer_Volume").setPercentage(0);
        } else if (w == "Button_Car_MusicPlayer_Play") {
            auto sel = need<gui::List>(*sheet_, "List_MusicPlayerListOfSong").getSelection();
            if (!os || sel.empty()) return;
            // Marks the silence before the chosen track starts as already dealt with; otherwise
            // keepMusicGoing() could find nothing playing on the next frame and start a different
            // track over the player's choice.
            musicAdvanced_ = true;
            os->playTrack(sel.front()->getIndex());
        } else if (w == "CheckBox_Car_MusicPlayer_Random" || w == "CheckBox_Car_MusicPlayer_YearLimit" ||
                   w == "CheckBox_Car_MusicPlayer_ContinuePlay") {
            if (!os) return;
            // The current flags are read first and just one of them is changed, because the
            // service takes all three together and the other two have to keep their values.
            OfficeServices::MusicFlags flags = os->musicFlags();
            const bool on = need<gui::CheckBox>(*sheet_, w).getChecked();
            if (w == "CheckBox_Car_MusicPlayer_Random") flags.random = on;
            else if (w == "CheckBox_Car_MusicPlayer_YearLimit") flags.yearLimit = on;
            else flags.continuePlay = on;
            os->setMusicFlags(flags, percentage("HScrollBar_MusicPlayer_Volume"),
                              percentage("HScrollBar_MusicPlayer_SFXVolume"));
        }
    });
}

// The selected track's artist, name, years and comment; empty without a selection.
void OfficeScreen::showSelectedTrackInfo() {
    guiGuarded([&] {
        OfficeServices* os = officeServicesOf(s_);
        const std::vector<OfficeServices::Track> tracks = os ? os->musicTracks() : std::vector<OfficeServices::Track>();
        auto sel = need<gui::List>(*sheet_, "List_MusicPlayerListOfSong").getSelection();
        const int index = sel.empty() ? -1 : sel.front()->getIndex();
        // No selection gives -1, and a row beyond the track list is refused as well; in both cases
        // the old description is cleared rather than left beside the wrong track.
        if (index < 0 || index >= static_cast<int>(tracks.size())) {
            setLabel("Label_MusicPlayer_Info", "", 12, false);
            return;
        }
        const OfficeServices::Track& t = tracks[static_cast<std::size_t>(index)];
        setLabel("Label_MusicPlayer_Info", s_.formatWord(10827, t.artist, t.name, t.startYear, t.endYear, t.comments));
    });
}

// The Mega Manager's own pages come with the office windows' handlers; the office opens it
// on its calculator page.
void OfficeScreen::offerContractsTutorial() {
    if (tutorials_) tutorials_->offerContracts();
}

void OfficeScreen::megaMenu() {
    logMessage("Entering megaMenu...");
    if (megaManager_) {
        // The manager opens its window by itself. The other branch serves an office without
        // manager data, where the window is placed here and its calculator page has to be chosen
        // by hand.
        megaManager_->open();
    } else {
        place(need<gui::Window>(*sheet_, "Window_MegaManager"));
        megaManagerTab("Button_MM_Quick");
    }
    // Opened to give won contracts their production, the contract chapter is offered instead.
    if (tutorials_ && !(people_ && people_->megaMenuTutorialActive())) tutorials_->offerMegaManager();
}

void OfficeScreen::megaManagerTab(const std::string& button) {
    if (tutorials_) tutorials_->megaManagerPage(button);
    // The factory page of automatic production offers its chapter; opening the window does not.
    MegaManagerData* mm = officeData_.megaManagerData();
    // All of these conditions are needed: the factory button, manager data with automatic
    // production on, contract data, and tutorials that were built. Opening the window through
    // megaMenu() passes the calculator button instead, so it does not offer this chapter.
    if (tutorials_ && button == "Button_MM_MODFactory" && mm && mm->autoProduce() && officeData_.megaContractsData())
        tutorials_->offerAutoProduction();
    guiGuarded([&] {
        // Two pages are switched here and at most one of them is visible. The factory and
        // marketing buttons hide both, which clears the space for their own pages.
        need(*sheet_, "Panel_MM_QuickComputer").setVisible(button == "Button_MM_Quick");
        need(*sheet_, "Panel_MM_Branches").setVisible(button == "Button_MM_MODBranches");
    });
}

// ---- menus ----

void OfficeScreen::toggleGameMenu() {
    // The flag and not the window's visibility decides between opening and closing, so code that
    // hides this panel in another way must lower gameMenuOpen_ too, or the next toggle would just
    // hide it again.
    guiGuarded([&] {
        auto& panel = need<gui::Window>(*sheet_, "Game_MenuPanel");
        if (gameMenuOpen_) {
            panel.hide();
            gameMenuOpen_ = false;
            return;
        }
        place(panel, true);
        gameMenuOpen_ = true;
        setLabel("Button_GameMenu_SaveGUI", s_.getWord(customLayout() ? 13951 : 13950));
        auto& music = need<gui::ScrollBar>(*sheet_, "HScrollBar_GameMenu_MusicPlayer_Volume");
        // Both bars have a change handler, so moving one may raise an event while the other still
        // shows its old value. The music bar stays disabled until both have been copied from the
        // music player, and is enabled again as the last step.
        music.setEnabled(false);
        music.setPercentage(need<gui::ScrollBar>(*sheet_, "HScrollBar_MusicPlayer_Volume").getPercentage());
        need<gui::ScrollBar>(*sheet_, "HScrollBar_GameMenu_MusicPlayer_SFXVolume")
            .setPercentage(need<gui::ScrollBar>(*sheet_, "HScrollBar_MusicPlayer_SFXVolume").getPercentage());
        music.setEnabled(true);
    });
}

// Opened from the room's door the menu is centred even in a custom layout; from the button it
// keeps a custom position but is brought to the front. Either way the tutorials hear of it after
// it is shown.
void OfficeScreen::openDoorMenu(bool fromObject) {
    auto& w = need<gui::Window>(*sheet_, "Window_DoorMenu");
    w.show();
    if (fromObject || !customLayout()) w.center();
    if (!fromObject) w.bringToFront();
    if (tutorials_) tutorials_->doorMenuOpened();
}

void OfficeScreen::openPhoneMenu(bool fromObject) {
    auto& w = need<gui::Window>(*sheet_, "Window_PhoneMenu");
    w.show();
    if (fromObject || !customLayout()) w.center();
    if (!fromObject) w.bringToFront();
    // Back from drawing the gun in the finance screen: the phone answers with a joke once.
    if (data_.phoneJokePending) {
        // Lowered first so the joke comes once. The phone menu has already been shown at this
        // point, so it is hidden again and the message takes its place.
        data_.phoneJokePending = false;
        w.hide();
        showMessage(s_.getWord(38761), s_.getWord(38762), 10, false);
    }
}

void OfficeScreen::doorMenuClicked(const std::string& b) {
    s_.playSound("DoorShut");
    if (b == "Button_DoorMenu_Research") {
        // A tutorial can refuse the trip to research, in which case neither flag is raised and the
        // door menu's sound is all that happens. Without tutorials the click goes straight
        // through.
        if (tutorials_ && !tutorials_->researchClicked()) return;
        researchRequested_ = 1;
        researchSwitchArmed_ = true;
    } else if (b == "Button_DoorMenu_RaceTrack") {
        requestSwitch("RacingState");
    } else if (b == "Button_DoorMenu_Showroom") {
        requestSwitch("ShowroomState");
    }
}

// The phone opens the HR, lobbying and contract request windows.
void OfficeScreen::phoneMenuClicked(const std::string& b) {
    guiGuarded([&] {
        if (b == "Button_PhoneMenu_HR") {
            need(*sheet_, "Window_PhoneMenu").hide();
            if (people_) people_->openHR();
            if (tutorials_) tutorials_->offerBenefits();
        } else if (b == "Button_PhoneMenu_Government") {
            if (people_) people_->openLobbying();
        } else if (b == "Button_PhoneMenu_Contracts") {
            if (people_) people_->openContractRequests();
        }
    });
}

// Serves the exit button of the game menu and the continue button of the end-of-timeline notice
// alike.
void OfficeScreen::exitGameClicked() {
    // The program is told to end now; the next update takes the office off the stack.
    leaveRequested_ = true;
    s_.requestShutdown();
}

// ---- end turn and the end of the timeline ----

void OfficeScreen::openEndTurnWindow() {
    auto& w = need<gui::Window>(*sheet_, "Window_EndTurnMenu");
    w.center();
    w.show();
    // Black on the box's light skin (light on the dark one of an older kept layout).
    auto& skip = need<gui::TextBox>(*sheet_, "TextBox_EndTurnQuestion_Skip");
    // The count starts from 1 at each opening, so a long run entered earlier is not repeated by
    // accident.
    skip.setText("1", s_.getFontName(1, 12), common::boxTextColour(skip));
    if (tutorials_) tutorials_->endTurnOpened();
    // The window the player answers next holds the focus (and comes to the front), so the
    // tutorial's pulse keeps its frame over Yes and Enter presses Yes.
    sheet_->focusWindow(&w);
}

void OfficeScreen::endTurnClicked(const std::string& b) {
    guiGuarded([&] {
        // Tested before the button is looked at, so at the end of the timeline any of the four
        // buttons brings up the notice and no month is counted or started.
        if (data_.getCurrentYear(true) >= 2020 && !data_.fewMoreTurns) {
            showEndOfTimeline();
            return;
        }
        auto& box = need<gui::TextBox>(*sheet_, "TextBox_EndTurnQuestion_Skip");
        const int months = std::atoi(box.getText().c_str());
        if (b == "Button_EndTurn_No") {
            need(*sheet_, "Window_EndTurnMenu").hide();
        } else if (b == "Button_EndTurn_MoreTurns") {
            box.setText(std::to_string(months + 1));
        } else if (b == "Button_EndTurn_LessTurns") {
            // Does not go below 1 by itself: 3 becomes 2 and 1 stays 1. An empty box reads as 0
            // and is written back as "0", whereas the button for more turns makes it "1".
            box.setText(std::to_string(months > 1 ? months - 1 : months));
        } else if (b == "Button_EndTurn_Yes") {
            if (tutorials_) tutorials_->endTurnConfirmed();
            // While the switch waits its three frames update() keeps running, and with 2 or more
            // months set it would otherwise take one off the count and start the month end early.
            officeReady_ = false;
            data_.monthsToRun = months;
            requestSwitch("EndTurnState");
        }
    });
}

void OfficeScreen::showMonthEndNotices() {
    if (!data_.monthEndFailure.empty()) {
        auto& w = need<gui::Window>(*sheet_, "Window_MonthEndFailed");
        setLabel("Label_MonthEndFailed", s_.formatWord(32901, data_.monthEndFailure));
        place(w, true);
        s_.playSound("Error");
        // Cleared after the window is up, so a notice that could not be shown stays stored and is
        // tried again on the next visit. The autosave notice below follows the same order.
        data_.monthEndFailure.clear();
    }
    if (data_.autosaveFailed) {
        showMessage(s_.getWord(32903), s_.formatWord(32904, data_.lastSaveFailure));
        data_.autosaveFailed = false;
        data_.lastSaveFailure.clear();
    }
}

void OfficeScreen::monthEndFailedClicked(const std::string& b) {
    guiGuarded([&] {
        need(*sheet_, "Window_MonthEndFailed").hide();
        if (b != "Button_MonthEndFailed_TryAgain") return;
        officeReady_ = false;
        // A retry runs the failed month alone; months left over from a longer run are given up.
        data_.monthsToRun = 1;
        requestSwitch("EndTurnState");
    });
}

void OfficeScreen::showEndOfTimeline() {
    auto& w = need<gui::Window>(*sheet_, "Window_ETInfo");
    w.show();
    common::setTitle(s_, w, s_.getWord(2844));
    setLabel("Label_ETInfo", s_.getWord(2845));
    w.bringToFront();
    // Centred even in a custom layout, like the same window when enter() shows it, though with a
    // different title and text.
    w.center();
}

// Shows the back and forward buttons of a report window just while its browser has somewhere to
// go. The two codes given to canNavigate() stand for back (1) and forward (2). A hidden window is
// skipped, so its buttons may be out of date until it is shown and this runs again.
void OfficeScreen::followBrowserHistories() {
    if (!sheet_ || !sheet_->findWidget("Window_WebBrowser_ReportsA", false)) return;
    guiGuarded([&] {
        for (const auto& [report, browser] : {std::pair<const char*, int>{"ReportsA", 2}, {"ReportsB", 3}}) {
            const std::string name = report;
            gui::Widget* window = sheet_->findWidget("Window_WebBrowser_" + name, false);
            if (!window || !window->getVisible()) continue;
            need(*sheet_, "Button_WebBrowser_" + name + "_Back").setVisible(s_.canNavigate(browser, 1));
            need(*sheet_, "Button_WebBrowser_" + name + "_Forward").setVisible(s_.canNavigate(browser, 2));
        }
    });
}

void OfficeScreen::fewMoreTurnsClicked() {
    // Lifts the 2020 limit wherever it is tested: in enter(), update(), the End key and the
    // end-turn window. It is set before anything else so that the choice holds even if hiding the
    // notice fails.
    data_.fewMoreTurns = true;
    guiGuarded([&] { need(*sheet_, "Window_ETInfo").hide(); });
    // Set before the city data is updated, so that the update already runs with the new value.
    data_.randomHistory = 1;
    data_.updateCityDataRandom();
}

// ---- tutorials menu and help ----

void OfficeScreen::tutorialMenuClicked(const std::string& b) {
    guiGuarded([&] {
        auto& panel = need<gui::Window>(*sheet_, "TutorialPanel");
        if (b == "Button_Tutorial_HotKeys") {
            place(need<gui::Window>(*sheet_, "Window_HotKeys"));
            panel.hide();
        } else if (b == "Button_MenuTutorials_StartTutorial" || b == "Button_MenuTutorials_StopTutorial") {
            const bool on = b == "Button_MenuTutorials_StartTutorial";
            // The setting is stored before the tutorials are told, so their code finds the new
            // state if it reads the setting. The two buttons are swapped afterwards even when
            // there are no tutorials to tell.
            s_.setTutorialsEnabled(on);
            // A layout that stopped the GUI set-up before the tutorials were made leaves these
            // buttons bound without them: the switch still applies, with no page to offer.
            if (tutorials_ && on) tutorials_->tutorialsSwitchedOn();
            else if (tutorials_) tutorials_->tutorialsSwitchedOff();
            need(*sheet_, "Button_MenuTutorials_StartTutorial").setVisible(!on);
            need(*sheet_, "Button_MenuTutorials_StopTutorial").setVisible(on);
            panel.hide();
        } else {
            // The menu itself and its pages: the video tutorials, the manual and the translation
            // site in report window B, the chat in its own window.
            common::HelpMenuRules rules;
            // The shared help menu code serves more than one screen, and these rules describe the
            // office to it. The step is a local that starts at -1 and is dropped after the call,
            // so nothing the call writes there affects the office.
            rules.customLayout = customLayout();
            rules.mainMenu = false;
            rules.offerTutorial = false;
            rules.logsManual = false;  // the office logs the video button alone
            int step = -1;
            common::runHelpMenuEvent(s_, *sheet_, b, rules, step);
        }
    });
}

}  // namespace office
