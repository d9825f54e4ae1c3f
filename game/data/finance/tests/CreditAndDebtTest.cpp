// Credit ratings, lines of credit, loans, bonds and dividends: figures worked by hand
// from the rules, and every money move checked for cash and debt moving together.
#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

#include "base/TextConversion.h"
#include "data/testing/MarketWorld.h"

namespace {

class CreditAndDebt : public MarketWorld {
protected:
    // A company row with the given column settings ("COL = value, ...").
    void company(int id, const std::string& settings, int active = 1) {
        sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, HQ_ID) VALUES (" + std::to_string(id) +
            ", 'Co" + std::to_string(id) + "', " + std::to_string(active) + ", " + std::to_string(id) + ", 1)");
        if (!settings.empty()) sql("UPDATE CompanyList SET " + settings + " WHERE ID = " + std::to_string(id));
    }
    void set(int id, const std::string& settings) {
        sql("UPDATE CompanyList SET " + settings + " WHERE ID = " + std::to_string(id));
    }
    std::int64_t col(int id, const std::string& column) {
        return number("SELECT CAST(" + column + " AS INTEGER) FROM CompanyList WHERE ID = " + std::to_string(id));
    }
    // The countries of the cities in id order, among which the lender is drawn.
    std::vector<std::string> countries() { return column("SELECT City_COUNTRY FROM CitiesInfo ORDER BY City_ID"); }
};

TEST_F(CreditAndDebt, CreditRatingBands) {
    struct Case {
        const char* what;
        const char* settings;
        int active;
        int expected;
    } cases[] = {
        {"no income, debt service 5", "INCOME_LASTYEAR = 0, YEARLY_DEBT_AMOUNT = 5", 1, 3},
        {"no income, no debt", "INCOME_LASTYEAR = 0, YEARLY_DEBT_AMOUNT = 0", 1, 7},
        {"R = 600/100 = 6.0 exactly", "INCOME_LASTYEAR = 100, YEARLY_DEBT_AMOUNT = 600", 1, 2},
        {"R = 6.1", "INCOME_LASTYEAR = 100, YEARLY_DEBT_AMOUNT = 610", 1, 1},
        {"R = 1.2 x 1000/1000 = 1.2", "INCOME_LASTYEAR = 1000, COST_TOTAL_LASTYEAR = 1000", 1, 7},
        {"R = 1.2 x 1042/1000 = 1.2504", "INCOME_LASTYEAR = 1000, COST_TOTAL_LASTYEAR = 1042", 1, 6},
        {"R = 1.2 x 1041/1000 = 1.2492", "INCOME_LASTYEAR = 1000, COST_TOTAL_LASTYEAR = 1041", 1, 7},
        {"R = 300/1000 + 1.2 x 100/1000 = 0.42", "INCOME_LASTYEAR = 1000, YEARLY_DEBT_AMOUNT = 300, "
                                                 "COST_TOTAL_LASTYEAR = 100", 1, 9},
        {"R = 1.2 x 100/1000 = 0.12", "INCOME_LASTYEAR = 1000, COST_TOTAL_LASTYEAR = 100", 1, 10},
        // Debt service over an income of 100, on each side of every band's bound.
        {"R = 6.0", "INCOME_LASTYEAR = 100, YEARLY_DEBT_AMOUNT = 600", 1, 2},
        {"R = 5.1", "INCOME_LASTYEAR = 100, YEARLY_DEBT_AMOUNT = 510", 1, 2},
        {"R = 5.0", "INCOME_LASTYEAR = 100, YEARLY_DEBT_AMOUNT = 500", 1, 3},
        {"R = 4.1", "INCOME_LASTYEAR = 100, YEARLY_DEBT_AMOUNT = 410", 1, 3},
        {"R = 4.0", "INCOME_LASTYEAR = 100, YEARLY_DEBT_AMOUNT = 400", 1, 4},
        {"R = 2.6", "INCOME_LASTYEAR = 100, YEARLY_DEBT_AMOUNT = 260", 1, 4},
        {"R = 2.5", "INCOME_LASTYEAR = 100, YEARLY_DEBT_AMOUNT = 250", 1, 5},
        {"R = 1.6", "INCOME_LASTYEAR = 100, YEARLY_DEBT_AMOUNT = 160", 1, 5},
        {"R = 1.5", "INCOME_LASTYEAR = 100, YEARLY_DEBT_AMOUNT = 150", 1, 6},
        {"R = 1.3", "INCOME_LASTYEAR = 100, YEARLY_DEBT_AMOUNT = 130", 1, 6},
        {"R = 1.25", "INCOME_LASTYEAR = 100, YEARLY_DEBT_AMOUNT = 125", 1, 7},
        {"R = 1.01", "INCOME_LASTYEAR = 100, YEARLY_DEBT_AMOUNT = 101", 1, 7},
        {"R = 1.0", "INCOME_LASTYEAR = 100, YEARLY_DEBT_AMOUNT = 100", 1, 8},
        {"R = 0.6", "INCOME_LASTYEAR = 100, YEARLY_DEBT_AMOUNT = 60", 1, 8},
        {"R = 0.51", "INCOME_LASTYEAR = 100, YEARLY_DEBT_AMOUNT = 51", 1, 8},
        {"R = 0.5", "INCOME_LASTYEAR = 100, YEARLY_DEBT_AMOUNT = 50", 1, 9},
        {"R = 0.26", "INCOME_LASTYEAR = 100, YEARLY_DEBT_AMOUNT = 26", 1, 9},
        {"R = 0.25", "INCOME_LASTYEAR = 100, YEARLY_DEBT_AMOUNT = 25", 1, 10},
        {"negative income, R < 0", "INCOME_LASTYEAR = -1000, YEARLY_DEBT_AMOUNT = 100", 1, 10},
        {"equity 0 is skipped, then rated 1", "EQUITY = 0, INCOME_LASTYEAR = 1000", 1, 1},
        {"negative equity", "EQUITY = -5, INCOME_LASTYEAR = 1000", 1, 1},
        {"inactive keeps its rating", "INCOME_LASTYEAR = 1000, CREDIT = 4", 0, 4},
    };
    int id = 10;
    for (const Case& c : cases) company(id++, std::string("EQUITY = 1000, CREDIT = 5, ") + c.settings, c.active);
    gd->processCreditRating();
    id = 10;
    for (const Case& c : cases) EXPECT_EQ(col(id++, "CREDIT"), c.expected) << c.what;

    const char* grades[] = {"D", "C", "CC", "CCC", "B", "BB", "BBB", "A", "AA", "AAA"};
    for (int rating = 1; rating <= 10; ++rating) {
        set(0, "CREDIT = " + std::to_string(rating));
        std::string grade = "?";
        EXPECT_EQ(gd->getCompanyCreditRating(grade), rating);
        EXPECT_EQ(grade, grades[rating - 1]);
    }
    // Outside 1 to 10 the grade is left as it was; a player without a row rates 5.
    for (int rating : {0, 11}) {
        set(0, "CREDIT = " + std::to_string(rating));
        std::string grade = "?";
        EXPECT_EQ(gd->getCompanyCreditRating(grade), rating);
        EXPECT_EQ(grade, "?");
    }
    sql("DELETE FROM CompanyList WHERE ID = 0");
    std::string grade = "?";
    EXPECT_EQ(gd->getCompanyCreditRating(grade), 5);
    EXPECT_EQ(grade, "B");
}

TEST_F(CreditAndDebt, LineOfCreditOfferFromTheSeededDraws) {
    // The offer pays the interest only when the line has no payment set or already pays it only:
    // a set payment (LOC_PAYMENT 50) keeps its amount unless LOC_MIN_PAYMENT says otherwise.
    struct Case {
        int credit;
        std::int64_t equity, balance;
        std::int64_t payment = 0;
        int minimumFlag = 0;
        bool minimum = true;
    } cases[] = {{10, 1000000, 0}, {1, 1000000, 0}, {4, 1000000, 1000},
                 {4, 1000000, 1000, 50, 0, false}, {4, 1000000, 1000, 50, 1, true}};
    for (const Case& c : cases) {
        set(1, "CREDIT = " + std::to_string(c.credit) + ", EQUITY = " + std::to_string(c.equity) +
                   ", LOC_MAX = 0, LOC_BALANCE = " + std::to_string(c.balance) + ", LOC_PAYMENT = " +
                   std::to_string(c.payment) + ", LOC_MIN_PAYMENT = " + std::to_string(c.minimumFlag));
        gd->random().seed(7);
        RandomGenerator twin;
        twin.seed(7);
        CreditLineOffer offer;
        ASSERT_TRUE(gd->generateNewLineOfCredit(1, offer));
        const double u1 = twin.nextRealExclusive(0.05);
        const auto limit = static_cast<std::int64_t>(std::trunc(c.equity * c.credit * 0.125 * (0.08 + u1)));
        EXPECT_EQ(offer.limit, limit);
        // Rating 10: 10 % to 16.25 % of the equity; rating 1: a tenth of that.
        EXPECT_GE(offer.limit, c.equity * c.credit / 100);
        EXPECT_LE(offer.limit, c.equity * c.credit * 1625 / 100000);
        EXPECT_EQ(offer.fee, static_cast<std::int64_t>(std::trunc((11 - c.credit) / 25.0 * c.balance +
                                                                  (11 - c.credit) / 50.0 * limit)));
        EXPECT_EQ(offer.balance, c.balance);
        EXPECT_EQ(offer.minimumPayment, c.minimum) << "payment " << c.payment << ", flag " << c.minimumFlag;
        // Global rate 1: r = 1 - C/700 + u below 1.005 at rating 10, so the floor holds.
        double r = 1 - c.credit / 700.0 + twin.nextRealExclusive(0.01);
        float rate = static_cast<float>(r) < 1.005f ? 1.005f : static_cast<float>(r);
        EXPECT_FLOAT_EQ(offer.monthlyRate, (rate - 1) / 12);
        // The lender is the database's draw among the cities' countries: the game's generator drew
        // the limit's and the rate's numbers only.
        auto names = countries();
        EXPECT_NE(std::find(names.begin(), names.end(), offer.lender), names.end()) << offer.lender;
        EXPECT_EQ(gd->random().nextInt(), twin.nextInt());
    }
}

// r = |(g - 1) x 2| + 1 - C / 700 + u(0.01), at least 1.005; a company with no row rates as 10.
TEST_F(CreditAndDebt, LineOfCreditRateRisesWithTheGlobalRate) {
    const struct {
        const char* what;
        const char* global;
        int company;
        double base;  // r - u, or -1 when the floor 1.005 holds
    } rows[] = {
        {"1.06, rating 7: 1.12 + 1 - 0.01", "1.06", 1, 1.11},
        {"0.94 counts its distance: the same", "0.94", 1, 1.11},
        {"1.01, rating 7: 1.02 - 0.01, above the floor", "1.01", 1, 1.01},
        {"1.0, rating 7: 0.99 + u below the floor", "1.0", 1, -1},
        {"1.06, no row: 1.12 - 10 / 700", "1.06", 42, 1.12 - 10.0 / 700},
    };
    set(1, "CREDIT = 7, EQUITY = 1000000, LOC_MAX = 0, LOC_BALANCE = 0");
    for (const auto& row : rows) {
        gd->writeGameInfo("Current_GlobalInterestRate", row.global);
        gd->random().seed(7);
        RandomGenerator twin;
        twin.seed(7);
        CreditLineOffer offer;
        ASSERT_TRUE(gd->generateNewLineOfCredit(row.company, offer)) << row.what;
        twin.nextRealExclusive(0.05);
        const double u = twin.nextRealExclusive(0.01);
        const float r = row.base < 0 ? 1.005f : static_cast<float>(row.base + u);
        EXPECT_NEAR(offer.monthlyRate, (r - 1) / 12, 1e-7) << row.what;
    }
}

TEST_F(CreditAndDebt, AnOfferBelowTheCurrentLimitIsRefusedAndALineOpens) {
    set(0, "CREDIT = 10, EQUITY = 1000000, LOC_MAX = 10000000");
    CreditLineOffer offer;
    offer.lender = "Mine";
    offer.fee = 77;
    EXPECT_FALSE(gd->generateNewLineOfCredit(0, offer));
    EXPECT_EQ(offer.limit, -1);
    EXPECT_EQ(offer.lender, "Mine");
    EXPECT_EQ(offer.fee, 77);

    set(0, "LOC_MAX = 0, LOC_BALANCE = 500");
    ASSERT_TRUE(gd->generateNewLineOfCredit(0, offer));
    gd->unmarkedExpenses = 0;
    ASSERT_TRUE(gd->appliedForNewCreditLine(0, offer));
    EXPECT_EQ(col(0, "LOC_MAX"), offer.limit);
    EXPECT_EQ(col(0, "LOC_BALANCE"), 500) << "a replaced line keeps its balance";
    // The first one-time cost of an empty table takes IndexID 1.
    EXPECT_EQ(value("SELECT IndexID || '/' || CostType || '/' || Cost || '/' || Active FROM MiscExpenditures"),
              "1/LOCFee/" + std::to_string(offer.fee) + "/1");
    EXPECT_EQ(gd->unmarkedExpenses, offer.fee);
    CreditLineOffer back;
    gd->getLineOfCreditForCompany(0, back);
    EXPECT_EQ(back.limit, offer.limit);
    EXPECT_EQ(back.balance, 500);

    ASSERT_TRUE(gd->appliedForNewCreditLine(1, offer));
    EXPECT_EQ(gd->unmarkedExpenses, offer.fee) << "a rival's fee is not the player's expense";
    EXPECT_TRUE(gd->appliedForNewCreditLine(42, offer)) << "a company without a row: its fee row alone";
    EXPECT_EQ(value("SELECT COUNT(*) FROM MiscExpenditures"), "3");
    // A line of 0 is opened as offered, with its fee; only the refused offer's -1 is not.
    sql("DELETE FROM GameInfo WHERE GameInfo_Varible = 'Current_GlobalInterestRate'");
    EXPECT_FLOAT_EQ(gd->getGlobalInterestRate(), 1.0f) << "no rate kept: 1";
    offer.limit = 0;
    EXPECT_TRUE(gd->appliedForNewCreditLine(1, offer));
    EXPECT_EQ(col(1, "LOC_MAX"), 0);
    offer.limit = -1;
    EXPECT_FALSE(gd->appliedForNewCreditLine(1, offer));
    EXPECT_EQ(col(1, "LOC_MAX"), 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM MiscExpenditures"), "4");
}

// A step that meets a database error part-way leaves nothing of itself: an offer whose lender
// cannot be drawn is no offer (the caller's earlier offer would otherwise pass as new), and a
// repayment whose balance statement cannot be kept books no cost (the cash would leave with the
// balance untouched).
TEST_F(CreditAndDebt, ADatabaseErrorLeavesNoHalfOfferOrRepayment) {
    set(1, "CREDIT = 10, EQUITY = 1000000, LOC_MAX = 0, LOC_BALANCE = 0");
    CreditLineOffer offer;
    offer.limit = 5000;
    offer.lender = "Earlier";
    sql("ALTER TABLE CitiesInfo RENAME TO CitiesGone");
    EXPECT_FALSE(gd->generateNewLineOfCredit(1, offer));
    sql("ALTER TABLE CitiesGone RENAME TO CitiesInfo");
    EXPECT_EQ(offer.limit, -1);
    EXPECT_FALSE(gd->appliedForNewCreditLine(1, offer));
    EXPECT_EQ(col(1, "LOC_MAX"), 0);

    set(0, "FUNDS_ONHAND = 5000, LOC_BALANCE = 1000");
    sql("DELETE FROM DelayedActions; DELETE FROM MiscExpenditures;");
    sql("CREATE TRIGGER noAction BEFORE INSERT ON DelayedActions BEGIN SELECT RAISE(ABORT, 'full'); END");
    gd->unmarkedExpenses = 0;
    EXPECT_EQ(gd->setLineofCreditOneTimePayment(400, false), 0);
    sql("DROP TRIGGER noAction");
    EXPECT_EQ(value("SELECT COUNT(*) FROM MiscExpenditures"), "0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM DelayedActions"), "0");
    EXPECT_EQ(gd->unmarkedExpenses, 0);
}

TEST_F(CreditAndDebt, RatesAndDividendsAreStoredWithSixDecimals) {
    // The lowest line: a yearly 0.5 %, a monthly (1.005 - 1) / 12 = 0.000416666 as a float,
    // stored as 0.000417, so 1,000,000 drawn costs 417 a month (not 416).
    CreditLineOffer line;
    line.limit = 2000000;
    line.monthlyRate = (1.005f - 1) / 12;
    set(0, "LOC_BALANCE = 1000000");
    ASSERT_TRUE(gd->appliedForNewCreditLine(0, line));
    ASSERT_TRUE(gd->setLineOfCreditPayment(0, -1));
    // A coupon of 5.25 % and a loan at 5 %, both floats off their decimal values.
    ASSERT_TRUE(gd->issueNewBonds(0, BondRecord{1000000, 0.0525f, 52500, 3, 0}));
    ASSERT_TRUE(gd->takeLoan(0, LoanRecord{100000, 24, 1.05f, 4375, "Bank", 0}));
    // A dividend of 0.70 a share on half the earnings: 10,000 shares earn 7,000 (not 6,999).
    ASSERT_TRUE(gd->adjustDividendRate(0, 0.35f, 0.7f, 1));
    struct Row {
        const char* what;
        const char* query;
        const char* expected;
    } rows[] = {
        {"line rate", "SELECT printf('%.9f', LOC_RATE) FROM CompanyList WHERE ID = 0", "0.000417000"},
        {"minimum payment", "SELECT LOC_PAYMENT FROM CompanyList WHERE ID = 0", "417"},
        {"coupon rate", "SELECT printf('%.9f', COUPONRATE) FROM Bonds", "0.052500000"},
        {"loan interest", "SELECT printf('%.9f', LOANINTEREST) FROM Loans", "1.050000000"},
        {"dividend share", "SELECT printf('%.9f', DIVIDEND_PERCENTAGE) FROM CompanyList WHERE ID = 0", "0.350000000"},
        {"dividend on 10,000 shares", "SELECT CAST(10000 * DIVIDEND_AMOUNT AS INTEGER) FROM CompanyList WHERE ID = 0",
         "7000"},
    };
    for (const Row& r : rows) EXPECT_EQ(value(r.query), r.expected) << r.what;
}

// A company's line is read back whole, its lender and fee as the caller had them; a company
// without a row leaves the caller's record as it was.
TEST_F(CreditAndDebt, ALineIsReadBackWithItsPaymentMode) {
    const struct {
        const char* what;
        const char* settings;
        std::int64_t balance, limit;
        float rate;
        std::int64_t payment;
        bool minimum;
    } rows[] = {
        {"interest only", "LOC_BALANCE = 400, LOC_MAX = 1000, LOC_RATE = 0.015, LOC_PAYMENT = 6, LOC_MIN_PAYMENT = 1",
         400, 1000, 0.015f, 6, true},
        {"a payment of its own",
         "LOC_BALANCE = 300, LOC_MAX = 2000, LOC_RATE = 0.02, LOC_PAYMENT = 250, LOC_MIN_PAYMENT = 0", 300, 2000, 0.02f,
         250, false},
    };
    for (const auto& row : rows) {
        set(1, row.settings);
        CreditLineOffer out;
        out.lender = "Mine";
        out.fee = 77;
        out.minimumPayment = !row.minimum;
        gd->getLineOfCreditForCompany(1, out);
        EXPECT_EQ(std::make_tuple(out.balance, out.limit, out.monthlyRate, out.payment, out.minimumPayment, out.lender,
                                  out.fee),
                  std::make_tuple(row.balance, row.limit, row.rate, row.payment, row.minimum, std::string("Mine"),
                                  std::int64_t{77}))
            << row.what;
    }
    CreditLineOffer kept;
    kept.balance = 5;
    kept.limit = 6;
    kept.monthlyRate = 0.5f;
    kept.payment = 7;
    kept.minimumPayment = false;
    gd->getLineOfCreditForCompany(42, kept);
    EXPECT_EQ(std::make_tuple(kept.balance, kept.limit, kept.monthlyRate, kept.payment, kept.minimumPayment),
              std::make_tuple(std::int64_t{5}, std::int64_t{6}, 0.5f, std::int64_t{7}, false));
}

TEST_F(CreditAndDebt, DrawingAndPaymentsStayWithinTheLine) {
    struct Case {
        std::int64_t max, balance, asked, drawn;
    } cases[] = {{1000, 200, 500, 500}, {1000, 200, 900, 800}, {1000, 200, -50, 0}, {1000, 1200, 100, 0},
                 // The last unit of free credit is drawn like any other.
                 {1000, 999, 5, 1}};
    for (const Case& c : cases) {
        set(0, "FUNDS_ONHAND = 5000, LOC_MAX = " + std::to_string(c.max) + ", LOC_BALANCE = " + std::to_string(c.balance));
        EXPECT_EQ(gd->setLineOfCreditWithdraw(0, c.asked), c.drawn) << c.asked;
        EXPECT_EQ(col(0, "FUNDS_ONHAND"), 5000 + c.drawn);
        EXPECT_EQ(col(0, "LOC_BALANCE"), c.balance + c.drawn);
    }
    EXPECT_EQ(gd->setLineOfCreditWithdraw(42, 100), 0) << "a company without a row has no free credit";
    set(0, "LOC_BALANCE = 1000, LOC_RATE = 0.01");
    ASSERT_TRUE(gd->setLineOfCreditPayment(0, -1));
    EXPECT_EQ(col(0, "LOC_PAYMENT"), 10) << "the month's interest, 1000 x 0.01";
    EXPECT_EQ(col(0, "LOC_MIN_PAYMENT"), 1);
    set(0, "LOC_BALANCE = 1001");
    ASSERT_TRUE(gd->setLineOfCreditPayment(0, -1));
    EXPECT_EQ(value("SELECT LOC_PAYMENT FROM CompanyList WHERE ID = 0"), "10.01") << "the product, not cut";
    ASSERT_TRUE(gd->setLineOfCreditPayment(0, 250));
    EXPECT_EQ(col(0, "LOC_PAYMENT"), 250);
    EXPECT_EQ(col(0, "LOC_MIN_PAYMENT"), 0);
    ASSERT_TRUE(gd->setLineOfCreditPayment(0, 0));
    EXPECT_EQ(col(0, "LOC_PAYMENT") * 10 + col(0, "LOC_MIN_PAYMENT"), 0) << "0 stops the payments";
}

TEST_F(CreditAndDebt, OneTimeRepaymentIsKeptAsKindAndAmountAndRunsAtTheMonthEnd) {
    struct Case {
        std::int64_t cash, balance, asked;
        bool all;
        std::int64_t paid;
    } cases[] = {{300, 1000, 0, true, 300}, {-10, 1000, 0, true, 0}, {5000, 1000, 400, false, 400},
                 {5000, 1000, 2000, false, 1000}, {100, 1000, 400, false, 100},
                 // Nothing typed, or a negative amount raised to 0, repays nothing though cash and balance allow it.
                 {5000, 1000, 0, false, 0}, {5000, 1000, -50, false, 0}};
    for (const Case& c : cases) {
        set(0, "FUNDS_ONHAND = " + std::to_string(c.cash) + ", LOC_BALANCE = " + std::to_string(c.balance));
        sql("DELETE FROM DelayedActions; DELETE FROM MiscExpenditures;");
        gd->unmarkedExpenses = 0;
        EXPECT_EQ(gd->setLineofCreditOneTimePayment(c.asked, c.all), c.paid);
        EXPECT_EQ(gd->unmarkedExpenses, c.paid);
        // The first cost of an empty table: IndexID 1, the player's, charged at the month end.
        EXPECT_EQ(value("SELECT IndexID || '/' || CompanyID || '/' || Cost || '/' || Active FROM MiscExpenditures WHERE "
                        "CostType = 'LOCOneTime'"),
                  "1/0/" + std::to_string(c.paid) + "/1");
    }
    // The repayment falls due the next month: November's in December of the same year, December's
    // in January; no statement text is stored, and the row carries neither memo nor news.
    const struct {
        int month;
        const char* due;
    } months[] = {{11, "12/1950"}, {12, "1/1951"}};
    for (const auto& row : months) {
        gd->currentTurn = row.month;
        set(0, "FUNDS_ONHAND = 5000, LOC_BALANCE = 1000");
        sql("DELETE FROM DelayedActions");
        ASSERT_EQ(gd->setLineofCreditOneTimePayment(600, false), 600);
        EXPECT_EQ(value("SELECT Turn || '/' || Year || '/' || Costs || '/' || Action FROM DelayedActions"),
                  std::string(row.due) + "/0/600")
            << row.month;
        EXPECT_EQ(value("SELECT IndexID || '/' || Type || '/' || CompanyID || '/' || Memo || MemoImportant || MemoType || "
                        "News || NewsImportant || '/[' || MemoHeader || MemoBody || NewsHeader || NewsBody || NewsImage || "
                        "OtherInfo || ']' FROM DelayedActions"),
                  "1/LOCOneTime/0/00000/[]")
            << row.month;
    }
    gd->delayedActions(12, 1950);
    EXPECT_EQ(col(0, "LOC_BALANCE"), 1000) << "not yet due";
    gd->delayedActions(1, 1951);
    EXPECT_EQ(col(0, "LOC_BALANCE"), 400);
    // A save of the version that kept the amount in Costs alone is repaid the same.
    set(0, "LOC_BALANCE = 1000");
    sql("UPDATE DelayedActions SET Action = '', Costs = 600, Turn = 3");
    gd->delayedActions(3, 1951);
    EXPECT_EQ(col(0, "LOC_BALANCE"), 400);
    sql("DELETE FROM DelayedActions");

    // An older save's row: its amount is taken from the statement it held, which is never run;
    // any other text is ignored.
    sql("INSERT INTO DelayedActions (IndexID, Type, Turn, Year, Action, CompanyID, Costs) VALUES "
        "(1, 'LOCOneTime', 2, 1951, 'UPDATE CompanyList SET LOC_BALANCE = LOC_BALANCE - 150  WHERE ID = 0 ', 0, 0), "
        "(2, 'LOCOneTime', 2, 1951, 'UPDATE CompanyList SET FUNDS_ONHAND = 999999999 WHERE ID = 0', 0, 0)");
    gd->delayedActions(2, 1951);
    EXPECT_EQ(col(0, "LOC_BALANCE"), 250);
    EXPECT_EQ(col(0, "FUNDS_ONHAND"), 5000);
}

TEST_F(CreditAndDebt, LoanOffers) {
    struct Case {
        const char* what;
        const char* settings;
        std::int64_t amount;
        float factor;
    } cases[] = {
        {"rating 10: base (1,000,000 + 200,000) x 0.5 + 10,000", "CREDIT = 10, EQUITY = 1000000", 610000, 1.01f},
        {"rating 5: (1 - 6 x 0.08) x 610,000; 5 x 0.005 + 1.01 + 3 x 0.005", "CREDIT = 5, EQUITY = 1000000", 317200,
         0.025f + 1.01f + 0.015f},
        {"nothing at all, rating 8: 10,000", "CREDIT = 8, INCOME_TURN = 0, INCOME_LASTTURN = 0", 10000, 1.02f},
        {"debt makes the base negative", "CREDIT = 5, INCOME_TURN = 0, INCOME_LASTTURN = 0, LOANS = 1000000", 0,
         1.05f},
        {"4 units of bonds count as 0", "CREDIT = 10, INCOME_TURN = 0, INCOME_LASTTURN = 0, BONDAMOUNT = 4", 10000,
         1.01f},
        {"bonds 5,000 count 1,000: (0 - 2/5 x 1,000) x 0.5 + 10,000",
         "CREDIT = 8, INCOME_TURN = 0, INCOME_LASTTURN = 0, BONDAMOUNT = 5000", 9800, 1.02f},
        {"rating 3: (1 - 8 x 0.08) x 610,000; 7 x 0.005 + 1.01 + 5 x 0.005", "CREDIT = 3, EQUITY = 1000000", 219600,
         1.07f},
        {"rating 7: (1 - 4 x 0.08) x 610,000 in double precision, a hair below 68 %; 3 x 0.005 + 1.01 + 1 x 0.005",
         "CREDIT = 7, EQUITY = 1000000", 414799,
         1.03f},
        {"rating 1: (1 - 10 x 0.08) x 610,000 in double precision, 121,999.99 cut; 9 x 0.005 + 1.01 + 7 x 0.005",
         "CREDIT = 1, EQUITY = 1000000", 121999, 1.09f},
        {"rating 7 on base (4,690 + 200,000) x 0.5 + 10,000 = 112,345: 76,394.6 cut to 76,394",
         "CREDIT = 7, EQUITY = 4690", 76394, 1.03f},
    };
    int id = 20;
    for (const Case& c : cases) {
        company(id, std::string("INCOME_TURN = 100000, INCOME_LASTTURN = 100000, ") + c.settings);
        LoanRecord offer;
        gd->random().seed(id);
        RandomGenerator twin;
        twin.seed(id);
        gd->generateLoanOffer(id++, offer);
        EXPECT_EQ(offer.amount, c.amount) << c.what;
        EXPECT_FLOAT_EQ(offer.interest, c.factor) << c.what;
        // The term is the game's one draw; the lender the database's, a country of the cities.
        EXPECT_EQ(offer.term, (static_cast<int>(twin.nextIntUpTo(4)) + 3) * 12) << c.what;
        EXPECT_EQ(gd->random().nextInt(), twin.nextInt()) << c.what;
        const auto names = countries();
        EXPECT_NE(std::find(names.begin(), names.end(), offer.bankName), names.end()) << c.what;
        EXPECT_EQ(offer.monthlyPayment, 1);
    }
    // A global rate of 1.5 adds |1.5 - 1| / 10 to every factor.
    gd->writeGameInfo("Current_GlobalInterestRate", "1.5");
    LoanRecord offer;
    gd->generateLoanOffer(20, offer);
    EXPECT_FLOAT_EQ(offer.interest, 0.05f + 1.01f);
    // A read that fails leaves the offer as it was reset: lender "0", nothing lent over one
    // month, a payment of 1; the game's draw for the term is not made.
    sql("ALTER TABLE CompanyList RENAME TO CompaniesAway");
    LoanRecord failed;
    failed.amount = 500, failed.term = 48, failed.monthlyPayment = 7, failed.bankName = "Old";
    gd->random().seed(3);
    RandomGenerator untouched;
    untouched.seed(3);
    gd->generateLoanOffer(20, failed);
    sql("ALTER TABLE CompaniesAway RENAME TO CompanyList");
    EXPECT_EQ(std::to_string(failed.amount) + " " + std::to_string(failed.term) + " " +
                  std::to_string(failed.monthlyPayment) + " " + failed.bankName,
              "0 1 1 0");
    EXPECT_EQ(gd->random().nextInt(), untouched.nextInt());
}

TEST_F(CreditAndDebt, ALoanFromBookingToEarlyRepayment) {
    std::int64_t owed = -1;
    float hi = -1, lo = -1;
    std::int64_t monthly = -1;
    int longest = -1, shortest = -1;
    gd->getCurrentLoanOverview(owed, hi, lo, monthly, longest, shortest);
    EXPECT_EQ(owed, 0);
    EXPECT_EQ(longest, 0);
    EXPECT_TRUE(gd->getListofExistingLoans().empty());

    // 100,000 at 1.05: the single-precision product is 104,999.9921875, so the row keeps
    // 104,999.992188 and the company's debt grows by 104,999; the cash by the principal.
    LoanRecord loan;
    loan.amount = 100000;
    loan.term = 36;
    loan.interest = 1.05f;
    loan.monthlyPayment = 3500;
    loan.bankName = "O'Neill & Sons";
    ASSERT_TRUE(gd->takeLoan(0, loan));
    EXPECT_EQ(col(0, "FUNDS_ONHAND"), 100000 + 100000);
    EXPECT_EQ(col(0, "LOANS"), 104999);
    EXPECT_EQ(value("SELECT IndexID FROM Loans"), "1") << "the first loan of a game";
    EXPECT_DOUBLE_EQ(std::stod(value("SELECT LOANS FROM Loans")), 104999.992188);
    // The callers lend only to their own company, at least a month and more than nothing: a
    // loan to an id no company has is written, and no company's cash moves with it.
    EXPECT_TRUE(gd->takeLoan(42, loan));
    EXPECT_EQ(col(0, "FUNDS_ONHAND"), 100000 + 100000);
    EXPECT_EQ(value("SELECT COUNT(*) FROM Loans WHERE CompID = 42"), "1");
    sql("DELETE FROM Loans WHERE CompID = 42");
    EXPECT_EQ(value("SELECT COUNT(*) FROM Loans"), "1");
    auto loans = gd->getListofExistingLoans();
    ASSERT_EQ(loans.size(), 1u);
    EXPECT_EQ(loans[0].bankName, "O'Neill & Sons");
    EXPECT_EQ(loans[0].monthlyPayment, 3500);
    gd->getCurrentLoanOverview(owed, hi, lo, monthly, longest, shortest);
    EXPECT_EQ(owed, 104999);
    EXPECT_EQ(monthly, 3500);
    EXPECT_EQ(longest, 36);
    EXPECT_FLOAT_EQ(hi, 1.05f);

    set(0, "FUNDS_ONHAND = 100000, LOC_MAX = 4999, LOC_BALANCE = 0");
    EXPECT_FALSE(gd->payOffLoan(loans[0].indexId)) << "cash plus free credit 104,999 only equals the debt";
    EXPECT_EQ(col(0, "FUNDS_ONHAND"), 100000);
    set(0, "LOC_MAX = 5000");
    gd->markedExpenses = 0;
    ASSERT_TRUE(gd->payOffLoan(loans[0].indexId));
    EXPECT_EQ(col(0, "FUNDS_ONHAND"), 100000 - 104999);
    EXPECT_EQ(col(0, "LOANS"), 0);
    EXPECT_EQ(gd->markedExpenses, 104999);
    EXPECT_EQ(value("SELECT COUNT(*) FROM Loans"), "0");
    EXPECT_FALSE(gd->payOffLoan(loans[0].indexId)) << "already repaid";
    EXPECT_EQ(gd->markedExpenses, 104999);
}

TEST_F(CreditAndDebt, AnOfferedLoanIsBookedWithItsPaymentAndTheBankingFigures) {
    set(0, "CREDIT = 10, EQUITY = 1000000, INCOME_TURN = 100000, INCOME_LASTTURN = 100000, LOANS = 0");
    LoanRecord offer;
    gd->generateLoanOffer(0, offer);
    ASSERT_EQ(offer.amount, 610000);  // (1,000,000 + 200,000) x 0.5 + 10,000
    offer.monthlyPayment = static_cast<std::int64_t>(offer.amount * offer.interest / offer.term);
    ASSERT_TRUE(gd->takeLoan(0, offer));
    const std::int64_t debt = static_cast<std::int64_t>(610000.0f * offer.interest);
    EXPECT_EQ(col(0, "FUNDS_ONHAND"), 100000 + 610000);
    EXPECT_EQ(col(0, "LOANS"), debt);
    // A company from another id: its own row is charged, the player's untouched.
    company(7, "FUNDS_ONHAND = 0, LOANS = 0");
    LoanRecord small;
    small.amount = 1000000;
    small.term = 12;
    small.interest = 1.05f;
    small.monthlyPayment = 87500;
    ASSERT_TRUE(gd->takeLoan(7, small));
    EXPECT_EQ(col(7, "FUNDS_ONHAND"), 1000000);
    EXPECT_EQ(col(7, "LOANS"), 1050000);
    EXPECT_EQ(value("SELECT MAX(IndexID) FROM Loans"), "2");
    EXPECT_FALSE(gd->payOffLoan(2)) << "the player's 710,000 does not cover 1,050,000";
    EXPECT_EQ(value("SELECT LOANMTHPAYMENT || ' ' || LOANTERM FROM Loans WHERE IndexID = 2"), "87500 12");

    std::int64_t in = -1, inLast = -1, cost = -1, costLast = -1, loans = -1, payment = -1, equity = -1, funds = -1;
    int credit = -1;
    gd->reteiveBankingData(in, inLast, cost, costLast, loans, payment, credit, equity, funds, 99);
    EXPECT_EQ(loans, -1) << "no such company: outputs untouched";
    EXPECT_EQ(credit, -1);
    set(7, "INCOME_YTD = 11, INCOME_LASTYEAR = 12, COST_TOTAL_YTD = 13, COST_TOTAL_LASTYEAR = 14, LOANMTHPAYMENT = 15, "
           "CREDIT = 6, EQUITY = 17, FUNDS_ONHAND = 18, LOANS = 19");
    gd->reteiveBankingData(in, inLast, cost, costLast, loans, payment, credit, equity, funds, 7);
    EXPECT_EQ((std::vector<std::int64_t>{in, inLast, cost, costLast, loans, payment, credit, equity, funds}),
              (std::vector<std::int64_t>{11, 12, 13, 14, 19, 15, 6, 17, 18}));
}

TEST_F(CreditAndDebt, ThePlayersNameComesFromThePlayerRecord) {
    EXPECT_EQ(gd->getPlayerName(), "Pat");
    sql("UPDATE PlayerInfo SET Player_Data = 'Pat O''Hara' WHERE Player_Varible = 'Player_Name'");
    EXPECT_EQ(gd->getPlayerName(), "Pat O'Hara");
    sql("DELETE FROM PlayerInfo");
    EXPECT_EQ(gd->getPlayerName(), "");
    sql("DROP TABLE PlayerInfo");
    log.clear();
    EXPECT_EQ(gd->getPlayerName(), "0") << "an error gives the text 0";
    EXPECT_TRUE(logged("getPlayerName"));
}

TEST_F(CreditAndDebt, BondOffers) {
    struct Case {
        const char* what;
        const char* settings;
        std::int64_t amount;
        int maturity;
    } cases[] = {
        {"2,100,000 - 0.7667 x 400,000 x 0.5 = 1,946,666, cut to 1,000,000",
         "CREDIT = 10, EQUITY = 2000000, INCOME_LASTYEAR = 600000, LOANS = 400000", 1000000, 30},
        {"rated 3: no bonds", "CREDIT = 3, EQUITY = 9000000", 0, 99},
        // A sixth of last year's income counts with equity: 900,000 + 600,000 / 6 reaches a million,
        // 900,000 + 599,994 / 6 = 999,999 does not.
        {"a sixth of the income makes a million", "CREDIT = 10, EQUITY = 900000, INCOME_LASTYEAR = 600000", 1000000,
         30},
        {"a sixth of the income falls one short", "CREDIT = 10, EQUITY = 900000, INCOME_LASTYEAR = 599994", 900000, 30},
        // On each side of a leading digit: 1,500,000 - 0.7667 x 1,300,000 x 0.5 = 1,001,667 and
        // 2,500,000 - 0.7667 x 1,305,000 x 0.5 = 1,999,750, both cut to 1,000,000.
        {"just above a million", "CREDIT = 10, EQUITY = 1500000, LOANS = 1300000", 1000000, 30},
        {"just below two million", "CREDIT = 10, EQUITY = 2500000, LOANS = 1305000", 1000000, 30},
        // Debts above equity: 1,000,000 - 0.3667 x 1,022,000 / 1.25 = 700,213; with 1,023,000, 699,920.
        {"just above 700,000", "CREDIT = 4, EQUITY = 1000000, LOANS = 1022000", 700000, 12},
        {"just below 700,000", "CREDIT = 4, EQUITY = 1000000, LOANS = 1023000", 600000, 12},
        {"debts above equity: 1,000,000 - 0.3667 x 1,200,000 / 1.25 = 648,000",
         "CREDIT = 4, EQUITY = 1000000, LOANS = 1200000", 600000, 12},
        {"debts far above equity: negative, 0", "CREDIT = 4, EQUITY = 100000, BONDAMOUNT = 500000", 0, 12},
        {"999 becomes 900", "CREDIT = 10, EQUITY = 999", 900, 30},
        {"one digit stays", "CREDIT = 10, EQUITY = 7", 7, 30},
        {"an amount of exactly 1 is offered", "CREDIT = 10, EQUITY = 1", 1, 30},
        // Debts equal to equity are not above it: 1,000,000 - 0.3667 x 1,000,000 x 0.5 = 816,666; one more
        // is: 1,000,000 - 0.3667 x 1,000,001 / 1.25 = 706,666.
        {"debts equal to equity", "CREDIT = 4, EQUITY = 1000000, LOANS = 1000000", 800000, 12},
        {"debts one above equity", "CREDIT = 4, EQUITY = 1000000, LOANS = 1000001", 700000, 12},
    };
    int id = 30;
    for (const Case& c : cases) {
        company(id, c.settings);
        BondRecord offer;
        offer.maturity = 99;
        gd->generateBond(id++, offer);
        EXPECT_EQ(offer.amount, c.amount) << c.what;
        EXPECT_EQ(offer.maturity, c.maturity) << c.what;
        if (c.maturity != 99) { EXPECT_FLOAT_EQ(offer.couponRate, 0.01f) << "global rate 1: the floor"; }
    }

    // Above a global rate of about 1.94 the coupon shows its terms: m = (g - 1 - 1) x 0.25.
    struct Coupon {
        const char* what;
        const char* rate;
        const char* settings;
        float coupon;
    } coupons[] = {
        {"g 3, rating 10: 0.25 + 0.0045", "3.0", "CREDIT = 10, EQUITY = 1000000", 0.2545f},
        {"g 3, rating 6: 0.25 + 0.0045 + 4 x 0.002", "3.0", "CREDIT = 6, EQUITY = 1000000", 0.2625f},
        {"g 3, rating 4, debts above equity: 0.25 + 0.0075 + 6 x 0.003", "3.0",
         "CREDIT = 4, EQUITY = 1000000, LOANS = 1200000", 0.2755f},
        {"g 2.2, rating 5, debts above equity: 0.05 + 0.0075 + 5 x 0.003", "2.2",
         "CREDIT = 5, EQUITY = 1000, LOANS = 5000", 0.0725f},
        {"g below 1 counts 1.01: (0.01 - 1) x 0.25 + ... is below the floor", "0.9", "CREDIT = 4, EQUITY = 1000000",
         0.01f},
    };
    for (const Coupon& c : coupons) {
        gd->writeGameInfo("Current_GlobalInterestRate", c.rate);
        company(id, c.settings);
        BondRecord offer;
        gd->generateBond(id++, offer);
        EXPECT_NEAR(offer.couponRate, c.coupon, 1e-6) << c.what;
    }
}

TEST_F(CreditAndDebt, ABondFromIssueToMaturityAndACall) {
    BondRecord bond;
    bond.amount = 1000000;
    bond.couponRate = 0.02f;
    bond.couponPayout = 20000;
    bond.maturity = 2;
    ASSERT_TRUE(gd->issueNewBonds(0, bond));
    const std::string booked = "FUNDS_ONHAND || '|' || BONDAMOUNT || '|' || BONDPAYMENT";
    EXPECT_EQ(value("SELECT " + booked + " FROM CompanyList WHERE ID = 0"), "1100000|1000000|20000");
    EXPECT_EQ(value("SELECT ISSUED || '/' || MATURITY FROM Bonds"), "1950/1952");
    EXPECT_TRUE(gd->issueNewBonds(42, bond)) << "a company without a row: the bond is booked, no cash moves";
    sql("DELETE FROM Bonds WHERE CompID = 42");
    // A rival's smallest offer halves to a bond of nothing with no coupon: its row is booked and
    // no money moves.
    BondRecord nothing = bond;
    nothing.amount = 0;
    nothing.couponPayout = 0;
    EXPECT_TRUE(gd->issueNewBonds(0, nothing));
    EXPECT_EQ(value("SELECT " + booked + " FROM CompanyList WHERE ID = 0"), "1100000|1000000|20000");
    EXPECT_EQ(value("SELECT COUNT(*) FROM Bonds"), "2");
    sql("DELETE FROM Bonds WHERE BONDS = 0");

    std::int64_t total = -1, nextPayment = -1, largest = -1, nearestAmount = -1;
    int nearest = -1, largestMaturity = -1;
    float coupon = -1;
    gd->getCurrentBondOverview(total, nearest, largestMaturity, nextPayment, largest, nearestAmount, coupon);
    EXPECT_EQ(total, 1000000);
    EXPECT_EQ(nearest, 1952);
    EXPECT_EQ(nextPayment, 20000) << "runs beyond next year: the coupon";

    // November 1950: the coupon; November 1951: the principal, and the bond is gone.
    gd->currentTurn = 11;
    gd->makeExpenditures();
    EXPECT_EQ(col(0, "BONDPAYMENT"), 20000);
    gd->currentYear = 1951;
    gd->getCurrentBondOverview(total, nearest, largestMaturity, nextPayment, largest, nearestAmount, coupon);
    EXPECT_EQ(nextPayment, 1000000);
    gd->makeExpenditures();
    EXPECT_EQ(col(0, "BONDPAYMENT"), 1000000);
    EXPECT_EQ(value("SELECT COUNT(*) FROM Bonds"), "0");

    // A call: from three years after the issue, while cash plus free credit exceeds the amount.
    gd->currentYear = 1950;
    bond.maturity = 10;
    ASSERT_TRUE(gd->issueNewBonds(0, bond));
    const int id = gd->getListofExistingBonds().at(0).indexId;
    set(0, "FUNDS_ONHAND = 1000000, LOC_MAX = 0, LOC_BALANCE = 0");
    gd->currentYear = 1952;
    EXPECT_FALSE(gd->canCallBond(id));
    gd->currentYear = 1953;
    EXPECT_FALSE(gd->canCallBond(id)) << "cash exactly the amount";
    EXPECT_FALSE(gd->bondCall(id));
    set(0, "LOC_MAX = 1");
    EXPECT_TRUE(gd->canCallBond(id));
    gd->markedExpenses = 0;
    ASSERT_TRUE(gd->bondCall(id));
    EXPECT_EQ(col(0, "FUNDS_ONHAND"), 0);
    EXPECT_EQ(gd->markedExpenses, 1000000);
    EXPECT_TRUE(gd->getListofExistingBonds().empty());

    ASSERT_TRUE(gd->issueNewBonds(1, bond));
    const std::string rivalBond = value("SELECT IndexID FROM Bonds WHERE CompID = 1");
    set(0, "FUNDS_ONHAND = 9000000");
    // The call reads the bond by its key alone: the screen lists the player's bonds only.
    EXPECT_TRUE(gd->bondCall(std::stoi(rivalBond)));
    EXPECT_EQ(col(0, "FUNDS_ONHAND"), 8000000);
    set(0, "FUNDS_ONHAND = 9000000");
    // A bond of 0 left in a save is called: its row goes and nothing is paid.
    sql("INSERT INTO Bonds (IndexID, CompID, BONDS, ISSUED, MATURITY, COUPONPAYOUT) VALUES (77, 0, 0, 1940, 1960, 0)");
    gd->markedExpenses = 0;
    EXPECT_TRUE(gd->bondCall(77));
    EXPECT_EQ(col(0, "FUNDS_ONHAND"), 9000000);
    EXPECT_EQ(value("SELECT COUNT(*) FROM Bonds WHERE IndexID = 77"), "0");
    EXPECT_EQ(gd->markedExpenses, 0);
}

// An issue whose company update fails leaves no bond without its proceeds; a call whose delete
// fails leaves the cash where it was and the bond in place.
TEST_F(CreditAndDebt, ABondStepThatFailsPartWayMovesNothing) {
    BondRecord bond;
    bond.amount = 1000000;
    bond.couponRate = 0.02f;
    bond.couponPayout = 20000;
    bond.maturity = 10;
    const std::string booked = "SELECT FUNDS_ONHAND || '|' || BONDAMOUNT || '|' || BONDPAYMENT FROM CompanyList WHERE ID = 0";
    const std::string before = value(booked);
    sql("CREATE TRIGGER noCash BEFORE UPDATE ON CompanyList BEGIN SELECT RAISE(ABORT, 'full'); END");
    EXPECT_FALSE(gd->issueNewBonds(0, bond));
    sql("DROP TRIGGER noCash");
    EXPECT_EQ(value("SELECT COUNT(*) FROM Bonds"), "0");
    EXPECT_EQ(value(booked), before);

    ASSERT_TRUE(gd->issueNewBonds(0, bond));
    const int id = gd->getListofExistingBonds().at(0).indexId;
    set(0, "FUNDS_ONHAND = 9000000");
    const std::string issued = value(booked);
    gd->markedExpenses = 0;
    sql("CREATE TRIGGER noDelete BEFORE DELETE ON Bonds BEGIN SELECT RAISE(ABORT, 'full'); END");
    EXPECT_FALSE(gd->bondCall(id));
    sql("DROP TRIGGER noDelete");
    EXPECT_EQ(value(booked), issued);
    EXPECT_EQ(value("SELECT COUNT(*) FROM Bonds"), "1");
    EXPECT_EQ(gd->markedExpenses, 0);
    EXPECT_FALSE(gd->bondCall(999)) << "no such bond";
    EXPECT_EQ(value(booked), issued);
}

TEST_F(CreditAndDebt, DividendsFollowEarningsAndReachEveryHolder) {
    gd->currentTurn = 5;
    company(40, "STOCKS_ISSUED = 10000, DIVIDEND_LOCK = 1, DIVIDEND_PERCENTAGE = 0.5");  // Eps 2.00 -> 0.75
    company(41, "STOCKS_ISSUED = 10000, DIVIDEND_LOCK = 1, DIVIDEND_PERCENTAGE = 0.5");  // negative earnings -> 0
    company(42, "STOCKS_ISSUED = 10000, DIVIDEND_LOCK = 1, DIVIDEND_PERCENTAGE = 0.5, DIVIDEND_AMOUNT = 3");  // no rows
    company(43, "STOCKS_ISSUED = 10000, DIVIDEND_LOCK = 0, DIVIDEND_AMOUNT = 0.25");  // fixed
    company(44, "STOCKS_ISSUED = 1, DIVIDEND_LOCK = 1, DIVIDEND_PERCENTAGE = 0.5, DIVIDEND_AMOUNT = 9");
    company(45, "STOCKS_ISSUED = 10000, DIVIDEND_AMOUNT = 0.25", 0);
    // Earnings of 0.0066666 enter as 0.006667: 0.75 x 0.006667 = 0.00500025 rounds up to 0.01.
    company(46, "STOCKS_ISSUED = 10000, DIVIDEND_LOCK = 1, DIVIDEND_PERCENTAGE = 1");
    // The window is months 3 to 5; February's row is outside it.
    sql("INSERT INTO StockHistory (indexID, CompanyID, Year, Turn, Eps) VALUES (1, 40, 1950, 3, 1.5), "
        "(2, 40, 1950, 4, 2.5), (3, 40, 1950, 2, 100), (4, 41, 1950, 4, -1), (5, 44, 1950, 4, 2), "
        "(6, 46, 1950, 5, 0.0066666)");
    sql("INSERT INTO StockOwnership (indexID, CompanyID, CompanyShares, Shares, SharePrice, DividendIncome) VALUES "
        "(1, 0, 43, 1000, 5, 0), (2, 1, 43, 40, 5, 0), (3, 0, 40, 100, 5, 0), (4, 0, 45, 1000, 5, 7), "
        "(5, 1, 44, 10, 5, 3)");
    ASSERT_TRUE(gd->payoutDividend());
    EXPECT_EQ(value("SELECT DIVIDEND_AMOUNT FROM CompanyList WHERE ID = 40"), "0.75");
    EXPECT_EQ(value("SELECT DIVIDEND_AMOUNT FROM CompanyList WHERE ID = 41"), "0.0");
    EXPECT_EQ(value("SELECT DIVIDEND_AMOUNT FROM CompanyList WHERE ID = 42"), "0.0");
    EXPECT_EQ(value("SELECT DIVIDEND_AMOUNT FROM CompanyList WHERE ID = 44"), "9.0") << "one share: left alone";
    EXPECT_EQ(value("SELECT DIVIDEND_AMOUNT FROM CompanyList WHERE ID = 46"), "0.01") << "six decimals";
    EXPECT_EQ(value("SELECT group_concat(DividendIncome, ',') FROM (SELECT DividendIncome FROM StockOwnership "
                    "ORDER BY indexID)"),
              "250,10,75,7,3")
        << "an inactive company and one of a single share pay nothing: their holders keep what they had";
    // Next quarter the same row is overwritten, not added to.
    ASSERT_TRUE(gd->payoutDividend());
    EXPECT_EQ(value("SELECT DividendIncome FROM StockOwnership WHERE indexID = 1"), "250");

    ASSERT_TRUE(gd->adjustDividendRate(43, 0.4f, 0.5f, 0));
    EXPECT_EQ(value("SELECT DIVIDEND_AMOUNT || '/' || DIVIDEND_LOCK FROM CompanyList WHERE ID = 43"), "0.5/0");
}

TEST_F(CreditAndDebt, RivalDividendGoalAndAction) {
    company(50, "STOCKS_ISSUED = 1000, DIVIDEND_LOCK = 0, INCOME_YTD = 0, COST_TOTAL_YTD = 10");  // a loss
    company(51, "STOCKS_ISSUED = 1000, DIVIDEND_LOCK = 1, INCOME_YTD = 0, COST_TOTAL_YTD = 10");
    company(52, "STOCKS_ISSUED = 1000, DIVIDEND_LOCK = 0, INCOME_YTD = 10, COST_TOTAL_YTD = 0");  // small profit
    gd->currentTurn = 5;
    EXPECT_EQ(gd->aiDividendAdjustGoal(50), 0.0f) << "only when February closes";
    gd->currentTurn = 2;
    EXPECT_EQ(gd->aiDividendAdjustGoal(50), 10.0f);
    EXPECT_EQ(gd->aiDividendAdjustGoal(51), 0.0f) << "locked";
    EXPECT_EQ(gd->aiDividendAdjustGoal(52), 0.0f);
    EXPECT_EQ(gd->aiDividendAdjustGoal(99), 0.0f) << "no such company";
    // A profit above 5,000,000 x the 1950 year factor 2^(0.028508902 x 51) = 13,697,893 counts; below, not.
    company(53, "STOCKS_ISSUED = 1000, DIVIDEND_LOCK = 0, INCOME_YTD = 13800000, COST_TOTAL_YTD = 0");
    company(54, "STOCKS_ISSUED = 1000, DIVIDEND_LOCK = 0, INCOME_YTD = 13600000, COST_TOTAL_YTD = 0");
    EXPECT_EQ(gd->aiDividendAdjustGoal(53), 10.0f);
    EXPECT_EQ(gd->aiDividendAdjustGoal(54), 0.0f);
    // Last year's loss counts with this year's profit; a profit of exactly 0 is no loss; one share
    // is too few, two are enough.
    company(55, "STOCKS_ISSUED = 1000, DIVIDEND_LOCK = 0, INCOME_YTD = 10, COST_TOTAL_YTD = 0, COST_TOTAL_LASTYEAR = 20");
    company(56, "STOCKS_ISSUED = 1000, DIVIDEND_LOCK = 0, INCOME_YTD = 5, INCOME_LASTYEAR = 5, COST_TOTAL_YTD = 10");
    company(57, "STOCKS_ISSUED = 1, DIVIDEND_LOCK = 0, INCOME_YTD = 0, COST_TOTAL_YTD = 10");
    company(58, "STOCKS_ISSUED = 2, DIVIDEND_LOCK = 0, INCOME_YTD = 0, COST_TOTAL_YTD = 10");
    EXPECT_EQ(gd->aiDividendAdjustGoal(55), 10.0f) << "a loss of 10 over the two years";
    EXPECT_EQ(gd->aiDividendAdjustGoal(56), 0.0f) << "a profit of 0";
    EXPECT_EQ(gd->aiDividendAdjustGoal(57), 0.0f) << "one share";
    EXPECT_EQ(gd->aiDividendAdjustGoal(58), 10.0f) << "two shares";

    // Yearly average earnings per share 1.00: a = 1 x (0.02 + u) + 0.01, percentage a / 1. February 1949,
    // twelve months back, counts; January 1949, thirteen back, does not.
    sql("INSERT INTO StockHistory (indexID, CompanyID, Year, Turn, Eps) VALUES (1, 50, 1950, 1, 0.5), "
        "(2, 50, 1949, 2, 1.5), (3, 52, 1950, 1, 0.01), (5, 50, 1949, 1, 4)");
    gd->random().seed(3);
    RandomGenerator twin;
    twin.seed(3);
    ASSERT_TRUE(gd->aiAdjustDividendRate(50));
    // Both are stored with six decimals.
    const double a = 1.0 * (0.02 + twin.nextRealExclusive(0.04)) + 0.01;
    EXPECT_DOUBLE_EQ(std::stod(value("SELECT DIVIDEND_AMOUNT FROM CompanyList WHERE ID = 50")), sixDecimalValue(a));
    EXPECT_DOUBLE_EQ(std::stod(value("SELECT DIVIDEND_PERCENTAGE FROM CompanyList WHERE ID = 50")), sixDecimalValue(a));
    EXPECT_EQ(col(50, "DIVIDEND_LOCK"), 1);
    // Earnings 0.01: capped at half, 0.005. Earnings 0.019: 0.019 x (0.02 + u) + 0.01 lies between 0.0104
    // and 0.0112, above half of 0.019: capped at 0.0095.
    ASSERT_TRUE(gd->aiAdjustDividendRate(52));
    EXPECT_NEAR(std::stod(value("SELECT DIVIDEND_AMOUNT FROM CompanyList WHERE ID = 52")), 0.005, 1e-7);
    sql("INSERT INTO StockHistory (indexID, CompanyID, Year, Turn, Eps) VALUES (4, 52, 1950, 2, 0.028)");
    ASSERT_TRUE(gd->aiAdjustDividendRate(52));
    EXPECT_NEAR(std::stod(value("SELECT DIVIDEND_AMOUNT FROM CompanyList WHERE ID = 52")), 0.0095, 1e-7);
    EXPECT_TRUE(gd->aiDividendProfitCheck(52));
    // A company without a row sets nothing and draws nothing, whatever history it left.
    sql("INSERT INTO StockHistory (indexID, CompanyID, Year, Turn, Eps) VALUES (6, 99, 1950, 2, 1.0)");
    gd->random().seed(5);
    twin.seed(5);
    EXPECT_TRUE(gd->aiAdjustDividendRate(99));
    EXPECT_EQ(gd->random().nextInt(), twin.nextInt());
    // No earnings at all: nothing paid, a percentage of 0.
    ASSERT_TRUE(gd->aiAdjustDividendRate(51));
    EXPECT_EQ(value("SELECT DIVIDEND_AMOUNT || '/' || DIVIDEND_PERCENTAGE FROM CompanyList WHERE ID = 51"), "0.0/0.0");
}

TEST_F(CreditAndDebt, DebtDecisionDataAndCash) {
    set(1, "INCOME_TURN = 10, INCOME_LASTTURN = 20, COST_TOTAL_TURN = 5, COST_TOTAL_LASTTURN = 6, "
           "FUNDS_ONHAND = 1000, LOC_MAX = 300, LOC_BALANCE = 100");
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, CarsInProduction, MaxCarsInProduction, Built_Cost) "
        "VALUES (1, 1, 1, 3, 4, 1000), (2, 1, 2, 0, 4, 2001)");
    std::int64_t income = -1, costs = -1, average = -1, cash = -1;
    double use = -1;
    gd->aiDebtDecisionInformation(1, income, costs, use, average, cash);
    EXPECT_EQ(income, 30);
    EXPECT_EQ(costs, 11);
    EXPECT_EQ(cash, 1200);
    EXPECT_DOUBLE_EQ(use, 3.0 / 8);
    EXPECT_EQ(average, 1500);
    EXPECT_EQ(gd->getNumberofFactories(1), 2);
    gd->aiDebtDecisionInformation(0, income, costs, use, average, cash);
    EXPECT_EQ(use, 0.0) << "no factory";
    EXPECT_EQ(gd->getTotalCash(1), 1000);
    EXPECT_EQ(gd->getTotalCash(99), 0);
}


// The month's costs take each loan's payment and run the loan down. A rival whose row lacks
// its administration skill (the fixture's company 7) is costed with none and stops nobody.
TEST_F(CreditAndDebt, LoansAreRepaidMonthByMonth) {
    LoanRecord loan;
    loan.amount = 100000;
    loan.term = 36;
    loan.interest = 1.05f;
    loan.monthlyPayment = 3500;
    loan.bankName = "Bank";
    ASSERT_TRUE(gd->takeLoan(0, loan));
    company(7, "FUNDS_ONHAND = 0, LOANS = 0");
    loan.amount = 2000;
    loan.interest = 1.0f;
    ASSERT_TRUE(gd->takeLoan(7, loan));
    gd->makeExpenditures();
    // The player's: 104,999.992188 owed less 3,500, one month fewer.
    EXPECT_EQ(value("SELECT LOANS || ' ' || LOANTERM FROM Loans WHERE CompID = 0"), "101499.992188 35");
    EXPECT_EQ(col(0, "LOANMTHPAYMENT"), 3500);
    EXPECT_EQ(col(0, "LOANS"), 104999) << "the debt before this month's payment";
    // The rival owes 2,000, less than a payment: it pays the 2,000 and the loan is gone.
    EXPECT_EQ(col(7, "LOANMTHPAYMENT"), 2000);
    EXPECT_EQ(value("SELECT COUNT(*) FROM Loans WHERE CompID = 7"), "0");
    // The payment is part of the month's costs, which the month's close takes from the cash.
    const std::int64_t cash = col(0, "FUNDS_ONHAND"), costs = col(0, "COST_TOTAL_TURN");
    EXPECT_GE(costs, 3500);
    gd->netProfits();
    EXPECT_EQ(col(0, "FUNDS_ONHAND"), cash - costs + col(0, "INCOME_TURN") + col(0, "INCOME_INTEREST"));
}

// A damaged save: each operation logs its database error under its own head line, exactly
// as the operations have always written it.
TEST_F(CreditAndDebt, EachOperationLogsItsOwnHeadOnADatabaseError) {
    for (const char* table : {"CompanyList", "FactoryInfo", "GameInfo", "Bonds", "StockOwnership"})
        sql(std::string("DROP TABLE IF EXISTS ") + table);
    std::string grade;
    CreditLineOffer offer, applied;
    applied.limit = 1000;
    struct Case {
        const char* head;
        std::function<void()> call;
    } cases[] = {
        {"Exception Occured getCompanyCreditRating.\n", [&] { gd->getCompanyCreditRating(grade); }},
        {"Exception Occured generateNewLineOfCredit.\n", [&] { gd->generateNewLineOfCredit(1, offer); }},
        {"Exception Occured appliedForNewCreditLine.\n", [&] { gd->appliedForNewCreditLine(1, applied); }},
        {"Exception Occured getLineOfCreditForCompany.\n", [&] { gd->getLineOfCreditForCompany(1, offer); }},
        {"Exception Occured setLineOfCreditPayment.\n", [&] { gd->setLineOfCreditPayment(1, 100); }},
        {"Exception Occured setLineOfCreditWithdraw.\n", [&] { gd->setLineOfCreditWithdraw(1, 100); }},
        {"Exception Occured setLineofCreditOneTimePayment.\n", [&] { gd->setLineofCreditOneTimePayment(100, false); }},
        {"Exception Occured getNumberofFactories.\n", [&] { gd->getNumberofFactories(1); }},
        {"Exception Occured getGlobalInterestRate.\n", [&] { gd->getGlobalInterestRate(); }},
        {"\nException Occured canCallBond. \n", [&] { gd->canCallBond(1); }},
        {"\nException Occured getting aibuystock...\n", [&] { gd->aibuystock(1); }},
        {"\nException Occured getting aisellstock...\n", [&] { gd->aisellstock(1); }},
        {"\nException Occured getting aitakeoverGoal...\n", [&] { gd->aitakeoverGoal(1); }},
        {"\nException Occured getting aiactuallytryingtobuystocks...\n", [&] { gd->aiactuallytryingtobuystocks(1); }},
        {"\nException Occured getting aiTryingToSellStocks...\n", [&] { gd->aiTryingToSellStocks(1); }},
        {"\nException Occured getting aitakeover...\n", [&] { gd->aitakeover(1); }},
    };
    for (const Case& c : cases) {
        log.clear();
        c.call();
        EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                                [&](const std::string& l) { return l.rfind(std::string(c.head) + "file: ", 0) == 0; }))
            << c.head << (log.empty() ? std::string(" (nothing logged)") : " logged: " + log.front());
    }
    // A rating that cannot be read is 5, and the grade stays as it was.
    grade = "?";
    EXPECT_EQ(gd->getCompanyCreditRating(grade), 5);
    EXPECT_EQ(grade, "?");
}

}  // namespace
