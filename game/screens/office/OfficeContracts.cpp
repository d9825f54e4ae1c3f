// The office's contract request window: the open requests by fleet and category,
// coloured by bid and eligibility, the designs that fit the selected request twenty to a
// page, placing and withdrawing bids, and the requirement rows of the chosen design.
#include <algorithm>

#include "app/GuiTextFitting.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "gui/TextUser.h"
#include "screens/common/ScreenInputRules.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "screens/contracts/ContractRules.h"
#include "screens/office/OfficePeople.h"
#include "screens/office/OfficeScreen.h"

namespace office {

using contracts::BidOffer;
using contracts::ContractDesign;
using contracts::contractPartKind;
using contracts::designMeetsRequest;
using contracts::kContractCategoryWords;
using contracts::kContractFleetWords;
using contracts::RequirementCheck;
using contracts::showContractBidControls;
using contracts::showContractRequirements;
using common::guiGuarded;
using common::need;

namespace {

// The page size ties three places together: which designs the fill turns into rows, the page
// count, and the way a selected row is turned back into an index into contractParts_.
constexpr int kDesignsPerPage = 20;
const gui::ColourValue kBidColour(0.7f, 0.7f, 1.0f, 1.0f);
const gui::ColourValue kNoDesignColour(1.0f, 0.7f, 0.7f, 1.0f);
// The largest unit bid a bid box takes.
constexpr std::int64_t kLargestBid = 2147483647;

// Turns the shown text of a combo box back into its position in a word table, by comparing it with
// each word in the current language. Text that matches no word gives 0, the same code as the first
// word, so an unknown choice acts like the first entry.
int codeOf(const std::string& text, const int* words, int count, ScreenServices& s) {
    for (int i = 0; i < count; ++i)
        if (text == s.getWord(words[i])) return i;
    return 0;
}

}  // namespace

// Tests one design against currentContractRequest_, so that member must already hold the request
// in question. A limit of -1 stands for a request without a racing size limit, and the fuel type
// is looked up for kind 1 only.
bool OfficePeople::eligible(const ContractDesign& d, bool checkOrigin) {
    int limit = -1;
    const bool racing = d_.racingSizeLimit(currentContractRequest_.IndexID, limit);
    const int kind = contractPartKind(currentContractRequest_.RequestType);
    return designMeetsRequest(currentContractRequest_, d, kind, racing ? limit : -1,
                              kind == 1 ? d_.vehicleFuelType(d.id) : std::string(), checkOrigin);
}

void OfficePeople::openContractRequests() {
    guiGuarded([&] {
        gui::Sheet& sh = sheet();
        need<gui::List>(sh, "List_ContractRequest_Requests").clearItems();
        // Asked with both filters at 0, the codes of the first combo entries. With no request at
        // all the player gets a message and the window is not placed.
        if (d_.contractRequests(0, 0).empty()) {
            screen_.showMessage(s_.getWord(3543), s_.getWord(3544));
            return;
        }
        need(sh, "Window_PhoneMenu").hide();
        for (const char* combo : {"Combo_ContractRequest_Type", "Combo_ContractRequest_Cats"}) {
            auto& c = need<gui::ComboBox>(sh, combo);
            c.setEnabled(false);
            c.selectItem(0);
            c.setEnabled(true);
        }
        fillContractRequests(10);
    });
}

// Reads the two filters, rebuilds contractRequestList_ and gives each request one coloured row in
// the same order, since contractRequestSelected uses the row number as index into that list. It
// needs currentContractRequest_ as working storage while it colours.
void OfficePeople::fillContractRequests(int visibleRows) {
    guiGuarded([&] {
        gui::Sheet& sh = sheet();
        const int fleet = codeOf(need<gui::TextUser>(sh, "Combo_ContractRequest_Type").getText(), kContractFleetWords, 4, s_);
        const int category = codeOf(need<gui::TextUser>(sh, "Combo_ContractRequest_Cats").getText(), kContractCategoryWords, 7, s_);
        contractRequestList_ = d_.contractRequests(fleet, category);
        auto& list = need<gui::List>(sh, "List_ContractRequest_Requests");
        list.clearItems();
        place(need<gui::Window>(sh, "Win_ContractRequest"));
        // The four design lists are read once and shared by every request's colour.
        std::vector<ContractDesign> designs[8];
        for (int kind : {1, 2, 6, 7}) designs[kind] = d_.contractDesigns(kind);
        s_.pumpWindowMessage();
        for (const ContractListItem& r : contractRequestList_) {
            // The test fill below reads the request from this member, so it has to be set before
            // the colour is worked out. After the loop it holds the last request of the list,
            // until a selection sets it again.
            currentContractRequest_ = r;
            const int kind = contractPartKind(r.RequestType);
            int unit = 0;
            // The bid is asked first: a request with a bid is blue even if no design fits it now,
            // and the walk over the designs is skipped.
            const gui::ColourValue colour = d_.contractBid(r.IndexID, -1, unit)                        ? kBidColour
                                            : fillContractRequestPartList(true, &designs[kind], kind) ? gui::ColourValue::Green
                                                                                                       : kNoDesignColour;
            if (auto* item = list.createTextItem({gui::TextSegment(s_.getFontName(1, 12), colour, r.CustomerName)}))
                common::forwardListItemWheel(*item);
        }
        s_.pumpWindowMessage();
        if (list.getHScrollBar()) list.getHScrollBar()->hide();
        // With no rows there is nothing to size or select, and currentContractRequest_ keeps its
        // earlier value.
        if (list.getNumberOfItems() == 0) return;
        updateListHorizontalScroll(&list);
        setScrollButtonSize(list.getVScrollBar(), visibleRows, static_cast<float>(contractRequestList_.size()));
        list.selectItem(0);
    });
}

// Makes the selected row's request the current one, shows its text and lists its designs from the
// first page. An empty selection or a row outside contractRequestList_ changes nothing.
void OfficePeople::contractRequestSelected() {
    guiGuarded([&] {
        gui::Sheet& sh = sheet();
        auto sel = need<gui::List>(sh, "List_ContractRequest_Requests").getSelection();
        if (sel.empty()) return;
        const int i = sel.front()->getIndex();
        if (i < 0 || static_cast<size_t>(i) >= contractRequestList_.size()) return;
        label("Label_ContractRequest_CurrentSelectedUnitCosts", s_.formatWord(3534, std::string()), 12, false);
        need(sh, "Label_ContractRequest_CurrentSelectedUnitCosts").hide();
        currentContractRequest_ = contractRequestList_[static_cast<size_t>(i)];
        auto& about = need<gui::TextUser>(sh, "Label_ContractRequest_Requirements");
        about.setText(currentContractRequest_.About, s_.getFontName(1, 12, true), gui::ColourValue::White);
        s_.fitTextToWidget(&about);
        // Must come before the fill, which takes the range of designs to show from this page
        // number. A page left over from a longer list could lie past the new one.
        contractPartPage_ = 1;
        fillContractRequestPartList(false);
        // The fill ends with the bid line hidden; a chosen request shows its first design's
        // standing bid at once.
        checkContractRequirements();
        contractPartSelected();
    });
}

// Works in two modes on the same designs. In test mode it touches no widget and returns true at
// the first design that fits; otherwise it rebuilds the design list for the current page and
// returns false whatever it finds. A caller may pass designs it has already loaded, and a kind of
// 0 is derived from the current request. It has no guiGuarded of its own and runs inside that of
// its callers.
bool OfficePeople::fillContractRequestPartList(bool testMode, const std::vector<ContractDesign>* loaded, int kind) {
    // Cleared in test mode too, so colouring the requests also drops the chosen design.
    // contractPartSelected has to run again before a bid can be placed.
    selectedContractPartId_ = -1;
    if (!kind) kind = contractPartKind(currentContractRequest_.RequestType);
    std::vector<ContractDesign> own;
    if (!loaded) {
        if (kind) own = d_.contractDesigns(kind);
        loaded = &own;
    }
    const std::string vehicleType = kind == 1 ? d_.carTypeName(currentContractRequest_.VehicleType) : std::string();
    // The request's racing size limit is asked once for the whole walk.
    int limit = -1;
    const int racingLimit = d_.racingSizeLimit(currentContractRequest_.IndexID, limit) ? limit : -1;
    auto eligibleHere = [&](const ContractDesign& d) {
        return designMeetsRequest(currentContractRequest_, d, kind, racingLimit,
                                  kind == 1 ? d_.vehicleFuelType(d.id) : std::string());
    };
    if (testMode) {
        for (const ContractDesign& d : *loaded) {
            if (kind == 1 && d.carType != vehicleType) continue;
            // A design in development does not make a request green, though the list built further
            // down still gives it a row.
            if (d.inDevelopment) continue;
            if (eligibleHere(d)) return true;
        }
        return false;
    }
    gui::Sheet& sh = sheet();
    auto& list = need<gui::List>(sh, "List_ContractRequest_Part");
    list.clearItems();
    contractParts_.clear();
    // Kept for later calls: the requirement rows and the unit cost of a bid both depend on the
    // kind that was listed last.
    contractPartKind_ = kind;
    const std::string mono = s_.getFontName(2, 12);
    int n = 0;
    for (const ContractDesign& d : *loaded) {
        if (kind == 1 && d.carType != vehicleType) continue;
        // Designs of every page are kept, not just the visible ones, so that a row can be found
        // again from its page and position.
        contractParts_.push_back(d);
        // Here n counts the designs left after the vehicle type filter. On page 2 the test is 20
        // <= n < 40, so the 21st to the 40th design get rows; eligibility and bids are looked up
        // for those alone.
        if ((contractPartPage_ - 1) * kDesignsPerPage <= n && n < contractPartPage_ * kDesignsPerPage) {
            const bool ok = eligibleHere(d);
            int unit = 0;
            // Eligibility comes before the bid here, so a design that no longer fits shows the
            // pale red even while a bid stands on it.
            const gui::ColourValue colour =
                ok ? (d_.contractBid(currentContractRequest_.IndexID, d.id, unit) ? kBidColour : gui::ColourValue::Green)
                   : kind == 1 ? gui::ColourValue(0.8f, 0.6f, 0.6f, 1.0f)
                               : gui::ColourValue(0.95f, 0.75f, 0.75f, 1.0f);
            const std::string text = kind == 1 ? std::to_string(d.yearBuilt) + " " + d.trim + " " + d.name
                                               : s_.padTextToWidth(d.name, 30, mono);
            if (auto* item = list.createTextItem({gui::TextSegment(mono, colour, text)})) common::forwardListItemWheel(*item);
        }
        ++n;
    }
    s_.pumpWindowMessage();
    fitListScrollBars(&list, 7, static_cast<float>(loaded->size()));
    // The count is at least 1, even with no designs. With 45 designs it is 45 / 20 + 1 = 3.
    contractPartPageCount_ = n / kDesignsPerPage + 1;
    common::setText(s_, need(sh, "Label_ContractRequest_Warning"), s_.getWord(12465), 12, gui::ColourValue::Green);
    s_.fitTextToWidget(&need(sh, "Label_ContractRequest_Warning"));
    list.selectItem(0);
    // Called before contractPartSelected because that method returns early on an empty list; the
    // requirement rows would then still belong to the previous request.
    checkContractRequirements();
    contractPartSelected();
    label("Label_List_ContractRequest_Part_Page", s_.formatWord(13812, contractPartPage_, contractPartPageCount_));
    // The standing bid of the first design shows once the player picks a design.
    need(sh, "Label_ContractRequest_CurrentSelectedUnitCosts").hide();
    return false;
}

// Finds the design behind the selected row, stores it as the chosen one and sets the bid controls
// and requirement rows to match. The copy in selectedContractPart_ is what a later bid uses.
void OfficePeople::contractPartSelected() {
    guiGuarded([&] {
        gui::Sheet& sh = sheet();
        auto sel = need<gui::List>(sh, "List_ContractRequest_Part").getSelection();
        if (sel.empty()) return;
        // Rows start again at 0 on each page: row 3 on page 2 is 3 + (2 - 1) * 20 = 23 in
        // contractParts_.
        const size_t n = static_cast<size_t>(sel.front()->getIndex() + (contractPartPage_ - 1) * kDesignsPerPage);
        if (n >= contractParts_.size()) return checkContractRequirements();
        selectedContractPart_ = contractParts_[n];
        selectedContractPartId_ = selectedContractPart_.id;
        int bid = 0;
        BidOffer offer = BidOffer::None;
        // A standing bid is looked for before eligibility, so it is offered as standing even when
        // the design no longer fits. With neither, the offer stays None.
        if (d_.contractBid(currentContractRequest_.IndexID, selectedContractPart_.id, bid)) {
            label("Label_ContractRequest_CurrentSelectedUnitCosts",
                  s_.formatWord(3534, addThousandsSeparators(intToString(bid))));
            offer = BidOffer::Standing;
        } else if (eligible(selectedContractPart_)) {
            offer = BidOffer::Open;
        }
        // A unit cost below 1 means the request names no price and the player types one; the
        // submit branch uses the same test.
        showContractBidControls(need<gui::Window>(sh, "Win_ContractRequest"), offer,
                                currentContractRequest_.UnitCosts < 1, selectedContractPart_.unitCost,
                                s_.getFontName(1, 12));
        checkContractRequirements();
    });
}

// Places or withdraws a bid for the chosen design, then rebuilds both lists so their colours
// follow. Each refusal returns before the success sound and the refresh, leaving lists and
// selection as they were.
void OfficePeople::contractBidButtonClicked(const std::string& widget) {
    guiGuarded([&] {
        gui::Sheet& sh = sheet();
        const bool cancel = widget == "Button_ContractRequest_CancelBid";
        if (!cancel && widget != "Button_ContractRequest_SubmitBid") return;
        // A withdrawal needs a chosen design row; a bid needs a design.
        if (cancel && need<gui::List>(sh, "List_ContractRequest_Part").getSelection().empty()) return;
        if (!cancel && selectedContractPartId_ < 0) {
            s_.playSound("Error");
            return;
        }
        // This is a reference to the member, not a copy. The refresh below overwrites that member,
        // so r must not be used after it.
        const ContractListItem& r = currentContractRequest_;
        if (cancel) {
            // A row that stands for no design withdraws nothing, and is logged as a withdrawal all the
            // same; a failed withdrawal leaves the bid, which the refreshed colours show.
            if (selectedContractPartId_ >= 0) d_.cancelContractBid(r.IndexID, selectedContractPartId_);
            d_.logPlayerAction(s_.getWord(10818));
        } else {
            if (!eligible(selectedContractPart_, false)) {
                s_.playSound("Error");
                return;
            }
            std::int64_t bid = r.UnitCosts;
            if (r.UnitCosts < 1) {
                // The whole number the text starts with ("1,500" bids 1); a price past 32 bits is
                // refused rather than wrapped.
                bid = leadingDigits(need<gui::TextBox>(sh, "TextBox_ContractRequest_Bid").getText());
                if (bid > kLargestBid) return refuse(28802, 28821);
                // Too low a price gets only the sound, too high a one a message; both leave before
                // anything is stored.
                if (bid < 1) {
                    s_.playSound("Error");
                    return;
                }
            }
            const ContractDesign& d = selectedContractPart_;
            // Vehicles add their rebadge price: a unit cost of 9000 with 500 on top is submitted
            // as 9500, while other kinds submit 9000.
            const std::int64_t unitCost = d.unitCost + (contractPartKind_ == 1 ? d.rebadgeBuyPrices : 0);
            // A signing bonus of -1 is passed on as 0. When the call answers false the player sees
            // a message and no action is logged.
            if (!d_.submitContractBid(r, static_cast<int>(bid), r.SigningBonus == -1 ? 0 : r.SigningBonus, d,
                                      static_cast<int>(unitCost)))
                return refuse(28802, 28806);
            d_.logPlayerAction(s_.getWord(17057));
        }
        s_.playSound("Success");
        // Refresh: page 1, the same request and design rows selected again, each in view with
        // up to four rows below it.
        auto& parts = need<gui::List>(sh, "List_ContractRequest_Part");
        // Read before the fill, which clears the list and its selection.
        auto partSel = parts.getSelection();
        const int partRow = partSel.empty() ? 0 : partSel.front()->getIndex();
        contractPartPage_ = 1;
        fillContractRequestPartList(false);
        auto& requests = need<gui::List>(sh, "List_ContractRequest_Requests");
        auto requestSel = requests.getSelection();
        if (requestSel.empty()) return;
        const int requestRow = requestSel.front()->getIndex();
        // This fill walks currentContractRequest_ through the whole list and selects row 0, so the
        // earlier request row can only be selected after it.
        fillContractRequests();
        requests.selectItem(requestRow);
        parts.selectItem(partRow);
        common::showRowsBelow(requests, requestRow);
        common::showRowsBelow(parts, partRow);
    });
}

// Moves one page and refills. The page stays between 1 and the count of the last fill, so a press
// to the right on page 3 of 3 stays on 3. Other widget names are ignored.
void OfficePeople::contractPartPageButton(const std::string& widget) {
    guiGuarded([&] {
        // A press always refills, also at either end.
        if (widget == "Button_List_ContractRequest_Part_PageLeft") contractPartPage_ = std::max(contractPartPage_ - 1, 1);
        else if (widget == "Button_List_ContractRequest_Part_PageRight")
            contractPartPage_ = std::min(contractPartPage_ + 1, contractPartPageCount_);
        else return;
        fillContractRequestPartList(false);
    });
}

void OfficePeople::checkContractRequirements() {
    gui::Window& window = need<gui::Window>(sheet(), "Win_ContractRequest");
    RequirementCheck c;
    c.request = currentContractRequest_;
    c.kind = contractPartKind_;
    // A null pointer tells the requirement rows that no design is chosen. Otherwise it points at
    // the member copy, which outlives this call.
    c.design = selectedContractPartId_ >= 0 ? &selectedContractPart_ : nullptr;
    showContractRequirements(window, c, [this](int id) { return s_.getWord(id); }, s_.getFontName(1, 12),
                             s_.getFontName(1, 10), d_);
    s_.fitTextToWidget(&window);
}

}  // namespace office
