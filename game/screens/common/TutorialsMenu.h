#pragma once
// What every game screen's tutorials menu does the same way: its buttons run the menus'
// help menu, and on entry the screen's windows are centred with the two report browsers
// a little lower, clear of the upper panel.
#include <cstddef>
#include <functional>

#include "gui/Sheet.h"

class GameData;
class ScreenServices;

namespace common {

// Binds the tutorials menu's buttons (the upper panel's tutorials button, the menu's exit,
// hot keys, start and stop, manual, chat, video and translation buttons) to the help menu.
// customLayout answers, at each click, whether the player's window layout is kept.
void bindTutorialsMenu(ScreenServices& s, gui::Sheet& sheet, std::function<bool()> customLayout);

// The upper panel's reports button: the month's simple report in report window A (centred
// and 20 px lower unless the player's layout is kept), or, before the month's pages exist,
// the warning that they are not written yet.
void openMonthlyReport(ScreenServices& s, GameData& data, gui::Sheet& sheet, bool customLayout);

// Centres each named window the sheet has, then moves the report browsers 20 px down.
void centreWindowsOnEntry(gui::Sheet& sheet, const char* const* windows, std::size_t count);
template <std::size_t N>
void centreWindowsOnEntry(gui::Sheet& sheet, const char* const (&windows)[N]) {
    centreWindowsOnEntry(sheet, windows, N);
}

}  // namespace common
