// The stock window through its widgets: the market list and a company's details, going
// public, trading the player's and a rival's shares, dividends, holders, a takeover and a
// merger, with the figures worked by hand and every refusal leaving the save as it was.
#include <gtest/gtest.h>

#include "FinanceFixture.h"
#include "core/RandomGenerator.h"
#include "app/tests/TextOverlap.h"
#include "gui/CheckBox.h"
#include "gui/List.h"
#include "gui/ListItem.h"
#include "gui/ScrollBar.h"
#include "screens/finance/FinanceRules.h"

namespace {

// A rival listed at 10 with 1,000 shares: 600 on the market, 300 its own, 100 with
// institutions; December 1899's history row (the month before the game's first) says so.
class StockWindowTest : public FinanceFixture {
protected:
    void SetUp() override {
        FinanceFixture::SetUp();
        enterFinance();
        exec("UPDATE CompanyList SET FUNDS_ONHAND = 1000000 WHERE ID = 0");
        exec("UPDATE CompanyList SET COMPANY_NAME = 'O''Brien | Sons', ACTIVE = 1, STOCKS_PRICE = 10, "
                "STOCKS_ISSUED = 1000, STOCKS_AVALIABLE = 600, STOCKS_SELFOWNED = 300, STOCK_INSTITUTIONAL_SHARES = 100, "
                "LOGO = 'BlankLogo.dds', FUNDS_ONHAND = 500000, BankruptingAction = 0 WHERE ID = 1");
        exec("INSERT INTO StockHistory (CompanyID, Turn, Year, SharePrice, Change, PubliclyOwnedShares, TotalShares, "
                "Eps, Profits, Revenues) VALUES (1, 12, 1899, 10, 1.1, 600, 1000, 0.5, 0, 0)");
        press("Button_UpperPanel_Stocks");
    }
    // The rival's row of the market list.
    int rivalRow() {
        auto& list = w<gui::List>("List_Stock");
        for (gui::ListItem* row : list.getItems())
            if (row->getText() == "O'Brien | Sons") return row->getIndex();
        ADD_FAILURE() << "the rival is not listed";
        return 0;
    }
    void showRival() { select("List_Stock", rivalRow()); }
    std::int64_t held(int company) {
        return number("SELECT IFNULL(SUM(Shares), 0) FROM StockOwnership WHERE CompanyID = 0 AND CompanyShares = " +
                      std::to_string(company));
    }
};

}  // namespace

TEST_F(StockWindowTest, TheListShowsThePlayerFirstAndARivalByName) {
    auto& list = w<gui::List>("List_Stock");
    ASSERT_GE(list.getNumberOfItems(), 2u);
    EXPECT_EQ(list.getItem(0)->getClass(), "ListImageItem") << "the player's logo";
    showRival();
    // A blank logo shows the name as typed, apostrophe and bar included.
    EXPECT_EQ(list.getItem(rivalRow())->getClass(), "ListTextItem");
    EXPECT_EQ(screen->shownCompanyId(), 1);
    EXPECT_EQ(textOf("Label_Stock_CompName"), "O'Brien | Sons");
    EXPECT_EQ(textOf("Label_Stock_Price"), fake->formatWord(1719, std::string("10.00")));
    EXPECT_EQ(textOf("Label_Stock_Price_AmountMove"), "10.000%");
    EXPECT_EQ(w<gui::Image>("Image_Stock_MoveArrow").getImageName(), "greenuparrow.dds");
    EXPECT_EQ(textOf("Label_Stock_Outstanding"), fake->formatWord(1721, std::string("600")));
    EXPECT_EQ(textOf("Label_Stock_MarketCap"), fake->formatWord(1724, std::string("10,000")));
    EXPECT_TRUE(shown("Panel_AIStockButtons"));
    EXPECT_FALSE(shown("Button_AdjustDividends")) << "the player holds none of it";
    // A company without a logo shows its name too, not an empty row.
    exec("UPDATE CompanyList SET LOGO = '' WHERE ID = 1");
    press("Button_UpperPanel_Stocks");
    EXPECT_EQ(list.getItem(rivalRow())->getClass(), "ListTextItem");
    showRival();
    // The notice box writes the company's flag.
    w<gui::CheckBox>("CheckBox_Stock_Outstanding_Notify").setChecked(true);
    EXPECT_EQ(company("NOTIFY_PLAYER_OF_STOCK_AVALIBLE", 1), 1);
}

TEST_F(StockWindowTest, BuyingAndSellingARivalsShares) {
    showRival();
    press("Button_Stock_AI_Buy");
    ASSERT_TRUE(shown("Panel_BuyShares"));
    // The bar opens at a tenth of the 600 on the market: 60 at 10 + 0.06 x 10 / 3 = 10.20.
    EXPECT_EQ(textOf("TextBox_Stock_Transaction_Buy_HowMany"), "60");
    EXPECT_EQ(textOf("Label_BuyShares_PricePerShare"), fake->formatWord(1726, std::string("10.20")));
    // 100 typed: 10 + 0.1 x 10 / 3 = 10.33 a share, 1,033 in all.
    type("TextBox_Stock_Transaction_Buy_HowMany", "100");
    EXPECT_EQ(textOf("Label_BuyShares_TotalPrice"), fake->formatWord(1729, std::string("1,033")));
    press("Button_BuyShares_Purchase");
    EXPECT_EQ(held(1), 100);
    EXPECT_EQ(company("FUNDS_ONHAND"), 1000000 - 1033);
    EXPECT_EQ(company("STOCKS_AVALIABLE", 1), 500);
    EXPECT_EQ(lastAction(), fake->formatWord(17027, std::string("O'Brien | Sons")));
    EXPECT_EQ(value("SELECT PIcture FROM PlayerActions ORDER BY rowid DESC LIMIT 1"), "cash.png");
    // Selling half of the 100 held at the price it now has (10.33): 10.33 - 0.05 x 10.33 / 3.
    showRival();
    press("Button_Stock_AI_Sell");
    ASSERT_TRUE(shown("Panel_SellShares"));
    type("TextBox_Stock_Transaction_Sell_HowMany", "50");
    const float q = finance::priceAfterSelling(10.33f, 0.5f, 100, 1000);
    EXPECT_EQ(textOf("Label_SellShares_TotalPrice"), fake->formatWord(14579, finance::grouped(finance::tradeTotal(50, q))));
    const std::int64_t before = company("FUNDS_ONHAND");
    press("Button_SellShares_Sellem");
    EXPECT_EQ(held(1), 50);
    EXPECT_EQ(company("FUNDS_ONHAND"), before + finance::tradeTotal(50, q));
    EXPECT_EQ(lastAction(), fake->formatWord(17030, std::string("O'Brien | Sons")));
}

TEST_F(StockWindowTest, TheSalesProfitIsCutToWholeMoneyOnce) {
    // 10 held at 5.50. Three typed: the bar at 0.3, 10 - (0.3 x 10 / 1,000) x 10 / 3 = 9.99 a
    // share, 29.97 cut to 29 in all; bought for 16.50, so 12.50 earned, cut to 12.
    exec("INSERT INTO StockOwnership (CompanyID, CompanyShares, Shares, SharePrice) VALUES (0, 1, 10, 5.5)");
    showRival();
    press("Button_Stock_AI_Sell");
    type("TextBox_Stock_Transaction_Sell_HowMany", "3");
    EXPECT_EQ(textOf("Label_SellShares_PricePerShare"), fake->formatWord(1726, std::string("9.99")));
    EXPECT_EQ(textOf("Label_SellShares_TotalPrice"), fake->formatWord(14579, std::string("29")));
    EXPECT_EQ(textOf("Label_SellShares_SalesProfit"), fake->formatWord(14580, std::string("12")));
}

TEST_F(StockWindowTest, RefusedTradesChangeNothing) {
    // No broker's tour offered: its hints would join the refusals.
    fake->video.tutorials = false;
    showRival();
    // The buy box never buys more than the market holds; a purchase beyond the cash is refused.
    exec("UPDATE CompanyList SET FUNDS_ONHAND = 500 WHERE ID = 0");
    press("Button_Stock_AI_Buy");
    type("TextBox_Stock_Transaction_Buy_HowMany", "100");
    press("Button_BuyShares_Purchase");
    EXPECT_EQ(textOf("Label_WarningInfo"), fake->getWord(2311));
    EXPECT_EQ(company("FUNDS_ONHAND"), 500);
    EXPECT_EQ(held(1), 0);
    EXPECT_EQ(company("STOCKS_AVALIABLE", 1), 600);
    // Nothing held: the sell panel does not open.
    press("Button_Stock_AI_Sell");
    EXPECT_EQ(textOf("Label_WarningInfo"), fake->getWord(14578));
    EXPECT_FALSE(shown("Panel_SellShares"));
    // A company in debt takes no sale of its shares.
    exec("INSERT INTO StockOwnership (CompanyID, CompanyShares, Shares, SharePrice) VALUES (0, 1, 10, 5)");
    exec("UPDATE CompanyList SET FUNDS_ONHAND = -5 WHERE ID = 1");
    showRival();
    press("Button_Stock_AI_Sell");
    EXPECT_EQ(textOf("Label_WarningInfo"), fake->getWord(2225));
    EXPECT_EQ(held(1), 10);
}

TEST_F(StockWindowTest, TheSellBarWithNoShareCountDividesByOne) {
    exec("INSERT INTO StockOwnership (CompanyID, CompanyShares, Shares, SharePrice) VALUES (0, 1, 10, 5)");
    exec("UPDATE StockHistory SET TotalShares = 0 WHERE CompanyID = 1");
    showRival();
    EXPECT_EQ(textOf("Label_Stock_SharesOwned"), "0-Divide Error");
    press("Button_Stock_AI_Sell");
    // A tenth of the 10 held: 1 share at 10 - 0.1 x 10 x 10 / 3, the count taken as 1.
    EXPECT_EQ(textOf("TextBox_Stock_Transaction_Sell_HowMany"), "1");
    EXPECT_EQ(textOf("Label_SellShares_PricePerShare"),
              fake->formatWord(1726, fmt::format("{0:.2f}", finance::priceAfterSelling(10, 0.1f, 10, 1))));
}

// A typed amount moves the bar without the bar's own reading: 49 of the 600 on the market
// puts it at 49/600, which read back in single precision is 48 shares; the price shown is
// that of the 49 typed, 1,000 + 0.049 x 1,000 / 3 = 1,016.33 a share (48 would show 1,016.00).
TEST_F(StockWindowTest, ATypedAmountIsPricedAsTyped) {
    exec("UPDATE CompanyList SET STOCKS_PRICE = 1000 WHERE ID = 1");
    exec("UPDATE StockHistory SET SharePrice = 1000 WHERE CompanyID = 1");
    showRival();
    press("Button_Stock_AI_Buy");
    type("TextBox_Stock_Transaction_Buy_HowMany", "49");
    EXPECT_EQ(textOf("TextBox_Stock_Transaction_Buy_HowMany"), "49");
    EXPECT_EQ(textOf("Label_BuyShares_PricePerShare"), fake->formatWord(1726, std::string("1016.33")));
    EXPECT_EQ(textOf("Label_BuyShares_TotalPrice"), fake->formatWord(1729, std::string("49,800")));
    EXPECT_FLOAT_EQ(w<gui::ScrollBar>("HScrollBar_StockBuyAmount").getPercentage(), 49.0f / 600.0f);
}

// A listing or a share sale the save refuses (a trigger of its own) is told with "Error" and
// changes neither the companies nor the action log.
TEST_F(StockWindowTest, AListingOrAShareSaleTheSaveRefusesIsTold) {
    fake->video.tutorials = false;
    exec("INSERT INTO StockOwnership (CompanyID, CompanyShares, Shares, SharePrice) VALUES (0, 1, 10, 5)");
    std::int64_t shares = 0;
    float price = 0;
    int timer = 0;
    ASSERT_TRUE(gd->STockIPo(0, shares, 0.25f, price, timer, false)) << "the fixture's company may go public";
    struct Case {
        const char* what;
        int word;
    };
    const char* state = "SELECT group_concat(ID || ':' || CAST(FUNDS_ONHAND AS INTEGER) || ':' || STOCKS_ISSUED || ':' || "
                        "STOCKS_AVALIABLE) || '|' || (SELECT group_concat(Shares) FROM StockOwnership) FROM CompanyList "
                        "WHERE ID IN (0, 1)";
    for (const Case& c : {Case{"listing", 1741}, Case{"sale", 2312}}) {
        const bool listing = std::string(c.what) == "listing";
        if (listing) {
            w<gui::List>("List_Stock").clearSelection();
            select("List_Stock", 0);
            ASSERT_TRUE(shown("Panel_StockIPODetails"));
        } else {
            showRival();
            press("Button_Stock_AI_Sell");
            ASSERT_TRUE(shown("Panel_SellShares"));
            type("TextBox_Stock_Transaction_Sell_HowMany", "5");
        }
        exec("CREATE TRIGGER refuse BEFORE UPDATE ON CompanyList BEGIN SELECT RAISE(ABORT, 'refused'); END");
        const std::string before = value(state), action = lastAction();
        fake->sounds.clear();
        press(listing ? "Button_IPO_Warning_Confirm" : "Button_SellShares_Sellem");
        EXPECT_EQ(value(state), before) << c.what;
        EXPECT_EQ(lastAction(), action) << c.what;
        EXPECT_TRUE(shown("Window_Warning")) << c.what;
        EXPECT_EQ(textOf("Label_WarningInfo"), fake->getWord(c.word)) << c.what;
        EXPECT_EQ(fake->sounds, std::vector<std::string>{"Error"}) << c.what;
        exec("DROP TRIGGER refuse");
        w("Window_Warning").hide();
    }
}

TEST_F(StockWindowTest, DividendOfACompanyThePlayerHoldsMostOf) {
    exec("INSERT INTO StockOwnership (CompanyID, CompanyShares, Shares, SharePrice) VALUES (0, 1, 600, 5)");
    showRival();
    ASSERT_TRUE(shown("Button_AdjustDividends"));
    press("Button_AdjustDividends");
    ASSERT_TRUE(shown("Panel_StockDetails_AdjustDividends"));
    // Earnings 0.50 at the middle: 0.5 x 0.375 = 0.1875, paid 0.19 on the 600 + 100 others own.
    slide("HScrollBar_StockDividend_Amount", 0.5f);
    EXPECT_EQ(textOf("Label_StockDividend_NewDividend"), fake->formatWord(14568, std::string("0.19")));
    EXPECT_EQ(textOf("Label_StockDividend_NewDividendPayout"), fake->formatWord(14567, std::string("133")));
    w<gui::CheckBox>("CheckBox_StockDividend_LockDividend").setChecked(true);
    EXPECT_FALSE(shown("Button_StockDividend_Warning"));
    press("Button_AdjustDividends_Submit");
    EXPECT_NEAR(std::stod(value("SELECT DIVIDEND_AMOUNT FROM CompanyList WHERE ID = 1")), 0.19, 1e-6);
    EXPECT_NEAR(std::stod(value("SELECT DIVIDEND_PERCENTAGE FROM CompanyList WHERE ID = 1")), 0.5, 1e-6);
    EXPECT_EQ(company("DIVIDEND_LOCK", 1), 1);
    EXPECT_FALSE(shown("Panel_StockDetails_AdjustDividends"));
    EXPECT_EQ(lastAction(), fake->formatWord(17029, std::string("O'Brien | Sons")));
}

TEST_F(StockWindowTest, GoingPublicListsThePlayersCompany) {
    std::int64_t shares = 0;
    float price = 0;
    int timer = 0;
    ASSERT_TRUE(gd->STockIPo(0, shares, 0.25f, price, timer, false)) << "the fixture's company may go public";
    select("List_Stock", 0);
    ASSERT_TRUE(shown("Panel_StockIPODetails"));
    // The share issue heading shows above the offering's own, not on it.
    ASSERT_TRUE(shown("Panel_IPOIssue"));
    scripted::TextOverlap overlap;
    overlap.scan(screen->sheet(), "going public");
    EXPECT_EQ(overlap.findings(), std::vector<std::string>{});
    EXPECT_EQ(textOf("Label_Stock_IpoAbout"),
              fake->formatWord(1799, finance::grouped(static_cast<std::int64_t>(static_cast<double>(shares) * 0.25 * price)),
                               fmt::format("{0:.2f}", price)));
    const std::int64_t before = company("FUNDS_ONHAND");
    press("Button_IPO_Warning_Confirm");
    // A quarter of the quoted shares sold at the quoted price, the rest kept by the company.
    EXPECT_EQ(company("FUNDS_ONHAND"), before + static_cast<std::int64_t>(static_cast<float>(shares) * 0.25f * price));
    EXPECT_EQ(company("STOCKS_AVALIABLE"), static_cast<std::int64_t>(static_cast<float>(shares) * 0.25f));
    EXPECT_EQ(company("STOCKS_ISSUED"), shares);
    EXPECT_FLOAT_EQ(std::stof(value("SELECT STOCKS_PRICE FROM CompanyList WHERE ID = 0")), price);
    EXPECT_EQ(lastAction(), fake->getWord(17021));
    // Its first price has not moved: 0 %, not -100 %.
    w<gui::List>("List_Stock").clearSelection();
    select("List_Stock", 0);
    ASSERT_TRUE(shown("Panel_StockDetails"));
    EXPECT_EQ(textOf("Label_Stock_Price_AmountMove"), "0.000%");
    EXPECT_EQ(w<gui::Image>("Image_Stock_MoveArrow").getImageName(), "blueequal.dds");
    // Listed now: going public counts as an issue, so the next waits six years.
    select("List_Stock", 0);
    press("Button_Stock_IPO");
    EXPECT_EQ(textOf("Label_StockIssueMoreSharesResults"), fake->getWord(14624));
    EXPECT_FALSE(w("Button_IssueMoreShares").getVisible());
    EXPECT_TRUE(w("Button_IssueMoreShares_Split").getVisible());
    // A second offering is refused.
    press("Button_IPO_Warning_Confirm");
    EXPECT_EQ(textOf("Label_WarningInfo"), fake->getWord(1741));
}

TEST_F(StockWindowTest, AShareIssueSellsFifteenPercentMoreAtTheDilutedPrice) {
    // 600 of 1,000 shares the company's own at 10; the last issue ten years ago.
    exec("UPDATE CompanyList SET STOCKS_ISSUED = 1000, STOCKS_SELFOWNED = 600, STOCKS_AVALIABLE = 400, STOCKS_PRICE = 10 "
         "WHERE ID = 0");
    gd->writeGameInfo("IssueStocks_LastYear", "1890");
    const std::int64_t before = company("FUNDS_ONHAND");
    const std::int64_t choices = number("SELECT COUNT(*) FROM ActionChoices");
    gd->random().seed(7);
    press("Button_IssueMoreShares");
    // 15% more: 150 shares at 10,000 / 1,150 = 8.695652, raising 1,304.
    const float price = 10000.0f / 1150.0f;
    EXPECT_EQ(company("STOCKS_ISSUED"), 1150);
    EXPECT_EQ(company("STOCKS_AVALIABLE"), 400) << "the new shares join the free float at the month end";
    EXPECT_FLOAT_EQ(std::stof(value("SELECT STOCKS_PRICE FROM CompanyList WHERE ID = 0")), price);
    EXPECT_EQ(company("FUNDS_ONHAND"), before + 1304);
    EXPECT_EQ(value("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible = 'IssueStocks_LastYear'"), "1900");
    EXPECT_EQ(lastAction(), fake->getWord(17008));
    EXPECT_EQ(value("SELECT HistoricalReport FROM PlayerActions ORDER BY rowid DESC LIMIT 1"),
              fake->formatWord(17009, 1, 1900, std::string("150"), std::string("8.70")));
    EXPECT_EQ(fake->sounds.back(), "Success");
    // Ten years since the last issue: a draw of 0 to 20 above ten and a coin of 0 bring a
    // buyer's offer for the player to choose on (this seed draws one); its sum is 2 to 7 times
    // the issue's 1,304.35, its cash part that over 2.5 to 4.5, as a generator seeded alike draws.
    RandomGenerator twin;
    twin.seed(7);
    ASSERT_GT(twin.nextIntUpTo(20), 10u);
    ASSERT_EQ(twin.nextIntUpTo(1), 0u);
    const auto x = static_cast<std::int64_t>(static_cast<float>(twin.nextIntUpTo(5) + 2) * (150.0f * price));
    const auto a = static_cast<std::int64_t>(static_cast<double>(x) / (2.5 + twin.nextRealExclusive(2)));
    EXPECT_EQ(number("SELECT COUNT(*) FROM ActionChoices"), choices + 1);
    EXPECT_EQ(number("SELECT DataOne FROM ActionChoices ORDER BY IndexID DESC LIMIT 1"), x);
    EXPECT_EQ(number("SELECT DataTwo FROM ActionChoices ORDER BY IndexID DESC LIMIT 1"), a);
    EXPECT_EQ(number("SELECT DataThree FROM ActionChoices ORDER BY IndexID DESC LIMIT 1"),
              static_cast<std::int64_t>(static_cast<double>(x) * 0.005));
    // The next issue waits six years.
    press("Button_IssueMoreShares");
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->getWord(211));
    EXPECT_EQ(company("STOCKS_ISSUED"), 1150);
}

TEST_F(StockWindowTest, HoldersAndHoldingsListed) {
    showRival();
    press("Button_Stock_AI_Holders");
    EXPECT_TRUE(shown("Panel_AIHoldings_And_Holders"));
    EXPECT_EQ(textOf("Label_AiHAH_Header"), fake->formatWord(14562, std::string("O'Brien | Sons")));
    const std::string holders = gd->getShareHoldersOrHoldingsForCompany(1, false);
    EXPECT_EQ(textOf("Label_AiHAH_Data"), holders);
    EXPECT_FLOAT_EQ(w("Label_AiHAH_Data").getHeight(), static_cast<float>(static_cast<int>(holders.size()) / 5 + 300));
}

TEST_F(StockWindowTest, OwnedStocksLeadToTheHeldCompany) {
    exec("INSERT INTO StockOwnership (CompanyID, CompanyShares, Shares, SharePrice) VALUES (0, 1, 10, 5)");
    press("Button_OwnedStocks");
    auto& holdings = w<gui::List>("List_Holdings");
    ASSERT_EQ(holdings.getNumberOfItems(), 2u) << "the player's company and the one holding";
    select("List_Holdings", 1);
    EXPECT_EQ(screen->shownCompanyId(), 1);
    EXPECT_TRUE(shown("List_Holdings"));
    EXPECT_TRUE(shown("Button_ReturnToStockMain2"));
}

TEST_F(StockWindowTest, TakeoverOnceAMonthAndThenAWait) {
    gd->acquisitionCoolDown = true;
    exec("UPDATE CompanyList SET FUNDS_ONHAND = 1000 WHERE ID = 0");
    showRival();
    press("Button_Stock_AI_Acquistion");
    ASSERT_TRUE(shown("Panel_Acquisition"));
    std::int64_t equity = 0, debt = 0, shares = 0, cost = 0;
    float perShare = 0;
    gd->getAcquistionInformation(1, equity, debt, shares, perShare, cost);
    EXPECT_EQ(textOf("Label_Acquisition_AqusitionCosts"), fake->formatWord(14555, finance::grouped(cost)));
    // Too little cash: refused with the game data's reason; the month's bid is used up.
    press("Button_Acquisition_Purchase");
    EXPECT_TRUE(shown("Win_Design_Error"));
    EXPECT_EQ(company("OWNER_ID", 1), 1);
    EXPECT_EQ(company("FUNDS_ONHAND"), 1000);
    EXPECT_TRUE(gd->takeOverBids);
    press("Button_Stock_AI_Acquistion");
    EXPECT_EQ(textOf("Label_WarningInfo"), fake->getWord(2834));
    // Next month, with the money: the rival is the player's and the wait begins.
    gd->takeOverBids = false;
    exec("UPDATE CompanyList SET FUNDS_ONHAND = " + std::to_string(cost + 1000000) + " WHERE ID = 0");
    showRival();
    press("Button_Stock_AI_Acquistion");
    press("Button_Acquisition_Purchase");
    EXPECT_EQ(company("OWNER_ID", 1), 0);
    EXPECT_EQ(gd->acquisitionCoolDownTime, finance::takeoverCoolDownMonths(cost, 1900));
    EXPECT_EQ(lastAction(), fake->formatWord(17025, std::string("O'Brien | Sons")));
    EXPECT_TRUE(shown("Panel_StockDetails"));
    gd->takeOverBids = false;
    select("List_Stock", 0);
    press("Button_Stock_Merge");
    EXPECT_EQ(textOf("Label_WarningInfo"), fake->formatWord(2832, gd->acquisitionCoolDownTime));
}

// A dividend or a merger the save refuses (a trigger of its own) is told with "Error" and
// changes neither the company nor the action log.
TEST_F(StockWindowTest, ADividendOrAMergerTheSaveRefusesIsTold) {
    exec("INSERT INTO StockOwnership (CompanyID, CompanyShares, Shares, SharePrice) VALUES (0, 1, 600, 5)");
    struct Case {
        const char* what;
        const char* open;
        const char* confirm;
    };
    const Case cases[] = {{"dividend", "Button_AdjustDividends", "Button_AdjustDividends_Submit"},
                          {"merger", "Button_Stock_Merge", "Button_Merger_Purchase"}};
    const char* state = "SELECT group_concat(ID || ':' || IFNULL(OWNER_ID, '') || ':' || DIVIDEND_AMOUNT || ':' || "
                        "COMPANY_NAME) FROM CompanyList WHERE ID IN (0, 1)";
    for (const Case& c : cases) {
        showRival();
        press(c.open);
        if (std::string(c.what) == "dividend") slide("HScrollBar_StockDividend_Amount", 0.5f);
        exec("CREATE TRIGGER refuse BEFORE UPDATE ON CompanyList BEGIN SELECT RAISE(ABORT, 'refused'); END");
        const std::string before = value(state), action = lastAction();
        press(c.confirm);
        EXPECT_EQ(value(state), before) << c.what;
        EXPECT_EQ(lastAction(), action) << c.what;
        EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->getWord(406)) << c.what;
        EXPECT_EQ(fake->sounds.back(), "Error") << c.what;
        exec("DROP TRIGGER refuse");
        w("Win_Design_Error").hide();
    }
}

TEST_F(StockWindowTest, MergerWhenTheBoardApproves) {
    showRival();
    press("Button_Stock_Merge");
    ASSERT_TRUE(shown("Panel_Merger"));
    EXPECT_EQ(textOf("Label_Merger_AqusitionCosts"), fake->formatWord(14509, std::string("O'Brien | Sons")))
        << "no merger yet: the years since are the year itself";
    EXPECT_FALSE(w("Button_Merger_Purchase").getVisible());
    // Holding most of its shares, the board approves.
    exec("INSERT INTO StockOwnership (CompanyID, CompanyShares, Shares, SharePrice) VALUES (0, 1, 600, 5)");
    showRival();
    float stake = 0;
    int years = 0;
    std::string proposed;
    ASSERT_TRUE(gd->getMergerInfo(1, stake, years, proposed));
    press("Button_Stock_Merge");
    EXPECT_TRUE(w("Button_Merger_Purchase").getVisible());
    // The proposed name (its cuts are drawn anew each time) goes with the purchase.
    const std::string name = textOf("Label_Merger_HiddenName");
    EXPECT_FALSE(name.empty());
    press("Button_Merger_Purchase");
    EXPECT_EQ(company("OWNER_ID", 1), 0);
    EXPECT_EQ(value("SELECT COMPANY_NAME FROM CompanyList WHERE ID = 0"), name);
    EXPECT_EQ(fake->sounds.back(), "Success");
    // The rebuilt window shows the player's renamed company; the log still names the one merged in.
    EXPECT_EQ(screen->shownCompanyId(), 0);
    EXPECT_EQ(lastAction(), fake->formatWord(17031, std::string("O'Brien | Sons")));
}

// In 1900, with the board refusing: fewer than ten years since the last merger are counted down,
// none at all (year 0) reads as the year itself.
TEST_F(StockWindowTest, ARefusingBoardCountsTheYearsSinceTheLastMergerToTen) {
    struct Case {
        const char* lastMerger;
        std::string terms;
    };
    const Case cases[] = {
        {"1897", fake->formatWord(14510, 7)},
        {"1893", fake->formatWord(14510, 3)},
        {"1890", fake->formatWord(14509, std::string("O'Brien | Sons"))},
        {"0", fake->formatWord(14509, std::string("O'Brien | Sons"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastMerger);
        exec(std::string("UPDATE GameInfo SET GameInfo_Data = '") + c.lastMerger +
             "' WHERE GameInfo_Varible = 'ConsolidationYear'");
        showRival();
        press("Button_Stock_Merge");
        ASSERT_TRUE(shown("Panel_Merger"));
        EXPECT_EQ(textOf("Label_Merger_AqusitionCosts"), c.terms);
        EXPECT_FALSE(w("Button_Merger_Purchase").getVisible());
    }
}
