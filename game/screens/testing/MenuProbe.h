#pragma once
// What the window tests read of the main menu and the new-game screen while they found a
// company through them. The menu's folder defines these (menu/tests/MenuProbe.cpp), so the
// kit and the tests reach the two screens by their states only, never by the menu's headers.
#include <string>

class AppState;
namespace gui {
class Sheet;
}

namespace scripted {

// The main menu's sheet (null while the screen is not built or not a main menu).
gui::Sheet* menuSheet(AppState* menu);
// Its intro has faded in, so its buttons take clicks.
bool menuIntroDone(AppState* menu);
// No new game, load or delete waits on the menu's fade-out.
bool menuIdle(AppState* menu);

// The new-game screen's sheet, its selected city (by id) and whether its company creator shows.
gui::Sheet* newGameSheet(AppState* newGame);
std::string newGameCity(AppState* newGame);
void selectNewGameCity(AppState* newGame, const std::string& cityId);
bool companyCreatorOpen(AppState* newGame);

}  // namespace scripted
