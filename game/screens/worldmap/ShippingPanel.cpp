// How far branches ship: the set-distance panel over the map and the shipping panels of the
// city and district branch windows.
#include "screens/worldmap/ShippingPanel.h"

#include <algorithm>
#include <cstdlib>

#include "base/Log.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/ListItem.h"
#include "gui/ScrollBar.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "screens/mapview/CityQueries.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "screens/mapview/WorldMapRules.h"
#include "screens/worldmap/DistrictBranchWindow.h"
#include "screens/worldmap/WorldMapScreen.h"

namespace worldmap {

using common::guiGuarded;
using common::need;
using common::setText;

namespace {

// Turns slider positions into shipping distances in kilometres, colours the map's city markers by
// them and stores them for one city's branch or for a district's branches. bind() sends the
// widgets' names to handlers that choose the action by name. The set-distance panel and the city's
// branch panel share the slider HScrollBar_SDP_ShipDist, so the distance tried out over the map is
// the one the city's set button stores. They also share pickedCarId, which is -1 when a branch
// rather than a vehicle is being set. Colouring replaces the markers' own materials, so leaving
// the panel has to put them back.
const int kLongestReach = 20005;  // the slider's far right
const gui::ColourValue kDistrictGreen(0, 1, 0, 1);

std::string grouped(std::int64_t v) { return addThousandsSeparators(longLongToString(v)); }

}  // namespace

// Position 0 gives 1, 0.5 gives 10003 and 1 gives 20005, the same as kLongestReach. Automatic
// production ignores the slider and uses 25000, beyond its far right.
int shippingReach(float position, bool autoProduce) {
    if (autoProduce) return 25000;
    return static_cast<int>(position * 20004 + 1);
}

// The way back from a distance to a position, with span not zero. 5000 over 20005 gives about
// 0.24994, which shippingReach() turns into 5000.75 and cuts to 5000. Distances outside 0 to span
// stop at the ends.
float shippingSliderFor(double km, double span) { return std::clamp(static_cast<float>(km / span), 0.0f, 1.0f); }

// Cuts the fraction off rather than rounding: 100 km gives 62 miles and 1 km gives 0.
int milesOf(int km) { return static_cast<int>(km * 0.621371); }

ShippingPanel::ShippingPanel(WorldMapScreen& screen) : m_(screen) {}

void ShippingPanel::bind() {
    gui::Sheet& sh = *m_.sheet_;
    ScreenServices& s = m_.s_;
    // Passes on the name of the widget that raised the event, so several buttons can share one
    // handler that tells them apart by name.
    auto on = [&](const char* name, int event, std::function<void(const std::string&)> f) {
        guiGuarded([&] {
            need(sh, name).addWidgetEventHandler(event, [f](const gui::EventArgs& a) { f(a.widget->getName()); });
        });
    };
    // Passes no name, so each slider's closure below spells out the name its handler compares
    // with.
    auto changed = [&](const char* name, std::function<void()> f) {
        guiGuarded([&] { need(sh, name).addKindEventHandler(gui::KIND_EVENT_CHANGED, [f](const gui::EventArgs&) { f(); }); });
    };
    const int click = gui::WIDGET_EVENT_MOUSE_CLICK;
    for (const char* b : {"Button_FactoryMod_SetDistance", "Button_BranchShipping_AdjustDistance", "Button_SDP_Return",
                          "Button_SDP_Branch_Return"})
        on(b, click, [this](const std::string& n) { handleSetDistancePanel(n); });
    // The same handler as the buttons above, so the string must match the one it tests for
    // exactly.
    changed("HScrollBar_SDP_ShipDist", [this] { handleSetDistancePanel("HScrollBar_SDP_ShipDist"); });
    for (const char* b : {"Button_Branch_SetShipping", "Button_BranchShipping_SetShipping"})
        on(b, click, [this](const std::string& n) { handleBranchShipping(n); });
    for (const char* b : {"Button_Branch_SetShipping_District", "Button_BranchShipping_AdjustDistance_District",
                          "Button_BranchShipping_SetShipping_District"})
        on(b, click, [this](const std::string& n) { handleDistrictBranchShipping(n); });
    changed("HScrollBar_BranchShipping_SetShippingDistance_District",
            [this] { handleDistrictBranchShipping("HScrollBar_BranchShipping_SetShippingDistance_District"); });
    for (const char* b : {"Button_ModBranch_SetShippingDistance_Warning", "Button_ModBranch_SetShippingDistrict_Warning",
                          "Button_BranchShipping_SetShippingDistance_Warning",
                          "Button_BranchShipping_SetShippingDistrict_Warning"})
        on(b, click, [this](const std::string& n) { showShippingWarning(n); });

    guiGuarded([&] {
        // These captions explain the marker colours that colourByReach() sets, so a change to its
        // colours needs one here.
        const std::pair<const char*, int> captions[] = {
            {"Label_SDP_Legend_Green", 32303},
            {"Label_SDP_Legend_Orange", 32304},
            {"Label_SDP_Legend_Red", 32305},
        };
        for (const auto& [name, word] : captions) setText(s, need(sh, name), s.getWord(word));
    });
}

// Reads the slider anew on each call; no distance is kept in the class. With automatic production
// on, the result is 25000 wherever the slider stands.
int ShippingPanel::reach(const char* slider) const {
    return shippingReach(need<gui::ScrollBar>(*m_.sheet_, slider).getPercentage(), m_.data_.autoProduce);
}

// Either of the two panels being visible counts as open, and a missing one counts as closed.
// Without a sheet the answer is false, so closeSetDistancePanels() may be called before there is
// one.
bool ShippingPanel::setDistancePanelOpen() const {
    if (!m_.sheet_) return false;
    gui::Widget* panel = m_.sheet_->findWidget("SetDistancePanel", false);
    gui::Widget* info = m_.sheet_->findWidget("SetDistancePanelInfo", false);
    return (panel && panel->getVisible()) || (info && info->getVisible());
}

// Three cases, each told by widget name: a button that opens the panel, the slider, and a button
// that returns. Any other name does nothing.
void ShippingPanel::handleSetDistancePanel(const std::string& widget) {
    guiGuarded([&] {
        gui::Sheet& sh = *m_.sheet_;
        ScreenServices& s = m_.s_;
        GameData& d = m_.data_;
        auto& panel = need(sh, "SetDistancePanel");
        if (widget == "Button_FactoryMod_SetDistance" || widget == "Button_BranchShipping_AdjustDistance") {
            // The panel serves a vehicle or a whole branch. For a branch the sales figures, lock
            // and highest price are hidden, and the other return button takes the place of the
            // vehicle's.
            const bool vehicle = widget == "Button_FactoryMod_SetDistance";
            panel.show();
            for (const char* w : {"SetDistancePanelInfo", "Button_SDP_Return", "Label_GearBox_SDP_Lock", "CheckBox_SDP_Lock",
                                  "Button_SDP_Lock_Help", "Label_SDP_HighestPrice"})
                need(sh, w).setVisible(vehicle);
            need(sh, "Button_SDP_Branch_Return").setVisible(!vehicle);
            // Clears the windows away so the map can be seen. The return buttons bring back the
            // city and branch windows, and the car selector too for a vehicle.
            for (const char* w : {"Window_Factory", "Win_FactoryAutoProduction", "Window_Branch", "Window_CityInfo",
                                  "Window_FactoryMod_CarSelector", "Window_BranchMod_CarSelector"})
                need(sh, w).hide();
            // Needed on opening too, since the markers would otherwise keep their usual look until
            // the slider moves.
            colourByReach();
            return;
        }
        if (widget == "HScrollBar_SDP_ShipDist") {
            // The slider also moves while the panel is hidden, when handleBranchShipping() sets it
            // to the stored distance. The markers must not be coloured then, as there is no open
            // panel whose closing would restore them.
            if (!panel.getVisible()) return;
            const int r = reach("HScrollBar_SDP_ShipDist");
            // The area figure belongs to a vehicle; for a branch only the markers follow the
            // slider.
            if (pickedCarId >= 0) {
                auto& area = need(sh, "Label_SetDistancePanelInfo_ShippingAreaVal");
                setText(s, area, s.formatWord(3444, grouped(d.estimateProductionAndReserveInRange(pickedCarId, m_.selectedCity_, r))));
                s.fitTextToWidget(&area);
            }
            colourByReach();
            return;
        }
        if (widget == "Button_SDP_Return" || widget == "Button_SDP_Branch_Return") {
            panel.hide();
            need(sh, "SetDistancePanelInfo").hide();
            need(sh, "Window_CityInfo").show();
            need(sh, "Window_Branch").show();
            if (widget == "Button_SDP_Return") {
                auto& selector = need<gui::Window>(sh, "Window_BranchMod_CarSelector");
                selector.show();
                selector.bringToFront();
            }
            // Puts back the materials that colourByReach() replaced before the screen refreshes
            // its markers.
            resetCityMarkers();
            m_.refreshCityMarkers();
        }
    });
}

// Colours the markers of the cities in the distance map in one pass and, for a picked vehicle,
// finds the city in reach that costs most to ship to.
void ShippingPanel::colourByReach() {
    GameData& d = m_.data_;
    ScreenServices& s = m_.s_;
    const int r = reach("HScrollBar_SDP_ShipDist");
    const int city = m_.cityId();
    std::int64_t highest = 0;
    std::string highestCity;
    // Nearest first: of equal carriage costs the nearest city's stays.
    for (const auto& [distance, id] : d.distanceMap(city)) {
        // A city exactly at the reach is inside it. With a reach of 5000, one at 5000 turns green,
        // while one at 5001 turns orange if it has a factory of the player's lookup and red if
        // not.
        if (distance > r) {
            const bool factory = d.getFactory(std::to_string(id)) >= 1;
            m_.markers_.setMarkerMaterial(id, factory ? "map_orange_city" : "map_red_city");
            continue;
        }
        m_.markers_.setMarkerMaterial(id, "map_green_city");
        // Without a vehicle there is no carriage cost to compare. The price label then gets its
        // plain text, and it is hidden in the branch's form of the panel anyway.
        if (pickedCarId < 0) continue;
        const std::int64_t carriage = d.estimatedTransportForVehicle(pickedCarId, city, true, std::to_string(id));
        if (carriage > highest) {
            highest = carriage;
            highestCity = d.getCityNameFromID(id) + ", " + d.getCityCountryFromID(id);
        }
    }
    auto& label = need(*m_.sheet_, "Label_SDP_HighestPrice");
    // highest stays 0 when no vehicle is picked or no city in reach has a cost above zero; the
    // text without a city is used then.
    setText(s, label, highest > 0 ? s.formatWord(10943, highestCity, grouped(highest)) : s.getWord(14890));
    s.fitTextToWidget(&label);
}

// Gives the markers the material the map has for the current year. With individual textures the
// city's id is added to the name, so id 12 gets the texture name followed by "12"; otherwise they
// share one. Without a map or a matching change the markers are left as they are.
void ShippingPanel::resetCityMarkers() {
    const MapInfo* map = m_.s_.gameServices().selectedMap();
    const MapChange* change = map ? mapview::chooseMapChange(*map, m_.data_.getCurrentYear(true)) : nullptr;
    if (!change) return;
    // The save's cities, not 1..n: a gap in the ids has no marker to ask for.
    for (const auto& [id, at] : mapview::getCityCoordinateMap(m_.data_))
        m_.markers_.setMarkerMaterial(id, change->individualTextures ? change->cityTexture + std::to_string(id)
                                                                     : change->cityTexture);
}

// For closing from outside the panel: unlike the return buttons it brings no windows back. The
// early return avoids resetting the markers when nothing was open.
void ShippingPanel::closeSetDistancePanels() {
    if (!setDistancePanelOpen()) return;
    guiGuarded([&] {
        need(*m_.sheet_, "SetDistancePanel").hide();
        need(*m_.sheet_, "SetDistancePanelInfo").hide();
    });
    resetCityMarkers();
    m_.refreshCityMarkers();
}

// Remembers the vehicle, which makes colourByReach() work out carriage costs and the slider
// refresh the area figure. The three figures come from the caller; moving the slider later
// replaces the first one only.
void ShippingPanel::vehiclePicked(int carId, std::int64_t inRange, std::int64_t sales, std::int64_t lost) {
    pickedCarId = carId;
    guiGuarded([&] {
        gui::Sheet& sh = *m_.sheet_;
        ScreenServices& s = m_.s_;
        const std::pair<const char*, std::int64_t> figures[] = {{"Label_SetDistancePanelInfo_ShippingAreaVal", inRange},
                                                                {"Label_SetDistancePanelInfo_SaleVal", sales},
                                                                {"Label_SetDistancePanelInfo_LostSalesVal", lost}};
        for (const auto& [label, value] : figures) setText(s, need(sh, label), s.formatWord(3444, grouped(value)));
        s.fitTextToWidget(&need(sh, "SetDistancePanelInfo"));
    });
}

void ShippingPanel::handleBranchShipping(const std::string& widget) {
    guiGuarded([&] {
        gui::Sheet& sh = *m_.sheet_;
        ScreenServices& s = m_.s_;
        GameData& d = m_.data_;
        // Looked up again on each call, so both buttons act on the city selected at that moment.
        const std::int64_t branch = d.getBranch(0, m_.selectedCity_);
        // Shows a message in place of the branch's panels. It returns nothing, so "return
        // refuse(...)" below also ends the handler.
        auto refuse = [&](int word) {
            m_.hidePanelGroup(1);
            setText(s, need(sh, "Label_Branch_NoBuildFactory_Message"), s.getWord(word));
            need(sh, "Panel_BranchNoBuild").show();
            s.fitTextToWidget(&need(sh, "Label_Branch_NoBuildFactory_Message"));
        };
        if (widget == "Button_Branch_SetShipping") {
            m_.hidePanelGroup(1);
            // The distance set from here is the branch's own, so the vehicle picked earlier must
            // not bring its costs and area figure into the set-distance panel.
            pickedCarId = -1;
            need(sh, "Window_BranchMod_CarSelector").hide();
            // With automatic production reach() gives a fixed distance, so there is nothing for
            // the player to set.
            if (d.autoProduce) return refuse(14906);
            need(sh, "Panel_BranchShipping").show();
            const int distance = d.getBranchShippingDistance(branch);
            // Loads the stored distance into the shared slider, since the set button further down
            // stores whatever the slider says.
            need<gui::ScrollBar>(sh, "HScrollBar_SDP_ShipDist").setPercentage(shippingSliderFor(distance));
            std::string district;
            // Called for the district name it writes into its second argument; the check box below
            // asks for the inherit setting separately.
            d.getBranchInheritShippingDistrict({static_cast<int>(branch)}, district);
            auto& current = need(sh, "Label_BranchShipping_CurrentShippingDistance");
            auto& note = need(sh, "Label_BranchShipping_CurrentShippingDistanceSubnote");
            // A branch tied to a district shows the district's name in green instead of a
            // distance.
            if (!district.empty()) {
                setText(s, current, s.formatWord(14490, district), 14, kDistrictGreen);
                setText(s, note, s.formatWord(14914, district), 10, kDistrictGreen);
            } else {
                setText(s, current, s.formatWord(14913, distance, milesOf(distance)), 14);
                // Emptied so that the note of a branch looked at before, with its district, does
                // not stay.
                setText(s, note, "");
            }
            s.fitTextToWidget(&current);
            s.fitTextToWidget(&note);
            need<gui::CheckBox>(sh, "CheckBox_BranchShipping_Inherit").setChecked(d.getBranchInheritShipping(branch));
            return;
        }
        if (widget != "Button_BranchShipping_SetShipping") return;
        // Taken from the set-distance panel's slider even though that panel may be closed: it
        // holds the stored distance or the one the player last set there.
        const int r = reach("HScrollBar_SDP_ShipDist");
        const int inherit = need<gui::CheckBox>(sh, "CheckBox_BranchShipping_Inherit").getChecked() ? 1 : 0;
        // Shipping settings move no money or stock: each write stands on its own, and one
        // that fails is told.
        const bool distanceStored = d.setBranchShippingDistance(branch, r);
        const bool inheritStored = d.setBranchInheritShipping(branch, inherit, "", "");
        if (!distanceStored || !inheritStored) {
            m_.errorWindow(s.getWord(27055));
            s.playSound("Error");
            return;
        }
        m_.logAction(0, s.getWord(17119), "", "whiteCheck.png");
        // Reached only when both writes succeeded; after a failure the panel stays as it is under
        // the error window.
        m_.showBranchView();
        s.playSound("Success");
    });
}

// Returns the chosen district's cities and writes its name to name. An empty name is the sign that
// nothing was chosen, so callers should test that and not the returned text.
std::string ShippingPanel::districtList(bool premade, std::string& name) const {
    auto& combo = need<gui::ComboBox>(*m_.sheet_, premade ? "Combo_BranchShipping_SetShippingDistrict_Premade_District"
                                                          : "Combo_BranchShipping_SetShippingDistrict_Custom_District");
    gui::ListItem* item = combo.getSelectedItem();
    // A list with nothing selected is treated like one on its placeholder.
    const int index = item ? item->getIndex() : 0;
    name.clear();
    // Entry 0 is the placeholder of both lists; a choice is found again by its name.
    if (index <= 0) return "";
    const std::string chosen = dynamic_cast<gui::TextUser&>(*item).getText();
    for (const auto& entry : premade ? m_.premadeDistricts_ : m_.customDistricts_)
        if (entry.first == chosen) {
            name = entry.first;
            return entry.second;
        }
    // The chosen text is not among the districts; name is still empty, so this reads as no choice.
    return "";
}

// Writes one distance and the inherit box's state to each branch in the district's cities. The
// district itself is written only with withDistrict. A district without branches writes nothing
// and returns true.
bool ShippingPanel::storeForDistrict(const std::string& name, const std::string& cities, int lock,
                                     bool withDistrict, int distance) {
    GameData& d = m_.data_;
    const int inherit = need<gui::CheckBox>(*m_.sheet_, "CheckBox_BranchShipping_Inherit_District").getChecked() ? 1 : 0;
    std::vector<std::int64_t> branches;
    // A result of 0 means the city has no branch, and the city is skipped.
    for (const std::string& city : m_.districtCityIds_)
        if (const std::int64_t b = d.getBranch(0, city)) branches.push_back(b);
    // Shipping settings move no money or stock: every branch takes each write on its own, one
    // that fails leaves the others stored, and the failure is told.
    bool stored = true;
    for (std::int64_t b : branches) {
        if (!d.setBranchShippingDistance(b, distance)) stored = false;
        // With withDistrict false the call is not made at all, so the stored lock and district
        // list are not touched by it.
        if (withDistrict && !d.setBranchShippingDistricts(b, lock, name, cities)) stored = false;
        if (!d.setBranchInheritShipping(b, inherit, name, cities)) stored = false;
    }
    // One message after the loop, however many writes failed.
    if (!stored) {
        m_.errorWindow(m_.s_.getWord(27055));
        m_.s_.playSound("Error");
    }
    return stored;
}

// Handles the slider and three buttons of the district window. It also calls itself with the
// slider's name to write the label, and fires the opening button's click after a successful write.
void ShippingPanel::handleDistrictBranchShipping(const std::string& widget) {
    guiGuarded([&] {
        gui::Sheet& sh = *m_.sheet_;
        ScreenServices& s = m_.s_;
        GameData& d = m_.data_;
        auto& slider = need<gui::ScrollBar>(sh, "HScrollBar_BranchShipping_SetShippingDistance_District");
        if (widget == "HScrollBar_BranchShipping_SetShippingDistance_District") {
            const int r = reach("HScrollBar_BranchShipping_SetShippingDistance_District");
            auto& label = need(sh, "Label_BranchShipping_CurrentShippingDistance_District");
            setText(s, label, s.formatWord(14897, r, milesOf(r)), 16);
            s.fitTextToWidget(&label);
            return;
        }
        if (widget == "Button_Branch_SetShipping_District") {
            m_.districtBranchWindow_->hidePanels();
            pickedCarId = -1;
            // This window may be absent, so it is looked up and tested before it is hidden.
            if (gui::Widget* selector = sh.findWidget("Window_BranchMod_CarSelector_District", false)) selector->hide();
            if (d.autoProduce) {
                auto& message = need(sh, "Label_Branch_NoBuildFactory_Message_District");
                setText(s, message, s.getWord(14906));
                need(sh, "Panel_BranchNoBuild_District").show();
                s.fitTextToWidget(&message);
                return;
            }
            need(sh, "Panel_BranchShipping_District").show();
            std::vector<int> branches;
            double total = 0;
            int counted = 0;
            for (const std::string& city : m_.districtCityIds_) {
                const std::int64_t b = d.getBranch(0, city);
                if (b == 0) continue;
                branches.push_back(static_cast<int>(b));
                // A distance of 0 is left out of the average, though its branch stays in the list
                // for the inherit question below. Distances 0, 1000 and 3000 give 4000 / 2 = 2000.
                if (const int km = d.getBranchShippingDistance(b)) total += km, ++counted;
            }
            // Without any distance to average the slider goes to its far left, and there is no
            // division by zero.
            slider.setPercentage(shippingSliderFor(counted ? total / counted : 0, 20005));
            // Writes the distance label directly, so it is right whether or not setting the slider
            // raised a change event.
            handleDistrictBranchShipping("HScrollBar_BranchShipping_SetShippingDistance_District");
            // Both lists go back to their placeholder, so a district chosen the last time is not
            // stored by the next press.
            need<gui::ComboBox>(sh, "Combo_BranchShipping_SetShippingDistrict_Premade_District").selectItem(0);
            need<gui::ComboBox>(sh, "Combo_BranchShipping_SetShippingDistrict_Custom_District").selectItem(0);
            std::string district;
            need<gui::CheckBox>(sh, "CheckBox_BranchShipping_Inherit_District")
                .setChecked(d.getBranchInheritShippingDistrict(branches, district));
            // district was filled by the call inside setChecked() just above, so this has to come
            // after it.
            auto& lock = need(sh, "Label_BranchShipping_Inherit_CurrentLock");
            setText(s, lock, district.empty() ? std::string() : s.formatWord(14490, district), 14, kDistrictGreen);
            s.fitTextToWidget(&lock);
            s.fitTextToWidget(&need(sh, "Window_Branch_District"));
            return;
        }
        bool stored = false;
        // Stores the distance without writing a lock or district list.
        if (widget == "Button_BranchShipping_AdjustDistance_District") {
            stored = storeForDistrict("", "", 0, false, reach("HScrollBar_BranchShipping_SetShippingDistance_District"));
        } else if (widget == "Button_BranchShipping_SetShipping_District") {
            std::string name;
            std::string cities = districtList(true, name);
            // The premade list goes first; the custom one is read only when no premade district is
            // chosen. With neither chosen, an empty district and lock 0 are written together with
            // the slider's distance.
            if (name.empty()) cities = districtList(false, name);
            // A chosen district ships from its own cities at the slider's longest reach.
            stored = name.empty() ? storeForDistrict("", "", 0, true,
                                                     reach("HScrollBar_BranchShipping_SetShippingDistance_District"))
                                  : storeForDistrict(name, cities, 1, true, kLongestReach);
        } else {
            return;
        }
        // storeForDistrict() has already told the player of the failure.
        if (!stored) return;
        s.playSound("Success");
        // Comes back into this handler as if the player had opened the panel, so that it shows the
        // values now stored.
        need(sh, "Button_Branch_SetShipping_District").fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
    });
}

// The four help buttons share one tutorial window and differ only in the word they show.
void ShippingPanel::showShippingWarning(const std::string& widget) {
    guiGuarded([&] {
        gui::Sheet& sh = *m_.sheet_;
        ScreenServices& s = m_.s_;
        const std::pair<const char*, int> words[] = {{"Button_BranchShipping_SetShippingDistance_Warning", 14893},
                                                     {"Button_BranchShipping_SetShippingDistrict_Warning", 14894},
                                                     {"Button_ModBranch_SetShippingDistance_Warning", 14899},
                                                     {"Button_ModBranch_SetShippingDistrict_Warning", 14900}};
        auto& window = need<gui::Window>(sh, "Window_TutorialNormal");
        for (const auto& [button, word] : words) {
            // A button not in the table shows nothing; the names here must match those wired in
            // bind().
            if (widget != button) continue;
            setText(s, need(sh, "Label_TutorialStuff_TutorialNormalText"), s.getWord(word), 14);
            common::showWindow(window, true);
        }
        s.fitTextToWidget(&window);
    });
}

}  // namespace worldmap
