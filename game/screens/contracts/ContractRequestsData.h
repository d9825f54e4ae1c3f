#pragma once
// The data operations of the customers' contract requests as one interface: the requests
// the player may bid on, the player's designs weighed against them, and placing and
// withdrawing bids. The office's and the studio's request windows call nothing else of the
// game data for them, so a bid made in one window shows in the other and a test can record
// every call. GameContractRequestsData carries them out on the game data.
#include <cstdint>
#include <string>
#include <vector>

#include "data/contracts/ContractRecords.h"

class GameData;

namespace contracts {

// One of the player's designs as the contract request window weighs it against a request:
// vehicles (their figures, the engine's size), engines, chassis (weight, length and width
// in weight, length, width) and gearboxes.
struct ContractDesign {
    int id = 0;
    std::string name, trim, carType;
    int yearBuilt = 0;
    double hp = 0, torque = 0, weight = 0, cargo = 0, fuelEconomy = 0, topSpeed = 0, lateralG = 0;
    int sizeCC = 0, length = 0, width = 0;
    std::string fuelType, layout, cylinders, induction, gearboxType;
    int gears = 0, maxTorqueInput = 0;
    std::int64_t unitCost = 0;
    // Vehicles: the rebadge buy prices of the vehicle and its three components that are set.
    std::int64_t rebadgeBuyPrices = 0;
    bool rebadged = false, inDevelopment = false;
};

class ContractRequestsData {
public:
    virtual ~ContractRequestsData() = default;
    // Contract requests: the open ones the player may bid on (fleet 0..3, category 0..6),
    // the player's bid with a design (-1 any), the player's active designs of a kind (1
    // vehicles, 2 engines, 6 chassis, 7 gearboxes), and placing and withdrawing bids.
    virtual std::vector<ContractListItem> contractRequests(int fleetFilter, int categoryFilter) = 0;
    virtual bool contractBid(int requestId, int designId, int& unitBid) = 0;
    virtual std::vector<ContractDesign> contractDesigns(int kind) = 0;
    virtual std::string carTypeName(int typeId) = 0;
    // True when the request supplies racing; limit = its series' engine size limit.
    virtual bool racingSizeLimit(int requestId, int& limit) = 0;
    virtual std::string vehicleFuelType(int carId) = 0;
    virtual bool submitContractBid(const ContractListItem& request, int unitBid, std::int64_t bonus,
                                   const ContractDesign& design, int unitCost) = 0;
    // A withdrawal's database error is logged by the store.
    virtual void cancelContractBid(int requestId, int designId) = 0;
    // A figure stored in unit (quantity kind 1 fuel economy .. 8 speed) as text in the
    // player's units; a limit asked for is converted as an upper bound, so it never reads
    // below what it asks.
    virtual std::string convertUnits(int kind, const std::string& unit, float value, bool upperBound) = 0;
    // The player action log (a bid placed or withdrawn is logged); false when nothing was written.
    virtual bool logPlayerAction(const std::string& text) = 0;
};

// The operations on the game data.
class GameContractRequestsData : public ContractRequestsData {
public:
    explicit GameContractRequestsData(GameData& data) : d_(data) {}
    std::vector<ContractListItem> contractRequests(int fleetFilter, int categoryFilter) override;
    bool contractBid(int requestId, int designId, int& unitBid) override;
    std::vector<ContractDesign> contractDesigns(int kind) override;
    std::string carTypeName(int typeId) override;
    bool racingSizeLimit(int requestId, int& limit) override;
    std::string vehicleFuelType(int carId) override;
    bool submitContractBid(const ContractListItem& request, int unitBid, std::int64_t bonus,
                           const ContractDesign& design, int unitCost) override;
    void cancelContractBid(int requestId, int designId) override;
    std::string convertUnits(int kind, const std::string& unit, float value, bool upperBound) override;
    bool logPlayerAction(const std::string& text) override;

private:
    GameData& d_;
};

}  // namespace contracts
