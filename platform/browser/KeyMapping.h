#pragma once
// Which engine key a game key event stands for.
#include <cstdint>

#include "InputEvents.h"

namespace browser {

// The engine's key symbol for the event: the control keys by their codes, otherwise
// the key typing the event's character (or, without one, the character its code
// names). 0 when the event names no key.
std::uint32_t keySymbolFor(const KeyEvent& event);

}  // namespace browser
