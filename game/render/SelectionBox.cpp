/*
 * Draws a rectangle outline straight in clip space, past the camera's view and projection,
 * rebuilding the line strip on each call of setCorners.
 */
#include "render/SelectionBox.h"

#include <OgreRenderQueue.h>

SelectionBox::SelectionBox(const std::string& name) : Ogre::ManualObject(name) {
    setRenderQueueGroup(Ogre::RENDER_QUEUE_OVERLAY);
    setUseIdentityProjection(true);
    setUseIdentityView(true);
    setQueryFlags(0);
}

void SelectionBox::setCorners(float left, float top, float right, float bottom) {
    // Maps fractions from 0..1 to -1..1 and turns y upwards: left 0.25 becomes -0.5, top 0.25
    // becomes 0.5.
    left = left * 2 - 1;
    right = right * 2 - 1;
    top = 1 - top * 2;
    bottom = 1 - bottom * 2;
    clear();
    begin("SelectionBox", Ogre::RenderOperation::OT_LINE_STRIP, Ogre::RGN_DEFAULT);
    const float corners[5][2] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
    for (const auto& c : corners) {
        position(c[0], c[1], -1);
        colour(Ogre::ColourValue::Green);
    }
    end();
    // The corners are not world positions, so an infinite box keeps the outline from being culled.
    setBoundingBox(Ogre::AxisAlignedBox::BOX_INFINITE);
}
