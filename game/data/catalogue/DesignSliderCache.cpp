// The rivals' predesigned slider cache: slider sets of the player's best sellers, kept in
// aiVehicleSliders.xml across games so that earlier games feed the rivals of later ones.
// Each part of a slider set is one table of fields; database reads, the file writer and
// the file reader all walk the same tables.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Log.h"
#include "core/ResourceSource.h"
#include "base/XmlFile.h"
#include "data/core/GameData.h"
#include "base/TextConversion.h"

namespace {

const char* const kFileName = "aiVehicleSliders.xml";
constexpr std::size_t kEntriesPerKey = 4;

// One member of a part: its column and element name and exactly one member pointer.
template <class P>
struct Field {
    const char* name;
    float P::*real;
    std::int32_t P::*integer;
    std::string P::*text;
};

// The element name is the member name, so a row names each member once.
#define VT_REAL(P, m) Field<P>{#m, &P::m, nullptr, nullptr}
#define VT_INT(P, m) Field<P>{#m, nullptr, &P::m, nullptr}
#define VT_TEXT(P, m) Field<P>{#m, nullptr, nullptr, &P::m}

// A component part: its element, its design table, that table's id column, its fields
// in file order and where it sits in the slider set.
template <class P>
struct PartTable {
    const char* element;
    const char* table;
    const char* idColumn;
    std::vector<Field<P>> fields;
    P AICarDesignSliders::*part;
    std::int32_t AICarDesignSliders::*id;
};

using Car = AICarDesignSliders;
using Chassis = AIChassisDesignSliders;
using Engine = AIEngineDesignSliders;
using Gearbox = AIGearboxDesignSliders;

const std::vector<Field<Car>>& vehicleFields() {
    static const std::vector<Field<Car>> fields = {
        VT_REAL(Car, Scroll_InteriorStyle), VT_REAL(Car, Scroll_InteriorInno), VT_REAL(Car, Scroll_InteriorLux),
        VT_REAL(Car, Scroll_InteriorComf), VT_REAL(Car, Scroll_InteriorSafe), VT_REAL(Car, Scroll_InteriorTech),
        VT_REAL(Car, Scroll_MatMatQual), VT_REAL(Car, Scroll_MatMatInterQual), VT_REAL(Car, Scroll_MatPaintQual),
        VT_REAL(Car, Scroll_MatManuTech), VT_REAL(Car, Scroll_DesignStyle), VT_REAL(Car, Scroll_DesignLux),
        VT_REAL(Car, Scroll_DesignSafety), VT_REAL(Car, Scroll_DesignCargo), VT_REAL(Car, Scroll_DesignDepend),
        VT_REAL(Car, Scroll_TestDemo), VT_REAL(Car, Scroll_TestPerform), VT_REAL(Car, Scroll_TestFuel),
        VT_REAL(Car, Scroll_TestComf), VT_REAL(Car, Scroll_TestUtil), VT_REAL(Car, Scroll_TestReli)};
    return fields;
}

const PartTable<Chassis>& chassisTable() {
    static const PartTable<Chassis> table{
        "Chassis", "ChassisInfo", "Chassis_ID",
        {VT_REAL(Chassis, FD_Length), VT_REAL(Chassis, FD_Width), VT_REAL(Chassis, FD_Height),
         VT_REAL(Chassis, FD_Weight), VT_REAL(Chassis, FD_ENG_Width), VT_REAL(Chassis, FD_ENG_Length),
         VT_REAL(Chassis, SUS_Stability), VT_REAL(Chassis, SUS_Comfort), VT_REAL(Chassis, SUS_Performance),
         VT_REAL(Chassis, SUS_Braking), VT_REAL(Chassis, SUS_Durability), VT_REAL(Chassis, DE_Performance),
         VT_REAL(Chassis, DE_Control), VT_REAL(Chassis, DE_Str), VT_REAL(Chassis, DE_Depend),
         VT_REAL(Chassis, TECH_Materials), VT_REAL(Chassis, TECH_Compoenents), VT_REAL(Chassis, TECH_Techniques),
         VT_REAL(Chassis, TECH_Tech), VT_TEXT(Chassis, Frame_Type), VT_TEXT(Chassis, Drivetrain),
         VT_TEXT(Chassis, Fr_Suspension), VT_TEXT(Chassis, Rr_Suspension)},
        &Car::chassis, &Car::Chassis_ID};
    return table;
}

const PartTable<Engine>& engineTable() {
    static const PartTable<Engine> table{
        "Engine", "EngineInfo", "Engine_ID",
        {VT_REAL(Engine, slider_displace), VT_REAL(Engine, slider_length), VT_REAL(Engine, slider_width),
         VT_REAL(Engine, slider_weight), VT_REAL(Engine, slider_rpm), VT_REAL(Engine, slider_torq),
         VT_REAL(Engine, slider_eco), VT_REAL(Engine, slider_materials), VT_REAL(Engine, slider_techniques),
         VT_REAL(Engine, slider_tech), VT_REAL(Engine, slider_compoenents), VT_REAL(Engine, slider_designperformance),
         VT_REAL(Engine, slider_designfueleco), VT_REAL(Engine, slider_designdependability),
         VT_TEXT(Engine, Cylinders), VT_TEXT(Engine, Layout), VT_TEXT(Engine, Fueltype), VT_TEXT(Engine, Induction),
         VT_TEXT(Engine, Valve)},
        &Car::engine, &Car::Engine_ID};
    return table;
}

const PartTable<Gearbox>& gearboxTable() {
    static const PartTable<Gearbox> table{
        "Gearbox", "GearboxInfo", "Gearbox_ID",
        {VT_REAL(Gearbox, LoRatio), VT_REAL(Gearbox, HiRatio), VT_REAL(Gearbox, TorqueInputRatio),
         VT_REAL(Gearbox, MaxTorqueInput), VT_REAL(Gearbox, Tech_Material), VT_REAL(Gearbox, Tech_Parts),
         VT_REAL(Gearbox, Tech_Techniques), VT_REAL(Gearbox, Tech_Tech), VT_REAL(Gearbox, de_performance),
         VT_REAL(Gearbox, de_fuel), VT_REAL(Gearbox, de_depend), VT_REAL(Gearbox, de_comfort),
         VT_INT(Gearbox, Gears), VT_TEXT(Gearbox, GearboxType), VT_INT(Gearbox, Reverse),
         VT_INT(Gearbox, Overdrive), VT_INT(Gearbox, Limited), VT_INT(Gearbox, Transaxle)},
        &Car::gearbox, &Car::Gearbox_ID};
    return table;
}

#undef VT_REAL
#undef VT_INT
#undef VT_TEXT

// Calls f with each component part's table, in file order.
template <class F>
void forEachPart(F&& f) {
    f(chassisTable());
    f(engineTable());
    f(gearboxTable());
}

template <class P>
std::string columnList(const std::vector<Field<P>>& fields) {
    std::string list;
    for (const Field<P>& f : fields) list += (list.empty() ? "" : ", ") + std::string(f.name);
    return list;
}

// Fills the fields from the current row's columns, starting at column first.
template <class P>
void readColumns(const db::SQLiteStatement& st, const std::vector<Field<P>>& fields, P& out, int first) {
    int column = first;
    for (const Field<P>& f : fields) {
        if (f.real) out.*f.real = static_cast<float>(st.GetColumnDouble(column));
        if (f.integer) out.*f.integer = st.GetColumnInt(column);
        if (f.text) out.*f.text = st.GetColumnString(column);
        ++column;
    }
}

// One element per field, each on its own line at the given indent.
template <class P>
void writeElements(std::string& out, const std::vector<Field<P>>& fields, const P& in, const char* indent) {
    for (const Field<P>& f : fields) {
        std::string value = f.real      ? floatToString(in.*f.real)
                            : f.integer ? intToString(in.*f.integer)
                                        : xml::escape(in.*f.text);
        out += indent + std::string("<") + f.name + ">" + value + "</" + f.name + ">\n";
    }
}

// Fills the fields from the parent's children of the same names; false (with the
// missing name) when one is absent, as an entry needs every one of them.
template <class P>
bool readElements(const XmlNode* parent, const std::vector<Field<P>>& fields, P& out, std::string& missing) {
    for (const Field<P>& f : fields) {
        XmlNode* node = xml::child(parent, f.name);
        if (!node) {
            missing = f.name;
            return false;
        }
        std::string value = xml::text(node);
        if (f.real) out.*f.real = static_cast<float>(xml::toReal(value));
        if (f.integer) out.*f.integer = xml::toInt(value);
        if (f.text) out.*f.text = value;
    }
    return true;
}

// The cache file in the framework's cache folder (the working folder without services).
std::string cacheFilePath(GameServices* services) {
    return (services ? services->cacheFolder() : std::string()) + kFileName;
}

std::string cacheKey(int year, const std::string& type) { return intToString(year) + type; }

// One "Vehicle" element as the file lays it out.
std::string vehicleElement(const AICarDesignSliders& entry) {
    std::string out = "<Vehicle y=\"" + intToString(entry.year) + "\" type=\"" + xml::escape(entry.type) + "\">\n";
    writeElements(out, vehicleFields(), entry, "\t");
    forEachPart([&](const auto& table) {
        out += std::string("\t<") + table.element + ">\n";
        writeElements(out, table.fields, entry.*table.part, "\t\t");
        out += std::string("\t</") + table.element + ">\n";
    });
    return out + "</Vehicle>\n\n";
}

// One "Vehicle" element as a slider set; false (with the reason) when it lacks a value.
bool readVehicle(const XmlNode* vehicle, AICarDesignSliders& entry, std::string& missing) {
    const char* year = xml::attrOrNull(vehicle, "y");
    const char* type = xml::attrOrNull(vehicle, "type");
    if (!year || !type) {
        missing = year ? "type" : "y";
        return false;
    }
    entry.year = xml::toInt(year);
    entry.type = type;
    if (!readElements(vehicle, vehicleFields(), entry, missing)) return false;
    bool complete = true;
    forEachPart([&](const auto& table) {
        if (!complete) return;
        XmlNode* part = xml::child(vehicle, table.element);
        if (!part) {
            missing = table.element;
            complete = false;
        } else {
            complete = readElements(part, table.fields, entry.*table.part, missing);
        }
    });
    return complete;
}

}  // namespace

void GameData::readAICarDesignSliders() {
    aiDesignSliderCache.clear();
    std::string path = cacheFilePath(services_);
    std::string text;
    if (!readWholeFile(path, text)) {
        logMessage("No Cached Designs for AI.");
        return;
    }
    XmlFile doc;
    std::string error;
    if (!doc.parse(text, error)) {
        logMessage("Cached AI designs ignored: " + path + " is not well-formed (" + error + ").");
        return;
    }
    XmlNode* root = doc.root("AIVehicleSliders");
    if (!root) {
        logMessage("Cached AI designs ignored: " + path + " has no AIVehicleSliders element.");
        return;
    }
    for (XmlNode* vehicle = xml::child(root, "Vehicle"); vehicle; vehicle = xml::next(vehicle)) {
        AICarDesignSliders entry;
        std::string missing;
        if (!readVehicle(vehicle, entry, missing)) {
            logMessage("Cached AI design skipped: a Vehicle entry lacks \"" + missing + "\".");
            continue;
        }
        aiDesignSliderCache[cacheKey(entry.year, entry.type)].push_back(entry);
    }
}

void GameData::generatePreDesignedCarSliders() {
    if (getCurrentYear(true) - getStartingYear() < 10) return;
    bool read = guarded("generatePreDesignedCarSliders..", [&] {
        auto& st = *statement_;
        std::vector<std::pair<std::string, std::int64_t>> bestSales;
        st.Prepare("SELECT CarType, MAX(sold_last_year) FROM CarInfo GROUP BY CarType");
        while (st.FetchRow()) bestSales.emplace_back(st.GetColumnString(0), st.IsColumnNull(1) ? 0 : st.GetColumnInt64(1));
        st.FreeQuery();

        // Every player vehicle at its type's best, ties included; rivals' designs are never cached.
        std::vector<AICarDesignSliders> found;
        const std::string vehicleColumns = columnList(vehicleFields());
        for (const auto& [type, most] : bestSales) {
            st.Prepare("SELECT Company_ID, " + vehicleColumns +
                       ", Chassis_ID, Engine_ID, Gearbox_ID, YearBuilt FROM CarInfo "
                       "WHERE CarType = ? AND sold_last_year >= ?");
            st.BindString(1, type);
            st.BindInt64(2, most);
            const int ids = 1 + static_cast<int>(vehicleFields().size());
            while (st.FetchRow()) {
                if (st.GetColumnInt(0) != 0) continue;
                AICarDesignSliders entry;
                entry.type = type;
                readColumns(st, vehicleFields(), entry, 1);
                entry.Chassis_ID = st.GetColumnInt(ids);
                entry.Engine_ID = st.GetColumnInt(ids + 1);
                entry.Gearbox_ID = st.GetColumnInt(ids + 2);
                entry.year = st.GetColumnInt(ids + 3);
                found.push_back(entry);
            }
            st.FreeQuery();
        }

        for (AICarDesignSliders& entry : found) {
            // A deleted design leaves its part as constructed.
            forEachPart([&](const auto& table) {
                st.Prepare("SELECT " + columnList(table.fields) + " FROM " + table.table + " WHERE " +
                           table.idColumn + " = ?");
                st.BindInt(1, entry.*table.id);
                if (st.FetchRow()) readColumns(st, table.fields, entry.*table.part, 0);
                st.FreeQuery();
            });
            auto& entries = aiDesignSliderCache[cacheKey(entry.year, entry.type)];
            if (entries.size() >= kEntriesPerKey) entries.erase(entries.begin());
            entries.push_back(entry);
        }
    });
    if (!read) return;

    std::string file = "<AIVehicleSliders>";
    for (const auto& [key, entries] : aiDesignSliderCache)
        for (const AICarDesignSliders& entry : entries) file += vehicleElement(entry);
    file += "</AIVehicleSliders>";
    // A cache that cannot be written is only lost for later games; the game goes on.
    writeWholeFile(cacheFilePath(services_), file);
}

bool GameData::pickAICarDesignSliders(int year, const std::string& type, AICarDesignSliders& out) {
    auto found = aiDesignSliderCache.find(cacheKey(year, type));
    if (found == aiDesignSliderCache.end()) return false;
    bool copied = false;
    // Each entry is taken with chance 1/3, else the walk moves on; the newest ends it.
    for (const AICarDesignSliders& entry : found->second) {
        out = entry;
        copied = true;
        if (random_->nextIntUpTo(2) == 0) break;
    }
    return copied;
}
