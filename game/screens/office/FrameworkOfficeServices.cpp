/*
 * Answers the office screens' music and option requests from the framework object. The screens
 * count positions in a playlist while the framework counts keys in its track table, and the
 * playlist that links the two is rebuilt at each call, so a position holds only until a track's
 * use mark changes.
 */
#include "screens/office/FrameworkOfficeServices.h"

#include "app/OF.h"
#include "data/core/GameData.h"
#include "sound/SoundManager.h"

std::vector<int> FrameworkOfficeServices::playlist() {
    std::vector<int> keys;
    // Keys 3, 5 and 8 with 5 marked give position 0 for key 3 and position 1 for key 8.
    for (const auto& [key, track] : of_.musicTracks)
        if (track.use == 0) keys.push_back(key);
    return keys;
}

std::vector<office::OfficeServices::Track> FrameworkOfficeServices::musicTracks() {
    std::vector<Track> out;
    for (int key : playlist()) {
        const MusicTrack& t = of_.musicTracks[key];
        out.push_back({t.artist, t.name, t.startYear, t.endYear, t.comments});
    }
    return out;
}

int FrameworkOfficeServices::currentTrack() {
    const std::vector<int> keys = playlist();
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == of_.currentTrack) return static_cast<int>(i);
    // The current track may be one the playlist leaves out; currentMusicName() still names it, as
    // it searches the whole table.
    return -1;
}

std::string FrameworkOfficeServices::currentMusicName() {
    auto it = of_.musicTracks.find(of_.currentTrack);
    return it == of_.musicTracks.end() ? std::string() : it->second.artist + " - " + it->second.name;
}


// The framework plays the track after the current one, so the track before the chosen one
// is made current first: in order this plays the choice; with random order on, a random track.
void FrameworkOfficeServices::playTrack(int index) {
    const std::vector<int> keys = playlist();
    // An empty playlist fails this test for every index, so keys.back() below has an element.
    if (index < 0 || index >= static_cast<int>(keys.size())) return;
    of_.currentTrack = index == 0 ? keys.back() : keys[static_cast<std::size_t>(index - 1)];
    of_.playNextMusicTrack(theGameData ? theGameData->getCurrentYear(true) : 1900);
}

office::OfficeServices::MusicFlags FrameworkOfficeServices::musicFlags() {
    return {of_.volume.random, of_.volume.yearLimit, of_.volume.continuePlay};
}

void FrameworkOfficeServices::setMusicFlags(const MusicFlags& flags, float music, float effects) {
    of_.volume.random = flags.random;
    of_.volume.yearLimit = flags.yearLimit;
    of_.volume.continuePlay = flags.continuePlay;
    of_.saveVolume(music, effects);
}

void FrameworkOfficeServices::writeGameOptions(const GameMenuOptions& options) { of_.writeGameOptions(options); }

