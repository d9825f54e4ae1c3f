// The picked vehicle's panel of both production windows, and the warning under their controls.
#include <cstdio>

#include "data/core/GameData.h"
#include "data/production/SelectedVehicle.h"
#include "gui/TextUser.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "screens/worldmap/ProductionLists.h"
#include "screens/worldmap/WorldMapScreen.h"

namespace worldmap {

using common::guiGuarded;
using common::need;

namespace {

const gui::ColourValue kLightRed = common::lightRedText();

const char* warningLabel(bool district) {
    return district ? "Label_District_FactoryMod_CarSelector_WearWarning" : "Label_FactoryMod_CarSelector_WearWarning";
}

std::string prefixOf(bool district) {
    return district ? "Label_District_FS_FactorySelected_" : "Label_FS_FactorySelected_";
}

}  // namespace

void ProductionLists::setValue(bool district, const std::string& field, const std::string& text,
                               const gui::ColourValue& colour) {
    auto& w = need(*m_.sheet_, prefixOf(district) + field + "Val");
    dynamic_cast<gui::TextUser&>(w).setText(text, m_.s_.getFontName(1, 12), colour);
    m_.s_.fitTextToWidget(&w);
}

void ProductionLists::fillVehicleFigures(const FactoryModCarItem& row, const production::FactoryCarFigures& f,
                                         bool district) {
    ScreenServices& s = m_.s_;
    setValue(district, "VehicleName", std::to_string(row.yearBuilt) + " " + row.trim + " " + row.name);
    setValue(district, "VehicleType", row.carType);
    setValue(district, "LocalInv", std::to_string(row.localStock));
    setValue(district, "GlobalInv", std::to_string(row.totalStock));
    setValue(district, "UnitCost", s.formatWord(114, std::to_string(row.unitCost)));
    setValue(district, "GlobalDemand", std::to_string(row.demandEstimate));
    setValue(district, "LocalProduction", std::to_string(row.localBuilding));
    setValue(district, "GlobalProduction", std::to_string(row.buildingThisMonth));
    setValue(district, "ContractDemand", f.contractDemand);
    // A component built for a supply contract has no rating of its own here.
    if (production::contractKind(row) != 0) return setValue(district, "QualityChange", "");
    // The rating, then its change: a rising (or steady) one in green, a falling one in light red.
    char rating[32];
    std::snprintf(rating, sizeof rating, "%.3f", static_cast<double>(f.quality));
    const std::string change = production::qualityChangeText(f.qualityChange);
    const bool rising = change[0] == '+';
    setValue(district, "QualityChange", std::string(rating) + " " + change,
             rising ? gui::ColourValue::Green : kLightRed);
}

void ProductionLists::showWarning(bool district, const std::string& text, bool withoutOffset) {
    auto& label = need(*m_.sheet_, warningLabel(district));
    if (text.empty()) return label.hide();
    dynamic_cast<gui::TextUser&>(label).setText(text, m_.s_.getFontName(1, 12, withoutOffset), kLightRed);
    label.show();
    m_.s_.fitTextToWidget(&label);
}

std::string ProductionLists::factoryWarningText(const production::FactoryCarFigures& f, std::int64_t target) {
    const production::FactoryWarning w =
        production::factoryWarning(target, f.overall, f.maxOverall, f.government, f.warContract, f.morale);
    return w.word == 0 ? std::string() : m_.s_.formatWord(w.word, std::to_string(w.amount));
}

void ProductionLists::showCityVehicle(const FactoryModCarItem& row, int cityId, int factoryId, std::int64_t capacity) {
    guiGuarded([&] {
        GameData& d = m_.data_;
        const production::FactoryCarFigures f = production::factoryCarFigures(d, row, cityId, factoryId);
        fillVehicleFigures(row, f, false);
        setValue(false, "LocalDemand", std::to_string(f.localDemand));
        setValue(false, "UnfilledDemand", std::to_string(f.unfilledDemand));
        // More capacity than the monthly target first, at the size the player's font offset
        // leaves alone; the factory's own state stands over it.
        const std::string factory = factoryWarningText(f, f.maxMonthBuild);
        if (!factory.empty()) showWarning(false, factory);
        else showWarning(false, capacity > f.maxMonthBuild ? m_.s_.getWord(14779) : std::string(), true);
        // Parts bought in and running short stand over both.
        showBoughtInStock(f.chassisStock, f.engineStock, f.gearboxStock);
    });
}

void ProductionLists::showCitySpeedWarning(const FactoryModCarItem& row, int cityId, int factoryId, int lines,
                                           float expected) {
    guiGuarded([&] {
        const production::FactoryCarFigures f = production::factoryState(m_.data_, row.carId, cityId, factoryId);
        // What the lines set up would make in this factory's condition and under this
        // government; while it is nothing the label keeps what it said.
        const production::FactoryWarning w =
            production::factoryWarning(expected, f.overall, f.maxOverall, f.government, f.warContract, f.morale);
        if (lines != 0 && w.amount != 0 && w.word != 0)
            showWarning(false, m_.s_.formatWord(w.word, std::to_string(w.amount)));
        showBoughtInStock(f.chassisStock, f.engineStock, f.gearboxStock);
    });
}

void ProductionLists::showDistrictVehicle(const FactoryModCarItem& row, const District& factories, bool districtChosen,
                                          std::int64_t target, std::int64_t capacity, bool governmentLimited) {
    guiGuarded([&] {
        GameData& d = m_.data_;
        const production::FactoryCarFigures f = production::districtCarFigures(d, row, factories);
        fillVehicleFigures(row, f, true);
        // Demand in reach of the district's factories needs a district to reach from.
        const std::string error = "Error";
        setValue(true, "LocalDemand", districtChosen ? std::to_string(f.localDemand) : error);
        setValue(true, "UnfilledDemand", districtChosen ? std::to_string(f.unfilledDemand) : error);
        showWarning(true, governmentLimited ? m_.s_.getWord(13947)
                          : capacity > target ? m_.s_.getWord(14779)
                                              : std::string());
    });
}

}  // namespace worldmap
