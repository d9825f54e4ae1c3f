#pragma once
// The content's font list, loaded once, so GUI tests measure texts in the game's fonts.
#include "gui/Root.h"

inline void loadGuiFonts() {
    static const bool loaded = [] {
        gui::Root::getSingleton().getFonts().loadCatalogue(VT_GUI_FONT_LIST, gui::Fonts::systemFontFolders());
        return true;
    }();
    (void)loaded;
}
