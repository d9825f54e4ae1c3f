#include "app/EngineFrameHost.h"

#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreTimer.h>
#include <OgreWindowEventUtilities.h>

#include <atomic>

#include "app/OF.h"
#include "browser/BrowserLibrary.h"
#include "render/BrowserWindow.h"
#include "os/Portability.h"
#include "sound/SoundManager.h"

namespace {
std::atomic<bool> gQuitRequested{false};
}

void EngineFrameHost::requestQuit() { gQuitRequested = true; }

void EngineFrameHost::registerWindow() { OgreBites::WindowEventUtilities::_addRenderWindow(of_.renderWindow); }

bool EngineFrameHost::windowClosed() { return gQuitRequested || of_.renderWindow->isClosed(); }

bool EngineFrameHost::windowActive() { return !of_.renderWindow->isClosed() && of_.renderWindow->isActive(); }

void EngineFrameHost::captureInput() {
    if (of_.mouse) of_.mouse->capture();
    if (of_.keyboard) of_.keyboard->capture();
}

void EngineFrameHost::pumpMessages() { OgreBites::WindowEventUtilities::messagePump(); }

// Wall-clock time: the process's CPU time counts every thread (the software renderer's
// too), so frames would look slower than they are and the frame cap would never sleep.
unsigned long EngineFrameHost::milliseconds() { return of_.timer->getMilliseconds(); }

void EngineFrameHost::renderFrame() { of_.root->renderOneFrame(); }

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
    if (of_.keyboard) of_.keyboard->setEventCallback(state);
    if (of_.mouse) of_.mouse->setEventCallback(state);
}

void EngineFrameHost::resetStatistics() { of_.renderWindow->resetStatistics(); }

int EngineFrameHost::frameRateLimit() { return of_.settings.frameRateLimit; }
