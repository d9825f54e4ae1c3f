#pragma once
// The design room's camera, as both body designers set it up: "MenuCam" on "CameraNode"
// (800 out and 255 up from "CameraFocus" at the origin), always looking at the focus.
// Turning the focus about its own Y axis orbits the camera round the body, about its Z
// axis tilts it; the zoom moves the arm along its x; the room light on "LightPivot" may
// follow the orbit.
namespace Ogre {
class Camera;
class SceneManager;
class SceneNode;
class Viewport;
}  // namespace Ogre

namespace body {

class DesignRoomCamera {
public:
    // Makes the camera and its two nodes in the scene, for the viewport's shape.
    DesignRoomCamera(Ogre::SceneManager* scene, Ogre::Viewport* viewport);
    Ogre::Camera* camera() const { return camera_; }
    // Turns the view about the body by degrees; the light turns along when follow is set.
    void orbit(float degrees, bool followLight);
    // Raises or lowers the view by degrees.
    void tilt(float degrees);
    // The zoom slider's position p: the arm at x = (0.25 - p) x 500 + 800.
    void zoom(float p);
    float armX() const;

private:
    void aim();
    Ogre::SceneManager* scene_;
    Ogre::Camera* camera_;
    Ogre::SceneNode* focus_;
    Ogre::SceneNode* arm_;
};

}  // namespace body
