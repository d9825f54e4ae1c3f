#pragma once
// The help menu of the main menu, the new-game screen and the game screens' tutorials menu:
// the tutorial switch, the video tutorials, the manual, the chat and the translation site in
// the shared browser windows. One routine serves every screen; their differences are rules.
#include <string>

#include "gui/Sheet.h"

class ScreenServices;

namespace common {

struct HelpMenuRules {
    bool customLayout = false;  // the screen keeps its windows where the player put them
    bool mainMenu = true;       // translation site in report window A, moved down
    bool offerTutorial = true;  // switching tutorials on offers the main tutorial
    // Switching tutorials on or off ends the tutorial step running (the game screens of the
    // finance, racing and showroom menu leave a running tutorial's step alone), and the manual
    // button writes its line to the log.
    bool resetsTutorialStep = true;
    bool logsManual = true;
};

// Runs the help-menu event of a widget; screenStep is the screen's tutorial step.
// True when the screen must also run its stop-tutorial routine (main menu only).
bool runHelpMenuEvent(ScreenServices& s, gui::Sheet& sheet, const std::string& widget, const HelpMenuRules& rules,
                      int& screenStep);

}  // namespace common
