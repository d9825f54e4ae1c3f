#pragma once
// The new-game screen without its 3D scene: the sheet and its handlers (city window,
// company creator, map modes, game menu, help menu, tutorial hooks), the deferred
// company creation and the pending switch. The scene (NewGameState) gives it the
// markers through MarkerView; tests give it a recording view.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/MapInfo.h"
#include "gui/Sheet.h"
#include "screens/mapview/MarkerView.h"

class GameData;
class ScreenServices;

namespace menu {

class NewGameScreen {
public:
    NewGameScreen(ScreenServices& services, GameData& data, mapview::MarkerView& markers);
    ~NewGameScreen();

    // Loads the sheet, builds the GUI and runs the tutorial start.
    void enter();
    // Saves the layout when asked to, detaches the browsers and drops the sheet; the
    // next music starts unless the program is shutting down.
    void exit(bool shuttingDown = false);
    // One frame: the pending switch, then the world's step, the company creation, tutorial
    // pulses and the music.
    void update(const std::function<void()>& stepWorld = {});
    // The game menu pauses the screen while it is open; resuming also drops a quit request.
    void pause();
    void resume();
    // Enter: the creator's start button, or the focused window's default button.
    void pressDefaultButton();
    // Escape: closes the focused titled window, else the topmost one; with none open
    // it shows the game menu.
    void onEscape();
    // Whether the company creator is open (keys then go to its name boxes).
    bool creatorOpen() const;

    gui::Sheet* sheet() const { return sheet_.get(); }
    bool mapClicksAllowed() const { return mapClicks_ && !zoomHover_; }
    bool quitRequested() const { return quit_; }
    int tutorialStep() const { return tutorialStep_; }
    const std::string& selectedCity() const { return selectedCity_; }
    int pendingCountdown() const { return countdown_; }

    // ---- handlers ----
    void createGUI();
    // A marker was picked: the city window for it.
    void selectCity(const std::string& cityId);
    void showCityInfo();
    void showMapMode(const std::string& button);
    void toggleCompanyCreator();
    void onLogoSelection(const std::string& widget);
    void onStartCompany();
    void createCompany();
    void toggleGameMenu();
    void onGameMenuExit();
    void onReturnToMenu();
    void onSaveGUILayout();
    void onZoomBar();
    // The zoom buttons.
    void onZoomButton(const std::string& button);
    void onHelpMenuEvents(const std::string& widget);
    void handleTutorialOffer(const std::string& widget);
    void handleTutorialWindowButtons(const std::string& widget);
    void refreshTutorialHighlight();
    void onCityInfoVisibility();

private:
    bool customLayout() const;
    void setSwitch(const std::string& target);

    ScreenServices& s_;
    GameData& data_;
    mapview::MarkerView& markers_;
    std::unique_ptr<gui::Sheet> sheet_;
    std::map<std::string, AIStartOption> aiOptions_;
    std::string selectedCity_;
    std::string switchTarget_;
    int countdown_ = 0;
    bool mapClicks_ = true;
    bool zoomHover_ = false;
    bool quit_ = false;
    bool gameMenuOpen_ = false;
    int tutorialStep_ = 0;
    bool startRequested_ = false, waitShown_ = false;
    int armed_ = 0;
};

}  // namespace menu
