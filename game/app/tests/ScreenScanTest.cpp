// The click-throughs' reading of a screen: each kind of unreadable text is found, and what
// a player can read passes.
#include <gtest/gtest.h>

#include <memory>

#include "GuiFonts.h"
#include "app/tests/ScreenScan.h"
#include "gui/Panel.h"
#include "gui/SheetFile.h"

namespace {

std::unique_ptr<gui::Sheet> sheetOf(const char* xml) {
    loadGuiFonts();
    return gui::readSheet(xml, "scan");
}

}  // namespace

TEST(ScreenScan, FindsTextThatIsCutFaintOrUnfilledAndPassesWhatFits) {
    auto sheet = sheetOf(R"(<Sheet name="Scan" width="800" height="600">
  <Window name="Window_A" x="10" y="10" w="500" h="400" title="Title">
    <Label name="Label_Fits" x="10" y="10" w="200" h="24" font="Sans.12" text="Tax:"/>
    <Label name="Label_Centred" x="10" y="40" w="60" h="24" font="Sans.12" halign="center" text="Hi"/>
    <Label name="Label_TooLong" x="10" y="70" w="60" h="24" font="Sans.12" text="Customer fluctuation: 0%"/>
    <Label name="Label_TooTall" x="10" y="100" w="100" h="30" font="Sans.12" wrap="true"
           text="A long sentence that needs many lines to show."/>
    <Label name="Label_Faint" x="10" y="140" w="200" h="24" font="Sans.12" colour="0.05 0.05 0.08 1" text="Months"/>
    <Label name="Label_Pattern" x="10" y="170" w="200" h="24" font="Sans.12" text="In {0} we sold"/>
    <Button name="Button_Empty" x="10" y="200" w="100" h="30"/>
    <Panel name="Panel_Scrolls" x="250" y="10" w="200" h="60" skin="transparent" scroll="true">
      <Label name="Label_Scrolled" x="0" y="0" w="180" h="200" font="Sans.12" wrap="true" valign="top"
             text="A long memo in a scrolling panel, read by moving the panel's bar or the wheel over it, line after line."/>
    </Panel>
    <Panel name="Panel_Clips" x="250" y="100" w="200" h="30" skin="transparent">
      <Label name="Label_Clipped" x="0" y="0" w="180" h="200" font="Sans.12" wrap="true" valign="top"
             text="A long memo in a panel that does not scroll, so its later lines are lost below its edge."/>
    </Panel>
  </Window>
</Sheet>)");
    scripted::ScreenScan scan;
    scan.scan(sheet.get(), "test");
    std::string all;
    for (const std::string& f : scan.findings()) all += f + "\n";
    for (const char* found : {"Label_TooLong", "Label_TooTall", "Label_Faint", "Label_Pattern", "Button_Empty",
                              "Label_Clipped"})
        EXPECT_NE(all.find(std::string(found) + ":"), std::string::npos) << found << " not found in\n" << all;
    for (const char* passed : {"Label_Fits", "Label_Centred", "Label_Scrolled", "Window_A"})
        EXPECT_EQ(all.find(std::string(passed) + ":"), std::string::npos) << passed << " found in\n" << all;
}

// Contrast is the usual ratio: black on white 21, a colour on itself 1.
TEST(ScreenScan, ContrastRatiosOfKnownPairs) {
    EXPECT_NEAR(scripted::ScreenScan::contrast(gui::ColourValue::Black, gui::ColourValue::White), 21.0f, 0.01f);
    EXPECT_NEAR(scripted::ScreenScan::contrast(gui::ColourValue(0.3f, 0.3f, 0.3f), gui::ColourValue(0.3f, 0.3f, 0.3f)),
                1.0f, 0.001f);
    EXPECT_LT(scripted::ScreenScan::contrast(gui::ColourValue::Black, gui::ColourValue(24 / 255.f, 30 / 255.f, 40 / 255.f)),
              scripted::ScreenScan::kLeastContrast);
}
