/*
 * Holds the input decisions as free functions that keep no state between calls: callers pass in
 * the widget, text or device position and act on the result themselves. Widgets are told apart by
 * their class name alone, so a class not named here gets no sound and takes no typed keys.
 */
#include "screens/common/ScreenInputRules.h"

#include "gui/Widget.h"

std::string clickSoundFor(const gui::Widget& widget, ClickSounds set) {
    const std::string& kind = widget.getClass();
    const bool all = set != ClickSounds::ButtonsAndBoxes;
    const bool comboIsChoice = set == ClickSounds::ComboBoxAsChoice;
    if (kind == "Button" || (all && !comboIsChoice && kind == "ComboBox")) {
        // The arrow buttons of a scroll bar sound like the bar.
        const gui::Widget* parent = widget.getParent();
        bool inBar = parent && (parent->getClass() == "HScrollBar" || parent->getClass() == "VScrollBar");
        return inBar ? "Scroll" : "Button";
    }
    if (kind == "RadioButton" || kind == "CheckBox" || (all && kind == "ListTextItem") ||
        (comboIsChoice && kind == "ComboBox"))
        return "RadioCheck";
    if (all && (kind == "HScrollBar" || kind == "VScrollBar")) return "Scroll";
    return std::string();
}

bool parseWholeNumber(const std::string& text, std::int64_t high, std::int64_t& value) {
    size_t from = text.find_first_not_of(" \t");
    if (from == std::string::npos) return false;
    const size_t to = text.find_last_not_of(" \t");
    std::int64_t v = 0;
    for (size_t i = from; i <= to; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        // Checked before the step, so a long run of digits never overflows.
        const int digit = c - '0';
        // Refuses a digit that would carry v past high: with high 120 and "125", v is 12 at the 5
        // and (120 - 5) / 10 is 11. Testing digit > high first matters because a negative
        // difference such as (3 - 8) / 10 truncates to 0 and would let 8 through.
        if (digit > high || v > (high - digit) / 10) return false;
        v = v * 10 + digit;
    }
    // Written only on success; a refused text leaves the caller's value untouched.
    value = v;
    return true;
}

bool takesTypedKeys(const gui::Widget* widget) {
    return widget && (widget->getClass() == "TextBox" || widget->getClass() == "TextArea");
}

PointerStep scalePointer(int absX, int absY, float sensitivity, float viewportWidth, float viewportHeight) {
    const float f = static_cast<float>(1.0 + 1.25 * sensitivity);
    PointerStep step;
    step.x = static_cast<float>(static_cast<int>(static_cast<float>(absX) * f));
    step.y = static_cast<float>(static_cast<int>(static_cast<float>(absY) * f));
    // At sensitivity 0.8 the factor is 2: in a 1280 wide viewport, device position 639 scales to
    // 1278, past 1277, and the device goes back to 1280 / 2 - 3 = 637.
    if (static_cast<float>(absX) * f >= viewportWidth - 3) step.resetAbsX = static_cast<int>(viewportWidth / f - 3);
    if (static_cast<float>(absY) * f >= viewportHeight - 3) step.resetAbsY = static_cast<int>(viewportHeight / f - 3);
    return step;
}
