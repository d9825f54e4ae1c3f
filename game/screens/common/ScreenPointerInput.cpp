#include "screens/common/ScreenPointerInput.h"

#include <OgreViewport.h>

#include "app/OF.h"
#include "gui/GUIManager.h"
#include "gui/Sheet.h"
#include "gui/Widget.h"
#include "screens/common/ScreenInputRules.h"
#include "screens/common/ScreenServices.h"

void moveGuiPointer(gui::GUIManager& manager, const OIS::MouseEvent& e, OF& of) {
    const OIS::MouseState& state = e.state;
    if (of.settings.hardMouse || !of.viewport) {
        // The system draws this pointer: the GUI and the map's picking follow where it is
        // drawn, and the device is set there so its later moves start from it.
        int x = state.X.abs, y = state.Y.abs;
        if (of.settings.hardMouse && of.mouse && of.pointerInWindow(x, y)) {
            auto& device = const_cast<OIS::MouseState&>(of.mouse->getMouseState());
            device.X.abs = x;
            device.Y.abs = y;
        }
        manager.injectMousePosition(static_cast<float>(x), static_cast<float>(y));
        return;
    }
    PointerStep step = scalePointer(state.X.abs, state.Y.abs, of.settings.mouseSensitivity,
                                    static_cast<float>(of.viewport->getActualWidth()),
                                    static_cast<float>(of.viewport->getActualHeight()));
    manager.injectMousePosition(step.x, step.y);
    if (!of.mouse) return;
    // The device keeps its own position; setting it back keeps the sped-up cursor reachable.
    auto& device = const_cast<OIS::MouseState&>(of.mouse->getMouseState());
    if (step.resetAbsX >= 0) device.X.abs = step.resetAbsX;
    if (step.resetAbsY >= 0) device.Y.abs = step.resetAbsY;
}

void answerGuiPress(gui::GUIManager& manager, ScreenServices& services, ClickSounds sounds) {
    gui::Widget* widget = manager.getWidgetUnderMouseCursor();
    if (!widget) return;
    const std::string sound = clickSoundFor(*widget, sounds);
    if (!sound.empty()) services.playSound(sound);
    if (widget->getClass() != "TextBox" && manager.getActiveSheet()) manager.getActiveSheet()->setKeyboardListener(widget);
}
