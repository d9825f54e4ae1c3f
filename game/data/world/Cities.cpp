// The world's cities: CitiesInfo filled from the map's city script, and one city's
// display values.
#include <cmath>

#include "base/Log.h"
#include "data/core/ContentText.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"
#include "data/core/Schema.h"
#include "os/Portability.h"

namespace {

// Where each CitiesInfo column comes from in a City element: the first child element
// of that name, and its attribute (or its text when no attribute is named).
struct CityField {
    const char* column;
    const char* element;
    const char* attribute;
};

const CityField kCityFields[] = {
    {"City_ID", "ID", "id"},
    {"City_NAME", "NAME", "name"},
    {"City_COUNTRY", "COUNTRY", "nation"},
    {"City_POPULATION", "POPULATION", "pop"},
    {"City_POPGROWTH", "POPGROWTH", "pg"},
    {"City_CAP", "CAPITA", "cap"},
    {"City_ECOGROWTH", "ECOGROWTH", "ecog"},
    {"City_RESOURCES", "RESOURCES", "res"},
    {"City_GAS", "GAS", "gastax"},
    {"City_INF", "INF", "infit"},
    {"City_SKILL", "SKILL", "ski"},
    {"City_WAGE", "WAGE", "empwage"},
    {"City_MNF", "MNFBASE", "manub"},
    {"City_MNFGROWTH", "MANUGROWTH", "manug"},
    {"City_ALIGN", "ALIGNMENT", "align"},
    {"City_GOVERN", "GOVERN", "gov"},
    {"City_TAX", "TAX", "taxrate"},
    {"City_FLAG", "FLAG", "flagfile"},
    {"City_PICTURE", "PIC", "picture"},
    {"Cords_LONG", "CORDS", "long"},
    {"Cords_LAT", "CORDS", "lat"},
    {"REGION", "REGION", nullptr},
};

std::string insertCitySql() {
    std::string columns, marks;
    for (const auto& f : kCityFields) {
        columns += std::string(f.column) + ", ";
        marks += "?, ";
    }
    return "INSERT INTO CitiesInfo (" + columns + "City_BuyerRate) VALUES (" + marks + "?)";
}

}  // namespace

bool GameData::parseCityDB(int year, int startYear) {
    logMessage("Parsing City DB");
    const MapInfo* map = services_->selectedMap();
    ModInfo& mod = services_->mod();
    std::string file, group = "MapFiles";
    if (mod.active && mod.chosenMapHasCityFiles) {
        auto it = mod.chosenMapCityFiles.find(year);
        if (it != mod.chosenMapCityFiles.end()) {
            file = it->second;
            group = "Mod";
        }
    }
    if (file.empty() && map) {
        auto it = map->CityScriptChanges.find(year);
        if (it != map->CityScriptChanges.end()) file = it->second;
    }
    if (file.empty()) {
        logMessage("No city script is registered for the year " + std::to_string(year));
        return false;
    }
    auto text = services_->readResource(group, file);
    if (!text) {
        logXmlError("parsecitydb", "cannot open " + file);
        return false;
    }
    os::pumpWindowMessage();

    auto doc = std::make_unique<XmlFile>();
    XmlNode* root = nullptr;
    try {
        content::parse(*doc, *text);
        os::pumpWindowMessage();
        root = doc->root("CreateCityDB");
        if (!root) throw std::runtime_error("no CreateCityDB root in " + file);
        os::pumpWindowMessage();
    } catch (const std::exception& e) {
        logXmlError("parsecitydb", e.what());
        return false;
    }

    bool ok = guarded("creating database in parseCityDB2", [&] {
        const auto& table = data::citiesTable();
        statement_->SqlStatement(data::createTableSql(table));
        const std::string insert = insertCitySql();
        for (auto* city = xml::child(root, "City"); city; city = xml::next(city)) {
            std::vector<std::string> values;
            bool complete = true;
            for (const auto& f : kCityFields) {
                auto* element = xml::child(city, f.element);
                const char* value = f.attribute ? xml::attrOrNull(element, f.attribute)
                                                : (element ? element->value() : nullptr);
                if (!value) {
                    complete = false;
                    break;
                }
                values.emplace_back(value);
            }
            if (!complete) {
                logMessage("Skipping a City of " + file + " that lacks a required value");
                continue;
            }
            auto* buyRate = xml::child(city, "BUYRATE");
            values.emplace_back(buyRate ? buyRate->value() : "1");
            execBound(insert, values);
            os::pumpWindowMessage();
        }
        for (const auto& index : table.indexes) statement_->SqlStatement(data::createIndexSql(table.name, index));
        os::pumpWindowMessage();
    });
    doc.reset();
    if (!ok) return false;
    setCityBuyerRateGrowth(year);
    if (year > 0) {
        errorLogMute = true;
        bool replayed = customeryearinterpolator(year, startYear);
        errorLogMute = false;
        if (!replayed) return false;
    }
    os::pumpWindowMessage();
    return true;
}

bool GameData::getCityInformation(std::string cityId, std::string& flag, std::string& picture, std::string& name,
                                  std::string& country, std::string& population, std::string& popGrowth,
                                  std::string& capita, std::string& ecoGrowth, std::string& infrastructure,
                                  std::string& manufacturing, std::string& manuGrowth, std::string& resources,
                                  std::string& gasTax, std::string& skill, std::string& wage,
                                  std::string& government, std::string& taxRate, std::string& fuelPrice) {
    float gasPrice = getGasPrice();
    int year = getCurrentYear(true);
    return guarded("Getting City Information", [&] {
        auto& st = *statement_;
        st.Prepare("SELECT City_NAME, City_COUNTRY, CAST(City_POPULATION AS INTEGER), City_POPGROWTH, "
                   "CAST(City_CAP AS INTEGER), City_ECOGROWTH, City_RESOURCES, City_GAS, City_INF, City_SKILL, "
                   "CAST(City_WAGE AS INTEGER), City_MNF, City_MNFGROWTH, City_ALIGN, City_GOVERN, City_TAX, "
                   "City_FLAG, City_PICTURE FROM CitiesInfo WHERE City_ID = ?");
        st.BindString(1, cityId);
        if (st.FetchRow()) {
            std::string* outputs[] = {&name,       &country,       &population,    &popGrowth, &capita,
                                      &ecoGrowth,  &resources,     &gasTax,        &infrastructure,
                                      &skill,      &wage,          &manufacturing, &manuGrowth, nullptr,
                                      &government, &taxRate,       &flag,          &picture};
            for (int i = 0; i < 18; ++i)
                if (outputs[i]) *outputs[i] = st.GetColumnString(i);
            double gas = st.GetColumnDouble(7);
            double price = std::pow(1.017, year - 1899) * 0.4 * gasPrice * (150.0 - gas) / 75.0;
            fuelPrice = formatText(services_->getWord(14758), price);
        }
        st.FreeQuery();
    });
}
