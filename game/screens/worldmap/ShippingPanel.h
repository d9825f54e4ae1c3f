#pragma once
// How far branches ship: the distance slider laid over the map, which colours every city by
// whether it lies within reach of the picked city (for the picked vehicle, or for the
// branch as a whole), the shipping panel of the city branch window (distance, inherit
// switch, store) and of the district branch window (one distance, one shipping district
// and one inherit choice for every branch of the district), and the shipping warnings.
#include <cstdint>
#include <string>

namespace worldmap {

class WorldMapScreen;

// The reach of a distance slider at position p (0..1): trunc(p x 20004 + 1) km, so 1 to
// 20005 km; 25000 km (everywhere) while automatic production is on.
int shippingReach(float position, bool autoProduce);
// The slider position for a stored distance, km / 20004 (a district's average distance:
// span 20005); at most the far right. Storing again without moving the slider can give one
// kilometre more.
float shippingSliderFor(double km, double span = 20004);
// Kilometres in whole miles, as the labels show them.
int milesOf(int km);

class ShippingPanel {
public:
    explicit ShippingPanel(WorldMapScreen& screen);
    void bind();

    // The set-distance panel: opened for the picked vehicle ("Button_FactoryMod_SetDistance")
    // or for the branch ("Button_BranchShipping_AdjustDistance"), its slider, and its two
    // ways back.
    void handleSetDistancePanel(const std::string& widget);
    // The city branch window's shipping panel and its store button.
    void handleBranchShipping(const std::string& widget);
    // The district branch window's shipping panel, slider, distance store and district store.
    void handleDistrictBranchShipping(const std::string& widget);
    // The tutorial text window explaining a shipping setting.
    void showShippingWarning(const std::string& widget);
    // Every city marker back to the plain city look of the year's map.
    void resetCityMarkers();
    // Closes both set-distance panels and gives the markers back their usual look (the map's
    // other tools call it before they open).
    void closeSetDistancePanels();
    bool setDistancePanelOpen() const;
    // A vehicle was picked in the branch vehicle selector: what the panel's figures are of,
    // with its stock within reach, the month's sales and lost sales at the branch city.
    void vehiclePicked(int carId, std::int64_t inRange, std::int64_t sales, std::int64_t lost);

    // The Car_ID of the picked vehicle; -1 while the panel is about the branch.
    int pickedCarId = -1;

private:
    // Colours the markers by the reach of the slider and names the dearest carriage within it.
    void colourByReach();
    int reach(const char* slider) const;
    std::string districtList(bool premade, std::string& name) const;
    // Runs the stores of every branch of the district; false (and a message) when any of them
    // fails.
    bool storeForDistrict(const std::string& name, const std::string& cities, int lock, bool withDistrict,
                          int distance);
    WorldMapScreen& m_;
};

}  // namespace worldmap
