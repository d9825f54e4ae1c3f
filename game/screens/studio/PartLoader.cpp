/*
 * Carries a design picked in the modification windows either to the view list or into its
 * designer. bind connects the buttons to one handler, which sorts them by name into showing a
 * part, showing a vehicle or loading a part for redesign. The picked row is turned into an index
 * and an id by pickedPart and pickedPartId, and the id is then looked up in the lists that view_
 * holds. Much of the work is done by firing clicks on other buttons and filling widgets, so other
 * windows' handlers run along the way and the order of steps matters.
 */
#include "screens/studio/PartLoader.h"

#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "base/Log.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "data/design/PartModification.h"
#include "data/design/StoredSliders.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/List.h"
#include "gui/ListItem.h"
#include "gui/ScrollBar.h"
#include "gui/TextUser.h"
#include "screens/common/SheetAccess.h"
#include "screens/studio/DesignerPanels.h"
#include "screens/studio/PartsModification.h"
#include "screens/studio/PortfolioView.h"
#include "screens/studio/StudioScreen.h"
#include "screens/studio/StudioServices.h"
#include "screens/studio/StudioSheet.h"
#include "screens/studio/VehicleModificationWindow.h"

namespace studio {

namespace {

// The three kinds of part, in the order chassis, engine, gearbox.
struct LoaderKind {
    const char* view;         // the part page's View button
    const char* redesign;     // its Redesign button
    const char* viewButton;   // the view menu's button of the kind
    // Handed to initWindowGroup before the designer's widgets are filled.
    unsigned group;           // the designer's window group
    const char* advance;      // the design picker's advance button
    const char* hiddenAfter;  // the window the advance leaves that a redesign hides
    const char* panel;        // the designer's panel
    const char* nameBox;      // the designer's name box
};
// The index into this table is the k used throughout: 0 chassis, 1 engine, 2 gearbox. The order
// can't be changed alone, since the branches on k and the kind number given to the name check
// depend on it.
const LoaderKind kKinds[3] = {
    {"Button_Chassis_ModifyChassisInfo_View", "Button_Chassis_ModifyChassisInfo_Redesign", "Button_View_Chassis", 7,
     "Button_Design_Chassis_DesignPicker_Advance", "Win_Design_Start_Chassis", "Panel_Design_Chassis",
     "TextBox_Design_Chassis_ChassisName"},
    {"Button_Engine_ModifyEngineInfo_View", "Button_Engine_ModifyEngineInfo_Redesign", "Button_View_Engine", 6,
     "Button_Design_Engine_DesignPicker_Advance", "Win_Design_Start_Engine", "Panel_Design_Engine",
     "TextBox_Design_Engine_EngineName"},
    {"Button_Gearbox_ModifyGearboxInfo_View", "Button_Gearbox_ModifyGearboxInfo_Redesign", "Button_View_GearBox", 5,
     "Button_Design_Gearbox_DesignPicker_Advance", "Win_Design_Gearbox_DesignPicker", "Panel_Design_GearBox",
     "TextBox_Design_GearBox_GearBoxName"},
};
const char* const kDisplacementLabels[] = {"Label_Design_Engine_Layout_Displacement",
                                           "Label_Design_Engine_Layout_Displacement_ValueLabelReduce",
                                           "Label_Design_Engine_Layout_Displacement_ValueLabelIncrease"};

// The 1-based position of the first entry of a list whose id is wanted, 0 when none.
template <class Item, class Id>
int positionOf(const std::vector<Item>& list, Id Item::*id, long long wanted) {
    // Counts from 1 so that 0 can mean "not found": with ids 12, 7 and 30, looking for 7 gives 2.
    // Ids are compared as long long, so lists whose id fields differ in integer type can share
    // this template.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (static_cast<long long>(list[i].*id) == wanted) return static_cast<int>(i) + 1;
    return 0;
}

// The first entry of a list whose id is wanted, null when none.
template <class Item, class Id>
const Item* entryOf(const std::vector<Item>& list, Id Item::*id, long long wanted) {
    // Undoes the 1-based count. The pointer leads into the list itself and is lost when that list
    // is refilled.
    const int at = positionOf(list, id, wanted);
    return at > 0 ? &list[static_cast<std::size_t>(at - 1)] : nullptr;
}

}  // namespace

// Stores references without touching any widget, so bind has to be called before the buttons do
// anything. The vehicle window may be null, and then the vehicle button has no effect.
PartLoader::PartLoader(StudioServices& services, GameData& data, gui::Sheet& sheet, StudioScreen& screen,
                       PortfolioView& view, PartsModification& parts, VehicleModificationWindow* vehicles)
    : s_(services), data_(data), sheet_(sheet), screen_(screen), view_(view), parts_(parts), vehicles_(vehicles) {}

// Connects seven buttons: the vehicle's View button and a View and a Redesign button for each
// kind. The handlers capture this, so the loader must live as long as the sheet can send clicks.
// Calling it twice would add the handlers twice.
void PartLoader::bind() {
    std::vector<std::string> buttons = {"Button_ModVehicle_ViewVehicle"};
    for (const LoaderKind& k : kKinds) {
        buttons.push_back(k.view);
        buttons.push_back(k.redesign);
    }
    for (const std::string& b : buttons)
        need(sheet_, b).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, [this](const gui::EventArgs& a) {
            // The clicked widget's name tells the shared handler what to do.
            guiGuarded([&] { handlePartModifyButton(a.widget->getName()); });
        });
}

// Sends a click to the matching action. The vehicle button is dealt with first because it depends
// on the vehicle window's selection and not on the parts list.
void PartLoader::handlePartModifyButton(const std::string& widget) {
    if (widget == "Button_ModVehicle_ViewVehicle") return showVehicleInViewList();
    // With no part picked there is nothing to view or redesign, so the error sound plays and the
    // windows stay as they are.
    if (need<gui::List>(sheet_, "List_LoadModableParts").getSelection().empty()) {
        s_.playSound("Error");
        return;
    }
    // A name matches at most one of the six buttons, so one action runs.
    for (int k = 0; k < 3; ++k) {
        if (widget == kKinds[k].view) showPartInViewList(k);
        if (widget == kKinds[k].redesign) loadPartIntoDesigner(k);
    }
    s_.fitTextToWidget(&need(sheet_, "Win_Mod_Parts"));
}

int PartLoader::pickedPart(int k) const {
    // The row's position in the kind's own list, pages stepping 40 records.
    const auto selected = need<gui::List>(sheet_, "List_LoadModableParts").getSelection();
    if (selected.empty()) return -1;
    // The last - 1 is there because records start at row 1 of the list. With 40 records a page,
    // row 3 of page 2 gives 3 + 40 * 1 - 1 = 42, and row 1 of page 1 gives 0.
    const int at = selected.front()->getIndex() + PartsModification::kPageRows * (parts_.modPartsPage - 1) - 1;
    const std::size_t size = k == 0   ? parts_.modableChassis.size()
                             : k == 1 ? parts_.modableEngines.size()
                                      : parts_.modableGearboxes.size();
    // An index outside the kind's list becomes -1, so callers can use any other result as an index
    // without checking again.
    return at >= 0 && at < static_cast<int>(size) ? at : -1;
}

// Gives the database id of the picked part, or -1 when nothing usable is picked. The index counts
// in the modification window's list, while the id is what finds the same design in the lists of
// view_.
long long PartLoader::pickedPartId(int k) const {
    const int at = pickedPart(k);
    if (at < 0) return -1;
    const std::size_t i = static_cast<std::size_t>(at);
    return k == 0 ? parts_.modableChassis[i].Chassis_ID
                  : k == 1 ? parts_.modableEngines[i].Engine_ID : parts_.modableGearboxes[i].Gearbox_ID;
}

// Opens the view window as if its menu button had been clicked, then shows the picked part there.
// The id is read before the click, and its position is looked up after it, once the button's
// handlers have run.
void PartLoader::showPartInViewList(int k) {
    const long long id = pickedPartId(k);
    // The flag is raised around the click alone, so that later openings of the view window from
    // the menu aren't affected.
    view_.keepWindowPosition = true;
    need(sheet_, kKinds[k].viewButton).fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
    view_.keepWindowPosition = false;
    view_.showEntry(k == 0   ? positionOf(view_.viewChassisList, &ChassisListItem::chassisId, id)
                    : k == 1 ? positionOf(view_.viewEngineList, &EngineListItem::engineId, id)
                             : positionOf(view_.viewGearboxList, &GearboxListItem::gearboxId, id));
}

// Does for vehicles what showPartInViewList does for parts, and also matches the active-only box
// to the modification window and scrolls the entry into view.
void PartLoader::showVehicleInViewList() {
    if (!vehicles_) return;
    int line = -1;
    // Two results come back: the index as the return value and the selected line through the
    // pointer.
    const int at = vehicles_->selectedVehicle(&line);
    // No line means nothing is selected, and the view isn't opened.
    if (line < 0) return;
    // A line without a matching vehicle still opens the view, with -1 as the id to look for.
    const long long carId = at >= 0 ? vehicles_->modableVehicles[static_cast<std::size_t>(at)].carId : -1;
    view_.keepWindowPosition = true;
    need(sheet_, "Button_View_Auto").fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
    view_.keepWindowPosition = false;
    // Ended vehicles shown in the modification window are listed here too; a change of
    // the box reloads the list through its own handler.
    gui::CheckBox& activeOnly = need<gui::CheckBox>(sheet_, "Combo_ViewActiveParts");
    // The two boxes mean opposite things: showing discontinued vehicles there requires the
    // active-only box to be off here.
    const bool wanted = !need<gui::CheckBox>(sheet_, "CheckBox_VehicleMod_ShowDiscontinued").getChecked();
    // Setting the box just when it differs spares a needless reload. This has to come before the
    // position is looked up, as the reload changes the list.
    if (activeOnly.getChecked() != wanted) activeOnly.setChecked(wanted);
    view_.showEntry(positionOf(view_.viewCarList, &CarInfoStruct::Car_ID, carId));
    // The line and up to four below it come into view.
    gui::List& list = need<gui::List>(sheet_, "List_ViewParts");
    const auto selected = list.getSelection();
    const int count = static_cast<int>(list.getNumberOfItems());
    if (selected.empty() || count == 0) return;
    const int row = selected.front()->getIndex();
    for (int n = 4; n >= 0; --n)
        if (row + n < count) {
            list.scrollChildIntoView(list.getItem(row + n));
            return;
        }
    list.scrollChildIntoView(selected.front());
}

// Writes text into a widget in the black 12 point font. On a combo box this changes the displayed
// text without choosing an item from its list.
void PartLoader::showText(const std::string& name, const std::string& text, bool withoutOffset) {
    need<gui::TextUser>(sheet_, name).setText(text, s_.getFontName(1, 12, withoutOffset), gui::ColourValue::Black);
}

// Prepares the designer of kind k with the picked design: it moves past the design picker, fills
// in the stored choices and sliders, proposes a free name, and then refreshes or opens the
// designer. When the design can't be found the designer still opens, but without stored values or
// a proposed name.
void PartLoader::loadPartIntoDesigner(int k) {
    DesignerPanels* panels = screen_.designerPanels();
    // Checked before anything is changed, so without the panels the windows stay as they were.
    if (!panels) return;
    const LoaderKind& kind = kKinds[k];
    screen_.initWindowGroup(kind.group);
    // Both are needed: the index reaches the full record in parts_, and the id finds the list
    // entry and the stored sliders. They are read before the click below, whose handlers may touch
    // other windows.
    const int at = pickedPart(k);
    const long long id = pickedPartId(k);
    need(sheet_, kind.advance).fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
    // Follows the click, so that it has the last word on whether this window shows.
    need(sheet_, kind.hiddenAfter).hide();
    // Every design of the kind, whatever its status: an ended part can be redesigned.
    std::string storedName;
    // Stays false when the design is missing, which skips the naming step further down.
    bool found = false;
    if (k == 0) {
        const auto all = data_.listALLChassis(false, DesignListOrder::Newest);
        // Replaces the list that view_ itself uses, so view_ now holds designs of every status.
        // The entry pointer taken next leads into this list, which must not be refilled while it
        // is in use.
        view_.viewChassisList.assign(all.begin(), all.end());
        if (const ChassisListItem* item = entryOf(view_.viewChassisList, &ChassisListItem::chassisId, id)) {
            found = true;
            storedName = item->name;
            // Four stored choices fill eight boxes, since the start window and the designer each
            // have their own set.
            const std::pair<const char*, std::string> combos[] = {
                {"Combo_Design_Chassis_Design_Frame", item->frameType},
                {"Combo_Design_Chassis_Design_Drivetrain", item->drivetrain},
                {"Combo_Design_Chassis_Design_Front_Suspension", item->frSuspension},
                {"Combo_Design_Chassis_Design_Rear_Suspension", item->rrSuspension},
                {"Combo_Design_Start_Chassis_Frame", item->frameType},
                {"Combo_Design_Start_Chassis_Front_Suspension", item->frSuspension},
                {"Combo_Design_Start_Chassis_Rear_Suspension", item->rrSuspension},
                {"Combo_Design_Start_Chassis_Drivetrain", item->drivetrain}};
            for (const auto& [combo, text] : combos) showText(combo, text);
            // A failed read leaves zeros, as the designer then shows them.
            ChassisSliders stored;
            readStoredChassisSliders(data_, id, stored);
            panels->applyChassisSliders(stored);
        }
    } else if (k == 1) {
        const auto all = data_.listALLEngines(false, DesignListOrder::Newest);
        view_.viewEngineList.assign(all.begin(), all.end());
        const EngineListItem* item = entryOf(view_.viewEngineList, &EngineListItem::engineId, id);
        // Both sources must have the design: the name comes from the list entry, the layout and
        // the other choices from the record.
        if (item && at >= 0) {
            found = true;
            storedName = item->name;
            // A reference into the list in parts_, which must not be reloaded before the last use
            // of it below.
            const EngineRecord& e = parts_.modableEngines[static_cast<std::size_t>(at)];
            // Marks the combo changes as made by code. It is lowered again before the sliders
            // load, which have a flag of their own.
            panels->programmaticSliderUpdate = true;
            showText("Combo_Design_Engine_Layout_Layout", e.Layout);
            // The layout decides which cylinders, fuels, inductions and valve trains it allows.
            panels->fillEngineChildren();
            // The stored choices are shown as text, with no item of the new lists chosen.
            const std::pair<const char*, std::string> combos[] = {
                {"Combo_Design_Engine_Layout_Cylinders", e.Cylinders},
                {"Combo_Design_Engine_Performance_FuelType", e.Fueltype},
                {"Combo_Design_Engine_Performance_ForceIndu", e.Induction},
                {"Combo_Design_Engine_Performance_Valve", e.Valve}};
            for (const auto& [combo, text] : combos) {
                // Clears the choice first and writes the text second, so the stored text is what
                // remains on display.
                need<gui::ComboBox>(sheet_, combo).selectItem(-1);
                showText(combo, text);
            }
            panels->programmaticSliderUpdate = false;
            // The stored sliders in the designer's order, the typed bore and stroke among them;
            // while they load, the estimate waits for the last one (a design without its row reads zeros).
            EngineSliders stored;
            // Stands for "not transverse" if the read below doesn't set it.
            bool transverse = false;
            readStoredEngineSliders(data_, id, stored, transverse);
            auto slide = [&](const char* bar, float v) { need<gui::ScrollBar>(sheet_, bar).setPercentage(v); };
            // The sliders are split in two groups because the bore and stroke boxes are filled
            // between them.
            const std::pair<const char*, float> beforeBoxes[] = {
                {"HScrollBar_Design_Engine_Design_Performance", stored.slider_designperformance},
                {"HScrollBar_Design_Engine_Design_FuelEco", stored.slider_designfueleco},
                {"HScrollBar_Design_Engine_Design_Dependability", stored.slider_designdependability},
                {"HScrollBar_Design_Engine_Design_DesignPace", stored.DesignPace},
                {"HScrollBar_Design_Engine_Layout_Displacement", stored.slider_displace}};
            const std::pair<const char*, float> afterBoxes[] = {
                {"HScrollBar_Design_Engine_Layout_Length", stored.slider_length},
                {"HScrollBar_Design_Engine_Layout_Width", stored.slider_width},
                {"HScrollBar_Design_Engine_Layout_Weight", stored.slider_weight},
                {"HScrollBar_Design_Engine_Performance_Revolutions", stored.slider_rpm},
                {"HScrollBar_Design_Engine_Performance_EngTorque", stored.slider_torq},
                {"HScrollBar_Design_Engine_Performance_FuelEco", stored.slider_eco},
                {"HScrollBar_Design_Engine_Tech_Materials", stored.slider_materials},
                {"HScrollBar_Design_Engine_Tech_Components", stored.slider_compoenents},
                {"HScrollBar_Design_Engine_Tech_Tech", stored.slider_tech},
                {"HScrollBar_Design_Engine_Tech_ManuTech", stored.slider_techniques}};
            panels->slidersLoading = true;
            for (const auto& [bar, v] : beforeBoxes) slide(bar, v);
            // Two decimals are written, so a bore of 82.5 shows as "82.50". The box holds the
            // rounded value, not the full stored one.
            need<gui::TextUser>(sheet_, "TextBox_Design_Engine_Layout_BoreVal").setText(fmt::format("{:3.2f}", stored.bore));
            need<gui::TextUser>(sheet_, "TextBox_Design_Engine_Layout_StrokeVal")
                .setText(fmt::format("{:3.2f}", stored.stroke));
            logMessage("BOORE: " + floatToString(stored.bore));
            logMessage(floatToString(stored.stroke));
            // Of the ten entries the last has index 9, so 0 to 8 are set in the loop and 9 is left
            // for after the flag is lowered.
            const std::size_t last = std::size(afterBoxes) - 1;
            for (std::size_t i = 0; i < last; ++i) slide(afterBoxes[i].first, afterBoxes[i].second);
            panels->slidersLoading = false;
            // This change is made with slidersLoading already false, so it is the one that lets
            // the estimate run, with the other sliders in place. Moving it above the flag would
            // lose that estimate.
            slide(afterBoxes[last].first, afterBoxes[last].second);
            // Exactly 1 leaves the displacement labels as they are.
            for (const char* label : kDisplacementLabels)
                if (e.UsesDisplacement != 1) need(sheet_, label).setVisible(e.UsesDisplacement > 1);
            need<gui::CheckBox>(sheet_, "CheckBox_Engine_Layout_Transverse").setChecked(transverse);
        }
    } else {
        const auto all = data_.listALLGearboxes(false, DesignListOrder::Newest);
        view_.viewGearboxList.assign(all.begin(), all.end());
        const GearboxListItem* item = entryOf(view_.viewGearboxList, &GearboxListItem::gearboxId, id);
        // As with engines, the list entry and the record must both be there before anything is
        // filled in.
        if (item && at >= 0) {
            found = true;
            storedName = item->name;
            const GearboxRecord& g = parts_.modableGearboxes[static_cast<std::size_t>(at)];
            panels->programmaticSliderUpdate = true;
            // The type's own handler lists the gear counts it allows.
            gui::ComboBox& type = need<gui::ComboBox>(sheet_, "Combo_Design_GearBox_Specs_Type");
            // The type is found by its displayed text, as the record stores text and not a
            // position. If no item has that text, the selection isn't changed.
            for (int i = 0; i < static_cast<int>(type.getNumberOfItems()); ++i)
                if (type.getItem(i)->getText() == g.GearboxType) type.selectItem(i);
            // Written after the type is selected, because the type's handler relists the gears and
            // could replace the text.
            showText("Combo_Design_GearBox_Specs_Gears", intToString(item->gears));
            // The overdrive is stored as a number, and anything but 0 ticks its box.
            const std::pair<const char*, bool> boxes[] = {{"CheckBox_GearBox_Specs_Limited", item->limited},
                                                          {"CheckBox_GearBox_Specs_Overdrive", item->overdrive != 0},
                                                          {"CheckBox_GearBox_Specs_Transaxle", item->transaxle},
                                                          {"CheckBox_GearBox_Specs_Reserves", item->reverse}};
            for (const auto& [box, ticked] : boxes) need<gui::CheckBox>(sheet_, box).setChecked(ticked);
            panels->programmaticSliderUpdate = false;
            GearboxSliders stored;
            readStoredGearboxSliders(data_, id, stored);
            // Runs after the choices are set and the flag is lowered, so the sliders are applied
            // to the right type and gears.
            panels->applyGearboxSliders(stored);
        }
    }
    // Without a stored name there is nothing to count on from, so the name box keeps its text.
    if (found) {
        // The stored design keeps its name: the new one counts on from it.
        const std::string name = design::nextFreeDesignName(storedName, [&](const std::string& candidate) {
            // Tells whether a candidate name is taken within its kind. Kinds count from 1 here, so
            // chassis is 1, engine 2 and gearbox 3.
            return data_.duplicateNameChecker(candidate, k + 1, 0, "", "", "");
        });
        // The chassis name box is written in its own font; the others keep theirs.
        if (k == 0)
            showText(kind.nameBox, name, true);
        else
            need<gui::TextUser>(sheet_, kind.nameBox).setText(name);
    }
    // The typed stroke and bore become the engine's slider positions, loaded or not.
    if (k == 1) {
        // Both calls come before the estimate or the opening below, so that those work with the
        // final slider positions.
        panels->applyTypedBoreOrStroke(1);
        panels->applyTypedBoreOrStroke(2);
    }
    // A designer that is already on screen needs just a new estimate; otherwise it is opened.
    if (need(sheet_, kind.panel).getVisible()) {
        if (k == 0) panels->estimateChassisDesign();
        if (k == 1) panels->estimateEngineDesign();
        if (k == 2) panels->estimateGearboxDesign();
    } else {
        // The advance button's name is passed along, as the opening is told which button led to
        // it.
        if (k == 0) panels->openChassisDesigner(kind.advance);
        if (k == 1) panels->openEngineDesigner(kind.advance);
        if (k == 2) panels->openGearboxDesigner(kind.advance);
    }
    // Hidden last, and also when the design wasn't found, so the click always ends in the
    // designer.
    need(sheet_, "Win_Mod_Parts").hide();
}

// Adds the names of widgets that the loader works with to the caller's list. It appends without
// clearing the list or looking for duplicates.
void appendPartLoaderWidgets(std::vector<StudioWidget>& widgets) {
    // Seven names for each of the three kinds, 21 in all. A widget changed in kKinds is picked up
    // here without an edit.
    for (const LoaderKind& k : kKinds)
        for (const char* n : {k.view, k.redesign, k.viewButton, k.advance, k.hiddenAfter, k.panel, k.nameBox})
            widgets.push_back({"", n});
    // Widgets that belong to no single row of kKinds have to be named by hand; a renamed one must
    // be changed here as well as where it is used.
    for (const char* n : {"Button_ModVehicle_ViewVehicle", "Button_View_Auto", "Combo_ViewActiveParts",
                          "CheckBox_VehicleMod_ShowDiscontinued", "List_ViewParts", "Combo_Design_GearBox_Specs_Type",
                          "Combo_Design_GearBox_Specs_Gears"})
        widgets.push_back({"", n});
    // Taken from the same array that the engine branch walks, so the two can't drift apart.
    for (const char* n : kDisplacementLabels) widgets.push_back({"", n});
}

}  // namespace studio
