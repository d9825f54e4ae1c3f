// The automatic production windows of a factory and of a district through the map's widget
// tree on the tiny world: the head office's city 2 and Pine (3), each with a finished factory,
// make up the custom district "West"; the player owns 41 listable designs, one bought design
// and one still in development.
#include <cstdlib>

#include "screens/common/tests/ScreenFixture.h"
#include "gui/Window.h"
#include "MapWindowFixture.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/ListItem.h"
#include "gui/ScrollBar.h"
#include "gui/TextUser.h"
#include "screens/worldmap/WorldMapScreen.h"

namespace {

class AutoProductionWindowsTest : public MapWindowFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        ASSERT_TRUE(makeGame("Map", 1920, 1));
        startMap();
        screen->selectCity("3");
        press("Button_CityInfo_Factories");
        n<gui::ScrollBar>("HScrollBar_BuildFactory_FactoryLines").setPercentage(0.5f);
        press("Button_BuildFactory_Build");
        gd->exec("UPDATE FactoryInfo SET Finish_Turns = 0, MaxCarsInProduction = 10 WHERE Company_ID = 0");
        ASSERT_TRUE(gd->saveCustomDistrict("West", "2,3"));
        ASSERT_EQ(value("SELECT COUNT(*) FROM CarInfo WHERE Company_ID = 0 AND Status = 1"), "0");
        // The parts every design is built of.
        gd->exec("INSERT INTO ChassisInfo (Chassis_ID, Company_ID) VALUES (1, 0)");
        gd->exec("INSERT INTO EngineInfo (Engine_ID, Company_ID) VALUES (1, 0)");
        gd->exec("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID) VALUES (1, 0)");
        // Design 1000 + i is built in 1960 - i, so the newest first lists them by id.
        for (int i = 0; i < 41; ++i) insertDesign(1000 + i, 1960 - i, "-1", 0);
        insertDesign(2000, 1970, "4", 0);  // bought from another company
        insertDesign(2001, 1971, "-1", 6);  // still being designed
        gd->autoProduce = true;
    }
    void insertDesign(int id, int year, const std::string& boughtFrom, int monthsLeft) {
        gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Creator_ID, Name, Trim, Chassis_ID, Engine_ID, Gearbox_ID, "
                 "CarType, unitcost, manureq, Status, Completion_Time, isRaceCar, YearBuilt, RebadgeBuyFromCompID) "
                 "VALUES (" + std::to_string(id) + ", 0, 0, 'M" + std::to_string(id) + "', 'Oak', 1, 1, 1, 'Sedan', 900, "
                 "20, 1, " + std::to_string(monthsLeft) + ", 0, " + std::to_string(year) + ", " + boughtFrom + ")");
    }
    static std::string row(int id) { return std::to_string(1960 - (id - 1000)) + " Oak M" + std::to_string(id); }
    std::vector<std::string> rows(const std::string& list) {
        std::vector<std::string> out;
        auto& l = n<gui::List>(list);
        for (size_t i = 0; i < l.getNumberOfItems(); ++i) out.push_back(dynamic_cast<gui::TextUser*>(l.getItem(i))->getText());
        return out;
    }
    void select(const std::string& list, size_t index) { n<gui::List>(list).selectItem(index); }
    void openCity() {
        screen->selectCity("3");
        if (!n("Window_Factory").getVisible()) press("Button_CityInfo_Factories");
        press("Button_Factory_Produce");
    }
    void openWest() {
        press("Button_UpperPanel_Districting");
        n<gui::ComboBox>("Combo_DistrictSelection_District").selectItem(1);
        press("Button_DistrictSelection_Factory");
        ASSERT_TRUE(n("Window_District_Factory").getVisible());
        press("Button_District_Factory_Produce");
    }
    // Marque limit and models of the factories of cities 2 and 3, and the company's region switch.
    std::string stored() {
        return value("SELECT GROUP_CONCAT(APMarqueLimit || ':' || APModelLimit, ' ') FROM (SELECT * FROM FactoryInfo "
                     "WHERE Company_ID = 0 AND City_ID IN (2, 3) ORDER BY City_ID)") +
               " region " + value("SELECT APRegionRestricted FROM CompanyList WHERE ID = 0");
    }
    void refuseWritesTo(int city) {
        gd->exec("CREATE TRIGGER refuse BEFORE UPDATE ON FactoryInfo WHEN NEW.City_ID = " + std::to_string(city) +
                 " AND NEW.Company_ID = 0 BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }
    std::string word(int id) { return fake->words.at(id); }
};

const char* const kAvailable = "List_FactoryAutoProduction_AvalableVehicles";
const char* const kLimited = "List_FactoryAutoProduction_LimitedTo";

}  // namespace

TEST_F(AutoProductionWindowsTest, TheFactoryWindowPagesTheDesignsAndMovesThemBetweenItsLists) {
    openCity();
    ASSERT_TRUE(n("Win_FactoryAutoProduction").getVisible());
    EXPECT_FALSE(n("Window_FactoryMod_CarSelector").getVisible());
    // It takes the place of the factory window's panels.
    EXPECT_FALSE(n("Panel_FactorViewDetails").getVisible());
    EXPECT_EQ(textOf("Label_FactoryAutoProduction_Header"), word(5016));
    EXPECT_EQ(textOf("Label_FactoryAutoProduction_MarqueRestricted"),
              fake->formatWord(5018, gd->getCompanyNameByID(0)));
    // No model limit yet: the one row that says so.
    EXPECT_EQ(rows(kLimited), (std::vector<std::string>{word(3590)}));
    // 43 designs make two pages; the bought one and the unfinished one are not listed.
    auto page1 = rows(kAvailable);
    ASSERT_EQ(page1.size(), 40u);
    EXPECT_EQ(page1.front(), row(1000));
    EXPECT_EQ(page1.back(), row(1039));
    EXPECT_EQ(textOf("Label_FactoryAutoProduction_Avalable_Page"), fake->formatWord(13812, 1, 2));
    press("Button_FactoryAutoProduction_Avalable_PageRight");
    press("Button_FactoryAutoProduction_Avalable_PageRight");
    EXPECT_EQ(rows(kAvailable), (std::vector<std::string>{row(1040)}));
    EXPECT_EQ(textOf("Label_FactoryAutoProduction_Avalable_Page"), fake->formatWord(13812, 2, 2));

    // Add and Remove without a pick are refused.
    fake->sounds.clear();
    press("Button_FactoryAutoProduction_Add");
    press("Button_FactoryAutoProduction_Remove");
    EXPECT_EQ(fake->sounds, (std::vector<std::string>{"Error", "Error"}));
    // The one design of page 2 added: 42 designs, still two pages, page 2 stays and is empty.
    select(kAvailable, 0);
    press("Button_FactoryAutoProduction_Add");
    EXPECT_EQ(rows(kLimited), (std::vector<std::string>{row(1040)}));
    EXPECT_TRUE(rows(kAvailable).empty());
    EXPECT_EQ(textOf("Label_FactoryAutoProduction_Avalable_Page"), fake->formatWord(13812, 2, 2));
    press("Button_FactoryAutoProduction_Avalable_PageLeft");
    select(kAvailable, 3);
    press("Button_FactoryAutoProduction_Add");
    EXPECT_EQ(rows(kLimited), (std::vector<std::string>{row(1040), row(1003)}));
    EXPECT_EQ(rows(kAvailable)[3], row(1004));
    // A removed design goes back to the end of the designs: here the 40th listed, as the
    // two unlisted designs stand before it.
    select(kLimited, 0);
    press("Button_FactoryAutoProduction_Remove");
    EXPECT_EQ(rows(kLimited), (std::vector<std::string>{row(1003)}));
    EXPECT_EQ(rows(kAvailable).size(), 40u);
    EXPECT_EQ(rows(kAvailable).back(), row(1040));
    EXPECT_EQ(textOf("Label_FactoryAutoProduction_Avalable_Page"), fake->formatWord(13812, 1, 2));

    // Clear: every design offered again from page 1, and the no-limit row.
    press("Button_FactoryAutoProduction_Clear");
    EXPECT_EQ(rows(kLimited), (std::vector<std::string>{word(3590)}));
    EXPECT_EQ(textOf("Label_FactoryAutoProduction_Avalable_Page"), fake->formatWord(13812, 1, 2));
    EXPECT_EQ(rows(kAvailable).size(), 40u);
    // The no-limit row stands for no design: Remove moves nothing.
    select(kLimited, 0);
    press("Button_FactoryAutoProduction_Remove");
    EXPECT_EQ(rows(kLimited), (std::vector<std::string>{word(3590)}));
    EXPECT_EQ(rows(kAvailable).front(), row(1000));
    // Nothing of this was stored.
    EXPECT_EQ(stored(), "0:0 0:0 region 0");
}

// Rows shorter than 45 characters hide a design list's sideways bar, except that the city's
// offered designs show it again where a row is still wider than the list.
TEST_F(AutoProductionWindowsTest, AShortRowWiderThanTheOfferedListStillScrollsSideways) {
    n(kAvailable).setWidth(30);
    n(kLimited).setWidth(30);
    gd->exec("UPDATE FactoryInfo SET APModelLimit = '0,1005' WHERE Company_ID = 0 AND City_ID = 3");
    openCity();
    ASSERT_TRUE(n("Win_FactoryAutoProduction").getVisible());
    EXPECT_TRUE(n<gui::List>(kAvailable).getHScrollBar()->getVisible());
    EXPECT_FALSE(n<gui::List>(kLimited).getHScrollBar()->getVisible());
}

TEST_F(AutoProductionWindowsTest, ApplyStoresTheFactorysLimitsOrSaysTheyWereNotStored) {
    openCity();
    select(kAvailable, 2);
    press("Button_FactoryAutoProduction_Add");
    select(kAvailable, 0);
    press("Button_FactoryAutoProduction_Add");
    n<gui::CheckBox>("CheckBox_FactoryAutoProduction_RegionalLimit").setChecked(true);
    press("Button_FactoryAutoProduction_Apply");
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_TRUE(n("Win_FactoryAutoProduction").getVisible());
    EXPECT_EQ(stored(), "0:0 0:0,1002,1000 region 1");

    // Opened again: the stored models are only in the limited-to list.
    n("Win_FactoryAutoProduction").hide();
    openCity();
    EXPECT_EQ(rows(kLimited), (std::vector<std::string>{row(1002), row(1000)}));
    EXPECT_EQ(rows(kAvailable).front(), row(1001));
    EXPECT_TRUE(n<gui::CheckBox>("CheckBox_FactoryAutoProduction_RegionalLimit").getChecked());

    // The marque limit hides the model widgets and stores no models.
    n<gui::CheckBox>("CheckBox_FactoryAutoProduction_MarqueLimit").setChecked(true);
    for (const char* w : {"Button_FactoryAutoProduction_Add", "Button_FactoryAutoProduction_Remove",
                          "Button_FactoryAutoProduction_Clear", "Label_FactoryAutoProduction_AvalableVehicles",
                          "Label_FactoryAutoProduction_LimitedTo", kAvailable, kLimited,
                          "Label_FactoryAutoProduction_Avalable_Page", "Button_FactoryAutoProduction_Avalable_PageLeft",
                          "Button_FactoryAutoProduction_Avalable_PageRight"})
        EXPECT_FALSE(n(w).getVisible()) << w;
    EXPECT_TRUE(n("Button_FactoryAutoProduction_Apply").getVisible());
    n<gui::CheckBox>("CheckBox_FactoryAutoProduction_RegionalLimit").setChecked(false);
    press("Button_FactoryAutoProduction_Apply");
    EXPECT_EQ(stored(), "0:0 1:0 region 0");

    // A store that fails says so and changes nothing.
    n<gui::CheckBox>("CheckBox_FactoryAutoProduction_MarqueLimit").setChecked(false);
    EXPECT_TRUE(n(kAvailable).getVisible());
    refuseWritesTo(3);
    press("Button_FactoryAutoProduction_Apply");
    EXPECT_EQ(fake->sounds.back(), "Error");
    EXPECT_TRUE(n("Win_Design_Error").getVisible());
    EXPECT_EQ(stored(), "0:0 1:0 region 0");
}

TEST_F(AutoProductionWindowsTest, TheDistrictWindowGivesEveryFactoryTheSameLimits) {
    // The factories differ in their marque limit and in their models.
    gd->exec("UPDATE FactoryInfo SET APMarqueLimit = 1, APModelLimit = '0,1005' WHERE Company_ID = 0 AND City_ID = 2");
    gd->exec("UPDATE FactoryInfo SET APMarqueLimit = 0, APModelLimit = '0' WHERE Company_ID = 0 AND City_ID = 3");
    // It comes to the middle also under a kept layout, under the sheet's own title.
    auto& window = n<gui::Window>("Win_FactoryAutoProduction_District");
    const std::string title = window.getTitleBarText();
    fake->layouts.worldmap = true;
    window.setPosition(1, 2);
    openWest();
    ASSERT_TRUE(n("Win_FactoryAutoProduction_District").getVisible());
    EXPECT_TRUE(centred("Win_FactoryAutoProduction_District"));
    EXPECT_EQ(window.getTitleBarText(), title);
    EXPECT_FALSE(n("Window_District_FactoryMod_CarSelector").getVisible());
    EXPECT_FALSE(n("Panel_District_FactorViewDetails").getVisible());
    EXPECT_FALSE(n<gui::CheckBox>("CheckBox_FactoryAutoProduction_MarqueLimit_District").getChecked());
    EXPECT_EQ(textOf("Label_FactoryAutoProduction_MarqueLimit_District"), word(5026));
    // Small, and left out of the player's font offset.
    EXPECT_EQ(n<gui::TextUser>("Label_FactoryAutoProduction_MarqueLimit_District").getTextSegments().front().font,
              "Sans.10 fixed");
    EXPECT_EQ(textOf("Label_FactoryAutoProduction_MarqueRestricted_District"), word(5024));
    // No common model list: the note in its place.
    EXPECT_FALSE(n("List_FactoryAutoProduction_LimitedTo_District").getVisible());
    EXPECT_TRUE(n("Label_FactoryAutoProduction_DistrictDifference").getVisible());
    EXPECT_EQ(textOf("Label_FactoryAutoProduction_DistrictDifference"), word(5025));
    EXPECT_EQ(rows("List_FactoryAutoProduction_AvalableVehicles_District").size(), 40u);
    press("Button_FactoryAutoProduction_Avalable_District_PageRight");
    EXPECT_EQ(rows("List_FactoryAutoProduction_AvalableVehicles_District"), (std::vector<std::string>{row(1040)}));
    EXPECT_EQ(textOf("Label_FactoryAutoProduction_Avalable_District_Page"), fake->formatWord(13812, 2, 2));

    // A design added brings the list back in place of the note.
    select("List_FactoryAutoProduction_AvalableVehicles_District", 0);
    press("Button_FactoryAutoProduction_Add_District");
    EXPECT_TRUE(n("List_FactoryAutoProduction_LimitedTo_District").getVisible());
    EXPECT_FALSE(n("Label_FactoryAutoProduction_DistrictDifference").getVisible());
    EXPECT_EQ(rows("List_FactoryAutoProduction_LimitedTo_District"), (std::vector<std::string>{row(1040)}));
    n<gui::CheckBox>("CheckBox_FactoryAutoProduction_RegionalLimit_District").setChecked(true);
    press("Button_FactoryAutoProduction_Apply_District");
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_EQ(stored(), "0:0,1040 0:0,1040 region 1");

    // Pine refuses the write: it keeps its limits, the head office's factory takes the new
    // ones, and the window says they were not all stored.
    n<gui::CheckBox>("CheckBox_FactoryAutoProduction_MarqueLimit_District").setChecked(true);
    EXPECT_FALSE(n("List_FactoryAutoProduction_LimitedTo_District").getVisible());
    refuseWritesTo(3);
    press("Button_FactoryAutoProduction_Apply_District");
    EXPECT_EQ(fake->sounds.back(), "Error");
    EXPECT_TRUE(n("Win_Design_Error").getVisible());
    EXPECT_EQ(textOf("Label_Win_Design_Error"), word(27055));
    EXPECT_EQ(stored(), "1:0 0:0,1040 region 1");
    gd->exec("DROP TRIGGER refuse");
    press("Button_FactoryAutoProduction_Apply_District");
    EXPECT_EQ(stored(), "1:0 1:0 region 1");

    // Now they agree: the marque box is ticked, and with no models the note says so.
    n("Win_FactoryAutoProduction_District").hide();
    press("Button_District_Factory_Produce");
    EXPECT_TRUE(n<gui::CheckBox>("CheckBox_FactoryAutoProduction_MarqueLimit_District").getChecked());
    EXPECT_EQ(textOf("Label_FactoryAutoProduction_MarqueLimit_District"), word(5019));
    EXPECT_FALSE(n("Label_FactoryAutoProduction_DistrictDifference").getVisible());
    // Unticked, the lists come back and the note is left as it was.
    n<gui::CheckBox>("CheckBox_FactoryAutoProduction_MarqueLimit_District").setChecked(false);
    EXPECT_TRUE(n("List_FactoryAutoProduction_LimitedTo_District").getVisible());
    EXPECT_FALSE(n("Label_FactoryAutoProduction_DistrictDifference").getVisible());
    // Agreeing on no limit at all, the note says so rather than that they differ.
    gd->exec("UPDATE FactoryInfo SET APMarqueLimit = 0, APModelLimit = '0' WHERE Company_ID = 0");
    n("Win_FactoryAutoProduction_District").hide();
    press("Button_District_Factory_Produce");
    EXPECT_FALSE(n("List_FactoryAutoProduction_LimitedTo_District").getVisible());
    EXPECT_TRUE(n("Label_FactoryAutoProduction_DistrictDifference").getVisible());
    EXPECT_EQ(textOf("Label_FactoryAutoProduction_DistrictDifference"), word(31465));

    // A district without factories: Apply has nothing to store and still sounds its success.
    gd->exec("DELETE FROM FactoryInfo WHERE Company_ID = 0");
    n("Win_FactoryAutoProduction_District").hide();
    n("Win_Design_Error").hide();
    press("Button_District_Factory_Produce");
    ASSERT_TRUE(n("Win_FactoryAutoProduction_District").getVisible());
    press("Button_FactoryAutoProduction_Apply_District");
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_FALSE(n("Win_Design_Error").getVisible());
}

// The factory window's panels close the automatic production window with them: back to the details.
TEST_F(AutoProductionWindowsTest, TheDetailsViewClosesTheAutomaticProductionWindow) {
    openCity();
    ASSERT_TRUE(n("Win_FactoryAutoProduction").getVisible());
    press("Button_Factory_ViewDetails");
    EXPECT_TRUE(n("Panel_FactorViewDetails").getVisible());
    EXPECT_FALSE(n("Win_FactoryAutoProduction").getVisible());
    // Opened again, it comes to the middle also under a kept layout.
    fake->layouts.worldmap = true;
    n("Win_FactoryAutoProduction").setPosition(1, 2);
    press("Button_Factory_Produce");
    ASSERT_TRUE(n("Win_FactoryAutoProduction").getVisible());
    EXPECT_TRUE(centred("Win_FactoryAutoProduction"));
}

TEST_F(AutoProductionWindowsTest, WithoutAutoProduceProduceOpensTheProductionWindows) {
    gd->autoProduce = false;
    openCity();
    EXPECT_TRUE(n("Window_FactoryMod_CarSelector").getVisible());
    EXPECT_FALSE(n("Win_FactoryAutoProduction").getVisible());
    n("Window_FactoryMod_CarSelector").hide();
    openWest();
    EXPECT_TRUE(n("Window_District_FactoryMod_CarSelector").getVisible());
    EXPECT_FALSE(n("Win_FactoryAutoProduction_District").getVisible());
}
