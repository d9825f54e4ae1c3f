#pragma once
// The screens' text, window and list routines over the shared sheet lookups
// (game/screens/common/SheetLookup.h).
#include <memory>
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
#include "screens/common/SheetLookup.h"

class ScreenServices;

namespace common {

// The first named widget of the shipped sheet that a player's saved layout lacks, empty when
// it has them all. A saved layout is the shipped sheet of its day with the windows moved, so
// one saved by an older version lacks what was added since.
std::string firstWidgetMissingFrom(const gui::Widget& shipped, const gui::Widget& layout);
// A screen's sheet sized to the viewport: with customLayout the player's kept layout
// ("Settings/Custom_<name>.sheet" in the user folder) when it reads and holds every widget of
// the shipped sheet, else the shipped "<name>.sheet". A kept layout that lacks a widget is
// logged as the custom <what> layout; one that does not read, as a GUI fault. Throws when the
// shipped sheet does not read.
std::unique_ptr<gui::Sheet> loadScreenSheet(ScreenServices& s, const std::string& name, bool customLayout,
                                            const std::string& what);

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
// Makes a wrapped text as tall as its lines (never below minHeight), so the scrolling panel
// that holds it lets the player reach every line.
void growToText(gui::Widget& text, float minHeight);
// A report window centred on the screen goes 20 pixels down, clear of the upper panel; where
// that would lay it over the bottom panel and its centred place does not, it goes down only
// as far as the bottom panel's top.
void lowerReportWindow(gui::Sheet& sheet, gui::Widget& window);
// A window's title in the normal font of size 14, white.
void setTitle(ScreenServices& s, gui::Window& w, const std::string& text);
// Shows a window, centres it unless the screen keeps a custom layout, and raises it with
// the focus: Escape and Return go to the window the player just opened.
void showWindow(gui::Window& w, bool centre = true);
// Escape on the menu and new-game screens: hides the focused window when it is shown with a
// title bar, else the frontmost such window (and the focused one); false when none is shown.
bool closeWindowOnEscape(gui::Sheet& sheet);
// The shared warning window with a message (size 14 for notices, 12 for refusals).
void showWarning(ScreenServices& s, gui::Sheet& sheet, const std::string& text, int size = 14);
// The report browsers' Back and Forward buttons: the four words first, then a press moving that browser.
void setUpReportBrowserButtons(ScreenServices& s, gui::Sheet& sheet);
// The text of a list's first selected row; "" without a selection.
std::string selectedText(const gui::List& list);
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
// Amounts that may be typed with a decimal point: the digits and ".".
bool acceptDecimal(char32_t c);
// Save names: no characters that file systems refuse or that leave the save folder.
bool acceptSaveNameChar(char32_t c);
// Names (a marque, a team, a new company name) take letters, digits, space and the hyphen:
// no control characters, no ASCII punctuation but "-", nothing from 123 to 192.
bool acceptNameCharacters(char32_t c);

}  // namespace common
