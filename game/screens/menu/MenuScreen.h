#pragma once
// The main menu: the sheet and every handler of its windows, the intro counter with
// the start-up notices, and the three long actions (new game, load, delete) run one
// frame after the wait message is drawn. It needs no engine: the screen's state
// (MenuState) gives it key and mouse input and the frames, and tests drive it through
// the sheet's widget tree.
#include <memory>
#include <string>

#include "data/core/NewGameOptions.h"
#include "gui/Sheet.h"

class GameData;
class ScreenServices;
namespace ui {
class MainMenuHelp;
}

namespace menu {

enum PendingAction { kNoAction = 0, kNewGame = 1, kLoadGame = 2, kDeleteGame = 3 };

class MenuScreen {
public:
    MenuScreen(ScreenServices& services, GameData& data);
    ~MenuScreen();

    // Enter steps that need no engine: resets, the sheet and its bindings, help.
    void enter();
    // Destroys the sheet; the browsers are detached first. While the program shuts down
    // the screen leaves without its log line.
    void exit(bool shuttingDown = false);
    // One frame: quit request, intro counter, music against the voice, pending action.
    void update();
    // Nothing is ever pushed over the menu: coming back to it ends the program.
    void resume();

    // Input the state passes on (OIS key codes; alt is either Alt key held).
    void keyPressed(int key, char32_t character, bool alt);
    void keyReleased(int key);

    gui::Sheet* sheet() const { return sheet_.get(); }
    bool quitRequested() const { return quit_; }
    int introCounter() const { return intro_; }
    int pendingAction() const { return pending_ ? action_ : kNoAction; }
    const std::string& selectedMapName() const { return selectedMap_; }
    int tutorialStep() const { return tutorialStep_; }

    // ---- handlers (bound by createGUI; public so the state and tests can run them) ----
    void createGUI();
    void confirmFocusedWindow();
    void runPendingAction();
    void centreWindows();
    void showAbout();
    void openStandAloneDesigner();
    void requestNewGame();
    void requestLoadGame();
    // New-game window.
    void openNewGameWindow();
    void applyDifficultyPreset();
    void switchNewGamePanel(const std::string& button);
    void updateAdvancedSliderLabel(const std::string& bar);
    void updateSkillSliderLabel(const std::string& widget);
    void refreshAchievementNote();
    NewGameOptions readNewGameOptions();
    void selectMap();
    bool startNewGame();
    // Saves.
    void fillLoadGameList();
    void previewSelectedGame();
    void loadSelectedGame();
    void onDeleteGameButtons(const std::string& button);
    void deleteSelectedGame();
    // Settings window.
    void openSettingsWindow();
    void onRenderSystemChanged();
    void saveSettings();
    void onVolumeScrolled();
    void onFontSizeScrolled();
    void onGuiScaleScrolled();
    // First start notices.
    void onLanguageEvents(const std::string& widget);
    void onIntelWarningNoMore();
    void fillFirstLanguageList();
    // Help menu and tutorial.
    void onHelpMenuEvents(const std::string& widget);
    void handleTutorialOffer(const std::string& widget);
    void advanceMenuTutorial();
    void refreshTutorialHighlight();
    void onNewGameWindowVisibility();

private:
    void startUpBlock();
    void oldBodyFiles(bool remove);
    bool customLayout() const;
    void setDescription(int textId);
    void putNewGameWindowInTutorialForm();
    std::string saveFolder() const;
    std::string selectedSaveFile() const;
    void escapeRule();

    ScreenServices& s_;
    GameData& data_;
    std::unique_ptr<gui::Sheet> sheet_;
    // One per visit: created at enter, deleted at exit after the sheet that calls it.
    std::unique_ptr<ui::MainMenuHelp> help_;
    bool quit_ = false;
    int intro_ = 0;
    bool pending_ = false;
    bool pendingShown_ = false;
    int action_ = kNoAction;
    std::string selectedMap_;
    int tutorialStep_ = 0;
    bool keyUpSuppressed_ = false;
    // Alt+T shows the word ids in the texts, and a second Alt+T the texts again.
    bool textIdsShown_ = false;
    // Real file name of each load-list row: the row text is for display only.
    std::vector<std::string> saveRows_;
};

// Puts the game data's per-game options back to their new-game values.
void resetPerGameOptions(GameData& data);

}  // namespace menu
