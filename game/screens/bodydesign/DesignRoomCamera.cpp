/*
 * Carries a camera on an arm below a focus node, and moves it by turning the focus or sliding the
 * arm. Each movement ends in aim(), since lookAt sets the arm's direction once and does not track.
 * The scene manager owns the camera and both nodes, so the pointers last no longer than the scene.
 */
#include "screens/bodydesign/DesignRoomCamera.h"

#include <OgreCamera.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreViewport.h>

namespace body {

DesignRoomCamera::DesignRoomCamera(Ogre::SceneManager* scene, Ogre::Viewport* viewport) : scene_(scene) {
    camera_ = scene->createCamera("MenuCam");
    camera_->setNearClipDistance(220);
    if (viewport)
        camera_->setAspectRatio(static_cast<float>(viewport->getActualWidth()) /
                                static_cast<float>(viewport->getActualHeight()));
    focus_ = scene->getRootSceneNode()->createChildSceneNode("CameraFocus", Ogre::Vector3::ZERO);
    arm_ = focus_->createChildSceneNode("CameraNode", Ogre::Vector3(800, 255, 0));
    arm_->setFixedYawAxis(true);
    arm_->attachObject(camera_);
    aim();
}

void DesignRoomCamera::aim() { arm_->lookAt(focus_->_getDerivedPosition(), Ogre::Node::TS_WORLD); }

void DesignRoomCamera::orbit(float degrees, bool followLight) {
    focus_->yaw(Ogre::Degree(degrees));
    aim();
    // The light node may be absent, for instance when the room was not loaded, and getSceneNode
    // would then throw.
    if (followLight && scene_->hasSceneNode("LightPivot"))
        scene_->getSceneNode("LightPivot")->yaw(Ogre::Degree(degrees));
}

void DesignRoomCamera::tilt(float degrees) {
    focus_->roll(Ogre::Degree(degrees));
    aim();
}

void DesignRoomCamera::zoom(float p) {
    const Ogre::Vector3 at = arm_->getPosition();
    // p = 0 gives 925, 0.25 the starting 800 and 1 gives 425. The height stays, so the angle to
    // the focus changes and the arm is aimed again.
    arm_->setPosition(static_cast<float>((0.25 - p) * 500 + 800), at.y, at.z);
    aim();
}

float DesignRoomCamera::armX() const { return arm_->getPosition().x; }

}  // namespace body
