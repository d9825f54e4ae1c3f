// Text fitting and list scrolling over real GUI widgets measured in the game's fonts.
#include <gtest/gtest.h>

#include "GuiFonts.h"
#include "app/GuiTextFitting.h"
#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "gui/List.h"
#include "gui/Sheet.h"
#include "gui/SheetFile.h"

using namespace gui;

namespace {

// The tests put real texts into the widgets of this small layout, call the fitting and scrolling
// helpers on them, and check the fonts, bar shares and bar visibility that result. Each test makes
// its own Fixture, so texts and rows never carry over. The sizes matter: the 60 wide button is too
// narrow for its caption, and the list is 200 wide and 100 high with rows of 20.
const char* kSheet = R"(<Sheet name="Fit" width="800" height="600">
  <Window name="Window_Fit" x="10" y="10" w="500" h="400">
    <Button name="Button_Narrow" x="10" y="10" w="60" h="30"/>
    <List name="List_Rows" x="10" y="50" w="200" h="100" itemHeight="20"/>
    <ComboBox name="Combo_Pick" x="250" y="50" w="150" h="24" dropDownHeight="100" itemHeight="20"/>
  </Window>
</Sheet>)";

// The fonts are loaded before the sheet is read. The sheet owns the list, so the pointer is good
// only as long as the fixture.
struct Fixture {
    std::unique_ptr<Sheet> sheet;
    List* list;
    Fixture() {
        loadGuiFonts();
        sheet = readSheet(kSheet, "fit");
        list = sheet->findWidgetAs<List>("List_Rows");
    }
};

}  // namespace

TEST(GuiTextFitting, AButtonTextTooWideIsShrunkAndReportedOnce) {
    Fixture f;
    auto* button = f.sheet->findWidgetAs<Button>("Button_Narrow");
    button->setText("A caption far too long", "Sans.14", ColourValue(0, 1, 0, 1));
    TextFitState state;
    // The fitting asks for a font by size through this function; size 10 gives "Sans.10", the name
    // expected below.
    state.normalFont = [](int size) { return "Sans." + std::to_string(size); };
    GuiFitWidget view(*button);
    fitTextToWidget(state, &view);
    ASSERT_FALSE(button->getTextSegments().empty());
    EXPECT_EQ(button->getTextSegments().front().font, "Sans.10");
    EXPECT_EQ(button->getTextSegments().front().colour, ColourValue(0, 1, 0, 1)) << "colour kept";
    // One shrunk text leaves three entries in the list, the first of them naming the widget.
    EXPECT_EQ(state.fontResizeList.size(), 3u);
    EXPECT_NE(state.fontResizeList.front().find("Button_Narrow"), std::string::npos);
    EXPECT_EQ(state.fitted.count("A caption far too long"), 1u);
}

TEST(GuiTextFitting, ListRowsAndComboItemsAreTheChildrenFitted) {
    Fixture f;
    f.list->createTextItem("row", "Sans.12", ColourValue::White);
    auto* combo = f.sheet->findWidgetAs<ComboBox>("Combo_Pick");
    combo->createTextItem("one", "Sans.12", ColourValue::White);
    combo->createTextItem("two", "Sans.12", ColourValue::White);
    // The exact counts show that only rows and items are fitted, not the scroll bars or other
    // parts.
    EXPECT_EQ(GuiFitWidget(*f.list).children().size(), 1u);
    EXPECT_EQ(GuiFitWidget(*combo).children().size(), 2u);
}

TEST(ListScrolling, ScrollButtonShareFromRowsAndItems) {
    Fixture f;
    VScrollBar* bar = f.list->getVScrollBar();
    struct Case {
        int rows;
        float items, share;
    };
    // Fewer items than rows, or none, give a fixed half; 17 rows of 40 items give 17 / 40 = 0.425;
    // no rows and no items give a full button.
    for (const Case& c : {Case{17, 5, 0.5f}, Case{17, 0, 0.5f}, Case{17, 40, 17.0f / 40}, Case{0, 0, 1.0f}}) {
        setScrollButtonSize(bar, c.rows, c.items);
        EXPECT_FLOAT_EQ(bar->getButtonShare(), c.share) << c.rows << " rows, " << c.items << " items";
    }
    setScrollButtonSize(nullptr, 1, 1);
}

TEST(ListScrolling, HorizontalBarShowsOnlyForRowsWiderThanTheListLess15) {
    Fixture f;
    updateListHorizontalScroll(f.list);
    EXPECT_FLOAT_EQ(f.list->getHScrollBar()->getButtonShare(), 1.0f) << "200 / max(1, no rows) clamps to 1";
    auto* row = f.list->createTextItem("x", "Sans.12", ColourValue::White);
    std::string text = "x";
    auto widthOf = [&] { return row->getTextWidth(); };
    // Adds a letter at a time until the text is wider than 185, so the row is over the limit by no
    // more than the last letter.
    while (widthOf() <= 200 - 15) {
        text += "x";
        row->setText(text, "Sans.12", ColourValue::White);
    }
    showListHorizontalScrollIfNeeded(f.list);
    EXPECT_TRUE(f.list->getHScrollBar()->getVisible());
    row->setText("short", "Sans.12", ColourValue::White);
    // The same call has to hide the bar again once the row is short.
    showListHorizontalScrollIfNeeded(f.list);
    EXPECT_FALSE(f.list->getHScrollBar()->getVisible());
}

TEST(ListScrolling, WheelOverARowScrollsItsListOneHalfStep) {
    Fixture f;
    // Thirty rows of 20 need 600 in a list 100 high, so the vertical bar must show and there is
    // room to scroll.
    for (int i = 0; i < 30; ++i) f.list->createTextItem("row " + std::to_string(i), "Sans.12", ColourValue::White);
    VScrollBar* bar = f.list->getVScrollBar();
    ASSERT_TRUE(bar->getVisible());
    const float share = bar->getButtonShare();
    EventArgs args;
    // The event names the row under the pointer, so the helper has to find the list from it.
    args.widget = f.list->getItem(3);
    args.wheelChange = -120;
    scrollListByWheel(args);
    // A wheel change of -120 moves down by half the button's share; the opposite change below
    // brings the bar back to 0.
    EXPECT_NEAR(bar->getPercentage(), share * 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(bar->getButtonShare(), share) << "share restored";
    args.wheelChange = 120;
    scrollListByWheel(args);
    EXPECT_NEAR(bar->getPercentage(), 0.0f, 1e-4f);
}
