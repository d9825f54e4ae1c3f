// The calculator page: quick staffing, mass wages, the company-wide action panels with
// their paged vehicle lists, and the automation switches.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/GuiTextFitting.h"
#include "base/Log.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "gui/TextUser.h"
#include "gui/Utf8.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "screens/office/MegaManager.h"
#include "screens/office/OfficePeople.h"
#include "screens/office/OfficeScreen.h"

namespace office {

using common::guiGuarded;
using common::need;

namespace {

// The action panels share one place in the page: showCalcPanel shows one of them and hides the
// others. A new panel has to be listed here, or it stays open beside the next one.
const char* const kCalcPanels[] = {
    "Panel_Calc_IdleFactories", "Panel_Calc_IdleBranches", "Panel_Calc_ReconditionEverything", "Panel_Calc_EndProduction",
    "Panel_Calc_AutoWageMargin", "Panel_Calc_WageAll",     "Panel_Calc_StopSelling",           "Panel_Calc_CarPrice",
    "Panel_Calc_ReplaceModel",   "Panel_Calc_AdjustRacing", "Panel_Calc_IdleRacing",           "Panel_Calc_ManageOutsourced"};

// A quick staffing button: the division it passes to quickFill, and the entry of the job type box
// to select afterwards.
struct Fill {
    const char* button;
    int division;
    int comboItem;  // -1: none
};
const Fill kFills[] = {{"Button_Calc_Fill_Factory", 0, 0},   {"Button_Calc_Fill_Branch", 1, 1},
                       {"Button_Calc_Fill_Research", 2, 2},  {"Button_Calc_Fill_Marketing", 3, 3},
                       {"Button_Calc_Fill_Admin", 4, 4},     {"Button_Calc_Fill_All", 5, -1}};

// A mass wage button. heading and average are word numbers for the two labels. division is what
// massWageAdjust later hands on, while averageCode is the separate numbering averageWages takes:
// research is 3 in the one and 4 in the other, marketing the reverse.
struct Wage {
    const char* button;
    int division, heading, average, averageCode;
};
const Wage kWages[] = {{"Button_Calc_Wage_Factory", 1, 10992, 10987, 1},  {"Button_Calc_Wage_Branch", 2, 10991, 10986, 2},
                       {"Button_Calc_Wage_Research", 3, 10990, 10985, 4}, {"Button_Calc_Wage_Marketing", 4, 10989, 10984, 3},
                       {"Button_Calc_Wage_Admin", 5, 10988, 10983, 5}};

// An automation check box and the code under which saveAutos stores its state. Codes 2 and 4 have
// further effects in calculatorButtonClicked.
struct Switch {
    const char* box;
    int code;
};
const Switch kSwitches[] = {{"CheckBox_Calc_AutoHire", 0},    {"CheckBox_Calc_AutoWage", 1},
                            {"CheckBox_LobbyLock", 2},        {"CheckBox_Calc_AutoRetool", 3},
                            {"CheckBox_Calc_AutoProduce", 4}, {"CheckBox_Calc_AutoMarket", 5},
                            {"CheckBox_Calc_ShowBankruptOffers", 6}, {"CheckBox_Calc_AutoBenefits", 7},
                            {"CheckBox_Calc_ShipAllEnable", 8}, {"CheckBox_Calc_AutoSell", 9},
                            {"CheckBox_Calc_DisablePlatformSharing", 10}};

// These controls are hidden while the automatic production switch is on and shown again when it
// goes off.
const char* const kShippingControls[] = {"Label_MM_CarSelection_ShippingDistance", "Labelr_MM_ShipDist_Local",
                                         "Labelr_MM_ShipDist_Global", "HScrollBar_MM_CarSelection_ShippingDistance",
                                         "CheckBox_MM_CarSelection_ShippingDistanceLock",
                                         "Button_MM_ShippingDistance_Help"};

// The largest flat price change: the amount is a 32-bit integer.
constexpr std::int64_t kMaxFlatPriceChange = 2147483647;

// The whole number at the start of a text, as the C library reads one (leading blanks
// skipped; no digits: 0); false when it is larger than high.
bool leadingWholeNumber(const std::string& text, std::int64_t high, std::int64_t& value) {
    // No sign is taken, so "-5" gives 0, as does a text of blanks alone; "12abc" gives 12. The
    // limit is tested after each digit, which ends a long row of digits before the sum can grow
    // far past high. On false, value holds the number that broke the limit and must not be used.
    std::size_t at = text.find_first_not_of(" \t");
    value = 0;
    for (; at != std::string::npos && at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        value = value * 10 + (text[at] - '0');
        if (value > high) return false;
    }
    return true;
}

}  // namespace

void OfficeScreen::showCalcPanel(const char* panel) {
    // A name that is not in kCalcPanels hides all of them.
    for (const char* p : kCalcPanels) need(*sheet_, p).setVisible(std::string(p) == panel);
}

void OfficeScreen::logAction(const std::string& text) {
    // The line goes to the player's action list, and is dropped when no game data is open.
    if (data_.isOpen()) data_.insertPlayerAction(0, text, "", "whiteCheck.png");
}

// Finds the paging state by the start of the button's name, so the left and right buttons of a
// list share one entry. The result points at a member of the screen, which lets callers tell the
// lists apart by address. Null means the button belongs to no paged list.
OfficeScreen::Paging* OfficeScreen::pagingOf(const std::string& button) {
    if (button.rfind("Button_EndProduction_", 0) == 0) return &endProduction_;
    if (button.rfind("Button_StopSelling_", 0) == 0) return &stopSelling_;
    if (button.rfind("Button_CarPrice_", 0) == 0) return &carPrice_;
    if (button.rfind("Button_ReplaceWhat_", 0) == 0) return &replaceWhat_;
    if (button.rfind("Button_ReplaceWhere_", 0) == 0) return &replaceWhere_;
    return nullptr;
}

// Shows one page of 40 rows of calcVehicles_ (the replacement list from the back); a
// vehicle still waiting for a refit or replacement stands out in the list of what to replace.
void OfficeScreen::showPage(Paging& p, bool reversed) {
    auto& list = need<gui::List>(*sheet_, p.list);
    list.clearItems();
    s_.pumpWindowMessage();
    const int n = static_cast<int>(calcVehicles_.size());
    std::size_t longest = 0;
    // Pages count from 1: with 85 vehicles, page 2 covers 40 to 79 and page 3 the last five, 80 to
    // 84.
    for (int i = (p.page - 1) * kRowsPerPage; i < std::min(n, p.page * kRowsPerPage); ++i) {
        // Reversed, page 1 begins with the last vehicle: of 85 entries, row 0 is entry 84.
        // calcVehicles_ itself keeps its order, so both replacement lists can share it.
        const VehicleListEntry& e = calcVehicles_[static_cast<size_t>(reversed ? n - 1 - i : i)];
        // The address test comes first, so the refit delay is looked up for the list of what to
        // replace and for no other.
        const bool pending = &p == &replaceWhat_ && officeData_.checkRefitDelay(std::to_string(e.carId));
        if (auto* item = list.createTextItem({gui::TextSegment(s_.getFontName(2, 12, true),
                                                               pending ? common::lightRedText() : gui::ColourValue::White,
                                                               e.text)}))
            common::forwardListItemWheel(*item);
        // Length is counted in characters, not bytes; an accented letter takes several bytes in
        // UTF-8 and would otherwise push a short row over the limit.
        longest = std::max(longest, gui::decodeUtf8(e.text).size());
    }
    s_.pumpWindowMessage();
    updateListHorizontalScroll(&list);
    if (list.getVScrollBar()) list.getVScrollBar()->setButtonShare(p.barShare);
    showListHorizontalScrollIfNeeded(&list);
    // Rows of 37 characters or more can be scrolled sideways, shorter ones never.
    if (gui::HScrollBar* bar = list.getHScrollBar()) {
        // This comes after showListHorizontalScrollIfNeeded, so the count of characters has the
        // last word on whether the bar is visible.
        bar->setVisible(longest >= 37);
        list.updateItems();
    }
    setLabel(p.label, s_.formatWord(13812, p.page, p.count));
}

void OfficeScreen::pageList(const std::string& button) {
    guiGuarded([&] {
        Paging* p = pagingOf(button);
        if (!p) return;
        // A button name without "PageRight" counts as page left. At the first or last page the
        // number stays within 1..count and the same page is drawn again.
        const bool right = button.find("PageRight") != std::string::npos;
        if (right && p->page < p->count) ++p->page;
        else if (!right && p->page > 1) --p->page;
        // The direction must match the one calculatorButtonClicked used for the first page: the
        // list of replacements runs from the back, the others from the front.
        showPage(*p, p == &replaceWhere_);
    });
}

int OfficeScreen::carIdOf(const std::string& text, bool fromBack, bool& found) const {
    // The lists carry texts and no ids, so a selected row is matched by its text against
    // calcVehicles_, which must still hold the vehicles the list was filled from. Without a match
    // the result is 0 with found false.
    found = false;
    if (fromBack) {
        // When two vehicles share one text, the search order decides. From the back it meets the
        // same entry first as the reversed list shows first.
        for (auto it = calcVehicles_.rbegin(); it != calcVehicles_.rend(); ++it)
            if (it->text == text) return found = true, it->carId;
    } else {
        for (const VehicleListEntry& e : calcVehicles_)
            if (e.text == text) return found = true, e.carId;
    }
    return 0;
}

// The chosen country or district gives "-1" and its cities (the -1 names no city), else the
// chosen city (-1 until one is chosen).
std::string OfficeScreen::cityFilter() const {
    // With the box clear the filter is empty and names no city at all.
    if (!need<gui::CheckBox>(*sheet_, "CheckBox_CarPrice_UseSelectedCityOrDistrict").getChecked()) return std::string();
    if (!megaManager_) return "-1";
    if (!megaManager_->districtMode()) return std::to_string(megaManager_->currentCity());
    // Starting from "-1" lets every city be added with a comma in front: cities 12 and 40 give
    // "-1,12,40", and a district without cities still gives "-1".
    std::string filter = "-1";
    for (int city : megaManager_->districtCityIds()) filter += "," + std::to_string(city);
    return filter;
}

// Handles a click on the calculator page. The three tables are searched first, for staffing, wages
// and switches, and a match returns at once; the remaining buttons each open one action panel and
// set its texts, bars and lists. What the player then does inside the panel arrives in
// calculatorPanelEvent.
void OfficeScreen::calculatorButtonClicked(const std::string& w) {
    // calcVehicles_ is shared by all the vehicle lists of the page. It is emptied on each click,
    // and the panels with a list fill it again below.
    calcVehicles_.clear();
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        for (const Fill& f : kFills)
            if (w == f.button) {
                officeData_.quickFill(0, f.division);
                updateBottomPanel();
                s_.playSound("Success");
                // The job type box follows the division just staffed. The button for all divisions
                // has no entry of its own and leaves the box as it is.
                if (f.comboItem >= 0) need<gui::ComboBox>(sh, "Combo_HR_Select_Job_Type").selectItem(f.comboItem);
                return;
            }
        for (const Wage& g : kWages)
            if (w == g.button) {
                // The division is remembered here because the adjustment arrives later as an event
                // of its own, and massWageAdjust reads it then.
                wageAdjustDivision_ = g.division;
                need(sh, "Panel_HR_WagePercent").show();
                place(need<gui::Window>(sh, "Window_HR"));
                setLabel("Label_HR_MassWageAdjust", s_.getWord(g.heading), 16, false);
                setLabel("Label_HR_MassWageAdverage", s_.formatWord(g.average, officeData_.averageWages(g.averageCode)), 12,
                         false);
                // The middle of the bar stands for no change.
                need<gui::ScrollBar>(sh, "HScrollBar_HR_MassAdjust").setPercentage(0.5f);
                s_.fitTextToWidget(&need(sh, "Panel_HR_WagePercent"));
                return;
            }
        for (const Switch& sw : kSwitches)
            if (w == sw.box) {
                // The box holds its new state by now, so what is read here is what gets saved.
                const bool on = need<gui::CheckBox>(sh, sw.box).getChecked();
                officeData_.saveAutos(sw.code, on);
                // The lobby lock also needs the share to hold, so the present position of the
                // budget bar is passed along with it.
                if (sw.code == 2)
                    officeData_.lobbyLockPercent(need<gui::ScrollBar>(sh, "HScrollBar_Lobbyist_Budget").getPercentage());
                if (sw.code == 4) {
                    for (const char* c : kShippingControls) need(sh, c).setVisible(!on);
                    if (on) {
                        // Automatic production brings automatic hiring and wages with it: both
                        // boxes are ticked and then hidden, so the player cannot clear them while
                        // it runs. Switching it off shows them again, and nothing here removes
                        // their ticks.
                        need<gui::CheckBox>(sh, "CheckBox_Calc_AutoHire").setChecked(true);
                        need<gui::CheckBox>(sh, "CheckBox_Calc_AutoWage").setChecked(true);
                    } else {
                        // These labels are not among kShippingControls: switching on leaves them
                        // as they are, and switching off makes sure they are visible.
                        for (const char* c : {"Label_MM_BranchSelected_ShippingDistance", "Label_MM_BranchSelected_ShippingLocked",
                                              "Label_MM_BranchSelected_DistrictLocked"})
                            need(sh, c).show();
                    }
                    for (const char* c : {"CheckBox_Calc_AutoHire", "CheckBox_Calc_AutoWage", "Label_Calc_AutoHire",
                                          "Label_Calc_AutoWage"})
                        need(sh, c).setVisible(!on);
                }
                return;
            }
        // An empty list still has page 1, and 85 entries have 3 pages.
        auto pages = [](std::size_t entries) { return static_cast<int>(entries / kRowsPerPage + 1); };
        // A label whose size ignores the player's font offset.
        auto fixedLabel = [&](const char* name, int word) {
            need<gui::TextUser>(sh, name).setText(s_.getWord(word), s_.getFontName(1, 12, true), gui::ColourValue::White);
        };
        if (w == "Button_Calc_Wage_All") {
            showCalcPanel("Panel_Calc_WageAll");
            setLabel("Label_Calc_WageAll_Header", s_.getWord(282), 16, false);
            setLabel("Label_Calc_WageAll_Average", s_.formatWord(10977, officeData_.averageWages(6)), 12, false);
            need<gui::ScrollBar>(sh, "HScrollBar_Calc_WageAll_MassAdjust").setPercentage(0.5f);
            setLabel("Label_Calc_WageAll_MassWageDecrease", s_.getWord(10979), 12, false);
            setLabel("Label_Calc_WageAll_MassWageIncrease", s_.getWord(1026), 12, false);
            s_.fitTextToWidget(&need(sh, "Panel_Calc_WageAll"));
        } else if (w == "Button_Calc_Branch_StopSelling") {
            showCalcPanel("Panel_Calc_StopSelling");
            setLabel("Label_Calc_StopSelling_Header", s_.getWord(10961), 16, false);
            setLabel("Label_Calc_StopSelling_About", s_.getWord(10960), 12, false);
            // The vehicles must be loaded before the page count is taken and the page drawn, since
            // both read calcVehicles_. The page goes back to 1 because the last visit may have
            // ended on one that no longer exists.
            calcVehicles_ = officeData_.vehiclesInDistribution();
            stopSelling_.count = pages(calcVehicles_.size());
            stopSelling_.page = 1;
            showPage(stopSelling_);
            s_.fitTextToWidget(&need(sh, "Panel_Calc_StopSelling"));
        } else if (w == "Button_Calc_Branch_ModCarPrice") {
            need<gui::List>(sh, "List_CarPrice_ActiveVehicles").clearItems();
            showCalcPanel("Panel_Calc_CarPrice");
            setLabel("Label_Calc_CarPrice_Header", s_.getWord(10958), 16, false);
            fixedLabel("Label_Calc_CarPrice_About", 10957);
            fixedLabel("Label_Calc_CarPrice_MassDecrease", 10979);
            fixedLabel("Label_Calc_CarPrice_MassIncrease", 1026);
            setLabel("Label_Calc_CarPrice_AdjustmentFlat", s_.getWord(10951), 12, false);
            setLabel("Label_Calc_CarPrice_FlatDecrease", s_.getWord(10949), 12, false);
            setLabel("Label_Calc_CarPrice_FlatIncrease", s_.getWord(10950), 12, false);
            fixedLabel("Label_CarPrice_UseSelectedCityOrDistrict", 10947);
            need<gui::ScrollBar>(sh, "HScrollBar_Calc_CarPrice_MassAdjust").setPercentage(0.5f);
            calcVehicles_ = officeData_.vehiclesInDistribution();
            // The first row stands for every vehicle and carries the id -1, which the price
            // buttons test for. It goes in before the pages are counted, as it takes up a row.
            calcVehicles_.insert(calcVehicles_.begin(), VehicleListEntry{-1, s_.getWord(3590)});
            carPrice_.count = pages(calcVehicles_.size());
            carPrice_.page = 1;
            showPage(carPrice_);
            s_.fitTextToWidget(&need(sh, "Panel_Calc_CarPrice"));
        } else if (w == "Button_Calc_Branch_AdjustRacingBudget") {
            showCalcPanel("Panel_Calc_AdjustRacing");
            setLabel("Label_Calc_AdjustRacing_Header", s_.getWord(10940), 12, false);
            setLabel("Label_Calc_AdjustRacing_About", s_.getWord(10939), 12, false);
            need<gui::ScrollBar>(sh, "HScrollBar_Calc_AdjustRacing_Adjust").setPercentage(0.5f);
            setLabel("Label_Calc_AdjustRacing_Decrease", s_.getWord(10979), 12, false);
            setLabel("Label_Calc_AdjustRacing_Increase", s_.getWord(1026), 12, false);
            s_.fitTextToWidget(&need(sh, "Panel_Calc_AdjustRacing"));
        } else if (w == "Button_Calc_Branch_IdleRacing") {
            showCalcPanel("Panel_Calc_IdleRacing");
            setLabel("Label_Calc_IdleRacing_Header", s_.getWord(10941), 12, false);
            setLabel("Label_Calc_IdleRacing_About", s_.getWord(10935), 12, false);
            s_.fitTextToWidget(&need(sh, "Panel_Calc_IdleRacing"));
        } else if (w == "Button_Calc_Branch_ReplaceModel") {
            need<gui::List>(sh, "List_ReplaceModel_What").clearItems();
            need<gui::List>(sh, "List_ReplaceModel_Where").clearItems();
            // Both replacement lists show this one set of vehicles, each with a page of its own.
            // The list of replacements is drawn from the back, and carIdOf later searches it the
            // same way.
            calcVehicles_ = officeData_.vehiclesInProductionOrDistribution();
            showCalcPanel("Panel_Calc_ReplaceModel");
            replaceWhat_.count = replaceWhere_.count = pages(calcVehicles_.size());
            replaceWhat_.page = replaceWhere_.page = 1;
            showPage(replaceWhere_, true);
            showPage(replaceWhat_);
            setLabel("Label_Calc_ReplaceModel_Header", s_.getWord(2672), 16, false);
            setLabel("Label_Calc_ReplaceModel_About", s_.getWord(10946), 12, false);
            setLabel("Label_Calc_ReplaceModel_What", s_.getWord(10945), 12, false);
            setLabel("Label_Calc_ReplaceModel_Where", s_.getWord(10944), 12, false);
            s_.fitTextToWidget(&need(sh, "Panel_Calc_ReplaceModel"));
        } else if (w == "Button_Misc_FactRetool") {
            showCalcPanel("Panel_Calc_ReconditionEverything");
            setLabel("Label_Calc_ReconditionEverything_Header", s_.getWord(10969), 16, false);
            setLabel("Label_Calc_ReconditionEverything_About",
                     s_.formatWord(10968, addThousandsSeparators(std::to_string(officeData_.retoolTotalCost()))), 16, false);
            s_.fitTextToWidget(&need(sh, "Panel_Calc_ReconditionEverything"));
        } else if (w == "Button_Misc_ManageOutsourced") {
            showCalcPanel("Panel_Calc_ManageOutsourced");
            auto& models = need<gui::List>(sh, "List_Contract_Manage_Models");
            auto& type = need<gui::ComboBox>(sh, "Combo_Contract_Manage_Type");
            // Picks the contract types 0, 1, 2 and 3 in turn and stops at the first that puts a
            // model in the list. It relies on the selection filling the models list before
            // selectItem returns.
            for (int i = -1; models.getNumberOfItems() == 0 && i < 3;) type.selectItem(++i);
            // None of the four types has a model, so the panel opened above is closed again and
            // the player gets a message.
            if (models.getNumberOfItems() == 0) {
                showMessage(s_.getWord(2950), s_.getWord(3549));
                s_.playSound("Error");
                need(sh, "Panel_Calc_ManageOutsourced").hide();
            }
            s_.fitTextToWidget(&need(sh, "Panel_Calc_ManageOutsourced"));
        } else if (w == "Button_Misc_IdleFactories") {
            showCalcPanel("Panel_Calc_IdleFactories");
            setLabel("Label_Calc_IdleFactories_Header", s_.getWord(10964), 16, false);
            setLabel("Label_Calc_IdleFactories_About", s_.getWord(10965), 12, false);
            s_.fitTextToWidget(&need(sh, "Panel_Calc_IdleFactories"));
        } else if (w == "Button_Misc_IdleBranches") {
            showCalcPanel("Panel_Calc_IdleBranches");
            setLabel("Label_Calc_IdleBranches_Header", s_.getWord(10962), 16, false);
            setLabel("Label_Calc_IdleBranches_About", s_.getWord(10963), 12, false);
            s_.fitTextToWidget(&need(sh, "Panel_Calc_IdleBranches"));
        } else if (w == "Button_Misc_EndProduction") {
            showCalcPanel("Panel_Calc_EndProduction");
            setLabel("Label_Calc_EndProduction_Header", s_.getWord(10973), 16, false);
            fixedLabel("Label_Calc_EndProduction_About", 10972);
            setLabel("Label_Calc_EndProduction_StopSelling", s_.getWord(10971), 12, false);
            common::setText(s_, need(sh, "Label_Calc_EndProduction_Notification"), s_.getWord(1827), 12,
                          gui::ColourValue(1, 1, 0, 1));
            // Each opening clears the box. The end-production action opens this panel again to
            // refresh it and puts the tick back itself.
            need<gui::CheckBox>(sh, "CheckBox_Calc_EndProduction_StopSelling").setChecked(false);
            calcVehicles_ = officeData_.vehiclesInProduction();
            endProduction_.count = pages(calcVehicles_.size());
            endProduction_.page = 1;
            showPage(endProduction_);
            s_.fitTextToWidget(&need(sh, "Panel_Calc_EndProduction"));
        } else if (w == "Button_AutoWage_Adjustment") {
            showCalcPanel("Panel_Calc_AutoWageMargin");
            setLabel("Label_Calc_AutoWageMargin_Header", s_.getWord(10976), 16, false);
            setLabel("Label_Calc_AutoWageMargin_About", s_.getWord(10975), 12, false);
            // Turns the stored margin back into a bar position, with 0.9 at the start and 1.2 at
            // the end: 1.05 gives 0.5. It must stay the inverse of the formula in
            // calculatorPanelEvent.
            need<gui::ScrollBar>(sh, "HScrollBar_Calc_AutoWageMargin_MassAdjust")
                .setPercentage((officeData_.autoWageMargin() - 0.9f) / 0.3f);
            setLabel("Label_Calc_AutoWageMargin_MassWageDecrease", s_.getWord(10979), 12, false);
            setLabel("Label_Calc_AutoWageMargin_MassWageIncrease", s_.getWord(1026), 12, false);
            s_.fitTextToWidget(&need(sh, "Panel_Calc_AutoWageMargin"));
        }
    });
}

// Handles the controls inside the action panels. Most actions read the selected row or a bar, call
// officeData_, and then report through a sound, a label and a line in the player's actions. A list
// action with no row selected plays the error sound and changes nothing.
void OfficeScreen::calculatorPanelEvent(const std::string& w) {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        auto bar = [&](const char* name) { return need<gui::ScrollBar>(sh, name).getPercentage(); };
        auto selected = [&](const char* list, std::string& text, int* index = nullptr) {
            // Fetches the text of the first selected row, and its row number on the shown page
            // when index is given. Callers must stop on false, as text is then left unset.
            auto sel = need<gui::List>(sh, list).getSelection();
            if (sel.empty()) {
                s_.playSound("Error");
                return false;
            }
            text = need<gui::TextUser>(*sel.front(), sel.front()->getName()).getText();
            if (index) *index = sel.front()->getIndex();
            return true;
        };
        // Closes the panel, then logs and plays "Success" in the order the action gives.
        auto done = [&](const char* panel, const std::string& log, bool soundFirst = false) {
            // No call in this method passes a null panel; the test allows an action that has
            // nothing to close.
            if (panel) need(sh, panel).hide();
            if (soundFirst) s_.playSound("Success");
            logAction(log);
            if (!soundFirst) s_.playSound("Success");
        };
        bool found = false;
        if (w == "HScrollBar_Calc_AutoWageMargin_MassAdjust") {
            // The bar's 0..1 becomes a margin of 0.90 to 1.20, shown with two decimals: the middle
            // reads 1.05.
            const float m = static_cast<float>(bar(w.c_str()) * 0.3 + 0.9);
            char text[16];
            std::snprintf(text, sizeof text, "%.2f", m);
            setLabel("Label_Calc_AutoWageMargin_Adjustment", s_.formatWord(2889, std::string(text)));
        } else if (w == "Button_Calc_AutoWageMargin_MassAdjustWage") {
            // The bar's position is doubled before it is passed, so the middle gives 1 and the end
            // 2.
            officeData_.adjustCompanyWide(11, 2 * bar("HScrollBar_Calc_AutoWageMargin_MassAdjust"));
            done("Panel_Calc_AutoWageMargin", s_.getWord(17146));
        } else if (w == "Button_Calc_ReconditionEverything_Recondition") {
            officeData_.adjustCompanyWide(9, 2.0f);
            officeData_.adjustCompanyWide(10, 2.0f);
            done("Panel_Calc_ReconditionEverything", s_.getWord(17142), true);
            // The memo is written straight to the game data, so it needs the same open test that
            // logAction makes for its line.
            if (data_.isOpen())
                data_.insertMemo(7, s_.getWord(2846), s_.getWord(2848), data_.getCurrentTurn(true), data_.getCurrentYear(true),
                                 0, "", 0, 0, true, 1);
        } else if (w == "Button_Calc_IdleFactories_Recondition" || w == "Button_Calc_IdleBranches_Recondition") {
            const bool factories = w == "Button_Calc_IdleFactories_Recondition";
            officeData_.idleTool(0, factories ? 0 : 1);
            // The branches' line is the stop-selling one without a vehicle.
            done(factories ? "Panel_Calc_IdleFactories" : "Panel_Calc_IdleBranches",
                 factories ? s_.getWord(17141) : s_.formatWord(17140, std::string()), true);
        } else if (w == "Button_Calc_EndProduction_End") {
            std::string text;
            int position = 0;
            if (!selected("List_EndProduction_ActiveVehicles", text, &position)) return;
            const int carId = carIdOf(text, false, found);
            // The id was looked up just before, because the refresh further down empties and
            // refills calcVehicles_.
            officeData_.checkComponentAndRemove(1, carId, 0, false);
            const bool stopSelling = need<gui::CheckBox>(sh, "CheckBox_Calc_EndProduction_StopSelling").getChecked();
            if (stopSelling) {
                // Kind 2 with no amount, no factor and an empty city filter is the same call the
                // stop-selling panel makes for its vehicle.
                officeData_.changeCarPriceEverywhere(0, 0, 0.0f, 2, std::to_string(carId), text, "");
                logAction(s_.formatWord(17144, text));
            } else {
                logAction(s_.formatWord(17143, text));
            }
            s_.playSound("Success");
            // Pressing the panel's own button refreshes it: the list is loaded again, the page
            // returns to 1 and the stop-selling box is cleared. The text, the row number and the
            // box were therefore read before this point.
            common::pressButton(sh, "Button_Misc_EndProduction");
            // The vehicle that followed the ended one is picked, with up to four rows below it in view.
            auto& list = need<gui::List>(sh, "List_EndProduction_ActiveVehicles");
            const int n = static_cast<int>(list.getNumberOfItems());
            if (n > 0) {
                // The ended vehicle's row number now holds its follower. If that row was the last
                // or is gone, the last row is taken: with 9 rows left, position 3 selects 3 and
                // position 9 selects 8.
                list.selectItem(n > position + 1 ? position : n - 1);
                int shown = -1;
                // Looks for the farthest row, at most four below, that still exists: with 10 rows
                // and position 7, rows 11 and 10 are out and row 9 is scrolled to.
                for (int below = 4; below >= 0 && shown < 0; --below)
                    if (position + below < n) shown = position + below;
                list.scrollItemIntoView(shown >= 0 ? shown : n - 1);
            }
            // The refresh cleared the box, so it is ticked again and the player can end the next
            // vehicle the same way.
            if (stopSelling) need<gui::CheckBox>(sh, "CheckBox_Calc_EndProduction_StopSelling").setChecked(true);
        } else if (w == "Button_Calc_StopSelling") {
            std::string text;
            if (!selected("List_StopSelling_ActiveVehicles", text)) return;
            const int carId = carIdOf(text, false, found);
            officeData_.changeCarPriceEverywhere(0, 0, 0.0f, 2, std::to_string(carId), text, "");
            // The list is refreshed before the label is shown, because an event from that list
            // hides the label.
            common::pressButton(sh, "Button_Calc_Branch_StopSelling");
            need(sh, "Label_StopSelling_ActionComplete").show();
            s_.playSound("Success");
            logAction(s_.formatWord(17140, text));
        } else if (w == "List_StopSelling_ActiveVehicles") {
            need(sh, "Label_StopSelling_ActionComplete").hide();
        } else if (w == "Button_Calc_ScrapEm") {
            std::string text;
            if (!selected("List_StopSelling_ActiveVehicles", text)) return;
            // Scrapping leaves the list as it is, so the vehicle stays selected and the list needs
            // no refresh.
            officeData_.scrapAllCarStock(carIdOf(text, false, found), 0);
            need(sh, "Label_StopSelling_ActionComplete").show();
            s_.playSound("Success");
            logAction(s_.formatWord(5002, text));
        } else if (w == "HScrollBar_Calc_CarPrice_MassAdjust") {
            const float p = bar(w.c_str());
            // The percentage is cut towards zero: 0.75 gives 50, 0.25 gives -50, and 0.502 gives 0
            // but still takes the increase wording. The exact middle has a text of its own.
            const int q = static_cast<int>((p * 2 - 1) * 100);
            setLabel("Label_Calc_CarPrice_Adjustment",
                     p > 0.5f ? s_.formatWord(10955, q) : p < 0.5f ? s_.formatWord(10954, q) : s_.getWord(10953));
        } else if (w == "TextBox_Calc_CarPrice_FlatIncrease") {
            // An entry in one box empties the other, so a flat change has a single direction.
            need<gui::TextBox>(sh, "TextBox_Calc_CarPrice_FlatDecrease").setText("");
        } else if (w == "TextBox_Calc_CarPrice_FlatDecrease") {
            need<gui::TextBox>(sh, "TextBox_Calc_CarPrice_FlatIncrease").setText("");
        } else if (w == "List_CarPrice_ActiveVehicles") {
            // Selecting a vehicle brings back the heading that the green confirmation of the last
            // price change had replaced.
            setLabel("Label_Calc_CarPrice_AdjustmentFlat", s_.getWord(10951));
        } else if (w == "Button_Calc_CarPrice" || w == "Button_Calc_CarPrice_Flat") {
            std::string text;
            if (!selected("List_CarPrice_ActiveVehicles", text)) return;
            const bool flat = w == "Button_Calc_CarPrice_Flat";
            int amount = 0;
            // The bar doubled is the price factor: 0.75 gives 1.5, which the label shows as 50
            // percent.
            float factor = 2 * bar("HScrollBar_Calc_CarPrice_MassAdjust");
            if (flat) {
                // The increase box when it holds text, else the decrease box, read by its leading
                // digits (none: 0). An amount past a 32-bit integer cannot be added and is refused.
                const std::string up = need<gui::TextBox>(sh, "TextBox_Calc_CarPrice_FlatIncrease").getText();
                const std::string typed = !up.empty() ? up : need<gui::TextBox>(sh, "TextBox_Calc_CarPrice_FlatDecrease").getText();
                std::int64_t value = 0;
                // The refusal comes before any price is touched, so a number that is too large
                // changes nothing.
                if (!leadingWholeNumber(typed, kMaxFlatPriceChange, value)) return showWarning(31202);
                // An empty increase box means the number came from the decrease box and counts as
                // negative: 200 typed there gives -200. With both boxes empty the amount is 0.
                amount = static_cast<int>(up.empty() ? -value : value);
                factor = static_cast<float>(amount);
            }
            // Kind 3 is the flat change and kind 4 the change by factor.
            const int kind = flat ? 3 : 4;
            const int carId = carIdOf(text, false, found);
            // The filter is read once, so every vehicle of a change for all is changed in the same
            // cities.
            const std::string filter = cityFilter();
            // The row for every vehicle was chosen. The change runs over the whole of
            // calcVehicles_, including vehicles on pages that are not shown.
            if (carId == -1) {
                for (const VehicleListEntry& e : calcVehicles_)
                    officeData_.changeCarPriceEverywhere(0, amount, factor, kind, std::to_string(e.carId), text, filter);
            } else {
                officeData_.changeCarPriceEverywhere(0, amount, factor, kind, std::to_string(carId), text, filter);
            }
            common::setFittedText(s_, need(sh, "Label_Calc_CarPrice_AdjustmentFlat"), s_.getWord(8064), 12,
                                gui::ColourValue::Green);
            s_.playSound("Success");
            logAction(s_.formatWord(17138, text));
        } else if (w == "List_ReplaceModel_What" || w == "List_ReplaceModel_Where") {
            // A new choice in either list takes back the completed message and shows the notice
            // again.
            need(sh, "Label_ReplaceModelComplete").hide();
            need(sh, "Label_ReplaceModel_Notification").show();
        } else if (w == "Button_ReplaceModel_DoIt") {
            std::string what, where;
            // The second list is not looked at when the first has no selection, so the error sound
            // plays once.
            if (!selected("List_ReplaceModel_What", what) || !selected("List_ReplaceModel_Where", where)) return;
            const std::string oldId = std::to_string(carIdOf(what, false, found));
            // The search runs from the back, as the list of replacements is drawn, so of two equal
            // texts both meet the same one first.
            const int newId = carIdOf(where, true, found);
            // A replacement that is not found is passed on as an empty text, not as the id 0.
            const std::string newIdText = found ? std::to_string(newId) : std::string();
            // A vehicle still waiting for a refit or replacement cannot be replaced again. These
            // are the rows showPage draws in light red; they can be selected but are turned down
            // here.
            if (officeData_.checkRefitDelay(oldId)) {
                showMessage(s_.getWord(12515), s_.getWord(14783));
                s_.fitTextToWidget(&need(sh, "Win_Design_Error"));
                s_.playSound("Error");
                return;
            }
            officeData_.distributeCarToAllBranches(0, oldId, what, newIdText);
            need(sh, "Label_ReplaceModelComplete").show();
            need(sh, "Label_ReplaceModel_Notification").hide();
            logAction(s_.formatWord(17137, what, where));
            s_.playSound("Success");
        } else if (w == "HScrollBar_Calc_AdjustRacing_Adjust") {
            const float p = bar(w.c_str());
            // The same scale as the price bar: 0.75 gives 50 and 0.25 gives -50, cut towards zero.
            const int r = static_cast<int>((p - 0.5) * 200);
            setLabel("Label_Calc_AdjustRacing_Adjustment",
                     p > 0.5f ? s_.formatWord(10938, r) : p < 0.5f ? s_.formatWord(10937, r) : s_.getWord(10936));
        } else if (w == "Button_Calc_AdjustRacing_Adjust") {
            // Code 0 scales the budgets by the doubled bar, so 0.75 gives the 1.5 that matches the
            // 50 on the label. The idle button uses code 1 with 0 and reads no bar.
            officeData_.megaMenuRacingChanges(0, 2 * bar("HScrollBar_Calc_AdjustRacing_Adjust"));
            done("Panel_Calc_AdjustRacing", s_.getWord(17136));
        } else if (w == "Button_Calc_IdleRacing_Idle") {
            officeData_.megaMenuRacingChanges(1, 0.0f);
            done("Panel_Calc_IdleRacing", s_.getWord(17135));
        } else if (w == "Combo_Contract_Manage_Type" || w == "List_Contract_Manage_Models" ||
                   w == "TextBox_Contract_Manage_OrderMore" || w == "Button_Contract_Manage_OrderMore" ||
                   w == "Button_Contract_Manage_TerminateContract" || w == "Button_Contract_Manage_Status_Info") {
            // The panel for outsourced contracts has its own handler. The type box must reach it,
            // since opening the panel selects types and then counts the models listed.
            outsourcedPanelEvent(w);
        }
    });
}

// The mass wage adjustment of the HR window and the calculator, for the staff kind the
// calculator's wage button chose.
void OfficeScreen::massWageAdjust(const std::string& widget) {
    // The division is the one stored by the last wage button, whichever window the bar belongs to.
    // Nothing happens while people_ is not set.
    if (people_) people_->massWageAdjustChanged(widget, wageAdjustDivision_);
}

}  // namespace office
