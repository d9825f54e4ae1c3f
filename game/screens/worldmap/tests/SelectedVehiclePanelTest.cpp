// The picked vehicle's panel of the city and district production windows: its figures, the
// quality trend and the warning under the production controls.
#include <cstdlib>

#include "screens/common/tests/ScreenFixture.h"
#include "MapWindowFixture.h"
#include "gui/ComboBox.h"
#include "gui/ListItem.h"
#include "screens/worldmap/WorldMapScreen.h"

namespace {
const gui::ColourValue kLightRed(1, 0.7f, 0.7f, 1);
}

class SelectedVehiclePanelTest : public MapWindowFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        ASSERT_TRUE(makeGame("Map", 1920, 1));
        gd->exec("UPDATE FactoryInfo SET Finish_Turns = 0 WHERE Company_ID = 0");
        gd->exec("DELETE FROM CarInfo WHERE Company_ID = 0");
        gd->exec("DELETE FROM CarManufactor WHERE Company_ID = 0");
        // No skill: the quality trend is (0.55 - line speed) / 15.
        gd->exec("UPDATE CompanyList SET IMAGE_WORK = 0, DESIGN_ENGINE = 0, DESIGN_CHASSIS = 0, "
                 "DESIGN_TRANSMISSION = 0, DESIGN_BODY = 0 WHERE ID = 0");
        gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Creator_ID, Name, Trim, Chassis_ID, Engine_ID, Gearbox_ID, "
                 "CarType, unitcost, manureq, Status, Completion_Time, isRaceCar, YearBuilt, Rating_Quality) VALUES "
                 "(900, 0, 0, 'Roadster', 'Oak', 1, 1, 1, 'Sedan', 900, 20, 1, 0, 0, 1920, 61.25)");
        factory = value("SELECT Factory_ID FROM FactoryInfo WHERE Company_ID = 0 AND City_ID = 2");
        ASSERT_FALSE(factory.empty());
        // Six lines, two of them the Roadster's at speed 0: its capacity is (0 x I + 1) x 2 = 2.
        gd->exec("UPDATE FactoryInfo SET MaxCarsInProduction = 6, CarsInProduction = 2, OverallVAL = 90, "
                 "Max_OverallVAL = 100 WHERE Factory_ID = " + factory);
        gd->exec("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Car_ID, Chassis_ID, Engine_ID, "
                 "Gearbox_ID, Lines, Speed, MaxMonth_Build, CurrentMonth_Build, Moral, Max_Employees) VALUES (9000, 0, 2, " +
                 factory + ", 900, 1, 1, 1, 2, 0, 1000, 37, 100, 50)");
        gd->exec("UPDATE CitiesInfo SET City_GOVERN = 1 WHERE City_ID = 2");
        gd->exec("INSERT INTO ReserveStorage (CarID, CityID, Amount) VALUES (900, 2, 1200), (900, 1, 34)");
        // The data's own texts, as the contract demand is worded there.
        services->words[11035] = fake->words.at(11035);
        startMap();
    }
    // Opens the city production window on the Roadster.
    void pickRoadster() { pick("Oak Roadster"); }
    // Opens the city production window on the design whose row holds the text.
    void pick(const std::string& design) {
        n("Window_FactoryMod_CarSelector").hide();
        screen->selectCity("2");
        press("Button_CityInfo_Factories");
        press("Button_Factory_Produce");
        auto& list = n<gui::List>("List_FactoryMod_CarSelection_AviableCars");
        int row = -1;
        for (int i = 1; i < static_cast<int>(list.getNumberOfItems()); ++i)
            if (dynamic_cast<gui::TextUser*>(list.getItem(i))->getText().find(design) != std::string::npos)
                row = i;
        ASSERT_GE(row, 1);
        list.selectItem(0);
        list.selectItem(row);
    }
    gui::ColourValue colourOf(const std::string& name) {
        return n<gui::TextUser>(name).getTextSegments().front().colour;
    }
    std::string fontOf(const std::string& name) { return n<gui::TextUser>(name).getTextSegments().front().font; }
    std::string factory;
};

TEST_F(SelectedVehiclePanelTest, TheCityPanelShowsThePickedVehiclesFigures) {
    pickRoadster();
    EXPECT_TRUE(n("Panel_FS_FactorySelectedVehicle").getVisible());
    EXPECT_TRUE(n("Panel_FactoryMod_Production").getVisible());
    const std::pair<const char*, std::string> shown[] = {
        {"Label_MM_FactorySelectedVehicle_Header", fake->words.at(77)},
        {"Label_FS_FactorySelected_VehicleNameVal", "1920 Oak Roadster"},
        {"Label_FS_FactorySelected_VehicleTypeVal", "Sedan"},
        {"Label_FS_FactorySelected_UnitCostVal", fake->formatWord(114, "900")},
        // Stored in the factory's city, and there plus N'Djamena.
        {"Label_FS_FactorySelected_LocalInvVal", "1200"},
        {"Label_FS_FactorySelected_GlobalInvVal", "1234"},
        {"Label_FS_FactorySelected_LocalProductionVal", "37"},
        {"Label_FS_FactorySelected_GlobalProductionVal", "37"},
        // No branch offers it: no demand in reach, none unmet, no contract.
        {"Label_FS_FactorySelected_LocalDemandVal", "0"},
        {"Label_FS_FactorySelected_UnfilledDemandVal", "0"},
        {"Label_FS_FactorySelected_ContractDemandVal", fake->words.at(11035)},
        // Rating 61.25 rising by (0.55 - 0) / 15 = 0.0367.
        {"Label_FS_FactorySelected_QualityChangeVal", "61.250 +0.04"},
    };
    for (const auto& [name, text] : shown) EXPECT_EQ(textOf(name), text) << name;
    // The amount box holds the monthly target, not the capacity of the bars.
    EXPECT_EQ(n<gui::TextBox>("TextBox_FactoryMod_Production_Amount").getText(), "1000");
}

TEST_F(SelectedVehiclePanelTest, TheQualityTrendIsGreenRisingOrSteadyAndLightRedFalling) {
    struct Row {
        const char* speed;
        std::string text;
        bool green;
    } rows[] = {
        {"0.25", "61.250 +0.02", true},   // (0.55 - 0.25) / 15
        {"1", "61.250 -0.03", false},     // (0.55 - 1) / 15
        {"0.5", "61.250 +0.00", true},    // (0.55 - 0.5) / 15 = +0.0033
        {"0.6", "61.250 -0.00", false},   // (0.55 - 0.6) / 15 = -0.0033: a fall, however small
        // The line speed 0.55 held in single precision is a hair above 0.55: a fall too.
        {"0.55", "61.250 -0.00", false},
    };
    for (const Row& r : rows) {
        gd->exec(std::string("UPDATE CarManufactor SET Speed = ") + r.speed + " WHERE Index_ID = 9000");
        pickRoadster();
        EXPECT_EQ(textOf("Label_FS_FactorySelected_QualityChangeVal"), r.text) << r.speed;
        EXPECT_EQ(colourOf("Label_FS_FactorySelected_QualityChangeVal"), r.green ? gui::ColourValue::Green : kLightRed)
            << r.speed;
    }
}

TEST_F(SelectedVehiclePanelTest, TheWarningNamesTheFactorysConditionGovernmentAndMorale) {
    const std::string country = gd->getCityCountryFromID(2);
    // x = truncate(target x w x h): w the condition (1 above 0.75, else at least 0.25), h the
    // government (1 positive, 0.5 at 0, 0 negative).
    struct Row {
        const char* name;
        int overall, government;
        bool war;
        int morale, target;
        std::string warning;  // empty: hidden
        std::string font = "Sans.12";  // the capacity warning alone leaves out the player's offset
    } rows[] = {
        {"worn, government positive", 50, 1, false, 100, 1000, fake->formatWord(14953, "500")},
        {"sound, government 0", 90, 0, false, 100, 1000, fake->formatWord(14952, "500")},
        {"sound, government negative", 90, -1, false, 100, 1000, fake->formatWord(14952, "0")},
        {"sound, government 0, war contract", 90, 0, true, 100, 1000, ""},
        {"worn, government 0", 60, 0, true, 100, 1000, fake->formatWord(14951, "300")},
        {"morale below 75", 90, 1, false, 74, 1000, fake->words.at(10995)},
        // The bars' capacity of 2 is above a target of 1.
        {"capacity above the target", 90, 1, false, 100, 1, fake->words.at(14779), "Sans.12 fixed"},
        // The factory's state stands over the capacity: 1 x 0.5 = 0.
        {"capacity above the target, worn", 50, 1, false, 100, 1, fake->formatWord(14953, "0")},
        {"nothing to say", 90, 1, false, 100, 1000, ""},
    };
    gd->execBound("INSERT INTO ContractRequests (IndexID, Active, CityLimit, FleetType, RequestType, ContractsForRacing, "
             "CountryLimitName) VALUES (77, 0, 0, 1, 1, 0, ?)", {country});
    for (const Row& r : rows) {
        gd->exec("UPDATE FactoryInfo SET OverallVAL = " + std::to_string(r.overall) + " WHERE Factory_ID = " + factory);
        gd->exec("UPDATE CitiesInfo SET City_GOVERN = " + std::to_string(r.government) + " WHERE City_ID = 2");
        gd->exec("UPDATE CarManufactor SET Moral = " + std::to_string(r.morale) +
                 ", MaxMonth_Build = " + std::to_string(r.target) + " WHERE Index_ID = 9000");
        gd->exec("DELETE FROM ContractsGranted WHERE IndexID = 77");
        if (r.war)
            gd->exec("INSERT INTO ContractsGranted (IndexID, CompID, ProjectID, ProjectName, CustomerName, UnitID, "
                     "RequestType, Active, FleetType) VALUES (77, 0, 77, 'Scout', 'Army', 900, 1, 1, 1)");
        pickRoadster();
        const auto& label = n("Label_FactoryMod_CarSelector_WearWarning");
        EXPECT_EQ(label.getVisible(), !r.warning.empty()) << r.name;
        if (r.warning.empty()) continue;
        EXPECT_EQ(textOf("Label_FactoryMod_CarSelector_WearWarning"), r.warning) << r.name;
        EXPECT_EQ(colourOf("Label_FactoryMod_CarSelector_WearWarning"), kLightRed) << r.name;
        EXPECT_EQ(fontOf("Label_FactoryMod_CarSelector_WearWarning"), r.font) << r.name;
    }
}

// A pick whose bars stand where the last pick's stood moves no bar; the capacity set against the
// new design's target must still be its own, not the last one's.
TEST_F(SelectedVehiclePanelTest, APickLeavingTheBarsWhereTheyStoodIsJudgedByItsOwnCapacity) {
    // A second design, far harder to make (its quality ratio at the floor); both on two of the
    // six lines at half speed, so the bars stand alike for both.
    gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Creator_ID, Name, Trim, Chassis_ID, Engine_ID, Gearbox_ID, "
             "CarType, unitcost, manureq, Status, Completion_Time, isRaceCar, YearBuilt, Rating_Quality) VALUES "
             "(901, 0, 0, 'Hauler', 'Elm', 1, 1, 1, 'Sedan', 900, 100000, 1, 0, 0, 1920, 50)");
    gd->exec("UPDATE FactoryInfo SET CarsInProduction = 4 WHERE Factory_ID = " + factory);
    gd->exec("UPDATE CarManufactor SET Speed = 0.5 WHERE Index_ID = 9000");
    gd->exec("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Car_ID, Chassis_ID, Engine_ID, "
             "Gearbox_ID, Lines, Speed, MaxMonth_Build, CurrentMonth_Build, Moral, Max_Employees) VALUES (9001, 0, 2, " +
             factory + ", 901, 1, 1, 1, 2, 0.5, 1000000, 0, 100, 50)");
    // Each design's capacity as its bars give it, once the speed bar has moved and come back.
    auto capacityOf = [&](const std::string& design) {
        pick(design);
        auto& speed = n<gui::ScrollBar>("HScrollBar_FactoryMod_ProductionSpeed");
        speed.setPercentage(0.6f);
        speed.setPercentage(0.5f);
        return std::atoi(n<gui::TextBox>("TextBox_FactoryMod_Production_Amount").getText().c_str());
    };
    const int hauler = capacityOf("Elm Hauler"), roadster = capacityOf("Oak Roadster");
    ASSERT_GT(roadster, hauler + 1);
    // Targets: the Roadster's below its capacity, the Hauler's above its own but below the Roadster's.
    gd->exec("UPDATE CarManufactor SET MaxMonth_Build = 1 WHERE Index_ID = 9000");
    gd->exec("UPDATE CarManufactor SET MaxMonth_Build = " + std::to_string(hauler + 1) + " WHERE Index_ID = 9001");
    pick("Oak Roadster");
    EXPECT_EQ(textOf("Label_FactoryMod_CarSelector_WearWarning"), fake->words.at(14779));
    pick("Elm Hauler");
    EXPECT_FALSE(n("Label_FactoryMod_CarSelector_WearWarning").getVisible())
        << textOf("Label_FactoryMod_CarSelector_WearWarning");
    EXPECT_EQ(n<gui::TextBox>("TextBox_FactoryMod_Production_Amount").getText(), std::to_string(hauler + 1));
}

TEST_F(SelectedVehiclePanelTest, MovingTheBarsWarnsOfWhatTheLinesWouldMakeInAWornFactory) {
    gd->exec("UPDATE FactoryInfo SET OverallVAL = 50 WHERE Factory_ID = " + factory);
    pickRoadster();
    EXPECT_EQ(textOf("Label_FactoryMod_CarSelector_WearWarning"), fake->formatWord(14953, "500"));
    // All six lines at speed 0 make (0 x I + 1) x 6 = 6; worn to half, about 3.
    n<gui::ScrollBar>("HScrollBar_FactoryMod_AssignLines").setPercentage(1);
    EXPECT_EQ(n<gui::TextBox>("TextBox_FactoryMod_Production_Amount").getText(), "6");
    EXPECT_EQ(textOf("Label_FactoryMod_CarSelector_WearWarning"), fake->formatWord(14953, "3"));
    EXPECT_EQ(fontOf("Label_FactoryMod_CarSelector_WearWarning"), "Sans.12");
    // No lines: the warning stays as it was.
    n<gui::ScrollBar>("HScrollBar_FactoryMod_AssignLines").setPercentage(0);
    EXPECT_EQ(textOf("Label_FactoryMod_CarSelector_WearWarning"), fake->formatWord(14953, "3"));
}
