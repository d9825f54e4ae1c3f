#pragma once
// What the game data needs of the framework, over the framework object and the
// engine's resource groups ("General", "Mod", "MapFiles", "Newspaper").
#include "data/core/GameServices.h"

class OF;

class FrameworkGameServices : public GameServices {
public:
    explicit FrameworkGameServices(OF& framework) : of_(framework) {}

    std::string getWord(int id, bool escape = false) override;
    const std::vector<PredesignedCar>& predesignedCars() override;
    const std::vector<NewsArticle>& newsArticles() override;
    const std::vector<std::string>& nounList() override;
    UnitSettings playerUnits() override;
    std::string currentLanguage() override;
    ModInfo& mod() override;
    const MapInfo* findMap(const std::string& mapName) override;
    const MapInfo* selectedMap() override;
    void selectMap(const MapInfo* map) override;
    bool tutorialsEnabled() override;
    int tutorialStep() override;
    void setTutorialStep(int step) override;
    bool ldTexturesEnabled() override;
    bool textIdDisplay() override;
    void setTextIdDisplay(bool on) override;
    void setCurrentSaveName(const std::string& name) override;
    int renderWindowWidth() override;
    bool smallReportBrowser() override;
    void notifySidePanelChanged() override;
    // Measured as the screens measure their columns: in the monospace font at size 12 with
    // the player's font-size offset.
    std::string padTextToWidth(const std::string& text, int blanks) override;
    // Destroys "MenuMapView", "Newspaper" and "MapFiles", then binds the map's news
    // archive and the shared newspaper archive as "Newspaper" and the map's art, scripts,
    // city art, flags and rival logos, then the built-in world map scene, as "MapFiles".
    // A location that cannot be opened is logged and left out.
    void rebuildMapResourceGroups(const MapInfo& map) override;
    std::vector<std::string> newspaperFileNames() override;
    std::optional<std::string> readResource(const std::string& group, const std::string& name) override;
    std::string userFolder() override;
    // The shader cache folder when the shader generator is on, else empty.
    std::string cacheFolder() override;

private:
    OF& of_;
};
