/*
 * Reads city data for the map screens from the game's database and works out the population and
 * economy factors that belong to a year.
 */
#include "screens/mapview/CityQueries.h"

#include "data/core/GameData.h"
#include "base/FastPow.h"

namespace mapview {

std::map<int, CityCoordinates> getCityCoordinateMap(GameData& data) {
    std::map<int, CityCoordinates> cities;
    data.guarded("getCityCoordinateMap..", [&] {
        auto& st = data.statement();
        st.Prepare("SELECT City_ID, Cords_LAT, Cords_LONG FROM CitiesInfo ORDER BY City_ID");
        while (st.FetchRow())
            cities[st.GetColumnInt(0)] = {static_cast<float>(st.GetColumnDouble(1)),
                                          static_cast<float>(st.GetColumnDouble(2))};
        st.FreeQuery();
    });
    return cities;
}

std::map<int, float> getMapData(GameData& data, int kind) { return data.getMapData(kind); }

void yearFactors(GameData& data, float& population, float& economy) {
    // fewMoreTurns pins n to 121, which is what the year 2020 gives (2020 - 1899). Otherwise n
    // follows the current year, with 1900 counting as 1.
    int n = data.fewMoreTurns ? 121 : data.getCurrentYear(true) - 1899;
    population = fastPow2(0.025683165f * static_cast<float>(n));
    economy = fastPow2(0.028508902f * static_cast<float>(n));
}

}  // namespace mapview
