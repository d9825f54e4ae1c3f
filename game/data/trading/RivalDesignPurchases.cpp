// A rival's purchase or licence of another company's finished design.
#include "data/core/GameData.h"

// least form: takes no vehicle design from another company yet (no candidate search, fee
// or supply contract); the design run then designs its own vehicle.
std::int64_t GameData::aiLicenseCar(int, const std::string&, const CarTypeRecord&, bool, int, bool) { return -1; }

// least form: finds no component on offer yet (no search over other companies' designs);
// the design run then designs or selects its own.
ChassisRecord GameData::AIBuyChassisDesign(const CarTypeRecord&, int, bool, bool) { return ChassisRecord{}; }

EngineRecord GameData::AIBuyEngineDesign(int, int, const CarTypeRecord&, int, bool, bool) { return EngineRecord{}; }

GearboxRecord GameData::AIBuyGearboxDesign(const CarTypeRecord&, int, bool, bool) {
    GearboxRecord none;
    none.gearboxId = -1;
    return none;
}
