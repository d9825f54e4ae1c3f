#pragma once
// The design studio's screen logic over its sheet's widget tree: the sheet (custom
// layout or shipped), the shared panels, the upper panel's menus and the windows they
// open, the game menu, hot keys with their pending screen switch, and the random
// design names. It needs no engine: RnDState gives it input and frames, and tests
// drive it through the widget tree.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gui/Sheet.h"

class GameData;
class StudioServices;

namespace studio {

class ComponentDesigners;
class StartWindows;
class DesignerPanels;
class AssistedDesigns;

// Key codes the studio reacts to (the input devices' codes).
enum StudioKey {
    kKeyEscape = 1, kKey1 = 2, kKey0 = 11, kKeyMinus = 12, kKeyEquals = 13, kKeyBackspace = 14, kKeyTab = 15,
    kKeyEnter = 28, kKeyLeftCtrl = 29, kKeyF1 = 59, kKeyF2 = 60, kKeyF3 = 61, kKeyF4 = 62, kKeyF5 = 63,
    kKeyF6 = 64, kKeyF7 = 65, kKeyF8 = 66, kKeyF9 = 67, kKeyF10 = 68, kKeyPadMinus = 74, kKeyPadPlus = 78,
    kKeyF11 = 87, kKeyUp = 200, kKeyLeft = 203, kKeyRight = 205, kKeyEnd = 207, kKeyDown = 208, kKeyDelete = 211
};

// Figures read once at entry; the design windows compute with these copies.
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
    // One frame: serves a pending screen switch (after its countdown).
    void update();

    // Input the state passes on; ctrl and alt say whether either key is held.
    void keyPressed(int key, bool ctrl, bool alt);
    void keyReleased(int key);

    gui::Sheet* sheet() const { return sheet_.get(); }
    const StudioSnapshot& snapshot() const { return snapshot_; }
    const std::string& pendingStateName() const { return pendingState_; }
    // The sheet file actually in use (custom or shipped).
    const std::string& sheetFile() const { return sheetFile_; }
    bool arrowKeyHeld() const { return arrowKeyHeld_; }

    // ---- handlers (bound by createGUI; public for the state and tests) ----
    // Shows the upper-panel menu of a button (hiding the others); a second press hides it.
    void toggleUpperPanelMenu(const std::string& panel);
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
    // The designers the start windows hand their choices to (none: OK only closes the window).
    void setComponentDesigners(ComponentDesigners* designers) { designers_ = designers; }
    StartWindows* startWindows() const { return startWindows_.get(); }
    // The component designers of this visit (null before the GUI is built).
    DesignerPanels* designerPanels() const { return designerPanels_.get(); }
    AssistedDesigns* assistedDesigns() const { return assisted_.get(); }

private:
    bool loadSheet();
    void createGUI();
    void bindSharedPanels();
    void bindDesignWindows();
    void applyTexts();
    void layoutSidePanel();
    void clickWidget(const std::string& name);
    bool hotKeysAllowed();
    void bindResearchTeams();
    void computeResearchMaxima();
    bool researchBlockedByTutorial();
    bool customLayout() const;

    StudioServices& s_;
    GameData& data_;
    std::unique_ptr<gui::Sheet> sheet_;
    std::string sheetFile_;
    StudioSnapshot snapshot_;
    std::string pendingState_;
    int pendingCountdown_ = 0;
    bool sidePanelOpen_ = false;
    bool arrowKeyHeld_ = false;
    bool ctrlDown_ = false;
    bool saveRequested_ = false;
    bool researchReopening_ = false;
    float researchBudgetMax_[4] = {1, 1, 1, 1};
    ComponentDesigners* designers_ = nullptr;
    std::unique_ptr<StartWindows> startWindows_;
    std::unique_ptr<DesignerPanels> designerPanels_;
    std::unique_ptr<AssistedDesigns> assisted_;
};

// Every widget the studio's code looks up, as (window or "" for the sheet, widget).
struct StudioWidget {
    const char* window;
    const char* name;
};
const std::vector<StudioWidget>& studioWidgets();

}  // namespace studio
