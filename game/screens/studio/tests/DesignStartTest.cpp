// The design buttons' gates: the main tutorial's steps, the design-skill refusal, and the
// vehicle's need for designs of its own with a chassis whose engine bay fits.
#include "StudioFixture.h"
#include "gui/Window.h"
#include "screens/studio/DesignStartChecks.h"

using namespace studio;

// A finished chassis qualifies when its bay takes the narrowest and the shortest finished
// engine, even when no single engine is both.
TEST(DesignStartChecks, EngineBayFitsTheNarrowestAndShortestEngine) {
    const std::vector<EngineSize> twoEngines = {{60, 90, true}, {80, 70, true}};
    struct Row {
        const char* what;
        std::vector<ChassisRoom> chassis;
        std::vector<EngineSize> engines;
        int expected;
    };
    const Row rows[] = {
        {"60 x 70 takes widths 60/80 and lengths 90/70", {{60, 70, true}}, twoEngines, 0},
        {"one millimetre too narrow", {{59, 70, true}}, twoEngines, -1},
        {"one millimetre too short", {{60, 69, true}}, twoEngines, -1},
        {"a chassis in development does not count", {{500, 500, false}, {60, 70, true}}, twoEngines, 1},
        {"the newest fitting chassis is taken", {{70, 80, true}, {60, 70, true}}, twoEngines, 0},
        {"only chassis in development", {{500, 500, false}}, twoEngines, -1},
        {"engines in development leave 5000 x 5000", {{4999, 5000, true}, {5000, 5000, true}},
         {{10, 10, false}}, 1},
        {"an unfinished small engine does not help", {{60, 70, true}}, {{80, 90, true}, {50, 50, false}}, -1},
    };
    for (const Row& r : rows) EXPECT_EQ(firstFittingChassis(r.chassis, r.engines), r.expected) << r.what;
}

TEST(DesignStartChecks, MainTutorialRefusesTheKindsItDoesNotTeach) {
    struct Row {
        int kind, step;
        bool refused;
    };
    const Row rows[] = {
        {kChassisKind, 101, false}, {kChassisKind, 107, true},  {kChassisKind, 108, false},
        {kChassisKind, 111, true},  {kChassisKind, 152, true},  {kChassisKind, 153, false},
        {kEngineKind, 106, true},   {kEngineKind, 107, false},  {kEngineKind, 111, true},
        {kEngineKind, 150, false},  {kEngineKind, 152, true},   {kGearboxKind, 110, true},
        {kGearboxKind, 111, false}, {kGearboxKind, 152, true},  {kGearboxKind, 154, false},
        {kVehicleKind, 149, true},  {kVehicleKind, 150, false}, {kVehicleKind, 152, false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(designKindRefusedAt(r.kind, r.step), r.refused) << "kind " << r.kind << " step " << r.step;
}

// Through the design menu at main tutorial steps: a refused kind keeps the menu open with
// the Error sound; a taught kind opens its picker and announces or highlights its step.
TEST_F(StudioFixture, DesignButtonsFollowTheMainTutorial) {
    struct Row {
        int step;
        const char* button;
        const char* picker;  // null: refused
        int stepAfter;
        std::vector<int> shown, highlighted;
        std::vector<std::string> voices;
    };
    const Row rows[] = {
        {102, "Button_Design_Chassis", "Win_Design_Chassis_DesignPicker", 103, {102}, {}, {"MT_TA-102-9.ogg"}},
        {107, "Button_Design_Chassis", nullptr, 107, {}, {}, {}},
        {107, "Button_Design_Engine", "Win_Design_Engine_DesignPicker", 108, {107}, {}, {}},
        {111, "Button_Design_GearBox", "Win_Design_Gearbox_DesignPicker", 112, {111}, {}, {}},
        {152, "Button_Design_Engine", nullptr, 152, {}, {}, {}},
        {151, "Button_Design_Engine", "Win_Design_Engine_DesignPicker", 151, {}, {151}, {}},
        {153, "Button_Design_Chassis", "Win_Design_Chassis_DesignPicker", 153, {}, {151}, {}},
        {120, "Button_Design_Auto", nullptr, 120, {}, {}, {}},
    };
    fake->step = 100;
    enterStudio();
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.step) + " " + r.button);
        fake->sounds.clear();
        fake->shownSteps.clear();
        fake->highlightedSteps.clear();
        fake->voices.clear();
        screen->setTutorialStep(r.step);
        w("Win_Design_Start_Engine").show();
        screen->openDesignStart(r.button);
        EXPECT_FALSE(w("Win_Design_Start_Engine").getVisible()) << "every click clears the design windows";
        if (r.picker) {
            EXPECT_TRUE(w(r.picker).getVisible());
            EXPECT_FALSE(w("DesignPanel").getVisible());
        } else {
            EXPECT_TRUE(w("DesignPanel").getVisible());
            EXPECT_EQ(fake->sounds, std::vector<std::string>{"Error"});
        }
        EXPECT_EQ(screen->tutorialStep(), r.stepAfter);
        EXPECT_EQ(fake->shownSteps, r.shown);
        EXPECT_EQ(fake->highlightedSteps, r.highlighted);
        EXPECT_EQ(fake->voices, r.voices);
    }
}

// A negative design skill refuses its kind naming the refit date; a vehicle needs designs
// of all three kinds and a finished chassis whose bay fits the finished engines.
TEST_F(StudioFixture, DesignButtonsRefuseWhatCannotStart) {
    enterStudio();
    screen->vehicleChange().vehicleId = 5;
    gd->run("UPDATE CompanyList SET DESIGN_ENGINE = -1 WHERE ID = 0", {});
    click("Button_Design_Engine");
    EXPECT_FALSE(w("Win_Design_Engine_DesignPicker").getVisible());
    EXPECT_EQ(w<gui::TextUser>("Label_Win_Design_Error").getText(),
              "Your company cannot start an engine design now: its design staff are busy with a refit until 0/0.");
    EXPECT_EQ(fake->sounds, std::vector<std::string>{"Error"});
    EXPECT_EQ(screen->vehicleChange().vehicleId, -1) << "a design start cancels a vehicle change";

    fake->sounds.clear();
    w("Win_Design_Error").hide();
    click("Button_Design_Auto");
    EXPECT_FALSE(w("Win_Design_Auto_DesignPicker").getVisible());
    EXPECT_EQ(w<gui::TextUser>("Label_Win_Design_Error").getText(),
              "A vehicle is built from designs of your own (chassis, engine, gearbox), and you have no chassis design "
              "yet. Start one with Chassis in the design menu.");
    EXPECT_TRUE(fake->sounds.empty());

    // Designs of each kind, none finished: no finished chassis takes a finished engine.
    gd->run("INSERT INTO EngineInfo (Company_ID, Status, yearbuilt, finDate, width, length) VALUES (0, 1, 1960, 4, 60, 90)",
            {});
    gd->run("INSERT INTO GearboxInfo (Company_ID, Status, YearBuilt, Finish_Turns) VALUES (0, 1, 1960, 4)", {});
    gd->run("INSERT INTO ChassisInfo (Company_ID, Status, YearBuilt, Finished_Turns, ChassisMaxEngineWidth, "
            "ChassisMaxEngineLength) VALUES (0, 1, 1960, 5, 900, 900)",
            {});
    w("Win_Design_Error").hide();
    click("Button_Design_Auto");
    EXPECT_FALSE(w("Win_Design_Auto_DesignPicker").getVisible());
    EXPECT_EQ(w<gui::TextUser>("Label_Win_Design_Error").getText(), fake->words.at(12658));
    gd->run("DELETE FROM EngineInfo WHERE finDate = 4", {});
    gd->run("DELETE FROM GearboxInfo WHERE Finish_Turns = 4", {});
    gd->run("DELETE FROM ChassisInfo WHERE Finished_Turns = 5", {});
    w("Win_Design_Error").hide();

    // Engines 60 x 90 and 80 x 70; the newest chassis is still in development.
    gd->run("INSERT INTO EngineInfo (Company_ID, Status, yearbuilt, finDate, width, length) VALUES "
            "(0, 1, 1959, 0, 60, 90), (0, 1, 1958, 0, 80, 70)",
            {});
    gd->run("INSERT INTO GearboxInfo (Company_ID, Status, YearBuilt, Finish_Turns) VALUES (0, 1, 1959, 0)", {});
    gd->run("INSERT INTO ChassisInfo (Company_ID, Status, YearBuilt, Finished_Turns, ChassisMaxEngineWidth, "
            "ChassisMaxEngineLength) VALUES (0, 1, 1960, 3, 900, 900), (0, 1, 1959, 0, 60, 69)",
            {});
    click("Button_Design_Auto");
    EXPECT_FALSE(w("Win_Design_Auto_DesignPicker").getVisible());
    EXPECT_EQ(w<gui::TextUser>("Label_Win_Design_Error").getText(), fake->words.at(12658));
    gd->run("UPDATE ChassisInfo SET ChassisMaxEngineLength = 70 WHERE Finished_Turns = 0", {});
    w("Win_Design_Error").hide();
    click("Button_Design_Auto");
    EXPECT_TRUE(w("Win_Design_Auto_DesignPicker").getVisible());
    EXPECT_FALSE(w("Win_Design_Error").getVisible());
    EXPECT_TRUE(screen->windowGroupReady(4));

    // At main tutorial step 152 only the vehicle opens, highlighting its step.
    fake->step = 152;
    screen->setTutorialStep(152);
    click("Button_Design_Chassis");
    EXPECT_FALSE(w("Win_Design_Chassis_DesignPicker").getVisible());
    click("Button_Design_Auto");
    EXPECT_TRUE(w("Win_Design_Auto_DesignPicker").getVisible());
    EXPECT_EQ(fake->highlightedSteps, std::vector<int>{152});
    EXPECT_EQ(screen->tutorialStep(), 153);
}

// A picker's Assisted and Advance buttons first clear the studio as the design buttons
// do: a window of another flow left open beside the picker closes, and a vehicle change
// being prepared is cancelled.
TEST_F(StudioFixture, PickerButtonsClearTheStudioFirst) {
    enterStudio();
    for (const char* mode : {"Button_Design_Chassis_DesignPicker_Assisted", "Button_Design_Chassis_DesignPicker_Advance"}) {
        SCOPED_TRACE(mode);
        click("Button_Design_Chassis");
        ASSERT_TRUE(w("Win_Design_Chassis_DesignPicker").getVisible());
        w("Win_Mod_Vehicles").show();
        w("Win_Design_Start_Engine").show();
        w("ModPanel").show();
        screen->vehicleChange().vehicleId = 7;
        screen->vehicleChange().figures[1] = 3;
        click(mode);
        EXPECT_FALSE(w("Win_Mod_Vehicles").getVisible());
        EXPECT_FALSE(w("Win_Design_Start_Engine").getVisible());
        EXPECT_FALSE(w("ModPanel").getVisible());
        EXPECT_EQ(screen->vehicleChange().vehicleId, -1);
        EXPECT_EQ(screen->vehicleChange().figures[1], 0);
        EXPECT_FALSE(w("Win_Design_Chassis_DesignPicker").getVisible());
    }
    EXPECT_TRUE(w("Win_Design_Start_Chassis").getVisible());
}
