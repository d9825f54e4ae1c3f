// Loading the contract customer script into a new save: engine, vehicle, chassis and
// gearbox customers, numbered from 1 across the four kinds, with their modifiers and
// the limits on fuels, layouts, cylinders, vehicle types, gearbox types and gears.
#include <cstdint>
#include <stdexcept>

#include "base/Log.h"
#include "data/core/ContentText.h"
#include "data/core/GameData.h"
#include "os/Portability.h"
#include "base/TextConversion.h"

namespace {

// Where a value stands, for messages: the attribute of the customer's element.
std::string where(XmlNode* n, const char* name) {
    return content::attributeOf(n, name) + " of \"" + xml::attr(n, "for") + "\"";
}
// Modifiers are kept as 32-bit reals and stored with six decimals; only a number the save
// could not be loaded with refuses the file.
std::string realText(XmlNode* n, const char* name, const std::string& text) {
    return floatToString(static_cast<float>(content::numberASaveKeeps(text, where(n, name))));
}
std::string real(XmlNode* n, const char* name) { return realText(n, name, content::required(n, name)); }
std::string realOr1(XmlNode* n, const char* name) { return realText(n, name, content::optional(n, name, "1")); }
// A whole number of a customer, as the 32-bit integer its record holds.
std::string integer(XmlNode* n, const char* name) {
    return std::to_string(content::leadingWholeWithin(content::required(n, name), INT32_MIN, INT32_MAX, where(n, name)));
}

// The number of characters of a UTF-8 text (a localised word may be any script's).
std::size_t characters(const std::string& text) {
    std::size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

// Splits at "/", keeping a part in double quotes whole (without its quotes); empty items dropped.
std::vector<std::string> splitQuoted(const std::string& text) {
    std::vector<std::string> items;
    std::string item;
    bool quoted = false;
    for (char c : text) {
        if (c == '"') quoted = !quoted;
        else if (c == '/' && !quoted) {
            if (!item.empty()) items.push_back(item);
            item.clear();
        } else {
            item += c;
        }
    }
    if (!item.empty()) items.push_back(item);
    return items;
}

}  // namespace

bool GameData::parseenginecontractscript() {
    os::pumpWindowMessage();
    logMessage("Parsing Engine Contracts");
    const ModInfo& mod = services_->mod();
    std::string file;
    auto text = readCatalogueFile(mod.overrides[kOverrideContractInfo], mod.fileNames[kOverrideContractInfo],
                                  "EngineContracts.xml", &file);
    if (!text) {
        logXmlError("parseenginecontractscript", "the contract customer script cannot be opened");
        return false;
    }
    os::pumpWindowMessage();
    auto word = [&](int id) { return services_->getWord(id); };
    // A limit text: its items' words each followed by "/", then "-2" (engine limits).
    auto engineLimit = [&](XmlNode* n, const char* limit, const char* localize) {
        std::string value = content::required(n, limit);
        if (content::intOf(content::optional(n, localize, "0")) == 0 || content::intOf(value) < 1) return value;
        std::string out;
        for (const auto& item : content::splitSlashes(value)) out += word(content::intOf(item)) + "/";
        return out + "-2";
    };
    // One localised text of the limit's value, for values of 1 and more.
    auto singleLimit = [&](XmlNode* n, const char* limit, const char* localize) {
        std::string value = content::required(n, limit);
        if (content::intOf(content::optional(n, localize, "0")) == 0 || content::intOf(value) < 1) return value;
        return word(content::intOf(value));
    };
    // A list of words joined by "/", for values of 0 and more; a result of 3 or more
    // characters loses its last one (the trailing slash).
    auto typeList = [&](XmlNode* n, const char* limit, const char* localize) {
        std::string value = content::required(n, limit);
        if (content::intOf(content::optional(n, localize, "0")) == 0 || content::intOf(value) < 0) return value;
        std::string out;
        for (const auto& item : splitQuoted(value)) out += word(content::intOf(item)) + "/";
        if (characters(out) >= 3) out.pop_back();
        return out;
    };
    try {
        XmlFile doc;
        content::parse(doc, *text);
        os::pumpWindowMessage();
        XmlNode* root = doc.root("ContractingEngines");
        if (!root) throw std::runtime_error("the contract customer script has no \"ContractingEngines\" root element");
        // Rows written before a failure stay: the refused new game's save is deleted whole.
        return guarded("creating database in parseenginecontractscript", [&] {
            int counter = 0;
            for (const char* kind : {"engine", "car", "chassis", "gearbox"}) {
                for (XmlNode* n = xml::child(root, kind); n; n = xml::next(n)) {
                    os::pumpWindowMessage();
                    std::string name = content::required(n, "for");
                    if (content::intOf(content::optional(n, "localName", "0")) != 0) name = word(content::intOf(name));
                    std::vector<std::pair<std::string, std::string>> row = {
                        {"IndexID", std::to_string(++counter)},
                        {"Catagory", ""},
                        {"Name", content::mapped(name)},
                        {"IsProject", "1"},
                        {"Type", integer(n, "type")},
                        {"IsMilitary", integer(n, "military")},
                        {"Birth", integer(n, "birth")},
                        {"Death", integer(n, "death")},
                        {"WeightMOD", real(n, "weightModifier")}};
                    std::string k = kind;
                    if (k == "engine") {
                        row[1].second = "Engine";
                        row.insert(row.end(), {{"FuelMOD", real(n, "fuelModifier")},
                                               {"HPMOD", real(n, "hpModifier")},
                                               {"WidthMOD", real(n, "widthModifier")},
                                               {"LengthMOD", real(n, "lengthModifier")},
                                               {"TorqueMOD", real(n, "minTorqueModifier")},
                                               {"fuelTypeLimit", engineLimit(n, "fuelLimit", "localizeFuel")},
                                               {"layoutTypeLimit", engineLimit(n, "layoutLimit", "localizeLayout")},
                                               {"cylinderTypeLimit", engineLimit(n, "cylinderLimit", "localizeCylinder")},
                                               {"EngineSize", real(n, "ccModifier")}});
                    } else if (k == "car") {
                        row[1].second = "Car";
                        row.insert(row.end(), {{"FuelMOD", real(n, "fuelModifier")},
                                               {"HPMOD", real(n, "hpModifier")},
                                               {"cargoSpecModifier", real(n, "cargoSpecModifier")},
                                               {"latgModifier", real(n, "latgModifier")},
                                               {"TorqueMOD", real(n, "minTorqueModifier")},
                                               {"topSpeedModifier", real(n, "topSpeedModifier")},
                                               {"fuelTypeLimit", singleLimit(n, "fuelLimit", "localizeFuel")},
                                               {"vehicleTypeLimit", typeList(n, "vehicleTypeLimit", "localizeType")},
                                               {"EngineSize", real(n, "ccModifier")}});
                    } else if (k == "chassis") {
                        row[1].second = "Chassis";
                        row.insert(row.end(), {{"chassisMinLengthMOD", real(n, "minLengthModifier")},
                                               {"chassisMaxLengthMOD", real(n, "maxLengthModifier")},
                                               {"chassisMinWidthMOD", real(n, "minWidthModifier")},
                                               {"chassisMaxWidthMOD", real(n, "maxWidthModifier")}});
                    } else {
                        row[1].second = "Gearbox";
                        row.insert(row.end(), {{"gearboxTypeLimit", singleLimit(n, "typeLimit", "localizeType")},
                                               {"gearboxGearsLimit", typeList(n, "gearLimit", "localizeGear")}});
                    }
                    row.insert(row.end(), {{"UnitNumber", realOr1(n, "unitNumbers")}, {"UnitPrice", realOr1(n, "unitPrice")}});
                    std::string columns, marks;
                    std::vector<std::string> values;
                    for (auto& [column, value] : row) {
                        columns += (columns.empty() ? "" : ", ") + column;
                        marks += marks.empty() ? "?" : ", ?";
                        values.push_back(content::mapped(value));
                    }
                    execBound("INSERT INTO ContractCustomers (" + columns + ") VALUES (" + marks + ")", values);
                }
            }
        });
    } catch (const std::exception& e) {
        logXmlError("parseenginecontractscript", e.what());
        refuseContentFile(file, e.what());
        return false;
    }
}
