// Entry of the game program: start-up, the frame loop on the main menu, and an
// orderly teardown, also after an error.
#include <csignal>
#include <exception>
#include <memory>

#include "app/AppStateManager.h"
#include "app/EngineFrameHost.h"
#include "app/FrameworkGameServices.h"
#include "app/GameScreens.h"
#include "base/Log.h"
#include "app/OF.h"
#include "app/ProgramShutdown.h"
#include "data/core/GameData.h"
#include "os/Portability.h"
#include "turn/rivals/RivalsTurn.h"

namespace {

void onQuitSignal(int) { EngineFrameHost::requestQuit(); }

// The process-wide objects, made in start-up order and torn down in the fixed order.
struct Application {
    std::unique_ptr<FrameworkGameServices> services;
    std::unique_ptr<EngineFrameHost> host;
    std::unique_ptr<AppStateManager> manager;
};

void runApplication(Application& app) {
    OF* of = new OF();
    app.services = std::make_unique<FrameworkGameServices>(*of);
    auto* data = new GameData(app.services.get());
    // A new game's rivals are given their years of trading by the rivals' own goals.
    rivals::installEstablishment(*data);
    // Music draws from the game's one generator.
    of->setGameRandom(&data->random());
    of->startUp("Veltrano");
    logMessage("Veltrano initialized!");
    app.host = std::make_unique<EngineFrameHost>(*of);
    app.manager = std::make_unique<AppStateManager>(app.host.get());
    createGameScreens(*app.manager);
    app.manager->start(app.manager->findByName("MenuState"));
}

void shutdownApplication(Application& app) {
    shutdownProgram(app.manager);
    app.services.reset();
}

}  // namespace

int main() {
    std::signal(SIGINT, onQuitSignal);
    std::signal(SIGTERM, onQuitSignal);
    Application app;
    try {
        runApplication(app);
        shutdownApplication(app);
    } catch (const std::exception& e) {
        try {
            shutdownApplication(app);
        } catch (const std::exception& inner) {
            logMessage(std::string("Error during shutdown: ") + inner.what());
        }
        os::showErrorMessage("An exception has occurred!", e.what());
    }
    LogFile::close();
    return 0;
}
