#pragma once
// The screen registry and stack, and the frame loop that drives the program. The
// window, input, timer and rendering it drives sit behind FrameHost, so the loop's
// rules (frame time, frame cap, background pause) run in tests without a window.
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "app/AppState.h"

// What the frame loop drives.
class FrameHost {
public:
    virtual ~FrameHost() = default;
    virtual void registerWindow() = 0;
    virtual bool windowClosed() = 0;
    virtual bool windowActive() = 0;
    // Captures mouse then keyboard; their listener (the top screen) gets the events.
    virtual void captureInput() = 0;
    virtual void pumpMessages() = 0;
    virtual unsigned long milliseconds() = 0;
    virtual void renderFrame() = 0;
    // Whether what the host shows changed since the last renderFrame: input, the window
    // (size, place, shown, uncovered), the active GUI sheet, a browser page's picture.
    virtual bool pictureChanged() = 0;
    // The browsers' message-loop work and the redraw of the visible browsers.
    virtual void browserWork() = 0;
    virtual void pauseMusic() = 0;
    virtual void clearEventTimes() = 0;
    virtual void sleep(unsigned milliseconds) = 0;
    // Points keyboard and mouse callbacks at the state.
    virtual void setInputListener(AppState* state) = 0;
    virtual void resetStatistics() = 0;
    virtual int frameRateLimit() = 0;
    // Shows the player a fault one of the top screen's handlers let out (already logged).
    virtual void showFault(const std::exception&) {}
};

// The frame cap's sleep in ms after a frame that took lastFrameMs, for the limit.
unsigned frameCapSleep(int frameRateLimit, int lastFrameMs);

class AppStateManager : public AppStateListener {
public:
    explicit AppStateManager(FrameHost* host);
    ~AppStateManager() override;

    void manageAppState(const std::string& name, AppState* state) override;
    AppState* findByName(const std::string& name) override;
    void changeAppState(AppState* state) override;
    bool pushAppState(AppState* state) override;
    void popAppState() override;
    void shutdown() override { quitRequested_ = true; }
    bool isShuttingDown() const override { return quitRequested_; }

    // Runs the frame loop on the first screen until it is asked to end. A fault the top
    // screen's frame lets out is logged and shown on it (ScreenFault.h).
    void start(AppState* state);
    // Exits every screen still on the stack, top first.
    void exitAll();
    bool hasActiveStates() const { return !activeStates_.empty(); }

private:
    void attach(AppState* state);

    struct StateInfo {
        std::string name;
        std::unique_ptr<AppState> state;
    };
    FrameHost* host_;
    std::vector<AppState*> activeStates_;
    std::vector<StateInfo> registeredStates_;
    bool quitRequested_ = false;
    int lastFrameMs_ = 0;
    unsigned long frameStartMs_ = 0;
    bool screenChanged_ = true;  // a screen entered or resumed since the last frame drawn
};
