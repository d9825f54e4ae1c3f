#pragma once
// The design studio as a screen of the program: the design room scene with its
// orbiting camera, the GUI manager over the studio's sheet, the key and mouse input,
// and the frames. The studio's windows and handlers are StudioScreen's.
#include <memory>

#include "screens/common/ScreenState.h"

namespace body {
class DesignRoomCamera;
}
namespace studio {
class StudioBodyDesign;
class StudioScreen;
}
class FrameworkStudioServices;

class RnDState : public ScreenState {
public:
    RnDState();
    ~RnDState() override;

    void enter() override;
    void exit() override;
    void resume() override;
    void update(double timeSinceLastFrame) override;
    bool keyPressed(const OIS::KeyEvent& e) override;
    bool keyReleased(const OIS::KeyEvent& e) override;
    bool mouseMoved(const OIS::MouseEvent& e) override;
    bool mousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    bool mouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;

    // The studio's logic, for the program's tests; null before the first enter.
    studio::StudioScreen* screen() const { return screen_.get(); }
    // The body step of this visit (the vehicle designer owns it); null outside a visit.
    studio::StudioBodyDesign* bodyDesign() const { return bodyDesign_; }

private:
    // The studio's loop or the playlist, and the music paused while a tutorial voice speaks.
    void playMusic();

    std::unique_ptr<FrameworkStudioServices> services_;
    std::unique_ptr<studio::StudioScreen> screen_;
    std::unique_ptr<body::DesignRoomCamera> view_;
    studio::StudioBodyDesign* bodyDesign_ = nullptr;
    bool rightButtonDown_ = false;
    bool ctrlDown_ = false;
    bool resumed_ = false;
    bool nextTrackStarted_ = false;
};

// Makes the design studio for the screen table.
AppState* makeRnDState();
