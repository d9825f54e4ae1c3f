// The click sound by the class of the pressed widget, a typed whole number, the software
// cursor's speed-up with its hold inside the viewport, and the wheel over list rows.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "gui/ComboBox.h"
#include "gui/List.h"
#include "gui/ScrollBar.h"
#include "gui/SheetFile.h"
#include "gui/Widget.h"
#include "screens/common/ScreenInputRules.h"
#include "screens/common/SheetLookup.h"

namespace {

// A widget of a class inside a parent of another class.
struct Pressed {
    const char* parentClass;
    const char* widgetClass;
    const char* sound;
    const char* officeSound;    // the office sounds for buttons and boxes only
    const char* showroomSound;  // the showroom's drop-down sounds as a choice
};

class Plain : public gui::Widget {
public:
    Plain(const char* kind, const char* name) : gui::Widget(kind, name) {}
};

}  // namespace

TEST(MenuInputRules, APressSoundsByTheWidgetsClassAndScrollBarButtonsSoundLikeTheBar) {
    const Pressed cases[] = {
        {"Window", "Button", "Button", "Button", "Button"},
        {"Window", "ComboBox", "Button", "", "RadioCheck"},
        {"HScrollBar", "Button", "Scroll", "Scroll", "Scroll"},
        {"VScrollBar", "Button", "Scroll", "Scroll", "Scroll"},
        {"Window", "RadioButton", "RadioCheck", "RadioCheck", "RadioCheck"},
        {"Window", "CheckBox", "RadioCheck", "RadioCheck", "RadioCheck"},
        {"List", "ListTextItem", "RadioCheck", "", "RadioCheck"},
        {"Window", "HScrollBar", "Scroll", "", "Scroll"},
        {"List", "VScrollBar", "Scroll", "", "Scroll"},
        {"Window", "Label", "", "", ""},
        {"Window", "TextBox", "", "", ""},
        {"Window", "Image", "", "", ""},
    };
    for (const Pressed& c : cases) {
        Plain parent(c.parentClass, "parent");
        gui::Widget* child = parent.addChild(std::make_unique<Plain>(c.widgetClass, "child"));
        EXPECT_EQ(clickSoundFor(*child), c.sound) << c.widgetClass << " in " << c.parentClass;
        EXPECT_EQ(clickSoundFor(*child, ClickSounds::ButtonsAndBoxes), c.officeSound)
            << c.widgetClass << " in " << c.parentClass;
        EXPECT_EQ(clickSoundFor(*child, ClickSounds::ComboBoxAsChoice), c.showroomSound)
            << c.widgetClass << " in " << c.parentClass;
    }
}

TEST(MenuInputRules, TheSoftwareCursorIsSpedUpAndTheDeviceHeldThreePixelsInside) {
    // Sensitivity 0.5: f = 1.625.
    PointerStep middle = scalePointer(100, 200, 0.5f, 1024, 768);
    EXPECT_FLOAT_EQ(middle.x, 162);  // 162.5 truncated
    EXPECT_FLOAT_EQ(middle.y, 325);
    EXPECT_EQ(middle.resetAbsX, -1);
    EXPECT_EQ(middle.resetAbsY, -1);

    // 629 x 1.625 = 1022.1 reaches 1024 - 3: the device goes back to 1024 / 1.625 - 3;
    // this event keeps the unclamped position.
    PointerStep edge = scalePointer(629, 471, 0.5f, 1024, 768);
    EXPECT_FLOAT_EQ(edge.x, 1022);
    EXPECT_FLOAT_EQ(edge.y, 765);
    EXPECT_EQ(edge.resetAbsX, 627);
    EXPECT_EQ(edge.resetAbsY, 469);
    // Just short of the band: 628 x 1.625 = 1020.5 and 470 x 1.625 = 763.75 stay.
    EXPECT_EQ(scalePointer(628, 470, 0.5f, 1024, 768).resetAbsX, -1);
    EXPECT_EQ(scalePointer(628, 470, 0.5f, 1024, 768).resetAbsY, -1);

    // Sensitivity 0: f = 1, the cursor follows the device.
    PointerStep plain = scalePointer(1021, 10, 0.0f, 1024, 768);
    EXPECT_FLOAT_EQ(plain.x, 1021);
    EXPECT_EQ(plain.resetAbsX, 1021);
    // At f = 1 each side's band begins exactly at the size less 3: 1021 and 765 are held back,
    // 1020 and 764 are not.
    const struct {
        int x, y, resetX, resetY;
    } edges[] = {{1020, 764, -1, -1}, {1021, 765, 1021, 765}};
    for (const auto& e : edges) {
        const PointerStep s = scalePointer(e.x, e.y, 0.0f, 1024, 768);
        EXPECT_EQ(s.resetAbsX, e.resetX) << e.x;
        EXPECT_EQ(s.resetAbsY, e.resetY) << e.y;
    }
}

TEST(MenuInputRules, ATypedWholeNumberIsDigitsWithinItsRangeAndALongRunIsRefusedWithoutOverflow) {
    struct Typed {
        const char* text;
        std::int64_t high;
        bool read;
        std::int64_t value;
    };
    const Typed cases[] = {
        {"1500", 10000000, true, 1500},
        {" 42\t", 100, true, 42},
        {"100", 100, true, 100},
        {"101", 100, false, 0},
        {"0", 0, true, 0},
        {"5", 0, false, 0},
        {"1,500", 10000000, false, 0},
        {"-5", 100, false, 0},
        {"+5", 100, false, 0},
        {"4 2", 100, false, 0},
        {"12a", 100, false, 0},
        {"", 100, false, 0},
        {"   ", 100, false, 0},
        {"9223372036854775807", INT64_MAX, true, INT64_MAX},
        {"9223372036854775808", INT64_MAX, false, 0},
        {"99999999999999999999", INT64_MAX, false, 0},
    };
    for (const Typed& c : cases) {
        std::int64_t value = -1;
        EXPECT_EQ(parseWholeNumber(c.text, c.high, value), c.read) << '"' << c.text << '"';
        // A refused text leaves the value as it was.
        EXPECT_EQ(value, c.read ? c.value : -1) << '"' << c.text << '"';
    }
}

// The wheel over a list row or a drop-down item moves its list half a button share, down for
// no delta too; a list whose bar is hidden stays. Ten rows of 20 in view: a share of 0.5.
TEST(MenuInputRules, TheWheelOverARowOrADropDownItemMovesItsListHalfAShare) {
    auto sheet = gui::readSheet(R"(<Sheet name="Wheel" width="800" height="600">
  <List name="List_Rows" x="10" y="10" w="200" h="200" itemHeight="20"/>
  <List name="List_Short" x="10" y="250" w="200" h="200" itemHeight="20"/>
  <ComboBox name="Combo_Pick" x="300" y="10" w="150" h="24" dropDownHeight="100" itemHeight="20"/>
</Sheet>)",
                                "wheel");
    auto* rows = sheet->findWidgetAs<gui::List>("List_Rows");
    auto* pick = sheet->findWidgetAs<gui::ComboBox>("Combo_Pick");
    auto* shortList = sheet->findWidgetAs<gui::List>("List_Short");
    for (int i = 0; i < 20; ++i) {
        common::forwardListItemWheel(*rows->createTextItem("row", "Sans.12", gui::ColourValue::White));
        common::forwardListItemWheel(*pick->createTextItem("item", "Sans.12", gui::ColourValue::Black));
    }
    common::forwardListItemWheel(*shortList->createTextItem("row", "Sans.12", gui::ColourValue::White));
    rows->getVScrollBar()->setButtonShare(0.5f);
    gui::EventArgs wheel;
    const std::pair<float, float> notches[] = {{-120, 0.25f}, {0, 0.5f}, {120, 0.25f}};
    for (const auto& [delta, at] : notches) {
        wheel.wheelChange = delta;
        rows->getItem(3)->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_WHEEL, wheel);
        EXPECT_FLOAT_EQ(rows->getVScrollBar()->getPercentage(), at) << delta;
    }
    EXPECT_FLOAT_EQ(rows->getVScrollBar()->getButtonShare(), 0.5f);
    // The open drop-down: 100 / 20 - 1 = 4 rows of 20 in view, a share of 0.2, a notch 0.1.
    pick->showDropDownList();
    wheel.wheelChange = -120;
    pick->getItem(0)->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_WHEEL, wheel);
    EXPECT_FLOAT_EQ(pick->getItem(0)->getList()->getVScrollBar()->getPercentage(), 0.1f);
    ASSERT_FALSE(shortList->getVScrollBar()->getVisible());
    shortList->getItem(0)->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_WHEEL, wheel);
    EXPECT_FLOAT_EQ(shortList->getVScrollBar()->getPercentage(), 0.0f);
}
