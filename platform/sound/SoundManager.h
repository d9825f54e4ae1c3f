#pragma once
// The game's sound kit: named sounds decoded from Ogg Vorbis and streamed to OpenAL
// by one service thread. Without an audio device (servers, CI) or with a missing file
// it runs silently with the same state changes, so the game never depends on sound.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sound {

class SoundManager;
struct Stream;

class Sound {
public:
    ~Sound();
    void play();
    // Pauses; a paused sound resumes where it stopped on play.
    void pause();
    void stop();
    bool isPlaying() const;
    bool isPaused() const;
    bool isStopped() const;
    void setVolume(float volume);
    float volume() const;
    void setRelativeToListener(bool relative);
    void setLoop(bool loop);
    const std::string& name() const { return name_; }
    // Length in seconds, 0 when unknown (missing or undecodable file).
    double length() const;

private:
    friend class SoundManager;
    Sound(SoundManager& owner, std::string name, std::string data, bool loop);

    SoundManager& owner_;
    std::string name_;
    std::unique_ptr<Stream> stream_;
};

class SoundManager {
public:
    // Reads a sound file's bytes by name; false when there is no such file.
    using FileReader = std::function<bool(const std::string& name, std::string& bytes)>;
    using Logger = std::function<void(const std::string&)>;

    SoundManager(FileReader reader, Logger log);
    ~SoundManager();

    // Opens the named device, else the default one; without either the kit stays
    // silent. maxSources limits the sounds playing at once. Returns true with a device.
    bool init(const std::string& deviceName, int maxSources);
    bool hasDevice() const { return device_ != nullptr; }

    // Creates a sound under name from file (a name already used returns that sound).
    Sound* createSound(const std::string& name, const std::string& file, bool loop);
    Sound* getSound(const std::string& name);
    bool hasSound(const std::string& name);
    void destroySound(const std::string& name);
    void stopAllSounds();
    // Lets the kit catch up (the service thread does the streaming on its own).
    void update(float elapsedSeconds);

private:
    friend class Sound;
    void serviceLoop();
    void serviceOnce();
    bool acquireSource(Stream& s);
    void releaseSource(Stream& s);

    FileReader reader_;
    Logger log_;
    void* device_ = nullptr;
    void* context_ = nullptr;
    int maxSources_ = 0;
    std::vector<unsigned> freeSources_;
    std::map<std::string, std::unique_ptr<Sound>> sounds_;
    mutable std::recursive_mutex mutex_;
    std::thread service_;
    bool running_ = false;
};

}  // namespace sound
