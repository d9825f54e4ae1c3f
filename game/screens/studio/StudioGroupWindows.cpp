/*
 * Captions the later window groups, refills the assisted chassis's choice lists and runs the
 * add-on page of the assisted gearbox. Construction only queues caption steps with the screen;
 * bind and bindAddonBoxes add the handlers and need the sheet to exist. Clicks and ticks on the
 * gearbox page meet in onGearboxAddons, which goes by the widget's name to open the page, show a
 * box's points or copy the ticks to the designer. The tables at the top feed the captions, the
 * bindings and the widget list alike, so a new row reaches each of them.
 */
#include "screens/studio/StudioGroupWindows.h"

#include <algorithm>
#include <filesystem>
#include <list>
#include <system_error>

#include "core/WordFormat.h"
#include "base/Log.h"
#include "data/core/GameData.h"
#include "gui/Button.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/List.h"
#include "gui/TextBox.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "localization/StudioDesignerTexts.h"
#include "screens/studio/ChoiceLists.h"
#include "screens/studio/StartWindows.h"
#include "screens/studio/StudioScreen.h"
#include "screens/studio/StudioServices.h"
#include "screens/studio/StudioSheet.h"

namespace studio {

namespace {

// Each later group's captions: one table, walked when the group is first needed.
const std::pair<unsigned, void (*)(const ui::TextContext&, gui::Sheet&)> kGroupCaptions[] = {
    {9, ui::localizeEngineDesignWindows},   {10, ui::localizeGearboxDesignWindows},
    {11, ui::localizeCarDesignWindows},
};

// The body design picker's two choices and the load-car window's header, which group 13
// captions besides its table (white): widget, word, size.
struct GroupText {
    const char* widget;
    int word;
    int size;
};
const GroupText kGroupTexts[] = {
    {"Button_Design_CarBody_DesignPicker_Predesign", 30903, 12},
    {"Button_Design_CarBody_DesignPicker_Custom", 30904, 12},
    {"Label_DesignBody_LoadHeader", 2606, 16},
};

// The add-on boxes of the picker page, the designer's box each one sets, and its strong points.
struct Addon {
    const char* box;
    // Written only when the page's select button is pressed; ticking the picker's box does not
    // touch it.
    const char* designerBox;
    // Word ids, one or two to a row. The weak points are not kept here, as all rows share
    // kAddonCons.
    std::vector<int> pros;
};
const Addon kAddons[] = {
    {"CheckBox_Assisted_GearBox_Specs_Transaxle", "CheckBox_GearBox_Specs_Transaxle", {12799, 12798}},
    {"CheckBox_Assisted_GearBox_Specs_Overdrive", "CheckBox_GearBox_Specs_Overdrive", {12797}},
    {"CheckBox_Assisted_GearBox_Specs_Limited", "CheckBox_GearBox_Specs_Limited", {12799, 12800}},
    {"CheckBox_Assisted_GearBox_Specs_Reserves", "CheckBox_GearBox_Specs_Reserves", {12796}},
};
// Every add-on's weak points.
const int kAddonCons[] = {12801, 12802, 12803, 12804};

const char* const kAddonPanel = "Panel_Design_Assisted_Gearbox_Addons";
const char* const kGearboxPicker = "Win_Design_Gearbox_Assisted_SubCompSelection";

// The handler holds its own copy of f and passes the clicked widget's name, so several buttons can
// share one method.
void onClick(gui::Widget& w, std::function<void(const std::string&)> f) {
    w.addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK,
                            [f](const gui::EventArgs& a) { guiGuarded([&] { f(a.widget->getName()); }); });
}

}  // namespace

// Queues the steps at once, so the screen must already be able to take them. The sheet is not
// touched until a step runs or bind is called.
StudioGroupWindows::StudioGroupWindows(StudioServices& services, GameData& data, StudioScreen& screen)
    : s_(services), data_(data), screen_(screen) {
    registerSteps();
}

void StudioGroupWindows::registerSteps() {
    // The init capture copies the function pointer into the step. Before C++20 a structured
    // binding's name cannot be captured plainly.
    for (const auto& [group, walk] : kGroupCaptions)
        screen_.addWindowGroupStep(group, [this, walk = walk](gui::Sheet& sh) { walk(studioTextContext(s_), sh); });
    // The chassis, engine and vehicle designers' tab windows let one window message
    // through once their words are set.
    for (unsigned group : {8u, 9u, 11u}) screen_.addWindowGroupStep(group, [this](gui::Sheet&) { s_.pumpWindowMessage(); });
}

// Stands outside the unnamed namespace because registerGroupContent calls it from another source
// file, as part of group 13's first step.
void captionBodyPickerAndLoader(StudioServices& s, gui::Sheet& sh) {
    for (const GroupText& t : kGroupTexts) setText(s, need(sh, t.widget), s.getWord(t.word), t.size);
}

void StudioGroupWindows::bind() {
    gui::Sheet& sh = *screen_.sheet();
    need(sh, "Button_Design_Chassis_DesignPicker_Assisted")
        .addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, [this](const gui::EventArgs&) {
            guiGuarded([&] {
                // Fills only if the window is already visible when this handler runs, so it
                // depends on the window having been shown earlier in the same click. Otherwise the
                // lists stay as they are.
                if (need(*screen_.sheet(), "Win_Design_Chassis_Assisted").getVisible()) fillAssistedChassisChoices();
            });
        });
    for (const char* b : {"Button_Assisted_Gearbox_Addons_Button", "Button_Assisted_Gearbox_Addon_Select",
                          "Button_Assisted_Gearbox_Type_Button", "Button_Assisted_Gearbox_Gears_Button"})
        onClick(need(sh, b), [this](const std::string& n) { onGearboxAddons(n); });
}

void StudioGroupWindows::bindAddonBoxes() {
    gui::Sheet& sh = *screen_.sheet();
    // The box's name leads back to its row in kAddons. The designer's own boxes get no handler
    // here, so copying ticks to them does not come back to this class.
    for (const Addon& a : kAddons)
        need<gui::CheckBox>(sh, a.box).addKindEventHandler(
            gui::KIND_EVENT_CHANGED,
            [this](const gui::EventArgs& e) { guiGuarded([&] { onGearboxAddons(e.widget->getName()); }); });
}

// ---- the assisted chassis's choice lists ----

void StudioGroupWindows::fillAssistedChassisChoices() {
    gui::Sheet& sh = *screen_.sheet();
    // The year and the chassis skill are taken from the screen's snapshot and decide what the
    // three lists offer.
    const int year = screen_.snapshot().currentYear;
    const float skill = screen_.snapshot().skillChassis;
    std::list<std::string> frames, suspensions, drivetrains;
    data_.fillFrameList(year, frames, skill);
    data_.fillSuspensionList(year, suspensions, skill);
    data_.fillDrivetrainList(year, drivetrains, skill);
    auto shown = [&](const char* combo) { return need<gui::TextUser>(sh, combo).getText(); };
    // Takes lists and combo boxes in one call: the pointer form of dynamic_cast gives null for a
    // widget that is no list, which is then cleared as a combo box.
    auto clear = [&](std::initializer_list<const char*> names) {
        for (const char* n : names) {
            if (auto* list = dynamic_cast<gui::List*>(&need(sh, n)))
                list->clearItems();
            else
                need<gui::ComboBox>(sh, n).clearItems();
        }
    };
    // The frame shown stays shown across the refill.
    std::string frame = shown("Combo_Design_Chassis_Design_Frame");
    // The designer's combo box is asked first and the start window's only when that one is empty.
    // If both are empty, nothing is put back after the refill.
    if (frame.empty()) frame = shown("Combo_Design_Start_Chassis_Frame");
    // Has to follow the two reads above, since a cleared combo box may no longer hold the text to
    // be kept.
    clear({"Combo_Design_Chassis_Design_Frame", "Combo_Design_Start_Chassis_Frame",
           "List_Design_Start_Chassis_Assisted_Selectors_Frame"});
    fillChoiceList(s_, data_, sh, {frames.begin(), frames.end()},
                   {{"Combo_Design_Start_Chassis_Frame"}, {"Combo_Design_Chassis_Design_Frame"}},
                   "List_Design_Start_Chassis_Assisted_Selectors_Frame", 0);
    if (!frame.empty())
        for (const char* c : {"Combo_Design_Start_Chassis_Frame", "Combo_Design_Chassis_Design_Frame"})
            setText(s_, need(sh, c), frame);
    // The front suspension list stands for all six widgets. While it holds items, none of them is
    // refilled and the choices made stay; when it is empty, all six are cleared together so that
    // none gets its entries twice. The frames above are refilled on every call.
    if (need<gui::List>(sh, "List_Design_Start_Chassis_Assisted_Selectors_FrontSuspension").getNumberOfItems() == 0) {
        clear({"List_Design_Start_Chassis_Assisted_Selectors_FrontSuspension",
               "List_Design_Start_Chassis_Assisted_Selectors_RearSuspension",
               "Combo_Design_Start_Chassis_Front_Suspension", "Combo_Design_Start_Chassis_Rear_Suspension",
               "Combo_Design_Chassis_Design_Front_Suspension", "Combo_Design_Chassis_Design_Rear_Suspension"});
        const std::vector<std::string> names(suspensions.begin(), suspensions.end());
        fillChoiceList(s_, data_, sh, names,
                       {{"Combo_Design_Start_Chassis_Front_Suspension"}, {"Combo_Design_Start_Chassis_Rear_Suspension"},
                        {"Combo_Design_Chassis_Design_Front_Suspension"}, {"Combo_Design_Chassis_Design_Rear_Suspension"}},
                       "List_Design_Start_Chassis_Assisted_Selectors_FrontSuspension", 1);
        // The four combo boxes were filled along with the front list, so this call passes none and
        // fills only the rear list.
        fillChoiceList(s_, data_, sh, names, {}, "List_Design_Start_Chassis_Assisted_Selectors_RearSuspension", 1);
    }
    if (need<gui::List>(sh, "List_Design_Start_Chassis_Assisted_Selectors_DriveTrain").getNumberOfItems() == 0) {
        clear({"List_Design_Start_Chassis_Assisted_Selectors_DriveTrain", "Combo_Design_Start_Chassis_Drivetrain",
               "Combo_Design_Chassis_Design_Drivetrain"});
        // The last argument tells the kinds apart: 0 for frames, 1 for suspensions and 2 for
        // drivetrains.
        fillChoiceList(s_, data_, sh, {drivetrains.begin(), drivetrains.end()},
                       {{"Combo_Design_Start_Chassis_Drivetrain"}, {"Combo_Design_Chassis_Design_Drivetrain"}},
                       "List_Design_Start_Chassis_Assisted_Selectors_DriveTrain", 2);
    }
}

// ---- the assisted gearbox's add-on page ----

void StudioGroupWindows::onGearboxAddons(const std::string& widget) {
    gui::Sheet& sh = *screen_.sheet();
    if (widget == "Button_Assisted_Gearbox_Type_Button" || widget == "Button_Assisted_Gearbox_Gears_Button") {
        // The type and gear pages share the picker window with this page.
        need(sh, kAddonPanel).hide();
        return;
    }
    if (widget == "Button_Assisted_Gearbox_Addons_Button") {
        // Group 15 must be set up before the picker is shown, as its steps bind the picker's
        // select buttons.
        screen_.initWindowGroup(15);
        gui::Window& picker = need<gui::Window>(sh, kGearboxPicker);
        showWindow(picker, !s_.customLayouts().rnd);
        // The window is shared, so the other two pages are hidden before this one shows; otherwise
        // they could lie over each other.
        need(sh, "Panel_Design_Assisted_Gearbox_Type").hide();
        need(sh, "Panel_Design_Assisted_Gearbox_Gears").hide();
        need(sh, kAddonPanel).show();
        return;
    }
    if (widget == "Button_Assisted_Gearbox_Addon_Select") {
        // Copies the unticked state too: an add-on ticked in the designer but not on this page is
        // cleared there. Closing the picker without this button leaves the designer's boxes alone.
        for (const Addon& a : kAddons)
            need<gui::CheckBox>(sh, a.designerBox).setChecked(need<gui::CheckBox>(sh, a.box).getChecked());
        need(sh, kGearboxPicker).hide();
        return;
    }
    // A name that matches no row falls out of the loop and changes nothing.
    for (const Addon& a : kAddons) {
        if (widget != a.box) continue;
        // Ticked or not, the box's points are shown.
        std::vector<std::pair<int, bool>> pros, cons;
        // The flag marks a line as a strong point (true) or a weak one (false). The box for
        // Transaxle gives 12799 and 12798 here and, like every other box, 12801 to 12804 as its
        // weak points.
        for (int word : a.pros) pros.emplace_back(word, true);
        for (int word : kAddonCons) cons.emplace_back(word, false);
        // Row height grows with the interface: 40 at scale 1, 60 at scale 1.5.
        const float height = 40.0f * s_.guiScale();
        for (const auto& [list, lines] : {std::make_pair("List_Assisted_Gearbox_AddonRatings_Info_Pros", pros),
                                          std::make_pair("List_Assisted_Gearbox_AddonRatings_Info_Cons", cons)}) {
            // The strong points are sentences: broken at 180 they take three or four lines, and
            // a row holds two. Across the whole list each takes two at most.
            fillRatingLines(s_, sh, list, lines, height, true, need<gui::List>(sh, list).getWidth());
        }
        return;
    }
}

// The pairs point at string literals, directly or through the constant tables, so the texts
// outlast the list and need no storage of their own. New entries go after those already in v.
void appendGroupWindowWidgets(std::vector<StudioWidget>& v) {
    v.push_back({"Win_Design_Auto_Assisted", "Button_Assisted_Auto_DesignBody"});
    for (const GroupText& t : kGroupTexts) v.push_back({"", t.widget});
    for (const char* w : {"Button_Car_DesignBody_MeshSelector_Select", "Button_Car_DesignBody_MeshSelector_Return",
                          "Button_Car_DesignBody_MeshSelector_Return_Assisted",
                          "Button_Car_DesignBody_MeshSelector_Load", "Button_Car_DesignBody_MeshSelector_Modify"})
        v.push_back({"Win_Design_Car_Body_MeshSelector", w});
    for (const char* w : {"Button_LoadCar", "Button_DeleteCar", "Button_CloseLoader", "List_Load_VehicleList"})
        v.push_back({"Win_Design_Car_Body_LoadCar", w});
    for (const char* w : {"Label_DeleteConfirm", "Button_DeleteConfirm_ModComponent",
                          "Button_DeleteConfirm_EndProduction", "Button_DeleteConfirm_SavedCar"})
        v.push_back({"Window_DeleteConfirm", w});
    for (const char* w : {"Win_Design_CarBody_DesignPicker", "Win_Design_Car_Body_Predesigns",
                          "List_DesignBody_Predesigns", "List_RestartProductionSelection",
                          "Panel_ViewParts_RestartProduction", "TextBox_Design_Chassis_ChassisName",
                          "Panel_Design_Assisted_Gearbox_Type", "Panel_Design_Assisted_Gearbox_Gears",
                          "Button_Assisted_Gearbox_Addons_Button", "Button_Assisted_Gearbox_Type_Button",
                          "Button_Assisted_Gearbox_Gears_Button", "Label_CanNotModify"})
        v.push_back({"", w});
    for (const char* w : {kAddonPanel, "List_Assisted_Gearbox_AddonRatings_Info_Pros",
                          "List_Assisted_Gearbox_AddonRatings_Info_Cons", "Button_Assisted_Gearbox_Addon_Select"})
        v.push_back({kGearboxPicker, w});
    // Each row gives two entries, the picker's box under its window and the designer's box it
    // sets, so the four add-ons make eight.
    for (const Addon& a : kAddons) {
        v.push_back({kGearboxPicker, a.box});
        v.push_back({"", a.designerBox});
    }
}

}  // namespace studio
