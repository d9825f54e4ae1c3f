/*
 * Builds the mouse state that puts the game's cursor on a window point, undoing the software
 * cursor's speed-up or warping the real X pointer.
 */
#include "screens/testing/ScriptedPointer.h"

#include <OgreRenderWindow.h>
#include <OgreViewport.h>

#include <cmath>

#include "app/OF.h"

#include <X11/Xlib.h>

namespace scripted {

OIS::MouseState pointerAt(float x, float y) {
    OF& of = *OF::getSingletonPtr();
    const double f = of.settings.hardMouse ? 1.0 : 1.0 + 1.25 * of.settings.mouseSensitivity;
    OIS::MouseState ms;
    ms.width = static_cast<int>(of.viewport->getActualWidth());
    ms.height = static_cast<int>(of.viewport->getActualHeight());
    // Rounding up keeps the sped-up cursor from stopping short: at sensitivity 0.4, f is 1.5, so x
    // 100 gives 67, which lands at 100.5.
    ms.X.abs = static_cast<int>(std::ceil(x / f));
    ms.Y.abs = static_cast<int>(std::ceil(y / f));
    if (of.settings.hardMouse) {
        Display* display = nullptr;
        ::Window window = 0;
        of.renderWindow->getCustomAttribute("XDISPLAY", &display);
        of.renderWindow->getCustomAttribute("WINDOW", &window);
        XWarpPointer(display, 0, window, 0, 0, 0, 0, static_cast<int>(x), static_cast<int>(y));
        // Waits until the server has handled the warp, which Xlib may otherwise still hold in its
        // buffer.
        XSync(display, False);
        ms.X.abs -= 6;
        ms.Y.abs -= 6;
    }
    return ms;
}

}  // namespace scripted
