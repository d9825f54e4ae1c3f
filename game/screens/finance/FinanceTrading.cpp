// Share trading in the stock window (the buy and sell panels with their amount bars and
// boxes), the marque list of the shown company and a marque's details, and the dividend panel.
#include <algorithm>

#include "app/GuiTextFitting.h"
#include "data/core/GameData.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/Image.h"
#include "gui/List.h"
#include "gui/ListItem.h"
#include "gui/ScrollBar.h"
#include "gui/TextBox.h"
#include "gui/TextUser.h"
#include "screens/finance/FinanceRules.h"
#include "screens/finance/FinanceScreen.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"

namespace finance {

using common::need;

namespace {

// Sets a bar without running its change handler, as when a typed amount moves it.
void placeQuietly(gui::ScrollBar& bar, float position) {
    // The former state is put back instead of simply enabling the bar, so a bar that was disabled
    // stays disabled. If the handler ran, it would work out the amount from the bar's position and
    // overwrite what the player typed.
    const bool enabled = bar.getEnabled();
    bar.setEnabled(false);
    bar.setPercentage(position);
    bar.setEnabled(enabled);
}

// What a sale earns over what the shares cost: the sale's total less the shares at the
// price paid, cut to whole money once.
std::int64_t saleProfit(std::int64_t total, std::int64_t shares, float paid) {
    // For 100 shares sold for 1250 and bought at 10.25, this gives 1250 - 1025 = 225. A loss comes
    // out negative: the same shares sold for 990 give -35. The cut goes towards zero, so 3 shares
    // at 10.25 sold for 40 give 9, from 9.25.
    return static_cast<std::int64_t>(static_cast<double>(total) -
                                     static_cast<double>(static_cast<float>(shares) * paid));
}

}  // namespace

// A refusal in the stock window; while the broker's tour runs it says how the tour goes on,
// and the tour's page goes.
void FinanceScreen::warnWithBrokerHint(const std::string& text, int hint) {
    // Outside the tour the hint is ignored and the text stands alone. During the tour the hint, a
    // word number, is looked up and added after a blank line.
    if (!brokerTutorialRunning_) return warn(text);
    warn(text + "\n\n" + s_.getWord(hint));
    showTutorialPage(-1);
}

// The buttons for the player's own company and for a rival lead to the same methods, which tell
// the two apart by companyId, 0 being the player's. A bar and its amount box have separate
// handlers, and each brings the other widget into line.
void FinanceScreen::onShareTradingEvent(const std::string& w) {
    if (!data_.isOpen()) return;
    if (w == "Button_Stock_Buy" || w == "Button_Stock_AI_Buy") openBuyPanel();
    else if (w == "Button_Stock_Sell" || w == "Button_Stock_AI_Sell") openSellPanel();
    else if (w == "HScrollBar_StockBuyAmount") buyAmountFromSlider();
    else if (w == "TextBox_Stock_Transaction_Buy_HowMany") buyAmountFromBox();
    else if (w == "TextBox_Stock_Transaction_Sell_HowMany") sellAmountFromBox();
    else if (w == "HScrollBar_StockSellAmount") sellAmountFromSlider();
    else if (w == "Button_BuyShares_Purchase") purchaseShares();
    else if (w == "Button_SellShares_Sellem") sellShares();
    else if (w == "Button_Stock_Merge") openMergerPanel();
    else if (w == "Button_Merger_Purchase") mergeCompany();
    else if (w == "Button_Stock_Marques" || w == "CheckBox_Marque_ShowDiscontinued") fillMarqueList();
}

// ---- buying ----

void FinanceScreen::openBuyPanel() {
    gui::Sheet& sh = *sheet_;
    const CompanyStockInfo& r = shownStockInfo_;
    // This refusal and the one for the lock come before any panel is hidden, so the window stays
    // as it was.
    if (r.publicShares == 0) return warnWithBrokerHint(s_.getWord(1739), 9844);
    // Only the player's own company is held back by this timer. The remaining count goes into the
    // message, and at 0 buying is open.
    if (r.companyId == 0) {
        const int lock = data_.getStockIPOTimer();
        if (lock > 0) return warn(s_.formatWord(54, lock));
    }
    const bool holdings = holdingsShown();
    hideStockPanels();
    showPanelBeside("Panel_BuyShares", holdings);
    const int row = selectedRow("List_Stock");
    if (row < 0) {
        s_.playSound("Error");
        return;
    }
    // The row supplies the id and the logo, while the labels below come from shownStockInfo_. Both
    // must describe the same company, so the stock info has to be loaded for the selected row
    // beforehand.
    if (row < static_cast<int>(stockCompanies_.size())) {
        shownCompanyId_ = stockCompanies_[static_cast<std::size_t>(row)].first;
        need<gui::Image>(sh, "Image_BuyShares_Logo").setImage(stockCompanies_[static_cast<std::size_t>(row)].second);
    }
    setLabel("Label_BuyShares_CompName", r.companyName, 14);
    setLabel("Label_BuyShares_SharesVal", grouped(r.totalShares), 14);
    setLabel("Label_BuyShares_PriceVal", s_.formatWord(114, fmt::format("{0:.2f}", r.sharePrice)), 14);
    setLabel("Label_BuyShares_MarketCapVal", money(tradeTotal(r.totalShares, r.sharePrice)), 14);
    need<gui::TextUser>(sh, "Label_BuyShares_TopThreeOwnersVal")
        .setText(r.largestHoldersText, s_.getFontName(2, 12), gui::ColourValue::White);
    setLabel("Label_BuyShares_Own", s_.formatWord(14585, grouped(r.heldShares)), 14);
    setLabel("Label_BuyShares_Avaliable", s_.formatWord(1721, grouped(r.publicShares)), 14);
    // Set with its handler live, unlike placeQuietly, so that buyAmountFromSlider fills the amount
    // box and the prices. With 5000 public shares the panel starts at 500.
    need<gui::ScrollBar>(sh, "HScrollBar_StockBuyAmount").setPercentage(0.1f);
    if (tutorialAt(kBroker, true)) tutorialTo(10010, "TA_Stocks-11.ogg", false);
    s_.fitTextToWidget(&need(sh, "Window_Stocks"));
}

void FinanceScreen::buyAmountFromSlider() {
    const CompanyStockInfo& r = shownStockInfo_;
    const float position = need<gui::ScrollBar>(*sheet_, "HScrollBar_StockBuyAmount").getPercentage();
    // The fraction of a share is cut off: a quarter of 1001 shares is 250.25, which gives 250.
    const auto n = static_cast<std::int64_t>(position * static_cast<float>(r.publicShares));
    // The amount has to be known first, because the price depends on how many shares are bought.
    // The whole order is then charged at this one price, so the total is not simply the amount at
    // the listed price.
    const float q = priceAfterBuying(r.sharePrice, n, r.totalShares);
    setLabel("Label_BuyShares_PricePerShare", s_.formatWord(1726, fmt::format("{0:.2f}", q)));
    need<gui::TextBox>(*sheet_, "TextBox_Stock_Transaction_Buy_HowMany").setText(std::to_string(n));
    setLabel("Label_BuyShares_TotalPrice", s_.formatWord(1729, grouped(tradeTotal(n, q))));
    s_.fitTextToWidget(&need(*sheet_, "Window_Stocks"));
}

// Follows a typed amount and moves the bar to match. The amount is quoted as typed even above what
// can be bought; purchaseShares cuts it to the limit when the order is placed.
void FinanceScreen::buyAmountFromBox() {
    CompanyStockInfo& r = shownStockInfo_;
    auto& box = need<gui::TextBox>(*sheet_, "TextBox_Stock_Transaction_Buy_HowMany");
    const std::int64_t n = parseAmount(box.getText());
    // Keeps a count of zero out of the price calculation. The correction is written into
    // shownStockInfo_ itself, so later calculations see it as well.
    if (r.totalShares < 1) r.totalShares = 1;
    const float q = priceAfterBuying(r.sharePrice, n, r.totalShares);
    setLabel("Label_BuyShares_PricePerShare", s_.formatWord(1726, fmt::format("{0:.2f}", q)));
    // The player's own company may also buy back the shares other holders own.
    const std::int64_t limit = r.companyId == 0 ? r.publicShares + r.otherHolderShares : r.publicShares;
    // The bar shows the amount as a part of the limit: 1000 out of 4000 puts it at 0.25. With
    // nothing to buy it goes to 0, which also avoids a division by zero.
    placeQuietly(need<gui::ScrollBar>(*sheet_, "HScrollBar_StockBuyAmount"),
                 limit < 1 ? 0.0f : static_cast<float>(static_cast<double>(n) / static_cast<double>(limit)));
    // Writes back the number parseAmount made of the text, so the box shows the amount the prices
    // were worked out for.
    box.setText(std::to_string(n));
    setLabel("Label_BuyShares_TotalPrice", s_.formatWord(1729, grouped(tradeTotal(n, q))));
    s_.fitTextToWidget(&need(*sheet_, "Window_Stocks"));
}

// Takes the amount from the box, not from the bar or the labels, and works the price out again for
// the amount that is really ordered.
void FinanceScreen::purchaseShares() {
    gui::Sheet& sh = *sheet_;
    if (brokerTutorialRunning_) showTutorialPage(-1);
    const int row = selectedRow("List_Stock");
    if (row < 0) return warn(s_.getWord(1808));
    CompanyStockInfo& r = shownStockInfo_;
    const std::int64_t limit = r.companyId == 0 ? r.publicShares + r.otherHolderShares : r.publicShares;
    // With a limit of 4000, a typed 6000 becomes 4000. This has to happen before the price is
    // calculated, or the price would belong to the larger order.
    const std::int64_t n = std::min(parseAmount(need<gui::TextBox>(sh, "TextBox_Stock_Transaction_Buy_HowMany").getText()), limit);
    if (r.totalShares < 1) r.totalShares = 1;
    const float q = priceAfterBuying(r.sharePrice, n, r.totalShares);
    const int company = shownCompanyId_;
    // A refusal leaves before the sound, the log entry and the return to the main view, so the
    // panel stays open for another amount.
    if (!data_.buyStock(0, company, n, q)) return warn(s_.getWord(2311));
    updateBottomPanel();
    s_.playSound("Success");
    const std::string name = data_.getCompanyNameByID(company);
    logAction(1, s_.formatWord(17027, name),
              s_.formatWord(17028, data_.getCurrentTurn(true), data_.getCurrentYear(true), grouped(n), name,
                            grouped(tradeTotal(n, q))),
              "cash.png");
    returnToStockMain();
    auto& list = need<gui::List>(sh, "List_Stock");
    // The selection is dropped first so that picking the same row counts as a new selection, which
    // lets the details be loaded again with the figures the trade has changed.
    list.clearSelection();
    list.selectItem(row);
    updateBottomPanel();
}

// ---- selling ----

void FinanceScreen::openSellPanel() {
    gui::Sheet& sh = *sheet_;
    const CompanyStockInfo& r = shownStockInfo_;
    // The debt check is for other companies only; negative cash in the player's own company does
    // not stop a sale here.
    const bool inDebt = r.companyId != 0 && data_.getTotalCash(r.companyId) < 0;
    // The player's own company needs shares it owns itself in addition to held shares. For a
    // rival, held shares are enough, provided it is not in debt.
    if (r.heldShares < 1 || (r.companyId == 0 && r.selfOwnedShares < 1) || inDebt) {
        // During the tour the general message is used even when debt is the reason. Outside it,
        // debt has a message of its own.
        if (brokerTutorialRunning_) warnWithBrokerHint(s_.getWord(14578), 9832);
        else warn(s_.getWord(inDebt ? 2225 : 14578));
        // Unlike a refused purchase, a refused sale also changes the view: the sell panel is not
        // opened and the share details take its place.
        const bool holdings = holdingsShown();
        hideStockPanels();
        showPanelBeside("Panel_StockIPODetails", holdings);
        return;
    }
    const bool holdings = holdingsShown();
    hideStockPanels();
    showPanelBeside("Panel_SellShares", holdings);
    const int row = selectedRow("List_Stock");
    if (row < 0) {
        s_.playSound("Error");
        return;
    }
    if (row < static_cast<int>(stockCompanies_.size())) {
        shownCompanyId_ = stockCompanies_[static_cast<std::size_t>(row)].first;
        need<gui::Image>(sh, "Image_SellShares_Logo").setImage(stockCompanies_[static_cast<std::size_t>(row)].second);
    }
    setLabel("Label_SellShares_CompName", r.companyName, 14);
    setLabel("Label_SellShares_SharesVal", grouped(r.totalShares), 14);
    setLabel("Label_SellShares_PriceVal", s_.formatWord(114, fmt::format("{0:.2f}", r.sharePrice)), 14);
    setLabel("Label_SellShares_MarketCapVal", money(tradeTotal(r.totalShares, r.sharePrice)), 14);
    need<gui::TextUser>(sh, "Label_SellShares_TopThreeOwnersVal")
        .setText(r.largestHoldersText, s_.getFontName(2, 12), gui::ColourValue::White);
    setLabel("Label_SellShares_Own", s_.formatWord(14585, grouped(r.heldShares)), 14);
    // The change handler is meant to run here, so that sellAmountFromSlider fills the box, the
    // price and the profit. For 200 held shares the starting amount is 20.
    need<gui::ScrollBar>(sh, "HScrollBar_StockSellAmount").setPercentage(0.1f);
    if (tutorialAt(kBroker, true)) tutorialTo(10012, "TA_Stocks-13.ogg", false);
    s_.fitTextToWidget(&need(sh, "Window_Stocks"));
}

// The price is worked out from the bar's position, not from the typed number, so the bar must be
// moved before priceAfterSelling is called.
void FinanceScreen::sellAmountFromBox() {
    CompanyStockInfo& r = shownStockInfo_;
    auto& box = need<gui::TextBox>(*sheet_, "TextBox_Stock_Transaction_Sell_HowMany");
    auto& bar = need<gui::ScrollBar>(*sheet_, "HScrollBar_StockSellAmount");
    const std::int64_t n = parseAmount(box.getText());
    // The position is the part of the holding to be sold: 50 of 200 shares put the bar at 0.25.
    // Without held shares the bar stays where it is, as there is nothing to divide by.
    if (r.heldShares > 0) placeQuietly(bar, static_cast<float>(static_cast<double>(n) / static_cast<double>(r.heldShares)));
    if (r.totalShares < 1) r.totalShares = 1;
    const float q = priceAfterSelling(r.sharePrice, bar.getPercentage(), r.heldShares, r.totalShares);
    setLabel("Label_SellShares_PricePerShare", s_.formatWord(1726, fmt::format("{0:.2f}", q)));
    box.setText(std::to_string(n));
    const std::int64_t total = tradeTotal(n, q);
    setLabel("Label_SellShares_TotalPrice", s_.formatWord(14579, grouped(total)));
    // For a rival's shares the purchase price is taken off. For the player's own company nothing
    // is deducted, so the figure equals the sale total.
    setLabel("Label_SellShares_SalesProfit", r.companyId != 0 ? s_.formatWord(14580, grouped(saleProfit(total, n, r.purchasePrice)))
                                                              : s_.formatWord(14579, grouped(total)));
    s_.fitTextToWidget(&need(*sheet_, "Window_Stocks"));
}

// The bar covers the player's whole holding, so its position serves directly as the sold part in
// the price calculation, with no need for the share count first.
void FinanceScreen::sellAmountFromSlider() {
    const CompanyStockInfo& r = shownStockInfo_;
    const float f = need<gui::ScrollBar>(*sheet_, "HScrollBar_StockSellAmount").getPercentage();
    // A company without a share count sells as if it had one share, as the amount box counts it.
    const float q = priceAfterSelling(r.sharePrice, f, r.heldShares, std::max<std::int64_t>(1, r.totalShares));
    setLabel("Label_SellShares_PricePerShare", s_.formatWord(1726, fmt::format("{0:.2f}", q)));
    // Cut to whole shares: half of 75 is 37.5 and gives 37, while the price above is still that of
    // exactly one half. The total uses the whole number.
    const auto n = static_cast<std::int64_t>(f * static_cast<float>(r.heldShares));
    need<gui::TextBox>(*sheet_, "TextBox_Stock_Transaction_Sell_HowMany").setText(std::to_string(n));
    const std::int64_t total = tradeTotal(n, q);
    setLabel("Label_SellShares_TotalPrice", s_.formatWord(14579, grouped(total)));
    setLabel("Label_SellShares_SalesProfit",
             s_.formatWord(14580, grouped(r.companyId != 0 ? saleProfit(total, n, r.purchasePrice) : total)));
    s_.fitTextToWidget(&need(*sheet_, "Window_Stocks"));
}

// The amount comes from the box and the price from the bar, so the two must agree. The handlers of
// the box and the bar keep them in step, and a new way of changing either has to do the same.
void FinanceScreen::sellShares() {
    gui::Sheet& sh = *sheet_;
    if (brokerTutorialRunning_) showTutorialPage(-1);
    const int row = selectedRow("List_Stock");
    if (row < 0) return warn(s_.getWord(1808));
    CompanyStockInfo& r = shownStockInfo_;
    // No more than the holding can be sold: with 300 shares held, a typed 500 becomes 300.
    const std::int64_t n =
        std::min(parseAmount(need<gui::TextBox>(sh, "TextBox_Stock_Transaction_Sell_HowMany").getText()), r.heldShares);
    if (r.totalShares < 1) r.totalShares = 1;
    const float q = priceAfterSelling(r.sharePrice, need<gui::ScrollBar>(sh, "HScrollBar_StockSellAmount").getPercentage(),
                                      r.heldShares, r.totalShares);
    // Copied because selecting the row again further down may change the shown company, and the
    // log entry is written only after that.
    const int company = shownCompanyId_;
    // A sale the game data refuses is told, not confirmed.
    if (!data_.sellStock(0, company, n, q)) return warn(s_.getWord(2312));
    returnToStockMain();
    auto& list = need<gui::List>(sh, "List_Stock");
    list.clearSelection();
    list.selectItem(row);
    logAction(0, s_.formatWord(17030, data_.getCompanyNameByID(company)), "");
    s_.playSound("Success");
    updateBottomPanel();
}

// ---- marques ----

void FinanceScreen::listMarques(const char* list, int stateLimit) {
    // The vector is rebuilt in the order of the rows, since showMarqueDetails uses the row number
    // as its index. There is one vector for both marque lists, so it matches whichever list was
    // filled last.
    shownMarques_.clear();
    std::vector<MarqueIdLogo> marques;
    data_.getMarqueIDs(marques, shownCompanyId_, stateLimit);
    for (const MarqueIdLogo& m : marques) shownMarques_.emplace_back(m.id, m.logo);
    fillCompanyRows(need<gui::List>(*sheet_, list), shownMarques_, true);
}

// Runs for the marques button and for the check box alike, so ticking the box rebuilds the list at
// once. Without a selected company there is nothing to list, and only the error sound is played.
void FinanceScreen::fillMarqueList() {
    gui::Sheet& sh = *sheet_;
    if (selectedRow("List_Stock") < 0) {
        s_.playSound("Error");
        return;
    }
    showMarqueList(true);
    // Shown after showMarqueList, because that call hides the stock panels first.
    need(sh, "Panel_MarqueDetails").show();
    setListHeader(s_.formatWord(14617, data_.getCompanyNameByID(shownCompanyId_)));
    // The tick alters nothing but the limit handed to getMarqueIDs: 2 when it is set, 0 when it is
    // not.
    listMarques("List_Marques", need<gui::CheckBox>(sh, "CheckBox_Marque_ShowDiscontinued").getChecked() ? 2 : 0);
    offerTutorial(kPlayerMarque);
}

// The request to keep the tutorial reaches hideStockPanels through a member, which is lowered
// right afterwards. Left set, it would carry over to later calls that hide the panels for other
// reasons.
void FinanceScreen::showMarqueList(bool keepTutorial) {
    keepMarqueTutorial_ = keepTutorial;
    hideStockPanels();
    keepMarqueTutorial_ = false;
    need(*sheet_, "List_Marques").show();
}

// One method fills both the player's panel and the rival's. The flag picks the list, the widgets
// and the owner, and the part after the shared labels differs: a purchase offer for a rival, the
// available actions for the player.
void FinanceScreen::showMarqueDetails(bool rival) {
    gui::Sheet& sh = *sheet_;
    const int row = selectedRow(rival ? "List_MarquesAI" : "List_Marques");
    if (row < 0) return;
    int marque = -1;
    if (row < static_cast<int>(shownMarques_.size())) {
        marque = shownMarques_[static_cast<std::size_t>(row)].first;
        need<gui::Image>(sh, rival ? "Image_MarqueAI_Logo" : "Image_Marque_Logo")
            .setImage(shownMarques_[static_cast<std::size_t>(row)].second);
    }
    std::string name, flag, hq, founded, images, assets;
    int status = 0;
    // Fills its arguments by reference, among them shownMarqueValue_, a member that keeps the
    // value after this method ends. The owner passed is the rival shown, or 0 for the player.
    data_.getMarqueInfo(name, flag, hq, shownMarqueValue_, marque, founded, images, assets, rival ? shownCompanyId_ : 0,
                        status);
    // The two panels name their widgets alike apart from this part, so the company name goes to
    // Label_MarqueAI_CompName or Label_Marque_CompName. A widget added to one panel needs its
    // counterpart in the other if it is filled here.
    const std::string p = rival ? "MarqueAI" : "Marque";
    setLabel("Label_" + p + "_CompName", name, 14);
    need<gui::Image>(sh, "Image_" + p + "_CityInfo_Flag").setImage(flag);
    setLabel("Label_" + p + "_CityInfo_Name", hq);
    setLabel("Label_" + p + "_FoundedYear", s_.formatWord(14616, founded));
    setLabel("Label_" + p + "_Images", s_.getWord(14612));
    setLabel("Label_" + p + "_ImagesVAL", images);
    setLabel("Label_" + p + "_Assets", s_.getWord(14613));
    setLabel("Label_" + p + "_AssetsVal", assets);
    showInSelector(name);
    setLabel("Label_" + p + "_Price", s_.formatWord(1848, grouped(shownMarqueValue_)), 16);
    if (rival) {
        auto& buy = need(sh, "Button_MarqueAI_Buy");
        // A marque with the same id as its company is the company itself and cannot be bought on
        // its own. The offer text is emptied so that the price of the marque selected before does
        // not remain.
        if (marque == shownCompanyId_) {
            buy.hide();
            need<gui::TextUser>(sh, "Label_MarqueAI_OfferedSellPrice").setText("");
        } else {
            float fraction = 0;
            // The asking price is ten times the spin-off cost, so a cost of 2500000 gives
            // 25000000. A negative result keeps its sign through the multiplication and means no
            // offer: the button goes and a message replaces the price.
            const std::int64_t price =
                10 * data_.getMarqueSpinoffCostAndPercentage(shownCompanyId_, marque, true, true, fraction, true);
            buy.setVisible(price >= 0);
            setLabel("Label_MarqueAI_OfferedSellPrice",
                     price < 0 ? s_.getWord(14524) : s_.formatWord(14592, grouped(price)), 16);
        }
    } else {
        // The actions that fit the marque: a new one beside the company itself, restoring a
        // discontinued one, the rest for an active marque. Each help button goes with its button.
        struct Action {
            const char* button;
            const char* help;
            int offeredFor;  // 0 the company's own row, 1 a discontinued marque, 2 an active marque
        };
        static const Action kActions[] = {
            {"Button_Marque_New", "Button_Banking_Stock_Marque_New_Help", 0},
            {"Button_Marque_Restore", "Button_Banking_Stock_Marque_Restore_Help", 1},
            {"Button_Marque_Spinoff", "Button_Banking_Stock_Marque_Spinoff_Help", 2},
            {"Button_Marque_SellTo", "Button_Banking_Stock_Marque_SellTo_Help", 2},
            {"Button_Marque_CreateSubsidiary", "Button_Banking_Stock_Marque_CreateSubsidiary_Help", 2},
            {"Button_Marque_Discontinue", "Button_Banking_Stock_Marque_Discontinue_Help", 2}};
        // The discontinued state is tested first and wins over the id. A marque with id 7 gives 1
        // when its status is -1 and 2 otherwise, while id 0 with any other status gives 0.
        const int kind = status == -1 ? 1 : marque == 0 ? 0 : 2;
        // Every pair is either shown or hidden on each selection, so no button remains from the
        // marque selected before. A new action needs only another row in the table.
        for (const Action& a : kActions) {
            need(sh, a.button).setVisible(a.offeredFor == kind);
            need(sh, a.help).setVisible(a.offeredFor == kind);
        }
        // These windows work on a single marque, so one left open from an earlier selection is
        // closed when the company's own row is chosen.
        if (kind == 0)
            for (const char* window : {"Window_Marque_SellToAI", "Window_Marque_Spinoff", "Window_Marque_CreateSub",
                                       "Window_Marque_Discontinue"})
                need(sh, window).hide();
        // The tutorial moves on for the company's own row and for an active marque. A discontinued
        // one leaves it at its present step.
        if (tutorialAt(kPlayerMarque)) {
            if (kind == 0) tutorialTo(12002, "TA_PMarque-3.ogg");
            else if (kind == 2) tutorialTo(12004, "TA_PMarque-5.ogg");
        }
    }
    s_.fitTextToWidget(&need(sh, "Window_Stocks"));
}

// ---- dividends ----

void FinanceScreen::onDividendsEvent(const std::string& w) {
    gui::Sheet& sh = *sheet_;
    if (!data_.isOpen()) return;
    auto& panel = need(sh, "Panel_StockDetails_AdjustDividends");
    // The bar and the lock are read once for all events, since the preview, the warning and the
    // submitted rate depend on them.
    const float f = need<gui::ScrollBar>(sh, "HScrollBar_StockDividend_Amount").getPercentage();
    const bool locked = need<gui::CheckBox>(sh, "CheckBox_StockDividend_LockDividend").getChecked();
    const CompanyStockInfo& r = shownStockInfo_;
    if (w == "Button_AdjustDividends") {
        // The same button opens and closes the panel, and the tutorial is offered on either press.
        panel.setVisible(!panel.getVisible());
        offerTutorial(kDividends);
    } else if (w == "HScrollBar_StockDividend_Amount" || w == "CheckBox_StockDividend_LockDividend") {
        // The amounts depend on the bar alone, so the check box skips them and goes straight to
        // the warning button.
        if (w == "HScrollBar_StockDividend_Amount") {
            const float d = dividendPerShare(r.earningsPerShare, f);
            setLabel("Label_StockDividend_NewDividend", s_.formatWord(14568, fmt::format("{0:.2f}", d)));
            // The payout counts public shares and those of other holders, not the ones the company
            // owns itself. It uses the rounded dividend, the same figure that is submitted, so the
            // preview and the submitted rate agree.
            setLabel("Label_StockDividend_NewDividendPayout",
                     s_.formatWord(14567, grouped(dividendPayout(r.publicShares + r.otherHolderShares, roundedDividend(d)))));
            s_.fitTextToWidget(&panel);
        }
        // Evaluated for the bar and for the check box, because either one can make the warning
        // necessary or remove it.
        need(sh, "Button_StockDividend_Warning").setVisible(dividendNeedsWarning(locked, f));
    } else if (w == "Button_StockDividend_Warning") {
        place("Window_Warning", true);
        setLabel("Label_WarningInfo", s_.getWord(51), 12, true);
    } else if (w == "Button_AdjustDividends_Submit") {
        // Worked out again from the bar and the earnings per share, so the submitted amount does
        // not depend on the text of the preview labels.
        const float d = roundedDividend(dividendPerShare(r.earningsPerShare, f));
        // Both the bar's position and the resulting amount per share are handed over, with the
        // lock as 1 or 0. On a refusal the panel stays open with its settings and nothing is
        // logged.
        if (!data_.adjustDividendRate(shownCompanyId_, f, d, locked ? 1 : 0)) return showMessage(s_.getWord(406), true);
        updateBottomPanel();
        s_.playSound("Success");
        const bool holdings = holdingsShown();
        hideStockPanels();
        showPanelBeside("Panel_StockDetails", holdings);
        logAction(0, s_.formatWord(17029, data_.getCompanyNameByID(shownCompanyId_)), "");
    }
}

}  // namespace finance
