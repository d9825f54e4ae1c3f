#pragma once
// The player's notepad, shared by the office and the world map: a list of stored
// headlines (item 0 starts a new note), a headline box and a body. Saving a note replaces
// the note of the same headline; deleting removes it. Texts reach the save as bound values.
#include <functional>
#include <string>

#include "gui/Sheet.h"

class GameData;
class ScreenServices;

namespace menu {

// Runs the notepad event of a widget ("Button_SidePanel_Notepad" opens the window, which
// place shows; the other buttons and the list's selection act on it). Other names change
// nothing.
void runNotepadEvent(ScreenServices& s, GameData& data, gui::Sheet& sheet, const std::string& widget,
                     const std::function<void(gui::Window&)>& place);

// Lets the headline box and the body clear their prompts (the new-note entry's texts) when
// the player clicks into them, so the prompts never become part of a note.
void bindNotepadPrompts(ScreenServices& s, gui::Sheet& sheet);

}  // namespace menu
