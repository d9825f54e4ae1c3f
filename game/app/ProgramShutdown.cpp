#include "app/ProgramShutdown.h"

#include "app/AppStateManager.h"
#include "app/OF.h"
#include "data/core/GameData.h"

void shutdownProgram(std::unique_ptr<AppStateManager>& manager) {
    if (manager) manager->exitAll();
    OF* of = OF::getSingletonPtr();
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
