#pragma once
// The eleven screens, registered by class name in start-up order. Screens not built
// yet are empty states: they show an empty scene and log their changes.
#include <string>

#include "app/AppState.h"

class ScreenStub : public AppState {
public:
    explicit ScreenStub(std::string name) : name_(std::move(name)) {}
    void enter() override;
    void exit() override;
    bool pause() override;
    void resume() override;
    void update(double) override {}
    // Keys and clicks go on to the framework, as on every screen.
    bool keyPressed(const OIS::KeyEvent& e) override;
    bool keyReleased(const OIS::KeyEvent& e) override;
    bool mousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    bool mouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;

private:
    std::string name_;
};

// Creates every screen, gives it the manager and registers it under its class name.
void createScreens(AppStateListener& manager);
