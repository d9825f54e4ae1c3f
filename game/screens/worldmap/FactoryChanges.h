#pragma once
// Changing the picked city's finished factory: the retool with its estimate, the capacity
// upgrade in three sizes with its cost, monthly cost and finish date, and scrapping one
// vehicle's stock from the details view. The figures are free functions so that they can be
// checked without widgets.
#include <cstdint>
#include <string>
#include <vector>

#include "data/core/GameData.h"
#include "gui/List.h"

namespace worldmap {

class WorldMapScreen;

// How far a factory's four values have fallen below their maxima, in percent; may be
// negative or above 100 when values exceed their maxima.
int factoryRetoolNeed(const float maxima[4], const float values[4]);
// The full retool cost: the older the factory and the larger the need, the dearer; a flat
// part grows with the year.
std::uint64_t factoryRetoolFullCost(int need, int year, int buildYear, float costYearFactor);

struct UpgradeInputs {
    int currentLines = 0;   // the factory's line capacity now
    float tech = 0;         // its technology slider
    float sizeAdjust = 1;   // the map's factory size adjustment
    int years = 21;         // years since 1899 (121 while the year factors are frozen)
    int size = 1;           // 0 minor, 1 medium, 2 maximum
    int upgradesMade = 0;
    std::int64_t capita = 0;
    float infrastructure = 0, resources = 0;
    float yf1002 = 1, yf1018 = 1, yf103 = 1, yf104 = 1;
    int difficulty = 1;
    int year = 1920, month = 1;
};

struct UpgradeEstimate {
    int newLines = 0, change = 0;
    std::uint64_t cost = 0;
    std::uint64_t monthly = 0;
    int months = 0, finishMonth = 0, finishYear = 0;
};

UpgradeEstimate estimateUpgrade(const UpgradeInputs& in);

// After the stock of list row `scrapped` went: picks the row above it (row 1 at the top, the
// header being row 0) and scrolls the next four rows into view where the list has them.
void reselectStockRow(gui::List& list, int scrapped);

// The retool, upgrade and stock-scrap handlers of the factory window.
class FactoryChanges {
public:
    explicit FactoryChanges(WorldMapScreen& screen);
    // Binds the buttons and gives the window's own captions their words.
    void bind();
    void showRetoolPanel();
    void cancelFactoryConstruction(const std::string& widget);
    void applyRetool();
    void onUpgradeButton(const std::string& widget);
    void onScrapButton(const std::string& widget);
    // The details view's stock rows of the picked city's finished factory (header first);
    // an empty list when it is not finished.
    void fillStockList(bool finished);

    // The upgrade figures' inputs for the player's factory in a city, at the given size.
    UpgradeInputs upgradeInputs(const std::string& cityId, int size);

    int upgradeSize = 1;

private:
    WorldMapScreen& m_;
    std::vector<FactoryLineItem> stock_;
};

}  // namespace worldmap
