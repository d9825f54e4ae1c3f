// The studio's six optional tutorials offered when a feature is first used: the offer
// window's three answers, keeping the offer in front while the player works in a feature
// window, and what closing a feature window does to an offer or a running chain.
#include <iterator>

#include "base/Log.h"
#include "data/core/GameData.h"
#include "gui/Window.h"
#include "screens/studio/StudioScreen.h"
#include "screens/studio/StudioServices.h"
#include "screens/studio/StudioSheet.h"

namespace studio {

namespace {

const char* const kOfferWindow = "Window_MainTutorial_Start";

// The six chains in order of precedence: the first whose offer flag is set is answered.
struct Offer {
    // The flag is set as soon as the chain is offered and stays set after a Yes, so it covers both
    // a waiting offer and a running chain. Code that must tell them apart also looks at
    // tutorialStep_.
    bool StudioScreen::TutorialChains::*flag;
    // Key of the count of No answers; finishedKey is a separate key, the one offerTutorial tests
    // before it offers the chain.
    const char* declineKey;
    const char* finishedKey;
    int firstStep;
    const char* firstVoice;
};
// Order matters when two flags are set at once: with componentModRunning and vehicleRunning both
// true, an answer goes to the component modification chain.
const Offer kOffers[] = {
    {&StudioScreen::TutorialChains::componentModRunning, "tutStarter_ComponentMod", "ComponentMod1", 13000,
     "TA_ComponentMod-1.ogg"},
    {&StudioScreen::TutorialChains::vehicleModRunning, "tutStarter_CarMod", "CarMod1", 14000, "TA_CarMod-1.ogg"},
    {&StudioScreen::TutorialChains::componentRunning, "tutStarter_ADComponents", "ADComp1", 15000, "TA_ADComp-1.ogg"},
    {&StudioScreen::TutorialChains::vehicleRunning, "tutStarter_ADCar", "ADCar1", 16000, "TA_ADCar-1.ogg"},
    {&StudioScreen::TutorialChains::outsourceRunning, "tutStarter_Outsourcing", "Outsource1", 17000,
     "TA_Outsourcing-1.ogg"},
    {&StudioScreen::TutorialChains::contractsRunning, "tutStarter_Contracting", "Contracts1", 18000,
     "TA_ContractsA-1.ogg"},
};

// The windows whose closing ends, withdraws or moves on a chain.
const char* const kFeatureWindows[] = {"Win_Mod_Contract",           "Win_Mod_Parts",
                                       "Win_Mod_Vehicles",           "Win_Design_Start_Auto",
                                       "Win_BuildComponentMenu",     "Win_Design_Car_TestRatings",
                                       "Win_Design_Chassis_FrameDim", "Win_Design_Start_Chassis",
                                       "Win_ContractRequest"};

}  // namespace

std::vector<const char*> tutorialFeatureWindows() { return {std::begin(kFeatureWindows), std::end(kFeatureWindows)}; }

// Needs sheet_ to be loaded. A missing widget throws out of need and leaves the bindings after it
// unmade.
void StudioScreen::bindTutorialOffers() {
    gui::Sheet& sh = *sheet_;
    gui::Window& offer = need<gui::Window>(sh, kOfferWindow);
    for (const char* b : {"Button_MainTutorial_Start_Yes", "Button_MainTutorial_Start_No",
                          "Button_MainTutorial_Start_LeaveMeAlone"})
        need(offer, b).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, [this](const gui::EventArgs& a) {
            // One handler serves the three buttons; the clicked widget's name carries the answer.
            guiGuarded([&] { answerTutorialOffer(a.widget->getName()); });
        });
    // The advanced vehicle start window offers its chain when it opens (a start refused by the
    // main tutorial leaves its window shut and offers nothing); the chassis start window offers
    // its own between showing and fitting.
    need(sh, "Button_Design_Auto_DesignPicker_Advance")
        .addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, [this](const gui::EventArgs&) {
            // The window's visibility is read at the moment of the click, so the offer appears
            // only if the window is already open when this handler runs.
            guiGuarded([&] {
                if (need(*sheet_, "Win_Design_Start_Auto").getVisible())
                    offerTutorial("ADCar1", 8983, &TutorialChains::vehicleRunning, &TutorialChains::vehicleOffered);
            });
        });
}

void StudioScreen::bindTutorialWindowHooks() {
    for (const char* name : kFeatureWindows) {
        gui::Window& w = need<gui::Window>(*sheet_, name);
        // The event tells that visibility changed, not which way, so activeTutorialWindowClose
        // itself returns when the window turns out to be visible.
        w.addWidgetEventHandler(gui::WIDGET_EVENT_VISIBLE_CHANGED, [this](const gui::EventArgs& a) {
            guiGuarded([&] { activeTutorialWindowClose(a.widget->getName()); });
        });
        // Moving a feature window can put it over the offer, so each move raises the offer again.
        w.addWidgetEventHandler(gui::WIDGET_EVENT_POSITION_CHANGED,
                                 [this](const gui::EventArgs&) { guiGuarded([&] { keepTutorialOfferOnTop(); }); });
    }
}

// Returns true only when the offer was put on screen. It is refused while tutorials are off, while
// the tutorial system is at any step but -1, once the chain is recorded as finished, and while its
// offered flag is set.
bool StudioScreen::offerTutorial(const char* chain, int text, bool TutorialChains::*running,
                                 bool TutorialChains::*offered) {
    if (!s_.settings().tutorials || s_.tutorialStep() != -1 || data_.getFinishedTutorial(chain) || chains_.*offered)
        return false;
    gui::Window& offer = need<gui::Window>(*sheet_, kOfferWindow);
    gui::Widget& label = need(offer, "Label_MainTutorial_Start");
    setText(s_, label, s_.getWord(text));
    s_.fitTextToWidget(&label);
    need(offer, "Button_MainTutorial_Start_LeaveMeAlone").show();
    showWindow(offer);
    // Set last, after every lookup has succeeded: an exception from need above leaves both flags
    // as they were, so the chain can still be offered later.
    chains_.*running = chains_.*offered = true;
    return true;
}

// Yes starts the chain and leaves its flag set. No and LeaveMeAlone clear the flag and hide the
// offer; any other button name changes nothing.
void StudioScreen::answerTutorialOffer(const std::string& button) {
    const Offer* offer = nullptr;
    for (const Offer& o : kOffers)
        if (chains_.*o.flag) {
            offer = &o;
            break;
        }
    if (!offer) return;
    gui::Window& window = need<gui::Window>(*sheet_, kOfferWindow);
    if (button == "Button_MainTutorial_Start_Yes") {
        // Leaving -1 here also makes offerTutorial refuse other chains while this one runs.
        s_.setTutorialSystemStep(offer->firstStep);
        window.hide();
        tutorialStep_ = offer->firstStep;
        s_.playTutorialVoice(offer->firstVoice);
        s_.showTutorialStep(offer->firstStep, sheet_.get());
        return;
    }
    if (button == "Button_MainTutorial_Start_No") {
        // A reference, so the increment below changes the stored count and not a copy.
        int& declines = s_.tutorialOfferDeclines()[offer->declineKey];
        // Starting from 0, the first No stores 1 and the second stores 2; the third finds 2 and
        // takes this branch.
        if (declines == 2) {
            // The third No in one run refuses the tutorial for good.
            gui::Widget& never = need(window, "Button_MainTutorial_Start_LeaveMeAlone");
            gui::EventArgs args;
            args.widget = &never;
            args.button = gui::MB_Left;
            // The click comes back into answerTutorialOffer under the LeaveMeAlone name. That call
            // records the chain as finished, clears the flag and hides the window, so this one
            // returns without counting or repeating the cleanup.
            never.fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK, args);
            return;
        }
        ++declines;
    } else if (button == "Button_MainTutorial_Start_LeaveMeAlone") {
        data_.setFinishedTutorial(offer->finishedKey);
    } else {
        return;
    }
    // Cleared so that the next answer is not matched to this chain by the search above.
    chains_.*offer->flag = false;
    s_.setTutorialSystemStep(-1);
    window.hide();
}

void StudioScreen::keepTutorialOfferOnTop() {
    bool offered = false;
    for (const Offer& o : kOffers) offered = offered || chains_.*o.flag;
    // One set flag is enough to place the highlights of the current step again; the raise below
    // does not depend on the flags.
    if (offered) s_.highlightTutorialStep(tutorialStep_, sheet_.get());
    if (gui::Window* w = sheet_->getWindow(kOfferWindow, false)) w->bringToFront();
}

// Acts only on a window that is now hidden. Each branch first looks at its chain's flag or step,
// so closing a feature window with no chain involved changes no tutorial state.
void StudioScreen::activeTutorialWindowClose(const std::string& name) {
    logMessage("activeTutorialWindowClose: " + name);
    gui::Window* window = sheet_->getWindow(name, false);
    if (!window || window->getVisible()) return;
    gui::Sheet& sh = *sheet_;
    auto hideOffer = [&] { need(sh, kOfferWindow).hide(); };
    // Resets the system's step, the step on display and tutorialStep_ together; if one kept its
    // old value, the studio and the tutorial system would disagree on whether a chain runs. The
    // chain's own flag is left to the caller.
    auto endChain = [&] {
        s_.setTutorialSystemStep(-1);
        s_.showTutorialStep(-1, sheet_.get());
        tutorialStep_ = -1;
        s_.pauseTutorialVoice();
    };
    // Both ends count: between(16000, 16003) holds for 16000 and for 16003.
    auto between = [&](int from, int to) { return tutorialStep_ >= from && tutorialStep_ <= to; };
    // The modification windows end a started chain, recorded as seen (unless the
    // component could not be modified, which leaves the chain to be offered again).
    auto endModification = [&](bool& flag, const char* key, bool record) {
        if (!flag) return;
        flag = false;
        hideOffer();
        // At -1 the offer was never accepted, so it is just withdrawn and nothing is recorded as
        // seen.
        if (tutorialStep_ == -1) return;
        s_.setTutorialSystemStep(-1);
        s_.showTutorialStep(-1, sheet_.get());
        need(sh, "Window_TutorialNormal").hide();
        s_.pauseTutorialVoice();
        if (record) data_.setFinishedTutorial(key);
        tutorialStep_ = -1;
    };
    if (name == "Win_Mod_Parts") {
        endModification(chains_.componentModRunning, "ComponentMod1", !chains_.componentModLocked);
    } else if (name == "Win_Mod_Vehicles") {
        endModification(chains_.vehicleModRunning, "CarMod1", true);
    } else if (name == "Win_Design_Car_TestRatings") {
        // Has an effect only at exactly step 15011 with the component chain running, as
        // moveChainOn checks both.
        moveChainOn(15011, 15012);
    } else if (name == "Win_Design_Chassis_FrameDim") {
        // The step stays at 15007; only the highlights are changed.
        if (chains_.componentRunning && tutorialStep_ == 15007) s_.highlightTutorialStep(-1, sheet_.get());
    } else if (name == "Win_Design_Start_Chassis") {
        if (!chains_.componentRunning) return;
        // Closed before the designer opened: the chain is left, to be offered again.
        if (between(14999, 15003)) {
            chains_.componentRunning = false;
            endChain();
        }
        hideOffer();
    } else if (name == "Win_Design_Start_Auto") {
        if (!chains_.vehicleRunning) return;
        // From 16004 on the chain survives the closing of this window, and only the offer window
        // is hidden.
        if (between(16000, 16003)) {
            chains_.vehicleRunning = false;
            endChain();
        }
        hideOffer();
    } else if (name == "Win_BuildComponentMenu") {
        if (!chains_.vehicleRunning) return;
        hideOffer();
        // Closing the menu at 16013 or later counts as having seen the chain; at 16012 it keeps
        // running.
        if (between(16013, 16998)) {
            chains_.vehicleRunning = false;
            endChain();
            data_.setFinishedTutorial("ADCar1");
        }
    } else if (name == "Win_Mod_Contract") {
        if (!chains_.outsourceRunning) return;
        hideOffer();
        if (between(17002, 17998)) {
            chains_.outsourceRunning = false;
            endChain();
            data_.setFinishedTutorial("Outsource1");
        }
    } else if (name == "Win_ContractRequest") {
        if (!chains_.contractsRunning) return;
        // Cleared at any step, unlike the outsourcing branch, which clears its flag only within
        // its range. An offer not yet accepted has step -1, so it is withdrawn without being
        // recorded.
        chains_.contractsRunning = false;
        hideOffer();
        if (between(18000, 18998)) {
            endChain();
            data_.setFinishedTutorial("Contracts1");
        }
    }
}

}  // namespace studio
