// Small rules and queries shared with the screens and the monthly turn that the save's
// set-up and loading call.
#include <cstdlib>
#include <iterator>

#include "base/Log.h"
#include "data/core/ContentText.h"
#include "data/core/GameData.h"
#include "base/TextConversion.h"
#include "os/Portability.h"

int GameData::getTotalCities() {
    int total = 0;
    guarded("building an getTotalCities",
            [&] { total = static_cast<int>(readInt64("SELECT MAX(City_ID) FROM CitiesInfo", 0)); });
    return total;
}

int GameData::getDifficulty() {
    // A save without the setting plays at the middle difficulty.
    int difficulty = 1;
    guarded("\nException Occured in getDifficulty. \n", [&] {
        if (auto v = readGameInfoValue("Difficulty_Setting", false)) difficulty = static_cast<int>(v->integer);
    });
    return difficulty;
}

int GameData::getStartingYear() {
    int year = 0;
    guarded("\nException Occured in getStartingYear. \n", [&] {
        if (auto v = readGameInfoValue("Starting_Year", true)) year = static_cast<int>(v->integer);
    });
    return year;
}

void GameData::setCityBuyerRateGrowth(int year) {
    // The city scripts registered for the map, the mod's taking the place of the map's.
    std::map<int, std::pair<std::string, std::string>> scripts;  // year -> (group, file)
    if (const MapInfo* map = services_->selectedMap())
        for (const auto& [y, file] : map->CityScriptChanges) scripts[y] = {"MapFiles", file};
    ModInfo& mod = services_->mod();
    if (mod.active && mod.chosenMapHasCityFiles)
        for (const auto& [y, file] : mod.chosenMapCityFiles) scripts[y] = {"Mod", file};
    // Only the year of a scheduled script leads to the next one; any other year, or the last
    // script, leaves the buyer rates where they are.
    auto current = scripts.find(year);
    auto later = current == scripts.end() ? scripts.end() : std::next(current);
    if (later == scripts.end()) {
        guarded("creating database in setCityBuyerRateGrowth", [&] {
            statement_->SqlStatement("UPDATE CitiesInfo SET City_BuyerRate_Growth = 0");
        });
        return;
    }
    if (later->second.second.empty()) return;
    auto text = services_->readResource(later->second.first, later->second.second);
    if (!text) {
        logMessage("RapidXML Error, setCityBuyerRateGrowth ERROR: cannot open " + later->second.second);
        return;
    }
    try {
        XmlFile doc;
        os::pumpWindowMessage();
        content::parse(doc, *text);
        os::pumpWindowMessage();
        auto* root = doc.root("CreateCityDB");
        const double years = later->first - year;
        guarded("creating database in setCityBuyerRateGrowth", [&] {
            for (auto* city = xml::child(root, "City"); city; city = xml::next(city)) {
                auto* rate = xml::child(city, "BUYRATE");
                if (!rate) continue;
                const char* id = xml::attrOrNull(xml::child(city, "ID"), "id");
                if (!id) {
                    logMessage("setCityBuyerRateGrowth: a City with BUYRATE but no ID id is skipped");
                    continue;
                }
                run("UPDATE CitiesInfo SET City_BuyerRate_Growth = (? - City_BuyerRate) / ? WHERE City_ID = ?",
                    {content::realOf(rate->value()), years, content::intOf(id)});
            }
        });
        os::pumpWindowMessage();
    } catch (const std::exception& e) {
        logMessage(std::string("RapidXML Error, setCityBuyerRateGrowth ERROR: ") + e.what());
    }
}

