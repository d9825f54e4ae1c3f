// The branch retool, the district branch window and the vehicle information window through
// the world map's widget tree on the tiny world: the head office's city 2 has a branch from
// the start; the district "West" holds city 2 and Pine (3).
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>

#include "screens/common/tests/ScreenFixture.h"
#include "MapWindowFixture.h"
#include "core/Units.h"
#include "base/TextConversion.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/Image.h"
#include "gui/ListItem.h"
#include "gui/Root.h"
#include "gui/ScrollBar.h"
#include "gui/TextBox.h"
#include "gui/Window.h"
#include "screens/common/SheetAccess.h"
#include "screens/worldmap/ShippingPanel.h"
#include "screens/worldmap/WorldMapScreen.h"

using worldmap::WorldMapScreen;

class BranchWindowsTest : public MapWindowFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        ASSERT_TRUE(makeGame("Map", 1920, 1));
        startMap();
        ASSERT_NE(gd->getBranch(0, "2"), 0);
        ASSERT_TRUE(gd->saveCustomDistrict("West", "2,3"));
    }
    std::int64_t number(const std::string& sql) { return std::atoll(value(sql).c_str()); }
    // A branch in the city, with its four values and their maxima (as stored, 0..1) and its year.
    void branchIn(int city, double maxima, double values, int yearBuilt) {
        if (gd->getBranch(0, std::to_string(city)) == 0) {
            ASSERT_TRUE(gd->insertNewBranch(0, std::to_string(city), 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 1000, 100, 10, 5, 5));
        }
        gd->exec("UPDATE BranchInfo SET Max_Dealer_Resources = " + std::to_string(maxima) +
                 ", Max_Sales_Resources = " + std::to_string(maxima) + ", Max_Personnal = " + std::to_string(maxima) +
                 ", Max_Sales_Efficiency = " + std::to_string(maxima) + ", Dealer_Resources = " + std::to_string(values) +
                 ", Sales_Resources = " + std::to_string(values) + ", Personnal = " + std::to_string(values) +
                 ", Sales_Efficiency = " + std::to_string(values) + ", YearBuilt = " + std::to_string(yearBuilt) +
                 " WHERE Company_ID = 0 AND City_ID = " + std::to_string(city));
    }
    void openWest() {
        press("Button_UpperPanel_Districting");
        n<gui::ComboBox>("Combo_DistrictSelection_District").selectItem(1);
        ASSERT_EQ(screen->districtCities(), (std::vector<std::string>{"2", "3"}));
        press("Button_DistrictSelection_Branch");
        ASSERT_TRUE(n("Window_Branch_District").getVisible());
    }
    // The list row that names the vehicle; -1 when none does.
    int rowOf(const std::string& list, const std::string& vehicle) {
        auto& l = n<gui::List>(list);
        for (int i = 0; i < static_cast<int>(l.getNumberOfItems()); ++i)
            if (dynamic_cast<gui::TextUser*>(l.getItem(i))->getText().find(vehicle) != std::string::npos) return i;
        return -1;
    }
    std::string lastAction() { return value("SELECT IFNULL(MAX(rowid), 0) || ':' || IFNULL((SELECT RecentReport FROM "
                                            "PlayerActions ORDER BY rowid DESC LIMIT 1), '') FROM PlayerActions"); }
    // A change the save refuses: the trigger (its timing and write, "BEFORE INSERT ON BranchInfo")
    // raises, the change is told with 27055 and no "Success", and state and the log stay.
    struct Refused {
        const char* what;
        const char* trigger;
        std::function<void()> act;
    };
    void expectRefused(const std::vector<Refused>& cases, const char* state) {
        for (const Refused& c : cases) {
            gd->exec(std::string("CREATE TRIGGER refuse ") + c.trigger + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
            const std::string before = value(state), action = lastAction();
            n("Win_Design_Error").hide();
            fake->sounds.clear();
            EXPECT_NO_THROW(c.act()) << c.what;
            EXPECT_EQ(value(state), before) << c.what;
            EXPECT_EQ(lastAction(), action) << c.what;
            EXPECT_TRUE(n("Win_Design_Error").getVisible()) << c.what;
            EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->getWord(27055)) << c.what;
            EXPECT_EQ(std::count(fake->sounds.begin(), fake->sounds.end(), "Success"), 0) << c.what;
            gd->exec("DROP TRIGGER refuse");
            n("Window_Branch_District").hide();
            n("Win_DistrictSelection").hide();
        }
    }
    // The bottom panel's expense estimate as the game works it out now (the estimate, the
    // month's booked expenses and the tax estimate).
    std::string expenseEstimate() {
        services->words[12366] = "{0}/{1}/{2}";
        std::string calendar, company, money, cash, stock, debt, expenses;
        gd->officeBottomPanelInfo(calendar, company, money, cash, stock, debt, expenses);
        return expenses;
    }
    std::string retoolCosts() {
        return value("SELECT IFNULL(GROUP_CONCAT(Cost), '') FROM (SELECT Cost FROM MiscExpenditures WHERE CostType = "
                     "'RetoolBranch' ORDER BY IndexID)");
    }
};

// The branch windows' drop-downs are light boxes with dark rows: the vehicle filters, the
// districts and, once the district window opens, its ownership box.
TEST_F(BranchWindowsTest, TheBranchDropDownsAreLightBoxesWithDarkRows) {
    openWest();
    for (const char* name :
         {"Combo_BranchMod_CarSelector_CarTypes", "Combo_BranchMod_CarSelector_CarBase",
          "Combo_BranchMod_CarSelector_MarqueFilter", "Combo_BranchMod_CarSelector_CarTypes_District",
          "Combo_DistrictSelection_District", "Combo_Manage_Custom_Districts_Districts",
          "Combo_BranchShipping_SetShippingDistrict_Custom_District", "Combo_District_Branch_QD_Ownership"}) {
        auto& combo = n<gui::ComboBox>(name);
        EXPECT_EQ(combo.getSkinTypeName(), "Paper") << name;
        ASSERT_GT(combo.getNumberOfItems(), 0u) << name;
        for (gui::ListItem* item : combo.getItemList())
            EXPECT_EQ(item->getTextSegments().front().colour, common::paperTextColour()) << name;
    }
    EXPECT_EQ(n<gui::ComboBox>("Combo_District_Branch_QD_Ownership").getTextSegments().front().colour,
              common::paperTextColour());
}

TEST_F(BranchWindowsTest, CityRetoolPanelEstimatesAndTheOrderBooksItsShare) {
    struct Case {
        const char* city;
        double maxima, values;
        const char* panel;
        const char* label;
        std::string text;
    };
    // Values at half their maxima: need trunc(100 - 160 / 320 x 100) = 50; built 1915 in
    // 1920: (1920 - 1915 + 21) x 50 x 5 = 6,500.
    const Case cases[] = {
        {"3", 0, 0, "Panel_BranchNoBuild", "Label_Branch_NoBuildFactory_Message", fake->getWord(633)},
        {"2", 0.8, 0.8, "Panel_BranchCantDo", "Label_Branch_CantDo", fake->getWord(3356)},
        {"2", 0.8, 0.4, "Panel_BranchMod", "Label_ModBranch_EstHeader", fake->formatWord(545, 50, "6,500")},
    };
    for (const Case& c : cases) {
        if (std::string(c.city) == "2") branchIn(2, c.maxima, c.values, 1915);
        screen->selectCity(c.city);
        n("Window_Branch").hide();
        press("Button_CityInfo_Branch");
        press("Button_Branch_Retool");
        EXPECT_TRUE(n(c.panel).getVisible()) << c.panel;
        EXPECT_EQ(textOf(c.label), c.text);
    }
    // Half the retool: half the cost, each value half-way to its maximum.
    n<gui::ScrollBar>("HScrollBar_ModBranch_RetoolAmount").setPercentage(0.5f);
    press("Button_ModBranch_Mod");
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_EQ(retoolCosts(), "3250");
    EXPECT_EQ(value("SELECT Dealer_Resources FROM BranchInfo WHERE Company_ID = 0 AND City_ID = 2"), "0.6");
    EXPECT_FALSE(n("Window_Branch").getVisible());
}

TEST_F(BranchWindowsTest, DistrictRetoolAveragesTheNeedAndChargesEveryBranch) {
    // City 2 needs 50 at (1920 - 1915 + 21) x 50 x 5 = 6,500; Pine needs
    // trunc(100 - 240 / 320 x 100) = 25 at (1920 - 1910 + 21) x 25 x 5 = 3,875.
    branchIn(2, 0.8, 0.4, 1915);
    branchIn(3, 0.8, 0.6, 1910);
    openWest();
    EXPECT_TRUE(n("Panel_BranchView_District").getVisible());
    EXPECT_EQ(textOf("Label_Branch_QD_Branches_VAL_District"), "2");
    press("Button_Branch_Retool_District");
    ASSERT_TRUE(n("Panel_BranchMod_District").getVisible());
    EXPECT_EQ(textOf("Label_ModBranch_EstHeader_District"), fake->formatWord(545, 37, "10,375"));

    // The order retools and charges both branches in full.
    press("Button_ModBranch_Mod_District");
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_EQ(retoolCosts(), "6500,3875");
    EXPECT_EQ(value("SELECT group_concat(Dealer_Resources) FROM BranchInfo WHERE Company_ID = 0 AND City_ID IN (2, 3)"), "0.8,0.8");
    EXPECT_TRUE(n("Panel_BranchView_District").getVisible());
    EXPECT_EQ(textOf("Label_Branch_QD_Branches_VAL_District"), "2");
}

TEST_F(BranchWindowsTest, TheDealerPurchaseAndItsHelpShowOnlyWhileDealersCanBeBought) {
    // City 2's branch last grew its dealers long ago: more can be bought.
    gd->exec("UPDATE BranchInfo SET Current_Dealer = 10, DealershipBoostsAmounts = 5, DealershipLastBoost = 0 "
             "WHERE Company_ID = 0 AND City_ID = 2");
    openWest();
    ASSERT_TRUE(n("Panel_BranchView_District").getVisible());
    EXPECT_TRUE(n("Button_Branch_QD_Dealers_Add_VAL_District").getVisible());
    EXPECT_TRUE(n("Button_Branch_QD_Dealers_Add_VAL_District_Help").getVisible());
    // Grown this year: the offer and its help go.
    gd->exec("UPDATE BranchInfo SET DealershipLastBoost = 1920 WHERE Company_ID = 0 AND City_ID = 2");
    press("Button_Branch_View_District");
    EXPECT_FALSE(n("Button_Branch_QD_Dealers_Add_VAL_District").getVisible());
    EXPECT_FALSE(n("Button_Branch_QD_Dealers_Add_VAL_District_Help").getVisible());
}

TEST_F(BranchWindowsTest, ACitysBranchBuysTheDealersItIsOfferedAtThePriceItWasShown) {
    // Ten dealers grown five times, long ago: (0.1 x skill / 100 + 0.05) x 5 / 10 + 1 = 1 more.
    gd->exec("UPDATE BranchInfo SET Current_Dealer = 10, DealershipBoostsAmounts = 5, DealershipLastBoost = 0 "
             "WHERE Company_ID = 0 AND City_ID = 2");
    screen->selectCity("2");
    press("Button_CityInfo_Branch");
    ASSERT_TRUE(n("Panel_BranchView").getVisible());
    EXPECT_TRUE(n("Button_Branch_QD_Dealers_Add_VAL").getVisible());
    EXPECT_TRUE(n("Button_Branch_QD_Dealers_Add_VAL_Help").getVisible());
    const std::string title = n<gui::Window>("Win_Branch_IncreaseDealers").getTitleBarText();
    press("Button_Branch_QD_Dealers_Add_VAL");
    ASSERT_TRUE(n("Win_Branch_IncreaseDealers").getVisible());
    EXPECT_EQ(n<gui::Window>("Win_Branch_IncreaseDealers").getTitleBarText(), title);
    EXPECT_TRUE(n("Button_Win_Branch_IncreaseDealers_Yes").getVisible());
    EXPECT_FALSE(n("Button_Win_Branch_IncreaseDealers_Yes_District").getVisible());
    // The purchase shows the view again, with no log entry and no sound. The grant counts among
    // the month's expenses at once: the bottom panel's expenses line (here the expected expenses
    // alone) shows them with it.
    const std::string offer = textOf("Label_Win_Branch_IncreaseDealers");
    const std::string cityAction = lastAction();
    services->words[12366] = "{0}";
    screen->updateBottomPanel();
    const std::int64_t expenses = gd->getEstimatedExpenses("0");
    ASSERT_EQ(textOf("Label_BottomPanel_Expense_Data"), addThousandsSeparators(std::to_string(expenses)));
    fake->sounds.clear();
    press("Button_Win_Branch_IncreaseDealers_Yes");
    EXPECT_EQ(lastAction(), cityAction);
    EXPECT_TRUE(fake->sounds.empty());
    EXPECT_FALSE(n("Win_Branch_IncreaseDealers").getVisible());
    EXPECT_EQ(number("SELECT Current_Dealer FROM BranchInfo WHERE Company_ID = 0 AND City_ID = 2"), 11);
    const std::int64_t booked = number("SELECT Cost FROM MiscExpenditures WHERE CostType = 'Dealership Grants'");
    ASSERT_GT(booked, 0);
    EXPECT_EQ(offer, fake->formatWord(240, addThousandsSeparators(std::to_string(booked)), 1));
    EXPECT_EQ(gd->getEstimatedExpenses("0"), expenses + booked);
    EXPECT_EQ(textOf("Label_BottomPanel_Expense_Data"), addThousandsSeparators(std::to_string(expenses + booked)));
    // Grown this year: the view no longer offers more.
    EXPECT_TRUE(n("Panel_BranchView").getVisible());
    EXPECT_FALSE(n("Button_Branch_QD_Dealers_Add_VAL").getVisible());
    // The district's offer takes its own purchase button.
    gd->exec("UPDATE BranchInfo SET DealershipLastBoost = 0 WHERE Company_ID = 0 AND City_ID = 2");
    openWest();
    press("Button_Branch_QD_Dealers_Add_VAL_District");
    EXPECT_EQ(n<gui::Window>("Win_Branch_IncreaseDealers").getTitleBarText(), title);
    EXPECT_TRUE(n("Button_Win_Branch_IncreaseDealers_Yes_District").getVisible());
    EXPECT_FALSE(n("Button_Win_Branch_IncreaseDealers_Yes").getVisible());
    // Eleven dealers grown five times: 1 more again; Pine has no branch and adds nothing. The
    // district's purchase shows its view again, with no log entry and no sound.
    const std::string districtOffer = textOf("Label_Win_Branch_IncreaseDealers");
    const std::string action = lastAction();
    const std::int64_t cityExpenses = gd->getEstimatedExpenses("0");
    fake->sounds.clear();
    press("Button_Win_Branch_IncreaseDealers_Yes_District");
    EXPECT_FALSE(n("Win_Branch_IncreaseDealers").getVisible());
    EXPECT_EQ(number("SELECT Current_Dealer FROM BranchInfo WHERE Company_ID = 0 AND City_ID = 2"), 12);
    EXPECT_EQ(number("SELECT COUNT(*) FROM MiscExpenditures WHERE CostType = 'Dealership Grants'"), 2);
    const std::int64_t districtBooked = number("SELECT Cost FROM MiscExpenditures WHERE CostType = 'Dealership Grants' "
                                               "ORDER BY IndexID DESC LIMIT 1");
    EXPECT_EQ(districtOffer, fake->formatWord(240, addThousandsSeparators(std::to_string(districtBooked)), 1));
    EXPECT_EQ(gd->getEstimatedExpenses("0"), cityExpenses + districtBooked);
    EXPECT_EQ(textOf("Label_BottomPanel_Expense_Data"),
              addThousandsSeparators(std::to_string(cityExpenses + districtBooked)));
    EXPECT_TRUE(n("Panel_BranchView_District").getVisible());
    EXPECT_EQ(textOf("Label_Branch_QD_Dealers_VAL_District"), "12");
    EXPECT_FALSE(n("Button_Branch_QD_Dealers_Add_VAL_District").getVisible());
    EXPECT_EQ(lastAction(), action);
    EXPECT_TRUE(fake->sounds.empty());
}

TEST_F(BranchWindowsTest, DistrictBuilderChoosesItsModeAndResizesEveryBranchWithItsCost) {
    gd->closeBranch(0, "2");
    const std::string title = n<gui::Window>("Window_Branch_District").getTitleBarText();
    openWest();
    // Opened over the district selection, which stays, under the window's own title.
    EXPECT_TRUE(n("Win_DistrictSelection").getVisible());
    EXPECT_EQ(n<gui::Window>("Window_Branch_District").getTitleBarText(), title);
    // No branch in the district: the build panel for both cities.
    EXPECT_TRUE(n("Panel_BranchBuilder_District").getVisible());
    EXPECT_TRUE(n("Button_BuildBranch_Build_District").getVisible());
    // The build and resize buttons share a place, and each shows its own help beside it.
    EXPECT_TRUE(n("Button_Branch_Build_District_Help").getVisible());
    EXPECT_FALSE(n("Button_Branch_Resize_District_Help").getVisible());
    EXPECT_EQ(textOf("Label_BuildBranch_Header_District"), fake->formatWord(14911, 2));
    press("Button_BuildBranch_Build_District");
    ASSERT_EQ(number("SELECT COUNT(*) FROM BranchInfo WHERE Company_ID = 0 AND City_ID IN (2, 3)"), 2);
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_EQ(lastAction().substr(lastAction().find(':') + 1), fake->getWord(17120));
    EXPECT_FALSE(n("Win_Design_Error").getVisible()) << "a whole build says nothing more";
    EXPECT_TRUE(n("Panel_BranchView_District").getVisible());
    EXPECT_EQ(textOf("Label_Branch_QD_Branches_VAL_District"), "2");
    // Each city is picked in turn, its window filled for it and closed, and the pick is given
    // back as it was (none: the district selection put it aside).
    EXPECT_EQ(screen->selectedCity(), "");
    EXPECT_FALSE(n("Window_CityInfo").getVisible());
    EXPECT_EQ(textOf("Label_CityInfo_Name").rfind(gd->getCityNameFromID(3) + ", ", 0), 0u) << textOf("Label_CityInfo_Name");

    // Every city has one: Build opens the panel to resize them.
    press("Button_Branch_Build_District");
    EXPECT_TRUE(n("Button_BuildBranch_Resize_District").getVisible());
    EXPECT_FALSE(n("Button_BuildBranch_Build_District").getVisible());
    EXPECT_TRUE(n("Button_Branch_Resize_District_Help").getVisible());
    EXPECT_FALSE(n("Button_Branch_Build_District_Help").getVisible());
    EXPECT_EQ(textOf("Label_BuildBranch_Header_District"), fake->formatWord(14907, 2));
    gd->exec("UPDATE BranchInfo SET YearBuilt = 1915 WHERE Company_ID = 0");
    n<gui::ScrollBar>("HScrollBar_BuildBranch_DealerResources_District").setPercentage(0.9f);
    const std::int64_t before = number("SELECT COST_CONSTRUCTION FROM CompanyList WHERE ID = 0");
    press("Button_BuildBranch_Resize_District");
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_EQ(value("SELECT GROUP_CONCAT(YearBuilt) FROM BranchInfo WHERE Company_ID = 0 AND City_ID IN (2, 3)"),
              "1920,1920");
    EXPECT_EQ(value("SELECT GROUP_CONCAT(ROUND(Max_Dealer_Resources, 2)) FROM BranchInfo WHERE Company_ID = 0 AND "
                    "City_ID IN (2, 3)"),
              "0.9,0.9");
    EXPECT_EQ(number("SELECT COST_CONSTRUCTION FROM CompanyList WHERE ID = 0"),
              before + number("SELECT SUM(Construction_Cost) FROM BranchInfo WHERE Company_ID = 0 AND City_ID IN (2, 3)"));

    // With the yearly limit reached a build is refused at once, and so is a resize as soon as
    // its estimate meets the limit; nothing is booked.
    gd->limitNewBranches = true;
    gd->exec("UPDATE GameInfo SET GameInfo_Data = 99 WHERE GameInfo_Varible = 'BranchesBuiltThisYear'");
    const std::int64_t after = number("SELECT COST_CONSTRUCTION FROM CompanyList WHERE ID = 0");
    for (const char* button : {"Button_Branch_Build_District", "Button_Branch_Resize_District",
                               "Button_BuildBranch_Resize_District"}) {
        press(button);
        EXPECT_TRUE(n("Panel_BranchNoBuild_District").getVisible()) << button;
        EXPECT_FALSE(n("Panel_BranchBuilder_District").getVisible()) << button;
        EXPECT_EQ(textOf("Label_Branch_NoBuildFactory_Message_District"), fake->getWord(11059)) << button;
    }
    EXPECT_EQ(number("SELECT COST_CONSTRUCTION FROM CompanyList WHERE ID = 0"), after);

    // One branch short of the limit: Oakton's branch is built and paid for, the limit then
    // stops the build before Pine, and what was built stays, with no log entry and no sound.
    ASSERT_TRUE(gd->closeBranch(0, "2"));
    ASSERT_TRUE(gd->closeBranch(0, "3"));
    int built = 0;
    for (; built < 100; ++built) {
        gd->writeGameInfo("BranchesBuiltThisYear", std::to_string(built + 1));
        if (gd->branchBuildLimitReached()) break;
    }
    gd->writeGameInfo("BranchesBuiltThisYear", std::to_string(built));
    press("Button_Branch_View_District");
    press("Button_Branch_Build_District");
    ASSERT_TRUE(n("Button_BuildBranch_Build_District").getVisible());
    const std::string action = lastAction();
    fake->sounds.clear();
    press("Button_BuildBranch_Build_District");
    EXPECT_EQ(value("SELECT GROUP_CONCAT(City_ID) FROM BranchInfo WHERE Company_ID = 0 AND City_ID IN (2, 3)"), "2");
    EXPECT_EQ(number("SELECT COST_CONSTRUCTION FROM CompanyList WHERE ID = 0"),
              after + number("SELECT Construction_Cost FROM BranchInfo WHERE Company_ID = 0 AND City_ID = 2"));
    EXPECT_TRUE(n("Panel_BranchNoBuild_District").getVisible());
    EXPECT_EQ(textOf("Label_Branch_NoBuildFactory_Message_District"), fake->getWord(11059));
    EXPECT_EQ(lastAction(), action);
    EXPECT_TRUE(fake->sounds.empty());
}

// A district kept in the save may name a city the map no longer has: no branch is built
// or paid for there.
TEST_F(BranchWindowsTest, ADistrictBuildPassesOverACityTheMapDoesNotHave) {
    ASSERT_TRUE(gd->saveCustomDistrict("Lost", "3,99"));
    press("Button_UpperPanel_Districting");
    ASSERT_TRUE(choose("Combo_DistrictSelection_District", "Lost"));
    ASSERT_EQ(screen->districtCities(), (std::vector<std::string>{"3", "99"}));
    press("Button_DistrictSelection_Branch");
    const std::int64_t before = number("SELECT COST_CONSTRUCTION FROM CompanyList WHERE ID = 0");
    press("Button_BuildBranch_Build_District");
    EXPECT_EQ(value("SELECT GROUP_CONCAT(City_ID) FROM BranchInfo WHERE Company_ID = 0 AND City_ID IN (3, 99)"), "3");
    EXPECT_EQ(number("SELECT COST_CONSTRUCTION FROM CompanyList WHERE ID = 0"),
              before + number("SELECT Construction_Cost FROM BranchInfo WHERE Company_ID = 0 AND City_ID = 3"));
    // The pick is given back as it was (none: the district selection put it aside).
    EXPECT_EQ(screen->selectedCity(), "");
}

// A save may hold a trigger that refuses a write: each branch change then says it failed,
// plays no "Success", writes no log entry and leaves the branches and the money as they were.
TEST_F(BranchWindowsTest, ABranchChangeTheSaveRefusesIsToldAndLeavesEverythingAsItWas) {
    gd->exec("UPDATE BranchInfo SET Current_Dealer = 10, DealershipBoostsAmounts = 5, DealershipLastBoost = 0 "
             "WHERE Company_ID = 0 AND City_ID = 2");
    branchIn(2, 0.8, 0.4, 1915);
    // The branch sells a vehicle and has a marketing set-up: a close takes them with it or not at all.
    const std::string branch = std::to_string(gd->getBranch(0, "2"));
    gd->exec("INSERT INTO CarDistro (Company_ID, City_ID, Branch_ID, Car_ID, Car_Name, Car_Trim, CarType, SellPrice, "
             "MaxDistance) VALUES (0, 2, " + branch + ", 931, 'Alpha', 'Oak', 'Sedan', 2000, 5000)");
    gd->exec("DELETE FROM Marketing WHERE CompanyID = 0 AND City = 2");
    gd->exec("INSERT INTO Marketing (CompanyID, City, NewspaperBudget, BillboardsBudget, MagsBudget, SportsBudget, "
             "EventsBudget, RadioBudget, TVBudget, InternetBudget, MiscBudget, Employees, Wages) VALUES "
             "(0, 2, 100, 50, 0, 0, 0, 0, 0, 0, 0, 3, 40)");
    auto city = [&](const char* id) {
        screen->selectCity(id);
        n("Window_Branch").hide();
        press("Button_CityInfo_Branch");
    };
    const char *insert = "BEFORE INSERT ON BranchInfo", *update = "BEFORE UPDATE ON BranchInfo",
               *remove = "BEFORE DELETE ON BranchInfo";
    const std::vector<Refused> cases = {
        {"city build", insert, [&] { city("3"); press("Button_BuildBranch_Build"); }},
        {"city resize", update, [&] { city("2"); press("Button_Branch_Resize"); press("Button_BuildBranch_Resize"); }},
        {"city close", remove, [&] { city("2"); press("Button_Branch_Close"); press("Button_BranchClose_Yes"); }},
        {"city dealers", update, [&] { city("2"); press("Button_Branch_QD_Dealers_Add_VAL"); press("Button_Win_Branch_IncreaseDealers_Yes"); }},
        {"city retool", update, [&] { city("2"); press("Button_Branch_Retool"); press("Button_ModBranch_Mod"); }},
        {"city owner", update, [&] { city("2"); n<gui::ComboBox>("Combo_Branch_QD_Ownership").selectItem(0); }},
        {"district build", insert, [&] { openWest(); press("Button_BuildBranch_Build_District"); }},
        {"district resize", update, [&] { openWest(); press("Button_Branch_Resize_District"); press("Button_BuildBranch_Resize_District"); }},
        {"district close", remove, [&] { openWest(); press("Button_Branch_Close_District"); press("Button_BranchClose_Yes_District"); }},
        {"district dealers", update, [&] { openWest(); press("Button_Win_Branch_IncreaseDealers_Yes_District"); }},
        {"district retool", update, [&] { openWest(); press("Button_Branch_Retool_District"); press("Button_ModBranch_Mod_District"); }},
    };
    const char* state = "SELECT (SELECT group_concat(City_ID || ':' || Max_Dealer_Resources || ':' || Dealer_Resources || ':' || "
                        "Current_Dealer || ':' || IFNULL(Creator_ID, 0) || ':' || YearBuilt) FROM BranchInfo WHERE Company_ID = 0) "
                        "|| '/' || (SELECT COST_CONSTRUCTION FROM CompanyList WHERE ID = 0) || '/' || "
                        "(SELECT COUNT(*) FROM MiscExpenditures) || '/' || (SELECT COUNT(*) FROM CarDistro WHERE "
                        "Company_ID = 0 AND City_ID = 2) || ':' || (SELECT COUNT(*) FROM Marketing WHERE CompanyID = 0 "
                        "AND City = 2)";
    ASSERT_EQ(value(state).substr(value(state).rfind('/')), "/1:1");
    expectRefused(cases, state);
    // A branch resized this year already carries the year it would be given: its refused
    // resize is told all the same, and nothing is charged. The city's builder was opened
    // before the year came (as from the district window beside it).
    city("2");
    press("Button_Branch_Resize");
    ASSERT_TRUE(n("Button_BuildBranch_Resize").getVisible());
    gd->exec("UPDATE BranchInfo SET YearBuilt = 1920 WHERE Company_ID = 0 AND City_ID = 2");
    expectRefused({{"city resize this year", update, [&] { press("Button_BuildBranch_Resize"); }},
                   {"district resize this year", update,
                    [&] { openWest(); press("Button_Branch_Resize_District"); press("Button_BuildBranch_Resize_District"); }}},
                  state);
    // A resize whose update never runs (its statement cannot be prepared) is refused as well,
    // though the connection's changed-row count still tells of the write just before it.
    gd->exec("ALTER TABLE BranchInfo RENAME COLUMN Max_Sales_Efficiency TO Kept_Sales_Efficiency");
    // The city's builder is still open in resize mode from the rows above.
    struct Unprepared {
        const char* what;
        std::function<void()> open;
        const char* confirm;
    };
    const std::vector<Unprepared> unprepared = {
        {"city resize", [] {}, "Button_BuildBranch_Resize"},
        {"district resize", [&] { openWest(); press("Button_Branch_Resize_District"); }, "Button_BuildBranch_Resize_District"}};
    for (const Unprepared& u : unprepared) {
        const char* what = u.what;
        u.open();
        const std::string before = value(state), action = lastAction();
        n("Win_Design_Error").hide();
        fake->sounds.clear();
        gd->exec("UPDATE CompanyList SET ID = ID WHERE ID = 0");
        ASSERT_EQ(number("SELECT changes()"), 1);
        press(u.confirm);
        EXPECT_EQ(value(state), before) << what;
        EXPECT_EQ(lastAction(), action) << what;
        EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->getWord(27055)) << what;
        EXPECT_EQ(std::count(fake->sounds.begin(), fake->sounds.end(), "Success"), 0) << what;
    }
    gd->exec("ALTER TABLE BranchInfo RENAME COLUMN Kept_Sales_Efficiency TO Max_Sales_Efficiency");
    n("Window_Branch_District").hide();
    n("Win_DistrictSelection").hide();
    // A district build refused in its second city keeps the first city's branch with its cost,
    // logs it, and tells the refusal with no "Success"; nothing is booked for the second.
    ASSERT_TRUE(gd->closeBranch(0, "2"));
    gd->exec("CREATE TRIGGER refuse BEFORE INSERT ON BranchInfo WHEN NEW.City_ID = 3 BEGIN SELECT RAISE(ABORT, "
             "'refused'); END");
    const std::int64_t before = number("SELECT COST_CONSTRUCTION FROM CompanyList WHERE ID = 0");
    fake->sounds.clear();
    openWest();
    press("Button_BuildBranch_Build_District");
    EXPECT_EQ(value("SELECT GROUP_CONCAT(City_ID) FROM BranchInfo WHERE Company_ID = 0 AND City_ID IN (2, 3)"), "2");
    EXPECT_EQ(number("SELECT COST_CONSTRUCTION FROM CompanyList WHERE ID = 0"),
              before + number("SELECT Construction_Cost FROM BranchInfo WHERE Company_ID = 0 AND City_ID = 2"));
    EXPECT_EQ(lastAction().substr(lastAction().find(':') + 1), fake->getWord(17120));
    EXPECT_TRUE(n("Win_Design_Error").getVisible());
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->getWord(27055));
    EXPECT_EQ(std::count(fake->sounds.begin(), fake->sounds.end(), "Success"), 0);
    EXPECT_EQ(fake->sounds.back(), "Error");
    gd->exec("DROP TRIGGER refuse");
}

// The same for the city's factory: a build, a resize or a sale the save refuses is told and
// changes neither the factories nor the money.
TEST_F(BranchWindowsTest, AFactoryChangeTheSaveRefusesIsToldAndLeavesEverythingAsItWas) {
    gd->exec("UPDATE FactoryInfo SET Finish_Turns = 0 WHERE Company_ID = 0");
    gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Creator_ID, Name, Trim, Chassis_ID, Engine_ID, Gearbox_ID, CarType, "
             "unitcost, manureq, Status, Completion_Time, isRaceCar, YearBuilt) VALUES (940, 0, 0, 'Roadster', 'Oak', 1, "
             "1, 1, 'Sedan', 900, 20, 1, 0, 0, 1920)");
    gd->exec("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Car_ID, Reserve, Unit_Cost) SELECT 9401, "
             "0, 2, Factory_ID, 940, 30, 900 FROM FactoryInfo WHERE Company_ID = 0 AND City_ID = 2");
    auto factories = [&](const char* id) {
        screen->selectCity(id);
        n("Window_Factory").hide();
        press("Button_CityInfo_Factories");
    };
    const std::vector<Refused> cases = {
        {"build", "BEFORE INSERT ON FactoryInfo", [&] { factories("3"); press("Button_BuildFactory_Build"); }},
        {"resize", "BEFORE INSERT ON DelayedActions",
         [&] { factories("2"); press("Button_Factory_Expand"); press("Button_ResizeFactory_Resize"); }},
        {"sale", "BEFORE DELETE ON FactoryInfo",
         [&] { factories("2"); press("Button_Factory_Sell"); press("Button_FactoryClose_Yes"); }},
        // The factory's mark goes in before the queued change is refused: both or neither.
        {"upgrade", "BEFORE INSERT ON DelayedActions",
         [&] { factories("2"); press("Button_Factory_Upgrade"); press("Button_FactoryUpgrade_Upper_Build"); }},
        {"stock scrap", "BEFORE UPDATE ON CarManufactor", [&] {
             factories("2");
             n<gui::List>("List_FactoryView_BuiltInArea").selectItem(1);
             press("Button_FactoryView_Scrap");
             press("Button_Win_Design_SureScrap_Yes");
         }},
    };
    const char* state = "SELECT (SELECT group_concat(City_ID || ':' || Finish_Turns || ':' || Upgrading) FROM FactoryInfo "
                        "WHERE Company_ID = 0) || '/' || (SELECT COUNT(*) FROM DelayedActions) || '/' || (SELECT "
                        "FUNDS_ONHAND || ':' || COST_CONSTRUCTION || ':' || INCOME_SOLDASS FROM CompanyList WHERE ID = 0) "
                        "|| '/' || (SELECT TOTAL(Reserve) FROM CarManufactor)";
    expectRefused(cases, state);
    // A save whose factories cannot be read: no city looks free to build in.
    gd->exec("ALTER TABLE FactoryInfo RENAME TO FactoryInfoUnread");
    n("Win_Design_Error").hide();
    factories("3");
    EXPECT_FALSE(n("Panel_FactoryBuild").getVisible());
    EXPECT_TRUE(n("Win_Design_Error").getVisible());
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->getWord(27055));
    gd->exec("ALTER TABLE FactoryInfoUnread RENAME TO FactoryInfo");
}

TEST_F(BranchWindowsTest, DistrictCloseEndsEveryBranchAndSaysNoneAreLeft) {
    branchIn(3, 0.8, 0.6, 1910);
    gd->exec("UPDATE BranchInfo SET Current_Dealer = 3 WHERE Company_ID = 0 AND City_ID = 2");
    gd->exec("UPDATE BranchInfo SET Current_Dealer = 4 WHERE Company_ID = 0 AND City_ID = 3");
    openWest();
    EXPECT_EQ(textOf("Label_Branch_QD_Dealers_VAL_District"), "7");
    press("Button_Branch_Close_District");
    ASSERT_TRUE(n("Panel_BranchClose_District").getVisible());
    EXPECT_EQ(number("SELECT COUNT(*) FROM BranchInfo WHERE Company_ID = 0"), 2);
    press("Button_BranchClose_Yes_District");
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_EQ(number("SELECT COUNT(*) FROM BranchInfo WHERE Company_ID = 0 AND City_ID IN (2, 3)"), 0);
    EXPECT_TRUE(n("Panel_BranchView_District").getVisible());
    EXPECT_EQ(textOf("Label_Branch_QD_Branches_VAL_District"), "0");
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->getWord(14908));
    // Confirmed again with none left: nothing is said to be closed.
    const std::string action = lastAction();
    n("Win_Design_Error").hide();
    fake->sounds.clear();
    press("Button_BranchClose_Yes_District");
    EXPECT_EQ(lastAction(), action);
    EXPECT_TRUE(fake->sounds.empty());
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->getWord(14908));
    // Retool without a branch: the same message, nothing charged.
    n("Win_Design_Error").hide();
    press("Button_Branch_Retool_District");
    EXPECT_TRUE(n("Win_Design_Error").getVisible());
    EXPECT_EQ(retoolCosts(), "");
}

TEST_F(BranchWindowsTest, VehicleInformationShowsThePickedDesignInThePlayersUnits) {
    gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Creator_ID, Name, Trim, Chassis_ID, Engine_ID, Gearbox_ID, CarType, "
             "unitcost, manureq, Status, Completion_Time, isRaceCar, YearBuilt, sold_last_month, year_to_date, "
             "sold_last_year, profit, Rating_Overall, Rating_Performance, Rating_Luxury, Rating_Safety, CarTypeRating, "
             "Spec_Length, Spec_Width, Spec_Height, Spec_HP, Spec_Torque, Spec_RPM, Spec_LateralG, Spec_Braking, "
             "Spec_AccellerationSix, Spec_AccellerationHund) VALUES (901, 0, 0, 'Roadster', 'Oak', 1, 1, 1, 'Sedan', "
             "900, 20, 1, 0, 0, 1920, 1234, 5000, 12000, 1234567, 91, 90, 6, 5, 55, 162.5, 66, 58, 95, 140, 3200, "
             "0.81234, 140, 0, 9.5)");
    screen->selectCity("2");
    press("Button_CityInfo_Branch");
    press("Button_Branch_DistributeSelector");
    ASSERT_TRUE(n("Window_BranchMod_CarSelector").getVisible());
    // Nothing picked: refused.
    n<gui::List>("List_BranchMod_CarSelection_AviableCars").clearSelection();
    press("Button_ModBranch_SellFor_Check");
    EXPECT_EQ(fake->sounds.back(), "Error");
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->getWord(1807));
    EXPECT_FALSE(n("Window_ViewCar_Info").getVisible());

    auto& list = n<gui::List>("List_BranchMod_CarSelection_AviableCars");
    int row = -1;
    for (int i = 0; i < static_cast<int>(list.getNumberOfItems()); ++i)
        if (dynamic_cast<gui::TextUser*>(list.getItem(i))->getText().find("Roadster") != std::string::npos) row = i;
    ASSERT_GE(row, 0);
    list.selectItem(row);
    press("Button_ModBranch_SellFor_Check");
    ASSERT_TRUE(n("Window_ViewCar_Info").getVisible());
    // In the player's units (miles and pounds here), converted as every screen converts them.
    const UnitSettings& units = fake->video.units;
    ASSERT_EQ(units.speed, "mph");
    auto in = [&](int kind, const char* unit, float v, float second = 0) {
        return convertUnits(units, [&](int id) { return fake->getWord(id); }, kind, unit, v, second, false);
    };
    const std::pair<const char*, std::string> labels[] = {
        // Sales without separators, money with them.
        {"Label_ViewCarInfo_SoldLastMonthVAL", "1234" + fake->getWord(634)},
        {"Label_ViewCarInfo_ProfitVAL", fake->formatWord(114, "1,234,567")},
        {"Label_ViewCarInfo_UnitCostVAL", fake->formatWord(114, "900")},
        {"Label_ViewCarInfo_Rating_OverallVAL", fake->formatWord(2339, 91)},
        {"Label_ViewCarInfo_Rating_SpecTypeVAL", fake->formatWord(2339, 55)},
        // The sizes are kept in inches, as the designer writes them.
        {"Label_ViewCarInfo_LengthVAL", "162.5 in"},
        {"Label_ViewCarInfo_WidthVAL", "66 in"},
        {"Label_ViewCarInfo_HeightVAL", "58 in"},
        // The power joins its speed with " @", the torque with " @ ".
        {"Label_ViewCarInfo_HPVAL", in(2, "hp", 95) + " @3200 RPMs"},
        {"Label_ViewCarInfo_TorqueVAL", in(3, "ft-lbs", 140) + " @ 3200 RPMs"},
        {"Label_ViewCarInfo_RoadholdVAL", "0.8123g"},
        {"Label_ViewCarInfo_BreakingVAL", "60-0: " + in(10, "ft", 140)},
        // No 0-60 time measured.
        {"Label_ViewCarInfo_AccelVAL", fake->getWord(2361)},
    };
    for (const auto& [label, text] : labels) EXPECT_EQ(textOf(label), text) << label;
    // Braking is a distance in feet; its words name that unit.
    EXPECT_EQ(textOf("Label_ViewCarInfo_BreakingVAL"), "60-0: 140 ft");
    const std::pair<const char*, const char*> stars[] = {{"Image_ViewCarInfo_Rating_Overall", "5stars.dds"},
                                                         {"Image_ViewCarInfo_Rating_Performance", "4hstars.dds"},
                                                         {"Image_ViewCarInfo_Rating_Luxury", "1stars.dds"},
                                                         {"Image_ViewCarInfo_Rating_Safety", "hstars.dds"},
                                                         {"Image_ViewCarInfo_Rating_SpecType", "3stars.dds"}};
    for (const auto& [image, picture] : stars) EXPECT_EQ(n<gui::Image>(image).getImageName(), picture) << image;

    // In kilometres the braking distance is from 100; a measured time shows the pair.
    fake->video.units.speed = fake->video.units.speed2 = "km/h";
    fake->video.units.distance = "mm";
    gd->exec("UPDATE CarInfo SET Spec_AccellerationSix = 8.9 WHERE Car_ID = 901");
    press("Button_ModBranch_SellFor_Check");
    const std::pair<const char*, const char*> millimetres[] = {{"Label_ViewCarInfo_LengthVAL", "4127 mm"},
                                                               {"Label_ViewCarInfo_WidthVAL", "1676 mm"},
                                                               {"Label_ViewCarInfo_HeightVAL", "1473 mm"}};
    for (const auto& [label, text] : millimetres) EXPECT_EQ(textOf(label), text) << label;
    EXPECT_EQ(textOf("Label_ViewCarInfo_BreakingVAL"), "100-0: " + in(10, "ft", 140));
    EXPECT_EQ(textOf("Label_ViewCarInfo_AccelVAL"), in(9, "", 9.5f, 8.9f));
    EXPECT_EQ(textOf("Label_ViewCarInfo_AccelVAL"), "9.5 s (0-100 km/h)");
    EXPECT_NE(textOf("Label_ViewCarInfo_AccelVAL"), fake->getWord(2361));

    // The district's selector shows the design picked in its own list.
    n("Window_ViewCar_Info").hide();
    n("Window_BranchMod_CarSelector").hide();
    openWest();
    press("Button_Branch_DistributeSelector_District");
    const int districtRow = rowOf("List_BranchMod_CarSelection_AviableCars_District", "Roadster");
    ASSERT_GE(districtRow, 0);
    n<gui::List>("List_BranchMod_CarSelection_AviableCars_District").selectItem(districtRow);
    press("Button_ModBranch_SellFor_Check_District");
    ASSERT_TRUE(n("Window_ViewCar_Info").getVisible());
    EXPECT_EQ(textOf("Label_ViewCarInfo_SoldLastMonthVAL"), "1234" + fake->getWord(634));
}

TEST_F(BranchWindowsTest, OwnershipCombosGiveTheFacilitiesOfTheirPlaceToTheChosenMarque) {
    ASSERT_TRUE(gd->createNewMarque(0, "Aster", "a.dds", 0));
    const std::string aster = std::to_string(gd->getCompanyIDByName("Aster"));
    const std::string company = gd->getCompanyNameByID(0);
    // Pine (3) gets a branch and a finished factory beside the head office's in city 2.
    branchIn(3, 0.5, 0.5, 1915);
    screen->selectCity("3");
    press("Button_CityInfo_Factories");
    n<gui::ScrollBar>("HScrollBar_BuildFactory_FactoryLines").setPercentage(0.5f);
    press("Button_BuildFactory_Build");
    gd->exec("UPDATE FactoryInfo SET Finish_Turns = 0 WHERE Company_ID = 0");
    ASSERT_EQ(number("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID = 0 AND City_ID IN (2, 3)"), 2);
    auto owners = [&](const char* table) {
        return value(std::string("SELECT group_concat(o) FROM (SELECT IFNULL(Creator_ID, 0) AS o FROM ") + table +
                     " WHERE Company_ID = 0 AND City_ID IN (2, 3) ORDER BY City_ID)");
    };
    auto openDistrict = [&](const char* button) {
        press("Button_UpperPanel_Districting");
        n<gui::ComboBox>("Combo_DistrictSelection_District").selectItem(1);
        press(button);
    };
    const std::string city2 = gd->getCityNameFromID(2), city3 = gd->getCityNameFromID(3);
    struct Case {
        const char* where;
        std::function<void()> open;
        const char* combo;
        std::string shown, branches, factories, log, shownAfter;  // shownAfter: the choice stays
    };
    const Case cases[] = {
        {"city branch", [&] { screen->selectCity("2"); n("Window_Branch").hide(); press("Button_CityInfo_Branch"); },
         "Combo_Branch_QD_Ownership", company, aster + ",0", "0,0", fake->formatWord(17127, city2), "Aster"},
        {"city factory", [&] { screen->selectCity("3"); n("Window_Factory").hide(); press("Button_CityInfo_Factories"); },
         "Combo_FactoryView_AssignOwnership", company, "0,0", "0," + aster, fake->formatWord(17125, city3), "Aster"},
        {"district branch", [&] { openDistrict("Button_DistrictSelection_Branch"); },
         "Combo_District_Branch_QD_Ownership", fake->getWord(14596), aster + "," + aster, "0,0", fake->getWord(17128),
         "Aster"},
        {"district factory", [&] { openDistrict("Button_DistrictSelection_Factory"); },
         "Combo_District_FactoryView_AssignOwnership", fake->getWord(14596), "0,0", aster + "," + aster,
         fake->getWord(17126), "Aster"},
    };
    for (const Case& c : cases) {
        gd->exec("UPDATE BranchInfo SET Creator_ID = 0");
        gd->exec("UPDATE FactoryInfo SET Creator_ID = 0");
        c.open();
        auto& combo = n<gui::ComboBox>(c.combo);
        ASSERT_TRUE(combo.isVisibleInTree()) << c.where;
        EXPECT_EQ(combo.getText(), c.shown) << c.where;
        ASSERT_EQ(combo.getNumberOfItems(), 2u) << c.where;
        EXPECT_EQ(dynamic_cast<gui::TextUser*>(combo.getItem(0))->getText(), company) << c.where;
        combo.selectItem(1);
        EXPECT_EQ(owners("BranchInfo"), c.branches) << c.where;
        EXPECT_EQ(owners("FactoryInfo"), c.factories) << c.where;
        EXPECT_EQ(value("SELECT RecentReport FROM PlayerActions ORDER BY rowid DESC LIMIT 1"), c.log) << c.where;
        EXPECT_EQ(n<gui::ComboBox>(c.combo).getText(), c.shownAfter) << c.where;
    }

    // The chosen text is read back and given through its company's id, whoever that is; no sound.
    screen->selectCity("2");
    n("Window_Branch").hide();
    press("Button_CityInfo_Branch");
    const size_t sounds = fake->sounds.size();
    auto& combo = n<gui::ComboBox>("Combo_Branch_QD_Ownership");
    combo.createTextItem(gd->getCompanyNameByID(1), "Sans", gui::ColourValue::White);
    combo.selectItem(static_cast<int>(combo.getNumberOfItems()) - 1);
    EXPECT_EQ(owners("BranchInfo"), "1,0");
    EXPECT_EQ(value("SELECT RecentReport FROM PlayerActions ORDER BY rowid DESC LIMIT 1"), fake->formatWord(17127, city2));
    EXPECT_EQ(fake->sounds.size(), sounds);
}

TEST_F(BranchWindowsTest, DistrictVehicleSelectorPricesAndWithdrawsAtEveryBranchOfTheDistrict) {
    gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Creator_ID, Name, Trim, Chassis_ID, Engine_ID, Gearbox_ID, CarType, "
             "unitcost, manureq, Status, Completion_Time, isRaceCar, YearBuilt) VALUES (902, 0, 0, 'Roadster', 'Oak', 1, "
             "1, 1, 'Sedan', 900, 20, 1, 0, 0, 1920)");
    branchIn(3, 0.5, 0.5, 1915);
    openWest();
    press("Button_Branch_DistributeSelector_District");
    ASSERT_TRUE(n("Window_BranchMod_CarSelector_District").getVisible());
    const char* list = "List_BranchMod_CarSelection_AviableCars_District";
    const int row = rowOf(list, "Oak Roadster");
    ASSERT_GE(row, 0);
    auto offers = [&] {
        return value("SELECT IFNULL(group_concat(o, ' '), '') FROM (SELECT City_ID || ':' || SellPrice || '/' || "
                     "MaxDistance || '/' || DistrictLock || DistrictName || '[' || DistrictCityList || ']' AS o FROM "
                     "CarDistro WHERE Car_ID = 902 ORDER BY City_ID)");
    };
    auto& price = n<gui::TextBox>("TextBox_ModBranch_SellFor_SellPrice_District");
    auto& lock = n<gui::CheckBox>("CheckBox_ModBranch_SetShippingDistrictLock_District");
    // Keys typed into the price are the price's, not the map's hot keys.
    screen->sheet()->setKeyboardListener(&price);
    EXPECT_TRUE(screen->typing());

    // Nothing picked, or no price: refused with nothing written.
    // Add without a pick only sounds its refusal; Remove says what it needs.
    n<gui::List>(list).clearSelection();
    press("Button_BranchMod_CarSelection_AddCar_District");
    EXPECT_EQ(fake->sounds.back(), "Error");
    EXPECT_FALSE(n("Win_Design_Error").getVisible());
    press("Button_BranchMod_CarSelection_RemoveCar_District");
    EXPECT_EQ(fake->sounds.back(), "Error");
    EXPECT_TRUE(n("Win_Design_Error").getVisible());
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->getWord(1805));
    n("Win_Design_Error").hide();
    n<gui::List>(list).selectItem(row);

    // 0.25 x 20004 + 1 = 5,002 km, delivered only within the player's district West.
    // With trims merged the box stays as it is, so the district still goes with the offer.
    struct Case {
        const char* what;
        bool autoProduce, merged;
        const char* typed;
        std::string expected, listed;
    } cases[] = {
        {"own district", false, false, "4500", "2:4500/5002/1West[2,3] 3:4500/5002/1West[2,3]", fake->formatWord(114, "4500")},
        {"merged, automatic", true, true, "5300", "2:5300/25000/1West[2,3] 3:5300/25000/1West[2,3]",
         fake->formatWord(114, "5300")},
        {"automatic production", true, false, "5200", "2:5200/25000/0[] 3:5200/25000/0[]", fake->formatWord(114, "5200")},
    };
    for (const Case& c : cases) {
        gd->autoProduce = c.autoProduce;
        n<gui::CheckBox>("CheckBox_BranchMod_CarSelector_MergeTrims_District").setChecked(c.merged);
        n<gui::List>(list).selectItem(rowOf(list, "Oak Roadster"));
        n<gui::ScrollBar>("HScrollBar_ModBranch_SetShippingDistance_District").setPercentage(0.25f);
        lock.setChecked(true);
        n<gui::ComboBox>("Combo_ModBranch_SetShippingDistrict_Custom_District").selectItem(1);
        price.setText(c.typed);
        press("Button_BranchMod_CarSelection_AddCar_District");
        EXPECT_EQ(fake->sounds.back(), "Success") << c.what;
        EXPECT_EQ(offers(), c.expected) << c.what;
        EXPECT_EQ(lock.getChecked(), !c.autoProduce) << c.what;
        EXPECT_EQ(value("SELECT RecentReport FROM PlayerActions ORDER BY rowid DESC LIMIT 1"), fake->getWord(17123));
        EXPECT_NE(dynamic_cast<gui::TextUser*>(n<gui::List>(list).getItem(rowOf(list, "Oak Roadster")))
                      ->getText().find(c.listed), std::string::npos) << "the district's price is listed";
    }
    gd->autoProduce = false;
    n<gui::CheckBox>("CheckBox_BranchMod_CarSelector_MergeTrims_District").setChecked(false);

    // A stored distance sits on the slider at 100 / 20004, which reads back as 101 km when
    // stored again without moving it.
    gd->exec("UPDATE CarDistro SET MaxDistance = 100 WHERE Car_ID = 902");
    press("Button_Branch_DistributeSelector_District");
    n<gui::List>(list).selectItem(rowOf(list, "Oak Roadster"));
    // The label gives the distance in the player's units: 100 km are 62 whole miles.
    EXPECT_EQ(textOf("Label_BS_BranchSelected_ShippingDistancetVal_District"), fake->formatWord(14928, "62"));
    price.setText("5200");
    press("Button_BranchMod_CarSelection_AddCar_District");
    EXPECT_EQ(offers(), "2:5200/101/0[] 3:5200/101/0[]");

    n<gui::List>(list).selectItem(rowOf(list, "Oak Roadster"));
    press("Button_BranchMod_CarSelection_RemoveCar_District");
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_EQ(offers(), "");

    // An empty price reads 0, and Add at 0 takes the vehicle off every branch of the district.
    n<gui::List>(list).selectItem(rowOf(list, "Oak Roadster"));
    price.setText("5200");
    press("Button_BranchMod_CarSelection_AddCar_District");
    ASSERT_EQ(number("SELECT COUNT(*) FROM CarDistro WHERE Car_ID = 902 AND SellPrice = 5200"), 2);
    n<gui::List>(list).selectItem(rowOf(list, "Oak Roadster"));
    price.setText("");
    press("Button_BranchMod_CarSelection_AddCar_District");
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_EQ(offers(), "");
    EXPECT_EQ(value("SELECT RecentReport FROM PlayerActions ORDER BY rowid DESC LIMIT 1"), fake->getWord(17123));
}

// The district selector opens without a branch in the district; the city selector opens
// again on its first row.
TEST_F(BranchWindowsTest, SelectorsOpenOnTheirFirstRowTheDistrictsWithoutABranch) {
    gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Creator_ID, Name, Trim, Chassis_ID, Engine_ID, Gearbox_ID, CarType, "
             "unitcost, manureq, Status, Completion_Time, isRaceCar, YearBuilt) VALUES (902, 0, 0, 'Roadster', 'Oak', 1, "
             "1, 1, 'Sedan', 900, 20, 1, 0, 0, 1920), (903, 0, 0, 'Alpha', 'Oak', 1, 1, 1, 'Sedan', 700, 20, 1, 0, 0, "
             "1919)");
    screen->selectCity("2");
    press("Button_CityInfo_Branch");
    press("Button_Branch_DistributeSelector");
    auto& city = n<gui::List>("List_BranchMod_CarSelection_AviableCars");
    ASSERT_EQ(city.getNumberOfItems(), 3u);
    city.selectItem(2);
    n("Window_BranchMod_CarSelector").hide();
    press("Button_Branch_DistributeSelector");
    ASSERT_FALSE(city.getSelection().empty());
    EXPECT_EQ(city.getSelection().front()->getIndex(), 1);
    // A second click on the picked row lets it go; the first click on another picks it.
    city.onItemClicked(city.getItem(1));
    EXPECT_TRUE(city.getSelection().empty());
    city.onItemClicked(city.getItem(2));
    ASSERT_FALSE(city.getSelection().empty());
    EXPECT_EQ(city.getSelection().front()->getIndex(), 2);

    openWest();
    gd->exec("DELETE FROM BranchInfo WHERE Company_ID = 0");
    press("Button_Branch_DistributeSelector_District");
    EXPECT_TRUE(n("Window_BranchMod_CarSelector_District").getVisible());
    EXPECT_FALSE(n("Win_Design_Error").getVisible());
    auto& district = n<gui::List>("List_BranchMod_CarSelection_AviableCars_District");
    EXPECT_EQ(district.getNumberOfItems(), 3u) << "the header and the company's two vehicles";
    ASSERT_FALSE(district.getSelection().empty());
    EXPECT_EQ(district.getSelection().front()->getIndex(), 1);
    district.onItemClicked(district.getItem(1));
    EXPECT_TRUE(district.getSelection().empty());
}

TEST_F(BranchWindowsTest, CityAndDistrictSelectorsOpenTogetherEachPriceTheirOwnPick) {
    // The city lists its offer (Alpha) first; the district lists the newest design (Roadster) first.
    gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Creator_ID, Name, Trim, Chassis_ID, Engine_ID, Gearbox_ID, CarType, "
             "unitcost, manureq, Status, Completion_Time, isRaceCar, YearBuilt) VALUES (902, 0, 0, 'Roadster', 'Oak', 1, "
             "1, 1, 'Sedan', 900, 20, 1, 0, 0, 1920), (903, 0, 0, 'Alpha', 'Oak', 1, 1, 1, 'Sedan', 700, 20, 1, 0, 0, "
             "1919)");
    gd->exec("INSERT INTO CarDistro (Index_ID, Company_ID, City_ID, Branch_ID, Car_ID, Car_Name, Car_Trim, CarType, "
             "SellPrice, MaxDistance) VALUES (9001, 0, 2, " + std::to_string(gd->getBranch(0, "2")) +
             ", 903, 'Alpha', 'Oak', 'Sedan', 100, 5000)");
    openWest();
    press("Button_Branch_DistributeSelector_District");
    const char* districtList = "List_BranchMod_CarSelection_AviableCars_District";
    n<gui::List>(districtList).selectItem(rowOf(districtList, "Oak Roadster"));
    screen->selectCity("2");
    press("Button_CityInfo_Branch");
    press("Button_Branch_DistributeSelector");
    ASSERT_TRUE(n("Window_BranchMod_CarSelector_District").getVisible());
    ASSERT_NE(rowOf(districtList, "Oak Roadster"), rowOf("List_BranchMod_CarSelection_AviableCars", "Oak Roadster"));

    n<gui::TextBox>("TextBox_ModBranch_SellFor_SellPrice_District").setText("3000");
    press("Button_BranchMod_CarSelection_AddCar_District");
    EXPECT_EQ(value("SELECT group_concat(Car_ID || '@' || SellPrice) FROM (SELECT Car_ID, SellPrice FROM CarDistro WHERE "
                    "City_ID = 2 ORDER BY Car_ID)"),
              "902@3000,903@100");
}

namespace {

struct Car {
    int id;
    const char *name, *trim, *type, *base;
    int unitCost, year;
};

}  // namespace

class BranchSelectorTest : public BranchWindowsTest {
protected:
    // Finished designs of the player, then the map entered again so the filters list them.
    void designs(const std::vector<Car>& cars) {
        for (const Car& c : cars)
            gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Creator_ID, Name, Trim, Chassis_ID, Engine_ID, Gearbox_ID, "
                     "CarType, unitcost, manureq, Status, Completion_Time, isRaceCar, YearBuilt, BaseName) VALUES (" +
                     std::to_string(c.id) + ", 0, 0, '" + c.name + "', '" + c.trim + "', 1, 1, 1, '" + c.type + "', " +
                     std::to_string(c.unitCost) + ", 20, 1, 0, 0, " + std::to_string(c.year) + ", '" + c.base + "')");
        screen.reset();
        screen = std::make_unique<WorldMapScreen>(*fake, *gd, markers);
        screen->enter();
        screen->selectCity("2");
        press("Button_CityInfo_Branch");
        press("Button_Branch_DistributeSelector");
        ASSERT_TRUE(n("Window_BranchMod_CarSelector").getVisible());
    }
    // The vehicles a list shows, header left out, as "trim name" joined by commas.
    std::string shown(const char* list, const std::vector<std::string>& names) {
        std::string out;
        auto& l = n<gui::List>(list);
        for (int i = 1; i < static_cast<int>(l.getNumberOfItems()); ++i) {
            const std::string text = dynamic_cast<gui::TextUser*>(l.getItem(i))->getText();
            for (const std::string& v : names)
                if (text.find(v) != std::string::npos) out += (out.empty() ? "" : ",") + v;
        }
        return out;
    }
    void choose(const std::string& combo, const std::string& entry) {
        auto& c = n<gui::ComboBox>(combo);
        for (int i = 0; i < static_cast<int>(c.getNumberOfItems()); ++i)
            if (dynamic_cast<gui::TextUser*>(c.getItem(i))->getText() == entry) {
                c.selectItem(i);
                return;
            }
        ADD_FAILURE() << combo << " has no " << entry;
    }
    std::string entry(const std::string& combo, int i) {
        return dynamic_cast<gui::TextUser*>(n<gui::ComboBox>(combo).getItem(i))->getText();
    }
    std::string offers() {
        return value("SELECT IFNULL(group_concat(o, ' '), '') FROM (SELECT City_ID || ':' || Car_ID || '@' || SellPrice "
                     "AS o FROM CarDistro WHERE Car_ID > 900 ORDER BY City_ID, Car_ID)");
    }
};

TEST_F(BranchSelectorTest, FiltersKeepOnlyTheMatchingVehiclesInBothWindows) {
    designs({{911, "Falcon", "Elm", "Sedan", "Falcon", 900, 1920},
             {912, "Falcon GT", "Elm", "Coupe", "Falcon", 900, 1920},
             {913, "Hawk", "Elm", "Coupe", "Hawk", 900, 1919}});
    const std::string marque = entry("Combo_BranchMod_CarSelector_MarqueFilter", 1);
    gd->exec("UPDATE CarInfo SET Trim = '" + marque + "' WHERE Car_ID = 913");
    // Entries: "all" first, then the designs' types and bases, the company and its marques.
    EXPECT_EQ(entry("Combo_BranchMod_CarSelector_CarTypes", 0), fake->getWord(2916));
    EXPECT_EQ(entry("Combo_BranchMod_CarSelector_CarBase", 0), fake->getWord(2917));
    EXPECT_EQ(entry("Combo_BranchMod_CarSelector_MarqueFilter_District", 0), fake->getWord(14497));
    const std::vector<std::string> names = {"Elm Falcon,", "Elm Falcon GT", marque + " Hawk"};
    const std::vector<std::string> cars = {"Falcon ", "Falcon GT", "Hawk"};
    struct Case {
        const char* what;
        std::string type, base, marque, kept;
    } cases[] = {
        {"off", fake->getWord(2916), fake->getWord(2917), fake->getWord(14497), "Falcon ,Falcon GT,Hawk"},
        {"type", "Coupe", fake->getWord(2917), fake->getWord(14497), "Falcon GT,Hawk"},
        {"base", fake->getWord(2916), "Falcon", fake->getWord(14497), "Falcon ,Falcon GT"},
        {"marque", fake->getWord(2916), fake->getWord(2917), marque, "Hawk"},
        {"combined", "Coupe", "Falcon", fake->getWord(14497), "Falcon GT"},
        {"nothing left", "Sedan", "Hawk", fake->getWord(14497), ""},
    };
    for (const char* tail : {"", "_District"}) {
        if (*tail) {
            openWest();
            press("Button_Branch_DistributeSelector_District");
        }
        const std::string list = std::string("List_BranchMod_CarSelection_AviableCars") + tail;
        for (const Case& c : cases) {
            choose(std::string("Combo_BranchMod_CarSelector_CarTypes") + tail, c.type);
            choose(std::string("Combo_BranchMod_CarSelector_CarBase") + tail, c.base);
            choose(std::string("Combo_BranchMod_CarSelector_MarqueFilter") + tail, c.marque);
            // The vehicles' year leads their text; "Falcon " stands for the one without GT.
            std::string kept;
            auto& l = n<gui::List>(list);
            for (int i = 1; i < static_cast<int>(l.getNumberOfItems()); ++i) {
                const std::string text = dynamic_cast<gui::TextUser*>(l.getItem(i))->getText();
                for (const std::string& v : cars)
                    if (text.find(v) != std::string::npos && (v != "Falcon " || text.find("Falcon GT") == std::string::npos))
                        kept += (kept.empty() ? "" : ",") + v;
            }
            // Other designs of the tiny world stay out of every filtered case.
            if (std::string(c.what) != "off") EXPECT_EQ(kept, c.kept) << tail << c.what;
            else EXPECT_NE(kept.find(c.kept), std::string::npos) << tail << kept;
            EXPECT_FALSE(l.getItem(0)->getEnabled()) << "the header is no vehicle";
            if (c.kept.empty()) { EXPECT_EQ(l.getNumberOfItems(), 1u) << tail; }
        }
    }
}

TEST_F(BranchSelectorTest, PagesOfFortyTurnWithinBoundsAndARefreshKeepsThePick) {
    std::vector<Car> cars;
    for (int i = 0; i < 41; ++i) cars.push_back({1000 + i, "Model", "Elm", "Sedan", "Model", 900, 1800 + i});
    designs(cars);
    choose("Combo_BranchMod_CarSelector_CarBase", "Model");
    const char* list = "List_BranchMod_CarSelection_AviableCars";
    const char* label = "Label_BranchMod_CarSelection_AviableCars_Page";
    auto& l = n<gui::List>(list);
    // Newest first: 1840 ... 1801 on page 1, 1800 alone on page 2.
    EXPECT_EQ(textOf(label), fake->formatWord(13812, 1, 2));
    EXPECT_EQ(l.getNumberOfItems(), 41u);
    EXPECT_NE(dynamic_cast<gui::TextUser*>(l.getItem(1))->getText().find("1840 Elm Model"), std::string::npos);
    press("Button_BranchMod_CarSelection_AviableCars_PageLeft");
    EXPECT_EQ(textOf(label), fake->formatWord(13812, 1, 2));
    press("Button_BranchMod_CarSelection_AviableCars_PageRight");
    press("Button_BranchMod_CarSelection_AviableCars_PageRight");
    EXPECT_EQ(textOf(label), fake->formatWord(13812, 2, 2));
    ASSERT_EQ(l.getNumberOfItems(), 2u);
    EXPECT_NE(dynamic_cast<gui::TextUser*>(l.getItem(1))->getText().find("1800 Elm Model"), std::string::npos);
    // Every row's columns line up with the header's.
    const std::string head = dynamic_cast<gui::TextUser*>(l.getItem(0))->getText();
    const std::string row = dynamic_cast<gui::TextUser*>(l.getItem(1))->getText();
    EXPECT_EQ(head.find(fake->getWord(337)), row.find("1800"));

    // Priced, the oldest leads the list and stays picked: page 1, item 1.
    l.selectItem(1);
    n<gui::TextBox>("TextBox_ModBranch_SellFor_SellPrice").setText("2500");
    press("Button_BranchMod_CarSelection_AddCar");
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_EQ(textOf(label), fake->formatWord(13812, 1, 2));
    ASSERT_FALSE(l.getSelection().empty());
    EXPECT_EQ(l.getSelection().front()->getIndex(), 1);
    EXPECT_NE(dynamic_cast<gui::TextUser*>(l.getItem(1))->getText().find("1800 Elm Model"), std::string::npos);
    // The last design, now at position 40, is found on page 2 as item 1.
    l.selectItem(40);
    ASSERT_NE(dynamic_cast<gui::TextUser*>(l.getItem(40))->getText().find("1802 Elm Model"), std::string::npos);
    n<gui::TextBox>("TextBox_ModBranch_SellFor_SellPrice").setText("100");
    press("Button_BranchMod_CarSelection_AddCar");
    // Priced 100 it ranks below 2500 and above the unsold: position 1, page 1 item 2.
    EXPECT_EQ(l.getSelection().front()->getIndex(), 2);
    EXPECT_NE(dynamic_cast<gui::TextUser*>(l.getItem(2))->getText().find("1802 Elm Model"), std::string::npos);
    // Moving the pick to the last unsold design keeps it across a filter refresh on page 2.
    press("Button_BranchMod_CarSelection_AviableCars_PageRight");
    l.selectItem(1);
    const std::string picked = dynamic_cast<gui::TextUser*>(l.getItem(1))->getText();
    choose("Combo_BranchMod_CarSelector_CarTypes", "Sedan");
    EXPECT_EQ(textOf(label), fake->formatWord(13812, 2, 2));
    EXPECT_EQ(dynamic_cast<gui::TextUser*>(l.getSelection().front())->getText(), picked);
}

TEST_F(BranchSelectorTest, ARefreshScrollsThePickAndUpToFourRowsBelowItIntoView) {
    std::vector<Car> cars;
    for (int i = 0; i < 41; ++i) cars.push_back({1000 + i, "Model", "Elm", "Sedan", "Model", 900, 1800 + i});
    designs(cars);
    auto& l = n<gui::List>("List_BranchMod_CarSelection_AviableCars");
    auto inView = [&](int item) {
        const float top = l.getItem(item)->getPosition().y - l.getScrollOffset().y;
        return top >= 0 && top + l.getItem(item)->getHeight() <= l.getClientRect().height + 0.01f;
    };
    // Items 0 (the header) to 40 on page 1; the last row in view is pick + 4 where it exists.
    const std::pair<int, int> cases[] = {{30, 34}, {38, 40}, {3, 7}};
    for (const auto& [pick, last] : cases) {
        l.selectItem(pick);
        choose("Combo_BranchMod_CarSelector_CarTypes", "Sedan");  // a refresh that keeps the pick
        ASSERT_EQ(l.getSelection().front()->getIndex(), pick);
        EXPECT_TRUE(inView(pick)) << pick;
        EXPECT_TRUE(inView(last)) << pick;
        choose("Combo_BranchMod_CarSelector_CarTypes", fake->getWord(2916));
    }
}

TEST_F(BranchSelectorTest, OnlyTheDistrictListScrollsSidewaysForAWideRow) {
    designs({{931, "Grand Touring Limousine Extended Wheelbase", "Elm", "Sedan", "Grand", 900, 1920}});
    auto& city = n<gui::List>("List_BranchMod_CarSelection_AviableCars");
    ASSERT_GT(dynamic_cast<gui::ListItem*>(city.getItem(1))->getTextWidth(), city.getWidth());
    EXPECT_FALSE(city.getHScrollBar()->getVisible());
    openWest();
    press("Button_Branch_DistributeSelector_District");
    auto& district = n<gui::List>("List_BranchMod_CarSelection_AviableCars_District");
    ASSERT_GT(dynamic_cast<gui::ListItem*>(district.getItem(1))->getTextWidth(), district.getWidth());
    EXPECT_TRUE(district.getHScrollBar()->getVisible());
}

// A column is as wide as its widest cell drawn, in widths of "A": a name in wide glyphs takes
// two widths a glyph, as it is drawn, so the rows below the header stay under it.
TEST_F(BranchSelectorTest, AColumnIsAsWideAsItsWidestCellAsDrawn) {
    gd->exec("DELETE FROM CarInfo WHERE Company_ID = 0");
    // "1920 Elm " and ten wide glyphs: 19 characters, 29 widths of "A".
    designs({{941, "\xe6\x9d\xb1\xe9\xa2\xa8\xe6\x9d\xb1\xe9\xa2\xa8\xe6\x9d\xb1\xe9\xa2\xa8\xe6\x9d\xb1\xe9\xa2\xa8"
                  "\xe6\x9d\xb1\xe9\xa2\xa8",
                  "Elm", "Sedan", "Wide", 900, 1920}});
    for (const char* tail : {"", "_District"}) {
        if (*tail) {
            openWest();
            press("Button_Branch_DistributeSelector_District");
        }
        auto& l = n<gui::List>(std::string("List_BranchMod_CarSelection_AviableCars") + tail);
        ASSERT_EQ(l.getNumberOfItems(), 2u) << tail;
        const std::string& vehicle = fake->words.at(337);
        ASSERT_LT(vehicle.size(), 29u);
        const std::string header = dynamic_cast<gui::TextUser*>(l.getItem(0))->getText();
        EXPECT_NE(header.find(" " + vehicle + std::string(31 - vehicle.size(), ' ') + " " + fake->getWord(131)),
                  std::string::npos)
            << tail << header;
    }
}

TEST_F(BranchSelectorTest, MergedTrimsShareARowAndArePricedByTheirUnitCosts) {
    designs({{921, "Swift", "Elm", "Sedan", "Swift", 900, 1920},
             {922, "Swift Luxe", "Elm", "Sedan", "Swift", 1200, 1920},
             {923, "Swift", "Elm", "Sedan", "Swift", 500, 1919}});
    const char* list = "List_BranchMod_CarSelection_AviableCars";
    auto& l = n<gui::List>(list);
    choose("Combo_BranchMod_CarSelector_CarBase", "Swift");
    n<gui::CheckBox>("CheckBox_BranchMod_CarSelector_MergeTrims").setChecked(true);
    // Merging sets the filters back to all; the two 1920 trims share one row.
    EXPECT_EQ(n<gui::ComboBox>("Combo_BranchMod_CarSelector_CarBase").getSelectedItem()->getIndex(), 0);
    EXPECT_EQ(rowOf(list, "Elm Swift Luxe"), -1);
    const int row = rowOf(list, "1920 Elm Swift");
    ASSERT_GE(row, 1);
    ASSERT_GE(rowOf(list, "1919 Elm Swift"), 1);
    l.selectItem(row);
    // 3000 for the picked trim (unit cost 900); 3000 x 1200 / 900 = 4000 for the other.
    n<gui::TextBox>("TextBox_ModBranch_SellFor_SellPrice").setText("3000");
    press("Button_BranchMod_CarSelection_AddCar");
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_EQ(offers(), "2:921@3000 2:922@4000");
    EXPECT_EQ(lastAction().substr(lastAction().find(':') + 1),
              fake->formatWord(17096, gd->getCityNameFromID(2)));
    // Remove takes the whole group off.
    l.selectItem(rowOf(list, "1920 Elm Swift"));
    press("Button_BranchMod_CarSelection_RemoveCar");
    EXPECT_EQ(offers(), "");
    // Cleared, every trim has its row again.
    n<gui::CheckBox>("CheckBox_BranchMod_CarSelector_MergeTrims").setChecked(false);
    EXPECT_GE(rowOf(list, "Elm Swift Luxe"), 1);
}

TEST_F(BranchSelectorTest, DistrictAddAndRemoveChangeEveryBranchOfTheDistrictOrNone) {
    designs({{931, "Comet", "Elm", "Sedan", "Comet", 900, 1920}});
    branchIn(3, 0.5, 0.5, 1915);
    openWest();
    press("Button_Branch_DistributeSelector_District");
    const char* list = "List_BranchMod_CarSelection_AviableCars_District";
    auto pick = [&] {
        n<gui::List>(list).selectItem(rowOf(list, "Elm Comet"));
        n<gui::TextBox>("TextBox_ModBranch_SellFor_SellPrice_District").setText("1500");
    };
    struct Case {
        const char* trigger;
        const char* button;
        const char *refused, *stored;  // the offers after the refused press and after the allowed one
    };
    const Case cases[] = {
        {"AFTER INSERT ON CarDistro WHEN NEW.City_ID = 3", "Button_BranchMod_CarSelection_AddCar_District", "",
         "2:931@1500 3:931@1500"},
        {"BEFORE DELETE ON CarDistro WHEN OLD.City_ID = 3", "Button_BranchMod_CarSelection_RemoveCar_District",
         "2:931@1500 3:931@1500", ""},
    };
    for (const Case& c : cases) {
        gd->exec(std::string("CREATE TRIGGER refuse ") + c.trigger + " BEGIN SELECT RAISE(ABORT, 'no'); END");
        pick();
        press(c.button);
        EXPECT_EQ(fake->sounds.back(), "Error") << c.button;
        EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->getWord(27055)) << c.button;
        EXPECT_EQ(offers(), c.refused) << c.button;
        gd->exec("DROP TRIGGER refuse");
        pick();
        press(c.button);
        EXPECT_EQ(fake->sounds.back(), "Success") << c.button;
        EXPECT_EQ(offers(), c.stored) << c.button;
    }
}

TEST_F(BranchSelectorTest, ModifyAllPricesEveryBranchCityOrNoneWhenOneWriteFails) {
    designs({{931, "Comet", "Elm", "Sedan", "Comet", 900, 1920}});
    branchIn(3, 0.5, 0.5, 1915);
    const char* list = "List_BranchMod_CarSelection_AviableCars";
    auto& l = n<gui::List>(list);
    auto& price = n<gui::TextBox>("TextBox_ModBranch_SellFor_SellPrice");
    // One branch's write refused: no branch changes and the failure is told.
    gd->exec("CREATE TRIGGER refuse AFTER INSERT ON CarDistro WHEN NEW.City_ID = 3 BEGIN SELECT RAISE(ABORT, 'no'); END");
    l.selectItem(rowOf(list, "Elm Comet"));
    price.setText("1500");
    press("Button_ModBranch_SoldAt_ModiAll");
    EXPECT_EQ(fake->sounds.back(), "Error");
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->getWord(27055));
    EXPECT_EQ(offers(), "");
    gd->exec("DROP TRIGGER refuse");
    l.selectItem(rowOf(list, "Elm Comet"));
    price.setText("1500");
    press("Button_ModBranch_SoldAt_ModiAll");
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_EQ(offers(), "2:931@1500 3:931@1500");
    EXPECT_EQ(lastAction().substr(lastAction().find(':') + 1), fake->formatWord(17093, "Elm Comet", "1500"));

    // A price of 0 (an empty box, or text without digits) takes the vehicle off: Add in this
    // city, Modify all at every branch, each with its log line and "Success".
    l.selectItem(rowOf(list, "Elm Comet"));
    price.setText("");
    press("Button_BranchMod_CarSelection_AddCar");
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_EQ(offers(), "3:931@1500");
    EXPECT_EQ(lastAction().substr(lastAction().find(':') + 1),
              fake->formatWord(17094, "Elm Comet", gd->getCityNameFromID(2), "0"));
    l.selectItem(rowOf(list, "Elm Comet"));
    price.setText("x");
    press("Button_ModBranch_SoldAt_ModiAll");
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_EQ(offers(), "");
    EXPECT_EQ(lastAction().substr(lastAction().find(':') + 1), fake->formatWord(17093, "Elm Comet", "0"));
}

TEST_F(BranchWindowsTest, LineSetInformationClosesWithItsButtonAndTheReturnKey) {
    auto& w = n<gui::Window>("Window_LineSet_Info");
    EXPECT_FALSE(w.getVisible());
    w.show();
    press("Button_LineSet_Info");
    EXPECT_FALSE(w.getVisible());
    w.show();
    screen->sheet()->focusWindow(&w);
    EXPECT_TRUE(screen->pressFocusedWindowDefaultButton());
    EXPECT_FALSE(w.getVisible());
    EXPECT_EQ(n<gui::Window>("Window_LineSet_Info").getTitleBarText(), fake->getWord(563));
}

// Return in a focused window presses its own answer once; other windows swallow the key.
TEST_F(BranchWindowsTest, TheReturnKeyPressesTheFocusedWindowsAnswer) {
    const std::pair<const char*, const char*> cases[] = {
        {"Window_TutorialNormal", "Button_TutorialStuff_TutorialNormalGo"},
        {"Win_Design_SureScrap", "Button_Win_Design_SureScrap_Yes"},
        {"Win_District_Design_SureScrap", "Button_Win_District_Design_SureScrap_Yes"},
        {"Win_Assign_EngineContracting_Factory", "Button_Assign_EngineContracting_Unassigned_Assign"},
        {"Window_Marketing", nullptr}};
    std::map<std::string, int> clicks;
    for (const auto& [window, button] : cases) {
        if (button)
            n(button).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK,
                                            [&clicks, b = std::string(button)](const gui::EventArgs&) { ++clicks[b]; });
    }
    for (const auto& [window, button] : cases) {
        SCOPED_TRACE(window);
        auto& w = n<gui::Window>(window);
        w.show();
        screen->sheet()->focusWindow(&w);
        EXPECT_TRUE(screen->pressFocusedWindowDefaultButton());
        if (button) { EXPECT_EQ(clicks[button], 1); }
        w.hide();
    }
    EXPECT_EQ(clicks.size(), 4u) << "the marketing window presses nothing";
    // With no visible window in focus the key goes on to the hot keys.
    EXPECT_FALSE(screen->pressFocusedWindowDefaultButton());
}

// The details of a picked vehicle on the tiny world. The Comet (921) is built in city 2 and in
// Pine (3): this month 10 units for 700 labour + 300 lines + 10 x 500 parts, so 600 a unit; the
// company's 2,000 of overheads over those 10 units add 200 (full cost 800). Carrying one from
// Pine to city 2 costs 70 and from city 2 itself nothing. The Drifter (922) has no source.
class BranchDetailsTest : public BranchSelectorTest {
protected:
    void SetUp() override {
        BranchSelectorTest::SetUp();
        branchIn(3, 0.5, 0.5, 1915);
        const std::string turn = std::to_string(gd->getCurrentYear(true) * 12 + gd->getCurrentTurn(true) - 1);
        gd->exec("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Car_ID, Reserve, "
                 "CurrentMonth_Build, Unit_Cost) VALUES (9101, 0, 2, 1, 921, 30, 12, 1000), (9102, 0, 3, 1, 921, 8, 0, 1000)");
        gd->exec("INSERT INTO HistoricalReportPlayerProduction (Turn, CityID, CarID, Produced, UnitCost, Cost_Labor, "
                 "Cost_FactoryLines) VALUES (" + turn + ", 2, 921, 10, 500, 700, 300)");
        gd->exec("UPDATE CompanyList SET COST_LOBBYING = 0, COST_MANAGEMENT = 0, COST_CONSTRUCTION = 0, COST_TURN_RND = 0, "
                 "COST_TURN_ADMIN = 0, COST_TURN_MARKETING = 0, COST_TURN_EMPLOYEE = 0, COST_TURN_RACING = 0, "
                 "MonthlyWarrantyExpenses = 0, COST_STORAGE = 2000 WHERE ID = 0");
        designs({{921, "Comet", "Elm", "Sedan", "Comet", 1000, 1920}, {922, "Drifter", "Oak", "Coupe", "Drifter", 300, 1919}});
        gd->exec("UPDATE CarInfo SET HistoricalReportsProjectProfits = 12500 WHERE Car_ID = 921");
        gd->exec("UPDATE CarInfo SET HistoricalReportsProjectProfits = -3000 WHERE Car_ID = 922");
    }
    // An offer of the car at the city: price, distance, lock, the month's possible sales and
    // sales, and its delivery district.
    void offer(int city, int car, int price, int distance, int lock, int possible, int sold,
               const std::string& district = "", const std::string& cities = "") {
        gd->exec("INSERT INTO CarDistro (Company_ID, City_ID, Branch_ID, Car_ID, Car_Name, Car_Trim, CarType, SellPrice, "
                 "MaxDistance, LockDistance, Possible_Sales, Sold_This_Month, DistrictLock, DistrictName, "
                 "DistrictCityList) SELECT 0, " + std::to_string(city) + ", " +
                 std::to_string(gd->getBranch(0, std::to_string(city))) + ", Car_ID, Name, Trim, CarType, " +
                 std::to_string(price) + ", " + std::to_string(distance) + ", " + std::to_string(lock) + ", " +
                 std::to_string(possible) + ", " + std::to_string(sold) + ", " + (district.empty() ? "0" : "1") +
                 ", '" + district + "', '" + cities + "' FROM CarInfo WHERE Car_ID = " + std::to_string(car));
    }
    void pickCity(const std::string& vehicle) {
        // Opened afresh, so that it reads the offers as they are now.
        n("Window_BranchMod_CarSelector").hide();
        press("Button_Branch_DistributeSelector");
        const char* list = "List_BranchMod_CarSelection_AviableCars";
        n<gui::List>(list).selectItem(rowOf(list, vehicle));
    }
    void pickDistrict(const std::string& vehicle) {
        openWest();
        press("Button_Branch_DistributeSelector_District");
        const char* list = "List_BranchMod_CarSelection_AviableCars_District";
        n<gui::List>(list).clearSelection();
        n<gui::List>(list).selectItem(rowOf(list, vehicle));
    }
    std::string bare(std::int64_t v) { return fake->formatWord(114, std::to_string(v)); }
    const gui::TextSegment& segment(const std::string& name) {
        return n<gui::TextUser>(name).getTextSegments().front();
    }
    bool shown(const std::string& name) { return n(name).getVisible(); }
};

TEST_F(BranchDetailsTest, CityDetailsShowCostsWithTransportSalesAndShipping) {
    offer(2, 921, 2400, 5000, 1, 40, 25);
    struct Case {
        const char* vehicle;
        std::string type, unitCost, transport, onlyUnit, total, lost, sold, profit, locked, price;
        gui::ColourValue profitColour;
    } cases[] = {
        // No source: no transport either way, the costs alone (nothing built: its unit cost
        // 300, and the overheads over the Comet's 10 units, 200); not sold, so a proposed price
        // of (0 + 500) x 1.5 = 750 (not above 3 x 300).
        {"Oak Drifter", "Coupe", bare(300), fake->getWord(14924) + " / " + fake->getWord(14924), bare(0), bare(500),
         "0", "0", fake->formatWord(114, "-3,000"), fake->getWord(14918), "750", gui::ColourValue(1.0f, 0.7f, 0.7f, 1.0f)},
        // From city 2 itself 0, from Pine 70; the cheapest is added: 0 + 600 and 0 + 800.
        {"Elm Comet", "Sedan", bare(1000), bare(0) + " / " + bare(70), bare(600), bare(800), "40", "25",
         fake->formatWord(114, "12,500"), fake->getWord(14919), "2400", gui::ColourValue::Green},
    };
    for (const Case& c : cases) {
        pickCity(c.vehicle);
        const std::pair<const char*, std::string> labels[] = {
            {"VehicleTypeVal", c.type}, {"UnitCosVal", c.unitCost},   {"TransportVal", c.transport},
            {"OnlyUnitVal", c.onlyUnit}, {"TotalVal", c.total},      {"LostSalesVal", c.lost},
            {"SaleVal", c.sold},         {"ProfitVal", c.profit},    {"ShippingLockedVal", c.locked}};
        for (const auto& [key, expected] : labels)
            EXPECT_EQ(textOf(std::string("Label_BS_BranchSelected_") + key), expected) << c.vehicle << " " << key;
        EXPECT_EQ(segment("Label_BS_BranchSelected_ProfitVal").colour, c.profitColour) << c.vehicle;
        EXPECT_EQ(textOf("TextBox_ModBranch_SellFor_SellPrice"), c.price) << c.vehicle;
    }
    // The Comet's 5,000 km are 3,106 whole miles; the set-distance panel has the same figures,
    // and the distance lock follows the offer.
    EXPECT_EQ(textOf("Label_BS_BranchSelected_ShippingDistancetVal"), fake->formatWord(14928, "3106"));
    EXPECT_EQ(textOf("Label_SetDistancePanelInfo_SaleVal"), fake->formatWord(3444, "25"));
    EXPECT_EQ(textOf("Label_SetDistancePanelInfo_LostSalesVal"), fake->formatWord(3444, "40"));
    EXPECT_TRUE(n<gui::CheckBox>("CheckBox_SDP_Lock").getChecked());
    // Within 5,000 km: city 2's 30 in reserve and 12 built this month, and Pine's 8.
    EXPECT_EQ(textOf("Label_BS_BranchSelected_ShippingAreaVal"), fake->formatWord(3444, "50"));
    EXPECT_EQ(textOf("Label_SetDistancePanelInfo_ShippingAreaVal"), fake->formatWord(3444, "50"));
    // A branch that follows its district's shipping says so before its own lock.
    gd->exec("UPDATE BranchInfo SET InheritShipping = 1 WHERE Company_ID = 0 AND City_ID = 2");
    pickCity("Elm Comet");
    EXPECT_EQ(textOf("Label_BS_BranchSelected_ShippingLockedVal"), fake->getWord(14487));
}

TEST_F(BranchDetailsTest, AnUnsoldVehicleIsProposedAtOneAndAHalfTimesItsCostsCappedAtTwoPointOneFiveTimesItsUnitCost) {
    // City 2: (0 + 800) x 1.5 = 1,200. The district West: each branch city's (0 + 70) x 0.5 = 35,
    // so (35 + 800) x 1.5 = 1,252.5, truncated.
    struct Case {
        bool district;
        int unitCost;
        const char* price;
        bool capped;
    } cases[] = {
        {false, 1000, "1200", false},  // 1,200 is below 3,000
        {false, 400, "1200", false},   // 1,200 equals 3 x 400: not above
        {false, 399, "857", true},     // 1,200 above 1,197: 399 x 2.15 = 857.85
        {true, 1000, "1252", false},
        {true, 418, "1252", false},    // 1,252 below 1,254
        {true, 417, "896", true},      // 1,252 above 1,251: 417 x 2.15 = 896.55
    };
    for (const Case& c : cases) {
        gd->exec("UPDATE CarManufactor SET Unit_Cost = " + std::to_string(c.unitCost) + " WHERE Car_ID = 921");
        if (c.district) pickDistrict("Elm Comet");
        else pickCity("Elm Comet");
        const std::string box = c.district ? "TextBox_ModBranch_SellFor_SellPrice_District" : "TextBox_ModBranch_SellFor_SellPrice";
        EXPECT_EQ(textOf(box), c.price) << c.unitCost;
        // A capped proposal is written in black, any other in the box's own colour.
        auto& t = n<gui::TextUser>(box);
        EXPECT_EQ(segment(box).colour, c.capped ? gui::ColourValue::Black : t.getDefaultColor()) << c.unitCost;
        EXPECT_EQ(segment(box).font, c.capped ? fake->getFontName(1, 12) : t.getDefaultFont()) << c.unitCost;
    }
}

TEST_F(BranchDetailsTest, DistrictDetailsSumTheBranchCitiesAndAverageTheirPositiveTransport) {
    offer(2, 921, 2400, 5000, 0, 40, 25, "West", "2,3");
    offer(3, 921, 2600, 3000, 0, 15, 5, "West", "2,3");
    pickDistrict("Elm Comet");
    auto label = [&](const std::string& key) { return textOf("Label_BS_BranchSelected_" + key + "_District"); };
    // Transport 35 (see above): 35 + 600 and 35 + 800; lost 40 + 15, sold 25 + 5; the price and
    // distance are the branches' means, (2,400 + 2,600) / 2 and (5,000 + 3,000) / 2.
    EXPECT_EQ(label("TransportVal"), bare(35));
    EXPECT_EQ(label("OnlyUnitVal"), bare(635));
    EXPECT_EQ(label("TotalVal"), bare(835));
    EXPECT_EQ(label("LostSalesVal"), "55");
    EXPECT_EQ(label("SaleVal"), "30");
    EXPECT_EQ(label("ProfitVal"), fake->formatWord(114, "12,500"));
    EXPECT_EQ(label("DistrictLockedVal"), "West");
    EXPECT_EQ(segment("Label_BS_BranchSelected_DistrictLockedVal_District").font, fake->getFontName(1, 12));
    EXPECT_EQ(textOf("TextBox_ModBranch_SellFor_SellPrice_District"), "2500");
    // The district's 4,000 km sit at 4000 / 20004, which read back as 4,001.
    const float slider = n<gui::ScrollBar>("HScrollBar_ModBranch_SetShippingDistance_District").getPercentage();
    EXPECT_EQ(worldmap::shippingReach(slider, false), 4001);
    EXPECT_EQ(n<gui::ScrollBar>("HScrollBar_SDP_ShipDist").getPercentage(), slider) << "mirrored";
    // Every branch delivers within West: the lock is ticked with West chosen.
    EXPECT_TRUE(n<gui::CheckBox>("CheckBox_ModBranch_SetShippingDistrictLock_District").getChecked());
    EXPECT_TRUE(shown("Combo_ModBranch_SetShippingDistrict_Custom_District"));
    EXPECT_EQ(n<gui::ComboBox>("Combo_ModBranch_SetShippingDistrict_Custom_District").getSelectedItem()->getIndex(), 1);
    EXPECT_EQ(n<gui::ComboBox>("Combo_ModBranch_SetShippingDistrict_Premade_District").getSelectedItem()->getIndex(), 0);
    EXPECT_EQ(textOf("Label_ModBranch_SetShippingDistrictLock_District"), "");

    // Pine delivers within a district of sixteen letters: the branches differ.
    gd->exec("UPDATE CarDistro SET DistrictName = 'Sixteen Letters.' WHERE City_ID = 3 AND Car_ID = 921");
    pickDistrict("Elm Comet");
    EXPECT_EQ(label("DistrictLockedVal"), fake->getWord(14901));
    EXPECT_FALSE(n<gui::CheckBox>("CheckBox_ModBranch_SetShippingDistrictLock_District").getChecked());
    EXPECT_FALSE(shown("Combo_ModBranch_SetShippingDistrict_Premade_District"));
    EXPECT_FALSE(shown("Combo_ModBranch_SetShippingDistrict_Custom_District"));
    EXPECT_TRUE(shown("Label_ModBranch_SetShippingDistrictLock_District"));
    EXPECT_EQ(textOf("Label_ModBranch_SetShippingDistrictLock_District"), fake->getWord(14902));
    EXPECT_EQ(segment("Label_ModBranch_SetShippingDistrictLock_District").colour, gui::ColourValue(1.0f, 0.7f, 0.7f, 1.0f));
    // Both deliver within it: its name has 16 characters and shrinks to size 10.
    gd->exec("UPDATE CarDistro SET DistrictName = 'Sixteen Letters.' WHERE Car_ID = 921");
    pickDistrict("Elm Comet");
    EXPECT_EQ(label("DistrictLockedVal"), "Sixteen Letters.");
    EXPECT_EQ(segment("Label_BS_BranchSelected_DistrictLockedVal_District").font, fake->getFontName(1, 10));
}

TEST_F(BranchDetailsTest, DistrictTransportLeavesOutBranchCitiesThatGetTheVehicleForNothing) {
    // Built only in city 2 now: city 2 gets it for 0 and is left out, Pine for 70 either way.
    gd->exec("DELETE FROM CarManufactor WHERE Index_ID = 9102");
    pickDistrict("Elm Comet");
    EXPECT_EQ(textOf("Label_BS_BranchSelected_TransportVal_District"), bare(70));
    EXPECT_EQ(textOf("Label_BS_BranchSelected_TotalVal_District"), bare(870));
    // Without the branch in Pine every positive midpoint is gone: no district transport, and
    // the costs alone; the city shows 0 both ways for the same city.
    gd->exec("DELETE FROM BranchInfo WHERE Company_ID = 0 AND City_ID = 3");
    pickDistrict("Elm Comet");
    EXPECT_EQ(textOf("Label_BS_BranchSelected_TransportVal_District"), fake->getWord(14924));
    EXPECT_EQ(textOf("Label_BS_BranchSelected_OnlyUnitVal_District"), bare(600));
    EXPECT_EQ(textOf("Label_BS_BranchSelected_TotalVal_District"), bare(800));
    EXPECT_EQ(textOf("TextBox_ModBranch_SellFor_SellPrice_District"), "1200");
    screen->selectCity("2");
    press("Button_CityInfo_Branch");
    pickCity("Elm Comet");
    EXPECT_EQ(textOf("Label_BS_BranchSelected_TransportVal"), bare(0) + " / " + bare(0));
}

TEST_F(BranchDetailsTest, AnUnsoldDistrictVehicleStartsAtTheBranchesMeanDistanceOrLeavesTheSliderAlone) {
    auto& slider = n<gui::ScrollBar>("HScrollBar_ModBranch_SetShippingDistance_District");
    auto setDistances = [&](int city2, int pine) {
        gd->exec("UPDATE BranchInfo SET MaxDistance = " + std::to_string(city2) + " WHERE City_ID = 2 AND Company_ID = 0");
        gd->exec("UPDATE BranchInfo SET MaxDistance = " + std::to_string(pine) + " WHERE City_ID = 3 AND Company_ID = 0");
    };
    // Only the branch with a distance counts: 1,000 km, not (1,000 + 0) / 2.
    setDistances(1000, 0);
    pickDistrict("Oak Drifter");
    EXPECT_EQ(worldmap::shippingReach(slider.getPercentage(), false), 1000);
    EXPECT_EQ(textOf("TextBox_ModBranch_SellFor_SellPrice_District"), "750");
    setDistances(0, 0);
    openWest();
    press("Button_Branch_DistributeSelector_District");
    slider.setPercentage(0.3f);
    const char* list = "List_BranchMod_CarSelection_AviableCars_District";
    n<gui::List>(list).selectItem(rowOf(list, "Oak Drifter"));
    EXPECT_FLOAT_EQ(slider.getPercentage(), 0.3f);
}

TEST_F(BranchDetailsTest, LongNamesShrinkAndAutomaticProductionHidesTheLockAndDistrictRows) {
    gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Creator_ID, Name, Trim, Chassis_ID, Engine_ID, Gearbox_ID, CarType, "
             "unitcost, manureq, Status, Completion_Time, isRaceCar, YearBuilt, BaseName) VALUES "
             "(931, 0, 0, 'Starlight Coupe', 'Elm', 1, 1, 1, 'Coupe', 900, 20, 1, 0, 0, 1920, 'Starlight'), "
             "(932, 0, 0, 'Starlight Coupes', 'Elm', 1, 1, 1, 'Coupe', 900, 20, 1, 0, 0, 1920, 'Starlights')");
    // "1920 Elm Starlight Coupe" has 24 characters, one more makes it size 10.
    for (const auto& [vehicle, size] : {std::pair<const char*, int>{"Elm Starlight Coupe ", 12}, {"Elm Starlight Coupes", 10}}) {
        pickCity(vehicle);
        EXPECT_EQ(segment("Label_BS_BranchSelected_VehicleName").font, fake->getFontName(1, size)) << vehicle;
    }
    // The labels each pick hides while production runs itself.
    const char* cityRows[] = {"Label_BS_BranchSelected_DistrictLockedVal", "Label_BS_BranchSelected_ShippingLocked",
                              "Label_BS_BranchSelected_DistrictLocked_District"};
    const char* districtRows[] = {"Label_BS_BranchSelected_DistrictLockedVal_District",
                                  "Label_BS_BranchSelected_ShippingLocked",
                                  "Label_BS_BranchSelected_DistrictLocked_District",
                                  "Combo_ModBranch_SetShippingDistrict_Premade_District",
                                  "Combo_ModBranch_SetShippingDistrict_Custom_District"};
    offer(2, 921, 2400, 5000, 0, 40, 25, "West", "2,3");
    offer(3, 921, 2400, 5000, 0, 40, 25, "West", "2,3");
    for (bool autoProduce : {true, false}) {
        gd->autoProduce = autoProduce;
        pickCity("Elm Comet");
        for (const char* row : cityRows) EXPECT_EQ(shown(row), !autoProduce) << row;
        pickDistrict("Elm Comet");
        for (const char* row : districtRows) EXPECT_EQ(shown(row), !autoProduce) << row;
        EXPECT_EQ(n<gui::CheckBox>("CheckBox_ModBranch_SetShippingDistrictLock_District").getChecked(), !autoProduce);
    }
}

TEST_F(BranchDetailsTest, TheDistrictLockShowsTheCombosWithTheViewedCountryProposed) {
    pickDistrict("Elm Comet");
    auto& lock = n<gui::CheckBox>("CheckBox_ModBranch_SetShippingDistrictLock_District");
    auto& premade = n<gui::ComboBox>("Combo_ModBranch_SetShippingDistrict_Premade_District");
    const char* note = "Label_ModBranch_SetShippingDistrictLock_District";
    EXPECT_FALSE(lock.getChecked());
    // A custom district is viewed: no country is proposed.
    premade.selectItem(1);
    lock.setChecked(true);
    EXPECT_TRUE(shown("Combo_ModBranch_SetShippingDistrict_Premade_District"));
    EXPECT_TRUE(shown("Combo_ModBranch_SetShippingDistrict_Custom_District"));
    EXPECT_FALSE(shown(note));
    EXPECT_EQ(premade.getSelectedItem()->getIndex(), 0);
    lock.setChecked(false);
    EXPECT_FALSE(shown("Combo_ModBranch_SetShippingDistrict_Premade_District"));
    EXPECT_TRUE(shown(note));
    // The first country viewed in the district selection is proposed.
    n<gui::ComboBox>("Combo_DistrictSelection_District").selectItem(0);
    n<gui::ComboBox>("Combo_DistrictSelection_Country").selectItem(1);
    lock.setChecked(true);
    EXPECT_EQ(premade.getSelectedItem()->getIndex(), 1);
    // Automatic production: nothing to choose and no note.
    gd->autoProduce = true;
    lock.setChecked(false);
    lock.setChecked(true);
    EXPECT_FALSE(shown("Combo_ModBranch_SetShippingDistrict_Premade_District"));
    EXPECT_FALSE(shown(note));
}

TEST_F(BranchDetailsTest, StepButtonsMoveThePriceByFiftyWithoutBounds) {
    struct Case {
        const char *button, *box, *typed, *expected;
    } cases[] = {
        {"Button_ModBranch_SellFor_SellPriceDecrease", "TextBox_ModBranch_SellFor_SellPrice", "30", "-20"},
        {"Button_ModBranch_SellFor_SellPriceDecrease", "TextBox_ModBranch_SellFor_SellPrice", "", "-50"},
        {"Button_ModBranch_SellFor_SellPriceIncrease", "TextBox_ModBranch_SellFor_SellPrice", "abc", "50"},
        {"Button_ModBranch_SellFor_SellPriceIncrease", "TextBox_ModBranch_SellFor_SellPrice", "-7", "43"},
        {"Button_ModBranch_SellFor_SellPriceDistrictIncrease", "TextBox_ModBranch_SellFor_SellPrice_District", "1200", "1250"},
        {"Button_ModBranch_SellFor_SellPriceDistrictDecrease", "TextBox_ModBranch_SellFor_SellPrice_District", "12x", "-38"},
    };
    for (const Case& c : cases) {
        n<gui::TextBox>(c.box).setText(c.typed);
        press(c.button);
        EXPECT_EQ(textOf(c.box), c.expected) << c.button << " on '" << c.typed << "'";
    }
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarDistro WHERE Car_ID > 900"), "0") << "nothing stored";
}

// What competes with the picked vehicle in the district West (cities 2 and Pine, 3).
class DistrictCompetitionTest : public BranchDetailsTest {
protected:
    void SetUp() override {
        BranchDetailsTest::SetUp();
        services->words[4997] = fake->getWord(4997);  // the game's data reads the same catalogue
    }
    // A rival's design of the type offered in a city.
    void rivalOffer(int car, const std::string& name, int city, int price, int sold) {
        if (value("SELECT COUNT(*) FROM CarInfo WHERE Car_ID = " + std::to_string(car)) == "0")
            gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Creator_ID, Name, Trim, Chassis_ID, Engine_ID, Gearbox_ID, "
                     "CarType, unitcost, manureq, Status, Completion_Time, isRaceCar, YearBuilt, CarTypeRating, "
                     "Rating_Overall) VALUES (" + std::to_string(car) + ", 1, 1, '" + name + "', 'Ash', 1, 1, 1, "
                     "'Sedan', 900, 20, 1, 0, 0, 1919, 55, 60)");
        gd->exec("INSERT INTO CarDistro (Company_ID, City_ID, Branch_ID, Car_ID, Car_Name, Car_Trim, CarType, SellPrice, "
                 "Sold_This_Month) VALUES (1, " + std::to_string(city) + ", 0, " + std::to_string(car) + ", '" + name +
                 "', 'Ash', 'Sedan', " + std::to_string(price) + ", " + std::to_string(sold) + ")");
    }
    // The list's rows with the column padding folded to single blanks.
    std::vector<std::string> rows(const char* list = "List_BS_CarSelection_Competition_District") {
        std::vector<std::string> out;
        for (gui::ListItem* item : n<gui::List>(list).getItems()) {
            std::string folded;
            for (char c : dynamic_cast<gui::TextUser*>(item)->getText())
                if (c != ' ' || (!folded.empty() && folded.back() != ' ')) folded += c;
            while (!folded.empty() && folded.back() == ' ') folded.pop_back();
            out.push_back(folded);
        }
        return out;
    }
    gui::ColourValue colourOf(int row) {
        auto* item = dynamic_cast<gui::TextUser*>(n<gui::List>("List_BS_CarSelection_Competition_District").getItem(row));
        return item->getTextSegments().front().colour;
    }
    std::string page() { return textOf("Label_BranchSelected_Competition_District_Page"); }
};

TEST_F(DistrictCompetitionTest, EachVehicleOnceWithItsMeanPriceAndSummedSalesThenTheUsedVehicles) {
    gd->exec("UPDATE CarInfo SET CarTypeRating = 71, Rating_Overall = 64 WHERE Car_ID = 921");
    offer(2, 921, 2400, 5000, 0, 40, 25);
    offer(3, 921, 2601, 5000, 0, 10, 5);
    rivalOffer(941, "Wagon", 3, 1800, 30);  // as many as the Comet's 25 + 5: met later, listed later
    rivalOffer(942, "Bison", 2, 0, 41);     // not priced yet, still listed
    rivalOffer(943, "Gull", 1, 900, 99);    // outside the district
    gd->exec("DELETE FROM UsedVehicleSoldThisMonth");
    gd->exec("INSERT INTO UsedVehicleSoldThisMonth (CarType, Units) VALUES ('2-Sedan', 3), ('3-Sedan', 4), "
             "('1-Sedan', 100), ('2-Coupe', 8)");
    pickDistrict("Elm Comet");
    // The Comet: (2,400 + 2,601) / 2 = 2,500 truncated, 25 + 5 = 30 sold; used: 3 + 4.
    const std::vector<std::string> expected = {
        "Model Price Sold Type rating Rating Kind",
        "1919 Ash Bison $0 41 55 60 Sedan",
        "1920 Elm Comet $2,500 30 71 64 Sedan",
        "1919 Ash Wagon $1,800 30 55 60 Sedan",
        "---- Used Sedan vehicles N/A 7 N/A N/A Sedan",
    };
    EXPECT_EQ(rows(), expected);
    // The player's design in yellow, the rivals' and the used vehicles in white.
    const gui::ColourValue colours[] = {gui::ColourValue::White, gui::ColourValue(1, 1, 0, 1), gui::ColourValue::White,
                                        gui::ColourValue::White};
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(colourOf(i), colours[i - 1]) << i;
    EXPECT_FALSE(n<gui::List>("List_BS_CarSelection_Competition_District").getItem(0)->isEnabledInTree());
    EXPECT_EQ(page(), fake->formatWord(13812, 1, 1));

    // A type nobody offers in the district still lists its used row, 0 included.
    pickDistrict("Oak Drifter");
    EXPECT_EQ(rows().size(), 2u);
    EXPECT_EQ(rows().back(), "---- Used Coupe vehicles N/A 8 N/A N/A Coupe");
    gd->exec("DELETE FROM UsedVehicleSoldThisMonth");
    pickDistrict("Oak Drifter");
    EXPECT_EQ(rows().back(), "---- Used Coupe vehicles N/A 0 N/A N/A Coupe");
}

TEST_F(DistrictCompetitionTest, TheHeaderSpansAFixedWidthAndBothListsScrollSideways) {
    offer(2, 921, 2400, 5000, 0, 40, 25);
    pickDistrict("Elm Comet");
    auto& list = n<gui::List>("List_BS_CarSelection_Competition_District");
    EXPECT_FLOAT_EQ(list.getItem(0)->getWidth(), 900 * gui::Root::getSingleton().getGUIScale());
    // A row's text wider than the list shows its bar, in the district's list and the city's.
    EXPECT_GT(dynamic_cast<gui::ListItem*>(list.getItem(1))->getTextWidth(), list.getWidth());
    EXPECT_TRUE(list.getHScrollBar()->getVisible());
    // A vehicle row is its text and 20 (at the GUI scale) wide.
    const float scale = gui::Root::getSingleton().getGUIScale();
    EXPECT_FLOAT_EQ(list.getItem(1)->getWidth(),
                    dynamic_cast<gui::ListItem*>(list.getItem(1))->getTextWidth() + 20 * scale);
    screen->selectCity("2");
    press("Button_CityInfo_Branch");
    pickCity("Elm Comet");
    auto& city = n<gui::List>("List_BS_CarSelection_Competition");
    EXPECT_GT(dynamic_cast<gui::ListItem*>(city.getItem(1))->getTextWidth(), city.getWidth());
    EXPECT_TRUE(city.getHScrollBar()->getVisible());
}

TEST_F(DistrictCompetitionTest, PagesTurnWithinBoundsAndAPickStartsAtTheFirst) {
    // The Comet, 38 rivals and the used row: 40 rows, so a second, empty page.
    offer(2, 921, 2400, 5000, 0, 40, 25);
    for (int k = 0; k < 38; ++k) rivalOffer(950 + k, "Rival" + std::to_string(k), 3, 1000, 1);
    pickDistrict("Elm Comet");
    EXPECT_EQ(rows().size(), 41u);
    EXPECT_EQ(page(), fake->formatWord(13812, 1, 2));
    press("Button_BranchSelected_Competition_District_PageLeft");
    EXPECT_EQ(page(), fake->formatWord(13812, 1, 2));
    EXPECT_EQ(rows().size(), 41u);
    press("Button_BranchSelected_Competition_District_PageRight");
    EXPECT_EQ(page(), fake->formatWord(13812, 2, 2));
    EXPECT_EQ(rows().size(), 1u) << "the header only";
    press("Button_BranchSelected_Competition_District_PageRight");
    EXPECT_EQ(screen->core().districtBranchCompetitionPage, 2);
    // A 39th rival: the used row moves to page 2.
    rivalOffer(990, "Rival38", 3, 1000, 1);
    press("Button_BranchSelected_Competition_District_PageRight");
    ASSERT_EQ(rows().size(), 2u);
    EXPECT_EQ(rows()[1].rfind("---- ", 0), 0u);
    // The city list keeps its own page.
    EXPECT_EQ(screen->core().branchCompetitionPage, 1);
    const char* list = "List_BranchMod_CarSelection_AviableCars_District";
    n<gui::List>(list).clearSelection();
    n<gui::List>(list).selectItem(rowOf(list, "Elm Comet"));
    EXPECT_EQ(page(), fake->formatWord(13812, 1, 2));
    EXPECT_EQ(rows().size(), 41u);
}

TEST_F(BranchWindowsTest, TheCityBranchViewShowsEveryCostOfTheMonthAndTheProfitAfterAllOfThem) {
    gd->exec("UPDATE BranchInfo SET Current_Dealer = 7, Employees = 12, Employee_Wage = 150, Monthly_Cost = 900, "
             "DealershipLastBoost = 1920 WHERE Company_ID = 0 AND City_ID = 2");
    gd->exec("DELETE FROM CarDistro WHERE Company_ID = 0 AND City_ID = 2");
    gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Creator_ID, Name, Trim, Chassis_ID, Engine_ID, Gearbox_ID, CarType, "
             "unitcost, manureq, Status, Completion_Time, isRaceCar, YearBuilt) VALUES (931, 0, 0, 'Alpha', 'Oak', 1, 1, "
             "1, 'Sedan', 900, 20, 1, 0, 0, 1920), (932, 0, 0, 'Beta', 'Oak', 1, 1, 1, 'Sedan', 700, 20, 1, 0, 0, 1920)");
    const std::string branch = std::to_string(gd->getBranch(0, "2"));
    gd->exec("INSERT INTO CarDistro (Index_ID, Company_ID, City_ID, Branch_ID, Car_ID, Car_Name, Car_Trim, CarType, "
             "SellPrice, MaxDistance, Sold_This_Month, Transport_LASTTURN_Cost) VALUES "
             "(9301, 0, 2, " + branch + ", 931, 'Alpha', 'Oak', 'Sedan', 2000, 5000, 4, 120), "
             "(9302, 0, 2, " + branch + ", 932, 'Beta', 'Oak', 'Sedan', 1500, 5000, 3, 80)");
    gd->exec("DELETE FROM Marketing WHERE CompanyID = 0 AND City = 2");
    gd->exec("INSERT INTO Marketing (CompanyID, City, NewspaperBudget, BillboardsBudget, MagsBudget, SportsBudget, "
             "EventsBudget, RadioBudget, TVBudget, InternetBudget, MiscBudget, Employees, Wages) VALUES "
             "(0, 2, 100, 50, 0, 0, 0, 0, 0, 0, 0, 3, 40)");
    screen->selectCity("2");
    press("Button_CityInfo_Branch");
    ASSERT_TRUE(n("Panel_BranchView").getVisible());
    // Sold 4 + 3; goods 4 x 900 + 3 x 700; income 4 x 2000 + 3 x 1500; the expense is marketing
    // 150 + its staff 3 x 40 + staff 12 x 150 + goods 5,700 + transport 120 + 80 + running 900.
    const std::pair<const char*, std::string> figures[] = {
        {"Label_Branch_QD_Dealers_VAL", "7"},
        {"Label_Branch_QD_Staffing_VAL", fake->formatWord(14927, 12)},
        {"Label_Branch_QD_LaborCost_VAL", "$1,800"},
        {"Label_Branch_QD_VechilesSold_VAL", "7"},
        {"Label_Branch_QD_VechilesUnitCosts_VAL", "$5,700"},
        {"Label_Branch_QD_Transport_VAL", "$200"},
        {"Label_Branch_QD_FacilitiesCosts_VAL", "$900"},
        {"Label_Branch_QD_MarketingCosts_VAL", "$150"},
        {"Label_Branch_QD_MarketingLabor_VAL", "$120"},
        {"Label_Branch_QD_Income_VAL", "$12,500"},
        {"Label_Branch_QD_Expense_VAL", "$8,870"},
        {"Label_Branch_QD_Profits_VAL", "$3,630"}};
    for (const auto& [label, text] : figures) EXPECT_EQ(textOf(label), text) << label;
}

TEST_F(BranchWindowsTest, DecliningTheDealerOfferBuysNothing) {
    gd->exec("UPDATE BranchInfo SET Current_Dealer = 10, DealershipBoostsAmounts = 5, DealershipLastBoost = 0 "
             "WHERE Company_ID = 0 AND City_ID = 2");
    screen->selectCity("2");
    press("Button_CityInfo_Branch");
    press("Button_Branch_QD_Dealers_Add_VAL");
    ASSERT_TRUE(n("Win_Branch_IncreaseDealers").getVisible());
    EXPECT_EQ(textOf("Button_Win_Branch_IncreaseDealers_No"), fake->words.at(328));
    press("Button_Win_Branch_IncreaseDealers_No");
    EXPECT_FALSE(n("Win_Branch_IncreaseDealers").getVisible());
    EXPECT_EQ(number("SELECT Current_Dealer FROM BranchInfo WHERE Company_ID = 0 AND City_ID = 2"), 10);
    EXPECT_EQ(number("SELECT COUNT(*) FROM MiscExpenditures WHERE CostType = 'Dealership Grants'"), 0);
}

TEST_F(BranchWindowsTest, ThePrioritiesOfTheSelectorStartAtTheMiddleOfFiveSteps) {
    screen->selectCity("2");
    press("Button_CityInfo_Branch");
    for (int visit = 1; visit <= 2; ++visit) {
        press("Button_Branch_DistributeSelector");
        ASSERT_TRUE(n("Window_BranchMod_CarSelector").getVisible());
        for (const char* name : {"Combo_ModBranch_SellFor_ShippingPri", "Combo_ModBranch_SellFor_SellPri"}) {
            auto& combo = n<gui::ComboBox>(name);
            ASSERT_EQ(combo.getNumberOfItems(), 5u) << name;
            ASSERT_NE(combo.getSelectedItem(), nullptr) << name;
            EXPECT_EQ(combo.getSelectedItem()->getIndex(), 2) << name << ", visit " << visit;
            EXPECT_EQ(dynamic_cast<gui::TextUser*>(combo.getSelectedItem())->getText(), fake->words.at(502)) << name;
            combo.selectItem(0);
        }
        n("Window_BranchMod_CarSelector").hide();
    }
}

TEST_F(BranchWindowsTest, TheBranchWindowOpensBesideTheOtherWindowsAndOutlivesItsBranch) {
    screen->selectCity("2");
    press("Button_CityInfo_Factories");
    ASSERT_TRUE(n("Window_Factory").getVisible());
    auto& window = n<gui::Window>("Window_Branch");
    const std::string title = window.getTitleBarText();
    press("Button_CityInfo_Branch");
    EXPECT_TRUE(window.getVisible());
    EXPECT_TRUE(n("Window_Factory").getVisible()) << "opening the branch window closes no other window";
    EXPECT_EQ(window.getTitleBarText(), title);
    ASSERT_TRUE(n("Panel_BranchView").getVisible());
    press("Button_Branch_View");  // its own button while it shows: hidden
    EXPECT_FALSE(n("Panel_BranchView").getVisible());
    press("Button_Branch_View");
    EXPECT_TRUE(n("Panel_BranchView").getVisible());

    // Closing the branch: the window stays with nothing to show, the vehicle selector goes (an
    // Add there would offer a vehicle in the city under no branch).
    press("Button_Branch_DistributeSelector");
    ASSERT_TRUE(n("Window_BranchMod_CarSelector").getVisible());
    press("Button_Branch_Close");
    ASSERT_TRUE(n("Panel_BranchClose").getVisible());
    press("Button_BranchClose_Yes");
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_EQ(gd->getBranch(0, "2"), 0);
    EXPECT_EQ(lastAction().substr(lastAction().find(':') + 1), fake->formatWord(17090, gd->getCityNameFromID(2)));
    EXPECT_TRUE(window.getVisible());
    EXPECT_FALSE(n("Panel_BranchClose").getVisible());
    EXPECT_FALSE(n("Window_BranchMod_CarSelector").getVisible());
    for (const char* button : {"Button_Branch_View", "Button_Branch_Close"}) {
        press(button);
        EXPECT_TRUE(n("Panel_BranchNoBuild").getVisible()) << button;
        EXPECT_EQ(textOf("Label_Branch_NoBuildFactory_Message"), fake->words.at(633)) << button;
    }
}

// The district branch window stays open when the district selection closes, and the head
// office key then opens the city branch window beside it. The district estimate takes each
// of its cities in turn; the city window goes on with the city it shows.
class BranchWindowsBesideTheDistrictTest : public BranchWindowsTest {
protected:
    void SetUp() override {
        BranchWindowsTest::SetUp();
        branchIn(2, 0.5, 0.5, 1915);
        branchIn(3, 0.8, 0.6, 1910);
        // The two cities' branches are priced apart.
        gd->exec("UPDATE CitiesInfo SET City_INF = 50, City_CAP = 1000 WHERE City_ID = 2");
        gd->exec("UPDATE CitiesInfo SET City_INF = 20, City_CAP = 400 WHERE City_ID = 3");
        openWest();
        press("Button_UpperPanel_Districting");
        ASSERT_FALSE(n("Win_DistrictSelection").getVisible());
        ASSERT_TRUE(n("Window_Branch_District").getVisible());
        ASSERT_TRUE(screen->modifierHotKey(0x02, true, false));  // Ctrl+1: the head office's city
        ASSERT_EQ(screen->selectedCity(), "2");
        press("Button_CityInfo_Branch");
        ASSERT_TRUE(n("Window_Branch").getVisible());
    }
    // The district's resize estimate over both its branches (Pine last).
    void districtEstimate() {
        press("Button_Branch_Resize_District");
        ASSERT_TRUE(n("Button_BuildBranch_Resize_District").getVisible());
        n<gui::ScrollBar>("HScrollBar_BuildBranch_DealerResources_District").setPercentage(0.7f);
    }
};

TEST_F(BranchWindowsBesideTheDistrictTest, TheCityWindowClosesItsOwnBranch) {
    press("Button_Branch_Close");
    ASSERT_TRUE(n("Panel_BranchClose").getVisible());
    districtEstimate();
    press("Button_BranchClose_Yes");
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_EQ(gd->getBranch(0, "2"), 0);
    EXPECT_NE(gd->getBranch(0, "3"), 0);
    EXPECT_EQ(screen->selectedCity(), "2");
}

// The city's resize is estimated and made with the city's own figures, not Pine's.
TEST_F(BranchWindowsBesideTheDistrictTest, TheCityWindowResizesItsOwnBranchWithItsFigures) {
    press("Button_Branch_Resize");
    ASSERT_TRUE(n("Button_BuildBranch_Resize").getVisible());
    auto& dealers = n<gui::ScrollBar>("HScrollBar_BuildBranch_DealerResources");
    dealers.setPercentage(0.6f);
    const std::string cost = textOf("Label_BuildBranch_CostVAL");
    districtEstimate();
    dealers.setPercentage(0.5f);
    dealers.setPercentage(0.6f);
    EXPECT_EQ(textOf("Label_BuildBranch_CostVAL"), cost);
    const std::int64_t before = number("SELECT COST_CONSTRUCTION FROM CompanyList WHERE ID = 0");
    const std::string shownExpenses = expenseEstimate();
    screen->updateBottomPanel();
    ASSERT_EQ(textOf("Label_BottomPanel_Expense_Data"), shownExpenses);
    press("Button_BuildBranch_Resize");
    EXPECT_EQ(fake->sounds.back(), "Success");
    // The branch's new monthly cost enters the bottom panel's expense estimate.
    EXPECT_NE(expenseEstimate(), shownExpenses);
    EXPECT_EQ(textOf("Label_BottomPanel_Expense_Data"), expenseEstimate());
    EXPECT_EQ(value("SELECT GROUP_CONCAT(c) FROM (SELECT City_ID || ':' || YearBuilt AS c FROM BranchInfo WHERE "
                    "Company_ID = 0 AND City_ID IN (2, 3) ORDER BY City_ID)"),
              "2:1920,3:1910");
    const std::int64_t paid = number("SELECT COST_CONSTRUCTION FROM CompanyList WHERE ID = 0") - before;
    EXPECT_EQ(fake->formatWord(114, addThousandsSeparators(std::to_string(paid))), cost);
}
