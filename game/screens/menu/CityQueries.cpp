/*
 * Reads per-city values from the CitiesInfo table into maps keyed by City_ID, and works out two
 * growth factors from the game year. Both queries run inside data.guarded and fill a map that
 * lives outside the lambda, so a table without rows gives an empty map.
 */
#include "screens/menu/CityQueries.h"

#include "data/core/GameData.h"
#include "base/FastPow.h"

namespace menu {

std::map<int, CityCoordinates> getCityCoordinateMap(GameData& data) {
    std::map<int, CityCoordinates> cities;
    data.guarded("getCityCoordinateMap", [&] {
        auto& st = data.statement();
        st.Prepare("SELECT City_ID, Cords_LAT, Cords_LONG FROM CitiesInfo ORDER BY City_ID");
        while (st.FetchRow())
            cities[st.GetColumnInt(0)] = {static_cast<float>(st.GetColumnDouble(1)),
                                          static_cast<float>(st.GetColumnDouble(2))};
        st.FreeQuery();
    });
    return cities;
}

std::map<int, float> getMapData(GameData& data, int kind) {
    static const char* const columns[] = {"City_CAP",        "City_MNFGROWTH", "City_POPULATION", "City_ECOGROWTH",
                                          "City_POPGROWTH",  "City_MNF",       "City_INF"};
    std::map<int, float> values;
    // The check comes before columns[kind] is read: a kind outside 0 to 6 gives an empty map and
    // runs no query.
    if (kind < 0 || kind > 6) return values;
    data.guarded("getMapData", [&] {
        auto& st = data.statement();
        st.Prepare(std::string("SELECT City_ID, ") + columns[kind] + " FROM CitiesInfo");
        while (st.FetchRow()) values[st.GetColumnInt(0)] = static_cast<float>(st.GetColumnDouble(1));
        st.FreeQuery();
    });
    return values;
}

void yearFactors(GameData& data, float& population, float& economy) {
    // The year 1900 gives n = 1 and 2020 gives 121, the same value that is used while the factors
    // are frozen.
    int n = data.yearFactorsFrozen ? 121 : data.getCurrentYear(true) - 1899;
    population = fastPow2(0.025683165f * static_cast<float>(n));
    economy = fastPow2(0.028508902f * static_cast<float>(n));
}

}  // namespace menu
