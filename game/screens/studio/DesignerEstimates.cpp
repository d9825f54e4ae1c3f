// The designers' inputs, estimates, resets and builds: widgets in, figures from
// data/design out to the labels.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/WordFormat.h"
#include "base/Log.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/Image.h"
#include "gui/ScrollBar.h"
#include "gui/TextBox.h"
#include "gui/Window.h"
#include "screens/studio/DesignerPanels.h"
#include "screens/studio/RatingStars.h"
#include "screens/studio/StudioServices.h"
#include "screens/studio/StudioSheet.h"

namespace studio {

namespace {

// Cuts toward zero rather than rounding, so 57.9 reads as 57 and -0.4 as 0. The rating ranges rely
// on this cut at both ends. The value must lie within the range of int, as the cast is undefined
// beyond it.
int ti(double v) { return static_cast<int>(v); }

// Always two decimals and no unit: 82.5 becomes "82.50". The typed boxes take the text as it is,
// while the labels add "mm" themselves.
std::string millimetres(float mm) { return fmt::format("{:3.2f}", mm); }

// Turns a slider position into a percentage with one decimal and no sign, so the default position
// 0.4 reads "40.0". This is a reading for the player only; the estimates use the position itself.
std::string percent(float position) { return fmt::format("{:.1f}", position * 100); }

// Gives a slider's position as a fraction, not as a percentage in spite of the getter's name: the
// resets set 0.4 or 0.5, and the search for a typed size runs from 0 to 1.
float barValue(const gui::Sheet& sheet, const char* name) { return need<gui::ScrollBar>(sheet, name).getPercentage(); }

// The assisted chassis window names its estimate widgets its own way; the engine's and
// gearbox's twins add "_Assisted" to the designer's name.
const EstimateTwin kChassisTwins[] = {
    {"Label_Design_Chassis_EST_DesignReq", "Label_Assisted_Chassis_EST_DesignReq"},
    {"Image_Design_Chassis_EST_DesignReq", "Image_Assisted_Chassis_EST_DesignReq"},
    {"Label_Design_Chassis_EST_ManuReq", "Label_Assisted_Chassis_EST_ManuReq"},
    {"Image_Design_Chassis_EST_ManuReq", "Image_Assisted_Chassis_EST_ManuReq"},
    {"Label_Design_Chassis_EST_UnitCostVAL", "Label_Assisted_Chassis_EST_UnitCostVAL"},
    {"Label_Design_Chassis_EST_DesigntCostVAL", "Label_Assisted_Chassis_EST_DesigntCostVAL"},
    {"Label_Design_Chassis_ETS_FinishDate_VAL", "Label_Assisted_Chassis_ETS_FinishDate_VAL"},
    {"Label_Design_Chassis_ETS_StrengthRating", "Label_Assisted_Chassis_ETS_StrengthRating"},
    {"Image_Design_Chassis_EST_StrengthRating", "Image_Assisted_Chassis_EST_StrengthRating"},
    {"Label_Design_Chassis_ETS_ComfortRating", "Label_Assisted_Chassis_ETS_ComfortRating"},
    {"Image_Design_Chassis_EST_ComfortRating", "Image_Assisted_Chassis_EST_ComfortRating"},
    {"Label_Design_Chassis_ETS_PerformanceRating", "Label_Assisted_Chassis_ETS_PerformanceRating"},
    {"Image_Design_Chassis_EST_PerformanceRating", "Image_Assisted_Chassis_EST_PerformanceRating"},
    {"Label_Design_Chassis_EST_Depend", "Label_Assisted_Chassis_ETS_DependableRating"},
    {"Image_Design_Chassis_EST_Depend", "Image_Assisted_Chassis_EST_DependableRating"},
    {"Label_Design_Chassis_ETS_OverallRating", "Label_Assisted_Chassis_ETS_OverallRating"},
    {"Image_Design_Chassis_EST_OverallRating", "Image_Assisted_Chassis_EST_OverallRating"},
    {"Label_ESTChassisView_LengthVal", "Label_Chassis_Specs_LengthVal_Assisted"},
    {"Label_ESTChassisView_WidthVal", "Label_Chassis_Specs_WidthVal_Assisted"},
    {"Label_ESTChassisView_WeightVAL", "Label_Chassis_Specs_WeightVal_Assisted"},
    {"Label_ESTChassis_EngineLengthVAL", "Label_Chassis_Specs_EngDemLengthVal_Assisted"},
    {"Label_ESTChassis_EngineWidthVAL", "Label_Chassis_Specs_EngDemVal_Assisted"},
};

// Finds the assisted window's name for a designer widget by walking the chassis table and, failing
// that, by adding the suffix. "Label_Design_Chassis_EST_Depend" gives
// "Label_Assisted_Chassis_ETS_DependableRating", while "Label_Design_Engine_ETS_PowerRating" only
// gains "_Assisted". A chassis widget left out of the table silently falls to the suffix rule, so
// a new irregular name needs its own row.
std::string assistedTwin(const std::string& name) {
    for (const EstimateTwin& t : kChassisTwins)
        if (name == t.designer) return t.assisted;
    return name + "_Assisted";
}

}  // namespace

// Hands out a copy of the chassis table, which is otherwise private to these functions, so the
// caller may change or keep its list without touching the names used here.
std::vector<EstimateTwin> chassisEstimateTwins() { return {std::begin(kChassisTwins), std::end(kChassisTwins)}; }

// ---- gathering ----

EngineSliders DesignerPanels::gatherEngineDesign() {
    // Collects the engine's inputs in three steps: slider positions, then the chosen texts and the
    // tick, then the figures that belong to those choices. Reading is not all it does: outside a
    // combo refresh it also updates which widgets are visible and the summary boxes, so both an
    // estimate and a build refresh the window through it.
    EngineSliders e;
    auto bar = [this](const char* n) { return barValue(sheet_, n); };
    e.bore = bar("HScrollBar_Design_Engine_Layout_Bore");
    e.stroke = bar("HScrollBar_Design_Engine_Layout_Stroke");
    // The displacement is not read from its own bar but taken as the mean of the other two: bore
    // 0.4 and stroke 0.6 give 0.5. onBoreStrokeSlider sets the displacement bar to the same mean,
    // so the two agree; a change to one formula needs the other changed too.
    e.slider_displace = (e.stroke + e.bore) * 0.5f;
    e.slider_length = bar("HScrollBar_Design_Engine_Layout_Length");
    e.slider_width = bar("HScrollBar_Design_Engine_Layout_Width");
    e.slider_weight = bar("HScrollBar_Design_Engine_Layout_Weight");
    e.slider_rpm = bar("HScrollBar_Design_Engine_Performance_Revolutions");
    e.slider_torq = bar("HScrollBar_Design_Engine_Performance_EngTorque");
    e.slider_eco = bar("HScrollBar_Design_Engine_Performance_FuelEco");
    e.slider_designperformance = bar("HScrollBar_Design_Engine_Design_Performance");
    e.slider_designfueleco = bar("HScrollBar_Design_Engine_Design_FuelEco");
    e.slider_designdependability = bar("HScrollBar_Design_Engine_Design_Dependability");
    e.slider_materials = bar("HScrollBar_Design_Engine_Tech_Materials");
    e.slider_compoenents = bar("HScrollBar_Design_Engine_Tech_Components");
    e.slider_techniques = bar("HScrollBar_Design_Engine_Tech_ManuTech");
    e.slider_tech = bar("HScrollBar_Design_Engine_Tech_Tech");
    e.DesignPace = bar("HScrollBar_Design_Engine_Design_DesignPace");
    // The choices are carried as the text the combo shows, so the figures are looked up by that
    // text and not by a position in the list.
    e.Layout = w<gui::TextUser>("Combo_Design_Engine_Layout_Layout").getText();
    e.Cylinders = w<gui::TextUser>("Combo_Design_Engine_Layout_Cylinders").getText();
    e.Fueltype = w<gui::TextUser>("Combo_Design_Engine_Performance_FuelType").getText();
    e.Induction = w<gui::TextUser>("Combo_Design_Engine_Performance_ForceIndu").getText();
    e.Valve = w<gui::TextUser>("Combo_Design_Engine_Performance_Valve").getText();
    e.transverse = w<gui::CheckBox>("CheckBox_Engine_Layout_Transverse").getChecked();
    // Has to follow the combos and come before engineVisibility, which decides by
    // DisplacementUseage and Turbine. No line above sets these two, so without this step the
    // visibility would be chosen from unfilled values.
    fillEngineFigures(data_, e);
    // During a combo refresh the caller still gets the complete inputs, but no widget is shown,
    // hidden or rewritten.
    if (refreshingEngineCombos) return e;
    engineVisibility(e);
    showEngineSliderSummary(e);
    return e;
}

// Works as layers. The first block shows or hides whole groups by DisplacementUseage: none of it
// at 0 or less, separate bore and stroke at 1, the displacement captions above that. The later
// blocks only hide, so they override what the first block has just shown and must stay after it. A
// widget that the chosen branch does not name keeps the state it had.
void DesignerPanels::engineVisibility(const EngineSliders& e) {
    auto set = [this](std::initializer_list<const char*> names, bool visible) {
        for (const char* n : names) w(n).setVisible(visible);
    };
    // These braces make an initializer_list of plain string pointers, which is what the lambda
    // above takes. The list's storage lasts as long as the variable, so using it further down in
    // this function is fine, but it must not be kept after the function returns.
    const auto displacementLabels = {"Label_Design_Engine_Layout_Displacement",
                                     "Label_Design_Engine_Layout_Displacement_ValueLabelReduce",
                                     "Label_Design_Engine_Layout_Displacement_ValueLabelIncrease"};
    const auto boreLabels = {"Label_Design_Engine_Layout_Bore", "Label_Design_Engine_Layout_BoreVal",
                             "Label_Design_Engine_Layout_Bore_ValueLabelReduce",
                             "Label_Design_Engine_Layout_Bore_ValueLabelIncrease"};
    const auto strokeLabels = {"Label_Design_Engine_Layout_Stroke", "Label_Design_Engine_Layout_StrokeVal",
                               "Label_Design_Engine_Layout_Stroke_ValueLabelReduce",
                               "Label_Design_Engine_Layout_Stroke_ValueLabelIncrease"};
    // Besides the typed boxes and their help buttons, this group carries the valve and cylinder
    // combos. Showing or hiding the group therefore moves those combos too, and this is why their
    // item counts are checked again after the branches.
    const auto typed = {"Button_Design_Engine_Layout_Bore_Help", "Button_Design_Engine_Layout_Stroke_Help",
                        "TextBox_Design_Engine_Layout_StrokeVal", "TextBox_Design_Engine_Layout_BoreVal",
                        "Label_Design_Engine_Performance_Valve", "Combo_Design_Engine_Performance_Valve",
                        "Combo_Design_Engine_Layout_Cylinders"};
    const auto summary = {"Label_Design_Engine_Layout_Bore_Sum", "Label_Design_Engine_Layout_Bore_SumInfo",
                          "Label_Design_Engine_Layout_Stroke_Sum", "Label_Design_Engine_Layout_Stroke_SumInfo",
                          "TextBox_Design_Engine_Layout_Bore_Sum", "TextBox_Design_Engine_Layout_Stroke_Sum",
                          "Button_Design_Engine_Layout_Bore_Sum_Help", "Button_Design_Engine_Layout_Stroke_Sum_Help"};
    // The displacement figures of both the designer and the assisted window are in one group, so
    // the first two cases treat the two windows alike. The last case names the designer's pair
    // separately.
    const auto specs = {"Label_Engine_Specs_Displace", "Label_Engine_Specs_DisplaceVal",
                        "Button_ESTEngine_Displace_Help", "Label_Engine_Specs_DisplaceVal_Assisted",
                        "Label_Engine_Specs_Displace_Assisted", "Button_AssistedEngine_Specs_Displace_Help"};
    const auto bars = {"HScrollBar_Design_Engine_Layout_Bore", "HScrollBar_Design_Engine_Layout_Stroke"};
    if (e.DisplacementUseage <= 0) {
        set(bars, false);
        set({"HScrollBar_Design_Engine_Layout_Displacement"}, false);
        set(displacementLabels, false);
        set(boreLabels, false);
        set(strokeLabels, false);
        set(typed, false);
        set(summary, false);
        set(specs, false);
    } else if (e.DisplacementUseage == 1) {
        set(bars, true);
        set(boreLabels, true);
        set(strokeLabels, true);
        set(typed, true);
        set(summary, true);
        set(specs, true);
        set(displacementLabels, false);
    } else {
        set(displacementLabels, true);
        set({"Label_Engine_Specs_Displace", "Label_Engine_Specs_DisplaceVal"}, true);
        set({"HScrollBar_Design_Engine_Layout_Bore"}, false);
        set(boreLabels, false);
        set(strokeLabels, false);
    }
    // A combo with one item or none offers no choice. The branch for separate bore and stroke has
    // just shown it with its group, so the check must come after. With two items or more the
    // branch's decision stands.
    if (w<gui::ComboBox>("Combo_Design_Engine_Layout_Cylinders").getNumberOfItems() < 2)
        w("Combo_Design_Engine_Layout_Cylinders").hide();
    if (w<gui::ComboBox>("Combo_Design_Engine_Performance_Valve").getNumberOfItems() < 2)
        set({"Combo_Design_Engine_Performance_Valve", "Label_Design_Engine_Performance_Valve"}, false);
    // A turbine has no stroke to set, so the stroke's slider, box, captions and summary go even
    // when the branch above has shown them. The bore's widgets are left as they are. Running this
    // earlier would let the group calls bring the stroke back.
    if (e.Turbine) {
        set(strokeLabels, false);
        set({"Button_Design_Engine_Layout_Stroke_Help", "TextBox_Design_Engine_Layout_StrokeVal",
             "Label_Design_Engine_Layout_Stroke_Sum", "Label_Design_Engine_Layout_Stroke_SumInfo",
             "TextBox_Design_Engine_Layout_Stroke_Sum", "Button_Design_Engine_Layout_Stroke_Sum_Help",
             "HScrollBar_Design_Engine_Layout_Stroke"},
            false);
    }
}

// Mirrors the inputs into the read-only looking summary of the same window. The slider rows come
// from the gathered values, but bore and stroke come from their typed boxes, so those boxes must
// be up to date before this runs.
void DesignerPanels::showEngineSliderSummary(const EngineSliders& e) {
    // Repeated as text in millimetres, for example "82.50", not as a percentage like the other
    // rows. After a slider move onBoreStrokeSlider rewrites the box and then estimates, and that
    // second gathering is what carries the new figure here.
    w<gui::TextUser>("TextBox_Design_Engine_Layout_Stroke_Sum")
        .setText(w<gui::TextUser>("TextBox_Design_Engine_Layout_StrokeVal").getText());
    w<gui::TextUser>("TextBox_Design_Engine_Layout_Bore_Sum")
        .setText(w<gui::TextUser>("TextBox_Design_Engine_Layout_BoreVal").getText());
    // Each row ties a box to its value by name, so the order of the rows does not matter. A slider
    // added to the gathering needs a row here as well, or its summary box keeps its old text.
    const std::pair<const char*, float> boxes[] = {
        {"TextBox_Design_Engine_Layout_Length_Sum", e.slider_length},
        {"TextBox_Design_Engine_Layout_Width_Sum", e.slider_width},
        {"TextBox_Design_Engine_Layout_Weight_Sum", e.slider_weight},
        {"TextBox_Design_Engine_Performance_Revolutions_Sum", e.slider_rpm},
        {"TextBox_Design_Engine_Performance_EngTorque_Sum", e.slider_torq},
        {"TextBox_Design_Engine_Performance_FuelEco_Sum", e.slider_eco},
        {"TextBox_Design_Engine_Tech_Materials_Sum", e.slider_materials},
        {"TextBox_Design_Engine_Tech_Components_Sum", e.slider_compoenents},
        {"TextBox_Design_Engine_Tech_Tech_Sum", e.slider_tech},
        {"TextBox_Design_Engine_Tech_ManuTech_Sum", e.slider_techniques},
        {"TextBox_Design_Engine_Design_Performance_Sum", e.slider_designperformance},
        {"TextBox_Design_Engine_Design_FuelEco_Sum", e.slider_designfueleco},
        {"TextBox_Design_Engine_Design_Dependability_Sum", e.slider_designdependability},
        {"TextBox_Design_Engine_Design_DesignPace_Sum", e.DesignPace}};
    for (const auto& [box, value] : boxes) w<gui::TextUser>(box).setText(percent(value));
}

// Reads the chassis sliders and the four chosen texts, lets fillChassisFigures add what belongs to
// the choices, and then refreshes the summary. Unlike the engine's gathering it has no quiet mode:
// every call, including the one made by a build, rewrites the summary boxes.
ChassisSliders DesignerPanels::gatherChassisDesign() {
    ChassisSliders c;
    auto bar = [this](const char* n) { return barValue(sheet_, n); };
    c.FD_Length = bar("HScrollBar_Design_Chassis_FD_Length");
    c.FD_Width = bar("HScrollBar_Design_Chassis_FD_Width");
    c.FD_Height = bar("HScrollBar_Design_Chassis_FD_Height");
    c.FD_Weight = bar("HScrollBar_Design_Chassis_FD_Weight");
    c.FD_ENG_Width = bar("HScrollBar_Design_Chassis_FD_Eng_Width");
    c.FD_ENG_Length = bar("HScrollBar_Design_Chassis_FD_Eng_Length");
    c.SUS_Stability = bar("HScrollBar_Design_Chassis_Sus_Stability");
    c.SUS_Comfort = bar("HScrollBar_Design_Chassis_Sus_Comfort");
    c.SUS_Performance = bar("HScrollBar_Design_Chassis_Sus_Perf");
    c.SUS_Braking = bar("HScrollBar_Design_Chassis_Sus_Breaking");
    c.SUS_Durability = bar("HScrollBar_Design_Chassis_Sus_Durability");
    c.DE_Performance = bar("HScrollBar_Design_Chassis_Design_Performance");
    c.DE_Control = bar("HScrollBar_Design_Chassis_Design_Ride");
    c.DE_Str = bar("HScrollBar_Design_Chassis_Design_Strength");
    c.DE_Depend = bar("HScrollBar_Design_Chassis_Design_Dependability");
    c.TECH_Materials = bar("HScrollBar_Design_Chassis_Tech_Materials");
    c.TECH_Compoenents = bar("HScrollBar_Design_Chassis_Tech_Components");
    c.TECH_Techniques = bar("HScrollBar_Design_Chassis_Tech_Techniques");
    c.TECH_Tech = bar("HScrollBar_Design_Chassis_Tech_Technology");
    c.DesignPace = bar("HScrollBar_Design_Chassis_Design_Deadline");
    c.Frame_Type = w<gui::TextUser>("Combo_Design_Chassis_Design_Frame").getText();
    c.Fr_Suspension = w<gui::TextUser>("Combo_Design_Chassis_Design_Front_Suspension").getText();
    c.Rr_Suspension = w<gui::TextUser>("Combo_Design_Chassis_Design_Rear_Suspension").getText();
    c.Drivetrain = w<gui::TextUser>("Combo_Design_Chassis_Design_Drivetrain").getText();
    // Must come after the four texts are read, as they are handed over in the same struct.
    fillChassisFigures(data_, c);
    showChassisSliderSummary(c);
    return c;
}

// Writes each slider's position to its summary box as a percentage, so 0.4 reads "40.0". The
// widget names do not follow one pattern, as "TextBox_Design_Tech_Components_Sum" shows, so they
// are listed in full and not built from the slider's name.
void DesignerPanels::showChassisSliderSummary(const ChassisSliders& c) {
    const std::pair<const char*, float> boxes[] = {
        {"TextBox_Design_Chassis_FD_Length_Sum", c.FD_Length},
        {"TextBox_Design_Chassis_FD_Width_Sum", c.FD_Width},
        {"TextBox_Design_Chassis_FD_Height_Sum", c.FD_Height},
        {"TextBox_Design_Chassis_FD_Weight_Sum", c.FD_Weight},
        {"TextBox_Design_Chassis_FD_Eng_Width_Sum", c.FD_ENG_Width},
        {"TextBox_Design_Chassis_FD_Eng_Length_Sum", c.FD_ENG_Length},
        {"TextBox_Design_Chassis_Stability_Sum", c.SUS_Stability},
        {"TextBox_Design_Chassis_Sus_Comfort_Sum", c.SUS_Comfort},
        {"TextBox_Design_Chassis_Sus_Perf_Sum", c.SUS_Performance},
        {"TextBox_Design_Chassis_Sus_Breaking_Sum", c.SUS_Braking},
        {"TextBox_Design_Chassis_Sus_Durability_Sum", c.SUS_Durability},
        {"TextBox_Design_Chassis_Design_Performance_Sum", c.DE_Performance},
        {"TextBox_Design_Chassis_Design_Ride_Sum", c.DE_Control},
        {"TextBox_Design_Chassis_Design_Strength_Sum", c.DE_Str},
        {"TextBox_Design_Chassis_Design_Dependability_Sum", c.DE_Depend},
        {"TextBox_Design_Chassis_Tech_Materials_Sum", c.TECH_Materials},
        {"TextBox_Design_Tech_Components_Sum", c.TECH_Compoenents},
        {"TextBox_Design_Chassis_Tech_Technology_Sum", c.TECH_Tech},
        {"TextBox_Design_Chassis_Tech_Techniques_Sum", c.TECH_Techniques},
        {"TextBox_Design_Chassis_DesignPace_Sum", c.DesignPace}};
    // The font is passed along with each text here, while the engine and gearbox summaries set the
    // text alone.
    for (const auto& [box, value] : boxes)
        setBoxText(w(box), percent(value), s_.getFontName(1, 12));
}

// Collects the gearbox inputs in the same order as the other two designers: sliders, choices and
// ticks first, then the figures drawn from them, then the summary. Every call rewrites the summary
// boxes.
GearboxSliders DesignerPanels::gatherGearboxDesign() {
    GearboxSliders g;
    auto bar = [this](const char* n) { return barValue(sheet_, n); };
    // The struct holds the options as numbers, so a ticked box becomes 1 and an empty one 0.
    auto ticked = [this](const char* n) { return w<gui::CheckBox>(n).getChecked() ? 1 : 0; };
    g.Tech_Material = bar("HScrollBar_Design_GearBox_Tech_Materials");
    g.Tech_Parts = bar("HScrollBar_Design_GearBox_Tech_Components");
    g.Tech_Techniques = bar("HScrollBar_Design_GearBox_Tech_ManuTech");
    g.Tech_Tech = bar("HScrollBar_Design_GearBox_Tech_Tech");
    g.de_performance = bar("HScrollBar_Design_GearBox_Design_Performance");
    g.de_fuel = bar("HScrollBar_Design_GearBox_Design_Fuel");
    g.de_depend = bar("HScrollBar_Design_GearBox_Design_Dependability");
    g.de_comfort = bar("HScrollBar_Design_GearBox_Design_Comfort");
    g.LoRatio = bar("HScrollBar_Design_GearBox_Spec_LowRatio");
    g.HiRatio = bar("HScrollBar_Design_GearBox_Spec_HighRatio");
    g.TorqueInputRatio = bar("HScrollBar_Design_GearBox_Spec_TorqueInputRate");
    g.DesignPace = bar("HScrollBar_Design_GearBox_Design_DesignPace");
    g.GearboxType = w<gui::TextUser>("Combo_Design_GearBox_Specs_Type").getText();
    // Only the shown text of the gear choice is kept here. The number in Gears, which the build
    // writes into its news, is not set by any line above the filling.
    g.GearsName = w<gui::TextUser>("Combo_Design_GearBox_Specs_Gears").getText();
    g.Transaxle = ticked("CheckBox_GearBox_Specs_Transaxle");
    g.Overdrive = ticked("CheckBox_GearBox_Specs_Overdrive");
    g.Limited = ticked("CheckBox_GearBox_Specs_Limited");
    g.Reverse = ticked("CheckBox_GearBox_Specs_Reserves");
    fillGearboxFigures(data_, g);
    showGearboxSliderSummary(g);
    return g;
}

// Covers the sliders only; the ticks and the two combos have no summary box. Both ratio sliders
// are shown as positions, so 0.5 reads "50.0" and is no gear ratio.
void DesignerPanels::showGearboxSliderSummary(const GearboxSliders& g) {
    const std::pair<const char*, float> boxes[] = {
        {"TextBox_Design_GearBox_Tech_Materials_Sum", g.Tech_Material},
        {"TextBox_Design_GearBox_Tech_Components_Sum", g.Tech_Parts},
        {"TextBox_Design_GearBox_Tech_Tech_Sum", g.Tech_Tech},
        {"TextBox_Design_GearBox_Tech_ManuTech_Sum", g.Tech_Techniques},
        {"TextBox_Design_GearBox_Design_Performance_Sum", g.de_performance},
        {"TextBox_Design_GearBox_Design_Fuel_Sum", g.de_fuel},
        {"TextBox_Design_GearBox_Design_Comfort_Sum", g.de_comfort},
        {"TextBox_Design_GearBox_Design_Dependability_Sum", g.de_depend},
        {"TextBox_Design_GearBox_Spec_Ratio_Sum", g.LoRatio},
        {"TextBox_Design_GearBox_Spec_HighRatio_Sum", g.HiRatio},
        {"TextBox_Design_GearBox_Spec_MaxTorque_Sum", g.TorqueInputRatio},
        {"TextBox_Design_GearBox_DesignPace_Sum", g.DesignPace}};
    for (const auto& [box, value] : boxes) w<gui::TextUser>(box).setText(percent(value));
}

// ---- shown figures ----

void DesignerPanels::showRating(const std::string& labelName, const std::string& imageName, int wordId,
                                const std::string& sep, double value, double stars, PartKind kind,
                                bool dependabilityStars) {
    // Each part kind has its own offset and spread, which make the shown figure an estimate. The
    // spread widens the text into a range, and the offset shifts only the stars. A value of 57.6
    // with spread 5 reads "(52-62)", and with spread 0 it reads "(57)". The value is in points up
    // to about 100, while the stars are a fraction, so the offset is a fraction too.
    const float e = estimateOffset[static_cast<int>(kind)], s = estimateSpread[static_cast<int>(kind)];
    // The range's ends are sums, formed in double: a value just below a whole number keeps
    // its whole part.
    std::string text = word(wordId) + sep;
    // Tests whether the spread changes the value at all, so a spread of 0 gives one number and not
    // "57-57". In a range the lower end stops at 0 while the upper end has no cap: value 3 with
    // spread 5 gives "(0-8)", and value 98 gives "(93-103)".
    if (value - s == value + s)
        text += " (" + std::to_string(ti(value + s)) + ")";
    else
        text += " (" + std::to_string(std::max(0, ti(value - s))) + "-" + std::to_string(ti(value + s)) + ")";
    // A dependability, not capped at 1, takes the panels' stars; the rest the estimate rows'.
    const StarSet set = dependabilityStars ? StarSet::A : StarSet::B;
    // The offset reaches the picture alone, so the stars may stand a little above or below what
    // the text says.
    const float shownStars = static_cast<float>(stars + e);
    setStarPicture(w<gui::Image>(imageName), set, shownStars);
    label(labelName, text);
    // A missing twin gives a null pointer, and a cast from null is null again, so a window without
    // the assisted picture is passed over. A widget of another type is passed over in the same
    // way.
    if (auto* image = dynamic_cast<gui::Image*>(optional(assistedTwin(imageName))))
        setStarPicture(*image, set, shownStars);
    // The twin gets the very text built above, so both windows show the same range.
    twin(assistedTwin(labelName), text);
}

// A chassis or gearbox requirement: its stars show the freedom left, its label the
// requirement itself.
void DesignerPanels::showRequirement(const std::string& labelName, const std::string& imageName, int wordId,
                                     int shown, PartKind kind) {
    // Takes the freedom left and turns it back into the requirement for the text, which swaps the
    // ends of the range. With shown 70 and spread 5 the text reads "(25-35)": 100 - 75 is the low
    // end and 100 - 65 the high one. With shown 98 the low end would be -3 and is held at 0,
    // giving "(0-7)".
    const float e = estimateOffset[static_cast<int>(kind)], s = estimateSpread[static_cast<int>(kind)];
    std::string text = word(wordId);
    if (shown - s == shown + s)
        text += " (" + std::to_string(ti(100 - (shown + s))) + ")";
    else
        text += " (" + std::to_string(std::max(0, ti(100 - (shown + s)))) + "-" + std::to_string(ti(100 - (shown - s))) +
                ")";
    // The stars use the freedom as it is, without the subtraction: shown 70 gives 0.7 plus the
    // offset. An easy design therefore has many stars beside a low number.
    setRatingStarsImage(w<gui::Image>(imageName), shown / 100.0f + e);
    label(labelName, text);
    if (auto* image = dynamic_cast<gui::Image*>(optional(assistedTwin(imageName))))
        setRatingStarsImage(*image, shown / 100.0f + e);
    twin(assistedTwin(labelName), text);
}

// Writes the finish date in three places: the designer's label, its assisted twin and the
// ready-to-build label. The last one has a single name for all three designers, so it holds the
// date of whichever estimate ran last.
void DesignerPanels::showFinishDate(const std::string& labelName, int months, int finishMonth, int finishYear) {
    const std::string text = formatPattern(word(340), 340, months) + " " + std::to_string(finishMonth) + "/" +
                             std::to_string(finishYear);
    // The text is longest when both the duration and the month have two digits, and only then is
    // it drawn small. Twelve months ending in 11/1935 is small, twelve months ending in 3/1935 is
    // not.
    const bool small = months > 9 && finishMonth > 9;
    label(labelName, text, 12, small);
    twin(assistedTwin(labelName), text, small);
    label("Label_Design_Ready_To_Build_CompleteDate",
          formatPattern(word(12691), 12691, formatPattern(word(340), 340, months),
                        std::to_string(finishMonth) + "/" + std::to_string(finishYear)),
          18);
}

// Without a fit-test design both designers' fit rows say so and show no sizes.
void DesignerPanels::noFitPicked() {
    // Clears the rows of both designers, whichever of them calls it. The other designer's row
    // fills again the next time its own estimate runs with a design picked.
    label("Label_Design_Chassis_EngineFit_Name", word(585));
    for (const char* n : {"Label_Design_Chassis_EngineFit_Width", "Label_Design_Chassis_EngineFit_Length",
                          "Label_Design_Engine_ChassisFit_Length", "Label_Design_Engine_ChassisFit_Width"})
        w<gui::TextUser>(n).setText("");
    label("Label_Design_Engine_ChassisFit_Name", word(585));
}

// The engine's whole path from widgets to labels: gather the inputs, work out the estimate with
// the studio's skills and the current world, keep it in engineShown_, and write it to both
// windows. During a combo refresh it stops once the estimate is kept, so a search can try
// combinations without redrawing anything.
void DesignerPanels::estimateEngineDesign() {
    // While either flag is up the sliders are being moved in a batch, and an estimate now would
    // mix old and new positions. The call is dropped and not put off, so the code that lowers the
    // flag has to ask for the estimate itself.
    if (programmaticSliderUpdate || slidersLoading) return;
    const EngineSliders e = gatherEngineDesign();
    const EngineEstimate x = estimateEngine(e, skills, world);
    if (refreshingEngineCombos) {
        // Only the measures the search compares are kept; costs, ratings and requirements
        // count as 0 while it runs.
        EngineEstimate kept;
        kept.bore = x.bore;
        kept.stroke = x.stroke;
        kept.displacement = x.displacement;
        kept.torque = x.torque;
        kept.rpm = x.rpm;
        kept.hp = x.hp;
        kept.length = x.length;
        kept.width = x.width;
        kept.weight = x.weight;
        kept.mpg = x.mpg;
        // From here until the next full estimate engineShown_ holds measures only, while the
        // labels still show the last full result. A reader of the costs or ratings in engineShown_
        // has to allow for that.
        engineShown_ = kept;
        return;
    }
    engineShown_ = x;
    const PartKind k = PartKind::Engine;
    // The engine's twins all follow the suffix rule, so the name is extended directly and the
    // chassis table is not searched.
    auto both = [this](const std::string& name, const std::string& text) {
        label(name, text);
        twin(name + "_Assisted", text);
    };
    // The unit cost stands without separators, the design cost with them.
    both("Label_Design_Engine_EST_UnitCostVAL", formatPattern(word(114), 114, std::to_string(x.unitCost)));
    both("Label_Design_Engine_EST_DesigntCostVAL",
         formatPattern(word(114), 114, addThousandsSeparators(std::to_string(x.designCost))));
    showFinishDate("Label_Design_Engine_ETS_FinishDate_VAL", x.months, x.finishMonth, x.finishYear);
    label("Label_Design_Engine_Layout_BoreVal", millimetres(x.bore) + "mm");
    label("Label_Design_Engine_Layout_StrokeVal", millimetres(x.stroke) + "mm");
    // The assisted window's power and torque figures leave out the player's font offset.
    const std::string hp = units(2, "hp", static_cast<float>(x.hp)) + " @" + std::to_string(ti(x.rpm * 0.8)) + "RPM";
    label("Label_Engine_Specs_HPVal", hp);
    twin("Label_Engine_Specs_HPVal_Assisted", hp, true);
    // Torque is quoted at 40 percent of the engine's revolutions and power, above, at 80 percent.
    // An engine of 5000 rpm shows its torque at 2000 and its power at 4000; fractions are cut.
    const std::string torque =
        units(3, "ft-lbs", static_cast<float>(x.torque)) + " @" + std::to_string(ti(x.rpm * 0.4)) + " RPM";
    label("Label_Engine_Specs_PferVal", torque);
    twin("Label_Engine_Specs_PferVal_Assisted", torque, true);
    both("Label_Engine_Specs_DisplaceVal", units(7, "cc", static_cast<float>(x.displacement)));
    both("Label_Engine_Specs_WidthVal", units(5, "in", static_cast<float>(x.width)));
    both("Label_Engine_Specs_LengthVal", units(5, "in", static_cast<float>(x.length)));
    both("Label_Engine_Specs_WeightVal", units(4, "lbs", static_cast<float>(x.weight)));
    both("Label_Engine_Specs_FuelEcoVal", units(1, "mpg", x.mpg));
    // The engine keeps the requirement itself, so the text shows it directly and the stars get the
    // remainder: a requirement of 30 gives 0.7. The chassis and gearbox hold the remainder instead
    // and go through showRequirement, which turns it the other way; the two must not be swapped.
    showRating("Label_Design_Engine_EST_DesignReq", "Image_Design_Engine_EST_DesignReq", 770, "",
               static_cast<float>(x.designReq), (100 - x.designReq) / 100.0f, k);
    showRating("Label_Design_Engine_EST_ManuReq", "Image_Design_Engine_EST_ManuReq", 771, "",
               static_cast<float>(x.manuReq), (100 - x.manuReq) / 100.0f, k);
    showRating("Label_Design_Engine_ETS_PowerRating", "Image_Design_Engine_EST_PowerRating", 673, "",
               static_cast<float>(x.powerRating), x.powerRating / 100.0f, k);
    showRating("Label_Design_Engine_ETS_FuelRating", "Image_Design_Engine_EST_FuelRating", 620, "",
               static_cast<float>(x.fuelRating), x.fuelRating / 100.0f, k);
    showRating("Label_Design_Engine_ETS_ReliabityRating", "Image_Design_Engine_EST_ReliabityRating", 868, "",
               static_cast<float>(x.dependabilityRating), x.dependabilityRating / 100.0f, k);
    // Set on every full estimate, both ways, so the warning goes away again once the sliders no
    // longer call for it.
    w("Button_ESTEngine_SmoothRating_Warning").setVisible(x.smoothnessWarning);
    // The assisted window's copy may be absent, so it is looked up as optional and only then
    // changed.
    if (gui::Widget* warning = optional("Button_AssistedEngine_ETS_SmoothRating_Warning"))
        warning->setVisible(x.smoothnessWarning);
    showRating("Label_Design_Engine_ETS_SmoothRating", "Image_Design_Engine_EST_SmoothRating", 3441, "",
               static_cast<float>(x.smoothnessRating), x.smoothnessRating / 100.0f, k);
    showRating("Label_Design_Engine_ETS_OverallRating", "Image_Design_Engine_EST_OverallRating", 667, "",
               static_cast<float>(x.overallRating), x.overallRating / 100.0f, k);
    // The fit into the chassis picked for the test.
    if (pickIds[4] != -1) {
        // Index 1 of the fit arrays holds the chassis the engine is tested against, and index 0
        // the engine the chassis is tested against. pickIds[4] guards the first pair and
        // pickIds[3] the second, with -1 meaning nothing picked.
        w<gui::TextUser>("Label_Design_Engine_ChassisFit_Name").setText(fitName[1]);
        auto fit = [this](const char* name, int size, int limit) {
            // An engine exactly as long as the bay still fits. Otherwise the label gives the
            // excess and not the size: 30 inches against a limit of 26 shows 4 inches in pale red.
            if (size <= limit)
                w<gui::TextUser>(name).setText(word(12736), s_.getFontName(1, 12), gui::ColourValue::Green);
            else
                w<gui::TextUser>(name).setText(units(5, "in", static_cast<float>(size - limit)), s_.getFontName(1, 12),
                                               gui::ColourValue(1, 0.7f, 0.7f, 1));
        };
        fit("Label_Design_Engine_ChassisFit_Length", x.length, fitLength[1]);
        fit("Label_Design_Engine_ChassisFit_Width", x.width, fitWidth[1]);
    } else {
        noFitPicked();
    }
    // Done after both branches, because the name and sizes have just been replaced in either case
    // and the width they need may have changed.
    for (const char* n : {"Label_Design_Engine_ChassisFit_Name", "Label_Design_Engine_ChassisFit_Length",
                          "Label_Design_Engine_ChassisFit_Width"})
        s_.fitTextToWidget(&w(n));
}

// Follows the engine's path with two differences: there is no quiet mode, and the twins' names
// come from the table through assistedTwin. The result is kept in chassisShown_ before any label
// is written. The chosen frame, drivetrain and suspensions are shown from the gathered inputs, as
// they need no estimate.
void DesignerPanels::estimateChassisDesign() {
    if (programmaticSliderUpdate || slidersLoading) return;
    const ChassisSliders c = gatherChassisDesign();
    const ChassisEstimate x = estimateChassis(c, skills, world);
    chassisShown_ = x;
    const PartKind k = PartKind::Chassis;
    // The plain suffix would miss most chassis widgets: "Label_ESTChassisView_LengthVal" has the
    // twin "Label_Chassis_Specs_LengthVal_Assisted".
    auto both = [this](const std::string& name, const std::string& text) {
        label(name, text);
        twin(assistedTwin(name), text);
    };
    // Both requirement figures arrive as the freedom left, so they go through showRequirement and
    // not showRating, which would print them the wrong way round.
    showRequirement("Label_Design_Chassis_EST_DesignReq", "Image_Design_Chassis_EST_DesignReq", 770, x.designReqShown,
                    k);
    showRequirement("Label_Design_Chassis_EST_ManuReq", "Image_Design_Chassis_EST_ManuReq", 771, x.manuReqShown, k);
    both("Label_Design_Chassis_EST_UnitCostVAL", formatPattern(word(114), 114, std::to_string(x.unitCost)));
    both("Label_Design_Chassis_EST_DesigntCostVAL",
         formatPattern(word(114), 114, addThousandsSeparators(std::to_string(x.designCost))));
    showFinishDate("Label_Design_Chassis_ETS_FinishDate_VAL", x.months, x.finishMonth, x.finishYear);
    showRating("Label_Design_Chassis_ETS_StrengthRating", "Image_Design_Chassis_EST_StrengthRating", 900, ":",
               static_cast<float>(x.strengthRating), x.strengthRating / 100.0f, k);
    showRating("Label_Design_Chassis_ETS_ComfortRating", "Image_Design_Chassis_EST_ComfortRating", 776, "",
               static_cast<float>(x.comfortRating), x.comfortRating / 100.0f, k);
    showRating("Label_Design_Chassis_ETS_PerformanceRating", "Image_Design_Chassis_EST_PerformanceRating", 668, ":",
               static_cast<float>(x.performanceRating), x.performanceRating / 100.0f, k);
    // The dependability's label and stars read its value before truncation.
    showRating("Label_Design_Chassis_EST_Depend", "Image_Design_Chassis_EST_Depend", 676, "", x.dependability,
               x.dependability / 100, k, true);
    showRating("Label_Design_Chassis_ETS_OverallRating", "Image_Design_Chassis_EST_OverallRating", 667, ":",
               static_cast<float>(x.overall), x.overall / 100.0f, k);
    // The mirror of the engine's fit test: here the chassis is the design at hand and the engine
    // is the picked one, held at index 0.
    if (pickIds[3] != -1) {
        w<gui::TextUser>("Label_Design_Chassis_EngineFit_Name").setText(fitName[0]);
        auto fit = [this](const char* name, int limit, int size) {
            // The arguments stand in the opposite order to the engine designer's lambda: first the
            // bay of this chassis, then the engine's size. Equal sizes fit, and a bay of 26
            // against an engine of 30 shows 4 inches too many.
            if (limit >= size)
                w<gui::TextUser>(name).setText(word(12736), s_.getFontName(1, 12), gui::ColourValue::Green);
            else
                w<gui::TextUser>(name).setText(units(5, "in", static_cast<float>(size - limit)), s_.getFontName(1, 12),
                                               gui::ColourValue(1, 0.7f, 0.7f, 1));
        };
        fit("Label_Design_Chassis_EngineFit_Length", x.maxEngineLength, fitLength[0]);
        fit("Label_Design_Chassis_EngineFit_Width", x.maxEngineWidth, fitWidth[0]);
        for (const char* n : {"Label_Design_Chassis_EngineFit_Name", "Label_Design_Chassis_EngineFit_Length",
                              "Label_Design_Chassis_EngineFit_Width"})
            s_.fitTextToWidget(&w(n));
    } else {
        noFitPicked();
    }
    // The chassis's own length and width are given in centimetres and its weight in kilograms,
    // while the engine bay is in inches and the engine designer's weight in pounds. The unit named
    // in each call states what the number is in, so it must change together with the estimate's
    // unit.
    both("Label_ESTChassisView_LengthVal", units(5, "cm", static_cast<float>(x.length)));
    both("Label_ESTChassisView_WidthVal", units(5, "cm", static_cast<float>(x.width)));
    both("Label_ESTChassisView_WeightVAL", units(4, "kg", static_cast<float>(x.weight)));
    both("Label_ESTChassis_EngineLengthVAL", units(5, "in", static_cast<float>(x.maxEngineLength)));
    both("Label_ESTChassis_EngineWidthVAL", units(5, "in", static_cast<float>(x.maxEngineWidth)));
    label("Label_ESTChassis_FrameType_Val", c.Frame_Type);
    label("Label_ESTChassis_DrivetrainVAL", c.Drivetrain);
    // The suspension names are drawn with the same small flag that showFinishDate uses for its
    // longest dates; the frame and drivetrain names keep the normal size.
    label("Label_ESTChassis_FRSVAL", c.Fr_Suspension, 12, true);
    label("Label_ESTChassis_RRSVAL", c.Rr_Suspension, 12, true);
}

// Gathers, estimates, keeps the result in gearboxShown_ and fills the labels of both windows. The
// twins follow the suffix rule apart from the torque limit, whose two names differ and are written
// one by one.
void DesignerPanels::estimateGearboxDesign() {
    if (programmaticSliderUpdate || slidersLoading) return;
    const GearboxSliders g = gatherGearboxDesign();
    const GearboxEstimate x = estimateGearbox(g, skills, world);
    gearboxShown_ = x;
    const PartKind k = PartKind::Gearbox;
    auto both = [this](const std::string& name, const std::string& text) {
        label(name, text);
        twin(name + "_Assisted", text);
    };
    both("Label_Design_GearBox_ETS_Weight_VAL", units(4, "lbs", static_cast<float>(x.weight)));
    showRequirement("Label_Design_GearBox_EST_DesignReq", "Image_Design_GearBox_EST_DesignReq", 770,
                    x.designReqShown, k);
    showRequirement("Label_Design_GearBox_EST_ManuReq", "Image_Design_GearBox_EST_ManuReq", 771, x.manuReqShown, k);
    showRating("Label_Design_GearBox_ETS_PowerRating", "Image_Design_GearBox_EST_PowerRating", 673, ":",
               static_cast<float>(x.power), x.power / 100.0f, k);
    showRating("Label_Design_GearBox_ETS_FuelRating", "Image_Design_GearBox_EST_FuelRating", 620, "",
               static_cast<float>(x.fuel), x.fuel / 100.0f, k);
    showRating("Label_Design_GearBox_ETS_ComfortRating", "Image_Design_GearBox_EST_ComfortRating", 3441, ":",
               static_cast<float>(x.comfort), x.comfort / 100.0f, k);
    showRating("Label_Design_GearBox_ETS_PerformanceRating", "Image_Design_GearBox_EST_PerformanceRating", 668, ":",
               static_cast<float>(x.performance), x.performance / 100.0f, k);
    showRating("Label_Design_GearBox_ETS_OverallRating", "Image_Design_GearBox_EST_OverallRating", 667, ":",
               static_cast<float>(x.overall), x.overall / 100.0f, k);
    showFinishDate("Label_Design_GearBox_ETS_FinishDate_VAL", x.months, x.finishMonth, x.finishYear);
    both("Label_Design_GearBox_EST_UnitCostVAL", formatPattern(word(114), 114, std::to_string(x.unitCost)));
    both("Label_Design_GearBox_EST_DesigntCostVAL",
         formatPattern(word(114), 114, addThousandsSeparators(std::to_string(x.designCost))));
    label("Label_Design_GearBox_ETS_MaxTorque_VAL", units(3, "ft-lbs", static_cast<float>(x.maxTorque)));
    twin("Label_Design_GearBox_ETS_MaxTorqueVal_Assisted", units(3, "ft-lbs", static_cast<float>(x.maxTorque)));
    // A figure of the assisted window only: the mean of the two ratio sliders as a whole
    // percentage. Positions 0.5 and 0.25 average 0.375, which is cut from 37.5 to "37%".
    twin("Label_Design_GearBox_ETS_FuelFocusVal_Assisted", std::to_string(ti((g.HiRatio + g.LoRatio) * 0.5 * 100)) + "%");
    // Whether the gearbox takes the torque of the estimate vehicle's engine.
    if (pickIds[1] != -1) {
        // Only a limit below the engine's torque counts as too weak, so a gearbox rated at exactly
        // that torque passes. With no engine picked the block is skipped and the verdict labels
        // keep their last text.
        const std::string verdict = x.maxTorque < estimateEngineTorque
                                        ? formatPattern(word(12619), 12619, estimateEngineName)
                                        : formatPattern(word(12620), 12620, estimateEngineName);
        label("Label_GearBox_TorqueChecker_SelectedSelection", verdict);
        twin("Label_Assisted_Gearbox_DesignToSelectedSelection", verdict);
    }
    showRating("Label_Design_GearBox_ETS_ReliabilityRating", "Image_Design_GearBox_EST_ReliabilityRating", 868, "",
               static_cast<float>(x.reliability), x.reliability / 100.0f, k);
}

// ---- slider moves ----

void DesignerPanels::onBoreStrokeSlider(const std::string& bar) {
    // Reacts to a move of the bore, stroke or assisted size bar in a fixed order: gather, move the
    // displacement bar, rewrite the typed boxes, estimate. It does nothing while the assisted
    // designer or a load is moving the sliders, since each single move would then set off the
    // whole chain.
    if (assistedEngineMovingSliders || slidersLoading) return;
    const EngineSliders e = gatherEngineDesign();
    // Only a layout that uses displacement has a bar to keep in step. The bar receives the mean of
    // the two positions, the same value the gathering works out.
    if (e.DisplacementUseage >= 1)
        setSlider("HScrollBar_Design_Engine_Layout_Displacement", (e.stroke + e.bore) * 0.5f);
    // The second flag is down while applyTypedBoreOrStroke moves the slider. Without it the
    // player's own entry would be replaced by the rounded figure of the slider's position.
    if (!programmaticSliderUpdate && typedFollowsSliders_) {
        const auto font = s_.getFontName(1, 12, true);
        // The assisted size target moves both.
        const bool both = bar == "HScrollBar_Assisted_Engine_Size";
        // Just the box of the bar that moved is rewritten, so a value typed in the other one stays
        // as the player wrote it.
        if (both || bar == "HScrollBar_Design_Engine_Layout_Bore")
            w<gui::TextUser>("TextBox_Design_Engine_Layout_BoreVal")
                .setText(millimetres(boreMillimetres(e, world)), font, gui::ColourValue::White);
        if (both || bar == "HScrollBar_Design_Engine_Layout_Stroke")
            w<gui::TextUser>("TextBox_Design_Engine_Layout_StrokeVal")
                .setText(millimetres(strokeMillimetres(e, world)), font, gui::ColourValue::White);
    }
    // Gathers the inputs a second time on purpose: the typed boxes have changed since the first
    // gathering, and the summary copies its bore and stroke from them.
    estimateEngineDesign();
}

void DesignerPanels::applyTypedBoreOrStroke(int which) {
    // Turns a typed size into a slider position. It has no inverse formula, so it measures both
    // ends of the slider and then searches between them for the position that gives the typed
    // size. A value of 1 means the stroke, and any other value the bore.
    const bool stroke = which == 1;
    const char* box = stroke ? "TextBox_Design_Engine_Layout_StrokeVal" : "TextBox_Design_Engine_Layout_BoreVal";
    const char* bar = stroke ? "HScrollBar_Design_Engine_Layout_Stroke" : "HScrollBar_Design_Engine_Layout_Bore";
    // The probe needs only the layout and its figures, since the size is measured at positions
    // chosen here and not at the window's sliders.
    EngineSliders probe;
    probe.Layout = w<gui::TextUser>("Combo_Design_Engine_Layout_Layout").getText();
    fillEngineFigures(data_, probe);
    // Measures the size at one slider position. Each call works on its own copy and sets bore and
    // stroke alike, so one lambda serves both cases and the probe stays unchanged.
    auto mm = [&](float position) {
        EngineSliders at = probe;
        at.bore = at.stroke = position;
        return stroke ? strokeMillimetres(at, world) : boreMillimetres(at, world);
    };
    const float low = mm(0), high = mm(1);
    const double typed = leadingNumber(w<gui::TextUser>(box).getText());
    // Too large an entry is replaced by the maximum, so 200 typed against a limit of 150 becomes
    // "150.00". Too small an entry keeps its text, and only the slider goes to its low end.
    if (typed > high) w<gui::TextUser>(box).setText(millimetres(high));
    // The millimetres grow with the position: the lowest position that reaches the typed
    // value, within the slider's range (a layout without length or width has one figure,
    // and its slider goes to the end).
    float lo = 0, hi = 1;
    // This case has to be tested first: with one figure for the whole range, an entry at or below
    // it would otherwise count as too small and send the slider to the start.
    if (high == low) {
        hi = 1;
    } else if (typed <= low) {
        hi = 0;
    } else if (typed < high) {
        // Halves the interval and keeps one rule throughout: the size at lo is below the typed one
        // and the size at hi reaches it. If sizes ran evenly from 50 to 150, a typed 100 would set
        // hi to 0.5 in the first round and then draw lo up to it. Forty rounds go past the
        // precision of a float, so hi can be taken as the answer.
        for (int i = 0; i < 40; ++i) {
            const float mid = (lo + hi) * 0.5f;
            (mm(mid) < typed ? lo : hi) = mid;
        }
    }
    // Lowered just for this move and raised again at once, so that onBoreStrokeSlider leaves the
    // box alone if the move reaches it.
    typedFollowsSliders_ = false;
    setSlider(bar, hi);
    typedFollowsSliders_ = true;
    // An entry at or beyond an end is not labelled as typed, because the slider then stands at its
    // end and that end's size applies.
    if (typed > low && typed < high)
        label(stroke ? "Label_Design_Engine_Layout_StrokeVal" : "Label_Design_Engine_Layout_BoreVal",
              millimetres(static_cast<float>(typed)) + "mm");
    // Tells the player which sizes the current layout allows. The limits depend on the layout, so
    // they are written again with each typed entry.
    label(stroke ? "Label_Design_Engine_Layout_Stroke_SumInfo" : "Label_Design_Engine_Layout_Bore_SumInfo",
          formatPattern(word(12610), 12610, millimetres(low), millimetres(high)));
    if (!slidersLoading) estimateEngineDesign();
}

// ---- resets ----

void DesignerPanels::resetEngineSliders() {
    // Everything starts at 0.4 except the design pace at 0.5. The displacement bar stands for the
    // mean of bore and stroke, so its default has to change along with theirs: 0.4 and 0.4 give
    // 0.4.
    const std::pair<const char*, float> defaults[] = {
        {"HScrollBar_Design_Engine_Layout_Displacement", 0.4f}, {"HScrollBar_Design_Engine_Layout_Length", 0.4f},
        {"HScrollBar_Design_Engine_Layout_Width", 0.4f},        {"HScrollBar_Design_Engine_Layout_Weight", 0.4f},
        {"HScrollBar_Design_Engine_Layout_Stroke", 0.4f},       {"HScrollBar_Design_Engine_Layout_Bore", 0.4f},
        {"HScrollBar_Design_Engine_Performance_Revolutions", 0.4f},
        {"HScrollBar_Design_Engine_Performance_EngTorque", 0.4f},
        {"HScrollBar_Design_Engine_Performance_FuelEco", 0.4f},
        {"HScrollBar_Design_Engine_Design_Performance", 0.4f},  {"HScrollBar_Design_Engine_Design_FuelEco", 0.4f},
        {"HScrollBar_Design_Engine_Design_Dependability", 0.4f},
        {"HScrollBar_Design_Engine_Design_DesignPace", 0.5f},   {"HScrollBar_Design_Engine_Tech_Materials", 0.4f},
        {"HScrollBar_Design_Engine_Tech_Components", 0.4f},     {"HScrollBar_Design_Engine_Tech_ManuTech", 0.4f},
        {"HScrollBar_Design_Engine_Tech_Tech", 0.4f}};
    for (const auto& [bar, value] : defaults) setSlider(bar, value);
    // Changes the wording of the two picks only; pickIds is not touched here, so a caller that
    // wants the picks gone must clear them as well.
    for (const char* l : {"Label_Design_Engine_EstimateVehicle_SelectChassisName",
                          "Label_Design_Engine_EstimateVehicle_SelectGearboxName"})
        label(l, word(12729));
}

void DesignerPanels::resetChassisSliders() {
    // The same defaults as for the engine, with the deadline slider as the one that starts at 0.5.
    // The name is compared as a string because comparing two literal pointers would test their
    // addresses and not their text. The combos and the name box are left alone.
    for (const char* bar :
         {"HScrollBar_Design_Chassis_FD_Length", "HScrollBar_Design_Chassis_FD_Width",
          "HScrollBar_Design_Chassis_FD_Height", "HScrollBar_Design_Chassis_FD_Weight",
          "HScrollBar_Design_Chassis_FD_Eng_Width", "HScrollBar_Design_Chassis_FD_Eng_Length",
          "HScrollBar_Design_Chassis_Sus_Stability", "HScrollBar_Design_Chassis_Sus_Comfort",
          "HScrollBar_Design_Chassis_Sus_Perf", "HScrollBar_Design_Chassis_Sus_Breaking",
          "HScrollBar_Design_Chassis_Sus_Durability", "HScrollBar_Design_Chassis_Design_Performance",
          "HScrollBar_Design_Chassis_Design_Ride", "HScrollBar_Design_Chassis_Design_Strength",
          "HScrollBar_Design_Chassis_Design_Dependability", "HScrollBar_Design_Chassis_Design_Deadline",
          "HScrollBar_Design_Chassis_Tech_Materials", "HScrollBar_Design_Chassis_Tech_Components",
          "HScrollBar_Design_Chassis_Tech_Techniques", "HScrollBar_Design_Chassis_Tech_Technology"})
        setSlider(bar, std::string(bar) == "HScrollBar_Design_Chassis_Design_Deadline" ? 0.5f : 0.4f);
    // As with the engine, only the names of the picked engine and gearbox are reset here and not
    // the picks behind them.
    for (const char* l : {"Label_Design_Chassis_EstimateVehicle_SelectEngineName",
                          "Label_Design_Chassis_EstimateVehicle_SelectGearboxName"})
        label(l, word(12729));
}

void DesignerPanels::resetGearboxSliders() {
    // Sets the gearbox sliders to the shared default, with the design pace alone at 0.5. The gear
    // choice, the type and the four ticks keep their state.
    for (const char* bar :
         {"HScrollBar_Design_GearBox_Spec_LowRatio", "HScrollBar_Design_GearBox_Spec_HighRatio",
          "HScrollBar_Design_GearBox_Spec_TorqueInputRate", "HScrollBar_Design_GearBox_Tech_Materials",
          "HScrollBar_Design_GearBox_Tech_Components", "HScrollBar_Design_GearBox_Tech_Tech",
          "HScrollBar_Design_GearBox_Tech_ManuTech", "HScrollBar_Design_GearBox_Design_Comfort",
          "HScrollBar_Design_GearBox_Design_Dependability", "HScrollBar_Design_GearBox_Design_DesignPace",
          "HScrollBar_Design_GearBox_Design_Fuel", "HScrollBar_Design_GearBox_Design_Performance"})
        setSlider(bar, std::string(bar) == "HScrollBar_Design_GearBox_Design_DesignPace" ? 0.5f : 0.4f);
    for (const char* l : {"Label_Design_Gearbox_EstimateVehicle_SelectChassisName",
                          "Label_Design_Gearbox_EstimateVehicle_SelectEngineName"})
        label(l, word(12729));
}

// ---- builds ----

void DesignerPanels::showError(int titleWord, const std::string& text, bool fitted) {
    // All three designers share this one error window, so a second message replaces the first. The
    // title is given by its word number, while the message comes as finished text because some
    // messages have names filled in.
    auto& window = w<gui::Window>("Win_Design_Error");
    window.setTitleBarText(word(titleWord), s_.getFontName(1, 14), gui::ColourValue::White);
    // The two ways differ in how the message reaches the label: through the panels' own label
    // helper, or set directly. The messages for a taken engine name and an unfit one show both in
    // use.
    if (fitted)
        label("Label_Win_Design_Error", text);
    else
        setText(s_, w("Label_Win_Design_Error"), text);
    showWindow(window);
    s_.playSound("Error");
}

// The hook may be unset, and calling an empty std::function throws, so it is tested first.
void DesignerPanels::refreshBottomPanel() {
    if (bottomPanelRefresh) bottomPanelRefresh();
}

// Gathers what every build needs: the design's name, the company it is credited to and the
// studio's skills. The flag decides when the credit is settled. The chassis settles it at once
// because it estimates with the credited skills before building; the engine and gearbox pass on
// the marque's text alone.
ComponentBuildRequest DesignerPanels::buildRequest(const std::string& nameBox, const std::string& marqueCombo,
                                                   bool creditNow) {
    ComponentBuildRequest request;
    request.name = w<gui::TextUser>(nameBox).getText();
    const std::string marque = w<gui::TextUser>(marqueCombo).getText();
    if (creditNow)
        creditCompany(data_, marque, request);
    else
        request.creditedMarque = marque;
    // These are the studio's own skills whoever is credited; the credited company's skills travel
    // separately in the request.
    request.studioSkills = skills;
    return request;
}

// Returns true only when the engine was stored and its windows were closed. Every refusal returns
// false and leaves the designer open with its inputs and picks, so the player can correct them and
// press again. The button's name matters because the fit condition applies to the assisted build
// alone.
bool DesignerPanels::buildEngineDesign(const std::string& button) {
    if (slidersLoading) {
        s_.playSound("Error");
        return false;
    }
    const EngineSliders e = gatherEngineDesign();
    auto& warning = w<gui::Window>("Window_UnpopularFuelType");
    // The first press with an unpopular fuel only opens the question and stops. Once the window is
    // open the same call goes through, which is how the player's yes reaches the build. A stored
    // fuelPopWarning other than 0 skips the question altogether.
    if (isUnpopularFuel(e) && !warning.getVisible() && data_.fuelPopWarning == 0) {
        showWindow(warning, !customLayout());
        // The same window also serves the vehicle build, so the yes button of the engine is shown
        // and the other hidden; otherwise the answer could start the wrong build.
        w("Button_UnpopularFuelType_Yes").show();
        w("Button_UnpopularFuelType_Yes_Auto").hide();
        return false;
    }
    // The credited company and its skills are read by the build once the name has passed.
    ComponentBuildRequest request =
        buildRequest("TextBox_Design_Engine_EngineName", "Combo_Design_Engine_CarMarquee", false);
    // While the tutorial teaches it, an assisted engine must fit its bay.
    if (button == "Button_Assisted_Engine_Build_It" && tutorialAllowsAssistedEngine)
        request.engineFits = tutorialAllowsAssistedEngine;
    const std::string company = data_.getCompanyNameByID(0);
    // Runs inside the build and receives the credited skills, so the news and the player's record
    // carry figures made with those skills at the build stage and not the ones on screen. It holds
    // references to this function's locals, the request among them, so it must not be kept or
    // called after this function returns.
    request.alsoRecord = [&](std::int64_t, const DesignSkills& credited) {
        const EngineEstimate x = estimateEngine(e, credited, world, DesignStage::Build);
        data_.insertAINews(company, formatPattern(word(2336), 2336, company, e.Layout, std::to_string(e.Cyl_NumberOf),
                                                  units(2, "hp", static_cast<float>(x.hp)),
                                                  units(3, "ft-lbs", static_cast<float>(x.torque)),
                                                  units(4, "lbs", static_cast<float>(x.weight)),
                                                  std::to_string(x.overallRating)));
        data_.insertPlayerAction(1, word(17064),
                                 formatPattern(word(17065), 17065, world.month, world.year,
                                               units(2, "hp", static_cast<float>(x.hp)), e.Layout, e.Cylinders,
                                               request.name),
                                 "newEngine.png");
    };
    // The answer is sorted by cause: a taken name, no power, no fit and a failed store each end
    // the function with false, and only Built goes on to the closing steps below.
    const ComponentBuildResult built = buildEngine(data_, request, e, world);
    switch (built.outcome) {
    case BuildOutcome::NameTaken:
        showError(1221, formatPattern(word(14863), 14863, word(10845)), false);
        return false;
    case BuildOutcome::NoPower: showError(12515, word(12514)); return false;
    case BuildOutcome::DoesNotFit:
        // The bay is told unless the fuel warning is open: the player answers that first.
        if (!warning.getVisible()) showError(1221, word(10071));
        return false;
    case BuildOutcome::NotStored: showError(1221, word(28458)); return false;
    case BuildOutcome::Built: break;
    }
    // The closing steps start only once the engine is stored, so nothing is hidden and no pick is
    // lost on a refusal.
    refreshBottomPanel();
    w("Panel_Design_Engine").hide();
    w("Window_CancelConfirm").hide();
    clearPicks();
    hideKindWindows(PartKind::Engine);
    // Played here and not by the caller, because an engine can also be built from the fuel
    // warning, which does not pass through runBuildCommand. The chassis and gearbox leave the
    // sound to that function.
    s_.playSound("Success");
    return true;
}

// Differs from the engine in its order: the credit is settled first, and the estimate for the news
// is made before the build. It returns true once the chassis is stored, leaving the sound and the
// last window to runBuildCommand.
bool DesignerPanels::buildChassisDesign() {
    ComponentBuildRequest request =
        buildRequest("TextBox_Design_Chassis_ChassisName", "Combo_Design_Chassis_CarMarquee", true);
    if (slidersLoading) {
        s_.playSound("Error");
        return false;
    }
    const ChassisSliders c = gatherChassisDesign();
    // Uses the credited company's skills, which is why the request was made with the credit
    // settled, and passes the studio's own skills beside them.
    const ChassisEstimate x = estimateChassis(c, request.creditedSkills, world, DesignStage::Build, &skills);
    const std::string company = data_.getCompanyNameByID(0);
    // Ignores the skills handed to it, since the figures were already worked out above with the
    // credited ones. Like the engine's, it refers to locals and is valid only during the build
    // call.
    request.alsoRecord = [&](std::int64_t, const DesignSkills&) {
        data_.insertAINews(company, formatPattern(word(2335), 2335, company, c.Drivetrain, c.Frame_Type,
                                                  c.Fr_Suspension, c.Rr_Suspension, c.Drivetrain,
                                                  units(4, "kg", static_cast<float>(x.weight)),
                                                  std::to_string(x.overall)));
        data_.insertPlayerAction(
            1, word(17062), formatPattern(word(17063), 17063, world.month, world.year, request.name, c.Drivetrain),
            "newChassis.png");
    };
    const ComponentBuildResult built = buildChassis(data_, request, c, world);
    // Only a taken name has its own message; any other failure gets the general one. The designer
    // stays open in both cases.
    if (built.outcome != BuildOutcome::Built) {
        showError(1221, built.outcome == BuildOutcome::NameTaken ? formatPattern(word(14863), 14863, word(10844))
                                                                  : word(28458));
        return false;
    }
    refreshBottomPanel();
    for (const char* n : {"Panel_Design_Chassis", "Window_CancelConfirm", "Panel_VehicleAndComponentsDesignLeft",
                          "Panel_VehicleAndComponentsDesignLeft_Chassis"})
        w(n).hide();
    // The engine designer's fit-test chassis stays picked.
    clearPicks(true);
    hideKindWindows(PartKind::Chassis);
    return true;
}

// Stores the gearbox and refreshes the bottom panel, nothing more: hiding the windows, the sound
// and the return to the designer are left to runBuildCommand. A caller that skips that function
// has to do them itself.
bool DesignerPanels::buildGearboxDesign() {
    if (slidersLoading) {
        s_.playSound("Error");
        return false;
    }
    const GearboxSliders g = gatherGearboxDesign();
    // The credited company and its skills are read by the build once the name has passed.
    ComponentBuildRequest request =
        buildRequest("TextBox_Design_GearBox_GearBoxName", "Combo_Design_GearBox_CarMarquee", false);
    const std::string company = data_.getCompanyNameByID(0);
    // The estimate is repeated here with the credited skills, because they are not known until the
    // build has looked the company up.
    request.alsoRecord = [&](std::int64_t, const DesignSkills& credited) {
        const GearboxEstimate x = estimateGearbox(g, credited, world, DesignStage::Build);
        data_.insertAINews(company, formatPattern(word(2338), 2338, company, std::to_string(g.Gears), g.GearboxType,
                                                  std::to_string(x.weight), std::to_string(x.overall)));
        data_.insertPlayerAction(1, word(17066),
                                 formatPattern(word(17067), 17067, world.month, world.year, std::to_string(g.Gears),
                                               g.GearboxType, request.name),
                                 "newGearbox.png");
    };
    const ComponentBuildResult built = buildGearbox(data_, request, g, world);
    if (built.outcome != BuildOutcome::Built) {
        showError(1221, built.outcome == BuildOutcome::NameTaken ? formatPattern(word(14863), 14863, word(10846))
                                                                  : word(28458));
        return false;
    }
    refreshBottomPanel();
    return true;
}

// Sends a button to its build and does the closing steps that differ between the kinds. The hook
// after a build also hears of refused ones, with built as false. A button that belongs to no build
// returns false before the hook, so false alone does not say that a build was tried.
bool DesignerPanels::runBuildCommand(const std::string& button) {
    bool built = false;
    if (button == "Button_Design_Engine_GDC_Build" || button == "Button_Assisted_Engine_Build_It") {
        built = buildEngineDesign(button);
        if (built) closeBuiltEngine();
    } else if (button == "Button_Design_Chassis_GDC_Build" || button == "Button_Assisted_Build_It") {
        built = buildChassisDesign();
        if (built) {
            s_.playSound("Success");
            // Hides only the window the button belongs to; buildChassisDesign has already hidden
            // the panels.
            w(button == "Button_Assisted_Build_It" ? "Win_Design_Chassis_Assisted" : "Win_BuildComponentMenu").hide();
        }
    } else if (button == "Button_Design_Gearbox_GDC_Build" || button == "Button_Assisted_Gearbox_Build_It") {
        // Hidden before the build and so whatever its outcome, unlike the engine and chassis,
        // which hide this menu only on success.
        w("Win_BuildComponentMenu").hide();
        built = buildGearboxDesign();
        if (built) {
            s_.playSound("Success");
            // A built gearbox leads straight back into its designer, so the hiding has to come
            // before the opening.
            hideKindWindows(PartKind::Gearbox);
            openGearboxDesigner(button);
        }
    } else {
        return false;
    }
    // The assisted window is closed before the tutorial moves on: closing it rewinds the
    // tutorial's step, which the announcement then passes.
    if (afterBuildCommand) afterBuildCommand(button, built);
    return built;
}

// Kept apart from buildEngineDesign because two paths need it after a success: the build buttons
// and the yes of the fuel warning.
void DesignerPanels::closeBuiltEngine() {
    for (const char* n :
         {"Win_BuildComponentMenu", "Panel_VehicleAndComponentsDesignLeft", "Panel_VehicleAndComponentsDesignLeft_Engine"})
        w(n).hide();
}

void DesignerPanels::onUnpopularFuelWarning(const std::string& widget) {
    // Handles each widget of the fuel warning: no closes it, the two yes buttons run the engine's
    // or the vehicle's build, and the tick box stores the player's wish. Other names do nothing.
    auto& window = w("Window_UnpopularFuelType");
    if (widget == "Button_UnpopularFuelType_No") {
        window.hide();
    } else if (widget == "Button_UnpopularFuelType_Yes") {
        // The open warning lets the build pass its fuel check.
        const bool built = buildEngineDesign(widget);
        // Closed after the build whether it succeeded or not, so the next press asks again unless
        // the player has switched the question off.
        window.hide();
        if (built) {
            closeBuiltEngine();
            // This path goes round runBuildCommand, so the hook is called here, and only for a
            // success.
            if (afterBuildCommand) afterBuildCommand(widget, true);
        }
    } else if (widget == "Button_UnpopularFuelType_Yes_Auto") {
        // The vehicle build's own warning: built while the window is still open, so the
        // build passes its fuel check.
        if (buildVehicleDespiteFuel) buildVehicleDespiteFuel();
        window.hide();
    } else if (widget == "CheckBox_UnpopularFuelType_Shutup") {
        // Ticked stores 1, which buildEngineDesign reads as a wish not to be asked; clearing the
        // tick stores 0 and brings the question back. The window stays open, as the tick is no
        // answer.
        data_.setFuelPopWarning(w<gui::CheckBox>(widget).getChecked() ? 1 : 0);
    }
}

}  // namespace studio
