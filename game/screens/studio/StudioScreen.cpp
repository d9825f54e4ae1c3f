/*
 * Runs the design studio as a game screen, from entry through its frames and key presses to exit.
 * Entering resets the state of the last visit, loads a sheet and has createGUI build the helper
 * objects, bind their handlers and link them back to the screen through callbacks. Widgets are
 * found by name, and the tables near the top supply names to both the bindings and the list in
 * studioWidgets. The tutorial step and the window groups' readiness are shared by many handlers.
 * Saves and screen changes are requested by handlers and carried out later from update, because
 * leaving the screen destroys the sheet those handlers belong to.
 */
#include "screens/studio/StudioScreen.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

#include "core/WordFormat.h"
#include "base/Log.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "gui/Button.h"
#include "gui/TextBox.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "help/StudioHelp.h"
#include "app/CustomLayoutSheet.h"
#include "gui/RadioButton.h"
#include "gui/ScrollBar.h"
#include "os/Portability.h"
#include "screens/common/BottomPanel.h"
#include "screens/common/Notepad.h"
#include "screens/common/PanelServices.h"
#include "screens/common/SidePanel.h"
#include "gui/List.h"
#include "screens/studio/NameFilters.h"
#include "screens/studio/StartWindows.h"
#include "screens/studio/AssistedDesigns.h"
#include "screens/studio/DesignPicks.h"
#include "screens/studio/DesignerPanels.h"
#include "screens/studio/StudioServices.h"
#include "screens/studio/StudioSheet.h"
#include "screens/common/SheetAccess.h"
#include "screens/contracts/ContractRequestsData.h"
#include "screens/studio/ContractEngineSearch.h"
#include "screens/studio/ContractRequestWindow.h"
#include "screens/studio/DesignTrading.h"
#include "screens/studio/StudioWiring.h"
#include "screens/studio/StudioGroupWindows.h"
#include "screens/studio/SubComponentInfo.h"
#include "screens/studio/VehicleDesigner.h"

namespace studio {

namespace {

// The studio's part, vehicle and request lists, which a second click on the chosen row
// leaves with no choice (the start windows, the pickers and the portfolio view make their
// lists so as they bind them).
const char* const kUnselectableLists[] = {
    "List_LoadModableParts", "List_LoadModableVehicles", "List_Contract_Models",
    "List_ContractRequest_Part"};

// The shipped sheet is read from the sheet folder. The custom one is written by keepLayout and
// read by loadSheet, both under GuiSheets/ in the user's folder, so the two must agree on its
// name.
const char* const kSheet = "RnDState.sheet";
const char* const kCustomSheet = "Custom_RnDState.sheet";

// The upper panel's menus and the buttons that open them.
const std::pair<const char*, const char*> kUpperMenus[] = {
    {"Button_UpperPanel_Design", "DesignPanel"},  {"Button_UpperPanel_Modify", "ModPanel"},
    {"Button_UpperPanel_License", "ContractPanel"}, {"Button_UpperPanel_Contracts", "FleetContractPanel"},
    {"Button_UpperPanel_Sell", "SellPanel"},      {"Button_UpperPanel_View", "ViewPanel"},
};

}  // namespace

// A design kind's menu button, its picker window and the two windows the picker leads to,
// with the main tutorial's step there: Advance is refused at it (the tutorial teaches the
// assisted way) and Assisted announces it with its voice; the gearbox takes every step up
// to its own.
struct DesignKind {
    const char* button;
    const char* picker;
    const char* assistedButton;
    const char* advancedButton;
    const char* assistedWindow;
    const char* startWindow;
    int tutorialStep;
    const char* voice;
};
// The order is relied on: code picks rows by index (0 chassis, 1 engine, 2 gearbox, 3 vehicle),
// and windowGroupOf computes the group from the position.
const DesignKind kDesignKinds[] = {
    {"Button_Design_Chassis", "Win_Design_Chassis_DesignPicker", "Button_Design_Chassis_DesignPicker_Assisted",
     "Button_Design_Chassis_DesignPicker_Advance", "Win_Design_Chassis_Assisted", "Win_Design_Start_Chassis", 103,
     "MT_TA-103-10.ogg"},
    {"Button_Design_Engine", "Win_Design_Engine_DesignPicker", "Button_Design_Engine_DesignPicker_Assisted",
     "Button_Design_Engine_DesignPicker_Advance", "Win_Design_Engine_Assisted", "Win_Design_Start_Engine", 108,
     "MT_TA-108-13.ogg"},
    {"Button_Design_GearBox", "Win_Design_Gearbox_DesignPicker", "Button_Design_Gearbox_DesignPicker_Assisted",
     "Button_Design_Gearbox_DesignPicker_Advance", "Win_Design_Gearbox_Assisted", "Win_Design_Start_Gearbox", 112,
     "MT_TA-112-15.ogg"},
    {"Button_Design_Auto", "Win_Design_Auto_DesignPicker", "Button_Design_Auto_DesignPicker_Assisted",
     "Button_Design_Auto_DesignPicker_Advance", "Win_Design_Auto_Assisted", "Win_Design_Start_Auto", 153,
     "MT_TA-153-22.ogg"},
};
namespace {
// Kinds are recognised by address, as in &kind == &kGearboxDesign, so they must be passed as
// references or pointers into kDesignKinds; a copy would match no row. windowGroupOf also
// subtracts addresses: the gearbox is row 2, so its group is 7 - 2 = 5.
const DesignKind& kGearboxDesign = kDesignKinds[2];
// The window group of a kind's picker, start and assisted windows: 7 chassis to 4 vehicle.
unsigned windowGroupOf(const DesignKind& kind) { return 7u - static_cast<unsigned>(&kind - kDesignKinds); }

// Random-name buttons, the box written first, the box that copies it, and the source:
// a design name of kind 1 chassis, 2 engine, 3 gearbox, or 0 for a model name.
struct NameRow {
    const char* buttons[2];
    const char* first;
    const char* second;
    int kind;
};
// The handler in onRandomName takes the first row that holds the clicked button, so a button must
// not stand in two rows. Either button of a row fills both of its boxes.
const NameRow kNameRows[] = {
    {{"Button_Assisted_Chassis_RandomName", "Button_Design_Chassis_RandomName"}, "TextBox_Assisted_Chassis_ChassisName",
     "TextBox_Design_Chassis_ChassisName", 1},
    {{"Button_Assisted_Engine_RandomName", "Button_Design_Engine_RandomName"},
     "TextBox_Design_Engine_EngineName_Assisted", "TextBox_Design_Engine_EngineName", 2},
    {{"Button_Design_GearBox_RandomName", "Button_Assisted_GearBox_RandomName"},
     "TextBox_Design_GearBox_GearBoxName_Assisted", "TextBox_Design_GearBox_GearBoxName", 3},
    {{"Button_Design_Car_RandomName", "Button_Assisted_Car_RandomName"}, "TextBox_Design_Car_CarName",
     "TextBox_Design_Car_CarName_Assisted", 0},
};

// Fixed texts: widget and word id (size 12, white) - the always-built panels.
const std::pair<const char*, int> kTexts[] = {
    {"Button_Design_Chassis_DesignPicker_Assisted", 32630}, {"Button_Design_Chassis_DesignPicker_Advance", 12609},
    {"Button_Design_Engine_DesignPicker_Assisted", 32630}, {"Button_Design_Engine_DesignPicker_Advance", 12609},
    {"Button_Design_Gearbox_DesignPicker_Assisted", 32630}, {"Button_Design_Gearbox_DesignPicker_Advance", 12609},
    {"Button_Design_Auto_DesignPicker_Assisted", 32630}, {"Button_Design_Auto_DesignPicker_Advance", 12609},
    {"Button_Assisted_Chassis_RandomName", 2464}, {"Button_Assisted_Engine_RandomName", 2464},
    {"Button_Assisted_GearBox_RandomName", 2464}, {"Button_Assisted_Car_RandomName", 2464},
    {"Button_Design_Chassis_RandomName", 2464}, {"Button_Design_Engine_RandomName", 2464},
    {"Button_Design_GearBox_RandomName", 2464}, {"Button_Design_Car_RandomName", 2464},
    {"Label_ResearchTeam_BudgetHeader", 2466},
    {"Label_ResearchTeam_LockHeader", 2472}, {"Button_Design_Design_Start_Chassis_Switch_To_Combos", 31517},
    {"Button_Design_Design_Start_Engine_Switch_To_Combos", 31517},
    {"Button_Design_Design_Start_Gearbox_Switch_To_Combos", 31517},
};


// Window titles (size 14, white).
const std::pair<const char*, int> kTitles[] = {
    {"Win_View_Parts", 1431}, {"Win_ResearchTeams", 2647}, {"Win_BuildComponentMenu", 12687},
    {"Win_Design_Car_TestRatings", 12688}, {"Win_Mod_Parts", 513}, {"Window_SaveGameAs", 2398},
    {"Window_HotKeys", 13976},
};

const char* const kGameMenuButtons[] = {"Button_GameMenu_Return", "Button_GameMenu_Save", "Button_GameMenu_Return_Menu",
                                        "Button_GameMenu_Exit", "Button_GameMenu_SaveGUI", "Button_GameMenu_SaveAs"};

}  // namespace

// Builds the list at the first call and returns the same one from then on. Each entry is a window
// and a widget: an empty window name ties the widget to no window, and the same name twice stands
// for a window itself. Entries are not checked for duplicates, and some widgets appear both with
// and without their window.
const std::vector<StudioWidget>& studioWidgets() {
    static const std::vector<StudioWidget> all = [] {
        std::vector<StudioWidget> v;
        for (const auto& [button, panel] : kUpperMenus) {
            v.push_back({"", button});
            v.push_back({"", panel});
        }
        for (const char* w : {"Button_UpperPanel_ResearchTeams", "Button_UpperPanel_ReturnOffice",
                              "Button_UpperPanel_Reports", "Button_UpperPannel_Tutorials", "TutorialPanel",
                              "SidePanel", "Button_SidePanel_Pin", "Panel_AccessoryControls",
                              "Panel_ListAccessorySelector", "BottomPanel", "BottomPanel_Cash",
                              "BottomPanel_Stock", "BottomPanel_Debt", "BottomPanel_Expenses", "Label_BottomPanel_Money",
                              "Game_MenuPanel", "Label_Win_Design_Error",
                              "HScrollBar_Zoom_Designer"})
            v.push_back({"", w});
        for (const char* w : {"Button_SidePanel_Chat", "Button_SidePanel_Notepad", "Label_SidePanel_Research",
                              "Label_SidePanel_Contruction", "Label_SidePanel_RecentActivity"})
            v.push_back({"SidePanel", w});
        for (const char* w : kGameMenuButtons) v.push_back({"Game_MenuPanel", w});
        // A title row stands for its own window, so its target fills both places. Pump rows add no
        // entry.
        for (const ui::TextRow& row : ui::studioPanelTextRows())
            if (row.kind == ui::RowKind::Title)
                v.push_back({row.target, row.target});
            else if (row.kind != ui::RowKind::Pump)
                v.push_back({row.window ? row.window : "", row.target});
        for (const auto& t : kTexts) v.push_back({"", t.first});
        for (const auto& t : kTitles) v.push_back({t.first, t.first});
        v.push_back({"Win_Design_Error", "Label_Win_Design_Error"});
        for (const DesignKind& k : kDesignKinds) {
            v.push_back({k.picker, k.assistedButton});
            v.push_back({k.picker, k.advancedButton});
            v.push_back({k.assistedWindow, k.assistedWindow});
            v.push_back({k.startWindow, k.startWindow});
        }
        for (const NameRow& r : kNameRows) {
            v.push_back({"", r.buttons[0]});
            v.push_back({"", r.buttons[1]});
            v.push_back({"", r.first});
            v.push_back({"", r.second});
        }
        for (const char* w : {"TextBox_Design_Start_Engine_Name", "TextBox_Design_Start_Auto_Name"})
            v.push_back({"", w});
        for (const char* w : {"HScrollBar_ResearchTeam_Chassis", "TextBox_ResearchTeam_Chassis",
                              "CheckBox_ResearchTeam_ChassisLock", "HScrollBar_ResearchTeam_Engine",
                              "TextBox_ResearchTeam_Engine", "CheckBox_ResearchTeam_EngineLock",
                              "HScrollBar_ResearchTeam_GearBox", "TextBox_ResearchTeam_GearBox",
                              "CheckBox_ResearchTeam_GearBoxLock", "HScrollBar_ResearchTeam_Car",
                              "TextBox_ResearchTeam_Car", "CheckBox_ResearchTeam_CarLock"})
            v.push_back({"Win_ResearchTeams", w});
        v.push_back({"Win_ResearchTeams", "Button_ResearchTeam_Apply"});
        v.push_back({"", "Label_Start_Auto_TypeRatings_Info_Year"});
        // The studio's other modules add their own entries, so a widget needed by one of them is
        // listed beside the code that uses it.
        appendStartWindowWidgets(v);
        appendDesignerWidgets(v);
        appendShellWidgets(v);
        appendWindowShellWidgets(v);
        appendVehicleDesignerWidgets(v);
        appendAssistedWidgets(v);
        appendDesignPickWidgets(v);
        appendSubComponentInfoWidgets(v);
        appendWiringWidgets(v);
        appendContractSearchWidgets(v);
        appendContractRequestWidgets(v);
        appendDesignTradingWidgets(v);
        appendGroupWindowWidgets(v);
        return v;
    }();
    return all;
}

// Makes the objects that last as long as the screen. The helpers that hold a reference to the
// sheet are made in createGUI instead, at each visit.
StudioScreen::StudioScreen(StudioServices& services, GameData& data) : s_(services), data_(data) {
    registerShellGroupSteps();
    groupWindows_ = std::make_unique<StudioGroupWindows>(s_, data_, *this);
    // Made before the request window, which is given a reference to it.
    contractData_ = std::make_unique<contracts::GameContractRequestsData>(data_);
    contractRequests_ = std::make_unique<ContractRequestWindow>(s_, *contractData_, *this);
    designTrading_ = std::make_unique<DesignTradingWindow>(s_, data_, *this);
    registerGroupContent();
}
// Defined here, where the helper classes are complete types, as the deletion of owned pointers to
// them requires.
StudioScreen::~StudioScreen() = default;

// Asked afresh each time; the helpers get a callback to this and not a stored answer.
bool StudioScreen::customLayout() const { return s_.customLayouts().rnd; }

// Returns false when no sheet could be loaded, after asking for the office. The screen object
// outlives a visit, so everything left over from the last one is put back to its start first.
bool StudioScreen::enter() {
    pendingState_.clear();
    pendingCountdown_ = 0;
    arrowKeyHeld_ = ctrlDown_ = saveRequested_ = researchReopening_ = false;
    // The sheet is new at every entry: every window group is set up again on first use.
    std::fill(std::begin(groupReady_), std::end(groupReady_), false);
    std::fill(std::begin(groupProgress_), std::end(groupProgress_), std::size_t{0});
    // Clicks and events held back during the last visit belong to widgets that no longer exist.
    heldClicks_.clear();
    heldEvents_.clear();
    cascade_ = Cascade();
    chains_ = TutorialChains();
    // -1 stands for no tutorial step; the range and equality tests elsewhere depend on it.
    tutorialStep_ = s_.settings().tutorials ? s_.tutorialStep() : -1;
    vehicleChange_ = VehicleChange();
    pending_ = PendingSave();
    computeResearchMaxima();
    // Date and skills are read once per visit, before createGUI hands the snapshot to the helpers.
    // What is shown from it does not follow later changes in data_ unless the snapshot itself is
    // updated.
    snapshot_ = StudioSnapshot();
    snapshot_.currentYear = data_.getCurrentYear(true);
    snapshot_.currentMonth = data_.getCurrentTurn(true);
    data_.getRnDSkills(0, snapshot_.skillRnD, snapshot_.skillEngine, snapshot_.skillChassis,
                       snapshot_.skillTransmission, snapshot_.skillBody, snapshot_.skillLux, snapshot_.skillSafety);
    if (!loadSheet()) {
        // Neither the player's layout nor the shipped sheet: the studio cannot be shown.
        logMessage("The design studio has no sheet; back to the office");
        switchTo("OfficeState");
        return false;
    }
    // The help buttons are bound before the studio binds its own widgets.
    ui::HelpServices helpServices;
    helpServices.word = [this](int id) { return s_.getWord(id); };
    helpServices.fontName = [this](int type, int size, bool withoutOffset) {
        return s_.getFontName(type, size, withoutOffset);
    };
    helpServices.guiScale = [this] { return s_.guiScale(); };
    help_ = std::make_unique<ui::RnDHelp>(std::move(helpServices));
    help_->setupHelpButtons(*sheet_);
    s_.pumpWindowMessage();
    createGUI();
    // The main tutorial's two studio chapters begin on entering.
    for (const auto& [step, voice] : {std::pair<int, const char*>{100, "MT_TA-100-7.ogg"}, {150, "MT_TA-150-21.ogg"}})
        if (s_.settings().tutorials && tutorialStep_ == step) {
            // The chapter's first page is shown once and the step moves on: 100 becomes 101, 150
            // becomes 151. Any other step starts nothing here.
            s_.playTutorialVoice(voice);
            s_.showTutorialStep(step, sheet_.get());
            tutorialStep_ = step + 1;
        }
    // exit keeps the layout when this setting is on, so the centred places are what a first kept
    // layout starts from. A layout the player already has is not disturbed.
    if (s_.settings().autoSaveGUI && !customLayout()) centreWindows();
    return true;
}

void StudioScreen::centreWindows() {
    // The studio's dialogs, in this order (the view-parts window twice); a window this
    // sheet lacks is skipped.
    static const char* const kCentred[] = {
        "Window_HotKeys", "Win_Mod_Parts", "Win_View_Parts", "Win_ResearchTeams", "Win_Design_Car_Body_SaveCar",
        "Win_Design_Chassis_DesignPicker", "Win_Design_Chassis_Assisted", "Win_Design_Start_Chassis",
        "Win_Design_Engine_DesignPicker", "Win_Design_Engine_Assisted", "Win_Design_Start_Engine",
        "Win_Design_Gearbox_DesignPicker", "Win_Design_Gearbox_Assisted", "Win_Design_Start_Gearbox",
        "Win_Design_Auto_DesignPicker", "Win_Design_Auto_Assisted", "Win_Design_Start_Auto", "Win_Design_Car_Ratings",
        "Win_Mod_Vehicles", "Win_Mod_Refit", "Win_Mod_Contract", "Win_View_Parts", "Window_WebBrowser_ReportsB",
        "Window_WebBrowser_Chat", "Window_WebBrowser_ReportsA", "Win_EngineSummery", "Win_Design_SliderLoader",
        "Win_Design_Save_Sliders", "Win_ChassisSummery", "Win_GearBoxSummery", "Win_CarSummery", "Win_ContractRequest",
        "Win_Design_Car_TestRatings", "Win_Design_Chassis_Assisted_SubCompSelection",
        "Win_Design_Engine_Assisted_SubCompSelection", "Win_Design_Gearbox_Assisted_SubCompSelection",
        "Win_Design_CarBody_DesignPicker"};
    // Both report browsers are in this list too, and must be centred before the loop below lowers
    // them; the other way round, centring would undo the lowering.
    for (const char* name : kCentred)
        if (gui::Window* w = sheet_->getWindow(name, false)) w->center();
    // The two report browsers sit a little lower, clear of the upper panel.
    for (const char* name : {"Window_WebBrowser_ReportsA", "Window_WebBrowser_ReportsB"})
        if (gui::Window* w = sheet_->getWindow(name, false)) common::lowerReportWindow(*sheet_, *w);
}

// Tries the player's sheet first when one is kept, then the shipped one. Trouble with the player's
// sheet is logged and costs no more than the layout; trouble with the shipped one returns false
// and leaves sheet_ empty. sheetFile_ records which file was used.
bool StudioScreen::loadSheet() {
    sheet_.reset();
    const std::string shipped = s_.sheetFolder() + kSheet;
    if (customLayout()) {
        const std::string custom = s_.userFolder() + "GuiSheets/" + kCustomSheet;
        try {
            // Loaded into a local, so sheet_ is filled only by a sheet that has every required
            // widget.
            std::unique_ptr<gui::Sheet> sheet = gui::Sheet::loadFromFile(custom);
            std::string missing = firstMissingStudioWidget(*sheet);
            if (missing.empty()) {
                sheet_ = std::move(sheet);
                sheetFile_ = custom;
            } else {
                // A layout saved by an older studio lacks newer widgets: use the shipped one.
                logMessage("The custom studio layout lacks '" + missing + "'; the standard layout is used");
            }
        } catch (const gui::Exception& e) {
            logGuiException(e);
        }
    }
    // Reached with no sheet in three cases: no custom layout is kept, its file failed to load, or
    // it lacks a widget.
    if (!sheet_) {
        try {
            sheet_ = gui::Sheet::loadFromFile(shipped);
            sheetFile_ = shipped;
        } catch (const gui::Exception& e) {
            logMessage("Line: " + std::to_string(e.getLine()));
            logMessage(e.getFullDescription());
            return false;
        }
    }
    // Either sheet is fitted to the present viewport, since a kept one may have been saved at
    // another size.
    sheet_->setSize(s_.viewportWidth(), s_.viewportHeight());
    return true;
}

// Builds and binds everything on the new sheet. The order counts twice: a helper is made after the
// ones it takes by reference, and where several handlers share a button, the design windows' own
// are bound before those that fill the windows.
void StudioScreen::createGUI() {
    gui::Sheet& sh = *sheet_;
    guiGuarded([&] {
        applyTexts();
        bindSharedPanels();
        bindDesignWindows();
        bindShellWindows();
        bindSaveCarDialog();
        bindResearchTeams();
        // Replaces the panels of an earlier visit, which referred to that visit's sheet. The
        // lambdas below let the panels reach the screen's tutorial, window and bottom-panel
        // functions without knowing its class.
        designerPanels_ = std::make_unique<DesignerPanels>(s_, data_, sh, snapshot_);
        designerPanels_->bind();
        designerPanels_->tutorialAllowsAssistedEngine = [this](int length, int width) {
            return tutorialAllowsAssistedEngine(length, width);
        };
        designerPanels_->afterBuildCommand = [this](const std::string& button, bool built) {
            tutorialAfterBuild(button, built);
        };
        designerPanels_->moveTutorialOn = [this](int from, int to) { moveChainOn(from, to); };
        // The bottom panel is made at the end of this method, so the callback tests for it and
        // does nothing until then.
        designerPanels_->bottomPanelRefresh = [this] {
            if (bottomPanel_) bottomPanel_->update();
        };
        designerPanels_->endComponentTutorial = [this] { endComponentChain(); };
        designerPanels_->hideWindowGroup = [this](int group) { hideWindowGroup(group); };
        designerPanels_->initWindowGroup = [this](unsigned group) { initWindowGroup(group); };
        designerPanels_->placeWindowCascaded = [this](gui::Window& window) { placeWindowCascaded(window); };
        // Done before StartWindows is made, which is handed designers_.
        setComponentDesigners(designerPanels_.get());
        startWindows_ = std::make_unique<StartWindows>(s_, data_, sh, snapshot_, designers_,
                                                       [this] { return customLayout(); },
                                                       [this](int title, const std::string& text) { showNotice(title, text); });
        startWindows_->bind();
        groupWindows_->bindAddonBoxes();
        startWindows_->moveTutorialOn = [this](int from, int to) { moveChainOn(from, to); };
        startWindows_->initWindowGroup = [this](unsigned group) { initWindowGroup(group); };
        startWindows_->offerChassisTutorial = [this] {
            // The two member pointers name the chain's running and offered flags, so one
            // offerTutorial can serve several side tutorials.
            offerTutorial("ADComp1", 8984, &TutorialChains::componentRunning, &TutorialChains::componentOffered);
        };
        // The body scene is optional: without a factory the vehicle designer is given null.
        vehicle_ = std::make_unique<VehicleDesigner>(s_, data_, *this, *sheet_, snapshot_,
                                                     bodySceneFactory ? bodySceneFactory(sh) : nullptr);
        vehicle_->bind();
        vehicle_->afterBuild = [this] { tutorialAfterVehicleBuild(); };
        // Needs designerPanels_ and the three part choices of vehicle_, so both must exist by now.
        // The picks below depend on the vehicle designer and the panels, and the contract search
        // on this object.
        assisted_ = std::make_unique<AssistedDesigns>(
            s_, data_, sh, snapshot_, *designerPanels_,
            VehicleParts{vehicle_->vehicleChassis, vehicle_->vehicleEngine, vehicle_->vehicleGearbox},
            [this] { return customLayout(); }, tutorialStep_);
        assisted_->initWindowGroup = [this](unsigned group) { initWindowGroup(group); };
        assisted_->announceEngineStep = [this] { announceAssistedStep(kDesignKinds[1]); };
        assisted_->bind();
        picks_ = std::make_unique<DesignPicks>(s_, data_, sh, *vehicle_, *designerPanels_,
                                               [this](unsigned g) { initWindowGroup(g); }, [this] { return customLayout(); });
        picks_->bind();
        picks_->bindVehicleTest(assisted_.get(), this);
        vehicle_->bindPresets(*designerPanels_);
        (pickerInfo_ = std::make_unique<SubComponentInfo>(s_, data_, sh, snapshot_))->bind();
        (wiring_ = std::make_unique<StudioWiring>(s_, data_, sh, *this))->bind();
        contractSearch_ = std::make_unique<ContractEngineSearch>(s_, data_, sh, snapshot_, *designerPanels_, *assisted_);
        groupWindows_->bind();
        contractRequests_->bind();
        designTrading_->bind();
        contractRequests_->bindFilters();
        bindAssistedAnnouncements();
        holdDesignWindowClicks();
        for (const char* list : kUnselectableLists) need<gui::List>(sh, list).setUnselectable(true);
        // Last, the bottom panel: its summary row, filled.
        bottomPanel_ = std::make_unique<common::BottomPanel>(*panelServices_, data_, sh, 1221);
        bottomPanel_->setUp();
    });
    // Runs after all the steps above have written their texts, so the fitting works on the final
    // words.
    s_.fitSheetTexts(sheet_.get());
}

// Shows and voices a kind's tutorial page, then moves the step past it, so that a second call does
// nothing: for the chassis 103 becomes 104. For the gearbox any step up to 112 counts and becomes
// 113.
void StudioScreen::announceAssistedStep(const DesignKind& kind) {
    if (!atPickerTutorialStep(kind)) return;
    s_.playTutorialVoice(kind.voice);
    s_.showTutorialStep(kind.tutorialStep, sheet_.get());
    tutorialStep_ = kind.tutorialStep + 1;
}

void StudioScreen::bindAssistedAnnouncements() {
    // The chassis and gearbox pages come once their windows are filled, so these handlers
    // are bound last; the engine's area and the vehicle's opening announce theirs as soon
    // as the window shows.
    for (const DesignKind* kind : {&kDesignKinds[0], &kGearboxDesign})
        need(need<gui::Window>(*sheet_, kind->picker), kind->assistedButton)
            .addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, [this, kind](const gui::EventArgs&) {
                guiGuarded([&] { announceAssistedStep(*kind); });
            });
}

void StudioScreen::applyTexts() {
    gui::Sheet& sh = *sheet_;
    ui::localizeRnDState(studioTextContext(s_, [this] { return customLayout(); }), sh);
    placeWindows();
    // Written after localizeRnDState, so where both set a text on the same widget, the word from
    // this table is the one that stays.
    for (const auto& [widget, id] : kTexts) setText(s_, need(sh, widget), s_.getWord(id));
    for (const auto& [window, id] : kTitles)
        need<gui::Window>(sh, window).setTitleBarText(s_.getWord(id), s_.getFontName(1, 14),
                                                      gui::ColourValue::White);
    for (const char* box : {"TextBox_Design_Start_Engine_Name", "TextBox_Design_Engine_EngineName_Assisted",
                            "TextBox_Design_Car_CarSubName_Assisted", "TextBox_Design_Car_CarName_Assisted"})
        need<gui::TextBox>(sh, box).setDefaultFont(s_.getFontName(1, 12, true));
    for (const char* box : {"TextBox_SidePanel_NotepadHead", "TextArea_SidePanel_NotepadBody"})
        need<gui::TextUser>(sh, box).setDefaultFont(s_.getFontName(1, 12));
    gui::TextBox& saveAs = need<gui::TextBox>(need<gui::Window>(sh, "Window_SaveGameAs"), "TextBox_SaveGameAs");
    saveAs.setDefaultFont(s_.getFontName(1, 14));
    // The save name becomes a file name: what file systems refuse cannot be typed.
    saveAs.setTextInputValidator(common::acceptSaveNameChar);
}

void StudioScreen::placeWindows() {
    gui::Sheet& sh = *sheet_;
    // In the player's own layout these windows keep the places stored in the sheet.
    for (const char* window : {"Win_Mod_Parts", "Win_View_Parts", "Win_ResearchTeams"})
        if (!customLayout()) need<gui::Window>(sh, window).center();
    s_.pumpWindowMessage();
    // Unpinned, the panel's edge shows 15 inside the sheet's right edge; pinned, it is
    // 400 further in.
    const float scale = s_.guiScale();
    gui::Window& side = need<gui::Window>(sh, "SidePanel");
    // On a sheet 1920 wide at scale 1.5 the unpinned panel starts at 1905, and the pinned one at
    // 1905 - 600 = 1305. The 15 is not scaled, the 400 is.
    side.setPosition(sh.getWidth() - 15, 50 * scale);
    if (s_.sidePanelPinned()) side.setPosition(side.getPosition().x - 400 * scale, side.getPosition().y);
}

// Binds the name buttons, the upper panel with its menus, the report browsers, the game menu and
// the notepad. Most handlers receive the clicked widget's name, so one function can serve several
// buttons.
void StudioScreen::bindSharedPanels() {
    gui::Sheet& sh = *sheet_;
    for (const NameRow& r : kNameRows)
        for (const char* b : r.buttons)
            need(sh, b).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, [this](const gui::EventArgs& a) {
                guiGuarded([&] { onRandomName(a.widget->getName()); });
            });
    for (const char* box : {"TextBox_Design_Engine_EngineName_Assisted", "TextBox_Design_Car_CarSubName_Assisted",
                            "TextBox_Design_Car_CarName_Assisted"})
        need<gui::TextBox>(sh, box).setTextInputValidator(isDesignNameChar);
    // The handler outlives this call, so f is captured by value; capturing it by reference would
    // leave the handler with a dead local.
    auto click = [&](gui::Widget& w, std::function<void(const std::string&)> f) {
        w.addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK,
                                [f](const gui::EventArgs& a) { guiGuarded([&] { f(a.widget->getName()); }); });
    };
    for (const auto& [button, panel] : kUpperMenus) {
        // Copied into a string for the lambda to capture, as a structured binding itself cannot be
        // captured before C++20. The design, licence and view menus have openers of their own; the
        // other three are plain toggles.
        std::string p = panel;
        click(need(sh, button), [this, p](const std::string& n) {
            if (p == "DesignPanel")
                toggleDesignPanel();
            else if (p == "ContractPanel")
                openLicenseContracts(n);
            else if (p == "ViewPanel")
                toggleViewMenu(n);
            else
                togglePanel(p);
        });
        // The menus start closed, whatever state the sheet was saved in.
        need(sh, panel).hide();
    }
    click(need(sh, "Button_Contract_Cancel"), [this](const std::string& n) { openLicenseContracts(n); });
    // The button sits inside the panel, so a click finds it open and the toggle closes it.
    click(need(sh, "Button_FleetContract_Cancel"), [this](const std::string&) { togglePanel("FleetContractPanel"); });
    // The other menus' cancel buttons close their menu.
    for (const char* cancel : {"Button_Mod_Cancel", "Button_Sell_Cancel"})
        click(need(sh, cancel), [this](const std::string& n) {
            if (gui::Widget* parent = need(*sheet_, n).getParent()) parent->hide();
        });
    click(need(sh, "Button_View_Cancel"), [this](const std::string& n) { toggleViewMenu(n); });
    click(need(sh, "Button_UpperPanel_ReturnOffice"), [this](const std::string&) { returnToOffice(); });
    click(need(sh, "Button_UpperPanel_ResearchTeams"), [this](const std::string&) { openResearchTeams(); });
    // Tutorials and Reports share one handler that goes by name. The second report browser reports
    // its visibility changes to the same function under its window's name.
    auto upper = [this](const std::string& n) { handleUpperPanelButton(n); };
    click(need(sh, "Button_UpperPannel_Tutorials"), upper);
    // The design menu's buttons follow the upper panel's.
    for (const DesignKind& k : kDesignKinds)
        click(need(sh, k.button), [this](const std::string& n) { openDesignStart(n); });
    click(need(sh, "Button_Design_Cancel"), [this](const std::string& n) { hideUpperPanelMenus(n); });
    bindTutorialMenu();
    s_.createBrowserWindows(sheet_.get());
    need<gui::Window>(sh, "Window_WebBrowser_ReportsB")
        .addWidgetEventHandler(gui::WIDGET_EVENT_VISIBLE_CHANGED, [this](const gui::EventArgs& a) {
            guiGuarded([&] { handleUpperPanelButton(a.widget->getName()); });
        });
    // The report browsers' Back and Forward.
    for (const char* b : {"Button_WebBrowser_ReportsA_Back", "Button_WebBrowser_ReportsA_Forward",
                          "Button_WebBrowser_ReportsB_Back", "Button_WebBrowser_ReportsB_Forward"}) {
        gui::Widget& button = need(sh, b);
        setText(s_, button, s_.getWord(std::string(b).find("_Back") != std::string::npos ? 38 : 66));
        // The name tells the service both the browser, A or B, and the direction.
        click(button, [this](const std::string& n) { s_.navigateReportBrowser(n); });
    }
    // Creates panelServices_, which the notepad below and the bottom panel in createGUI
    // dereference, so it has to run before them.
    bindCommonPanels();
    // Save-as is bound with its window's button (bindShellWindows).
    for (const char* b : kGameMenuButtons)
        if (std::string(b) != "Button_GameMenu_SaveAs")
            click(need(need<gui::Window>(sh, "Game_MenuPanel"), b), [this](const std::string& n) { handleGameMenu(n); });
    fillMarqueCombos(s_, data_, sh);
    click(need(sh, "Button_UpperPanel_Reports"), upper);
    common::bindNotepad(*panelServices_, data_, sh, [this](gui::Window& w) { showWindow(w, !customLayout()); });
}

namespace {

// The shared panels' view of the studio's framework services.
class StudioPanelServices : public common::PanelServices {
public:
    explicit StudioPanelServices(StudioServices& s) : s_(s) {}
    std::string getWord(int id) override { return s_.getWord(id); }
    std::string getFontName(int type, int size, bool withoutOffset) override {
        return s_.getFontName(type, size, withoutOffset);
    }
    void fitTextToWidget(gui::Widget* widget) override { s_.fitTextToWidget(widget); }
    float guiScale() override { return s_.guiScale(); }
    void playSound(const std::string& name) override { s_.playSound(name); }
    void pumpWindowMessage() override { s_.pumpWindowMessage(); }
    int renderWindowWidth() override { return static_cast<int>(s_.renderWidth()); }
    bool sidePanelPinned() override { return s_.sidePanelPinned(); }
    void setSidePanelPinned(bool pinned) override { s_.setSidePanelPinned(pinned); }
    bool sidePanelRefreshRequested() override { return s_.sidePanelRefreshRequested(); }
    void setSidePanelRefreshRequested(bool requested) override { s_.setSidePanelRefreshRequested(requested); }

private:
    StudioServices& s_;
};

// The panels moved aside by bindCommonPanels when the side panel is pinned.
const char* const kPinnedPanels[] = {"Panel_LightControls", "Panel_AccessoryControls", "Panel_ListAccessorySelector"};

}  // namespace

void StudioScreen::bindCommonPanels() {
    gui::Sheet& sh = *sheet_;
    // The shared panels keep working through this object, so the screen owns it for the whole
    // visit. It is replaced at the next entry, after exit has dropped the side and bottom panels.
    panelServices_ = std::make_unique<StudioPanelServices>(s_);
    sidePanel_ = std::make_unique<common::SidePanel>(*panelServices_, data_, sh);
    sidePanel_->setUp();
    // The body designer's panels stand beside a pinned side panel.
    auto movePinnedPanels = [this](float dx) {
        // The move is relative to where each panel stands, so pinning and unpinning cancel out: a
        // panel at x 1000 goes to 600 and returns to 1000.
        for (const char* name : kPinnedPanels) {
            gui::Widget& panel = need(*sheet_, name);
            panel.setPosition(panel.getPosition().x + dx, panel.getPosition().y);
        }
    };
    sidePanel_->onPinToggled([movePinnedPanels](bool pinned) { movePinnedPanels(pinned ? -400.0f : 400.0f); });
    if (s_.sidePanelPinned() && s_.renderWidth() >= 2000) movePinnedPanels(-400.0f);
}

void StudioScreen::bindDesignWindows() {
    gui::Sheet& sh = *sheet_;
    for (const DesignKind& k : kDesignKinds) {
        // The lambdas keep this pointer after the loop ends. That holds because kDesignKinds lasts
        // as long as the program, and the address also serves to recognise the kind.
        const DesignKind* kind = &k;
        gui::Window& picker = need<gui::Window>(sh, k.picker);
        // The studio clears the way; the area handlers bound later open and fill the
        // assisted window, each showing it at its own point. The vehicle's is shown and its
        // page announced here, before the vehicle designer fills it.
        need(picker, k.assistedButton).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, [this, kind](const gui::EventArgs&) {
            guiGuarded([&] {
                clearForDesignStart(kind->assistedButton);
                // Chassis, engine and gearbox end here; their windows are opened by handlers bound
                // later to the same button.
                if (kind != &kDesignKinds[3]) return;
                need(*sheet_, kind->picker).hide();
                // Group 4 for the vehicle, set up before its window becomes visible.
                initWindowGroup(windowGroupOf(*kind));
                showWindow(need(*sheet_, kind->assistedWindow), !customLayout());
                announceAssistedStep(*kind);
            });
        });
        need(picker, k.advancedButton).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, [this, kind](const gui::EventArgs&) {
            guiGuarded([&] {
                clearForDesignStart(kind->advancedButton);
                openAdvancedStart(*kind);
            });
        });
    }
}

// Three kinds match on their exact step, the gearbox on every step up to 112 while the tutorial
// runs. At step 110 the gearbox therefore matches, and the engine, whose step is 108, does not.
bool StudioScreen::atPickerTutorialStep(const DesignKind& kind) {
    if (&kind == &kGearboxDesign) return tutorialRuns() && tutorialStep_ <= kind.tutorialStep;
    return s_.settings().tutorials && tutorialStep_ == kind.tutorialStep;
}

// Answers Advance in a picker. At the tutorial's step it is refused; otherwise the chassis, engine
// and gearbox go to StartWindows, and the vehicle's picker is closed here before its designer
// prepares the start window.
void StudioScreen::openAdvancedStart(const DesignKind& kind) {
    gui::Sheet& sh = *sheet_;
    // For chassis, engine and vehicle the step stays as it is, so a second Advance is refused
    // again until the assisted way is taken. The gearbox is refused once: at 113 this test no
    // longer holds.
    if (atPickerTutorialStep(kind)) {
        // Refused: the player goes back to the picker and takes the assisted way. The
        // gearbox's step moves on, so its assisted window then announces nothing.
        if (&kind == &kGearboxDesign) tutorialStep_ = kind.tutorialStep + 1;
        showError(s_.getWord(10070), true);
        // Back where the player left it, behind the message.
        need(sh, kind.picker).show();
        return;
    }
    if (&kind == &kDesignKinds[0]) return startWindows_->openChassisStart();
    if (&kind == &kDesignKinds[1]) return startWindows_->openEngineStart();
    if (&kind == &kGearboxDesign) return startWindows_->openGearboxStart();
    need(sh, kind.picker).hide();
    vehicle_->prepareStartWindow();
}

// Ends the visit. The layout is kept first, while the sheet still exists, and the sheet goes last,
// after the helpers dropped here that work on it.
void StudioScreen::exit() {
    if (sheet_ && s_.settings().autoSaveGUI && !keepLayout(false))
        logMessage("The studio's window layout could not be kept");
    // The four browsers belong to the services and are let go while the sheet is still there.
    for (int b = 0; b < 4; ++b) s_.detachBrowser(b);
    // A side tutorial running (or offered) when the player leaves ends there and counts as
    // seen; a component modification left on its cannot-modify branch stays to be offered.
    using C = TutorialChains;
    // Pairs each running flag with the name under which the game data marks that tutorial
    // finished. Pointers to members let one loop test and clear all six flags.
    const std::pair<bool C::*, const char*> sideChains[] = {
        {&C::componentModRunning, "ComponentMod1"}, {&C::vehicleModRunning, "CarMod1"},
        {&C::componentRunning, "ADComp1"},          {&C::vehicleRunning, "ADCar1"},
        {&C::outsourceRunning, "Outsource1"},       {&C::contractsRunning, "Contracts1"}};
    for (const auto& [running, name] : sideChains) {
        if (!(chains_.*running)) continue;
        chains_.*running = false;
        tutorialStep_ = -1;
        s_.setTutorialSystemStep(-1);
        s_.showTutorialStep(-1, sheet_.get());
        if (running != &C::componentModRunning || !chains_.componentModLocked) data_.setFinishedTutorial(name);
        s_.stopTutorialVoice();
    }
    // The vehicle designer and its body belong to this visit's sheet and design room.
    picks_.reset();
    // After picks_, which was given a reference to it.
    vehicle_.reset();
    help_.reset();
    sidePanel_.reset();
    bottomPanel_.reset();
    // The program's end skips the farewell of an ordinary screen change.
    if (!s_.shuttingDown()) logMessage("Leaving RnDState...");
    sheet_.reset();
}

// With reset true it records that no custom layout is in use and touches no file. Otherwise it
// writes the live sheet and returns false if that fails.
bool StudioScreen::keepLayout(bool reset) {
    if (reset) {
        s_.recordStudioLayout(false);
        return true;
    }
    // The player's folder, not the program's: the program folder may be read-only and is
    // shared by every player of the machine.
    const std::string folder = s_.userFolder() + "GuiSheets/";
    os::createFolders(folder);
    // Recorded after the file is written, so a failed write does not make customLayout claim a
    // sheet that was not saved.
    if (!saveCustomLayoutSheet(s_.sheetFolder() + kSheet, folder + kCustomSheet, *sheet_)) return false;
    s_.recordStudioLayout(true);
    return true;
}

// Called every frame. Windows raised later lie on top, so the order of the calls decides: the main
// tutorial's windows, then the error window, and last the parts viewer on the vehicle tutorial's
// page.
void StudioScreen::keepTutorialWindowsInFront() {
    if (!sheet_ || !s_.settings().tutorials) return;
    // Looked up, and its focus tested, before the steps below raise any window. Null when the
    // sheet lacks it, which the test allows for.
    gui::Window* viewParts = sheet_->getWindow("Win_View_Parts", false);
    // The vehicle tutorial's parts page keeps the parts viewer the player works in on top.
    const bool partsPage = tutorialStep_ == 16003 && chains_.vehicleRunning && viewParts && viewParts->getVisible() &&
                           sheet_->getWindowInFocus() == viewParts;
    s_.pulseTutorialHighlights(sheet_.get());
    // True if at least one of the four coloured frames is visible; with none, the tutorial windows
    // have no need to be raised.
    bool framed = false;
    for (const char* f : {"Image_Tutorial_HighlightYellow", "Image_Tutorial_HighlightRed",
                          "Image_Tutorial_HighlightGreen", "Image_Tutorial_HighlightBlue"})
        if (gui::Widget* w = sheet_->findWidget(f, false)) framed = framed || w->getVisible();
    if (framed && s_.tutorialStep() != -1) {
        // The windows a main-tutorial page points into stay above the frames' window.
        if (tutorialStep_ <= 199)
            for (const char* name : {"Win_Design_Car_Ratings", "Win_Design_Gearbox_Assisted_SubCompSelection",
                                     "Win_Design_Engine_Assisted_SubCompSelection",
                                     "Win_Design_Chassis_Assisted_SubCompSelection", "Win_View_Parts"})
                if (gui::Window* w = sheet_->getWindow(name, false); w && w->getVisible()) w->bringToFront();
        if (gui::Window* error = sheet_->getWindow("Win_Design_Error", false); error && error->getVisible())
            error->bringToFront();
    }
    // partsPage is true only with a viewer found, so the pointer is not null here.
    if (partsPage) viewParts->bringToFront();
}

// Carries out a screen change asked for by switchTo and tells the caller whether it did. Traced:
// the request sets 3; the first call makes it 2 and returns false, the second makes it 1 and
// switches. A waiting state with a count of 0 would switch at once.
bool StudioScreen::servePendingSwitch() {
    // A request counts 3: the next frame still draws the studio, the one after switches.
    if (pendingState_.empty() || (pendingCountdown_ > 0 && --pendingCountdown_ > 1)) return false;
    // The name is moved to a local and the request cleared before changeState runs, so the same
    // request cannot be served twice.
    std::string target = std::move(pendingState_);
    pendingState_.clear();
    pendingCountdown_ = 0;
    s_.changeState(target);
    return true;
}

// One frame of the studio. After a screen change it returns at once, because the sheet used by the
// rest may be gone. The callbacks and helpers are tested first, as each may be unset.
void StudioScreen::update() {
    if (servePendingSwitch()) return;
    keepTutorialWindowsInFront();
    if (sidePanel_) sidePanel_->refreshRule();
    if (frameMusic) frameMusic();
    // While an arrow key turns the camera, the rest of the frame's work waits.
    if (arrowKeyHeld_ && turnCamera && turnCamera()) return;
    if (sidePanel_) sidePanel_->closeRule(pointer_);
    // Serves the requests left in pending_ by the game menu and F7. If it reports true, the
    // contract search waits for another frame.
    if (servePendingSave()) return;
    if (contractSearch_) contractSearch_->frame();
}

// Asks for a screen change without making it, so the calling handler can finish on a living sheet.
// A second request replaces the first and starts the count again.
void StudioScreen::switchTo(const std::string& state) {
    pendingState_ = state;
    pendingCountdown_ = 3;
}

void StudioScreen::toggleViewMenu(const std::string& source) {
    // Only the main tutorial's studio pages keep the View menu as it is.
    if (tutorialStep_ >= 0 && refusedByTutorial()) return;
    gui::Widget& menu = need(*sheet_, "ViewPanel");
    if (menu.getVisible()) {
        menu.hide();
        return;
    }
    hideUpperPanelMenus(source);
    showWindow(menu, false);
}

void StudioScreen::returnToOffice() { switchTo("OfficeState"); }

// Uses the button's name because onResearchTeams decides by name; its Apply branch comes back
// through here as well.
void StudioScreen::openResearchTeams() { onResearchTeams("Button_UpperPanel_ResearchTeams"); }

void StudioScreen::openGameMenu() {
    gui::Window& menu = need<gui::Window>(*sheet_, "Game_MenuPanel");
    menu.show();
    menu.bringToFront();
    menu.center();
    gui::Widget& layout = need(menu, "Button_GameMenu_SaveGUI");
    // The word is chosen at every opening, since the button works both ways: with a custom layout
    // in use it goes back to the shipped one, otherwise it keeps the present one.
    setText(s_, layout, s_.getWord(customLayout() ? 13951 : 13950));
    s_.fitTextToWidget(&layout);
}

// Handles the game menu and the save-as window by button name. The save and return-to-menu
// branches just set a flag and show the message; update does the work through servePendingSave,
// which leaves time for the message to be drawn.
void StudioScreen::handleGameMenu(const std::string& button) {
    gui::Window& menu = need<gui::Window>(*sheet_, "Game_MenuPanel");
    if (button == "Button_GameMenu_Return") {
        menu.hide();
    } else if (button == "Button_GameMenu_Save") {
        pending_.save = true;
        showSavingMessage(true);
    } else if (button == "Button_GameMenu_Return_Menu") {
        pending_.returnToMenu = true;
        showSavingMessage(true);
    } else if (button == "Button_GameMenu_SaveAs") {
        gui::Window& window = need<gui::Window>(*sheet_, "Window_SaveGameAs");
        gui::Widget& current = need(window, "Label_SaveGameAs_Current");
        setText(s_, current, formatPattern(s_.getWord(3687), 3687, saveName()), 12, false, true);
        s_.fitTextToWidget(&current);
        showWindow(window);
        need<gui::TextBox>(window, "TextBox_SaveGameAs").setText(std::string());
    } else if (button == "Button_SaveGameAs_Save") {
        // The name becomes a file and a report folder: only a plain, usable name is taken.
        const std::string name = need<gui::TextBox>(*sheet_, "TextBox_SaveGameAs").getText();
        // Refuses an empty name, one of spaces alone, one the game data or the file system cannot
        // use, one with a slash such as "a/b", and one starting with a dot. The check returns
        // before pending_ is touched, so nothing is saved under a refused name.
        if (name.empty() || name.find_first_not_of(' ') == std::string::npos || !GameData::isUsableSaveName(name) ||
            !os::isPlainName(name) || name.find_first_of("/\\") != std::string::npos || name[0] == '.') {
            showError(s_.getWord(27020), true);
            return;
        }
        pending_.saveAs = true;
        pending_.saveAsName = name;
        showSavingMessage(true);
    } else if (button == "Button_GameMenu_Exit") {
        // Set before the shutdown call, so it is already in place for whatever that call sets off.
        pending_.leave = true;
        s_.shutdown();
    } else if (button == "Button_GameMenu_SaveGUI") {
        // Keeps the live layout, or with a kept one, goes back to the shipped layout.
        if (!keepLayout(customLayout())) {
            // On failure the menu stays open and no action is recorded.
            logMessage("The studio's window layout could not be kept");
            showError(s_.getWord(28000), true);
            return;
        }
        s_.playSound("Success");
        menu.hide();
        data_.insertPlayerAction(0, s_.getWord(17000), std::string(), "whiteCheck.png");
    }
}

void StudioScreen::showNotice(int titleId, const std::string& text) { showWindow(writeNotice(titleId, text)); }

// Fills the notice window without showing it, so a caller can choose how it appears; showNotice is
// the plain way. There is one such window, so a new notice replaces the text of the one before.
gui::Window& StudioScreen::writeNotice(int titleId, const std::string& text) {
    gui::Window& w = need<gui::Window>(*sheet_, "Win_Design_Error");
    w.setTitleBarText(s_.getWord(titleId), s_.getFontName(1, 14), gui::ColourValue::White);
    gui::Widget& label = need(w, "Label_Win_Design_Error");
    setText(s_, label, text);
    s_.fitTextToWidget(&label);
    return w;
}

void StudioScreen::onRandomName(const std::string& button) {
    for (const NameRow& r : kNameRows) {
        if (button != r.buttons[0] && button != r.buttons[1]) continue;
        // Kind 0 counts as false and asks for a model name; 1 to 3 ask for a component name of
        // that kind.
        std::string name = r.kind ? data_.generateComponentDesignName(r.kind, 0, std::string())
                                  : data_.generateUniqueRandomName();
        gui::TextUser& first = need<gui::TextUser>(*sheet_, r.first);
        setBoxText(first, name, s_.getFontName(1, 12, true));
        // Reads the text back from the first box instead of using name again, so both boxes match
        // even if the first one changed what it was given.
        setBoxText(need(*sheet_, r.second), first.getText(), s_.getFontName(1, 12, true));
        return;
    }
}

// Shortcuts are off during any tutorial, going by the services' step and not by tutorialStep_.
bool StudioScreen::hotKeysAllowed() { return !s_.settings().disableHotkeys && s_.tutorialStep() == -1; }

// Runs the handlers a left click would run, without checking whether the widget is visible.
// Shortcuts can therefore use buttons in closed menus.
void StudioScreen::clickWidget(const std::string& name) {
    gui::Widget& w = need(*sheet_, name);
    gui::EventArgs args;
    args.widget = &w;
    args.button = gui::MB_Left;
    w.fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK, args);
}

// Escape closes one window at a time: the focused one if it can be closed, otherwise the
// front-most that can. The game menu opens when there is none left to close.
void StudioScreen::closeOrOpenGameMenu() {
    // Accepts null, so the focused window can be passed without a test.
    auto closable = [](const gui::Window* w) { return w && w->getVisible() && w->getTitleBarVisible(); };
    // The windows front-most first: the one in front is the one the player sees.
    auto firstClosable = [&]() -> gui::Window* {
        std::vector<gui::Window*> windows = sheet_->getWindowsInZOrder();
        // The list runs from back to front, so it is walked in reverse to meet the front-most
        // window first.
        for (auto it = windows.rbegin(); it != windows.rend(); ++it)
            if (closable(*it)) return *it;
        return nullptr;
    };
    gui::Window* focused = sheet_->getWindowInFocus();
    if (closable(focused)) {
        focused->hide();
        focused->fireWindowEvent(1);
        // The next window takes the keys, so a second Escape closes it.
        if (gui::Window* next = firstClosable()) {
            sheet_->focusWindow(next);
            next->bringToFront();
        }
        return;
    }
    // A focused window without a title bar (the side panel) stays: it has no other way back.
    if (gui::Window* first = firstClosable()) {
        first->hide();
        return;
    }
    openGameMenu();
}

// Handles the Alt and Ctrl digit shortcuts, then the plain keys. The digits depend on
// hotKeysAllowed; Escape, Enter, zoom and the arrows do not, so they work during a tutorial too.
void StudioScreen::keyPressed(int key, bool ctrl, bool alt) {
    if (!sheet_) return;
    guiGuarded([&] {
        // The key codes of 1 to 9 must follow one another, as the difference is the table index:
        // Alt+5 gives 4, Button_View_Chassis. Alt+1 to Alt+4 are the contract buttons, which get
        // extra steps before and after the click.
        if (alt && hotKeysAllowed() && key >= kKey1 && key <= kKey1 + 8) {
            static const char* const kAlt[] = {"Button_Contract_Chassis", "Button_Contract_Engine",
                                               "Button_Contract_GearBox", "Button_Contract_Auto",
                                               "Button_View_Chassis", "Button_View_Engine",
                                               "Button_View_GearBox", "Button_View_Auto",
                                               "Button_UpperPanel_ResearchTeams"};
            // The contract shortcuts open the licensing side of the contract window.
            if (key - kKey1 < 4)
                if (auto* licence =
                        dynamic_cast<gui::RadioButton*>(sheet_->findWidget("RadioButton_Radio_Contract_License", false)))
                    licence->select();
            clickWidget(kAlt[key - kKey1]);
            if (key - kKey1 < 4) need(*sheet_, "ContractPanel").hide();
        }
        // The table has ten names, so the code of 0 must come right after that of 9: Ctrl+0 gives
        // index 9, Button_FleetContract_Auto.
        if (ctrl && hotKeysAllowed() && key >= kKey1 && key <= kKey0) {
            static const char* const kCtrl[] = {"Button_Design_Chassis", "Button_Design_Engine",
                                                "Button_Design_GearBox", "Button_Design_Auto",
                                                "Button_Mod_Chassis", "Button_Mod_Engine",
                                                "Button_Mod_GearBox", "Button_Mod_Auto",
                                                "Button_FleetContract_Engine", "Button_FleetContract_Auto"};
            clickWidget(kCtrl[key - kKey1]);
        }
        switch (key) {
        case kKeyEscape: closeOrOpenGameMenu(); break;
        case kKeyEnter: pressFocusedWindowDefaultButton(); break;
        case kKeyMinus:
        case kKeyPadMinus:
        case kKeyEquals:
        case kKeyPadPlus: {
            // The zoom keys act only while the sheet has a keyboard listener, and never
            // on one that is a visible text box: there they are typed.
            gui::Widget* listener = sheet_->getKeyboardListener();
            if (!listener || (listener->getClass() == "TextBox" && listener->getVisible())) break;
            // The cast gives null for a missing widget or one of another class, and the key then
            // does nothing.
            if (auto* bar = dynamic_cast<gui::HScrollBar*>(sheet_->findWidget("HScrollBar_Zoom_Designer"))) {
                float step = (key == kKeyMinus || key == kKeyPadMinus) ? -0.05f : 0.05f;
                bar->setPercentage(bar->getPercentage() + step);
            }
            break;
        }
        case kKeyLeftCtrl: ctrlDown_ = true; break;
        case kKeyUp:
        case kKeyLeft:
        case kKeyRight:
        // Read by update, which gives the frame to the camera while this is set.
        case kKeyDown: arrowKeyHeld_ = true; break;
        default: break;
        }
    });
}

// Key state is cleared before the shortcut test, so a tutorial or the player's setting cannot
// leave Ctrl or the camera stuck. Moving between text boxes with Tab is also outside that test.
void StudioScreen::keyReleased(int key, bool typing) {
    if (!sheet_) return;
    // Releasing any key ends the camera turn, not just an arrow key.
    arrowKeyHeld_ = false;
    if (key == kKeyLeftCtrl) ctrlDown_ = false;
    if (key == kKeyTab) s_.focusNextTextBox(sheet_.get());
    if (!hotKeysAllowed()) return;
    guiGuarded([&] {
        switch (key) {
        case kKeyF1: switchTo("OfficeState"); break;
        case kKeyF2: showNotice(1221, s_.getWord(13974)); break;
        case kKeyF3: switchTo("WorldMapState"); break;
        case kKeyF4: switchTo("FinancialState"); break;
        case kKeyF5: switchTo("RacingState"); break;
        case kKeyF6: switchTo("ShowroomState"); break;
        case kKeyF7:
            // The same request as the game menu's Save, served from update; just the argument to
            // the message differs.
            pending_.save = true;
            showSavingMessage(false);
            break;
        // Goes through the menu's button although the menu may be closed, so the key and the
        // button share one handler.
        case kKeyF8: clickWidget("Button_GameMenu_SaveAs"); break;
        case kKeyF9: showWindow(need(*sheet_, "Window_HotKeys"), !customLayout()); break;
        case kKeyF10: openGameMenu(); break;
        case kKeyF11: keepLayout(false); break;
        case kKeyEnd: {
            // End typed into a name or a figure moves the caret; it does not end the month.
            if (typing) {
                s_.playSound("Error");
                break;
            }
            const int year = data_.getCurrentYear(true);
            switchTo(year < 1906 && !(year >= 2020 && !data_.fewMoreTurns) ? "EndTurnState" : "OfficeState");
            break;
        }
        default: break;
        }
    });
}

}  // namespace studio
