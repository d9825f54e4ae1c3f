/*
 * Keeps a stack of screens and runs the frame loop that updates and draws the top one.
 * Registration owns the screens, while the stack holds plain pointers to them, so popping a screen
 * exits it but does not destroy it. Each switch routes input to the new top screen and marks the
 * picture as changed before calling enter or resume. The loop runs until a quit is requested,
 * which also happens when the last screen is popped.
 */
#include "app/AppStateManager.h"

#include <stdexcept>

#include "app/ScreenFault.h"
#include "base/Log.h"

namespace {

// Runs a screen's exit, enter or resume; what it lets out is a fault of the switch.
template <class Step>
void switchStep(Step&& step) {
    // A switch made inside another screen's step may already have raised a ScreenSwitchFault; it
    // passes through unwrapped, and other standard exceptions are converted to one.
    try {
        step();
    } catch (const ScreenSwitchFault&) {
        throw;
    } catch (const std::exception& e) {
        throw ScreenSwitchFault(e.what());
    }
}

}  // namespace

unsigned frameCapSleep(int frameRateLimit, int lastFrameMs) {
    // The floor of 20 also keeps zero and negative limits out of the division. A limit of 60 after
    // a 10 ms frame leaves 6.67, cut to 6 ms; a 70 ms frame gives no sleep.
    if (frameRateLimit < 20) frameRateLimit = 20;
    float wait = static_cast<float>(1000.0 / frameRateLimit - lastFrameMs);
    return wait > 0 ? static_cast<unsigned>(wait) : 0u;
}

AppStateManager::AppStateManager(FrameHost* host) : host_(host) {}

AppStateManager::~AppStateManager() { exitAll(); }

void AppStateManager::manageAppState(const std::string& name, AppState* state) {
    try {
        registeredStates_.push_back(StateInfo{name, std::unique_ptr<AppState>(state)});
    } catch (const std::exception& e) {
        delete state;
        throw std::runtime_error(std::string("Error while trying to manage a new AppState\n") + e.what());
    }
}

AppState* AppStateManager::findByName(const std::string& name) {
    if (name.empty()) return nullptr;
    for (const StateInfo& info : registeredStates_)
        if (info.name == name) return info.state.get();
    return nullptr;
}

void AppStateManager::attach(AppState* state) {
    host_->setInputListener(state);
    host_->resetStatistics();
    screenChanged_ = true;
}

void AppStateManager::changeAppState(AppState* state) {
    if (!state) return;
    if (!activeStates_.empty()) {
        switchStep([this] { activeStates_.back()->exit(); });
        activeStates_.pop_back();
    }
    // The screen is on the stack and receives input before enter runs, so enter can itself switch
    // screens.
    activeStates_.push_back(state);
    attach(state);
    switchStep([state] { state->enter(); });
}

bool AppStateManager::pushAppState(AppState* state) {
    if (!activeStates_.empty() && !activeStates_.back()->pause()) return false;
    activeStates_.push_back(state);
    attach(state);
    switchStep([state] { state->enter(); });
    return true;
}

void AppStateManager::popAppState() {
    if (!activeStates_.empty()) {
        switchStep([this] { activeStates_.back()->exit(); });
        activeStates_.pop_back();
    }
    if (!activeStates_.empty()) {
        attach(activeStates_.back());
        switchStep([this] { activeStates_.back()->resume(); });
    } else {
        shutdown();
    }
}

void AppStateManager::exitAll() {
    while (!activeStates_.empty()) {
        activeStates_.back()->exit();
        activeStates_.pop_back();
    }
}

void AppStateManager::start(AppState* state) {
    changeAppState(state);
    lastFrameMs_ = 1;
    frameStartMs_ = 0;
    host_->registerWindow();
    while (!quitRequested_) {
        if (host_->windowClosed()) quitRequested_ = true;
        host_->captureInput();
        host_->pumpMessages();
        if (host_->windowActive()) {
            frameStartMs_ = host_->milliseconds();
            bool draw = false;
            if (!activeStates_.empty()) {
                AppState* top = activeStates_.back();
                guardScreenHandler(
                    [&] {
                        top->update(static_cast<double>(lastFrameMs_));
                        return true;
                    },
                    [this](const std::exception& e) { host_->showFault(e); });
                // Looked up again because update may have replaced or popped the screen held in
                // top.
                if (!activeStates_.empty()) draw = activeStates_.back()->needsFrame();
            }
            // An unchanged picture is not drawn again: the pass then only sleeps to the
            // next tick, where input, an animation or a page may have moved something.
            draw = host_->pictureChanged() || draw || screenChanged_;
            // pictureChanged comes first in the condition, so short-circuiting never skips the
            // call.
            if (draw) {
                host_->renderFrame();
                screenChanged_ = false;
            }
            // Taken before the sleep, so the next update is given working time, not the full frame
            // period.
            lastFrameMs_ = static_cast<int>(host_->milliseconds() - frameStartMs_);
            host_->browserWork();
            unsigned wait = frameCapSleep(host_->frameRateLimit(), lastFrameMs_);
            if (wait > 0) host_->sleep(wait);
        } else {
            // While inactive, nothing updates and lastFrameMs_ stays as it was, so the first
            // update afterwards sees no jump in time.
            host_->pauseMusic();
            host_->clearEventTimes();
            host_->sleep(1000);
        }
    }
    logMessage("Main loop quit");
    logMessage("Shutdown OGRE...");
}
