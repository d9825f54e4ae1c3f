#pragma once
// The district branch window: the player's branches in every city of the chosen district
// at once. The summed figures of the district's branches, a dealer purchase for all of
// them, the build panel (new branches in the cities without one, or a resize of every
// branch with one pair of resources), a retool of each branch at its own cost, and the
// closing of all of them. The branch retool figures are free functions, checked without
// widgets.
#include <cstdint>
#include <string>
#include <vector>

#include "screens/worldmap/FacilityRules.h"

class GameData;

namespace worldmap {

class WorldMapScreen;

// How far a branch's four values lie below their maxima, in percent, as a distance: 100
// when the maxima sum to 0; values above their maxima count as far as values below.
int branchRetoolNeed(const float maxima[4], const float values[4]);
// The full retool cost of a branch: 5 x need x (year - year built + 21).
std::int64_t branchRetoolFullCost(const float maxima[4], const float values[4], int yearBuilt, int year);

// The estimate inputs of a city for a branch with the given resources; found is false when
// the city has no row.
BranchInputs districtBranchInputs(GameData& data, float pD, float pS, const std::string& cityId, float adjust,
                                  bool& found);

class DistrictBranchWindow {
public:
    explicit DistrictBranchWindow(WorldMapScreen& screen);
    void bind();
    // The window was opened for the chosen district: the view when it has branches, else
    // the build panel.
    void opened();
    void showView();
    // The build and resize panel: the buttons open it, the sliders re-estimate, the
    // resize confirmation resizes every branch of the district.
    void onBuilder(const std::string& widget);
    void showRetoolPanel();
    void retool();
    void onClose(const std::string& widget);
    void onDealers(const std::string& widget);
    // Hides every panel of the window.
    void hidePanels();

    // The district's cities where the player has a branch, in district order.
    const std::vector<std::string>& branchCities() const { return branchCities_; }

private:
    void rebuildBranchCities();
    std::vector<std::string> listedBranchCities() const;
    void noBuild(const std::string& text);
    bool limitReached();
    // The summed estimate of the cities the panel's mode covers; the build and resize
    // confirmations (by the widget's name) carry it out.
    void estimate(const std::string& widget);
    // The view again, as if its button were pressed.
    void refireView();
    WorldMapScreen& m_;
    std::vector<std::string> branchCities_;
};

}  // namespace worldmap
