#pragma once
// The game's screens as the program registers them with the screen manager. The program
// builds all of them; a window test may name the few it plays, the others are then empty
// states, as for a screen not built.
#include <string>
#include <vector>

class AppStateListener;

// Creates every screen under its class name ("MenuState", "OfficeState", ...); with names
// given, only those are built screens. A name that is no built screen throws
// std::invalid_argument.
void createGameScreens(AppStateListener& manager, const std::vector<std::string>& names = {});
