/*
 * Drives the assisted design windows for engines, gearboxes and chassis, which turn a vehicle type
 * and three target bars into positions of the full designer's sliders and combos. bind() connects
 * the widgets; opening a window fills it and selects a vehicle type, and that change runs the
 * first design. A type draws components and slider values, then writes the targets, whose own
 * change events come back to the same handler. Engines are shrunk to go into a chassis bay, and
 * bays are grown to take an engine. The pickers put their choice into the designer's combos and
 * have the design estimated again.
 */
#include "screens/studio/AssistedDesigns.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <tuple>

#include "app/GuiTextFitting.h"
#include "core/WordFormat.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "gui/Button.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/List.h"
#include "gui/ScrollBar.h"
#include "gui/TextBox.h"
#include "gui/Window.h"
#include "os/Portability.h"
#include "screens/common/SheetAccess.h"
#include "screens/studio/DesignerPanels.h"
#include "screens/studio/StudioServices.h"
#include "screens/studio/StudioSheet.h"

namespace studio {

namespace {

// The handlers tell these bars apart by index: 0 is the size target, 1 the power target, 2 the
// price target. Changing the order here would send a bar's position to the wrong group of sliders
// without any error.
const char* const kEngineBars[] = {"HScrollBar_Assisted_Engine_Size", "HScrollBar_Assisted_Engine_DesignPower",
                                   "HScrollBar_Assisted_Engine_Price"};
// Index 0 is size, 1 is complexity, 2 is price; assistedChassisDesign and chassisVehicleType both
// rely on this order.
const char* const kChassisBars[] = {"HScrollBar_Assisted_Chassis_Size", "HScrollBar_Assisted_Chassis_DesignComplex",
                                    "HScrollBar_Assisted_Chassis_Price"};
// Index 0 is torque, 1 is complexity, 2 is price, so this table differs from the other two in its
// first entry.
const char* const kGearboxBars[] = {"HScrollBar_Assisted_Gearbox_Torque", "HScrollBar_Assisted_Gearbox_Complex",
                                    "HScrollBar_Assisted_Gearbox_Price"};

// The designer's engine sliders by the part of their name after the prefix.
std::string eng(const char* shortName) { return std::string("HScrollBar_Design_Engine_") + shortName; }
// Builds the full widget name, so chs("FD_Length") gives "HScrollBar_Design_Chassis_FD_Length".
std::string chs(const char* shortName) { return std::string("HScrollBar_Design_Chassis_") + shortName; }
// The designer's sliders are spelled "GearBox" while the assisted bars above are spelled
// "Gearbox"; the two spellings name different widgets and can't be swapped.
std::string gbx(const char* shortName) { return std::string("HScrollBar_Design_GearBox_") + shortName; }

// The assisted add-on boxes and the designer's boxes they stand for.
// The add-ons that come with their year, in every window that offers them: shown when the
// year is above the first figure.
const std::pair<int, std::vector<const char*>> kAddonYearWidgets[] = {
    {1931,
     {"CheckBox_GearBox_Specs_Overdrive", "Label_GearBox_Specs_Overdrive", "CheckBox_Start_GearBox_Specs_Overdrive",
      "Label_Start_GearBox_Specs_Overdrive", "CheckBox_Assisted_GearBox_Specs_Overdrive",
      "Label_Assisted_GearBox_Specs_Overdrive"}},
    {1954,
     {"CheckBox_GearBox_Specs_Limited", "Label_GearBox_Specs_Limited", "CheckBox_Start_GearBox_Specs_Limited",
      "Label_Start_GearBox_Specs_Limited", "CheckBox_Assisted_GearBox_Specs_Limited",
      "Label_Assisted_GearBox_Specs_Limited"}},
};
// In the order they are reset: a box that changes shows its own pros and cons, so the
// reserve gears, which come ticked, are last.
const std::pair<const char*, const char*> kAssistedAddonBoxes[] = {
    {"CheckBox_Assisted_GearBox_Specs_Limited", "CheckBox_GearBox_Specs_Limited"},
    {"CheckBox_Assisted_GearBox_Specs_Overdrive", "CheckBox_GearBox_Specs_Overdrive"},
    {"CheckBox_Assisted_GearBox_Specs_Transaxle", "CheckBox_GearBox_Specs_Transaxle"},
    {"CheckBox_Assisted_GearBox_Specs_Reserves", "CheckBox_GearBox_Specs_Reserves"},
};

// The headers beside the estimate's figures (with a colon).
const std::pair<const char*, int> kHeaders[] = {
};

// Frame, front suspension, rear suspension, drivetrain: chassisVehicleType walks this table and
// its own parts table with one index, so both must keep the same order.
const char* const kChassisPictures[] = {"Button_Assisted_Chassis_Frame_Button",
                                        "Button_Assisted_Chassis_FrontSuspension_Button",
                                        "Button_Assisted_Chassis_RearSuspension_Button",
                                        "Button_Assisted_Chassis_Drivetrain_Button"};

// Same order as the shown table in chooseAssistedEngineComponents, which is read with the same
// index. Induction stands before valves here, whereas kPickerKinds has valves first, so kLayout to
// kInduction can't index this table.
const char* const kEnginePictures[] = {"Button_Assisted_Engine_Layout_Button", "Button_Assisted_Engine_Cylinder_Button",
                                       "Button_Assisted_Engine_Fuel_Button", "Button_Assisted_Engine_Induction_Button",
                                       "Button_Assisted_Engine_Valves_Button"};

// Drops the fraction toward zero, so 55.9 becomes 55. Every measure of engines and bays in this
// code is cut this way before it is compared, and rounding instead would change which engines fit.
int toInt(double v) { return static_cast<int>(v); }

// The picker's kinds: the opening button, panel, picture list, select button, start and
// designer combos, picture code, and the kind's list of fillEngineChildLists (-1: layouts).
struct PickerKind {
    const char* button;
    const char* panel;
    // Row i of this list and item i of the two combos stand for the same component.
    // openPickerPanel fills them side by side, and the confirm methods hand a row's index straight
    // to the combo.
    const char* list;
    const char* select;
    const char* startCombo;
    const char* designerCombo;
    // A picture table code, not the component code that returnRandomComponent takes: cylinders are
    // 4 here but 5 there, and valves 6 here but 12 there.
    int picture;
    // Which of the four lists from fillEngineChildLists holds this kind's names: 0 cylinders, 1
    // fuel, 2 induction, 3 valves. It isn't the row number in kPickerKinds, where valves are row 3
    // and induction row 4.
    int child;
};
const PickerKind kPickerKinds[] = {
    {"Button_Assisted_Engine_Layout_Button", "Panel_Design_Assisted_Engine_Layout",
     "List_Design_Assisted_Engine_Selectors_Layout", "Button_Assisted_Engine_Layout_Select",
     "Combo_Design_Start_Engine_Layout", "Combo_Design_Engine_Layout_Layout", 3, -1},
    {"Button_Assisted_Engine_Cylinder_Button", "Panel_Design_Assisted_Engine_Cylinders",
     "List_Design_Assisted_Engine_Selectors_Cylinders", "Button_Assisted_Engine_Clyinder_Select",
     "Combo_Design_Start_Engine_Cylinders", "Combo_Design_Engine_Layout_Cylinders", 4, 0},
    {"Button_Assisted_Engine_Fuel_Button", "Panel_Design_Assisted_Engine_Fuel",
     "List_Design_Assisted_Engine_Selectors_Fuel", "Button_Assisted_Engine_Fuel_Select",
     "Combo_Design_Start_Engine_Fuel", "Combo_Design_Engine_Performance_FuelType", 5, 1},
    {"Button_Assisted_Engine_Valves_Button", "Panel_Design_Assisted_Engine_Valve",
     "List_Design_Assisted_Engine_Selectors_Valve", "Button_Assisted_Engine_Valve_Select",
     "Combo_Design_Start_Engine_Valve", "Combo_Design_Engine_Performance_Valve", 6, 3},
    {"Button_Assisted_Engine_Induction_Button", "Panel_Design_Assisted_Engine_Induction",
     "List_Design_Assisted_Engine_Selectors_Induction", "Button_Assisted_Engine_Induction_Select",
     "Combo_Design_Start_Engine_Induction", "Combo_Design_Engine_Performance_ForceIndu", 10, 2},
};
// Row numbers of kPickerKinds. If a row there moves, these must move with it, as confirmLayout
// looks kinds up by these names.
constexpr int kLayout = 0, kCylinders = 1, kFuel = 2, kValves = 3, kInduction = 4;
// Size of one picture row, shared by the engine pickers and the gearbox picker.
const gui::Size kPictureRow{256, 128};
const char* const kPickerWindow = "Win_Design_Engine_Assisted_SubCompSelection";

// The chassis picker's kinds: button, page, picture list, select button, designer combo, picture code.
struct ChassisPickerKind {
    const char* button;
    const char* panel;
    const char* list;
    const char* select;
    const char* designerCombo;
    // Both suspensions use picture table 1; the frame uses 0 and the drivetrain 2.
    int picture;
};
const ChassisPickerKind kChassisPicker[] = {
    {"Button_Assisted_Chassis_Frame_Button", "Panel_Design_Start_Chassis_Assisted_Frames",
     "List_Design_Start_Chassis_Assisted_Selectors_Frame", "Button_Assisted_Chassis_Frame_Select",
     "Combo_Design_Chassis_Design_Frame", 0},
    {"Button_Assisted_Chassis_FrontSuspension_Button", "Panel_Design_Start_Chassis_Assisted_FrontSuspension",
     "List_Design_Start_Chassis_Assisted_Selectors_FrontSuspension", "Button_Assisted_Chassis_FrontSuspension_Select",
     "Combo_Design_Chassis_Design_Front_Suspension", 1},
    {"Button_Assisted_Chassis_RearSuspension_Button", "Panel_Design_Start_Chassis_Assisted_RearSuspension",
     "List_Design_Start_Chassis_Assisted_Selectors_RearSuspension", "Button_Assisted_Chassis_RearSuspension_Select",
     "Combo_Design_Chassis_Design_Rear_Suspension", 1},
    {"Button_Assisted_Chassis_Drivetrain_Button", "Panel_Design_Start_Chassis_Assisted_DriveTrain",
     "List_Design_Start_Chassis_Assisted_Selectors_DriveTrain", "Button_Assisted_Chassis_DriveTrain_Select",
     "Combo_Design_Chassis_Design_Drivetrain", 2},
};
const char* const kChassisPickerWindow = "Win_Design_Chassis_Assisted_SubCompSelection";

}  // namespace

// Turns the four slider positions (0 to 1) into whole bay measures. With globalLengths 240, g is
// 22.5; length 0.5 and engineLength 0.5 give 0.6 * 2.5 * 22.5 = 33.75 plus 0.6 * 22.5 = 13.5 plus
// 8, which is 55.25, so bayLength is 55 when lengthMod is 1. The added 0.1 and 8 keep some room
// even with the sliders at 0.
void measureEngineBay(EngineBay& bay, float lengthMod, float widthMod, int globalLengths) {
    const double g = globalLengths * 2.25 / 24;
    bay.bayLength = toInt(((bay.length + 0.1) * 2.5 * g + (bay.engineLength + 0.1) * g + 8) * lengthMod);
    // The width doesn't depend on globalLengths. With width and engineWidth both 0.5 it is 18 +
    // 9.425 + 8 = 35.425, so 35 when widthMod is 1.
    bay.bayWidth = toInt(((bay.width + 0.1) * 12 * 2.5 + (bay.engineWidth * 1.25 + 0.1) * 13 + 8) * widthMod);
}

// Widens the bay until it is at least as big as the engine, in length first and then in width,
// with up to nine steps for each. A bay already big enough moves nothing and pass isn't called. On
// return bay holds both the last positions and their measure, so the caller can compare again to
// learn whether the engine fits. pass may be empty.
void growEngineBay(EngineBay& bay, float size, int engineLength, int engineWidth, float lengthMod, float widthMod,
                   int globalLengths, const std::function<void(const EngineBay&, bool)>& pass) {
    // Each pass is measured from what the sliders hold: a position written above the end of
    // its slider stays at the end, and the design is built from the sliders.
    auto held = [](double position) { return std::clamp(static_cast<float>(position), 0.0f, 1.0f); };
    // Both loop conditions read the measured figures, so the bay has to be measured once before
    // the first test.
    measureEngineBay(bay, lengthMod, widthMod, globalLengths);
    // The engine's own share of the bay is set from the size target, the frame grows step by step.
    for (int i = 1; bay.bayLength < engineLength && i < 10; ++i) {
        // The frame slider grows from where it stands by 0.05 a step, so nine steps add at most
        // 0.45.
        bay.length = held(bay.length + 0.05);
        // The engine's share is replaced, not added to: with size 0.35 the first step sets 0.47,
        // the second 0.57, and the seventh would be 1.07 and is held at 1. A slider that stood
        // above 0.47 is therefore lowered by the first step.
        bay.engineLength = held(i / 10.0 + size + 0.02);
        // The new positions go out before the next measure; true means the length pair has moved,
        // false the width pair.
        if (pass) pass(bay, true);
        measureEngineBay(bay, lengthMod, widthMod, globalLengths);
    }
    // Width has its own step count, since neither of its sliders affects the measured length. A
    // length that ran out of steps doesn't stop the width from being tried.
    for (int j = 1; bay.bayWidth < engineWidth && j < 10; ++j) {
        bay.width = held(bay.width + 0.05);
        bay.engineWidth = held(j / 10.0 + size + 0.02);
        if (pass) pass(bay, false);
        measureEngineBay(bay, lengthMod, widthMod, globalLengths);
    }
}

// Three quarters of the weight are fixed and the rest comes from one random draw with a quarter of
// the weight as its bound. A rating of 0.8 gives 0.6 plus a draw bounded by 0.2. Each call uses up
// one draw, so the order of calls decides which slider gets which number.
float typeDrivenValue(float weight, RandomGenerator& random) {
    const double w = weight;
    return static_cast<float>(random.nextRealExclusive(w * 0.25) + w * 3 * 0.25);
}

// Stands in for a vehicle type when none is chosen or the chosen one has no row. With each rating
// at the same 0.5, no rating pulls the component choice or the sliders more than another.
CarTypeRecord neutralCarType() {
    CarTypeRecord t;
    for (float* w : {&t.Rating_Performance, &t.Rating_Drivability, &t.Rating_Luxury, &t.Rating_Safety, &t.Rating_Fuel,
                     &t.Rating_Power, &t.Rating_Cargo, &t.Rating_Dependability})
        *w = 0.5f;
    t.WealthIndex = 3;
    return t;
}

// Looks for the largest size, bore and stroke, starting from the size target, at which the
// estimated engine stays under both limits. It estimates the length and width, and if either is
// too big it shrinks all three a little and tries again. When fits is false the caller must not
// use size, bore and stroke, as they are only where the search gave up.
EngineSizeFit fitEngineSize(float size, const AssistedEngineFigures& f, float boreFactor, float strokeFactor,
                            int maxLength, int maxWidth) {
    EngineSizeFit r;
    // One over the arrangement, so 2 gives 0.5 and 4 gives 0.25. Zero and negative arrangements
    // take 0.5, which also keeps the division away from zero.
    const float k = f.arrangement <= 0 ? 0.5f : 1.0f / f.arrangement;
    // Size, bore and stroke start together but are kept apart, because the bore and stroke may be
    // pinned below while the size goes on shrinking.
    float S = size, B = size, K = size;
    const double v = f.valveSize, Ll = f.length, Lw = f.width;
    const int n = f.cylinders;
    // At most 201 tries. The shrink factors multiply up, so the last try works with about 37 per
    // cent of the starting size; an engine still too big by then is reported as not fitting.
    for (int i = 0; i <= 200; ++i) {
        // For a layout that doesn't use displacement, bore and stroke go back to 0.65 on every
        // try, undoing the shrink at the end of the loop. Only the size can then make the engine
        // smaller.
        if (f.displacementUse == 0) B = K = 0.65f;
        const double m = (f.width + f.length) * 0.5;
        // Maps a slider position to millimetres before the layout's scale m. Position 0 gives 54,
        // and 0.5 gives (0.4545 * 109 + 80) * 0.5 + 54, about 118.8. With layout figures 0.6 and
        // 0.8, m is 0.7 and the bore is about 83 before it is divided by boreFactor.
        auto g = [](double x) { return ((2 * x / 2.2) * 109 + 80) * x + 54; };
        const float b = static_cast<float>(g(B) * m) / boreFactor;
        const float t = static_cast<float>(g(K) * m) / strokeFactor;
        // Cylinder volume in cubic centimetres: bore squared times a quarter of pi times stroke,
        // times the number of cylinders. A bore and stroke of 100 mm with 4 cylinders give 10 * 10
        // * 0.7854 * 10 * 4, cut to 3141.
        const int cc = toInt((b / 10.0) * (b / 10.0) * 0.7854 * (t / 10.0) * n);
        int E;
        // An exact float comparison works here because the arrangement is converted from a whole
        // number in refreshAssistedEngineFigures.
        if (f.arrangement == 1) {
            const int c = toInt((cc / 324.3 + 3) * Ll + (b / 130.0) * n + ((b / 130.0) * 5 + n + 2 * v));
            // The size adds up to 16 per cent to the length worked out from the parts: c = 60 at
            // size 0.5 gives 60 + 4.8, cut to 64. The branch below and the width use the same
            // rule.
            E = toInt(c * 0.16 * S + c);
        } else if (f.arrangement == -1) {
            // The length comes from the bore and size alone; cylinders, valves and displacement
            // don't count. A bore of 80 at size 0.5 gives 6.24 + 3 + 2.5 = 11.74, so 11.
            E = toInt(0.039 * 2 * b + 3 + 5 * S);
        } else {
            // The arrangement divides the part of the length that displacement and cylinders add.
            // With arrangement 2 the factor 2k is 1 and they count in full; with 4 it is 0.5 and
            // they count half. The bore and valve terms at the end aren't divided.
            const int c = toInt(((cc * 2.0 * k) / 324.3 + 4) * Ll + (static_cast<double>(k) * n) * (b / 130.0) +
                                (2.0 * k * n + (b / 130.0) * 5 + 2 * v));
            E = toInt(c * 0.16 * S + c);
        }
        // For example, a bore of 92, valve size 0.5, 3593 cc and a layout width of 0.5 give 4.8 +
        // 2.5 + 8 = 15.3, cut to 15. At size 0.5 the next line makes that 16.2, so 16. The
        // cylinder count matters only through the displacement.
        const int wd = toInt((b / 115.0) * 6 + 5 * v + (cc / 359.3 + 6) * Lw);
        const int D = toInt(wd * 0.16 * S + wd);
        r.length = E;
        r.width = D;
        // Both measures must be strictly below their limits: an engine exactly as long as the
        // limit is shrunk further.
        if (E < maxLength && D < maxWidth) {
            r.fits = true;
            break;
        }
        // The steps get bigger as the search goes on: nothing at i = 0, 0.005 per cent at i = 1,
        // 0.5 per cent at i = 100. A near fit therefore loses very little, while a far too big
        // engine still comes down a long way within the limit of tries.
        const double shrink = (100 - i * 0.005) / 100;
        S = static_cast<float>(S * shrink);
        B = static_cast<float>(B * shrink);
        K = static_cast<float>(K * shrink);
    }
    // After a fit these are the values that were measured, since the break comes before the
    // shrink.
    r.size = S;
    r.bore = B;
    r.stroke = K;
    return r;
}

// customLayout is kept as a callback and asked each time a window is shown, so its answer may
// change between two openings.
AssistedDesigns::AssistedDesigns(StudioServices& services, GameData& data, gui::Sheet& sheet,
                                 const StudioSnapshot& snapshot, DesignerPanels& designers, VehicleParts vehicle,
                                 std::function<bool()> customLayout, const int& tutorialStep)
    : vehicleChassis(vehicle.chassis),
      vehicleEngine(vehicle.engine),
      vehicleGearbox(vehicle.gearbox),
      s_(services),
      data_(data),
      sheet_(sheet),
      snapshot_(snapshot),
      designers_(designers),
      customLayout_(std::move(customLayout)),
      tutorialStep_(tutorialStep) {}

// Connects the widgets to their handlers. It has to run before a window is opened, because the
// opening methods count on the change event of the vehicle type combo to make the first design.
void AssistedDesigns::bind() {
    for (const auto& [name, word] : kHeaders) {
        // Some catalogue texts carry their colon already.
        std::string header = s_.getWord(word);
        if (header.empty() || header.back() != ':') header += ':';
        setText(s_, need(sheet_, name), header);
    }
    // kind chooses the event: true listens for a changed value (bars and combos), false for a
    // mouse click (buttons). The handler keeps its own copy of f and passes on the name of the
    // widget that raised the event, which is how one method can serve several widgets.
    auto on = [this](const std::string& name, bool kind, std::function<void(const std::string&)> f) {
        // An event without a widget is passed on as an empty name instead of reading through a
        // null pointer. guiGuarded wraps the whole call, including the lookup of the name.
        gui::EventHandler h = [f](const gui::EventArgs& a) {
            guiGuarded([&] { f(a.widget ? a.widget->getName() : std::string()); });
        };
        if (kind)
            need(sheet_, name).addKindEventHandler(gui::KIND_EVENT_CHANGED, h);
        else
            need(sheet_, name).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, h);
    };
    // The pickers' Assisted buttons: after the studio has cleared the way, these open the
    // windows and fill them.
    on("Button_Design_Engine_DesignPicker_Assisted", false, [this](const std::string&) { openEngineAssisted(); });
    on("Button_Design_Gearbox_DesignPicker_Assisted", false, [this](const std::string&) { openGearboxAssisted(); });
    on("Button_Design_Chassis_DesignPicker_Assisted", false, [this](const std::string&) { openChassisAssisted(); });
    for (const PickerKind& k : kPickerKinds) {
        // Opening and Select buttons share one handler, which tells them apart by name.
        on(k.button, false, [this](const std::string& n) { handleAssistedEnginePicker(n); });
        on(k.select, false, [this](const std::string& n) { handleAssistedEnginePicker(n); });
    }
    for (const char* b : {"Button_Assisted_Engine_SwitchToAdvance", "Button_Assisted_Gearbox_SwitchToAdvance",
                          "Button_Assisted_Chassis_SwitchToAdvance"})
        on(b, false, [this](const std::string& n) { switchAssistedToAdvanced(n); });
    for (const char* n : {"Button_Assisted_Gearbox_Type_Button", "Button_Assisted_Gearbox_Gears_Button",
                          "Button_Assisted_Gearbox_Type_Select", "Button_Assisted_Gearbox_Gears_Select"})
        on(n, false, [this](const std::string& n) { handleAssistedGearboxPicker(n); });
    for (const ChassisPickerKind& k : kChassisPicker) {
        on(k.button, false, [this](const std::string& n) { onAssistedChassisPickerEvent(n); });
        on(k.select, false, [this](const std::string& n) { onAssistedChassisPickerEvent(n); });
    }
    // Row changes in the vehicle type combo arrive here, including those made by code, so
    // selecting a row in an opening method already designs the part.
    on("Combo_Assisted_Design_Chassis_VehicleType", true, [this](const std::string& n) { assistedChassisDesign(n); });
    for (const char* b : kChassisBars) on(b, true, [this](const std::string& n) { assistedChassisDesign(n); });
    on("Combo_Assisted_Design_Engine_VehicleType", true, [this](const std::string& n) { assistedEngineDesign(n); });
    for (const char* b : kEngineBars) on(b, true, [this](const std::string& n) { assistedEngineDesign(n); });
    on("Combo_Assisted_Design_Gearbox_VehicleType", true, [this](const std::string& n) { assistedGearboxDesign(n); });
    for (const char* b : kGearboxBars) on(b, true, [this](const std::string& n) { assistedGearboxDesign(n); });
    // The add-on boxes reach the designer through their page's Select (StudioGroupWindows).
    struct Build {
        const char* button;
        const char* nameBox;
        const char* designerBox;
        const char* marque;
        const char* designerMarque;
        bool withoutOffset;  // the copied name's font leaves the player's offset out
        // Whether the copied name is fitted to the designer's box after it is written; only the
        // engine's is.
        bool fitted;
    };
    // Static because the handlers below hold a reference to their row and are called long after
    // bind() has returned. With a local array those references would dangle.
    static const Build kBuilds[] = {
        {"Button_Assisted_Engine_Build_It", "TextBox_Design_Engine_EngineName_Assisted",
         "TextBox_Design_Engine_EngineName", "Combo_Design_Engine_CarMarquee_Assisted",
         "Combo_Design_Engine_CarMarquee", false, true},
        {"Button_Assisted_Gearbox_Build_It", "TextBox_Design_GearBox_GearBoxName_Assisted",
         "TextBox_Design_GearBox_GearBoxName", "Combo_Design_GearBox_CarMarquee_Assisted",
         "Combo_Design_GearBox_CarMarquee", false, false},
        {"Button_Assisted_Build_It", "TextBox_Assisted_Chassis_ChassisName", "TextBox_Design_Chassis_ChassisName",
         "Combo_Design_Chassis_CarMarquee_Assisted", "Combo_Design_Chassis_CarMarquee", true, false},
    };
    for (const Build& b : kBuilds)
        on(b.button, false, [this, &b](const std::string& n) {
            // The design is built under the name the player sees, typed over or not, and
            // credited to the assisted window's marque.
            setBoxText(need(sheet_, b.designerBox), shownText(b.nameBox), s_.getFontName(1, 12, b.withoutOffset));
            if (b.fitted) s_.fitTextToWidget(&need(sheet_, b.designerBox));
            need<gui::ComboBox>(sheet_, b.designerMarque)
                .setText(need<gui::ComboBox>(sheet_, b.marque).getText(), s_.getFontName(1, 12),
                         common::boxTextColour(need(sheet_, b.designerMarque)));
            // Comes after the name and marque are copied, so that the build finds them in the
            // designer's own widgets. The button's name tells the build command which part is
            // meant.
            designers_.runBuildCommand(n);
        });
}

// ---- helpers ----


void AssistedDesigns::setBar(const std::string& name, float position) {
    // Positions are fractions, with 1 the end of the bar. Writing one of the assisted bars can run
    // its design handler before this call returns, so a caller should expect other sliders to have
    // moved afterwards.
    need<gui::ScrollBar>(sheet_, name).setPercentage(position);
}

float AssistedDesigns::bar(const std::string& name) { return need<gui::ScrollBar>(sheet_, name).getPercentage(); }

// Reads whatever the widget shows, for text boxes and combos alike. In a combo that can be a text
// written by setShownText and not the text of a selected item.
std::string AssistedDesigns::shownText(const std::string& name) { return need<gui::TextUser>(sheet_, name).getText(); }

// For a combo this writes only the shown text and doesn't select an item; code that needs the
// selected row has to call selectItem.
void AssistedDesigns::setShownText(const std::string& name, const std::string& text) {
    setText(s_, need(sheet_, name), text);
}

// Looks the component up by its shown name in the given picture table and puts "button_" before
// the picture's name to get the button image. The description that comes with it isn't used here.
void AssistedDesigns::setPicture(const std::string& button, const std::string& component, int table) {
    std::string picture, about;
    data_.getComponentPictureAndAbout(component, picture, about, table);
    need<gui::Button>(sheet_, button).setImage("button_" + picture);
}

// Draws one name and puts it into both boxes, so the assisted window and the designer agree from
// the start. An empty designerBox leaves the designer alone. The callers pass kind 1 for a
// chassis, 2 for an engine and 3 for a gearbox.
void AssistedDesigns::nameStep(const std::string& box, const std::string& designerBox, int kind) {
    const std::string name = data_.generateComponentDesignName(kind, 0, std::string());
    auto& text = need<gui::TextBox>(sheet_, box);
    setBoxText(text, name, s_.getFontName(1, 12, true));
    // The chassis designer's box gets the name only when the design is built or switched.
    if (!designerBox.empty())
        setBoxText(need(sheet_, designerBox), name, s_.getFontName(1, 12, true));
    // The player can type over the name at once: the box gets the keyboard and the cursor stands
    // behind the last character.
    sheet_.setKeyboardListener(&text);
    text.setCursorIndex(text.getText().size());
}

// Fills the combo with a general row at index 0 and this year's types after it. The design
// handlers depend on that layout: an index of 0 or below means no particular type, and anything
// above is looked up by its text.
void AssistedDesigns::fillVehicleTypes(const std::string& comboName, bool select) {
    auto& combo = need<gui::ComboBox>(sheet_, comboName);
    combo.clearItems();
    const std::string font = s_.getFontName(1, 12);
    combo.createTextItem(s_.getWord(12729), font, common::boxTextColour(combo))
        ->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_WHEEL, scrollListByWheel);
    for (const std::string& t : data_.getCarTypes(snapshot_.currentYear))
        combo.createTextItem(t, font, common::boxTextColour(combo))
            ->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_WHEEL, scrollListByWheel);
    setComboScrollButtonSize(&combo, 11);
    // Row 1 is the first real type. Selecting it runs the design handler, so callers pass select
    // only when the widgets that handler fills are ready for it.
    if (select) combo.selectItem(1);
}

// Adds to both combos without emptying them, so callers clear them first or the names would appear
// twice. Both combos get the names in the same order, which keeps their row numbers equal.
void AssistedDesigns::fillChoiceCombos(const std::vector<std::string>& names, const std::string& start,
                                       const std::string& designer, bool sizeBars) {
    const std::string font = s_.getFontName(1, 12);
    os::pumpWindowMessage();
    auto& s = need<gui::ComboBox>(sheet_, start);
    auto& d = need<gui::ComboBox>(sheet_, designer);
    // Name by name, each into the start combo and then the designer's.
    for (const std::string& name : names)
        for (gui::ComboBox* c : {&s, &d})
            c->createTextItem(name, font, common::boxTextColour(*c))
                ->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_WHEEL, scrollListByWheel);
    os::pumpWindowMessage();
    // The caller then sizes the scroll buttons itself, or leaves them as they are.
    if (!sizeBars) return;
    setComboScrollButtonSize(&s, 11);
    setComboScrollButtonSize(&d, 7);
}

// ---- opening ----

void AssistedDesigns::forgetVehicleParts() {
    // Only the ids: the records keep the rest, as the vehicle designer's lists read them.
    vehicleChassis.Chassis_ID = vehicleEngine.Engine_ID = vehicleGearbox.Gearbox_ID = -1;
}

// Prepares the whole window before the vehicle type is selected in the last line, because that
// selection runs the complete engine design. The lists are emptied first so that nothing from an
// earlier opening stays in them.
void AssistedDesigns::openEngineAssisted() {
    for (const char* c : {"Combo_Design_Start_Engine_Layout", "Combo_Design_Start_Engine_Cylinders",
                          "Combo_Design_Start_Engine_Fuel", "Combo_Design_Start_Engine_Induction",
                          "Combo_Design_Start_Engine_Valve", "Combo_Design_Engine_Layout_Layout",
                          "Combo_Design_Engine_Layout_Cylinders", "Combo_Design_Engine_Performance_FuelType",
                          "Combo_Design_Engine_Performance_Valve", "Combo_Design_Engine_Performance_ForceIndu",
                          "Combo_Assisted_Design_Engine_VehicleType"})
        need<gui::ComboBox>(sheet_, c).clearItems();
    nameStep("TextBox_Design_Engine_EngineName_Assisted", "TextBox_Design_Engine_EngineName", 2);
    need(sheet_, "Win_Design_Engine_DesignPicker").hide();
    if (initWindowGroup) initWindowGroup(6);
    showWindow(need(sheet_, "Win_Design_Engine_Assisted"), !customLayout_());
    // The tutorial's page speaks of the window as it opens, before it is filled.
    if (announceEngineStep) announceEngineStep();
    // Must come before the type is selected, or the engine would be fitted to a chassis chosen in
    // an earlier design.
    forgetVehicleParts();
    gui::Widget& fit = need(sheet_, "Label_Assisted_Engine_DesignToSelectedSelection");
    setText(s_, fit, s_.getWord(3426));
    s_.fitTextToWidget(&fit);
    // The vehicle type is chosen last, when the layouts and targets are in place.
    fillVehicleTypes("Combo_Assisted_Design_Engine_VehicleType", false);
    std::list<std::string> layouts;
    data_.fillEngineList(layouts, 1, snapshot_.skillEngine);
    fillChoiceCombos({layouts.begin(), layouts.end()}, "Combo_Design_Start_Engine_Layout",
                     "Combo_Design_Engine_Layout_Layout", false);
    for (const char* c : {"Combo_Design_Start_Engine_Layout", "Combo_Design_Engine_Layout_Layout"}) {
        auto& combo = need<gui::ComboBox>(sheet_, c);
        setComboScrollButtonSize(&combo, 7);
    }
    // Only a starting position: the type selected next works out all three targets anew from the
    // sliders it draws.
    for (const char* b : kEngineBars) need<gui::ScrollBar>(sheet_, b).setPercentage(0.35f);
    need<gui::ComboBox>(sheet_, "Combo_Assisted_Design_Engine_VehicleType").selectItem(1);
}

void AssistedDesigns::openGearboxAssisted() {
    need(sheet_, "Win_Design_Gearbox_DesignPicker").hide();
    if (initWindowGroup) initWindowGroup(5);
    showWindow(need(sheet_, "Win_Design_Gearbox_Assisted"), !customLayout_());
    for (const char* b : kGearboxBars) setBar(b, 0.15f);
    // Emptied before the vehicle type is filled in, since selecting the type fills the two gears
    // combos. Clearing them later would throw away the gear counts just offered.
    for (const char* c : {"Combo_Assisted_Design_Gearbox_VehicleType", "Combo_Design_GearBox_Specs_Gears",
                          "Combo_Design_GearBox_Specs_Type", "Combo_Design_Start_Gearbox_Gears",
                          "Combo_Design_Start_Gearbox_Type"})
        need<gui::ComboBox>(sheet_, c).clearItems();
    nameStep("TextBox_Design_GearBox_GearBoxName_Assisted", "TextBox_Design_GearBox_GearBoxName", 3);
    // The vehicle type's choice designs the gearbox now; the add-on boxes set below run the
    // estimate again by their own change.
    fillVehicleTypes("Combo_Assisted_Design_Gearbox_VehicleType", true);
    // The start window's add-ons start afresh too; so do the designer's, which the assisted
    // design builds with: a box left ticked by the last design would be built in unseen.
    // This window's boxes first, then the start window's, then the designer's; each set in
    // the table's order, which ends on the reserve gears.
    auto reset = [this](const std::string& box, const char* assisted) {
        // The assisted name decides the tick for all three windows. Testing box itself would leave
        // the start and designer boxes for the reserve gears unticked, as their names differ.
        need<gui::CheckBox>(sheet_, box)
            .setChecked(std::string(assisted) == "CheckBox_Assisted_GearBox_Specs_Reserves");
    };
    for (const auto& [assisted, designer] : kAssistedAddonBoxes) reset(assisted, assisted);
    // Swaps the prefix by stepping the pointer past "CheckBox_Assisted_":
    // "CheckBox_Assisted_GearBox_Specs_Limited" becomes "CheckBox_Start_GearBox_Specs_Limited". An
    // entry in the table without that prefix would be cut in the wrong place.
    for (const auto& [assisted, designer] : kAssistedAddonBoxes)
        reset(std::string("CheckBox_Start_") + (assisted + std::string("CheckBox_Assisted_").size()), assisted);
    for (const auto& [assisted, designer] : kAssistedAddonBoxes) reset(designer, assisted);
    // Overdrive from 1932 and limited slip from 1955, unless the game ignores the years: in
    // the designer, the start window and this window alike.
    // All hidden first, then those of the year shown.
    const bool anyYear = data_.disableTechYears;
    for (const auto& gate : kAddonYearWidgets)
        for (const char* n : gate.second) need(sheet_, n).hide();
    for (const auto& [lastHiddenYear, widgets] : kAddonYearWidgets)
        if (anyYear || snapshot_.currentYear > lastHiddenYear)
            for (const char* n : widgets) need(sheet_, n).show();
    std::list<std::string> types;
    data_.fillTransmissionList(snapshot_.currentYear, types, 1, std::string(), snapshot_.skillTransmission);
    // The type combos are filled after the vehicle type has been chosen; that design writes the
    // gearbox type as text and needs no rows in them.
    fillChoiceCombos({types.begin(), types.end()}, "Combo_Design_Start_Gearbox_Type", "Combo_Design_GearBox_Specs_Type",
                     false);
    for (const char* c : {"Combo_Design_Start_Gearbox_Type", "Combo_Design_GearBox_Specs_Type"}) {
        auto& combo = need<gui::ComboBox>(sheet_, c);
        setComboScrollButtonSize(&combo, 7);
    }
}

// ---- the assisted engine ----

void AssistedDesigns::engineFitTargets() {
    // A chosen chassis sets the limits even if the company has a bigger one.
    if (vehicleChassis.Chassis_ID != -1) {
        maxEngineLength = vehicleChassis.ChassisMaxEngineLength;
        maxEngineWidth = vehicleChassis.ChassisMaxEngineWidth;
        return;
    }
    // The company's active chassis, newest first: the engine is sized for the biggest bay.
    maxEngineLength = maxEngineWidth = 0;
    // With no active chassis both limits stay 0, which engineSizeFitting reads as no limit at all.
    for (const ChassisListItem& c : data_.listALLChassis(true, DesignListOrder::Newest))
        if (c.maxEngineLength + c.maxEngineWidth > maxEngineLength + maxEngineWidth) {
            // Length and width are taken together from one chassis, so the target is a bay that
            // really exists. Of 40 by 20 and 30 by 28 the first wins, with 60 against 58. A later
            // chassis with an equal sum doesn't replace the earlier one, so the newest is kept.
            maxEngineLength = c.maxEngineLength;
            maxEngineWidth = c.maxEngineWidth;
        }
}

// Spreads the changed target over the designer's sliders and has the engine estimated. widget
// names what changed and chooses the branch. The flag raised in the first line stays up while
// sliders move, and each way out, including the two methods called here, brings it down again.
void AssistedDesigns::assistedEngineDesign(const std::string& widget) {
    designers_.programmaticSliderUpdate = true;
    const float S = bar(kEngineBars[0]), P = bar(kEngineBars[1]), C = bar(kEngineBars[2]);
    // Looked up on each run, as a chassis may have been chosen since the last one.
    engineFitTargets();
    if (widget == "Combo_Assisted_Design_Engine_VehicleType") {
        engineVehicleType();
        return;
    }
    if (widget == kEngineBars[0]) {
        engineSizeFitting(S, widget);
        return;
    }
    // Performance, revolutions and torque follow the power target and fuel economy goes the other
    // way: 0.7 gives 0.7 to the first three and 0.3 to both economy sliders.
    if (widget == kEngineBars[1]) {
        setBar(eng("Design_Performance"), P);
        setBar(eng("Design_FuelEco"), 1 - P);
        setBar(eng("Performance_Revolutions"), P);
        setBar(eng("Performance_EngTorque"), P);
        setBar(eng("Performance_FuelEco"), 1 - P);
    } else if (widget == kEngineBars[2]) {
        // The price target sets the technology sliders outright but shares performance and economy
        // with the power target. Price 0.8 with power 0.4 gives performance 0.6, economy (0.6 +
        // 0.8) / 2 = 0.7 and dependability 0.8. Moving the power bar afterwards sets performance
        // and economy from power alone.
        for (const char* t : {"Tech_Materials", "Tech_Components", "Tech_Tech", "Tech_ManuTech"}) setBar(eng(t), C);
        setBar(eng("Design_Performance"), (C + P) * 0.5f);
        setBar(eng("Design_FuelEco"), ((1 - P) + C) * 0.5f);
        setBar(eng("Design_Dependability"), C);
    }
    // A name that matches no branch, such as a picker's Select button, comes straight here: no
    // slider moves and the engine is only estimated again.
    designers_.programmaticSliderUpdate = false;
    designers_.estimateEngineDesign();
}

// Sets the designer's layout sliders from the size target, cut down so that the engine goes into
// the bay found by engineFitTargets. The assisted bar itself stays where the player put it, so it
// can stand higher than the sliders it controls.
void AssistedDesigns::engineSizeFitting(float size, const std::string& widget) {
    auto apply = [&](float s, float stroke, float bore) {
        for (const char* n : {"Layout_Displacement", "Layout_Length", "Layout_Width"}) setBar(eng(n), s);
        designers_.programmaticSliderUpdate = false;
        // The bore and stroke handling waits until both are in place, then runs once.
        designers_.assistedEngineMovingSliders = true;
        // Note the order of the parameters, stroke before bore; both are floats, so a swapped call
        // would still compile.
        setBar(eng("Layout_Stroke"), stroke);
        setBar(eng("Layout_Bore"), bore);
        designers_.assistedEngineMovingSliders = false;
        // Called by hand once both sliders are in place, since their own handling was held back
        // above.
        designers_.onBoreStrokeSlider(widget);
    };
    // A limit of 0 means there is no bay to fit into, so the target is used as it stands for size,
    // bore and stroke.
    if (maxEngineWidth == 0 || maxEngineLength == 0) {
        apply(size, size, size);
        return;
    }
    const EngineSizeFit fit = fitEngineSize(size, figures, designers_.world.F(1.0033f), designers_.world.F(1.0035f),
                                            maxEngineLength, maxEngineWidth);
    // The design can also run while this window is hidden, and then the label isn't touched.
    if (need(sheet_, "Win_Design_Engine_Assisted").getVisible()) {
        const bool chosen = vehicleChassis.Chassis_ID != -1;
        std::string message;
        // Four outcomes: a chosen chassis gets its name in the text whether the engine fits or
        // not, no fit without a chosen chassis gets a general text, and a fit without one leaves
        // the message empty, which clears an older one from the label.
        if (fit.fits && chosen) message = formatPattern(s_.getWord(12641), 12641, vehicleChassis.Name);
        if (!fit.fits)
            message = chosen ? formatPattern(s_.getWord(12633), 12633, vehicleChassis.Name) : s_.getWord(12613);
        gui::Widget& label = need(sheet_, "Label_Assisted_Engine_DesignToSelectedSelection");
        setText(s_, label, message);
        s_.fitTextToWidget(&label);
    }
    if (fit.fits) {
        apply(fit.size, fit.stroke, fit.bore);
        return;
    }
    // No size was found, so the layout sliders stay as they were and only the figures are worked
    // out again.
    designers_.programmaticSliderUpdate = false;
    designers_.estimateEngineDesign();
}

// Designs an engine for the selected vehicle type in three steps: components, then a drawn value
// for most sliders, then the three targets as averages of those sliders. Without a particular
// type, fixed positions are used and the targets aren't written.
void AssistedDesigns::engineVehicleType() {
    auto& combo = need<gui::ComboBox>(sheet_, "Combo_Assisted_Design_Engine_VehicleType");
    gui::ListItem* item = combo.getSelectedItem();
    // No selection becomes -1 and so is treated like the general row 0.
    const int index = item ? item->getIndex() : -1;
    if (index <= 0 && contractEngineTargetState == 1) {
        // The contract target's own search designs the engine.
        designers_.programmaticSliderUpdate = false;
        return;
    }
    if (index <= 0) {
        // The components are still drawn at random, but with equal ratings. The sliders then get
        // fixed positions of 0.35, apart from the design pace at 0.5.
        chooseAssistedEngineComponents(neutralCarType());
        for (const char* n : {"Design_Performance", "Design_FuelEco", "Design_Dependability"}) setBar(eng(n), 0.35f);
        setBar(eng("Design_DesignPace"), 0.5f);
        for (const char* n : {"Layout_Displacement", "Layout_Length", "Layout_Width", "Layout_Weight",
                              "Performance_Revolutions", "Performance_EngTorque", "Performance_FuelEco",
                              "Tech_Materials", "Tech_Components", "Tech_Tech", "Tech_ManuTech"})
            setBar(eng(n), 0.35f);
        designers_.programmaticSliderUpdate = false;
        // Bore and stroke are written after the flag is down, unlike the sliders before them.
        setBar(eng("Layout_Stroke"), 0.35f);
        setBar(eng("Layout_Bore"), 0.35f);
        refreshAssistedEngineFigures();
        return;
    }
    CarTypeRecord type;
    // A type listed this year that has no row (its last year is this one) designs as no particular type.
    if (data_.generateRandomCarType(combo.getText(), type, false) == "none") type = neutralCarType();
    chooseAssistedEngineComponents(type);
    // Each call is a new draw, so the three sliders based on Rating_Power end near each other but
    // not equal. Reordering the lines below would hand the draws to different sliders.
    auto r = [&](float weight) { return typeDrivenValue(weight, data_.random()); };
    setBar(eng("Design_Performance"), r(type.Rating_Performance));
    setBar(eng("Design_FuelEco"), r(type.Rating_Fuel));
    setBar(eng("Design_Dependability"), r(type.Rating_Dependability));
    setBar(eng("Design_DesignPace"), 0.5f);
    setBar(eng("Layout_Displacement"), r(type.Rating_Power));
    setBar(eng("Layout_Length"), r(type.Rating_Power));
    setBar(eng("Layout_Width"), r(type.Rating_Power));
    setBar(eng("Layout_Weight"), r(type.Rating_Fuel));
    setBar(eng("Performance_Revolutions"), r(type.Rating_Performance));
    setBar(eng("Performance_EngTorque"), r(type.Rating_Power));
    setBar(eng("Performance_FuelEco"), r(type.Rating_Fuel));
    setBar(eng("Tech_Materials"), r(type.Rating_Dependability));
    setBar(eng("Tech_Components"), r(type.Rating_Dependability));
    setBar(eng("Tech_Tech"), r(type.Rating_Performance));
    // Drawn while the flag is still up, then written with it down.
    const float manuTech = r(type.Rating_Dependability);
    designers_.programmaticSliderUpdate = false;
    setBar(eng("Tech_ManuTech"), manuTech);
    designers_.programmaticSliderUpdate = true;
    // Each target written runs this handler again for it: size, then power, then price.
    auto at = [&](const char* n) { return bar(eng(n)); };
    // Bore and stroke haven't been set for this type yet, so the average takes them as they stand.
    // Values of 0.5, 0.4, 0.6, 0.35 and 0.35 add up to 2.2 and make a size target of 0.44; fitting
    // that target then sets bore and stroke as well.
    const float sizeSum = at("Layout_Length") + at("Layout_Displacement") + at("Layout_Width") +
                          at("Layout_Stroke") + at("Layout_Bore");
    setBar(kEngineBars[0], static_cast<float>(sizeSum / 5.0));
    // Read only after the size target has been written. The power run replaces the drawn values
    // with the target: at 0.6, performance becomes 0.6 and economy 0.4.
    const float powerSum = at("Design_FuelEco") + at("Design_Performance") + at("Performance_Revolutions") +
                           at("Performance_EngTorque") + at("Performance_FuelEco");
    setBar(kEngineBars[1], static_cast<float>(powerSum / 5.0));
    // Performance and economy are read here as the power target left them, not as they were drawn.
    // Taking the three sums together at the top would give another price target.
    const float priceSum = at("Tech_Components") + at("Tech_Materials") + at("Tech_Tech") + at("Tech_ManuTech") +
                           at("Design_Performance") + at("Design_FuelEco") + at("Design_Dependability");
    setBar(kEngineBars[2], static_cast<float>(priceSum / 7.0));
    refreshAssistedEngineFigures();
    designers_.programmaticSliderUpdate = false;
    designers_.estimateEngineDesign();
}

// Draws a layout first and the other four parts after it, because the layout decides which
// cylinders, fuels, inductions and valves may go with it. The drawn names are written as combo
// text, and refreshAssistedEngineFigures then reads them back from there.
void AssistedDesigns::chooseAssistedEngineComponents(const CarTypeRecord& type) {
    const std::string skill = floatToString(snapshot_.skillEngine);
    const auto rule = GameData::ComponentSkillRule::OrPlayerUnlocked;
    const std::string layout = data_.returnRandomComponent(4, type, skill, rule, false, std::string(), false);
    setShownText("Combo_Design_Engine_Layout_Layout", layout);
    setShownText("Combo_Design_Start_Engine_Layout", shownText("Combo_Design_Engine_Layout_Layout"));
    std::vector<std::string> allowed[4];
    data_.fillEngineChildLists(shownText("Combo_Design_Start_Engine_Layout"), allowed[0], allowed[1], allowed[2],
                               allowed[3], snapshot_.skillEngine);
    struct Kind {
        // The component code for returnRandomComponent, which isn't the picture table code.
        int code;
        const char* cleared[2];
        const char* shows;
        const char* start;
        bool sizeBars;
    };
    // Row i is drawn from allowed[i], so these rows must stay in the order in which
    // fillEngineChildLists fills its lists: cylinders, fuel, induction, valves.
    const Kind kinds[] = {
        {5, {"Combo_Design_Start_Engine_Cylinders", "Combo_Design_Engine_Layout_Cylinders"},
         "Combo_Design_Engine_Layout_Cylinders", "Combo_Design_Start_Engine_Cylinders", true},
        {6, {"Combo_Design_Start_Engine_Fuel", "Combo_Design_Engine_Performance_FuelType"},
         "Combo_Design_Engine_Performance_FuelType", "Combo_Design_Start_Engine_Fuel", false},
        {7, {"Combo_Design_Engine_Performance_ForceIndu", "Combo_Design_Start_Engine_Induction"},
         "Combo_Design_Engine_Performance_ForceIndu", "Combo_Design_Start_Engine_Induction", true},
        {12, {"Combo_Design_Start_Engine_Valve", "Combo_Design_Engine_Performance_Valve"},
         "Combo_Design_Engine_Performance_Valve", "Combo_Design_Start_Engine_Valve", true},
    };
    for (int i = 0; i < 4; ++i) {
        const Kind& k = kinds[i];
        for (const char* c : k.cleared) need<gui::ComboBox>(sheet_, c).clearItems();
        // The draw is handed the layout's own list of names, so that the pick goes with the
        // layout.
        setShownText(k.shows, data_.returnRandomComponent(k.code, type, skill, rule, false, std::string(), false,
                                                          &allowed[i]));
        // With one name there is nothing to choose between; the drop lists are sized either way.
        if (allowed[i].size() >= 2) fillChoiceCombos(allowed[i], k.start, k.shows, false);
        if (k.sizeBars) {
            setComboScrollButtonSize(&need<gui::ComboBox>(sheet_, k.start), 11);
            setComboScrollButtonSize(&need<gui::ComboBox>(sheet_, k.shows), 7);
        }
    }
    // Paired by index with kEnginePictures; each number is the picture table to look in.
    const std::pair<const char*, int> shown[] = {
        {"Combo_Design_Engine_Layout_Layout", 3},        {"Combo_Design_Engine_Layout_Cylinders", 4},
        {"Combo_Design_Engine_Performance_FuelType", 5}, {"Combo_Design_Engine_Performance_ForceIndu", 10},
        {"Combo_Design_Engine_Performance_Valve", 6}};
    for (int i = 0; i < 5; ++i) setPicture(kEnginePictures[i], shownText(shown[i].first), shown[i].second);
    refreshAssistedEngineFigures();
}

// Reads the shown layout, cylinders and valves and keeps the few figures fitEngineSize needs. It
// must run after one of these three changes and before the next size fitting, or the engine would
// be measured with the old parts. Fuel and induction play no part in it.
void AssistedDesigns::refreshAssistedEngineFigures() {
    EngineSliders e;
    // The starting values stand for a layout that uses displacement and has arrangement 1, and
    // hold wherever the lookup doesn't write its own.
    e.DisplacementUseage = 1;
    e.CylinderLengthArrangment = 1;
    // x and ix only take the results that aren't wanted; the same variable can stand in many
    // places because it is never read.
    float x = 0;
    int ix = 0;
    bool turbine = false;
    data_.fillEngineLayoutData(shownText("Combo_Design_Engine_Layout_Layout"), x, x, x, x, x, x, x, e.Engine_Width,
                               e.Engine_Length, x, ix, e.DisplacementUseage, e.CylinderLengthArrangment, x, x, turbine);
    data_.fillEngineCylData(shownText("Combo_Design_Engine_Layout_Cylinders"), x, x, x, x, x, x, x, x, x,
                            e.Cyl_NumberOf, x);
    data_.fillEngineValveData(shownText("Combo_Design_Engine_Performance_Valve"), x, x, x, x, x, x, x, x, x, x,
                              e.Valve_Size, x);
    figures.valveSize = e.Valve_Size;
    figures.width = e.Engine_Width;
    figures.length = e.Engine_Length;
    figures.arrangement = static_cast<float>(e.CylinderLengthArrangment);
    figures.displacementUse = e.DisplacementUseage;
    figures.cylinders = e.Cyl_NumberOf;
}

// ---- the assisted gearbox ----

void AssistedDesigns::assistedGearboxDesign(const std::string& widget) {
    // Works like the engine's handler: the flag is up while sliders move, widget chooses the
    // branch, and every branch ends in one estimate at the bottom. There is no fitting to other
    // parts here, so the branches need no way out of their own.
    designers_.programmaticSliderUpdate = true;
    const float T = bar(kGearboxBars[0]), X = bar(kGearboxBars[1]), P = bar(kGearboxBars[2]);
    if (widget == "Combo_Assisted_Design_Gearbox_VehicleType") {
        auto& combo = need<gui::ComboBox>(sheet_, widget);
        gui::ListItem* item = combo.getSelectedItem();
        const bool named = item && item->getIndex() > 0;
        CarTypeRecord type = neutralCarType();
        // The lookup may have written to type before it answered "none", so the neutral type is
        // assigned afresh.
        if (named && data_.generateRandomCarType(combo.getText(), type, false) == "none") type = neutralCarType();
        const std::string skill = floatToString(snapshot_.skillTransmission);
        const auto rule = GameData::ComponentSkillRule::OrPlayerUnlocked;
        // Only the type's text changes: the combo keeps its font and colour.
        need<gui::TextUser>(sheet_, "Combo_Design_GearBox_Specs_Type")
            .setText(data_.returnRandomComponent(8, type, skill, rule, false, std::string(), false));
        // Read after the type's text is written, because the gear counts on offer depend on the
        // gearbox type.
        const std::string gearbox = shownText("Combo_Design_GearBox_Specs_Type");
        std::list<std::string> gears;
        data_.fillTransmissionList(snapshot_.currentYear, gears, 2, gearbox, snapshot_.skillTransmission);
        // This branch runs again each time a vehicle type is chosen, and fillChoiceCombos only
        // adds rows, so the old gear counts must go first.
        for (const char* c : {"Combo_Design_Start_Gearbox_Gears", "Combo_Design_GearBox_Specs_Gears"})
            need<gui::ComboBox>(sheet_, c).clearItems();
        fillChoiceCombos({gears.begin(), gears.end()}, "Combo_Design_Start_Gearbox_Gears",
                         "Combo_Design_GearBox_Specs_Gears", true);
        setShownText("Combo_Design_GearBox_Specs_Gears",
                     data_.returnRandomComponent(9, type, skill, rule, false, named ? gearbox : s_.getWord(13137),
                                                 false));
        setPicture("Button_Assisted_Gearbox_Type_Button", gearbox, 7);
        setPicture("Button_Assisted_Gearbox_Gears_Button", shownText("Combo_Design_GearBox_Specs_Gears"), 8);
        auto r = [&](float weight) { return typeDrivenValue(weight, data_.random()); };
        // Four separate draws from the same rating, one for each slider, in this order.
        for (const char* n : {"Tech_Materials", "Tech_Components", "Tech_Tech", "Tech_ManuTech"})
            setBar(gbx(n), r(type.Rating_Dependability));
        setBar(gbx("Design_Performance"), r(type.Rating_Performance));
        setBar(gbx("Design_Fuel"), r(type.Rating_Fuel));
        setBar(gbx("Design_Comfort"), r(type.Rating_Luxury));
        setBar(gbx("Design_Dependability"), r(type.Rating_Dependability));
        setBar(gbx("Design_DesignPace"), 0.5f);
        for (const char* n : {"Spec_HighRatio", "Spec_LowRatio", "Spec_TorqueInputRate"})
            setBar(gbx(n), r(type.Rating_Power));
        // Each target written runs this handler again for it.
        auto at = [&](const char* n) { return bar(gbx(n)); };
        // The three targets average separate groups of sliders (technology, design, ratios), and
        // each target's run writes only its own group. Unlike the engine's and the chassis's
        // targets, they don't affect each other.
        setBar(kGearboxBars[2],
               (at("Tech_Components") + at("Tech_Materials") + at("Tech_Tech") + at("Tech_ManuTech")) * 0.25f);
        setBar(kGearboxBars[1],
               (at("Design_Fuel") + at("Design_Performance") + at("Design_Comfort") + at("Design_Dependability")) *
                   0.25f);
        // The ratios run against the torque: draws of 0.5, 0.4 and 0.3 make a target of 0.4, and
        // its run then sets both ratios to 0.6 and the torque input to 0.4.
        setBar(kGearboxBars[0], (at("Spec_HighRatio") + at("Spec_LowRatio") + at("Spec_TorqueInputRate")) / 3);
    } else if (widget == kGearboxBars[2]) {
        for (const char* n : {"Tech_Materials", "Tech_Components", "Tech_Tech", "Tech_ManuTech"}) setBar(gbx(n), P);
    } else if (widget == kGearboxBars[1]) {
        for (const char* n : {"Design_Performance", "Design_Fuel", "Design_Comfort", "Design_Dependability"})
            setBar(gbx(n), X);
    } else if (widget == kGearboxBars[0]) {
        setBar(gbx("Spec_HighRatio"), 1 - T);
        setBar(gbx("Spec_LowRatio"), 1 - T);
        setBar(gbx("Spec_TorqueInputRate"), T);
    }
    designers_.programmaticSliderUpdate = false;
    designers_.estimateGearboxDesign();
}

// ---- the assisted chassis ----

void AssistedDesigns::openChassisAssisted() {
    // The empty second name keeps the chassis designer's box as it is for now.
    nameStep("TextBox_Assisted_Chassis_ChassisName", std::string(), 1);
    for (const char* b : kChassisBars) need<gui::ScrollBar>(sheet_, b).setPercentage(0.3f);
    need<gui::ComboBox>(sheet_, "Combo_Assisted_Design_Chassis_VehicleType").clearItems();
    // Selecting the vehicle type at the end fits the engine bay. With an engine still remembered
    // from before, the bay would be grown for that one.
    forgetVehicleParts();
    gui::Widget& fit = need(sheet_, "Label_Assisted_Chassis_DesignToSelectedSelection");
    setText(s_, fit, s_.getWord(3426));
    s_.fitTextToWidget(&fit);
    need(sheet_, "Win_Design_Chassis_DesignPicker").hide();
    if (initWindowGroup) initWindowGroup(7);
    showWindow(need(sheet_, "Win_Design_Chassis_Assisted"), !customLayout_());
    fillVehicleTypes("Combo_Assisted_Design_Chassis_VehicleType", true);
}

// Spreads the changed target over the chassis sliders, then makes sure the bay can take the
// engine. Unlike the engine's handler, it does this after any bar or picker choice, since a new
// drivetrain alone can change how much room the bay has.
void AssistedDesigns::assistedChassisDesign(const std::string& widget) {
    designers_.programmaticSliderUpdate = true;
    const float S = bar(kChassisBars[0]), X = bar(kChassisBars[1]), C = bar(kChassisBars[2]);
    // The technology sliders follow complexity and price together: 0.2 and 0.6 give 0.4. Both
    // branches below use this mean, so moving either bar keeps the other one's share.
    const float T = static_cast<float>(static_cast<float>(C + X) * 0.5);
    if (widget == "Combo_Assisted_Design_Chassis_VehicleType") {
        chassisVehicleType();
        return;
    }
    if (widget == kChassisBars[0]) {
        for (const char* n : {"FD_Length", "FD_Width", "FD_Height", "FD_Weight", "FD_Eng_Width", "FD_Eng_Length"})
            setBar(chs(n), S);
    } else if (widget == kChassisBars[1]) {
        for (const char* n : {"Sus_Stability", "Sus_Comfort", "Sus_Perf", "Sus_Breaking", "Sus_Durability"})
            setBar(chs(n), X);
        for (const char* n : {"Tech_Materials", "Tech_Components", "Tech_Techniques", "Tech_Technology"})
            setBar(chs(n), T);
    } else if (widget == kChassisBars[2]) {
        for (const char* n : {"Tech_Materials", "Tech_Components", "Tech_Techniques", "Tech_Technology"})
            setBar(chs(n), T);
        for (const char* n : {"Design_Performance", "Design_Ride", "Design_Strength", "Design_Dependability"})
            setBar(chs(n), C);
    }
    // After the branches, because it starts from the length and width sliders they may just have
    // set, and before the estimate, which has to see the grown bay.
    chassisEngineBay(S);
    designers_.programmaticSliderUpdate = false;
    designers_.estimateChassisDesign();
}

// Draws the four components and the slider values for the selected type and then sets the targets
// from averages of the sliders. Without a particular type the components are drawn with neutral
// ratings, the sliders stand at 0.35, and the targets are written all the same.
void AssistedDesigns::chassisVehicleType() {
    auto& combo = need<gui::ComboBox>(sheet_, "Combo_Assisted_Design_Chassis_VehicleType");
    gui::ListItem* item = combo.getSelectedItem();
    const bool named = item && item->getIndex() > 0;
    CarTypeRecord type = neutralCarType();
    if (named && data_.generateRandomCarType(combo.getText(), type, false) == "none") type = neutralCarType();
    const std::string skill = floatToString(snapshot_.skillChassis);
    const auto rule = GameData::ComponentSkillRule::OrPlayerUnlocked;
    const std::pair<const char*, int> parts[] = {{"Combo_Design_Chassis_Design_Frame", 1},
                                                 {"Combo_Design_Chassis_Design_Front_Suspension", 2},
                                                 {"Combo_Design_Chassis_Design_Rear_Suspension", 2},
                                                 {"Combo_Design_Chassis_Design_Drivetrain", 3}};
    // Front and rear suspension have the same component code but are drawn one after the other, so
    // they can differ.
    for (const auto& [comboName, kind] : parts)
        setShownText(comboName, data_.returnRandomComponent(kind, type, skill, rule, false, std::string(), false));
    // Picture tables: 0 for the frame, 1 for both suspensions, 2 for the drivetrain. Each is one
    // below the component code in parts.
    for (int i = 0; i < 4; ++i) setPicture(kChassisPictures[i], shownText(parts[i].first), i == 3 ? 2 : (i ? 1 : 0));
    // Every type-driven value is drawn in table order; the neutral type takes 0.35 for each.
    auto r = [&](float weight) -> double { return named ? typeDrivenValue(weight, data_.random()) : 0.35; };
    // The mean of two drawn values. With ratings 0.8 and 0.4 the fixed parts are 0.6 and 0.3, so
    // the result is 0.45 plus half of each draw.
    auto half = [&](float first, float second) -> float {
        if (!named) return 0.35f;
        // Drawn in a statement of its own because C++ doesn't fix which side of a plus is worked
        // out first; with both calls in one expression the two draws could change places.
        const double a = r(first);
        return static_cast<float>(0.5 * a + 0.5 * r(second));
    };
    setBar(chs("FD_Length"), static_cast<float>(r(type.Rating_Cargo)));
    setBar(chs("FD_Width"), static_cast<float>(r(type.Rating_Cargo)));
    setBar(chs("FD_Height"), static_cast<float>(r(type.Rating_Cargo)));
    setBar(chs("FD_Weight"), half(type.Rating_Performance, type.Rating_Fuel));
    setBar(chs("FD_Eng_Width"), half(type.Rating_Power, type.Rating_Performance));
    setBar(chs("FD_Eng_Length"), half(type.Rating_Power, type.Rating_Performance));
    setBar(chs("Sus_Stability"), static_cast<float>(r(type.Rating_Drivability)));
    setBar(chs("Sus_Comfort"), static_cast<float>(r(type.Rating_Luxury)));
    setBar(chs("Sus_Perf"), static_cast<float>(r(type.Rating_Performance)));
    setBar(chs("Sus_Breaking"), static_cast<float>(r(type.Rating_Performance)));
    setBar(chs("Sus_Durability"), static_cast<float>(r(type.Rating_Dependability)));
    setBar(chs("Design_Performance"), static_cast<float>(r(type.Rating_Performance)));
    setBar(chs("Design_Ride"), static_cast<float>(r(type.Rating_Luxury)));
    setBar(chs("Design_Strength"), static_cast<float>(r(type.Rating_Power)));
    setBar(chs("Design_Dependability"), static_cast<float>(r(type.Rating_Dependability)));
    setBar(chs("Design_Deadline"), 0.5f);
    setBar(chs("Tech_Materials"), half(type.Rating_Safety, type.Rating_Drivability));
    setBar(chs("Tech_Components"), half(type.Rating_Drivability, type.Rating_Performance));
    setBar(chs("Tech_Techniques"), half(type.Rating_Dependability, type.Rating_Drivability));
    setBar(chs("Tech_Technology"), half(type.Rating_Drivability, type.Rating_Performance));
    // Each target written runs this handler again for it: size, then complexity, then price.
    auto at = [&](const char* n) { return bar(chs(n)); };
    const float size = at("FD_Width") + at("FD_Length") + at("FD_Height") + at("FD_Weight") + at("FD_Eng_Width") +
                       at("FD_Eng_Length");
    // The size run sets all six of these sliders to their average, and the bay fitting may then
    // raise some of them above it.
    setBar(kChassisBars[0], size / 6);
    const float complexity = at("Sus_Comfort") + at("Sus_Stability") + at("Sus_Perf") + at("Sus_Breaking") +
                             at("Sus_Durability") + at("Tech_Materials") + at("Tech_Components") +
                             at("Tech_Techniques") + at("Tech_Technology");
    // Nine sliders, five for the suspension and four for technology. The size run before it
    // touches none of them.
    setBar(kChassisBars[1], complexity / 9);
    // Read after the complexity run, which has already set the technology sliders to the mean of
    // complexity and price.
    const float price = at("Tech_Components") + at("Tech_Materials") + at("Tech_Techniques") + at("Tech_Technology") +
                        at("Design_Performance") + at("Design_Ride") + at("Design_Strength") +
                        at("Design_Dependability");
    setBar(kChassisBars[2], static_cast<float>(price * 0.125));
    // Fitted once more with the size target as it finally stands, since the sliders may have been
    // moved by the target runs above.
    chassisEngineBay(bar(kChassisBars[0]));
    designers_.programmaticSliderUpdate = false;
    designers_.estimateChassisDesign();
}

// Moves the length and width sliders until the bay takes the chosen engine, or the company's
// average engine if none is chosen. The label is written only for a chosen engine.
void AssistedDesigns::chassisEngineBay(float size) {
    int length = 25, width = 25;
    if (vehicleEngine.Engine_ID != -1) {
        length = vehicleEngine.length;
        width = vehicleEngine.width;
    } else {
        data_.getAverageEngineSizeForCompany(0, length, width);
    }
    float lengthMod = 0, widthMod = 0;
    // The shown drivetrain scales the room in both directions, which is why the bay is measured
    // again after a new drivetrain is picked.
    data_.getDrivetrainEngineMod(shownText("Combo_Design_Chassis_Design_Drivetrain"), lengthMod, widthMod);
    EngineBay bay;
    // Starts from the sliders as they stand, so the growth adds to what the player or the vehicle
    // type has set.
    bay.length = bar(chs("FD_Length"));
    bay.width = bar(chs("FD_Width"));
    bay.engineLength = bar(chs("FD_Eng_Length"));
    bay.engineWidth = bar(chs("FD_Eng_Width"));
    // Each pass moves its two sliders before the bay is measured again; a bay big enough
    // already moves none.
    growEngineBay(bay, size, length, width, lengthMod, widthMod, designers_.world.globalLengths,
                  [this](const EngineBay& b, bool lengthening) {
                      // Only the pair that has moved is written, so the other two sliders don't
                      // get needless change events.
                      if (lengthening) {
                          setBar(chs("FD_Length"), b.length);
                          setBar(chs("FD_Eng_Length"), b.engineLength);
                      } else {
                          setBar(chs("FD_Width"), b.width);
                          setBar(chs("FD_Eng_Width"), b.engineWidth);
                      }
                  });
    if (vehicleEngine.Engine_ID == -1) return;
    // growEngineBay leaves the bay measured after its last step, so these figures match the
    // sliders. A bay exactly as big as the engine counts as big enough.
    const bool tooSmall = bay.bayLength < vehicleEngine.length || bay.bayWidth < vehicleEngine.width;
    const int word = tooSmall ? 12642 : 12641;
    gui::Widget& label = need(sheet_, "Label_Assisted_Chassis_DesignToSelectedSelection");
    setText(s_, label, formatPattern(s_.getWord(word), word, vehicleEngine.Name));
    s_.fitTextToWidget(&label);
}

// ---- the assisted engine's sub-component picker ----

void AssistedDesigns::handleAssistedEnginePicker(const std::string& widget) {
    // No name is in both columns, so at most one of the two loops acts; an unknown name does
    // nothing. The layout has its own confirm method because a new layout can rule out all the
    // other parts.
    for (int k = 0; k < 5; ++k)
        if (widget == kPickerKinds[k].button) return openPickerPanel(k);
    for (int k = 0; k < 5; ++k)
        if (widget == kPickerKinds[k].select) return k == kLayout ? confirmLayout(widget) : confirmPick(k, widget);
}

// Shows the page of one kind and fills its picture list and both combos from the same names in the
// same order. Confirming relies on this, since it uses the number of the selected row as the
// number of the combo item.
void AssistedDesigns::openPickerPanel(int kind) {
    const PickerKind& k = kPickerKinds[kind];
    if (initWindowGroup) initWindowGroup(15);
    showWindow(need(sheet_, kPickerWindow), !customLayout_());
    // All pages share one window, so the others have to be hidden as this one is shown.
    for (const PickerKind& other : kPickerKinds) need(sheet_, other.panel).setVisible(&other == &k);
    std::vector<std::string> names;
    if (k.child < 0) {
        std::list<std::string> layouts;
        data_.fillEngineList(layouts, 1, snapshot_.skillEngine);
        names.assign(layouts.begin(), layouts.end());
    } else {
        std::vector<std::string> lists[4];
        // The names on offer are those that go with the layout now shown in the designer.
        data_.fillEngineChildLists(shownText("Combo_Design_Engine_Layout_Layout"), lists[0], lists[1], lists[2],
                                   lists[3], snapshot_.skillEngine);
        names = lists[k.child];
    }
    auto& list = need<gui::List>(sheet_, k.list);
    list.clearItems();
    // Read before the combos are emptied, so that the choice can be put back at the end.
    const std::string previous = shownText(k.designerCombo);
    auto& start = need<gui::ComboBox>(sheet_, k.startCombo);
    auto& designer = need<gui::ComboBox>(sheet_, k.designerCombo);
    start.clearItems();
    designer.clearItems();
    os::pumpWindowMessage();
    const std::string font = s_.getFontName(1, 12);
    for (const std::string& name : names) {
        for (gui::ComboBox* combo : {&start, &designer})
            combo->createTextItem(name, font, common::boxTextColour(*combo))
                ->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_WHEEL, scrollListByWheel);
        std::string picture, about;
        data_.getComponentPictureAndAbout(name, picture, about, k.picture);
        list.createImageItem(picture, kPictureRow)->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_WHEEL, scrollListByWheel);
    }
    os::pumpWindowMessage();
    updateListHorizontalScroll(&list);
    const float count = static_cast<float>(names.size());
    setScrollButtonSize(list.getVScrollBar(), 2, count);
    setScrollButtonSize(start.getDropDownList()->getVScrollBar(), 11, count);
    // Chooses the size step for the drop list by kind: cylinders get 7, the others 11.
    setScrollButtonSize(designer.getDropDownList()->getVScrollBar(), kind == kCylinders ? 7 : 11, count);
    // The previous choice stays shown, and its row is selected when the list has it (the
    // layouts by their first match, the others by each, so a name listed twice ends on its
    // last row).
    setShownText(k.startCombo, previous);
    setShownText(k.designerCombo, previous);
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == previous) {
            list.selectItem(static_cast<int>(i));
            // Stops at the first match for the layouts; for other kinds the loop goes on to the
            // end.
            if (kind == kLayout) break;
        }
}

// Takes over the selected row for a kind other than the layout. With no row selected it returns
// before anything changes, and the window stays open.
void AssistedDesigns::confirmPick(int kind, const std::string& widget) {
    const PickerKind& k = kPickerKinds[kind];
    std::vector<gui::ListItem*> rows = need<gui::List>(sheet_, k.list).getSelection();
    if (rows.empty()) return;
    need<gui::ComboBox>(sheet_, k.designerCombo).selectItem(rows.front()->getIndex());
    setPicture(k.button, shownText(k.designerCombo), k.picture);
    need(sheet_, kPickerWindow).hide();
    // Only these two kinds feed the figures used for size fitting; a new fuel or induction leaves
    // them as they were.
    if (kind == kCylinders || kind == kValves) {
        refreshAssistedEngineFigures();
        setBar(kEngineBars[0], bar(kEngineBars[0]));
    }
    designers_.estimateEngineDesign();
    assistedEngineDesign(widget);
}

// Takes over a new layout and then chooses the other four parts anew, as the old ones may not go
// with it. The order matters: the layout is written first, the allowed names are read for it, the
// parts are drawn, and only then are pictures and figures renewed.
void AssistedDesigns::confirmLayout(const std::string& widget) {
    const PickerKind& k = kPickerKinds[kLayout];
    std::vector<gui::ListItem*> rows = need<gui::List>(sheet_, k.list).getSelection();
    if (rows.empty()) return;
    auto& typeCombo = need<gui::ComboBox>(sheet_, "Combo_Assisted_Design_Engine_VehicleType");
    gui::ListItem* typeItem = typeCombo.getSelectedItem();
    CarTypeRecord type;
    // With the general row 0 a random vehicle type is asked for, where engineVehicleType would use
    // the neutral one. In other cases the type is looked up by the combo's text.
    const bool random = typeItem && typeItem->getIndex() == 0;
    data_.generateRandomCarType(random ? std::string() : typeCombo.getText(), type, random);
    need<gui::ComboBox>(sheet_, k.designerCombo).selectItem(rows.front()->getIndex());
    setPicture(k.button, shownText(k.designerCombo), k.picture);
    need(sheet_, kPickerWindow).hide();
    std::vector<std::string> allowed[4];
    data_.fillEngineChildLists(shownText(k.designerCombo), allowed[0], allowed[1], allowed[2], allowed[3],
                               snapshot_.skillEngine);
    const std::string skill = floatToString(snapshot_.skillEngine);
    const auto rule = GameData::ComponentSkillRule::OrPlayerUnlocked;
    auto contains = [](const std::vector<std::string>& names, const std::string& n) {
        for (const std::string& x : names)
            if (x == n) return true;
        return false;
    };
    // names must not be empty, since size() - 1 would wrap to a huge number; the callers check
    // that first. A single name is returned without using up a draw.
    auto uniform = [&](const std::vector<std::string>& names) {
        return names.size() == 1 ? names.front()
                                 : names[data_.random().nextIntUpTo(static_cast<std::uint32_t>(names.size() - 1))];
    };
    // Cylinders: five weighted picks for the vehicle type, then uniform among the allowed
    // (with none allowed the last weighted pick stays).
    const std::string cylinders = kPickerKinds[kCylinders].designerCombo;
    // Attempts 1 to 5 draw by vehicle type from all cylinders and stop as soon as the layout
    // allows the result. Attempt 6 picks from the allowed list itself, so the check then passes
    // and the loop ends. If nothing is allowed, the first five all fail and the sixth leaves with
    // the fifth pick still shown.
    for (int attempt = 1;; ++attempt) {
        if (attempt > 5 && allowed[0].empty()) break;
        setShownText(cylinders, attempt <= 5 ? data_.returnRandomComponent(5, type, skill, rule, false, std::string(),
                                                                            false)
                                             : uniform(allowed[0]));
        if (contains(allowed[0], shownText(cylinders))) break;
    }
    // Fuel, induction and valves: one of the allowed, or without any a weighted pick.
    const std::string valveLimit = [&] {
        float x = 0;
        int limit = 0, ix = 0;
        bool turbine = false;
        data_.fillEngineLayoutData(shownText(k.startCombo), x, x, x, x, x, x, x, x, x, x, limit, ix, ix, x, x, turbine);
        return intToString(limit);
    }();
    // Kind, component code and an extra text for the weighted pick. Induction comes before valves
    // here, unlike in kPickerKinds; the order decides which draw each kind gets.
    const std::tuple<int, int, std::string> rest[] = {
        {kFuel, 6, std::string()}, {kInduction, 7, std::string()}, {kValves, 12, valveLimit}};
    for (const auto& [kind, code, extra] : rest) {
        const std::vector<std::string>& names = allowed[kPickerKinds[kind].child];
        // The table holds a char pointer, so this binds to a temporary std::string, which lives as
        // long as the reference does.
        const std::string& combo = kPickerKinds[kind].designerCombo;
        if (names.empty()) {
            setShownText(combo, data_.returnRandomComponent(code, type, skill, rule, true, extra, false));
            continue;
        }
        // Unlike the cylinders, a single allowed entry is still drawn for (the generator's
        // sequence depends on it), and only the text changes: the combo keeps its style.
        need<gui::TextUser>(sheet_, combo)
            .setText(names[data_.random().nextIntUpTo(static_cast<std::uint32_t>(names.size() - 1))]);
    }
    // All five pictures are renewed, since each part may have changed along with the layout.
    for (int i : {kLayout, kCylinders, kFuel, kInduction, kValves})
        setPicture(kPickerKinds[i].button, shownText(kPickerKinds[i].designerCombo), kPickerKinds[i].picture);
    refreshAssistedEngineFigures();
    setBar(kEngineBars[0], bar(kEngineBars[0]));
    designers_.estimateEngineDesign();
    assistedEngineDesign(widget);
}

// ---- to the advanced designer ----

void AssistedDesigns::switchAssistedToAdvanced(const std::string& button) {
    // The switch is refused with an error window while a tutorial runs and its step is between 0
    // and 199. The cast to unsigned covers both ends in one test: a step of -1 becomes a huge
    // number and isn't held back.
    if (s_.settings().tutorials && s_.tutorialStep() != -1 && static_cast<unsigned>(tutorialStep_) <= 199) {
        gui::Window& error = need<gui::Window>(sheet_, "Win_Design_Error");
        error.setTitleBarText(s_.getWord(1221), s_.getFontName(1, 14), gui::ColourValue::White);
        gui::Widget& label = need(error, "Label_Win_Design_Error");
        setText(s_, label, s_.getWord(10070));
        s_.fitTextToWidget(&label);
        showWindow(error);
        s_.playSound("Error");
        return;
    }
    struct Switch {
        const char* button;
        const char* panel;
        const char* nameBox;
        // Both the start window's box and the designer's box get the name, so they show the same
        // one.
        const char* copies[2];
    };
    static const Switch kSwitches[] = {
        {"Button_Assisted_Gearbox_SwitchToAdvance", "Panel_Design_GearBox", "TextBox_Design_GearBox_GearBoxName_Assisted",
         {"TextBox_Design_GearBox_GearBoxName", "TextBox_Design_Start_Gearbox_Name"}},
        {"Button_Assisted_Engine_SwitchToAdvance", "Panel_Design_Engine", "TextBox_Design_Engine_EngineName_Assisted",
         {"TextBox_Design_Start_Engine_Name", "TextBox_Design_Engine_EngineName"}},
        {"Button_Assisted_Chassis_SwitchToAdvance", "Panel_Design_Chassis", "TextBox_Assisted_Chassis_ChassisName",
         {"TextBox_Design_Start_Chassis_Name", "TextBox_Design_Chassis_ChassisName"}},
    };
    for (const Switch& sw : kSwitches) {
        // button is a std::string, so this compares the text; at most one row matches, and an
        // unknown name opens nothing.
        if (button != sw.button) continue;
        // The designer's widgets already hold the design: open it and show its figures.
        if (sw.panel == std::string("Panel_Design_GearBox")) designers_.openGearboxDesigner(button);
        else if (sw.panel == std::string("Panel_Design_Engine")) designers_.openEngineDesigner(button);
        else designers_.openChassisDesigner(button);
        // Wrapping one side in std::string makes this a comparison of text; two plain char
        // pointers would be compared by address.
        if (sw.panel == std::string("Panel_Design_GearBox")) designers_.estimateGearboxDesign();
        else if (sw.panel == std::string("Panel_Design_Engine")) designers_.estimateEngineDesign();
        else designers_.estimateChassisDesign();
        // Copied last, after the designer has been opened, so that the name typed in the assisted
        // window is the one left in both boxes.
        const std::string name = shownText(sw.nameBox);
        for (const char* box : sw.copies)
            setBoxText(need(sheet_, box), name, s_.getFontName(1, 12, true));
        return;
    }
}

// ---- the assisted gearbox's sub-component picker ----

void AssistedDesigns::handleAssistedGearboxPicker(const std::string& widget) {
    // Serves four buttons: two open a page of the picker and two confirm a choice. An unknown name
    // returns without doing anything.
    if (widget == "Button_Assisted_Gearbox_Type_Button") return openGearboxPickerPanel(true);
    if (widget == "Button_Assisted_Gearbox_Gears_Button") return openGearboxPickerPanel(false);
    const bool type = widget == "Button_Assisted_Gearbox_Type_Select";
    if (!type && widget != "Button_Assisted_Gearbox_Gears_Select") return;
    std::vector<gui::ListItem*> rows =
        need<gui::List>(sheet_, type ? "List_Design_Assisted_Gearbox_Selectors_Type"
                                     : "List_Design_Assisted_Gearbox_Selectors_Gears")
            .getSelection();
    // Without a selected row nothing changes and the picker stays open.
    if (rows.empty()) return;
    // A new gearbox type also gets a newly drawn gear count, so that the count picked for the old
    // type isn't carried over.
    if (type) {
        need<gui::ComboBox>(sheet_, "Combo_Design_GearBox_Specs_Type").selectItem(rows.front()->getIndex());
        setPicture("Button_Assisted_Gearbox_Type_Button", shownText("Combo_Design_GearBox_Specs_Type"), 7);
        auto& combo = need<gui::ComboBox>(sheet_, "Combo_Assisted_Design_Gearbox_VehicleType");
        gui::ListItem* item = combo.getSelectedItem();
        CarTypeRecord vehicle;
        // The general row uses the neutral type; otherwise the type is looked up by the combo's
        // text.
        if (item && item->getIndex() == 0)
            vehicle = neutralCarType();
        else
            data_.generateRandomCarType(combo.getText(), vehicle, false);
        setShownText("Combo_Design_GearBox_Specs_Gears",
                     data_.returnRandomComponent(9, vehicle, floatToString(snapshot_.skillTransmission),
                                                 GameData::ComponentSkillRule::OrPlayerUnlocked, false,
                                                 s_.getWord(13137), false));
    } else {
        need<gui::ComboBox>(sheet_, "Combo_Design_GearBox_Specs_Gears").selectItem(rows.front()->getIndex());
    }
    // Needed for both buttons, since picking a type has changed the gear count too.
    setPicture("Button_Assisted_Gearbox_Gears_Button", shownText("Combo_Design_GearBox_Specs_Gears"), 8);
    need(sheet_, "Win_Design_Gearbox_Assisted_SubCompSelection").hide();
    // The Select button's name matches none of the branches there, so the sliders keep their
    // positions and only the estimate is renewed.
    assistedGearboxDesign(widget);
}

// Opens the picker on its type page or its gears page. Rows are added to the picture list in the
// same order as to the combos, because confirming uses the row number as the combo's item number.
void AssistedDesigns::openGearboxPickerPanel(bool types) {
    if (initWindowGroup) initWindowGroup(15);
    showWindow(need(sheet_, "Win_Design_Gearbox_Assisted_SubCompSelection"), !customLayout_());
    need(sheet_, "Panel_Design_Assisted_Gearbox_Type").setVisible(types);
    need(sheet_, "Panel_Design_Assisted_Gearbox_Gears").setVisible(!types);
    // Both texts are read before the combos are emptied: the type is needed to list the gear
    // counts, and both are shown again on the type page.
    const std::string previousType = shownText("Combo_Design_GearBox_Specs_Type");
    const std::string previousGears = shownText("Combo_Design_GearBox_Specs_Gears");
    std::list<std::string> gears, typeNames;
    data_.fillTransmissionList(snapshot_.currentYear, gears, 2, previousType, snapshot_.skillTransmission);
    if (types) data_.fillTransmissionList(snapshot_.currentYear, typeNames, 1, std::string(), snapshot_.skillTransmission);
    const std::string font = s_.getFontName(1, 12);
    auto& startGears = need<gui::ComboBox>(sheet_, "Combo_Design_Start_Gearbox_Gears");
    auto& designerGears = need<gui::ComboBox>(sheet_, "Combo_Design_GearBox_Specs_Gears");
    auto addName = [&](gui::ComboBox& combo, const std::string& name) {
        combo.createTextItem(name, font, common::boxTextColour(combo))
            ->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_WHEEL, scrollListByWheel);
    };
    auto addPicture = [&](gui::List& list, const std::string& name, int table) {
        std::string picture, about;
        data_.getComponentPictureAndAbout(name, picture, about, table);
        list.createImageItem(picture, kPictureRow)->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_WHEEL, scrollListByWheel);
    };
    // Selects the first row with the previous name. If the name is no longer listed, no row is
    // selected here.
    auto selectRow = [&](gui::List& list, const std::list<std::string>& names, const std::string& previous) {
        int index = 0;
        for (const std::string& name : names) {
            if (name == previous) return list.selectItem(index);
            ++index;
        }
    };
    if (types) {
        // The type page: the previous type's gear counts go to the gear combos only.
        auto& list = need<gui::List>(sheet_, "List_Design_Assisted_Gearbox_Selectors_Type");
        auto& designerType = need<gui::ComboBox>(sheet_, "Combo_Design_GearBox_Specs_Type");
        auto& startType = need<gui::ComboBox>(sheet_, "Combo_Design_Start_Gearbox_Type");
        list.clearItems();
        // All four combos are refilled on this page, the gears ones too, since the gear counts
        // belong to a type.
        for (gui::ComboBox* combo : {&designerType, &startType, &startGears, &designerGears}) combo->clearItems();
        os::pumpWindowMessage();
        for (const std::string& name : gears)
            for (gui::ComboBox* combo : {&startGears, &designerGears}) addName(*combo, name);
        os::pumpWindowMessage();
        for (const std::string& name : typeNames) {
            for (gui::ComboBox* combo : {&startType, &designerType}) addName(*combo, name);
            addPicture(list, name, 7);
        }
        os::pumpWindowMessage();
        updateListHorizontalScroll(&list);
        const float count = static_cast<float>(typeNames.size());
        setScrollButtonSize(list.getVScrollBar(), 7, count);
        for (gui::ComboBox* combo : {&startType, &designerType})
            setScrollButtonSize(combo->getDropDownList()->getVScrollBar(), 11, count);
        // The previous choices stay shown, with the type's row selected when listed.
        setShownText("Combo_Design_GearBox_Specs_Type", previousType);
        setShownText("Combo_Design_GearBox_Specs_Gears", previousGears);
        selectRow(list, typeNames, previousType);
        startGears.setEnabled(true);
        return;
    }
    // The gears page leaves the type combos alone, as the type doesn't change here.
    auto& list = need<gui::List>(sheet_, "List_Design_Assisted_Gearbox_Selectors_Gears");
    list.clearItems();
    startGears.clearItems();
    designerGears.clearItems();
    os::pumpWindowMessage();
    for (const std::string& name : gears) {
        for (gui::ComboBox* combo : {&startGears, &designerGears}) addName(*combo, name);
        addPicture(list, name, 8);
    }
    os::pumpWindowMessage();
    updateListHorizontalScroll(&list);
    const float count = static_cast<float>(gears.size());
    setScrollButtonSize(list.getVScrollBar(), 2, count);
    for (gui::ComboBox* combo : {&startGears, &designerGears})
        setScrollButtonSize(combo->getDropDownList()->getVScrollBar(), 11, count);
    selectRow(list, gears, previousGears);
}

// ---- the assisted chassis's sub-component picker ----

void AssistedDesigns::onAssistedChassisPickerEvent(const std::string& widget) {
    // Handles the opening and Select buttons of the four chassis parts. The row whose button or
    // select name matches does the work and returns; an unknown name falls through all rows.
    for (const ChassisPickerKind& k : kChassisPicker) {
        auto& list = need<gui::List>(sheet_, k.list);
        auto& designer = need<gui::ComboBox>(sheet_, k.designerCombo);
        if (widget == k.button) {
            if (initWindowGroup) initWindowGroup(15);
            showWindow(need(sheet_, kChassisPickerWindow), !customLayout_());
            for (const ChassisPickerKind& other : kChassisPicker) need(sheet_, other.panel).setVisible(&other == &k);
            // The pages were filled with the designer combo's choices as the window opened.
            const std::string current = designer.getText();
            const std::vector<gui::ListItem*> items = designer.getItemList();
            // The loop doesn't stop at a match, so of two equal names the later row is selected
            // last. Row i of the picture list stands for item i of the combo.
            for (size_t i = 0; i < items.size(); ++i)
                if (items[i]->getText() == current) list.selectItem(static_cast<int>(i));
            // With no row matching the shown text, the first one is selected so that Select has
            // something to take.
            if (list.getSelection().empty()) list.selectItem(0);
            return;
        }
        if (widget == k.select) {
            const std::vector<gui::ListItem*> rows = list.getSelection();
            if (rows.empty()) return;
            designer.selectItem(rows.front()->getIndex());
            setPicture(k.button, designer.getText(), k.picture);
            need(sheet_, kChassisPickerWindow).hide();
            designers_.estimateChassisDesign();
            // Runs the bay fitting for the new part, which a changed drivetrain may need, and then
            // estimates again with the sliders where that left them.
            assistedChassisDesign(widget);
            return;
        }
    }
}

// Adds the widgets used here to the studio's list, each paired with the window it belongs to or
// with an empty name. Most come straight from the tables at the top, so a new row there is listed
// without a change here; names written out in the methods have to be added by hand.
void appendAssistedWidgets(std::vector<StudioWidget>& widgets) {
    for (const char* n : {"Button_Assisted_Engine_SwitchToAdvance", "Button_Assisted_Auto_SwitchToAdvance"})
        widgets.push_back({"", n});
    for (const auto& t : kHeaders) widgets.push_back({"", t.first});
    for (const char* b : kEngineBars) widgets.push_back({"Win_Design_Engine_Assisted", b});
    for (const char* b : kGearboxBars) widgets.push_back({"Win_Design_Gearbox_Assisted", b});
    for (const char* b : kEnginePictures) widgets.push_back({"Win_Design_Engine_Assisted", b});
    for (const char* n : {"Combo_Assisted_Design_Engine_VehicleType", "Label_Assisted_Engine_DesignToSelectedSelection",
                          "Button_Assisted_Engine_Build_It"})
        widgets.push_back({"Win_Design_Engine_Assisted", n});
    for (const char* n : {"Combo_Assisted_Design_Gearbox_VehicleType", "Button_Assisted_Gearbox_Type_Button",
                          "Button_Assisted_Gearbox_Gears_Button", "Button_Assisted_Gearbox_Build_It"})
        widgets.push_back({"Win_Design_Gearbox_Assisted", n});
    // The add-on boxes belong to the picker window, not to the assisted gearbox window that holds
    // the bars.
    for (const auto& a : kAssistedAddonBoxes) widgets.push_back({"Win_Design_Gearbox_Assisted_SubCompSelection", a.first});
    // The year gate of every gearbox window shows and hides these labels with their boxes.
    for (const char* n : {"Label_Assisted_GearBox_Specs_Overdrive", "Label_Assisted_GearBox_Specs_Limited"})
        widgets.push_back({"Win_Design_Gearbox_Assisted_SubCompSelection", n});
    for (const char* b : kChassisBars) widgets.push_back({"Win_Design_Chassis_Assisted", b});
    // The two picker windows are listed under their own names, as is the gearbox picker below.
    widgets.push_back({kPickerWindow, kPickerWindow});
    widgets.push_back({kChassisPickerWindow, kChassisPickerWindow});
    for (const ChassisPickerKind& k : kChassisPicker)
        for (const char* n : {k.panel, k.list, k.select}) widgets.push_back({kChassisPickerWindow, n});
    const char* gearboxPicker = "Win_Design_Gearbox_Assisted_SubCompSelection";
    for (const char* n : {gearboxPicker, "Panel_Design_Assisted_Gearbox_Type", "Panel_Design_Assisted_Gearbox_Gears",
                          "List_Design_Assisted_Gearbox_Selectors_Type", "List_Design_Assisted_Gearbox_Selectors_Gears",
                          "Button_Assisted_Gearbox_Type_Select", "Button_Assisted_Gearbox_Gears_Select"})
        widgets.push_back({gearboxPicker, n});
    for (const PickerKind& k : kPickerKinds)
        for (const char* n : {k.panel, k.list, k.select}) widgets.push_back({kPickerWindow, n});
    for (const char* b : kChassisPictures) widgets.push_back({"Win_Design_Chassis_Assisted", b});
    // The assisted half of each estimate pair; the table of pairs is kept elsewhere and shared.
    for (const EstimateTwin& t : chassisEstimateTwins()) widgets.push_back({"Win_Design_Chassis_Assisted", t.assisted});
    for (const char* n : {"Combo_Assisted_Design_Chassis_VehicleType", "Label_Assisted_Chassis_DesignToSelectedSelection",
                          "Button_Assisted_Build_It"})
        widgets.push_back({"Win_Design_Chassis_Assisted", n});
}

}  // namespace studio
