// What the world map, the Mega Manager, the new-game map and the rivals ask about cities
// and the player's facilities: counts and columns, distances, the premade districts and a
// district's averaged figures, the map popup and which line builds a unit.
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "data/world/CityLists.h"
#include "data/world/GreatCircle.h"

// Answers questions about cities and the player's facilities with SELECT statements whose ids are
// bound as parameters, and hands back plain values or containers. Most methods share one shape:
// the result gets a default, the query runs inside guarded and fills it, and the method returns
// what was reached, so an empty table yields the default. Rows with Company_ID 0 are the player's.
// Distances go through one formula on the globe, and both country lists through one grouping
// helper that relies on rows sorted by country. No method keeps results between calls, so each
// answer reflects the database at that moment.
double greatCircleDistance(double lat1, double lon1, double lat2, double lon2) {
    // The chord between the points on the unit sphere gives the central angle.
    const double k = 0.01745329252;
    const double t1 = lat1 * k, t2 = lat2 * k, d = (lon1 - lon2) * k;
    // The three differences form the chord after turning the globe so that the second point has
    // longitude 0, which is why only the difference of the longitudes is needed.
    const double dz = std::sin(t1) - std::sin(t2);
    const double dx = std::cos(d) * std::cos(t1) - std::cos(t2);
    const double dy = std::sin(d) * std::cos(t1);
    // Half the chord is the sine of half the central angle, and the angle times the radius of 6371
    // km is the distance. Points a quarter circle apart have a chord of 1.4142: asin(0.7071) * 2 =
    // 1.5708, or about 10007 km.
    return std::asin(std::sqrt(dy * dy + dx * dx + dz * dz) * 0.5) * 2.0 * 6371.0;
}

int GameData::getCityGovernment(int cityId) {
    // The default 1 is also the fallback given to the read. It is not below 1, so a city without a
    // row does not count as one that getRestrictedCityGovernments would list.
    int government = 1;
    guarded("\nException Occured getCityGovernment \n", [&] {
        government = static_cast<int>(readInt64("SELECT City_GOVERN FROM CitiesInfo WHERE City_ID = ?", {cityId}, 1));
    });
    return government;
}

std::vector<int> GameData::getActiveCompanies() {
    // The player's company leads the list whatever its name or ACTIVE flag; the query leaves out
    // ID 0 so that it cannot appear twice.
    std::vector<int> ids{0};
    guarded("\nException Occured getActiveCompanies\n", [&] {
        for (db::Query q = query("SELECT ID FROM CompanyList WHERE ID != 0 AND ACTIVE = 1 ORDER BY COMPANY_NAME"); q.next();)
            ids.push_back(static_cast<int>(q.int64(0)));
    });
    return ids;
}

bool GameData::hasBranch(int cityId) {
    bool found = false;
    guarded("\nException Occured in hasBranch. \n", [&] {
        found = readInt64("SELECT COUNT(*) FROM BranchInfo WHERE Company_ID = 0 AND City_ID = ?", {cityId}, 0) > 0;
    });
    return found;
}

bool GameData::hasFactory(int cityId) {
    bool found = false;
    guarded("\nException Occured in hasFactory. \n", [&] {
        found = readInt64("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID = 0 AND City_ID = ?", {cityId}, 0) > 0;
    });
    return found;
}

std::int32_t GameData::getCityCapita(int cityId) {
    std::int32_t capita = 0;
    guarded("Exception Occured getCityCapita.\n", [&] {
        capita = static_cast<std::int32_t>(
            readInt64("SELECT CAST(City_CAP AS INTEGER) FROM CitiesInfo WHERE City_ID = ?", {cityId}, 0));
    });
    return capita;
}

std::map<int, float> GameData::getMapData(int kind) {
    // The position in this array is the kind that callers pass, so reordering it changes what they
    // get: kind 2 reads City_POPULATION.
    static const char* const columns[] = {"City_CAP",       "City_MNFGROWTH", "City_POPULATION", "City_ECOGROWTH",
                                          "City_POPGROWTH", "City_MNF",       "City_INF"};
    std::map<int, float> values;
    // This check has to precede the query: kind indexes the array, and a column name cannot be a
    // bound parameter, so it is pasted into the SQL from this fixed set.
    if (kind < 0 || kind > 6) return values;
    guarded("getMapData", [&] {
        for (db::Query q = query(std::string("SELECT City_ID, ") + columns[kind] + " FROM CitiesInfo"); q.next();)
            values[static_cast<int>(q.int64(0))] = static_cast<float>(q.real(1));
    });
    return values;
}

int GameData::getCityIDFromFactoryID(std::int64_t factoryId) {
    int city = 0;
    guarded("getCityIDFromFactoryID", [&] {
        city = static_cast<int>(readInt64("SELECT City_ID FROM FactoryInfo WHERE Factory_ID = ?", {factoryId}, 0));
    });
    return city;
}

std::vector<std::int64_t> GameData::getFactoryIDListThatProducesSpecificVehicle(int carId) {
    std::vector<std::int64_t> factories;
    guarded("getFactoryIDListThatProducesSpecificVehicle", [&] {
        // One factory can hold several rows for the same car; DISTINCT reports it once.
        for (db::Query q = query("SELECT DISTINCT Factory_ID FROM CarManufactor WHERE Car_ID = ?", {carId}); q.next();)
            factories.push_back(q.int64(0));
    });
    return factories;
}

std::int64_t GameData::getManufacturingIDFromFactoryAndUnit(std::int64_t factoryId, int unitId, int kind) {
    // Engines, chassis and gearboxes match only rows flagged as contract work, because a car's own
    // row can name such parts too. Any kind other than 1, 2 or 3 is taken as a car. The chosen
    // text is constant, and both ids are bound.
    const char* unit = kind == 1   ? "Engine_ID = ? AND EngineContract = 1"
                       : kind == 2 ? "Chassis_ID = ? AND ChassisContract = 1"
                       : kind == 3 ? "Gearbox_ID = ? AND GearboxContract = 1"
                                   : "Car_ID = ?";
    // Of several matching lines the one with the lowest Index_ID is returned; 0 means that no line
    // builds the unit.
    std::int64_t index = 0;
    guarded("getManufacturingIDFromFactoryAndUnit", [&] {
        index = readInt64(std::string("SELECT Index_ID FROM CarManufactor WHERE Factory_ID = ? AND ") + unit +
                              " ORDER BY Index_ID LIMIT 1",
                          {factoryId, unitId}, 0);
    });
    return index;
}

bool GameData::tutorialManuAndDistro() {
    // Starts as true and is cleared by either count being zero, so the player needs at least one
    // row in both CarDistro and CarManufactor.
    bool both = true;
    guarded("tutorialManuAndDistro", [&] {
        const bool distributes = readInt64("SELECT COUNT(*) FROM CarDistro WHERE Company_ID = 0", {}, 0) > 0;
        if (!distributes) both = false;
        const bool manufactures = readInt64("SELECT COUNT(*) FROM CarManufactor WHERE Company_ID = 0", {}, 0) > 0;
        if (!manufactures) both = false;
    });
    return both;
}

void GameData::popupInfo(int cityId, int& offers, int& production, int& capacity) {
    // Two of the outputs are reset here; capacity is written only when the player has a factory in
    // the city and otherwise keeps the caller's value.
    offers = 0;
    production = 0;
    guarded("\nException Occured in popupInfo. \n", [&] {
        offers = static_cast<int>(
            readInt64("SELECT COUNT(Index_ID) FROM CarDistro WHERE Company_ID = 0 AND City_ID = ?", {cityId}, 0));
        for (db::Query q = query("SELECT CarsInProduction, MaxCarsInProduction, Finish_Turns FROM FactoryInfo WHERE "
                                 "Company_ID = 0 AND City_ID = ?",
                                 {cityId});
             q.next();) {
            production = static_cast<int>(q.int64(0));
            capacity = static_cast<int>(q.int64(1));
            // The remaining time is cut to a whole number before the test. With 3 left the popup
            // gets production 3 and capacity -1, so a reader must check capacity for -1 before
            // treating production as a count of cars.
            const int left = static_cast<int>(q.real(2));
            // A factory under construction shows its months left.
            if (left > 0) {
                capacity = -1;
                production = left;
            }
        }
    });
}

std::multimap<int, int> GameData::distanceMap(int cityId) {
    // The key is the distance in whole km, so iteration runs from nearest to farthest. Several
    // cities can share a key, which a plain map would reduce to one.
    std::multimap<int, int> distances;
    guarded("Exception Occured distanceMap.\n", [&] {
        float lon = 0, lat = 0;
        for (db::Query q = query("SELECT Cords_LONG, Cords_LAT FROM CitiesInfo WHERE City_ID = ?", {cityId}); q.next();) {
            lon = static_cast<float>(q.real(0));
            lat = static_cast<float>(q.real(1));
        }
        // The starting city is among these rows as well and lands at distance 0; a caller looking
        // for neighbours has to expect it.
        for (db::Query q = query("SELECT Cords_LONG, Cords_LAT, City_ID FROM CitiesInfo"); q.next();) {
            const float rowLon = static_cast<float>(q.real(0)), rowLat = static_cast<float>(q.real(1));
            // The query delivers longitude before latitude while the function takes latitude
            // first, so the arguments are swapped here on purpose.
            const double km = greatCircleDistance(lat, lon, rowLat, rowLon);
            // The fraction is cut off, not rounded: 412.9 km is filed under 412.
            distances.emplace(static_cast<int>(km), static_cast<int>(q.int64(2)));
        }
    });
    return distances;
}

namespace {

// Every country with its cities, by country then city name; consecutive rows of one country
// form its entry, and the entry under construction always closes the list (an empty map
// gives one entry with no name and no cities).
std::vector<std::pair<std::string, std::vector<int>>> countryCities(GameData& gd) {
    std::vector<std::pair<std::string, std::vector<int>>> out;
    std::string country;
    std::vector<int> ids;
    for (db::Query q = gd.query("SELECT City_COUNTRY, City_ID FROM CitiesInfo ORDER BY City_COUNTRY, City_NAME"); q.next();) {
        const std::string rowCountry = q.text(0);
        // The test for ids keeps the first row from closing an entry that has not begun. Rows
        // (France, 4), (France, 9), (Italy, 2) close France with {4, 9} at the third row, and
        // Italy with {2} after the loop.
        if (!ids.empty() && rowCountry != country) {
            out.emplace_back(country, std::move(ids));
            // A vector that was moved from has no guaranteed content, so it is emptied before it
            // collects the next country.
            ids.clear();
        }
        country = rowCountry;
        ids.push_back(static_cast<int>(q.int64(1)));
    }
    out.emplace_back(country, std::move(ids));
    return out;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> GameData::getCountryAndContinentDistricts() {
    std::vector<std::pair<std::string, std::string>> districts;
    guarded("Exception Occured getCountryAndContinentDistricts.\n", [&] {
        // The order of the entries is fixed: this one with an empty list, then all cities, the
        // regions and the countries.
        districts.emplace_back(word(585), std::string());
        auto idsOf = [&](const std::string& sql, db::Values values) {
            std::vector<int> ids;
            for (db::Query q = query(sql, std::move(values)); q.next();) ids.push_back(static_cast<int>(q.int64(0)));
            return ids;
        };
        districts.emplace_back(word(110), joinCityList(idsOf("SELECT City_ID FROM CitiesInfo ORDER BY City_NAME", {})));
        // Without services there is no selected map, and regionNameOf is given a null map.
        const MapInfo* map = services_ ? services_->selectedMap() : nullptr;
        for (int region = 1; region <= 6; ++region) {
            const std::vector<int> ids = idsOf("SELECT City_ID FROM CitiesInfo WHERE REGION = ? ORDER BY City_NAME", {region});
            // A region without cities gets no entry, so a position in the result does not tell the
            // region's number.
            if (ids.empty()) continue;
            districts.emplace_back(regionNameOf(map, region), joinCityList(ids));
        }
        for (const auto& [country, ids] : countryCities(*this)) districts.emplace_back(country, joinCityList(ids));
    });
    return districts;
}

std::vector<std::pair<std::string, std::vector<int>>> GameData::getCountryDistricts() {
    std::vector<std::pair<std::string, std::vector<int>>> countries;
    // The result is assigned only once the helper has finished, so a failing query leaves the list
    // empty and never half filled.
    guarded("Exception Occured getCountryAndContinentDistricts.\n", [&] { countries = countryCities(*this); });
    // An empty map has no country to offer.
    if (countries.size() == 1 && countries.front().second.empty()) countries.clear();
    return countries;
}

// Averages the figures of the listed cities, each city weighing the same whatever its population,
// and formats them as text. The flag comes from the named country, not from the cities, and stays
// as it was if that country has no row. Pairs of facility id and city id are appended to branches
// and factories, which are not cleared first.
void GameData::getDistrictInfo(std::vector<std::string> cities, std::string& flag, std::string country,
                               std::string& population, std::string& popGrowth, std::string& capita,
                               std::string& ecoGrowth, std::string& infrastructure, std::string& manufacturing,
                               std::string& mnfGrowth, std::string& resources, std::string& gas, std::string& skill,
                               std::string& wage, std::vector<std::pair<int, int>>& branches,
                               std::vector<std::pair<int, int>>& factories) {
    guarded("getDistrictInfo", [&] {
        for (db::Query q = query("SELECT City_FLAG FROM CitiesInfo WHERE City_COUNTRY = ? LIMIT 1", {country}); q.next();)
            flag = q.text(0);
        std::int64_t pop = 0;
        std::int32_t cap = 0, wages = 0;
        // popGrowth, ecoGrowth, resources, gas, infrastructure, skill, manufacturing, mnfGrowth
        float sums[8] = {};
        for (const std::string& text : cities) {
            const int city = std::atoi(text.c_str());
            for (db::Query q = query("SELECT CAST(City_POPULATION AS INTEGER), City_POPGROWTH, CAST(City_CAP AS INTEGER), "
                                     "City_ECOGROWTH, City_RESOURCES, City_GAS, City_INF, City_SKILL, "
                                     "CAST(City_WAGE AS INTEGER), City_MNF, City_MNFGROWTH FROM CitiesInfo WHERE City_ID = ?",
                                     {city});
                 q.next();) {
                pop += q.int64(0);
                cap += static_cast<std::int32_t>(q.int64(2));
                wages += static_cast<std::int32_t>(q.int64(8));
                // Maps each sum to its place in the SELECT: sums[6] adds column 9, City_MNF.
                // Columns 0, 2 and 8 are the whole-number totals added above. A change to the
                // SELECT must be carried over to this table and to the indexes used below.
                const int columns[8] = {1, 3, 4, 5, 6, 7, 9, 10};
                for (int i = 0; i < 8; ++i)
                    sums[i] = static_cast<float>(static_cast<double>(sums[i]) + q.real(columns[i]));
            }
            const std::int64_t branch = getBranch(0, std::to_string(city));
            if (branch != 0) branches.emplace_back(static_cast<int>(branch), city);
            const std::int64_t factory = getFactory(std::to_string(city));
            if (factory > 0) factories.emplace_back(static_cast<int>(factory), city);
        }
        // An empty list divides by 1, which gives zeros. The divisor is the length of the list, so
        // an id without a row still counts.
        const int n = cities.empty() ? 1 : static_cast<int>(cities.size());
        const float fn = static_cast<float>(n);
        population = longLongToString(pop / n);
        popGrowth = floatToString(sums[0] / fn);
        // Capita, wage and population use whole-number division: 301 and 400 give 701 / 2 = 350.
        capita = intToString(cap / n);
        ecoGrowth = floatToString(sums[1] / fn);
        infrastructure = floatToString(sums[4] / fn);
        manufacturing = floatToString(sums[6] / fn);
        mnfGrowth = floatToString(sums[7] / fn);
        resources = floatToString(sums[2] / fn);
        gas = floatToString(sums[3] / fn);
        skill = floatToString(sums[5] / fn);
        wage = intToString(wages / n);
    });
}

void GameData::getRestrictedCityGovernments(std::map<int, int>& out) {
    // Cleared before the query, so a failure cannot leave entries from an earlier call.
    out.clear();
    guarded("\nException Occured getRestrictedCityGovernments \n", [&] {
        for (db::Query q = query("SELECT City_ID, City_GOVERN FROM CitiesInfo WHERE City_GOVERN < 1"); q.next();)
            out[q.integer(0)] = q.integer(1);
    });
}
