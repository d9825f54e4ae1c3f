// The default world's files parse, and the references between them hold: the map
// file names files that exist, the city scripts describe one set of cities, rivals
// live in those cities, and the turn events cover every year the game can start or
// play in.
#include <gtest/gtest.h>

#include <png.h>
#include <rapidxml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Node = rapidxml::xml_node<>;

namespace {

// The macro comes from the build. It must carry no trailing slash, because the generator test
// takes parent_path() of this path to reach the tools folder beside it. The two paths below are
// built from this one and so must stay after it.
const fs::path kContent = VT_CONTENT_DIR;
const fs::path kMap = kContent / "media/Maps/VeltranoWorld";
const fs::path kScripts = kContent / "media/Scripts";

// A file that can't be opened gives an empty string instead of an error, so a missing file shows
// up later as an XML parse error or an archive with no members. Binary mode keeps zip and PNG
// bytes unchanged.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A parsed XML file; keeps the text that the parsed nodes point into.
class XmlFile {
public:
    // rapidxml parses in place: it needs a writable, null-terminated buffer and leaves its nodes
    // pointing into it. The terminator is added before data() is taken, since push_back may move
    // the storage. Malformed XML throws rapidxml::parse_error out of this constructor.
    explicit XmlFile(const fs::path& path) : text_(readAll(path)) {
        buffer_.assign(text_.begin(), text_.end());
        buffer_.push_back('\0');
        doc_.parse<0>(buffer_.data());
    }
    // Gives null when no top-level element has this name. The returned node belongs to this
    // object, so the XmlFile has to outlive every Node* taken from it.
    Node* root(const char* name) { return doc_.first_node(name); }

private:
    std::string text_;
    std::vector<char> buffer_;
    rapidxml::xml_document<> doc_;
};

// A null node and a missing attribute both read as an empty string, which lets callers chain
// first_node() straight into this call. Code that must tell an absent attribute from an empty one
// asks first_attribute() itself.
std::string attr(const Node* node, const char* name) {
    const auto* a = node ? node->first_attribute(name) : nullptr;
    return a ? std::string(a->value(), a->value_size()) : std::string();
}

std::string text(const Node* node) { return node ? std::string(node->value(), node->value_size()) : std::string(); }

// Collects the direct children of that name in document order, not deeper descendants. A null
// parent gives an empty list, so optional groups such as WorldEvts need no check before a loop.
std::vector<Node*> children(const Node* node, const char* name) {
    std::vector<Node*> out;
    for (Node* n = node ? node->first_node(name) : nullptr; n; n = n->next_sibling(name)) out.push_back(n);
    return out;
}

// Empty or non-numeric text becomes 0, so a check such as "greater than 0" also catches a missing
// attribute.
double number(const std::string& s) { return std::atof(s.c_str()); }

// The members of a zip archive by name, read through its central directory. The
// map's archives are stored uncompressed, so each member's bytes come back as they are.
std::map<std::string, std::string> zipFiles(const fs::path& path) {
    const std::string z = readAll(path);
    // Reads a little-endian 16-bit value, so the bytes 34 12 (hex) give 0x1234. The cast to
    // uint8_t stops a signed char from spreading its sign bit. An offset past the end reads as 0,
    // which then fails the signature tests below.
    auto u16 = [&](size_t at) { return at + 2 <= z.size() ? uint32_t(uint8_t(z[at])) | uint32_t(uint8_t(z[at + 1])) << 8 : 0u; };
    auto u32 = [&](size_t at) { return u16(at) | u16(at + 2) << 16; };
    std::map<std::string, std::string> files;
    // The end record takes at least 22 bytes. Without this check the subtraction below would wrap
    // around for a shorter or unreadable file.
    if (z.size() < 22) return files;
    // The end record sits last but may be followed by an archive comment of any length up to its
    // limit, so the search starts at the last possible place and walks backwards to the signature.
    size_t end = z.size() - 22;
    while (end > 0 && u32(end) != 0x06054b50) --end;
    if (u32(end) != 0x06054b50) return files;
    // In the end record, offset 16 holds where the central directory starts and offset 10 holds
    // the total number of entries.
    size_t at = u32(end + 16);
    // Each directory entry has 46 fixed bytes and its own signature. The loop ends early when
    // either is not there, so a damaged archive gives fewer members instead of a read past the
    // end.
    for (uint32_t i = 0, count = u16(end + 10); i < count && at + 46 <= z.size() && u32(at) == 0x02014b50; ++i) {
        const size_t nameLength = u16(at + 28), size = u32(at + 20), local = u32(at + 42);
        // The local header repeats the name and extra field with lengths of its own, which may
        // differ from the directory's, so they are read again here. With a header at 100, a 9-byte
        // name and no extra field, the data starts at 100 + 30 + 9 = 139.
        const size_t data = local + 30 + u16(local + 26) + u16(local + 28);
        // Method 0 means stored. A compressed or cut-off member keeps its name but gets empty
        // contents, so a test of names alone still finds it while a test that reads its data does
        // not.
        const bool stored = u16(at + 10) == 0 && data + size <= z.size();
        files[z.substr(at + 46, nameLength)] = stored ? z.substr(data, size) : std::string();
        // The name, extra field and comment follow the fixed part, so the next entry begins after
        // all three: a 9-byte name with neither of the others moves on by 55 bytes.
        at += 46 + nameLength + u16(at + 30) + u16(at + 32);
    }
    return files;
}

// Names only, for tests that ask whether an archive holds a picture. An archive that can't be read
// gives an empty set.
std::set<std::string> zipMembers(const fs::path& path) {
    std::set<std::string> names;
    for (const auto& entry : zipFiles(path)) names.insert(entry.first);
    return names;
}

// Latitude and longitude are in degrees, north and east positive.
struct City {
    std::string name;
    double lat = 0, lon = 0;
};

// The cities of one city script by id; fails the test on a duplicate id.
std::map<int, City> readCities(const fs::path& path) {
    // The parsed file lives only as long as this call. The strings are copied into City, so the
    // returned map doesn't depend on it.
    XmlFile file(path);
    std::map<int, City> cities;
    for (Node* c : children(file.root("CreateCityDB"), "City")) {
        const int id = std::atoi(attr(c->first_node("ID"), "id").c_str());
        City city{attr(c->first_node("NAME"), "name"), number(attr(c->first_node("CORDS"), "lat")),
                  number(attr(c->first_node("CORDS"), "long"))};
        // emplace keeps the first city of a repeated id and reports false for the second. The
        // check is not fatal, so one run lists every duplicate in the script.
        EXPECT_TRUE(cities.emplace(id, city).second) << path.filename() << ": duplicate city id " << id;
    }
    return cities;
}

// Runs the files through the same parser the other tests use, and catches the parse error here so
// that a broken file is reported with its path and cause. The other tests let the exception end
// them.
TEST(WorldContent, EveryFileParsesWithItsRoot) {
    const std::vector<std::pair<fs::path, const char*>> files = {
        {kMap / "MapFileForGame.xml", "MapInfo"},
        {kMap / "scripts/Cities1900.xml", "CreateCityDB"},
        {kMap / "scripts/Cities1950.xml", "CreateCityDB"},
        {kScripts / "VeltranoWorldRivals.xml", "AINode"},
        {kScripts / "TurnEvents.xml", "Evts"},
        {kContent / "Veltrano/Settings/VideoConfig.xml", "Video"},
        {kContent / "Veltrano/Settings/Volume.xml", "Sound"},
        {kContent / "Veltrano/Settings/LanguageList.xml", "Lang"},
        {kContent / "media/Scripts/Music.xml", "MusicFiles"},
        {kContent / "media/Scripts/PreDesignedCars.xml", "Predesigns"},
    };
    for (const auto& [path, rootName] : files) {
        SCOPED_TRACE(path.string());
        // Fatal, because an absent file would otherwise be read as empty text and reported as a
        // missing root or a parse error.
        ASSERT_TRUE(fs::is_regular_file(path));
        try {
            XmlFile file(path);
            EXPECT_NE(file.root(rootName), nullptr);
        } catch (const rapidxml::parse_error& e) {
            ADD_FAILURE() << "parse error: " << e.what();
        }
    }
}

// Follows the map file's references outwards: first its own files and archives, then the materials
// named by the map changes, then the textures named by those materials, and last the city scripts
// and rival files.
TEST(WorldContent, MapFileNamesFilesThatExist) {
    XmlFile file(kMap / "MapFileForGame.xml");
    Node* map = file.root("MapInfo");
    ASSERT_NE(map, nullptr);
    // The map's name must equal its folder's name, so renaming the folder means changing this
    // element too.
    EXPECT_EQ(text(map->first_node("MapName")), kMap.filename().string());
    EXPECT_EQ(text(map->first_node("MapType")), "0");
    EXPECT_TRUE(fs::is_regular_file(kMap / text(map->first_node("MapPicture"))));
    EXPECT_TRUE(fs::is_directory(kMap / text(map->first_node("Scripts"))));
    for (const char* zip : {"MapArt", "CityArt", "FlagArt", "NewsArt", "AILogos"})
        EXPECT_FALSE(zipMembers(kMap / text(map->first_node(zip))).empty()) << zip;

    // Every map material and marker texture is defined by the map art's material
    // script, and every texture that script names is in the archive.
    const auto mapArt = zipFiles(kMap / text(map->first_node("MapArt")));
    // All material scripts of the archive are joined into one text, so a definition may sit in any
    // of them. The length test before substr keeps short member names from wrapping the
    // subtraction.
    std::string materials;
    for (const auto& [name, data] : mapArt)
        if (name.size() > 9 && name.substr(name.size() - 9) == ".material") materials += data;
    ASSERT_FALSE(materials.empty()) << "no material script in the map art";
    const auto changes = children(map->first_node("MapChanges"), "ChangeMap");
    ASSERT_FALSE(changes.empty());
    for (Node* change : changes) {
        // A change made every month names a material per month: its text and the month.
        std::vector<std::string> names = {attr(change, "cityTexture"), attr(change, "branchTexture"),
                                          attr(change, "factoryTexture"), attr(change, "blendTexture")};
        // A monthly change whose text is "Map" needs the materials Map1 to Map12. The game's month
        // is appended without a leading zero, and the map test further down builds the name the
        // same way.
        if (attr(change, "turnBasedChange") == "True")
            for (int month = 1; month <= 12; ++month) names.push_back(text(change) + std::to_string(month));
        else
            names.push_back(text(change));
        // The newline ends the match at the full name. Without it, a search for "Map1" would be
        // satisfied by "Map12". It also means that nothing, not even a space, may follow the name
        // on its line in the material script.
        for (const std::string& material : names)
            EXPECT_NE(materials.find("material " + material + "\n"), std::string::npos) << material;
    }
    // Walks through every "texture " in the joined scripts; 8 is the length of that word with its
    // space. What follows up to the line's end must be a member name exactly as the archive spells
    // it.
    for (size_t at = materials.find("texture "); at != std::string::npos; at = materials.find("texture ", at + 1)) {
        const size_t start = at + 8, stop = materials.find('\n', start);
        EXPECT_TRUE(mapArt.count(materials.substr(start, stop - start))) << materials.substr(start, stop - start);
    }

    const auto scripts = children(map->first_node("CityScriptChanges"), "ChangeCityScripts");
    // Fatal because the next line indexes the list. The order in the file matters as well: the
    // 1900 script has to come first.
    ASSERT_EQ(scripts.size(), 2u);
    EXPECT_EQ(attr(scripts[0], "year"), "1900");
    for (Node* s : scripts) EXPECT_TRUE(fs::is_regular_file(kMap / "scripts" / text(s))) << text(s);

    const auto options = children(map->first_node("AIStartingOptions"), "AIStart");
    EXPECT_GE(options.size(), 2u);
    EXPECT_LE(options.size(), 3u);
    // Rival files are looked up in the shared scripts folder, whereas the city scripts above are
    // looked up in the map's own.
    for (Node* o : options) EXPECT_TRUE(fs::is_regular_file(kScripts / attr(o, "file"))) << attr(o, "file");

    EXPECT_EQ(children(map->first_node("RegionNames"), "region").size(), 6u);
}

// Checks each city by itself, then the set as a whole: ids without gaps, all regions used and
// enough nations. The 1950 script serves as the reference for ids and positions, so in its own
// pass those comparisons match it with itself.
TEST(WorldContent, CityScriptsDescribeOneWorldInSixRegions) {
    const auto flags = zipMembers(kMap / "FlagArt/Flags.zip");
    const auto pictures = zipMembers(kMap / "CityArt/CityArt.zip");
    // The latest script holds every city; an earlier one lacks only those founded later.
    const auto all = readCities(kMap / "scripts/Cities1950.xml");
    for (const char* script : {"Cities1900.xml", "Cities1950.xml"}) {
        SCOPED_TRACE(script);
        XmlFile file(kMap / "scripts" / script);
        const auto cities = children(file.root("CreateCityDB"), "City");
        // Fatal, since the checks after the loop dereference the first and last id and need a set
        // that isn't empty.
        ASSERT_GE(cities.size(), 150u);
        std::set<int> ids, regions;
        std::set<std::string> nations;
        for (Node* c : cities) {
            const std::string name = attr(c->first_node("NAME"), "name");
            SCOPED_TRACE(name);
            const int id = std::atoi(attr(c->first_node("ID"), "id").c_str());
            ids.insert(id);
            const int region = std::atoi(text(c->first_node("REGION")).c_str());
            EXPECT_GE(region, 1);
            EXPECT_LE(region, 6);
            regions.insert(region);
            nations.insert(attr(c->first_node("COUNTRY"), "nation"));
            const double lat = number(attr(c->first_node("CORDS"), "lat"));
            const double lon = number(attr(c->first_node("CORDS"), "long"));
            EXPECT_TRUE(lat >= -90 && lat <= 90 && lon >= -180 && lon <= 180) << lat << "," << lon;
            EXPECT_GT(number(attr(c->first_node("POPULATION"), "pop")), 0);
            EXPECT_GT(number(attr(c->first_node("CAPITA"), "cap")), 0);
            // Growth rates are factors around 1, so 1.02 passes while 0.02 or 2 would not. A
            // missing attribute reads as 0 and fails too.
            for (const auto& [rate, key] : {std::pair{"POPGROWTH", "pg"}, {"ECOGROWTH", "ecog"}, {"MANUGROWTH", "manug"}}) {
                const double g = number(attr(c->first_node(rate), key));
                EXPECT_TRUE(g > 0.9 && g < 1.15) << rate << " " << g;
            }
            for (const auto& [element, key] : {std::pair{"INF", "infit"}, {"SKILL", "ski"}, {"MNFBASE", "manub"}}) {
                const double v = number(attr(c->first_node(element), key));
                EXPECT_TRUE(v >= 0 && v <= 100) << element;
            }
            const int gov = std::atoi(attr(c->first_node("GOVERN"), "gov").c_str());
            EXPECT_TRUE(gov >= -2 && gov <= 1);
            EXPECT_GT(number(attr(c->first_node("TAX"), "taxrate")), 1.0);
            // Flag and picture names are compared with the archive's member names exactly,
            // including case and extension.
            EXPECT_TRUE(flags.count(attr(c->first_node("FLAG"), "flagfile"))) << "flag missing";
            EXPECT_TRUE(pictures.count(attr(c->first_node("PIC"), "picture"))) << "picture missing";
            // Both scripts hold a city under the same id, so later growth rates and buyer
            // rates land on the right city; its name is the one of the script's year.
            auto same = all.find(id);
            ASSERT_NE(same, all.end()) << "id " << id << " not in the 1950 script";
            // Positions must agree between the scripts for one id. Names are deliberately not
            // compared, because the same city may be called Christiania in one script and Oslo in
            // the other.
            EXPECT_DOUBLE_EQ(same->second.lat, lat);
            EXPECT_DOUBLE_EQ(same->second.lon, lon);
        }
        // This and the next two checks together prove ids 1..n. No repeats makes the set as large
        // as the list, and then a lowest id of 1 and a highest of n leave no room for a gap: ids
        // 1, 2, 4 give three cities but a highest id of 4.
        EXPECT_EQ(ids.size(), cities.size());
        EXPECT_EQ(*ids.begin(), 1);
        EXPECT_EQ(*ids.rbegin(), int(cities.size())) << "city ids must run 1..n";
        // Each region was checked to lie in 1..6, so six different values mean that every region
        // has at least one city.
        EXPECT_EQ(regions.size(), 6u);
        EXPECT_GE(nations.size(), 40u);
    }
}

struct Place {
    std::string name, nation;
    bool operator==(const Place& o) const { return name == o.name && nation == o.nation; }
};

// Reads only what the turn events can change, keyed by the id that stays the same through every
// rename.
std::map<int, Place> readPlaces(const char* script) {
    XmlFile file(kMap / "scripts" / script);
    std::map<int, Place> places;
    for (Node* c : children(file.root("CreateCityDB"), "City"))
        places[std::atoi(attr(c->first_node("ID"), "id").c_str())] = {attr(c->first_node("NAME"), "name"),
                                                                      attr(c->first_node("COUNTRY"), "nation")};
    return places;
}

// The names and nations the turn events give the cities of a script in the months from
// (fromYear, 1) up to, not including, (toYear, toMonth).
std::map<int, Place> replayed(const char* script, int fromYear, int toYear, int toMonth = 1) {
    // Starts from the script's own names and applies the events on top in document order, so when
    // two events change one city the later one in the file wins.
    auto places = readPlaces(script);
    XmlFile events(kScripts / "TurnEvents.xml");
    for (Node* y : children(events.root("Evts"), "year")) {
        const int year = std::atoi(attr(y, "y").c_str());
        for (Node* t : children(y, "turn")) {
            const int month = std::atoi(attr(t, "t").c_str());
            // Months are counted on one scale so that the end can be compared at once. For an end
            // of September 1914 the limit is 1914 * 12 + 9 = 22977: an August event (22976) is
            // applied and a September one is not. An end month of 13 works as well, since it
            // equals January of the next year.
            if (year < fromYear || year * 12 + month >= toYear * 12 + toMonth) continue;
            for (Node* c : children(t->first_node("WorldEvts"), "cityChange")) {
                auto city = places.find(std::atoi(attr(c, "id").c_str()));
                // The events cover all cities, but an earlier script lacks those founded later, so
                // a change for an unknown id is passed over and not treated as an error.
                if (city == places.end()) continue;
                // An event may change the name, the nation or both. Testing for the attribute
                // first keeps the old value where the event says nothing, instead of overwriting
                // it with an empty string.
                if (c->first_attribute("Name")) city->second.name = attr(c, "Name");
                if (c->first_attribute("Nation")) city->second.nation = attr(c, "Nation");
            }
        }
    }
    return places;
}

std::set<std::string> namesOf(const std::map<int, Place>& places) {
    std::set<std::string> names;
    for (const auto& entry : places) names.insert(entry.second.name);
    return names;
}

// Returns 0 when no city has the name, which can't be mistaken for a city because ids start at 1.
// If two cities shared a name, the lower id would be returned, as the map is ordered by id.
int idOf(const std::map<int, Place>& places, const std::string& name) {
    for (const auto& [id, place] : places)
        if (place.name == name) return id;
    return 0;
}

// Each script names its cities as they were called in its year, and holds no city founded later.
TEST(WorldContent, EachScriptNamesItsCitiesAsTheyWereThen) {
    // "then" lists names the script must hold and "notYet" names it must not. The second list also
    // takes names already out of use, such as Batavia in 1950, and cities absent at that date:
    // Lusaka is barred from the 1900 script and required in the 1950 one.
    struct Case {
        const char* script;
        std::vector<std::string> then, notYet;
    } cases[] = {
        {"Cities1900.xml",
         {"Calcutta", "Bombay", "Madras", "Dacca", "Rangoon", "Batavia", "Peking", "Canton", "Taihoku", "Constantinople",
          "Angora", "Kiev", "St. Petersburg", "Novonikolayevsk", "Christiania", "Leopoldville", "Salisbury",
          "Lourenco Marques"},
         {"Kolkata", "Mumbai", "Chennai", "Dhaka", "Yangon", "Jakarta", "Beijing", "Guangzhou", "Taipei", "Istanbul",
          "Ankara", "Kyiv", "Novosibirsk", "Oslo", "Kinshasa", "Harare", "Maputo", "Lusaka"}},
        {"Cities1950.xml",
         {"Calcutta", "Bombay", "Rangoon", "Djakarta", "Peking", "Taipei", "Seoul", "Istanbul", "Ankara", "Kiev",
          "Leningrad", "Novosibirsk", "Oslo", "Leopoldville", "Salisbury", "Lusaka", "Saigon"},
         {"Kolkata", "Mumbai", "Yangon", "Jakarta", "Batavia", "Beijing", "Peiping", "Keijo", "Constantinople",
          "St. Petersburg", "Kyiv", "Christiania", "Kinshasa", "Harare", "Ho Chi Minh City"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const auto names = namesOf(readPlaces(c.script));
        for (const auto& name : c.then) EXPECT_TRUE(names.count(name)) << name << " missing";
        for (const auto& name : c.notYet) EXPECT_FALSE(names.count(name)) << name << " before its time";
    }
}

// The turn events carry each city from one script's names and nations to the next
// script's, and on to today's, each rename in its own month.
TEST(WorldContent, TurnEventsRenameCitiesInTheirMonth) {
    const auto in1950 = readPlaces("Cities1950.xml");
    // Replays the 1900 script through December 1949 and expects the names and nations of the 1950
    // script. An event missing from the history, or a name changed in only one of the two files,
    // fails here. Cities that only the 1950 script holds are not compared.
    for (const auto& [id, place] : replayed("Cities1900.xml", 1899, 1950)) {
        ASSERT_TRUE(in1950.count(id)) << place.name;
        EXPECT_EQ(place.name, in1950.at(id).name) << "id " << id;
        EXPECT_EQ(place.nation, in1950.at(id).nation) << place.name;
    }
    struct Rename {
        const char* script;
        const char* before;
        int year, month;
        const char* after;
    } renames[] = {
        {"Cities1900.xml", "Christiania", 1925, 1, "Oslo"},
        {"Cities1900.xml", "St. Petersburg", 1914, 9, "Petrograd"},
        {"Cities1900.xml", "Constantinople", 1930, 3, "Istanbul"},
        {"Cities1900.xml", "Peking", 1928, 6, "Peiping"},
        {"Cities1900.xml", "Taihoku", 1945, 10, "Taipei"},
        {"Cities1950.xml", "Leningrad", 1991, 9, "St. Petersburg"},
        {"Cities1950.xml", "Peking", 1979, 1, "Beijing"},
        {"Cities1950.xml", "Bombay", 1995, 11, "Mumbai"},
        {"Cities1950.xml", "Calcutta", 2001, 1, "Kolkata"},
        {"Cities1950.xml", "Leopoldville", 1966, 6, "Kinshasa"},
        {"Cities1950.xml", "Saigon", 1976, 7, "Ho Chi Minh City"},
    };
    for (const Rename& r : renames) {
        SCOPED_TRACE(r.after);
        // The 1900 script's replay takes in the events of 1899 too, while the 1950 script's begins
        // with January 1950.
        const int scriptYear = std::string(r.script) == "Cities1900.xml" ? 1899 : 1950;
        // The id is found by the old name in the untouched script and then followed, since the
        // name itself changes during the replay.
        const int id = idOf(readPlaces(r.script), r.before);
        ASSERT_NE(id, 0) << r.before;
        // The end month is not included in a replay, so ending at the month of the rename shows
        // the old name and ending one month later shows the new one. For Oslo (January 1925),
        // replaying up to January gives Christiania and up to February gives Oslo. An event a
        // month early or late fails one of the two checks.
        EXPECT_EQ(replayed(r.script, scriptYear, r.year, r.month).at(id).name, r.before);
        EXPECT_EQ(replayed(r.script, scriptYear, r.year, r.month + 1).at(id).name, r.after);
    }
}

// A state goes by one name in a script: the union of Sweden and Norway, the empires and
// the two Germanies each colour the map once.
TEST(WorldContent, EveryStateOfAScriptGoesByOneName) {
    // Each row lists cities that belonged to one state in the script's year. Their nation strings
    // must be identical, because the game compares nations by text: "Germany" and "West Germany"
    // would count as two.
    struct Case {
        const char* script;
        std::vector<std::string> cities;
    } cases[] = {
        {"Cities1900.xml", {"Stockholm", "Gothenburg", "Christiania"}},
        {"Cities1900.xml", {"Vienna", "Budapest", "Prague"}},
        {"Cities1900.xml", {"Moscow", "St. Petersburg", "Warsaw", "Helsinki", "Kiev", "Tashkent", "Vladivostok"}},
        {"Cities1900.xml", {"Constantinople", "Angora", "Baghdad", "Damascus", "Jerusalem", "Tripoli"}},
        {"Cities1900.xml", {"Calcutta", "Bombay", "Delhi", "Karachi", "Dacca", "Rangoon"}},
        {"Cities1900.xml", {"Peking", "Shanghai", "Canton", "Hankow"}},
        {"Cities1950.xml", {"Moscow", "Leningrad", "Kiev", "Tashkent", "Novosibirsk"}},
        {"Cities1950.xml", {"Hamburg", "Munich", "Stuttgart", "Cologne", "Frankfurt"}},
        {"Cities1950.xml", {"Berlin", "Leipzig"}},
        {"Cities1950.xml", {"Stockholm", "Gothenburg"}},
        {"Cities1950.xml", {"Calcutta", "Bombay", "Madras", "Delhi", "Bangalore"}},
        {"Cities1950.xml", {"Karachi", "Lahore", "Dacca"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.script) + " " + c.cities.front());
        const auto places = readPlaces(c.script);
        std::set<std::string> nations;
        for (const auto& city : c.cities) {
            const int id = idOf(places, city);
            ASSERT_NE(id, 0) << city;
            nations.insert(places.at(id).nation);
        }
        // The set holds one entry when all cities agree. Otherwise the message shows its first and
        // last entries in alphabetical order, which are the two names when exactly two are in use.
        EXPECT_EQ(nations.size(), 1u) << *nations.begin() << " and " << *nations.rbegin();
    }
    // No nation of a script is a part of another's joined name ("Sweden" beside "Sweden-Norway").
    for (const char* script : {"Cities1900.xml", "Cities1950.xml"}) {
        std::set<std::string> nations;
        for (const auto& entry : readPlaces(script)) nations.insert(entry.second.nation);
        // Each hyphen is tried as the joint. A name "A-B-C" looks up "A" and "B-C", then "A-B" and
        // "C", so a state is caught whichever side of the joint it stands on.
        for (const auto& joined : nations)
            for (size_t at = joined.find('-'); at != std::string::npos; at = joined.find('-', at + 1)) {
                EXPECT_FALSE(nations.count(joined.substr(0, at))) << script << ": " << joined;
                EXPECT_FALSE(nations.count(joined.substr(at + 1))) << script << ": " << joined;
            }
    }
}

TEST(WorldContent, RivalsLiveInExistingCitiesAndKeepTheirHistory) {
    const auto cities = readCities(kMap / "scripts/Cities1900.xml");
    const auto logos = zipMembers(kMap / "AILogos/AILogos.zip");
    // City carries no region, so regions are read in a pass of their own and kept by city id.
    std::map<int, int> cityRegion;
    {
        XmlFile file(kMap / "scripts/Cities1900.xml");
        for (Node* c : children(file.root("CreateCityDB"), "City"))
            cityRegion[std::atoi(attr(c->first_node("ID"), "id").c_str())] = std::atoi(text(c->first_node("REGION")).c_str());
    }
    XmlFile file(kScripts / "VeltranoWorldRivals.xml");
    const auto companies = children(file.root("AINode"), "Company");
    ASSERT_GE(companies.size(), 12u);
    ASSERT_LE(companies.size(), 16u);
    std::set<int> ids, regions;
    std::set<std::string> names;
    int foundedLater = 0, ended = 0;
    for (Node* c : companies) {
        SCOPED_TRACE(attr(c, "Name"));
        const int id = std::atoi(attr(c, "ID").c_str());
        EXPECT_GE(id, 1) << "id 0 is the player's";
        // insert reports false when the id was already there, so the set both collects and checks
        // for repeats. The names below work the same way.
        EXPECT_TRUE(ids.insert(id).second);
        EXPECT_TRUE(names.insert(attr(c, "Name")).second);
        const int hq = std::atoi(attr(c, "HQ").c_str());
        // Fatal, so that the lookup of the region below can't add an entry with region 0 for a
        // head office that doesn't exist, which would then count as a region.
        ASSERT_TRUE(cities.count(hq)) << "head office " << hq << " is no city";
        regions.insert(cityRegion[hq]);
        const int founded = std::atoi(attr(c, "Founded").c_str()), death = std::atoi(attr(c, "Death").c_str());
        // A death year of -1 would make the game draw a random founding year.
        EXPECT_GT(death, founded);
        // The comparisons add 1 or 0 and count rivals founded after the start and rivals that end
        // by 2020. The checks after the loop want at least three of each, so the field of rivals
        // changes during a game.
        foundedLater += founded > 1900;
        ended += death <= 2020;
        EXPECT_TRUE(logos.count(attr(c, "Logo"))) << "logo missing";
        for (const char* group : {"Funds", "Skills", "Design", "Image", "Behavior"}) EXPECT_NE(c->first_node(group), nullptr);
        // Goes through whatever attributes the group has, without naming them, so a new behaviour
        // value is held to the range 0..1 as well.
        for (auto* a = c->first_node("Behavior")->first_attribute(); a; a = a->next_attribute()) {
            const double v = number(a->value());
            EXPECT_TRUE(v >= 0 && v <= 1) << a->name();
        }
    }
    EXPECT_GE(foundedLater, 3);
    EXPECT_GE(ended, 3);
    EXPECT_GE(regions.size(), 5u);
}

TEST(WorldContent, TurnEventsCoverEveryYearAndNameKnownThings) {
    const auto cities = readCities(kMap / "scripts/Cities1950.xml");
    const auto flags = zipMembers(kMap / "FlagArt/Flags.zip");
    const auto news = zipMembers(kMap / "NewsArt/News.zip");
    XmlFile file(kScripts / "TurnEvents.xml");
    const auto years = children(file.root("Evts"), "year");
    // A list and not a set, because it is compared with the expected years at the end: that
    // comparison fails on a gap, a repeated year or years out of order.
    std::vector<int> seen;
    // Each government change overwrites the one before, so after the loop this holds the last one
    // in the file for each city that had any.
    std::map<int, int> lastGovernment;
    for (Node* y : years) {
        const int year = std::atoi(attr(y, "y").c_str());
        SCOPED_TRACE(year);
        seen.push_back(year);
        std::set<int> months;
        for (Node* t : children(y, "turn")) {
            const int month = std::atoi(attr(t, "t").c_str());
            EXPECT_TRUE(month >= 1 && month <= 12);
            EXPECT_TRUE(months.insert(month).second) << "month " << month << " twice";
            Node* game = t->first_node("GameEvts");
            // January is the month that must carry the year's game settings: an office scene and
            // six positive rates. Other months may leave the group out.
            if (month == 1) {
                ASSERT_NE(game, nullptr);
                const std::string office = attr(game->first_node("office"), "file");
                // "Office" and ".scene" take 6 characters each, so more than 12 demands something
                // between them. It also keeps the subtraction in the suffix check from wrapping,
                // which is why this check is fatal.
                ASSERT_GT(office.size(), 12u);
                EXPECT_EQ(office.rfind("Office", 0), 0u);
                EXPECT_EQ(office.substr(office.size() - 6), ".scene");
                for (const auto& [rate, key] : {std::pair{"interest", "global"}, {"gas", "rate"}, {"carprice", "rate"},
                                                {"buyrate", "rate"}, {"pensionGrowth", "rate"}, {"stockrate", "rate"}})
                    EXPECT_GT(number(attr(game->first_node(rate), key)), 0) << rate;
            }
            for (Node* change : children(t->first_node("WorldEvts"), "cityChange")) {
                const int id = std::atoi(attr(change, "id").c_str());
                EXPECT_TRUE(cities.count(id)) << "city " << id;
                // A change of nation must bring a flag that the archive holds. A change of
                // anything else needs no flag.
                if (change->first_attribute("Nation")) {
                    EXPECT_TRUE(flags.count(attr(change, "Flag"))) << attr(change, "Flag");
                }
                if (change->first_attribute("gov")) {
                    const int gov = std::atoi(attr(change, "gov").c_str());
                    EXPECT_TRUE(gov >= -2 && gov <= 1);
                    lastGovernment[id] = gov;
                }
                // A change of infrastructure has to come with one of manufacturing; an event may
                // leave out both.
                if (change->first_attribute("infChange")) {
                    EXPECT_TRUE(change->first_attribute("manuChange"));
                }
                if (change->first_attribute("Name")) { EXPECT_FALSE(attr(change, "Name").empty()); }
            }
            for (Node* comment : children(t->first_node("NewsEvts"), "comment"))
                EXPECT_TRUE(news.count(attr(comment, "image"))) << attr(comment, "image");
        }
        EXPECT_TRUE(months.count(1)) << "no January";
    }
    std::vector<int> expected;
    // The list starts in 1899, one year before the first city script, and ends in 2020, which
    // makes 122 years.
    for (int y = 1899; y <= 2020; ++y) expected.push_back(y);
    EXPECT_EQ(seen, expected);
    // Every war of the history ends: no city is left fighting when the calendar runs out.
    EXPECT_GE(lastGovernment.size(), 10u);
    for (const auto& [id, gov] : lastGovernment) EXPECT_GE(gov, 0) << cities.at(id).name;
}

// The history names components and vehicle types by selection id; once the catalogue
// is in the tree every id must belong to one of its entries.
TEST(WorldContent, TurnEventSelectionIdsExistInTheCatalogue) {
    fs::path catalogue;
    for (const auto& entry : fs::recursive_directory_iterator(kContent))
        if (entry.path().filename() == "Components.xml") catalogue = entry.path();
    if (catalogue.empty()) GTEST_SKIP() << "no Components.xml in the content yet";
    XmlFile components(catalogue);
    std::set<std::string> componentIds, vehicleIds;
    Node* root = components.root("Components");
    ASSERT_NE(root, nullptr);
    // Sections are told apart by element name: entries of NewCarType go to the vehicle ids and
    // those of every other section go to one common set of component ids. The ids are compared as
    // text, so "7" and "07" would differ.
    for (Node* section = root->first_node(); section; section = section->next_sibling()) {
        auto& target = std::string(section->name()) == "NewCarType" ? vehicleIds : componentIds;
        for (Node* e = section->first_node(); e; e = e->next_sibling()) target.insert(attr(e, "selectionIndex"));
    }
    XmlFile file(kScripts / "TurnEvents.xml");
    for (Node* y : children(file.root("Evts"), "year"))
        for (Node* t : children(y, "turn")) {
            for (Node* c : children(t->first_node("GameEvts"), "component"))
                EXPECT_TRUE(componentIds.count(attr(c, "selectedIndex"))) << "component " << attr(c, "selectedIndex");
            for (Node* v : children(t->first_node("GameEvts"), "vehiclepop"))
                EXPECT_TRUE(vehicleIds.count(attr(v, "selectedIndex"))) << "vehicle type " << attr(v, "selectedIndex");
        }
}

// The folder mods are exported into and listed from is there from the first start.
TEST(WorldContent, TheModsFolderShipsForExportsAndTheModList) {
    EXPECT_TRUE(fs::is_directory(kContent / "media/Mods"));
}

TEST(WorldContent, SettingsHoldWhatTheirReadersRequire) {
    XmlFile video(kContent / "Veltrano/Settings/VideoConfig.xml");
    Node* v = video.root("Video");
    ASSERT_NE(v, nullptr);
    for (const char* required : {"RenderSystem", "ColorDepth", "FSAA", "FPM", "Fullscreen", "VSYNC", "VideoRes",
                                 "Language", "Shadows", "Shaders", "Map", "Mouse"})
        EXPECT_NE(v->first_node(required), nullptr) << required;
    EXPECT_EQ(text(v->first_node("RenderSystem")), "OpenGL Rendering Subsystem");

    XmlFile volume(kContent / "Veltrano/Settings/Volume.xml");
    Node* sound = volume.root("Sound");
    ASSERT_NE(sound, nullptr);
    EXPECT_NE(sound->first_node("Volume"), nullptr);

    XmlFile languages(kContent / "Veltrano/Settings/LanguageList.xml");
    const auto entries = children(languages.root("Lang"), "language");
    ASSERT_FALSE(entries.empty());
    for (Node* l : entries) {
        EXPECT_FALSE(attr(l, "name").empty());
        EXPECT_FALSE(attr(l, "percent").empty());
        EXPECT_FALSE(text(l).empty());
    }
}

// An RGB picture decoded from PNG bytes; empty when the bytes are no PNG.
struct Picture {
    // Rows run from the top down without padding, three bytes to a pixel, so pixel (x, y) starts
    // at (y * width + x) * 3.
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
};

// Uses libpng's simplified interface, which wants the structure zeroed and its version set before
// the first call. The results are plain values and need no cleanup by the caller.
Picture decodePng(const std::string& data) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data.data(), data.size())) return {};
    // The format is set after the header is read and before the buffer is sized, because
    // PNG_IMAGE_SIZE depends on it. libpng then converts any source, palette or grey included, to
    // 8-bit RGB.
    image.format = PNG_FORMAT_RGB;
    Picture out{int(image.width), int(image.height), std::vector<unsigned char>(PNG_IMAGE_SIZE(image))};
    if (!png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        return {};
    }
    return out;
}

// Hue and saturation of a colour, which the map's shading (a darkening) leaves alone.
std::pair<double, double> chroma(const unsigned char* c) {
    // Keeps the red and green shares of the sum; blue is what remains. (100, 150, 50) gives 0.333
    // and 0.5, and so does the same colour at half brightness, (50, 75, 25). Black has no shares,
    // so it counts as neutral grey, which avoids a division by zero.
    const double sum = double(c[0]) + c[1] + c[2];
    return sum > 0 ? std::pair{c[0] / sum, c[1] / sum} : std::pair{1.0 / 3, 1.0 / 3};
}

// Straight-line distance between two chroma pairs. 0 means the same tint at whatever brightness,
// and the thresholds in the map test are in this unit.
double apart(std::pair<double, double> a, std::pair<double, double> b) {
    return std::hypot(a.first - b.first, a.second - b.second);
}

// Degrees along the ground, near enough to tell neighbouring cities.
double degreesApart(const City& a, const City& b) {
    // The shorter way round is taken, so 179 and -179 are 2 degrees apart and not 358. The cosine
    // of the mean latitude then shrinks the difference as meridians draw together: 10 degrees of
    // longitude at 60 north count as 5.
    double dlon = std::fabs(a.lon - b.lon);
    dlon = std::min(dlon, 360 - dlon) * std::cos((a.lat + b.lat) / 2 * M_PI / 180);
    return std::hypot(a.lat - b.lat, dlon);
}

// The map the game shows in every month from 1900 to 2020 (the change of the latest year not
// after it, its text naming the material, with the month added for a change made every
// month) shows the cities of that month on land of their own nation: the pixel under each
// marker (which the game places by longitude and latitude over the whole picture) is land,
// the cities of one nation share one tint, and nations with cities near each other have
// tints of their own. The nations of a month are the game's own: the city script in force
// then, brought forward by the turn events up to that month, as a game has them then.
TEST(WorldContent, EveryMonthsMapShowsEachCityOnLandInItsOwnNationsTint) {
    XmlFile file(kMap / "MapFileForGame.xml");
    Node* map = file.root("MapInfo");
    ASSERT_NE(map, nullptr);
    const auto mapArt = zipFiles(kMap / text(map->first_node("MapArt")));
    std::string materials;
    for (const auto& [name, data] : mapArt)
        if (name.size() > 9 && name.substr(name.size() - 9) == ".material") materials += data;
    // Keyed by starting year, so that upper_bound can find the script in force in a given year.
    // The map changes below are stored the same way.
    std::map<int, std::string> scripts;
    for (Node* s : children(map->first_node("CityScriptChanges"), "ChangeCityScripts"))
        scripts[std::atoi(attr(s, "year").c_str())] = text(s);
    std::map<int, std::pair<std::string, bool>> changes;  // year: the text, made every month
    for (Node* change : children(map->first_node("MapChanges"), "ChangeMap"))
        changes.emplace(std::atoi(attr(change, "year").c_str()),
                        std::pair{text(change), attr(change, "turnBasedChange") == "True"});
    ASSERT_GE(changes.size(), 3u);

    struct NationChange {
        int year, month, city;
        std::string nation;
    };
    // Kept in document order, since the loop over the months applies it front to back and lets a
    // later change overwrite an earlier one. Events that only rename a city are left out, as names
    // don't affect the tint.
    std::vector<NationChange> history;
    XmlFile events(kScripts / "TurnEvents.xml");
    for (Node* y : children(events.root("Evts"), "year"))
        for (Node* t : children(y, "turn"))
            for (Node* c : children(t->first_node("WorldEvts"), "cityChange"))
                if (c->first_attribute("Nation"))
                    history.push_back({std::atoi(attr(y, "y").c_str()), std::atoi(attr(t, "t").c_str()),
                                       std::atoi(attr(c, "id").c_str()), attr(c, "Nation")});

    // Each texture is decoded once and each script parsed once; the 1452 months of the loop mostly
    // use them again.
    std::map<std::string, Picture> pictures;
    std::map<int, std::pair<std::map<int, City>, std::map<int, std::string>>> scriptCities;  // by script year
    std::set<std::string> seen;  // a picture and the nations it was held against
    for (int year = 1900; year <= 2020; ++year)
        for (int month = 1; month <= 12; ++month) {
            SCOPED_TRACE(std::to_string(month) + "/" + std::to_string(year));
            // upper_bound gives the first change after this year, so the one before it is in
            // force: with changes in 1900 and 1950, the year 1949 finds 1950 and steps back to
            // 1900. Stepping back from begin() would be undefined, so that case stops the test
            // first.
            auto change = changes.upper_bound(year);
            ASSERT_NE(change, changes.begin()) << "no map for " << year;
            --change;
            const std::string material = change->second.first + (change->second.second ? std::to_string(month) : "");
            const size_t at = materials.find("material " + material + "\n");
            ASSERT_NE(at, std::string::npos) << material;
            // The first texture line after the material's heading belongs to that material,
            // provided it has one. 8 skips the word and its space.
            const size_t start = materials.find("texture ", at) + 8;
            const std::string texture = materials.substr(start, materials.find('\n', start) - start);
            if (!pictures.count(texture)) pictures[texture] = decodePng(mapArt.at(texture));
            const Picture& picture = pictures[texture];
            ASSERT_GT(picture.width, 0) << texture << " is no PNG";

            auto script = scripts.upper_bound(year);
            ASSERT_NE(script, scripts.begin()) << "no city script for " << year;
            --script;
            // Bound by reference to the cache entry, which is created empty for a script not yet
            // seen and filled just below.
            auto& [cities, scriptNations] = scriptCities[script->first];
            if (cities.empty()) {
                XmlFile cityFile(kMap / "scripts" / script->second);
                for (Node* c : children(cityFile.root("CreateCityDB"), "City")) {
                    const int id = std::atoi(attr(c->first_node("ID"), "id").c_str());
                    cities[id] = {attr(c->first_node("NAME"), "name"), number(attr(c->first_node("CORDS"), "lat")),
                                  number(attr(c->first_node("CORDS"), "long"))};
                    scriptNations[id] = attr(c->first_node("COUNTRY"), "nation");
                }
            }
            // A copy, because the changes up to this month are laid over it and the cached nations
            // must stay those of the script for the next month.
            std::map<int, std::string> nation = scriptNations;
            // The replay of a new game starts the year before the script's.
            for (const NationChange& c : history)
                if (c.year >= script->first - 1 && std::pair(c.year, c.month) <= std::pair(year, month))
                    nation[c.city] = c.nation;
            // The key joins the picture with every city's nation, in id order. Most months repeat
            // an earlier combination and are skipped, so the pixel checks run only when the
            // picture or some nation is different.
            std::string held = texture;
            for (const auto& [id, n] : nation) held += "|" + std::to_string(id) + ":" + n;
            if (!seen.insert(held).second) continue;

            std::map<int, std::pair<double, double>> tint;
            for (const auto& [id, city] : cities) {
                // The picture spans the whole globe, so longitude -180..180 maps linearly to the
                // width: at a width of 2000, longitude 0 falls on column 1000. Longitude 180 would
                // give 2000, one past the last column, and is clamped to 1999. Rows work alike,
                // with latitude 90 at the top.
                const int x = std::clamp(int((city.lon + 180) / 360 * picture.width), 0, picture.width - 1);
                const int y = std::clamp(int((90 - city.lat) / 180 * picture.height), 0, picture.height - 1);
                const unsigned char* c = &picture.rgb[(size_t(y) * picture.width + x) * 3];
                // The sea is blue; no land tint is.
                EXPECT_LE(c[2], std::max(c[0], c[1])) << city.name << " is drawn in the sea on " << texture;
                tint[id] = chroma(c);
                // Neutral grey has both shares at one third, so a pixel this close to it, such as
                // a border line or unclaimed land, carries no nation's tint.
                EXPECT_GT(apart(tint[id], {1.0 / 3, 1.0 / 3}), 0.012) << city.name << " is on land of no nation on " << texture;
            }
            std::map<std::string, int> first;
            // The first city of each nation sets the reference, and each later city of that nation
            // is compared with it, not with all the others.
            for (const auto& [id, city] : cities) {
                auto [same, added] = first.emplace(nation[id], id);
                if (!added) {
                    EXPECT_LT(apart(tint[id], tint[same->second]), 0.004)
                        << city.name << " and " << cities[same->second].name << " of " << nation[id] << " differ in tint on "
                        << texture;
                }
            }
            // "a < b" takes each pair once. Only nations with cities less than 25 degrees apart
            // need different tints, so the map may use a tint again for nations far from each
            // other. The limit is the same 0.004 that cities of one nation must stay below.
            for (const auto& [a, cityA] : cities)
                for (const auto& [b, cityB] : cities)
                    if (a < b && nation[a] != nation[b] && degreesApart(cityA, cityB) < 25) {
                        EXPECT_GT(apart(tint[a], tint[b]), 0.004)
                            << cityA.name << " (" << nation[a] << ") and " << cityB.name << " (" << nation[b]
                            << ") share a tint on " << texture;
                    }
        }
}

// The generated files are committed; a change to a generator or its data without a
// new generation shows up here.
TEST(WorldContent, CommittedFilesMatchTheirGenerators) {
    if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 not available";
    const fs::path tools = kContent.parent_path() / "tools";
    for (const char* generator : {"gen_world.py", "gen_world_art.py"}) {
        // The quotes keep a path with spaces in one piece, and -B stops Python from writing
        // bytecode files into the source tree. A generator reports a difference through its exit
        // status, which is 0 when the committed files match.
        const std::string command = "python3 -B \"" + (tools / generator).string() + "\" --check";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
    }
    // The art generator refuses a flag, logo or news picture that is a tile of letters: its
    // check finds block lettering at any scale and passes every emblem.
    const std::string lettering = "python3 -B \"" + (tools / "emblems.py").string() + "\" > /dev/null";
    EXPECT_EQ(std::system(lettering.c_str()), 0) << lettering;
}

}  // namespace
