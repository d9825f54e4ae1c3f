/*
 * Parses the components text into a BodyCatalogue and looks entries up by display name.
 * readBodyCatalogue empties the result first, then reads body models, accessories and vehicle
 * types in turn. Each element passes hasAll before its attributes are used, and keyOf gives the
 * key it is filed under. Display names are built here as year, blank, name, so lookups must use
 * that same form.
 */
#include "screens/bodydesign/BodyCatalogue.h"

#include "base/Log.h"
#include "base/XmlFile.h"

namespace body {

// The pointer leads into the multimap, so it must not be kept once the catalogue is refilled.
const CatalogueBodyModel* BodyCatalogue::bodyModel(const std::string& displayName) const {
    for (const auto& [type, m] : bodyModels)
        if (m.displayName == displayName) return &m;
    return nullptr;
}

// The walk goes by section key and then by file order within a key, so first and last are not
// positions in the file as a whole.
const CatalogueAccessory* BodyCatalogue::accessory(const std::string& displayName, bool last) const {
    const CatalogueAccessory* found = nullptr;
    for (const auto& [section, a] : accessories)
        if (a.displayName == displayName) {
            found = &a;
            if (!last) break;
        }
    return found;
}

namespace {

// Every attribute an element must carry; a missing one skips the element.
bool hasAll(const XmlNode* node, std::initializer_list<const char*> names, const char* element) {
    for (const char* name : names)
        if (!xml::has(node, name)) {
            logMessage(std::string("The components file's ") + element + " \"" + xml::attr(node, "name") +
                       "\" lacks its attribute " + name + " and is left out");
            return false;
        }
    return true;
}

// The key of an entry: the localised word of its type number, or the type text.
std::string keyOf(const XmlNode* node, const char* flag, const std::function<std::string(int)>& word) {
    // The type is read as a number only when the flag attribute is 1; otherwise its text is the
    // key and word is not called.
    const std::string type = xml::attr(node, "type");
    return xml::toInt(xml::attr(node, flag)) == 1 ? word(xml::toInt(type)) : type;
}

}  // namespace

bool readBodyCatalogue(const std::string& text, const std::function<std::string(int)>& word, BodyCatalogue& out) {
    // Cleared before parsing, so a text that fails leaves no entries from an earlier read.
    out = BodyCatalogue();
    XmlFile file;
    std::string error;
    if (!file.parse(text, error)) {
        logMessage("RapidXML Error, Stand Alone guiCreate Exception ERROR: " + error);
        return false;
    }
    const XmlNode* root = file.root("Components");
    for (XmlNode* car = xml::child(xml::child(root, "CarModels"), "car"); car; car = xml::next(car)) {
        if (!hasAll(car, {"name", "year", "model", "localDesc", "type"}, "car")) continue;
        out.bodyModels.emplace(keyOf(car, "localDesc", word),
                               CatalogueBodyModel{xml::attr(car, "model"),
                                                  xml::attr(car, "year") + " " + xml::attr(car, "name")});
    }
    for (XmlNode* a = xml::child(xml::child(root, "AccessoriesModels"), "access"); a; a = xml::next(a)) {
        if (!hasAll(a, {"name", "year", "model", "image", "autoMirror", "autoPaint", "localDesc", "type"}, "access"))
            continue;
        // Width is optional, but one without a height would leave half a size, so such an element
        // is skipped.
        if (xml::has(a, "width") && !hasAll(a, {"height"}, "access")) continue;
        CatalogueAccessory entry;
        entry.model = xml::attr(a, "model");
        entry.displayName = xml::attr(a, "year") + " " + xml::attr(a, "name");
        entry.image = xml::attr(a, "image");
        if (xml::has(a, "width")) {
            entry.width = xml::toInt(xml::attr(a, "width"));
            entry.height = xml::toInt(xml::attr(a, "height"));
        }
        entry.autoMirror = xml::toInt(xml::attr(a, "autoMirror")) != 0;
        entry.autoPaint = xml::toInt(xml::attr(a, "autoPaint")) != 0;
        out.accessories.emplace(keyOf(a, "localDesc", word), entry);
    }
    for (XmlNode* type = xml::child(xml::child(root, "NewCarType"), "car"); type; type = xml::next(type)) {
        if (!hasAll(type, {"localName", "type"}, "vehicle type")) continue;
        // A vector and not a map: the types keep their file order, and duplicates stay.
        out.vehicleTypes.push_back(keyOf(type, "localName", word));
    }
    return true;
}

}  // namespace body
