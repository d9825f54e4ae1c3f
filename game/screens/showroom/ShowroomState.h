#pragma once
// The showroom as a screen of the program: the showroom floor under a camera that circles
// the vehicle on show (the right mouse button and the arrow keys turn it, the lights turn
// with it), the body of the design on show built from its stored rows, the GUI manager, the
// input and the frames. The windows and handlers are ShowroomScreen's; this class lives as
// long as the program.
#include <memory>
#include <string>

#include "screens/common/ScreenState.h"

namespace Ogre {
class SceneNode;
}  // namespace Ogre
namespace body {
class BodyScene;
}  // namespace body
namespace showroom {
class ShowroomScreen;
}  // namespace showroom
class FrameworkScreenServices;
class RoomScene;

class ShowroomState : public ScreenState {
public:
    ShowroomState();
    ~ShowroomState() override;

    void enter() override;
    void exit() override;
    void update(double timeSinceLastFrame) override;
    void resume() override;
    bool keyPressed(const OIS::KeyEvent& e) override;
    bool keyReleased(const OIS::KeyEvent& e) override;
    bool mouseMoved(const OIS::MouseEvent& e) override;
    bool mousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    bool mouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;

    // The screen's logic and its room, for the program's tests; null before the first enter.
    showroom::ShowroomScreen* screen() const { return screen_.get(); }
    body::BodyScene* bodyScene() const { return body_.get(); }
    // Turns the view about the vehicle (degrees about the upright axis), the lights with it.
    void turnView(float degrees, bool lightsFollow);

private:
    // Builds a design's stored body in the room: true when it stands there.
    bool buildVehicleBody(int carId);
    // Sets the room's floor under the lowest point of the vehicle's pieces.
    void alignRoomFloorToCar();
    // Turns the view while an arrow key is held; true when it turned this frame.
    bool turnByKeys();

    std::unique_ptr<FrameworkScreenServices> services_;
    std::unique_ptr<showroom::ShowroomScreen> screen_;
    std::unique_ptr<RoomScene> room_;
    std::unique_ptr<body::BodyScene> body_;
    Ogre::SceneNode* cameraFocus_ = nullptr;
    bool keyRotateActive_ = false, ctrlHeld_ = false, rightButtonHeld_ = false;
};

// Makes the showroom for the screen table.
AppState* makeShowroomState();
