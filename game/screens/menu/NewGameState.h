#pragma once
// The new-game screen as a screen of the program: the world map scene under its fixed
// camera, panned by keys and the screen's edges and zoomed by keys and buttons, the
// city picked with the mouse, and the frames. The windows and handlers are
// NewGameScreen's; this class lives as long as the program.
#include <memory>

#include "screens/common/ScreenState.h"

namespace menu {
class NewGameScreen;
}  // namespace menu
class FrameworkScreenServices;
class WorldMapScene;

class NewGameState : public ScreenState {
public:
    NewGameState();
    ~NewGameState() override;

    void enter() override;
    void exit() override;
    bool pause() override;
    void resume() override;
    void update(double timeSinceLastFrame) override;
    // While the world slides or a marker changes; the map holds still otherwise.
    bool needsFrame() override;
    bool keyPressed(const OIS::KeyEvent& e) override;
    bool keyReleased(const OIS::KeyEvent& e) override;
    bool mouseMoved(const OIS::MouseEvent& e) override;
    bool mousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    bool mouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;

    // The screen's logic and its world, for the program's tests; null before the first enter.
    menu::NewGameScreen* screen() const { return screen_.get(); }
    WorldMapScene* world() const { return world_.get(); }

private:
    // One camera step, unless the pointer rests on a widget that holds the world still.
    void stepWorld();
    void pickCityAtCursor();

    std::unique_ptr<FrameworkScreenServices> services_;
    std::unique_ptr<WorldMapScene> world_;
    std::unique_ptr<menu::NewGameScreen> screen_;
    bool rightHeld_ = false;
};

// Makes the new-game screen for the screen table.
AppState* makeNewGameState();
