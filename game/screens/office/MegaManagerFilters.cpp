// The Mega Manager's car list filters: vehicle type, base model and marque for the factory
// and the branch lists, and the branch list's folding of a model's variants into one row.
#include <set>

#include "app/GuiTextFitting.h"
#include "gui/TextUser.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "screens/office/MegaManager.h"

namespace office {

using common::need;

const char* const kFilterCombos[6] = {"Combo_FactoryMod_CarSelection_CarTypes", "Combo_FactoryMod_CarSelection_CarBase",
                                      "Combo_FactoryMod_CarSelection_MarqueFilter", "Combo_BranchMod_CarSelector_CarTypes",
                                      "Combo_BranchMod_CarSelector_CarBase", "Combo_BranchMod_CarSelector_MarqueFilter"};

namespace {
// Each filter's "every one" entry.
const int kAllWords[3] = {2916, 2917, 14497};
}  // namespace

std::vector<size_t> shownBranchEntries(const std::vector<FactoryModCarItem>& cars, bool mergeTrims) {
    std::vector<size_t> shown;
    std::set<std::string> models;
    for (size_t i = 0; i < cars.size(); ++i) {
        if (cars[i].carId <= 0) continue;
        if (mergeTrims && !models.insert(std::to_string(cars[i].yearBuilt) + " " + cars[i].baseName).second) continue;
        shown.push_back(i);
    }
    return shown;
}

// The combos get their "every one" entry first, then the choices; the check box starts clear.
void MegaManager::bindCarFilters() {
    const auto choices = data_.filterChoices();
    const bool wasQuiet = quiet_;
    quiet_ = true;
    for (int c = 0; c < 6; ++c) {
        auto& combo = need<gui::ComboBox>(sheet_, kFilterCombos[c]);
        combo.clearItems();
        // The monospace font; the sheet sizes each box so its "every one" entry clears the drop button.
        const std::string font = s_.getFontName(2, 12);
        std::vector<std::string> entries{s_.getWord(kAllWords[c % 3])};
        entries.insert(entries.end(), choices[static_cast<size_t>(c % 3)].begin(), choices[static_cast<size_t>(c % 3)].end());
        for (const std::string& e : entries)
            if (auto* item = combo.createTextItem({gui::TextSegment(font, common::paperTextColour(), e)}))
                common::forwardListItemWheel(*item);
        setComboScrollButtonSize(&combo, 7);
        combo.selectItem(0);
    }
    need<gui::CheckBox>(sheet_, "CheckBox_BranchMod_CarSelector_MergeTrims").setChecked(false);
    quiet_ = wasQuiet;
}

CarFilter MegaManager::carFilter(bool factory) {
    std::string texts[3];
    for (int k = 0; k < 3; ++k) {
        auto& combo = need<gui::ComboBox>(sheet_, kFilterCombos[(factory ? 0 : 3) + k]);
        gui::ListItem* item = combo.getSelectedItem();
        // The first entry is every one: no filter.
        if (item && item->getIndex() > 0) texts[k] = need<gui::TextUser>(sheet_, kFilterCombos[(factory ? 0 : 3) + k]).getText();
    }
    return {texts[0], texts[1], texts[2]};
}

// A filter change reloads its list from page 1 with its first vehicle selected.
void MegaManager::carFilterChanged(const std::string& widget) {
    if (districtMode()) {
        // The district's factory list returns to the vehicle picked last while it is listed.
        if (widget.rfind("Combo_FactoryMod_", 0) == 0) {
            if (visible("Panel_MM_ModFactory")) refreshDistrictFactoryCarList();
            return;
        }
        // A district's branch list is refilled on its own page, then starts at its first row.
        if (!visible("Panel_MM_ModBranches")) return;
        refreshDistrictBranchCarList(widget);
        if (!carList_.empty()) need<gui::List>(sheet_, "List_MM_CarSelection_BranchCarSelection").selectItem(1);
        return;
    }
    if (cityId_ < 0) return;
    if (widget.rfind("Combo_FactoryMod_", 0) == 0) {
        if (visible("Panel_MM_ModFactory")) fillFactoryPanel();
    } else if (visible("Panel_MM_ModBranches")) {
        fillBranchPanel();
    }
}

}  // namespace office
