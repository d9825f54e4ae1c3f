#pragma once
// The eleven screens, registered by class name in start-up order. Screens not built
// yet (or not given to createScreens) are empty states: they show an empty scene with their sheet (an empty one while
// the sheet file does not exist), the browser windows every screen has, and log their
// changes.
#include <memory>
#include <string>
#include <vector>

#include "app/AppState.h"
#include "app/ScreenGUI.h"

class ScreenStub : public AppState {
public:
    // The screen's class name, its GUI manager's name and its sheet file in media/GuiSheets/.
    // backTo names the screen a "Back" button and Escape return to; empty for none.
    ScreenStub(std::string name, std::string guiManagerName, std::string sheetFile, std::string backTo = {})
        : name_(std::move(name)),
          guiManagerName_(std::move(guiManagerName)),
          sheetFile_(std::move(sheetFile)),
          backTo_(std::move(backTo)) {}
    void enter() override;
    void exit() override;
    bool pause() override;
    void resume() override;
    void update(double) override;
    // Keys and clicks go on to the framework, as on every screen.
    bool keyPressed(const OIS::KeyEvent& e) override;
    bool keyReleased(const OIS::KeyEvent& e) override;
    bool mouseMoved(const OIS::MouseEvent& e) override;
    bool mousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    bool mouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;

private:
    void createGUI();

    std::string name_;
    std::string guiManagerName_;
    std::string sheetFile_;
    std::string backTo_;
    bool leaveRequested_ = false;
    std::unique_ptr<ScreenGUI> gui_;
};

// A screen that is built, and the function that makes it.
struct BuiltScreen {
    const char* name;
    AppState* (*make)();
};

// Creates every screen, gives it the manager and registers it under its class name;
// the built ones are made by their own function, the others are empty states.
void createScreens(AppStateListener& manager, const std::vector<BuiltScreen>& built = {});
