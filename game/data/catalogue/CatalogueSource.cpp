/*
 * An empty mod file name falls back to the game's file, and text shorter than three bytes stays
 * untouched.
 */
#include "data/catalogue/CatalogueSource.h"

CatalogueSource catalogueSource(bool modActive, bool modReplaces, const std::string& modFile, const std::string& name) {
    if (modActive && modReplaces && !modFile.empty()) return {"Mod", modFile};
    return {"General", name};
}

void dropByteOrderMark(std::string& text) {
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
}
