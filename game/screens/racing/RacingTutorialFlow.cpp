// The racing screen's tutorial: the offer the set-up button makes, the answers, the Go
// button's pages with their voice clips, the voice controls, the frames laid again when the
// set-up window moves, and the end when it is shown or hidden or the screen is left.
#include "data/core/GameData.h"
#include "gui/CheckBox.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "screens/common/TutorialVoiceControls.h"
#include "screens/common/TutorialsMenu.h"
#include "screens/racing/RacingScreen.h"
#include "tutorial/TutorialVoices.h"

namespace racing {

using common::guiGuarded;
using common::need;

namespace {

constexpr int kFirstStep = 6000, kLastStep = 6012;

}  // namespace

void RacingScreen::bindTutorial() {
    gui::Sheet& sh = *sheet_;
    // The tutorials menu's pages, hot keys and chat are the menus' own help menu.
    common::bindTutorialsMenu(s_, sh, [this] { return customLayout(); });
    for (const char* b : {"Button_MainTutorial_Start_Yes", "Button_MainTutorial_Start_No",
                          "Button_MainTutorial_Start_LeaveMeAlone"})
        need(sh, b).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, [this](const gui::EventArgs& a) {
            guiGuarded([&] { answerTutorialOffer(a.widget ? a.widget->getName() : std::string()); });
        });
    need(sh, "Button_TutorialStuff_TutorialNormalGo").addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, [this](const gui::EventArgs&) {
        guiGuarded([&] { nextTutorialStep(); });
    });
    // A kept layout may hold the box ticked over an "off" setting: it is unticked before its
    // handler is bound. Ticked once bound, it stops a voice still playing from another screen.
    auto& autoPlay = need<gui::CheckBox>(sh, "CheckBox_TutorialStuff_TutorialNormal_AutoPlayAudio");
    if (!s_.tutorialAutoPlay()) autoPlay.setChecked(false);
    common::bindTutorialVoiceControls(s_, sh);
    need(sh, "Button_MenuTutorials_Chat").show();
    if (s_.tutorialAutoPlay()) autoPlay.setChecked(true);
    // The menu offers the tutorial switch that applies now.
    need(sh, "Button_MenuTutorials_StartTutorial").setVisible(!s_.settings().tutorials);
    need(sh, "Button_MenuTutorials_StopTutorial").setVisible(s_.settings().tutorials);
}

void RacingScreen::offerTutorial() {
    if (!s_.settings().tutorials || s_.tutorialStep() != -1 || !data_.isOpen() || data_.getFinishedTutorial("Racing1") ||
        tutorialOfferMade_)
        return;
    setLabel("Label_MainTutorial_Start", s_.getWord(8994), 12, true);
    need(*sheet_, "Button_MainTutorial_Start_LeaveMeAlone").show();
    place("Window_MainTutorial_Start", true);
    tutorialOffered_ = tutorialOfferMade_ = true;
}

void RacingScreen::closeTutorialOffer() {
    tutorialOffered_ = false;
    s_.setTutorialStep(-1);
    need(*sheet_, "Window_MainTutorial_Start").hide();
}

void RacingScreen::showTutorialPage(int step) {
    racingTutorialStep_ = step;
    s_.playTutorialVoice(tutorial::chapterClip(step),
                         need<gui::CheckBox>(*sheet_, "CheckBox_TutorialStuff_TutorialNormal_AutoPlayAudio").getChecked());
    if (showTutorialStep_) showTutorialStep_(step, *sheet_);
}

void RacingScreen::answerTutorialOffer(const std::string& b) {
    if (!tutorialOffered_) return;
    if (b == "Button_MainTutorial_Start_Yes") {
        s_.setTutorialStep(kFirstStep);
        need(*sheet_, "Window_MainTutorial_Start").hide();
        showTutorialPage(kFirstStep);
    } else if (b == "Button_MainTutorial_Start_No") {
        // The third refusal in a program run stops the offers for this save.
        int& declines = s_.tutorialDeclines("tutStarter_Racing");
        if (declines == 2) return common::pressButton(*sheet_, "Button_MainTutorial_Start_LeaveMeAlone");
        ++declines;
        closeTutorialOffer();
    } else if (b == "Button_MainTutorial_Start_LeaveMeAlone") {
        data_.setFinishedTutorial("Racing1");
        closeTutorialOffer();
    }
}

void RacingScreen::nextTutorialStep() {
    if (s_.hasTutorialVoice()) s_.stopTutorialVoice();
    need(*sheet_, "Window_TutorialNormal").hide();
    if (s_.settings().tutorials && racingTutorialStep_ >= kFirstStep && racingTutorialStep_ < kLastStep)
        showTutorialPage(racingTutorialStep_ + 1);
}

void RacingScreen::endRacingTutorial() {
    if (!tutorialOffered_) return;
    tutorialOffered_ = false;
    need(*sheet_, "Window_MainTutorial_Start").hide();
    if (racingTutorialStep_ == -1) return;
    s_.setTutorialStep(-1);
    if (showTutorialStep_) showTutorialStep_(-1, *sheet_);
    need(*sheet_, "Window_TutorialNormal").hide();
    if (s_.hasTutorialVoice() && s_.tutorialVoicePlaying()) s_.pauseTutorialVoice();
    data_.setFinishedTutorial("Racing1");
}

}  // namespace racing
