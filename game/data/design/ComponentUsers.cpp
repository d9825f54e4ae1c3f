/*
 * Finds the cars that use a given chassis, engine or gearbox by turning the kind into a column
 * name and running one filtered query.
 */
#include "data/design/ComponentUsers.h"

#include "data/core/GameData.h"

std::vector<int> carsUsingComponent(GameData& gd, int componentId, int kind) {
    const char* column = kind == 1 ? "Chassis_ID" : kind == 2 ? "Engine_ID" : kind == 3 ? "Gearbox_ID" : nullptr;
    std::vector<int> ids;
    // An unknown kind gives an empty list before any query is prepared.
    if (!column) return ids;
    gd.guarded("carsUsingComponent", [&] {
        auto& st = gd.statement();
        // The column comes from the fixed choice above, never from outside.
        st.Prepare(std::string("SELECT Car_ID FROM CarInfo WHERE ") + column +
                   " = ? AND Status = 1 AND Completion_Time <= 0 AND MilContract = 0 ORDER BY Trim, Name, YearBuilt");
        // Parameters are numbered from 1, result columns from 0.
        st.BindInt(1, componentId);
        while (st.FetchRow()) ids.push_back(st.GetColumnInt(0));
        st.FreeQuery();
    });
    return ids;
}
