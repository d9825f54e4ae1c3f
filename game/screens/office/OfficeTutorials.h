#pragma once
// The office's tutorials: the main tutorial's pages shown in the office, and the four
// short chapters the office offers when the player first opens their window — the Mega
// Manager, contract production, automatic production and benefits. An offer waits in the
// start window (start, not now, never again); a running chapter moves on with the
// tutorial window's next button or with what the player does in the highlighted window,
// and ends, marked finished in the save, when its pages run out or its window closes.
// The pages' texts and frames are the tutorial system's.
#include <functional>
#include <string>

class GameData;
class ScreenServices;
namespace gui {
class Sheet;
}

namespace office {

class MegaContracts;

class OfficeTutorials {
public:
    enum Topic { MegaManager, Contracts, AutoProduction, Benefits, kTopics };

    // contracts may be null (no contract pages: that chapter is not offered). finished and
    // setFinished read and write the save's marks of finished chapters.
    OfficeTutorials(ScreenServices& services, gui::Sheet& sheet, GameData& data, MegaContracts* contracts,
                    std::function<bool(const std::string&)> finished,
                    std::function<void(const std::string&)> setFinished);
    // Binds the start window, the next button, the voice controls and the window events.
    void bind();

    // The office's own step: -1 when none. The tutorial system's step is set beside it
    // where a page is shown.
    int step() const { return step_; }
    bool active(Topic t) const { return active_[t]; }

    // ---- offers ----
    void offerMegaManager();
    void offerContracts();
    void offerAutoProduction();
    // The phone's personnel button; only with the benefits option of the game.
    void offerBenefits();

    // ---- the help menu's switch ----
    // Tutorials switched on: the main tutorial is offered at once.
    void tutorialsSwitchedOn();
    // Tutorials switched off: every page and frame goes and the voice stops.
    void tutorialsSwitchedOff();

    // ---- the main tutorial's pages in the office ----
    // The office is entered: the page the main tutorial has reached there (or its offer).
    void enterOffice();
    // The door menu opened: step 11 points at its research button.
    void doorMenuOpened();
    // The door's research button; false when the click stops here (designs still unfinished).
    bool researchClicked();
    // The end-turn window opened (step 51 or 52 shows how long to wait), and its Yes.
    void endTurnOpened();
    void endTurnConfirmed();
    // The side panel slid in (step 51 shows the research list).
    void sidePanelOpened();
    // The office object the main tutorial's page points at (empty when none), and whether
    // its mark pulses with the page's highlight frames rather than staying lit.
    struct ObjectMark {
        std::string object;
        bool pulses = false;
    };
    ObjectMark objectMark() const;
    // Update pulse: whether a page that marks an office object is showing.
    bool pulsing() const { return objectMark().pulses; }

    // ---- the chapters' own moves ----
    // A step the Mega Manager's contract pages reached, with its voice.
    void reach(int step, const std::string& voice);
    // A Mega Manager page button pressed during the Mega Manager chapter.
    void megaManagerPage(const std::string& button);
    // The benefit negotiations opened from personnel.
    void benefitNegotiationsOpened();
    // Leaving the office: every chapter offered or running counts as done.
    void exitOffice();

    // Handlers (bound by bind; public for tests).
    void startClicked(const std::string& button);
    void nextClicked();
    void audioClicked(const std::string& widget);
    // Any change of the visibility of the Mega Manager, the assignment window or personnel.
    void windowHidden(const std::string& window);
    void refreshHighlights();
    void menuHidden(const std::string& window);
    void marketBudgetWarningClicked();

private:
    void show(int step, int value = 0);
    void showVoiced(int step, const std::string& voice, int value = 0);
    void end(Topic t, bool finished);
    void offer(Topic t, int word);
    int firstActive() const;
    void sync();
    void designNotice(int titleWord, int word, bool errorSound);
    void offerMainTutorial();

    ScreenServices& s_;
    gui::Sheet& sheet_;
    GameData& data_;
    MegaContracts* contracts_;
    std::function<bool(const std::string&)> finished_;
    std::function<void(const std::string&)> setFinished_;
    int step_ = -1;
    bool active_[kTopics] = {false, false, false, false};
    bool offered_[kTopics] = {false, false, false, false};  // this visit
};

}  // namespace office
