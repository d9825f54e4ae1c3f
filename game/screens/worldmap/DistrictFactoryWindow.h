#pragma once
// The district factory window: every finished factory of the player in the chosen district
// at once, with their summed figures and merged stock, a retool and a capacity upgrade of
// each, the sale of all of them, the cancelling of district construction, and the scrapping
// of one vehicle's stock in every district factory. Building in the district's free cities
// stays with the district build panel.
#include <string>
#include <vector>

#include "data/core/GameData.h"

namespace worldmap {

class WorldMapScreen;

class DistrictFactoryWindow {
public:
    explicit DistrictFactoryWindow(WorldMapScreen& screen);
    void bind();
    // The window was opened for the chosen district: the details, or why there are none.
    void opened();
    void onButton(const std::string& widget);
    void onScrap(const std::string& widget);

private:
    // The district's cities with a finished factory of the player, in district order.
    std::vector<std::string> factoryCities();
    // With no finished factory: the build panel (a free city) or the construction message.
    // True when it showed one of them.
    bool showBuildOrNoBuild();
    void hidePanels();
    void viewDetails();
    void retool(bool order);
    void upgrade(const std::string& widget);
    void sell(const std::string& widget);
    void cancelConstruction();
    WorldMapScreen& m_;
    std::vector<FactoryLineItem> stockRows_;  // merged by vehicle
};

}  // namespace worldmap
