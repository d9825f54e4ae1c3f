/*
 * Builds a menu screen on the fixture's fake and fresh game data, then drives it by widget events
 * and updates; enterMenu() has to come first.
 */
#include "MenuFixture.h"

#include "gui/Widget.h"

void MenuFixture::TearDown() {
    menuScreen.reset();
    ScreenFixture::TearDown();
}

menu::MenuScreen& MenuFixture::enterMenu() {
    GameData& g = newGameData();
    menuScreen = std::make_unique<menu::MenuScreen>(*fake, g);
    menuScreen->enter();
    return *menuScreen;
}

void MenuFixture::click(const std::string& name) {
    gui::Widget* widget = menuScreen->sheet()->findWidget(name);
    ASSERT_NE(widget, nullptr) << name;
    widget->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
}

void MenuFixture::runPending() {
    // Stops after three updates, so an action may still be pending on return.
    for (int i = 0; i < 3 && menuScreen->pendingAction() != menu::kNoAction; ++i) menuScreen->update();
}
