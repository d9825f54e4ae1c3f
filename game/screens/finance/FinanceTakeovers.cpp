// Taking a rival over and merging a company into the player's: the acquisition and merger
// panels of the stock window, one takeover bid a month and the optional wait after one.
#include "data/core/GameData.h"
#include "gui/Image.h"
#include "gui/List.h"
#include "gui/TextUser.h"
#include "screens/finance/FinanceRules.h"
#include "screens/finance/FinanceScreen.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"

namespace finance {

using common::need;

namespace {

// A price per share: whole money with separators from 1,000 on, cents below.
std::string shareCost(float price) {
    // The cast drops the cents instead of rounding them, so 1234.99 is shown as 1234 with its
    // separator, while 12.5 is shown as 12.50.
    return price >= 1000 ? grouped(static_cast<std::int64_t>(price)) : fmt::format("{0:.2f}", price);
}

}  // namespace

// The wait after a takeover, when the game runs with it; true when none is left.
bool FinanceScreen::takeoverAllowed() {
    // Both conditions have to hold for a refusal: a count left over while the option is off does
    // not block, and a count of 1 still does. The warning is given here, so callers simply return
    // on false.
    if (data_.acquisitionCoolDown && data_.acquisitionCoolDownTime >= 1) {
        warn(s_.formatWord(2832, data_.acquisitionCoolDownTime));
        return false;
    }
    return true;
}

// Serves both the button that opens the panel and the one that confirms the purchase. Selection,
// the month's bid and the wait are checked again on confirmation, because the panel may have been
// open for some time.
void FinanceScreen::onAcquisitionEvent(const std::string& w) {
    gui::Sheet& sh = *sheet_;
    if (!data_.isOpen()) return;
    const bool open = w == "Button_Stock_AI_Acquistion";
    if (!open && w != "Button_Acquisition_Purchase") return;
    // The target is always the company of the market list's row.
    const int row = selectedRow("List_Stock");
    if (row < 0) return;
    // The row number doubles as the index into stockCompanies_, so the list and the vector must
    // keep the same order. A row beyond the vector leaves the company shown before in place.
    if (row < static_cast<int>(stockCompanies_.size())) {
        shownCompanyId_ = stockCompanies_[static_cast<std::size_t>(row)].first;
        need<gui::Image>(sh, "Image_Acquisition_Logo").setImage(stockCompanies_[static_cast<std::size_t>(row)].second);
    }
    // Once the flag is set, neither the panel nor the purchase gets past this point, and nothing
    // in this method clears it.
    if (data_.takeOverBids) return warn(s_.getWord(2834));
    if (!takeoverAllowed()) return;
    std::int64_t equity = 0, debt = 0, shares = 0, cost = 0;
    float pricePerShare = 0;
    if (open) {
        // Asked before the panels are hidden, so that the answer describes the window as the
        // player left it; showPanelBeside then places the new panel accordingly.
        const bool holdings = holdingsShown();
        hideStockPanels();
        showPanelBeside("Panel_Acquisition", holdings);
        std::string flag, hq, founded, ranks, assets;
        std::int64_t value = 0;
        data_.getCompanyProfileInfo(flag, hq, value, shownCompanyId_, founded, ranks, assets);
        // Fills equity, debt, shares, price per share and cost by reference. Opening the panel
        // only quotes these figures; they are fetched again when the player confirms.
        data_.getAcquistionInformation(shownCompanyId_, equity, debt, shares, pricePerShare, cost);
        setLabel("Label_Acquisition_EstimatedEquity", s_.formatWord(14554, grouped(equity)));
        setLabel("Label_Acquisition_Debt", s_.formatWord(14553, grouped(debt)));
        setLabel("Label_Acquisition_NeededShares", s_.formatWord(14557, grouped(shares)));
        setLabel("Label_Acquisition_PricePerShare", s_.formatWord(14556, shareCost(pricePerShare)));
        setLabel("Label_Acquisition_AqusitionCosts", s_.formatWord(14555, grouped(cost)));
        setLabel("Label_Acquisition_CompName", shownStockInfo_.companyName, 14);
        need<gui::Image>(sh, "Image_Acquisition_CityInfo_Flag").setImage(shownStockInfo_.hqFlagImage);
        setLabel("Label_Acquisition_CityInfo_Name", shownStockInfo_.hqLocation);
        setLabel("Label_Acquisition_FoundedYear", s_.formatWord(14616, founded));
        setLabel("Label_Acquisition_Assets", s_.getWord(14577));
        setLabel("Label_Acquisition_AssetsVal", assets);
        s_.fitTextToWidget(&need(sh, "Panel_Acquisition"));
        if (tutorialAt(kBroker, true)) tutorialTo(10015, "TA_Stocks-16.ogg", false);
        return;
    }
    // A refused takeover uses the month's bid up as well.
    data_.takeOverBids = true;
    // The figures are read anew instead of being taken from the labels, so the cost and price
    // handed to stockAcquisition are those of this moment.
    data_.getAcquistionInformation(shownCompanyId_, equity, debt, shares, pricePerShare, cost);
    const int target = shownCompanyId_;
    // The name is kept before the takeover runs, so the log entry does not depend on what becomes
    // of the company afterwards.
    const std::string name = data_.getCompanyNameByID(target);
    // The result is the text of a refusal, and an empty one means the takeover went through. The
    // first argument, 0, is the player's own company.
    const std::string refusal = data_.stockAcquisition(0, target, cost, pricePerShare);
    updateBottomPanel();
    if (!refusal.empty()) return showMessage(refusal, true);
    // Reached only on success, so a refused bid starts no wait. The months are stored even when
    // the option is off, since takeoverAllowed looks at the option itself.
    data_.acquisitionCoolDownTime = takeoverCoolDownMonths(cost, data_.getCurrentYear(true));
    logAction(1, s_.formatWord(17025, name),
              s_.formatWord(17026, data_.getCurrentTurn(true), data_.getCurrentYear(true), name, grouped(cost)));
    s_.playSound("Success");
    fillStockList();
    // Hiding comes first and the two show calls after it, so the window ends on the company list
    // and its details.
    hideStockPanels();
    need(sh, "List_Stock").show();
    need(sh, "Panel_StockDetails").show();
}

// Quotes a merger with the company in shownCompanyId_ without reading the list's row again. Only
// the wait can stop it here; the month's takeover bid is not consulted.
void FinanceScreen::openMergerPanel() {
    gui::Sheet& sh = *sheet_;
    if (brokerTutorialRunning_) showTutorialPage(-1);
    if (!takeoverAllowed()) return;
    const bool holdings = holdingsShown();
    hideStockPanels();
    showPanelBeside("Panel_Merger", holdings);
    std::string flag, hq, founded, ranks, assets;
    std::int64_t value = 0, equity = 0, debt = 0, shares = 0, cost = 0;
    float pricePerShare = 0;
    data_.getCompanyProfileInfo(flag, hq, value, shownCompanyId_, founded, ranks, assets);
    data_.getAcquistionInformation(shownCompanyId_, equity, debt, shares, pricePerShare, cost);
    const CompanyStockInfo& r = shownStockInfo_;
    setLabel("Label_Merger_CompName", r.companyName, 14);
    need<gui::Image>(sh, "Image_Merger_CityInfo_Flag").setImage(r.hqFlagImage);
    setLabel("Label_Merger_CityInfo_Name", r.hqLocation);
    setLabel("Label_Merger_FoundedYear", s_.formatWord(14616, founded));
    setLabel("Label_Merger_Assets", s_.getWord(14577));
    setLabel("Label_Merger_AssetsVal", assets);
    setLabel("Label_Merger_EstimatedEquity", s_.formatWord(14554, grouped(equity)));
    setLabel("Label_Merger_Debt", s_.formatWord(14553, grouped(debt)));
    float stake = 0;
    int years = 0;
    std::string proposed;
    // On true, the stake and the proposed name are filled in for the offer. On false, the year
    // count decides which explanation appears in the same label.
    if (data_.getMergerInfo(shownCompanyId_, stake, years, proposed)) {
        setLabel("Label_Merger_AqusitionCosts", s_.formatWord(14508, r.companyName, proposed, fmt::format("{0:.2f}", stake)));
        need(sh, "Button_Merger_Purchase").show();
        // mergeCompany reads the new company's name back from this label, so the text must be set
        // whenever the purchase button is shown.
        need<gui::TextUser>(sh, "Label_Merger_HiddenName").setText(proposed);
    } else {
        // The board waits five years between mergers; the words count to ten.
        setLabel("Label_Merger_AqusitionCosts",
                 years >= 10 ? s_.formatWord(14509, r.companyName) : s_.formatWord(14510, 10 - years));
        // Hiding the button keeps the player from confirming a merger for which no name was
        // proposed. The branch above shows it again for the next company that qualifies.
        need(sh, "Button_Merger_Purchase").hide();
    }
    if (tutorialAt(kBroker, true)) tutorialTo(10019, "TA_Stocks-20.ogg", false);
    s_.fitTextToWidget(&need(sh, "Window_Stocks"));
}

// Relies on openMergerPanel having run first for the same company, as that leaves both the
// proposed name and the shown company behind. The wait is checked once more before anything
// changes.
void FinanceScreen::mergeCompany() {
    gui::Sheet& sh = *sheet_;
    if (brokerTutorialRunning_) showTutorialPage(-1);
    if (!takeoverAllowed()) return;
    const std::string proposed = need<gui::TextUser>(sh, "Label_Merger_HiddenName").getText();
    // The log names the company merged in (the refreshed list shows the player's own company).
    const int other = shownCompanyId_;
    const std::string otherName = data_.getCompanyNameByID(other);
    if (!data_.consolidateCompanies(other, proposed)) return showMessage(s_.getWord(406), true);
    updateBottomPanel();
    // The flag is up only while the stock window is rebuilt, which tells this refresh from a click
    // by the player. Both calls must stay between the two assignments, and a return added between
    // them would leave it set.
    refreshingStocksWindow_ = true;
    common::pressButton(sh, "Button_UpperPanel_Stocks");
    returnToStockMain();
    refreshingStocksWindow_ = false;
    logAction(1, s_.formatWord(17031, otherName),
              s_.formatWord(17032, data_.getCurrentTurn(true), data_.getCurrentYear(true), otherName, proposed));
    s_.playSound("Success");
}

}  // namespace finance
