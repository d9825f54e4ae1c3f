#pragma once
// What the panels every game screen carries (side panel, notepad, bottom money panel) need
// of the framework: words, fonts, text fitting, the GUI scale, sounds, the window-message
// pump, the render window's width and the side panel's pin and refresh flags. The pin and
// the refresh request belong to the framework and are shared by every screen for the whole
// program run; tests keep them in the object.
#include <string>

namespace gui {
class Widget;
}

namespace common {

class PanelServices {
public:
    virtual ~PanelServices() = default;

    // The localised text of an id ("" when missing).
    virtual std::string getWord(int id) = 0;
    // Font resource of type 1 (normal) or 2 (mono) at a size, with the player's offset
    // unless withoutOffset.
    virtual std::string getFontName(int type, int size, bool withoutOffset = false) = 0;
    // Shrinks a widget's text (and its children's) until it fits.
    virtual void fitTextToWidget(gui::Widget* widget) = 0;
    virtual float guiScale() = 0;
    virtual void playSound(const std::string& name) = 0;
    // Lets one waiting window message through.
    virtual void pumpWindowMessage() = 0;
    // The render window's width in pixels, by which the side panel lays out its buttons.
    virtual int renderWindowWidth() = 0;

    // The side panel's pin, and the request to refill a pinned panel (set by game-data
    // operations that add entries the panel lists).
    virtual bool sidePanelPinned() { return pinned_; }
    virtual void setSidePanelPinned(bool pinned) { pinned_ = pinned; }
    virtual bool sidePanelRefreshRequested() { return refresh_; }
    virtual void setSidePanelRefreshRequested(bool requested) { refresh_ = requested; }

private:
    bool pinned_ = false, refresh_ = false;
};

}  // namespace common
