#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "core/tests/TempFolder.h"
#include "app/AppStateManager.h"
#include "app/ScreenFault.h"

namespace {

// A host with a scripted clock: each render takes renderMs.
class FakeHost : public FrameHost {
public:
    void registerWindow() override {}
    bool windowClosed() override { return closeAfter >= 0 && passes >= closeAfter; }
    bool windowActive() override { return active; }
    void captureInput() override { ++passes; }
    void pumpMessages() override {}
    unsigned long milliseconds() override { return clock; }
    void renderFrame() override {
        clock += renderMs;
        renders.push_back(passes);
    }
    bool pictureChanged() override {
        if (changedAt.empty()) return true;
        return std::find(changedAt.begin(), changedAt.end(), passes) != changedAt.end();
    }
    void browserWork() override {}
    void pauseMusic() override { ++musicPauses; }
    void clearEventTimes() override {}
    void sleep(unsigned ms) override { sleeps.push_back(ms); }
    void setInputListener(AppState* s) override { listener = s; }
    void resetStatistics() override {}
    int frameRateLimit() override { return limit; }
    void showFault(const std::exception& e) override { faults.push_back(e.what()); }

    std::vector<std::string> faults;  // what the host was given to show
    int passes = 0, closeAfter = -1, musicPauses = 0, limit = 60;
    unsigned long clock = 0, renderMs = 5;
    bool active = true;
    std::vector<unsigned> sleeps;
    std::vector<int> renders;    // the pass of each frame drawn
    std::vector<int> changedAt;  // passes whose picture changed; empty: every pass
    AppState* listener = nullptr;
};

class Screen : public AppState {
public:
    Screen(std::string name, std::vector<std::string>& events, int quitAfter = -1)
        : name_(std::move(name)), events_(events), quitAfter_(quitAfter) {}
    void enter() override { events_.push_back("enter " + name_); }
    void exit() override {
        events_.push_back("exit " + name_ + (parent()->isShuttingDown() ? " shutting" : ""));
    }
    bool pause() override { return allowPause; }
    void resume() override { events_.push_back("resume " + name_); }
    void update(double ms) override {
        times.push_back(ms);
        if (quitAfter_ >= 0 && static_cast<int>(times.size()) >= quitAfter_) parent()->popAppState();
    }
    bool needsFrame() override {
        if (framesAt.empty()) return true;
        return std::find(framesAt.begin(), framesAt.end(), static_cast<int>(times.size())) != framesAt.end();
    }
    bool allowPause = true;
    std::vector<double> times;
    std::vector<int> framesAt;  // updates after which the screen's picture moved; empty: every one

private:
    std::string name_;
    std::vector<std::string>& events_;
    int quitAfter_;
};

// Registers a screen the way the screens' create functions do.
Screen* add(AppStateManager& m, const std::string& name, Screen* s) {
    s->setParent(&m);
    m.manageAppState(name, s);
    return s;
}

}  // namespace

TEST(AppStateManager, RegistryFindsExactNamesOnly) {
    FakeHost host;
    // The screens write into events until the manager is gone, so it outlives the manager.
    std::vector<std::string> events;
    AppStateManager m(&host);
    auto* menu = add(m, "MenuState", new Screen("Menu", events));
    m.manageAppState("", new Screen("Empty", events));
    m.manageAppState("MenuState", new Screen("Second", events));
    EXPECT_EQ(m.findByName("MenuState"), menu);
    EXPECT_EQ(m.findByName("menustate"), nullptr);
    EXPECT_EQ(m.findByName(""), nullptr);
    m.changeAppState(nullptr);
    EXPECT_TRUE(events.empty());
}

TEST(AppStateManager, SwitchingExitsBeforeEnteringAndPushNeedsPause) {
    FakeHost host;
    std::vector<std::string> events;
    AppStateManager m(&host);
    auto* a = add(m, "A", new Screen("A", events));
    auto* b = add(m, "B", new Screen("B", events));
    m.changeAppState(a);
    m.changeAppState(b);
    EXPECT_EQ(events, (std::vector<std::string>{"enter A", "exit A", "enter B"}));
    EXPECT_EQ(host.listener, b);
    b->allowPause = false;
    EXPECT_FALSE(m.pushAppState(a));
    b->allowPause = true;
    EXPECT_TRUE(m.pushAppState(a));
    m.popAppState();
    EXPECT_EQ(events.back(), "resume B");
    EXPECT_FALSE(m.isShuttingDown());
    m.popAppState();
    EXPECT_TRUE(m.isShuttingDown());
}

TEST(AppStateManager, FrameLoopPassesLastFrameTimeAndCapsTheRate) {
    FakeHost host;
    std::vector<std::string> events;
    AppStateManager m(&host);
    auto* menu = add(m, "MenuState", new Screen("Menu", events, 3));
    LogCapture log;
    m.start(menu);
    EXPECT_EQ(menu->times, (std::vector<double>{1.0, 5.0, 5.0}));
    EXPECT_EQ(host.sleeps, (std::vector<unsigned>{11, 11, 11}));
    EXPECT_EQ(events.back(), "exit Menu");
    ASSERT_GE(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[log.lines.size() - 2], "Main loop quit");
    EXPECT_EQ(log.lines.back(), "Shutdown OGRE...");
}

TEST(AppStateManager, ClosedWindowEndsTheLoopAndTheScreenExitsShuttingDown) {
    FakeHost host;
    host.closeAfter = 2;
    std::vector<std::string> events;
    {
        AppStateManager m(&host);
        auto* menu = add(m, "MenuState", new Screen("Menu", events));
        m.start(menu);
        EXPECT_TRUE(m.hasActiveStates());
        m.exitAll();
    }
    EXPECT_EQ(events.back(), "exit Menu shutting");
}

TEST(AppStateManager, BackgroundWindowSleepsASecondAndPausesMusic) {
    FakeHost host;
    host.active = false;
    host.closeAfter = 3;
    std::vector<std::string> events;
    AppStateManager m(&host);
    auto* menu = add(m, "MenuState", new Screen("Menu", events));
    m.start(menu);
    EXPECT_TRUE(menu->times.empty());
    // The pass that sees the closed window still runs to its end.
    EXPECT_EQ(host.musicPauses, 4);
    EXPECT_EQ(host.sleeps, (std::vector<unsigned>{1000, 1000, 1000, 1000}));
}

TEST(AppStateManager, FrameCapSleepCases) {
    EXPECT_EQ(frameCapSleep(60, 5), 11u);
    EXPECT_EQ(frameCapSleep(20, 60), 0u);
    EXPECT_EQ(frameCapSleep(20, 49), 1u);
    EXPECT_EQ(frameCapSleep(10, 0), 50u);  // limits below 20 count as 20
}

// A still picture is drawn once: the loop then only updates the screen and sleeps out the
// frame, and draws again in the pass where the host saw a change or the screen moved it.
TEST(AppStateManager, UnchangedPictureIsNotDrawnAgain) {
    FakeHost host;
    host.changedAt = {4};
    std::vector<std::string> events;
    AppStateManager m(&host);
    auto* menu = add(m, "MenuState", new Screen("Menu", events, 8));
    menu->framesAt = {6, 99};
    m.start(menu);
    EXPECT_EQ(menu->times.size(), 8u) << "every pass updates the screen";
    EXPECT_EQ(host.renders, (std::vector<int>{1, 4, 6})) << "entered, changed, moved";
    // A pass without drawing takes no frame time and sleeps the whole frame.
    EXPECT_EQ(menu->times[2], 0.0);
    EXPECT_EQ(host.sleeps[1], 16u);
    EXPECT_EQ(host.sleeps[3], 11u);
}

// A screen switched to is drawn at once, even if nothing else changed.
TEST(AppStateManager, EnteredScreenIsDrawn) {
    FakeHost host;
    host.changedAt = {-1};
    std::vector<std::string> events;
    AppStateManager m(&host);
    auto* b = add(m, "B", new Screen("B", events, 3));
    b->framesAt = {99};
    struct Switcher : Screen {
        using Screen::Screen;
        void update(double ms) override {
            Screen::update(ms);
            if (times.size() == 2) parent()->changeAppState(next);
        }
        bool needsFrame() override { return false; }
        AppState* next = nullptr;
    };
    auto* a = new Switcher("A", events);
    a->next = b;
    add(m, "A", a);
    m.start(a);
    EXPECT_EQ(host.renders, (std::vector<int>{1, 2}));
    EXPECT_EQ(b->times.size(), 3u);
}

// A fault a screen's frame lets out is logged and shown, and the screen goes on; one while
// screens change goes on up to the program's entry, with the screen switched to on the stack.
TEST(AppStateManager, AFaultOfAFrameStaysOnTheScreenAndOneOfASwitchGoesOnUp) {
    struct Faulty : Screen {
        using Screen::Screen;
        void update(double ms) override {
            Screen::update(ms);
            if (times.size() == 2) throw std::runtime_error("Cannot find a group named DecalGroup");
        }
        void enter() override {
            Screen::enter();
            if (failEnter) throw std::runtime_error("no room scene");
        }
        bool failEnter = false;
    };
    FakeHost host;
    std::vector<std::string> events;
    AppStateManager m(&host);
    auto* room = new Faulty("Room", events, 4);
    add(m, "Room", room);
    LogCapture log;
    m.start(room);
    EXPECT_EQ(room->times.size(), 4u) << "the frames after the fault still run";
    EXPECT_EQ(host.faults, (std::vector<std::string>{"Cannot find a group named DecalGroup"}));
    EXPECT_TRUE(log.contains("An exception has occurred in a screen's handler: Cannot find a group named DecalGroup"));

    auto* broken = new Faulty("Broken", events);
    broken->failEnter = true;
    add(m, "Broken", broken);
    EXPECT_THROW(m.changeAppState(broken), ScreenSwitchFault);
    EXPECT_THROW(guardScreenHandler([&] { m.changeAppState(broken); return true; }, nullptr), ScreenSwitchFault);
    EXPECT_EQ(host.faults.size(), 1u);
}
