#pragma once
// What the office needs of the framework beyond what every screen needs
// (ScreenServices): the music playlist and the game menu's options file. Tests implement
// it over plain members.
#include <string>
#include <vector>

#include "core/VideoConfig.h"

namespace office {

class OfficeServices {
public:
    virtual ~OfficeServices() = default;
    struct Track {
        std::string artist, name;
        int startYear = 1900, endYear = 2020;
        std::string comments;
    };
    // The playlist (tracks for playing in the game), in the order read.
    virtual std::vector<Track> musicTracks() = 0;
    // The playlist index of the track playing now, and its shown name.
    virtual int currentTrack() = 0;
    virtual std::string currentMusicName() = 0;
    virtual void playTrack(int index) = 0;
    // The playlist's order and reach: random order, only the tracks of the current year, and
    // playing on from track to track. Setting them stores them with the volumes in Volume.xml.
    struct MusicFlags {
        bool random = false, yearLimit = true, continuePlay = false;
    };
    virtual MusicFlags musicFlags() = 0;
    virtual void setMusicFlags(const MusicFlags& flags, float music, float effects) = 0;
    // Writes the six game-menu options into VideoConfig.xml.
    virtual void writeGameOptions(const GameMenuOptions& options) = 0;
};

}  // namespace office
