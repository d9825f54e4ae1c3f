// The marque windows of the stock window: founding a marque, discontinuing and restoring one,
// spinning one off or making it a wholly owned subsidiary, selling one to a rival, a rival's
// marques and buying one of them, and restructuring the company. The rules themselves are the
// game data's; these handlers read the windows, refuse what cannot be done before anything
// changes, and show and log what was done.

#include "app/GuiTextFitting.h"
#include "data/core/GameData.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/Image.h"
#include "gui/List.h"
#include "gui/ListItem.h"
#include "gui/MenuPanel.h"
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

// The behaviour entries of the spin-off and subsidiary windows, by index: the words of the
// seven rival profiles a new company may be given, then keeping the one it has.
constexpr int kBehaviourWords[8] = {13837, 13836, 13835, 13834, 13833, 13832, 13831, 13830};
// The last index of kBehaviourWords, and the default in both windows. The index of the chosen
// entry goes to the game data as it is, so the order of the words must not change.
constexpr int kKeepBehaviour = 7;
// Companies below this cash open neither the spin-off nor the subsidiary window.
constexpr std::int64_t kLeastSpinoffCash = 10;

// A name as the company rows store it: without trailing white space.
std::string trimmedName(std::string name) {
    // Works for blank names too: find_last_not_of then returns npos, which plus 1 wraps to 0, and
    // the whole string is erased. "Name " has its last letter at 3, so erasing starts at 4 and
    // leaves "Name".
    name.erase(name.find_last_not_of(" \t\r\n") + 1);
    return name;
}

}  // namespace

// ---- shared ----

int FinanceScreen::selectedMarque(const char* list, const char* logoImage) {
    // Turns the selected row into a marque id through shownMarques_, whose order must match the
    // rows of the list. It gives -1 for no selection or a row past the end, so most callers test
    // selectedRow first. With an image name it also shows the marque's logo there; nullptr leaves
    // the pictures alone.
    const int row = selectedRow(list);
    if (row < 0 || row >= static_cast<int>(shownMarques_.size())) return -1;
    const auto& [id, logo] = shownMarques_[static_cast<std::size_t>(row)];
    if (logoImage) need<gui::Image>(*sheet_, logoImage).setImage(logo);
    return id;
}

// The stock window shown anew on the player's company, then its marque list.
void FinanceScreen::refreshMarqueList() {
    // The flag is up only around the first press, so that code run by it can tell this refresh
    // from a click of the player. It must be down again before the marque list is opened.
    refreshingStocksWindow_ = true;
    common::pressButton(*sheet_, "Button_UpperPanel_Stocks");
    refreshingStocksWindow_ = false;
    common::pressButton(*sheet_, "Button_Stock_Marques");
}

// Gives an empty string for a name without a logo, which the selection handlers take as a sign to
// leave the picture as it is.
std::string FinanceScreen::logoFileNamed(const std::string& name) {
    const auto& logos = s_.playerLogos();
    const auto found = logos.find(name);
    return found == logos.end() ? std::string() : found->second;
}

// The logos by name that no company row uses, and the one the company keeps when it is given.
void FinanceScreen::fillLogoCombo(const char* combo, const std::string& keep, int visibleRows) {
    // The logo to keep is recognised by its file, since file names are also what the company rows
    // are checked for. Without that exception the company's own logo would count as used and be
    // missing from its list. An empty keep offers unused logos only.
    auto& box = need<gui::ComboBox>(*sheet_, combo);
    box.clearItems();
    s_.pumpWindowMessage();
    for (const auto& [name, file] : s_.playerLogos())
        if ((!keep.empty() && file == keep) || !data_.logoInUse(file))
            if (auto* item = box.createTextItem(name, s_.getFontName(1, 12), gui::ColourValue::Black))
                common::forwardListItemWheel(*item);
    s_.pumpWindowMessage();
    setComboScrollButtonSize(&box, visibleRows);
}

// ---- a new marque ----

std::int64_t FinanceScreen::newMarqueFoundingCost() {
    // The price depends on the year and on how many marques the query returns, so it changes after
    // each founding. The window asks for it on opening and again on founding, so what is charged
    // fits the state at that moment.
    std::vector<MarqueIdLogo> rows;
    data_.getMarqueIDs(rows, 0, 2);
    return newMarqueCost(data_.yearFactor(1.02f), static_cast<std::int64_t>(rows.size()));
}

void FinanceScreen::onNewMarqueEvent(const std::string& w) {
    // The window goes from opening, through the choice of a logo, to founding. Founding checks the
    // name, has the game data create the marque at the current cost, and only then renews bottom
    // panel, log and list.
    gui::Sheet& sh = *sheet_;
    if (!data_.isOpen()) return;
    if (w == "Button_Marque_New") {
        const std::int64_t cost = newMarqueFoundingCost();
        place("Window_NewMarque");
        // No logo is kept here, because a new marque has none yet: just the unused ones are
        // listed.
        fillLogoCombo("Combo_LogoSelecter", "", 17);
        auto& logos = need<gui::ComboBox>(sh, "Combo_LogoSelecter");
        // If each logo is in use the list is empty, and there is no item 0 to select.
        if (logos.getNumberOfItems() > 0) logos.selectItem(0);
        setLabel("Label_newMarque_Costs", s_.formatWord(2631, grouped(cost)), 16, true);
        if (tutorialAt(kPlayerMarque)) tutorialTo(12003, "TA_PMarque-4.ogg");
    } else if (w == "Combo_LogoSelecter") {
        const std::string file = logoFileNamed(need<gui::TextUser>(sh, "Combo_LogoSelecter").getText());
        if (!file.empty()) need<gui::Image>(sh, "Image_newMarque_Selected_Logo").setImage(file);
    } else if (w == "Button_newMarqueCreator_Back") {
        need(sh, "Window_NewMarque").hide();
        if (tutorialAt(kPlayerMarque)) stopTutorialPage();
    } else if (w == "Button_newMarqueCreator_Starts") {
        // The name is checked as it will be stored, so "Name " cannot found a second "Name".
        const std::string typed = need<gui::TextUser>(sh, "TextBox_newMarque_CompanysName").getText();
        const std::string name = trimmedName(typed);
        // The check follows the trimming, so a name of blanks alone is refused like an empty one.
        if (name.empty()) return showMessage(s_.getWord(33000), true);
        if (data_.checkIfMarqueExists(name)) return showMessage(s_.getWord(14491), true);
        const std::int64_t cost = newMarqueFoundingCost();
        const std::string logo = logoFileNamed(need<gui::TextUser>(sh, "Combo_LogoSelecter").getText());
        // A refusal by the game data leaves the window open with its entries, and nothing is
        // logged.
        if (!data_.createNewMarque(0, name, logo, cost)) return showMessage(s_.getWord(13781), true);
        updateBottomPanel();
        logAction(1, s_.getWord(17041),
                  s_.formatWord(17042, data_.getCurrentTurn(true), data_.getCurrentYear(true), typed));
        // The marque list shows the new marque (the window stays open without a listed company).
        if (selectedRow("List_Stock") < 0) {
            // The marque is founded and logged by this point; what is skipped is the redrawing of
            // the list.
            s_.playSound("Error");
            return;
        }
        if (tutorialAt(kPlayerMarque)) stopTutorialPage();
        showMarqueList(true);
        listMarques("List_Marques", 0);
        // The details panel needs a marque to describe, so it is shown only when the refilled list
        // has one.
        if (!shownMarques_.empty()) need(sh, "Panel_MarqueDetails").show();
        s_.playSound("Success");
        need(sh, "Window_NewMarque").hide();
    }
}

// ---- discontinuing and restoring ----

void FinanceScreen::onDiscontinueMarqueEvent(const std::string& w) {
    gui::Sheet& sh = *sheet_;
    if (!data_.isOpen()) return;
    // The test stands before all branches, because each of them belongs to the marque selected in
    // the list, and the id is looked up right after it.
    if (selectedRow("List_Marques") < 0) {
        s_.playSound("Error");
        return;
    }
    const int marque = selectedMarque("List_Marques", "Image_Marque_Logo");
    // The check boxes take this way as well, which writes the header again for the current marque.
    // Just the button itself moves the tutorial on.
    if (w == "Button_Marque_Discontinue" || w == "CheckBox_MarqueDiscontinue_Factories" ||
        w == "CheckBox_MarqueDiscontinue_Branches") {
        place("Window_Marque_Discontinue");
        setLabel("Label_MarqueDiscontinue_Header", s_.formatWord(14600, data_.getCompanyNameByID(marque)), 12, true);
        if (w == "Button_Marque_Discontinue" && tutorialAt(kPlayerMarque)) tutorialTo(12010, "TA_PMarque-11.ogg");
    } else if (w == "Button_MarqueDiscontinue_Starts") {
        // The name is read while the marque still exists, because the log entry is written after
        // it has ended.
        const std::string name = data_.getCompanyNameByID(marque);
        if (!data_.endMarque(marque, need<gui::CheckBox>(sh, "CheckBox_MarqueDiscontinue_Factories").getChecked(),
                             need<gui::CheckBox>(sh, "CheckBox_MarqueDiscontinue_Branches").getChecked()))
            return showMessage(s_.getWord(406), true);
        need(sh, "Window_Marque_Discontinue").hide();
        // Reopens the stock window and marque list, so the row and shownMarques_ reflect the
        // change. The marque id must not be looked up by row after this.
        refreshMarqueList();
        logAction(1, s_.getWord(17043), s_.formatWord(17044, data_.getCurrentTurn(true), data_.getCurrentYear(true), name));
        s_.playSound("Success");
        if (tutorialAt(kPlayerMarque)) tutorialTo(12004, nullptr);
    } else if (w == "Button_MarqueDiscontinue_Back") {
        need(sh, "Window_Marque_Discontinue").hide();
        if (tutorialAt(kPlayerMarque)) tutorialTo(12004, nullptr);
    }
}

void FinanceScreen::onRestoreMarqueClicked(const std::string&) {
    if (!data_.isOpen()) return;
    // The row number is kept as well as the id, since the row is selected again below. That works
    // because the list is not refilled in between.
    const int row = selectedRow("List_Marques");
    if (row < 0) {
        s_.playSound("Error");
        return;
    }
    const int marque = selectedMarque("List_Marques", "Image_Marque_Logo");
    if (!data_.restoreMarque(marque)) return showMessage(s_.getWord(406), true);
    // Selecting the row again shows the restored marque's details and buttons.
    auto& list = need<gui::List>(*sheet_, "List_Marques");
    // The selection is cleared first so that selecting the row is a real change; choosing a row
    // that is already selected need not report anything.
    list.clearSelection();
    list.selectItem(row);
    const std::string name = data_.getCompanyNameByID(marque);
    logAction(1, s_.formatWord(17035, name), s_.formatWord(17036, data_.getCurrentTurn(true), data_.getCurrentYear(true), name));
    s_.playSound("Success");
}

// ---- spin-offs and subsidiaries ----

// The widgets of the spin-off window, or of the subsidiary window.
struct FinanceScreen::SpinoffWindow {
    // Names of the widgets that the shared methods look up, so that one piece of code serves both
    // windows. entryPrefix is completed with a digit from 0 to 7, as in
    // "ListItem_MarqueSpinoff_Behavoir3".
    const char *window, *factories, *branches, *funds, *fundsLabel, *behaviourLabel, *behaviour, *entryPrefix, *costs;
    // The word number and font size of the cost label, used when the funds bar moves.
    int costsWord, costsSize;
};

// The values are matched to the fields by position. As most are plain strings, two swapped names
// would still compile and lead to the wrong widget.
const FinanceScreen::SpinoffWindow FinanceScreen::kSpinoff = {
    "Window_Marque_Spinoff", "CheckBox_MarqueSpinoff_Factories", "CheckBox_MarqueSpinoff_Branches",
    "HScrollBar_MarqueSpinoff_Funds", "Label_MarqueSpinoff_Funds", "Label_MarqueSpinoff_Behavoir",
    "Combo_MarqueSpinoff_Behavoir", "ListItem_MarqueSpinoff_Behavoir", "Label_MarqueSpinoff_Costs", 14605, 14};
// The same fields for the subsidiary window; its cost label has its own word and a smaller font,
// 12 against 14.
const FinanceScreen::SpinoffWindow FinanceScreen::kSubsidiary = {
    "Window_Marque_CreateSub", "CheckBox_CreateSub_Factories", "CheckBox_CreateSub_Branches",
    "HScrollBar_WhollyOwnedSpinoff_Funds", "Label_WhollyOwnedSpinoff_Funds", "Label_WhollyOwnedSpinoff_Behavoir",
    "Combo_WhollyOwnedSpinoff_Behavoir", "ListItem_WhollyOwnedSpinoff_Behavoir", "Label_CreateSub_Costs", 14594, 12};

// Works out the funds for the new company from the marque's value, the cash of company 0 and the
// position of the funds bar. The value depends on whether factories and branches go along, so the
// check boxes are read on each call. ownFraction is a second result: it starts at 1 and the query
// may replace it.
std::int64_t FinanceScreen::spinoffCost(const SpinoffWindow& win, int marque, float& ownFraction) {
    gui::Sheet& sh = *sheet_;
    ownFraction = 1.0f;
    const std::int64_t value = data_.getMarqueSpinoffCostAndPercentage(
        0, marque, need<gui::CheckBox>(sh, win.factories).getChecked(), need<gui::CheckBox>(sh, win.branches).getChecked(),
        ownFraction, false);
    return spinoffFunds(need<gui::ScrollBar>(sh, win.funds).getPercentage(), data_.getCompanyCash(0), value);
}

// The fixed texts and the default behaviour of a spin-off or subsidiary window.
void FinanceScreen::writeSpinoffChoices(const SpinoffWindow& win) {
    // Besides writing the texts, this sets the behaviour back to keeping the present one. A choice
    // made by the player is lost, so it matters when a caller runs it.
    gui::Sheet& sh = *sheet_;
    setLabel(win.fundsLabel, s_.getWord(13839), 14);
    setLabel(win.behaviourLabel, s_.getWord(13838), 14);
    for (int i = 0; i < 8; ++i)
        need<gui::TextUser>(sh, win.entryPrefix + std::to_string(i))
            .setText(s_.getWord(kBehaviourWords[i]), s_.getFontName(1, 14), gui::ColourValue::Black);
    // The entries are filled before one is selected, so the closed combo box has its text to show.
    need<gui::ComboBox>(sh, win.behaviour).selectItem(kKeepBehaviour);
}

void FinanceScreen::onMarqueSpinoffEvent(const std::string& w) {
    gui::Sheet& sh = *sheet_;
    if (!data_.isOpen()) return;
    const SpinoffWindow& win = kSpinoff;
    // A change of either check box comes here too, since value and ownership depend on them and
    // both labels must be written again. The tutorial moves on for the button alone.
    if (w == "Button_Marque_Spinoff" || w == "CheckBox_MarqueSpinoff_Branches" || w == "CheckBox_MarqueSpinoff_Factories") {
        if (selectedRow("List_Marques") < 0) {
            s_.playSound("Error");
            return;
        }
        const int marque = selectedMarque("List_Marques", "Image_Marque_Logo");
        float own = 1.0f;
        const std::int64_t cost = spinoffCost(win, marque, own);
        // Refused before the window is placed, so a company with less than 10 in cash does not see
        // it.
        if (data_.getCompanyCash(0) < kLeastSpinoffCash) return showMessage(s_.getWord(13780), true);
        setLabel("Label_MarqueSpinoff_Header", s_.formatWord(14610, data_.getCompanyNameByID(marque)), 14);
        setLabel(win.costs, s_.formatWord(win.costsWord, grouped(cost)), 14);
        // own is a fraction, shown with two decimals: 0.25 reads "25.00".
        setLabel("Label_MarqueSpinoff_Ownership", s_.formatWord(14604, fmt::format("{0:.2f}", own * 100)), 14);
        writeSpinoffChoices(win);
        place(win.window);
        if (w == "Button_Marque_Spinoff" && tutorialAt(kPlayerMarque)) tutorialTo(12005, "TA_PMarque-6.ogg");
        s_.fitTextToWidget(&need(sh, win.window));
    } else if (w == "Button_MarqueSpinoff_Starts") {
        if (selectedRow("List_Marques") < 0) {
            s_.playSound("Error");
            return;
        }
        // The id is taken before startSpinoff refreshes the marque list, after which the selected
        // row can no longer be relied on.
        const int marque = selectedMarque("List_Marques", "Image_Marque_Logo");
        need(sh, win.window).hide();
        startSpinoff(win, marque, true);
    } else if (w == "Button_MarqueSpinoff_Back") {
        need(sh, win.window).hide();
        if (tutorialAt(kPlayerMarque)) tutorialTo(12004, nullptr);
    }
}

// Follows the spin-off handler with two differences: the new company is not public, and no
// ownership share is shown. Each branch needs a selected marque, so that is tested first.
void FinanceScreen::onCreateSubsidiaryEvent(const std::string& w) {
    gui::Sheet& sh = *sheet_;
    if (!data_.isOpen()) return;
    const SpinoffWindow& win = kSubsidiary;
    if (selectedRow("List_Marques") < 0) {
        s_.playSound("Error");
        return;
    }
    const int marque = selectedMarque("List_Marques", "Image_Marque_Logo");
    if (w == "Button_Marque_CreateSubsidiary" || w == "CheckBox_CreateSub_Factories" || w == "CheckBox_CreateSub_Branches") {
        if (data_.getCompanyCash(0) < kLeastSpinoffCash) return showMessage(s_.getWord(13780), true);
        // A behaviour picked in the open window survives a change of its check boxes.
        if (!need(sh, win.window).getVisible()) {
            writeSpinoffChoices(win);
            s_.fitTextToWidget(&need(sh, win.window));
        }
        place(win.window);
        // This branch writes no cost label itself. onSpinoffFundsChanged does that when the bar
        // reports its new position, and it needs the marque that was selected above.
        need<gui::ScrollBar>(sh, win.funds).setPercentage(0.15f);
        if (w == "Button_Marque_CreateSubsidiary" && tutorialAt(kPlayerMarque)) tutorialTo(12009, "TA_PMarque-10.ogg");
    } else if (w == "Button_CreateSub_Starts") {
        startSpinoff(win, marque, false);
    } else if (w == "Button_CreateSub_Back") {
        need(sh, win.window).hide();
        if (tutorialAt(kPlayerMarque)) tutorialTo(12004, nullptr);
    }
}

// The common last step of both windows: reads the choices, has the game data split the marque off,
// then closes, refreshes and logs. publicCompany tells a spin-off from a subsidiary, both for the
// game data and for the wording of the log.
void FinanceScreen::startSpinoff(const SpinoffWindow& win, int marque, bool publicCompany) {
    gui::Sheet& sh = *sheet_;
    const gui::ListItem* entry = need<gui::ComboBox>(sh, win.behaviour).getSelectedItem();
    // With no entry selected the company keeps its behaviour; otherwise the index of the entry is
    // the behaviour.
    const int behaviour = entry ? entry->getIndex() : kKeepBehaviour;
    if (!data_.spinOffCompany(0, marque, need<gui::CheckBox>(sh, win.factories).getChecked(),
                              need<gui::CheckBox>(sh, win.branches).getChecked(), publicCompany,
                              need<gui::ScrollBar>(sh, win.funds).getPercentage(), behaviour))
        return;
    // The spin-off window was already hidden by its handler, the subsidiary window is closed here.
    // It stays open if the game data declines.
    need(sh, win.window).hide();
    refreshMarqueList();
    // The new company keeps the marque's id and name.
    const std::string name = data_.getCompanyNameByID(marque);
    const int month = data_.getCurrentTurn(true), year = data_.getCurrentYear(true);
    if (publicCompany)
        logAction(1, s_.formatWord(17033, name), s_.formatWord(17034, month, year, name));
    else
        logAction(1, s_.getWord(17039), s_.formatWord(17040, month, year, name));
    s_.playSound("Success");
    updateBottomPanel();
    if (tutorialAt(kPlayerMarque)) tutorialTo(12004, nullptr);
}

void FinanceScreen::onSpinoffFundsChanged(const std::string& w) {
    if (!data_.isOpen()) return;
    // The bar's name tells which window it belongs to. Comparing the std::string with the stored
    // name compares the text, and a bar of neither window is ignored.
    const SpinoffWindow* win = w == kSpinoff.funds ? &kSpinoff : w == kSubsidiary.funds ? &kSubsidiary : nullptr;
    if (!win) return;
    if (selectedRow("List_Marques") < 0) {
        s_.playSound("Error");
        return;
    }
    float own = 1.0f;
    // No logo image is passed, so moving the bar does not load the picture again each time. The
    // ownership share goes unused: it follows from the marque and the check boxes, not from the
    // bar.
    const std::int64_t cost = spinoffCost(*win, selectedMarque("List_Marques", nullptr), own);
    setLabel(win->costs, s_.formatWord(win->costsWord, grouped(cost)), win->costsSize, true);
}

// ---- selling a marque to a rival ----

void FinanceScreen::onSellMarqueToAIEvent(const std::string& w) {
    gui::Sheet& sh = *sheet_;
    if (!data_.isOpen() || selectedRow("List_Marques") < 0) return;
    const int marque = selectedMarque("List_Marques", "Image_Marque_Logo");
    // Both boxes are read before the branches, so that the offer shown and the sale made rest on
    // the same reading of what goes along.
    const bool factories = need<gui::CheckBox>(sh, "CheckBox_MarqueSellToAI_Factories").getChecked();
    const bool branches = need<gui::CheckBox>(sh, "CheckBox_MarqueSellToAI_Branches").getChecked();
    if (w == "Button_Marque_SellTo" || w == "CheckBox_MarqueSellToAI_Factories" ||
        w == "CheckBox_MarqueSellToAI_Branches") {
        std::int64_t price = 0;
        // The flag asks for a new buyer only if none was drawn yet. After that the same buyer is
        // priced again, so ticking the boxes or reopening the window does not change who is
        // buying.
        if (!data_.buyerOffer(marque, 0, price, marqueBuyerName_, data_.marqueSaleBuyerId, !data_.marqueSaleBuyerDrawn,
                              factories, branches))
            return showMessage(s_.getWord(1849), true);
        place("Window_Marque_SellToAI");
        setLabel("Label_MarqueSellToAI_Header", s_.formatWord(350, data_.getCompanyNameByID(marque)), 12);
        setLabel("Label_MarqueSellToAI_Buyer", s_.formatWord(347, marqueBuyerName_), 12);
        setLabel("Label_MarqueSellToAI_Costs", s_.formatWord(348, grouped(price)), 14);
        // Set only after an offer was made, so a failed attempt draws a buyer again next time.
        data_.marqueSaleBuyerDrawn = true;
        if (w == "Button_Marque_SellTo" && tutorialAt(kPlayerMarque)) tutorialTo(12008, "TA_PMarque-9.ogg");
        s_.fitTextToWidget(&need(sh, "Window_Marque_SellToAI"));
    } else if (w == "Button_MarqueSellToAI_Starts") {
        const std::string name = data_.getCompanyNameByID(marque);
        // Copied before the sale, because the log needs it afterwards. A negative id means a buyer
        // without a company row, whose name is then taken from marqueBuyerName_; an id such as 4
        // is looked up.
        const int buyer = data_.marqueSaleBuyerId;
        // A sale the game data refuses or fails is told, and the offer stands.
        if (!data_.sellOffMarque(marque, 0, buyer, factories, branches, marqueBuyerName_))
            return showMessage(s_.getWord(406), true);
        updateBottomPanel();
        need(sh, "Window_Marque_SellToAI").hide();
        refreshMarqueList();
        logAction(1, s_.formatWord(17037, name),
                  s_.formatWord(17038, data_.getCurrentTurn(true), data_.getCurrentYear(true), name,
                                buyer < 0 ? marqueBuyerName_ : data_.getCompanyNameByID(buyer)));
        s_.playSound("Success");
        if (tutorialAt(kPlayerMarque)) tutorialTo(12004, nullptr);
    } else if (w == "Button_MarqueSellToAI_Back") {
        need(sh, "Window_Marque_SellToAI").hide();
        if (tutorialAt(kPlayerMarque)) tutorialTo(12004, nullptr);
    }
}

// ---- a rival's marques ----

void FinanceScreen::onAIMarquesClicked(const std::string& w) {
    gui::Sheet& sh = *sheet_;
    if (!data_.isOpen() || w != "Button_Stock_AI_Marque") return;
    if (selectedRow("List_Stock") < 0) {
        s_.playSound("Error");
        return;
    }
    // The panels are cleared first and the two needed ones shown after, since the opposite order
    // would hide them again.
    hideStockPanels();
    need(sh, "List_MarquesAI").show();
    need(sh, "Panel_MarqueAIDetails").show();
    setListHeader(s_.formatWord(14617, data_.getCompanyNameByID(shownCompanyId_)));
    listMarques("List_MarquesAI", 0);
    if (brokerTutorialRunning_) tutorialTo(10005, "TA_Stocks-6.ogg", false);
}

void FinanceScreen::onBuyAIMarqueClicked(const std::string&) {
    if (!data_.isOpen()) return;
    // Two selections are needed: the rival in the stock list and one of its marques.
    if (selectedRow("List_Stock") < 0 || selectedRow("List_MarquesAI") < 0) {
        s_.playSound("Error");
        return;
    }
    const int marque = selectedMarque("List_MarquesAI", "Image_MarqueAI_Logo");
    // The seller is kept in a local, because going back to the market may change the shown
    // company, and the log still has to name the seller.
    const int seller = shownCompanyId_;
    float fraction = 0;
    // The price is ten times the marque's value with factories and branches included: a value of
    // 250,000 costs 2,500,000. The fraction is required by the call and not used.
    const std::int64_t price = 10 * data_.getMarqueSpinoffCostAndPercentage(seller, marque, true, true, fraction, false);
    if (!data_.purchaseMarqueFromAI(seller, marque, price)) return showMessage(s_.getWord(13842), true);
    returnToStockMain();
    // Opens the rival's marque list again after the purchase, so that it is filled from the
    // changed data.
    common::pressButton(*sheet_, "Button_Stock_AI_Marque");
    const std::string sellerName = data_.getCompanyNameByID(seller);
    logAction(1, s_.formatWord(17023, sellerName),
              s_.formatWord(17026, data_.getCurrentTurn(true), data_.getCurrentYear(true), sellerName, grouped(price)));
    s_.playSound("Success");
    updateBottomPanel();
}

// ---- restructuring ----

std::int64_t FinanceScreen::restructuringCostShown() {
    // Derives the price from the three check boxes and the chosen city, and changes nothing. The
    // handler uses the result for the label as well as for the payment, so the two cannot differ.
    gui::Sheet& sh = *sheet_;
    const bool move = need<gui::CheckBox>(sh, "CheckBox_Restructure_HQ").getChecked();
    float factor = 0;
    // The tax difference is asked for only if the headquarters move; otherwise the factor stays 0.
    // The city's id is the text of the hidden combo box.
    if (move) factor = data_.hqMoveTaxDifference(static_cast<int>(
                  parseAmount(need<gui::TextUser>(sh, "Combo_Restructure_HQ_Hidden").getText())));
    return restructuringCost(data_.getCurrentYear(true), data_.yearFactor(1.04f),
                             need<gui::CheckBox>(sh, "CheckBox_Restructure_Rename").getChecked(),
                             need<gui::CheckBox>(sh, "CheckBox_Restructure_NewLogo").getChecked(), move, factor);
}

void FinanceScreen::openRestructurePanel() {
    gui::Sheet& sh = *sheet_;
    // Read before hideStockPanels, because afterwards nothing would tell which view the player
    // came from.
    const bool holdings = holdingsShown(), marques = need(sh, "List_Marques").getVisible();
    hideStockPanels();
    // The holdings or the marque list stay with the second way back to the market.
    if (holdings) {
        showPanelBeside(nullptr, true);
    } else if (marques) {
        need(sh, "List_Marques").show();
        need(sh, "Button_ReturnToStockMain2").show();
    } else {
        need(sh, "List_Stock").show();
    }
    need(sh, "Panel_PlayerRestructure").show();
    auto& cities = need<gui::ComboBox>(sh, "Combo_Restructure_HQ");
    auto& ids = need<gui::ComboBox>(sh, "Combo_Restructure_HQ_Hidden");
    cities.clearItems();
    ids.clearItems();
    s_.pumpWindowMessage();
    // City names and ids are added in the same loop, so an index means the same city in both combo
    // boxes. The list shows names, the hidden one holds the ids that the game data needs.
    for (int city : data_.getMarqueCity()) {
        if (auto* item = cities.createTextItem(data_.getCityNameFromID(city) + ", " + data_.getCityCountryFromID(city),
                                               s_.getFontName(1, 12), gui::ColourValue::Black))
            common::forwardListItemWheel(*item);
        ids.createTextItem(std::to_string(city), s_.getFontName(1, 12), gui::ColourValue::Black);
    }
    s_.pumpWindowMessage();
    setComboScrollButtonSize(&cities, 11);
    // Both start on entry 0, ids first, so a handler that runs when the city is selected finds a
    // matching id already in place.
    if (ids.getNumberOfItems() > 0) ids.selectItem(0);
    if (cities.getNumberOfItems() > 0) cities.selectItem(0);
    need<gui::CheckBox>(sh, "CheckBox_Restructure_Rename").setChecked(false);
    // The current logo is shown as the starting picture and passed on as the one to keep, so the
    // player can return to it after trying others.
    const std::string logo = data_.getCompanyLogo();
    need<gui::Image>(sh, "Image_Restructure_NewLogo_Logo").setImage(logo);
    fillLogoCombo("Combo_Restructure_NewLogo", logo, 11);
}

void FinanceScreen::onRestructureEvent(const std::string& w) {
    // Works in three stages. The first handles opening and the two combo boxes, the second writes
    // the cost for any event that reaches this handler, and the third goes on for the apply button
    // only.
    gui::Sheet& sh = *sheet_;
    if (!data_.isOpen()) return;
    if (w == "Button_Restructure") {
        openRestructurePanel();
    } else if (w == "Combo_Restructure_NewLogo") {
        const std::string file = logoFileNamed(need<gui::TextUser>(sh, "Combo_Restructure_NewLogo").getText());
        if (!file.empty()) need<gui::Image>(sh, "Image_Restructure_NewLogo_Logo").setImage(file);
    } else if (w == "Combo_Restructure_HQ") {
        const gui::ListItem* city = need<gui::ComboBox>(sh, "Combo_Restructure_HQ").getSelectedItem();
        auto& ids = need<gui::ComboBox>(sh, "Combo_Restructure_HQ_Hidden");
        // Carries the choice over to the hidden list by index, which is checked against its length
        // first.
        if (city && city->getIndex() < static_cast<int>(ids.getNumberOfItems())) ids.selectItem(city->getIndex());
    }
    // Must follow the branches above: after a change of city the hidden combo box already holds
    // the new id, so the cost is that of the new choice. The same value is tested against the cash
    // and charged below.
    const std::int64_t cost = restructuringCostShown();
    setLabel("Label_Restructure_Costs", s_.formatWord(14512, grouped(cost)), 12, true);
    if (w != "Button_Restructure_Apply") return;

    const bool rename = need<gui::CheckBox>(sh, "CheckBox_Restructure_Rename").getChecked();
    const bool newLogo = need<gui::CheckBox>(sh, "CheckBox_Restructure_NewLogo").getChecked();
    const bool move = need<gui::CheckBox>(sh, "CheckBox_Restructure_HQ").getChecked();
    // Nothing ticked is nothing to do; the rest is refused before anything changes.
    if (!rename && !newLogo && !move) return;
    const std::string name = trimmedName(need<gui::TextUser>(sh, "TextBox_Restructure_Rename").getText());
    // The city's id stays text here, in the form the hidden combo box holds it.
    const std::string city = need<gui::TextUser>(sh, "Combo_Restructure_HQ_Hidden").getText();
    if (rename && name.empty()) return showMessage(s_.getWord(33000), true);
    if (rename && data_.checkIfMarqueExists(name)) return showMessage(s_.getWord(14491), true);
    // Cash equal to the cost is enough; just a smaller amount is refused.
    if (data_.getCompanyCash(0) < cost) return showMessage(s_.getWord(33001), true);
    const std::string logo = logoFileNamed(need<gui::TextUser>(sh, "Combo_Restructure_NewLogo").getText());
    // The three flags tell the game data which parts to carry out. Name, logo and city are handed
    // over in any case, ticked or not.
    if (!data_.restructureCompany(rename, newLogo, move, name, logo, city, cost)) return showMessage(s_.getWord(406), true);
    updateBottomPanel();
    need(sh, "Window_Stocks").hide();
    // The selection is dropped before the window is opened anew, so that the old row does not
    // carry over into the refilled list.
    need<gui::List>(sh, "List_Stock").clearSelection();
    updateBottomPanel();
    // The same flag as in refreshMarqueList marks this press as a refresh and not a click of the
    // player.
    refreshingStocksWindow_ = true;
    common::pressButton(sh, "Button_UpperPanel_Stocks");
    refreshingStocksWindow_ = false;
    logAction(0, s_.getWord(17014), s_.formatWord(17015, data_.getCurrentTurn(true), data_.getCurrentYear(true), name, city));
    s_.playSound("Success");
}

}  // namespace finance
