#pragma once
// Mouse and keyboard events as the game hands them to a browser, in view pixels.
#include <cstdint>

namespace browser {

enum Modifier : std::uint32_t {
    ModifierShift = 1u << 1,
    ModifierControl = 1u << 2,
    ModifierAlt = 1u << 3,
};

struct MouseEvent {
    int x = 0;
    int y = 0;
    std::uint32_t modifiers = 0;
};

enum class MouseButton { Left, Middle, Right };

enum class KeyEventType {
    RawKeyDown,  // a key press without its character
    KeyDown,     // a key press
    KeyUp,       // a key release
    Char,        // a typed character
};

struct KeyEvent {
    KeyEventType type = KeyEventType::RawKeyDown;
    std::uint32_t modifiers = 0;
    // Control keys by their codes (8 Backspace, 9 Tab, 13 Return, 27 Escape, 127 Delete);
    // any other code is read as the character it names.
    int windowsKeyCode = 0;
    int nativeKeyCode = 0;
    bool isSystemKey = false;
    char16_t character = 0;
    char16_t unmodifiedCharacter = 0;
    bool focusOnEditableNode = false;
};

}  // namespace browser
