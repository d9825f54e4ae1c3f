// The buyer's side of outsourced supply: the designs it buys in, the state of one purchase
// contract, ordering more units and ending the purchase; and whether a vehicle is licensed.
// A purchase contract is the ContractsGranted row whose ProjectID is minus the id of the
// buyer's copy of the design.
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "data/trading/SupplyKinds.h"

namespace {

// The kind selector of the outsourcing windows: 0 chassis, 1 engine, 2 gearbox, 3 vehicle.
const supply::Kind* outsourcedKind(int kind) {
    static const supply::Index order[] = {supply::Chassis, supply::Engine, supply::Gearbox, supply::Vehicle};
    return kind >= 0 && kind <= 3 ? &supply::kKinds[order[kind]] : nullptr;
}

const char* const kClearMilitaryMarks =
    "UPDATE CarInfo SET MilContract = 0 WHERE MilContract = 1 AND Car_ID NOT IN (SELECT UnitID FROM ContractsGranted "
    "WHERE RequestType <= 1 AND FleetType = 1 AND Active != 0)";

}  // namespace

void GameData::getOutsourcedComponentLists(int, int kind, std::list<int>& ids, std::list<std::string>& names) {
    const supply::Kind* k = outsourcedKind(kind);
    if (!k) return;
    guarded("getOutsourcedComponentLists", [&] {
        const std::string order = k->flag ? "Name" : "YearBuilt, Trim, Name";
        for (db::Query q = query(std::string("SELECT ") + k->name + ", " + k->id + " FROM " + k->table +
                                 " WHERE Company_ID = 0 AND Status = 1 AND RebadgeBuyFromCompID > -1 ORDER BY " + order);
             q.next();) {
            names.push_back(q.text(0));
            ids.push_back(q.integer(1));
        }
        // Designs still supplied by a running deal contract, though no longer in use.
        std::vector<std::int64_t> supplied;
        for (db::Query q = query(std::string("SELECT ProjectID FROM ContractsGranted WHERE Active = 1 AND ") + k->test +
                                 " AND ProjectID < 0");
             q.next();) {
            const std::int64_t id = -q.int64(0);
            bool listed = false;
            for (int have : ids) listed = listed || have == id;
            if (!listed) supplied.push_back(id);
        }
        for (std::int64_t id : supplied)
            for (db::Query q = query(std::string("SELECT ") + k->name + ", " + k->id + " FROM " + k->table +
                                         " WHERE Company_ID = 0 AND " + k->id + " = ?",
                                     {static_cast<long long>(id)});
                 q.next();) {
                names.push_back(q.text(0));
                ids.push_back(q.integer(1));
            }
    });
}

void GameData::getOutsourcedContractInfo(int kind, int designId, std::string& supplier, int& unitsNeeded,
                                         int& unitsMoved, std::int64_t& stock, int& unitPrice, bool& noRenewal,
                                         bool& supplierGone, int& unitsPerMonth) {
    const supply::Kind* k = outsourcedKind(kind);
    if (!k) return;
    guarded("getOutsourcedContractInfo", [&] {
        for (db::Query q = query(std::string("SELECT UnitsNeeded, UnitsMovedTotal, NoRenewl, UnitsNeededPerMonth FROM "
                                             "ContractsGranted WHERE ProjectID = ? AND ") + k->test,
                                 {-static_cast<long long>(designId)});
             q.next();) {
            unitsNeeded = q.integer(0);
            unitsMoved = q.integer(1);
            noRenewal = q.integer(2) != 0;
            unitsPerMonth = q.integer(3);
        }
        int supplierId = -1;
        bool found = false;
        for (db::Query q = query(std::string("SELECT RebadgeBuyFromCompID, RebadgeBuyInventory, RebadgeBuyPrice FROM ") +
                                     k->table + " WHERE " + k->id + " = ?",
                                 {designId});
             q.next();) {
            found = true;
            supplierId = q.integer(0);
            supplier = std::to_string(supplierId);
            unitPrice = q.integer(2);
            if (k->flag) stock = q.int64(1);
        }
        if (found)
            for (db::Query q = query("SELECT COMPANY_NAME, ACTIVE FROM CompanyList WHERE ID = ?", {supplierId}); q.next();) {
                supplier = q.text(0);
                supplierGone = q.integer(1) != 1;
            }
        if (!k->flag) stock = getCarReserveTotal(designId);
    });
}

bool GameData::terminateOutsourcedContract(int kind, int designId) {
    const supply::Kind* k = outsourcedKind(kind);
    if (!k) return false;
    return guarded("terminateOutsourcedContract", [&] {
        run(std::string("UPDATE ContractsGranted SET Active = 0, NoRenewl = 1 WHERE ") + k->test + " AND ProjectID = ?",
            {-static_cast<long long>(designId)});
        if (!k->flag) run(kClearMilitaryMarks, {});
    });
}

bool GameData::orderMoreOutsourcedUnits(int kind, int designId, int units) {
    const supply::Kind* k = outsourcedKind(kind);
    if (!k || units < 0 || units > kLargestUnitOrder) return false;
    return guarded("orderMoreOutsourcedUnits", [&] {
        // The order runs for a year: a twelfth of it a month, plus one.
        const int monthly = units / 12 + 1;
        run(std::string("UPDATE ContractsGranted SET Active = 1, NoRenewl = 0, UnitsNeeded = UnitsMovedTotal + ?, "
                        "UnitsMovedMonth = ?, UnitsNeededPerMonth = ? WHERE ") +
                k->test + " AND ProjectID = ?",
            {units, monthly, monthly, -static_cast<long long>(designId)});
        const std::int64_t supplier =
            readInt64(std::string("SELECT CompID FROM ContractsGranted WHERE ") + k->test + " AND ProjectID = ? LIMIT 1",
                      {-static_cast<long long>(designId)}, -1);
        // A rival supplier's production is idled and planned anew, with the larger order, by its
        // production manager at the month end; the player's automatic production is planned afresh.
        if (supplier != 0) idleTool(static_cast<int>(supplier), 0);
        else if (autoProduce) writeGameInfo("ClearAutoProduction", "1");
    });
}

bool GameData::isLicensedVehicle(int carId) {
    bool licensed = false;
    guarded("isLicensedVehicle", [&] {
        licensed = readInt64("SELECT 1 FROM CarInfo WHERE Car_ID = ? AND RoyalityComp > -1", {carId}, 0) == 1;
    });
    return licensed;
}
