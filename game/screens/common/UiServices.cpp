/*
 * Wraps the screen services in callbacks for the text walks and the help classes, so words, fonts
 * and settings are read at each call, not when the bundle is built.
 */
#include "screens/common/UiServices.h"

#include "core/ReportFolders.h"
#include "screens/common/ScreenServices.h"

namespace common {

// The callbacks hold s by reference, so the services must outlive the returned context;
// customLayout is moved in and owned by it.
ui::TextContext screenTextContext(ScreenServices& s, std::function<bool()> customLayout) {
    ui::TextContext c;
    c.word = [&s](int id) { return s.getWord(id); };
    c.fontName = [&s](int type, int size, bool withoutOffset) { return s.getFontName(type, size, withoutOffset); };
    c.versionText = [] { return getVersionString(); };
    c.modName = [&s] { return s.settings().modName.empty() ? std::string("Default") : s.settings().modName; };
    c.fontSizeOffset = [&s] { return s.settings().fontSizeOffset; };
    c.customLayout = std::move(customLayout);
    c.padToWidth = [&s](const std::string& text, int n, const std::string& font) { return s.padTextToWidth(text, n, font); };
    c.pumpWindowMessage = [&s] { s.pumpWindowMessage(); };
    return c;
}

// Holds s by reference too, so a scale changed later is seen at the next guiScale call.
ui::HelpServices screenHelpServices(ScreenServices& s) {
    ui::HelpServices h;
    h.word = [&s](int id) { return s.getWord(id); };
    h.fontName = [&s](int type, int size, bool withoutOffset) { return s.getFontName(type, size, withoutOffset); };
    h.guiScale = [&s] { return s.guiScale(); };
    return h;
}

}  // namespace common
