#pragma once
// Shared set-up of the GUI tests: the shipped font list loaded once.
#include <string>

#include "gui/Root.h"

namespace gui::test {

// Loads the content's font list (once) so measuring uses the game's fonts.
inline void loadFonts() {
    static bool loaded = [] {
        Root::getSingleton().getFonts().loadCatalogue(VT_GUI_FONT_LIST, Fonts::systemFontFolders());
        return true;
    }();
    (void)loaded;
}

}  // namespace gui::test
