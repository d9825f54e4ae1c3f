// A report window centred on a 1024 x 768 screen goes 20 pixels down unless that lays it
// over the bottom panel that its centred place leaves clear. The window is drawn in front of
// the panel, so on a screen 768 high the full 20 pixels would cut the top off the funds line.
#include <gtest/gtest.h>

#include <memory>

#include "gui/SheetFile.h"
#include "gui/Window.h"
#include "screens/common/SheetAccess.h"

TEST(ReportWindowPlace, TwentyPixelsDownOrAsFarAsTheBottomPanelLets) {
    struct Case {
        float height;
        bool bottomPanel;
        float y;
    };
    const Case cases[] = {
        {662, true, 66},     // centred at 53, 20 down would end at 735, past the panel's top at 728
        {637, true, 85},     // ends at 722, above the panel
        {712, true, 48},     // over the panel even centred: 20 down
        {662, false, 73},    // no panel shown
    };
    for (const Case& c : cases) {
        auto sheet = gui::readSheet(R"(<Sheet name="Place" width="1024" height="768">
  <Panel name="BottomPanel" x="0" y="728" w="1024" h="40"/>
  <Window name="Window_WebBrowser_ReportsA" x="0" y="0" w="1012" h="100"/>
</Sheet>)",
                                    "place");
        sheet->findWidget("BottomPanel")->setVisible(c.bottomPanel);
        gui::Window* w = sheet->getWindow("Window_WebBrowser_ReportsA");
        w->setHeight(c.height);
        w->center();
        common::lowerReportWindow(*sheet, *w);
        EXPECT_FLOAT_EQ(w->getPosition().y, c.y) << c.height << (c.bottomPanel ? " with" : " without") << " the panel";
        EXPECT_FLOAT_EQ(w->getPosition().x, 6);
    }
}
