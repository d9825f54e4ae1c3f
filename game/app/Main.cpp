// Entry of the game program: start-up, the frame loop on the main menu, and an
// orderly teardown, also after an error.
#include <csignal>
#include <exception>
#include <memory>

#include "app/AppStateManager.h"
#include "app/EngineFrameHost.h"
#include "app/GameDataHooks.h"
#include "app/Log.h"
#include "app/OF.h"
#include "app/ScreenStubs.h"
#include "os/Portability.h"

namespace {

void onQuitSignal(int) { EngineFrameHost::requestQuit(); }

void runApplication(std::unique_ptr<EngineFrameHost>& host, std::unique_ptr<AppStateManager>& manager) {
    OF* of = new OF();
    gameDataHooks().create();
    of->startUp("Veltrano");
    logMessage("Veltrano initialized!");
    host = std::make_unique<EngineFrameHost>(*of);
    manager = std::make_unique<AppStateManager>(host.get());
    createScreens(*manager);
    manager->start(manager->findByName("MenuState"));
}

void shutdownApplication(std::unique_ptr<AppStateManager>& manager) {
    if (manager) manager->exitAll();
    // The GUI library's root is destroyed here once the GUI layer exists.
    gameDataHooks().destroy();
    delete OF::getSingletonPtr();
    manager.reset();
}

}  // namespace

int main() {
    std::signal(SIGINT, onQuitSignal);
    std::signal(SIGTERM, onQuitSignal);
    std::unique_ptr<EngineFrameHost> host;
    std::unique_ptr<AppStateManager> manager;
    try {
        runApplication(host, manager);
        shutdownApplication(manager);
    } catch (const std::exception& e) {
        try {
            shutdownApplication(manager);
        } catch (const std::exception& inner) {
            logMessage(std::string("Error during shutdown: ") + inner.what());
        }
        os::showErrorMessage("An exception has occurred!", e.what());
    }
    LogFile::close();
    return 0;
}
