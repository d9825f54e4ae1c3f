// How a browser window turns GUI input into page input and picks the zoom.
#include <gtest/gtest.h>

#include <cmath>

#include "render/BrowserInputRules.h"

using browser::KeyEventType;

TEST(BrowserZoomRule, WidePagesInNarrowViewsAreUnmagnifiedOthersRiseToTheGuiScale) {
    // A zoom level is an exponent of 1.2, so the page factor is 1.2 to the power of the level.
    // Scale 2 gives a factor of about 1.414, which is a level of about 1.90; scale 3 gives a
    // factor of 2.
    const double scale2 = zoomLevelForGuiScale(2.0f);
    EXPECT_NEAR(std::pow(1.2, scale2), std::sqrt(2.0), 1e-9);  // scale 2: pages x sqrt 2
    EXPECT_NEAR(std::pow(1.2, zoomLevelForGuiScale(3.0f)), 2.0, 1e-9);
    struct Case {
        const char* url;
        int width;
        float scale;
        double current;
        std::optional<double> result;
    };
    // An empty result means the zoom is left alone, while 0.0 means it is set to 0. The wide-page
    // names match in either letter case, must end the address (".html.bak" does not count) and
    // apply below a width of 1600. Any other page is only raised: a current level of 5.0 is
    // already above the 1.90 of scale 2.
    const Case cases[] = {
        {"file:///s/Game/magazine.html", 1024, 2.0f, 0.0, 0.0},
        {"file:///s/Game/MAGAZINE.HTML", 1599, 2.0f, 1.5, 0.0},
        {"file:///s/Game/laborSkills.html", 1024, 1.0f, 0.0, 0.0},
        {"file:///s/Game/magazine.html", 1600, 2.0f, 0.0, scale2},  // wide views get the scale
        {"file:///s/Game/sales.html", 1024, 2.0f, 0.0, scale2},
        {"file:///s/Game/sales.html", 1024, 2.0f, 5.0, std::nullopt},   // never lowered
        {"file:///s/Game/sales.html", 1024, 1.0f, 0.0, std::nullopt},   // already at the level
        {"file:///s/Game/magazine.html.bak", 1024, 2.0f, 0.0, scale2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zoomAfterLoad(c.url, c.width, c.scale, c.current), c.result) << c.url << " " << c.width;
}

TEST(BrowserMouseRule, PixelsAreTruncatedAndTheWheelHalved) {
    // Both the window position and the image position are subtracted before truncation: 110.9 -
    // 100 - 5 = 5.9 gives 5, and 57.5 - 20 - 30 = 7.5 gives 7.
    browser::MouseEvent at = imagePixel({110.9f, 57.5f, 0}, {100, 20}, {5, 30});
    EXPECT_EQ(at.x, 5);
    EXPECT_EQ(at.y, 7);
    at = imagePixel({100.5f, 20, 0}, {100, 20}, {1, 0});
    EXPECT_EQ(at.x, 0);  // -0.5 truncates toward zero
    // Halving also truncates toward zero, so 3 becomes 1 and a change of 1 or -1 is lost.
    const std::pair<float, int> wheels[] = {{1, 0}, {120, 60}, {-120, -60}, {-1, 0}, {3, 1}};
    for (auto [change, delta] : wheels) EXPECT_EQ(pageWheelDelta(change), delta) << change;
}

TEST(BrowserKeyRule, CtrlShortcutsCharactersBackspaceAndKeyUps) {
    // The rules keep no state of their own. The caller owns this flag, and the key functions read
    // and update it, so the order of the calls below matters.
    bool ctrl = false;
    KeyDownAction a = keyDownAction({30, 'a'}, ctrl);
    ASSERT_TRUE(a.event);
    EXPECT_EQ(a.event->type, KeyEventType::Char);
    EXPECT_EQ(a.event->windowsKeyCode, 'a');
    EXPECT_EQ(a.event->character, u'a');
    EXPECT_TRUE(a.event->focusOnEditableNode);

    a = keyDownAction({14, 8}, ctrl);
    ASSERT_TRUE(a.event);
    EXPECT_EQ(a.event->type, KeyEventType::RawKeyDown);
    EXPECT_EQ(a.event->windowsKeyCode, 8);

    EXPECT_FALSE(keyDownAction({200, 0}, ctrl).event);  // arrows type nothing
    EXPECT_FALSE(keyDownAction({13, '='}, ctrl).resetZoom);  // no Ctrl yet

    keyDownAction({29, 0}, ctrl);
    EXPECT_TRUE(ctrl);
    EXPECT_TRUE(keyDownAction({13, '='}, ctrl).resetZoom);
    EXPECT_TRUE(keyDownAction({78, '+'}, ctrl).resetZoom);
    a = keyDownAction({12, '-'}, ctrl);
    EXPECT_TRUE(a.ctrlMinus);
    EXPECT_TRUE(a.event);  // the key still goes to the page

    // Releasing another key leaves Ctrl held, and a key-up carries the key code but no character.
    browser::KeyEvent up = keyUpEvent({30, 'a'}, ctrl);
    EXPECT_TRUE(ctrl);
    EXPECT_EQ(up.type, KeyEventType::KeyUp);
    EXPECT_EQ(up.windowsKeyCode, 'a');
    EXPECT_EQ(up.character, 0);
    // Code 157 clears the flag that code 29 set, so one flag serves both codes.
    keyUpEvent({157, 0}, ctrl);
    EXPECT_FALSE(ctrl);
}
