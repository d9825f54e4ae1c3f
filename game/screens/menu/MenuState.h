#pragma once
// The main menu as a screen of the program: its scene manager and camera, its GUI
// manager over the menu's sheet, the key and mouse input, and the frames. The menu's
// windows and handlers are MenuScreen's; this class lives as long as the program, so
// the menu's tutorial step survives leaving the menu.
#include <memory>

#include "screens/common/ScreenState.h"

namespace menu {
class MenuScreen;
}  // namespace menu
class FrameworkScreenServices;

class MenuState : public ScreenState {
public:
    MenuState();
    ~MenuState() override;

    void enter() override;
    void exit() override;
    void resume() override;
    void update(double timeSinceLastFrame) override;
    // The menu shows its sheet and the news page, which the frame loop watches itself.
    bool needsFrame() override { return false; }
    bool keyPressed(const OIS::KeyEvent& e) override;
    bool keyReleased(const OIS::KeyEvent& e) override;
    bool mouseMoved(const OIS::MouseEvent& e) override;
    bool mousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    bool mouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;

    // The menu's logic, for the program's tests; null before the first enter.
    menu::MenuScreen* screen() const { return screen_.get(); }

private:
    std::unique_ptr<FrameworkScreenServices> services_;
    std::unique_ptr<menu::MenuScreen> screen_;
};

// Makes the main menu for the screen table.
AppState* makeMenuState();
