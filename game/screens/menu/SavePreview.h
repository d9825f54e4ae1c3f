#pragma once
// What the load window shows of a save before it is loaded, read by the game data without
// changing the file.
#include <string>
#include <vector>

class GameData;

struct SavePreview {
    bool ok = false;
    std::string companyName;
    std::vector<std::string> lines;  // headquarters, date, start year, map, difficulty, cash, options
    int version = 0;                 // 0 when the save has none
    std::string modName;             // "" when missing
    std::string language;            // "" when missing
};

// Reads the preview of a save file ("name.db" in the save folder); ok is false when it is not a save.
SavePreview previewSaveGame(GameData& data, const std::string& fileName);
