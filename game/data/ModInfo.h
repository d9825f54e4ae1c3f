#pragma once
// The active mod's description as the game data uses it: its name, whether it is
// active, which content files it replaces, and its per-map rival, city and turn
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

struct ModInfo {
    bool active = false;              // a mod other than "Default" is in use
    std::string ModName = "Default";
    bool componentsOverride = false;  // the mod replaces the components file
    std::string componentsFile;
    bool contractsOverride = false;   // the mod replaces the contract customer script
    std::string contractsFile;
    bool reviewsOverride = false;     // the mod replaces the reviews file
    std::string reviewsFile;
    std::vector<std::string> supportedMaps;
    std::vector<ModAIFile> aiFiles;
    std::vector<ModCityFile> cityFiles;
    std::vector<ModTurnEventsFile> turnEventFiles;

    // Filled for the chosen map by the new-game set-up and by loading a save.
    bool chosenMapHasAIFiles = false;
    bool chosenMapHasCityFiles = false;
    bool chosenMapHasTurnEvents = false;
    std::map<std::string, ModAIFile> chosenMapAIFiles;  // "AINumber FileName" -> entry
    std::map<int, std::string> chosenMapCityFiles;      // year -> file
    std::string chosenMapTurnEventsFile;

    // Files the chosen map's selection from the lists above (clears it first).
    void chooseMap(const std::string& mapName);
};
