// A screen's custom layout sheet: the default sheet with the live windows' places, no
// browser windows, and windows the live sheet lacks at their default place.
#include <gtest/gtest.h>

#include "GuiFonts.h"
#include "core/tests/TempFolder.h"
#include "app/CustomLayoutSheet.h"
#include "gui/Sheet.h"
#include "gui/SheetFile.h"
#include "gui/Window.h"

using namespace gui;

namespace {

// Each window is one case: Memos is in both sheets, Closed is in the default alone, and the two
// WebBrowser windows must not reach the custom sheet.
const char* kDefault = R"(<Sheet name="Office" width="1024" height="768">
  <Window name="Window_Memos" x="10" y="10" w="300" h="200"/>
  <Window name="Window_Closed" x="400" y="10" w="200" h="100"/>
  <Window name="Window_WebBrowser_ReportsA" x="0" y="0" w="1032" h="637"/>
  <Window name="Window_WebBrowser_News" x="0" y="0" w="524" h="335"/>
</Sheet>)";

// Memos is both moved and resized here, so a save that carried over only one of the two would
// fail. OnlyLive has no counterpart in the default.
const char* kLive = R"(<Sheet name="Office" width="1024" height="768">
  <Window name="Window_Memos" x="120" y="80" w="350" h="260"/>
  <Window name="Window_OnlyLive" x="0" y="0" w="50" h="50"/>
</Sheet>)";

}  // namespace

TEST(CustomLayoutSheet, TakesLiveWindowPlacesAndLeavesTheBrowserWindowsOut) {
    loadGuiFonts();
    TempFolder folder("layout");
    const std::string defaultSheet = folder.write("Office.sheet", kDefault);
    const std::string customSheet = folder.path() + "Custom_Office.sheet";
    auto live = readSheet(kLive, "live");
    ASSERT_TRUE(saveCustomLayoutSheet(defaultSheet, customSheet, *live));

    // Read back from disk, so the written file is checked and not just the return value.
    auto custom = Sheet::loadFromFile(customSheet);
    Window* memos = custom->getWindow("Window_Memos", false);
    ASSERT_NE(memos, nullptr);
    EXPECT_EQ(memos->getRect(), Rect(120, 80, 350, 260));
    ASSERT_NE(custom->getWindow("Window_Closed", false), nullptr);
    EXPECT_EQ(custom->getWindow("Window_Closed", false)->getRect(), Rect(400, 10, 200, 100));
    // The default sheet decides which windows exist; the live one lends only places.
    EXPECT_EQ(custom->getWindow("Window_OnlyLive", false), nullptr);
    EXPECT_EQ(custom->getWindow("Window_WebBrowser_ReportsA", false), nullptr);
    EXPECT_EQ(custom->getWindow("Window_WebBrowser_News", false), nullptr);
}

TEST(CustomLayoutSheet, AMissingDefaultSheetOrUnwritableTargetIsRefused) {
    loadGuiFonts();
    TempFolder folder("layout");
    auto live = readSheet(kLive, "live");
    EXPECT_FALSE(saveCustomLayoutSheet(folder.path() + "Missing.sheet", folder.path() + "Custom.sheet", *live));
    // A refused save must leave no file behind.
    EXPECT_FALSE(std::filesystem::exists(folder.path() + "Custom.sheet"));
    // The default sheet now exists, which leaves the missing target folder as the reason for the
    // refusal.
    const std::string defaultSheet = folder.write("Office.sheet", kDefault);
    EXPECT_FALSE(saveCustomLayoutSheet(defaultSheet, folder.path() + "no/such/folder/Custom.sheet", *live));
}
