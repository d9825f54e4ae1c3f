/*
 * Translates between the new-game window's widgets and a NewGameOptions value. Tables pair widget
 * names with option fields, so reading the form is a set of loops plus a few fields that need
 * their own rule. Applying a difficulty preset goes the other way and only moves widgets; the
 * options change when the form is next read. The classifier looks at the finished options alone,
 * and its limits are tuned to the values the preset positions produce, so the slider formulas,
 * presets and limits have to be changed together.
 */
#include "screens/menu/NewGameOptionsForm.h"

#include <cmath>
#include <cstdlib>

#include "base/TextConversion.h"
#include "screens/common/SheetAccess.h"

namespace menu {

using common::need;

// Index i means the same starting value here, in kStartingValueLabels, kStartingValueWords and
// kStartingFields, so a reorder must touch all four. The names are spelled out because some carry
// "Skills_" and others do not, so they cannot be built from the field name.
const char* const kStartingValueSliders[15] = {
    "HScrollBar_Advance_IMAGE_WORK", "HScrollBar_Advance_IMAGE_RACING", "HScrollBar_Advance_IMAGE_QUALITY",
    "HScrollBar_Advance_Skills_IMAGE_GLOBAL_GENERAL", "HScrollBar_Advance_DESIGN_SAFETY",
    "HScrollBar_Advance_DESIGN_LUX", "HScrollBar_Advance_DESIGN_BODY", "HScrollBar_Advance_DESIGN_TRANSMISSION",
    "HScrollBar_Advance_DESIGN_CHASSIS", "HScrollBar_Advance_Skills_DESIGN_ENGINE",
    "HScrollBar_Advance_SKILL_DEALER", "HScrollBar_Advance_SKILL_MARKETING", "HScrollBar_Advance_SKILL_ADMIN",
    "HScrollBar_Advance_SKILL_RND", "HScrollBar_Advance_Skills_SKILL_MANUFACTORING"};

const char* const kStartingValueLabels[15] = {
    "Label_Advance_Skills_IMAGE_WORK", "Label_Advance_Skills_IMAGE_RACING", "Label_Advance_Skills_IMAGE_QUALITY",
    "Label_Advance_Skills_IMAGE_GLOBAL_GENERAL", "Label_Advance_Skills_DESIGN_SAFETY",
    "Label_Advance_Skills_DESIGN_LUX", "Label_Advance_Skills_DESIGN_BODY", "Label_Advance_Skills_DESIGN_TRANSMISSION",
    "Label_Advance_Skills_DESIGN_CHASSIS", "Label_Advance_Skills_DESIGN_ENGINE", "Label_Advance_Skills_SKILL_DEALER",
    "Label_Advance_Skills_SKILL_MARKETING", "Label_Advance_Skills_SKILL_ADMIN", "Label_Advance_Skills_SKILL_RND",
    "Label_Advance_Skills_SKILL_MANUFACTORING"};

// The numbers are not a plain run: index 11 holds 2451 where 10880 would fall, so look them up and
// never compute them from the first one.
const int kStartingValueWords[15] = {10869, 10870, 10871, 10872, 10873, 10874, 10875, 10876,
                                     10877, 10878, 10879, 2451,  10881, 10882, 10883};

// Holds the 22 boxes of kFlags plus the random vehicle popularity box, in a different order, so an
// index here does not fit kFlags.
const char* const kOptionCheckBoxes[23] = {
    "CheckBox_Advance_NoWar", "CheckBox_Advance_NoEcon", "CheckBox_Advance_NoFactories", "CheckBox_Advance_Loan",
    "CheckBox_Advance_StartingMoney", "CheckBox_Advance_Benefits", "CheckBox_Advance_DisablePlayerRacingContract",
    "CheckBox_Advance_CanBeFired", "CheckBox_Advance_DisableMarketing", "CheckBox_Advance_DisableTechYears",
    "CheckBox_Advance_EnableAllVehicleModels", "CheckBox_Advance_CantLose", "CheckBox_Advance_ComponentsInflation",
    "CheckBox_Advance_EstablishAI", "CheckBox_Advance_RandomHistory", "CheckBox_Advance_EnableMonopolyLawsuits",
    "CheckBox_Advance_EnableeBranchLimit", "CheckBox_Advance_EnableDynamicBranchCosts", "CheckBox_Advance_ImportTax",
    "CheckBox_Advance_RandomVehiclePop", "CheckBox_Advance_DisableStaticVehiclePop",
    "CheckBox_Advance_DynamicWages", "CheckBox_Advance_AcquisitionCoolDown"};

// Same order as the columns of the preset tables: Easy 0, Normal 1, Hard 2, Nightmare 3.
const char* const kDifficultyRadios[4] = {
    "RadioButton_Difficulty_Easy_Win_NewGame", "RadioButton_Difficulty_Normal_Win_NewGame",
    "RadioButton_Difficulty_Hard_Win_NewGame", "RadioButton_Difficulty_Nightmare_Win_NewGame"};

namespace {

// Check boxes whose checked state is the field (random vehicle popularity is read apart).
struct FlagRow {
    const char* box;
    // Pointer to member: the row names which int of the options to fill, and the reader applies it
    // to its own object with o.*field.
    int NewGameOptions::*field;
};
const FlagRow kFlags[] = {
    {"CheckBox_Advance_NoWar", &NewGameOptions::NoWars},
    {"CheckBox_Advance_NoEcon", &NewGameOptions::NoEcon},
    {"CheckBox_Advance_NoFactories", &NewGameOptions::NoFactories},
    {"CheckBox_Advance_StartingMoney", &NewGameOptions::StartingMoney},
    {"CheckBox_Advance_Loan", &NewGameOptions::Loan},
    {"CheckBox_Advance_Benefits", &NewGameOptions::Benefits},
    {"CheckBox_Advance_CanBeFired", &NewGameOptions::CanBeFired},
    {"CheckBox_Advance_ComponentsInflation", &NewGameOptions::ComponentsInflation},
    {"CheckBox_Advance_DisablePlayerRacingContract", &NewGameOptions::DisablePlayerRacingContract},
    {"CheckBox_Advance_EstablishAI", &NewGameOptions::EstablishAI},
    {"CheckBox_Advance_ImportTax", &NewGameOptions::ImportTax},
    {"CheckBox_Advance_DynamicWages", &NewGameOptions::DynamicWages},
    {"CheckBox_Advance_DisableStaticVehiclePop", &NewGameOptions::DisableStaticVehiclePop},
    {"CheckBox_Advance_DisableMarketing", &NewGameOptions::DisableMarketing},
    {"CheckBox_Advance_DisableTechYears", &NewGameOptions::DisableTechYears},
    {"CheckBox_Advance_CantLose", &NewGameOptions::CantLose},
    {"CheckBox_Advance_EnableAllVehicleModels", &NewGameOptions::EnableAllVehicleModels},
    {"CheckBox_Advance_RandomHistory", &NewGameOptions::RandomHistory},
    {"CheckBox_Advance_EnableMonopolyLawsuits", &NewGameOptions::EnableMonopolyLawsuits},
    {"CheckBox_Advance_EnableeBranchLimit", &NewGameOptions::EnableeBranchLimit},
    {"CheckBox_Advance_EnableDynamicBranchCosts", &NewGameOptions::EnableDynamicBranchCosts},
    {"CheckBox_Advance_AcquisitionCoolDown", &NewGameOptions::AcquisitionCoolDown},
};

// Sliders mapped linearly: value = p * scale + offset, formed in double precision.
struct SliderRow {
    const char* bar;
    float NewGameOptions::*field;
    double scale, offset;
};
// Over positions 0 to 1, AIProduction runs from 0.5 to 1.5 and CustomerFluctuation from -0.25 to
// 0.25. A PopMoney bar at 0.44 gives 0.44 * 1.5 + 0.8 = 1.46. Changing a scale or offset also
// shifts what the limits in classifyNewGameOptions catch.
const SliderRow kSliders[] = {
    {"HScrollBar_Advance_AIProduction", &NewGameOptions::AIProduction, 1.0, 0.5},
    {"HScrollBar_Advance_PopMoney", &NewGameOptions::PopMoney, 1.5, 0.8},
    {"HScrollBar_Advance_PurchasingPopulation", &NewGameOptions::PurchasingPopulation, 2.05, 1.0},
    {"HScrollBar_Advance_CustomerFluctuation", &NewGameOptions::CustomerFluctuation, 0.5, -0.25},
    {"HScrollBar_Advance_ResearchGap", &NewGameOptions::ResearchGap, 0.25, 0.0},
    {"HScrollBar_Advance_ContractUnitsRevenues", &NewGameOptions::ContractUnitsRevenues, 1.0, 0.8},
};

int NewGameOptions::*const kStartingFields[15] = {
    &NewGameOptions::IMAGE_WORK,     &NewGameOptions::IMAGE_RACING,    &NewGameOptions::IMAGE_QUALITY,
    &NewGameOptions::IMAGE_GLOBAL_GENERAL, &NewGameOptions::DESIGN_SAFETY, &NewGameOptions::DESIGN_LUX,
    &NewGameOptions::DESIGN_BODY,    &NewGameOptions::DESIGN_TRANSMISSION, &NewGameOptions::DESIGN_CHASSIS,
    &NewGameOptions::DESIGN_ENGINE,  &NewGameOptions::SKILL_DEALER,    &NewGameOptions::SKILL_MARKETING,
    &NewGameOptions::SKILL_ADMIN,    &NewGameOptions::SKILL_RND,       &NewGameOptions::SKILL_MANUFACTORING};

bool checked(const gui::Widget& w, const char* name) { return need<gui::CheckBox>(w, name).getChecked(); }
float position(const gui::Widget& w, const char* name) { return need<gui::ScrollBar>(w, name).getPercentage(); }

// The preset table: description text, thirteen check boxes, five sliders and the
// starting values, per difficulty (Easy, Normal, Hard, Nightmare).
struct PresetBox {
    const char* box;
    bool on[4];
};
// Boxes missing from this table keep whatever state the player gave them when a preset is applied.
// A ticked CheckBox_Advance_NoWar, for example, survives a switch to Hard.
const PresetBox kPresetBoxes[] = {
    {"CheckBox_Advance_Benefits", {false, false, true, true}},
    {"CheckBox_Advance_DisablePlayerRacingContract", {true, false, false, false}},
    {"CheckBox_Advance_CanBeFired", {false, false, true, true}},
    {"CheckBox_Advance_Loan", {false, false, false, true}},
    {"CheckBox_Advance_NoFactories", {false, false, false, true}},
    {"CheckBox_Advance_ComponentsInflation", {false, false, false, true}},
    {"CheckBox_Advance_EstablishAI", {false, true, true, true}},
    {"CheckBox_Advance_ImportTax", {false, false, true, true}},
    {"CheckBox_Advance_DynamicWages", {false, true, true, true}},
    {"CheckBox_Advance_AcquisitionCoolDown", {false, true, true, true}},
    {"CheckBox_Advance_EnableMonopolyLawsuits", {false, true, true, true}},
    {"CheckBox_Advance_EnableeBranchLimit", {false, false, true, true}},
    {"CheckBox_Advance_EnableDynamicBranchCosts", {false, true, true, true}},
};
struct PresetBar {
    const char* bar;
    float p[4];
};
// These are bar positions, not option values. The same 0.44 on the first two bars becomes 1.46 for
// PopMoney but 1.902 for PurchasingPopulation, since their scales differ.
const PresetBar kPresetBars[] = {
    {"HScrollBar_Advance_PopMoney", {0.75f, 0.52f, 0.44f, 0.38f}},
    {"HScrollBar_Advance_PurchasingPopulation", {0.75f, 0.52f, 0.44f, 0.38f}},
    {"HScrollBar_Advance_AIStartingFunds", {0.25f, 0.50f, 0.75f, 1.00f}},
    {"HScrollBar_Advance_ResearchGap", {0.0f, 0.0f, 0.22f, 1.00f}},
    {"HScrollBar_Advance_ContractUnitsRevenues", {0.75f, 0.25f, 0.0f, 0.0f}},
};
// One position for all fifteen starting-value bars; through startingValue the four columns become
// 20, 10, 5 and 1.
const float kPresetStartingValues[4] = {0.20f, 0.10f, 0.05f, 0.0f};
const int kPresetTexts[4] = {18, 19, 20, 10865};

}  // namespace

// Maps positions 0 to 1 onto whole numbers 1 to 100. The cast cuts off the fraction instead of
// rounding: 0.05 gives 5.95 and so 5, which the classifier's limit of 5 relies on.
int startingValue(float p) { return static_cast<int>(p * 99.0f + 1.0f); }

NewGameOptions readNewGameOptions(const gui::Widget& w, void (*pump)()) {
    NewGameOptions o;
    // Has to run before the random popularity is worked out, because that step looks at
    // DisableStaticVehiclePop as filled in here.
    for (const auto& row : kFlags) o.*row.field = checked(w, row.box) ? 1 : 0;
    // A disabled static popularity makes the random one meaningless, so its box is not read.
    o.RandomVehiclePop = o.DisableStaticVehiclePop ? 0 : (checked(w, "CheckBox_Advance_RandomVehiclePop") ? 1 : 0);
    // The callback is optional. Check boxes have been read by now and the bars have not, so a
    // widget it changes counts only if it is read later.
    if (pump) pump();
    for (const auto& row : kSliders)
        o.*row.field = static_cast<float>(static_cast<double>(position(w, row.bar)) * row.scale + row.offset);
    // Kept as the raw bar position with no scale or offset, which is why it has no row in
    // kSliders.
    o.AIStartingFunds = position(w, "HScrollBar_Advance_AIStartingFunds");
    // Read whether or not the StartingMoney box is ticked; that flag is stored separately.
    o.startFunds = leadingDigits(need<gui::TextBox>(w, "TextBox_NewGame_Advance_StartingMoney").getText());
    for (int i = 0; i < 15; ++i) o.*kStartingFields[i] = startingValue(position(w, kStartingValueSliders[i]));
    if (pump) pump();
    return o;
}

// Returns 1 if any option in the first group is met, otherwise 2 if any in the second is,
// otherwise 0. The order matters, as options that meet both groups must give 1. Some fields have
// no influence at all, among them Loan, NoFactories, AIProduction and CustomerFluctuation.
int classifyNewGameOptions(const NewGameOptions& o) {
    bool highStart = false, anyStart = false;
    for (auto field : kStartingFields) {
        // One value over the limit is enough. The Easy preset's 20 stays under 22, while a single
        // bar moved to 0.23 gives 23 and sets highStart.
        highStart = highStart || o.*field > 22;
        anyStart = anyStart || o.*field > 5;
    }
    double money = o.PopMoney, population = o.PurchasingPopulation, contract = o.ContractUnitsRevenues,
           gap = o.ResearchGap;
    // The Easy preset sits right at two limits: position 0.75 gives 1.925 and 2.5375, which as
    // floats land just below the double constants, so neither test fires. Its contract value of
    // 1.55 and AI funds of 0.25 pass as well, so Easy alone does not return 1.
    if (o.NoWars || o.NoEcon || o.StartingMoney || money > 1.925 || population > 2.5375 ||
        o.AIStartingFunds < 0.24 || o.DisableMarketing || o.DisableTechYears || o.EnableAllVehicleModels ||
        o.CantLose || o.DisableStaticVehiclePop || highStart || contract > 1.6)
        return 1;
    // Easy falls in here through CanBeFired being off, and Normal through money at 0.52 * 1.5 +
    // 0.8 = 1.58. Hard just clears each limit it is near: money 1.46, population 1.902, AI funds
    // 0.75, gap 0.055, contract 0.8 and starting values of 5.
    if (!o.CanBeFired || !o.Benefits || !o.EnableMonopolyLawsuits || !o.EnableeBranchLimit ||
        !o.EnableDynamicBranchCosts || !o.EstablishAI || !o.ImportTax || !o.DynamicWages ||
        o.DisablePlayerRacingContract || o.RandomHistory || money > 1.47 || population > 1.92 ||
        o.AIStartingFunds < 0.74 || gap < 0.05 || contract > 0.85 || anyStart)
        return 2;
    // Hard and Nightmare reach this as long as the options outside the presets, such as
    // RandomHistory, are off too.
    return 0;
}

// The index d must be 0 to 3, as it picks a column in every preset table without a check. The
// return value is the matching entry of kPresetTexts, left to the caller to show.
int applyPresetWidgets(const gui::Widget& w, int d) {
    for (const auto& row : kPresetBoxes) need<gui::CheckBox>(w, row.box).setChecked(row.on[d]);
    for (const auto& row : kPresetBars) need<gui::ScrollBar>(w, row.bar).setPercentage(row.p[d]);
    for (const char* bar : kStartingValueSliders)
        need<gui::ScrollBar>(w, bar).setPercentage(kPresetStartingValues[d]);
    return kPresetTexts[d];
}

}  // namespace menu
