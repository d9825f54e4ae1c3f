// The stock window's market list and a company's details, its selector and notice box, going
// public and the share issues of the player's company, the owned stocks and the holders and
// holdings lists.
#include <algorithm>
#include <cmath>

#include "app/GuiTextFitting.h"
#include "data/core/GameData.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/Fonts.h"
#include "gui/Image.h"
#include "gui/List.h"
#include "gui/ListItem.h"
#include "gui/MenuPanel.h"
#include "gui/Root.h"
#include "gui/ScrollBar.h"
#include "gui/TextUser.h"
#include "screens/finance/FinanceRules.h"
#include "screens/finance/FinanceScreen.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"

namespace finance {

using common::need;

namespace {

// A company row is a logo, or for a blank logo or none the company's name.
constexpr const char* kBlankLogo = "BlankLogo.dds";
// Both figures set the limits for text rows: names wrap at 252 pixels, 4 less than the width, and
// may grow to 128 pixels high.
const gui::Size kRowSize(256, 128);

// The key a list row is matched by: its text, or its picture.
std::string rowKey(gui::ListItem& item) {
    // The cast is null for a text row, so that row is matched by its text. Both company lists are
    // built by fillCompanyRows, which gives the same company the same key in either list.
    if (auto* image = dynamic_cast<gui::ListImageItem*>(&item)) return image->getImageName();
    return item.getText();
}

}  // namespace

// ---- lists ----

void FinanceScreen::fillCompanyRows(gui::List& list, const CompanyRows& rows, bool selectFirst) {
    // The selection is cleared while its rows still exist, so it is never left referring to rows
    // that clearItems has removed.
    list.clearSelection();
    list.clearItems();
    s_.pumpWindowMessage();
    // Rows are added in the order of the vector, and that order must stay: showCompanyDetails uses
    // the index of the selected row to look up the company in stockCompanies_.
    for (const auto& [id, logo] : rows) {
        gui::ListItem* row = nullptr;
        if (logo.empty() || logo == kBlankLogo) {
            // A long name wraps within the row's 256 pixels, in a smaller size where its
            // lines would not fit the row's height.
            const std::string name = data_.getCompanyNameByID(id);
            row = list.createTextItem({gui::TextSegment(s_.getFontName(1, 24), gui::ColourValue::White, name)},
                                      kRowSize.height);
            if (row) {
                row->setWrapWidth(kRowSize.width - 4);
                // Each pass measures the size set before it and only then shrinks. A name too big
                // at 24 but fitting at 20 is set to 20 in the first pass and ends the loop in the
                // second. Size 12 is the last resort and is not measured.
                for (int size : {20, 16, 12}) {
                    if (row->getTextWidth() <= kRowSize.width - 4 && row->getTextHeight() <= kRowSize.height) break;
                    row->setText(name, s_.getFontName(1, size), gui::ColourValue::White);
                }
            }
        } else
            row = list.createImageItem(logo, kRowSize);
        if (row) common::forwardListItemWheel(*row);
    }
    // This comes before the check for empty rows, so an empty list also empties the selector
    // instead of leaving the entries of the previous list in it.
    fillSelector(rows);
    s_.pumpWindowMessage();
    if (rows.empty()) return;
    // A caller that passes false makes the first selection itself, as onOwnedStocksEvent does.
    if (selectFirst) list.selectItem(0);
    setScrollButtonSize(list.getVScrollBar(), 3, static_cast<float>(rows.size()));
}

// The selector carries a choice over to the list on screen: one entry per row, by name.
void FinanceScreen::fillSelector(const CompanyRows& rows) {
    // Entry n of the selector has to stand for row n of the list on screen, because
    // onStockSelectorChanged hands the entry's index straight to that list. Refill the selector
    // whenever another list takes the screen.
    auto& selector = need<gui::ComboBox>(*sheet_, "Combo_StockSelector");
    selector.clearItems();
    for (const auto& row : rows) {
        const std::string name = data_.getCompanyNameByID(row.first);
        if (auto* item = selector.createTextItem(name, selectorFont(name), gui::ColourValue::Black))
            common::forwardListItemWheel(*item);
    }
    if (gui::MenuPanel* drop = selector.getDropDownList())
        setScrollButtonSize(drop->getVScrollBar(), 17, static_cast<float>(rows.size()));
}

// Measures the name at size 12 against the width of the selector's text area and falls back to
// size 10 when it is wider. Size 10 is taken without a second measurement.
std::string FinanceScreen::selectorFont(const std::string& name) {
    const float place = need<gui::ComboBox>(*sheet_, "Combo_StockSelector").getTextRect().width;
    gui::Fonts& fonts = gui::Root::getSingleton().getFonts();
    std::string font = s_.getFontName(1, 12);
    if (fonts.getTextWidth(name, font) > place) font = s_.getFontName(1, 10);
    return font;
}

// Writes only the caption of the selector and selects no entry, so the name can follow the details
// shown without a choice being made here.
void FinanceScreen::showInSelector(const std::string& name) {
    need<gui::TextUser>(*sheet_, "Combo_StockSelector").setText(name, selectorFont(name), gui::ColourValue::Black);
}

// Rebuilds the market list from the game data; with no data open the old list stays. The ids are
// asked for with -1 here, for the whole market, while onOwnedStocksEvent passes 0 to get the
// player's holdings.
void FinanceScreen::fillStockList() {
    if (!data_.isOpen()) return;
    setListHeader(s_.getWord(14618));
    stockCompanies_.clear();
    data_.getStockIDs(stockCompanies_, -1);
    // stockCompanies_ must be complete before this call, since it selects the first row and the
    // details are looked up in that vector by row index.
    fillCompanyRows(need<gui::List>(*sheet_, "List_Stock"), stockCompanies_, true);
}

void FinanceScreen::setListHeader(const std::string& text) {
    auto& header = need<gui::TextUser>(*sheet_, "Label_StockList_Header");
    // A long company name takes a smaller font, on two lines if it must.
    for (int size : {14, 12, 10, 8}) {
        // The text has to be set before it is measured, as the layout read below is that of the
        // text now in the header.
        common::setText(s_, header, text, size);
        const gui::Rect place = header.getTextRect();
        // Width and height must both fit. When no size does, the loop runs out and the header
        // keeps size 8.
        if (header.getTextLayout().width <= place.width && header.getTextLayout().height <= place.height) return;
    }
}

// Read this before calling hideStockPanels, which hides the very list it looks at; afterwards the
// answer would be false whatever was on screen.
bool FinanceScreen::holdingsShown() const { return need(*sheet_, "List_Holdings").getVisible(); }

// Shows a panel beside the list the player came from: the holdings with their way back, or the market.
void FinanceScreen::showPanelBeside(const char* panel, bool holdings) {
    if (holdings) {
        need(*sheet_, "List_Holdings").show();
        need(*sheet_, "Button_ReturnToStockMain2").show();
    } else {
        need(*sheet_, "List_Stock").show();
    }
    // A null panel shows the list alone.
    if (panel) need(*sheet_, panel).show();
}

// Gives the index of the first selected row, or -1 when nothing is selected. Callers must test for
// -1 before using it as an index.
int FinanceScreen::selectedRow(const char* list) const {
    auto selection = need<gui::List>(*sheet_, list).getSelection();
    return selection.empty() ? -1 : selection.front()->getIndex();
}

// ---- the market list and a company's details ----

void FinanceScreen::onStockListSelection(const std::string& widget) {
    if (!data_.isOpen()) return;
    if (widget == "List_Stock") showCompanyDetails();
    else if (widget == "List_Marques") showMarqueDetails(false);
    else if (widget == "List_MarquesAI") showMarqueDetails(true);
}

// Reads the selected market row into shownCompanyId_ and shownStockInfo_, writes the details,
// dividend and holders labels from them, and then decides which panels to show. A rival always
// gets the details panel. The player's company, id 0, gets it only when it can't go public now,
// has at least 100 shares and has no timer running; the other cases return early and skip the
// dividend button and the broker's tutorial at the end.
void FinanceScreen::showCompanyDetails() {
    gui::Sheet& sh = *sheet_;
    const int row = selectedRow("List_Stock");
    if (row < 0) return;
    // A row beyond the vector leaves shownCompanyId_ as it was, so the details of the same company
    // are read again.
    if (row < static_cast<int>(stockCompanies_.size())) {
        shownCompanyId_ = stockCompanies_[static_cast<std::size_t>(row)].first;
        for (const char* image : {"Image_Stocks_Logo", "Image_AiHAH_Logo", "Image_Merger_Logo"})
            need<gui::Image>(sh, image).setImage(stockCompanies_[static_cast<std::size_t>(row)].second);
    }
    // A broker's page about a panel goes when another company is chosen; the share issue's
    // tour ends when the player turns to a rival.
    if (brokerTutorialRunning_ && tutorialStep_ > 10004) showTutorialPage(-1);
    if (ipoTutorialRunning_ && shownCompanyId_ != 0) closeTutorial(kIPO, true);
    // Filled before the notify box is set below. onStockNotifyChanged stores the box under
    // shownStockInfo_.companyId, so a change raised by setting the box would already go to the
    // right company. The dividend button and the holders panel read this member later too.
    data_.getstockinfo(shownStockInfo_, shownCompanyId_, false, false);
    const CompanyStockInfo& r = shownStockInfo_;
    need<gui::CheckBox>(sh, "CheckBox_Stock_Outstanding_Notify").setChecked(r.notifyWhenAvailable != 0);
    std::string flag, hq, founded, ranks, assets;
    std::int64_t value = 0;
    data_.getCompanyProfileInfo(flag, hq, value, shownCompanyId_, founded, ranks, assets);
    // A bankrupt company loses its takeover button and the help beside it. Both are set on every
    // selection, so they come back for the next company that is not bankrupt.
    const bool bankrupt = data_.checkIfCompIsBankrupt(shownCompanyId_);
    for (const char* w : {"Button_Stock_AI_Acquistion", "Button_Banking_Stock_AI_Acquistion_Help"})
        need(sh, w).setVisible(!bankrupt);
    setLabel("Label_Stock_CompName", r.companyName, 14);
    need<gui::Image>(sh, "Image_Stock_CityInfo_Flag").setImage(r.hqFlagImage);
    setLabel("Label_Stock_CityInfo_Name", r.hqLocation);
    setLabel("Label_Stock_FoundedYear", s_.formatWord(14616, founded));
    setLabel("Label_Stock_Assets", s_.getWord(14577));
    setLabel("Label_Stock_AssetsVal", assets);
    setLabel("Label_Stock_RevenuesMade", s_.formatWord(14575, grouped(r.quarterRevenues)));
    setLabel("Label_Stock_Dividends", s_.formatWord(14576, fmt::format("{0:.2f}", r.dividendAmount)));
    setLabel("Label_StockDividend_RevenuesMade", s_.formatWord(14575, grouped(r.quarterRevenues)));
    setLabel("Label_StockDividend_ProfitsMade", s_.formatWord(14573, grouped(r.quarterProfits)));
    setLabel("Label_StockDividend_EPS", s_.formatWord(1723, fmt::format("{0:.3f}", r.earningsPerShare)));
    setLabel("Label_StockDividend_CurrentDividend", s_.formatWord(14572, fmt::format("{0:.2f}", r.dividendAmount)));
    // Shares the company holds in itself are left out of the payout: with 1000 shares in total and
    // 200 of its own, the dividend is reckoned on 800.
    setLabel("Label_StockDividend_CurrentDividendPayout",
             s_.formatWord(14571, grouped(dividendPayout(r.totalShares - r.selfOwnedShares, r.dividendAmount))));
    // The dividend panel shows what is stored; placing its bar stores nothing.
    auto& bar = need<gui::ScrollBar>(sh, "HScrollBar_StockDividend_Amount");
    auto& lock = need<gui::CheckBox>(sh, "CheckBox_StockDividend_LockDividend");
    // Bar and lock stay disabled while the stored values are put into them, and both must be
    // enabled again afterwards or the player could not change the dividend.
    bar.setEnabled(false);
    lock.setEnabled(false);
    bar.setPercentage(r.dividendPercentage);
    lock.setChecked(r.dividendLocked != 0);
    bar.setEnabled(true);
    lock.setEnabled(true);
    setLabel("Label_StockDividend_Header", s_.formatWord(14569, r.companyName));
    setLabel("Label_AiHAH_CompName", r.companyName, 14);
    need<gui::Image>(sh, "Image_AiHAH_CityInfo_Flag").setImage(r.hqFlagImage);
    setLabel("Label_AiHAH_CityInfo_Name", r.hqLocation);
    setLabel("Label_AiHAH_FoundedYear", s_.formatWord(14616, founded));
    showInSelector(r.companyName);
    setLabel("Label_Stock_Price", s_.formatWord(1719, fmt::format("{0:.2f}", r.sharePrice)));
    const std::string arrow = priceMoveImage(r.priceChange);
    if (!arrow.empty()) need<gui::Image>(sh, "Image_Stock_MoveArrow").setImage(arrow);
    // priceChange is a ratio to the earlier price, with 1 for no move: 1.025 is shown as 2.500%
    // and 0.98 as -2.000%.
    setLabel("Label_Stock_Price_AmountMove", fmt::format("{0:.3f}", (r.priceChange - 1.0f) * 100.0f) + "%");
    // Guards the division below. The share held is cut to a whole percent, not rounded: 2 of 3
    // shares show as 66.
    if (r.totalShares < 1)
        need<gui::TextUser>(sh, "Label_Stock_SharesOwned").setText("0-Divide Error");
    else
        setLabel("Label_Stock_SharesOwned",
                 s_.formatWord(1720, grouped(r.heldShares),
                               static_cast<std::int64_t>(static_cast<double>(r.heldShares) / r.totalShares * 100),
                               fmt::format("{0:.2f}", r.purchasePrice)));
    setLabel("Label_Stock_Outstanding", s_.formatWord(1721, grouped(r.publicShares)));
    setLabel("Label_Stock_TotalShares", s_.formatWord(1722, grouped(r.totalShares)));
    setLabel("Label_Stock_EPS", s_.formatWord(1723, fmt::format("{0:.3f}", r.earningsPerShare)));
    setLabel("Label_Stock_MarketCap", s_.formatWord(1724, grouped(tradeTotal(r.totalShares, r.sharePrice))));

    if (shownCompanyId_ == 0) {
        need(sh, "Panel_PlayerStockButtons").show();
        need(sh, "Panel_AIStockButtons").hide();
        setLabel("Label_Stock_ShareholderMorale", s_.formatWord(14547, s_.getWord(boardMoraleWord(r.boardMorale))));
        need(sh, "Label_Stock_ShareholderMorale").show();
        need(sh, "Button_Banking_Stock_Details_ShareholderMorale_Help").show();
        // The broker's tour is about the other companies: the player is told, and its page goes.
        if (brokerTutorialRunning_ && s_.settings().tutorials && s_.tutorialStep() != -1 &&
            !data_.getFinishedTutorial("Broker1")) {
            warn(s_.getWord(9843));
            showTutorialPage(-1);
        }
        std::int64_t shares = 0;
        float price = 0;
        int timer = 0;
        // With false as its last argument the call only asks whether the company may go public and
        // fills in shares, price and timer; onIPOClicked passes true to carry it out. The timer is
        // needed below even when the answer is no.
        if (data_.STockIPo(0, shares, 0.25f, price, timer, false)) {
            // The company may go public: its offer opens, or beside the holdings the notice.
            const bool holdings = holdingsShown();
            hideStockPanels();
            if (holdings) {
                showPanelBeside("Label_NotPubliclyTraded", true);
                setLabel("Label_NotPubliclyTraded", s_.getWord(14560), 14);
            } else {
                need(sh, "List_Stock").show();
                // Pressing the button leaves the layout of the offer to onIPOClicked, so it is the
                // same whether the player clicks the button or picks the company's row.
                common::pressButton(sh, "Button_Stock_IPO");
            }
            s_.fitTextToWidget(&need(sh, "Window_Stocks"));
            return;
        }
        CompanyStockInfo own;
        data_.getstockinfo(own, 0, true, false);
        // With 99 shares or fewer there are no details to show and only the market list stays; 100
        // goes on. This is tested before the timer, so such a company ends here even while the
        // timer runs.
        if (own.totalShares < 100) {
            hideStockPanels();
            need(sh, "List_Stock").show();
            return;
        }
        // While the timer is above zero the share issue panel takes the place of the details:
        // onIPOClicked writes the timer into its text and hides the issue and split buttons.
        if (timer > 0) {
            hideStockPanels();
            need(sh, "List_Stock").show();
            common::pressButton(sh, "Button_Stock_IPO");
            return;
        }
        // Whether the holdings were on screen has to be noted before the panels are hidden, so
        // that the details return beside the same list.
        const bool holdings = holdingsShown();
        hideStockPanels();
        showPanelBeside("Panel_StockDetails", holdings);
        // Has to follow hideStockPanels, which would otherwise take these buttons away again.
        need(sh, "Panel_PlayerStockPublicButtons").show();
    } else {
        need(sh, "Panel_PlayerStockButtons").hide();
        need(sh, "Panel_AIStockButtons").show();
        need(sh, "Label_Stock_ShareholderMorale").hide();
        need(sh, "Button_Banking_Stock_Details_ShareholderMorale_Help").hide();
        const bool holdings = holdingsShown();
        hideStockPanels();
        showPanelBeside("Panel_StockDetails", holdings);
    }
    // The player adjusts the dividend of its own company and of those it holds most of.
    need(sh, "Button_AdjustDividends").setVisible(r.heldShares > r.totalShares / 2 || r.companyId == 0);
    if (!brokerTutorialOffered_) offerTutorial(kBroker);
    // Showing a company's details is the step the tour waits for at 10001. Later selections find
    // another step and leave the tour where it is.
    if (tutorialAt(kBroker, true) && tutorialStep_ == 10001) tutorialTo(10002, "TA_Stocks-3.ogg", false);
    auto& start = need<gui::Window>(sh, "Window_MainTutorial_Start");
    if (start.getVisible()) start.bringToFront();
}

// Leads back from the holdings or a marque list to the market with the details of the last company
// shown. It reads nothing new from the game data and works from shownStockInfo_.
void FinanceScreen::returnToStockMain() {
    gui::Sheet& sh = *sheet_;
    if (brokerTutorialRunning_) showTutorialPage(-1);
    hideStockPanels();
    need(sh, "Panel_StockDetails").show();
    need(sh, "List_Stock").show();
    // The selector may still carry the entries of the list just left, whose indices mean other
    // rows than those of the market list.
    fillSelector(stockCompanies_);
    s_.pumpWindowMessage();
    const int row = selectedRow("List_Stock");
    if (row >= 0) need<gui::List>(sh, "List_Stock").selectItem(row);
    const CompanyStockInfo& r = shownStockInfo_;
    // The same rule as in showCompanyDetails, so keep the two in step. It takes strictly more than
    // half: 501 of 1000 shares show the button, 500 do not, and the player's own company always
    // has it.
    need(sh, "Button_AdjustDividends").setVisible(r.heldShares > r.totalShares / 2 || r.companyId == 0);
    if (playerMarqueTutorialRunning_) {
        closeTutorial(kPlayerMarque, true);
        if (s_.hasTutorialVoice() && s_.tutorialVoicePlaying()) s_.stopTutorialVoice();
    }
}

void FinanceScreen::onStockSelectorChanged() {
    // Null when no entry is chosen, in which case no list is touched.
    gui::ListItem* chosen = need<gui::ComboBox>(*sheet_, "Combo_StockSelector").getSelectedItem();
    if (!chosen) return;
    for (const char* list : {"List_Stock", "List_Marques", "List_MarquesAI", "List_Holdings"})
        if (need(*sheet_, list).getVisible()) need<gui::List>(*sheet_, list).selectItem(chosen->getIndex());
}

// Stores the box for the company in shownStockInfo_, so it relies on showCompanyDetails having
// filled that member for the company on screen.
void FinanceScreen::onStockNotifyChanged() {
    if (data_.isOpen())
        data_.setNotifyPlayerOfStockAvailable(shownStockInfo_.companyId,
                                              need<gui::CheckBox>(*sheet_, "CheckBox_Stock_Outstanding_Notify").getChecked());
}

// ---- going public and share issues ----

void FinanceScreen::onIPOClicked(const std::string& w) {
    gui::Sheet& sh = *sheet_;
    if (!data_.isOpen()) return;
    std::int64_t shares = 0;
    float price = 0;
    int timer = 0;
    // Asked for both buttons, and only as a question. The confirm button thus decides on the
    // present state and not on what held when the offer was opened.
    const bool mayGoPublic = data_.STockIPo(0, shares, 0.25f, price, timer, false);
    if (w == "Button_Stock_IPO") {
        hideStockPanels();
        need(sh, "List_Stock").show();
        setLabel("Label_StockIssueMoreShares", s_.getWord(204));
        if (mayGoPublic) {
            hideStockPanels();
            need(sh, "List_Stock").show();
            need(sh, "Panel_StockIPODetails").show();
            need(sh, "Panel_PlayerStockPublicButtons").hide();
            // The amount is a quarter of the shares times the price, cut to a whole number:
            // 1,000,000 shares at 10.00 give 2,500,000.
            setLabel("Label_Stock_IpoAbout",
                     s_.formatWord(1799, grouped(static_cast<std::int64_t>(static_cast<double>(shares) * 0.25 * price)),
                                   fmt::format("{0:.2f}", price)),
                     12, true);
            offerTutorial(kIPO);
        } else {
            hideStockPanels();
            for (const char* p : {"List_Stock", "Panel_StockShareManagement", "Panel_PlayerStockPublicButtons"})
                need(sh, p).show();
            auto& results = need(sh, "Label_StockIssueMoreSharesResults");
            // The timer outranks everything else here: only when it is below 1 is a share issue
            // asked about at all.
            if (timer < 1) {
                std::int64_t issue = 0;
                float issuePrice = 0;
                // True asks for the size and price of a possible issue without making it;
                // onIssueMoreSharesClicked passes false to issue the shares.
                if (data_.issueMoreShares(issue, issuePrice, true)) {
                    setLabel("Label_StockIssueMoreSharesResults",
                             s_.formatWord(14625, grouped(tradeTotal(issue, issuePrice)), grouped(issue),
                                           fmt::format("{0:.2f}", issuePrice)),
                             12, true);
                    for (const char* b : {"Button_IssueMoreShares", "Label_StockIssueMoreShares",
                                          "Button_IssueMoreShares_Split", "Button_IssueMoreShares_ReverseSplit"})
                        need(sh, b).show();
                } else {
                    CompanyStockInfo own;
                    data_.getstockinfo(own, 0, true, false);
                    // A refused question can still return an amount. Above zero the panel gives
                    // text 14623; at zero the company's own share count decides between the
                    // unlisted case and text 14624.
                    if (issue > 0) {
                        setLabel("Label_StockIssueMoreSharesResults", s_.getWord(14623));
                    } else if (own.totalShares <= 1) {
                        // Not listed and too small to go public.
                        need(sh, "Panel_IPOIssue").show();
                        need(sh, "Label_StockIssueMoreShares").show();
                        setLabel("Label_StockIssueMoreShares", s_.formatWord(1799, "0", "10.00"));
                        // The public buttons were shown above for every company that can't go
                        // public now, so they are taken away again here. The return keeps the
                        // split buttons, shown further down, from coming back.
                        for (const char* b : {"Button_IssueMoreShares", "Button_IssueMoreShares_Split",
                                              "Button_IssueMoreShares_ReverseSplit", "Panel_PlayerStockPublicButtons"})
                            need(sh, b).hide();
                        return;
                    } else {
                        setLabel("Label_StockIssueMoreSharesResults", s_.getWord(14624));
                    }
                    s_.fitTextToWidget(&results);
                    // Only issuing is refused at this point; split and reverse split stay on
                    // offer.
                    need(sh, "Button_IssueMoreShares").hide();
                    for (const char* b : {"Label_StockIssueMoreShares", "Button_IssueMoreShares_Split",
                                          "Button_IssueMoreShares_ReverseSplit"})
                        need(sh, b).show();
                }
            } else {
                // With the timer running, its value goes into the text and every button for
                // issuing or splitting is hidden.
                setLabel("Label_StockIssueMoreSharesResults", s_.formatWord(13808, timer), 12, true);
                for (const char* b : {"Label_StockIssueMoreShares", "Button_IssueMoreShares_Split",
                                      "Button_IssueMoreShares_ReverseSplit", "Panel_PlayerStockPublicButtons",
                                      "Button_IssueMoreShares"})
                    need(sh, b).hide();
            }
        }
        need(sh, "Panel_IPOIssue").show();
    } else if (w == "Button_IPO_Warning_Confirm") {
        if (!mayGoPublic) {
            warn(s_.getWord(1741));
            return;
        }
        // This call makes the change and may still refuse after the question above said yes, so
        // its result is checked before anything is refreshed or logged.
        if (!data_.STockIPo(0, shares, 0.25f, price, timer, true)) {
            warn(s_.getWord(1741));
            return;
        }
        need(sh, "Window_Stocks").hide();
        need<gui::List>(sh, "List_Stock").clearSelection();
        updateBottomPanel();
        // The window was hidden and its selection cleared, and this press opens it again with the
        // new figures. The flag marks the press as a refresh by the code and must be cleared right
        // after it, or the player's next click would count as one too.
        refreshingStocksWindow_ = true;
        common::pressButton(sh, "Button_UpperPanel_Stocks");
        refreshingStocksWindow_ = false;
        logAction(1, s_.getWord(17021),
                  s_.formatWord(17022, data_.getCurrentTurn(true), data_.getCurrentYear(true),
                                grouped(tradeTotal(shares, price))));
        s_.playSound("Success");
    }
}

// Each button fills in its result, its refusal text and its two log texts; the common end then
// either shows the refusal or refreshes the window and logs. A new kind of issue needs only its
// own branch.
void FinanceScreen::onIssueMoreSharesClicked(const std::string& w) {
    if (!data_.isOpen()) return;
    bool done = false;
    int refusal = 0;
    std::string recent, history;
    const int month = data_.getCurrentTurn(true), year = data_.getCurrentYear(true);
    if (w == "Button_IssueMoreShares") {
        std::int64_t issue = 0;
        float price = 0;
        // Fills issue and price, so the history text with these figures has to be built after it.
        done = data_.issueMoreShares(issue, price, false);
        refusal = 211;
        recent = s_.getWord(17008);
        history = s_.formatWord(17009, month, year, grouped(issue), fmt::format("{0:.2f}", price));
    } else if (w == "Button_IssueMoreShares_Split" || w == "Button_IssueMoreShares_ReverseSplit") {
        const bool reverse = w == "Button_IssueMoreShares_ReverseSplit";
        done = data_.stockSplit(reverse);
        refusal = reverse ? 14620 : 14619;
        recent = reverse ? s_.getWord(17012) : s_.getWord(2300) + ".";
        history = s_.formatWord(reverse ? 17013 : 17011, month, year);
    } else {
        return;
    }
    // A refusal leaves the window as it stands, and the log texts prepared above are dropped.
    if (!done) {
        showMessage(s_.getWord(refusal), true);
        return;
    }
    updateBottomPanel();
    refreshingStocksWindow_ = true;
    common::pressButton(*sheet_, "Button_UpperPanel_Stocks");
    refreshingStocksWindow_ = false;
    logAction(1, recent, history);
    s_.playSound("Success");
}

// ---- owned stocks, holders and holdings ----

void FinanceScreen::onOwnedStocksEvent(const std::string& w) {
    gui::Sheet& sh = *sheet_;
    if (!data_.isOpen()) return;
    if (w == "Button_OwnedStocks") {
        heldCompanies_.clear();
        hideStockPanels();
        // heldCompanies_ was emptied first, and 0 is the player's company, whose holdings are
        // asked for.
        data_.getStockIDs(heldCompanies_, 0);
        fillCompanyRows(need<gui::List>(sh, "List_Holdings"), heldCompanies_, false);
        need<gui::List>(sh, "List_Holdings").selectItem(0);
        need(sh, "List_Holdings").show();
        need(sh, "Button_ReturnToStockMain2").show();
    } else if (w == "List_Holdings") {
        auto selection = need<gui::List>(sh, "List_Holdings").getSelection();
        if (selection.empty()) return;
        // Row numbers can't be carried over, because the holdings are a shorter list with an order
        // of its own. The logo or name finds the company in the market list instead.
        const std::string key = rowKey(*selection.front());
        // The holding's company in the market list: its details come with that row.
        auto& market = need<gui::List>(sh, "List_Stock");
        for (gui::ListItem* row : market.getItems())
            if (rowKey(*row) == key) market.selectItem(row->getIndex());
        // Selecting the market row leads to showCompanyDetails, which for the player's own company
        // can hide the holdings and show the market list. They are brought back here with their
        // return button, so the player stays in the list being browsed.
        if (!need(sh, "List_Holdings").getVisible()) {
            need(sh, "List_Holdings").show();
            need(sh, "Button_ReturnToStockMain2").show();
        }
    }
}

void FinanceScreen::onHoldersClicked(const std::string& w) {
    gui::Sheet& sh = *sheet_;
    if (!data_.isOpen()) return;
    const bool holdings = w == "Button_Stock_AI_Holdings";
    // Three buttons share this handler: two for the company shown and one for the player's own,
    // which asks for company 0 whatever shownCompanyId_ holds. Other widgets are ignored before a
    // panel is hidden.
    if (!holdings && w != "Button_Stock_AI_Holders" && w != "Button_Stock_Holders") return;
    hideStockPanels();
    need(sh, "List_Stock").show();
    need(sh, "Panel_AIHoldings_And_Holders").show();
    setLabel("Label_AiHAH_Header", s_.formatWord(holdings ? 14563 : 14562, shownStockInfo_.companyName));
    const std::string text =
        data_.getShareHoldersOrHoldingsForCompany(w == "Button_Stock_Holders" ? 0 : shownCompanyId_, holdings);
    // The player's own holders button does not lead the broker's tour on; the other two move it to
    // 10008 for holdings or 10009 for holders.
    if (w != "Button_Stock_Holders" && tutorialAt(kBroker, true))
        tutorialTo(holdings ? 10008 : 10009, holdings ? "TA_Stocks-9.ogg" : "TA_Stocks-10.ogg", false);
    auto& data = need(sh, "Label_AiHAH_Data");
    // The height is estimated from the length of the text so that a long list has room: 1000
    // characters give 1000 / 5 + 300 = 500, times the GUI scale. An empty text still gets 300.
    data.setHeight(static_cast<float>(static_cast<int>(text.size()) / 5 + 300) * s_.guiScale());
    need<gui::TextUser>(sh, "Label_AiHAH_Data").setText(text, s_.getFontName(2, 12), gui::ColourValue::White);
    s_.fitTextToWidget(&need(sh, "Panel_AIHoldings_And_Holders"));
}

}  // namespace finance
