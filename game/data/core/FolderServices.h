#pragma once
// GameServices over plain folders, for tests, benchmarks and tools that run without
// the engine: resource groups are folders (an archive named by the map is read as a
// folder of that name), texts come from a table, settings are plain members.
#include <map>
#include <string>
#include <vector>

#include "data/core/GameServices.h"

class FolderServices : public GameServices {
public:
    // mediaFolder holds "Maps/<map>/..." and "Newspaper/Newspaper.zip/"; userFolder is
    // the user-data folder (with a trailing "/").
    FolderServices(std::string mediaFolder, std::string userFolder);

    // Adds a folder to the "General" (or "Mod") group.
    void addGroupFolder(const std::string& group, const std::string& folder);
    // Installs a map; the returned record may be changed until a game starts.
    MapInfo& addMap(const MapInfo& map);

    std::map<int, std::string> words;
    std::string language = "English";
    ModInfo modInfo;
    bool tutorials = false;
    int step = -1;
    int autoSave = 3;
    bool lockSeasonsOn = false;
    bool ldTextures = false;
    bool textIds = false;
    std::string saveName;
    int windowWidth = 1280;
    bool smallReports = false;
    int sidePanelChanges = 0;
    int groupRebuilds = 0;
    std::vector<std::string> nouns;
    std::vector<NewsArticle> articles;
    std::string cache;  // the cache folder; empty: the working folder
    UnitSettings units;  // the player's unit choices

    std::string getWord(int id, bool escape = false) override;
    std::string currentLanguage() override { return language; }
    ModInfo& mod() override { return modInfo; }
    const MapInfo* findMap(const std::string& mapName) override;
    const MapInfo* selectedMap() override { return selected_; }
    void selectMap(const MapInfo* map) override { selected_ = map; }
    bool tutorialsEnabled() override { return tutorials; }
    int autoSaveSetting() override { return autoSave; }
    bool lockSeasons() override { return lockSeasonsOn; }
    int tutorialStep() override { return step; }
    void setTutorialStep(int s) override { step = s; }
    bool ldTexturesEnabled() override { return ldTextures; }
    bool textIdDisplay() override { return textIds; }
    void setTextIdDisplay(bool on) override { textIds = on; }
    void setCurrentSaveName(const std::string& name) override { saveName = name; }
    int renderWindowWidth() override { return windowWidth; }
    bool smallReportBrowser() override { return smallReports; }
    UnitSettings playerUnits() override { return units; }
    void notifySidePanelChanged() override { ++sidePanelChanges; }
    void rebuildMapResourceGroups(const MapInfo& map) override;
    std::vector<std::string> newspaperFileNames() override;
    std::optional<std::string> readResource(const std::string& group, const std::string& name) override;
    std::string userFolder() override { return userFolder_; }
    std::string cacheFolder() override { return cache; }
    const std::vector<std::string>& nounList() override { return nouns; }
    const std::vector<NewsArticle>& newsArticles() override { return articles; }

private:
    std::string mediaFolder_, userFolder_;
    std::map<std::string, std::vector<std::string>> groups_;
    std::map<std::string, MapInfo> maps_;
    const MapInfo* selected_ = nullptr;
};
