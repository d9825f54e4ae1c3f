// The screens' model lists: what a factory may build or a city's (or district's)
// branches may offer, with lines, stock, sales and estimated demand, followed by the
// factory's supply-contract lines; and the player's designs for the studio.
#include <algorithm>
#include <list>

#include "data/core/GameData.h"
#include "data/core/ListFilters.h"
#include "base/TextConversion.h"

namespace {

// "a, b, c" of the pairs' first (or second) members, for an IN (...) list.
std::string idList(const District& pairs, bool first) {
    // For the pairs (3, 7) and (5, 7) this gives "3, 5" from the first members and "7, 7" from the
    // second. The repeated id is harmless, since IN only tests membership.
    std::string ids;
    for (const auto& p : pairs) ids += (ids.empty() ? "" : ", ") + intToString(first ? p.first : p.second);
    // An empty list becomes IN (NULL), which is valid SQL and matches no row, so a TOTAL over it
    // is 0 and an EXISTS over it is false.
    return ids.empty() ? "NULL" : ids;
}

// Fills the figures of one vehicle row from its lines, stock, storage and offers.
void fillFigures(GameData& gd, FactoryModCarItem& item, int factoryId, bool districtMode, const District& facilities) {
    std::string car = intToString(item.carId);
    std::string manufactor = "FROM CarManufactor WHERE Car_ID = " + car;
    std::string storage = "FROM ReserveStorage WHERE CarID = " + car;
    if (districtMode) {
        std::string factories = " AND Factory_ID IN (" + idList(facilities, true) + ")";
        item.lines = static_cast<int>(gd.readInt64("SELECT TOTAL(Lines) " + manufactor + factories));
        // Local stock is the factories' own reserve plus what is stored in their cities. Querying
        // all the cities at once counts a city's storage a single time even when two of the
        // factories stand in it; adding it up pair by pair would count it twice.
        item.localStock = gd.readInt64("SELECT TOTAL(Reserve) " + manufactor + factories) +
                          gd.readInt64("SELECT TOTAL(Amount) " + storage + " AND CityID IN (" +
                                       idList(facilities, false) + ")");
        item.localBuilding = gd.readInt64("SELECT TOTAL(CurrentMonth_Build) " + manufactor + factories);
    } else {
        // For a single factory the storage city is looked up from FactoryInfo, so the caller
        // passes only the factory id and the pairs in facilities are not read.
        std::string factory = " AND Factory_ID = " + intToString(factoryId);
        item.lines = static_cast<int>(gd.readInt64("SELECT Lines " + manufactor + factory));
        item.localStock = gd.readInt64("SELECT Reserve " + manufactor + factory) +
                          gd.readInt64("SELECT TOTAL(Amount) " + storage +
                                       " AND CityID = (SELECT City_ID FROM FactoryInfo WHERE Factory_ID = " +
                                       intToString(factoryId) + ")");
        item.localBuilding = gd.readInt64("SELECT CurrentMonth_Build " + manufactor + factory);
    }
    // From here on the figures carry no factory or city condition: they cover the vehicle
    // everywhere, whatever local selection was made above.
    item.totalStock = gd.readInt64("SELECT TOTAL(Reserve) " + manufactor) + gd.readInt64("SELECT TOTAL(Amount) " + storage);
    item.buildingThisMonth = static_cast<int>(gd.readInt64("SELECT TOTAL(CurrentMonth_Build) " + manufactor));
    auto& st = gd.statement();
    st.Prepare("SELECT TOTAL(Possible_Sales), TOTAL(Sold_This_Month) FROM CarDistro WHERE Car_ID = " + car);
    if (st.FetchRow()) {
        double possible = st.GetColumnDouble(0), sold = st.GetColumnDouble(1);
        item.soldThisMonth = static_cast<int>(sold);
        // Possible sales are scaled by the accuracy factor, while sales already made are added in
        // full. With 151 possible, a factor of 0.5 and 20 sold, 75.5 + 20 = 95.5 is stored as 95,
        // because the cast drops the fraction.
        item.demandEstimate = static_cast<std::int64_t>(possible * gd.adminAccuracyFactor + sold);
    }
    st.FreeQuery();
}

// One kind of supply-contract line: its flag column, its design table and the columns
// read for name, requirement, unit cost, horsepower, fuel economy, rating and year.
struct ContractKind {
    const char* flag;
    const char* idColumn;
    const char* table;
    // Seven expressions, in the same order for every kind, because appendContractLines reads them
    // by position as result columns 4 to 10. The alias d is the design table.
    const char* columns;
    // These member pointers tell the shared reading loop which id, flag and requirement of the
    // item belong to this kind, so it needs no branch per component.
    int FactoryModCarItem::*id;
    bool FactoryModCarItem::*contract;
    int FactoryModCarItem::*requirement;
};

// Chassis and gearbox rows select the constant 0 for horsepower and fuel economy, which keeps
// rating and year at the same positions as for engines. The order of the entries is also the order
// in which a factory's contract lines are appended.
const ContractKind kContractKinds[] = {
    {"EngineContract", "Engine_ID", "EngineInfo", "d.Name, d.manureq, d.unitcost, d.hp, d.fuelmilage, d.overallRating, d.yearbuilt",
     &FactoryModCarItem::engineId, &FactoryModCarItem::engineContract, &FactoryModCarItem::engineRequirement},
    {"ChassisContract", "Chassis_ID", "ChassisInfo", "d.Name, d.Req_Manu, d.Unit_Manu_Cost, 0, 0, d.Overall, d.YearBuilt",
     &FactoryModCarItem::chassisId, &FactoryModCarItem::chassisContract, &FactoryModCarItem::chassisRequirement},
    {"GearboxContract", "Gearbox_ID", "GearboxInfo", "d.Name, d.Manu_Req, d.Manu_Cost, 0, 0, d.OverallRating, d.YearBuilt",
     &FactoryModCarItem::gearboxId, &FactoryModCarItem::gearboxContract, &FactoryModCarItem::gearboxRequirement},
};

// The localised name of a contract line's kind, shown as its car type.
std::string contractTypeName(GameData& gd, const ContractKind& k) {
    // The kind is recognised by the id member it points to. Whatever is neither engine nor chassis
    // gets the gearbox word, so a further kind would need its own test here.
    if (k.id == &FactoryModCarItem::engineId) return gd.word(661);
    if (k.id == &FactoryModCarItem::chassisId) return gd.word(660);
    return gd.word(662);
}

// Appends one row per contract line of the factory, kind by kind, and leaves the rows already in
// the list alone. These rows get no carId and no stock or sales figures; those members keep their
// initial values.
void appendContractLines(GameData& gd, std::vector<FactoryModCarItem>& list, int factoryId) {
    auto& st = gd.statement();
    for (const ContractKind& k : kContractKinds) {
        // The company condition belongs to the join, not to the WHERE clause: a contract line
        // without a matching company 0 design then still yields a row, with the design columns
        // NULL, instead of vanishing from the list.
        st.Prepare(std::string("SELECT m.Lines, m.") + k.idColumn + ", m.Manu_Req, m.Index_ID, " + k.columns +
                   " FROM CarManufactor m LEFT JOIN " + k.table + " d ON d." + k.idColumn + " = m." + k.idColumn +
                   " AND d.Company_ID = 0 WHERE m.Factory_ID = " + intToString(factoryId) + " AND m." + k.flag + " = 1");
        while (st.FetchRow()) {
            FactoryModCarItem item;
            item.lines = st.GetColumnInt(0);
            item.*k.id = st.GetColumnInt(1);
            // All three requirements are set to -1 first, then the one of this kind is overwritten
            // below. In the reverse order the value just read would be lost.
            item.engineRequirement = item.chassisRequirement = item.gearboxRequirement = -1;
            item.*k.requirement = st.GetColumnInt(2);
            item.*k.contract = true;
            item.lineId = st.GetColumnInt64(3);
            item.name = st.GetColumnString(4);
            item.manufacturingRequirement = static_cast<float>(st.GetColumnDouble(5));
            item.unitCost = st.GetColumnInt(6);
            item.horsepower = st.GetColumnInt(7);
            item.fuelEconomy = st.GetColumnInt(8);
            item.overallRating = st.GetColumnInt(9);
            item.yearBuilt = st.GetColumnInt(10);
            item.factoryId = factoryId;
            item.carType = contractTypeName(gd, k);
            list.push_back(item);
        }
        st.FreeQuery();
    }
}

// The contract lines of every factory of a district, one row per component with the lines
// of all of them.
void appendDistrictContractLines(GameData& gd, std::vector<FactoryModCarItem>& list, const District& facilities) {
    std::vector<FactoryModCarItem> lines;
    for (const auto& [factory, city] : facilities) appendContractLines(gd, lines, factory);
    // Marks where the contract rows begin, so the vehicle rows before it are never candidates for
    // merging. It is an index because push_back may reallocate the vector and invalidate a stored
    // iterator.
    const size_t first = list.size();
    for (const FactoryModCarItem& line : lines) {
        // Two lines are the same component when their flags and all three ids agree. Name, cost
        // and requirement are not compared; the merged row keeps those of the first line met.
        auto same = [&](const FactoryModCarItem& row) {
            return row.engineContract == line.engineContract && row.chassisContract == line.chassisContract &&
                   row.gearboxContract == line.gearboxContract && row.engineId == line.engineId &&
                   row.chassisId == line.chassisId && row.gearboxId == line.gearboxId;
        };
        auto found = std::find_if(list.begin() + static_cast<std::ptrdiff_t>(first), list.end(), same);
        if (found == list.end()) {
            list.push_back(line);
            // The row now stands for the whole district, so it names no single factory. Its lineId
            // is still that of the first line found.
            list.back().factoryId = -1;
        } else {
            // Engine 12 on 2 lines in one factory and 4 in another ends as one row with 6 lines.
            found->lines += line.lines;
        }
    }
}

}  // namespace

// Rebuilds the list in stages: read the vehicles, fill their figures, append contract lines, sort
// in production mode, number the rows. The pairs in facilities hold factory and city in production
// mode, branch and city otherwise. The result is true for an empty list too, so callers must look
// at the list itself.
bool GameData::retrievefactorymodcars(std::vector<FactoryModCarItem>& list, int factoryId, bool productionMode,
                                      std::string carType, std::string baseName, std::string trim, bool districtMode,
                                      const District& facilities, int cityId) {
    list.clear();
    guarded("retrievefactorymodcars", [&] {
        auto& st = *statement_;
        ListFilters filters;
        // An empty filter text, like the combo's "all" entry, filters nothing.
        filters.add(carType, word(2916), "ci.CarType = ?", true);
        filters.add(baseName, word(2917), "ci.BaseName = ?", true);
        filters.add(trim, word(14497), "ci.Trim = ?", true);
        std::string which;
        if (productionMode) {
            which = " AND ci.RebadgeBuyFromCompID = -1 AND ci.Status = 1";
        } else {
            // Outside production mode a design with Status 0 stays listed as long as company 0
            // still has an offer for it in one of the district's branches, or in cityId without a
            // district.
            std::string offers = districtMode ? "cd.Branch_ID IN (" + idList(facilities, true) + ")"
                                              : "cd.City_ID = " + intToString(cityId);
            which = " AND (ci.Status = 1 OR (ci.Status = 0 AND EXISTS (SELECT 1 FROM CarDistro cd WHERE cd.Car_ID = "
                    "ci.Car_ID AND cd.Company_ID = 0 AND " + offers + ")))";
        }
        st.Prepare("SELECT ci.Car_ID, ci.Name, ci.Trim, ci.BaseName, ci.Chassis_ID, ci.Engine_ID, ci.Gearbox_ID, "
                   "ch.Name, en.Name, gb.Name, ci.manureq, ci.unitcost, ci.Spec_HP, ci.Spec_Fuel, ci.CarType, "
                   "ci.Rating_Overall, ci.CarTypeRating, ci.VehicleImg, ci.YearBuilt, ci.SubName, ci.Rating_Performance, "
                   "ci.Rating_Drivability, ci.Rating_Luxury, ci.Rating_Safety, ci.Rating_Fuel, ci.Rating_Power, "
                   "ci.Rating_Cargo, ci.Rating_Quality, ci.Rating_Dependability FROM CarInfo ci "
                   "LEFT JOIN ChassisInfo ch ON ch.Chassis_ID = ci.Chassis_ID "
                   "LEFT JOIN EngineInfo en ON en.Engine_ID = ci.Engine_ID "
                   "LEFT JOIN GearboxInfo gb ON gb.Gearbox_ID = ci.Gearbox_ID "
                   "WHERE ci.Company_ID = 0 AND ci.Completion_Time <= 0" + which + filters.sql +
                   " ORDER BY ci.YearBuilt DESC, ci.Name");
        // The texts are bound in the order the filters were added. The only placeholders must
        // therefore be those in filters.sql; one placed in the clause before it would shift every
        // value.
        bindTexts(*this, filters.params);
        while (st.FetchRow()) {
            FactoryModCarItem item;
            item.carId = st.GetColumnInt(0);
            std::string* texts[] = {&item.name, &item.trim, &item.baseName};
            for (int i = 0; i < 3; ++i) *texts[i] = st.GetColumnString(1 + i);
            item.chassisId = st.GetColumnInt(4);
            item.engineId = st.GetColumnInt(5);
            item.gearboxId = st.GetColumnInt(6);
            item.chassisName = st.GetColumnString(7);
            item.engineName = st.GetColumnString(8);
            item.gearboxName = st.GetColumnString(9);
            item.manufacturingRequirement = static_cast<float>(st.GetColumnDouble(10));
            item.unitCost = st.GetColumnInt(11);
            item.horsepower = st.GetColumnInt(12);
            item.fuelEconomy = st.GetColumnInt(13);
            item.carType = st.GetColumnString(14);
            item.overallRating = st.GetColumnInt(15);
            item.carTypeRating = st.GetColumnInt(16);
            item.vehicleImage = st.GetColumnInt(17);
            item.yearBuilt = st.GetColumnInt(18);
            item.subName = st.GetColumnString(19);
            for (int i = 0; i < 9; ++i) item.ratings[i] = st.GetColumnInt(20 + i);
            item.factoryId = factoryId;
            item.engineRequirement = item.chassisRequirement = item.gearboxRequirement = -1;
            list.push_back(item);
        }
        st.FreeQuery();
        // Runs after the vehicle query is read and freed, because fillFigures issues several
        // queries of its own per row. It also comes before the contract lines are appended, as
        // those have no vehicle id to look up.
        for (FactoryModCarItem& item : list) fillFigures(*this, item, factoryId, districtMode, facilities);
        // Contract rows carry a component name as their car type, so they are left out as soon as
        // a particular vehicle type is chosen.
        if (carType.empty() || carType == word(2916)) {
            // A district's pairs are its factories only in production mode (else its branches).
            if (districtMode) {
                if (productionMode) appendDistrictContractLines(*this, list, facilities);
            } else {
                appendContractLines(*this, list, factoryId);
            }
        }
    });
    // Most lines first, then local stock, then total stock: 3 lines with no stock come before 2
    // lines with 500 in stock. Being stable, the sort leaves full ties in their previous order,
    // which for vehicles is newest first, then by name. Outside production mode that query order
    // stands.
    if (productionMode)
        std::stable_sort(list.begin(), list.end(), [](const FactoryModCarItem& a, const FactoryModCarItem& b) {
            if (a.lines != b.lines) return a.lines > b.lines;
            if (a.localStock != b.localStock) return a.localStock > b.localStock;
            return a.totalStock > b.totalStock;
        });
    // Numbered from 0 and only after sorting, so that index equals the row's final position.
    for (size_t i = 0; i < list.size(); ++i) list[i].index = static_cast<int>(i);
    return true;
}

// Gives the distinct car types for kind 0 and the distinct base names for kind 1, sorted. Another
// kind returns an empty list without touching the database.
std::list<std::string> GameData::filterForBranchAndFactories(int kind) {
    std::list<std::string> list;
    if (kind != 0 && kind != 1) return list;
    // A column name cannot be bound as a parameter, so it is joined into the SQL text; it can only
    // be one of these two literals.
    const std::string column = kind == 0 ? "CarType" : "BaseName";
    guarded("Exception Occured filterForBranchAndFactories.\n", [&] {
        for (db::Query q = query("SELECT DISTINCT " + column + " FROM CarInfo WHERE Company_ID = 0 AND "
                                 "Completion_Time <= 0 AND Status = 1 ORDER BY " + column);
             q.next();)
            list.push_back(q.text(0));
    });
    return list;
}

namespace {

// The studio's vehicle list columns; readTrimItem reads them in this order.
const char* const kTrimColumns =
    "SELECT Car_ID, Name, Trim, unitcost, CarType, Rating_Overall, sold_this_month, sold_last_year, year_to_date, "
    "Rating_Performance, Rating_Drivability, Rating_Luxury, Rating_Safety, Rating_Fuel, Rating_Power, Rating_Cargo, "
    "Rating_Quality, Rating_Dependability, YearBuilt, ModAmount, SubName, CarTypeRating, VehicleImg FROM CarInfo";

// Fills every member but the list index and (unless withSubName) the sub-name.
void readTrimItem(db::SQLiteStatement& st, TrimListItem& item, bool withSubName) {
    item.carId = st.GetColumnInt(0);
    item.name = st.GetColumnString(1);
    item.trim = st.GetColumnString(2);
    item.unitCost = st.GetColumnInt(3);
    item.carType = st.GetColumnString(4);
    item.overallRating = st.GetColumnInt(5);
    item.soldThisMonth = st.GetColumnInt64(6);
    item.soldLastYear = st.GetColumnInt64(7);
    item.yearToDate = st.GetColumnInt64(8);
    // Columns 9 to 17, from performance to dependability, in the same order as the factory list's
    // ratings, so an index means the same rating in both.
    for (int i = 0; i < 9; ++i) item.ratings[i] = st.GetColumnInt(9 + i);
    item.yearBuilt = st.GetColumnInt(18);
    item.modAmount = st.GetColumnInt(19);
    // The column is selected either way, so skipping it does not move the positions read below;
    // the item simply keeps the sub-name it had.
    if (withSubName) item.subName = st.GetColumnString(20);
    item.carTypeRating = st.GetColumnInt(21);
    item.vehicleImage = st.GetColumnInt(22);
}

}  // namespace

// Appends to the list without clearing it, so a caller that wants a fresh list must empty it
// first.
void GameData::retreiveTrimLists(std::vector<TrimListItem>& list, bool includeDiscontinued, TrimOrder order) {
    // Indexed by the numeric value of TrimOrder, so the enumerators must run from 0 to 4 in
    // exactly this order.
    static const char* const kOrders[] = {"YearBuilt DESC", "unitcost DESC", "Rating_Overall DESC", "CarType ASC",
                                          "Trim ASC, YearBuilt DESC, Name ASC"};
    guarded("retreiveTrimLists", [&] {
        auto& st = *statement_;
        // Completion_Time is not tested here, so unlike the factory list this one also includes
        // designs that are still unfinished.
        st.Prepare(std::string(kTrimColumns) + " WHERE Company_ID = 0" +
                   (includeDiscontinued ? "  ORDER BY  " : "  AND Status = 1 ORDER BY  ") +
                   kOrders[static_cast<int>(order)] + " ;");
        // Numbering starts at 1 on each call, whatever the list already holds, whereas the factory
        // list counts from 0.
        int index = 1;
        while (st.FetchRow()) {
            TrimListItem item;
            item.index = index++;
            readTrimItem(st, item, true);
            list.push_back(item);
        }
        st.FreeQuery();
    });
}

// The item is output only: an id already in it is not used to choose the design. The highest
// Car_ID is taken over all companies.
void GameData::aiGetCarInfoSellingByID(TrimListItem& item) {
    guarded("\nException Occured aiGetCarInfoSellingByID\n", [&] {
        auto& st = *statement_;
        // The newest design is the one just built, whatever the studio has selected.
        const std::int64_t newest = readInt64("SELECT MAX(Car_ID) FROM CarInfo", {}, -1);
        st.Prepare(std::string(kTrimColumns) + " WHERE Car_ID = ?");
        st.BindInt64(1, newest);
        // Without a matching row the item stays as the caller passed it. With one, its index and
        // sub-name are still the caller's.
        if (st.FetchRow()) readTrimItem(st, item, false);
        st.FreeQuery();
    });
}
