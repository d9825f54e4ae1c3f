/*
 * Builds map folders and mod folders on disk, loads them with loadMapList and loadModFile, and
 * checks what reaches the records, the returned result and the log. A map that is malformed or
 * names a location outside its folder is left out with a log line, while the other maps still
 * load. Maps are keyed by their MapName, not by folder. For mods, the version decides whether the
 * mod is active, and file names that climb out of the mod folder are dropped one by one.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "core/MapList.h"

namespace {

// Stands in for the game's text lookup and makes the requested number visible in the result:
// word(77) gives "w77", so a test can tell a looked-up name from a literal one.
std::string word(int id) { return "w" + std::to_string(id); }

// Appended to the short maps below, so that a map is kept or skipped because of the element its
// case is about, not because one of these sections is absent.
const char* const kRequired = "<MapChanges/><CityScriptChanges/><AIStartingOptions/>";

}  // namespace

TEST(MapList, ReadsMapsSkipsBrokenOnesAndKeepsFirstOfAName) {
    TempFolder maps("maps");
    // This map mixes accepted and rejected spellings on purpose: "true" against "True" for the
    // switches, one year given twice, AI starts out of numeric order, and region names with the
    // localized values 0, 1 and x.
    maps.write("A/MapFileForGame.xml",
               "<MapInfo><MapName>World</MapName><EnableEdgeWarp>true</EnableEdgeWarp>"
               "<SupportLDTextures>True</SupportLDTextures><FactorySizeAdjust>1.5</FactorySizeAdjust>"
               "<MapChanges><ChangeMap year=\"1900\" cityTexture=\"c\" branchTexture=\"b\" factoryTexture=\"f\" "
               "turnBasedChange=\"True\" regionalMap=\"False\" tlLat=\"9\">early</ChangeMap>"
               "<ChangeMap year=\"1900\" cityTexture=\"dup\" branchTexture=\"b\" factoryTexture=\"f\" "
               "turnBasedChange=\"True\" regionalMap=\"True\" tlLat=\"9\"/></MapChanges>"
               "<CityScriptChanges><ChangeCityScripts year=\"1900\">Cities1900.xml</ChangeCityScripts>"
               "</CityScriptChanges><AIStartingOptions><AIStart number=\"5\" file=\"ai5.xml\">Five</AIStart>"
               "<AIStart number=\"2\" file=\"ai2.xml\">Two</AIStart></AIStartingOptions>"
               "<RegionNames><region id=\"1\" localized=\"0\">North</region>"
               "<region id=\"2\" localized=\"1\">77</region><region id=\"3\" localized=\"x\">South</region>"
               "</RegionNames></MapInfo>");
    maps.write("B/MapFileForGame.xml", std::string("<MapInfo><MapName>Plain</MapName>") + kRequired + "</MapInfo>");
    maps.write("C/MapFileForGame.xml", "<MapInfo><MapName>Broken</MapName"); // malformed
    maps.write("D/MapFileForGame.xml", "<Other/>");                             // no MapInfo root
    maps.write("E/readme.txt", "no map file");

    LogCapture log;
    std::map<std::string, MapInfo> list;
    loadMapList(maps.path(), word, list);
    ASSERT_EQ(list.size(), 2u);
    // The malformed file in C must not end the scan: its parse error is logged, and the count of
    // two above shows that the remaining folders were still handled.
    EXPECT_TRUE(log.contains("RapidXML Error, aof loadMapList"));
    // A folder whose file has no MapInfo root is passed over without a message.
    for (const std::string& line : log.lines) EXPECT_EQ(line.find("D/MapFileForGame.xml"), std::string::npos) << line;

    // Indexing a std::map adds an empty record for an unknown key, so the size has to be asserted
    // before this line.
    const MapInfo& w = list["World"];
    EXPECT_FALSE(w.EnableEdgeWarp);  // only "True" counts
    EXPECT_TRUE(w.SupportLDTextures);
    EXPECT_FLOAT_EQ(w.FactorySizeAdjust, 1.5f);
    ASSERT_EQ(w.MapChanges.size(), 1u);
    EXPECT_EQ(w.MapChanges.at(1900).cityTexture, "c");  // repeated year keeps the first
    EXPECT_FLOAT_EQ(w.MapChanges.at(1900).tlLat, 0);    // corners only for regional maps
    EXPECT_EQ(w.CityScriptChanges.at(1900), "Cities1900.xml");
    ASSERT_EQ(w.AIStartingOptions.size(), 2u);
    // The key starts with a letter for the position in the file, followed by the number and the
    // file name. The first entry, number 5, becomes "A5 ai5.xml" and the second, number 2, "B2
    // ai2.xml", so the sorted map keeps the order of the file instead of sorting by number.
    EXPECT_EQ(w.AIStartingOptions.begin()->first, "A5 ai5.xml");
    EXPECT_EQ(std::next(w.AIStartingOptions.begin())->first, "B2 ai2.xml");
    // The list has six names whatever the file gives. Region 1 is taken literally, region 2 has
    // localized 1 and so its text 77 is looked up, and the "x" of region 3 counts as not
    // localized. The three places left over are filled with word 108.
    EXPECT_EQ(w.RegionNames, (std::vector<std::string>{"North", "w77", "South", "w108", "w108", "w108"}));

    // A map with no RegionNames section gets six looked-up defaults instead of word 108. Their
    // order is part of the check: 1853 comes before 1852.
    EXPECT_EQ(list["Plain"].RegionNames,
              (std::vector<std::string>{"w1851", "w1853", "w1852", "w1854", "w1855", "w1856"}));
}

TEST(MapList, MapsNamingLocationsOutsideTheirFolderAreSkippedWithALogLine) {
    TempFolder maps("maps");
    // Each case pairs one offending element with the part of the log line that must name it. The
    // forms covered are parent steps, an absolute path, backslashes as separators, and a name
    // nested inside CityScriptChanges.
    struct Case {
        const char* folder;
        std::string elements;
        const char* logged;
    } cases[] = {
        {"A", "<MapName>../../etc</MapName>", "MapName: ../../etc"},
        {"B", "<MapName>B</MapName><Scripts>../../../home</Scripts>", "Scripts: ../../../home"},
        {"C", "<MapName>C</MapName><NewsArt>/etc/News.zip</NewsArt>", "NewsArt: /etc/News.zip"},
        {"D", "<MapName>D</MapName><MapArt>art\\..\\..\\x.zip</MapArt>", "MapArt: art"},
        {"E", "<MapName>E</MapName><CityScriptChanges><ChangeCityScripts year=\"1900\">../c.xml</ChangeCityScripts>"
              "</CityScriptChanges>", "ChangeCityScripts: ../c.xml"},
    };
    for (const Case& c : cases)
        maps.write(std::string(c.folder) + "/MapFileForGame.xml", "<MapInfo>" + c.elements + kRequired + "</MapInfo>");
    // The control case: a plain relative folder and "News..zip" are accepted, because two dots
    // inside a file name are not a step to the parent folder.
    maps.write("F/MapFileForGame.xml",
               std::string("<MapInfo><MapName>Fine</MapName><Scripts>Scripts</Scripts><NewsArt>art/News..zip</NewsArt>") +
                   kRequired + "</MapInfo>");
    LogCapture log;
    std::map<std::string, MapInfo> list;
    loadMapList(maps.path(), word, list);
    ASSERT_EQ(list.size(), 1u);
    // Five of the six folders are refused as whole maps; the bad element is not merely blanked
    // while the rest of the map loads.
    EXPECT_EQ(list.begin()->first, "Fine");
    for (const Case& c : cases) EXPECT_TRUE(log.contains(c.logged)) << c.logged;
    EXPECT_TRUE(log.contains("map skipped"));
}

TEST(MapList, DuplicateMapNameKeepsOneRecord) {
    TempFolder maps("maps");
    maps.write("A/MapFileForGame.xml", std::string("<MapInfo><MapName>Same</MapName><Version>1</Version>") + kRequired + "</MapInfo>");
    maps.write("B/MapFileForGame.xml", std::string("<MapInfo><MapName>Same</MapName><Version>2</Version>") + kRequired + "</MapInfo>");
    std::map<std::string, MapInfo> list;
    loadMapList(maps.path(), word, list);
    // The list is keyed by name, so two folders that both say "Same" share one entry even though
    // their versions differ.
    EXPECT_EQ(list.size(), 1u);
}

TEST(ModFile, WrongVersionSwitchesTheModOffButKeepsItsFileLists) {
    TempFolder mod("mod");
    // The version 12100 is the one thing meant to switch this mod off; the active mod in the next
    // test carries 12200.
    mod.write("ModFile.xml",
              "<ModFile><ModName>Classic</ModName><VLModVersion>12100</VLModVersion>"
              "<NameList Override=\"1\" FileName=\"names.txt\"/><SupportedMaps><Map>World</Map></SupportedMaps>"
              "<AIModFiles><AI FileName=\"ai.xml\" Map=\"World\" AINumber=\"4\">Four</AI></AIModFiles></ModFile>");
    ModInfo info;
    ModFileResult r = loadModFile(mod.path(), info);
    EXPECT_FALSE(r.active);
    // The name in the file is "Classic", but a mod that is off reports "Default", with its
    // override flag unset and no supported maps.
    EXPECT_EQ(info.modName, "Default");
    EXPECT_FALSE(info.overrides[kOverrideNameList]);
    EXPECT_TRUE(info.supportedMaps.empty());
    // AI entries are still recorded for an inactive mod, so a caller must look at the active
    // result and must not take a filled list as a sign that the mod is on.
    ASSERT_EQ(info.aiFiles.size(), 1u);
    EXPECT_EQ(info.aiFiles[0].AINumber, 4);
    EXPECT_FALSE(info.chosenMapHasAIFiles);
}

TEST(ModFile, ActiveModListsItsLocationsAndRefusesEscapingNames) {
    TempFolder mod("mod");
    // Good and escaping names are mixed inside one active mod. Refusal works per entry:
    // "../ai.xml" is dropped while "ai.xml" beside it stays, and the mod as a whole remains
    // active.
    mod.write("ModFile.xml",
              "<ModFile><ModName>Classic</ModName><VLModVersion>12200</VLModVersion>"
              "<MusicFile Override=\"1\" FileName=\"Music.xml\"/>"
              "<ArtworkMisc Override=\"1\" FileName=\"misc.zip\"/>"
              "<PlayerLogos Override=\"1\" FileName=\"../../etc/passwd\"/>"
              "<AIModFiles><AI FileName=\"../ai.xml\" Map=\"World\" AINumber=\"3\">Three</AI>"
              "<AI FileName=\"ai.xml\" Map=\"World\" AINumber=\"2\">Two</AI></AIModFiles>"
              "<CityModFiles><CityFile FileName=\"/etc/cities.xml\" Map=\"World\" Year=\"1900\"/></CityModFiles>"
              "<TurnEventsModFiles><TurnFile FileName=\"..\" Map=\"World\"/></TurnEventsModFiles></ModFile>");
    ModInfo info;
    LogCapture log;
    ModFileResult r = loadModFile(mod.path(), info);
    EXPECT_TRUE(r.active);
    // Script files that would leave the mod folder are left out.
    ASSERT_EQ(info.aiFiles.size(), 1u);
    EXPECT_TRUE(info.cityFiles.empty());
    EXPECT_TRUE(info.turnEventsFiles.empty());
    EXPECT_EQ(info.modName, "Classic");
    EXPECT_TRUE(info.uses(kOverrideMusic));
    // The file asks for this override with a 1, but the refused file name leaves the flag off, so
    // nothing later looks for a replacement that was never registered.
    EXPECT_FALSE(info.overrides[kOverridePlayerLogos]);
    EXPECT_TRUE(log.contains("Mod file name refused"));
    // No MusicFolder: no Music location.
    ASSERT_EQ(r.locations.size(), 2u);
    // The second half of a location pair is its type, and the order counts: the Zip entry must
    // come at index 1.
    EXPECT_EQ(r.locations[1].second, "Zip");

    ModInfo missing;
    // Both folders are made with the label "mod" and exist at the same time, so TempFolder has to
    // give them different paths. A folder without a ModFile.xml yields an inactive result and no
    // exception.
    TempFolder empty("mod");
    EXPECT_FALSE(loadModFile(empty.path(), missing).active);
}
