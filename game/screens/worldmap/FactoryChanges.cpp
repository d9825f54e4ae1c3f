// Retooling, upgrading and scrapping stock at the player's factory in the picked city.
#include "screens/worldmap/FactoryChanges.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/FastPow.h"
#include "base/Log.h"
#include "base/TextConversion.h"
#include "db/SQLiteException.h"
#include "gui/ListItem.h"
#include "gui/TextUser.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "screens/worldmap/WorldMapScreen.h"

namespace worldmap {

using common::guiGuarded;
using common::need;
using common::setText;

namespace {

// Ids of the size names for minor, medium and maximum. onUpgradeButton looks one up with getWord
// and puts it into the header text.
const int kMinorWord = 14961, kMediumWord = 14842, kMaximumWord = 14959;

std::string grouped(std::int64_t v) { return addThousandsSeparators(longLongToString(v)); }

}  // namespace

// Compares the sum of the four values with the sum of the four maxima, so a surplus in one value
// offsets a shortfall in another. Maxima of 80, 70, 60, 50 and values of 60, 50, 40, 30 give 181 /
// 261, and 100 - 69.3 truncates to 30.
int factoryRetoolNeed(const float maxima[4], const float values[4]) {
    const float s = maxima[0] + maxima[1] + maxima[2] + maxima[3] + 1;
    // The added 1 keeps four zero maxima from dividing by zero. A sum of 0 still comes about when
    // the overall maximum is the callers' -1 start value and the others are 0, and that counts as
    // a full need of 100.
    if (s <= 0) return 100;
    const float v = values[0] + values[1] + values[2] + values[3] + 1;
    return static_cast<int>(100 - v / s * 100);
}

std::uint64_t factoryRetoolFullCost(int need, int year, int buildYear, float costYearFactor) {
    // The age exponent starts at 1 in the year of building. Built in 1920 and retooled in 1930
    // with a need of 30, the first part is 1.05^11 x 5000 x 30, about 256,550; a year factor of
    // 1.5 adds 22,500. The absolute value makes a need of -10 cost as much as one of 10, so the
    // sum never drops below the flat part.
    const float cost = fastPow(1.05f, static_cast<float>(year - buildYear + 1)) * 5000.0f *
                           static_cast<float>(std::abs(need)) +
                       costYearFactor * 15000.0f;
    return static_cast<std::uint64_t>(cost);
}

// Works in stages: the new line count, a base price per line, then the technology and difficulty
// surcharges, and last the duration. The cost is charged on the added lines, the monthly cost on
// all lines after the upgrade. Amounts are cut to whole numbers between stages, so merging or
// reordering the steps shifts the results.
UpgradeEstimate estimateUpgrade(const UpgradeInputs& in) {
    UpgradeEstimate e;
    const double Y = in.years, A = in.sizeAdjust, s = in.size;
    // A minor upgrade (s = 0) adds just the map's adjustment A; larger sizes add 0.05 x years + A
    // for each step. With 21 years, A = 1 and 10 lines now, minor gives 11, medium 13.05, cut to
    // 13, and maximum 15.1, cut to 15.
    e.newLines = static_cast<int>((0.05 * Y + A) * s + A + in.currentLines);
    e.change = e.newLines - in.currentLines;
    const float I = in.infrastructure;
    // The share p shrinks by 1.5 % with each line, so its part of the price per line is smaller in
    // a large factory.
    const float p = fastPow(0.985f, static_cast<float>(e.newLines));
    // Infrastructure below 59 makes q greater than 1 and more than 59 makes it smaller, and the
    // effect strengthens with the years. The + 1 allows for infrastructure 0.
    const float q = fastPow(60.0f / (I + 1), static_cast<float>(in.years) / 24.0f);
    // Infrastructure 0 gets a small fixed divisor instead of a division by zero; it sits just
    // under the 0.033 that infrastructure 1 gives.
    const float divisor = I == 0 ? 0.03f : I / 30.0f;
    // The last factor is an integer division: a capita of 55 counts as 5 there, and below 10 the
    // whole term is 0. Above that k grows roughly with the square of capita.
    const float k = static_cast<float>(in.capita) / divisor * in.resources * static_cast<float>(in.capita / 10);
    // Technology comes either as a share up to 1 or on a larger scale: 0.5 stays 0.5, while 60
    // becomes 60 / 120 = 0.5. A value of exactly 1 is read as the full share.
    const double tp = in.tech <= 1 ? in.tech : in.tech / 120.0;

    const float costBase = in.yf103 * 40000.0f + in.yf104 * 175000.0f + p * 40000.0f + in.yf1018 * 1000.0f * q + k;
    // Earlier upgrades raise the price by a power of 1.5: the first upgrade counts once, the
    // second 2^1.5, about 2.83 times, and the third about 5.2 times.
    const auto c1 = static_cast<std::uint64_t>(costBase * (e.change * 1.25) * std::pow(in.upgradesMade + 1, 1.5));
    // Technology adds up to half of the cost, reached at a share of 1.
    const auto c2 = static_cast<std::uint64_t>(static_cast<double>(c1) + static_cast<double>(c1) * 0.5 * tp);
    // Difficulty 0 lowers the cost, 2 raises it and any other value leaves it alone. The 1 is
    // added before the cut, so 1,000,000 becomes 740,741 at difficulty 0 and 1,250,001 at
    // difficulty 2.
    e.cost = in.difficulty == 0   ? static_cast<std::uint64_t>(static_cast<double>(c2) / 1.35 + 1)
             : in.difficulty == 2 ? static_cast<std::uint64_t>(static_cast<double>(c2) * 1.25 + 1)
                                  : c2;

    // Same make-up as the cost base, except that the line share p weighs 50,000 here instead of
    // 40,000.
    const float monthlyBase = in.yf103 * 40000.0f + in.yf104 * 175000.0f + p * 50000.0f + in.yf1018 * 1000.0f * q + k;
    const auto m1 = static_cast<std::int64_t>(monthlyBase * (e.newLines * 1.25));
    const auto m2 = static_cast<std::int64_t>(static_cast<double>(m1) + static_cast<double>(m1) * 0.5 * tp);
    // Difficulty enters the monthly cost twice, here and again in the last step: together about 1
    // / 1.69 at difficulty 0 and 1.21 at difficulty 2.
    const std::int64_t m3 = in.difficulty == 0   ? static_cast<std::int64_t>(static_cast<double>(m2) / 1.35 + 1)
                            : in.difficulty == 2 ? static_cast<std::int64_t>(static_cast<double>(m2) * 1.1 + 1)
                                                 : m2;
    // Brings the amount down to one percent, scaled by the year factor and by slightly more than 1
    // + the technology share.
    const auto m4 = static_cast<std::uint64_t>(static_cast<double>(m3) * 0.01 * in.yf1002 *
                                               fastPow(static_cast<float>(tp + 1), 1.01f));
    e.monthly = in.difficulty == 0   ? static_cast<std::uint64_t>(static_cast<double>(m4) / 1.25 + 1)
                : in.difficulty == 2 ? static_cast<std::uint64_t>(static_cast<double>(m4) * 1.1 + 1)
                                     : m4;

    // A first minor upgrade takes 2 months; a maximum one after two earlier upgrades takes 2 + 2 +
    // 4 = 8.
    e.months = in.upgradesMade + 2 + 2 * in.size;
    e.finishYear = in.year + e.months / 12;
    // Month 11 of 1920 plus 4 months gives 15, which wraps to month 3 of 1921. With a start month
    // of 1 to 12 the sum is at most 23, so a single wrap is enough.
    e.finishMonth = in.month + e.months % 12;
    if (e.finishMonth > 12) {
        e.finishMonth -= 12;
        ++e.finishYear;
    }
    return e;
}

// Expects the list to hold its rows as they are after the scrapping, since the row count is
// checked against the new contents. With nothing but the header left it selects nothing.
void reselectStockRow(gui::List& list, int scrapped) {
    const int count = static_cast<int>(list.getNumberOfItems());
    const int selected = std::max(scrapped - 1, 1);
    if (selected >= count) return;
    list.selectItem(selected);
    // Tries the farthest row first and stops at the first that exists. With row 4 selected in a
    // list of 6 items, rows 8, 7 and 6 are missing, so row 5 is scrolled to. The selected row
    // itself is the last resort.
    for (int k = 4; k >= 0; --k)
        if (selected + k < count) {
            list.scrollChildIntoView(list.getItem(selected + k));
            return;
        }
}

FactoryChanges::FactoryChanges(WorldMapScreen& screen) : m_(screen) {}

void FactoryChanges::bind() {
    gui::Sheet& sh = *m_.sheet_;
    // The handler keeps its own copy of f, because it runs long after bind has returned; the
    // references to bind's locals are used only while registering. The widget's name is passed on
    // so that several buttons can share one method.
    auto click = [&](const char* name, std::function<void(const std::string&)> f) {
        guiGuarded([&] {
            need(sh, name).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK,
                                                 [f](const gui::EventArgs& a) { f(a.widget->getName()); });
        });
    };
    click("Button_Factory_Retool", [this](const std::string&) { showRetoolPanel(); });
    click("Button_ModFactory_Mod", [this](const std::string&) { applyRetool(); });
    for (const char* b : {"Button_Factory_CantDo_Cancel", "Button_Factory_NoBuildFactory_Cancel"})
        click(b, [this](const std::string& n) { cancelFactoryConstruction(n); });
    // Only a factory still being built has a construction to cancel.
    guiGuarded([&] {
        need(sh, "Panel_FactoryNoBuild").addWidgetEventHandler(gui::WIDGET_EVENT_VISIBLE_CHANGED, [this](const gui::EventArgs&) {
            guiGuarded([&] {
                // The city is looked up when the panel's visibility changes, not when the handler
                // is bound, so the button follows the current selection. A lookup without an
                // answer hides it too.
                const std::optional<std::int64_t> id = m_.data_.findPlayerFactory(m_.selectedCity_);
                need(*m_.sheet_, "Button_Factory_NoBuildFactory_Cancel").setVisible(id && *id < 0);
            });
        });
    });
    for (const char* b : {"Button_Factory_Upgrade", "Button_FactoryUpgrade_Lower_Minor", "Button_FactoryUpgrade_Lower_Medium",
                          "Button_FactoryUpgrade_Lower_Max", "Button_FactoryUpgrade_Upper_Build"})
        click(b, [this](const std::string& n) { onUpgradeButton(n); });
    for (const char* b : {"Button_FactoryView_Scrap", "Button_Win_Design_SureScrap_Yes"})
        click(b, [this](const std::string& n) { onScrapButton(n); });
}

// Works as a toggle: a second press closes the panel and returns to the details. Otherwise it
// shows one of four outcomes, tested in this order: no factory, still under construction, wear
// that rules a retool out, or the estimate.
void FactoryChanges::showRetoolPanel() {
    guiGuarded([&] {
        gui::Sheet& sh = *m_.sheet_;
        ScreenServices& s = m_.s_;
        GameData& d = m_.data_;
        auto& panel = need(sh, "Panel_FactoryMod");
        if (panel.getVisible()) {
            panel.hide();
            m_.hidePanelGroup(0);
            m_.showFactoryDetails();
            return;
        }
        // The overall maximum starts at -1 as a marker: if it is still -1 after the read, no
        // factory was found.
        float maxima[4] = {-1, 0, 0, 0};  // overall, efficiency, quality, speed
        int buildYear = 0, finishTurns = 0;
        d.getPlayerFactoryMaxValuesInCity(maxima[0], maxima[1], maxima[2], maxima[3], buildYear, m_.selectedCity_,
                                          finishTurns);
        // A factory that cannot be read counts as none, as its reads leave it.
        const std::int64_t id = d.findPlayerFactory(m_.selectedCity_).value_or(0);
        m_.hidePanelGroup(0);
        if (maxima[0] == -1) {
            setText(s, need(sh, "Label_Factory_NoBuildFactory_Message"), s.getWord(628));
            need(sh, "Panel_FactoryNoBuild").show();
            return;
        }
        if (finishTurns > 0) {
            need(sh, "Panel_FactoryModConstruction").show();
            setText(s, need(sh, "Label_FactoryModConstruction_Message"), s.formatWord(629, finishTurns));
            return;
        }
        int overall = 0, efficiency = 0, quality = 0, speed = 0, wear = 0, toolYears = 0;
        d.getFactoryValues(static_cast<int>(id), overall, efficiency, quality, speed, wear, toolYears);
        const float values[4] = {static_cast<float>(overall), static_cast<float>(efficiency),
                                 static_cast<float>(quality), static_cast<float>(speed)};
        const int need_ = factoryRetoolNeed(maxima, values);
        const std::uint64_t cost =
            factoryRetoolFullCost(need_, d.getCurrentYear(true), buildYear, d.yearFactor1_012);
        if (wear == 1) {
            need(sh, "Panel_FactoryCantDo").show();
            setText(s, need(sh, "Label_Factory_CantDo_Message"), s.getWord(3359), 14);
            // This button is bound to cancelFactoryConstruction, which would drop the city's
            // factory building; here the panel only explains a refusal, so the button must not be
            // offered.
            need(sh, "Button_Factory_CantDo_Cancel").hide();
            return;
        }
        // Shows the factory's condition as 100 less the size of the need, so needs of 30 and -30
        // both read 70, next to the cost of a complete retool.
        setText(s, need(sh, "Label_ModFactory_EstHeader"),
                s.formatWord(470, 100 - std::abs(need_), grouped(static_cast<std::int64_t>(cost))));
        // The flag is up only while the code itself moves the bar. The bar starts at the full
        // share, which matches the full cost in the header.
        m_.settingBars_ = true;
        need<gui::ScrollBar>(sh, "HScrollBar_ModFactory_RetoolAmount").setPercentage(1.0f);
        m_.settingBars_ = false;
        need(sh, "Panel_FactoryModConstruction").hide();
        panel.show();
        s.fitTextToWidget(&need(sh, "Window_Factory"));
    });
}

// Reads maxima and values afresh and works the cost out again with the same two functions as the
// panel, so nothing has to be carried over from showRetoolPanel.
void FactoryChanges::applyRetool() {
    guiGuarded([&] {
        gui::Sheet& sh = *m_.sheet_;
        ScreenServices& s = m_.s_;
        GameData& d = m_.data_;
        float maxima[4] = {-1, 0, 0, 0}, values[4] = {0, 0, 0, 0};
        int buildYear = 0, finishTurns = 0;
        d.getPlayerFactoryMaxValuesInCity(maxima[0], maxima[1], maxima[2], maxima[3], buildYear, m_.selectedCity_,
                                          finishTurns);
        d.getPlayerFactoryValuesInCity(values[0], values[1], values[2], values[3], m_.selectedCity_);
        const std::uint64_t cost = factoryRetoolFullCost(factoryRetoolNeed(maxima, values), d.getCurrentYear(true),
                                                         buildYear, d.yearFactor1_012);
        const float share = need<gui::ScrollBar>(sh, "HScrollBar_ModFactory_RetoolAmount").getPercentage();
        const int city = m_.cityId();
        // The full cost and the chosen share are handed over separately; the cost is not scaled
        // here. If the step fails, the method stops before the log entry and the memo, and the
        // panel stays open.
        const bool stored = d.monthStep("retool factory", [&] { d.retoolFactoriesAndBranches(city, 0, cost, share); });
        if (!stored) {
            m_.errorWindow(s.getWord(27055));
            s.playSound("Error");
            return;
        }
        m_.logAction(0, s.formatWord(17100, d.getCityNameFromID(city)), "", "whiteCheck.png");
        d.insertMemo(7, s.getWord(2846), s.getWord(2848), d.getCurrentTurn(true), d.getCurrentYear(true), 0, "", 0, 0,
                     true, 2);
        m_.hidePanelGroup(0);
        m_.showFactoryDetails();
        m_.updateBottomPanel();
    });
}

// Leaves upgradesMade at 0: the caller has to set it before estimating, as onUpgradeButton does,
// or price and duration come out as for a first upgrade.
UpgradeInputs FactoryChanges::upgradeInputs(const std::string& cityId, int size) {
    GameData& d = m_.data_;
    UpgradeInputs in;
    std::string name;
    float quality = 0, capacity = 0, efficiency = 0;
    int months = 0, resizeMonths = 0;
    // Only the technology and the current line count are kept, written straight into the result;
    // the other outputs are needed just to make the call.
    d.retreiveFactoryInfoForModding(cityId, name, quality, capacity, efficiency, in.tech, months, resizeMonths,
                                    in.currentLines);
    WorldMapScreen::CityFigures city;
    // The selected city's figures are already held by the screen; any other city is read for the
    // purpose.
    if (cityId == m_.selectedCity_) city = m_.city_;
    else m_.readCity(cityId, city);
    const MapInfo* map = m_.s_.gameServices().selectedMap();
    in.sizeAdjust = map ? map->FactorySizeAdjust : 1.0f;
    in.year = d.getCurrentYear(true);
    in.month = d.getCurrentTurn(true);
    // While frozen, the years stay at 121, which is 2020 - 1899. The calendar year above is left
    // running, so the finish date remains a real one.
    in.years = d.fewMoreTurns ? 121 : in.year - 1899;
    in.size = size;
    in.capita = city.capita;
    in.infrastructure = city.infrastructure;
    in.resources = city.resources;
    in.yf1002 = d.yearFactor1_002;
    in.yf1018 = d.yearFactor1_018;
    in.yf103 = d.yearFactor1_03;
    in.yf104 = d.yearFactor1_04;
    in.difficulty = d.getDifficulty();
    return in;
}

// Serves the opening button, the three size buttons and the build button. Each press passes the
// same checks and refreshes the estimate; only the build button goes on to store it.
void FactoryChanges::onUpgradeButton(const std::string& widget) {
    guiGuarded([&] {
        gui::Sheet& sh = *m_.sheet_;
        ScreenServices& s = m_.s_;
        GameData& d = m_.data_;
        auto& panel = need(sh, "Panel_FactoryUpgrade");
        auto& upgrading = need(sh, "Panel_FactoryIsUpgrading");
        std::optional<std::int64_t> id = d.findPlayerFactory(m_.selectedCity_);
        // Only a finished factory can grow: without one (or without an answer) the panel says why.
        if (!id || *id <= 0) {
            m_.hidePanelGroup(0);
            setText(s, need(sh, "Label_Factory_NoBuildFactory_Message"),
                    !id ? s.getWord(27055) : *id < 0 ? s.formatWord(629, static_cast<int>(-*id)) : s.getWord(628));
            need(sh, "Panel_FactoryNoBuild").show();
            return;
        }
        int upgradesMade = 0, monthsLeft = 0;
        // One upgrade at a time: while one is running, every button leads to the notice with the
        // months left. The call also supplies the number of earlier upgrades used below.
        if (d.getUpgradeFactory(m_.selectedCity_, upgradesMade, monthsLeft)) {
            setText(s, need(sh, "Label_Factory_FactoryIsUpgrading_Message"), s.formatWord(14955, monthsLeft));
            m_.hidePanelGroup(0);
            upgrading.show();
            panel.hide();
            return;
        }
        // The opening and build buttons leave upgradeSize alone, so the size picked last survives
        // between presses and is the one that gets built.
        if (widget == "Button_Factory_Upgrade") {
            m_.hidePanelGroup(0);
            panel.show();
            upgrading.hide();
        } else if (widget == "Button_FactoryUpgrade_Lower_Minor") {
            upgradeSize = 0;
        } else if (widget == "Button_FactoryUpgrade_Lower_Medium") {
            upgradeSize = 1;
        } else if (widget == "Button_FactoryUpgrade_Lower_Max") {
            upgradeSize = 2;
        }
        UpgradeInputs in = upgradeInputs(m_.selectedCity_, upgradeSize);
        in.upgradesMade = upgradesMade;
        const UpgradeEstimate e = estimateUpgrade(in);
        const int sizeWord = upgradeSize == 0 ? kMinorWord : upgradeSize == 1 ? kMediumWord : kMaximumWord;
        setText(s, need(sh, "Label_FactoryUpgrade_UpperHeader"), s.formatWord(14969, s.getWord(sizeWord)));
        setText(s, need(sh, "Label_FactoryUpgrade_Upper_CurrentFactoryLinesVAL"), std::to_string(in.currentLines));
        setText(s, need(sh, "Label_FactoryUpgrade_Upper_NewFactoryLinesVAL"), std::to_string(e.newLines));
        setText(s, need(sh, "Label_FactoryUpgrade_Upper_ChangeFactoryLinesVAL"), std::to_string(e.change));
        setText(s, need(sh, "Label_FactoryUpgrade_Upper_CostsVAL"), m_.money(static_cast<std::int64_t>(e.cost)));
        setText(s, need(sh, "Label_FactoryUpgrade_Upper_MonthlyCostsVAL"), m_.money(static_cast<std::int64_t>(e.monthly)));
        setText(s, need(sh, "Label_FactoryUpgrade_Upper_FinishTimeVAL"),
                std::to_string(e.finishMonth) + "/1/" + std::to_string(e.finishYear));
        s.fitTextToWidget(&need(sh, "Window_Factory"));
        // The build button gets past this point with the very estimate just written to the labels,
        // so what is stored equals what is shown.
        if (widget != "Button_FactoryUpgrade_Upper_Build") return;

        // The factory's mark and its queued change go in together, or neither does.
        const bool stored = d.monthStep("upgrade factory", [&] {
            // A refusal comes back as false, so it is turned into an exception to make the whole
            // step fail instead of ending as a success.
            if (!d.upgradeFactory(m_.selectedCity_, e.finishMonth, e.finishYear, e.change,
                                  static_cast<std::int64_t>(e.cost), static_cast<std::int64_t>(e.monthly)))
                throw db::SQLiteException(__FILE__, __LINE__, "the upgrade was not stored");
        });
        if (!stored) {
            m_.errorWindow(s.getWord(27055));
            s.playSound("Error");
            return;
        }
        m_.updateBottomPanel();
        setText(s, need(sh, "Label_Factory_FactoryIsUpgrading_Message"), s.formatWord(14955, e.months));
        m_.hidePanelGroup(0);
        upgrading.show();
        panel.hide();
        const std::string city = d.getCityNameFromID(m_.cityId());
        m_.logAction(1, s.formatWord(17106, city),
                     s.formatWord(17107, d.getCurrentTurn(true), d.getCurrentYear(true), city), "whiteCheck.png");
        s.playSound("Success");
    });
}

// Drops the city's unfinished factory and its pending resize and upgrade.
void FactoryChanges::cancelFactoryConstruction(const std::string& widget) {
    guiGuarded([&] {
        gui::Sheet& sh = *m_.sheet_;
        GameData& d = m_.data_;
        ScreenServices& s = m_.s_;
        d.cancelFactoryBuilding(m_.selectedCity_, 0);
        // The name tells which panel the press came from: one case closes just that panel, the
        // other the entire factory window. The details are shown again only if something was open
        // to close.
        if (widget == "Button_Factory_CantDo_Cancel") {
            if (need(sh, "Panel_FactoryCantDo").getVisible()) {
                need(sh, "Panel_FactoryCantDo").hide();
                m_.showFactoryDetails();
            }
        } else if (need(sh, "Window_Factory").getVisible()) {
            need(sh, "Window_Factory").hide();
            m_.showFactoryDetails();
        }
        m_.refreshCityMarkers();
        const std::string city = d.getCityNameFromID(std::atoi(m_.selectedCity_.c_str()));
        m_.logAction(1, s.formatWord(17104, city),
                     s.formatWord(17105, d.getCurrentTurn(true), d.getCurrentYear(true), city), "whiteCheck.png");
    });
}

void FactoryChanges::fillStockList(bool finished) {
    guiGuarded([&] {
        // Emptied before the early return, so that with an unfinished factory onScrapButton finds
        // no row to act on.
        stock_.clear();
        auto& list = need<gui::List>(*m_.sheet_, "List_FactoryView_BuiltInArea");
        // Without a finished factory the list is only emptied.
        if (!finished) return list.clearItems();
        // The list is filled from stock_ below its header, so list row i stands for stock_[i - 1];
        // onScrapButton relies on both keeping the same order.
        m_.data_.getFactoryCarList(stock_, m_.selectedCity_);
        m_.fillFactoryStockList(list, stock_);
    });
}

// Handles both the scrap button, which only asks, and the confirming Yes. The selection is read
// and checked anew each time, so Yes acts on the row selected at that moment.
void FactoryChanges::onScrapButton(const std::string& widget) {
    guiGuarded([&] {
        gui::Sheet& sh = *m_.sheet_;
        ScreenServices& s = m_.s_;
        GameData& d = m_.data_;
        auto& list = need<gui::List>(sh, "List_FactoryView_BuiltInArea");
        auto selection = list.getSelection();
        // No selection counts as row 0, so it is refused by the same test as the header.
        const int index = selection.empty() ? 0 : selection.front()->getIndex();
        // Row 0 is the header: a vehicle must be picked first.
        if (index < 1 || index > static_cast<int>(stock_.size())) {
            m_.errorWindow(s.getWord(1802));
            s.playSound("Error");
            return;
        }
        const FactoryLineItem row = stock_[static_cast<size_t>(index - 1)];
        auto& confirm = need<gui::Window>(sh, "Win_Design_SureScrap");
        if (widget == "Button_FactoryView_Scrap") {
            common::setTitle(s, confirm, s.getWord(14784));
            const std::string car = std::to_string(row.yearBuilt) + " " + row.trim + " " + row.name;
            // The amount in the question is a tenth of the unit cost for each vehicle in reserve:
            // 50 vehicles at 8,000 give 40,000.
            setText(s, need(confirm, "Label_Win_Design_SureScrap"),
                    s.formatWord(14980, car,
                                 grouped(static_cast<std::int64_t>(row.unitCost * 0.1 * static_cast<double>(row.reserve)))),
                    14);
            s.fitTextToWidget(&confirm);
            common::showWindow(confirm);
            return;
        }
        confirm.hide();
        if (!d.scrapCarStockInCity(row.carId, m_.selectedCity_, 0)) {
            m_.errorWindow(s.getWord(27055));
            s.playSound("Error");
            return;
        }
        m_.logAction(0, s.formatWord(17102, d.getCarNameFromID(row.carId, false), d.getCityNameFromID(m_.cityId())), "",
                     "whiteCheck.png");
        // The details are redrawn before a row is picked, because reselectStockRow needs the list
        // without the scrapped stock; index still holds the old row number, as it expects.
        m_.showFactoryDetails();
        reselectStockRow(list, index);
        s.playSound("Success");
    });
}

}  // namespace worldmap
