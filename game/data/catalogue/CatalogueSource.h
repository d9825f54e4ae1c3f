#pragma once
// Where a catalogue content file (components, reviews, names, ...) is read from: the
// active mod's replacement when the mod names one, else the game's own file. The game's
// catalogue and the stand-alone body designer read through this one choice.
#include <string>

struct CatalogueSource {
    std::string group;  // resource group: "Mod" or "General"
    std::string file;
};

// The source of the file `name`; modReplaces and modFile are the active mod's entry for it.
CatalogueSource catalogueSource(bool modActive, bool modReplaces, const std::string& modFile, const std::string& name);

// Removes a leading UTF-8 byte-order mark.
void dropByteOrderMark(std::string& text);
