/*
 * Works out what a world map shows: where city markers stand, which map material a year uses,
 * which star image a value earns and which colour band a city falls in. The results come from the
 * arguments and constant tables alone, so no state is carried between calls. The star functions
 * rest on ladders of nine falling thresholds that lead to ten images. For the colour modes,
 * mapModeFor builds ascending limits with one more band than limits for a button it knows, and
 * bandOf then turns a city's value into an index into those bands.
 */
#include "screens/mapview/WorldMapRules.h"

#include <cmath>
#include <cstdlib>
#include <functional>

#include "base/TextConversion.h"

namespace mapview {

MarkerPlace placeCity(float lat, float lon, const MapChange& c) {
    MarkerPlace p;
    if (!c.regionalMap) {
        // One scale serves both axes, so 360 by 180 degrees fill the 1000 by 500 plane, with north
        // at negative z. Longitude 90 and latitude 45 give x = 250 and z = -125.
        const double k = 1000.0 / 360.0;
        p.x = static_cast<float>(lon * k);
        p.z = static_cast<float>(-lat * k);
        return p;
    }
    float w = std::fabs(c.tlLong - c.trLong), h = std::fabs(c.tlLat - c.blLat);
    if (w == 0 || h == 0) return p;  // a region without extent keeps its cities at the centre
    // The centre is measured from the left and bottom edges, so tlLong has to be the western edge
    // and blLat the southern one. With longitudes 0 to 20 and latitudes 40 to 50, a city at
    // longitude 15, latitude 47.5 lands at x = 5 * 50 = 250 and z = -2.5 * 50 = -125.
    float centreLong = c.tlLong + w * 0.5f, centreLat = c.blLat + h * 0.5f;
    p.x = (lon - centreLong) * (1000.0f / w);
    p.z = (centreLat - lat) * (500.0f / h);
    return p;
}

// Null when every change lies after the year. The result points into map, so it must not outlive
// it.
const MapChange* chooseMapChange(const MapInfo& map, int year) {
    const MapChange* chosen = nullptr;
    for (const auto& [y, change] : map.MapChanges)
        if (y <= year) chosen = &change;
    return chosen;
}

std::string mapMaterialName(const MapChange& change, int month) {
    // The month is appended without padding, so month 3 adds "3" and not "03".
    return change.turnBasedChange ? change.text + std::to_string(month) : change.text;
}

namespace {

// The index is the ladder row that was hit, and index 9 means that no threshold was reached.
const char* const kStars[10] = {"5stars.dds", "4hstars.dds", "4stars.dds", "3hstars.dds", "3stars.dds",
                                "2hstars.dds", "2stars.dds", "1hstars.dds", "1stars.dds", "hstars.dds"};

bool number(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // Only a leading number is needed: "12abc" reads as 12, while "abc" consumes nothing and
    // fails.
    return end != text.c_str();
}

// Rows from five stars down: (limit, inclusive). The last row takes the rest.
struct Step {
    double limit;
    bool inclusive;
};

// The precision of the comparison decides values that sit on a limit. A single-precision 2.03 is
// really about 2.02999997, so against the double 2.03 it misses the inclusive row and drops to the
// next one, "1hstars.dds".
std::string rate(float v, const Step (&steps)[9], bool singleFor(int)) {
    for (int i = 0; i < 9; ++i) {
        double value = singleFor(i) ? static_cast<double>(v) : static_cast<double>(v);
        float limitF = static_cast<float>(steps[i].limit);
        bool hit = singleFor(i) ? (steps[i].inclusive ? v >= limitF : v > limitF)
                                : (steps[i].inclusive ? value >= steps[i].limit : value > steps[i].limit);
        if (hit) return kStars[i];
    }
    return kStars[9];
}

// The limits compared in single precision (whole numbers, 1.75, 1.5, 1.25) are exact in binary, so
// there both precisions agree. A new limit such as 1.1 is not exact, and for it the choice would
// matter.
bool allSingle(int) { return true; }
bool noneSingle(int) { return false; }
bool manuGrowthSingle(int i) { return i == 8; }
bool resourcesSingle(int i) { return i == 0 || i == 2 || i == 3; }  // 1.75, 1.5, 1.25

}  // namespace

// Text without a leading number gives an empty name instead of the lowest star.
std::string starImage(StarKind kind, const std::string& text) {
    double d = 0;
    if (!number(text, d)) return std::string();
    float v = static_cast<float>(d);
    switch (kind) {
        case StarKind::Growth: {
            static const Step s[9] = {{2.1, false},   {2.09, false},  {2.08, false},  {2.07, false}, {2.06, false},
                                      {2.045, true},  {2.03, true},   {2.015, true},  {2.01, false}};
            return rate(v, s, noneSingle);
        }
        case StarKind::Rating: {
            // A value of 40 is not above 40, so it takes the 30 row and gets "2hstars.dds".
            // Exactly 30 gets the same image because that row is inclusive.
            static const Step s[9] = {{80, false}, {70, false}, {60, false}, {50, false}, {40, false},
                                      {30, true},  {20, true},  {10, true},  {5, false}};
            return rate(v, s, allSingle);
        }
        case StarKind::ManufacturingGrowth: {
            static const Step s[9] = {{1.04, false}, {1.03, false}, {1.02, false},   {1.015, false}, {1.011, false},
                                      {1.007, true}, {1.004, true}, {1.0015, true},  {1.0, false}};
            return rate(v, s, manuGrowthSingle);
        }
        case StarKind::Resources: {
            static const Step s[9] = {{1.75, false}, {1.65, false}, {1.5, false}, {1.25, false}, {1.1, false},
                                      {0.9, true},   {0.8, true},   {0.7, true},  {0.55, false}};
            return rate(v, s, resourcesSingle);
        }
        case StarKind::Fuel:
        case StarKind::MapFuel: {
            // High fuel values are expensive fuel: tested from the worst row up.
            if (v > 1.75f) return kStars[9];
            if (static_cast<double>(v) > 1.65) return kStars[8];
            if (v > 1.5f) return kStars[7];
            if (v > 1.25f) return kStars[6];
            if (static_cast<double>(v) > 1.1) return kStars[5];
            // A value of 1.0 stops here with three stars, where the resources ladder gives it two
            // and a half.
            if (static_cast<double>(v) >= 0.9) return kStars[4];
            if (static_cast<double>(v) >= 0.8) return kStars[3];
            if (static_cast<double>(v) >= 0.7) return kStars[2];
            // A stored 0.55 is the cheapest band in the new-game window, the one above it on the map.
            if (kind == StarKind::MapFuel ? static_cast<double>(v) > 0.55 : v > 0.55f) return kStars[1];
            return kStars[0];
        }
    }
    return std::string();
}

std::string growthStars(const std::string& popGrowth, const std::string& ecoGrowth) {
    double a = 0, b = 0;
    if (!number(popGrowth, a) || !number(ecoGrowth, b)) return std::string();
    // The sum is formed in double and rounded once. Growths of 1.02 and 1.03 make 2.05, which
    // reaches the 2.045 row. The limits repeat those of StarKind::Growth, so a change to one
    // ladder has to be made in both.
    float sum = static_cast<float>(a + b);
    static const Step s[9] = {{2.1, false},  {2.09, false}, {2.08, false},  {2.07, false}, {2.06, false},
                              {2.045, true}, {2.03, true},  {2.015, true},  {2.01, false}};
    return rate(sum, s, noneSingle);
}

// The value is first rounded to single precision, then held against the ladder's thresholds
// as written, highest first: strictly above for the five upper steps and the lowest, at or
// above for the three middle ones. Fuel reads the resources ladder the other way round
// (cheaper fuel, more stars).
std::string districtStars(DistrictRating rating, double value) {
    static const double ladders[4][9] = {{2.1, 2.09, 2.08, 2.07, 2.06, 2.045, 2.03, 2.015, 2.01},
                                         {95, 85, 75, 65, 55, 45, 35, 25, 5},
                                         {1.09, 1.08, 1.07, 1.06, 1.05, 1.04, 1.03, 1.015, 1},
                                         {1.75, 1.65, 1.5, 1.25, 1.1, 0.9, 0.8, 0.7, 0.55}};
    const float rounded = static_cast<float>(value);
    // NaN fails every comparison, so without this check it would end as half a star, or as five
    // stars for fuel.
    if (std::isnan(rounded)) return "";
    const double v = rounded;
    const bool fuel = rating == DistrictRating::Fuel;
    // The enum's numeric value selects the row, so the order of the ladders must follow
    // DistrictRating. Fuel alone is redirected, to the last row.
    const double* t = ladders[fuel ? 3 : static_cast<int>(rating)];
    int step = 9;  // below every threshold: half a star (kStars runs from five stars down)
    for (int i = 0; i < 9; ++i) {
        const bool atOrAbove = i >= 5 && i <= 7;
        if (atOrAbove ? v >= t[i] : v > t[i]) {
            step = i;
            break;
        }
    }
    // Fuel at 1.0 stops at step 5 and is mirrored to index 4, three stars. Below every threshold,
    // step 9 becomes index 0, five stars.
    return kStars[fuel ? 9 - step : step];
}

MapMode mapModeFor(const std::string& button, float popFactor, float ecoFactor, float adjust,
                   const std::function<std::string(int)>& word,
                   const std::function<std::string(const std::string&)>& money) {
    static const char* const ten[10] = {"red", "sunburntorange", "orange", "dullyellow", "yellow",
                                        "lime", "green", "teal", "babyblue", "purple"};
    static const char* const five[5] = {"red", "orange", "yellow", "lime", "green"};
    auto band = [](const char* colour, std::string text) {
        return MapBand{std::string("map_") + colour + "_city", std::string("map_") + colour + ".dds", std::move(text)};
    };
    MapMode m;
    // Whole factors keep the limits round: a factor of 2.7 counts as 2, and one below 1 would turn
    // the limits to zero.
    float fp = std::floor(popFactor), fe = std::floor(ecoFactor);
    auto grouped = [](long long n) { return addThousandsSeparators(std::to_string(n)); };
    if (button == "Button_MapPopulation" || button == "Button_MapEconomics") {
        bool population = button == "Button_MapPopulation";
        m.kind = population ? 2 : 0;
        static const long long popBases[9] = {20000, 50000, 90000, 140000, 200000, 300000, 500000, 800000, 1200000};
        static const long long ecoBases[9] = {25, 50, 100, 150, 250, 500, 1000, 2000, 3000};
        const long long* bases = population ? popBases : ecoBases;
        std::vector<std::string> shown;
        for (int i = 0; i < 9; ++i) {
            // adjust moves the population limits but not the legend. With adjust 0.5 and fp 2, the
            // base 20000 gives a limit of 20000 under a label of 40000.
            long long limit = population ? static_cast<long long>(adjust * static_cast<float>(bases[i]) * fp)
                                         : static_cast<long long>(fe * static_cast<float>(bases[i]));
            m.limits.push_back(static_cast<float>(limit));
            long long legend = population ? static_cast<long long>(static_cast<float>(bases[i]) * fp) : limit;
            shown.push_back(population ? grouped(legend) : money(grouped(legend)));
        }
        m.bands.push_back(band(ten[0], "<" + shown[0]));
        for (int i = 1; i < 9; ++i) m.bands.push_back(band(ten[i], shown[i - 1] + "-" + shown[i]));
        std::string last = population ? shown[8]
                                      : money(grouped(static_cast<long long>(fe * 3000.0f) + 1));
        m.bands.push_back(band(ten[9], ">" + last));
        return m;
    }
    struct Five {
        const char* button;
        int kind;
        float limits[4];
        bool growth;
        const char* texts[5];
        // A nonzero entry is an id that is looked up through word, and zero falls back on texts.
        // Rows with empty texts hold null pointers there, so all five of their ids must be
        // nonzero.
        int words[5];
    };
    static const Five fives[] = {
        {"Button_MapManufacturingGrowth", 1, {1.0f, 1.01f, 1.025f, 1.045f}, true,
         {"<0%", "0%-1%", "1%-2.5%", "2.5%-4.5%", ">4.5%"}, {0, 0, 0, 0, 0}},
        {"Button_MapEconomicsGrowth", 3, {1.0f, 1.01f, 1.02f, 1.03f}, true,
         {"<0%", "0%-1%", "1%-2%", "2%-3%", ">3%"}, {0, 0, 0, 0, 0}},
        {"Button_MapPopulationGrowth", 4, {1.0f, 1.01f, 1.02f, 1.03f}, true,
         {"<0%", "0%-1%", "1%-2%", "2%-3%", ">3%"}, {0, 0, 0, 0, 0}},
        {"Button_MapInfrastructure", 6, {10, 25, 50, 75}, false, {}, {2432, 2431, 1768, 2429, 2428}},
        {"Button_MapManufacturing", 5, {20, 40, 60, 80}, false, {}, {2285, 2286, 2287, 2288, 2289}},
    };
    for (const auto& f : fives) {
        if (button != f.button) continue;
        m.kind = f.kind;
        m.growth = f.growth;
        m.limits.assign(f.limits, f.limits + 4);
        for (int i = 0; i < 5; ++i) m.bands.push_back(band(five[i], f.words[i] ? word(f.words[i]) : f.texts[i]));
    }
    // For an unknown button no limits or bands have been added, and bandOf would still return 0,
    // so bands must be checked before it is indexed.
    return m;
}

// A value equal to a plain limit belongs to the band above it: with limits 20, 40, 60, 80, a value
// of 40 returns 2.
size_t bandOf(const MapMode& mode, float value) {
    // Needs each growth limit that mapModeFor uses after the first, since one not listed here is
    // compared at its single-precision value. A stored 1.01 is about 1.00999999, so it stays in
    // band 1 against the double and would move to band 2 without it.
    static const double growthLimits[] = {1.0, 1.01, 1.02, 1.025, 1.03, 1.045};
    for (size_t i = 0; i < mode.limits.size(); ++i) {
        bool below;
        if (mode.growth && i > 0) {
            // Growth limits other than 1.0 are double constants; a stored float just
            // below them belongs to the band below.
            double limit = mode.limits[i];
            for (double g : growthLimits)
                if (static_cast<float>(g) == mode.limits[i]) limit = g;
            below = static_cast<double>(value) < limit;
        } else {
            below = value < mode.limits[i];
        }
        if (below) return i;
    }
    return mode.limits.size();
}

// An empty name counts as blank too.
bool isBlankName(const std::string& name) {
    return name.find_first_not_of(" \t\r\n") == std::string::npos;
}

bool acceptNameCharacter(char32_t c) {
    if (c <= 0x1F) return false;
    // The gaps between these ranges let through the space, the hyphen, the full stop, digits and
    // unaccented letters.
    if ((c >= 0x21 && c <= 0x2C) || c == 0x2F || (c >= 0x3A && c <= 0x40) || (c >= 0x5B && c <= 0x60)) return false;
    if (c >= 0x7B && c <= 0x7F) return false;
    if (c >= 0xA6 && c <= 0xC0) return false;
    // What remains above ASCII is 0x80 to 0xA5 and everything from 0xC1 up, so other scripts pass.
    return true;
}

}  // namespace mapview
