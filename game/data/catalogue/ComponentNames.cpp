// Refreshing an older save's catalogue names from the current components file. Designs
// refer to components by name, so their references are turned into stable keys, the
// catalogue is renamed, and the keys turned back into the new names. References that
// lost their component are then filled with random components.
#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "base/Log.h"
#include "data/core/ContentText.h"
#include "data/core/GameData.h"
#include "os/Portability.h"

namespace {

// A design column that names a catalogue row, the catalogue table, its key and name columns.
struct Reference {
    // The table, column and condition strings are pasted into the SQL as they stand, so they must
    // be fixed identifiers and expressions, with no outside text.
    const char* table;
    const char* column;
    const char* catalogue;
    // The key and name columns swap roles with the direction: names are looked up to write keys,
    // then keys are looked up to write names.
    const char* key;
    const char* name;
    const char* condition;  // rows whose reference is converted
    int kind;               // component kind drawn by the repair (0: vehicle type)
};

// The order matters: refreshCatalogueNames counts its progress as an index into this array. Racing
// rows holding 0 or -1, as text or number, name no catalogue row, so they are kept out of both
// conversions.
const Reference kReferences[] = {
    {"ChassisInfo", "Frame_Type", "ChassisFrameComponents", "SelectableIndex", "Name", "1", 1},
    {"ChassisInfo", "Drivetrain", "DrivetrainComponents", "SelectableIndex", "Name", "1", 3},
    {"ChassisInfo", "Fr_Suspension", "SuspensionComponents", "SelectableIndex", "Name", "1", 2},
    {"ChassisInfo", "Rr_Suspension", "SuspensionComponents", "SelectableIndex", "Name", "1", 2},
    {"EngineInfo", "Cylinders", "CylinderComponents", "SelectableIndex", "Name", "1", 5},
    {"EngineInfo", "Layout", "LayoutComponents", "SelectableIndex", "Name", "1", 4},
    {"EngineInfo", "Fueltype", "FuelComponents", "SelectableIndex", "Name", "1", 6},
    {"EngineInfo", "Induction", "InductionComponents", "SelectableIndex", "Name", "1", 7},
    {"EngineInfo", "Valve", "ValveComponents", "SelectableIndex", "Name", "1", 12},
    {"GearboxInfo", "Gears", "GearsComponents", "SelectableIndex", "Name", "1", 9},
    {"GearboxInfo", "GearboxType", "GearboxComponents", "SelectableIndex", "Name", "1", 8},
    {"CarInfo", "CarType", "CarTypes", "IndexID", "CarType", "1", 0},
    {"CarDistro", "CarType", "CarTypes", "IndexID", "CarType", "1", 0},
    {"UsedVehicleLists", "CarType", "CarTypes", "IndexID", "CarType", "1", 0},
    {"Racing", "CarType", "CarTypes", "IndexID", "CarType", "CarType NOT IN ('0', '-1', 0, -1)", 0},
};

// Sections renamed by selection index: section, element, table, and the list columns.
struct Rename {
    const char* section;
    const char* element;
    const char* table;
    // These columns are set in the same UPDATE as the name, in this order, so the values must be
    // bound in the same order.
    std::vector<std::pair<const char*, const char*>> lists;  // column <- attribute
};

const std::vector<Rename>& renames() {
    static const std::vector<Rename> rows = {
        {"ChassisComponents", "chassis", "ChassisFrameComponents", {}},
        {"SuspensionComponents", "suspension", "SuspensionComponents", {}},
        {"DrivetrainComponents", "drivetrain", "DrivetrainComponents", {}},
        {"EngineComponents",
         "layout",
         "LayoutComponents",
         {{"Engine_PossibleCyl", "possiblecyl"},
          {"Engine_PossibleFuel", "possiblefuel"},
          {"Engine_PossibleInduction", "possibleinduction"}}},
        {"EngineComponents", "cylinder", "CylinderComponents", {}},
        {"EngineComponents", "fuel", "FuelComponents", {}},
        {"EngineComponents", "valve", "ValveComponents", {}},
        {"EngineComponents", "induction", "InductionComponents", {}},
        {"GearboxComponents",
         "gearbox",
         "GearboxComponents",
         {{"Gearbox_PossibleGears", "possiblegears"}, {"Gearbox_Possibleaddons", "possibleaddons"}}},
        {"GearboxComponents", "gears", "GearsComponents", {}},
        {"GearboxComponents", "addons", "AddonsComponents", {}},
    };
    return rows;
}

}  // namespace

// Works in three steps that must keep their order: names to keys, catalogue rename, keys to names.
// For example, a design with frame "Ladder", whose row has index 3, holds 3 during the rename; if
// row 3 is then called "Leiter", the way back writes "Leiter". A missing root throws before any
// table is touched.
void GameData::refreshCatalogueNames(XmlFile& doc) {
    XmlNode* root = doc.root("Components");
    if (!root) throw std::runtime_error("the components file has no \"Components\" root element");
    auto word = [&](int id) { return services_->getWord(id); };
    // With localName set to 1 the attribute holds the number of a word to fetch through the
    // services; otherwise it is the name itself. Both kinds pass through the same mapping.
    auto nameOf = [&](XmlNode* n, const char* attribute) {
        std::string v = content::required(n, attribute);
        return content::mapped(content::intOf(content::optional(n, "localName", "0")) == 1 ? word(content::intOf(v)) : v);
    };
    auto& st = *statement_;
    // Turns one design column from names into keys, or back from keys into the current names.
    auto convert = [&](const Reference& r, bool toKeys) {
        const char* from = toKeys ? r.name : r.key;
        const char* to = toKeys ? r.key : r.name;
        // A value with no matching row becomes NULL, which is the mark repairDesignReferences
        // looks for. The outer column is qualified with its table because CarTypes has a CarType
        // column too, and a bare name inside the subquery would mean that one.
        st.SqlStatement(std::string("UPDATE ") + r.table + " SET " + r.column + " = (SELECT " + to + " FROM " +
                        r.catalogue + " WHERE " + from + " = " + r.table + "." + r.column + " LIMIT 1) WHERE " +
                        r.condition);
    };
    const std::size_t count = std::size(kReferences);
    // Both counters live outside the try block so that the handler can see how far each direction
    // got.
    std::size_t converted = 0, restored = 0;
    try {
        // The counter moves only after a conversion returns. If entry 5 throws, converted is 5 and
        // the handler turns entries 0 to 4 back.
        for (; converted < count; ++converted) convert(kReferences[converted], true);

        for (const auto& r : renames()) {
            // For "gearbox" this gives SET Name, Gearbox_PossibleGears and Gearbox_Possibleaddons,
            // with SelectableIndex as the last placeholder, so the values take four places.
            std::string sql = std::string("UPDATE ") + r.table + " SET Name = ?";
            for (const auto& list : r.lists) sql += std::string(", ") + list.first + " = ?";
            sql += " WHERE SelectableIndex = ?";
            for (XmlNode* n = xml::child(xml::child(root, r.section), r.element); n; n = xml::next(n)) {
                os::pumpWindowMessage();
                // localParam governs the list columns only; the name follows its own localName
                // flag, so one element can localise either without the other.
                bool localParam = content::intOf(content::optional(n, "localParam", "0")) == 1;
                std::vector<std::string> values = {nameOf(n, "name")};
                for (const auto& list : r.lists) {
                    std::string v = content::required(n, list.second);
                    values.push_back(localParam ? content::localisedList(v, word) : v);
                }
                // The index goes last because its placeholder stands in the WHERE clause, after
                // the name and the lists.
                values.push_back(content::required(n, "selectionIndex"));
                execBound(sql, values);
            }
        }
        // Car types are matched by their place in the file: the first "car" element renames
        // IndexID 1, the second IndexID 2. Reordering the elements would give designs another
        // type's name.
        int position = 0;
        for (XmlNode* n = xml::child(xml::child(root, "NewCarType"), "car"); n; n = xml::next(n)) {
            os::pumpWindowMessage();
            execBound("UPDATE CarTypes SET CarType = ? WHERE IndexID = ?", {nameOf(n, "type"), std::to_string(++position)});
        }
        // The models are not renamed in place but deleted and inserted anew from the file,
        // numbered from 0.
        st.SqlStatement("DELETE FROM CarModels");
        int index = 0;
        for (XmlNode* n = xml::child(xml::child(root, "CarModels"), "car"); n; n = xml::next(n)) {
            os::pumpWindowMessage();
            std::string type = content::required(n, "type");
            if (content::intOf(content::optional(n, "localDesc", "0")) == 1) type = word(content::intOf(type));
            // With enableAllVehicleModels set, each model runs from 1000 to 3000 and the file's
            // year and death attributes are not read at all.
            execBound("INSERT INTO CarModels (IndexID, Name, Type, Model, Year, Death, DesignReq, Passengers) "
                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                      {std::to_string(index++), content::mapped(content::required(n, "name")), content::mapped(type),
                       content::required(n, "model"), enableAllVehicleModels ? "1000" : content::required(n, "year"),
                       enableAllVehicleModels ? "3000" : content::required(n, "death"), content::required(n, "designreq"),
                       content::required(n, "pass")});
        }
        // If a conversion throws here, the handler goes on from the same entry. Columns already
        // back in names must not be converted twice, since a name looked up as a key would
        // normally find no row and become NULL.
        for (; restored < converted; ++restored) convert(kReferences[restored], false);
    } catch (...) {
        // Whatever stops the refresh, the designs keep names, never keys: the columns already
        // turned into keys get the names their keys have now; the renames made stay.
        for (; restored < converted; ++restored)
            guarded("\nexception in updateComponentsLocalNames A...\n", [&] { convert(kReferences[restored], false); });
        // The failure is passed on only after the way back has been tried.
        throw;
    }
}

// Relies on the NULLs the refresh leaves behind, so it has to run after it. Missing frames alone
// decide whether anything is repaired; the other columns are filled only once that test has
// passed.
void GameData::repairDesignReferences() {
    auto& st = *statement_;
    // A chassis without its frame marks a save whose catalogue has lost components.
    if (readInt64("SELECT COUNT(*) FROM ChassisInfo WHERE Frame_Type IS NULL", 0) == 0) return;
    // Set before the first fill, so the flag stands even if a later step throws.
    saveRepairNotice = true;
    // Middle ratings stand in for a vehicle type, as a draw shared by many designs cannot follow
    // any single one.
    CarTypeRecord neutral;
    neutral.Rating_Performance = neutral.Rating_Drivability = neutral.Rating_Luxury = neutral.Rating_Safety =
        neutral.Rating_Fuel = neutral.Rating_Power = neutral.Rating_Cargo = neutral.Rating_Dependability = 0.5f;
    neutral.WealthIndex = 3;
    // One draw per column serves all its lost references.
    for (const auto& r : kReferences) {
        // Vehicle types are not drawn as components; they are filled further down.
        if (r.kind == 0) continue;
        std::string name = returnRandomComponent(r.kind, neutral, "20", ComponentSkillRule::SkillOnly, false, "", false);
        execBound(std::string("UPDATE ") + r.table + " SET " + r.column + " = ? WHERE " + r.column + " IS NULL", {name});
    }
    // One type is drawn for each table. CarDistro is left out because it takes the type of its own
    // car.
    for (const char* table : {"CarInfo", "UsedVehicleLists"}) {
        CarTypeRecord record;
        std::string type = generateRandomCarType("", record, true);
        execBound(std::string("UPDATE ") + table + " SET CarType = ? WHERE CarType IS NULL", {type});
    }
    // Must follow the CarInfo fill, or it would copy the NULLs it is meant to replace.
    st.SqlStatement("UPDATE CarDistro SET CarType = (SELECT CarType FROM CarInfo WHERE CarInfo.Car_ID = "
                    "CarDistro.Car_ID) WHERE CarType IS NULL");
    // Racing rows are not patched: the table is emptied and the series are parsed again.
    st.SqlStatement("DELETE FROM Racing");
    parseRacingSeries();
}

// Refresh first, repair second. The repair runs even when the components file cannot be opened or
// the refresh fails, since a save may already hold lost references.
void GameData::updateComponentsLocalNames() {
    logMessage("Updating Components Names");
    const ModInfo& mod = services_->mod();
    auto text = readCatalogueFile(mod.overrides[kOverrideComponents], mod.fileNames[kOverrideComponents], "Components.xml");
    if (!text) {
        logXmlError("updateComponentsLocalNames", "the components file cannot be opened; names stay as saved");
    } else {
        try {
            XmlFile doc;
            content::parse(doc, *text);
            guarded("\nexception in updateComponentsLocalNames A...\n", [&] { refreshCatalogueNames(doc); });
        } catch (const db::SQLiteException& e) {
            logDatabaseError("\nexception in updateComponentsLocalNames A...\n", e, false);
        } catch (const std::exception& e) {
            logXmlError("updateComponentsLocalNames", e.what());
        }
    }
    // A failed repair keeps the fills it made, so the office's notice still tells of a repair.
    guarded("\nexception in updateComponentsLocalNames B...\n", [&] { repairDesignReferences(); });
}
