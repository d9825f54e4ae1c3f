// The designers' slider summary windows, the saved slider sets and the refit window.
#include <algorithm>
#include <cstdlib>
#include <fstream>

#include <fmt/format.h>

#include "app/GuiTextFitting.h"
#include "core/WordFormat.h"
#include "base/Log.h"
#include "data/core/GameData.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/List.h"
#include "gui/RadioButton.h"
#include "gui/ScrollBar.h"
#include "gui/TextBox.h"
#include "gui/Window.h"
#include "os/Portability.h"
#include "screens/studio/DesignerPanels.h"
#include "screens/studio/StudioServices.h"
#include "screens/studio/DesignTradingTables.h"
#include "screens/studio/StudioSheet.h"

namespace studio {

namespace {

// A summary box and the slider it stands for.
struct SummaryRow {
    // The player's typed percentage, such as "45". applySummary turns it into a slider position,
    // while sliderSetValues writes the text to the file unchanged.
    const char* box;
    const char* bar;
    // These strings are part of the file format and go out exactly as spelled, including
    // "slider_compoenents" and "TECH_Compoenents". Correcting a spelling here would stop sets that
    // are already saved from being matched on load, and barOf would throw wherever a load order
    // still uses the old one.
    const char* element;  // its element in a saved slider file
};

// applySummary addresses these rows by index through kEngineApplyOrder, so a row that is added,
// removed or moved needs that list changed with it. Bore and stroke have no row because they are
// typed in millimetres rather than percent and go through applyTypedBoreOrStroke.
const SummaryRow kEngineRows[] = {
    {"TextBox_Design_Engine_Layout_Length_Sum", "HScrollBar_Design_Engine_Layout_Length", "slider_length"},
    {"TextBox_Design_Engine_Layout_Width_Sum", "HScrollBar_Design_Engine_Layout_Width", "slider_width"},
    {"TextBox_Design_Engine_Layout_Weight_Sum", "HScrollBar_Design_Engine_Layout_Weight", "slider_weight"},
    {"TextBox_Design_Engine_Performance_Revolutions_Sum", "HScrollBar_Design_Engine_Performance_Revolutions",
     "slider_rpm"},
    {"TextBox_Design_Engine_Performance_EngTorque_Sum", "HScrollBar_Design_Engine_Performance_EngTorque",
     "slider_torq"},
    {"TextBox_Design_Engine_Performance_FuelEco_Sum", "HScrollBar_Design_Engine_Performance_FuelEco", "slider_eco"},
    {"TextBox_Design_Engine_Tech_Materials_Sum", "HScrollBar_Design_Engine_Tech_Materials", "slider_materials"},
    {"TextBox_Design_Engine_Tech_ManuTech_Sum", "HScrollBar_Design_Engine_Tech_ManuTech", "slider_techniques"},
    {"TextBox_Design_Engine_Tech_Tech_Sum", "HScrollBar_Design_Engine_Tech_Tech", "slider_tech"},
    {"TextBox_Design_Engine_Tech_Components_Sum", "HScrollBar_Design_Engine_Tech_Components", "slider_compoenents"},
    {"TextBox_Design_Engine_Design_Performance_Sum", "HScrollBar_Design_Engine_Design_Performance",
     "slider_designperformance"},
    {"TextBox_Design_Engine_Design_FuelEco_Sum", "HScrollBar_Design_Engine_Design_FuelEco", "slider_designfueleco"},
    {"TextBox_Design_Engine_Design_Dependability_Sum", "HScrollBar_Design_Engine_Design_Dependability",
     "slider_designdependability"},
    {"TextBox_Design_Engine_Design_DesignPace_Sum", "HScrollBar_Design_Engine_Design_DesignPace", "DesignPace"},
};

// In the order the chassis sliders are set: the last one brings the estimate up to date.
const SummaryRow kChassisRows[] = {
    {"TextBox_Design_Chassis_FD_Length_Sum", "HScrollBar_Design_Chassis_FD_Length", "FD_Length"},
    {"TextBox_Design_Chassis_FD_Width_Sum", "HScrollBar_Design_Chassis_FD_Width", "FD_Width"},
    {"TextBox_Design_Chassis_FD_Height_Sum", "HScrollBar_Design_Chassis_FD_Height", "FD_Height"},
    {"TextBox_Design_Chassis_FD_Weight_Sum", "HScrollBar_Design_Chassis_FD_Weight", "FD_Weight"},
    {"TextBox_Design_Chassis_FD_Eng_Width_Sum", "HScrollBar_Design_Chassis_FD_Eng_Width", "FD_ENG_Width"},
    {"TextBox_Design_Chassis_FD_Eng_Length_Sum", "HScrollBar_Design_Chassis_FD_Eng_Length", "FD_ENG_Length"},
    {"TextBox_Design_Chassis_Stability_Sum", "HScrollBar_Design_Chassis_Sus_Stability", "SUS_Stability"},
    {"TextBox_Design_Chassis_Sus_Comfort_Sum", "HScrollBar_Design_Chassis_Sus_Comfort", "SUS_Comfort"},
    {"TextBox_Design_Chassis_Sus_Perf_Sum", "HScrollBar_Design_Chassis_Sus_Perf", "SUS_Performance"},
    {"TextBox_Design_Chassis_Sus_Breaking_Sum", "HScrollBar_Design_Chassis_Sus_Breaking", "SUS_Braking"},
    {"TextBox_Design_Chassis_Sus_Durability_Sum", "HScrollBar_Design_Chassis_Sus_Durability", "SUS_Durability"},
    {"TextBox_Design_Chassis_Design_Performance_Sum", "HScrollBar_Design_Chassis_Design_Performance",
     "DE_Performance"},
    {"TextBox_Design_Chassis_Design_Ride_Sum", "HScrollBar_Design_Chassis_Design_Ride", "DE_Control"},
    {"TextBox_Design_Chassis_Design_Strength_Sum", "HScrollBar_Design_Chassis_Design_Strength", "DE_Str"},
    {"TextBox_Design_Chassis_Design_Dependability_Sum", "HScrollBar_Design_Chassis_Design_Dependability",
     "DE_Depend"},
    {"TextBox_Design_Chassis_DesignPace_Sum", "HScrollBar_Design_Chassis_Design_Deadline", "DesignPace"},
    {"TextBox_Design_Chassis_Tech_Materials_Sum", "HScrollBar_Design_Chassis_Tech_Materials", "TECH_Materials"},
    {"TextBox_Design_Tech_Components_Sum", "HScrollBar_Design_Chassis_Tech_Components", "TECH_Compoenents"},
    {"TextBox_Design_Chassis_Tech_Techniques_Sum", "HScrollBar_Design_Chassis_Tech_Techniques", "TECH_Techniques"},
    {"TextBox_Design_Chassis_Tech_Technology_Sum", "HScrollBar_Design_Chassis_Tech_Technology", "TECH_Tech"},
};

// Rows are picked by index in applySummary (kGearboxApplyOrder) and by element name in
// loadSliderSet, so moving a row affects only the first, while renaming an element affects the
// second and the saved files.
const SummaryRow kGearboxRows[] = {
    {"TextBox_Design_GearBox_Tech_Materials_Sum", "HScrollBar_Design_GearBox_Tech_Materials", "Tech_Material"},
    {"TextBox_Design_GearBox_Tech_Components_Sum", "HScrollBar_Design_GearBox_Tech_Components", "Tech_Parts"},
    {"TextBox_Design_GearBox_Tech_Tech_Sum", "HScrollBar_Design_GearBox_Tech_Tech", "Tech_Tech"},
    {"TextBox_Design_GearBox_Tech_ManuTech_Sum", "HScrollBar_Design_GearBox_Tech_ManuTech", "Tech_Techniques"},
    {"TextBox_Design_GearBox_Design_Performance_Sum", "HScrollBar_Design_GearBox_Design_Performance",
     "de_performance"},
    {"TextBox_Design_GearBox_Design_Fuel_Sum", "HScrollBar_Design_GearBox_Design_Fuel", "de_fuel"},
    {"TextBox_Design_GearBox_Design_Comfort_Sum", "HScrollBar_Design_GearBox_Design_Comfort", "de_comfort"},
    {"TextBox_Design_GearBox_Spec_Ratio_Sum", "HScrollBar_Design_GearBox_Spec_LowRatio", "LoRatio"},
    {"TextBox_Design_GearBox_Spec_HighRatio_Sum", "HScrollBar_Design_GearBox_Spec_HighRatio", "HiRatio"},
    {"TextBox_Design_GearBox_DesignPace_Sum", "HScrollBar_Design_GearBox_Design_DesignPace", "DesignPace"},
    {"TextBox_Design_GearBox_Design_Dependability_Sum", "HScrollBar_Design_GearBox_Design_Dependability",
     "de_depend"},
    {"TextBox_Design_GearBox_Spec_MaxTorque_Sum", "HScrollBar_Design_GearBox_Spec_TorqueInputRate",
     "TorqueInputRatio"},
};

// The engine file's sub-component names and the gearbox file's options.
const std::pair<const char*, const char*> kEngineNames[] = {
    {"Cylinders", "Combo_Design_Engine_Layout_Cylinders"},   {"Layout", "Combo_Design_Engine_Layout_Layout"},
    {"Fueltype", "Combo_Design_Engine_Performance_FuelType"}, {"Induction", "Combo_Design_Engine_Performance_ForceIndu"},
    {"Valve", "Combo_Design_Engine_Performance_Valve"}};
// sliderSetValues writes these selections as text. loadSliderSet does not read them back, so
// loading a chassis set moves its sliders and leaves the four combo boxes alone.
const std::pair<const char*, const char*> kChassisNames[] = {
    {"Frame_Type", "Combo_Design_Chassis_Design_Frame"},
    {"Drivetrain", "Combo_Design_Chassis_Design_Drivetrain"},
    {"Fr_Suspension", "Combo_Design_Chassis_Design_Front_Suspension"},
    {"Rr_Suspension", "Combo_Design_Chassis_Design_Rear_Suspension"}};
// Saved as "1" or "0". loadSliderSet ticks the box again for a leading whole number other than
// zero.
const std::pair<const char*, const char*> kGearboxOptions[] = {
    {"Reverse", "CheckBox_GearBox_Specs_Reserves"},
    {"Overdrive", "CheckBox_GearBox_Specs_Overdrive"},
    {"Limited", "CheckBox_GearBox_Specs_Limited"},
    {"Transaxle", "CheckBox_GearBox_Specs_Transaxle"}};

// The order in which a loaded engine or gearbox set moves the sliders.
const char* const kEngineLoadOrder[] = {
    "slider_designperformance", "slider_designfueleco", "slider_designdependability", "DesignPace",
    "slider_length",            "slider_width",         "slider_weight",              "slider_rpm",
    "slider_torq",              "slider_eco",           "slider_materials",           "slider_compoenents",
    "slider_tech",              "slider_techniques"};
// Nine of the twelve gearbox elements. LoRatio, HiRatio and TorqueInputRatio are left out because
// loadSliderSet sets them itself after the check boxes, with the torque input at the very end.
const char* const kGearboxLoadOrder[] = {"Tech_Material",  "Tech_Parts", "Tech_Tech",  "Tech_Techniques",
                                         "de_performance", "de_fuel",    "de_comfort", "de_depend",
                                         "DesignPace"};

// Finds the scroll bar for a file element by exact, case-sensitive comparison. N is deduced from
// the table, so each of the differently sized row arrays can be passed without a separate count.
template <std::size_t N>
const char* barOf(const SummaryRow (&rows)[N], const std::string& element) {
    for (const SummaryRow& row : rows)
        if (element == row.element) return row.bar;
    // Reached only when a load order names an element its table lacks, which is a mismatch between
    // the constants above and not a matter of what a saved file contains.
    throw gui::Exception("no slider carries " + element);
}

// A typed or loaded percentage as a slider position; the slider keeps its own range.
float position(double percentValue) { return static_cast<float>(percentValue / 100.0); }

// A summary box's whole number: leading blanks, an optional sign, then the leading digits;
// text that does not begin so is 0, and a decimal part is dropped (45.9 is 45).
double typedWholeNumber(const std::string& text) {
    // Only the space character is skipped, so a leading tab makes the text count as 0. As an
    // example, "  -12.7" starts at index 2, the sign moves it to 3, "12.7" gives 12, and the
    // result is -12.
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos) return 0;
    const bool negative = text[i] == '-';
    if (text[i] == '-' || text[i] == '+') ++i;
    // A lone sign, a blank after the sign ("- 5") or a letter ends here as 0, so
    // leadingWholeNumber is handed only text that starts with a digit.
    if (i >= text.size() || text[i] < '0' || text[i] > '9') return 0;
    const double whole = static_cast<double>(trading::leadingWholeNumber(text.substr(i)));
    return negative ? -whole : whole;
}

}  // namespace

// Looks up the chassis designer's widgets by name through need(). The slider boxes and bars come
// from kChassisRows itself, so a new row there is covered without touching this function; the
// combo boxes and labels are listed by hand.
void findChassisGroupHandles(const gui::Sheet& sheet) {
    for (const char* name :
         {"Label_Design_Ready_To_Build_CompleteDate", "Label_Design_Chassis_EngineFit_Name",
          "Label_Design_Chassis_EngineFit_Length", "Label_Design_Chassis_EngineFit_Width", "Label_ESTChassis_RRSVAL",
          "Label_ESTChassis_FRSVAL", "Label_ESTChassis_DrivetrainVAL", "Label_ESTChassis_FrameType_Val",
          "Combo_Design_Chassis_Design_Frame", "Combo_Design_Chassis_Design_Front_Suspension",
          "Combo_Design_Chassis_Design_Rear_Suspension", "Combo_Design_Chassis_Design_Drivetrain"})
        need(sheet, name);
    // Each estimate is shown by two widgets, one in the designer and one in the assisted view, and
    // both names are looked up.
    for (const EstimateTwin& t : chassisEstimateTwins()) {
        need(sheet, t.designer);
        need(sheet, t.assisted);
    }
    for (const SummaryRow& row : kChassisRows) {
        need(sheet, row.box);
        need(sheet, row.bar);
    }
}

// The trailing slash matters: saveSliders and loadOrDeleteSliderFile append the file name
// directly. In the same way userFolder() has to end with a separator.
std::string DesignerPanels::sliderFolder() const { return s_.userFolder() + "SavedSliders/"; }

// Dispatches a click by widget name to opening a summary, applying it, saving or loading. A name
// that matches nothing falls through without effect. The chassis save and load buttons end in
// "Design" where the engine and gearbox ones end in "Sliders".
void DesignerPanels::onSummaryButton(const std::string& b) {
    const std::pair<const char*, const char*> opens[] = {{"Button_Design_Engine_SliderSummery", "Win_EngineSummery"},
                                                         {"Button_Design_Chassis_SliderSummery", "Win_ChassisSummery"},
                                                         {"Button_Design_GearBox_SliderSummery", "Win_GearBoxSummery"}};
    for (const auto& [button, window] : opens)
        if (b == button) {
            // The callback is optional, and when set it runs before the window is shown.
            if (initWindowGroup) initWindowGroup(3);
            return showWindow(w(window), !customLayout());
        }
    if (b == "Button_Design_Engine_Sum_Apply") return applySummary(PartKind::Engine);
    if (b == "Button_Design_Chassis_Sum_Apply") return applySummary(PartKind::Chassis);
    if (b == "Button_Design_GearBox_Sum_Apply") return applySummary(PartKind::Gearbox);
    if (b == "Button_Design_Engine_Sum_SaveSliders") return openSaveWindow(SliderKind::Engine);
    if (b == "Button_Design_Chassis_Sum_SaveDesign") return openSaveWindow(SliderKind::Chassis);
    if (b == "Button_Design_GearBox_Sum_SaveSliders") return openSaveWindow(SliderKind::Gearbox);
    if (b == "Button_Design_Engine_Sum_LoadSliders") return openLoader(SliderKind::Engine);
    if (b == "Button_Design_Chassis_Sum_LoadDesign") return openLoader(SliderKind::Chassis);
    if (b == "Button_Design_GearBox_Sum_LoadSliders") return openLoader(SliderKind::Gearbox);
}

// Moves the designer's sliders to the percentages typed in the summary window. The sliders move
// with slidersLoading raised, and the flag is lowered for the last step alone, so that step brings
// the estimate up to date for the whole set.
void DesignerPanels::applySummary(PartKind kind) {
    // The three tables are arrays of different lengths, so the choice comes back as a pointer and
    // a count. Any kind other than Engine or Chassis is treated as Gearbox.
    auto rows = [&]() -> std::pair<const SummaryRow*, std::size_t> {
        if (kind == PartKind::Engine) return {kEngineRows, std::size(kEngineRows)};
        if (kind == PartKind::Chassis) return {kChassisRows, std::size(kChassisRows)};
        return {kGearboxRows, std::size(kGearboxRows)};
    }();
    // Reads the box at the moment its slider is set: "45" becomes 45 and then position 0.45, while
    // an empty box gives 0.
    auto typed = [&](const SummaryRow& row) {
        return position(typedWholeNumber(w<gui::TextUser>(row.box).getText()));
    };
    // The rows are kept in their files' order; Apply sets the engine's design sliders first
    // and the gearbox's dependability last, its estimate bringing the designer up to date.
    static const std::size_t kEngineApplyOrder[] = {10, 11, 12, 13, 0, 1, 2, 3, 4, 5, 6, 9, 8, 7};
    // Indices into kGearboxRows: 0 to 8 in table order, then 11 (torque input), 9 (design pace)
    // and 10 (dependability). The loop below runs over the table's row count, so this list must be
    // exactly as long as the table.
    static const std::size_t kGearboxApplyOrder[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 9, 10};
    // Holds pointers into the constant tables, so nothing here is copied or owned. Chassis rows
    // are used in table order.
    std::vector<const SummaryRow*> order;
    for (std::size_t i = 0; i < rows.second; ++i)
        order.push_back(kind == PartKind::Gearbox  ? &rows.first[kGearboxApplyOrder[i]]
                        : kind == PartKind::Engine ? &rows.first[kEngineApplyOrder[i]]
                                                   : &rows.first[i]);
    slidersLoading = true;
    // The gearbox and chassis hold their last row back for after the flag is lowered: of 20
    // chassis rows, 19 move in the loop. The engine moves all 14 here, because its closing step is
    // the bore.
    const std::size_t last = kind == PartKind::Engine ? order.size() : order.size() - 1;
    for (std::size_t i = 0; i < last; ++i) setSlider(order[i]->bar, typed(*order[i]));
    if (kind == PartKind::Engine) {
        w<gui::TextUser>("TextBox_Design_Engine_Layout_StrokeVal")
            .setText(w<gui::TextUser>("TextBox_Design_Engine_Layout_Stroke_Sum").getText());
        // The argument picks the dimension: 1 follows the stroke text and 2 the bore text. Stroke
        // is applied while the flag is still up and bore after it is lowered, so the bore is the
        // engine's updating step.
        applyTypedBoreOrStroke(1);
        slidersLoading = false;
        w<gui::TextUser>("TextBox_Design_Engine_Layout_BoreVal")
            .setText(w<gui::TextUser>("TextBox_Design_Engine_Layout_Bore_Sum").getText());
        applyTypedBoreOrStroke(2);
    } else {
        slidersLoading = false;
        // The held-back row: technology for a chassis, dependability for a gearbox.
        setSlider(order.back()->bar, typed(*order.back()));
    }
    s_.playSound("Success");
}

// Applies a chassis set given as slider positions, so nothing is divided by 100 here.
// loadSliderSet calls it after converting a saved file's percentages.
void DesignerPanels::applyChassisSliders(const ChassisSliders& c) {
    // Matched to kChassisRows purely by position, so the two must keep the same order and the same
    // 20 entries. For example, index 6 is SUS_Stability in both.
    const float values[] = {c.FD_Length,      c.FD_Width,       c.FD_Height,      c.FD_Weight,   c.FD_ENG_Width,
                            c.FD_ENG_Length,  c.SUS_Stability,  c.SUS_Comfort,    c.SUS_Performance,
                            c.SUS_Braking,    c.SUS_Durability, c.DE_Performance, c.DE_Control,  c.DE_Str,
                            c.DE_Depend,      c.DesignPace,     c.TECH_Materials, c.TECH_Compoenents,
                            c.TECH_Techniques, c.TECH_Tech};
    slidersLoading = true;
    for (std::size_t i = 0; i + 1 < std::size(kChassisRows); ++i)
        setSlider(kChassisRows[i].bar, values[i]);
    slidersLoading = false;
    // Index 19 is TECH_Tech, the last row. It is set with the flag lowered so that this one move
    // updates the estimate from all twenty sliders.
    setSlider(kChassisRows[std::size(kChassisRows) - 1].bar, values[19]);
}

// Applies an engine set whose values are already slider positions, with bore and stroke in
// millimetres. Unlike the summary and the saved files, it also moves the displacement slider.
void DesignerPanels::applyEngineSliders(const EngineSliders& e, bool transverse) {
    const std::pair<const char*, float> rows[] = {
        {"HScrollBar_Design_Engine_Design_Performance", e.slider_designperformance},
        {"HScrollBar_Design_Engine_Design_FuelEco", e.slider_designfueleco},
        {"HScrollBar_Design_Engine_Design_Dependability", e.slider_designdependability},
        {"HScrollBar_Design_Engine_Design_DesignPace", e.DesignPace},
        {"HScrollBar_Design_Engine_Layout_Displacement", e.slider_displace},
        {"HScrollBar_Design_Engine_Layout_Length", e.slider_length},
        {"HScrollBar_Design_Engine_Layout_Width", e.slider_width},
        {"HScrollBar_Design_Engine_Layout_Weight", e.slider_weight},
        {"HScrollBar_Design_Engine_Performance_Revolutions", e.slider_rpm},
        {"HScrollBar_Design_Engine_Performance_EngTorque", e.slider_torq},
        {"HScrollBar_Design_Engine_Performance_FuelEco", e.slider_eco},
        {"HScrollBar_Design_Engine_Tech_Materials", e.slider_materials},
        {"HScrollBar_Design_Engine_Tech_Components", e.slider_compoenents},
        {"HScrollBar_Design_Engine_Tech_Tech", e.slider_tech},
        {"HScrollBar_Design_Engine_Tech_ManuTech", e.slider_techniques}};
    slidersLoading = true;
    for (const auto& [bar, v] : rows) setSlider(bar, v);
    // Ticked while slidersLoading is still raised, together with the sliders, so the layout is in
    // place before the bore and stroke steps run.
    w<gui::CheckBox>("CheckBox_Engine_Layout_Transverse").setChecked(transverse);
    slidersLoading = false;
    // The typed millimetres move the bore and stroke sliders, and the estimate with them.
    w<gui::TextUser>("TextBox_Design_Engine_Layout_StrokeVal").setText(fmt::format("{:3.2f}", e.stroke));
    // Here the flag is already down for both dimensions, whereas applySummary lowers it between
    // stroke and bore. Two decimals are kept, so a stroke of 86 is entered as "86.00".
    applyTypedBoreOrStroke(1);
    w<gui::TextUser>("TextBox_Design_Engine_Layout_BoreVal").setText(fmt::format("{:3.2f}", e.bore));
    applyTypedBoreOrStroke(2);
}

// Applies a gearbox set given as slider positions. Eleven sliders move with the flag up and the
// torque input follows with it down; applySummary ends on dependability instead, and either way it
// is the move after the flag is lowered that counts.
void DesignerPanels::applyGearboxSliders(const GearboxSliders& g) {
    const std::pair<const char*, float> rows[] = {
        {"HScrollBar_Design_GearBox_Tech_Materials", g.Tech_Material},
        {"HScrollBar_Design_GearBox_Tech_Components", g.Tech_Parts},
        {"HScrollBar_Design_GearBox_Tech_Tech", g.Tech_Tech},
        {"HScrollBar_Design_GearBox_Tech_ManuTech", g.Tech_Techniques},
        {"HScrollBar_Design_GearBox_Design_Performance", g.de_performance},
        {"HScrollBar_Design_GearBox_Design_Fuel", g.de_fuel},
        {"HScrollBar_Design_GearBox_Design_Comfort", g.de_comfort},
        {"HScrollBar_Design_GearBox_Design_Dependability", g.de_depend},
        {"HScrollBar_Design_GearBox_Design_DesignPace", g.DesignPace},
        {"HScrollBar_Design_GearBox_Spec_LowRatio", g.LoRatio},
        {"HScrollBar_Design_GearBox_Spec_HighRatio", g.HiRatio}};
    slidersLoading = true;
    for (const auto& [bar, v] : rows) setSlider(bar, v);
    slidersLoading = false;
    setSlider("HScrollBar_Design_GearBox_Spec_TorqueInputRate", g.TorqueInputRatio);
}

// Readies the one save window that all slider kinds share. The warning from an earlier attempt and
// the old name are cleared, so each opening starts blank.
void DesignerPanels::openSaveWindow(SliderKind kind) {
    showWindow(w("Win_Design_Save_Sliders"), !customLayout());
    w("Label_SaveSliders_Warning").hide();
    label("Label_SaveSlidersHeader", word(13807));
    label("Label_SaveSliders", word(13806));
    w<gui::TextUser>("TextBox_SaveSliders").setText("");
    const std::pair<SliderKind, const char*> buttons[] = {{SliderKind::Chassis, "Button_SaveSlidersChassis"},
                                                          {SliderKind::Engine, "Button_SaveSlidersEngine"},
                                                          {SliderKind::Gearbox, "Button_SaveSlidersGearbox"},
                                                          {SliderKind::Vehicle, "Button_SaveSlidersCar"}};
    // Of the four save buttons only the one for this kind stays visible, and only that one gets
    // its caption. The visible button is what ties the shared window to a kind.
    for (const auto& [k, button] : buttons) {
        w(button).setVisible(k == kind);
        if (k == kind) label(button, word(29), 14);
    }
}

// Collects what a slider file holds as element and text pairs, taken from the summary boxes and
// not from the sliders. The percentages are therefore stored as typed ("45"), and loadSliderSet
// divides them by 100 when they return.
std::vector<SliderValue> DesignerPanels::sliderSetValues(SliderKind kind) {
    std::vector<SliderValue> values;
    auto text = [this](const char* name) { return w<gui::TextUser>(name).getText(); };
    if (kind == SliderKind::Engine) {
        values.emplace_back("slider_stroke", text("TextBox_Design_Engine_Layout_Stroke_Sum"));
        values.emplace_back("slider_bore", text("TextBox_Design_Engine_Layout_Bore_Sum"));
        for (const SummaryRow& row : kEngineRows) values.emplace_back(row.element, text(row.box));
        values.emplace_back("lay_transverse",
                            w<gui::CheckBox>("CheckBox_Engine_Layout_Transverse").getChecked() ? "1" : "0");
        // The cylinder, layout, fuel, induction and valve names are stored with the set, but
        // loadSliderSet leaves those combo boxes as the design has them.
        for (const auto& [element, combo] : kEngineNames) values.emplace_back(element, text(combo));
    } else if (kind == SliderKind::Chassis) {
        for (const SummaryRow& row : kChassisRows) values.emplace_back(row.element, text(row.box));
        for (const auto& [element, combo] : kChassisNames) values.emplace_back(element, text(combo));
    } else if (kind == SliderKind::Gearbox) {
        for (const SummaryRow& row : kGearboxRows) values.emplace_back(row.element, text(row.box));
        // Like the engine and chassis names, the gear count and gearbox type are written but not
        // applied by loadSliderSet; the four options below are.
        values.emplace_back("Gears", text("Combo_Design_GearBox_Specs_Gears"));
        values.emplace_back("GearboxType", text("Combo_Design_GearBox_Specs_Type"));
        for (const auto& [element, box] : kGearboxOptions)
            values.emplace_back(element, w<gui::CheckBox>(box).getChecked() ? "1" : "0");
    } else if (kind == SliderKind::Vehicle && vehicleSetValues) {
        values = vehicleSetValues();
    }
    return values;
}

// Writes the current set under the typed name. The window is hidden only after a successful write,
// so after a warning it stays open with the name still in the box for another try.
void DesignerPanels::saveSliders(SliderKind kind) {
    const std::string name = w<gui::TextUser>("TextBox_SaveSliders").getText();
    // Shows the reason in the window and plays the error sound. The text is set before it is
    // fitted, since the fit depends on it.
    auto warn = [this](const std::string& text) {
        gui::Widget& warning = w("Label_SaveSliders_Warning");
        w<gui::TextUser>("Label_SaveSliders_Warning")
            .setText(text, s_.getFontName(1, 12), gui::ColourValue(1, 0.35f, 0.35f, 1));
        s_.fitTextToWidget(&warning);
        warning.show();
        s_.playSound("Error");
    };
    const std::string folder = sliderFolder();
    // The kind's prefix is part of the file name, so an engine set and a chassis set can share a
    // name as long as their prefixes differ.
    const std::string path = folder + sliderFilePrefix(kind) + name + ".xml";
    // An existing set is never overwritten: a name already taken by a file or a folder is refused
    // before anything is collected or written.
    if (os::fileExists(path) || os::folderExists(path)) return warn(word(2603));
    std::string error;
    if (!writeSliderFile(path, kind, sliderSetValues(kind), error)) {
        logMessage("The slider set could not be saved: " + error);
        return warn(formatPattern(word(28455), 28455, name));
    }
    w("Win_Design_Save_Sliders").hide();
    s_.playSound("Success");
}

// Lists the saved sets of one kind in the loader window, which all kinds share. The kind is
// remembered in sliderLoaderKind because loadOrDeleteSliderFile receives only a button name.
void DesignerPanels::openLoader(SliderKind kind) {
    sliderLoaderKind = static_cast<int>(kind);
    showWindow(w("Win_Design_SliderLoader"), !customLayout());
    auto& list = w<gui::List>("List_Load_SliderLoader");
    list.clearItems();
    label("Label_SliderLoader_Header", word(13805));
    // Cleared together with the visible list and before the folder check, so an early return
    // cannot leave entries from a previous kind behind an empty list.
    listedSets_.clear();
    // No folder to open: the list stays empty.
    if (!os::folderExists(sliderFolder())) return;
    os::pumpWindowMessage();
    listedSets_ = listSliderSets(sliderFolder(), kind);
    // One list row per entry, in the same order. loadOrDeleteSliderFile relies on this when it
    // uses the selected row's index as an index into listedSets_; sorting or filtering only one of
    // them would load or delete the wrong file.
    for (const SliderSetFile& set : listedSets_)
        list.createTextItem(set.name, s_.getFontName(1, 12, true), gui::ColourValue::White)
            ->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_WHEEL, scrollListByWheel);
    os::pumpWindowMessage();
    fitListScrollBars(&list, 9);
}

// Acts on the first selected row of the loader list for both the Load and the Delete button. It
// depends on openLoader having filled sliderLoaderKind and listedSets_.
void DesignerPanels::loadOrDeleteSliderFile(const std::string& button) {
    auto& list = w<gui::List>("List_Load_SliderLoader");
    const std::vector<gui::ListItem*> selection = list.getSelection();
    if (selection.empty()) {
        s_.playSound("Error");
        return;
    }
    // Without a kind there is no file to name: a load finds none, a delete does nothing.
    if (sliderLoaderKind < 1 || sliderLoaderKind > 4) {
        if (button == "Button_SliderLoader_LoadSliders") logMessage("No Slider Design By This Name:");
        return;
    }
    const int row = selection.front()->getIndex();
    if (row < 0 || row >= static_cast<int>(listedSets_.size())) {
        s_.playSound("Error");
        return;
    }
    const SliderKind kind = static_cast<SliderKind>(sliderLoaderKind);
    // A reference into listedSets_, which openLoader replaces when the list is refilled. The
    // simulated click at the end of a delete leads back there, so set must not be used after it;
    // path is a separate string.
    const SliderSetFile& set = listedSets_[row];
    const std::string path = sliderFolder() + set.file;
    if (button == "Button_SliderLoader_LoadSliders") {
        // A file that cannot be opened (gone meanwhile, or not readable) is only logged, by
        // the reader; the designer stays as it is.
        if (!std::ifstream(path, std::ios::binary)) {
            // The result is dropped on purpose: the call is made only for the message the reader
            // logs.
            readSliderFile(path, kind);
            return;
        }
        if (auto sets = readSliderFile(path, kind)) {
            loadSliderSet(kind, *sets);
        } else {
            // The file could be opened but gave no usable set. The loader's header names it, and
            // no slider has been moved.
            label("Label_SliderLoader_Header", formatPattern(word(28456), 28456, set.name));
            s_.playSound("Error");
        }
    } else if (button == "Button_SliderLoader_DeleteSliders") {
        // A file gone already counts as deleted; one still there was not, and is not told as done.
        if (!os::deleteFile(path) && os::fileExists(path)) {
            logMessage("The slider set " + path + " could not be deleted");
            s_.playSound("Error");
            return;
        }
        s_.playSound("Success");
        // The kind's summary lists the folder again through its own load button.
        const char* const reload[] = {"", "Button_Design_Chassis_Sum_LoadDesign", "Button_Design_Engine_Sum_LoadSliders",
                                      "Button_Design_GearBox_Sum_LoadSliders", "Button_Design_Car_Sum_LoadDesign"};
        gui::Widget& again = w(reload[static_cast<int>(kind)]);
        gui::EventArgs args;
        args.widget = &again;
        args.button = gui::MB_Left;
        // Simulates a left click on the summary's own load button. For the first three kinds,
        // onSummaryButton then calls openLoader, which reads the folder again so the deleted set
        // disappears from the list.
        again.fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK, args);
    }
}

// Applies what readSliderFile returned, one inner list per set element found in the file. Engine,
// gearbox and vehicle use the last of them, while chassis sets are all applied in turn, so there
// too the last one is what remains. An empty outer list changes nothing.
void DesignerPanels::loadSliderSet(SliderKind kind, const std::vector<std::vector<SliderValue>>& sets) {
    if (sets.empty()) return;
    if (kind == SliderKind::Vehicle) {
        // The last Car element counts.
        if (loadVehicleSet) loadVehicleSet(sets.back());
        return;
    }
    // Turns a stored percentage into a slider position, so "45" becomes 0.45.
    auto slider = [](const std::vector<SliderValue>& v, const char* element) {
        return position(leadingNumber(sliderValue(v, element)));
    };
    if (kind == SliderKind::Chassis) {
        for (const auto& v : sets) {
            ChassisSliders c;
            // Pointers in kChassisRows order, so that entry i receives the value of row i's
            // element. This order, the one in applyChassisSliders and the table have to change
            // together.
            float* fields[] = {&c.FD_Length,       &c.FD_Width,       &c.FD_Height,       &c.FD_Weight,
                               &c.FD_ENG_Width,    &c.FD_ENG_Length,  &c.SUS_Stability,   &c.SUS_Comfort,
                               &c.SUS_Performance, &c.SUS_Braking,    &c.SUS_Durability,  &c.DE_Performance,
                               &c.DE_Control,      &c.DE_Str,         &c.DE_Depend,       &c.DesignPace,
                               &c.TECH_Materials,  &c.TECH_Compoenents, &c.TECH_Techniques, &c.TECH_Tech};
            for (std::size_t i = 0; i < std::size(kChassisRows); ++i) *fields[i] = slider(v, kChassisRows[i].element);
            applyChassisSliders(c);
        }
        return;
    }
    const std::vector<SliderValue>& v = sets.back();
    if (kind == SliderKind::Engine) {
        // The design's current layout decides whether bore and stroke apply.
        EngineSliders layout;
        layout.Layout = w<gui::TextUser>("Combo_Design_Engine_Layout_Layout").getText();
        // Fills in the figures that belong to the layout named in the combo box. Only
        // DisplacementUseage is used here: nonzero means that the saved bore and stroke are
        // applied.
        fillEngineFigures(data_, layout);
        slidersLoading = true;
        for (const char* element : kEngineLoadOrder) setSlider(barOf(kEngineRows, element), slider(v, element));
        w<gui::CheckBox>("CheckBox_Engine_Layout_Transverse")
            .setChecked(leadingWholePart(sliderValue(v, "lay_transverse")) != 0);
        if (layout.DisplacementUseage != 0) {
            auto mm = [&](const char* element) {
                // The small addition disappears when rounding to two decimals: a stored "85.99"
                // becomes 85.991 and is entered as "85.99".
                return fmt::format("{:3.2f}", leadingNumber(sliderValue(v, element)) + 0.001);
            };
            // Both boxes are filled before either dimension is applied, and the flag is lowered in
            // between, so the two apply steps both run as ordinary updates.
            w<gui::TextUser>("TextBox_Design_Engine_Layout_BoreVal").setText(mm("slider_bore"));
            slidersLoading = false;
            w<gui::TextUser>("TextBox_Design_Engine_Layout_StrokeVal").setText(mm("slider_stroke"));
            applyTypedBoreOrStroke(1);
            applyTypedBoreOrStroke(2);
        } else {
            // The last slider once more brings the designer up to date; bore and stroke stay.
            slidersLoading = false;
            // slider_techniques is also the last entry of kEngineLoadOrder, so this repeats a
            // position already set, now with the flag lowered. Changing the end of that list means
            // changing the name here.
            setSlider(barOf(kEngineRows, "slider_techniques"), slider(v, "slider_techniques"));
        }
        return;
    }
    // Gearbox: the technology and design sliders, the options, the two ratios, and the torque
    // input last.
    slidersLoading = true;
    for (const char* element : kGearboxLoadOrder) setSlider(barOf(kGearboxRows, element), slider(v, element));
    // The options are set with the flag still raised, so the closing torque input move takes them
    // into account along with the sliders.
    for (const auto& [element, box] : kGearboxOptions)
        w<gui::CheckBox>(box).setChecked(leadingWholePart(sliderValue(v, element)) != 0);
    for (const char* element : {"LoRatio", "HiRatio"}) setSlider(barOf(kGearboxRows, element), slider(v, element));
    slidersLoading = false;
    setSlider(barOf(kGearboxRows, "TorqueInputRatio"), slider(v, "TorqueInputRatio"));
}

// ---- refit ----

void DesignerPanels::openRefitWindow(int modifyKind, int componentId, const std::string& componentName) {
    struct RefitKind {
        // Two numberings meet here: modifyKind is what the caller passes and usingKind is what
        // getCarsUsingComponent expects. An engine, for example, is 3 in the first and 2 in the
        // second.
        int modifyKind, usingKind, headerWord;
        const char* radio;
    };
    static const RefitKind kinds[] = {{2, 3, 662, "RadioButton_Refit_Gearbox_Hidden"},
                                      {3, 2, 661, "RadioButton_Refit_Engine_Hidden"},
                                      {4, 1, 660, "RadioButton_Refit_Chassis_Hidden"}};
    const RefitKind* kind = nullptr;
    for (const RefitKind& k : kinds)
        if (k.modifyKind == modifyKind) kind = &k;
    // An unknown kind leaves before the list and refitVehicles_ are cleared, so an earlier
    // selection is kept.
    if (!kind) return;
    auto& list = w<gui::List>("List_Refit_Vehicles");
    list.clearItems();
    refitVehicles_.clear();
    // The active, finished vehicles built on the component (ids only, no contracts).
    std::vector<int> cars;
    for (const std::string& car : data_.getCarsUsingComponent(componentId, kind->usingKind, false, true, true, true))
        cars.push_back(std::atoi(car.c_str()));
    auto& window = w<gui::Window>("Win_Mod_Refit");
    if (!cars.empty()) {
        window.setTitleBarText(word(14784), s_.getFontName(1, 14), gui::ColourValue::White);
        showWindow(window, !customLayout());
        w<gui::TextUser>("Label_Refit_VehicleHeader")
            .setText(formatPattern(word(14803), 14803, word(kind->headerWord), componentName),
                     s_.getFontName(1, 12, true), gui::ColourValue::White);
        // The hidden radio button and the hidden label below keep the component's kind and id in
        // the window itself, as state that outlasts this call.
        w<gui::RadioButton>(kind->radio).select();
        w<gui::TextUser>("Label_Refit_SelectedUnitID_Hidden").setText(std::to_string(componentId));
        label("Label_Refit_NewTrimNameReplace", word(14789));
        // Suggests a one-letter trim name by adding a random number to 'A'; a draw of 2 gives "C".
        const char letter = static_cast<char>('A' + data_.random().nextIntUpTo(25));
        setBoxText(w("TextBox_Refit_NewTrimNameReplace"), std::string(1, letter), s_.getFontName(1, 12));
        os::pumpWindowMessage();
        for (int car : cars) {
            // Keeps only vehicles whose company id is 0. The id is stored in the same step that
            // adds the list row, after this test, so row n of the list stays entry n of
            // refitVehicles_.
            if (data_.getCompanyIDFromPartID(car, 4) != 0) continue;
            refitVehicles_.push_back(car);
            // A vehicle for which hasNewGen reports a nonzero value is listed in yellow, the
            // others in white.
            const bool followed = data_.hasNewGen(std::to_string(car)) != 0;
            list.createTextItem(data_.getCarNameFromID(car, true), s_.getFontName(1, 12),
                                followed ? gui::ColourValue(1, 1, 0, 1) : gui::ColourValue::White)
                ->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_WHEEL, scrollListByWheel);
        }
        os::pumpWindowMessage();
        fitListScrollBars(&list, 15);
        list.selectItem(0);
    }
    // Runs whether or not the window was shown, and after the header and labels have their new
    // text, so the fit works on the final wording.
    for (gui::Widget* child : window.getChildren()) s_.fitTextToWidget(child);
}

}  // namespace studio
