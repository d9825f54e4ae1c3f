// The Mega Manager's factory page for a whole country or district: the vehicles that the
// district's factories build, the picked one summed over them, its lines handed out over
// them one a factory a pass as the bars move, written factory by factory on make changes,
// and the bars fitted to a typed monthly amount.
#include <algorithm>

#include "base/TextConversion.h"
#include "gui/TextUser.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "screens/office/MegaManager.h"

namespace office {

using common::need;

namespace {

const gui::ColourValue kLightRed(1.0f, 0.7f, 0.7f, 1.0f);

}  // namespace

District MegaManager::districtFactoryPairs() const {
    District out;
    for (const auto& [factory, city] : district_.factories) out.emplace_back(factory, city);
    return out;
}

std::vector<MegaManager::DistrictFactory> MegaManager::districtProductionFactories(int carId) {
    std::vector<DistrictFactory> out;
    for (const auto& [factory, city] : district_.factories) {
        if (data_.makesMunitions(factory) || data_.foreignAtWar(city)) continue;
        out.push_back({factory, city, data_.lineUse(carId, city)});
    }
    return out;
}

// Each factory's set-up for the picked vehicle, its lines open to the vehicle as its own; the
// bought-in stock of the last one is shown.
std::vector<LineSetUp> MegaManager::districtSetUps(const std::vector<DistrictFactory>& factories) {
    if (selected_.manufacturingRequirement < 1) selected_.manufacturingRequirement = 1;
    std::vector<LineSetUp> setUps;
    for (const DistrictFactory& f : factories) {
        LineSetUp s = vehicleSetUp(f.factory);
        s.ownLines = f.use.own + f.use.free;
        setUps.push_back(s);
    }
    const LineUse last = factories.empty() ? LineUse() : factories.back().use;
    fillOutsourcedInventory(last.chassisStock, last.engineStock, last.gearboxStock);
    return setUps;
}

void MegaManager::refreshDistrictFactoryCarList() {
    auto& list = need<gui::List>(sheet_, "List_MM_CarSelection");
    list.setEnabled(false);
    carList_.clear();
    quiet_ = true;
    list.clearItems();
    quiet_ = false;
    productionBlocked_ = false;
    auto& notice = need(sheet_, "Label_MM_NoVehiclesAvaliable");
    for (const char* panel :
         {"Panel_MM_ProductionBuildTime", "Panel_MM_ProductionAtWar", "Image_MM_Production", "Image_MM_AutoProduction"})
        need(sheet_, panel).hide();
    need(sheet_, "Panel_MM_FactoryCars").show();
    notice.hide();
    // Without a finished factory the list stays empty and disabled.
    if (district_.factories.empty()) return;
    const CarFilter filter = carFilter(true);
    carList_ = data_.districtFactoryCars(districtFactoryPairs(), filter);
    factoryPages_ = pageCount(carList_.size());
    // Back to the vehicle picked last, on its page; a supply-contract engine is never it.
    bool found = false;
    int row = 1;
    for (size_t i = 0; i < carList_.size() && !found; ++i)
        if (carList_[i].carId == lastPicked_.carId && !carList_[i].engineContract) {
            found = true;
            factoryPage_ = static_cast<int>(i) / kRowsPerPage + 1;
            row = static_cast<int>(i) % kRowsPerPage + 1;
        }
    factoryPage_ = std::clamp(factoryPage_, 1, factoryPages_);
    showFactoryPage();
    for (const char* panel : {"Panel_MM_Production", "Panel_MM_ContractedComponent", "Panel_MM_FactorySelectedVehicle"})
        need(sheet_, panel).hide();
    list.setEnabled(true);
    if (list.getNumberOfItems() < 2) return;
    // The pick is shown for this district's factories, also when it is the one picked before.
    list.selectItem(row);
    common::showRowsBelow(list, row);
}

void MegaManager::showDistrictFactoryCarSelection() {
    auto selection = need<gui::List>(sheet_, "List_MM_CarSelection").getSelection();
    if (selection.empty()) return;
    auto& warning = need(sheet_, "Label_MM_CarSelector_WearWarning");
    setPlain("Label_MM_CarSelector_WearWarning", "");
    warning.hide();
    const int r = selection.front()->getIndex();
    if (r < 1) return;
    const size_t at = static_cast<size_t>((factoryPage_ - 1) * kRowsPerPage + r - 1);
    selected_.carId = -1;
    if (at >= carList_.size()) return;
    selected_ = carList_[at];
    lastPicked_ = selected_;
    if (selected_.engineContract || selected_.chassisContract || selected_.gearboxContract) {
        need(sheet_, "Panel_MM_Production").hide();
        need(sheet_, "Panel_MM_ContractedComponent").show();
        return fillFactorySelection();
    }
    need(sheet_, "Panel_MM_Production").show();
    need(sheet_, "Panel_MM_ContractedComponent").hide();
    // Sums over the factories that may build; the first government other than ordinary speaks
    // for the district.
    int lineSum = 0, freeSum = 0, count = 0, government = 1;
    std::int64_t buildSum = 0;
    float speedSum = 0;
    LineUse last;
    for (const DistrictFactory& f : districtProductionFactories(selected_.carId)) {
        if (f.use.own > 0) {
            lineSum += f.use.own;
            buildSum += f.use.target;
            speedSum += f.use.speed;
            ++count;
        }
        freeSum += f.use.free;
        if (government == 1) government = data_.government(f.city);
        last = f.use;
    }
    const float speed = count > 0 ? speedSum / static_cast<float>(count) : 0;
    fillOutsourcedInventory(last.chassisStock, last.engineStock, last.gearboxStock);
    showSelectedVehicle();
    setLabel("Label_MM_CarSelector_Lines", s_.formatWord(2214, freeSum), 14);
    setLabel("Label_MM_LinesHeader", s_.wordFollowedBy(14971, lineSum));
    const int open = freeSum + lineSum;
    auto& lines = need<gui::ScrollBar>(sheet_, "HScrollBar_MM_AssignLines");
    lines.setButtonShare(open > 0 ? 1.0f / static_cast<float>(open) : 0.05f);
    quiet_ = true;
    lines.setPercentage(lineSum > 0 ? static_cast<float>(lineSum) / static_cast<float>(open) : 0);
    need<gui::ScrollBar>(sheet_, "HScrollBar_MM_ProductionSpeed").setPercentage(speed);
    quiet_ = false;
    fillFactorySelection();
    need<gui::TextBox>(sheet_, "TextBox_MM_Production_Amount").setText(longLongToString(buildSum));
    setPlain("Label_MM_CarSelector_WearWarning", "");
    warning.hide();
    fillOutsourcedInventory(last.chassisStock, last.engineStock, last.gearboxStock);
    if (government < 1) {
        common::setFittedText(s_, warning, s_.getWord(13947), 12, kLightRed);
        warning.show();
    }
    s_.fitTextToWidget(&need(sheet_, "Panel_MM_ModFactory"));
}

void MegaManager::updateDistrictProduction(bool makeChanges) {
    auto& linesBar = need<gui::ScrollBar>(sheet_, "HScrollBar_MM_AssignLines");
    auto& speedBar = need<gui::ScrollBar>(sheet_, "HScrollBar_MM_ProductionSpeed");
    if (!linesBar.getEnabled() || !speedBar.getEnabled()) return;
    if (selected_.carId < 1) {
        if (makeChanges) s_.playSound("Error");
        return;
    }
    const std::vector<DistrictFactory> factories = districtProductionFactories(selected_.carId);
    const std::vector<LineSetUp> setUps = districtSetUps(factories);
    const float speed = speedBar.getPercentage();
    const DistrictProduction d = districtProduction(setUps, linesBar.getPercentage(), speed);
    if (makeChanges && !factories.empty()) {
        // Production moves no money or stock: each factory takes its share on its own (one left
        // without lines stops building the vehicle), and one that refuses keeps what it had.
        bool stored = true;
        for (size_t i = 0; i < factories.size(); ++i) {
            if (!data_.setProduction(factories[i].city, factories[i].factory, selected_, d.staff[i],
                                     static_cast<int>(d.build[i]), d.given[i], speed)) {
                stored = false;
                continue;
            }
            data_.logAction(s_.getWord(17054));
            s_.playSound("Success");
        }
        if (hooks_.updateBottomPanel) hooks_.updateBottomPanel();
        // A refusal is told, never passed off as stored.
        if (!stored) error(31017);
    }
    productionCapacity_ = d.total;
    need<gui::TextBox>(sheet_, "TextBox_MM_Production_Amount").setText(longLongToString(d.total));
    setLabel("Label_MM_CarSelector_Lines", s_.formatWord(2214, d.capacity - d.lines), 14);
    setLabel("Label_MM_LinesHeader", s_.wordFollowedBy(14971, d.lines));
    if (makeChanges) event("Button_MM_MODFactory");
}

void MegaManager::fitDistrictAmount() {
    auto& box = need<gui::TextBox>(sheet_, "TextBox_MM_Production_Amount");
    if (!box.getEnabled() || selected_.carId < 1 ||
        need<gui::List>(sheet_, "List_MM_CarSelection").getSelection().empty())
        return;
    const std::int64_t wanted = typedBuild(box.getText());
    const std::vector<DistrictFactory> factories = districtProductionFactories(selected_.carId);
    const std::vector<LineSetUp> setUps = districtSetUps(factories);
    const DistrictProduction most = districtProduction(setUps, 1, 1);
    auto& linesBar = need<gui::ScrollBar>(sheet_, "HScrollBar_MM_AssignLines");
    auto& speedBar = need<gui::ScrollBar>(sheet_, "HScrollBar_MM_ProductionSpeed");
    if (wanted <= 0 || most.total < wanted) {
        const float end = wanted <= 0 ? 0.0f : 1.0f;
        quiet_ = true;
        linesBar.setPercentage(end);
        quiet_ = false;
        speedBar.setPercentage(end);
        box.setText(wanted <= 0 ? "0" : longLongToString(most.total));
        return;
    }
    const int capacity = most.capacity;
    auto share = [capacity](int lines) { return static_cast<float>(lines) / static_cast<float>(capacity); };
    const DistrictBars bars = districtAmountSearch(wanted, capacity, [&](int lines, float pace) {
        return districtProduction(setUps, share(lines), pace).total;
    });
    // The speed bar's change shows the amount the two bars give.
    quiet_ = true;
    linesBar.setPercentage(share(bars.lines));
    quiet_ = false;
    speedBar.setPercentage(bars.speed);
    focusAmount();
}

}  // namespace office
