// Which designs a contract request lists and which meet it, the words of the request
// window's filter combos, and the bid controls for the chosen design.
#include "screens/contracts/ContractRules.h"

#include "gui/TextBox.h"
#include "screens/common/SheetLookup.h"

namespace contracts {

using common::need;

namespace {

// Only -1 itself means no limit. It becomes 100000, so a chassis of weight 100001 misses even
// then, while a maximum of 0 stays 0 and refuses every figure above it.
double maximum(int limit) { return limit == -1 ? 100000.0 : limit; }

}  // namespace

const int kContractFleetWords[4] = {3530, 3524, 3525, 1819};
const int kContractCategoryWords[7] = {3530, 761, 3527, 3528, 3529, 660, 12432};

// Callers need this mapping before designMeetsRequest, which knows only the kinds returned here: a
// raw request type 8 would reach its default case and be refused, while 8 mapped to 6 is judged as
// a chassis.
int contractPartKind(int requestType) {
    if (requestType == 1) return 1;
    if (requestType >= 2 && requestType <= 5) return 2;
    if (requestType == 6 || requestType == 8) return 6;
    if (requestType == 7 || requestType == 9) return 7;
    return 0;
}

// With emptyIsNone false an empty limit still counts as asked for, so an engine request with an
// empty layout refuses "Inline"; an empty gearbox type refuses nothing.
bool textLimit(const std::string& t, bool emptyIsNone) { return t != "0" && t != "-1" && !(emptyIsNone && t.empty()); }

bool designMeetsRequest(const ContractListItem& r, const ContractDesign& d, int kind, int racingLimit,
                        const std::string& vehicleFuel, bool checkOrigin, bool studio) {
    // An unfinished design fails here in both windows. A rebadged one passes only as a vehicle in
    // the studio, and checkOrigin false skips both tests.
    if (checkOrigin && (d.inDevelopment || (d.rebadged && !(studio && kind == 1)))) return false;
    const bool sizeOk = racingLimit < 1 || d.sizeCC <= racingLimit;
    switch (kind) {
        // Minimums need no special case for -1, since any figure of 0 or more reaches it. The fuel
        // comes from vehicleFuel because contractDesigns leaves fuelType empty for vehicles.
        case 1:
            return d.hp >= r.HP && d.fuelEconomy >= r.EngineMPG && d.cargo >= r.CargoReq &&
                   d.weight <= maximum(r.vehicleWeight) && d.topSpeed >= r.vehicleTopSpeed && d.lateralG >= r.vehicleLatG &&
                   d.torque >= r.Torque && sizeOk && (!textLimit(r.FuelLimits, false) || vehicleFuel == r.FuelLimits);
        case 2:
            return d.width <= maximum(r.EngineWidth) && d.length <= maximum(r.EngineLength) &&
                   d.weight <= maximum(r.EngineWeight) && d.hp >= r.HP && d.fuelEconomy >= r.EngineMPG &&
                   d.torque >= r.Torque && sizeOk && (!textLimit(r.FuelLimits, false) || d.fuelType == r.FuelLimits) &&
                   (!textLimit(r.LayoutLimit, false) || d.layout == r.LayoutLimit) &&
                   (!textLimit(r.CylinderLimit, false) || d.cylinders == r.CylinderLimit) &&
                   (!textLimit(r.InductionLimit, false) || d.induction == r.InductionLimit);
        case 6:
            return d.weight <= maximum(r.chassisWeight) && r.chassisMinLength <= d.length &&
                   d.length <= maximum(r.chassisMaxLength) && r.chassisMinWidth <= d.width &&
                   d.width <= maximum(r.chassisMaxWidth);
        // The gear count is matched as text and must be equal, not merely enough: 6 gears give
        // "6", which misses a limit of "5".
        case 7:
            return d.maxTorqueInput >= r.gearboxMinTorqueLimit && d.weight <= maximum(r.gearboxWeight) &&
                   (!textLimit(r.gearboxTypeLimit, true) || d.gearboxType == r.gearboxTypeLimit) &&
                   (!textLimit(r.gearboxGearsLimit, true) || std::to_string(d.gears) == r.gearboxGearsLimit);
        default: return false;
    }
}

void showContractBidControls(gui::Widget& window, BidOffer offer, bool namedPrice, std::int64_t unitCost,
                             const std::string& boxFont) {
    const char* const named[] = {"TextBox_ContractRequest_Bid", "Label_ContractRequest_Bid_Header",
                                 "Button_ContractRequest_ChangeSelected_Help"};
    for (const char* w : named) need(window, w).setVisible(offer == BidOffer::Open && namedPrice);
    for (const char* w : {"Button_ContractRequest_SubmitBid", "Button_ContractRequest_SubmitBid_Help"})
        need(window, w).setVisible(offer == BidOffer::Open);
    need(window, "Button_ContractRequest_CancelBid").setVisible(offer == BidOffer::Standing);
    // By now the bid's controls are hidden; the unit cost label and the text in the price box stay
    // as they were.
    if (offer == BidOffer::None) return;
    need(window, "Label_ContractRequest_CurrentSelectedUnitCosts").setVisible(offer == BidOffer::Standing);
    // The box is filled only when empty, and a suggestion left from another design looks the same
    // as a typed price. A caller that wants a new suggestion has to clear the box first.
    auto& box = need<gui::TextBox>(window, "TextBox_ContractRequest_Bid");
    // The suggested unit price: 1.7 times the design's unit cost; a price typed before stays.
    if (offer == BidOffer::Open && namedPrice && box.getText().empty())
        box.setText(std::to_string(static_cast<std::int64_t>(static_cast<double>(unitCost) * 1.7)), boxFont,
                    gui::ColourValue::White);
}

}  // namespace contracts
