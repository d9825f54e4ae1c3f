/*
 * Turns map and mod description files into MapInfo and ModInfo records. loadMapList takes each map
 * folder through parsing, readMap and a check of the locations it names, and a map reaches the
 * caller's list only after passing. loadModFile fills the mod record, then settles whether the mod
 * is on and which resource locations go with it, and ends with chooseMap so that the per-map
 * selection matches the lists just read. An XML error is logged and costs a map its place or
 * switches the mod off.
 */
#include "core/MapList.h"

#include "base/Log.h"
#include "core/ResourceSource.h"
#include "base/XmlFile.h"
#include "os/Portability.h"

namespace {

// Just the exact text "True" counts; "true" or "1" reads as false.
bool flag(const std::string& text) { return text == "True"; }
float real(const std::string& text) { return static_cast<float>(xml::toReal(text)); }

// Default region names when a map gives none.
const int kDefaultRegionWords[] = {1851, 1853, 1852, 1854, 1855, 1856};
const int kFillerRegionWord = 108;

MapChange readChange(XmlNode* c) {
    MapChange m;
    m.year = xml::toInt(xml::attr(c, "year"));
    m.cityTexture = xml::attr(c, "cityTexture");
    m.branchTexture = xml::attr(c, "branchTexture");
    m.factoryTexture = xml::attr(c, "factoryTexture");
    m.turnBasedChange = flag(xml::attr(c, "turnBasedChange"));
    m.regionalMap = flag(xml::attr(c, "regionalMap"));
    m.individualTextures = flag(xml::attr(c, "individualTextures"));
    m.blendBranchAndFactory = flag(xml::attr(c, "blendBranchAndFactory"));
    m.blendTexture = xml::attr(c, "blendTexture");
    m.text = xml::text(c);
    // Without regionalMap the corner attributes are not read and the eight coordinates stay 0.
    if (m.regionalMap) {
        m.tlLong = real(xml::attr(c, "tlLong"));
        m.tlLat = real(xml::attr(c, "tlLat"));
        m.trLong = real(xml::attr(c, "trLong"));
        m.trLat = real(xml::attr(c, "trLat"));
        m.blLong = real(xml::attr(c, "blLong"));
        m.blLat = real(xml::attr(c, "blLat"));
        m.brLong = real(xml::attr(c, "brLong"));
        m.brLat = real(xml::attr(c, "brLat"));
    }
    return m;
}

// Fills m on top of its defaults: an element the file leaves out changes nothing, so
// FactorySizeAdjust stays 1.0 without one. word turns a word id into a region name.
void readMap(XmlNode* root, const std::function<std::string(int)>& word, MapInfo& m) {
    struct TextField {
        const char* element;
        std::string MapInfo::*field;
    };
    // Pairs an element with its MapInfo member. A new row is enough for plain text; a path also
    // needs a row in locationLeavingTheMap.
    static const TextField kTexts[] = {
        {"MapName", &MapInfo::MapName}, {"Version", &MapInfo::Version},
        {"AuthorName", &MapInfo::AuthorName}, {"AuthorLink", &MapInfo::AuthorLink},
        {"MapDesc", &MapInfo::MapDesc}, {"MapPicture", &MapInfo::MapPicture},
        {"MapArt", &MapInfo::MapArt}, {"Scripts", &MapInfo::Scripts},
        {"CityArt", &MapInfo::CityArt}, {"FlagArt", &MapInfo::FlagArt},
        {"NewsArt", &MapInfo::NewsArt}, {"AILogos", &MapInfo::AILogos},
    };
    for (const TextField& f : kTexts)
        if (XmlNode* n = xml::child(root, f.element)) m.*f.field = xml::text(n);
    if (XmlNode* n = xml::child(root, "MapType")) m.MapType = xml::toInt(xml::text(n));
    if (XmlNode* n = xml::child(root, "EnableEdgeWarp")) m.EnableEdgeWarp = flag(xml::text(n));
    if (XmlNode* n = xml::child(root, "SupportLDTextures")) m.SupportLDTextures = flag(xml::text(n));
    if (XmlNode* n = xml::child(root, "FactorySizeAdjust")) m.FactorySizeAdjust = real(xml::text(n));
    if (XmlNode* n = xml::child(root, "BranchDealerAdjust")) m.BranchDealerAdjust = real(xml::text(n));

    // emplace keeps the first entry, so a second ChangeMap for the same year is ignored. The map
    // sorts the changes by year whatever their order in the file.
    for (XmlNode* c = xml::child(xml::child(root, "MapChanges"), "ChangeMap"); c; c = xml::next(c)) {
        MapChange change = readChange(c);
        m.MapChanges.emplace(change.year, change);
    }
    for (XmlNode* c = xml::child(xml::child(root, "CityScriptChanges"), "ChangeCityScripts"); c;
         c = xml::next(c))
        m.CityScriptChanges.emplace(xml::toInt(xml::attr(c, "year")), xml::text(c));
    // Counts the set-ups for the key's letter, 65 being 'A': a second AIStart with number 3 and
    // file "x" gets the key "B3 x". Two set-ups alike in number and file still get separate keys.
    int i = 0;
    for (XmlNode* c = xml::child(xml::child(root, "AIStartingOptions"), "AIStart"); c; c = xml::next(c), ++i) {
        AIStartOption o{xml::toInt(xml::attr(c, "number")), xml::attr(c, "file"), xml::text(c)};
        // The leading letter keeps the file order in the ordered map.
        std::string key = std::string(1, static_cast<char>(65 + i)) + std::to_string(o.number) + " " + o.file;
        m.AIStartingOptions.emplace(key, o);
    }
    // A RegionNames element replaces the default names even when it holds no region. A file with
    // two regions gets those two and four fillers; more than six are all kept.
    if (XmlNode* regions = xml::child(root, "RegionNames")) {
        for (XmlNode* r = xml::child(regions, "region"); r; r = xml::next(r)) {
            bool localized = xml::attr(r, "localized") == "1";
            m.RegionNames.push_back(localized ? word(xml::toInt(xml::text(r))) : xml::text(r));
        }
    } else {
        for (int id : kDefaultRegionWords) m.RegionNames.push_back(word(id));
    }
    while (m.RegionNames.size() < 6) m.RegionNames.push_back(word(kFillerRegionWord));
}

// A location the map names inside its own folder: relative, without ".." or a
// backslash, so the engine never reads outside the map folder for it.
bool staysInsideFolder(const std::string& path) {
    if (path.empty()) return true;  // the map folder itself
    // A leading slash would make the path absolute, and a zero byte would end it early for
    // functions that take C strings, which would then open something other than the text tested
    // here.
    if (path[0] == '/' || path.find('\\') != std::string::npos || path.find('\0') != std::string::npos) return false;
    std::size_t start = 0;
    // Walks the parts between slashes: "art/../x" gives "art" and then "..", which is refused,
    // while "a..b" passes because a part must be ".." as a whole. start may equal the size, which
    // covers the empty part after a trailing slash.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}

// The first location of a map that would leave its folder, as "Element: value"; empty when none.
std::string locationLeavingTheMap(const MapInfo& m) {
    // The map name, city scripts and set-up files must pass os::isPlainName; the art and script
    // locations may name sub-folders and go through staysInsideFolder.
    if (!os::isPlainName(m.MapName)) return "MapName: " + m.MapName;
    const std::pair<const char*, const std::string*> fields[] = {
        {"MapPicture", &m.MapPicture}, {"MapArt", &m.MapArt},   {"Scripts", &m.Scripts},
        {"CityArt", &m.CityArt},       {"FlagArt", &m.FlagArt}, {"NewsArt", &m.NewsArt},
        {"AILogos", &m.AILogos}};
    for (const auto& [name, value] : fields)
        if (!staysInsideFolder(*value)) return std::string(name) + ": " + *value;
    for (const auto& [year, file] : m.CityScriptChanges)
        if (!os::isPlainName(file)) return "ChangeCityScripts: " + file;
    // A set-up may come without a file; a city script name has no such exception.
    for (const auto& [key, option] : m.AIStartingOptions)
        if (!option.file.empty() && !os::isPlainName(option.file)) return "AIStart: " + option.file;
    return {};
}

}  // namespace

std::vector<int> regionWordIds() {
    std::vector<int> ids(std::begin(kDefaultRegionWords), std::end(kDefaultRegionWords));
    ids.push_back(kFillerRegionWord);
    return ids;
}

void loadMapList(const std::string& mapsFolder, const std::function<std::string(int)>& word,
                 std::map<std::string, MapInfo>& maps) {
    for (const os::FolderEntry& entry : os::listFolder(mapsFolder)) {
        if (!entry.isFolder) continue;
        std::string path = mapsFolder + "/" + entry.name + "/MapFileForGame.xml";
        std::string text, error;
        // A folder without a readable description is passed over with no log entry; a malformed
        // one is logged below.
        if (!readWholeFile(path, text)) continue;
        XmlFile file;
        if (!file.parse(text, error)) {
            logMessage("RapidXML Error, aof loadMapList Exception ERROR: " + error + " (" + path + "), map skipped");
            continue;
        }
        XmlNode* root = file.root("MapInfo");
        if (!root) continue;
        MapInfo info;
        readMap(root, word, info);
        std::string leaving = locationLeavingTheMap(info);
        if (!leaving.empty()) {
            logMessage("Map file " + path + " names a location outside its folder (" + leaving + "), map skipped");
            continue;
        }
        // maps is not cleared at the start, so a name already in it wins over one read now.
        // Between two folders with the same MapName the order of os::listFolder decides.
        maps.emplace(info.MapName, info);
    }
}

ModFileResult loadModFile(const std::string& modFolder, ModInfo& mod) {
    ModFileResult result;
    // An override whose element is missing keeps its old value in the loop below. These three
    // start off because they decide which archives are added at the end.
    mod.overrides[kOverrideArtworkMisc] = mod.overrides[kOverrideArtworkComponents] =
        mod.overrides[kOverrideArtworkVehicles] = false;
    std::string text, error;
    // Declared outside the block because root is still used after it.
    XmlFile file;
    XmlNode* root = nullptr;
    if (readWholeFile(modFolder + "/ModFile.xml", text)) {
        if (file.parse(text, error))
            root = file.root("ModFile");
        else
            logMessage("RapidXML Error, aof loadModFile Exception ERROR: " + error + ", mod switched off");
    }
    if (!root) {
        result.active = false;
        mod.modName = "Default";
    } else {
        if (XmlNode* n = xml::child(root, "ModName")) mod.modName = xml::text(n);
        // A file without VLModVersion is accepted. With a number other than 12200 the rest is
        // still read, and the branch for an inactive mod at the end clears the overrides and
        // supported maps.
        if (XmlNode* n = xml::child(root, "VLModVersion"); n && xml::toInt(xml::text(n)) != 12200) {
            result.active = false;
            mod.modName = "Default";
        }
        // The order must match ModOverride, since o indexes both: entry 7, "MusicFile", sets
        // kOverrideMusic.
        static const char* const kElements[kOverrideCount] = {
            "NameList", "Newspaper", "Reviews", "Components", "ComponentsPop", "RacingSeries",
            "ContractInfo", "MusicFile", "PlayerLogos", "Premades", "ArtworkComponentsImages",
            "ArtworkVehicles", "ArtworkMisc"};
        for (int o = 0; o < kOverrideCount; ++o) {
            XmlNode* n = xml::child(root, kElements[o]);
            if (!n) continue;
            mod.overrides[o] = xml::toInt(xml::attr(n, "Override")) != 0;
            if (!mod.overrides[o]) continue;
            std::string name = xml::attr(n, "FileName");
            // Mod file names become paths under the mod folder: a name that could
            // leave it is refused and the override dropped.
            if (!os::isPlainName(name)) {
                logMessage("Mod file name refused: " + name);
                mod.overrides[o] = false;
                continue;
            }
            mod.fileNames[o] = name;
        }
        // The loop leaves the override of an absent element alone, so this one is switched off
        // separately.
        if (!xml::child(root, "Premades")) mod.overrides[kOverridePremades] = false;
        mod.musicFolder = xml::text(xml::child(root, "MusicFolder"));
        for (XmlNode* n = xml::child(xml::child(root, "SupportedMaps"), "Map"); n; n = xml::next(n))
            mod.supportedMaps.push_back(xml::text(n));
        // Script files are read from the mod folder by name: a name that could leave it is left out.
        auto plainFile = [](XmlNode* n) {
            std::string name = xml::attr(n, "FileName");
            if (os::isPlainName(name)) return true;
            logMessage("Mod file name refused: " + name);
            return false;
        };
        // Entries for all maps are gathered here; chooseMap later picks those of one map.
        for (XmlNode* n = xml::child(xml::child(root, "AIModFiles"), "AI"); n; n = xml::next(n))
            if (plainFile(n))
                mod.aiFiles.push_back({xml::attr(n, "FileName"), xml::attr(n, "Map"),
                                       xml::toInt(xml::attr(n, "AINumber")), xml::text(n)});
        for (XmlNode* n = xml::child(xml::child(root, "CityModFiles"), "CityFile"); n; n = xml::next(n))
            if (plainFile(n))
                mod.cityFiles.push_back({xml::attr(n, "FileName"), xml::attr(n, "Map"), xml::toInt(xml::attr(n, "Year"))});
        for (XmlNode* n = xml::child(xml::child(root, "TurnEventsModFiles"), "TurnFile"); n; n = xml::next(n))
            if (plainFile(n)) mod.turnEventsFiles.push_back({xml::attr(n, "FileName"), xml::attr(n, "Map")});
    }
    if (result.active) {
        result.locations.emplace_back(modFolder, "FileSystem");
        for (ModOverride o : {kOverrideArtworkMisc, kOverrideArtworkComponents, kOverrideArtworkVehicles})
            if (mod.overrides[o]) result.locations.emplace_back(modFolder + "/" + mod.fileNames[o], "Zip");
        // The MusicFolder text only decides whether the location is added; the path itself is
        // fixed.
        if (mod.overrides[kOverrideMusic] && !mod.musicFolder.empty())
            result.locations.emplace_back(modFolder + "/Music", "FileSystem");
    } else {
        for (bool& o : mod.overrides) o = false;
        mod.supportedMaps.clear();
    }
    // A mod that calls itself "Default" counts as not active here, though result.active and its
    // locations stand.
    mod.active = result.active && mod.modName != "Default";
    // Has to follow the filling of the lists. It resets the flags left from an earlier map, and
    // only entries with an empty Map match now.
    mod.chooseMap("");
    return result;
}
