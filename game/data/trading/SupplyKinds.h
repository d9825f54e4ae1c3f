#pragma once
// The four kinds of supplied unit as the supply contracts read them: which request types
// belong to a kind, the design table its unit comes from, and the contract lines that
// build it (vehicles are built on the supplier's own lines and have none).
namespace supply {

struct Kind {
    const char* test;       // the RequestType condition of the kind
    const char* table;      // the design table of its unit
    const char* id;         // that table's id column, also the line's design column
    const char* flag;       // the contract line flag; nullptr for vehicles
    const char* manuReq;    // the design's manufacturing requirement and unit cost
    const char* unitCost;
    const char* name;       // how the design is named in lists
};

enum Index { Vehicle = 0, Engine = 1, Chassis = 2, Gearbox = 3 };

inline const Kind kKinds[4] = {
    {"RequestType <= 1", "CarInfo", "Car_ID", nullptr, "manureq", "unitcost", "YearBuilt || ' ' || Trim || ' ' || Name"},
    {"RequestType >= 2 AND RequestType <= 5", "EngineInfo", "Engine_ID", "EngineContract", "manureq", "unitcost", "Name"},
    {"(RequestType = 6 OR RequestType = 8)", "ChassisInfo", "Chassis_ID", "ChassisContract", "Req_Manu",
     "Unit_Manu_Cost", "Name"},
    {"(RequestType = 7 OR RequestType = 9)", "GearboxInfo", "Gearbox_ID", "GearboxContract", "Manu_Req", "Manu_Cost",
     "Name"},
};

// The kind of a request type; -1 for none.
inline int kindOf(int requestType) {
    if (requestType <= 1) return Vehicle;
    if (requestType <= 5) return Engine;
    if (requestType == 6 || requestType == 8) return Chassis;
    if (requestType == 7 || requestType == 9) return Gearbox;
    return -1;
}

}  // namespace supply
