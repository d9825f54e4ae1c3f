// Design deals between companies: a seller puts a design on offer (licence royalty and
// fee, or a unit-purchase price), and a buyer takes its own copy of a chassis, engine or
// gearbox under licence or platform sharing. The copy, its terms and the licence fee
// move together or not at all.
#include <fmt/format.h>

#include "base/Log.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"

namespace {

struct TradeKind {
    const char* table;
    const char* id;
    const char* manuCost;
    const char* royalty;
    const char* income;
    int kindWord;
    int shareWord;
    // The copy's columns taken from the seller as they are, and those taken whole.
    const char* copied;
    const char* whole;
    // Fixed values of the copy (column list and values).
    const char* fixedColumns;
    const char* fixedValues;
};

const TradeKind kKinds[] = {
    {"ChassisInfo", "Chassis_ID", "Unit_Manu_Cost", "Unit_Sell_Price", "INCOME_CHASSIS", 660, 10844,
     "Frame_Type, Drivetrain, Fr_Suspension, Rr_Suspension, ChassisLengthCM, ChassisWidthCM, ChassisWeightKG, "
     "ChassisMaxEngineLength, ChassisMaxEngineWidth, FD_Length, FD_Width, FD_Height, FD_Weight, FD_ENG_Width, "
     "FD_ENG_Length, SUS_Stability, SUS_Comfort, SUS_Performance, SUS_Braking, SUS_Durability, DE_Performance, "
     "DE_Control, DE_Str, DE_Depend, TECH_Materials, TECH_Compoenents, TECH_Techniques, TECH_Tech, Status, Engineers, "
     "MaxEngineers, YearBuilt, DesignPace",
     "StaticOverallStrength, StaticOverallComfort, StaticOverallPerformance, StaticOverallDependabilty, "
     "Overall_Strength, Overall_Comfort, Overall_Performance, Overall_Dependabilty, Overall, Req_Design, Req_Manu, "
     "Finished_Turns",
     "Design_Cost, Current_Overrun, Total_Overrun, Unit_Sell_Price, Wages, ModAmount, Moral", "0, 0, 0, 0, 0, 0, 100"},
    {"EngineInfo", "Engine_ID", "unitcost", "sellcost", "INCOME_ENGINE", 661, 10845,
     "Cylinders, Layout, Fueltype, Induction, slider_displace, slider_length, slider_width, slider_weight, slider_rpm, "
     "slider_torq, slider_eco, slider_materials, slider_techniques, slider_compoenents, slider_designperformance, "
     "slider_designfueleco, slider_designdependability, slider_tech, hp, torque, rpm, weight, size_cc, length, width, "
     "desighnreq, manureq, overallRating, UsesDisplacement, EngineTransverse, fuelmilage, StaticenginePower, "
     "StaticengineFuelEco, StaticengineReliability, enginePower, engineFuelEco, engineReliability, bore, stroke, "
     "Rating_Smooth, StaticRating_Smooth, finDate, Current_Overrun, Total_Overrun, yearbuilt, Status, Engineers, "
     "MaxEngineers, Wages, Moral, Org_Turns, ModAmount, Valve, Turbine, DesignPace, CylinderNumberForCalculations",
     "", "sellcost, designcost", "0, 0"},
    {"GearboxInfo", "Gearbox_ID", "Manu_Cost", "Sell_Price", "INCOME_GEARBOX", 662, 10846,
     "Gears, StaticPowerRating, StaticFuelRating, StaticPerformanceRating, StaticReliabiltyRating, PowerRating, "
     "FuelRating, PerformanceRating, ReliabiltyRating, OverallRating, Weight, Manu_Req, Design_Req, Status, Engineers, "
     "MaxEngineers, YearBuilt, MaxTorqueInput, ComfortRating, StaticComfortRating, Reverse, Overdrive, Limited, "
     "Transaxle, Tech_Material, Tech_Parts, Tech_Techniques, Tech_Tech, de_performance, de_fuel, de_depend, de_comfort, "
     "LoRatio, HiRatio, TorqueInputRatio, GB_Weight, GB_Complexity, GB_Smoothness, GB_Comfort, GB_Fuel, "
     "GB_Performance, GB_Costs, GB_DesignCosts, Finish_Turns, GearboxType",
     "", "Design_Cost, Current_Overrun, Total_Overrun, Sell_Price, Completion_Date, Wages, ModAmount, Moral",
     "0, 0, 0, 0, 0, 0, 0, 100"},
};

template <class... Args>
std::string fillText(const std::string& text, Args&&... args) {
    try {
        return fmt::format(fmt::runtime(text), std::forward<Args>(args)...);
    } catch (const fmt::format_error&) {
        return text;
    }
}

}  // namespace

bool GameData::contractImplement(bool buy, std::int64_t& designId, int kind, std::int64_t fee, int price,
                                 int companyId, bool licence, bool platformShare, int /*units*/, std::string /*marque*/,
                                 std::string name) {
    if (kind > 4 && licence) kind -= 4;
    auto word = [&](int id) { return services_ ? services_->getWord(id) : std::string(); };
    const std::string id = longLongToString(designId);
    if (!buy) {
        if (kind < 1 || kind > 8) return false;
        return guarded("in contractImplement", [&] {
            if (kind <= 3 || kind == 4) {
                static const char* const royalty[] = {"Unit_Sell_Price", "sellcost", "Sell_Price", "sellprice"};
                static const char* const tables[][2] = {
                    {"ChassisInfo", "Chassis_ID"}, {"EngineInfo", "Engine_ID"}, {"GearboxInfo", "Gearbox_ID"}, {"CarInfo", "Car_ID"}};
                exec(std::string("UPDATE ") + tables[kind - 1][0] + " SET " + royalty[kind - 1] + " = " + intToString(price) +
                     ", ForSaleFee = " + longLongToString(fee) + " WHERE " + tables[kind - 1][1] + " = " + id);
            } else {
                static const char* const tables[][2] = {
                    {"ChassisInfo", "Chassis_ID"}, {"EngineInfo", "Engine_ID"}, {"GearboxInfo", "Gearbox_ID"}, {"CarInfo", "Car_ID"}};
                exec(std::string("UPDATE ") + tables[kind - 5][0] + " SET RebadgeSellPrice = " +
                     intToString(price == 0 ? -1 : price) + " WHERE " + tables[kind - 5][1] + " = " + id);
            }
        });
    }
    // The buyer's copy of a component under licence or platform sharing.
    if (kind < 1 || kind > 3 || !licence) return false;
    const TradeKind& k = kKinds[kind - 1];
    const int month = currentTurn == 12 ? 1 : currentTurn + 1;
    const int year = currentTurn == 12 ? currentYear + 1 : currentYear;
    std::int64_t copyId = -1, feePaid = 0;
    bool ok = guarded("in contractImplement", [&] {
        auto& st = *statement_;
        db::Savepoint unit(st, "contractImplement");
        st.Prepare(std::string("SELECT Company_ID, Name, ") + k.manuCost + ", " + k.royalty + ", ForSaleFee FROM " + k.table +
                   " WHERE " + k.id + " = ?");
        st.BindInt64(1, designId);
        if (!st.FetchRow()) {
            st.FreeQuery();
            unit.Release();
            return;
        }
        const int seller = st.GetColumnInt(0);
        if (name.empty()) name = st.GetColumnString(1);
        const std::int64_t manuCost = st.GetColumnInt64(2), royalty = platformShare ? 0 : st.GetColumnInt64(3);
        const std::int64_t licenceFee = platformShare ? 0 : st.GetColumnInt64(4);
        st.FreeQuery();
        const std::int64_t perUnit = manuCost + royalty;
        copyId = readInt64(std::string("SELECT MAX(") + k.id + ") FROM " + k.table, 0) + 1;

        // Copied columns as they are, whole columns truncated, the deal's columns bound.
        std::string columns = std::string(k.id) + ", Company_ID, Creator_ID, Name, " + k.manuCost + ", " + k.copied + ", " +
                              k.fixedColumns + ", RoyalityComp, RoyalityPayment, RoyalityModel";
        std::string values = "?1, ?2, ?2, ?3, ?4, " + std::string(k.copied) + ", " + k.fixedValues + ", ?5, ?6, ?7";
        if (*k.whole) {
            columns += std::string(", ") + k.whole;
            std::string whole = k.whole, truncated;
            std::size_t at = 0;
            while (at != std::string::npos) {
                std::size_t next = whole.find(", ", at);
                std::string column = whole.substr(at, next == std::string::npos ? std::string::npos : next - at);
                truncated += ", CAST(" + column + " AS INTEGER)";
                at = next == std::string::npos ? next : next + 2;
            }
            values += truncated;
        }
        if (kind == 1) {
            columns += ", Org_Turns";
            values += ", CAST(Finished_Turns AS INTEGER)";
        } else if (kind == 3) {
            columns += ", Org_Turns";
            values += ", CAST(Finish_Turns AS INTEGER)";
        }
        st.Prepare(std::string("INSERT INTO ") + k.table + " (" + columns + ") SELECT " + values + " FROM " + k.table +
                   " WHERE " + k.id + " = ?8");
        st.BindInt64(1, copyId);
        st.BindInt(2, companyId);
        st.BindString(3, name);
        st.BindInt64(4, perUnit);
        st.BindInt(5, platformShare ? -1 : seller);
        st.BindInt64(6, royalty);
        st.BindInt64(7, platformShare ? -1 : designId);
        st.BindInt64(8, designId);
        st.ExecuteAndFree();
        if (kind == 2)
            exec("UPDATE EngineInfo SET EngineTransverse = CASE WHEN EngineTransverse != 0 AND EngineTransverse != "
                 "'false' THEN 'true' ELSE 'false' END WHERE Engine_ID = " + longLongToString(copyId));

        const std::string buyerName = getCompanyNameByID(companyId);
        if (platformShare) {
            exec(std::string("UPDATE ") + k.table + " SET ShareSource = " + id + " WHERE " + k.id + " = " +
                 longLongToString(copyId));
            if (seller == 0)
                insertMemo(2, fillText(word(13786), buyerName), fillText(word(13782), buyerName, name, word(k.shareWord)),
                           month, year, 0, "", 0, 0, false, 1);
        } else {
            if (seller == 0)
                insertMemo(2, fillText(word(1421), buyerName), fillText(word(1418), buyerName, name, royalty, word(k.kindWord)),
                           month, year, 0, "", 0, 0, false, 1);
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
    if (copyId < 0) return false;
    unMarkedExpenses += feePaid;
    designId = copyId;
    return true;
}
