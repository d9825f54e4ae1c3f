// Unit costs: their yearly inflation with the global interest rate, and the estimates
// of the player's production cost per unit that the Mega Manager shows.
#include <algorithm>

#include "data/GameData.h"
#include "render/TextConversion.h"

void GameData::inflateUnitCosts() {
    // The change is held to one percent either way: a rate of 1.05 is applied as 1.01, so a cost
    // of 2000 becomes 2020.
    float factor = std::clamp(getGlobalInterestRate(), 0.99f, 1.01f);
    std::string f = floatToString(factor);
    monthStep("inflateUnitCosts", [&] {
        exec("UPDATE CarInfo SET unitcost = unitcost * " + f + "  ;");
        exec("UPDATE CarManufactor SET Unit_Cost = Unit_Cost * " + f + "  ;");
        exec("UPDATE ChassisInfo SET Unit_Manu_Cost = Unit_Manu_Cost * " + f + "  ;");
        exec("UPDATE EngineInfo SET unitcost = unitcost * " + f + "  ;");
        exec("UPDATE GearboxInfo SET Manu_Cost = Manu_Cost * " + f + " ;");
        // Rows of company 0 keep their price; the updates above touch every row.
        exec("UPDATE CarDistro SET SellPrice = SellPrice * " + f + " WHERE Company_ID != 0;");
    });
}

std::int64_t GameData::estimatedOnlyUnit(int carId) {
    std::int64_t result = 0;
    guarded("estimatedOnlyUnit..", [&] {
        auto& st = *statement_;
        // Taking 1 off picks the month before, also across a year's end: turn 1 of 1950 gives
        // 23400, which is turn 12 of 1949.
        int key = getCurrentYear(true) * 12 + getCurrentTurn(true) - 1;
        // TOTAL yields 0.0, not NULL, when no row matches.
        st.Prepare("SELECT TOTAL(Cost_Labor + (Produced * UnitCost) + Cost_FactoryLines), TOTAL(Produced) FROM "
                   "HistoricalReportPlayerProduction WHERE CarID = " + intToString(carId) + " AND Turn = " +
                   intToString(key));
        if (st.FetchRow()) {
            auto cost = static_cast<std::int64_t>(st.GetColumnDouble(0));
            auto units = static_cast<std::int64_t>(st.GetColumnDouble(1));
            // With nothing produced the whole cost is returned undivided; otherwise the remainder
            // is dropped.
            result = units == 0 ? cost : cost / units;
        }
        st.FreeQuery();
    });
    return result;
}
