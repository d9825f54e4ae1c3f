/*
 * Binds the tutorial window's play button and auto-play box to one handler that tells them apart
 * by the sender's name. The voice and the kept choice live in ScreenServices, so nothing is stored
 * here between events.
 */
#include "screens/common/TutorialVoiceControls.h"

#include "gui/CheckBox.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"

namespace common {

namespace {
const char* const kPlay = "Button_TutorialStuff_TutorialNormal_PlayAudio";
const char* const kAutoPlay = "CheckBox_TutorialStuff_TutorialNormal_AutoPlayAudio";
}  // namespace

void runTutorialVoiceControl(ScreenServices& s, gui::Sheet& sheet, const std::string& widget) {
    if (widget == kPlay) {
        if (!s.hasTutorialVoice()) return;
        if (s.tutorialVoicePlaying()) s.stopTutorialVoice();
        else s.playTutorialVoiceNow();
    } else if (widget == kAutoPlay) {
        s.setTutorialAutoPlay(need<gui::CheckBox>(sheet, widget).getChecked());
        // Runs whether the box was ticked or cleared; ticking it starts no voice by itself.
        if (s.tutorialVoicePlaying()) s.stopTutorialVoice();
    }
}

void bindTutorialVoiceControls(ScreenServices& s, gui::Sheet& sheet) {
    // Holds the services and the sheet by reference, so both must outlive the bindings. An event
    // without a widget gives an empty name, which matches neither control.
    auto run = [&s, &sheet](const gui::EventArgs& a) {
        guiGuarded([&] { runTutorialVoiceControl(s, sheet, a.widget ? a.widget->getName() : std::string()); });
    };
    need(sheet, kPlay).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, run);
    need(sheet, kAutoPlay).addKindEventHandler(gui::KIND_EVENT_CHANGED, run);
}

}  // namespace common
