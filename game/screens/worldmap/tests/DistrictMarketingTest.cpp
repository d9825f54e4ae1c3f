// The district marketing and competition windows through the world map's widget tree on the
// tiny world: the
// district "West" holds Oakton (2, the head office's city, with a branch) and Pine (3), and
// "Far" holds N'Djamena (1) alone. Oakton has 1,000,000 inhabitants earning 2,000 a head,
// Pine 400,000 earning 1,000.
#include <cstdlib>

#include "MapWindowFixture.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/List.h"
#include "gui/ListItem.h"
#include "gui/ScrollBar.h"
#include "gui/TextBox.h"
#include "gui/Window.h"

class DistrictMarketingTest : public MapWindowFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        ASSERT_TRUE(makeGame("Map", 1920, 1));
        gd->exec("UPDATE CitiesInfo SET City_POPULATION = 1000000, City_CAP = 2000 WHERE City_ID = 2");
        gd->exec("UPDATE CitiesInfo SET City_POPULATION = 400000, City_CAP = 1000 WHERE City_ID = 3");
        ASSERT_TRUE(gd->insertNewBranch(0, "3", 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 1000, 100, 10, 5, 5));
        ASSERT_TRUE(gd->saveCityMarketingInfomation(2, 0, 1000, 0.2f));
        ASSERT_TRUE(gd->saveCustomDistrict("Far", "1"));
        ASSERT_TRUE(gd->saveCustomDistrict("West", "2,3"));
        startMap();
    }
    // Custom entry 1 is Far, 2 is West (by name, after the placeholder); -1 chooses none.
    void openDistrict(int custom) {
        press("Button_UpperPanel_Districting");
        if (custom >= 0) n<gui::ComboBox>("Combo_DistrictSelection_District").selectItem(custom);
        press("Button_DistrictSelection_Marketing");
    }
    std::string budgets(const char* column) {
        return value(std::string("SELECT IFNULL(GROUP_CONCAT(") + column + "), '') FROM (SELECT " + column +
                     " FROM Marketing WHERE CompanyID = 0 AND City IN (2, 3) ORDER BY City)");
    }

};

// With marketing switched off the city and district windows say so under "Warning"; without
// a branch of the player there they say that under their own title; with no district shown
// the district button does nothing.
TEST_F(DistrictMarketingTest, OpeningIsRefusedWithMarketingOffOrNoBranchThere) {
    struct Case {
        const char* city;  // the city window of this city, or the district window
        int custom;
        bool noMarketing;
        int title, word;  // 0: no message
    };
    const Case cases[] = {
        {nullptr, -1, false, 0, 0},         {nullptr, 2, true, 373, 230}, {nullptr, 1, false, 13843, 13845},
        {"3", -1, true, 373, 230},          {"1", -1, false, 13843, 13844},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.custom) + (c.city ? c.city : "") + std::to_string(c.noMarketing));
        gd->noMarketing = c.noMarketing;
        fake->sounds.clear();
        n("Win_Design_Error").hide();
        n("Win_DistrictSelection").hide();
        if (c.city) {
            screen->selectCity(c.city);
            press("Button_CityInfo_Marketing");
        } else {
            openDistrict(c.custom);
        }
        EXPECT_FALSE(n("Window_Marketing_District").getVisible());
        EXPECT_FALSE(n("Window_Marketing").getVisible());
        EXPECT_EQ(n("Win_Design_Error").getVisible(), c.word != 0);
        if (c.word == 0) {
            EXPECT_TRUE(fake->sounds.empty());
            continue;
        }
        EXPECT_EQ(n<gui::Window>("Win_Design_Error").getTitleBarText(), fake->getWord(c.title));
        EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->getWord(c.word));
        EXPECT_EQ(fake->sounds.back(), "Error");
    }
}

TEST_F(DistrictMarketingTest, ASaveGivesEveryBranchCityTheSameShareOfItsOwnMaximum) {
    openDistrict(2);
    ASSERT_TRUE(n("Window_Marketing_District").getVisible());
    // Newspapers are chosen on opening: Oakton's 1,000 summed with Pine's nothing.
    EXPECT_EQ(textOf("Label_Market_Chosen_District"), fake->getWord(14417) + ": ");
    EXPECT_EQ(n<gui::TextBox>("TextBox_Market_Numbers_District").getText(), "1000");
    EXPECT_EQ(textOf("Label_Panel_Marketing_Newspaper_Val_District"), fake->formatWord(114, "1,000"));
    // Per inhabitant of both cities: 1,000 / 1,400,000 = 0.000714.
    EXPECT_EQ(textOf("Label_Panel_Marketing_PerPerson_Val_District"), fake->formatWord(114, "0.001"));

    struct Case {
        const char* button;
        const char* column;
        float slider;       // budget / district maximum
        const char* typed;  // half the district maximum
        const char* stored; // Oakton's, Pine's
    };
    // Newspapers (k 0.00001, d 4): Oakton 0.02 x 250,000 + 10 = 5,010, Pine 0.01 x 100,000 + 10
    // = 1,010, together 6,020. Billboards (k 0.0001, d 10): 20,010 and 4,010, together 24,020.
    const Case cases[] = {{"Button_Newspapers_District", "NewspaperBudget", 1000.0f / 6020.0f, "3010", "2505,505"},
                          {"Button_Billboards_District", "BillboardsBudget", 0.0f, "12010", "10005,2005"}};
    for (const Case& c : cases) {
        press(c.button);
        EXPECT_FLOAT_EQ(n<gui::ScrollBar>("HScrollBar_Market_Numbers_District").getPercentage(), c.slider) << c.button;
        n<gui::TextBox>("TextBox_Market_Numbers_District").setText(c.typed);
        press("Button_Market_Numbers_Save_District");
        EXPECT_EQ(fake->sounds.back(), "Success");
        EXPECT_EQ(budgets(c.column), c.stored) << c.button;
    }
    EXPECT_EQ(textOf("Label_Panel_Marketing_Billboard_Val_District"), fake->formatWord(114, "12,010"));
    EXPECT_EQ(textOf("Label_Panel_Marketing_Total_Val_District"), fake->formatWord(114, "15,020"));
    // 15,020 / 1,400,000 = 0.010729.
    EXPECT_EQ(textOf("Label_Panel_Marketing_PerPerson_Val_District"), fake->formatWord(114, "0.011"));
    EXPECT_EQ(value("SELECT COUNT(*) FROM PlayerActions WHERE RecentReport = '" + fake->getWord(17098) + "'"), "2");

    // The slider writes its share of the district maximum, nothing stored.
    n<gui::ScrollBar>("HScrollBar_Market_Numbers_District").setPercentage(0.25f);
    EXPECT_EQ(n<gui::TextBox>("TextBox_Market_Numbers_District").getText(), "6005");
    EXPECT_EQ(budgets("BillboardsBudget"), "10005,2005");
}

TEST_F(DistrictMarketingTest, TheCityWindowShowsTheSpendPerInhabitantToThreeDecimals) {
    screen->selectCity("2");
    struct Case {
        const char* newspapers;  // with nothing else, the whole of Oakton's spend
        const char* shown;
    };
    // Over Oakton's 1,000,000 inhabitants: below 0.0001 reads as none.
    const Case cases[] = {{"12345", "0.012"}, {"1000", "0.001"}, {"50", "0"}};
    for (const Case& c : cases) {
        gd->exec(std::string("UPDATE Marketing SET NewspaperBudget = ") + c.newspapers +
                 " WHERE CompanyID = 0 AND City = 2");
        n("Window_Marketing").hide();
        press("Button_CityInfo_Marketing");
        EXPECT_EQ(textOf("Label_Panel_Marketing_PerPerson_Val"), fake->formatWord(114, c.shown)) << c.newspapers;
    }
}

TEST_F(DistrictMarketingTest, ASaveThatFailsInOneCityIsToldAndTheTypedAmountCountsByItsWholeNumber) {
    openDistrict(2);
    // Pine refuses its row: the head office city still takes its half, and the window says
    // the budgets were not all stored.
    gd->exec("CREATE TRIGGER no_pine BEFORE INSERT ON Marketing WHEN NEW.City = 3 BEGIN SELECT RAISE(ABORT, 'no'); END");
    n<gui::TextBox>("TextBox_Market_Numbers_District").setText("3010");
    press("Button_Market_Numbers_Save_District");
    EXPECT_EQ(fake->sounds.back(), "Error");
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->getWord(27055));
    EXPECT_EQ(budgets("NewspaperBudget"), "2505");

    gd->exec("DROP TRIGGER no_pine");
    // The leading whole number is the amount: 3010 is half of 6,020, and 1 rounds to nothing
    // in either city, whose rows of nothing then go.
    const std::pair<const char*, const char*> typed[] = {{"3010.9", "2505,505"}, {"1.2.3", ""}};
    for (const auto& [text, stored] : typed) {
        n("Win_Design_Error").hide();
        n<gui::TextBox>("TextBox_Market_Numbers_District").setText(text);
        press("Button_Market_Numbers_Save_District");
        EXPECT_EQ(fake->sounds.back(), "Success") << text;
        EXPECT_FALSE(n("Win_Design_Error").getVisible()) << text;
        EXPECT_EQ(budgets("NewspaperBudget"), stored) << text;
    }
}

TEST_F(DistrictMarketingTest, TheLockActsOnEveryBranchCityAndShowsWhetherAllAreLocked) {
    ASSERT_TRUE(gd->saveCityMarketingInfomation(3, 0, 500, 0.5f));
    openDistrict(2);
    auto& lock = n<gui::CheckBox>("CheckBox_Marketing_LockCity_District");
    EXPECT_FALSE(lock.getChecked());
    lock.setChecked(true);
    EXPECT_EQ(budgets("Lock"), "1,1");
    // One city unlocked elsewhere: the box shows the district as not locked.
    gd->exec("UPDATE Marketing SET Lock = 0 WHERE City = 3");
    press("Button_Billboards_District");
    EXPECT_FALSE(lock.getChecked());
    lock.setChecked(true);
    lock.setChecked(false);
    EXPECT_EQ(budgets("Lock"), "0,0");
    // The game's lock of every city shows in the district and in the city alike.
    gd->lockMarketing = true;
    press("Button_Mags_District");
    EXPECT_TRUE(lock.getChecked());
    screen->selectCity("3");
    press("Button_CityInfo_Marketing");
    EXPECT_TRUE(n<gui::CheckBox>("CheckBox_Marketing_LockCity").getChecked());
}

// A lock refused in one city is told; the other city keeps its own lock (a lock moves no
// money, so each city takes it on its own).
TEST_F(DistrictMarketingTest, ALockRefusedInOneCityIsToldAndTheOtherKeepsIt) {
    ASSERT_TRUE(gd->saveCityMarketingInfomation(3, 0, 500, 0.5f));
    openDistrict(2);
    gd->exec("CREATE TRIGGER no_pine_lock BEFORE UPDATE OF Lock ON Marketing WHEN NEW.City = 3 BEGIN "
             "SELECT RAISE(ABORT, 'no'); END");
    n<gui::CheckBox>("CheckBox_Marketing_LockCity_District").setChecked(true);
    EXPECT_EQ(fake->sounds.back(), "Error");
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->getWord(27055));
    EXPECT_EQ(budgets("Lock"), "1,0");
}

// The district's branch cities are those with a branch now: a branch closed from its city's
// window while the district is shown gets no budget (a marketing row where nothing is sold).
TEST_F(DistrictMarketingTest, ADistrictSaveSkipsACityWhoseBranchClosedSinceTheDistrictWasShown) {
    openDistrict(2);
    ASSERT_TRUE(gd->closeBranch(0, "3"));
    n<gui::TextBox>("TextBox_Market_Numbers_District").setText("3010");
    press("Button_Market_Numbers_Save_District");
    EXPECT_EQ(fake->sounds.back(), "Success");
    // Half of the 6,020 shown: Oakton's half of its 5,010, and Pine nothing.
    EXPECT_EQ(budgets("NewspaperBudget"), "2505");
}

TEST_F(DistrictMarketingTest, TheDistrictCompetitionSumsSalesAndAveragesPricesOverTheDistrict) {
    // A rival sells its wagon in Oakton at 2,500 (7 sold) and in Pine at 3,500 (5 sold).
    gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Creator_ID, Name, Trim, Chassis_ID, Engine_ID, Gearbox_ID, "
             "CarType, unitcost, manureq, Status, Completion_Time, isRaceCar, YearBuilt) VALUES "
             "(903, 1, 1, 'Wagon', 'Elm', 1, 1, 1, 'Sedan', 900, 20, 1, 0, 0, 1919)");
    gd->exec("UPDATE CompanyList SET COMPANY_NAME = 'O''Brien Motors' WHERE ID = 1");
    gd->exec("INSERT INTO BranchInfo (Branch_ID, Company_ID, Creator_ID, City_ID) VALUES (900, 1, 1, 2), (901, 1, 1, 3)");
    gd->exec("INSERT INTO CarDistro (Index_ID, Company_ID, City_ID, Branch_ID, Car_ID, Car_Name, Car_Trim, CarType, "
             "SellPrice, Sold_This_Month) VALUES (9000, 1, 2, 900, 903, 'Wagon', 'Elm', 'Sedan', 2500, 7), "
             "(9001, 1, 3, 901, 903, 'Wagon', 'Elm', 'Sedan', 3500, 5)");
    // No district shown: nothing opens.
    press("Button_UpperPanel_Districting");
    press("Button_DistrictSelection_Competition");
    EXPECT_FALSE(n("Window_ViewComp_District").getVisible());

    n<gui::ComboBox>("Combo_DistrictSelection_District").selectItem(2);
    press("Button_DistrictSelection_Competition");
    ASSERT_TRUE(n("Window_ViewComp_District").getVisible());
    EXPECT_EQ(textOf("Label_ViewComp_Companies_District"), fake->getWord(14859));
    auto& companies = n<gui::List>("List_ViewComp_Companies_District");
    auto& types = n<gui::List>("List_ViewComp_VehicleTypes_District");
    auto& vehicles = n<gui::List>("List_ViewComp_VehiclesLists_District");
    int brien = -1;
    for (int i = 0; i < static_cast<int>(companies.getNumberOfItems()); ++i)
        if (dynamic_cast<gui::TextUser*>(companies.getItem(i))->getText() == "O'Brien Motors") brien = i;
    ASSERT_GE(brien, 0);
    companies.selectItem(brien);
    ASSERT_EQ(vehicles.getNumberOfItems(), 2);  // the header and the wagon
    const std::string wagon = dynamic_cast<gui::TextUser*>(vehicles.getItem(1))->getText();
    EXPECT_NE(wagon.find("1919 Elm Wagon"), std::string::npos) << wagon;
    EXPECT_NE(wagon.find(fake->formatWord(114, "3,000") + " "), std::string::npos) << wagon;
    EXPECT_NE(wagon.find(" 12 "), std::string::npos) << wagon;
    EXPECT_EQ(textOf("Label_ViewComp_VehicleList_District_Page"), fake->formatWord(13812, 1, 1));

    // A type pick lists the type and leaves the company row selected.
    int sedan = -1;
    for (int i = 0; i < static_cast<int>(types.getNumberOfItems()); ++i)
        if (dynamic_cast<gui::TextUser*>(types.getItem(i))->getText() == "Sedan") sedan = i;
    ASSERT_GE(sedan, 0);
    types.selectItem(sedan);
    EXPECT_FALSE(companies.getSelection().empty());
    EXPECT_FALSE(screen->core().competitionByCompany);
    EXPECT_NE(dynamic_cast<gui::TextUser*>(vehicles.getItem(1))->getText().find("1919 Elm Wagon"), std::string::npos);
    press("Button_ViewComp_VehicleList_District_PageRight");
    press("Button_ViewComp_VehicleList_District_PageLeft");
    EXPECT_EQ(screen->core().districtCompetitionPage, 1);
}
