#pragma once
// The vehicle lists of the two production windows, a page of 40 rows at a time under a
// header: lines, local stock, stock everywhere, the vehicle and its type, in columns as
// wide as their widest cell on any page.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/market/BranchCarStruct.h"
#include "data/market/FactoryListRecords.h"
#include "data/production/SelectedVehicle.h"
#include "gui/Colour.h"
#include "screens/worldmap/FacilityRules.h"

class GameData;
class ScreenServices;
namespace gui {
class List;
}

namespace worldmap {

class WorldMapScreen;

// A vehicle's line set-up at one factory: the factory's values, the vehicle's requirement and
// the parts it buys in.
ProductionInputs productionInputsAt(GameData& data, int factoryId, const FactoryModCarItem& row);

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
    // naming the scarcest that stands over any other; with nothing bought in the warnings
    // are left as they are.
    void showBoughtInStock(int chassis, int engine, int gearbox);
    // The same for a vehicle's parts as its line in a city reports them.
    void showBoughtInStock(int carId, int cityId);
    // The picked vehicle's panel of the city window: its figures at the city's factory, and
    // the warning under the controls: a capacity above the monthly target, over it the
    // factory's condition, government or morale, over those the bought-in stock.
    void showCityVehicle(const FactoryModCarItem& row, int cityId, int factoryId, std::int64_t capacity);
    // After the bars moved: the warning for what the lines set up would make there (kept as
    // it was while that is nothing), and the bought-in stock.
    void showCitySpeedWarning(const FactoryModCarItem& row, int cityId, int factoryId, int lines, float expected);
    // The district window's panel over its factories; demand in reach needs a chosen district.
    // The warning: a government limiting one of the factories, else a capacity above the target.
    void showDistrictVehicle(const FactoryModCarItem& row, const District& factories, bool districtChosen,
                             std::int64_t target, std::int64_t capacity, bool governmentLimited);

    int cityPage = 1, cityPages = 1;
    int districtPage = 1, districtPages = 1;

private:
    void filterChanged(bool district);
    void setValue(bool district, const std::string& field, const std::string& text,
                  const gui::ColourValue& colour = gui::ColourValue::White);
    void fillVehicleFigures(const FactoryModCarItem& row, const production::FactoryCarFigures& f, bool district);
    void showWarning(bool district, const std::string& text, bool withoutOffset = false);
    std::string factoryWarningText(const production::FactoryCarFigures& f, std::int64_t target);
    WorldMapScreen& m_;
    bool settingFilters_ = false;
};

}  // namespace worldmap
