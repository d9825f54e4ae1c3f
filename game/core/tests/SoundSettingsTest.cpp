/*
 * Checks the volume file, the music list, the choice of the next track and the set of sound
 * effects. Volume settings start from defaults and are overwritten by what the XML supplies, kept
 * between 0 and 1. The music list is split into a numbered playlist and a few named loops, and the
 * playlist is what the track choice walks through, guided by the year and the volume settings. The
 * effects tests compare the game's effect table with the sound files in the source tree.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>

#include "TempFolder.h"
#include "core/RandomGenerator.h"
#include "core/SoundSettings.h"
#include "sound/SoundManager.h"

namespace {

// Runs text through a real Volume.xml. The result of readVolume is dropped, so elements missing
// from the text show up in the returned settings as their defaults.
VolumeSettings readFrom(const std::string& text) {
    TempFolder folder("volume");
    folder.write("Volume.xml", text);
    FolderResourceSource source;
    source.addFolder("General", folder.path());
    VolumeSettings v;
    readVolume(source, v);
    return v;
}

// The year ranges leave gaps, 1931 to 1939 and 1961 to 1969, in which no track fits; the year
// limit test depends on them.
std::map<int, MusicTrack> threeTracks() {
    std::map<int, MusicTrack> t;
    t[0].startYear = 1900, t[0].endYear = 1930;
    t[1].startYear = 1940, t[1].endYear = 1960;
    t[2].startYear = 1970, t[2].endYear = 2020;
    return t;
}

}  // namespace

TEST(Volume, BothLayoutsAndTheirDefaults) {
    // First layout: the values sit inside a Sound element. Elements that are left out, such as
    // SoundFX here, fall back to their defaults.
    VolumeSettings a = readFrom("<Sound><Volume>0.6</Volume></Sound>");
    EXPECT_FLOAT_EQ(a.music, 0.6f);
    EXPECT_FLOAT_EQ(a.effects, 0.3f);
    EXPECT_FALSE(a.random);
    EXPECT_TRUE(a.yearLimit);
    EXPECT_FALSE(a.continuePlay);

    // Second layout: the elements stand side by side with no element around them, which is not
    // well-formed XML in the strict sense but must still be read.
    VolumeSettings b = readFrom("<Volume>0.7</Volume><SoundFX>0.2</SoundFX>");
    EXPECT_FLOAT_EQ(b.music, 0.7f);
    EXPECT_FLOAT_EQ(b.effects, 0.2f);

    // The switch is read as a number: 2 counts as on because it is not zero, and text that is no
    // number counts as off.
    EXPECT_TRUE(readFrom("<Sound><Random>2</Random></Sound>").random);
    EXPECT_FALSE(readFrom("<Sound><Random>abc</Random></Sound>").random);
}

// Only a file that is not there is one to write afresh: one that is there but cannot be
// read keeps the values and is left for the player.
TEST(Volume, AMissingFileIsToldFromOneThatCannotBeRead) {
    const struct {
        const char* what;
        const char* text;  // null: no file
        bool read, missing;
    } cases[] = {
        {"no file", nullptr, false, true},
        {"not XML", "<Sound><Volume>0.6</Sound", false, false},
        {"no element", "   ", false, false},
        {"a readable file", "<Sound><Volume>0.6</Volume></Sound>", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder("volume");
        if (c.text) folder.write("Volume.xml", c.text);
        FolderResourceSource source;
        source.addFolder("General", folder.path());
        VolumeSettings v;
        // 0.45 differs from the 0.6 in the files, so the last check can tell a value that was left
        // alone from one that was read.
        v.music = 0.45f;
        // Starts as the opposite of the expected answer, so readVolume has to set it in every
        // case, on success too.
        bool missing = !c.missing;
        EXPECT_EQ(readVolume(source, v, &missing), c.read);
        EXPECT_EQ(missing, c.missing);
        EXPECT_FLOAT_EQ(v.music, c.read ? 0.6f : 0.45f);
    }
}

TEST(Volume, ValuesOutsideZeroToOneAreKeptInside) {
    VolumeSettings a = readFrom("<Sound><Volume>7</Volume><SoundFX>-2</SoundFX></Sound>");
    EXPECT_FLOAT_EQ(a.music, 1.0f);
    EXPECT_FLOAT_EQ(a.effects, 0.0f);
    // A value that is not a number cannot be clamped, so the default stays. 1e308 is far beyond
    // the range of a float, and it must still end at 1 like any other value that is too large.
    VolumeSettings b = readFrom("<Sound><Volume>nan</Volume><SoundFX>1e308</SoundFX></Sound>");
    EXPECT_FLOAT_EQ(b.music, VolumeSettings().music);
    EXPECT_FLOAT_EQ(b.effects, 1.0f);
    // The same rules hold in the layout without a Sound element: minus infinity is clamped to 0,
    // while NaN leaves the effects default of 0.3.
    VolumeSettings c = readFrom("<Volume>-inf</Volume><SoundFX>NaN</SoundFX>");
    EXPECT_FLOAT_EQ(c.music, 0.0f);
    EXPECT_FLOAT_EQ(c.effects, 0.3f);
}

TEST(Volume, WrittenFileReadsBack) {
    TempFolder folder("volume");
    // The values are, in order: music, effects, random, year limit, continue play. The text below
    // shows the switches written as 1 and 0, the form the reader takes as numbers.
    VolumeSettings v{0.5f, 0.4f, true, false, true};
    ASSERT_TRUE(writeVolume(folder.path() + "Volume.xml", v));
    EXPECT_EQ(folder.read("Volume.xml"),
              "<Sound><Volume>0.5</Volume>\n<SoundFX>0.4</SoundFX>\n<Random>1</Random>\n"
              "<YearLimit>0</YearLimit>\n<ContinuePlay>1</ContinuePlay>\n</Sound>");
    // The text keeps six significant digits, so 0.1234567 is rounded to 0.123457, and a whole
    // number is written without a decimal point.
    EXPECT_EQ(volumeText(0.1234567f), "0.123457");
    EXPECT_EQ(volumeText(1.0f), "1");
}

TEST(Music, ListSplitsPlaylistAndNamedLoops) {
    TempFolder folder("music");
    folder.write("Music.xml",
                 "<MusicFiles><Music Name=\"A\" Use=\"0\">a.ogg</Music><Music Name=\"I\" Use=\"2\">i.ogg</Music>"
                 "<Music Name=\"X\" Use=\"4\">x.ogg</Music><Music Name=\"NoUse\">n.ogg</Music>"
                 "<Music Name=\"B\" Use=\"0\" StartYear=\"1950\">b.ogg</Music></MusicFiles>");
    FolderResourceSource source;
    source.addFolder("General", folder.path());
    std::map<int, MusicTrack> tracks;
    std::map<std::string, MusicTrack> specials;
    ASSERT_TRUE(readMusicList(source, "Music.xml", tracks, specials));
    ASSERT_EQ(tracks.size(), 2u);
    // Playlist numbers count the entries with Use 0, not their place in the file: B is the fifth
    // element but becomes track 1. The entry with no Use attribute joins neither list.
    EXPECT_EQ(tracks[1].name, "B");
    EXPECT_EQ(tracks[1].startYear, 1950);
    // A has neither year attribute, so it gets the widest range, 1900 to 2020.
    EXPECT_EQ(tracks[0].endYear, 2020);
    EXPECT_EQ(tracks[0].startYear, 1900);  // no StartYear written
    ASSERT_EQ(specials.size(), 1u);
    EXPECT_EQ(specials["Intro"].file, "i.ogg");
}

// The named loops are uses 1 to 3: the lounge loop, the intro and the game-over music; 0 is the playlist and
// 4 nothing.
TEST(Music, UsesOneToThreeAreTheNamedLoops) {
    TempFolder folder("music");
    folder.write("Music.xml",
                 "<MusicFiles><Music Name=\"L\" Use=\"1\">l.ogg</Music><Music Name=\"I\" Use=\"2\">i.ogg</Music>"
                 "<Music Name=\"G\" Use=\"3\">g.ogg</Music><Music Name=\"X\" Use=\"4\">x.ogg</Music>"
                 "<Music Name=\"P\" Use=\"0\">p.ogg</Music></MusicFiles>");
    FolderResourceSource source;
    source.addFolder("General", folder.path());
    std::map<int, MusicTrack> tracks;
    std::map<std::string, MusicTrack> specials;
    ASSERT_TRUE(readMusicList(source, "Music.xml", tracks, specials));
    ASSERT_EQ(tracks.size(), 1u);
    EXPECT_EQ(tracks[0].name, "P");
    ASSERT_EQ(specials.size(), 3u);
    // The key is the fixed name that belongs to the use, not the Name attribute, which is "L"
    // here.
    EXPECT_EQ(specials["LoungeLoop"].file, "l.ogg");
    EXPECT_EQ(specials["Intro"].file, "i.ogg");
    EXPECT_EQ(specials["GameOver"].file, "g.ogg");
}

// A mod's music list lies in the mod's folder (group "Mod"); the base list's name is looked up
// in "General" only, and a base list that is not there ends the start-up, naming it. A mod's
// list that is missing leaves the game without music.
TEST(Music, AModsListIsFoundInTheModsFolder) {
    TempFolder folder("music");
    folder.write("Mod/ModMusic.xml", "<MusicFiles><Music Name=\"M\" Use=\"0\">m.ogg</Music></MusicFiles>");
    FolderResourceSource source;
    source.addFolder("General", folder.path() + "General");
    source.addFolder("Mod", folder.path() + "Mod");
    std::map<int, MusicTrack> tracks;
    std::map<std::string, MusicTrack> specials;
    try {
        // Without the last argument the lookup stays in "General". The file lies in "Mod" alone,
        // so the call must throw even though the name exists elsewhere.
        readMusicList(source, "ModMusic.xml", tracks, specials);
        ADD_FAILURE() << "a missing shipped music list was passed over";
    } catch (const std::runtime_error& e) {
        // Searching backwards from position 0 tests the start of the message; the reason after the
        // colon is left open.
        EXPECT_EQ(std::string(e.what()).rfind("Could not read the music list ModMusic.xml: ", 0), 0u) << e.what();
    }
    ASSERT_TRUE(readMusicList(source, "ModMusic.xml", tracks, specials, true));
    ASSERT_EQ(tracks.size(), 1u);
    EXPECT_EQ(tracks[0].name, "M");
    LogCapture log;
    EXPECT_FALSE(readMusicList(source, "GoneMusic.xml", tracks, specials, true));
    EXPECT_TRUE(log.contains("Could not read the mod's music list GoneMusic.xml: "));
}

TEST(Music, PlaylistOrderAndYearLimit) {
    RandomGenerator random;
    random.seed(1);
    VolumeSettings sequential;
    sequential.yearLimit = false;
    std::map<int, MusicTrack> tracks = threeTracks();
    int p = 0;
    std::vector<int> played;
    // Each result is fed back as the current track, so the walk from 0 gives 1, 2, then wraps to 0
    // and reaches 1 again.
    for (int i = 0; i < 4; ++i) played.push_back(p = chooseNextTrack(tracks, p, 1950, sequential, random));
    EXPECT_EQ(played, (std::vector<int>{1, 2, 0, 1}));

    VolumeSettings limited;
    // The year limit is on by default. From track 1 in 1950 the search passes 2 (from 1970) and 0
    // (until 1930) and comes back to 1, so the current track may repeat. In 1935 no range fits and
    // the answer is -1.
    EXPECT_EQ(chooseNextTrack(tracks, 1, 1950, limited, random), 1);
    EXPECT_EQ(chooseNextTrack(tracks, 1, 1935, limited, random), -1);
    // An empty playlist also gives -1, so a caller must check the result before using it as a
    // track number.
    EXPECT_EQ(chooseNextTrack({}, 0, 1950, limited, random), -1);
    // Both ends of a track's years count; the year just beyond either does not.
    for (auto [current, year, next] : {std::tuple{1, 1930, 0}, {1, 1931, -1}, {2, 1940, 1}, {2, 1939, -1}})
        EXPECT_EQ(chooseNextTrack(tracks, current, year, limited, random), next) << year;

    VolumeSettings shuffled;
    shuffled.random = true;
    shuffled.yearLimit = false;
    for (int i = 0; i < 20; ++i) {
        // The range is checked and not the order, because the picks depend on the generator.
        int pos = chooseNextTrack(tracks, 0, 1950, shuffled, random);
        EXPECT_TRUE(pos >= 0 && pos <= 2);
    }
}

// Every effect the game plays ships a file that the generator made: the manifest lists the
// generator's samples, and each committed file decodes to exactly that many.
TEST(SoundEffects, EveryEffectShipsTheGeneratorsSound) {
    const std::string folder = std::string(VT_SOURCE_DIR) + "/content/media/Sounds/";
    // The generator's own check runs just where python3 can be started; the comparison with the
    // manifest below runs everywhere. The -B switch keeps Python from writing bytecode files into
    // the source tree.
    if (std::system("python3 --version > /dev/null 2>&1") == 0) {
        const std::string command = std::string("python3 -B \"") + VT_SOURCE_DIR + "/tools/gen_sounds.py\" --check";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
    }
    std::ifstream manifest(folder + "Sounds.manifest");
    // The manifest has four columns separated by white space: name, file, sample count and digest.
    // The digest is read to get past it and is not compared here.
    std::map<std::string, std::pair<std::string, long>> listed;  // name -> file, samples
    std::string name, file, digest;
    long samples = 0;
    while (manifest >> name >> file >> samples >> digest) listed[name] = {file, samples};

    std::vector<std::string> log;
    FolderResourceSource source;
    source.addFolder("General", folder);
    // Both callbacks capture by reference, so the source and the log are declared before the
    // manager and outlive it.
    sound::SoundManager kit(
        [&](const std::string& f, std::string& bytes) {
            std::string error;
            return source.read(f, "General", bytes, error);
        },
        [&](const std::string& line) { log.push_back(line); });
    for (const SoundEffect& e : soundEffects()) {
        auto it = listed.find(e.name);
        ASSERT_NE(it, listed.end()) << e.name;
        EXPECT_EQ(it->second.first, e.file) << e.name;
        sound::Sound* s = kit.createSound(e.name, e.file, false);
        // At 22050 samples per second a sound of 11025 samples lasts 0.5 seconds, so a file that
        // decodes to a different number of samples fails here.
        EXPECT_DOUBLE_EQ(s->length(), it->second.second / 22050.0) << e.name;
    }
    // The text after the check is evaluated when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(log.empty()) << log.front();
}

// The four race sounds play at three quarters of the effects volume, every other effect at the whole.
TEST(SoundEffects, RaceSoundsTakeThreeQuartersOfTheEffectsVolume) {
    int races = 0;
    for (const SoundEffect& e : soundEffects()) {
        // The name prefix alone decides which effects count as race sounds.
        const bool race = std::string(e.name).rfind("Race", 0) == 0;
        races += race;
        EXPECT_FLOAT_EQ(e.share, race ? 0.75f : 1.0f) << e.name;
    }
    // The totals guard the loop: without them an empty table, or a race sound renamed so that it
    // no longer starts with "Race", could go unnoticed. 30 effects with 4 race sounds leave 26 at
    // full volume.
    EXPECT_EQ(races, 4);
    EXPECT_EQ(soundEffects().size(), 30u);
}
