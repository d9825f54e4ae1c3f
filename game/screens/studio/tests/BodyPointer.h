#pragma once
// The pointer over the design room's body, as the window tests place paint and accessories.
#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreSceneManager.h>

#include "screens/studio/StudioBodyDesign.h"

namespace scripted {

// A place on the side of the body that faces the camera, at fractions of its box's height
// and along its length from the middle.
inline Ogre::Vector3 bodySide(studio::StudioBodyDesign& body, float height, float along) {
    const Ogre::AxisAlignedBox box = body.scene().bodyEntity()->getWorldBoundingBox(true);
    const Ogre::Vector3 c = box.getCenter(), size = box.getSize();
    return Ogre::Vector3(c.x, box.getMinimum().y + size.y * height, c.z + size.z * along);
}

// A left-button release over the room at the screen point of a place on the body.
inline void releaseOverBody(studio::StudioBodyDesign& body, const Ogre::Vector3& at) {
    Ogre::Camera* camera = body.scene().sceneManager()->getCamera("MenuCam");
    const Ogre::Vector3 p = camera->getProjectionMatrix() * (camera->getViewMatrix() * at);
    body.mouseReleased(0, (p.x + 1) / 2, (1 - p.y) / 2, nullptr);
}

}  // namespace scripted
