// The banking window: the summary of the company's money, the four panels (line of credit,
// loans, bonds, pensions) one at a time, and the bond chart page.
#include <algorithm>

#include "data/core/GameData.h"
#include "gui/ComboBox.h"
#include "gui/List.h"
#include "gui/ListItem.h"
#include "gui/RadioButton.h"
#include "gui/ScrollBar.h"
#include "gui/TextBox.h"
#include "gui/TextUser.h"
#include "app/GuiTextFitting.h"
#include "base/PageEscaping.h"
#include "screens/finance/FinanceRules.h"
#include "screens/finance/FinanceScreen.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"

namespace finance {

using common::need;

namespace {

// showBankingPanel walks these names and shows the one that equals its argument, hiding the rest.
// A panel added to the window but not here would stay visible under the next one opened.
const char* const kBankingPanels[] = {"Panel_Banking_LineOfCredit", "Panel_Banking_Loans", "Panel_Banking_Bonds",
                                      "Panel_Banking_Pensions"};

// A list of text columns in the monospace font: each column as wide as its widest cell drawn,
// in widths of "A", and two more (a cell in wide glyphs takes the room it is drawn in), the
// header row first (selectable only where headerPicked), and a hidden combo box whose item i
// holds the row id of list row i (empty for the header).
void fillColumnList(ScreenServices& s, gui::List& list, gui::ComboBox& ids, const std::vector<std::string>& header,
                    const std::vector<std::vector<std::string>>& rows, const std::vector<int>& rowIds,
                    bool headerPicked) {
    // The list and the hidden combo box are emptied together, because selectedRowId uses a list
    // index as a combo index. If one kept old entries, a selected row would yield the id of
    // another record.
    list.clearItems();
    ids.clearItems();
    const std::string mono = s.getFontName(2, 12);
    int glyph = s.textWidth("A", mono);
    // The line builder divides by glyph, so a measured width of 0 would end in a division by zero.
    if (glyph == 0) glyph = 1;
    std::vector<int> widths(header.size(), 0);
    // Cells beyond the last header column are left out of the measuring, since the header alone
    // sets the number of columns. Both callers pass four headings and four cells a row, so the
    // line builder below finds a width for each cell.
    auto measure = [&](const std::vector<std::string>& cells) {
        for (std::size_t c = 0; c < cells.size() && c < widths.size(); ++c)
            widths[c] = std::max(widths[c], s.textWidth(cells[c], mono));
    };
    measure(header);
    for (const auto& row : rows) measure(row);
    // Pads each cell to a whole number of glyph widths, so that columns line up from row to row.
    // With a glyph of 7 and a widest cell of 45, 45 / 7 gives 6 and the two extra make 8 glyphs,
    // or 56. The division can drop nearly a whole glyph, which the extra two more than cover.
    auto line = [&](const std::vector<std::string>& cells) {
        std::string text;
        for (std::size_t c = 0; c < cells.size(); ++c)
            text += (c ? "  " : "") + s.padTextToWidth(cells[c], widths[c] / glyph + 2, mono);
        return text;
    };
    // One call adds a row to both controls, with the same position in each. The id travels as
    // text, because a combo item has no other field here to hold it.
    auto add = [&](const std::vector<std::string>& cells, bool enabled, const std::string& id) {
        if (auto* item = list.createTextItem({gui::TextSegment(mono, gui::ColourValue::White, line(cells))})) {
            item->setEnabled(enabled);
            common::forwardListItemWheel(*item);
        }
        ids.createTextItem(id, mono, gui::ColourValue::Black);
    };
    // The header takes index 0 in both controls, so data row r stands at index r + 1. A first
    // record with id 42 is list row 1, and combo item 1 reads "42".
    add(header, headerPicked, "");
    s.pumpWindowMessage();
    // rowIds must be at least as long as rows. The callers keep to this by pushing one id for each
    // row in the same loop.
    for (std::size_t r = 0; r < rows.size(); ++r) add(rows[r], true, std::to_string(rowIds[r]));
    s.pumpWindowMessage();
    showListHorizontalScrollIfNeeded(&list);
    updateListHorizontalScroll(&list);
    // The size is worked out from the data rows; the header is not counted.
    setScrollButtonSize(list.getVScrollBar(), 5, static_cast<float>(rows.size()));
}

// The id that the hidden combo box holds for the first selected row; 0 for none or the header.
int selectedRowId(gui::List& list, gui::ComboBox& ids) {
    // Looks at the first selected row and ignores further ones. The combo box is used as a lookup
    // table: the item at the row's index is selected, then its text is read back as a number. The
    // hidden combo's own selection therefore changes with each call.
    auto selection = list.getSelection();
    if (selection.empty()) return 0;
    ids.selectItem(selection.front()->getIndex());
    return static_cast<int>(parseAmount(ids.getText()));
}

}  // namespace

// ---- summary ----

void FinanceScreen::refreshBankingSummary() {
    // Collects the figures from several queries and writes them to the summary labels. The values
    // start at zero and the queries are skipped without an open game, so the window can be
    // refreshed at that time too. Taking or repaying a loan and issuing or calling a bond run this
    // again, while the line of credit handler renews just its own four figures.
    float g = 0, growth = 0;
    // The banking query fills v[0] to v[7], and this summary uses v[7], the cash, alone. The other
    // entries are there because the call needs somewhere to write.
    std::int64_t v[9] = {};
    int credit = 0;
    if (data_.isOpen()) {
        data_.getInterestRates(g, growth);
        data_.reteiveBankingData(v[0], v[1], v[2], v[3], v[4], v[5], credit, v[6], v[7], 0);
    }
    const std::int64_t cash = v[7];
    // k is a fraction of the cash, not a percentage. With k = 0.0025 and cash of 1,000,000, the
    // rate label reads "0.2500%" and the income label shows 2,500.
    const double k = cashInterestFraction(g);
    setLabel("Label_Banking_Balance_Val", money(cash));
    setLabel("Label_Banking_Interest_Val", fmt::format("{0:.4f}", static_cast<float>(k) * 100.0f) + "%");
    // The product is taken in double because a float keeps only about seven digits, too few for
    // large cash amounts. The cast then cuts off the part below one unit.
    setLabel("Label_Banking_Income_Val", money(static_cast<std::int64_t>(static_cast<double>(cash) * k)));
    refreshSummaryCreditLine();
    std::int64_t loans = 0, payments = 0;
    float highest = 0, lowest = 0;
    int longest = 0, shortest = 0;
    if (data_.isOpen()) data_.getCurrentLoanOverview(loans, highest, lowest, payments, longest, shortest);
    setLabel("Label_Banking_TotalLoans_Val", money(loans));
    // Loan rates are growth factors, so 1.07 is shown as 7 percent. A highest rate of 0 has its
    // own text, since the usual sum would turn it into -100 percent.
    setLabel("Label_Banking_LoanHighestInterest_Val",
             highest == 0 ? s_.formatWord(14740, 0) : percentText((highest - 1.0f) * 100.0f));
    setLabel("Label_Banking_LoanSoonDueDate_Val", s_.formatWord(340, shortest));
    setLabel("Label_Banking_LoanMonthlyPayment_Val", money(payments));
    std::int64_t bonds = 0, due = 0, largest = 0, nearestAmount = 0;
    int nearest = 0, largestMaturity = 0;
    float coupon = 0;
    if (data_.isOpen()) data_.getCurrentBondOverview(bonds, nearest, largestMaturity, due, largest, nearestAmount, coupon);
    setLabel("Label_Banking_TotalBonds_Val", money(bonds));
    setLabel("Label_Banking_BondSoonMature_Val", std::to_string(nearest));
    setLabel("Label_Banking_BondYearlyPayment_Val", money(due));
    // The coupon is a plain fraction, unlike the loan factor above, so nothing is subtracted: 0.05
    // is shown as 5 percent.
    setLabel("Label_Banking_BondHighestRate_Val", percentText(static_cast<float>(coupon * 100.0)));
    // Without benefits, or without an open game, the four pension labels are not written and keep
    // the text they had.
    if (data_.benefits && data_.isOpen()) {
        std::int64_t p[4] = {};
        data_.getPensionDataForFinancials(p[0], p[1], p[2], p[3]);
        const char* const labels[] = {"Label_Banking_TotalPensions_Val", "Label_Banking_PensionsPayout_Val",
                                      "Label_Banking_PensionsFunds_Val", "Label_Banking_PensionsUnfunded_Val"};
        // The order of labels must follow the order in which the query fills p: total, payout,
        // funds, unfunded.
        for (int i = 0; i < 4; ++i) setLabel(labels[i], money(p[i]));
    }
    // The fitting comes after the last label is written, so that it works on the final texts.
    s_.fitTextToWidget(&need(*sheet_, "Window_Banking"));
}

// The summary's four line-of-credit figures, read anew.
void FinanceScreen::refreshSummaryCreditLine() {
    // Kept apart from the full refresh so that drawing on the credit line, or getting a new one,
    // can renew these labels without querying loans, bonds and pensions again. Without an open
    // game the default values of the offer are shown.
    CreditLineOffer line;
    if (data_.isOpen()) data_.getLineOfCreditForCompany(0, line);
    setLabel("Label_Banking_LOCredit_Val", grouped(line.limit));
    setLabel("Label_Banking_LOCBalance_Val", grouped(line.balance));
    // monthlyRate is a fraction for one month, shown here as a yearly percentage without
    // compounding: 0.01 gives 0.01 * 12 * 100 = 12. The minimum payment below uses the monthly
    // rate as it is, so a balance of 5,000 gives 50.
    setLabel("Label_Banking_LOCInterest_Val", percentText(static_cast<float>(line.monthlyRate * 12.0f * 100.0)));
    setLabel("Label_Banking_LOCMinPayment_Val",
             grouped(static_cast<std::int64_t>(static_cast<float>(line.balance) * line.monthlyRate)));
}

// Switches the window to one panel and writes the word numbered header above it. The name must be
// one of kBankingPanels: with another string the loop would hide all four and show none.
void FinanceScreen::showBankingPanel(const char* panel, int header) {
    // One side is made a std::string so that the characters are compared; two const char pointers
    // would compare addresses.
    for (const char* p : kBankingPanels) need(*sheet_, p).setVisible(std::string(p) == panel);
    setLabel("Label_Banking_Header", s_.getWord(header));
}

// ---- line of credit ----

void FinanceScreen::onLineOfCreditEvent(const std::string& w) {
    // Serves the buttons, radio buttons and text box of the credit line panel, told apart by
    // widget name. The first branch fills the panel from the game data. Branches that change the
    // line and want the panel redrawn press Button_LineOfCredit afterwards, so the filling is
    // written in one place.
    gui::Sheet& sh = *sheet_;
    if (!data_.isOpen()) return;
    if (w == "Button_LineOfCredit") {
        showBankingPanel("Panel_Banking_LineOfCredit", 14647);
        need(sh, "Panel_LOC_NewLine").setScrollOffset(gui::Point(0, 0));
        CreditLineOffer line;
        data_.getLineOfCreditForCompany(0, line);
        // The same sum as in refreshSummaryCreditLine, fraction cut off in the same way, so that
        // panel and summary agree. A change to one needs the same change in the other.
        const std::int64_t minimum = static_cast<std::int64_t>(static_cast<float>(line.balance) * line.monthlyRate);
        std::string grade;
        data_.getCompanyCreditRating(grade);
        setLabel("Label_Banking_LOC_LineOfCredit_Val", money(line.limit));
        setLabel("Label_Banking_LOC_Balance_Val", money(line.balance));
        // What can still be drawn is the limit less the balance: 50,000 with 12,000 owed leaves
        // 38,000.
        setLabel("Label_Banking_LOC_Avaliable_Val", money(line.limit - line.balance));
        setLabel("Label_Banking_LOC_Interest_Val", percentText(static_cast<float>(line.monthlyRate * 12.0f * 100.0)));
        setLabel("Label_Banking_LOC_MinimumPayment_Val", money(minimum));
        setLabel("Label_Banking_LOC_CurrentPayment_Val", money(line.payment));
        // The global rate is a factor, so 1.045 is shown as 4.5 percent, whereas the line's own
        // rate above is a monthly fraction.
        setLabel("Label_Banking_LOC_GlobalInterest_Val", percentText((data_.getGlobalInterestRate() - 1.0f) * 100.0));
        setLabel("Label_Banking_LOC_CreditRating_Val", grade);
        // Showing the mode stores nothing: the radio buttons are set quietly.
        const char* mode = line.minimumPayment ? "RadioButton_Banking_LOC_PaymentMinimum"
                           : line.payment == 0 ? "RadioButton_Banking_LOC_PaymentNone"
                                               : "RadioButton_Banking_LOC_PaymentMonthly";
        // The box is filled just for a fixed monthly sum, since no payment and minimum payment
        // have radio buttons of their own. With minimumPayment false and a payment of 500, the box
        // reads "500" and the monthly button is picked. In the other two modes the box keeps its
        // text.
        if (!line.minimumPayment && line.payment != 0)
            need<gui::TextBox>(sh, "TextBox_LOC_PaymentMonthly").setText(std::to_string(line.payment));
        auto& radio = need<gui::RadioButton>(sh, mode);
        radio.setEnabled(false);
        radio.select();
        // Enabling must follow the quiet selection, or the player could no longer click the mode
        // that is shown.
        radio.setEnabled(true);
        if (tutorialAt(kBanking)) tutorialTo(8002, "TA_Banking-3.ogg");
        need<gui::Window>(sh, "Window_MainTutorial_Start").bringToFront();
        s_.fitTextToWidget(&need(sh, "Window_Banking"));
    } else if (w == "Button_Banking_LOC_NewLineOfCredit_Apply") {
        // The offer is taken first and the views are renewed after it, since bottom panel, summary
        // and panel read the stored line.
        data_.appliedForNewCreditLine(0, data_.creditLineOffer);
        setLabel("Label_Banking_LOC_NewLineOfCredit_Details", s_.formatWord(14861, data_.getPlayerName()));
        updateBottomPanel();
        refreshSummaryCreditLine();
        common::pressButton(sh, "Button_LineOfCredit");
        CreditLineOffer line;
        // The line is read back after the application, so the log names the limit now in force and
        // not the one on offer.
        data_.getLineOfCreditForCompany(0, line);
        logAction(1, s_.getWord(17016),
                  s_.formatWord(17017, data_.getCurrentTurn(true), data_.getCurrentYear(true), grouped(line.limit)));
        s_.playSound("Success");
        // Hidden once used, so that the same offer cannot be applied for again from the open
        // panel.
        need(sh, "Button_Banking_LOC_NewLineOfCredit_Apply").hide();
        s_.fitTextToWidget(&need(sh, "Window_Banking"));
    } else if (w == "RadioButton_Banking_LOC_PaymentNone" || w == "RadioButton_Banking_LOC_PaymentMinimum") {
        // A button that is not selected stores nothing, so an event from the one just switched off
        // cannot overwrite the new mode. The payment value doubles as the mode: 0 means no payment
        // and -1 the minimum payment.
        if (need<gui::RadioButton>(sh, w).getSelected())
            data_.setLineOfCreditPayment(0, w == "RadioButton_Banking_LOC_PaymentNone" ? 0 : -1);
    } else if (w == "RadioButton_Banking_LOC_PaymentMonthly" || w == "TextBox_LOC_PaymentMonthly") {
        auto& box = need<gui::TextBox>(sh, "TextBox_LOC_PaymentMonthly");
        auto& radio = need<gui::RadioButton>(sh, "RadioButton_Banking_LOC_PaymentMonthly");
        // This test is for the radio button alone. Typing in the box goes on even when another
        // mode is selected, and the end of this branch then switches to the monthly mode.
        if (w == "RadioButton_Banking_LOC_PaymentMonthly" && !radio.getSelected()) return;
        // An empty box, or one with a single blank, is written as "0" so that the player sees the
        // amount that is stored.
        if (box.getText().empty() || box.getText() == " ") box.setText("0");
        data_.setLineOfCreditPayment(0, parseAmount(box.getText()));
        // The selection comes after the amount is stored. Should it raise this handler again, the
        // same text is read and the same amount stored once more.
        if (!radio.getSelected()) radio.select();
    } else if (w == "Button_Banking_LOC_PaymentWidthdraw") {
        const std::int64_t typed = parseAmount(need<gui::TextBox>(sh, "TextBox_LOC_PaymentWidthdraw").getText());
        // The line lends no more than it has free: the log names what it lent.
        const std::int64_t drawn = data_.setLineOfCreditWithdraw(0, typed);
        updateBottomPanel();
        refreshSummaryCreditLine();
        common::pressButton(sh, "Button_LineOfCredit");
        // The amount returned is logged, not the one typed: with 3,000 free and 10,000 typed, the
        // entry says 3,000.
        logAction(0, s_.formatWord(17018, grouped(drawn)), "");
        s_.playSound("Success");
        s_.fitTextToWidget(&need(sh, "Window_Banking"));
    } else if (w == "Button_Banking_LOC_PaymentOneTime" || w == "Button_Banking_LOC_PaymentAll") {
        // Paying all does not read the text box: the amount goes in as 0 and the flag tells the
        // game data to settle the whole balance. The log entry for it carries no amount.
        const bool all = w == "Button_Banking_LOC_PaymentAll";
        const std::int64_t typed = all ? 0 : parseAmount(need<gui::TextBox>(sh, "TextBox_LOC_PaymentOneTime").getText());
        // The repayment is limited to the cash and the balance: the log names what is repaid.
        const std::int64_t repaid = data_.setLineofCreditOneTimePayment(typed, all);
        updateBottomPanel();
        showMessage(s_.getWord(14663));
        logAction(0, all ? s_.getWord(17020) : s_.formatWord(17019, grouped(repaid)), "");
        s_.playSound("Success");
    }
}

// ---- loans ----

void FinanceScreen::onLoansClicked(const std::string& w) {
    // Fills the loans panel: offer or reason for none, the list of running loans, the overview and
    // the two sliders. The sign and payback handlers press Button_Loans to come back here, so what
    // this method reads must be up to date before they do so.
    if (w != "Button_Loans" || !data_.isOpen()) return;
    gui::Sheet& sh = *sheet_;
    showBankingPanel("Panel_Banking_Loans", 14648);
    // An offer counts only while no loan was taken this month and its amount is not 0. The two
    // panels get opposite values, so exactly one of them is visible.
    const bool offered = !data_.loanTakenThisMonth && data_.loanOffer.amount != 0;
    need(sh, "Panel_Loans_New").setVisible(offered);
    need(sh, "Panel_Loans_NoNew").setVisible(!offered);
    // There are two reasons for having no offer. A loan already taken this month gets a text with
    // the player's name, and a month without an offer gets a plain one.
    if (!offered)
        setLabel("Label_Banking_Loans_NoOffer",
                 data_.loanTakenThisMonth ? s_.formatWord(341, s_.formatWord(14861, data_.getPlayerName())) : s_.getWord(342));
    fillLoanList();
    std::int64_t total = 0, payments = 0;
    float highest = 0, lowest = 0;
    int longest = 0, shortest = 0;
    data_.getCurrentLoanOverview(total, highest, lowest, payments, longest, shortest);
    std::string grade;
    data_.getCompanyCreditRating(grade);
    setLabel("Label_Banking_Loan_TotalLoans_Val", grouped(total));
    // With no loans the rate may be 0, which would show as -100 percent. Raising it to at least 1
    // turns that into 0, while 1.08 still gives 8 percent.
    setLabel("Label_Banking_Loan_HighestInterest_Val", percentText((std::max(highest, 1.0f) - 1.0f) * 100.0f));
    setLabel("Label_Banking_Loan_LowestInterest_Val", percentText((std::max(lowest, 1.0f) - 1.0f) * 100.0f));
    setLabel("Label_Banking_Loan_MonthlyPayment_Val", grouped(payments));
    setLabel("Label_Banking_Loan_LongestTerm_Val", s_.formatWord(340, longest));
    setLabel("Label_Banking_Loan_ShortestTerm_Val", s_.formatWord(340, shortest));
    setLabel("Label_Banking_Loan_GlobalInterest_Val", percentText((data_.getGlobalInterestRate() - 1.0f) * 100.0));
    setLabel("Label_Banking_Loan_CreditRating_Val", grade);
    setLabel("Label_Banking_Loans_Offer", s_.formatWord(14653, data_.loanOffer.bankName));
    // The sliders start at the whole offer; their change shows it.
    need<gui::ScrollBar>(sh, "HScrollBar_Banking_Loan_Takeout").setPercentage(1);
    need<gui::ScrollBar>(sh, "HScrollBar_Banking_Loans_TermLength").setPercentage(1);
    // Called directly, so that the labels match the offer even if the bars already stood at 1 and
    // report no change.
    onLoanSlidersChanged();
    if (tutorialAt(kBanking)) {
        tutorialTo(8008, "TA_Banking-9.ogg");
        // The tutorial speaks of an offer this month lacks: say so, below its page.
        if (need(sh, "Panel_Loans_NoNew").getVisible()) {
            auto& warning = need<gui::Window>(sh, "Window_Warning");
            place("Window_Warning", true);
            // The shift is relative to the window's present position, so it must come after
            // place().
            warning.setPosition(warning.getPosition().x, warning.getPosition().y + 150);
            setLabel("Label_WarningInfo", s_.getWord(9721), 12, true);
        }
    }
    s_.fitTextToWidget(&need(sh, "Window_Banking"));
}

// Rebuilds the list from the game data, pushing each loan's indexId alongside its row. That id is
// what payOffLoan is given later through selectedRowId, so the two vectors must grow together. The
// header cannot be selected here.
void FinanceScreen::fillLoanList() {
    std::vector<std::vector<std::string>> rows;
    std::vector<int> ids;
    for (const LoanRecord& l : data_.getListofExistingLoans()) {
        rows.push_back({money(l.amount), s_.formatWord(340, l.term), percentText((l.interest - 1.0f) * 100.0f),
                        money(l.monthlyPayment)});
        ids.push_back(l.indexId);
    }
    fillColumnList(s_, need<gui::List>(*sheet_, "List_Existing_Loans"),
                   need<gui::ComboBox>(*sheet_, "Combo_Existing_Loans_Hidden"),
                   {s_.getWord(14649), s_.getWord(14650), s_.getWord(14651), s_.getWord(14652)}, rows, ids, false);
}

// Recomputes the loan from the offer and both bar positions, and changes nothing but labels.
// Signing calls shapeLoan with the same inputs, so the terms signed are the ones the player has
// just seen.
void FinanceScreen::onLoanSlidersChanged() {
    gui::Sheet& sh = *sheet_;
    const ShapedLoan loan = shapeLoan(data_.loanOffer, need<gui::ScrollBar>(sh, "HScrollBar_Banking_Loan_Takeout").getPercentage(),
                                      need<gui::ScrollBar>(sh, "HScrollBar_Banking_Loans_TermLength").getPercentage());
    setLabel("Label_Banking_Loans_TakeoutAmount", s_.formatWord(399, grouped(loan.amount)));
    setLabel("Label_Banking_Loans_TermLength", s_.formatWord(402, loan.term));
    setLabel("Label_Banking_Loans_Interest", s_.formatWord(400, fmt::format("{0:.1f}", (loan.interest - 1.0f) * 100.0f)));
    setLabel("Label_Banking_Loans_MonthlyPayment", s_.formatWord(403, grouped(loan.monthlyPayment)));
    s_.fitTextToWidget(&need(sh, "Window_Banking"));
}

void FinanceScreen::onLoanSignOrPaybackClicked(const std::string& w) {
    gui::Sheet& sh = *sheet_;
    if (!data_.isOpen()) return;
    if (w == "Button_Banking_TO_Sign") {
        const ShapedLoan shaped =
            shapeLoan(data_.loanOffer, need<gui::ScrollBar>(sh, "HScrollBar_Banking_Loan_Takeout").getPercentage(),
                      need<gui::ScrollBar>(sh, "HScrollBar_Banking_Loans_TermLength").getPercentage());
        // A loan of nothing is no loan: it is refused and the month's offer stays.
        if (shaped.amount <= 0) {
            showMessage(s_.getWord(407), true);
            return;
        }
        // Starts from a copy of the offer, so that fields such as the bank's name come along, then
        // replaces the four that the sliders shape. data_.loanOffer is not touched, which lets a
        // refused loan be tried again.
        LoanRecord loan = data_.loanOffer;
        loan.amount = shaped.amount;
        loan.term = shaped.term;
        loan.interest = shaped.interest;
        loan.monthlyPayment = shaped.monthlyPayment;
        if (!data_.takeLoan(0, loan)) {
            showMessage(s_.getWord(406), true);
            return;
        }
        refreshBankingSummary();
        updateBottomPanel();
        // Set only after takeLoan has succeeded, and before the button press: the refilled panel
        // reads this flag to replace the offer with the reason for having none.
        data_.loanTakenThisMonth = true;
        common::pressButton(sh, "Button_Loans");
        logAction(1, s_.formatWord(17002, grouped(loan.amount)),
                  s_.formatWord(17003, data_.getCurrentTurn(true), data_.getCurrentYear(true), loan.term,
                                grouped(loan.amount), static_cast<int>(loan.interest * 100.0f)));
        s_.playSound("Success");
    } else if (w == "Button_Loans_Payback") {
        auto& list = need<gui::List>(sh, "List_Existing_Loans");
        if (list.getSelection().empty()) {
            s_.playSound("Error");
            return;
        }
        // A refusal ends here with the list and selection as they were, so the player can choose
        // another loan.
        if (!data_.payOffLoan(selectedRowId(list, need<gui::ComboBox>(sh, "Combo_Existing_Loans_Hidden")))) {
            showMessage(s_.getWord(1798), true);
            return;
        }
        // Summary, bottom panel and loans panel are each redrawn from the game data, which no
        // longer holds the debt as it was. Refilling the list also drops the old selection.
        refreshBankingSummary();
        updateBottomPanel();
        common::pressButton(sh, "Button_Loans");
        logAction(0, s_.getWord(17004), "");
        s_.playSound("Success");
    }
}

// ---- bonds ----

void FinanceScreen::onBondsEvent(const std::string& w) {
    // Serves the bonds panel: opening it, choosing a bond, calling one back and issuing a new one.
    // The last two change the game data, refresh the summary and press Button_Bonds, which runs
    // the first branch again.
    gui::Sheet& sh = *sheet_;
    if (!data_.isOpen()) return;
    if (w == "Button_Bonds") {
        setLabel("Label_Banking_Header", s_.getWord(13912));
        std::string grade;
        data_.getCompanyCreditRating(grade);
        showBankingPanel("Panel_Banking_Bonds", 13912);
        // Bonds are limited by the year, where loans are limited by the month. Once some were
        // issued, the panel shows the reason even if an offer amount remains.
        const bool offered = data_.bondOffer.amount >= 1 && !data_.bondsIssuedThisYear;
        need(sh, "Panel_Bonds_New").setVisible(offered);
        need(sh, "Panel_Bonds_NoNew").setVisible(!offered);
        const std::string rate = fmt::format("{0:.1f}", (data_.getGlobalInterestRate() - 1.0f) * 100.0f);
        // The flag picks the wording: already issued this year, or no offer at all. Both texts
        // quote the global rate.
        if (!offered)
            setLabel("Label_Banking_Bonds_NoOffer", s_.formatWord(data_.bondsIssuedThisYear ? 14627 : 14626, rate));
        std::int64_t total = 0, due = 0, largest = 0, nearestAmount = 0;
        int nearest = 0, largestMaturity = 0;
        float coupon = 0;
        data_.getCurrentBondOverview(total, nearest, largestMaturity, due, largest, nearestAmount, coupon);
        setLabel("Label_Banking_Bonds_TotalParValues_Val", money(total));
        setLabel("Label_Banking_Bonds_Soonest_Maturity_Val", std::to_string(nearest));
        setLabel("Label_Banking_Bonds_Highest_Maturity_Val", std::to_string(largestMaturity));
        setLabel("Label_Banking_Bonds_DueThisYear_Val", money(due));
        setLabel("Label_Banking_Bonds_SoonestParValue_Val", money(nearestAmount));
        setLabel("Label_Banking_Bonds_HighestParValue_Val", money(largest));
        setLabel("Label_Banking_Bonds_GlobalInterest_Val", s_.formatWord(14740, rate));
        setLabel("Label_Banking_Bonds_CreditRating_Val", grade);
        need<gui::ScrollBar>(sh, "HScrollBar_Banking_Bonds_FundsRaised").setPercentage(0.5f);
        need<gui::ScrollBar>(sh, "HScrollBar_Banking_Bond_MaturityDate").setPercentage(0.5f);
        fillBondList();
        if (tutorialAt(kBanking)) {
            tutorialTo(8012, "TA_Banking-13.ogg");
            if (need(sh, "Panel_Bonds_NoNew").getVisible()) {
                place("Window_Warning", true);
                setLabel("Label_WarningInfo", s_.getWord(9721), 12, true);
            }
        }
        s_.fitTextToWidget(&need(sh, "Window_Banking"));
    } else if (w == "List_Existing_Bonds") {
        auto& list = need<gui::List>(sh, "List_Existing_Bonds");
        // An empty selection leaves the payback button as it is, since there is no bond to ask
        // about.
        if (list.getSelection().empty()) return;
        const int bond = selectedRowId(list, need<gui::ComboBox>(sh, "Combo_Existing_Bonds_Hidden"));
        // The button's visibility follows the chosen bond, so it is renewed with each selection: a
        // bond that cannot be called hides it.
        need(sh, "Button_Bonds_Payback").setVisible(data_.canCallBond(bond));
    } else if (w == "Button_Bonds_Payback") {
        auto& list = need<gui::List>(sh, "List_Existing_Bonds");
        if (list.getSelection().empty()) {
            s_.playSound("Error");
            return;
        }
        if (!data_.bondCall(selectedRowId(list, need<gui::ComboBox>(sh, "Combo_Existing_Bonds_Hidden")))) {
            showMessage(s_.getWord(1798), true);
            return;
        }
        refreshBankingSummary();
        updateBottomPanel();
        common::pressButton(sh, "Button_Bonds");
        logAction(0, s_.getWord(17005), "");
        s_.playSound("Success");
        // The button was shown for the bond just called. The refilled list has no selection, so it
        // is hidden until a bond is picked again.
        need(sh, "Button_Bonds_Payback").hide();
    } else if (w == "Button_Banking_GenerateBond") {
        // The same function and bars as in onBondSlidersChanged, so the bond issued has the terms
        // shown on the labels.
        const BondTerms t = bondTerms(data_.bondOffer, need<gui::ScrollBar>(sh, "HScrollBar_Banking_Bonds_FundsRaised").getPercentage(),
                                      need<gui::ScrollBar>(sh, "HScrollBar_Banking_Bond_MaturityDate").getPercentage());
        BondRecord bond = data_.bondOffer;
        bond.amount = t.amount;
        bond.couponRate = t.couponRate;
        bond.couponPayout = t.couponPayout;
        // maturity takes the number of years here, not a calendar year; the slider label adds the
        // current year to the same number.
        bond.maturity = t.years;
        if (!data_.issueNewBonds(0, bond)) {
            showMessage(s_.getWord(406), true);
            return;
        }
        // As with loans, the flag is set after success and before Button_Bonds is pressed, since
        // the panel reads it to decide whether to offer again.
        data_.bondsIssuedThisYear = true;
        refreshBankingSummary();
        updateBottomPanel();
        common::pressButton(sh, "Button_Bonds");
        logAction(1, s_.formatWord(17006, grouped(t.amount)),
                  s_.formatWord(17007, data_.getCurrentTurn(true), data_.getCurrentYear(true), grouped(t.couponPayout),
                                fmt::format("{0:.2f}", t.couponRate)));
        s_.playSound("Success");
    }
}

void FinanceScreen::fillBondList() {
    std::vector<std::vector<std::string>> rows;
    std::vector<int> ids;
    // The last column shows the par value for a bond that matures next year and the coupon for the
    // others. In 1925, a bond of 100,000 with a 4,000 coupon shows 100,000 if it matures in 1926
    // and 4,000 if it matures in 1930.
    const int nextYear = data_.getCurrentYear(true) + 1;
    for (const BondRecord& b : data_.getListofExistingBonds()) {
        rows.push_back({money(b.amount), std::to_string(b.maturity), percentText(b.couponRate * 100.0f),
                        money(b.maturity == nextYear ? b.amount : b.couponPayout)});
        ids.push_back(b.indexId);
    }
    // The final true lets the header be selected in this list, unlike the loan list; selectedRowId
    // gives 0 for it.
    fillColumnList(s_, need<gui::List>(*sheet_, "List_Existing_Bonds"),
                   need<gui::ComboBox>(*sheet_, "Combo_Existing_Bonds_Hidden"),
                   {s_.getWord(14631), s_.getWord(14630), s_.getWord(14629), s_.getWord(14628)}, rows, ids, true);
}

// Shows the terms that the two bars make of the offer and stores nothing. Issuing reads the bars
// anew, so no value has to be kept between the two.
void FinanceScreen::onBondSlidersChanged() {
    gui::Sheet& sh = *sheet_;
    const BondTerms t = bondTerms(data_.bondOffer, need<gui::ScrollBar>(sh, "HScrollBar_Banking_Bonds_FundsRaised").getPercentage(),
                                  need<gui::ScrollBar>(sh, "HScrollBar_Banking_Bond_MaturityDate").getPercentage());
    setLabel("Label_Banking_Bonds_FundsRaised", s_.formatWord(14636, grouped(t.amount)));
    // The term is shown as a year: 10 years from 1925 reads 1935. Without an open game the count
    // starts from 0.
    setLabel("Label_Banking_Bond_MaturityDate",
             s_.formatWord(14635, (data_.isOpen() ? data_.getCurrentYear(true) : 0) + t.years));
    setLabel("Label_Banking_Bond_Interest", s_.formatWord(14634, fmt::format("{0:.1f}", t.couponRate * 100.0f)));
    setLabel("Label_Banking_Bond_Coupon", s_.formatWord(14633, grouped(t.couponPayout)));
    s_.fitTextToWidget(&need(sh, "Window_Banking"));
}

// ---- pensions ----

void FinanceScreen::onPensionsEvent(const std::string& w) {
    // Opens the pension panel with its captions, amounts and rates, or pays money into the fund. A
    // payment that succeeds presses Button_Pension to have the amounts read again.
    gui::Sheet& sh = *sheet_;
    if (!data_.isOpen()) return;
    if (w == "Button_Pension") {
        showBankingPanel("Panel_Banking_Pensions", 11014);
        const std::pair<const char*, int> captions[] = {
            {"Label_Pensions_Panel_TotalPensions", 11015},
            {"Label_Pensions_Panel_Label_Banking_PensionsFunds", 11016},
            {"Label_Pensions_Panel_Label_Banking_PensionsUnfunded", 11017},
            {"Label_Pensions_Panel_Label_Banking_PensionsPayout", 11018},
            {"Label_Pensions_Panel_Overview_Header", 11019},
            {"Label_Pensions_Panel_DistroRate", 11020},
            {"Label_Pensions_Panel_FactoryRate", 11021},
            {"Label_Pensions_Panel_MarketingRate", 11022},
            {"Label_Pensions_Panel_EngineeringRate", 11023},
            {"Label_Pensions_Panel_AdminRate", 11024},
            {"Label_Pensions_Panel_EmployeeRates_Header", 11026},
            {"Label_Pensions_Panel_ManageFunds_Header", 11027}};
        for (const auto& [label, word] : captions) setLabel(label, s_.getWord(word));
        // Each value label stands beside the caption of the same quantity.
        std::int64_t liabilities = 0, payout = 0, funds = 0, unfunded = 0;
        data_.getPensionDataForFinancials(liabilities, payout, funds, unfunded);
        setLabel("Label_Pensions_Panel_TotalPensions_Val", money(liabilities));
        setLabel("Label_Pensions_Panel_Label_Banking_PensionsFunds_Val", money(payout));
        setLabel("Label_Pensions_Panel_Label_Banking_PensionsUnfunded_Val", money(funds));
        setLabel("Label_Pensions_Panel_Label_Banking_PensionsPayout_Val", money(unfunded));
        const char* const rates[] = {"Label_Pensions_Panel_DistroRate_Val", "Label_Pensions_Panel_FactoryRate_Val",
                                     "Label_Pensions_Panel_MarketingRate_Val", "Label_Pensions_Panel_EngineeringRate_Val",
                                     "Label_Pensions_Panel_AdminRate_Val"};
        // Rates are fractions cut to whole percent, not rounded: 0.055 is shown as 5.
        auto percent = [&](int kind) { return static_cast<int>(data_.getPensionDataRates(kind) * 100.0f); };
        // The rates come in pairs numbered from 1, one pair for each label. Row 0 asks for 1 and
        // 2, row 4 for 9 and 10, so the order of the rates array decides which pair goes where.
        for (int g = 0; g < 5; ++g) setLabel(rates[g], s_.formatWord(11025, percent(2 * g + 1), percent(2 * g + 2)));
        setLabel("Label_Pensions_Panel_InjectFunds", s_.getWord(11032) + ":");
        s_.fitTextToWidget(&need(sh, "Window_Banking"));
        if (tutorialAt(kBanking)) tutorialTo(8017, "TA_Banking-18.ogg");
    } else if (w == "Button_Pensions_Panel_InjectFunds") {
        auto& box = need<gui::TextBox>(sh, "TextBox_Pensions_Panel_InjectFunds");
        const std::int64_t amount = parseAmount(box.getText());
        if (data_.setPensionFunds(amount)) {
            logAction(0, s_.getWord(17059), "");
            setLabel("Label_Pensions_Panel_InjectFundsError", s_.formatWord(11030, grouped(amount)));
            // Back to "0" after success, so that a second click does not pay the same sum in
            // again. After a failure the typed text stays for the player to correct.
            box.setText("0");
            common::pressButton(sh, "Button_Pension");
            s_.playSound("Success");
            updateBottomPanel();
        } else {
            setLabel("Label_Pensions_Panel_InjectFundsError", s_.getWord(11031));
            s_.playSound("Error");
        }
        s_.fitTextToWidget(&need(sh, "Window_Banking"));
    }
}

// ---- chart pages ----

void FinanceScreen::onChartButtonClicked(const std::string& w) {
    // One handler for two chart pages: the bonds button opens the bond page, the stock list's
    // button the report on the shown company. Other names are ignored.
    const bool bonds = w == "Button_Existing_Bonds_Graph";
    if (!bonds && w != "Button_StockList_Header_Graph") return;
    // The charts are written before the address is loaded further down, so that the browser finds
    // the new page. The bond charts take -1 in place of a company id.
    if (data_.isOpen()) data_.generateFinanceCharts(bonds ? 1 : 2, bonds ? -1 : shownCompanyId_);
    // The pages are in the save's report folder, the browser's error page in the reports' root.
    std::string folder = data_.reportFolder;
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    // The trailing slashes had to go first, or the part after the last slash would be empty:
    // "saves/My Game/" gives "My Game". In a folder without a slash, find_last_of returns npos,
    // which plus 1 wraps to 0 and keeps the whole name.
    const std::string stem = folder.substr(folder.find_last_of('/') + 1);
    // Browser 3 is tied to the image in the report window before it is given a page to load, and
    // both calls must use the same number.
    s_.attachBrowser(3, sheet_.get(), "Window_WebBrowser_ReportsB", "Image_WebBrowser_ReportsB", s_.sitesPath());
    // Percent-encoded: a "#" in the folder's name would start the address's fragment.
    s_.loadURL(3, s_.sitesPath() + urlEncodePath(stem) + (bonds ? "/bondBubbleCharts.html" : "/stockReport.html"));
    place("Window_WebBrowser_ReportsB");
    common::setTitle(s_, need<gui::Window>(*sheet_, "Window_WebBrowser_ReportsB"), s_.getWord(1294));
}

}  // namespace finance
