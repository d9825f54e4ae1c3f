#pragma once
// The game's framework started and shut down in the program's own order, for the
// benchmarks that run real screens in a window.
#include "app/FrameworkGameServices.h"
#include "app/OF.h"
#include "data/core/GameData.h"

// Starts the framework under the window title, runs body(of, services, data), then shuts
// the framework down; the game data is never saved.
template <class Body>
void runInFramework(const char* title, Body&& body) {
    auto* of = new OF();
    FrameworkGameServices services(*of);
    auto* data = new GameData(&services);
    of->setGameRandom(&data->random());
    of->startUp(title);
    body(*of, services, *data);
    of->shutdownGUI();
    data->saveOnExit = false;
    of->setGameRandom(nullptr);
    delete data;
    delete of;
}
