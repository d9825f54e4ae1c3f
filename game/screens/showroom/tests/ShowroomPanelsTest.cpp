// The showroom's vehicle list, the information and sales history panels of the design on
// show, and the two panel switches, on a small fixture of the player's designs.
#include <gtest/gtest.h>

#include "ShowroomFixture.h"
#include "gui/CheckBox.h"
#include "gui/List.h"
#include "gui/ScrollBar.h"
#include "gui/TextUser.h"

namespace {

// The player's units for the figures below: lengths in millimetres, weights in pounds,
// speeds in kilometres an hour.
void metricLengths(VideoSettings& v) {
    v.units.distance = "mm";
    v.units.weight = "lbs";
    v.units.bigVolume = "L";
    v.units.smallVolume = "cc";
    v.units.power = "hp";
    v.units.torque = "ft-lbs";
    v.units.fuel = "mpg";
    v.units.speed = v.units.speed2 = "km/h";
}

}  // namespace

TEST_F(ShowroomFixture, TheVehicleListShowsAHundredDesignsAPageAndAChosenRowLeadsToItsDesign) {
    enterShowroom();
    const int first = addDesigns(101);
    press("Button_UpperPanel_ListCars");
    EXPECT_TRUE(shown("Panel_VehicleListLeft"));
    EXPECT_EQ(rowsOf("List_VehicleList").size(), 100u);
    EXPECT_EQ(textOf("Label_VehicleList_Page"), "Page 1 of 2");
    // The previous page on page 1 stays; the next page shows the one left over.
    press("Button_VehicleList_PageLeft");
    EXPECT_EQ(screen->vehicleListPage(), 1);
    press("Button_VehicleList_PageRight");
    press("Button_VehicleList_PageRight");
    EXPECT_EQ(textOf("Label_VehicleList_Page"), "Page 2 of 2");
    ASSERT_EQ(rowsOf("List_VehicleList").size(), 1u);
    select("List_VehicleList", 0);
    EXPECT_EQ(screen->selectedIndex(), 100);
    ASSERT_FALSE(bodyRequests.empty());
    EXPECT_EQ(bodyRequests.back(), screen->vehicleList()[100].Car_ID);
    EXPECT_GE(bodyRequests.back(), first);
    // Two blanks between the parts and after the name, in the monospace font.
    EXPECT_EQ(rowsOf("List_VehicleList").front(), "1909  Base  " + screen->vehicleList()[100].Name + "  ");
    EXPECT_FLOAT_EQ(w<gui::List>("List_VehicleList").getVScrollBar()->getButtonScrollPercent(), 0.17f);
    // A hundred designs exactly make a second, empty page.
    EXPECT_EQ(showroom::turnedPage("Next", "Next", "Prev", 2, 2), 2);
    EXPECT_EQ(showroom::turnedPage("Prev", "Next", "Prev", 1, 2), 1);
}

TEST_F(ShowroomFixture, TheInformationPanelShowsTheDesignsFiguresInThePlayersUnits) {
    metricLengths(fake->video);
    enterShowroom();
    const int car = addDesigns(1);
    builtBodies = {car};
    exec("INSERT INTO RacingChamps (Series, CompID, Wins, ManuChamp, Year, Marque, CarID) VALUES "
         "(1, 0, 3, 1, 1901, 'Acme', " + std::to_string(car) + "), (2, 0, 2, 0, 1902, 'Acme', " + std::to_string(car) + ")");
    exec("INSERT INTO YearAwards (Year, Priority, CarID, CompID, Location) VALUES (1901, 0, " + std::to_string(car) +
         ", 0, 2), (1901, 1, " + std::to_string(car) + ", 0, 0), (1902, 0, " + std::to_string(car) + ", 0, 0)");
    press("Button_UpperPanel_ListCars");
    select("List_VehicleList", 0);
    const std::pair<const char*, const char*> figures[] = {
        {"Label_ViewCarInfo_LengthVAL", "3810 mm"},          // 150 in
        {"Label_ViewCarInfo_WidthVAL", "1524 mm"},
        {"Label_ViewCarInfo_HeightVAL", "1397 mm"},
        {"Label_ViewCarInfo_WeightVAL", "1984 lbs"},         // 900 kg x 2.2046, whole pounds
        {"Label_ViewCarInfo_CargoVAL", "300 L"},
        {"Label_ViewCarInfo_EngineVAL", "2400 cc Petrol Inline-4"},
        {"Label_ViewCarInfo_TrannyVAL", "3-speed Manual"},
        {"Label_ViewCarInfo_HPVAL", "20 hp @ 4800RPMs"},     // 80 % of 6000
        {"Label_ViewCarInfo_TorqueVAL", "50 ft-lbs @ 2400RPMs"},
        {"Label_ViewCarInfo_FuelVAL", "Mileage: 18.5 mpg"},
        {"Label_ViewCarInfo_TopSpeedVAL", "70 km/h"},
        {"Label_ViewCarInfo_TowVAL", "881 lbs"},
        {"Label_ViewCarInfo_RoadholdVAL", "0.7500g"},
        {"Label_ViewCarInfo_BreakingVAL", "Not tested"},
        {"Label_ViewCarInfo_AccelVAL", "Not tested"},
        {"Label_RacingAwards_RacingWins", "Race wins: 5"},
        {"Label_RacingAwards_RacingChampionships", "Championships: 1"},
        {"Label_RacingAwards_RegionalAwards", "Regional awards: 1"},
        {"Label_RacingAwards_GlobalAwards", "Global awards: 2"},
        {"Label_RacingAwards_BestOfAwards", "Best-of awards: 2"}};
    for (const auto& [label, text] : figures) EXPECT_EQ(textOf(label), text) << label;
    EXPECT_FALSE(shown("Win_Design_Error")) << "the body stands in the room";
    // A tested design: the braking distance in metres and the 0-100 km/h time, to a tenth of a second.
    exec("UPDATE CarInfo SET Spec_Braking = 120, Spec_AccellerationHund = 12.4626, Spec_AccellerationSix = 11.46 WHERE Car_ID = " +
         std::to_string(car));
    press("Button_UpperPanel_ListCars");
    press("Button_UpperPanel_ListCars");
    select("List_VehicleList", 0);
    EXPECT_EQ(textOf("Label_ViewCarInfo_BreakingVAL"), "100-0 36 m");
    EXPECT_EQ(textOf("Label_ViewCarInfo_AccelVAL"), "12.5 s (0-100 km/h)");
    fake->video.units.speed = fake->video.units.speed2 = "mph";
    select("List_VehicleList", -1);
    select("List_VehicleList", 0);
    EXPECT_EQ(textOf("Label_ViewCarInfo_AccelVAL"), "11.5 s (0-60 mph)");
    EXPECT_EQ(textOf("Label_ViewCarInfo_BreakingVAL").rfind("60-0 ", 0), 0u);
}

// The engine's size grows smaller and drops the player's offset as its three texts grow
// (n = their bytes + 9: up to 26 the plain size, to 32 fixed, beyond that 10 fixed); an
// engine not measured by displacement names its layout and cylinders in the plain size.
TEST_F(ShowroomFixture, TheEngineLabelTakesItsSizeFromTheLengthOfItsTexts) {
    metricLengths(fake->video);
    enterShowroom();
    const int car = addDesigns(1);
    const struct {
        const char *layout, *cylinders, *fuel;
        int displacement;
        const char *text, *font;
    } cases[] = {{"Inline-", "8", "Biodiesel", 1, "2400 cc Biodiesel Inline-8", "Sans.12"},             // n 26
                 {"Inline-", "12", "Biodiesel", 1, "2400 cc Biodiesel Inline-12", "Sans.12 fixed"},      // n 27
                 {"Early Electric-", "2", "Ethanol", 1, "2400 cc Ethanol Early Electric-2", "Sans.12 fixed"},  // n 32
                 {"Early Electric-", "2", "Electric", 1, "2400 cc Electric Early Electric-2", "Sans.10 fixed"},  // n 33
                 {"Early Electric-", "Twin motors", "Electric", 0, "Early Electric- Twin motors", "Sans.12"}};
    for (const auto& c : cases) {
        exec(std::string("UPDATE EngineInfo SET Layout = '") + c.layout + "', Cylinders = '" + c.cylinders +
             "', Fueltype = '" + c.fuel + "', UsesDisplacement = " + std::to_string(c.displacement) +
             " WHERE Engine_ID = (SELECT Engine_ID FROM CarInfo WHERE Car_ID = " + std::to_string(car) + ")");
        press("Button_UpperPanel_ListCars");
        press("Button_UpperPanel_ListCars");
        select("List_VehicleList", 0);
        EXPECT_EQ(textOf("Label_ViewCarInfo_EngineVAL"), c.text) << c.layout << c.cylinders;
        const auto& segments = w<gui::TextUser>("Label_ViewCarInfo_EngineVAL").getTextSegments();
        ASSERT_FALSE(segments.empty());
        EXPECT_EQ(segments.front().font, c.font) << c.layout << c.cylinders;
    }
}

TEST_F(ShowroomFixture, ADesignWithoutAStoredBodyStillShowsItsFiguresAndSaysSo) {
    enterShowroom();
    addDesigns(1);
    press("Button_UpperPanel_ListCars");
    select("List_VehicleList", 0);
    EXPECT_TRUE(shown("Win_Design_Error"));
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->getWord(2409));
    EXPECT_EQ(textOf("Label_ViewCarInfo_RoadholdVAL"), "0.7500g");
}

TEST_F(ShowroomFixture, TheSalesHistoryListsEachPeriodWithTheRankTotalAndAverage) {
    enterShowroom();
    const int car = addDesigns(3);
    const std::string id = std::to_string(car), other = std::to_string(car + 1);
    exec("INSERT INTO YearlyAutoBreakdown (CompanyID, CarID, Sales, Year) VALUES (0, " + id + ", 100, 1901), (0, " + id +
         ", 251, 1902), (0, " + other + ", 500, 1901)");
    exec("INSERT INTO MonthlyAutoBreakdown (CompanyID, CarID, Sales, Year, Month) VALUES (0, " + id + ", 40, 1902, 11), (0, " +
         id + ", 1234, 1902, 12), (0, " + id + ", 7, 1903, 1)");
    // Before a design is chosen the form buttons change nothing, not even the chart buttons.
    const bool yearChart = w("Button_History_TotalSales_Year_Graph").getVisible(),
               monthChart = w("Button_History_TotalSales_Month_Graph").getVisible();
    press("Button_MonthlyHIstory");
    EXPECT_EQ(w("Button_History_TotalSales_Year_Graph").getVisible(), yearChart);
    EXPECT_EQ(w("Button_History_TotalSales_Month_Graph").getVisible(), monthChart);
    EXPECT_TRUE(rowsOf("List_History").empty());
    press("Button_UpperPanel_ListCars");
    select("List_VehicleList", 0);
    ASSERT_EQ(screen->vehicleList()[0].Car_ID, car);
    EXPECT_EQ(rowsOf("List_History"), (std::vector<std::string>{"Month    Sold          ",
                                                                "1\\1901   100           ",
                                                                "1\\1902   251           "}));
    EXPECT_EQ(textOf("Label_History_RankVAL"), "2 of 2");
    EXPECT_EQ(textOf("Label_History_TotalSalesVAL"), "351");
    EXPECT_EQ(textOf("Label_History_AvgSales"), fake->getWord(2249));
    EXPECT_EQ(textOf("Label_History_AvgSalesVAL"), "175") << "the remainder is dropped";
    EXPECT_TRUE(shown("Button_History_TotalSales_Year_Graph"));
    press("Button_MonthlyHIstory");
    EXPECT_EQ(rowsOf("List_History").size(), 4u);
    EXPECT_EQ(rowsOf("List_History")[2], "12\\1902  1234          ");
    EXPECT_EQ(textOf("Label_History_TotalSalesVAL"), "1,281");
    EXPECT_EQ(textOf("Label_History_AvgSalesVAL"), "427");
    EXPECT_EQ(textOf("Label_History_AvgSales"), fake->getWord(2250));
    EXPECT_FALSE(w("Button_History_TotalSales_Year_Graph").getVisible());
    EXPECT_TRUE(w("Button_History_TotalSales_Month_Graph").getVisible());
    // A design that never sold: no rows but the header and an average of 0; the rank is
    // written once per listed period, so with none it keeps its last text.
    select("List_VehicleList", 2);
    EXPECT_EQ(rowsOf("List_History").size(), 1u);
    EXPECT_EQ(textOf("Label_History_TotalSalesVAL"), "0");
    EXPECT_EQ(textOf("Label_History_AvgSalesVAL"), "0");
    EXPECT_EQ(textOf("Label_History_RankVAL"), "2 of 2");
    // The scroll bar's button is sized for nine rows over the periods, the header not counted.
    for (int month = 1; month <= 10; ++month)
        exec("INSERT INTO MonthlyAutoBreakdown (CompanyID, CarID, Sales, Year, Month) VALUES (0, " + std::to_string(car + 2) +
             ", 1, 1904, " + std::to_string(month) + ")");
    press("Button_MonthlyHIstory");
    ASSERT_EQ(rowsOf("List_History").size(), 11u);
    EXPECT_FLOAT_EQ(w<gui::List>("List_History").getVScrollBar()->getButtonShare(), 0.9f);
    // Monthly sales but no yearly row yet: the design is not in the ranking.
    EXPECT_EQ(textOf("Label_History_RankVAL"), "0 of 2");
}

TEST_F(ShowroomFixture, ThePanelSwitchesAndCloseButtonsFollowTheVehicleList) {
    enterShowroom();
    addDesigns(1);
    press("Button_UpperPanel_ListCars");
    select("List_VehicleList", 0);
    EXPECT_TRUE(shown("Panel_ViewCarInfo_Main"));
    EXPECT_TRUE(shown("Panel_HIstory_Main"));
    press("Button_Close_ViewCarInfo");
    EXPECT_FALSE(w<gui::CheckBox>("CheckBox_Specs").getChecked());
    EXPECT_FALSE(shown("Panel_ViewCarInfo_Main"));
    EXPECT_TRUE(shown("Panel_HIstory_Main"));
    // Closing the list takes both panels; opening it again leaves them closed until a choice.
    press("Button_Close_VehiclePanel");
    EXPECT_FALSE(shown("Panel_HIstory_Main"));
    press("Button_UpperPanel_ListCars");
    EXPECT_FALSE(shown("Panel_HIstory_Main"));
    w<gui::CheckBox>("CheckBox_Specs").setChecked(true);
    EXPECT_TRUE(shown("Panel_ViewCarInfo_Main"));
    EXPECT_TRUE(shown("Panel_HIstory_Main"));
    // With the list closed, ticking a box shows nothing.
    press("Button_UpperPanel_ListCars");
    w<gui::CheckBox>("CheckBox_Specs").setChecked(false);
    w<gui::CheckBox>("CheckBox_Specs").setChecked(true);
    EXPECT_FALSE(shown("Panel_ViewCarInfo_Main"));
}
