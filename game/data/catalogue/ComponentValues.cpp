// A component's values for the designers (row readers) and the same values as fractions
// of the whole table for the pickers' star ratings (comparison readers). Each reader is
// a row of data handed to one of three routines.
#include <algorithm>
#include <functional>
#include <vector>

#include "data/core/GameData.h"

namespace {

// Reads the named row's columns into outputs; with lastRow the last matching row wins.
void readRow(db::SQLiteStatement& st, const std::string& table, const std::vector<const char*>& columns,
             const std::string& name, bool lastRow, const std::vector<float*>& outs) {
    // Column i fills outs[i], so both lists need the same length and order. Since the outputs are
    // plain floats, two swapped entries would compile and quietly exchange values.
    std::string sql = "SELECT ";
    for (size_t i = 0; i < columns.size(); ++i) sql += (i ? ", " : "") + std::string(columns[i]);
    st.Prepare(sql + " FROM " + table + " WHERE Name = ?");
    // The name is bound rather than pasted in, so quotes in a component's name cannot break the
    // statement.
    st.BindString(1, name);
    // When no row has the name, the loop body never runs and the outputs keep what the caller put
    // in them. Callers can therefore preset defaults.
    while (st.FetchRow()) {
        for (size_t i = 0; i < outs.size(); ++i) *outs[i] = static_cast<float>(st.GetColumnDouble(static_cast<int>(i)));
        // Matters only when several rows share a name: stopping here keeps the first row fetched,
        // going on lets each later row overwrite the one before.
        if (!lastRow) break;
    }
    // The statement is shared and the loop may have stopped early, so the query is ended before
    // anyone prepares the next one.
    st.FreeQuery();
}

// One compared output of the range method: an expression and whether low is good.
struct RangeColumn {
    // Any SQL expression over one row works here, not just a column name, because it is pasted
    // into both queries of rangeMethod.
    const char* expression;
    // When set, the lowest value in the table scores 1 and the highest 0.
    bool inverted;
};

// Fractions of each column's span over the whole table (minimum from 100, maximum from 0).
// The scan reads every row through the outputs, so they hold the table's last row until
// the named row replaces it: that row, normalised, when no row has the name, and raw when
// the named row cannot be read.
void rangeMethod(db::SQLiteStatement& st, const std::string& table, const std::vector<RangeColumn>& columns,
                 const std::string& name, const std::vector<float*>& outs, int& year) {
    // The same list serves the scan and the lookup, which keeps column i, outs[i], low[i] and
    // high[i] in step.
    std::string list;
    for (const auto& c : columns) list += (list.empty() ? "" : ", ") + std::string(c.expression);
    // The starting values take part in the result. For a column holding 0.2, 0.5 and 0.8 they are
    // replaced by 0.2 and 0.8; for one holding 120 and 150, low stays at 100 and the span is 50.
    std::vector<float> low(columns.size(), 100.0f), high(columns.size(), 0.0f);
    st.Prepare("SELECT " + list + " FROM " + table);
    while (st.FetchRow())
        for (size_t i = 0; i < columns.size(); ++i) {
            // Narrowed to float before comparing, so the limits have the same precision as the
            // outputs they are later subtracted from.
            float v = static_cast<float>(st.GetColumnDouble(static_cast<int>(i)));
            *outs[i] = v;
            low[i] = std::min(low[i], v);
            high[i] = std::max(high[i], v);
        }
    st.FreeQuery();
    // Year is appended after the compared columns, so its position equals their count and no
    // column index shifts.
    st.Prepare("SELECT " + list + ", Year FROM " + table + " WHERE Name = ?");
    st.BindString(1, name);
    // With several rows of the name the last one fetched wins. With none, year keeps the caller's
    // value.
    while (st.FetchRow()) {
        for (size_t i = 0; i < columns.size(); ++i) *outs[i] = static_cast<float>(st.GetColumnDouble(static_cast<int>(i)));
        year = st.GetColumnInt(static_cast<int>(columns.size()));
    }
    st.FreeQuery();
    for (size_t i = 0; i < columns.size(); ++i) {
        // With low 0.2 and high 0.8, a value of 0.35 becomes 0.15 / 0.6 = 0.25, or 0.45 / 0.6 =
        // 0.75 when low is good.
        float span = high[i] - low[i];
        // If the whole column holds one value between 0 and 100, low equals high. The output then
        // keeps that raw value, which avoids a division by zero.
        if (span == 0.0f) continue;
        *outs[i] = columns[i].inverted ? (high[i] - *outs[i]) / span : (*outs[i] - low[i]) / span;
    }
}

// One compared output of the capped method: one column or the mean of two.
struct CappedColumn {
    // With a second column set, the output is the mean of both, and one inverted flag and one cap
    // apply to the pair.
    const char* a;
    const char* b;  // null for a single column
    // Limits the table maximum used as divisor, not the row's own value. With a maximum of 2.4 and
    // a cap of 2.0, a value of 0.5 becomes 0.25, and a value of 2.4 becomes 1.2.
    float cap;
    bool inverted;
};

// Fractions of each column's table maximum (capped); low-is-good outputs become 1 - fraction.
void cappedMethod(db::SQLiteStatement& st, const std::string& table, const std::vector<CappedColumn>& columns,
                  const std::string& name, const std::vector<float*>& outs, int* year, float* popularity) {
    // Two lists grow side by side: the maxima for the whole table and the values for the named
    // row. Entry i of both belongs to columns[i].
    std::string maxima, values;
    for (const auto& c : columns) {
        // Testing one list is enough for both, as each pass adds an entry to each.
        std::string sep = maxima.empty() ? "" : ", ";
        if (c.b) {
            // This is the mean of the two maxima, not the largest mean. For rows (1, 0) and (0, 1)
            // it gives 1, while each row's own mean is 0.5, so the best row may stay below 1.
            maxima += sep + "(MAX(" + c.a + ") + MAX(" + c.b + ")) * 0.5";
            values += sep + "(" + c.a + " + " + c.b + ") * 0.5";
        } else {
            maxima += sep + "MAX(" + c.a + ")";
            values += sep + c.a;
        }
    }
    // Zero marks a column without a usable maximum, and the scaling below then skips the division.
    std::vector<float> top(columns.size(), 0.0f);
    st.Prepare("SELECT " + maxima + " FROM " + table);
    // One row is enough, because a query made only of MAX aggregates yields a single row.
    if (st.FetchRow())
        for (size_t i = 0; i < columns.size(); ++i)
            top[i] = std::min(static_cast<float>(st.GetColumnDouble(static_cast<int>(i))), columns[i].cap);
    st.FreeQuery();
    // The optional columns come after the compared ones, Year first, so the positions of the
    // compared values do not depend on them.
    if (year) values += ", Year";
    if (popularity) values += ", PopularityValues";
    st.Prepare("SELECT " + values + " FROM " + table + " WHERE Name = ?");
    st.BindString(1, name);
    int n = static_cast<int>(columns.size());
    // Later rows of the same name overwrite earlier ones, including year and popularity.
    while (st.FetchRow()) {
        for (int i = 0; i < n; ++i) *outs[i] = static_cast<float>(st.GetColumnDouble(i));
        if (year) *year = static_cast<int>(st.GetColumnDouble(n));
        // Popularity sits at n + 1 behind Year, or at n when no year was asked for. It is handed
        // out raw and takes no part in the scaling.
        if (popularity) *popularity = static_cast<float>(st.GetColumnDouble(year ? n + 1 : n));
    }
    st.FreeQuery();
    for (int i = 0; i < n; ++i) {
        // With a top of 1.2, a value of 0.3 becomes 0.25, and 0.75 if low is good. A top of zero
        // leaves the value as read, so a cost of 0 in an all-zero column still ends as 1.
        if (top[i] != 0.0f) *outs[i] /= top[i];
        if (columns[i].inverted) *outs[i] = 1.0f - *outs[i];
    }
}

}  // namespace

// Gives the raw column values, not ratings; chassisFrameDataMaxMin gives the comparison values for
// the same eight outputs. An unknown name leaves the arguments as passed.
void GameData::fillChassisFrameData(const std::string& name, float& str, float& safety, float& durability,
                                    float& weight, float& design, float& manu, float& cost, float& performance) {
    guarded("Exception Occured fillChassisFrameData.\n", [&] {
        readRow(*statement_, "ChassisFrameComponents",
                {"Frame_STR", "Frame_Safety", "Durability", "Weight", "Design", "Manu", "Cost", "Frame_Performance"},
                name, false, {&str, &safety, &durability, &weight, &design, &manu, &cost, &performance});
    });
}

void GameData::fillChassisSuspensionData(const std::string& name, float& steering, float& braking, float& comfort,
                                         float& performance, float& durability, float& manu, float& design,
                                         float& cost) {
    guarded("Exception Occured fillChassisSuspensionData.\n", [&] {
        // Manu comes before Design here, while the frame reader has Design first. The column list
        // follows this method's own parameters, so the lists cannot be copied between the two.
        readRow(*statement_, "SuspensionComponents",
                {"Suspension_Steering", "Suspension_Braking", "Suspension_Comfort", "Suspension_Performance",
                 "Durability", "Manu", "Design", "Cost"},
                name, false, {&steering, &braking, &comfort, &performance, &durability, &manu, &design, &cost});
    });
}

void GameData::fillChassisDrivetrainData(const std::string& name, float& ridePerformance, float& rideSteering,
                                         float& durability, float& weight, float& carPerformance, float& manu,
                                         float& design, float& cost, float& engineWidthMod, float& engineLengthMod) {
    guarded("Exception Occured fillChassisDrivetrainData.\n", [&] {
        // The two engine modifiers close the list, width before length. They have no counterpart
        // in fillChassisDrivetrainDataMaxMin, which compares only the eight values before them.
        readRow(*statement_, "DrivetrainComponents",
                {"Drivetrain_RidePerformance", "Drivetrain_RideSteering", "Durability", "Weight",
                 "Drivetrain_CarPerformance", "Manu", "Design", "Cost", "EngineWidthMod", "EngineLengthMod"},
                name, false,
                {&ridePerformance, &rideSteering, &durability, &weight, &carPerformance, &manu, &design, &cost,
                 &engineWidthMod, &engineLengthMod});
    });
}

// Reads just the two engine modifiers, length first, the reverse of their order in
// fillChassisDrivetrainData. Callers of both must watch the argument order, as the types would not
// reveal a swap.
void GameData::getDrivetrainEngineMod(const std::string& name, float& lengthMod, float& widthMod) {
    guarded("Exception Occured getDrivetrainEngineMod.\n", [&] {
        readRow(*statement_, "DrivetrainComponents", {"EngineLengthMod", "EngineWidthMod"}, name, false,
                {&lengthMod, &widthMod});
    });
}

void GameData::fillEngineLayoutData(const std::string& name, float& cost, float& designCost, float& design,
                                    float& manu, float& reliability, float& weight, float& finish, float& width,
                                    float& length, float& smooth, int& valveLimit, int& displacementUse,
                                    int& cylinderArrangement, float& layoutFuel, float& layoutPower, bool& turbine) {
    guarded("Exception Occured fillEngineLayoutData.\n", [&] {
        // readRow writes floats only, so the three integers and the flag travel through local
        // floats. They start from the caller's values, which makes an unknown name leave those
        // arguments unchanged like the others.
        float valve = static_cast<float>(valveLimit), displacement = static_cast<float>(displacementUse),
              arrangement = static_cast<float>(cylinderArrangement), turbo = turbine ? 1.0f : 0.0f;
        readRow(*statement_, "LayoutComponents",
                {"Cost", "Engine_DesignCost", "Design", "Manu", "Engine_Reliability", "Weight", "Engine_Finish",
                 "Engine_Width", "Engine_Length", "Engine_LayoutSmooth", "Engine_LayoutValveLimit",
                 "DisplacementUseage", "CylinderLengthArrangment", "Engine_LayoutFuel", "Engine_LayoutPower", "Turbine"},
                name, false,
                {&cost, &designCost, &design, &manu, &reliability, &weight, &finish, &width, &length, &smooth, &valve,
                 &displacement, &arrangement, &layoutFuel, &layoutPower, &turbo});
        // Copied back only once readRow has returned, so an exception on the way leaves these four
        // arguments untouched. The conversion to int drops any fraction.
        valveLimit = static_cast<int>(valve);
        displacementUse = static_cast<int>(displacement);
        cylinderArrangement = static_cast<int>(arrangement);
        // Any value but zero counts as true.
        turbine = turbo != 0.0f;
    });
}

void GameData::fillEngineCylData(const std::string& name, float& cost, float& designCost, float& design, float& manu,
                                 float& power, float& fuel, float& reliability, float& weight, float& finish,
                                 int& cylinders, float& smooth) {
    guarded("Exception Occured fillEngineCylData.\n", [&] {
        // Seeded with the caller's number for the same reason as in fillEngineLayoutData: without
        // a matching row the argument comes back as it went in.
        float count = static_cast<float>(cylinders);
        // The cylinder, fuel, valve and induction readers pass true, so the last of several rows
        // with the name is used; the chassis, layout and gearbox readers stop at the first.
        readRow(*statement_, "CylinderComponents",
                {"Cyl_Cost", "Cyl_DesignCost", "Design", "Manu", "Cyl_Power", "CylFuel", "CylReliability", "Cyl_Weight",
                 "Cyl_Finish", "Cyl_NumberOf", "Cyl_Smooth"},
                name, true, {&cost, &designCost, &design, &manu, &power, &fuel, &reliability, &weight, &finish, &count, &smooth});
        cylinders = static_cast<int>(count);
    });
}

void GameData::fillEngineFuelData(const std::string& name, float& cost, float& designCost, float& design, float& manu,
                                  float& power, float& fuel, float& reliability, float& weight, float& finish,
                                  float& rpm, float& smooth, float& popularity) {
    guarded("Exception Occured fillEngineFuelData.\n", [&] {
        // PopularityValues is not fixed catalogue data: the yearly preference update adds the
        // popindex change to it, so the same fuel can return another popularity in a later year.
        readRow(*statement_, "FuelComponents",
                {"Fuel_Cost", "Fuel_DesignCost", "Design", "Manu", "Fuel_Power", "Fuel_Fuel", "Fuel_Reliability",
                 "Fuel_Weight", "Fuel_Finish", "Fuel_RPM", "Fuel_Smooth", "PopularityValues"},
                name, true,
                {&cost, &designCost, &design, &manu, &power, &fuel, &reliability, &weight, &finish, &rpm, &smooth,
                 &popularity});
    });
}

void GameData::fillEngineValveData(const std::string& name, float& cost, float& designCost, float& design,
                                   float& manu, float& fuel, float& reliability, float& weight, float& finish,
                                   float& rpm, float& smooth, float& size, float& power) {
    guarded("Exception Occured fillEngineValveData.\n", [&] {
        // Power is the last output here, while the cylinder, fuel and induction readers have it
        // right after Manu. Keep the columns in the order of the addresses below them.
        readRow(*statement_, "ValveComponents",
                {"Valve_Cost", "Valve_DesignCost", "Design", "Manu", "Valve_Fuel", "Valve_Reliability", "Valve_Weight",
                 "Valve_Finish", "Valve_RPM", "Valve_Smooth", "Valve_Size", "Valve_Power"},
                name, true,
                {&cost, &designCost, &design, &manu, &fuel, &reliability, &weight, &finish, &rpm, &smooth, &size, &power});
    });
}

void GameData::fillEngineInduData(const std::string& name, float& cost, float& designCost, float& design, float& manu,
                                  float& power, float& fuel, float& reliability, float& weight, float& finish) {
    guarded("Exception Occured fillEngineInduData.\n", [&] {
        // Nine outputs only: this reader has no revs or smoothness, which the fuel and valve
        // readers do return.
        readRow(*statement_, "InductionComponents",
                {"Indu_Cost", "Indu_DesignCost", "Design", "Manu", "Indu_Power", "Indu_Fuel", "Indu_Reliability",
                 "Indu_Weight", "Indu_Finish"},
                name, true, {&cost, &designCost, &design, &manu, &power, &fuel, &reliability, &weight, &finish});
    });
}

// Combines two lookups under two names: the gearbox's own row and the gear set's row in another
// table. Each can miss without affecting the other.
void GameData::fillGearboxData(const std::string& name, float& weight, float& complexity, float& smoothness,
                               float& comfort, float& fuel, float& performance, float& costs, float& designCosts,
                               const std::string& gearsName, int& gears) {
    guarded("Exception Occured Filling Gearbox Data.\n", [&] {
        readRow(*statement_, "GearboxComponents",
                {"GB_Weight", "GB_Complexity", "GB_Smoothness", "GB_Comfort", "GB_Fuel", "GB_Performance", "GB_Costs",
                 "GB_DesignCosts"},
                name, false, {&weight, &complexity, &smoothness, &comfort, &fuel, &performance, &costs, &designCosts});
        float count = 1.0f;  // an unknown gear set counts as one gear
        // Runs after the first readRow has ended its query, as both use the same statement.
        readRow(*statement_, "GearsComponents", {"Gears"}, gearsName, false, {&count});
        // Assigned whether or not the set was found, so gears does not keep the caller's value for
        // an unknown set as the other outputs do for an unknown gearbox; it becomes 1.
        gears = static_cast<int>(count);
    });
}

// Compares the named frame with the whole table. Weight, design, manufacturing and cost are turned
// round, so a higher result is better for all eight outputs: the cheapest frame tends to 1 and the
// dearest to 0.
void GameData::chassisFrameDataMaxMin(const std::string& name, float& str, float& safety, float& durability,
                                      float& weight, float& design, float& manu, float& cost, float& performance,
                                      int& year) {
    guarded("Exception Occured chassisFrameDataMaxMin.\n", [&] {
        rangeMethod(*statement_, "ChassisFrameComponents",
                    {{"Frame_STR", false}, {"Frame_Safety", false}, {"Durability", false}, {"Weight", true},
                     {"Design", true}, {"Manu", true}, {"Cost", true}, {"Frame_Performance", false}},
                    name, {&str, &safety, &durability, &weight, &design, &manu, &cost, &performance}, year);
    });
}

void GameData::fillChassisSuspensionDataMaxMin(const std::string& name, float& steering, float& braking,
                                               float& comfort, float& performance, float& durability, float& manu,
                                               float& design, float& cost, int& year) {
    guarded("Exception Occured fillChassisSuspensionDataMaxMin.\n", [&] {
        // The last three outputs are the low-is-good ones. Flags, columns and addresses are
        // matched by position, so a change in one list needs the same change in the other.
        rangeMethod(*statement_, "SuspensionComponents",
                    {{"Suspension_Steering", false}, {"Suspension_Braking", false}, {"Suspension_Comfort", false},
                     {"Suspension_Performance", false}, {"Durability", false}, {"Manu", true}, {"Design", true},
                     {"Cost", true}},
                    name, {&steering, &braking, &comfort, &performance, &durability, &manu, &design, &cost}, year);
    });
}

void GameData::fillChassisDrivetrainDataMaxMin(const std::string& name, float& ridePerformance, float& rideSteering,
                                               float& durability, float& weight, float& carPerformance, float& manu,
                                               float& design, float& cost, int& year) {
    guarded("Exception Occured fillChassisDrivetrainDataMaxMin.\n", [&] {
        // Weight is turned round in the middle of the list, between durability and the car
        // performance. Year does not belong to the column list, since rangeMethod adds it itself.
        rangeMethod(*statement_, "DrivetrainComponents",
                    {{"Drivetrain_RidePerformance", false}, {"Drivetrain_RideSteering", false}, {"Durability", false},
                     {"Weight", true}, {"Drivetrain_CarPerformance", false}, {"Manu", true}, {"Design", true},
                     {"Cost", true}},
                    name, {&ridePerformance, &rideSteering, &durability, &weight, &carPerformance, &manu, &design, &cost},
                    year);
    });
}

void GameData::fillGearboxDataMaxMin(const std::string& name, float& weight, float& complexity, float& smoothness,
                                     float& comfort, float& fuel, float& performance, float& cost, int& year) {
    guarded("Exception Occured fillGearboxDataMaxMin.\n", [&] {
        // Both costs are averaged inside the SQL, so the span is taken over the rows' means. With
        // means from 0.4 to 1.2, a gearbox with costs 0.5 and 0.7 has mean 0.6 and scores 0.6 /
        // 0.8 = 0.75.
        rangeMethod(*statement_, "GearboxComponents",
                    {{"GB_Weight", true}, {"GB_Complexity", true}, {"GB_Smoothness", false}, {"GB_Comfort", false},
                     {"GB_Fuel", false}, {"GB_Performance", false}, {"(GB_Costs + GB_DesignCosts) * 0.5", true}},
                    name, {&weight, &complexity, &smoothness, &comfort, &fuel, &performance, &cost}, year);
    });
}

void GameData::fillEngineLayoutDataMaxMin(const std::string& name, float& cost, float& designFinish, float& manu,
                                          float& reliability, float& weight, float& width, float& length,
                                          float& smooth, int& year) {
    guarded("Exception Occured fillEngineLayoutDataMaxMin.\n", [&] {
        // The engine parts are measured against the table maximum, not the span, so the lowest
        // value scores 0 only if it is itself 0. Width has the higher cap: with a table maximum of
        // 2.4 a width of 0.5 is divided by 2.0 and comes out as 0.75.
        cappedMethod(*statement_, "LayoutComponents",
                     {{"Cost", "Engine_DesignCost", 1.5f, true}, {"Design", "Engine_Finish", 1.5f, true},
                      {"Manu", nullptr, 1.5f, true}, {"Engine_Reliability", nullptr, 1.5f, false},
                      {"Weight", nullptr, 1.5f, true}, {"Engine_Width", nullptr, 2.0f, true},
                      {"Engine_Length", nullptr, 1.5f, true}, {"Engine_LayoutSmooth", nullptr, 1.5f, false}},
                     name, {&cost, &designFinish, &manu, &reliability, &weight, &width, &length, &smooth}, &year, nullptr);
    });
}

void GameData::fillEngineCylDataMaxMin(const std::string& name, float& cost, float& designFinish, float& manu,
                                       float& power, float& fuel, float& reliability, float& weight, float& smooth,
                                       int& year) {
    guarded("Exception Occured fillEngineCylDataMaxMin.\n", [&] {
        // Design and finish share one inverted output. The fuel column is not inverted, so a
        // larger CylFuel counts as better, and its cap of 2.0 is the highest in this list.
        cappedMethod(*statement_, "CylinderComponents",
                     {{"Cyl_Cost", "Cyl_DesignCost", 1.5f, true}, {"Design", "Cyl_Finish", 1.0f, true},
                      {"Manu", nullptr, 1.0f, true}, {"Cyl_Power", nullptr, 1.8f, false},
                      {"CylFuel", nullptr, 2.0f, false}, {"CylReliability", nullptr, 1.5f, false},
                      {"Cyl_Weight", nullptr, 1.5f, true}, {"Cyl_Smooth", nullptr, 1.5f, false}},
                     name, {&cost, &designFinish, &manu, &power, &fuel, &reliability, &weight, &smooth}, &year, nullptr);
    });
}

void GameData::fillEngineFuelDataMaxMin(const std::string& name, float& cost, float& designFinish, float& manu,
                                        float& powerRevs, float& fuel, float& reliability, float& weight,
                                        float& smooth, int& year, float& popularity) {
    guarded("Exception Occured fillEngineFuelDataMaxMin.\n", [&] {
        // Power and revs are merged into one output, divided by the mean of their two maxima. The
        // fuel, reliability and smoothness outputs also count high as good.
        cappedMethod(*statement_, "FuelComponents",
                     {{"Fuel_Cost", "Fuel_DesignCost", 2.0f, true}, {"Design", "Fuel_Finish", 2.0f, true},
                      {"Manu", nullptr, 2.0f, true}, {"Fuel_Power", "Fuel_RPM", 1.5f, false},
                      {"Fuel_Fuel", nullptr, 1.5f, false}, {"Fuel_Reliability", nullptr, 1.5f, false},
                      {"Fuel_Weight", nullptr, 2.0f, true}, {"Fuel_Smooth", nullptr, 1.5f, false}},
                     name, {&cost, &designFinish, &manu, &powerRevs, &fuel, &reliability, &weight, &smooth}, &year,
                     &popularity);
    });
}

void GameData::fillEngineValveDataMaxMin(const std::string& name, float& cost, float& designFinish, float& manu,
                                         float& fuel, float& reliability, float& weight, float& revs, float& smooth,
                                         float& size) {
    // The one comparison reader without a year, so a null pointer is passed and the Year column is
    // left out of the query. Size is low-is-good, whereas revs are high-is-good.
    guarded("Exception Occured fillEngineValveDataMaxMin.\n", [&] {
        cappedMethod(*statement_, "ValveComponents",
                     {{"Valve_Cost", "Valve_DesignCost", 1.5f, true}, {"Design", "Valve_Finish", 1.0f, true},
                      {"Manu", nullptr, 1.0f, true}, {"Valve_Fuel", nullptr, 1.2f, false},
                      {"Valve_Reliability", nullptr, 1.5f, false}, {"Valve_Weight", nullptr, 1.0f, true},
                      {"Valve_RPM", nullptr, 1.0f, false}, {"Valve_Smooth", nullptr, 1.5f, false},
                      {"Valve_Size", nullptr, 1.0f, true}},
                     name, {&cost, &designFinish, &manu, &fuel, &reliability, &weight, &revs, &smooth, &size}, nullptr,
                     nullptr);
    });
}

void GameData::fillEngineInduDataMaxMin(const std::string& name, float& cost, float& designFinish, float& manu,
                                        float& power, float& fuel, float& reliability, float& weight, int& year) {
    guarded("Exception Occured fillEngineInduDataMaxMin.\n", [&] {
        // Seven outputs with caps from 1.0 to 3.0. For weight, a table maximum of 4 is cut to 3,
        // so a weight of 1.5 gives 0.5 before and after the inversion, and a weight of 0.75 gives
        // 0.75.
        cappedMethod(*statement_, "InductionComponents",
                     {{"Indu_Cost", "Indu_DesignCost", 2.5f, true}, {"Design", "Indu_Finish", 2.0f, true},
                      {"Manu", nullptr, 2.0f, true}, {"Indu_Power", nullptr, 2.5f, false},
                      {"Indu_Fuel", nullptr, 2.5f, false}, {"Indu_Reliability", nullptr, 1.0f, false},
                      {"Indu_Weight", nullptr, 3.0f, true}},
                     name, {&cost, &designFinish, &manu, &power, &fuel, &reliability, &weight}, &year, nullptr);
    });
}

float GameData::getCarPriceRate() {
    // The neutral rate that is returned when the game info holds no such value or the read fails
    // before the assignment.
    float rate = 1.0f;
    guarded("getting car price ratings", [&] {
        // The result is tested before use, so a missing entry leaves the rate at 1 instead of
        // being read as zero.
        if (auto v = readGameInfoValue("Current_GlobalCarPriceRate", false)) rate = static_cast<float>(v->real);
    });
    return rate;
}
