#pragma once
// The showroom without its 3D room: the sheet and every handler of its windows. The upper
// panel (the vehicle list, the component and timeline pages, the monthly report, the
// tutorials menu, the office), the player's finished designs a hundred to a page, the
// information and sales history panels of the design on show, the game menu with the saves
// and screen switches that later frames carry out, the keys, the showroom tutorial and the
// shared side, notepad and bottom panels. ShowroomState gives it the room (the body of the
// design on show), the input and the frames; tests drive it through the sheet's widget tree.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/catalogue/CatalogueRecords.h"
#include "gui/Geometry.h"
#include "gui/Sheet.h"

class GameData;
class ScreenServices;
namespace common {
class BottomPanel;
class SidePanel;
}  // namespace common

namespace showroom {

// OIS key codes the screen answers.
enum Key : int {
    kEscape = 0x01, kTab = 0x0F, kReturn = 0x1C, kF1 = 0x3B, kF2 = 0x3C, kF3 = 0x3D, kF4 = 0x3E, kF5 = 0x3F,
    kF6 = 0x40, kF7 = 0x41, kF8 = 0x42, kF9 = 0x43, kF10 = 0x44, kF11 = 0x57, kEnd = 0xCF
};

// Rows a page of the vehicle list holds, and of the comparison's and the catalogue's lists.
constexpr int kVehicleRowsPerPage = 100;
constexpr int kMagazineRowsPerPage = 30;

// The showroom's tutorial steps.
constexpr int kTutorialFirstStep = 7000, kTutorialListStep = 7001, kTutorialChosenStep = 7002,
              kTutorialComponentsStep = 7003, kTutorialTimelineStep = 7004, kTutorialLastStep = 7007;

// The page a page-turn button leads to: next or previous, kept within 1 and the count;
// any other widget keeps the page.
int turnedPage(const std::string& widget, const std::string& next, const std::string& previous, int page, int count);

class ShowroomScreen {
public:
    ShowroomScreen(ScreenServices& services, GameData& data);
    ~ShowroomScreen();

    // Enter steps that need no engine: the member reset, the sheet with its bindings and
    // the tutorial's offer.
    void enter();
    // Ends a running showroom tutorial for good, keeps the layout when asked to, detaches
    // the browsers and drops the sheet.
    void exit();
    // One frame: the screen switch countdown, the quit, the side panel, the music, the
    // tutorial's frames, then turnByKeys (the room's turn by a held arrow key, true when it
    // turned), then the side panel's hiding and the pending saves, which wait while it turns.
    void update(const std::function<bool()>& turnByKeys = {});
    // Another screen was popped off above this one (none is pushed above it): the next frame
    // leaves the showroom as well.
    void resume();
    // A key went down (OIS key code). True when the key goes on to the GUI.
    bool keyPressed(int key);
    // A key came up; fromPress while the press itself releases it at once; typingInTextBox
    // while the last clicked widget takes text.
    void keyReleased(int key, bool fromPress, bool typingInTextBox);
    void pointerAt(const gui::Point& p) { pointer_ = p; }

    // The room: builds the body of a design (true when it now stands in the room); the
    // state supplies it, tests may record the calls.
    void setBodyBuilder(std::function<bool(int carId)> build) { buildBody_ = std::move(build); }
    // Lowers the room to the vehicle standing in it, once the panels are filled.
    void setFloorAligner(std::function<void()> align) { alignFloor_ = std::move(align); }
    // Opens the group the decals of the vehicle on show are made in; entering calls it once
    // the room's music is set.
    void setDecalGroupOpener(std::function<void()> open) { openDecalGroup_ = std::move(open); }
    // The tutorial system's part: show a step's page (any other step takes the tutorial
    // window and its frames down), lay a step's frames again, and pause the voice while it
    // plays; the state supplies the framework's.
    struct TutorialPages {
        std::function<void(int step, gui::Sheet& sheet)> show, highlight;
        std::function<void()> pauseVoice;
    };
    void setTutorialPages(TutorialPages pages) { tutorialPages_ = std::move(pages); }
    // Shows that the screen's room could not be made, once the sheet is up.
    void showError(const std::string& text);

    gui::Sheet* sheet() const { return sheet_.get(); }
    const std::string& pendingStateName() const { return pendingStateName_; }
    int pendingSwitchFrames() const { return pendingSwitchFrames_; }
    bool quitRequested() const { return quitRequested_; }
    bool tutorialRunning() const { return tutorialRunning_; }
    int tutorialStep() const { return tutorialStep_; }
    std::int64_t selectedIndex() const { return selectedIndex_; }
    int vehicleListPage() const { return vehicleListPage_; }
    int vehicleListPageCount() const { return vehicleListPageCount_; }
    const std::vector<CarInfoStruct>& vehicleList() const { return vehicleList_; }

    // ---- handlers (bound by buildSheet; public so the state and tests can run them) ----
    void onUpperPanelClicked(const std::string& widget);
    void onGameMenuClicked(const std::string& widget);
    void onVehicleListSelection();
    void refreshInfoPanels();
    void onPanelCloseClicked(const std::string& widget);
    void onSalesHistoryClicked(const std::string& widget);
    void onGraphClicked(const std::string& widget);
    void onVehicleListPageTurned(const std::string& widget);
    void onTutorialStartClicked(const std::string& widget);
    void onTutorialGoClicked();
    // The comparison and catalogue windows: shown or hidden, the tutorial's window steps
    // aside (its step kept); moved, the step's frames follow.
    void hideTutorialWindow();
    void rehighlightTutorialStep();
    // The side panel's pin moves the information panel out of the pinned panel's way.
    void onSidePanelPinned(bool pinned);
    void fillVehicleList();
    void fillSalesHistory(int carId, bool yearly);
    // The model comparison window: opening, refiltering either half, and comparing.
    void onModelCompareEvent(const std::string& widget);
    // The marque catalogue: opening, refiltering and showing the chosen design.
    void onMarqueCatalogEvent(const std::string& widget);
    void onMagazinePageTurned(const std::string& widget);
    int comparePage(bool top) const { return top ? compareTopPage_ : compareBottomPage_; }
    int catalogPageCount() const { return catalogPageCount_; }
    // The comparison's and the catalogue's lists (ShowroomMagazine.cpp).
    struct MagazineList;
    void updateBottomPanel();

private:
    void resetMembers();
    void buildSheet();
    void bindHandlers();
    bool customLayout() const;
    void centreWindows();
    void offerTutorial();
    void endTutorialOffer();
    // Moves the showroom tutorial to a step: its voice and its page.
    void tutorialTo(int step, const char* voice);
    void showTutorialStep(int step);
    void requestSwitch(const std::string& screen);
    void place(const std::string& window, bool alwaysCentre = false);
    void setLabel(const std::string& name, const std::string& text, int size = 12, bool withoutOffset = false);
    // The message window (title 1221) with a text.
    void showMessage(const std::string& text, bool errorSound = false);
    std::string saveName();
    void runPendingSaves();
    void showGameMenu();
    // The design on show, or an empty record when the list holds none at that place.
    CarInfoStruct shownRecord() const;
    void fillVehicleFigures(const CarInfoStruct& car);
    // Loads one of the save's report pages into the reports A window with a title word.
    void showReportPage(const std::string& page, int title);
    void showReportLockNotice();
    std::string reportPageAddress(const std::string& page);
    std::vector<int> magazineCompanies(bool catalogue);
    std::vector<CarInfoStruct> magazineDesigns(const MagazineList& list);
    void refillMagazineList(const MagazineList& list, bool firstPage);
    // The design a list's chosen row stands for; an empty record when none.
    bool chosenDesign(const MagazineList& list, CarInfoStruct& out);
    void compareDesigns();
    void clearMagazineLabels(const std::string& prefix, const std::vector<std::string>& suffixes);
    void fillMagazineColumn(const std::string& prefix, const std::string& suffix, const CarInfoStruct& car,
                            const CarInfoStruct* other, bool top);
    // Fills filter combos alike, each entry into every combo in turn, letting a window
    // message through after the first entry (a marque box) or before any (a type box) and
    // after the last; their drop-downs' scroll buttons are sized for visibleRows entries.
    void fillCombos(const std::vector<const char*>& combos, const std::vector<std::string>& entries, int visibleRows,
                    bool pumpAfterFirst);

    ScreenServices& s_;
    GameData& data_;
    std::unique_ptr<gui::Sheet> sheet_;
    std::unique_ptr<common::SidePanel> sidePanel_;
    std::unique_ptr<common::BottomPanel> bottomPanel_;
    std::function<bool(int)> buildBody_;
    std::function<void()> alignFloor_;
    std::function<void()> openDecalGroup_;
    TutorialPages tutorialPages_;
    gui::Point pointer_;

    std::vector<CarInfoStruct> vehicleList_;
    int vehicleListPage_ = 1, vehicleListPageCount_ = 1;
    int compareTopPage_ = 1, compareTopPageCount_ = 1, compareBottomPage_ = 1, compareBottomPageCount_ = 1;
    int catalogPage_ = 1, catalogPageCount_ = 1;
    std::int64_t selectedIndex_ = -1;
    bool tutorialRunning_ = false;
    int tutorialStep_ = -1;
    bool quitRequested_ = false;
    bool returnToMenuPending_ = false, savePending_ = false, saveArmed_ = false, saveAsPending_ = false;
    bool nextTrackStarted_ = false;
    // The year the room was entered in: leaving hands the music back for it.
    int sceneYear_ = 1900;
    int pendingSwitchFrames_ = 0;
    std::string pendingStateName_;
    // The save name the player was told another save has; Save again writes over it.
    std::string takenSaveName_;
};

}  // namespace showroom
