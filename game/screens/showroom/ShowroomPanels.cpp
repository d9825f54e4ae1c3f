// The showroom's side panels: the player's finished designs a hundred to a page, the design
// on show with its figures in the player's units and its racing and award counts,
// its sales history by year or by month, the two panel switches and the close buttons.
#include <fmt/format.h>

#include "app/GuiTextFitting.h"
#include "core/Units.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "data/design/EngineLayoutText.h"
#include "data/reports/ShowroomPages.h"
#include "gui/CheckBox.h"
#include "gui/List.h"
#include "gui/ListItem.h"
#include "gui/ScrollBar.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "screens/showroom/ShowroomScreen.h"

namespace showroom {

using common::need;

namespace {

// The racing labels: the word holding the count, and the order the counts are read in.
const std::pair<const char*, int> kRacingLabels[] = {{"Label_RacingAwards_RacingWins", 2516},
                                                     {"Label_RacingAwards_RacingChampionships", 2517},
                                                     {"Label_RacingAwards_RegionalAwards", 2520},
                                                     {"Label_RacingAwards_GlobalAwards", 2536},
                                                     {"Label_RacingAwards_BestOfAwards", 2537}};

}  // namespace

// Finds the design by its found field, not by its place in vehicleList_, so selectedIndex_ has to
// hold the same numbering. With nothing chosen, or no match, the caller gets a default record
// rather than an error; onGraphClicked therefore tests Car_ID before it uses the result.
CarInfoStruct ShowroomScreen::shownRecord() const {
    for (const CarInfoStruct& car : vehicleList_)
        if (car.found == selectedIndex_) return car;
    return CarInfoStruct{};
}

// Rebuilds the list widget from vehicleList_ for the current page alone and then refreshes the
// page label. It reads no data from the save, so the caller must have filled vehicleList_ and
// vehicleListPageCount_ first.
void ShowroomScreen::fillVehicleList() {
    gui::Sheet& sh = *sheet_;
    auto& list = need<gui::List>(sh, "List_VehicleList");
    list.clearItems();
    s_.pumpWindowMessage();
    const std::string mono = s_.getFontName(2, 12);
    // Pages count from 1, so page 1 starts at index 0 and, with a hundred rows to a page, page 3
    // starts at 200. The loop also stops at the end of the vector, which leaves the last page
    // short.
    const std::size_t first = static_cast<std::size_t>(vehicleListPage_ - 1) * kVehicleRowsPerPage;
    for (std::size_t i = first; i < vehicleList_.size() && i < first + kVehicleRowsPerPage; ++i) {
        const CarInfoStruct& car = vehicleList_[i];
        const std::string row = std::to_string(car.YearBuilt) + "  " + car.Trim + "  " + car.Name + "  ";
        if (gui::Widget* item = list.createTextItem({gui::TextSegment(mono, gui::ColourValue::White, row)}))
            common::forwardListItemWheel(*item);
    }
    s_.pumpWindowMessage();
    updateListHorizontalScroll(&list);
    if (gui::VScrollBar* bar = list.getVScrollBar()) bar->setButtonScrollPercent(0.17f);
    showListHorizontalScrollIfNeeded(&list);
    setLabel("Label_VehicleList_Page", s_.formatWord(13812, vehicleListPage_, vehicleListPageCount_));
    s_.fitTextToWidget(&need(sh, "Label_VehicleList_Page"));
}

// turnedPage keeps the result between 1 and the page count, so a press at either end fills the
// same page again. selectedIndex_ is left alone: the design on show stays while the player leafs
// through.
void ShowroomScreen::onVehicleListPageTurned(const std::string& widget) {
    vehicleListPage_ = turnedPage(widget, "Button_VehicleList_PageRight", "Button_VehicleList_PageLeft", vehicleListPage_,
                                  vehicleListPageCount_);
    fillVehicleList();
}

// Runs on a change in the list and carries the choice to everything that depends on it: the index,
// the tutorial, the body, the figures, the award counts and the sales. The index must be set
// before shownRecord is called.
void ShowroomScreen::onVehicleListSelection() {
    gui::Sheet& sh = *sheet_;
    const std::vector<gui::ListItem*> selection = need<gui::List>(sh, "List_VehicleList").getSelection();
    // The list allows its row to be unselected; an empty selection leaves the design on show as it
    // was.
    if (selection.empty()) return;
    const int row = selection.front()->getIndex();
    // Turns a row on the page into a position in the whole list. Row 5 on page 3, at a hundred
    // rows a page, gives 5 + 300 - 100 = 205.
    selectedIndex_ = row + static_cast<std::int64_t>(vehicleListPage_) * kVehicleRowsPerPage - kVehicleRowsPerPage;
    const CarInfoStruct car = shownRecord();
    // The step moves on only from the list step, so choosing a second design does not play the
    // voice again.
    if (tutorialRunning_ && tutorialStep_ == kTutorialListStep) tutorialTo(kTutorialChosenStep, "TA_Showroom-3.ogg");
    // The body builder is an optional hook. Without one the design counts as built, and no error
    // window appears.
    const bool built = buildBody_ ? buildBody_(car.Car_ID) : true;
    fillVehicleFigures(car);
    // The zeros are what the labels show when no save is open. The order of the five counts must
    // match kRacingLabels, which is walked with the same index.
    int counts[5] = {0, 0, 0, 0, 0};
    if (data_.isOpen())
        reports::getRacingAndAwardsHistoryForVehicle(data_, car.Car_ID, counts[0], counts[1], counts[2], counts[3], counts[4]);
    setLabel("Label_ViewCarInfo_RacingAwards", s_.getWord(2513), 14, true);
    for (int i = 0; i < 5; ++i) setLabel(kRacingLabels[i].first, s_.formatWord(kRacingLabels[i].second, counts[i]), 12, true);
    fillSalesHistory(car.Car_ID, true);
    if (built) {
        if (alignFloor_) alignFloor_();
    } else {
        // A design kept without a body still shows its figures.
        auto& w = need<gui::Window>(sh, "Win_Design_Error");
        common::setTitle(s_, w, s_.getWord(1221));
        place("Win_Design_Error", true);
        setLabel("Label_Win_Design_Error", s_.getWord(2409));
        s_.fitTextToWidget(&w);
    }
    refreshInfoPanels();
    // The fitting comes last because it has to work on the texts set above.
    for (const char* panel : {"Panel_ViewCarInfo_Main", "Panel_HIstory_Main", "Panel_VehicleListLeft"})
        s_.fitTextToWidget(&need(sh, panel));
}

void ShowroomScreen::fillVehicleFigures(const CarInfoStruct& car) {
    const UnitSettings& chosen = s_.settings().units;
    const WordLookup lookup = [this](int id) { return s_.getWord(id); };
    // Only the acceleration row passes a second value; the other rows leave it at 0.
    auto units = [&](int kind, const char* unit, float value, float second = 0) {
        return convertUnits(chosen, lookup, kind, unit, value, second, false);
    };
    // The figures are at 80 % of the engine's top revolutions, the torque at half of that.
    const std::string powerRpm = std::to_string(static_cast<long long>(car.Spec_RPM * 0.8));
    // Both casts cut the fraction instead of rounding: 5501 revolutions give 4400.8, shown as
    // 4400, and 2200.4, shown as 2200.
    const std::string torqueRpm = std::to_string(static_cast<long long>(car.Spec_RPM * 0.8 * 0.5));
    // A long engine description keeps the plain size, a longer one a smaller size.
    std::string engine = car.engineLayout + " " + car.engineCylinders;
    int engineSize = 12;
    bool engineWithoutOffset = false;
    if (car.engineUsesDisplacement >= 1) {
        // The length is reckoned from the parts, not measured on the finished text. A result of 27
        // to 32 keeps size 12 but drops the offset; from 33 on the size also falls to 10.
        const std::size_t n = car.engineCylinders.size() + car.engineLayout.size() + car.engineFueltype.size() + 9;
        engine = units(7, "cc", static_cast<float>(car.engineSize_cc)) + " " + car.engineFueltype + " " +
                 layoutWithCylinders(car.engineLayout, car.engineCylinders);
        engineSize = n > 32 ? 10 : 12;
        engineWithoutOffset = n > 26;
    }
    struct Row {
        const char* label;
        std::string text;
        bool withoutOffset;
        int size = 12;
    };
    // Braking and acceleration figures of zero or less show word 2361 instead of a converted
    // value. The braking prefix follows the chosen speed unit: "mph" gives 60-0, any other unit
    // 100-0.
    const Row rows[] = {
        {"Label_ViewCarInfo_LengthVAL", units(5, "in", car.Spec_Length), false},
        {"Label_ViewCarInfo_WidthVAL", units(5, "in", car.Spec_Width), false},
        {"Label_ViewCarInfo_HeightVAL", units(5, "in", car.Spec_Height), false},
        {"Label_ViewCarInfo_WeightVAL", units(4, "kg", static_cast<float>(car.Spec_Weight)), false},
        {"Label_ViewCarInfo_CargoVAL", units(6, "L", car.Spec_Cargo), false},
        {"Label_ViewCarInfo_EngineVAL", engine, engineWithoutOffset, engineSize},
        {"Label_ViewCarInfo_TrannyVAL", s_.formatWord(1478, car.gearboxGears) + " " + car.gearboxType, false},
        {"Label_ViewCarInfo_HPVAL", units(2, "hp", static_cast<float>(car.Spec_HP)) + " @ " + powerRpm + "RPMs", true},
        {"Label_ViewCarInfo_TorqueVAL", units(3, "ft-lbs", static_cast<float>(car.Spec_Torque)) + " @ " + torqueRpm + "RPMs",
         true},
        {"Label_ViewCarInfo_FuelVAL", s_.getWord(12562) + ": " + units(1, "mpg", car.Spec_Fuel), true},
        {"Label_ViewCarInfo_TopSpeedVAL", units(8, "km/h", static_cast<float>(car.Spec_TopSpeed)), false},
        {"Label_ViewCarInfo_TowVAL", units(4, "kg", static_cast<float>(car.Spec_Towing)), false},
        {"Label_ViewCarInfo_RoadholdVAL", fmt::format("{0:.4f}", car.Spec_LateralG) + "g", false},
        {"Label_ViewCarInfo_BreakingVAL",
         car.Spec_Braking <= 0 ? s_.getWord(2361)
                               : std::string(chosen.speed == "mph" ? "60-0 " : "100-0 ") + units(10, "ft", car.Spec_Braking),
         false},
        {"Label_ViewCarInfo_AccelVAL",
         car.Spec_AccellerationHund <= 0 ? s_.getWord(2361)
                                         : units(9, "", car.Spec_AccellerationHund, car.Spec_AccellerationSix),
         true}};
    for (const Row& r : rows) setLabel(r.label, r.text, r.size, r.withoutOffset);
}

// Refills the history list and its summary labels for one vehicle. With no save open the record
// list is empty, which leaves the heading row, a total of 0 and an average of 0.
void ShowroomScreen::fillSalesHistory(int carId, bool yearly) {
    gui::Sheet& sh = *sheet_;
    auto& list = need<gui::List>(sh, "List_History");
    list.clearItems();
    const std::string mono = s_.getFontName(2, 12);
    // Headings and records pass through the same padding in the same font, which keeps the two
    // columns in line.
    auto addRow = [&](const std::string& first, const std::string& second) {
        const std::string row = s_.padTextToWidth(first, 7, mono) + "  " + s_.padTextToWidth(second, 12, mono) + "  ";
        if (gui::Widget* item = list.createTextItem({gui::TextSegment(mono, gui::ColourValue::White, row)}))
            common::forwardListItemWheel(*item);
    };
    addRow(s_.getWord(2246), s_.getWord(719));
    const std::list<SalesHistoryEntry> records =
        data_.isOpen() ? data_.getHistoricSalesList(carId, yearly) : std::list<SalesHistoryEntry>();
    s_.pumpWindowMessage();
    std::int64_t total = 0;
    for (const SalesHistoryEntry& e : records) {
        addRow(std::to_string(e.month) + "\\" + std::to_string(e.year), std::to_string(e.sales));
        total += e.sales;
        // Each record overwrites this label, so the rank left showing belongs to the last record
        // in the list.
        setLabel("Label_History_RankVAL", s_.formatWord(2252, e.salesRank, e.rankedCount));
    }
    s_.pumpWindowMessage();
    fitListScrollBars(&list, 9, static_cast<float>(records.size()));
    setLabel("Label_History_TotalSalesVAL", addThousandsSeparators(std::to_string(total)));
    // The caption follows the period, and the figure is sales per listed record: 1000 sales over 3
    // records show 333. The test for an empty list also prevents a division by zero.
    setLabel("Label_History_AvgSales", s_.getWord(yearly ? 2249 : 2250));
    // The average drops the remainder.
    setLabel("Label_History_AvgSalesVAL",
             records.empty() ? "0" : std::to_string(static_cast<unsigned long long>(total) / records.size()));
}

void ShowroomScreen::onSalesHistoryClicked(const std::string& b) {
    if (selectedIndex_ < 0) return;
    const CarInfoStruct car = shownRecord();
    gui::Sheet& sh = *sheet_;
    if (b == "Button_MonthlyHIstory" || b == "Button_YearlyHIstory") {
        const bool yearly = b == "Button_YearlyHIstory";
        // One chart button shows at a time, matching the period listed, since onGraphClicked tells
        // a yearly chart from a monthly one by the button's name.
        need(sh, "Button_History_TotalSales_Year_Graph").setVisible(yearly);
        need(sh, "Button_History_TotalSales_Month_Graph").setVisible(!yearly);
        fillSalesHistory(car.Car_ID, yearly);
    }
    s_.fitTextToWidget(&need(sh, "Panel_HIstory_Main"));
}

// An information panel shows only if its box is ticked and the vehicle list is open. Both the
// boxes' change handlers and a new selection come through here, which keeps the rule in one place.
void ShowroomScreen::refreshInfoPanels() {
    gui::Sheet& sh = *sheet_;
    const bool listShown = need(sh, "Panel_VehicleListLeft").getVisible();
    need(sh, "Panel_ViewCarInfo_Main").setVisible(need<gui::CheckBox>(sh, "CheckBox_Specs").getChecked() && listShown);
    need(sh, "Panel_HIstory_Main").setVisible(need<gui::CheckBox>(sh, "CheckBox_SalesHistory").getChecked() && listShown);
}

void ShowroomScreen::onPanelCloseClicked(const std::string& b) {
    gui::Sheet& sh = *sheet_;
    if (b == "Button_Close_VehiclePanel") {
        // The panels are hidden directly and the boxes keep their ticks, so the next selection
        // with the list open brings back the ticked panels.
        for (const char* panel : {"Panel_VehicleListLeft", "Panel_ViewCarInfo_Main", "Panel_HIstory_Main"})
            need(sh, panel).hide();
        // tutorialRunning_ stays set: opening the list again takes the tutorial back to its list
        // step, and leaving the room still marks it finished.
        if (tutorialRunning_) {
            tutorialStep_ = 0;
            showTutorialStep(-1);
        }
    } else if (b == "Button_Close_ViewCarInfo") {
        // Clearing the box is enough, as its change handler calls refreshInfoPanels, which hides
        // the panel. Hiding the panel directly would leave the box ticked and out of step.
        need<gui::CheckBox>(sh, "CheckBox_Specs").setChecked(false);
    } else if (b == "Button_Close_HIstoryPanel") {
        need<gui::CheckBox>(sh, "CheckBox_SalesHistory").setChecked(false);
    }
}

}  // namespace showroom
