#pragma once
// The city queries of the new-game map and the world map, over the game data's city queries and the save's
// CitiesInfo.
#include <map>

class GameData;

namespace mapview {

struct CityCoordinates {
    float latitude = 0, longitude = 0;
};

// Latitude and longitude of every city, by id in ascending order.
std::map<int, CityCoordinates> getCityCoordinateMap(GameData& data);
// One value per city of a map-mode kind (0 economy per head .. 6 infrastructure);
// the rows read before a database error are kept.
std::map<int, float> getMapData(GameData& data, int kind);
// The population and economy factors of the current year (before taking whole parts).
void yearFactors(GameData& data, float& population, float& economy);

}  // namespace mapview
