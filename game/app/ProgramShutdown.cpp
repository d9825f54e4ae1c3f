#include "app/ProgramShutdown.h"

#include "app/AppStateManager.h"
#include "app/OF.h"
#include "data/core/GameData.h"
#include "os/Portability.h"

void shutdownProgram(std::unique_ptr<AppStateManager>& manager) {
    if (manager) manager->exitAll();
    OF* of = OF::getSingletonPtr();
    // The save on exit is made while the player can still be told that it failed.
    if (theGameData && of) {
        theGameData->saveOnExit = of->settings.saveOnExit;
        std::string message;
        if (!theGameData->saveOnExitNow(message)) os::showErrorMessage("Veltrano", message);
    }
    if (of) of->shutdownGUI();
    // What a screen holds of the engine must not outlive the engine root.
    manager.reset();
    if (theGameData) {
        if (of) {
            theGameData->saveOnExit = of->settings.saveOnExit;
            of->setGameRandom(nullptr);
        }
        delete theGameData;
    }
    delete of;
}
