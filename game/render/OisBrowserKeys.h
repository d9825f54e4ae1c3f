#pragma once
// The input devices' key event as a browser window takes it.
#include <OISKeyboard.h>

#include "render/BrowserGui.h"

inline BrowserKeyArgs browserKeyArgs(const OIS::KeyEvent& event) {
    return BrowserKeyArgs{static_cast<int>(event.key), event.text};
}
