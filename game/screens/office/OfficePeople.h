#pragma once
// The office's people and memo windows: the HR window with its staffing panel, the mass
// wage adjustment, the lobbying window, the memos window, the action memo window and the
// benefit and pension negotiations. Handlers over the office sheet's widget tree; the
// game data is reached only through OfficeData.
#include <cstdint>
#include <string>
#include <vector>

#include "screens/office/OfficeData.h"

class GameData;
class ScreenServices;
namespace gui {
class Sheet;
class Window;
}  // namespace gui

namespace office {

class OfficeScreen;

class OfficePeople {
public:
    OfficePeople(ScreenServices& services, GameData& data, OfficeData& officeData, OfficeScreen& screen);

    // Binds every handler of the windows and writes their fixed captions.
    void bind(gui::Sheet& sheet);
    // The office entry's windows: the memo pop-up, won contracts without production (unless
    // production is automatic), the first unread action memo and the renewal requests.
    void enterOffice();

    // ---- HR window ----
    void openHR();
    void selectHRJobType();
    void selectHRCity();
    void selectHRLine();
    void scrollHREmployees();
    void saveHRChanges();
    // ---- mass wage adjustment (staffKind 1 factory lines .. 5 administration) ----
    void massWageAdjustChanged(const std::string& widget, int staffKind);
    // ---- lobbying ----
    void openLobbying();
    void lobbyingWindowEvent(const std::string& widget);
    // ---- memos ----
    void openMemos();
    void fillMemoList();
    void memoButtonClicked(const std::string& widget, bool memoEntry);
    void memoPriorityChanged();
    // ---- action memos ----
    void showActionMemo();
    void actionMemoChoiceClicked(const std::string& widget);
    const ActionChoiceRecord& currentActionMemo() const { return currentMemo_; }
    // ---- contract requests ----
    // The phone's contracts button: the window with every open request, or the notice
    // that there is none.
    void openContractRequests();
    // visibleRows sizes the list's scroll button: the phone opens the window for 10 rows, the
    // filters and the bids refill it for 19.
    void fillContractRequests(int visibleRows = 19);
    void contractRequestSelected();
    // Lists the request's designs of the current page; in test mode only answers whether
    // one is eligible, with the designs the caller loaded.
    bool fillContractRequestPartList(bool testMode, const std::vector<contracts::ContractDesign>* loaded = nullptr,
                                     int kind = 0);
    void contractPartSelected();
    void contractBidButtonClicked(const std::string& widget);
    void contractPartPageButton(const std::string& widget);
    // Writes the selected request's requirement rows against the selected design.
    void checkContractRequirements();
    // ---- contracts held: the won-contracts notice and the renewal requests ----
    // The office entry's last step: the customers' renewal requests.
    void enterRenewals();
    void showContractsNotAssigned();
    void openMegaManagerForContracts();
    void fillRenewedContractRequests();
    void renewedContractRequestsChanged(const std::string& widget);
    bool megaMenuTutorialActive() const { return megaMenuTutorialActive_; }
    // ---- benefit negotiations ----
    void openBenefitNegotiations(const std::string& widget);
    void benefitNegotiationsChanged(const std::string& widget);

private:
    gui::Sheet& sheet() const;
    int jobType() const;
    void place(gui::Window& w, bool alwaysCentre = false);
    void label(const std::string& name, const std::string& text, int size = 12, bool fit = true);
    void refuse(int title, int text);
    void showEmptyPlaceNotice();
    bool autosOn() const;
    int lineCity() const;
    int goingWage(int cityId) const;
    void showKind(int kind);
    void unionVerdict(int kind);
    void memoPopupLine();
    std::string money(std::int64_t amount, bool separated);

    ScreenServices& s_;
    GameData& data_;
    OfficeData& d_;
    OfficeScreen& screen_;
    gui::Sheet* sheet_ = nullptr;

    // HR working state.
    std::vector<EmploymentCityItem> hrCityEntries_;
    std::vector<FactoryEmploymentLine> hrFactoryLines_;
    std::vector<BranchEmploymentItem> hrBranchEntries_;
    std::vector<EmploymentLineInfo> hrResearchLines_;
    EmploymentCityItem hrSelectedCity_;
    FactoryEmploymentLine hrSelectedFactoryLine_;
    BranchEmploymentItem hrSelectedBranch_;
    EmploymentLineInfo hrSelectedResearchLine_;
    MarketingStaff hrMarketing_;
    std::uint32_t hrAdminEmployees_ = 0;
    std::int32_t hrAdminWage_ = 0;
    // Memos.
    std::vector<MemoRecord> memoList_;
    std::vector<long long> shownMemoIds_;
    // Action memos.
    ActionChoiceRecord currentMemo_;
    std::vector<int> postponedActionMemos_;
    // Contract requests.
    std::vector<ContractListItem> contractRequestList_;
    ContractListItem currentContractRequest_;
    int contractPartKind_ = 0, contractPartPage_ = 1, contractPartPageCount_ = 1;
    std::vector<contracts::ContractDesign> contractParts_;
    contracts::ContractDesign selectedContractPart_;
    int selectedContractPartId_ = -1;
    bool eligible(const contracts::ContractDesign& d, bool checkOrigin = true);
    // Contracts held.
    void bindRenewals(gui::Sheet& sheet);
    bool hasUnassignedContracts_ = false, megaMenuTutorialActive_ = false;
    // Set while a staff kind puts the rate sliders at its stored rates: no offer is made.
    bool placingSliders_ = false;
};

}  // namespace office
