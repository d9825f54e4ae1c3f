#pragma once
// The active mod as the framework reads it from ModFile.xml and the game data consults
// it: its name, the content files it replaces, and its per-map rival, city and turn
// event files with the selection made for the chosen map.
#include <map>
#include <string>
#include <vector>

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
    bool active = false;  // a mod other than "Default" is in use
    std::string modName = "Default";
    bool overrides[kOverrideCount] = {};
    std::string fileNames[kOverrideCount];
    std::vector<std::string> supportedMaps;
    std::vector<ModAIFile> aiFiles;
    std::vector<ModCityFile> cityFiles;
    std::vector<ModTurnEventsFile> turnEventsFiles;
    std::string musicFolder;

    // Filled for the chosen map by the new-game set-up and by loading a save.
    bool chosenMapHasAIFiles = false;
    bool chosenMapHasCityFiles = false;
    bool chosenMapHasTurnEvents = false;
    std::map<std::string, ModAIFile> chosenMapAIFiles;  // "AINumber FileName" -> entry
    std::map<int, std::string> chosenMapCityFiles;      // year -> file
    std::string chosenMapTurnEventsFile;

    // True when the override is on and names a file.
    bool uses(ModOverride o) const { return overrides[o] && !fileNames[o].empty(); }
    // Takes the chosen map's entries from the lists above (clearing the last choice).
    void chooseMap(const std::string& mapName);
};
