// The world map's window tutorials (branch, factory, marketing and districts): the
// offer window's three answers, the step window's Go button, a tutorial ended when its
// window closes, and the main tutorial stepped back when the window of its step closes.
#include <iterator>
#include <string>

#include "base/Log.h"
#include "data/core/GameData.h"
#include "gui/CheckBox.h"
#include "gui/Sheet.h"
#include "gui/Window.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "screens/worldmap/MapCore.h"
#include "screens/worldmap/WorldMapScreen.h"
#include "tutorial/TutorialVoices.h"

namespace worldmap {

using common::guiGuarded;
using common::need;
using common::setText;

namespace {

struct WindowTutorial {
    int first;           // first step
    int closing;         // the step the Go button closes with (-1: ended otherwise)
    const char* finished;
    const char* decline;
    int offer;           // the offer's text
    // Steps at which the Go button waits for the player's action elsewhere.
    std::initializer_list<int> waits;
};

const WindowTutorial kTutorials[] = {
    {2000, 2009, "BranchDetails1", "tutStarter_BranchDetails", 8998, {2002, 2004, 2005}},
    {3000, 3011, "FactoryDetails1", "tutStarter_FactoryDetails", 8997, {3004}},
    {4000, 4004, "MarketingDetails1", "tutStarter_MarketingDetails", 8996, {}},
    {5000, -1, "Districting1", "tutStarter_Districting", 8995,
     {5003, 5005, 5006, 5007, 5008, 5009, 5010, 5011, 5012}},
};

// The last step of each chapter.
const int kLast[] = {2009, 3011, 4004, 5013};

// Main tutorial: the window that carries a step's frames, by the value of the map's step.
struct MainStepWindow {
    const char* window;
    int mapStep;        // the map's step while the window is open
    int backTo;         // closing the window too early goes back to this step (-1: frames only)
};

const MainStepWindow kMainStepWindows[] = {
    {"Window_CityInfo", 202, -1},
    {"Window_CityInfo", 205, -1},
    {"Window_Factory", 203, 201},
    {"Window_FactoryMod_CarSelector", 204, 202},
    {"Window_Branch", 206, 204},
    {"Window_BranchMod_CarSelector", 207, 205},
};

// The main tutorial's chapter on the map. The map waits for `step` (MapCore::tutorialStep
// holds it); its hook plays the clip, shows that page and waits for the next step. When the
// player is in the wrong place the hook shows the warning instead and the step stays.
struct MainStep {
    int step;
    int clip;      // "MT_TA-<step>-<clip>.ogg"
    int warning;   // 0: the hook cannot fail
    int title;     // the warning's title (0: none)
    bool hidesPage;
    bool errorSound;
};

const MainStep kMainSteps[] = {
    {200, 32, 0, 0, false, false},         // the map entered
    {201, 33, 10003, 1221, false, false},  // the head office city picked
    {202, 34, 10129, 1221, true, false},   // its factory window opened
    {203, 35, 0, 0, false, false},         // the production window opened
    {204, 36, 10079, 0, false, true},      // lines assigned with Make changes
    {205, 37, 0, 0, false, false},         // the branch window opened
    {206, 38, 0, 0, false, false},         // the branch's vehicle selector opened
    {207, 39, 10080, 0, false, true},      // a vehicle added at a price
};

// The office's tutorial step that follows the map's chapter.
constexpr int kBackInTheOffice = 95;

const MainStep* mainStep(int step) {
    for (const MainStep& m : kMainSteps)
        if (m.step == step) return &m;
    return nullptr;
}

}  // namespace

void MapCore::enterMainTutorial() {
    tutorialStep = s_.tutorialStep();
    if (mainTutorialAt(200)) continueMainTutorial(true);
}

bool MapCore::mainTutorialAt(int step) const { return s_.settings().tutorials && tutorialStep == step; }

void MapCore::continueMainTutorial(bool done) {
    const MainStep* m = mainStep(tutorialStep);
    if (!m || !s_.settings().tutorials) return;
    if (!done) {
        if (m->warning) mainTutorialWarning(m->warning, m->title, m->hidesPage, m->errorSound);
        return;
    }
    s_.playTutorialVoice("MT_TA-" + std::to_string(m->step) + "-" + std::to_string(m->clip) + ".ogg",
                         s_.tutorialAutoPlay());
    tutorialStepTo(m->step);
    tutorialStep = m->step + 1;
    if (m->step == kMainSteps[std::size(kMainSteps) - 1].step) s_.setTutorialStep(kBackInTheOffice);
}

void MapCore::mainTutorialWarning(int word, int title, bool hidePage, bool errorSound) {
    gui::Sheet& sh = *screen_.sheet();
    guiGuarded([&] {
        common::setTitle(s_, need<gui::Window>(sh, "Window_Warning"), title ? s_.getWord(title) : std::string());
        common::showWarning(s_, sh, s_.getWord(word), 12);
        s_.fitTextToWidget(&need(sh, "Window_Warning"));
    });
    if (hidePage) s_.showWorldMapTutorialStep(0, &sh);
    if (errorSound) s_.playSound("Error");
}

bool MapCore::mainTutorialKeepsMap() {
    if (!s_.settings().tutorials || s_.tutorialStep() == -1 || tutorialStep < 201 || tutorialStep > 206) return false;
    showTutorialLock();
    return true;
}

bool MapCore::framesShown() const {
    for (const char* f : {"Image_Tutorial_HighlightYellow", "Image_Tutorial_HighlightRed", "Image_Tutorial_HighlightGreen",
                          "Image_Tutorial_HighlightBlue"})
        if (gui::Widget* w = screen_.sheet()->findWidget(f); w && w->getVisible()) return true;
    return false;
}

void MapCore::tutorialFrame() {
    if (!s_.settings().tutorials || !screen_.sheet()) return;
    gui::Sheet& sh = *screen_.sheet();
    // The map's first page marks the map itself, which fades with the frames even with none shown.
    if (tutorialStep == 201) s_.pulseTutorialHighlightsForced(&sh);
    else s_.pulseTutorialHighlights(&sh);
    if (!framesShown() || s_.tutorialStep() == -1 || static_cast<unsigned>(tutorialStep) > 299u) return;
    auto shown = [&](const char* name) {
        gui::Widget* w = sh.findWidget(name);
        return w && w->getVisible();
    };
    auto raise = [&](const char* name) {
        if (auto* w = dynamic_cast<gui::Window*>(sh.findWidget(name))) w->bringToFront();
    };
    // The page about the lines stays over the production window, the closing page over the
    // branch's selector; a warning stays over both.
    if (tutorialStep == 205 && shown("Window_FactoryMod_CarSelector")) {
        raise("Window_FactoryMod_CarSelector");
        raise("Window_TutorialNormal");
    }
    if (tutorialStep == 208 && shown("Window_BranchMod_CarSelector")) raise("Window_TutorialNormal");
    if (shown("Window_Warning")) raise("Window_Warning");
}

int MapCore::concerned() const {
    for (int i = 0; i < 4; ++i)
        if (tutorialActive[i]) return i;
    return -1;
}

void MapCore::tutorialStepTo(int step) {
    tutorialStep = step;
    s_.showWorldMapTutorialStep(step, screen_.sheet());
}

void MapCore::finishTutorial(MapTutorial which) {
    data_.setFinishedTutorial(kTutorials[static_cast<int>(which)].finished);
}

void MapCore::offerTutorial(MapTutorial which) {
    const int i = static_cast<int>(which);
    if (!s_.settings().tutorials || s_.tutorialStep() != -1 || tutorialOffered[i]) return;
    if (data_.getFinishedTutorial(kTutorials[i].finished)) return;
    guiGuarded([&] {
        gui::Sheet& sh = *screen_.sheet();
        auto& label = need(sh, "Label_MainTutorial_Start");
        setText(s_, label, s_.getWord(kTutorials[i].offer));
        s_.fitTextToWidget(&label);
        need(sh, "Button_MainTutorial_Start_LeaveMeAlone").show();
        auto& offer = need<gui::Window>(sh, "Window_MainTutorial_Start");
        common::setTitle(s_, offer, s_.getWord(10028));
        common::showWindow(offer);
    });
    tutorialActive[i] = tutorialOffered[i] = true;
}

void MapCore::handleTutorialStartButtons(const std::string& widget) {
    const int i = concerned();
    gui::Sheet& sh = *screen_.sheet();
    auto hideOffer = [&] { guiGuarded([&] { need(sh, "Window_MainTutorial_Start").hide(); }); };
    if (widget == "Button_MainTutorial_Start_Yes") {
        if (i < 0) return;
        const WindowTutorial& t = kTutorials[i];
        s_.setTutorialStep(t.first);
        hideOffer();
        tutorialStep = t.first;
        s_.playTutorialVoice(tutorial::chapterClip(t.first), s_.tutorialAutoPlay());
        s_.showWorldMapTutorialStep(t.first, &sh);
        return;
    }
    if (widget == "Button_MainTutorial_Start_No") {
        const std::string key = i < 0 ? std::string() : kTutorials[i].decline;
        int& declines = s_.tutorialDeclines(key);
        if (declines == 2) {
            // The third no in one run of the program: not offered again in this game.
            guiGuarded([&] { need(sh, "Button_MainTutorial_Start_LeaveMeAlone").fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK); });
            return;
        }
        ++declines;
        for (bool& active : tutorialActive) active = false;
        tutorialStep = -1;
        s_.setTutorialStep(-1);
        hideOffer();
        return;
    }
    if (widget == "Button_MainTutorial_Start_LeaveMeAlone") {
        if (i >= 0) {
            finishTutorial(static_cast<MapTutorial>(i));
            tutorialActive[i] = false;
            s_.setTutorialStep(-1);
            hideOffer();
        }
        tutorialStep = -1;
    }
}

void MapCore::playWindowTutorialVoice() {
    gui::Sheet& sh = *screen_.sheet();
    if (s_.hasTutorialVoice()) s_.stopTutorialVoice();
    guiGuarded([&] { need(sh, "Window_TutorialNormal").hide(); });
    const int step = tutorialStep;
    for (int i = 0; i < 4; ++i) {
        const WindowTutorial& t = kTutorials[i];
        if (step < t.first || step > kLast[i]) continue;
        if (i == static_cast<int>(MapTutorial::District) && step == 5013) {
            if (!tutorialActive[i]) return;
            tutorialActive[i] = false;
            tutorialStep = -1;
            s_.setTutorialStep(-1);
            s_.showWorldMapTutorialStep(-1, &sh);
            finishTutorial(MapTutorial::District);
            return;
        }
        // The closing step's text stays until Go is pressed again, which only hides it.
        if (step == t.closing) return;
        for (int w : t.waits)
            if (w == step) return;
        s_.playTutorialVoice(tutorial::chapterClip(step + 1), s_.tutorialAutoPlay());
        tutorialStepTo(step + 1);
        if (step + 1 == t.closing) {
            tutorialActive[i] = false;
            tutorialStep = -1;
            s_.setTutorialStep(-1);
            finishTutorial(static_cast<MapTutorial>(i));
        }
        return;
    }
}

void MapCore::handleTutorialWindowVisibility(const std::string& window) {
    if (!s_.settings().tutorials) return;
    gui::Sheet& sh = *screen_.sheet();
    gui::Widget* sender = sh.findWidget(window);
    if (!sender) return;
    const bool shown = sender->getVisible();
    auto endRunning = [&](MapTutorial which) {
        tutorialStep = -1;
        s_.setTutorialStep(-1);
        s_.showWorldMapTutorialStep(-1, &sh);
        guiGuarded([&] { need(sh, "Window_TutorialNormal").hide(); });
        if (s_.hasTutorialVoice() && s_.tutorialVoicePlaying()) s_.pauseTutorialVoice();
        finishTutorial(which);
    };
    const int branch = static_cast<int>(MapTutorial::Branch), factory = static_cast<int>(MapTutorial::Factory),
              marketing = static_cast<int>(MapTutorial::Marketing);
    if (tutorialActive[branch] && tutorialStep != -1) {
        if (window == "Window_WebBrowser_ReportsB" && !shown && s_.tutorialStep() >= 2000 && s_.tutorialStep() <= 2012) {
            s_.setTutorialStep(2006);
            s_.playTutorialVoice("TA_Branch-7.ogg", s_.tutorialAutoPlay());
            tutorialStepTo(2006);
        } else if ((window == "Window_Branch" || window == "Window_BranchMod_CarSelector") && !shown) {
            tutorialActive[branch] = false;
            endRunning(MapTutorial::Branch);
            guiGuarded([&] { need(sh, "Window_MainTutorial_Start").hide(); });
        }
        return;
    }
    for (int i : {factory, marketing}) {
        if (!tutorialActive[i]) continue;
        const bool closes = i == factory
                                ? (window == "Window_Factory" || window == "Window_FactoryMod_CarSelector") && !shown
                                : window == "Window_Marketing" && !shown;
        if (!closes) return;
        // Running: finished; only offered: the offer is withdrawn.
        if (tutorialStep != -1) endRunning(static_cast<MapTutorial>(i));
        tutorialActive[i] = false;
        guiGuarded([&] { need(sh, "Window_MainTutorial_Start").hide(); });
        return;
    }
    // The main tutorial: the frames come with their window and a window closed too early
    // steps the tutorial back to the step that opens it.
    for (const MainStepWindow& m : kMainStepWindows) {
        if (window != m.window || tutorialStep != m.mapStep) continue;
        if (shown) {
            s_.highlightWorldMapTutorialStep(m.mapStep - 1, &sh);
        } else if (m.backTo < 0) {
            guiGuarded([&] { need(sh, "transparentTutorial").hide(); });
        } else {
            s_.showWorldMapTutorialStep(-1, &sh);
            s_.highlightWorldMapTutorialStep(m.backTo, &sh);
            tutorialStep = m.backTo + 1;
        }
        return;
    }
}

void MapCore::windowTutorialJump(MapTutorial which, int step) {
    const int i = static_cast<int>(which);
    const int first = kTutorials[i].first;
    if (!tutorialActive[i] || !s_.settings().tutorials || s_.tutorialStep() < first || s_.tutorialStep() > first + 12)
        return;
    s_.setTutorialStep(step);
    s_.playTutorialVoice(tutorial::chapterClip(step), s_.tutorialAutoPlay());
    tutorialStepTo(step);
}

void MapCore::districtTutorialTo(int step) {
    const int d = static_cast<int>(MapTutorial::District);
    if (!tutorialActive[d] || !s_.settings().tutorials || s_.tutorialStep() < 5000 || s_.tutorialStep() > 5013) return;
    s_.setTutorialStep(step);
    s_.playTutorialVoice(tutorial::chapterClip(step), s_.tutorialAutoPlay());
    tutorialStepTo(step);
}

void MapCore::sellPriceChartTutorial() {
    const int branch = static_cast<int>(MapTutorial::Branch);
    if (!tutorialActive[branch] || !s_.settings().tutorials || s_.tutorialStep() < 2000 || s_.tutorialStep() > 2012)
        return;
    s_.setTutorialStep(2005);
    s_.playTutorialVoice(tutorial::chapterClip(2005), s_.tutorialAutoPlay());
    tutorialStepTo(2005);
}

void MapCore::endDistrictTutorial() {
    const int d = static_cast<int>(MapTutorial::District);
    if (!tutorialActive[d]) return;
    tutorialActive[d] = false;
    guiGuarded([&] { need(*screen_.sheet(), "Window_MainTutorial_Start").hide(); });
    if (tutorialStep == -1) return;
    tutorialStep = -1;
    s_.setTutorialStep(-1);
    s_.showWorldMapTutorialStep(-1, screen_.sheet());
    if (s_.hasTutorialVoice() && s_.tutorialVoicePlaying()) s_.pauseTutorialVoice();
    finishTutorial(MapTutorial::District);
}

void MapCore::endTutorialsOnLeaving() {
    for (int i = 0; i < 4; ++i) {
        if (!tutorialActive[i]) continue;
        tutorialActive[i] = false;
        tutorialStep = -1;
        s_.setTutorialStep(-1);
        if (screen_.sheet()) s_.showWorldMapTutorialStep(-1, screen_.sheet());
        finishTutorial(static_cast<MapTutorial>(i));
        if (s_.hasTutorialVoice() && s_.tutorialVoicePlaying()) s_.stopTutorialVoice();
    }
}

void MapCore::refreshTutorialHighlights(const std::string& window) {
    gui::Sheet& sh = *screen_.sheet();
    if (concerned() >= 0) {
        s_.highlightWorldMapTutorialStep(tutorialStep, &sh);
        return;
    }
    if (!s_.settings().tutorials || !framesShown()) return;
    for (const MainStepWindow& m : kMainStepWindows)
        if (window == m.window && tutorialStep == m.mapStep) s_.highlightWorldMapTutorialStep(m.mapStep - 1, &sh);
}

}  // namespace worldmap
