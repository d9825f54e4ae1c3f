// The branch retool, the district branch window and the vehicle information window through
// the world map's widget tree on the tiny world: the head office's city 2 has a branch from
// the start; the district "West" holds city 2 and Pine (3).
#include <cstdlib>

#include "../../menu/tests/MenuFixture.h"
#include "app/Units.h"
#include "base/TextConversion.h"
#include "gui/ComboBox.h"
#include "gui/Image.h"
#include "gui/ListItem.h"
#include "screens/worldmap/WorldMapScreen.h"

using worldmap::WorldMapScreen;

class BranchWindowsTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        ASSERT_TRUE(makeGame("Map", 1920, 1));
        screen = std::make_unique<WorldMapScreen>(*fake, *gd, markers);
        screen->enter();
        ASSERT_NE(gd->getBranch(0, "2"), 0);
        ASSERT_TRUE(gd->saveCustomDistrict("West", "2,3"));
    }
    void TearDown() override {
        screen.reset();
        MenuFixture::TearDown();
    }
    template <class T = gui::Widget>
    T& n(const std::string& name) {
        gui::Widget* w = screen->sheet()->findWidget(name);
        EXPECT_NE(w, nullptr) << name;
        return *dynamic_cast<T*>(w);
    }
    std::string textOf(const std::string& name) { return n<gui::TextUser>(name).getText(); }
    void press(const std::string& name) { n(name).fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK); }
    std::int64_t number(const std::string& sql) { return std::atoll(value(sql).c_str()); }
    // A branch in the city, with its four values and their maxima (as stored, 0..1) and its year.
    void branchIn(int city, double maxima, double values, int yearBuilt) {
        if (gd->getBranch(0, std::to_string(city)) == 0)
            ASSERT_TRUE(gd->insertNewBranch(0, std::to_string(city), 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 1000, 100, 10, 5, 5));
        gd->exec("UPDATE BranchInfo SET Max_Dealer_Resources = " + std::to_string(maxima) +
                 ", Max_Sales_Resources = " + std::to_string(maxima) + ", Max_Personnal = " + std::to_string(maxima) +
                 ", Max_Sales_Efficiency = " + std::to_string(maxima) + ", Dealer_Resources = " + std::to_string(values) +
                 ", Sales_Resources = " + std::to_string(values) + ", Personnal = " + std::to_string(values) +
                 ", Sales_Efficiency = " + std::to_string(values) + ", YearBuilt = " + std::to_string(yearBuilt) +
                 " WHERE Company_ID = 0 AND City_ID = " + std::to_string(city));
    }
    void openWest() {
        press("Button_UpperPanel_Districts");
        n<gui::ComboBox>("Combo_DistrictSelection_Custom").selectItem(1);
        ASSERT_EQ(screen->districtCities(), (std::vector<std::string>{"2", "3"}));
        press("Button_DistrictSelection_Branch");
        ASSERT_TRUE(n("Window_District_Branch").getVisible());
    }
    std::string retoolCosts() {
        return value("SELECT IFNULL(GROUP_CONCAT(Cost), '') FROM (SELECT Cost FROM MiscExpenditures WHERE CostType = "
                     "'RetoolBranch' ORDER BY IndexID)");
    }

    RecordingMarkers markers;
    std::unique_ptr<WorldMapScreen> screen;
};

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
        {"2", 0.8, 0.8, "Panel_BranchCantDo", "Label_Branch_CantDo_Message", fake->getWord(31402)},
        {"2", 0.8, 0.4, "Panel_BranchMod", "Label_ModBranch_EstHeader", fake->formatWord(31400, 50, "6,500")},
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

TEST_F(BranchWindowsTest, DistrictRetoolAveragesTheNeedAndChargesOnlyTheBranchesStillOpen) {
    // City 2 needs 50 at (1920 - 1915 + 21) x 50 x 5 = 6,500; Pine needs
    // trunc(100 - 240 / 320 x 100) = 25 at (1920 - 1910 + 21) x 25 x 5 = 3,875.
    branchIn(2, 0.8, 0.4, 1915);
    branchIn(3, 0.8, 0.6, 1910);
    openWest();
    EXPECT_TRUE(n("Panel_BranchView_District").getVisible());
    EXPECT_EQ(textOf("Label_Branch_QD_Branches_VAL_District"), "2");
    press("Button_Branch_Retool_District");
    ASSERT_TRUE(n("Panel_BranchMod_District").getVisible());
    EXPECT_EQ(textOf("Label_ModBranch_EstHeader_District"), fake->formatWord(31401, 37, "10,375"));

    // Pine's branch closes before the order: it is neither retooled nor charged.
    ASSERT_TRUE(gd->closeBranch(0, "3"));
    press("Button_ModBranch_Mod_District");
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_EQ(retoolCosts(), "6500");
    EXPECT_EQ(value("SELECT Dealer_Resources FROM BranchInfo WHERE Company_ID = 0 AND City_ID = 2"), "0.8");
    EXPECT_TRUE(n("Panel_BranchView_District").getVisible());
    EXPECT_EQ(textOf("Label_Branch_QD_Branches_VAL_District"), "1");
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
    press("Button_Branch_QD_Dealers_Add_VAL");
    ASSERT_TRUE(n("Win_Branch_IncreaseDealers").getVisible());
    EXPECT_TRUE(n("Button_Win_Branch_IncreaseDealers_Yes").getVisible());
    EXPECT_FALSE(n("Button_Win_Branch_IncreaseDealers_Yes_District").getVisible());
    const std::string offer = textOf("Label_Win_Branch_IncreaseDealers");
    press("Button_Win_Branch_IncreaseDealers_Yes");
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_FALSE(n("Win_Branch_IncreaseDealers").getVisible());
    EXPECT_EQ(number("SELECT Current_Dealer FROM BranchInfo WHERE Company_ID = 0 AND City_ID = 2"), 11);
    const std::int64_t booked = number("SELECT Cost FROM MiscExpenditures WHERE CostType = 'Dealership Grants'");
    ASSERT_GT(booked, 0);
    EXPECT_EQ(offer, fake->formatWord(32105, addThousandsSeparators(std::to_string(booked)), 1));
    // Grown this year: the view no longer offers more.
    EXPECT_TRUE(n("Panel_BranchView").getVisible());
    EXPECT_FALSE(n("Button_Branch_QD_Dealers_Add_VAL").getVisible());
    // The district's offer takes its own purchase button.
    gd->exec("UPDATE BranchInfo SET DealershipLastBoost = 0 WHERE Company_ID = 0 AND City_ID = 2");
    openWest();
    press("Button_Branch_QD_Dealers_Add_VAL_District");
    EXPECT_TRUE(n("Button_Win_Branch_IncreaseDealers_Yes_District").getVisible());
    EXPECT_FALSE(n("Button_Win_Branch_IncreaseDealers_Yes").getVisible());
}

TEST_F(BranchWindowsTest, DistrictBuilderChoosesItsModeAndResizesEveryBranchWithItsCost) {
    gd->closeBranch(0, "2");
    openWest();
    // No branch in the district: the build panel for both cities.
    EXPECT_TRUE(n("Panel_BranchBuilder_District").getVisible());
    EXPECT_TRUE(n("Button_District_BuildBranch_Build").getVisible());
    // The build and resize buttons share a place, and each shows its own help beside it.
    EXPECT_TRUE(n("Button_Branch_Build_District_Help").getVisible());
    EXPECT_FALSE(n("Button_Branch_Resize_District_Help").getVisible());
    EXPECT_EQ(textOf("Label_District_BuildBranch_Info"), fake->formatWord(27141, 2));
    press("Button_District_BuildBranch_Build");
    ASSERT_EQ(number("SELECT COUNT(*) FROM BranchInfo WHERE Company_ID = 0 AND City_ID IN (2, 3)"), 2);
    EXPECT_TRUE(n("Panel_BranchView_District").getVisible());

    // Every city has one: Build opens the panel to resize them.
    press("Button_Branch_Build_District");
    EXPECT_TRUE(n("Button_BuildBranch_Resize_District").getVisible());
    EXPECT_FALSE(n("Button_District_BuildBranch_Build").getVisible());
    EXPECT_TRUE(n("Button_Branch_Resize_District_Help").getVisible());
    EXPECT_FALSE(n("Button_Branch_Build_District_Help").getVisible());
    EXPECT_EQ(textOf("Label_District_BuildBranch_Info"), fake->formatWord(31404, 2));
    gd->exec("UPDATE BranchInfo SET YearBuilt = 1915 WHERE Company_ID = 0");
    n<gui::ScrollBar>("HScrollBar_District_BuildBranch_DealerResources").setPercentage(0.9f);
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

    // With the yearly limit reached a build is refused at once and a resize on its order;
    // nothing is booked.
    gd->limitNewBranches = true;
    gd->exec("UPDATE GameInfo SET GameInfo_Data = 99 WHERE GameInfo_Varible = 'BranchesBuiltThisYear'");
    const std::int64_t after = number("SELECT COST_CONSTRUCTION FROM CompanyList WHERE ID = 0");
    press("Button_Branch_Build_District");
    EXPECT_TRUE(n("Panel_BranchNoBuild_District").getVisible());
    EXPECT_EQ(textOf("Label_Branch_NoBuildFactory_Message_District"), fake->getWord(31406));
    press("Button_Branch_Resize_District");
    ASSERT_TRUE(n("Panel_BranchBuilder_District").getVisible());
    press("Button_BuildBranch_Resize_District");
    EXPECT_TRUE(n("Panel_BranchNoBuild_District").getVisible());
    EXPECT_EQ(number("SELECT COST_CONSTRUCTION FROM CompanyList WHERE ID = 0"), after);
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
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->getWord(31403));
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
             "Spec_Length, Spec_HP, Spec_Torque, Spec_RPM, Spec_LateralG, Spec_Braking, Spec_AccellerationSix, "
             "Spec_AccellerationHund) VALUES (901, 0, 0, 'Roadster', 'Oak', 1, 1, 1, 'Sedan', 900, 20, 1, 0, 0, 1920, "
             "1234, 5000, 12000, 1234567, 91, 90, 6, 5, 55, 412.5, 95, 140, 3200, 0.81234, 140, 0, 9.5)");
    screen->selectCity("2");
    press("Button_CityInfo_Branch");
    press("Button_Branch_DistributeSelector");
    ASSERT_TRUE(n("Window_BranchMod_CarSelector").getVisible());
    // Nothing picked: refused.
    press("Button_ModBranch_SellFor_Check");
    EXPECT_EQ(fake->sounds.back(), "Error");
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->getWord(27046));
    EXPECT_FALSE(n("Window_ViewCar_Info").getVisible());

    auto& list = n<gui::List>("List_BranchMod_CarSelection_AviableCars");
    int row = -1;
    for (int i = 0; i < list.getNumberOfItems(); ++i)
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
        {"Label_ViewCarInfo_SoldLastMonthVAL", fake->formatWord(31421, "1234")},
        {"Label_ViewCarInfo_ProfitVAL", fake->formatWord(114, "1,234,567")},
        {"Label_ViewCarInfo_UnitCostVAL", fake->formatWord(114, "900")},
        {"Label_ViewCarInfo_Rating_OverallVAL", fake->formatWord(31422, 91)},
        {"Label_ViewCarInfo_Rating_SpecTypeVAL", fake->formatWord(31422, 55)},
        {"Label_ViewCarInfo_LengthVAL", in(5, "cm", 412.5f)},
        // The power joins its speed with " @", the torque with " @ ".
        {"Label_ViewCarInfo_HPVAL", in(2, "hp", 95) + " @3200 RPMs"},
        {"Label_ViewCarInfo_TorqueVAL", in(3, "ft-lbs", 140) + " @ 3200 RPMs"},
        {"Label_ViewCarInfo_RoadholdVAL", "0.8123g"},
        {"Label_ViewCarInfo_BreakingVAL", "60-0: " + in(10, "ft", 140)},
        // No 0-60 time measured.
        {"Label_ViewCarInfo_AccelVAL", fake->getWord(31423)},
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
    gd->exec("UPDATE CarInfo SET Spec_AccellerationSix = 8.9 WHERE Car_ID = 901");
    press("Button_ModBranch_SellFor_Check");
    EXPECT_EQ(textOf("Label_ViewCarInfo_BreakingVAL"), "100-0: " + in(10, "ft", 140));
    EXPECT_EQ(textOf("Label_ViewCarInfo_AccelVAL"), in(9, "", 9.5f, 8.9f));
    EXPECT_EQ(textOf("Label_ViewCarInfo_AccelVAL"), "9.5 s (0-100 km/h)");
    EXPECT_NE(textOf("Label_ViewCarInfo_AccelVAL"), fake->getWord(31423));
}
