// The racing screen's life cycle, sheet construction, frames, keys, messages, the game menu
// and the upper panel with its three series windows.
#include "screens/racing/RacingScreen.h"

#include "app/GuiTextFitting.h"
#include "base/Log.h"
#include "base/PageEscaping.h"
#include "data/core/GameData.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/List.h"
#include "gui/ScrollBar.h"
#include "gui/TextBox.h"
#include "gui/TextUser.h"
#include "localization/ScreenTexts.h"
#include "os/Portability.h"
#include "screens/common/BottomPanel.h"
#include "screens/common/Notepad.h"
#include "screens/common/OpenedSave.h"
#include "screens/common/ScreenHotKeys.h"
#include "screens/common/SheetLookup.h"
#include "screens/common/SidePanel.h"
#include "screens/common/TutorialsMenu.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "screens/common/UiServices.h"

namespace racing {

using common::guiGuarded;
using common::need;

namespace {

// The filter combo boxes of the set-up panel and the current-races window: location,
// supply kind, vehicle type, involvement.
const char* const kSetupFilters[4] = {"Combo_Setup_Filter_Location", "Combo_Setup_Filter_Funding",
                                      "Combo_Setup_Supply", "Combo_Setup_Involvement"};
const char* const kReviewFilters[4] = {"Combo_Review_Filter_Location", "Combo_Review_Filter_Funding",
                                       "Combo_Review_Supply", "Combo_Review_Involvement"};

// The marque combo boxes, kept on one marque.
const char* const kMarqueCombos[] = {"Combo_AdjustRacingEngine_Marque", "Combo_AdjustRacingCar_Marque",
                                     "Combo_AdjustRacingFunding_Marque", "Combo_TeamFocus_Marque",
                                     "Combo_SeriesFocus_Marque"};

// The windows whose default button Return presses: every tutorial page's Go, then the
// screen's own.
std::vector<common::DefaultButton> defaultButtons() {
    std::vector<common::DefaultButton> buttons = common::tutorialGoButtons();
    buttons.insert(buttons.end(), {{"Window_SaveGameAs", "Button_SaveGameAs_Save"},
                                   {"Win_Racing_Engine", "Button_Racing_Engine_Selected"},
                                   {"Win_Racing_Car", "Button_Racing_Car_Selected"}});
    return buttons;
}

// The windows centred on entry while the screen keeps no layout of the player's.
const char* const kCentredWindows[] = {"Window_HotKeys",   "Racing_Setup",   "Racing_Results",
                                       "Win_CurrentRaces", "Win_Racing_Engine", "Win_Racing_Car",
                                       "Window_WebBrowser_ReportsB", "Window_WebBrowser_Chat",
                                       "Window_WebBrowser_ReportsA", "Win_View_Competition"};

// The name boxes read a typed character by its low 16 bits, as the save names always have.
bool acceptRacingName(char32_t c) { return common::acceptNameCharacters(c & 0xFFFF); }

using Handler = std::function<void(const std::string&)>;

// Each widget's click, or change of its own kind, runs the handler with the widget's name.
void onClick(gui::Sheet& sh, std::initializer_list<const char*> names, Handler handler) {
    for (const char* n : names)
        need(sh, n).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, [handler](const gui::EventArgs& a) {
            guiGuarded([&] { handler(a.widget ? a.widget->getName() : std::string()); });
        });
}

void onChange(gui::Sheet& sh, std::initializer_list<const char*> names, Handler handler) {
    for (const char* n : names)
        need(sh, n).addKindEventHandler(gui::KIND_EVENT_CHANGED, [handler](const gui::EventArgs& a) {
            guiGuarded([&] { handler(a.widget ? a.widget->getName() : std::string()); });
        });
}

}  // namespace

std::int64_t BudgetRange::budgetAt(float position) const {
    return static_cast<std::int32_t>(position * static_cast<float>(greatest - least) + static_cast<float>(least));
}

float BudgetRange::positionOf(std::int64_t budget) const {
    if (greatest - least < 1) return 0;
    return static_cast<float>(budget - least) / static_cast<float>(greatest - least);
}

RacingScreen::RacingScreen(ScreenServices& services, GameData& data) : s_(services), data_(data) {}
RacingScreen::~RacingScreen() = default;

bool RacingScreen::customLayout() const { return s_.customLayouts().racing; }

void RacingScreen::enter() {
    pendingSwitchFrames_ = 0;
    pendingStateName_.clear();
    quitRequested_ = returnToMenuPending_ = savePending_ = saveArmed_ = saveAsPending_ = false;
    takenSaveName_.clear();
    nextTrackStarted_ = false;
    tutorialOffered_ = tutorialOfferMade_ = false;
    selectedEngine_ = EngineRecord{};
    selectedVehicle_ = CarInfoStruct{};
    buildSheet();
    if (s_.settings().autoSaveGUI && !customLayout())
        guiGuarded([&] { common::centreWindowsOnEntry(*sheet_, kCentredWindows); });
}

void RacingScreen::exit(bool shuttingDown) {
    // Leaving while the tour is offered or shown ends it for this save, the offer alone too.
    if (tutorialOffered_ && sheet_) {
        tutorialOffered_ = false;
        s_.setTutorialStep(-1);
        guiGuarded([&] {
            if (showTutorialStep_) showTutorialStep_(-1, *sheet_);
        });
        data_.setFinishedTutorial("Racing1");
        if (s_.hasTutorialVoice() && s_.tutorialVoicePlaying()) s_.stopTutorialVoice();
    }
    if (s_.settings().autoSaveGUI && sheet_) s_.saveCustomGUILayout(6, sheet_.get(), false);
    for (int b = 0; b < 4; ++b) s_.detachBrowser(b);
    // While the program ends the rest goes with the screen object.
    if (shuttingDown) return;
    logMessage("Leaving RacingState...");
    sidePanel_.reset();
    bottomPanel_.reset();
    sheet_.reset();
}

void RacingScreen::resume() {
    logMessage("Resuming RacingState...");
    quitRequested_ = true;
}

// ---- the sheet ----

void RacingScreen::buildSheet() {
    sheet_.reset();
    sheet_ = common::loadScreenSheet(s_, "Racing", customLayout(), "racing");
    gui::Sheet& sh = *sheet_;
    // One guard for the whole set-up: a step that fails leaves the later ones undone and the
    // screen runs with what was set up before it.
    guiGuarded([&] {
        for (const char* box : {"TextBox_SaveGameAs", "TextBox_Setup_Engine_RaceTeamName_Name",
                                "TextBox_Setup_Funding_RaceTeamName_Name", "TextBox_Setup_Cars_RaceTeamName_Name"})
            need<gui::TextBox>(sh, box).setTextInputValidator(acceptRacingName);
        ui::TextContext texts = common::screenTextContext(s_, [this] { return customLayout(); });
        texts.currentYear = [this] { return data_.getCurrentYear(true); };
        texts.powerUnit = [this] { return data_.unitSettings().power; };
        ui::localizeRacingState(texts, sh);
        need(sh, "transparentTutorial").setRect(gui::Rect(0, 0, sh.getWidth(), sh.getHeight()));
        bindGameMenu();
        bindTutorial();
        s_.createBrowserWindows(&sh);
        // A closed report window B goes back to the video tutorials.
        need(sh, "Window_WebBrowser_ReportsB").addWidgetEventHandler(gui::WIDGET_EVENT_VISIBLE_CHANGED, [this](const gui::EventArgs& a) {
            if (a.widget && !a.widget->getVisible()) s_.loadURL(3, s_.sitesPath() + "/VideoTutorials.html");
        });
        common::setUpReportBrowserButtons(s_, sh);
        bindWindows();
        sidePanel_ = std::make_unique<common::SidePanel>(s_, data_, sh);
        sidePanel_->setUpUnguarded();
        fillFilterCombos();
        bindFilters();
        bindFocusPanels();
        fillMarqueCombos();
        bindCompetitors();
        bottomPanel_ = std::make_unique<common::BottomPanel>(s_, data_, sh, 1221);
        bottomPanel_->setUp();
    });
    s_.fitSheetTexts(&sh);
}

void RacingScreen::fillFilterCombos() {
    gui::Sheet& sh = *sheet_;
    std::list<std::string> countries, supplies, types;
    data_.getRacingSeriesFilters(countries, supplies, types);
    const std::string font = s_.getFontName(1, 12);
    auto addTo = [&](const char* name, const std::string& text) {
        auto& box = need<gui::ComboBox>(sh, name);
        box.createTextItem(text, font, common::boxTextColour(box));
    };
    auto add = [&](int filter, const std::string& text) {
        for (const char* const* filters : {kSetupFilters, kReviewFilters}) addTo(filters[filter], text);
    };
    for (const char* const* filters : {kSetupFilters, kReviewFilters})
        for (int f = 0; f < 4; ++f) need<gui::ComboBox>(sh, filters[f]).clearItems();
    for (const char* const* filters : {kSetupFilters, kReviewFilters})
        for (int f = 0; f < 3; ++f) addTo(filters[f], s_.getWord(1814));
    for (int word : {3530, 67, 68}) add(3, s_.getWord(word));
    // Countries, supply kinds and vehicle types, each pair of boxes sized once it is filled.
    // A type of "0" stands for none and is never offered.
    const std::list<std::string>* lists[3] = {&countries, &supplies, &types};
    for (int f = 0; f < 3; ++f) {
        for (const std::string& item : *lists[f])
            if (f != 2 || item != "0") add(f, item);
        s_.pumpWindowMessage();
        for (const char* const* filters : {kSetupFilters, kReviewFilters})
            setComboScrollButtonSize(&need<gui::ComboBox>(sh, filters[f]), 11);
    }
    // No handler is bound yet: the first rows are chosen without refreshing a list.
    for (const char* const* filters : {kSetupFilters, kReviewFilters})
        for (int f : {2, 1, 0, 3}) need<gui::ComboBox>(sh, filters[f]).selectItem(0);
}

void RacingScreen::fillMarqueCombos() {
    gui::Sheet& sh = *sheet_;
    // The marque boxes: the company's name, then its marques.
    marqueNames_ = data_.getCompanyMarques();
    s_.pumpWindowMessage();
    for (const char* combo : kMarqueCombos) need<gui::ComboBox>(sh, combo).clearItems();
    for (const std::string& name : marqueNames_)
        for (const char* combo : kMarqueCombos) {
            auto& box = need<gui::ComboBox>(sh, combo);
            box.createTextItem(name, s_.getFontName(2, 12), common::boxTextColour(box))
                ->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_WHEEL, scrollListByWheel);
        }
    s_.pumpWindowMessage();
    for (const char* combo : kMarqueCombos) setComboScrollButtonSize(&need<gui::ComboBox>(sh, combo), 11);
    onChange(sh, {kMarqueCombos[0], kMarqueCombos[1], kMarqueCombos[2], kMarqueCombos[3], kMarqueCombos[4]},
             [this](const std::string& w) { onMarqueChanged(w); });
    // Its handler puts the other four on the same marque.
    if (!marqueNames_.empty()) need<gui::ComboBox>(sh, kMarqueCombos[0]).selectItem(0);
}

void RacingScreen::bindGameMenu() {
    gui::Sheet& sh = *sheet_;
    auto menuButton = [this](const std::string& w) { onMenuButton(w); };
    onClick(sh, {"Button_GameMenu_Return", "Button_GameMenu_Save", "Button_GameMenu_Return_Menu", "Button_GameMenu_Exit",
                 "Button_GameMenu_SaveGUI"},
            menuButton);
    onClick(sh, {"Button_UpperPanel_OpenOffice"}, [this](const std::string&) { requestSwitch("OfficeState"); });
    onClick(sh, {"Button_UpperPanel_OpenMenu", "Button_UpperPanel_Setup", "Button_UpperPanel_Results", "Button_UpperPanel_View"},
            menuButton);
}

void RacingScreen::bindWindows() {
    gui::Sheet& sh = *sheet_;
    onClick(sh, {"Button_UpperPanel_Reports"}, [this](const std::string&) { showMonthlyReport(); });
    onClick(sh, {"Button_CurrentResults_Graph", "Button_Results_SelectSeries_Graph", "Button_Setuo_SelectSeries_Graph"},
            [this](const std::string& w) { onGraphButton(w); });
    // The notepad opens where it stands, its bar sized for the notes alone.
    common::bindNotepad(s_, data_, sh, [](gui::Window& w) { w.show(); }, false);
    onChange(sh, {"List_Setup_RacingSeries"}, [this](const std::string&) { showSeriesSetup(); });
    onChange(sh, {"List_Review_RacingSeries"}, [this](const std::string&) { onCurrentResultsSeriesSelected(); });
    onChange(sh, {"List_ResultsSeries"}, [this](const std::string&) { onResultsSeriesSelected(); });
    for (const char* list : {"List_Setup_RacingSeries", "List_Review_RacingSeries", "List_ResultsSeries"})
        need<gui::List>(sh, list).setUnselectable(true);
    onClick(sh, {"Button_Setup_Engine_SelectEngine", "Button_Setup_Cars_SelectCar"},
            [this](const std::string& w) { onOpenDesignPicker(w); });
    onChange(sh, {"CheckBox_Car_Selected_HP_Sort", "CheckBox_Engine_Selected_HP_Sort"},
             [this](const std::string& w) { onOpenDesignPicker(w); });
    onClick(sh, {"Button_Racing_Engine_Selected"}, [this](const std::string&) { onEnginePicked(); });
    onClick(sh, {"Button_Racing_Car_Selected"}, [this](const std::string&) { onVehiclePicked(); });
    onChange(sh, {"HScrollBar_AdjustRacingCars_Numbers", "HScrollBar_AdjustRacingFunding_Numbers",
                  "HScrollBar_AdjustRacingEngine_Numbers"},
             [this](const std::string&) { onBudgetScrolled(); });
    onClick(sh, {"Button_Setup_Engine_Setup"}, [this](const std::string&) { onConfirm(2); });
    onClick(sh, {"Button_Setup_Cars_Setup"}, [this](const std::string&) { onConfirm(1); });
    onClick(sh, {"Button_Setup_Funding_Setup"}, [this](const std::string&) { onConfirm(3); });
    onClick(sh, {"Button_Setup_Engine_Stop", "Button_Setup_Funding_Stop", "Button_Setup_Cars_Stop"},
            [this](const std::string&) { onStopRacing(); });
    onChange(sh, {"List_ResultsYear"}, [this](const std::string&) { onResultsYearSelected(); });
    need<gui::List>(sh, "List_ResultsYear").setUnselectable(true);
}

void RacingScreen::bindFilters() {
    gui::Sheet& sh = *sheet_;
    // A changed filter refreshes the window it filters.
    onChange(sh, {kSetupFilters[0], kSetupFilters[1], kSetupFilters[2], kSetupFilters[3]},
             [this](const std::string&) { refillSetup(true); });
    onChange(sh, {kReviewFilters[0], kReviewFilters[1], kReviewFilters[2], kReviewFilters[3]},
             [this](const std::string&) { refillCurrentRaces(false); });
    onClick(sh, {"Button_GameMenu_SaveAs", "Button_SaveGameAs_Save"}, [this](const std::string& w) { onMenuButton(w); });
    common::setTitle(s_, need<gui::Window>(sh, "Window_SaveGameAs"), s_.getWord(2398));
}

void RacingScreen::bindFocusPanels() {
    gui::Sheet& sh = *sheet_;
    gui::Widget& setup = need(sh, "Racing_Setup");
    setup.addWidgetEventHandler(gui::WIDGET_EVENT_VISIBLE_CHANGED, [this](const gui::EventArgs&) {
        guiGuarded([&] { endRacingTutorial(); });
    });
    setup.addWidgetEventHandler(gui::WIDGET_EVENT_POSITION_CHANGED, [this](const gui::EventArgs&) {
        guiGuarded([&] {
            if (tutorialOffered_ && highlightTutorialStep_) highlightTutorialStep_(racingTutorialStep_, *sheet_);
        });
    });
    auto focus = [this](const std::string& w) { onFocusPanels(w); };
    onClick(sh, {"Button_AdjustRacingEngine_TeamOverview", "Button_AdjustRacingCar_TeamOverview",
                 "Button_AdjustRacingFunding_TeamOverview", "Button_AdjustRacingEngine_SeriesOverview",
                 "Button_AdjustRacingCar_SeriesOverview", "Button_AdjustRacingFunding_SeriesOverview"},
            focus);
    onClick(sh, {"Button_TeamFocus_Back", "Button_SeriesFocus_Back"}, [this](const std::string&) { closeFocusPanels(); });
    onChange(sh, {"HScrollBar_TeamFocus_DriverQual", "HScrollBar_TeamFocus_TeamQual", "HScrollBar_SeriesFocus_FocusQual",
                  "HScrollBar_SeriesFocus_TeamGrowFocus", "HScrollBar_SeriesFocus_TeamSizeFocus"},
             focus);
    for (const char* n : {"HScrollBar_TeamFocus_DriverQual", "HScrollBar_TeamFocus_TeamQual", "HScrollBar_TeamFocus_FocusQual",
                          "Label_TeamFocus_DriverQual", "Label_TeamFocus_TeamQual", "Label_TeamFocus_FocusQual",
                          "HScrollBar_SeriesFocus_TeamGrowFocus", "HScrollBar_SeriesFocus_TeamSizeFocus",
                          "HScrollBar_SeriesFocus_FocusQual", "Label_SeriesFocus_TeamGrowFocus",
                          "Label_SeriesFocus_TeamSizeFocus", "Label_SeriesFocus_FocusQual"})
        need(sh, n).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_ENTER, [this](const gui::EventArgs& a) {
            guiGuarded([&] { showFocusHint(a.widget ? a.widget->getName() : std::string()); });
        });
}

void RacingScreen::bindCompetitors() {
    gui::Sheet& sh = *sheet_;
    onClick(sh, {"Button_Racing_View_Competitors"}, [this](const std::string& w) { showCompetitors(w); });
    onClick(sh, {"Button_Racing_View_Results", "Button_Racing_View_Champs"}, [this](const std::string& w) { onMenuButton(w); });
    onChange(sh, {"List_RaceTeamsInSeries"}, [this](const std::string& w) { showCompetitors(w); });
    onChange(sh, {"List_Engine_Selected"}, [this](const std::string&) { showRacingEngine(); });
    onChange(sh, {"List_Car_Selected"}, [this](const std::string&) { showRacingCar(); });
    for (const char* list : {"List_RaceTeamsInSeries", "List_Engine_Selected", "List_Car_Selected"})
        need<gui::List>(sh, list).setUnselectable(true);
}

// ---- helpers ----

void RacingScreen::requestSwitch(const std::string& screen) {
    pendingStateName_ = screen;
    pendingSwitchFrames_ = 3;
}

void RacingScreen::place(const std::string& window, bool alwaysCentre) {
    auto& w = need<gui::Window>(*sheet_, window);
    w.show();
    if (alwaysCentre || !customLayout()) w.center();
    w.bringToFront();
}

void RacingScreen::setLabel(const std::string& name, const std::string& text, int size, bool fit, bool withoutOffset) {
    gui::Widget& w = need(*sheet_, name);
    need<gui::TextUser>(*sheet_, name).setText(text, s_.getFontName(1, size, withoutOffset), gui::ColourValue::White);
    if (fit) s_.fitTextToWidget(&w);
}

void RacingScreen::showMessage(const std::string& text, bool errorSound) {
    common::setTitle(s_, need<gui::Window>(*sheet_, "Win_Design_Error"), s_.getWord(1221));
    setLabel("Label_Win_Design_Error", text, 12, true);
    place("Win_Design_Error", true);
    if (errorSound) s_.playSound("Error");
}

std::string RacingScreen::saveName() { return common::openedSaveName(data_); }

void RacingScreen::updateBottomPanel() {
    if (bottomPanel_) bottomPanel_->update();
}

// ---- frames ----

void RacingScreen::update() {
    if (!sheet_) return;
    if (quitRequested_) {
        s_.popState();
        return;
    }
    if (pendingSwitchFrames_ > 0 && --pendingSwitchFrames_ == 1) {
        s_.changeState(pendingStateName_);
        return;
    }
    // The next track follows one that has stopped; a paused track waits for the voice.
    const bool stopped = !s_.musicPlaying();
    if (!stopped && !s_.musicPaused()) {
        nextTrackStarted_ = false;
    } else if (stopped && !nextTrackStarted_) {
        s_.playNextMusicTrack(data_.getCurrentYear(true));
        nextTrackStarted_ = true;
    }
    if (sidePanel_) sidePanel_->refreshRule();
    if (raceAmbience_) raceAmbience_();
    if (sidePanel_) sidePanel_->closeRule(pointer_);
    if (runPendingSaves()) return;
    if (s_.settings().tutorials) s_.pulseTutorialHighlights(sheet_.get());
    keepMusicUnderVoice();
    if (!saveArmed_ && (returnToMenuPending_ || savePending_ || saveAsPending_)) saveArmed_ = true;
}

void RacingScreen::keepMusicUnderVoice() {
    if (s_.hasTutorialVoice() && s_.tutorialVoicePlaying()) {
        if (!s_.musicPaused()) s_.pauseMusic();
    } else if (s_.musicPaused()) {
        s_.playMusic();
    }
}

// A requested save runs in the frame after the one that armed it, so its message shows first;
// a refused save is told and the game stays open. True when the rest of the frame is skipped
// (the game was saved to go back to the main menu).
bool RacingScreen::runPendingSaves() {
    if (!saveArmed_) return false;
    bool leaving = false;
    // The saved message takes the place of the saving one, under the title that one set.
    auto showSaved = [&](const std::string& text) {
        setLabel("Label_Win_Design_Error", text, 12, true);
        place("Win_Design_Error", true);
    };
    guiGuarded([&] {
        std::string failure;
        if (returnToMenuPending_) {
            returnToMenuPending_ = savePending_ = saveArmed_ = false;
            s_.pumpWindowMessage();
            const bool saved = data_.saveGame(false, &failure);
            s_.pumpWindowMessage();
            if (!saved) return showMessage(failure, true);
            data_.closeDBConnection(false);
            requestSwitch("MenuState");
            s_.playSound("Success");
            leaving = true;
        } else if (savePending_) {
            // A save under a new name asked for in the same frames waits for its own arming.
            returnToMenuPending_ = savePending_ = saveArmed_ = false;
            s_.pumpWindowMessage();
            const bool saved = data_.saveGame(false, &failure);
            s_.pumpWindowMessage();
            if (!saved) return showMessage(failure, true);
            showSaved(s_.formatWord(3686, saveName()));
            data_.insertPlayerAction(0, s_.formatWord(17001, saveName()), "", "whiteCheck.png");
            s_.playSound("Success");
        } else if (saveAsPending_) {
            returnToMenuPending_ = savePending_ = saveAsPending_ = saveArmed_ = false;
            const std::string typed = need<gui::TextBox>(*sheet_, "TextBox_SaveGameAs").getText();
            // An empty box saves as "blank"; another save's name is written over only on a second
            // press for the name the player was warned about.
            auto& exists = need(*sheet_, "Label_SaveGameAs_NameExists");
            const common::SaveAsResult saved = common::saveUnderTypedName(data_, typed, takenSaveName_, &failure);
            if (saved != common::SaveAsResult::Saved) {
                showMessage(failure, true);
                // Only a refusal for another save's name offers to write over it; a save that could
                // not be written says why and no more.
                if (saved == common::SaveAsResult::Taken) {
                    exists.show();
                    place("Window_SaveGameAs", true);
                }
                return;
            }
            exists.hide();
            need(*sheet_, "Window_SaveGameAs").hide();
            need(*sheet_, "Game_MenuPanel").hide();
            showSaved(s_.formatWord(3686, saveName()));
            data_.insertPlayerAction(0, s_.formatWord(17001, typed), "", "whiteCheck.png");
            s_.playSound("Success");
        }
    });
    return leaving;
}

// ---- keys ----

bool RacingScreen::keyPressed(int key, bool ctrl, bool alt) {
    if (!sheet_) return true;
    bool passOn = true;
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        const bool hotkeys = !s_.settings().disableHotkeys && s_.tutorialStep() == -1;
        // Return presses the focused window's default button once (a second press would turn
        // a tutorial page twice); a window of the screen's own in focus keeps the key.
        if (key == kReturn && pressDefaultButton()) {
            passOn = false;
            return;
        }
        const bool digit = key >= kDigit1 && key <= kDigit9;
        if ((alt || ctrl) && hotkeys && digit) {
            // The presets: supply kind and involvement filters by the digit (1 to 9).
            passOn = false;
            const int d = key - kDigit1;
            const char* const* filters = alt ? kReviewFilters : kSetupFilters;
            const int items[4] = {0, d / 3, 0, d % 3};
            auto select = [&] {
                for (int f = 0; f < 4; ++f) need<gui::ComboBox>(sh, filters[f]).selectItem(items[f]);
            };
            const char* button = alt ? "Button_UpperPanel_View" : "Button_UpperPanel_Setup";
            // Ctrl+2 and Ctrl+3 open the set-up window before they set its filters.
            const bool openFirst = !alt && (d == 1 || d == 2);
            if (!openFirst) select();
            common::pressButton(sh, button);
            if (openFirst) select();
            return;
        }
        if (key == kEscape) {
            passOn = false;
            if (!common::closeTitledWindowOnEscape(sh)) showGameMenu();
        }
    });
    return passOn;
}

bool RacingScreen::pressDefaultButton() {
    static const std::vector<common::DefaultButton> buttons = defaultButtons();
    return common::pressDefaultButton(*sheet_, buttons, common::browserWindows());
}

void RacingScreen::keyReleased(int key, bool fromPress, bool typingInTextBox) {
    if (!sheet_ || fromPress) return;
    common::ScreenHotKeys keys(kF5, 13970, 6, customLayout());
    keys.switchTo = [this](const std::string& screen) { requestSwitch(screen); };
    keys.notice = [this](const std::string& text) { showMessage(text); };
    keys.quickSave = [this] { savePending_ = true; };
    keys.gameMenu = [this] { showGameMenu(); };
    guiGuarded([&] { common::releaseHotKey(s_, data_, *sheet_, key, typingInTextBox, keys); });
}

// ---- game menu and upper panel ----

void RacingScreen::showGameMenu() {
    place("Game_MenuPanel", true);
    setLabel("Button_GameMenu_SaveGUI", s_.getWord(customLayout() ? 13951 : 13950), 12, true);
}

void RacingScreen::onMenuButton(const std::string& b) {
    gui::Sheet& sh = *sheet_;
    if (b == "Button_UpperPanel_OpenMenu") {
        if (need(sh, "Game_MenuPanel").getVisible()) need(sh, "Game_MenuPanel").hide();
        else showGameMenu();
    } else if (b == "Button_UpperPanel_Setup") {
        openSetup();
    } else if (b == "Button_UpperPanel_Results" || b == "Button_Racing_View_Champs") {
        openResults(b == "Button_Racing_View_Champs");
    } else if (b == "Button_UpperPanel_View" || b == "Button_Racing_View_Results") {
        openCurrentRaces(b == "Button_Racing_View_Results");
    } else if (b == "Button_GameMenu_Return") {
        need(sh, "Game_MenuPanel").hide();
    } else if (b == "Button_GameMenu_Save" || b == "Button_SaveGameAs_Save" || b == "Button_GameMenu_Return_Menu") {
        (b == "Button_GameMenu_Save" ? savePending_ : b == "Button_SaveGameAs_Save" ? saveAsPending_ : returnToMenuPending_) =
            true;
        showMessage(s_.formatWord(45, saveName()));
    } else if (b == "Button_GameMenu_SaveAs") {
        setLabel("Label_SaveGameAs_Current", s_.formatWord(3687, saveName()), 12, true, true);
        need(sh, "Label_SaveGameAs_NameExists").hide();
        takenSaveName_.clear();
        place("Window_SaveGameAs", true);
        need<gui::TextBox>(sh, "TextBox_SaveGameAs").setText("");
    } else if (b == "Button_GameMenu_Exit") {
        quitRequested_ = true;
        s_.requestShutdown();
    } else if (b == "Button_GameMenu_SaveGUI") {
        s_.saveCustomGUILayout(6, sheet_.get(), customLayout());
        s_.playSound("Success");
        need(sh, "Game_MenuPanel").hide();
        if (data_.isOpen()) data_.insertPlayerAction(0, s_.getWord(17000), "", "whiteCheck.png");
    }
}

std::list<RacingSeriesRecord> RacingScreen::filteredSeries(const char* location, const char* funding,
                                                          const char* supply, const char* involvement) {
    if (!data_.isOpen()) return {};
    // The rules read the "All" item as no filter.
    auto text = [&](const char* combo) { return need<gui::TextUser>(*sheet_, combo).getText(); };
    auto& inv = need<gui::ComboBox>(*sheet_, involvement);
    int index = 0;
    const auto items = inv.getItemList();
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == inv.getSelectedItem()) index = static_cast<int>(i);
    return data_.getRacingInfo(text(location), text(funding), text(supply), index);
}

void RacingScreen::fillSeriesList(const char* listName, const std::list<RacingSeriesRecord>& series,
                                  bool colourByEntry, bool preselect, float leastWidth, int visibleRows,
                                  bool fitFirst) {
    auto& list = need<gui::List>(*sheet_, listName);
    list.clearSelection();
    list.clearItems();
    s_.pumpWindowMessage();
    const std::string font = s_.getFontName(std::string(listName) == "List_ResultsSeries" ? 2 : 1, 12);
    int row = 0, chosen = -1;
    for (const RacingSeriesRecord& r : series) {
        const gui::ColourValue colour = !colourByEntry                    ? gui::ColourValue::White
                                        : data_.isPlayerInRacingSeries(r.id) ? gui::ColourValue::Green
                                                                          : common::lightRedText();
        list.createTextItem({gui::TextSegment(font, colour, r.name)}, gui::Size(leastWidth, 0))
            ->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_WHEEL, scrollListByWheel);
        if (preselect && chosen < 0 && r.id == setupSeries_.id) chosen = row;
        ++row;
    }
    s_.pumpWindowMessage();
    auto fit = [&] { fitListScrollBars(&list, visibleRows, static_cast<float>(series.size())); };
    if (fitFirst) fit();
    if (list.getNumberOfItems() > 0) list.selectItem(chosen < 0 ? 0 : chosen);
    if (!fitFirst) fit();
}

void RacingScreen::openSetup() {
    place("Racing_Setup");
    offerTutorial();
    refillSetup(false);
}

void RacingScreen::refillSetup(bool fitFirst) {
    seriesList_ = filteredSeries(kSetupFilters[0], kSetupFilters[1], kSetupFilters[2], kSetupFilters[3]);
    fillSeriesList("List_Setup_RacingSeries", seriesList_, true, false, 0, 17, fitFirst);
}

void RacingScreen::openResults(bool preselect) {
    place("Racing_Results");
    resultsSeriesList_ = data_.isOpen() ? data_.getAllRacingSeriesForResults() : std::list<RacingSeriesRecord>{};
    fillSeriesList("List_ResultsSeries", resultsSeriesList_, false, preselect, 290 * s_.guiScale(), 20, true);
    onResultsSeriesSelected();
}

void RacingScreen::openCurrentRaces(bool preselect) {
    place("Win_CurrentRaces");
    refillCurrentRaces(preselect);
}

void RacingScreen::refillCurrentRaces(bool preselect) {
    seriesList_ = filteredSeries(kReviewFilters[0], kReviewFilters[1], kReviewFilters[2], kReviewFilters[3]);
    fillSeriesList("List_Review_RacingSeries", seriesList_, false, preselect, 300 * s_.guiScale(), 15, false);
}

void RacingScreen::showMonthlyReport() {
    s_.attachBrowser(2, sheet_.get(), "Window_WebBrowser_ReportsA", "Image_WebBrowser_ReportsA", s_.sitesPath());
    if (!data_.checkReportsTurnLock()) {
        common::setTitle(s_, need<gui::Window>(*sheet_, "Win_Design_Error"), s_.getWord(373));
        setLabel("Label_Win_Design_Error", s_.getWord(48), 12, true);
        place("Win_Design_Error", true);
        s_.playSound("Error");
        return;
    }
    s_.loadURL(2, s_.sitesPath() + reportFolderName() + "/simplyMonthlyReport.html");
    auto& w = need<gui::Window>(*sheet_, "Window_WebBrowser_ReportsA");
    w.show();
    if (!customLayout()) {
        w.center();
        common::lowerReportWindow(*sheet_, w);
    }
    w.bringToFront();
    common::setTitle(s_, w, s_.getWord(1294));
}

// The save's report folder as it stands in a page address: percent-encoded, so any save
// name makes one address.
std::string RacingScreen::reportFolderName() {
    std::string folder = data_.reportFolder;
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    return urlEncodePath(folder.substr(folder.find_last_of('/') + 1));
}

void RacingScreen::onMarqueChanged(const std::string& widget) {
    const std::string chosen = need<gui::TextUser>(*sheet_, widget).getText();
    for (const char* combo : kMarqueCombos) {
        auto& box = need<gui::ComboBox>(*sheet_, combo);
        box.setText(chosen, s_.getFontName(1, 12), common::boxTextColour(box));
    }
}

}  // namespace racing
