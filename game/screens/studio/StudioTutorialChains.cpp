// The studio's tutorial steps: the Go button that walks the main tutorial and the
// optional chains through the steps that wait for no player action, the builds that move
// the main tutorial on, and the assisted windows' hooks that keep the highlights on their
// targets and rewind the main tutorial when a window is closed too early.
#include "data/core/GameData.h"
#include "gui/CheckBox.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "screens/studio/AssistedDesigns.h"
#include "screens/studio/StudioScreen.h"
#include "screens/studio/StudioServices.h"
#include "screens/studio/StudioSheet.h"
#include "tutorial/TutorialVoices.h"

namespace studio {

namespace {

// A chain: its first step and the flag that it runs.
struct Chain {
    int first;
    bool StudioScreen::TutorialChains::*running;
};
using C = StudioScreen::TutorialChains;
const Chain kChains[] = {{13000, &C::componentModRunning}, {14000, &C::vehicleModRunning},
                         {15000, &C::componentRunning},    {16000, &C::vehicleRunning},
                         {17000, &C::outsourceRunning},    {18000, &C::contractsRunning}};

// The steps Go advances (step, next step); the others wait for the player's action.
const std::pair<int, int> kAdvances[] = {
    {13001, 13005}, {13002, 13003}, {13003, 13004}, {13004, 13005}, {13005, 13006}, {14000, 14001}, {14002, 14003},
    {14004, 14005}, {15000, 15001}, {15002, 15003}, {15004, 15005}, {15005, 15006}, {15007, 15008}, {15008, 15009},
    {15009, 15010}, {15012, 15013}, {16000, 16001}, {16001, 16002}, {16002, 16003}, {16006, 16007}, {16007, 16008},
    {16008, 16009}, {16009, 16010}, {16010, 16011}, {16011, 16012}, {16013, 16014}, {17001, 17003}, {17002, 17003},
    {17003, 17004}, {17005, 17006}, {17007, 17008}, {17008, 17009}, {17009, 17010}, {18000, 18001}, {18001, 18002},
    {18002, 18003}, {18003, 18004}, {18004, 18005}};

// A build that moves the main tutorial on: its button and the page it announces, at any
// studio step of the main tutorial up to that page (closing the assisted window has just
// rewound the step); the step after the page follows in the studio and the tutorial system.
struct BuildPage {
    const char* button;
    int page;
    const char* voice;
};
const BuildPage kBuildPages[] = {
    {"Button_Assisted_Build_It", 105, "MT_TA-105-12.ogg"},
    {"Button_Assisted_Engine_Build_It", 109, "MT_TA-109-14.ogg"},
    {"Button_UnpopularFuelType_Yes", 109, "MT_TA-109-14.ogg"},
};
// The first studio step of the main tutorial: a visit at an office step (the office waits
// for a month or a vehicle) is not taken back into the studio's chapter by a build.
constexpr int kFirstStudioStep = 100;

// Studio steps whose highlights are placed again when an assisted window moves: the step
// and the step whose highlights it shows.
const std::pair<int, int> kRehighlights[] = {{104, 103}, {105, 104}, {109, 108}, {113, 112}, {154, 153}, {160, 159}};

// An assisted window: the steps whose highlights it places when shown, and the range in
// which hiding it rewinds the main tutorial to a step (highlighting the one before).
struct AssistedHook {
    const char* window;
    std::vector<std::pair<int, int>> shown;
    int rewindFrom, rewindTo, rewindStep;
};
const AssistedHook kAssistedHooks[] = {
    {"Win_Design_Chassis_Assisted", {{104, 103}, {105, 104}, {113, 112}}, 100, 105, 101},
    {"Win_Design_Engine_Assisted", {{109, 108}}, 105, 111, 106},
    {"Win_Design_Gearbox_Assisted", {{113, 112}}, 109, 112, 110},
    {"Win_Design_Auto_Assisted", {{154, 153}, {160, 159}}, 151, 249, 151},
};

}  // namespace

void StudioScreen::advanceTutorial() {
    gui::Sheet& sh = *sheet_;
    need(sh, "Window_TutorialNormal").hide();
    s_.stopTutorialVoice();
    auto announce = [&](int step, const std::string& voice) {
        tutorialStep_ = step;
        s_.playTutorialVoice(voice);
        s_.showTutorialStep(step, sheet_.get());
    };
    auto endChain = [&](const char* name, bool finished) {
        if (finished) data_.setFinishedTutorial(name);
        s_.setTutorialSystemStep(-1);
        s_.showTutorialStep(-1, sheet_.get());
        tutorialStep_ = -1;
    };
    const int step = tutorialStep_;
    if (step == 104) {
        s_.playTutorialVoice("MT_TA-104-11.ogg");
        s_.showTutorialStep(104, sheet_.get());
        tutorialStep_ = 105;
        return;
    }
    if (step == 105) {
        gui::Window& frames = need<gui::Window>(sh, "transparentTutorial");
        need(frames, "Image_Tutorial_HighlightYellow").hide();
        need(frames, "Image_Tutorial_HighlightGreen").hide();
        return;
    }
    if (step == 13000) {
        const bool locked = need(sh, "Label_CanNotModify").getVisible();
        chains_.componentModLocked = locked;
        announce(locked ? 13001 : 13002, locked ? "TA_ComponentMod-2.ogg" : "TA_ComponentMod-3.ogg");
        return;
    }
    for (const auto& [from, to] : kAdvances)
        if (step == from) {
            announce(to, tutorial::chapterClip(to));
            return;
        }
    switch (step) {
    case 13006:
        // The cannot-modify branch leaves the chain unfinished, so it is offered again.
        endChain("ComponentMod1", !chains_.componentModLocked);
        chains_.componentModRunning = false;
        return;
    case 15014:
        chains_.componentRunning = false;
        endChain("ADComp1", true);
        break;
    case 16014:
        chains_.vehicleRunning = false;
        endChain("ADCar1", true);
        break;
    case 17010:
        chains_.outsourceRunning = false;
        endChain("Outsource1", true);
        break;
    case 18005:
        chains_.contractsRunning = false;
        endChain("Contracts1", true);
        break;
    default: return;
    }
    s_.pauseTutorialVoice();
}

void StudioScreen::moveChainOn(int from, int to) {
    if (tutorialStep_ != from) return;
    for (const Chain& c : kChains)
        if (from >= c.first && from < c.first + 1000 && chains_.*c.running) {
            tutorialStep_ = to;
            s_.playTutorialVoice(tutorial::chapterClip(to));
            s_.showTutorialStep(to, sheet_.get());
            return;
        }
}

void StudioScreen::endComponentChain() { endChainAsSeen(&TutorialChains::componentRunning, "ADComp1"); }

void StudioScreen::endVehicleChain() { endChainAsSeen(&TutorialChains::vehicleRunning, "ADCar1"); }

void StudioScreen::endChainAsSeen(bool TutorialChains::*running, const char* finishedKey) {
    if (!(chains_.*running)) return;
    chains_.*running = false;
    data_.setFinishedTutorial(finishedKey);
    s_.setTutorialSystemStep(-1);
    s_.showTutorialStep(-1, sheet_.get());
    tutorialStep_ = -1;
    s_.pauseTutorialVoice();
}

void StudioScreen::tutorialAfterBuild(const std::string& button, bool built) {
    if (!s_.settings().tutorials || s_.tutorialStep() == -1) return;
    auto announce = [&](int page, const char* voice) {
        s_.playTutorialVoice(voice);
        s_.showTutorialStep(page, sheet_.get());
        tutorialStep_ = page + 1;
        s_.setTutorialSystemStep(tutorialStep_);
    };
    for (const BuildPage& b : kBuildPages)
        if (built && button == b.button && tutorialStep_ >= kFirstStudioStep && tutorialStep_ <= b.page) {
            announce(b.page, b.voice);
            return;
        }
    // The gearbox page waits, whatever the build's result, until a chassis, an engine that
    // fits it and a gearbox are all under design.
    if (tutorialStep_ != 113 || (button != "Button_Design_Gearbox_GDC_Build" && button != "Button_Assisted_Gearbox_Build_It"))
        return;
    const int wait = data_.tutorialMonthlyWait(false, false);
    if (wait >= 0) {
        announce(113, "MT_TA-113-16.ogg");
        return;
    }
    // -1 no chassis, -2 no engine, -3 no gearbox under design; -4 the engine is too wide
    // and -5 too long for the chassis.
    const std::string shown = need<gui::TextUser>(*sheet_, "Label_Win_Design_Error").getText();
    // The title is fitted with the reason before the window is shown.
    gui::Window& notice = writeNotice(1221, wait >= -5 ? s_.getWord(10059 - wait) : shown);
    s_.fitTextToWidget(&notice);
    showWindow(notice);
    s_.playSound("Error");
}

void StudioScreen::tutorialAfterVehicleBuild() {
    if (!s_.settings().tutorials || tutorialStep_ > 200 || s_.tutorialStep() == -1) return;
    s_.playTutorialVoice("MT_TA-160-29.ogg");
    s_.showTutorialStep(160, sheet_.get());
    // The office takes the tutorial on once the vehicle is finished.
    s_.setTutorialSystemStep(75);
    ++tutorialStep_;
}

bool StudioScreen::tutorialAllowsAssistedEngine(int length, int width) {
    if (!s_.settings().tutorials || tutorialStep_ < 101 || tutorialStep_ > 109 || !assisted_) return true;
    return length <= assisted_->maxEngineLength && width <= assisted_->maxEngineWidth;
}

void StudioScreen::rehighlightTutorialStep() {
    if (!s_.settings().tutorials || !sheet_) return;
    bool anyShown = false;
    if (gui::Widget* frames = sheet_->findWidget("transparentTutorial", false))
        for (const char* image : {"Image_Tutorial_HighlightYellow", "Image_Tutorial_HighlightRed",
                                  "Image_Tutorial_HighlightGreen", "Image_Tutorial_HighlightBlue"})
            if (gui::Widget* w = frames->findWidget(image, false)) anyShown = anyShown || w->getVisible();
    if (!anyShown) return;
    for (const auto& [step, highlight] : kRehighlights)
        if (tutorialStep_ == step) s_.highlightTutorialStep(highlight, sheet_.get());
}

void StudioScreen::onAssistedWindowVisibility(const std::string& window) {
    if (!s_.settings().tutorials || !sheet_) return;
    for (const AssistedHook& hook : kAssistedHooks) {
        if (window != hook.window) continue;
        if (need(*sheet_, window).getVisible()) {
            for (const auto& [step, highlight] : hook.shown)
                if (tutorialStep_ == step) s_.highlightTutorialStep(highlight, sheet_.get());
            return;
        }
        for (const char* w : {"transparentTutorial", "Window_TutorialNormal"}) need(*sheet_, w).hide();
        bool rewind = tutorialStep_ >= hook.rewindFrom && tutorialStep_ <= hook.rewindTo;
        // Step 113 stays only while a chassis, an engine that fits it and a gearbox are
        // all under design.
        if (!rewind && tutorialStep_ == 113 && window == "Win_Design_Gearbox_Assisted")
            rewind = data_.tutorialMonthlyWait(false, false) < 0;
        if (rewind) {
            s_.pauseTutorialVoice();
            s_.showTutorialStep(-1, sheet_.get());
            tutorialStep_ = hook.rewindStep;
            s_.highlightTutorialStep(hook.rewindStep - 1, sheet_.get());
        }
        return;
    }
}

}  // namespace studio
