/*
 * Loads and saves the sound settings, loads the music lists and picks the track to play next. Both
 * readers log a failed read or parse and return false before touching the caller's data, so the
 * values it held stay in force. readMusicList numbers ordinary tracks from 0 without gaps, and
 * chooseNextTrack relies on that numbering when it looks tracks up by position.
 */
#include "app/SoundSettings.h"

#include <cstdio>

#include "base/Log.h"
#include "app/RandomGenerator.h"
#include "base/ValueRange.h"
#include "base/XmlFile.h"

namespace {

// Indexed by Use - 1, so the order is part of the list format: a Use of 2 files the track under
// "Intro".
const char* const kSpecialNames[] = {"LoungeLoop", "Intro", "GameOver"};

// A volume is a share of full loudness.
float volume(XmlNode* n, float fallback, const char* what) {
    if (!n) return fallback;
    return static_cast<float>(withinRange(xml::toReal(xml::text(n)), 0.0, 1.0, fallback, std::string("Volume.xml: ") + what));
}

}  // namespace

bool readVolume(ResourceSource& source, VolumeSettings& v) {
    std::string text, error;
    if (!source.read("Volume.xml", "General", text, error)) {
        logMessage("Could not read Volume.xml, default volumes used: " + error);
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
    // The element's name tells the two layouts apart. A missing Volume keeps the music level the
    // caller passed in, while a missing SoundFX gives 0.3 whatever v.effects held.
    if (std::string(first->name()) == "Sound") {
        v.music = volume(xml::child(first, "Volume"), v.music, "Volume");
        v.effects = volume(xml::child(first, "SoundFX"), 0.3f, "SoundFX");
        XmlNode* n = nullptr;
        n = xml::child(first, "Random");
        v.random = n && xml::toInt(xml::text(n)) != 0;
        n = xml::child(first, "YearLimit");
        // Without its element this switch is on, whereas Random and ContinuePlay are then off.
        v.yearLimit = n ? xml::toInt(xml::text(n)) != 0 : true;
        n = xml::child(first, "ContinuePlay");
        v.continuePlay = n && xml::toInt(xml::text(n)) != 0;
        return true;
    }
    // The older layout: the first element holds the music volume.
    v.music = volume(first, v.music, "Volume");
    // This layout has no common root, so SoundFX is sought beside the first element, not inside
    // it.
    v.effects = volume(first->next_sibling("SoundFX"), 0.3f, "SoundFX");
    v.random = false;
    v.yearLimit = true;
    v.continuePlay = false;
    return true;
}

// %g keeps six significant digits and drops trailing zeros, so 0.3f, about 0.300000012 as a
// double, is written as 0.3.
std::string volumeText(float value) {
    char buffer[32];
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
                   std::map<int, MusicTrack>& tracks, std::map<std::string, MusicTrack>& specials) {
    std::string text, error;
    if (!source.read(fileName, "General", text, error)) {
        logMessage("Could not read the music list " + fileName + ": " + error);
        return false;
    }
    XmlFile file;
    if (!file.parse(text, error)) {
        logMessage("RapidXML Error, aof loadsounds Exception ERROR: " + error);
        return false;
    }
    // Starting at the current size lets a second list follow the first: with 5 tracks held, the
    // next gets key 5.
    int position = static_cast<int>(tracks.size());
    for (XmlNode* m = xml::child(file.root("MusicFiles"), "Music"); m; m = xml::next(m)) {
        MusicTrack t;
        t.artist = xml::attr(m, "Artist");
        t.name = xml::attr(m, "Name");
        t.file = xml::text(m);
        t.startYear = xml::toInt(xml::attr(m, "StartYear", "1900"));
        t.endYear = xml::toInt(xml::attr(m, "EndYear", "2020"));
        t.use = xml::toInt(xml::attr(m, "Use", "-1"));
        t.comments = xml::attr(m, "Comments");
        // A track without Use has -1 and is dropped, as is a value above 3. For a special name
        // emplace keeps the first track and ignores later ones.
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
    // Must come first: with no tracks, n - 1 would wrap to a huge unsigned bound and % n would
    // divide by zero.
    if (n == 0) return -1;
    int position = volume.random ? static_cast<int>(random.nextIntUpTo(static_cast<std::uint32_t>(n - 1)))
                                 : (current + 1) % n;
    if (!volume.yearLimit) return position;
    // Goes round the list at most once, with both years inclusive. With 4 tracks played in order
    // and current 3, it tries 0, 1, 2, 3; if none covers the year the result is -1, as for an
    // empty list.
    for (int step = 0; step < n; ++step) {
        const MusicTrack& t = tracks.at(position);
        if (t.startYear <= year && year <= t.endYear) return position;
        position = (position + 1) % n;
    }
    return -1;
}
