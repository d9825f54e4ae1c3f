// How far branches ship, through the world map's widget tree on the tiny world: the head
// office's city Oakton (2) has a branch and a factory; Pine (3) lies about 111 km east of it on the
// equator and N'Djamena (1) about 1,111 km; the district "West" holds Oakton and Pine.
#include <cstdlib>

#include "MapWindowFixture.h"
#include "base/TextConversion.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/List.h"
#include "gui/ListItem.h"
#include "gui/ScrollBar.h"
#include "screens/worldmap/ShippingPanel.h"

using worldmap::shippingReach;
using worldmap::shippingSliderFor;
TEST(ShippingReach, SliderPositionsTurnIntoWholeKilometresAndBack) {
    // trunc(p x 20004 + 1); everywhere while production runs itself.
    EXPECT_EQ(shippingReach(0.0f, false), 1);
    EXPECT_EQ(shippingReach(1.0f, false), 20005);
    EXPECT_EQ(shippingReach(0.5f, false), 10003);
    EXPECT_EQ(shippingReach(0.0f, true), 25000);
    // A stored distance sits at km / 20004, a district's average at km / 20005, never past the
    // far right. Read back, 500 / 20004 in single precision gives 501 km; 1,200 over 20005 gives 1,200.
    struct Stored {
        double km, span;
        float position;
        int reach;
    };
    const Stored stored[] = {{500, 20004, 500 / 20004.0f, 501}, {20004, 20004, 1, 20005}, {20005, 20004, 1, 20005},
                             {1200, 20005, 1200 / 20005.0f, 1200}, {0, 20004, 0, 1}};
    for (const Stored& r : stored) {
        EXPECT_FLOAT_EQ(shippingSliderFor(r.km, r.span), r.position) << r.km;
        EXPECT_EQ(shippingReach(shippingSliderFor(r.km, r.span), false), r.reach) << r.km;
    }
    // 500 x 0.621371 = 310.69; 20005 x 0.621371 = 12430.53.
    EXPECT_EQ(worldmap::milesOf(500), 310);
    EXPECT_EQ(worldmap::milesOf(20005), 12430);
}

class ShippingPanelTest : public MapWindowFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        ASSERT_TRUE(makeGame("Map", 1920, 1));
        MapInfo& map = services->addMap(*services->selectedMap());
        MapChange change;
        change.year = 1900;
        change.cityTexture = "dotCity";
        change.branchTexture = "dotBranch";
        change.factoryTexture = "dotFactory";
        map.MapChanges[1900] = change;
        gd->exec("UPDATE CitiesInfo SET Cords_LAT = 0, Cords_LONG = CASE City_ID WHEN 2 THEN 0 WHEN 3 THEN 1 ELSE 10 END");
        for (const auto& [km, city] : gd->distanceMap(2)) distance[city] = km;
        ASSERT_GT(distance[3], 100);
        ASSERT_GT(distance[1], 1000);
        startMap();
        branch = gd->getBranch(0, "2");
        ASSERT_NE(branch, 0);
        ASSERT_TRUE(gd->saveCustomDistrict("West", "2,3"));
    }
    std::string branchValue(const char* column, std::int64_t id) {
        return value(std::string("SELECT ") + column + " FROM BranchInfo WHERE Branch_ID = " + std::to_string(id));
    }
    void openCityShipping() {
        screen->selectCity("2");
        press("Button_CityInfo_Branch");
        press("Button_Branch_SetShipping");
    }
    void openWestShipping() {
        press("Button_UpperPanel_Districting");
        n<gui::ComboBox>("Combo_DistrictSelection_District").selectItem(1);
        press("Button_DistrictSelection_Branch");
        press("Button_Branch_SetShipping_District");
        ASSERT_TRUE(n("Panel_BranchShipping_District").getVisible());
    }
    // A vehicle of the player offered at the branch of city: its offer row's id.
    std::int64_t offer(int city, std::int64_t branchId, int maxDistance, int lockDistance) {
        gd->exec("INSERT OR IGNORE INTO CarInfo (Car_ID, Company_ID, Creator_ID, Name, Trim, Chassis_ID, Engine_ID, "
                 "Gearbox_ID, CarType, unitcost, manureq, Status, Completion_Time, isRaceCar, YearBuilt, "
                 "sold_last_month, year_to_date, sold_last_year, profit, Rating_Overall, CarTypeRating) VALUES (901, 0, "
                 "0, 'Roadster', 'Oak', 1, 1, 1, 'Sedan', 900, 20, 1, 0, 0, 1920, 0, 0, 0, 0, 50, 50)");
        gd->exec("INSERT INTO CarDistro (Company_ID, Car_ID, Car_Name, Car_Trim, CarType, City_ID, Branch_ID, SellPrice, "
                 "MaxDistance, LockDistance, Sold_This_Month, Possible_Sales, DistrictLock, DistrictName, "
                 "DistrictCityList) VALUES (0, 901, 'Roadster', 'Oak', 'Sedan', " + std::to_string(city) + ", " +
                 std::to_string(branchId) + ", 2000, " + std::to_string(maxDistance) + ", " +
                 std::to_string(lockDistance) + ", 1234, 0, 0, '', '')");
        return std::atoll(value("SELECT MAX(Index_ID) FROM CarDistro").c_str());
    }

    // A slider position that reads back as exactly km.
    static float positionFor(int km) { return static_cast<float>((km - 0.5) / 20004.0); }

    std::map<int, int> distance;
    std::int64_t branch = 0;
};

TEST_F(ShippingPanelTest, TheSliderOverTheMapColoursEveryCityByReach) {
    // A finished factory of the player in N'Djamena turns it orange beyond reach.
    gd->exec("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, Finish_Turns) VALUES (950, 0, 1, 0)");
    openCityShipping();
    ASSERT_TRUE(n("Panel_BranchShipping").getVisible());
    press("Button_BranchShipping_AdjustDistance");
    ASSERT_TRUE(n("SetDistancePanel").getVisible());
    // The branch's mode: its own way back only, no vehicle figures, and the map picks no city.
    EXPECT_TRUE(n("Button_SDP_Branch_Return").getVisible());
    for (const char* w : {"SetDistancePanelInfo", "Button_SDP_Return", "CheckBox_SDP_Lock", "Label_SDP_HighestPrice"})
        EXPECT_FALSE(n(w).getVisible()) << w;
    EXPECT_FALSE(n("Window_Branch").getVisible());
    EXPECT_FALSE(screen->mapClicksAllowed());

    struct Case {
        int reach;
        const char* one;
        const char* pine;
    };
    // A city exactly at the reach is within it; the picked city always is.
    const Case cases[] = {{1, "map_orange_city", "map_red_city"},
                          {distance[3] - 1, "map_orange_city", "map_red_city"},
                          {distance[3], "map_orange_city", "map_green_city"},
                          {distance[1], "map_green_city", "map_green_city"}};
    for (const Case& c : cases) {
        n<gui::ScrollBar>("HScrollBar_SDP_ShipDist").setPercentage(positionFor(c.reach));
        EXPECT_EQ(markers.materials[2], "map_green_city") << c.reach;
        EXPECT_EQ(markers.materials[3], c.pine) << c.reach;
        EXPECT_EQ(markers.materials[1], c.one) << c.reach;
    }
    // Without a factory there the far city is red.
    gd->exec("DELETE FROM FactoryInfo WHERE Factory_ID = 950");
    n<gui::ScrollBar>("HScrollBar_SDP_ShipDist").setPercentage(0.0f);
    EXPECT_EQ(markers.materials[1], "map_red_city");

    press("Button_SDP_Branch_Return");
    EXPECT_FALSE(n("SetDistancePanel").getVisible());
    EXPECT_TRUE(n("Window_Branch").getVisible());
    // The branch window back over the map keeps its cities from the pointer until it closes.
    EXPECT_FALSE(screen->mapClicksAllowed());
    n("Window_Branch").hide();
    n("Window_MainTutorial_Start").hide();  // the branch tour's offer, which waits for an answer
    EXPECT_TRUE(screen->mapClicksAllowed());
    EXPECT_EQ(markers.materials, (std::map<int, std::string>{{1, "dotCity"}, {2, "dotFactory"}, {3, "dotCity"}}));
}

TEST_F(ShippingPanelTest, AVehiclePickedShowsItsFiguresInReachAndItsOwnWayBack) {
    offer(2, branch, 700, 1);
    screen->selectCity("2");
    press("Button_CityInfo_Branch");
    press("Button_Branch_DistributeSelector");
    auto& list = n<gui::List>("List_BranchMod_CarSelection_AviableCars");
    int row = -1;
    for (int i = 0; i < static_cast<int>(list.getNumberOfItems()); ++i)
        if (dynamic_cast<gui::TextUser*>(list.getItem(i))->getText().find("Roadster") != std::string::npos) row = i;
    ASSERT_GE(row, 0);
    list.selectItem(row);
    EXPECT_EQ(textOf("Label_SetDistancePanelInfo_SaleVal"), fake->formatWord(3444, "1,234"));
    EXPECT_EQ(textOf("Label_SetDistancePanelInfo_ShippingAreaVal"), fake->formatWord(3444, "0"));
    EXPECT_TRUE(n<gui::CheckBox>("CheckBox_SDP_Lock").getChecked());
    // The slider sits at the offer's own 700 km over 20004, which reads back as 701.
    EXPECT_FLOAT_EQ(n<gui::ScrollBar>("HScrollBar_SDP_ShipDist").getPercentage(), 700 / 20004.0f);
    EXPECT_EQ(shippingReach(n<gui::ScrollBar>("HScrollBar_SDP_ShipDist").getPercentage(), false), 701);

    press("Button_FactoryMod_SetDistance");
    for (const char* w : {"SetDistancePanel", "SetDistancePanelInfo", "Button_SDP_Return", "CheckBox_SDP_Lock",
                          "Label_SDP_HighestPrice"})
        EXPECT_TRUE(n(w).getVisible()) << w;
    EXPECT_FALSE(n("Button_SDP_Branch_Return").getVisible());
    EXPECT_FALSE(n("Window_BranchMod_CarSelector").getVisible());
    // Nothing builds the vehicle and none is in store: no carriage to name.
    EXPECT_EQ(textOf("Label_SDP_HighestPrice"), fake->getWord(14890));
    // Escape goes back as the return button does.
    screen->onEscape();
    EXPECT_TRUE(n("Window_BranchMod_CarSelector").getVisible());
    EXPECT_FALSE(n("SetDistancePanelInfo").getVisible());
    EXPECT_FALSE(n("SetDistancePanel").getVisible());

    // Opening the branch's own shipping forgets the vehicle: its figures stay as they were.
    press("Button_Branch_SetShipping");
    n<gui::TextUser>("Label_SetDistancePanelInfo_ShippingAreaVal").setText("unchanged");
    press("Button_BranchShipping_AdjustDistance");
    n<gui::ScrollBar>("HScrollBar_SDP_ShipDist").setPercentage(0.3f);
    EXPECT_EQ(textOf("Label_SetDistancePanelInfo_ShippingAreaVal"), "unchanged");
}

TEST_F(ShippingPanelTest, TheCityPanelShowsAndStoresTheBranchsShipping) {
    const std::int64_t unlocked = offer(2, branch, 900, 0), locked = offer(2, branch, 900, 1);
    struct Case {
        int distance, inherit;
        const char* district;
        std::string shown, note;
    };
    // Kilometres and miles as plain numbers: 12,000 km are 7,456 whole miles.
    const Case cases[] = {{12000, 0, "", fake->formatWord(14913, "12000", "7456"), ""},
                          {500, 0, "", fake->formatWord(14913, "500", "310"), ""},
                          {500, 1, "West", fake->formatWord(14490, "West"), fake->formatWord(14914, "West")}};
    for (const Case& c : cases) {
        gd->exec("UPDATE BranchInfo SET MaxDistance = " + std::to_string(c.distance) + ", InheritShipping = " +
                 std::to_string(c.inherit) + ", DistrictName = '" + c.district + "' WHERE Branch_ID = " + std::to_string(branch));
        n("Window_Branch").hide();
        openCityShipping();
        ASSERT_TRUE(n("Panel_BranchShipping").getVisible());
        EXPECT_EQ(textOf("Label_BranchShipping_CurrentShippingDistance"), c.shown);
        EXPECT_EQ(textOf("Label_BranchShipping_CurrentShippingDistanceSubnote"), c.note);
        EXPECT_EQ(n<gui::CheckBox>("CheckBox_BranchShipping_Inherit").getChecked(), c.inherit == 1);
    }
    // Stored without moving the slider: 500 / 20004 reads back as 501 km. A clear inherit box
    // drops the inherited district with the flag; the offers without their own distance follow.
    n<gui::CheckBox>("CheckBox_BranchShipping_Inherit").setChecked(false);
    press("Button_BranchShipping_SetShipping");
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_EQ(branchValue("MaxDistance", branch), "501");
    EXPECT_EQ(branchValue("InheritShipping || '/' || DistrictName", branch), "0/");
    EXPECT_EQ(value("SELECT MaxDistance FROM CarDistro WHERE Index_ID = " + std::to_string(unlocked)), "501");
    EXPECT_EQ(value("SELECT MaxDistance FROM CarDistro WHERE Index_ID = " + std::to_string(locked)), "900");
    EXPECT_EQ(value("SELECT RecentReport FROM PlayerActions ORDER BY rowid DESC LIMIT 1"), fake->getWord(17119));
    EXPECT_TRUE(n("Panel_BranchView").getVisible());

    // The inherit choice refused: the distance is stored on its own, the choice is not, and
    // the window says so.
    openCityShipping();
    n<gui::ScrollBar>("HScrollBar_SDP_ShipDist").setPercentage(positionFor(800));
    n<gui::CheckBox>("CheckBox_BranchShipping_Inherit").setChecked(true);
    gd->exec("CREATE TRIGGER no_inherit BEFORE UPDATE OF InheritShipping ON BranchInfo BEGIN SELECT RAISE(ABORT, 'no'); END");
    const auto actions = value("SELECT COUNT(*) FROM PlayerActions");
    press("Button_BranchShipping_SetShipping");
    EXPECT_EQ(fake->sounds.back(), "Error");
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->getWord(27055));
    EXPECT_EQ(branchValue("MaxDistance", branch), "800");
    EXPECT_EQ(value("SELECT MaxDistance FROM CarDistro WHERE Index_ID = " + std::to_string(unlocked)), "800");
    EXPECT_EQ(branchValue("InheritShipping", branch), "0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM PlayerActions"), actions) << "no entry for a store that failed";
}

TEST_F(ShippingPanelTest, ThePanelsAreRefusedWhileProductionRunsItself) {
    gd->autoProduce = true;
    screen->selectCity("2");
    press("Button_CityInfo_Branch");
    press("Button_Branch_SetShipping");
    EXPECT_FALSE(n("Panel_BranchShipping").getVisible());
    EXPECT_TRUE(n("Panel_BranchNoBuild").getVisible());
    EXPECT_EQ(textOf("Label_Branch_NoBuildFactory_Message"), fake->getWord(14906));
    press("Button_UpperPanel_Districting");
    n<gui::ComboBox>("Combo_DistrictSelection_District").selectItem(1);
    press("Button_DistrictSelection_Branch");
    press("Button_Branch_SetShipping_District");
    EXPECT_FALSE(n("Panel_BranchShipping_District").getVisible());
    EXPECT_EQ(textOf("Label_Branch_NoBuildFactory_Message_District"), fake->getWord(14906));
}

TEST_F(ShippingPanelTest, TheDistrictPanelStoresOneSettingOnEveryBranchAndTellsARefusal) {
    ASSERT_TRUE(gd->insertNewBranch(0, "3", 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 1000, 100, 10, 5, 5));
    const std::int64_t pine = gd->getBranch(0, "3");
    gd->exec("UPDATE BranchInfo SET MaxDistance = CASE Branch_ID WHEN " + std::to_string(branch) +
             " THEN 300 ELSE 0 END WHERE Company_ID = 0");
    const std::int64_t locked = offer(3, pine, 900, 1);
    openWestShipping();
    // The premade district of Oakton's country, as the district selection lists it.
    const std::string country = value("SELECT City_COUNTRY FROM CitiesInfo WHERE City_ID = 2");
    const std::string countryCities = value("SELECT GROUP_CONCAT(City_ID) FROM (SELECT City_ID FROM CitiesInfo WHERE "
                                            "City_COUNTRY = '" + country + "' ORDER BY City_NAME)");
    auto& premadeCombo = n<gui::ComboBox>("Combo_BranchShipping_SetShippingDistrict_Premade_District");
    int premade = -1;
    for (int i = 0; i < static_cast<int>(premadeCombo.getNumberOfItems()); ++i)
        if (dynamic_cast<gui::TextUser*>(premadeCombo.getItem(i))->getText() == country) premade = i;
    ASSERT_GE(premade, 1);
    // Only branches with a distance count for the average: 300 km, 186 miles.
    EXPECT_EQ(textOf("Label_BranchShipping_CurrentShippingDistance_District"), fake->formatWord(14897, "300", "186"));
    EXPECT_EQ(textOf("Label_BranchShipping_Inherit_CurrentLock"), "");

    struct Case {
        const char* store;
        int premade, custom;
        bool inherit;
        std::string distances;  // Oakton's, Pine's
        std::string district;   // both branches' inherited district
        std::string offerRow;   // Pine's locked offer: distance, lock, district, cities
    };
    // Custom entry 1 is West (entry 0 of both combos is none).
    const Case cases[] = {
        {"Button_BranchShipping_AdjustDistance_District", 0, 0, true, "800,800", "", "900/0//"},
        {"Button_BranchShipping_SetShipping_District", premade, 0, true, "20005,20005", country,
         "900/1/" + country + "/" + countryCities},
        {"Button_BranchShipping_SetShipping_District", 0, 1, false, "20005,20005", "", "900/1/West/2,3"},
        {"Button_BranchShipping_SetShipping_District", 0, 0, false, "800,800", "", "900/0//"},
    };
    for (const Case& c : cases) {
        n<gui::ScrollBar>("HScrollBar_BranchShipping_SetShippingDistance_District").setPercentage(positionFor(800));
        n<gui::ComboBox>("Combo_BranchShipping_SetShippingDistrict_Premade_District").selectItem(c.premade);
        n<gui::ComboBox>("Combo_BranchShipping_SetShippingDistrict_Custom_District").selectItem(c.custom);
        n<gui::CheckBox>("CheckBox_BranchShipping_Inherit_District").setChecked(c.inherit);
        press(c.store);
        EXPECT_EQ(fake->sounds.back(), "Success") << c.store;
        EXPECT_EQ(value("SELECT GROUP_CONCAT(MaxDistance) FROM (SELECT MaxDistance FROM BranchInfo WHERE Company_ID = 0 "
                        "AND City_ID IN (2, 3) ORDER BY City_ID)"),
                  c.distances);
        EXPECT_EQ(value("SELECT GROUP_CONCAT(InheritShipping || DistrictName) FROM BranchInfo WHERE Company_ID = 0 AND "
                        "City_ID IN (2, 3)"),
                  std::string(c.inherit ? "1" : "0") + c.district + "," + (c.inherit ? "1" : "0") + c.district);
        EXPECT_EQ(value("SELECT MaxDistance || '/' || DistrictLock || '/' || DistrictName || '/' || DistrictCityList FROM "
                        "CarDistro WHERE Index_ID = " + std::to_string(locked)),
                  c.offerRow);
        // Reopened with what was stored: every branch inherits the district it shows.
        EXPECT_TRUE(n("Panel_BranchShipping_District").getVisible());
        EXPECT_EQ(n<gui::CheckBox>("CheckBox_BranchShipping_Inherit_District").getChecked(), c.inherit);
        EXPECT_EQ(textOf("Label_BranchShipping_Inherit_CurrentLock"),
                  c.district.empty() ? "" : fake->formatWord(14490, c.district));
    }
    EXPECT_EQ(value("SELECT COUNT(*) FROM PlayerActions WHERE RecentReport = '" + fake->getWord(17119) + "'"), "0");

    // Pine's branch refuses the change: it keeps its distance, the head office city's branch
    // takes the new one, and the window says they were not all stored.
    gd->exec("CREATE TRIGGER no_pine BEFORE UPDATE ON BranchInfo WHEN OLD.Branch_ID = " + std::to_string(pine) +
             " BEGIN SELECT RAISE(ABORT, 'no'); END");
    n<gui::ScrollBar>("HScrollBar_BranchShipping_SetShippingDistance_District").setPercentage(positionFor(1200));
    press("Button_BranchShipping_AdjustDistance_District");
    EXPECT_EQ(fake->sounds.back(), "Error");
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->getWord(27055));
    EXPECT_EQ(value("SELECT GROUP_CONCAT(MaxDistance) FROM (SELECT MaxDistance FROM BranchInfo WHERE Company_ID = 0 "
                    "AND City_ID IN (2, 3) ORDER BY City_ID)"),
              "1200,800");
}

TEST_F(ShippingPanelTest, EachShippingWarningButtonExplainsItsOwnSetting) {
    const std::pair<const char*, int> buttons[] = {{"Button_BranchShipping_SetShippingDistance_Warning", 14893},
                                                   {"Button_BranchShipping_SetShippingDistrict_Warning", 14894},
                                                   {"Button_ModBranch_SetShippingDistance_Warning", 14899},
                                                   {"Button_ModBranch_SetShippingDistrict_Warning", 14900}};
    for (const auto& [button, word] : buttons) {
        n("Window_TutorialNormal").hide();
        press(button);
        EXPECT_TRUE(n("Window_TutorialNormal").getVisible()) << button;
        EXPECT_EQ(textOf("Label_TutorialStuff_TutorialNormalText"), fake->words.at(word)) << button;
    }
}
