// Reading the stored sliders of an existing chassis, engine or gearbox design back into
// the designers. An id without a design gives the starting values.
#include "data/design/StoredSliders.h"

#include "base/Log.h"
#include "data/core/GameData.h"
#include "data/design/DesignInputs.h"

// Reads one row into a plain record through a table of member pointers. An id without a row skips
// the loop and leaves every slider at 0, which looks the same as a design stored with zeros, so
// readStoredChassisSliders checks for the row before it calls this.
StoredChassisSliders GameData::getChassisSliders(int chassisId) {
    StoredChassisSliders out;
    guarded("getChassisSliders", [&] {
        // Pointer i receives column i, so this list and the SELECT below must keep the same order
        // and length. Swapping two entries in one of them would still compile and would put values
        // into the wrong sliders.
        float* members[] = {&out.FD_Length,       &out.FD_Width,        &out.FD_Height,       &out.FD_Weight,
                            &out.FD_ENG_Width,    &out.FD_ENG_Length,   &out.SUS_Stability,   &out.SUS_Comfort,
                            &out.SUS_Performance, &out.SUS_Braking,     &out.SUS_Durability,  &out.DE_Performance,
                            &out.DE_Control,      &out.DE_Str,          &out.DE_Depend,       &out.TECH_Materials,
                            &out.TECH_Compoenents, &out.TECH_Techniques, &out.TECH_Tech,      &out.DesignPace};
        // The loop bound of 20 is the number of columns and of pointers; a new slider has to be
        // added in all three places.
        for (db::Query q = query("SELECT FD_Length, FD_Width, FD_Height, FD_Weight, FD_ENG_Width, FD_ENG_Length, "
                                 "SUS_Stability, SUS_Comfort, SUS_Performance, SUS_Braking, SUS_Durability, "
                                 "DE_Performance, DE_Control, DE_Str, DE_Depend, TECH_Materials, TECH_Compoenents, "
                                 "TECH_Techniques, TECH_Tech, DesignPace FROM ChassisInfo WHERE Chassis_ID = ?",
                                 {chassisId});
             q.next();)
            for (int i = 0; i < 20; ++i) *members[i] = static_cast<float>(q.real(i));
    });
    return out;
}

// Works like getChassisSliders, with one more column at the end that is text and is therefore read
// apart from the pointer table. Without a row the sliders stay 0 and the transverse flag stays
// false.
StoredEngineSliders GameData::getengineslider(int engineId) {
    StoredEngineSliders out;
    guarded("getengineslider", [&] {
        // The query's column order differs from the record's member order.
        float* members[] = {&out.slider_displace,
                            &out.slider_length,
                            &out.slider_width,
                            &out.slider_weight,
                            &out.slider_rpm,
                            &out.slider_torq,
                            &out.slider_eco,
                            &out.slider_materials,
                            &out.slider_compoenents,
                            &out.slider_designperformance,
                            &out.slider_designfueleco,
                            &out.slider_designdependability,
                            &out.slider_techniques,
                            &out.bore,
                            &out.stroke,
                            &out.slider_tech,
                            &out.DesignPace};
        // The text stops after the equals sign so that it can be finished in two ways: with the
        // number for the log and with a placeholder for the query. The numeric columns must stay
        // in the order of the pointers above, with bore, stroke and slider_tech at 13, 14 and 15.
        const std::string sql = "SELECT slider_displace, slider_length, slider_width, slider_weight, slider_rpm, "
                                "slider_torq, slider_eco, slider_materials, slider_compoenents, "
                                "slider_designperformance, slider_designfueleco, slider_designdependability, "
                                "slider_techniques, bore, stroke, slider_tech, DesignPace, EngineTransverse FROM "
                                "EngineInfo WHERE Engine_ID = ";
        // The query is logged as it reads for this engine; the id itself is bound.
        logMessage(sql + std::to_string(engineId));
        for (db::Query q = query(sql + "?", {engineId}); q.next();) {
            // Columns 0 to 16 are numbers. A numeric column added to the query must go before
            // EngineTransverse, and then both this bound and the index 17 below move up.
            for (int i = 0; i < 17; ++i) *members[i] = static_cast<float>(q.real(i));
            // The comparison is exact, so "False" or "0" would also read as transverse.
            out.EngineTransverse = q.text(17) != "false";
        }
    });
    return out;
}

// Returns the designer's own record type, unlike the two readers above. The fields that are not
// queried hold their defaults, such as 0 gears and empty names, so assigning the whole result over
// a designer's record would wipe its choices; readStoredGearboxSliders copies single fields
// instead.
GearboxSliders GameData::getgearboxsliders(int gearboxId) {
    GearboxSliders out;
    guarded("getgearboxsliders", [&] {
        // Only the sliders: the type, gear count, switches and torque limit stay the designer's.
        float* members[] = {&out.Tech_Material, &out.Tech_Parts,  &out.Tech_Techniques, &out.Tech_Tech,
                            &out.de_performance, &out.de_fuel,    &out.de_depend,       &out.de_comfort,
                            &out.LoRatio,        &out.HiRatio,    &out.TorqueInputRatio, &out.DesignPace};
        // MaxTorqueInput is not among the columns, so DesignPace follows TorqueInputRatio
        // directly, in the pointer table as well.
        for (db::Query q = query("SELECT Tech_Material, Tech_Parts, Tech_Techniques, Tech_Tech, de_performance, "
                                 "de_fuel, de_depend, de_comfort, LoRatio, HiRatio, TorqueInputRatio, DesignPace FROM "
                                 "GearboxInfo WHERE Gearbox_ID = ?",
                                 {gearboxId});
             q.next();)
            for (int i = 0; i < 12; ++i) *members[i] = static_cast<float>(q.real(i));
    });
    return out;
}

namespace {

// Whether a design row of that id exists (a missing one is no copy at all).
bool stored(GameData& gd, const char* sql, std::int64_t id) { return gd.readInt64(sql, {id}, 0) == 1; }

}  // namespace

// Checks that the row exists, reads it through getengineslider and copies it field by field. When
// the check fails, neither `e` nor `transverse` has been touched.
bool readStoredEngineSliders(GameData& gd, std::int64_t engineId, EngineSliders& e, bool& transverse) {
    if (!stored(gd, "SELECT 1 FROM EngineInfo WHERE Engine_ID = ?", engineId)) return false;
    const StoredEngineSliders s = gd.getengineslider(static_cast<int>(engineId));
    // Copied by name because EngineSliders also holds the layout, cylinder, fuel, induction and
    // valve choices with their figures, which have to survive the copy. A slider added to
    // StoredEngineSliders needs its own line here or it is silently left behind.
    e.slider_designperformance = s.slider_designperformance;
    e.slider_designfueleco = s.slider_designfueleco;
    e.slider_designdependability = s.slider_designdependability;
    e.DesignPace = s.DesignPace;
    e.slider_displace = s.slider_displace;
    e.slider_length = s.slider_length;
    e.slider_width = s.slider_width;
    e.slider_weight = s.slider_weight;
    e.slider_rpm = s.slider_rpm;
    e.slider_torq = s.slider_torq;
    e.slider_eco = s.slider_eco;
    e.slider_materials = s.slider_materials;
    e.slider_compoenents = s.slider_compoenents;
    e.slider_tech = s.slider_tech;
    e.slider_techniques = s.slider_techniques;
    e.stroke = s.stroke;
    e.bore = s.bore;
    // Only the separate argument receives the flag; the `transverse` member of `e` keeps its
    // value, so a caller that wants it there must set it.
    transverse = s.EngineTransverse;
    return true;
}

// Follows the same steps as the engine version: row check, read, copy. The frame, suspension and
// drivetrain names and their figures in `c` are not written.
bool readStoredChassisSliders(GameData& gd, std::int64_t chassisId, ChassisSliders& c) {
    if (!stored(gd, "SELECT 1 FROM ChassisInfo WHERE Chassis_ID = ?", chassisId)) return false;
    const StoredChassisSliders s = gd.getChassisSliders(static_cast<int>(chassisId));
    // All twenty stored members are assigned, in a slightly different order from the record; since
    // each goes by name, the order has no effect.
    c.FD_Length = s.FD_Length;
    c.FD_Width = s.FD_Width;
    c.FD_Height = s.FD_Height;
    c.FD_Weight = s.FD_Weight;
    c.FD_ENG_Width = s.FD_ENG_Width;
    c.FD_ENG_Length = s.FD_ENG_Length;
    c.SUS_Stability = s.SUS_Stability;
    c.SUS_Comfort = s.SUS_Comfort;
    c.SUS_Performance = s.SUS_Performance;
    c.SUS_Braking = s.SUS_Braking;
    c.SUS_Durability = s.SUS_Durability;
    c.DE_Performance = s.DE_Performance;
    c.DE_Control = s.DE_Control;
    c.DE_Str = s.DE_Str;
    c.DE_Depend = s.DE_Depend;
    c.DesignPace = s.DesignPace;
    c.TECH_Materials = s.TECH_Materials;
    c.TECH_Compoenents = s.TECH_Compoenents;
    c.TECH_Techniques = s.TECH_Techniques;
    c.TECH_Tech = s.TECH_Tech;
    return true;
}

// Source and target have the same type here, yet only the twelve queried sliders are taken over.
bool readStoredGearboxSliders(GameData& gd, std::int64_t gearboxId, GearboxSliders& g) {
    if (!stored(gd, "SELECT 1 FROM GearboxInfo WHERE Gearbox_ID = ?", gearboxId)) return false;
    const GearboxSliders s = gd.getgearboxsliders(static_cast<int>(gearboxId));
    g.Tech_Material = s.Tech_Material;
    g.Tech_Parts = s.Tech_Parts;
    g.Tech_Tech = s.Tech_Tech;
    g.Tech_Techniques = s.Tech_Techniques;
    g.de_performance = s.de_performance;
    g.de_fuel = s.de_fuel;
    g.de_comfort = s.de_comfort;
    g.de_depend = s.de_depend;
    g.DesignPace = s.DesignPace;
    g.LoRatio = s.LoRatio;
    g.HiRatio = s.HiRatio;
    // MaxTorqueInput, the gear count, the switches and the type names in `g` are left as they
    // were, because `s` holds only defaults for them.
    g.TorqueInputRatio = s.TorqueInputRatio;
    return true;
}
