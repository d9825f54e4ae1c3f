// The input rules every screen shares: arrow keys in lists, Tab among text boxes, the
// pressed look of released buttons, keys released at once to the browsers, and the
// tutorial highlights' pulse.
#include <gtest/gtest.h>

#include "GuiFonts.h"
#include "app/GuiInputRules.h"
#include "app/HighlightPulse.h"
#include "gui/Button.h"
#include "gui/List.h"
#include "gui/Sheet.h"
#include "gui/SheetFile.h"
#include "gui/Window.h"

using namespace gui;

namespace {

// Each test builds a fresh Form from this layout, calls one shared input rule directly with a
// widget, key code or clock value, and reads the outcome back from the sheet: the selected row,
// the keyboard listener, an opacity or the window order. No state passes from one test to the
// next. The layout itself carries cases: a label stands between two text boxes so Tab has
// something to pass over, and TextBox_Only sits alone in its window so that wrapping leads back to
// itself.
const char* kSheet = R"(<Sheet name="Input" width="800" height="600">
  <Window name="Window_Form" x="10" y="10" w="400" h="300">
    <TextBox name="TextBox_A" x="10" y="10" w="100" h="24"/>
    <Label name="Label_Between" x="10" y="40" w="100" h="24" text="between"/>
    <TextBox name="TextBox_B" x="10" y="70" w="100" h="24"/>
    <TextBox name="TextBox_C" x="10" y="100" w="100" h="24"/>
    <List name="List_Cars" x="150" y="10" w="200" h="200" itemHeight="20"/>
  </Window>
  <Window name="Window_Single" x="420" y="10" w="300" h="100">
    <TextBox name="TextBox_Only" x="10" y="10" w="100" h="24"/>
  </Window>
  <Window name="Window_TutorialNormal" x="420" y="200" w="300" h="100"/>
  <Window name="Window_Highlights" x="420" y="320" w="300" h="200" pointer="passes">
    <Image name="Image_Y" x="0" y="0" w="10" h="10"/>
    <Image name="Image_R" x="0" y="20" w="10" h="10"/>
    <Image name="Image_G" x="0" y="40" w="10" h="10"/>
    <Image name="Image_B" x="0" y="60" w="10" h="10"/>
  </Window>
</Sheet>)";

// The members are initialised in order, so sheet must stay declared before list, which points into
// it. Rows are added only after the fonts are loaded.
struct Form {
    std::unique_ptr<Sheet> sheet = readSheet(kSheet, "input");
    List* list = sheet->findWidgetAs<List>("List_Cars");
    Form() {
        loadGuiFonts();
        for (int i = 0; i < 4; ++i) list->createTextItem("car " + std::to_string(i), "Sans.12", ColourValue::White);
    }
    // Gives the first selected row's index, or -1 when nothing is selected, so a lost selection
    // differs from row 0.
    int selected() const { return list->getSelection().empty() ? -1 : list->getSelection().front()->getIndex(); }
};

constexpr int kUp = 200, kDown = 208;

}  // namespace

TEST(ListArrowKeys, MoveTheSelectionToEnabledNeighboursOnly) {
    struct Case {
        int start, key, expected;
        int disabled;  // row disabled before the key, -1 none
    };
    // With four rows, Down on row 3 and Up on row 0 stay put instead of wrapping. With row 2
    // disabled, Down from row 1 stays on 1 and does not skip to 3. Key 203 leaves the selection
    // alone.
    const Case cases[] = {
        {1, kDown, 2, -1}, {1, kUp, 0, -1}, {3, kDown, 3, -1}, {0, kUp, 0, -1}, {1, kDown, 1, 2}, {1, 203, 1, -1},
    };
    for (const Case& c : cases) {
        Form f;
        if (c.disabled >= 0) f.list->getItem(c.disabled)->setEnabled(false);
        f.list->selectItem(c.start);
        moveListSelection(f.list->getItem(c.start), c.key);
        EXPECT_EQ(f.selected(), c.expected) << "start " << c.start << " key " << c.key;
    }
}

TEST(ListArrowKeys, AButtonInsideARowMovesItsListAndNoClickDoesNothing) {
    Form f;
    f.list->selectItem(0);
    WidgetDesc button;
    button.className = "Button";
    button.name = "Button_InRow";
    button.rect = Rect(0, 0, 10, 10);
    Widget* inRow = f.list->getItem(0)->createChild(button);
    // The rule gets the button, not the row, so it has to find the list through the button's
    // parents.
    moveListSelection(inRow, kDown);
    EXPECT_EQ(f.selected(), 1);
    // A null widget stands for no click yet; the selection must stay on row 1.
    moveListSelection(nullptr, kDown);
    EXPECT_EQ(f.selected(), 1);
}

TEST(TabFocus, MovesToTheNextTextBoxAndWrapsToTheFirst) {
    Form f;
    // Each pair is the focused box and the one expected next. TextBox_Only keeps the focus, which
    // shows that the search stays within one window.
    const char* order[][2] = {{"TextBox_A", "TextBox_B"}, {"TextBox_B", "TextBox_C"}, {"TextBox_C", "TextBox_A"},
                              {"TextBox_Only", "TextBox_Only"}};
    for (const auto& step : order) {
        f.sheet->setKeyboardListener(f.sheet->findWidget(step[0]));
        focusNextTextBox(f.sheet.get());
        ASSERT_NE(f.sheet->getKeyboardListener(), nullptr);
        EXPECT_EQ(f.sheet->getKeyboardListener()->getName(), step[1]) << "from " << step[0];
    }
}

TEST(TabFocus, NothingHappensWithoutAVisibleFocusedTextBox) {
    Form f;
    focusNextTextBox(f.sheet.get());
    EXPECT_EQ(f.sheet->getKeyboardListener(), nullptr);
    Widget* a = f.sheet->findWidget("TextBox_A");
    f.sheet->setKeyboardListener(a);
    // The box is hidden while it has the keyboard, and it must still be the listener after the
    // call.
    a->hide();
    focusNextTextBox(f.sheet.get());
    EXPECT_EQ(f.sheet->getKeyboardListener(), a);
    // A null sheet has no result to compare; the call only has to return.
    focusNextTextBox(nullptr);
}

TEST(ReleasedButtons, LoseThePressedLookUnlessHeldDownOrOwnedByABarOrCombo) {
    Form f;
    Window* form = f.sheet->getWindow("Window_Form");
    auto make = [&](const std::string& name, const std::string& skin) {
        WidgetDesc d;
        d.className = "Button";
        d.name = name;
        d.skin = skin;
        d.rect = Rect(0, 250, 10, 10);
        return form->createChild(d);
    };
    EXPECT_TRUE(resetsPressedLookAfterRelease(*make("Button_Ok", "default")));
    // Same skin as Button_Ok, so here the name alone makes the difference.
    EXPECT_FALSE(resetsPressedLookAfterRelease(*make("Button_ZoomIn", "default")));
    EXPECT_FALSE(resetsPressedLookAfterRelease(*make("Button_WebBrowser_ReportsB_Back", "default")));
    EXPECT_FALSE(resetsPressedLookAfterRelease(*make("Button_Question", "QuestionBox")));
    // This button is a part of the list's scroll bar, not one made from a description.
    EXPECT_FALSE(resetsPressedLookAfterRelease(*f.list->getVScrollBar()->getMoreButton()));
    EXPECT_FALSE(resetsPressedLookAfterRelease(*f.sheet->findWidget("Label_Between")));
}

TEST(BrowserKeys, EditingAndArrowKeysAreReleasedOnlyWhenTheyComeUp) {
    // False means that the browser gets the release when the key comes up, not straight after the
    // press.
    for (int key : {14, 15, 200, 203, 205, 208, 211}) EXPECT_FALSE(browserReleasesAtPress(key)) << key;
    for (int key : {30, 57, 28, 29, 1}) EXPECT_TRUE(browserReleasesAtPress(key)) << key;
}

TEST(HighlightPulse, FadesDownAndUpInStepsOfATenthEveryHundredMilliseconds) {
    Form f;
    std::array<Widget*, 4> h{f.sheet->findWidget("Image_Y"), f.sheet->findWidget("Image_R"),
                             f.sheet->findWidget("Image_G"), f.sheet->findWidget("Image_B")};
    HighlightPulse pulse;
    std::vector<int> seen;  // opacities in hundredths
    std::uint64_t now = 0;
    for (int i = 0; i < 20; ++i) {
        // A step of 101 puts every call just past the 100 ms limit, so none of the twenty is
        // refused.
        now += 101;
        ASSERT_TRUE(pulse.pulse(h, false, now));
        // Adding 0.5 before the cut rounds to the nearest hundredth, so a float slightly under
        // 0.65 still reads as 65.
        seen.push_back(static_cast<int>(h[0]->getRelativeOpacity() * 100 + 0.5f));
        EXPECT_EQ(h[3]->getRelativeOpacity(), h[0]->getRelativeOpacity());
    }
    // The first pulse gives 65 and the second 75; then it falls to 5, turns, and from there on
    // turns at 65.
    const std::vector<int> expected{65, 75, 65, 55, 45, 35, 25, 15, 5, 15, 25, 35, 45, 55, 65, 55, 45, 35, 25, 15};
    EXPECT_EQ(seen, expected);
    // The last accepted pulse was at 2020, so this one at 2120 is exactly 100 ms later and still
    // too early.
    EXPECT_FALSE(pulse.pulse(h, false, now + 100)) << "within 100 ms";
    for (Widget* w : h) w->hide();
    EXPECT_FALSE(pulse.pulse(h, false, now + 500)) << "nothing visible";
    // The same time and the same hidden widgets as the refused call above, so only the forced flag
    // can make it true.
    EXPECT_TRUE(pulse.pulse(h, true, now + 500)) << "forced";
}

TEST(HighlightPulse, KeepsTheFramesAndTheTutorialPageInFrontUnlessAComboBoxWasPressed) {
    Form f;
    // Empty places in the array are allowed; the one image is enough to lead to its window.
    std::array<Widget*, 4> h{f.sheet->findWidget("Image_Y"), nullptr, nullptr, nullptr};
    Window* highlights = f.sheet->getWindow("Window_Highlights");
    Window* form = f.sheet->getWindow("Window_Form");
    HighlightPulse pulse;
    // While this flag is set the pulse leaves the window order alone, so the form stays last,
    // which is frontmost. The calls are a second apart, so the time limit plays no part.
    pulse.comboBoxPressed = true;
    f.sheet->focusWindow(form);
    pulse.pulse(h, false, 1000);
    EXPECT_EQ(f.sheet->getWindowsInZOrder().back(), form);
    pulse.comboBoxPressed = false;
    pulse.pulse(h, false, 2000);
    EXPECT_EQ(f.sheet->getWindowsInZOrder().back(), highlights);
    // The tutorial page in focus is raised, and the frames over it, so a frame on the page's
    // own button shows.
    Window* page = f.sheet->getWindow("Window_TutorialNormal");
    f.sheet->focusWindow(page);
    // Puts the form over the page without taking the focus from it, so the pulse has to raise the
    // page itself.
    f.sheet->bringToFront(form);
    pulse.pulse(h, false, 3000);
    const auto& order = f.sheet->getWindowsInZOrder();
    // Guards the size() - 2 below, which would wrap round on a shorter list.
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(order[order.size() - 2], page);
    EXPECT_EQ(order.back(), highlights);
    // Raising the highlights over the page must not move the focus to them.
    EXPECT_EQ(f.sheet->getWindowInFocus(), page);
}
