// Loading the components file into a new save: the eleven component tables, body
// models, accessories and vehicle types, each column taken from one attribute in one
// form (the tables below), then the skill lowering of components already on sale.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "base/Log.h"
#include "data/catalogue/CatalogueSource.h"
#include "data/core/ContentText.h"
#include "data/core/GameData.h"
#include "data/core/Schema.h"
#include "os/Portability.h"
#include "base/TextConversion.h"

namespace {

// How one column is taken from its attribute.
enum class Form {
    Counter,     // the row number (shared across the component tables, own for models)
    Plain,       // as read
    Mapped,      // "|" stored as an apostrophe
    Local,       // a word id when the flag attribute (extra) is exactly 1; mapped
    ListMapped,  // a localised "/"-list with "localParam" 1, else mapped
    ListRaw,     // a localised "/"-list with "localParam" 1, else as read
    Year,        // overridden by the new game's year options
    Death,
    Optional,    // may be absent: extra is stored then
    AccWidth,    // absent: Width and Height are both 0
    AccHeight,
};

// One row of the tables below: the save column, the attribute that feeds it and the way the text
// is treated. The switch in writeCatalogueRows gives each form its meaning.
struct Column {
    const char* column;
    // Left empty for Counter, whose value is made here and not read from the element.
    const char* attribute;
    Form form;
    // Its meaning depends on the form: for Local it names the flag attribute, for Optional it is
    // the text stored when the attribute is absent. Both forms need it set; the others ignore it
    // and leave it null.
    const char* extra = nullptr;
};

// Describes one save table: where its elements sit under the root (section, then element), which
// table receives them and how each column is filled. A new column of an existing form needs only a
// new entry here, provided the save table declares it.
struct Target {
    const char* section;
    const char* element;
    const char* table;
    bool component;  // numbered by the shared counter; years follow disableTechYears
    std::vector<Column> columns;
};

// The seven columns shared by the chassis, suspension, drivetrain, layout, cylinder, fuel, valve
// and induction tables. The INSERT names its columns, so this order need not match the order in
// which the save table declares them.
std::vector<Column> commonHead() {
    return {{"IndexID", "", Form::Counter},          {"Type", "type", Form::Mapped},
            {"Death", "death", Form::Death},         {"Name", "name", Form::Local, "localName"},
            {"Year", "year", Form::Year},            {"Picture", "picture", Form::Plain},
            {"About", "about", Form::Local, "localDesc"}};
}

// The five columns common to the gearbox, gears and add-ons tables. Picture and About are listed
// by each of those tables itself, so they must not be added here as well, or the INSERT would name
// them twice.
std::vector<Column> gearboxHead() {
    return {{"IndexID", "", Form::Counter}, {"Name", "name", Form::Local, "localName"}, {"Type", "type", Form::Mapped},
            {"Year", "year", Form::Year},   {"Death", "death", Form::Death}};
}

// Takes head by value, so the temporary made by commonHead or gearboxHead is extended and handed
// back without touching any shared list.
std::vector<Column> join(std::vector<Column> head, const std::vector<Column>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Built once, on the first call, and then reused. The order of the component entries matters: one
// counter runs through them, so moving, inserting or removing an entry changes the IndexID of the
// rows in the tables after it.
const std::vector<Target>& targets() {
    static const std::vector<Target> rows = {
        {"ChassisComponents", "chassis", "ChassisFrameComponents", true,
         join(commonHead(), {{"Frame_STR", "str", Form::Plain}, {"Frame_Performance", "performance", Form::Plain},
                             {"Frame_Safety", "safety", Form::Plain}, {"Durability", "durability", Form::Plain},
                             {"Weight", "weight", Form::Plain}, {"Design", "design", Form::Plain},
                             {"Manu", "manu", Form::Plain}, {"Cost", "cost", Form::Plain},
                             {"SkillReq", "skill", Form::Plain}, {"PopularityValues", "popindex", Form::Plain},
                             {"SelectableIndex", "selectionIndex", Form::Plain}})},
        {"SuspensionComponents", "suspension", "SuspensionComponents", true,
         join(commonHead(), {{"Suspension_Steering", "steering", Form::Plain},
                             {"Suspension_Braking", "braking", Form::Plain},
                             {"Suspension_Comfort", "comfort", Form::Plain},
                             {"Suspension_Performance", "performance", Form::Plain},
                             {"Durability", "durability", Form::Plain}, {"Design", "design", Form::Plain},
                             {"Manu", "manu", Form::Plain}, {"Cost", "cost", Form::Plain},
                             {"SkillReq", "skill", Form::Plain}, {"PopularityValues", "popindex", Form::Plain},
                             {"SelectableIndex", "selectionIndex", Form::Plain}})},
        {"DrivetrainComponents", "drivetrain", "DrivetrainComponents", true,
         join(commonHead(), {{"Drivetrain_RidePerformance", "ridePerformance", Form::Plain},
                             {"Drivetrain_RideSteering", "rideSteering", Form::Plain},
                             {"Drivetrain_CarPerformance", "carPerformance", Form::Plain},
                             {"Durability", "duriblity", Form::Plain}, {"Weight", "weight", Form::Plain},
                             {"Design", "design", Form::Plain}, {"Manu", "manu", Form::Plain},
                             {"Cost", "cost", Form::Plain}, {"SkillReq", "skill", Form::Plain},
                             {"PopularityValues", "popindex", Form::Plain},
                             {"SelectableIndex", "selectionIndex", Form::Plain},
                             {"EngineWidthMod", "engineWidth", Form::Plain},
                             {"EngineLengthMod", "engineLength", Form::Plain}})},
        {"EngineComponents", "layout", "LayoutComponents", true,
         join(commonHead(), {{"Cost", "cost", Form::Plain}, {"Engine_DesignCost", "designcost", Form::Plain},
                             {"Design", "design", Form::Plain}, {"Manu", "manu", Form::Plain},
                             {"Engine_Reliability", "reliability", Form::Plain}, {"Weight", "weight", Form::Plain},
                             {"Engine_Finish", "finish", Form::Plain}, {"Engine_Width", "width", Form::Plain},
                             {"Engine_Length", "length", Form::Plain},
                             {"Engine_PossibleCyl", "possiblecyl", Form::ListMapped},
                             {"Engine_PossibleFuel", "possiblefuel", Form::ListMapped},
                             {"Engine_PossibleInduction", "possibleinduction", Form::ListMapped},
                             {"Engine_LayoutPower", "layoutpower", Form::Plain},
                             {"Engine_LayoutFuel", "layoutfuel", Form::Plain}, {"SkillReq", "skill", Form::Plain},
                             {"PopularityValues", "popindex", Form::Plain},
                             {"Engine_LayoutSmooth", "smooth", Form::Plain},
                             {"Engine_LayoutValveLimit", "valve", Form::Plain},
                             {"DisplacementUseage", "useDisplacement", Form::Plain},
                             {"CylinderLengthArrangment", "layoutCylinderLengthArrangment", Form::Plain},
                             {"Turbine", "turbine", Form::Optional, "0"},
                             {"SelectableIndex", "selectionIndex", Form::Plain}})},
        {"EngineComponents", "cylinder", "CylinderComponents", true,
         join(commonHead(), {{"Cyl_Cost", "cylcost", Form::Plain}, {"Cyl_DesignCost", "designcost", Form::Plain},
                             {"Design", "design", Form::Plain}, {"Manu", "manu", Form::Plain},
                             {"Cyl_Power", "power", Form::Plain}, {"CylFuel", "fuel", Form::Plain},
                             {"CylReliability", "reliability", Form::Plain}, {"Cyl_Weight", "weight", Form::Plain},
                             {"Cyl_Finish", "finish", Form::Plain}, {"Cyl_NumberOf", "numbercyl", Form::Plain},
                             {"SkillReq", "skill", Form::Plain}, {"PopularityValues", "popindex", Form::Plain},
                             {"Cyl_Smooth", "smooth", Form::Plain},
                             {"SelectableIndex", "selectionIndex", Form::Plain}})},
        {"EngineComponents", "fuel", "FuelComponents", true,
         join(commonHead(), {{"Fuel_Cost", "cost", Form::Plain}, {"Fuel_DesignCost", "designcost", Form::Plain},
                             {"Design", "design", Form::Plain}, {"Manu", "manu", Form::Plain},
                             {"Fuel_Power", "power", Form::Plain}, {"Fuel_Fuel", "fuel", Form::Plain},
                             {"Fuel_Reliability", "reliability", Form::Plain}, {"Fuel_Weight", "weight", Form::Plain},
                             {"Fuel_Finish", "finish", Form::Plain}, {"Fuel_RPM", "rpm", Form::Plain},
                             {"SkillReq", "skill", Form::Plain}, {"PopularityValues", "popindex", Form::Plain},
                             {"Fuel_Smooth", "smooth", Form::Plain},
                             {"SelectableIndex", "selectionIndex", Form::Plain},
                             {"PopLink", "popLink", Form::Optional, "-1"}})},
        {"EngineComponents", "valve", "ValveComponents", true,
         join(commonHead(), {{"Valve_Limit", "limit", Form::Plain}, {"Valve_Cost", "cost", Form::Plain},
                             {"Valve_DesignCost", "designcost", Form::Plain}, {"Design", "design", Form::Plain},
                             {"Manu", "manu", Form::Plain}, {"Valve_Fuel", "fuel", Form::Plain},
                             {"Valve_Reliability", "reliability", Form::Plain},
                             {"Valve_Weight", "weight", Form::Plain}, {"Valve_Finish", "finish", Form::Plain},
                             {"Valve_RPM", "rpm", Form::Plain}, {"SkillReq", "skill", Form::Plain},
                             {"PopularityValues", "popindex", Form::Plain}, {"Valve_Smooth", "smooth", Form::Plain},
                             {"Valve_Size", "size", Form::Plain}, {"Valve_Power", "power", Form::Optional, "1"},
                             {"SelectableIndex", "selectionIndex", Form::Plain}})},
        {"EngineComponents", "induction", "InductionComponents", true,
         join(commonHead(), {{"Indu_Cost", "cost", Form::Plain}, {"Indu_DesignCost", "designcost", Form::Plain},
                             {"Design", "design", Form::Plain}, {"Manu", "manu", Form::Plain},
                             {"Indu_Power", "power", Form::Plain}, {"Indu_Fuel", "fuel", Form::Plain},
                             {"Indu_Reliability", "reliability", Form::Plain}, {"Indu_Weight", "weight", Form::Plain},
                             {"Indu_Finish", "finish", Form::Plain}, {"SkillReq", "skill", Form::Plain},
                             {"PopularityValues", "popindex", Form::Plain},
                             {"SelectableIndex", "selectionIndex", Form::Plain}})},
        {"GearboxComponents", "gearbox", "GearboxComponents", true,
         join(gearboxHead(), {{"GearboxShift", "shift", Form::Plain},
                              {"Gearbox_PossibleGears", "possiblegears", Form::ListRaw},
                              {"Gearbox_Possibleaddons", "possibleaddons", Form::ListRaw},
                              {"Picture", "picture", Form::Plain}, {"About", "about", Form::Local, "localDesc"},
                              {"SkillReq", "skill", Form::Plain}, {"PopularityValues", "popindex", Form::Plain},
                              {"GB_Weight", "weight", Form::Plain}, {"GB_Complexity", "complex", Form::Plain},
                              {"GB_Smoothness", "smooth", Form::Plain}, {"GB_Comfort", "comfort", Form::Plain},
                              {"GB_Fuel", "fuel", Form::Plain}, {"GB_Performance", "performance", Form::Plain},
                              {"GB_Costs", "costs", Form::Plain}, {"GB_DesignCosts", "designcosts", Form::Plain},
                              {"SelectableIndex", "selectionIndex", Form::Plain}})},
        {"GearboxComponents", "gears", "GearsComponents", true,
         join(gearboxHead(), {{"Gears", "gears", Form::Plain}, {"Picture", "picture", Form::Plain},
                              {"About", "about", Form::Local, "localDesc"}, {"SkillReq", "skill", Form::Plain},
                              {"PopularityValues", "popindex", Form::Plain},
                              {"SelectableIndex", "selectionIndex", Form::Plain}})},
        {"GearboxComponents", "addons", "AddonsComponents", true,
         join(gearboxHead(), {{"Picture", "picture", Form::Plain}, {"PopularityValues", "popindex", Form::Plain},
                              {"SelectableIndex", "selectionIndex", Form::Plain},
                              {"About", "about", Form::Local, "localDesc"}})},
        {"CarModels", "car", "CarModels", false,
         {{"IndexID", "", Form::Counter}, {"Name", "name", Form::Mapped}, {"Type", "type", Form::Local, "localDesc"},
          {"Model", "model", Form::Plain}, {"Year", "year", Form::Year}, {"Death", "death", Form::Death},
          {"DesignReq", "designreq", Form::Plain}, {"Passengers", "pass", Form::Plain}}},
        {"AccessoriesModels", "access", "AccessoryModels", false,
         {{"IndexID", "", Form::Counter}, {"Name", "name", Form::Mapped}, {"Type", "type", Form::Local, "localDesc"},
          {"Model", "model", Form::Plain}, {"Year", "year", Form::Year}, {"Death", "death", Form::Death},
          {"Image", "image", Form::Plain}, {"Width", "width", Form::AccWidth}, {"Height", "height", Form::AccHeight},
          {"AutoMirror", "autoMirror", Form::Plain}, {"AutoPaint", "autoPaint", Form::Plain}}},
    };
    return rows;
}

// The ten tables whose skill requirement falls for components already on sale.
const char* const kSkillTables[] = {"ChassisFrameComponents", "SuspensionComponents", "DrivetrainComponents",
                                    "LayoutComponents",       "CylinderComponents",   "FuelComponents",
                                    "ValveComponents",        "InductionComponents",  "GearboxComponents",
                                    "GearsComponents"};

// Where a value of an element stands, for messages: the attribute, the element and the
// element's name when it has one.
std::string where(XmlNode* n, const char* attribute) {
    // The type serves as the label when there is no name, as can happen with vehicle types, which
    // are read by "type". With neither attribute the message carries only what attributeOf
    // returns. A chassis named Ladder adds the text "Ladder", in quotes, after a space.
    const char* name = xml::attrOrNull(n, "name");
    if (!name) name = xml::attrOrNull(n, "type");
    return content::attributeOf(n, attribute) + (name ? std::string(" \"") + name + "\"" : std::string());
}

// Reads a number for a vehicle type. Without a fallback the attribute is required; with one, the
// fallback text goes through the same check as a value from the file. The result is then narrowed
// to the float that the record holds.
float realAttr(XmlNode* n, const char* name, const char* fallback = nullptr) {
    const std::string text = fallback ? content::optional(n, name, fallback) : content::required(n, name);
    return static_cast<float>(content::numberASaveKeeps(text, where(n, name)));
}

// A whole number of a vehicle type, as the 32-bit integer its record holds.
int intAttr(XmlNode* n, const char* name) {
    return content::leadingWholeWithin(content::required(n, name), INT32_MIN, INT32_MAX, where(n, name));
}

// Whether a column of a save table holds numbers (declared INTEGER or REAL).
bool numericColumn(const std::string& table, const char* column) {
    // The answer comes from the declarations of the save tables, so a column whose declared type
    // changes there gains or loses its number check without any change here.
    for (const auto& t : data::saveTables()) {
        if (t.name != table) continue;
        for (const auto& declaration : t.columns) {
            // A declaration is read as the column name, a blank, the type and perhaps more. For
            // "SkillReq REAL NOT NULL" the blank is at 8, the name compared is the first 8
            // characters, and the type is the 4 characters from 9 up to the blank at 13: "REAL".
            // Comparing the whole part before the blank keeps "Weight" from matching a longer name
            // that begins with it.
            const auto blank = declaration.find(' ');
            if (declaration.compare(0, blank, column) != 0) continue;
            // When nothing follows the type, the second find returns npos, and the length becomes
            // so large that substr simply takes the rest of the text.
            const std::string type = declaration.substr(blank + 1, declaration.find(' ', blank + 1) - blank - 1);
            return type == "INTEGER" || type == "REAL";
        }
    }
    // A table or column that is not declared counts as not numeric, so its values go to the insert
    // without the number check.
    return false;
}

}  // namespace

// Finds which file stands for the named catalogue, given the active mod and its override, and
// returns its text without a byte order mark. The result is empty when the resource cannot be
// read.
std::optional<std::string> GameData::readCatalogueFile(bool modOverride, const std::string& modFile,
                                                       const std::string& name, std::string* fileName) {
    const CatalogueSource source = catalogueSource(services_->mod().active, modOverride, modFile, name);
    // Set before the read, so the caller learns which file was chosen even when reading it fails.
    if (fileName) *fileName = source.file;
    auto text = services_->readResource(source.group, source.file);
    if (text) dropByteOrderMark(*text);
    return text;
}

// Works in three stages whose order matters: the rows of the tables in targets(), then the vehicle
// types, then the skill lowering, which is done by UPDATE statements and so reaches only rows
// already inserted. Problems leave this method as exceptions, with the rows written so far still
// in the save.
void GameData::writeCatalogueRows(XmlFile& doc) {
    XmlNode* root = doc.root("Components");
    if (!root) throw std::runtime_error("the components file has no \"Components\" root element");
    // Used both for single word ids and as the callback with which localisedList looks up the
    // entries of a list.
    auto word = [&](int id) { return services_->getWord(id); };
    // Declared outside the table loop so that it is never reset: if the chassis take IndexID 0 to
    // 39, the first suspension gets 40, and no two component rows share a number, whatever their
    // tables. The body and accessory models use the counter declared inside the loop, so each of
    // those two tables starts again at 0.
    int shared = 0;
    for (const auto& t : targets()) {
        int own = 0;
        std::string columns, marks;
        for (const auto& c : t.columns) {
            columns += (columns.empty() ? "" : ", ") + std::string(c.column);
            marks += marks.empty() ? "?" : ", ?";
        }
        // The table and column names come from the constants above and the values are bound to the
        // marks, so text from the file never becomes part of the statement. For the gears table it
        // starts "INSERT INTO GearsComponents (IndexID, Name, Type".
        const std::string sql = std::string("INSERT INTO ") + t.table + " (" + columns + ") VALUES (" + marks + ")";
        // Worked out once per table, because numericColumn searches the declarations on each call.
        // The entries run parallel to t.columns. Counter is left out since its number is generated
        // here and has no attribute to name in a message.
        std::vector<bool> numeric;
        for (const auto& c : t.columns) numeric.push_back(c.form != Form::Counter && numericColumn(t.table, c.column));
        // Two separate options of the new game: one lifts the year limits of components, the other
        // those of body and accessory models. Vehicle types, further down, follow neither and keep
        // the years of the file.
        bool overrideYears = t.component ? disableTechYears : enableAllVehicleModels;
        for (XmlNode* n = xml::child(xml::child(root, t.section), t.element); n; n = xml::next(n)) {
            // Called for each element so that the window goes on handling its messages during a
            // long load.
            os::pumpWindowMessage();
            // Read once per element because it governs all of its lists together: three in a
            // layout, two in a gearbox. Only the value 1 turns localisation on; an absent flag
            // counts as 0.
            bool localParam = content::intOf(content::optional(n, "localParam", "0")) == 1;
            // The width alone decides for both sizes. An element without it stores 0 for Width and
            // Height even if it has a height, while one with a width must give a height too.
            bool hasWidth = xml::has(n, "width");
            std::vector<std::string> values;
            for (const auto& c : t.columns) {
                // Each case must add exactly one value. The values are matched by position with
                // the columns, the marks and the numeric flags, so a form that added none or two
                // would shift everything after it.
                switch (c.form) {
                    case Form::Counter: values.push_back(std::to_string(t.component ? shared : own)); break;
                    // The text is not mapped here, so a "|" in a Plain attribute is stored as it
                    // stands.
                    case Form::Plain: values.push_back(content::required(n, c.attribute)); break;
                    case Form::Mapped: values.push_back(content::mapped(content::required(n, c.attribute))); break;
                    case Form::Local: {
                        std::string v = content::required(n, c.attribute);
                        bool local = content::intOf(content::optional(n, c.extra, "0")) == 1;
                        // With name "412" and localName "1" the row gets word 412; with localName
                        // absent, "0" or "2" it gets the text "412". Mapping comes after the
                        // lookup, so a "|" inside the looked-up word becomes an apostrophe as
                        // well.
                        values.push_back(content::mapped(local ? word(content::intOf(v)) : v));
                        break;
                    }
                    case Form::ListMapped:
                    case Form::ListRaw: {
                        std::string v = content::required(n, c.attribute);
                        // A localised list is stored just as localisedList returns it, for both
                        // forms. The difference between ListMapped and ListRaw shows only when the
                        // flag is not 1.
                        if (localParam) values.push_back(content::localisedList(v, word));
                        else values.push_back(c.form == Form::ListMapped ? content::mapped(v) : v);
                        break;
                    }
                    // With the override on, the attribute is not read at all, so it may even be
                    // missing. The years 1000 and 3000 also put the row inside the range of the
                    // skill lowering at the end: for a start in 1900 that takes 0.72 * 900 = 648
                    // off the requirement, which the floor then brings back to 0.01.
                    case Form::Year: values.push_back(overrideYears ? "1000" : content::required(n, c.attribute)); break;
                    case Form::Death: values.push_back(overrideYears ? "3000" : content::required(n, c.attribute)); break;
                    // The fallbacks in use are "0" for Turbine, "-1" for PopLink and "1" for
                    // Valve_Power, so an older element without the attribute still fills its
                    // column.
                    case Form::Optional: values.push_back(content::optional(n, c.attribute, c.extra)); break;
                    case Form::AccWidth: values.push_back(hasWidth ? content::required(n, c.attribute) : "0"); break;
                    case Form::AccHeight: values.push_back(hasWidth ? content::required(n, c.attribute) : "0"); break;
                }
            }
            // Every value is stored as the text it is written in, and the column's type makes
            // a number of it as usual; only a number the save could not be loaded with refuses
            // the file.
            for (size_t i = 0; i < values.size(); ++i)
                if (numeric[i]) content::numberASaveKeeps(values[i], where(n, t.columns[i].attribute));
            execBound(sql, values);
            (t.component ? shared : own)++;
        }
    }

    // One record serves every vehicle type; every field is set for each element.
    CarTypeRecord record;
    // Since the record is reused, a field added to it must also be assigned in this loop;
    // otherwise an element would silently carry over the value of the one before.
    for (XmlNode* n = xml::child(xml::child(root, "NewCarType"), "car"); n; n = xml::next(n)) {
        os::pumpWindowMessage();
        std::string type = content::required(n, "type");
        // Unlike the tables above, the text is not mapped at this point. insertCarType maps the
        // type, the about text and the picture when it binds them.
        record.CarType = content::intOf(content::optional(n, "localName", "0")) == 1 ? word(content::intOf(type)) : type;
        record.Rating_Performance = realAttr(n, "Rating_Performance");
        record.Rating_Drivability = realAttr(n, "Rating_Drivability");
        record.Rating_Luxury = realAttr(n, "Rating_Luxury");
        record.Rating_Safety = realAttr(n, "Rating_Safety");
        record.Rating_Fuel = realAttr(n, "Rating_Fuel");
        record.Rating_Power = realAttr(n, "Rating_Power");
        record.Rating_Cargo = realAttr(n, "Rating_Cargo");
        record.Rating_Dependability = realAttr(n, "Rating_Dependability");
        // Weight and size are the only numbers of a vehicle type that may be absent; they then
        // count as 1.
        record.Weight = realAttr(n, "weight", "1");
        record.Size = realAttr(n, "size", "1");
        record.NApop = realAttr(n, "popNA");
        record.EUpop = realAttr(n, "popEU");
        record.SApop = realAttr(n, "popSA");
        record.AFpop = realAttr(n, "popAF");
        record.ASpop = realAttr(n, "popAS");
        record.AUpop = realAttr(n, "popAU");
        record.PopularityValue = realAttr(n, "pop");
        // The mod tools write "True"; older files hold an integer. Both mean available.
        std::string aval = content::required(n, "aval");
        // The parameter is an unsigned char because tolower is undefined for negative values,
        // which a plain char can hold for non-ASCII text.
        std::transform(aval.begin(), aval.end(), aval.begin(), [](unsigned char c) { return std::tolower(c); });
        // "True", "TRUE" and "1" give available, "0" does not. The number is looked at only when
        // the word does not match.
        record.Available = aval == "true" || content::intOf(aval) != 0;
        record.WealthIndex = intAttr(n, "wealth");
        record.AgeIndex = intAttr(n, "age");
        std::string about = content::required(n, "about");
        record.About = content::intOf(content::optional(n, "localDesc", "0")) == 1 ? word(content::intOf(about)) : about;
        record.Picture = content::required(n, "picture");
        record.Year = intAttr(n, "year");
        record.Death = intAttr(n, "death");
        record.Cargo = realAttr(n, "cargo");
        record.MilitaryFleet = intAttr(n, "milFleet");
        record.CivilFleet = intAttr(n, "civFleet");
        record.Civil = intAttr(n, "civ");
        record.SelectedableIndex = intAttr(n, "selectionIndex");
        // Passed by value, because insertCarType may change the popularities before storing them.
        insertCarType(record);
    }

    // Components already on sale at the start need less skill: 0.72 less per year on sale.
    const std::string y = std::to_string(getCurrentYear(true));
    // Only components introduced before the start year and not yet withdrawn are touched. With a
    // start in 1900, a requirement of 10 and Year 1895 it becomes 10 - 0.72 * 5 = 6.4; a component
    // of 1900 itself keeps its 10. The add-ons table is not in the list because it is given no
    // SkillReq above.
    for (const char* table : kSkillTables)
        statement_->SqlStatement(std::string("UPDATE ") + table + " SET SkillReq = SkillReq - 0.06 * 12 * (" + y +
                                 " - Year) WHERE Year < " + y + " AND Death > " + y);
    // Must follow the lowering, which can go below zero: a requirement of 2 from 1890 falls to 2 -
    // 7.2 = -5.2 and is raised to 0.01 here. The floor has no year condition, so it also lifts a
    // requirement of 0 on a component not yet on sale.
    for (const char* table : kSkillTables)
        statement_->SqlStatement(std::string("UPDATE ") + table + " SET SkillReq = 0.01 WHERE SkillReq < 0.01");
}

// Loads the components file and then, only if that succeeded, the racing series and the engine
// contract script. The first failure ends the chain, so true means that all three steps succeeded.
bool GameData::parseComponents() {
    os::pumpWindowMessage();
    logMessage("Parsing Components");
    os::pumpWindowMessage();
    const ModInfo& mod = services_->mod();
    std::string file;
    auto text = readCatalogueFile(mod.overrides[kOverrideComponents], mod.fileNames[kOverrideComponents],
                                  "Components.xml", &file);
    // A file that cannot be read is only logged, whereas one whose content raises an error caught
    // below is also reported through refuseContentFile.
    if (!text) {
        logXmlError("parsecomponents", "the components file cannot be opened");
        return false;
    }
    os::pumpWindowMessage();
    try {
        XmlFile doc;
        content::parse(doc, *text);
        os::pumpWindowMessage();
        // Rows written before a failure stay: the refused new game's save is deleted whole.
        if (!guarded("Exception Occured creating database in parseComponents.\n", [&] { writeCatalogueRows(doc); }))
            return false;
    } catch (const std::exception& e) {
        // The same message goes to the log and to the refusal, and the refusal names the file
        // actually chosen, which may be the mod's own and not Components.xml.
        logXmlError("parsecomponents", e.what());
        refuseContentFile(file, e.what());
        return false;
    }
    os::pumpWindowMessage();
    if (!parseRacingSeries()) return false;
    return parseenginecontractscript();
}

// Stores one vehicle type after applying the popularity options of the new game. The record is a
// copy, so those changes reach the row but not the caller.
void GameData::insertCarType(CarTypeRecord r) {
    // Pointers into the local copy let both options treat the six regional popularities and the
    // general one alike.
    float* pops[] = {&r.NApop, &r.EUpop, &r.SApop, &r.AFpop, &r.ASpop, &r.AUpop, &r.PopularityValue};
    // Random popularity wins over the other option when both are set, and replaces the file's
    // values, which the loader has nevertheless read and checked.
    if (randomVehiclePop) {
        // The result runs from 0.002 to just under 0.072; a draw of 0.5 gives 0.037. Each type
        // takes seven draws in the order of the array, so changing the number or order of types
        // changes what later users of the same generator receive.
        for (float* p : pops) *p = static_cast<float>(0.002 + 0.07 * random_->nextRealBelow(1.0));
    } else if (disableStaticVehiclePop) {
        for (float* p : pops) {
            // Narrows the spread: 0.08 becomes 0.04, 0.01 becomes 0.02, and values from 0.02 to
            // 0.05 stay. A halved value is still above 0.025, so it never needs the lower limit.
            if (*p > 0.05f) *p *= 0.5f;
            else if (*p < 0.02f) *p = 0.02f;
        }
    }
    guarded("adding car type..", [&] {
        // Numbering continues from the highest row present. On an empty table the 0 stands in for
        // the missing maximum, so vehicle types start at 1, while the tables filled above start at
        // 0.
        std::int64_t id = readInt64("SELECT MAX(IndexID) FROM CarTypes", 0) + 1;
        auto f = [](float v) { return floatToString(v); };
        // The column names, the marks and the values below must stay in step: a new column needs
        // an entry in all three, at the same position. This order differs from the one in which
        // the loader fills the record; Cargo, for example, comes before Year here.
        execBound("INSERT INTO CarTypes (IndexID, CarType, Rating_Performance, Rating_Drivability, Rating_Luxury, "
                  "Rating_Safety, Rating_Fuel, Rating_Power, Rating_Cargo, Rating_Dependability, Weight, Size, "
                  "PopularityValue, Available, WealthIndex, AgeIndex, About, Picture, Cargo, Year, Death, NApop, EUpop, "
                  "SApop, AFpop, ASpop, AUpop, MilitaryFleet, CivilFleet, Civil, SelectedableIndex) VALUES "
                  "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                  {std::to_string(id), content::mapped(r.CarType), f(r.Rating_Performance), f(r.Rating_Drivability),
                   f(r.Rating_Luxury), f(r.Rating_Safety), f(r.Rating_Fuel), f(r.Rating_Power), f(r.Rating_Cargo),
                   f(r.Rating_Dependability), f(r.Weight), f(r.Size), f(r.PopularityValue), boolToString(r.Available),
                   std::to_string(r.WealthIndex), std::to_string(r.AgeIndex), content::mapped(r.About),
                   content::mapped(r.Picture), f(r.Cargo), std::to_string(r.Year), std::to_string(r.Death),
                   f(r.NApop), f(r.EUpop), f(r.SApop), f(r.AFpop), f(r.ASpop), f(r.AUpop),
                   std::to_string(r.MilitaryFleet), std::to_string(r.CivilFleet), std::to_string(r.Civil),
                   std::to_string(r.SelectedableIndex)});
    });
}

