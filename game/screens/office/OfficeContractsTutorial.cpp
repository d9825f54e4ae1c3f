/*
 * Runs a short guided walk as a small state machine whose current step is kept by the screen
 * services, with -1 for none. An accepted offer starts at 19000, and the Next button and closing
 * windows then move it on, while other steps are entered from outside through reach. A flag in the
 * contracts object says whether this walk is the active one, and the handlers do nothing without
 * it. Finishing and declining for good store the same mark, which stops later offers.
 */
#include "screens/office/OfficeContractsTutorial.h"

#include "gui/Sheet.h"
#include "gui/Window.h"
#include "screens/menu/ScreenServices.h"
#include "screens/menu/SheetAccess.h"
#include "screens/office/MegaContracts.h"

namespace office {

using menu::guiGuarded;
using menu::need;

namespace {
const char* const kFinished = "ContractsB1";
const char* const kStart = "Window_MainTutorial_Start";
}  // namespace

// Keeps references only, so all four objects must outlive this one.
ContractsTutorial::ContractsTutorial(ScreenServices& services, gui::Sheet& sheet, MegaContractsData& data,
                                     MegaContracts& contracts)
    : s_(services), sheet_(sheet), data_(data), contracts_(contracts) {}

// Connects the buttons and the two watched windows. The handlers capture this object, so it must
// live as long as they can fire; each call adds them again.
void ContractsTutorial::bind() {
    guiGuarded([&] {
        for (const char* b : {"Button_MainTutorial_Start_Yes", "Button_MainTutorial_Start_No",
                              "Button_MainTutorial_Start_LeaveMeAlone"})
            need(sheet_, b).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, [this](const gui::EventArgs& a) {
                if (a.widget) startClicked(a.widget->getName());
            });
        menu::setText(s_, need(sheet_, "Button_MainTutorial_Start_Yes"), s_.getWord(31040));
        menu::setText(s_, need(sheet_, "Button_MainTutorial_Start_No"), s_.getWord(31041));
        menu::setText(s_, need(sheet_, "Button_MainTutorial_Start_LeaveMeAlone"), s_.getWord(31042));
        need(sheet_, "Button_TutorialStuff_TutorialNormalGo")
            .addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, [this](const gui::EventArgs&) { next(); });
        for (const char* w : {"Win_Assign_EngineContracting_Factory", "Window_MegaManager"})
            need(sheet_, w).addWidgetEventHandler(gui::WIDGET_EVENT_VISIBLE_CHANGED, [this](const gui::EventArgs& a) {
                // The event comes for showing as well as hiding; only hiding is passed on.
                if (a.widget && !a.widget->getVisible()) windowHidden(a.widget->getName());
            });
    });
}

void ContractsTutorial::offer() {
    guiGuarded([&] {
        if (!s_.settings().tutorials || s_.tutorialStep() != -1 || data_.finishedTutorial(kFinished)) return;
        // Set before the window appears, because startClicked ignores clicks while it is false.
        contracts_.contractsTutorialActive = true;
        menu::setText(s_, need(sheet_, "Label_MainTutorial_Start"), s_.getWord(8980));
        need(sheet_, "Button_MainTutorial_Start_LeaveMeAlone").show();
        menu::showWindow(need<gui::Window>(sheet_, kStart));
    });
}

// Enters a step without checking the active flag or the order of steps; that is left to the
// caller.
void ContractsTutorial::reach(int step, const std::string& voice) {
    s_.setTutorialStep(step);
    s_.playTutorialVoice(voice, s_.tutorialAutoPlay());
    s_.showOfficeTutorialStep(step, &sheet_);
}

void ContractsTutorial::startClicked(const std::string& button) {
    guiGuarded([&] {
        if (!contracts_.contractsTutorialActive) return;
        if (button == "Button_MainTutorial_Start_Yes") {
            need(sheet_, kStart).hide();
            return reach(19000, "TA_ContractsB-1.ogg");
        }
        // The first two refusals only close the offer, taking refusals_ to 1 and then 2. A third
        // falls through to the lasting refusal below.
        if (button == "Button_MainTutorial_Start_No" && refusals_ < 2) {
            ++refusals_;
            contracts_.contractsTutorialActive = false;
            s_.setTutorialStep(-1);
            need(sheet_, kStart).hide();
            return;
        }
        // Never again: declined for good, also on a third refusal.
        data_.setFinishedTutorial(kFinished);
        contracts_.contractsTutorialActive = false;
        s_.setTutorialStep(-1);
        need(sheet_, kStart).hide();
    });
}

void ContractsTutorial::next() {
    if (!contracts_.contractsTutorialActive || !s_.settings().tutorials) return;
    guiGuarded([&] {
        const int step = s_.tutorialStep();
        // Only these steps go on with Next; the others wait for something the player does in the
        // windows.
        if (step != 19000 && step != 19001 && step != 19005) return;
        s_.stopTutorialVoice();
        need(sheet_, "Window_TutorialNormal").hide();
        if (step == 19000) return reach(19001, "TA_ContractsB-2.ogg");
        // The path splits on what is on screen: 19002 if the vehicle overview is visible,
        // otherwise straight to 19003.
        if (step == 19001) {
            if (need(sheet_, "Panel_MM_Contracts_AssingOverview_Vehicles").isVisibleInTree())
                return reach(19002, "TA_ContractsB-3.ogg");
            return reach(19003, "TA_ContractsB-4.ogg");
        }
        // Only 19005, the last step, gets here.
        end(true);
    });
}

void ContractsTutorial::windowHidden(const std::string& window) {
    if (!contracts_.contractsTutorialActive) return;
    guiGuarded([&] {
        const int step = s_.tutorialStep();
        if (window == "Win_Assign_EngineContracting_Factory") {
            // Closing the assignment window counts at 19004 alone; at other steps it changes
            // nothing.
            if (step == 19004) reach(19005, "TA_ContractsB-6.ogg");
            return;
        }
        // The Mega Manager closed: the walk ends; it counts as done once past the overview.
        if (step != -1) {
            // Closing at 19002 ends the walk unfinished, so it can be offered again; closing at
            // 19003 marks it done.
            end(step > 19002);
            need(sheet_, "Window_TutorialNormal").hide();
        }
        need(sheet_, kStart).hide();
    });
}

// Clears the flag, the step, the display and any voice still playing. The lasting mark is written
// only when finished is true.
void ContractsTutorial::end(bool finished) {
    contracts_.contractsTutorialActive = false;
    s_.setTutorialStep(-1);
    s_.showOfficeTutorialStep(-1, &sheet_);
    if (s_.tutorialVoicePlaying()) s_.stopTutorialVoice();
    if (finished) data_.setFinishedTutorial(kFinished);
}

}  // namespace office
