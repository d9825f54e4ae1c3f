#pragma once
// The records of the fleet contract lists: one request (and, for a contract, its
// granted row) as every list of requests and contracts carries it, and one bid as the
// award weighs it.
#include <cstdint>
#include <string>

struct ContractListItem {
    // From ContractRequests.
    std::int32_t IndexID = 0, CountryLimit = 0, CityLimit = 0, FleetType = 0, RequestType = 0, Active = 0,
                 WinningContractorID = 0, StartRequestTurn = 0, EndRequestTurn = 0, ContractPeriod = 0,
                 FailureFlags = 0, VehicleType = 0, Units = 0, UnitsPerMonth = 0;
    std::int64_t SigningBonus = 0, Penalty = 0, UnitCosts = 0;
    std::string ProjectName, CustomerName, CountryLimitName, About, Catagory;
    std::int32_t HP = 0, Torque = 0;
    float EngineMPG = 0;
    std::int32_t vehicleTopSpeed = 0, vehicleWeight = 0, CargoReq = 0, EngineLength = 0, EngineWidth = 0,
                 EngineWeight = 0, chassisMinLength = 0, chassisMaxLength = 0, chassisMinWidth = 0,
                 chassisMaxWidth = 0, chassisWeight = 0, gearboxMinTorqueLimit = 0, gearboxWeight = 0;
    std::string FuelLimits, LayoutLimit, InductionLimit, CylinderLimit, gearboxTypeLimit, gearboxGearsLimit;
    float vehicleLatG = 0;
    std::int32_t ContractsForRacing = 0;
    // From ContractsGranted.
    std::int32_t grantedIndexID = 0, CompID = 0, ProjectID = 0, UnitID = 0, grantedRequestType = 0, UnitPrice = 0,
                 UnitsMovedMonth = 0, UnitsMovedTotal = 0, grantedFailureFlags = 0, grantedActive = 0,
                 CurrentFlags = 0, UnitsSoldThisMonth = 0, UnitsNeeded = 0;
    std::int64_t grantedPenalty = 0;
    std::string grantedProjectName, grantedCustomerName;
};

struct ContractBidRecord {
    std::int32_t IndexID = 0, CompID = 0, ProjectID = 0, UnitID = 0, UnitBid = 0, BonusBid = 0, UnitCost = 0;
    std::string ProjectName, CustomerName, UnitName;
};
