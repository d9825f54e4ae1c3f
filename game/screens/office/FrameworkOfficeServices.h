#pragma once
// The office's services over the framework object: every screen's (FrameworkScreenServices)
// and the office's own (playlist, game-menu options).
#include "screens/common/FrameworkScreenServices.h"
#include "screens/office/OfficeServices.h"

class FrameworkOfficeServices : public FrameworkScreenServices, public office::OfficeServices {
public:
    FrameworkOfficeServices(OF& framework, GameData& data, AppStateListener& manager)
        : FrameworkScreenServices(framework, data, manager), of_(framework) {}

    std::vector<Track> musicTracks() override;
    int currentTrack() override;
    std::string currentMusicName() override;
    void playTrack(int index) override;
    MusicFlags musicFlags() override;
    void setMusicFlags(const MusicFlags& flags, float music, float effects) override;
    void writeGameOptions(const GameMenuOptions& options) override;

private:
    // The playlist's keys in the framework's track table, in order.
    std::vector<int> playlist();
    OF& of_;
};
