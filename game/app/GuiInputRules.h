#pragma once
// The input work every screen shares over its GUI: arrow keys that move a list's
// selection, Tab that moves the keyboard focus among text boxes, the pressed look a
// released button must lose, and which keys reach the browsers released at once.
namespace gui {
class Sheet;
class Widget;
}  // namespace gui

// Whether a key pressed is also released to the browsers at once: every key but
// Backspace, Tab, the four arrows and Delete, which are released when they come up.
bool browserReleasesAtPress(int keyCode);

// Up or Down released after a click in a list (on a row, or on a button inside a row)
// selects the neighbouring row when it exists and is enabled; other keys do nothing.
void moveListSelection(gui::Widget* lastClicked, int keyCode);

// Moves the keyboard focus from the focused text box to the next text box among its
// siblings, wrapping to the first; nothing happens without a visible focused text box.
void focusNextTextBox(gui::Sheet* sheet);

// Whether a button released under the cursor should lose its pressed look: buttons of
// scroll bars and combo boxes, question-box buttons and the held-down controls keep it.
bool resetsPressedLookAfterRelease(const gui::Widget& widget);

// Whether a widget is a combo box or lies inside one (its open list stays on top).
bool isInComboBox(const gui::Widget* widget);
