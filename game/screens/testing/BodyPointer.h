#pragma once
// The pointer over the design room's body, as the window tests place paint and accessories:
// straight into the studio's body designer, or as the player's mouse through the screen's
// input edge (the studio's and the stand-alone designer's).
#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreViewport.h>

#include "app/EngineFrameHost.h"
#include "app/OF.h"
#include "screens/testing/ScriptedPointer.h"
#include "gui/Geometry.h"
#include "gui/Widget.h"
#include "screens/studio/StudioBodyDesign.h"

namespace scripted {

// A place on the side of the body that faces the camera, at fractions of its box's height
// and along its length from the middle.
inline Ogre::Vector3 bodySide(body::BodyScene& scene, float height, float along) {
    const Ogre::AxisAlignedBox box = scene.bodyEntity()->getWorldBoundingBox(true);
    const Ogre::Vector3 c = box.getCenter(), size = box.getSize();
    return Ogre::Vector3(c.x, box.getMinimum().y + size.y * height, c.z + size.z * along);
}

// Where the camera shows a place, as fractions of the view.
inline Ogre::Vector2 viewFractionOf(body::BodyScene& scene, const Ogre::Vector3& at) {
    Ogre::Camera* camera = scene.sceneManager()->getCamera("MenuCam");
    const Ogre::Vector3 p = camera->getProjectionMatrix() * (camera->getViewMatrix() * at);
    return Ogre::Vector2((p.x + 1) / 2, (1 - p.y) / 2);
}

// A left-button release over the room at the screen point of a place on the body.
inline void releaseOverBody(studio::StudioBodyDesign& body, const Ogre::Vector3& at) {
    const Ogre::Vector2 f = viewFractionOf(body.scene(), at);
    body.mouseReleased(0, f.x, f.y, nullptr);
}

// The window point of a place on the body.
inline gui::Point windowPointOf(body::BodyScene& scene, const Ogre::Vector3& at) {
    const Ogre::Vector2 f = viewFractionOf(scene, at);
    const Ogre::Viewport* view = OF::getSingletonPtr()->viewport;
    return gui::Point(f.x * static_cast<float>(view->getActualWidth()), f.y * static_cast<float>(view->getActualHeight()));
}

// The player's left button through the screen's input edge: pressed at one window point,
// the pointer moved there in steps, and released at the other.
inline void dragThrough(EngineFrameHost& host, const gui::Point& from, const gui::Point& to, int steps) {
    // An event holds its state by reference: each state lives as long as its event.
    const OIS::MouseState start = pointerAt(from.x, from.y);
    const OIS::MouseEvent down(nullptr, start);
    host.mouseInput().mouseMoved(down);
    host.mouseInput().mousePressed(down, OIS::MB_Left);
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const OIS::MouseState step = pointerAt(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
        host.mouseInput().mouseMoved(OIS::MouseEvent(nullptr, step));
    }
    const OIS::MouseState end = pointerAt(to.x, to.y);
    const OIS::MouseEvent up(nullptr, end);
    host.mouseInput().mouseMoved(up);
    host.mouseInput().mouseReleased(up, OIS::MB_Left);
}

inline void clickAt(EngineFrameHost& host, const gui::Point& at) { dragThrough(host, at, at, 0); }

// The middle of a widget in the window.
inline gui::Point centreOf(const gui::Widget& w) {
    const gui::Rect r = w.getScreenRect();
    return gui::Point(r.x + r.width / 2, r.y + r.height / 2);
}

}  // namespace scripted
