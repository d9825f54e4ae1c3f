#pragma once
// A marker view for the map screens' tests: it records what a screen does to the markers.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "screens/mapview/MarkerView.h"

// Records what the screen does to the markers.
class RecordingMarkers : public mapview::MarkerView {
public:
    std::map<int, std::string> materials;
    // Cities whose node carries no marker (a map pack's scene without them).
    std::set<int> markerless;
    float scale = 0;
    bool setMarkerMaterial(int city, const std::string& m) override {
        if (markerless.count(city)) return false;
        materials[city] = m;
        return true;
    }
    void scaleMarkers(float s) override { scale = s; }
    void zoomStep(bool in) override { zooms.push_back(in ? "in" : "out"); }
    // The cities shown picked (with their pink copy).
    std::set<int> picked;
    bool showMarkerPicked(int city, bool on) override {
        if (on) picked.insert(city);
        else picked.erase(city);
        return true;
    }
    std::vector<std::string> zooms;
};
