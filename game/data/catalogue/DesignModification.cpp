// Design modification: a bought improvement of one design's ratings, making a component
// lighter and dearer to build; a component can be modified once in two calendar years.
#include <cstdlib>

#include "data/core/GameData.h"
#include "base/TextConversion.h"

// Raises the ratings of one design by a bought amount and books the price as an expense of company
// 0. The kind selects the table: 1 for vehicles, 2 for gearboxes, 3 for engines and 4 for chassis.
// Text pieces built first, such as the cost factor and the weight cut, are shared by the component
// updates. Within the step, a component changed too recently ends the work before anything is
// written; otherwise the ratings are raised, then cut back to 100, and the expense is booked last.
void GameData::modifyComponent(int id, int kind, const std::string& amount, std::int64_t price, int level) {
    // The amount reaches SQL as a number only.
    const std::string a = doubleToString(std::atof(amount.c_str()));
    const std::string y = intToString(getCurrentYear(true));
    // The earliest year that still blocks a new modification. In 1950 this is 1949, so a design
    // changed in 1949 or 1950 is refused and one from 1948 is accepted.
    const std::string prior = intToString(getCurrentYear(true) - 1);
    // Any level other than 2 or 3 gets the smallest cost increase.
    const double base = level == 3 ? 1.1 : level == 2 ? 1.05 : 1.03;
    // Each earlier modification adds a tenth: level 2 on a design modified once gives 1.05 + 0.1 =
    // 1.15. An UPDATE reads the old row values throughout, so raising ModAmount in the same
    // statement doesn't alter this factor.
    const std::string factor = "(" + doubleToString(base) + " + COALESCE(ModAmount, 0) * 0.1)";
    // A third of the amount is taken off as a percentage: 6 gives (100 - 2) / 100, so 98 percent
    // of the weight remains. The decimal points keep the division from dropping fractions.
    const std::string lighter = " * (100.0 - " + a + " / 3.0) / 100.0";
    // The ratings, the caps and the expense are one unit: a failing step leaves the design as it was.
    monthStep("modifyComponent..", [&] {
        auto& st = *statement_;
        std::int64_t lastExpense = readInt64("SELECT MAX(IndexID) FROM MiscExpenditures", 0);
        const std::string i = intToString(id);
        // True when the design was modified this year or last. A ModYear of NULL doesn't match the
        // comparison, so such a design passes. The caller then returns from the step, which also
        // skips the expense.
        auto refused = [&](const char* table, const char* idColumn) {
            return readInt64(std::string("SELECT COUNT(*) FROM ") + table + " WHERE " + idColumn + " = " + i +
                                 " AND ModYear >= " + prior,
                             0) > 0;
        };
        // Must run after the ratings are raised. It tests only the value and not the id, so it
        // covers every row of the table.
        auto capped = [&](const char* table, std::initializer_list<const char*> columns) {
            for (const char* c : columns)
                st.SqlStatement(std::string("UPDATE ") + table + " SET " + c + " = 100 WHERE " + c + " > 100");
        };
        // Vehicles have no year limit and no cap here, and neither cost nor weight changes.
        if (kind == 1) {
            std::string sets;
            // Each round adds "X = X + amount, " and the closing comma is needed, because
            // ModAmount follows as the last assignment.
            for (const char* c : {"Rating_Performance", "Rating_Drivability", "Rating_Luxury", "Rating_Safety",
                                  "Rating_Fuel", "Rating_Power", "Rating_Cargo", "Rating_Quality",
                                  "Rating_Dependability", "Rating_Overall"})
                sets += std::string(c) + " = " + c + " + " + a + ", ";
            st.SqlStatement("UPDATE CarInfo SET " + sets + "ModAmount = COALESCE(ModAmount, 0) + 1 WHERE Car_ID = " + i);
        } else if (kind == 2) {
            // Checked before the first write, so a refused gearbox is neither changed nor charged.
            if (refused("GearboxInfo", "Gearbox_ID")) return;
            st.SqlStatement("UPDATE GearboxInfo SET ComfortRating = ComfortRating + " + a + " / 3.0, MaxTorqueInput = "
                            "MaxTorqueInput * (1 + " + a + " / 50.0), Manu_Cost = Manu_Cost * " + factor +
                            ", Weight = Weight" + lighter + ", PowerRating = PowerRating + " + a +
                            ", FuelRating = FuelRating + " + a + ", PerformanceRating = PerformanceRating + " + a +
                            ", ReliabiltyRating = ReliabiltyRating + " + a + ", OverallRating = OverallRating + " + a +
                            ", Manu_Req = Manu_Req + " + a + ", ModAmount = COALESCE(ModAmount, 0) + 1, ModYear = " + y +
                            " WHERE Gearbox_ID = " + i);
            capped("GearboxInfo", {"PowerRating", "FuelRating", "PerformanceRating", "ReliabiltyRating",
                                   "ComfortRating", "OverallRating", "Manu_Req"});
        } else if (kind == 3) {
            if (refused("EngineInfo", "Engine_ID")) return;
            // Power and torque grow by different shares: with an amount of 7, 100 hp becomes 107,
            // while a torque of 200 becomes 200 * 1.1 + 2 = 222.
            st.SqlStatement("UPDATE EngineInfo SET Rating_Smooth = Rating_Smooth + " + a + " / 3.0, hp = hp * (1 + " +
                            a + " / 100.0), torque = torque * (1 + " + a + " / 70.0) + 2, weight = weight" + lighter +
                            ", fuelmilage = fuelmilage * (1 + " + a + " / 150.0), unitcost = unitcost * " + factor +
                            ", engineReliability = engineReliability + " + a + ", overallRating = overallRating + " +
                            a + ", manureq = manureq + " + a + ", ModAmount = COALESCE(ModAmount, 0) + 1, ModYear = " + y +
                            " WHERE Engine_ID = " + i);
            // A second statement, because within the first one fuelmilage would still have its old
            // value. A fuelmilage of 60 gives an economy of 50, and from 120 upwards it stays at
            // 100.
            st.SqlStatement("UPDATE EngineInfo SET enginePower = " + enginePowerSql() +
                            ", engineFuelEco = MIN(100, (fuelmilage / 120.0) * 100) WHERE Engine_ID = " + i);
            capped("EngineInfo", {"engineFuelEco", "engineReliability", "overallRating", "manureq", "Rating_Smooth"});
        } else if (kind == 4) {
            if (refused("ChassisInfo", "Chassis_ID")) return;
            st.SqlStatement("UPDATE ChassisInfo SET Unit_Manu_Cost = Unit_Manu_Cost * " + factor +
                            ", ChassisWeightKG = ChassisWeightKG" + lighter + ", Overall_Strength = Overall_Strength + " +
                            a + ", Overall_Comfort = Overall_Comfort + " + a + ", Overall_Performance = "
                            "Overall_Performance + " + a + ", Overall_Dependabilty = Overall_Dependabilty + " + a +
                            ", Overall = Overall + " + a + ", Req_Manu = Req_Manu + " + a +
                            ", ModAmount = COALESCE(ModAmount, 0) + 1, ModYear = " + y + " WHERE Chassis_ID = " + i);
            capped("ChassisInfo", {"Overall_Strength", "Overall_Comfort", "Overall_Performance", "Overall_Dependabilty",
                                   "Overall"});
        }
        // The new row takes the number after the highest IndexID, which was read at the start of
        // the step.
        st.SqlStatement("INSERT INTO MiscExpenditures (IndexID, CompanyID, CostType, Cost, Active) VALUES (" +
                        longLongToString(lastExpense + 1) + ", 0, 'Modify Component', " + longLongToString(price) +
                        ", 1)");
        // Comes after all the SQL, so an error thrown by a statement leaves this total untouched.
        unmarkedExpenses += price;
    });
}
