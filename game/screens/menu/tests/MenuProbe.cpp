/*
 * Lets a script read and steer the menu and new-game screens through a plain AppState pointer. Two
 * helpers cast the state to its concrete type and fetch its screen; the functions built on them
 * answer null, false or an empty string when there is none, so they can be polled early.
 */
#include "screens/testing/MenuProbe.h"

#include "screens/menu/MenuScreen.h"
#include "screens/menu/MenuState.h"
#include "screens/menu/NewGameScreen.h"
#include "screens/menu/NewGameState.h"

namespace scripted {

namespace {

// A null state, a state of another type and a menu without a screen all end as null here.
menu::MenuScreen* menuScreen(AppState* state) {
    auto* menu = dynamic_cast<MenuState*>(state);
    return menu ? menu->screen() : nullptr;
}
menu::NewGameScreen* newGameScreen(AppState* state) {
    auto* newGame = dynamic_cast<NewGameState*>(state);
    return newGame ? newGame->screen() : nullptr;
}

}  // namespace

gui::Sheet* menuSheet(AppState* menu) {
    menu::MenuScreen* screen = menuScreen(menu);
    return screen ? screen->sheet() : nullptr;
}
// The intro fades the menu in over 253 steps of its alpha.
bool menuIntroDone(AppState* menu) {
    menu::MenuScreen* screen = menuScreen(menu);
    return screen && screen->introCounter() >= 253;
}
// False also means there is no screen, not only that an action is pending.
bool menuIdle(AppState* menu) {
    menu::MenuScreen* screen = menuScreen(menu);
    return screen && screen->pendingAction() == menu::kNoAction;
}

gui::Sheet* newGameSheet(AppState* newGame) {
    menu::NewGameScreen* screen = newGameScreen(newGame);
    return screen ? screen->sheet() : nullptr;
}
std::string newGameCity(AppState* newGame) {
    menu::NewGameScreen* screen = newGameScreen(newGame);
    return screen ? screen->selectedCity() : std::string();
}
// Without a screen the choice is dropped silently.
void selectNewGameCity(AppState* newGame, const std::string& cityId) {
    if (menu::NewGameScreen* screen = newGameScreen(newGame)) screen->selectCity(cityId);
}
bool companyCreatorOpen(AppState* newGame) {
    menu::NewGameScreen* screen = newGameScreen(newGame);
    return screen && screen->creatorOpen();
}

}  // namespace scripted
