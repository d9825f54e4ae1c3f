// Marker places, map appearance by year, star ratings, map-mode bands and the name filter.
#include <gtest/gtest.h>

#include <cmath>

#include "screens/mapview/WorldMapRules.h"

using namespace mapview;

namespace {

// The star pictures from five stars down to half a star.
const char* const kStarPictures[10] = {"5stars.dds", "4hstars.dds", "4stars.dds", "3hstars.dds", "3stars.dds",
                                       "2hstars.dds", "2stars.dds", "1hstars.dds", "1stars.dds", "hstars.dds"};

}  // namespace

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
    // A map file whose region corners meet gives no extent to stretch: its cities keep the
    // centre rather than going to infinity.
    for (bool across : {true, false}) {
        MapChange flat = region;
        if (across) flat.trLong = flat.tlLong;
        else flat.blLat = flat.tlLat;
        MarkerPlace p = placeCity(35, 120, flat);
        EXPECT_EQ(p.x, 0) << across;
        EXPECT_EQ(p.z, 0) << across;
    }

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
    const auto& stars = kStarPictures;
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

// Each mode reads its own kind of city figure.
TEST(WorldMapRules, EachMapModeReadsItsOwnKindOfFigure) {
    auto word = [](int id) { return "w" + std::to_string(id); };
    auto money = [](const std::string& s) { return "$" + s; };
    const std::pair<const char*, int> modes[] = {
        {"Button_MapEconomics", 0},       {"Button_MapManufacturingGrowth", 1}, {"Button_MapPopulation", 2},
        {"Button_MapEconomicsGrowth", 3}, {"Button_MapPopulationGrowth", 4},    {"Button_MapManufacturing", 5},
        {"Button_MapInfrastructure", 6},
    };
    for (const auto& [button, kind] : modes) EXPECT_EQ(mapModeFor(button, 1, 1, 1, word, money).kind, kind) << button;
}

TEST(WorldMapRules, NameFilterRefusesPunctuationAndControlCharacters) {
    const std::pair<char32_t, bool> cases[] = {{U'a', true},  {U' ', true},   {U'-', true},  {U'.', true},
                                               {U'\'', false}, {U'/', false}, {0x1F, false}, {0xC0, false},
                                               {0xC1, true},   {0xE9, true},   {U'~', false},
                                               // Each refused run at its first and last code, and its neighbours.
                                               {0x21, false}, {0x2C, false}, {0x30, true},  {0x39, true},
                                               {0x3A, false}, {0x40, false}, {0x41, true},  {0x5A, true},
                                               {0x5B, false}, {0x60, false}, {0x7A, true},  {0x7B, false},
                                               {0x7F, false}, {0x80, true},  {0xA5, true},  {0xA6, false}};
    for (const auto& [c, ok] : cases) EXPECT_EQ(acceptNameCharacter(c), ok) << static_cast<int>(c);
}

// A value equal to a band's limit belongs to the band above it. Every limit of every mode, at
// the limit and at the first value below it, with year factors and an adjustment that are
// not 1: population J = 1.5, Fp = 2 (limit J x b x Fp, legend b x Fp); economy Fe = 3.
TEST(WorldMapRules, EveryMapModeLimitSplitsItsBands) {
    auto word = [](int id) { return "w" + std::to_string(id); };
    auto money = [](const std::string& g) { return "$" + g; };
    const struct {
        const char* button;
        float limits[9];
        const char* texts[10];
    } tens[] = {
        {"Button_MapPopulation",
         {60000, 150000, 270000, 420000, 600000, 900000, 1500000, 2400000, 3600000},
         {"<40,000", "40,000-100,000", "100,000-180,000", "180,000-280,000", "280,000-400,000", "400,000-600,000",
          "600,000-1,000,000", "1,000,000-1,600,000", "1,600,000-2,400,000", ">2,400,000"}},
        {"Button_MapEconomics",
         {75, 150, 300, 450, 750, 1500, 3000, 6000, 9000},
         {"<$75", "$75-$150", "$150-$300", "$300-$450", "$450-$750", "$750-$1,500", "$1,500-$3,000", "$3,000-$6,000",
          "$6,000-$9,000", ">$9,001"}},
    };
    for (const auto& t : tens) {
        const MapMode mode = mapModeFor(t.button, 2.7f, 3.9f, 1.5f, word, money);
        ASSERT_EQ(mode.limits.size(), 9u) << t.button;
        ASSERT_EQ(mode.bands.size(), 10u) << t.button;
        for (size_t i = 0; i < 9; ++i) {
            EXPECT_FLOAT_EQ(mode.limits[i], t.limits[i]) << t.button << " " << i;
            EXPECT_EQ(bandOf(mode, t.limits[i]), i + 1) << t.button << " " << t.limits[i];
            EXPECT_EQ(bandOf(mode, t.limits[i] - 1), i) << t.button << " " << t.limits[i];
        }
        for (size_t i = 0; i < 10; ++i) EXPECT_EQ(mode.bands[i].text, t.texts[i]) << t.button << " " << i;
    }
    // The five-band modes: the growth limits other than 1.0 are double constants, so a stored
    // float at them (just below, for 1.01 to 1.045) stays in the band below and the next float
    // up is the band above; 1.0 and the level limits are exact.
    // Each band's legend text, in order.
    const struct {
        const char* button;
        float limits[4];
        size_t atLimit[4];
        const char* texts[5];
    } fives[] = {
        {"Button_MapManufacturingGrowth", {1.0f, 1.01f, 1.025f, 1.045f}, {1, 1, 2, 3},
         {"<0%", "0%-1%", "1%-2.5%", "2.5%-4.5%", ">4.5%"}},
        {"Button_MapEconomicsGrowth", {1.0f, 1.01f, 1.02f, 1.03f}, {1, 1, 2, 3},
         {"<0%", "0%-1%", "1%-2%", "2%-3%", ">3%"}},
        {"Button_MapPopulationGrowth", {1.0f, 1.01f, 1.02f, 1.03f}, {1, 1, 2, 3},
         {"<0%", "0%-1%", "1%-2%", "2%-3%", ">3%"}},
        {"Button_MapInfrastructure", {10, 25, 50, 75}, {1, 2, 3, 4}, {"w2432", "w2431", "w1768", "w2429", "w2428"}},
        {"Button_MapManufacturing", {20, 40, 60, 80}, {1, 2, 3, 4}, {"w2285", "w2286", "w2287", "w2288", "w2289"}},
    };
    for (const auto& f : fives) {
        const MapMode mode = mapModeFor(f.button, 1, 1, 1, word, money);
        ASSERT_EQ(mode.limits.size(), 4u) << f.button;
        ASSERT_GE(mode.bands.size(), 5u) << f.button;
        const char* const colours[] = {"map_red_city", "map_orange_city", "map_yellow_city", "map_lime_city",
                                       "map_green_city"};
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(mode.bands[i].text, f.texts[i]) << f.button << " " << i;
            EXPECT_EQ(mode.bands[i].material, colours[i]) << f.button << " " << i;
        }
        for (size_t i = 0; i < 4; ++i) {
            const float v = f.limits[i];
            EXPECT_FLOAT_EQ(mode.limits[i], v) << f.button << " " << i;
            EXPECT_EQ(bandOf(mode, v), f.atLimit[i]) << f.button << " " << v;
            EXPECT_EQ(bandOf(mode, std::nextafter(v, 100.0f)), i + 1) << f.button << " above " << v;
            EXPECT_EQ(bandOf(mode, std::nextafter(v, 0.0f)), i) << f.button << " below " << v;
        }
    }
}

// The bounds themselves, where a bound taken as "above" and one taken as "at or above" part:
// the city window's ratings (whole numbers in single precision) and the bounds exact in single
// precision of the resources and fuel ladders; the district ladders of the 0-100 scales.
TEST(WorldMapRules, StarBoundsThemselvesFallOnTheirSide) {
    const struct {
        StarKind kind;
        const char* value;
        const char* picture;
    } cities[] = {
        {StarKind::Rating, "80", "4hstars.dds"}, {StarKind::Rating, "70", "4stars.dds"},
        {StarKind::Rating, "60", "3hstars.dds"}, {StarKind::Rating, "50", "3stars.dds"},
        {StarKind::Rating, "40", "2hstars.dds"}, {StarKind::Rating, "30", "2hstars.dds"},
        {StarKind::Rating, "20", "2stars.dds"},  {StarKind::Rating, "10", "1hstars.dds"},
        {StarKind::Rating, "5", "hstars.dds"},
        {StarKind::Resources, "1.75", "4hstars.dds"}, {StarKind::Resources, "1.5", "3hstars.dds"},
        {StarKind::Resources, "1.25", "3stars.dds"},
        // Fuel the other way round: a bound itself is the cheaper band.
        {StarKind::Fuel, "1.75", "1stars.dds"}, {StarKind::Fuel, "1.5", "2stars.dds"},
        {StarKind::Fuel, "1.25", "2hstars.dds"}, {StarKind::MapFuel, "1.5", "2stars.dds"},
    };
    for (const auto& c : cities) EXPECT_EQ(starImage(c.kind, c.value), c.picture) << c.value;
    // District levels: above 95 .. 55, at or above 45, 35, 25, above 5.
    const struct {
        float value;
        const char* picture;
    } levels[] = {{95, "4hstars.dds"}, {std::nextafter(95.0f, 100.0f), "5stars.dds"},
                  {85, "4stars.dds"},  {std::nextafter(85.0f, 100.0f), "4hstars.dds"},
                  {75, "3hstars.dds"}, {std::nextafter(75.0f, 100.0f), "4stars.dds"},
                  {65, "3stars.dds"},  {std::nextafter(65.0f, 100.0f), "3hstars.dds"},
                  {55, "2hstars.dds"}, {std::nextafter(55.0f, 100.0f), "3stars.dds"},
                  {45, "2hstars.dds"}, {std::nextafter(45.0f, 0.0f), "2stars.dds"},
                  {35, "2stars.dds"},  {std::nextafter(35.0f, 0.0f), "1hstars.dds"},
                  {25, "1hstars.dds"}, {std::nextafter(25.0f, 0.0f), "1stars.dds"},
                  {5, "hstars.dds"},   {std::nextafter(5.0f, 100.0f), "1stars.dds"}};
    for (const auto& l : levels) EXPECT_EQ(districtStars(DistrictRating::Level, l.value), l.picture) << l.value;
}

// A district's stars: the value rounded to single precision, then strictly above each of its
// ladder's limits for the five upper steps and the lowest, at or above for the three middle
// ones; below every limit half a star. Fuel reads the resources ladder the other way round.
// Each limit a hair above and below; the limits a float holds exactly, at the limit itself.
TEST(WorldMapRules, EveryDistrictLadderOnBothSidesOfItsLimits) {
    const auto& stars = kStarPictures;
    const struct {
        DistrictRating rating;
        double limits[9], hair;
    } ladders[] = {
        {DistrictRating::Growth, {2.1, 2.09, 2.08, 2.07, 2.06, 2.045, 2.03, 2.015, 2.01}, 0.001},
        {DistrictRating::ManufacturingGrowth, {1.09, 1.08, 1.07, 1.06, 1.05, 1.04, 1.03, 1.015, 1}, 0.001},
        {DistrictRating::Resources, {1.75, 1.65, 1.5, 1.25, 1.1, 0.9, 0.8, 0.7, 0.55}, 0.01},
    };
    for (const auto& l : ladders)
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(districtStars(l.rating, l.limits[i] + l.hair), stars[i]) << l.limits[i];
            EXPECT_EQ(districtStars(l.rating, l.limits[i] - l.hair), stars[i + 1]) << l.limits[i];
        }
    const double fuel[9] = {1.75, 1.65, 1.5, 1.25, 1.1, 0.9, 0.8, 0.7, 0.55};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(districtStars(DistrictRating::Fuel, fuel[i] + 0.01), stars[9 - i]) << fuel[i];
        EXPECT_EQ(districtStars(DistrictRating::Fuel, fuel[i] - 0.01), stars[8 - i]) << fuel[i];
    }
    const struct {
        DistrictRating rating;
        double value;
        const char* picture;
    } exact[] = {
        {DistrictRating::ManufacturingGrowth, 1.0, "hstars.dds"},
        {DistrictRating::Resources, 1.75, "4hstars.dds"},
        {DistrictRating::Resources, 1.5, "3hstars.dds"},
        {DistrictRating::Resources, 1.25, "3stars.dds"},
        {DistrictRating::Fuel, 1.75, "1stars.dds"},
        {DistrictRating::Fuel, 1.5, "2stars.dds"},
        {DistrictRating::Fuel, 1.25, "2hstars.dds"},
    };
    for (const auto& e : exact) EXPECT_EQ(districtStars(e.rating, e.value), e.picture) << e.value;
}

// The growth of a city is its population and economic growth added, then read on the growth
// ladder: each limit a hair above and below.
TEST(WorldMapRules, GrowthStarsReadTheSumOfBothGrowths) {
    const auto& stars = kStarPictures;
    const double limits[9] = {2.1, 2.09, 2.08, 2.07, 2.06, 2.045, 2.03, 2.015, 2.01};
    for (int i = 0; i < 9; ++i) {
        // The population's part 1.0, the economy's the rest.
        EXPECT_EQ(growthStars("1.0", std::to_string(limits[i] - 1 + 0.001)), stars[i]) << limits[i];
        EXPECT_EQ(growthStars("1.0", std::to_string(limits[i] - 1 - 0.001)), stars[i + 1]) << limits[i];
    }
    EXPECT_EQ(growthStars("1.0", "x"), "");
}
