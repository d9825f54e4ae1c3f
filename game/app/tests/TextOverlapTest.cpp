// Texts drawn over one another: two captions on one spot are found, in a window and across
// its panels; texts side by side, hidden, cut away by their container or in another window
// are not.
#include <gtest/gtest.h>

#include <memory>

#include "GuiFonts.h"
#include "app/tests/TextOverlap.h"
#include "gui/SheetFile.h"

TEST(TextOverlap, FindsCaptionsOnOneSpotAndPassesTextsApart) {
    loadGuiFonts();
    auto sheet = gui::readSheet(R"(<Sheet name="Overlap" width="800" height="600">
  <Window name="Window_A" x="10" y="10" w="500" h="400" title="Title">
    <Label name="Label_Heading" x="10" y="10" w="300" h="28" font="Sans.12" text="Going public"/>
    <Panel name="Panel_Over" x="10" y="10" w="300" h="36" skin="transparent">
      <Label name="Label_Other" x="0" y="4" w="300" h="28" font="Sans.12" text="Share issues"/>
    </Panel>
    <Label name="Label_Caption" x="10" y="60" w="100" h="22" font="Sans.12" text="Cash:"/>
    <Label name="Label_Value" x="110" y="60" w="150" h="22" font="Sans.12" text="$98,765,432,109"/>
    <Label name="Label_Hidden" x="10" y="60" w="100" h="22" font="Sans.12" text="Cash:" visible="false"/>
    <Panel name="Panel_Clips" x="10" y="100" w="300" h="20" skin="transparent">
      <Label name="Label_Below" x="0" y="30" w="300" h="22" font="Sans.12" text="Cut away by the panel"/>
    </Panel>
    <Label name="Label_UnderClipped" x="10" y="130" w="300" h="22" font="Sans.12" text="Shown below it"/>
  </Window>
  <Window name="Window_B" x="10" y="10" w="300" h="100" title="Front">
    <Label name="Label_InFront" x="10" y="10" w="300" h="28" font="Sans.12" text="In another window"/>
  </Window>
</Sheet>)", "overlap");
    scripted::TextOverlap overlap;
    overlap.scan(sheet.get(), "test");
    ASSERT_EQ(overlap.findings().size(), 1u);
    EXPECT_EQ(overlap.findings()[0],
              "test: Label_Heading (\"Going public\") and Label_Other (\"Share issues\") are drawn over each other");
    // Each pair is told once.
    overlap.scan(sheet.get(), "again");
    EXPECT_EQ(overlap.findings().size(), 1u);
}
