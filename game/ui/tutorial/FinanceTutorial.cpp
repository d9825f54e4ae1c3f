// The finance screen's tutorials: banking (8000-8020), going public (9000-9002), the stock
// market (10000-10021), dividends (11000-11004) and the player's marques (12000-12010). A
// page's title, number and text follow from its chapter; its frames are rows of their own,
// each over a widget or at one with a size summed from other widgets' sizes.
#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "core/WordFormat.h"
#include "gui/Sheet.h"
#include "gui/Window.h"
#include "tutorial/TutorialSystem.h"

namespace {

// These are widget names looked up in the sheet. Each colour is one widget, so a step can frame
// one target per colour; a second row with the same colour would reuse the same frame.
constexpr const char* R = "Image_Tutorial_HighlightRed";
constexpr const char* Y = "Image_Tutorial_HighlightYellow";
constexpr const char* G = "Image_Tutorial_HighlightGreen";
constexpr const char* B = "Image_Tutorial_HighlightBlue";

// What a page does after its title, in order.
enum class Order { TextFramesPlace, TextPlaceFrames, TextPlace, FramesTextPlace };

// What financePage derives from a step number. The title and body are word ids; the title's word
// is a pattern that takes the page number, which counts from 1 within the chapter.
struct FinancePage {
    int title;
    int page;
    int body;
    bool besideBanking;  // else beside the stock window
};

// A frame of a page. Without sizes it lies over its target; with them it lies at the
// target, its width and height the sum of the terms ("Label_A+Label_B+20", "3.5*Label_A",
// "-10"), each widget term the widget's width (for the width) or height (for the height).
struct FinanceFrame {
    int step;
    const char* frame;
    const char* target;
    // The width decides whether a frame is resized at all: a height given without a width is
    // ignored, and a width without a height makes the height 0, because a null expression has no
    // terms.
    const char* width = nullptr;
    const char* height = nullptr;
    const char* onlyIfVisible = nullptr;  // laid only while this widget shows
};

// Rows are found by scanning for the step, so a step's rows need not be adjacent, but they are
// laid in table order. A step without a row, such as 8002 or 9000, shows text only. Adding the
// first row for a step also changes its order in pageOrder, and its widgets join the list that
// financeStepWidgets returns.
const FinanceFrame kFinanceFrames[] = {
    // Banking: the overview.
    {8000, R, "Label_Banking_Balance", "Label_Banking_Balance_Val+Label_Banking_Balance",
     "Label_Banking_Balance+Label_Banking_Times+Label_Banking_Interest+Image_HB_1+Label_Banking_Income"},
    {8001, R, "Button_LineOfCredit"},
    {8001, Y, "Button_Loans"},
    {8001, G, "Button_Bonds"},
    {8001, B, "Button_Pension", nullptr, nullptr, "Button_Pension"},
    // Line of credit.
    {8003, R, "Label_Banking_LOC_LineOfCredit", "Label_Banking_LOC_LineOfCredit_Val+Label_Banking_LOC_LineOfCredit",
     "Label_Banking_LOC_LineOfCredit+Label_Banking_LOC_Balance+Label_Banking_LOC_Avaliable+20"},
    {8003, Y, "Label_Banking_LOC_Interest", "Label_Banking_LOC_Interest+Label_Banking_LOC_Interest_Val",
     "Label_Banking_LOC_Interest+Label_Banking_LOC_MinimumPayment+Label_Banking_LOC_CurrentPayment+20"},
    {8003, G, "Label_Banking_LOC_GlobalInterest", "Label_Banking_LOC_GlobalInterest+0.5*Label_Banking_LOC_GlobalInterest_Val",
     "Label_Banking_LOC_GlobalInterest+Label_Banking_LOC_CreditRating+10"},
    {8004, R, "Panel_LOC_Payment"},
    {8004, Y, "Panel_LOC_NewLine"},
    {8005, R, "Button_Banking_LOC_NewLineOfCredit_Apply"},
    {8006, R, "RadioButton_Banking_LOC_PaymentNone"},
    {8006, Y, "RadioButton_Banking_LOC_PaymentMinimum"},
    {8006, G, "RadioButton_Banking_LOC_PaymentMonthly"},
    {8007, R, "Button_Banking_LOC_PaymentOneTime"},
    {8007, Y, "Button_Banking_LOC_PaymentWidthdraw"},
    {8007, G, "Button_Banking_LOC_PaymentAll"},
    // Loans.
    {8008, R, "Label_Banking_Loan_TotalLoans", "Label_Banking_Loan_TotalLoans_Val+Label_Banking_Loan_TotalLoans",
     "Label_Banking_Loan_TotalLoans+Label_Banking_Loan_HighestInterest+Label_Banking_Loan_LowestInterest+20"},
    {8008, Y, "Label_Banking_Loan_MonthlyPayment", "Label_Banking_Loan_MonthlyPayment_Val+Label_Banking_Loan_MonthlyPayment",
     "Label_Banking_Loan_MonthlyPayment+Label_Banking_Loan_LongestTerm+Label_Banking_Loan_ShortestTerm+20"},
    {8008, G, "Label_Banking_Loan_GlobalInterest", "Label_Banking_Loan_GlobalInterest+0.5*Label_Banking_Loan_GlobalInterest_Val",
     "Label_Banking_Loan_GlobalInterest+Label_Banking_Loan_CreditRating+10"},
    {8009, R, "Panel_Loans_New"},
    {8009, Y, "Panel_Loans_Existing"},
    {8010, R, "Label_Banking_Loans_TakeoutAmount"},
    {8010, Y, "Label_Banking_Loans_TermLength"},
    {8010, G, "Label_Banking_Loans_Interest", "Label_Banking_Loans_Interest",
     "Label_Banking_Loans_Interest+Label_Banking_Loans_MonthlyPayment-10"},
    {8010, B, "Button_Banking_TO_Sign"},
    {8011, R, "List_Existing_Loans"},
    {8011, Y, "Button_Loans_Payback"},
    // Bonds.
    {8013, R, "Label_Banking_Bonds_TotalParValues", "Label_Banking_Bonds_TotalParValues_Val+Label_Banking_Bonds_TotalParValues",
     "Label_Banking_Bonds_TotalParValues+Label_Banking_Bonds_Soonest_Maturity+Label_Banking_Bonds_Highest_Maturity+20"},
    {8013, Y, "Label_Banking_Bonds_DueThisYear", "Label_Banking_Bonds_DueThisYear+Label_Banking_Bonds_DueThisYear_Val",
     "Label_Banking_Bonds_DueThisYear+Label_Banking_Bonds_SoonestParValue+Label_Banking_Bonds_HighestParValue+20"},
    {8013, G, "Label_Banking_Bonds_GlobalInterest",
     "Label_Banking_Bonds_GlobalInterest+0.5*Label_Banking_Bonds_GlobalInterest_Val",
     "Label_Banking_Bonds_GlobalInterest+Label_Banking_Bonds_CreditRating+10"},
    {8014, R, "Panel_Bonds_New"},
    {8014, Y, "Panel_Bonds_Existing"},
    {8015, R, "Label_Banking_Bonds_FundsRaised"},
    {8015, Y, "Label_Banking_Bond_MaturityDate"},
    {8015, G, "Label_Banking_Bond_Interest", "Label_Banking_Bond_Interest", "Label_Banking_Bond_Interest+Label_Banking_Bond_Coupon-10"},
    {8015, B, "Button_Banking_GenerateBond"},
    {8016, R, "List_Existing_Bonds"},
    {8016, Y, "Button_Bonds_Payback"},
    // Pensions.
    {8018, R, "Label_Pensions_Panel_TotalPensions", "Label_Pensions_Panel_TotalPensions+Label_Pensions_Panel_TotalPensions_Val",
     "Label_Pensions_Panel_TotalPensions"},
    {8018, Y, "Label_Pensions_Panel_Label_Banking_PensionsFunds",
     "Label_Pensions_Panel_Label_Banking_PensionsFunds+Label_Pensions_Panel_Label_Banking_PensionsFunds_Val",
     "Label_Pensions_Panel_Label_Banking_PensionsFunds"},
    {8018, G, "Label_Pensions_Panel_Label_Banking_PensionsUnfunded",
     "Label_Pensions_Panel_Label_Banking_PensionsUnfunded+Label_Pensions_Panel_Label_Banking_PensionsUnfunded_Val",
     "Label_Pensions_Panel_Label_Banking_PensionsUnfunded"},
    {8018, B, "Label_Pensions_Panel_Label_Banking_PensionsPayout",
     "Label_Pensions_Panel_Label_Banking_PensionsPayout+Label_Pensions_Panel_Label_Banking_PensionsPayout_Val",
     "Label_Pensions_Panel_Label_Banking_PensionsPayout"},
    {8019, R, "Label_Pensions_Panel_DistroRate", "Label_Pensions_Panel_DistroRate_Val+Label_Pensions_Panel_DistroRate",
     "Label_Pensions_Panel_DistroRate+Label_Pensions_Panel_FactoryRate+Label_Pensions_Panel_MarketingRate"
     "+Label_Pensions_Panel_EngineeringRate+Label_Pensions_Panel_AdminRate+20"},
    {8020, R, "TextBox_Pensions_Panel_InjectFunds"},
    {8020, Y, "Button_Pensions_Panel_InjectFunds"},
    // Going public.
    {9002, R, "Label_Stock_IpoAbout"},
    {9002, Y, "Button_IPO_Warning_Confirm"},
    // The stock market.
    {10001, R, "Combo_StockSelector"},
    {10002, R, "Label_Stock_CityInfo_Name", "Label_Stock_CityInfo_Name", "Label_Stock_CityInfo_Name+Label_Stock_FoundedYear"},
    {10002, Y, "Label_Stock_Price", "Image_Stock_MoveArrow+Label_Stock_Price+Label_Stock_Price_AmountMove", "Label_Stock_Price"},
    {10002, G, "Label_Stock_TotalShares"},
    {10002, B, "Label_Stock_MarketCap"},
    {10003, R, "Label_Stock_SharesOwned"},
    {10003, Y, "Label_Stock_Outstanding"},
    {10003, G, "Label_Stock_RevenuesMade"},
    {10003, B, "Label_Stock_EPS"},
    {10004, R, "Button_Stock_AI_Marque", "Button_Stock_AI_Marque", "8*Button_Stock_AI_Marque"},
    {10004, Y, "Button_StockList_Header_Graph"},
    {10005, R, "List_MarquesAI"},
    {10006, R, "Label_MarqueAI_Images", "Label_MarqueAI_Images+Label_MarqueAI_ImagesVAL", "Label_MarqueAI_ImagesVAL"},
    {10006, Y, "Label_MarqueAI_Assets", "Label_MarqueAI_Assets+Label_MarqueAI_AssetsVal", "Label_MarqueAI_AssetsVal"},
    {10006, B, "Button_MarqueAI_Buy", nullptr, nullptr, "Button_MarqueAI_Buy"},
    {10007, Y, "Button_ReturnToStockMain"},
    {10010, R, "Label_BuyShares_Shares", "Label_BuyShares_Shares+Label_BuyShares_SharesVal", "3.5*Label_BuyShares_Shares"},
    {10010, Y, "Label_BuyShares_TopThreeOwnersVal"},
    {10010, G, "Label_BuyShares_Own"},
    {10010, B, "Label_BuyShares_Avaliable"},
    {10011, R, "TextBox_Stock_Transaction_Buy_HowMany"},
    {10011, Y, "Label_BuyShares_PricePerShare"},
    {10011, G, "Label_BuyShares_TotalPrice"},
    {10011, B, "Button_BuyShares_Purchase"},
    {10012, R, "Label_SellShares_Shares", "Label_SellShares_Shares+Label_SellShares_SharesVal", "3.5*Label_SellShares_Shares"},
    {10012, Y, "Label_SellShares_TopThreeOwnersVal"},
    {10012, G, "Label_SellShares_Own"},
    {10013, R, "TextBox_Stock_Transaction_Sell_HowMany"},
    {10013, Y, "Label_SellShares_PricePerShare"},
    {10013, G, "Label_SellShares_TotalPrice"},
    {10013, B, "Label_SellShares_SalesProfit"},
    {10014, R, "Button_SellShares_Sellem"},
    {10016, R, "Label_Acquisition_CityInfo_Name"},
    {10016, Y, "Label_Acquisition_EstimatedEquity"},
    {10016, G, "Label_Acquisition_Debt"},
    {10016, B, "Label_Acquisition_Assets", "Label_Acquisition_Assets+Label_Acquisition_AssetsVal", "Label_Acquisition_AssetsVal"},
    {10017, R, "Label_Acquisition_NeededShares"},
    {10017, Y, "Label_Acquisition_PricePerShare"},
    {10017, G, "Label_Acquisition_AqusitionCosts"},
    {10017, B, "Button_Acquisition_Purchase"},
    {10020, R, "Label_Merger_CityInfo_Name"},
    {10020, Y, "Label_Merger_EstimatedEquity"},
    {10020, G, "Label_Merger_Debt"},
    {10020, B, "Label_Merger_Assets", "Label_Merger_Assets+Label_Merger_AssetsVal", "Label_Merger_AssetsVal"},
    {10021, R, "Label_Merger_AqusitionCosts"},
    {10021, Y, "Button_Merger_Purchase"},
    // Dividends.
    {11001, R, "Label_StockDividend_RevenuesMade"},
    {11001, Y, "Label_StockDividend_ProfitsMade"},
    {11001, G, "Label_StockDividend_EPS"},
    {11002, R, "Label_StockDividend_CurrentDividend"},
    {11002, Y, "Label_StockDividend_CurrentDividendPayout"},
    {11002, G, "Label_StockDividend_NewDividend"},
    {11002, B, "Label_StockDividend_NewDividendPayout"},
    {11003, R, "HScrollBar_StockDividend_Amount"},
    {11003, Y, "CheckBox_StockDividend_LockDividend", "CheckBox_StockDividend_LockDividend+Label_StockDividend_LockDividend",
     "CheckBox_StockDividend_LockDividend"},
    {11003, G, "Button_AdjustDividends_Submit"},
    // The player's marques.
    {12001, R, "CheckBox_Marque_ShowDiscontinued", "CheckBox_Marque_ShowDiscontinued+Label_Marque_ShowDiscontinued",
     "Label_Marque_ShowDiscontinued"},
    {12002, R, "Button_Marque_New"},
    {12003, R, "TextBox_newMarque_CompanysName"},
    {12003, Y, "Combo_LogoSelecter"},
    {12003, G, "Label_newMarque_Costs"},
    {12003, B, "Button_newMarqueCreator_Starts"},
    {12004, R, "Button_Marque_Spinoff"},
    {12004, Y, "Button_Marque_SellTo"},
    {12004, G, "Button_Marque_CreateSubsidiary"},
    {12004, B, "Button_Marque_Discontinue"},
    {12006, R, "CheckBox_MarqueSpinoff_Factories", "CheckBox_MarqueSpinoff_Factories+Label_MarqueSpinoff_Factories",
     "CheckBox_MarqueSpinoff_Factories"},
    {12006, Y, "CheckBox_MarqueSpinoff_Branches", "CheckBox_MarqueSpinoff_Branches+Label_MarqueSpinoff_Branches",
     "CheckBox_MarqueSpinoff_Branches"},
    {12006, G, "HScrollBar_MarqueSpinoff_Funds"},
    {12007, R, "Combo_MarqueSpinoff_Behavoir"},
    {12007, Y, "Label_MarqueSpinoff_Costs"},
    {12007, G, "Label_MarqueSpinoff_Ownership"},
    {12007, B, "Button_MarqueSpinoff_Starts"},
    {12008, R, "CheckBox_MarqueSellToAI_Factories", "CheckBox_MarqueSellToAI_Factories+Label_MarqueSellToAI_Factories",
     "CheckBox_MarqueSellToAI_Branches+20+CheckBox_MarqueSellToAI_Factories"},
    {12008, Y, "Label_MarqueSellToAI_Costs"},
    {12008, G, "Label_MarqueSellToAI_Buyer"},
    {12008, B, "Button_MarqueSellToAI_Starts"},
    {12009, R, "Button_CreateSub_Back"},
    {12010, R, "CheckBox_MarqueDiscontinue_Factories",
     "CheckBox_MarqueDiscontinue_Factories+Label_MarqueDiscontinue_Factories", "CheckBox_MarqueDiscontinue_Factories"},
    {12010, Y, "CheckBox_MarqueDiscontinue_Branches", "CheckBox_MarqueDiscontinue_Branches+Label_MarqueDiscontinue_Branches",
     "CheckBox_MarqueDiscontinue_Branches"},
    {12010, G, "Button_MarqueDiscontinue_Back"},
};

// Tells whether a step has at least one row. Both pageOrder and highlightFinancialStep rely on it,
// so the table alone decides which pages have frames.
bool framed(int step) {
    for (const FinanceFrame& f : kFinanceFrames)
        if (f.step == step) return true;
    return false;
}

// The page of a step, false for a step no chapter has.
bool financePage(int step, FinancePage& p) {
    // The page number and the body both follow from the distance to the chapter's first step: 8003
    // gives title 18008, page 4 and body 9703. When no range matches, p is left as it was, so
    // callers must test the result before reading it.
    if (step >= 8000 && step <= 8020) p = {18008, step - 7999, 9700 + (step - 8000), true};
    else if (step >= 9000 && step <= 9002) p = {18009, step - 8999, 9800 + (step - 9000), false};
    else if (step >= 10000 && step <= 10021) {
        // Worked through: 10011 gives 9831 and 10012 gives 9833, one further on because of the
        // gap. 10020 gives 9837, the same text as 10016 (9821 + 16), and 10021 gives 9842.
        const int d = step - 10000;
        // The stock market's texts skip 9832, and its merger page repeats the acquisition's text.
        const int body = step <= 10011 ? 9820 + d : step <= 10019 ? 9821 + d : step == 10020 ? 9837 : 9842;
        // The page number keeps counting steps even where the body ids jump or repeat, so 10020 is
        // page 21.
        p = {18010, step - 9999, body, false};
    } else if (step >= 11000 && step <= 11004) p = {18011, step - 10999, 9870 + (step - 11000), false};
    else if (step >= 12000 && step <= 12010) p = {18012, step - 11999, 9890 + (step - 12000), false};
    else return false;
    return true;
}

Order pageOrder(int step) {
    // The special steps are tested before the general rule because they have rows too; framed()
    // would otherwise send them to TextFramesPlace.
    if (step == 9002) return Order::FramesTextPlace;
    // These frames are laid after the banking window has moved beside the tutorial window.
    if (step == 8006 || step == 8010 || step == 8013) return Order::TextPlaceFrames;
    // A step with rows, such as 8003, lays its frames between the text and the placing; one
    // without, such as 8002, goes straight from text to placing.
    return framed(step) ? Order::TextFramesPlace : Order::TextPlace;
}

// A term of a size expression: a signed constant, or a widget's size taken factor times.
struct Term {
    // Carries the sign as well: "-10" becomes -10 with an empty widget, and "0.5*Label_A" becomes
    // 0.5 with Label_A.
    double factor;
    std::string widget;  // empty: the factor is a constant
};

// Splits an expression at its plus and minus signs, left to right, with no brackets or precedence
// beyond one factor per term. "Label_A+0.5*Label_B-10" gives {1, Label_A}, {0.5, Label_B} and
// {-10, constant}. A null expression gives an empty list, which lets callers pass a row's optional
// fields unchecked.
std::vector<Term> termsOf(const char* expression) {
    std::vector<Term> terms;
    const std::string e = expression ? expression : "";
    std::size_t at = 0;
    while (at < e.size()) {
        double sign = 1;
        // The first term may come without a sign and then counts as positive. Stepping past the
        // sign matters: otherwise the search below would stop on it again and the loop would not
        // advance.
        if (e[at] == '+' || e[at] == '-') sign = e[at++] == '-' ? -1 : 1;
        // At the last term the search finds nothing and returns npos; taking the smaller value
        // turns that into the string's end, which also ends the loop. Since both signs separate
        // terms, a widget name containing a hyphen would be cut in two.
        const std::size_t end = std::min(e.find_first_of("+-", at), e.size());
        const std::string text = e.substr(at, end - at);
        at = end;
        const std::size_t star = text.find('*');
        // The factor stands before the star and the name after it, so "Label_A*3.5" would not be
        // understood as a scaled widget.
        const std::string name = star == std::string::npos ? text : text.substr(star + 1);
        // A capital first letter is what tells a widget from a number, so widget names used in
        // size expressions must start with one. For a scaled widget strtod gets the whole term and
        // stops at the star: "3.5*Label_A" yields 3.5.
        if (!name.empty() && name[0] >= 'A' && name[0] <= 'Z')
            terms.push_back({sign * (star == std::string::npos ? 1.0 : std::strtod(text.c_str(), nullptr)), name});
        else
            terms.push_back({sign * std::strtod(name.c_str(), nullptr), {}});
    }
    return terms;
}

// The sum of a size expression's terms, each widget's width or height as asked.
float spanOf(gui::Sheet& sheet, const char* expression, bool width) {
    // Summed in double and narrowed once at the end. With a label 20 high, "3.5*Label_A" gives 70,
    // and "Label_A+Label_A-10" gives 30. The constants are added as they stand, in the same units
    // as the widget sizes.
    double total = 0;
    for (const Term& t : termsOf(expression)) {
        if (t.widget.empty()) {
            total += t.factor;
        } else if (gui::Widget* w = sheet.findWidget(t.widget)) {
            // Reached only when the widget is in the sheet. A name that isn't found adds nothing,
            // so the frame comes out smaller instead of the step failing. Sizes are read at the
            // time of the call, so they follow the sheet's current layout.
            const gui::Size s = w->getSize();
            total += t.factor * static_cast<double>(width ? s.width : s.height);
        }
    }
    return static_cast<float>(total);
}

}  // namespace

// Shows one page: the step is turned into word ids, the title is set, and pageOrder then picks the
// sequence of text, frames and placing.
void TutorialSystem::showFinancialStep(int step, gui::Sheet& sheet) {
    // Runs before the step is looked up, so a step outside the chapters still gets the prologue
    // but leaves the title, text and frames of this function untouched.
    prologue(sheet);
    FinancePage page;
    if (!financePage(step, page)) return;
    const std::string body = getWord(page.body);
    // For step 8003 this fills the pattern of word 18008 with page number 4. The word id is passed
    // along with the pattern.
    setTitle(sheet, formatPattern(getWord(page.title), page.title, page.page));
    // Captures by reference, which is fine as it is only called before this function returns. The
    // chapter picks the window: steps 8000 to 8020 go beside banking, the others beside stocks.
    auto place = [&] {
        if (page.besideBanking) placeBesideBankingWindow(sheet);
        else placeBesideStocksWindow(sheet);
    };
    // The branches make the same calls in different orders, so a new Order value needs its own
    // branch here; there is no default to fall back on.
    switch (pageOrder(step)) {
        case Order::TextFramesPlace:
            setTutorialText(body, sheet);
            // The frames are laid before the windows are placed here, unlike in the next branch,
            // where placing comes first.
            highlightFinancialStep(step, sheet);
            place();
            break;
        case Order::TextPlaceFrames:
            setTutorialText(body, sheet);
            place();
            highlightFinancialStep(step, sheet);
            break;
        // Chosen for steps without rows, so there is nothing to highlight.
        case Order::TextPlace:
            setTutorialText(body, sheet);
            place();
            break;
        // Only step 9002 takes this route, with its frames laid before the text is set.
        case Order::FramesTextPlace:
            highlightFinancialStep(step, sheet);
            setTutorialText(body, sheet);
            place();
            break;
    }
}

// Lays a step's frames in table order and then shows the window that holds them. It can be called
// for a step without rows, in which case it does nothing.
void TutorialSystem::highlightFinancialStep(int step, gui::Sheet& sheet) {
    // Returning here, and not merely finding no row in the loop, keeps showFramesWindow from being
    // called for a page that has no frames.
    if (!framed(step)) return;
    for (const FinanceFrame& f : kFinanceFrames) {
        if (f.step != step) continue;
        // An absent widget counts as hidden. On step 8001, for example, the blue frame is dropped
        // while Button_Pension isn't showing, and the other three are still laid.
        if (f.onlyIfVisible) {
            gui::Widget* w = sheet.findWidget(f.onlyIfVisible);
            if (!w || !w->getVisible()) continue;
        }
        // The frame is put on its target first and resized after, so that the row's own size is
        // the one that stays.
        highlight(sheet, f.frame, f.target);
        // Step 8000 shows why sizes are summed: the red frame starts at the balance label, is as
        // wide as that label and its value together, and as high as the five stacked widgets named
        // in the row. If the frame widget itself isn't in the sheet, the resize is skipped.
        if (f.width)
            if (gui::Widget* frame = sheet.findWidget(f.frame))
                frame->setSize(gui::Size(spanOf(sheet, f.width, true), spanOf(sheet, f.height, false)));
    }
    // Called once after all rows, even if the visibility test skipped some of them.
    showFramesWindow(sheet);
}

// Used for steps 8000 to 8020. The placing is done before the tutorial window is shown.
void TutorialSystem::placeBesideBankingWindow(gui::Sheet& sheet) {
    placeBesideWindow(sheet, "Window_Banking");
    showTutorialWindow(sheet, false);
}

// The same two calls for the going public, stock market, dividend and marque chapters, which share
// the stock window.
void TutorialSystem::placeBesideStocksWindow(gui::Sheet& sheet) {
    placeBesideWindow(sheet, "Window_Stocks");
    showTutorialWindow(sheet, false);
}

// Collects the widget names that the finance pages place themselves by, frame or measure. The set
// removes duplicates, since many targets appear again in their own size terms, and makes the
// result sorted.
std::vector<std::string> TutorialSystem::financeStepWidgets() {
    std::set<std::string> names{"Window_Banking", "Window_Stocks"};
    // The frames' own names and the onlyIfVisible names are not gathered. The rows that have a
    // visibility condition name their own target in it, so those widgets are in the list anyway; a
    // condition on another widget would not be.
    for (const FinanceFrame& f : kFinanceFrames) {
        names.insert(f.target);
        // Either expression may be null and then adds no names. Constants such as the 20 in
        // "Label_A+20" have an empty widget and are left out.
        for (const char* e : {f.width, f.height})
            for (const Term& t : termsOf(e))
                if (!t.widget.empty()) names.insert(t.widget);
    }
    return {names.begin(), names.end()};
}
