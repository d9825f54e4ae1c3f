#pragma once
// The office's people and memo windows: the HR window with its staffing panel, the mass
// wage adjustment, the lobbying window, the memos window, the action memo window and the
// benefit and pension negotiations. Handlers over the office sheet's widget tree; the
// game data is reached only through OfficeData.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "screens/office/OfficeData.h"

class GameData;
class ScreenServices;
namespace gui {
class Sheet;
class Widget;
class Window;
}  // namespace gui

namespace office {

class OfficeScreen;

// Reads a typed whole number: digits only (blanks around them allowed), at most high.
// False for an empty text, separators, signs, letters or a value beyond high, so "1,500"
// is refused rather than read as 1.
bool parseWholeNumber(const std::string& text, std::int64_t high, std::int64_t& value);

// The design list's kind for a request kind: 1 vehicles (request 1), 2 engines (2 to 5),
// 6 chassis (6, 8), 7 gearboxes (7, 9); 0 for any other.
int contractPartKind(int requestType);
// The words of the request window's fleet combo (no filter, military, civilian, racing) and
// category combo (all, vehicles, the three engine classes, chassis, gearboxes); a combo's
// text is matched against these to give the query's filter.
extern const int kContractFleetWords[4];
extern const int kContractCategoryWords[7];

// Whether a design meets a request's limits (kind 1 vehicle, 2 engine, 6 chassis, 7
// gearbox). A numeric limit of -1 is none (a maximum of -1 counts as 100000); a text limit
// of "0" or "-1" is none, for gearboxes an empty one too. racingLimit applies when 1 or
// more; vehicleFuel is the fuel of the vehicle's engine. checkOrigin adds the tests that
// the design is finished and not bought in.
bool designMeetsRequest(const ContractListItem& request, const ContractDesign& design, int kind, int racingLimit,
                        const std::string& vehicleFuel, bool checkOrigin = true);

// One requirement row of the contract request window: what is asked, the figure asked,
// the selected design's figure and whether the design meets it (Plain without a design,
// and for the closing date), with the warning line a miss adds.
struct RequirementRow {
    enum Mark { Plain, Met, Missed };
    std::string category, requested, design;
    Mark mark = Plain;
    std::string warning;
};
// What one check weighs: the request, the part kind (1 vehicles, 2 engines, 6 or 8
// chassis, 7 or 9 gearboxes), the selected design or none, the racing size limit (applies
// above 0), the name of the vehicle type asked for and the fuel of the vehicle's engine.
struct RequirementCheck {
    ContractListItem request;
    int kind = 0;
    const ContractDesign* design = nullptr;
    int racingLimit = -1;
    std::string requestCarType, vehicleFuel;
    // The studio's copy of the window: a vehicle priced at the customer's price misses it.
    bool studio = false;
};
// The shown rows in slot order; empty for any other kind. Both screens' copies of the
// window show these rows, so one request is judged alike in the office and the studio.
using WordLookup = std::function<std::string(int)>;
std::vector<RequirementRow> contractRequirementRows(const RequirementCheck& check, const WordLookup& word,
                                                    OfficeData& data);
// The bid controls for the chosen design: its standing bid (the caller has written it
// into "Label_ContractRequest_CurrentSelectedUnitCosts") with the withdrawal, the open
// bid (the price box only when the bidder names the price, filled with the suggestion
// when empty), or none at all for a design that misses the request.
enum class BidOffer { None, Standing, Open };
// Every control of the bid, hidden while no design is chosen.
inline const char* const kContractBidControls[] = {
    "Button_ContractRequest_SubmitBid",           "Button_ContractRequest_SubmitBid_Help",
    "TextBox_ContractRequest_Bid",                "Label_ContractRequest_Bid_Header",
    "Button_ContractRequest_ChangeSelected_Help", "Button_ContractRequest_CancelBid"};
void showContractBidControls(gui::Widget& window, BidOffer offer, bool namedPrice, std::int64_t unitCost,
                             const std::string& boxFont);
// Runs the check (the racing limit, the vehicle type asked for and the vehicle's fuel
// looked up here) and writes its rows into the window's fourteen slots of category,
// requested and design labels, with the warning lines of the misses in
// "Label_ContractRequest_Warning". A text wider than its label takes smallFont, then is cut;
// with an empty smallFont texts keep their font (the studio's copy leaves fitting to the window).
void showContractRequirements(gui::Widget& window, RequirementCheck check, const WordLookup& word,
                              const std::string& font, const std::string& smallFont, OfficeData& data);

class OfficePeople {
public:
    OfficePeople(ScreenServices& services, GameData& data, OfficeData& officeData, OfficeScreen& screen);

    // Binds every handler of the windows and writes their fixed captions.
    void bind(gui::Sheet& sheet);
    // The office entry: the first unread action memo, shown when there is one.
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
    void fillContractRequests();
    void contractRequestSelected();
    // Lists the request's designs of the current page; in test mode only answers whether
    // one is eligible, with the designs the caller loaded.
    bool fillContractRequestPartList(bool testMode, const std::vector<ContractDesign>* loaded = nullptr, int kind = 0);
    void contractPartSelected();
    void contractBidButtonClicked(const std::string& widget);
    void contractPartPageButton(const std::string& widget);
    // Writes the selected request's requirement rows against the selected design.
    void checkContractRequirements();
    // ---- contracts held: the won-contracts notice and the renewal requests ----
    // The office entry's two steps: before the action memo the notice of won contracts
    // without production, after it the renewal requests.
    void enterContracts(bool beforeActionMemo);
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
    std::vector<ContractDesign> contractParts_;
    ContractDesign selectedContractPart_;
    int selectedContractPartId_ = -1;
    bool eligible(const ContractDesign& d, bool checkOrigin = true);
    // Contracts held.
    void bindRenewals(gui::Sheet& sheet);
    bool hasUnassignedContracts_ = false, megaMenuTutorialActive_ = false;
    // Set while a staff kind puts the rate sliders at its stored rates: no offer is made.
    bool placingSliders_ = false;
};

}  // namespace office
