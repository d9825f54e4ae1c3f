#include "KeyMapping.h"

#include <wpe/wpe.h>

namespace browser {

namespace {

struct ControlKey {
    int code;
    std::uint32_t symbol;
};

// The keys that type no printable character, by the codes the game sends for them.
constexpr ControlKey kControlKeys[] = {
    {8, WPE_KEY_BackSpace}, {9, WPE_KEY_Tab},       {13, WPE_KEY_Return},
    {27, WPE_KEY_Escape},   {127, WPE_KEY_Delete},
};

std::uint32_t controlKeySymbol(int code) {
    for (const ControlKey& key : kControlKeys)
        if (key.code == code) return key.symbol;
    return 0;
}

}  // namespace

std::uint32_t keySymbolFor(const KeyEvent& event) {
    if (std::uint32_t symbol = controlKeySymbol(event.windowsKeyCode)) return symbol;
    if (std::uint32_t symbol = controlKeySymbol(event.character)) return symbol;
    std::uint32_t character = event.character ? event.character : event.windowsKeyCode;
    if (character < 32) return 0;
    return wpe_unicode_to_key_code(character);
}

}  // namespace browser
