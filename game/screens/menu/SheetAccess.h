#pragma once
// One way for the screens to reach their sheet's widgets and to write texts: lookups
// that raise the GUI layer's exception when a name is missing (the screens catch it
// once per handler and log it, as a half-built sheet must not crash the game), and
// the shared text, window and list routines.
#include <string>
#include <vector>

#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/Exception.h"
#include "gui/Image.h"
#include "gui/List.h"
#include "gui/RadioButton.h"
#include "gui/ScrollBar.h"
#include "gui/Sheet.h"
#include "gui/TextBox.h"
#include "gui/Window.h"

class ScreenServices;

namespace menu {

// The widget of that name and kind; throws gui::Exception when it is missing.
template <class T = gui::Widget>
T& need(const gui::Widget& scope, const std::string& name) {
    gui::Widget* w = scope.findWidget(name);
    T* typed = dynamic_cast<T*>(w);
    if (!typed) throw gui::Exception("no widget '" + name + "' of the expected kind in '" + scope.getName() + "'");
    return *typed;
}

// A widget whose absence is tolerated (fitting targets the Parts call optional).
gui::Widget* optional(const gui::Widget& scope, const std::string& name);
// The first named widget of the shipped sheet that a player's saved layout lacks, empty when
// it has them all. A saved layout is the shipped sheet of its day with the windows moved, so
// one saved by an older version lacks what was added since.
std::string firstWidgetMissingFrom(const gui::Widget& shipped, const gui::Widget& layout);

// White text in the normal font at size, set on a text widget.
void setText(ScreenServices& s, gui::Widget& w, const std::string& text, int size = 12,
             const gui::ColourValue& colour = gui::ColourValue::White, int fontType = 1);
// The text colour of drop-down and list rows: light, as their boxes are dark.
inline const gui::ColourValue& dropDownTextColour() { return gui::ColourValue::White; }
// The text colour of the rows of boxes drawn on the light "Paper" skin.
inline const gui::ColourValue& paperTextColour() { return gui::ColourValue::Black; }
// The text colour that stands out on a box's field: dark on light skins, else light.
const gui::ColourValue& boxTextColour(const gui::Widget& box);
// The light red of warnings and falling figures.
inline gui::ColourValue lightRedText() { return gui::ColourValue(1, 0.7f, 0.7f, 1); }
// The same, then fitted to the widget.
void setFittedText(ScreenServices& s, gui::Widget& w, const std::string& text, int size = 12,
                   const gui::ColourValue& colour = gui::ColourValue::White);
// A window's title in the normal font of size 14, white.
void setTitle(ScreenServices& s, gui::Window& w, const std::string& text);
// Shows a window, centres it unless the screen keeps a custom layout, and raises it.
void showWindow(gui::Window& w, bool centre = true);
// The shared warning window with a message (size 14 for notices, 12 for refusals).
void showWarning(ScreenServices& s, gui::Sheet& sheet, const std::string& text, int size = 14);
// The report browsers' Back and Forward buttons: their words, and a press moving that browser.
void setUpReportBrowserButtons(ScreenServices& s, gui::Sheet& sheet);
// The text of a list's first selected row; "" without a selection.
std::string selectedText(const gui::List& list);
// Binds a list row or drop-down item's wheel to scroll its list.
void forwardListItemWheel(gui::Widget& item);
// Adds one row a text, white in the font of type 2 (monospace) at size 10, whose wheel scrolls
// the list, as the design lists of the automatic production windows show them; the length in
// characters of the longest text.
size_t addMonospaceRows(ScreenServices& s, gui::List& list, const std::vector<std::string>& texts);
// Scrolls a list so that up to four rows below the picked row show with it: the first row
// that exists of row + 4 down to row + 1 is brought into view, then the picked row itself.
void showRowsBelow(gui::List& list, int row);
// Selected radio button among names tested in order; -1 when none is selected.
int firstSelected(const gui::Widget& scope, const char* const* names, int count);

// Text box validators shared by the screens.
bool acceptDigit(char32_t c);
// Save names: no characters that file systems refuse or that leave the save folder.
bool acceptSaveNameChar(char32_t c);

// Writes a GUI exception's description to the log.
void logGuiException(const gui::Exception& e);
// Runs a handler body; a GUI exception (a missing widget) is logged and ends it.
template <class Body>
void guiGuarded(Body&& body) {
    try {
        body();
    } catch (const gui::Exception& e) {
        logGuiException(e);
    }
}

}  // namespace menu
