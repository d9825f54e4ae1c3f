// The vehicle information window of the branch vehicle selector: the picked vehicle's
// sales, ratings with their stars, buyers and technical figures in the player's units. It
// shows values only.
#include <cstdio>
#include <utility>

#include "core/Units.h"
#include "core/VideoConfig.h"
#include "base/TextConversion.h"
#include "data/catalogue/CatalogueRecords.h"
#include "data/core/GameData.h"
#include "data/design/DemographicText.h"
#include "gui/Image.h"
#include "gui/ListItem.h"
#include "gui/TextUser.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "screens/worldmap/WorldMapScreen.h"

namespace worldmap {

using common::guiGuarded;
using common::need;
using common::setText;

namespace {

// The road holding in g with four decimals.
std::string fourDecimals(float v) {
    // The buffer holds 31 characters and the terminator, and snprintf cuts off anything longer, so
    // the returned text is terminated for every value. 0.8125 gives "0.8125", and a value of 1
    // gives "1.0000".
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", static_cast<double>(v));
    return text;
}

// The stars of a whole-number rating 0..100: above 90 five stars, down to above 5 one
// star; otherwise half a star.
const char* carRatingStars(int rating) {
    // The steps must stay in falling order, because the loop returns the first one the rating
    // exceeds. The comparison is strict: 90 is not above 90 and takes "4hstars.dds", 91 takes
    // "5stars.dds", and 5 falls through every step.
    static const std::pair<int, const char*> kSteps[] = {
        {90, "5stars.dds"}, {80, "4hstars.dds"}, {70, "4stars.dds"}, {55, "3hstars.dds"}, {45, "3stars.dds"},
        {35, "2hstars.dds"}, {25, "2stars.dds"}, {15, "1hstars.dds"}, {5, "1stars.dds"},
    };
    for (const auto& [above, picture] : kSteps)
        if (rating > above) return picture;
    // Ratings of 5 or less land here, 0 and negative values among them, so the caller gets a
    // picture name for every number.
    return "hstars.dds";
}

}  // namespace

// createGUI calls this while it builds a visit's sheet. Both buttons lead to the same window, and
// the flag fixed at binding time tells showCarInfoWindow which vehicle selector to read the pick
// from.
void WorldMapScreen::bindCarInfoWindow() {
    gui::Sheet& sh = *sheet_;
    // The window's and its two buttons' words come with the map's texts.
    guiGuarded([&] {
        for (const char* b : {"Button_ModBranch_SellFor_Check", "Button_ModBranch_SellFor_Check_District"}) {
            // The name is wrapped in a std::string so that the characters are compared; two const
            // char pointers would be compared by address.
            const bool district = std::string(b) != "Button_ModBranch_SellFor_Check";
            need(sh, b).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK,
                                              [this, district](const gui::EventArgs&) { showCarInfoWindow(district); });
        }
    });
}

// Works out every text and rating first and then writes them into the window in two loops. To add
// a figure, add an entry to one of the tables; its widget must exist in Window_ViewCar_Info.
void WorldMapScreen::showCarInfoWindow(bool district) {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        // The index counts into the vector carsOf returns for the same flag, so both calls must be
        // given the same district value. A negative index means no vehicle is picked, and the
        // player gets a message instead of the window.
        const int index = branchCarRecordIndex(district);
        if (index < 0) {
            auto& w = need<gui::Window>(sh, "Win_Design_Error");
            common::setTitle(s_, w, s_.getWord(1221));
            setText(s_, need(w, "Label_Win_Design_Error"), s_.getWord(1807));
            s_.fitTextToWidget(&w);
            common::showWindow(w);
            s_.playSound("Error");
            return;
        }
        CarInfoStruct car;
        // The selector's record serves only to find the carId; the figures shown are read from the
        // game data on each opening.
        const std::vector<BranchCarStruct>& cars = carsOf(district);
        if (index < static_cast<int>(cars.size())) data_.reteiveEntireCarData(cars[static_cast<size_t>(index)].carId, car);
        // In the player's units, as every screen shows them.
        const UnitSettings& chosen = s_.settings().units;
        const WordLookup lookup = [this](int id) { return s_.getWord(id); };
        // Shortens the calls that convert one value. Acceleration calls convertUnits directly
        // further down, because it passes two figures, where this helper fixes the second at 0.
        auto units = [&](int kind, const char* unit, float value) {
            return convertUnits(chosen, lookup, kind, unit, value, 0, false);
        };
        const std::string rpm = std::to_string(car.Spec_RPM);
        std::string engine;
        // With displacement the text is the converted size, a blank, then fuel type, layout and
        // cylinders joined as stored; without it, layout and cylinders alone.
        if (car.engineUsesDisplacement >= 1)
            engine = units(7, "cc", static_cast<float>(car.engineSize_cc)) + " " + car.engineFueltype +
                     car.engineLayout + car.engineCylinders;
        else
            engine = car.engineLayout + car.engineCylinders;
        // Each name is the middle part of two widget names: "Luxury" leads to
        // Label_ViewCarInfo_Rating_LuxuryVAL and Image_ViewCarInfo_Rating_Luxury. A new entry
        // therefore needs both widgets in the window.
        const std::pair<const char*, int> ratings[] = {
            {"Overall", car.Rating_Overall},   {"Performance", car.Rating_Performance},
            {"Drivability", car.Rating_Drivability}, {"Luxury", car.Rating_Luxury},
            {"Safety", car.Rating_Safety},     {"Fuel", car.Rating_Fuel},
            {"Power", car.Rating_Power},       {"Cargo", car.Rating_Cargo},
            {"Quality", car.Rating_Quality},   {"Dependability", car.Rating_Dependability},
            {"SpecType", car.CarTypeRating}};
        auto word = [this](int id) { return s_.getWord(id); };
        // Pairs of widget name and finished text. The unit cost adds rebadgeBuyPriceTotal to the
        // vehicle's own cost, and the braking label follows the chosen speed unit while the
        // distance is converted on its own. An acceleration figure of exactly 0 shows a word
        // instead of a converted time.
        const std::pair<std::string, std::string> texts[] = {
            {"Label_ViewCarInfo_SoldLastMonthVAL", std::to_string(car.sold_last_month) + s_.getWord(634)},
            {"Label_ViewCarInfo_SalesYTDVAL", std::to_string(car.year_to_date) + s_.getWord(634)},
            {"Label_ViewCarInfo_SoldLastYearVAL", std::to_string(car.sold_last_year) + s_.getWord(634)},
            {"Label_ViewCarInfo_ProfitVAL", money(car.profit)},
            {"Label_ViewCarInfo_UnitCostVAL", money(car.unitcost + car.rebadgeBuyPriceTotal)},
            {"Label_VehicleSpecView_Rating_DemographicsVAL",
             getDemographicText(1, car.DemoAge, word) + " " + getDemographicText(2, car.DemoGender, word) + " " +
                 getDemographicText(3, car.DemoIncome, word)},
            // The designer stores a vehicle's sizes in inches, as every other window reads them.
            {"Label_ViewCarInfo_LengthVAL", units(5, "in", car.Spec_Length)},
            {"Label_ViewCarInfo_WidthVAL", units(5, "in", car.Spec_Width)},
            {"Label_ViewCarInfo_HeightVAL", units(5, "in", car.Spec_Height)},
            {"Label_ViewCarInfo_WeightVAL", units(4, "kg", static_cast<float>(car.Spec_Weight))},
            {"Label_ViewCarInfo_CargoVAL", units(6, "L", car.Spec_Cargo)},
            {"Label_ViewCarInfo_TrannyVAL", s_.formatWord(1478, car.gearboxGears) + " " + car.gearboxType},
            {"Label_ViewCarInfo_HPVAL", units(2, "hp", static_cast<float>(car.Spec_HP)) + " @" + rpm + " RPMs"},
            {"Label_ViewCarInfo_TorqueVAL",
             units(3, "ft-lbs", static_cast<float>(car.Spec_Torque)) + " @ " + rpm + " RPMs"},
            {"Label_ViewCarInfo_FuelVAL", s_.getWord(12562) + ": " + units(1, "mpg", car.Spec_Fuel)},
            {"Label_ViewCarInfo_TopSpeedVAL", units(8, "km/h", static_cast<float>(car.Spec_TopSpeed))},
            {"Label_ViewCarInfo_TowVAL", units(4, "kg", static_cast<float>(car.Spec_Towing))},
            {"Label_ViewCarInfo_RoadholdVAL", fourDecimals(car.Spec_LateralG) + "g"},
            {"Label_ViewCarInfo_BreakingVAL",
             std::string(chosen.speed == "mph" ? "60-0: " : "100-0: ") + units(10, "ft", car.Spec_Braking)},
            {"Label_ViewCarInfo_AccelVAL",
             car.Spec_AccellerationSix == 0
                 ? s_.getWord(2361)
                 : convertUnits(chosen, lookup, 9, "", car.Spec_AccellerationHund, car.Spec_AccellerationSix, false)}};
        auto& w = need<gui::Window>(sh, "Window_ViewCar_Info");
        for (const auto& [name, text] : texts) setText(s_, need(w, name), text);
        for (const auto& [name, rating] : ratings) {
            setText(s_, need(w, std::string("Label_ViewCarInfo_Rating_") + name + "VAL"), s_.formatWord(2339, rating));
            need<gui::Image>(w, std::string("Image_ViewCarInfo_Rating_") + name).setImage(carRatingStars(rating));
        }
        // A long engine description keeps the plain size rather than the player's larger one.
        auto& engineLabel = dynamic_cast<gui::TextUser&>(need(w, "Label_ViewCarInfo_EngineVAL"));
        // The sum passes 26 once cylinders, layout and fuel type together have 18 characters or
        // more: 17 + 9 is 26 and keeps the player's size, 18 + 9 is 27 and turns plain on. Engines
        // without displacement have the shorter text and never take the plain size.
        const bool plain = car.engineUsesDisplacement >= 1 &&
                           car.engineCylinders.size() + car.engineLayout.size() + car.engineFueltype.size() + 9 > 26;
        engineLabel.setText(engine, s_.getFontName(1, 12, plain), gui::ColourValue::White);
        // The second argument leaves the window where the player's own layout put it. The texts
        // are fitted last, once every label has its final words.
        common::showWindow(w, !customLayout());
        s_.fitTextToWidget(&w);
    });
}

}  // namespace worldmap
