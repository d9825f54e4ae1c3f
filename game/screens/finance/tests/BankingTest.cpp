// The banking window through its widgets, with the figures worked by hand and the save
// checked after every action and every refusal.
#include <gtest/gtest.h>

#include "FinanceFixture.h"
#include "gui/List.h"
#include "gui/RadioButton.h"
#include "gui/TextBox.h"

namespace {

class BankingTest : public FinanceFixture {
protected:
    void SetUp() override {
        FinanceFixture::SetUp();
        enterFinance();
        exec("UPDATE CompanyList SET FUNDS_ONHAND = 1000000, LOANS = 0, LOC_MAX = 0, LOC_BALANCE = 0 WHERE ID = 0");
        exec("UPDATE GameInfo SET GameInfo_Data = '1.05' WHERE GameInfo_Varible = 'Current_GlobalInterestRate'");
    }
    std::int64_t cash() { return company("FUNDS_ONHAND"); }
};

}  // namespace

TEST_F(BankingTest, SummaryShowsTheCompanysMoney) {
    exec("UPDATE CompanyList SET FUNDS_ONHAND = -1200, LOC_MAX = 50000, LOC_BALANCE = 20000, LOC_RATE = 0.01 WHERE ID = 0");
    press("Button_UpperPanel_Bank");
    ASSERT_TRUE(shown("Window_Banking"));
    EXPECT_TRUE(shown("Panel_Banking_LineOfCredit")) << "the window opens on the line of credit";
    EXPECT_EQ(textOf("Label_Banking_Balance_Val"), fake->formatWord(114, std::string("-1,200")));
    // 1.05 / 20 / 18 / 100 a month: 0.0029 % and -1,200 x 0.0000291667 = -0.035, shown 0.
    EXPECT_EQ(textOf("Label_Banking_Interest_Val"), "0.0029%");
    EXPECT_EQ(textOf("Label_Banking_Income_Val"), fake->formatWord(114, std::string("0")));
    EXPECT_EQ(textOf("Label_Banking_LOCredit_Val"), "50,000");
    EXPECT_EQ(textOf("Label_Banking_LOCInterest_Val"), fake->formatWord(14740, std::string("12.0")));
    EXPECT_EQ(textOf("Label_Banking_LOCMinPayment_Val"), "200");
    // Without loans the highest interest is a plain 0; without bonds the maturity is "0".
    EXPECT_EQ(textOf("Label_Banking_LoanHighestInterest_Val"), fake->formatWord(14740, 0));
    EXPECT_EQ(textOf("Label_Banking_BondSoonMature_Val"), "0");
    EXPECT_EQ(textOf("Label_Banking_BondHighestRate_Val"), fake->formatWord(14740, std::string("0.0")));
    // The second click closes the window.
    press("Button_UpperPanel_Bank");
    EXPECT_FALSE(shown("Window_Banking"));
}

TEST_F(BankingTest, LineOfCreditOpensDrawsAndRepays) {
    gd->creditLineOffer = CreditLineOffer{"Eastland", 250000, 0, 0.01f, 0, 1500, true};
    screen->exit();
    screen->enter();
    press("Button_UpperPanel_Bank");
    // The note after opening the line addresses the player.
    fake->words[14861] = "Nothing more this month, {0}.";
    press("Button_Banking_LOC_NewLineOfCredit_Apply");
    EXPECT_EQ(textOf("Label_Banking_LOC_NewLineOfCredit_Details"), fake->formatWord(14861, gd->getPlayerName()));
    EXPECT_NE(textOf("Label_Banking_LOC_NewLineOfCredit_Details").find(gd->getPlayerName()), std::string::npos);
    EXPECT_EQ(company("LOC_MAX"), 250000);
    EXPECT_FALSE(w("Button_Banking_LOC_NewLineOfCredit_Apply").getVisible());
    EXPECT_EQ(textOf("Label_Banking_LOC_LineOfCredit_Val"), fake->formatWord(114, std::string("250,000")));
    EXPECT_EQ(lastAction(), fake->getWord(17016));
    // Drawing more than the line has free draws what is free, and the log names that amount.
    type("TextBox_LOC_PaymentWidthdraw", "300000");
    press("Button_Banking_LOC_PaymentWidthdraw");
    EXPECT_EQ(cash(), 1000000 + 250000);
    EXPECT_EQ(company("LOC_BALANCE"), 250000);
    EXPECT_EQ(lastAction(), fake->formatWord(17018, std::string("250,000")));
    EXPECT_EQ(textOf("Label_Banking_LOC_Avaliable_Val"), fake->formatWord(114, std::string("0")));
    std::string calendar, name, money, cashText, stock, debt, expenses;
    gd->officeBottomPanelInfo(calendar, name, money, cashText, stock, debt, expenses);
    EXPECT_EQ(textOf("Label_BottomPanel_Money"), money) << "the bottom panel follows the draw";
    // A one-time repayment is booked now and taken from the balance at the month end.
    type("TextBox_LOC_PaymentOneTime", "40000");
    press("Button_Banking_LOC_PaymentOneTime");
    EXPECT_EQ(value("SELECT Action || '|' || Costs FROM DelayedActions WHERE Type = 'LOCOneTime'"), "40000|0");
    EXPECT_EQ(lastAction(), fake->formatWord(17019, std::string("40,000")));
    EXPECT_TRUE(shown("Win_Design_Error"));
    EXPECT_EQ(company("LOC_BALANCE"), 250000);
    // More than the balance typed: the balance is what is repaid, and the log names that amount.
    type("TextBox_LOC_PaymentOneTime", "900000");
    press("Button_Banking_LOC_PaymentOneTime");
    EXPECT_EQ(value("SELECT group_concat(Action) FROM DelayedActions WHERE Type = 'LOCOneTime'"), "40000,250000");
    EXPECT_EQ(lastAction(), fake->formatWord(17019, std::string("250,000")));
}

TEST_F(BankingTest, PaymentModesAreStoredAndReadBack) {
    exec("UPDATE CompanyList SET LOC_MAX = 50000, LOC_BALANCE = 20000, LOC_RATE = 0.01, LOC_PAYMENT = 0, "
            "LOC_MIN_PAYMENT = 0 WHERE ID = 0");
    press("Button_UpperPanel_Bank");
    EXPECT_TRUE(w<gui::RadioButton>("RadioButton_Banking_LOC_PaymentNone").getSelected());
    type("TextBox_LOC_PaymentMonthly", "25000");
    EXPECT_EQ(company("LOC_PAYMENT"), 25000);
    EXPECT_TRUE(w<gui::RadioButton>("RadioButton_Banking_LOC_PaymentMonthly").getSelected());
    type("TextBox_LOC_PaymentMonthly", "5");
    w<gui::TextBox>("TextBox_LOC_PaymentMonthly").pressKey(gui::KC_BACK);
    EXPECT_EQ(textOf("TextBox_LOC_PaymentMonthly"), "0") << "an emptied amount stores 0";
    EXPECT_EQ(company("LOC_PAYMENT"), 0);
    w<gui::RadioButton>("RadioButton_Banking_LOC_PaymentMinimum").select();
    EXPECT_EQ(company("LOC_MIN_PAYMENT"), 1);
    EXPECT_EQ(company("LOC_PAYMENT"), 200);
    // Showing the panel again reads the mode back and stores nothing.
    exec("UPDATE CompanyList SET LOC_BALANCE = 30000 WHERE ID = 0");
    press("Button_LineOfCredit");
    EXPECT_TRUE(w<gui::RadioButton>("RadioButton_Banking_LOC_PaymentMinimum").getSelected());
    EXPECT_EQ(company("LOC_PAYMENT"), 200);
}

TEST_F(BankingTest, LoanSignedOncePaidBackAndRefusedWhenEmpty) {
    gd->loanOffer = LoanRecord{16777217, 60, 1.10f, 0, "Bank of Eastland", 0};
    press("Button_UpperPanel_Bank");
    press("Button_Loans");
    ASSERT_TRUE(shown("Panel_Loans_New"));
    EXPECT_EQ(textOf("Label_Banking_Loans_Offer"), fake->formatWord(14653, std::string("Bank of Eastland")));
    // The whole offer: 1.10 x 1.104 = 21.4 %, 60 months; 16,777,217 in single precision is 16,777,216.
    EXPECT_EQ(textOf("Label_Banking_Loans_TakeoutAmount"), fake->formatWord(399, std::string("16,777,216")));
    EXPECT_EQ(textOf("Label_Banking_Loans_Interest"), fake->formatWord(400, std::string("21.4")));
    EXPECT_EQ(textOf("Label_Banking_Loans_TermLength"), fake->formatWord(402, 60));
    // Nothing lent is refused and leaves the offer standing.
    slide("HScrollBar_Banking_Loan_Takeout", 0);
    press("Button_Banking_TO_Sign");
    EXPECT_EQ(cash(), 1000000);
    EXPECT_EQ(number("SELECT COUNT(*) FROM Loans"), 0);
    EXPECT_FALSE(gd->loanTakenThisMonth);
    EXPECT_EQ(fake->sounds.back(), "Error");
    slide("HScrollBar_Banking_Loan_Takeout", 1);
    press("Button_Banking_TO_Sign");
    EXPECT_EQ(cash(), 1000000 + 16777216) << "the amount shown is lent";
    EXPECT_TRUE(gd->loanTakenThisMonth);
    EXPECT_TRUE(shown("Panel_Loans_NoNew"));
    // The bank's closing words carry the player's name here as on the line of credit's panel.
    fake->words[14861] = "Nothing more this month, {0}.";
    press("Button_Loans");
    EXPECT_EQ(textOf("Label_Banking_Loans_NoOffer"), fake->formatWord(341, fake->formatWord(14861, gd->getPlayerName())));
    EXPECT_EQ(textOf("Label_Banking_Loans_NoOffer").find("{0}"), std::string::npos);
    EXPECT_EQ(lastAction(), fake->formatWord(17002, std::string("16,777,216")));
    EXPECT_EQ(w<gui::List>("List_Existing_Loans").getNumberOfItems(), 2u) << "the header and the loan";
    // Paying back more than cash and free credit is refused and changes nothing.
    const std::int64_t owed = company("LOANS");
    exec("UPDATE CompanyList SET FUNDS_ONHAND = 1000 WHERE ID = 0");
    press("Button_Loans_Payback");
    EXPECT_EQ(fake->sounds.back(), "Error") << "no row chosen";
    select("List_Existing_Loans", 1);
    press("Button_Loans_Payback");
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->getWord(1798));
    EXPECT_EQ(company("LOANS"), owed);
    EXPECT_EQ(cash(), 1000);
    exec("UPDATE CompanyList SET FUNDS_ONHAND = 30000000 WHERE ID = 0");
    select("List_Existing_Loans", 1);
    press("Button_Loans_Payback");
    EXPECT_EQ(number("SELECT COUNT(*) FROM Loans"), 0);
    EXPECT_EQ(cash(), 30000000 - owed);
    EXPECT_EQ(lastAction(), fake->getWord(17004));
}

// A loan or a bond the save refuses (a trigger of its own) is told with "Error"; the money, the
// offer and the action log stay as they were.
TEST_F(BankingTest, ALoanOrABondTheSaveRefusesIsTold) {
    gd->loanOffer = LoanRecord{1000000, 60, 1.10f, 0, "Bank of Eastland", 0};
    gd->bondOffer = BondRecord{3000000, 0.05f, 0, 15, 0};
    gd->bondsIssuedThisYear = false;
    struct Case {
        const char *what, *table, *panel, *confirm;
    };
    const Case cases[] = {{"loan", "Loans", "Button_Loans", "Button_Banking_TO_Sign"},
                          {"bond", "Bonds", "Button_Bonds", "Button_Banking_GenerateBond"}};
    press("Button_UpperPanel_Bank");
    for (const Case& c : cases) {
        press(c.panel);
        exec(std::string("CREATE TRIGGER refuse BEFORE INSERT ON ") + c.table + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
        const std::int64_t before = cash();
        const std::string action = lastAction();
        press(c.confirm);
        EXPECT_EQ(cash(), before) << c.what;
        EXPECT_EQ(number(std::string("SELECT COUNT(*) FROM ") + c.table), 0) << c.what;
        EXPECT_EQ(lastAction(), action) << c.what;
        EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->getWord(406)) << c.what;
        EXPECT_EQ(fake->sounds.back(), "Error") << c.what;
        exec("DROP TRIGGER refuse");
        w("Win_Design_Error").hide();
    }
    EXPECT_FALSE(gd->loanTakenThisMonth) << "the month's offer stands";
}

TEST_F(BankingTest, BondsIssuedOnceAYearAndCalledAfterTwoYears) {
    gd->bondOffer = BondRecord{3000000, 0.05f, 0, 15, 0};
    gd->bondsIssuedThisYear = false;
    press("Button_UpperPanel_Bank");
    press("Button_Bonds");
    ASSERT_TRUE(shown("Panel_Bonds_New"));
    // Both bars at the middle: 1,500,000 for 8 years at 7.5 %, 112,500 a year.
    EXPECT_EQ(textOf("Label_Banking_Bonds_FundsRaised"), fake->formatWord(14636, std::string("1,500,000")));
    EXPECT_EQ(textOf("Label_Banking_Bond_MaturityDate"), fake->formatWord(14635, 1908));
    EXPECT_EQ(textOf("Label_Banking_Bond_Interest"), fake->formatWord(14634, std::string("7.5")));
    EXPECT_EQ(textOf("Label_Banking_Bond_Coupon"), fake->formatWord(14633, std::string("112,500")));
    press("Button_Banking_GenerateBond");
    EXPECT_EQ(cash(), 2500000);
    EXPECT_EQ(company("BONDAMOUNT"), 1500000);
    EXPECT_EQ(number("SELECT MATURITY FROM Bonds"), 1908);
    EXPECT_TRUE(shown("Panel_Bonds_NoNew"));
    EXPECT_EQ(lastAction(), fake->formatWord(17006, std::string("1,500,000")));
    // A bond issued this year cannot be called; two years later it can.
    select("List_Existing_Bonds", 1);
    EXPECT_FALSE(w("Button_Bonds_Payback").getVisible());
    exec("UPDATE Bonds SET ISSUED = 1897");
    select("List_Existing_Bonds", 0);
    select("List_Existing_Bonds", 1);
    ASSERT_TRUE(w("Button_Bonds_Payback").getVisible());
    // The header row can be picked; it stands for no bond and takes the button away.
    EXPECT_TRUE(w<gui::List>("List_Existing_Bonds").getItem(0)->getEnabled());
    select("List_Existing_Bonds", 0);
    EXPECT_FALSE(w("Button_Bonds_Payback").getVisible());
    select("List_Existing_Bonds", 1);
    exec("UPDATE CompanyList SET FUNDS_ONHAND = 1000 WHERE ID = 0");
    press("Button_Bonds_Payback");
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->getWord(1798));
    EXPECT_EQ(number("SELECT COUNT(*) FROM Bonds"), 1);
    exec("UPDATE CompanyList SET FUNDS_ONHAND = 2000000 WHERE ID = 0");
    select("List_Existing_Bonds", 0);
    select("List_Existing_Bonds", 1);
    press("Button_Bonds_Payback");
    EXPECT_EQ(number("SELECT COUNT(*) FROM Bonds"), 0);
    EXPECT_EQ(cash(), 500000);
    EXPECT_EQ(lastAction(), fake->getWord(17005));
}

// A column of the loan and bond tables is as wide as its widest cell drawn, in widths of "A",
// and two more: a cell in wide glyphs (two widths each) pushes its column out as it is drawn.
TEST_F(BankingTest, TheLoanAndBondColumnsAreAsWideAsTheirWidestCellAsDrawn) {
    auto header = [&](const char* list) { return w<gui::List>(list).getItem(0)->getText(); };
    // "60" and two wide glyphs: 4 characters, 6 widths of "A"; the term column takes 6 + 2.
    fake->words[340] = "{0}\xe3\x83\xb6\xe6\x9c\x88";
    fake->words[14650] = "Term";
    gd->loanOffer = LoanRecord{1000000, 60, 1.10f, 0, "Bank of Eastland", 0};
    press("Button_UpperPanel_Bank");
    press("Button_Loans");
    press("Button_Banking_TO_Sign");
    ASSERT_EQ(w<gui::List>("List_Existing_Loans").getNumberOfItems(), 2u);
    EXPECT_NE(header("List_Existing_Loans").find("  Term" + std::string(8 - 4, ' ') + "  " + fake->getWord(14651)),
              std::string::npos)
        << header("List_Existing_Loans");
    // "7.5" and two wide glyphs: 5 characters, 7 widths; the rate column takes 7 + 2.
    fake->words[14740] = "{0}\xe3\x83\x91\xe3\x83\xbc";
    fake->words[14629] = "Rate";
    gd->bondOffer = BondRecord{3000000, 0.05f, 0, 15, 0};
    gd->bondsIssuedThisYear = false;
    press("Button_Bonds");
    press("Button_Banking_GenerateBond");
    ASSERT_EQ(w<gui::List>("List_Existing_Bonds").getNumberOfItems(), 2u);
    EXPECT_NE(header("List_Existing_Bonds").find("  Rate" + std::string(9 - 4, ' ') + "  " + fake->getWord(14628)),
              std::string::npos)
        << header("List_Existing_Bonds");
}

TEST_F(BankingTest, PensionFundsTakeCashWhenThereIsEnough) {
    gd->benefits = true;
    screen->exit();
    screen->enter();
    exec("UPDATE CompanyList SET PENSION_FUNDS = 100, BranchPENSIONAmount = 0.0999, BranchPENSIONFees = 0.05 "
            "WHERE ID = 0");
    press("Button_UpperPanel_Bank");
    press("Button_Pension");
    ASSERT_TRUE(shown("Panel_Banking_Pensions"));
    EXPECT_EQ(textOf("TextBox_Pensions_Panel_InjectFunds"), "0");
    EXPECT_EQ(textOf("Label_Pensions_Panel_DistroRate_Val"), fake->formatWord(11025, 9, 5)) << "9.99 % is 9";
    type("TextBox_Pensions_Panel_InjectFunds", "2000000");
    press("Button_Pensions_Panel_InjectFunds");
    EXPECT_EQ(textOf("Label_Pensions_Panel_InjectFundsError"), fake->getWord(11031));
    EXPECT_EQ(cash(), 1000000);
    type("TextBox_Pensions_Panel_InjectFunds", "1000000");
    press("Button_Pensions_Panel_InjectFunds");
    EXPECT_EQ(cash(), 0) << "exactly the cash may go in";
    EXPECT_EQ(company("PENSION_FUNDS"), 1000100);
    EXPECT_EQ(textOf("TextBox_Pensions_Panel_InjectFunds"), "0");
    EXPECT_EQ(textOf("Label_Pensions_Panel_InjectFundsError"), fake->formatWord(11030, std::string("1,000,000")));
}

TEST_F(BankingTest, WithoutBenefitsThePensionWidgetsAreHidden) {
    EXPECT_FALSE(w("Button_Pension").getVisible());
    EXPECT_FALSE(w("Label_Banking_TotalPensions_Val").getVisible());
}

TEST_F(BankingTest, ChartPagesOpenInTheReportBrowser) {
    press("Button_UpperPanel_Bank");
    press("Button_Bonds");
    press("Button_Existing_Bonds_Graph");
    ASSERT_FALSE(fake->loaded.empty());
    EXPECT_EQ(fake->loaded.back().first, 3);
    EXPECT_NE(fake->loaded.back().second.find("Finance/bondBubbleCharts.html"), std::string::npos);
    EXPECT_TRUE(shown("Window_WebBrowser_ReportsB"));
    // A save's folder name goes into the address percent-encoded, as the reports button's does.
    const std::string folder = gd->reportFolder;
    gd->reportFolder = folder.substr(0, folder.size() - std::string("Finance/").size()) + "Two #2 Words/";
    press("Button_Existing_Bonds_Graph");
    EXPECT_NE(fake->loaded.back().second.find("Two%20%232%20Words/bondBubbleCharts.html"), std::string::npos)
        << fake->loaded.back().second;
    gd->reportFolder = folder;
}
