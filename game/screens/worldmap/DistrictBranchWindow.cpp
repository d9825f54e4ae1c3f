// The district branch window: every branch of the player in the chosen district at once.
#include "screens/worldmap/DistrictBranchWindow.h"

#include <cmath>
#include <optional>
#include <cstdlib>

#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "gui/Image.h"
#include "gui/TextUser.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "screens/worldmap/WorldMapScreen.h"

namespace worldmap {

using common::guiGuarded;
using common::need;
using common::setText;

namespace {

std::string grouped(std::int64_t v) { return addThousandsSeparators(longLongToString(v)); }

// The branch maxima and current values of a city, in the order dealer resources, sales
// resources, personnel, sales efficiency.
struct BranchValues {
    // Zeroed so that a read which sets nothing leaves defined figures; branchRetoolNeed() then
    // meets a sum of 0 and takes its special case.
    float maxima[4] = {0, 0, 0, 0};
    float values[4] = {0, 0, 0, 0};
    int yearBuilt = 0;
};

// Both reads must name the same city, since the two arrays are later compared as sums. The read of
// the maxima also brings the year of building, which the retool cost needs.
BranchValues branchValues(GameData& d, const std::string& city) {
    BranchValues v;
    d.getPlayerBranchMaxValuesInCity(v.maxima[0], v.maxima[1], v.maxima[2], v.maxima[3], v.yearBuilt, city);
    d.getPlayerBranchValuesInCity(v.values[0], v.values[1], v.values[2], v.values[3], city);
    return v;
}

}  // namespace

// The percentage by which the four values together fall short of their maxima, cut to a whole
// number. Maxima adding up to 400 with values of 300 give 100 - 75 = 25. Maxima of 0 would mean a
// division by zero and count as 100. The sign is dropped, so values of 500 against 400 give 25
// too.
int branchRetoolNeed(const float maxima[4], const float values[4]) {
    const float s = maxima[0] + maxima[1] + maxima[2] + maxima[3];
    if (s == 0) return 100;
    const float v = values[0] + values[1] + values[2] + values[3];
    return std::abs(static_cast<int>(100 - v / s * 100));
}

// The price of a complete retool, before the player's chosen share is applied. The floats are
// widened into local arrays because the shared cost formula takes doubles.
std::int64_t branchRetoolFullCost(const float maxima[4], const float values[4], int yearBuilt, int year) {
    double maxD[4], valD[4];
    for (int i = 0; i < 4; ++i) {
        maxD[i] = maxima[i];
        valD[i] = values[i];
    }
    return GameData::branchRetoolCost(maxD, valD, yearBuilt, year);
}

DistrictBranchWindow::DistrictBranchWindow(WorldMapScreen& screen) : m_(screen) {}

// The handlers keep their own copy of the callback, since the local one is gone when this method
// returns. They also hold this object's pointer, so the object must live as long as the widgets
// can report clicks. The clicked widget's name is passed on, which lets several buttons share one
// method and be told apart there.
void DistrictBranchWindow::bind() {
    gui::Sheet& sh = *m_.sheet_;
    auto click = [&](const char* name, std::function<void(const std::string&)> f) {
        guiGuarded([&] {
            need(sh, name).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK,
                                                 [f](const gui::EventArgs& a) { f(a.widget->getName()); });
        });
    };
    click("Button_Branch_View_District", [this](const std::string&) { showView(); });
    for (const char* b : {"Button_Branch_Build_District", "Button_Branch_Resize_District",
                          "Button_BuildBranch_Resize_District"})
        click(b, [this](const std::string& n) { onBuilder(n); });
    click("Button_Branch_Retool_District", [this](const std::string&) { showRetoolPanel(); });
    click("Button_ModBranch_Mod_District", [this](const std::string&) { retool(); });
    for (const char* b : {"Button_Branch_Close_District", "Button_BranchClose_Yes_District"})
        click(b, [this](const std::string& n) { onClose(n); });
    for (const char* b : {"Button_Branch_QD_Dealers_Add_VAL_District", "Button_Win_Branch_IncreaseDealers_Yes_District"})
        click(b, [this](const std::string& n) { onDealers(n); });
}

void DistrictBranchWindow::hidePanels() { m_.hidePanelGroup(3); }

// Returns to the view through its button, whose click handler is showView(). That rebuilds the
// branch lists, which is why the methods that build, resize or close branches end with it.
void DistrictBranchWindow::refireView() {
    guiGuarded([&] { common::pressButton(*m_.sheet_, "Button_Branch_View_District"); });
}

// Fills two lists in step from the cities of the district: entry i of both belongs to the same
// city, one holding its id as text, the other the branch number with the city number. A branch
// number of 0 means the city has no branch and is left out. The second list belongs to the screen
// and is what the retool and close actions work from.
void DistrictBranchWindow::rebuildBranchCities() {
    branchCities_.clear();
    m_.districtBranches_.clear();
    for (const std::string& id : m_.districtCityIds_)
        if (const std::int64_t branch = m_.data_.getBranch(0, id); branch != 0) {
            branchCities_.push_back(id);
            m_.districtBranches_.emplace_back(static_cast<int>(branch), std::atoi(id.c_str()));
        }
}

// Built from the screen's list rather than branchCities_, because that list can be filled before
// the view has been shown. The result is a copy, so a later rebuild of the list does not disturb a
// caller that still holds it.
std::vector<std::string> DistrictBranchWindow::listedBranchCities() const {
    std::vector<std::string> cities;
    for (const auto& [branch, city] : m_.districtBranches_) cities.push_back(std::to_string(city));
    return cities;
}

// Puts a message in place of the current panel. The text is set before the fitting, which has to
// measure the final wording.
void DistrictBranchWindow::noBuild(const std::string& text) {
    gui::Sheet& sh = *m_.sheet_;
    hidePanels();
    auto& label = need(sh, "Label_Branch_NoBuildFactory_Message_District");
    setText(m_.s_, label, text);
    need(sh, "Panel_BranchNoBuild_District").show();
    m_.s_.fitTextToWidget(&label);
}

bool DistrictBranchWindow::limitReached() { return m_.data_.limitNewBranches && m_.data_.branchBuildLimitReached(); }

// The screen's branch list must already be filled for the chosen district, as it decides the first
// panel: the builder when there is no branch yet, the view otherwise.
void DistrictBranchWindow::opened() {
    guiGuarded([&] {
        common::pressButton(*m_.sheet_, m_.districtBranches_.empty() ? "Button_Branch_Build_District"
                                                                       : "Button_Branch_View_District");
    });
}

// Adds up the figures of the district's branches and writes them to the view panel. The lists are
// rebuilt first, so the sums cover branches built or closed since the last showing.
void DistrictBranchWindow::showView() {
    guiGuarded([&] {
        gui::Sheet& sh = *m_.sheet_;
        ScreenServices& s = m_.s_;
        GameData& d = m_.data_;
        hidePanels();
        need(sh, "Panel_BranchView_District").show();
        rebuildBranchCities();
        int dealers = 0, employees = 0, builder = 0, offered = 0;
        std::int64_t staffCost = 0, sold = 0, goods = 0, transport = 0, running = 0, marketing = 0, marketingStaff = 0,
                     revenue = 0, total = 0, profit = 0, price = 0;
        for (const std::string& city : branchCities_) {
            // One branch's figures at a time: the read sets some of them rather than adding.
            int bDealers = 0, bEmployees = 0;
            // The position in this array ties a figure to its sum: b[0] is the staff cost, b[1]
            // the vehicles sold and so on to b[9], the profit. The order of the sums array below
            // must match the order in which the read receives them. Branches selling 120 and 80
            // vehicles make sold 200.
            std::int64_t b[10] = {};
            d.getBranchDetails(city, bDealers, bEmployees, b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9],
                               builder);
            dealers += bDealers;
            employees += bEmployees;
            std::int64_t* sums[] = {&staffCost, &sold, &goods, &transport, &running, &marketing,
                                    &marketingStaff, &revenue, &total, &profit};
            for (int i = 0; i < 10; ++i) *sums[i] += b[i];
            // offered and price are not reset between cities; what they hold after the last call
            // decides whether the button for more dealers is shown.
            d.dealershipBoostSingleBranch(std::atoi(city.c_str()), offered, price);
        }
        need(sh, "Button_Branch_QD_Dealers_Add_VAL_District").setVisible(offered >= 1);
        need(sh, "Button_Branch_QD_Dealers_Add_VAL_District_Help").setVisible(offered >= 1);
        // Expense and profit are the sums of the branches' own totals, not worked out here from
        // the cost lines above them.
        const std::pair<const char*, std::string> values[] = {
            {"Label_Branch_QD_Branches_VAL_District", std::to_string(branchCities_.size())},
            {"Label_Branch_QD_Dealers_VAL_District", std::to_string(dealers)},
            {"Label_Branch_QD_Staffing_VAL_District", s.formatWord(14927, employees)},
            {"Label_Branch_QD_LaborCost_VAL_District", m_.money(staffCost)},
            {"Label_Branch_QD_VechilesSold_VAL_District", std::to_string(sold)},
            {"Label_Branch_QD_VechilesUnitCosts_VAL_District", m_.money(goods)},
            {"Label_Branch_QD_Transport_VAL_District", m_.money(transport)},
            {"Label_Branch_QD_FacilitiesCosts_VAL_District", m_.money(running)},
            {"Label_Branch_QD_MarketingCosts_VAL_District", m_.money(marketing)},
            {"Label_Branch_QD_MarketingLabor_VAL_District", m_.money(marketingStaff)},
            {"Label_Branch_QD_Income_VAL_District", m_.money(revenue)},
            {"Label_Branch_QD_Expense_VAL_District", m_.money(total)},
            {"Label_Branch_QD_Profits_VAL_District", m_.money(profit)}};
        for (const auto& [name, text] : values) setText(s, need(sh, name), text);
        // No single owner for a district: the combo only offers the marques to give all of it.
        m_.fillOwnershipCombo("Combo_District_Branch_QD_Ownership", s.getWord(14596));
        s.fitTextToWidget(&need(sh, "Window_Branch_District"));
    });
}

// The two opening buttons choose between build and resize and set up the panel; other senders go
// straight to estimate(), which leaves the panel's mode as it is.
void DistrictBranchWindow::onBuilder(const std::string& widget) {
    guiGuarded([&] {
        gui::Sheet& sh = *m_.sheet_;
        ScreenServices& s = m_.s_;
        if (widget != "Button_Branch_Build_District" && widget != "Button_Branch_Resize_District") {
            estimate(widget);
            return;
        }
        hidePanels();
        // With 8 cities and 3 branches, the build button opens the builder for the remaining 5 and
        // the resize button opens it for the 3. Resize without a branch falls through to building,
        // and build with a branch in each city turns into resizing. The building limit is checked
        // on the second path alone.
        const size_t have = m_.districtBranches_.size(), cities = m_.districtCityIds_.size();
        bool resize = false;
        if (widget == "Button_Branch_Resize_District" && have != 0) {
            resize = true;
        } else {
            if (limitReached()) {
                noBuild(s.getWord(11059));
                return;
            }
            resize = have == cities;
        }
        hidePanels();
        auto& header = need(sh, "Label_BuildBranch_Header_District");
        setText(s, header, resize ? s.formatWord(14907, have) : s.formatWord(14911, cities - have));
        need(sh, "Panel_BranchBuilder_District").show();
        // The build and resize buttons share a place, and so do their help buttons.
        need(sh, "Button_BuildBranch_Build_District").setVisible(!resize);
        need(sh, "Button_Branch_Build_District_Help").setVisible(!resize);
        // This visibility is more than looks: estimate() reads it to learn whether the panel is
        // resizing or building, so it has to be set before the call below.
        need(sh, "Button_BuildBranch_Resize_District").setVisible(resize);
        need(sh, "Button_Branch_Resize_District_Help").setVisible(resize);
        s.fitTextToWidget(&header);
        // The opening button's name matches neither of the two storing buttons, so this call just
        // works out the figures and stores nothing.
        estimate(widget);
    });
}

// One loop serves three uses: the build button stores new branches, the resize button stores new
// sizes, and other senders get the figures alone. The totals are gathered in the same way for each
// use.
void DistrictBranchWindow::estimate(const std::string& widget) {
    guiGuarded([&] {
        // Held for the whole run because the loop overwrites the screen's selected city for each
        // city it handles.
        const WorldMapScreen::KeepSelectedCity keep(m_);
        gui::Sheet& sh = *m_.sheet_;
        ScreenServices& s = m_.s_;
        GameData& d = m_.data_;
        const bool build = widget == "Button_BuildBranch_Build_District";
        const bool resize = widget == "Button_BuildBranch_Resize_District";
        // Read before the loop, since a reached limit hides the panel while the loop is running.
        const bool resizeMode = need(sh, "Button_BuildBranch_Resize_District").getVisible();
        const float pD = need<gui::ScrollBar>(sh, "HScrollBar_BuildBranch_DealerResources_District").getPercentage();
        const float pS = need<gui::ScrollBar>(sh, "HScrollBar_BuildBranch_SalesResources_District").getPercentage();
        const MapInfo* map = s.gameServices().selectedMap();
        const float adjust = map ? map->BranchDealerAdjust : 1.0f;
        std::int64_t cost = 0, monthly = 0, employees = 0;
        float dealerRating = 0, salesRating = 0;
        int counted = 0, built = 0;
        bool stopped = false, failed = false;
        // A resize of the district's branches goes in whole or not at all; each new branch goes
        // in with its payment, so a build the yearly limit stops keeps the branches before it.
        std::optional<db::Savepoint> resizeUnit;
        // The savepoint is made inside the guard but must outlast it, hence the optional, which
        // stays empty for builds and plain estimates. If it cannot be opened, the method leaves
        // before a branch has been changed.
        if (resize && !d.guarded("resizing district branches", [&] { resizeUnit.emplace(d.statement(), "resizeDistrictBranches"); })) {
            m_.errorWindow(s.getWord(27055));
            s.playSound("Error");
            return;
        }
        for (const std::string& id : m_.districtCityIds_) {
            // Asked again for each city, because the branches built earlier in this loop can use
            // up the limit.
            if (d.branchBuildLimitReached()) {
                noBuild(s.getWord(11059));
                stopped = true;
                break;
            }
            // Keeps the cities that fit the mode. When resizing, a city without a branch gives
            // false != true and is skipped; when building, a city that has one gives true != false
            // and is skipped.
            if ((d.getBranch(0, id) != 0) != resizeMode) continue;
            // A city the save's map does not have gets no branch.
            bool found = false;
            const BranchEstimate e = estimateBranch(districtBranchInputs(d, pD, pS, id, adjust, found));
            if (!found) continue;
            // The city handled is the selected one; its window is filled for it and put away again.
            m_.selectedCity_ = id;
            m_.showCityInfo();
            need(sh, "Window_CityInfo").hide();
            // Counted before the store is tried, so the totals describe the cities handled and not
            // those that were stored.
            cost += e.constructionCost;
            monthly += e.monthlyCost;
            employees += e.buildEmployees;
            dealerRating += e.dealerRating;
            salesRating += e.salesRating;
            ++counted;
            if (build) {
                bool done = false;
                d.guarded("building a district branch", [&] {
                    // The branch and its payment form one unit. Leaving the block without Release
                    // undoes the insertion, so a branch whose cost cannot be booked does not
                    // remain.
                    db::Savepoint unit(d.statement(), "buildDistrictBranch");
                    if (!d.insertNewBranch(0, id, e.focus, pD, pS, e.personnel, e.dealerRating, e.salesRating,
                                           static_cast<int>(e.constructionCost), static_cast<int>(e.monthlyCost),
                                           e.dealers, e.buildEmployees, e.buildEmployees))
                        return;
                    if (!d.addConstructionCost(static_cast<std::uint64_t>(e.constructionCost), 0)) return;
                    unit.Release();
                    // Set after the release, so an exception from any step above leaves it false.
                    // A failed city does not end the loop: later cities are still tried.
                    done = true;
                });
                if (done) ++built;
                else failed = true;
            } else if (resize && !failed) {
                bool done = false;
                // The order of the conditions matters. SQLite's changes() reports the most recent
                // completed write, so it has to be read right after the resize and before the
                // construction cost is booked, which would replace the count with its own.
                d.guarded("resizing a district branch", [&] {
                    // The store keeps its own errors and tells only that they came (the changed-row
                    // count would still be the previous city's); an update that runs but is refused
                    // leaves no changed row. (The year read back cannot tell: a branch built this
                    // year already carries it.)
                    done = d.resizeBranch(id, e.focus, pD, pS, e.personnel, e.dealerRating, e.salesRating,
                                          static_cast<int>(e.constructionCost), static_cast<int>(e.monthlyCost),
                                          e.dealers, e.buildEmployees, e.buildEmployees) &&
                           d.readInt64("SELECT changes()", 0) == 1 &&
                           d.addConstructionCost(static_cast<std::uint64_t>(e.constructionCost), 0);
                });
                failed = !done;
            }
        }
        // Settled before the return for a reached limit, so a resize that was stopped halfway is
        // undone too. With no city counted there is nothing to keep, and the savepoint is rolled
        // back as well.
        if (resizeUnit) {
            if (!failed && !stopped && counted > 0) resizeUnit->Release();
            else resizeUnit.reset();  // rolled back
        }
        // The limit stops a build where it meets it: what was built stays, and nothing more is said.
        if (stopped) return;
        m_.updateBottomPanel();
        if (build || resize) {
            // A store that failed is no success.
            if (failed) {
                // Branches built before or after the failing city stay, so they are logged and the
                // view is refreshed even though the player is shown an error.
                if (built > 0) m_.logAction(0, s.getWord(17120), "", "whiteCheck.png");
                m_.errorWindow(s.getWord(27055));
                s.playSound("Error");
                if (built > 0) refireView();
                return;
            }
            m_.logAction(0, s.getWord(build ? 17120 : 17121), "", "whiteCheck.png");
            s.playSound("Success");
        }
        // The ratings were summed over the cities and become averages here: 3.0 and 4.0 give 3.5.
        // With no city counted they stay 0 and the division is avoided.
        if (counted > 0) {
            dealerRating /= static_cast<float>(counted);
            salesRating /= static_cast<float>(counted);
        }
        setText(s, need(sh, "Label_BuildBranch_CostVAL_District"), m_.money(cost));
        setText(s, need(sh, "Label_BuildBranch_MonthlyVAL_District"), m_.money(monthly));
        setText(s, need(sh, "Label_BuildBranch_EmpsEstVAL_District"), std::to_string(employees));
        need<gui::Image>(sh, "Image_BuildBranch_DealerVAL_District").setImage(branchRatingImage(dealerRating));
        need<gui::Image>(sh, "Image_BuildBranch_SalesVAL_District").setImage(branchRatingImage(salesRating));
        if (build || resize) refireView();
        s.fitTextToWidget(&need(sh, "Window_Branch_District"));
    });
}

// Shows how much the listed branches need retooling and what a complete retool costs. An empty
// list leaves early, which also keeps the average below from dividing by zero.
void DistrictBranchWindow::showRetoolPanel() {
    guiGuarded([&] {
        gui::Sheet& sh = *m_.sheet_;
        ScreenServices& s = m_.s_;
        GameData& d = m_.data_;
        hidePanels();
        // The branches the last view (or the district pick) listed.
        const std::vector<std::string> cities = listedBranchCities();
        if (cities.empty()) {
            m_.errorWindow(s.getWord(14908));
            refireView();
            return;
        }
        const int year = d.getCurrentYear(true);
        int needs = 0;
        std::int64_t cost = 0;
        for (const std::string& city : cities) {
            const BranchValues v = branchValues(d, city);
            // The need is summed and later divided as whole numbers, so 10, 25 and 30 show as 65 /
            // 3 = 21. The cost stays a sum for the whole district.
            needs += branchRetoolNeed(v.maxima, v.values);
            cost += branchRetoolFullCost(v.maxima, v.values, v.yearBuilt, year);
        }
        setText(s, need(sh, "Label_ModBranch_EstHeader_District"),
                s.formatWord(545, needs / static_cast<int>(cities.size()), grouped(cost)));
        // Set to the full amount to agree with the cost in the header, which is that of a complete
        // retool.
        need<gui::ScrollBar>(sh, "HScrollBar_ModBranch_RetoolAmount_District").setPercentage(1.0f);
        need(sh, "Panel_BranchMod_District").show();
        s.fitTextToWidget(&need(sh, "Window_Branch_District"));
    });
}

// Reads the branch values again instead of reusing the figures of the panel, so the cost follows
// the state at the moment of the click. The full cost and the chosen share are handed over
// separately; the cost is not scaled here.
void DistrictBranchWindow::retool() {
    guiGuarded([&] {
        gui::Sheet& sh = *m_.sheet_;
        ScreenServices& s = m_.s_;
        GameData& d = m_.data_;
        const std::vector<std::string> cities = listedBranchCities();
        const float share = need<gui::ScrollBar>(sh, "HScrollBar_ModBranch_RetoolAmount_District").getPercentage();
        const int year = d.getCurrentYear(true);
        const bool stored = d.monthStep("retool district branches", [&] {
            for (const std::string& city : cities) {
                const BranchValues v = branchValues(d, city);
                d.retoolFactoriesAndBranches(std::atoi(city.c_str()), 1,
                                             static_cast<std::uint64_t>(branchRetoolFullCost(v.maxima, v.values, v.yearBuilt, year)), share);
            }
        });
        // A failed step leaves the retool panel as it is, with neither a log entry nor a refreshed
        // view.
        if (!stored) {
            m_.errorWindow(s.getWord(27055));
            s.playSound("Error");
            return;
        }
        m_.logAction(0, s.getWord(17101), "", "whiteCheck.png");
        showView();
        s.playSound("Success");
        m_.updateBottomPanel();
    });
}

// Serves two buttons: the first just brings up the panel that asks, the second does the closing.
// The city list is copied before the first branch is closed.
void DistrictBranchWindow::onClose(const std::string& widget) {
    guiGuarded([&] {
        gui::Sheet& sh = *m_.sheet_;
        ScreenServices& s = m_.s_;
        GameData& d = m_.data_;
        hidePanels();
        need(sh, "Panel_BranchClose_District").show();
        const std::vector<std::string> cities = listedBranchCities();
        // Nothing to close is no closing: no log entry, no "Success".
        if (widget == "Button_BranchClose_Yes_District" && !cities.empty()) {
            // Every branch of the district closes, or none does.
            bool done = false;
            d.guarded("closing district branches", [&] {
                // A refused closing returns from the block before the release, and the savepoint
                // then takes back the branches already closed in this run.
                db::Savepoint unit(d.statement(), "closeDistrictBranches");
                for (const std::string& city : cities)
                    if (!d.closeBranch(0, city)) return;
                unit.Release();
                done = true;
            });
            // Covers a refused closing and an error caught by the guard alike, as done is set
            // after the release. The panel that asks stays up.
            if (!done) {
                m_.errorWindow(s.getWord(27055));
                s.playSound("Error");
                return;
            }
            m_.logAction(0, s.getWord(17122), "", "whiteCheck.png");
            s.playSound("Success");
            refireView();
        }
        if (m_.districtBranches_.empty()) {
            m_.errorWindow(s.getWord(14908));
            refireView();
        }
    });
}

// The view's button works out the offer and asks; the popup's yes button grants it. Both go
// through the cities of the district, not just those in the branch list.
void DistrictBranchWindow::onDealers(const std::string& widget) {
    guiGuarded([&] {
        gui::Sheet& sh = *m_.sheet_;
        ScreenServices& s = m_.s_;
        GameData& d = m_.data_;
        auto& popup = need<gui::Window>(sh, "Win_Branch_IncreaseDealers");
        if (widget == "Button_Branch_QD_Dealers_Add_VAL_District") {
            int dealers = 0;
            std::int64_t price = 0;
            // The same two variables are passed for city after city, and their final values go
            // into the question.
            for (const std::string& city : m_.districtCityIds_)
                d.dealershipBoostSingleBranch(std::atoi(city.c_str()), dealers, price);
            auto& label = need(popup, "Label_Win_Branch_IncreaseDealers");
            setText(s, label, s.formatWord(240, grouped(price), dealers));
            s.fitTextToWidget(&label);
            // The popup has a yes button for the district and another one. The other is hidden
            // here so that the answer comes back to this method.
            need(popup, "Button_Win_Branch_IncreaseDealers_Yes_District").show();
            need(popup, "Button_Win_Branch_IncreaseDealers_Yes").hide();
            common::showWindow(popup);
            return;
        }
        // Each branch's grant books its dealers with their price; the district's go together.
        const bool stored = d.monthStep("district dealerships", [&] {
            for (const std::string& city : m_.districtCityIds_) d.applyDealershipBoost(0, std::atoi(city.c_str()));
        });
        // Put away before the result is looked at, so the popup is gone whether the grants were
        // stored or not.
        popup.hide();
        if (!stored) {
            m_.errorWindow(s.getWord(27055));
            s.playSound("Error");
            return;
        }
        need(sh, "Panel_BranchView_District").hide();
        showView();
        // The grants are booked as active expenditures, which the bottom panel's expenses count.
        m_.updateBottomPanel();
    });
}

}  // namespace worldmap
