// Checks the shipped music and tutorial voices: every file the music list names and every
// clip the screens' tutorials play is there, decodes with the game's sound kit to the length
// its generator made, and is heard (its level measured over the decoded samples); the list
// gives music for every year of the game, and every clip speaks its page's text as it stands.
#include <gtest/gtest.h>
#include <rapidxml.hpp>
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "sound/SoundManager.h"
#include "tutorial/TutorialVoices.h"

namespace {

const std::string kContent = VT_CONTENT_DIR;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The root-mean-square level of every `window` seconds of a file's decoded samples (0..1).
struct Level {
    long samples = 0;
    std::vector<double> windows;
};

struct Memory {
    const std::string* data;
    std::size_t at = 0;
};

Level measure(const std::string& bytes, double window) {
    Memory m{&bytes};
    ov_callbacks callbacks{
        [](void* out, std::size_t size, std::size_t count, void* src) -> std::size_t {
            auto* f = static_cast<Memory*>(src);
            std::size_t n = std::min(size * count, f->data->size() - f->at);
            std::memcpy(out, f->data->data() + f->at, n);
            f->at += n;
            return size ? n / size : 0;
        },
        nullptr, nullptr, nullptr};
    OggVorbis_File vf;
    Level level;
    if (ov_open_callbacks(&m, &vf, nullptr, 0, callbacks) != 0) return level;
    const vorbis_info* info = ov_info(&vf, -1);
    const long perWindow = static_cast<long>(window * info->rate) * info->channels;
    double sum = 0;
    long inWindow = 0;
    char buffer[8192];
    int section = 0;
    for (long got; (got = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &section)) > 0;) {
        for (long i = 0; i + 1 < got; i += 2) {
            const double s = static_cast<short>((buffer[i] & 0xFF) | (buffer[i + 1] << 8)) / 32768.0;
            sum += s * s;
            if (++inWindow == perWindow) {
                level.windows.push_back(std::sqrt(sum / inWindow));
                sum = 0, inWindow = 0;
            }
        }
        level.samples += got / 2 / info->channels;
    }
    if (inWindow > 0) level.windows.push_back(std::sqrt(sum / inWindow));
    ov_clear(&vf);
    return level;
}

// A kit over a content folder, as the game's resources read it.
struct Kit {
    explicit Kit(const std::string& folder)
        : kit([folder](const std::string& file, std::string& bytes) {
                  if (!std::filesystem::exists(folder + file)) return false;
                  bytes = readFile(folder + file);
                  return true;
              },
              [this](const std::string& line) { log.push_back(line); }) {}
    std::vector<std::string> log;
    sound::SoundManager kit;
};

// Manifest lines "file<TAB>name-or-samples<TAB>..." split at tabs.
std::vector<std::vector<std::string>> manifest(const std::string& path) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(readFile(path));
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> cells;
        std::size_t from = 0;
        for (std::size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1)
            cells.push_back(line.substr(from, tab - from));
        cells.push_back(line.substr(from));
        rows.push_back(cells);
    }
    return rows;
}

bool python() { return std::system("python3 --version > /dev/null 2>&1") == 0; }

}  // namespace

// Every entry of the music list: its file is the generator's (the manifest's piece, in full
// length), a playlist track lasts at least a minute and a half, each named loop is there
// once, every stretch of five seconds but the fading end is heard, and every year of the game
// has music of its own era to play.
TEST(ShippedMusic, EveryListedTrackIsTheGeneratorsAndIsHeard) {
    if (python()) {
        const std::string command = "python3 -B \"" + kContent + "/../tools/gen_music.py\" --check";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
    }
    std::map<std::string, long> samples;  // file -> samples
    for (const auto& row : manifest(kContent + "/media/Music/Music.manifest"))
        if (row.size() == 4) samples[row[0]] = std::atol(row[2].c_str());

    std::string text = readFile(kContent + "/media/Scripts/Music.xml");
    std::vector<char> xml(text.begin(), text.end());
    xml.push_back('\0');
    rapidxml::xml_document<> doc;
    doc.parse<0>(xml.data());
    const auto* root = doc.first_node("MusicFiles");
    ASSERT_NE(root, nullptr);
    Kit kit(kContent + "/media/Music/");
    std::map<int, int> uses;
    std::vector<std::pair<int, int>> years;
    for (const auto* m = root->first_node("Music"); m; m = m->next_sibling("Music")) {
        const std::string name = m->first_attribute("Name")->value(), file = m->value();
        SCOPED_TRACE(name);
        const int use = std::atoi(m->first_attribute("Use")->value());
        ++uses[use];
        if (use == 0)
            years.emplace_back(std::atoi(m->first_attribute("StartYear")->value()),
                               std::atoi(m->first_attribute("EndYear")->value()));
        ASSERT_TRUE(samples.count(file)) << file << " is not the generator's";
        sound::Sound* s = kit.kit.createSound(name, file, use == 1 || use == 2);
        EXPECT_DOUBLE_EQ(s->length(), samples[file] / 22050.0) << file;
        if (use == 0) EXPECT_GE(s->length(), 90.0);
        const Level level = measure(readFile(kContent + "/media/Music/" + file), 5.0);
        EXPECT_EQ(level.samples, samples[file]);
        ASSERT_GE(level.windows.size(), 2u);
        // A piece that does not loop fades in its last window.
        const std::size_t heard = use == 1 || use == 2 ? level.windows.size() : level.windows.size() - 1;
        for (std::size_t w = 0; w < heard; ++w) EXPECT_GT(level.windows[w], 0.03) << "silent after " << w * 5 << " s";
    }
    EXPECT_TRUE(kit.log.empty()) << kit.log.front();
    EXPECT_EQ(uses, (std::map<int, int>{{0, static_cast<int>(years.size())}, {1, 1}, {2, 1}, {3, 1}}));
    for (int year = 1900; year <= 2020; ++year) {
        int fitting = 0;
        for (auto [from, to] : years) fitting += from <= year && year <= to;
        EXPECT_GE(fitting, 3) << year;
    }
}

// Every clip a tutorial plays: the one the screens name (each literal clip name in the screens'
// sources is a listed one), shipped as its English clip, spoken from its page's text as the
// page reads now, decoded to its listed length and heard.
TEST(ShippedVoices, EveryTutorialClipSpeaksItsPage) {
    const std::vector<tutorial::SpokenPage> pages = tutorial::spokenPages(kContent);
    std::set<std::string> clips;
    for (const auto& p : pages) clips.insert(p.page.clip);
    EXPECT_EQ(clips.size(), pages.size()) << "a clip listed twice";

    const std::regex named("\"((MT_)?TA[-_A-Za-z0-9]*\\.ogg)\"");
    int literal = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kContent + "/../game/screens")) {
        const std::string path = entry.path().string();
        if (entry.path().extension() != ".cpp" || path.find("/tests/") != std::string::npos) continue;
        const std::string source = readFile(path);
        for (std::sregex_iterator it(source.begin(), source.end(), named), end; it != end; ++it, ++literal)
            EXPECT_TRUE(clips.count((*it)[1])) << (*it)[1] << " in " << path << " is no listed clip";
    }
    EXPECT_GT(literal, 0);

    std::map<std::string, std::pair<long, std::string>> listed;  // clip -> samples, text
    for (const auto& row : manifest(kContent + "/media/Voices/Voices.manifest"))
        if (row.size() == 3) listed[row[0]] = {std::atol(row[1].c_str()), row[2]};
    Kit kit(kContent + "/media/Voices/");
    for (const tutorial::SpokenPage& p : pages) {
        SCOPED_TRACE(p.page.clip);
        std::string text = p.text;
        for (char& c : text)
            if (c == '\n' || c == '\t') c = ' ';
        ASSERT_FALSE(text.empty()) << "step " << p.page.step << " shows no text on " << p.page.sheet;
        auto it = listed.find(p.page.clip);
        ASSERT_NE(it, listed.end()) << "not spoken (run tools/gen_voices.py)";
        EXPECT_EQ(it->second.second, text) << "the page's text changed (run tools/gen_voices.py)";
        const std::string file = "en_" + p.page.clip;
        sound::Sound* s = kit.kit.createSound(p.page.clip, file, false);
        EXPECT_DOUBLE_EQ(s->length(), it->second.first / 11025.0);
        const Level level = measure(readFile(kContent + "/media/Voices/" + file), 1e9);
        EXPECT_EQ(level.samples, it->second.first);
        ASSERT_EQ(level.windows.size(), 1u);
        EXPECT_GT(level.windows[0], 0.03);
    }
    EXPECT_EQ(listed.size(), pages.size()) << "the manifest lists clips no page plays";
    EXPECT_TRUE(kit.log.empty()) << kit.log.front();
}
