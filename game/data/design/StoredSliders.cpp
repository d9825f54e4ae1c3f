// Reading the stored sliders of an existing chassis, engine or gearbox design back into
// the designers. An id without a design gives the starting values.
#include "data/design/StoredSliders.h"

#include "data/core/GameData.h"
#include "data/design/DesignInputs.h"

StoredChassisSliders GameData::getChassisSliders(int chassisId) {
    StoredChassisSliders out;
    guarded("getChassisSliders", [&] {
        float* members[] = {&out.FD_Length,       &out.FD_Width,        &out.FD_Height,       &out.FD_Weight,
                            &out.FD_ENG_Width,    &out.FD_ENG_Length,   &out.SUS_Stability,   &out.SUS_Comfort,
                            &out.SUS_Performance, &out.SUS_Braking,     &out.SUS_Durability,  &out.DE_Performance,
                            &out.DE_Control,      &out.DE_Str,          &out.DE_Depend,       &out.TECH_Materials,
                            &out.TECH_Compoenents, &out.TECH_Techniques, &out.TECH_Tech,      &out.DesignPace};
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
        for (db::Query q = query("SELECT slider_displace, slider_length, slider_width, slider_weight, slider_rpm, "
                                 "slider_torq, slider_eco, slider_materials, slider_compoenents, "
                                 "slider_designperformance, slider_designfueleco, slider_designdependability, "
                                 "slider_techniques, bore, stroke, slider_tech, DesignPace, EngineTransverse FROM "
                                 "EngineInfo WHERE Engine_ID = ?",
                                 {engineId});
             q.next();) {
            for (int i = 0; i < 17; ++i) *members[i] = static_cast<float>(q.real(i));
            out.EngineTransverse = q.text(17) != "false";
        }
    });
    return out;
}

GearboxSliders GameData::getgearboxsliders(int gearboxId) {
    GearboxSliders out;
    guarded("getgearboxsliders", [&] {
        float* members[] = {&out.Tech_Material, &out.Tech_Parts,  &out.Tech_Techniques, &out.Tech_Tech,
                            &out.de_performance, &out.de_fuel,    &out.de_depend,       &out.de_comfort,
                            &out.LoRatio,        &out.HiRatio,    &out.TorqueInputRatio, &out.DesignPace,
                            &out.MaxTorqueInput};
        // The type, gear count, switches and torque limit come along too, so a cloned
        // gearbox keeps them rather than falling back to an empty type and no gears.
        for (db::Query q = query("SELECT Tech_Material, Tech_Parts, Tech_Techniques, Tech_Tech, de_performance, "
                                 "de_fuel, de_depend, de_comfort, LoRatio, HiRatio, TorqueInputRatio, DesignPace, "
                                 "MaxTorqueInput, GearboxType, Gears, Transaxle, Overdrive, Limited, Reverse FROM "
                                 "GearboxInfo WHERE Gearbox_ID = ?",
                                 {gearboxId});
             q.next();) {
            for (int i = 0; i < 13; ++i) *members[i] = static_cast<float>(q.real(i));
            out.GearboxType = q.text(13);
            std::int32_t* switches[] = {&out.Gears, &out.Transaxle, &out.Overdrive, &out.Limited, &out.Reverse};
            for (int i = 0; i < 5; ++i) *switches[i] = q.integer(14 + i);
        }
    });
    return out;
}
