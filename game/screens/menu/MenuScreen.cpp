// The main menu's life cycle, window construction, intro counter, pending actions and
// keys.
#include "screens/menu/MenuScreen.h"

#include <functional>

#include "app/GuiTextFitting.h"
#include "base/Log.h"
#include "data/core/GameData.h"
#include "gui/GUIManager.h"
#include "gui/Label.h"
#include "gui/TextUser.h"
#include "os/Portability.h"
#include "screens/menu/NewGameOptionsForm.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "screens/common/TutorialVoiceControls.h"
#include "screens/common/UiServices.h"

namespace menu {

using common::acceptDigit;
using common::acceptSaveNameChar;
using common::bindTutorialVoiceControls;
using common::closeWindowOnEscape;
using common::dropDownTextColour;
using common::forwardListItemWheel;
using common::guiGuarded;
using common::logGuiException;
using common::need;
using common::optional;
using common::paperTextColour;
using common::screenHelpServices;
using common::screenTextContext;
using common::setText;
using common::setTitle;
using common::showWarning;
using common::showWindow;

namespace {
using Handler = void (MenuScreen::*)(const std::string&);
}  // namespace

// Builds no windows: sheet_ is filled by enter() and dropped again by exit().
MenuScreen::MenuScreen(ScreenServices& services, GameData& data) : s_(services), data_(data) {}
MenuScreen::~MenuScreen() = default;

bool MenuScreen::customLayout() const { return s_.customLayouts().mainmenu; }

std::string MenuScreen::saveFolder() const { return s_.userFolder() + "SaveGames/"; }

// Puts the options of a single game back to their defaults. enter() calls this at each entry to
// the menu, so that nothing chosen for the last game carries over. A new per-game option in
// GameData needs its line here.
void resetPerGameOptions(GameData& d) {
    d.unmarkedExpenses = d.markedExpenses = 0;
    d.playerBoycott = false;
    d.bankruptBid = d.cantLose = d.noWars = d.noEcon = d.benefits = d.noMarketing = false;
    d.disablePlayerRacingContracts = d.lockMarketing = d.takeOverBids = d.acquisitionCoolDown = false;
    d.monopolyLawsuits = d.limitNewBranches = d.dynamicBranchCosts = d.randomVehiclePop = false;
    d.disableStaticVehiclePop = d.lobbyLock = d.importTax = d.dynamicWages = d.canBeFired = false;
    d.officeDYK = false;
    d.randomHistory = 0;
    d.fuelPopWarning = 0;
    d.customerFluctuation = 0.75f;
    d.rndEstimationGap = 0;
    d.moraleBoostLimit = 0;
    d.difficultyDivisor = 20;
    d.disableAchievements = d.disableHardAchievements = false;
    d.fewMoreTurns = false;
    // The next game's bank offers are its own.
    d.loanOfferMade = d.bondOfferMade = d.creditLineOfferMade = d.loanTakenThisMonth = false;
}

// Starts each visit from a clean state: the map choice, the intro counter, pending actions and
// per-game options are reset before createGUI, because the sheet's handlers work on them. The help
// object comes after it, since it needs the finished sheet. With intro_ back at 0, the start-up
// steps of update() run again at every entry.
void MenuScreen::enter() {
    logMessage("Entering MenuState...");
    selectedMap_.clear();
    s_.gameServices().selectMap(nullptr);
    intro_ = 0;
    keyUpSuppressed_ = pending_ = pendingShown_ = false;
    action_ = kNoAction;
    resetPerGameOptions(data_);
    createGUI();
    quit_ = false;
    s_.stopMusic();
    // Rivals of the next game draw on the player's best sellers of earlier games.
    data_.readAICarDesignSliders();
    // A custom layout keeps the positions the player gave its windows; only the standard sheet is
    // centred.
    if (s_.settings().autoSaveGUI && !customLayout()) guiGuarded([&] { centreWindows(); });
    help_ = std::make_unique<ui::MainMenuHelp>(screenHelpServices(s_));
    help_->setupHelpButtons(*sheet_);
    s_.clearTutorialStarters();
}

// Detaches the browsers 0 to 3 while the sheet still exists, since startUpBlock ties browser 0 to
// a window and an image of it. Only then is the sheet destroyed. The shuttingDown flag changes
// nothing but the log line.
void MenuScreen::exit(bool shuttingDown) {
    for (int b = 0; b < 4; ++b) {
        s_.pumpWindowMessage();
        s_.detachBrowser(b);
    }
    sheet_.reset();
    help_.reset();
    if (shuttingDown) return;
    logMessage("Leaving MenuState...");
}

// Coming back to this state from one above it does not show the menu again: quit_ makes the next
// update() pop it too.
void MenuScreen::resume() {
    logMessage("Resuming MenuState...");
    quit_ = true;
}

// Loads the sheet, connects its widgets to this screen and then sets their first values from the
// settings. The order counts: a value set after its handler is connected can run that handler,
// which is wanted for the sliders and lists but not for the volume bars at the end.
void MenuScreen::createGUI() {
    std::string file = customLayout() ? "Custom_MainMenu.sheet" : "MainMenu.sheet";
    try {
        // The player's own layout lives in the player's folder.
        sheet_ = gui::Sheet::loadFromFile(customLayout() ? s_.userFolder() + "Settings/" + file : s_.sheetFolder() + file);
    } catch (const gui::Exception& e) {
        // A broken custom layout falls back on the standard sheet rather than a blank menu.
        logGuiException(e);
        // The standard sheet has nothing to fall back on, so its failure goes on to the caller, as
        // does a failure of the second load below.
        if (file == "MainMenu.sheet") throw;
        sheet_ = gui::Sheet::loadFromFile(s_.sheetFolder() + "MainMenu.sheet");
    }
    // Must come before the tutorial overlay further down takes over the sheet's size.
    sheet_->setSize(s_.viewportWidth(), s_.viewportHeight());
    gui::Sheet& sh = *sheet_;
    guiGuarded([&] {
        need<gui::TextBox>(sh, "TextBox_SaveName_Win_NewGame").setDefaultFont(s_.getFontName(1, 12));
        need<gui::TextBox>(sh, "TextBox_NewGame_Advance_StartingMoney").setDefaultFont(s_.getFontName(1, 12));
        ui::localizeMenuState(screenTextContext(s_, [this] { return customLayout(); }), sh);

        // The handlers live on in the sheet after createGUI has returned, so these helpers store
        // copies of f and h and never refer to the locals here.
        auto click = [&](const char* name, std::function<void()> f) {
            need(sh, name).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, [f](const gui::EventArgs&) { f(); });
        };
        // Passes on the name of the clicked widget, so that one method can serve several buttons.
        auto clickNamed = [&](const char* name, Handler h) {
            need(sh, name).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK,
                                                 [this, h](const gui::EventArgs& a) { (this->*h)(a.widget->getName()); });
        };
        auto changed = [&](const char* name, std::function<void(const std::string&)> f) {
            need(sh, name).addKindEventHandler(gui::KIND_EVENT_CHANGED,
                                               [f](const gui::EventArgs& a) { f(a.widget->getName()); });
        };
        click("Button_NewGame", [this] { openNewGameWindow(); });
        click("Button_StandAlone", [this] { openStandAloneDesigner(); });
        click("Button_About", [this] { showAbout(); });
        click("Button_LoadGame", [this] { fillLoadGameList(); });
        click("Button_Settings", [this] { openSettingsWindow(); });
        // Connected without the click helper because it looks at the mouse button: only the left
        // one quits. The state is popped by the next update(), not inside the handler.
        need(sh, "Button_Exit").addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, [this](const gui::EventArgs& a) {
            if (a.button == gui::MB_Left) quit_ = true;
        });
        need<gui::TextBox>(sh, "TextBox_SaveName_Win_NewGame").setTextInputValidator(acceptSaveNameChar);
        need<gui::TextBox>(sh, "TextBox_NewGame_Advance_StartingMoney").setTextInputValidator(acceptDigit);
        for (const char* radio : kDifficultyRadios) changed(radio, [this](const std::string&) { applyDifficultyPreset(); });
        // The button is looked up inside the new game window. Its click only notes the request;
        // update() carries it out.
        need(need<gui::Window>(sh, "Window_NewGame"), "Button_Next_NewGame")
            .addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, [this](const gui::EventArgs&) { requestNewGame(); });
        for (const char* b : {"Button_NewGameMaps", "Button_NewGameAdvance", "Button_NewGameAdvanceTwo",
                              "Button_NewGameAdvanceSkills"})
            clickNamed(b, &MenuScreen::switchNewGamePanel);
        for (const char* bar : {"HScrollBar_Advance_PopMoney", "HScrollBar_Advance_PurchasingPopulation",
                                "HScrollBar_Advance_AIStartingFunds", "HScrollBar_Advance_CustomerFluctuation",
                                "HScrollBar_Advance_ResearchGap", "HScrollBar_Advance_ContractUnitsRevenues",
                                "HScrollBar_CustomStartYear"})
            changed(bar, [this](const std::string& n) { updateAdvancedSliderLabel(n); });
        changed("HScrollBar_Advance_ALL_SKILLS", [this](const std::string& n) { updateSkillSliderLabel(n); });
        for (const char* bar : kStartingValueSliders)
            changed(bar, [this](const std::string& n) { updateSkillSliderLabel(n); });
        for (const char* box : kOptionCheckBoxes)
            changed(box, [this](const std::string& n) { updateSkillSliderLabel(n); });
        changed("Combo_Render_Selector", [this](const std::string&) { onRenderSystemChanged(); });
        for (const char* b : {"Button_UpperPannel_Tutorials", "Button_Tutorial_Exit", "Button_Tutorial_Video",
                              "Button_Tutorial_Manual", "Button_MenuTutorials_Chat",
                              "Button_MenuTutorials_Localization", "Button_MenuTutorials_StartTutorial",
                              "Button_MenuTutorials_StopTutorial"})
            clickNamed(b, &MenuScreen::onHelpMenuEvents);
        changed("List_LoadGame", [this](const std::string&) { previewSelectedGame(); });
        click("Button_LoadGame_LoadGameButton", [this] { requestLoadGame(); });
        clickNamed("Button_LoadGame_DeleteGameButton", &MenuScreen::onDeleteGameButtons);
        clickNamed("Button_DeleteConfirm_Delete", &MenuScreen::onDeleteGameButtons);
        changed("HScrollBar_Settings_FontSize", [this](const std::string&) { onFontSizeScrolled(); });
        changed("HScrollBar_Settings_ScaleGUI", [this](const std::string&) { onGuiScaleScrolled(); });
        changed("CheckBox_IntelWarningNoMore", [this](const std::string&) { onIntelWarningNoMore(); });
        click("Button_Save_VideoSettings", [this] { saveSettings(); });
        click("Button_TutorialStuff_TutorialNormalGo", [this] { advanceMenuTutorial(); });
        bindTutorialVoiceControls(s_, sh);
        // Moving either window runs the highlight placement again. refreshTutorialHighlight leaves
        // all steps but 2 and 7 alone.
        for (const char* w : {"Window_TutorialNormal", "Window_NewGame"}) {
            auto& win = need<gui::Window>(sh, w);
            win.addWidgetEventHandler(gui::WIDGET_EVENT_POSITION_CHANGED,
                                      [this](const gui::EventArgs&) { refreshTutorialHighlight(); });
            win.addWindowEventHandler(gui::WINDOW_EVENT_NOTIFY, [this](const gui::EventArgs&) { refreshTutorialHighlight(); });
        }
        need(sh, "Window_NewGame").addWidgetEventHandler(gui::WIDGET_EVENT_VISIBLE_CHANGED,
                                                         [this](const gui::EventArgs&) { onNewGameWindowVisibility(); });
        clickNamed("Button_MainTutorial_Start_Yes", &MenuScreen::handleTutorialOffer);
        clickNamed("Button_MainTutorial_Start_No", &MenuScreen::handleTutorialOffer);
        changed("List_First_Language_Selector", [this](const std::string& n) { onLanguageEvents(n); });
        changed("Combo_Language_Selector", [this](const std::string& n) { onLanguageEvents(n); });
        clickNamed("Button_First_Language_Save", &MenuScreen::onLanguageEvents);
        changed("List_MapSelector_Maps", [this](const std::string&) { selectMap(); });

        // Initial values.
        need<gui::TextBox>(sh, "TextBox_SaveName_Win_NewGame").setText("");
        // Percentages from 0 to 1, set after the handlers were connected so that the labels beside
        // the bars can follow.
        const std::pair<const char*, float> bars[] = {
            {"HScrollBar_Advance_AIProduction", 0.5f}, {"HScrollBar_Advance_CustomerFluctuation", 0.51f},
            {"HScrollBar_Advance_ResearchGap", 0.0f}, {"HScrollBar_Advance_ContractUnitsRevenues", 0.0f},
            {"HScrollBar_Advance_ALL_SKILLS", 0.1f}};
        for (const auto& [bar, p] : bars) need<gui::ScrollBar>(sh, bar).setPercentage(p);

        const UnitSettings& u = s_.settings().units;
        // One row for each kind of unit. The match texts belong to the first buttons in the same
        // order; the last button has no text of its own. A null third button marks a kind with two
        // choices.
        struct UnitRow {
            const std::string* value;
            const char* match[2];
            const char* buttons[3];
        };
        const UnitRow units[] = {
            {&u.fuel, {"mpg", "km/l"}, {"Fuel_MPG", "Fuel_KML", "Fuel_LKM"}},
            {&u.power, {"hp", "ps"}, {"Power_HP", "Power_PS", "Power_kW"}},
            {&u.torque, {"ft-lbs", nullptr}, {"Force_FTLBS", "Force_NM", nullptr}},
            {&u.weight, {"lbs", nullptr}, {"Weight_LBS", "Weight_KG", nullptr}},
            {&u.distance, {"in", nullptr}, {"Distance_IN", "Distance_MM", nullptr}},
            {&u.bigVolume, {"cu-ft", nullptr}, {"BigVolume_CUFT", "BigVolume_L", nullptr}},
            {&u.smallVolume, {"ci", nullptr}, {"SmallVolume_CI", "SmallVolume_CC", nullptr}},
            {&u.speed, {"mph", nullptr}, {"Speed_mph", "Speed_KPH", nullptr}},
        };
        // For fuel, last is 2: "km/l" fails against "mpg", matches at choice 1 and selects
        // Fuel_KML, while an unknown text runs on to 2 and selects Fuel_LKM. For torque, last is
        // 1, so the loop stops before it could compare with the null second text.
        for (const auto& row : units) {
            // A text that matches no choice selects the last choice of its kind.
            int last = row.buttons[2] ? 2 : 1, choice = 0;
            while (choice < last && *row.value != row.match[choice]) ++choice;
            need<gui::RadioButton>(sh, std::string("RadioButton_Settings_Units_") + row.buttons[choice]).select();
            for (int b = 0; b <= last; ++b) {
                auto& label = need<gui::TextUser>(sh, std::string("Label_Settings_Units_") + row.buttons[b]);
                setText(s_, label, label.getText());
                // A unit's name picks it, as its button does.
                auto* radio = &need<gui::RadioButton>(sh, std::string("RadioButton_Settings_Units_") + row.buttons[b]);
                // The pointer is copied into the handler. Label and button belong to the same
                // sheet.
                label.addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, [radio](const gui::EventArgs&) { radio->select(); });
            }
        }
        const VideoSettings& v = s_.settings();
        need<gui::CheckBox>(sh, "CheckBox_Settings_Shader_Selector").setChecked(v.shaders);
        need<gui::ComboBox>(sh, "Combo_Settings_Shadow").selectItem(v.shadows);
        need<gui::CheckBox>(sh, "CheckBox_Settings_Compositor_Selector").setChecked(v.compositor);
        need<gui::CheckBox>(sh, "CheckBox_Settings_HardwareMouse_Selector").setChecked(v.hardMouse);
        need<gui::CheckBox>(sh, "CheckBox_Settings_DX_Borderless").setChecked(v.borderless);
        need<gui::CheckBox>(sh, "CheckBox_Settings_LDTextures_Selector").setChecked(v.ld);
        need<gui::CheckBox>(sh, "CheckBox_Settings_AutoSaveGUI_Selector").setChecked(v.autoSaveGUI);
        // The box is the reverse of the stored setting: it is checked when powerOfTwo is off.
        need<gui::CheckBox>(sh, "CheckBox_Settings_DynamicReportSize_Selector").setChecked(!v.powerOfTwo);
        need(sh, "Button_MenuTutorials_Chat").show();
        // Exactly one of the two buttons is visible, depending on whether the tutorials are on.
        need(sh, "Button_MenuTutorials_StartTutorial").setVisible(!v.tutorials);
        need(sh, "Button_MenuTutorials_StopTutorial").setVisible(v.tutorials);
        for (const char* l : {"List_LoadGame", "List_First_Language_Selector", "List_MapSelector_Maps"})
            need<gui::List>(sh, l).setUnselectable(true);
        // Offsets from -2 to 2 spread over the whole bar: -2 gives 0, 0 gives 0.5 and 1 gives
        // 0.75.
        need<gui::ScrollBar>(sh, "HScrollBar_Settings_FontSize").setPercentage((v.fontSizeOffset + 2) * 0.25f);
        // A scale of 1 is the left end and 2 the right end; 1.25 gives 0.25.
        need<gui::ScrollBar>(sh, "HScrollBar_Settings_ScaleGUI").setPercentage(s_.guiScale() - 1);
        setTitle(s_, need<gui::Window>(sh, "Window_Intel_Warning"), s_.getWord(373));
        need<gui::CheckBox>(sh, "CheckBox_TutorialStuff_TutorialNormal_AutoPlayAudio").setChecked(s_.tutorialAutoPlay());
        // The overlay has to cover the whole sheet, whatever size the sheet file gave it.
        need(sh, "transparentTutorial").setSize(sh.getSize());
        s_.createBrowserWindows(&sh);
        for (const char* b : {"Button_WebBrowser_ReportsA_Back", "Button_WebBrowser_ReportsB_Back"})
            setText(s_, need(sh, b), s_.getWord(38));
        for (const char* b : {"Button_WebBrowser_ReportsA_Forward", "Button_WebBrowser_ReportsB_Forward"})
            setText(s_, need(sh, b), s_.getWord(66));
        // This window reports its showing and hiding, not a click, to the same method as the help
        // buttons.
        need(sh, "Window_WebBrowser_ReportsB").addWidgetEventHandler(
            gui::WIDGET_EVENT_VISIBLE_CHANGED, [this](const gui::EventArgs& a) { onHelpMenuEvents(a.widget->getName()); });
        for (const char* b : {"Button_WebBrowser_ReportsA_Back", "Button_WebBrowser_ReportsA_Forward",
                              "Button_WebBrowser_ReportsB_Back", "Button_WebBrowser_ReportsB_Forward"})
            need(sh, b).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK,
                                              [this](const gui::EventArgs& a) { s_.navigateReportBrowser(a.widget->getName()); });

        // Language combo of the settings window.
        auto& names = need<gui::ComboBox>(sh, "Combo_Language_Selector");
        // As in fillFirstLanguageList, the two combos share their indices: names shows the
        // language, files holds its key. Both are cleared first so that entries from the sheet
        // file cannot shift the pairing.
        auto& files = need<gui::ComboBox>(sh, "Combo_Language_Selector_FileName");
        names.clearItems();
        files.clearItems();
        int current = -1, index = 0;
        for (const auto& [key, entry] : s_.languages()) {
            std::string font = entry.font.empty() ? s_.getFontName(2, 12) : entry.font;
            forwardListItemWheel(*names.createTextItem(entry.name, font, paperTextColour()));
            files.createTextItem(entry.language, s_.getFontName(2, 12), dropDownTextColour());
            if (current < 0 && entry.language == s_.currentLanguage()) current = index;
            ++index;
        }
        // Only the name is selected here. Selecting the key at the same index is the work of
        // onLanguageEvents, which is already connected.
        if (current >= 0) names.selectItem(current);

        // Map list, coloured by the active mod's support.
        auto& maps = need<gui::List>(sh, "List_MapSelector_Maps");
        const ModInfo& mod = s_.gameServices().mod();
        for (const std::string& name : s_.mapNames()) {
            gui::ColourValue colour = gui::ColourValue::White;
            // Without an active mod, or with one that lists no maps, every name stays white.
            // Otherwise a listed map is green and any other pale red, though it can still be
            // chosen in the list.
            if (mod.active && !mod.supportedMaps.empty()) {
                bool supported = false;
                for (const auto& m : mod.supportedMaps) supported = supported || m == name;
                colour = supported ? gui::ColourValue::Green : gui::ColourValue(1, 0.7f, 0.7f, 1);
            }
            forwardListItemWheel(*maps.createTextItem(name, s_.getFontName(2, 12, true), colour));
        }
        // Takes the number of items, so it has to follow the loop that fills the list.
        setScrollButtonSize(maps.getVScrollBar(), 9, static_cast<float>(maps.getNumberOfItems()));
        // enter() cleared the map choice; with selectMap connected above, this makes the first map
        // the starting choice.
        maps.selectItem(0);

        // The bars show the stored volumes before they listen: placing the first would
        // otherwise store the second's empty place as its volume.
        need<gui::ScrollBar>(sh, "HScrollBar_Settings_MusicPlayer_Volume").setPercentage(s_.musicVolume());
        need<gui::ScrollBar>(sh, "HScrollBar_Settings_MusicPlayer_SFXVolume").setPercentage(s_.effectsVolume());
        changed("HScrollBar_Settings_MusicPlayer_Volume", [this](const std::string&) { onVolumeScrolled(); });
        changed("HScrollBar_Settings_MusicPlayer_SFXVolume", [this](const std::string&) { onVolumeScrolled(); });
        // Only the OpenGL render system exists on this platform: the report-size switch stays.
    });
    // Done last, once the texts set above are in place.
    s_.fitSheetTexts(&sh);
}

// Does not guard itself against GUI errors; enter() wraps the call in guiGuarded.
void MenuScreen::centreWindows() {
    for (const char* w : {"Window_NewGame", "Window_About", "Window_Settings", "Window_LoadGame",
                          "Window_WebBrowser_Chat", "Window_WebBrowser_ReportsB"})
        need<gui::Window>(*sheet_, w).center();
}

// Runs once per pass and drives everything that must not happen inside a handler: leaving the
// menu, the start-up steps, the change between music and tutorial voice, and pending actions. The
// counter intro_ rises by one per pass up to 250, where startUpBlock lifts it to 251. The next
// pass goes through 251 and 252 together and leaves it at 253, where it rests until the next
// entry.
void MenuScreen::update() {
    if (quit_) {
        s_.popState();
        return;
    }
    if (s_.settings().tutorials) s_.pulseTutorialHighlights(sheet_.get());
    // startUpBlock showed the warning about this deletion one pass earlier, so the player sees it
    // while the file is being deleted. The request is cleared first and the window hidden
    // afterwards.
    if (intro_ == 251) {
        intro_ = 252;
        std::string name;
        if (s_.pendingSaveDeletion(name)) {
            s_.clearPendingSaveDeletion();
            data_.deleteSaveGame(name + ".db");
            guiGuarded([&] { need(*sheet_, "Window_Warning").hide(); });
        }
    }
    // Follows the block above in the same pass, because that one has just set the counter to 252.
    if (intro_ == 252) {
        intro_ = 253;
        if (!s_.checkUserFoldersWritable())
            guiGuarded([&] { showWarning(s_, *sheet_, formatPattern(s_.getWord(13779), 13779, s_.getWord(13778))); });
    }
    if (intro_ < 250) {
        ++intro_;
        // The warning about old bodies comes one pass before their files are read, and both come
        // before startUpBlock opens its windows.
        if (intro_ == 248) oldBodyFiles(false);
        else if (intro_ == 249) oldBodyFiles(true);
        else if (intro_ == 250) guiGuarded([&] { startUpBlock(); });
    }
    // The voice has priority: the music pauses while it speaks and goes on in the first pass after
    // it has ended or been stopped.
    if (s_.hasTutorialVoice() && s_.tutorialVoicePlaying()) {
        if (!s_.musicPaused()) s_.pauseMusic();
    } else if (s_.musicPaused()) {
        s_.playMusic();
    }
    // Stays last because a pending action may change the state.
    if (pending_) runPendingAction();
}

// Ends the intro: hides the logo, opens the news window and shows the notices that still apply. It
// runs under guiGuarded at count 250, and its own ++intro_ near the end is what lets update() go
// on to 251.
void MenuScreen::startUpBlock() {
    gui::Sheet& sh = *sheet_;
    need(sh, "Image_Logo").hide();
    s_.attachBrowser(0, &sh, "Window_WebBrowser_News", "Image_WebBrowser_News", s_.sitesPath());
    s_.loadURL(0, s_.pageAddress("news"));
    auto& popup = need(sh, "Window_VideoTutorialPopup");
    popup.show();
    // Places the popup's right edge 20 scaled units to the right of the button's left edge. With
    // the button at 900, a width of 300 and scale 1, x becomes 620 and the right edge 920. The
    // height on the screen is kept.
    popup.setPosition(need(sh, "Button_UpperPannel_Tutorials").getScreenPosition().x - popup.getWidth() +
                          20 * s_.guiScale(),
                      popup.getPosition().y);
    auto& news = need<gui::Window>(sh, "Window_WebBrowser_News");
    showWindow(news);
    setTitle(s_, news, s_.getWord(78));
    auto& newsImage = need(sh, "Image_WebBrowser_News");
    logMessage("News Image: " + std::to_string(newsImage.getWidth()) + " " + std::to_string(newsImage.getHeight()));
    // The marker is written by the save button of this window, so the question returns at every
    // entry until a language has been saved.
    if (!os::fileExists(s_.userFolder() + "Settings/localSelected")) {
        auto& w = need<gui::Window>(sh, "Window_First_Language_Selector");
        showWindow(w);
        setTitle(s_, w, s_.getWord(155));
        setText(s_, need(w, "Label_First_Language_Community"), s_.getWord(156));
        setText(s_, need(w, "Label_First_Language_FontNote"), s_.getWord(39), 24);
        s_.fitTextToWidget(&w);
        fillFirstLanguageList();
    }
    s_.pumpWindowMessage();
    // All three conditions must hold. The marker checked here comes from onIntelWarningNoMore.
    if (s_.gpuVendor() == 3 && !os::fileExists(s_.userFolder() + "Settings/intelLock") &&
        s_.driverMajorVersion() < 10) {
        s_.playSound("Error");
        auto& w = need<gui::Window>(sh, "Window_Intel_Warning");
        showWindow(w);
        setText(s_, need(w, "Label_IntelWarningInfo"), s_.formatWord(14690, s_.driverVersion()), 14);
        setText(s_, need(w, "Label_IntelWarningNoMore"), s_.formatWord(14689, s_.driverVersion()), 14);
        s_.fitTextToWidget(&w);
    }
    // Step -1 means that no lesson is running. The offer is held back while the language window is
    // open; saving a language enters the menu state again, and the offer can then appear.
    if (s_.settings().tutorials) {
        s_.setTutorialStep(-1);
        if (!need(sh, "Window_First_Language_Selector").getVisible())
            showWindow(need<gui::Window>(sh, "Window_MainTutorial_Start"));
    }
    std::string pendingName;
    // Only announces the deletion. update() does it in the next pass, after this warning has been
    // put up.
    if (s_.pendingSaveDeletion(pendingName)) showWarning(s_, sh, s_.getWord(10889));
    s_.playMusic();
    ++intro_;
    // The window is optional: if the sheet lacks it, or it is not a Window, the cast gives null
    // and nothing happens.
    if (auto* apple = dynamic_cast<gui::Window*>(optional(sh, "Window_Apple_AutoScale")))
        if (apple->getVisible()) apple->bringToFront();
    // At most one of these two warnings is shown, and the unwritable folders come first.
    if (!s_.userFoldersWritable()) showWarning(s_, sh, s_.getWord(13779));
    else if (s_.viewportHeight() < 720) showWarning(s_, sh, s_.getWord(1869));
}

// Only notes the wish. The next update() shows the waiting message, and the one after it starts
// the game.
void MenuScreen::requestNewGame() {
    pending_ = true;
    action_ = kNewGame;
}

void MenuScreen::requestLoadGame() {
    pending_ = true;
    action_ = kLoadGame;
}

// Works in two passes. The first shows the message for the action, stops the tutorial voice and
// returns, so that the message can appear before the long work; pendingShown_ then lets the second
// pass do the work. Apart from a successful new game, the flags are cleared at the end, ready for
// the next request.
void MenuScreen::runPendingAction() {
    gui::Sheet& sh = *sheet_;
    if (!pendingShown_) {
        pendingShown_ = true;
        guiGuarded([&] {
            if (action_ == kNewGame) {
                setTitle(s_, need<gui::Window>(sh, "Window_Warning"), s_.getWord(1809));
                showWarning(s_, sh, s_.getWord(10863), 12);
            } else if (action_ == kLoadGame) {
                showWarning(s_, sh, s_.getWord(10862), 12);
            } else if (action_ == kDeleteGame) {
                showWarning(s_, sh, s_.getWord(10861), 12);
            }
        });
        if (s_.tutorialVoicePlaying()) s_.stopTutorialVoice();
        return;
    }
    if (action_ == kNewGame) {
        // On success the flags stay set, as the menu is being left; enter() clears them at the
        // next visit.
        if (startNewGame()) {
            s_.pumpWindowMessage();
            s_.pumpWindowMessage();
            s_.changeState("NewGameState");
            s_.pumpWindowMessage();
            return;
        }
        // pendingShown_ was true on arrival, so it is false here only if startNewGame cleared it.
        // In that case the warning window stays up.
        if (pendingShown_) guiGuarded([&] { need(sh, "Window_Warning").hide(); });
        s_.playSound("Error");
    } else if (action_ == kLoadGame) {
        loadSelectedGame();
    } else if (action_ == kDeleteGame) {
        deleteSelectedGame();
        guiGuarded([&] { need(sh, "Window_Warning").hide(); });
        s_.playSound("Success");
    }
    pending_ = pendingShown_ = false;
    action_ = kNoAction;
}

// Order matters: the screen's own keys come first, then the GUI gets the character and the key
// press, and last an immediate key release for most keys. Escape ends early and never reaches the
// GUI.
void MenuScreen::keyPressed(int key, char32_t character, bool alt) {
    // A key shortens the intro but skips none of its steps: from 245, the third pass reaches 248,
    // the fourth 249 and the fifth startUpBlock at 250.
    if (intro_ < 250) intro_ = 245;
    if (key == gui::KC_RETURN) confirmFocusedWindow();
    // The assignment flips the flag and passes its new value, so each press switches the display
    // over. The marking below can only be switched on from here.
    if (alt && key == 20) s_.setTextIdDisplay(textIdsShown_ = !textIdsShown_);  // T
    if (alt && key == 31) s_.setTextFitMarking(true);  // S
    if (key == gui::KC_ESCAPE) {
        guiGuarded([&] { escapeRule(); });
        return;
    }
    gui::GUIManager* gm = sheet_ ? sheet_->getGUIManager() : nullptr;
    if (gm) {
        try {
            // Keys that produce no text arrive with character 0 and send only the key press.
            if (character) gm->injectChar(character);
            gm->injectKeyDown(key);
        } catch (const gui::Exception& e) {
            // A handler that met a broken sheet: the key is spent, the menu goes on.
            logGuiException(e);
            return;
        }
    }
    // For the GUI these keys stay down until they are really released. Any other key is released
    // at once below, and its real release later reaches the GUI a second time.
    static const int held[] = {gui::KC_BACK, gui::KC_TAB, gui::KC_UP, gui::KC_LEFT, gui::KC_RIGHT, gui::KC_DOWN,
                               gui::KC_DELETE};
    for (int h : held)
        if (key == h) return;
    // The flag makes keyReleased stop after it has told the GUI, so this early release does not
    // also set off the screen's own rules for released keys. It must be cleared again, or real
    // releases would be ignored too.
    keyUpSuppressed_ = true;
    keyReleased(key);
    keyUpSuppressed_ = false;
}

// Informs the GUI in every case, even without the rules below it. It can be called without a
// sheet, in which case the GUI part is left out.
void MenuScreen::keyReleased(int key) {
    if (gui::GUIManager* gm = sheet_ ? sheet_->getGUIManager() : nullptr) gm->injectKeyUp(key);
    if (keyUpSuppressed_) return;
    if (key == gui::KC_TAB) s_.focusNextTextBox(sheet_.get());
    if (key == gui::KC_RETURN) confirmFocusedWindow();
    // Saving the layout is allowed only while no lesson runs, that is at step -1, and only if
    // hotkeys are not disabled.
    if (key == 87 && !s_.settings().disableHotkeys && s_.tutorialStep() == -1)  // F11
        s_.saveCustomGUILayout(1, sheet_.get(), false);
}

void MenuScreen::escapeRule() { closeWindowOnEscape(*sheet_); }

// Gives the focused window a default button for the Return key. The button is fired as if clicked,
// so the handler connected in createGUI does the work. Windows missing from the table, such as the
// new game window, do not react.
void MenuScreen::confirmFocusedWindow() {
    if (!sheet_) return;
    gui::Window* focus = sheet_->getWindowInFocus();
    if (!focus || !focus->getVisible()) return;
    static const std::pair<const char*, const char*> defaults[] = {
        {"Window_TutorialNormal", "Button_TutorialStuff_TutorialNormalGo"},
        {"Window_Settings", "Button_Save_VideoSettings"},
        {"Window_DeleteConfirm", "Button_DeleteConfirm_Delete"},
        {"Window_LoadGame", "Button_LoadGame_LoadGameButton"}};
    for (const auto& [window, button] : defaults)
        if (focus->getName() == window)
            guiGuarded([&] { need(*sheet_, button).fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK); });
}

void MenuScreen::showAbout() {
    guiGuarded([&] {
        auto& w = need<gui::Window>(*sheet_, "Window_About");
        showWindow(w, !customLayout());
        // Opens the text at its top, even if it was scrolled down when last closed.
        w.setScrollOffset({0, 0});
        if (s_.settings().fontSizeOffset > 0) {
            auto& label = need(w, "Label_Window_About_About");
            label.setHeight(label.getHeight() * s_.guiScale());
        }
    });
}

// Does nothing while a lesson is running, so that a step such as 0 or 2 is not cut off by a change
// of state. At step -1, or with the tutorials off, the designer opens.
void MenuScreen::openStandAloneDesigner() {
    if (s_.settings().tutorials && s_.tutorialStep() >= 0) return;
    s_.changeState("StandAloneDesignerState");
}

}  // namespace menu
