#pragma once
// What a map screen changes on the city markers and the camera of its scene: the new-game
// screen and the world map drive their scene through it, and tests give them a recording view.
#include <string>

namespace mapview {

class MarkerView {
public:
    virtual ~MarkerView() = default;
    // Gives marker city its material (the first sub-entity's); false without a marker.
    virtual bool setMarkerMaterial(int city, const std::string& material) = 0;
    // Scales every marker by s in all three directions.
    virtual void scaleMarkers(float s) = 0;
    // One zoom step of the zoom buttons, in (closer) or out.
    virtual void zoomStep(bool in) = 0;
    // A city picked for a custom district: its marker hidden, its node's bounding box shown
    // and a pink copy of the marker ("s" and the id) shown on the node; unpicked: the box
    // off, the copy gone and the marker shown again. False without a marker.
    virtual bool showMarkerPicked(int city, bool picked) = 0;
};

}  // namespace mapview
