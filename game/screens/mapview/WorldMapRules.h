#pragma once
// The world map's rules that need no engine, on the new-game map and the world map: where a city's marker goes,
// which map appearance a year uses, the star rating of a city figure and the colour
// band of a city in a map mode.
#include <functional>
#include <map>
#include <vector>
#include <string>

#include "core/MapInfo.h"

namespace mapview {

struct MarkerPlace {
    float x = 0, y = -397, z = 0;
};

// The marker position of a city on a whole-world or regional map.
MarkerPlace placeCity(float latitude, float longitude, const MapChange& change);

// The change-list entry of the latest year not after year; null when none.
const MapChange* chooseMapChange(const MapInfo& map, int year);
// The world map's material of a map-type-0 change: its text, followed by the month's
// number when the change is turn-based (so a map pack can dress each month).
std::string mapMaterialName(const MapChange& change, int month);

// City figures rated in stars. The world map's city window reads the fuel's cheapest step
// as a double (a stored 0.55 lies just above it); the new-game window in single precision.
enum class StarKind { Growth, Rating, ManufacturingGrowth, Resources, Fuel, MapFuel };
// The star image for a value ("5stars.dds" .. "hstars.dds"); "" for a value not a number.
std::string starImage(StarKind kind, const std::string& value);
// The growth stars take the sum of population and economy growth.
std::string growthStars(const std::string& popGrowth, const std::string& ecoGrowth);
// A district's averaged figures rated in stars, on ladders of their own (growth is the sum
// of the two growths; Level the 0-100 scales); "" for a value not a number.
enum class DistrictRating { Growth, Level, ManufacturingGrowth, Resources, Fuel };
std::string districtStars(DistrictRating rating, double value);

// One colour band of a map mode: marker material, legend image and legend text.
struct MapBand {
    std::string material, image, text;
};
// A map mode: its GameData kind and bands; limits[i] is the upper limit of band i.
struct MapMode {
    int kind = -1;
    std::vector<float> limits;
    std::vector<MapBand> bands;
    bool growth = false;  // the first limit compared in single precision, the rest in double
};
// The map mode of a button, with limits for the year factors and the map's adjustment;
// word gives localised texts and money formats a grouped number. kind -1 for none.
MapMode mapModeFor(const std::string& button, float populationFactor, float economyFactor, float adjust,
                   const std::function<std::string(int)>& word, const std::function<std::string(const std::string&)>& money);
// The band index of a value in a mode.
size_t bandOf(const MapMode& mode, float value);

// Whether the company creator's name boxes accept a character.
bool acceptNameCharacter(char32_t c);
// Whether a name has no visible character (empty, or blanks only): no name at all.
bool isBlankName(const std::string& name);

}  // namespace mapview
