/*
 * Supplies the finance screen's help as data: a table from button name to word id, a short list of
 * composite texts, and a class whose constructor hands both to CompositeHelp. The base class does
 * the work: setup binds the sheet's buttons, and a click looks up its row and shows the word. An
 * id of zero or more goes straight to the word service, while a negative one is put together from
 * the composite list first. Table and list are both held by address further down, so they live in
 * static storage.
 */
#include "help/FinanceHelp.h"

#include <iterator>

namespace ui {

namespace {

// Rows in the order of the set-up, grouped by the part of the screen they explain. Several
// buttons share a word: the buy and sell buttons of a rival, the four buying figures of the
// sell panel, the two earnings-per-share buttons and the four assets buttons.
const HelpButtonEntry kFinanceHelpRows[] = {
    // Banking sections.
    {"Button_Banking_Cash_Help", 16500},
    {"Button_Banking_LOC_Help", 16501},
    {"Button_Banking_Loan_Help", 16502},
    {"Button_Banking_Bonds_Help", 16503},
    {"Button_Banking_LOCButton_Help", 16504},
    {"Button_Banking_LoanButton_Help", 16505},
    {"Button_Banking_BondsButton_Help", 16506},
    // Pensions.
    {"Button_Banking_PensionButton_Help", 16156},
    {"Button_Pensions_Panel_Overview_Help", 16157},
    {"Button_Pensions_Panel_EmployeeRates_Help", 16158},
    {"Button_Pensions_Panel_ManageFunds_Help", 16159},
    // Line of credit, loans, bonds.
    {"Button_Banking_LOC_LineOfCredit_Overview_Help", -16507},
    {"Button_Banking_LOC_PaymentHeader_Help", 16508},
    {"Button_Banking_LOC_NewLine_Help", 16509},
    {"Button_Banking_Loan_Overview_Help", -16510},
    {"Button_Banking_Loan_TakeoutAmount_Help", -16511},
    {"Button_Banking_Loan_Existing_Header_Help", -16512},
    {"Button_Banking_Bonds_Overview_Header_Help", -16513},
    {"Button_Banking_Bonds_IssueNewBonds_Help", 16514},
    {"Button_Banking_Bonds_Existing_Header_Help", 16515},
    // The stock list.
    {"Button_StockList_Header_Help", 16516},
    {"Button_StockList_StockSelector_Help", 16517},
    // Actions on the player's company.
    {"Button_Banking_Stock_PB_Stock_IPO_Help", 16518},
    {"Button_Banking_Stock_PB_Stock_Marques_Help", 16519},
    {"Button_Banking_Stock_PB_Stock_OwnedStocks_Help", 16520},
    {"Button_Banking_Stock_PB_Stock_Restructure_Help", 16521},
    {"Button_Banking_Stock_PB_Stock_Holders_Help", 16522},
    {"Button_Banking_Stock_PB_Stock_Buy_Help", 16523},
    {"Button_Banking_Stock_PB_Stock_Sell_Help", 16524},
    // Actions on a rival company.
    {"Button_Banking_Stock_AI_Marque_Help", 16525},
    {"Button_Banking_Stock_AI_Holdings_Help", 16526},
    {"Button_Banking_Stock_AI_Holders_Help", 16527},
    {"Button_Banking_Stock_AI_Buy_Help", 16523},
    {"Button_Banking_Stock_AI_Sell_Help", 16524},
    {"Button_Banking_Stock_AI_Acquistion_Help", 16528},
    {"Button_Banking_Stock_AI_Stock_Merge_Help", 16529},
    // Share details and dividends.
    {"Button_Banking_Stock_Details_Price_Help", 16530},
    {"Button_Banking_Stock_Details_SharesOwned_Help", 16531},
    {"Button_Banking_Stock_Details_Outstanding_Help", 16532},
    {"Button_Banking_Stock_Details_RevenuesMade_Help", 16533},
    {"Button_Banking_Stock_Details_EPS_Help", 16542},
    {"Button_Banking_Stock_Details_Dividends_Help", 16535},
    {"Button_Banking_Stock_Details_TotalShares_Help", 16536},
    {"Button_Banking_Stock_Details_MarketCap_Help", 16537},
    {"Button_Banking_Stock_Details_Assets_Help", 16538},
    {"Button_Banking_Stock_Details_ShareholderMorale_Help", 16539},
    {"Button_Banking_Stock_Details_ProfitsMade_Help", 16541},
    {"Button_Banking_Stock_Details_DividendEPS_Help", 16542},
    {"Button_Banking_Stock_Details_CurrentDividend_Help", 16543},
    {"Button_Banking_Stock_Details_NewDividend_Help", 16544},
    {"Button_Banking_Stock_Details_LockDividend_Help", 16545},
    // Marques.
    {"Button_Banking_Stock_Marque_Images_Help", 16546},
    {"Button_Banking_Stock_Marque_Assets_Help", 16538},
    {"Button_Banking_Stock_Marque_ShowDiscontinued_Help", 16547},
    {"Button_Banking_Stock_Marque_Restore_Help", 16548},
    {"Button_Banking_Stock_Marque_New_Help", 16549},
    {"Button_Banking_Stock_Marque_Spinoff_Help", 16550},
    {"Button_Banking_Stock_Marque_SellTo_Help", 16551},
    {"Button_Banking_Stock_Marque_CreateSubsidiary_Help", 16552},
    {"Button_Banking_Stock_Marque_Discontinue_Help", 16553},
    // Restructuring.
    {"Button_Banking_Stock_Restructure_Rename_Help", 16554},
    {"Button_Banking_Stock_Restructure_NewLogo_Help", 16555},
    {"Button_Banking_Stock_Restructure_HQ_Help", 16556},
    // Buying shares.
    {"Button_BuyShares_Shares_Help", 16557},
    {"Button_BuyShares_Price_Help", 16558},
    {"Button_BuyShares_MarketCap_Help", 16559},
    {"Button_BuyShares_Own_Help", 16560},
    {"Button_BuyShares_Avaliable_Help", 16561},
    {"Button_BuyShares_PurchaseAmount_Help", 16562},
    {"Button_BuyShares_PricePerShare_Help", 16563},
    {"Button_BuyShares_TotalPrice_Help", 16564},
    // Selling shares.
    {"Button_SellShares_Shares_Help", 16557},
    {"Button_SellShares_Price_Help", 16558},
    {"Button_SellShares_MarketCap_Help", 16559},
    {"Button_SellShares_Own_Help", 16560},
    {"Button_SellShares_PurchaseAmount_Help", 16565},
    {"Button_SellShares_PricePerShare_Help", 16566},
    {"Button_SellShares_TotalPrice_Help", 16567},
    {"Button_SellShares_SalesProfit_Help", 16568},
    // Takeover.
    {"Button_Acquisition_EstimatedEquity_Help", 16569},
    {"Button_Acquisition_Debt_Help", 16570},
    {"Button_Acquisition_Assets_Help", 16538},
    {"Button_Acquisition_NeededShares_Help", 16571},
    {"Button_Acquisition_PricePerShare_Help", 16572},
    {"Button_Acquisition_AqusitionCosts_Help", 16573},
    // Merger.
    {"Button_Merger_EstimatedEquity_Help", 16569},
    {"Button_Merger_Debt_Help", 16570},
    {"Button_Merger_Assets_Help", 16538},
    // Shares coming free.
    {"Button_Stock_Outstanding_Notify_Help", 16574},
};

// Each entry is the id the table uses, the pattern word, then the words that fill it. A click on
// Button_Banking_LOC_LineOfCredit_Overview_Help finds -16507, so word 16507 is fetched as the
// pattern and word 20033 replaces its "{0}". With one argument each, these patterns can use no
// placeholder beyond "{0}"; a "{1}" would make the formatting throw and the raw pattern would be
// shown. Every negative id in the table above needs an entry here, otherwise its help text reads
// "Failed". The ids are matched exactly, and the first match wins.
const std::vector<CompositeText> kCompositeTexts = {
    {-16507, 16507, {20033}}, {-16510, 16510, {20033}}, {-16511, 16511, {20035}},
    {-16512, 16512, {20035}}, {-16513, 16513, {20033}},
};

}  // namespace

// The reference stays valid until the program ends. MainMenuHelp keeps the table's address rather
// than a copy, so returning a vector by value here would leave it pointing at a destroyed
// temporary.
const std::vector<HelpButtonEntry>& financeHelpTable() {
    // Filled once, on the first call, by copying the rows; later calls return the same vector. The
    // rows hold std::string and are built during this file's static initialisation, so the first
    // call has to come after that, not from another file's static initialiser.
    static const std::vector<HelpButtonEntry> table(std::begin(kFinanceHelpRows), std::end(kFinanceHelpRows));
    return table;
}

// CompositeHelp keeps its own copy of the word function and then replaces the one in the services,
// so clicks on negative ids reach the composite list. The false turns off the logging of each
// composite id asked for. HelpLabelHeight::Finance picks the taller label formula, and because it
// is not Studio, the window is raised after the text is filled and an unknown button shows
// "failed".
FinanceHelp::FinanceHelp(HelpServices services)
    : CompositeHelp(std::move(services), financeHelpTable(), kCompositeTexts, false, HelpLabelHeight::Finance) {}

}  // namespace ui
