#pragma once
// The rules of the customers' contract requests that the office's and the studio's request
// windows share: which designs a request lists and which meet it, the words of the filter
// combos, the requirement rows of a design against a request and the bid controls. Both
// windows judge a design by these, so one request is judged alike in either.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "screens/contracts/ContractRequestsData.h"

namespace gui {
class Widget;
}  // namespace gui

namespace contracts {

// The design list's kind for a request kind: 1 vehicles (request 1), 2 engines (2 to 5),
// 6 chassis (6, 8), 7 gearboxes (7, 9); 0 for any other.
int contractPartKind(int requestType);
// The words of the request window's fleet combo (no filter, military, civilian, racing) and
// category combo (all, vehicles, the three engine classes, chassis, gearboxes); a combo's
// text is matched against these to give the query's filter.
extern const int kContractFleetWords[4];
extern const int kContractCategoryWords[7];

// Whether a request's text limit asks for anything: "0" and "-1" are none, and with
// emptyIsNone (the gearbox limits) so is an empty text.
bool textLimit(const std::string& limit, bool emptyIsNone);

// Whether a design meets a request's limits (kind 1 vehicle, 2 engine, 6 chassis, 7
// gearbox). A numeric limit of -1 is none (a maximum of -1 counts as 100000); a text limit
// of "0" or "-1" is none, for gearboxes an empty one too. racingLimit applies when 1 or
// more; vehicleFuel is the fuel of the vehicle's engine. checkOrigin adds the tests that
// the design is finished and not bought in; the studio's window (studio) asks a vehicle only
// to be finished.
bool designMeetsRequest(const ContractListItem& request, const ContractDesign& design, int kind, int racingLimit,
                        const std::string& vehicleFuel, bool checkOrigin = true, bool studio = false);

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
                                                    ContractRequestsData& data);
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
                              const std::string& font, const std::string& smallFont, ContractRequestsData& data);

}  // namespace contracts
