#pragma once
// The stand-alone designer's own catalogue, read from the components file because it
// runs without a save database: body models by vehicle type, accessories and decals by
// section, and the vehicle types in file order.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace body {

struct CatalogueBodyModel {
    std::string model;        // the mesh file
    std::string displayName;  // year, a blank, name
};

struct CatalogueAccessory {
    std::string model;  // mesh file; for a decal its material
    std::string displayName;
    std::string image;
    int width = 0, height = 0;  // decal size; 0, 0 without a width attribute
    bool autoMirror = false, autoPaint = false;
};

struct BodyCatalogue {
    // Multimaps keep the file's order within a key.
    std::multimap<std::string, CatalogueBodyModel> bodyModels;
    std::multimap<std::string, CatalogueAccessory> accessories;
    std::vector<std::string> vehicleTypes;

    // The first body model (over all types) of a display name, or null.
    const CatalogueBodyModel* bodyModel(const std::string& displayName) const;
    // The first, or with last the last, accessory of a display name, or null.
    const CatalogueAccessory* accessory(const std::string& displayName, bool last = false) const;
};

// Reads the catalogue from the components file's text. word gives the localised text
// of a word id (for keys with localDesc 1 and types with localName 1). An element that
// lacks an attribute the catalogue needs is skipped with a log line; a text that does
// not parse gives an empty catalogue and is logged. False when the text did not parse.
bool readBodyCatalogue(const std::string& componentsText, const std::function<std::string(int)>& word,
                       BodyCatalogue& out);

}  // namespace body
