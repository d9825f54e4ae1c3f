// The world map's hot keys: Alt with a digit picks a map mode, Ctrl with a digit opens the
// picked city's factory and branch windows, Tab, the function keys and End act as on every
// game screen (the screens' kit), and period and comma step through the company's factory
// or branch cities while their window is open.
#include <algorithm>
#include <cstdlib>
#include <list>

#include "data/core/GameData.h"
#include "gui/Window.h"
#include "screens/common/ScreenHotKeys.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "screens/worldmap/ShippingPanel.h"
#include "screens/worldmap/WorldMapScreen.h"

namespace worldmap {

using common::guiGuarded;
using common::need;
using common::pressButton;

namespace {

// OIS key codes the map answers.
enum Key { kDigit1 = 0x02, kDigit0 = 0x0B, kKeyF = 0x21, kComma = 0x33, kPeriod = 0x34 };

// Windows with text entry or selectors: while one is open the keys are its own.
const char* const kBlockingWindows[] = {"Window_Factory", "Window_Branch", "Window_BranchMod_CarSelector",
                                        "Window_SaveGameAs", "Window_FactoryMod_CarSelector",
                                        "Window_BranchMod_CarSelector_District", "Window_Create_Custom_Districts",
                                        "Window_Manage_Custom_Districts", "Window_District_FactoryMod_CarSelector",
                                        "Window_Marketing_District"};

// Alt with the digits 1 to 9: the map mode buttons.
const char* const kMapModeKeys[] = {"Button_MapEconomics",     "Button_MapEconomicsGrowth",
                                    "Button_MapInfrastructure", "Button_MapManufacturing",
                                    "Button_MapManufacturingGrowth", "Button_MapPopulation",
                                    "Button_MapPopulationGrowth", "Button_MapWars", "Button_MapAI"};

// Ctrl with the digits 2 to 9: the facility the city needs, its window and the button pressed
// in it. The panel named is the one the window's opening shows already: pressing its button
// again would close it.
struct FacilityKey {
    bool factory;
    const char* button;
    const char* shownOnOpening;
};
const FacilityKey kFacilityKeys[] = {{true, "Button_Factory_ViewDetails", "Panel_FactorViewDetails"},
                                     {true, "Button_Factory_Upgrade", nullptr},
                                     {true, "Button_Factory_Expand", nullptr},
                                     {true, "Button_Factory_Produce", nullptr},
                                     {false, "Button_Branch_View", "Panel_BranchView"},
                                     {false, "Button_Branch_Resize", nullptr},
                                     {false, "Button_Branch_SetShipping", nullptr},
                                     {false, "Button_Branch_DistributeSelector", nullptr}};

}  // namespace

bool WorldMapScreen::hotKeysAllowed() const {
    return !s_.settings().disableHotkeys && s_.tutorialStep() == -1;
}

bool WorldMapScreen::blockingWindowOpen(bool pressing) const {
    if (!sheet_) return false;
    bool open = false;
    guiGuarded([&] {
        for (const char* w : kBlockingWindows)
            if (need(*sheet_, w).getVisible()) open = true;
        if (pressing && need(*sheet_, "Window_Marketing").getVisible()) open = true;
    });
    return open;
}

bool WorldMapScreen::modifierHotKey(int key, bool ctrl, bool alt) {
    if (!sheet_ || !hotKeysAllowed() || (!ctrl && !alt)) return false;
    const bool digit = key >= kDigit1 && key <= kDigit0;
    if (!digit && !(ctrl && key == kKeyF)) return false;
    const int n = digit ? (key - kDigit1 + 1) % 10 : -1;  // the 0 key comes after 9
    bool taken = false;
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        if (alt && digit) {
            taken = true;
            if (n == 0) {
                shipping_->closeSetDistancePanels();
                pressButton(sh, "Button_UpperPanel_Contracts");
                return;
            }
            // The panel of the mode buttons, shown where the modes' legend can be seen with it.
            gui::Widget& panel = need(sh, "MapPanel");
            panel.show();
            panel.setPosition(panel.getPosition().x, sh.getHeight() - s_.guiScale() * 420);
            pressButton(sh, kMapModeKeys[n - 1]);
            return;
        }
        if (!ctrl) return;
        taken = true;
        if (key == kKeyF) {
            core_->checkFlagImages();
            return;
        }
        if (n == 0) {
            toggleDistrictSelection(kDistrictingHotKey);
            return;
        }
        // These keys work on one city, which the district selection has put aside.
        if (districtModeActive_) {
            errorWindow(s_.getWord(13968));
            return;
        }
        if (n == 1) {
            shipping_->closeSetDistancePanels();
            selectedCity_ = std::to_string(data_.getHQIDFromCompanyID(0));
            showCityInfo();
            return;
        }
        if (selectedCity_.empty()) {
            errorWindow(s_.getWord(13969));
            return;
        }
        const FacilityKey& k = kFacilityKeys[n - 2];
        if (k.factory ? !data_.hasFactory(cityId()) : !data_.hasBranch(cityId())) return;
        shipping_->closeSetDistancePanels();
        auto& window = need(sh, k.factory ? "Window_Factory" : "Window_Branch");
        const bool opened = !window.getVisible();
        if (opened) {
            if (k.factory) openFactoryWindow();
            else openBranchWindow();
        }
        if (opened && k.shownOnOpening && need(sh, k.shownOnOpening).getVisible()) return;
        pressButton(sh, k.button);
    });
    return taken;
}

bool WorldMapScreen::stepFacilityCity(bool forward) {
    if (!sheet_ || facilityCities_.empty()) return false;
    const size_t n = facilityCities_.size();
    if (forward) facilityCityCursor_ = facilityCityCursor_ + 1 >= n ? 0 : facilityCityCursor_ + 1;
    else facilityCityCursor_ = facilityCityCursor_ == 0 || facilityCityCursor_ > n ? n - 1 : facilityCityCursor_ - 1;
    selectedCity_ = facilityCities_[facilityCityCursor_];
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        if (need(sh, "Window_Branch").getVisible() && !factoryWindowActive_) {
            showCityInfo();
            need(sh, "Window_Branch").hide();
            openBranchWindow();
        } else if (need(sh, "Window_Factory").getVisible() && factoryWindowActive_) {
            showCityInfo();
            need(sh, "Window_Factory").hide();
            need(sh, "Win_FactoryAutoProduction").hide();
            openFactoryWindow();
        }
    });
    return true;
}

bool WorldMapScreen::facilityStepKey(int key) { return key == kPeriod || key == kComma; }

void WorldMapScreen::keepFacilityCities(bool factories) {
    std::list<std::string> cities;
    if (factories) data_.fillListOfFactories(0, cities);
    else data_.fillListOfBranches(0, cities, false);
    facilityCities_.assign(cities.begin(), cities.end());
    // The cursor stays where it was when the city is not among them.
    const auto at = std::find(facilityCities_.begin(), facilityCities_.end(), selectedCity_);
    if (at != facilityCities_.end()) facilityCityCursor_ = static_cast<size_t>(at - facilityCities_.begin());
    factoryWindowActive_ = factories;
}

bool WorldMapScreen::functionKeyReleased(int key, bool textLastClicked) {
    if (!sheet_) return false;
    common::ScreenHotKeys keys(common::kHotKeyF3, 13972, 4, customLayout());
    keys.switchTo = [this](const std::string& screen) { requestScreen(screen); };
    keys.notice = [this](const std::string& text) { errorWindow(text); };
    keys.quickSave = [this] { requestQuickSave(); };
    keys.savingNotice = [this] { savingMessage(); };
    keys.keyList = [this] { common::showWindow(need<gui::Window>(*sheet_, "Window_HotKeys"), !customLayout()); };
    keys.gameMenu = [this] { toggleGameMenu(); };
    keys.monthEnd = [this] {
        const int year = data_.getCurrentYear(true);
        if (year >= 2020 && !data_.fewMoreTurns) return "OfficeState";
        return year < 1906 ? "EndTurnState" : "OfficeState";
    };
    bool taken = false;
    guiGuarded([&] { taken = common::releaseHotKey(s_, data_, *sheet_, key, textLastClicked, keys); });
    return taken;
}

}  // namespace worldmap
