// The racing screen's series set-up panel, the engine and vehicle pickers, the set-up and
// stop buttons, and the result listings of the current races and past seasons.
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "app/GuiTextFitting.h"
#include "core/Units.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "data/design/EngineLayoutText.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/List.h"
#include "gui/ScrollBar.h"
#include "gui/TextBox.h"
#include "gui/TextUser.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "screens/racing/RacingScreen.h"

namespace racing {

using common::need;

namespace {

// What differs between the three set-up panels (kind 1 vehicles, 2 engines, 3 team funding).
struct SetupPanel {
    // Each field holds a widget name that is looked up in the sheet when needed, so one code path
    // can serve the three panels by swapping the row of kPanels.
    const char* panel;
    const char* header;
    const char* currentBudget;
    const char* budgetLabel;
    const char* bar;
    const char* lock;
    const char* teamName;
    const char* setupButton;
    const char* stopButton;
    const char* ratingHeader;
    const char* rating;
};
// The order is fixed by the callers: showSeriesSetup takes kPanels[supply - 1] and onConfirm takes
// kPanels[kind - 1]. A series with supply 2 therefore gets the second row, the engine panel.
const SetupPanel kPanels[3] = {
    {"Panel_SetUp_Car", "Label_AdjustRacingCarsTopHeader", "Label_AdjustRacingCars_Numbers_CurrentBudgetVal",
     "Label_AdjustRacingCars_Numbers_BudgetVal", "HScrollBar_AdjustRacingCars_Numbers",
     "CheckBox_AdjustRacingCarFundingLock", "TextBox_Setup_Cars_RaceTeamName_Name", "Button_Setup_Cars_Setup",
     "Button_Setup_Cars_Stop", "Label_Setup_Cars_CarRatingHeader", "Label_Setup_Cars_CarRating"},
    {"Panel_SetUp_Engine", "Label_AdjustRacingEngineTopHeader", "Label_AdjustRacingEngine_Numbers_CurrentBudgetVal",
     "Label_AdjustRacingEngine_Numbers_BudgetVal", "HScrollBar_AdjustRacingEngine_Numbers",
     "CheckBox_AdjustRacingEngineFundingLock", "TextBox_Setup_Engine_RaceTeamName_Name", "Button_Setup_Engine_Setup",
     "Button_Setup_Engine_Stop", "Label_Setup_Engine_EngineRatingHeader", "Label_Setup_Engine_EngineRating"},
    {"Panel_SetUp_Funding", "Label_AdjustRacingFundingTopHeader", "Label_AdjustRacingFunding_Numbers_CurrentBudgetVal",
     "Label_AdjustRacingFunding_Numbers_BudgetVal", "HScrollBar_AdjustRacingFunding_Numbers",
     "CheckBox_AdjustRacingFundingLock", "TextBox_Setup_Funding_RaceTeamName_Name", "Button_Setup_Funding_Setup",
     "Button_Setup_Funding_Stop", "Label_Setup_Funding_FundRatingHeader", "Label_Setup_Funding_FundRating"},
};

// The focus bars the savers read: driver, team, win, team growth, team size.
const char* const kFocusBars[5] = {"HScrollBar_TeamFocus_DriverQual", "HScrollBar_TeamFocus_TeamQual",
                                   "HScrollBar_TeamFocus_FocusQual", "HScrollBar_SeriesFocus_TeamGrowFocus",
                                   "HScrollBar_SeriesFocus_TeamSizeFocus"};

// The word of a popularity or funding level: below 1, below 2, from 2.
int levelWord(float level, int low, int middle, int high) { return level < 1 ? low : level < 2 ? middle : high; }

// The racing expense page's row of the report settings.
constexpr int kRacingExpenseReport = 12;

// A funding text read as a number up to its first non-digit; "," are left out first.
std::int64_t fundingOf(std::string text) {
    // The separators must go first because strtoll stops at the first character that is not a
    // digit: "1,250,000" would read as 1 but now gives 1250000. An empty text gives 0, which
    // showSeriesSetup takes as no entry.
    text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    return std::strtoll(text.c_str(), nullptr, 10);
}

}  // namespace

// Gives the position of the first selected row, or -1 when nothing is selected. A selected item
// that is not among the list's items gives the item count, so callers also check the upper bound
// before they use the result as an index.
int selectedIndex(const gui::List& list) {
    const auto picked = list.getSelection();
    if (picked.empty()) return -1;
    const auto items = list.getItems();
    return static_cast<int>(std::find(items.begin(), items.end(), picked.front()) - items.begin());
}

// Shared by the moving budget labels and the label of the saved budget, so that an amount looks
// the same in both.
std::string RacingScreen::budgetText(std::int64_t budget) {
    return s_.formatWord(2799, addThousandsSeparators(std::to_string(budget)));
}

// ---- the set-up panel ----

void RacingScreen::showSeriesSetup() {
    gui::Sheet& sh = *sheet_;
    const std::string row = common::selectedText(need<gui::List>(sh, "List_Setup_RacingSeries"));
    if (row.empty()) return;
    // Both choices are emptied before the new series is read, otherwise a design picked for the
    // previous series could be rated or saved for this one. An id of -1 is what onConfirm and
    // rateChoice take as no choice.
    selectedVehicle_ = CarInfoStruct{};
    selectedEngine_ = EngineRecord{};
    const int year = data_.getCurrentYear(true);
    for (const RacingSeriesRecord& r : seriesList_)
        if (r.name == row) {
            // The copy in setupSeries_ is what the pickers, the rating, onConfirm and onStopRacing
            // work on until another series is shown. Series are matched by name and the first
            // match wins; without a match the previous copy stays.
            setupSeries_ = r;
            break;
        }
    const RacingSeriesRecord& s = setupSeries_;
    need(sh, "Panel_Setup_SeriesFocus").hide();
    need(sh, "Panel_Setup_TeamFocus").hide();
    need(sh, "Panel_Setup_Info").show();
    setLabel("Label_SeriesName", s.name, 18);
    setLabel("Label_LocationVal", s.country);
    setLabel("Label_RaceTypeVal", s.type);
    // Supply 1, 2 and 3 map to the words 1764, 1765 and 1766. Any other value leaves the label as
    // it was.
    if (s.supply >= 1 && s.supply <= 3) setLabel("Label_ManuSupplyVal", s_.getWord(1763 + s.supply));
    // This is the text for series not supplied with vehicles; for supply 1 it is written over
    // further down with the vehicle type the series asks for.
    setLabel("Label_CarTypeVal", s_.getWord(1813));
    // A limit is rounded to the player's unit, unlike the designs' own displacements.
    auto& g = s_.gameServices();
    // A limit of -1 means that the series has none, so a word is shown instead of converting -1 as
    // if it were a size.
    setLabel("Label_CCLimitVal", s.ccrestrict == -1 ? s_.getWord(585)
                                                    : convertUnits(g.playerUnits(), [&g](int id) { return g.getWord(id); },
                                                                   7, "cc", static_cast<float>(s.ccrestrict), 0, true));
    // Each row pairs a label with its rule and the number of the sentence to put it in. The rules
    // are held by pointer into setupSeries_, which stays unchanged while the loop runs.
    const std::pair<const char*, std::pair<const std::string*, int>> restrictions[] = {
        {"Label_CylinderRestriction", {&s.cylinderRestriction, 12382}},
        {"Label_FuelRestriction", {&s.fuelRestriction, 12381}},
        {"Label_InductionRestriction", {&s.inductionRestriction, 12380}}};
    for (const auto& [label, rule] : restrictions) {
        // These rules are texts, so no restriction is the string "-1" and not a number. An
        // unrestricted label is hidden without being given a new text.
        const bool limited = *rule.first != "-1";
        if (limited) setLabel(label, s_.formatWord(rule.second, *rule.first));
        need(sh, label).setVisible(limited);
    }
    // The bounds are 1 and 2, with the lower end included: a popularity of 0.9 gives word 1770,
    // 1.0 and 1.9 give 1768, and 2.0 gives 1772. Funding uses the same bounds with its own words.
    setLabel("Label_PopVal", s_.getWord(levelWord(s.popularity, 1770, 1768, 1772)));
    setLabel("Label_FundingVal", s_.getWord(levelWord(s.funding, 2471, 1768, 1769)));
    setLabel("Label_TracksVal", std::to_string(s.tracks));
    setLabel("Label_TeamsVal", std::to_string(s.teams));
    setLabel("Label_OurIncomeVal",
             s_.formatWord(114, addThousandsSeparators(std::to_string(data_.getRacingSeriesYearProfit(s.id)))));
    const auto [least, greatest] = data_.racingBudgetRange(s.funding);
    // Must be set before the budget bar is placed: positionOf below turns the funding into a bar
    // position with it, and onBudgetScrolled turns positions back into amounts with it.
    range_ = BudgetRange{least, greatest};

    // These are starting values for the call below to fill in with the player's entry. Where it
    // writes nothing, the focus bars stand in the middle and the empty funding counts as not
    // taking part.
    std::string funding, designName, marque, teamName;
    int lock = 0;
    float focus[5] = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
    data_.getPlayerRacingInfo(0, s.id, funding, designName, lock, focus[0], focus[1], focus[2], focus[3], focus[4],
                              entryDesignId_, marque, teamName);
    // The win focus goes to the series panel's bar, whose move sets the team panel's that the
    // savers read.
    const std::pair<const char*, float> bars[] = {{kFocusBars[0], focus[0]},
                                                  {kFocusBars[1], focus[1]},
                                                  {kFocusBars[3], focus[3]},
                                                  {kFocusBars[4], focus[4]},
                                                  {"HScrollBar_SeriesFocus_FocusQual", focus[2]}};
    for (const auto& [name, position] : bars) need<gui::ScrollBar>(sh, name).setPercentage(position);
    auto& marques = need<gui::ComboBox>(sh, "Combo_AdjustRacingEngine_Marque");
    const auto items = marques.getItemList();
    // The combo box is matched by the text of its items, since the entry stores the marque as a
    // name. If no item carries that name, the current selection is left alone.
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i]->getText() == marque) {
            marques.selectItem(static_cast<int>(i));
            break;
        }
    const char* const teamOverview[] = {"Button_AdjustRacingEngine_TeamOverview", "Button_AdjustRacingCar_TeamOverview",
                                        "Button_AdjustRacingFunding_TeamOverview"};
    const char* const seriesOverview[] = {"Button_AdjustRacingEngine_SeriesOverview",
                                          "Button_AdjustRacingCar_SeriesOverview",
                                          "Button_AdjustRacingFunding_SeriesOverview"};
    const char* const marqueCombos[] = {"Combo_AdjustRacingEngine_Marque", "Combo_AdjustRacingCar_Marque",
                                        "Combo_AdjustRacingFunding_Marque"};
    // In each panel exactly one of the three widgets is visible: the team overview for manuInvolve
    // 1, the series overview for 2 and the marque box for any other value. The arrays list the
    // engine first, unlike kPanels, which does no harm because all panels are treated alike.
    for (int i = 0; i < 3; ++i) {
        need(sh, teamOverview[i]).setVisible(s.manuInvolve == 1);
        need(sh, seriesOverview[i]).setVisible(s.manuInvolve == 2);
        need(sh, marqueCombos[i]).setVisible(s.manuInvolve != 1 && s.manuInvolve != 2);
    }

    // The check also guards the index below: a supply outside 1 to 3 would reach past kPanels.
    // Such a series keeps the general information above but has no panel filled in.
    if (s.supply >= 1 && s.supply <= 3) {
        const SetupPanel& p = kPanels[s.supply - 1];
        // Comparing addresses works because p refers to an element of the same array; it shows the
        // chosen panel and hides the other two in one pass.
        for (const SetupPanel& other : kPanels) need(sh, other.panel).setVisible(&other == &p);
        // A funding of at least 1 is the sign that the player has an entry. It decides whether the
        // stop button and the rating show and which word the set-up button carries.
        const bool taking = fundingOf(funding) >= 1;
        setLabel(p.header, s_.formatWord(1773, s.name), 14, false, s.supply != 3);
        setLabel(p.currentBudget, s_.formatWord(2799, funding));
        // The stored amount is converted to a position within range_, the reverse of the budgetAt
        // conversion used when the bar is moved.
        need<gui::ScrollBar>(sh, p.bar).setPercentage(range_.positionOf(fundingOf(funding)));
        need<gui::CheckBox>(sh, p.lock).setChecked(lock != 0);
        // An entry without a team name of its own goes by its marque, the same fallback onConfirm
        // applies after saving.
        need<gui::TextBox>(sh, p.teamName).setText(!teamName.empty() ? teamName : marque);
        need(sh, p.stopButton).setVisible(taking);
        // The button's word tells changing an entry from starting one. The funding panel's button
        // is left with the text it has.
        if (s.supply != 3) setLabel(p.setupButton, s_.getWord(taking ? 29 : 1815), 14);
        if (s.supply == 2 && taking) setLabel(p.stopButton, s_.getWord(1816), 14);
        // The rating shows only for an entry the player has; it reads the entry's own design.
        if (taking) {
            showSetupRating(s.supply);
        } else {
            need(sh, p.ratingHeader).hide();
            need(sh, p.rating).hide();
        }
        if (s.supply == 1) {
            setLabel("Label_Setup_Cars_SelectedCarHeader", s_.formatWord(1844, designName), 12, false, true);
            // As with the other text rules, "-1" stands for no restriction, here on the vehicle
            // type.
            setLabel("Label_CarTypeVal", s.cartype == "-1" ? s_.getWord(1814) : s.cartype);
            // The entry's vehicle is chosen again, retired or not.
            if (!vehicleChoices_.empty()) need<gui::List>(sh, "List_Car_Selected").clearItems();
            // The last argument is false here but true in fillVehiclePicker, so this search also
            // covers a retired vehicle that the player already races.
            vehicleChoices_ = data_.racingCarSelections(s.cartype, s.ccrestrict, s.cylinderRestriction, s.fuelRestriction,
                                                        s.inductionRestriction,
                                                        need<gui::CheckBox>(sh, "CheckBox_Car_Selected_HP_Sort").getChecked(),
                                                        false);
            for (const CarInfoStruct& c : vehicleChoices_)
                if (c.Car_ID == entryDesignId_) {
                    // With the entry's vehicle chosen again, the player can save a new budget
                    // without opening the picker. If it is not found, the choice stays empty and
                    // onConfirm asks for a vehicle.
                    selectedVehicle_ = c;
                    break;
                }
        } else if (s.supply == 2) {
            setLabel("Label_Setup_Engine_SelectedEngineHeader", s_.formatWord(1838, designName), 12, false, true);
            // Only an engine still active and finished is chosen again.
            engineChoices_ = data_.racingEngineSelections(
                s.ccrestrict, s.cylinderRestriction, s.fuelRestriction, s.inductionRestriction,
                need<gui::CheckBox>(sh, "CheckBox_Engine_Selected_HP_Sort").getChecked());
            for (const EngineRecord& e : engineChoices_)
                if (e.Engine_ID == entryDesignId_) {
                    // When the engine is no longer on offer, selectedEngine_ keeps the empty
                    // record set at the top, and onConfirm refuses until another one is picked.
                    selectedEngine_ = e;
                    break;
                }
        }
    }
    // A series that has not started yet can be looked at but not joined.
    const bool started = year >= s.birth;
    // This has to come after the panels were switched above, which would otherwise show one again.
    // With a birth year of 1950 the panels are hidden in 1949 and stay visible from 1950 on.
    if (!started)
        for (const SetupPanel& p : kPanels) need(sh, p.panel).hide();
    // The button and the label take turns: a series not yet started shows the explanation in place
    // of the button.
    need(sh, "Button_Racing_View_Competitors").setVisible(started);
    need(sh, "Label_Racing_View_Competitors").setVisible(!started);
    if (!started)
        need<gui::TextUser>(sh, "Label_Racing_View_Competitors")
            .setText(s_.getWord(12467), s_.getFontName(1, 12), common::lightRedText());
    // The fitting comes last so that it works on the final texts of all the labels set above.
    s_.fitTextToWidget(&need(sh, "Racing_Setup"));
}

// Runs when a budget bar moves and turns each bar's position into an amount through range_. All
// three labels are refreshed, though only one panel is in use, so the method need not know which
// bar moved.
void RacingScreen::onBudgetScrolled() {
    for (const SetupPanel& p : kPanels)
        setLabel(p.budgetLabel, budgetText(range_.budgetAt(need<gui::ScrollBar>(*sheet_, p.bar).getPercentage())), 12, true);
    rateChoice();
}

// The rating follows a chosen design, or the budget of a team of the player's own.
void RacingScreen::rateChoice() {
    // A vehicle or engine series has nothing to rate until a design is chosen. Supply 3 needs no
    // design, so its rating follows the budget bar alone.
    if (selectedVehicle_.Car_ID != -1 || selectedEngine_.Engine_ID != -1 || setupSeries_.supply == 3)
        showSetupRating(setupSeries_.supply);
}

// ---- the pickers ----

std::string RacingScreen::engineText(const std::string& layout, const std::string& cylinders, int sizeCC,
                                     int usesDisplacement) {
    // An engine that does not go by displacement is described by its layout and cylinders only,
    // and sizeCC is ignored: "V" and "8" give "V 8".
    if (usesDisplacement < 1) return layout + " " + cylinders;
    return s_.gameServices().convertUnits(7, "cc", static_cast<float>(sizeCC)) + " " +
           layoutWithCylinders(layout, cylinders);
}

// Serves both opening a picker and changing its sort box. In either case the picker is filled
// afresh, so a changed sort order takes effect by the same path.
void RacingScreen::onOpenDesignPicker(const std::string& widget) {
    const bool engines = widget == "Button_Setup_Engine_SelectEngine" || widget == "CheckBox_Engine_Selected_HP_Sort";
    const bool vehicles = widget == "Button_Setup_Cars_SelectCar" || widget == "CheckBox_Car_Selected_HP_Sort";
    if (!engines && !vehicles) return;
    const bool byPower =
        need<gui::CheckBox>(*sheet_, engines ? "CheckBox_Engine_Selected_HP_Sort" : "CheckBox_Car_Selected_HP_Sort").getChecked();
    // Only the picker asked for is filled. Both fill methods report false when their list of
    // choices is empty, and the picker window is placed only after a fill that succeeded.
    if (!(engines ? fillEnginePicker(byPower) : fillVehiclePicker(byPower))) {
        // No design the series admits: told, and the picker stays closed.
        setLabel("Label_Win_Design_Error", s_.getWord(1785), 12, true);
        common::setTitle(s_, need<gui::Window>(*sheet_, "Win_Design_Error"), s_.getWord(1221));
        place("Win_Design_Error", true);
        s_.playSound("Error");
        return;
    }
    place(engines ? "Win_Racing_Engine" : "Win_Racing_Car");
    // Row 0 is the column header, so the first design is row 1. That row exists because the fill
    // above returned true.
    need<gui::List>(*sheet_, engines ? "List_Engine_Selected" : "List_Car_Selected").selectItem(1);
}

bool RacingScreen::fillEnginePicker(bool byPower) {
    const RacingSeriesRecord& s = setupSeries_;
    // The choices are kept in the order of the rows shown, and onEnginePicked relies on this: row
    // k of the list is choice k - 1. Sorting or filtering the rows alone would pick the wrong
    // engine.
    engineChoices_ = data_.racingEngineSelections(s.ccrestrict, s.cylinderRestriction, s.fuelRestriction,
                                                  s.inductionRestriction, byPower);
    // Clearing comes before the test for an empty result, so rows of an earlier series do not
    // remain beside an empty engineChoices_.
    need<gui::List>(*sheet_, "List_Engine_Selected").clearItems();
    if (engineChoices_.empty()) return false;
    auto& g = s_.gameServices();
    // The first row is the header. Every design row must have the same seven columns in the same
    // order, because showPickerRows takes the column count from this row.
    std::vector<std::vector<std::string>> rows{{s_.getWord(132), s_.getWord(871), s_.getWord(880), s_.getWord(1265),
                                                s_.getWord(848), s_.getWord(864), s_.getWord(667)}};
    for (const EngineRecord& e : engineChoices_)
        rows.push_back({e.Name, engineText(e.Layout, e.Cylinders, e.size_cc, e.UsesDisplacement),
                        g.convertUnits(2, "hp", static_cast<float>(e.hp)),
                        g.convertUnits(3, "ft-lbs", static_cast<float>(e.torque)),
                        g.convertUnits(1, "mpg", e.fuelmilage), g.convertUnits(4, "lbs", static_cast<float>(e.weight)),
                        std::to_string(e.overallRating)});
    showPickerRows("List_Engine_Selected", rows);
    return true;
}

bool RacingScreen::fillVehiclePicker(bool byPower) {
    const RacingSeriesRecord& s = setupSeries_;
    // The last argument is true here, which leaves retired vehicles out of the picker. As with the
    // engines, the choices must keep the order of the rows for onVehiclePicked.
    vehicleChoices_ = data_.racingCarSelections(s.cartype, s.ccrestrict, s.cylinderRestriction, s.fuelRestriction,
                                                s.inductionRestriction, byPower, true);
    need<gui::List>(*sheet_, "List_Car_Selected").clearItems();
    if (vehicleChoices_.empty()) return false;
    auto& g = s_.gameServices();
    // Six header cells, matched by six cells in each vehicle row; a new column has to be added to
    // both.
    std::vector<std::vector<std::string>> rows{
        {s_.getWord(337), s_.getWord(131), s_.getWord(871), s_.getWord(673), s_.getWord(848), s_.getWord(667)}};
    for (const CarInfoStruct& c : vehicleChoices_)
        rows.push_back({std::to_string(c.YearBuilt) + " " + c.Trim + " " + c.Name, c.CarType,
                        engineText(c.engineLayout, c.engineCylinders, c.engineSize_cc, c.engineUsesDisplacement),
                        g.convertUnits(2, "hp", static_cast<float>(c.Spec_HP)), g.convertUnits(1, "mpg", c.Spec_Fuel),
                        std::to_string(c.Rating_Overall)});
    showPickerRows("List_Car_Selected", rows);
    return true;
}

// Rows of text columns in the monospace font, each column as many blanks wide as its widest
// drawn cell holds glyphs "A", plus 3.
void RacingScreen::showPickerRows(const char* listName, const std::vector<std::vector<std::string>>& rows) {
    auto& list = need<gui::List>(*sheet_, listName);
    const std::string mono = s_.getFontName(2, 12);
    // The column count comes from the first row, so rows must not be empty and no row may have
    // more cells than the header. Both fill methods ensure this by putting the header in first.
    std::vector<int> widths(rows.front().size(), 0);
    for (const auto& row : rows)
        for (size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], s_.textWidth(row[c], mono));
    // At least 1, because the width is a divisor below and a font that measures as 0 would
    // otherwise cause a division by zero.
    const int glyph = std::max(1, s_.textWidth("A", mono));
    for (size_t r = 0; r < rows.size(); ++r) {
        std::string text;
        // The width becomes a number of blanks: a widest cell of 95 with a glyph of 8 gives 95 / 8
        // = 11, plus 3 makes 14. The division rounds down, and the 3 extra blanks make up for the
        // part lost.
        for (size_t c = 0; c < rows[r].size(); ++c)
            text += (c ? " |  " : "") + s_.padTextToWidth(rows[r][c], widths[c] / glyph + 3, mono);
        list.createTextItem(text, mono, gui::ColourValue::White)
            ->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_WHEEL, scrollListByWheel);
        // The window keeps answering while a long list is built: after the header, after the rows.
        if (r == 0 || r + 1 == rows.size()) s_.pumpWindowMessage();
    }
    // Seven rows show; the button is sized by the designs, the header left out.
    fitListScrollBars(&list, 7, static_cast<float>(rows.size() - 1));
}

void RacingScreen::onEnginePicked() {
    const int k = selectedIndex(need<gui::List>(*sheet_, "List_Engine_Selected"));
    if (k < 0) return;
    // Row 0 is the header, so picking it changes nothing and leaves the window open. Row 3 takes
    // the third engine, two steps from the beginning. The upper bound also catches a result of
    // selectedIndex that is no real row.
    if (k >= 1 && k <= static_cast<int>(engineChoices_.size())) {
        selectedEngine_ = *std::next(engineChoices_.begin(), k - 1);
        need(*sheet_, "Win_Racing_Engine").hide();
    }
    // Runs for the header row too, and then shows the engine that was already selected.
    setLabel("Label_Setup_Engine_SelectedEngineHeader", s_.formatWord(1838, selectedEngine_.Name), 12, true, true);
    rateChoice();
}

void RacingScreen::onVehiclePicked() {
    const int k = selectedIndex(need<gui::List>(*sheet_, "List_Car_Selected"));
    if (k < 0) return;
    // The same header offset as for the engines: row 1 is the first vehicle in vehicleChoices_,
    // and the window closes only when a vehicle was taken.
    if (k >= 1 && k <= static_cast<int>(vehicleChoices_.size())) {
        selectedVehicle_ = *std::next(vehicleChoices_.begin(), k - 1);
        need(*sheet_, "Win_Racing_Car").hide();
    }
    // Taken after the assignment above, so that the label names the new choice, put together as in
    // the picker: year, trim and name.
    const CarInfoStruct& c = selectedVehicle_;
    setLabel("Label_Setup_Cars_SelectedCarHeader",
             s_.formatWord(1844, std::to_string(c.YearBuilt) + " " + c.Trim + " " + c.Name), 12, true, true);
    rateChoice();
}

// ---- set-up and stop ----

void RacingScreen::onConfirm(int kind) {
    gui::Sheet& sh = *sheet_;
    // kind must be 1, 2 or 3, since it is used as an index without a check.
    const SetupPanel& p = kPanels[kind - 1];
    // Vehicle and engine series cannot be entered without a design, so the player is told before
    // anything is read or saved. Team funding needs none and passes straight on.
    if ((kind == 1 && selectedVehicle_.Car_ID == -1) || (kind == 2 && selectedEngine_.Engine_ID == -1)) {
        showMessage(s_.getWord(kind == 1 ? 2316 : 2317), true);
        return;
    }
    float focus[5];
    // The array follows the order of kFocusBars, and the savers below take the five values in that
    // same order.
    for (int f = 0; f < 5; ++f) focus[f] = need<gui::ScrollBar>(sh, kFocusBars[f]).getPercentage();
    // This is a position on the bar and not an amount. The savers get it together with both ends
    // of range_, from which the amount follows.
    const float slider = need<gui::ScrollBar>(sh, p.bar).getPercentage();
    const int lock = need<gui::CheckBox>(sh, p.lock).getChecked() ? 1 : 0;
    const std::string marque = need<gui::TextUser>(sh, "Combo_AdjustRacingEngine_Marque").getText();
    const std::string team = need<gui::TextBox>(sh, p.teamName).getText();
    const RacingSeriesRecord& s = setupSeries_;
    bool saved = false;
    if (kind == 1)
        saved = data_.saveRacingCarSupplyBudget(s.id, selectedVehicle_.Car_ID, slider, range_.greatest, range_.least, lock,
                                                s.funding, focus[0], focus[1], focus[2], focus[3], focus[4],
                                                s.manuInvolve, marque, team);
    else if (kind == 2)
        saved = data_.saveRacingEngineSupplyBudget(s.id, static_cast<int>(selectedEngine_.Engine_ID), slider,
                                                   range_.greatest, range_.least, lock, s.funding, focus[0], focus[1],
                                                   focus[2], focus[3], focus[4], s.manuInvolve, marque, team);
    else
        saved = data_.saveRacingBudget(s.id, slider, range_.greatest, range_.least, lock, s.funding, focus[0], focus[1],
                                       focus[2], focus[3], focus[4], s.manuInvolve, marque, team);
    if (!saved) {
        // The racing rules refused or failed: nothing changed, and the player is told so.
        showMessage(s_.getWord(33206), true);
        return;
    }
    // Computed from the slider and range that were just saved, so the current budget is right
    // before the panel is read again.
    setLabel(p.currentBudget, budgetText(range_.budgetAt(slider)), 12, true);
    if (team.empty()) need<gui::TextBox>(sh, p.teamName).setText(marque);
    // The player's action is recorded only here, past the early returns, so a refused set-up
    // leaves no entry.
    data_.insertPlayerAction(0, s_.getWord(17060), "", "whiteCheck.png");
    s_.playSound("Success");
    updateBottomPanel();
    rebuildSetup();
}

void RacingScreen::onStopRacing() {
    // On a refusal the method ends at once, leaving the panel, the recorded actions and the sound
    // untouched apart from the message.
    if (!data_.endRacing(setupSeries_.id, 0)) {
        showMessage(s_.getWord(33206), true);
        return;
    }
    // The series is read again while it is still selected, so the panel no longer shows the entry
    // that has just ended.
    showSeriesSetup();
    data_.insertPlayerAction(0, s_.getWord(17061), "", "whiteCheck.png");
    s_.playSound("Success");
    rebuildSetup();
}

void RacingScreen::rebuildSetup() {
    // The position is taken before the button is pressed, since that rebuilds the page and may
    // lose the selection. Without a selected series there is nothing to return to and the page is
    // left as it is.
    const int k = selectedIndex(need<gui::List>(*sheet_, "List_Setup_RacingSeries"));
    if (k < 0) return;
    common::pressButton(*sheet_, "Button_UpperPanel_Setup");
    auto& list = need<gui::List>(*sheet_, "List_Setup_RacingSeries");
    // The rebuilt list may be shorter than before; then no row is selected instead of one past its
    // end.
    if (k < static_cast<int>(list.getNumberOfItems())) list.selectItem(k);
}

// ---- results ----

// The champion or standings table: "# team", wins, points with one decimal.
std::string RacingScreen::listing(const std::list<RacingTeamRecord>& teams) {
    const std::string mono = s_.getFontName(2, 12);
    // The header and the team rows use the same widths of 40 and 15 in the same font, which keeps
    // the columns in line; changing one means changing the other.
    std::string text = s_.padTextToWidth("# " + s_.getWord(1820), 40, mono) + s_.padTextToWidth(s_.getWord(1821), 15, mono) +
                       s_.getWord(2315) + "\n";
    // The rank is simply the place in the list handed in. Nothing is sorted here, and teams with
    // equal points still get different numbers.
    int rank = 1;
    for (const RacingTeamRecord& t : teams)
        text += s_.padTextToWidth(std::to_string(rank++) + ". " + t.teamName + " ", 40, mono) +
                s_.padTextToWidth(s_.formatWord(1801, t.wins), 15, mono) +
                fmt::format("{0:.1f}", static_cast<double>(t.points)) + "\n";
    return text;
}

void RacingScreen::onResultsSeriesSelected() {
    const std::string row = common::selectedText(need<gui::List>(*sheet_, "List_ResultsSeries"));
    if (row.empty()) return;
    for (const RacingSeriesRecord& r : resultsSeriesList_)
        if (r.name == row) {
            resultsSeries_ = r;
            break;
        }
    // Seasons count from the later of the series' birth and the start of the game. With a birth in
    // 1906 and a game begun in 1899, the first year listed is 1906.
    const int first = std::max(resultsSeries_.birth, data_.getStartingYear());
    // The death year and the running year are both left out. A series that ends in 1950, viewed in
    // 1930, is listed up to 1929.
    const int last = std::min(resultsSeries_.death - 1, data_.getCurrentYear(true) - 1);
    auto& years = need<gui::List>(*sheet_, "List_ResultsYear");
    years.clearSelection();
    years.clearItems();
    s_.pumpWindowMessage();
    // The newest season comes first. For a series with no finished season last is below first, so
    // the loop adds nothing.
    for (int y = last; y >= first; --y)
        years.createTextItem(std::to_string(y), s_.getFontName(1, 12), gui::ColourValue::White)
            ->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_WHEEL, scrollListByWheel);
    s_.pumpWindowMessage();
    fitListScrollBars(&years, 20);
    // Selecting the newest year leads on to its results. With no year to select, the handler is
    // called directly, so that the previous series' table is hidden.
    if (years.getNumberOfItems() > 0) years.selectItem(0);
    else onResultsYearSelected();
}

void RacingScreen::onResultsYearSelected() {
    gui::Sheet& sh = *sheet_;
    const std::string year = common::selectedText(need<gui::List>(sh, "List_ResultsYear"));
    // The notice and the results take turns: without a year only the notice shows, and the method
    // ends before the empty text could reach stoi, which would throw on it.
    need(sh, "Label_ResultsForYear_NoChampions").setVisible(year.empty());
    need(sh, "Panel_ResultsForYear").setVisible(!year.empty());
    need(sh, "Button_Results_SelectSeries_Graph").setVisible(!year.empty());
    if (year.empty()) return;
    // The rows were written with to_string, so stoi gives back the year that was listed.
    const std::string text = listing(data_.getRacingChampsForSeries(resultsSeries_.id, std::stoi(year)));
    auto& label = need<gui::TextUser>(sh, "Label_ResultsListing");
    label.setText(text, s_.getFontName(2, 12, true), gui::ColourValue::White);
    // The height is estimated from the number of characters and not from the lines: 400 characters
    // give 400 / 20 * 8 + 30 = 190. Dividing as a double keeps the fraction.
    label.setHeight(static_cast<float>(static_cast<double>(text.size()) / 20 * 8 + 30));
    s_.fitTextToWidget(&need(sh, "Label_ResultsListing"));
}

void RacingScreen::onCurrentResultsSeriesSelected() {
    gui::Sheet& sh = *sheet_;
    const std::string row = common::selectedText(need<gui::List>(sh, "List_Review_RacingSeries"));
    if (row.empty()) return;
    for (const RacingSeriesRecord& r : seriesList_)
        if (r.name == row) {
            // Kept apart from setupSeries_ and resultsSeries_, so each page remembers its own
            // series, and the graph button of this page charts this one.
            currentResultsSeries_ = r;
            break;
        }
    const auto teams = data_.getRacingResultsForSeries(currentResultsSeries_.id, data_.getCurrentYear(true));
    auto& label = need<gui::TextUser>(sh, "Label_CurrentResultsListing");
    // Early in a season there may be no results; a single sentence then takes the place of a table
    // with only a header.
    if (teams.empty()) {
        label.setText(s_.getWord(3375), s_.getFontName(1, 12), gui::ColourValue::White);
        label.setHeight(200 * s_.guiScale());
    } else {
        const std::string text = listing(teams);
        label.setText(text, s_.getFontName(2, 12), gui::ColourValue::White);
        // Again an estimate from the character count, here scaled with the GUI: 360 characters
        // give 360 / 18 * 12 + 30 = 270 before scaling.
        label.setHeight(static_cast<float>((static_cast<double>(text.size()) / 18 * 12 + 30) * s_.guiScale()));
    }
    need(sh, "Button_CurrentResults_Graph").setVisible(!teams.empty());
    s_.fitTextToWidget(&need(sh, "Label_CurrentResultsListing"));
}

// ---- the chart and expense pages ----

void RacingScreen::onGraphButton(const std::string& widget) {
    // Each known button sets a page name, and an unknown widget returns below, so page is not null
    // by the time the address is put together.
    const char* page = nullptr;
    if (widget == "Button_CurrentResults_Graph") {
        // The chart is generated on each press, before the page is loaded, so that the browser
        // finds it written. Kind 1 is the running season and kind 2 the past champions.
        data_.generateRacingChart(1, currentResultsSeries_.id);
        page = "racingCurrentCharts.html";
    } else if (widget == "Button_Results_SelectSeries_Graph") {
        data_.generateRacingChart(2, resultsSeries_.id);
        page = "racingChampsCharts.html";
    } else if (widget == "Button_Setuo_SelectSeries_Graph") {
        // Switched off in the report settings, the page is not written: an older month's
        // page may still lie in the folder and must not pass for this month's.
        if (data_.reportPageEnabled_[kRacingExpenseReport] == 0) return;
        page = "racingExpenseReport.html";
    } else {
        return;
    }
    // The browser has to be attached to its window before loadURL is called, and both calls must
    // name the same browser, 3.
    s_.attachBrowser(3, sheet_.get(), "Window_WebBrowser_ReportsB", "Image_WebBrowser_ReportsB", s_.sitesPath());
    // The expense page is one of the month's reports; without them there is nothing to show.
    if (widget == "Button_Setuo_SelectSeries_Graph" && !data_.checkReportsTurnLock()) {
        // The message window is shared with the design pickers, so both its title and its text are
        // set anew each time.
        common::setTitle(s_, need<gui::Window>(*sheet_, "Win_Design_Error"), s_.getWord(373));
        setLabel("Label_Win_Design_Error", s_.getWord(48), 12, true);
        place("Win_Design_Error", true);
        s_.playSound("Error");
        return;
    }
    // The window is placed only at the end, after the early returns, so it does not open when
    // there is no page to show.
    s_.loadURL(3, s_.sitesPath() + reportFolderName() + "/" + page);
    place("Window_WebBrowser_ReportsB");
}

}  // namespace racing
