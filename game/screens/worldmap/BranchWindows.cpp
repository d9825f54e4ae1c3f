// The branch windows of the picked city (details, build, resize, close, the vehicles it
// sells with their price and shipping distance) and its marketing window.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <list>
#include <set>

#include "app/GuiTextFitting.h"
#include "core/Units.h"
#include "base/Log.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "data/market/SellPriceRules.h"
#include "gui/ComboBox.h"
#include "gui/Image.h"
#include "gui/ListItem.h"
#include "gui/TextUser.h"
#include "gui/Utf8.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "screens/worldmap/DistrictBranchWindow.h"
#include "screens/worldmap/ShippingPanel.h"
#include "screens/worldmap/WorldMapScreen.h"

namespace worldmap {

using common::guiGuarded;
using common::need;
using common::setText;

namespace {

// The nine media: button, value label, chosen-medium text (word, and whether ": " follows),
// the constants of the medium's maximum and the first year it may be chosen (0: always).
struct Medium {
    const char* button;
    const char* valueLabel;
    // The number of the word shown as the chosen medium's name; colon tells whether ": " is added
    // after it.
    int word;
    bool colon;
    // marketingMaximum uses the pair as capita * k * (population / d) + 10, dividing in whole
    // numbers. A larger k or a smaller d lets a city take a bigger budget for the medium.
    double k;
    int d;
    // refusal is the word of the warning shown before firstYear. It is read only when firstYear is
    // not 0, so media open from the start carry 0 in both.
    int firstYear, refusal;
};
// A row's position is the medium's number: it is passed to the store when a budget is read or
// saved, and it indexes the nine figures of getMarketEstimates. Moving a row would attach stored
// budgets to another medium.
const Medium kMedia[9] = {
    {"Button_Newspapers", "Label_Panel_Marketing_Newspaper_Val", 14417, true, 0.00001, 4, 0, 0},
    {"Button_Billboards", "Label_Panel_Marketing_Billboard_Val", 2438, true, 0.0001, 10, 0, 0},
    {"Button_Mags", "Label_Panel_Marketing_Magazines_Val", 2439, true, 0.000021, 4, 0, 0},
    {"Button_Sports", "Label_Panel_Marketing_Sports_Val", 576, false, 0.00021, 5, 0, 0},
    {"Button_Events", "Label_Panel_Marketing_Events_Val", 2441, true, 0.00012, 6, 0, 0},
    {"Button_Radio", "Label_Panel_Marketing_Radio_Val", 2442, true, 0.0005, 3, 1920, 1758},
    {"Button_TV", "Label_Panel_Marketing_TV_Val", 2443, true, 0.002, 4, 1950, 1759},
    {"Button_Internet", "Label_Panel_Marketing_Internet_Val", 2444, true, 0.00002, 8, 1990, 1760},
    {"Button_Misc", "Label_Panel_Marketing_Misc_Val", 581, false, 0.0005, 3, 0, 0},
};

}  // namespace

// Works as a toggle: on an open window it just closes it, which buildBranch uses to close the
// window after building. Otherwise it shows the details panel where the player has a branch and
// the build panel where there is none.
void WorldMapScreen::openBranchWindow() {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        auto& w = need<gui::Window>(sh, "Window_Branch");
        if (w.getVisible()) {
            w.hide();
            return;
        }
        // Puts the group's panels away before one is chosen. showBranchView and
        // showBranchBuildPanel are toggles too, so a panel left visible from the last time would
        // be closed by them instead of shown.
        hidePanelGroup(1);
        common::showWindow(w, false);
        const bool has = data_.getBranch(0, selectedCity_) != 0;
        need(sh, "Button_Branch_Resize").setVisible(has);
        need(sh, "Button_Branch_Build").setVisible(!has);
        if (has) keepFacilityCities(false);
        if (has) showBranchView();
        else showBranchBuildPanel();
        if (has && core_->mainTutorialAt(205)) core_->continueMainTutorial(true);
        else if (has) core_->offerTutorial(MapTutorial::Branch);
        // Opened in a city without a branch before the lines were set: the tutorial says where to go.
        else if (core_->mainTutorialAt(204)) core_->mainTutorialWarning(10130, 1221, true, false);
    });
}

// Shows the branch's figures, or closes them if they are on show. A caller that wants the figures
// read again has to hide the panel first, as onBranchAddDealers does.
void WorldMapScreen::showBranchView() {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        const std::int64_t branch = data_.getBranch(0, selectedCity_);
        // A branch id of 0 means the player has none in this city. The test is needed although
        // openBranchWindow made it already, because this method can also be called while the
        // window stays open.
        if (branch == 0) {
            hidePanelGroup(1);
            setText(s_, need(sh, "Label_Branch_NoBuildFactory_Message"), s_.getWord(633));
            need(sh, "Panel_BranchNoBuild").show();
            s_.fitTextToWidget(&need(sh, "Label_Branch_NoBuildFactory_Message"));
            return;
        }
        auto& panel = need(sh, "Panel_BranchView");
        if (panel.getVisible()) {
            panel.hide();
            s_.fitTextToWidget(&need(sh, "Window_Branch"));
            return;
        }
        hidePanelGroup(1);
        int dealers = 0, staff = 0, builder = 0;
        std::int64_t labour = 0, sold = 0, units = 0, transport = 0, monthly = 0, marketing = 0, marketingStaff = 0,
                     income = 0, expense = 0, profit = 0;
        // The results come back through references in this fixed order, most of them of the same
        // 64-bit type, so two swapped arguments would compile and show one cost under another's
        // label. The builder is read but not displayed.
        data_.getBranchDetails(selectedCity_, dealers, staff, labour, sold, units, transport, monthly, marketing,
                               marketingStaff, income, expense, profit, builder);
        // Pairs each label with its finished text, so that one loop can set them all. The odd
        // spellings belong to the widget names and have to match the sheet.
        const std::pair<const char*, std::string> values[] = {
            {"Label_Branch_QD_Dealers_VAL", std::to_string(dealers)},
            {"Label_Branch_QD_Staffing_VAL", s_.formatWord(14927, staff)},
            {"Label_Branch_QD_LaborCost_VAL", money(labour)},
            {"Label_Branch_QD_VechilesSold_VAL", std::to_string(sold)},
            {"Label_Branch_QD_VechilesUnitCosts_VAL", money(units)},
            {"Label_Branch_QD_Transport_VAL", money(transport)},
            {"Label_Branch_QD_FacilitiesCosts_VAL", money(monthly)},
            {"Label_Branch_QD_MarketingCosts_VAL", money(marketing)},
            {"Label_Branch_QD_MarketingLabor_VAL", money(marketingStaff)},
            {"Label_Branch_QD_Income_VAL", money(income)},
            {"Label_Branch_QD_Expense_VAL", money(expense)},
            {"Label_Branch_QD_Profits_VAL", money(profit)}};
        for (const auto& [name, text] : values) setText(s_, need(sh, name), text);
        int offered = 0;
        std::int64_t price = 0;
        data_.dealershipBoostSingleBranch(cityId(), offered, price);
        // The button and its help appear only while at least one dealer is on offer; the price is
        // fetched here but shown later, in the popup.
        need(sh, "Button_Branch_QD_Dealers_Add_VAL").setVisible(offered >= 1);
        need(sh, "Button_Branch_QD_Dealers_Add_VAL_Help").setVisible(offered >= 1);
        // The combo is given the present owner as its text, looked up in the branch table because
        // the flag is false.
        fillOwnershipCombo("Combo_Branch_QD_Ownership", facilityOwnerName(false));
        panel.show();
        s_.fitTextToWidget(&need(sh, "Window_Branch"));
    });
}

// Serves three buttons, told apart by name: No closes the popup, the Add button prices the offer
// and opens it, and any other name counts as consent and goes on to the purchase.
void WorldMapScreen::onBranchAddDealers(const std::string& widget) {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        auto& popup = need<gui::Window>(sh, "Win_Branch_IncreaseDealers");
        if (widget == "Button_Win_Branch_IncreaseDealers_No") {
            popup.hide();
            return;
        }
        if (widget == "Button_Branch_QD_Dealers_Add_VAL") {
            int dealers = 0;
            std::int64_t price = 0;
            data_.dealershipBoostSingleBranch(cityId(), dealers, price);
            auto& label = need(popup, "Label_Win_Branch_IncreaseDealers");
            setText(s_, label, s_.formatWord(240, addThousandsSeparators(std::to_string(price)), dealers));
            s_.fitTextToWidget(&label);
            // One popup serves both the single branch and the district, so the fitting Yes button
            // is shown and the other hidden at each opening. Otherwise the district's button could
            // remain from an earlier use.
            need(popup, "Button_Win_Branch_IncreaseDealers_Yes").show();
            need(popup, "Button_Win_Branch_IncreaseDealers_Yes_District").hide();
            common::showWindow(popup);
            return;
        }
        // The dealers and their grant go in together (one savepoint in the store), which passes
        // a refused write on to be told here.
        const std::int64_t before = data_.readInt64("SELECT Current_Dealer FROM BranchInfo WHERE Company_ID = 0 AND City_ID = ?",
                                                    {cityId()}, 0);
        // monthStep reports whether the step went through. The write takes no count or price from
        // the popup, so the store works out the offer for itself.
        const bool stored = data_.monthStep("branch dealerships", [&] { data_.applyDealershipBoost(0, cityId()); });
        popup.hide();
        // Two tests are needed: the step may fail, or it may run and change nothing. With 3
        // dealers before, a count of 3 afterwards is told as an error and a count of 5 passes.
        if (!stored ||
            data_.readInt64("SELECT Current_Dealer FROM BranchInfo WHERE Company_ID = 0 AND City_ID = ?", {cityId()}, 0) <=
                before) {
            errorWindow(s_.getWord(27055));
            s_.playSound("Error");
            return;
        }
        // Hidden first because showBranchView would otherwise take the visible panel as a request
        // to close it, and the new dealer count would not be drawn.
        need(sh, "Panel_BranchView").hide();
        showBranchView();
        // The grant is booked as an active expenditure, which the bottom panel's expenses count.
        updateBottomPanel();
    });
}

// Opens the build panel, closes it if it is open, or says why no further branch may be built. The
// limit comes first, so a panel already open gives way to the message once the limit is reached.
void WorldMapScreen::showBranchBuildPanel() {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        if (data_.limitNewBranches && data_.branchBuildLimitReached()) {
            hidePanelGroup(1);
            // Worked out for the message alone; the refusal itself rests on
            // branchBuildLimitReached. The fraction is cut off: 150 cities give 4.5 + 1 = 5.5,
            // shown as 5.
            const int limit = static_cast<int>(static_cast<float>(data_.getTotalCities()) * 0.03f + 1);
            setText(s_, need(sh, "Label_Branch_NoBuildFactory_Message"), s_.formatWord(11058, limit));
            need(sh, "Panel_BranchNoBuild").show();
            s_.fitTextToWidget(&need(sh, "Label_Branch_NoBuildFactory_Message"));
            return;
        }
        auto& panel = need(sh, "Panel_BranchBuilder");
        if (panel.getVisible()) {
            panel.hide();
            return;
        }
        hidePanelGroup(1);
        // Fills the figures before the panel appears, from the sliders wherever they were last
        // left; unlike resizing, building doesn't reset them.
        refreshBranchEstimate();
        panel.show();
        // Building and resizing share this panel. Each way in has to set both buttons, the help
        // and the header, because the other may have been used last.
        need(sh, "Button_BuildBranch_Resize").hide();
        need(sh, "Button_Branch_Resize_Help").hide();
        need(sh, "Button_BuildBranch_Build").show();
        common::setFittedText(s_, need(sh, "Label_BuildBranch_Header"), s_.getWord(14926));
        // Belongs to building only: the resize path hides the clone combo, its label and its help.
        core_->fillCloneBranchList();
    });
}

namespace {

// Collects what estimateBranch needs from the city, the sliders and the game's state. The preview,
// the build and the resize all go through it, so the same sliders and city give the same price in
// each.
BranchInputs branchInputsFor(GameData& data, float pD, float pS, double population, std::int64_t capita, float inf,
                             float skill, float adjust) {
    BranchInputs in;
    in.pD = pD;
    in.pS = pS;
    in.population = population;
    in.capita = capita;
    in.infrastructure = inf;
    in.skill = skill;
    in.year = data.getCurrentYear(true);
    in.frozen = data.fewMoreTurns;
    in.adjust = adjust;
    in.dynamicCosts = data.dynamicBranchCosts;
    return in;
}

}  // namespace

// Recomputes the preview from the two sliders and the picked city. It writes to labels and images
// only, so it can run as often as the sliders move.
void WorldMapScreen::refreshBranchEstimate() {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        const float pD = need<gui::ScrollBar>(sh, "HScrollBar_BuildBranch_DealerResources").getPercentage();
        const float pS = need<gui::ScrollBar>(sh, "HScrollBar_BuildBranch_SalesResources").getPercentage();
        // No map may be selected; the dealer adjustment then falls back to 1. buildBranch and
        // onBranchResize use the same fallback, and the three must stay alike or the preview and
        // the booked price would part.
        const MapInfo* map = s_.gameServices().selectedMap();
        const BranchEstimate e = estimateBranch(branchInputsFor(data_, pD, pS, city_.population, city_.capita,
                                                                city_.infrastructure, city_.skill,
                                                                map ? map->BranchDealerAdjust : 1.0f));
        setText(s_, need(sh, "Label_BuildBranch_CostVAL"), money(e.constructionCost));
        setText(s_, need(sh, "Label_BuildBranch_MonthlyVAL"), money(e.monthlyCost));
        setText(s_, need(sh, "Label_BuildBranch_EmpsEstVAL"), std::to_string(e.employees));
        need<gui::Image>(sh, "Image_BuildBranch_DealerVAL").setImage(branchRatingImage(e.dealerRating));
        need<gui::Image>(sh, "Image_BuildBranch_SalesVAL").setImage(branchRatingImage(e.salesRating));
        s_.fitTextToWidget(&need(sh, "Window_Branch"));
    });
}

// Works the estimate out again from the sliders instead of reading the labels, whose texts are
// already formatted as money. The branch is stored, paid for and given its cloned set-up as one
// unit, and the map and the bottom panel are refreshed after that.
void WorldMapScreen::buildBranch() {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        const float pD = need<gui::ScrollBar>(sh, "HScrollBar_BuildBranch_DealerResources").getPercentage();
        const float pS = need<gui::ScrollBar>(sh, "HScrollBar_BuildBranch_SalesResources").getPercentage();
        const MapInfo* map = s_.gameServices().selectedMap();
        const BranchEstimate e = estimateBranch(branchInputsFor(data_, pD, pS, city_.population, city_.capita,
                                                                city_.infrastructure, city_.skill,
                                                                map ? map->BranchDealerAdjust : 1.0f));
        // The branch and its payment go in together or not at all.
        bool built = false;
        data_.guarded("building a branch", [&] {
            // Each early return below leaves the savepoint unreleased, and its destructor then
            // rolls back what was written since this line. A new write that belongs to the
            // building has to come before Release.
            db::Savepoint unit(data_.statement(), "buildBranch");
            if (!data_.insertNewBranch(0, selectedCity_, e.focus, pD, pS, e.personnel, e.dealerRating, e.salesRating,
                                       static_cast<int>(e.constructionCost), static_cast<int>(e.monthlyCost),
                                       e.dealers, e.buildEmployees, e.buildEmployees))
                return;
            if (!data_.addConstructionCost(static_cast<std::uint64_t>(e.constructionCost), 0)) return;
            // The set-up of the branch chosen to clone comes with it, or nothing is built.
            if (!core_->cloneChosenBranch(cityId())) return;
            unit.Release();
            // Set after Release, so that a failure in releasing still counts as not built.
            built = true;
        });
        // The id is read back as well, so that success is told only when the branch can be found
        // in the city.
        if (!built || data_.getBranch(0, selectedCity_) == 0) {
            errorWindow(s_.getWord(27055));
            s_.playSound("Error");
            return;
        }
        const std::string name = data_.getCityNameFromID(cityId());
        logAction(1, s_.formatWord(17091, name),
                  s_.formatWord(17092, data_.getCurrentTurn(true), data_.getCurrentYear(true), name), "newBranch.png");
        s_.playSound("Success");
        openBranchWindow();  // open, so this closes it
        refreshCityMarkers();
        updateBottomPanel();
    });
}

// The panel's opening button and its confirm button both arrive here. "Button_Branch_Resize"
// prepares or closes the panel; any other name carries the resize out with the sliders as they
// stand.
void WorldMapScreen::onBranchResize(const std::string& widget) {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        auto& panel = need(sh, "Panel_BranchBuilder");
        if (widget == "Button_Branch_Resize") {
            float dealers = 0.2f, sales = 0.2f;
            int year = 0;
            data_.getBranchSliders(selectedCity_, dealers, sales, year);
            // A branch can be resized once a year, and the year of building counts too: one that
            // carries 1925 is refused during 1925 and accepted from 1926.
            if (year == data_.getCurrentYear(true)) {
                hidePanelGroup(1);
                setText(s_, need(sh, "Label_Branch_CantDo"), s_.getWord(3355));
                need(sh, "Panel_BranchCantDo").show();
                s_.fitTextToWidget(&need(sh, "Label_Branch_CantDo"));
                return;
            }
            // Marks the slider moves as the code's own while the stored shares are put in. The
            // flag has to be cleared again before the player can touch the bars.
            settingBars_ = true;
            need<gui::ScrollBar>(sh, "HScrollBar_BuildBranch_DealerResources").setPercentage(dealers);
            need<gui::ScrollBar>(sh, "HScrollBar_BuildBranch_SalesResources").setPercentage(sales);
            settingBars_ = false;
            if (panel.getVisible()) {
                panel.hide();
                return;
            }
            hidePanelGroup(1);
            // Called by hand after the sliders were set, so that the costs belong to the branch's
            // stored shares and not to the last preview.
            refreshBranchEstimate();
            panel.show();
            need(sh, "Button_BuildBranch_Resize").show();
            need(sh, "Button_Branch_Resize_Help").show();
            need(sh, "Button_BuildBranch_Build").hide();
            common::setFittedText(s_, need(sh, "Label_BuildBranch_Header"), s_.getWord(14925));
            // The clone choice makes sense for a new branch only, so its three widgets are put
            // away when the shared panel is used for resizing.
            for (const char* w : {"Combo_BuildBranch_CloneBranch", "Label_BuildBranch_CloneBranch",
                                  "Button_Branch_BuildBranch_CloneBranch_Help"})
                need(sh, w).hide();
            return;
        }
        const float pD = need<gui::ScrollBar>(sh, "HScrollBar_BuildBranch_DealerResources").getPercentage();
        const float pS = need<gui::ScrollBar>(sh, "HScrollBar_BuildBranch_SalesResources").getPercentage();
        const MapInfo* map = s_.gameServices().selectedMap();
        const BranchEstimate e = estimateBranch(branchInputsFor(data_, pD, pS, city_.population, city_.capita,
                                                                city_.infrastructure, city_.skill,
                                                                map ? map->BranchDealerAdjust : 1.0f));
        bool done = false;
        data_.guarded("resizing a branch", [&] {
            // The order inside this unit matters: SELECT changes() counts the rows of the latest
            // write, so it must be asked right after the resize. Booking the cost first would make
            // it count that row instead.
            db::Savepoint unit(data_.statement(), "resizeBranch");
            // The store keeps its own errors and tells only that they came; an update that runs but
            // is refused leaves no changed row. (The year read back cannot tell: a branch built or
            // resized this year already carries it.)
            if (!data_.resizeBranch(selectedCity_, e.focus, pD, pS, e.personnel, e.dealerRating, e.salesRating,
                                    static_cast<int>(e.constructionCost), static_cast<int>(e.monthlyCost), e.dealers,
                                    e.employees, e.employees) ||
                data_.readInt64("SELECT changes()", 0) != 1)
                return;
            // The resize is already written at this point. If the payment is refused, returning
            // before Release takes the new size back as well.
            if (!data_.addConstructionCost(static_cast<std::uint64_t>(e.constructionCost), 0)) return;
            unit.Release();
            done = true;
        });
        if (!done) {
            errorWindow(s_.getWord(27055));
            s_.playSound("Error");
            return;
        }
        logAction(0, s_.formatWord(17089, data_.getCityNameFromID(cityId())), "", "whiteCheck.png");
        s_.playSound("Success");
        panel.hide();
        // The branch's new monthly cost goes into the bottom panel's expense estimate.
        updateBottomPanel();
    });
}

// Checks for a branch first, whichever button was pressed. Only "Button_BranchClose_Yes" closes
// it; other names open or shut the question panel.
void WorldMapScreen::onBranchClose(const std::string& widget) {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        if (data_.getBranch(0, selectedCity_) == 0) {
            hidePanelGroup(1);
            setText(s_, need(sh, "Label_Branch_NoBuildFactory_Message"), s_.getWord(633));
            need(sh, "Panel_BranchNoBuild").show();
            s_.fitTextToWidget(&need(sh, "Label_Branch_NoBuildFactory_Message"));
            return;
        }
        auto& panel = need(sh, "Panel_BranchClose");
        if (widget != "Button_BranchClose_Yes") {
            if (panel.getVisible()) {
                panel.hide();
            } else {
                hidePanelGroup(1);
                panel.show();
            }
            return;
        }
        // The branch goes with its vehicle offers and marketing, or all of them stay.
        bool closed = false;
        data_.guarded("closing a branch", [&] {
            // A refusal, or an exception on the way, ends the block before Release and undoes what
            // was written, and closed stays false for the message below.
            db::Savepoint unit(data_.statement(), "closeBranch");
            if (!data_.closeBranch(0, selectedCity_)) return;
            unit.Release();
            closed = true;
        });
        if (!closed) {
            errorWindow(s_.getWord(27055));
            s_.playSound("Error");
            return;
        }
        // Only the question panel is hidden here; the branch window around it stays open.
        panel.hide();
        // Left open, the selector's Add would write an offer for this city under no branch.
        need(sh, "Window_BranchMod_CarSelector").hide();
        refreshCityMarkers();
        logAction(0, s_.formatWord(17090, data_.getCityNameFromID(cityId())), "", "whiteCheck.png");
        s_.playSound("Success");
    });
}

// Offers to bring the branch's four values back towards their maxima and quotes the price for the
// whole way. Nothing is booked until applyBranchRetool.
void WorldMapScreen::showBranchRetoolPanel() {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        auto& panel = need(sh, "Panel_BranchMod");
        if (panel.getVisible()) {
            panel.hide();
            return;
        }
        hidePanelGroup(1);
        if (data_.getBranch(0, selectedCity_) == 0) {
            setText(s_, need(sh, "Label_Branch_NoBuildFactory_Message"), s_.getWord(633));
            need(sh, "Panel_BranchNoBuild").show();
            s_.fitTextToWidget(&need(sh, "Label_Branch_NoBuildFactory_Message"));
            return;
        }
        // The two arrays run in the same order, and the need and the cost compare them place by
        // place. A changed argument order in one of the two reads below would compare unlike
        // values.
        float maxima[4] = {0, 0, 0, 0}, values[4] = {0, 0, 0, 0};
        int yearBuilt = 0;
        data_.getPlayerBranchMaxValuesInCity(maxima[0], maxima[1], maxima[2], maxima[3], yearBuilt, selectedCity_);
        data_.getPlayerBranchValuesInCity(values[0], values[1], values[2], values[3], selectedCity_);
        // The underscore keeps the variable apart from need(), which is still called below. A
        // result of 0 means there is nothing to retool, and the player is told so instead of being
        // quoted a price.
        const int need_ = branchRetoolNeed(maxima, values);
        if (need_ == 0) {
            setText(s_, need(sh, "Label_Branch_CantDo"), s_.getWord(3356));
            need(sh, "Panel_BranchCantDo").show();
            s_.fitTextToWidget(&need(sh, "Label_Branch_CantDo"));
            return;
        }
        // The estimate is the amount the retool books: one rule for both.
        const std::int64_t cost = branchRetoolFullCost(maxima, values, yearBuilt, data_.getCurrentYear(true));
        setText(s_, need(sh, "Label_ModBranch_EstHeader"),
                s_.formatWord(545, need_, addThousandsSeparators(longLongToString(cost))));
        settingBars_ = true;
        // The slider starts at the full amount because the quoted cost is that of a full retool.
        need<gui::ScrollBar>(sh, "HScrollBar_ModBranch_RetoolAmount").setPercentage(1.0f);
        settingBars_ = false;
        panel.show();
        s_.fitTextToWidget(&need(sh, "Window_Branch"));
    });
}

// Reads the maxima, the values and the year again instead of keeping them from the panel, so the
// booking rests on the branch as it is now.
void WorldMapScreen::applyBranchRetool() {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        float maxima[4] = {0, 0, 0, 0}, values[4] = {0, 0, 0, 0};
        int yearBuilt = 0;
        data_.getPlayerBranchMaxValuesInCity(maxima[0], maxima[1], maxima[2], maxima[3], yearBuilt, selectedCity_);
        data_.getPlayerBranchValuesInCity(values[0], values[1], values[2], values[3], selectedCity_);
        const std::int64_t cost = branchRetoolFullCost(maxima, values, yearBuilt, data_.getCurrentYear(true));
        const float share = need<gui::ScrollBar>(sh, "HScrollBar_ModBranch_RetoolAmount").getPercentage();
        const bool stored = data_.monthStep("retool branch", [&] {
            // The full cost and the slider's share go over separately, and the cost is not scaled
            // here. Multiplying it by the share before the call would apply the share twice if the
            // store does so too.
            data_.retoolFactoriesAndBranches(cityId(), 1, static_cast<std::uint64_t>(cost), share);
        });
        if (!stored) {
            errorWindow(s_.getWord(27055));
            s_.playSound("Error");
            return;
        }
        logAction(0, s_.formatWord(17099, data_.getCityNameFromID(cityId())), "", "whiteCheck.png");
        // Closes the whole window, since the estimate in its panel describes the values from
        // before the retool.
        need(sh, "Window_Branch").hide();
        updateBottomPanel();
        s_.playSound("Success");
    });
}

namespace {

// The widgets of the city's vehicle selector and of its district twin: the same rows, the
// district's shipping setting being a distance and a delivery district for all its branches.
struct CarSelector {
    // Filled by position in the two tables below, so the order of these names counts. lock and
    // distanceBar of the city's table are also used while the district window is served, to keep
    // the set-distance panel in step.
    const char *window, *list, *distance, *distanceBar, *lock, *price;
    const char *filters[3], *pageLabel, *mergeBox;
    // Empty for the city and "_District" for the district. detailLabel adds it at the end of a
    // label's name, which lets onBranchCarPicked fill both windows with the same keys.
    const char* tail;  // of the details labels' names
};
const CarSelector kCitySelector = {"Window_BranchMod_CarSelector", "List_BranchMod_CarSelection_AviableCars",
                                   "Label_BS_BranchSelected_ShippingDistancetVal",
                                   "HScrollBar_SDP_ShipDist", "CheckBox_SDP_Lock", "TextBox_ModBranch_SellFor_SellPrice",
                                   {"Combo_BranchMod_CarSelector_CarTypes", "Combo_BranchMod_CarSelector_CarBase",
                                    "Combo_BranchMod_CarSelector_MarqueFilter"},
                                   "Label_BranchMod_CarSelection_AviableCars_Page",
                                   "CheckBox_BranchMod_CarSelector_MergeTrims", ""};
// Written out in full, because several names don't follow the city's with a suffix; the page label
// even ends in "_Distric_Page". They are lookup keys and must match the sheet letter for letter.
const CarSelector kDistrictSelector = {
    "Window_BranchMod_CarSelector_District", "List_BranchMod_CarSelection_AviableCars_District",
    "Label_BS_BranchSelected_ShippingDistancetVal_District",
    "HScrollBar_ModBranch_SetShippingDistance_District", "CheckBox_ModBranch_SetShippingDistrictLock_District",
    "TextBox_ModBranch_SellFor_SellPrice_District",
    {"Combo_BranchMod_CarSelector_CarTypes_District", "Combo_BranchMod_CarSelector_CarBase_District",
     "Combo_BranchMod_CarSelector_MarqueFilter_District"},
    "Label_BranchMod_CarSelection_AviableCars_Distric_Page", "CheckBox_BranchMod_CarSelector_MergeTrims_District",
    "_District"};
// The "all" entry of each filter combo: type, base, marque.
const int kFilterAllWords[3] = {2916, 2917, 14497};
// Vehicles on a page, the header row not counted: list items 1 to 40 are vehicles. The page
// turning and the way back from a row to its record both rest on this number.
constexpr int kCarsPerPage = 40;

// All trims of one model base and model year share a merged row.
std::string mergeKey(const BranchCarStruct& car) { return std::to_string(car.yearBuilt) + " " + car.baseName; }

const CarSelector& selectorOf(bool district) { return district ? kDistrictSelector : kCitySelector; }

// Item 0 of both combos is a placeholder, and from item 1 on their places are matched with those
// in premadeDistricts_ and customDistricts_.
const char* const kPremadeCombo = "Combo_ModBranch_SetShippingDistrict_Premade_District";
const char* const kCustomCombo = "Combo_ModBranch_SetShippingDistrict_Custom_District";

// One trim's offer at the typed price; merged trims are priced in proportion to their unit
// cost, the picked trim at the typed price.
BranchCarStruct offerAt(BranchCarStruct offer, const BranchCarStruct& picked, std::int64_t price, bool merged) {
    // A trim's unit cost relative to the picked one's: with the picked trim at 10000 and another
    // at 12500 the ratio is 1.25, so a typed price of 16000 becomes 20000 for the other. A unit
    // cost of 0 gives the ratio 1 instead of a division by zero.
    const float r =
        picked.unitCost == 0 ? 1.0f : static_cast<float>(offer.unitCost) / static_cast<float>(picked.unitCost);
    offer.sellPrice = merged ? static_cast<std::int64_t>(static_cast<float>(price) * r) : price;
    // The offer is a copy of the listed record, so last month's sales have to be cleared or they
    // would be handed on with the new terms.
    offer.soldLastMonth = 0;
    return offer;
}

// Gives -1 when nothing is selected, apart from 0 for the first entry. Callers test for 1 or more
// where that first entry is a placeholder.
int selectedIndex(gui::ComboBox& combo) {
    gui::ListItem* item = combo.getSelectedItem();
    return item ? item->getIndex() : -1;
}

// The details of a picked vehicle: "Label_BS_BranchSelected_" + key + the window's tail.
std::string detailLabel(const CarSelector& w, const char* key) {
    // The key "TotalVal" becomes "Label_BS_BranchSelected_TotalVal" in the city window and the
    // same with "_District" in the other.
    return std::string("Label_BS_BranchSelected_") + key + w.tail;
}

// The lock and district labels that automatic production hides.
std::vector<std::string> autoProduceHidden(bool district) {
    // The first label depends on the window; the other two are the same for both, so a pick in
    // either window sets their visibility.
    return {district ? "Label_BS_BranchSelected_DistrictLockedVal_District" : "Label_BS_BranchSelected_DistrictLockedVal",
            "Label_BS_BranchSelected_ShippingLocked", "Label_BS_BranchSelected_DistrictLocked_District"};
}

const gui::ColourValue kLossRed(1.0f, 0.7f, 0.7f, 1.0f);

// A shipping distance in the player's length unit (kilometres or whole miles).
std::string distanceText(ScreenServices& s, int km) {
    return convertUnits(s.settings().units, [&s](int id) { return s.getWord(id); }, 11, "km", static_cast<float>(km), 0,
                        false);
}

// The step buttons of both price boxes: the box each moves and by how much.
struct PriceStep {
    // Button and box are full widget names, and the sign of step gives the direction.
    // stepSellPrice walks this table, so a new button needs a row here and no further code there.
    const char *button, *box;
    int step;
};
const PriceStep kPriceSteps[] = {
    {"Button_ModBranch_SellFor_SellPriceIncrease", "TextBox_ModBranch_SellFor_SellPrice", 50},
    {"Button_ModBranch_SellFor_SellPriceDecrease", "TextBox_ModBranch_SellFor_SellPrice", -50},
    {"Button_ModBranch_SellFor_SellPriceDistrictIncrease", "TextBox_ModBranch_SellFor_SellPrice_District", 50},
    {"Button_ModBranch_SellFor_SellPriceDistrictDecrease", "TextBox_ModBranch_SellFor_SellPrice_District", -50},
};

}  // namespace

// Opens the vehicle list of the picked city's branch; without a branch a message and an error
// sound take its place.
void WorldMapScreen::openBranchCarSelector() {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        if (data_.getBranch(0, selectedCity_) == 0) {
            hidePanelGroup(1);
            common::setFittedText(s_, need(sh, "Label_Branch_NoBuildFactory_Message"), s_.getWord(633));
            need(sh, "Panel_BranchNoBuild").show();
            s_.playSound("Error");
            return;
        }
        auto& w = need<gui::Window>(sh, "Window_BranchMod_CarSelector");
        // Open already: the button does not close it, nor read the vehicles again.
        if (w.getVisible()) return;
        // The branch window stays open under it, its panels put away, so that its tutorials go on.
        hidePanelGroup(1);
        // The list is filled before the window is shown and before its first vehicle is selected
        // further down, so the selection lands on rows of this city.
        refreshBranchCarSelector();
        // The two priorities start at the middle of their five steps.
        for (const char* name : {"Combo_ModBranch_SellFor_ShippingPri", "Combo_ModBranch_SellFor_SellPri"}) {
            auto& combo = need<gui::ComboBox>(w, name);
            // The entries are created once, at the first opening, and kept for later ones. The
            // selection below is made each time, so a priority chosen earlier does not carry over.
            if (combo.getNumberOfItems() == 0)
                for (int word : {500, 501, 502, 503, 504})
                    common::forwardListItemWheel(
                        *combo.createTextItem(s_.getWord(word), s_.getFontName(1, 12), common::boxTextColour(combo)));
            combo.selectItem(2);
        }
        common::showWindow(w, !customLayout());
        // Row 0 is the header, so the first vehicle is item 1.
        need<gui::List>(w, kCitySelector.list).selectItem(1);
        s_.fitTextToWidget(&w);
        if (core_->mainTutorialAt(206)) core_->continueMainTutorial(true);
        else core_->windowTutorialJump(MapTutorial::Branch, 2003);
    });
}

// Pairs branch id and city id for the cities of the district where the player has a branch. Cities
// without one are left out, so the result may be shorter than the district or empty, and users of
// front() have to check for that.
District WorldMapScreen::districtBranches() {
    District branches;
    for (const std::string& id : districtCityIds_) {
        const std::int64_t branch = data_.getBranch(0, id);
        if (branch > 0) branches.emplace_back(static_cast<std::int32_t>(branch), std::atoi(id.c_str()));
    }
    return branches;
}

// Opens the district's twin of the vehicle selector. It has no test for an open window, so a
// second press reads the vehicles again and selects the first one.
void WorldMapScreen::openDistrictBranchCarSelector() {
    guiGuarded([&] {
        // Without a branch in the district the list still shows what the company makes.
        auto& w = need<gui::Window>(*sheet_, kDistrictSelector.window);
        refreshBranchCarSelector(true);
        common::showWindow(w, !customLayout());
        need<gui::List>(w, kDistrictSelector.list).selectItem(1);
        s_.fitTextToWidget(&w);
    });
}

void WorldMapScreen::fillBranchCarFilters() {
    guiGuarded([&] {
        // Three groups in the order type, base, marque, which is also the order of the filter
        // names and the "all" words. The marques are left empty here and added on the next line.
        std::list<std::string> values[3] = {data_.filterForBranchAndFactories(0), data_.filterForBranchAndFactories(1)};
        for (const std::string& marque : data_.getCompanyMarques()) values[2].push_back(marque);
        const std::string font = s_.getFontName(2, 12);
        // The clearing and selecting below change the combos in both windows. The flag marks these
        // changes as the code's own until the lists are complete.
        settingFilters_ = true;
        for (int k = 0; k < 3; ++k) {
            s_.pumpWindowMessage();
            // City and district get the same entries from one reading of the data, so an entry has
            // the same position in both windows.
            for (bool district : {false, true}) {
                auto& combo = need<gui::ComboBox>(*sheet_, selectorOf(district).filters[k]);
                combo.clearItems();
                common::forwardListItemWheel(
                    *combo.createTextItem(s_.getWord(kFilterAllWords[k]), font, common::boxTextColour(combo)));
                for (const std::string& v : values[k])
                    common::forwardListItemWheel(*combo.createTextItem(v, font, common::boxTextColour(combo)));
                setComboScrollButtonSize(&combo, 7);
                // Leaves the "all" entry chosen, which refreshBranchCarSelector takes as no filter
                // because its index is 0.
                combo.selectItem(0);
            }
            s_.pumpWindowMessage();
        }
        settingFilters_ = false;
    });
}

bool WorldMapScreen::mergingTrims(bool district) {
    return need<gui::CheckBox>(*sheet_, selectorOf(district).mergeBox).getChecked();
}

// Turns the selected row into an index into this window's records, or -1 when there is none. It
// has to count rows just as fillBranchCarSelectorPage draws them, so a change to paging or merging
// belongs in both.
int WorldMapScreen::branchCarRecordIndex(bool district) {
    auto selection = need<gui::List>(*sheet_, selectorOf(district).list).getSelection();
    // Item 0 is the header.
    const int item = selection.empty() ? 0 : selection.front()->getIndex();
    if (item < 1) return -1;
    const std::vector<BranchCarStruct>& cars = carsOf(district);
    // The row's number over all pages, counted from 1: item 3 on page 2 is 3 + 40 * 1 = 43, which
    // is record 42 when trims are not merged.
    const int target = item + kCarsPerPage * (carPage_[district ? 1 : 0] - 1);
    if (!mergingTrims(district)) return target <= static_cast<int>(cars.size()) ? target - 1 : -1;
    // With merged trims a row stands for a model base and year, so first appearances are counted
    // until the wanted row is reached. For records A, A, B the second row is B, at index 2; the
    // first trim met speaks for its group.
    std::set<std::string> seen;
    int group = 0;
    for (size_t i = 0; i < cars.size(); ++i)
        if (seen.insert(mergeKey(cars[i])).second && ++group == target) return static_cast<int>(i);
    return -1;
}

// The records an action applies to: the picked one, or all that share its merged row. picked has
// to be a valid index, since it is used without a check.
std::vector<size_t> WorldMapScreen::pickedBranchCarGroup(bool district, size_t picked) {
    const std::vector<BranchCarStruct>& cars = carsOf(district);
    if (!mergingTrims(district)) return {picked};
    std::vector<size_t> group;
    // Goes through the whole list instead of the neighbours, because nothing here guarantees that
    // trims of one group stand side by side.
    for (size_t i = 0; i < cars.size(); ++i)
        if (mergeKey(cars[i]) == mergeKey(cars[picked])) group.push_back(i);
    return group;
}

// Reads the records again under the chosen filters and draws them, keeping the picked vehicle if
// it is still there. It is called after offers change, and indexes found before the call no longer
// hold after it.
void WorldMapScreen::refreshBranchCarSelector(bool district) {
    guiGuarded([&] {
        const CarSelector& w = selectorOf(district);
        auto& list = need<gui::List>(*sheet_, w.list);
        const bool merged = mergingTrims(district);
        std::vector<BranchCarStruct>& cars = carsOf(district);
        // The pick is found again after the refill (merged rows start afresh).
        int keep = 0;
        // This has to come before the records are cleared, as the selected row can be turned into
        // a vehicle only through the old list. The id is kept rather than the index, because
        // filters and changed offers may move the vehicle.
        if (!merged) {
            const int picked = branchCarRecordIndex(district);
            if (picked >= 0) keep = cars[static_cast<size_t>(picked)].carId;
            else if (list.getSelection().empty() && !cars.empty()) keep = cars.front().carId;
        }
        std::string filters[3];
        for (int k = 0; k < 3; ++k) {
            // The "all" entry in the data's own words, so that it filters nothing.
            filters[k] = data_.word(kFilterAllWords[k]);
            // Entries above 0 filter by their own text. Entry 0, or no selection, leaves the "all"
            // word set just before.
            gui::ListItem* item = need<gui::ComboBox>(*sheet_, w.filters[k]).getSelectedItem();
            if (item && item->getIndex() > 0) filters[k] = dynamic_cast<gui::TextUser&>(*item).getText();
        }
        // Each selector keeps its own records, so a pick in one never names a row of the other.
        cars.clear();
        if (district)
            data_.retreiveDistrictSelectedCarsBranch(cars, districtBranches(), 0, filters[0], filters[1], filters[2]);
        else
            data_.retreiveSelectedCarsBranch(cars, 0, selectedCity_, filters[0], filters[1], filters[2], false);
        const int slot = district ? 1 : 0;
        // The division drops the remainder and 1 is added for it: 85 records give 85 / 40 + 1 = 3
        // pages. The count is taken over records, not over merged rows.
        carPageCount_[slot] = static_cast<int>(cars.size()) / kCarsPerPage + 1;
        // The default page; the fill below moves on from it if the kept vehicle lies further back.
        carPage_[slot] = 1;
        int item = 1;
        // On success the fill has set item to the vehicle's row on the page it turned to. If the
        // vehicle is gone, or keep is 0, the first vehicle is selected instead.
        const bool found = fillBranchCarSelectorPage(district, keep, item);
        list.selectItem(found ? item : 1);
        common::showRowsBelow(list, found ? item : 1);
    });
}

// Draws the current page of the loaded records without reading them again. With a soughtCar it
// first turns to that vehicle's page and reports the row in item; with 0 it stays on the page,
// returns false and leaves item alone.
bool WorldMapScreen::fillBranchCarSelectorPage(bool district, int soughtCar, int& item) {
    bool found = false;
    guiGuarded([&] {
        const CarSelector& w = selectorOf(district);
        auto& list = need<gui::List>(*sheet_, w.list);
        const std::vector<BranchCarStruct>& cars = carsOf(district);
        const int slot = district ? 1 : 0;
        const bool merged = mergingTrims(district);
        // The selection goes first, then the rows, so no selection is left pointing at a row that
        // is being removed.
        list.clearSelection();
        list.clearItems();
        const std::string font = s_.getFontName(2, 12);
        // The price in plain digits, as stored: a car not offered here shows its price of 0.
        auto price = [&](const BranchCarStruct& c) { return s_.formatWord(114, longLongToString(c.sellPrice)); };
        auto vehicle = [](const BranchCarStruct& c) {
            return std::to_string(c.yearBuilt) + " " + c.trim + " " + c.name;
        };
        // Columns as wide as their widest cell drawn over every record, so they stay put when
        // paging, in widths of "A" and two more (a name in wide glyphs takes the room it is drawn in).
        const std::string priceHead = s_.getWord(district ? 13904 : 507), vehicleHead = s_.getWord(337);
        int glyph = s_.textWidth("A", font);
        // An unmeasurable glyph would make the column widths below divide by zero.
        if (glyph == 0) glyph = 1;
        int w1 = s_.textWidth(priceHead, font), w2 = s_.textWidth(vehicleHead, font);
        for (const BranchCarStruct& c : cars) {
            w1 = std::max(w1, s_.textWidth(price(c), font));
            w2 = std::max(w2, s_.textWidth(vehicle(c), font));
        }
        // Pixels are turned into widths of "A", rounded down, with 2 added: a widest cell of 75
        // pixels with a glyph of 8 gives 9 + 2 = 11.
        const int s1 = w1 / glyph + 2, s2 = w2 / glyph + 2;
        gui::ListItem* head = list.createTextItem(s_.padTextToWidth(priceHead, s1, font) + " " +
                                                      s_.padTextToWidth(vehicleHead, s2, font) + " " + s_.getWord(131),
                                                  font, gui::ColourValue::White);
        // The header is an ordinary list row at index 0; disabling it marks it as not meant for
        // picking, and branchCarRecordIndex also refuses index 0.
        head->setEnabled(false);
        common::forwardListItemWheel(*head);
        if (soughtCar != 0)
            for (size_t p = 0; p < cars.size(); ++p)
                if (cars[p].carId == soughtCar) {
                    // Record 45 falls on page 45 / 40 + 1 = 2, as row 45 % 40 + 1 = 6. This counts
                    // records, not merged rows, which fits because refreshBranchCarSelector looks
                    // for a vehicle only while trims are not merged.
                    carPage_[slot] = static_cast<int>(p) / kCarsPerPage + 1;
                    item = static_cast<int>(p) % kCarsPerPage + 1;
                    found = true;
                    break;
                }
        s_.pumpWindowMessage();
        // Rows before this one belong to earlier pages: page 2 draws the positions from 40 to 79.
        const int first = kCarsPerPage * (carPage_[slot] - 1);
        std::set<std::string> seen;
        int position = 0;
        bool longClass = false;
        for (const BranchCarStruct& c : cars) {
            // Skipped before position is advanced, so a page holds 40 merged rows and not 40
            // records. All the records have to be walked from the start, because a group may first
            // appear on an earlier page.
            if (merged && !seen.insert(mergeKey(c)).second) continue;
            if (position >= first && position < first + kCarsPerPage) {
                common::forwardListItemWheel(*list.createTextItem(s_.padTextToWidth(price(c), s1, font) + " " +
                                                                    s_.padTextToWidth(vehicle(c), s2, font) + " " +
                                                                    c.carType,
                                                                font, gui::ColourValue::White));
                // Looks at the rows of this page alone, so the sideways bar can come and go while
                // paging. The text is decoded first, since counting UTF-8 bytes would make
                // accented names seem longer than they are.
                longClass = longClass || gui::decodeUtf8(c.carType).size() >= 22;
            }
            ++position;
        }
        // The district list scrolls sideways whenever a row is wider than it; the city list
        // keeps its bar hidden unless a long vehicle class may run past its edge.
        if (district) {
            updateListHorizontalScroll(&list);
            showListHorizontalScrollIfNeeded(&list);
        } else if (!longClass) {
            list.getHScrollBar()->hide();
        }
        s_.pumpWindowMessage();
        setScrollButtonSize(list.getVScrollBar(), 6, static_cast<float>(list.getNumberOfItems()));
        gui::Widget& label = need(*sheet_, w.pageLabel);
        setText(s_, label, s_.formatWord(13812, carPage_[slot], carPageCount_[slot]));
        s_.fitTextToWidget(&label);
    });
    return found;
}

// Stays between page 1 and the last page; at either end the same page is drawn again. Nothing is
// sought or selected, so after a turn no row is picked until the player chooses one.
void WorldMapScreen::turnBranchCarSelectorPage(bool district, bool right) {
    const int slot = district ? 1 : 0;
    carPage_[slot] = right ? std::min(carPage_[slot] + 1, carPageCount_[slot]) : std::max(carPage_[slot] - 1, 1);
    // Required by the signature only: with soughtCar 0 the fill never writes to it.
    int item = 0;
    fillBranchCarSelectorPage(district, 0, item);
}

void WorldMapScreen::toggleMergeTrims(bool district) {
    guiGuarded([&] {
        if (mergingTrims(district)) {
            // Merged rows list every trim: the filters go back to all.
            settingFilters_ = true;
            // Done under the flag so that resetting the three combos isn't taken for the player's
            // filtering; the single refresh below then reads the records once with all filters
            // open.
            for (const char* combo : selectorOf(district).filters) need<gui::ComboBox>(*sheet_, combo).selectItem(0);
            settingFilters_ = false;
        }
        refreshBranchCarSelector(district);
    });
}

// Fills the details, the price box, the shipping controls and the competition list for the
// selected row. The city window shows one city's figures and the district window sums over its
// branches.
void WorldMapScreen::onBranchCarPicked(bool district) {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        const CarSelector& w = selectorOf(district);
        const int index = branchCarRecordIndex(district);
        // The header, or no selection at all, leaves the details of the last picked vehicle in
        // place.
        if (index < 0) return;
        // A copy, so that the values stay valid even if something called below refills the record
        // list.
        const BranchCarStruct car = carsOf(district)[static_cast<size_t>(index)];
        const bool autoProduce = data_.autoProduce;
        auto show = [&](const char* key, const std::string& text, int size = 12,
                        const gui::ColourValue& colour = gui::ColourValue::White) {
            setText(s_, need(sh, detailLabel(w, key)), text, size, colour);
        };
        auto bare = [&](std::int64_t amount) { return s_.formatWord(114, longLongToString(amount)); };
        auto characters = [](const std::string& text) { return gui::decodeUtf8(text).size(); };

        // The figures at the branch city, or summed over the district's branch cities with the
        // transport of each city's cheapest and dearest source averaged.
        market::BranchCarFigures f;
        const District branches = district ? districtBranches() : District{};
        if (!district) {
            f = market::branchCarFigures(data_, cityId(), car.carId, car.maxDistance);
        } else {
            // The vehicle's own costs and profit once; only carriage and sales differ by city.
            f = market::branchCarFigures(data_, branches.empty() ? 0 : branches.front().second, car.carId,
                                         car.maxDistance);
            // One pair per branch city, cheapest source first and dearest second, in the form
            // meanTransport takes.
            std::vector<std::pair<std::int64_t, std::int64_t>> lowHigh;
            std::int64_t sales = 0, lost = 0;
            for (const auto& [branch, city] : branches) {
                lowHigh.emplace_back(data_.estimatedTransportForVehicle(car.carId, city, false, ""),
                                     data_.estimatedTransportForVehicle(car.carId, city, true, ""));
                // Filled by the call below with the normal sales, while the lost sales are its
                // return value.
                int sold = 0;
                lost += data_.getEstimatedLostSalesAndNormalSales(car.carId, city, sold);
                sales += sold;
            }
            f.sales = sales, f.lostSales = lost;
            // Low and high are set to the same mean, which is why the district's label shows one
            // figure where the city's shows two.
            f.transportLow = f.transportHigh = market::meanTransport(lowHigh);
        }
        // A vehicle without a source costs no transport in the sums.
        const std::int64_t transport = std::max<std::int64_t>(f.transportLow, 0);

        const std::string name = std::to_string(car.yearBuilt) + " " + car.trim + " " + car.name;
        // Names of more than 24 characters get the smaller font. The length is counted in decoded
        // characters, not bytes.
        show("VehicleName", name, characters(name) > 24 ? 10 : 12);
        show("VehicleTypeVal", car.carType);
        show("UnitCosVal", bare(car.unitCost));
        // A negative carriage stands for a vehicle without a source and is shown as a word. The
        // totals below use the figure raised to at least 0, so the missing carriage doesn't lower
        // them.
        auto carriage = [&](std::int64_t t) { return t < 0 ? s_.getWord(14924) : bare(t); };
        show("TransportVal", district ? carriage(f.transportLow)
                                      : carriage(f.transportLow) + " / " + carriage(f.transportHigh));
        // Carriage is added to both sums at its low figure. With a dearer source in use the high
        // figure beside it is not reflected in these two labels.
        show("OnlyUnitVal", bare(transport + f.onlyUnit));
        show("TotalVal", bare(transport + f.totalCost));
        show("LostSalesVal", std::to_string(f.lostSales));
        show("SaleVal", std::to_string(f.sales));
        // A profit of exactly 0 is shown in green; red is kept for a loss.
        show("ProfitVal", money(f.profit), 12, f.profit < 0 ? kLossRed : gui::ColourValue::Green);
        // One name can't stand for branches that deliver to different districts, so a general word
        // takes its place. The single city always shows its own district's name.
        const std::string area = district && car.districtDiffers == 1 ? s_.getWord(14901) : car.districtName;
        show("DistrictLockedVal", area, characters(area) < 16 ? 12 : 10);
        if (!district) {
            // Following the district is tested before the vehicle's own distance lock, so a
            // vehicle with both is shown as following the district.
            show("ShippingLockedVal", s_.getWord(f.followsDistrict ? 14487 : car.lockDistance != 0 ? 14919 : 14918));
            show("ShippingAreaVal", s_.formatWord(3444, longLongToString(f.inRange)));
        }
        // Automatic production ships everywhere: no lock and no delivery district apply.
        for (const std::string& label : autoProduceHidden(district)) need(sh, label).setVisible(!autoProduce);

        // The price box: the price asked now, or the proposal for a vehicle not sold yet.
        common::setFittedText(s_, need(sh, std::string("Label_ModBranch_SellFor_SellPrice") + w.tail), s_.getWord(507));
        auto& price = need<gui::TextBox>(sh, w.price);
        // A stored price of 0 is read as not sold here, in line with sellPrice, where 0 takes a
        // vehicle off.
        if (car.sellPrice != 0) {
            price.setText(longLongToString(car.sellPrice));
        } else {
            const market::PriceSuggestion offer = market::suggestedPrice(transport, f.totalCost, car.unitCost);
            // A capped proposal is written with an explicit font and black text; the plain setText
            // keeps the box's own look.
            if (offer.capped)
                dynamic_cast<gui::TextUser&>(price).setText(longLongToString(offer.price), s_.getFontName(1, 12),
                                                             gui::ColourValue::Black);
            else
                price.setText(longLongToString(offer.price));
        }

        // The distance slider on the vehicle's distance; a district vehicle not sold yet starts
        // at the mean distance of the branches that have one, and stays put when none has.
        auto& bar = need<gui::ScrollBar>(sh, w.distanceBar);
        // Keeps the code's move of the slider apart from a drag by the player, for whom the
        // distance would change.
        settingBars_ = true;
        if (!district || car.sellPrice != 0) {
            bar.setPercentage(shippingSliderFor(car.maxDistance));
        } else {
            double total = 0;
            // Counts the branches with a distance other than 0. Distances of 0, 200 and 400 give
            // 600 / 2 = 300 and not 200, and with a count of 0 the division below is skipped.
            int counted = 0;
            for (const auto& [branch, city] : branches)
                if (const int km = data_.getBranchShippingDistance(branch)) total += km, ++counted;
            if (counted > 0) bar.setPercentage(shippingSliderFor(total / counted, 20005));
        }
        settingBars_ = false;
        show("ShippingDistancetVal", distanceText(s_, car.maxDistance));
        // Uses the city's lock box for both windows: the district window has no such box of its
        // own, its lock entry being the one for the delivery district.
        need<gui::CheckBox>(sh, kCitySelector.lock).setChecked(car.lockDistance != 0);
        if (!district) {
            shipping_->vehiclePicked(car.carId, f.inRange, f.sales, f.lostSales);
            // The page goes back to 1 before the list is filled, because the picked vehicle's
            // class may have fewer pages than the last one.
            core_->branchCompetitionPage = 1;
            core_->fillBranchCompetitionList(car.carType);
        } else {
            // The set-distance panel's slider follows the district's.
            settingBars_ = true;
            need<gui::ScrollBar>(sh, kCitySelector.distanceBar).setPercentage(bar.getPercentage());
            settingBars_ = false;
            positionDeliveryDistrict(car);
            core_->districtBranchCompetitionPage = 1;
            core_->fillDistrictBranchCompetitionList(car.carType);
        }
        s_.fitTextToWidget(&need(sh, w.window));
    });
}

// Sets the two delivery district lists, the lock box and its note from a vehicle's stored terms.
// It changes widgets only; addDistrictBranchCar reads them when the offer is made.
void WorldMapScreen::positionDeliveryDistrict(const BranchCarStruct& car) {
    gui::Sheet& sh = *sheet_;
    auto& premade = need<gui::ComboBox>(sh, kPremadeCombo);
    auto& custom = need<gui::ComboBox>(sh, kCustomCombo);
    if (car.districtCities.empty()) {
        premade.selectItem(0);
        custom.selectItem(0);
    } else {
        // Both lists begin with their placeholder.
        int country = 0, own = 0;
        // The search starts at 1 because entry 0 is the placeholder, and 0 then doubles as "not
        // found". The index found is used as the combo's item number, so the list and the combo
        // have to keep the same order.
        for (size_t i = 1; country == 0 && i < premadeDistricts_.size(); ++i)
            if (premadeDistricts_[i].first == car.districtName) country = static_cast<int>(i);
        // Runs only when no premade district has the name, so a premade district wins over one of
        // the player's own with the same name.
        for (size_t i = 1; country == 0 && own == 0 && i < customDistricts_.size(); ++i)
            if (customDistricts_[i].first == car.districtName) own = static_cast<int>(i);
        // One index is set and the other is 0, which leaves one list on a district and the other
        // on its placeholder. A name found in neither list leaves both combos as they were.
        if (country > 0 || own > 0) {
            premade.selectItem(country);
            custom.selectItem(own);
        }
    }
    // Automatic production overrides a stored lock, so the box appears unticked and the lists stay
    // hidden while it is on.
    const bool locked = car.districtLock == 1 && !data_.autoProduce;
    settingBars_ = true;
    need<gui::CheckBox>(sh, kDistrictSelector.lock).setChecked(locked);
    settingBars_ = false;
    premade.setVisible(locked);
    custom.setVisible(locked);
    auto& note = need(sh, "Label_ModBranch_SetShippingDistrictLock_District");
    // The text is emptied first, or the warning of the vehicle picked before could show under this
    // one.
    setText(s_, note, "");
    note.setVisible(locked);
    // Branches that deliver to different districts say so until one district is chosen.
    if (!locked && car.districtDiffers == 1 && !data_.autoProduce) {
        setText(s_, note, s_.getWord(14902), 12, kLossRed);
        s_.fitTextToWidget(&note);
        note.show();
    }
}

// Answers the player's click on the lock box: the lists appear with the lock, the note without it.
// Under automatic production neither is shown.
void WorldMapScreen::toggleDistrictShippingLock() {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        const bool on = need<gui::CheckBox>(sh, kDistrictSelector.lock).getChecked() && !data_.autoProduce;
        auto& premade = need<gui::ComboBox>(sh, kPremadeCombo);
        premade.setVisible(on);
        need(sh, kCustomCombo).setVisible(on);
        need(sh, "Label_ModBranch_SetShippingDistrictLock_District").setVisible(!on && !data_.autoProduce);
        if (!on) return;
        // The premade district being viewed in the district selection is the proposed delivery district.
        const bool ownViewed = selectedIndex(need<gui::ComboBox>(sh, "Combo_DistrictSelection_District")) > 0;
        const int country = selectedIndex(need<gui::ComboBox>(sh, "Combo_DistrictSelection_Country"));
        // The premade list gets the same index as the country being viewed, so both have to list
        // the districts in the same order. A district of the player's own, or no selection, leads
        // to the placeholder.
        premade.selectItem(ownViewed || country < 0 ? 0 : country);
    });
}

void WorldMapScreen::stepSellPrice(const std::string& button) {
    guiGuarded([&] {
        for (const PriceStep& p : kPriceSteps)
            if (button == p.button) {
                auto& box = need<gui::TextBox>(*sheet_, p.box);
                // The step is applied to the box's text, not to a stored price, so an amount the
                // player has typed but not yet offered is kept as the base.
                box.setText(market::steppedPrice(box.getText(), p.step, true));
            }
    });
}

// Shared entry check of the add and remove actions. The error sound is played whenever no vehicle
// is picked; a window with a message comes with it only if word is not 0.
int WorldMapScreen::pickedBranchCarRow(bool district, int word) {
    const int index = branchCarRecordIndex(district);
    if (index >= 0) return index;
    if (word != 0) errorWindow(s_.getWord(word));
    s_.playSound("Error");
    return -1;
}

std::int64_t WorldMapScreen::sellPrice(bool district) {
    // Its leading digits; an empty box reads 0, and a price of 0 takes the vehicle off.
    return leadingDigits(need<gui::TextBox>(*sheet_, selectorOf(district).price).getText());
}

// Offers the picked vehicle, or all trims of its merged row, at the typed price in this city or
// wherever the player has a branch. The terms are gathered first and written in one call, and the
// log and the list follow only when that call succeeds.
void WorldMapScreen::addBranchCar(bool everywhere) {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        const std::int64_t price = sellPrice(false);
        const int index = pickedBranchCarRow(false);
        if (index < 0) return;
        // The tutorial asks for a price; without one it warns, and the vehicle still goes off.
        const bool tutorial = core_->mainTutorialAt(207);
        if (tutorial) core_->continueMainTutorial(price > 0);
        const bool merged = mergingTrims(false);
        // Copied because merged prices are set in proportion to this trim's unit cost, and its
        // name is still needed for the log after the write.
        const BranchCarStruct picked = branchCars_[static_cast<size_t>(index)];
        const float p = need<gui::ScrollBar>(sh, kCitySelector.distanceBar).getPercentage();
        // The slider gives a share, and shippingReach turns it into a distance with regard to
        // automatic production.
        const int distance = shippingReach(p, data_.autoProduce);
        const int lock = need<gui::CheckBox>(sh, kCitySelector.lock).getChecked() ? 1 : 0;
        // The cities to price at: this one, or every city where the company has a branch.
        std::list<std::string> cities;
        if (everywhere) data_.fillListOfBranches(0, cities, false);
        else cities.push_back(selectedCity_);
        std::vector<BranchCarStruct> offers;
        for (size_t i : pickedBranchCarGroup(false, static_cast<size_t>(index)))
            offers.push_back(offerAt(branchCars_[i], picked, price, merged));
        // One entry for each pairing of city and trim: 3 cities and 2 trims make 6. A single call
        // takes them all, so there is one answer to act on.
        std::vector<GameData::BranchOffer> writes;
        for (const std::string& city : cities)
            for (const BranchCarStruct& offer : offers)
                writes.push_back({city, data_.getBranch(0, city), offer, distance, lock});
        if (!data_.setBranchOffers(writes)) {
            errorWindow(s_.getWord(27055));
            s_.playSound("Error");
            return;
        }
        const std::string vehicle = picked.trim + " " + picked.name;
        const std::string shown = longLongToString(price);
        if (merged) {
            // Merged offers are logged once per trim, and for all branches once per trim and city:
            // 2 trims in 3 cities write 6 lines. A single vehicle gets one line with its name and
            // price.
            for (size_t i = 0; i < offers.size(); ++i)
                if (everywhere)
                    for (size_t c = 0; c < cities.size(); ++c) logAction(0, s_.getWord(17095), "", "whiteCheck.png");
                else
                    logAction(0, s_.formatWord(17096, data_.getCityNameFromID(cityId())), "", "whiteCheck.png");
        } else if (everywhere) {
            logAction(0, s_.formatWord(17093, vehicle, shown), "", "whiteCheck.png");
        } else {
            logAction(0, s_.formatWord(17094, vehicle, data_.getCityNameFromID(cityId()), shown), "", "whiteCheck.png");
        }
        refreshBranchCarSelector();
        s_.playSound("Success");
    });
}

// Offers the picked vehicle or its merged trims at the branches of the district, with a delivery
// district if the lock box is ticked. Unlike the city's version it writes trim by trim.
void WorldMapScreen::addDistrictBranchCar() {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        const std::int64_t price = sellPrice(true);
        const int index = pickedBranchCarRow(true);
        if (index < 0) return;
        const BranchCarStruct picked = districtBranchCars_[static_cast<size_t>(index)];
        const bool merged = mergingTrims(true);
        auto& lockBox = need<gui::CheckBox>(sh, kDistrictSelector.lock);
        const float p = need<gui::ScrollBar>(sh, kDistrictSelector.distanceBar).getPercentage();
        const int distance = shippingReach(p, data_.autoProduce);
        // Automatic production ships everywhere: no delivery district either (merged trims
        // leave the box as it is).
        if (data_.autoProduce && !merged) lockBox.setChecked(false);
        // The delivery district: a country when one is chosen, else one of the player's own.
        int lock = 0;
        std::string name, cities;
        if (lockBox.getChecked()) {
            const int premade = selectedIndex(need<gui::ComboBox>(sh, kPremadeCombo));
            const int custom = selectedIndex(need<gui::ComboBox>(sh, kCustomCombo));
            // Every entry of the chosen name is written in turn, so the last of them stands.
            auto byName = [&](const char* combo, const std::vector<std::pair<std::string, std::string>>& list) {
                // The entry is matched by the combo's text, not by its index, so it doesn't depend
                // on the order of the list.
                const std::string chosen = need<gui::ComboBox>(sh, combo).getText();
                for (const auto& entry : list)
                    if (entry.first == chosen) lock = 1, name = entry.first, cities = entry.second;
            };
            // The premade list has priority: the player's own district counts only while the
            // premade combo is on its placeholder or has no selection.
            if (premade >= 1) byName(kPremadeCombo, premadeDistricts_);
            else if (custom >= 1) byName(kCustomCombo, customDistricts_);
        }
        // The group is worked out once, before the loop starts. The refresh inside empties the
        // records behind these indexes, so the loop has to end right after it, as the return does.
        for (size_t i : pickedBranchCarGroup(true, static_cast<size_t>(index))) {
            const BranchCarStruct offer = offerAt(districtBranchCars_[i], picked, price, merged);
            if (!data_.offerCarAtBranches(districtBranches(), offer, distance, lock, name, cities)) {
                errorWindow(s_.getWord(27055));
                s_.playSound("Error");
                // Trims written before the one that failed are already stored, so the list is read
                // again to show which offers now stand.
                refreshBranchCarSelector(true);
                return;
            }
            logAction(0, s_.getWord(17123), "", "whiteCheck.png");
        }
        refreshBranchCarSelector(true);
        s_.playSound("Success");
    });
}

// Takes the picked vehicle, or all trims of its merged row, off sale in this city. With nothing
// picked, word 1805 is shown along with the error sound.
void WorldMapScreen::removeBranchCar() {
    guiGuarded([&] {
        const int index = pickedBranchCarRow(false, 1805);
        if (index < 0) return;
        for (size_t i : pickedBranchCarGroup(false, static_cast<size_t>(index)))
            data_.removeCarFromBranch(selectedCity_, branchCars_[i].carId);
        // Comes after the loop, because the indexes being removed refer to the records this call
        // replaces.
        refreshBranchCarSelector();
        s_.playSound("Success");
    });
}

// The district's counterpart works one trim at a time and stops at the first that can't be
// withdrawn. The list is read again in that case as well, as earlier trims may already be gone.
void WorldMapScreen::removeDistrictBranchCar() {
    guiGuarded([&] {
        const int index = pickedBranchCarRow(true, 1805);
        if (index < 0) return;
        for (size_t i : pickedBranchCarGroup(true, static_cast<size_t>(index)))
            if (!data_.withdrawCarFromBranches(districtBranches(), districtBranchCars_[i].carId)) {
                errorWindow(s_.getWord(27055));
                s_.playSound("Error");
                refreshBranchCarSelector(true);
                return;
            }
        refreshBranchCarSelector(true);
        s_.playSound("Success");
    });
}

namespace {

// The four owner combos: what each assigns, where, and the log line it writes.
struct OwnerCombo {
    const char* combo;
    // factory chooses between factories and branches; district chooses between the whole district
    // and the picked city.
    bool factory, district;
    int word;
};
// The words of the two district rows are used as they stand, while those of the two city rows are
// filled with the city's name. onOwnershipSelected decides by the district flag, so a new row's
// word has to suit it.
const OwnerCombo kOwnerCombos[] = {{"Combo_Branch_QD_Ownership", false, false, 17127},
                                   {"Combo_FactoryView_AssignOwnership", true, false, 17125},
                                   {"Combo_District_Branch_QD_Ownership", false, true, 17128},
                                   {"Combo_District_FactoryView_AssignOwnership", true, true, 17126}};

}  // namespace

// Lists the company's marques and shows the given text in the box. That text need not be one of
// the entries: after a refused change in a district it is a general word.
void WorldMapScreen::fillOwnershipCombo(const std::string& combo, const std::string& shown) {
    guiGuarded([&] {
        auto& box = need<gui::ComboBox>(*sheet_, combo);
        settingBars_ = true;
        box.clearItems();
        for (const std::string& name : data_.getCompanyMarques())
            common::forwardListItemWheel(*box.createTextItem(name, s_.getFontName(1, 12), common::boxTextColour(box)));
        // Sets the text without selecting an entry, so that the present owner is shown and not
        // offered as a new choice.
        setText(s_, box, shown, 12, common::boxTextColour(box));
        setComboScrollButtonSize(&box, 19);
        settingBars_ = false;
    });
}

// Looks up who built the player's factory or branch in the picked city, the player being company
// 0. Without a row the owner id falls back to 0, and the name returned is then company 0's. The
// table name is one of two fixed strings, and the city is passed as a bound value.
std::string WorldMapScreen::facilityOwnerName(bool factory) {
    const std::int64_t owner = data_.readInt64(std::string("SELECT Creator_ID FROM ") +
                                                   (factory ? "FactoryInfo" : "BranchInfo") +
                                                   " WHERE Company_ID = 0 AND City_ID = ?",
                                               {cityId()}, 0);
    return data_.getCompanyNameByID(static_cast<int>(owner));
}

// Passes a facility, or all those of a kind in the district, to the chosen marque. The combo's
// name decides which, through the table above; a name not in it is ignored.
void WorldMapScreen::onOwnershipSelected(const std::string& combo) {
    guiGuarded([&] {
        const OwnerCombo* row = nullptr;
        for (const OwnerCombo& c : kOwnerCombos)
            if (combo == c.combo) row = &c;
        if (!row) return;
        gui::ListItem* item = need<gui::ComboBox>(*sheet_, combo).getSelectedItem();
        if (!item) return;
        // Copied out at once, because refilling the combo on a refusal clears its items, this one
        // included.
        const std::string name = item->getText();
        // Either the district's cities or a list made of the picked city alone. The temporary
        // built here lives as long as the reference, so front() below has its one element.
        const std::vector<std::string>& cities = row->district ? districtCityIds_ : std::vector<std::string>{selectedCity_};
        // After a refusal the box still shows the marque the player chose. This puts the real
        // owner back, or for a district the general word, since its facilities may have different
        // owners.
        auto shownAgain = [&] {
            fillOwnershipCombo(combo, row->district ? s_.getWord(14596) : facilityOwnerName(row->factory));
        };
        const int id = data_.getCompanyIDByName(name);
        const bool stored = row->district ? data_.assignNewCreatorInCities(id, row->factory, cities)
                                          : data_.assignNewCreatorToFactoriesAndBranches(id, row->factory, cities.front());
        if (!stored) {
            shownAgain();
            errorWindow(s_.getWord(27055));
            s_.playSound("Error");
            return;
        }
        logAction(0, row->district ? s_.getWord(row->word) : s_.formatWord(row->word, data_.getCityNameFromID(cityId())),
                  "", "whiteCheck.png");
    });
}

// The highest useful budget of a medium in one city. For medium 0 with a capita of 1000 and a
// population of 100003, 100003 / 4 is cut to 25000, and 1000 * 0.00001 * 25000 + 10 comes to about
// 260. The 10 keeps the result above 0 for a tiny city.
double WorldMapScreen::marketingMaximum(int medium, std::int64_t capita, std::int64_t population) const {
    const Medium& m = kMedia[medium];
    return static_cast<double>(capita) * m.k * static_cast<double>(population / m.d) + 10;
}

void WorldMapScreen::openMarketingWindow() {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        auto& w = need<gui::Window>(sh, "Window_Marketing");
        if (w.getVisible()) {
            w.hide();
            return;
        }
        // Marketing switched off is reported ahead of a missing branch, as both the message and
        // its title are chosen by noMarketing.
        if (data_.noMarketing || data_.getBranch(0, selectedCity_) == 0) {
            errorWindow(s_.getWord(data_.noMarketing ? 230 : 13844), data_.noMarketing ? 373 : 13843);
            s_.playSound("Error");
            return;
        }
        // Cleared before the button press below, which makes chooseMarketingMedium centre the
        // window once for this opening.
        marketingWindowPlaced_ = false;
        fillMarketingInfo(false);
        common::showWindow(w, !customLayout());
        core_->offerTutorial(MapTutorial::Marketing);
        // Goes through the button so that the first medium is loaded just as on a click. Without
        // it, the budget fields would keep the values of the last city.
        common::pressButton(sh, "Button_Newspapers");
    });
}

// Loads a medium's budget and maximum into the slider and the text box. City and district share
// it, told apart by the button's suffix. The medium, budget and maximum it keeps are one set for
// both windows and belong to the last choice made in either.
void WorldMapScreen::chooseMarketingMedium(const std::string& button) {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        const std::string suffix = "_District";
        // "Button_TV_District" counts as a district button with the base "Button_TV". The length
        // is tested first, since for a shorter name the subtraction would wrap round.
        const bool district = button.size() > suffix.size() &&
                              button.compare(button.size() - suffix.size(), suffix.size(), suffix) == 0;
        const std::string base = district ? button.substr(0, button.size() - suffix.size()) : button;
        const std::string own = district ? suffix : "";
        if (district && districtCityIds_.empty()) return;
        int medium = -1;
        for (int i = 0; i < 9; ++i)
            if (base == kMedia[i].button) medium = i;
        if (medium < 0) return;
        const Medium& m = kMedia[medium];
        settingBars_ = true;
        need<gui::CheckBox>(sh, "CheckBox_Marketing_LockCity" + own).setChecked(marketingLocked(district));
        settingBars_ = false;
        // Returns before anything is kept: choosing radio in 1919 gives the warning and leaves the
        // previous medium, budget and maximum in force. From 1920 it goes through.
        if (m.firstYear && data_.getCurrentYear(true) < m.firstYear) {
            warning(s_.getWord(m.refusal));
            return;
        }
        marketingMedium_ = medium;
        setText(s_, need(sh, "Label_Market_Chosen" + own), s_.getWord(m.word) + (m.colon ? ": " : ""), 20);
        // The district's budget and maximum are those of its branch cities summed, the
        // maximum cut to whole money after each city.
        std::int64_t budget = 0, maximum = 0;
        for (int city : marketingCities(district)) {
            std::int64_t b = 0, capita = 0, population = 0;
            data_.getCityMarketingInfomation(city, medium, b, capita, population);
            budget += b;
            // The sum goes back to a whole number in each round: maxima of 100.6 and 50.7 give
            // 100, then 150, where cutting once at the end would give 151.
            maximum = static_cast<std::int64_t>(static_cast<double>(maximum) + marketingMaximum(medium, capita, population));
        }
        marketingBudget_ = budget;
        // At least 1, because the slider position just below and the shares in saveMarketingBudget
        // divide by it. This is the case when no city contributes to the sum.
        marketingMaximum_ = maximum <= 0 ? 1 : maximum;
        settingBars_ = true;
        need<gui::ScrollBar>(sh, "HScrollBar_Market_Numbers" + own)
            .setPercentage(static_cast<float>(budget) / static_cast<float>(marketingMaximum_));
        settingBars_ = false;
        need<gui::TextBox>(sh, "TextBox_Market_Numbers" + own).setText(longLongToString(budget));
        // The first medium chosen after opening puts the window in the middle once; later
        // choices leave it where the player moved it.
        if (!district && !marketingWindowPlaced_) {
            if (!customLayout()) need<gui::Window>(sh, "Window_Marketing").center();
            marketingWindowPlaced_ = true;
        }
        s_.fitTextToWidget(&need(sh, "Label_Market_Chosen" + own));
    });
}

// Writes the slider's amount into the text box, cut to whole money: half of a maximum of 1201
// reads 600. The text box is what saveMarketingBudget takes, so moving the slider alone stores
// nothing.
void WorldMapScreen::marketingSliderScrolled(bool district) {
    guiGuarded([&] {
        const std::string own = district ? "_District" : "";
        const float p = need<gui::ScrollBar>(*sheet_, "HScrollBar_Market_Numbers" + own).getPercentage();
        need<gui::TextBox>(*sheet_, "TextBox_Market_Numbers" + own)
            .setText(std::to_string(static_cast<std::uint64_t>(p * static_cast<float>(marketingMaximum_))));
    });
}

// Stores the typed amount for the medium chosen last. It relies on chooseMarketingMedium having
// set the medium and the maximum for the same window.
void WorldMapScreen::saveMarketingBudget(bool district) {
    guiGuarded([&] {
        if (marketingMaximum_ <= 0) marketingMaximum_ = 1;
        std::int64_t amount = 0;
        const std::string own = district ? "_District" : "";
        const std::string typed = need<gui::TextBox>(*sheet_, "TextBox_Market_Numbers" + own).getText();
        // The district reads the leading whole number; the city's amount goes to the store as
        // typed, where a text that is no number would fail and still be told as done.
        if (district) {
            amount = leadingDigits(typed);
        } else if (!parseAmount(typed, amount)) {
            errorWindow(s_.getWord(27103));
            s_.playSound("Error");
            return;
        }
        const std::vector<int> cities = marketingCities(district);
        // The amount as a part of the maximum, with nothing here to hold it to 1 if more is typed.
        // For a district it sets the budgets: 1000 typed against a summed maximum of 4000 is 0.25,
        // so a city whose own maximum is 1200 gets 300.
        const float share = district ? static_cast<float>(amount) / static_cast<float>(marketingMaximum_)
                                     : static_cast<float>(static_cast<double>(amount) / static_cast<float>(marketingMaximum_));
        // A district's cities each take the same share of their own maximum. Setting a budget
        // spends nothing yet: each city's stands on its own, and one that fails is told.
        bool stored = true;
        for (int city : cities) {
            std::int64_t budget = amount;
            if (district) {
                std::int64_t b = 0, capita = 0, population = 0;
                data_.getCityMarketingInfomation(city, marketingMedium_, b, capita, population);
                // The maximum is worked out anew for each city, because marketingMaximum_ holds
                // the district's sum. The product is cut to whole money, so the stored budgets may
                // add up to slightly less than the amount typed.
                budget = static_cast<std::int64_t>(marketingMaximum(marketingMedium_, capita, population) *
                                                   static_cast<double>(share));
            }
            // A failure is remembered and the loop goes on, so the remaining cities still get
            // their budgets; the player hears of it once, after the loop.
            if (!data_.saveCityMarketingInfomation(city, marketingMedium_, budget, share)) stored = false;
        }
        if (!stored) {
            errorWindow(s_.getWord(27055));
            s_.playSound("Error");
            return;
        }
        if (district) s_.playSound("Success");
        logAction(0, district ? s_.getWord(17098) : s_.formatWord(17097, data_.getCityNameFromID(cityId())), "",
                  "whiteCheck.png");
        // The new budgets count towards the expenses shown in the bottom panel, and the marketing
        // figures are read again just after.
        updateBottomPanel();
        if (!district) s_.playSound("Success");
        fillMarketingInfo(district);
    });
}

// Stores the state the box has after the click for the city or for the district's branch cities.
// If one fails, the rest are still tried, and a single message follows.
void WorldMapScreen::toggleMarketingLock(bool district) {
    guiGuarded([&] {
        const bool on = need<gui::CheckBox>(*sheet_, district ? "CheckBox_Marketing_LockCity_District"
                                                              : "CheckBox_Marketing_LockCity").getChecked();
        // A lock moves no money: each city takes it on its own, and one that fails is told.
        bool stored = true;
        for (int city : marketingCities(district))
            if (!data_.setMarketingLock(city, on ? 1 : 0, false)) stored = false;
        if (!stored) {
            errorWindow(s_.getWord(27055));
            s_.playSound("Error");
        }
    });
}

void WorldMapScreen::fillMarketingInfo(bool district) {
    guiGuarded([&] {
        const std::string own = district ? "_District" : "";
        // The braces start all nine sums at 0; a district without branch cities then shows zeros.
        std::array<std::int64_t, 9> budgets{};
        for (int city : marketingCities(district)) {
            const std::array<std::int64_t, 9> b = data_.getMarketEstimates(city);
            for (size_t i = 0; i < 9; ++i) budgets[i] += b[i];
        }
        // The figures keep the plain size, whatever the player's font setting, to fit their column.
        const std::string font = s_.getFontName(1, 12, true);
        auto put = [&](const std::string& label, const std::string& text) {
            need<gui::TextUser>(*sheet_, label).setText(text, font, gui::ColourValue::White);
        };
        std::int64_t total = 0;
        for (int i = 0; i < 9; ++i) {
            put(kMedia[i].valueLabel + own, money(budgets[static_cast<size_t>(i)]));
            total += budgets[static_cast<size_t>(i)];
        }
        // Per inhabitant as the information windows show them: the city's population, or the
        // district's cities times their average.
        std::string shown = need<gui::TextUser>(*sheet_, district ? "Label_DistrictInfo_Population_Value"
                                                                  : "Label_CityInfo_Population_Value")
                                .getText();
        // The label's text has separators, and leadingDigits reads only the digits at the front:
        // "1,234,567" would give 1 without this step.
        shown.erase(std::remove(shown.begin(), shown.end(), ','), shown.end());
        std::int64_t population = static_cast<std::int32_t>(leadingDigits(shown));
        // The label holds an average per city, so it is multiplied by the number of cities: 20000
        // over 5 cities makes 100000. All the district's cities count here, while the budgets come
        // from marketingCities.
        if (district) population *= static_cast<std::int64_t>(districtCityIds_.size());
        // An empty or unreadable population gives 0 and is replaced by 1, so the division still
        // has a result.
        const float perPerson = static_cast<float>(total) / static_cast<float>(population > 0 ? population : 1);
        char perText[64] = "0";
        // Shares below 0.0001 keep the plain "0"; above that three decimals are shown, so 0.25
        // reads 0.250.
        if (perPerson >= 0.0001f) std::snprintf(perText, sizeof perText, "%.3f", static_cast<double>(perPerson));
        put("Label_Panel_Marketing_PerPerson_Val" + own, s_.formatWord(114, perText));
        put("Label_Panel_Marketing_Total_Val" + own, money(total));
        s_.fitTextToWidget(&need(*sheet_, "Marketing_Info" + own));
    });
}

}  // namespace worldmap
