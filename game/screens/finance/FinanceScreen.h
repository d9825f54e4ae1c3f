#pragma once
// The finance screen without its 3D room: the sheet and every handler of its windows. The
// banking window (summary, line of credit, loans, bonds, pensions, the bond chart) and the
// stock window (the market list and a company's details, going public and share issues,
// trading, the marque list and a marque's details, owned stocks, dividends, holders and
// holdings, takeovers, mergers), the upper panel and game menu with the saves and screen
// switches that later frames carry out, the keys, the safe room's four objects and the quit
// dialog, and the shared side, notepad and bottom panels. The month's bank offers are made
// on the first visit of a month. FinancialState gives it the room's picks, the input and
// the frames; tests drive it through the sheet's widget tree.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/catalogue/CatalogueRecords.h"
#include "data/corporate/CorporateRecords.h"
#include "gui/Geometry.h"
#include "gui/Sheet.h"

class GameData;
class ScreenServices;
namespace common {
class BottomPanel;
class SidePanel;
}  // namespace common
namespace gui {
class List;
class ComboBox;
}  // namespace gui
namespace ui {
class FinanceHelp;
}  // namespace ui

namespace finance {

// The safe room's clickable objects, as its scenes name their nodes.
extern const char* const kSafeRoomObjects[4];

// OIS key codes the screen answers.
enum Key : int {
    kEscape = 0x01, kDigit1 = 0x02, kDigit0 = 0x0B, kTab = 0x0F, kReturn = 0x1C, kKeyL = 0x26,
    kF1 = 0x3B, kF2 = 0x3C, kF3 = 0x3D, kF4 = 0x3E, kF5 = 0x3F, kF6 = 0x40, kF7 = 0x41, kF8 = 0x42,
    kF9 = 0x43, kF10 = 0x44, kF11 = 0x57, kEnd = 0xCF
};

class FinanceScreen {
public:
    FinanceScreen(ScreenServices& services, GameData& data);
    ~FinanceScreen();

    // Enter: the member reset, the screen's scene made (makeScene), the sheet with its
    // bindings, the year's safe room loaded into the scene (loadEraScene), the month's bank
    // offers and the line-of-credit offer text. Tests enter without a scene.
    void enter(const std::function<void()>& makeScene = {}, const std::function<void()>& loadEraScene = {});
    // The screen comes back on top of the stack: it quits in its next frame.
    void resume() { quitRequested_ = true; }
    // Keeps the layout when asked to, ends a running finance tutorial, detaches the
    // browsers and drops the sheet.
    void exit();
    // One frame: the screen switch countdown, the music, the side panel, the pending saves
    // and a requested quit.
    void update();
    // A key went down (OIS key code); the modifiers and the L key as held now. True when
    // the key goes on to the GUI and the framework.
    bool keyPressed(int key, bool ctrl, bool alt, bool lHeld);
    // A key came up; fromPress while the press itself releases it at once.
    void keyReleased(int key, bool fromPress, bool typingInTextBox);
    // The pointer's place in the sheet, for the side panel's closing rule.
    void pointerAt(const gui::Point& p) { pointer_ = p; }

    gui::Sheet* sheet() const { return sheet_.get(); }
    const std::string& pendingStateName() const { return pendingStateName_; }
    int pendingSwitchFrames() const { return pendingSwitchFrames_; }
    bool quitRequested() const { return quitRequested_; }
    int shownCompanyId() const { return shownCompanyId_; }
    const CompanyStockInfo& shownStockInfo() const { return shownStockInfo_; }
    bool sidePanelOpen() const;

    // ---- the safe room (FinancialState picks) ----
    // Whether a click may reach the room: no window is open but the side panel (unless it
    // stands open unpinned) and the tutorial overlay.
    bool isSceneUnobstructed() const;
    // A click on the named object (the node of the entity hit).
    void clickObject(const std::string& node);
    // A left or right press: one on a widget is that widget's alone; one on the uncovered
    // room acts on what the pick finds now, so a miss opens nothing (not the last window).
    void roomPressed(bool onWidget, const std::function<std::string()>& pickNow);
    // Whether the named object lights up under the pointer.
    static bool highlightable(const std::string& node);
    // The object lit after the pointer moved: the one picked when it lights, none when the
    // pick is anything else, and the one lit before when the pick hit nothing.
    static std::string litAfterPointerMove(const std::string& lit, const std::string& picked);

    // ---- handlers (bound by buildSheet; public so the state and tests can run them) ----
    void onGameMenuClicked(const std::string& widget);
    void onStateSelectorChanged();
    void onOpenOfficeClicked();
    void onQuitDialogEvent(const std::string& widget);
    void showGameMenu();
    void pressFocusedWindowDefaultButton();
    void updateBottomPanel();
    void openSidePanel();
    // Banking.
    void refreshBankingSummary();
    void onLineOfCreditEvent(const std::string& widget);
    void onLoansClicked(const std::string& widget);
    void onLoanSlidersChanged();
    void onLoanSignOrPaybackClicked(const std::string& widget);
    void onBondsEvent(const std::string& widget);
    void onBondSlidersChanged();
    void onPensionsEvent(const std::string& widget);
    void onChartButtonClicked(const std::string& widget);
    // Stock window.
    void fillStockList();
    void onStockListSelection(const std::string& widget);
    void returnToStockMain();
    void onStockSelectorChanged();
    void onStockNotifyChanged();
    void onIPOClicked(const std::string& widget);
    void onIssueMoreSharesClicked(const std::string& widget);
    void onShareTradingEvent(const std::string& widget);
    void onOwnedStocksEvent(const std::string& widget);
    void onDividendsEvent(const std::string& widget);
    void onHoldersClicked(const std::string& widget);
    void onAcquisitionEvent(const std::string& widget);
    // Marques: founding one, discontinuing and restoring, spin-offs and subsidiaries (with
    // their funds sliders), selling one to a rival, a rival's marques and buying one, and
    // restructuring the company.
    void onNewMarqueEvent(const std::string& widget);
    void onDiscontinueMarqueEvent(const std::string& widget);
    void onRestoreMarqueClicked(const std::string& widget);
    void onMarqueSpinoffEvent(const std::string& widget);
    void onCreateSubsidiaryEvent(const std::string& widget);
    void onSpinoffFundsChanged(const std::string& widget);
    void onSellMarqueToAIEvent(const std::string& widget);
    void onAIMarquesClicked(const std::string& widget);
    void onBuyAIMarqueClicked(const std::string& widget);
    void onRestructureEvent(const std::string& widget);
    // The finance tutorials: the answer to an offer, the tutorial window's next button, the
    // frames laid again when a finance window moves or comes forward, and the end of a
    // tutorial whose window closes. The pages and frames come from the framework's tutorial
    // engine (step, sheet), handed in before enter.
    using TutorialPages = std::function<void(int step, gui::Sheet& sheet)>;
    void setTutorialPages(TutorialPages show, TutorialPages highlight) {
        showTutorialPage_ = std::move(show);
        highlightTutorialPage_ = std::move(highlight);
    }
    void onTutorialOfferAnswered(const std::string& widget);
    void onTutorialNextClicked();
    void refreshTutorialHighlights();
    void endTutorialOnWindowClose();
    // The upper panel's reports button and the closing of report window B.
    void onReportsEvent(const std::string& widget);
    int tutorialStep() const { return tutorialStep_; }
    // Hides every panel and list of the stock window before a handler shows its own.
    void hideStockPanels();
    void centreWindows();

private:
    using CompanyRows = std::vector<std::pair<int, std::string>>;

    void resetMembers();
    void buildSheet();
    void bindHandlers();
    void makeBankOffers();
    void writeCreditLineOffer();
    bool customLayout() const;
    // A switch to another screen on the second frame update that sees it.
    void requestSwitch(const std::string& screen);
    // Shows a window: centred unless the custom layout keeps windows where they are.
    void place(const std::string& window, bool alwaysCentre = false);
    void setLabel(const std::string& name, const std::string& text, int size = 12, bool fit = false);
    // The message window (title 1221) with a text; the warning window with a text and "Error".
    void showMessage(const std::string& text, bool errorSound = false);
    void warn(const std::string& text);
    void warnWithBrokerHint(const std::string& text, int hint);
    void logAction(int important, const std::string& recent, const std::string& history,
                   const std::string& picture = "whiteCheck.png");
    std::string money(std::int64_t amount);  // text 114 with the grouped amount
    std::string percentText(double value);   // text 14740 with "{0:.1f}"
    std::string saveName();
    // A requested save; true when a return to the menu was saved, which ends the frame.
    bool runPendingSaves();
    void openBankingWindow();
    void openStockWindow();
    void showBankingPanel(const char* panel, int header);
    void refreshSummaryCreditLine();
    // The rows of a company list (a logo, or the name on a blank logo) and the selector's
    // entries, then the first row selected.
    void fillCompanyRows(gui::List& list, const CompanyRows& rows, bool selectFirst);
    void fillSelector(const CompanyRows& rows);
    // The selector's font for a name: the normal size, a smaller one for a name too long for it.
    std::string selectorFont(const std::string& name);
    void showInSelector(const std::string& name);
    // The company lists' header, in the largest font up to 14 that keeps it in its place.
    void setListHeader(const std::string& text);
    // Which list to show again beside a panel: the holdings when they were on screen.
    bool holdingsShown() const;
    void showPanelBeside(const char* panel, bool holdings);
    void showCompanyDetails();
    void showMarqueDetails(bool rival);
    void fillLoanList();
    void fillBondList();
    void openBuyPanel();
    void openSellPanel();
    void buyAmountFromSlider();
    void buyAmountFromBox();
    void sellAmountFromSlider();
    void sellAmountFromBox();
    void purchaseShares();
    void sellShares();
    void fillMarqueList();
    // The shown company's rows (itself and its marques, in every state with stateLimit 2)
    // into the list, the first selected.
    void listMarques(const char* list, int stateLimit);
    // The stock panels hidden (a running marque tour kept when asked) and the marque list shown.
    void showMarqueList(bool keepTutorial);
    void openMergerPanel();
    void mergeCompany();
    bool takeoverAllowed();
    int selectedRow(const char* list) const;
    struct SpinoffWindow;
    static const SpinoffWindow kSpinoff, kSubsidiary;
    // The marque of the list's selected row (-1: none), its logo shown in the image if given.
    int selectedMarque(const char* list, const char* logoImage);
    void refreshMarqueList();
    // The image file of a logo of the player logo table by name; empty when there is none.
    std::string logoFileNamed(const std::string& name);
    void fillLogoCombo(const char* combo, const std::string& keep, int visibleRows);
    std::int64_t newMarqueFoundingCost();
    std::int64_t spinoffCost(const SpinoffWindow& window, int marque, float& ownFraction);
    void writeSpinoffChoices(const SpinoffWindow& window);
    void startSpinoff(const SpinoffWindow& window, int marque, bool publicCompany);
    std::int64_t restructuringCostShown();
    void openRestructurePanel();
    // The five finance tutorials, in the order a handler looks for the running one.
    enum Tutorial { kBanking, kIPO, kBroker, kDividends, kPlayerMarque, kTutorialCount };
    // Offers a tutorial when the tutorials are on, no tutorial runs, it is not finished in
    // this game and was not offered in this visit (the broker's also needs a rival shown in
    // a market list of two or more and no share-issue tutorial running).
    void offerTutorial(Tutorial t);
    bool& tutorialRunning(Tutorial t);
    bool& tutorialOffered(Tutorial t);
    // The first running tutorial; kTutorialCount when none.
    Tutorial runningTutorial();
    // Moves the running tutorial to a step: its voice (when given) and its page; copyStep
    // also moves the tutorial engine's step.
    void tutorialTo(int step, const char* voice, bool copyStep = true);
    // The player's action that leads a running tutorial on: the tutorial runs (accepted),
    // for the broker's steps with no offer pending.
    bool tutorialAt(Tutorial t, bool noOfferPending = false);
    void showTutorialPage(int step);
    // The tutorial's page taken down and its voice stopped; the step stays.
    void stopTutorialPage();
    // A tutorial ends: its flag cleared, the page taken down, both steps back to -1.
    void closeTutorial(Tutorial t, bool recordFinished);

    ScreenServices& s_;
    GameData& data_;
    std::unique_ptr<gui::Sheet> sheet_;
    std::unique_ptr<ui::FinanceHelp> financeHelp_;
    std::unique_ptr<common::SidePanel> sidePanel_;
    std::unique_ptr<common::BottomPanel> bottomPanel_;
    gui::Point pointer_;

    bool quitRequested_ = false;
    bool sceneClicksEnabled_ = true;
    bool bankingTutorialRunning_ = false, ipoTutorialRunning_ = false, brokerTutorialRunning_ = false,
         dividendsTutorialRunning_ = false, playerMarqueTutorialRunning_ = false;
    bool ipoTutorialOffered_ = false, dividendsTutorialOffered_ = false, bankingTutorialOffered_ = false,
         marqueTutorialOffered_ = false, brokerTutorialOffered_ = false;
    int tutorialStep_ = -1;
    bool returnToMenuPending_ = false, savePending_ = false, saveArmed_ = false, saveAsPending_ = false;
    // The save name the player was told another save has; Save again writes over it.
    std::string takenSaveName_;
    bool refreshingStocksWindow_ = false;
    bool keepMarqueTutorial_ = false;
    int shownCompanyId_ = 1;
    CompanyStockInfo shownStockInfo_;
    CompanyRows stockCompanies_, heldCompanies_, shownMarques_;
    bool nextTrackStarted_ = false;
    std::int64_t shownMarqueValue_ = 1;
    std::string marqueBuyerName_;
    bool quitDialogOpen_ = false;
    int pendingSwitchFrames_ = 0;
    std::string pendingStateName_;
    TutorialPages showTutorialPage_, highlightTutorialPage_;
};

}  // namespace finance
