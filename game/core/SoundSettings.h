#pragma once
// Volume.xml, the music list and the playlist rule. The sound output itself is the
// sound layer's; these parts need no device and are what the tests pin down.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/ResourceSource.h"

class RandomGenerator;

struct VolumeSettings {
    float music = 0.15f;
    float effects = 0.3f;
    bool random = false;
    bool yearLimit = true;
    bool continuePlay = false;
};

// A named effect the game plays, its file, and its share of the effects volume.
struct SoundEffect {
    const char* name;
    const char* file;
    float share;
};
// Every effect the game plays, in load order.
const std::vector<SoundEffect>& soundEffects();

// One Music entry of the music file.
struct MusicTrack {
    std::string artist, name, file;
    int startYear = 1900;
    int endYear = 2020;
    int use = -1;  // 0 playlist, 1 LoungeLoop, 2 Intro, 3 GameOver
    std::string comments;
};

// Reads "Volume.xml" from "General" in either layout. A missing or broken file keeps
// the given values and returns false; missing (when given) tells a file that is not there
// (which the caller then writes) from one that is there but cannot be read.
bool readVolume(ResourceSource& source, VolumeSettings& volume, bool* missing = nullptr);
// Writes Volume.xml in the game's layout.
bool writeVolume(const std::string& path, const VolumeSettings& volume);
// The volume text form: shortest general form, up to six significant digits.
std::string volumeText(float value);

// Reads the music file: playlist tracks by position, the other uses by their name. A mod's
// music file (fromMod) lies in the mod's folder: "Mod" is searched when "General" lacks it.
// The shipped list that cannot be opened throws std::runtime_error; a mod's gives false.
bool readMusicList(ResourceSource& source, const std::string& fileName,
                   std::map<int, MusicTrack>& tracks, std::map<std::string, MusicTrack>& specials,
                   bool fromMod = false);

// The next playlist position after current for year, or -1 when nothing fits.
int chooseNextTrack(const std::map<int, MusicTrack>& tracks, int current, int year,
                    const VolumeSettings& volume, RandomGenerator& random);
