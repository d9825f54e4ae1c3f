/*
 * Writes text into the studio sheet's widgets, shows its windows and hands the shared text code a
 * set of callbacks onto StudioServices. Each text function first casts its widget to gui::TextUser
 * and throws gui::Exception when that fails, so a caller inside guiGuarded ends with a log line
 * from logGuiException. The text contexts capture the services by reference, so the services must
 * outlive them. The widget check at the end reports a missing name as a return value instead of
 * throwing.
 */
#include "screens/studio/StudioSheet.h"

#include "base/Log.h"
#include "gui/ComboBox.h"
#include "gui/TextBox.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "os/Portability.h"
#include "screens/common/SheetAccess.h"
#include "screens/studio/StudioScreen.h"
#include "screens/studio/StudioServices.h"

namespace studio {

void logGuiException(const gui::Exception& e) {
    logMessage(e.getFullDescription() + " Line: " + std::to_string(e.getLine()));
}

void setText(StudioServices& s, gui::Widget& w, const std::string& text, int size, bool black, bool withoutOffset) {
    auto* t = dynamic_cast<gui::TextUser*>(&w);
    if (!t) throw gui::Exception("widget '" + w.getName() + "' shows no text");
    // A drop-down's or a text box's text is black on the light skin those boxes
    // wear; a kept layout of older boxes on the dark skin shows it light.
    const bool box = dynamic_cast<gui::ComboBox*>(&w) || dynamic_cast<gui::TextBox*>(&w);
    // The black flag counts only for widgets that are not boxes; a box takes boxTextColour
    // whatever the caller asked for.
    const gui::ColourValue& colour = box     ? common::boxTextColour(w)
                                     : black ? gui::ColourValue::Black
                                             : gui::ColourValue::White;
    t->setText(text, s.getFontName(1, size, withoutOffset), colour);
}

void setBoxText(gui::Widget& box, const std::string& text, const std::string& font) {
    auto* t = dynamic_cast<gui::TextUser*>(&box);
    if (!t) throw gui::Exception("widget '" + box.getName() + "' shows no text");
    t->setText(text, font, common::boxTextColour(box));
}

void setTileText(StudioServices& s, gui::Widget& tile, const std::string& text, int size,
                 const gui::ColourValue& colour) {
    auto* t = dynamic_cast<gui::TextUser*>(&tile);
    if (!t) throw gui::Exception("widget '" + tile.getName() + "' shows no text");
    t->setText(text, s.getFontName(1, size), colour);
    s.fitTextToWidget(&tile);
    // The text's place inside the skin's edge.
    const float room = t->getTextRect().height;
    // Size 14 tries 12, then 10 if 12 is still too tall; size 12 tries only 10, and size 10 tries
    // nothing. Text too tall even at 10 stays at 10.
    for (int smaller : {12, 10})
        if (smaller < size && t->getTextHeight() > room) t->setText(text, s.getFontName(1, smaller), colour);
}

ui::TextContext studioTextContext(StudioServices& s) {
    ui::TextContext c;
    c.word = [&s](int id) { return s.getWord(id); };
    c.fontName = [&s](int type, int size, bool withoutOffset) { return s.getFontName(type, size, withoutOffset); };
    c.fontSizeOffset = [&s] { return s.settings().fontSizeOffset; };
    c.customLayout = [&s] { return s.customLayouts().rnd; };
    c.pumpWindowMessage = [] { os::pumpWindowMessage(); };
    return c;
}

void showWindow(gui::Widget& w, bool centre) {
    w.show();
    // A widget that is not a gui::Window is only shown: it is neither centred nor raised, and no
    // exception is thrown.
    if (auto* window = dynamic_cast<gui::Window*>(&w)) {
        if (centre) window->center();
        window->bringToFront();
    }
}

// Differs from the one-argument form in three ways: the caller supplies the layout test,
// padToWidth is filled in, and messages are pumped through the services instead of
// os::pumpWindowMessage.
ui::TextContext studioTextContext(StudioServices& s, std::function<bool()> customLayout) {
    ui::TextContext c;
    c.word = [&s](int id) { return s.getWord(id); };
    c.fontName = [&s](int type, int size, bool withoutOffset) { return s.getFontName(type, size, withoutOffset); };
    c.fontSizeOffset = [&s] { return s.settings().fontSizeOffset; };
    c.customLayout = std::move(customLayout);
    c.padToWidth = [&s](const std::string& text, int n, const std::string& font) { return s.padTextToWidth(text, n, font); };
    c.pumpWindowMessage = [&s] { s.pumpWindowMessage(); };
    return c;
}

std::string firstMissingStudioWidget(const gui::Sheet& sheet) {
    for (const StudioWidget& sw : studioWidgets()) {
        const gui::Widget* scope = &sheet;
        // An empty window name means the widget is looked up in the whole sheet. A missing window
        // is reported by its own name, before the widget expected inside it.
        if (*sw.window) {
            scope = sheet.getWindow(sw.window, false);
            if (!scope) return sw.window;
        }
        if (!scope->findWidget(sw.name, false)) return sw.name;
    }
    return std::string();
}

}  // namespace studio
