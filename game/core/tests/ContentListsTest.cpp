/*
 * Runs the content loaders and the saved-car reader, mostly on files written to a temporary
 * folder. Fixture joins a General, a Mod and a media folder in one ContentContext; a test writes
 * its files, sets any mod overrides, calls a loader, then checks the lists, the log or the
 * exception. Files and overrides must be in place before the call, because the loader works from
 * what it finds at that moment.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "TempFolder.h"
#include "core/ContentLists.h"
#include "core/RandomGenerator.h"

namespace {

std::string body(const std::string& tail) {
    std::string text = "REV 1\r\n";
    for (int i = 0; i < 16; ++i) text += "h" + std::to_string(i) + "\r\n";
    return text + tail;
}

// context is built from source and mod, so it is declared after them. Changes a test makes to
// f.mod later still reach the loaders through context, and the loaders' own changes show in f.mod.
// The word function returns "word" plus the id, which makes localised text easy to tell from raw
// text.
struct Fixture {
    TempFolder folder{"content"};
    FolderResourceSource source;
    ModInfo mod;
    ContentContext context{source, mod, false, "English", [](int id) { return "word" + std::to_string(id); },
                           ""};
    ContentLists lists;
    Fixture() {
        source.addFolder("General", folder.path() + "General");
        source.addFolder("Mod", folder.path() + "Mods/Classic");
        context.mediaFolder = folder.path() + "media";
    }
};

}  // namespace

TEST(ContentLists, ModPredesignsComeFirstAndInvalidBodiesAreLeftOut) {
    Fixture f;
    f.folder.write("General/PreDesignedCars.xml",
                   "<Predesigns><prebuilt author=\"a\" designName=\"Base\" baseMesh=\"m\" startYear=\"1910\" "
                   "deathYear=\"1930\">base.car</prebuilt><prebuilt author=\"a\" designName=\"Bad\" baseMesh=\"m\" "
                   "startYear=\"1\" deathYear=\"2\">bad.car</prebuilt><prebuilt author=\"a\" designName=\"Out\" "
                   "baseMesh=\"m\" startYear=\"1\" deathYear=\"2\">../outside.car</prebuilt></Predesigns>");
    // The mod's list lies in its own folder, although it is asked for in "General".
    f.folder.write("Mods/Classic/ModCars.xml", "<Predesigns><prebuilt author=\"b\" designName=\"Mod\" baseMesh=\"m\" "
                                          "startYear=\"1\" deathYear=\"2\">mod.car</prebuilt></Predesigns>");
    f.folder.write("media/PredesignedCars/base.car", body("AERO\r\nwing\r\n"));
    // Has neither the "REV 1" line nor the sixteen lines that body() supplies.
    f.folder.write("media/PredesignedCars/bad.car", "REV 2\n");
    // A body file named outside the predesigns' folder is never read, even a valid one.
    f.folder.write("media/outside.car", body(""));
    f.folder.write("media/Mods/Classic/PredesignedCars/mod.car", body(""));
    f.mod.modName = "Classic";
    f.mod.overrides[kOverridePremades] = true;
    f.mod.fileNames[kOverridePremades] = "ModCars.xml";
    loadPredesignedCars(f.context, "PreDesignedCars.xml", f.lists);
    // Four prebuilts are listed and two remain: "Bad" falls to its body and "Out" to its path.
    // "Mod" stands at index 0 although the shipped list has its own entries.
    ASSERT_EQ(f.lists.predesignedCars.size(), 2u);
    EXPECT_EQ(f.lists.predesignedCars[0].designName, "Mod");
    EXPECT_TRUE(f.lists.predesignedCars[0].fromMod);
    EXPECT_NE(f.lists.predesignedCars[0].bodyFilePath.find("Mods/Classic/PredesignedCars/mod.car"), std::string::npos);
    const PredesignedCar& base = f.lists.predesignedCars[1];
    EXPECT_EQ(base.startYear, 1910);
    EXPECT_EQ(base.deathYear, 1930);
    EXPECT_EQ(base.bodyLines.front(), "");  // a new record starts with one empty line
    EXPECT_EQ(base.bodyLines.back(), "wing");
    // The load itself clears the flag that was set above, so a later load needs it set again.
    EXPECT_FALSE(f.mod.overrides[kOverridePremades]);
}

// A prebuilt without its years keeps a new record's 1900 and 2020.
TEST(ContentLists, APredesignWithoutYearsKeepsANewRecordsYears) {
    Fixture f;
    f.folder.write("General/PreDesignedCars.xml", "<Predesigns><prebuilt author=\"a\" designName=\"Plain\" "
                                                  "baseMesh=\"m\">plain.car</prebuilt></Predesigns>");
    f.folder.write("media/PredesignedCars/plain.car", body(""));
    loadPredesignedCars(f.context, "PreDesignedCars.xml", f.lists);
    ASSERT_EQ(f.lists.predesignedCars.size(), 1u);
    EXPECT_EQ(f.lists.predesignedCars[0].startYear, 1900);
    EXPECT_EQ(f.lists.predesignedCars[0].deathYear, 2020);
}

TEST(ContentLists, NameListStripsLineEndsAndKeepsEmptyLines) {
    Fixture f;
    f.folder.write("media/Scripts/NounList.txt", "Alpha\r\n\r\nGamma\r\n");
    loadNameList(f.context, f.lists);
    // The empty middle line stays as an entry, while the line end after "Gamma" does not add a
    // fourth.
    EXPECT_EQ(f.lists.names, (std::vector<std::string>{"Alpha", "", "Gamma"}));
}

TEST(ContentLists, ArticlesLocaliseOnlyTheExactFlagAndFallBackToEnglish) {
    Fixture f;
    f.context.language = "Deutsch";
    f.folder.write("General/NewspaperArticles_English.xml",
                   "<articles><news StartYear=\"1900\" EndYear=\"1910\" localization=\"1\">2500</news>"
                   "<news StartYear=\"1900\" EndYear=\"1910\" localization=\"01\">2500</news></articles>");
    // Made before the load, so that it is there when the missing Deutsch file is logged.
    LogCapture log;
    loadNewsArticles(f.context, f.lists);
    EXPECT_TRUE(log.contains("Exception Occured File Does Not Found NewspaperArticles_Deutsch.xml"));
    ASSERT_EQ(f.lists.newsArticles.size(), 2u);
    // The flag counts as text, not as a number: "1" sends 2500 through the word function, while
    // "01" leaves it as it stands.
    EXPECT_EQ(f.lists.newsArticles[0].text, "word2500");
    EXPECT_EQ(f.lists.newsArticles[1].text, "2500");
}

TEST(ContentLists, RandomArticleMatchesTheYearOrGivesUp) {
    ContentLists lists;
    lists.newsArticles = {{1900, 1910, "early"}, {1950, 1960, "late"}};
    RandomGenerator random;
    // A fixed seed makes the draws the same in every run.
    random.seed(5);
    EXPECT_EQ(getRandomNewsArticle(lists, 1955, random), "late");
    EXPECT_EQ(getRandomNewsArticle(lists, 2000, random), "");
    // Both ends of an article's years count; the year just beyond either does not.
    for (auto [year, text] : {std::pair<int, const char*>{1950, "late"}, {1949, ""}, {1910, "early"}, {1911, ""}})
        EXPECT_EQ(getRandomNewsArticle(lists, year, random), text) << year;
    // With no articles at all there is nothing to draw from, and the result is again the empty
    // text.
    EXPECT_EQ(getRandomNewsArticle(ContentLists{}, 1955, random), "");
}

TEST(ContentLists, LogosKeepTheFirstOfAName) {
    Fixture f;
    f.folder.write("General/PlayerLogos.xml",
                   "<LogoFiles><Logo Name=\"Star\">star.png</Logo><Logo Name=\"Star\">other.png</Logo></LogoFiles>");
    loadPlayerLogos(f.context, f.lists);
    // The size is checked first because operator[] below would itself add an entry for a name that
    // is not there.
    EXPECT_EQ(f.lists.playerLogos.size(), 1u);
    EXPECT_EQ(f.lists.playerLogos["Star"], "star.png");
}

TEST(ContentLists, AModsLogoListIsReadFromTheModsFolder) {
    Fixture f;
    f.folder.write("General/PlayerLogos.xml", "<LogoFiles><Logo Name=\"Base\">base.png</Logo></LogoFiles>");
    f.folder.write("Mods/Classic/ModLogos.xml", "<LogoFiles><Logo Name=\"Crest\">crest.png</Logo></LogoFiles>");
    f.mod.overrides[kOverridePlayerLogos] = true;
    f.mod.fileNames[kOverridePlayerLogos] = "ModLogos.xml";
    loadPlayerLogos(f.context, f.lists);
    // Comparing the whole map proves replacement, not merging: "Base" from the shipped list must
    // be absent. Predesigns differ, as there the mod's entries are placed before the shipped ones.
    EXPECT_EQ(f.lists.playerLogos, (std::map<std::string, std::string>{{"Crest", "crest.png"}}));
}

TEST(ContentLists, LogoFilesThatFailSayWhich) {
    Fixture f;
    LogCapture log;
    // Well-formed XML with the wrong root, Logos for LogoFiles: the load logs it and returns
    // without an exception.
    f.folder.write("General/PlayerLogos.xml", "<Logos><Logo Name=\"Star\">star.png</Logo></Logos>");
    loadPlayerLogos(f.context, f.lists);
    EXPECT_TRUE(f.lists.playerLogos.empty());
    EXPECT_TRUE(log.contains("PlayerLogos.xml is refused: it has no LogoFiles element"));
    f.folder.write("General/PlayerLogos.xml", "<LogoFiles><Logo>nameless.png</Logo><Logo Name=\"A\">a.png</Logo></LogoFiles>");
    loadPlayerLogos(f.context, f.lists);
    // The refused first file left the map empty, so this one entry is "A" from the second load.
    EXPECT_EQ(f.lists.playerLogos.size(), 1u);
    EXPECT_TRUE(log.contains("PlayerLogos.xml: a logo without its name or file is left out"));
}

// A shipped list that cannot be opened (after the English fallback, for the tips and the
// articles) ends the start-up with the file's name; a mod's replacement list that is missing
// is only left out with a log line.
TEST(ContentLists, MissingShippedListsEndTheStartUpAndAModsAreLeftOut) {
    // Each row needs the same function type, so loadPredesignedCars, which also takes a file name,
    // is wrapped in a lambda without captures. The tips and articles rows name the English file
    // because that is the last one tried.
    const struct {
        const char* what;
        void (*load)(ContentContext&, ContentLists&);
        const char* file;  // named in the error
    } shipped[] = {
        {"predesigns", [](ContentContext& c, ContentLists& l) { loadPredesignedCars(c, "PreDesignedCars.xml", l); },
         "PreDesignedCars.xml"},
        {"logos", loadPlayerLogos, "PlayerLogos.xml"},
        {"tips", loadTips, "dyk_English.xml"},
        {"articles", loadNewsArticles, "NewspaperArticles_English.xml"},
    };
    for (const auto& c : shipped) {
        SCOPED_TRACE(c.what);
        // A fresh fixture for each row, with no files written, so nothing from another row can
        // satisfy the load.
        Fixture f;
        f.context.language = "Deutsch";
        try {
            c.load(f.context, f.lists);
            // Reached only if nothing was thrown; the failure is recorded and the remaining rows
            // still run.
            ADD_FAILURE() << "a missing shipped list was passed over";
        } catch (const std::runtime_error& e) {
            // rfind from 0 yields 0 only when the message begins with this text; what follows the
            // colon is left open.
            EXPECT_EQ(std::string(e.what()).rfind(std::string("Could not read ") + c.file + ": ", 0), 0u) << e.what();
        }
    }
    Fixture f;
    // The shipped predesigns are read besides the mod's, so their list must exist, though it may
    // be empty. No PlayerLogos.xml is written: with the override set, its absence does not end the
    // load.
    f.folder.write("General/PreDesignedCars.xml", "<Predesigns></Predesigns>");
    f.mod.modName = "Classic";
    f.mod.overrides[kOverridePremades] = f.mod.overrides[kOverridePlayerLogos] = true;
    f.mod.fileNames[kOverridePremades] = "GoneCars.xml";
    f.mod.fileNames[kOverridePlayerLogos] = "GoneLogos.xml";
    LogCapture log;
    loadPredesignedCars(f.context, "PreDesignedCars.xml", f.lists);
    loadPlayerLogos(f.context, f.lists);
    EXPECT_TRUE(f.lists.predesignedCars.empty());
    EXPECT_TRUE(f.lists.playerLogos.empty());
    EXPECT_TRUE(log.contains("Could not read the mod's GoneCars.xml, left out: "));
    EXPECT_TRUE(log.contains("Could not read the mod's GoneLogos.xml, left out: "));
}

TEST(SavedCarFile, RecordsAreReadWithTheirLines) {
    TempFolder folder("car");
    std::string path = folder.write("a.car", body("NEWDECAL\nname\nDECAL\n1\n2\n3\n4\n5\n6\n7\n8\nplain\n"));
    std::vector<std::string> lines;
    EXPECT_EQ(readSavedCarFile(path, lines), 1);
    // Sums to 29, the line count of the whole file: the REV line, sixteen h lines, NEWDECAL, then
    // name and DECAL, the eight numbers and "plain". Marker lines are thus kept along with their
    // data.
    EXPECT_EQ(lines.size(), 1u + 16 + 1 + 2 + 8 + 1);
    EXPECT_EQ(lines.back(), "plain");

    // Starts with one entry to show that a failed read, whether from a wrong first line or a
    // missing file, adds nothing to the caller's lines and returns -1.
    std::vector<std::string> untouched{"x"};
    EXPECT_EQ(readSavedCarFile(folder.write("b.car", "REV 2\n"), untouched), -1);
    EXPECT_EQ(readSavedCarFile(folder.path() + "missing.car", untouched), -1);
    EXPECT_EQ(untouched.size(), 1u);
}

TEST(SavedCarFile, StripLineEndingsCases) {
    // A "\r\n" pair goes even in the middle of the text, so "a\r\nb\r\n" becomes "ab". A lone "\r"
    // goes at the end but stays between other characters, as in "a\rb\n".
    const std::pair<std::string, std::string> cases[] = {
        {"abc\r\n", "abc"}, {"a\rb\n", "a\rb"}, {"a\r\nb\r\n", "ab"}, {"abc", "abc"}, {"ab\r", "ab"}};
    for (auto [in, out] : cases) {
        std::string t = in;
        stripLineEndings(t);
        EXPECT_EQ(t, out);
    }
}
