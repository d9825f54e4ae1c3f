// The event rules the screens rely on: changes made from code raise the kind's event
// before the setter returns, disabled widgets stay silent, handlers run in binding
// order, and fireWidgetEvent runs handlers at once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GuiTestSupport.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/List.h"
#include "gui/RadioButton.h"
#include "gui/ScrollBar.h"
#include "gui/Sheet.h"
#include "gui/SheetFile.h"
#include "gui/Window.h"

using namespace gui;

namespace {

// Widget names double as lookup keys and as the sender names the tests compare, so renaming one
// here means changing kChanges and the expected strings as well.
const char* kSheet = R"(<Sheet name="Events" width="800" height="600">
  <Window name="Window_Main" x="10" y="10" w="400" h="300">
    <List name="List_Rows" x="5" y="5" w="200" h="100"/>
    <ComboBox name="Combo_Pick" x="210" y="5" w="150" h="24"/>
    <HScrollBar name="HScrollBar_Amount" x="5" y="120" w="200" h="16"/>
    <CheckBox name="CheckBox_Flag" x="5" y="140" w="150" h="22"/>
    <RadioButton name="RadioButton_A" x="5" y="170" w="150" h="22"/>
    <RadioButton name="RadioButton_B" x="5" y="195" w="150" h="22"/>
    <Button name="Button_Go" x="210" y="140" w="100" h="26" text="Go"/>
  </Window>
</Sheet>)";

struct Fixture {
    std::unique_ptr<Sheet> sheet;
    // Fonts are loaded before the sheet is read and before text items name Sans.12. The list and
    // the combo both end up with rows 0 to 2, so index 2 is "three", the last one the tests may
    // select.
    Fixture() {
        test::loadFonts();
        sheet = readSheet(kSheet, "events");
        auto* list = sheet->findWidgetAs<List>("List_Rows");
        auto* combo = sheet->findWidgetAs<ComboBox>("Combo_Pick");
        for (const char* row : {"one", "two", "three"}) {
            list->createTextItem(row, "Sans.12", ColourValue::White);
            combo->createTextItem(row, "Sans.12", ColourValue::Black);
        }
    }
};

// Each row: the widget, and the change made from code.
struct CodeChange {
    const char* widget;
    // Takes the sheet as an argument because the tests build a new one for each row; a widget
    // pointer captured here would outlive its sheet.
    std::function<void(Sheet&)> change;
};

// Two tests run over this table, so a kind added here is checked enabled, disabled by itself and
// inside a disabled window.
const std::vector<CodeChange> kChanges = {
    {"List_Rows", [](Sheet& s) { s.findWidgetAs<List>("List_Rows")->selectItem(1); }},
    {"Combo_Pick", [](Sheet& s) { s.findWidgetAs<ComboBox>("Combo_Pick")->selectItem(2); }},
    {"HScrollBar_Amount", [](Sheet& s) { s.findWidgetAs<HScrollBar>("HScrollBar_Amount")->setPercentage(0.5f); }},
    {"CheckBox_Flag", [](Sheet& s) { s.findWidgetAs<CheckBox>("CheckBox_Flag")->setChecked(true); }},
    {"RadioButton_B", [](Sheet& s) { s.findWidgetAs<RadioButton>("RadioButton_B")->select(); }},
};

}  // namespace

TEST(GuiEvents, ChangesFromCodeRaiseTheKindEventOnceBeforeReturning) {
    for (const auto& row : kChanges) {
        // A new sheet for each row keeps one row's change from altering the state the next one
        // starts from.
        Fixture f;
        std::vector<std::string> senders;
        f.sheet->findWidget(row.widget)->addKindEventHandler(
            KIND_EVENT_CHANGED, [&](const EventArgs& a) { senders.push_back(a.widget->getName()); });
        row.change(*f.sheet);
        // Comparing the whole list checks the count and the sender together: a second event would
        // give two names. Nothing runs between the change and this line, so an event put off until
        // later would leave the list empty.
        EXPECT_EQ(senders, std::vector<std::string>{row.widget}) << row.widget;
    }
}

TEST(GuiEvents, DisabledWidgetsAndWidgetsInDisabledWindowsRaiseNothing) {
    // The first pass disables the widget itself, the second only the window around it, so the
    // second holds only if a widget takes its parent's disabled state into account.
    for (bool disableWindow : {false, true}) {
        for (const auto& row : kChanges) {
            Fixture f;
            int calls = 0;
            Widget* w = f.sheet->findWidget(row.widget);
            w->addKindEventHandler(KIND_EVENT_CHANGED, [&](const EventArgs&) { ++calls; });
            (disableWindow ? static_cast<Widget*>(f.sheet->getWindow("Window_Main")) : w)->setEnabled(false);
            row.change(*f.sheet);
            EXPECT_EQ(calls, 0) << row.widget;
        }
    }
    Fixture f;
    Widget* button = f.sheet->findWidget("Button_Go");
    int clicks = 0;
    button->addWidgetEventHandler(WIDGET_EVENT_MOUSE_CLICK, [&](const EventArgs&) { ++clicks; });
    button->setEnabled(false);
    // The result tells whether handlers ran. It is false here although one is bound, and the
    // binding outlives the disabled spell: the same handler answers two lines further on.
    EXPECT_FALSE(button->fireWidgetEvent(WIDGET_EVENT_MOUSE_CLICK));
    button->setEnabled(true);
    EXPECT_TRUE(button->fireWidgetEvent(WIDGET_EVENT_MOUSE_CLICK));
    EXPECT_EQ(clicks, 1);
}

TEST(GuiEvents, DisabledListSelectsSilentlyAndKeepsTheSelection) {
    Fixture f;
    auto* list = f.sheet->findWidgetAs<List>("List_Rows");
    int calls = 0;
    list->addKindEventHandler(KIND_EVENT_CHANGED, [&](const EventArgs&) { ++calls; });
    list->setEnabled(false);
    list->selectItem(2);
    list->setEnabled(true);
    // Counted after the list is enabled again, so an event held back and delivered late would fail
    // here too.
    EXPECT_EQ(calls, 0);
    // An assertion that ends the test, since the next line reads element 0, which an empty
    // selection does not have.
    ASSERT_EQ(list->getSelection().size(), 1u);
    EXPECT_EQ(list->getSelection()[0]->getIndex(), 2);
}

TEST(GuiEvents, HandlersRunInBindingOrderAndFireWidgetEventRunsThemAtOnce) {
    Fixture f;
    Widget* button = f.sheet->findWidget("Button_Go");
    std::vector<std::string> order;
    for (const char* tag : {"first", "second", "third"}) {
        // The tag is captured by value: the handlers run after the loop, when a reference to its
        // variable would dangle.
        button->addWidgetEventHandler(WIDGET_EVENT_MOUSE_CLICK, [&, tag](const EventArgs& a) {
            order.push_back(std::string(tag) + ":" + a.widget->getName() + ":" + std::to_string(a.event));
        });
    }
    EXPECT_TRUE(button->fireWidgetEvent(WIDGET_EVENT_MOUSE_CLICK));
    EXPECT_EQ(order, (std::vector<std::string>{"first:Button_Go:16", "second:Button_Go:16", "third:Button_Go:16"}));

    // Arguments that name another widget reach the handler unchanged.
    order.clear();
    // Only the widget is filled in, yet the handler still reads event 16, so the number comes from
    // the call and not from these arguments.
    EventArgs args;
    args.widget = f.sheet->findWidget("CheckBox_Flag");
    button->fireWidgetEvent(WIDGET_EVENT_MOUSE_CLICK, args);
    EXPECT_EQ(order.front(), "first:CheckBox_Flag:16");

    // Taken handlers leave the widget silent and come back in binding order; the widget's
    // other events keep theirs.
    button->addWidgetEventHandler(WIDGET_EVENT_MOUSE_ENTER, [&](const EventArgs&) { order.push_back("enter"); });
    std::vector<EventHandler> taken = button->takeWidgetEventHandlers(WIDGET_EVENT_MOUSE_CLICK);
    // Taking hands the handlers over to the caller, who must keep them; the click event has none
    // left until they are added back.
    ASSERT_EQ(taken.size(), 3u);
    order.clear();
    // With no click handler bound the result is false even though the button is enabled.
    EXPECT_FALSE(button->fireWidgetEvent(WIDGET_EVENT_MOUSE_CLICK));
    EXPECT_TRUE(button->fireWidgetEvent(WIDGET_EVENT_MOUSE_ENTER));
    EXPECT_TRUE(button->takeWidgetEventHandlers(WIDGET_EVENT_MOUSE_CLICK).empty());
    // Handlers run in the order they are added, so going through the taken ones from the front
    // restores first, second, third.
    for (EventHandler& h : taken) button->addWidgetEventHandler(WIDGET_EVENT_MOUSE_CLICK, std::move(h));
    button->fireWidgetEvent(WIDGET_EVENT_MOUSE_CLICK);
    // "enter" leads because the mouse-enter event was fired after the list was cleared and before
    // the click handlers were back.
    EXPECT_EQ(order, (std::vector<std::string>{"enter", "first:Button_Go:16", "second:Button_Go:16", "third:Button_Go:16"}));
}

TEST(GuiEvents, VisibilityPositionAndSizeRaiseTheirEventsOnlyOnChange) {
    Fixture f;
    Window* window = f.sheet->getWindow("Window_Main");
    std::vector<int> events;
    for (int e : {WIDGET_EVENT_VISIBLE_CHANGED, WIDGET_EVENT_POSITION_CHANGED, WIDGET_EVENT_SIZE_CHANGED}) {
        window->addWidgetEventHandler(e, [&](const EventArgs& a) { events.push_back(a.event); });
    }
    window->show();                       // already visible
    window->setPosition(window->getPosition());
    window->setSize(window->getSize());
    EXPECT_TRUE(events.empty());
    window->hide();
    window->setPosition(50, 60);
    window->setSize(Size(250));           // a size made from one value
    // One event for each call, in call order: 6 from hide, 8 from setPosition, 4 from setSize.
    EXPECT_EQ(events, (std::vector<int>{6, 8, 4}));
    EXPECT_EQ(window->getSize(), Size(250, 250));
}

TEST(GuiEvents, ComboShownTextFromCodeRaisesNothing) {
    Fixture f;
    auto* combo = f.sheet->findWidgetAs<ComboBox>("Combo_Pick");
    int calls = 0;
    combo->addKindEventHandler(KIND_EVENT_CHANGED, [&](const EventArgs&) { ++calls; });
    combo->setText("Choose a design", "Sans.12", ColourValue::Black);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(combo->getText(), "Choose a design");
    // The text shown is separate from the selection, so code reading the selected item must expect
    // null while a prompt like this is shown.
    EXPECT_EQ(combo->getSelectedItem(), nullptr);
}

TEST(GuiEvents, AHandlerSettingItsOwnScrollBarAgainDoesNotRecurse) {
    Fixture f;
    auto* bar = f.sheet->findWidgetAs<HScrollBar>("HScrollBar_Amount");
    int calls = 0;
    bar->addKindEventHandler(KIND_EVENT_CHANGED, [&](const EventArgs&) {
        ++calls;
        // Setting 0.3 raises the event, and this line then moves the bar to 0.25. That inner
        // change is a real one, but it raises no event while the handler is running; otherwise
        // calls would be 2 after the first set.
        bar->setPercentage(0.25f);  // snaps to a step, as sliders with fixed steps do
    });
    bar->setPercentage(0.3f);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 0.25f);
    bar->setPercentage(2.0f);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 0.25f);  // handler ran again and snapped it
    // The silence lasts only as long as the handler runs: a later change from outside raises the
    // event again.
    EXPECT_EQ(calls, 2);
}

TEST(GuiEvents, WindowEventsAreBoundAndFiredByNumber) {
    Fixture f;
    Window* window = f.sheet->getWindow("Window_Main");
    std::vector<int> seen;
    window->addWindowEventHandler(WINDOW_EVENT_ESCAPE_CLOSED, [&](const EventArgs& a) { seen.push_back(a.event); });
    window->addWindowEventHandler(WINDOW_EVENT_NOTIFY, [&](const EventArgs& a) { seen.push_back(a.event); });
    window->fireWindowEvent(2);
    window->fireWindowEvent(1);
    // Fired in the order 2, 1, and each number reaches only its own handler; if both ran for
    // either number, four entries would be here.
    EXPECT_EQ(seen, (std::vector<int>{2, 1}));
}
