#pragma once
// The installed maps (one MapFileForGame.xml per folder under ./media/Maps) and the
// active mod's ModFile.xml. Both come from outside (map and mod authors), so a
// malformed file is logged and skipped, never fatal.
#include <functional>
#include <map>
#include <string>
#include <vector>

// One year's map appearance.
struct MapChange {
    int year = 0;
    std::string cityTexture, branchTexture, factoryTexture, blendTexture, text;
    bool turnBasedChange = false, regionalMap = false, individualTextures = false,
         blendBranchAndFactory = false;
    float tlLat = 0, tlLong = 0, trLat = 0, trLong = 0, blLat = 0, blLong = 0, brLat = 0, brLong = 0;
};

// One rival start option of a map.
struct AIStartOption {
    int number = 0;
    std::string file;
    std::string text;
};

struct MapInfo {
    std::string MapName, MapDesc, Version, MapPicture, AuthorName, AuthorLink;
    int MapType = 0;
    std::string MapArt, Scripts, CityArt, FlagArt, NewsArt, AILogos;
    std::map<int, MapChange> MapChanges;
    std::map<int, std::string> CityScriptChanges;
    std::map<std::string, AIStartOption> AIStartingOptions;
    bool EnableEdgeWarp = false;
    bool SupportLDTextures = false;
    std::vector<std::string> RegionNames;
    float BranchDealerAdjust = 1.0f;
    float FactorySizeAdjust = 1.0f;
};

struct ModAIFile {
    std::string FileName, Map;
    int AINumber = 0;
    std::string text;
};
struct ModCityFile {
    std::string FileName, Map;
    int Year = 0;
};
struct ModTurnEventsFile {
    std::string FileName, Map;
};

// The thirteen content overrides a mod may make, in file order.
enum ModOverride {
    kOverrideNameList, kOverrideNewspaper, kOverrideReviews, kOverrideComponents,
    kOverrideComponentsPop, kOverrideRacingSeries, kOverrideContractInfo, kOverrideMusic,
    kOverridePlayerLogos, kOverridePremades, kOverrideArtworkComponents,
    kOverrideArtworkVehicles, kOverrideArtworkMisc, kOverrideCount
};

struct ModInfo {
    bool overrides[kOverrideCount] = {};
    std::string fileNames[kOverrideCount];
    std::string modName = "Default";
    std::vector<std::string> supportedMaps;
    std::vector<ModAIFile> aiFiles;
    std::vector<ModCityFile> cityFiles;
    std::vector<ModTurnEventsFile> turnEventsFiles;
    // Filled when a map is chosen (new game or loaded save).
    bool chosenMapHasAI = false, chosenMapHasCities = false, chosenMapHasTurnEvents = false;
    std::string chosenTurnEventsFile;
    std::vector<ModCityFile> chosenCityFiles;
    std::vector<ModAIFile> chosenAIFiles;
    std::string musicFolder;

    // True when the override is on and names a file.
    bool uses(ModOverride o) const { return overrides[o] && !fileNames[o].empty(); }
};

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
