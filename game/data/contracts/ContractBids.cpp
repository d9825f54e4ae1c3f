// Bidding on customers' requests: the open requests a company may bid on, the
// player's bids, the player's running contracts and the rivals' bids.
#include "base/TextConversion.h"
#include "data/contracts/ContractSupport.h"
#include "data/core/GameData.h"

namespace {

// Every request column in the record's order (fields 1 to 46).
const char* const kRequestColumns =
    "IndexID, CAST(CountryLimit AS INTEGER), CityLimit, FleetType, RequestType, Active, WinningContractorID, "
    "StartRequestTurn, EndRequestTurn, ContractPeriod, FailureFlags, VehicleType, Units, UnitsPerMonth, SigningBonus, "
    "Penalty, UnitCosts, ProjectName, CustomerName, CountryLimitName, About, Catagory, HP, Torque, EngineMPG, "
    "vehicleTopSpeed, vehicleWeight, CargoReq, EngineLength, EngineWidth, EngineWeight, chassisMinLength, "
    "chassisMaxLength, chassisMinWidth, chassisMaxWidth, chassisWeight, gearboxMinTorqueLimit, gearboxWeight, "
    "FuelLimits, LayoutLimit, InductionLimit, CylinderLimit, gearboxTypeLimit, gearboxGearsLimit, vehicleLatG, "
    "ContractsForRacing";

// Reads the request columns above from the current row; the chassis and gearbox
// limits only when asked (the contract list leaves them out).
void readRequest(const db::SQLiteStatement& st, ContractListItem& it, bool componentLimits) {
    // Columns are read by position, counted from 0 in the order of kRequestColumns, so a column
    // added to that list anywhere but at its end shifts every number below. The helper narrows the
    // 64-bit column value to the record's 32-bit fields.
    auto i = [&](int c) { return static_cast<std::int32_t>(st.GetColumnInt64(c)); };
    it.IndexID = i(0);
    it.CountryLimit = i(1);
    it.CityLimit = i(2);
    it.FleetType = i(3);
    it.RequestType = i(4);
    it.Active = i(5);
    it.WinningContractorID = i(6);
    it.StartRequestTurn = i(7);
    it.EndRequestTurn = i(8);
    it.ContractPeriod = i(9);
    it.FailureFlags = i(10);
    it.VehicleType = i(11);
    it.Units = i(12);
    it.UnitsPerMonth = i(13);
    it.SigningBonus = st.GetColumnInt64(14);
    it.Penalty = st.GetColumnInt64(15);
    it.UnitCosts = static_cast<std::int32_t>(st.GetColumnInt64(16));
    it.ProjectName = st.GetColumnString(17);
    it.CustomerName = st.GetColumnString(18);
    it.CountryLimitName = st.GetColumnString(19);
    it.About = st.GetColumnString(20);
    it.Catagory = st.GetColumnString(21);
    it.HP = i(22);
    it.Torque = i(23);
    it.EngineMPG = static_cast<float>(st.GetColumnDouble(24));
    // These columns are read as reals and cut toward zero, so a stored 120.9 becomes 120.
    it.vehicleTopSpeed = static_cast<std::int32_t>(st.GetColumnDouble(25));
    it.vehicleWeight = static_cast<std::int32_t>(st.GetColumnDouble(26));
    it.CargoReq = static_cast<std::int32_t>(st.GetColumnDouble(27));
    it.EngineLength = i(28);
    it.EngineWidth = i(29);
    it.EngineWeight = i(30);
    if (componentLimits) {
        // Without componentLimits these fields keep the record's defaults, 0 and empty text. A
        // caller that passes false must not take those zeros for limits of the request.
        it.chassisMinLength = static_cast<std::int32_t>(st.GetColumnDouble(31));
        it.chassisMaxLength = static_cast<std::int32_t>(st.GetColumnDouble(32));
        it.chassisMinWidth = static_cast<std::int32_t>(st.GetColumnDouble(33));
        it.chassisMaxWidth = static_cast<std::int32_t>(st.GetColumnDouble(34));
        it.chassisWeight = static_cast<std::int32_t>(st.GetColumnDouble(35));
        it.gearboxMinTorqueLimit = static_cast<std::int32_t>(st.GetColumnDouble(36));
        it.gearboxWeight = static_cast<std::int32_t>(st.GetColumnDouble(37));
        it.gearboxTypeLimit = st.GetColumnString(42);
        it.gearboxGearsLimit = st.GetColumnString(43);
    }
    it.FuelLimits = st.GetColumnString(38);
    it.LayoutLimit = st.GetColumnString(39);
    it.InductionLimit = st.GetColumnString(40);
    it.CylinderLimit = st.GetColumnString(41);
    it.vehicleLatG = static_cast<float>(st.GetColumnDouble(44));
    it.ContractsForRacing = i(45);
}

}  // namespace

// SQL narrows the requests by state, deadline and the two filters; the country and city limits are
// then checked row by row, because they depend on the company asking. The rows are copied into a
// list, so a caller can go on to use the shared statement_ while walking the result, as
// aiSubmitContractBids does.
std::list<ContractListItem> GameData::getCompanysAvialiableContractsRequests(int company, int fleetFilter,
                                                                             int kindFilter) {
    std::list<ContractListItem> out;
    guarded("Exception Occured getCompanysAvialiableContractsRequests.\n", [&] {
        // Turns are counted as one running number: year 1950, turn 3 gives 1950 * 12 + 3 = 23403.
        // The deadline test is inclusive, so a request whose EndRequestTurn is 23403 is still
        // offered in that turn.
        const int T = currentYear * 12 + currentTurn;
        const std::string country = getCityCountryFromID(getHQIDFromCompanyID(company));
        std::list<std::string> branches;
        // Only company 0 is held to the city limit, so the branch list stays empty for the others.
        // Its entries are compared with CityLimit written as decimal text.
        if (company == 0) fillListOfBranches(0, branches, true);
        std::string sql = std::string("SELECT ") + kRequestColumns +
                          " FROM ContractRequests WHERE Active = 1 AND EndRequestTurn >= ?";
        // Filters 1 and 2 match FleetType itself and leave racing requests out; 3 gathers the
        // racing ones together with kinds 6 and 7. Any other value, such as 0, adds no condition.
        if (fleetFilter == 1 || fleetFilter == 2) sql += " AND FleetType = ? AND ContractsForRacing != 1";
        else if (fleetFilter == 3) sql += " AND (RequestType IN (6, 7) OR ContractsForRacing = 1)";
        // The filter number equals the request kind only from 1 to 4. Filter 5 stands for kinds 6
        // and 8, and filter 6 for kinds 7 and 9, the pairs that aiSubmitContractBids answers with
        // a chassis and a gearbox.
        if (kindFilter >= 1 && kindFilter <= 4) sql += " AND RequestType = ?";
        else if (kindFilter == 5) sql += " AND RequestType IN (6, 8)";
        else if (kindFilter == 6) sql += " AND RequestType IN (7, 9)";
        if (company == 0) sql += " ORDER BY CustomerName";
        auto& st = *statement_;
        st.Prepare(sql);
        // The binds repeat the conditions under which the placeholders were added, in the same
        // order. With fleetFilter 2 and kindFilter 3 the turn is parameter 1, the fleet 2 and the
        // kind 3; with fleetFilter 0 the kind moves up to 2. A change to one set of conditions
        // needs the same change in the other.
        int p = 1;
        st.BindInt(p++, T);
        if (fleetFilter == 1 || fleetFilter == 2) st.BindInt(p++, fleetFilter);
        if (kindFilter >= 1 && kindFilter <= 4) st.BindInt(p++, kindFilter);
        while (st.FetchRow()) {
            ContractListItem it;
            readRequest(st, it, true);
            // CountryLimit 1 restricts the request to companies whose headquarters lie in the
            // named country; the names must be equal to the letter.
            if (it.CountryLimit == 1 && it.CountryLimitName != country) continue;
            if (company == 0 && it.CityLimit > 0 &&
                std::find(branches.begin(), branches.end(), std::to_string(it.CityLimit)) == branches.end())
                continue;
            out.push_back(it);
        }
        st.FreeQuery();
    });
    // Freed once more outside the guarded block, since an exception inside it would skip the
    // FreeQuery above and leave the shared statement open.
    statement_->FreeQuery();
    return out;
}

// Stores the bid as a new row and reports whether that worked. It does not look for an earlier bid
// by the same company on the same request; aiSubmitContractBids makes that check before it calls.
bool GameData::submitContractBid(int company, int requestId, const std::string& projectName,
                                 const std::string& customerName, int unitBid, std::int64_t bonusBid, int designId,
                                 const std::string& designName, int unitCost) {
    return guarded("Exception Occured submitContractBid.\n", [&] {
        // The new ID is one above the highest in the table, so 41 is followed by 42. If bid 42 is
        // then deleted, the next bid is numbered 42 again, which means an ID identifies a bid only
        // while its row exists.
        std::int64_t id = readInt64("SELECT MAX(IndexID) FROM ContractBids", 0) + 1;
        // The values are matched to the columns by position. ProjectID receives the request's
        // IndexID and UnitID the design's ID, the pair by which cancelContractBid and
        // getContractBid find the player's bid again.
        execBound("INSERT INTO ContractBids (IndexID, CompID, ProjectID, ProjectName, CustomerName, UnitID, UnitBid, "
                  "BonusBid, UnitName, UnitCost) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                  {longLongToString(id), intToString(company), intToString(requestId), projectName, customerName,
                   intToString(designId), intToString(unitBid), longLongToString(bonusBid), designName,
                   intToString(unitCost)});
    });
}

// Removes the bids of company 0 that match both the request and the design; bids on the same
// request with another design stay. If none matches, the statement deletes nothing.
void GameData::cancelContractBid(int requestId, int designId) {
    guarded("Exception Occured cancelContractBid.\n", [&] {
        // The withdrawal is logged as the statement it runs, so a lost bid can be traced.
        const std::string sql = "DELETE FROM ContractBids WHERE CompID = 0 AND ProjectID = " + intToString(requestId) +
                                " AND UnitID = " + intToString(designId);
        logMessage(sql);
        exec(sql);
    });
}

// Looks up a bid of company 0 on the request. A designId of -1 accepts any design, and with
// several bids the row taken is whichever the database returns first, as no order is asked for.
// When nothing is found, unitCost and bid keep the values the caller gave them.
bool GameData::getContractBid(int requestId, int designId, int& unitCost, std::string& bid) {
    bool found = false;
    guarded("Exception Occured getContractBid.\n", [&] {
        auto& st = *statement_;
        st.Prepare(std::string("SELECT UnitBid, UnitCost FROM ContractBids WHERE CompID = 0 AND ProjectID = ?") +
                   (designId != -1 ? " AND UnitID = ?" : ""));
        st.BindInt(1, requestId);
        // The second placeholder exists only if the design condition was added, so the bind
        // depends on the same test.
        if (designId != -1) st.BindInt(2, designId);
        if (st.FetchRow()) {
            bid = std::to_string(st.GetColumnInt64(0));
            unitCost = st.GetColumnInt(1);
            found = true;
        }
        st.FreeQuery();
    });
    return found;
}

// Works in two passes over one shared statement: first all active granted rows of company 0 are
// read into the list, then each entry is completed from its request. Preparing the second query
// inside the first loop would end the walk through the granted rows.
std::list<ContractListItem> GameData::currentContracts() {
    std::list<ContractListItem> out;
    guarded("Exception Occured currentContracts.\n", [&] {
        auto& st = *statement_;
        st.Prepare("SELECT IndexID, CompID, ProjectID, ProjectName, CustomerName, UnitID, RequestType, UnitPrice, "
                   "UnitsMovedMonth, UnitsMovedTotal, UnitsNeeded, UnitsSoldThisMonth, FailureFlags, Active, Penalty, "
                   "CurrentFlags, FleetType FROM ContractsGranted WHERE CompID = 0 AND Active = 1 ORDER BY "
                   "CustomerName, ProjectName");
        while (st.FetchRow()) {
            ContractListItem it;
            // Values that also exist in the request go into the granted... fields, so the second
            // pass can fill the plain fields without overwriting what was agreed in the contract.
            it.grantedIndexID = st.GetColumnInt(0);
            it.CompID = st.GetColumnInt(1);
            it.ProjectID = st.GetColumnInt(2);
            it.grantedProjectName = st.GetColumnString(3);
            it.grantedCustomerName = st.GetColumnString(4);
            it.UnitID = st.GetColumnInt(5);
            it.grantedRequestType = st.GetColumnInt(6);
            it.UnitPrice = st.GetColumnInt(7);
            it.UnitsMovedMonth = st.GetColumnInt(8);
            it.UnitsMovedTotal = st.GetColumnInt(9);
            it.UnitsNeeded = st.GetColumnInt(10);
            it.UnitsSoldThisMonth = st.GetColumnInt(11);
            it.grantedFailureFlags = st.GetColumnInt(12);
            it.grantedActive = st.GetColumnInt(13);
            it.grantedPenalty = st.GetColumnInt64(14);
            it.CurrentFlags = st.GetColumnInt(15);
            // FleetType has no granted counterpart: the request's value replaces this one in the
            // second pass, and this one remains when there is no request row.
            it.FleetType = st.GetColumnInt(16);
            out.push_back(it);
        }
        st.FreeQuery();
        for (auto& it : out) {
            // A ProjectID of 0 or less refers to no request. The plain fields that would have come
            // from it are filled from the granted row instead, with WinningContractorID taking
            // that row's own ID.
            if (it.ProjectID <= 0) {
                it.ProjectName = it.grantedProjectName;
                it.CustomerName = it.grantedCustomerName;
                it.WinningContractorID = it.grantedIndexID;
                it.RequestType = it.grantedRequestType;
                continue;
            }
            st.Prepare(std::string("SELECT ") + kRequestColumns + " FROM ContractRequests WHERE IndexID = ?");
            st.BindInt(1, it.ProjectID);
            // If the request row no longer exists, the entry stays in the list with its granted
            // fields filled and the request fields at their defaults.
            if (st.FetchRow()) readRequest(st, it, false);
            st.FreeQuery();
        }
    });
    statement_->FreeQuery();
    return out;
}

// Returns the type's name, or an empty text if the ID has no row. It prepares the shared
// statement_, so a caller must have finished reading its own rows first.
std::string GameData::getCarTypebyID(int typeId) {
    std::string name;
    guarded("Exception Occured getCarTypebyID.\n", [&] {
        auto& st = *statement_;
        st.Prepare("SELECT CarType FROM CarTypes WHERE IndexID = ?");
        st.BindInt(1, typeId);
        if (st.FetchRow()) name = st.GetColumnString(0);
        st.FreeQuery();
    });
    return name;
}

// Returns whether the request is for racing; the limit is a separate result, written only if a
// series row is found. A true result therefore does not prove that limit was set, and callers
// should initialise it, as aiSubmitContractBids does with 0.
bool GameData::getContractRacingCCLimit(int requestId, int& limit) {
    bool racing = false;
    guarded("getContractRacingCCLimit", [&] {
        auto& st = *statement_;
        st.Prepare("SELECT ContractsForRacing, RequestType FROM ContractRequests WHERE IndexID = ?");
        st.BindInt(1, requestId);
        int kind = 0;
        if (st.FetchRow()) {
            racing = st.GetColumnInt(0) != 0;
            kind = st.GetColumnInt(1);
        }
        st.FreeQuery();
        // This leaves only the lambda. racing is already set, so a racing request of kind 6 or
        // above still returns true, with limit untouched.
        if (!racing || kind >= 6) return;
        // The series of the team whose car or engine the request supplies.
        st.Prepare(std::string("SELECT CCLimit FROM Racing WHERE IndexID = IFNULL((SELECT Series FROM RacingBudget WHERE ") +
                   (kind > 1 ? "NMCEngineContractRequestID" : "NMCCarContractRequestID") +
                   " = ? LIMIT 1), 0) LIMIT 1");
        // Kinds above 1 are searched in the engine column of RacingBudget, the rest in the car
        // column. If no team names the request, IFNULL turns the missing series into 0, and limit
        // changes only if Racing has a row with that ID.
        st.BindInt(1, requestId);
        if (st.FetchRow()) limit = st.GetColumnInt(0);
        st.FreeQuery();
    });
    return racing;
}

// For each active rival, walks the requests open to it, skips those it has already bid on, builds
// a design query suited to the request kind and bids with the best match. All helpers called here
// share statement_, so each result is read out and freed before the next call.
void GameData::aiSubmitContractBids() {
    guarded("Exception Occured aiSubmitContractBids.\n", [&] {
        auto& st = *statement_;
        // The IDs are collected first because the loop body prepares the same statement again and
        // again.
        std::vector<int> rivals;
        st.Prepare("SELECT ID FROM CompanyList WHERE ID != 0 AND OWNER_ID != 0 AND ACTIVE = 1");
        while (st.FetchRow()) rivals.push_back(st.GetColumnInt(0));
        st.FreeQuery();
        for (int rival : rivals) {
            // Filters 0 and 0 switch both filters off, so every kind of request is considered.
            for (const ContractListItem& rq : getCompanysAvialiableContractsRequests(rival, 0, 0)) {
                st.Prepare("SELECT COUNT(*) FROM ContractBids WHERE CompID = ? AND ProjectID = ?");
                st.BindInt(1, rival);
                st.BindInt(2, rq.IndexID);
                // This check keeps a rival to one bid per request when the method runs again in
                // later turns.
                bool bid = st.FetchRow() && st.GetColumnInt(0) > 0;
                st.FreeQuery();
                if (bid) continue;
                const int k = rq.RequestType;
                // A maximum of -1 limits nothing.
                auto most = [](std::int32_t v) { return v == -1 ? 100000.0 : double(v); };
                // cc must start at 0, since the lookup may leave it alone. Only a racing request
                // with a positive limit counts as sized.
                int cc = 0;
                const bool sized = getContractRacingCCLimit(rq.IndexID, cc) && cc > 0;
                std::string sql;
                // Parameters are bound as the rival first, then all numbers, then all texts. Any
                // condition added below must keep that order in the SQL: numeric placeholders
                // before text ones.
                std::vector<std::string> texts;
                std::vector<double> numbers;
                if (k == 1) {
                    sql = "SELECT unitcost, Name, Car_ID FROM CarInfo WHERE Company_ID = ? AND Status = 1 AND Spec_HP >= ? "
                          "AND Spec_Fuel >= ? AND Spec_Torque >= ? AND Spec_TopSpeed >= ? AND Spec_LateralG >= ? AND "
                          "Spec_Cargo >= ? AND Spec_Weight <= ?";
                    // The real limits take part as their six-decimal written form, so a design
                    // exactly at 0.8 g meets a limit of 0.8 g.
                    numbers = {double(rq.HP), sixDecimalValue(rq.EngineMPG), double(rq.Torque), double(rq.vehicleTopSpeed),
                               sixDecimalValue(rq.vehicleLatG), double(rq.CargoReq), most(rq.vehicleWeight)};
                    // The type name is fetched while the SQL is still being built, before the
                    // design query is prepared, because getCarTypebyID uses the same statement.
                    if (rq.VehicleType > 0) {
                        sql += " AND CarType = ?";
                        texts.push_back(getCarTypebyID(rq.VehicleType));
                    }
                    // The comparison is strict: under a customer price of 5000 a design costing
                    // 4999 qualifies and one costing 5000 does not. Prices of 0 and below set no
                    // cap.
                    if (rq.UnitCosts > 0) sql += " AND unitcost < " + longLongToString(rq.UnitCosts);
                    if (rq.FuelLimits != "-1" && rq.FuelLimits != "0") {
                        // ?1 reuses the rival's ID without taking a new number, and SQLite gives
                        // the next plain ? the number after the highest so far. With a car type
                        // the fuel is parameter 10 (rival 1, numbers 2 to 8, type 9), without one
                        // it is 9, which matches the binding order.
                        sql += " AND Engine_ID IN (SELECT Engine_ID FROM EngineInfo WHERE Company_ID = ?1 AND Fueltype = ?";
                        texts.push_back(rq.FuelLimits);
                        if (sized) sql += " AND size_cc <= " + intToString(cc);
                        sql += ")";
                    }
                    sql += " ORDER BY Rating_Overall DESC LIMIT 1";
                } else if (k >= 2 && k <= 5) {
                    sql = "SELECT unitcost, Name, Engine_ID FROM EngineInfo WHERE Company_ID = ? AND Status = 1 AND width <= ? "
                          "AND length <= ? AND weight <= ? AND hp >= ? AND torque >= ? AND fuelmilage >= ?";
                    // Three maximums come first, then three minimums, as in the query. An
                    // unlimited size becomes 100000, so the condition can stay in the SQL instead
                    // of being left out.
                    numbers = {most(rq.EngineWidth), most(rq.EngineLength), most(rq.EngineWeight), double(rq.HP),
                               double(rq.Torque), sixDecimalValue(rq.EngineMPG)};
                    if (rq.UnitCosts > 0) sql += " AND unitcost < " + longLongToString(rq.UnitCosts);
                    const std::pair<const char*, const std::string*> named[] = {{"Fueltype", &rq.FuelLimits},
                                                                                {"Layout", &rq.LayoutLimit},
                                                                                {"Cylinders", &rq.CylinderLimit},
                                                                                {"Induction", &rq.InductionLimit}};
                    // Each limit that is set must equal the engine's column exactly. Condition and
                    // text are added together, which keeps placeholders and values in step.
                    for (const auto& [column, limit] : named) {
                        if (contracts::noLimit(*limit)) continue;
                        sql += std::string(" AND ") + column + " = ?";
                        texts.push_back(*limit);
                    }
                    if (sized) sql += " AND size_cc <= " + intToString(cc);
                    sql += " ORDER BY overallRating DESC LIMIT 1";
                } else if (k == 6 || k == 8) {
                    sql = "SELECT Unit_Manu_Cost, Name, Chassis_ID FROM ChassisInfo WHERE Company_ID = ? AND Status = 1 AND "
                          "ChassisLengthCM <= ? AND ChassisLengthCM >= ? AND ChassisWidthCM <= ? AND ChassisWidthCM >= ? "
                          "AND ChassisWeightKG <= ?";
                    // Maximum and minimum alternate here for length and width, as the query asks
                    // for them, followed by the maximum weight.
                    numbers = {most(rq.chassisMaxLength), double(rq.chassisMinLength), most(rq.chassisMaxWidth),
                               double(rq.chassisMinWidth), most(rq.chassisWeight)};
                    // The factor binds to the last term alone. A chassis with 200 from the other
                    // terms and a performance of 40 scores 240 for kind 8 but 200 + 40 * 6 = 440
                    // for kind 6.
                    sql += std::string(" ORDER BY Overall + ChassisMaxEngineLength + ChassisMaxEngineWidth + "
                                       "Overall_Performance") + (k == 6 ? " * 6" : "") + " DESC LIMIT 1";
                } else if (k == 7 || k == 9) {
                    sql = "SELECT Manu_Cost, Name, Gearbox_ID FROM GearboxInfo WHERE Company_ID = ? AND Status = 1 AND "
                          "MaxTorqueInput >= ? AND Weight <= ?";
                    numbers = {double(rq.gearboxMinTorqueLimit), most(rq.gearboxWeight)};
                    // "0", "-1" and empty ask for no type or gear count, as the player's check reads them.
                    if (!contracts::noLimit(rq.gearboxTypeLimit)) {
                        sql += " AND GearboxType = ?";
                        texts.push_back(rq.gearboxTypeLimit);
                    }
                    if (!contracts::noLimit(rq.gearboxGearsLimit)) {
                        // The limit is a text, so the gear count is cast to be compared as one: a
                        // stored 4 matches "4".
                        sql += " AND CAST(Gears AS TEXT) = ?";
                        texts.push_back(rq.gearboxGearsLimit);
                    }
                    // As with the chassis, only PerformanceRating is multiplied, and only for kind
                    // 7.
                    sql += std::string(" ORDER BY OverallRating + ComfortRating + ReliabiltyRating + FuelRating + "
                                       "PerformanceRating") + (k == 7 ? " * 6" : "") + " DESC LIMIT 1";
                } else {
                    // Kinds outside 1 to 9 have no design query and receive no bid.
                    continue;
                }
                st.Prepare(sql);
                int p = 1;
                st.BindInt(p++, rival);
                for (double n : numbers) st.BindDouble(p++, n);
                for (const auto& t : texts) st.BindString(p++, t);
                // A rival without a fitting design makes no bid on this request and goes on to the
                // next.
                if (!st.FetchRow()) {
                    st.FreeQuery();
                    continue;
                }
                // Every design query selects cost, name and design ID in this order, so one
                // reading serves all kinds.
                const double cost = st.GetColumnDouble(0);
                const std::string name = st.GetColumnString(1);
                const int design = st.GetColumnInt(2);
                st.FreeQuery();
                // Where the customer names no price (-1), the rival asks its cost plus half, cut
                // to a whole number: a cost of 333 gives 499. Otherwise it bids the customer's own
                // price.
                const int unitBid = rq.UnitCosts == -1 ? static_cast<int>(cost * 1.5) : static_cast<int>(rq.UnitCosts);
                // A bid that cannot be stored is logged by the insert; the other requests still get theirs.
                submitContractBid(rival, rq.IndexID, rq.ProjectName, rq.CustomerName, unitBid, rq.SigningBonus, design, name,
                                  static_cast<int>(cost));
            }
        }
    });
}
