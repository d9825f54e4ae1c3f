#pragma once
// The world map on a new game of the tiny world, its widgets found by name: the base of the
// shipping and district window tests. A test's SetUp makes the game, sets up its cities, then
// calls startMap.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "screens/common/tests/ScreenFixture.h"
#include "screens/mapview/tests/RecordingMarkers.h"
#include "gui/ComboBox.h"
#include "gui/ListItem.h"
#include "gui/TextUser.h"
#include "screens/worldmap/WorldMapScreen.h"

class MapWindowFixture : public ScreenFixture {
protected:
    void startMap() {
        screen = std::make_unique<worldmap::WorldMapScreen>(*fake, *gd, markers);
        screen->enter();
    }
    void TearDown() override {
        screen.reset();
        ScreenFixture::TearDown();
    }
    template <class T = gui::Widget>
    T& n(const std::string& name) {
        gui::Widget* w = screen->sheet()->findWidget(name);
        EXPECT_NE(w, nullptr) << name;
        return *dynamic_cast<T*>(w);
    }
    std::string textOf(const std::string& name) { return n<gui::TextUser>(name).getText(); }
    // Whether the window stands in the middle of the sheet (centring keeps whole pixels).
    bool centred(const std::string& window) {
        gui::Widget& w = n(window);
        const gui::Sheet& sh = *screen->sheet();
        return std::abs(w.getPosition().x - (sh.getWidth() - w.getWidth()) / 2) <= 1 &&
               std::abs(w.getPosition().y - (sh.getHeight() - w.getHeight()) / 2) <= 1;
    }
    void press(const std::string& name) { n(name).fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK); }
    // The item of a combo (or list) shown as text, selected; false when there is none.
    bool choose(const std::string& combo, const std::string& text) {
        auto& box = n<gui::ComboBox>(combo);
        for (int i = 0; i < static_cast<int>(box.getNumberOfItems()); ++i)
            if (auto* item = dynamic_cast<gui::TextUser*>(box.getItem(i)); item && item->getText() == text) {
                box.selectItem(i);
                return true;
            }
        ADD_FAILURE() << text << " not in " << combo;
        return false;
    }
    // The texts of a combo's items in order.
    std::vector<std::string> itemsOf(const std::string& combo) {
        std::vector<std::string> out;
        auto& box = n<gui::ComboBox>(combo);
        for (int i = 0; i < static_cast<int>(box.getNumberOfItems()); ++i)
            out.push_back(dynamic_cast<gui::TextUser*>(box.getItem(i))->getText());
        return out;
    }

    RecordingMarkers markers;
    std::unique_ptr<worldmap::WorldMapScreen> screen;
};
