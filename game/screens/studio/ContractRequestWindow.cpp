/*
 * Runs bidding on supply and fleet requests. A kind button or a filter combo queries into
 * requests_, fillRequestList colours the rows and selects the first, and the selection handler
 * copies that request into selected_ and refills parts_ with designs of its kind. Picking a design
 * row copies it into selectedDesign_ and selectedId_, which the bid controls, the requirement
 * table and a submitted bid read. Because qualifies judges against selected_, that must be set
 * before it is called. After a bid or a withdrawal both lists are rebuilt so that their colours
 * follow.
 */
#include "screens/studio/ContractRequestWindow.h"

#include <algorithm>

#include "app/GuiTextFitting.h"
#include "core/WordFormat.h"
#include "base/TextConversion.h"
#include "gui/ComboBox.h"
#include "gui/List.h"
#include "gui/Root.h"
#include "gui/ScrollBar.h"
#include "gui/TextBox.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "screens/common/SheetAccess.h"
#include "screens/common/ScreenInputRules.h"
#include "screens/common/SheetAccess.h"
#include "screens/contracts/ContractRules.h"
#include "screens/studio/ContractEngineSearch.h"
#include "screens/studio/NameFilters.h"
#include "screens/studio/StudioServices.h"
#include "screens/studio/StudioSheet.h"

namespace studio {

namespace {

// The page size enters three sums that must agree: which designs a page shows, how a row maps back
// to parts_, and how many pages there are.
constexpr int kDesignsPerPage = 20;
// A request row takes the bid colour first, then green if some design can meet it, then
// kNoDesignColour. A design row is judged first, so the bid colour needs a design that still
// qualifies; the two miss colours separate vehicles from components.
const gui::ColourValue kBidColour(0.7f, 0.7f, 1.0f, 1.0f);
const gui::ColourValue kNoDesignColour(1.0f, 0.7f, 0.7f, 1.0f);
const gui::ColourValue kVehicleMissColour(0.8f, 0.6f, 0.6f, 1.0f);
const gui::ColourValue kMissColour(0.95f, 0.75f, 0.75f, 1.0f);
// The largest unit price a bid takes.
constexpr std::int64_t kLargestBid = 2147483647;

const char* const kWindow = "Win_ContractRequest";
const char* const kKindButtons[] = {"Button_FleetContract_Auto", "Button_FleetContract_Engine",
                                    "Button_FleetContract_Chassis", "Button_FleetContract_GearBox"};
// Shown with requests, hidden in the no-contracts state.
const char* const kRequestWidgets[] = {"Panel_ContractRequest_Requirements", "Game_Design_ContractRequest_Values",
                                       "Panel_ContractRequest_Offer",        "List_ContractRequest_Requests",
                                       "Label_ContractRequest_CR_Header",    "Label_ContractRequest_Values_Header"};
// The window's captions (group 14's table gives them their words).
const char* const kCaptions[] = {
    "Label_ContractRequest_CR_Header",     "Label_ContractRequest_Values_Header", "Label_ContractRequest_Offer_Header",
    "Label_ContractRequest_Bid_Header",    "Label_ContractRequest_CatHeader",     "Label_ContractRequest_ReqValHeader",
    "Label_ContractRequest_YourValHeader", "Button_ContractRequest_SubmitBid",    "Button_ContractRequest_AssistedDesign",
    "Button_ContractRequest_CancelBid",
};
constexpr int kNoContractsWord = 3533;
constexpr int kTutorialOfferWord = 8981;

// Turns a combo's shown text back into its index by comparing it with the words the combo was
// filled with. The first match wins: text equal to the word of words[3] gives 3, unless an earlier
// entry reads the same.
int codeOf(const std::string& text, const int* words, int count, StudioServices& s) {
    for (int i = 0; i < count; ++i)
        if (text == s.getWord(words[i])) return i;
    // Text that matches nothing, such as that of a combo with no entry chosen, counts as entry 0,
    // so the query still gets a code in range.
    return 0;
}

// Passes on the clicked widget's name, which lets several buttons share one method that branches
// on it. The callback is copied into the handler and so outlives this call; an event without a
// widget gives an empty name, which the branching methods ignore.
void onClick(gui::Widget& w, std::function<void(const std::string&)> f) {
    w.addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK,
                            [f](const gui::EventArgs& a) { guiGuarded([&] { f(a.widget ? a.widget->getName() : ""); }); });
}

}  // namespace

// Stores references and looks up no widget: the sheet is fetched from the screen at each use, so
// construction may come before the sheet exists, while bind may not.
ContractRequestWindow::ContractRequestWindow(StudioServices& services, contracts::ContractRequestsData& data,
                                             StudioScreen& screen)
    : s_(services), d_(data), screen_(screen) {}

void ContractRequestWindow::bind() {
    gui::Sheet& sh = sheet();
    requests_.clear();
    parts_.clear();
    selected_ = ContractListItem();
    selectedId_ = -1;
    // The page count starts at 1 rather than 0, so the clamp in the paging handler keeps page 1
    // even before a list was filled.
    partKind_ = 0, page_ = pageCount_ = 1;
    tutorialOffered_ = false;
    for (const char* b : kKindButtons) onClick(need(sh, b), [this](const std::string& n) { openContractRequestWindow(n); });
    gui::Window& window = need<gui::Window>(sh, kWindow);
    for (const char* b : {"Button_ContractRequest_SubmitBid", "Button_ContractRequest_CancelBid"})
        onClick(need(window, b), [this](const std::string& n) { submitOrCancelContractBid(n); });
    onClick(need(window, "Button_ContractRequest_AssistedDesign"),
            [this](const std::string&) { startAssistedEngineForContract(); });
    for (const char* b : {"Button_List_ContractRequest_Part_PageLeft", "Button_List_ContractRequest_Part_PageRight"})
        onClick(need(sh, b), [this](const std::string& n) { pageContractRequestPartList(n); });
    auto& requests = need<gui::List>(sh, "List_ContractRequest_Requests");
    requests.addKindEventHandler(gui::KIND_EVENT_CHANGED,
                                 [this](const gui::EventArgs&) { guiGuarded([&] { selectContractRequest(); }); });
    requests.setUnselectable(true);
    need<gui::List>(sh, "List_ContractRequest_Part")
        .addKindEventHandler(gui::KIND_EVENT_CHANGED,
                             [this](const gui::EventArgs&) { guiGuarded([&] { showSelectedPartBid(); }); });
    setText(s_, need(sh, "Label_Win_ContractRequest_Cats"), s_.getWord(3482));
}

void ContractRequestWindow::bindFilters() {
    gui::Sheet& sh = sheet();
    const std::string font = s_.getFontName(1, 12);
    // Entry order matters here. codeOf returns positions in these same word arrays and
    // openContractRequestWindow selects entries by category number, so combo, array and query
    // codes share one numbering.
    const std::pair<const char*, std::vector<int>> combos[] = {
        {"Combo_ContractRequest_Type",
         {std::begin(contracts::kContractFleetWords), std::end(contracts::kContractFleetWords)}},
        {"Combo_ContractRequest_Cats",
         {std::begin(contracts::kContractCategoryWords), std::end(contracts::kContractCategoryWords)}},
    };
    for (const auto& [name, words] : combos) {
        gui::ComboBox& combo = need<gui::ComboBox>(sh, name);
        combo.clearItems();
        for (int word : words)
            combo.createTextItem(s_.getWord(word), font, common::boxTextColour(combo))
                ->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_WHEEL, scrollListByWheel);
        // Attached once the entries are in, so that filling the combo does not start filter runs.
        combo.addKindEventHandler(gui::KIND_EVENT_CHANGED,
                                  [this](const gui::EventArgs&) { guiGuarded([&] { filterContractRequests(); }); });
    }
}

// Judges the design against selected_, not against a request passed in, so callers set selected_
// first. A racing request may add a size limit; -1 is passed when there is none. The fuel type is
// looked up for vehicles (kind 1) alone.
bool ContractRequestWindow::qualifies(const contracts::ContractDesign& d) {
    int limit = -1;
    const bool racing = d_.racingSizeLimit(selected_.IndexID, limit);
    const int kind = contracts::contractPartKind(selected_.RequestType);
    return contracts::designMeetsRequest(selected_, d, kind, racing ? limit : -1,
                                         kind == 1 ? d_.vehicleFuelType(d.id) : std::string(), true, true);
}

void ContractRequestWindow::showWindow() {
    gui::Sheet& sh = sheet();
    screen_.initWindowGroup(14);
    // The qualifier is needed: inside this class the plain name finds the member without
    // parameters, and the call would not compile.
    studio::showWindow(need(sh, kWindow), !s_.customLayouts().rnd);
}

// Switches between two exclusive states, the request widgets or the no-contracts notice. With
// requests found it writes no text; selectContractRequest fills the labels when a row is chosen.
void ContractRequestWindow::showRequestWidgets(bool found) {
    gui::Sheet& sh = sheet();
    for (const char* w : kRequestWidgets) need(sh, w).setVisible(found);
    gui::Widget& none = need(sh, "Label_ContractRequest_NoContracts");
    none.setVisible(!found);
    if (!found) {
        setText(s_, need(sh, "Label_ContractRequest_Requirements"), "");
        // The verdict sits on the window itself, beside the notice: it must not speak for a
        // request that is no longer listed.
        setText(s_, need(sh, "Label_ContractRequest_Warning"), "");
        setText(s_, none, s_.getWord(kNoContractsWord));
        s_.fitTextToWidget(&none);
    }
}

// The button's name sets the first category to try: 1 for vehicles, 2 for engines, 5 for chassis,
// 6 for gearboxes. An unknown name returns before anything is changed.
void ContractRequestWindow::openContractRequestWindow(const std::string& button) {
    gui::Sheet& sh = sheet();
    int category = 0;
    if (button == "Button_FleetContract_Auto") category = 1;
    else if (button == "Button_FleetContract_Engine") category = 2;
    else if (button == "Button_FleetContract_Chassis") category = 5;
    else if (button == "Button_FleetContract_GearBox") category = 6;
    else return;
    requests_.clear();
    need(sh, "FleetContractPanel").hide();
    // Each selection runs the filter as a player's would; the window is filled below from the
    // kind's own query whatever those runs showed.
    auto& catsBox = need<gui::ComboBox>(sh, "Combo_ContractRequest_Cats");
    need<gui::ComboBox>(sh, "Combo_ContractRequest_Type").selectItem(0);
    catsBox.selectItem(0);
    // Kept in a local because each combo selection runs the filter, which overwrites requests_.
    // The loop below moves on for engines alone: starting at 2, it tries 3 and then 4 while the
    // result is empty, and ends on 4 if none has requests.
    std::vector<ContractListItem> kindRequests = d_.contractRequests(0, category);
    // The first engine class with requests wins.
    while (category >= 2 && category < 4 && kindRequests.empty()) kindRequests = d_.contractRequests(0, ++category);
    catsBox.selectItem(category);
    // Has to follow the last combo selection, or that selection's filter run would replace these
    // requests.
    requests_ = std::move(kindRequests);
    gui::Widget& cats = need(sh, "Label_Win_ContractRequest_Cats");
    setText(s_, cats, s_.getWord(3482));
    s_.fitTextToWidget(&cats);
    showWindow();
    const bool found = !requests_.empty();
    showRequestWidgets(found);
    if (!found) return;
    fillRequestList();
    // The offer is tried at each opening with requests, and the old flag is joined in last, so a
    // refused second offer does not erase one made earlier in the visit.
    tutorialOffered_ = screen_.offerTutorial("Contracts1", kTutorialOfferWord, &StudioScreen::TutorialChains::contractsRunning,
                                             &StudioScreen::TutorialChains::contractsOffered) ||
                       tutorialOffered_;
}

void ContractRequestWindow::filterContractRequests() {
    gui::Sheet& sh = sheet();
    // The counts 4 and 7 are the lengths of the word arrays as codeOf reads them; an array that
    // shrinks or grows needs its count changed too.
    const int fleet = codeOf(need<gui::TextUser>(sh, "Combo_ContractRequest_Type").getText(),
                             contracts::kContractFleetWords, 4, s_);
    const int category = codeOf(need<gui::TextUser>(sh, "Combo_ContractRequest_Cats").getText(),
                                contracts::kContractCategoryWords, 7, s_);
    requests_ = d_.contractRequests(fleet, category);
    const bool found = !requests_.empty();
    showRequestWidgets(found);
    if (!found) {
        // The hidden list is emptied as well, so no row is left pointing into the requests just
        // replaced. The window is neither opened nor closed on this path.
        need<gui::List>(sh, "List_ContractRequest_Requests").clearItems();
        return;
    }
    showWindow();
    fillRequestList();
}

// Colouring a request means judging designs against it until one qualifies, so selected_ serves as
// the working request during the loop. It ends up holding the last request; selecting the first
// row at the end puts the shown one back through selectContractRequest.
bool ContractRequestWindow::fillRequestList() {
    gui::Sheet& sh = sheet();
    auto& list = need<gui::List>(sh, "List_ContractRequest_Requests");
    list.clearItems();
    // Each kind's designs are read once for every request's colour.
    std::vector<contracts::ContractDesign> designs[8];
    bool loaded[8] = {};
    const std::string font = s_.getFontName(1, 12);
    s_.pumpWindowMessage();
    for (const ContractListItem& r : requests_) {
        selected_ = r;
        const int kind = contracts::contractPartKind(r.RequestType);
        // The flag is kept apart from the list so that a kind with no designs is not queried again
        // for each request. Kind 0 loads nothing, and its empty list leaves the request without a
        // qualifying design.
        if (kind && !loaded[kind]) designs[kind] = d_.contractDesigns(kind), loaded[kind] = true;
        const std::string vehicleType = kind == 1 ? d_.carTypeName(r.VehicleType) : std::string();
        bool anyQualifies = false;
        for (const contracts::ContractDesign& d : designs[kind]) {
            // Designs still in development do not turn a request green, although the design list
            // of a selected request does include them.
            if (d.inDevelopment || (kind == 1 && d.carType != vehicleType)) continue;
            // The assignment inside the condition is meant: the result is kept for the colour
            // below, and the first design that qualifies ends the search.
            if ((anyQualifies = qualifies(d))) break;
        }
        int unit = 0;
        // Passing -1 instead of a design's id asks about a bid on the request by whichever design.
        // The price it returns is not used here.
        const gui::ColourValue colour = d_.contractBid(r.IndexID, -1, unit) ? kBidColour
                                        : anyQualifies                     ? gui::ColourValue::Green
                                                                           : kNoDesignColour;
        if (auto* item = list.createTextItem({gui::TextSegment(font, colour, r.CustomerName)}))
            item->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_WHEEL, scrollListByWheel);
    }
    s_.pumpWindowMessage();
    setScrollButtonSize(list.getVScrollBar(), 19, static_cast<float>(list.getNumberOfItems()));
    updateListHorizontalScroll(&list);
    showListHorizontalScrollIfNeeded(&list);
    if (list.getNumberOfItems() == 0) return false;
    list.selectItem(0);
    return true;
}

void ContractRequestWindow::selectContractRequest() {
    gui::Sheet& sh = sheet();
    auto sel = need<gui::List>(sh, "List_ContractRequest_Requests").getSelection();
    if (sel.empty()) return;
    const int i = sel.front()->getIndex();
    // Rows stand in the order of requests_, so the row index is the position. The check covers a
    // selection event that arrives while requests_ has been cleared or replaced and the list has
    // not been refilled yet.
    if (i < 0 || static_cast<std::size_t>(i) >= requests_.size()) return;
    gui::Widget& cost = need(sh, "Label_ContractRequest_CurrentSelectedUnitCosts");
    setText(s_, cost, formatPattern(s_.getWord(3534), 3534, std::string()));
    cost.hide();
    // A copy, so the chosen request survives the next query replacing requests_.
    selected_ = requests_[static_cast<std::size_t>(i)];
    setText(s_, need(sh, "Label_ContractRequest_Requirements"), selected_.About, 12, false, true);
    // Must come before the fill, which reads page_ to decide which designs get rows.
    page_ = 1;
    fillContractRequestPartList();
    // The fill ends with the bid line hidden; a chosen request shows its first design's
    // standing bid at once.
    checkContractRequirements();
    showSelectedPartBid();
}

// parts_ receives the matching designs of all pages, while rows are created for the current page
// alone. showSelectedPartBid relies on this when it adds the page offset to a row index.
void ContractRequestWindow::fillContractRequestPartList() {
    gui::Sheet& sh = sheet();
    // Cleared first, so that a request without designs leaves nothing selected and a submit is
    // refused.
    selectedId_ = -1;
    partKind_ = contracts::contractPartKind(selected_.RequestType);
    need(sh, "Button_ContractRequest_AssistedDesign").setVisible(partKind_ == 2);
    auto& list = need<gui::List>(sh, "List_ContractRequest_Part");
    list.clearItems();
    parts_.clear();
    const std::vector<contracts::ContractDesign> designs = partKind_ ? d_.contractDesigns(partKind_)
                                                                     : std::vector<contracts::ContractDesign>();
    const std::string vehicleType = partKind_ == 1 ? d_.carTypeName(selected_.VehicleType) : std::string();
    const std::string mono = s_.getFontName(2, 12);
    // Counts matching designs from 0, in step with parts_. Page 1 shows numbers 0 to 20 and page 2
    // shows 20 to 40, so design 20 is row 20 on one and row 0 on the other; both map back to
    // parts_[20].
    int n = 0;
    for (const contracts::ContractDesign& d : designs) {
        if (partKind_ == 1 && d.carType != vehicleType) continue;
        parts_.push_back(d);
        // A page of twenty that also shows the first design of the next page.
        if ((page_ - 1) * kDesignsPerPage <= n && n <= page_ * kDesignsPerPage) {
            const bool ok = qualifies(d);
            int unit = 0;
            const gui::ColourValue colour =
                ok ? (d_.contractBid(selected_.IndexID, d.id, unit) ? kBidColour : gui::ColourValue::Green)
                   : partKind_ == 1 ? kVehicleMissColour
                                    : kMissColour;
            const std::string text = partKind_ == 1 ? std::to_string(d.yearBuilt) + " " + d.trim + " " + d.name
                                                    : s_.padTextToWidth(d.name, 30, mono);
            // A row wider than the list brings up its horizontal scroll bar, with room to spare.
            const float width = gui::Root::getSingleton().getFonts().getTextWidth(text, mono) + 20;
            if (auto* item = list.createTextItem({gui::TextSegment(mono, colour, text)}, gui::Size(width, 0)))
                item->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_WHEEL, scrollListByWheel);
        }
        ++n;
    }
    s_.pumpWindowMessage();
    updateListHorizontalScroll(&list);
    setScrollButtonSize(list.getVScrollBar(), 7, static_cast<float>(list.getNumberOfItems()));
    // Gives at least one page: no designs make 0 / 20 + 1 = 1, and 45 designs make 3.
    pageCount_ = n / kDesignsPerPage + 1;
    list.selectItem(0);
    // Called directly because an empty list has no row to select; the table then shows the
    // request's demands with no design beside them.
    checkContractRequirements();
    showSelectedPartBid();
    gui::Widget& pageLabel = need(sh, "Label_List_ContractRequest_Part_Page");
    setText(s_, pageLabel, formatPattern(s_.getWord(13812), 13812, page_, pageCount_));
    s_.fitTextToWidget(&pageLabel);
    // The standing bid of the first row shows once the player picks a row.
    need(sh, "Label_ContractRequest_CurrentSelectedUnitCosts").hide();
}

void ContractRequestWindow::showSelectedPartBid() {
    gui::Sheet& sh = sheet();
    auto sel = need<gui::List>(sh, "List_ContractRequest_Part").getSelection();
    if (sel.empty()) return;
    // Row 4 on page 3 is 4 + 2 * 20 = 44. A negative index on page 1 becomes a huge unsigned
    // number and fails the range check below.
    const std::size_t n = static_cast<std::size_t>(sel.front()->getIndex() + (page_ - 1) * kDesignsPerPage);
    if (n >= parts_.size()) return checkContractRequirements();
    selectedDesign_ = parts_[n];
    selectedId_ = selectedDesign_.id;
    int bid = 0;
    contracts::BidOffer offer = contracts::BidOffer::None;
    // A standing bid is looked for first, so it can be withdrawn even if the design no longer
    // meets the request. Without one, a qualifying design may bid, and otherwise no offer is made.
    if (d_.contractBid(selected_.IndexID, selectedId_, bid)) {
        gui::Widget& cost = need(sh, "Label_ContractRequest_CurrentSelectedUnitCosts");
        setText(s_, cost, formatPattern(s_.getWord(3534), 3534, addThousandsSeparators(intToString(bid))), 12, false,
                true);
        s_.fitTextToWidget(&cost);
        offer = contracts::BidOffer::Standing;
    } else if (qualifies(selectedDesign_)) {
        offer = contracts::BidOffer::Open;
    }
    // A unit cost below 1 means that the request fixes no price; submitting tests the same
    // condition before it reads the price box.
    contracts::showContractBidControls(need(sh, kWindow), offer, selected_.UnitCosts < 1, selectedDesign_.unitCost,
                                       s_.getFontName(1, 12));
    checkContractRequirements();
}

void ContractRequestWindow::submitOrCancelContractBid(const std::string& button) {
    gui::Sheet& sh = sheet();
    const bool cancel = button == "Button_ContractRequest_CancelBid";
    if (!cancel && button != "Button_ContractRequest_SubmitBid") return;
    // Nothing selected: nothing to bid with; a withdrawal withdraws nothing and is logged all the same.
    if (!cancel && selectedId_ < 0) {
        s_.playSound("Error");
        return;
    }
    if (cancel) {
        // A failed withdrawal leaves the bid, which the refreshed colours show.
        if (selectedId_ >= 0) d_.cancelContractBid(selected_.IndexID, selectedId_);
        d_.logPlayerAction(s_.getWord(10818));
    } else {
        // Judged again at the moment of bidding, since the row's colour dates from when the list
        // was filled.
        if (!qualifies(selectedDesign_)) {
            s_.playSound("Error");
            return;
        }
        std::int64_t bid = selected_.UnitCosts;
        if (selected_.UnitCosts < 1) {
            // The whole number the text starts with ("12.9" bids 12, ".5" nothing); a price past
            // 32 bits is refused rather than wrapped.
            bid = leadingDigits(need<gui::TextBox>(sh, "TextBox_ContractRequest_Bid").getText());
            // Compared while still 64 bits wide, before the cast to int: 3000000000 is refused
            // with a message, and 0 or an empty box just plays the error sound.
            if (bid > kLargestBid) return screen_.showError(s_.getWord(28821), true);
            if (bid < 1) {
                s_.playSound("Error");
                return;
            }
        }
        const contracts::ContractDesign& d = selectedDesign_;
        // A vehicle's cost also includes its rebadge purchases; components pass their plain unit
        // cost.
        const std::int64_t unitCost = d.unitCost + (partKind_ == 1 ? d.rebadgeBuyPrices : 0);
        if (!d_.submitContractBid(selected_, static_cast<int>(bid), selected_.SigningBonus == -1 ? 0 : selected_.SigningBonus,
                                  d, static_cast<int>(unitCost)))
            return screen_.showError(s_.getWord(28806), true);
        d_.logPlayerAction(s_.getWord(17057));
    }
    s_.playSound("Success");
    refreshAfterBid();
}

void ContractRequestWindow::refreshAfterBid() {
    gui::Sheet& sh = sheet();
    auto& parts = need<gui::List>(sh, "List_ContractRequest_Part");
    auto partSel = parts.getSelection();
    // Both row numbers are read before the list they belong to is rebuilt, because rebuilding
    // clears the selection.
    const int partRow = partSel.empty() ? 0 : partSel.front()->getIndex();
    page_ = 1;
    fillContractRequestPartList();
    auto& requests = need<gui::List>(sh, "List_ContractRequest_Requests");
    auto requestSel = requests.getSelection();
    if (requestSel.empty() || requests.getNumberOfItems() == 0) return;
    const int requestRow = requestSel.front()->getIndex();
    filterContractRequests();
    // The same request and design rows again, on page 1.
    if (static_cast<std::size_t>(requestRow) < requests.getNumberOfItems()) requests.selectItem(requestRow);
    // Comes after the request's row, since selecting a request refills the design list and returns
    // it to its first row. The bounds checks cover a list that came back shorter.
    if (static_cast<std::size_t>(partRow) < parts.getNumberOfItems()) parts.selectItem(partRow);
    // Scrolls up to four rows past the selected one, to leave some context below it. For row 7 of
    // 10 it tries 11 and 10, which do not exist, and scrolls to 9.
    for (auto [list, row] : {std::pair<gui::List*, int>{&requests, requestRow}, std::pair<gui::List*, int>{&parts, partRow}})
        for (int r = row + 4; r >= row; --r)
            if (r >= 0 && static_cast<std::size_t>(r) < list->getNumberOfItems()) {
                list->scrollChildIntoView(list->getItem(r));
                break;
            }
}

void ContractRequestWindow::pageContractRequestPartList(const std::string& button) {
    // Clamped at both ends, so a click on the last or first page refills the same page.
    if (button == "Button_List_ContractRequest_Part_PageRight") page_ = std::min(page_ + 1, pageCount_);
    else if (button == "Button_List_ContractRequest_Part_PageLeft") page_ = std::max(page_ - 1, 1);
    else return;
    fillContractRequestPartList();
}

void ContractRequestWindow::checkContractRequirements() {
    gui::Sheet& sh = sheet();
    gui::Window& window = need<gui::Window>(sh, kWindow);
    contracts::RequirementCheck c;
    c.request = selected_;
    c.kind = partKind_;
    // Points at the member copy, not into parts_, so refilling the list cannot leave it dangling.
    // Null means that no design is selected.
    c.design = selectedId_ >= 0 ? &selectedDesign_ : nullptr;
    c.studio = true;
    contracts::showContractRequirements(window, c, [this](int id) { return s_.getWord(id); }, s_.getFontName(1, 12),
                                        "", d_);
    // The window is fitted after a table of one of the four kinds only.
    static const int kKinds[] = {1, 2, 6, 7, 8, 9};
    if (std::find(std::begin(kKinds), std::end(kKinds), partKind_) != std::end(kKinds)) s_.fitTextToWidget(&window);
}

void ContractRequestWindow::startAssistedEngineForContract() {
    gui::Sheet& sh = sheet();
    if (partKind_ != 2) return;
    // The search expects its window to be open. If it is hidden, the picker button is clicked in
    // code, with the widget filled in because click handlers read the name from it; the target is
    // set after that.
    if (!need(sh, "Win_Design_Engine_Assisted").getVisible()) {
        screen_.initWindowGroup(6);
        gui::Widget& picker = need(sh, "Button_Design_Engine_DesignPicker_Assisted");
        gui::EventArgs args;
        args.widget = &picker;
        args.button = gui::MB_Left;
        picker.fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK, args);
    }
    if (ContractEngineSearch* search = screen_.contractEngineSearch()) search->setTarget(selected_);
}

void appendContractRequestWidgets(std::vector<StudioWidget>& widgets) {
    for (const char* b : kKindButtons) widgets.push_back({"", b});
    widgets.push_back({"", "FleetContractPanel"});
    for (const char* n : kRequestWidgets) widgets.push_back({kWindow, n});
    for (const char* n : contracts::kContractBidControls) widgets.push_back({kWindow, n});
    for (const char* n : kCaptions) widgets.push_back({kWindow, n});
    for (const char* n : {"Label_ContractRequest_NoContracts", "Label_ContractRequest_Requirements",
                          "List_ContractRequest_Part",
                          "Label_List_ContractRequest_Part_Page", "Button_List_ContractRequest_Part_PageLeft",
                          "Button_List_ContractRequest_Part_PageRight", "Label_ContractRequest_CurrentSelectedUnitCosts",
                          "Button_ContractRequest_AssistedDesign", "Label_ContractRequest_Warning",
                          "Combo_ContractRequest_Type", "Combo_ContractRequest_Cats", "Label_Win_ContractRequest_Cats"})
        widgets.push_back({kWindow, n});
    // Static, so the c_str() pointers handed out below stay valid after this function returns. It
    // holds three columns of 14 rows, numbered from 1.
    static const std::vector<std::string> slots = [] {
        std::vector<std::string> v;
        for (int n = 1; n <= 14; ++n)
            for (const char* l : {"Label_ContractRequest_Cat", "Label_ContractRequest_ReqVal", "Label_ContractRequest_YourVal"})
                v.push_back(l + std::to_string(n));
        return v;
    }();
    for (const std::string& n : slots) widgets.push_back({kWindow, n.c_str()});
}

}  // namespace studio
