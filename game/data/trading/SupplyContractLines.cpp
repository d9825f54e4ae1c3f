// The player's side of supply contract production: whether a running contract lacks
// production, the contract records the assignment windows show, the contract lines that
// build a contracted component in a factory, and the city a contract's deliveries leave from.
#include <algorithm>
#include <cmath>

#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "data/trading/SupplyKinds.h"

namespace {

// readGranted reads these columns by position, so a name added, dropped or moved here must be
// matched by the same change to its indices. Both contract lookups below build their SELECT from
// this list.
const char* const kGrantedColumns =
    "IndexID, CompID, ProjectID, ProjectName, CustomerName, UnitID, RequestType, UnitPrice, UnitsMovedMonth, "
    "UnitsMovedTotal, UnitsNeeded, UnitsSoldThisMonth, FailureFlags, Active, Penalty, CurrentFlags, FleetType";

// Values that a request also carries go into the granted fields, so readRequest can fill the plain
// ones afterwards without losing the contract's own figures. FleetType has no granted twin: the
// contract's value stands only until readRequest replaces it with the request's.
void readGranted(const db::Query& q, ContractListItem& item) {
    item.grantedIndexID = q.integer(0);
    item.CompID = q.integer(1);
    item.ProjectID = q.integer(2);
    item.grantedProjectName = q.text(3);
    item.grantedCustomerName = q.text(4);
    item.UnitID = q.integer(5);
    item.grantedRequestType = q.integer(6);
    item.UnitPrice = q.integer(7);
    item.UnitsMovedMonth = q.integer(8);
    item.UnitsMovedTotal = q.integer(9);
    item.UnitsNeeded = q.integer(10);
    item.UnitsSoldThisMonth = q.integer(11);
    item.grantedFailureFlags = q.integer(12);
    item.grantedActive = q.integer(13);
    item.grantedPenalty = q.int64(14);
    item.CurrentFlags = q.integer(15);
    item.FleetType = q.integer(16);
}

// The request a contract was won for. The single lookup reads the engine's induction limit,
// the list the chassis and gearbox limits in its place.
void readRequest(GameData& gd, ContractListItem& item, bool componentLimits) {
    // The condition matches on IndexID, so the loop serves as a single-row read. With no matching
    // request nothing is assigned, and the plain fields, RequestType among them, stay as they
    // were.
    for (db::Query q = gd.query(
             "SELECT IndexID, Catagory, ProjectName, CustomerName, CAST(CountryLimit AS INTEGER), CityLimit, "
             "CountryLimitName, FleetType, StartRequestTurn, EndRequestTurn, ContractPeriod, SigningBonus, Penalty, "
             "FailureFlags, Active, WinningContractorID, RequestType, VehicleType, Units, UnitsPerMonth, UnitCosts, HP, "
             "EngineWidth, EngineLength, EngineWeight, EngineMPG, FuelLimits, LayoutLimit, CylinderLimit, About, Torque, "
             "InductionLimit, chassisMaxLength, chassisMaxWidth, chassisMinLength, chassisMinWidth, chassisWeight, "
             "gearboxGearsLimit, gearboxTypeLimit, gearboxMinTorqueLimit, gearboxWeight, ContractsForRacing FROM "
             "ContractRequests WHERE IndexID = ?",
             {item.ProjectID});
         q.next();) {
        item.IndexID = q.integer(0);
        item.Catagory = q.text(1);
        item.ProjectName = q.text(2);
        item.CustomerName = q.text(3);
        item.CountryLimit = q.integer(4);
        item.CityLimit = q.integer(5);
        item.CountryLimitName = q.text(6);
        item.FleetType = q.integer(7);
        item.StartRequestTurn = q.integer(8);
        item.EndRequestTurn = q.integer(9);
        item.ContractPeriod = q.integer(10);
        item.SigningBonus = q.int64(11);
        item.Penalty = q.int64(12);
        item.FailureFlags = q.integer(13);
        item.Active = q.integer(14);
        item.WinningContractorID = q.integer(15);
        item.RequestType = q.integer(16);
        item.VehicleType = q.integer(17);
        item.Units = q.integer(18);
        item.UnitsPerMonth = q.integer(19);
        item.UnitCosts = q.int64(20);
        item.HP = q.integer(21);
        item.EngineWidth = q.integer(22);
        item.EngineLength = q.integer(23);
        item.EngineWeight = q.integer(24);
        item.EngineMPG = static_cast<float>(q.real(25));
        item.FuelLimits = q.text(26);
        item.LayoutLimit = q.text(27);
        item.CylinderLimit = q.text(28);
        item.About = q.text(29);
        item.Torque = q.integer(30);
        // Both sets of columns are selected each time and only the reading differs: index 31 is
        // skipped in one branch, 32 to 40 in the other. The limits not read keep the record's
        // initial values.
        if (componentLimits) {
            item.chassisMaxLength = q.integer(32);
            item.chassisMaxWidth = q.integer(33);
            item.chassisMinLength = q.integer(34);
            item.chassisMinWidth = q.integer(35);
            item.chassisWeight = q.integer(36);
            item.gearboxGearsLimit = q.text(37);
            item.gearboxTypeLimit = q.text(38);
            item.gearboxMinTorqueLimit = q.integer(39);
            item.gearboxWeight = q.integer(40);
        } else {
            item.InductionLimit = q.text(31);
        }
        item.ContractsForRacing = q.integer(41);
    }
}

// A deal contract has no request: its own names and kind stand in for it.
void requestFromContract(ContractListItem& item, bool withMonthly) {
    // These are the fields readRequest would otherwise have filled. RequestType matters most,
    // because assignEngineContractToFactory picks the kind of component from it and not from
    // grantedRequestType.
    item.ProjectName = item.grantedProjectName;
    item.CustomerName = item.grantedCustomerName;
    item.WinningContractorID = item.grantedIndexID;
    item.RequestType = item.grantedRequestType;
    // A deal has no separate monthly figure, so the contract's UnitsMovedMonth serves as one.
    // Without the flag UnitsPerMonth is left untouched.
    if (withMonthly) item.UnitsPerMonth = item.UnitsMovedMonth;
}

}  // namespace

// Monthly output of a contract line: a floor of 50 plus quality / (requirement + 1) times the
// bracket. With quality 50, requirement 24, speed 30, efficiency 40, wear 20 and toolYears 1901,
// the bracket is 10 * 52 = 520, the ratio 2, and the result 50 + 1040 = 1090.
int GameData::contractLineAmount(int quality, int requirement, int speed, int efficiency, int wear, int toolYears) {
    // toolYears is on the scale of a calendar year: 1899 adds nothing, and each later year adds
    // 10. A small value such as 0 makes the bracket strongly negative.
    const int bracket = 10 * (speed + efficiency - wear + toolYears - 1899);
    if (requirement + 1 == 0) return 50;  // a requirement of -1 would divide by zero: the floor alone
    // The division is done in float, so a quality below the requirement still counts as a fraction
    // instead of dropping to 0.
    const float t = static_cast<float>(quality) / static_cast<float>(requirement + 1) * static_cast<float>(bracket);
    // A negative product is raised to 0, which leaves the floor of 50. The upper cap keeps the
    // conversion to int and the addition of 50 within the range of a 32-bit int.
    const float capped = std::min(std::max(0.0f, std::trunc(t)), 1.0e9f);
    return 50 + static_cast<int>(capped);
}

// Returns 1 as soon as one unit under the player's running contracts is built in smaller numbers
// than they ask for each month, else 0. A failed statement also ends in 0, since the answer is set
// only when a shortfall is found.
int GameData::getUnassignedContract(int) {
    int answer = 0;
    guarded("Exception Occured getUnassignedContract.\n", [&] {
        for (int k : {supply::Engine, supply::Vehicle, supply::Chassis, supply::Gearbox}) {
            const supply::Kind& kind = supply::kKinds[k];
            // The unit ids are collected first, so this query is finished before the sums for each
            // unit are run.
            std::vector<std::int64_t> units;
            for (db::Query q = query(std::string("SELECT DISTINCT UnitID FROM ContractsGranted WHERE CompID = 0 AND "
                                                 "Active = 1 AND ") + kind.test);
                 q.next();)
                units.push_back(q.int64(0));
            for (std::int64_t unit : units) {
                // Demand is summed over all contracts for the same unit, because they share its
                // production. Two contracts for 40 and 30 engines need 70 together; lines building
                // 60 leave 10 missing, although 60 would cover either one alone.
                const auto need = static_cast<std::int64_t>(readReal(
                    std::string("SELECT TOTAL(UnitsMovedMonth) FROM ContractsGranted WHERE CompID = 0 AND Active > 0 AND ") +
                        kind.test + " AND UnitID = ?",
                    {static_cast<long long>(unit)}, 0));
                std::int64_t production = 0;
                if (kind.flag) {
                    // Only lines carrying the kind's contract flag count, so other lines with the
                    // same design do not cover a contract. TOTAL gives 0 when there are none,
                    // which makes the whole demand a shortfall.
                    production = static_cast<std::int64_t>(
                        readReal(std::string("SELECT TOTAL(ComponentContructionAmount) FROM CarManufactor WHERE "
                                             "Company_ID = 0 AND ") + kind.id + " = ? AND " + kind.flag + " = 1",
                                 {static_cast<long long>(unit)}, 0));
                } else {
                    // Vehicles have no contract lines, so what counts is the monthly build and
                    // reserve of the player's ordinary lines plus the stock in ReserveStorage. The
                    // entire stock is set against a single month's demand.
                    production = static_cast<std::int64_t>(readReal(
                                     "SELECT TOTAL(MaxMonth_Build + Reserve) FROM CarManufactor WHERE Company_ID = 0 AND "
                                     "Car_ID = ?",
                                     {static_cast<long long>(unit)}, 0)) +
                                 static_cast<std::int64_t>(readReal("SELECT TOTAL(Amount) FROM ReserveStorage WHERE CarID = ?",
                                                                    {static_cast<long long>(unit)}, 0));
                }
                // Production that exactly meets the demand is enough. The return leaves the
                // lambda, and with it all the loops, on the first shortfall.
                if (need - production > 0) {
                    answer = 1;
                    return;
                }
            }
        }
    });
    return answer;
}

// Reads one active contract by its IndexID, then completes the record from its request or, for a
// deal, from the contract itself. RequestType > 1 shuts out vehicle contracts; engines, chassis
// and gearboxes all pass, whatever the method's name suggests.
ContractListItem GameData::getUnassignedEngineContractAfterYouJustWin(int contract) {
    ContractListItem item;
    guarded("Exception Occured getUnassignedEngineContractAfterYouJustWin.\n", [&] {
        // Set beforehand so that a contract that is not found takes the deal branch below and no
        // request is looked up for it.
        item.ProjectID = 0;
        for (db::Query q = query(std::string("SELECT ") + kGrantedColumns +
                                     " FROM ContractsGranted WHERE IndexID = ? AND Active = 1 AND RequestType > 1",
                                 {contract});
             q.next();)
            readGranted(q, item);
        if (item.ProjectID <= 0)
            requestFromContract(item, true);
        else
            readRequest(*this, item, false);
    });
    return item;
}

// Lists the player's active component contracts by customer and project. The query does not
// consult CarManufactor, so a contract that already has a line is listed too.
std::list<ContractListItem> GameData::getListOfUnassignedEngineContractAfterYouJustWin() {
    std::list<ContractListItem> items;
    guarded("Exception Occured getListOfUnassignedEngineContractAfterYouJustWin.\n", [&] {
        for (db::Query q = query(std::string("SELECT ") + kGrantedColumns +
                                 " FROM ContractsGranted WHERE Active = 1 AND CompID = 0 AND RequestType >= 2 ORDER BY "
                                 "CustomerName, ProjectName");
             q.next();) {
            items.emplace_back();
            readGranted(q, items.back());
        }
        // Requests are read in a second pass, after the contract query has ended. If one fails,
        // the items after it are still returned, with only their contract fields filled.
        for (ContractListItem& item : items) {
            // Deals keep the initial UnitsPerMonth here, unlike in the single lookup; their
            // monthly figure is in UnitsMovedMonth.
            if (item.ProjectID <= 0)
                requestFromContract(item, false);
            else
                readRequest(*this, item, true);
        }
    });
    return items;
}

ContractListItem GameData::copyContractListItem(const ContractListItem& item) { return item; }

// Adds one production line for the contract's component in the factory found for the city, then
// refreshes that factory's line count. The item must already have its RequestType, as the two
// lookups above leave it.
void GameData::assignEngineContractToFactory(int, ContractListItem item, int cityId) {
    const int k = supply::kindOf(item.RequestType);
    const std::int64_t factory = getFactory(std::to_string(cityId));
    int overall = 0, efficiency = 0, quality = 0, speed = 0, wear = 0, toolYears = 0;
    getFactoryValues(static_cast<int>(factory), overall, efficiency, quality, speed, wear, toolYears);
    guarded("Exception Occured assignEngineContractToFactory.\n", [&] {
        // The next free id is the highest one plus 1; IFNULL turns the NULL of an empty table into
        // 0, so the first line gets 1.
        const std::int64_t line = readInt64("SELECT IFNULL(MAX(Index_ID), 0) + 1 FROM CarManufactor", {}, 1);
        // Skips both vehicles (0) and request types of no kind (-1), which also keeps -1 from
        // being used as an index into kKinds. The recount below runs either way.
        if (k > supply::Vehicle) {
            const supply::Kind& kind = supply::kKinds[k];
            // These defaults hold when the design is not found: the output is then quality / 2
            // times the bracket, at a unit cost of 0.
            int requirement = 1;
            std::int64_t cost = 0;
            for (db::Query q = query(std::string("SELECT ") + kind.manuReq + ", " + kind.unitCost + " FROM " + kind.table +
                                         " WHERE " + kind.id + " = ?",
                                     {item.UnitID});
                 q.next();)
                requirement = q.integer(0), cost = q.int64(1);
            const int amount = contractLineAmount(quality, requirement, speed, efficiency, wear, toolYears);
            // Table and column names cannot be bound, so they are joined in from the fixed kKinds
            // table, while the values are bound. The literals are the player's company 0, one line
            // and the kind's flag set to 1, the flag getUnassignedContract looks for.
            run(std::string("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, ") + kind.id +
                    ", Lines, " + kind.flag +
                    ", Manu_Req, Unit_Cost, CurrentMonth_Build, ComponentContructionAmount) VALUES (?, 0, ?, ?, ?, 1, 1, "
                    "?, ?, ?, ?)",
                {static_cast<long long>(line), cityId, static_cast<long long>(factory), item.UnitID, item.grantedIndexID,
                 static_cast<long long>(cost), item.UnitsPerMonth, amount});
        }
        // Recounted from the lines instead of being increased by one, so it must come after the
        // insert. ?1 names the same bound value in both places.
        run("UPDATE FactoryInfo SET CarsInProduction = (SELECT TOTAL(Lines) FROM CarManufactor WHERE Factory_ID = ?1) "
            "WHERE Factory_ID = ?1",
            {static_cast<long long>(factory)});
    });
}

// The line must belong to the given factory: it is deleted by its id alone, but only factoryId is
// recounted.
void GameData::removeContractedEngineFromFactory(int factoryId, std::int64_t lineId) {
    guarded("Exception Occured removeContractedEngineFromFactory.\n", [&] {
        run("DELETE FROM CarManufactor WHERE Index_ID = ?", {static_cast<long long>(lineId)});
        // Runs after the delete so the removed line is no longer counted; TOTAL makes it 0 when no
        // line is left.
        run("UPDATE FactoryInfo SET CarsInProduction = (SELECT TOTAL(Lines) FROM CarManufactor WHERE Factory_ID = ?1) "
            "WHERE Factory_ID = ?1",
            {factoryId});
    });
}

// The contract is the IndexID of ContractsGranted, not the request's ProjectID. An unknown id
// matches no row and changes nothing.
void GameData::updateContractPullLocation(int contract, int cityId) {
    guarded("updateContractPullLocation..", [&] {
        run("UPDATE ContractsGranted SET ContractPullCityID = ? WHERE IndexID = ?", {cityId, contract});
    });
}

std::string GameData::getContractPullLocation(int contract) {
    // Stays "-1" when the contract does not exist or the query fails, so callers must be ready for
    // it before using the text as a city id.
    std::string city = "-1";
    guarded("getContractPullLocation..", [&] {
        for (db::Query q = query("SELECT ContractPullCityID FROM ContractsGranted WHERE IndexID = ?", {contract}); q.next();)
            city = std::to_string(q.int64(0));
    });
    return city;
}
