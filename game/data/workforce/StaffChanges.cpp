// The HR window's staff changes for the player's company: a factory's or the research
// division's new staff total and wage, spread over their rows first to last up to each
// row's capacity, with the furlough pool kept in step; and a branch's staff and wage.
#include "data/core/GameData.h"
#include "base/TextConversion.h"

namespace {

// A row that takes staff: its id and its capacity.
struct StaffRow {
    std::int64_t id;
    std::int64_t capacity;
};

// People removed from the payroll join the furlough pool; people added are drawn from
// it (never below 0) after the morale boost has seen the pool as it was.
void accountFurloughs(GameData& gd, std::int64_t current, std::int64_t wanted) {
    if (wanted < current && current != 0) {
        gd.exec("UPDATE CompanyList SET FurloughedEmployees = FurloughedEmployees + " + longLongToString(current - wanted) +
                " WHERE ID = 0");
        return;
    }
    std::int64_t added = wanted - current;
    gd.employingMoraleBoost(static_cast<int>(added), 0);
    std::string a = longLongToString(added);
    gd.exec("UPDATE CompanyList SET FurloughedEmployees = CASE WHEN FurloughedEmployees - (" + a +
            ") < 0 THEN 0 ELSE FurloughedEmployees - (" + a + ") END WHERE ID = 0");
}

// Reads the candidate rows of a query (id, capacity) completely, in the order the database gives them.
std::vector<StaffRow> readRows(GameData& gd, const std::string& sql) {
    std::vector<StaffRow> rows;
    auto& st = gd.statement();
    st.Prepare(sql);
    while (st.FetchRow()) rows.push_back({st.GetColumnInt64(0), st.GetColumnInt64(1)});
    st.FreeQuery();
    return rows;
}

// Fills rows in order up to their capacity from remaining; writes each row's staff
// and the wage with update (staff, id).
template <class Write>
void fillInOrder(const std::vector<StaffRow>& rows, std::int64_t& remaining, Write write) {
    for (const StaffRow& row : rows) {
        std::int64_t staff = remaining < row.capacity ? remaining : row.capacity;
        remaining -= staff;
        write(staff, row.id);
    }
}

std::int64_t total(GameData& gd, const std::string& sql) { return static_cast<std::int64_t>(gd.readReal(sql, 0)); }

// One kind of design under development that engineers work on.
struct DesignTable {
    const char* table;
    const char* idColumn;
    const char* inDevelopment;
};

const DesignTable kDesignTables[] = {{"ChassisInfo", "Chassis_ID", "Finished_Turns"},
                                     {"EngineInfo", "Engine_ID", "finDate"},
                                     {"GearboxInfo", "Gearbox_ID", "Finish_Turns"},
                                     {"CarInfo", "Car_ID", "Completion_Time"}};

std::string underDevelopment(const DesignTable& t) {
    return std::string(" FROM ") + t.table + " WHERE Company_ID = 0 AND " + t.inDevelopment + " > 0 AND Status = 1";
}

}  // namespace

void GameData::setFactoryEmploymentValues(FactoryEmploymentLine line) {
    guarded("modding factory employment values", [&] {
        std::string factory = " FROM CarManufactor WHERE Factory_ID = " + intToString(line.factoryId);
        std::int64_t current = total(*this, "SELECT TOTAL(Current_Employees)" + factory);
        std::int64_t remaining = line.currentEmployees;
        accountFurloughs(*this, current, remaining);
        std::string wage = intToString(line.maxWage);
        fillInOrder(readRows(*this, "SELECT Index_ID, Max_Employees" + factory), remaining,
                    [&](std::int64_t staff, std::int64_t id) {
                        exec("UPDATE CarManufactor SET Current_Employees = " + longLongToString(staff) + ", Wages = " +
                             wage + " WHERE Index_ID = " + longLongToString(id));
                    });
    });
}

void GameData::setBranchEmploymentValues(BranchEmploymentItem item) {
    guarded("modding branch employment values", [&] {
        exec("UPDATE BranchInfo SET Employees = " + intToString(item.employees) + ", Employee_Wage = " +
             intToString(item.wage) + " WHERE Branch_ID = " + intToString(item.branchId));
    });
}

void GameData::setResearchEmploymentValues(EmploymentLineInfo info) {
    guarded("modding research employment values", [&] {
        std::int64_t current = total(*this, "SELECT TOTAL(Employees) FROM Researching WHERE CompanyID = 0");
        for (const DesignTable& t : kDesignTables) current += total(*this, "SELECT TOTAL(Engineers)" + underDevelopment(t));
        std::int64_t remaining = info.staff;
        accountFurloughs(*this, current, remaining);
        std::string wage = intToString(info.wage);
        for (const DesignTable& t : kDesignTables) {
            std::string id = t.idColumn;
            fillInOrder(readRows(*this, "SELECT " + id + ", MaxEngineers" + underDevelopment(t)),
                        remaining, [&](std::int64_t staff, std::int64_t rowId) {
                            exec(std::string("UPDATE ") + t.table + " SET Engineers = " + longLongToString(staff) +
                                 ", Wages = " + wage + " WHERE " + id + " = " + longLongToString(rowId));
                        });
        }
        fillInOrder(readRows(*this, "SELECT Type, MaxEmployees FROM Researching WHERE CompanyID = 0"),
                    remaining, [&](std::int64_t staff, std::int64_t type) {
                        exec("UPDATE Researching SET Employees = " + longLongToString(staff) + ", Wages = " + wage +
                             " WHERE Type = " + longLongToString(type));
                    });
    });
}
