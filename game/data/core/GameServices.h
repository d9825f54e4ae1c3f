#pragma once
// What the game data needs from the framework and the engine, as one small interface:
// localised texts, settings, the map list and the active mod, the save's resource
// groups and content files, and the user folders. The framework implements it over
// its engine; FolderServices implements it over plain folders for tests and tools.
#include <optional>
#include <string>
#include <vector>

#include "core/ContentLists.h"
#include "core/MapInfo.h"
#include "core/ModInfo.h"
#include "core/Units.h"

class GameServices {
public:
    virtual ~GameServices() = default;

    // The localised text of a text id ("" when it has none); escape doubles apostrophes.
    virtual std::string getWord(int id, bool escape = false) = 0;
    virtual std::string currentLanguage() = 0;

    // The active mod (name "Default" and inactive when none is used).
    virtual ModInfo& mod() = 0;

    // The installed map of that name, or null.
    virtual const MapInfo* findMap(const std::string& mapName) = 0;
    virtual const MapInfo* selectedMap() = 0;
    virtual void selectMap(const MapInfo* map) = 0;

    // Settings and framework state the save reads or writes.
    virtual bool tutorialsEnabled() = 0;
    // The autosave setting (0 never, 1 quarterly, 2 half-yearly, else yearly) and
    // whether the office keeps its spring scene.
    virtual int autoSaveSetting() { return 3; }
    virtual bool lockSeasons() { return false; }
    virtual int tutorialStep() = 0;
    virtual void setTutorialStep(int step) = 0;
    virtual bool ldTexturesEnabled() = 0;
    virtual bool textIdDisplay() = 0;
    virtual void setTextIdDisplay(bool on) = 0;
    virtual void setCurrentSaveName(const std::string& name) = 0;
    virtual int renderWindowWidth() = 0;
    // True when the report browsers got their smallest size (the magazine is then one page).
    virtual bool smallReportBrowser() { return false; }
    // Tells a pinned side panel that the designs or facilities changed.
    virtual void notifySidePanelChanged() = 0;

    // Drops the menu preview and the previous save's map groups and binds the map's
    // newspaper and map archives anew.
    virtual void rebuildMapResourceGroups(const MapInfo& map) = 0;
    // The file names of the "Newspaper" group.
    virtual std::vector<std::string> newspaperFileNames() = 0;
    // The whole content of a resource ("General", "Mod", "MapFiles" or "Newspaper"),
    // or nothing when it cannot be opened.
    virtual std::optional<std::string> readResource(const std::string& group, const std::string& name) = 0;

    // The user-data folder ("./Veltrano/"), with a trailing "/".
    virtual std::string userFolder() = 0;
    // The folder of files kept across games (the rivals' slider cache), with a trailing
    // "/"; empty means the working folder.
    virtual std::string cacheFolder() { return ""; }

    // The player's unit choices from the settings, for the texts the data writes (reviews,
    // memos, pages); without the player's settings (tools) the stored units.
    virtual UnitSettings playerUnits() { return UnitSettings{}; }
    // A value stored in sourceUnit as text in the player's units, through the unit words.
    std::string convertUnits(int category, const std::string& sourceUnit, float value, float secondValue = 0) {
        return ::convertUnits(playerUnits(), [this](int id) { return getWord(id); }, category, sourceUnit, value,
                              secondValue, false);
    }

    // The predesigned bodies read at start-up, which rivals may give their new vehicles.
    virtual const std::vector<PredesignedCar>& predesignedCars() {
        static const std::vector<PredesignedCar> none;
        return none;
    }

    // The period newspaper articles read at start-up, which fill the newspaper's columns.
    virtual const std::vector<NewsArticle>& newsArticles() {
        static const std::vector<NewsArticle> none;
        return none;
    }

    // The name list random model and company names are drawn from, one name per entry.
    virtual const std::vector<std::string>& nounList() {
        static const std::vector<std::string> none;
        return none;
    }
    // The text followed by as many blanks as fill the width of `blanks` blanks in the
    // monospace font of size 12, measured as the screens' columns are. Without a font (tools,
    // tests) every character counts as one blank.
    virtual std::string padTextToWidth(const std::string& text, int blanks) {
        int width = 0;
        for (unsigned char c : text) width += (c & 0xC0) != 0x80;  // code points, not bytes
        return width < blanks ? text + std::string(blanks - width, ' ') : text;
    }
};
