// The showroom's life cycle, sheet construction, frames, keys, messages, the game menu and
// the upper panel, the report pages, and the showroom tutorial's offer and steps.
#include "screens/showroom/ShowroomScreen.h"

#include "base/Log.h"
#include "base/PageEscaping.h"
#include "data/core/GameData.h"
#include "data/reports/ShowroomPages.h"
#include "gui/Button.h"
#include "gui/CheckBox.h"
#include "gui/List.h"
#include "gui/TextBox.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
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
#include "screens/common/TutorialVoiceControls.h"
#include "screens/common/UiServices.h"

namespace showroom {

using common::guiGuarded;
using common::need;

namespace {

// The windows centred on entry when the screen keeps no custom layout.
const char* const kCentredWindows[] = {"Window_HotKeys",         "Window_WebBrowser_ReportsA", "Window_WebBrowser_ReportsB",
                                       "Window_WebBrowser_Chat", "Window_ModelCompare",        "Window_MarqueCatalog"};

// How far the information panel moves aside for a pinned side panel.
constexpr float kPinnedShift = 400;

// A save name takes letters, digits, the hyphen, the space and the characters past the
// Latin-1 signs, a typed character read by its low 16 bits (as the racing screen's box).
bool acceptSaveAsChar(char32_t c) { return common::acceptNameCharacters(c & 0xFFFF); }

}  // namespace

int turnedPage(const std::string& widget, const std::string& next, const std::string& previous, int page, int count) {
    if (widget == next) return std::min(page + 1, count);
    if (widget == previous) return std::max(page - 1, 1);
    return page;
}

ShowroomScreen::ShowroomScreen(ScreenServices& services, GameData& data) : s_(services), data_(data) {}
ShowroomScreen::~ShowroomScreen() = default;

bool ShowroomScreen::customLayout() const { return s_.customLayouts().showroom; }

void ShowroomScreen::resetMembers() {
    pendingSwitchFrames_ = 0;
    pendingStateName_.clear();
    quitRequested_ = false;
    returnToMenuPending_ = savePending_ = saveArmed_ = saveAsPending_ = false;
    nextTrackStarted_ = false;
    selectedIndex_ = -1;
    tutorialRunning_ = false;
    vehicleListPage_ = 1;
}

void ShowroomScreen::enter() {
    resetMembers();
    sceneYear_ = data_.getCurrentYear(true);
    buildSheet();
    // The room's own loop, unless the music list plays on every screen.
    if (!s_.musicContinues()) {
        s_.stopMusic();
        s_.startLoop("LoungeLoop");
    }
    if (openDecalGroup_) openDecalGroup_();
    if (s_.settings().autoSaveGUI && !customLayout()) guiGuarded([&] { centreWindows(); });
    guiGuarded([&] { offerTutorial(); });
}

void ShowroomScreen::exit() {
    if (tutorialRunning_) {
        // A tutorial left unfinished is not offered again in this save.
        tutorialRunning_ = false;
        s_.setTutorialStep(-1);
        guiGuarded([&] { showTutorialStep(-1); });
        data_.setFinishedTutorial("Showroom1");
        if (s_.hasTutorialVoice() && s_.tutorialVoicePlaying()) s_.stopTutorialVoice();
    }
    if (s_.settings().autoSaveGUI && sheet_) s_.saveCustomGUILayout(8, sheet_.get(), false);
    for (int b = 0; b < 4; ++b) s_.detachBrowser(b);
    if (!s_.musicContinues()) {
        s_.stopLoop("LoungeLoop");
        s_.playNextMusicTrack(sceneYear_);
    }
    sidePanel_.reset();
    bottomPanel_.reset();
    sheet_.reset();
}

void ShowroomScreen::resume() {
    logMessage("Resuming ShowroomState...");
    quitRequested_ = true;
}

// ---- the sheet ----

void ShowroomScreen::buildSheet() {
    sheet_.reset();
    sheet_ = common::loadScreenSheet(s_, "ShowroomState", customLayout(), "showroom");
    gui::Sheet& sh = *sheet_;
    // One guard for the whole set-up: a step that fails leaves the later ones undone and the
    // screen runs with what was bound before it.
    guiGuarded([&] {
        need(sh, "transparentTutorial").setRect(gui::Rect(0, 0, sh.getWidth(), sh.getHeight()));
        auto& saveAs = need<gui::TextBox>(sh, "TextBox_SaveGameAs");
        saveAs.setDefaultFont(s_.getFontName(1, 14));
        saveAs.setTextInputValidator(acceptSaveAsChar);
        for (const char* box : {"TextBox_SidePanel_NotepadHead", "TextArea_SidePanel_NotepadBody"})
            need<gui::TextBox>(sh, box).setDefaultFont(s_.getFontName(1, 12));
        ui::localizeShowroomState(common::screenTextContext(s_, [this] { return customLayout(); }), sh);
        // The sheet holds no words and the texts leave the chart buttons blank: each says it opens a chart.
        for (const char* chart : {"Button_History_TotalSales_Year_Graph", "Button_History_TotalSales_Month_Graph",
                                  "Button_RacingAwards_Graph", "Button_History_Rank_Graph"})
            setLabel(chart, s_.getWord(10912));
        bindHandlers();

        s_.createBrowserWindows(&sh);
        // A closed report window B goes back to the video tutorials.
        need(sh, "Window_WebBrowser_ReportsB").addWidgetEventHandler(gui::WIDGET_EVENT_VISIBLE_CHANGED, [this](const gui::EventArgs& a) {
            if (a.widget && !a.widget->getVisible()) s_.loadURL(3, s_.sitesPath() + "/VideoTutorials.html");
        });
        common::setUpReportBrowserButtons(s_, sh);
        need(sh, "Button_UpperPanel_Reports").addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, [this](const gui::EventArgs& a) {
            guiGuarded([&] { onUpperPanelClicked(a.widget ? a.widget->getName() : std::string()); });
        });

        sidePanel_ = std::make_unique<common::SidePanel>(s_, data_, sh);
        sidePanel_->bindAndLayOut();
        // A panel pinned on another screen is open here at once, whatever the window's width,
        // and the information panel steps aside.
        if (s_.sidePanelPinned()) {
            sidePanel_->openPinned();
            onSidePanelPinned(true);
        }
        sidePanel_->onPinToggled([this](bool pinned) { onSidePanelPinned(pinned); });
        sidePanel_->bindPin();

        bottomPanel_ = std::make_unique<common::BottomPanel>(s_, data_, sh, 1221);
        bottomPanel_->setUp();

        need(sh, "List_VehicleList").addKindEventHandler(gui::KIND_EVENT_CHANGED, [this](const gui::EventArgs&) {
            guiGuarded([&] { onVehicleListSelection(); });
        });
        need<gui::List>(sh, "List_VehicleList").setUnselectable(true);

        sidePanel_->place();
    });
    s_.fitSheetTexts(&sh);
    // Nine buttons share the upper panel: a long caption shrinks to fit its button.
    guiGuarded([&] { s_.fitTextToWidget(&need(sh, "TopPanel")); });
}

void ShowroomScreen::bindHandlers() {
    gui::Sheet& sh = *sheet_;
    auto click = [&](std::initializer_list<const char*> names, void (ShowroomScreen::*handler)(const std::string&)) {
        for (const char* n : names)
            need(sh, n).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, [this, handler](const gui::EventArgs& a) {
                guiGuarded([&] { (this->*handler)(a.widget ? a.widget->getName() : std::string()); });
            });
    };
    // The magazine windows: every widget's own name tells the handler what changed.
    auto changedNamed = [&](std::initializer_list<const char*> names, void (ShowroomScreen::*handler)(const std::string&)) {
        for (const char* n : names)
            need(sh, n).addKindEventHandler(gui::KIND_EVENT_CHANGED, [this, handler, n](const gui::EventArgs&) {
                guiGuarded([&] { (this->*handler)(n); });
            });
    };
    for (const char* w : {"Window_ModelCompare", "Window_MarqueCatalog"}) {
        need(sh, w).addWidgetEventHandler(gui::WIDGET_EVENT_VISIBLE_CHANGED,
                                          [this](const gui::EventArgs&) { guiGuarded([&] { hideTutorialWindow(); }); });
        need(sh, w).addWidgetEventHandler(gui::WIDGET_EVENT_POSITION_CHANGED,
                                          [this](const gui::EventArgs&) { guiGuarded([&] { rehighlightTutorialStep(); }); });
    }
    click({"Button_UpperPanel_ModelCompare"}, &ShowroomScreen::onModelCompareEvent);
    click({"Button_UpperPanel_MarqueCatalog"}, &ShowroomScreen::onMarqueCatalogEvent);
    click({"Button_UpperPanel_Components", "Button_UpperPanel_ListCars", "Button_UpperPanel_ReturnOffice"},
          &ShowroomScreen::onUpperPanelClicked);
    click({"Button_UpperPanel_OpenMenu"}, &ShowroomScreen::onGameMenuClicked);
    click({"Button_Close_VehiclePanel", "Button_Close_ViewCarInfo", "Button_Close_HIstoryPanel"},
          &ShowroomScreen::onPanelCloseClicked);
    click({"Button_MonthlyHIstory", "Button_YearlyHIstory"}, &ShowroomScreen::onSalesHistoryClicked);
    click({"Button_History_TotalSales_Year_Graph", "Button_History_TotalSales_Month_Graph", "Button_History_Rank_Graph",
           "Button_RacingAwards_Graph"},
          &ShowroomScreen::onGraphClicked);
    click({"Button_MainTutorial_Start_Yes", "Button_MainTutorial_Start_No", "Button_MainTutorial_Start_LeaveMeAlone"},
          &ShowroomScreen::onTutorialStartClicked);
    need(sh, "Button_TutorialStuff_TutorialNormalGo")
        .addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK,
                               [this](const gui::EventArgs&) { guiGuarded([&] { onTutorialGoClicked(); }); });
    // Set before its handler is bound: showing the kept switch neither writes it again nor
    // stops a voice.
    need<gui::CheckBox>(sh, "CheckBox_TutorialStuff_TutorialNormal_AutoPlayAudio").setChecked(s_.tutorialAutoPlay());
    common::bindTutorialVoiceControls(s_, sh);
    click({"Button_UpperPanel_Timeline"}, &ShowroomScreen::onUpperPanelClicked);
    for (const char* box : {"CheckBox_SalesHistory", "CheckBox_Specs"})
        need(sh, box).addKindEventHandler(gui::KIND_EVENT_CHANGED,
                                          [this](const gui::EventArgs&) { guiGuarded([&] { refreshInfoPanels(); }); });
    // Both panels are asked for on every visit, whatever a kept layout saved of the boxes.
    for (const char* box : {"CheckBox_SalesHistory", "CheckBox_Specs"}) need<gui::CheckBox>(sh, box).setChecked(true);
    click({"Button_GameMenu_Return", "Button_GameMenu_Save", "Button_GameMenu_Return_Menu", "Button_GameMenu_Exit",
           "Button_GameMenu_SaveAs", "Button_SaveGameAs_Save"},
          &ShowroomScreen::onGameMenuClicked);
    click({"Button_MagCompare_Top_PageRight", "Button_MagCompare_Top_PageLeft", "Button_MagCompare_Bottom_PageRight",
           "Button_MagCompare_Bottom_PageLeft", "Button_MarqueCatalog_PageRight", "Button_MarqueCatalog_PageLeft"},
          &ShowroomScreen::onMagazinePageTurned);
    click({"Button_VehicleList_PageLeft", "Button_VehicleList_PageRight"}, &ShowroomScreen::onVehicleListPageTurned);
    changedNamed({"Combo_Mag_Compare_Type_Top", "Combo_Mag_Compare_TypeBottom", "Combo_Mag_Compare_Company",
                  "Combo_Mag_Compare_CompanyBottom"},
                 &ShowroomScreen::onModelCompareEvent);
    changedNamed({"Combo_MarqueCatalog_Company", "Combo_MarqueCatalog_Type"}, &ShowroomScreen::onMarqueCatalogEvent);
    changedNamed({"List_Mag_Compare_Vehicles_Top", "List_Mag_Compare_Vehicles_Bottom"}, &ShowroomScreen::onModelCompareEvent);
    changedNamed({"List_MarqueCatalog_Vehicles"}, &ShowroomScreen::onMarqueCatalogEvent);
    for (const char* list : {"List_Mag_Compare_Vehicles_Top", "List_Mag_Compare_Vehicles_Bottom", "List_MarqueCatalog_Vehicles"})
        need<gui::List>(sh, list).setUnselectable(true);
    // The tutorials menu's pages, hot keys and chat are the menus' own help menu.
    common::bindTutorialsMenu(s_, sh, [this] { return customLayout(); });
    need(sh, "Button_MenuTutorials_Chat").show();
    // The notepad opens where it stands, raised over the comparison and catalogue windows
    // that cover its place; its scroll button counts the stored notes only.
    common::bindNotepad(s_, data_, sh, common::showInFront, false);
    // The menu offers the tutorial switch that applies now.
    need(sh, "Button_MenuTutorials_StartTutorial").setVisible(!s_.settings().tutorials);
    need(sh, "Button_MenuTutorials_StopTutorial").setVisible(s_.settings().tutorials);
}

void ShowroomScreen::centreWindows() { common::centreWindowsOnEntry(*sheet_, kCentredWindows); }

// ---- helpers ----

void ShowroomScreen::requestSwitch(const std::string& screen) {
    pendingStateName_ = screen;
    pendingSwitchFrames_ = 3;
}

void ShowroomScreen::place(const std::string& window, bool alwaysCentre) {
    auto& w = need<gui::Window>(*sheet_, window);
    w.show();
    if (alwaysCentre || !customLayout()) w.center();
    w.bringToFront();
}

void ShowroomScreen::setLabel(const std::string& name, const std::string& text, int size, bool withoutOffset) {
    need<gui::TextUser>(*sheet_, name).setText(text, s_.getFontName(1, size, withoutOffset), gui::ColourValue::White);
}

void ShowroomScreen::showMessage(const std::string& text, bool errorSound) {
    auto& w = need<gui::Window>(*sheet_, "Win_Design_Error");
    common::setTitle(s_, w, s_.getWord(1221));
    setLabel("Label_Win_Design_Error", text);
    s_.fitTextToWidget(&w);
    place("Win_Design_Error", true);
    if (errorSound) s_.playSound("Error");
}

void ShowroomScreen::showError(const std::string& text) {
    if (sheet_) guiGuarded([&] { showMessage(text, true); });
}

std::string ShowroomScreen::saveName() { return common::openedSaveName(data_); }

void ShowroomScreen::updateBottomPanel() {
    if (bottomPanel_) bottomPanel_->update();
}

// ---- frames ----

void ShowroomScreen::update(const std::function<bool()>& turnByKeys) {
    if (!sheet_) return;
    if (pendingSwitchFrames_ > 0 && --pendingSwitchFrames_ == 1) {
        s_.changeState(pendingStateName_);
        return;
    }
    if (quitRequested_) {
        s_.popState();
        return;
    }
    if (sidePanel_) sidePanel_->refreshRule();
    // With the music list playing on, the next track follows a finished one.
    if (s_.musicContinues()) {
        if (s_.musicPlaying()) {
            nextTrackStarted_ = false;
        } else if (!nextTrackStarted_ && !s_.musicPaused()) {
            s_.playNextMusicTrack(data_.getCurrentYear(true));
            nextTrackStarted_ = true;
        }
    }
    if (s_.settings().tutorials) s_.pulseTutorialHighlights(sheet_.get());
    if (s_.hasTutorialVoice() && s_.tutorialVoicePlaying()) {
        if (!s_.musicPaused()) s_.pauseMusic();
    } else if (s_.musicPaused()) {
        s_.playMusic();
    }
    if (turnByKeys && turnByKeys()) return;
    if (sidePanel_) sidePanel_->closeRule(pointer_);
    runPendingSaves();
}

// A requested save runs in the frame after the one that armed it, so its message shows first.
// A save that failed says why and is not logged as done.
void ShowroomScreen::runPendingSaves() {
    if (saveArmed_) {
        guiGuarded([&] {
            std::string failure;
            if (returnToMenuPending_) {
                returnToMenuPending_ = savePending_ = saveArmed_ = false;
                s_.pumpWindowMessage();
                const bool saved = data_.saveGame(false, &failure);
                s_.pumpWindowMessage();
                if (!saved) {
                    // The game stays open: the player can save under another name first.
                    showMessage(failure, true);
                    return;
                }
                data_.closeDBConnection(false);
                s_.playSound("Success");
                requestSwitch("MenuState");
                return;
            }
            if (savePending_) {
                // A save under a new name asked for in the same frames waits for its own arming.
                returnToMenuPending_ = savePending_ = saveArmed_ = false;
                s_.pumpWindowMessage();
                const bool saved = data_.saveGame(false, &failure);
                s_.pumpWindowMessage();
                if (!saved) return showMessage(failure, true);
                showMessage(s_.formatWord(3686, saveName()));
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
                showMessage(s_.formatWord(3686, saveName()));
                data_.insertPlayerAction(0, s_.formatWord(17001, typed), "", "whiteCheck.png");
                s_.playSound("Success");
            }
        });
    }
    if ((returnToMenuPending_ || savePending_ || saveAsPending_) && !saveArmed_) saveArmed_ = true;
}

// ---- keys ----

bool ShowroomScreen::keyPressed(int key) {
    if (!sheet_) return true;
    bool passOn = true;
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        if (key == kReturn) common::pressDefaultButton(sh, common::tutorialGoButtons());
        if (key != kEscape) return;
        passOn = false;
        if (!common::closeTitledWindowOnEscape(sh)) showGameMenu();
    });
    return passOn;
}

void ShowroomScreen::keyReleased(int key, bool fromPress, bool typingInTextBox) {
    if (!sheet_ || fromPress) return;
    common::ScreenHotKeys keys(kF6, 13971, 8, customLayout());
    keys.switchTo = [this](const std::string& screen) { requestSwitch(screen); };
    keys.notice = [this](const std::string& text) { showMessage(text); };
    keys.quickSave = [this] { savePending_ = true; };
    keys.gameMenu = [this] { showGameMenu(); };
    guiGuarded([&] { common::releaseHotKey(s_, data_, *sheet_, key, typingInTextBox, keys); });
}

// ---- game menu and upper panel ----

void ShowroomScreen::showGameMenu() { place("Game_MenuPanel", true); }

void ShowroomScreen::onGameMenuClicked(const std::string& b) {
    gui::Sheet& sh = *sheet_;
    if (b == "Button_GameMenu_Return") {
        need(sh, "Game_MenuPanel").hide();
    } else if (b == "Button_GameMenu_Save" || b == "Button_SaveGameAs_Save" || b == "Button_GameMenu_Return_Menu") {
        (b == "Button_GameMenu_Save" ? savePending_ : b == "Button_SaveGameAs_Save" ? saveAsPending_ : returnToMenuPending_) =
            true;
        showMessage(s_.formatWord(45, saveName()));
    } else if (b == "Button_GameMenu_SaveAs") {
        need<gui::TextUser>(sh, "Label_SaveGameAs_Current")
            .setText(s_.formatWord(3687, saveName()), s_.getFontName(1, 12, true), gui::ColourValue::White);
        s_.fitTextToWidget(&need(sh, "Label_SaveGameAs_Current"));
        need(sh, "Label_SaveGameAs_NameExists").hide();
        takenSaveName_.clear();
        place("Window_SaveGameAs", true);
        need<gui::TextBox>(sh, "TextBox_SaveGameAs").setText("");
    } else if (b == "Button_GameMenu_Exit") {
        quitRequested_ = true;
        s_.requestShutdown();
    } else if (b == "Button_UpperPanel_OpenMenu") {
        showGameMenu();
    }
}

void ShowroomScreen::onUpperPanelClicked(const std::string& b) {
    gui::Sheet& sh = *sheet_;
    if (b == "Button_UpperPanel_ListCars") {
        auto& panel = need(sh, "Panel_VehicleListLeft");
        if (panel.getVisible()) return panel.hide();
        need<gui::List>(sh, "List_VehicleList").clearItems();
        vehicleList_ = data_.isOpen() ? data_.getEveryCarMadeByComp() : std::vector<CarInfoStruct>();
        vehicleListPageCount_ = static_cast<int>(vehicleList_.size()) / kVehicleRowsPerPage + 1;
        vehicleListPage_ = 1;
        fillVehicleList();
        if (tutorialRunning_) tutorialTo(kTutorialListStep, "TA_Showroom-2.ogg");
        panel.show();
    } else if (b == "Button_UpperPanel_Components") {
        if (data_.isOpen() && reports::generateShowroomComponentsChart(data_))
            showReportPage("LifetimeComponentProduction.html", 10912);
        if (tutorialRunning_) tutorialTo(kTutorialComponentsStep, "TA_Showroom-4.ogg");
    } else if (b == "Button_UpperPanel_Timeline") {
        if (data_.isOpen() && reports::generateShowroomHistoryTimeLine(data_)) showReportPage("showroomHistoryTimeLine.html", 10912);
        if (tutorialRunning_) tutorialTo(kTutorialTimelineStep, "TA_Showroom-5.ogg");
    } else if (b == "Button_UpperPanel_ReturnOffice") {
        requestSwitch("OfficeState");
    } else if (b == "Button_UpperPanel_Reports") {
        s_.attachBrowser(2, sheet_.get(), "Window_WebBrowser_ReportsA", "Image_WebBrowser_ReportsA", s_.sitesPath());
        if (!data_.isOpen() || !data_.checkReportsTurnLock()) return showReportLockNotice();
        showReportPage("simplyMonthlyReport.html", 1294);
    }
}

// The save's report folder by its last name, percent-encoded: a save may be named with
// blanks or other signs an address does not carry as they are.
std::string ShowroomScreen::reportPageAddress(const std::string& page) {
    std::string folder = data_.reportFolder;
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    const std::string stem = folder.substr(folder.find_last_of('/') + 1);
    return s_.sitesPath() + urlEncodePath(stem) + "/" + page;
}

void ShowroomScreen::showReportPage(const std::string& page, int title) {
    s_.attachBrowser(2, sheet_.get(), "Window_WebBrowser_ReportsA", "Image_WebBrowser_ReportsA", s_.sitesPath());
    s_.loadURL(2, reportPageAddress(page));
    auto& w = need<gui::Window>(*sheet_, "Window_WebBrowser_ReportsA");
    w.show();
    if (!customLayout()) {
        w.center();
        common::lowerReportWindow(*sheet_, w);
    }
    w.bringToFront();
    common::setTitle(s_, w, s_.getWord(title));
}

// The month's report set is not written yet.
void ShowroomScreen::showReportLockNotice() {
    common::setTitle(s_, need<gui::Window>(*sheet_, "Win_Design_Error"), s_.getWord(373));
    place("Win_Design_Error", true);
    setLabel("Label_Win_Design_Error", s_.getWord(48));
    s_.fitTextToWidget(&need(*sheet_, "Win_Design_Error"));
    s_.playSound("Error");
}

void ShowroomScreen::onGraphClicked(const std::string& b) {
    if (!data_.isOpen()) return;
    if (b == "Button_History_Rank_Graph") {
        s_.attachBrowser(2, sheet_.get(), "Window_WebBrowser_ReportsA", "Image_WebBrowser_ReportsA", s_.sitesPath());
        if (!data_.checkReportsTurnLock()) return showReportLockNotice();
        return showReportPage("AllTimeVehcileSalesForAllCompanies.html", 10912);
    }
    if (selectedIndex_ < 0) return;
    const CarInfoStruct car = shownRecord();
    if (car.Car_ID < 0) return;
    // A page that could not be written is not shown: the one left from before may be another vehicle's.
    if (b == "Button_RacingAwards_Graph") {
        if (reports::makeRacingAndAwardsHistoryForVehicleReport(data_, car.Car_ID))
            showReportPage("racingAndAwardsOnDemand.html", 10912);
        return;
    }
    const int kind = b == "Button_History_TotalSales_Year_Graph" ? 1 : b == "Button_History_TotalSales_Month_Graph" ? 2 : 0;
    if (kind && reports::generateShowroomSalesCharts(data_, car.Car_ID, kind)) showReportPage("showroomChart.html", 10912);
}

// ---- the showroom tutorial ----

void ShowroomScreen::offerTutorial() {
    if (!s_.settings().tutorials || s_.tutorialStep() != -1 || data_.getFinishedTutorial("Showroom1"))
        return;
    setLabel("Label_MainTutorial_Start", s_.getWord(8993));
    s_.fitTextToWidget(&need(*sheet_, "Label_MainTutorial_Start"));
    need(*sheet_, "Button_MainTutorial_Start_LeaveMeAlone").show();
    place("Window_MainTutorial_Start", true);
    tutorialRunning_ = true;
}

void ShowroomScreen::endTutorialOffer() {
    tutorialRunning_ = false;
    s_.setTutorialStep(-1);
    need(*sheet_, "Window_MainTutorial_Start").hide();
}

void ShowroomScreen::tutorialTo(int step, const char* voice) {
    tutorialStep_ = step;
    s_.playTutorialVoice(voice,
                         need<gui::CheckBox>(*sheet_, "CheckBox_TutorialStuff_TutorialNormal_AutoPlayAudio").getChecked());
    showTutorialStep(step);
}

void ShowroomScreen::showTutorialStep(int step) {
    if (tutorialPages_.show && sheet_) tutorialPages_.show(step, *sheet_);
}

void ShowroomScreen::onTutorialStartClicked(const std::string& b) {
    if (!tutorialRunning_) return;
    if (b == "Button_MainTutorial_Start_Yes") {
        s_.setTutorialStep(kTutorialFirstStep);
        need(*sheet_, "Window_MainTutorial_Start").hide();
        tutorialTo(kTutorialFirstStep, "TA_Showroom-1.ogg");
    } else if (b == "Button_MainTutorial_Start_No") {
        // The third refusal in a program run stops the offers for this save.
        int& declines = s_.tutorialDeclines("tutStarter_Showroom");
        if (declines == 2) return common::pressButton(*sheet_, "Button_MainTutorial_Start_LeaveMeAlone");
        ++declines;
        endTutorialOffer();
    } else if (b == "Button_MainTutorial_Start_LeaveMeAlone") {
        data_.setFinishedTutorial("Showroom1");
        endTutorialOffer();
    }
}

void ShowroomScreen::onTutorialGoClicked() {
    if (s_.hasTutorialVoice()) s_.stopTutorialVoice();
    need(*sheet_, "Window_TutorialNormal").hide();
    if (s_.settings().tutorials && tutorialStep_ == kTutorialChosenStep) tutorialTo(kTutorialLastStep, "TA_Showroom-8.ogg");
}

void ShowroomScreen::hideTutorialWindow() {
    if (!tutorialRunning_ || tutorialStep_ == -1) return;
    showTutorialStep(-1);
    need(*sheet_, "Window_TutorialNormal").hide();
    if (tutorialPages_.pauseVoice) tutorialPages_.pauseVoice();
}

void ShowroomScreen::rehighlightTutorialStep() {
    if (tutorialRunning_ && tutorialPages_.highlight) tutorialPages_.highlight(tutorialStep_, *sheet_);
}

// ---- the side panel's pin ----

void ShowroomScreen::onSidePanelPinned(bool pinned) {
    gui::Widget& info = need(*sheet_, "Panel_ViewCarInfo_Main");
    info.setPosition(info.getPosition().x + (pinned ? -kPinnedShift : kPinnedShift), info.getPosition().y);
}

}  // namespace showroom
