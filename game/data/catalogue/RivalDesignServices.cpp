// What the rival designers read and write besides the design rows themselves: a stored
// design read back into its record, the offer of a new design, the rivals' news, and the
// copy of a player design.
#include <string>

#include "base/Log.h"
#include "data/catalogue/DesignColumns.h"
#include "data/core/GameData.h"

namespace {

// A lookup reads neither the creator nor an engine's valve: those keep what the record held,
// as the list index does.
template <class Record>
ColumnSet<Record> lookupColumns(const ColumnSet<Record>& columns) {
    ColumnSet<Record> set;
    // The result is a new set; the shared column set passed in is left unchanged for its other
    // users.
    for (const auto& c : columns)
        if (std::string(c.sql) != "Valve") set.push_back(c);
    return withTail(set, ColumnTail::ModYear);
}

// True when the query ran, found or not: a missing id leaves the record as it was. The id
// is bound, so the one text of each table's lookup is compiled once and kept, not once per
// design.
template <class Record>
bool readById(GameData& gd, const ColumnSet<Record>& columns, const char* table, const char* idColumn,
              std::int64_t id, Record& out, const char* label) {
    // An exception inside the lambda becomes a false result here, so callers need no handler of
    // their own.
    return gd.guarded(label, [&] {
        auto& st = gd.statement();
        // One set serves both the select list and fillRecord, which keeps column positions and
        // record fields in step. Building them from different sets would put values in the wrong
        // fields.
        const auto set = lookupColumns(columns);
        // Only the id can be bound. The table and column names become part of the SQL text, so
        // callers must pass fixed names, as the three lookups below do.
        st.Prepare("SELECT " + selectList(set) + " FROM " + table + " WHERE " + idColumn + " = ?");
        st.BindInt64(1, id);
        if (st.FetchRow()) fillRecord(gd, set, out);
        // The statement belongs to gd and is shared with other queries, so the finished read is
        // released before returning.
        st.FreeQuery();
    });
}

}  // namespace

// Unlike the engine and gearbox lookups this one returns nothing, so a caller can judge the
// outcome only by what out holds afterwards.
void GameData::retrieveChassisInfoByID(std::int64_t chassisId, ChassisRecord& out) {
    readById(*this, chassisColumns(), "ChassisInfo", "Chassis_ID", chassisId, out, "getting your Chassis");
}

bool GameData::retrieveEngineInfoByID(std::int64_t engineId, EngineRecord& out) {
    return readById(*this, engineColumns(), "EngineInfo", "Engine_ID", engineId, out, "retrieveEngineInfoByID");
}

bool GameData::retrieveGearboxInfoByID(std::int64_t gearboxId, GearboxRecord& out) {
    return readById(*this, gearboxColumns(), "GearboxInfo", "Gearbox_ID", gearboxId, out,
                    "Listing retrieveGearboxInfoByID");
}

// Puts a selling price on a design, provided the company has production capacity left. The kinds
// are 1 chassis, 2 engine, 3 gearbox and 4 car. The company only selects the factories to count;
// the update goes by designId alone, so the caller must pass a design that belongs to that
// company.
void GameData::sellProducedComponent(int kind, int company, std::int64_t designId, std::int64_t price) {
    static const char* const tables[][2] = {
        {"ChassisInfo", "Chassis_ID"}, {"EngineInfo", "Engine_ID"}, {"GearboxInfo", "Gearbox_ID"}, {"CarInfo", "Car_ID"}};
    // This has to come before tables[kind - 1] is read, as the array has only four rows.
    if (kind < 1 || kind > 4) return;
    guarded("sellProducedComponent", [&] {
        // TOTAL gives 0 where SUM would give NULL, so a company without factories stops at the
        // check below. The lines are summed over all its factories: one running 4 of 10 and one
        // running 5 of 5 leave 6.
        const double freeLines = readReal(
            "SELECT TOTAL(MaxCarsInProduction - CarsInProduction) FROM FactoryInfo WHERE Company_ID = ?", {company}, 0);
        if (freeLines <= 0) return;
        run(std::string("UPDATE ") + tables[kind - 1][0] + " SET RebadgeSellPrice = ? WHERE " + tables[kind - 1][1] +
                " = ?",
            {static_cast<long long>(price), static_cast<long long>(designId)});
    });
}

// Both values are bound, so quotes in a company name or a news text are stored as they stand.
void GameData::insertAINews(const std::string& companyName, const std::string& text) {
    guarded("insertAINews", [&] { run("INSERT INTO AINews (Company, News) VALUES (?, ?)", {companyName, text}); });
}

// Takes the car with the highest sold_all_time among those of Status 1 and the given type, then
// follows its three ids to the chassis, engine and gearbox. Numeric sliders get a small random
// offset, while component names and switches are copied exactly. A part whose row is missing keeps
// what the caller had put in its input. The result tells whether a car was found, not whether
// every part was read.
bool GameData::aiCopyPlayerDesign(AIChassisDesignInput& chassis, AIEngineDesignInput& engine,
                                  AIGearboxDesignInput& gearbox, AIVehicleDesignSliders& vehicle,
                                  const std::string& carType) {
    // Scales a 32-bit draw to the range 0 to 1, as 4294967296 is 2^32: a draw of 2147483648 gives
    // about 0.5. Each call advances the shared generator, so adding, removing or reordering calls
    // changes later random results for the same seed.
    auto u = [&] { return static_cast<float>((random_->nextInt() + 0.5) * (1.0 / 4294967296.0)); };
    bool found = false;
    try {
        std::int64_t engineId = -1, gearboxId = -1, chassisId = -1;
        {
            // The columns are read by position below: 0 to 20 are the sliders, 21 to 23 the target
            // buyers and 24 to 26 the part ids. A column added in the middle shifts all that
            // follow.
            db::Query q = query(
                "SELECT Scroll_InteriorStyle, Scroll_InteriorInno, Scroll_InteriorLux, Scroll_InteriorComf, "
                "Scroll_InteriorSafe, Scroll_InteriorTech, Scroll_MatMatQual, Scroll_MatMatInterQual, "
                "Scroll_MatPaintQual, Scroll_MatManuTech, Scroll_DesignStyle, Scroll_DesignLux, Scroll_DesignSafety, "
                "Scroll_DesignCargo, Scroll_DesignDepend, Scroll_TestDemo, Scroll_TestPerform, Scroll_TestFuel, "
                "Scroll_TestComf, Scroll_TestUtil, Scroll_TestReli, DemoGender, DemoIncome, DemoAge, Engine_ID, "
                "Gearbox_ID, Chassis_ID FROM CarInfo WHERE Status = 1 AND CarType = ? ORDER BY sold_all_time DESC "
                "LIMIT 1",
                {carType});
            // Without a matching car the function leaves before any draw or assignment, so all
            // four inputs stay as they were.
            if (!q.next()) return false;
            found = true;
            // The stored first column, read before any offset is added, sets the size of the
            // offset for every slider of this row. The chassis, engine and gearbox blocks do the
            // same with their own first column.
            const float c0 = static_cast<float>(q.real(0));
            // The pointers must follow the order of the first 21 selected columns, since the loop
            // pairs them by index.
            float* sliders[] = {&vehicle.iS, &vehicle.iI, &vehicle.iL,  &vehicle.iC, &vehicle.iSf, &vehicle.iT,
                                &vehicle.mQ, &vehicle.mI, &vehicle.mP,  &vehicle.mT, &vehicle.dS,  &vehicle.dL,
                                &vehicle.dSf, &vehicle.dC, &vehicle.dD, &vehicle.tDm, &vehicle.tP, &vehicle.tF,
                                &vehicle.tC, &vehicle.tU, &vehicle.tR};
            // The offset runs from 0 to (1 - c0) / 25 - c0 / 40. With c0 = 0.5 that is 0.02 -
            // 0.0125, so up to 0.0075 is added. With c0 = 0.8 it is 0.008 - 0.02, so up to 0.012
            // is taken off. The sign turns at about 0.615.
            for (int i = 0; i < 21; ++i) *sliders[i] = static_cast<float>(q.real(i)) + u() * ((1 - c0) / 25 - c0 / 40);
            vehicle.DemoGender = q.integer(21), vehicle.DemoIncome = q.integer(22), vehicle.DemoAge = q.integer(23);
            engineId = q.int64(24), gearboxId = q.int64(25), chassisId = q.int64(26);
        }
        {
            db::Query q = query(
                "SELECT FD_Length, FD_Width, FD_Height, FD_Weight, FD_ENG_Width, FD_ENG_Length, SUS_Stability, "
                "SUS_Comfort, SUS_Performance, SUS_Braking, SUS_Durability, DE_Performance, DE_Control, DE_Str, "
                "DE_Depend, TECH_Materials, TECH_Compoenents, TECH_Techniques, TECH_Tech, Frame_Type, Fr_Suspension, "
                "Rr_Suspension, Drivetrain FROM ChassisInfo WHERE Chassis_ID = ?",
                {static_cast<long long>(chassisId)});
            if (q.next()) {
                const float c0 = static_cast<float>(q.real(0));
                // Nineteen pointers in the order of the first nineteen columns. The loop below
                // also picks its formula by position, so moving an entry changes its offset range
                // as well.
                float* sliders[] = {&chassis.FD_Length,       &chassis.FD_Width,        &chassis.FD_Height,
                                    &chassis.FD_Weight,       &chassis.FD_ENG_Width,    &chassis.FD_ENG_Length,
                                    &chassis.SUS_Stability,   &chassis.SUS_Comfort,     &chassis.SUS_Performance,
                                    &chassis.SUS_Braking,     &chassis.SUS_Durability,  &chassis.DE_Performance,
                                    &chassis.DE_Control,      &chassis.DE_Str,          &chassis.DE_Depend,
                                    &chassis.TECH_Materials,  &chassis.TECH_Compoenents, &chassis.TECH_Techniques,
                                    &chassis.TECH_Tech};
                for (int i = 0; i < 19; ++i) {
                    // Length and width use a gentler reduction: with c0 = 0.5 the limit is 0.02 -
                    // 0.00625 = 0.01375. The two engine bay sizes, at 4 and 5, have no reduction
                    // at all, so for c0 up to 1 they never shrink; at 0.5 they gain up to 0.025.
                    // The rest follow the car's formula.
                    const float d = i < 2   ? u() * ((1 - c0) / 25 - c0 / 80)
                                    : (i == 4 || i == 5) ? u() * (1 - c0) / 20
                                                         : u() * ((1 - c0) / 25 - c0 / 40);
                    *sliders[i] = static_cast<float>(q.real(i)) + d;
                }
                // These names have to be in place before the fill calls below, which are given
                // them to get the figures of each component.
                chassis.Frame_Type = q.text(19), chassis.Fr_Suspension = q.text(20);
                chassis.Rr_Suspension = q.text(21), chassis.Drivetrain = q.text(22);
            }
        }
        // This runs even when no chassis row was found, and then works with the component names
        // the caller supplied.
        auto& f = chassis.frame;
        fillChassisFrameData(chassis.Frame_Type, f.Frame_STR, f.Frame_Safety, f.Durability, f.Weight, f.Design, f.Manu,
                             f.Cost, f.Frame_Performance);
        // Comparing the address tells which axle is being filled, so front and rear share one call
        // and differ only in the suspension name passed.
        for (auto* s : {&chassis.front, &chassis.rear})
            fillChassisSuspensionData(s == &chassis.front ? chassis.Fr_Suspension : chassis.Rr_Suspension,
                                      s->Suspension_Steering, s->Suspension_Braking, s->Suspension_Comfort,
                                      s->Suspension_Performance, s->Durability, s->Manu, s->Design, s->Cost);
        auto& dv = chassis.drive;
        fillChassisDrivetrainData(chassis.Drivetrain, dv.Drivetrain_RidePerformance, dv.Drivetrain_RideSteering,
                                  dv.Durability, dv.Weight, dv.Drivetrain_CarPerformance, dv.Manu, dv.Design, dv.Cost,
                                  dv.EngineWidthMod, dv.EngineLengthMod);
        {
            db::Query q = query(
                "SELECT slider_displace, slider_length, slider_width, slider_weight, slider_rpm, slider_torq, "
                "slider_eco, slider_materials, slider_compoenents, slider_designperformance, slider_designfueleco, "
                "slider_designdependability, slider_techniques, bore, stroke, slider_tech, EngineTransverse, Layout, "
                "Cylinders, Fueltype, Induction, Valve FROM EngineInfo WHERE Engine_ID = ?",
                {static_cast<long long>(engineId)});
            if (q.next()) {
                const float c0 = static_cast<float>(q.real(0));
                // Used for the engine's dimensions, bore and stroke. For a c0 that is not negative
                // it never lowers the value: with c0 = 0.5 up to 0.0125 is added. The other
                // sliders use dev, which can go either way.
                auto small = [&](int col) { return static_cast<float>(q.real(col)) + u() * c0 / 40; };
                auto dev = [&](int col) { return static_cast<float>(q.real(col)) + u() * ((1 - c0) / 25 - c0 / 40); };
                // Comma expressions run from left to right, so each slider takes its draw in the
                // written order, which here differs from the column order. Rearranging these lines
                // changes which slider gets which draw.
                engine.slider_displace = small(0), engine.slider_length = small(1), engine.slider_width = small(2);
                engine.slider_weight = dev(3), engine.slider_rpm = dev(4), engine.slider_torq = dev(5);
                engine.slider_eco = dev(6), engine.slider_designperformance = dev(9);
                engine.slider_designfueleco = dev(10), engine.slider_designdependability = dev(11);
                engine.slider_materials = dev(7), engine.slider_compoenents = dev(8);
                engine.slider_techniques = dev(12), engine.slider_tech = dev(15);
                engine.bore = small(13), engine.stroke = small(14);
                engine.EngineTransverse = q.integer(16) != 0;
                engine.Layout = q.text(17), engine.Cylinders = q.text(18), engine.Fueltype = q.text(19);
                engine.Induction = q.text(20), engine.Valve = q.text(21);
            }
        }
        // The five fill calls use the names just copied from the engine row, so they must stay
        // after that block.
        auto& in = engine.indu;
        fillEngineInduData(engine.Induction, in.Indu_Cost, in.Indu_DesignCost, in.Design, in.Manu, in.Indu_Power,
                           in.Indu_Fuel, in.Indu_Reliability, in.Indu_Weight, in.Indu_Finish);
        auto& v = engine.valve;
        fillEngineValveData(engine.Valve, v.Valve_Cost, v.Valve_DesignCost, v.Design, v.Manu, v.Valve_Fuel,
                            v.Valve_Reliability, v.Valve_Weight, v.Valve_Finish, v.Valve_RPM, v.Valve_Smooth,
                            v.Valve_Size, v.Valve_Power);
        auto& fu = engine.fuel;
        fillEngineFuelData(engine.Fueltype, fu.Fuel_Cost, fu.Fuel_DesignCost, fu.Design, fu.Manu, fu.Fuel_Power,
                           fu.Fuel_Fuel, fu.Fuel_Reliability, fu.Fuel_Weight, fu.Fuel_Finish, fu.Fuel_RPM,
                           fu.Fuel_Smooth, fu.PopularityValues);
        auto& cy = engine.cyl;
        fillEngineCylData(engine.Cylinders, cy.Cyl_Cost, cy.Cyl_DesignCost, cy.Design, cy.Manu, cy.Cyl_Power,
                          cy.CylFuel, cy.CylReliability, cy.Cyl_Weight, cy.Cyl_Finish, cy.Cyl_NumberOf, cy.Cyl_Smooth);
        auto& l = engine.layout;
        fillEngineLayoutData(engine.Layout, l.Cost, l.Engine_DesignCost, l.Design, l.Manu, l.Engine_Reliability,
                             l.Weight, l.Engine_Finish, l.Engine_Width, l.Engine_Length, l.Engine_LayoutSmooth,
                             l.Engine_LayoutValveLimit, l.DisplacementUseage, l.CylinderLengthArrangment,
                             l.Engine_LayoutFuel, l.Engine_LayoutPower, l.Turbine);
        {
            db::Query q = query(
                "SELECT Tech_Material, Tech_Parts, Tech_Techniques, Tech_Tech, de_performance, de_fuel, de_depend, "
                "de_comfort, LoRatio, HiRatio, TorqueInputRatio, MaxTorqueInput, GearboxType, Gears, Reverse, "
                "Overdrive, Limited, Transaxle FROM GearboxInfo WHERE Gearbox_ID = ?",
                {static_cast<long long>(gearboxId)});
            if (q.next()) {
                const float c0 = static_cast<float>(q.real(0));
                auto dev = [&](int col) { return static_cast<float>(q.real(col)) + u() * ((1 - c0) / 25 - c0 / 40); };
                // The first eleven columns in order. MaxTorqueInput, at 11, is left out because it
                // is an integer and needs its own conversion.
                float* values[] = {&gearbox.Tech_Material, &gearbox.Tech_Parts, &gearbox.Tech_Techniques,
                                   &gearbox.Tech_Tech,     &gearbox.de_performance, &gearbox.de_fuel,
                                   &gearbox.de_depend,     &gearbox.de_comfort, &gearbox.LoRatio,
                                   &gearbox.HiRatio,       &gearbox.TorqueInputRatio};
                for (int i = 0; i < 11; ++i) *values[i] = dev(i);
                // The cast drops the fraction, so the direction of the offset matters: a stored
                // 200 stays 200 when a little is added, but 199.99 becomes 199.
                gearbox.MaxTorqueInput = static_cast<int>(dev(11));
                gearbox.GearboxType = q.text(12), gearbox.Gears = q.integer(13), gearbox.Reverse = q.integer(14);
                gearbox.Overdrive = q.integer(15), gearbox.Limited = q.integer(16), gearbox.Transaxle = q.integer(17);
            }
        }
        // The call gets a local copy, so gearbox.Gears keeps the number read from the row whatever
        // happens to the argument.
        int gears = gearbox.Gears;
        fillGearboxData(gearbox.GearboxType, gearbox.GB_Weight, gearbox.GB_Complexity, gearbox.GB_Smoothness,
                        gearbox.GB_Comfort, gearbox.GB_Fuel, gearbox.GB_Performance, gearbox.GB_Costs,
                        gearbox.GB_DesignCosts, "", gears);
    } catch (const db::SQLiteException& e) {
        // Only database errors end here; any other exception passes to the caller. What was filled
        // before the error stays in the inputs, and found keeps its value.
        logMessage("\nException Occured aiCopyPlayerDesign...\n" + e.GetString());
    }
    return found;
}
