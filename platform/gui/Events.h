#pragma once
// Event numbers, event arguments and handler types. The numbers are passed as they
// stand by the screens, so they are plain ints with named constants for readability.
#include <functional>

#include "gui/Geometry.h"

namespace gui {

class Widget;

// Widget events: any widget raises them.
enum WidgetEvent : int {
    WIDGET_EVENT_SIZE_CHANGED = 4,
    WIDGET_EVENT_VISIBLE_CHANGED = 6,
    WIDGET_EVENT_POSITION_CHANGED = 8,
    WIDGET_EVENT_TEXT_DONE = 10,      // text box: Return pressed or focus lost
    WIDGET_EVENT_TEXT_TYPED = 11,     // text box: a character was accepted or removed
    WIDGET_EVENT_MOUSE_BUTTON_DOWN = 14,
    WIDGET_EVENT_MOUSE_BUTTON_UP = 15,
    WIDGET_EVENT_MOUSE_CLICK = 16,
    WIDGET_EVENT_MOUSE_ENTER = 19,
    WIDGET_EVENT_MOUSE_LEAVE = 20,
    WIDGET_EVENT_MOUSE_MOVE = 21,
    WIDGET_EVENT_MOUSE_WHEEL = 22,
};

// Kind events: raised by one kind of widget only.
enum KindEvent : int {
    // Check box checked, radio button selected, combo box or list selection,
    // scroll bar position: the value changed.
    KIND_EVENT_CHANGED = 0,
    // Window events.
    WINDOW_EVENT_ESCAPE_CLOSED = 1,
    WINDOW_EVENT_NOTIFY = 2,
};

enum MouseButton : int { MB_Left = 0, MB_Right = 1, MB_Middle = 2 };

// What a handler is told. widget names the sender; handlers tell senders apart by
// its name.
struct EventArgs {
    Widget* widget = nullptr;
    int event = -1;
    Point position;          // mouse position in viewport pixels
    float wheelChange = 0;   // > 0 away from the player
    int button = MB_Left;
    int keyCode = 0;         // OIS key code for key events
    char32_t codePoint = 0;  // typed character
};

using EventHandler = std::function<void(const EventArgs&)>;
// Decides whether a typed code point is accepted into a text box.
using TextInputValidator = std::function<bool(char32_t)>;

// Binds a member function of a screen as an event handler.
template <class T>
EventHandler EventHandlerPointer(void (T::*function)(const EventArgs&), T* object) {
    return [function, object](const EventArgs& args) { (object->*function)(args); };
}

// Binds a member function of a screen as a text input validator.
template <class T>
TextInputValidator TextInputValidatorPointer(bool (T::*function)(char32_t), T* object) {
    return [function, object](char32_t codePoint) { return (object->*function)(codePoint); };
}

// OIS key codes the text boxes act on.
enum KeyCode : int {
    KC_ESCAPE = 1, KC_BACK = 14, KC_TAB = 15, KC_RETURN = 28, KC_NUMPADENTER = 156,
    KC_HOME = 199, KC_UP = 200, KC_LEFT = 203, KC_RIGHT = 205, KC_END = 207,
    KC_DOWN = 208, KC_DELETE = 211,
};

}  // namespace gui
