#pragma once
// Input rules the game screens share: the click sound of a press
// by the class of the widget under the cursor, a typed whole number, and the software
// cursor's speed-up with its hold inside the viewport.
#include <cstdint>
#include <string>

namespace gui {
class Widget;
}  // namespace gui

// The widget classes a screen's presses sound for: every control (the menu, the new-game
// screen, the map), the office's buttons, radio buttons and check boxes only, or every
// control with a drop-down sounding as a choice rather than a button (the showroom).
enum class ClickSounds { AllControls, ButtonsAndBoxes, ComboBoxAsChoice };

// The effect a press on widget plays ("Button", "Scroll", "RadioCheck"), "" for none.
std::string clickSoundFor(const gui::Widget& widget, ClickSounds set = ClickSounds::AllControls);

// Reads a typed whole number: digits only (blanks around them allowed), at most high.
// False for an empty text, separators, signs, letters or a value beyond high, so "1,500"
// is refused rather than read as 1.
bool parseWholeNumber(const std::string& text, std::int64_t high, std::int64_t& value);

// A text box or text area: the widget last clicked takes the typed keys (End among them)
// rather than the screen. Null is none.
bool takesTypedKeys(const gui::Widget* widget);

// Where the software cursor goes for the device's absolute position, and the absolute
// position the device is set back to when the cursor reached the viewport's far edge
// (-1 when that axis stays as it is).
struct PointerStep {
    float x = 0, y = 0;
    int resetAbsX = -1, resetAbsY = -1;
};
// The device position scaled by 1 + 1.25 x sensitivity; a scaled position 3 pixels or
// less from the right or bottom edge sets the device back inside.
PointerStep scalePointer(int absX, int absY, float sensitivity, float viewportWidth, float viewportHeight);
