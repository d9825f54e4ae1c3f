#pragma once
// The map's automatic production windows: with the AutoProduce option on, the factory's
// Produce button (and the district factory window's) opens them in place of the production
// window. The player limits what the month's automatic production may build, in one factory
// or in every finished factory of the district, to the marque that built the factory or to
// designs moved from the available list (paged) to the limited-to list; the regional limit
// is one switch for the whole company. Nothing is stored before Apply.
#include <string>
#include <vector>

#include "data/production/AutoProductionChoice.h"

namespace worldmap {

class WorldMapScreen;

class AutoProductionWindows {
public:
    explicit AutoProductionWindows(WorldMapScreen& screen);
    void bind();
    // The city window for the player's factory in the picked city.
    void openCity(int factoryId);
    // The district window for the player's finished factories of the chosen district.
    void openDistrict(const std::vector<int>& factoryIds);

private:
    // Widget names: the city's, or the district twin's.
    struct Names;
    static const Names& names(bool district);
    void setCaptions(bool district);
    // The current page of the available list, and the limited-to list, refilled.
    void fillAvailable(bool district);
    void fillLimited(bool district);
    void marqueChanged(bool district);
    // The district's list, or the note that stands in its place while no limits are shared.
    void showDistrictLimits();
    void add(bool district);
    void remove(bool district);
    void clear(bool district);
    void apply(bool district);
    void turnPage(bool district, int step);
    production::AutoProductionChoice& choice(bool district) { return district ? district_ : city_; }

    WorldMapScreen& m_;
    production::AutoProductionChoice city_, district_;
    int cityFactory_ = 0;
    std::vector<int> districtFactories_;
    bool districtModelsDiffer_ = false;
    bool settingBoxes_ = false;  // check boxes set by the code, whose change is not the player's
};

}  // namespace worldmap
