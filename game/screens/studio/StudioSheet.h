#pragma once
// One way for the studio to reach its sheet's widgets: lookups that raise the GUI
// layer's exception when a name is missing (each handler catches it once and logs it,
// so a half-built sheet never crashes the studio), and the text routines.
#include <functional>
#include <string>

#include "gui/Exception.h"
#include "gui/Sheet.h"
#include "gui/Widget.h"
#include "localization/ScreenTexts.h"

class StudioServices;

namespace studio {

// The widget of that name and kind; throws gui::Exception when it is missing.
template <class T = gui::Widget>
T& need(const gui::Widget& scope, const std::string& name) {
    T* typed = dynamic_cast<T*>(scope.findWidget(name));
    if (!typed) throw gui::Exception("no widget '" + name + "' of the expected kind in '" + scope.getName() + "'");
    return *typed;
}

// Runs a handler body; a GUI exception (a missing widget) is logged and ends it.
void logGuiException(const gui::Exception& e);
template <class Body>
void guiGuarded(Body&& body) {
    try {
        body();
    } catch (const gui::Exception& e) {
        logGuiException(e);
    }
}

// Sets a text widget's text in the normal font at size, white unless black is asked; a
// drop-down's or a text box's text takes the colour that stands out on its box.
void setText(StudioServices& s, gui::Widget& w, const std::string& text, int size = 12, bool black = false,
             bool withoutOffset = false);
// Writes a text box's text in the font given and the colour that stands out on its box: the
// black on the light skin the studio's name and figure boxes wear, light on the dark
// box of a kept older layout.
void setBoxText(gui::Widget& box, const std::string& text, const std::string& font);
// What the screen-text tables read of the studio's framework (words, fonts, window pump).
ui::TextContext studioTextContext(StudioServices& s);
// Shows a window, centres it unless centre is false, and brings it to the front.
void showWindow(gui::Widget& w, bool centre = true);

// A part's tile (a button that wraps its text over the part's picture): the name in the
// normal font of size and the colour, fitted to the tile's width, and a name that wraps to
// more lines than the tile is high steps down to 12 and then 10 points, so no line is cut.
void setTileText(StudioServices& s, gui::Widget& tile, const std::string& text, int size,
                 const gui::ColourValue& colour);

// What the studio's text walks read: its words, fonts, settings and layout flag.
ui::TextContext studioTextContext(StudioServices& s, std::function<bool()> customLayout);

// The names the studio's code looks up that a sheet lacks (empty when complete).
std::string firstMissingStudioWidget(const gui::Sheet& sheet);

}  // namespace studio
