// The start-up's own decisions: the window size asked for by the video mode and fitted to the
// display's modes, and the four browsers' sizes chosen from the viewport; and what the
// framework object leaves behind when it goes.
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "app/OF.h"
#include "core/tests/TempFolder.h"

// Each row below is a request, the display's modes and the size that must come back. The rows sit
// on both sides of each limit, so a change from "larger" to "at least as large" in the fitting
// shows up here: against a single 1920 x 1080 mode a window 1919 wide is kept, while one 1920 wide
// is replaced by the mode, height included.
TEST(StartUpRules, TheRequestedWindowIsFittedToTheDisplaysModes) {
    // The heights are padded with a second blank, so the parsing has to accept "1280 x  720" as
    // well as "1280 x 720".
    const std::vector<std::string> desktop = {"1920 x 1080", "1280 x  720", "1024 x  768"};
    // Windowed, the two dimensions may be satisfied by different modes, and so may the exact
    // matches full screen needs: 1366 x 768 passes on the width of 1366 x 700 and the height of
    // 1024 x 768. The replacement must be larger both ways, not by area: 2560 x 1000 has more
    // pixels than 1920 x 1080 but is less tall, so 1920 x 1080 stays the choice.
    const struct {
        const char* what;
        int width, height;
        std::vector<std::string> modes;
        const char* fullscreen;
        bool borderless;
        int fittedWidth, fittedHeight;
    } cases[] = {
        {"larger than every mode, windowed", 2560, 1440, desktop, "No", false, 1920, 1080},
        {"a mode is wider and one taller", 1024, 768, desktop, "No", false, 1024, 768},
        {"one short of the widest", 1919, 1000, {"1920 x 1080"}, "No", false, 1919, 1000},
        {"as wide as the widest", 1920, 1000, {"1920 x 1080"}, "No", false, 1920, 1080},
        {"one short of the tallest", 1000, 1079, {"1920 x 1080"}, "No", false, 1000, 1079},
        {"as tall as the tallest", 1000, 1080, {"1920 x 1080"}, "No", false, 1920, 1080},
        {"full screen on a mode's width and another's height", 1366, 768,
         {"1920 x 1080", "1366 x 700", "1024 x 768"}, "Yes", false, 1366, 768},
        {"full screen with no mode 768 tall", 1366, 768, {"1920 x 1080", "1366 x 767"}, "Yes", false, 1920, 1080},
        {"the largest is larger both ways", 3000, 1200, {"1920 x 1080", "2560 x 1000"}, "No", false, 1920, 1080},
        {"a mode with its rate", 2560, 1440, {"1920 x 1080 @ 60Hz"}, "No", false, 1920, 1080},
        {"borderless and windowed: not checked", 2560, 1440, desktop, "No", true, 2560, 1440},
        {"borderless in full screen: checked", 2560, 1440, desktop, "Yes", true, 1920, 1080},
        {"full screen neither Yes nor No: not checked", 2560, 1440, desktop, "no", false, 2560, 1440},
        {"a display listing no mode", 2560, 1440, {}, "No", false, 2560, 1440},
    };
    // The expectations don't stop the test, so every row runs even after one fails, and the trace
    // puts the row's description into the failure message.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto fitted = fitWindowToModes(c.width, c.height, c.modes, c.fullscreen, c.borderless);
        EXPECT_EQ(fitted.first, c.fittedWidth);
        EXPECT_EQ(fitted.second, c.fittedHeight);
    }
    EXPECT_EQ(requestedWindowSize("1024 x 768"), std::make_pair(1024, 768));
    EXPECT_EQ(requestedWindowSize("1280 x 720 @ 32-bit colour"), std::make_pair(1280, 720));
    // With no height in the text the second number is 0 rather than an error, so a caller has to
    // expect a zero height.
    EXPECT_EQ(requestedWindowSize("800"), std::make_pair(800, 0));
}

// The rows come in near pairs one pixel apart, since each size switches at its own bound: news
// goes from 256 to 512 high between viewports 1024 and 1025 high, and to 1024 wide at 1325.
TEST(StartUpRules, BrowserSizesFollowTheViewportAtEachBound) {
    // Above 1024 high the chat takes half the viewport's height, rounded down. From 1026 up it is
    // twice as wide as high if the requested width exceeds that: 1076 halves to 538, and 1200
    // asked is more than 1076, so the chat is 1076 wide. At 1324 high, 1201 asked is not more than
    // 1324 and the width stays 512.
    const struct {
        const char* what;
        int w, h, requestedWidth, requestedHeight;
        bool powerOfTwo, smallBefore;
        int newsW, newsH, chatW, chatH, reportW, reportH;
        bool small;
    } cases[] = {
        // Sizes that follow the screen.
        {"1920 by 1080", 1920, 1080, 1920, 1080, false, true, 512, 512, 1080, 540, 1024, 1024, false},
        {"asked no wider than twice the chat", 1920, 1080, 1080, 1080, false, true, 512, 512, 512, 540, 1024, 1024, false},
        {"1024 high: the first sizes", 1280, 1024, 1280, 1024, false, true, 512, 256, 512, 512, 992, 602, true},
        {"1025 high, 1293 wide", 1293, 1025, 1293, 1025, false, true, 512, 512, 512, 512, 1280, 760, false},
        {"1026 high, 1501 wide", 1501, 1026, 1026, 1026, false, true, 512, 512, 512, 513, 1024, 880, false},
        {"1076 high, 1201 wide", 1201, 1076, 1200, 1076, false, true, 512, 512, 1076, 538, 1024, 1024, false},
        {"1324 high", 1201, 1324, 1201, 1324, false, true, 512, 512, 512, 662, 1024, 1024, false},
        {"1325 high", 1201, 1325, 1201, 1325, false, true, 1024, 512, 512, 662, 1024, 1024, false},
        {"1350 high", 1201, 1350, 1201, 1350, false, true, 1024, 512, 512, 675, 1024, 1024, false},
        {"1351 high", 1201, 1351, 1400, 1351, false, true, 1024, 512, 1350, 675, 1200, 1200, false},
        {"1351 high, 1200 wide", 1200, 1351, 1200, 1351, false, true, 1024, 512, 512, 675, 992, 602, true},
        {"2049 high, 2050 wide", 2050, 2049, 2050, 2049, false, true, 1024, 512, 2048, 1024, 1200, 1200, false},
        {"2049 high, 2051 wide", 2051, 2049, 2051, 2049, false, true, 1024, 512, 2048, 1024, 2048, 2048, false},
        {"951 high, 1292 wide", 1292, 951, 1292, 951, false, true, 512, 256, 512, 512, 992, 602, true},
        {"950 high, 1293 wide", 1293, 950, 1293, 950, false, true, 512, 256, 512, 512, 992, 602, true},
        {"no row: the flag is kept", 1293, 950, 1293, 950, false, false, 512, 256, 512, 512, 992, 602, false},
        // Power-of-two textures.
        {"power of two, large", 1186, 1050, 1186, 1050, true, true, 512, 256, 512, 512, 1024, 1024, false},
        {"power of two, asked 1049 high", 1186, 1050, 1186, 1049, true, false, 512, 256, 512, 512, 1024, 512, true},
        {"power of two, 1049 high", 1186, 1049, 1186, 1050, true, false, 512, 256, 512, 512, 1024, 512, true},
        {"power of two, 1185 wide", 1185, 1050, 1185, 1050, true, false, 512, 256, 512, 512, 1024, 512, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous flag goes in because some sizes leave it alone: 1293 by 950 returns true
        // after true and false after false. Elsewhere the rows mostly start from the opposite
        // value, which proves the flag is really set or cleared.
        const BrowserSizes b = chooseBrowserSizes(c.w, c.h, c.requestedWidth, c.requestedHeight, c.powerOfTwo,
                                                  c.smallBefore);
        EXPECT_EQ(b.newsWidth, c.newsW);
        EXPECT_EQ(b.newsHeight, c.newsH);
        EXPECT_EQ(b.chatWidth, c.chatW);
        EXPECT_EQ(b.chatHeight, c.chatH);
        EXPECT_EQ(b.reportWidth, c.reportW);
        EXPECT_EQ(b.reportHeight, c.reportH);
        EXPECT_EQ(b.smallReports, c.small);
    }
}

// The list of shrunk texts is kept only for a run that had to shrink one: the entries in the
// order they were added, nothing between them; a run that shrank none removes the file an
// earlier run left.
TEST(FrameworkObject, TheFontResizeListIsKeptOnlyForARunThatShrankTexts) {
    TempFolder folder("framework");
    // The first case must replace this text, not append to it; the second then finds the list the
    // first one wrote and must remove it.
    folder.write("FontResizeList.txt", "left by an earlier run");
    const struct {
        const char* what;
        std::list<std::string> entries;
        bool kept;
        const char* text;
    } cases[] = {
        {"two texts shrunk", {"\n\n---\nLabel_A\nText: a", "\nattempt 0"}, true, "\n\n---\nLabel_A\nText: a\nattempt 0"},
        {"none shrunk", {}, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OF* of = new OF();
        // The folder and the entries have to be set before the delete, because the destructor is
        // what writes or removes the list.
        of->userFolder = folder.path();
        of->textFit.fontResizeList = c.entries;
        delete of;
        EXPECT_EQ(folder.exists("FontResizeList.txt"), c.kept);
        // Read only when a file is expected, as the case without entries leaves nothing to open.
        if (c.kept) { EXPECT_EQ(folder.read("FontResizeList.txt"), c.text); }
    }
}
