// The finance screen's five tutorials (banking, going public, the stock broker, dividends and
// the player's marques): their offers and answers, the next button over the step table, the
// frames laid again as the finance windows move, and the ends of a tutorial. The pages
// themselves are the tutorial engine's.
#include "base/Log.h"
#include "data/core/GameData.h"
#include "gui/CheckBox.h"
#include "gui/List.h"
#include "gui/ListItem.h"
#include "gui/Window.h"
#include "screens/common/TutorialsMenu.h"
#include "screens/finance/FinanceScreen.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "tutorial/TutorialVoices.h"

namespace finance {

using common::need;

namespace {

struct TutorialRow {
    const char* finished;  // its mark in the save
    const char* counter;   // the key of its refusals in this program run
    int offerText;
    int firstStep;
};

const TutorialRow kTutorials[] = {{"Banking1", "tutStarter_Banking", 8992, 8000},
                                  {"IPO1", "tutStarter_IPO", 8991, 9000},
                                  {"Broker1", "tutStarter_StockBroker", 8990, 10000},
                                  {"Dividends1", "tutStarter_Dividends", 8988, 11000},
                                  {"PMarque1", "tutStarter_PlayerMarque", 8987, 12000}};

// What the next button does at a step.
enum class Next { To, Wait, WaitFrameBankingButtons, End, Nothing };

// The steps at which the next button waits for the player's action.
const int kWaitingSteps[] = {8001, 10001, 10004, 10007, 10008, 10009, 10011, 10014, 10018, 10021,
                             12002, 12003, 12004, 12007, 12008, 12009, 12010};

Next nextAt(int step) {
    for (int w : kWaitingSteps)
        if (w == step) return Next::Wait;
    // The last page of each banking section frames the section buttons again.
    if (step == 8007 || step == 8011 || step == 8016 || step == 8020) return Next::WaitFrameBankingButtons;
    if (step == 9002 || step == 11004) return Next::End;
    const bool listed = (step >= 8000 && step <= 8020) || (step >= 9000 && step <= 9002) ||
                        (step >= 10000 && step <= 10021) || (step >= 11000 && step <= 11004) ||
                        (step >= 12000 && step <= 12010);
    return listed ? Next::To : Next::Nothing;
}

}  // namespace

bool& FinanceScreen::tutorialRunning(Tutorial t) {
    bool* flags[] = {&bankingTutorialRunning_, &ipoTutorialRunning_, &brokerTutorialRunning_, &dividendsTutorialRunning_,
                     &playerMarqueTutorialRunning_};
    return *flags[t];
}

bool& FinanceScreen::tutorialOffered(Tutorial t) {
    bool* flags[] = {&bankingTutorialOffered_, &ipoTutorialOffered_, &brokerTutorialOffered_, &dividendsTutorialOffered_,
                     &marqueTutorialOffered_};
    return *flags[t];
}

FinanceScreen::Tutorial FinanceScreen::runningTutorial() {
    for (int t = 0; t < kTutorialCount; ++t)
        if (tutorialRunning(static_cast<Tutorial>(t))) return static_cast<Tutorial>(t);
    return kTutorialCount;
}

void FinanceScreen::offerTutorial(Tutorial t) {
    gui::Sheet& sh = *sheet_;
    if (!s_.settings().tutorials || s_.tutorialStep() != -1 || !data_.isOpen() ||
        data_.getFinishedTutorial(kTutorials[t].finished) || tutorialOffered(t))
        return;
    if (t == kBroker && (ipoTutorialRunning_ || need<gui::List>(sh, "List_Stock").getNumberOfItems() < 2 ||
                         shownStockInfo_.companyId == 0))
        return;
    setLabel("Label_MainTutorial_Start", s_.getWord(kTutorials[t].offerText), 12, true);
    need(sh, "Button_MainTutorial_Start_LeaveMeAlone").show();
    place("Window_MainTutorial_Start", true);
    tutorialRunning(t) = tutorialOffered(t) = true;
}

void FinanceScreen::showTutorialPage(int step) {
    if (showTutorialPage_ && sheet_) showTutorialPage_(step, *sheet_);
}

void FinanceScreen::stopTutorialPage() {
    showTutorialPage(-1);
    if (s_.hasTutorialVoice() && s_.tutorialVoicePlaying()) s_.stopTutorialVoice();
}

void FinanceScreen::tutorialTo(int step, const char* voice, bool copyStep) {
    tutorialStep_ = step;
    if (copyStep) s_.setTutorialStep(step);
    if (voice)
        s_.playTutorialVoice(voice,
                             need<gui::CheckBox>(*sheet_, "CheckBox_TutorialStuff_TutorialNormal_AutoPlayAudio").getChecked());
    showTutorialPage(step);
}

bool FinanceScreen::tutorialAt(Tutorial t, bool noOfferPending) {
    if (!tutorialRunning(t)) return false;
    if (noOfferPending) return !need(*sheet_, "Window_MainTutorial_Start").getVisible();
    return tutorialStep_ != -1;
}

void FinanceScreen::closeTutorial(Tutorial t, bool recordFinished) {
    if (t != kTutorialCount) tutorialRunning(t) = false;
    if (t != kTutorialCount && recordFinished && data_.isOpen()) data_.setFinishedTutorial(kTutorials[t].finished);
    tutorialStep_ = -1;
    s_.setTutorialStep(-1);
    showTutorialPage(-1);
}

void FinanceScreen::onTutorialOfferAnswered(const std::string& widget) {
    gui::Sheet& sh = *sheet_;
    const Tutorial t = runningTutorial();
    if (t == kTutorialCount) return;
    auto& start = need(sh, "Window_MainTutorial_Start");
    if (widget == "Button_MainTutorial_Start_Yes") {
        const int first = kTutorials[t].firstStep;
        start.hide();
        tutorialTo(first, tutorial::chapterClip(first).c_str());
        return;
    }
    if (widget == "Button_MainTutorial_Start_No") {
        int& refusals = s_.tutorialDeclines(kTutorials[t].counter);
        // The third refusal in a program run is for good.
        if (refusals == 2) return common::pressButton(sh, "Button_MainTutorial_Start_LeaveMeAlone");
        ++refusals;
        tutorialRunning(t) = false;
    } else if (widget == "Button_MainTutorial_Start_LeaveMeAlone") {
        if (data_.isOpen()) data_.setFinishedTutorial(kTutorials[t].finished);
        tutorialRunning(t) = false;
    } else {
        return;
    }
    tutorialStep_ = -1;
    s_.setTutorialStep(-1);
    start.hide();
    // Declining the share issue's tutorial leads to the broker's, when a rival is shown.
    if (t == kIPO && !brokerTutorialOffered_) offerTutorial(kBroker);
}

void FinanceScreen::onTutorialNextClicked() {
    gui::Sheet& sh = *sheet_;
    need(sh, "Window_TutorialNormal").hide();
    if (s_.hasTutorialVoice()) s_.stopTutorialVoice();
    if (!s_.settings().tutorials) return;
    const int step = tutorialStep_;
    if (step == 12001) {
        // On to the company's own row only once the player has chosen it.
        const int row = selectedRow("List_Marques");
        if (row >= 0 && row < static_cast<int>(shownMarques_.size()) && shownMarques_[static_cast<std::size_t>(row)].first == 0)
            tutorialTo(12002, tutorial::chapterClip(12002).c_str(), false);
        return;
    }
    switch (nextAt(step)) {
        case Next::To: tutorialTo(step + 1, tutorial::chapterClip(step + 1).c_str(), false); break;
        case Next::WaitFrameBankingButtons:
            showTutorialPage(-1);
            if (highlightTutorialPage_) highlightTutorialPage_(8001, sh);
            break;
        case Next::End: closeTutorial(step == 9002 ? kIPO : kDividends, true); break;
        case Next::Wait:
        case Next::Nothing: break;
    }
}

void FinanceScreen::refreshTutorialHighlights() {
    if (runningTutorial() != kTutorialCount && highlightTutorialPage_) highlightTutorialPage_(tutorialStep_, *sheet_);
    need<gui::Window>(*sheet_, "Window_MainTutorial_Start").bringToFront();
}

void FinanceScreen::endTutorialOnWindowClose() {
    gui::Sheet& sh = *sheet_;
    // The text window goes and the voice pauses where it is.
    auto stopVoice = [&] {
        need(sh, "Window_TutorialNormal").hide();
        if (s_.hasTutorialVoice() && s_.tutorialVoicePlaying()) s_.pauseTutorialVoice();
    };
    if (bankingTutorialRunning_ && !need(sh, "Window_Banking").getVisible()) {
        need(sh, "Window_MainTutorial_Start").hide();
        // An offer still pending is withdrawn; it comes again on the next visit.
        if (tutorialStep_ == -1) {
            bankingTutorialRunning_ = false;
            return;
        }
        closeTutorial(kBanking, true);
        stopVoice();
        return;
    }
    if (need(sh, "Window_Stocks").getVisible()) return;
    const Tutorial stockTutorials[] = {kBroker, kIPO, kDividends, kPlayerMarque};
    if (tutorialStep_ != -1) {
        Tutorial running = kTutorialCount;
        for (Tutorial t : stockTutorials)
            if (running == kTutorialCount && tutorialRunning(t)) running = t;
        // The marque tutorial left at the new marque's window is offered again later.
        closeTutorial(running, !(running == kPlayerMarque && tutorialStep_ == 12003));
        stopVoice();
    }
    need(sh, "Window_MainTutorial_Start").hide();
    for (Tutorial t : stockTutorials)
        if (tutorialRunning(t)) {
            tutorialRunning(t) = false;
            break;
        }
}

void FinanceScreen::onReportsEvent(const std::string& widget) {
    if (widget == "Button_UpperPanel_Reports") {
        common::openMonthlyReport(s_, data_, *sheet_, customLayout());
    } else if (widget == "Window_WebBrowser_ReportsB") {
        // A closed window B stops whatever it played and keeps the local page.
        if (!need(*sheet_, widget).getVisible()) s_.loadURL(3, s_.sitesPath() + "/VideoTutorials.html");
    }
}

}  // namespace finance
