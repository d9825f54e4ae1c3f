#pragma once
// The voice controls of the tutorial window, the same on every screen that shows it: the
// play button starts or stops the page's voice, the auto-play box keeps the player's choice
// for every later page (and silences the voice speaking now).
#include <string>

#include "gui/Sheet.h"

class ScreenServices;

namespace common {

// Runs the control that raised the event (the play button or the auto-play box).
void runTutorialVoiceControl(ScreenServices& s, gui::Sheet& sheet, const std::string& widget);
// Binds both controls of the sheet's tutorial window to runTutorialVoiceControl.
void bindTutorialVoiceControls(ScreenServices& s, gui::Sheet& sheet);

}  // namespace common
