// The framework's own input work: keys to the browsers, screenshots, list arrow keys,
// widget names for layout work, and the pressed look of released buttons.
#include <OgreRenderWindow.h>

#include <OgreException.h>

#include <X11/Xlib.h>

#include <algorithm>
#include <ctime>

#include "app/GuiInputRules.h"
#include "base/Log.h"
#include "app/OF.h"
#include "gui/GUIManager.h"
#include "gui/Widget.h"
#include "render/BrowserWindow.h"
#include "render/OisBrowserKeys.h"

bool OF::keyPressed(const OIS::KeyEvent& e) {
    const BrowserKeyArgs key = browserKeyArgs(e);
    for (BrowserWindow* b : browsers) {
        b->keyDown(key);
        if (browserReleasesAtPress(e.key)) b->keyUp(key);
    }
    if (keyboard && keyboard->isKeyDown(OIS::KC_SYSRQ) && !settings.disableHotkeys) writeScreenshot();
    return true;
}

bool OF::keyReleased(const OIS::KeyEvent& e) {
    const BrowserKeyArgs key = browserKeyArgs(e);
    for (BrowserWindow* b : browsers) b->keyUp(key);
    if (guiManager && (e.key == OIS::KC_UP || e.key == OIS::KC_DOWN))
        moveListSelection(guiManager->getLastClickedWidget(), e.key);
    return true;
}

bool OF::mouseMoved(const OIS::MouseEvent&) { return true; }

bool OF::mousePressed(const OIS::MouseEvent&, OIS::MouseButtonID) {
    if (!guiManager || !settings.tutorials || tutorialStep() < 0) return true;
    gui::Widget* widget = guiManager->getWidgetUnderMouseCursor();
    if (!widget) return true;
    logMessage(widget->getClass());
    comboBoxPressed = isInComboBox(widget);
    return true;
}

bool OF::mouseReleased(const OIS::MouseEvent&, OIS::MouseButtonID) {
    if (!guiManager) return true;
    gui::Widget* widget = guiManager->getWidgetUnderMouseCursor();
    if (!widget) return true;
    if (keyboard && keyboard->isKeyDown(OIS::KC_SCROLL)) logMessage("GUI NAME: " + widget->getName());
    if (resetsPressedLookAfterRelease(*widget)) {
        // Moving the GUI's pointer away and back makes it find the widget under it again.
        gui::Point at = guiManager->getMouseCursor()->getPosition();
        guiManager->injectMousePosition(1, 0);
        guiManager->injectMousePosition(at.x, at.y);
    }
    return true;
}

bool OF::pointerInWindow(int& x, int& y) const {
    if (!renderWindow) return false;
    Display* display = nullptr;
    ::Window window = 0;
    try {
        renderWindow->getCustomAttribute("XDISPLAY", &display);
        renderWindow->getCustomAttribute("WINDOW", &window);
    } catch (const Ogre::Exception&) {
        return false;
    }
    if (!display || !window) return false;
    ::Window rootWindow = 0, child = 0;
    int rootX = 0, rootY = 0, windowX = 0, windowY = 0;
    unsigned mask = 0;
    if (!XQueryPointer(display, window, &rootWindow, &child, &rootX, &rootY, &windowX, &windowY, &mask)) return false;
    x = std::clamp(windowX, 0, std::max(0, static_cast<int>(renderWindow->getWidth()) - 1));
    y = std::clamp(windowY, 0, std::max(0, static_cast<int>(renderWindow->getHeight()) - 1));
    return true;
}

std::string OF::writeScreenshot() {
    if (!renderWindow) return {};
    std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    const std::string path = userFolder + "Screenshots/screenshot_" + std::to_string(t.tm_year + 1900) + "-" +
                             std::to_string(t.tm_mon + 1) + "-" + std::to_string(t.tm_mday) + "-" +
                             std::to_string(t.tm_hour) + std::to_string(t.tm_min) + "-" +
                             std::to_string(t.tm_sec) + ".png";
    renderWindow->writeContentsToFile(path);
    return path;
}
