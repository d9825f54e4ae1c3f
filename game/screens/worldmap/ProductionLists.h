#pragma once
// The vehicle lists of the two production windows, a page of 40 rows at a time under a
// header: lines, local stock, stock everywhere, the vehicle and its type, in columns as
// wide as their widest cell on any page.
#include <cstddef>
#include <string>
#include <vector>

#include "data/market/FactoryListRecords.h"

class ScreenServices;
namespace gui {
class List;
}

namespace worldmap {

class WorldMapScreen;

constexpr int kVehiclesPerPage = 40;

// Pages of a list of rows: rows / 40 + 1, so an exact multiple of 40 ends on an empty page.
int vehiclePageCount(std::size_t rows);
// The five cells of a row; a component line shows "-" for its stocks and its name alone.
std::vector<std::string> vehicleCells(const FactoryModCarItem& row, const std::string& kindText);
// The list rows of one page: a row of the page lies at list index (position in page) + 1.
// -1 for the header or an index outside the page.
int vehicleRowAt(int page, int listIndex, std::size_t rows);

class ProductionLists {
public:
    explicit ProductionLists(WorldMapScreen& screen);
    void bind();
    // Shows the current page of rows in a list, with its header and the page label.
    void fill(gui::List& list, const std::vector<FactoryModCarItem>& rows, int page, int pageCount,
              const std::string& pageLabel);
    void fillCity();
    void turnCityPage(bool right);
    void turnDistrictPage(bool right);
    // The type, model and marque filters of a production window: each one's "all" entry
    // first, then the player's types, models and marques.
    void fillFilters(bool district);
    // The filters' choices as the design query takes them; an "all" entry filters nothing.
    void filters(bool district, std::string& type, std::string& base, std::string& marque);
    // The picked vehicle's parts bought from other companies (-1: built in-house): their
    // stocks in both production windows, filling the labels from the first, and a warning
    // naming the scarcest.
    void showBoughtInStock(int chassis, int engine, int gearbox);
    // The same for a vehicle's parts as its line in a city reports them.
    void showBoughtInStock(int carId, int cityId);
    // The picked vehicle's line of a production window: its kind, unit cost and stocks
    // (here and everywhere); none picked empties it.
    void showPicked(const FactoryModCarItem* row, bool district);

    int cityPage = 1, cityPages = 1;
    int districtPage = 1, districtPages = 1;

private:
    void filterChanged(bool district);
    WorldMapScreen& m_;
    bool settingFilters_ = false;
};

}  // namespace worldmap
