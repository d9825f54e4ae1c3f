// The Mega Manager's district mode: a whole country, all cities or one of the player's own
// districts chosen in place of a city, walked with the arrows, and the marketing page's
// overview of the district (its cities' averages and the player's budgets there).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "app/GuiTextFitting.h"
#include "base/TextConversion.h"
#include "gui/TextUser.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "screens/office/MegaManager.h"

namespace office {

using common::need;

namespace {

const char* const kDistrictCombos[] = {"Combo_MM_SelectCountry", "Combo_MM_SelectDistrict"};
// The marketing page's controls that change one city; a district shows its sums only.
const char* const kCityEditing[] = {"HScrollBar_Market_Numbers",    "TextBox_Market_Numbers",
                                    "Button_Market_Numbers_Save",   "Button_Market_Numbers_SaveToAll",
                                    "Button_Market_Numbers_CloneMarketing", "CheckBox_Marketing_LockCity",
                                    "Label_Marketing_LockCity",     "CheckBox_Marketing_LockCity_All",
                                    "Label_Marketing_LockCity_All", "Label_Market_Budget",
                                    "Label_Market_Numbers_ValueLabelSmall", "Label_Market_Numbers_ValueLabelLarge",
                                    "Label_Market_Numbers_Max_Header"};
const char* const kBudgetLabels[9] = {
    "Label_Panel_Marketing_Newspaper_Val", "Label_Panel_Marketing_Billboard_Val", "Label_Panel_Marketing_Magazines_Val",
    "Label_Panel_Marketing_Sports_Val",    "Label_Panel_Marketing_Events_Val",    "Label_Panel_Marketing_Radio_Val",
    "Label_Panel_Marketing_TV_Val",        "Label_Panel_Marketing_Internet_Val",  "Label_Panel_Marketing_Misc_Val"};

int selectedIndex(gui::ComboBox& combo) {
    gui::ListItem* item = combo.getSelectedItem();
    return item ? item->getIndex() : -1;
}

}  // namespace

// City_IDs of a list text: "," between them, quotes ignored, empty pieces dropped.
std::vector<int> districtCities(const std::string& list) {
    std::vector<int> ids;
    std::string piece;
    std::istringstream in(list);
    while (std::getline(in, piece, ',')) {
        std::string digits;
        for (char c : piece)
            if (c != '"' && c != ' ') digits += c;
        char* end = nullptr;
        const long id = std::strtol(digits.c_str(), &end, 10);
        if (!digits.empty() && end && *end == '\0') ids.push_back(static_cast<int>(id));
    }
    return ids;
}

bool MegaManager::districtMode() {
    for (const char* c : kDistrictCombos)
        if (selectedIndex(need<gui::ComboBox>(sheet_, c)) > 0) return true;
    return false;
}

void MegaManager::fillDistrictCombos() {
    countryDistricts_ = data_.countryDistricts();
    customDistricts_ = data_.customDistricts();
    s_.pumpWindowMessage();
    const bool wasQuiet = quiet_;
    quiet_ = true;
    for (int k = 0; k < 2; ++k) {
        auto& combo = need<gui::ComboBox>(sheet_, kDistrictCombos[k]);
        combo.clearItems();
        for (const auto& [name, cities] : k == 0 ? countryDistricts_ : customDistricts_)
            if (auto* item = combo.createTextItem({gui::TextSegment(s_.getFontName(1, 12), common::boxTextColour(combo), name)}))
                common::forwardListItemWheel(*item);
        if (combo.getNumberOfItems() > 0) combo.selectItem(0);
        setComboScrollButtonSize(&combo, 15);
        s_.pumpWindowMessage();
    }
    quiet_ = wasQuiet;
    districtName_.clear();
    districtCityIds_.clear();
    district_ = DistrictFigures();
}

// Back to city mode without running the combos' handlers.
void MegaManager::leaveDistrictMode() {
    const bool wasQuiet = quiet_;
    quiet_ = true;
    for (const char* c : kDistrictCombos) {
        auto& combo = need<gui::ComboBox>(sheet_, c);
        if (combo.getNumberOfItems() > 0) combo.selectItem(0);
    }
    quiet_ = wasQuiet;
    districtName_.clear();
    districtCityIds_.clear();
    district_ = DistrictFigures();
    for (const char* w : kCityEditing) need(sheet_, w).show();
    need(sheet_, "Button_MM_CarSelection_CloneDistrobution").show();
    common::setText(s_, need(sheet_, "Label_MM_SellFor_SellPrice"), s_.getWord(507));
    need(sheet_, "Label_MM_NoVehiclesAvaliable").hide();
}

void MegaManager::districtSelected(const std::string& comboName) {
    const bool country = comboName == kDistrictCombos[0];
    auto& combo = need<gui::ComboBox>(sheet_, comboName);
    const auto& entries = country ? countryDistricts_ : customDistricts_;
    const int i = selectedIndex(combo);
    if (i <= 0 || i >= static_cast<int>(entries.size())) {
        leaveDistrictMode();
        for (const char* w : {"Button_MM_LeftArrow", "Button_MM_RightArrow"}) need(sheet_, w).show();
        // On a factory or branch page the placeholder picks the first factory city, then the
        // first branch city, each pick running its combo's handler.
        if (visible("Panel_MM_ModFactory") || visible("Panel_MM_AutoProductionManager") ||
            visible("Panel_MM_ModBranches") || visible("Panel_MM_ModMarketing")) {
            for (const char* c : {"Combo_MM_SelectFactory", "Combo_MM_SelectBranch"}) {
                auto& cityCombo = need<gui::ComboBox>(sheet_, c);
                if (cityCombo.getNumberOfItems() == 0) continue;
                cityCombo.selectItem(0);
            }
            return;
        }
        // Elsewhere the current city is shown again, so the name and the combos no longer
        // name the district left.
        if (cityId_ >= 0) refreshCity();
        return;
    }
    // The other combo goes back to its placeholder without running its handler.
    quiet_ = true;
    auto& other = need<gui::ComboBox>(sheet_, kDistrictCombos[country ? 1 : 0]);
    if (other.getNumberOfItems() > 0) other.selectItem(0);
    quiet_ = false;
    districtName_ = entries[static_cast<size_t>(i)].first;
    districtCityIds_ = districtCities(entries[static_cast<size_t>(i)].second);
    district_ = data_.districtInfo(districtCityIds_, districtName_);
    setLabel("Label_MM_City", districtName_, 16);
    // The factory and branch combos name no city in district mode.
    quiet_ = true;
    for (const char* c : {"Combo_MM_SelectFactory", "Combo_MM_SelectBranch"}) {
        auto& cityCombo = need<gui::ComboBox>(sheet_, c);
        cityCombo.selectItem(-1);
        common::setText(s_, cityCombo, s_.getWord(585), 12, common::boxTextColour(cityCombo), 2);
    }
    quiet_ = false;
    need(sheet_, "Image_MM_Distro").hide();
    showDistrictPanels(comboName);
}

// The arrows in district mode walk the chosen combo's districts, never its placeholder.
void MegaManager::moveDistrict(int step) {
    auto& country = need<gui::ComboBox>(sheet_, kDistrictCombos[0]);
    auto& combo = selectedIndex(country) > 0 ? country : need<gui::ComboBox>(sheet_, kDistrictCombos[1]);
    const int n = static_cast<int>(combo.getNumberOfItems());
    const int k = selectedIndex(combo);
    if (n < 2 || k < 1) return;
    combo.selectItem(districtStep(k, n, step));
}

// What the page on show does with a district: the marketing page shows the overview, the
// branch page the district's vehicles and the factory page what its factories build.
void MegaManager::showDistrictPanels(const std::string& trigger) {
    auto& notice = need(sheet_, "Label_MM_NoVehiclesAvaliable");
    notice.hide();
    const bool marketing = visible("Panel_MM_ModMarketing");
    // The automatic production limits are set for every factory of the district at once.
    if (visible("Panel_MM_AutoProductionManager") && hooks_.autoProduction) return hooks_.autoProduction();
    for (const char* w : kCityEditing) need(sheet_, w).show();
    if (marketing) {
        // A district's budgets are set over its branch cities; the copy and the one city's lock
        // would act on the city shown before the district, which the window no longer names.
        for (const char* w : {"Button_Market_Numbers_CloneMarketing", "CheckBox_Marketing_LockCity", "Label_Marketing_LockCity"})
            need(sheet_, w).hide();
        return showDistrictMarketing();
    }
    if (visible("Panel_MM_ModBranches")) {
        const bool branches = !district_.branches.empty();
        need(sheet_, "Image_MM_Distro").setVisible(!branches);
        for (const char* panel : {"Panel_MM_BranchCars", "Panel_MM_Branches", "Panel_MM_BranchOffer"})
            need(sheet_, panel).setVisible(branches);
        return refreshDistrictBranchCarList(trigger);
    }
    if (visible("Panel_MM_ModFactory")) refreshDistrictFactoryCarList();
}

District MegaManager::districtBranches() const {
    District out;
    for (const auto& [branch, city] : district_.branches) out.emplace_back(static_cast<std::int32_t>(branch), city);
    return out;
}

BranchCarStruct MegaManager::branchOffer(int carId) {
    return districtMode() ? data_.districtOffer(districtBranches(), carId) : data_.offer(cityId_, carId);
}

void MegaManager::refreshDistrictBranchCarList(const std::string& trigger) {
    need(sheet_, "Button_MM_CarSelection_CloneDistrobution").hide();
    auto& list = need<gui::List>(sheet_, "List_MM_CarSelection_BranchCarSelection");
    quiet_ = true;
    list.clearItems();
    quiet_ = false;
    carList_.clear();
    branchShown_.clear();
    const District branches = districtBranches();
    if (branches.empty()) return;
    carList_ = data_.districtCars(branches, carFilter(false));
    carList_.erase(std::remove_if(carList_.begin(), carList_.end(), [](const FactoryModCarItem& c) { return c.carId <= 0; }),
                   carList_.end());
    const bool merged = need<gui::CheckBox>(sheet_, "CheckBox_BranchMod_CarSelector_MergeTrims").getChecked();
    branchShown_ = shownBranchEntries(carList_, merged);
    branchEntries_ = carList_.size();
    branchPages_ = pageCount(branchEntries_);
    branchPage_ = 1;
    int row = 1;
    // Back to the row of the vehicle picked last (with folded variants, the row of its model).
    if (trigger != "Button_MM_MODBranches") {
        auto key = [](const FactoryModCarItem& c) { return std::to_string(c.yearBuilt) + " " + c.baseName; };
        for (size_t i = 0; i < branchShown_.size(); ++i) {
            const FactoryModCarItem& c = carList_[branchShown_[i]];
            if (c.carId == lastPicked_.carId || (merged && key(c) == key(lastPicked_))) {
                branchPage_ = static_cast<int>(i) / kRowsPerPage + 1;
                row = static_cast<int>(i) % kRowsPerPage + 1;
                break;
            }
        }
    }
    showBranchPage();
    list.selectItem(row);
    common::showRowsBelow(list, row);
}

void MegaManager::showDistrictBranchCarSelection() {
    auto selection = need<gui::List>(sheet_, "List_MM_CarSelection_BranchCarSelection").getSelection();
    if (selection.empty() || selection.front()->getIndex() < 1) return;
    const District branches = districtBranches();
    auto& slider = need<gui::ScrollBar>(sheet_, "HScrollBar_MM_CarSelection_ShippingDistance");
    auto setSlider = [&](std::int64_t distance) {
        quiet_ = true;
        slider.setPercentage(static_cast<float>(distance) / 20004.0f);
        quiet_ = false;
    };
    // Not offered anywhere: the mean of the branches' own distances, the slider left alone when none is set.
    auto branchesDistance = [&] {
        std::int64_t sum = 0, set = 0;
        for (const auto& [branch, city] : branches)
            if (const int d = data_.branchShippingDistance(branch)) sum += d, ++set;
        if (set) setSlider(sum / set);
    };
    const FactoryModCarItem* car = selectedBranchCar();
    if (!car) return branchesDistance();
    const BranchCarStruct& r = currentBranchCar_ = data_.districtOffer(branches, car->carId);
    for (const FactoryModCarItem& c : carList_)
        if (c.carId == r.carId) {
            lastPicked_ = c;
            break;
        }
    selectedBranchCarId_ = r.carId;
    // Transport, sales and the vehicle's own costs over the district's branch cities.
    std::vector<std::pair<std::int64_t, std::int64_t>> lowHigh;
    std::int64_t sales = 0, lost = 0;
    BranchCarFigures f;
    for (const auto& [branch, city] : branches) {
        f = data_.branchCarFigures(city, r.carId, r.maxDistance);
        lowHigh.emplace_back(f.transportLow, f.transportHigh);
        sales += f.sales;
        lost += f.lostSales;
    }
    const std::int64_t mean = meanTransport(lowHigh);
    const std::int64_t m = std::max<std::int64_t>(mean, 0);
    if (r.sellPrice != 0) {
        need<gui::TextBox>(sheet_, "TextBox_MM_SellFor_SellPrice").setText(longLongToString(r.sellPrice));
        setPlain("Label_MM_SellFor_SellPrice", s_.getWord(507));
        setSlider(r.maxDistance);
    } else {
        writeSuggestion(suggestedPrice(m, f.totalCost, r.unitCost));
        branchesDistance();
    }
    setPlain("Label_MM_BS_BranchSelected_ProfitVal", money(f.profit), true,
             f.profit >= 0 ? gui::ColourValue::Green : gui::ColourValue(1.0f, 0.7f, 0.7f, 1.0f));
    showVehicleName(r.yearBuilt, r.trim, r.name, 22);
    setPlain("Label_MM_BranchSelected_VehicleTypeVal", r.carType);
    setPlain("Label_MM_BranchSelected_UnitCosVal", s_.formatWord(114, longLongToString(r.unitCost)));
    setPlain("Label_MM_BranchSelected_Transport", s_.getWord(3460));
    setPlain("Label_MM_BranchSelected_TransportVal", mean < 0 ? s_.getWord(14924) : plainMoney(mean));
    setPlain("Label_MM_BranchSelected_OnlyUnitVal", plainMoney(m + f.onlyUnit));
    setPlain("Label_MM_BranchSelected_TotalVal", plainMoney(m + f.totalCost));
    setPlain("Label_MM_BranchSelected_LostSalesVal", longLongToString(lost));
    setPlain("Label_MM_BranchSelected_SaleVal", longLongToString(sales));
    setPlain("Label_MM_BranchSelected_ShippingDistancetVal",
             data_.distanceText(r.maxDistance), true);
    setPlain("Label_MM_BranchSelected_ShippingLockedVal",
             data_.districtFollowsShipping(branches) ? s_.getWord(14487) : std::string());
    setPlain("Label_MM_BranchSelected_ShippingAreaVal", "", true);
    setPlain("Label_MM_BranchSelected_DistrictLockedVal", r.districtDiffers == 1 ? s_.getWord(14901) : r.districtName,
             true);
    fillCompetition();
    s_.fitTextToWidget(&need(sheet_, "Panel_MM_ModBranches"));
}

void MegaManager::showDistrictMarketing() {
    need(sheet_, "Image_MM_DistroMarketing").hide();
    need(sheet_, "Panel_MM_MarketingFigures").show();
    const DistrictFigures& d = district_;
    auto whole = [](double v) { return addThousandsSeparators(longLongToString(static_cast<std::int64_t>(v))); };
    if (!districtCityIds_.empty()) {
        // Read afresh at every showing: a save or a copy since the choice shows at once.
        district_ = data_.districtInfo(districtCityIds_, districtName_);
        setLabel("Label_CityInfo_Population", s_.getWord(14994));
        // A country without a flag of its own shows none, not the one shown before.
        need<gui::Image>(sheet_, "Image_CityInfo_Flag").setImage(d.flag);
        setLabel("Label_CityInfo_Name", districtName_);
        setLabel("Label_CityInfo_Population_Value", whole(d.population));
        // The district's averages of income and wage stand as the whole numbers they are.
        setLabel("Label_CityInfo_PerCapita_Value", longLongToString(static_cast<std::int64_t>(d.capita)));
        auto image = [&](const char* name, DistrictRating rating, double value) {
            const std::string picture = districtStars(rating, value);
            if (!picture.empty()) need<gui::Image>(sheet_, name).setImage(picture);
        };
        image("Image_CityInfo_Growth_Value", DistrictRating::Growth, d.popGrowth + d.ecoGrowth);
        image("Image_CityInfo_Infrastructure_Value", DistrictRating::Level, d.infrastructure);
        image("Image_CityInfo_Manufacturing_Value", DistrictRating::Level, d.manufacturing);
        image("Image_CityInfo_ManufacturingGrowth_Value", DistrictRating::ManufacturingGrowth, d.manuGrowth);
        image("Image_CityInfo_Resources_Value", DistrictRating::Resources, d.resources);
        image("Image_CityInfo_Fuel_Value", DistrictRating::Fuel, d.fuel);
        image("Image_CityInfo_Labor_Skill_Value", DistrictRating::Level, d.skill);
        setLabel("Label_CityInfo_Labor_Wage_Value", longLongToString(static_cast<std::int64_t>(d.wage)));
        // A district has no one government: the last city's would stay beside the district's name.
        setLabel("Label_CityInfo_Government_Value", "");
        setLabel("Label_CityInfo_Tax_Value", "");
    }
    districtMarketingSums();
    // The total's budget and maximum over the district, for the slider and the box.
    need<gui::ComboBox>(sheet_, "Combo_Marketing").selectItem(9);
    s_.fitTextToWidget(&need(sheet_, "Panel_MM_ModMarketing"));
}

void MegaManager::districtMarketingSums() {
    const DistrictFigures& d = district_;
    // The player's budgets summed over the district's branch cities.
    std::array<std::int64_t, 9> sums{};
    for (const auto& [branch, city] : d.branches) {
        const std::array<std::int64_t, 9> b = data_.marketingBudgets(city);
        for (size_t k = 0; k < 9; ++k) sums[k] += b[k];
    }
    std::int64_t total = 0;
    for (size_t k = 0; k < 9; ++k) {
        total += sums[k];
        setLabel(kBudgetLabels[k], money(sums[k]));
    }
    // The district's overview writes its sums in the labels' size, a city's in the larger.
    setLabel("Label_Panel_Marketing_Total_Val", money(total));
    setLabel("Label_Panel_Marketing_PerPerson_Val", perInhabitantText(total, d.population, districtCityIds_.size(), s_));
}

// The next district index of a ring 1..n-1 (index 0 is the placeholder).
int districtStep(int k, int n, int step) {
    if (step > 0) return k >= n - 1 ? 1 : k + 1;
    return k <= 1 ? n - 1 : k - 1;
}

// Spending per inhabitant: the total over the district's average city population times its
// number of cities (0 counts as 1), in the money format; "0" below a hundredth of a cent.
std::string perInhabitantText(std::int64_t total, double averagePopulation, size_t cities, ScreenServices& s) {
    double population = static_cast<double>(static_cast<std::int64_t>(averagePopulation)) * static_cast<double>(cities);
    if (population <= 0) population = 1;
    const float q = static_cast<float>(total) / static_cast<float>(population);
    if (q < 0.0001f) return s.formatWord(114, std::string("0"));
    char text[48];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(q));
    return s.formatWord(114, std::string(text));
}

}  // namespace office
