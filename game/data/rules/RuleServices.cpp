// Small rules and queries shared with the screens and the monthly turn that the save's
// set-up and loading call.
#include <cstdlib>

#include "base/Log.h"
#include "data/core/ContentText.h"
#include "data/core/GameData.h"
#include "base/TextConversion.h"

int GameData::getTotalCities() {
    int total = 0;
    guarded("getTotalCities", [&] { total = static_cast<int>(readInt64("SELECT MAX(City_ID) FROM CitiesInfo", 0)); });
    return total;
}

int GameData::getDifficulty() {
    int difficulty = 0;
    guarded("getDifficulty", [&] {
        if (auto v = readGameInfoValue("Difficulty_Setting", false)) difficulty = static_cast<int>(v->integer);
    });
    return difficulty;
}

// Minimal form until the facility and city queries land.
int GameData::getStartingYear() {
    int year = 0;
    guarded("in getStartingYear", [&] {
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
    auto later = scripts.upper_bound(year);
    if (later == scripts.end()) {
        guarded("setCityBuyerRateGrowth", [&] {
            statement_->SqlStatement("UPDATE CitiesInfo SET City_BuyerRate_Growth = 0");
        });
        return;
    }
    auto text = services_->readResource(later->second.first, later->second.second);
    if (!text) return;
    try {
        XmlFile doc;
        content::parse(doc, *text);
        auto* root = doc.root("CreateCityDB");
        double years = later->first - year;
        guarded("setCityBuyerRateGrowth", [&] {
            for (auto* city = xml::child(root, "City"); city; city = xml::next(city)) {
                auto* rate = xml::child(city, "BUYRATE");
                const char* id = xml::attrOrNull(xml::child(city, "ID"), "id");
                if (!rate || !id) continue;
                execBound("UPDATE CitiesInfo SET City_BuyerRate_Growth = (? - City_BuyerRate) / ? WHERE City_ID = ?",
                          {rate->value(), doubleToString(years), id});
            }
        });
    } catch (const std::exception& e) {
        logXmlError("setCityBuyerRateGrowth", e.what());
    }
}

