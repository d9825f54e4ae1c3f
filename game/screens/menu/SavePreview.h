#pragma once
// What the load window shows of a save before it is loaded. Least form until the
// game data provides its preview: the save file is opened read-only, so previewing
// never changes it.
#include <string>
#include <vector>

struct SavePreview {
    bool ok = false;
    std::string companyName;
    std::vector<std::string> lines;  // date, funds, map
    int version = 0;                 // 0 when the save has none
    std::string modName;             // "" when missing
    std::string language;            // "" when missing
};

// Reads the preview of the save file at path; ok is false when it is not a save.
SavePreview previewSaveGame(const std::string& path);
