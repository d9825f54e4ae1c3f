// The contract overview and the assignment of a supply contract to a factory, through the
// world map's widget tree on the tiny world.
#include <cstdlib>

#include "screens/common/tests/ScreenFixture.h"
#include "MapWindowFixture.h"
#include "gui/ComboBox.h"
#include "gui/ListItem.h"
#include "screens/common/SheetAccess.h"
#include "screens/worldmap/ContractWindows.h"
#include "screens/worldmap/WorldMapScreen.h"

using worldmap::WorldMapScreen;

TEST(ContractProjectNames, LongNamesEndAtAnEarlyBracketOrAfter27Characters) {
    const std::string bracketAt20 = "Axle Works (Series)" + std::string(21, 'x');  // ")" at 18, 40 characters
    ASSERT_EQ(bracketAt20.size(), 40u);
    struct Row {
        std::string name, shown;
    } rows[] = {
        {std::string(28, 'a'), std::string(28, 'a')},                       // under 29: unchanged
        {bracketAt20, "Axle Works (Series) "},                              // up to the bracket and a blank
        {std::string(40, 'b'), std::string(27, 'b') + " "},                 // no bracket: 27 and a blank
        {std::string(28, 'c') + ")" + std::string(5, 'd'), std::string(27, 'c') + " "},  // bracket too late
        // Letters, not bytes: 28 letters in 30 bytes stay whole; 29 keep 27 letters with the
        // accented ones whole (a cut at byte 27 splits the "é" of the third row in two), and a
        // ")" after two of them still stands at 27.
        {std::string(25, 'a') + "\xC3\xA9\xC3\xA9" + "x", std::string(25, 'a') + "\xC3\xA9\xC3\xA9" + "x"},
        {std::string(25, 'a') + "\xC3\xA9\xC3\xA9" + "xy", std::string(25, 'a') + "\xC3\xA9\xC3\xA9" + " "},
        {std::string(26, 'a') + "\xC3\xA9" + "xy", std::string(26, 'a') + "\xC3\xA9" + " "},
        {"\xC3\xA9\xC3\xA9" + std::string(25, 'b') + ")" + "cc", "\xC3\xA9\xC3\xA9" + std::string(25, 'b') + ") "},
    };
    for (const Row& r : rows) EXPECT_EQ(worldmap::shortProjectName(r.name), r.shown) << r.name;
}

class ContractWindowsTest : public MapWindowFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        ASSERT_TRUE(makeGame("Map", 1920, 1));
        startMap();
    }
    std::string rowText(const std::string& list, int row) {
        return dynamic_cast<gui::TextUser*>(n<gui::List>(list).getItem(row))->getText();
    }
    gui::ColourValue rowColour(const std::string& list, int row) {
        return dynamic_cast<gui::TextUser*>(n<gui::List>(list).getItem(row))->getTextSegments().front().colour;
    }
    // A finished factory of the player in a city with ten lines, none in use.
    void factoryIn(int city) {
        screen->selectCity(std::to_string(city));
        press("Button_CityInfo_Factories");
        if (n("Panel_FactoryBuild").getVisible()) {
            n<gui::ScrollBar>("HScrollBar_BuildFactory_FactoryLines").setPercentage(0.5f);
            press("Button_BuildFactory_Build");
        }
        gd->exec("UPDATE FactoryInfo SET Finish_Turns = 0, MaxCarsInProduction = 10, CarsInProduction = 0 WHERE "
                 "Company_ID = 0 AND City_ID = " + std::to_string(city));
        n("Window_Factory").hide();
    }
    // An engine supply contract of the player for the engine design 70, 50 units a month.
    void engineContract(int id, const std::string& project) {
        gd->exec("INSERT OR IGNORE INTO EngineInfo (Engine_ID, Company_ID, Name, manureq, unitcost) VALUES "
                 "(70, 0, 'Flathead', 10, 300)");
        gd->exec("INSERT INTO ContractsGranted (IndexID, CompID, ProjectID, ProjectName, CustomerName, UnitID, RequestType, "
                 "UnitsMovedMonth, UnitsNeededPerMonth, UnitsNeeded, Active, Penalty) VALUES (" +
                 std::to_string(id) + ", 0, 0, '" + project + "', 'Carver', 70, 3, 50, 50, 600, 1, 25000)");
    }
};

TEST_F(ContractWindowsTest, WithoutContractsTheOverviewSaysSoAndStaysShut) {
    press("Button_UpperPanel_Contracts");
    EXPECT_FALSE(n("Window_Contracts_AssingOverview").getVisible());
    EXPECT_TRUE(n("Win_Design_Error").getVisible());
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->words.at(2949));
}

TEST_F(ContractWindowsTest, TheOverviewStaysShutWhileTheMainTutorialRunsOnTheMap) {
    engineContract(1, "Axle Works");
    fake->video.tutorials = true;
    fake->step = 205;
    screen->core().tutorialStep = 205;
    press("Button_UpperPanel_Contracts");
    EXPECT_FALSE(n("Window_Contracts_AssingOverview").getVisible());
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->words.at(10070));
    EXPECT_EQ(fake->sounds.back(), "Error");
    // Past the map's pages of the main tutorial it opens.
    screen->core().tutorialStep = 300;
    press("Button_UpperPanel_Contracts");
    EXPECT_TRUE(n("Window_Contracts_AssingOverview").getVisible());
}

TEST_F(ContractWindowsTest, AContractAssignedToAFactoryBecomesAContractLine) {
    factoryIn(3);
    engineContract(41, "Tractor engines");
    press("Button_UpperPanel_Contracts");
    ASSERT_TRUE(n("Window_Contracts_AssingOverview").getVisible());
    auto& overview = n<gui::List>("List_Contracts_AssingOverview");
    ASSERT_EQ(overview.getNumberOfItems(), 2u);  // header and the contract
    EXPECT_EQ(overview.getSelection().front()->getIndex(), 1);
    EXPECT_NE(rowText("List_Contracts_AssingOverview", 1).find("Flathead"), std::string::npos);
    // Nothing builds it yet: the row shows the shortfall colour, the engine panel is shown.
    EXPECT_EQ(rowColour("List_Contracts_AssingOverview", 1), gui::ColourValue(1, 0.7f, 0.7f, 1));
    EXPECT_TRUE(n("Panel_Contracts_AssingOverview_Engine").getVisible());
    EXPECT_FALSE(n("Panel_Contracts_AssingOverview_Vehicles").getVisible());
    EXPECT_EQ(n<gui::List>("List_Assign_Contracts_AssingOverview_EnginesCurrentlyAssisned").getNumberOfItems(), 0u);

    press("Button_Contracts_AssingOverview_Engine_AddMore_ContractedComponent");
    ASSERT_TRUE(n("Win_Assign_EngineContracting_Factory").getVisible());
    EXPECT_EQ(rowText("List_Assign_EngineContracting_UnassignedContracts", 0), "Carver-Tractor engines");
    EXPECT_EQ(textOf("Label_Win_Assign_EngineContracting_Factory"), fake->formatWord(3427, "Tractor engines"));
    // The head office's factory (city 2) and the new one both have free lines.
    auto& factories = n<gui::List>("List_Assign_EngineContracting_Factories");
    ASSERT_GE(factories.getNumberOfItems(), 1u);
    int row3 = -1;
    for (int i = 0; i < static_cast<int>(factories.getNumberOfItems()); ++i)
        if (rowText("List_Assign_EngineContracting_Factories", i).rfind(gd->getCityNameFromID(3) + ", ", 0) == 0) row3 = i;
    ASSERT_GE(row3, 0);
    factories.selectItem(row3);
    EXPECT_EQ(rowText("List_Assign_EngineContracting_SelectFactoryInfo", 1), fake->formatWord(3428, 10));
    EXPECT_EQ(rowText("List_Assign_EngineContracting_SelectFactoryInfo", 4), fake->formatWord(3465, "50"));

    press("Button_Assign_EngineContracting_Unassigned_Assign");
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarManufactor WHERE Company_ID = 0 AND City_ID = 3 AND Engine_ID = 70 AND "
                    "EngineContract = 1"),
              "1");
    EXPECT_EQ(value("SELECT CarsInProduction FROM FactoryInfo WHERE Company_ID = 0 AND City_ID = 3"), "1");
    // The overview, open behind, now lists the factory among those building the engine.
    auto& assigned = n<gui::List>("List_Assign_Contracts_AssingOverview_EnginesCurrentlyAssisned");
    ASSERT_EQ(assigned.getNumberOfItems(), 1u);
    const auto lines = gd->getEngineContractsFactoriesThatAreProducingIt(3, 70);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.front().first, 3);
    EXPECT_EQ(rowText("List_Assign_Contracts_AssingOverview_EnginesCurrentlyAssisned", 0), lines.front().second);

    // Removing it takes the line out again.
    press("Button_Contracts_AssingOverview_Engine_Remove_ContractedComponent");
    EXPECT_EQ(fake->sounds.back(), "Error");  // no factory picked yet
    n<gui::List>("List_Assign_Contracts_AssingOverview_EnginesCurrentlyAssisned").selectItem(0);
    // A removal the database refuses is reported, not passed off as done.
    gd->exec("CREATE TRIGGER KeepLines BEFORE DELETE ON CarManufactor BEGIN SELECT RAISE(ABORT, 'kept'); END");
    press("Button_Contracts_AssingOverview_Engine_Remove_ContractedComponent");
    EXPECT_EQ(fake->sounds.back(), "Error");
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarManufactor WHERE Engine_ID = 70"), "1");
    gd->exec("DROP TRIGGER KeepLines");
    press("Button_Contracts_AssingOverview_Engine_Remove_ContractedComponent");
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarManufactor WHERE Engine_ID = 70"), "0");
    EXPECT_EQ(value("SELECT RecentReport FROM PlayerActions ORDER BY rowid DESC LIMIT 1"), fake->words.at(17045));
}

TEST_F(ContractWindowsTest, AssignIsRefusedWithoutAFreeFactoryOrAPickedContract) {
    engineContract(41, "Tractor engines");
    // Every factory's lines are in use: none is offered and the window stays shut.
    gd->exec("UPDATE FactoryInfo SET CarsInProduction = MaxCarsInProduction WHERE Company_ID = 0");
    press("Button_UpperPanel_Contracts");
    press("Button_Contracts_AssingOverview_Engine_AddMore_ContractedComponent");
    EXPECT_FALSE(n("Win_Assign_EngineContracting_Factory").getVisible());
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->words.at(3432));

    factoryIn(3);
    press("Button_Contracts_AssingOverview_Engine_AddMore_ContractedComponent");
    ASSERT_TRUE(n("Win_Assign_EngineContracting_Factory").getVisible());
    ASSERT_GT(n<gui::List>("List_Assign_EngineContracting_SelectFactoryInfo").getNumberOfItems(), 0u);
    // With the overview's header picked no contract is, and the factory's figures wait for one
    // rather than showing the contract picked before.
    n<gui::List>("List_Contracts_AssingOverview").selectItem(0);
    press("Button_Contracts_AssingOverview_Engine_AddMore_ContractedComponent");
    EXPECT_TRUE(n<gui::List>("List_Assign_EngineContracting_UnassignedContracts").getSelection().empty());
    EXPECT_EQ(n<gui::List>("List_Assign_EngineContracting_SelectFactoryInfo").getNumberOfItems(), 0u);
    n<gui::List>("List_Assign_EngineContracting_UnassignedContracts").clearSelection();
    press("Button_Assign_EngineContracting_Unassigned_Assign");
    EXPECT_EQ(fake->sounds.back(), "Error");
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarManufactor WHERE Engine_ID = 70"), "0");
}

TEST_F(ContractWindowsTest, CancellingAContractChargesItsPenaltyOnceAndDropsIt) {
    engineContract(41, "Tractor engines");
    engineContract(42, "Van engines");
    press("Button_UpperPanel_Contracts");
    auto& overview = n<gui::List>("List_Contracts_AssingOverview");
    ASSERT_EQ(overview.getNumberOfItems(), 3u);
    overview.selectItem(0);  // the header: nothing to cancel
    press("Button_Contracts_AssingOverview_Engine_CancelContract");
    EXPECT_EQ(value("SELECT COUNT(*) FROM ContractsGranted WHERE Active = 1"), "2");
    overview.selectItem(1);
    // An ending the save refuses is told; the contract stays, with nothing charged.
    gd->exec("CREATE TRIGGER KeepContract BEFORE UPDATE ON ContractsGranted BEGIN SELECT RAISE(ABORT, 'kept'); END");
    press("Button_Contracts_AssingOverview_Engine_CancelContract");
    EXPECT_EQ(fake->sounds.back(), "Error");
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->words.at(27055));
    EXPECT_EQ(value("SELECT COUNT(*) FROM ContractsGranted WHERE Active = 1"), "2");
    EXPECT_EQ(value("SELECT COUNT(*) FROM MiscExpenditures WHERE CostType = 'BreachContract'"), "0");
    gd->exec("DROP TRIGGER KeepContract");
    press("Button_Contracts_AssingOverview_Engine_CancelContract");
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_EQ(value("SELECT COUNT(*) FROM ContractsGranted WHERE Active = 1"), "1");
    EXPECT_EQ(value("SELECT IndexID FROM ContractsGranted WHERE Active = 1"), "42");
    EXPECT_EQ(value("SELECT COUNT(*) FROM MiscExpenditures WHERE CostType = 'BreachContract' AND Cost = 25000"), "1");
    EXPECT_EQ(overview.getNumberOfItems(), 2u);
}

TEST_F(ContractWindowsTest, AVehicleContractShipsFromTheChosenFactoryCity) {
    factoryIn(3);
    gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Creator_ID, Name, Trim, Chassis_ID, Engine_ID, Gearbox_ID, CarType, "
             "unitcost, manureq, Status, Completion_Time, isRaceCar, YearBuilt) VALUES (900, 0, 0, 'Roadster', 'Oak', 1, "
             "1, 1, 'Sedan', 900, 20, 1, 0, 0, 1920)");
    const std::string factory = value("SELECT Factory_ID FROM FactoryInfo WHERE Company_ID = 0 AND City_ID = 3");
    gd->exec("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Car_ID, Lines, MaxMonth_Build, Reserve) "
             "VALUES (9001, 0, 3, " + factory + ", 900, 2, 1200, 0)");
    gd->exec("INSERT INTO ContractsGranted (IndexID, CompID, ProjectID, ProjectName, CustomerName, UnitID, RequestType, "
             "UnitsMovedMonth, UnitsMovedTotal, UnitsNeeded, Active, Penalty, ContractPullCityID) VALUES (50, 0, 0, "
             "'Taxis', 'Metro', 900, 1, 100, 150, 600, 1, 1000, -1)");
    press("Button_UpperPanel_Contracts");
    ASSERT_TRUE(n("Panel_Contracts_AssingOverview_Vehicles").getVisible());
    // 1200 a month can be built against 100 needed: covered.
    EXPECT_EQ(rowColour("List_Contracts_AssingOverview", 1), gui::ColourValue::Green);
    const std::string text = textOf("Label_Contracts_AssingOverview_VehiclesList");
    EXPECT_EQ(text.substr(0, text.find('\n')), fake->formatWord(12388, "100"));
    EXPECT_NE(text.find(fake->formatWord(13819, "450")), std::string::npos);
    // The district total with separators, each factory's line with its plain figure.
    EXPECT_NE(text.find(fake->formatWord(13818, "1,200", "0")), std::string::npos) << text;
    EXPECT_NE(text.find(fake->formatWord(14806, "1200", gd->getCityNameFromID(3))), std::string::npos) << text;
    // The headings in the ordinary label size.
    for (const char* heading : {"Label_Contracts_AssingOverview_Header", "Label_Contracts_AssingOverview_Selected_Header"})
        EXPECT_EQ(n<gui::TextUser>(heading).getTextSegments().front().font, "Sans.12") << heading;
    auto& pull = n<gui::ComboBox>("Combo_Contracts_AssingOverview_SetFactoryPull");
    EXPECT_EQ(pull.getSelectedItem()->getIndex(), 0);  // no city chosen yet
    // A light box with dark rows.
    EXPECT_EQ(pull.getSkinTypeName(), "Paper");
    ASSERT_EQ(pull.getNumberOfItems(), 2u);
    for (gui::ListItem* item : pull.getItemList())
        EXPECT_EQ(item->getTextSegments().front().colour, common::paperTextColour());
    pull.selectItem(1);
    press("Button_Contracts_AssingOverview_Vehicle_ApplyFactoryPull");
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_EQ(gd->getContractPullLocation(50), "3");
    pull.selectItem(0);
    press("Button_Contracts_AssingOverview_Vehicle_ApplyFactoryPull");
    EXPECT_EQ(gd->getContractPullLocation(50), "-1");
}

TEST_F(ContractWindowsTest, TheProductionWindowShowsAContractLineAndRemovesIt) {
    factoryIn(3);
    engineContract(41, "Tractor engines");
    const std::string factory = value("SELECT Factory_ID FROM FactoryInfo WHERE Company_ID = 0 AND City_ID = 3");
    gd->exec("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Engine_ID, Lines, EngineContract, "
             "ComponentContructionAmount) VALUES (9100, 0, 3, " + factory + ", 70, 1, 1, 80)");
    screen->selectCity("3");
    press("Button_CityInfo_Factories");
    press("Button_Factory_Produce");
    ASSERT_TRUE(n("Window_FactoryMod_CarSelector").getVisible());
    auto& list = n<gui::List>("List_FactoryMod_CarSelection_AviableCars");
    int row = -1;
    for (int i = 1; i < static_cast<int>(list.getNumberOfItems()); ++i)
        if (rowText("List_FactoryMod_CarSelection_AviableCars", i).find("Flathead") != std::string::npos) row = i;
    ASSERT_GE(row, 1);
    list.selectItem(row);
    EXPECT_TRUE(n("Panel_FactoryMod_ContractedComponent").getVisible());
    EXPECT_FALSE(n("Panel_FactoryMod_Production").getVisible());
    EXPECT_FALSE(n("Panel_FS_FactorySelectedVehicle").getVisible());
    // A contract line takes no vehicle production.
    press("Button_FactoryMod_MakeChanges");
    EXPECT_EQ(fake->sounds.back(), "Error");
    // A removal the save refuses keeps the line and says so; the pick let go, the panel's line
    // is still the one removed.
    gd->exec("CREATE TRIGGER KeepLine BEFORE DELETE ON CarManufactor BEGIN SELECT RAISE(ABORT, 'kept'); END");
    press("Button_FactoryMod_Remove_ContractedComponent");
    EXPECT_EQ(fake->sounds.back(), "Error");
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->words.at(27055));
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarManufactor WHERE Index_ID = 9100"), "1");
    gd->exec("DROP TRIGGER KeepLine");
    list.clearSelection();
    press("Button_FactoryMod_Remove_ContractedComponent");
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarManufactor WHERE Index_ID = 9100"), "0");
    // The window opens again without the line, on its vehicle panel.
    EXPECT_TRUE(n("Panel_FactoryMod_Production").getVisible());
    for (int i = 1; i < static_cast<int>(list.getNumberOfItems()); ++i)
        EXPECT_EQ(rowText("List_FactoryMod_CarSelection_AviableCars", i).find("Flathead"), std::string::npos);
}
