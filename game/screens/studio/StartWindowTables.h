#pragma once
// The start windows' tables: each sub-component kind's widgets and words, the rating
// panels' star rows with their pros, cons and recommended vehicle-type columns, the
// gearbox add-ons, and the fixed texts. One routine walks each table.
#include <iterator>
#include <string>
#include <vector>

#include "screens/studio/StartWindows.h"

namespace studio {

// A chassis sub-component: table is the catalogue's picture table (0 frame,
// 1 suspension, 2 drivetrain); prompt is what its combo shows while nothing is chosen.
struct ChassisKind {
    const char* combo;
    const char* button;
    const char* panel;
    const char* list;
    int table;
    int aboutPrompt;
    int headerPrompt;
    int prompt;
};
inline const ChassisKind kChassisKinds[] = {
    {"Combo_Design_Start_Chassis_Frame", "Button_Start_Chassis_Frame_Button", "Panel_Design_Start_Chassis_Frames",
     "List_Design_Start_Chassis_Selectors_Frame", 0, 12999, 12998, 942},
    {"Combo_Design_Start_Chassis_Drivetrain", "Button_Start_Chassis_Drivetrain_Button",
     "Panel_Design_Start_Chassis_DriveTrain", "List_Design_Start_Chassis_Selectors_DriveTrain", 2, 12996, 12995, 944},
    {"Combo_Design_Start_Chassis_Front_Suspension", "Button_Start_Chassis_FrontSuspension_Button",
     "Panel_Design_Start_Chassis_FrontSuspension", "List_Design_Start_Chassis_Selectors_FrontSuspension", 1, 12994,
     12993, 946},
    {"Combo_Design_Start_Chassis_Rear_Suspension", "Button_Start_Chassis_RearSuspension_Button",
     "Panel_Design_Start_Chassis_RearSuspension", "List_Design_Start_Chassis_Selectors_RearSuspension", 1, 12994,
     12993, 948},
};

// An engine sub-component: 0 layout, 1 cylinders, 2 fuel, 3 valves, 4 induction.
struct EngineKind {
    const char* combo;
    const char* button;
    const char* panel;
    const char* list;
    int table;
    int prompt;
    int aboutPrompt;
    int headerPrompt;
};
inline const EngineKind kEngineKinds[] = {
    {"Combo_Design_Start_Engine_Layout", "Button_Start_Engine_Layout_Button", "Panel_Design_Start_Engine_Layout",
     "List_Design_Start_Engine_Selectors_Layout", 3, 930, 12925, 12924},
    {"Combo_Design_Start_Engine_Cylinders", "Button_Start_Engine_Cylinder_Button", "Panel_Design_Start_Engine_Cylinders",
     "List_Design_Start_Engine_Selectors_Cylinders", 4, 932, 12922, 12923},
    {"Combo_Design_Start_Engine_Fuel", "Button_Start_Engine_Fuel_Button", "Panel_Design_Start_Engine_Fuel",
     "List_Design_Start_Engine_Selectors_Fuel", 5, 934, 12920, 12921},
    {"Combo_Design_Start_Engine_Valve", "Button_Start_Engine_Valves_Button", "Panel_Design_Start_Engine_Valve",
     "List_Design_Start_Engine_Selectors_Valve", 6, 1749, 12916, 12917},
    {"Combo_Design_Start_Engine_Induction", "Button_Start_Engine_Induction_Button",
     "Panel_Design_Start_Engine_Induction", "List_Design_Start_Engine_Selectors_Induction", 10, 936, 12918, 12919},
};

// Vehicle-type rating columns.
inline const char* const kPerformance = "Rating_Performance";
inline const char* const kDrivability = "Rating_Drivability";
inline const char* const kLuxury = "Rating_Luxury";
inline const char* const kSafety = "Rating_Safety";
inline const char* const kFuel = "Rating_Fuel";
inline const char* const kPower = "Rating_Power";
inline const char* const kDependability = "Rating_Dependability";

// Star rows in the order their lines are produced.
inline const RatingRow kFrameRatingWords[] = {
    {"Strength", 12969, 12970, {kDependability}, {}},  {"Performance", 12971, 12972, {kPerformance}, {}},
    {"Safety", 12973, 12974, {kSafety}, {}},           {"Durability", 12975, 12976, {kDependability}, {}},
    {"Weight", 12904, 12905, {kDependability}, {kFuel}}, {"Design", 12946, 12947, {}, {}},
    {"Manu", 12902, 12903, {}, {}},                    {"Cost", 12898, 12899, {kFuel}, {kLuxury}},
};
inline const RatingRow kDrivetrainRatingWords[] = {
    {"Handling", 12950, 12951, {kPerformance, kDrivability}, {}},
    {"Driveability", 12952, 12953, {kSafety, kDrivability}, {}},
    {"Performance", 12954, 12955, {kPower}, {}},
    {"Durability", 12975, 12976, {kDependability, kDependability}, {}},
    {"Weight", 12904, 12905, {kDependability, kFuel}, {kSafety}},
    {"Manu", 12902, 12903, {}, {}},
    {"Design", 12946, 12947, {}, {}},
    {"Cost", 12898, 12899, {kFuel}, {kLuxury}},
};
inline const RatingRow kFrontSuspensionRatingWords[] = {
    {"Handling", 12934, 12935, {kDrivability}, {}},  {"Braking", 12973, 12974, {kSafety}, {}},
    {"Comfort", 12938, 12939, {kLuxury}, {}},        {"Performance", 12940, 12941, {kPerformance}, {}},
    {"Durability", 12975, 12976, {kDependability}, {}}, {"Design", 12946, 12947, {}, {}},
    {"Manu", 12902, 12903, {}, {}},                  {"Cost", 12898, 12899, {kFuel}, {kLuxury}},
};
inline const RatingRow kRearSuspensionRatingWords[] = {
    {"Handling", 12934, 12935, {kDrivability}, {}},  {"Braking", 12936, 12937, {kSafety}, {}},
    {"Comfort", 12938, 12939, {kLuxury}, {}},        {"Performance", 12940, 12941, {kPerformance}, {}},
    {"Durability", 12975, 12976, {kDependability}, {}}, {"Design", 12946, 12947, {}, {}},
    {"Manu", 12902, 12903, {}, {}},                  {"Cost", 12898, 12899, {kFuel}, {kLuxury}},
};
inline const RatingRow kLayoutRatingWords[] = {
    {"Cost", 12898, 12899, {kPerformance}, {kFuel}}, {"Design", 12946, 12947, {}, {}},
    {"Manu", 12902, 12903, {}, {}},                  {"Weight", 12904, 12905, {kFuel}, {kPower}},
    {"Width", 12906, 12907, {}, {}},                 {"Reliability", 12908, 12909, {kDependability}, {}},
    {"Length", 12910, 12911, {}, {}},                {"Smooth", 12912, 12913, {kLuxury}, {}},
};
inline const RatingRow kCylinderRatingWords[] = {
    {"Cost", 12898, 12899, {kPower}, {kFuel}},
    {"Design", 12946, 12947, {}, {kFuel}},
    {"Manu", 12902, 12903, {}, {}},
    {"Power", 12889, 12888, {kPerformance, kPower}, {kFuel}},
    {"Fuel", 12887, 12886, {kFuel}, {kPerformance}},
    {"Reliability", 12908, 12909, {kDependability}, {}},
    {"Weight", 12904, 12905, {kFuel}, {kPower}},
    {"Smooth", 12881, 12880, {kLuxury}, {}},
};
inline const RatingRow kFuelRatingWords[] = {
    {"Smooth", 12912, 12913, {kLuxury}, {}},      {"Reliability", 12908, 12909, {kDependability}, {}},
    {"Power", 12889, 12888, {kPower, kPerformance}, {}}, {"Fuel", 12887, 12886, {kFuel}, {}},
    {"Weight", 12904, 12905, {kPower}, {kFuel}},  {"Design", 12946, 12947, {}, {}},
    {"Manu", 12902, 12903, {}, {}},               {"Cost", 12898, 12899, {}, {}},
};
inline const RatingRow kValveRatingWords[] = {
    {"Cost", 12898, 12899, {kPower}, {kFuel}},
    {"Design", 12946, 12947, {}, {}},
    {"Manu", 12902, 12903, {}, {}},
    {"Fuel", 12887, 12886, {kFuel}, {kPower}},
    {"Reliability", 12908, 12909, {kFuel, kDependability}, {}},
    {"Weight", 12904, 12905, {kPower}, {kFuel}},
    {"RPM", 12849, 12848, {kPerformance}, {}},
    {"Smooth", 12912, 12913, {kLuxury}, {}},
    {"Size", 12845, 12844, {}, {}},
};
// Induction has no weak-point line for fuel or power.
inline const RatingRow kInductionRatingWords[] = {
    {"Weight", 12904, 12905, {}, {}},   {"Reliability", 12908, 12909, {kDrivability}, {}},
    {"Fuel", 12887, 0, {kFuel}, {}},    {"Power", 12889, 0, {kPower}, {}},
    {"Manu", 12902, 12903, {}, {}},     {"Design", 12946, 12947, {}, {}},
    {"Cost", 12898, 12899, {}, {kPower, kPerformance}},
};
// A gearbox type's complexity shows as two stars (manufacturing and design) with a line each.
inline const RatingRow kGearboxTypeRatingWords[] = {
    {"Cost", 12898, 12899, {kFuel}, {}},
    {"Manu", 12902, 12903, {}, {}},
    {"Design", 12946, 12947, {}, {}},
    {"Weight", 12904, 12905, {kFuel, kPerformance}, {}},
    {"Fuel", 12816, 12815, {kFuel}, {}},
    {"Comfort", 12814, 12813, {kLuxury, kSafety}, {}},
    {"Performance", 12812, 12811, {kPower, kPerformance}, {kFuel}},
    {"Smooth", 12810, 12809, {kLuxury, kSafety}, {}},
};

// A rating panel: its widget prefix, its rows, a star without a line (the fuel's
// popularity), whether it shows a year, its line height and whether its lines keep
// size 12 whatever the player's font offset.
struct RatingPanel {
    const char* prefix;
    std::vector<RatingRow> rows;
    const char* extraStar;
    bool hasYear;
    float lineHeight;
    bool fixedLines;
};
// Chassis kinds 0..3, then engine kinds 0..4, then the gearbox type.
inline const RatingPanel kRatingPanels[] = {
    {"Start_Chassis_FrameRatings", {std::begin(kFrameRatingWords), std::end(kFrameRatingWords)}, nullptr, true, 80, true},
    {"Start_Chassis_DTRatings", {std::begin(kDrivetrainRatingWords), std::end(kDrivetrainRatingWords)}, nullptr, true, 80, true},
    {"Start_Chassis_FSRatings", {std::begin(kFrontSuspensionRatingWords), std::end(kFrontSuspensionRatingWords)}, nullptr, true, 80, true},
    {"Start_Chassis_RSRatings", {std::begin(kRearSuspensionRatingWords), std::end(kRearSuspensionRatingWords)}, nullptr, true, 80, false},
    {"Start_Engine_LayoutRatings", {std::begin(kLayoutRatingWords), std::end(kLayoutRatingWords)}, nullptr, true, 100, true},
    {"Start_Engine_CylinderRatings", {std::begin(kCylinderRatingWords), std::end(kCylinderRatingWords)}, nullptr, true, 80, true},
    {"Start_Engine_FuelRatings", {std::begin(kFuelRatingWords), std::end(kFuelRatingWords)}, "FuelPop", true, 80, true},
    {"Start_Engine_ValveRatings", {std::begin(kValveRatingWords), std::end(kValveRatingWords)}, nullptr, false, 80, true},
    {"Start_Engine_InductionRatings", {std::begin(kInductionRatingWords), std::end(kInductionRatingWords)}, nullptr, true, 80, true},
    {"Start_Gearbox_TypeRatings", {std::begin(kGearboxTypeRatingWords), std::end(kGearboxTypeRatingWords)}, nullptr, true, 80, true},
};

// The caption beside a star image, by the image's row name: a word, what follows it,
// and whether it keeps size 12 whatever the player's font offset.
struct StarLabel {
    const char* row;
    int word;
    const char* suffix;
    bool fixed;
};
inline const StarLabel kStarLabelWords[] = {
    {"Smooth", 3441, ":", false},      {"Width", 877, ":", false},       {"Length", 876, ":", false},
    {"Reliability", 868, "", false},   {"Weight", 864, ":", false},      {"Design", 12982, "", false},
    {"Manu", 2284, ":", true},         {"Cost", 12991, "", false},       {"Power", 673, ":", false},
    {"Fuel", 620, "", false},          {"FuelPop", 3448, ":", false},    {"RPM", 12863, "", false},
    {"Size", 2473, ":", false},        {"Strength", 900, ":", false},    {"Performance", 668, ":", false},
    {"Safety", 619, " ", false},       {"Durability", 983, "", false},   {"Handling", 669, ":", false},
    {"Driveability", 12961, "", false}, {"Braking", 607, "", false},     {"Comfort", 776, "", false},
};
inline const StarLabel& starLabel(const std::string& row) {
    for (const StarLabel& s : kStarLabelWords)
        if (row == s.row) return s;
    return kStarLabelWords[0];
}

// A text set once per visit: widget, word, what follows the word, size 12 fixed.
struct FixedText {
    const char* widget;
    int word;
    const char* suffix;
    bool fixed;
};
inline const FixedText kStartWindowTexts[] = {
    {"Label_Design_Start_Gearbox_Gears", 855, ":", false},
};

// The gearbox add-ons: the start window's box and the pros shown when it is clicked.
struct GearboxAddon {
    const char* box;
    std::vector<int> pros;
};
inline const GearboxAddon kGearboxAddons[] = {
    {"CheckBox_Start_GearBox_Specs_Transaxle", {12799, 12798}},
    {"CheckBox_Start_GearBox_Specs_Overdrive", {12797}},
    {"CheckBox_Start_GearBox_Specs_Reserves", {12796}},
    {"CheckBox_Start_GearBox_Specs_Limited", {12799, 12800}},
};
// Every add-on shows the same cons.
inline const int kAddonConsWords[] = {12801, 12802, 12803, 12804};

// Add-ons that appear with their year: shown when the year is above lastHiddenYear.
struct YearGate {
    int lastHiddenYear;
    std::vector<const char*> startWidgets;
    std::vector<const char*> otherWidgets;
};
inline const YearGate kAddonYearGates[] = {
    {1931,
     {"CheckBox_Start_GearBox_Specs_Overdrive", "Label_Start_GearBox_Specs_Overdrive"},
     {"CheckBox_GearBox_Specs_Overdrive", "Label_GearBox_Specs_Overdrive", "CheckBox_Assisted_GearBox_Specs_Overdrive",
      "Label_Assisted_GearBox_Specs_Overdrive"}},
    {1954,
     {"CheckBox_Start_GearBox_Specs_Limited", "Label_Start_GearBox_Specs_Limited"},
     {"CheckBox_GearBox_Specs_Limited", "Label_GearBox_Specs_Limited", "CheckBox_Assisted_GearBox_Specs_Limited",
      "Label_Assisted_GearBox_Specs_Limited"}},
};

}  // namespace studio
