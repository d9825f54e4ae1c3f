// Text measuring over the shipped fonts and the layout of coloured segments: the
// numbers the framework's text fitting and column padding are computed from.
#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include "gui/Label.h"
#include "gui/Log.h"
#include "gui/Root.h"
#include "gui/TextLayout.h"
#include "gui/Utf8.h"

using namespace gui;

// Exercises font lookup, text measuring, layout and UTF-8 conversion, mostly by comparing one
// measurement with another, so few pixel values are fixed here. Every test calls test::loadFonts()
// first, because the measuring goes through the font set held by the Root singleton. The later
// tests build on what the earlier ones establish: the layout checks take their expected widths and
// heights from the same Text and Fonts calls.
TEST(GuiText, FontNamesExistOnlyForKnownFamiliesAndSizes) {
    test::loadFonts();
    Fonts& fonts = Root::getSingleton().getFonts();
    struct Case {
        const char* name;
        bool exists;
    };
    // The pairs probe the edges: 48 is accepted and 49 refused, 8 accepted and 5 refused. The rest
    // break the form of the name: no size, an empty size, trailing letters after the digits, and
    // an empty family.
    const Case cases[] = {{"Sans.12", true},  {"Mono.8", true},   {"Sans.48", true}, {"Sans.49", false},
                          {"Sans.5", false},  {"Nope.12", false}, {"Sans", false},   {"Sans.", false},
                          {"Sans.1x", false}, {".12", false}};
    for (const auto& c : cases) EXPECT_EQ(fonts.exists(c.name), c.exists) << c.name;

    std::string base;
    int size = 0;
    // The size is what follows the last dot, so a family may contain dots itself: "Sans.Bold.14"
    // splits into "Sans.Bold" and 14.
    ASSERT_TRUE(parseFontName("Sans.Bold.14", base, size));
    EXPECT_EQ(base, "Sans.Bold");
    EXPECT_EQ(size, 14);
}

TEST(GuiText, WidthsAddUpGlyphAdvancesAndGrowWithSize) {
    test::loadFonts();
    float a = Text::getGlyphSize("Sans.12", U'A').width;
    // A zero advance would let the sum below pass as 0 == 4 * 0, so it ends the test here.
    ASSERT_GT(a, 0);
    EXPECT_FLOAT_EQ(Text::getTextWidth("AAAA", "Sans.12"), 4 * a);
    EXPECT_GT(Text::getTextWidth("AAAA", "Sans.16"), Text::getTextWidth("AAAA", "Sans.12"));
    // The monospace font gives every glyph one width, so padded columns line up.
    EXPECT_FLOAT_EQ(Text::getTextWidth("iiii", "Mono.12"), Text::getTextWidth("WWWW", "Mono.12"));
    EXPECT_GT(Text::getTextWidth("WWWW", "Sans.12"), Text::getTextWidth("iiii", "Sans.12"));
    // 12 points at 96 dpi: 16 pixels, plus the font's line gap.
    EXPECT_GE(Text::getLineHeight("Sans.12"), 16);
    EXPECT_LE(Text::getLineHeight("Sans.12"), 22);
    EXPECT_EQ(Text::getTextWidth("", "Sans.12"), 0);
}

TEST(GuiText, UnknownFontsFallBackAndAreLoggedOnce) {
    test::loadFonts();
    std::vector<std::string> logged;
    // The sink captures a local vector by reference. It is put back before any assertion, since a
    // failing ASSERT returns at once and would leave the sink pointing at a dead vector.
    LogSink previous = setLogSink([&](const std::string& m) { logged.push_back(m); });
    float w1 = Text::getTextWidth("Hello", "Missing.12");
    float w2 = Text::getTextWidth("Hello", "Missing.12");
    setLogSink(previous);
    EXPECT_EQ(w1, w2);
    EXPECT_EQ(w1, Text::getTextWidth("Hello", Root::getSingleton().getFonts().getFallbackFont()));
    // Two measurements with the same unknown name give one message. The name must not be measured
    // earlier in the same process, or its single message would already be spent.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("Missing.12"), std::string::npos);
}

TEST(GuiText, SegmentsKeepTheirFontsAndColoursAcrossLineBreaks) {
    test::loadFonts();
    Label label("Label_Money");
    label.setSize(400, 60);
    label.setText({TextSegment("Sans.12", ColourValue::White, "Cash: "),
                   TextSegment("Mono.12", ColourValue::Green, "1,000\nDebt: 0")});
    EXPECT_EQ(label.getText(), "Cash: 1,000\nDebt: 0");
    const TextLayout& layout = label.getTextLayout();
    ASSERT_EQ(layout.lines.size(), 2u);
    // The line break sits inside the second segment, so that segment is split: "1,000" ends the
    // first line and "Debt: 0" starts the second in the same font.
    ASSERT_EQ(layout.lines[0].runs.size(), 2u);
    EXPECT_EQ(layout.lines[0].runs[1].colour, ColourValue::Green);
    EXPECT_EQ(encodeUtf8(layout.lines[0].runs[1].text), "1,000");
    EXPECT_EQ(layout.lines[1].runs[0].font, "Mono.12");
    // The label is as wide as its widest line, and the first line is the sum of two runs measured
    // in different fonts.
    EXPECT_FLOAT_EQ(label.getTextWidth(),
                    std::max(Text::getTextWidth("Cash: ", "Sans.12") + Text::getTextWidth("1,000", "Mono.12"),
                             Text::getTextWidth("Debt: 0", "Mono.12")));
    EXPECT_FLOAT_EQ(label.getTextHeight(), 2 * Text::getLineHeight("Mono.12"));
    label.clearText();
    EXPECT_EQ(label.getTextHeight(), 0);
}

TEST(GuiText, WordWrapBreaksAtBlanksWithinTheWidth) {
    test::loadFonts();
    Fonts& fonts = Root::getSingleton().getFonts();
    std::vector<TextSegment> text{TextSegment("Sans.12", ColourValue::White, "the quick brown fox jumps over")};
    // One extra pixel keeps float rounding from pushing "brown" to the next line, yet is too
    // little for " fox".
    float width = fonts.getTextWidth(std::string("the quick brown"), "Sans.12") + 1;
    TextLayout wrapped = layoutText(text, width, fonts);
    ASSERT_EQ(wrapped.lines.size(), 2u);
    EXPECT_EQ(encodeUtf8(wrapped.lines[0].runs[0].text), "the quick brown");
    // The blank at the break belongs to neither line.
    EXPECT_EQ(encodeUtf8(wrapped.lines[1].runs[0].text), "fox jumps over");
    for (const auto& line : wrapped.lines) EXPECT_LE(line.width, width);

    // A word wider than the width stays whole on its own line.
    TextLayout narrow = layoutText({TextSegment("Sans.12", ColourValue::White, "a Supercalifragilistic b")}, 30, fonts);
    ASSERT_EQ(narrow.lines.size(), 3u);
    EXPECT_EQ(encodeUtf8(narrow.lines[1].runs[0].text), "Supercalifragilistic");
}

TEST(GuiText, CodePointRangesAndUtf8Decoding) {
    test::loadFonts();
    auto ranges = Root::getSingleton().getFonts().getCodePointRanges("Sans.12");
    auto covers = [&](char32_t c) {
        // Both ends of a range count as covered.
        for (auto& r : ranges) {
            if (r.first <= c && c <= r.second) return true;
        }
        return false;
    };
    EXPECT_TRUE(covers(U'A'));
    EXPECT_TRUE(covers(U'\u00e9'));
    EXPECT_FALSE(covers(0x1));
    EXPECT_EQ(decodeUtf8("a\xC3\xA9\xE2\x82\xAC"), std::u32string(U"a\u00e9\u20ac"));
    // The literal is split because a hex escape takes every hex digit after it, so "\xFFb" would
    // read as one escape. 0xFF never occurs in UTF-8 and the final 0xC3 lacks its second byte;
    // each becomes one U+FFFD and the "b" between them survives.
    EXPECT_EQ(decodeUtf8("a\xFF" "b\xC3"), std::u32string(U"a\uFFFDb\uFFFD"));
    EXPECT_EQ(encodeUtf8(U"\u00e9\u20ac\U0001F600"), "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
}
