// The district production window: one vehicle's lines, speed and monthly amounts set in
// every eligible factory of the chosen district at once.
#include <cstdlib>
#include <string>
#include <tuple>

#include "base/Log.h"
#include "base/TextConversion.h"
#include "data/production/LineSpread.h"
#include "db/SQLiteException.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/ListItem.h"
#include "gui/TextBox.h"
#include "gui/TextUser.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "screens/worldmap/AutoProductionWindows.h"
#include "screens/worldmap/DistrictFactoryWindow.h"
#include "screens/worldmap/ProductionLists.h"
#include "screens/worldmap/WorldMapScreen.h"

namespace worldmap {

using common::guiGuarded;
using common::need;
using common::setText;

// Walks the district's factory cities once, adding up the totals the bars start from and
// collecting the factories the lines can be spread over. The out parameters are reset first, so
// callers need not clear them. Each entry leaves with 0 lines; onProductionBars fills that in
// after spreading. The entries keep district order.
std::vector<DistrictFactoryWindow::ProductionEntry> DistrictFactoryWindow::productionEntries(int carId, int& freeLines,
                                                                                             int& vehicleLines,
                                                                                             int& target,
                                                                                             float& meanSpeed) {
    GameData& d = m_.data_;
    std::vector<ProductionEntry> out;
    freeLines = vehicleLines = target = 0;
    meanSpeed = 0;
    int withLines = 0;
    const std::string hqCountry = d.getCityCountryFromID(d.getHQIDFromCompanyID(0));
    for (const std::string& id : factoryCities()) {
        const int city = std::atoi(id.c_str());
        const int factory = d.getPlayerFactoryIDInCity(city);
        if (factory <= 0 || d.getFactoryMunitionsProduction(factory) != 0) continue;
        // A negative government value shuts out a city only when its country differs from that of
        // the headquarters; a city in the home country stays eligible whatever the value.
        if (d.getCityGovernment(city) < 0 && d.getCityCountryFromID(city) != hqCountry) continue;
        const GameData::FactoryLineUse use = d.getFactoryProductionLineUse(carId, city);
        freeLines += use.freeLines;
        if (use.lines > 0) {
            vehicleLines += use.lines;
            target += use.target;
            // Speeds are summed here and divided after the loop by the number of factories that
            // build the vehicle, not weighted by lines: 10 lines at 0.4 in one factory and 1 line
            // at 0.8 in another give 0.6.
            meanSpeed += use.speed;
            ++withLines;
        }
        // The vehicle's own lines count as available because a spread hands them out afresh: a
        // factory with 2 free lines and 3 on this vehicle offers 5. One whose lines are all taken
        // by other vehicles offers 0 and is left out.
        const int available = use.freeLines + use.lines;
        if (available != 0) out.push_back({city, factory, available, 0});
    }
    if (withLines > 0) meanSpeed /= static_cast<float>(withLines);
    return out;
}

// Turns the selected row of the current page into an entry of vehicles_, so districtPage must
// match the page on display. The pointer aims into vehicles_ and dies when openProduction refills
// it, which is why callers copy the row before going on. Null means nothing is selected or the row
// has no vehicle behind it.
const FactoryModCarItem* DistrictFactoryWindow::pickedVehicle() {
    auto& list = need<gui::List>(*m_.sheet_, "List_District_FactoryMod_CarSelection_AviableCars");
    auto selection = list.getSelection();
    if (selection.empty()) return nullptr;
    const int index = vehicleRowAt(m_.productionLists_->districtPage, selection.front()->getIndex(), vehicles_.size());
    return index < 0 ? nullptr : &vehicles_[static_cast<size_t>(index)];
}

void DistrictFactoryWindow::openProduction(bool refill) {
    guiGuarded([&] {
        gui::Sheet& sh = *m_.sheet_;
        ScreenServices& s = m_.s_;
        GameData& d = m_.data_;
        // While automatic production is on, the opening is diverted before vehicles_ or the list
        // is touched; a refill still goes through.
        if (d.autoProduce && !refill) {
            // The district's limits for its automatic production instead.
            std::vector<int> factories;
            for (const std::string& id : factoryCities()) factories.push_back(d.getPlayerFactoryIDInCity(std::atoi(id.c_str())));
            m_.autoProduction_->openDistrict(factories);
            return;
        }
        auto& w = need<gui::Window>(sh, "Window_District_FactoryMod_CarSelector");
        // The vehicle last picked in either production window is picked again where it is
        // listed as a vehicle (not as a supply-contract line).
        const int keptCar = m_.selectedProductionVehicle_.carId;
        // Pairs of factory first, then city. Every finished factory goes in, including those
        // productionEntries would leave out, so the list can cover more factories than the bars
        // change.
        District district;
        for (const std::string& id : factoryCities()) {
            const int city = std::atoi(id.c_str());
            district.emplace_back(d.getPlayerFactoryIDInCity(city), city);
        }
        std::string type, base, marque;
        m_.productionLists_->filters(true, type, base, marque);
        std::vector<FactoryModCarItem> rows;
        d.retrievefactorymodcars(rows, -1, true, type, base, marque, true, district, 0);
        vehicles_.clear();
        // Position in vehicles_ of the row to select again. It stays 0 when the earlier vehicle is
        // gone, which leads to the first page.
        int keep = 0;
        bool found = false;
        for (const FactoryModCarItem& row : rows) {
            // The first plain row with the kept id wins. Contract rows may carry the same id, and
            // without these checks one of them could be selected in place of the vehicle.
            if (!found && row.carId == keptCar && !row.engineContract && !row.chassisContract && !row.gearboxContract) {
                keep = static_cast<int>(vehicles_.size());
                found = true;
            }
            vehicles_.push_back(row);
        }
        // The page that holds the vehicle picked before, with that vehicle selected again.
        ProductionLists& lists = *m_.productionLists_;
        lists.districtPages = vehiclePageCount(vehicles_.size());
        // Pages and rows both count from 1, while keep counts from 0. With 10 rows to a page, for
        // example, keep 23 gives page 3 here and row 4 in the selection below.
        lists.districtPage = keep / kVehiclesPerPage + 1;
        auto& list = need<gui::List>(w, "List_District_FactoryMod_CarSelection_AviableCars");
        lists.fill(list, vehicles_, lists.districtPage, lists.districtPages, "Label_District_FactoryMod_CarSelection_Page");
        // A filter changed only lists the rows again: the window stays where it is.
        if (!refill) common::showWindow(w, !m_.customLayout());
        if (!found) {
            // An empty list gets no selection; pickedVehicle then returns null and the bars have
            // nothing to work on.
            if (!vehicles_.empty()) list.selectItem(1);
        } else {
            list.selectItem(keep % kVehiclesPerPage + 1);
            common::showRowsBelow(list, keep % kVehiclesPerPage + 1);
        }
        if (!refill) m_.core_->districtTutorialTo(5013);
        s.fitTextToWidget(&w);
    });
}

void DistrictFactoryWindow::onProductionVehiclePicked() {
    guiGuarded([&] {
        gui::Sheet& sh = *m_.sheet_;
        ScreenServices& s = m_.s_;
        GameData& d = m_.data_;
        const FactoryModCarItem* picked = pickedVehicle();
        if (!picked) return;
        // Stored ahead of the return for engine contracts, so such a pick is remembered too.
        // openProduction reads the id from here to find the vehicle again.
        m_.selectedProductionVehicle_ = *picked;
        const FactoryModCarItem row = *picked;
        // An engine built under a supply contract has its own panel; chassis and gearbox
        // contract lines are set here like vehicles.
        const bool engineContract = row.engineContract == 1;
        need(sh, "Panel_District_FactoryMod_ContractedComponent").setVisible(engineContract);
        need(sh, "Panel_District_FactoryMod_Production").setVisible(!engineContract);
        need(sh, "Panel_District_FS_FactorySelectedVehicle").setVisible(!engineContract);
        if (engineContract) return;
        int freeLines = 0, lines = 0, target = 0;
        float speed = 0;
        // Only the totals matter here; the entries are dropped, and onProductionBars gathers its
        // own on every pass.
        productionEntries(row.carId, freeLines, lines, target, speed);
        const std::string name = std::to_string(row.yearBuilt) + " " + row.trim + " " + row.name;
        need<gui::TextUser>(sh, "Label_District_FactoryMod_CarSelector_SelectedVehicle")
            .setText(name, s.getFontName(1, 12, name.size() > 23), gui::ColourValue::White);
        const int total = freeLines + lines;
        // Each bar set runs the bars' own pass, as a move of the player's does; the last one
        // leaves the capacity the warning compares with.
        auto& bar = need<gui::ScrollBar>(sh, "HScrollBar_District_FactoryMod_AssignLines");
        // The button's share stands for one line: with 8 lines it is 0.125, and 2 of them in use
        // put the bar at 0.25. With no lines a fixed share avoids dividing by zero.
        bar.setButtonShare(total > 0 ? 1.0f / static_cast<float>(total) : 0.05f);
        bar.setPercentage(lines > 0 ? static_cast<float>(lines) / static_cast<float>(total) : 0);
        // One bar stands for the whole district, so it starts at the mean. Factories running at
        // 0.4 and 0.8 show 0.6, and storing that position writes 0.6 to both.
        need<gui::ScrollBar>(sh, "HScrollBar_District_FactoryMod_ProductionSpeed").setPercentage(speed);
        setText(s, need(sh, "Label_District_FactoryMod_CarSelector_Lines"), s.formatWord(2214, freeLines), 14);
        setText(s, need(sh, "Label_District_FactoryMod_LinesHeader"), s.wordFollowedBy(14971, lines));
        // Must follow the bars: their pass writes the computed capacity into this same box, and
        // the stored target has to replace it.
        need<gui::TextBox>(sh, "TextBox_District_FactoryMod_Production_Amount").setText(std::to_string(target));
        District district;
        bool governmentLimited = false;
        for (const std::string& id : factoryCities()) {
            const int city = std::atoi(id.c_str());
            district.emplace_back(d.getPlayerFactoryIDInCity(city), city);
            // One city with a value below 1 is enough to set the flag for the district. The bound
            // is not the one in productionEntries, which looks at values below 0.
            if (d.getCityGovernment(city) < 1) governmentLimited = true;
        }
        need(sh, "Panel_District_FS_FactorySelectedVehicle").show();
        // Demand in reach is reckoned for the country or own district chosen in the selection.
        auto chosen = [&](const char* combo) {
            const gui::ListItem* item = need<gui::ComboBox>(sh, combo).getSelectedItem();
            // No selection and the entry at index 0 both count as nothing chosen.
            return item && item->getIndex() > 0;
        };
        const bool districtChosen = chosen("Combo_DistrictSelection_Country") || chosen("Combo_DistrictSelection_District");
        // Target and productionCapacity_ go in side by side; the capacity is the one left by the
        // last bar pass above, so this call cannot move ahead of the bars.
        m_.productionLists_->showDistrictVehicle(row, district, districtChosen, target, m_.productionCapacity_,
                                                 governmentLimited);
        // The bought-in stocks are the company's, whichever factory reads them; they stand over
        // the warning.
        m_.productionLists_->showBoughtInStock(row.carId, 0);
        s.fitTextToWidget(&need(sh, "Window_District_FactoryMod_CarSelector"));
    });
}

// Works in two stages: first the lines, capacity and staff of every eligible factory are worked
// out from the two bars, then, only with makeChanges, they are stored together. Without it the
// pass is a preview that refreshes the labels, the amount box and productionCapacity_. It does
// nothing while settingBars_ is set, so applyTypedAmount can move both bars and run a single pass.
void DistrictFactoryWindow::onProductionBars(bool makeChanges) {
    if (settingBars_) return;
    guiGuarded([&] {
        gui::Sheet& sh = *m_.sheet_;
        ScreenServices& s = m_.s_;
        GameData& d = m_.data_;
        const FactoryModCarItem* picked = pickedVehicle();
        // Nothing picked, or a contract line without a vehicle of its own: nothing to spread.
        if (!picked || picked->carId < 1) {
            // The sound answers an order that cannot be carried out; a mere move of the bars stays
            // silent.
            if (makeChanges) s.playSound("Error");
            return;
        }
        // A copy, because openProduction at the end of a successful change clears the vector that
        // picked points into.
        const FactoryModCarItem row = *picked;
        int freeLines = 0, lines = 0, target = 0;
        float speed = 0;
        std::vector<ProductionEntry> entries = productionEntries(row.carId, freeLines, lines, target, speed);
        std::vector<int> available;
        int A = 0;
        for (const ProductionEntry& e : entries) {
            available.push_back(e.available);
            A += e.available;
        }
        const float share = need<gui::ScrollBar>(sh, "HScrollBar_District_FactoryMod_AssignLines").getPercentage();
        const float p = need<gui::ScrollBar>(sh, "HScrollBar_District_FactoryMod_ProductionSpeed").getPercentage();
        const int n = production::linesForShare(share, A);
        // The result is read by position: given[i] belongs to entries[i], so available has to be
        // filled in the same order as entries.
        const std::vector<int> given = production::spreadLines(available, n);
        std::int64_t total = 0;
        struct Write {
            ProductionEntry entry;
            int capacity, staff;
        };
        std::vector<Write> writes;
        for (size_t i = 0; i < entries.size(); ++i) {
            ProductionEntry e = entries[i];
            e.lines = given[i];
            const ProductionInputs in = atOwnQualityWithoutRequirement(productionInputsAt(d, e.factory, row));
            const int capacity = productionCapacity(in, p, e.lines);
            total += capacity;
            // A factory given no lines still gets a record, with no staff, so that storing writes
            // 0 over any lines the vehicle had there.
            writes.push_back({e, capacity, e.lines > 0 ? productionStaff(in, p, e.lines, capacity) : 0});
        }
        if (makeChanges) {
            // The vehicle's lines change in every factory of the district, or in none.
            const bool stored = d.monthStep("district production", [&] {
                for (const Write& w : writes) {
                    d.setFactoryCarProduction(0, w.entry.city, w.entry.factory, row.carId, row.chassisId, row.engineId,
                                              row.gearboxId, static_cast<int>(row.manufacturingRequirement), 0, w.staff,
                                              0, w.capacity, row.unitCost, 0, 0, w.entry.lines, p, false);
                    // Reads the lines back after each write. The sum is 0 when no row exists, so a
                    // factory given no lines passes the comparison.
                    const std::int64_t stored = d.readInt64(
                        "SELECT IFNULL(SUM(Lines), 0) FROM CarManufactor WHERE Factory_ID = ? AND Car_ID = ?",
                        {w.entry.factory, row.carId}, -1);
                    // The first mismatch ends the loop by throwing. A failed step then returns
                    // below, before productionCapacity_ and the amount box take on figures that
                    // were not stored.
                    if (stored != w.entry.lines)
                        throw db::SQLiteException(__FILE__, __LINE__,
                                                  "the lines at factory " + std::to_string(w.entry.factory) +
                                                      " were not stored");
                }
            });
            if (!stored) {
                m_.errorWindow(s.getWord(27055));
                s.playSound("Error");
                return;
            }
        }
        // Every pass is logged, a move of the bars as well as the change.
        m_.updateBottomPanel();
        m_.logAction(0, s.getWord(17118), "", "whiteCheck.png");
        m_.productionCapacity_ = total;
        // Besides informing the player, this text is how applyTypedAmount learns the result of
        // each trial, so it must hold the plain number.
        need<gui::TextBox>(sh, "TextBox_District_FactoryMod_Production_Amount").setText(std::to_string(total));
        // A counts the vehicle's present lines along with the free ones, so A - n is what the
        // spread leaves free: 8 available and 3 given show 5.
        for (const auto& [label, text, size] :
             {std::tuple<const char*, std::string, int>{"Label_District_FactoryMod_CarSelector_Lines", s.formatWord(2214, A - n), 14},
              {"Label_District_FactoryMod_LinesHeader", s.wordFollowedBy(14971, n), 12}}) {
            setText(s, need(sh, label), text, size);
            s.fitTextToWidget(&need(sh, label));
        }
        if (makeChanges) {
            s.playSound("Success");
            openProduction();
        }
    });
}

// Searches for a number of lines and a speed whose district capacity equals the typed amount. Each
// trial moves the real bars and runs onProductionBars without storing, so the player still has to
// order the change.
void DistrictFactoryWindow::applyTypedAmount() {
    guiGuarded([&] {
        gui::Sheet& sh = *m_.sheet_;
        GameData& d = m_.data_;
        const FactoryModCarItem* picked = pickedVehicle();
        if (!picked || picked->carId < 1) return;
        auto& box = need<gui::TextBox>(sh, "TextBox_District_FactoryMod_Production_Amount");
        // Read before the first trial, since every pass overwrites the box.
        const std::int64_t wanted = leadingDigits(box.getText());
        const FactoryModCarItem row = *picked;
        int freeLines = 0, lines = 0, target = 0;
        float speed = 0;
        const std::vector<ProductionEntry> entries = productionEntries(row.carId, freeLines, lines, target, speed);
        int P = 0;
        std::int64_t M = 0;
        for (const ProductionEntry& e : entries) {
            P += e.available;
            // M becomes the most the district can build, all available lines at full speed, worked
            // out from the same adjusted inputs as the bars' pass so that the two can be compared.
            M += productionCapacity(atOwnQualityWithoutRequirement(productionInputsAt(d, e.factory, row)), 1.0f,
                                    e.available);
        }
        auto& linesBar = need<gui::ScrollBar>(sh, "HScrollBar_District_FactoryMod_AssignLines");
        auto& speedBar = need<gui::ScrollBar>(sh, "HScrollBar_District_FactoryMod_ProductionSpeed");
        // Each move recomputes the district's amount into the box, read back as the search's result.
        auto set = [&](float share, float pace) {
            settingBars_ = true;
            linesBar.setPercentage(share);
            speedBar.setPercentage(pace);
            // Has to be cleared before the call below, which would otherwise return at once and
            // leave the old amount in the box.
            settingBars_ = false;
            onProductionBars(false);
            return std::atoll(box.getText().c_str());
        };
        if (wanted <= 0) {
            set(0, 0);
            // Written after the trial, whose pass puts its own figure in the box.
            box.setText("0");
            sh.setKeyboardListener(&box);
            return;
        }
        if (wanted > M) {
            set(1, 1);
            // An amount beyond reach is replaced by the maximum, with both bars at their ends. An
            // amount equal to M goes on to the search instead.
            box.setText(std::to_string(M));
            sh.setKeyboardListener(&box);
            return;
        }
        if (P == 0) return;
        // The search starts from one line at speed 0 and raises the speed first, adding lines only
        // when speed alone does not get there.
        int k = 1;
        float e = 0, step = 0.1f;
        std::int64_t got = set(static_cast<float>(k) / static_cast<float>(P), e);
        // Capacities are whole numbers and may jump over the wanted one, so the number of rounds
        // is capped; the search then ends with the nearest settings it had reached, not
        // necessarily an exact match.
        for (int i = 0; i < 350 && got != wanted; ++i) {
            // Up a step and read the amount; an overshoot steps back at once with half the step.
            if (got < wanted) {
                e += step;
                got = set(static_cast<float>(k) / static_cast<float>(P), e);
            }
            if (got > wanted) {
                // For example, at speed 0.3 with step 0.1, a trial at 0.4 that builds too much
                // returns to 0.3 and halves the step, so the next trial is at 0.35.
                e -= step;
                step *= 0.5f;
            }
            // Past three quarters speed another line is preferred to more speed: with 1 of 4 lines
            // at 0.8 and still short, the search goes on with 2 lines from speed 0 and the full
            // step. Once every line is in use, the speed may climb on to 1.
            if (e > 0.75f) {
                if (e > 1) e = 1;
                if (k + 1 <= P) {
                    ++k;
                    set(static_cast<float>(k - 1) / static_cast<float>(P), 0);
                    e = 0;
                    step = 0.1f;
                }
            }
            // Read again because the speed or the line count may have changed since the last
            // trial; the loop's test must compare the amount of the current settings.
            got = set(static_cast<float>(k) / static_cast<float>(P), e);
        }
        set(static_cast<float>(k) / static_cast<float>(P), e);
        // The box keeps the amount of the last pass, which is what the bars now build, even where
        // it differs from the number typed.
        sh.setKeyboardListener(&box);
    });
}

}  // namespace worldmap
