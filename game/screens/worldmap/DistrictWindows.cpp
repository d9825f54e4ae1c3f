// Districts: the selection window (the whole world, a region, a country or one of the
// player's own districts) with the district information window, and building factories and
// branches in every city of the district that has none.
#include <algorithm>
#include <cstdlib>

#include "app/GuiTextFitting.h"
#include "base/Log.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "gui/Button.h"
#include "gui/Image.h"
#include "gui/List.h"
#include "gui/ListItem.h"
#include "gui/TextUser.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "screens/mapview/WorldMapRules.h"
#include "screens/worldmap/DistrictBranchWindow.h"
#include "screens/worldmap/DistrictFactoryWindow.h"
#include "screens/worldmap/ShippingPanel.h"
#include "screens/worldmap/WorldMapScreen.h"

namespace worldmap {

using common::guiGuarded;
using common::need;
using common::setText;

namespace {

// The combos the district lists fill (their drop-down heights are the sheet's).
struct DistrictCombo {
    const char* name;
    // Picks the source list: true fills the combo from premadeDistricts_ (countries and
    // continents), false from customDistricts_.
    bool premade;
    int visibleRows;  // of its drop-down list
};
// fillDistrictCombos matches these names by substring, and toggleDistrictSelection empties every
// combo listed here, so a new district combo needs a row in this table to be filled and cleared
// with the others.
const DistrictCombo kDistrictCombos[] = {
    {"Combo_DistrictSelection_Country", true, 19},
    {"Combo_ModBranch_SetShippingDistrict_Premade_District", true, 7},
    {"Combo_BranchShipping_SetShippingDistrict_Premade_District", true, 7},
    {"Combo_DistrictSelection_District", false, 19},
    {"Combo_Manage_Custom_Districts_Districts", false, 19},
    {"Combo_ModBranch_SetShippingDistrict_Custom_District", false, 7},
    {"Combo_BranchShipping_SetShippingDistrict_Custom_District", false, 7},
};

// Both arrows point right while the branch and factory list is shut, so code that hides that
// window for both of them also resets the two images.
const char* const kExpandButtons[] = {"Button_DistrictInfo_Branches_Expand", "Button_DistrictInfo_Factory_Expand"};

// Gives -1 when nothing is selected. Callers test for more than 0, which rules out both that case
// and the placeholder in row 0.
int selectedIndex(gui::ComboBox& combo) {
    gui::ListItem* item = combo.getSelectedItem();
    return item ? item->getIndex() : -1;
}

// A cities text split at its commas (quotes dropped); an empty entry is no city.
std::vector<std::string> splitCities(const std::string& text) {
    // Quotes are dropped wherever they stand, but blanks are kept as part of an id. For example
    // "12","7",, gives the two ids 12 and 7, because the empty pieces are skipped.
    std::vector<std::string> ids;
    std::string id;
    // The added comma closes the last entry, which would otherwise be lost when the text does not
    // end in a comma.
    for (char c : text + ",") {
        if (c != ',') {
            if (c != '"') id += c;
            continue;
        }
        if (!id.empty()) ids.push_back(id);
        id.clear();
    }
    return ids;
}

}  // namespace

// Returns null for an index outside the list. The pointer leads into the list itself, so it holds
// only until that list is cleared or loaded again.
const std::pair<std::string, std::string>* WorldMapScreen::districtEntry(
    const std::vector<std::pair<std::string, std::string>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(index)];
}

// Fills the combos of the wanted kinds from the lists already loaded; it does not fetch districts
// itself. A non-empty "only" narrows the work to combos whose name contains it, so "ModBranch"
// reaches just the two combos of that panel.
void WorldMapScreen::fillDistrictCombos(bool premade, bool custom, const std::string& only) {
    guiGuarded([&] {
        const std::string font = s_.getFontName(1, 12);
        // Raised while the combos change under program control, so that this is not taken for a
        // choice by the player; it has to drop again afterwards or real choices would stay quiet
        // too.
        settingBars_ = true;
        for (const DistrictCombo& c : kDistrictCombos) {
            if ((c.premade ? !premade : !custom) || (!only.empty() && std::string(c.name).find(only) == std::string::npos))
                continue;
            auto& combo = need<gui::ComboBox>(*sheet_, c.name);
            combo.clearItems();
            // Rows are created in list order, and showDistrictInfo uses the row index directly as
            // an index into the same list. Sorting or filtering here would make a row open the
            // wrong district.
            for (const auto& [name, cities] : c.premade ? premadeDistricts_ : customDistricts_)
                common::forwardListItemWheel(*combo.createTextItem(name, font, common::boxTextColour(combo)));
            setComboScrollButtonSize(&combo, c.visibleRows);
        }
        settingBars_ = false;
    });
}

// Opens or closes the district selection, depending on the sender and on whether the window is
// already visible. Opening reloads both district lists and refills the combos, so districts added
// or removed since the last time show up.
void WorldMapScreen::toggleDistrictSelection(const std::string& sender) {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        auto& w = need<gui::Window>(sh, "Win_DistrictSelection");
        // Shared by the close button and by a second press of the opening button. The mode flag
        // and the selected city are reset before the markers are refreshed, so the refresh already
        // sees the closed state.
        auto closeWindows = [&] {
            w.hide();
            need(sh, "Window_DistrictInfo").hide();
            need(sh, "Window_DistrictInfo_BranchFactoryList").hide();
            districtModeActive_ = false;
            selectedCity_.clear();
            for (const char* b : kExpandButtons) need<gui::Button>(sh, b).setImage("SmallRightArrow.dds");
            core_->endDistrictTutorial();
            core_->clearMarkerSelection();
            refreshCityMarkers();
        };
        // Handled ahead of the tutorial lock below, so the close button works even while a
        // tutorial keeps the map tools locked.
        if (sender == "Button_DistrictSelection_Close") {
            core_->endDistrictTutorial();
            hidePanelGroup(4);
            closeWindows();
            return;
        }
        if (core_->tutorialLocksTools()) return;
        shipping_->closeSetDistancePanels();
        // The hot key only opens the window; the button closes it as well.
        if (w.getVisible()) return sender == kDistrictingHotKey ? void() : closeWindows();

        hidePanelGroup(4);
        // All the combos are emptied together with the lists behind them, so no row is left
        // pointing at an entry that is gone.
        for (const DistrictCombo& c : kDistrictCombos) need<gui::ComboBox>(sh, c.name).clearItems();
        core_->customDistrictEditing = false;
        premadeDistricts_.clear();
        customDistricts_.clear();
        selectedCity_.clear();
        common::showWindow(w, false);
        districtModeActive_ = true;
        // Both lists must be loaded before fillDistrictCombos runs, since it reads nothing else.
        premadeDistricts_ = data_.getCountryAndContinentDistricts();
        customDistricts_ = data_.getCustomDistrict();
        s_.pumpWindowMessage();
        fillDistrictCombos(true, true);
        // The shipping combos are put on their first row quietly: this is only a starting
        // position, not a choice of shipping district.
        settingBars_ = true;
        for (const char* c : {"Combo_ModBranch_SetShippingDistrict_Premade_District",
                              "Combo_ModBranch_SetShippingDistrict_Custom_District"})
            need<gui::ComboBox>(sh, c).selectItem(0);
        settingBars_ = false;
        // These two are selected with the flag down again, so their selection is not silenced. Row
        // 0 is the placeholder, which showDistrictInfo treats as no district.
        need<gui::ComboBox>(sh, "Combo_DistrictSelection_Country").selectItem(0);
        need<gui::ComboBox>(sh, "Combo_DistrictSelection_District").selectItem(0);
        core_->clearMarkerSelection();
        core_->offerTutorial(MapTutorial::District);
    });
}

// Takes the name of the combo the choice was made in, turns its row into a district name and city
// ids, and hands over to fillDistrictInfo. The old district's data is dropped first, so a
// placeholder choice ends with empty fields and a hidden window.
void WorldMapScreen::showDistrictInfo(const std::string& combo) {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        districtBranches_.clear();
        districtFactories_.clear();
        districtCityIds_.clear();
        districtName_.clear();
        need(sh, "Window_DistrictInfo_BranchFactoryList").hide();
        for (const char* b : kExpandButtons) need<gui::Button>(sh, b).setImage("SmallRightArrow.dds");
        auto& chosen = need<gui::ComboBox>(sh, combo);
        const int index = selectedIndex(chosen);
        const bool country = combo == "Combo_DistrictSelection_Country";
        // Row 0 is the placeholder and -1 means no selection, so both leave the entry null. With
        // index 3 in the country combo the entry is premadeDistricts_[3].
        const auto* entry = index > 0 ? districtEntry(country ? premadeDistricts_ : customDistricts_, index) : nullptr;
        // One district at a time: a choice in one combo puts the other on its placeholder. The
        // district combo goes back quietly; the country combo through its own handler, which
        // moves a district tour on as a country's choice does.
        if (entry) {
            // True only when a country was chosen, because then it is the district combo that gets
            // reset and that must stay quiet.
            settingBars_ = country;
            need<gui::ComboBox>(sh, country ? "Combo_DistrictSelection_District" : "Combo_DistrictSelection_Country")
                .selectItem(0);
            settingBars_ = false;
        }
        hidePanelGroup(4);
        if (entry) {
            // Stored after the other combo was reset. Running this method for that combo's
            // placeholder empties both fields, so setting them any earlier could lose the new
            // choice.
            districtName_ = entry->first;
            districtCityIds_ = splitCities(entry->second);
        } else {
            need(sh, "Window_DistrictInfo").hide();
        }
        if (country) core_->districtTutorialTo(5011);
        // The district's cities stand out on the map until another choice or the window closes.
        refreshCityMarkers();
        // The refresh above comes first because it sets the markers anew; painting the cities
        // before it would risk losing the highlight. Ids are kept as text and markers are
        // addressed by number, hence the conversion.
        for (const std::string& id : districtCityIds_) markers_.setMarkerMaterial(std::atoi(id.c_str()), "map_orange_city");
        fillDistrictInfo();
    });
}

// Hides the windows only. The chosen district's name, city ids and lists stay as they are, so
// callers that want them gone must clear them.
void WorldMapScreen::hideDistrictInfo() {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        need(sh, "Window_DistrictInfo").hide();
        need(sh, "Window_DistrictInfo_BranchFactoryList").hide();
        for (const char* b : kExpandButtons) need<gui::Button>(sh, b).setImage("SmallRightArrow.dds");
    });
}

// Works from districtName_ and districtCityIds_, which must be set beforehand, and can be run
// again to bring the figures up to date for the same district.
void WorldMapScreen::fillDistrictInfo() {
    districtBranches_.clear();
    districtFactories_.clear();
    // Without cities there is nothing to add up, so the data query is skipped and the windows are
    // hidden instead.
    if (districtCityIds_.empty()) return hideDistrictInfo();
    std::string flag, population, popGrowth, capita, ecoGrowth, infrastructure, manufacturing, mnfGrowth, resources,
        fuel, skill, wage;
    data_.getDistrictInfo(districtCityIds_, flag, districtName_, population, popGrowth, capita, ecoGrowth,
                          infrastructure, manufacturing, mnfGrowth, resources, fuel, skill, wage, districtBranches_,
                          districtFactories_);
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        auto& w = need<gui::Window>(sh, "Window_DistrictInfo");
        // The open list would still show the rows of the previous figures, so it is shut and has
        // to be expanded again.
        need(sh, "Window_DistrictInfo_BranchFactoryList").hide();
        for (const char* b : kExpandButtons) need<gui::Button>(sh, b).setImage("SmallRightArrow.dds");
        setText(s_, need(w, "Label_DistrictInfo_Name"), districtName_);
        setText(s_, need(w, "Label_DistrictInfo_Cities_Value"), std::to_string(districtCityIds_.size()));
        // The two counts come from the lists getDistrictInfo has just filled, the same ones the
        // expand buttons show, so number and rows agree.
        setText(s_, need(w, "Label_DistrictInfo_Branches_Value"), std::to_string(districtBranches_.size()));
        setText(s_, need(w, "Label_DistrictInfo_Factories_Value"), std::to_string(districtFactories_.size()));
        // A custom district that is no country has no flag.
        need<gui::Image>(w, "Image_DistrictInfo_Flag").setImage(flag);
        setText(s_, need(w, "Label_DistrictInfo_Population_Value"), addThousandsSeparators(population));
        setText(s_, need(w, "Label_DistrictInfo_PerCapita_Value"), s_.formatWord(114, addThousandsSeparators(capita)));
        setText(s_, need(w, "Label_DistrictInfo_Labor_Wage_Value"), s_.formatWord(114, addThousandsSeparators(wage)));
        // Text that does not begin with a number counts as 0, so an empty figure is rated like a
        // zero.
        auto value = [](const std::string& text) { return std::strtod(text.c_str(), nullptr); };
        using mapview::DistrictRating;
        // Growth is the one rating made of two figures: economic growth 2.5 and population growth
        // 1 are rated together as 3.5. The kind of rating passed along selects the scale for each
        // value.
        const std::pair<const char*, std::string> stars[] = {
            {"Image_DistrictInfo_Growth_Value",
             mapview::districtStars(DistrictRating::Growth, value(ecoGrowth) + value(popGrowth))},
            {"Image_DistrictInfo_Infrastructure_Value", mapview::districtStars(DistrictRating::Level, value(infrastructure))},
            {"Image_DistrictInfo_Manufacturing_Value", mapview::districtStars(DistrictRating::Level, value(manufacturing))},
            {"Image_DistrictInfo_ManufacturingGrowth_Value",
             mapview::districtStars(DistrictRating::ManufacturingGrowth, value(mnfGrowth))},
            {"Image_DistrictInfo_Resources_Value", mapview::districtStars(DistrictRating::Resources, value(resources))},
            {"Image_DistrictInfo_Fuel_Value", mapview::districtStars(DistrictRating::Fuel, value(fuel))},
            {"Image_DistrictInfo_Labor_Skill_Value", mapview::districtStars(DistrictRating::Level, value(skill))}};
        for (const auto& [image, star] : stars) need<gui::Image>(w, image).setImage(star);
        w.show();
        w.bringToFront();
        // Comes last because the fitting has to measure the final texts.
        s_.fitTextToWidget(&w);
    });
}

// One window serves both lists. The rows are rebuilt on every press from the lists of the last
// fillDistrictInfo, and the press then shows or hides the window.
void WorldMapScreen::toggleDistrictBranchFactoryList(const std::string& button) {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        const bool branches = button == "Button_DistrictInfo_Branches_Expand";
        auto& list = need<gui::List>(sh, "List_DistrictInfo_BranchFactoryList");
        list.clearItems();
        setText(s_, need(sh, "Label_DistrictInfo_BranchFactoryList"), s_.getWord(branches ? 14990 : 14989), 16);
        s_.fitTextToWidget(&need(sh, "Label_DistrictInfo_BranchFactoryList"));
        // The pair's second value is the city, and its name is what a row shows; the first value
        // is not needed here. A city that occurs in two entries gets two rows.
        for (const auto& [id, city] : branches ? districtBranches_ : districtFactories_)
            common::forwardListItemWheel(
                *list.createTextItem(data_.getCityNameFromID(city), s_.getFontName(1, 12), gui::ColourValue::White));
        s_.pumpWindowMessage();
        fitListScrollBars(&list, 8);
        auto& w = need<gui::Window>(sh, "Window_DistrictInfo_BranchFactoryList");
        auto& pressed = need<gui::Button>(sh, button);
        if (w.getVisible()) {
            w.hide();
            pressed.setImage("SmallRightArrow.dds");
            return;
        }
        w.show();
        w.bringToFront();
        pressed.setImage("SmallLeftArrow.dds");
        // The window now shows the pressed button's list, so the other button goes back to its
        // closed arrow.
        need<gui::Button>(sh, branches ? "Button_DistrictInfo_Factory_Expand" : "Button_DistrictInfo_Branches_Expand")
            .setImage("SmallRightArrow.dds");
    });
}

void WorldMapScreen::openDistrictFactoryWindow() {
    guiGuarded([&] {
        // With no district chosen the window would show the last district's figures, so the button
        // does nothing, as the branch, marketing and competition buttons do.
        if (districtCityIds_.empty()) return;
        auto& w = need<gui::Window>(*sheet_, "Window_District_Factory");
        // A second press closes the window along with the automatic production window that belongs
        // to it, and still moves the tour on, so closing does not leave the tour waiting.
        if (w.getVisible()) {
            w.hide();
            need(*sheet_, "Win_FactoryAutoProduction_District").hide();
            core_->districtTutorialTo(5012);
            return;
        }
        common::showWindow(w, !customLayout());
        // Must run before the panel check below, which reads the visibility as it stands after the
        // window was prepared.
        districtFactoryWindow_->opened();
        // Factories still being built show their wait alone (its message fitted on its own)
        // and leave the tour where it is; it goes on once they are up.
        if (need(*sheet_, "Panel_District_FactoryNoBuild").getVisible()) return;
        s_.fitTextToWidget(&w);
        core_->districtTutorialTo(5012);
    });
}

void WorldMapScreen::openDistrictBranchWindow() {
    guiGuarded([&] {
        if (districtCityIds_.empty()) return;
        auto& w = need<gui::Window>(*sheet_, "Window_Branch_District");
        if (w.getVisible()) {
            w.hide();
            return;
        }
        common::showWindow(w, !customLayout());
        districtBranchWindow_->opened();
    });
}

// Gathers what estimateBranch needs for one city. The caller must look at "found" before using the
// result, since a failed lookup still returns a filled structure whose city figures mean nothing.
BranchInputs districtBranchInputs(GameData& data, float pD, float pS, const std::string& cityId, float adjust,
                                  bool& found) {
    BranchInputs in;
    std::string f[18];
    // A city counts as found only if the lookup succeeds and its third text is not empty. Four of
    // the texts are used below: population, capita, infrastructure and skill.
    found = data.getCityInformation(cityId, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11],
                                    f[12], f[13], f[14], f[15], f[16], f[17]) &&
            !f[2].empty();
    in.pD = pD;
    in.pS = pS;
    in.population = std::atof(f[4].c_str());
    in.capita = std::atoll(f[6].c_str());
    in.infrastructure = static_cast<float>(std::atof(f[8].c_str()));
    in.skill = static_cast<float>(std::atof(f[13].c_str()));
    in.year = data.getCurrentYear(true);
    // Makes estimateBranch take 121 years of growth, the value for 2020, however far the game year
    // has moved on.
    in.frozen = data.fewMoreTurns;
    // Passed on unchecked, because estimateBranch replaces zero and negative values by 1 itself.
    in.adjust = adjust;
    in.dynamicCosts = data.dynamicBranchCosts;
    return in;
}

void WorldMapScreen::refreshDistrictBranchEstimate() { districtBranchWindow_->onBuilder(""); }

// Goes through the same onBuilder as the estimate refresh, so building and estimating share one
// path in the branch window.
void WorldMapScreen::buildDistrictBranches() { districtBranchWindow_->onBuilder("Button_BuildBranch_Build_District"); }

}  // namespace worldmap
