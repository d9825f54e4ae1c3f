#pragma once
// The studio's contract request window: the kind buttons of the fleet-contract menu open
// it on the open requests of their kind, the combos filter them, a request's row shows
// its requirements and the company's designs of its kind twenty to a page, and a design
// that meets the request can be bid with. An engine request can be handed to the
// assisted engine designer. The requests, designs and bids are the data operations and
// the qualification and requirement rules the office's window runs too
// (game/screens/contracts), so a bid made in one window shows in the other and a design
// is judged alike in both.
#include <string>
#include <vector>

#include "data/contracts/ContractRecords.h"
#include "gui/Sheet.h"
#include "screens/contracts/ContractRequestsData.h"
#include "screens/studio/StudioScreen.h"

class StudioServices;

namespace studio {

class ContractRequestWindow {
public:
    ContractRequestWindow(StudioServices& services, contracts::ContractRequestsData& data, StudioScreen& screen);

    // At each entry: forgets the last visit's requests and binds the new sheet's kind
    // buttons, lists and page buttons.
    void bind();
    // The type and category combos: their entries, none chosen, then their handler.
    void bindFilters();

    // The four kind buttons: the window on the first category of the kind with requests,
    // or its no-contracts state.
    void openContractRequestWindow(const std::string& button);
    // The combos: the requests of the chosen fleet and category.
    void filterContractRequests();
    void selectContractRequest();
    // The part list of the selected request at the current page.
    void fillContractRequestPartList();
    void showSelectedPartBid();
    void submitOrCancelContractBid(const std::string& button);
    void pageContractRequestPartList(const std::string& button);
    void checkContractRequirements();
    // The assisted engine aimed at the selected engine request.
    void startAssistedEngineForContract();

    const ContractListItem& selectedContractRequest() const { return selected_; }
    int contractPartKind() const { return partKind_; }
    int page() const { return page_; }
    int pageCount() const { return pageCount_; }
    // The selected design's id; -1 when none.
    int selectedDesignId() const { return selectedId_; }
    // Whether the tutorial offer was made during this visit.
    bool tutorialOffered() const { return tutorialOffered_; }

private:
    bool qualifies(const contracts::ContractDesign& d);
    // Fills the request list from the shown requests; false when there are none.
    bool fillRequestList();
    void showRequestWidgets(bool found);
    void refreshAfterBid();
    void showWindow();
    gui::Sheet& sheet() const { return *screen_.sheet(); }

    StudioServices& s_;
    contracts::ContractRequestsData& d_;
    StudioScreen& screen_;
    std::vector<ContractListItem> requests_;
    ContractListItem selected_;
    std::vector<contracts::ContractDesign> parts_;
    contracts::ContractDesign selectedDesign_;
    int selectedId_ = -1;
    int partKind_ = 0, page_ = 1, pageCount_ = 1;
    bool tutorialOffered_ = false;
};

// Appends the names the window looks up to the studio's widget list.
void appendContractRequestWidgets(std::vector<StudioWidget>& widgets);

}  // namespace studio
