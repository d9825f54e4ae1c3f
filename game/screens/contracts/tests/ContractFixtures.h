#pragma once
// A request without limits and a design of fixture figures, from which the contract rules'
// and the request windows' tests set only what their case is about.
#include <cstdint>
#include <string>

#include "screens/contracts/ContractRequestsData.h"

inline ContractListItem request(int id, int type, const char* customer, std::int64_t unitCosts) {
    ContractListItem r;
    r.IndexID = id, r.RequestType = type, r.CustomerName = customer, r.ProjectName = "Project " + std::to_string(id);
    r.UnitCosts = unitCosts, r.SigningBonus = -1, r.About = std::string("About ") + customer;
    // No limits unless a case sets one.
    r.EngineWidth = r.EngineLength = r.EngineWeight = r.vehicleWeight = -1;
    r.chassisMaxLength = r.chassisMaxWidth = r.chassisWeight = r.gearboxWeight = -1;
    r.chassisMinLength = r.chassisMinWidth = r.gearboxMinTorqueLimit = -1;
    r.FuelLimits = r.LayoutLimit = r.CylinderLimit = r.InductionLimit = "0";
    r.gearboxTypeLimit = r.gearboxGearsLimit = "0";
    return r;
}

inline contracts::ContractDesign design(int id, const char* name, double hp, std::int64_t unitCost) {
    contracts::ContractDesign d;
    d.id = id, d.name = name, d.hp = hp, d.unitCost = unitCost;
    d.layout = "Inline", d.fuelType = "Gasoline", d.sizeCC = 2000, d.weight = 90000, d.gears = 5, d.gearboxType = "Manual";
    d.length = 400, d.width = 180;
    return d;
}
