#pragma once
// The side panel every game screen carries at the right edge of its sheet: it slides open
// when the pointer comes onto it (or onto its arrow) and shows the player's research and
// construction under way and the recent activity; it closes again once the pointer leaves
// it to the left, top or bottom, unless it is pinned. The pin (only in render windows 2000
// pixels wide or more) and the refresh request are the framework's, shared by every screen:
// a pinned panel opens at once on each screen, and refills itself in the frame after the
// game data added an entry it lists. The chat button presses the tutorials menu's chat
// button of the same sheet. Each screen keeps one per visit and runs its two frame rules.
#include <functional>
#include <string>

#include "gui/Geometry.h"

class GameData;
namespace gui {
class Sheet;
}

namespace common {

class PanelServices;

class SidePanel {
public:
    SidePanel(PanelServices& services, GameData& data, gui::Sheet& sheet);

    // Binds the panel, its arrow, chat and pin, lays the chat button and the pin out by the
    // render window's width, places the panel closed and opens it when it is pinned in a
    // wide window.
    void setUp();
    // The same set-up with no guard of its own, for a screen whose one guard covers its whole
    // set-up: a widget the sheet lacks or holds as another kind throws.
    void setUpUnguarded();
    // The same set-up in steps, for a screen that orders them itself; a widget the sheet
    // lacks or holds as another kind throws. Binds the panel, its arrow and chat and lays the
    // chat button and the pin out by the render window's width, the panel marked closed:
    void bindAndLayOut();
    // the pin shows the unpin image and the panel opens at once, its lists filled;
    void openPinned();
    // the pin's click pins and unpins;
    void bindPin();
    // the panel stands closed at the right edge of the sheet, or open when pinned.
    void place();
    // Runs after every opening (a screen's tutorial watches it).
    void onOpened(std::function<void()> hook) { opened_ = std::move(hook); }
    // Runs after every pin or unpin with the new state (a screen moves its panels aside).
    void onPinToggled(std::function<void(bool pinned)> hook) { pinToggled_ = std::move(hook); }

    // Slides the panel open and fills its three lists; nothing while it stands open.
    void open();
    bool isOpen() const { return open_; }
    // Refresh rule of the frame: a pinned panel asked to refresh is put back in its closed
    // place and opened again with fresh lists.
    void refreshRule();
    // Closing rule of the frame, with the pointer's place in sheet pixels: an open panel
    // that is not pinned closes when the pointer is left of it, above it or below it.
    void closeRule(const gui::Point& pointer);
    // Pins or unpins the panel; it neither opens nor closes here.
    void togglePin();
    // A click on the chat button: the tutorials menu's chat button is pressed.
    void chatClicked(const std::string& widget);

private:
    void close();
    void placeClosed();

    PanelServices& s_;
    GameData& data_;
    gui::Sheet& sheet_;
    bool open_ = false;
    std::function<void()> opened_;
    std::function<void(bool)> pinToggled_;
};

}  // namespace common
