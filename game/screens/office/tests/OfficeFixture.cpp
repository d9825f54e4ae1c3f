/*
 * Builds an office screen for a test, works its widgets by name and reads their text back. SetUp
 * puts the office's fake services in fake, and enterOffice then founds the game and creates the
 * screen. The press, type, textOf and select helpers go through that screen, so a test enters the
 * office before it uses them.
 */
#include "OfficeFixture.h"

#include <cstdio>

#include "gui/TextUser.h"
#include "os/Portability.h"

std::string RecordingOfficeData::text(float f) {
    char buffer[32];
    // %g keeps six significant digits and drops trailing zeros, so 2 x 0.504 is recorded as 1.008.
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(f));
    return buffer;
}

void OfficeFixture::SetUp() {
    ScreenFixture::SetUp();
    fake = std::make_unique<FakeOfficeServices>(*services, user);
}

void OfficeFixture::TearDown() {
    // A test may never have entered the office, and the screen must go before the base fixture
    // tears down.
    if (screen) screen->exit();
    screen.reset();
    ScreenFixture::TearDown();
}

office::OfficeScreen& OfficeFixture::enterOffice(bool recordData) {
    // EXPECT rather than ASSERT, which works only in functions returning void.
    EXPECT_TRUE(makeGame("Office", 1900, 1));
    office::OfficeData* data = &recording;
    if (!recordData) {
        realData = std::make_unique<office::GameOfficeData>(*gd);
        data = realData.get();
    }
    screen = std::make_unique<office::OfficeScreen>(*fake, *gd, *data);
    screen->enter();
    // The month's report opens on entry; the tests start from the bare office.
    for (gui::Window* window : screen->sheet()->getWindows())
        if (window->getName() != "SidePanel") window->hide();
    return *screen;
}

void OfficeFixture::press(const std::string& name) {
    gui::Widget* widget = screen->sheet()->findWidget(name);
    // Ends this call only; the test runs on. Visibility is not checked, so a hidden button can be
    // pressed.
    ASSERT_NE(widget, nullptr) << name;
    widget->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
}

void OfficeFixture::type(const std::string& box, const std::string& text) {
    auto& tb = w<gui::TextBox>(box);
    tb.setText("");
    // The cast keeps bytes above 127 from turning negative.
    for (char c : text) tb.typeCharacter(static_cast<unsigned char>(c));
}

std::string OfficeFixture::textOf(const std::string& name) { return w<gui::TextUser>(name).getText(); }

void OfficeFixture::select(const std::string& list, int row) { w<gui::List>(list).selectItem(row); }
