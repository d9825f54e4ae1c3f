/*
 * Streams Ogg Vorbis sounds from memory through OpenAL. Playing a sound borrows a source, decodes
 * the first buffers and starts it; a service thread, and update() as well, then refill played
 * buffers until the decoder ends and the source goes back to a pool. The manager's recursive mutex
 * guards the playback state that these paths share. Without a device no source is used, and a
 * sound's progress is worked out from the clock.
 */
#include "sound/SoundManager.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <vorbis/vorbisfile.h>

#include <chrono>
#include <cstring>

namespace sound {

// Memory reader for vorbisfile over the sound's bytes (outside the anonymous namespace, since
// the header's Stream holds one).
struct MemoryFile {
    // Points at bytes owned elsewhere, which must stay in place while the decoder is open.
    const std::string* data = nullptr;
    std::size_t position = 0;
};

namespace {

constexpr int kBufferCount = 4;
// At 44,100 Hz in 16-bit stereo, 176,400 bytes play per second, so one buffer lasts about 0.19 s
// and four about 0.74 s. That is far longer than the service period, which leaves time for
// refills.
constexpr int kBufferBytes = 32 * 1024;
constexpr auto kServicePeriod = std::chrono::milliseconds(20);

using Clock = std::chrono::steady_clock;

std::size_t readMemory(void* out, std::size_t size, std::size_t count, void* source) {
    auto* f = static_cast<MemoryFile*>(source);
    // Reads are cut at the end of the data: with 10 bytes, position 8 and a request for 4 single
    // bytes, 2 are copied and 2 returned. At the end this gives 0, which vorbisfile takes as end
    // of file.
    std::size_t bytes = std::min(size * count, f->data->size() - f->position);
    std::memcpy(out, f->data->data() + f->position, bytes);
    f->position += bytes;
    return size ? bytes / size : 0;
}

int seekMemory(void* source, ogg_int64_t offset, int whence) {
    auto* f = static_cast<MemoryFile*>(source);
    long long base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<long long>(f->position)
                                                                : static_cast<long long>(f->data->size());
    long long target = base + offset;
    // The position just past the last byte is allowed, as vorbisfile seeks to the end to learn the
    // size. A refused seek leaves the position unchanged.
    if (target < 0 || target > static_cast<long long>(f->data->size())) return -1;
    f->position = static_cast<std::size_t>(target);
    return 0;
}

long tellMemory(void* source) { return static_cast<long>(static_cast<MemoryFile*>(source)->position); }

}  // namespace

enum class State { Stopped, Playing, Paused };

// One sound's decoder, source and buffers.
struct Stream {
    std::string data;
    MemoryFile file;
    OggVorbis_File vorbis{};
    bool decodable = false;
    bool loop = false;
    bool relative = true;
    float volume = 1.0f;
    State state = State::Stopped;
    bool ended = false;  // the decoder reached the end of a non-looping sound
    double length = 0;
    ALuint source = 0;
    bool hasSource = false;
    ALuint buffers[kBufferCount] = {};
    ALenum format = AL_FORMAT_STEREO16;
    long rate = 44100;
    // Without a device the sound ends by its length.
    Clock::time_point silentStart;
    double silentPlayed = 0;

    ~Stream() {
        // ov_clear may only run on a decoder that opened successfully.
        if (decodable) ov_clear(&vorbis);
    }
    void open() {
        // The reader points into this same object, so a Stream must not be copied or moved once
        // open; Sound keeps it behind a unique_ptr.
        file.data = &data;
        // No close callback is given, because the bytes belong to the Stream and there is nothing
        // to close.
        ov_callbacks callbacks{readMemory, seekMemory, nullptr, tellMemory};
        decodable = !data.empty() && ov_open_callbacks(&file, &vorbis, nullptr, 0, callbacks) == 0;
        if (!decodable) return;
        vorbis_info* info = ov_info(&vorbis, -1);
        format = info->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
        rate = info->rate;
        double total = ov_time_total(&vorbis, -1);
        // ov_time_total returns a negative code on failure, which becomes length 0.
        length = total > 0 ? total : 0;
    }
    void rewind() {
        ended = false;
        if (decodable) ov_raw_seek(&vorbis, 0);
    }
    // Decodes up to one buffer of samples; 0 at the end.
    long decode(char* out) {
        if (!decodable) return 0;
        long filled = 0;
        // One ov_read call returns far less than a buffer, so reads are gathered until it is full.
        // A looping sound starts again in the middle of a buffer, which avoids a gap at the seam.
        // A decoding error ends the gathering, and what was filled so far is still returned.
        while (filled < kBufferBytes) {
            int section = 0;
            // The last arguments ask for little-endian, 2-byte, signed samples, matching the
            // 16-bit OpenAL formats chosen in open().
            long got = ov_read(&vorbis, out + filled, kBufferBytes - filled, 0, 2, 1, &section);
            if (got <= 0) {
                if (got == 0 && loop) {
                    ov_raw_seek(&vorbis, 0);
                    continue;
                }
                break;
            }
            filled += got;
        }
        return filled;
    }
};

Sound::Sound(SoundManager& owner, std::string name, std::string data, bool loop)
    : owner_(owner), name_(std::move(name)), stream_(std::make_unique<Stream>()) {
    stream_->data = std::move(data);
    stream_->loop = loop;
    // The bytes and the loop flag must be in place first, since open() reads the data at once.
    stream_->open();
}

// Stopping returns the source to the owner's pool, so the manager must still be alive here.
Sound::~Sound() { stop(); }

void Sound::play() {
    std::lock_guard<std::recursive_mutex> lock(owner_.mutex_);
    Stream& s = *stream_;
    if (s.state == State::Playing) return;
    // Only a stopped sound starts from the beginning; a paused one goes on where it was.
    if (s.state == State::Stopped) s.rewind();
    if (!owner_.device_) {
        if (s.state == State::Stopped) s.silentPlayed = 0;
        s.silentStart = Clock::now();
        s.state = State::Playing;
        return;
    }
    if (s.state == State::Paused && s.hasSource) {
        // The paused source still holds its queued buffers, so nothing needs decoding.
        alSourcePlay(s.source);
        s.state = State::Playing;
        return;
    }
    if (!s.decodable || !owner_.acquireSource(s)) {
        s.state = State::Playing;  // nothing to hear; it ends at the next service pass
        s.ended = true;
        return;
    }
    char chunk[kBufferBytes];
    int queued = 0;
    for (ALuint buffer : s.buffers) {
        long bytes = s.decode(chunk);
        if (bytes <= 0) break;
        alBufferData(buffer, s.format, chunk, static_cast<ALsizei>(bytes), static_cast<ALsizei>(s.rate));
        alSourceQueueBuffers(s.source, 1, &buffer);
        ++queued;
    }
    // Fewer than four filled buffers means the decoder is already at its end, as with a short
    // sound. If exactly four were filled, the service pass finds the end later.
    if (queued < kBufferCount) s.ended = true;
    // Sources are reused, so this one may still carry another sound's gain; the stored settings
    // are applied on each start.
    alSourcef(s.source, AL_GAIN, s.volume);
    alSourcei(s.source, AL_SOURCE_RELATIVE, s.relative ? AL_TRUE : AL_FALSE);
    alSourcePlay(s.source);
    s.state = State::Playing;
}

void Sound::pause() {
    std::lock_guard<std::recursive_mutex> lock(owner_.mutex_);
    Stream& s = *stream_;
    if (s.state != State::Playing) return;
    if (s.hasSource) alSourcePause(s.source);
    // Time played is banked at each pause: 2 s before it and 1.5 s after resuming make 3.5 s, so a
    // 4 s sound still counts as playing.
    if (!owner_.device_) s.silentPlayed += std::chrono::duration<double>(Clock::now() - s.silentStart).count();
    s.state = State::Paused;
}

void Sound::stop() {
    std::lock_guard<std::recursive_mutex> lock(owner_.mutex_);
    owner_.releaseSource(*stream_);
    stream_->state = State::Stopped;
}

bool Sound::isPlaying() const {
    std::lock_guard<std::recursive_mutex> lock(owner_.mutex_);
    const Stream& s = *stream_;
    if (s.state != State::Playing) return false;
    // A looping sound has no end to compute and counts as playing until it is paused or stopped.
    if (!owner_.device_ && !s.loop) {
        double played = s.silentPlayed + std::chrono::duration<double>(Clock::now() - s.silentStart).count();
        return played < s.length;
    }
    return true;
}

bool Sound::isPaused() const {
    std::lock_guard<std::recursive_mutex> lock(owner_.mutex_);
    return stream_->state == State::Paused;
}

bool Sound::isStopped() const { return !isPlaying() && !isPaused(); }

void Sound::setVolume(float volume) {
    std::lock_guard<std::recursive_mutex> lock(owner_.mutex_);
    stream_->volume = volume;
    // Without a source the value is only stored, and play() applies it when it next starts one.
    if (stream_->hasSource) alSourcef(stream_->source, AL_GAIN, volume);
}

float Sound::volume() const {
    std::lock_guard<std::recursive_mutex> lock(owner_.mutex_);
    return stream_->volume;
}

void Sound::setRelativeToListener(bool relative) {
    std::lock_guard<std::recursive_mutex> lock(owner_.mutex_);
    stream_->relative = relative;
    if (stream_->hasSource) alSourcei(stream_->source, AL_SOURCE_RELATIVE, relative ? AL_TRUE : AL_FALSE);
}

void Sound::setLoop(bool loop) {
    std::lock_guard<std::recursive_mutex> lock(owner_.mutex_);
    stream_->loop = loop;
}

// No lock is needed: length is written only by open(), which runs in the constructor.
double Sound::length() const { return stream_->length; }

SoundManager::SoundManager(FileReader reader, Logger log) : reader_(std::move(reader)), log_(std::move(log)) {}

SoundManager::~SoundManager() {
    {
        // The flag is set under the lock, but the lock is released before join(), because the
        // service thread needs the mutex to see the flag and holding it would deadlock.
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        running_ = false;
    }
    if (service_.joinable()) service_.join();
    // Destroying the sounds puts their sources into freeSources_, so this must come before the
    // sources are deleted, and both before the context goes.
    sounds_.clear();
    if (!freeSources_.empty()) alDeleteSources(static_cast<ALsizei>(freeSources_.size()), freeSources_.data());
    if (context_) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(static_cast<ALCcontext*>(context_));
    }
    if (device_) alcCloseDevice(static_cast<ALCdevice*>(device_));
}

bool SoundManager::init(const std::string& deviceName, int maxSources) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    maxSources_ = maxSources;
    ALCdevice* device = alcOpenDevice(deviceName.c_str());
    // If the named device can't be opened, the system's default is tried.
    if (!device) device = alcOpenDevice(nullptr);
    ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
        if (log_) log_("Sound: no audio device, the game runs silently");
        return false;
    }
    device_ = device;
    context_ = context;
    running_ = true;
    service_ = std::thread([this] { serviceLoop(); });
    return true;
}

Sound* SoundManager::createSound(const std::string& name, const std::string& file, bool loop) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    auto it = sounds_.find(name);
    // The name is the key: a second call with the same name returns the existing sound and ignores
    // file and loop.
    if (it != sounds_.end()) return it->second.get();
    std::string bytes;
    if (!reader_ || !reader_(file, bytes)) {
        if (log_) log_("Sound: file not found, " + name + " stays silent: " + file);
        // The sound is still created from empty data, so callers get a usable pointer rather than
        // null.
        bytes.clear();
    }
    auto sound = std::unique_ptr<Sound>(new Sound(*this, name, std::move(bytes), loop));
    // Empty data is left out, since a missing file has already been logged above.
    if (!sound->stream_->decodable && !sound->stream_->data.empty() && log_)
        log_("Sound: not an Ogg Vorbis file, " + name + " stays silent: " + file);
    Sound* raw = sound.get();
    sounds_[name] = std::move(sound);
    return raw;
}

Sound* SoundManager::getSound(const std::string& name) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    auto it = sounds_.find(name);
    return it == sounds_.end() ? nullptr : it->second.get();
}

bool SoundManager::hasSound(const std::string& name) { return getSound(name) != nullptr; }

void SoundManager::destroySound(const std::string& name) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    // This destroys the Sound, so pointers handed out for this name are dead afterwards.
    sounds_.erase(name);
}

void SoundManager::stopAllSounds() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    // stop() locks the same mutex again, which works because it is recursive.
    for (auto& [name, sound] : sounds_) sound->stop();
}

void SoundManager::update(float) {
    if (device_) serviceOnce();
}

bool SoundManager::acquireSource(Stream& s) {
    if (s.hasSource) return true;
    ALuint source = 0;
    if (!freeSources_.empty()) {
        source = freeSources_.back();
        freeSources_.pop_back();
    } else {
        int inUse = 0;
        for (auto& [n, sound] : sounds_) inUse += sound->stream_->hasSource ? 1 : 0;
        // Free sources are used up before a new one is made, so the sources in existence never
        // exceed maxSources_. With a limit of 2 and two sounds holding sources, a third gets none
        // and play() treats it as silent.
        if (inUse >= maxSources_) return false;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) return false;
    }
    alGenBuffers(kBufferCount, s.buffers);
    s.source = source;
    s.hasSource = true;
    return true;
}

void SoundManager::releaseSource(Stream& s) {
    if (!s.hasSource) return;
    // The order matters: OpenAL detaches the queue only from a source that isn't playing, and
    // refuses to delete buffers still attached to one.
    alSourceStop(s.source);
    alSourcei(s.source, AL_BUFFER, 0);
    alDeleteBuffers(kBufferCount, s.buffers);
    freeSources_.push_back(s.source);
    s.hasSource = false;
}

void SoundManager::serviceOnce() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    char chunk[kBufferBytes];
    for (auto& [name, sound] : sounds_) {
        Stream& s = *sound->stream_;
        if (s.state != State::Playing) continue;
        if (!s.hasSource) {
            if (s.ended) s.state = State::Stopped;
            continue;
        }
        ALint processed = 0;
        alGetSourcei(s.source, AL_BUFFERS_PROCESSED, &processed);
        while (processed-- > 0 && !s.ended) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(s.source, 1, &buffer);
            long bytes = s.decode(chunk);
            if (bytes <= 0) {
                // The unqueued buffer isn't queued again, but its name stays in s.buffers, so
                // releaseSource() still deletes it. Buffers already queued play on to their end.
                s.ended = true;
                break;
            }
            alBufferData(buffer, s.format, chunk, static_cast<ALsizei>(bytes), static_cast<ALsizei>(s.rate));
            alSourceQueueBuffers(s.source, 1, &buffer);
        }
        ALint state = 0;
        alGetSourcei(s.source, AL_SOURCE_STATE, &state);
        // A source stops when its queue runs out. After the decoder's end that means the sound is
        // finished; before it, the refill came late and playback is restarted.
        if (state != AL_PLAYING) {
            if (s.ended) {
                releaseSource(s);
                s.state = State::Stopped;
            } else {
                alSourcePlay(s.source);  // ran dry before the refill
            }
        }
    }
}

void SoundManager::serviceLoop() {
    for (;;) {
        {
            // The lock covers only the check and is dropped before the sleep, so calls from other
            // threads can get in between passes.
            std::lock_guard<std::recursive_mutex> lock(mutex_);
            if (!running_) return;
        }
        serviceOnce();
        std::this_thread::sleep_for(kServicePeriod);
    }
}

}  // namespace sound
