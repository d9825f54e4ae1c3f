#include "app/EngineFrameHost.h"

#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreTimer.h>
#include <OgreWindowEventUtilities.h>

#include <atomic>
#include <functional>

#include "app/OF.h"
#include "app/ScreenFault.h"
#include "core/WordFormat.h"
#include "browser/BrowserLibrary.h"
#include "gui/GUIManager.h"
#include "gui/Sheet.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "render/BrowserWindow.h"
#include "os/Portability.h"
#include "sound/SoundManager.h"

// Last: its macros (None, Status) clash with names in the headers above.
#include <X11/Xlib.h>

namespace {
std::atomic<bool> gQuitRequested{false};

// The render window's X connection and window, when it has them.
bool xWindowOf(Ogre::RenderWindow* window, Display*& display, ::Window& id) {
    display = nullptr;
    id = 0;
    if (!window) return false;
    window->getCustomAttribute("XDISPLAY", &display);
    window->getCustomAttribute("WINDOW", &id);
    return display && id;
}
}  // namespace

// Hands the devices' events to the screen on top, at its edge (ScreenFault.h), and notes
// that input came.
//
// The mouse reports a frame's moves only after that frame's presses and releases, so in a
// long frame a button can go down far from where the screen last saw the pointer. A press
// or release away from the last move the screen was given therefore reaches the screen
// after a move to its own place (with no relative motion, which the move after it
// carries), so the widget under the pointer takes it.
class EngineFrameHost::InputRelay : public OIS::KeyListener, public OIS::MouseListener {
public:
    explicit InputRelay(EngineFrameHost& host) : host_(host) {}
    bool keyPressed(const OIS::KeyEvent& e) override {
        return deliver([&] { return target->keyPressed(e); });
    }
    bool keyReleased(const OIS::KeyEvent& e) override {
        return deliver([&] { return target->keyReleased(e); });
    }
    bool mouseMoved(const OIS::MouseEvent& e) override {
        return deliver([&] {
            const bool taken = target->mouseMoved(e);
            noteMove(e.state);
            return taken;
        });
    }
    bool mousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) override {
        return deliver([&] {
            moveToButtonEvent(e);
            return target->mousePressed(e, id);
        });
    }
    bool mouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) override {
        return deliver([&] {
            moveToButtonEvent(e);
            return target->mouseReleased(e, id);
        });
    }

    AppState* target = nullptr;
    bool input = false;

private:
    bool deliver(const std::function<bool()>& handler) {
        input = true;
        if (!target) return true;
        return guardScreenHandler(handler, [this](const std::exception& e) { host_.showFault(e); });
    }
    // The device's position after the screen took a move (a screen may set it back).
    void noteMove(const OIS::MouseState& state) {
        moveTarget_ = target;
        movedX_ = state.X.abs;
        movedY_ = state.Y.abs;
    }
    void moveToButtonEvent(const OIS::MouseEvent& e) {
        if (moveTarget_ == target && e.state.X.abs == movedX_ && e.state.Y.abs == movedY_) return;
        OIS::MouseState at = e.state;
        at.X.rel = at.Y.rel = at.Z.rel = 0;
        target->mouseMoved(OIS::MouseEvent(const_cast<OIS::Object*>(e.device), at));
        noteMove(e.state);
    }
    EngineFrameHost& host_;
    const AppState* moveTarget_ = nullptr;
    int movedX_ = 0, movedY_ = 0;
};

EngineFrameHost::EngineFrameHost(OF& framework) : of_(framework), relay_(std::make_unique<InputRelay>(*this)) {}

OIS::KeyListener& EngineFrameHost::keyInput() { return *relay_; }
OIS::MouseListener& EngineFrameHost::mouseInput() { return *relay_; }

void EngineFrameHost::showFault(const std::exception& e) {
    gui::Sheet* sheet = of_.guiManager ? of_.guiManager->getActiveSheet() : nullptr;
    auto* window = sheet ? dynamic_cast<gui::Window*>(sheet->findWidget("Win_Design_Error", false)) : nullptr;
    auto* label = window ? dynamic_cast<gui::TextUser*>(window->findWidget("Label_Win_Design_Error", false)) : nullptr;
    // A screen without the notice window has the log only.
    if (!label) return;
    const auto* engine = dynamic_cast<const Ogre::Exception*>(&e);
    const std::string what = engine ? engine->getDescription() : std::string(e.what());
    window->setTitleBarText(of_.getWord(1221), of_.getFontName(1, 14), gui::ColourValue::White);
    label->setText(formatPattern(of_.getWord(33851), 33851, what), of_.getFontName(1, 12), gui::ColourValue::White);
    of_.fitTextToWidget(window);
    window->show();
    window->center();
    window->bringToFront();
    if (sound::Sound* error = of_.sound("Error")) error->play();
}

// The devices keep pointing at the relay: only captureInput, above, makes them call it.
EngineFrameHost::~EngineFrameHost() = default;

void EngineFrameHost::requestQuit() { gQuitRequested = true; }

void EngineFrameHost::registerWindow() {
    OgreBites::WindowEventUtilities::_addRenderWindow(of_.renderWindow);
    // The engine's window events leave out exposure; a window uncovered must be drawn again.
    Display* display = nullptr;
    ::Window window = 0;
    XWindowAttributes attributes;
    if (xWindowOf(of_.renderWindow, display, window) && XGetWindowAttributes(display, window, &attributes))
        XSelectInput(display, window, attributes.your_event_mask | ExposureMask);
}

bool EngineFrameHost::windowClosed() { return gQuitRequested || of_.renderWindow->isClosed(); }

bool EngineFrameHost::windowActive() { return !of_.renderWindow->isClosed() && of_.renderWindow->isActive(); }

void EngineFrameHost::captureInput() {
    if (of_.mouse) of_.mouse->capture();
    if (of_.keyboard) of_.keyboard->capture();
}

void EngineFrameHost::pumpMessages() {
    OgreBites::WindowEventUtilities::messagePump();
    Display* display = nullptr;
    ::Window window = 0;
    XEvent event;
    if (xWindowOf(of_.renderWindow, display, window))
        while (XCheckWindowEvent(display, window, ExposureMask, &event)) exposed_ = true;
}

// Wall-clock time: the process's CPU time counts every thread (the software renderer's
// too), so frames would look slower than they are and the frame cap would never sleep.
unsigned long EngineFrameHost::milliseconds() { return of_.timer->getMilliseconds(); }

void EngineFrameHost::renderFrame() {
    of_.root->renderOneFrame();
    drawn_ = showingNow();
    relay_->input = false;
    exposed_ = false;
}

bool EngineFrameHost::Shown::operator==(const Shown& o) const {
    return width == o.width && height == o.height && left == o.left && top == o.top && visible == o.visible &&
           active == o.active && sheet == o.sheet && sheetRevision == o.sheetRevision &&
           browserFrames == o.browserFrames;
}

EngineFrameHost::Shown EngineFrameHost::showingNow() const {
    Shown now;
    if (Ogre::RenderWindow* w = of_.renderWindow) {
        unsigned depth = 0;
        w->getMetrics(now.width, now.height, depth, now.left, now.top);
        now.visible = w->isVisible();
        now.active = w->isActive();
    }
    if (gui::Sheet* sheet = of_.guiManager ? of_.guiManager->getActiveSheet() : nullptr) {
        now.sheet = sheet;
        now.sheetRevision = sheet->getRevision();
    }
    for (const BrowserWindow* b : of_.browsers)
        if (b->isShown()) now.browserFrames += b->paintedFrames();
    return now;
}

bool EngineFrameHost::pictureChanged() { return relay_->input || exposed_ || !(showingNow() == drawn_); }

void EngineFrameHost::browserWork() {
    browser::doMessageLoopWork();
    for (BrowserWindow* b : of_.browsers) b->redraw();
}

void EngineFrameHost::pauseMusic() {
    if (of_.currentMusic) of_.currentMusic->pause();
}

void EngineFrameHost::clearEventTimes() { of_.root->clearEventTimes(); }

void EngineFrameHost::sleep(unsigned milliseconds) {
    // A closed window needs no background pause before the loop ends.
    if (!of_.renderWindow->isClosed() && !gQuitRequested) os::sleepMilliseconds(milliseconds);
}

void EngineFrameHost::setInputListener(AppState* state) {
    relay_->target = state;
    if (of_.keyboard) of_.keyboard->setEventCallback(relay_.get());
    if (of_.mouse) of_.mouse->setEventCallback(relay_.get());
}

void EngineFrameHost::resetStatistics() { of_.renderWindow->resetStatistics(); }

int EngineFrameHost::frameRateLimit() { return of_.settings.frameRateLimit; }
