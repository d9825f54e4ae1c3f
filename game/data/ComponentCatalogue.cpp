// The component catalogue services the save's set-up and upgrade call.
// Minimal form until the component catalogue subsystem lands: every component, body
// model, accessory and vehicle type of the components file gets its row with the
// shared columns (names, years, pictures, skill and popularity); the per-component
// rating columns, the racing series and the contract customers come with it.
#include <stdexcept>

#include "app/Log.h"
#include "data/GameData.h"
#include "data/XmlDocument.h"
#include "os/Portability.h"

namespace {

using Node = XmlDocument::Node;

// Ties one kind of element in a section of the components file to the table that receives its
// rows. Table names cannot be bound as SQL parameters, so they are joined into the statements from
// this constant list.
struct Target {
    const char* section;
    const char* element;
    const char* table;
    bool component;  // numbered by the shared counter, with skill and popularity
};

// The order fixes the IndexID of the components, because one counter runs through the entries
// marked true. With three chassis and two suspensions, the chassis get 0 to 2 and the suspensions
// 3 and 4. Moving or inserting an entry renumbers the components after it.
const Target kTargets[] = {
    {"ChassisComponents", "chassis", "ChassisFrameComponents", true},
    {"SuspensionComponents", "suspension", "SuspensionComponents", true},
    {"DrivetrainComponents", "drivetrain", "DrivetrainComponents", true},
    {"EngineComponents", "layout", "LayoutComponents", true},
    {"EngineComponents", "cylinder", "CylinderComponents", true},
    {"EngineComponents", "fuel", "FuelComponents", true},
    {"EngineComponents", "valve", "ValveComponents", true},
    {"EngineComponents", "induction", "InductionComponents", true},
    {"GearboxComponents", "gearbox", "GearboxComponents", true},
    {"GearboxComponents", "gears", "GearsComponents", true},
    {"GearboxComponents", "addons", "AddonsComponents", true},
    {"CarModels", "car", "CarModels", false},
    {"AccessoriesModels", "access", "AccessoryModels", false},
};

// "|" in content texts stands for an apostrophe.
std::string mapped(std::string text) {
    // For example, "Driver|s" becomes "Driver's".
    for (char& c : text)
        if (c == '|') c = '\'';
    return text;
}

// The fallback stands in for a missing attribute only: one that is present but empty gives an
// empty string. The null check matters because a std::string must not be built from a null
// pointer.
std::string attrOr(Node* node, const char* name, const char* fallback) {
    const char* v = XmlDocument::attr(node, name);
    return v ? v : fallback;
}

}  // namespace

// Fills the component, model and car type tables from one file, then lowers the skill needed for
// older components. Returns false when the file cannot be opened or an exception reaches the
// handler below, and otherwise what guarded reports for the database work.
bool GameData::parseComponents() {
    os::pumpWindowMessage();
    logMessage("Parsing Components");
    ModInfo& mod = services_->mod();
    // The mod's file is read only when the mod is active and also replaces the components; an
    // active mod without that override still gets the general file.
    bool fromMod = mod.active && mod.uses(kOverrideComponents);
    auto text = services_->readResource(fromMod ? "Mod" : "General", fromMod ? mod.fileNames[kOverrideComponents] : "Components.xml");
    if (!text) {
        logXmlError("parsecomponents", "the components file cannot be opened");
        return false;
    }
    // Drops a UTF-8 byte order mark so that the parser starts at the markup. compare copes with a
    // text shorter than three bytes.
    if (text->compare(0, 3, "\xEF\xBB\xBF") == 0) text->erase(0, 3);
    // The flag attribute tells how the value is meant. With the flag at 1 a value of "2916" is a
    // text id and is looked up; otherwise the value is the text itself. The apostrophe mapping
    // applies to both.
    auto word = [&](Node* n, const char* attribute, const char* flag) {
        std::string value = attrOr(n, attribute, "");
        if (std::atoi(attrOr(n, flag, "0").c_str()) == 1) return mapped(services_->getWord(std::atoi(value.c_str())));
        return mapped(value);
    };
    try {
        XmlDocument doc(*text);
        Node* root = doc.root("Components");
        if (!root) throw std::runtime_error("no Components root");
        return guarded("creating database in parseComponents", [&] {
            int counter = 0;
            for (const auto& t : kTargets) {
                // Tables that are not components are numbered from 0 each, apart from the shared
                // counter.
                int own = 0;
                Node* section = XmlDocument::child(root, t.section);
                for (Node* n = XmlDocument::child(section, t.element); n; n = XmlDocument::next(n)) {
                    // A span from 1000 to 3000 puts the component in date for any start year
                    // between them. The option leaves car and accessory models alone.
                    std::string year = disableTechYears && t.component ? "1000" : attrOr(n, "year", "0");
                    std::string death = disableTechYears && t.component ? "3000" : attrOr(n, "death", "0");
                    // The counterpart for car and accessory models. The comma keeps both
                    // assignments under the one condition.
                    if (enableAllVehicleModels && !t.component) year = "1000", death = "3000";
                    // Values and column names are built side by side and must stay in the same
                    // order and number. Slot 3 holds the model here and is overwritten with the
                    // picture for components.
                    std::vector<std::string> values = {std::to_string(t.component ? counter++ : own++), year, death,
                                                       attrOr(n, "model", "")};
                    std::string columns = "IndexID, Year, Death";
                    if (t.component) {
                        columns += ", Picture, Type, Name, About, PopularityValues, SelectableIndex";
                        values[3] = attrOr(n, "picture", "");
                        values.insert(values.end(), {mapped(attrOr(n, "type", "")), word(n, "name", "localName"),
                                                     word(n, "about", "localDesc"), attrOr(n, "popindex", "0"),
                                                     attrOr(n, "selectionIndex", "0")});
                        // The add-ons table is filled without SkillReq, which is why both skill
                        // updates below pass it over.
                        if (std::string(t.table) != "AddonsComponents") {
                            columns += ", SkillReq";
                            values.push_back(attrOr(n, "skill", "0"));
                        }
                    } else {
                        columns += ", Model, Name, Type";
                        values.insert(values.end(), {mapped(attrOr(n, "name", "")), word(n, "type", "localDesc")});
                    }
                    std::string marks;
                    // One "?" for each value: a car model has six values, a component nine, or ten
                    // with its skill.
                    for (size_t i = 0; i < values.size(); ++i) marks += i ? ", ?" : "?";
                    execBound(std::string("INSERT INTO ") + t.table + " (" + columns + ") VALUES (" + marks + ")",
                              values);
                    // Called after each row so that the window keeps handling its messages during
                    // the long load.
                    os::pumpWindowMessage();
                }
            }
            std::int64_t typeIndex = 0;
            // Car types are numbered from 0 in file order, separately from the tables above.
            for (Node* n = XmlDocument::child(XmlDocument::child(root, "NewCarType"), "car"); n; n = XmlDocument::next(n)) {
                std::string type = attrOr(n, "type", "");
                if (std::atoi(attrOr(n, "localName", "0").c_str()) == 1) type = services_->getWord(std::atoi(type.c_str()));
                // Available is reduced to 1 or 0, whatever non-zero number the file gives. Weight
                // and size fall back to 1 when absent, while the other numbers fall back to 0.
                execBound("INSERT INTO CarTypes (IndexID, CarType, PopularityValue, Available, WealthIndex, AgeIndex, "
                          "Year, Death, NApop, EUpop, SApop, AFpop, ASpop, AUpop, Weight, Size, SelectedableIndex) "
                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                          {std::to_string(typeIndex++), mapped(type), attrOr(n, "pop", "0"),
                           std::atoi(attrOr(n, "aval", "0").c_str()) != 0 ? "1" : "0", attrOr(n, "wealth", "0"),
                           attrOr(n, "age", "0"), attrOr(n, "year", "0"), attrOr(n, "death", "0"),
                           attrOr(n, "popNA", "0"), attrOr(n, "popEU", "0"), attrOr(n, "popSA", "0"),
                           attrOr(n, "popAF", "0"), attrOr(n, "popAS", "0"), attrOr(n, "popAU", "0"),
                           attrOr(n, "weight", "1"), attrOr(n, "size", "1"), attrOr(n, "selectionIndex", "0")});
            }
            std::string y = std::to_string(getCurrentYear(true));
            // Lowers the skill by 0.06 for each month, 0.72 a year, since the component appeared.
            // One from 1900 that needs 5 needs 5 - 0.72 * 5 = 1.4 in 1905. Components not yet out
            // or already gone keep their value.
            for (const auto& t : kTargets) {
                if (!t.component || std::string(t.table) == "AddonsComponents") continue;
                statement_->SqlStatement(std::string("UPDATE ") + t.table + " SET SkillReq = SkillReq - 0.06 * 12 * (" +
                                         y + " - Year) WHERE Year < " + y + " AND Death > " + y);
            }
            // Runs after the reduction, which can take a value below zero. It covers all rows of
            // these tables, so a component without a skill attribute ends at 0.01 too.
            for (const auto& t : kTargets) {
                if (!t.component || std::string(t.table) == "AddonsComponents") continue;
                statement_->SqlStatement(std::string("UPDATE ") + t.table + " SET SkillReq = 0.01 WHERE SkillReq < 0.01");
            }
        });
    } catch (const std::exception& e) {
        logXmlError("parsecomponents", e.what());
        return false;
    }
}

// Minimal form until the component catalogue subsystem lands: names stay as saved.
void GameData::updateComponentsLocalNames() { logMessage("Updating Components Names"); }

// Minimal form until the component catalogue subsystem lands: no review texts yet.
bool GameData::parseReviews() { return true; }

// Joins two random syllables. Mode 1 gives a bare name checked against the company names; other
// modes add a number and return at once without touching the database.
std::string GameData::generateRandomName(int mode) {
    static const char* const kSyllables[] = {"Ar", "Bel", "Cor", "Dan", "Ev", "Fal", "Gor", "Hal", "Ir", "Jor",
                                             "Kel", "Lor", "Mar", "Nor", "Or", "Pel", "Quin", "Ros", "Sal", "Tor"};
    std::string name;
    // The limit ends the search when names keep colliding. After 50 taken names the last one is
    // returned even though it is in use.
    for (int attempt = 0; attempt < 50; ++attempt) {
        // 19 is the last index of the twenty syllables, so it has to follow when the list changes
        // length.
        name = std::string(kSyllables[random_->nextIntUpTo(19)]) + kSyllables[random_->nextIntUpTo(19)];
        if (mode != 1) return name + " " + std::to_string(random_->nextIntUpTo(899) + 100);
        // Starts at 0 on each try, so a query that gives no row counts the name as free.
        std::int64_t taken = 0;
        guarded("generateRandomName", [&] {
            statement_->Prepare("SELECT COUNT(*) FROM CompanyList WHERE COMPANY_NAME = ?");
            statement_->BindString(1, name);
            if (statement_->FetchRow()) taken = statement_->GetColumnInt64(0);
            statement_->FreeQuery();
        });
        if (taken == 0) break;
    }
    return name;
}
