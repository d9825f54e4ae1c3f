#pragma once
// The mouse work the game screens share over their GUI manager:
// the cursor follows the device (sped up with the software cursor) and a press plays
// its click sound and takes the typing focus from the text boxes.
#include <OISMouse.h>

#include "screens/common/ScreenInputRules.h"

namespace gui {
class GUIManager;
}  // namespace gui
class OF;
class ScreenServices;

// Injects the device's position as the GUI cursor; with the software cursor the device
// is held inside the viewport.
void moveGuiPointer(gui::GUIManager& manager, const OIS::MouseEvent& e, OF& framework);

// After a button-down was injected: the click sound of the widget under the cursor and,
// unless it is a text box, that widget as the sheet's keyboard listener.
void answerGuiPress(gui::GUIManager& manager, ScreenServices& services,
                    ClickSounds sounds = ClickSounds::AllControls);
