#pragma once
// The racing screen as a screen of the program: the race track under its camera, the GUI
// manager, the input, the frames and the race ambience. The windows and handlers are
// RacingScreen's; this class lives as long as the program.
#include <memory>

#include "screens/common/ScreenState.h"
#include "screens/racing/RacingScreen.h"

class FrameworkScreenServices;
class RoomScene;

class RacingState : public ScreenState {
public:
    RacingState();
    ~RacingState() override;

    void enter() override;
    void exit() override;
    void resume() override;
    void update(double timeSinceLastFrame) override;
    bool keyPressed(const OIS::KeyEvent& e) override;
    bool keyReleased(const OIS::KeyEvent& e) override;
    bool mouseMoved(const OIS::MouseEvent& e) override;
    bool mousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    bool mouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;

    // The screen's logic, for the program's tests; null before the first enter.
    racing::RacingScreen* screen() const { return screen_.get(); }

private:
    std::unique_ptr<FrameworkScreenServices> services_;
    std::unique_ptr<racing::RacingScreen> screen_;
    std::unique_ptr<RoomScene> track_;
    racing::RaceSoundTimer raceSounds_;
};

// Makes the racing screen for the screen table.
AppState* makeRacingState();
