// The world's cities: CitiesInfo filled from the map's city script, and one city's
// display values.
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "base/Log.h"
#include "data/core/ContentText.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"
#include "data/core/Schema.h"
#include "data/world/CityGrowth.h"
#include "os/Portability.h"

namespace {

// Where each CitiesInfo column comes from in a City element: the first child element
// of that name, and its attribute (or its text when no attribute is named); what the
// value must be, and the range the month's rules can carry it in. The growth rates are
// yearly factors applied a twelfth a month: from 0 (everything shrinks by a twelfth a
// month) to 2 (doubling yearly), a city's figures stay finite over centuries, as they do
// from the largest sizes allowed here.
enum class CityValue { Text, Whole, Real, WholeOrEmpty };

struct CityField {
    const char* column;
    const char* element;
    const char* attribute;
    CityValue kind;
    double low = 0, high = 0;
};

constexpr double kLargestCityFigure = 1e9;
constexpr double kLargestPopulation = 1e11;

const CityField kCityFields[] = {
    {"City_ID", "ID", "id", CityValue::Whole, 1, 1000000},
    {"City_NAME", "NAME", "name", CityValue::Text},
    {"City_COUNTRY", "COUNTRY", "nation", CityValue::Text},
    {"City_POPULATION", "POPULATION", "pop", CityValue::Whole, 0, kLargestPopulation},
    {"City_POPGROWTH", "POPGROWTH", "pg", CityValue::Real, 0, 2},
    {"City_CAP", "CAPITA", "cap", CityValue::Whole, 0, 1000000},
    {"City_ECOGROWTH", "ECOGROWTH", "ecog", CityValue::Real, 0, 2},
    {"City_RESOURCES", "RESOURCES", "res", CityValue::Real, 0, kLargestCityFigure},
    {"City_GAS", "GAS", "gastax", CityValue::Real, 0, kLargestCityFigure},
    {"City_INF", "INF", "infit", CityValue::Real, 0, kLargestCityFigure},
    {"City_SKILL", "SKILL", "ski", CityValue::Real, 0, kLargestCityFigure},
    {"City_WAGE", "WAGE", "empwage", CityValue::Real, 0, kLargestCityFigure},
    {"City_MNF", "MNFBASE", "manub", CityValue::Real, 0, kLargestCityFigure},
    {"City_MNFGROWTH", "MANUGROWTH", "manug", CityValue::Real, 0, 2},
    {"City_ALIGN", "ALIGNMENT", "align", CityValue::WholeOrEmpty, -1000000, 1000000},  // the tools write it empty
    {"City_GOVERN", "GOVERN", "gov", CityValue::Whole, -1000000, 1000000},
    {"City_TAX", "TAX", "taxrate", CityValue::Real, 0, kLargestCityFigure},
    {"City_FLAG", "FLAG", "flagfile", CityValue::Text},
    {"City_PICTURE", "PIC", "picture", CityValue::Text},
    {"Cords_LONG", "CORDS", "long", CityValue::Real, -180, 180},
    {"Cords_LAT", "CORDS", "lat", CityValue::Real, -90, 90},
    {"REGION", "REGION", nullptr, CityValue::Whole, -1000000, 1000000},
};
const CityField kBuyRate = {"City_BuyerRate", "BUYRATE", nullptr, CityValue::Real, 0, 1000};

// What a value of the field reads as, null when the City lacks it.
const char* cityValue(XmlNode* city, const CityField& f) {
    XmlNode* element = xml::child(city, f.element);
    return f.attribute ? xml::attrOrNull(element, f.attribute) : (element ? element->value() : nullptr);
}

// Where a field sits, for messages: "pop" of <POPULATION>, or <REGION>.
std::string fieldName(const char* element, const char* attribute) {
    return attribute ? "\"" + std::string(attribute) + "\" of <" + element + ">" : "<" + std::string(element) + ">";
}

// Calls visit(city, "City N (name)") for each element of a city script's root, in order;
// an element that is no City throws, so a script is never read in part.
template <class Visit>
void eachCity(XmlNode* root, Visit visit) {
    int position = 0;
    for (auto* city = root->first_node(); city; city = city->next_sibling()) {
        if (city->type() != rapidxml::node_element) continue;
        ++position;
        if (std::string(city->name()) != "City")
            throw std::runtime_error("element " + std::to_string(position) + " <" + city->name() + "> is no <City>");
        const char* name = xml::attrOrNull(xml::child(city, "NAME"), "name");
        visit(city, "City " + std::to_string(position) + (name ? " (" + std::string(name) + ")" : ""));
    }
}

// A value of a city as its field wants it; throws naming the city (which) and the value.
void checkCityValue(const std::string& which, const CityField& f, const char* value) {
    if (!value) throw std::runtime_error(which + " lacks " + fieldName(f.element, f.attribute));
    if (f.kind == CityValue::Text || (f.kind == CityValue::WholeOrEmpty && !*value)) return;
    double number = 0;
    if ((f.kind != CityValue::Real && !content::wholeNumber(value)) ||
        (f.kind == CityValue::Real && !content::finiteNumber(value, number)))
        throw std::runtime_error(which + ": " + fieldName(f.element, f.attribute) + " is not " +
                                 (f.kind != CityValue::Real ? "a whole number" : "a number") + ": \"" + value + "\"");
    content::numberWithin(value, f.low, f.high, which + ": " + fieldName(f.element, f.attribute));
}

// Every City's values, checked before the table is made: a city that lacks one, or whose
// number is no number or lies outside its range, refuses the whole script, as does an
// element of the root that is no City (a game must not start without a city of its map,
// nor with a city whose figures are not figures).
void checkCityScript(XmlNode* root) {
    eachCity(root, [](XmlNode* city, const std::string& which) {
        for (const auto& f : kCityFields) checkCityValue(which, f, cityValue(city, f));
        if (XmlNode* rate = xml::child(city, "BUYRATE")) checkCityValue(which, kBuyRate, rate->value());
    });
}

const CityField& cityField(const char* column) {
    for (const auto& f : kCityFields)
        if (std::string(f.column) == column) return f;
    throw std::logic_error(std::string("no city field ") + column);
}

std::string insertCitySql() {
    std::string columns, marks;
    for (const auto& f : kCityFields) {
        columns += std::string(f.column) + ", ";
        marks += "?, ";
    }
    return "INSERT INTO CitiesInfo (" + columns + "City_BuyerRate) VALUES (" + marks + "?)";
}

}  // namespace

namespace world {

std::vector<ScriptedCityRates> scriptedCityRates(XmlNode* root) {
    std::vector<ScriptedCityRates> rates;
    eachCity(root, [&](XmlNode* city, const std::string& which) {
        auto number = [&](const char* column) {
            const CityField& f = cityField(column);
            const char* value = cityValue(city, f);
            checkCityValue(which, f, value);
            return std::strtod(value, nullptr);
        };
        ScriptedCityRates r;
        r.id = static_cast<std::int64_t>(number("City_ID"));
        r.population = number("City_POPGROWTH");
        r.economy = number("City_ECOGROWTH");
        r.manufacturing = number("City_MNFGROWTH");
        rates.push_back(r);
    });
    return rates;
}

}  // namespace world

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
    try {
        checkCityScript(root);
    } catch (const std::exception& e) {
        refuseContentFile(file, e.what());
        return false;
    }

    bool ok = guarded("creating database in parseCityDB2", [&] {
        const auto& table = data::citiesTable();
        statement_->SqlStatement(data::createTableSql(table));
        const std::string insert = insertCitySql();
        for (auto* city = xml::child(root, "City"); city; city = xml::next(city)) {
            std::vector<std::string> values;
            for (const auto& f : kCityFields) values.emplace_back(cityValue(city, f));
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
        muteErrorLog = true;
        bool replayed = customeryearinterpolator(year, startYear);
        muteErrorLog = false;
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
