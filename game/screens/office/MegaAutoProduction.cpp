// The automatic production panel of the Mega Manager's factory page: which of the player's
// designs the month's automatic production may build in a factory, or in every finished
// factory of a country or district, by marque or by a list of models, and whether it keeps
// to the factory's region. Nothing is stored before Apply.
#include <algorithm>

#include "gui/CheckBox.h"
#include "gui/List.h"
#include "gui/TextUser.h"
#include "screens/menu/ScreenServices.h"
#include "screens/menu/SheetAccess.h"
#include "screens/office/MegaContracts.h"
#include "screens/office/MegaManager.h"
#include "screens/office/MegaManagerRules.h"

namespace office {

using menu::need;

namespace {

const char* const kAvailable = "List_FactoryAutoProduction_AvalableVehicles";
const char* const kLimited = "List_FactoryAutoProduction_LimitedTo";
const char* const kMarque = "CheckBox_FactoryAutoProduction_MarqueLimit";
// Hidden while the factory keeps to its marque: the model list does not apply then.
const char* const kModelWidgets[] = {"Button_FactoryAutoProduction_Add", "Button_FactoryAutoProduction_Remove",
                                     "Button_FactoryAutoProduction_Clear", "Label_FactoryAutoProduction_AvalableVehicles",
                                     "Label_FactoryAutoProduction_LimitedTo", kAvailable, kLimited,
                                     "Label_FactoryAutoProduction_DistrictDifference",
                                     "Label_FactoryAutoProduction_Avalable_Page",
                                     "Button_FactoryAutoProduction_Avalable_PageLeft",
                                     "Button_FactoryAutoProduction_Avalable_PageRight",
                                     "Button_FactoryAutoProduction_ModelRestriction_Help"};

std::string rowText(const CarInfoStruct& c) { return std::to_string(c.YearBuilt) + " " + c.Trim + " " + c.Name; }

// A design the player may limit a factory to: finished, its own, not in development.
bool offered(const CarInfoStruct& c) { return !c.isRebadge && c.RebadgeBuyFromCompID < 0 && !c.isDesigning && c.Completion_Time == 0; }

}  // namespace

bool MegaContracts::districtScope() { return manager_.districtMode(); }

std::vector<int> MegaContracts::scopeFactories() {
    std::vector<int> ids;
    if (districtScope()) {
        for (const auto& [factory, city] : manager_.districtFactories()) ids.push_back(factory);
    } else if (manager_.currentCity() >= 0) {
        ids.push_back(data_.factoryId(manager_.currentCity()));
    }
    return ids;
}

void MegaContracts::fillAutoProduction() {
    menu::guiGuarded([&] {
        auto set = [&](const char* name, const std::string& text, int size = 12) {
            menu::setText(s_, need(sheet_, name), text, size);
        };
        set("Label_FactoryAutoProduction_Header", s_.getWord(5016), 14);
        set("Label_FactoryAutoProduction_Info", s_.getWord(5017));
        set("Label_FactoryAutoProduction_MarqueLimit", s_.getWord(5019));
        set("Label_FactoryAutoProduction_RegionLimit", s_.getWord(2982));
        set("Label_FactoryAutoProduction_AvalableVehicles", s_.getWord(5022));
        set("Label_FactoryAutoProduction_LimitedTo", s_.getWord(5023));
        set("Button_FactoryAutoProduction_Clear", s_.getWord(5021));
        set("Button_FactoryAutoProduction_Apply", s_.getWord(588));
        quiet_ = true;
        need<gui::List>(sheet_, kAvailable).clearItems();
        need<gui::List>(sheet_, kLimited).clearItems();
        quiet_ = false;
        auto& marqueBox = need<gui::CheckBox>(sheet_, kMarque);
        auto& regionBox = need<gui::CheckBox>(sheet_, "CheckBox_FactoryAutoProduction_RegionLimit");
        int marque = 0, region = 0;
        available_ = data_.playerDesigns();
        if (districtScope()) {
            set("Label_FactoryAutoProduction_MarqueRestricted", s_.getWord(5024));
            limited_ = data_.limits(scopeFactories(), marque, region);
            marqueBox.setChecked(marque == 1);
            if (marque == -2) set("Label_FactoryAutoProduction_MarqueLimit", s_.getWord(5026), 10);
        } else {
            set("Label_FactoryAutoProduction_MarqueRestricted",
                s_.formatWord(5018, data_.factoryCreator(manager_.currentCity())));
            const std::vector<int> ids = scopeFactories();
            limited_ = ids.empty() ? std::vector<CarInfoStruct>{} : data_.limits(ids.front(), marque, region);
            need(sheet_, "Label_FactoryAutoProduction_DistrictDifference").hide();
            marqueBox.setChecked(marque != 0);
        }
        regionBox.setChecked(region != 0);
        // Whatever raised the box's change event, the model widgets follow the box; factories
        // of a district whose model lists differ show why their list is empty instead.
        marqueChanged();
        if (districtScope() && marque != 1) {
            const bool models = !limited_.empty();
            need(sheet_, kLimited).setVisible(models);
            need(sheet_, "Label_FactoryAutoProduction_LimitedTo").setVisible(models);
            need(sheet_, "Label_FactoryAutoProduction_DistrictDifference").setVisible(!models);
            if (!models) set("Label_FactoryAutoProduction_DistrictDifference", s_.getWord(5025));
        }
        availablePage_ = 1;
        refreshAutoLists();
        s_.fitTextToWidget(&need(sheet_, "Window_MegaManager"));
    });
}

void MegaContracts::fillAvailablePage() {
    s_.pumpWindowMessage();
    auto& list = need<gui::List>(sheet_, kAvailable);
    quiet_ = true;
    list.clearItems();
    quiet_ = false;
    // A model already limited to is not offered again.
    available_.erase(std::remove_if(available_.begin(), available_.end(),
                                    [&](const CarInfoStruct& a) {
                                        return std::any_of(limited_.begin(), limited_.end(),
                                                           [&](const CarInfoStruct& l) { return l.Car_ID == a.Car_ID; });
                                    }),
                     available_.end());
    int counter = 0;
    for (const CarInfoStruct& c : available_) {
        if (!offered(c)) continue;
        if (counter >= kRowsPerPage * (availablePage_ - 1) && counter < kRowsPerPage * availablePage_)
            if (auto* item = list.createTextItem(
                    {gui::TextSegment(s_.getFontName(2, 10), gui::ColourValue::White, rowText(c))}))
                menu::forwardListItemWheel(*item);
        ++counter;
    }
    menu::setFittedText(s_, need(sheet_, "Label_FactoryAutoProduction_Avalable_Page"),
                        s_.formatWord(13812, availablePage_, availablePages_));
}

void MegaContracts::fillLimitedList() {
    auto& list = need<gui::List>(sheet_, kLimited);
    quiet_ = true;
    list.clearItems();
    quiet_ = false;
    for (const CarInfoStruct& c : limited_)
        if (auto* item = list.createTextItem({gui::TextSegment(s_.getFontName(2, 10), gui::ColourValue::White, rowText(c))}))
            menu::forwardListItemWheel(*item);
    s_.pumpWindowMessage();
    if (limited_.empty())
        list.createTextItem({gui::TextSegment(s_.getFontName(2, 10), gui::ColourValue::White, s_.getWord(3590))});
}

// The page count follows the entries (an exact multiple of 40 has an empty last page) and
// the page stays within it.
void MegaContracts::refreshAutoLists() {
    availablePages_ = static_cast<int>(available_.size()) / kRowsPerPage + 1;
    fillAvailablePage();
    availablePages_ = static_cast<int>(available_.size()) / kRowsPerPage + 1;
    if (availablePages_ < availablePage_) availablePage_ = availablePages_;
    fillAvailablePage();
    fillLimitedList();
}

void MegaContracts::marqueChanged() {
    const bool byMarque = need<gui::CheckBox>(sheet_, kMarque).getChecked();
    for (const char* w : kModelWidgets) {
        if (!byMarque && std::string(w) == "Label_FactoryAutoProduction_DistrictDifference") continue;
        need(sheet_, w).setVisible(!byMarque);
    }
}

void MegaContracts::autoControl(const std::string& w) {
    if (w == kMarque) return marqueChanged();
    if (w == "Button_FactoryAutoProduction_Avalable_PageRight" || w == "Button_FactoryAutoProduction_Avalable_PageLeft") {
        availablePage_ = std::clamp(availablePage_ + (w.find("Right") != std::string::npos ? 1 : -1), 1, availablePages_);
        return fillAvailablePage();
    }
    if (w == "Button_FactoryAutoProduction_Add") {
        auto selection = need<gui::List>(sheet_, kAvailable).getSelection();
        if (selection.empty()) return s_.playSound("Error");
        const int wanted = kRowsPerPage * (availablePage_ - 1) + selection.front()->getIndex();
        int counter = 0;
        for (auto it = available_.begin(); it != available_.end(); ++it) {
            if (!offered(*it)) continue;
            if (counter++ != wanted) continue;
            limited_.push_back(*it);
            available_.erase(it);
            break;
        }
        return refreshAutoLists();
    }
    if (w == "Button_FactoryAutoProduction_Remove") {
        auto selection = need<gui::List>(sheet_, kLimited).getSelection();
        if (selection.empty()) return s_.playSound("Error");
        const size_t at = static_cast<size_t>(selection.front()->getIndex());
        if (at < limited_.size()) {
            available_.push_back(limited_[at]);
            limited_.erase(limited_.begin() + static_cast<std::ptrdiff_t>(at));
        }
        return refreshAutoLists();
    }
    if (w == "Button_FactoryAutoProduction_Clear") {
        available_ = data_.playerDesigns();
        limited_.clear();
        return refreshAutoLists();
    }
    if (w == "Button_FactoryAutoProduction_Apply") {
        const int region = need<gui::CheckBox>(sheet_, "CheckBox_FactoryAutoProduction_RegionLimit").getChecked() ? 1 : 0;
        const bool byMarque = need<gui::CheckBox>(sheet_, kMarque).getChecked();
        std::string models = "0";
        if (!byMarque)
            for (const CarInfoStruct& c : limited_) models += "," + std::to_string(c.Car_ID);
        const std::vector<int> factories = scopeFactories();
        bool stored = !factories.empty();
        for (int factory : factories) stored = data_.setLimits(factory, byMarque ? 1 : 0, region, models) && stored;
        if (factories.empty()) return;
        if (!stored) return contractError(31016);
        s_.playSound("Success");
    }
}

}  // namespace office
