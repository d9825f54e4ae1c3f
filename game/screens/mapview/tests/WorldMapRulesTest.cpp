// Marker places, map appearance by year, star ratings, map-mode bands and the name filter.
#include <gtest/gtest.h>

#include "screens/mapview/WorldMapRules.h"

using namespace mapview;

TEST(WorldMapRules, CitiesArePlacedByLatitudeAndLongitude) {
    MapChange world;
    MarkerPlace london = placeCity(51.5f, -0.1f, world);
    EXPECT_NEAR(london.x, -0.2778f, 1e-4);
    EXPECT_NEAR(london.z, -143.06f, 1e-2);
    EXPECT_EQ(london.y, -397.0f);
    MapChange region;
    region.regionalMap = true;
    region.tlLong = 100;
    region.trLong = 140;
    region.tlLat = 50;
    region.blLat = 20;
    MarkerPlace centre = placeCity(35, 120, region), corner = placeCity(20, 140, region);
    EXPECT_FLOAT_EQ(centre.x, 0);
    EXPECT_FLOAT_EQ(centre.z, 0);
    EXPECT_FLOAT_EQ(corner.x, 500);
    EXPECT_FLOAT_EQ(corner.z, 250);

    MapInfo map;
    map.MapChanges[1900].text = "a";
    map.MapChanges[1950].text = "b";
    EXPECT_EQ(chooseMapChange(map, 1949)->text, "a");
    EXPECT_EQ(chooseMapChange(map, 1950)->text, "b");
    EXPECT_EQ(chooseMapChange(map, 1899), nullptr);
}

TEST(WorldMapRules, StarBandsKeepTheirBoundaries) {
    EXPECT_EQ(growthStars("1.03", "1.03"), "2hstars.dds");
    EXPECT_EQ(starImage(StarKind::Rating, "30"), "2hstars.dds");
    EXPECT_EQ(starImage(StarKind::Rating, "80"), "4hstars.dds");
    EXPECT_EQ(starImage(StarKind::Fuel, "0.55"), "5stars.dds");
    EXPECT_EQ(starImage(StarKind::Fuel, "1.8"), "hstars.dds");
    // The world map reads the cheapest fuel step in double precision: a stored 0.55 lies above it.
    EXPECT_EQ(starImage(StarKind::MapFuel, "0.55"), "4hstars.dds");
    EXPECT_EQ(starImage(StarKind::MapFuel, "0.5"), "5stars.dds");
    EXPECT_EQ(starImage(StarKind::MapFuel, "1.8"), "hstars.dds");
    EXPECT_EQ(starImage(StarKind::Resources, "1.75"), "4hstars.dds");
    EXPECT_EQ(starImage(StarKind::ManufacturingGrowth, "1.0"), "hstars.dds");
    EXPECT_EQ(starImage(StarKind::Rating, "n/a"), "");
}

// Every band of every kind, a hair above and a hair below each of its limits: from five stars
// (the first limit) down to half a star, the fuel bands the other way round.
TEST(WorldMapRules, EveryStarBandOnBothSidesOfItsLimits) {
    static const char* const stars[10] = {"5stars.dds", "4hstars.dds", "4stars.dds", "3hstars.dds", "3stars.dds",
                                          "2hstars.dds", "2stars.dds", "1hstars.dds", "1stars.dds", "hstars.dds"};
    const struct {
        StarKind kind;
        double limits[9], hair;
    } kinds[] = {
        {StarKind::Growth, {2.1, 2.09, 2.08, 2.07, 2.06, 2.045, 2.03, 2.015, 2.01}, 0.001},
        {StarKind::Rating, {80, 70, 60, 50, 40, 30, 20, 10, 5}, 0.5},
        {StarKind::ManufacturingGrowth, {1.04, 1.03, 1.02, 1.015, 1.011, 1.007, 1.004, 1.0015, 1.0}, 0.0005},
        {StarKind::Resources, {1.75, 1.65, 1.5, 1.25, 1.1, 0.9, 0.8, 0.7, 0.55}, 0.01},
    };
    for (const auto& k : kinds)
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(starImage(k.kind, std::to_string(k.limits[i] + k.hair)), stars[i]) << k.limits[i];
            EXPECT_EQ(starImage(k.kind, std::to_string(k.limits[i] - k.hair)), stars[i + 1]) << k.limits[i];
        }
    // Fuel: dear fuel is few stars, above 1.75 half a star, up to 0.55 five.
    const double fuel[9] = {1.75, 1.65, 1.5, 1.25, 1.1, 0.9, 0.8, 0.7, 0.55};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(starImage(StarKind::Fuel, std::to_string(fuel[i] + 0.01)), stars[9 - i]) << fuel[i];
        EXPECT_EQ(starImage(StarKind::Fuel, std::to_string(fuel[i] - 0.01)), stars[8 - i]) << fuel[i];
    }
}

TEST(WorldMapRules, MapModeBandsUseYearFactorsAndStrictLimits) {
    auto word = [](int id) { return "w" + std::to_string(id); };
    auto money = [](const std::string& g) { return "$" + g; };
    MapMode pop = mapModeFor("Button_MapPopulation", 4.23f, 1, 0.5f, word, money);
    EXPECT_FLOAT_EQ(pop.limits[0], 40000);
    EXPECT_EQ(pop.bands[0].text, "<80,000");
    EXPECT_EQ(bandOf(pop, 40000), 1u);
    MapMode eco = mapModeFor("Button_MapEconomics", 1, 2.5f, 1, word, money);
    EXPECT_FLOAT_EQ(eco.limits[8], 6000);
    EXPECT_EQ(eco.bands[9].text, ">$6,001");
    MapMode growth = mapModeFor("Button_MapPopulationGrowth", 1, 1, 1, word, money);
    EXPECT_EQ(bandOf(growth, 1.0f), 1u);
    EXPECT_EQ(bandOf(growth, 1.01f), 1u);  // a stored 1.01 lies just below the double limit
    EXPECT_EQ(growth.bands[1].material, "map_orange_city");
    EXPECT_EQ(mapModeFor("Button_MapInfrastructure", 1, 1, 1, word, money).bands[2].text, "w1768");
    EXPECT_EQ(mapModeFor("Button_Other", 1, 1, 1, word, money).kind, -1);
}

TEST(WorldMapRules, NameFilterRefusesPunctuationAndControlCharacters) {
    const std::pair<char32_t, bool> cases[] = {{U'a', true},  {U' ', true},   {U'-', true},  {U'.', true},
                                               {U'\'', false}, {U'/', false}, {0x1F, false}, {0xC0, false},
                                               {0xC1, true},   {0xE9, true},   {U'~', false}};
    for (const auto& [c, ok] : cases) EXPECT_EQ(acceptNameCharacter(c), ok) << static_cast<int>(c);
}
