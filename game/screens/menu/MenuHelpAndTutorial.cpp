// The main menu's help menu, browser windows and tutorial hooks.
#include <algorithm>

#include "base/Log.h"
#include "screens/common/HelpMenu.h"
#include "screens/menu/MenuScreen.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"

namespace menu {

using common::guiGuarded;
using common::HelpMenuRules;
using common::need;
using common::runHelpMenuEvent;

// Hands the event to the help menu rules shared with other screens. When they return true, the
// menu's own lesson moves on and the offer window is closed. createGUI also sends visibility
// changes of the second report browser window here.
void MenuScreen::onHelpMenuEvents(const std::string& widget) {
    HelpMenuRules rules;
    rules.customLayout = customLayout();
    rules.mainMenu = true;
    guiGuarded([&] {
        if (runHelpMenuEvent(s_, *sheet_, widget, rules, tutorialStep_)) {
            advanceMenuTutorial();
            need(*sheet_, "Window_MainTutorial_Start").hide();
        }
    });
}

// Accepting shows step 0 and at once sets the counter to 1, the step that the next advance will
// handle. The counter is kept twice, in tutorialStep_ and in the services, and both must be set
// together.
void MenuScreen::handleTutorialOffer(const std::string& widget) {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        if (widget == "Button_MainTutorial_Start_Yes") {
            s_.setTutorialStep(0);
            need(sh, "Window_MainTutorial_Start").hide();
            tutorialStep_ = 0;
            s_.showMenuTutorialStep(0, &sh);
            s_.playTutorialVoice("MT_TA0-1.ogg",
                                 need<gui::CheckBox>(sh, "CheckBox_TutorialStuff_TutorialNormal_AutoPlayAudio").getChecked());
            tutorialStep_ = 1;
            s_.setTutorialStep(1);
            // The new game window may already be open when the offer is accepted, so it is adapted
            // here.
            if (need(sh, "Window_NewGame").getVisible()) putNewGameWindowInTutorialForm();
        } else if (widget == "Button_MainTutorial_Start_No") {
            // Declining ends the lesson only: the tutorials and the help menu's entries stay
            // as they are.
            s_.setTutorialStep(-1);
            need(sh, "Window_MainTutorial_Start").hide();
        }
    });
}

// Hides the tutorial window and the overlay and stops the voice first, so a step without a case
// simply ends with them hidden. After an accepted offer, the first call shows step 1 and sets the
// counter to 2; the next one only hides the highlights and leaves it at 2.
void MenuScreen::advanceMenuTutorial() {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        need(sh, "Window_TutorialNormal").hide();
        need(sh, "transparentTutorial").hide();
        if (s_.hasTutorialVoice()) s_.stopTutorialVoice();
        switch (tutorialStep_) {
            case -1: s_.setTutorialsEnabled(false); break;
            case 1:
                need(sh, "Image_Tutorial_HighlightGreen").hide();
                s_.showMenuTutorialStep(1, &sh);
                s_.playTutorialVoice("MT_TA1-2.ogg",
                                     need<gui::CheckBox>(sh, "CheckBox_TutorialStuff_TutorialNormal_AutoPlayAudio")
                                         .getChecked());
                tutorialStep_ = 2;
                s_.setTutorialStep(2);
                break;
            case 2:
                need(sh, "Image_Tutorial_HighlightRed").hide();
                need(sh, "Image_Tutorial_HighlightGreen").hide();
                break;
            // This step needs the overlay that was hidden above, so it is shown again.
            case 7: need(sh, "transparentTutorial").show(); break;
            default: break;
        }
    });
}

// Called when the tutorial or new game window moves or sends a notification. It places a highlight
// again only if one is visible, so it never brings back one that was hidden.
void MenuScreen::refreshTutorialHighlight() {
    if (!s_.settings().tutorials) return;
    guiGuarded([&] {
        bool anyVisible = false;
        for (const char* i : {"Image_Tutorial_HighlightYellow", "Image_Tutorial_HighlightRed",
                              "Image_Tutorial_HighlightGreen", "Image_Tutorial_HighlightBlue"})
            anyVisible = anyVisible || need(*sheet_, i).getVisible();
        if (!anyVisible) return;
        // The counter is already 2 while step 1 is on show, hence the argument 1. Step 7 is passed
        // under its own number.
        if (tutorialStep_ == 2) s_.highlightMenuTutorialStep(1, sheet_.get());
        else if (tutorialStep_ == 7) s_.highlightMenuTutorialStep(7, sheet_.get());
    });
}

// In step 7 the lesson follows the new game window: opening it places the highlight, closing it
// removes the overlay.
void MenuScreen::onNewGameWindowVisibility() {
    if (!s_.settings().tutorials || tutorialStep_ != 7) return;
    guiGuarded([&] {
        if (need(*sheet_, "Window_NewGame").getVisible()) s_.highlightMenuTutorialStep(7, sheet_.get());
        else need(*sheet_, "transparentTutorial").hide();
    });
}

}  // namespace menu
