#pragma once
// The rectangle drawn on screen while the player drags a selection (world map): a
// green outline in screen coordinates, drawn in the overlay queue and never hit by
// scene queries.
#include <OgreManualObject.h>

class SelectionBox : public Ogre::ManualObject {
public:
    explicit SelectionBox(const std::string& name = "SelectionBox");
    // Draws the outline between the corners, given as fractions of the screen (0 at the
    // left or top edge, 1 at the right or bottom edge), in material "SelectionBox".
    void setCorners(float left, float top, float right, float bottom);
};
