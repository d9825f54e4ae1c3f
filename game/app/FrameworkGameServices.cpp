/*
 * Answers the game data's questions from the framework object, mostly by handing through its
 * settings, content and state. The calls that do more keep the map selection inside the
 * framework's own list and rebuild the engine resource groups that belong to a map. Newspaper
 * names are listed from the group that this rebuild creates, so the list follows the map last
 * built.
 */
#include "app/FrameworkGameServices.h"

#include <OgreRenderWindow.h>
#include <OgreResourceGroupManager.h>

#include "app/EngineResourceSource.h"
#include "base/Log.h"
#include "app/OF.h"
#include "os/Portability.h"

std::string FrameworkGameServices::getWord(int id, bool escape) { return of_.getWord(id, escape); }

const std::vector<PredesignedCar>& FrameworkGameServices::predesignedCars() { return of_.content.predesignedCars; }
const std::vector<NewsArticle>& FrameworkGameServices::newsArticles() { return of_.content.newsArticles; }
const std::vector<std::string>& FrameworkGameServices::nounList() { return of_.content.names; }

UnitSettings FrameworkGameServices::playerUnits() { return of_.settings.units; }

std::string FrameworkGameServices::currentLanguage() { return of_.language; }

ModInfo& FrameworkGameServices::mod() { return of_.mod; }

// The result points into the framework's map list, so it is good only while that entry stays
// there; an unknown name gives null.
const MapInfo* FrameworkGameServices::findMap(const std::string& mapName) {
    auto found = of_.maps.find(mapName);
    return found == of_.maps.end() ? nullptr : &found->second;
}

const MapInfo* FrameworkGameServices::selectedMap() { return of_.selectedMap; }

void FrameworkGameServices::selectMap(const MapInfo* map) {
    // Only maps of the framework's list can be selected.
    auto found = map ? of_.maps.find(map->MapName) : of_.maps.end();
    // The list's own entry is stored, found by MapName, rather than the pointer passed in, so a
    // caller may pass a copy. Null or an unlisted name clears the selection.
    of_.selectedMap = found == of_.maps.end() ? nullptr : &found->second;
}

bool FrameworkGameServices::tutorialsEnabled() { return of_.settings.tutorials; }

int FrameworkGameServices::tutorialStep() { return of_.tutorialStep(); }

void FrameworkGameServices::setTutorialStep(int step) { of_.setTutorialStep(step); }

bool FrameworkGameServices::ldTexturesEnabled() { return of_.settings.ld; }

bool FrameworkGameServices::textIdDisplay() { return of_.words.showIds; }

void FrameworkGameServices::setTextIdDisplay(bool on) { of_.words.showIds = on; }

void FrameworkGameServices::setCurrentSaveName(const std::string& name) { of_.currentSaveName = name; }

int FrameworkGameServices::renderWindowWidth() {
    // Until the render window exists, the framework's stored width stands in for it.
    return of_.renderWindow ? static_cast<int>(of_.renderWindow->getWidth()) : of_.windowWidth;
}

bool FrameworkGameServices::smallReportBrowser() { return of_.browserSizes.smallReports; }

void FrameworkGameServices::notifySidePanelChanged() {
    // Only a pinned panel is marked for refresh; a change while it is unpinned leaves the flag as
    // it was.
    if (of_.sidePanelPinned) of_.sidePanelNeedsRefresh = true;
}

std::string FrameworkGameServices::padTextToWidth(const std::string& text, int blanks) {
    return of_.padTextToWidth(text, blanks, of_.getFontName(2, 12));
}

void FrameworkGameServices::rebuildMapResourceGroups(const MapInfo& map) {
    auto& groups = Ogre::ResourceGroupManager::getSingleton();
    // The engine throws when a group is created under a name already in use, so the previous map's
    // groups must go before build runs.
    for (const char* group : {"MenuMapView", "Newspaper", "MapFiles"})
        if (groups.resourceGroupExists(group)) groups.destroyResourceGroup(group);

    // The path is relative to the working directory: a map named Alpha with NewsArt news.zip gives
    // ./media/Maps/Alpha/news.zip.
    const std::string folder = "./media/Maps/" + map.MapName + "/";
    struct Location {
        std::string path;
        const char* type;
    };
    // Locations are added before the group is initialised, because initialising is what parses the
    // scripts found in them.
    auto build = [&](const char* group, const std::vector<Location>& locations) {
        groups.createResourceGroup(group);
        for (const Location& l : locations) {
            // The catch sits inside the loop, so one location that fails does not keep the later
            // ones out. Exceptions from creating or initialising the group are not caught here and
            // reach the caller.
            try {
                groups.addResourceLocation(l.path, l.type, group);
            } catch (const Ogre::Exception& e) {
                logMessage(std::string("Map resource left out of ") + group + ": " + e.getDescription());
            }
        }
        groups.initialiseResourceGroup(group);
        // Each group takes a while over its archives: the window is kept answering after each.
        os::pumpWindowMessage();
    };
    build("Newspaper", {{folder + map.NewsArt, "Zip"}, {"./media/Newspaper/Newspaper.zip", "Zip"}});
    build("MapFiles", {{folder + map.MapArt, "Zip"},
                       {folder + map.Scripts, "FileSystem"},
                       {folder + map.CityArt, "Zip"},
                       {folder + map.FlagArt, "Zip"},
                       {folder + map.AILogos, "Zip"},
                       // The built-in world map scene, for maps whose markers the game places.
                       {"./media/WorldMap", "FileSystem"}});
}

std::vector<std::string> FrameworkGameServices::newspaperFileNames() {
    std::vector<std::string> names;
    auto& groups = Ogre::ResourceGroupManager::getSingleton();
    // Listing a group that does not exist makes the engine throw, so before the first rebuild the
    // answer is an empty list.
    if (!groups.resourceGroupExists("Newspaper")) return names;
    Ogre::StringVectorPtr list = groups.listResourceNames("Newspaper");
    for (const std::string& name : *list)
        if (!name.empty()) names.push_back(name);
    return names;
}

std::optional<std::string> FrameworkGameServices::readResource(const std::string& group, const std::string& name) {
    std::string text, error;
    // The error text is dropped. An empty optional means the read failed, while a resource with no
    // content comes back as an empty string.
    if (!of_.resources().read(name, group, text, error)) return std::nullopt;
    return text;
}

std::string FrameworkGameServices::userFolder() { return of_.userFolder; }

std::string FrameworkGameServices::cacheFolder() { return of_.shaderCachePath; }
