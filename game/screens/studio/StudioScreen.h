#pragma once
// The design studio's screen logic over its sheet's widget tree: the sheet (custom
// layout or shipped), the shared panels, the upper panel's menus and the windows they
// open, the game menu, hot keys with their pending screen switch, and the random
// design names. It needs no engine: RnDState gives it input and frames, and tests
// drive it through the widget tree.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gui/Sheet.h"
#include "gui/Window.h"
#include "screens/bodydesign/BodyFile.h"

class GameData;
class StudioServices;
namespace contracts {
class ContractRequestsData;
}
namespace common {
class BottomPanel;
class PanelServices;
class SidePanel;
}
namespace ui {
class RnDHelp;
struct TextContext;
}

namespace studio {

class ComponentDesigners;
class StartWindows;
class DesignerPanels;
class VehicleDesigner;
class AssistedDesigns;
class DesignPicks;
class SubComponentInfo;
class StudioWiring;
class ContractEngineSearch;
class StudioGroupWindows;
class ContractRequestWindow;
class DesignTradingWindow;
class VehicleBodyScene;

// Key codes the studio reacts to (the input devices' codes).
enum StudioKey {
    kKeyEscape = 1, kKey1 = 2, kKey0 = 11, kKeyMinus = 12, kKeyEquals = 13, kKeyBackspace = 14, kKeyTab = 15,
    kKeyEnter = 28, kKeyLeftCtrl = 29, kKeyF1 = 59, kKeyF2 = 60, kKeyF3 = 61, kKeyF4 = 62, kKeyF5 = 63,
    kKeyF6 = 64, kKeyF7 = 65, kKeyF8 = 66, kKeyF9 = 67, kKeyF10 = 68, kKeyPadMinus = 74, kKeyPadPlus = 78,
    kKeyF11 = 87, kKeyUp = 200, kKeyLeft = 203, kKeyRight = 205, kKeyEnd = 207, kKeyDown = 208, kKeyDelete = 211
};

// Figures read once at entry; the design windows compute with these copies.
struct DesignKind;

struct StudioSnapshot {
    int currentYear = 0, currentMonth = 0;
    float skillRnD = 0, skillEngine = 0, skillChassis = 0, skillTransmission = 0, skillBody = 0, skillLux = 0,
          skillSafety = 0;
};

class StudioScreen {
public:
    StudioScreen(StudioServices& services, GameData& data);
    ~StudioScreen();

    // Resets the visit's members, reads the snapshot and builds the GUI. False when no
    // sheet could be loaded: the studio then asks to go back to the office.
    bool enter();
    // Saves the layout when the player keeps layouts, detaches the browsers, drops the sheet.
    void exit();
    // One frame: serves a pending screen switch (after its countdown), keeps the tutorial's
    // windows in front, turns the camera while an arrow key is held, slides the side panel
    // away, and serves the saves and the contract engine search.
    void update();
    // Switches to the requested screen when its countdown runs out; true when it did, and
    // the frame then does nothing else.
    bool servePendingSwitch();
    // The frame's music (the playlist and the tutorial voice's pause), run after the side
    // panel's refresh and before the camera keys. Set by the program's screen.
    std::function<void()> frameMusic;
    // Turns the design room's camera by one frame's step for the arrow key held; false when
    // none of the four is down. Set by the program's screen.
    std::function<bool()> turnCamera;

    // Input the state passes on; ctrl and alt say whether either key is held.
    void keyPressed(int key, bool ctrl, bool alt);
    // typing: the widget the player last clicked takes typed text.
    void keyReleased(int key, bool typing = false);
    // Where the pointer is on the sheet (the side panel closes when it leaves it).
    void pointerAt(const gui::Point& p) { pointer_ = p; }
    common::SidePanel* sidePanel() const { return sidePanel_.get(); }

    gui::Sheet* sheet() const { return sheet_.get(); }
    const StudioSnapshot& snapshot() const { return snapshot_; }
    const std::string& pendingStateName() const { return pendingState_; }
    // The sheet file actually in use (custom or shipped).
    const std::string& sheetFile() const { return sheetFile_; }
    bool arrowKeyHeld() const { return arrowKeyHeld_; }
    VehicleDesigner* vehicleDesigner() const { return vehicle_.get(); }

    // ---- handlers (bound by createGUI; public for the state and tests) ----
    // The View button and the View menu's Cancel: shows the View menu (hiding the other
    // upper-panel menus) or hides it when shown; refused while the main tutorial runs one
    // of its studio pages.
    void toggleViewMenu(const std::string& source);
    void returnToOffice();
    void openResearchTeams();
    // The research teams window: the upper-panel button (open or close), a line's scroll
    // bar moved, or Apply; and a line's budget typed.
    void onResearchTeams(const std::string& widget);
    void onResearchTeamTextChanged(const std::string& widget);
    // The monthly budget maximum of research line 0..3 (chassis, engine, gearbox, vehicle).
    float researchBudgetMax(int line) const { return researchBudgetMax_[line]; }
    // Opens the start window of a design kind from the design menu's buttons.
    void openDesignStart(const std::string& button);
    void openGameMenu();
    void handleGameMenu(const std::string& button);
    // Fills a design's name boxes with a fresh name (the random-name buttons).
    void onRandomName(const std::string& button);
    void closeOrOpenGameMenu();
    void switchTo(const std::string& state);
    // Writes the live layout under the player's folder and keeps it, or with reset goes
    // back to the shipped layout. False when the layout could not be written.
    bool keepLayout(bool reset);
    void showNotice(int titleId, const std::string& text);
    // The notice window with its title and fitted message, not yet shown.
    gui::Window& writeNotice(int titleId, const std::string& text);
    // A picker's Advance: refused at the main tutorial's step of the kind, else the start
    // window is shown and filled.
    void openAdvancedStart(const DesignKind& kind);
    // The main tutorial is at the kind's picker step (Advance refused, Assisted announces).
    bool atPickerTutorialStep(const DesignKind& kind);
    // The designers the start windows hand their choices to (none: OK only closes the window).
    void setComponentDesigners(ComponentDesigners* designers) { designers_ = designers; }
    StartWindows* startWindows() const { return startWindows_.get(); }
    // The component designers of this visit (null before the GUI is built).
    DesignerPanels* designerPanels() const { return designerPanels_.get(); }
    AssistedDesigns* assistedDesigns() const { return assisted_.get(); }
    DesignPicks* designPicks() const { return picks_.get(); }
    StudioWiring* studioWiring() const { return wiring_.get(); }
    ContractEngineSearch* contractEngineSearch() const { return contractSearch_.get(); }
    ContractRequestWindow* contractRequests() const { return contractRequests_.get(); }
    DesignTradingWindow* designTrading() const { return designTrading_.get(); }

    // ---- the studio's window shell (the design areas call these) ----
    // Sets up window group 1..15 the first time a handler asks for it during a visit:
    // the steps registered for the group run in order, then the texts are fitted. A step
    // that fails leaves the group unready; the next request resumes at that step, so no
    // earlier step binds its handlers twice. Any other number does nothing.
    void initWindowGroup(unsigned group);
    bool windowGroupReady(unsigned group) const;
    // Adds a step to a group's set-up, kept for the screen's life (register once, e.g.
    // when an area's handlers are created); it runs at the group's next set-up.
    void addWindowGroupStep(unsigned group, std::function<void(gui::Sheet&)> step);
    // The click handlers the areas bound at entry to the buttons of the start, picker and
    // assisted windows (groups 4 to 7), held back until their group is set up.
    void holdDesignWindowClicks();
    // A widget event of a widget that an area binds at entry but a later group binds by
    // its place in the set-up: the handlers are held back at entry and bound by the step
    // this adds to the group. kHeldChange names the change event of the widget's kind
    // (combo box, list, radio button, scroll bar).
    static constexpr int kHeldChange = -1;
    void addHeldHandlerStep(unsigned group, std::string widget, int event);
    // Hides a numbered group of design windows and resets the cascade cursor (0 all
    // design flows, 1-4 a designer, 5 every design flow, 6 body panels, 7 pickers, 8 the
    // four designers, 9 vehicle modification). Windows the sheet lacks are skipped.
    void hideWindowGroup(int group);
    // Places a shown window at the cascade cursor, row after row.
    void placeWindowCascaded(gui::Window& window);
    struct Cascade {
        int x = 205, y = 75, rowHeight = 0;
    };
    const Cascade& cascade() const { return cascade_; }
    // Hides the six upper-panel menus; the design menu's cancel is refused while the main
    // tutorial waits in that menu.
    void hideUpperPanelMenus(const std::string& source);
    // Return: clicks the default button of the focused window.
    void pressFocusedWindowDefaultButton();
    void closeOkConfirmation();
    // The studio error window: title 1221 and the message; with sound, the Error sound.
    void showError(const std::string& text, bool sound);

    // ---- tutorial ----
    // The studio's step of the running tutorial (-1 none; 100-199 the main tutorial,
    // 13000-18005 the optional chains). Copied from the tutorial system at entry.
    int tutorialStep() const { return tutorialStep_; }
    void setTutorialStep(int step) { tutorialStep_ = step; }
    // Tutorials are on and the tutorial system runs a tutorial.
    bool tutorialRuns();
    struct TutorialChains {
        bool componentModRunning = false, componentModLocked = false, componentRunning = false,
             vehicleRunning = false, outsourceRunning = false, outsourceOffered = false, contractsRunning = false,
             contractsOffered = false;
        bool vehicleModRunning = false;  // offered or running, like the others
        bool componentOffered = false, vehicleOffered = false;
        bool vehicleModOffered = false;  // the vehicle modification chain offered this visit
        bool componentModOffered = false;  // the component modification chain offered this visit
    };
    TutorialChains& tutorialChains() { return chains_; }
    // A chain's step that waits for the player's action: at step from of a running chain
    // the page to with its voice; at any other step nothing.
    void moveChainOn(int from, int to);
    // The chassis designer's cancel ends a running advanced chassis chain as seen.
    void endComponentChain();
    // Abandoning the vehicle design ends a running assisted vehicle chain as seen.
    void endVehicleChain();
    // The Go button: advances the main tutorial and the chains' steps that wait for no action.
    void advanceTutorial();
    // The main tutorial after a design build command (the pressed button, whether a design
    // was stored): the chassis, engine and gearbox builds announce their page and move the
    // studio's and the tutorial system's step on; a refused assisted engine says why.
    void tutorialAfterBuild(const std::string& button, bool built);
    // The main tutorial after a vehicle was built: its last studio page, and the tutorial
    // system waits at 75 for the vehicle to be finished.
    void tutorialAfterVehicleBuild();
    // Whether the main tutorial lets an assisted engine of this length and width (inches)
    // be built: while it teaches the engine the engine must fit the assisted window's bay.
    bool tutorialAllowsAssistedEngine(int length, int width);
    // The four assisted windows' hooks: moved (places the highlights again) and shown or hidden.
    void rehighlightTutorialStep();
    void onAssistedWindowVisibility(const std::string& window);
    // The chains' offer window: Yes, No (the third No in a run refuses for good) or
    // Leave me alone, for the first chain offered; a feature window raised or closed.
    void answerTutorialOffer(const std::string& button);
    void keepTutorialOfferOnTop();
    void activeTutorialWindowClose(const std::string& window);
    // Offers a chain once per visit while no tutorial runs and the chain is unfinished;
    // the running flag is set with the offer. False when nothing was offered.
    bool offerTutorial(const char* chain, int text, bool TutorialChains::*running, bool TutorialChains::*offered);

    // ---- upper panel ----
    void toggleDesignPanel();
    // The modify, fleet-contract and sell menus (refused during the main tutorial).
    void togglePanel(const std::string& panel);
    void openLicenseContracts(const std::string& source);
    // The tutorials drop-down, its entries, and the reports button.
    void handleUpperPanelButton(const std::string& source);
    void toggleSidePanelPin();

    // ---- design start ----
    // A vehicle that is being given a new trim or model year, cancelled by every design start.
    struct VehicleChange {
        int vehicleId = -1;
        float value = 0;
        int figures[3] = {0, 0, 0};
        int refitMonth = 0, refitYear = 0;
    };
    VehicleChange& vehicleChange() { return vehicleChange_; }

    // ---- game menu ----
    struct PendingSave {
        bool save = false, returnToMenu = false, saveAs = false, messageShown = false, leave = false;
        std::string saveAsName;
    };
    const PendingSave& pendingSave() const { return pending_; }
    // The current save's name (its file without ".db").
    std::string saveName() const;

    // ---- research tree ----
    void fillResearchTree();

    // ---- the body designer ----
    // Makes the design room's body for the vehicle designer when the GUI is built (the
    // program's is the body designer; none gives a studio without a design room).
    std::function<std::unique_ptr<VehicleBodyScene>(gui::Sheet&)> bodySceneFactory;
    // The one switch between the advanced vehicle designer and the body designer: with
    // the vehicle designer showing it is put away; otherwise every design window closes
    // and the vehicle designer comes back, its marque box reset unless source is one of
    // the body designer's own buttons.
    void toggleBodyDesignPanels(const std::string& source);

    // ---- saved bodies ----
    // The body in the design room as a saved body record; none without a body. Set by
    // the body designer.
    std::function<std::optional<body::SavedBody>()> bodyOfScene;
    // Shows the dialog that keeps the finished body, its name box empty.
    void openSaveCarDialog();
    // Its buttons: keep (never over a kept body; a refusal stays in the dialog) or leave.
    void onSaveCarDialog(const std::string& button);

private:
    // Ends a running chain: recorded as finished, steps cleared, the voice paused.
    void endChainAsSeen(bool TutorialChains::*running, const char* finishedKey);
    void registerShellGroupSteps();
    // Groups 4 to 7: the design kinds' start, picker and assisted windows, block by block
    // in their order of set-up after the localiser.
    void registerDesignGroupBlocks();
    // A block of a design kind's group (4 to 7): one window message is let through first,
    // then the work runs and the held clicks of the buttons are bound.
    void addDesignGroupBlock(unsigned group, std::function<void(gui::Sheet&)> work,
                             std::vector<std::string> clicks = {});
    // What the window groups' text walks read: words, fonts, the map's region names.
    ui::TextContext textContext();
    // Window groups 2, 3 and 12 to 15: their blocks in order, the handlers the areas bound
    // at entry held back until the block that binds them.
    void registerGroupContent();
    void bindSaveCarDialog();
    void bindShellWindows();
    void bindTutorialMenu();
    void bindTutorialOffers();
    void bindTutorialWindowHooks();
    void cancelVehicleChange();
    // What every design button and picker button does first: the year read again, the
    // menus, every design and modification window and the room's body put away, a
    // pending vehicle change cancelled.
    void clearForDesignStart(const std::string& button);
    bool refusedByTutorial();
    // True when the save before the return to the main menu was served this frame.
    bool servePendingSave();
    // The "Saving ..." notice; the game menu's buttons fit the whole window to it, the
    // quick-save key only its label.
    void showSavingMessage(bool fitWindow);
    void openDesignPicker(int kind);
    bool vehicleStartAllowed();
    bool loadSheet();
    void createGUI();
    // Centres the studio's dialogs when entering without the player's own layout.
    void centreWindows();
    void bindSharedPanels();
    void bindDesignWindows();
    void bindAssistedAnnouncements();
    // The kind's main tutorial step, when the tutorial is at it: voice, page, next step.
    void announceAssistedStep(const DesignKind& kind);
    void applyTexts();
    // Centres the three large windows (unless the player's layout places them) and puts
    // the side panel at the right edge.
    void placeWindows();
    void bindCommonPanels();
    // The frame's tutorial work: the frames pulse, and the windows a page points into stay in front.
    void keepTutorialWindowsInFront();
    void clickWidget(const std::string& name);
    bool hotKeysAllowed();
    void bindResearchTeams();
    void computeResearchMaxima();
    bool researchBlockedByTutorial();
    bool customLayout() const;

    StudioServices& s_;
    GameData& data_;
    std::unique_ptr<gui::Sheet> sheet_;
    std::unique_ptr<ui::RnDHelp> help_;  // this visit's help buttons, bound to sheet_
    std::string sheetFile_;
    StudioSnapshot snapshot_;
    std::string pendingState_;
    int pendingCountdown_ = 0;
    gui::Point pointer_;
    bool arrowKeyHeld_ = false;
    bool ctrlDown_ = false;
    bool saveRequested_ = false;
    bool researchReopening_ = false;
    float researchBudgetMax_[4] = {1, 1, 1, 1};
    ComponentDesigners* designers_ = nullptr;
    std::unique_ptr<StartWindows> startWindows_;
    std::unique_ptr<DesignerPanels> designerPanels_;
    // The window shell's state.
    std::vector<std::vector<std::function<void(gui::Sheet&)>>> groupSteps_ =
        std::vector<std::vector<std::function<void(gui::Sheet&)>>>(16);
    // The start, picker and assisted windows' buttons whose clicks their group binds, and
    // the handlers the areas bound to them at this visit's entry (cleared at entry).
    std::vector<std::string> heldClickButtons_;
    std::map<std::string, std::vector<gui::EventHandler>> heldClicks_;
    // The same for the other held buttons and events (addHeldHandlerStep).
    std::vector<std::pair<std::string, int>> heldEventKeys_;
    std::map<std::pair<std::string, int>, std::vector<gui::EventHandler>> heldEvents_;
    std::size_t groupProgress_[16] = {};
    bool groupReady_[16] = {};
    Cascade cascade_;
    int tutorialStep_ = -1;
    TutorialChains chains_;
    VehicleChange vehicleChange_;
    PendingSave pending_;
    std::unique_ptr<VehicleDesigner> vehicle_;
    std::unique_ptr<AssistedDesigns> assisted_;
    std::unique_ptr<DesignPicks> picks_;
    std::unique_ptr<SubComponentInfo> pickerInfo_;
    std::unique_ptr<StudioWiring> wiring_;
    std::unique_ptr<ContractEngineSearch> contractSearch_;
    std::unique_ptr<StudioGroupWindows> groupWindows_;
    // The requests, designs and bids, reached as the office's window reaches them.
    std::unique_ptr<contracts::ContractRequestsData> contractData_;
    std::unique_ptr<ContractRequestWindow> contractRequests_;
    std::unique_ptr<DesignTradingWindow> designTrading_;
    // The side panel, notepad and money strip every game screen carries.
    std::unique_ptr<common::PanelServices> panelServices_;
    std::unique_ptr<common::SidePanel> sidePanel_;
    std::unique_ptr<common::BottomPanel> bottomPanel_;
};

// Every widget the studio's code looks up, as (window or "" for the sheet, widget).
struct StudioWidget {
    const char* window;
    const char* name;
};
const std::vector<StudioWidget>& studioWidgets();
// The shell windows' widgets, added to that list.
void appendShellWidgets(std::vector<StudioWidget>& widgets);
// The windows and panels of the hide groups and of the tutorial offers' closing rules.
void appendWindowShellWidgets(std::vector<StudioWidget>& widgets);
// The windows whose closing ends, withdraws or moves on a studio tutorial chain.
std::vector<const char*> tutorialFeatureWindows();

}  // namespace studio
