#pragma once
// What a map folder's description says about the map: its archives and script folder,
// its city scripts by year, its rival set-ups and region names. The framework reads
// the description files; the game data only consults the records.
#include <map>
#include <string>
#include <vector>

// One year's appearance of the world map.
struct MapChange {
    int year = 0;
    std::string cityTexture, branchTexture, factoryTexture, blendTexture, text;
    bool turnBasedChange = false, regionalMap = false, individualTextures = false,
         blendBranchAndFactory = false;
    float tlLat = 0, tlLong = 0, trLat = 0, trLong = 0, blLat = 0, blLong = 0, brLat = 0, brLong = 0;
};

// One rival set-up offered for a map: how many rivals, from which AI script.
struct AIStartOption {
    int number = 0;
    std::string file;
    std::string text;
};

struct MapInfo {
    std::string MapName, MapDesc, Version, MapPicture, AuthorName, AuthorLink;
    int MapType = 0;
    std::string MapArt, Scripts, CityArt, FlagArt, NewsArt, AILogos;
    std::map<int, MapChange> MapChanges;
    std::map<int, std::string> CityScriptChanges;    // year -> city script file
    std::map<std::string, AIStartOption> AIStartingOptions;  // key -> set-up
    bool EnableEdgeWarp = false;
    bool SupportLDTextures = false;
    std::vector<std::string> RegionNames;
    float BranchDealerAdjust = 1.0f;
    float FactorySizeAdjust = 1.0f;
};

// The name a map gives region 1..n, or otherwise without a map or for a region it does not name.
inline std::string regionNameOf(const MapInfo* map, int region, const std::string& otherwise = {}) {
    if (map && region >= 1 && static_cast<std::size_t>(region) <= map->RegionNames.size())
        return map->RegionNames[static_cast<std::size_t>(region - 1)];
    return otherwise;
}
