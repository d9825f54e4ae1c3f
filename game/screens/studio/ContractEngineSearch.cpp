/*
 * Searches for an engine that meets a contract's figures by moving the advanced designer's own
 * widgets and reading back its estimate. A request is stored first, then one frame call puts up a
 * notice and the next runs the whole search in that single call. Each pass sets the sliders from
 * five levels, compares the estimate with the target and nudges the levels that missed; at
 * intervals the cylinders or the layout are swapped instead. Whatever the outcome, the last parts
 * tried stay in the designer and the combos are refilled to match them. Two flags shared with the
 * designer panels mark the changes made by code, and the order in which they are raised and
 * lowered matters.
 */
#include "screens/studio/ContractEngineSearch.h"

#include <algorithm>
#include <list>

#include "app/GuiTextFitting.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "gui/ScrollBar.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "os/Portability.h"
#include "screens/common/SheetAccess.h"
#include "screens/studio/AssistedDesigns.h"
#include "screens/studio/DesignerPanels.h"
#include "screens/studio/StudioServices.h"
#include "screens/studio/StudioSheet.h"

namespace studio {

namespace {

const char* const kLayout = "Combo_Design_Engine_Layout_Layout";
const char* const kCylinders = "Combo_Design_Engine_Layout_Cylinders";
const char* const kFuel = "Combo_Design_Engine_Performance_FuelType";
const char* const kInduction = "Combo_Design_Engine_Performance_ForceIndu";
const char* const kValve = "Combo_Design_Engine_Performance_Valve";
// The start window's counterparts of the five designer combos above. Both sets are written
// together, but a part the contract fixes can differ between them, because the start window then
// shows only a suggestion.
const char* const kStartLayout = "Combo_Design_Start_Engine_Layout";
const char* const kStartCylinders = "Combo_Design_Start_Engine_Cylinders";
const char* const kStartFuel = "Combo_Design_Start_Engine_Fuel";
const char* const kStartInduction = "Combo_Design_Start_Engine_Induction";
const char* const kStartValve = "Combo_Design_Start_Engine_Valve";

// The loop includes this value, so a search runs at most 1001 passes, 0 to 1000.
const int kLastPass = 1000;

std::string slider(const char* rest) { return std::string("HScrollBar_Design_Engine_") + rest; }

// A requirement names a component unless it is "0" or "-1" (none).
bool required(const std::string& text) { return text != "0" && text != "-1"; }

// Takes a double so that steps such as P + 0.04 are worked out before narrowing to float; 0.98 +
// 0.04 gives 1 and 0.01 - 0.02 gives 0.
float clamp01(double v) { return static_cast<float>(std::min(1.0, std::max(0.0, v))); }

}  // namespace

ContractEngineSearch::ContractEngineSearch(StudioServices& services, GameData& data, gui::Sheet& sheet,
                                           const StudioSnapshot& snapshot, DesignerPanels& designers,
                                           AssistedDesigns& assisted)
    : s_(services), data_(data), sheet_(sheet), snapshot_(snapshot), designers_(designers), assisted_(assisted) {}

std::string ContractEngineSearch::shown(const std::string& combo) { return need<gui::TextUser>(sheet_, combo).getText(); }

void ContractEngineSearch::show(const std::string& combo, const std::string& text) {
    setText(s_, need(sheet_, combo), text);
}

void ContractEngineSearch::bar(const std::string& name, float position) {
    need<gui::ScrollBar>(sheet_, name).setPercentage(position);
}

// Only stores the request; nothing is searched until frame is called. A second request before that
// replaces the first and starts again at the notice.
void ContractEngineSearch::setTarget(const ContractListItem& request) {
    target_ = request;
    state_ = 1;
    // The assisted design leaves the vehicle type's choice alone while a target waits.
    assisted_.contractEngineTargetState = 1;
    need<gui::ComboBox>(sheet_, "Combo_Assisted_Design_Engine_VehicleType").selectItem(0);
}

// State 1 shows the notice and moves to 2, and state 2 searches and returns to 0. Splitting the
// two over separate calls gives the notice a chance to be drawn before the search holds up the
// caller. The assisted design's copy of the state has to change together with this one.
void ContractEngineSearch::frame() {
    if (state_ == 1) {
        showNotice(19974, false);
        state_ = assisted_.contractEngineTargetState = 2;
    } else if (state_ >= 2) {
        search();
        state_ = assisted_.contractEngineTargetState = 0;
    }
}

// The progress notice and the failure notice share one window, so the second replaces the text of
// the first. An error also plays a sound and fits the text to the whole window instead of the
// label.
void ContractEngineSearch::showNotice(int word, bool error) {
    gui::Window& window = need<gui::Window>(sheet_, "Win_Design_Error");
    window.setTitleBarText(s_.getWord(1221), s_.getFontName(1, 14), gui::ColourValue::White);
    gui::Widget& label = need(window, "Label_Win_Design_Error");
    setText(s_, label, s_.getWord(word));
    s_.fitTextToWidget(error ? static_cast<gui::Widget*>(&window) : &label);
    showWindow(window);
    if (error) s_.playSound("Error");
}

// Settles the layout first, because the names allowed for every other part depend on it, then
// draws the rest from those names. The fixed flags keep a value already shown in the designer.
// Returns the lists for the layout now shown, which the search steps through and finish puts into
// the combos. The draws are random, so two runs for the same contract can end with different
// engines.
LayoutChildren ContractEngineSearch::chooseLayoutCompatibleComponents(const CarTypeRecord& type, bool layoutFixed,
                                                                      bool cylindersFixed, bool inductionFixed) {
    const std::string skill = floatToString(snapshot_.skillEngine);
    const auto rule = GameData::ComponentSkillRule::OrPlayerUnlocked;
    // The layout is the weighted draw; fuel, induction and valves are drawn among what
    // the layout allows by the other query.
    auto pick = [&](int code, const std::vector<std::string>* allowed) {
        return data_.returnRandomComponent(code, type, skill, rule, false, std::string(), allowed != nullptr, allowed);
    };
    if (!layoutFixed) show(kLayout, pick(4, nullptr));
    // Copied from the designer even when the layout is fixed, since the child lists below are read
    // for the start window's text.
    show(kStartLayout, shown(kLayout));
    LayoutChildren c;
    data_.fillEngineChildLists(shown(kStartLayout), c.cylinders, c.fuels, c.inductions, c.valves, snapshot_.skillEngine);
    // Cylinders are not drawn: the first count listed is taken, or an empty text when the layout
    // has none.
    if (!cylindersFixed) show(kCylinders, c.cylinders.empty() ? std::string() : c.cylinders.front());
    need<gui::TextUser>(sheet_, kStartCylinders).setText(shown(kCylinders));
    // A required fuel or induction stays in the designer: the pick is the start window's
    // suggestion only, so the engine is designed with what the customer asked for.
    const std::string fuel = pick(6, &c.fuels);
    if (!required(target_.FuelLimits)) show(kFuel, fuel);
    show(kStartFuel, fuel);
    const std::string induction = pick(7, &c.inductions);
    if (!inductionFixed) show(kInduction, induction);
    show(kStartInduction, induction);
    const std::string valve = pick(12, &c.valves);
    // No valve limit is read from the contract, so the drawn valve train goes into both windows
    // each time.
    show(kValve, valve);
    show(kStartValve, valve);
    return c;
}

// Runs in four steps: clear the part combos, show what the contract prescribes, choose the
// remaining parts, then adjust levels and swap parts until a pass meets the target or nothing is
// left to try.
void ContractEngineSearch::search() {
    // Stays raised through the whole search, and finish lowers it just before asking for the
    // closing estimate.
    designers_.refreshingEngineCombos = true;
    // The layout combos are left out on purpose: the number of items in the designer's one is read
    // below to limit the layout swaps.
    for (const char* combo : {kStartCylinders, kCylinders, kStartFuel, kFuel, kInduction, kStartInduction, kStartValve,
                              kValve})
        need<gui::ComboBox>(sheet_, combo).clearItems();
    std::list<std::string> layoutNames;
    data_.fillEngineList(layoutNames, 1, snapshot_.skillEngine);
    // Copied into a vector because the swaps pick layouts by index.
    const std::vector<std::string> layouts(layoutNames.begin(), layoutNames.end());
    assisted_.maxEngineLength = target_.EngineLength;
    assisted_.maxEngineWidth = target_.EngineWidth;
    bool layoutFixed = false, cylindersFixed = false, inductionFixed = false;
    if (required(target_.LayoutLimit)) {
        show(kLayout, target_.LayoutLimit);
        layoutFixed = true;
    }
    if (required(target_.FuelLimits)) {
        show(kFuel, target_.FuelLimits);
        cylindersFixed = true;
    }
    if (required(target_.CylinderLimit)) {
        show(kCylinders, target_.CylinderLimit);
        cylindersFixed = true;
    }
    if (required(target_.InductionLimit)) {
        show(kInduction, target_.InductionLimit);
        inductionFixed = true;
    }
    // Raised around the choice of parts so that the panels can tell these changes from the
    // player's own.
    designers_.programmaticSliderUpdate = true;
    LayoutChildren children = chooseLayoutCompatibleComponents(neutralCarType(), layoutFixed, cylindersFixed,
                                                               inductionFixed);
    designers_.programmaticSliderUpdate = false;
    // Both this count and the size of the name list limit the layout index, so the index stays
    // inside the vector even if the two disagree.
    const std::size_t layoutCount = need<gui::ComboBox>(sheet_, kLayout).getNumberOfItems();
    std::size_t cylinderCount = children.cylinders.size(), cylinderIndex = 0, layoutIndex = 0;
    // P drives the performance, torque and technology sliders as well as bore and stroke; E drives
    // fuel economy; L, D and M drive length, width and weight. All start in the middle and stay
    // between 0 and 1.
    float P = 0.5f, E = 0.5f, L = 0.5f, D = 0.5f, M = 0.5f;
    CarTypeRecord type = neutralCarType();
    const ContractListItem& t = target_;
    bool met = false;
    for (passes_ = 0; passes_ <= kLastPass; ++passes_) {
        // These ratings do not affect the estimate here. They weight the draw of new parts when a
        // layout is swapped, so the draw leans towards what the search currently needs.
        type.Rating_Performance = type.Rating_Power = P;
        type.Rating_Fuel = type.Rating_Dependability = E;
        type.Rating_Drivability = type.Rating_Luxury = type.Rating_Safety = type.Rating_Cargo = 0.5f;
        designers_.programmaticSliderUpdate = true;
        const std::pair<const char*, float> sliders[] = {
            {"Design_Performance", P}, {"Design_FuelEco", E},        {"Design_Dependability", 0.5f},
            {"Design_DesignPace", 0.5f}, {"Layout_Length", L},       {"Layout_Width", D},
            {"Layout_Weight", M},      {"Performance_Revolutions", P}, {"Performance_EngTorque", P},
            {"Performance_FuelEco", E}, {"Tech_Materials", P},       {"Tech_Components", P},
            {"Tech_Tech", P},          {"Tech_ManuTech", P}};
        for (const auto& [name, value] : sliders) bar(slider(name), value);
        // Lowered before stroke and bore move, because those two changes must be handled as real
        // ones to bring the estimate up to date.
        designers_.programmaticSliderUpdate = false;
        // Bore and stroke move last: their handler runs the estimate the checks read.
        bar(slider("Layout_Stroke"), static_cast<float>(P / 1.5));
        // The divisors keep the bore position ahead of the stroke: P at 0.5 gives 0.4 and about
        // 0.33, and P at 1 gives 0.8 and about 0.67.
        bar(slider("Layout_Bore"), static_cast<float>(P / 1.25));
        // Must be read after the sliders are set, otherwise the checks would judge the previous
        // pass.
        const EngineEstimate& e = designers_.lastEngineEstimate();
        auto lowerPowerIfAmple = [&] {
            if (e.hp > t.HP * 1.2 && t.Torque * 1.2 > e.torque) P = clamp01(P - 0.02);
        };
        // A target of -1 means no requirement and skips its check. All checks read the same
        // estimate, so a level changed below shows its effect only on the next pass.
        bool all = true;
        if (t.HP != -1 && !(e.hp >= t.HP)) {
            all = false;
            // From 0.5 it takes thirteen misses to pass 1: twelve reach 0.98 and the next is cut
            // back to 1. Only then are the other levels touched.
            P = static_cast<float>(P + 0.04);
            if (P > 1) {
                P = 1;
                // With power at its end, economy gives way by 0.02, but only while the mileage is
                // more than a fifth above its target; for a target of 20 that means over 24.
                if (t.EngineMPG != -1 && e.mpg > t.EngineMPG * 1.2) E = clamp01(E - 0.02);
                if (t.EngineLength != -1 && t.EngineLength * 1.2 > e.length) L = clamp01(L + 0.02);
                if (t.EngineWidth != -1 && t.EngineWidth * 1.2 > e.width) D = clamp01(D + 0.02);
            }
        }
        if (t.EngineMPG != -1 && !(e.mpg >= t.EngineMPG)) {
            all = false;
            E = static_cast<float>(E + 0.04);
            if (E > 1) {
                E = 1;
                lowerPowerIfAmple();
            }
        }
        if (t.Torque != -1 && !(e.torque >= t.Torque)) {
            all = false;
            // Adds to the horsepower step, so a pass that misses both raises P by 0.08, for
            // example from 0.5 to 0.58.
            P = clamp01(P + 0.04);
        }
        if (t.EngineLength != -1 && !(e.length <= t.EngineLength)) {
            all = false;
            // Size limits are upper bounds, so a miss lowers the level; from 0.5 the thirteenth
            // miss falls below 0 and is set to 0.
            L = static_cast<float>(L - 0.04);
            if (L < 0) {
                L = 0;
                lowerPowerIfAmple();
            }
        }
        if (t.EngineWidth != -1 && !(e.width <= t.EngineWidth)) {
            all = false;
            D = static_cast<float>(D - 0.04);
            if (D < 0) {
                D = 0;
                lowerPowerIfAmple();
            }
        }
        if (t.EngineWeight != -1 && !(e.weight <= t.EngineWeight)) {
            all = false;
            // Weight is not traded against another level; M simply stops at 0.
            M = clamp01(M - 0.04);
        }
        if (all) {
            // No level was changed in this pass, so the sliders still hold the very design that
            // met the target. Leaving before the swap below keeps its parts too.
            met = true;
            s_.playSound("Success");
            need(sheet_, "Win_Design_Error").hide();
            break;
        }
        // Every level at its end (economy as high as it goes): only other parts can help.
        const bool exhausted = M <= 0 && D <= 0 && L <= 0 && P >= 0.99f && E >= 0.99f;
        // Other parts are tried every twenty passes, the first pass among them.
        if (passes_ % 20 == 0 || exhausted) {
            // Cylinder counts of the current layout are used up before the next layout is taken.
            if (!cylindersFixed && cylinderIndex < cylinderCount) {
                designers_.programmaticSliderUpdate = true;
                show(kCylinders, children.cylinders[cylinderIndex++]);
                designers_.programmaticSliderUpdate = false;
            } else if (layoutFixed || layoutIndex >= layoutCount || layoutIndex >= layouts.size()) {
                // Reached when the cylinders are used up and the layout is fixed or all layouts
                // have had their turn. With a fixed layout and three cylinder counts, the swaps
                // fall on passes 0, 20 and 40 and the search stops at 60, unless exhausted levels
                // bring this forward.
                break;
            } else {
                designers_.programmaticSliderUpdate = true;
                show(kLayout, layouts[layoutIndex++]);
                // The layout is passed as fixed so that the one just shown is not replaced by a
                // random draw. The returned lists replace the old ones, and the index and count
                // below must follow them.
                children = chooseLayoutCompatibleComponents(type, true, cylindersFixed, inductionFixed);
                cylinderIndex = 0;
                cylinderCount = children.cylinders.size();
                designers_.programmaticSliderUpdate = false;
            }
            // The old levels were tuned to the parts just replaced, so the new parts start again
            // from the middle.
            P = E = L = D = M = 0.5f;
        }
    }
    // Every end without a match says so, also when the passes ran out: the notice that the
    // search runs would otherwise stay up over a search that is over and found nothing.
    if (!met) showNotice(19975, true);
    // Also runs after a failed search, because the part combos were emptied at the start and need
    // their rows back.
    finish(children);
}

// Brings the windows in line with the parts the search ended on: figures and button pictures
// first, then the combo rows, and the estimate last.
void ContractEngineSearch::finish(const LayoutChildren& children) {
    assisted_.refreshAssistedEngineFigures();
    const std::pair<const char*, std::pair<const char*, int>> pictures[] = {
        {"Button_Assisted_Engine_Layout_Button", {kLayout, 3}},
        {"Button_Assisted_Engine_Cylinder_Button", {kCylinders, 4}},
        {"Button_Assisted_Engine_Fuel_Button", {kFuel, 5}},
        {"Button_Assisted_Engine_Induction_Button", {kInduction, 10}},
        {"Button_Assisted_Engine_Valves_Button", {kValve, 6}}};
    for (const auto& [button, source] : pictures) {
        // Fresh for every button, so that one part's picture cannot carry over to the next button.
        std::string picture, about;
        data_.getComponentPictureAndAbout(shown(source.first), picture, about, source.second);
        need<gui::Button>(sheet_, button).setImage("button_" + picture);
    }
    const std::string font = s_.getFontName(1, 12);
    // The lists belong to the last layout chosen, so the rows offered to the player fit the layout
    // shown.
    const std::pair<const std::vector<std::string>*, std::pair<const char*, const char*>> pairs[] = {
        {&children.cylinders, {kStartCylinders, kCylinders}},
        {&children.fuels, {kStartFuel, kFuel}},
        {&children.inductions, {kStartInduction, kInduction}},
        {&children.valves, {kStartValve, kValve}}};
    for (const auto& [names, combos] : pairs) {
        // With one name or none there is nothing to choose: the pair keeps its text.
        if (names->size() < 2) continue;
        os::pumpWindowMessage();
        gui::ComboBox& start = need<gui::ComboBox>(sheet_, combos.first);
        gui::ComboBox& designer = need<gui::ComboBox>(sheet_, combos.second);
        for (const std::string& name : *names)
            for (gui::ComboBox* combo : {&start, &designer})
                combo->createTextItem(name, font, common::boxTextColour(*combo))
                    ->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_WHEEL, scrollListByWheel);
        os::pumpWindowMessage();
        const float count = static_cast<float>(names->size());
        // The start window's list shows 11 rows at once and the designer's 7, so the same names
        // need two different bar sizes.
        setScrollButtonSize(start.getDropDownList()->getVScrollBar(), 11, count);
        setScrollButtonSize(designer.getDropDownList()->getVScrollBar(), 7, count);
    }
    // A full estimate, shown.
    designers_.refreshingEngineCombos = false;
    gui::ScrollBar& stroke = need<gui::ScrollBar>(sheet_, slider("Layout_Stroke"));
    // Setting the bar to its own position changes no value but makes its handler run. The refresh
    // flag has to be down by then.
    stroke.setPercentage(stroke.getPercentage());
}

// Covers the combos and picture buttons used above; a further one looked up by the search needs
// its name added here as well.
void appendContractSearchWidgets(std::vector<StudioWidget>& widgets) {
    for (const char* n : {kLayout, kCylinders, kFuel, kInduction, kValve, kStartLayout, kStartCylinders, kStartFuel,
                          kStartInduction, kStartValve, "Button_Assisted_Engine_Layout_Button",
                          "Button_Assisted_Engine_Cylinder_Button", "Button_Assisted_Engine_Fuel_Button",
                          "Button_Assisted_Engine_Induction_Button", "Button_Assisted_Engine_Valves_Button",
                          "Combo_Assisted_Design_Engine_VehicleType"})
        widgets.push_back({"", n});
}

}  // namespace studio
