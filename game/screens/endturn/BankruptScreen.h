#pragma once
// The game-over screen's logic over its sheet ("Bankrupt.sheet"): the bankruptcy notice, or
// for a player the board dismissed, the dismissal window. Escape closes the save unsaved and
// goes back to the main menu. No engine: BankruptState adds the scene and the music.
#include <memory>
#include <string>

#include "gui/Sheet.h"
#include "screens/endturn/MonthScreenServices.h"

class GameData;

namespace endturn {

class BankruptScreen {
public:
    BankruptScreen(MonthScreenServices& services, GameData& gd) : s_(services), gd_(gd) {}

    // Ends any multi-month run and fills the sheet.
    void enter();
    // A released key: Escape closes the game and returns "MenuState"; else "".
    std::string keyReleased(int keyCode);
    void exit() { sheet_.reset(); }

    gui::Sheet* sheet() { return sheet_.get(); }
    // True when the player was dismissed (no scene is shown then).
    bool fired() const;

private:
    MonthScreenServices& s_;
    GameData& gd_;
    std::unique_ptr<gui::Sheet> sheet_;
};

}  // namespace endturn
