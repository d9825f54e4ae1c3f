#include "app/ProgramShutdown.h"

#include "app/AppStateManager.h"
#include "app/OF.h"
#include "data/core/GameData.h"
#include "os/Portability.h"

void shutdownProgram(std::unique_ptr<AppStateManager>& manager) {
    if (manager) manager->exitAll();
    OF* of = OF::getSingletonPtr();
    if (of) of->shutdownGUI();
    // The save on exit is made here, where a failure can still be shown to the player; it
    // follows the game data's own flag (the screens set and clear it), and the game data
    // does not save a second time.
    if (theGameData) {
        std::string message;
        if (!theGameData->saveOnExitNow(message)) os::showErrorMessage("Veltrano", message);
    }
    // The manager destroys the screens it holds, and a screen's destructor may still reach
    // the framework or the game data: it goes while both exist.
    manager.reset();
    if (theGameData) {
        if (of) of->setGameRandom(nullptr);
        delete theGameData;
    }
    delete of;
}
