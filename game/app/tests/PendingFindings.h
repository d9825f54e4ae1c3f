#pragma once
// TEMPORARY: findings of the screen reading (ScreenScan) that are being mended on other
// branches at this time, by the window and the widget they name. The reading passes over them
// until those mends arrive; each entry goes when its mend is merged, and the list with the
// last one.
#include <string>

namespace scripted {

struct PendingFinding {
    const char* window;  // the window the widget lies in
    const char* widget;
    const char* what;    // what is wrong there, for the reader of this list
};

inline const PendingFinding kPendingFindings[] = {
    // The parts lists' and racing's cut texts.
    {"Win_View_Parts", "Label_EngineView_BoreStrokeVal", "the bore and stroke cut"},
    {"Win_CurrentRaces", "Label_CurrentResultsListing", "the past seasons' columns cut"},
    // The finance screen's windows.
    {"Window_Banking", "Label_Banking_Loan_LongestTerm_Val", "a loan's term cut"},
    {"Window_Banking", "Label_Banking_Loan_ShortestTerm_Val", "a loan's term cut"},
    {"Window_Banking", "Label_Banking_Loans_MonthlyPayment", "the monthly payment cut"},
    {"Window_Stocks", "Label_StockList_Header", "a long company's name cut"},
    {"Window_Stocks", "Label_Stock_SharesOwned", "the share price cut"},
    {"Window_Marque_Spinoff", "Label_MarqueSpinoff_Header", "a long marque's name cut"},
};

// Whether a finding on this widget of this window is one of the pending ones.
inline bool pendingFinding(const std::string& window, const std::string& widget) {
    for (const PendingFinding& p : kPendingFindings)
        if (window == p.window && widget == p.widget) return true;
    return false;
}

}  // namespace scripted
