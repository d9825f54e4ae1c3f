// Design deals between companies: a seller puts a design on offer (licence royalty and
// fee, or a unit-purchase price), and a buyer takes its own copy of a chassis, engine,
// gearbox or vehicle under licence or platform sharing, or buys finished units of it under
// a supply contract. The copy, its terms, the licence fee and the contract move together
// or not at all.
#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "base/Log.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"

namespace {

// Describes one component table for contractImplement, which builds its SQL from these strings, so
// one code path serves chassis, engines and gearboxes. The column lists are split on a comma
// followed by one space, so that exact separator must be kept. A column may stand in only one of
// copied, whole and fixedColumns, since the three are joined into a single INSERT.
struct TradeKind {
    const char* table;
    const char* id;
    // The copy's production cost column. It is left out of the lists below because the deal
    // computes its value.
    const char* manuCost;
    // Holds the seller's asking royalty per unit. The copy's own column of this name is reset to 0
    // through fixedColumns, so a copy isn't on offer itself.
    const char* royalty;
    // The CompanyList column that grows by the licence fee on the seller's side.
    const char* income;
    // Ids handed to the word lookup for the memo to the player: kindWord in the licence memo,
    // shareWord in the platform sharing memo.
    int kindWord;
    int shareWord;
    // The copy's columns taken from the seller as they are, and those read as whole numbers
    // (a real truncated toward zero).
    const char* copied;
    // Read through CAST(IFNULL(column, 0) AS INTEGER), so a stored 12.9 becomes 12 and a NULL
    // becomes 0.
    const char* whole;
    // Fixed values of the copy (column list and values).
    const char* fixedColumns;
    // Must hold as many values as fixedColumns has names, in the same order; for the chassis that
    // is seven of each, with Moral as the 100 at the end.
    const char* fixedValues;
    // The copied reals: a design's figures are written as six-decimal text of a single-precision
    // value, so the copy holds them as the seller's own designer would have written them.
    const char* reals;
};

// Indexed by (kind - 1) % 4, so the order chassis, engine, gearbox is part of the contract with
// the callers' kind numbers. In the chassis row DesignPace has to stay last in both copied and
// reals, because a purchase cuts the lists off from that name onward.
const TradeKind kKinds[] = {
    {"ChassisInfo", "Chassis_ID", "Unit_Manu_Cost", "Unit_Sell_Price", "INCOME_CHASSIS", 660, 10844,
     "Frame_Type, Drivetrain, Fr_Suspension, Rr_Suspension, FD_Length, FD_Width, FD_Height, FD_Weight, FD_ENG_Width, "
     "FD_ENG_Length, SUS_Stability, SUS_Comfort, SUS_Performance, SUS_Braking, SUS_Durability, DE_Performance, "
     "DE_Control, DE_Str, DE_Depend, TECH_Materials, TECH_Compoenents, TECH_Techniques, TECH_Tech, Status, Engineers, "
     "MaxEngineers, YearBuilt, DesignPace",
     "ChassisLengthCM, ChassisWidthCM, ChassisWeightKG, ChassisMaxEngineLength, ChassisMaxEngineWidth, "
     "StaticOverallStrength, StaticOverallComfort, StaticOverallPerformance, StaticOverallDependabilty, "
     "Overall_Strength, Overall_Comfort, Overall_Performance, Overall_Dependabilty, Overall, Req_Design, Req_Manu, "
     "Finished_Turns",
     "Design_Cost, Current_Overrun, Total_Overrun, Unit_Sell_Price, Wages, ModAmount, Moral", "0, 0, 0, 0, 0, 0, 100",
     "FD_Length, FD_Width, FD_Height, FD_Weight, FD_ENG_Width, FD_ENG_Length, SUS_Stability, SUS_Comfort, "
     "SUS_Performance, SUS_Braking, SUS_Durability, DE_Performance, DE_Control, DE_Str, DE_Depend, TECH_Materials, "
     "TECH_Compoenents, TECH_Techniques, TECH_Tech, DesignPace"},
    {"EngineInfo", "Engine_ID", "unitcost", "sellcost", "INCOME_ENGINE", 661, 10845,
     "Cylinders, Layout, Fueltype, Induction, slider_displace, slider_length, slider_width, slider_weight, slider_rpm, "
     "slider_torq, slider_eco, slider_materials, slider_techniques, slider_compoenents, slider_designperformance, "
     "slider_designfueleco, slider_designdependability, slider_tech, EngineTransverse, fuelmilage, StaticenginePower, "
     "StaticengineFuelEco, StaticengineReliability, enginePower, engineFuelEco, engineReliability, bore, stroke, "
     "Rating_Smooth, StaticRating_Smooth, Valve, Turbine, DesignPace, CylinderNumberForCalculations",
     "hp, torque, rpm, weight, size_cc, length, width, desighnreq, manureq, overallRating, UsesDisplacement, finDate, "
     "Current_Overrun, Total_Overrun, yearbuilt, Status, Engineers, MaxEngineers, Wages, Moral, Org_Turns, ModAmount",
     "sellcost, designcost", "0, 0",
     "slider_displace, slider_length, slider_width, slider_weight, slider_rpm, slider_torq, slider_eco, "
     "slider_materials, slider_techniques, slider_compoenents, slider_designperformance, slider_designfueleco, "
     "slider_designdependability, slider_tech, fuelmilage, StaticenginePower, StaticengineFuelEco, "
     "StaticengineReliability, enginePower, engineFuelEco, engineReliability, bore, stroke, Rating_Smooth, "
     "StaticRating_Smooth"},
    {"GearboxInfo", "Gearbox_ID", "Manu_Cost", "Sell_Price", "INCOME_GEARBOX", 662, 10846,
     "Tech_Material, Tech_Parts, Tech_Techniques, Tech_Tech, de_performance, de_fuel, de_depend, de_comfort, "
     "LoRatio, HiRatio, TorqueInputRatio, GB_Weight, GB_Complexity, GB_Smoothness, GB_Comfort, GB_Fuel, "
     "GB_Performance, GB_Costs, GB_DesignCosts, GearboxType",
     "Gears, StaticPowerRating, StaticFuelRating, StaticPerformanceRating, StaticReliabiltyRating, PowerRating, "
     "FuelRating, PerformanceRating, ReliabiltyRating, OverallRating, Weight, Manu_Req, Design_Req, Status, Engineers, "
     "MaxEngineers, YearBuilt, MaxTorqueInput, ComfortRating, StaticComfortRating, Reverse, Overdrive, Limited, "
     "Transaxle, Finish_Turns",
     "Design_Cost, Current_Overrun, Total_Overrun, Sell_Price, Completion_Date, Wages, ModAmount, Moral",
     "0, 0, 0, 0, 0, 0, 0, 100",
     "Tech_Material, Tech_Parts, Tech_Techniques, Tech_Tech, de_performance, de_fuel, de_depend, de_comfort, LoRatio, "
     "HiRatio, TorqueInputRatio, GB_Weight, GB_Complexity, GB_Smoothness, GB_Comfort, GB_Fuel, GB_Performance, "
     "GB_Costs, GB_DesignCosts"},
};

// Fills a text from the word table at run time. The placeholders can't be checked when compiling,
// so a text whose placeholders don't fit the arguments is returned unfilled, and a bad text can't
// undo the deal it reports.
template <class... Args>
std::string fillText(const std::string& text, Args&&... args) {
    try {
        return fmt::format(fmt::runtime(text), std::forward<Args>(args)...);
    } catch (const fmt::format_error&) {
        return text;
    }
}

}  // namespace

// Serves both sides of a deal. With buy false it writes the seller's terms on the design row; with
// buy true it makes the buyer's copy according to those stored terms, so fee and price are not
// used then. designId goes in as the seller's design and may come back as the copy. False means
// the arguments were refused, the design was not found or the database work failed.
bool GameData::contractImplement(bool buy, std::int64_t& designId, int kind, std::int64_t fee, int price,
                                 int companyId, bool licence, bool platformShare, int units, std::string marque,
                                 std::string name) {
    // With the licence flag set, kinds 5 to 8 fold onto 1 to 4: kind 6 becomes 2, an engine. This
    // has to come before the tests below, which read the kind to choose between licence terms and
    // a unit price.
    if (kind > 4 && licence) kind -= 4;
    auto word = [&](int id) { return services_ ? services_->getWord(id) : std::string(); };
    const std::string id = longLongToString(designId);
    if (!buy) {
        if (kind < 1 || kind > 8) return false;
        // The fee is checked for licence offers only, since kinds 5 to 8 never store it. Zero is
        // allowed and offers the design for its royalty alone.
        if (kind <= 4 && (fee < 0 || fee > kLargestFee)) {
            logMessage("contractImplement: a licence fee of " + longLongToString(fee) + " refused; an offer asks 0 to " +
                       longLongToString(kLargestFee));
            return false;
        }
        const bool ok = guarded("in contractImplement", [&] {
            static const char* const tables[][2] = {
                {"ChassisInfo", "Chassis_ID"}, {"EngineInfo", "Engine_ID"}, {"GearboxInfo", "Gearbox_ID"}, {"CarInfo", "Car_ID"}};
            // Kinds 1 to 4 store the royalty and the fee together. The royalty column has a
            // different name in each table, so the two arrays must keep the same order; kind 3
            // picks GearboxInfo and Sell_Price.
            if (kind <= 3 || kind == 4) {
                static const char* const royalty[] = {"Unit_Sell_Price", "sellcost", "Sell_Price", "sellprice"};
                run(std::string("UPDATE ") + tables[kind - 1][0] + " SET " + royalty[kind - 1] + " = ?, ForSaleFee = ? WHERE " +
                        tables[kind - 1][1] + " = ?",
                    {price, fee, designId});
            } else {
                // Kinds 5 to 8 store the unit purchase price and leave the licence terms alone.
                // Kind 6 gives index 1, EngineInfo. A price of 0 is stored as -1.
                run(std::string("UPDATE ") + tables[kind - 5][0] + " SET RebadgeSellPrice = ? WHERE " + tables[kind - 5][1] +
                        " = ?",
                    {price == 0 ? -1 : price, designId});
            }
        });
        if (!ok) logMessage("type was: " + std::to_string(kind));
        return ok;
    }
    // Buyer role: kinds 1 and 5 are chassis, 2 and 6 engines, 3 and 7 gearboxes, 4 and 8
    // vehicles; the deal is a licence, platform sharing or (licence false) a unit purchase.
    if (kind < 1 || kind > 8) return false;
    // The licence flag decides this, not the kind: kind 2 and kind 6 without a licence are both
    // engine purchases.
    const bool purchase = !licence;
    // Clearing the flag makes the three deals exclusive, so the branches below can test purchase
    // first and platformShare second.
    if (purchase) platformShare = false;
    // A purchase delivers at least one unit, and no more than the contract rules can count.
    if (purchase && (units < 1 || units > kLargestUnitOrder)) return false;
    // Memos about the deal are dated one turn ahead. In turn 12 that is turn 1 of the following
    // year, so month and year must be worked out together.
    const int month = currentTurn == 12 ? 1 : currentTurn + 1;
    const int year = currentTurn == 12 ? currentYear + 1 : currentYear;
    // Vehicles leave here because their copy is built by createNewCar from a full design record.
    // They also have no row in kKinds, where kind 4 or 8 would index one past the end.
    if (kind == 4 || kind == 8) {
        const bool ok = buyVehicleDesign(designId, companyId, platformShare, purchase, units, marque, name);
        if (!ok) logMessage("type was: " + std::to_string(kind));
        return ok;
    }
    // Both numberings of a component reach the same row: kinds 1 and 5 give 0, 2 and 6 give 1, 3
    // and 7 give 2.
    const TradeKind& k = kKinds[(kind - 1) % 4];
    // copyId stays -1 when the design isn't found, which is how that case is told apart after
    // guarded succeeds. feePaid carries the player's fee out of the database work, so the
    // in-memory total changes only once the deal stands.
    std::int64_t copyId = -1, feePaid = 0;
    bool ok = guarded("in contractImplement", [&] {
        auto& st = *statement_;
        db::Savepoint unit(st, "contractImplement");
        st.Prepare(std::string("SELECT Company_ID, Name, ") + k.manuCost + ", " + k.royalty +
                   ", ForSaleFee, RebadgeSellPrice FROM " + k.table + " WHERE " + k.id + " = ?");
        st.BindInt64(1, designId);
        // A missing design is not an error here: the savepoint is released with nothing written,
        // and the copyId test after the block turns it into false.
        if (!st.FetchRow()) {
            st.FreeQuery();
            unit.Release();
            return;
        }
        const int seller = st.GetColumnInt(0);
        // Without a name from the buyer, the copy takes the seller's name for the design. A
        // vehicle copy gets a random name instead.
        if (name.empty()) name = st.GetColumnString(1);
        const std::int64_t manuCost = st.GetColumnInt64(2);
        // Royalty and fee apply to a plain licence only; platform sharing and purchases leave both
        // at 0, whatever the seller's row asks.
        const std::int64_t royalty = licence && !platformShare ? st.GetColumnInt64(3) : 0;
        const std::int64_t licenceFee = licence && !platformShare ? st.GetColumnInt64(4) : 0;
        const std::int64_t purchasePrice = st.GetColumnInt64(5);
        st.FreeQuery();
        // What one unit will cost the buyer, stored as the copy's production cost. With a cost of
        // 400, a royalty of 50 and a purchase price of 600, a licence gives 450, sharing 400 and a
        // purchase 600.
        const std::int64_t perUnit = purchase ? purchasePrice : manuCost + royalty;
        // The next free id, or 1 in an empty table. It is chosen here, not by the database,
        // because the terms, the contract and the later updates all refer to it.
        copyId = readInt64(std::string("SELECT MAX(") + k.id + ") FROM " + k.table, 0) + 1;

        // Copied columns as they are, whole columns truncated, the deal's columns bound. A
        // bought-in chassis keeps the table's design pace.
        std::string copied = k.copied;
        // Cuts DesignPace off the end of the list, so the INSERT doesn't name the column and its
        // default applies. Licensed and shared chassis copy the seller's pace.
        if (purchase && kind % 4 == 1) copied = copied.substr(0, copied.rfind(", DesignPace"));
        // The column list and the value list further down are built in parallel and must stay in
        // step: key, owner, creator, name, cost, copied columns, fixed columns, the three deal
        // terms, then the whole-number columns and Org_Turns.
        std::string columns = std::string(k.id) + ", Company_ID, Creator_ID, Name, " + k.manuCost + ", " + copied + ", " +
                              k.fixedColumns +
                              (purchase ? ", RebadgeBuyFromCompID, RebadgeBuyPrice, RebadgeBuyerPartID"
                                        : ", RoyalityComp, RoyalityPayment, RoyalityModel");
        // An empty value of the seller is written as 0, or as an empty text in the text columns;
        // the engine's pace and cylinder count are taken exactly as stored.
        static const std::set<std::string> textColumns = {"Frame_Type", "Drivetrain", "Fr_Suspension", "Rr_Suspension",
                                                    "Cylinders",  "Layout",     "Fueltype",      "Induction",
                                                    "Valve",      "Turbine",    "GearboxType"};
        std::string copiedValues;
        // Walks the list name by name and wraps each for the SELECT: "Frame_Type, FD_Length"
        // becomes "IFNULL(Frame_Type, ''), IFNULL(FD_Length, 0)". The last name finds no
        // separator, which sets at to npos and ends the loop.
        for (std::size_t at = 0; at != std::string::npos;) {
            const std::size_t next = copied.find(", ", at);
            const std::string column = copied.substr(at, next == std::string::npos ? std::string::npos : next - at);
            copiedValues += copiedValues.empty() ? "" : ", ";
            if (kind % 4 == 2 && (column == "DesignPace" || column == "CylinderNumberForCalculations"))
                copiedValues += column;
            else
                copiedValues += "IFNULL(" + column + (textColumns.count(column) ? ", '')" : ", 0)");
            at = next == std::string::npos ? next : next + 2;
        }
        // ?2 stands twice, so the buyer becomes both owner and creator of the copy while being
        // bound once. ?5 to ?7 are the deal's terms, whose columns depend on whether this is a
        // purchase.
        std::string values = "?1, ?2, ?2, ?3, ?4, " + copiedValues + ", " + k.fixedValues + ", ?5, ?6, ?7";
        if (*k.whole) {
            columns += std::string(", ") + k.whole;
            std::string whole = k.whole, truncated;
            std::size_t at = 0;
            // The same walk as for the copied columns, except that every piece starts with a
            // comma, because the text is appended to a list that already has values.
            while (at != std::string::npos) {
                std::size_t next = whole.find(", ", at);
                std::string column = whole.substr(at, next == std::string::npos ? std::string::npos : next - at);
                truncated += ", CAST(IFNULL(" + column + ", 0) AS INTEGER)";
                at = next == std::string::npos ? next : next + 2;
            }
            values += truncated;
        }
        // Chassis and gearboxes take Org_Turns from the seller's finishing turns, which are named
        // differently in the two tables. Engines are left out because Org_Turns is already in
        // their whole list, and naming a column twice would be wrong.
        if (kind % 4 == 1) {
            columns += ", Org_Turns";
            values += ", CAST(IFNULL(Finished_Turns, 0) AS INTEGER)";
        } else if (kind % 4 == 3) {
            columns += ", Org_Turns";
            values += ", CAST(IFNULL(Finish_Turns, 0) AS INTEGER)";
        }
        // Reads the seller's row and inserts the copy in one statement, so columns not mentioned
        // in the lists fall back to the table's defaults.
        st.Prepare(std::string("INSERT INTO ") + k.table + " (" + columns + ") SELECT " + values + " FROM " + k.table +
                   " WHERE " + k.id + " = ?8");
        st.BindInt64(1, copyId);
        st.BindInt(2, companyId);
        st.BindString(3, name);
        st.BindInt64(4, perUnit);
        // A purchase records the seller, the unit price and the seller's design in the Rebadge
        // columns.
        if (purchase) {
            st.BindInt(5, seller);
            st.BindInt64(6, perUnit);
            st.BindInt64(7, designId);
        } else {
            // Under a licence the terms are the seller, the royalty and the seller's design. Under
            // platform sharing company and model are -1 and the royalty is 0, so no royalty is
            // owed; the source goes into ShareSource further down.
            st.BindInt(5, platformShare ? -1 : seller);
            st.BindInt64(6, royalty);
            st.BindInt64(7, platformShare ? -1 : designId);
        }
        st.BindInt64(8, designId);
        st.ExecuteAndFree();
        // Second pass over the real columns, replacing what the INSERT copied. A stored
        // 0.123456789 is narrowed to single precision, written as 0.123457 and stored again as
        // that number.
        std::string reals = k.reals;
        if (purchase && kind % 4 == 1) reals = reals.substr(0, reals.rfind(", DesignPace"));
        // The values are collected first because st is the one statement in use: the SELECT has to
        // be freed before the UPDATE can be prepared on it.
        std::vector<std::string> texts;
        st.Prepare("SELECT " + reals + " FROM " + k.table + " WHERE " + k.id + " = ?");
        st.BindInt64(1, designId);
        if (st.FetchRow())
            for (int i = 0; i < st.GetColumnCount(); ++i)
                texts.push_back(floatToString(static_cast<float>(st.GetColumnDouble(i))));
        st.FreeQuery();
        // Builds one assignment for each value read, in the order of the SELECT. The CAST matters
        // because the values are bound as text and could otherwise be stored as text. For the last
        // name next is npos, and substr then simply takes the rest of the string.
        std::string assignments;
        std::size_t at = 0;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const std::size_t next = reals.find(", ", at);
            assignments += (i ? ", " : "") + reals.substr(at, next - at) + " = CAST(?" + std::to_string(i + 1) + " AS REAL)";
            at = next == std::string::npos ? next : next + 2;
        }
        // The key takes the number after the last value. A licensed chassis has 20 reals, so its
        // key is ?21; a bought one has 19, so its key is ?20.
        st.Prepare(std::string("UPDATE ") + k.table + " SET " + assignments + " WHERE " + k.id + " = ?" +
                   std::to_string(texts.size() + 1));
        for (std::size_t i = 0; i < texts.size(); ++i) st.BindString(static_cast<int>(i + 1), texts[i]);
        st.BindInt64(static_cast<int>(texts.size() + 1), copyId);
        st.ExecuteAndFree();
        // The designers store the flag as the word "true" or "false"; a copy of a transverse
        // engine stays transverse whichever form the seller's row holds.
        if (kind % 4 == 2)
            exec("UPDATE EngineInfo SET EngineTransverse = CASE WHEN EngineTransverse != 0 AND EngineTransverse != "
                 "'false' THEN 'true' ELSE 'false' END WHERE Engine_ID = " + longLongToString(copyId));

        const std::string buyerName = companyNameForText(companyId);
        if (purchase) {
            // The contract comes after the copy because it stores the copy's id. Its own id then
            // goes back into the copy's RebadgeContractGrantedID, the column by which
            // terminateContract finds the designs to take out of use.
            const std::int64_t contract = openUnitPurchase(seller, companyId, copyId, designId, kind, perUnit, units, name);
            run(std::string("UPDATE ") + k.table + " SET RebadgeContractGrantedID = ? WHERE " + k.id + " = ?",
                {static_cast<long long>(contract), static_cast<long long>(copyId)});
        } else if (platformShare) {
            exec(std::string("UPDATE ") + k.table + " SET ShareSource = " + id + " WHERE " + k.id + " = " +
                 longLongToString(copyId));
            // Company 0 is the player, who gets a memo when a design of theirs is taken; rivals
            // get none.
            if (seller == 0)
                insertMemo(2, fillText(word(13786), buyerName), fillText(word(13782), buyerName, name, word(k.shareWord)),
                           month, year, 0, "", 0, 0, false, 1);
        } else {
            if (seller == 0)
                insertMemo(2, fillText(word(1421), buyerName), fillText(word(1418), buyerName, name, royalty, word(k.kindWord)),
                           month, year, 0, "", 0, 0, false, 1);
            // The fee moves from buyer to seller. A rival buyer pays at once: a fee of 5000 lowers
            // its funds by 5000 and raises its research cost for the turn by the same. The
            // player's fee is booked as an expenditure row and added to unmarkedExpenses later,
            // without touching FUNDS_ONHAND here.
            const std::string f = longLongToString(licenceFee);
            if (companyId != 0) {
                exec("UPDATE CompanyList SET FUNDS_ONHAND = FUNDS_ONHAND - " + f + ", COST_TURN_RND = COST_TURN_RND + " + f +
                     " WHERE ID = " + intToString(companyId));
            } else {
                exec("INSERT INTO MiscExpenditures (IndexID, CompanyID, CostType, Cost, Active) VALUES (" +
                     longLongToString(readInt64("SELECT MAX(IndexID) FROM MiscExpenditures", 0) + 1) +
                     ", 0, 'Licensing Fee', " + f + ", 1)");
                feePaid = licenceFee;
            }
            exec(std::string("UPDATE CompanyList SET FUNDS_ONHAND = FUNDS_ONHAND + ") + f + ", " + k.income + " = " +
                 k.income + " + " + f + " WHERE ID = " + intToString(seller));
        }
        unit.Release();
    });
    if (!ok) {
        logMessage("type was: " + std::to_string(kind));
        return false;
    }
    // guarded succeeded but no design was found, so nothing was written and the caller's designId
    // is unchanged.
    if (copyId < 0) return false;
    // Added after the savepoint is released, since a database rollback could not take back a
    // change to this member. It is 0 unless the player paid a licence fee.
    unmarkedExpenses += feePaid;
    if (!purchase) designId = copyId;  // after a purchase the caller keeps the seller's design
    return true;
}

// Looks up a company's name for memos and contracts. An unknown id gives an empty string, not an
// error.
std::string GameData::companyNameForText(int company) {
    std::string name;
    for (db::Query q = query("SELECT COMPANY_NAME FROM CompanyList WHERE ID = ?", {company}); q.next();) name = q.text(0);
    return name;
}

// Writes the supply contract behind a unit purchase and returns its id, which the caller must
// store in the copy. It opens no savepoint of its own, so it has to be called inside the caller's,
// with the copy already made.
std::int64_t GameData::openUnitPurchase(int seller, int buyer, std::int64_t copyId, std::int64_t sourceId, int kind,
                                        std::int64_t price, int units, const std::string& copyName) {
    // Request type, project text and the kind's name of vehicles, engines, chassis, gearboxes.
    static const int requestTypes[] = {1, 2, 8, 9};
    // This and the array below share their order with requestTypes, so a change to one must be
    // made in all three.
    static const int projectWords[] = {10819, 10821, 10822, 10820};
    static const int kindWords[] = {761, 661, 660, 662};
    // Turns the kind into that order, which differs from the kind numbering. Kind 5, a chassis,
    // gives 2 and request type 8; kind 7, a gearbox, gives 3 and type 9. terminateContract groups
    // contracts by these types to decide which supplier lines to remove.
    const int k = kind == 4 || kind == 8 ? 0 : (kind - 1) % 4 == 0 ? 2 : (kind - 1) % 4 == 1 ? 1 : 3;
    const std::int64_t contract = readInt64("SELECT IFNULL(MAX(IndexID), 0) + 1 FROM ContractsGranted", {}, 1);
    const std::string buyerName = companyNameForText(buyer);
    // Integer division with a floor of one: 100 units give 8 a month, and 5 units give 1 where
    // plain division would give 0.
    const int monthly = std::max(1, units / 12);
    // CompID is the seller and UnitID the seller's own design, since that is what gets built; the
    // buyer's copy appears only as the negative ProjectID. FleetType 2 keeps the contract out of
    // the MilContract test in terminateContract, which counts FleetType 1.
    run("INSERT INTO ContractsGranted (IndexID, CompID, ProjectID, ProjectName, CustomerName, UnitID, RequestType, "
        "UnitPrice, UnitsMovedMonth, UnitsMovedTotal, FailureFlags, Active, Penalty, UnitsNeeded, FleetType, "
        "UnitsNeededPerMonth) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 1200, 1, 0, ?, 2, ?)",
        {static_cast<long long>(contract), seller, -static_cast<long long>(copyId),
         fillText(word(projectWords[k]), buyerName, copyName), buyerName, static_cast<long long>(sourceId),
         requestTypes[k], static_cast<long long>(price), monthly, units, monthly});
    if (seller == 0) {
        const int month = currentTurn == 12 ? 1 : currentTurn + 1;
        const int year = currentTurn == 12 ? currentYear + 1 : currentYear;
        insertMemo(2, fillText(word(3480), buyerName, word(kindWords[k])),
                   fillText(word(3481), buyerName, addThousandsSeparators(std::to_string(units)), word(kindWords[k]),
                            copyName),
                   month, year, 0, "", 0, 0, true, 3);
        // The player's automatic production is planned afresh at the month end.
        if (autoProduce) writeGameInfo("ClearAutoProduction", "1");
    } else {
        // A rival seller's production is idled, so that its production manager plans it anew
        // with the new contract at the month end, before anything is built.
        idleTool(seller, 0);
    }
    return contract;
}

// Vehicle counterpart of the component path in contractImplement. It loads the seller's vehicle
// into a NewCarDesign, changes what the deal changes and lets createNewCar write the copy, then
// records the terms. The copy keeps the seller's chassis, engine and gearbox ids; the components
// themselves are not copied.
bool GameData::buyVehicleDesign(std::int64_t& designId, int buyer, bool platformShare, bool purchase, int units,
                                const std::string& marque, std::string name) {
    if (name.empty()) name = generateRandomName(0);
    // Stays -1 when the vehicle isn't found, which the test after the block turns into false.
    std::int64_t copy = -1, feePaid = 0;
    const bool licence = !purchase && !platformShare;
    const bool ok = guarded("in contractImplement", [&] {
        NewCarDesign d;
        int seller = -1;
        std::int64_t sellPrice = 0, fee = 0, rebadgePrice = 0, unitCost = 0;
        bool found = false;
        // The numbers used to read the row are positions in this SELECT, so a column added in the
        // middle shifts all that follow. The 21 sliders fill 4 to 24, the prices 25 to 28 and the
        // ten ratings 32 to 41.
        for (db::Query q = query(
                 "SELECT Company_ID, Chassis_ID, Engine_ID, Gearbox_ID, Scroll_InteriorStyle, Scroll_InteriorInno, "
                 "Scroll_InteriorLux, Scroll_InteriorComf, Scroll_InteriorSafe, Scroll_InteriorTech, Scroll_MatMatQual, "
                 "Scroll_MatMatInterQual, Scroll_MatPaintQual, Scroll_MatManuTech, Scroll_DesignStyle, Scroll_DesignLux, "
                 "Scroll_DesignSafety, Scroll_DesignCargo, Scroll_DesignDepend, Scroll_TestDemo, Scroll_TestPerform, "
                 "Scroll_TestFuel, Scroll_TestComf, Scroll_TestUtil, Scroll_TestReli, unitcost, sellprice, ForSaleFee, "
                 "RebadgeSellPrice, YearBuilt, manureq, designreq, Rating_Performance, Rating_Drivability, "
                 "Rating_Luxury, Rating_Safety, Rating_Fuel, Rating_Power, Rating_Cargo, Rating_Quality, "
                 "Rating_Dependability, Rating_Overall, CarType, DemoGender, DemoAge, DemoIncome, Spec_Length, "
                 "Spec_Width, Spec_Height, Spec_Weight, Spec_Cargo, Spec_HP, Spec_Torque, Spec_RPM, Spec_Braking, "
                 "Spec_Fuel, Spec_AccellerationSix, Spec_AccellerationHund, Spec_LateralG, Spec_CoficentDrag, "
                 "Spec_TopSpeed, Spec_Towing, Spec_Area, MaxEngineers, BaseName, CarTypeRating, VehicleImg, "
                 "SlidersDesignPace FROM CarInfo WHERE Car_ID = ?",
                 {static_cast<long long>(designId)});
             q.next();) {
            found = true;
            seller = q.integer(0);
            d.chassisId = q.integer(1), d.engineId = q.integer(2), d.gearboxId = q.integer(3);
            for (int i = 0; i < 21; ++i) d.sliders[i] = static_cast<float>(q.real(4 + i));
            unitCost = q.int64(25), sellPrice = q.int64(26), fee = q.int64(27), rebadgePrice = q.int64(28);
            d.yearBuilt = q.integer(29), d.manuReq = q.integer(30), d.designReq = q.integer(31);
            for (int i = 0; i < 10; ++i) d.ratings[i] = q.integer(32 + i);
            d.carType = q.text(42);
            d.demoGender = q.integer(43), d.demoAge = q.integer(44), d.demoIncome = q.integer(45);
            d.length = q.integer(46), d.width = q.integer(47), d.height = q.integer(48), d.weight = q.integer(49);
            d.cargo = q.integer(50), d.hp = q.integer(51), d.torque = q.integer(52), d.rpm = q.integer(53);
            d.braking = q.integer(54);
            d.fuel = static_cast<float>(q.real(55)), d.accelerationSix = static_cast<float>(q.real(56));
            d.accelerationHundred = static_cast<float>(q.real(57)), d.lateralG = static_cast<float>(q.real(58));
            d.dragCoefficient = static_cast<float>(q.real(59));
            // Top speed, towing and area are read as reals and cut to whole numbers, so 187.9
            // becomes 187.
            d.topSpeed = static_cast<std::int32_t>(q.real(60)), d.towing = static_cast<std::int32_t>(q.real(61));
            d.area = static_cast<std::int32_t>(q.real(62));
            d.maxEngineers = q.integer(63), d.baseName = q.text(64), d.carTypeRating = q.integer(65);
            d.vehicleImage = q.integer(66), d.designPace = static_cast<float>(q.real(67));
        }
        // Leaves before the savepoint is opened, so there is nothing to release.
        if (!found) return;
        // The same rule as for components: the purchase price, the bare cost under sharing, or
        // cost plus royalty under a licence, so 900 and 100 give 1000.
        const std::int64_t perUnit = purchase ? rebadgePrice : platformShare ? unitCost : unitCost + sellPrice;
        // From here on the seller's values are replaced by the buyer's. The marque is stored as
        // the trim.
        d.companyId = buyer, d.name = name, d.trim = marque;
        d.unitCost = static_cast<std::int32_t>(perUnit);
        // The design is already finished, so the copy carries no design cost and no development
        // turns.
        d.designCost = 0, d.developmentTurns = 0, d.meshId = -1, d.subName = "", d.raceCar = 0, d.parentCarId = -1;

        // The copy, its terms, the fee and a purchase's supply contract go together.
        db::Savepoint unit(*statement_, "buyVehicleDesign");
        copy = createNewCar(d);
        // Throwing makes guarded report failure and skips the terms, fee and contract, which would
        // otherwise refer to a vehicle that doesn't exist.
        if (copy <= 0) throw db::SQLiteException(__FILE__, __LINE__, "the vehicle copy was not made");
        if (platformShare) {
            run("UPDATE CarInfo SET ShareSource = ? WHERE Car_ID = ?",
                {static_cast<long long>(designId), static_cast<long long>(copy)});
        } else if (licence) {
            run("UPDATE CarInfo SET RoyalityComp = ?, RoyalityPayment = ?, RoyalityModel = ? WHERE Car_ID = ?",
                {seller, static_cast<long long>(sellPrice), static_cast<long long>(designId),
                 static_cast<long long>(copy)});
            // Payment is split as for components: a rival's funds drop at once, while the player
            // gets an expenditure row and the amount waits in feePaid.
            if (buyer != 0) {
                run("UPDATE CompanyList SET FUNDS_ONHAND = FUNDS_ONHAND - ?, COST_TURN_RND = COST_TURN_RND + ? WHERE ID = ?",
                    {static_cast<long long>(fee), static_cast<long long>(fee), buyer});
            } else {
                run("INSERT INTO MiscExpenditures (IndexID, CompanyID, CostType, Cost, Active) VALUES ((SELECT "
                    "IFNULL(MAX(IndexID), 0) + 1 FROM MiscExpenditures), 0, 'Licensing Fee', ?, 1)",
                    {static_cast<long long>(fee)});
                feePaid = fee;
            }
            // The seller is credited under INCOME_DESIGN, the vehicle counterpart of the income
            // column in kKinds.
            run("UPDATE CompanyList SET FUNDS_ONHAND = FUNDS_ONHAND + ?, INCOME_DESIGN = INCOME_DESIGN + ? WHERE ID = ?",
                {static_cast<long long>(fee), static_cast<long long>(fee), seller});
        } else {
            // Kind 8 is passed whichever vehicle number the caller used, as openUnitPurchase
            // treats 4 and 8 alike. The returned id is stored with the purchase terms in the
            // update that follows.
            const std::int64_t contract = openUnitPurchase(seller, buyer, copy, designId, 8, perUnit, units, name);
            run("UPDATE CarInfo SET RebadgeBuyFromCompID = ?, RebadgeBuyPrice = ?, RebadgeBuyerPartID = ?, "
                "RebadgeContractGrantedID = ? WHERE Car_ID = ?",
                {seller, static_cast<long long>(rebadgePrice), static_cast<long long>(designId),
                 static_cast<long long>(contract), static_cast<long long>(copy)});
        }
        unit.Release();
    });
    if (!ok || copy <= 0) return false;
    unmarkedExpenses += feePaid;
    // With automatic selling on, the player's new vehicle goes to distribution right away,
    // whichever of the three deals it came from. This runs after the release and is not part of
    // the deal's savepoint.
    if (buyer == 0 && autoSell) InsertIntoCarDistroAI(0, static_cast<int>(copy));
    // The caller's id moves to the copy for a licence only; after a purchase or platform sharing
    // it still names the seller's vehicle.
    if (licence) designId = copy;
    return true;
}
