#pragma once
// The frame loop's window, input, timer and rendering over the engine and OIS, and what
// it watches to tell a changed picture: input events, the window, the active GUI sheet's
// revision and the shown browser pages' frames.
#include <exception>
#include <memory>

#include <OISKeyboard.h>
#include <OISMouse.h>

#include "app/AppStateManager.h"

class OF;

class EngineFrameHost : public FrameHost {
public:
    explicit EngineFrameHost(OF& framework);
    ~EngineFrameHost() override;
    void registerWindow() override;
    bool windowClosed() override;
    bool windowActive() override;
    void captureInput() override;
    void pumpMessages() override;
    unsigned long milliseconds() override;
    void renderFrame() override;
    bool pictureChanged() override;
    void browserWork() override;
    void pauseMusic() override;
    void clearEventTimes() override;
    void sleep(unsigned milliseconds) override;
    void setInputListener(AppState* state) override;
    void resetStatistics() override;
    int frameRateLimit() override;

    // Shows a screen's fault in the screen's notice window ("Win_Design_Error"), when its
    // sheet has one.
    void showFault(const std::exception& e) override;
    // The screen on top's input, at its edge: what the devices call.
    OIS::KeyListener& keyInput();
    OIS::MouseListener& mouseInput();

    // Asks the loop to end, as closing the window does (a terminal's Ctrl+C or a
    // session ending sends the program this request).
    static void requestQuit();

private:
    // What the last drawn frame showed.
    struct Shown {
        unsigned width = 0, height = 0;
        int left = 0, top = 0;
        bool visible = false, active = false;
        const void* sheet = nullptr;
        unsigned long sheetRevision = 0, browserFrames = 0;
        bool operator==(const Shown& o) const;
    };
    Shown showingNow() const;

    OF& of_;
    class InputRelay;
    std::unique_ptr<InputRelay> relay_;
    Shown drawn_;
    bool exposed_ = false;
};
