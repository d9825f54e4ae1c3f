#pragma once
// The main menu over the screens' test fixture: entered on a fresh game data, its widgets
// clicked and its pending action run.
#include <memory>
#include <string>

#include "screens/common/tests/ScreenFixture.h"
#include "screens/mapview/tests/RecordingMarkers.h"
#include "screens/menu/MenuScreen.h"
#include "screens/menu/NewGameScreen.h"

class MenuFixture : public ScreenFixture {
protected:
    void TearDown() override;
    // Enters the main menu on a fresh game data.
    menu::MenuScreen& enterMenu();
    // A widget of the menu's sheet.
    template <class T = gui::Widget>
    T& w(const std::string& name) {
        return *dynamic_cast<T*>(menuScreen->sheet()->findWidget(name));
    }
    void click(const std::string& name);
    // Runs frames until the pending action is done.
    void runPending();

    std::unique_ptr<menu::MenuScreen> menuScreen;
};
