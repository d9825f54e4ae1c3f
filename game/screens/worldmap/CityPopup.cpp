// The city popup that follows the pointer over the map: the hovered city's name, people
// and income per head, and what the company runs there (factory lines or months left,
// the vehicles its branch offers). The upper panel names the hovered city.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "screens/worldmap/WorldMapScreen.h"

namespace worldmap {

using common::guiGuarded;
using common::need;
using common::setText;

namespace {

// While one of these is open the pointer works in it, so the map shows no popup.
const char* const kPopupBlockingWindows[] = {"Window_Factory",        "Window_Marketing",
                                             "Window_Branch",         "Window_ViewComp",
                                             "Win_DistrictSelection", "Window_Manage_Custom_Districts",
                                             "Window_Create_Custom_Districts"};

constexpr int kIdleStateName = 412;
constexpr int kPerCapita = 12513, kFactoryBuilding = 1411, kFactoryLines = 1412, kBranchOffers = 1415,
              kNoFactory = 1416, kNoBranch = 1417;

}  // namespace

bool WorldMapScreen::cityPopupAllowed() const {
    if (!sheet_) return false;
    bool allowed = true;
    guiGuarded([&] {
        for (const char* w : kPopupBlockingWindows)
            if (need(*sheet_, w).getVisible()) allowed = false;
    });
    return allowed;
}

bool WorldMapScreen::passesToMap(const gui::Widget* underPointer) const {
    if (!underPointer) return true;
    if (!sheet_) return false;
    const gui::Widget* popup = sheet_->findWidget("Window_CityPopup");
    return popup && (underPointer == popup || underPointer->isDescendantOf(popup));
}

bool WorldMapScreen::hoverCounts(const gui::Widget* underPointer) {
    if (!sheet_) return false;
    if (cityPopupAllowed() && passesToMap(underPointer)) return pointerOverMap_;
    guiGuarded([&] { need(*sheet_, "Window_CityPopup").hide(); });
    return false;
}

void WorldMapScreen::hoverCity(const std::string& cityId, float x, float y) {
    if (!sheet_) return;
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        auto& popup = need<gui::Window>(sh, "Window_CityPopup");
        // Every move reads the city again, so the figures follow a change made while the
        // pointer rests on its marker.
        gui::Widget& state = need(sh, "Label_UpperPannel_StateName");
        if (cityId.empty()) {
            common::setFittedText(s_, state, s_.getWord(kIdleStateName));
            popup.hide();
            return;
        }
        const int id = std::atoi(cityId.c_str());
        const std::string name = data_.getCityNameFromID(id);
        const std::string country = data_.getCityCountryFromID(id);
        // A city without name and country leaves the panel empty rather than showing ", ".
        const std::string place = name.empty() && country.empty() ? std::string() : name + ", " + country;
        // Long names ("Manchester, United Kingdom") take the smaller font to fit the panel.
        setText(s_, state, place, place.size() > 22 ? 12 : 16);
        s_.fitTextToWidget(&state);
        const gui::ColourValue& black = gui::ColourValue::Black;
        common::setFittedText(s_, need(sh, "Label_Popup_CityName"), name, 12, black);
        common::setFittedText(s_, need(sh, "Label_Popup_CityPopulation"),
                            s_.getWord(2275) + " " +
                                addThousandsSeparators(std::to_string(static_cast<std::int32_t>(data_.getCityPopulation(id)))),
                            12, black);
        common::setFittedText(s_, need(sh, "Label_Popup_CityPerCapita"),
                            s_.formatWord(kPerCapita, addThousandsSeparators(std::to_string(data_.getCityCapita(id)))), 12, black);

        const bool factory = data_.hasFactory(id), branch = data_.hasBranch(id);
        // A city where the company has nothing keeps the popup as it was.
        if (!factory && !branch) return;
        int offers = 0, production = 0, capacity = 0;
        data_.popupInfo(id, offers, production, capacity);
        popup.show();
        popup.bringToFront();
        popup.setPosition(x, y);
        const std::string factoryLine = !factory       ? s_.getWord(kNoFactory)
                                        : capacity == -1 ? s_.formatWord(kFactoryBuilding, production)
                                                         : s_.formatWord(kFactoryLines, production, capacity);
        const std::string branchLine = branch ? s_.formatWord(kBranchOffers, offers) : s_.getWord(kNoBranch);
        common::setFittedText(s_, need(sh, "Label_Popup_FactoriesLines"), factoryLine, 12, black);
        common::setFittedText(s_, need(sh, "Label_Popup_BranchLines"), branchLine, 12, black);
    });
}

}  // namespace worldmap
