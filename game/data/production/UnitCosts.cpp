// Unit costs: their yearly inflation with the global interest rate.
#include <algorithm>

#include "data/core/GameData.h"
#include "base/TextConversion.h"

void GameData::inflateUnitCosts() {
    // The rate is used as a multiplier, held within one percent of 1: 1.04 counts as 1.01, so a
    // cost of 500 becomes 505. Every call compounds on the stored costs.
    float factor = std::clamp(getGlobalInterestRate(), 0.99f, 1.01f);
    std::string f = floatToString(factor);
    guarded("inflateUnitCosts", [&] {
        exec("UPDATE CarInfo SET unitcost = unitcost * " + f + "  ;");
        exec("UPDATE CarManufactor SET Unit_Cost = Unit_Cost * " + f + "  ;");
        exec("UPDATE ChassisInfo SET Unit_Manu_Cost = Unit_Manu_Cost * " + f + "  ;");
        exec("UPDATE EngineInfo SET unitcost = unitcost * " + f + "  ;");
        exec("UPDATE GearboxInfo SET Manu_Cost = Manu_Cost * " + f + " ;");
        // Only rivals' selling prices follow; company 0, the player, keeps its own.
        exec("UPDATE CarDistro SET SellPrice = SellPrice * " + f + " WHERE Company_ID != 0;");
    });
}
