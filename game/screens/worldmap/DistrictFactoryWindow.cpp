// The district factory window: one data call per district city, the figures summed.
#include "screens/worldmap/DistrictFactoryWindow.h"

#include <algorithm>
#include <cstdlib>

#include "base/TextConversion.h"
#include "db/SQLiteException.h"
#include "gui/ListItem.h"
#include "gui/TextBox.h"
#include "gui/TextUser.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "screens/worldmap/FactoryChanges.h"
#include "screens/worldmap/WorldMapScreen.h"

namespace worldmap {

using common::guiGuarded;
using common::need;
using common::setText;

namespace {

// The buttons that share onButton, which tells them apart by name. A name added here without a
// branch there would only have the window's texts fitted again.
const char* const kButtons[] = {"Button_District_Factory_ViewDetails",       "Button_District_Factory_CantDo_Cancel",
                                "Button_District_Factory_Retool",            "Button_District_ModFactory_Mod",
                                "Button_District_Factory_Upgrade",           "Button_District_FactoryUpgrade_Lower_Minor",
                                "Button_District_FactoryUpgrade_Lower_Medium", "Button_District_FactoryUpgrade_Lower_Max",
                                "Button_District_FactoryUpgrade_Upper_Build", "Button_District_Factory_Sell",
                                "Button_District_FactoryClose_Yes",          "Button_District_FactoryClose_No",
                                "Button_District_Factory_NoBuildFactory_Cancel"};

std::string grouped(std::int64_t v) { return addThousandsSeparators(longLongToString(v)); }

}  // namespace

DistrictFactoryWindow::DistrictFactoryWindow(WorldMapScreen& screen) : m_(screen) {}

// Connects the window's widgets to their handlers. The click handlers pass on the name of the
// clicked widget, so one method can serve several buttons. The handlers keep a pointer to this
// object, which must therefore exist for as long as they can fire.
void DistrictFactoryWindow::bind() {
    gui::Sheet& sh = *m_.sheet_;
    // The handler is captured by value because it is called long after this function has returned.
    // The outer capture by reference is used only while bind runs.
    auto click = [&](const char* name, std::function<void(const std::string&)> f) {
        guiGuarded([&] {
            need(sh, name).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK,
                                                 [f](const gui::EventArgs& a) { f(a.widget->getName()); });
        });
    };
    for (const char* b : kButtons) click(b, [this](const std::string& n) { onButton(n); });
    // Both steps of scrapping go to the same method: the first button asks for confirmation, the
    // second carries it out.
    for (const char* b : {"Button_District_FactoryView_Scrap", "Button_Win_District_Design_SureScrap_Yes"})
        click(b, [this](const std::string& n) { onScrap(n); });
    for (const char* b : {"Button_District_Factory_Build", "Button_District_Factory_Expand"})
        click(b, [this](const std::string& n) { handleDistrictBuildAndExpandButtons(n); });
    // The confirm buttons call the same method as the bars. The button's name is what turns the
    // estimate into an order.
    for (const char* b : {"Button_District_BuildFactory_Build", "Button_District_ResizeFactory_Resize"})
        click(b, [this](const std::string& n) { updateDistrictFactoryBuildEstimate(n); });
    click("Button_District_Factory_Produce", [this](const std::string&) {
        openProduction();
        // The district window's own texts are fitted again, as after its other buttons.
        guiGuarded([&] {
            if (!m_.districtCityIds_.empty()) m_.s_.fitTextToWidget(&need(*m_.sheet_, "Window_District_Factory"));
        });
    });
    click("Button_District_FactoryMod_MakeChanges", [this](const std::string&) { onProductionBars(true); });
    click("Button_District_FactoryMod_Production_AmountApply", [this](const std::string&) { applyTypedAmount(); });
    // The counterpart of click for changed values. These handlers receive no widget name, so each
    // one is bound to a fixed action.
    auto changed = [&](const char* name, std::function<void()> f) {
        guiGuarded([&] {
            need(sh, name).addKindEventHandler(gui::KIND_EVENT_CHANGED, [f](const gui::EventArgs&) { f(); });
        });
    };
    changed("List_District_FactoryMod_CarSelection_AviableCars", [this] { onProductionVehiclePicked(); });
    for (const char* bar : {"HScrollBar_District_FactoryMod_AssignLines", "HScrollBar_District_FactoryMod_ProductionSpeed"})
        changed(bar, [this] { onProductionBars(false); });
    for (const char* bar : {"HScrollBar_District_BuildFactory_FactoryLines", "HScrollBar_District_BuildFactory_Tech",
                            "HScrollBar_District_ResizeFactory_FactoryLines", "HScrollBar_District_ResizeFactory_Tech"})
        changed(bar, [this] {
            // While m_.settingBars_ is set, a bar is being moved by code rather than by the
            // player, and no estimate is started. The empty name keeps a bar movement from ever
            // ordering anything.
            if (!m_.settingBars_) updateDistrictFactoryBuildEstimate("");
        });
    guiGuarded([&] {
        auto& amount = need<gui::TextBox>(sh, "TextBox_District_FactoryMod_Production_Amount");
        amount.setTextInputValidator(common::acceptDecimal);
        amount.setDefaultFont(m_.s_.getFontName(1, 12, true));
    });
}

// Returns the cities with a finished factory, in district order. Cities that are free, still
// building or unreadable are left out: of the results 0, -4, 17 and none, only the third city is
// returned. The list is read anew on each call, so it reflects orders and sales made in between.
std::vector<std::string> DistrictFactoryWindow::factoryCities() {
    std::vector<std::string> out;
    for (const std::string& id : m_.districtCityIds_) {
        std::optional<std::int64_t> f = m_.data_.findPlayerFactory(id);
        if (f && *f > 0) out.push_back(id);
    }
    return out;
}

void DistrictFactoryWindow::hidePanels() { m_.hidePanelGroup(2); }

// Decides whether the district has a finished factory to work with. False means it has one, and
// nothing on screen was touched. True tells the caller to stop: either a free city led to the
// build panel, or the waiting message was shown, or there was nothing to show.
bool DistrictFactoryWindow::showBuildOrNoBuild() {
    if (!factoryCities().empty()) return false;
    // A district without cities also returns true, so callers stop even though no panel was
    // changed.
    if (m_.districtCityIds_.empty()) return true;
    gui::Sheet& sh = *m_.sheet_;
    ScreenServices& s = m_.s_;
    std::int64_t longest = 0;
    for (const std::string& id : m_.districtCityIds_) {
        std::optional<std::int64_t> f = m_.data_.findPlayerFactory(id);
        // A city whose factory could not be read is neither free nor being built.
        if (!f) continue;
        if (*f == 0) {
            // The first free city ends the search. After the warning, the build button is fired to
            // open the build panel. That handler does not call back into this method on its build
            // path, so the two cannot loop.
            m_.warning(s.getWord(14946));
            s.fitTextToWidget(&need(sh, "Window_Warning"));
            need(sh, "Button_District_Factory_Build").fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
            return true;
        }
        longest = std::min(longest, *f);
    }
    // Every city has a finished factory the district's list does not know of yet: nothing to show.
    if (longest == 0) return true;
    hidePanels();
    need(sh, "Panel_District_FactoryNoBuild").show();
    auto& message = need(sh, "Label_District_Factory_NoBuildFactory_Message");
    // The most negative count is the longest wait, and its sign is turned for display: with -2 and
    // -5 the message says 5.
    setText(s, message, s.formatWord(14945, static_cast<int>(-longest)));
    s.fitTextToWidget(&message);
    // Shown explicitly because the same panel may have been left with this button hidden, when the
    // build button found every factory finished.
    need(sh, "Button_District_Factory_NoBuildFactory_Cancel").show();
    return true;
}

// Picks the first panel when the window opens. The details appear only if a finished factory
// exists; otherwise showBuildOrNoBuild has already chosen what to show.
void DistrictFactoryWindow::opened() {
    guiGuarded([&] {
        if (!showBuildOrNoBuild()) viewDetails();
    });
}

// Sends each button of kButtons to its action. Most actions need a finished factory and ask
// showBuildOrNoBuild first; the two cancel buttons skip that check because they act on the very
// states it reports. A district without cities ignores every button.
void DistrictFactoryWindow::onButton(const std::string& widget) {
    guiGuarded([&] {
        if (m_.districtCityIds_.empty()) return;
        ScreenServices& s = m_.s_;
        if (widget == "Button_District_Factory_ViewDetails") {
            if (!showBuildOrNoBuild()) viewDetails();
        } else if (widget == "Button_District_Factory_Retool" || widget == "Button_District_ModFactory_Mod") {
            if (showBuildOrNoBuild()) {
                s.playSound("Error");
                return;
            }
            // The first button only opens the panel with its estimate; the one inside the panel
            // places the order.
            retool(widget == "Button_District_ModFactory_Mod");
        } else if (widget.rfind("Button_District_FactoryUpgrade", 0) == 0 || widget == "Button_District_Factory_Upgrade") {
            // Only the button that opens the upgrade panel is checked. The size and build buttons
            // lie inside that panel and share the prefix, whereas the opening button's name does
            // not match the prefix and has to be compared on its own.
            if (widget == "Button_District_Factory_Upgrade" && showBuildOrNoBuild()) {
                s.playSound("Error");
                return;
            }
            upgrade(widget);
        } else if (widget == "Button_District_Factory_Sell" || widget == "Button_District_FactoryClose_Yes" ||
                   widget == "Button_District_FactoryClose_No") {
            if (showBuildOrNoBuild()) {
                s.playSound("Error");
                return;
            }
            sell(widget);
        } else if (widget == "Button_District_Factory_NoBuildFactory_Cancel") {
            cancelConstruction(false);
        } else if (widget == "Button_District_Factory_CantDo_Cancel") {
            cancelConstruction(true);
        }
        s.fitTextToWidget(&need(*m_.sheet_, "Window_District_Factory"));
    });
}

// Fills the details panel with the district's totals and its merged vehicle stock, then shows it.
// Money, staff and lines are added up, while wear and rating become averages over the finished
// factories. It also rebuilds stockRows_, on which onScrap depends.
void DistrictFactoryWindow::viewDetails() {
    gui::Sheet& sh = *m_.sheet_;
    ScreenServices& s = m_.s_;
    GameData& d = m_.data_;
    auto& w = need(sh, "Window_District_Factory");
    FactoryFigures f;
    int wear = 0, rating = 0;
    std::vector<FactoryLineItem> rows;
    const std::vector<std::string> cities = factoryCities();
    for (const std::string& id : cities) {
        std::int64_t month = 0, lab = 0, material = 0, lineCost = 0, staff = 0, idle = 0, buildingCost = 0;
        int inUse = 0, capacity = 0, cityWear = 0, builder = 0, overall = 0;
        d.getFactoryDetails(month, lab, material, lineCost, staff, idle, inUse, capacity, cityWear, buildingCost, id,
                            builder, overall);
        d.getFactoryCarList(rows, id);
        f.expenditure += month;
        f.labour += lab;
        f.built += material;
        f.lineCosts += lineCost;
        f.employees += staff;
        f.furloughed = idle;  // the company's, not the factory's
        f.lines += inUse;
        f.maxLines += capacity;
        wear += cityWear;
        // Each rating is capped before it enters the average, so one above 100 cannot make up for
        // a weak factory. Ratings of 140 and 60 count as 100 and 60 and give 80, where the
        // uncapped average would be 100.
        rating += std::min(overall, 100);
    }
    const int n = static_cast<int>(cities.size());
    // Without a finished factory both averages are 0, which avoids a division by zero. The
    // division drops fractions: wear of 15 and 20 shows as 17.
    f.rating = n ? std::min(rating / n, 100) : 0;
    f.wear = n ? wear / n : 0;
    m_.showFactoryFigures("Label_District_FactoryView_", f, false);
    setText(s, need(w, "Label_District_FactoryView_NumOfFactoriesVal"), std::to_string(n));

    // One row per vehicle: the same car in two factories is one row with both stocks.
    stockRows_.clear();
    // The first row of a car supplies all its fields, and later rows of the same carId add only
    // their reserve. Stocks of 12 and 8 in two cities become one row of 20.
    for (const FactoryLineItem& row : rows) {
        auto same = std::find_if(stockRows_.begin(), stockRows_.end(),
                                 [&](const FactoryLineItem& r) { return r.carId == row.carId; });
        if (same != stockRows_.end()) same->reserve += row.reserve;
        else stockRows_.push_back(row);
    }
    // The list is filled from stockRows_, and onScrap later turns a list index back into an entry
    // of that vector. The two must therefore be refreshed together.
    m_.fillFactoryStockList(need<gui::List>(w, "List_District_FactoryView_BuiltInArea"), stockRows_);
    m_.fillOwnershipCombo("Combo_District_FactoryView_AssignOwnership", s.getWord(14596));
    hidePanels();
    need(w, "Panel_District_FactorViewDetails").show();
}

// Shows the retool estimate for the district and, if order is set, first retools each factory that
// needs it. The costs are gathered in one pass over the cities and stored in a second, so the
// estimate label describes the state before the order.
void DistrictFactoryWindow::retool(bool order) {
    gui::Sheet& sh = *m_.sheet_;
    ScreenServices& s = m_.s_;
    GameData& d = m_.data_;
    const WorldMapScreen::KeepSelectedCity keep(m_);
    hidePanels();
    need(sh, "Panel_District_FactoryMod").show();
    // Read before anything else happens, because the end of this method sets the bar back to 100
    // percent. The share goes to the retool call only; the total shown is the full cost.
    const float share = need<gui::ScrollBar>(sh, "HScrollBar_District_ModFactory_RetoolAmount").getPercentage();
    int needSum = 0, counted = 0;
    std::uint64_t total = 0;
    struct Job {
        int city;
        std::uint64_t cost;
    };
    std::vector<Job> jobs;
    for (const std::string& id : m_.districtCityIds_) {
        // Each city in turn is the selected one.
        m_.selectedCity_ = id;
        float maxima[4] = {-1, 0, 0, 0}, values[4] = {0, 0, 0, 0};
        int buildYear = 0, finishTurns = 0;
        d.getPlayerFactoryMaxValuesInCity(maxima[0], maxima[1], maxima[2], maxima[3], buildYear, id, finishTurns);
        // The first maximum starts at -1, and a city where it is still -1 after the call is
        // skipped. So is one with finishing turns left.
        if (maxima[0] == -1 || finishTurns > 0) continue;
        d.getPlayerFactoryValuesInCity(values[0], values[1], values[2], values[3], id);
        // The sign is dropped, so values above their maxima count as need just like values below
        // them and cannot cancel out another factory's need.
        const int need_ = std::abs(factoryRetoolNeed(maxima, values));
        const std::uint64_t cost = factoryRetoolFullCost(need_, d.getCurrentYear(true), buildYear, d.yearFactor1_012);
        needSum += need_;
        total += cost;
        if (need_ == 0) continue;
        // Only factories with some need enter the average in the header. Needs of 10, 25 and 0 sum
        // to 35 over two factories, which gives 17 and a displayed 83. If none needs a retool, the
        // sum is 0 and the header shows 100 without dividing.
        ++counted;
        jobs.push_back({std::atoi(id.c_str()), cost});
    }
    if (order && !jobs.empty()) {
        // Every factory of the district is retooled, or none is.
        const bool stored = d.monthStep("retool district factories", [&] {
            for (const Job& j : jobs) d.retoolFactoriesAndBranches(j.city, 0, j.cost, share);
        });
        if (!stored) {
            m_.errorWindow(s.getWord(27055));
            s.playSound("Error");
            return;
        }
        // Each retooled factory gets its own sound and log entry, while the memo that follows is
        // written once for the whole district.
        for (size_t k = 0; k < jobs.size(); ++k) {
            s.playSound("Success");
            m_.logAction(0, s.getWord(17108), "", "whiteCheck.png");
        }
        d.insertMemo(7, s.getWord(2846), s.formatWord(2955, m_.districtName_), d.getCurrentTurn(true),
                     d.getCurrentYear(true), 0, "", 0, 0, true, 2);
        m_.updateBottomPanel();
        // Switches to the details panel. The lines below still run and leave the retool panel's
        // label and bar set.
        viewDetails();
    }
    // The estimate as it stood before any retool, and the share back at the whole of it.
    setText(s, need(sh, "Label_District_ModFactory_EstHeader"),
            s.formatWord(470, 100 - (counted ? needSum / counted : needSum), grouped(static_cast<std::int64_t>(total))));
    // The flag marks the bar's change as made by code. It has to be cleared right after, or later
    // movements by the player would be ignored by the handlers that test it.
    m_.settingBars_ = true;
    need<gui::ScrollBar>(sh, "HScrollBar_District_ModFactory_RetoolAmount").setPercentage(1.0f);
    m_.settingBars_ = false;
    m_.updateBottomPanel();
}

// Handles every button of the upgrade panel. Each click updates the chosen size if needed,
// estimates the upgrade for each finished factory without one under way, and shows the sums. The
// build button also stores the upgrades and then returns to the details.
void DistrictFactoryWindow::upgrade(const std::string& widget) {
    gui::Sheet& sh = *m_.sheet_;
    ScreenServices& s = m_.s_;
    GameData& d = m_.data_;
    // A reference into m_.factoryChanges_, so the size chosen by one click is still there when the
    // build button is pressed. Opening the panel does not reset it.
    int& size = m_.factoryChanges_->upgradeSize;
    const WorldMapScreen::KeepSelectedCity keep(m_);
    if (widget == "Button_District_Factory_Upgrade") {
        hidePanels();
        need(sh, "Panel_District_FactoryUpgrade").show();
    } else if (widget == "Button_District_FactoryUpgrade_Lower_Minor") {
        size = 0;
    } else if (widget == "Button_District_FactoryUpgrade_Lower_Medium") {
        size = 1;
    } else if (widget == "Button_District_FactoryUpgrade_Lower_Max") {
        size = 2;
    }
    const bool order = widget == "Button_District_FactoryUpgrade_Upper_Build";
    std::int64_t current = 0, newLines = 0, change = 0, cost = 0, monthly = 0;
    int lateYear = 0, lateMonth = 0;
    struct Job {
        std::string city;
        UpgradeEstimate e;
    };
    std::vector<Job> jobs;
    for (const std::string& id : factoryCities()) {
        int made = 0, left = 0;
        if (d.getUpgradeFactory(id, made, left)) continue;  // one upgrade at a time
        // The city becomes the selected one, its figures read as the city window reads them.
        m_.selectedCity_ = id;
        // Reads the figures of the city just selected, which has to happen before its upgrade
        // inputs are collected. The city window is hidden again at once.
        m_.showCityInfo();
        need(sh, "Window_CityInfo").hide();
        UpgradeInputs in = m_.factoryChanges_->upgradeInputs(id, size);
        in.upgradesMade = made;
        const UpgradeEstimate e = estimateUpgrade(in);
        current += in.currentLines;
        newLines += e.newLines;
        change += e.change;
        cost += static_cast<std::int64_t>(e.cost);
        monthly += static_cast<std::int64_t>(e.monthly);
        // Keeps the latest finish date, since the district is done only when its last factory is.
        // Year times 12 plus month orders dates correctly across a year's end: 12/1961 gives 23544
        // and 1/1962 gives 23545, so January counts as later.
        if (e.finishYear * 12 + e.finishMonth > lateYear * 12 + lateMonth) {
            lateYear = e.finishYear;
            lateMonth = e.finishMonth;
        }
        if (order) jobs.push_back({id, e});
    }
    // Every factory of the district is upgraded, or none is.
    if (order && !d.monthStep("upgrade district factories", [&] {
            // An upgrade that is refused throws, which ends the loop and fails the whole step,
            // including the cities already handled.
            for (const Job& j : jobs)
                if (!d.upgradeFactory(j.city, j.e.finishMonth, j.e.finishYear, j.e.change,
                                      static_cast<std::int64_t>(j.e.cost), static_cast<std::int64_t>(j.e.monthly)))
                    throw db::SQLiteException(__FILE__, __LINE__, "the upgrade in city " + j.city + " failed");
        })) {
        m_.errorWindow(s.getWord(27055));
        s.playSound("Error");
        return;
    }
    // Jobs are collected only for an order, so on any other click neither the log nor the bottom
    // panel is touched.
    for (size_t k = 0; k < jobs.size(); ++k) m_.logAction(0, s.getWord(17109), "", "whiteCheck.png");
    if (!jobs.empty()) m_.updateBottomPanel();
    const int sizeWord = size == 0 ? 14961 : size == 1 ? 14842 : 14959;
    setText(s, need(sh, "Label_District_FactoryUpgrade_UpperHeader"), s.formatWord(14969, s.getWord(sizeWord)));
    setText(s, need(sh, "Label_District_FactoryUpgrade_Upper_CurrentFactoryLinesVAL"), std::to_string(current));
    setText(s, need(sh, "Label_District_FactoryUpgrade_Upper_NewFactoryLinesVAL"), std::to_string(newLines));
    setText(s, need(sh, "Label_District_FactoryUpgrade_Upper_ChangeFactoryLinesVAL"), std::to_string(change));
    // Sums of ten digits and more keep their size whatever the player's font offset, to fit.
    need<gui::TextUser>(sh, "Label_District_FactoryUpgrade_Upper_CostsVAL")
        .setText(m_.money(cost), s.getFontName(1, 12, cost >= 1000000000), gui::ColourValue::White);
    need<gui::TextUser>(sh, "Label_District_FactoryUpgrade_Upper_MonthlyCostsVAL")
        .setText(m_.money(monthly), s.getFontName(1, 12, true), gui::ColourValue::White);
    setText(s, need(sh, "Label_District_FactoryUpgrade_Upper_FinishTimeVAL"),
            std::to_string(lateMonth) + "/1/" + std::to_string(lateYear));
    // Opening the panel or choosing a size ends here with the labels refreshed. Only a completed
    // order goes on to the details.
    if (!order) return;
    viewDetails();
    s.playSound("Success");
}

// Handles the sell button and both answers to its question. The first click shows the totals the
// player would give up, No returns to the details, and Yes works out the same totals again before
// it sells.
void DistrictFactoryWindow::sell(const std::string& widget) {
    gui::Sheet& sh = *m_.sheet_;
    ScreenServices& s = m_.s_;
    GameData& d = m_.data_;
    hidePanels();
    if (widget == "Button_District_FactoryClose_No") {
        viewDetails();
        return;
    }
    need(sh, "Panel_District_FactorySell").show();
    std::int64_t expenditure = 0, labour = 0, employees = 0, buildCost = 0;
    const std::vector<std::string> cities = factoryCities();
    for (const std::string& id : cities) {
        std::int64_t month = 0, lab = 0, material = 0, lineCost = 0, staff = 0, idle = 0, building = 0;
        int inUse = 0, capacity = 0, wear = 0, builder = 0, overall = 0;
        d.getFactoryDetails(month, lab, material, lineCost, staff, idle, inUse, capacity, wear, building, id, builder,
                            overall);
        expenditure += month;
        labour += lab;
        employees += staff;
        buildCost += building;
    }
    // The building costs of all the factories are summed and a tenth of the sum is quoted, so
    // 2,500,000 appears as 250,000. The other three numbers are plain sums over the same cities.
    setText(s, need(sh, "Label_District_CloseFactory_Info"),
            s.formatWord(492, grouped(buildCost / 10), grouped(employees), grouped(labour), grouped(expenditure)));
    if (widget != "Button_District_FactoryClose_Yes") return;
    // Every factory of the district is sold, or none is.
    const bool sold = d.monthStep("sell district factories", [&] {
        // Works from the city list read before the sale, so the factories sold are the ones whose
        // figures were just summed.
        for (const std::string& id : cities)
            if (!d.sellFactory(0, id))
                throw db::SQLiteException(__FILE__, __LINE__, "the factory in city " + id + " could not be sold");
    });
    if (!sold) {
        m_.errorWindow(s.getWord(27055));
        s.playSound("Error");
        return;
    }
    s.playSound("Success");
    m_.logAction(1, s.getWord(17110), s.formatWord(17111, d.getCurrentTurn(true), d.getCurrentYear(true)),
                 "whiteCheck.png");
    hidePanels();
    // The stored factory list is out of date after the sale and is emptied before the next panel
    // is chosen. showBuildOrNoBuild then reads the cities again and opens the build panel if one
    // of them is free.
    m_.districtFactories_.clear();
    showBuildOrNoBuild();
}

// Serves the cancel buttons of two messages. From the message about a pending resize, finished is
// true and the finished factories are passed on with 2. From the message that nothing is finished
// yet, it is false and those still being built are passed on with 1. Free and unreadable cities
// are left alone in both cases.
void DistrictFactoryWindow::cancelConstruction(bool finished) {
    ScreenServices& s = m_.s_;
    GameData& d = m_.data_;
    for (const std::string& id : m_.districtCityIds_) {
        std::optional<std::int64_t> f = d.findPlayerFactory(id);
        if (!f) continue;
        if (finished && *f > 0) d.cancelFactoryBuilding(id, 2);
        if (!finished && *f < 0) d.cancelFactoryBuilding(id, 1);
    }
    // Closes the whole window instead of choosing another panel, so the district is looked at
    // afresh the next time it is opened.
    need(*m_.sheet_, "Window_District_Factory").hide();
    m_.logAction(1, s.getWord(17112), s.formatWord(17113, d.getCurrentTurn(true), d.getCurrentYear(true)),
                 "whiteCheck.png");
}

// Scraps one vehicle's stock across the district in two steps. The scrap button names the vehicle
// and the amount in a confirmation window, and Yes does the work. Both steps read the list's
// selection anew, so a row must still be selected when Yes is pressed.
void DistrictFactoryWindow::onScrap(const std::string& widget) {
    guiGuarded([&] {
        gui::Sheet& sh = *m_.sheet_;
        ScreenServices& s = m_.s_;
        GameData& d = m_.data_;
        auto& list = need<gui::List>(sh, "List_District_FactoryView_BuiltInArea");
        auto selection = list.getSelection();
        // No selection counts as index 0, which the check below refuses together with any index
        // past the last row. Vehicles start at list index 1, so index 3 stands for stockRows_[2].
        const int index = selection.empty() ? 0 : selection.front()->getIndex();
        if (index < 1 || index > static_cast<int>(stockRows_.size())) {
            m_.errorWindow(s.getWord(1802));
            s.playSound("Error");
            return;
        }
        const FactoryLineItem row = stockRows_[static_cast<size_t>(index - 1)];
        auto& confirm = need<gui::Window>(sh, "Win_District_Design_SureScrap");
        if (widget == "Button_District_FactoryView_Scrap") {
            common::setTitle(s, confirm, s.getWord(14784));
            // The amount quoted is a tenth of the unit cost for each vehicle in the merged stock:
            // 15 vehicles at 2,000 give 3,000.
            setText(s, need(confirm, "Label_Win_District_Design_SureScrap"),
                    s.formatWord(14980, std::to_string(row.yearBuilt) + " " + row.trim + " " + row.name,
                                 grouped(static_cast<std::int64_t>(row.unitCost * 0.1 * static_cast<double>(row.reserve)))),
                    14);
            s.fitTextToWidget(&confirm);
            common::showWindow(confirm);
            return;
        }
        // The question is closed before the work starts, so it is gone whether the scrapping
        // succeeds or fails.
        confirm.hide();
        const std::vector<std::string> cities = factoryCities();
        // The vehicle's stock goes in every district factory, or in none.
        const bool scrapped = d.monthStep("scrap district stock", [&] {
            for (const std::string& id : cities)
                if (!d.scrapCarStockInCity(row.carId, id, 0))
                    throw db::SQLiteException(__FILE__, __LINE__, "the stock in city " + id + " could not be scrapped");
        });
        if (!scrapped) {
            m_.errorWindow(s.getWord(27055));
            s.playSound("Error");
            return;
        }
        m_.logAction(0, s.formatWord(17103, d.getCarNameFromID(row.carId, false)), "", "whiteCheck.png");
        s.playSound("Success");
        // Rebuilds stockRows_ and the list with it. The row can be selected again only afterwards,
        // as the old list entries have been replaced by then.
        viewDetails();
        reselectStockRow(list, index);
    });
}

}  // namespace worldmap
