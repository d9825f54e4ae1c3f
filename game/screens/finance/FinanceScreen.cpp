// The finance screen's life cycle, sheet construction, frames, keys, messages, the game
// menu and the upper panel, the safe room's objects and the quit dialog, and the stock
// window's panel housekeeping.
#include "screens/finance/FinanceScreen.h"

#include "base/Log.h"
#include "data/core/GameData.h"
#include "gui/Button.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/TextUser.h"
#include "help/FinanceHelp.h"
#include "localization/ScreenTexts.h"
#include "os/Portability.h"
#include "screens/common/BottomPanel.h"
#include "screens/common/Notepad.h"
#include "screens/common/OpenedSave.h"
#include "screens/common/ScreenHotKeys.h"
#include "screens/common/SidePanel.h"
#include "screens/common/TutorialsMenu.h"
#include "screens/finance/FinanceRules.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "screens/common/TutorialVoiceControls.h"
#include "screens/common/UiServices.h"

namespace finance {

using common::guiGuarded;
using common::need;

// Scene node names, matched exactly and with case. highlightable lights any name in this list,
// while clickObject has its own branch for each of the four, so a new object has to be added in
// both places.
const char* const kSafeRoomObjects[4] = {"Finance_Money", "Finance_Stocks", "Teddy", "Finance_Gun"};

namespace {

// The panels and lists of the stock window, hidden before a handler shows its own.
const char* const kStockPanels[] = {"Panel_IPOIssue", "Panel_StockIPODetails", "Panel_StockShareManagement",
                                    "Panel_MarqueDetails", "Panel_StockDetails", "Panel_MarqueAIDetails",
                                    "Panel_BuyShares", "Panel_SellShares", "Panel_StockDetails_AdjustDividends",
                                    "Panel_AIHoldings_And_Holders", "Panel_Acquisition", "Panel_PlayerRestructure",
                                    "Panel_Merger", "List_Stock", "List_Marques", "List_MarquesAI", "List_Holdings",
                                    "Button_ReturnToStockMain2", "Label_NotPubliclyTraded"};

// The windows centred when the screen keeps no custom layout and centres on entry.
const char* const kCentredWindows[] = {"Window_HotKeys", "Window_Stocks", "Window_Banking", "Window_Marque_Spinoff",
                                       "Window_NewMarque", "Window_Marque_Discontinue", "Window_WebBrowser_ReportsB",
                                       "Window_WebBrowser_Chat", "Window_WebBrowser_ReportsA", "Window_Marque_SellToAI",
                                       "Window_Marque_CreateSub"};

// The stock window's Alt + digit keys: after opening the window, the button pressed, and
// whether it needs the listed company's buttons on screen.
struct StockKey {
    // The digit as printed on the key. The table runs from 2 to 9: Alt + 1 has no row and so only
    // opens the stock window, and keyPressed returns on 0 before it reads the table.
    int digit;
    const char* button;
    const char* shownOnly;  // pressed only while this widget shows; null: always
};
// keyPressed presses Button_UpperPanel_Stocks first and tests shownOnly afterwards, so the test
// sees the window as it was just filled. In the last row the button guards itself: it is pressed
// only while it shows.
const StockKey kStockKeys[] = {{2, "Button_Stock_IPO", nullptr},
                               {3, "Button_Stock_Marques", nullptr},
                               {4, "Button_OwnedStocks", nullptr},
                               {5, "Button_Restructure", nullptr},
                               {6, "Button_Stock_Holders", "Panel_PlayerStockPublicButtons"},
                               {7, "Button_Stock_Buy", "Panel_PlayerStockPublicButtons"},
                               {8, "Button_Stock_Sell", "Panel_PlayerStockPublicButtons"},
                               {9, "Button_AdjustDividends", "Button_AdjustDividends"}};

}  // namespace

FinanceScreen::FinanceScreen(ScreenServices& services, GameData& data) : s_(services), data_(data) {}
// Defined here, where the headers of the panels and the help are included, because destroying the
// owned unique pointers needs the complete types.
FinanceScreen::~FinanceScreen() = default;

bool FinanceScreen::customLayout() const { return s_.customLayouts().finance; }

// False before buildSheet has made the panel and again after exit has released it, so it can be
// asked at any time.
bool FinanceScreen::sidePanelOpen() const { return sidePanel_ && sidePanel_->isOpen(); }

// Returns the screen's own state to that of a fresh visit. The save flags and takenSaveName_ are
// not touched here; enter clears those itself right after this call.
void FinanceScreen::resetMembers() {
    // Zero means that no screen change is waiting; requestSwitch starts the countdown and update
    // runs it.
    pendingSwitchFrames_ = 0;
    pendingStateName_.clear();
    quitRequested_ = false;
    sceneClicksEnabled_ = true;
    bankingTutorialRunning_ = ipoTutorialRunning_ = brokerTutorialRunning_ = dividendsTutorialRunning_ =
        playerMarqueTutorialRunning_ = false;
    ipoTutorialOffered_ = dividendsTutorialOffered_ = bankingTutorialOffered_ = marqueTutorialOffered_ =
        brokerTutorialOffered_ = false;
    // With nextTrackStarted_ false, the first frame that finds no music playing asks for a track.
    refreshingStocksWindow_ = keepMarqueTutorial_ = nextTrackStarted_ = quitDialogOpen_ = false;
    shownCompanyId_ = 1;
    shownMarqueValue_ = 1;
    tutorialStep_ = -1;
}

// The order matters: the state is reset first, then the scene is made, the sheet is built and the
// era's scene is loaded. The bank's offers come after buildSheet because they are written into its
// widgets. Either callback may be empty and is then skipped.
void FinanceScreen::enter(const std::function<void()>& makeScene, const std::function<void()>& loadEraScene) {
    logMessage("Entering FinancialState...");
    resetMembers();
    returnToMenuPending_ = savePending_ = saveArmed_ = saveAsPending_ = false;
    takenSaveName_.clear();
    brokerTutorialOffered_ = false;
    if (makeScene) makeScene();
    buildSheet();
    if (loadEraScene) loadEraScene();
    quitRequested_ = false;
    sceneClicksEnabled_ = true;
    marqueBuyerName_.clear();
    makeBankOffers();
    // Centring applies only with automatic layout saving on and no custom layout; a custom layout
    // keeps its windows where they were put.
    if (s_.settings().autoSaveGUI && !customLayout()) guiGuarded([&] { centreWindows(); });
}

// Each kind of offer is generated only while its flag in the game data is unset. The flags live
// there and not in the screen, so leaving and coming back shows the same offers instead of drawing
// new ones.
void FinanceScreen::makeBankOffers() {
    if (!data_.isOpen()) return;
    if (!data_.loanOfferMade) {
        data_.generateLoanOffer(0, data_.loanOffer);
        data_.loanOfferMade = true;
    }
    if (!data_.bondOfferMade) {
        data_.generateBond(0, data_.bondOffer);
        data_.bondOfferMade = true;
    }
    if (!data_.creditLineOfferMade) {
        data_.generateNewLineOfCredit(0, data_.creditLineOffer);
        data_.creditLineOfferMade = true;
    }
    // Written on every entry, even when the offer is an old one, because the sheet is new each
    // time and its label doesn't yet hold the text.
    guiGuarded([&] { writeCreditLineOffer(); });
}

// The bank's offer of a line of credit, or the word that there is none this month.
void FinanceScreen::writeCreditLineOffer() {
    const CreditLineOffer& o = data_.creditLineOffer;
    // A limit below 1 stands for no offer; it selects the other text and hides the Apply button.
    const bool offered = o.limit >= 1;
    // monthlyRate is a fraction. A rate of 0.015 prints as 1.5 per month, and the yearly figure is
    // twelve times that, 18.0, without compounding.
    const std::string text =
        offered ? s_.formatWord(1934, data_.getPlayerName(), o.lender, grouped(o.limit),
                                fmt::format("{0:.1f}", static_cast<double>(o.monthlyRate) * 100), grouped(o.fee),
                                fmt::format("{0:.1f}", static_cast<double>(o.monthlyRate) * 12 * 100))
                : s_.formatWord(1936, data_.getPlayerName());
    setLabel("Label_Banking_LOC_NewLineOfCredit_Details", text, 12, true);
    need(*sheet_, "Button_Banking_LOC_NewLineOfCredit_Apply").setVisible(offered);
}

// Takes down what enter built. Steps that still need widgets, closing tutorials and saving the
// layout, come first; then the browsers are detached and the helpers released, and the sheet they
// were built on goes last.
void FinanceScreen::exit() {
    // Leaving the screen ends every finance tutorial offered or running, for good.
    for (int t = 0; t < kTutorialCount; ++t) {
        // The loop turns each number from 0 up to kTutorialCount into a Tutorial, so the
        // enumerators must stay consecutive and start at 0.
        if (!tutorialRunning(static_cast<Tutorial>(t))) continue;
        guiGuarded([&] { closeTutorial(static_cast<Tutorial>(t), true); });
        if (s_.hasTutorialVoice() && s_.tutorialVoicePlaying()) s_.stopTutorialVoice();
    }
    // Has to run before sheet_ is reset below, since the layout is read from the live sheet. A
    // missing sheet skips the save.
    if (s_.settings().autoSaveGUI && sheet_) s_.saveCustomGUILayout(7, sheet_.get(), false);
    // The browser windows were created on this sheet in buildSheet, so they are detached while it
    // still exists.
    for (int b = 0; b < 4; ++b) s_.detachBrowser(b);
    financeHelp_.reset();
    sidePanel_.reset();
    bottomPanel_.reset();
    sheet_.reset();
}

// ---- the sheet ----

void FinanceScreen::buildSheet() {
    // Released before the load, so that two copies of the sheet are never alive together;
    // assigning the new one alone would destroy the old one only after loading.
    sheet_.reset();
    sheet_ = common::loadScreenSheet(s_, "FinanceState", customLayout(), "finance");
    gui::Sheet& sh = *sheet_;
    guiGuarded([&] {
        // Fonts and the name filter of the text boxes, then the words.
        for (const char* box : {"TextBox_newMarque_CompanysName", "TextBox_Restructure_Rename",
                                "TextBox_Stock_Transaction_Sell_HowMany", "TextBox_Stock_Transaction_Buy_HowMany",
                                "TextBox_SidePanel_NotepadHead", "TextArea_SidePanel_NotepadBody",
                                "TextBox_LOC_PaymentMonthly", "TextBox_LOC_PaymentOneTime",
                                "TextBox_LOC_PaymentWidthdraw", "TextBox_Pensions_Panel_InjectFunds"})
            need<gui::TextBox>(sh, box).setDefaultFont(s_.getFontName(1, 12));
        need<gui::TextBox>(sh, "TextBox_SaveGameAs").setDefaultFont(s_.getFontName(1, 14));
        // These three boxes take names and share one character filter; the boxes for amounts get
        // acceptNumbersOnly further down.
        for (const char* box : {"TextBox_newMarque_CompanysName", "TextBox_Restructure_Rename", "TextBox_SaveGameAs"})
            need<gui::TextBox>(sh, box).setTextInputValidator(acceptNameCharacters);
        // The layout question is passed as a function, so it is answered when the text code asks
        // it and not fixed at this point.
        ui::localizeFinancialState(common::screenTextContext(s_, [this] { return customLayout(); }), sh);
        bottomPanel_ = std::make_unique<common::BottomPanel>(s_, data_, sh, 1221);
        bottomPanel_->setUp();
        bindHandlers();
        // The pension widgets follow the game's benefits option.
        const char* const pensionWidgets[] = {
            "Button_Pension", "Button_Banking_PensionButton_Help", "Label_Banking_TotalPensions",
            "Label_Banking_TotalPensions_Val", "Label_Banking_PensionsPayout", "Label_Banking_PensionsPayout_Val",
            "Label_Banking_PensionsFunds", "Label_Banking_PensionsFunds_Val", "Label_Banking_PensionsUnfunded",
            "Label_Banking_PensionsUnfunded_Val"};
        // With benefits on, the pension widgets get their words, number filter and click handlers.
        // With benefits off, the widgets listed above are hidden and nothing is bound to them.
        if (data_.benefits) {
            setLabel("Button_Pension", s_.getWord(11014));
            const std::pair<const char*, int> captions[] = {{"Label_Banking_TotalPensions", 11015},
                                                            {"Label_Banking_PensionsPayout", 11016},
                                                            {"Label_Banking_PensionsFunds", 11017},
                                                            {"Label_Banking_PensionsUnfunded", 11018}};
            for (const auto& [label, word] : captions) setLabel(label, s_.getWord(word));
            setLabel("Label_Pensions_Panel_InjectFundsError", "");
            auto& inject = need<gui::TextBox>(sh, "TextBox_Pensions_Panel_InjectFunds");
            inject.setTextInputValidator(acceptNumbersOnly);
            // Starts the amount at 0, so the field holds a number before the player types one.
            inject.setText("0");
            setLabel("Button_Pensions_Panel_InjectFunds", s_.getWord(11032));
            // Both buttons share one handler, which receives the clicked widget's name to tell
            // opening the pensions from injecting funds.
            for (const char* b : {"Button_Pension", "Button_Pensions_Panel_InjectFunds"})
                need(sh, b).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, [this](const gui::EventArgs& a) {
                    guiGuarded([&] { onPensionsEvent(a.widget->getName()); });
                });
            // Adds to the width the sheet already has, so it must run once per loaded sheet; a
            // second run would widen the image by 600 instead of 300.
            auto& image = need(sh, "Image_HB_1");
            image.setWidth(image.getWidth() + 300);
        } else {
            for (const char* w : pensionWidgets) need(sh, w).hide();
        }
        // The side panel and its notepad; the tutorial overlay covers the whole sheet.
        sidePanel_ = std::make_unique<common::SidePanel>(s_, data_, sh);
        sidePanel_->setUp();
        // The notepad opens where the sheet puts it, raised over any open window; its scroll button
        // counts the stored notes only.
        common::bindNotepad(s_, data_, sh, common::showInFront, false);
        // Uses the sheet's size at this moment; the overlay isn't resized here if the sheet
        // changes later.
        need(sh, "transparentTutorial").setRect(gui::Rect(0, 0, sh.getWidth(), sh.getHeight()));
        for (const char* box : {"TextBox_LOC_PaymentMonthly", "TextBox_LOC_PaymentOneTime", "TextBox_LOC_PaymentWidthdraw",
                                "TextBox_Stock_Transaction_Buy_HowMany", "TextBox_Stock_Transaction_Sell_HowMany"})
            need<gui::TextBox>(sh, box).setTextInputValidator(acceptNumbersOnly);
        for (const char* list : {"List_Existing_Bonds", "List_Stock", "List_Marques", "List_MarquesAI", "List_Holdings"})
            need<gui::List>(sh, list).setUnselectable(true);
        need<gui::TextBox>(sh, "TextBox_newMarque_CompanysName").setText("");
        need(sh, "Button_MenuTutorials_Chat").show();
        // Shows the stored setting, so the box agrees with what the voice controls will do.
        need<gui::CheckBox>(sh, "CheckBox_TutorialStuff_TutorialNormal_AutoPlayAudio").setChecked(s_.tutorialAutoPlay());
        s_.createBrowserWindows(&sh);
        common::setUpReportBrowserButtons(s_, sh);
        // Passes the window's own name, where a click on Button_UpperPanel_Reports passes the
        // button's. onReportsEvent can thus tell a change of visibility from a click.
        need(sh, "Window_WebBrowser_ReportsB")
            .addWidgetEventHandler(gui::WIDGET_EVENT_VISIBLE_CHANGED, [this](const gui::EventArgs&) {
                guiGuarded([&] { onReportsEvent("Window_WebBrowser_ReportsB"); });
            });
        financeHelp_ = std::make_unique<ui::FinanceHelp>(common::screenHelpServices(s_));
        financeHelp_->setupHelpButtons(sh);
        if (!customLayout()) need<gui::Window>(sh, "Window_Stocks").center();
    });
    // Runs after all the words above are in place, because fitting works on the text a widget
    // holds. Text written later has to be fitted by its writer, for example through setLabel's fit
    // argument.
    s_.fitSheetTexts(&sh);
}

// Connects the sheet's widgets to the screen's methods. It adds handlers without removing earlier
// ones, so it is called once for each newly built sheet; a second call on the same sheet would
// make every event run twice.
void FinanceScreen::bindHandlers() {
    gui::Sheet& sh = *sheet_;
    // Binds one widget event to a method that takes the widget's name. The inner function copies
    // the handler pointer, because this helper and its arguments are gone when the event fires. An
    // event without a widget passes an empty name.
    auto on = [&](const char* name, int event, void (FinanceScreen::*handler)(const std::string&)) {
        need(sh, name).addWidgetEventHandler(event, [this, handler](const gui::EventArgs& a) {
            guiGuarded([&] { (this->*handler)(a.widget ? a.widget->getName() : std::string()); });
        });
    };
    auto click = [&](std::initializer_list<const char*> names, void (FinanceScreen::*handler)(const std::string&)) {
        for (const char* n : names) on(n, gui::WIDGET_EVENT_MOUSE_CLICK, handler);
    };
    // Registers for the general changed event, so one helper serves radio buttons, check boxes,
    // scroll bars, lists and combo boxes alike.
    auto changed = [&](std::initializer_list<const char*> names, void (FinanceScreen::*handler)(const std::string&)) {
        for (const char* n : names)
            need(sh, n).addKindEventHandler(gui::KIND_EVENT_CHANGED, [this, handler](const gui::EventArgs& a) {
                guiGuarded([&] { (this->*handler)(a.widget ? a.widget->getName() : std::string()); });
            });
    };
    // As above, for methods that take no name because they read all the controls they need,
    // whichever one moved.
    auto changedPlain = [&](std::initializer_list<const char*> names, void (FinanceScreen::*handler)()) {
        for (const char* n : names)
            need(sh, n).addKindEventHandler(gui::KIND_EVENT_CHANGED,
                                            [this, handler](const gui::EventArgs&) { guiGuarded([&] { (this->*handler)(); }); });
    };
    auto typed = [&](std::initializer_list<const char*> names, void (FinanceScreen::*handler)(const std::string&)) {
        for (const char* n : names) on(n, gui::WIDGET_EVENT_TEXT_TYPED, handler);
    };

    click({"Button_StockList_Header_Graph", "Button_Existing_Bonds_Graph"}, &FinanceScreen::onChartButtonClicked);
    click({"Button_Gun_Yes", "Button_Gun_No"}, &FinanceScreen::onQuitDialogEvent);
    // The dialog's own visibility goes to the same handler as its buttons. Whatever way the window
    // is closed, the handler hears of it and takes back a half-given confirmation.
    on("Win_Gun", gui::WIDGET_EVENT_VISIBLE_CHANGED, &FinanceScreen::onQuitDialogEvent);
    click({"Button_GameMenu_Return", "Button_GameMenu_Save", "Button_GameMenu_Return_Menu", "Button_GameMenu_Exit",
           "Button_GameMenu_SaveGUI", "Button_GameMenu_SaveAs", "Button_SaveGameAs_Save", "Button_UpperPanel_OpenMenu",
           "Button_UpperPanel_Bank", "Button_UpperPanel_Stocks"},
          &FinanceScreen::onGameMenuClicked);
    // Not wrapped in guiGuarded like its neighbours: onOpenOfficeClicked touches no widget and
    // only records a switch.
    need(sh, "Button_UpperPanel_OpenOffice")
        .addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, [this](const gui::EventArgs&) { onOpenOfficeClicked(); });
    need(sh, "Combo_UpperPannel_StateSelector").addKindEventHandler(gui::KIND_EVENT_CHANGED, [this](const gui::EventArgs&) {
        guiGuarded([&] { onStateSelectorChanged(); });
    });
    for (const char* b : {"Button_ReturnToStockMain", "Button_ReturnToStockMain2"})
        need(sh, b).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK,
                                          [this](const gui::EventArgs&) { guiGuarded([&] { returnToStockMain(); }); });
    // Banking.
    click({"Button_LineOfCredit", "Button_Banking_LOC_NewLineOfCredit_Apply", "Button_Banking_LOC_PaymentWidthdraw",
           "Button_Banking_LOC_PaymentOneTime", "Button_Banking_LOC_PaymentAll"},
          &FinanceScreen::onLineOfCreditEvent);
    // The payment choices reach the same method as the line of credit's buttons and text box, so
    // it must branch on the name it is given.
    changed({"RadioButton_Banking_LOC_PaymentNone", "RadioButton_Banking_LOC_PaymentMinimum",
             "RadioButton_Banking_LOC_PaymentMonthly"},
            &FinanceScreen::onLineOfCreditEvent);
    typed({"TextBox_LOC_PaymentMonthly"}, &FinanceScreen::onLineOfCreditEvent);
    click({"Button_Loans"}, &FinanceScreen::onLoansClicked);
    changedPlain({"HScrollBar_Banking_Loan_Takeout", "HScrollBar_Banking_Loans_TermLength"},
                 &FinanceScreen::onLoanSlidersChanged);
    click({"Button_Banking_TO_Sign", "Button_Loans_Payback"}, &FinanceScreen::onLoanSignOrPaybackClicked);
    click({"Button_Bonds", "Button_Banking_GenerateBond", "Button_Bonds_Payback"}, &FinanceScreen::onBondsEvent);
    changed({"List_Existing_Bonds"}, &FinanceScreen::onBondsEvent);
    changedPlain({"HScrollBar_Banking_Bonds_FundsRaised", "HScrollBar_Banking_Bond_MaturityDate"},
                 &FinanceScreen::onBondSlidersChanged);
    // Stock window.
    changed({"List_Stock", "List_Marques", "List_MarquesAI"}, &FinanceScreen::onStockListSelection);
    changedPlain({"Combo_StockSelector"}, &FinanceScreen::onStockSelectorChanged);
    changedPlain({"CheckBox_Stock_Outstanding_Notify"}, &FinanceScreen::onStockNotifyChanged);
    click({"Button_Stock_IPO", "Button_IPO_Warning_Confirm"}, &FinanceScreen::onIPOClicked);
    click({"Button_IssueMoreShares", "Button_IssueMoreShares_Split", "Button_IssueMoreShares_ReverseSplit"},
          &FinanceScreen::onIssueMoreSharesClicked);
    click({"Button_Stock_Buy", "Button_Stock_AI_Buy", "Button_Stock_Sell", "Button_Stock_AI_Sell", "Button_Stock_Merge",
           "Button_BuyShares_Purchase", "Button_SellShares_Sellem", "Button_Merger_Purchase", "Button_Stock_Marques"},
          &FinanceScreen::onShareTradingEvent);
    // An amount can be set by scroll bar here or typed in the boxes below; both ways end in
    // onShareTradingEvent, which learns from the name which control was used.
    changed({"HScrollBar_StockSellAmount", "HScrollBar_StockBuyAmount", "CheckBox_Marque_ShowDiscontinued"},
            &FinanceScreen::onShareTradingEvent);
    typed({"TextBox_Stock_Transaction_Buy_HowMany", "TextBox_Stock_Transaction_Sell_HowMany"},
          &FinanceScreen::onShareTradingEvent);
    click({"Button_OwnedStocks"}, &FinanceScreen::onOwnedStocksEvent);
    changed({"List_Holdings"}, &FinanceScreen::onOwnedStocksEvent);
    click({"Button_AdjustDividends", "Button_StockDividend_Warning", "Button_AdjustDividends_Submit"},
          &FinanceScreen::onDividendsEvent);
    changed({"CheckBox_StockDividend_LockDividend", "HScrollBar_StockDividend_Amount"}, &FinanceScreen::onDividendsEvent);
    click({"Button_Stock_AI_Holdings", "Button_Stock_AI_Holders", "Button_Stock_Holders"},
          &FinanceScreen::onHoldersClicked);
    click({"Button_Acquisition_Purchase", "Button_Stock_AI_Acquistion"}, &FinanceScreen::onAcquisitionEvent);
    // Marques and restructuring.
    click({"Button_Marque_New", "Button_newMarqueCreator_Back", "Button_newMarqueCreator_Starts"},
          &FinanceScreen::onNewMarqueEvent);
    changed({"Combo_LogoSelecter"}, &FinanceScreen::onNewMarqueEvent);
    click({"Button_Marque_Discontinue", "Button_MarqueDiscontinue_Starts", "Button_MarqueDiscontinue_Back"},
          &FinanceScreen::onDiscontinueMarqueEvent);
    changed({"CheckBox_MarqueDiscontinue_Factories", "CheckBox_MarqueDiscontinue_Branches"},
            &FinanceScreen::onDiscontinueMarqueEvent);
    click({"Button_Marque_Restore"}, &FinanceScreen::onRestoreMarqueClicked);
    click({"Button_Marque_Spinoff", "Button_MarqueSpinoff_Starts", "Button_MarqueSpinoff_Back"},
          &FinanceScreen::onMarqueSpinoffEvent);
    changed({"CheckBox_MarqueSpinoff_Branches", "CheckBox_MarqueSpinoff_Factories"}, &FinanceScreen::onMarqueSpinoffEvent);
    click({"Button_Marque_CreateSubsidiary", "Button_CreateSub_Starts", "Button_CreateSub_Back"},
          &FinanceScreen::onCreateSubsidiaryEvent);
    changed({"CheckBox_CreateSub_Factories", "CheckBox_CreateSub_Branches"}, &FinanceScreen::onCreateSubsidiaryEvent);
    changed({"HScrollBar_MarqueSpinoff_Funds", "HScrollBar_WhollyOwnedSpinoff_Funds"}, &FinanceScreen::onSpinoffFundsChanged);
    click({"Button_Marque_SellTo", "Button_MarqueSellToAI_Starts", "Button_MarqueSellToAI_Back"},
          &FinanceScreen::onSellMarqueToAIEvent);
    changed({"CheckBox_MarqueSellToAI_Factories", "CheckBox_MarqueSellToAI_Branches"}, &FinanceScreen::onSellMarqueToAIEvent);
    click({"Button_Stock_AI_Marque"}, &FinanceScreen::onAIMarquesClicked);
    click({"Button_MarqueAI_Buy"}, &FinanceScreen::onBuyAIMarqueClicked);
    click({"Button_Restructure", "Button_Restructure_Apply"}, &FinanceScreen::onRestructureEvent);
    changed({"Combo_Restructure_NewLogo", "Combo_Restructure_HQ", "CheckBox_Restructure_Rename",
             "CheckBox_Restructure_NewLogo", "CheckBox_Restructure_HQ"},
            &FinanceScreen::onRestructureEvent);
    common::bindTutorialsMenu(s_, sh, [this] { return customLayout(); });
    click({"Button_UpperPanel_Reports"}, &FinanceScreen::onReportsEvent);
    // The tutorials: offers, the next button, the voice, and the frames that follow the windows.
    click({"Button_MainTutorial_Start_Yes", "Button_MainTutorial_Start_No", "Button_MainTutorial_Start_LeaveMeAlone"},
          &FinanceScreen::onTutorialOfferAnswered);
    need(sh, "Button_TutorialStuff_TutorialNormalGo")
        .addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK,
                               [this](const gui::EventArgs&) { guiGuarded([&] { onTutorialNextClicked(); }); });
    common::bindTutorialVoiceControls(s_, sh);
    // Highlights sit on top of widgets in these windows, so they are recomputed when a window
    // moves; otherwise they would stay at the old position.
    for (const char* w : {"Window_Banking", "Window_Stocks", "Window_NewMarque", "Window_Marque_Discontinue",
                          "Window_Marque_SellToAI", "Window_Marque_Spinoff", "Window_Marque_CreateSub"})
        need(sh, w).addWidgetEventHandler(gui::WIDGET_EVENT_POSITION_CHANGED, [this](const gui::EventArgs&) {
            guiGuarded([&] { refreshTutorialHighlights(); });
        });
    for (const char* w : {"Window_Banking", "Window_Stocks"})
        need(sh, w).addWidgetEventHandler(gui::WIDGET_EVENT_VISIBLE_CHANGED, [this](const gui::EventArgs&) {
            guiGuarded([&] { endTutorialOnWindowClose(); });
        });
}

// Doesn't look at the layout mode itself. enter checks customLayout first, and any other caller
// has to do the same or it will move windows the player has placed.
void FinanceScreen::centreWindows() { common::centreWindowsOnEntry(*sheet_, kCentredWindows); }

// Clears the stock window for the next panel. The tutorial checks come before the hiding loop
// because they ask whether a panel is still visible; after the loop the answer would always be no
// and the tutorials would run on.
void FinanceScreen::hideStockPanels() {
    gui::Sheet& sh = *sheet_;
    // A running dividends or player-marque tutorial ends as soon as another panel replaces its own.
    if (dividendsTutorialRunning_ && need(sh, "Panel_StockDetails_AdjustDividends").getVisible()) {
        need(sh, "Window_MainTutorial_Start").hide();
        closeTutorial(kDividends, true);
    }
    // keepMarqueTutorial_ is the exception: while it is set, the panels can be hidden and shown
    // again without ending the player-marque tutorial.
    if (!keepMarqueTutorial_ && playerMarqueTutorialRunning_ && need(sh, "Panel_MarqueDetails").getVisible()) {
        need(sh, "Window_MainTutorial_Start").hide();
        // Left at the new marque's window, the tutorial is offered again later.
        closeTutorial(kPlayerMarque, tutorialStep_ != 12003);
    }
    for (const char* w : kStockPanels) need(sh, w).hide();
}

// ---- helpers ----

void FinanceScreen::requestSwitch(const std::string& screen) {
    // A second request before the countdown ends replaces the first name and starts the count
    // again.
    pendingStateName_ = screen;
    // update counts this down and changes state when it finds 2. The first update after the
    // request goes from 3 to 2 and runs a normal frame; the second finds 2 and switches. Messages
    // and sounds set along with the request thus get a frame.
    pendingSwitchFrames_ = 3;
}

// Shows a window, puts it in the middle and raises it. With a custom layout the window stays where
// it is, unless alwaysCentre is set, as it is for messages, warnings and the menu.
void FinanceScreen::place(const std::string& window, bool alwaysCentre) {
    auto& w = need<gui::Window>(*sheet_, window);
    w.show();
    if (alwaysCentre || !customLayout()) w.center();
    w.bringToFront();
}

// The text is set before it is fitted, since the fit takes only the widget and works on what it
// then holds.
void FinanceScreen::setLabel(const std::string& name, const std::string& text, int size, bool fit) {
    gui::Widget& w = need(*sheet_, name);
    common::setText(s_, w, text, size);
    if (fit) s_.fitTextToWidget(&w);
}

// Good and bad news share this one window, so a new message replaces the one on show.
// runPendingSaves relies on that: its result takes the place of the message put up when the save
// was asked for.
void FinanceScreen::showMessage(const std::string& text, bool errorSound) {
    auto& w = need<gui::Window>(*sheet_, "Win_Design_Error");
    common::setTitle(s_, w, s_.getWord(1221));
    setLabel("Label_Win_Design_Error", text, 12, true);
    place("Win_Design_Error", true);
    if (errorSound) s_.playSound("Error");
}

// Uses a window of its own, so a warning doesn't replace a message from showMessage, and it plays
// the error sound each time.
void FinanceScreen::warn(const std::string& text) {
    place("Window_Warning", true);
    setLabel("Label_WarningInfo", text, 12, true);
    s_.playSound("Error");
}

void FinanceScreen::logAction(int important, const std::string& recent, const std::string& history,
                              const std::string& picture) {
    // Actions are recorded in the game's data, so with no game open the call does nothing.
    if (data_.isOpen()) data_.insertPlayerAction(important, recent, history, picture);
}

std::string FinanceScreen::money(std::int64_t amount) { return s_.formatWord(114, grouped(amount)); }

// Expects a value already in percent: 12.34 gives 12.3. A fraction such as 0.1234 has to be
// multiplied by 100 by the caller.
std::string FinanceScreen::percentText(double value) { return s_.formatWord(14740, fmt::format("{0:.1f}", value)); }

std::string FinanceScreen::saveName() { return common::openedSaveName(data_); }

// ---- frames ----

void FinanceScreen::update() {
    if (!sheet_) return;
    if (pendingSwitchFrames_ > 0) {
        const int before = pendingSwitchFrames_--;
        // Changing state can take this screen down, so the frame ends at once and touches no
        // widget or member afterwards.
        if (before == 2) {
            s_.changeState(pendingStateName_);
            return;
        }
    }
    // The music waits while a tutorial voice speaks, and the next track follows a finished one.
    if (s_.hasTutorialVoice() && s_.tutorialVoicePlaying()) {
        if (!s_.musicPaused()) s_.pauseMusic();
    } else if (s_.musicPaused()) {
        // Resumes paused music whenever no tutorial voice is speaking, whatever had paused it.
        s_.playMusic();
    }
    if (s_.musicPlaying()) {
        // nextTrackStarted_ allows one request per silence. It is set when a track is asked for
        // and cleared once music is heard playing; without it, each frame until the track begins
        // would ask for another.
        nextTrackStarted_ = false;
    } else if (!nextTrackStarted_) {
        s_.playNextMusicTrack(data_.getCurrentYear(true));
        nextTrackStarted_ = true;
    }
    if (s_.settings().tutorials) {
        s_.pulseTutorialHighlights(sheet_.get());
        // While the banking or IPO tutorial runs, its window is raised in every frame, so windows
        // opened in the meantime can't stay on top of it.
        if (bankingTutorialRunning_ || ipoTutorialRunning_)
            guiGuarded([&] {
                auto& start = need<gui::Window>(*sheet_, "Window_MainTutorial_Start");
                if (start.getVisible()) start.bringToFront();
            });
    }
    if (sidePanel_) sidePanel_->refreshRule();
    // A saved return to the menu ends the frame.
    if (runPendingSaves()) return;
    if (quitRequested_) {
        s_.popState();
        return;
    }
    // Comes last, so it is skipped in frames that switch screens, return to the menu or quit.
    if (sidePanel_) sidePanel_->closeRule(pointer_);
}

// A requested save runs in the frame after the one that armed it, so its message shows first.
bool FinanceScreen::runPendingSaves() {
    bool toMenu = false;
    // A click sets a pending flag and shows its message. The next update finds saveArmed_ false
    // and only sets it at the bottom; the update after that enters here and does the work.
    if (saveArmed_) {
        guiGuarded([&] {
            std::string failure;
            // Returning to the menu goes before the other requests and clears them all, so a plain
            // save asked for at the same time isn't run as well.
            if (returnToMenuPending_) {
                // The flags are cleared before the work starts. If the save fails, the early
                // return below leaves nothing armed and the next frame doesn't try again by
                // itself.
                returnToMenuPending_ = savePending_ = saveAsPending_ = saveArmed_ = false;
                // Set before the outcome is known, so update ends this frame early after a failed
                // save too; the next frame then runs as usual.
                toMenu = true;
                // saveGame runs inside the frame and holds it up, so window messages are pumped
                // right before and right after it.
                s_.pumpWindowMessage();
                // The save on exit is written only when the settings ask for it; the game closes either way.
                const bool saved = !data_.saveOnExit || data_.saveGame(false, &failure);
                s_.pumpWindowMessage();
                if (!saved) {
                    // The game stays open: the player can save under another name first.
                    showMessage(failure, true);
                    return;
                }
                // Closed only after the save has succeeded or wasn't wanted. The screen still gets
                // a frame before the switch takes effect, now with the database closed.
                data_.closeDBConnection(false);
                s_.playSound("Success");
                requestSwitch("MenuState");
                return;
            }
            if (savePending_) {
                returnToMenuPending_ = savePending_ = saveAsPending_ = saveArmed_ = false;
                s_.pumpWindowMessage();
                const bool saved = data_.saveGame(false, &failure);
                s_.pumpWindowMessage();
                if (!saved) {
                    showMessage(failure, true);
                    return;
                }
                // Only reached when the save was written, so the success message, the log entry
                // and the sound always go together.
                showMessage(s_.formatWord(3686, saveName()));
                logAction(0, s_.formatWord(17001, saveName()), "");
                s_.playSound("Success");
                s_.pumpWindowMessage();
            }
            if (saveAsPending_) {
                returnToMenuPending_ = savePending_ = saveAsPending_ = saveArmed_ = false;
                // Read when the save runs and not when the button is pressed, so the text in the
                // box at this frame is what counts.
                const std::string typed = need<gui::TextBox>(*sheet_, "TextBox_SaveGameAs").getText();
                // An empty box saves as "blank"; another save's name is written over only on a second
                // press for the name the player was warned about.
                auto& exists = need(*sheet_, "Label_SaveGameAs_NameExists");
                const common::SaveAsResult saved = common::saveUnderTypedName(data_, typed, takenSaveName_, &failure);
                if (saved != common::SaveAsResult::Saved) {
                    showMessage(failure, true);
                    // Only a refusal for another save's name offers to write over it; a save that could
                    // not be written says why and no more.
                    if (saved == common::SaveAsResult::Taken) {
                        // The Save As window is placed after showMessage has raised the message,
                        // so it ends up in front and the player can change the name or press
                        // again.
                        exists.show();
                        place("Window_SaveGameAs", true);
                    }
                    return;
                }
                // A successful save closes the Save As window and the menu as well, and hides the
                // notice so it doesn't greet the player next time.
                exists.hide();
                need(*sheet_, "Window_SaveGameAs").hide();
                need(*sheet_, "Game_MenuPanel").hide();
                showMessage(s_.formatWord(3686, saveName()));
                logAction(0, s_.formatWord(17001, typed), "");
                s_.playSound("Success");
            }
        });
    }
    if (toMenu) return true;
    // Stands after the block that does the saving, so a request can't be armed and carried out in
    // the same frame.
    if ((returnToMenuPending_ || savePending_ || saveAsPending_) && !saveArmed_) saveArmed_ = true;
    return false;
}

// ---- keys ----

bool FinanceScreen::keyPressed(int key, bool ctrl, bool alt, bool lHeld) {
    // The result says whether the key should be passed on: true lets others handle it, false means
    // it was used up here. Without a sheet every key passes.
    if (!sheet_) return true;
    bool passOn = true;
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        // Shortcuts with Alt and Ctrl are off while a tutorial step is active or when the settings
        // disable them. Return and Escape don't depend on this.
        const bool hotkeys = !s_.settings().disableHotkeys && s_.tutorialStep() == -1;
        // Return presses the default button but is still passed on, because passOn stays true.
        if (key == kReturn) pressFocusedWindowDefaultButton();
        if (key == kEscape) {
            passOn = false;
            // Escape closes a window first; only when there was none to close does it open the
            // game menu.
            if (!common::closeTitledWindowOnEscape(sh)) showGameMenu();
            return;
        }
        // Relies on the digit key codes being consecutive, with 1 first and 0 last.
        const bool digit = key >= kDigit1 && key <= kDigit0;
        if (alt && hotkeys && digit) {
            passOn = false;
            // Turns the key into its digit: the 1 key gives (0 + 1) % 10 = 1, the 9 key gives 9,
            // and the 0 key, nine codes after 1, gives 10 % 10 = 0.
            const int d = (key - kDigit1 + 1) % 10;
            if (d == 0) return;
            // Opens and fills the window before the table is read, since the visibility tests
            // below depend on what it shows for the current company. The button only ever opens,
            // so it doesn't matter if the window is open already.
            common::pressButton(sh, "Button_UpperPanel_Stocks");
            for (const StockKey& k : kStockKeys)
                if (k.digit == d && (!k.shownOnly || need(sh, k.shownOnly).getVisible())) common::pressButton(sh, k.button);
            return;
        }
        if (!alt && ctrl && hotkeys) {
            if (digit) {
                // Every digit with Ctrl is used up, though only 1 to 3 act: 1 presses the bank
                // button alone, 2 follows it with Button_Loans and 3 with Button_Bonds.
                passOn = false;
                const int d = (key - kDigit1 + 1) % 10;
                if (d >= 1 && d <= 3) common::pressButton(sh, "Button_UpperPanel_Bank");
                if (d == 2) common::pressButton(sh, "Button_Loans");
                if (d == 3) common::pressButton(sh, "Button_Bonds");
                return;
            }
            if (lHeld) {
                // The company list view: every company's logo.
                place("Window_Stocks_DEBUG", true);
                auto& list = need<gui::List>(sh, "List_Stock_DEBUG");
                // Emptied before refilling, because the keys can be pressed again while the window
                // is open and the logos would otherwise pile up.
                list.clearSelection();
                list.clearItems();
                if (data_.isOpen())
                    for (const std::string& logo : data_.getDebugAI()) {
                        logMessage(logo);
                        list.createImageItem(logo, gui::Size(256, 128));
                    }
            }
        }
    });
    return passOn;
}

void FinanceScreen::keyReleased(int key, bool fromPress, bool typingInTextBox) {
    if (!sheet_ || fromPress) return;
    // Which key does what is decided in common::releaseHotKey; this method only supplies the
    // actions particular to this screen. Presses reported with fromPress set are ignored.
    common::ScreenHotKeys keys(kF4, 13973, 7, customLayout());
    keys.switchTo = [this](const std::string& screen) { requestSwitch(screen); };
    keys.notice = [this](const std::string& text) { showMessage(text); };
    // Only raises the flag. The save itself is done by runPendingSaves a frame or two later, as
    // with the menu's button.
    keys.quickSave = [this] { savePending_ = true; };
    keys.gameMenu = [this] { showGameMenu(); };
    // Returns the name of the state to switch to: in 1905 it is EndTurnState, in 1906 OfficeState.
    keys.monthEnd = [this] {
        const int year = data_.getCurrentYear(true);
        const bool playable = year < 2020 || data_.fewMoreTurns;
        // From 1906 on, End on this screen leads back to the office.
        return playable && year < 1906 ? "EndTurnState" : "OfficeState";
    };
    guiGuarded([&] { common::releaseHotKey(s_, data_, *sheet_, key, typingInTextBox, keys); });
}

void FinanceScreen::pressFocusedWindowDefaultButton() {
    if (!sheet_) return;
    // Built once, on the first call, and kept for the life of the program. It pairs window names
    // with button names, which are looked up on the current sheet at each call.
    static const std::vector<common::DefaultButton> buttons = [] {
        std::vector<common::DefaultButton> all = common::tutorialGoButtons();
        all.push_back({"Window_SaveGameAs", "Button_SaveGameAs_Save"});
        all.push_back({"Window_NewMarque", "Button_newMarqueCreator_Starts"});
        return all;
    }();
    common::pressDefaultButton(*sheet_, buttons);
}

// ---- game menu, upper panel and switches ----

void FinanceScreen::showGameMenu() {
    place("Game_MenuPanel", true);
    // The caption depends on whether a custom layout is in use, so it is written at each opening.
    setLabel("Button_GameMenu_SaveGUI", s_.getWord(customLayout() ? 13951 : 13950), 12, true);
}

// One handler for the game menu, the upper panel and the Save As button. The names must match
// those bound in bindHandlers; a name without a branch does nothing.
void FinanceScreen::onGameMenuClicked(const std::string& b) {
    gui::Sheet& sh = *sheet_;
    if (b == "Button_UpperPanel_OpenMenu") {
        if (need(sh, "Game_MenuPanel").getVisible()) need(sh, "Game_MenuPanel").hide();
        else showGameMenu();
    } else if (b == "Button_UpperPanel_Bank") {
        if (need(sh, "Window_Banking").getVisible()) need(sh, "Window_Banking").hide();
        else openBankingWindow();
    } else if (b == "Button_UpperPanel_Stocks") {
        // Unlike the bank's button this one doesn't toggle, which the Alt + digit keys count on
        // when they press it before another button.
        openStockWindow();
    } else if (b == "Button_GameMenu_Return") {
        need(sh, "Game_MenuPanel").hide();
    } else if (b == "Button_GameMenu_Save" || b == "Button_SaveGameAs_Save" || b == "Button_GameMenu_Return_Menu") {
        (b == "Button_GameMenu_Save" ? savePending_ : b == "Button_SaveGameAs_Save" ? saveAsPending_ : returnToMenuPending_) =
            true;
        showMessage(s_.formatWord(45, saveName()));
    } else if (b == "Button_GameMenu_SaveAs") {
        need<gui::TextUser>(sh, "Label_SaveGameAs_Current")
            .setText(s_.formatWord(3687, saveName()), s_.getFontName(1, 12, true), gui::ColourValue::White);
        s_.fitTextToWidget(&need(sh, "Label_SaveGameAs_Current"));
        need(sh, "Label_SaveGameAs_NameExists").hide();
        // Forgets the name the player was warned about earlier, so that a confirmation doesn't
        // carry over from one opening of the window to the next.
        takenSaveName_.clear();
        place("Window_SaveGameAs", true);
        need<gui::TextBox>(sh, "TextBox_SaveGameAs").setText("");
    } else if (b == "Button_GameMenu_Exit") {
        // The next update that gets that far pops this state; the request for shutdown goes out at
        // once.
        quitRequested_ = true;
        s_.requestShutdown();
    } else if (b == "Button_GameMenu_SaveGUI") {
        // Passes the same customLayout() answer that chose the button's caption in showGameMenu.
        s_.saveCustomGUILayout(7, sheet_.get(), customLayout());
        need(sh, "Game_MenuPanel").hide();
        logAction(0, s_.getWord(17000), "");
        s_.playSound("Success");
    }
}

// The figures are refreshed before the window shows, and pressing Button_LineOfCredit makes it
// open on that page. The tutorial offer is raised last, or the banking window just brought to the
// front would cover it.
void FinanceScreen::openBankingWindow() {
    refreshBankingSummary();
    place("Window_Banking");
    common::pressButton(*sheet_, "Button_LineOfCredit");
    offerTutorial(kBanking);
    need<gui::Window>(*sheet_, "Window_MainTutorial_Start").bringToFront();
}

void FinanceScreen::openStockWindow() {
    auto& w = need<gui::Window>(*sheet_, "Window_Stocks");
    w.show();
    w.bringToFront();
    // The window keeps its place only when it is being refreshed under a custom layout. A fresh
    // opening centres it even with a custom layout, which is why place isn't used here.
    if (!(refreshingStocksWindow_ && customLayout())) w.center();
    fillStockList();
}

void FinanceScreen::onStateSelectorChanged() {
    // The combo box gives only its shown text, so the choice is compared with the words in the
    // current language. A text matching none of the three leaves the screen as it is.
    const std::string choice = need<gui::TextUser>(*sheet_, "Combo_UpperPannel_StateSelector").getText();
    const std::pair<int, const char*> screens[] = {{72, "RnDState"}, {73, "WorldMapState"}, {363, "OfficeState"}};
    for (const auto& [word, screen] : screens)
        if (choice == s_.getWord(word)) return requestSwitch(screen);
}

void FinanceScreen::onOpenOfficeClicked() { requestSwitch("OfficeState"); }

void FinanceScreen::updateBottomPanel() {
    if (bottomPanel_) bottomPanel_->update();
}

void FinanceScreen::openSidePanel() {
    if (sidePanel_) guiGuarded([&] { sidePanel_->open(); });
}

// ---- the safe room ----

bool FinanceScreen::highlightable(const std::string& node) {
    // Nodes outside the list are scenery: they can be picked, but are never lit.
    for (const char* object : kSafeRoomObjects)
        if (node == object) return true;
    return false;
}

std::string FinanceScreen::litAfterPointerMove(const std::string& lit, const std::string& picked) {
    // An empty pick keeps the present light. With Teddy lit, a pick of Finance_Gun moves the light
    // there, and a pick of any node outside the list puts it out.
    if (picked.empty()) return lit;
    return highlightable(picked) ? picked : std::string();
}

bool FinanceScreen::isSceneUnobstructed() const {
    // Clicks on the room count only with a sheet present, clicks enabled and no window in the way.
    if (!sheet_ || !sceneClicksEnabled_) return false;
    // Any visible window blocks the room except two: the tutorial overlay, which covers the whole
    // sheet, and the side panel, which is judged by its position below.
    for (gui::Window* w : sheet_->getWindows())
        if (w->getVisible() && w->getName() != "SidePanel" && w->getName() != "transparentTutorial") return false;
    const gui::Widget* side = sheet_->findWidget("SidePanel", false);
    // The side panel blocks the room when it has slid more than 300 units in from the right edge
    // and isn't pinned. With a viewport 1920 wide the limit is 1620: a panel at 1600 blocks, one
    // at 1700 doesn't. A sheet without the panel never blocks here.
    return !(side && s_.viewportWidth() - 300 > side->getPosition().x && !s_.sidePanelPinned());
}

// Opens what the clicked object stands for. Names without a branch do nothing, so any picked node
// may be passed in.
void FinanceScreen::clickObject(const std::string& node) {
    if (!sheet_) return;
    guiGuarded([&] {
        if (node == "Finance_Money") {
            refreshBankingSummary();
            place("Window_Banking");
            common::pressButton(*sheet_, "Button_LineOfCredit");
            s_.playSound("Money");
            offerTutorial(kBanking);
        } else if (node == "Finance_Stocks") {
            place("Window_Stocks");
            // Gives the window the focus as well, so keys that act on the focused window reach it.
            sheet_->focusWindow(&need<gui::Window>(*sheet_, "Window_Stocks"));
            fillStockList();
            s_.playSound("Paper");
        } else if (node == "Finance_Gun") {
            setLabel("Button_Gun_Yes", s_.getWord(67));
            setLabel("Button_Gun_No", s_.getWord(68));
            need(*sheet_, "Win_Gun").show();
            // The question and the quote are written at every opening, because a first press of
            // Yes replaces both and the old words would otherwise still be there.
            setLabel("Label_Gun_Sure", s_.getWord(10896));
            need<gui::TextUser>(*sheet_, "Label_Gun_Quote")
                .setText(s_.getWord(10897), s_.getFontName(1, 12, true), gui::ColourValue::White);
            place("Win_Gun", true);
            s_.fitTextToWidget(&need(*sheet_, "Win_Gun"));
        } else if (node == "Teddy") {
            setLabel("Label_Teddy", s_.getWord(371));
            place("Window_Teddy", true);
            s_.playSound("Bear");
            s_.fitTextToWidget(&need(*sheet_, "Window_Teddy"));
        }
    });
}

void FinanceScreen::roomPressed(bool onWidget, const std::function<std::string()>& pickNow) {
    // A press that landed on a widget belongs to the widget. pickNow is called only after both
    // tests, so the scene isn't searched for presses that don't count.
    if (onWidget || !isSceneUnobstructed()) return;
    const std::string object = pickNow ? pickNow() : std::string();
    if (!object.empty()) clickObject(object);
}

// Deleting the save takes two presses of Yes. The first sets quitDialogOpen_ and changes the
// words; the second does it. No, or any change in the window's visibility, takes the first press
// back.
void FinanceScreen::onQuitDialogEvent(const std::string& widget) {
    if (widget == "Button_Gun_Yes") {
        if (!quitDialogOpen_) {
            quitDialogOpen_ = true;
            s_.playSound("GunCocking");
            setLabel("Label_Gun_Sure", s_.getWord(10891), 12, true);
            setLabel("Label_Gun_Quote", s_.getWord(10890), 12, true);
            return;
        }
        s_.playSound("GunShot");
        // The name is fetched before the database is closed, since saveName reads it from the game
        // data. The deletion is only requested here, and the switch to the menu follows through
        // the usual countdown.
        s_.requestSaveDeletion(saveName());
        data_.closeDBConnection(false);
        requestSwitch("MenuState");
    } else if (widget == "Button_Gun_No") {
        // Set only when No comes after a first Yes; a straight No leaves it alone. The test must
        // come before the reset and before hide, because hiding the window brings its own event
        // here, which clears quitDialogOpen_ too.
        if (quitDialogOpen_) data_.phoneJokePending = true;
        quitDialogOpen_ = false;
        need(*sheet_, "Win_Gun").hide();
    } else if (widget == "Win_Gun") {
        quitDialogOpen_ = false;
    }
}

}  // namespace finance
