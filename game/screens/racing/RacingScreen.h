#pragma once
// The racing screen without its 3D backdrop: the sheet and every handler of its windows. The
// series set-up panel (a series' facts, the budget range and bar, the player's entry, one of
// three set-up panels by how the series is supplied), the engine and vehicle pickers of the
// designs the series admits, the set-up and stop buttons, the current races and the past
// seasons' champions, the upper panel and game menu with the saves and screen switches that
// later frames carry out, the keys, and the shared side, notepad and bottom panels. Tests
// drive it through the sheet's widget tree.
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "data/catalogue/CatalogueRecords.h"
#include "data/catalogue/DesignRecords.h"
#include "data/racing/RacingRecords.h"
#include "gui/Geometry.h"
#include "gui/Sheet.h"

class GameData;
namespace gui {
class List;
}  // namespace gui
class ScreenServices;
namespace common {
class BottomPanel;
class SidePanel;
}  // namespace common

namespace racing {

// When the crowd may next hear a car go by, on the processor-time milliseconds the framework
// timer counts: the first sound no sooner than 15 s after entry, then one at most every 30 s.
// The count is kept in 64 bits: an entry in the first 15 s of the program would otherwise wrap
// below zero and leave the last sound in the far future, so the crowd was never heard.
class RaceSoundTimer {
public:
    void enter(std::int64_t nowMs) { lastMs_ = nowMs - 15000; }
    // True (and the sound counted as made now) when more than 30 s have gone since the last.
    bool take(std::int64_t nowMs) {
        if (nowMs - lastMs_ <= 30000) return false;
        lastMs_ = nowMs;
        return true;
    }

private:
    std::int64_t lastMs_ = 0;
};

// OIS key codes the screen answers.
enum Key : int {
    kEscape = 0x01, kDigit1 = 0x02, kDigit9 = 0x0A, kTab = 0x0F, kReturn = 0x1C,
    kF1 = 0x3B, kF2 = 0x3C, kF3 = 0x3D, kF4 = 0x3E, kF5 = 0x3F, kF6 = 0x40, kF7 = 0x41, kF8 = 0x42,
    kF9 = 0x43, kF10 = 0x44, kF11 = 0x57, kEnd = 0xCF
};

// The budget range a series of the funding level offers this year, and a bar position's budget.
struct BudgetRange {
    std::int64_t least = 0, greatest = 0;
    // The budget a bar position (0 to 1) stands for, in single precision.
    std::int64_t budgetAt(float position) const;
    // The bar position of a stored budget; 0 when the range is narrower than one unit.
    float positionOf(std::int64_t budget) const;
};

// The star picture of a rating 0..1 on the racing screen's windows.
const char* racingStarPicture(float rating);
// The index of a list's first selected row; -1 without a selection.
int selectedIndex(const gui::List& list);

class RacingScreen {
public:
    RacingScreen(ScreenServices& services, GameData& data);
    ~RacingScreen();

    // Enter steps that need no engine: the member reset and the sheet with its bindings.
    void enter();
    // Keeps the layout when asked to, detaches the browsers, logs and drops the sheet. While
    // the program shuts down it stops after the browsers: the sheet goes with the screen.
    void exit(bool shuttingDown = false);
    // Back on top of the screen stack: the screen is left in the next frame.
    void resume();
    // One frame: the screen switch countdown, the music, the side panel, the race ambience,
    // the pending saves and a requested quit.
    void update();
    // A key went down (OIS key code) with Alt or Ctrl held as given; false when the screen
    // took it (a preset, Return for a window's default button, Escape), true when it goes on
    // to the GUI and the framework.
    bool keyPressed(int key, bool ctrl, bool alt);
    // A key came up; fromPress while the press itself releases it at once.
    void keyReleased(int key, bool fromPress, bool typingInTextBox);
    void pointerAt(const gui::Point& p) { pointer_ = p; }

    // How the tutorial's pages are shown and their frames laid again (the framework's tutorial
    // system; tests give their own).
    void setTutorialPages(std::function<void(int step, gui::Sheet& sheet)> show,
                          std::function<void(int step, gui::Sheet& sheet)> highlight) {
        showTutorialStep_ = std::move(show);
        highlightTutorialStep_ = std::move(highlight);
    }
    int racingTutorialStep() const { return racingTutorialStep_; }
    // The race ambience's chance of a sound, run in each frame that goes on past the quit
    // and the screen switch (the framework's generator and sounds; tests count the calls).
    void setRaceAmbience(std::function<void()> ambience) { raceAmbience_ = std::move(ambience); }

    gui::Sheet* sheet() const { return sheet_.get(); }
    const std::string& pendingStateName() const { return pendingStateName_; }
    bool quitRequested() const { return quitRequested_; }
    const RacingSeriesRecord& setupSeries() const { return setupSeries_; }
    const BudgetRange& budgetRange() const { return range_; }

    // ---- handlers (bound by buildSheet; public so the state and tests can run them) ----
    void onMenuButton(const std::string& widget);
    void showSeriesSetup();
    void onBudgetScrolled();
    void onOpenDesignPicker(const std::string& widget);
    void onEnginePicked();
    void onVehiclePicked();
    // The engine and vehicle windows' details of the row picked in their list.
    void showRacingEngine();
    void showRacingCar();
    // The star picture of a rating 0..1 on the named image.
    void setRatingStars(const std::string& image, float rating);
    // kind: 1 vehicles, 2 engines, 3 team funding.
    void onConfirm(int kind);
    void onStopRacing();
    void onResultsSeriesSelected();
    void onResultsYearSelected();
    void onCurrentResultsSeriesSelected();
    // The three chart buttons: a season's standings, a series' champions, the month's
    // racing expenses, each shown in the report browser.
    void onGraphButton(const std::string& widget);
    // The focus panels: an overview button opens one, a focus bar refreshes its funds text
    // (the series panel's win focus moves the team panel's, which the savers read).
    void onFocusPanels(const std::string& widget);
    void closeFocusPanels();
    // The description of the focus under the pointer.
    void showFocusHint(const std::string& widget);
    // The chosen marque shows in all five marque boxes; the savers read the engine panel's.
    void onMarqueChanged(const std::string& widget);
    // The competitors window: opened by its button, a team's details by the list.
    void showCompetitors(const std::string& widget);
    // The set-up rating of the panel of a supply kind (1 vehicles, 2 engines, 3 funding).
    void showSetupRating(int kind);
    void updateBottomPanel();
    // The racing tutorial: offered by the set-up button, answered, paged by Go, ended when
    // the set-up window is shown or hidden or the screen is left.
    void offerTutorial();
    void answerTutorialOffer(const std::string& widget);
    void nextTutorialStep();
    void endRacingTutorial();
    // The month's report in report window A, or the word that it is not written yet.
    void showMonthlyReport();

private:
    // The sheet's set-up, in its order: the bindings of the game menu and upper panel, of the
    // help menu and tutorial pages, of the report buttons and the windows, then the side panel,
    // the filters with the save-as buttons, the focus panels, the marques, the competitor view
    // and, last, the bottom panel.
    void buildSheet();
    void bindGameMenu();
    void bindWindows();
    void bindFilters();
    void bindFocusPanels();
    void bindCompetitors();
    void fillMarqueCombos();
    // Return: the focused window's default button; false without a focused window of the
    // screen's own (none, hidden, or a browser window).
    bool pressDefaultButton();
    // The help menu and the tutorial pages bound, the chat button shown, the auto-play box
    // following the setting and the menu's tutorial switch set.
    void bindTutorial();
    void closeTutorialOffer();
    void showTutorialPage(int step);
    void fillFilterCombos();
    bool customLayout() const;
    void requestSwitch(const std::string& screen);
    void place(const std::string& window, bool alwaysCentre = false);
    void setLabel(const std::string& name, const std::string& text, int size = 12, bool fit = false,
                  bool withoutOffset = false);
    void showMessage(const std::string& text, bool errorSound = false);
    void showGameMenu();
    bool runPendingSaves();
    std::string saveName();
    void openSetup();
    // The set-up list again; a filter change sizes its scroll bars before it chooses row 0.
    void refillSetup(bool fitFirst);
    void openResults(bool preselect);
    void openCurrentRaces(bool preselect);
    void refillCurrentRaces(bool preselect);
    // Fills a series list (rows at least leastWidth wide, 0 for as wide as their text),
    // selects the set-up series' row when preselect finds it, else row 0, and sizes the
    // scroll bars for the visible rows, before the row is chosen when fitFirst.
    void fillSeriesList(const char* list, const std::list<RacingSeriesRecord>& series, bool colourByEntry,
                        bool preselect, float leastWidth, int visibleRows, bool fitFirst);
    std::list<RacingSeriesRecord> filteredSeries(const char* location, const char* funding, const char* supply,
                                                 const char* involvement);
    bool fillEnginePicker(bool byPower);
    bool fillVehiclePicker(bool byPower);
    void showPickerRows(const char* list, const std::vector<std::vector<std::string>>& rows);
    // The voice over the music: the music waits while a tutorial voice speaks.
    void keepMusicUnderVoice();
    std::string engineText(const std::string& layout, const std::string& cylinders, int sizeCC, int usesDisplacement);
    std::string listing(const std::list<RacingTeamRecord>& teams);
    std::string budgetText(std::int64_t budget);
    // An amount in the money word, with or without thousands separators.
    std::string money(std::int64_t amount, bool separated);
    void rateChoice();
    std::string reportFolderName();
    // The rebuild after a save or stop: the set-up list again, with the same row selected.
    void rebuildSetup();

    ScreenServices& s_;
    GameData& data_;
    std::unique_ptr<gui::Sheet> sheet_;
    std::unique_ptr<common::SidePanel> sidePanel_;
    std::unique_ptr<common::BottomPanel> bottomPanel_;
    gui::Point pointer_;

    BudgetRange range_;
    EngineRecord selectedEngine_;
    CarInfoStruct selectedVehicle_;
    int entryDesignId_ = -1;
    std::vector<std::string> marqueNames_;
    std::list<EngineRecord> engineChoices_;
    std::list<CarInfoStruct> vehicleChoices_;
    std::list<RacingSeriesRecord> seriesList_, resultsSeriesList_;
    RacingSeriesRecord setupSeries_, currentResultsSeries_, resultsSeries_;
    bool quitRequested_ = false;
    bool returnToMenuPending_ = false, savePending_ = false, saveArmed_ = false, saveAsPending_ = false;
    // The save name the player was told another save has; Save again writes over it.
    std::string takenSaveName_;
    bool nextTrackStarted_ = false;
    int pendingSwitchFrames_ = 0;
    bool tutorialOffered_ = false, tutorialOfferMade_ = false;
    int racingTutorialStep_ = -1;
    std::function<void(int, gui::Sheet&)> showTutorialStep_, highlightTutorialStep_;
    std::function<void()> raceAmbience_;
    std::string pendingStateName_;
};

}  // namespace racing
