#pragma once
// The rules by which a browser window turns GUI input into page input and picks the
// page zoom. Kept apart from the window so they can be checked without a browser.
#include <optional>
#include <string>

#include "browser/InputEvents.h"
#include "render/BrowserGui.h"

// The zoom level that shows pages at the GUI scale: pages are magnified by 1.2 to the
// power of the level, so scale s magnifies by 2 to the power (s - 1) / 2.
double zoomLevelForGuiScale(float guiScale);

// The zoom level a page gets when it has finished loading, or nothing to keep the
// current one: the wide report pages get level 0 in views narrower than 1600 pixels;
// other pages are raised to the GUI-scale level but never lowered.
std::optional<double> zoomAfterLoad(const std::string& url, int constructionWidth,
                                    float guiScale, double currentLevel);

// The image pixel under the pointer: screen position minus the window's screen
// position minus the image's place in the window's texture, truncated toward zero.
browser::MouseEvent imagePixel(const BrowserMouseArgs& args, GuiPoint windowScreen,
                               GuiPoint imageInTexture);

// The page's vertical wheel delta for a GUI wheel change: half of it, toward zero.
int pageWheelDelta(float wheelChange);

// What a key press does while the window has the focus.
struct KeyDownAction {
    bool resetZoom = false;  // Ctrl with = or keypad +
    bool ctrlMinus = false;  // Ctrl with - or keypad -
    std::optional<browser::KeyEvent> event;
};
// Applies a key press to the Ctrl state and says what to send.
KeyDownAction keyDownAction(const BrowserKeyArgs& key, bool& controlHeld);
// Applies a key release to the Ctrl state and gives the key-up event to send.
browser::KeyEvent keyUpEvent(const BrowserKeyArgs& key, bool& controlHeld);
