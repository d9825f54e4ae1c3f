// The month's contract deliveries: vehicles from the contractor's factory and stored
// stock, components from the month's output of its contract lines; failed months,
// breaches and their penalty; the extra vehicle deliveries the player may switch on,
// the completion memo, and the removal of contract lines no contract needs any more.
// Each operation is one unit: a month is delivered whole or not at all.
#include <cstdint>
#include <map>

#include "base/TextConversion.h"
#include "data/contracts/ContractSupport.h"
#include "data/core/GameData.h"

using contracts::fillText;

namespace {

// Settles contract deliveries directly in the database, using in-memory copies of the contract
// rows to decide who gets what. The monthly pass zeroes the month's counters, loads active
// contracts in IndexID order, gives each one its due from stock or pooled component output,
// records failures, then hands leftover output to contracts still owed units. The extra vehicle
// pass reads the rows afresh and adds to those same counters, so it has to run after the monthly
// pass. The purge compares units moved with units needed and therefore belongs after deliveries.
// All three operations reuse statement_, so a result is copied into a container and freed before
// the next query is prepared.
struct GrantedContractRow {
    int IndexID = 0, CompID = 0, ProjectID = 0, UnitID = 0, RequestType = 0, UnitPrice = 0, UnitsMovedMonth = 0,
        UnitsMovedTotal = 0, FailureFlags = 0, Active = 0, CurrentFlags = 0, UnitsSoldThisMonth = 0, UnitsRemaining = 0;
    std::int64_t Penalty = 0;
    std::string ProjectName, CustomerName;
    int ContractPullCityID = -1, UnitsDueThisMonth = 0;
};

// One row of vehicle stock. The id alone does not identify it: it is CarManufactor.Index_ID when
// fromFactory is set and ReserveStorage.indexID otherwise. The units are the amount as read, from
// which the new absolute amount is later computed and written back.
struct ContractStockSource {
    std::int64_t id = 0, units = 0;
    bool fromFactory = false;
    int city = 0;
};

// Names that are spliced into SQL text, so they must remain fixed table and column names. The
// address of a constant also serves as the key of the output totals, which means code has to use
// the three constants below and not copies of them.
struct ComponentKind {
    const char* flag;      // contract flag of the CarManufactor line
    const char* lineId;    // component id column of the line
    const char* table;     // design table
    const char* designId;  // design id column
};
const ComponentKind kEngine{"EngineContract", "Engine_ID", "EngineInfo", "Engine_ID"};
const ComponentKind kChassis{"ChassisContract", "Chassis_ID", "ChassisInfo", "Chassis_ID"};
const ComponentKind kGearbox{"GearboxContract", "Gearbox_ID", "GearboxInfo", "Gearbox_ID"};

// Maps a request type to its component: 2 to 5 engine, 6 and 8 chassis, 7 and 9 gearbox. Null
// means that the request is not for a component, which callers use as the test for vehicles. The
// purge at the end repeats these ranges in SQL, so both must change together.
const ComponentKind* componentKind(int requestType) {
    if (requestType >= 2 && requestType <= 5) return &kEngine;
    if (requestType == 6 || requestType == 8) return &kChassis;
    if (requestType == 7 || requestType == 9) return &kGearbox;
    return nullptr;
}

// Loads contracts matching a condition that is pasted into the query, so callers pass fixed text.
// The IndexID order decides who is served first when stock or output is short. Column numbers
// below follow the SELECT list, so a new column is best appended at its end.
std::vector<GrantedContractRow> readRows(db::SQLiteStatement& st, const std::string& where) {
    std::vector<GrantedContractRow> rows;
    st.Prepare("SELECT IndexID, CompID, ProjectID, UnitID, RequestType, UnitPrice, UnitsMovedMonth, UnitsMovedTotal, "
               "FailureFlags, Active, CurrentFlags, UnitsSoldThisMonth, UnitsNeeded - UnitsMovedTotal, Penalty, ProjectName, "
               "CustomerName, ContractPullCityID, UnitsNeededPerMonth FROM ContractsGranted WHERE " + where +
               " ORDER BY IndexID");
    while (st.FetchRow()) {
        GrantedContractRow r;
        r.IndexID = st.GetColumnInt(0);
        r.CompID = st.GetColumnInt(1);
        r.ProjectID = st.GetColumnInt(2);
        r.UnitID = st.GetColumnInt(3);
        r.RequestType = st.GetColumnInt(4);
        r.UnitPrice = st.GetColumnInt(5);
        r.UnitsMovedMonth = st.GetColumnInt(6);
        r.UnitsMovedTotal = st.GetColumnInt(7);
        r.FailureFlags = st.GetColumnInt(8);
        r.Active = st.GetColumnInt(9);
        r.CurrentFlags = st.GetColumnInt(10);
        r.UnitsSoldThisMonth = st.GetColumnInt(11);
        r.UnitsRemaining = st.GetColumnInt(12);
        r.Penalty = st.GetColumnInt64(13);
        r.ProjectName = st.GetColumnString(14);
        r.CustomerName = st.GetColumnString(15);
        r.ContractPullCityID = st.GetColumnInt(16);
        // What is owed this month is the monthly quota, capped by what is left of the whole
        // contract. With 1000 needed, 950 moved and a quota of 100, the remainder is 50 and so is
        // the month's due.
        r.UnitsDueThisMonth = std::min(r.UnitsRemaining, st.GetColumnInt(17));
        rows.push_back(r);
    }
    st.FreeQuery();
    return rows;
}

// The month's contract output per component from the lines outside cities at war, as
// each component's own grouped total would give it. The lines are read once, where three
// grouped reads each walked a component index and looked up every line from it. Sums of
// whole numbers far from overflow do not depend on their order; any other id or amount
// leaves the totals to the grouped reads.
std::map<const ComponentKind*, std::map<int, std::int64_t>> peaceOutput(GameData& gd, db::SQLiteStatement& st) {
    // The position in this array matches the query's columns: id in column i and contract flag in
    // column 3 + i.
    const ComponentKind* kinds[] = {&kEngine, &kChassis, &kGearbox};
    std::map<const ComponentKind*, std::map<int, std::int64_t>> totals;
    bool whole = true;
    // Limit of 2 to the 40th power for one line's amount. Below it a 64-bit sum has room for
    // millions of lines before it could overflow.
    constexpr std::int64_t kFar = std::int64_t{1} << 40;
    for (db::Query q = gd.query("SELECT Engine_ID, Chassis_ID, Gearbox_ID, EngineContract = 1, ChassisContract = 1, "
                                "GearboxContract = 1, ComponentContructionAmount FROM CarManufactor WHERE (EngineContract = "
                                "1 OR ChassisContract = 1 OR GearboxContract = 1) AND City_ID NOT IN (SELECT City_ID FROM "
                                "CitiesInfo WHERE City_GOVERN < 0)");
         whole && q.next();) {
        const bool counted = q.type(6) == db::ColumnType::Integer;
        const std::int64_t amount = counted ? q.int64(6) : 0;
        for (int i = 0; i < 3; ++i) {
            if (q.integer(3 + i) != 1) continue;
            // A null, text or fractional id is turned into kFar, which lies above INT32_MAX, so
            // the range test below rejects it along with real ids that do not fit an int.
            const std::int64_t id = q.type(i) == db::ColumnType::Integer ? q.int64(i) : kFar;
            if (!counted || amount <= -kFar || amount >= kFar || id < INT32_MIN || id > INT32_MAX) {
                // The break leaves the inner loop only; the outer loop then ends because its
                // condition tests this flag before fetching another line.
                whole = false;
                break;
            }
            // A line flagged for more than one component adds its full amount to each of them.
            totals[kinds[i]][static_cast<int>(id)] += amount;
        }
    }
    if (whole) return totals;
    // Partial sums from the abandoned read must go first, as a component missing from the grouped
    // results would otherwise keep its half-built total.
    totals.clear();
    for (const ComponentKind* k : kinds) {
        // TOTAL yields a floating-point sum, which is cut to whole units when stored, so a
        // fraction of a unit is not delivered.
        st.Prepare(std::string("SELECT ") + k->lineId + ", TOTAL(ComponentContructionAmount) FROM CarManufactor WHERE " +
                   k->flag + " = 1 AND City_ID NOT IN (SELECT City_ID FROM CitiesInfo WHERE City_GOVERN < 0) GROUP BY " +
                   k->lineId);
        while (st.FetchRow()) totals[k][st.GetColumnInt(0)] = std::int64_t(st.GetColumnDouble(1));
        st.FreeQuery();
    }
    return totals;
}

}  // namespace

void GameData::processContractShipping() {
    // Breach memos are dated to the coming month: turn 12 of 1905 gives month 1 of 1906.
    const int memoMonth = currentTurn == 12 ? 1 : currentTurn + 1;
    const int memoYear = currentTurn == 12 ? currentYear + 1 : currentYear;
    auto word = [&](int id) { return services_ ? services_->getWord(id) : std::string(); };
    // Penalties are collected outside the step and charged after it succeeds, because a member
    // variable would not be restored if the database work were undone.
    std::int64_t penalties = 0;
    bool ok = monthStep("Exception Occured processContractShipping.\n", [&] {
        auto& st = *statement_;
        // Credits below add to these counters instead of setting them, so last month's figures
        // have to be cleared before the first delivery.
        exec("UPDATE CarManufactor SET CurrentMonth_Build = 0 WHERE EngineContract = 1 OR ChassisContract = 1 OR "
             "GearboxContract = 1");
        for (const char* t : {"CarInfo", "ChassisInfo", "GearboxInfo", "EngineInfo"})
            exec(std::string("UPDATE ") + t + " SET RebadgeMovedThisMonth = 0 WHERE Company_ID = 0");
        // The parts' few bought-in rows are found in the narrow index of the seller column; the
        // vehicles have none.
        exec("UPDATE CarInfo SET RebadgeBuyInventory = 0 WHERE RebadgeBuyInventory = -1 AND RebadgeBuyFromCompID > -1");
        for (const ComponentKind* k : {&kChassis, &kGearbox, &kEngine})
            exec(std::string("UPDATE ") + k->table + " SET RebadgeBuyInventory = 0 WHERE " + k->designId + " IN (SELECT " +
                 k->designId + " FROM " + k->table + " WHERE RebadgeBuyFromCompID > -1) AND RebadgeBuyInventory = -1 "
                 "AND RebadgeBuyFromCompID > -1");
        // Cleared for every contract, active or not, so that a contract that ended last month does
        // not keep showing sales.
        exec("UPDATE ContractsGranted SET UnitsSoldThisMonth = 0 WHERE UnitsSoldThisMonth > 0");

        // These copies are not refreshed from the database. Each delivery below must therefore
        // lower UnitsRemaining by hand next to its UPDATE, as the leftover pass relies on it.
        std::vector<GrantedContractRow> rows = readRows(st, "Active = 1");
        std::vector<int> holders;
        st.Prepare("SELECT DISTINCT CompID FROM ContractsGranted WHERE Active = 1 ORDER BY CompID");
        while (st.FetchRow()) holders.push_back(st.GetColumnInt(0));
        st.FreeQuery();

        // The month's contract output per component. A line in a city at war counts only
        // for a company headquartered in the same country.
        std::map<const ComponentKind*, std::map<int, std::int64_t>> totals = peaceOutput(*this, st);
        // Without a city at war no line counts for its country alone.
        const bool war = readInt64("SELECT EXISTS (SELECT 1 FROM CitiesInfo WHERE City_GOVERN < 0)", 1) != 0;
        // Adds to the same per-component pool as the peaceful output, hence the += below. It can
        // also create an entry, so a component built solely in the holder's own country at war
        // still counts as having output.
        for (int company : war ? holders : std::vector<int>{}) {
            const std::string country = getCityCountryFromID(getHQIDFromCompanyID(company));
            for (const ComponentKind* k : {&kEngine, &kChassis, &kGearbox}) {
                st.Prepare(std::string("SELECT ") + k->lineId + ", TOTAL(ComponentContructionAmount) FROM CarManufactor "
                           "WHERE Company_ID = ? AND " + k->flag + " = 1 AND City_ID IN (SELECT City_ID FROM CitiesInfo "
                           "WHERE City_GOVERN < 0 AND City_COUNTRY = ?) GROUP BY " + k->lineId);
                st.BindInt(1, company);
                st.BindString(2, country);
                while (st.FetchRow()) totals[k][st.GetColumnInt(0)] += std::int64_t(st.GetColumnDouble(1));
                st.FreeQuery();
            }
        }

        const auto id = [](std::int64_t v) { return longLongToString(v); };
        // Keeps UnitsMovedMonth from exceeding what the contract still lacks. It reads
        // UnitsMovedTotal from the database, so it has to follow the update that credits the
        // delivery. With 1000 needed and 950 moved, a value of 100 drops to 50.
        auto cap = [&](const GrantedContractRow& r) {
            exec("UPDATE ContractsGranted SET UnitsMovedMonth = UnitsNeeded - UnitsMovedTotal WHERE IndexID = " +
                 id(r.IndexID) + " AND UnitsNeeded - UnitsMovedTotal < UnitsMovedMonth");
        };
        // Records n delivered components. A negative ProjectID is the negated id of the buyer's
        // own design, so -37 puts the units into the inventory of design 37; zero or above has no
        // such design to credit.
        auto creditComponent = [&](const GrantedContractRow& r, const ComponentKind* k, std::int64_t n) {
            if (r.ProjectID < 0)
                exec(std::string("UPDATE ") + k->table + " SET RebadgeBuyInventory = RebadgeBuyInventory + " + id(n) +
                     ", RebadgeMovedThisMonth = RebadgeMovedThisMonth + " + id(n) + " WHERE " + k->designId + " = " +
                     id(-r.ProjectID));
            // Credits the whole amount to the matching contract line with the lowest Index_ID.
            // Spreading it over all matching lines with a plain WHERE would count the delivery
            // once per line.
            exec(std::string("UPDATE CarManufactor SET CurrentMonth_Build = CurrentMonth_Build + ") + id(n) +
                 " WHERE Index_ID = (SELECT Index_ID FROM CarManufactor WHERE " + k->flag + " = 1 AND " + k->lineId +
                 " = " + id(r.UnitID) + " ORDER BY Index_ID LIMIT 1)");
        };
        // Records n delivered vehicles on the contract and on the sold design. For a negative
        // ProjectID it also moves them into the buyer's storage, using the buyer's design id b. It
        // does not touch the seller's stock; the caller does that through setSource.
        auto creditVehicle = [&](const GrantedContractRow& r, std::int64_t n) {
            exec("UPDATE ContractsGranted SET UnitsSoldThisMonth = UnitsSoldThisMonth + " + id(n) +
                 ", UnitsMovedTotal = UnitsMovedTotal + " + id(n) + " WHERE IndexID = " + id(r.IndexID));
            exec("UPDATE CarInfo SET sold_this_month = sold_this_month + " + id(n) + " WHERE Car_ID = " + id(r.UnitID));
            if (r.ProjectID >= 0) return;
            const std::int64_t b = -std::int64_t(r.ProjectID);
            // The buyer's first storage row for the design is topped up if there is one. The
            // fallback 0 means none was found, as ids handed out below start at 1.
            std::int64_t storage = readInt64("SELECT indexID FROM ReserveStorage WHERE CarID = " + id(b) +
                                             " ORDER BY indexID LIMIT 1", 0);
            std::int64_t buyer;
            if (storage >= 1) {
                buyer = readInt64("SELECT CompanyID FROM ReserveStorage WHERE indexID = " + id(storage), -1);
                exec("UPDATE ReserveStorage SET Amount = Amount + " + id(n) + " WHERE indexID = " + id(storage));
            } else {
                buyer = readInt64("SELECT Company_ID FROM CarInfo WHERE Car_ID = " + id(b), -1);
                // A new storage row needs a city: that of the buyer's first factory, or the
                // headquarters when the buyer has no factory.
                std::int64_t city = readInt64("SELECT City_ID FROM FactoryInfo WHERE Company_ID = " + id(buyer) +
                                              " ORDER BY Factory_ID LIMIT 1", -1);
                if (city == -1) city = getHQIDFromCompanyID(int(buyer));
                exec("INSERT INTO ReserveStorage (indexID, CompanyID, CarID, CityID, Amount) VALUES (" +
                     id(readInt64("SELECT MAX(indexID) FROM ReserveStorage", 0) + 1) + ", " + id(buyer) + ", " + id(b) +
                     ", " + id(city) + ", " + id(n) + ")");
            }
            // The monthly moved figure is raised for company 0 alone, matching the reset above,
            // which clears it for that company alone.
            exec("UPDATE CarInfo SET RebadgeBuyInventory = RebadgeBuyInventory + " + id(n) +
                 (buyer == 0 ? ", RebadgeMovedThisMonth = RebadgeMovedThisMonth + " + id(n) : std::string()) +
                 " WHERE Car_ID = " + id(b));
        };
        // Counts a failed month and ends the contract once failures exceed the tolerance. With
        // FailureFlags at 2, the first and second failures are recorded and the third, 3 > 2, is a
        // breach. The copy in the row is raised along with the database so both agree.
        auto failMonth = [&](GrantedContractRow& r) {
            ++r.CurrentFlags;
            if (r.CurrentFlags <= r.FailureFlags) {
                exec("UPDATE ContractsGranted SET CurrentFlags = CurrentFlags + 1 WHERE IndexID = " + id(r.IndexID));
                return;
            }
            exec("UPDATE ContractsGranted SET Active = 0 WHERE IndexID = " + id(r.IndexID));
            factoryCleanUp();
            // Other companies lose the contract but get no expense entry, penalty or memo here.
            if (r.CompID != 0) return;
            exec("INSERT INTO MiscExpenditures (IndexID, CompanyID, CostType, Cost, Active) VALUES (" +
                 id(readInt64("SELECT MAX(IndexID) FROM MiscExpenditures", 0) + 1) + ", 0, 'BreachContract', " +
                 id(r.Penalty) + ", 1)");
            penalties += r.Penalty;
            insertMemo(2, word(3556), fillText(word(3555), r.ProjectName, r.CustomerName, r.Penalty), memoMonth, memoYear, 0,
                       "", 0, 0, true, 2);
        };
        // The vehicle's stock, the pull city's sources first.
        auto stockOf = [&](const GrantedContractRow& r) {
            std::vector<ContractStockSource> found, list;
            st.Prepare("SELECT Index_ID, Reserve, City_ID FROM CarManufactor WHERE Car_ID = ? AND Reserve > 0 ORDER BY "
                       "Index_ID");
            st.BindInt(1, r.UnitID);
            while (st.FetchRow()) found.push_back({st.GetColumnInt64(0), st.GetColumnInt64(1), true, st.GetColumnInt(2)});
            st.FreeQuery();
            st.Prepare("SELECT indexID, Amount, CityID FROM ReserveStorage WHERE CarID = ? AND Amount > 0 ORDER BY indexID");
            st.BindInt(1, r.UnitID);
            while (st.FetchRow()) found.push_back({st.GetColumnInt64(0), st.GetColumnInt64(1), false, st.GetColumnInt(2)});
            st.FreeQuery();
            // Inserting at the front reverses the pull city's own sources: factory rows F1 and F2
            // and storage row S3 there come out as S3, F2, F1. Sources elsewhere follow in the
            // order read, factories before storage.
            for (const auto& s : found)
                if (s.city == r.ContractPullCityID) list.insert(list.begin(), s);
            for (const auto& s : found)
                if (s.city != r.ContractPullCityID) list.push_back(s);
            return list;
        };
        // Writes an absolute amount, so it must be given the units left after the delivery, worked
        // out from the amount that stockOf read.
        auto setSource = [&](const ContractStockSource& s, std::int64_t units) {
            exec(s.fromFactory ? "UPDATE CarManufactor SET Reserve = " + id(units) + " WHERE Index_ID = " + id(s.id)
                               : "UPDATE ReserveStorage SET Amount = " + id(units) + " WHERE indexID = " + id(s.id));
        };

        for (GrantedContractRow& r : rows) {
            if (r.RequestType == 1) {
                // Draws the month's due from one source after another. With 100 due and sources of
                // 60 and 70, the first is emptied, 40 remain to be found, and the second covers
                // them and keeps 30.
                std::int64_t need = r.UnitsDueThisMonth;
                bool done = false;
                for (const auto& s : stockOf(r)) {
                    if (s.units < need) {
                        creditVehicle(r, s.units);
                        setSource(s, 0);
                        need -= s.units;
                        r.UnitsRemaining -= int(s.units);
                    } else {
                        creditVehicle(r, need);
                        cap(r);
                        setSource(s, s.units - need);
                        r.UnitsRemaining -= int(need);
                        done = true;
                        break;
                    }
                }
                // Units found so far stay delivered even when the month fails. A due of 0 with no
                // stock is not a failure, which is why need is tested as well.
                if (!done && need >= 1) failMonth(r);
            } else if (const ComponentKind* k = componentKind(r.RequestType)) {
                auto found = totals[k].find(r.UnitID);
                // No entry means no contract line produced this component's total at all; such a
                // contract is passed over without a delivery or a failed month. An entry of 0 does
                // go on and fails if units are due.
                if (found == totals[k].end()) continue;
                // A reference into the map, so what this contract takes is gone for later
                // contracts on the same component.
                std::int64_t& total = found->second;
                // Too little output: all of it is delivered, the pool is emptied and the month
                // counts as failed. With 100 due and 70 made, the contract gets 70 and one
                // failure.
                if (total < r.UnitsDueThisMonth) {
                    exec("UPDATE ContractsGranted SET UnitsSoldThisMonth = " + id(total) + ", UnitsMovedTotal = "
                         "UnitsMovedTotal + " + id(total) + " WHERE IndexID = " + id(r.IndexID));
                    cap(r);
                    r.UnitsRemaining -= int(total);
                    creditComponent(r, k, total);
                    total = 0;
                    failMonth(r);
                } else {
                    // The units due, not the full monthly quota: a last month owing less is
                    // paid and counted for what it owed.
                    exec("UPDATE ContractsGranted SET UnitsSoldThisMonth = " + id(r.UnitsDueThisMonth) +
                         ", UnitsMovedTotal = UnitsMovedTotal + " + id(r.UnitsDueThisMonth) + " WHERE IndexID = " +
                         id(r.IndexID));
                    cap(r);
                    r.UnitsRemaining -= r.UnitsDueThisMonth;
                    total -= r.UnitsDueThisMonth;
                    creditComponent(r, k, r.UnitsDueThisMonth);
                }
            }
        }
        // Output left over goes to contracts still owed units.
        for (GrantedContractRow& r : rows) {
            // Runs after every contract has had its monthly share, so nobody's due is used to get
            // another contract ahead. With 250 made and two contracts due 100 each, the spare 50
            // goes to the lower IndexID, up to what it still lacks.
            const ComponentKind* k = componentKind(r.RequestType);
            if (!k || r.UnitsRemaining < 1) continue;
            auto found = totals[k].find(r.UnitID);
            if (found == totals[k].end() || found->second < 1) continue;
            std::int64_t n = std::min<std::int64_t>(found->second, r.UnitsRemaining);
            found->second -= n;
            r.UnitsRemaining -= int(n);
            // Adds to UnitsSoldThisMonth, unlike the first pass, which sets it; setting it here
            // would lose the regular delivery.
            exec("UPDATE ContractsGranted SET UnitsSoldThisMonth = UnitsSoldThisMonth + " + id(n) +
                 ", UnitsMovedTotal = UnitsMovedTotal + " + id(n) + " WHERE IndexID = " + id(r.IndexID));
            cap(r);
            creditComponent(r, k, n);
        }
        // Clears the military mark from vehicles that no active military fleet contract names. It
        // comes after the deliveries because a breach above may have just ended the last such
        // contract.
        exec("UPDATE CarInfo SET MilContract = 0 WHERE MilContract = 1 AND Car_ID NOT IN (SELECT UnitID FROM "
             "ContractsGranted WHERE RequestType <= 1 AND FleetType = 1 AND Active != 0)");
    });
    if (ok) unmarkedExpenses += penalties;
}

// Ships vehicles beyond the monthly quota when the player's switch is on. The memo and the
// clearing of military marks at the end run whatever the switch says.
void GameData::processExtraVehiclesContractShipping() {
    auto word = [&](int id) { return services_ ? services_->getWord(id) : std::string(); };
    monthStep("Exception Occured processExtraVehiclesContractShipping.\n", [&] {
        auto& st = *statement_;
        const auto id = [](std::int64_t v) { return longLongToString(v); };
        if (saveAllContractedVehicles) {
            for (GrantedContractRow& r : readRows(st, "Active = 1 AND RequestType <= 1")) {
                // The target is everything the contract still lacks, not the month's due. Running
                // out of stock here does not count as a failed month.
                std::int64_t need = r.UnitsRemaining;
                if (need < 1) continue;
                std::vector<ContractStockSource> found, list;
                st.Prepare("SELECT Index_ID, Reserve, City_ID FROM CarManufactor WHERE Car_ID = ? AND Reserve > 0 ORDER BY "
                           "Index_ID");
                st.BindInt(1, r.UnitID);
                while (st.FetchRow()) found.push_back({st.GetColumnInt64(0), st.GetColumnInt64(1), true, st.GetColumnInt(2)});
                st.FreeQuery();
                st.Prepare("SELECT indexID, Amount, CityID FROM ReserveStorage WHERE CarID = ? AND Amount > 0 ORDER BY "
                           "indexID");
                st.BindInt(1, r.UnitID);
                while (st.FetchRow()) found.push_back({st.GetColumnInt64(0), st.GetColumnInt64(1), false, st.GetColumnInt(2)});
                st.FreeQuery();
                for (const auto& s : found)
                    if (s.city == r.ContractPullCityID) list.insert(list.begin(), s);
                for (const auto& s : found)
                    if (s.city != r.ContractPullCityID) list.push_back(s);
                for (const auto& s : list) {
                    // One formula covers both cases: a small source is emptied, a large one gives
                    // just what is needed. With 90 needed and sources of 50 and 80, they give 50
                    // and 40.
                    const std::int64_t n = std::min(s.units, need);
                    exec("UPDATE ContractsGranted SET UnitsSoldThisMonth = UnitsSoldThisMonth + " + id(n) +
                         ", UnitsMovedTotal = UnitsMovedTotal + " + id(n) + " WHERE IndexID = " + id(r.IndexID));
                    exec("UPDATE CarInfo SET sold_this_month = sold_this_month + " + id(n) + " WHERE Car_ID = " +
                         id(r.UnitID));
                    if (r.ProjectID < 0) {
                        const std::int64_t b = -std::int64_t(r.ProjectID);
                        // Looked up anew for each source, so a storage row inserted for the first
                        // source is found and topped up for the second.
                        std::int64_t storage = readInt64("SELECT indexID FROM ReserveStorage WHERE CarID = " + id(b) +
                                                         " ORDER BY indexID LIMIT 1", 0);
                        std::int64_t buyer;
                        if (storage >= 1) {
                            buyer = readInt64("SELECT CompanyID FROM ReserveStorage WHERE indexID = " + id(storage), -1);
                            exec("UPDATE ReserveStorage SET Amount = Amount + " + id(n) + " WHERE indexID = " + id(storage));
                        } else {
                            buyer = readInt64("SELECT Company_ID FROM CarInfo WHERE Car_ID = " + id(b), -1);
                            std::int64_t city = readInt64("SELECT City_ID FROM FactoryInfo WHERE Company_ID = " + id(buyer) +
                                                          " ORDER BY Factory_ID LIMIT 1", -1);
                            if (city == -1) city = getHQIDFromCompanyID(int(buyer));
                            exec("INSERT INTO ReserveStorage (indexID, CompanyID, CarID, CityID, Amount) VALUES (" +
                                 id(readInt64("SELECT MAX(indexID) FROM ReserveStorage", 0) + 1) + ", " + id(buyer) + ", " +
                                 id(b) + ", " + id(city) + ", " + id(n) + ")");
                        }
                        exec("UPDATE CarInfo SET RebadgeBuyInventory = RebadgeBuyInventory + " + id(n) +
                             (buyer == 0 ? ", RebadgeMovedThisMonth = RebadgeMovedThisMonth + " + id(n) : std::string()) +
                             " WHERE Car_ID = " + id(b));
                    }
                    exec(s.fromFactory ? "UPDATE CarManufactor SET Reserve = " + id(s.units - n) + " WHERE Index_ID = " + id(s.id)
                                       : "UPDATE ReserveStorage SET Amount = " + id(s.units - n) + " WHERE indexID = " + id(s.id));
                    need -= n;
                    if (need == 0) {
                        // At this point UnitsMovedTotal has reached UnitsNeeded, so a positive
                        // UnitsMovedMonth falls to 0.
                        exec("UPDATE ContractsGranted SET UnitsMovedMonth = UnitsNeeded - UnitsMovedTotal WHERE IndexID = " +
                             id(r.IndexID) + " AND UnitsNeeded - UnitsMovedTotal < UnitsMovedMonth");
                        break;
                    }
                }
            }
        }
        // The completion memo of the player's fulfilled contracts.
        struct Entry {
            int kind, unit;
            std::string line;
        };
        // Collected first because the name lookups below prepare new queries on the same
        // statement.
        std::vector<Entry> entries;
        st.Prepare("SELECT ProjectName, CustomerName, UnitID, RequestType FROM ContractsGranted WHERE UnitsMovedTotal >= "
                   "UnitsNeeded AND Active > 0 AND CompID = 0");
        while (st.FetchRow())
            entries.push_back({st.GetColumnInt(3), st.GetColumnInt(2),
                               fillText(word(14877), st.GetColumnString(1), st.GetColumnString(0))});
        st.FreeQuery();
        if (!entries.empty()) {
            std::string body = word(14874) + "\n";
            for (const Entry& e : entries) {
                std::string name;
                if (const ComponentKind* k = componentKind(e.kind)) {
                    st.Prepare(std::string("SELECT Name FROM ") + k->table + " WHERE " + k->designId + " = ?");
                    st.BindInt(1, e.unit);
                    bool found = st.FetchRow();
                    if (found) name = st.GetColumnString(0);
                    st.FreeQuery();
                    // A fulfilled contract whose component design no longer exists is left out of
                    // the memo.
                    if (!found) continue;
                } else {
                    name = getCarNameFromID(e.unit, true);
                }
                body += "\n" + e.line + " - " + name;
            }
            insertMemo(6, word(14873), body, currentTurn, currentYear, 0, "", 0, 0, false, 0);
        }
        exec("UPDATE CarInfo SET MilContract = 0 WHERE MilContract = 1 AND Car_ID NOT IN (SELECT UnitID FROM "
             "ContractsGranted WHERE RequestType <= 1 AND FleetType = 1 AND Active != 0)");
    });
}

void GameData::purgeUnneededComponentsManufacturing() {
    // Lines only: those deleted before a database error stay deleted.
    guarded("Exception Occured purgeUnneededComponentsManufacturing.\n", [&] {
        auto& st = *statement_;
        const std::pair<const char*, const ComponentKind*> kinds[] = {
            {"RequestType BETWEEN 2 AND 5", &kEngine}, {"RequestType IN (6, 8)", &kChassis}, {"RequestType IN (7, 9)", &kGearbox}};
        for (const auto& [test, k] : kinds) {
            std::vector<int> done;
            // Sums all active contracts for a component, whoever holds them, so one finished
            // contract does not stop lines another may need. With 500 of 500 and 200 of 300 moved,
            // 700 is below 800 and the lines stay. A component with no active contract forms no
            // group and is not touched.
            st.Prepare(std::string("SELECT UnitID FROM ContractsGranted WHERE Active > 0 AND ") + test +
                       " GROUP BY UnitID HAVING TOTAL(UnitsMovedTotal) >= TOTAL(UnitsNeeded) ORDER BY UnitID");
            while (st.FetchRow()) done.push_back(st.GetColumnInt(0));
            st.FreeQuery();
            // The flag test spares lines that build the same component for other purposes than
            // contracts.
            for (int unit : done)
                exec(std::string("DELETE FROM CarManufactor WHERE ") + k->lineId + " = " + intToString(unit) + " AND " +
                     k->flag + " = 1");
        }
    });
}
