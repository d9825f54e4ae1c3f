// The district factory window through the world map's widget tree on the tiny world: the
// district "West" holds the head office's city 2 and Pine (3), each with a finished factory.
#include <cstdlib>

#include "../../menu/tests/MenuFixture.h"
#include "MapWindowFixture.h"
#include "base/FastPow.h"
#include "base/TextConversion.h"
#include "gui/ComboBox.h"
#include "gui/ListItem.h"
#include "gui/CheckBox.h"
#include "gui/TextBox.h"
#include "screens/worldmap/DistrictFactoryWindow.h"
#include "screens/worldmap/WorldMapScreen.h"

using worldmap::WorldMapScreen;

class DistrictFactoryWindowTest : public MapWindowFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        ASSERT_TRUE(makeGame("Map", 1920, 1));
        services->addMap(*services->selectedMap()).FactorySizeAdjust = 1.0f;
        startMap();
        // Pine gets its factory; both are finished with ten lines.
        screen->selectCity("3");
        press("Button_CityInfo_Factories");
        n<gui::ScrollBar>("HScrollBar_BuildFactory_FactoryLines").setPercentage(0.5f);
        press("Button_BuildFactory_Build");
        gd->exec("UPDATE FactoryInfo SET Finish_Turns = 0, MaxCarsInProduction = 10, SliderTech = 0 WHERE Company_ID = 0");
        ASSERT_TRUE(gd->saveCustomDistrict("West", "2,3"));
    }
    std::int64_t number(const std::string& sql) { return std::atoll(value(sql).c_str()); }
    void openWest() {
        press("Button_UpperPanel_Districts");
        n<gui::ComboBox>("Combo_DistrictSelection_Custom").selectItem(1);
        ASSERT_EQ(screen->districtCities(), (std::vector<std::string>{"2", "3"}));
        press("Button_DistrictSelection_Factory");
        ASSERT_TRUE(n("Window_District_Factory").getVisible());
    }
    std::string factoryOf(int city) {
        return value("SELECT Factory_ID FROM FactoryInfo WHERE Company_ID = 0 AND City_ID = " + std::to_string(city));
    }
};

TEST_F(DistrictFactoryWindowTest, DetailsMergeTheStockAndScrappingEmptiesEveryFactory) {
    gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Creator_ID, Name, Trim, Chassis_ID, Engine_ID, Gearbox_ID, CarType, "
             "unitcost, manureq, Status, Completion_Time, isRaceCar, YearBuilt) VALUES (900, 0, 0, 'Roadster', 'Oak', 1, "
             "1, 1, 'Sedan', 900, 20, 1, 0, 0, 1920)");
    gd->exec("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Car_ID, Reserve, Unit_Cost) VALUES "
             "(9001, 0, 2, " + factoryOf(2) + ", 900, 30, 900), (9002, 0, 3, " + factoryOf(3) + ", 900, 7, 900)");
    gd->exec("UPDATE FactoryInfo SET CarsInProduction = 3, OverallVAL = 150, EquipWearVAL = 0.9 WHERE City_ID = 2 AND "
             "Company_ID = 0");
    gd->exec("UPDATE FactoryInfo SET CarsInProduction = 4, OverallVAL = 50, EquipWearVAL = 0.7 WHERE City_ID = 3 AND "
             "Company_ID = 0");
    openWest();
    ASSERT_TRUE(n("Panel_District_FactorViewDetails").getVisible());
    EXPECT_EQ(textOf("Label_District_FactoryView_NumOfFactoriesVal"), "2");
    EXPECT_EQ(textOf("Label_District_FactoryView_CurrentLinesHaderVal"), "7");
    EXPECT_EQ(textOf("Label_District_FactoryView_MaxLinesHolderVal"), "20");
    // Ratings above 100 count as 100: (100 + 50) / 2; wear (10 + 30) / 2.
    EXPECT_EQ(textOf("Label_District_FactoryView_OverallRatingVal"), "75");
    EXPECT_EQ(textOf("Label_District_FactoryView_WearHaderVal"), "20%");
    auto& list = n<gui::List>("List_District_FactoryView_BuiltInArea");
    ASSERT_EQ(list.getNumberOfItems(), 2u);  // header and one row of 37 units
    EXPECT_EQ(dynamic_cast<gui::TextUser*>(list.getItem(1))->getText().rfind("37", 0), 0u);

    const std::int64_t sold = number("SELECT INCOME_SOLDASS FROM CompanyList WHERE ID = 0");
    list.selectItem(1);
    press("Button_District_FactoryView_Scrap");
    ASSERT_TRUE(n("Win_District_Design_SureScrap").getVisible());
    EXPECT_EQ(textOf("Label_Win_District_Design_SureScrap"), fake->formatWord(14980, "1920 Oak Roadster", "3,330"));
    press("Button_Win_District_Design_SureScrap_Yes");
    EXPECT_EQ(fake->sounds.back(), "Success");
    // A tenth of 30 x 900 and of 7 x 900.
    EXPECT_EQ(number("SELECT INCOME_SOLDASS FROM CompanyList WHERE ID = 0"), sold + 2700 + 630);
    EXPECT_EQ(value("SELECT TOTAL(Reserve) FROM CarManufactor WHERE Car_ID = 900"), "0.0");
    EXPECT_EQ(list.getNumberOfItems(), 1u);
}

TEST_F(DistrictFactoryWindowTest, RetoolEstimatesTheAverageNeedAndBooksEachFactory) {
    // City 2 needs trunc(100 - 161 / 321 x 100) = 49; Pine is at its maxima and needs nothing.
    gd->exec("UPDATE FactoryInfo SET Max_OverallVAL = 80, Max_EfficentcyVAL = 80, Max_QualityVAL = 80, Max_SpeedVAL = 80, "
             "BuildYear = 1920, EquipWearVAL = 0.5 WHERE Company_ID = 0");
    gd->exec("UPDATE FactoryInfo SET OverallVAL = 40, EfficentcyVAL = 40, QualityVAL = 40, SpeedVAL = 40 WHERE City_ID = 2 "
             "AND Company_ID = 0");
    gd->exec("UPDATE FactoryInfo SET OverallVAL = 80, EfficentcyVAL = 80, QualityVAL = 80, SpeedVAL = 80 WHERE City_ID = 3 "
             "AND Company_ID = 0");
    openWest();
    press("Button_District_Factory_Retool");
    ASSERT_TRUE(n("Panel_District_FactoryMod").getVisible());
    const float flat = gd->yearFactor1_012 * 15000.0f;
    const auto cost2 = static_cast<std::uint64_t>(fastPow(1.05f, 1) * 5000.0f * 49 + flat);
    const auto cost3 = static_cast<std::uint64_t>(fastPow(1.05f, 1) * 5000.0f * 0 + flat);
    // One factory needs retooling: the average need is 49 over 1; both costs are summed.
    EXPECT_EQ(textOf("Label_District_ModFactory_EstHeader"),
              fake->formatWord(470, 51, addThousandsSeparators(longLongToString(static_cast<std::int64_t>(cost2 + cost3)))));
    n<gui::ScrollBar>("HScrollBar_District_ModFactory_RetoolAmount").setPercentage(1.0f);
    press("Button_District_ModFactory_Mod");
    EXPECT_EQ(fake->sounds.back(), "Success");
    // Only the factory with a need is retooled, at its own full cost.
    EXPECT_EQ(value("SELECT GROUP_CONCAT(Cost) FROM MiscExpenditures WHERE CostType = 'RetoolFact'"),
              std::to_string(cost2));
    EXPECT_EQ(value("SELECT OverallVAL FROM FactoryInfo WHERE City_ID = 2 AND Company_ID = 0"), "80.0");
    EXPECT_TRUE(n("Panel_District_FactorViewDetails").getVisible());
}

TEST_F(DistrictFactoryWindowTest, UpgradeSumsTheFactoriesAndSkipsOnesAlreadyUpgrading) {
    gd->exec("UPDATE FactoryInfo SET MaxCarsInProduction = 20 WHERE City_ID = 3 AND Company_ID = 0");
    openWest();
    press("Button_District_Factory_Upgrade");
    press("Button_District_FactoryUpgrade_Lower_Minor");
    // Minor: one line more in each (10 -> 11, 20 -> 21).
    EXPECT_EQ(textOf("Label_District_FactoryUpgrade_Upper_CurrentFactoryLinesVAL"), "30");
    EXPECT_EQ(textOf("Label_District_FactoryUpgrade_Upper_NewFactoryLinesVAL"), "32");
    EXPECT_EQ(textOf("Label_District_FactoryUpgrade_Upper_ChangeFactoryLinesVAL"), "2");
    // City 2 has one upgrade behind it: three months against Pine's two, so April.
    gd->exec("UPDATE FactoryInfo SET UpgradingAmount = 1 WHERE City_ID = 2 AND Company_ID = 0");
    press("Button_District_FactoryUpgrade_Lower_Minor");
    EXPECT_EQ(textOf("Label_District_FactoryUpgrade_Upper_FinishTimeVAL"), "4/1/1920");
    press("Button_District_FactoryUpgrade_Upper_Build");
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_EQ(value("SELECT COUNT(*) FROM DelayedActions WHERE Type = 'UpgradeFactory'"), "2");
    // Both are upgrading now: a second order changes nothing and shows empty sums.
    press("Button_District_Factory_Upgrade");
    press("Button_District_FactoryUpgrade_Upper_Build");
    EXPECT_EQ(value("SELECT COUNT(*) FROM DelayedActions WHERE Type = 'UpgradeFactory'"), "2");
    EXPECT_EQ(textOf("Label_District_FactoryUpgrade_Upper_FinishTimeVAL"), "0/1/0");
}

TEST_F(DistrictFactoryWindowTest, SellingSellsEveryFactoryOrNone) {
    openWest();
    press("Button_District_Factory_Sell");
    ASSERT_TRUE(n("Panel_District_FactorySell").getVisible());
    press("Button_District_FactoryClose_No");
    EXPECT_TRUE(n("Panel_District_FactorViewDetails").getVisible());

    // A failing sale of the second factory keeps the first one too.
    gd->exec("CREATE TRIGGER NoSale BEFORE DELETE ON FactoryInfo WHEN OLD.City_ID = 3 BEGIN SELECT RAISE(ABORT, 'no'); END");
    const std::int64_t sold = number("SELECT INCOME_SOLDASS FROM CompanyList WHERE ID = 0");
    press("Button_District_Factory_Sell");
    press("Button_District_FactoryClose_Yes");
    EXPECT_EQ(fake->sounds.back(), "Error");
    EXPECT_EQ(value("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID = 0"), "2");
    EXPECT_EQ(number("SELECT INCOME_SOLDASS FROM CompanyList WHERE ID = 0"), sold);

    gd->exec("DROP TRIGGER NoSale");
    const std::int64_t built = number("SELECT TOTAL(Built_Cost / 10) FROM FactoryInfo WHERE Company_ID = 0");
    press("Button_District_Factory_Sell");
    press("Button_District_FactoryClose_Yes");
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_EQ(value("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID = 0"), "0");
    EXPECT_EQ(number("SELECT INCOME_SOLDASS FROM CompanyList WHERE ID = 0"), sold + built);
    // Every city is free again: the build panel with its warning.
    EXPECT_TRUE(n("Panel_District_FactoryBuild").getVisible());
    EXPECT_EQ(textOf("Label_WarningInfo"), fake->words.at(14946));
}

TEST_F(DistrictFactoryWindowTest, ADistrictStillBeingBuiltShowsTheLongestWaitAndCanBeCancelled) {
    gd->exec("UPDATE FactoryInfo SET Finish_Turns = 4 WHERE City_ID = 2 AND Company_ID = 0");
    gd->exec("UPDATE FactoryInfo SET Finish_Turns = 9 WHERE City_ID = 3 AND Company_ID = 0");
    openWest();
    EXPECT_TRUE(n("Panel_District_FactoryNoBuild").getVisible());
    EXPECT_EQ(textOf("Label_District_Factory_NoBuildFactory_Message"), fake->formatWord(14945, 9));
    press("Button_District_Factory_Retool");
    EXPECT_EQ(fake->sounds.back(), "Error");
    press("Button_District_Factory_NoBuildFactory_Cancel");
    EXPECT_EQ(value("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID = 0"), "0");
    EXPECT_FALSE(n("Window_District_Factory").getVisible());
}

TEST_F(DistrictFactoryWindowTest, ProductionSpreadsTheLinesOverTheDistrictAndStoresEachFactorysShare) {
    gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Creator_ID, Name, Trim, Chassis_ID, Engine_ID, Gearbox_ID, CarType, "
             "unitcost, manureq, Status, Completion_Time, isRaceCar, YearBuilt) VALUES (900, 0, 0, 'Roadster', 'Oak', 1, "
             "1, 1, 'Sedan', 900, 20, 1, 0, 0, 1920)");
    gd->exec("DELETE FROM CarManufactor WHERE Company_ID = 0");
    gd->exec("UPDATE FactoryInfo SET MaxCarsInProduction = 3, CarsInProduction = 0 WHERE City_ID = 2 AND Company_ID = 0");
    // Stored stock in the district's Pine and outside it in N'Djamena.
    gd->exec("INSERT INTO ReserveStorage (CarID, CityID, Amount) VALUES (900, 3, 1200), (900, 1, 34)");
    openWest();
    press("Button_District_Factory_Produce");
    ASSERT_TRUE(n("Window_District_FactoryMod_CarSelector").getVisible());
    auto& list = n<gui::List>("List_District_FactoryMod_CarSelection_AviableCars");
    int row = -1;
    for (int i = 0; i < static_cast<int>(list.getNumberOfItems()); ++i)
        if (dynamic_cast<gui::TextUser*>(list.getItem(i))->getText().find("1920 Oak Roadster") != std::string::npos)
            row = i;
    ASSERT_GE(row, 0);
    list.selectItem(row);
    EXPECT_EQ(textOf("Label_District_MM_FactorySelectedVehicle_Value"),
              fake->formatWord(32104, "Sedan", "$900", "1,200", "1,234"));
    EXPECT_EQ(textOf("Label_District_FactoryMod_CarSelector_Lines"), fake->formatWord(2214, 13));
    // 40 % of the district's 13 free lines: 5, given 3 to city 2 (all it has) and 2 to Pine.
    n<gui::ScrollBar>("HScrollBar_District_FactoryMod_ProductionSpeed").setPercentage(0.5f);
    n<gui::ScrollBar>("HScrollBar_District_FactoryMod_AssignLines").setPercentage(0.4f);
    EXPECT_EQ(textOf("Label_District_FactoryMod_LinesHeader"), fake->formatWord(14971, 5));
    EXPECT_EQ(textOf("Label_District_FactoryMod_CarSelector_Lines"), fake->formatWord(2214, 8));
    const std::int64_t shown = std::atoll(n<gui::TextBox>("TextBox_District_FactoryMod_Production_Amount").getText().c_str());
    ASSERT_GT(shown, 0);
    press("Button_District_FactoryMod_MakeChanges");
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_EQ(value("SELECT GROUP_CONCAT(City_ID || ':' || Lines) FROM (SELECT City_ID, Lines FROM CarManufactor WHERE "
                    "Car_ID = 900 ORDER BY City_ID)"),
              "2:3,3:2");
    EXPECT_EQ(number("SELECT SUM(MaxMonth_Build) FROM CarManufactor WHERE Car_ID = 900"), shown);

    // A typed amount that is no whole number is refused; 0 takes every line away again.
    auto& box = n<gui::TextBox>("TextBox_District_FactoryMod_Production_Amount");
    box.setText("1e3");
    press("Button_District_FactoryMod_Production_AmountApply");
    EXPECT_EQ(fake->sounds.back(), "Error");
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->words.at(27047));
    box.setText("0");
    press("Button_District_FactoryMod_Production_AmountApply");
    EXPECT_FLOAT_EQ(n<gui::ScrollBar>("HScrollBar_District_FactoryMod_AssignLines").getPercentage(), 0.0f);
    press("Button_District_FactoryMod_MakeChanges");
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarManufactor WHERE Car_ID = 900"), "0");
}

TEST_F(DistrictFactoryWindowTest, ADatabaseErrorNeverMakesADistrictCityLookFree) {
    press("Button_UpperPanel_Districts");
    n<gui::ComboBox>("Combo_DistrictSelection_Custom").selectItem(1);
    gd->exec("ALTER TABLE FactoryInfo RENAME TO FactoryInfoGone");
    press("Button_DistrictSelection_Factory");
    EXPECT_FALSE(n("Panel_District_FactoryBuild").getVisible());
    EXPECT_TRUE(n("Panel_District_FactoryNoBuild").getVisible());
    EXPECT_FALSE(n("Button_District_Factory_NoBuildFactory_Cancel").getVisible());
}
