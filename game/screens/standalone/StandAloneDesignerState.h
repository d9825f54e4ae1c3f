#pragma once
// The stand-alone body designer as a screen of the program: the design room with its
// orbiting camera, the lounge music, the decal group, the GUI manager over the
// designer's sheet, the keys and the mouse, and the frames. The designer's windows and
// handlers are StandAloneDesigner's.
#include <memory>

#include "screens/common/ScreenState.h"

namespace body {
class DesignRoomCamera;
}
namespace standalone {
class StandAloneDesigner;
}
class FrameworkScreenServices;

class StandAloneDesignerState : public ScreenState {
public:
    StandAloneDesignerState();
    ~StandAloneDesignerState() override;

    void enter() override;
    void exit() override;
    void resume() override;
    void update(double timeSinceLastFrame) override;
    bool keyPressed(const OIS::KeyEvent& e) override;
    bool keyReleased(const OIS::KeyEvent& e) override;
    bool mouseMoved(const OIS::MouseEvent& e) override;
    bool mousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    bool mouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;

    // The designer of this visit, for the program's tests; null outside a visit.
    standalone::StandAloneDesigner* designer() const { return designer_.get(); }

private:
    bool lightFollows() const;

    std::unique_ptr<FrameworkScreenServices> services_;
    std::unique_ptr<standalone::StandAloneDesigner> designer_;
    std::unique_ptr<body::DesignRoomCamera> view_;
    bool rightButtonDown_ = false, ctrlDown_ = false, arrowKeyHeld_ = false, leaveRequested_ = false;
};

// Makes the stand-alone body designer for the screen table.
AppState* makeStandAloneDesignerState();
