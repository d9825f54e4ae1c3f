#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "WordCatalogue.h"
#include "app/MapList.h"
#include "app/Units.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSource = VT_SOURCE_DIR;

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

WordCatalogue catalogue() {
    WordCatalogue c;
    std::string error;
    EXPECT_TRUE(parseCatalogue(readFile(kSource / "content/localization/words.tsv"), c, error)) << error;
    return c;
}

// The positional placeholder numbers of a pattern ("{0} of {1:.2f}" -> {0, 1}).
std::set<int> placeholders(const std::string& pattern) {
    std::set<int> found;
    static const std::regex field(R"(\{(\d+)(:[^}]*)?\})");
    for (std::sregex_iterator it(pattern.begin(), pattern.end(), field), end; it != end; ++it)
        found.insert(std::stoi((*it)[1]));
    return found;
}

// Counts the top-level arguments after the id in "formatWord(ID, a, f(b, c))".
int argumentsAfterId(const std::string& text, std::size_t open) {
    int depth = 0, commas = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        char c = text[i];
        if (c == '(' || c == '{' || c == '[') ++depth;
        if (c == ')' || c == '}' || c == ']') {
            if (--depth == 0) return commas;
        }
        if (c == ',' && depth == 1) ++commas;
    }
    return -1;
}

struct CallSite {
    int id;
    int arguments;  // -1 for getWord (no values)
    std::string where;
};

// Every getWord/formatWord call with a literal id in the game's sources.
std::vector<CallSite> callSites() {
    std::vector<CallSite> sites;
    static const std::regex call(R"((getWord|formatWord)\(\s*(\d+))");
    for (const auto& entry : fs::recursive_directory_iterator(kSource / "game")) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        if (entry.path().parent_path().filename() == "tests") continue;
        const std::string text = readFile(entry.path());
        for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
            int id = std::stoi((*it)[2]);
            bool format = (*it)[1] == "formatWord";
            std::size_t open = static_cast<std::size_t>(it->position()) + (*it)[1].length();
            sites.push_back({id, format ? argumentsAfterId(text, open) : -1, entry.path().filename().string()});
        }
    }
    return sites;
}

}  // namespace

TEST(WordCatalogue, CommittedLanguageFileIsCurrent) {
    EXPECT_EQ(readFile(kSource / "content/localization/English.xml"), generateLocalization(catalogue()))
        << "run: build/tools/bin/wordgen content/localization/words.tsv content/localization/English.xml";
}

TEST(WordCatalogue, MalformedCatalogueLinesAreRefused) {
    WordCatalogue c;
    std::string error;
    EXPECT_FALSE(parseCatalogue("12 a\n", c, error));
    EXPECT_FALSE(parseCatalogue("12\ta\n12\tb\n", c, error));
    EXPECT_NE(error.find("repeated"), std::string::npos);
    EXPECT_FALSE(parseCatalogue("x1\ta\n", c, error));
    WordCatalogue ok;
    EXPECT_TRUE(parseCatalogue("# note\n7\tline\\nbreak & <b>\n", ok, error));
    EXPECT_EQ(ok.words[7], "line\nbreak & <b>");
    EXPECT_NE(generateLocalization(ok).find("line\nbreak &amp; &lt;b&gt;"), std::string::npos);
}

TEST(WordCatalogue, EveryWordUsedByCodeHasTextAndMatchingPlaceholders) {
    const WordCatalogue c = catalogue();
    auto text = [&](int id) -> std::string {
        if (id == 0) return c.language;  // word 0 is the file's language attribute
        auto it = c.words.find(id);
        return it == c.words.end() ? std::string() : it->second;
    };
    for (const CallSite& site : callSites()) {
        EXPECT_FALSE(text(site.id).empty()) << "word " << site.id << " used in " << site.where;
        if (site.arguments < 0) continue;
        std::set<int> expected;
        for (int i = 0; i < site.arguments; ++i) expected.insert(i);
        EXPECT_EQ(placeholders(text(site.id)), expected) << "word " << site.id << " in " << site.where;
    }
    for (int id : regionWordIds()) EXPECT_FALSE(text(id).empty()) << "region word " << id;
    // Unit templates take one value, whole or real.
    for (int id : unitWordIds()) {
        const std::string pattern = text(id);
        EXPECT_EQ(placeholders(pattern), std::set<int>{0}) << "unit word " << id;
        EXPECT_NO_THROW((void)fmt::format(fmt::runtime(pattern), 12)) << "unit word " << id;
        EXPECT_NO_THROW((void)fmt::format(fmt::runtime(pattern), 12.5)) << "unit word " << id;
    }
}
