// Production rows: creating, changing and removing a company's production of a car in
// a factory (with the factory's lines and the furlough pool kept in step), and the
// month's build of every row into its reserve.
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "base/Log.h"
#include "data/core/GameData.h"
#include "base/TextConversion.h"

namespace {

// The update that moves a furlough pool by delta employees, never below 0.
std::string furloughUpdate(int company, std::int64_t delta) {
    // The delta stands in parentheses because it may be negative. With a pool of 10, a delta of
    // -25 would give -15 and stores 0, while a delta of 5 stores 15.
    std::string d = longLongToString(delta);
    return "UPDATE CompanyList SET FurloughedEmployees = CASE WHEN FurloughedEmployees + (" + d +
           ") < 0 THEN 0 ELSE FurloughedEmployees + (" + d + ") END WHERE ID = " + intToString(company);
}

}  // namespace

// Looks up the car's row in the factory and takes one of four ways: insert a row, remove it,
// update it with the same or fewer lines, or update it with more lines. Staff moves go into
// pendingFurloughChanges, not straight into the company's pool. With batch set they stay there,
// and the caller has to run flushPendingFurloughs after its last call; otherwise they are flushed
// here.
void GameData::setFactoryCarProduction(int company, int cityId, int factoryId, int carId, int chassisId, int engineId,
                                       int gearboxId, int manuReq, int currentEmployees, int maxEmployees,
                                       int currentMonthBuild, int maxMonthBuild, std::int64_t unitCost, int wages,
                                       int /*morale*/, int lines, float speed, bool batch) {
    // The ledger lives in memory, where undoing the database step does not reach it, so a copy is
    // taken before anything changes.
    std::map<int, int> ledgerBefore = pendingFurloughChanges;
    bool ok = monthStep("setting up a factory mod", [&] {
        // Values are bound, so that the statements stay compiled across the month's thousands
        // of calls; the speed is bound as the text a literal would have been, which the
        // column's REAL affinity reads as SQL reads the literal.
        int morale = 100;
        // A rival's new line starts at morale 100. The player's takes the factory's RestoreMoral,
        // which removeCarFactoryManufactor lowers to the morale of a removed line, so taking out a
        // line at 60 and setting it up again does not bring it back to 100.
        if (company == 0)
            morale = static_cast<int>(readInt64("SELECT RestoreMoral FROM FactoryInfo WHERE Factory_ID = ?", {factoryId}, 100));
        if (lines < 0) lines = 0;
        // 0 stands for no row. New rows get the highest Index_ID plus one, so in an empty table
        // the first is 1.
        std::int64_t index = 0;
        int oldLines = 0;
        for (db::Query q = query("SELECT Index_ID, Lines FROM CarManufactor WHERE Factory_ID = ? AND Car_ID = ?",
                                 {factoryId, carId});
             q.next();) {
            index = q.int64(0);
            oldLines = q.integer(1);
            break;
        }
        const std::string speedText = floatToString(speed);
        // Without the batch the month's build is left as it is.
        const std::string buildColumn = batch ? ", CurrentMonth_Build = ?6" : "";
        // The sixth value is bound with batch alone, because buildColumn puts ?6 into the
        // statement in just that case; the two have to change together. The numbers tie each value
        // to its place, whatever order the statement names them in.
        auto update = [&](const std::string& sql) {
            if (batch)
                run(sql, {lines, speedText, maxEmployees, maxMonthBuild, static_cast<long long>(index), currentMonthBuild});
            else
                run(sql, {lines, speedText, maxEmployees, maxMonthBuild, static_cast<long long>(index)});
        };
        if (index == 0 && maxEmployees > 0) {
            const std::int64_t next = readInt64("SELECT MAX(Index_ID) FROM CarManufactor", {}, 0) + 1;
            // A unit cost below 1 counts as not given: the car's own cost is used, or the passed
            // value if the car has no row.
            if (unitCost < 1) unitCost = readInt64("SELECT unitcost FROM CarInfo WHERE Car_ID = ?", {carId}, unitCost);
            // Ledger entries are signed changes to the pool. Staffing a new line with 40 employees
            // takes them out of it, as -40; a company without an entry starts from 0.
            pendingFurloughChanges[company] -= currentEmployees;
            run("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Car_ID, Chassis_ID, Engine_ID, "
                "Gearbox_ID, Manu_Req, Current_Employees, Max_Employees, CurrentMonth_Build, MaxMonth_Build, "
                "Last_YearBuild, Last_MonthBuild, Unit_Cost, Wages, Moral, Reserve, Lines, Speed) VALUES (?1, ?2, ?3, ?4, "
                "?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, 0, 0, ?14, ?15, ?16, 0, ?17, ?18)",
                {static_cast<long long>(next), company, cityId, factoryId, carId, chassisId, engineId, gearboxId, manuReq,
                 currentEmployees, maxEmployees, currentMonthBuild, maxMonthBuild, static_cast<long long>(unitCost), wages,
                 morale, lines, speedText});
        } else if (lines < 1 || maxEmployees < 1) {
            // Also reached with index 0, when there was no row and maxEmployees is 0. The return
            // skips the recount below, since the removal sees to the factory's line count itself.
            removeCarFactoryManufactor(company, factoryId, index);
            return;
        } else if (lines - oldLines < 1) {
            // With the same or fewer lines Current_Employees is left alone, even above the new
            // maximum, so no staff move is entered in the ledger.
            update("UPDATE CarManufactor SET Lines = ?1, Speed = ?2, Max_Employees = ?3, MaxMonth_Build = ?4" + buildColumn +
                   " WHERE Index_ID = ?5");
        } else {
            // Has to be read before the update, which overwrites both columns. It is negative when
            // the line was short of staff, and the ledger then takes the difference out of the
            // pool.
            std::int64_t surplus = readInt64("SELECT TOTAL(Current_Employees-Max_Employees) FROM CarManufactor WHERE "
                                             "Index_ID = ?", {static_cast<long long>(index)}, 0);
            if (getCityGovernment(getHQIDFromCompanyID(company)) >= 0)
                pendingFurloughChanges[company] += static_cast<int>(surplus);
            // SQL works out the right-hand sides from the row as it was, so Current_Employees gets
            // the old Max_Employees, the same maximum the surplus was measured against. With 30
            // employees, an old maximum of 50 and a new one of 80, the row ends with 50 employees
            // and the ledger moves by -20.
            update("UPDATE CarManufactor SET Lines = ?1, Speed = ?2, Max_Employees = ?3" + buildColumn +
                   ", MaxMonth_Build = ?4, Current_Employees = Max_Employees WHERE Index_ID = ?5");
        }
        // Runs after the row is written, so that the factory's count includes the new number of
        // lines.
        setCurrentFactoryLines(factoryId);
        if (company == 0) {
            if (autoHire) autoSet(0);
            if (autoWage) autoSet(1);
        }
        if (!batch) flushPendingFurloughs();
    });
    // Rolled-back rows must not leave their staff moves in the ledger.
    if (!ok) pendingFurloughChanges = ledgerBefore;
}

// Applies one net change per company, however many calls fed the ledger. The sign is turned for
// the morale call: a change of -40 means 40 people left the pool for work and is passed as 40. The
// ledger is cleared even after a failure, so the same moves are not applied again by the next
// flush.
void GameData::flushPendingFurloughs() {
    guarded("flushing furloughs", [&] {
        for (const auto& [company, change] : pendingFurloughChanges) {
            employingMoraleBoost(-change, company);
            exec(furloughUpdate(company, change));
        }
    });
    pendingFurloughChanges.clear();
}

// Gives 0 when the player has no factory in the city. Unlike findPlayerFactory, it returns the id
// of a factory still being built too.
int GameData::getPlayerFactoryIDInCity(int cityId) {
    int factory = 0;
    guarded("retreving a factory id", [&] {
        auto& st = *statement_;
        st.Prepare("SELECT Factory_ID FROM FactoryInfo WHERE Company_ID = 0 AND City_ID = " + intToString(cityId));
        while (st.FetchRow()) factory = st.GetColumnInt(0);
        st.FreeQuery();
    });
    return factory;
}

void GameData::removeCarFactoryManufactor(int company, int factoryId, std::int64_t indexId) {
    // The rivals' production removes hundreds of lines a quarter: bound values keep these
    // statements compiled once.
    guarded("retreving a removeCarFactoryManufactor", [&] {
        // The car, morale and contract flags are read before moveProductionToReserve, as the row
        // may be gone afterwards. They are needed for the delete and for the morale update at the
        // end.
        int car = 0, morale = 100;
        bool contract = false, found = false;
        for (db::Query q = query("SELECT Car_ID, Lines, Moral, Current_Employees, ChassisContract, EngineContract, "
                                 "GearboxContract FROM CarManufactor WHERE Company_ID = ? AND Factory_ID = ? AND "
                                 "Index_ID = ?",
                                 {company, factoryId, indexId});
             q.next();) {
            car = q.integer(0);
            morale = q.integer(2);
            contract = contract || q.integer(4) == 1 || q.integer(5) == 1 || q.integer(6) == 1;
            found = true;
        }
        moveProductionToReserve(indexId);
        // Once the move has taken the line out, nothing is left to delete, and the move has
        // counted this factory's lines: only a count it set to none (a negative total) is
        // counted again. A move undone leaves the line to both statements.
        bool gone = false, counted = false;
        if (found)
            for (db::Query q = query("SELECT NOT EXISTS (SELECT 1 FROM CarManufactor WHERE Index_ID = ?1), (SELECT "
                                     "CarsInProduction != 0 FROM FactoryInfo WHERE Factory_ID = ?2)",
                                     {indexId, factoryId});
                 q.next();) {
                gone = q.integer(0) == 1;
                // A factory that is not found makes the subquery NULL, not an integer. The type
                // check then leaves counted false, and the lines are counted again.
                counted = gone && q.type(1) == db::ColumnType::Integer && q.integer(1) == 1;
            }
        if (!gone)
            run("DELETE FROM CarManufactor WHERE Index_ID = ? AND Company_ID = ? AND Factory_ID = ? AND Car_ID = ?",
                {indexId, company, factoryId, car});
        if (!counted) setCurrentFactoryLines(factoryId);
        // Lowers the factory's morale and never raises it: at 80, removing a line at 60 gives 60,
        // while removing one at 90 leaves 80. setFactoryCarProduction starts the player's next new
        // line from this value. Lines with a contract flag leave it alone.
        if (!contract)
            run("UPDATE FactoryInfo SET RestoreMoral = ?1, APMorale = ?1 WHERE Factory_ID = ?2 AND RestoreMoral > ?1",
                {morale, factoryId});
    });
}

// Appends the month's lines without contract flags to the list. A company of 0 or more selects
// that company; a negative one selects all companies but the player's. A company with a strike of
// type 6 or 8 and TypeID -1 gets no lines.
void GameData::getFactoryProductionLines(int company, std::vector<ProductionLineRecord>& list) {
    guarded("Ending Turn, Retrieving Factory Production LInes", [&] {
        auto& st = *statement_;
        // The fields are read below by their position, so a new column has to go after the last
        // one or the numbers there must follow. The final column tells whether the stored month
        // build is an integer and, like the index, fits 32 bits; storedMonthBuild is set from the
        // row in that case alone.
        const std::string columns =
            "SELECT Index_ID, Factory_ID, City_ID, Car_ID, Manu_Req, Current_Employees, Unit_Cost, Wages, Moral, "
            "Max_Employees, MaxMonth_Build, Company_ID, Chassis_ID, Engine_ID, Gearbox_ID, CurrentMonth_Build, "
            "typeof(CurrentMonth_Build) = 'integer' AND CurrentMonth_Build BETWEEN -2147483648 AND 2147483647 AND "
            "Index_ID BETWEEN -2147483648 AND 2147483647 FROM CarManufactor WHERE "
            "EngineContract = 0 AND ChassisContract = 0 AND GearboxContract = 0 AND ";
        // The lines come in the table's order, which decides the lines that get scarce
        // bought-in parts first.
        std::string sql;
        if (company >= 0) {
            if (readInt64("SELECT COUNT(*) FROM Strike WHERE (Type = 8 OR Type = 6) AND TypeID = -1 AND CompanyID = " +
                          intToString(company), 0) > 0)
                return;
            sql = columns + "Company_ID = " + intToString(company);
        } else {
            // Starting from -1 keeps the list from being empty and lets each id be added with a
            // leading comma: strikes at companies 4 and 7 give "-1, 4, 7".
            std::string excluded = "-1";
            st.Prepare("SELECT CompanyID FROM Strike WHERE (Type = 8 OR Type = 6) AND TypeID = -1");
            while (st.FetchRow()) excluded += ", " + intToString(st.GetColumnInt(0));
            st.FreeQuery();
            sql = columns + "Company_ID != 0 AND Company_ID NOT IN (" + excluded + ")";
        }
        // The list may already hold lines from an earlier call, and the second pass below must
        // start at the first one added here.
        size_t first = list.size();
        st.Prepare(sql);
        int position = 0;
        while (st.FetchRow()) {
            ProductionLineRecord r;
            // Counts from 0 in each call and keeps the table's order on record, even if the list
            // is sorted later.
            r.position = position++;
            r.indexId = st.GetColumnInt(0);
            r.factoryId = st.GetColumnInt(1);
            r.cityId = st.GetColumnInt(2);
            r.carId = st.GetColumnInt(3);
            r.manuReq = st.GetColumnInt(4);
            r.currentEmployees = st.GetColumnInt(5);
            r.unitCost = st.GetColumnInt(6);
            r.wages = st.GetColumnInt(7);
            r.morale = st.GetColumnInt(8);
            r.maxEmployees = st.GetColumnInt(9);
            r.maxMonthBuild = st.GetColumnInt(10);
            r.companyId = st.GetColumnInt(11);
            r.chassisId = st.GetColumnInt(12);
            r.engineId = st.GetColumnInt(13);
            r.gearboxId = st.GetColumnInt(14);
            if (st.GetColumnInt(16) == 1) r.storedMonthBuild = st.GetColumnInt(15);
            list.push_back(r);
        }
        st.FreeQuery();
        // A factory's value is read once for all its lines: nothing here writes it.
        std::unordered_map<int, std::pair<int, int>> values;
        // A second pass is needed because getFactoryOverallValue prepares the same shared
        // statement, which would cut off the read above if called within it.
        for (size_t i = first; i < list.size(); ++i) {
            ProductionLineRecord& r = list[i];
            // The military flag and the factory's maximum are looked up for a single company; in
            // the read over all rivals both fields keep their defaults.
            if (company >= 0)
                r.militaryDesign = static_cast<int>(readInt64("SELECT MilContract FROM CarInfo WHERE Car_ID = " +
                                                              intToString(r.carId), r.militaryDesign));
            auto known = values.find(r.factoryId);
            if (known == values.end())
                known = values.emplace(r.factoryId,
                                       std::make_pair(getFactoryOverallValue(r.factoryId, false),
                                                      company >= 0 ? getFactoryOverallValue(r.factoryId, true) : 0))
                            .first;
            r.factoryValue = known->second.first;
            if (company >= 0) r.maxFactoryValue = known->second.second;
        }
    });
}

// Gives -1 when the factory is not found, and cuts decimals: 72.9 becomes 72. It uses the shared
// statement, so a caller must have finished its own read on it.
int GameData::getFactoryOverallValue(int factoryId, bool maximum) {
    int value = -1;
    guarded("Ending Turn, Retrieving Factory Production LInes OVR value", [&] {
        auto& st = *statement_;
        st.Prepare(std::string("SELECT ") + (maximum ? "Max_OverallVAL" : "OverallVAL") +
                   " FROM FactoryInfo WHERE Factory_ID = ?");
        st.BindInt(1, factoryId);
        while (st.FetchRow()) value = static_cast<int>(st.GetColumnDouble(0));
        st.FreeQuery();
    });
    return value;
}

bool GameData::companyHasWarContractInCity(int carId, std::string country) {
    bool found = false;
    guarded("companyHasWarContractInCity", [&] {
        auto& st = *statement_;
        // The conditions on the request's columns reject the NULLs a LEFT JOIN supplies, so a
        // granted contract without its request does not count. The country is bound as text, so a
        // quote in a name cannot break the statement.
        st.Prepare("SELECT cg.IndexID FROM ContractsGranted cg LEFT JOIN ContractRequests cr ON cg.ProjectID = "
                   "cr.IndexID WHERE cg.CompID = 0 AND cg.UnitID = " + intToString(carId) +
                   " AND cg.RequestType = 1 AND cr.FleetType = 1 AND cr.CountryLimitName = ? AND cg.Active = 1");
        st.BindString(1, country);
        found = st.FetchRow();
        st.FreeQuery();
    });
    return found;
}

// Writes the month's build of one player line, cut by a random factor while production is
// disrupted, together with a discount that grows with volume.
void GameData::buildPlayerCarsForMonth(ProductionLineRecord record) {
    float f = 1.0f;
    // An unsigned 32-bit draw is mapped to a factor between 0.2 and 0.7. A draw of 2^31 gives
    // 0.45, so 1,000 planned cars become 450.
    if (productionDisruption) f = static_cast<float>((random_->nextInt() + 0.5) * (1.0 / 4294967296.0) * 0.5 + 0.2);
    const MapInfo* map = services_ ? services_->selectedMap() : nullptr;
    float sizeAdjust = (map ? map->FactorySizeAdjust : 1.0f) * 250.0f;
    // The discount is 0 or between 1 and 5, and it rests on the planned build, before any
    // disruption. With yearsSince1899 at 10 and a map factor of 1, the divisor is 250 x 5 + 150 =
    // 1,400: 2,800 cars give 2, 9,800 are held at 5, and 700 give 0.5, which becomes 0.
    float p = static_cast<float>(record.monthBuild / (sizeAdjust * (yearsSince1899 * 0.5) + 150));
    if (p > 5) p = 5;
    else if (p < 1) p = 0;
    guarded("building cars for month for player", [&] {
        // Both assignments read the row as it was before the update, so last month's build is
        // saved although the same statement replaces it.
        exec("UPDATE CarManufactor SET Last_MonthBuild = CurrentMonth_Build, CurrentMonth_Build = " +
             floatToString(static_cast<float>(record.monthBuild) * f) + ", PRODUCTION_DISCOUNT = " + floatToString(p) +
             " WHERE Index_ID = " + intToString(record.indexId));
    });
}

// Stores the build as given; unlike the player's version it applies no disruption and leaves
// Last_MonthBuild and the discount alone.
void GameData::buildAICarsForMonth(int monthBuild, std::int64_t indexId) {
    guarded("building cars for month for AI", [&] {
        run("UPDATE CarManufactor SET CurrentMonth_Build = ? WHERE Index_ID = ?", {monthBuild, indexId});
    });
}

// Has to run once a month, after the builds are written: a second run would add the same build
// again. Lines with a contract flag are left out; etUpdateComponentsManuValues charges their
// output as a cost.
void GameData::moveBuildToReserve() {
    monthStep("Reserving..", [&] {
        exec("UPDATE CarManufactor SET Reserve = Reserve + CurrentMonth_Build WHERE EngineContract = 0 AND "
             "ChassisContract = 0 AND GearboxContract = 0");
    });
}

void GameData::etUpdateComponentsManuValues() {
    // No savepoint: when the totals cannot be written every company's figure stays 0, never
    // last month's.
    guarded("etUpdateComponentsManuValues", [&] {
        // Clears inactive companies as well, which the second update passes over.
        exec("UPDATE CompanyList SET COST_TURN_COMPONENT_MANUFACTURING = 0 WHERE COST_TURN_COMPONENT_MANUFACTURING != 0");
        // TOTAL gives 0.0 when a company has no contract lines, so its figure is a number and not
        // NULL.
        exec("UPDATE CompanyList SET COST_TURN_COMPONENT_MANUFACTURING = (SELECT TOTAL(CurrentMonth_Build*Unit_Cost) "
             "FROM CarManufactor WHERE CarManufactor.Company_ID = CompanyList.ID AND (EngineContract = 1 OR "
             "ChassisContract = 1 OR GearboxContract = 1)) WHERE ACTIVE > 0");
    });
}

// Fills three maps from part id to the stock left of bought-in parts, either for the player or for
// all rivals together.
void GameData::getComponentInventoriesForProduction(std::map<int, int>& chassis, std::map<int, int>& engines,
                                                    std::map<int, int>& gearboxes, bool player) {
    guarded("getComponentInventoriesForProduction", [&] {
        auto& st = *statement_;
        std::string company = player ? " AND Company_ID = 0 " : " AND Company_ID > 0 ";
        struct Kind {
            const char* sql;
            std::map<int, int>& map;
        };
        // The few bought-in parts are found in the narrow index of the seller column, not by
        // reading every long row of the company's parts, and come in the company index's order.
        Kind kinds[] = {{"SELECT Chassis_ID, RebadgeBuyInventory FROM ChassisInfo WHERE Chassis_ID IN (SELECT Chassis_ID FROM "
                         "ChassisInfo WHERE RebadgeBuyFromCompID > -1) AND RebadgeBuyFromCompID > -1", chassis},
                        {"SELECT Engine_ID, RebadgeBuyInventory FROM EngineInfo WHERE Engine_ID IN (SELECT Engine_ID FROM "
                         "EngineInfo WHERE RebadgeBuyFromCompID > -1) AND RebadgeBuyFromCompID > -1", engines},
                        {"SELECT Gearbox_ID, RebadgeBuyInventory FROM GearboxInfo WHERE Gearbox_ID IN (SELECT Gearbox_ID FROM "
                         "GearboxInfo WHERE RebadgeBuyFromCompID > -1) AND RebadgeBuyFromCompID > -1", gearboxes}};
        for (auto& kind : kinds) {
            // The 1 in the ordering is the first selected column, the part id. emplace leaves an
            // id already in the map untouched, so the caller should pass empty maps to get fresh
            // stocks.
            st.Prepare(kind.sql + company + "ORDER BY Company_ID, 1");
            while (st.FetchRow()) kind.map.emplace(st.GetColumnInt(0), st.GetColumnInt(1));
            st.FreeQuery();
        }
    });
}

// Takes the units used off the stock of each flagged part. The seller condition is the one
// getComponentInventoriesForProduction reads by, so parts a company makes itself are not changed.
// Nothing stops the stock at zero here; the caller has to keep units within it.
void GameData::etUpdateAIComponentInventories(int units, int chassisId, int engineId, int gearboxId, bool useChassis,
                                              bool useEngine, bool useGearbox) {
    guarded("etUpdateAIComponentInventories", [&] {
        struct Kind {
            bool use;
            const char* table;
            const char* idColumn;
            int id;
        } kinds[] = {{useChassis, "ChassisInfo", "Chassis_ID", chassisId},
                     {useEngine, "EngineInfo", "Engine_ID", engineId},
                     {useGearbox, "GearboxInfo", "Gearbox_ID", gearboxId}};
        for (const auto& k : kinds)
            if (k.use)
                exec(std::string("UPDATE ") + k.table + " SET RebadgeBuyInventory = RebadgeBuyInventory - " +
                     intToString(units) + " WHERE " + k.idColumn + " = " + intToString(k.id) +
                     " AND RebadgeBuyFromCompID > -1");
    });
}
