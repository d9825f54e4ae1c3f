// Volumes, the named effect sounds, the music playlist and the tutorial voice.
#include <OgreResourceGroupManager.h>

#include "app/EngineResourceSource.h"
#include "base/Log.h"
#include "app/OF.h"
#include "sound/SoundManager.h"

namespace {

const char* const kLoopNames[] = {"LoungeLoop", "Intro", "GameOver"};

}  // namespace

void OF::getvolume() {
    bool missing = false;
    // A first run has no Volume.xml: keep the defaults and write them. A file that is there
    // but cannot be read is left as it is.
    if (!readVolume(resources(), volume, &missing) && missing) writeVolume(userFolder + "Settings/Volume.xml", volume);
}

void OF::loadsounds() {
    soundManager_ = std::make_unique<sound::SoundManager>(
        [this](const std::string& file, std::string& bytes) {
            std::string error;
            return resources().read(file, "", bytes, error) || resources().read(file, "General", bytes, error);
        },
        [](const std::string& line) { logMessage(line); });
    soundManager_->init("OpenAL Soft", 512);

    const bool modMusic = settings.modActive && mod.uses(kOverrideMusic);
    const std::string musicFile = modMusic ? mod.fileNames[kOverrideMusic] : "Music.xml";
    std::map<std::string, MusicTrack> loops;
    readMusicList(resources(), musicFile, musicTracks, loops, modMusic);
    for (const auto& [position, track] : musicTracks) sounds_[track.name] = soundManager_->createSound(track.name, track.file, false);
    for (const char* name : kLoopNames) {
        auto it = loops.find(name);
        if (it != loops.end())
            sounds_[name] = soundManager_->createSound(name, it->second.file, std::string(name) != "GameOver");
    }
    for (const SoundEffect& e : soundEffects()) {
        sound::Sound* s = soundManager_->createSound(e.name, e.file, false);
        s->setVolume(volume.effects * e.share);
        s->setRelativeToListener(true);
        sounds_[e.name] = s;
    }
    currentMusic = sound("Intro");
    if (currentMusic) {
        currentMusic->setVolume(volume.music);
        currentMusic->setRelativeToListener(true);
    }
}

sound::Sound* OF::sound(const std::string& name) {
    auto it = sounds_.find(name);
    return it == sounds_.end() ? nullptr : it->second;
}

void OF::saveVolume(float music, float effects) {
    volume.music = music;
    volume.effects = effects;
    writeVolume(userFolder + "Settings/Volume.xml", volume);
    if (currentMusic) currentMusic->setVolume(music);
    for (const SoundEffect& e : soundEffects())
        if (sound::Sound* s = sound(e.name)) s->setVolume(effects * e.share);
    if (tutorialVoice) tutorialVoice->setVolume(effects);
}

void OF::playNextMusicTrack(int year) {
    if (!soundManager_) return;
    soundManager_->stopAllSounds();
    soundManager_->update(0);
    int position = chooseNextTrack(musicTracks, currentTrack, year, volume, gameRandom());
    if (position < 0) return;
    currentTrack = position;
    sound::Sound* track = soundManager_->getSound(musicTracks[position].name);
    if (!track) return;
    currentMusic = track;
    track->setVolume(volume.music);
    track->setRelativeToListener(true);
    track->play();
}

void OF::playTutorialVoice(const std::string& file, bool play) {
    if (!soundManager_) return;
    if (tutorialVoice && tutorialVoice->isPlaying()) tutorialVoice->stop();
    if (soundManager_->hasSound("Tutorial")) soundManager_->destroySound("Tutorial");
    tutorialVoice = nullptr;
    std::string clip = getWord(0) + "_" + file;
    if (!resources().exists(clip, "General")) clip = "en_" + file;
    tutorialVoice = soundManager_->createSound("Tutorial", clip, false);
    tutorialVoice->setVolume(volume.effects);
    tutorialVoice->setRelativeToListener(true);
    if (play) {
        if (currentMusic && currentMusic->isPlaying()) currentMusic->pause();
        tutorialVoice->play();
    }
}
