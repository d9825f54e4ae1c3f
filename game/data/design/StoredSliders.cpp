#include "data/design/StoredSliders.h"

#include <string>
#include <vector>

#include "data/core/GameData.h"

namespace {

// Reads the named REAL columns of one row into the fields, in order.
bool readRow(GameData& gd, const char* what, const std::string& table, const std::string& key, std::int64_t id,
             const std::vector<std::pair<const char*, float*>>& columns, bool* flag = nullptr,
             const char* flagColumn = nullptr) {
    std::string sql = "SELECT ";
    for (std::size_t i = 0; i < columns.size(); ++i) sql += (i ? ", " : "") + std::string(columns[i].first);
    if (flagColumn) sql += std::string(", ") + flagColumn;
    // Table and column names come from the fixed lists of this file, never from outside.
    sql += " FROM " + table + " WHERE " + key + " = ?";
    std::vector<float> values(columns.size());
    bool found = false, flagValue = false;
    gd.guarded(what, [&] {
        auto& st = gd.statement();
        st.Prepare(sql);
        st.BindInt64(1, id);
        if (st.FetchRow()) {
            found = true;
            for (std::size_t i = 0; i < columns.size(); ++i)
                values[i] = static_cast<float>(st.GetColumnDouble(static_cast<int>(i)));
            if (flagColumn) {
                const std::string text = st.GetColumnString(static_cast<int>(columns.size()));
                // Stored as "true"/"false" or as a number.
                flagValue = !(text.empty() || text == "false" || text == "0");
            }
        }
        st.FreeQuery();
    });
    if (!found) return false;
    for (std::size_t i = 0; i < columns.size(); ++i) *columns[i].second = values[i];
    if (flag) *flag = flagValue;
    return true;
}

}  // namespace

bool readStoredEngineSliders(GameData& gd, std::int64_t engineId, EngineSliders& e, bool& transverse) {
    return readRow(gd, "readStoredEngineSliders", "EngineInfo", "Engine_ID", engineId,
                   {{"slider_designperformance", &e.slider_designperformance},
                    {"slider_designfueleco", &e.slider_designfueleco},
                    {"slider_designdependability", &e.slider_designdependability},
                    {"DesignPace", &e.DesignPace},
                    {"slider_displace", &e.slider_displace},
                    {"slider_length", &e.slider_length},
                    {"slider_width", &e.slider_width},
                    {"slider_weight", &e.slider_weight},
                    {"slider_rpm", &e.slider_rpm},
                    {"slider_torq", &e.slider_torq},
                    {"slider_eco", &e.slider_eco},
                    {"slider_materials", &e.slider_materials},
                    {"slider_compoenents", &e.slider_compoenents},
                    {"slider_tech", &e.slider_tech},
                    {"slider_techniques", &e.slider_techniques},
                    {"stroke", &e.stroke},
                    {"bore", &e.bore}},
                   &transverse, "EngineTransverse");
}

bool readStoredChassisSliders(GameData& gd, std::int64_t chassisId, ChassisSliders& c) {
    return readRow(gd, "readStoredChassisSliders", "ChassisInfo", "Chassis_ID", chassisId,
                   {{"FD_Length", &c.FD_Length},           {"FD_Width", &c.FD_Width},
                    {"FD_Height", &c.FD_Height},           {"FD_Weight", &c.FD_Weight},
                    {"FD_ENG_Width", &c.FD_ENG_Width},     {"FD_ENG_Length", &c.FD_ENG_Length},
                    {"SUS_Stability", &c.SUS_Stability},   {"SUS_Comfort", &c.SUS_Comfort},
                    {"SUS_Performance", &c.SUS_Performance}, {"SUS_Braking", &c.SUS_Braking},
                    {"SUS_Durability", &c.SUS_Durability}, {"DE_Performance", &c.DE_Performance},
                    {"DE_Control", &c.DE_Control},         {"DE_Str", &c.DE_Str},
                    {"DE_Depend", &c.DE_Depend},           {"DesignPace", &c.DesignPace},
                    {"TECH_Materials", &c.TECH_Materials}, {"TECH_Compoenents", &c.TECH_Compoenents},
                    {"TECH_Techniques", &c.TECH_Techniques}, {"TECH_Tech", &c.TECH_Tech}});
}

bool readStoredGearboxSliders(GameData& gd, std::int64_t gearboxId, GearboxSliders& g) {
    return readRow(gd, "readStoredGearboxSliders", "GearboxInfo", "Gearbox_ID", gearboxId,
                   {{"Tech_Material", &g.Tech_Material},
                    {"Tech_Parts", &g.Tech_Parts},
                    {"Tech_Tech", &g.Tech_Tech},
                    {"Tech_Techniques", &g.Tech_Techniques},
                    {"de_performance", &g.de_performance},
                    {"de_fuel", &g.de_fuel},
                    {"de_comfort", &g.de_comfort},
                    {"de_depend", &g.de_depend},
                    {"DesignPace", &g.DesignPace},
                    {"LoRatio", &g.LoRatio},
                    {"HiRatio", &g.HiRatio},
                    {"TorqueInputRatio", &g.TorqueInputRatio}});
}
