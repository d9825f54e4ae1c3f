/*
 * Checks the sound manager through its public calls, using tones encoded in memory so that no
 * sound files are needed on disk. A test builds a Kit, calls init, puts bytes into the kit's
 * files, creates sounds by file name and then watches their state. The result of init is not
 * checked, because the expected state changes are the same with an audio device and without one.
 * Playback ends on the manager's own thread, so the tests poll for the end instead of expecting it
 * at once.
 */
#include <gtest/gtest.h>

#include <vorbis/vorbisenc.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "sound/SoundManager.h"

namespace {

// Encodes seconds of a mono sine tone as Ogg Vorbis.
std::string oggTone(double seconds) {
    vorbis_info info;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, 1, 22050, 0.1f);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);
    std::string out;
    ogg_page page;
    // Moves finished pages into out. With all set, a partly filled page is forced out too;
    // otherwise pages come only once enough packets have gathered. The page points into the
    // stream's own memory, so its bytes are copied before the next call.
    auto flush = [&](bool all) {
        while (all ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
            out.append(reinterpret_cast<char*>(page.header), page.header_len);
            out.append(reinterpret_cast<char*>(page.body), page.body_len);
        }
    };
    ogg_packet header, commentPacket, code;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &code);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentPacket);
    ogg_stream_packetin(&stream, &code);
    // Vorbis in Ogg needs the audio to begin on a fresh page, so the three header packets are
    // forced out before any sample is encoded.
    flush(true);
    const int samples = static_cast<int>(seconds * 22050);
    float** buffer = vorbis_analysis_buffer(&dsp, samples);
    for (int i = 0; i < samples; ++i) buffer[0][i] = 0.2f * std::sin(i * 0.05f);
    vorbis_analysis_wrote(&dsp, samples);
    // A count of zero marks the end of the input; without it the encoder would keep waiting for
    // more samples and hold back the last blocks.
    vorbis_analysis_wrote(&dsp, 0);
    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
            ogg_stream_packetin(&stream, &packet);
            flush(false);
        }
    }
    flush(true);
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

// The callbacks capture this, so a Kit must stay where it was built. Members are destroyed in
// reverse order, so manager has to remain last: it then goes first, while files and log still
// exist.
struct Kit {
    std::map<std::string, std::string> files;
    std::vector<std::string> log;
    sound::SoundManager manager{[this](const std::string& name, std::string& bytes) {
                                    auto it = files.find(name);
                                    if (it == files.end()) return false;
                                    bytes = it->second;
                                    return true;
                                },
                                [this](const std::string& m) { log.push_back(m); }};
};

// Polls every 10 ms, so 3000 allows 300 looks plus a final one. A paused sound also counts as
// stopped here, since only isPlaying is asked.
bool waitUntilStopped(sound::Sound* s, int milliseconds) {
    for (int i = 0; i < milliseconds / 10; ++i) {
        if (!s->isPlaying()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return !s->isPlaying();
}

}  // namespace

TEST(SoundManager, NamedSoundsAreFoundStoppedAndDestroyed) {
    Kit kit;
    kit.manager.init("OpenAL Soft", 8);
    kit.files["a.ogg"] = oggTone(5.0);
    sound::Sound* a = kit.manager.createSound("A", "a.ogg", false);
    sound::Sound* loop = kit.manager.createSound("Loop", "a.ogg", true);
    EXPECT_EQ(kit.manager.getSound("A"), a);
    // "other.ogg" is not among the kit's files; the taken name alone decides that the existing
    // sound comes back.
    EXPECT_EQ(kit.manager.createSound("A", "other.ogg", false), a);
    EXPECT_NEAR(a->length(), 5.0, 0.1);
    a->setVolume(0.4f);
    EXPECT_FLOAT_EQ(a->volume(), 0.4f);
    a->play();
    loop->play();
    EXPECT_TRUE(a->isPlaying());
    a->pause();
    EXPECT_TRUE(a->isPaused());
    EXPECT_FALSE(a->isPlaying());
    a->play();
    kit.manager.stopAllSounds();
    EXPECT_TRUE(a->isStopped());
    EXPECT_TRUE(loop->isStopped());
    kit.manager.destroySound("A");
    EXPECT_FALSE(kit.manager.hasSound("A"));
}

TEST(SoundManager, SoundEndsAfterItsLengthWithOrWithoutDevice) {
    Kit kit;
    kit.manager.init("OpenAL Soft", 8);
    kit.files["short.ogg"] = oggTone(0.2);
    sound::Sound* s = kit.manager.createSound("Short", "short.ogg", false);
    s->play();
    EXPECT_TRUE(waitUntilStopped(s, 3000));
}

TEST(SoundManager, MissingOrBrokenFileIsSilentAndLoggedOnce) {
    Kit kit;
    kit.manager.init("OpenAL Soft", 8);
    kit.files["junk.ogg"] = "not a sound";
    sound::Sound* missing = kit.manager.createSound("Missing", "nowhere.ogg", false);
    sound::Sound* junk = kit.manager.createSound("Junk", "junk.ogg", false);
    ASSERT_NE(missing, nullptr);
    missing->play();
    junk->play();
    EXPECT_TRUE(waitUntilStopped(missing, 500));
    EXPECT_TRUE(waitUntilStopped(junk, 500));
    int mentions = 0;
    for (const std::string& line : kit.log) mentions += line.find("Missing") != std::string::npos ? 1 : 0;
    EXPECT_EQ(mentions, 1);
}
