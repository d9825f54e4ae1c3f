// The customers' contract requests on the game data: the open requests, the player's
// designs of a kind from the catalogue's lists, the bids, the figures in the player's units
// and the player action log.
#include <cstdlib>

#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "data/core/GameServices.h"
#include "screens/contracts/ContractRequestsData.h"

namespace contracts {

// Without open game data the list is empty, which a caller can't tell from a filter that matches
// no request.
std::vector<ContractListItem> GameContractRequestsData::contractRequests(int fleetFilter, int categoryFilter) {
    if (!d_.isOpen()) return {};
    const auto list = d_.getCompanysAvialiableContractsRequests(0, fleetFilter, categoryFilter);
    // The result is copied element by element into the vector the interface promises, keeping the
    // order of the query.
    return {list.begin(), list.end()};
}

// unitBid is written only when a bid is found; on false it keeps the caller's value.
bool GameContractRequestsData::contractBid(int requestId, int designId, int& unitBid) {
    // The lookup gives the bid's price as text and the design's cost as a number: the
    // window shows the price.
    std::string bid;
    // Filled by the lookup and then dropped, because the call demands it.
    int unitCost = 0;
    if (!d_.isOpen() || !d_.getContractBid(requestId, designId, unitCost, bid)) return false;
    // strtol stops at the first character that is no digit, so "1250.75" gives 1250, and a text
    // without leading digits gives 0 while the method still returns true.
    unitBid = static_cast<int>(std::strtol(bid.c_str(), nullptr, 10));
    return true;
}

// The player's designs in production of a kind, from the catalogue's design lists, in the
// order the contract window lists them.
std::vector<ContractDesign> GameContractRequestsData::contractDesigns(int kind) {
    // Stays empty when the data is closed or the kind is not 1, 2, 6 or 7, so request types go
    // through contractPartKind first. Fields a branch doesn't set keep their zero or empty
    // defaults.
    std::vector<ContractDesign> out;
    if (!d_.isOpen()) return out;
    if (kind == 1) {
        // Vehicles are sorted by trim and then newest, the three component lists by name.
        for (const CarInfoStruct& car : d_.listALLCars(0, true, DesignListOrder::TrimThenNewest)) {
            ContractDesign c;
            c.id = car.Car_ID, c.name = car.Name, c.trim = car.Trim, c.carType = car.CarType, c.yearBuilt = car.YearBuilt;
            c.hp = car.Spec_HP, c.torque = car.Spec_Torque, c.weight = car.Spec_Weight, c.cargo = car.Spec_Cargo;
            c.fuelEconomy = car.Spec_Fuel, c.topSpeed = car.Spec_TopSpeed, c.lateralG = car.Spec_LateralG;
            c.sizeCC = car.engineSize_cc, c.unitCost = car.unitcost, c.rebadgeBuyPrices = car.rebadgeBuyPriceTotal;
            // Vehicles carry a remaining completion time instead of a flag: 0 is finished, 1 or
            // more is still in development and bars the design from bidding.
            c.rebadged = car.isRebadge, c.inDevelopment = car.Completion_Time > 0;
            out.push_back(c);
        }
    } else if (kind == 2) {
        // Engines bring their own fuel type, which designMeetsRequest compares directly; for a
        // vehicle it has to be looked up with vehicleFuelType.
        for (const EngineListItem& e : d_.listALLEngines(true, DesignListOrder::ByName)) {
            ContractDesign c;
            c.id = e.engineId, c.name = e.name, c.hp = e.hp, c.torque = e.torque, c.weight = e.weight;
            c.length = e.length, c.width = e.width, c.sizeCC = e.sizeCC, c.fuelEconomy = e.fuelMileage;
            c.fuelType = e.fuelType, c.layout = e.layout, c.cylinders = e.cylinders, c.induction = e.induction;
            c.unitCost = e.unitCost, c.rebadged = e.rebadged, c.inDevelopment = e.inDevelopment;
            out.push_back(c);
        }
    } else if (kind == 6) {
        for (const ChassisListItem& ch : d_.listALLChassis(true, DesignListOrder::ByName)) {
            ContractDesign c;
            // Weight and size are taken over unconverted, in kilograms and centimetres, and
            // designMeetsRequest compares them with the request's limits as plain numbers, so both
            // sides must share these units.
            c.id = ch.chassisId, c.name = ch.name, c.weight = ch.weightKG, c.length = ch.lengthCM, c.width = ch.widthCM;
            c.unitCost = ch.unitCost, c.rebadged = ch.rebadged, c.inDevelopment = ch.inDevelopment;
            out.push_back(c);
        }
    } else if (kind == 7) {
        for (const GearboxListItem& g : d_.listALLGearboxes(true, DesignListOrder::ByName)) {
            ContractDesign c;
            c.id = g.gearboxId, c.name = g.name, c.maxTorqueInput = g.maxTorqueInput, c.weight = g.weight;
            // The gearbox's cost is called manuCost in its record; it fills the same unitCost as
            // the other kinds, from which the bid box suggests its price.
            c.gearboxType = g.gearboxType, c.gears = g.gears, c.unitCost = g.manuCost;
            c.rebadged = g.rebadged, c.inDevelopment = g.inDevelopment;
            out.push_back(c);
        }
    }
    return out;
}

std::string GameContractRequestsData::carTypeName(int typeId) {
    return d_.isOpen() ? d_.getCarTypebyID(typeId) : std::string();
}

// With closed data limit is left untouched, so a caller should start it at a value below 1, which
// designMeetsRequest reads as no limit.
bool GameContractRequestsData::racingSizeLimit(int requestId, int& limit) {
    return d_.isOpen() && d_.getContractRacingCCLimit(requestId, limit);
}

// The empty text returned for closed data equals no named fuel, so a vehicle then misses a request
// for "Diesel" but still meets one without a fuel limit.
std::string GameContractRequestsData::vehicleFuelType(int carId) {
    return d_.isOpen() ? d_.getVehicleFuelType(carId) : std::string();
}

// Customer, project and design names are handed on beside their ids. The limits are not tested
// here, so the caller must have checked the design with designMeetsRequest.
bool GameContractRequestsData::submitContractBid(const ContractListItem& r, int unitBid, std::int64_t bonus,
                                                 const ContractDesign& design, int unitCost) {
    return d_.isOpen() &&
           d_.submitContractBid(0, r.IndexID, r.ProjectName, r.CustomerName, unitBid, bonus, design.id, design.name, unitCost);
}

// Closed data makes this a silent no-op, and the caller gets no result to test.
void GameContractRequestsData::cancelContractBid(int requestId, int designId) {
    if (d_.isOpen()) d_.cancelContractBid(requestId, designId);
}

std::string GameContractRequestsData::convertUnits(int kind, const std::string& unit, float value, bool upperBound) {
    // The leading :: is needed: inside this class the bare name finds the member with four
    // parameters, which hides the free function. The lambda supplies the unit words in the game's
    // language.
    if (GameServices* g = d_.services())
        return ::convertUnits(g->playerUnits(), [g](int id) { return g->getWord(id); }, kind, unit, value, 0, upperBound);
    // Without the framework (tools) the figure keeps its stored unit.
    return floatToString(value) + " " + unit;
}

bool GameContractRequestsData::logPlayerAction(const std::string& text) {
    if (!d_.isOpen()) return false;
    d_.insertPlayerAction(0, text, "", "whiteCheck.png");
    return true;
}

}  // namespace contracts
