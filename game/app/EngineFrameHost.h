#pragma once
// The frame loop's window, input, timer and rendering over the engine and OIS.
#include "app/AppStateManager.h"

class OF;

class EngineFrameHost : public FrameHost {
public:
    explicit EngineFrameHost(OF& framework) : of_(framework) {}
    void registerWindow() override;
    bool windowClosed() override;
    bool windowActive() override;
    void captureInput() override;
    void pumpMessages() override;
    unsigned long milliseconds() override;
    void renderFrame() override;
    void browserWork() override;
    void pauseMusic() override;
    void clearEventTimes() override;
    void sleep(unsigned milliseconds) override;
    void setInputListener(AppState* state) override;
    void resetStatistics() override;
    int frameRateLimit() override;

    // Asks the loop to end, as closing the window does (a terminal's Ctrl+C or a
    // session ending sends the program this request).
    static void requestQuit();

private:
    OF& of_;
};
