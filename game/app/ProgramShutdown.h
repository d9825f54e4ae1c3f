#pragma once
// The program's orderly teardown, the same after a normal end and after an error.
#include <memory>

class AppStateManager;

// Screens still on the stack leave, and every screen goes, while the engine, the GUI and
// the game data exist; then the GUI ends, the game data goes (saving the running game
// when that is set, deleting a save whose company was never founded) and last the
// framework with the engine root.
void shutdownProgram(std::unique_ptr<AppStateManager>& manager);
