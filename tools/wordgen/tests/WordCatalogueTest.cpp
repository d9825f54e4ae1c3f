/*
 * Holds the committed catalogue against the language file generated from it and against the words
 * that game code and content scripts use. The files are read from the source tree when the tests
 * run; the scanners supply the ids and catalogue() the texts. Ids that the scan cannot work out
 * are listed by hand in kComputedIds and checked as whole ranges.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "WordCatalogue.h"
#include "WordUseScan.h"
#include "core/MapList.h"
#include "core/Units.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSource = VT_SOURCE_DIR;

// A missing file reads as an empty string, without an error of its own.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

WordCatalogue catalogue() {
    WordCatalogue c;
    std::string error;
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value;
    // after a failure the test goes on with the words read so far.
    EXPECT_TRUE(parseCatalogue(readFile(kSource / "content/localization/words.tsv"), c, error)) << error;
    return c;
}

// The positional placeholder numbers of a pattern ("{0} of {1:.2f}" -> {0, 1}).
std::set<int> placeholders(const std::string& pattern) {
    std::set<int> found;
    // Only numbered fields match, so a bare "{}" is not counted, and a number used twice appears
    // once in the set.
    static const std::regex field(R"(\{(\d+)(:[^}]*)?\})");
    for (std::sregex_iterator it(pattern.begin(), pattern.end(), field), end; it != end; ++it)
        found.insert(std::stoi((*it)[1]));
    return found;
}

// Ids the code reaches by arithmetic the scan does not follow.
struct ComputedIds {
    int first, last;
    const char* where;
};
// Both ends are included: kind 5 gives headline 188 + 2 * 3 = 194 with its body at 195, and the
// highest draw gives 2523 + 10 = 2533.
const ComputedIds kComputedIds[] = {
    {188, 195, "Strikes.cpp: wage-cut headline 188 + 2 * (kind - 2) and its body, kinds 2..5"},
    {2523, 2533, "DefectMemos.cpp: the defect found, 2523 + a draw of 0..10"},
};

}  // namespace

TEST(WordCatalogue, CommittedLanguageFileIsCurrent) {
    EXPECT_EQ(readFile(kSource / "content/localization/English.xml"), generateLocalization(catalogue()))
        << "run: build/tools/bin/wordgen content/localization/words.tsv content/localization/English.xml";
}

TEST(WordCatalogue, MalformedCatalogueLinesAreRefused) {
    WordCatalogue c;
    std::string error;
    // A space stands where the tab should be.
    EXPECT_FALSE(parseCatalogue("12 a\n", c, error));
    EXPECT_FALSE(parseCatalogue("12\ta\n12\tb\n", c, error));
    EXPECT_NE(error.find("repeated"), std::string::npos);
    EXPECT_FALSE(parseCatalogue("x1\ta\n", c, error));
    // A fresh catalogue, since c still holds word 12 from the refused text above.
    WordCatalogue ok;
    EXPECT_TRUE(parseCatalogue("# note\n7\tline\\nbreak & <b>\n", ok, error));
    EXPECT_EQ(ok.words[7], "line\nbreak & <b>");
    // The line break goes into the XML as it is, while &, < and > are escaped.
    EXPECT_NE(generateLocalization(ok).find("line\nbreak &amp; &lt;b&gt;"), std::string::npos);
}

TEST(WordCatalogue, EveryWordUsedByCodeHasTextAndMatchingPlaceholders) {
    const WordCatalogue c = catalogue();
    auto text = [&](int id) -> std::string {
        if (id == 0) return c.language;  // word 0 is the file's language attribute
        auto it = c.words.find(id);
        // An unknown id gives an empty text, so missing and blank words fail the same check.
        return it == c.words.end() ? std::string() : it->second;
    };
    for (const WordUse& use : scanSourceFolder(kSource / "game")) {
        EXPECT_FALSE(text(use.id).empty()) << "word " << use.id << " used in " << use.where;
        // A negative count means the scan found no number of values for this use, so only the text
        // is checked.
        if (use.values < 0) continue;
        // The sets must be equal: two values need exactly {0, 1}, so a pattern lacking {1} fails,
        // and so does one that asks for {2}.
        std::set<int> expected;
        for (int i = 0; i < use.values; ++i) expected.insert(i);
        EXPECT_EQ(placeholders(text(use.id)), expected) << "word " << use.id << " in " << use.where;
    }
    for (const ComputedIds& range : kComputedIds)
        for (int id = range.first; id <= range.last; ++id) EXPECT_FALSE(text(id).empty()) << "word " << id << ", " << range.where;
    for (int id : regionWordIds()) EXPECT_FALSE(text(id).empty()) << "region word " << id;
    // Unit templates take one value, whole or real; the fuel economy and sprint time templates
    // only ever get a real, which they may round.
    const std::set<int> realOnly = {12508, 12509, 12511, 12532, 12533};
    for (int id : unitWordIds()) {
        const std::string pattern = text(id);
        EXPECT_EQ(placeholders(pattern), std::set<int>{0}) << "unit word " << id;
        // fmt refuses a precision for whole numbers: "{0:.1f}" takes 12.5 but throws on 12, so the
        // real-only templates skip this call.
        if (!realOnly.count(id)) {
            EXPECT_NO_THROW((void)fmt::format(fmt::runtime(pattern), 12)) << "unit word " << id;
        }
        EXPECT_NO_THROW((void)fmt::format(fmt::runtime(pattern), 12.5)) << "unit word " << id;
    }
}

TEST(WordCatalogue, EveryWordNamedByContentScriptsHasText) {
    const WordCatalogue c = catalogue();
    const auto uses = scanContentWordIds(kSource / "content/media/Scripts");
    // Without this check a scan that finds nothing would let the loop below pass unnoticed.
    EXPECT_FALSE(uses.empty()) << "the add-on names of Components.xml are word ids";
    for (const WordUse& use : uses) EXPECT_TRUE(c.words.count(use.id)) << "word " << use.id << " named by " << use.where;
}
