#pragma once
// The world map on a new game of the tiny world, its widgets found by name: the base of the
// shipping and district window tests. A test's SetUp makes the game, sets up its cities, then
// calls startMap.
#include <memory>
#include <string>

#include "../../menu/tests/MenuFixture.h"
#include "screens/worldmap/WorldMapScreen.h"

class MapWindowFixture : public MenuFixture {
protected:
    void startMap() {
        screen = std::make_unique<worldmap::WorldMapScreen>(*fake, *gd, markers);
        screen->enter();
    }
    void TearDown() override {
        screen.reset();
        MenuFixture::TearDown();
    }
    template <class T = gui::Widget>
    T& n(const std::string& name) {
        gui::Widget* w = screen->sheet()->findWidget(name);
        EXPECT_NE(w, nullptr) << name;
        return *dynamic_cast<T*>(w);
    }
    std::string textOf(const std::string& name) { return n<gui::TextUser>(name).getText(); }
    void press(const std::string& name) { n(name).fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK); }

    RecordingMarkers markers;
    std::unique_ptr<worldmap::WorldMapScreen> screen;
};
