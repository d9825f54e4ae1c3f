#pragma once
// The district factory window: every finished factory of the player in the chosen district
// at once, with their summed figures and merged stock, a retool and a capacity upgrade of
// each, the sale of all of them, the cancelling of district construction or of pending
// changes, and the scrapping of one vehicle's stock in every district factory; a factory
// built in each free city of the district, or each finished one resized, from one estimate
// summed over the cities (DistrictFactoryBuild.cpp).
#include <string>
#include <vector>

#include "data/core/GameData.h"
#include "data/market/FactoryListRecords.h"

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

    // ---- building in the free cities and resizing the finished factories ----
    // Build opens the build panel (or says why nothing can be built), Expand the resize panel
    // (or why the district's factories cannot be resized now).
    void handleDistrictBuildAndExpandButtons(const std::string& widget);
    // The estimate of the visible build or resize panel summed over the cities it applies to;
    // with the panel's order button as widget, every one of them is ordered, or none is.
    // Modes 1 and 2 are the passes at the smallest and the largest shares.
    void updateDistrictFactoryBuildEstimate(const std::string& widget, int mode = 0);

    // ---- the district production window: one vehicle's lines spread over the factories ----
    // Opens the district production window, or with `refill` lists its rows again after a
    // filter changed, leaving the window where it is.
    void openProduction(bool refill = false);
    void onProductionVehiclePicked();
    // Spreads the chosen lines and shows the capacity; with makeChanges, stores them.
    void onProductionBars(bool makeChanges);
    // Moves the bars to build a typed monthly amount.
    void applyTypedAmount();
    const std::vector<FactoryModCarItem>& vehicles() const { return vehicles_; }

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
    // The district's factories under construction, or (finished) the resizes and upgrades
    // pending at its finished ones.
    void cancelConstruction(bool finished);
    // The panel's three estimate passes, then the lines bar's step from the extreme ones.
    void openEstimate(const char* linesBar);
    // One resize at a time: a pending one holds back the whole district.
    void showResizePending();
    struct ProductionEntry {
        int city = 0, factory = 0, available = 0, lines = 0;
    };
    // The factories the district's production may change: finished, making no munitions,
    // and not in a foreign city at war; with the vehicle's line use in each.
    std::vector<ProductionEntry> productionEntries(int carId, int& freeLines, int& vehicleLines, int& target,
                                                   float& meanSpeed);
    const FactoryModCarItem* pickedVehicle();
    WorldMapScreen& m_;
    std::vector<FactoryLineItem> stockRows_;  // merged by vehicle
    std::vector<FactoryModCarItem> vehicles_;
    bool settingBars_ = false;
};

}  // namespace worldmap
