// Districts: choosing a country or one of the player's own districts, building factories
// and branches in every city of it that has none, and the player's custom districts
// (saved, given other cities, deleted).
#include <algorithm>
#include <cstdlib>

#include "base/Log.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "gui/Button.h"
#include "gui/Image.h"
#include "gui/List.h"
#include "gui/ListItem.h"
#include "gui/TextUser.h"
#include "screens/menu/ScreenServices.h"
#include "screens/menu/SheetAccess.h"
#include "screens/menu/WorldMapRules.h"
#include "screens/worldmap/DistrictBranchWindow.h"
#include "screens/worldmap/DistrictFactoryWindow.h"
#include "screens/worldmap/ShippingPanel.h"
#include "screens/worldmap/WorldMapScreen.h"

namespace worldmap {

using menu::guiGuarded;
using menu::need;
using menu::setText;

namespace {

const char* const kDistrictWindows[] = {"Window_District_Factory", "Window_Branch_District",
                                        "Window_Create_Custom_Districts", "Window_Marketing_District",
                                        "Window_BranchMod_CarSelector_District"};

}  // namespace

void WorldMapScreen::fillDistrictCombos() {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        countryDistricts_ = data_.getCountryDistricts();
        customDistricts_ = data_.getCustomDistrict();
        auto& countries = need<gui::ComboBox>(sh, "Combo_DistrictSelection_Country");
        auto& custom = need<gui::ComboBox>(sh, "Combo_DistrictSelection_Custom");
        auto& existing = need<gui::ComboBox>(sh, "Combo_CustomDistrict_Existing");
        settingBars_ = true;
        countries.clearItems();
        menu::forwardListItemWheel(*countries.createTextItem(s_.getWord(27158), s_.getFontName(1, 12), menu::dropDownTextColour()));
        for (const auto& [country, ids] : countryDistricts_)
            menu::forwardListItemWheel(*countries.createTextItem(country, s_.getFontName(1, 12), menu::dropDownTextColour()));
        for (gui::ComboBox* box : {&custom, &existing}) {
            box->clearItems();
            for (const auto& [name, cities] : customDistricts_)
                menu::forwardListItemWheel(*box->createTextItem(name, s_.getFontName(1, 12), menu::dropDownTextColour()));
            box->selectItem(0);
        }
        countries.selectItem(0);
        settingBars_ = false;
    });
}

void WorldMapScreen::openDistrictSelection() {
    guiGuarded([&] {
        auto& w = need<gui::Window>(*sheet_, "Window_DistrictSelection");
        if (w.getVisible()) {
            w.hide();
            return;
        }
        if (core_->tutorialLocksTools()) return;
        shipping_->closeSetDistancePanels();
        // The district's information takes the city window's place: no city stays picked.
        for (const char* other : {"Window_CityInfo", "Window_Factory", "Window_Branch", "Window_Marketing",
                                  "Window_FactoryMod_CarSelector", "Window_BranchMod_CarSelector",
                                  "Win_FactoryAutoProduction"})
            need(*sheet_, other).hide();
        selectedCity_.clear();
        fillDistrictCombos();
        districtName_.clear();
        districtCityIds_.clear();
        fillDistrictInfo();
        menu::showWindow(w, false);
        core_->offerTutorial(MapTutorial::District);
    });
}

void WorldMapScreen::showDistrictInfo(const std::string& combo) {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        auto& chosen = need<gui::ComboBox>(sh, combo);
        gui::ListItem* item = chosen.getSelectedItem();
        const int index = item ? item->getIndex() : -1;
        districtName_.clear();
        districtCityIds_.clear();
        settingBars_ = true;
        if (combo == "Combo_DistrictSelection_Country") {
            need<gui::ComboBox>(sh, "Combo_DistrictSelection_Custom").selectItem(0);
            // Item 0 is "none": the countries follow in order.
            if (index >= 1 && index <= static_cast<int>(countryDistricts_.size())) {
                const auto& [country, ids] = countryDistricts_[static_cast<size_t>(index - 1)];
                districtName_ = country;
                for (int id : ids) districtCityIds_.push_back(std::to_string(id));
            }
        } else {
            need<gui::ComboBox>(sh, "Combo_DistrictSelection_Country").selectItem(0);
            // Item 0 is the placeholder without cities.
            if (index >= 1 && index < static_cast<int>(customDistricts_.size())) {
                districtName_ = customDistricts_[static_cast<size_t>(index)].first;
                districtCityIds_ = data_.getCustomDistrictCities(districtName_);
            }
        }
        settingBars_ = false;
        for (const char* w : kDistrictWindows) need(sh, w).hide();
        // The district's cities stand out on the map until another choice or the window closes.
        refreshCityMarkers();
        for (const std::string& id : districtCityIds_) markers_.setMarkerMaterial(std::atoi(id.c_str()), "map_orange_city");
        fillDistrictInfo();
    });
}

void WorldMapScreen::hideDistrictInfo() {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        need(sh, "Window_DistrictInfo").hide();
        need(sh, "Window_DistrictInfo_BranchFactoryList").hide();
        for (const char* b : {"Button_DistrictInfo_Branches_Expand", "Button_DistrictInfo_Factory_Expand"})
            need<gui::Button>(sh, b).setImage("SmallRightArrow.dds");
    });
}

void WorldMapScreen::fillDistrictInfo() {
    districtBranches_.clear();
    districtFactories_.clear();
    if (districtCityIds_.empty()) return hideDistrictInfo();
    std::string flag, population, popGrowth, capita, ecoGrowth, infrastructure, manufacturing, mnfGrowth, resources,
        fuel, skill, wage;
    data_.getDistrictInfo(districtCityIds_, flag, districtName_, population, popGrowth, capita, ecoGrowth,
                          infrastructure, manufacturing, mnfGrowth, resources, fuel, skill, wage, districtBranches_,
                          districtFactories_);
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        // The figures belong to the selection window: without it the window stays closed.
        if (!need(sh, "Window_DistrictSelection").getVisible()) return hideDistrictInfo();
        auto& w = need<gui::Window>(sh, "Window_DistrictInfo");
        need(sh, "Window_DistrictInfo_BranchFactoryList").hide();
        for (const char* b : {"Button_DistrictInfo_Branches_Expand", "Button_DistrictInfo_Factory_Expand"})
            need<gui::Button>(sh, b).setImage("SmallRightArrow.dds");
        setText(s_, need(w, "Label_DistrictInfo_Name"), districtName_);
        setText(s_, need(w, "Label_DistrictInfo_Cities_Value"), std::to_string(districtCityIds_.size()));
        setText(s_, need(w, "Label_DistrictInfo_Branches_Value"), std::to_string(districtBranches_.size()));
        setText(s_, need(w, "Label_DistrictInfo_Factories_Value"), std::to_string(districtFactories_.size()));
        // A custom district that is no country has no flag.
        need<gui::Image>(w, "Image_DistrictInfo_Flag").setImage(flag);
        setText(s_, need(w, "Label_DistrictInfo_Population_Value"), addThousandsSeparators(population));
        setText(s_, need(w, "Label_DistrictInfo_PerCapita_Value"), s_.formatWord(114, addThousandsSeparators(capita)));
        setText(s_, need(w, "Label_DistrictInfo_Labor_Wage_Value"), s_.formatWord(114, addThousandsSeparators(wage)));
        auto value = [](const std::string& text) { return std::strtod(text.c_str(), nullptr); };
        using menu::DistrictRating;
        const std::pair<const char*, std::string> stars[] = {
            {"Image_DistrictInfo_Growth_Value",
             menu::districtStars(DistrictRating::Growth, value(ecoGrowth) + value(popGrowth))},
            {"Image_DistrictInfo_Infrastructure_Value", menu::districtStars(DistrictRating::Level, value(infrastructure))},
            {"Image_DistrictInfo_Manufacturing_Value", menu::districtStars(DistrictRating::Level, value(manufacturing))},
            {"Image_DistrictInfo_ManufacturingGrowth_Value",
             menu::districtStars(DistrictRating::ManufacturingGrowth, value(mnfGrowth))},
            {"Image_DistrictInfo_Resources_Value", menu::districtStars(DistrictRating::Resources, value(resources))},
            {"Image_DistrictInfo_Fuel_Value", menu::districtStars(DistrictRating::Fuel, value(fuel))},
            {"Image_DistrictInfo_Labor_Skill_Value", menu::districtStars(DistrictRating::Level, value(skill))}};
        for (const auto& [image, star] : stars) need<gui::Image>(w, image).setImage(star);
        w.show();
        w.bringToFront();
        s_.fitTextToWidget(&w);
    });
}

void WorldMapScreen::toggleDistrictBranchFactoryList(const std::string& button) {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        const bool branches = button == "Button_DistrictInfo_Branches_Expand";
        auto& list = need<gui::List>(sh, "List_DistrictInfo_BranchFactoryList");
        list.clearItems();
        setText(s_, need(sh, "Label_DistrictInfo_BranchFactoryList"), s_.getWord(branches ? 14990 : 14989), 16);
        s_.fitTextToWidget(&need(sh, "Label_DistrictInfo_BranchFactoryList"));
        for (const auto& [id, city] : branches ? districtBranches_ : districtFactories_)
            menu::forwardListItemWheel(
                *list.createTextItem(data_.getCityNameFromID(city), s_.getFontName(1, 12), gui::ColourValue::White));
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
        need<gui::Button>(sh, branches ? "Button_DistrictInfo_Factory_Expand" : "Button_DistrictInfo_Branches_Expand")
            .setImage("SmallRightArrow.dds");
    });
}

void WorldMapScreen::openDistrictFactoryWindow() {
    guiGuarded([&] {
        if (districtCityIds_.empty()) {
            errorWindow(s_.getWord(27137));
            s_.playSound("Error");
            return;
        }
        auto& w = need<gui::Window>(*sheet_, "Window_District_Factory");
        for (const char* other : kDistrictWindows) need(*sheet_, other).hide();
        need(*sheet_, "Window_DistrictSelection").hide();  // the district stays chosen
        menu::setTitle(s_, w, s_.formatWord(27138, districtName_));
        menu::showWindow(w, false);
        districtFactoryWindow_->opened();
    });
}

void WorldMapScreen::updateDistrictFactoryEstimate(bool order) {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        auto& w = need(sh, "Window_District_Factory");
        const float p = need<gui::ScrollBar>(sh, "HScrollBar_District_BuildFactory_FactoryLines").getPercentage();
        const float t = need<gui::ScrollBar>(sh, "HScrollBar_District_BuildFactory_Tech").getPercentage();
        const std::string keptCity = selectedCity_;
        const CityFigures keptFigures = city_;
        std::int64_t sumV = 0, sumM = 0;
        int sumL = 0, qualifying = 0, built = 0, lateYear = 0, lateMonth = 0;
        for (const std::string& id : districtCityIds_) {
            std::optional<std::int64_t> factory = data_.findPlayerFactory(id);
            if (!factory) {
                // Without an answer the city must not look free: it is left out.
                logMessage("WorldMapState: the factory of city " + id + " could not be read; the city is left out");
                continue;
            }
            if (*factory != 0 || !readCity(id, city_)) continue;
            selectedCity_ = id;
            FactoryInputs in = factoryInputs(p, t, 1, 1);
            in.district = true;
            const FactoryEstimate e = estimateFactory(in);
            ++qualifying;
            sumV += e.shown;
            sumM += e.monthly;
            sumL += e.lines;
            if (e.finishYear * 12 + e.finishMonth > lateYear * 12 + lateMonth) {
                lateYear = e.finishYear;
                lateMonth = e.finishMonth;
            }
            if (!order) continue;
            const double N = static_cast<double>(e.shown), M = static_cast<double>(e.monthly);
            const std::string name = data_.getCityNameFromID(std::atoi(id.c_str()));
            if (!data_.insertNewFactory(0, id, static_cast<std::uint64_t>(N / 1.1), static_cast<std::uint64_t>(N / 1.25),
                                        t, p, t, t, t, e.rating, e.quality, e.quality, e.quality, 1.0f,
                                        static_cast<std::uint64_t>(e.shown), static_cast<std::uint64_t>(M + M * 0.18),
                                        e.finishMonth, e.finishYear, e.lines, name + s_.getWord(14947),
                                        static_cast<float>(e.months)))
                continue;
            data_.addLobbySavings(static_cast<int>(e.subsidy));
            logAction(0, s_.formatWord(17087, name), "", "whiteCheck.png");
            ++built;
        }
        selectedCity_ = keptCity;
        city_ = keptFigures;
        if (order) {
            w.hide();
            refreshCityMarkers();
            updateBottomPanel();
            fillDistrictInfo();
            if (built > 0) {
                logAction(1, s_.formatWord(27156, built, districtName_), "", "newFactory.png");
                s_.playSound("Success");
            } else {
                errorWindow(s_.getWord(qualifying == 0 ? 27144 : 27055));
                s_.playSound("Error");
            }
            return;
        }
        setText(s_, need(w, "Label_District_FactoryBuild_WARNING"), s_.formatWord(27139, qualifying), 14, gui::ColourValue(1, 0.7f, 0.7f, 1));
        const double M = static_cast<double>(sumM);
        setText(s_, need(w, "Label_District_FactoryBuild_BuildLinesAmountVal"), std::to_string(sumL));
        setText(s_, need(w, "Label_District_BuildFactory_CostVAL"), money(sumV));
        setText(s_, need(w, "Label_District_BuildFactory_MonthlyCostVal"), money(static_cast<std::int64_t>(M + M * 0.18)));
        setText(s_, need(w, "Label_District_BuildFactory_DateVAL"), std::to_string(lateMonth) + "/" + std::to_string(lateYear));
        s_.fitTextToWidget(&w);
    });
}

void WorldMapScreen::openDistrictBranchWindow() {
    guiGuarded([&] {
        if (districtCityIds_.empty()) {
            errorWindow(s_.getWord(27137));
            s_.playSound("Error");
            return;
        }
        auto& w = need<gui::Window>(*sheet_, "Window_Branch_District");
        for (const char* other : kDistrictWindows) need(*sheet_, other).hide();
        need(*sheet_, "Window_DistrictSelection").hide();  // the district stays chosen
        menu::setTitle(s_, w, s_.formatWord(27140, districtName_));
        menu::showWindow(w, !customLayout());
        districtBranchWindow_->opened();
    });
}

BranchInputs districtBranchInputs(GameData& data, float pD, float pS, const std::string& cityId, float adjust,
                                  bool& found) {
    BranchInputs in;
    std::string f[18];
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
    in.frozen = data.yearFactorsFrozen;
    in.adjust = adjust;
    in.dynamicCosts = data.dynamicBranchCosts;
    return in;
}

void WorldMapScreen::refreshDistrictBranchEstimate() { districtBranchWindow_->onBuilder(""); }

void WorldMapScreen::buildDistrictBranches() {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        const float pD = need<gui::ScrollBar>(sh, "HScrollBar_BuildBranch_DealerResources_District").getPercentage();
        const float pS = need<gui::ScrollBar>(sh, "HScrollBar_BuildBranch_SalesResources_District").getPercentage();
        const MapInfo* map = s_.gameServices().selectedMap();
        int wanted = 0, built = 0;
        bool limited = false;
        for (const std::string& id : districtCityIds_) {
            if (data_.getBranch(0, id) != 0) continue;
            ++wanted;
            if (limited || (data_.limitNewBranches && data_.branchBuildLimitReached())) {
                limited = true;
                continue;
            }
            bool found = false;
            const BranchEstimate e =
                estimateBranch(districtBranchInputs(data_, pD, pS, id, map ? map->BranchDealerAdjust : 1.0f, found));
            if (!found) continue;
            // Each branch goes in with its payment, or neither does.
            bool done = false;
            data_.guarded("building a district branch", [&] {
                db::Savepoint unit(data_.statement(), "buildDistrictBranch");
                if (!data_.insertNewBranch(0, id, e.focus, pD, pS, e.personnel, e.dealerRating, e.salesRating,
                                           static_cast<int>(e.constructionCost), static_cast<int>(e.monthlyCost),
                                           e.dealers, e.buildEmployees, e.buildEmployees))
                    return;
                if (!data_.addConstructionCost(static_cast<std::uint64_t>(e.constructionCost), 0)) return;
                unit.Release();
                done = true;
            });
            if (done) ++built;
        }
        districtBranchWindow_->showView();
        refreshCityMarkers();
        updateBottomPanel();
        fillDistrictInfo();
        if (wanted == 0) {
            errorWindow(s_.getWord(27144));
            s_.playSound("Error");
            return;
        }
        const int limit = static_cast<int>(static_cast<float>(data_.getTotalCities()) * 0.03f + 1);
        errorWindow(limited ? s_.formatWord(27142, built, wanted, limit) : s_.formatWord(27143, built));
        if (built > 0) logAction(1, s_.formatWord(27157, built, districtName_), "", "newBranch.png");
        s_.playSound(built > 0 ? "Success" : "Error");
    });
}

void WorldMapScreen::openCustomDistricts() {
    guiGuarded([&] {
        auto& w = need<gui::Window>(*sheet_, "Window_Create_Custom_Districts");
        if (w.getVisible()) {
            w.hide();
            return;
        }
        for (const char* other : kDistrictWindows) need(*sheet_, other).hide();
        need(*sheet_, "Window_DistrictSelection").hide();  // the district stays chosen
        fillDistrictCombos();
        allCities_.clear();
        for (const auto& [country, ids] : countryDistricts_)
            for (int id : ids) allCities_.emplace_back(id, data_.getCityNameFromID(id) + ", " + country);
        customCities_.clear();
        for (const std::string& id : districtCityIds_) customCities_.insert(std::atoi(id.c_str()));
        need<gui::TextBox>(w, "TextBox_CustomDistrict_Name").setText("");
        fillCustomDistrictCities();
        menu::showWindow(w, false);
    });
}

void WorldMapScreen::fillCustomDistrictCities() {
    guiGuarded([&] {
        auto& list = need<gui::List>(*sheet_, "List_CustomDistrict_Cities");
        list.clearItems();
        int index = 0;
        for (const auto& [id, name] : allCities_) {
            const bool in = customCities_.count(id) > 0;
            gui::ListItem* item = list.createTextItem((in ? "[x] " : "[  ] ") + name, s_.getFontName(1, 12),
                                                      in ? gui::ColourValue(1, 0.85f, 0.3f, 1) : menu::dropDownTextColour());
            menu::forwardListItemWheel(*item);
            item->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK,
                                        [this, index](const gui::EventArgs&) { onCustomDistrictCityClicked(index); });
            ++index;
        }
    });
}

void WorldMapScreen::onCustomDistrictCityClicked(int index) {
    if (index < 0 || index >= static_cast<int>(allCities_.size())) return;
    const int id = allCities_[static_cast<size_t>(index)].first;
    if (!customCities_.erase(id)) customCities_.insert(id);
    guiGuarded([&] {
        auto& list = need<gui::List>(*sheet_, "List_CustomDistrict_Cities");
        if (auto* item = dynamic_cast<gui::TextUser*>(list.getItem(index))) {
            const bool in = customCities_.count(id) > 0;
            item->setText((in ? "[x] " : "[  ] ") + allCities_[static_cast<size_t>(index)].second, s_.getFontName(1, 12),
                          in ? gui::ColourValue(1, 0.85f, 0.3f, 1) : menu::dropDownTextColour());
        }
    });
}

void WorldMapScreen::onCustomDistrictPicked() {
    guiGuarded([&] {
        gui::ListItem* item = need<gui::ComboBox>(*sheet_, "Combo_CustomDistrict_Existing").getSelectedItem();
        const int index = item ? item->getIndex() : -1;
        if (index < 1 || index >= static_cast<int>(customDistricts_.size())) return;
        const std::string& name = customDistricts_[static_cast<size_t>(index)].first;
        customCities_.clear();
        for (const std::string& id : data_.getCustomDistrictCities(name)) customCities_.insert(std::atoi(id.c_str()));
        need<gui::TextBox>(*sheet_, "TextBox_CustomDistrict_Name").setText(name);
        fillCustomDistrictCities();
    });
}

std::string WorldMapScreen::customCityList() const {
    std::string list;
    for (int id : customCities_) list += (list.empty() ? "" : ",") + std::to_string(id);
    return list;
}

void WorldMapScreen::saveCustomDistrict() {
    guiGuarded([&] {
        const std::string name = need<gui::TextBox>(*sheet_, "TextBox_CustomDistrict_Name").getText();
        // The name and the cities are bound by the store, never pasted into its statement.
        if (menu::isBlankName(name) || customCities_.empty() || !data_.saveCustomDistrict(name, customCityList())) {
            errorWindow(s_.getWord(27152));
            s_.playSound("Error");
            return;
        }
        logAction(0, s_.formatWord(27151, name), "", "whiteCheck.png");
        fillDistrictCombos();
        s_.playSound("Success");
    });
}

void WorldMapScreen::editCustomDistrict() {
    guiGuarded([&] {
        gui::ListItem* item = need<gui::ComboBox>(*sheet_, "Combo_CustomDistrict_Existing").getSelectedItem();
        const int index = item ? item->getIndex() : -1;
        if (index < 1 || index >= static_cast<int>(customDistricts_.size())) {
            errorWindow(s_.getWord(27153));
            s_.playSound("Error");
            return;
        }
        const std::string name = customDistricts_[static_cast<size_t>(index)].first;
        if (customCities_.empty() || !data_.editCustomDistrict(name, customCityList())) {
            errorWindow(s_.getWord(27055));
            s_.playSound("Error");
            return;
        }
        logAction(0, s_.formatWord(27154, name), "", "whiteCheck.png");
        if (districtName_ == name) districtCityIds_ = data_.getCustomDistrictCities(name);
        fillDistrictCombos();
        s_.playSound("Success");
    });
}

void WorldMapScreen::deleteCustomDistrict() {
    guiGuarded([&] {
        gui::ListItem* item = need<gui::ComboBox>(*sheet_, "Combo_CustomDistrict_Existing").getSelectedItem();
        const int index = item ? item->getIndex() : -1;
        if (index < 1 || index >= static_cast<int>(customDistricts_.size())) {
            errorWindow(s_.getWord(27153));
            s_.playSound("Error");
            return;
        }
        const std::string name = customDistricts_[static_cast<size_t>(index)].first;
        if (!data_.deleteCustomDistrict(name)) {
            errorWindow(s_.getWord(27055));
            s_.playSound("Error");
            return;
        }
        logAction(0, s_.formatWord(27155, name), "", "whiteCheck.png");
        if (districtName_ == name) {
            districtName_.clear();
            districtCityIds_.clear();
        }
        customCities_.clear();
        need<gui::TextBox>(*sheet_, "TextBox_CustomDistrict_Name").setText("");
        fillDistrictCombos();
        fillCustomDistrictCities();
        s_.playSound("Success");
    });
}

}  // namespace worldmap
