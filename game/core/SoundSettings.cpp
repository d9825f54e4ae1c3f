/*
 * Reads and writes the volume file, loads the music list and picks the next song. The reader and
 * writer of volumes share one VolumeSettings, whose random and yearLimit flags then steer
 * chooseNextTrack. readMusicList keys playlist songs by consecutive positions, and chooseNextTrack
 * counts on that when it steps through the map with a modulus. Broken XML is logged and reported
 * as false, while a shipped music list that cannot be opened throws.
 */
#include "core/SoundSettings.h"

#include <cstdio>
#include <stdexcept>

#include "base/Log.h"
#include "core/RandomGenerator.h"
#include "base/ValueRange.h"
#include "base/XmlFile.h"

namespace {

// Indexed by a track's use less 1, so the order must follow uses 1 to 3: use 2 gives "Intro".
const char* const kSpecialNames[] = {"LoungeLoop", "Intro", "GameOver"};

// A volume is a share of full loudness.
float volume(XmlNode* n, float fallback, const char* what) {
    if (!n) return fallback;
    return static_cast<float>(withinRange(xml::toReal(xml::text(n)), 0.0, 1.0, fallback, std::string("Volume.xml: ") + what));
}

}  // namespace

bool readVolume(ResourceSource& source, VolumeSettings& v, bool* missing) {
    std::string text, error;
    // Cleared before the read, so a file that is present but fails to parse returns false with
    // missing still false.
    if (missing) *missing = false;
    if (!source.read("Volume.xml", "General", text, error)) {
        logMessage("Could not read Volume.xml, default volumes used: " + error);
        if (missing) *missing = true;
        return false;
    }
    XmlFile file;
    if (!file.parse(text, error)) {
        logMessage("RapidXML Error, aof getvolume Exception ERROR: " + error);
        return false;
    }
    XmlNode* first = file.first();
    if (!first) {
        logMessage("Volume.xml is refused: it has no element; default volumes used");
        return false;
    }
    if (std::string(first->name()) == "Sound") {
        v.music = volume(xml::child(first, "Volume"), v.music, "Volume");
        // Music falls back to the value passed in, but effects fall back to a fixed 0.3, so a file
        // without SoundFX replaces the caller's effects volume.
        v.effects = volume(xml::child(first, "SoundFX"), 0.3f, "SoundFX");
        XmlNode* n = nullptr;
        n = xml::child(first, "Random");
        v.random = n && xml::toInt(xml::text(n)) != 0;
        n = xml::child(first, "YearLimit");
        v.yearLimit = n ? xml::toInt(xml::text(n)) != 0 : true;
        n = xml::child(first, "ContinuePlay");
        v.continuePlay = n && xml::toInt(xml::text(n)) != 0;
        return true;
    }
    // The older layout: the first element holds the music volume.
    v.music = volume(first, v.music, "Volume");
    v.effects = volume(first->next_sibling("SoundFX"), 0.3f, "SoundFX");
    v.random = false;
    v.yearLimit = true;
    v.continuePlay = false;
    return true;
}

std::string volumeText(float value) {
    char buffer[32];
    // %g hides the noise of widening the float: 0.15f prints as 0.15, and 1 prints without
    // trailing zeros.
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}

bool writeVolume(const std::string& path, const VolumeSettings& v) {
    std::string out = "<Sound>";
    out += "<Volume>" + volumeText(v.music) + "</Volume>\n";
    out += "<SoundFX>" + volumeText(v.effects) + "</SoundFX>\n";
    out += v.random ? "<Random>1</Random>\n" : "<Random>0</Random>\n";
    out += v.yearLimit ? "<YearLimit>1</YearLimit>\n" : "<YearLimit>0</YearLimit>\n";
    out += v.continuePlay ? "<ContinuePlay>1</ContinuePlay>\n" : "<ContinuePlay>0</ContinuePlay>\n";
    out += "</Sound>";
    return writeWholeFile(path, out);
}

bool readMusicList(ResourceSource& source, const std::string& fileName,
                   std::map<int, MusicTrack>& tracks, std::map<std::string, MusicTrack>& specials, bool fromMod) {
    std::string text, error;
    // "Mod" is tried only for a mod's list and only after "General" fails.
    if (!source.read(fileName, "General", text, error) && !(fromMod && source.read(fileName, "Mod", text, error))) {
        // The shipped list is part of the program: without it the start-up ends, naming it. A
        // mod's list that is missing only leaves the game without music.
        if (!fromMod) throw std::runtime_error("Could not read the music list " + fileName + ": " + error);
        logMessage("Could not read the mod's music list " + fileName + ": " + error);
        return false;
    }
    XmlFile file;
    if (!file.parse(text, error)) {
        logMessage("RapidXML Error, aof loadsounds Exception ERROR: " + error);
        return false;
    }
    // Numbering goes on from the tracks already present, so a second list is appended: with 5
    // tracks at 0 to 4 the next gets 5. The map must have no gaps, as emplace drops a track whose
    // position is taken.
    int position = static_cast<int>(tracks.size());
    for (XmlNode* m = xml::child(file.root("MusicFiles"), "Music"); m; m = xml::next(m)) {
        MusicTrack t;
        t.artist = xml::attr(m, "Artist");
        t.name = xml::attr(m, "Name");
        t.file = xml::text(m);
        t.startYear = xml::toInt(xml::attr(m, "StartYear", "1900"));
        t.endYear = xml::toInt(xml::attr(m, "EndYear", "2020"));
        // Without a Use attribute the track gets -1 and lands in neither map. For uses 1 to 3 the
        // first entry stays, as emplace ignores later ones under the same name.
        t.use = xml::toInt(xml::attr(m, "Use", "-1"));
        t.comments = xml::attr(m, "Comments");
        if (t.use == 0)
            tracks.emplace(position++, t);
        else if (t.use >= 1 && t.use <= 3)
            specials.emplace(kSpecialNames[t.use - 1], t);
    }
    return true;
}

int chooseNextTrack(const std::map<int, MusicTrack>& tracks, int current, int year,
                    const VolumeSettings& volume, RandomGenerator& random) {
    const int n = static_cast<int>(tracks.size());
    if (n == 0) return -1;
    // Either way this is only a starting point. A current of -1 starts ordered play at 0, and
    // after the last track it wraps to 0.
    int position = volume.random ? static_cast<int>(random.nextIntUpTo(static_cast<std::uint32_t>(n - 1)))
                                 : (current + 1) % n;
    if (!volume.yearLimit) return position;
    // Walks at most once round the list from the starting point. With 4 tracks, current 2 and only
    // track 1 fitting the year, it tries 3, 0 and 1 and returns 1. In ordered play the current
    // track comes last, so it repeats when nothing else fits.
    for (int step = 0; step < n; ++step) {
        const MusicTrack& t = tracks.at(position);
        if (t.startYear <= year && year <= t.endYear) return position;
        position = (position + 1) % n;
    }
    return -1;
}

// The named effects and their files; the race sounds play at three quarters volume.
const std::vector<SoundEffect>& soundEffects() {
    static const std::vector<SoundEffect> effects = {
        {"Button", "Buttons.ogg", 1},   {"Scroll", "Scrolls.ogg", 1},   {"RadioCheck", "RadioCheckBoxes.ogg", 1},
        {"Error", "Error.ogg", 1},      {"Success", "Success.ogg", 1},  {"Paper", "Paper.ogg", 1},
        {"FileCab", "FileCab.ogg", 1},  {"Safe", "Safe.ogg", 1},        {"Phone", "Phone.ogg", 1},
        {"Door", "Door.ogg", 1},        {"Computer", "Computer.ogg", 1}, {"DoorShut", "doorShut.ogg", 1},
        {"Radio", "Radio.ogg", 1},      {"Clock", "Clock.ogg", 1},      {"Globe", "Globe.ogg", 1},
        {"Ding", "Ding.ogg", 1},        {"Money", "Money.ogg", 1},      {"Bear", "Bear.ogg", 1},
        {"GunShot", "GunShot.ogg", 1},  {"GunCocking", "GunCocking.ogg", 1},
        {"Race1", "Race1.ogg", 0.75f},  {"Race2", "Race2.ogg", 0.75f},  {"Race3", "Race3.ogg", 0.75f},
        {"Race4", "Race4.ogg", 0.75f},  {"RnD1", "RnD1.ogg", 1},        {"RnD2", "RnD2.ogg", 1},
        {"RnD3", "RnD3.ogg", 1},        {"RnD4", "RnD4.ogg", 1},        {"RnD5", "RnD5.ogg", 1},
        {"RnD6", "RnD6.ogg", 1},
    };
    return effects;
}
