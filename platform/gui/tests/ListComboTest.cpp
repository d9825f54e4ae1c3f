// Lists and combo boxes: rows, selection, unselectable lists and scrolling with the
// lists' own scroll bars.
#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include "gui/ComboBox.h"
#include "gui/GUIManager.h"
#include "gui/List.h"
#include "gui/Sheet.h"
#include "gui/SheetFile.h"

using namespace gui;

namespace {

const char* kSheet = R"(<Sheet name="Lists" width="800" height="600">
  <List name="List_Cars" x="100" y="100" w="200" h="100" itemHeight="20"/>
  <ComboBox name="Combo_Country" x="400" y="100" w="150" h="24" dropDownHeight="100" itemHeight="20"/>
</Sheet>)";

struct Fixture {
    std::unique_ptr<Sheet> sheet = readSheet(kSheet, "lists");
    List* list = sheet->findWidgetAs<List>("List_Cars");
    ComboBox* combo = sheet->findWidgetAs<ComboBox>("Combo_Country");
    GUIManager manager{GUIManagerDesc{"ListsGUIManager", {800, 600}, 100}};
    Fixture() {
        test::loadFonts();
        manager.setActiveSheet(sheet.get());
    }
    void fill(int rows) {
        for (int i = 0; i < rows; ++i) list->createTextItem("car " + std::to_string(i), "Sans.12", ColourValue::White);
    }
    void click(Point p) {
        manager.injectMousePosition(p.x, p.y);
        manager.injectMouseButtonDown(MB_Left);
        manager.injectMouseButtonUp(MB_Left);
    }
};

}  // namespace

TEST(GuiLists, RowsKnowTheirIndexAndSelectionIsSingle) {
    Fixture f;
    f.fill(3);
    ListImageItem* logo = f.list->createImageItem("BlankLogo.dds", Size(256, 128));
    EXPECT_EQ(f.list->getNumberOfItems(), 4u);
    EXPECT_EQ(logo->getIndex(), 3);
    EXPECT_EQ(logo->getClass(), "ListImageItem");
    EXPECT_EQ(logo->getHeight(), 128);
    EXPECT_EQ(f.list->getItem(1)->getText(), "car 1");
    EXPECT_EQ(f.list->getItem(4), nullptr);
    EXPECT_EQ(f.list->getItem(-1), nullptr);
    EXPECT_EQ(f.list->getItem(2)->getPosition().y, 40);

    f.list->selectItem(1);
    f.list->selectItem(2);
    ASSERT_EQ(f.list->getSelection().size(), 1u);
    EXPECT_EQ(f.list->getSelection()[0]->getIndex(), 2);
    f.list->selectItem(9);  // outside: clears, raises nothing
    EXPECT_TRUE(f.list->getSelection().empty());

    f.list->clearItems();
    EXPECT_EQ(f.list->getNumberOfItems(), 0u);
    f.fill(1);
    EXPECT_EQ(f.list->getItem(0)->getIndex(), 0);
}

TEST(GuiLists, ClicksSelectEnabledRowsAndAnUnselectableListLetsTheSelectionGo) {
    Fixture f;
    f.fill(3);
    f.list->getItem(0)->setEnabled(false);  // header row
    int changes = 0, rowClicks = 0;
    f.list->addKindEventHandler(KIND_EVENT_CHANGED, [&](const EventArgs&) { ++changes; });
    f.list->getItem(2)->addWidgetEventHandler(WIDGET_EVENT_MOUSE_CLICK, [&](const EventArgs&) { ++rowClicks; });

    f.click({150, 105});  // header
    EXPECT_TRUE(f.list->getSelection().empty());
    f.click({150, 145});  // row 2
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(rowClicks, 1);
    ASSERT_EQ(f.list->getSelection().size(), 1u);
    EXPECT_EQ(f.list->getSelection()[0]->getIndex(), 2);
    f.click({150, 145});  // the selected row again: an ordinary list keeps it
    ASSERT_EQ(f.list->getSelection().size(), 1u);

    // Unselectable: clicks on other rows still pick them; the selected row's click lets
    // the selection go, and the change is raised each time.
    f.list->setUnselectable(true);
    changes = 0;
    f.click({150, 125});  // row 1
    ASSERT_EQ(f.list->getSelection().size(), 1u);
    EXPECT_EQ(f.list->getSelection()[0]->getIndex(), 1);
    EXPECT_EQ(changes, 1);
    f.click({150, 125});  // row 1 again
    EXPECT_TRUE(f.list->getSelection().empty());
    EXPECT_EQ(changes, 2);
    f.click({150, 105});  // the disabled header takes no click
    EXPECT_TRUE(f.list->getSelection().empty());
    EXPECT_EQ(changes, 2);
    f.list->selectItem(2);  // code selects as always
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(f.list->getSelection()[0]->getIndex(), 2);
}

TEST(GuiLists, OwnScrollBarScrollsRowsAndClipsHitsToTheList) {
    Fixture f;
    f.fill(20);  // 400 high in a 100 high list
    VScrollBar* bar = f.list->getVScrollBar();
    ASSERT_TRUE(bar->getVisible());
    EXPECT_EQ(bar->getClass(), "VScrollBar");
    EXPECT_FLOAT_EQ(bar->getButtonShare(), 0.25f);
    EXPECT_EQ(f.list->getClientRect().width, 200 - bar->getWidth());

    // Below the list, the rows that do not fit are not hit.
    f.manager.injectMousePosition(150, 210);
    EXPECT_EQ(f.manager.getWidgetUnderMouseCursor(), nullptr);

    bar->setPercentage(1);
    EXPECT_FLOAT_EQ(f.list->getScrollOffset().y, 300);
    EXPECT_FLOAT_EQ(f.list->getItem(19)->getScreenPosition().y, 180);
    f.manager.injectMousePosition(150, 185);
    EXPECT_EQ(f.manager.getWidgetUnderMouseCursor(), f.list->getItem(19));

    bar->scrollUp();
    EXPECT_FLOAT_EQ(bar->getPercentage(), 0.75f);
    bar->setButtonShare(0.5f);
    bar->scrollUp();
    EXPECT_FLOAT_EQ(bar->getPercentage(), 0.25f);
    // The arrow buttons step by the share until a step of their own is set; the track and
    // the wheel keep stepping by the share.
    bar->getMoreButton()->onMouseClicked();
    EXPECT_FLOAT_EQ(bar->getPercentage(), 0.75f);
    bar->setButtonScrollPercent(0.1f);
    bar->getLessButton()->onMouseClicked();
    EXPECT_FLOAT_EQ(bar->getPercentage(), 0.65f);
    bar->scrollUp();
    EXPECT_FLOAT_EQ(bar->getPercentage(), 0.15f);

    // The horizontal bar stays hidden until shown; rows as wide as the list.
    EXPECT_FALSE(f.list->getHScrollBar()->getVisible());
    EXPECT_FLOAT_EQ(f.list->getItem(0)->getWidth(), f.list->getClientRect().width);
}

// A row asked for a size keeps its height, and its width where the list is narrower; in a
// wider list it spans the list, and a text wider than asked widens the row to hold it.
TEST(GuiLists, ASizedTextRowIsAtLeastAsWideAsTheListAndItsText) {
    Fixture f;
    const Size asked(150, 80);
    ListTextItem* spans = f.list->createTextItem({TextSegment("Sans.12", ColourValue::White, "short")}, asked);
    EXPECT_EQ(spans->getHeight(), 80);
    EXPECT_EQ(spans->getWidth(), 200);
    ListTextItem* wide =
        f.list->createTextItem({TextSegment("Sans.12", ColourValue::White, std::string(60, 'w'))}, asked);
    EXPECT_GT(wide->getTextWidth(), 200);
    EXPECT_EQ(wide->getWidth(), wide->getTextWidth() + 8);
    EXPECT_EQ(wide->getPosition().y, 80);
    f.list->setSize(100, 100);
    EXPECT_EQ(spans->getWidth(), 150);
}

// A button share set for the rows a screen means to show stays while the list lays its rows
// out again (a wider row bringing up the horizontal bar, a resize); clearing the rows gives
// the list its own share back.
TEST(GuiLists, AButtonShareSetForTheRowsStaysUntilTheRowsAreCleared) {
    Fixture f;
    f.fill(20);
    VScrollBar* bar = f.list->getVScrollBar();
    bar->setButtonShare(0.4f);
    f.list->createTextItem(std::string(80, 'w'), "Sans.12", ColourValue::White);
    f.list->showHScrollBarIfNeeded();
    ASSERT_TRUE(f.list->getHScrollBar()->getVisible());
    f.list->setSize(220, 120);
    EXPECT_FLOAT_EQ(bar->getButtonShare(), 0.4f);
    f.list->clearItems();
    f.fill(10);  // 200 high: the view's share of them
    EXPECT_FLOAT_EQ(bar->getButtonShare(), f.list->getClientRect().height / 200);
    EXPECT_LT(bar->getButtonShare(), 0.7f);
}

TEST(GuiLists, ARowScrolledIntoViewMovesTheListByTheLeastThatShowsIt) {
    Fixture f;
    f.fill(20);  // rows of 20 in a list 100 high: 5 rows in view, 300 to scroll
    struct Case {
        float from;
        int row;
        float offset;
    };
    const Case cases[] = {
        {0, 7, 60},       // below the view: its bottom 160 at the view's bottom
        {0, 4, 0},        // already the last row in view: no move
        {1, 3, 60},       // above the view (offset 300): its top at the view's top
        {0.5f, 10, 150},  // in view: no move
        {0, 19, 300},     // the last row: the bar at its end
        {0.2f, 25, 60},   // no such row: no move
    };
    for (const Case& c : cases) {
        f.list->getVScrollBar()->setPercentage(c.from);
        f.list->scrollItemIntoView(c.row);
        EXPECT_FLOAT_EQ(f.list->getScrollOffset().y, c.offset) << c.row;
    }
    // Rows that all fit never scroll.
    Fixture small;
    small.fill(3);
    small.list->scrollItemIntoView(2);
    EXPECT_FLOAT_EQ(small.list->getScrollOffset().y, 0);
}

TEST(GuiLists, WheelOverARowRunsItsHandlerElseScrollsTheList) {
    Fixture f;
    f.fill(20);
    f.manager.injectMousePosition(150, 110);
    f.manager.injectMouseWheelChange(-120);
    EXPECT_FLOAT_EQ(f.list->getVScrollBar()->getPercentage(), 0.25f);

    float seen = 0;
    f.manager.injectMousePosition(150, 111);  // the rows moved under the cursor
    Widget* row = f.manager.getWidgetUnderMouseCursor();
    ASSERT_NE(row, nullptr);
    row->addWidgetEventHandler(WIDGET_EVENT_MOUSE_WHEEL, [&](const EventArgs& a) { seen = a.wheelChange; });
    f.manager.injectMouseWheelChange(120);
    EXPECT_EQ(seen, 120);
    EXPECT_FLOAT_EQ(f.list->getVScrollBar()->getPercentage(), 0.25f);
}

TEST(GuiCombos, SelectionShowsTheItemAndClickingPicksFromTheDropDown) {
    Fixture f;
    for (const char* c : {"France", "Germany", "Japan", "Italy", "Spain", "Sweden", "Brazil"}) {
        f.combo->createTextItem(c, "Sans.12", ColourValue::Black);
    }
    EXPECT_EQ(f.combo->getNumberOfItems(), 7u);
    EXPECT_EQ(f.combo->getDropDownList()->getClass(), "MenuPanel");
    EXPECT_EQ(f.combo->getDropDownList()->getOwner(), f.combo);
    EXPECT_EQ(f.combo->getItemList()[2]->getParent()->getClass(), "MenuPanel");

    std::vector<std::string> picked;
    f.combo->addKindEventHandler(KIND_EVENT_CHANGED, [&](const EventArgs&) {
        picked.push_back(f.combo->getSelectedItem()->getText());
    });
    f.combo->selectItem(2);
    EXPECT_EQ(f.combo->getText(), "Japan");

    f.click({450, 110});  // opens the drop-down below the box
    ASSERT_TRUE(f.combo->isDropDownListVisible());
    EXPECT_EQ(f.sheet->getOpenMenu(), f.combo->getDropDownList());
    EXPECT_TRUE(f.combo->getDropDownList()->getVScrollBar()->getVisible());  // 140 of rows in 100
    f.click({450, 124 + 20 + 10});  // second row
    EXPECT_FALSE(f.combo->isDropDownListVisible());
    EXPECT_EQ(picked, (std::vector<std::string>{"Japan", "Germany"}));
    EXPECT_EQ(f.combo->getText(), "Germany");

    f.click({450, 110});
    f.click({700, 500});  // a press elsewhere closes it without choosing
    EXPECT_FALSE(f.combo->isDropDownListVisible());
    EXPECT_EQ(picked.size(), 2u);

    f.combo->clearItems();
    EXPECT_EQ(f.combo->getSelectedItem(), nullptr);
    EXPECT_EQ(f.combo->getText(), "Germany");
}
