#pragma once
// The office: the player's hub between months. Its sheet and every handler of its
// windows (upper, side and bottom panels, door, phone and game menus, save and save
// as, end turn and the end of the timeline, report pages, memos, music player, the
// calculator page with the automation switches, notepad, did-you-know, hot keys and
// help), the pending saves and screen switches run over later frames, and the keys.
// It needs no engine: OfficeState gives it the scene's picks, input and frames, and
// tests drive it through the sheet's widget tree.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/Sheet.h"
#include "screens/common/BottomPanel.h"
#include "screens/common/SidePanel.h"
#include "screens/office/OfficeData.h"

class GameData;
class ScreenServices;
namespace gui {
class Widget;
class Window;
}  // namespace gui
namespace ui {
class OfficeHelp;
}  // namespace ui

namespace office {

class OfficePeople;

// The names of the office objects that answer a click, as the office scenes name them.
extern const char* const kOfficeObjects[12];

class MegaManager;
class MegaContracts;
class OfficeTutorials;

class ReportSettingsWindow;

class OfficeScreen {
public:
    OfficeScreen(ScreenServices& services, GameData& data, OfficeData& officeData);
    ~OfficeScreen();

    // Enter steps that need no engine: resets, the sheet and its bindings, the entry
    // notices and the month's report page.
    void enter();
    // Destroys the sheet; the browsers are detached first.
    void exit();
    // One frame: the screen switch countdown, the month run, the pending saves, music
    // and the side panel slide.
    void update();
    // Input the state passes on (OIS key codes): a key going down (the digit hot keys, Escape
    // and Enter), and one coming up (the function keys and End, typing when the player last
    // clicked into a text box); true when the released key was a hot key.
    void keyPressed(int key, char32_t character, bool ctrl, bool alt);
    bool keyReleased(int key, bool typing = false);
    // Alt + digit opens a report page, Ctrl + digit an office window; false when the key is
    // not one of them (hot keys off, a tutorial running, Ctrl+8).
    bool digitHotKey(int key, bool ctrl, bool alt);
    // The calculator's outsourced contract panel: kinds, designs, figures, orders, ending.
    void outsourcedPanelEvent(const std::string& widget);
    // The pointer's place in the sheet, for the side panel's slide.
    void pointerAt(float x, float y) { pointerX_ = x, pointerY_ = y; }

    gui::Sheet* sheet() const { return sheet_.get(); }
    // How the screen lights or puts out an office object of the room (the state's room).
    void setRoomLights(std::function<void(const std::string& object, bool lit)> lights) { roomLights_ = std::move(lights); }
    // A switch to another screen asked for and not yet made, and the frames it still waits.
    const std::string& pendingStateName() const { return pendingState_; }
    int pendingSwitchFrames() const { return pendingFrames_; }
    bool leaveRequested() const { return leaveRequested_; }
    // The office is to be popped off the screens in the next frame.
    void requestPop() { leaveRequested_ = true; }
    bool officeReady() const { return officeReady_; }
    bool sidePanelOpen() const { return sidePanel_ && sidePanel_->isOpen(); }

    // ---- the 3D objects (OfficeState picks them) ----
    // Whether a click or hover may reach the room: no office window is in the way.
    bool isOfficeViewFree() const;
    // Whether moving the pointer may change the lit object: never over a button (the glow
    // below stays), and only while the office view is free.
    bool hoverFollowsPointer(const gui::Widget* underPointer) const;
    // Whether the lit object may give up its glow to another: waiting memos hold the
    // paperwork's, waiting news the newspaper's.
    bool hoverMayLeave(const std::string& litObject) const;
    // After every mouse release: the Back and Forward buttons of a shown report browser
    // window show only while its browser's history goes that way.
    void followBrowserHistories();
    // The hovered object's name for the upper panel's label; false when it gets no glow.
    bool showObjectHover(const std::string& nodeName);
    // Carries out a click on an office object, then runs lightsOut (the room puts the lights
    // of the clicked and the hovered object out) and plays the object's sound; false when the
    // view was blocked or the object has no action (its light then stays as it is).
    bool clickOfficeObject(const std::string& name, const std::function<void()>& lightsOut = {});
    // The object the tutorial's mark lights in this frame, empty when none: a steady mark
    // always; a pulsing one while the highlight fade is in its brighter half.
    std::string tutorialMarkLit() const;

    // ---- handlers (bound by createGUI; public so the state and tests can run them) ----
    void createGUI();
    void keepMusicGoing();
    // Centres the office's windows, the report browsers 20 pixels below the centre; shown or not.
    void centreAllWindows();
    void upperPanelClicked(const std::string& button);
    void showUpperPanelHint(const std::string& button);
    void clearUpperPanelHint();
    void toggleGameMenu();
    void openDoorMenu(bool fromObject);
    void openPhoneMenu(bool fromObject);
    void doorMenuClicked(const std::string& button);
    void phoneMenuClicked(const std::string& button);
    void openEndTurnWindow();
    void endTurnClicked(const std::string& button);
    void showEndOfTimeline();
    void fewMoreTurnsClicked();
    // A month end that failed: Try again plays the month once more, Close leaves it.
    void monthEndFailedClicked(const std::string& button);
    void exitGameClicked();
    // The month's magazine in report window A, written first when the month has none yet.
    void openMagazine();
    void openReportPage(const std::string& page, int titleWord, bool monthReportsRequired);
    // The report windows' buttons, told apart by their whole names (or those of their "_Side"
    // twins): Back and Forward, the page opened in the other window, window A's settings.
    void reportBrowserClicked(const std::string& button);
    void openMemos();
    void openMusicPlayer();
    // The music player's label: the now-playing word followed directly by the track's name.
    void showCurrentTrack();
    void musicPlayerEvent(const std::string& widget);
    void showSelectedTrackInfo();
    void megaMenu();
    // Offers the contract production tutorial (taking won contracts to the Mega Manager).
    void offerContractsTutorial();
    // The office's tutorials (null before the sheet is built).
    OfficeTutorials* tutorials() const { return tutorials_.get(); }
    void megaManagerTab(const std::string& button);
    // Game menu and saves.
    void gameMenuClicked(const std::string& button);
    void applyGameMenuSettings(const std::string& widget);
    void purgeDataClicked();
    void yearJumperGoClicked();
    // Calculator.
    void calculatorButtonClicked(const std::string& widget);
    void calculatorPanelEvent(const std::string& widget);
    void pageList(const std::string& button);
    void massWageAdjust(const std::string& widget);
    // Panels (the shared side and bottom panels).
    void openSidePanel();
    void updateBottomPanel();
    void showDidYouKnow();
    void viewDidYouKnowChanged();
    void tutorialMenuClicked(const std::string& button);
    // Escape: hides the focused window when it has a close button, else the first such
    // window; with none open it opens or closes the game menu.
    void escapeKey();
    bool pressFocusedWindowDefaultButton();
    void showWarning(int word);
    void showMessage(const std::string& title, const std::string& body, int size = 12, bool fit = true);
    // A switch to another screen on the third frame from now.
    void requestSwitch(const std::string& screen);

private:
    bool customLayout() const;
    void place(gui::Window& w, bool alwaysCentre = false);
    void setLabel(const std::string& name, const std::string& text, int size = 12, bool fit = true);
    void fillVehicleList(const std::string& list, int page, bool reversed);
    void showCalcPanel(const char* panel);
    int carIdOf(const std::string& text, bool fromBack, bool& found) const;
    // The cities the price actions reach, as the ids joined by commas: every city (empty)
    // unless the player limits them to the Mega Manager's choice.
    std::string cityFilter() const;
    void logAction(const std::string& text);
    void runPendingSaves();
    // On entry: why the last month end failed (with the month again offered), and an
    // autosave that could not be written; each shown once.
    void showMonthEndNotices();
    void saveAsNow();
    std::string saveName() const;

    ScreenServices& s_;
    GameData& data_;
    OfficeData& officeData_;
    std::unique_ptr<gui::Sheet> sheet_;
    // One per visit, made after the sheet and dropped before it.
    std::unique_ptr<ui::OfficeHelp> help_;
    std::function<void(const std::string&, bool)> roomLights_;

    bool officeReady_ = false;
    bool leaveRequested_ = false;
    bool gameMenuOpen_ = false;
    std::string pendingState_;
    int pendingFrames_ = 0;
    int officeYear_ = 0;
    bool pendingSave_ = false, pendingSaveAs_ = false, pendingReturnToMenu_ = false, pendingArmed_ = false;
    bool purgeArmed_ = false;
    // The save-as name whose overwrite the player was asked about; a second Save with it overwrites.
    std::string overwriteAsked_;
    // The month's report opens on the first frame, once the browsers can reach the sheet.
    bool reportDue_ = false;
    bool musicAdvanced_ = false;
    int researchRequested_ = 0;
    bool researchSwitchArmed_ = false, researchNoticeShown_ = false;
    float pointerX_ = 0, pointerY_ = 0;
    // Calculator.
    std::vector<VehicleListEntry> calcVehicles_;
    int wageAdjustDivision_ = 0;
    struct Paging {
        const char* list;
        const char* label;
        float barShare;  // the vertical bar's button, a share of the bar
        int page = 1;
        int count = 1;
    };
    Paging endProduction_{"List_EndProduction_ActiveVehicles", "Label_EndProduction_Page", 0.225f};
    Paging stopSelling_{"List_StopSelling_ActiveVehicles", "Label_StopSelling_Page", 0.225f};
    Paging carPrice_{"List_CarPrice_ActiveVehicles", "Label_CarPrice_Page", 0.2f};
    Paging replaceWhat_{"List_ReplaceModel_What", "Label_ReplaceWhat_Page", 0.175f};
    Paging replaceWhere_{"List_ReplaceModel_Where", "Label_ReplaceWhere_Page", 0.175f};
    Paging* pagingOf(const std::string& button);
    void showPage(Paging& p, bool reversed = false);
    // The HR, lobbying, memo, action memo and benefit windows.
    std::unique_ptr<OfficePeople> people_;
    std::unique_ptr<ReportSettingsWindow> reportSettings_;
    // Memo rows' ids in list order.
    std::vector<long long> memoIds_;
    std::unique_ptr<MegaManager> megaManager_;
    std::unique_ptr<MegaContracts> megaContracts_;
    std::unique_ptr<OfficeTutorials> tutorials_;
    std::unique_ptr<common::SidePanel> sidePanel_;
    std::unique_ptr<common::BottomPanel> bottomPanel_;
};

// The office scene to show: the save's own (as the turn events name it), else the one
// of the year's decade and the month's season; with the seasons locked, always spring.
std::string officeSceneFor(const std::string& saved, int year, int month, bool lockSpring);

// Save names typed in the office: space, hyphen, digits, letters and every code point
// from 193 up; no control characters, ASCII punctuation or 123..192.
bool acceptSaveNameChar(char32_t c);

}  // namespace office
