// Retiring a design: racing entries, contracts, production lines, rebadged copies and
// stock that depend on it are ended in a fixed order, then the design is marked
// inactive. Check mode only reports what retiring would break.
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Log.h"
#include "data/core/GameData.h"
#include "base/TextConversion.h"

namespace {

// Per design kind: table, id column, development-time column and contract request types.
struct DesignKind {
    const char* table;
    const char* idColumn;
    const char* timeColumn;
    const char* requestTypes;
};

const DesignKind kKinds[] = {
    {"CarInfo", "Car_ID", "Completion_Time", "RequestType <= 1"},
    {"GearboxInfo", "Gearbox_ID", "Finish_Turns", "RequestType IN (7, 9)"},
    {"EngineInfo", "Engine_ID", "finDate", "RequestType BETWEEN 2 AND 5"},
    {"ChassisInfo", "Chassis_ID", "Finished_Turns", "RequestType IN (6, 8)"},
};

std::vector<int> intColumn(db::SQLiteStatement& st, const std::string& sql) {
    std::vector<int> out;
    st.Prepare(sql);
    while (st.FetchRow()) out.push_back(st.GetColumnInt(0));
    st.FreeQuery();
    return out;
}

}  // namespace

int GameData::checkComponentAndRemove(int kind, int id, int company, bool checkOnly) {
    if (id == -1) return 0;
    if (kind < 1 || kind > 4) return 1;
    const DesignKind& k = kKinds[kind - 1];
    const std::string i = intToString(id), c = intToString(company);
    int result = 1;
    // A contract broken on the way books its penalty and announces its memo in memory as well;
    // an undone retirement takes those back with the rows.
    const std::int64_t expensesBefore = unmarkedExpenses;
    const bool memoFlagBefore = newMemoFlag;
    // One unit: a database error undoes the steps already taken and is reported as "nothing done"
    // (a check, which changes nothing, reports it as 1: nothing to warn of).
    bool ok = guarded("checkComponentAndRemove..", [&] {
        auto& st = *statement_;
        db::Savepoint unit(st, "checkComponentAndRemove");
        if (kind > 1 && !checkOnly &&
            readInt64(std::string("SELECT COUNT(*) FROM CarInfo WHERE Status = 1 AND Company_ID = ") + c + " AND " +
                          k.idColumn + " = " + i, 0) > 0) {
            result = 0;
            return;
        }
        if (kind == 1 || kind == 3) {
            auto series = intColumn(st, std::string("SELECT Series FROM RacingBudget WHERE ") +
                                            (kind == 1 ? "CarID = " : "EngineID = ") + i + " AND CompID = " + c);
            if (checkOnly && !series.empty()) {
                result = -1;
                return;
            }
            if (!checkOnly)
                for (int s : series) endRacing(s, company);
        }
        std::vector<ContractBreachItem> breaches;
        st.Prepare(std::string("SELECT IndexID, Penalty, ProjectName, CustomerName FROM ContractsGranted WHERE Active > 0 "
                               "AND UnitID = ") + i + " AND " + k.requestTypes);
        while (st.FetchRow())
            breaches.push_back({st.GetColumnInt(0), st.GetColumnInt64(1), st.GetColumnString(2), st.GetColumnString(3)});
        st.FreeQuery();
        if (checkOnly) {
            result = breaches.empty() ? -2 : -1;
            return;
        }
        for (const auto& b : breaches) terminateContract(company, b.IndexID, b.Penalty, b.ProjectName, b.CustomerName);

        const std::string time = k.timeColumn;
        if (kind == 1) {
            auto lines = intColumn(st, "SELECT Index_ID FROM CarManufactor WHERE Car_ID = " + i);
            std::vector<std::pair<int, int>> copies;
            st.Prepare("SELECT Company_ID, Car_ID FROM CarInfo WHERE RebadgeBuyerPartID = " + i + " AND Company_ID != 0");
            while (st.FetchRow()) copies.emplace_back(st.GetColumnInt(0), st.GetColumnInt(1));
            st.FreeQuery();
            for (const auto& [owner, copy] : copies) {
                scrapAllCarStock(copy, owner);
                st.SqlStatement("DELETE FROM CarDistro WHERE Car_ID = " + intToString(copy));
            }
            for (int line : lines) moveProductionToReserve(line);
            st.SqlStatement("UPDATE CarInfo SET designcost = designcost + (SELECT designcost FROM CarInfo WHERE Car_ID = " +
                            i + ") WHERE Car_ID = (SELECT Car_ID FROM CarInfo WHERE Status = 1 AND Completion_Time > 0 "
                            "AND ParentCarID = " + i + " LIMIT 1)");
        }
        st.SqlStatement(std::string("UPDATE ") + k.table + " SET Name = '*' || Name WHERE " + k.idColumn + " = " + i +
                        " AND " + time + " > 0");
        st.SqlStatement(std::string("UPDATE ") + k.table + " SET Status = 0, " + time + " = -" + time + " WHERE " +
                        k.idColumn + " = " + i + " OR RebadgeBuyerPartID = " + i);
        if (kind == 1) {
            // The rebadge contracts of the vehicle and of every copy retired with it end.
            st.SqlStatement("UPDATE ContractsGranted SET Active = 0 WHERE CompID != 0 AND IndexID IN (SELECT "
                            "RebadgeContractGrantedID FROM CarInfo WHERE RebadgeContractGrantedID > 0 AND (Car_ID = " + i +
                            " OR RebadgeBuyerPartID = " + i + "))");
            st.SqlStatement("DELETE FROM CarManufactor WHERE Car_ID = " + i);
            st.SqlStatement("DELETE FROM DelayedActions WHERE Type IN ('RefitModel', 'replaceKillScrap') AND OtherInfo = '" +
                            i + "'");
            bool distributed = readInt64("SELECT COUNT(*) FROM CarDistro WHERE Car_ID = " + i, 0) > 0;
            if (!distributed) {
                scrapAllCarStock(id, company);
            } else if (company == 0 && readInt64("SELECT TOTAL(Amount) FROM ReserveStorage WHERE CarID = " + i, 0) == 0) {
                changeCarPriceEverywhere(0, 0, 0.0f, 2, i, getCarNameFromID(id, true), "");
                scrapAllCarStock(id, company);
            }
            factoryCleanUp();
        }
        unit.Release();
    });
    if (ok) return result;
    unmarkedExpenses = expensesBefore;
    newMemoFlag = memoFlagBefore;
    return checkOnly ? 1 : 0;
}

// ---- Neighbouring services retirement calls ----

void GameData::factoryCleanUp() {
    // Only the factories whose count is off are written: most already hold their lines. The
    // totals come from one pass over the lines, which adds each factory's lines in the order
    // its own count would; the factories off are then written one by one in id order, as one
    // statement over the table would write them.
    guarded("factoryCleanUp..", [&] {
        std::unordered_map<std::int64_t, double> totals;
        for (db::Query q = query("SELECT Factory_ID, TOTAL(Lines) FROM CarManufactor GROUP BY Factory_ID"); q.next();)
            if (q.type(0) == db::ColumnType::Integer) totals[q.int64(0)] = q.real(1);  // others match no factory
        std::vector<std::int64_t> off;
        bool exact = true;
        for (db::Query q = query("SELECT Factory_ID, CarsInProduction FROM FactoryInfo ORDER BY Factory_ID"); q.next();) {
            const auto it = totals.find(q.int64(0));
            const double total = it == totals.end() ? 0.0 : it->second;
            bool differs = true;  // a text or a blob is never a number
            if (q.type(1) == db::ColumnType::Integer) {
                constexpr std::int64_t kExact = std::int64_t{1} << 53;
                const std::int64_t count = q.int64(1);
                if (count <= -kExact || count >= kExact) exact = false;
                differs = static_cast<double>(count) != total;
            } else if (q.type(1) == db::ColumnType::Real) {
                differs = q.real(1) != total;
            }
            if (differs) off.push_back(q.int64(0));
        }
        const std::string recount = "UPDATE FactoryInfo SET CarsInProduction = (SELECT TOTAL(Lines) FROM CarManufactor "
                                    "WHERE CarManufactor.Factory_ID = FactoryInfo.Factory_ID)";
        if (!exact) {
            // A count beyond a double's whole numbers is compared by SQL.
            exec(recount + " WHERE CarsInProduction IS NOT (SELECT TOTAL(Lines) FROM CarManufactor WHERE "
                           "CarManufactor.Factory_ID = FactoryInfo.Factory_ID)");
            return;
        }
        if (off.empty()) return;
        db::Savepoint unit(*statement_, "factoryCleanUp");
        for (std::int64_t factory : off) run(recount + " WHERE Factory_ID = ?", {static_cast<long long>(factory)});
        unit.Release();
    });
}

void GameData::setCurrentFactoryLines(std::int64_t factoryId) {
    guarded("\nException Occured setCurrentFactoryLines \n", [&] {
        run("UPDATE FactoryInfo SET CarsInProduction = (SELECT TOTAL(Lines) FROM CarManufactor WHERE Factory_ID = ?1) "
            "WHERE Factory_ID = ?1",
            {factoryId});
    });
}
