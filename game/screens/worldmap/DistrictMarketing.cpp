// The marketing window of a district: the city window's media, slider, budget and lock over
// every city of the district where the player has a branch. Choosing a medium, the slider,
// the save, the lock and the summed figures are the city window's own operations, told
// apart by the "_District" names of the twin's widgets.
#include <cstdlib>

#include "data/core/GameData.h"
#include "gui/CheckBox.h"
#include "gui/TextBox.h"
#include "gui/TextUser.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "screens/worldmap/WorldMapScreen.h"

namespace worldmap {

using common::guiGuarded;
using common::need;
using common::setText;

namespace {

const char* const kMediaButtons[] = {"Button_Newspapers", "Button_Billboards", "Button_Mags",
                                     "Button_Sports",     "Button_Events",     "Button_Radio",
                                     "Button_TV",         "Button_Internet",   "Button_Misc"};

}  // namespace

void WorldMapScreen::bindDistrictMarketing() {
    gui::Sheet& sh = *sheet_;
    auto click = [&](const std::string& name, std::function<void(const std::string&)> f) {
        guiGuarded([&] {
            need(sh, name).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK,
                                                 [f](const gui::EventArgs& a) { f(a.widget->getName()); });
        });
    };
    auto changed = [&](const std::string& name, std::function<void()> f) {
        guiGuarded([&] { need(sh, name).addKindEventHandler(gui::KIND_EVENT_CHANGED, [f](const gui::EventArgs&) { f(); }); });
    };
    click("Button_DistrictSelection_Marketing", [this](const std::string&) { openDistrictMarketingWindow(); });
    for (const char* b : kMediaButtons) {
        click(std::string(b) + "_District", [this](const std::string& n) { chooseMarketingMedium(n); });
        guiGuarded([&] {
            setText(s_, need(sh, std::string(b) + "_District"), need<gui::TextUser>(sh, b).getText());
        });
    }
    changed("HScrollBar_Market_Numbers_District", [this] {
        if (!settingBars_) marketingSliderScrolled(true);
    });
    click("Button_Market_Numbers_Save_District", [this](const std::string&) { saveMarketingBudget(true); });
    changed("CheckBox_Marketing_LockCity_District", [this] {
        if (!settingBars_) toggleMarketingLock(true);
    });
    guiGuarded([&] {
        need<gui::TextBox>(sh, "TextBox_Market_Numbers_District").setTextInputValidator(common::acceptDecimal);
    });
}

std::vector<int> WorldMapScreen::marketingCities(bool district) {
    if (!district) return {cityId()};
    std::vector<int> cities;
    for (const std::string& id : districtCityIds_)
        if (data_.getBranch(0, id) != 0) cities.push_back(std::atoi(id.c_str()));
    return cities;
}

bool WorldMapScreen::marketingLocked(bool district) {
    if (data_.lockMarketing) return true;  // every city is locked by the game's option
    if (!district) return data_.getmarketinglock(cityId());
    for (int city : marketingCities(true))
        if (!data_.getmarketinglock(city)) return false;
    return true;
}

void WorldMapScreen::openDistrictMarketingWindow() {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        if (districtCityIds_.empty()) return;
        if (data_.noMarketing) {
            errorWindow(s_.getWord(230), 373);
            s_.playSound("Error");
            return;
        }
        if (marketingCities(true).empty()) {
            errorWindow(s_.getWord(13845), 13843);
            s_.playSound("Error");
            return;
        }
        auto& w = need<gui::Window>(sh, "Window_Marketing_District");
        fillMarketingInfo(true);
        // Centred unless the player keeps a layout of the map's windows.
        common::showWindow(w, !customLayout());
        common::pressButton(sh, "Button_Newspapers_District");
    });
}

}  // namespace worldmap
