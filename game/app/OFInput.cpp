// The framework's own input work: screenshots and what every screen passes on.
#include <OgreRenderWindow.h>

#include <OgreException.h>

#include <ctime>

#include "app/Log.h"
#include "app/OF.h"

bool OF::keyPressed(const OIS::KeyEvent&) {
    // Keys reach the browser windows here once the browser layer exists.
    if (keyboard && keyboard->isKeyDown(OIS::KC_SYSRQ) && !settings.disableHotkeys) writeScreenshot();
    return true;
}

bool OF::keyReleased(const OIS::KeyEvent&) {
    // Browser key release and list arrow keys join here with the browser and GUI layers.
    return true;
}

bool OF::mouseMoved(const OIS::MouseEvent&) { return true; }

bool OF::mousePressed(const OIS::MouseEvent&, OIS::MouseButtonID) { return true; }

bool OF::mouseReleased(const OIS::MouseEvent&, OIS::MouseButtonID) { return true; }

std::string OF::writeScreenshot() {
    if (!renderWindow) return {};
    std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    const std::string path = userFolder + "Screenshots/screenshot_" + std::to_string(t.tm_year + 1900) + "-" +
                             std::to_string(t.tm_mon + 1) + "-" + std::to_string(t.tm_mday) + "-" +
                             std::to_string(t.tm_hour) + std::to_string(t.tm_min) + "-" +
                             std::to_string(t.tm_sec) + ".png";
    try {
        renderWindow->writeContentsToFile(path);
    } catch (const Ogre::Exception& e) {
        logMessage("Screenshot failed: " + e.getDescription());
        return {};
    }
    return path;
}
