// Which engine key each game key event presses.
#include <gtest/gtest.h>

#include <wpe/wpe.h>

#include "browser/KeyMapping.h"

using namespace browser;

TEST(KeyMapping, ControlCodesCharactersAndNothing) {
    struct Case {
        int code;
        char16_t character;
        std::uint32_t symbol;
    };
    const Case cases[] = {
        {8, 8, WPE_KEY_BackSpace},  // Backspace as the game sends it: code and character 8
        {8, 0, WPE_KEY_BackSpace},
        {13, 0, WPE_KEY_Return},
        {127, 0, WPE_KEY_Delete},
        {'a', 'a', WPE_KEY_a},
        {'a', 0, WPE_KEY_a},        // key-up: the character only as the code
        {'.', 0, WPE_KEY_period},   // not read as a virtual key (46 would be Delete there)
        {0, u'\u00e9', WPE_KEY_eacute},
        {0, 0, 0},                  // keys without a character press nothing
        {5, 0, 0},
    };
    for (const Case& c : cases) {
        KeyEvent event;
        event.windowsKeyCode = c.code;
        event.character = c.character;
        EXPECT_EQ(keySymbolFor(event), c.symbol) << "code " << c.code << " char " << int(c.character);
    }
}
