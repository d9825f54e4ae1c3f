// The marque windows through their widgets: founding a marque (taken, trailing-space and empty
// names refused), discontinuing and restoring it, a spin-off and a subsidiary, selling a marque
// to a rival and buying a rival's, and restructuring the company; figures worked by hand, each
// refusal leaving the save as it was.
#include <functional>
#include <gtest/gtest.h>

#include <algorithm>

#include "FinanceFixture.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/Image.h"
#include "gui/List.h"
#include "gui/ListItem.h"
#include "screens/finance/FinanceRules.h"

namespace {

// The player's company "Acme Motors" with ten million in cash, in 1900 at year factors of 1.02
// and 1.04 to the power one, and a listed rival named "Rival Works" that uses the star logo;
// the stock window is open on the player's marques.
class MarqueWindowTest : public FinanceFixture {
protected:
    void SetUp() override {
        FinanceFixture::SetUp();
        enterFinance();
        exec("UPDATE CompanyList SET FUNDS_ONHAND = 10000000 WHERE ID = 0");
        exec("UPDATE CompanyList SET COMPANY_NAME = 'Rival Works', LOGO = 'star.png', ACTIVE = 1, FUNDS_ONHAND = 5000000, "
             "STOCKS_PRICE = 10, STOCKS_ISSUED = 1000, STOCKS_AVALIABLE = 600, BankruptingAction = 0 WHERE ID = 1");
        exec("INSERT INTO StockHistory (CompanyID, Turn, Year, SharePrice, Change, PubliclyOwnedShares, TotalShares, "
             "Eps, Profits, Revenues) VALUES (1, 12, 1899, 10, 1, 600, 1000, 0.5, 0, 0)");
        gd->yearFactor1_02 = 1.02f;
        gd->yearFactor1_04 = 1.04f;
        press("Button_UpperPanel_Stocks");
        showMarques();
    }
    void showMarques() {
        select("List_Stock", 0);
        press("Button_Stock_Marques");
    }
    // A marque of the company shown by name in the list (a blank logo).
    int addMarque(const std::string& name, int owner = 0) {
        EXPECT_TRUE(gd->createNewMarque(owner, name, "BlankLogo.dds", 0));
        return static_cast<int>(number("SELECT ID FROM CompanyList WHERE COMPANY_NAME = '" + name + "'"));
    }
    // Selects the list's row showing the name; false when none does.
    bool selectRow(const std::string& list, const std::string& name) {
        for (gui::ListItem* row : w<gui::List>(list).getItems())
            if (row->getText() == name) {
                w<gui::List>(list).clearSelection();
                select(list, row->getIndex());
                return true;
            }
        return false;
    }
    std::int64_t rows() { return number("SELECT COUNT(*) FROM CompanyList"); }
    std::int64_t actions() { return number("SELECT COUNT(*) FROM PlayerActions"); }
    std::int64_t booked(const std::string& kind) {
        return number("SELECT IFNULL(SUM(Cost), 0) FROM MiscExpenditures WHERE CompanyID = 0 AND CostType = '" + kind + "'");
    }
    std::string history() { return value("SELECT HistoricalReport FROM PlayerActions ORDER BY rowid DESC LIMIT 1"); }
};

}  // namespace

TEST_F(MarqueWindowTest, FoundingAMarqueRefusesTakenAndEmptyNames) {
    ASSERT_TRUE(shown("Button_Marque_New"));
    press("Button_Marque_New");
    ASSERT_TRUE(shown("Window_NewMarque"));
    // The company's own row alone: a million at 1.02.
    EXPECT_EQ(textOf("Label_newMarque_Costs"), fake->formatWord(2631, std::string("1,020,000")));
    // The rival's star is not offered; the arrow is, and is shown.
    auto& logos = w<gui::ComboBox>("Combo_LogoSelecter");
    ASSERT_EQ(logos.getNumberOfItems(), 1u);
    EXPECT_EQ(logos.getItem(0)->getText(), "Arrow");
    EXPECT_EQ(w<gui::Image>("Image_newMarque_Selected_Logo").getImageName(), "arrow.png");

    const std::int64_t before = rows(), logged = actions();
    struct Refusal {
        std::string name;
        int word;
    };
    const Refusal refusals[] = {{"", 33000}, {"   ", 33000}, {"Rival Works", 14491}, {"Rival Works ", 14491}};
    for (const Refusal& r : refusals) {
        SCOPED_TRACE("\"" + r.name + "\"");
        type("TextBox_newMarque_CompanysName", r.name);
        press("Button_newMarqueCreator_Starts");
        EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->getWord(r.word));
        EXPECT_EQ(fake->sounds.back(), "Error");
        EXPECT_EQ(rows(), before);
        EXPECT_EQ(actions(), logged);
    }
    // The cost and the marques already booked this month must be covered.
    exec("UPDATE CompanyList SET FUNDS_ONHAND = 1019999 WHERE ID = 0");
    type("TextBox_newMarque_CompanysName", "Zephyr");
    press("Button_newMarqueCreator_Starts");
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->getWord(13781));
    EXPECT_EQ(rows(), before);

    exec("UPDATE CompanyList SET FUNDS_ONHAND = 10000000 WHERE ID = 0");
    type("TextBox_newMarque_CompanysName", "Zephyr ");
    press("Button_newMarqueCreator_Starts");
    EXPECT_EQ(number("SELECT COUNT(*) FROM CompanyList WHERE COMPANY_NAME = 'Zephyr' AND OWNER_ID = 0 AND ACTIVE = 0 "
                     "AND LOGO = 'arrow.png'"),
              1);
    EXPECT_EQ(booked("NewMarques"), 1020000);
    EXPECT_EQ(lastAction(), fake->getWord(17041));
    // The history names the marque as it was typed; the row stores it trimmed.
    EXPECT_EQ(history(), fake->formatWord(17042, 1, 1900, std::string("Zephyr ")));
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_FALSE(shown("Window_NewMarque"));
    EXPECT_EQ(w<gui::List>("List_Marques").getNumberOfItems(), 2u);
    // The second marque counts the first: two million at 1.02.
    select("List_Marques", 0);
    press("Button_Marque_New");
    EXPECT_EQ(textOf("Label_newMarque_Costs"), fake->formatWord(2631, std::string("2,040,000")));
}

// A save may refuse the write (a trigger of its own): discontinuing or restoring then says so,
// plays "Error" and leaves the marque and the action log as they were.
TEST_F(MarqueWindowTest, ADiscontinuationOrRestorationTheSaveRefusesIsTold) {
    const int marque = addMarque("Zephyr");
    showMarques();
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"discontinue", [&] {
             ASSERT_TRUE(selectRow("List_Marques", "Zephyr"));
             press("Button_Marque_Discontinue");
             press("Button_MarqueDiscontinue_Starts");
         }},
        {"restore", [&] {
             w<gui::CheckBox>("CheckBox_Marque_ShowDiscontinued").setChecked(true);
             ASSERT_TRUE(selectRow("List_Marques", "Zephyr"));
             press("Button_Marque_Restore");
         }},
    };
    for (const Case& c : cases) {
        gd->exec("CREATE TRIGGER refuse BEFORE UPDATE OF ACTIVE ON CompanyList BEGIN SELECT RAISE(ABORT, 'refused'); END");
        const std::int64_t active = company("ACTIVE", marque);
        const std::string action = lastAction();
        c.act();
        EXPECT_EQ(company("ACTIVE", marque), active) << c.what;
        EXPECT_EQ(lastAction(), action) << c.what;
        EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->getWord(406)) << c.what;
        EXPECT_EQ(fake->sounds.back(), "Error") << c.what;
        gd->exec("DROP TRIGGER refuse");
        w("Win_Design_Error").hide();
        // Done without the trigger, for the next row.
        c.act();
        EXPECT_NE(company("ACTIVE", marque), active) << c.what;
    }
}

TEST_F(MarqueWindowTest, DiscontinuingAndRestoringAMarque) {
    const int marque = addMarque("Zephyr");
    showMarques();
    // No row selected: only the error sound.
    w<gui::List>("List_Marques").clearSelection();
    press("Button_Marque_Discontinue");
    EXPECT_EQ(fake->sounds.back(), "Error");
    EXPECT_FALSE(shown("Window_Marque_Discontinue"));

    ASSERT_TRUE(selectRow("List_Marques", "Zephyr"));
    ASSERT_TRUE(shown("Button_Marque_Discontinue"));
    press("Button_Marque_Discontinue");
    ASSERT_TRUE(shown("Window_Marque_Discontinue"));
    EXPECT_EQ(textOf("Label_MarqueDiscontinue_Header"), fake->formatWord(14600, std::string("Zephyr")));
    // Ticking a box only refreshes the window.
    w<gui::CheckBox>("CheckBox_MarqueDiscontinue_Factories").setChecked(true);
    EXPECT_EQ(company("ACTIVE", marque), 0);
    w<gui::CheckBox>("CheckBox_MarqueDiscontinue_Factories").setChecked(false);
    press("Button_MarqueDiscontinue_Starts");
    EXPECT_EQ(company("ACTIVE", marque), -1);
    EXPECT_FALSE(shown("Window_Marque_Discontinue"));
    EXPECT_EQ(lastAction(), fake->getWord(17043));
    EXPECT_EQ(history(), fake->formatWord(17044, 1, 1900, std::string("Zephyr")));
    EXPECT_FALSE(selectRow("List_Marques", "Zephyr")) << "the list leaves discontinued marques out";

    w<gui::CheckBox>("CheckBox_Marque_ShowDiscontinued").setChecked(true);
    ASSERT_TRUE(selectRow("List_Marques", "Zephyr"));
    ASSERT_TRUE(shown("Button_Marque_Restore"));
    press("Button_Marque_Restore");
    EXPECT_EQ(company("ACTIVE", marque), 0);
    EXPECT_EQ(lastAction(), fake->formatWord(17035, std::string("Zephyr")));
    EXPECT_EQ(history(), fake->formatWord(17036, 1, 1900, std::string("Zephyr")));
    EXPECT_TRUE(shown("Button_Marque_Discontinue")) << "the restored marque's details show again";
}

TEST_F(MarqueWindowTest, SpinOffAndSubsidiaryCostTheSlidersShareOfHalfTheCash) {
    const int spun = addMarque("Zephyr"), sub = addMarque("Yeoman");
    // 374 of 999 shares the company's own: (374 + 1) / (999 + 1).
    exec("UPDATE CompanyList SET STOCKS_ISSUED = 999, STOCKS_SELFOWNED = 374 WHERE ID = 0");
    showMarques();
    float own = 0;
    const std::int64_t spunValue = gd->getMarqueSpinoffCostAndPercentage(0, spun, false, false, own, false);
    ASSERT_TRUE(selectRow("List_Marques", "Zephyr"));
    slide("HScrollBar_MarqueSpinoff_Funds", 0.0f);
    press("Button_Marque_Spinoff");
    ASSERT_TRUE(shown("Window_Marque_Spinoff"));
    EXPECT_EQ(textOf("Label_MarqueSpinoff_Ownership"), fake->formatWord(14604, std::string("37.50")));
    EXPECT_EQ(textOf("Label_MarqueSpinoff_Costs"), fake->formatWord(14605, finance::grouped(spunValue)));
    EXPECT_EQ(w<gui::ComboBox>("Combo_MarqueSpinoff_Behavoir").getSelectedItem()->getIndex(), 7);
    // All the way: half the ten million on top.
    slide("HScrollBar_MarqueSpinoff_Funds", 1.0f);
    EXPECT_EQ(textOf("Label_MarqueSpinoff_Costs"), fake->formatWord(14605, finance::grouped(spunValue + 5000000)));
    press("Button_MarqueSpinoff_Starts");
    EXPECT_EQ(company("OWNER_ID", spun), spun);
    EXPECT_EQ(company("FUNDS_ONHAND", spun), spunValue + 5000000);
    EXPECT_EQ(booked("MarqueSpinoff"), spunValue + 5000000);
    EXPECT_EQ(lastAction(), fake->formatWord(17033, std::string("Zephyr")));
    EXPECT_EQ(history(), fake->formatWord(17034, 1, 1900, std::string("Zephyr")));

    // The subsidiary window opens at 0.15 of half the cash; the behaviour picked is stored.
    showMarques();
    ASSERT_TRUE(selectRow("List_Marques", "Yeoman"));
    press("Button_Marque_CreateSubsidiary");
    ASSERT_TRUE(shown("Window_Marque_CreateSub"));
    const std::int64_t subValue = gd->getMarqueSpinoffCostAndPercentage(0, sub, false, false, own, false);
    EXPECT_EQ(textOf("Label_CreateSub_Costs"), fake->formatWord(14594, finance::grouped(subValue + 750000)));
    w<gui::ComboBox>("Combo_WhollyOwnedSpinoff_Behavoir").selectItem(3);
    press("Button_CreateSub_Starts");
    EXPECT_EQ(company("OWNER_ID", sub), sub);
    EXPECT_EQ(company("FUNDS_ONHAND", sub), subValue + 750000);
    EXPECT_EQ(booked("CreatingWhollySubidiy"), subValue + 750000);
    EXPECT_NEAR(std::stod(value("SELECT DesignAggression FROM AIData WHERE CompID = " + std::to_string(sub))), 0.7, 1e-9);
    EXPECT_EQ(lastAction(), fake->getWord(17039));
    EXPECT_EQ(history(), fake->formatWord(17040, 1, 1900, std::string("Yeoman")));
}

TEST_F(MarqueWindowTest, NoSpinOffWindowBelowTenInCash) {
    const int marque = addMarque("Zephyr");
    showMarques();
    ASSERT_TRUE(selectRow("List_Marques", "Zephyr"));
    exec("UPDATE CompanyList SET FUNDS_ONHAND = 9 WHERE ID = 0");
    for (const char* button : {"Button_Marque_Spinoff", "Button_Marque_CreateSubsidiary"}) {
        SCOPED_TRACE(button);
        press(button);
        EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->getWord(13780));
        EXPECT_FALSE(shown("Window_Marque_Spinoff"));
        EXPECT_FALSE(shown("Window_Marque_CreateSub"));
    }
    EXPECT_EQ(company("OWNER_ID", marque), 0);
    // Exactly 10 opens it.
    exec("UPDATE CompanyList SET FUNDS_ONHAND = 10 WHERE ID = 0");
    press("Button_Marque_Spinoff");
    EXPECT_TRUE(shown("Window_Marque_Spinoff"));
}

TEST_F(MarqueWindowTest, SellingAMarqueToARivalAndBuyingOneBack) {
    const int marque = addMarque("Zephyr");
    showMarques();
    ASSERT_TRUE(selectRow("List_Marques", "Zephyr"));
    gd->random().seed(7);
    press("Button_Marque_SellTo");
    ASSERT_TRUE(shown("Window_Marque_SellToAI")) << textOf("Label_Win_Design_Error");
    const std::string buyer = textOf("Label_MarqueSellToAI_Buyer");
    EXPECT_TRUE(gd->marqueSaleBuyerDrawn);
    const int buyerId = gd->marqueSaleBuyerId;
    // The price as the game data quotes it for the buyer and the boxes.
    std::int64_t withheld = 0;
    EXPECT_EQ(textOf("Label_MarqueSellToAI_Costs"),
              fake->formatWord(348, finance::grouped(gd->marqueSalePrice(marque, 0, false, false, withheld))));
    // A changed box prices the same buyer again.
    w<gui::CheckBox>("CheckBox_MarqueSellToAI_Factories").setChecked(true);
    EXPECT_EQ(textOf("Label_MarqueSellToAI_Buyer"), buyer);
    EXPECT_EQ(gd->marqueSaleBuyerId, buyerId);
    w<gui::CheckBox>("CheckBox_MarqueSellToAI_Factories").setChecked(false);
    // A sale the save refuses (a trigger of its own) is told and the offer stands.
    gd->exec("CREATE TRIGGER refuse BEFORE UPDATE OF OWNER_ID ON CompanyList BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const std::string before = lastAction();
    press("Button_MarqueSellToAI_Starts");
    EXPECT_EQ(company("OWNER_ID", marque), 0);
    EXPECT_EQ(lastAction(), before);
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->getWord(406));
    EXPECT_EQ(fake->sounds.back(), "Error");
    EXPECT_TRUE(gd->marqueSaleBuyerDrawn);
    gd->exec("DROP TRIGGER refuse");
    press("Button_MarqueSellToAI_Starts");
    EXPECT_NE(company("OWNER_ID", marque), 0);
    EXPECT_FALSE(gd->marqueSaleBuyerDrawn) << "the next sale looks for a new buyer";
    EXPECT_FALSE(shown("Window_Marque_SellToAI"));
    EXPECT_EQ(lastAction(), fake->formatWord(17037, std::string("Zephyr")));

    // The rival's marque, bought at ten times its value with factories and branches.
    const int rivals = addMarque("Comet", 1);
    // The rival's row: the star logo.
    int rivalRow = -1;
    for (gui::ListItem* row : w<gui::List>("List_Stock").getItems())
        if (auto* image = dynamic_cast<gui::ListImageItem*>(row); image && image->getImageName() == "star.png")
            rivalRow = row->getIndex();
    ASSERT_GE(rivalRow, 0);
    select("List_Stock", rivalRow);
    press("Button_Stock_AI_Marque");
    ASSERT_TRUE(shown("List_MarquesAI"));
    EXPECT_EQ(textOf("Label_StockList_Header"), fake->formatWord(14617, std::string("Rival Works")));
    ASSERT_TRUE(selectRow("List_MarquesAI", "Comet"));
    float fraction = 0;
    const std::int64_t price = 10 * gd->getMarqueSpinoffCostAndPercentage(1, rivals, true, true, fraction, false);
    // Short of the price: refused, nothing bought.
    exec("UPDATE CompanyList SET FUNDS_ONHAND = " + std::to_string(price - 1) + " WHERE ID = 0");
    press("Button_MarqueAI_Buy");
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->getWord(13842));
    EXPECT_EQ(company("OWNER_ID", rivals), 1);
    exec("UPDATE CompanyList SET FUNDS_ONHAND = " + std::to_string(price) + " WHERE ID = 0");
    press("Button_MarqueAI_Buy");
    EXPECT_EQ(company("OWNER_ID", rivals), 0);
    EXPECT_EQ(booked("BuyingMarque"), price);
    EXPECT_EQ(company("FUNDS_ONHAND", 1), 5000000 + price);
    EXPECT_EQ(lastAction(), fake->formatWord(17023, std::string("Rival Works")));
    EXPECT_EQ(history(), fake->formatWord(17026, 1, 1900, std::string("Rival Works"), finance::grouped(price)));
    EXPECT_EQ(fake->sounds.back(), "Success");
}

TEST_F(MarqueWindowTest, RestructuringChecksBeforeItApplies) {
    press("Button_Restructure");
    ASSERT_TRUE(shown("Panel_PlayerRestructure"));
    EXPECT_TRUE(shown("List_Marques")) << "opened beside the marque list, which stays";
    EXPECT_TRUE(shown("Button_ReturnToStockMain2")) << "with the second way back to the market";
    // The company's own logo is offered with the free arrow; the rival's star is not.
    auto& logos = w<gui::ComboBox>("Combo_Restructure_NewLogo");
    ASSERT_EQ(logos.getNumberOfItems(), 1u);
    EXPECT_EQ(w<gui::Image>("Image_Restructure_NewLogo_Logo").getImageName(), "logo.png");
    // One year since 1899 at 1.04: 5,200 for each of a new name and a new logo.
    w<gui::CheckBox>("CheckBox_Restructure_Rename").setChecked(true);
    EXPECT_EQ(textOf("Label_Restructure_Costs"), fake->formatWord(14512, std::string("5,200")));
    w<gui::CheckBox>("CheckBox_Restructure_NewLogo").setChecked(true);
    EXPECT_EQ(textOf("Label_Restructure_Costs"), fake->formatWord(14512, std::string("10,400")));
    logos.selectItem(0);
    EXPECT_EQ(w<gui::Image>("Image_Restructure_NewLogo_Logo").getImageName(), "arrow.png");

    const std::int64_t logged = actions();
    const std::string name = value("SELECT COMPANY_NAME FROM CompanyList WHERE ID = 0");
    struct Refusal {
        std::string typed;
        std::int64_t cash;
        int word;
    };
    const Refusal refusals[] = {{"", 10000000, 33000}, {"Rival Works ", 10000000, 14491}, {"Pinnacle", 10399, 33001}};
    for (const Refusal& r : refusals) {
        SCOPED_TRACE("\"" + r.typed + "\"");
        exec("UPDATE CompanyList SET FUNDS_ONHAND = " + std::to_string(r.cash) + " WHERE ID = 0");
        type("TextBox_Restructure_Rename", r.typed);
        press("Button_Restructure_Apply");
        EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->getWord(r.word));
        EXPECT_EQ(value("SELECT COMPANY_NAME FROM CompanyList WHERE ID = 0"), name);
        EXPECT_EQ(value("SELECT LOGO FROM CompanyList WHERE ID = 0"), "logo.png");
        EXPECT_EQ(booked("RestructuringCosts"), 0);
        EXPECT_EQ(actions(), logged);
    }
    // Nothing ticked: nothing done, nothing logged.
    exec("UPDATE CompanyList SET FUNDS_ONHAND = 10000000 WHERE ID = 0");
    w<gui::CheckBox>("CheckBox_Restructure_Rename").setChecked(false);
    w<gui::CheckBox>("CheckBox_Restructure_NewLogo").setChecked(false);
    w<gui::CheckBox>("CheckBox_Restructure_HQ").setChecked(false);
    press("Button_Restructure_Apply");
    EXPECT_EQ(actions(), logged);

    w<gui::CheckBox>("CheckBox_Restructure_Rename").setChecked(true);
    w<gui::CheckBox>("CheckBox_Restructure_NewLogo").setChecked(true);
    type("TextBox_Restructure_Rename", "Pinnacle");
    press("Button_Restructure_Apply");
    EXPECT_EQ(value("SELECT COMPANY_NAME FROM CompanyList WHERE ID = 0"), "Pinnacle");
    EXPECT_EQ(value("SELECT LOGO FROM CompanyList WHERE ID = 0"), "arrow.png");
    EXPECT_EQ(booked("RestructuringCosts"), 10400);
    EXPECT_EQ(lastAction(), fake->getWord(17014));
    EXPECT_EQ(fake->sounds.back(), "Success");
}

TEST_F(MarqueWindowTest, EachImageAndAssetLineHasItsCaption) {
    services->words[113] = "${0}";  // the month's sales
    addMarque("Zephyr");
    showMarques();
    ASSERT_TRUE(selectRow("List_Marques", "Zephyr"));
    // The lines of a text, a last line without its break included.
    auto lines = [&](const std::string& label) {
        const std::string t = textOf(label);
        return std::count(t.begin(), t.end(), '\n') + (t.empty() || t.back() == '\n' ? 0 : 1);
    };
    // Four grades and five asset lines (four counts and the month's sales), each level with a
    // caption of its own.
    EXPECT_EQ(textOf("Label_Marque_Images"),
              "Quality and luxury image:\nQuality and work image:\nRacing image:\nGeneral image:");
    EXPECT_EQ(textOf("Label_Marque_Assets"),
              "Factories:\nBranches:\nVehicle designs:\nComponent designs:\nSales this month:");
    EXPECT_EQ(lines("Label_Marque_ImagesVAL"), 4);
    EXPECT_EQ(lines("Label_Marque_Images"), 4);
    EXPECT_EQ(lines("Label_Marque_AssetsVal"), 5);
    EXPECT_EQ(lines("Label_Marque_Assets"), 5);
    for (const char* caption : {"Images", "Assets"}) {
        const std::string values = std::string("Label_Marque_") + caption + (caption[0] == 'I' ? "VAL" : "Val");
        EXPECT_EQ(w(std::string("Label_Marque_") + caption).getPosition().y, w(values).getPosition().y) << caption;
    }
}

// Three draws in ten find no rival buyer: investors found the marque as a company of its
// own. The log names them as the offer did, since no company of theirs stood when it was made.
TEST_F(MarqueWindowTest, AMarqueSoldToInvestorsIsLoggedAsSoldToThem) {
    services->words[346] = fake->words.at(346);
    const int marque = addMarque("Zephyr");
    showMarques();
    ASSERT_TRUE(selectRow("List_Marques", "Zephyr"));
    for (std::uint64_t seed = 1; seed < 50 && gd->marqueSaleBuyerId != -1; ++seed) {
        gd->random().seed(seed);
        gd->marqueSaleBuyerDrawn = false;
        press("Button_Marque_SellTo");
    }
    ASSERT_EQ(gd->marqueSaleBuyerId, -1);
    // The offered name, the investors of a city, as the offer window shows it.
    const std::string offered = textOf("Label_MarqueSellToAI_Buyer"),
                      prefix = fake->formatWord(347, fake->formatWord(346, std::string()));
    ASSERT_EQ(offered.substr(0, prefix.size()), prefix) << offered;
    const std::string city = offered.substr(prefix.size());
    ASSERT_FALSE(city.empty());
    press("Button_MarqueSellToAI_Starts");
    EXPECT_EQ(company("OWNER_ID", marque), marque) << "a company of its own";
    EXPECT_EQ(history(), fake->formatWord(17038, gd->getCurrentTurn(true), gd->getCurrentYear(true), std::string("Zephyr"),
                                          fake->formatWord(346, city)));
}

// The gun closes the game and the screen stays two more frames: every finance window's
// button pressed then, with its rows chosen, reaches no game data (without a database every
// read would end the program).
TEST_F(MarqueWindowTest, TheGunsLastFramesLeaveEveryWindowWithoutAGame) {
    gd->benefits = true;
    screen->exit();
    screen->enter();
    addMarque("Zephyr");
    addMarque("Comet", 1);
    press("Button_UpperPanel_Stocks");
    // A rival's marque chosen, then one of the player's, with the rival's row chosen again.
    int rivalRow = -1;
    for (gui::ListItem* row : w<gui::List>("List_Stock").getItems())
        if (auto* image = dynamic_cast<gui::ListImageItem*>(row); image && image->getImageName() == "star.png")
            rivalRow = row->getIndex();
    ASSERT_GE(rivalRow, 0);
    select("List_Stock", rivalRow);
    press("Button_Stock_AI_Marque");
    ASSERT_TRUE(selectRow("List_MarquesAI", "Comet"));
    showMarques();
    ASSERT_TRUE(selectRow("List_Marques", "Zephyr"));
    w<gui::List>("List_Stock").clearSelection();
    select("List_Stock", rivalRow);
    for (const char* list : {"List_Stock", "List_Marques", "List_MarquesAI"})
        ASSERT_FALSE(w<gui::List>(list).getSelection().empty()) << list;
    screen->clickObject("Finance_Gun");
    press("Button_Gun_Yes");
    press("Button_Gun_Yes");
    ASSERT_FALSE(gd->isOpen());
    for (const char* button :
         {"Button_Pension", "Button_Pensions_Panel_InjectFunds", "Button_Stock_AI_Acquistion",
          "Button_Acquisition_Purchase", "Button_Marque_Discontinue", "Button_MarqueDiscontinue_Starts",
          "Button_Marque_Restore", "Button_Marque_Spinoff", "Button_MarqueSpinoff_Starts",
          "Button_Marque_CreateSubsidiary", "Button_CreateSub_Starts", "Button_Marque_SellTo",
          "Button_MarqueSellToAI_Starts", "Button_Stock_AI_Marque", "Button_MarqueAI_Buy"})
        press(button);
    slide("HScrollBar_MarqueSpinoff_Funds", 0.5f);
    frames(2);
    EXPECT_FALSE(gd->isOpen());
    EXPECT_EQ(fake->states.back(), "MenuState");
}
