// Injected input: clicks, hover, typing into text boxes, windows brought to front,
// dragged and closed, and handlers that destroy the widget they serve.
#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include "gui/Button.h"
#include "gui/CheckBox.h"
#include "gui/GUIManager.h"
#include "gui/List.h"
#include "gui/Sheet.h"
#include "gui/SheetFile.h"
#include "gui/TextBox.h"
#include "gui/Window.h"

using namespace gui;

namespace {

const char* kSheet = R"(<Sheet name="Input" width="800" height="600">
  <Window name="Window_Back" x="0" y="0" w="300" h="300" title="Back">
    <Button name="Button_Back" x="10" y="10" w="100" h="30" text="Back"/>
    <TextBox name="TextBox_Amount" x="10" y="50" w="150" h="24"/>
    <TextBox name="TextBox_Name" x="10" y="80" w="150" h="24"/>
    <CheckBox name="CheckBox_Auto" x="10" y="110" w="150" h="22" text="Auto"/>
    <List name="List_Things" x="10" y="140" w="200" h="100"/>
  </Window>
  <Window name="Window_Front" x="200" y="100" w="300" h="200" title="Front"/>
</Sheet>)";

struct Fixture {
    std::unique_ptr<Sheet> sheet = readSheet(kSheet, "input");
    GUIManager manager{GUIManagerDesc{"InputGUIManager", {800, 600}, 100}};
    Fixture() {
        test::loadFonts();
        manager.setActiveSheet(sheet.get());
    }
    Point centreOf(const std::string& name) {
        Rect r = sheet->findWidget(name)->getScreenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    void moveTo(Point p) { manager.injectMousePosition(p.x, p.y); }
    void click(Point p) {
        moveTo(p);
        manager.injectMouseButtonDown(MB_Left);
        manager.injectMouseButtonUp(MB_Left);
    }
    void type(const std::u32string& text) {
        for (char32_t c : text) manager.injectChar(c);
    }
};

}  // namespace

TEST(GuiInput, PressAndReleaseOnAButtonRaiseDownUpClickInOrder) {
    Fixture f;
    Widget* button = f.sheet->findWidget("Button_Back");
    std::vector<int> events;
    for (int e : {14, 15, 16, 19, 20}) {
        button->addWidgetEventHandler(e, [&](const EventArgs& a) { events.push_back(a.event); });
    }
    f.click(f.centreOf("Button_Back"));
    EXPECT_EQ(events, (std::vector<int>{19, 14, 15, 16}));
    EXPECT_EQ(f.manager.getLastClickedWidget(), button);
    EXPECT_EQ(f.manager.getWidgetUnderMouseCursor(), button);

    // Released elsewhere: no click.
    events.clear();
    f.moveTo(f.centreOf("Button_Back"));
    f.manager.injectMouseButtonDown(MB_Left);
    f.moveTo({250, 250});
    f.manager.injectMouseButtonUp(MB_Left);
    EXPECT_EQ(events, (std::vector<int>{14, 20}));
    // Over the bare sheet there is no widget under the cursor.
    f.moveTo({700, 550});
    EXPECT_EQ(f.manager.getWidgetUnderMouseCursor(), nullptr);
}

TEST(GuiInput, TextBoxesTakeValidatedCharactersAndReportTyping) {
    Fixture f;
    auto* amount = f.sheet->findWidgetAs<TextBox>("TextBox_Amount");
    auto* name = f.sheet->findWidgetAs<TextBox>("TextBox_Name");
    std::vector<std::string> events;
    amount->addWidgetEventHandler(11, [&](const EventArgs&) { events.push_back("typed:" + amount->getText()); });
    amount->addWidgetEventHandler(10, [&](const EventArgs&) { events.push_back("done:" + amount->getText()); });
    amount->setTextInputValidator([](char32_t c) { return c >= U'0' && c <= U'9'; });

    f.click(f.centreOf("TextBox_Amount"));
    EXPECT_EQ(f.sheet->getKeyboardListener(), amount);
    f.type(U"1a2");
    f.manager.injectKeyDown(KC_BACK);
    f.type(U"5");
    f.manager.injectKeyDown(KC_RETURN);
    EXPECT_EQ(amount->getText(), "15");
    EXPECT_EQ(events, (std::vector<std::string>{"typed:1", "typed:12", "typed:1", "typed:15", "done:15"}));

    // A new validator replaces the old one.
    amount->setTextInputValidator([](char32_t c) { return c == U'x'; });
    f.type(U"7x");
    EXPECT_EQ(amount->getText(), "15x");

    // Code points the font cannot show are refused by the manager.
    f.manager.setSupportedCodePoints(std::vector<std::pair<char32_t, char32_t>>{{U' ', U'~'}});
    f.click(f.centreOf("TextBox_Name"));  // focus moves: the amount box is done
    EXPECT_EQ(events.back(), "done:15x");
    f.type(U"Bj\u00f6rn");
    EXPECT_EQ(name->getText(), "Bjrn");
    name->setCursorIndex(0);
    f.manager.injectKeyDown(KC_DELETE);
    EXPECT_EQ(name->getText(), "jrn");
}

TEST(GuiInput, WindowsComeToFrontAreDraggedResizedAndClosed) {
    Fixture f;
    Window* back = f.sheet->getWindow("Window_Back");
    Window* front = f.sheet->getWindow("Window_Front");
    EXPECT_EQ(f.sheet->getWindowsInZOrder().back(), front);

    // Where they overlap, the front window is hit; a press brings the back one forward.
    f.moveTo({250, 200});
    EXPECT_EQ(f.manager.getWidgetUnderMouseCursor(), front);
    f.click({50, 200});
    EXPECT_EQ(f.sheet->getWindowsInZOrder().back(), back);
    EXPECT_EQ(f.sheet->getWindowInFocus(), back);
    f.moveTo({250, 200});
    EXPECT_NE(f.manager.getWidgetUnderMouseCursor(), front);

    // Dragging the front window's title bar moves it (event 8).
    std::vector<Point> moves;
    front->addWidgetEventHandler(8, [&](const EventArgs&) { moves.push_back(front->getPosition()); });
    f.moveTo({400, 110});
    f.manager.injectMouseButtonDown(MB_Left);
    f.moveTo({420, 140});
    f.manager.injectMouseButtonUp(MB_Left);
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(front->getPosition(), Point(220, 130));
    EXPECT_EQ(f.sheet->getWindowsInZOrder().back(), front);

    // The lower right corner resizes it (event 4).
    int sizes = 0;
    front->addWidgetEventHandler(4, [&](const EventArgs&) { ++sizes; });
    f.moveTo({220 + 300 - 2, 130 + 200 - 2});
    f.manager.injectMouseButtonDown(MB_Left);
    f.moveTo({220 + 300 + 48, 130 + 200 + 18});
    f.manager.injectMouseButtonUp(MB_Left);
    EXPECT_GT(sizes, 0);
    EXPECT_EQ(front->getSize(), Size(350, 220));

    // The close button hides the window (event 6).
    int shown = 0;
    front->addWidgetEventHandler(6, [&](const EventArgs&) { ++shown; });
    Rect close = front->getTitleBar()->getCloseButton()->getScreenRect();
    f.click({close.x + close.width / 2, close.y + close.height / 2});
    EXPECT_FALSE(front->getVisible());
    EXPECT_EQ(shown, 1);

    // Centring puts it in the middle of the sheet.
    front->center();
    EXPECT_EQ(front->getPosition(), Point(225, 190));
}

// The focus goes with the window the player presses in, and a hidden window gives it up,
// whether it is hidden itself or with the sheet; hiding another window leaves it, and showing
// the hidden one again does not give it back.
TEST(GuiInput, AHiddenWindowGivesUpTheFocus) {
    Fixture f;
    Window* back = f.sheet->getWindow("Window_Back");
    Window* front = f.sheet->getWindow("Window_Front");
    f.click(f.centreOf("Button_Back"));
    ASSERT_EQ(f.sheet->getWindowInFocus(), back);
    front->hide();
    EXPECT_EQ(f.sheet->getWindowInFocus(), back);
    back->hide();
    EXPECT_EQ(f.sheet->getWindowInFocus(), nullptr);
    back->show();
    EXPECT_EQ(f.sheet->getWindowInFocus(), nullptr);
    f.sheet->focusWindow(back);
    f.sheet->hide();
    EXPECT_EQ(f.sheet->getWindowInFocus(), nullptr);
}

// A layer that lets the pointer pass (the tutorial's frames over the screen) takes no
// click: the button under it gets the click, and hovering finds the button.
TEST(GuiInput, ALayerThePointerPassesThroughLeavesClicksToWhatLiesBelow) {
    Fixture f;
    auto layer = readSheet(R"(<Sheet name="Layer" width="800" height="600">
  <Window name="Window_Back" x="0" y="0" w="300" h="300" title="Back">
    <Button name="Button_Back" x="10" y="10" w="100" h="30" text="Back"/>
  </Window>
  <Window name="Window_Layer" x="0" y="0" w="800" h="600" titleBar="false" skin="transparent" pointer="passes">
    <Image name="Image_Frame" x="0" y="30" w="200" h="60"/>
  </Window>
</Sheet>)", "layer");
    f.manager.setActiveSheet(layer.get());
    int clicks = 0;
    layer->findWidget("Button_Back")->addWidgetEventHandler(WIDGET_EVENT_MOUSE_CLICK, [&](const EventArgs&) { ++clicks; });
    Rect r = layer->findWidget("Button_Back")->getScreenRect();
    f.click({r.x + r.width / 2, r.y + r.height / 2});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(f.manager.getWidgetUnderMouseCursor(), layer->findWidget("Button_Back"));
}

TEST(GuiInput, CheckBoxClickTogglesAndAHandlerMayDestroyTheRowItServes) {
    Fixture f;
    auto* check = f.sheet->findWidgetAs<CheckBox>("CheckBox_Auto");
    std::vector<bool> states;
    check->addKindEventHandler(0, [&](const EventArgs&) { states.push_back(check->getChecked()); });
    f.click(f.centreOf("CheckBox_Auto"));
    f.click(f.centreOf("CheckBox_Auto"));
    EXPECT_EQ(states, (std::vector<bool>{true, false}));

    // Clicking a row refreshes the list: the row clicked is destroyed inside its handler.
    auto* list = f.sheet->findWidgetAs<List>("List_Things");
    int refreshes = 0;
    std::function<void()> fill = [&] {
        list->clearItems();
        for (int i = 0; i < 3; ++i) {
            ListItem* row = list->createTextItem("row", "Sans.12", ColourValue::White);
            row->addWidgetEventHandler(16, [&](const EventArgs&) {
                ++refreshes;
                fill();
            });
        }
    };
    fill();
    Point row = f.centreOf(list->getItem(1)->getName());
    f.click(row);
    f.click(row);
    EXPECT_EQ(refreshes, 2);
    EXPECT_EQ(list->getNumberOfItems(), 3u);
}
