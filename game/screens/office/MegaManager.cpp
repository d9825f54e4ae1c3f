#include "screens/office/MegaManager.h"

#include <algorithm>
#include <cstdlib>

#include "app/GuiTextFitting.h"
#include "base/TextConversion.h"
#include "data/market/MarketingMedia.h"
#include "gui/TextUser.h"
#include "gui/Utf8.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"

namespace office {

using common::guiGuarded;
using common::need;

namespace {

const gui::ColourValue kLightRed(1.0f, 0.7f, 0.7f, 1.0f);
const gui::ColourValue kStockYellow(0.9f, 0.9f, 0, 1.0f);

const char* const kPanels[] = {"Panel_MM_QuickComputer", "Panel_MM_ModFactory",
                               "Panel_MM_ModBranches",   "Panel_MM_ModMarketing",
                               "Panel_MM_AutoProductionManager", "Panel_MM_Contracts_AssingOverview"};

// The words of the nine media, in the order of the marketing kind combo.
const int kKindWords[9] = {14417, 2438, 2439, 576, 2441, 2442, 2443, 2444, 581};
// The first year a late medium may be chosen, with its refusal.
struct LateMedium {
    int kind, year, word;
};
const LateMedium kLateMedia[] = {{5, 1920, 1758}, {6, 1950, 1759}, {7, 1990, 1760}};
const char* const kSummaryLabels[9] = {
    "Label_Panel_Marketing_Newspaper_Val", "Label_Panel_Marketing_Billboard_Val", "Label_Panel_Marketing_Magazines_Val",
    "Label_Panel_Marketing_Sports_Val",    "Label_Panel_Marketing_Events_Val",    "Label_Panel_Marketing_Radio_Val",
    "Label_Panel_Marketing_TV_Val",        "Label_Panel_Marketing_Internet_Val",  "Label_Panel_Marketing_Misc_Val"};

// The fixed texts of the window's own widgets.
// The captions of the page and price buttons (the office's text table gives the rest).
const std::pair<const char*, int> kFixedTexts[] = {
    {"Button_MMFactory_PageLeft", 29017},           {"Button_MMFactory_PageRight", 29018},
    {"Button_MMBranch_PageLeft", 29017},            {"Button_MMBranch_PageRight", 29018},
    {"Button_MM_SellFor_SellPriceIncrease", 32400}, {"Button_MM_SellFor_SellPriceDecrease", 32401},
};

}  // namespace

MegaManager::MegaManager(ScreenServices& services, gui::Sheet& sheet, MegaManagerData& data, Hooks hooks)
    : s_(services), sheet_(sheet), data_(data), hooks_(std::move(hooks)) {
    selected_.carId = 0;
}

void MegaManager::setLabel(const std::string& name, const std::string& text, int size) {
    common::setFittedText(s_, need(sheet_, name), text, size);
}

std::string MegaManager::money(std::int64_t amount) {
    return s_.formatWord(114, addThousandsSeparators(longLongToString(amount)));
}

// The branch page's cost figures are written digit for digit; only its profit is grouped.
std::string MegaManager::plainMoney(std::int64_t amount) { return s_.formatWord(114, longLongToString(amount)); }

bool MegaManager::visible(const std::string& name) { return need(sheet_, name).getVisible(); }

void MegaManager::error(int word, const std::string& text) {
    auto& w = need<gui::Window>(sheet_, "Win_Design_Error");
    common::setTitle(s_, w, s_.getWord(1221));
    setLabel("Label_Win_Design_Error", text.empty() ? s_.getWord(word) : text);
    if (hooks_.place) hooks_.place(w);
    s_.playSound("Error");
}

void MegaManager::bind() {
    guiGuarded([&] {
        for (const auto& [name, word] : kFixedTexts)
            if (gui::Widget* w = common::optional(sheet_, name)) common::setText(s_, *w, s_.getWord(word));
        // The two budget buttons share one row: their words shrink to fit it.
        for (const char* b : {"Button_Market_Numbers_SaveToAll", "Button_Market_Numbers_CloneMarketing"})
            s_.fitTextToWidget(&need(sheet_, b));
        // The ten budget kinds are the sheet's own items, worded by the office's text table.
        for (gui::ListItem* item : need<gui::ComboBox>(sheet_, "Combo_Marketing").getItemList())
            common::forwardListItemWheel(*item);
        for (const char* box : {"TextBox_MM_Production_Amount", "TextBox_Market_Numbers", "TextBox_MM_SellFor_SellPrice"}) {
            auto& tb = need<gui::TextBox>(sheet_, box);
            tb.setDefaultFont(s_.getFontName(1, 12));
            tb.setTextInputValidator(common::acceptDigit);
        }
        auto on = [&](const char* name, int eventCode, bool kind) {
            auto handler = [this](const gui::EventArgs& a) {
                if (a.widget) event(a.widget->getName());
            };
            if (kind)
                need(sheet_, name).addKindEventHandler(eventCode, handler);
            else
                need(sheet_, name).addWidgetEventHandler(eventCode, handler);
        };
        for (const char* b : {"Button_MM_LeftArrow", "Button_MM_RightArrow", "Button_MM_MODFactory", "Button_MM_MODBranches",
                              "Button_MM_MODMarketing", "Button_MM_Quick", "Button_MM_MakeChanges",
                              "Button_MMFactory_PageLeft", "Button_MMFactory_PageRight", "Button_MMBranch_PageLeft",
                              "Button_MMBranch_PageRight", "Button_MM_CarSelection_AddCar", "Button_MM_SoldAt_ModiAll",
                              "Button_MM_CarSelection_RemoveCar", "Button_MM_CarSelection_CloneDistrobution",
                              "Button_MM_SellFor_SellPriceIncrease", "Button_MM_SellFor_SellPriceDecrease", "Button_MM_Production_AmountApply",
                              "Button_Market_Numbers_Save", "Button_Market_Numbers_SaveToAll", "Button_Market_Numbers_CloneMarketing", "Button_CloneDistro",
                              "Button_CloneMarketingSelected"})
            on(b, gui::WIDGET_EVENT_MOUSE_CLICK, false);
        for (const char* c : {"Combo_MM_SelectCountry", "Combo_MM_SelectDistrict"}) on(c, gui::KIND_EVENT_CHANGED, true);
        bindCarFilters();
        for (const char* c : kFilterCombos) on(c, gui::KIND_EVENT_CHANGED, true);
        on("CheckBox_BranchMod_CarSelector_MergeTrims", gui::KIND_EVENT_CHANGED, true);
        for (const char* b : {"Button_MMBranch_Competition_PageLeft", "Button_MMBranch_Competition_PageRight"}) {
            on(b, gui::WIDGET_EVENT_MOUSE_CLICK, false);
            common::setText(s_, need(sheet_, b), s_.getWord(std::string(b).find("Left") != std::string::npos ? 29017 : 29018));
        }
        for (const char* b : kChartButtons) {
            on(b, gui::WIDGET_EVENT_MOUSE_CLICK, false);
            common::setText(s_, need(sheet_, b), s_.getWord(std::string(b).find("Competition") != std::string::npos ? 30605 : 30604));
        }
        for (const char* c : {"Combo_MM_SelectFactory", "Combo_MM_SelectBranch", "List_MM_CarSelection",
                              "List_MM_CarSelection_BranchCarSelection", "HScrollBar_MM_AssignLines",
                              "HScrollBar_MM_ProductionSpeed", "Combo_Marketing", "HScrollBar_Market_Numbers",
                              "CheckBox_Marketing_LockCity", "CheckBox_Marketing_LockCity_All", "Combo_CloneDistro",
                              "Combo_CloneDistroMarketing"})
            on(c, gui::KIND_EVENT_CHANGED, true);
        for (const char* list : {"List_MM_CarSelection", "List_MM_CarSelection_BranchCarSelection"})
            need<gui::List>(sheet_, list).setUnselectable(true);
        // A layout the player saved keeps what the boxes held then; each visit starts them empty.
        for (const char* box : {"TextBox_MM_SellFor_SellPrice", "TextBox_Market_Numbers"})
            need<gui::TextBox>(sheet_, box).setText("");
    });
}

void MegaManager::event(const std::string& w) {
    if (quiet_) return;
    guiGuarded([&] {
        if (w == "Button_MM_RightArrow") return moveCity(1);
        if (w == "Button_MM_LeftArrow") return moveCity(-1);
        if (w == "Button_MM_MODFactory" || w == "Button_MM_MODBranches" || w == "Button_MM_Quick" ||
            w == "Button_MM_MODMarketing")
            return showPanel(w);
        if (w == "HScrollBar_MM_AssignLines") return previewProduction(false);
        if (w == "HScrollBar_MM_ProductionSpeed") return previewProduction(true);
        if (w == "Button_MM_MakeChanges") {
            if (districtMode()) return updateDistrictProduction(true);
            amountRecheck_ = false;
            return applyProduction();
        }
        if (w == "Button_MM_Production_AmountApply") {
            return districtMode() ? fitDistrictAmount() : fitProductionAmount();
        }
        if (w == "HScrollBar_Market_Numbers") return marketingSlider();
        if (w == "Button_Market_Numbers_SaveToAll") return saveMarketing(true);
        if (w == "Button_Market_Numbers_Save") return saveMarketing(false);
        if (w == "Combo_Marketing") return chooseMarketingKind();
        if (w == "Button_MM_CarSelection_RemoveCar") return removeCar();
        if (w == "Button_MM_CarSelection_AddCar") return addCar(false);
        if (w == "Button_MM_SellFor_SellPriceIncrease" || w == "Button_MM_SellFor_SellPriceDecrease")
            return onSellPriceStep(w);
        if (w == "Button_MM_SoldAt_ModiAll") return addCar(true);
        if (w == "Button_MM_CarSelection_CloneDistrobution") return openClone(false);
        if (w == "CheckBox_Marketing_LockCity") return lockChanged(false);
        if (w == "CheckBox_Marketing_LockCity_All") return lockChanged(true);
        if (w == "Combo_MM_SelectFactory" || w == "Combo_MM_SelectBranch") return cityChosen(w);
        if (w == "Combo_MM_SelectCountry" || w == "Combo_MM_SelectDistrict") return districtSelected(w);
        if (w.rfind("Combo_FactoryMod_CarSelection_", 0) == 0 || w.rfind("Combo_BranchMod_CarSelector_", 0) == 0 ||
            w == "CheckBox_BranchMod_CarSelector_MergeTrims")
            return carFilterChanged(w);
        if (w.size() > 6 && w.compare(w.size() - 6, 6, "_Graph") == 0) return chartButton(w);
        if (w == "Button_Market_Numbers_CloneMarketing") return openClone(true);
        if (w == "List_MM_CarSelection") return factoryRowSelected();
        if (w == "List_MM_CarSelection_BranchCarSelection") return branchRowSelected();
        if (w == "Button_MMBranch_Competition_PageLeft" || w == "Button_MMBranch_Competition_PageRight") {
            competitionPage_ = std::clamp(competitionPage_ + (w.find("Right") != std::string::npos ? 1 : -1), 1,
                                          competitionPages_);
            return fillCompetition();
        }
        if (w.find("_Page") != std::string::npos) return pageButton(w);
        if (w == "Combo_CloneDistro") return clonePreview(false);
        if (w == "Combo_CloneDistroMarketing") return clonePreview(true);
        if (w == "Button_CloneDistro") return cloneNow(false);
        if (w == "Button_CloneMarketingSelected") return cloneNow(true);
    });
}

// ---- window and navigation ----

void MegaManager::open() {
    guiGuarded([&] {
        auto& window = need<gui::Window>(sheet_, "Window_MegaManager");
        if (hooks_.place) hooks_.place(window);
        cities_.clear();
        factoryComboIds_.clear();
        branchComboIds_.clear();
        quiet_ = true;
        auto fill = [&](const char* comboName, const std::vector<MegaCity>& list, std::vector<int>& ids) {
            auto& combo = need<gui::ComboBox>(sheet_, comboName);
            combo.clearItems();
            for (const MegaCity& c : list) {
                const std::string text = c.name + ", " + c.country;
                cities_.emplace(c.id, text);
                ids.push_back(c.id);
                // Long names take smaller fonts: by characters, not bytes.
                const size_t length = gui::decodeUtf8(text).size();
                const int size = length > 32 ? 10 : 12;
                if (auto* item = combo.createTextItem({gui::TextSegment(s_.getFontName(2, size, length > 25),
                                                                        common::boxTextColour(combo), text)}))
                    common::forwardListItemWheel(*item);
            }
            setComboScrollButtonSize(&combo, 15);
            s_.pumpWindowMessage();
        };
        fill("Combo_MM_SelectFactory", data_.factoryCities(), factoryComboIds_);
        fill("Combo_MM_SelectBranch", data_.branchCities(), branchComboIds_);
        fillDistrictCombos();
        leaveDistrictMode();
        s_.pumpWindowMessage();
        quiet_ = false;
        // Without a factory or a branch only the quick panel has anything to show; the arrows
        // stay and walk nothing.
        if (cities_.empty()) {
            cityId_ = -1;
            for (const char* w : {"Button_MM_MODFactory", "Button_MM_MODBranches", "Button_MM_MODMarketing",
                                  "Button_MM_AssignContracting", "Button_MM_Quick", "Label_MM_City"})
                need(sheet_, w).hide();
            showPanel("Button_MM_Quick");
            return;
        }
        for (const char* w : {"Button_MM_MODFactory", "Button_MM_MODBranches", "Button_MM_Quick", "Label_MM_City",
                              "Button_MM_LeftArrow", "Button_MM_RightArrow"})
            need(sheet_, w).show();
        const int last = data_.lastFactoryCity();
        cityId_ = cities_.count(last) ? last : cities_.begin()->first;
        // Without a factory city the branch combo's first city is the one shown.
        if (factoryComboIds_.empty() && !branchComboIds_.empty()) cityId_ = branchComboIds_.front();
        opening_ = true;
        showPanel("Button_MM_MODFactory");
        opening_ = false;
    });
}

void MegaManager::showPanel(const std::string& button) {
    const char* panel = button == "Button_MM_MODFactory"     ? "Panel_MM_ModFactory"
                        : button == "Button_MM_MODBranches"  ? "Panel_MM_ModBranches"
                        : button == "Button_MM_MODMarketing" ? "Panel_MM_ModMarketing"
                                                             : "Panel_MM_QuickComputer";
    if (button == "Button_MM_MODMarketing" && data_.noMarketing()) {
        auto& w = need<gui::Window>(sheet_, "Win_Design_Error");
        common::setTitle(s_, w, s_.getWord(373));
        setLabel("Label_Win_Design_Error", s_.getWord(230));
        if (hooks_.place) hooks_.place(w);
        s_.playSound("Error");
        return;
    }
    // While the month's automatic production runs, the factory page edits its limits instead.
    if (std::string(panel) == "Panel_MM_ModFactory" && data_.autoProduce() && hooks_.autoProduction)
        panel = "Panel_MM_AutoProductionManager";
    for (const char* p : kPanels) need(sheet_, p).setVisible(std::string(p) == panel);
    // The shipping controls sit in the branch page's own panel.
    need(sheet_, "Panel_MM_Branches").setVisible(std::string(panel) == "Panel_MM_ModBranches");
    need(sheet_, "Panel_MM_BranchOffer").setVisible(std::string(panel) == "Panel_MM_ModBranches");
    need(sheet_, "Label_MM_NoVehiclesAvaliable").hide();
    const bool manager = std::string(panel) == "Panel_MM_AutoProductionManager";
    if (manager && (districtMode() || cityId_ < 0)) return hooks_.autoProduction();
    if (districtMode()) return showDistrictPanels();
    if (cityId_ < 0) return;
    // The city's name, combos and locks, and the manager filled for it.
    refreshCity();
    if (!manager) return;
    // The manager stands only for a factory that has vehicles to build: without a factory its
    // picture stands in (the window's opening asks the list all the same), with an empty list
    // the notice does.
    const bool noFactory = factoryId_ <= 0 || combo585("Combo_MM_SelectFactory");
    if (noFactory && !opening_) return;
    if (!data_.cars(factoryId_, true, 0, opening_ ? CarFilter() : carFilter(true)).empty()) return;
    for (const char* p : {"Panel_MM_AutoProductionManager", "Panel_MM_ModFactory"}) need(sheet_, p).hide();
    setLabel("Label_MM_NoVehiclesAvaliable", s_.getWord(3370), 14);
    need(sheet_, "Label_MM_NoVehiclesAvaliable").show();
}

bool MegaManager::combo585(const char* combo) {
    return need<gui::ComboBox>(sheet_, combo).getSelectedItem() == nullptr;
}

void MegaManager::refreshFactoryList() {
    if (!visible("Panel_MM_ModFactory")) return;
    if (districtMode()) return refreshDistrictFactoryCarList();
    fillFactoryPanel();
}

// The arrows walk the factory cities on the factory page and the branch cities on the branch
// and marketing pages, in their combos' order; elsewhere every city by City_ID.
void MegaManager::moveCity(int step) {
    if (districtMode()) return moveDistrict(step);
    if (cities_.empty() || cityId_ < 0) return;
    const bool factoryView = visible("Panel_MM_ModFactory") || visible("Panel_MM_AutoProductionManager");
    const std::vector<int>* ring = factoryView ? &factoryComboIds_
                                   : visible("Panel_MM_ModBranches") || visible("Panel_MM_ModMarketing") ? &branchComboIds_
                                                                                                         : nullptr;
    if (ring) {
        if (ring->empty()) return;
        const int n = static_cast<int>(ring->size());
        auto at = std::find(ring->begin(), ring->end(), cityId_);
        int k = 0;
        if (at != ring->end()) {
            k = static_cast<int>(at - ring->begin());
            k = step > 0 ? (k == n - 1 ? 0 : k + 1) : (k == 0 ? n - 1 : k - 1);
        }
        cityId_ = (*ring)[static_cast<size_t>(k)];
        if (factoryView) data_.setLastFactoryCity(cityId_);
        refreshCity();
        return;
    }
    auto it = cities_.find(cityId_);
    if (it == cities_.end()) it = cities_.begin();
    if (step > 0) {
        ++it;
        if (it == cities_.end()) it = cities_.begin();
    } else {
        if (it == cities_.begin()) it = cities_.end();
        --it;
    }
    cityId_ = it->first;
    refreshCity();
}

void MegaManager::cityChosen(const std::string& comboName) {
    auto& combo = need<gui::ComboBox>(sheet_, comboName);
    gui::ListItem* item = combo.getSelectedItem();
    const std::vector<int>& ids = comboName == "Combo_MM_SelectFactory" ? factoryComboIds_ : branchComboIds_;
    if (!item || item->getIndex() < 0 || item->getIndex() >= static_cast<int>(ids.size())) return;
    leaveDistrictMode();
    cityId_ = ids[static_cast<size_t>(item->getIndex())];
    if (comboName == "Combo_MM_SelectFactory") data_.setLastFactoryCity(cityId_);
    refreshCity();
    if (comboName == "Combo_MM_SelectBranch" && (visible("Panel_MM_ModFactory") || visible("Panel_MM_AutoProductionManager")))
        showAllFactoryRows();
    // A factory picked on the factory page gives the automatic production's model list and
    // its caption back. On the manager's own page its fill has the say, for a factory or a
    // branch pick: a factory that keeps to its marque would otherwise read "limited to every
    // vehicle" beside the ticked box.
    if (comboName == "Combo_MM_SelectFactory" && visible("Panel_MM_ModFactory"))
        for (const char* w : {"List_FactoryAutoProduction_LimitedTo", "Label_FactoryAutoProduction_LimitedTo"})
            need(sheet_, w).show();
}

// A branch city picked in factory view lists every vehicle of its factory on one page, a row
// each: a row picks the vehicle at its own position, so rows that stood for several trims would
// pick another vehicle than they show.
void MegaManager::showAllFactoryRows() {
    const bool factoryPage = visible("Panel_MM_ModFactory");
    // The automatic production's model list and its caption come back, as for a factory pick,
    // also where the city has no working factory to list. On the manager's own page its fill
    // has set them.
    if (factoryPage)
        for (const char* w : {"List_FactoryAutoProduction_LimitedTo", "Label_FactoryAutoProduction_LimitedTo"})
            need(sheet_, w).show();
    // The factory page's fill has loaded the shared list; under the manager it still holds the
    // list of the page shown before.
    if (!factoryPage) {
        const bool working = factoryId_ > 0 && data_.factoryState(cityId_) > 0;
        carList_ = working ? data_.cars(factoryId_, true, 0, carFilter(true)) : std::vector<FactoryModCarItem>();
    }
    auto& list = need<gui::List>(sheet_, "List_MM_CarSelection");
    if (list.getNumberOfItems() == 0) return;
    const std::string font = s_.getFontName(2, 12);
    const int width = static_cast<int>(columnWidth(2224, 6));
    auto pad = [&](const std::string& t) { return s_.padTextToWidth(t, width, font); };
    std::vector<std::string> rows;
    for (const FactoryModCarItem& c : carList_)
        // A supply contract's engine by its name; any other entry by its year, marque and name.
        rows.push_back(pad(std::to_string(c.lines)) + "  " +
                       (c.engineContract ? c.name : std::to_string(c.yearBuilt) + " " + c.trim + " " + c.name));
    factoryPage_ = 1;
    fillCarPage(list, pad(s_.getWord(2224)) + "  " + s_.getWord(337), rows);
    fitListScrollBars(&list, 6, static_cast<float>(rows.size()));
    // A factory that works, with neither war nor munitions stopping it, has its first vehicle's
    // row picked, as after a factory pick; on the manager's page too, where the list is hidden.
    const std::int64_t state = data_.factoryState(cityId_);
    const bool working = factoryId_ > 0 && state > 0 && !data_.makesMunitions(static_cast<int>(state)) &&
                         !data_.foreignAtWar(cityId_);
    if (working && list.getNumberOfItems() > 1) list.selectItem(1);
}

// Every move of the current city: the combos, the lock boxes, the city's name, the panel on show.
void MegaManager::refreshCity() {
    const std::string& text = cities_[cityId_];
    factoryId_ = data_.factoryId(cityId_);
    quiet_ = true;
    auto show = [&](const char* comboName, const std::vector<int>& ids) {
        auto& combo = need<gui::ComboBox>(sheet_, comboName);
        auto at = std::find(ids.begin(), ids.end(), cityId_);
        if (at != ids.end()) {
            combo.selectItem(static_cast<int>(at - ids.begin()));
        } else {
            combo.selectItem(-1);
            common::setText(s_, combo, s_.getWord(585), 12, common::boxTextColour(combo), 2);
        }
    };
    show("Combo_MM_SelectFactory", factoryComboIds_);
    show("Combo_MM_SelectBranch", branchComboIds_);
    const bool all = data_.lockAllMarketing();
    need<gui::CheckBox>(sheet_, "CheckBox_Marketing_LockCity_All").setChecked(all);
    need<gui::CheckBox>(sheet_, "CheckBox_Marketing_LockCity").setChecked(all || data_.marketingLock(cityId_));
    quiet_ = false;
    setLabel("Label_MM_City", text, 16);
    if (visible("Panel_MM_ModFactory")) fillFactoryPanel();
    if (visible("Panel_MM_AutoProductionManager") && hooks_.autoProduction) {
        hooks_.autoProduction();
        showProductionStatus();
    }
    if (visible("Panel_MM_ModBranches")) fillBranchPanel();
    if (visible("Panel_MM_ModMarketing")) fillMarketingPanel();
}

// ---- factory panel ----

// The current city's production state: under construction, stopped by war or munitions, no
// factory (both pictures stand in) or working. Returns the factory's state (minus the months
// of a construction, 0 without a factory).
std::int64_t MegaManager::showProductionStatus() {
    const std::int64_t state = data_.factoryState(cityId_);
    // A hostile government abroad, or munitions, stop the production controls; the war
    // notice stands in for a build time too.
    const bool munitions = state > 0 && data_.makesMunitions(static_cast<int>(state));
    productionBlocked_ = munitions || data_.foreignAtWar(cityId_);
    need(sheet_, "Panel_MM_ProductionAtWar").setVisible(productionBlocked_);
    if (productionBlocked_) setLabel("Label_MM_CarSelector_ProductionAtWar", s_.getWord(munitions ? 2959 : 2921));
    need(sheet_, "Panel_MM_ProductionBuildTime").setVisible(state < 0 && !productionBlocked_);
    if (state < 0 && !productionBlocked_) setLabel("Label_MM_CarSelector_ProductionBuildTime", s_.formatWord(629, -state));
    const bool working = factoryId_ > 0 && state > 0;
    for (const char* picture : {"Image_MM_Production", "Image_MM_AutoProduction"})
        need(sheet_, picture).setVisible(!working && state >= 0 && !productionBlocked_);
    return state;
}

void MegaManager::fillFactoryPanel() {
    // A district without a factory of the player's leaves the list disabled.
    need(sheet_, "List_MM_CarSelection").setEnabled(true);
    const std::int64_t state = showProductionStatus();
    const bool working = factoryId_ > 0 && state > 0;
    need(sheet_, "Panel_MM_FactoryCars").setVisible(working);
    for (const char* panel : {"Panel_MM_Production", "Panel_MM_ContractedComponent", "Panel_MM_FactorySelectedVehicle"})
        need(sheet_, panel).hide();
    selected_ = FactoryModCarItem();
    if (!working) {
        carList_.clear();
        return;
    }
    carList_ = data_.cars(factoryId_, true, 0, carFilter(true));
    factoryPages_ = pageCount(carList_.size());
    factoryPage_ = 1;
    // A filter that matches nothing keeps the list, so that the filter can be changed back.
    if (carList_.empty() && carFilter(true).type + carFilter(true).base + carFilter(true).marque == "") {
        need(sheet_, "Panel_MM_FactoryCars").hide();
        setLabel("Label_MM_NoVehiclesAvaliable", s_.getWord(3370), 14);
        need(sheet_, "Label_MM_NoVehiclesAvaliable").show();
        return;
    }
    need(sheet_, "Label_MM_NoVehiclesAvaliable").hide();
    showFactoryPage();
    need<gui::List>(sheet_, "List_MM_CarSelection").selectItem(1);
}

// Characters of a word in the monospace font: its column is that wide plus two.
size_t MegaManager::columnWidth(int word, size_t least) {
    return std::max(least, gui::decodeUtf8(s_.getWord(word)).size() + 2);
}

// The rows of a car list page: the header, a window message, the rows, another, each row
// scrolling the list under the wheel.
void MegaManager::fillCarPage(gui::List& list, const std::string& header, const std::vector<std::string>& rows) {
    quiet_ = true;
    list.clearItems();
    quiet_ = false;
    const std::string font = s_.getFontName(2, 12);
    auto add = [&](const std::string& text) {
        if (auto* item = list.createTextItem({gui::TextSegment(font, gui::ColourValue::White, text)}))
            common::forwardListItemWheel(*item);
    };
    add(header);
    s_.pumpWindowMessage();
    for (const std::string& r : rows) add(r);
    s_.pumpWindowMessage();
}

void MegaManager::showFactoryPage() {
    auto& list = need<gui::List>(sheet_, "List_MM_CarSelection");
    const std::string font = s_.getFontName(2, 12);
    const int width = static_cast<int>(columnWidth(2224, 6));
    auto pad = [&](const std::string& t) { return s_.padTextToWidth(t, width, font); };
    std::vector<std::string> rows;
    for (int r = 0; r < kRowsPerPage; ++r) {
        const size_t at = static_cast<size_t>((factoryPage_ - 1) * kRowsPerPage + r);
        if (at >= carList_.size()) break;
        const FactoryModCarItem& c = carList_[at];
        // A supply contract's engine by its name; any other entry by its year, marque and name.
        rows.push_back(pad(std::to_string(c.lines)) + "  " +
                       (c.engineContract ? c.name : std::to_string(c.yearBuilt) + " " + c.trim + " " + c.name));
    }
    fillCarPage(list, pad(s_.getWord(2224)) + "  " + s_.getWord(337) + "  ", rows);
    setLabel("Label_MMFactory_Page", s_.formatWord(13812, factoryPage_, factoryPages_));
    updateListHorizontalScroll(&list);
    if (list.getVScrollBar()) list.getVScrollBar()->setButtonShare(0.15f);
    showListHorizontalScrollIfNeeded(&list);
}

// A page button always shows its page again, also at either end, and picks no row.
void MegaManager::pageButton(const std::string& button) {
    const bool factory = button.find("MMFactory") != std::string::npos;
    int& page = factory ? factoryPage_ : branchPage_;
    const int pages = factory ? factoryPages_ : branchPages_;
    page = std::clamp(page + (button.find("Right") != std::string::npos ? 1 : -1), 1, pages);
    if (factory) showFactoryPage();
    else showBranchPage();
}

void MegaManager::factoryRowSelected() {
    if (districtMode()) return showDistrictFactoryCarSelection();
    auto selection = need<gui::List>(sheet_, "List_MM_CarSelection").getSelection();
    // No row or the header row: the vehicle picked last stays picked, as the panel shows it.
    if (selection.empty() || selection.front()->getIndex() < 1) return;
    const int at = selection.front()->getIndex() - 1 + (factoryPage_ - 1) * kRowsPerPage;
    selected_.carId = -1;
    if (at >= static_cast<int>(carList_.size())) return;
    selected_ = carList_[static_cast<size_t>(at)];
    lastPicked_ = selected_;
    const bool contracted = selected_.engineContract || selected_.chassisContract || selected_.gearboxContract;
    need(sheet_, "Panel_MM_Production").setVisible(selected_.carId > 0 && !contracted && !productionBlocked_);
    need(sheet_, "Panel_MM_ContractedComponent").setVisible(contracted);
    fillFactorySelection();
    if (selected_.carId <= 0 || contracted) return;
    showSelectedVehicle();
    const LineUse use = data_.lineUse(selected_.carId, cityId_);
    const int available = use.own + use.free;
    auto& lines = need<gui::ScrollBar>(sheet_, "HScrollBar_MM_AssignLines");
    // One line a step; without any line the bar keeps its step.
    if (available > 0) lines.setButtonShare(1.0f / static_cast<float>(available));
    quiet_ = true;
    lines.setPercentage(use.own > 0 && available > 0 ? static_cast<float>(use.own) / static_cast<float>(available) : 0);
    need<gui::ScrollBar>(sheet_, "HScrollBar_MM_ProductionSpeed").setPercentage(use.speed);
    quiet_ = false;
    previewProduction(true);
    showFactoryWarning();
    // The stored monthly build, as the factory keeps it.
    need<gui::TextBox>(sheet_, "TextBox_MM_Production_Amount").setText(std::to_string(use.target));
}

// The picked vehicle over the production controls; a long marque and name drop the font
// offset to stay on their line.
void MegaManager::showSelectedVehicle() {
    setPlain("Label_MM_CarSelector_SelectedVehicle",
             std::to_string(selected_.yearBuilt) + " " + selected_.trim + " " + selected_.name,
             gui::decodeUtf8(selected_.trim + selected_.name).size() > 30);
}

LineSetUp MegaManager::setUp() {
    LineSetUp s = vehicleSetUp(factoryId_);
    const LineUse use = data_.lineUse(selected_.carId, cityId_);
    s.ownLines = use.own;
    s.freeLines = use.free;
    s.linesPosition = need<gui::ScrollBar>(sheet_, "HScrollBar_MM_AssignLines").getPercentage();
    s.speed = need<gui::ScrollBar>(sheet_, "HScrollBar_MM_ProductionSpeed").getPercentage();
    return s;
}

LineSetUp MegaManager::vehicleSetUp(int factoryId) {
    LineSetUp s;
    const FactoryFigures f = data_.factoryFigures(factoryId);
    s.quality = f.quality, s.speedValue = f.speed, s.efficiency = f.efficiency, s.toolYear = f.toolYear;
    s.manureq = selected_.manufacturingRequirement;
    s.chassisBoughtIn = data_.boughtIn(1, selected_.chassisId);
    s.engineBoughtIn = data_.boughtIn(2, selected_.engineId);
    s.gearboxBoughtIn = data_.boughtIn(3, selected_.gearboxId);
    s.frozen = data_.yearFactorsFrozen();
    s.staffingDivisor = data_.staffingDivisor();
    return s;
}

void MegaManager::previewProduction(bool speedSlider) {
    if (districtMode()) return updateDistrictProduction(false);
    // Without a picked vehicle the bars still preview, from the empty entry.
    const LineSetUp s = setUp();
    const std::int64_t build = monthlyBuild(s, speedSlider ? BuildPlace::SpeedSlider : BuildPlace::LinesSlider);
    const int lines = assignedLines(s);
    need<gui::TextBox>(sheet_, "TextBox_MM_Production_Amount").setText(std::to_string(build));
    setLabel("Label_MM_LinesHeader", s_.wordFollowedBy(14971, lines));
    setLabel("Label_MM_CarSelector_Lines", s_.formatWord(2214, s.ownLines + s.freeLines - lines), 14);
    productionCapacity_ = build;
    const LineUse use = data_.lineUse(selected_.carId, cityId_);
    fillOutsourcedInventory(use.chassisStock, use.engineStock, use.gearboxStock);
    updateWearWarning(s, lines);
}

// While the bars move: the factory's condition and government against what the bars would
// make. The line keeps what it said when there is nothing new to say.
void MegaManager::updateWearWarning(const LineSetUp& s, int lines) {
    const FactoryCarFigures& f = carFigures_;
    const WearEstimate e = wearEstimate(s, lines, f.overall, f.maxOverall, f.government, f.warContract, f.morale);
    if (e.word == 0) return;
    auto& label = need(sheet_, "Label_MM_CarSelector_WearWarning");
    common::setFittedText(s_, label, s_.formatWord(e.word, longLongToString(e.amount)), 12, kLightRed);
    label.show();
}

// The picked entry's figures in this factory; a component for a supply contract shows its
// stock, cost and demand but no quality trend, and no bought-in parts of its own.
void MegaManager::fillFactorySelection() {
    const FactoryModCarItem& c = selected_;
    const bool contracted = c.engineContract || c.chassisContract || c.gearboxContract;
    if (c.carId <= 0 && !contracted) return need(sheet_, "Panel_MM_FactorySelectedVehicle").hide();
    need(sheet_, "Panel_MM_FactorySelectedVehicle").show();
    carFigures_ = districtMode() ? data_.districtCarFigures(c, districtFactoryPairs())
                                 : data_.factoryCarFigures(c, cityId_, factoryId_);
    const FactoryCarFigures& f = carFigures_;
    // Long names drop the marque, then the font offset, to stay on their line.
    const size_t length = gui::decodeUtf8(c.trim + c.name).size();
    const std::string year = std::to_string(c.yearBuilt);
    setPlain("Label_MM_FactorySelected_VehicleNameVal",
             length <= 35 ? year + " " + c.trim + " " + c.name : year + " " + c.name, length > 25);
    setPlain("Label_MM_FactorySelected_VehicleTypeVal", c.carType);
    setPlain("Label_MM_FactorySelected_LocalInvVal", longLongToString(c.localStock));
    setPlain("Label_MM_FactorySelected_GlobalInvVal", longLongToString(c.totalStock));
    setPlain("Label_MM_FactorySelected_UnitCostVal",
             s_.formatWord(114, std::to_string(static_cast<std::uint32_t>(c.unitCost))));
    setPlain("Label_MM_FactorySelected_LocalDemandVal", longLongToString(f.localDemand));
    setPlain("Label_MM_FactorySelected_UnfilledDemandVal", longLongToString(f.unfilledDemand));
    setPlain("Label_MM_FactorySelected_ContractDemandVal", f.contractDemand);
    setPlain("Label_MM_FactorySelected_GlobalDemandVal", longLongToString(c.demandEstimate));
    setPlain("Label_MM_FactorySelected_LocalProductionVal", longLongToString(c.localBuilding));
    setPlain("Label_MM_FactorySelected_GlobalProductionVal", std::to_string(c.buildingThisMonth));
    auto& quality = need<gui::TextUser>(sheet_, "Label_MM_FactorySelected_QualityChangeVal");
    if (contracted) {
        quality.setText("");
        for (int n = 1; n <= 3; ++n) setPlain("Label_MM_FactorySelected_OutsourcedInv" + std::to_string(n), "");
        return;
    }
    char q[32], change[32];
    std::snprintf(q, sizeof q, "%.2f", static_cast<double>(f.quality));
    // A change of minus zero reads "0.00", not "-0.00".
    std::snprintf(change, sizeof change, "%.2f", f.qualityChange == 0 ? 0.0 : static_cast<double>(f.qualityChange));
    const std::string font = s_.getFontName(1, 12);
    quality.setText({gui::TextSegment(font, gui::ColourValue::White, q),
                     f.qualityChange > 0 ? gui::TextSegment(font, gui::ColourValue::Green, std::string(" +") + change)
                                         : gui::TextSegment(font, kLightRed, std::string(" ") + change)});
    s_.fitTextToWidget(&need(sheet_, "Label_MM_FactorySelected_QualityChangeVal"));
}

// The stock of each part bought from another company, a line each, and the warning naming
// the smallest (the first of equals). False when nothing is bought in.
bool MegaManager::fillOutsourcedInventory(int chassis, int engine, int gearbox) {
    for (int n = 1; n <= 3; ++n) setPlain("Label_MM_FactorySelected_OutsourcedInv" + std::to_string(n), "");
    if (chassis == -1 && engine == -1 && gearbox == -1) return false;
    struct Part {
        int stock, lineWord, partWord;
    };
    const Part parts[] = {{chassis, 12426, 660}, {engine, 12425, 661}, {gearbox, 12424, 662}};
    int smallest = 2000000000, line = 1;
    std::string message;
    for (const Part& p : parts) {
        if (p.stock == -1) continue;
        const std::string stock = addThousandsSeparators(std::to_string(p.stock));
        if (p.stock < smallest) {
            smallest = p.stock;
            message = s_.formatWord(12427, stock, s_.getWord(p.partWord));
        }
        setPlain("Label_MM_FactorySelected_OutsourcedInv" + std::to_string(line++), s_.formatWord(p.lineWord, stock));
    }
    auto& warning = need(sheet_, "Label_MM_CarSelector_WearWarning");
    common::setFittedText(s_, warning, message, 12, kStockYellow);
    warning.show();
    return true;
}

// The warning line: the factory's condition, government or morale first, else the bought-in
// stock, else a set-up beyond what the factory can make a month.
void MegaManager::showFactoryWarning() {
    auto& label = need(sheet_, "Label_MM_CarSelector_WearWarning");
    const FactoryCarFigures& f = carFigures_;
    const bool stockWarning = fillOutsourcedInventory(f.chassisStock, f.engineStock, f.gearboxStock);
    const FactoryWarning wear = factoryWarning(f.maxMonthBuild, f.overall, f.maxOverall, f.government, f.warContract, f.morale);
    if (wear.word != 0) {
        common::setFittedText(s_, label, s_.formatWord(wear.word, longLongToString(wear.amount)), 12, kLightRed);
    } else if (!stockWarning) {
        if (productionCapacity_ <= f.maxMonthBuild) return label.hide();
        setPlain("Label_MM_CarSelector_WearWarning", s_.getWord(14779), true, kLightRed);
    }
    label.show();
}

void MegaManager::setPlain(const std::string& name, const std::string& text, bool noOffset,
                           const gui::ColourValue& colour) {
    auto& w = need(sheet_, name);
    dynamic_cast<gui::TextUser&>(w).setText(text, s_.getFontName(1, 12, noOffset), colour);
    s_.fitTextToWidget(&w);
}

// Fits the two sliders to the typed amount: the speed first, then, when full speed is not
// enough, the lines. Their changes run the preview, which rewrites the box.
// The amount box takes the typed keys again once the bars have moved for it.
void MegaManager::focusAmount() { sheet_.setKeyboardListener(&need(sheet_, "TextBox_MM_Production_Amount")); }

void MegaManager::fitProductionAmount() {
    auto& box = need<gui::TextBox>(sheet_, "TextBox_MM_Production_Amount");
    auto& lines = need<gui::ScrollBar>(sheet_, "HScrollBar_MM_AssignLines");
    auto& speed = need<gui::ScrollBar>(sheet_, "HScrollBar_MM_ProductionSpeed");
    // For the vehicle under the controls, also when a page button has left no row picked.
    if (!box.getEnabled() || selected_.carId <= 0 || !lines.getEnabled() || !speed.getEnabled()) return;
    // A requirement below 1 is taken as 1 from here on, and written so.
    if (selected_.manufacturingRequirement < 1) selected_.manufacturingRequirement = 1;
    const std::int64_t typed = typedBuild(box.getText());
    LineSetUp s = setUp();
    if (typed <= 0) {
        lines.setPercentage(0);
        speed.setPercentage(0);
        need<gui::TextBox>(sheet_, "TextBox_MM_Production_Amount").setText("0");
        focusAmount();
        return;
    }
    LineSetUp full = s;
    full.linesPosition = 1, full.speed = 1;
    const std::int64_t most = monthlyBuild(full, BuildPlace::SpeedSlider);
    if (typed > most) {
        lines.setPercentage(1);
        speed.setPercentage(1);
        need<gui::TextBox>(sheet_, "TextBox_MM_Production_Amount").setText(std::to_string(most));
        focusAmount();
        return;
    }
    if (s.ownLines + s.freeLines == 0 || monthlyBuild(s, BuildPlace::SpeedSlider) == typed) return;
    const FactoryBars bars = factoryAmountSearch(s, typed);
    if (bars.linesMoved) {
        quiet_ = true;
        lines.setPercentage(bars.linesPosition);
        quiet_ = false;
    }
    speed.setPercentage(bars.speed);
    focusAmount();
}

void MegaManager::applyProduction() {
    // The controls show only for a picked vehicle of a working factory war or munitions do not stop.
    if (selected_.carId <= 0) {
        s_.playSound("Error");
        return;
    }
    LineSetUp s = setUp();
    std::int64_t build = monthlyBuild(s, BuildPlace::Apply);
    const int staff = staffNeed(s, build);
    const std::int64_t typed = typedBuild(need<gui::TextBox>(sheet_, "TextBox_MM_Production_Amount").getText());
    if (typed != build) {
        const double x = static_cast<double>(typed), b = static_cast<double>(build);
        if (!amountRecheck_ && (x > b * 1.003 || x < b * 0.997)) {
            // Fit the sliders to the amount, then apply what they give.
            amountRecheck_ = true;
            fitProductionAmount();
            applyProduction();
            return;
        }
        build = typed;
    }
    amountRecheck_ = false;
    s = setUp();
    const int lines = assignedLines(s);
    if (!data_.setProduction(cityId_, factoryId_, selected_, staff, static_cast<int>(build), lines, s.speed)) {
        error(29014);
        return;
    }
    if (hooks_.updateBottomPanel) hooks_.updateBottomPanel();
    // Back to the vehicle's row, on its page, with the rows below it in view; page 1 when it is gone.
    const int carId = selected_.carId;
    carList_ = data_.cars(factoryId_, true, 0, carFilter(true));
    factoryPages_ = pageCount(carList_.size());
    factoryPage_ = 1;
    int row = -1;
    for (size_t i = 0; i < carList_.size() && row < 0; ++i)
        if (carList_[i].carId == carId) {
            factoryPage_ = static_cast<int>(i) / kRowsPerPage + 1;
            row = static_cast<int>(i) % kRowsPerPage + 1;
        }
    showFactoryPage();
    auto& list = need<gui::List>(sheet_, "List_MM_CarSelection");
    if (row < 0) {
        list.selectItem(1);
    } else {
        list.selectItem(row);
        common::showRowsBelow(list, row);
    }
    s_.playSound("Success");
}

// ---- branch panel ----

void MegaManager::fillBranchPanel() {
    const bool branch = data_.branchId(cityId_) != 0;
    need(sheet_, "Image_MM_Distro").setVisible(!branch);
    need(sheet_, "Panel_MM_BranchCars").setVisible(branch);
    need(sheet_, "Panel_MM_Branches").setVisible(branch);
    need(sheet_, "Panel_MM_BranchOffer").setVisible(branch);
    if (!branch) return;
    carList_ = data_.cars(factoryId_, false, cityId_, carFilter(false));
    // The factory's contracted components are counted in the pages, though never shown.
    branchEntries_ = carList_.size();
    carList_.erase(std::remove_if(carList_.begin(), carList_.end(), [](const FactoryModCarItem& c) { return c.carId <= 0; }),
                   carList_.end());
    branchShown_ = shownBranchEntries(carList_, need<gui::CheckBox>(sheet_, "CheckBox_BranchMod_CarSelector_MergeTrims").getChecked());
    branchPages_ = pageCount(branchEntries_);
    branchPage_ = 1;
    if (carList_.empty() && carFilter(false).type + carFilter(false).base + carFilter(false).marque == "") {
        need(sheet_, "Panel_MM_BranchCars").hide();
        need(sheet_, "Panel_MM_BranchOffer").hide();
        need(sheet_, "Panel_MM_Branches").hide();
        setLabel("Label_MM_NoVehiclesAvaliable", s_.getWord(3371), 14);
        need(sheet_, "Label_MM_NoVehiclesAvaliable").show();
        return;
    }
    need(sheet_, "Label_MM_NoVehiclesAvaliable").hide();
    showBranchPage();
    need<gui::List>(sheet_, "List_MM_CarSelection_BranchCarSelection").selectItem(1);
}

void MegaManager::showBranchPage() {
    auto& list = need<gui::List>(sheet_, "List_MM_CarSelection_BranchCarSelection");
    const std::string font = s_.getFontName(2, 12);
    const int priceWidth = static_cast<int>(columnWidth(507, 8)), nameWidth = static_cast<int>(columnWidth(337, 0));
    std::vector<std::string> rows;
    for (int r = 0; r < kRowsPerPage; ++r) {
        const size_t shown = static_cast<size_t>((branchPage_ - 1) * kRowsPerPage + r);
        if (shown >= branchShown_.size()) break;
        const FactoryModCarItem& c = carList_[branchShown_[shown]];
        // A car not offered here yet shows the price it has: nothing.
        const BranchCarStruct offer = branchOffer(c.carId);
        rows.push_back(s_.padTextToWidth(s_.formatWord(114, longLongToString(offer.sellPrice)), priceWidth, font) + "  " +
                       s_.padTextToWidth(std::to_string(c.yearBuilt) + " " + c.trim + " " + c.name, nameWidth, font));
    }
    fillCarPage(list, s_.padTextToWidth(s_.getWord(507), priceWidth, font) + "  " +
                          s_.padTextToWidth(s_.getWord(337), nameWidth, font),
                rows);
    fitListScrollBars(&list, 5, static_cast<float>(kRowsPerPage));
    setLabel("Label_MMBranch_Page", s_.formatWord(13812, branchPage_, branchPages_));
}

const FactoryModCarItem* MegaManager::selectedBranchCar() {
    auto selection = need<gui::List>(sheet_, "List_MM_CarSelection_BranchCarSelection").getSelection();
    if (selection.empty() || selection.front()->getIndex() < 1) return nullptr;
    const int at = selection.front()->getIndex() - 1 + (branchPage_ - 1) * kRowsPerPage;
    if (at >= static_cast<int>(branchShown_.size())) return nullptr;
    return &carList_[branchShown_[static_cast<size_t>(at)]];
}

void MegaManager::branchRowSelected() {
    if (districtMode()) return showDistrictBranchCarSelection();
    const FactoryModCarItem* car = selectedBranchCar();
    if (!car) return;
    selectedBranchCarId_ = car->carId;
    lastPicked_ = *car;
    const BranchCarStruct offer = data_.offer(cityId_, car->carId);
    const BranchCarFigures f = data_.branchCarFigures(cityId_, car->carId, static_cast<int>(offer.maxDistance));
    showVehicleName(car->yearBuilt, car->trim, car->name, 25);
    // An offered car shows its price; another a suggestion from its costs and cheapest carriage.
    if (offer.sellPrice != 0)
        need<gui::TextBox>(sheet_, "TextBox_MM_SellFor_SellPrice").setText(longLongToString(offer.sellPrice));
    else
        writeSuggestion(suggestedPrice(f.transportLow, f.totalCost, static_cast<std::int64_t>(car->unitCost)));
    quiet_ = true;
    need<gui::ScrollBar>(sheet_, "HScrollBar_MM_CarSelection_ShippingDistance")
        .setPercentage(static_cast<float>(offer.maxDistance) / 20004.0f);
    need<gui::CheckBox>(sheet_, "CheckBox_MM_CarSelection_ShippingDistanceLock").setChecked(offer.lockDistance != 0);
    quiet_ = false;
    fillBranchFigures(*car, offer, f);
    competitionPage_ = 1;
    fillCompetition();
    s_.fitTextToWidget(&need(sheet_, "Panel_MM_ModBranches"));
}

void MegaManager::showVehicleName(int year, const std::string& trim, const std::string& carName, size_t tenAbove) {
    // Long names shrink their font, and the longest drop the marque, to stay on their line.
    const size_t length = gui::decodeUtf8(carName + trim).size();
    auto& name = need(sheet_, "Label_MM_BranchSelected_VehicleName");
    dynamic_cast<gui::TextUser&>(name).setText(std::to_string(year) + " " + (length > 30 ? "" : trim + " ") + carName,
                                               s_.getFontName(1, length > tenAbove ? 10 : 12, length > 18),
                                               gui::ColourValue::White);
    s_.fitTextToWidget(&name);
}

// A capped suggestion stands out in black; any other keeps the box's look.
void MegaManager::writeSuggestion(const PriceSuggestion& suggestion) {
    auto& box = need<gui::TextBox>(sheet_, "TextBox_MM_SellFor_SellPrice");
    if (suggestion.capped)
        dynamic_cast<gui::TextUser&>(box).setText(longLongToString(suggestion.price), s_.getFontName(1, 12),
                                                  gui::ColourValue::Black);
    else
        box.setText(longLongToString(suggestion.price));
}

void MegaManager::onSellPriceStep(const std::string& button) {
    const int step = button == "Button_MM_SellFor_SellPriceIncrease"   ? 50
                     : button == "Button_MM_SellFor_SellPriceDecrease" ? -50
                                                                       : 0;
    if (step == 0) return;
    auto& box = need<gui::TextBox>(sheet_, "TextBox_MM_SellFor_SellPrice");
    box.setText(steppedPrice(box.getText(), step));
}

// The picked vehicle's figures in this city: profit, costs with and without transport,
// sales, stock and the shipping the offer uses.
void MegaManager::fillBranchFigures(const FactoryModCarItem& car, const BranchCarStruct& offer, const BranchCarFigures& f) {
    auto moneyOrNone = [&](std::int64_t amount) { return amount <= -1 ? s_.getWord(14924) : plainMoney(amount); };
    setPlain("Label_MM_BS_BranchSelected_ProfitVal", money(f.profit), true,
             f.profit >= 0 ? gui::ColourValue::Green : kLightRed);
    setPlain("Label_MM_BranchSelected_VehicleTypeVal", car.carType);
    setPlain("Label_MM_BranchSelected_UnitCosVal", s_.formatWord(114, std::to_string(static_cast<std::uint32_t>(car.unitCost))));
    setPlain("Label_MM_BranchSelected_Transport", s_.getWord(3419), true);
    setPlain("Label_MM_BranchSelected_TransportVal", moneyOrNone(f.transportLow) + " / " + moneyOrNone(f.transportHigh));
    // A city nothing can supply has no carriage to add: the costs stand without it.
    const std::int64_t carriage = std::max<std::int64_t>(f.transportLow, 0);
    setPlain("Label_MM_BranchSelected_OnlyUnitVal", plainMoney(carriage + f.onlyUnit));
    setPlain("Label_MM_BranchSelected_TotalVal", plainMoney(carriage + f.totalCost));
    setPlain("Label_MM_BranchSelected_SaleVal", longLongToString(f.sales));
    setPlain("Label_MM_BranchSelected_LostSalesVal", longLongToString(f.lostSales));
    setPlain("Label_MM_BranchSelected_GlobalReservesVal", longLongToString(car.totalStock));
    setPlain("Label_MM_BranchSelected_ShippingDistancetVal", data_.distanceText(offer.maxDistance), true);
    setPlain("Label_MM_BranchSelected_ShippingLockedVal",
             s_.getWord(f.followsDistrict ? 14487 : offer.lockDistance != 0 ? 14919 : 14918));
    setPlain("Label_MM_BranchSelected_ShippingAreaVal", s_.formatWord(3444, longLongToString(f.inRange)), true);
    auto& district = need(sheet_, "Label_MM_BranchSelected_DistrictLockedVal");
    dynamic_cast<gui::TextUser&>(district).setText(
        offer.districtName, s_.getFontName(1, gui::decodeUtf8(offer.districtName).size() > 15 ? 10 : 12, true), gui::ColourValue::White);
    s_.fitTextToWidget(&district);
}

// The cars a branch row stands for: its car, or with merged trims every trim of its model year.
std::vector<const FactoryModCarItem*> MegaManager::rowCars(const FactoryModCarItem& car) {
    if (!need<gui::CheckBox>(sheet_, "CheckBox_BranchMod_CarSelector_MergeTrims").getChecked()) return {&car};
    std::vector<const FactoryModCarItem*> trims;
    for (const FactoryModCarItem& c : carList_)
        if (c.carId > 0 && c.yearBuilt == car.yearBuilt && c.baseName == car.baseName) trims.push_back(&c);
    return trims;
}

// After a change in the city the list returns to the car picked last, on its page, with the
// rows below it in view; row 1 of page 1 when it is gone.
void MegaManager::showPickedBranchCar() {
    auto& list = need<gui::List>(sheet_, "List_MM_CarSelection_BranchCarSelection");
    branchPages_ = pageCount(branchEntries_);
    branchPage_ = 1;
    int row = -1;
    for (size_t p = 0; p < branchShown_.size() && row < 0; ++p)
        if (carList_[branchShown_[p]].carId == selectedBranchCarId_) {
            branchPage_ = static_cast<int>(p) / kRowsPerPage + 1;
            row = static_cast<int>(p) % kRowsPerPage + 1;
        }
    showBranchPage();
    if (row < 0) return list.selectItem(1);
    list.selectItem(row);
    common::showRowsBelow(list, row);
}

void MegaManager::addCar(bool everyBranch) {
    const std::string typed = need<gui::TextBox>(sheet_, "TextBox_MM_SellFor_SellPrice").getText();
    if (typed.empty()) return error(565);
    const FactoryModCarItem* car = selectedBranchCar();
    if (!car) {
        s_.playSound("Error");
        return;
    }
    // The price the text starts with; 0 or less takes the vehicle out of the target branches.
    const std::int64_t price = leadingSignedWhole(typed, 2147483647);
    const int distance = data_.autoProduce()
                             ? 25000
                             : shippingDistance(
                                   need<gui::ScrollBar>(sheet_, "HScrollBar_MM_CarSelection_ShippingDistance").getPercentage());
    const int lock = need<gui::CheckBox>(sheet_, "CheckBox_MM_CarSelection_ShippingDistanceLock").getChecked() ? 1 : 0;
    // In district mode the page offers at the district's branches, never at the city shown last.
    const bool district = districtMode();
    std::vector<int> targets{cityId_};
    if (everyBranch || district) targets.clear();
    if (everyBranch)
        for (const MegaCity& c : data_.branchCities()) targets.push_back(c.id);
    else if (district)
        for (const auto& [branch, city] : district_.branches) targets.push_back(city);
    auto offerEverywhere = [&](const FactoryModCarItem& c, std::int64_t at) {
        for (int city : targets) {
            const std::int64_t branch = data_.branchId(city);
            BranchCarStruct offer = data_.offer(city, c.carId);
            offer.carId = c.carId;
            offer.name = c.name;
            offer.trim = c.trim;
            offer.carType = c.carType;
            offer.sellPrice = at;
            if (branch == 0 || !data_.offerCar(city, branch, offer, distance, lock)) return false;
        }
        return true;
    };
    if (!need<gui::CheckBox>(sheet_, "CheckBox_BranchMod_CarSelector_MergeTrims").getChecked()) {
        if (!offerEverywhere(*car, price)) return error(29014);
        s_.playSound("Success");
        if (district) return refreshDistrictBranchCarList("Button_MM_CarSelection_AddCar");
        return showPickedBranchCar();
    }
    // Merged trims: the typed price holds for the row's car, the other trims in proportion to
    // their unit cost.
    data_.logAction(s_.getWord(17052));
    const FactoryModCarItem row = *car;
    for (const FactoryModCarItem* c : rowCars(row)) {
        const float ratio = row.unitCost == 0 ? 1.0f : static_cast<float>(c->unitCost) / static_cast<float>(row.unitCost);
        if (!offerEverywhere(*c, static_cast<std::int64_t>(static_cast<float>(price) * ratio))) return error(29014);
    }
    if (district) return refreshDistrictBranchCarList("Button_MM_CarSelection_AddCar");
    branchPages_ = pageCount(branchEntries_);
    branchPage_ = 1;
    showBranchPage();
    need<gui::List>(sheet_, "List_MM_CarSelection_BranchCarSelection").selectItem(1);
}

void MegaManager::removeCar() {
    const FactoryModCarItem* car = selectedBranchCar();
    if (!car) return error(1805);
    const bool district = districtMode();
    const bool merged = need<gui::CheckBox>(sheet_, "CheckBox_BranchMod_CarSelector_MergeTrims").getChecked();
    auto withdraw = [&](const FactoryModCarItem& c) {
        if (!district) return data_.withdrawCar(cityId_, c.carId);
        for (const auto& [branch, city] : district_.branches)
            if (!data_.withdrawCar(city, c.carId)) return false;
        return true;
    };
    if (!merged) {
        if (!withdraw(*car)) return error(29014);
        s_.playSound("Success");
        // A single car taken out of a district's branches goes unlogged.
        if (district) return refreshDistrictBranchCarList("Button_MM_CarSelection_RemoveCar");
        data_.logAction(s_.getWord(17053));
        return showPickedBranchCar();
    }
    data_.logAction(s_.getWord(17053));
    for (const FactoryModCarItem* c : rowCars(*car)) {
        if (!district) s_.playSound("Success");
        if (!withdraw(*c)) return error(29014);
    }
    if (district) {
        s_.playSound("Success");
        return refreshDistrictBranchCarList("Button_MM_CarSelection_RemoveCar");
    }
    showPickedBranchCar();
}

// ---- marketing panel and city information ----

void MegaManager::fillMarketingPanel() {
    const bool branch = data_.branchId(cityId_) != 0;
    need(sheet_, "Image_MM_DistroMarketing").setVisible(!branch);
    need(sheet_, "Panel_MM_MarketingFigures").setVisible(branch);
    showCityInformation();
    if (!branch) return;
    marketingSummary();
    need<gui::ComboBox>(sheet_, "Combo_Marketing").selectItem(9);
}

void MegaManager::marketingSummary() {
    const std::array<std::int64_t, 9> budgets = data_.marketingBudgets(cityId_);
    std::int64_t total = 0;
    for (int i = 0; i < 9; ++i) {
        total += budgets[static_cast<size_t>(i)];
        setLabel(kSummaryLabels[i], money(budgets[static_cast<size_t>(i)]), 14);
    }
    setLabel("Label_Panel_Marketing_Total_Val", money(total), 14);
    std::int64_t population = data_.population(cityId_);
    if (population <= 0) population = 1;
    const float perPerson = static_cast<float>(total) / static_cast<float>(population);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3f", static_cast<double>(perPerson));
    setLabel("Label_Panel_Marketing_PerPerson_Val", s_.formatWord(114, perPerson < 0.0001f ? std::string("0") : buffer), 14);
}

// The kind maximum of the current city, and of the total the sum of the media of the year.
void MegaManager::chooseMarketingKind() {
    auto* item = need<gui::ComboBox>(sheet_, "Combo_Marketing").getSelectedItem();
    if (!item) return;
    const int kind = item->getIndex();
    const int year = data_.year();
    if (districtMode()) {
        // The district's budget and maximum are its branch cities' sums; no medium is refused.
        marketingKind_ = kind;
        marketingBudget_ = 0;
        marketingMax_ = 0;
        for (const auto& [branch, city] : district_.branches) {
            std::int64_t capita = 0, population = 0, budget = 0;
            data_.marketing(city, 0, budget, capita, population);
            const std::array<std::int64_t, 9> budgets = data_.marketingBudgets(city);
            for (int k = 0; k < 9; ++k)
                if (k == kind || kind == 9) marketingBudget_ += budgets[static_cast<size_t>(k)];
            marketingMax_ += kind < 9 ? marketingKindMaximum(kind, capita, population)
                                      : totalMarketingMaximum(capita, population, year);
        }
        if (marketingMax_ == 0) marketingMax_ = 1;
        return showMarketingAmount();
    }
    for (const LateMedium& m : kLateMedia)
        if (kind == m.kind && year < m.year) {
            // Told without a sound: only a save of it is refused with one.
            auto& w = need<gui::Window>(sheet_, "Win_Design_Error");
            common::setTitle(s_, w, s_.getWord(1221));
            setLabel("Label_Win_Design_Error", s_.getWord(m.word));
            if (hooks_.place) hooks_.place(w);
            marketingKind_ = kind;
            marketingMax_ = 0;
            return;
        }
    marketingKind_ = kind;
    std::int64_t capita = 0, population = 0, budget = 0;
    if (kind < 9) {
        data_.marketing(cityId_, kind, budget, capita, population);
        marketingBudget_ = budget;
        marketingMax_ = marketingKindMaximum(kind, capita, population);
    } else {
        marketingBudget_ = 0;
        for (int k = 0; k < 9; ++k) {
            budget = 0;  // a medium without a row leaves it as it was
            data_.marketing(cityId_, k, budget, capita, population);
            marketingBudget_ += budget;
        }
        marketingMax_ = totalMarketingMaximum(capita, population, year);
    }
    // A city's maxima are never below 10.
    showMarketingAmount();
}

// The sum of the media's maxima, the late ones from the year after they are first offered.
std::uint64_t MegaManager::totalMarketingMaximum(std::int64_t capita, std::int64_t population, int year) {
    std::uint64_t most = 0;
    for (int k : {0, 1, 2, 3, 4, 8}) most += marketingKindMaximum(k, capita, population);
    for (const LateMedium& m : kLateMedia)
        if (year >= m.year + 1) most += marketingKindMaximum(m.kind, capita, population);
    return most;
}

void MegaManager::showMarketingAmount() {
    quiet_ = true;
    need<gui::ScrollBar>(sheet_, "HScrollBar_Market_Numbers")
        .setPercentage(static_cast<float>(marketingBudget_) / static_cast<float>(marketingMax_));
    quiet_ = false;
    need<gui::TextBox>(sheet_, "TextBox_Market_Numbers").setText(longLongToString(marketingBudget_));
}

void MegaManager::marketingSlider() {
    const float p = need<gui::ScrollBar>(sheet_, "HScrollBar_Market_Numbers").getPercentage();
    need<gui::TextBox>(sheet_, "TextBox_Market_Numbers")
        .setText(std::to_string(static_cast<std::uint64_t>(p * static_cast<float>(marketingMax_))));
}

void MegaManager::saveMarketing(bool everywhere) {
    const int year = data_.year();
    for (const LateMedium& m : kLateMedia)
        if (marketingKind_ == m.kind && year < m.year) return error(m.word);
    const std::uint64_t most = marketingMax_ == 0 ? 1 : marketingMax_;
    // An empty box is 0; an amount above the maximum gives a share above 1.
    const std::int64_t amount = typedBudget(need<gui::TextBox>(sheet_, "TextBox_Market_Numbers").getText());
    const float share = static_cast<float>(amount) / static_cast<float>(most);
    const bool district = districtMode();
    bool saved = true;
    if (everywhere) {
        // Each branch city takes the same share of its own maximum, not the same amount.
        for (int k = 0; k < 9 && saved; ++k) {
            bool chosen = marketingKind_ == k;
            if (marketingKind_ == 9) {
                chosen = true;
                for (const LateMedium& m : kLateMedia)
                    if (k == m.kind && year < m.year + 1) chosen = false;
            }
            if (chosen) saved = data_.saveMarketingEverywhere(k, share);
        }
    } else if (district) {
        // The amount is split over the district's branch cities by each one's own maximum.
        for (const auto& [branch, city] : district_.branches) {
            std::int64_t budget = 0, capita = 0, population = 0;
            data_.marketing(city, 0, budget, capita, population);
            for (int k = 0; k < 9 && saved; ++k) {
                bool chosen = marketingKind_ == k;
                if (marketingKind_ == 9) {
                    chosen = true;
                    for (const LateMedium& m : kLateMedia)
                        if (k == m.kind && year < m.year) chosen = false;
                }
                if (!chosen) continue;
                const auto part = static_cast<std::int64_t>(
                    static_cast<double>(marketingKindMaximum(k, capita, population)) * static_cast<double>(share));
                saved = data_.saveMarketing(city, k, part, share);
            }
            if (!saved) break;
        }
    } else if (marketingKind_ < 9) {
        saved = data_.saveMarketing(cityId_, marketingKind_, amount, share);
    } else {
        std::int64_t budget = 0, capita = 0, population = 0;
        data_.marketing(cityId_, 0, budget, capita, population);
        for (int k = 0; k < 9 && saved; ++k) {
            bool offered = true;
            for (const LateMedium& m : kLateMedia)
                if (k == m.kind && year < m.year + 1) offered = false;
            if (!offered) continue;
            // Whole money units: each medium takes the share of its own maximum.
            const auto part =
                static_cast<std::int64_t>(static_cast<float>(marketingKindMaximum(k, capita, population)) * share);
            saved = data_.saveMarketing(cityId_, k, part, share);
        }
    }
    if (!saved) return error(29014);
    if (hooks_.updateBottomPanel) hooks_.updateBottomPanel();
    if (district) districtMarketingSums();
    else marketingSummary();
    s_.playSound("Success");
    data_.logAction(s_.getWord(everywhere ? 17050 : 17051));
    if (hooks_.updateBottomPanel) hooks_.updateBottomPanel();
    s_.fitTextToWidget(&need(sheet_, "Panel_MM_ModMarketing"));
}

void MegaManager::lockChanged(bool all) {
    const char* box = all ? "CheckBox_Marketing_LockCity_All" : "CheckBox_Marketing_LockCity";
    const bool on = need<gui::CheckBox>(sheet_, box).getChecked();
    if (!data_.setMarketingLock(cityId_, on, all)) return error(29014);
}

void MegaManager::showCityInformation() {
    CityFigures c;
    if (!data_.cityFigures(cityId_, c)) return;
    auto num = [](const std::string& t) { return static_cast<float>(std::strtod(t.c_str(), nullptr)); };
    // A rating that is no number leaves its stars as they were.
    auto image = [&](const char* name, const std::string& picture) {
        if (!picture.empty()) need<gui::Image>(sheet_, name).setImage(picture);
    };
    setLabel("Label_CityInfo_Population", s_.getWord(2275) + ":");
    // The city's own pictures, also when it names none: no other city's may stay.
    need<gui::Image>(sheet_, "Image_CityInfo_Flag").setImage(c.flag);
    setLabel("Label_CityInfo_Name", c.name + ", " + c.country);
    need<gui::Image>(sheet_, "Image_CityInfo_City").setImage(c.picture);
    setLabel("Label_CityInfo_Population_Value", addThousandsSeparators(c.population));
    setLabel("Label_CityInfo_PerCapita_Value", s_.formatWord(114, addThousandsSeparators(c.capita)));
    image("Image_CityInfo_Growth_Value",
          growthStars(std::strtod(c.popGrowth.c_str(), nullptr), std::strtod(c.ecoGrowth.c_str(), nullptr)));
    image("Image_CityInfo_Infrastructure_Value", levelStars(num(c.infrastructure)));
    image("Image_CityInfo_Manufacturing_Value", levelStars(num(c.manufacturing)));
    image("Image_CityInfo_ManufacturingGrowth_Value", manuGrowthStars(num(c.manuGrowth)));
    image("Image_CityInfo_Resources_Value", resourceStars(num(c.resources), false));
    image("Image_CityInfo_Fuel_Value", resourceStars(num(c.fuel), true));
    image("Image_CityInfo_Labor_Skill_Value", levelStars(num(c.skill)));
    setLabel("Label_CityInfo_Labor_Wage_Value", s_.formatWord(114, addThousandsSeparators(c.wage)));
    if (c.government == "1") setLabel("Label_CityInfo_Government_Value", s_.getWord(55));
    if (c.government == "0") setLabel("Label_CityInfo_Government_Value", s_.getWord(56));
    if (c.government == "-1") setLabel("Label_CityInfo_Government_Value", s_.getWord(57));
    setLabel("Label_CityInfo_Tax_Value", taxText(num(c.tax)));
    s_.fitTextToWidget(&need(sheet_, "Panel_MM_ModMarketing"));
}

// ---- copying another branch city's distribution or marketing ----

void MegaManager::openClone(bool marketing) {
    auto& window = need<gui::Window>(sheet_, "Window_CloneDistro");
    const char* comboName = marketing ? "Combo_CloneDistroMarketing" : "Combo_CloneDistro";
    quiet_ = true;
    need<gui::List>(sheet_, "List_BranchMod_CloneDistroCars").clearItems();
    auto& combo = need<gui::ComboBox>(sheet_, comboName);
    combo.clearItems();
    common::setText(s_, combo, s_.getWord(marketing ? 2502 : 2413), 12, common::paperTextColour());
    s_.pumpWindowMessage();
    // The marketing copy leaves the current city out: copied onto itself it would lose its
    // marketing. A distribution copied onto itself changes nothing.
    cloneIds_.clear();
    for (const MegaCity& c : data_.branchCities()) {
        if (marketing && c.id == cityId_) continue;
        cloneIds_.push_back(c.id);
        if (auto* item = combo.createTextItem(
                {gui::TextSegment(s_.getFontName(2, 12), common::paperTextColour(), c.name + " , " + c.country)}))
            common::forwardListItemWheel(*item);
    }
    s_.pumpWindowMessage();
    setComboScrollButtonSize(&combo, 7);
    quiet_ = false;
    need(sheet_, "Combo_CloneDistro").setVisible(!marketing);
    need(sheet_, "Button_CloneDistro").setVisible(!marketing);
    need(sheet_, "Combo_CloneDistroMarketing").setVisible(marketing);
    need(sheet_, "Button_CloneMarketingSelected").setVisible(marketing);
    if (hooks_.place) hooks_.place(window);
    data_.logAction(s_.getWord(marketing ? 17055 : 17056));
}

void MegaManager::clonePreview(bool marketing) {
    auto* item = need<gui::ComboBox>(sheet_, marketing ? "Combo_CloneDistroMarketing" : "Combo_CloneDistro").getSelectedItem();
    if (!item || item->getIndex() < 0 || item->getIndex() >= static_cast<int>(cloneIds_.size())) return;
    const int source = cloneIds_[static_cast<size_t>(item->getIndex())];
    auto& list = need<gui::List>(sheet_, "List_BranchMod_CloneDistroCars");
    list.clearItems();
    const std::string font = s_.getFontName(2, 12);
    auto row = [&](const std::string& text) {
        if (auto* r = list.createTextItem({gui::TextSegment(font, gui::ColourValue::White, text)}))
            common::forwardListItemWheel(*r);
    };
    if (marketing) {
        const std::array<std::int64_t, 9> b = data_.marketingBudgets(source);
        for (int k = 0; k < 9; ++k)
            row(s_.padTextToWidth(s_.getWord(kKindWords[k]) + (k < 8 ? ": " : ""), 20, font) +
                money(b[static_cast<size_t>(k)]));
        showListHorizontalScrollIfNeeded(&list);
        return;
    }
    // The offered cars, highest price first, their prices in plain digits; each column as wide
    // as its widest drawn text, in widths of "A".
    struct Offered {
        std::int64_t price;
        std::string priceText, vehicle;
    };
    std::vector<Offered> offered;
    size_t entries = 0;
    for (const FactoryModCarItem& c : data_.cars(data_.factoryId(source), false, source, CarFilter())) {
        if (c.carId <= 0) continue;
        ++entries;
        const BranchCarStruct offer = data_.offer(source, c.carId);
        if (offer.sellPrice == 0) continue;
        offered.push_back({offer.sellPrice, s_.formatWord(114, longLongToString(offer.sellPrice)),
                           std::to_string(c.yearBuilt) + " " + c.trim + " " + c.name});
    }
    std::stable_sort(offered.begin(), offered.end(), [](const Offered& a, const Offered& b) { return a.price > b.price; });
    int g = s_.textWidth("A", font);
    if (g == 0) g = 1;
    int price = s_.textWidth(s_.getWord(507), font), vehicle = s_.textWidth(s_.getWord(337), font);
    for (const Offered& o : offered)
        price = std::max(price, s_.textWidth(o.priceText, font)), vehicle = std::max(vehicle, s_.textWidth(o.vehicle, font));
    const int priceWidth = std::max(price / g + 2, 8), vehicleWidth = vehicle / g + 2;
    row(s_.padTextToWidth(s_.getWord(507), priceWidth, font) + "  " + s_.padTextToWidth(s_.getWord(337), vehicleWidth, font) +
        "  ");
    for (const Offered& o : offered)
        row("  " + s_.padTextToWidth(o.priceText, priceWidth, font) + "  " + s_.padTextToWidth(o.vehicle, vehicleWidth, font));
    s_.pumpWindowMessage();
    fitListScrollBars(&list, 9, static_cast<float>(entries));
}

void MegaManager::cloneNow(bool marketing) {
    auto* item = need<gui::ComboBox>(sheet_, marketing ? "Combo_CloneDistroMarketing" : "Combo_CloneDistro").getSelectedItem();
    if (!item || item->getIndex() < 0 || item->getIndex() >= static_cast<int>(cloneIds_.size())) {
        s_.playSound("Error");
        return;
    }
    const int source = cloneIds_[static_cast<size_t>(item->getIndex())];
    const bool done = marketing ? data_.cloneMarketing(source, cityId_) : data_.cloneDistribution(source, cityId_);
    if (!done) return error(29014);
    data_.logAction(s_.getWord(marketing ? 17057 : 17056));
    s_.playSound("Success");
    if (hooks_.updateBottomPanel) hooks_.updateBottomPanel();
    need(sheet_, "Window_CloneDistro").hide();
    if (visible("Panel_MM_ModBranches")) fillBranchPanel();
    if (visible("Panel_MM_ModMarketing")) fillMarketingPanel();
}

}  // namespace office
