// A supplier breaking a supply contract before it is fulfilled: the contract ends,
// the designs rebadged under it leave use, the racing it supplied ends, the supplier's
// contract lines of the unit go when no other running contract of its needs them, and
// the player pays the penalty. All of it happens together or not at all.
#include <fmt/format.h>

#include "base/TextConversion.h"
#include "data/core/GameData.h"

bool GameData::terminateContract(int company, int contract, std::int64_t penalty, const std::string& projectName,
                                 const std::string& customerName) {
    auto word = [&](int id) { return services_ ? services_->getWord(id) : std::string(); };
    return guarded("terminateContract..", [&] {
        auto& st = *statement_;
        db::Savepoint unit(st, "terminateContract");
        const std::string k = intToString(contract), c = intToString(company);
        // Read what the contract delivers before ending it.
        int unitId = -1, kind = -1;
        st.Prepare("SELECT UnitID, RequestType FROM ContractsGranted WHERE IndexID = ?");
        st.BindInt(1, contract);
        if (st.FetchRow()) {
            unitId = st.GetColumnInt(0);
            kind = st.GetColumnInt(1);
        }
        st.FreeQuery();

        exec("UPDATE ContractsGranted SET Active = 0 WHERE IndexID = " + k);
        for (const char* table : {"ChassisInfo", "EngineInfo", "GearboxInfo", "CarInfo"})
            exec(std::string("UPDATE ") + table + " SET Status = 0 WHERE RebadgeContractGrantedID = " + k);
        exec("DELETE FROM CarDistro WHERE Car_ID IN (SELECT Car_ID FROM CarInfo WHERE RebadgeContractGrantedID = " + k +
             " AND Company_ID != 0)");
        if (contract != -1)
            exec("DELETE FROM RacingBudget WHERE CompID = " + c + " AND (NMCCarContractGrantedID = " + k +
                 " OR NMCEngineContractGrantedID = " + k + ")");
        // The player's racing engineers are limited by the series it still races in.
        if (company == 0) updatePlayerMaxRacingEngineers("0");
        exec("UPDATE CarInfo SET MilContract = 0 WHERE Company_ID = " + c + " AND MilContract = 1 AND Car_ID NOT IN "
             "(SELECT UnitID FROM ContractsGranted WHERE CompID = " + c + " AND RequestType <= 1 AND FleetType = 1 AND "
             "Active != 0)");

        // The supplier's contract lines of a component stop holding factory capacity once no
        // running contract of the supplier needs that component. Vehicle lines are the
        // supplier's own production and stay.
        const char* flag = nullptr;
        const char* column = nullptr;
        const char* kinds = nullptr;
        if (kind >= 2 && kind <= 5) flag = "EngineContract", column = "Engine_ID", kinds = "RequestType BETWEEN 2 AND 5";
        else if (kind == 6 || kind == 8) flag = "ChassisContract", column = "Chassis_ID", kinds = "RequestType IN (6, 8)";
        else if (kind == 7 || kind == 9) flag = "GearboxContract", column = "Gearbox_ID", kinds = "RequestType IN (7, 9)";
        if (flag && readInt64("SELECT COUNT(*) FROM ContractsGranted WHERE CompID = " + c + " AND Active > 0 AND UnitID = " +
                                  intToString(unitId) + " AND " + kinds,
                              0) == 0)
            exec(std::string("DELETE FROM CarManufactor WHERE Company_ID = ") + c + " AND " + flag + " = 1 AND " + column +
                 " = " + intToString(unitId));
        factoryCleanUp();

        if (company == 0) {
            exec("INSERT INTO MiscExpenditures (IndexID, CompanyID, CostType, Cost, Active) VALUES (" +
                 longLongToString(readInt64("SELECT MAX(IndexID) FROM MiscExpenditures", 0) + 1) +
                 ", 0, 'BreachContract', " + longLongToString(penalty) + ", 1)");
            std::string body;
            try {
                body = fmt::format(fmt::runtime(word(3555)), projectName, customerName,
                                   addThousandsSeparators(longLongToString(penalty)));
            } catch (const fmt::format_error&) {
                body = word(3555);
            }
            insertMemo(2, word(3556), body, currentTurn, currentYear, 0, "", 0, 0, true, 3);
        }
        unit.Release();
        if (company == 0) unmarkedExpenses += penalty;
    });
}
