// The component designers' test vehicle: the design in hand with the picked (or made-up)
// other parts, random vehicle sliders around the type's wishes, and its figures and
// ratings shown in the test ratings window. The figures come from data/design.
#include <algorithm>
#include <cmath>

#include "core/Units.h"
#include "app/GuiTextFitting.h"
#include "core/WordFormat.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "data/design/BodySizeAndAero.h"
#include "data/design/VehicleTestRatings.h"
#include "gui/ComboBox.h"
#include "gui/List.h"
#include "gui/ListItem.h"
#include "gui/ScrollBar.h"
#include "gui/TextUser.h"
#include "gui/WidgetDesc.h"
#include "gui/Window.h"
#include "screens/studio/AssistedDesigns.h"
#include "screens/studio/DesignPicks.h"
#include "screens/studio/DesignerPanels.h"
#include "screens/studio/RatingStars.h"
#include "screens/studio/StudioScreen.h"
#include "screens/studio/StudioServices.h"
#include "screens/studio/StudioSheet.h"
#include "screens/studio/VehicleDesigner.h"

namespace studio {

namespace {

// The arrays of three in this block share one index: 0 chassis, 1 engine, 2 gearbox.
// runVehicleTest turns the clicked button's place here into the designer number and takes the type
// combo at the same place, and bindVehicleTest pairs button and panel the same way. An entry moved
// in one array must move in the others, or a test would read another designer's vehicle type.
const char* const kEstimateButtons[3] = {"Button_Design_Chassis_EstimateVehicle_ESTIMATE",
                                         "Button_Design_Engine_EstimateVehicle_ESTIMATE",
                                         "Button_Design_Gearbox_EstimateVehicle_ESTIMATE"};
const char* const kLeftPanels[3] = {"Panel_VehicleAndComponentsDesignLeft_Chassis",
                                    "Panel_VehicleAndComponentsDesignLeft_Engine",
                                    "Panel_VehicleAndComponentsDesignLeft_Gearbox"};
// The combo of the designer under test supplies the vehicle type for the whole test: the made-up
// parts, the vehicle sliders and the body lookup all go by its text.
const char* const kTypeCombos[3] = {"Combo_Design_Chassis_EstimateVehicleTypeSelect",
                                    "Combo_Design_Engine_EstimateVehicleTypeSelect",
                                    "Combo_Design_Gearbox_EstimateVehicleTypeSelect"};

// The vehicle designer's 21 sliders in the order their values are drawn.
const char* const kVehicleSliders[21] = {
    "HScrollBar_Design_Car_Inter_Style",        "HScrollBar_Design_Car_Inter_Innovation",
    "HScrollBar_Design_Car_Inter_Lux",          "HScrollBar_Design_Car_Inter_Comf",
    "HScrollBar_Design_Car_Inter_Safe",         "HScrollBar_Design_Car_Inter_Tech",
    "HScrollBar_Design_Car_Materials_MatQual",  "HScrollBar_Design_Car_Matieral_InterQual",
    "HScrollBar_Design_Car_Matieral_PaintQual", "HScrollBar_Design_Car_Matieral_ManuTech",
    "HScrollBar_Design_Car_Design_Style",       "HScrollBar_Design_Car_Design_Lux",
    "HScrollBar_Design_Car_Design_Safety",      "HScrollBar_Design_Car_Design_Cargo",
    "HScrollBar_Design_Car_Design_Dependability", "HScrollBar_Design_Car_Test_Demo",
    "HScrollBar_Design_Car_Test_Performance",   "HScrollBar_Design_Car_Test_FuelEcon",
    "HScrollBar_Design_Car_Test_Comfort",       "HScrollBar_Design_Car_Test_Ulitity",
    "HScrollBar_Design_Car_Test_Reliablity"};

// The rating rows' star images, in the order the test's values come.
const char* const kRatingStems[13] = {"LuxuryRating",      "SafetyRate",        "PowerRate",     "FuelRating",
                                      "CargoRating",       "PerformanceRating", "DrivabilityRating",
                                      "DependabilityRating", "QualityRating",   "DesignReq",     "ManuReq",
                                      "SpecificRating",    "OverallRating"};

}  // namespace

// ---- binding ----

void DesignPicks::bindVehicleTest(AssistedDesigns* assisted, StudioScreen* screen) {
    // Both pointers are kept for later tests and not owned here, so what they point to must
    // outlive this object. Either may be null: the engine step and the end of showVehicleTest
    // check before using them.
    assisted_ = assisted;
    screen_ = screen;
    // The sheet carries no test button, nor do the layouts kept from it: each is made at the
    // foot of its estimate panel.
    for (int k = 0; k < 3; ++k) {
        // A button found by name is kept, so one that is already on the sheet is not made twice.
        // This loop has to come first, because the loops below look up all three buttons by name
        // to set their text and handlers.
        if (sheet_.findWidget(kEstimateButtons[k], false)) continue;
        gui::WidgetDesc desc;
        desc.className = "Button";
        desc.name = kEstimateButtons[k];
        desc.rect = gui::Rect(6, 176, 184, 28);
        need(sheet_, kLeftPanels[k]).createChild(desc);
    }
    for (const char* b : kEstimateButtons) setText(s_, need(sheet_, b), s_.getWord(487));
    need<gui::Window>(sheet_, "Win_Design_Car_TestRatings")
        .setTitleBarText(s_.getWord(30500), s_.getFontName(1, 14), gui::ColourValue::White);
    // One handler body serves the three buttons and the refresh button as well: it passes on the
    // clicked widget's name, and runVehicleTest decides from that name what to do.
    for (const char* b : kEstimateButtons)
        need(sheet_, b).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, [this](const gui::EventArgs& a) {
            guiGuarded([&] { runVehicleTest(a.widget->getName()); });
        });
    need(sheet_, "Button_Design_Car_TestRating_Refresh")
        .addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, [this](const gui::EventArgs& a) {
            guiGuarded([&] { runVehicleTest(a.widget->getName()); });
        });
    // A cleared pick shows "none" in the designers and empties its slot, a part made up by an
    // earlier test as well: the next test makes a new one.
    const std::pair<const char*, int> cancels[] = {{"Button_Design_Engine_EstimateVehicle_SelectChassis_Cancel", 0},
                                                   {"Button_Design_Gearbox_EstimateVehicle_SelectChassis_Cancel", 0},
                                                   {"Button_Design_Gearbox_EstimateVehicle_SelectEngine_Cancel", 1},
                                                   {"Button_Design_Chassis_EstimateVehicle_SelectEngine_Cancel", 1},
                                                   {"Button_Design_Chassis_EstimateVehicle_SelectGearbox_Cancel", 2},
                                                   {"Button_Design_Engine_EstimateVehicle_SelectGearbox_Cancel", 2}};
    // The number beside each button is the slot it empties, again 0 chassis, 1 engine, 2 gearbox.
    // Each lambda takes its own copy of k by an init capture, since k is a structured binding that
    // belongs to this loop. Only the ID is set to -1; the rest of the old record stays in place
    // until the next test replaces it whole.
    for (const auto& [button, k] : cancels)
        need(sheet_, button).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, [this, k = k](const gui::EventArgs& a) {
            guiGuarded([&] {
                designers_.cancelEstimateVehiclePick(a.widget->getName());
                if (k == 0) estimateVehicleChassis.Chassis_ID = -1;
                if (k == 1) estimateVehicleEngine.Engine_ID = -1;
                if (k == 2) estimateVehicleGearbox.Gearbox_ID = -1;
            });
        });
}

// ---- the designs in hand as records ----

ChassisRecord DesignPicks::chassisInHand(bool estimated) {
    // The choices come from the designer's widgets as they stand now, while the figures come from
    // the last estimate. The caller must therefore run estimateChassisDesign just before, or the
    // record would pair new choices with old figures. The engine and gearbox versions below rely
    // on the same order. The estimated flag changes nothing but the name.
    const ChassisSliders c = designers_.gatherChassisDesign();
    const ChassisEstimate& x = designers_.lastChassisEstimate();
    ChassisRecord r;
    // An ID of -2 means the slot is filled by a design that came from the designer's widgets. It
    // differs from the -1 of an empty slot, so a made-up part counts as held and stays the same
    // from test to test until its pick is cleared.
    r.Chassis_ID = -2;
    r.Name = s_.getWord(estimated ? 12727 : 12723);
    r.Unit_Manu_Cost = x.unitCost;
    r.ChassisLengthCM = x.length, r.ChassisWidthCM = x.width, r.ChassisWeightKG = x.weight;
    r.ChassisMaxEngineLength = x.maxEngineLength, r.ChassisMaxEngineWidth = x.maxEngineWidth;
    r.Drivetrain = c.Drivetrain, r.Frame_Type = c.Frame_Type;
    // The design in hand names its rear suspension alone, which serves both ends.
    r.suspension = c.Rr_Suspension;
    r.Overall_Strength = x.strengthRating, r.Overall_Comfort = x.comfortRating,
    r.Overall_Performance = x.performanceRating;
    r.Overall_Dependabilty = x.dependabilityRating, r.Overall = x.overall;
    // The static ratings start out equal to the current ones, as both are taken from the same
    // estimate.
    r.StaticOverallPerformance = x.performanceRating, r.StaticOverallDependabilty = x.dependabilityRating;
    r.StaticOverallStrength = x.strengthRating, r.StaticOverallComfort = x.comfortRating;
    // The freedom left, 10 less the manufacturing need, as the estimate vehicle carries it.
    r.Req_Manu = static_cast<int>(x.manuFree);
    // Returned by value, so the caller can still alter its copy, as the made-up chassis does with
    // its engine limits.
    return r;
}

EngineRecord DesignPicks::engineInHand(bool estimated) {
    // Call estimateEngineDesign first: layout, cylinders, valves, fuel and induction are read from
    // the widgets now, but size, power and ratings are those of the last estimate.
    const EngineSliders e = designers_.gatherEngineDesign();
    const EngineEstimate& x = designers_.lastEngineEstimate();
    EngineRecord r;
    r.Engine_ID = -2;
    r.Name = s_.getWord(estimated ? 12724 : 12726);
    r.unitcost = x.unitCost;
    r.size_cc = x.displacement, r.weight = x.weight, r.length = x.length, r.width = x.width;
    r.Cylinders = e.Cylinders, r.Layout = e.Layout;
    // A powerless engine goes into the test with one horsepower, so no figure divides by zero.
    r.hp = x.hp == 0 ? 1 : x.hp, r.rpm = x.rpm, r.torque = x.torque, r.fuelmilage = x.mpg;
    r.StaticengineFuelEco = r.engineFuelEco = x.fuelRating;
    r.StaticengineReliability = r.engineReliability = x.dependabilityRating;
    r.StaticenginePower = r.enginePower = x.powerRating;
    r.StaticRating_Smooth = r.Rating_Smooth = x.smoothnessRating;
    r.overallRating = x.overallRating, r.UsesDisplacement = e.DisplacementUseage, r.manureq = x.manuReq;
    r.Valve = e.Valve, r.Fueltype = e.Fueltype, r.Induction = e.Induction;
    return r;
}

GearboxRecord DesignPicks::gearboxInHand(bool estimated) {
    // Call estimateGearboxDesign first: gears, type, ratios and slider values are read from the
    // widgets now, but weight, cost, ratings and the torque limit are those of the last estimate.
    const GearboxSliders g = designers_.gatherGearboxDesign();
    const GearboxEstimate& x = designers_.lastGearboxEstimate();
    GearboxRecord r;
    r.Gearbox_ID = -2;
    r.Name = s_.getWord(estimated ? 12722 : 12725);
    r.Manu_Cost = x.unitCost;
    r.Gears = g.Gears, r.GearboxType = g.GearboxType;
    // The options read as a stored design shows them.
    auto yesNo = [this](int set) { return s_.getWord(set ? 1474 : 1475); };
    r.Reverse = yesNo(g.Reverse), r.Overdrive = yesNo(g.Overdrive), r.Limited = yesNo(g.Limited),
    r.Transaxle = yesNo(g.Transaxle);
    r.LoRatio = g.LoRatio, r.HiRatio = g.HiRatio, r.TorqueInputRatio = g.TorqueInputRatio, r.Weight = x.weight;
    r.StaticPowerRating = r.PowerRating = x.power;
    r.StaticFuelRating = r.FuelRating = x.fuel;
    r.StaticPerformanceRating = r.PerformanceRating = x.performance;
    r.StaticReliabiltyRating = r.ReliabiltyRating = x.reliability;
    r.StaticComfortRating = r.ComfortRating = x.comfort;
    r.OverallRating = x.overall, r.Manu_Req = x.manuReqShown, r.MaxTorqueInput = x.maxTorque;
    r.GB_Weight = g.GB_Weight, r.GB_Complexity = g.GB_Complexity, r.GB_Smoothness = g.GB_Smoothness,
    r.GB_Comfort = g.GB_Comfort, r.GB_Fuel = g.GB_Fuel, r.GB_Performance = g.GB_Performance, r.GB_Costs = g.GB_Costs,
    r.GB_DesignCosts = g.GB_DesignCosts;
    return r;
}

// ---- the test ----

void DesignPicks::runVehicleTest(const std::string& button) {
    // The callback is optional and is tested before each use. These four groups are handled before
    // the test looks up any widget; group 12 follows in showVehicleTest, just before the results
    // window is shown.
    if (initWindowGroup_)
        for (unsigned g : {7u, 6u, 5u, 4u}) initWindowGroup_(g);
    // Refresh does no testing of its own. It finds the first visible design panel, in the order
    // chassis, engine, gearbox, and fires a click on that panel's estimate button, which comes
    // back into this method under the estimate button's name. With none of the panels visible it
    // does nothing.
    if (button == "Button_Design_Car_TestRating_Refresh") {
        const std::pair<const char*, int> panels[3] = {
            {"Panel_Design_Chassis", 0}, {"Panel_Design_Engine", 1}, {"Panel_Design_GearBox", 2}};
        for (const auto& [panel, k] : panels)
            if (need(sheet_, panel).getVisible()) {
                gui::Widget& estimate = need(sheet_, kEstimateButtons[k]);
                gui::EventArgs args;
                // The widget must be set by hand here, because the click handler takes the
                // button's name from it.
                args.widget = &estimate;
                args.button = gui::MB_Left;
                estimate.fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK, args);
                return;
            }
        return;
    }
    int designer = -1;
    for (int k = 0; k < 3; ++k)
        if (button == kEstimateButtons[k]) designer = k;
    // A name that matches none of the three buttons ends the test before any slot or slider is
    // changed.
    if (designer < 0) return;

    // The design in hand fills its own slot.
    designers_.programmaticSliderUpdate = false;
    // The comma runs the estimate first and fills the slot second, which the record functions
    // need. Filling the slot here also gives it an ID of -2, so the make-up step for this kind is
    // skipped below and the player's own sliders in the designer under test are left alone. This
    // slot is refilled on every test, even if it held a picked part.
    if (designer == 0) designers_.estimateChassisDesign(), estimateVehicleChassis = chassisInHand(true);
    if (designer == 1) designers_.estimateEngineDesign(), holdTestEngine(engineInHand(true));
    if (designer == 2) designers_.estimateGearboxDesign(), estimateVehicleGearbox = gearboxInHand(true);
    const std::string typeName = need<gui::ComboBox>(sheet_, kTypeCombos[designer]).getText();

    // A slot without a design (-1) gets one made up; a picked or made-up one is used.
    auto held = [](std::int64_t id) { return id != -1; };
    // All draws of the test come from the game's one generator, so adding, dropping or reordering
    // a draw shifts every later one.
    RandomGenerator& random = gd_.random();
    auto draw = [&random](double x) { return random.nextRealExclusive(x); };
    // Gives three quarters of the wish plus a draw over the last quarter, so the result never
    // exceeds the wish. A wish of 0.8 gives 0.6 plus up to 0.2.
    auto around = [&](float w) { return static_cast<float>(0.75 * w + draw(0.25 * w)); };
    // The mean of two such draws, for sliders that serve two wishes. With 0.8 and 0.4 the parts
    // are 0.6 to 0.8 and 0.3 to 0.4, so the result lies between 0.45 and 0.6. The draws stand in
    // separate statements to fix their order; inside one expression the language would leave it
    // open.
    auto halfAround = [&](float a, float b) {
        const double da = 0.75 * a + draw(0.25 * a);
        const double db = 0.75 * b + draw(0.25 * b);
        return static_cast<float>(0.5 * db + 0.5 * da);
    };
    auto bar = [this](const std::string& name, float v) { need<gui::ScrollBar>(sheet_, name).setPercentage(v); };
    // A type without a row this year gives every wish the middle value.
    auto typeRecord = [&] {
        CarTypeRecord r;
        if (gd_.generateRandomCarType(typeName, r, false) == "none") r = neutralCarType();
        return r;
    };
    const auto rule = GameData::ComponentSkillRule::OrPlayerUnlocked;

    if (!held(estimateVehicleChassis.Chassis_ID)) {
        // Making up a part works through the designer's own widgets, so its combos and sliders are
        // overwritten. The flag is up while they are moved and comes down before the estimate, as
        // it is for the design in hand. The order is fixed: set the widgets, lower the flag,
        // estimate, then take the record. The engine and gearbox steps follow the same pattern.
        designers_.programmaticSliderUpdate = true;
        const CarTypeRecord R = typeRecord();
        const std::string skill = floatToString(designers_.skills.DESIGN_CHASSIS);
        const std::pair<const char*, int> combos[] = {{"Combo_Design_Chassis_Design_Frame", 1},
                                                      {"Combo_Design_Chassis_Design_Front_Suspension", 2},
                                                      {"Combo_Design_Chassis_Design_Rear_Suspension", 2},
                                                      {"Combo_Design_Chassis_Design_Drivetrain", 3}};
        // The number is the kind of component asked for. Front and rear suspension share kind 2
        // but are two separate picks, so they can differ.
        for (const auto& [combo, kind] : combos)
            need<gui::TextUser>(sheet_, combo).setText(
                gd_.returnRandomComponent(kind, R, skill, rule, false, std::string(), false), s_.getFontName(1, 12),
                gui::ColourValue::Black);
        // The three size sliders follow the cargo wish without a draw, so they are always equal. A
        // wish of 0 still gives 0.25, 0.6 gives 0.7 and 1 gives 1.
        for (const char* n : {"HScrollBar_Design_Chassis_FD_Length", "HScrollBar_Design_Chassis_FD_Width",
                              "HScrollBar_Design_Chassis_FD_Height"})
            bar(n, 0.75f * R.Rating_Cargo + 0.25f);
        bar("HScrollBar_Design_Chassis_FD_Weight", halfAround(R.Rating_Performance, R.Rating_Fuel));
        bar("HScrollBar_Design_Chassis_FD_Eng_Width", 1);
        bar("HScrollBar_Design_Chassis_FD_Eng_Length", 1);
        bar("HScrollBar_Design_Chassis_Sus_Stability", around(R.Rating_Drivability));
        bar("HScrollBar_Design_Chassis_Sus_Comfort", around(R.Rating_Luxury));
        bar("HScrollBar_Design_Chassis_Sus_Perf", around(R.Rating_Performance));
        bar("HScrollBar_Design_Chassis_Sus_Breaking", around(R.Rating_Performance));
        bar("HScrollBar_Design_Chassis_Sus_Durability", around(R.Rating_Dependability));
        bar("HScrollBar_Design_Chassis_Design_Performance", around(R.Rating_Performance));
        bar("HScrollBar_Design_Chassis_Design_Ride", around(R.Rating_Luxury));
        bar("HScrollBar_Design_Chassis_Design_Strength", around(R.Rating_Power));
        bar("HScrollBar_Design_Chassis_Design_Dependability", around(R.Rating_Dependability));
        bar("HScrollBar_Design_Chassis_Tech_Materials", halfAround(R.Rating_Safety, R.Rating_Drivability));
        bar("HScrollBar_Design_Chassis_Tech_Components", halfAround(R.Rating_Drivability, R.Rating_Performance));
        bar("HScrollBar_Design_Chassis_Tech_Techniques", halfAround(R.Rating_Dependability, R.Rating_Drivability));
        bar("HScrollBar_Design_Chassis_Tech_Technology", halfAround(R.Rating_Drivability, R.Rating_Performance));
        for (const char* n : {"HScrollBar_Assisted_Chassis_Size", "HScrollBar_Assisted_Chassis_DesignComplex",
                              "HScrollBar_Assisted_Chassis_Price"})
            bar(n, 0.5f);
        designers_.programmaticSliderUpdate = false;
        designers_.estimateChassisDesign();
        estimateVehicleChassis = chassisInHand(false);
        // A made-up chassis takes any engine.
        estimateVehicleChassis.ChassisMaxEngineLength = estimateVehicleChassis.ChassisMaxEngineWidth = 200;
    }
    if (!held(estimateVehicleEngine.Engine_ID)) {
        designers_.programmaticSliderUpdate = true;
        const CarTypeRecord R = typeRecord();
        // The engine's components are chosen by the assisted designer, not drawn here one by one
        // as for the chassis. Without an assisted designer this step sets no components, and the
        // estimate works with whatever the engine combos already hold.
        if (assisted_) assisted_->chooseAssistedEngineComponents(R);
        for (const char* n : {"HScrollBar_Assisted_Engine_Size", "HScrollBar_Assisted_Engine_DesignPower",
                              "HScrollBar_Assisted_Engine_Price"})
            bar(n, 0.65f);
        bar("HScrollBar_Design_Engine_Design_Performance", around(R.Rating_Performance));
        bar("HScrollBar_Design_Engine_Design_FuelEco", around(R.Rating_Fuel));
        bar("HScrollBar_Design_Engine_Design_Dependability", around(R.Rating_Dependability));
        bar("HScrollBar_Design_Engine_Layout_Displacement", around(R.Rating_Power));
        // Stroke and bore stay lower than the other power sliders: 0.375 of the wish plus a draw
        // over a quarter of it. A wish of 0.8 gives 0.3 plus up to 0.2, where the displacement
        // slider gets at least 0.6.
        bar("HScrollBar_Design_Engine_Layout_Stroke", static_cast<float>(0.375 * R.Rating_Power + draw(0.25 * R.Rating_Power)));
        bar("HScrollBar_Design_Engine_Layout_Bore", static_cast<float>(0.375 * R.Rating_Power + draw(0.25 * R.Rating_Power)));
        bar("HScrollBar_Design_Engine_Layout_Length", around(R.Rating_Power));
        bar("HScrollBar_Design_Engine_Layout_Width", around(R.Rating_Power));
        bar("HScrollBar_Design_Engine_Layout_Weight", around(R.Rating_Fuel));
        bar("HScrollBar_Design_Engine_Performance_Revolutions", around(R.Rating_Performance));
        bar("HScrollBar_Design_Engine_Performance_EngTorque", around(R.Rating_Power));
        bar("HScrollBar_Design_Engine_Performance_FuelEco", around(R.Rating_Fuel));
        bar("HScrollBar_Design_Engine_Tech_Materials", around(R.Rating_Dependability));
        bar("HScrollBar_Design_Engine_Tech_Components", around(R.Rating_Dependability));
        bar("HScrollBar_Design_Engine_Tech_Tech", around(R.Rating_Performance));
        bar("HScrollBar_Design_Engine_Tech_ManuTech", around(R.Rating_Dependability));
        designers_.programmaticSliderUpdate = false;
        designers_.estimateEngineDesign();
        // The engine slot is filled through holdTestEngine in both places, unlike the chassis and
        // gearbox slots, which are assigned directly.
        holdTestEngine(engineInHand(false));
    }
    if (!held(estimateVehicleGearbox.Gearbox_ID)) {
        designers_.programmaticSliderUpdate = true;
        const CarTypeRecord R = typeRecord();
        // The old gear count is emptied before the type changes. The type is then picked first,
        // because the pick of the gears takes it as an argument.
        need<gui::TextUser>(sheet_, "Combo_Design_GearBox_Specs_Gears").setText("");
        const std::string skill = floatToString(designers_.skills.DESIGN_TRANSMISSION);
        const std::string type = gd_.returnRandomComponent(8, R, skill, rule, false, std::string(), false);
        need<gui::TextUser>(sheet_, "Combo_Design_GearBox_Specs_Type")
            .setText(type, s_.getFontName(1, 12), gui::ColourValue::Black);
        need<gui::TextUser>(sheet_, "Combo_Design_GearBox_Specs_Gears")
            .setText(gd_.returnRandomComponent(9, R, skill, rule, false, type, false), s_.getFontName(1, 12),
                     gui::ColourValue::Black);
        for (const char* n : {"HScrollBar_Design_GearBox_Tech_Materials", "HScrollBar_Design_GearBox_Tech_Components",
                              "HScrollBar_Design_GearBox_Tech_Tech", "HScrollBar_Design_GearBox_Tech_ManuTech"})
            bar(n, around(R.Rating_Dependability));
        bar("HScrollBar_Design_GearBox_Design_Performance", around(R.Rating_Performance));
        bar("HScrollBar_Design_GearBox_Design_Fuel", around(R.Rating_Fuel));
        bar("HScrollBar_Design_GearBox_Design_Comfort", around(R.Rating_Luxury));
        bar("HScrollBar_Design_GearBox_Design_Dependability", around(R.Rating_Dependability));
        bar("HScrollBar_Assisted_Gearbox_Price", 0.5f);
        designers_.programmaticSliderUpdate = false;
        designers_.estimateGearboxDesign();
        estimateVehicleGearbox = gearboxInHand(false);
    }

    // The vehicle's sliders around the type's wishes, drawn anew on every test.
    const CarTypeRecord T = typeRecord();
    // This list, kVehicleSliders and the fields list below are matched by position alone. Place
    // 13, for example, is the cargo slider, takes the cargo wish and ends up in
    // Scroll_DesignCargo. A slider added or moved in one list must be added or moved in all three,
    // and the size 21 and the special place 15 must be checked.
    const float sliderWish[21] = {T.Rating_Luxury, T.Rating_Luxury, T.Rating_Luxury,  T.Rating_Luxury,
                                  T.Rating_Safety, T.Rating_Luxury, T.Rating_Luxury,  T.Rating_Luxury,
                                  T.Rating_Luxury, T.Rating_Luxury, T.Rating_Luxury,  T.Rating_Luxury,
                                  T.Rating_Safety, T.Rating_Cargo,  T.Rating_Dependability,
                                  T.Rating_Dependability, T.Rating_Performance, T.Rating_Fuel,
                                  T.Rating_Luxury, T.Rating_Cargo,  T.Rating_Dependability};
    for (int i = 0; i < 21; ++i) {
        // The deadline slider has no wish and is not among the 21 values read back, so it is set
        // to the middle. This happens once, just before the first of the testing sliders, and uses
        // no draw.
        if (i == 15) bar("HScrollBar_Design_Car_Design_Deadline", 0.5f);
        bar(kVehicleSliders[i], around(sliderWish[i]));
    }
    VehicleDesignInputs in;
    float* fields[21] = {&in.Scroll_InteriorStyle, &in.Scroll_InteriorInno,   &in.Scroll_InteriorLux,
                         &in.Scroll_InteriorComf,  &in.Scroll_InteriorSafe,   &in.Scroll_InteriorTech,
                         &in.Scroll_MatMatQual,    &in.Scroll_MatMatInterQual, &in.Scroll_MatPaintQual,
                         &in.Scroll_MatManuTech,   &in.Scroll_DesignStyle,    &in.Scroll_DesignLux,
                         &in.Scroll_DesignSafety,  &in.Scroll_DesignCargo,    &in.Scroll_DesignDepend,
                         &in.Scroll_TestDemo,      &in.Scroll_TestPerform,    &in.Scroll_TestFuel,
                         &in.Scroll_TestComf,      &in.Scroll_TestUtil,       &in.Scroll_TestReli};
    // The values are read back from the scroll bars instead of being kept from the draws, so the
    // figures rest on what the designer's bars really hold.
    for (int i = 0; i < 21; ++i) *fields[i] = need<gui::ScrollBar>(sheet_, kVehicleSliders[i]).getPercentage();

    // The parts' braking, the body's height and drag, then the figures and ratings.
    VehicleTestParts parts;
    parts.chassis = estimateVehicleChassis;
    parts.engine = estimateVehicleEngine;
    parts.gearbox = estimateVehicleGearbox;
    const std::string& suspension = parts.chassis.suspension;
    // A suspension text may hold a front and a rear name parted by a bar: "A|B" gives front A and
    // rear B. Without a bar both searches fail, substr up to npos returns the whole text, and the
    // same name serves both ends, as with a design in hand.
    const std::size_t bar1 = suspension.find('|'), last = suspension.rfind('|');
    const std::string front = suspension.substr(0, bar1);
    const std::string rear = last == std::string::npos ? suspension : suspension.substr(last + 1);
    float frameSafety = 0, frontSteering = 0, rearSteering = 0, ride = 0;
    // The call fills several variables at once. The front, rear and chassis braking go straight
    // into the parts for the test; the safety, steering and ride values are locals and go no
    // further.
    gd_.subComponentsDataForCarDesigner(parts.chassis.Frame_Type, frameSafety, front, frontSteering, parts.frontBraking,
                                        rear, rearSteering, parts.rearBraking, parts.chassis.Drivetrain, ride,
                                        parts.chassisBraking, static_cast<int>(parts.chassis.Chassis_ID));
    int length = 0, width = 0, height = 0;
    // The drag starts from the value held in the member, which is the last one read. If there are
    // no services or no body is found for this type and year, that value stands and the body
    // height keeps the default of the parts record.
    parts.drag = bodyDragCoefficient;
    if (gd_.services() && readBodySizeAndAero(gd_, gd_.services()->predesignedCars(), typeName, designers_.world.year,
                                              length, width, height, bodyDragCoefficient)) {
        parts.bodyHeight = height;
        parts.drag = bodyDragCoefficient;
    }
    // The figures must come first, because the ratings are worked out from them. Both use the same
    // type record T that the sliders were drawn from.
    const VehicleTestFigures f = vehicleTestFigures(in, parts, T, designers_.world);
    bodyFrontalArea = f.frontalArea;
    const VehicleTestRatings r = rateVehicleTest(in, parts, f, T, designers_.skills, designers_.world);
    // The results are stored before they are shown, so they are already in place when the window
    // opens.
    lastTestFigures = f;
    lastTestRatings = r;
    showVehicleTest(parts, f, r, T);
}

void DesignPicks::showVehicleTest(const VehicleTestParts& parts, const VehicleTestFigures& f,
                                  const VehicleTestRatings& r, const CarTypeRecord& T) {
    // Values are passed with a kind number and the unit they are held in, and the player's unit
    // settings decide what is shown. Kind and unit must fit the value, since the number itself
    // carries no unit.
    auto convert = [this](int kind, const char* unit, float v, float second = 0) {
        return ::convertUnits(s_.settings().units, [this](int id) { return s_.getWord(id); }, kind, unit, v, second,
                              false);
    };
    auto label = [this](const std::string& stem, const std::string& text, bool withoutOffset = false) {
        gui::Widget& l = need(sheet_, "Label_Car_TestRating_" + stem + "VAL");
        setText(s_, l, text, 12, false, withoutOffset);
    };
    const ChassisRecord& c = parts.chassis;
    const EngineRecord& e = parts.engine;
    const GearboxRecord& g = parts.gearbox;
    label("Width", convert(5, "cm", static_cast<float>(c.ChassisWidthCM)));
    label("Length", convert(5, "cm", static_cast<float>(c.ChassisLengthCM)));
    // The height goes in as inches while the chassis width and length go in as centimetres, though
    // all three use kind 5.
    label("Height", convert(5, "in", static_cast<float>(f.height)));
    label("Weight", convert(4, "kg", static_cast<float>(f.weight)));
    label("Cargo", convert(6, "L", static_cast<float>(f.cargo)));
    label("Chassis", c.Name);
    std::string engine = e.Name + " ";
    // Displacement is left out for engines whose record says they do not use it.
    if (e.UsesDisplacement >= 1) engine += convert(7, "cc", static_cast<float>(e.size_cc)) + " ";
    label("Engine", engine + e.Layout + e.Cylinders);
    const std::string tranny = g.Name + " " + formatPattern(s_.getWord(1478), 1478, g.Gears) + " " + g.GearboxType;
    // A long text, from 43 bytes on, is placed without the label's offset. The size counts bytes,
    // so letters stored in several bytes reach the limit sooner.
    label("Tranny", tranny, tranny.size() >= 43);
    // The speeds beside power and torque are fixed shares of the engine's top revolutions, cut to
    // whole numbers. An engine with 5000 rpm shows its power at 4000 and its torque at 2000, with
    // 5000 as the red line.
    label("HP", convert(2, "hp", static_cast<float>(e.hp)) + " @" + std::to_string(static_cast<int>(0.8 * e.rpm)) +
                    " RPM");
    label("Torque", convert(3, "ft-lbs", static_cast<float>(e.torque)) + " @" +
                        std::to_string(static_cast<int>(0.4 * e.rpm)) + " RPM");
    label("RedLine", std::to_string(e.rpm) + " RPMs");
    label("Fuel", s_.getWord(12562) + ": " + convert(1, "mpg", static_cast<float>(f.fuel)));
    // The fraction is dropped before the conversion, so 160.9 km/h is converted as 160.
    label("TopSpeed", convert(8, "km/h", static_cast<float>(static_cast<int>(f.topSpeed))));
    // The unit service shows the seconds to 60 mph or to 100 km/h, as the player counts.
    label("Accel", f.tooSlow || f.noPower ? s_.getWord(1234)
                                          : convert(9, "", static_cast<float>(f.t100), static_cast<float>(f.t60)));
    const bool mph = s_.settings().units.speed == "mph";
    // Only a vehicle that is too slow goes without a braking distance. One without power still
    // shows it, although its acceleration is replaced by the word. The prefix follows the player's
    // speed unit.
    label("Breaking", f.tooSlow ? s_.getWord(1234)
                                : std::string(mph ? "60-0: " : "100-0: ") +
                                      convert(10, "ft", static_cast<float>(f.braking)));
    label("Tow", convert(4, "kg", static_cast<float>(f.tow)));
    label("Roadhold", formatPattern("{0:.4f}", 0, f.grip) + "g");
    label("Aerodrag", formatPattern("{0:.3f}", 0, parts.drag));

    // The order must match kRatingStems. The two requirements are turned round so that a lower
    // need earns more stars: a design need of 30 becomes 70, shown as 0.7.
    const int values[13] = {r.luxury, r.safety, r.power, r.fuel, r.cargo, r.performance, r.drivability,
                            r.dependability, r.quality, 100 - r.designReq, 100 - r.manuReq, r.specific, r.overall};
    for (int i = 0; i < 13; ++i)
        setRatingStars(sheet_, std::string("Image_Design_CarTestRatings_") + kRatingStems[i], values[i] / 100.0f);
    // Nine of the thirteen rows also show what the type wishes for. The image names do not end
    // alike, so each is written out. The quality wish comes from the wealth index divided by ten,
    // so an index of 6 gives 0.6, while the others are passed on unchanged.
    const std::pair<const char*, float> wishes[9] = {
        {"LuxuryRating_Recommended", T.Rating_Luxury},       {"SafetyRate_Recommended", T.Rating_Safety},
        {"DependabilityRating_Recommended", T.Rating_Dependability},
        {"QualityRating_Recommend", T.WealthIndex / 10.0f},  {"FuelRating_Recommend", T.Rating_Fuel},
        {"PerformanceRating_Recommend", T.Rating_Performance}, {"PowerRate_Recommended", T.Rating_Power},
        {"DrivabilityRating_Recommended", T.Rating_Drivability}, {"CargoReq_Recommend", T.Rating_Cargo}};
    for (const auto& [image, wish] : wishes)
        setRatingGoldStars(sheet_, std::string("Image_Design_CarTestRatings_") + image, wish);
    gui::Widget& cost = need(sheet_, "Label_Design_CarTestRatings_UnitCostVAL");
    setText(s_, cost, formatPattern(s_.getWord(114), 114, addThousandsSeparators(longLongToString(r.unitCost))));

    gui::List& warnings = need<gui::List>(sheet_, "List_Design_CarTestRatings_WarningList");
    // The list is emptied first, or a repeated test would add its warnings to those of the last
    // one. The scroll bars are fitted after the items are in.
    warnings.clearItems();
    s_.pumpWindowMessage();
    for (int id : f.warnings)
        warnings.createTextItem(s_.getWord(id), s_.getFontName(1, 12, true), gui::ColourValue(1, 0.7f, 0.7f, 1));
    s_.pumpWindowMessage();
    fitListScrollBars(&warnings, 7);
    gui::Window& window = need<gui::Window>(sheet_, "Win_Design_Car_TestRatings");
    if (initWindowGroup_) initWindowGroup_(12);
    // The second argument is false only when a layout callback is set and reports a custom layout;
    // without a callback it is true. The text is fitted last, once every label has its final
    // wording.
    showWindow(window, !(customLayout_ && customLayout_()));
    s_.fitTextToWidget(&window);
    // The assisted component tutorial waits at this step for the first test.
    if (screen_) screen_->moveChainOn(15010, 15011);
}

}  // namespace studio
