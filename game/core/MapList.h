#pragma once
// The installed maps (one MapFileForGame.xml per folder under ./media/Maps) and the
// active mod's ModFile.xml. Both come from outside (map and mod authors), so a
// malformed file is logged and skipped, never fatal.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/MapInfo.h"
#include "core/ModInfo.h"

// The word ids of the default and filler region names.
std::vector<int> regionWordIds();

// Reads every map folder under mapsFolder into maps (keyed by MapName, first wins).
// word gives the default and filler region names.
void loadMapList(const std::string& mapsFolder, const std::function<std::string(int)>& word,
                 std::map<std::string, MapInfo>& maps);

// What reading ModFile.xml decided about the mod.
struct ModFileResult {
    bool active = true;
    // Archive and folder locations for the "Mod" resource group, in order.
    std::vector<std::pair<std::string, std::string>> locations;  // (path, type)
};

// Reads modFolder/ModFile.xml into mod. A missing or rootless file or a wrong version
// switches the mod off; file names that would leave the mod folder are refused.
ModFileResult loadModFile(const std::string& modFolder, ModInfo& mod);
