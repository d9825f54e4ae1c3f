// The player's own districts: the manage window (view or change, delete, create), the create
// window (a name and the cities picked on the map), the panels over the map while cities are
// picked, and the shipping district combos of the branch windows, which hold one district
// at a time.
#include <string>

#include "app/GuiTextFitting.h"
#include "data/core/GameData.h"
#include "gui/ComboBox.h"
#include "gui/List.h"
#include "gui/ListItem.h"
#include "gui/TextBox.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "screens/common/UiServices.h"
#include "screens/worldmap/WorldMapScreen.h"

namespace worldmap {

using common::guiGuarded;
using common::need;
using common::setText;

namespace {

// Serves both as the lookup name of the combo and as the sender name compared in
// handleCustomDistrictWindows, so the two uses cannot drift apart.
const char* const kManageCombo = "Combo_Manage_Custom_Districts_Districts";

// Each shipping district combo and the combo of the same window it puts back on its
// placeholder when a district is chosen in it.
const std::pair<const char*, const char*> kExclusiveCombos[] = {
    {"Combo_BranchShipping_SetShippingDistrict_Premade_District", "Combo_BranchShipping_SetShippingDistrict_Custom_District"},
    {"Combo_BranchShipping_SetShippingDistrict_Custom_District", "Combo_BranchShipping_SetShippingDistrict_Premade_District"},
    {"Combo_ModBranch_SetShippingDistrict_Premade_District", "Combo_ModBranch_SetShippingDistrict_Custom_District"},
    {"Combo_ModBranch_SetShippingDistrict_Custom_District", "Combo_ModBranch_SetShippingDistrict_Premade_District"},
};

// Gives -1 when nothing is selected. Row 0 of these combos is the placeholder, so callers test for
// > 0, which turns away both the placeholder and an empty selection with one comparison.
int selectedIndex(gui::ComboBox& combo) {
    gui::ListItem* item = combo.getSelectedItem();
    return item ? item->getIndex() : -1;
}

}  // namespace

// Run after a district is created or deleted. The callers choose row 0 of the manage combo
// afterwards, because a row picked before the refill would belong to the old list.
void WorldMapScreen::reloadCustomDistricts() {
    customDistricts_ = data_.getCustomDistrict();
    s_.pumpWindowMessage();
    fillDistrictCombos(false, true);
}

// Both refusals come before any window or marker is touched, so the player can correct the name or
// the cities and press save again. The markers are cleared only once the store has taken the city
// list, and the reload follows the store so that the new district is among the rows read back.
void WorldMapScreen::saveNewCustomDistrict() {
    gui::Sheet& sh = *sheet_;
    auto refuse = [&](int word) {
        errorWindow(s_.getWord(word));
        common::setTitle(s_, need<gui::Window>(sh, "Win_Design_Error"), s_.getWord(1221));
        s_.playSound("Error");
    };
    if (core_->selectedMarkers.empty()) return refuse(2568);
    // The name and the cities are bound by the store, never pasted into its statement. A
    // refused name and a failed store both leave the create window as it was.
    const std::string name = need<gui::TextBox>(sh, "TextBox_Create_Custom_Districts_Name").getText();
    if (!data_.saveCustomDistrict(name, core_->cityListText())) return refuse(14882);
    auto& manage = need<gui::Window>(sh, "Window_Manage_Custom_Districts");
    manage.show();
    manage.bringToFront();
    need(sh, "Window_Create_Custom_Districts").hide();
    core_->clearMarkerSelection();
    reloadCustomDistricts();
    need<gui::ComboBox>(sh, kManageCombo).selectItem(0);
    s_.playSound("Success");
    core_->districtTutorialTo(5009);
}

// One handler for the buttons and combos of these windows, told apart by the sender's widget name.
// It does nothing while settingBars_ is set, which marks selections made by code rather than by
// the player. A return inside the guarded block leaves just that block, and nothing follows it
// here.
void WorldMapScreen::handleCustomDistrictWindows(const std::string& sender) {
    if (settingBars_) return;
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        auto& manage = need<gui::Window>(sh, "Window_Manage_Custom_Districts");
        auto& create = need<gui::Window>(sh, "Window_Create_Custom_Districts");
        auto& manageCombo = need<gui::ComboBox>(sh, kManageCombo);
        auto open = [&](gui::Window& w) { common::showWindow(w, !customLayout()); };
        // Empty when no row is selected or the row carries no text: the dynamic_cast of a null
        // item is null as well, so one test covers both cases.
        auto viewedName = [&] {
            gui::ListItem* item = manageCombo.getSelectedItem();
            auto* text = dynamic_cast<gui::TextUser*>(item);
            return text ? text->getText() : std::string();
        };
        // The viewed district's stored cities picked again.
        auto reselectViewed = [&] {
            // Cleared first, so that cities of the district viewed before, or picks that were not
            // saved, do not stay among the markers.
            core_->clearMarkerSelection();
            core_->selectCities(data_.getCustomDistrictCities(viewedName()));
        };

        if (sender == "Button_DistrictSelection_CreateDistrict") {
            open(manage);
            need(sh, "Win_DistrictSelection").hide();
            need(sh, "Window_DistrictInfo").hide();
            manageCombo.selectItem(0);
            core_->districtTutorialTo(5004);
        } else if (sender == kManageCombo) {
            reselectViewed();
        } else if (sender == "Button_Manage_Custom_Districts_ViewEdit") {
            if (selectedIndex(manageCombo) <= 0) {
                s_.playSound("Error");
                return;
            }
            reselectViewed();
            // Stays set while cities are being picked. The save and cancel buttons of the edit
            // panel clear it again; for a new district the return button of the selection panel
            // does.
            core_->customDistrictEditing = true;
            // The manage window is hidden but its combo keeps its row. That row is the sole record
            // of which district is being edited, and the edit panel's save reads the name from it.
            for (const char* w : {"Window_Create_Custom_Districts", "Win_DistrictSelection", "Window_DistrictInfo",
                                  "Window_Manage_Custom_Districts"})
                need(sh, w).hide();
            need(sh, "DistrictSelectionPanelEdit").show();
        } else if (sender == "Button_Manage_Custom_Districts_Delete") {
            // The placeholder's name is no district of the player's: nothing is deleted.
            const std::string name = viewedName();
            if (selectedIndex(manageCombo) > 0 && !data_.deleteCustomDistrict(name)) {
                errorWindow(s_.getWord(27055));
                s_.playSound("Error");
                return;
            }
            // The refill comes before the selection of row 0 below, so that the placeholder is
            // chosen in the new list and the viewed name is no longer that of a deleted district.
            reloadCustomDistricts();
            s_.playSound("Success");
            manageCombo.selectItem(0);
        } else if (sender == "Button_Manage_Custom_Districts_Create") {
            manage.hide();
            open(create);
            need<gui::TextBox>(sh, "TextBox_Create_Custom_Districts_Name").setText("");
            need<gui::List>(sh, "List__Create_Custom_Districts_Cities").clearItems();
            core_->districtTutorialTo(5006);
        } else if (sender == "Button_Manage_Custom_Districts_Return") {
            need<gui::Window>(sh, "Win_DistrictSelection").show();
            manage.hide();
            need<gui::ComboBox>(sh, "Combo_DistrictSelection_Country").selectItem(0);
            need<gui::ComboBox>(sh, "Combo_DistrictSelection_District").selectItem(0);
            core_->clearMarkerSelection();
            core_->districtTutorialTo(5010);
        } else if (sender == "Button_Create_Custom_Districts_Editor") {
            // The name box is written neither here nor on the way back, so a name typed before the
            // cities are picked is kept. The city list is emptied here because the return button
            // rebuilds it from the markers.
            create.hide();
            need(sh, "Win_DistrictSelection").hide();
            need<gui::List>(sh, "List__Create_Custom_Districts_Cities").clearItems();
            need(sh, "DistrictSelectionPanel").show();
            auto& modes = need(sh, "MapPanel");
            modes.show();
            // Keeps x and puts the panel's top 600 scaled units above the bottom edge of the
            // sheet: with a height of 1080 it lands at 480 for a scale of 1.0 and at 180 for 1.5.
            modes.setPosition(modes.getPosition().x, sh.getHeight() - 600.0f * s_.guiScale());
            need(sh, "Button_MapExit").hide();
            core_->customDistrictEditing = true;
            core_->districtTutorialTo(5007);
        } else if (sender == "Button_Create_Custom_Districts_Save") {
            saveNewCustomDistrict();
        } else if (sender == "Button_Create_Custom_Districts_Cancel") {
            manage.show();
            manage.bringToFront();
            create.hide();
            core_->clearMarkerSelection();
        } else if (sender == "Button_DistrictSelectionPanel_Return") {
            manage.hide();
            need(sh, "DistrictSelectionPanel").hide();
            open(create);
            auto& list = need<gui::List>(sh, "List__Create_Custom_Districts_Cities");
            list.clearItems();
            // The rows are written from the markers in their order, as city name, comma, country.
            // They are for display; saving takes the cities from the core's selection, not from
            // this list.
            for (int city : core_->selectedMarkers)
                common::forwardListItemWheel(*list.createTextItem(
                    data_.getCityNameFromID(city) + ", " + data_.getCityCountryFromID(city), s_.getFontName(2, 12),
                    gui::ColourValue::White));
            fitListScrollBars(&list, 11);
            need(sh, "MapPanel").hide();
            need(sh, "MapLegend").hide();
            core_->customDistrictEditing = false;
            core_->districtTutorialTo(5008);
        } else if (sender == "Button_DistrictSelectionPanel_Save") {
            manage.show();
            manage.bringToFront();
            need(sh, "DistrictSelectionPanelEdit").hide();
            // The combo still stands on the row that was chosen when editing began, which makes
            // this the name of the edited district.
            const std::string name = viewedName();
            if (!data_.editCustomDistrict(name, core_->cityListText())) {
                errorWindow(s_.getWord(27055));
                s_.playSound("Error");
            } else {
                logAction(0, s_.formatWord(17124, name), "", "whiteCheck.png");
                s_.playSound("Success");
            }
            // Reached after success and failure alike. Reading the cities back from the store
            // makes the map show what is really kept: the new picks after a successful save, the
            // former cities after a failed one.
            core_->customDistrictEditing = false;
            reselectViewed();
        } else if (sender == "Button_DistrictSelectionPanel_Cancel") {
            manage.show();
            manage.bringToFront();
            need(sh, "DistrictSelectionPanelEdit").hide();
            // The store was not written during the picking, so selecting its cities again is
            // enough to undo the player's changes.
            core_->customDistrictEditing = false;
            reselectViewed();
        } else {
            // A real district chosen in one combo resets its partner: row 3 of the premade combo
            // sends the custom combo to row 0. Choosing the placeholder leaves the partner alone.
            // settingBars_ is raised around the reset so that a selection event coming from it is
            // ignored by this handler.
            for (const auto& [combo, other] : kExclusiveCombos)
                if (sender == combo && selectedIndex(need<gui::ComboBox>(sh, combo)) > 0) {
                    settingBars_ = true;
                    need<gui::ComboBox>(sh, other).selectItem(0);
                    settingBars_ = false;
                }
        }
    });
}

}  // namespace worldmap
