/*
 * Checks how a word table is filled from a language's main, review and map news files, how words
 * are looked up and formatted, and how the language list and font names are chosen. The WordTable
 * tests, except the font one, build a Fixture that writes small XML files into a temporary folder
 * but loads none of them. Each test can therefore overwrite or break a file first and then call
 * the load it needs. What should be logged is checked through a LogCapture, created after the
 * loads whose messages do not matter.
 */
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

#include "TempFolder.h"
#include "core/WordTable.h"

namespace {

// The three files clash on purpose: id 5 stands twice in the main file and again in the reviews,
// and id 8 stands in both the reviews and the map news. The tests read from these clashes which
// text was kept.
struct Fixture {
    TempFolder folder{"words"};
    FolderResourceSource source;
    WordTable words;
    Fixture() {
        source.addFolder("General", folder.path());
        // The language attribute is expected back as word 0, so the file's own word 0 is there to
        // prove that it does not replace "en".
        folder.write("English.xml",
                     "<Localization language=\"en\"><font>Sans</font><monofont>Mono</monofont>"
                     "<word id=\"5\">Office</word><word id=\"0\">ignored</word>"
                     "<word id=\"7\">It's {0}</word><word id=\"5\">Second</word></Localization>");
        folder.write("Reviews_English.xml", "<Localization><word id=\"5\">Review</word>"
                                            "<word id=\"8\">Review only</word></Localization>");
        folder.write("Map_News_English.xml", "<Localization><word id=\"8\">News</word>"
                                             "<word id=\"9\">News only</word></Localization>");
    }
    // Main, reviews, map news: the order decides the winner, since a later file only adds ids that
    // are still free.
    void loadAll(const std::string& language) {
        words.loadMain(source, language);
        words.loadReviews(source, language);
        words.loadMapNews(source, language);
    }
};

}  // namespace

TEST(WordTable, FirstLoadedTextWinsAcrossFiles) {
    Fixture f;
    f.loadAll("English");
    EXPECT_EQ(f.words.getWord(0), "en");
    // Neither "Second" from the same file nor "Review" from the reviews file replaces the first
    // text.
    EXPECT_EQ(f.words.getWord(5), "Office");
    EXPECT_EQ(f.words.getWord(8), "Review only");
    EXPECT_EQ(f.words.getWord(9), "News only");
    EXPECT_EQ(f.words.fontName, "Sans");
    EXPECT_EQ(f.words.monoFontName, "Mono");
}

TEST(WordTable, MissingWordIsEmptyAndLoggedExceptTheQuietIds) {
    Fixture f;
    f.loadAll("English");
    LogCapture log;
    EXPECT_EQ(f.words.getWord(4242), "");
    EXPECT_TRUE(log.contains("MISSING WORD!\nid: 4242"));
    // The line about 4242 has to go, or the check for an empty log below would fail whatever the
    // quiet ids do.
    log.lines.clear();
    EXPECT_EQ(f.words.getWord(14080), "");
    EXPECT_EQ(f.words.getWord(14081), "");
    EXPECT_TRUE(log.lines.empty());
}

TEST(WordTable, IdDisplayAndApostropheEscape) {
    Fixture f;
    f.loadAll("English");
    // With the second argument true the apostrophe is doubled, while the placeholder stays as it
    // is.
    EXPECT_EQ(f.words.getWord(7, true), "It''s {0}");
    f.words.showIds = true;
    EXPECT_EQ(f.words.getWord(5), "5 Office");
    // Id 6 is in no file, so the number and the space are followed by an empty word.
    EXPECT_EQ(f.words.getWord(6), "6 ");
}

TEST(WordTable, MissingLanguageFallsBackToEnglish) {
    Fixture f;
    LogCapture log;
    f.words.loadMain(f.source, "Klingon");
    EXPECT_EQ(f.words.getWord(5), "Office");
    EXPECT_TRUE(log.contains("Could not find language file in settings. Defaulting to English."));
}

// A file that cannot be opened is logged and the English file is tried once more, for any
// language, English too: a second line when that fails as well, and the table keeps its words.
TEST(WordTable, AMissingFileIsTriedOnceMoreInEnglish) {
    // Klingon covers a language whose file is absent, and English covers the case where the second
    // try asks for the very file that just failed.
    for (const char* language : {"Klingon", "English"}) {
        SCOPED_TRACE(language);
        TempFolder empty("nowords");
        FolderResourceSource nothing;
        nothing.addFolder("General", empty.path());
        Fixture f;
        // The words are loaded from the good folder first, so that there is something to keep when
        // the load from the empty folder fails. The capture starts after it and counts the second
        // load alone.
        f.words.loadMain(f.source, "English");
        LogCapture log;
        f.words.loadMain(nothing, language);
        int misses = 0;
        for (const std::string& line : log.lines)
            if (line.find("Could not find language file in settings.") != std::string::npos) ++misses;
        // One line for the language asked for and one for the English retry.
        EXPECT_EQ(misses, 2);
        EXPECT_EQ(f.words.getWord(5), "Office");
    }
}

TEST(WordTable, FormatWordFillsPlaceholdersAndSurvivesBadPatterns) {
    Fixture f;
    // Replaces the fixture's English.xml before the load. Word 1 is a sound pattern and word 2 has
    // an unclosed brace.
    f.folder.write("English.xml", "<Localization language=\"en\"><font>S</font><monofont>M</monofont>"
                                  "<word id=\"1\">{0} of {1}</word><word id=\"2\">{0</word></Localization>");
    f.words.loadMain(f.source, "English");
    EXPECT_EQ(f.words.formatWord(1, 3, "ten"), "3 of ten");
    LogCapture log;
    // {1} has no value here, so the whole pattern comes back unfilled, without even {0} replaced.
    EXPECT_EQ(f.words.formatWord(1, 3), "{0} of {1}");  // too few values
    EXPECT_EQ(f.words.formatWord(2, 3), "{0");
    EXPECT_TRUE(log.contains("Bad word pattern, id: 2"));
}

// A negative amount reads "-$19,873" wherever a money place shows it; a value also used
// outside a money place, or given a format of its own, is left as it stands.
TEST(WordFormat, NegativeMoneyPutsTheSignBeforeTheCurrency) {
    // The value arrives as text with its thousands separator, so the sign has to be found in a
    // string as well as in a number, as the next check shows.
    EXPECT_EQ(formatPattern("${0}", kMoneyWord, std::string("-19,873")), "-$19,873");
    EXPECT_EQ(formatPattern("${0}", kMoneyWord, -5), "-$5");
    EXPECT_EQ(formatPattern("${0}", kMoneyWord, "19,873"), "$19,873");
    EXPECT_EQ(formatMoney("${0}", "-0.50"), "-$0.50");
    // Each money place is judged by its own value: the positive 1,000 stays plain while -250 gets
    // its sign moved.
    EXPECT_EQ(formatPattern("Funds: ${0}   Profit this month: ${1}", 76, "1,000", "-250"),
              "Funds: $1,000   Profit this month: -$250");
    EXPECT_EQ(formatPattern("${0} and again ${0}", 1, -7), "-$7 and again -$7");
    // Value 0 also stands outside a money place, so its sign is not moved in either place.
    EXPECT_EQ(formatPattern("{0} costs ${0}", 1, -3), "-3 costs $-3");
    EXPECT_EQ(formatPattern("${0:.2f}", 14758, 1.5), "$1.50");
    // The negative value has no currency sign before it and the money value is positive, so
    // neither changes.
    EXPECT_EQ(formatPattern("{0} of ${1}", 1, -2, 3), "-2 of $3");
    LogCapture log;
    EXPECT_EQ(formatPattern("${0", 1, -2), "${0");
    EXPECT_TRUE(log.contains("Bad word pattern, id: 1"));
}

TEST(WordTable, MalformedFileKeepsEarlierWordsAndLogs) {
    Fixture f;
    f.words.loadMain(f.source, "English");
    // The closing tag does not match its opening one, which makes the whole file malformed. The
    // main file was loaded before, so its words must survive.
    f.folder.write("Reviews_English.xml", "<Localization><word id=\"99\">x</wrd>");
    LogCapture log;
    f.words.loadReviews(f.source, "English");
    EXPECT_TRUE(log.contains("RapidXML Error, aof reviewwordssupplement Exception ERROR: "));
    EXPECT_EQ(f.words.getWord(5), "Office");
}

TEST(WordTable, LanguageListDropsRepeatsAndDefaultsFont) {
    Fixture f;
    f.folder.write("LanguageList.xml",
                   "<Lang><language name=\"English\" percent=\"100\" font=\"Sans\">English</language>"
                   "<language name=\"Deutsch\" percent=\"80\">German</language>"
                   "<language name=\"Deutsch\" percent=\"10\">Other</language>"
                   "<language percent=\"10\">NoName</language></Lang>");
    LogCapture log;
    f.words.loadLanguageList(f.source);
    // English and Deutsch remain. The second Deutsch is a repeat, and the last entry has no name
    // to be filed under.
    ASSERT_EQ(f.words.languages.size(), 2u);
    EXPECT_EQ(f.words.languages["Deutsch"].language, "German");
    // The entry has no font attribute, which gives an empty font name and not the font of another
    // language.
    EXPECT_EQ(f.words.languages["Deutsch"].font, "");
    EXPECT_TRUE(log.contains("LanguageList.xml: a language without its name or percent is left out: NoName"));
}

// A list whose root or language elements were renamed, or that is missing, logs why and
// keeps English to choose.
TEST(WordTable, ALanguageListThatGivesNoLanguageKeepsEnglish) {
    struct Case {
        const char* list;  // null: no file
        const char* logged;
    } cases[] = {
        {"<Languages><language name=\"Deutsch\" percent=\"100\">German</language></Languages>",
         "LanguageList.xml is refused: it has no Lang element"},
        // Elements of another name are passed over as the list's other elements are.
        {"<Lang><Language name=\"Deutsch\" percent=\"100\">German</Language></Lang>", nullptr},
        {nullptr, "Could not find language list."},
    };
    // A null list writes no file, and a null logged text means that the closing message about
    // keeping English is the only one checked.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list ? c.list : "no file");
        Fixture f;
        if (c.list) f.folder.write("LanguageList.xml", c.list);
        LogCapture log;
        f.words.loadLanguageList(f.source);
        ASSERT_EQ(f.words.languages.size(), 1u);
        EXPECT_EQ(f.words.languages["English"].language, "English");
        if (c.logged) { EXPECT_TRUE(log.contains(c.logged)); }
        EXPECT_TRUE(log.contains("LanguageList.xml gives no language; English is kept"));
    }
}

// The shipped list broken as XML is no list to fall back from: the start-up ends with the
// parser's message (the entry shows it).
TEST(WordTable, ALanguageListThatIsNotXmlEndsTheStartUp) {
    Fixture f;
    f.folder.write("LanguageList.xml", "<Lang><language name=\"Deutsch\" percent=\"100\">German</Lang>");
    try {
        f.words.loadLanguageList(f.source);
        // Reached only when the load returns normally, so a list that is quietly accepted fails
        // the test.
        FAIL() << "a broken list was taken";
    } catch (const std::runtime_error& e) {
        // rfind with position 0 can match only at the start, so this is a prefix test. The
        // parser's own wording after the prefix is left open.
        EXPECT_EQ(std::string(e.what()).rfind("LanguageList.xml is not well-formed XML: ", 0), 0u) << e.what();
    }
}

TEST(WordTable, FontNameTriesTenSizesDownward) {
    auto only16 = [](const std::string& n) { return n == "Sans.16"; };
    auto none = [](const std::string&) { return false; };
    // The sizes 18 and 17 are refused before 16 is accepted.
    EXPECT_EQ(fontNameFor("Sans", 12, 1.5f, only16), "Sans.16");  // 10 + offset 2 at scale 1.5 = 18
    // Ten sizes from 18 down end at 9, and that last name is returned although the check refused
    // it too.
    EXPECT_EQ(fontNameFor("Sans", 12, 1.5f, none), "Sans.9");
    // 13 at scale 1.25 is 16.25, cut to 16, and ten sizes from there end at 7.
    EXPECT_EQ(fontNameFor("Mono", 13, 1.25f, none), "Mono.7");     // starts at 16
}
