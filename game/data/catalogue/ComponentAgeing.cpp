// Quarterly ageing: designs on sale for a few years lose rating points, branches and the
// player's factories wear, and each November young designs get cheaper to build.
#include "data/core/GameData.h"
#include "base/TextConversion.h"

namespace {

// The yearly learning curve on an integer unit cost column c (integer divisions on purpose).
std::string learningCurve(const std::string& c) {
    // Works out to about 0.996 * c - 12.4, less what the integer divisions and the cast cut off. A
    // cost of 1000 gives 25 + 487 * 0.992 + 475 = 983.1, stored as 983. A cost of 51 gives 25 + 13
    // * 0.992 + 0 = 37.9, stored as 37. The callers' "> 50" filters then leave that cost alone, so
    // it stops falling there.
    return c + " = CAST(25 + ((" + c + " - 25) / 2) * 0.992 + ((" + c + " / 2) - 25) AS INTEGER)";
}

// A vehicle rating: above 42 it loses h, from 1 to 42 it shrinks by f, at 1 or below it is 1.
std::string vehicleRating(const char* column, const char* h, const char* f) {
    // With h 1.1 and f 0.976, a rating of 50 becomes 48.9 and one of 40 becomes 40 * 0.976 - 0.1 =
    // 38.94. A rating just above 1 can slip below it (1.05 becomes 0.92), and the next run's ELSE
    // sets it back to 1. A NULL rating also ends in the ELSE.
    std::string c = column;
    return c + " = CASE WHEN " + c + " > 42 THEN " + c + " - " + h + " WHEN " + c + " > 1 THEN " + c + " * " + f +
           " - 0.1 ELSE 1 END";
}

}  // namespace

// Returns an SQL expression over EngineInfo columns, not a number, so it has to be pasted into a
// statement on that table. With a year factor of 1, torque 100 and 4 cylinders, part A is 100 /
// (100 * 4 / 2.2) * 50 = 27.5 and part B is 2.5, together 30.
std::string GameData::enginePowerSql() const {
    // Part A falls as the year factor grows; part B depends on torque alone. Each capped at 50.
    const std::string p = floatToString(100.0f * yearFactor1_007);
    return "MIN(50, (torque / (" + p + " * CylinderNumberForCalculations / 2.2)) * 50) + MIN(50, (torque / 2000.0) * 50)";
}

// The updates share one guarded body, so a statement that throws keeps the ones after it from
// running. Each call wears the values down once more, so the pace depends on how often it is
// called.
void GameData::degradeValues() {
    const std::string y = intToString(getCurrentYear(true));
    const int month = getCurrentTurn(true);
    guarded("degrading..", [&] {
        auto& st = *statement_;
        // Has no WHERE, so the branches of all companies wear. The cast cuts off fractions, so a
        // positive cost of 111 or less stays put: 111 * 1.009 = 111.999 becomes 111, while 112
        // becomes 113.
        st.SqlStatement("UPDATE BranchInfo SET Dealer_Resources = Dealer_Resources * 0.965, Sales_Resources = "
                        "Sales_Resources * 0.965, Sales_Efficiency = Sales_Efficiency * 0.965, Monthly_Cost = "
                        "CAST(Monthly_Cost * 1.009 AS INTEGER)");
        if (month == 11) {
            st.SqlStatement("UPDATE CarInfo SET " + learningCurve("unitcost") + " WHERE unitcost > 50 AND Status = 1 "
                            "AND Completion_Time < 1 AND " + y + " - YearBuilt < 20");
            // Rows with an engine, chassis or gearbox contract keep their unit cost. Unlike the
            // design tables, this one has no age limit.
            st.SqlStatement("UPDATE CarManufactor SET " + learningCurve("Unit_Cost") + " WHERE Unit_Cost > 50 AND "
                            "EngineContract = 0 AND ChassisContract = 0 AND GearboxContract = 0");
            st.SqlStatement("UPDATE ChassisInfo SET " + learningCurve("Unit_Manu_Cost") + " WHERE Unit_Manu_Cost > 50 "
                            "AND Status = 1 AND Finished_Turns < 1 AND " + y + " - YearBuilt < 10");
            st.SqlStatement("UPDATE EngineInfo SET " + learningCurve("unitcost") + " WHERE unitcost > 50 AND Status = 1 "
                            "AND finDate < 1 AND " + y + " - yearbuilt < 10");
            st.SqlStatement("UPDATE GearboxInfo SET " + learningCurve("Manu_Cost") + " WHERE Manu_Cost > 50 AND "
                            "Status = 1 AND Finish_Turns < 1 AND " + y + " - YearBuilt < 10");
        }
        // Ageing starts in the third calendar year after the build year: in 1950 a design of 1947
        // loses points and one of 1948 does not. Chassis, engines and gearboxes below start a year
        // later.
        st.SqlStatement("UPDATE CarInfo SET " + vehicleRating("Rating_Performance", "0.4", "0.993") + ", " +
                        vehicleRating("Rating_Drivability", "1.1", "0.976") + ", " +
                        vehicleRating("Rating_Luxury", "1.1", "0.976") + ", " +
                        vehicleRating("Rating_Safety", "1.1", "0.976") + ", " +
                        vehicleRating("Rating_Dependability", "1.1", "0.976") + ", " +
                        vehicleRating("Rating_Overall", "1.1", "0.976") + ", " +
                        vehicleRating("CarTypeRating", "1.0", "0.9785") + ", " +
                        vehicleRating("Rating_Power", "0.6", "0.994") +
                        ", manureq = CASE WHEN manureq > 1 THEN manureq * 0.9965 ELSE 1 END "
                        "WHERE Status = 1 AND Completion_Time < 1 AND " + y + " - YearBuilt > 2");
        st.SqlStatement("UPDATE CarManufactor SET Reserve = 0 WHERE Reserve < 0 AND EngineContract = 0 AND "
                        "ChassisContract = 0 AND GearboxContract = 0");
        st.SqlStatement("UPDATE ChassisInfo SET Overall_Strength = Overall_Strength * 0.975, Overall_Comfort = "
                        "Overall_Comfort * 0.975, Overall_Performance = Overall_Performance * 0.975, "
                        "Overall_Dependabilty = Overall_Dependabilty * 0.975, Overall = Overall * 0.975, Req_Manu = "
                        "Req_Manu * 0.9965 WHERE Status = 1 AND Finished_Turns < 1 AND " + y + " - YearBuilt > 3");
        // Power is worked out afresh from torque and the year factor, while the other ratings here
        // shrink from their last value.
        st.SqlStatement("UPDATE EngineInfo SET enginePower = " + enginePowerSql() +
                        ", engineReliability = engineReliability * 0.98, Rating_Smooth = Rating_Smooth * 0.98, "
                        "overallRating = overallRating * 0.98, manureq = manureq * 0.9965 WHERE Status = 1 AND "
                        "finDate < 1 AND " + y + " - yearbuilt > 3");
        st.SqlStatement("UPDATE GearboxInfo SET PowerRating = PowerRating * 0.98, FuelRating = FuelRating * 0.98, "
                        "PerformanceRating = PerformanceRating * 0.98, ReliabiltyRating = ReliabiltyRating * 0.98, "
                        "ComfortRating = ComfortRating * 0.98, OverallRating = OverallRating * 0.98, Manu_Req = "
                        "Manu_Req * 0.9965 WHERE Status = 1 AND Finish_Turns < 1 AND " + y + " - YearBuilt > 3");
        // Company 0 is the player. The cast holds a positive cost of 66 or less in place: 66 *
        // 1.015 = 66.99 becomes 66, while 67 becomes 68.
        st.SqlStatement("UPDATE FactoryInfo SET OverallVAL = OverallVAL * 0.9965, EfficentcyVAL = EfficentcyVAL * "
                        "0.9965, QualityVAL = QualityVAL * 0.9965, SpeedVAL = SpeedVAL * 0.9965, EquipWearVAL = "
                        "EquipWearVAL * 0.9965, Monthly_Cost = CAST(Monthly_Cost * 1.015 AS INTEGER) WHERE "
                        "Finish_Turns < 1 AND Company_ID < 1");
        st.SqlStatement("UPDATE FactoryInfo SET Monthly_Cost = 561 WHERE Monthly_Cost < 0 AND Company_ID > 1");
    });
}
