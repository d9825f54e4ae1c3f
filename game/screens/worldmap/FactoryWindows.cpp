// The factory windows of the picked city: details, build and resize with their
// estimate, close and sell, production lines and automatic production.
#include <algorithm>
#include <cstdlib>

#include "base/Log.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "app/GuiTextFitting.h"
#include "data/production/LineSpread.h"
#include "gui/Image.h"
#include "gui/List.h"
#include "gui/ListItem.h"
#include "gui/Root.h"
#include "gui/TextUser.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "screens/worldmap/ContractWindows.h"
#include "screens/worldmap/AutoProductionWindows.h"
#include "screens/worldmap/FactoryChanges.h"
#include "screens/worldmap/ProductionLists.h"
#include "screens/worldmap/WorldMapScreen.h"

namespace worldmap {

using common::guiGuarded;
using common::need;
using common::setText;

namespace {

const gui::ColourValue kLightRed = common::lightRedText();

// Inside handleFactorySale a local lambda of the same name hides this one, so a change to the
// format here does not reach the text of the sale.
std::string grouped(std::int64_t v) { return addThousandsSeparators(longLongToString(v)); }

}  // namespace

// Gathers the state the estimate works from, so that the preview and the order run the same
// calculation. p is the share set on the lines bar and t the share on the technology bar. Building
// passes 1 for both factors; resizing passes 1.25 for time and 0.85 for cost. The preview and the
// order must agree on them, or the player would be charged something other than what was shown.
FactoryInputs WorldMapScreen::factoryInputs(float p, float t, float timeFactor, float costFactor) {
    FactoryInputs in;
    in.p = p;
    in.t = t;
    const MapInfo* map = s_.gameServices().selectedMap();
    in.sizeAdjust = map ? map->FactorySizeAdjust : 1.0f;
    in.skill = data_.getManuSkill(0) / 100;
    in.resources = city_.resources;
    in.manufacturing = city_.manufacturing;
    in.infrastructure = city_.infrastructure;
    in.capita = city_.capita;
    in.maxResources = data_.maxCityResources;
    // Each bought-in part of the vehicle last picked for production slows the output's growth.
    if (selectedProductionVehicle_.carId != -1) {
        const FactoryModCarItem& v = selectedProductionVehicle_;
        // Set only when a vehicle has been picked; otherwise the field keeps its default. A
        // bought-in engine and gearbox give 1.2, all three parts 1.3. onProductionVehiclePicked
        // stores the vehicle read here.
        in.outsourcing = 1.0f;
        if (data_.isOutsourcedComponentOrVehicle(1, v.chassisId)) in.outsourcing += 0.1f;
        if (data_.isOutsourcedComponentOrVehicle(2, v.engineId)) in.outsourcing += 0.1f;
        if (data_.isOutsourcedComponentOrVehicle(3, v.gearboxId)) in.outsourcing += 0.1f;
    }
    in.year = data_.getCurrentYear(true);
    in.month = data_.getCurrentTurn(true);
    in.frozen = data_.fewMoreTurns;
    in.timeFactor = timeFactor;
    in.costFactor = costFactor;
    in.difficulty = data_.getDifficulty();
    in.lobbyFunds = static_cast<double>(data_.getLobbyFunds(0, true, false));
    in.lobbyCost = data_.getLobbyingCost(0);
    return in;
}

// Works as a toggle: called while the window is open, it closes it together with the automatic
// production window. buildNewFactory relies on this to close the window after an order, so turning
// it into a plain open would change that path too.
void WorldMapScreen::openFactoryWindow() {
    guiGuarded([&] {
        auto& w = need<gui::Window>(*sheet_, "Window_Factory");
        if (w.getVisible()) {
            w.hide();
            need(*sheet_, "Win_FactoryAutoProduction").hide();
            hidePanelGroup(0);
            return;
        }
        hidePanelGroup(0);
        const bool has = data_.hasFactory(cityId());
        if (has) keepFacilityCities(true);
        // A factory is resized; a city without one is built in.
        need(*sheet_, "Button_Factory_Build").setVisible(!has);
        need(*sheet_, "Button_Factory_Expand").setVisible(has);
        if (has) showFactoryDetails();
        else showFactoryBuildPanel();
        common::showWindow(w, false);
        // The main tutorial goes first: at its step 202 it is moved on, and told whether the city
        // has a factory. The separate factory tour is offered only when that step is not the
        // current one.
        if (core_->mainTutorialAt(202)) core_->continueMainTutorial(has);
        // A factory still being built has no details to show the tour on.
        else if (has && !need(*sheet_, "Panel_FactoryNoBuild").getVisible()) core_->offerTutorial(MapTutorial::Factory);
    });
}

// findPlayerFactory has four outcomes, and the other methods here read it the same way: no value
// means the question got no answer, 0 means no factory, a negative number means one still being
// built, and a positive number is a finished factory. For a negative result the sign is turned
// before it goes into the message, so -3 is shown as 3.
void WorldMapScreen::showFactoryDetails() {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        // This call comes before any check, so the early returns below have made it too. The call
        // with true is made only once the figures have been read.
        factoryChanges_->fillStockList(false);
        std::optional<std::int64_t> id = data_.findPlayerFactory(selectedCity_);
        if (!id) {
            // Without an answer the city must not look free to build in.
            hidePanelGroup(0);
            errorWindow(s_.getWord(27055));
            return;
        }
        if (*id <= 0) {
            hidePanelGroup(0);
            auto& message = need(sh, "Label_Factory_NoBuildFactory_Message");
            if (*id == 0) common::setFittedText(s_, message, s_.getWord(1410));
            else common::setFittedText(s_, message, s_.formatWord(629, -*id), 16);
            need(sh, "Panel_FactoryNoBuild").show();
            return;
        }
        FactoryFigures f;
        std::int64_t buildingCost = 0;
        int owner = -1, overall = 1;
        // The results come back by position, so their order must match the call in
        // handleFactorySale, which reads the same list into locals. buildingCost is needed here
        // only to fill its place; the sale text is what makes use of that value.
        data_.getFactoryDetails(f.expenditure, f.labour, f.built, f.lineCosts, f.employees, f.furloughed, f.lines,
                                f.maxLines, f.wear, buildingCost, selectedCity_, owner, overall);
        // Only the top is capped: an overall value of 130 is shown as 100.
        f.rating = std::min(overall, 100);
        showFactoryFigures("Label_FactoryView_", f, true);
        fillOwnershipCombo("Combo_FactoryView_AssignOwnership", data_.getCompanyNameByID(owner));
        factoryChanges_->fillStockList(true);
        hidePanelGroup(0);
        need(sh, "Panel_FactorViewDetails").show();
        s_.fitTextToWidget(&need(sh, "Window_Factory"));
    });
}

// Label names are put together from the prefix and the endings below, so a sheet that uses this
// needs a label for each ending, spelled exactly as here. Correcting a spelling such as
// "EmpsHaderVal" on one side alone breaks the lookup.
void WorldMapScreen::showFactoryFigures(const std::string& prefix, const FactoryFigures& f, bool perLine) {
    auto put = [&](const char* name, const std::string& text) { setText(s_, need(*sheet_, prefix + name), text); };
    std::string lineCosts = money(f.lineCosts);
    // The average for each line is added in brackets. The test for at least one line also keeps
    // the division from dividing by zero, and the division drops the remainder: 1000 over 3 lines
    // shows 333.
    if (perLine && f.lines >= 1) lineCosts += " (" + s_.formatWord(233, grouped(f.lineCosts / f.lines)) + ")";
    put("ReservesHolderVal", lineCosts);
    put("BuiltHeaderVal", money(f.built));
    put("EmpsHaderVal", money(f.labour));
    put("ExpendHaderVal", money(f.expenditure));
    put("CurrentEmpsHaderVal", grouped(f.employees));
    put("FurloughEmpsHolderVal", grouped(f.furloughed));
    put("CurrentLinesHaderVal", std::to_string(f.lines));
    put("MaxLinesHolderVal", std::to_string(f.maxLines));
    put("OverallRatingVal", std::to_string(f.rating));
    put("WearHaderVal", std::to_string(f.wear) + "%");
}

// Each row is a single string, with its columns lined up by padding. The widths therefore have to
// be measured in the same font the items are created with; changing the font in one place only
// would put the columns out of line.
void WorldMapScreen::fillFactoryStockList(gui::List& list, const std::vector<FactoryLineItem>& rows) {
    list.clearItems();
    const std::string font = s_.getFontName(2, 12);
    auto width = [&](const std::string& t) { return static_cast<int>(gui::Text::getTextWidth(t, font)); };
    auto vehicle = [](const FactoryLineItem& r) { return std::to_string(r.yearBuilt) + " " + r.trim + " " + r.name; };
    const std::string unitsHead = s_.getWord(125), vehicleHead = s_.getWord(337);
    // Columns in characters of the font, wide enough for the widest vehicle.
    int widest = width(vehicleHead);
    for (const FactoryLineItem& r : rows) widest = std::max(widest, width(vehicle(r)));
    int glyph = width("A");
    // The glyph width is a divisor just below, so a font that measures as nothing must not leave
    // it at zero.
    if (glyph == 0) glyph = 1;
    // With a glyph of 8 pixels, a units heading of 40 pixels gives 5 + 2 = 7, which is raised to
    // the minimum of 12. A widest vehicle of 200 pixels gives 25 + 2 = 27. The extra 2 leaves a
    // gap and makes up for the rounding down.
    const int col1 = std::max(width(unitsHead) / glyph + 2, 12), col2 = widest / glyph + 2;
    auto line = [&](const std::string& units, const std::string& car, const std::string& value) {
        return s_.padTextToWidth(units, col1, font) + " " + s_.padTextToWidth(car, col2, font) + " " + value;
    };
    gui::ListItem* header = list.createTextItem(line(unitsHead, vehicleHead, s_.getWord(14981)), font,
                                                gui::ColourValue::White);
    // The heading is an ordinary list item, so it is disabled to keep it from being picked like a
    // vehicle.
    header->setEnabled(false);
    common::forwardListItemWheel(*header);
    s_.pumpWindowMessage();
    for (const FactoryLineItem& r : rows) {
        // The stock is valued at a tenth of its unit cost: 30 units at 20,000 come to 60,000. The
        // multiplication runs in floating point and the cast then drops any fraction.
        const auto value = static_cast<std::int64_t>(0.1 * r.unitCost * static_cast<double>(r.reserve));
        common::forwardListItemWheel(*list.createTextItem(line(std::to_string(r.reserve), vehicle(r), money(value)), font,
                                                        gui::ColourValue::White));
    }
    s_.pumpWindowMessage();
    fitListScrollBars(&list, 9);
}

// Only an answer of exactly 0 leads to the build panel. Called again while that panel is showing,
// it hides it, so this is a toggle as well. The factory is looked up before the toggle, so a city
// that has gained a factory gets the message instead.
void WorldMapScreen::showFactoryBuildPanel() {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        std::optional<std::int64_t> id = data_.findPlayerFactory(selectedCity_);
        if (!id) {
            // Without an answer the city must not look free to build in.
            hidePanelGroup(0);
            errorWindow(s_.getWord(27055));
            s_.playSound("Error");
            return;
        }
        if (*id != 0) {
            hidePanelGroup(0);
            setText(s_, need(sh, "Label_Factory_NoBuildFactory_Message"),
                    *id < 0 ? s_.formatWord(629, -*id) : s_.getWord(478));
            need(sh, "Panel_FactoryNoBuild").show();
            s_.fitTextToWidget(&need(sh, "Label_Factory_NoBuildFactory_Message"));
            return;
        }
        auto& panel = need(sh, "Panel_FactoryBuild");
        if (panel.getVisible()) {
            panel.hide();
            return;
        }
        hidePanelGroup(0);
        panel.show();
        // Starting values for the range of line counts. The pass with mode 1 replaces the minimum
        // and the pass with mode 2 the maximum.
        estimateMinLines_ = 0;
        estimateMaxLines_ = 1;
        updateFactoryBuildEstimate(1);
        updateFactoryBuildEstimate(2);
        // All three passes write to the same labels, so the one that reads the real bar positions
        // has to come last. Run earlier, it would leave the figures of an extreme on screen.
        updateFactoryBuildEstimate(0);
        // Depends on both ends of the range, so it can only follow the passes for modes 1 and 2.
        need<gui::ScrollBar>(sh, "HScrollBar_BuildFactory_FactoryLines")
            .setButtonShare(linesScrollStep(estimateMinLines_, estimateMaxLines_));
    });
}

// Mode 0 estimates from the bars as they stand, mode 1 with both at the bottom and mode 2 with
// both at the top. The extremes are run for their line counts, which are kept for sizing the
// scroll bar's button. Whether this is a build or a resize is judged by which panel is visible, so
// the panel must be shown before the call.
void WorldMapScreen::updateFactoryBuildEstimate(int mode) {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        auto& window = need(sh, "Window_Factory");
        const bool resize = need(sh, "Panel_FactoryResize").getVisible();
        const char* prefix = resize ? "ResizeFactory" : "BuildFactory";
        float p = 0, t = 0, timeFactor = 1, costFactor = 1;
        if (mode == 2) p = t = 1;
        if (mode == 0) {
            p = need<gui::ScrollBar>(sh, std::string("HScrollBar_") + prefix + "_FactoryLines").getPercentage();
            t = need<gui::ScrollBar>(sh, std::string("HScrollBar_") + prefix + "_Tech").getPercentage();
            // These must stay equal to the factors in resizeFactory, which runs the estimate again
            // when the order is given. The passes for the two extremes keep both factors at 1.
            if (resize) {
                timeFactor = 1.25f;
                costFactor = 0.85f;
            }
        }
        const FactoryEstimate e = estimateFactory(factoryInputs(p, t, timeFactor, costFactor));
        // The two extreme passes draw on the resize panel's stars, whichever panel is open.
        const std::string image = mode == 0 ? std::string("Image_") + prefix + "_RatingVAL" : "Image_ResizeFactory_RatingVAL";
        need<gui::Image>(window, image).setImage(factoryRatingImage(e.rating));
        // The label writer takes totals because it also serves the district layout. A single city
        // is passed as a total of one estimate, with a city count of 1.
        FactoryEstimateTotals one;
        one.add(e);
        showFactoryEstimate(window, false, resize, one, 1);
        s_.fitTextToWidget(&window);
        if (mode == 1) estimateMinLines_ = e.lines;
        if (mode == 2) estimateMaxLines_ = e.lines;
    });
}

// Writes one estimate into any of four layouts: build or resize, for a city or for a district. The
// two flags pick the set of label names and the idle cost formula; cities is used only for the
// idle cost.
void WorldMapScreen::showFactoryEstimate(gui::Widget& window, bool district, bool resize,
                                         const FactoryEstimateTotals& e, int cities) {
    // The names of the labels one layout needs. current and warning are null for the build
    // layouts, so they may be used only after the early return for building further down.
    struct Labels {
        const char *monthly, *idle, *cost, *lines, *unitsHeader, *units, *subsidy, *date, *current, *warning;
    };
    // The first index is the district flag, the second the resize flag. The names follow no single
    // pattern (in some, "District" comes first, in others in the middle), so they are listed in
    // full rather than assembled. Each must match the window layout letter for letter.
    static const Labels kLabels[2][2] = {
        {{"Label_BuildFactory_MonthlyCostVal", "Label_BuildFactory_IdleCostVal", "Label_BuildFactory_CostVAL",
          "Label_FactoryBuild_BuildLinesAmountVal", "Label_FactoryBuild_BuildUnitEst",
          "Label_FactoryBuild_BuildUnitEstVal", "Label_BuildFactory_GovSubVAL", "Label_BuildFactory_DateVAL", nullptr,
          nullptr},
         {"Label_ResizeFactory_MonthlyCostVal", "Label_ResizeFactory_IdleCostVal", "Label_ResizeFactory_CostVAL",
          "Label_ResizeFactory_ResizeRedesignLinesVal", "Label_ResizeFactory_ResizeUnitsProducedLines",
          "Label_ResizeFactory_ResizeUnitsProducedLinesVal", "Label_ResizeFactory_GovSubVAL",
          "Label_ResizeFactory_DateVAL", "Label_ResizeFactory_ResizeCurrentLinesVal", "Label_ResizeFactory_SIzeWarning"}},
        {{"Label_District_BuildFactory_MonthlyCostVal", "Label_BuildFactory_District_IdleCostVal",
          "Label_District_BuildFactory_CostVAL", "Label_District_FactoryBuild_BuildLinesAmountVal",
          "Label_District_FactoryBuild_BuildUnitEst", "Label_District_FactoryBuild_BuildUnitEstVal",
          "Label_District_BuildFactory_GovSubVAL", "Label_District_BuildFactory_DateVAL", nullptr, nullptr},
         {"Label_District_ResizeFactory_MonthlyCostVal", "Label_ResizeFactory_District_IdleCostVal",
          "Label_District_ResizeFactory_CostVAL", "Label_District_ResizeFactory_ResizeRedesignLinesVal",
          "Label_District_ResizeFactory_ResizeUnitsProducedLines",
          "Label_District_ResizeFactory_ResizeUnitsProducedLinesVal", "Label_District_ResizeFactory_GovSubVAL",
          "Label_District_ResizeFactory_DateVAL", "Label_District_ResizeFactory_ResizeCurrentLinesVal",
          "Label_District_ResizeFactory_SIzeWarning"}}};
    const Labels& l = kLabels[district ? 1 : 0][resize ? 1 : 0];
    const double M = static_cast<double>(e.monthly);
    // The monthly figure is shown with 18 percent added: 100,000 becomes 118,000. buildNewFactory
    // and resizeFactory use the same formula for the amount they hand to the store, so the three
    // have to change together.
    setText(s_, need(window, l.monthly), money(static_cast<std::int64_t>(M + M * 0.18)));
    // The idle cost functions get the monthly figure without the 18 percent.
    setText(s_, need(window, l.idle),
            money(resize ? factoryResizeIdleCost(e.monthly, e.lines, cities) : factoryBuildIdleCost(e.monthly, e.lines, cities)));
    setText(s_, need(window, l.cost), money(e.shown));
    setText(s_, need(window, l.unitsHeader), s_.formatWord(14975, e.finishYear));
    setText(s_, need(window, l.units), addThousandsSeparators(longLongToString(e.units)));
    setText(s_, need(window, l.subsidy), money(e.subsidy));
    setText(s_, need(window, l.date), std::to_string(e.finishMonth) + "/" + std::to_string(e.finishYear));
    // A build has no present size to compare with, so it ends here with the plain line count.
    if (!resize) {
        setText(s_, need(window, l.lines), std::to_string(e.lines));
        return;
    }
    // Fewer lines than the factories have now shrink them: the warning shows, the count in light red.
    const int current = std::atoi(need<gui::TextUser>(window, l.current).getText().c_str());
    need(window, l.warning).setVisible(e.lines < current);
    // With 12 lines now, a plan for 15 is green, one for 12 stays white, and one for 9 is light
    // red with the warning.
    gui::ColourValue colour = gui::ColourValue::White;
    if (e.lines > current) colour = gui::ColourValue::Green;
    if (e.lines < current) colour = kLightRed;
    setText(s_, need(window, l.lines), std::to_string(e.lines), 14, colour);
}

// Orders the factory from the bar positions, not from the figures in the labels: the estimate is
// run afresh with the inputs the preview used. Nothing else is touched until the store has
// accepted the factory, so a refusal leaves the window open with the player's settings.
void WorldMapScreen::buildNewFactory() {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        const float p = need<gui::ScrollBar>(sh, "HScrollBar_BuildFactory_FactoryLines").getPercentage();
        const float t = need<gui::ScrollBar>(sh, "HScrollBar_BuildFactory_Tech").getPercentage();
        const FactoryEstimate e = estimateFactory(factoryInputs(p, t, 1, 1));
        const double N = static_cast<double>(e.net), M = static_cast<double>(e.monthly);
        const std::string name = data_.getCityNameFromID(cityId());
        // The store takes its arguments by position: p goes only into the second of the five
        // shares, t into the other four, and the one quality figure is passed three times. The two
        // leading amounts come from the net cost with fractions dropped: 1,000,000 gives 909,090
        // and 800,000.
        if (!data_.insertNewFactory(0, selectedCity_, static_cast<std::uint64_t>(N / 1.1), static_cast<std::uint64_t>(N / 1.25),
                                    t, p, t, t, t, e.rating, e.quality, e.quality, e.quality, 1.0f,
                                    static_cast<std::uint64_t>(e.net), static_cast<std::uint64_t>(M + M * 0.18),
                                    e.finishMonth, e.finishYear, e.lines, name + s_.getWord(14947),
                                    static_cast<float>(e.months))) {
            errorWindow(s_.getWord(27055));
            s_.playSound("Error");
            return;
        }
        // Booked only after the insert has succeeded, so a refused order does not count its
        // subsidy as a saving.
        data_.addLobbySavings(static_cast<int>(e.subsidy));
        logAction(1, s_.formatWord(17087, name),
                  s_.formatWord(17088, data_.getCurrentTurn(true), data_.getCurrentYear(true), name, e.lines),
                  "newFactory.png");
        updateBottomPanel();
        openFactoryWindow();  // open, so this closes it
        // Comes after the insert, so that the markers are drawn from data that already includes
        // the new factory.
        refreshCityMarkers();
        s_.playSound("Success");
    });
}

// Goes through the reasons against a resize one by one and shows the panel only when none applies:
// an upgrade under way, no finished factory, no answer from the store, or a resize already
// pending. resizeFactory calls this too when it finds that the order can't go ahead, so each of
// these answers has to be complete in itself.
void WorldMapScreen::showFactoryResizePanel() {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        auto& panel = need(sh, "Panel_FactoryResize");
        std::optional<std::int64_t> id = data_.findPlayerFactory(selectedCity_);
        // An upgrade under way comes first: the factory grows by it already.
        int upgradesMade = 0, upgradeMonths = 0;
        if (id && *id > 0 && data_.getUpgradeFactory(selectedCity_, upgradesMade, upgradeMonths)) {
            common::setFittedText(s_, need(sh, "Label_Factory_FactoryIsUpgrading_Message"), s_.formatWord(14955, upgradeMonths));
            hidePanelGroup(0);
            need(sh, "Panel_FactoryIsUpgrading").show();
            need(sh, "Panel_FactoryUpgrade").hide();
            return;
        }
        hidePanelGroup(0);
        std::string name;
        // The store fills all of these together. Only the capacity, the technology, the months
        // left of a resize and the line count are used below.
        float quality = 0, capacity = 0, efficiency = 0, tech = 0;
        int months = 0, resizeMonths = 0, lines = 0;
        // Only a finished factory is resized: a resize finishing before the construction would
        // finish it early (its last construction months unpaid), and a city without one would
        // pay for a resize of nothing.
        if (id && *id <= 0) {
            setText(s_, need(sh, "Label_Factory_NoBuildFactory_Message"),
                    *id < 0 ? s_.formatWord(629, -*id) : s_.getWord(1410));
            need(sh, "Panel_FactoryNoBuild").show();
            return;
        }
        // Without an answer the factory must not look absent, nor its figures be guessed.
        if (!id || !data_.retreiveFactoryInfoForModding(selectedCity_, name, quality, capacity, efficiency, tech,
                                                        months, resizeMonths, lines)) {
            errorWindow(s_.getWord(27055));
            s_.playSound("Error");
            return;
        }
        // Months left on an earlier resize mean one is still pending. The player is told how many,
        // and the resize panel stays closed.
        if (resizeMonths > 0) {
            common::setFittedText(s_, need(sh, "Label_Factory_CantDo_Message"), s_.formatWord(3357, resizeMonths), 14);
            need(sh, "Panel_FactoryCantDo").show();
            need(sh, "Button_Factory_CantDo_Cancel").show();
            return;
        }
        // Has to be written before the estimates below, because showFactoryEstimate reads this
        // label back as the present line count.
        setText(s_, need(sh, "Label_ResizeFactory_ResizeCurrentLinesVal"), std::to_string(lines), 14);
        // Shown before the estimates run, since updateFactoryBuildEstimate looks at this panel's
        // visibility to choose the resize bars, labels and factors.
        panel.show();
        // The flag is up only while the code itself moves the bars, which marks these moves as not
        // the player's. The estimate is brought up to date by the calls below, once both bars are
        // in place.
        settingBars_ = true;
        // The bars start at the factory's own capacity and technology, so the first estimate shown
        // is for the factory as it stands.
        need<gui::ScrollBar>(sh, "HScrollBar_ResizeFactory_FactoryLines").setPercentage(capacity);
        need<gui::ScrollBar>(sh, "HScrollBar_ResizeFactory_Tech").setPercentage(tech);
        settingBars_ = false;
        estimateMinLines_ = 0;
        estimateMaxLines_ = 1;
        updateFactoryBuildEstimate(1);
        updateFactoryBuildEstimate(2);
        updateFactoryBuildEstimate(0);
        need<gui::ScrollBar>(sh, "HScrollBar_ResizeFactory_FactoryLines")
            .setButtonShare(linesScrollStep(estimateMinLines_, estimateMaxLines_));
    });
}

// Orders the resize. The panel may have been open for a while, so what showFactoryResizePanel
// checked is checked again here before anything is booked.
void WorldMapScreen::resizeFactory() {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        const float p = need<gui::ScrollBar>(sh, "HScrollBar_ResizeFactory_FactoryLines").getPercentage();
        const float t = need<gui::ScrollBar>(sh, "HScrollBar_ResizeFactory_Tech").getPercentage();
        const FactoryEstimate e = estimateFactory(factoryInputs(p, t, 1.25f, 0.85f));
        // This order is worked out from the shown cost, where buildNewFactory takes the net cost.
        // Keep that difference in mind before merging the two calls.
        const double V = static_cast<double>(e.shown), M = static_cast<double>(e.monthly);
        const std::string name = data_.getCityNameFromID(cityId());
        // The factory may have gone since the panel opened (sold from the district window):
        // the store would queue, and bill every month, a resize of nothing.
        const std::optional<std::int64_t> factory = data_.findPlayerFactory(selectedCity_);
        // Or a resize ordered there since may still be pending: a second one would be billed
        // beside it, and only one of them left in the factory. Expand's answer is shown then.
        if (factory && *factory > 0) {
            std::string factoryName;
            float quality = 0, capacity = 0, efficiency = 0, tech = 0;
            int months = 0, resizeMonths = 0, lines = 0;
            // A failed read takes the same way out as a pending resize: showFactoryResizePanel
            // reads again and shows whichever answer applies.
            if (!data_.retreiveFactoryInfoForModding(selectedCity_, factoryName, quality, capacity, efficiency, tech,
                                                     months, resizeMonths, lines) ||
                resizeMonths > 0) {
                showFactoryResizePanel();
                return;
            }
        }
        // The resize is queued for its finish month; a refused entry orders nothing.
        if (!factory || *factory <= 0 ||
            !data_.resizeFactory(selectedCity_, static_cast<std::uint64_t>(V / 1.1), static_cast<std::uint64_t>(V / 1.25),
                                 t, p, t, t, t, e.rating, e.quality, e.quality, e.quality, 1.0f,
                                 static_cast<std::uint64_t>(e.shown), static_cast<std::uint64_t>(M + M * 0.18),
                                 e.finishMonth, e.finishYear, e.lines, name + s_.getWord(14947),
                                 static_cast<float>(e.months))) {
            errorWindow(s_.getWord(27055));
            s_.playSound("Error");
            return;
        }
        data_.addLobbySavings(static_cast<int>(e.subsidy));
        logAction(1, s_.formatWord(17085, name),
                  s_.formatWord(17086, data_.getCurrentTurn(true), data_.getCurrentYear(true), name, e.lines),
                  "whiteCheck.png");
        updateBottomPanel();
        need(sh, "Panel_FactoryResize").hide();
        // The details are read again from the store and take the place of the resize panel that
        // was just hidden.
        showFactoryDetails();
        s_.playSound("Success");
    });
}

// Handles both the opening of the sale panel and its two buttons, told apart by the widget's name.
// The click that opens the panel matches neither button, so it runs through to the end of the
// tests and leaves the panel standing for the answer.
void WorldMapScreen::handleFactorySale(const std::string& widget) {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        const std::int64_t id = data_.findPlayerFactory(selectedCity_).value_or(0);
        if (id <= 0) {
            hidePanelGroup(0);
            setText(s_, need(sh, "Label_Factory_NoBuildFactory_Message"),
                    id == 0 ? s_.getWord(1410) : s_.formatWord(629, static_cast<int>(-id)));
            need(sh, "Panel_FactoryNoBuild").show();
            return;
        }
        auto& panel = need(sh, "Panel_FactorySell");
        // The figures are read and the text written only when the panel opens; a click on one of
        // its buttons finds it visible and skips this.
        if (!panel.getVisible()) {
            hidePanelGroup(0);
            panel.show();
            std::int64_t monthly = 0, labour = 0, materials = 0, lineCost = 0, staff = 0, furloughed = 0, built = 0;
            int inUse = 0, capacity = 0, wear = 0, builder = 0, overall = 0;
            data_.getFactoryDetails(monthly, labour, materials, lineCost, staff, furloughed, inUse, capacity, wear, built,
                                    selectedCity_, builder, overall);
            auto grouped = [](std::int64_t v) { return addThousandsSeparators(longLongToString(v)); };
            // The first figure is a tenth of the building cost: 5,000,000 gives 500,000. It is for
            // the text only. sellFactory is not given it, so changing the fraction here does not
            // change what the sale pays.
            common::setFittedText(s_, need(sh, "Label_CloseFactory_Info"),
                                s_.formatWord(492, grouped(static_cast<std::int64_t>(static_cast<double>(built) * 0.1)),
                                              grouped(staff), grouped(labour), grouped(monthly)));
        }
        if (widget == "Button_FactoryClose_No") {
            panel.hide();
            return;
        }
        if (widget != "Button_FactoryClose_Yes") return;
        if (!data_.sellFactory(0, selectedCity_)) {
            errorWindow(s_.getWord(27055));
            s_.playSound("Error");
            return;
        }
        // Reached only when the store has accepted the sale. Both windows show a factory that is
        // now gone, so both are closed.
        need(sh, "Window_Factory").hide();
        need(sh, "Win_FactoryAutoProduction").hide();
        refreshCityMarkers();
        s_.playSound("Success");
    });
}

// Opens the production window, or closes it when it is already open. The factory is checked first,
// then automatic production takes over if it is switched on, and only then come the checks for
// production by hand.
void WorldMapScreen::openProductionWindow() {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        std::int64_t factory = 0;
        if (!productionFactoryReady(factory)) return;
        const std::optional<std::int64_t> id = factory;
        if (data_.autoProduce) {
            autoProduction_->openCity(static_cast<int>(*id));
            return;
        }
        // A city at war abroad gives the company's factory there no new work.
        const int hq = data_.getHQIDFromCompanyID(0);
        if (data_.getCityGovernment(cityId()) < 0 && data_.getCityCountryFromID(cityId()) != data_.getCityCountryFromID(hq)) {
            // The wording depends on whether the factory makes munitions; the refusal is the same
            // either way.
            warning(s_.getWord(data_.getFactoryMunitionsProduction(static_cast<int>(*id)) != 0 ? 2959 : 2920));
            return;
        }
        auto& w = need<gui::Window>(sh, "Window_FactoryMod_CarSelector");
        if (w.getVisible()) {
            w.hide();
            return;
        }
        // Set before the fill, so that the window does not open on a page left from an earlier
        // city or filter.
        productionLists_->cityPage = 1;
        fillProductionList();
        need(sh, "Panel_FactoryMod_Production").show();
        need(sh, "Panel_FactoryMod_ContractedComponent").hide();
        // Opened afresh it comes to the middle; opened again in place it keeps a kept layout's place.
        common::showWindow(w, !(reopeningWindow_ && customLayout()));
        auto& list = need<gui::List>(w, "List_FactoryMod_CarSelection_AviableCars");
        // The first vehicle of a page is item 1, not item 0. makeProductionChanges counts its
        // items in the same way.
        list.selectItem(1);
        s_.fitTextToWidget(&w);
        // The factory window stays open under it, so that its tutorials go on.
        if (core_->mainTutorialAt(203)) core_->continueMainTutorial(true);
        core_->windowTutorialJump(MapTutorial::Factory, 3005);
    });
}

// Refreshes the window in place. It has to be hidden first, because openProductionWindow would
// otherwise take the call as a request to close it. The flag is up for that one call only, where
// it keeps the window from being centred again in a custom layout.
void WorldMapScreen::reopenProductionWindow() {
    guiGuarded([&] { need(*sheet_, "Window_FactoryMod_CarSelector").hide(); });
    reopeningWindow_ = true;
    openProductionWindow();
    reopeningWindow_ = false;
}

// Loads the rows for the city and the current filters, then has the page drawn. A list position is
// turned into an index into productionRows_, so the list and the rows must be replaced together; a
// list drawn from older rows would pick the wrong vehicle.
void WorldMapScreen::fillProductionList() {
    guiGuarded([&] {
        auto& list = need<gui::List>(*sheet_, "List_FactoryMod_CarSelection_AviableCars");
        list.clearItems();
        productionRows_.clear();
        // With no factory there the designs are listed with no lines.
        const int factory = data_.getPlayerFactoryIDInCity(cityId());
        std::vector<FactoryModCarItem> rows;
        std::string type, base, marque;
        productionLists_->filters(false, type, base, marque);
        data_.retrievefactorymodcars(rows, factory, true, type, base, marque, false, District{}, cityId());
        productionRows_ = rows;
        productionLists_->fillCity();
    });
}

// Moves the bars and the labels to what the picked vehicle has in the store. A click that lands on
// no vehicle row gives a negative index and changes nothing.
void WorldMapScreen::onProductionVehiclePicked() {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        auto& list = need<gui::List>(sh, "List_FactoryMod_CarSelection_AviableCars");
        auto selection = list.getSelection();
        if (selection.empty()) return;
        const int index =
            vehicleRowAt(productionLists_->cityPage, selection.front()->getIndex(), productionRows_.size());
        if (index < 0) return;
        const FactoryModCarItem& row = productionRows_[static_cast<size_t>(index)];
        // Kept as a copy, so it outlives the next refill of the rows. factoryInputs later reads
        // its parts for the factory estimate.
        selectedProductionVehicle_ = row;
        // A supply-contract line has its own panel: its lines are set from the contract windows.
        const bool contractLine = contractWindows_->showContractLine(row);
        need(sh, "Panel_FactoryMod_Production").setVisible(!contractLine);
        need(sh, "Panel_FS_FactorySelectedVehicle").setVisible(!contractLine);
        if (contractLine) return;
        const GameData::FactoryLineUse use = data_.getFactoryProductionLineUse(row.carId, cityId());
        // The lines this vehicle could have are its own plus the free ones. With 6 in use and 4
        // free the total is 10: the bar stands at 0.6 and its button covers 0.1. With a total of 0
        // the button falls back to 0.05 and the bar to 0, which avoids dividing by zero.
        const int total = use.lines + use.freeLines;
        setText(s_, need(sh, "Label_FactoryMod_CarSelector_SelectedVehicle"),
                std::to_string(row.yearBuilt) + " " + row.trim + " " + row.name);
        settingBars_ = true;
        auto& lines = need<gui::ScrollBar>(sh, "HScrollBar_FactoryMod_AssignLines");
        lines.setButtonShare(total > 0 ? 1.0f / static_cast<float>(total) : 0.05f);
        lines.setPercentage(use.lines > 0 && total > 0 ? static_cast<float>(use.lines) / static_cast<float>(total) : 0);
        need<gui::ScrollBar>(sh, "HScrollBar_FactoryMod_ProductionSpeed").setPercentage(use.speed);
        settingBars_ = false;
        // Must run before the amount box is filled, since it writes the possible output into that
        // box. It also sets productionCapacity_, which showCityVehicle is given below.
        onProductionBars();
        // The amount box shows what is asked of the lines a month, not what they could make.
        need<gui::TextBox>(sh, "TextBox_FactoryMod_Production_Amount").setText(std::to_string(use.target));
        std::optional<std::int64_t> id = data_.findPlayerFactory(selectedCity_);
        productionLists_->showCityVehicle(row, cityId(), id ? static_cast<int>(*id) : 0, productionCapacity_);
    });
}


// Returns the index into productionRows_ of the selected vehicle, or a negative number when there
// is none. Callers have to test for that before they use it as an index.
int WorldMapScreen::pickedProductionRow() {
    auto selection = need<gui::List>(*sheet_, "List_FactoryMod_CarSelection_AviableCars").getSelection();
    if (selection.empty()) return -1;
    return vehicleRowAt(productionLists_->cityPage, selection.front()->getIndex(), productionRows_.size());
}

// Works from the bars to the output: line count, lines left over and monthly amount.
// updateProductionInputs goes the other way. Whatever the player typed in the amount box is
// overwritten here.
void WorldMapScreen::onProductionBars() {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        const int index = pickedProductionRow();
        const bool picked = index >= 0;
        std::int64_t factory = 0;
        if (!productionFactoryReady(factory)) return;
        // Without a picked vehicle the line use is asked for with -1. The line labels are still
        // filled, while the capacity stays 0 and no warning is worked out.
        const int carId = picked ? productionRows_[static_cast<size_t>(index)].carId : -1;
        const GameData::FactoryLineUse use = data_.getFactoryProductionLineUse(carId, cityId());
        const int total = use.lines + use.freeLines;
        const float share = need<gui::ScrollBar>(sh, "HScrollBar_FactoryMod_AssignLines").getPercentage();
        const float speed = need<gui::ScrollBar>(sh, "HScrollBar_FactoryMod_ProductionSpeed").getPercentage();
        const int n = production::linesForShare(share, total);
        setText(s_, need(sh, "Label_FactoryMod_LinesHeader"), s_.wordFollowedBy(14971, n));
        // With 10 lines in all and 6 assigned, this shows the 4 that remain.
        setText(s_, need(sh, "Label_FactoryMod_CarSelector_Lines"), s_.formatWord(2214, total - n), 14);
        int capacity = 0;
        if (picked) {
            const FactoryModCarItem& row = productionRows_[static_cast<size_t>(index)];
            const float output = productionOutput(productionInputsAt(data_, static_cast<int>(factory), row), speed, n);
            // Rounded down: an output of 41.9 counts as 41. makeProductionChanges rounds in the
            // same way, so an amount left as the bars set it compares equal there. The speed
            // warning gets the unrounded output.
            capacity = static_cast<int>(output);
            productionLists_->showCitySpeedWarning(row, cityId(), static_cast<int>(factory), n, output);
        }
        productionCapacity_ = capacity;
        need<gui::TextBox>(sh, "TextBox_FactoryMod_Production_Amount").setText(std::to_string(capacity));
        s_.fitTextToWidget(&need(sh, "Window_FactoryMod_CarSelector"));
    });
}

// The gate for the production window's actions. On true, factory holds the id of a finished
// factory. On false it holds 0 or a negative number and the message is already on screen, so the
// caller only has to return.
bool WorldMapScreen::productionFactoryReady(std::int64_t& factory) {
    // With no factory, or one still being built, every event of the window ends in the
    // factory window's message.
    factory = data_.getFactory(selectedCity_);
    if (factory > 0) return true;
    gui::Sheet& sh = *sheet_;
    hidePanelGroup(0);
    auto& message = need(sh, "Label_Factory_NoBuildFactory_Message");
    if (factory == 0) setText(s_, message, s_.getWord(1410));
    else common::setFittedText(s_, message, s_.formatWord(629, -factory));
    need(sh, "Panel_FactoryNoBuild").show();
    return false;
}

// Stores the lines, speed and amount for the picked vehicle. When the typed amount and the bars
// disagree, the bars are fitted to the amount and the method calls itself once more, so that
// lines, staff and amount are stored from one matching set.
void WorldMapScreen::makeProductionChanges() {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        std::int64_t factory = 0;
        if (!productionFactoryReady(factory)) return;
        const int index = pickedProductionRow();
        if (index < 0 || productionRows_[static_cast<size_t>(index)].carId < 1) {
            s_.playSound("Error");
            return;
        }
        // A copy, not a reference: fillProductionList clears productionRows_ further down, and the
        // row is still needed after that to find the vehicle again.
        const FactoryModCarItem row = productionRows_[static_cast<size_t>(index)];
        const GameData::FactoryLineUse use = data_.getFactoryProductionLineUse(row.carId, cityId());
        const int total = use.lines + use.freeLines;
        const float share = need<gui::ScrollBar>(sh, "HScrollBar_FactoryMod_AssignLines").getPercentage();
        const float speed = need<gui::ScrollBar>(sh, "HScrollBar_FactoryMod_ProductionSpeed").getPercentage();
        const int n = production::linesForShare(share, total);
        // The tutorial asks for lines; without any it warns and the change is still made.
        if (core_->mainTutorialAt(204)) {
            core_->continueMainTutorial(n > 0);
            // Each window brought forward covers the one before, so the tutorial window ends on
            // top and the production window just beneath it.
            if (n > 0)
                for (const char* front : {"Window_CityInfo", "Window_FactoryMod_CarSelector", "Window_TutorialNormal"})
                    need<gui::Window>(sh, front).bringToFront();
        }
        const ProductionInputs in = productionInputsAt(data_, static_cast<int>(factory), row);
        const float output = productionOutput(in, speed, n);
        const int capacity = static_cast<int>(output);
        // The box's leading digits; an empty box asks for nothing.
        const std::int64_t typed = leadingDigits(need<gui::TextBox>(sh, "TextBox_FactoryMod_Production_Amount").getText());
        // An amount well off what the bars make moves the bars to it first, once.
        if (typed != capacity && !amountRecheckPending_) {
            const double a = static_cast<double>(typed), c = static_cast<double>(capacity);
            // The tolerance is 0.3 percent either way. For a capacity of 1000, 998 and 1002 are
            // accepted as they are and 1010 is not. For a capacity of 100, one vehicle off is
            // already too much, and for a capacity of 0 any amount above 0 moves the bars.
            if (a > c * 1.003 || a < c * 0.997) {
                amountRecheckPending_ = true;
                // If the bars move, onProductionBars writes their new output into the box, and the
                // second pass reads that number. If they don't, the typed amount stays in the box
                // and is the one stored.
                updateProductionInputs();
                makeProductionChanges();
                return;
            }
        }
        amountRecheckPending_ = false;
        const std::int64_t amount = typed;
        productionLists_->showCitySpeedWarning(row, cityId(), static_cast<int>(factory), n, output);
        // The staff is worked out for the amount asked for, which can differ from the capacity
        // within the tolerance above.
        const int staff = productionStaff(in, speed, n, static_cast<int>(amount));
        s_.playSound("Success");
        data_.setFactoryCarProduction(0, cityId(), static_cast<int>(factory), row.carId, row.chassisId, row.engineId,
                                      row.gearboxId, static_cast<int>(row.manufacturingRequirement), 0, staff, 0,
                                      static_cast<int>(amount), row.unitCost, 0, 0, n, speed, false);
        updateBottomPanel();
        // The rows again from the first page, with the same vehicle picked where it now stands.
        productionLists_->cityPage = 1;
        fillProductionList();
        auto& list = need<gui::List>(sh, "List_FactoryMod_CarSelection_AviableCars");
        // Remains 1, on the first page, if the loop doesn't find the vehicle, for instance because
        // the filters leave it out.
        int item = 1;
        for (size_t p = 0; p < productionRows_.size(); ++p) {
            const FactoryModCarItem& r = productionRows_[p];
            // The same vehicle can also stand in rows for contracted parts. Those are passed over,
            // so that the selection returns to the line that was just changed.
            if (r.carId != row.carId || r.engineContract || r.chassisContract || r.gearboxContract) continue;
            // If a page held 10 vehicles, row 23 would be item 4 on page 3. The page has to be
            // drawn again before the item is selected, because the fill above drew the first one.
            productionLists_->cityPage = static_cast<int>(p) / kVehiclesPerPage + 1;
            item = static_cast<int>(p) % kVehiclesPerPage + 1;
            productionLists_->fillCity();
            break;
        }
        list.selectItem(item);
        common::showRowsBelow(list, item);
        productionLists_->showBoughtInStock(row.carId, cityId());
        s_.fitTextToWidget(&need(sh, "Window_FactoryMod_CarSelector"));
    });
}

// Moves the line and speed bars to fit the amount in the box. Nothing is stored here;
// makeProductionChanges does that.
void WorldMapScreen::updateProductionInputs() {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        const int index = pickedProductionRow();
        if (index < 0 || productionRows_[static_cast<size_t>(index)].carId < 1) return;
        const std::int64_t factory = data_.getPlayerFactoryIDInCity(cityId());
        auto& box = need<gui::TextBox>(sh, "TextBox_FactoryMod_Production_Amount");
        // Read before anything else happens to the box, because onProductionBars replaces its text
        // at the end.
        const std::int64_t wanted = leadingDigits(box.getText());
        const FactoryModCarItem& row = productionRows_[static_cast<size_t>(index)];
        const GameData::FactoryLineUse use = data_.getFactoryProductionLineUse(row.carId, cityId());
        productionLists_->showBoughtInStock(row.carId, cityId());
        auto& lines = need<gui::ScrollBar>(sh, "HScrollBar_FactoryMod_AssignLines");
        auto& speed = need<gui::ScrollBar>(sh, "HScrollBar_FactoryMod_ProductionSpeed");
        // The fit starts from the present bar positions and may use the vehicle's own lines plus
        // the free ones. It reports through moved whether either bar has to change.
        const ProductionFit fit =
            fitProductionAmount(productionInputsAt(data_, static_cast<int>(factory), row), use.lines + use.freeLines,
                                lines.getPercentage(), speed.getPercentage(), wanted);
        // Nothing to move: the keyboard stays where it was.
        if (!fit.moved) return;
        settingBars_ = true;
        lines.setPercentage(fit.share);
        speed.setPercentage(fit.speed);
        settingBars_ = false;
        // Called once, after both bars are set, so that the labels, the capacity and the box are
        // worked out from the finished pair.
        onProductionBars();
        // Gives the keyboard back to the amount box after the bars have been moved, so that typing
        // can go on there.
        sh.setKeyboardListener(&box);
    });
}

}  // namespace worldmap
