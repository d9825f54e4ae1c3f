#pragma once
// The frame host of the window tests: the real engine loop with a script of steps in place
// of the player. Each frame runs the step the script waits on; a step returns true when it
// is done and the next one runs from the next frame. The loop ends when the script is done
// or the frame limit is reached (then waitingOn names the step that never finished).
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/EngineFrameHost.h"
#include "base/Log.h"

class ScriptedHost : public EngineFrameHost {
public:
    using Step = std::function<bool()>;
    ScriptedHost(OF& of, std::vector<std::pair<std::string, Step>> steps, int frameLimit = 600)
        : EngineFrameHost(of), steps_(std::move(steps)), frameLimit_(frameLimit) {}

    void setInputListener(AppState* state) override {
        listener = state;
        EngineFrameHost::setInputListener(state);
    }
    void captureInput() override {
        if (++frames > frameLimit_ || next_ >= steps_.size()) return;
        if (steps_[next_].second()) {
            logMessage("Script step done: " + steps_[next_].first + " at frame " + std::to_string(frames));
            ++next_;
        }
    }
    bool windowClosed() override { return frames > frameLimit_ || next_ >= steps_.size(); }
    bool windowActive() override { return true; }
    // The script's input reaches the screen straight, not through the devices the engine
    // host watches: every frame is drawn.
    bool pictureChanged() override { return true; }
    void sleep(unsigned) override {}
    std::string waitingOn() const { return next_ < steps_.size() ? steps_[next_].first : std::string("nothing"); }

    AppState* listener = nullptr;
    int frames = 0;

private:
    std::vector<std::pair<std::string, Step>> steps_;
    int frameLimit_;
    std::size_t next_ = 0;
};
