/*
 * Runs the office's guided lessons: the main tutorial, taken up again on entry from the step the
 * services keep, and four chapters offered through one shared start window. Two numbers drive it:
 * step_, which decides what the next event here does, and the services' own step, which
 * enterOffice reads back; several branches let the two differ. A chapter is also flagged in
 * active_, and sync copies two of the flags to MegaContracts. Bind must run before the sheet's
 * buttons can answer, and exitOffice while the sheet still exists.
 */
#include "screens/office/OfficeTutorials.h"

#include "base/Log.h"
#include "data/core/GameData.h"
#include "gui/CheckBox.h"
#include "gui/Sheet.h"
#include "gui/Window.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "screens/office/MegaContracts.h"
#include "tutorial/OfficeTutorialWords.h"
#include "tutorial/TutorialVoices.h"

namespace office {

using common::guiGuarded;
using common::need;

namespace {

const char* const kStart = "Window_MainTutorial_Start";
const char* const kTutorial = "Window_TutorialNormal";

// What sets one chapter apart. The finished text is the key given to the finished_ and
// setFinished_ callbacks, the refusals text the key of the services' counter.
struct TopicInfo {
    const char* finished;  // the save's mark
    const char* refusals;  // the count of "not now" this run of the program
    int first;             // first step
    const char* window;    // closing it ends the chapter
};
// Indexed by Topic, so the rows must keep the order of that enum. Three rows share
// Window_MegaManager; active_ tells which of them its closing ends.
const TopicInfo kTopicInfo[OfficeTutorials::kTopics] = {
    {"MegaMenu1", "tutStarter_MegaMenu", 1000, "Window_MegaManager"},
    {"ContractsB1", "tutStarter_ContractProduction", 19000, "Window_MegaManager"},
    {"AutoproductionTut1", "tutStarter_AutoProduction", 20000, "Window_MegaManager"},
    {"Benefits1", "tutStarter_Benefits", 21000, "Window_HR"},
};

}  // namespace

// The services, sheet and data are kept by reference and must outlive this object. The contracts
// pointer may be null: the contract chapter is then not offered, sync does nothing, and
// windowHidden sees no assignment at work.
OfficeTutorials::OfficeTutorials(ScreenServices& services, gui::Sheet& sheet, GameData& data, MegaContracts* contracts,
                                 std::function<bool(const std::string&)> finished,
                                 std::function<void(const std::string&)> setFinished)
    : s_(services),
      sheet_(sheet),
      data_(data),
      contracts_(contracts),
      finished_(std::move(finished)),
      setFinished_(std::move(setFinished)) {}

// The handlers bound here hold this object's address, so it must stay alive for as long as the
// sheet can fire their events.
void OfficeTutorials::bind() {
    guiGuarded([&] {
        auto click = [&](const char* name, auto handler) {
            need(sheet_, name).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, [this, handler](const gui::EventArgs& a) {
                (this->*handler)(a.widget ? a.widget->getName() : std::string());
            });
        };
        for (const char* b : {"Button_MainTutorial_Start_Yes", "Button_MainTutorial_Start_No",
                              "Button_MainTutorial_Start_LeaveMeAlone"})
            click(b, &OfficeTutorials::startClicked);
        need(sheet_, "Button_TutorialStuff_TutorialNormalGo")
            .addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, [this](const gui::EventArgs&) { nextClicked(); });
        click("Button_TutorialStuff_TutorialNormal_PlayAudio", &OfficeTutorials::audioClicked);
        auto& autoPlay = need<gui::CheckBox>(sheet_, "CheckBox_TutorialStuff_TutorialNormal_AutoPlayAudio");
        // Set before the handler below is attached, so that restoring the stored choice does not
        // count as a change by the player, which would stop a playing voice.
        autoPlay.setChecked(s_.tutorialAutoPlay());
        autoPlay.addKindEventHandler(gui::KIND_EVENT_CHANGED, [this](const gui::EventArgs& a) {
            audioClicked(a.widget ? a.widget->getName() : std::string());
        });
        // Shown as well as hidden: a chapter whose window went while it could not end (the
        // assignment window at work) ends at the next change of any of these windows.
        for (const char* w : {"Window_MegaManager", "Win_Assign_EngineContracting_Factory", "Window_HR"})
            need(sheet_, w).addWidgetEventHandler(gui::WIDGET_EVENT_VISIBLE_CHANGED, [this](const gui::EventArgs& a) {
                if (a.widget) windowHidden(a.widget->getName());
            });
        for (const char* w : {"Window_MegaManager", "Win_Assign_EngineContracting_Factory", "Window_HR",
                              "Win_BenefitNegotiations"})
            need(sheet_, w).addWidgetEventHandler(gui::WIDGET_EVENT_POSITION_CHANGED,
                                                  [this](const gui::EventArgs&) { refreshHighlights(); });
        for (const char* w : {"Window_EndTurnMenu", "Window_DoorMenu"})
            need(sheet_, w).addWidgetEventHandler(gui::WIDGET_EVENT_VISIBLE_CHANGED, [this](const gui::EventArgs& a) {
                // Only hiding is handled here; the openings arrive through doorMenuOpened and
                // endTurnOpened.
                if (a.widget && !a.widget->getVisible()) menuHidden(a.widget->getName());
            });
        need(sheet_, "Button_Market_Budget_Warning")
            .addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, [this](const gui::EventArgs&) { marketBudgetWarningClicked(); });
        // The frames' window covers the sheet.
        need(sheet_, "transparentTutorial").setSize(sheet_.getWidth(), sheet_.getHeight());
    });
}

// Must follow a change to active_, or MegaContracts goes on acting for a chapter that has ended or
// misses one that was offered.
void OfficeTutorials::sync() {
    if (!contracts_) return;
    contracts_->megaManagerTutorialActive = active_[MegaManager];
    contracts_->contractsTutorialActive = active_[Contracts];
}

// The flagged chapter, or -1 when none is; the start window then stands for the main tutorial.
int OfficeTutorials::firstActive() const {
    for (int t = 0; t < kTopics; ++t)
        if (active_[t]) return t;
    return -1;
}

// Shows a page without touching step_ or the services' step. Callers rely on this to clear the
// page with -1, or to show one page while waiting at another step.
void OfficeTutorials::show(int step, int value) { s_.showOfficeTutorialStep(step, &sheet_, value); }

// Moves both step counters to the page shown. A caller that needs them apart, as for steps 50 and
// 95, changes them after this call.
void OfficeTutorials::showVoiced(int step, const std::string& voice, int value) {
    step_ = step;
    s_.setTutorialStep(step);
    s_.playTutorialVoice(voice, s_.tutorialAutoPlay());
    show(step, value);
}

// ---- offers ----

void OfficeTutorials::offer(Topic t, int word) {
    guiGuarded([&] {
        // The Mega Manager, automatic production and benefits are offered once a visit.
        if (!s_.settings().tutorials || s_.tutorialStep() != -1 || (t != Contracts && offered_[t]) ||
            finished_(kTopicInfo[t].finished))
            return;
        // No chapter runs, so any other flag is an offer left unanswered: the start window's
        // buttons act on the first flag set, so this offer replaces it.
        for (bool& a : active_) a = false;
        // Flags are raised here alone and the others are cleared first, so at most one chapter is
        // flagged. The step stays -1 until the player answers Yes.
        active_[t] = offered_[t] = true;
        sync();
        common::setFittedText(s_, need(sheet_, "Label_MainTutorial_Start"), s_.getWord(word));
        // The main tutorial's offer hides this button in the same window, so a chapter's offer has
        // to bring it back.
        need(sheet_, "Button_MainTutorial_Start_LeaveMeAlone").show();
        auto& start = need<gui::Window>(sheet_, kStart);
        start.show();
        start.center();
        start.bringToFront();
    });
}

void OfficeTutorials::offerMegaManager() { offer(MegaManager, officewords::kOfferMegaManager); }
void OfficeTutorials::offerContracts() {
    if (contracts_) offer(Contracts, 8980);
}
void OfficeTutorials::offerAutoProduction() { offer(AutoProduction, officewords::kOfferAutoProduction); }
void OfficeTutorials::offerBenefits() {
    if (data_.benefits) offer(Benefits, officewords::kOfferBenefits);
}

// ---- start window, next, voice ----

void OfficeTutorials::startClicked(const std::string& button) {
    guiGuarded([&] {
        const int t = firstActive();
        if (button == "Button_MainTutorial_Start_Yes") {
            need(sheet_, kStart).hide();
            if (t < 0) {
                // The main tutorial begins in the office: the door leads to the studio.
                showVoiced(10, "MT_TA-10-6.ogg");
                return;
            }
            const int first = kTopicInfo[t].first;
            showVoiced(first, tutorial::chapterClip(first));
            return;
        }
        if (button == "Button_MainTutorial_Start_No") {
            // A reference into the services' counter, so the increment below is kept there. For a
            // chapter, the first two refusals raise it from 0 to 2; the third passes the click on
            // to the "never" button. That click comes back to this method, which finds the chapter
            // by its flag, so the flags are still set at that point.
            int& refusals = s_.tutorialDeclines(t < 0 ? std::string() : kTopicInfo[t].refusals);
            if (refusals == 2) {
                // A third "not now" in one run of the program means never again.
                need(sheet_, "Button_MainTutorial_Start_LeaveMeAlone").fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
                return;
            }
            ++refusals;
            for (bool& a : active_) a = false;
            sync();
            s_.setTutorialStep(-1);
            need(sheet_, kStart).hide();
            return;
        }
        // Marking the chapter finished makes offer turn it down from now on, where a plain No
        // leaves the mark alone.
        if (button == "Button_MainTutorial_Start_LeaveMeAlone" && t >= 0) {
            setFinished_(kTopicInfo[t].finished);
            active_[t] = false;
            sync();
            s_.setTutorialStep(-1);
            need(sheet_, kStart).hide();
        }
    });
}

// Puts the current page away first, then moves on by step. The steps named by no branch simply
// leave the page closed. The two tutorial switches also call this for the clearing alone.
void OfficeTutorials::nextClicked() {
    guiGuarded([&] {
        if (s_.hasTutorialVoice()) s_.stopTutorialVoice();
        need(sheet_, kTutorial).hide();
        if (!s_.settings().tutorials) return;
        const int step = step_;
        auto forward = [&] { showVoiced(step + 1, tutorial::chapterClip(step + 1)); };
        if (step == 10) {
            // No page follows: the door's mark goes from steady to pulsing, and opening the door
            // menu shows the next highlight. The services' step stays 10, so entering the office
            // again repeats page 10.
            step_ = 11;
        } else if ((step >= 1000 && step <= 1001) || (step >= 1005 && step <= 1011)) {
            // Steps 1002 to 1004 are left out, since the player leaves them through
            // megaManagerPage: pressing Button_MM_Quick at 1002 shows 1005, and Next leads on from
            // there to 1012.
            forward();
        } else if (step == 1012) {
            show(-1);  // the step stays until the Mega Manager closes
        } else if (step == 19000) {
            forward();
        } else if (step == 19001) {
            // Page 19002 is about a panel that may not be showing; without it the chapter goes
            // straight to 19003.
            if (need(sheet_, "Panel_MM_Contracts_AssingOverview_Vehicles").getVisible())
                showVoiced(19002, tutorial::chapterClip(19002));
            else
                showVoiced(19003, tutorial::chapterClip(19003));
        } else if (step == 19005) {
            end(Contracts, true);
        } else if (step >= 20000 && step <= 20003) {
            forward();
        } else if (step == 20004) {
            end(AutoProduction, true);
        } else if ((step >= 21000 && step <= 21002) || (step >= 21004 && step <= 21008)) {
            // Step 21003 is left out: it waits for benefitNegotiationsOpened, which shows 21004.
            forward();
        } else if (step == 21009) {
            end(Benefits, true);
        }
        // Any other page waits for the player's work in the highlighted window.
    });
}

// The play button switches the voice on and off. Any other name is taken as the auto-play box,
// whose change is stored and silences a playing voice whichever way the box was turned.
void OfficeTutorials::audioClicked(const std::string& widget) {
    if (widget == "Button_TutorialStuff_TutorialNormal_PlayAudio") {
        if (!s_.hasTutorialVoice()) return;
        if (s_.tutorialVoicePlaying()) s_.stopTutorialVoice();
        else s_.playTutorialVoiceNow();
        return;
    }
    guiGuarded([&] {
        s_.setTutorialAutoPlay(need<gui::CheckBox>(sheet_, "CheckBox_TutorialStuff_TutorialNormal_AutoPlayAudio").getChecked());
        if (s_.tutorialVoicePlaying()) s_.stopTutorialVoice();
    });
}

// Ends a chapter and frees the services' step, without which offer would refuse further chapters.
// With finished false the save's mark is not set, so the chapter can be offered again where offer
// allows it.
void OfficeTutorials::end(Topic t, bool finished) {
    active_[t] = false;
    sync();
    s_.setTutorialStep(-1);
    show(-1);
    step_ = -1;
    if (s_.tutorialVoicePlaying()) s_.pauseTutorialVoice();
    if (finished) setFinished_(kTopicInfo[t].finished);
}

// ---- windows ----

void OfficeTutorials::windowHidden(const std::string& window) {
    // Despite its name this also runs when a window is shown, so the visibility is read from the
    // sheet and not inferred from the call.
    guiGuarded([&] {
        // While the assignment window fills or assigns, a window closed by a message it let
        // through is not the player leaving the contract pages.
        const bool filling = contracts_ && contracts_->filling();
        const bool assigning = contracts_ && contracts_->assigning();
        if (window == "Win_Assign_EngineContracting_Factory" && active_[Contracts] && step_ == 19004 && !assigning &&
            !need(sheet_, window).getVisible())
            showVoiced(19005, tutorial::chapterClip(19005));
        // The first chapter offered or running whose window is closed now, whichever window
        // told.
        for (Topic t : {MegaManager, AutoProduction, Contracts, Benefits}) {
            if (!active_[t] || need(sheet_, kTopicInfo[t].window).getVisible()) continue;
            if (t == Contracts && (filling || assigning)) continue;
            // An offer never taken stays set; a running chapter ends with its window.
            if (step_ != -1) {
                // The contract chapter left at 19000 to 19002 is not marked finished and may be
                // offered again; from 19003 on, leaving counts as finishing. The other chapters
                // count as finished at whatever step they are left.
                end(t, t != Contracts || step_ > 19002);
                need(sheet_, kTutorial).hide();
            }
            need(sheet_, kStart).hide();
            return;
        }
    });
}

// The frames are placed by the windows' positions, so a moved window needs them drawn again, here
// for chapters alone.
void OfficeTutorials::refreshHighlights() {
    if (firstActive() >= 0) s_.highlightOfficeTutorialStep(step_, &sheet_);
}

void OfficeTutorials::menuHidden(const std::string& window) {
    if (!s_.settings().tutorials) return;
    guiGuarded([&] {
        if (window == "Window_EndTurnMenu") {
            need(sheet_, "transparentTutorial").hide();
            // Takes back the step endTurnOpened added: opened at 52, the menu leaves 53, and
            // closing it returns to 52, so the clock is marked again and the next opening repeats
            // the page.
            if (step_ >= 51 && step_ <= 59) step_ = 52;
        } else if (window == "Window_DoorMenu" && step_ == 11) {
            // The step stays 11, so opening the door menu again brings the highlight back.
            show(-1);
        }
    });
}

// The marketing budget's rounding, in the tutorial's window without a button: the label grows
// 16 pixels (scaled) for every 18 bytes of the text.
void OfficeTutorials::marketBudgetWarningClicked() {
    guiGuarded([&] {
        auto& window = need<gui::Window>(sheet_, "Window_TutorialNoButton");
        window.show();
        window.bringToFront();
        window.center();
        const std::string text = s_.getWord(14851);
        auto& label = need(sheet_, "Label_TutorialStuff_TutorialNoButtonText");
        // The division is made in floating point, so part of a line counts too: 90 bytes give 90 /
        // 18 * 16 + 30 = 110 before scaling, 99 bytes give 118.
        label.setHeight((static_cast<float>(text.size()) / 18 * 16 + 30) * s_.guiScale());
        common::setFittedText(s_, label, text, 14);
    });
}

// ---- the help menu's switch ----

void OfficeTutorials::offerMainTutorial() {
    // The start window's Yes starts the first chapter flagged: an offer left unanswered (or a
    // chapter cut off when tutorials were switched off) would take this offer's place.
    for (bool& a : active_) a = false;
    sync();
    s_.setTutorialStep(-1);
    common::setFittedText(s_, need(sheet_, "Label_MainTutorial_Start"), s_.getWord(10027));
    // Hidden because startClicked acts on this button for a flagged chapter alone, and no chapter
    // is flagged here.
    need(sheet_, "Button_MainTutorial_Start_LeaveMeAlone").hide();
    auto& start = need<gui::Window>(sheet_, kStart);
    start.show();
    start.center();
    start.bringToFront();
}

void OfficeTutorials::tutorialsSwitchedOn() {
    guiGuarded([&] { offerMainTutorial(); });
    nextClicked();
}

void OfficeTutorials::tutorialsSwitchedOff() {
    // Cleared before nextClicked runs below, so that call closes the page but finds no step to
    // advance from.
    step_ = -1;
    s_.setTutorialStep(-1);
    guiGuarded([&] { need(sheet_, "transparentTutorial").hide(); });
    if (s_.hasTutorialVoice() && s_.tutorialVoicePlaying()) s_.stopTutorialVoice();
    nextClicked();
}

// ---- the main tutorial ----

void OfficeTutorials::designNotice(int titleWord, int word, bool errorSound) {
    auto& w = need<gui::Window>(sheet_, "Win_Design_Error");
    common::setTitle(s_, w, s_.getWord(titleWord));
    w.show();
    w.bringToFront();
    w.center();
    if (errorSound) s_.playSound("Error");
    common::setFittedText(s_, need(sheet_, "Label_Win_Design_Error"), s_.getWord(word));
}

void OfficeTutorials::enterOffice() {
    // With two or more months still to run the tutorial is left as it stands.
    if (!s_.settings().tutorials || data_.monthsToRun >= 2) return;
    guiGuarded([&] {
        const int system = s_.tutorialStep();
        if (system == 0) {
            // The main tutorial has not been answered: offer it, without "never".
            step_ = -1;
            offerMainTutorial();
        } else {
            // Steps 1 to 9 restart at 10, while -1 is kept and matches no case below. The other
            // values go on as stored.
            step_ = system < 10 && system != -1 ? 10 : system;
        }
        s_.pumpWindowMessage();
        // Coming back from the studio: the assisted designs are done, or still unfinished.
        if (step_ == 114) step_ = 50;
        if (step_ >= 101 && step_ <= 113)
            designNotice(officewords::kUnfinishedDesignTitle, officewords::kUnfinishedDesign, false);
        if (step_ >= 150 && step_ <= 159) {
            designNotice(officewords::kUnfinishedDesignTitle, officewords::kUnfinishedDesign, false);
            // An unfinished design is taken up from 150 again: step 155 is stored as 150. The
            // switch below has no case for this range, so the notice is all that appears.
            s_.setTutorialStep(150);
        }
        switch (step_) {
            case 10:
                showVoiced(10, "MT_TA-10-6.ogg");
                break;
            case 50:
                showVoiced(50, "MT_TA-50-17.ogg");
                // From 51 the side panel and the end turn window each have a page to show. The
                // services' step stays 50, so another entry before the month ends starts from page
                // 50 again.
                step_ = 51;
                break;
            case 65:
            case 66: {
                const int wait = data_.tutorialMonthlyWait(false, true);
                logMessage("tutTurns: " + std::to_string(wait));
                if (wait < 1) {
                    showVoiced(65, "MT_TA-65-20.ogg");
                } else {
                    // Only the local step moves to 66, which marks the clock instead of the door.
                    // With 65 stored and a wait of 2, page 66 gets the 2; once an entry finds a
                    // wait of 0, page 65 is shown.
                    step_ = 66;
                    show(66, wait);
                }
                break;
            }
            case 75: {
                const int wait = data_.tutorialMonthlyWait(true, true);
                if (wait < 1) {
                    // The vehicle is ready: the window leads on to the world map.
                    s_.playTutorialVoice("MT_TA-76-31.ogg", s_.tutorialAutoPlay());
                    // Done piece by piece because page, local step and stored step are three
                    // different numbers here, where showVoiced would set them all alike.
                    show(76);
                    step_ = 77;
                    s_.setTutorialStep(200);
                } else {
                    showVoiced(75, "MT_TA-75-30.ogg", wait);
                }
                break;
            }
            case 95:
                if (!data_.tutorialManuAndDistro()) {
                    // Both steps stay at 95, so the check is made again on the next entry that
                    // still finds 95.
                    designNotice(1221, officewords::kNoFactoryOrBranch, true);
                } else {
                    showVoiced(95, "MT_TA-95-40.ogg");
                    step_ = 0;
                    // The main tutorial is over; with -1 stored, the chapters can be offered.
                    s_.setTutorialStep(-1);
                }
                break;
            default:
                break;
        }
    });
}

void OfficeTutorials::doorMenuOpened() {
    if (step_ == 11) s_.highlightOfficeTutorialStep(11, &sheet_);
}

// Moves the tutorial along when research is chosen. The result is false only when the wait at step
// 65 or 66 is not over; page 66 then shows how long it lasts. Otherwise both counters go to 100 or
// 150 for the steps handled here.
bool OfficeTutorials::researchClicked() {
    if (step_ == 10 || step_ == 11) {
        step_ = 100;
        s_.setTutorialStep(100);
    } else if (step_ == 65 || step_ == 66) {
        const int wait = data_.tutorialMonthlyWait(false, true);
        logMessage("tutTurns: " + std::to_string(wait));
        if (wait > 0) {
            step_ = 66;
            show(66, wait);
            return false;
        }
        step_ = 150;
        s_.setTutorialStep(150);
    }
    return true;
}

void OfficeTutorials::endTurnOpened() {
    if (!s_.settings().tutorials || s_.tutorialStep() == -1 || (step_ != 51 && step_ != 52)) return;
    const int wait = data_.tutorialMonthlyWait(false, true);
    if (wait <= 0) return;
    s_.playTutorialVoice("MT_TA-52-19.ogg", s_.tutorialAutoPlay());
    show(52, wait);
    // Keeps the page from showing twice in one opening. From 51 this also passes over the side
    // panel's page, which needs exactly 51.
    ++step_;
}

// Stores 65 for the next entry. The order of confirming and closing the menu does not matter at
// step 53: closing first gives 52, which is still in the range, and closing afterwards leaves 65
// alone.
void OfficeTutorials::endTurnConfirmed() {
    if (step_ >= 52 && step_ <= 74 && s_.tutorialStep() != -1) {
        step_ = 65;
        s_.setTutorialStep(65);
    }
}

void OfficeTutorials::sidePanelOpened() {
    if (!s_.settings().tutorials || step_ != 51 || s_.tutorialStep() == -1) return;
    s_.playTutorialVoice("MT_TA-51-18.ogg", s_.tutorialAutoPlay());
    show(51);
    // Step 52 marks the clock and stops this page from coming up again.
    ++step_;
}

// Looks up the current local step; a step without a row, such as 53 while the end turn menu is
// open, or tutorials switched off gives an empty mark.
OfficeTutorials::ObjectMark OfficeTutorials::objectMark() const {
    // The door leads to the studio, the clock ends the month, the window opens the map.
    struct MarkedStep {
        int step;
        const char* object;
        bool pulses;
    };
    static const MarkedStep kMarks[] = {{10, "Door", false}, {11, "Door", true},  {52, "Clock", true}, {65, "Door", true},
                                        {66, "Clock", true}, {75, "Clock", true}, {77, "Window", true}};
    if (s_.settings().tutorials)
        for (const MarkedStep& m : kMarks)
            if (m.step == step_) return {m.object, m.pulses};
    return {};
}

// ---- the chapters' own moves ----

void OfficeTutorials::reach(int step, const std::string& voice) { showVoiced(step, voice); }

void OfficeTutorials::megaManagerPage(const std::string& button) {
    // The whole chapter is covered, not just the waiting pages: at 1012 a press on
    // Button_MM_MODBranches goes back to 1003. Other buttons leave the page as it is.
    if (!active_[MegaManager] || !s_.settings().tutorials || step_ < 1000 || step_ > 1012) return;
    const int step = button == "Button_MM_MODFactory"     ? 1002
                     : button == "Button_MM_MODBranches"  ? 1003
                     : button == "Button_MM_MODMarketing" ? 1004
                     : button == "Button_MM_Quick"        ? 1005
                                                          : -1;
    if (step > 0) showVoiced(step, tutorial::chapterClip(step));
}

void OfficeTutorials::benefitNegotiationsOpened() {
    if (step_ != 21003 || !active_[Benefits]) return;
    showVoiced(21004, tutorial::chapterClip(21004));
    // Raised after the page is shown, so that the negotiations window just opened does not cover
    // it.
    guiGuarded([&] { need<gui::Window>(sheet_, kTutorial).bringToFront(); });
}

// Leaving the office marks a flagged chapter finished at any step, even an offer not yet answered,
// unlike closing its window. The main tutorial has no flag, so its stored step survives for the
// next entry.
void OfficeTutorials::exitOffice() {
    for (Topic t : {MegaManager, Contracts, AutoProduction, Benefits}) {
        if (!active_[t]) continue;
        active_[t] = false;
        s_.setTutorialStep(-1);
        show(-1);
        setFinished_(kTopicInfo[t].finished);
        if (s_.tutorialVoicePlaying()) s_.stopTutorialVoice();
    }
    sync();
}

}  // namespace office
