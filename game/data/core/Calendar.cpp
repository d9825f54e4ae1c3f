// The calendar, the office scene, the world's design figures and the texts of the
// bottom panel that every screen shows.
#include "data/core/GameData.h"
#include "data/core/LocalText.h"
#include "data/core/SavedRanges.h"
#include "base/TextConversion.h"
#include "base/ValueRange.h"

#include <fmt/format.h>

// With cached set, this returns the currentYear member without touching the save. Otherwise it
// reads the stored value through withinRange and returns it without updating the member, and a
// missing value gives 0.
int GameData::getCurrentYear(bool cached) {
    if (cached) return currentYear;
    int year = 0;
    guarded("looking up year", [&] {
        if (auto v = readGameInfoValue("Current_Year", false))
            year = static_cast<int>(
                withinRange(double(v->integer), data::kFirstYear, data::kLastYear, currentYear, "Current_Year"));
    });
    return year;
}

// Works like getCurrentYear, with turns held to 1 to 12, so 0 can only mean that no turn was read.
int GameData::getCurrentTurn(bool cached) {
    if (cached) return currentTurn;
    int turn = 0;
    guarded("looking up turn", [&] {
        if (auto v = readGameInfoValue("Current_Turn", true))
            turn = static_cast<int>(withinRange(double(v->integer), 1, 12, currentTurn, "Current_Turn"));
    });
    return turn;
}

std::string GameData::getOfficeScene() {
    std::string scene;
    guarded("looking up Office Scene", [&] { scene = readGameInfo("Office_Scene", true).value_or(""); });
    return scene;
}

// The parameters are in-out: a key with no stored value leaves the caller's figure as it was, so
// callers must initialise them all first.
void GameData::getCurrentGlobals(float& interestRate, int& lengths, int& width, int& weight, int& tow,
                                 int& engineCCs) {
    guarded("looking up turn", [&] {
        if (auto v = readGameInfoValue("Current_GlobalInterestRate", false)) interestRate = static_cast<float>(v->real);
        // Each entry holds a reference to a caller's variable, so writing f.out in the loop below
        // sets the output parameter itself.
        struct Figure {
            const char* key;
            int& out;
        } figures[] = {{"Current_GlobalLengths", lengths}, {"Current_GlobalWidth", width},
                       {"Current_GlobalWeight", weight},   {"Current_GlobalTow", tow},
                       {"Current_GlobalEngineCCs", engineCCs}};
        for (auto& f : figures)
            if (auto v = readGameInfoValue(f.key, false)) f.out = static_cast<int>(v->integer);
    });
}

namespace {

std::string whole(std::int64_t value) { return addThousandsSeparators(std::to_string(value)); }
std::string twoDecimals(double value) { return fmt::format("{:.2f}", value); }

}  // namespace

// Fills the panel's texts from the player's company, the row with ID 0, and returns whether the
// estimated expenses deserve a warning. The result stays false unless the block gets as far as
// computing it.
bool GameData::officeBottomPanelInfo(std::string& date, std::string& companyName, std::string& fundsLine,
                                     std::string& financeLine, std::string& stockLine, std::string& debtLine,
                                     std::string& expensesLine) {
    std::int64_t expenses = getEstimatedExpenses("0");
    bool warning = false;
    guarded("creating database in officeBottomPanelInfo", [&] {
        // One statement object serves the queries in turn, so each result is copied out and freed
        // before the next Prepare.
        auto& st = *statement_;
        std::string y = readGameInfo("Current_Year", false).value_or("");
        std::string m = readGameInfo("Current_Turn", false).value_or("");
        int month = std::atoi(m.c_str());
        st.Prepare("SELECT Player_Data FROM PlayerInfo WHERE Player_Varible = 'Company_Name'");
        if (st.FetchRow()) companyName = st.GetColumnString(0);
        st.FreeQuery();

        // Tax counts only in turns 3, 6, 9 and 12; in the others it is left out of the profit and
        // shown as 0.
        bool quarter = month % 3 == 0;
        // With income 1000, costs 600, purchased assets 100, tax 50, interest 20 and stock sales
        // 30, the profit is 300 in a quarter month and 350 in any other.
        std::string profitSql = std::string("CAST(INCOME_TURN - (COST_TOTAL_TURN + COST_LT_PURCHASED_ASSETS)") +
                                (quarter ? " - TAX_PAYMENT" : "") + " + INCOME_INTEREST + INCOME_LTSTOCKSALES AS INTEGER)";
        // The reads below go by column position. The literal 0 stands in for TAX_PAYMENT outside
        // quarter months so that the later columns keep their numbers.
        st.Prepare("SELECT FUNDS_ONHAND, LOC_MAX - LOC_BALANCE, STOCKS_PRICE, " + profitSql + ", INCOME_TURN, "
                   "INCOME_INTEREST, COST_TOTAL_TURN, " + (quarter ? "TAX_PAYMENT" : "0") +
                   ", DIVIDEND_AMOUNT, BONDAMOUNT, LOANS, BONDPAYMENT, LOANMTHPAYMENT, LOC_BALANCE "
                   "FROM CompanyList WHERE ID = 0");
        std::int64_t funds = 0, credit = 0, profit = 0, incomeTurn = 0, interest = 0, costTurn = 0, tax = 0,
                     bonds = 0, loans = 0, bondPayment = 0, loanPayment = 0, locBalance = 0;
        double sharePrice = 0;
        std::string dividend;
        // Without a company row the figures stay 0, which also makes the company count as not
        // public below.
        if (st.FetchRow()) {
            funds = st.GetColumnInt64(0);
            credit = st.GetColumnInt64(1);
            sharePrice = st.GetColumnDouble(2);
            profit = st.GetColumnInt64(3);
            incomeTurn = st.GetColumnInt64(4);
            interest = st.GetColumnInt64(5);
            costTurn = st.GetColumnInt64(6);
            tax = st.GetColumnInt64(7);
            dividend = st.GetColumnString(8);
            bonds = st.GetColumnInt64(9);
            loans = st.GetColumnInt64(10);
            bondPayment = st.GetColumnInt64(11);
            loanPayment = st.GetColumnInt64(12);
            locBalance = st.GetColumnInt64(13);
        }
        st.FreeQuery();
        bool isPublic = sharePrice > 0;

        // Counting months as year * 12 + turn makes the step over a year's end need no special
        // case: turn 1 of 1905 gives 22860, the same as turn 12 of 1904.
        int previous = std::atoi(y.c_str()) * 12 + month - 1;
        st.Prepare("SELECT (Change - 1) * 100, Eps, CAST(SharePrice * TotalShares AS INTEGER), PERatio "
                   "FROM StockHistory WHERE CompanyID = 0 AND Year * 12 + Turn = " + std::to_string(previous));
        // These stay empty when last month has no history row, and the stock line then shows
        // blanks. Change is stored as a ratio, so 1.05 is shown as 5.00.
        std::string change, eps, marketValue, peRatio;
        if (st.FetchRow()) {
            change = twoDecimals(st.GetColumnDouble(0));
            eps = twoDecimals(st.GetColumnDouble(1));
            marketValue = whole(st.GetColumnInt64(2));
            // A stored ratio of -1 marks one that has no value to show, so its place stays empty.
            if (st.GetColumnString(3) != "-1") peRatio = twoDecimals(st.GetColumnDouble(3));
        }
        st.FreeQuery();

        // City_TAX is a multiplier, hence the - 1: with 1.25, a base of 1000 gives an estimate of
        // 250. The inner query takes HQ_ID from the company row outside it.
        std::int64_t taxEstimate = readInt64(
            "SELECT CAST((TAXES + INCOME_INTEREST + (INCOME_TURN - (COST_TOTAL_TURN + LOC_MIN_PAYMENT + BONDPAYMENT + "
            "LOANMTHPAYMENT))) * ((SELECT City_TAX FROM CitiesInfo WHERE City_ID = HQ_ID) - 1) AS INTEGER) "
            "FROM CompanyList WHERE ID = 0");
        std::int64_t income = incomeTurn;

        // Holdings are valued at last month's prices, so turn 1 looks to turn 12 of the year
        // before. This goes by the cached members, while the history query above uses the turn and
        // year just read.
        int netMonth = currentTurn == 1 ? 12 : currentTurn - 1;
        int netYear = currentTurn == 1 ? currentYear - 1 : currentYear;
        // TOTAL gives 0 rather than null when no shares are held, leaving net worth equal to
        // funds. A holding without a price for that month adds nothing.
        std::int64_t netWorth = funds + readInt64(
            "SELECT CAST(TOTAL(o.Shares * h.SharePrice) AS INTEGER) FROM StockOwnership o JOIN StockHistory h "
            "ON h.CompanyID = o.CompanyShares AND h.Year = " + std::to_string(netYear) + " AND h.Turn = " +
            std::to_string(netMonth) + " WHERE o.CompanyID = 0");

        // Both limits must be passed: expenses of 250 against income of 100 warn with funds of
        // 2000, but not with 3000, where a tenth is 300.
        warning = double(expenses) > 2.0 * double(income) && double(expenses) > 0.1 * double(funds);
        auto word = [&](int id) { return services_->getWord(id); };
        expensesLine = formatText(word(12366), whole(expenses), whole(markedExpenses), whole(taxEstimate));
        date = m + "/" + y;
        fundsLine = formatText(word(76), whole(funds), whole(profit));
        int width = services_->renderWindowWidth();
        // Wider windows get texts with more figures. From 1231 to 1599 the middle set applies, and
        // each word id must match the number and order of the values passed to it.
        if (width >= 1600) {
            financeLine = formatText(word(12375), whole(funds), whole(netWorth), whole(profit), whole(tax),
                                     whole(interest), whole(incomeTurn), whole(costTurn));
            debtLine = formatText(word(12371), whole(bonds), whole(loans), whole(credit), whole(bondPayment),
                                  whole(loanPayment), whole(locBalance));
        } else if (width < 1231) {
            financeLine = formatText(word(12373), whole(funds), whole(netWorth), whole(profit));
            debtLine = formatText(word(12369), whole(bonds), whole(loans), whole(credit));
        } else {
            financeLine = formatText(word(12374), whole(funds), whole(netWorth), whole(profit), whole(tax),
                                     whole(interest));
            debtLine = formatText(word(12370), whole(bonds), whole(loans), whole(credit), whole(locBalance));
        }
        // A company without a share price gets a fixed text that takes no figures.
        if (!isPublic) {
            stockLine = word(12368);
        } else {
            stockLine = formatText(word(12372), twoDecimals(sharePrice), change, marketValue, eps, peRatio, dividend);
            stockLine = formatText(stockLine);
        }
    });
    return warning;
}
