#pragma once
// The player's notepad, the same on every game screen that carries it: a list of stored
// headlines (row 0 starts a new note), a headline box and a body. Saving a note replaces
// the note of the same headline; deleting removes it. Texts reach the save as bound values.
// The "Success" sound follows what the game data did: a save or delete it refused plays
// "Error".
#include <functional>
#include <string>

#include "gui/Sheet.h"

class GameData;

namespace common {

class PanelServices;

// Runs the notepad event of a widget ("Button_SidePanel_Notepad" opens the window, which
// place shows; the other buttons and the list's selection act on it). Other names change
// nothing.
// The list's scroll button is sized for five rows over all its rows, or over the stored
// notes alone when the new-note row is not counted. A chosen note's headline and body are
// fitted to their boxes where the screen asks for it (the office shows them as stored).
void runNotepadEvent(PanelServices& s, GameData& data, gui::Sheet& sheet, const std::string& widget,
                     const std::function<void(gui::Window&)>& place, bool newNoteRowCounts = true,
                     bool fitsChosenNote = true);
// The placement of a notepad that opens where the sheet puts it, raised over any open window
// (one opened before it would hide it).
void showInFront(gui::Window& notepad);
// Binds the four buttons and the list's selection to runNotepadEvent, and clears the
// new-note prompts when the player clicks into them.
void bindNotepad(PanelServices& s, GameData& data, gui::Sheet& sheet, std::function<void(gui::Window&)> place,
                 bool newNoteRowCounts = true, bool fitsChosenNote = true);

}  // namespace common
