// The vehicle modification and refit windows through the widget tree: the modify menu
// lists the company's vehicles, a selection offers the actions the vehicle allows and
// starts the modification the designer reads; new trims and model years, the quick trim,
// ending and restarting production, and a refit from the stored body.
#include <algorithm>
#include <string>
#include <vector>

#include "StudioFixture.h"
#include "gui/Button.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/List.h"
#include "gui/ListItem.h"
#include "gui/ScrollBar.h"
#include "gui/TextBox.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "screens/studio/DesignerPanels.h"
#include "screens/studio/PortfolioView.h"
#include "screens/studio/StudioWiring.h"
#include "screens/studio/VehicleModificationWindow.h"

using namespace studio;

namespace {

class VehicleWindow : public StudioFixture {
protected:
    void SetUp() override {
        StudioFixture::SetUp();
        newGameData();
        ASSERT_TRUE(makeGame("Studio", 1960, 1));
        screen = std::make_unique<StudioScreen>(*fake, *gd);
        screen->bodySceneFactory = [this](gui::Sheet&) { return std::make_unique<FakeBody>(*gd); };
        ASSERT_TRUE(screen->enter());
        vd = screen->vehicleDesigner();
        setUpWindowGroups();
        // A chassis, an engine and a gearbox that fit together, finished in 1958.
        gd->run("INSERT INTO ChassisInfo (Company_ID, Name, Unit_Manu_Cost, ChassisLengthCM, ChassisWidthCM, "
                "ChassisWeightKG, ChassisMaxEngineLength, ChassisMaxEngineWidth, Drivetrain, Frame_Type, Fr_Suspension, "
                "Rr_Suspension, Overall_Strength, Overall_Comfort, Overall_Performance, Overall_Dependabilty, Overall, "
                "StaticOverallPerformance, StaticOverallDependabilty, Req_Manu, YearBuilt, Status, Finished_Turns, "
                "Creator_ID) VALUES (0, 'Frame', 900, 450, 170, 700, 40, 30, 'Rear', 'Ladder', 'Leaf', 'Leaf', 50, 50, "
                "50, 50, 55, 50, 50, 40, 1958, 1, 0, 0)",
                {});
        gd->run("INSERT INTO EngineInfo (Company_ID, Name, unitcost, size_cc, weight, length, width, Cylinders, Layout, "
                "hp, rpm, torque, fuelmilage, engineFuelEco, enginePower, engineReliability, Rating_Smooth, "
                "overallRating, UsesDisplacement, Fueltype, manureq, yearbuilt, Status, finDate, Creator_ID) VALUES "
                "(0, 'Six', 1200, 3000, 450, 30, 25, '6', 'Inline', 120, 4000, 150, 18, 50, 55, 60, 50, 55, 1, "
                "'Petrol', 40, 1958, 1, 0, 0)",
                {});
        gd->run("INSERT INTO GearboxInfo (Company_ID, Name, Manu_Cost, Gears, GearboxType, LoRatio, HiRatio, Weight, "
                "OverallRating, MaxTorqueInput, StaticPerformanceRating, PowerRating, FuelRating, PerformanceRating, "
                "ReliabiltyRating, ComfortRating, Manu_Req, YearBuilt, Status, Finish_Turns, Creator_ID) VALUES "
                "(0, 'Box', 300, 4, 'Manual', 0.3, 0.8, 120, 50, 300, 50, 50, 50, 50, 50, 50, 30, 1958, 1, 0, 0)",
                {});
    }
    VehicleModificationWindow& vehicles() { return *screen->studioWiring()->vehicleModification(); }
    std::string text(const std::string& name) { return w<gui::TextUser>(name).getText(); }
    std::string value(const std::string& sql) {
        std::string out;
        for (db::Query q = gd->query(sql); q.next();) out = q.text(0);
        return out;
    }
    // A vehicle built through the designer (asking to design further trims when told),
    // then finished in 1958 (ten months ago) with an image of 50.
    void buildVehicle(const std::string& name, bool furtherTrims = false) {
        click("Button_Design_Auto");
        click("Button_Design_Auto_DesignPicker_Advance");
        for (const char* kind : {"Chassis", "Engine", "Gearbox"}) {
            click(std::string("Button_Design_Start_Auto_") + kind);
            w<gui::List>(std::string("List_Car_Design_Format_") + kind).selectItem(1);
            click(std::string("Button_Car_Design_Format_") + kind + "_Select");
        }
        click("Button_Design_Start_Auto_OK");
        click("Button_Design_Car_EST_Build");
        w<gui::TextBox>("TextBox_Design_Car_CarName").setText(name);
        w<gui::CheckBox>("CheckBox_Design_Vehicle_GDC_DesignTrims").setChecked(furtherTrims);
        click("Button_Design_Vehicle_GDC_Build");
        ASSERT_EQ(value("SELECT COUNT(*) FROM CarInfo WHERE Name = '" + name + "'"), "1");
        gd->run("UPDATE CarInfo SET Completion_Time = -10, YearBuilt = 1958, VehicleImg = 50 WHERE Name = ?", {name});
    }
    int carId(const std::string& name) {
        return std::stoi(value("SELECT Car_ID FROM CarInfo WHERE Name = '" + name + "' ORDER BY Car_ID LIMIT 1"));
    }
    bool shown(const std::string& name) { return w(name).getVisible(); }

    VehicleDesigner* vd = nullptr;
};

}  // namespace

// The list shows the vehicle under the header; its selection loads its parts, offers the
// actions of an active vehicle of an earlier year and starts the modification.
TEST_F(VehicleWindow, TheListOffersTheSelectedVehiclesActions) {
    buildVehicle("Comet");
    click("Button_Mod_Auto");
    ASSERT_TRUE(shown("Win_Mod_Vehicles"));
    EXPECT_FALSE(shown("ModPanel"));
    EXPECT_EQ(screen->studioWiring()->portfolio()->modifyKind, 1);
    gui::List& list = w<gui::List>("List_LoadModableVehicles");
    ASSERT_EQ(list.getNumberOfItems(), 2u);
    EXPECT_EQ(static_cast<gui::TextUser*>(list.getItem(1))->getText().substr(0, 22), "1958 Acme Motors Comet");
    EXPECT_EQ(text("Label_VehicleMod_Page"), "Page 1 of 1");
    EXPECT_EQ(vd->baseCarId, carId("Comet"));
    EXPECT_FLOAT_EQ(vd->baseCarImage, 50.0f);
    EXPECT_FLOAT_EQ(vd->chassisChangeShare, 0.0f);
    EXPECT_EQ(text("Label_ModVehicle_Chassis"), "Frame");
    EXPECT_EQ(text("Label_ModVehicle_Gearbox"), "Box");
    EXPECT_EQ(text("Label_ModVehicle_ChangeAmount"), "Design work needed: 15% of a new vehicle");
    for (const char* b : {"Button_ModVehicle_NewModelYear", "Button_ModVehicle_NewTrim", "Button_ModVehicle_EndProduction"})
        EXPECT_TRUE(shown(b)) << b;
    EXPECT_FALSE(shown("Button_ModVehicle_RestartProduction"));

    // Built this year, or already followed by a next model year: no new model year.
    const char* cases[] = {"UPDATE CarInfo SET YearBuilt = 1960", "UPDATE CarInfo SET YearBuilt = 1958"};
    gd->run(cases[0], {});
    click("Button_Mod_Auto");
    EXPECT_FALSE(shown("Button_ModVehicle_NewModelYear"));
    EXPECT_TRUE(shown("Button_ModVehicle_NewTrim"));
    gd->run(cases[1], {});
    gd->setNewGenerationModelID(std::to_string(carId("Comet")), "99");
    click("Button_Mod_Auto");
    EXPECT_FALSE(shown("Button_ModVehicle_NewModelYear"));

    // The header row stands for no vehicle: selecting it changes nothing.
    vd->baseCarId = -1;
    list.selectItem(0);
    EXPECT_EQ(vd->baseCarId, -1);
}

// A vehicle picked for modification loads its parts; an assisted vehicle opened after it
// in a year without vehicle types chooses no type and so no parts: its switch takes the
// picked vehicle's parts into the vehicle designer, whose build is refused for want of a
// type (it stored a new vehicle under no type). A trim of the vehicle keeps its stored
// type and is built in that year all the same.
TEST_F(VehicleWindow, AVehicleOfAYearWithoutTypesIsNotBuiltFromAnEarlierPick) {
    buildVehicle("Comet");
    click("Button_Mod_Auto");
    ASSERT_EQ(vd->vehicleChassis.Name, "Frame");
    ASSERT_NE(vd->vehicleChassis.Chassis_ID, -1);
    gd->run("UPDATE CarTypes SET Death = 1900", {});
    ASSERT_TRUE(gd->getCarTypes(1960).empty());
    click("Button_Design_Auto");
    click("Button_Design_Auto_DesignPicker_Assisted");
    ASSERT_TRUE(shown("Win_Design_Auto_Assisted"));
    EXPECT_EQ(w<gui::ComboBox>("Combo_Assisted_Design_Auto_VehicleType").getNumberOfItems(), 0u);
    EXPECT_EQ(vd->vehicleChassis.Name, "Frame");
    click("Button_Assisted_Auto_SwitchToAdvance");
    ASSERT_TRUE(shown("Panel_Design_Car"));
    click("Button_Design_Car_ADV_DesignBody");
    click("Button_Design_Car_EST_Build");
    w<gui::TextBox>("TextBox_Design_Car_CarName").setText("Stray");
    click("Button_Design_Vehicle_GDC_Build");
    EXPECT_EQ(text("Label_Win_Design_Error"), fake->words.at(1222));
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarInfo WHERE Company_ID = 0"), "1");

    w("Win_Design_Error").hide();
    const std::string type = value("SELECT CarType FROM CarInfo WHERE Name = 'Comet'");
    click("Button_Mod_Auto");
    click("Button_ModVehicle_NewTrim");
    w<gui::TextBox>("TextBox_ModVehicle_CarSubName").setText("GT");
    click("Button_ModVehicle_Ok");
    click("Button_Design_Car_EST_Build");
    click("Button_Design_Vehicle_GDC_Build");
    EXPECT_FALSE(shown("Win_Design_Error"));
    EXPECT_EQ(value("SELECT CarType FROM CarInfo WHERE SubName = 'GT'"), type);
    EXPECT_FALSE(type.empty());
}

// Opening the window empties the vehicle designer's choice and windows even when there is
// nothing to list; the order drop-down reloads the list from its first page in the order
// picked, ratings and costs highest first.
TEST_F(VehicleWindow, OpeningClearsTheDesignerAndTheOrderReloadsTheList) {
    vd->vehicleChassis.Chassis_ID = vd->vehicleEngine.Engine_ID = vd->vehicleGearbox.Gearbox_ID = 7;
    vd->baseCarId = 7;
    vd->baseCarImage = 30.0f;
    vd->baseCarMonthsLeft = vd->baseCarCompletionTime = vd->baseCarDesignReq = 4;
    w("Panel_Design_Car").show();
    click("Button_Mod_Auto");
    ASSERT_FALSE(shown("Win_Mod_Vehicles"));
    EXPECT_EQ(vd->vehicleChassis.Chassis_ID, -1);
    EXPECT_EQ(vd->vehicleEngine.Engine_ID, -1);
    EXPECT_EQ(vd->vehicleGearbox.Gearbox_ID, -1);
    EXPECT_EQ(vd->baseCarId, -1);
    EXPECT_FLOAT_EQ(vd->baseCarImage, 0.0f);
    EXPECT_EQ(vd->baseCarMonthsLeft + vd->baseCarCompletionTime + vd->baseCarDesignReq, 0);
    EXPECT_FALSE(shown("Panel_Design_Car"));

    buildVehicle("Comet");
    buildVehicle("Arrow");
    gd->run("UPDATE CarInfo SET Rating_Overall = 40, unitcost = 900 WHERE Name = 'Comet'", {});
    gd->run("UPDATE CarInfo SET Rating_Overall = 70, unitcost = 500, YearBuilt = 1957 WHERE Name = 'Arrow'", {});
    click("Button_Mod_Auto");
    gui::List& list = w<gui::List>("List_LoadModableVehicles");
    auto firstRow = [&] { return static_cast<gui::TextUser*>(list.getItem(1))->getText().substr(0, 22); };
    ASSERT_EQ(list.getNumberOfItems(), 3u);
    EXPECT_EQ(firstRow(), "1958 Acme Motors Comet") << "newest first";
    struct Case {
        int item;
        const char* first;
    };
    for (const Case& c : {Case{3, "1957 Acme Motors Arrow"}, Case{2, "1958 Acme Motors Comet"}}) {
        vehicles().modVehiclesPage = 2;
        w<gui::ComboBox>("Combo_VehicleMod_OrderBy").selectItem(c.item);
        ASSERT_EQ(list.getNumberOfItems(), 3u) << c.item;
        EXPECT_EQ(firstRow(), c.first) << c.item;
        EXPECT_EQ(vehicles().modVehiclesPage, 1) << c.item;
    }
}

// A new model year keeps four fifths of the image, a new trim all of it; Ok loads the
// vehicle into the designer with the months it carries: its completion time of -10 read
// as -9 (plus 0.5, toward zero) and made 9, less the 3 its 0.5 deadline bought in 1958
// ((0.5 / 0.55 - 0.45) x 118 / 15 = 3.6), less one.
TEST_F(VehicleWindow, NewTrimAndModelYearPrepareTheDesigner) {
    buildVehicle("Comet");
    click("Button_Mod_Auto");
    click("Button_ModVehicle_NewModelYear");
    EXPECT_TRUE(shown("Panel_ModCarSetup"));
    EXPECT_TRUE(shown("CheckBox_ModVehicle_NewGen_Replace"));
    EXPECT_FALSE(shown("TextBox_ModVehicle_CarSubName"));
    EXPECT_FLOAT_EQ(vd->baseCarImage, 40.0f);
    click("Button_ModVehicle_NewTrim");
    EXPECT_TRUE(shown("TextBox_ModVehicle_CarSubName"));
    EXPECT_FALSE(shown("CheckBox_ModVehicle_NewGen_Replace"));
    // The sub-name box and the order drop-down are light boxes with dark text.
    for (const char* box : {"TextBox_ModVehicle_CarSubName", "Combo_VehicleMod_OrderBy"}) {
        EXPECT_EQ(w(box).getSkinTypeName(), "Paper") << box;
        EXPECT_EQ(w<gui::TextUser>(box).getTextSegments().front().colour, gui::ColourValue::Black) << box;
    }
    EXPECT_FLOAT_EQ(vd->baseCarImage, 50.0f);

    w<gui::TextBox>("TextBox_ModVehicle_CarSubName").setText("GT");
    click("Button_ModVehicle_Ok");
    EXPECT_FALSE(shown("Win_Mod_Vehicles"));
    EXPECT_TRUE(shown("Panel_Design_Car"));
    EXPECT_TRUE(vd->subModelMode);
    EXPECT_EQ(vd->baseCarModelYear, 1958);
    EXPECT_EQ(vd->baseCarCompletionTime, 10);
    EXPECT_EQ(vd->baseCarMonthsLeft, 5);
    EXPECT_EQ(text("TextBox_Design_Car_CarName"), "Comet");
    EXPECT_EQ(text("TextBox_Design_Car_CarSubName"), "GT");
    EXPECT_TRUE(vd->body().hasBody()) << "the stored body is rebuilt";
    EXPECT_EQ(dynamic_cast<FakeBody&>(vd->body()).floorAligned, 1) << "the floor goes under the rebuilt body";

    click("Button_Design_Car_EST_Build");
    click("Button_Design_Vehicle_GDC_Build");
    EXPECT_EQ(value("SELECT ParentCarID || ' ' || YearBuilt FROM CarInfo WHERE SubName = 'GT'"),
              std::to_string(carId("Comet")) + " 1958");
}

// The quick trim builds the trim at once and appends the vehicle its build returned,
// keeping the selection; a trim whose name is taken builds nothing.
TEST_F(VehicleWindow, QuickTrimAppendsTheBuiltVehicle) {
    buildVehicle("Comet");
    click("Button_Mod_Auto");
    click("Button_ModVehicle_NewTrim");
    fake->sounds.clear();
    click("Button_ModVehicle_QuickTrim");
    EXPECT_EQ(text("Label_Win_Design_Error"), "Another vehicle design already has this name.");
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarInfo"), "1");
    EXPECT_EQ(vehicles().modableVehicles.size(), 1u);
    EXPECT_FALSE(vd->autoBuildInProgress);

    click("Button_ModVehicle_NewTrim");
    w<gui::TextBox>("TextBox_ModVehicle_CarSubName").setText("Sport");
    click("Button_ModVehicle_QuickTrim");
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarInfo WHERE SubName = 'Sport'"), "1");
    ASSERT_EQ(vehicles().modableVehicles.size(), 2u);
    EXPECT_EQ(vehicles().modableVehicles[1].carId, vd->lastBuiltCarId);
    EXPECT_EQ(vehicles().modableVehicles[1].index, 2);
    EXPECT_EQ(w<gui::List>("List_LoadModableVehicles").getSelection().front()->getIndex(), 1);
    EXPECT_TRUE(shown("Win_Mod_Vehicles"));
    EXPECT_FALSE(vd->autoBuildInProgress);
}

// A quick trim refused for its name leaves that vehicle's trim state in the designer (a
// sub-model with 55 months still to carry). Loading the next vehicle, a new model year
// with all three parts new, must keep its stored pace: estimated against the state left
// over, the sliders would be judged a sub-model's, the pace withheld and set to 0.5, and
// the final estimate would offer the slider again at 0.5.
TEST_F(VehicleWindow, OkKeepsTheStoredPaceWhateverAnEarlierModificationLeftInTheDesigner) {
    buildVehicle("Comet");
    buildVehicle("Nova");
    gd->run("UPDATE CarInfo SET Completion_Time = -60 WHERE Name = 'Comet'", {});
    gd->run("UPDATE CarInfo SET Completion_Time = -1, SlidersDesignPace = 0.9 WHERE Name = 'Nova'", {});
    click("Button_Mod_Auto");
    gui::List& list = w<gui::List>("List_LoadModableVehicles");
    auto selectVehicle = [&](const std::string& name) {
        for (gui::ListItem* row : list.getItems())
            if (row->getIndex() > 0 && row->getText().find(name) != std::string::npos) list.selectItem(row->getIndex());
    };
    selectVehicle("Comet");
    click("Button_ModVehicle_NewTrim");
    click("Button_ModVehicle_QuickTrim");
    ASSERT_EQ(text("Label_Win_Design_Error"), "Another vehicle design already has this name.");
    ASSERT_TRUE(vd->subModelMode);
    ASSERT_EQ(vd->baseCarMonthsLeft, 55);

    selectVehicle("Nova");
    click("Button_ModVehicle_NewModelYear");
    auto pick = [&](const std::string& kind, const std::string& name) {
        click("Button_ModVehicle_" + kind);
        gui::List& parts = w<gui::List>("List_Car_Design_Format_" + kind);
        for (gui::ListItem* row : parts.getItems())
            if (row->getText().find(name) != std::string::npos) parts.selectItem(row->getIndex());
        click("Button_Car_Design_Format_" + kind + "_Select");
    };
    pick("Chassis", "Frame");
    pick("Engine", "Six");
    pick("Gearbox", "Box");
    ASSERT_EQ(text("Label_ModVehicle_ChangeAmount"), "Design work needed: 100% of a new vehicle");
    click("Button_ModVehicle_Ok");
    EXPECT_EQ(vd->baseCarId, carId("Nova"));
    EXPECT_LT(vd->baseCarMonthsLeft, 1);
    EXPECT_TRUE(shown("HScrollBar_Design_Car_Design_Deadline"));
    EXPECT_NEAR(w<gui::HScrollBar>("HScrollBar_Design_Car_Design_Deadline").getPercentage(), 0.9f, 1e-4f);
}

// The further-trims box left ticked from a build menu closed without building: the quick
// trim's build still adds its vehicle to the list once.
TEST_F(VehicleWindow, AQuickTrimAddsItsVehicleOnceWhateverTheFurtherTrimsBoxSays) {
    buildVehicle("Comet");
    click("Button_Mod_Auto");
    w<gui::CheckBox>("CheckBox_Design_Vehicle_GDC_DesignTrims").setChecked(true);
    click("Button_ModVehicle_NewTrim");
    w<gui::TextBox>("TextBox_ModVehicle_CarSubName").setText("Sport");
    click("Button_ModVehicle_QuickTrim");
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarInfo WHERE SubName = 'Sport'"), "1");
    ASSERT_EQ(vehicles().modableVehicles.size(), 2u);
    EXPECT_EQ(vehicles().modableVehicles[1].carId, vd->lastBuiltCarId);
}

// Ending the only vehicle's production lists the ended designs (the box ticks itself);
// restarting it brings back the active vehicle's buttons. Without a selection nothing is
// asked, and a company without vehicles is told so.
TEST_F(VehicleWindow, EndingAndRestartingProduction) {
    fake->sounds.clear();
    click("Button_Mod_Auto");
    EXPECT_EQ(text("Label_Win_Design_Error"), "Your company has no vehicle designs to modify.");
    EXPECT_FALSE(shown("Win_Mod_Vehicles"));
    // The ticked box's run tells it, and the opening that ticked it then tells it too.
    EXPECT_EQ(fake->sounds, (std::vector<std::string>{"Error", "Error"}));

    buildVehicle("Comet");
    w<gui::CheckBox>("CheckBox_VehicleMod_ShowDiscontinued").setChecked(false);
    click("Button_Mod_Auto");
    w<gui::List>("List_LoadModableVehicles").selectItem(0);
    click("Button_ModVehicle_EndProduction");
    EXPECT_FALSE(shown("Window_DeleteConfirm"));

    w<gui::List>("List_LoadModableVehicles").selectItem(1);
    click("Button_ModVehicle_EndProduction");
    ASSERT_TRUE(shown("Window_DeleteConfirm"));
    EXPECT_TRUE(shown("Button_DeleteConfirm_EndProduction"));
    click("Button_DeleteConfirm_EndProduction");
    EXPECT_EQ(value("SELECT Status FROM CarInfo"), "0");
    EXPECT_FALSE(shown("Window_DeleteConfirm"));
    EXPECT_TRUE(w<gui::CheckBox>("CheckBox_VehicleMod_ShowDiscontinued").getChecked());
    ASSERT_EQ(w<gui::List>("List_LoadModableVehicles").getNumberOfItems(), 2u);
    EXPECT_TRUE(shown("Button_ModVehicle_RestartProduction"));
    EXPECT_FALSE(shown("Button_ModVehicle_EndProduction"));

    click("Button_ModVehicle_RestartProduction");
    EXPECT_EQ(value("SELECT Status FROM CarInfo"), "1");
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_TRUE(shown("Button_ModVehicle_EndProduction"));
    EXPECT_FALSE(shown("Button_ModVehicle_RestartProduction"));
}

// The question names the vehicle selected when it was asked: a selection moved to another
// vehicle before the answer ends the one asked about, never the other (whose racing and
// contract notice was never shown).
TEST_F(VehicleWindow, TheAnswerEndsTheVehicleAskedAboutWhereverTheSelectionMoved) {
    buildVehicle("Comet");
    buildVehicle("Nova");
    w<gui::CheckBox>("CheckBox_VehicleMod_ShowDiscontinued").setChecked(false);
    click("Button_Mod_Auto");
    gui::List& list = w<gui::List>("List_LoadModableVehicles");
    auto rowOf = [&](const std::string& name) {
        for (gui::ListItem* row : list.getItems())
            if (row->getIndex() > 0 && row->getText().find(name) != std::string::npos) return row->getIndex();
        return -1;
    };
    ASSERT_GT(rowOf("Comet"), 0);
    ASSERT_GT(rowOf("Nova"), 0);
    list.selectItem(rowOf("Comet"));
    click("Button_ModVehicle_EndProduction");
    ASSERT_TRUE(shown("Window_DeleteConfirm"));
    list.selectItem(rowOf("Nova"));
    click("Button_DeleteConfirm_EndProduction");
    EXPECT_EQ(value("SELECT Status FROM CarInfo WHERE Name = 'Comet'"), "0");
    EXPECT_EQ(value("SELECT Status FROM CarInfo WHERE Name = 'Nova'"), "1");
}

// A part changed from the vehicle window opens its chooser in the view-parts window and
// closes the upper panel's View menu, as every opening of that window does.
TEST_F(VehicleWindow, AChangedPartsChooserClosesTheViewMenu) {
    buildVehicle("Comet");
    click("Button_Mod_Auto");
    click("Button_ModVehicle_NewTrim");
    click("Button_UpperPanel_View");
    ASSERT_TRUE(shown("ViewPanel"));
    click("Button_ModVehicle_Chassis");
    EXPECT_TRUE(shown("Win_View_Parts"));
    EXPECT_TRUE(shown("Panel_ViewParts_ChassisSelect"));
    EXPECT_FALSE(shown("ViewPanel"));
}

// A refit of a vehicle on a modified chassis: the selection explains the choices, a new
// model year that replaces the old one is built from the stored body and queued (and
// follows the refitted vehicle, not one prepared earlier in the vehicle window); a second
// model year is refused, and a vehicle with no body on file builds nothing and says so.
TEST_F(VehicleWindow, RefitBuildsFromTheStoredBody) {
    buildVehicle("Comet");
    buildVehicle("Nova");
    const int comet = carId("Comet"), nova = carId("Nova");
    click("Button_Mod_Auto");
    const auto& listed = vehicles().modableVehicles;
    const auto at = std::find_if(listed.begin(), listed.end(), [&](const TrimListItem& t) { return t.carId == nova; });
    ASSERT_NE(at, listed.end());
    w<gui::List>("List_LoadModableVehicles").selectItem(static_cast<int>(at - listed.begin()) + 1);
    click("Button_ModVehicle_NewModelYear");
    ASSERT_EQ(vd->baseCarId, nova);

    const int chassis = std::stoi(value("SELECT Chassis_ID FROM CarInfo WHERE Car_ID = " + std::to_string(comet)));
    screen->designerPanels()->openRefitWindow(4, chassis, "Frame");
    ASSERT_TRUE(shown("Win_Mod_Refit"));
    gui::List& refits = w<gui::List>("List_Refit_Vehicles");
    ASSERT_EQ(refits.getNumberOfItems(), 2u);
    auto selectComet = [&] {
        for (int i = 0; i < 2; ++i)
            if (static_cast<gui::TextUser*>(refits.getItem(i))->getText().find("Comet") != std::string::npos)
                refits.selectItem(i);
    };
    selectComet();
    EXPECT_FALSE(shown("Panel_RefitNoBody"));
    EXPECT_NE(text("Label_Refit_NewTrimReplace").find("Design cost:"), std::string::npos);
    EXPECT_TRUE(shown("Button_Refit_NewModelYear"));
    EXPECT_FALSE(vd->body().hasBody()) << "the preview leaves no body";

    click("Button_Refit_NewModelYearReplace");
    const std::string newId = value("SELECT MAX(Car_ID) FROM CarInfo");
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarInfo"), "3");
    EXPECT_EQ(gd->hasNewGen(std::to_string(comet)), std::stoi(newId));
    EXPECT_EQ(gd->hasNewGen(std::to_string(nova)), 0);
    EXPECT_EQ(value("SELECT Action || '>' || OtherInfo FROM DelayedActions"), std::to_string(comet) + ">" + newId);
    EXPECT_EQ(value("SELECT COUNT(*) FROM PlayerActions WHERE RecentReport = 'A refitted vehicle will replace its "
                    "older model.'"),
              "1");
    const std::string date = std::to_string(vehicles().refitReadyMonth) + "/" + std::to_string(vehicles().refitReadyYear);
    EXPECT_EQ(text("Label_Win_Design_Error"), "The refitted design is under way and will be ready " + date + ".");
    EXPECT_EQ(fake->sounds.back(), "Success");

    selectComet();
    click("Button_Refit_NewModelYear");
    EXPECT_EQ(text("Label_Win_Design_Error"), "This vehicle already has a next model year (ready " + date + ").");
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarInfo"), "3");

    gd->run("UPDATE CarInfo SET MeshID = -1", {});
    screen->designerPanels()->openRefitWindow(4, chassis, "Frame");
    refits.selectItem(0);
    EXPECT_TRUE(shown("Panel_RefitNoBody"));
    EXPECT_EQ(text("Label_Refit_NoBodyOnFileBody"), "No body is on file for this vehicle, so it cannot be refitted.");
    // An action then builds nothing and says nothing more: the refit window is only rebuilt.
    w("Win_Design_Error").hide();
    fake->sounds.clear();
    click("Button_Refit_NewTrim");
    EXPECT_FALSE(w("Win_Design_Error").getVisible());
    EXPECT_TRUE(fake->sounds.empty());
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarInfo"), "3");
    EXPECT_TRUE(shown("Win_Mod_Refit"));
    EXPECT_TRUE(shown("Panel_RefitNoBody"));
}

// A vehicle built on the part but sold by another company (a licensed design) has no row
// of the refit window, so the rows below it stand for the company's own vehicles: the
// first row is Nova although Comet sorts before it among the part's vehicles.
TEST_F(VehicleWindow, ARefitRowActsOnTheVehicleItShows) {
    buildVehicle("Comet");
    buildVehicle("Nova");
    const int comet = carId("Comet"), nova = carId("Nova");
    gd->run("UPDATE CarInfo SET Company_ID = 1 WHERE Car_ID = ?", {std::to_string(comet)});
    w<gui::TextBox>("TextBox_Design_Car_CarName").setText("");
    const int chassis = std::stoi(value("SELECT Chassis_ID FROM CarInfo WHERE Car_ID = " + std::to_string(nova)));
    screen->designerPanels()->openRefitWindow(4, chassis, "Frame");
    gui::List& refits = w<gui::List>("List_Refit_Vehicles");
    ASSERT_EQ(refits.getNumberOfItems(), 1u);
    ASSERT_NE(static_cast<gui::TextUser*>(refits.getItem(0))->getText().find("Nova"), std::string::npos);
    EXPECT_EQ(text("TextBox_Design_Car_CarName"), "Nova") << "the selection loads the vehicle shown";
    click("Button_Refit_NewModelYear");
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarInfo"), "3");
    EXPECT_NE(gd->hasNewGen(std::to_string(nova)), 0);
    EXPECT_EQ(gd->hasNewGen(std::to_string(comet)), 0);
}

// The vehicle modification tutorial from its offer to its end: Go turns the explaining
// pages, a new model year and a new trim turn the others; closing the window ends it as
// seen. Each page is shown over the widgets it talks about.
TEST_F(VehicleWindow, TheModificationTutorialIsWalkedFromItsOfferToItsEnd) {
    buildVehicle("Comet");
    fake->video.tutorials = true;
    showTutorialPages();
    click("Button_Mod_Auto");
    ASSERT_TRUE(shown("Window_MainTutorial_Start"));
    EXPECT_EQ(text("Label_MainTutorial_Start"), fake->getWord(8985));
    click("Button_MainTutorial_Start_Yes");
    expectStudioPage(14000, 8520, 0, "TA_CarMod-1.ogg");
    pressGo();
    expectStudioPage(14001, 8521, 0, "TA_CarMod-2.ogg");
    // This page waits for the player's choice: Go only closes it.
    pressGo();
    EXPECT_EQ(screen->tutorialStep(), 14001);
    EXPECT_FALSE(shown("Window_TutorialNormal"));
    click("Button_ModVehicle_NewModelYear");
    expectStudioPage(14002, 8522, 8526, "TA_CarMod-3.ogg");
    // The window's own pages move the studio's step; the tutorial system keeps the chapter's.
    EXPECT_EQ(fake->step, 14000);
    pressGo();
    expectStudioPage(14003, 8523, 8527, "TA_CarMod-4.ogg");
    click("Button_ModVehicle_NewTrim");
    expectStudioPage(14004, 8524, 8526, "TA_CarMod-5.ogg");
    EXPECT_EQ(fake->step, 14000);
    pressGo();
    expectStudioPage(14005, 8525, 8527, "TA_CarMod-6.ogg");
    w("Win_Mod_Vehicles").hide();
    EXPECT_EQ(screen->tutorialStep(), -1);
    EXPECT_FALSE(shown("Window_TutorialNormal"));
    EXPECT_TRUE(gd->getFinishedTutorial("CarMod1"));
}

// A build that asks to design further trims opens the new vehicle (not the first listed)
// in the modification window with its next trim prepared, and clears the choice.
TEST_F(VehicleWindow, BuildingWithFurtherTrimsPreparesTheNewVehiclesNextTrim) {
    buildVehicle("Comet");
    buildVehicle("Nova", true);
    EXPECT_TRUE(shown("Win_Mod_Vehicles"));
    EXPECT_EQ(vd->baseCarId, carId("Nova"));
    EXPECT_TRUE(shown("Panel_ModCarSetup"));
    EXPECT_TRUE(shown("TextBox_ModVehicle_CarSubName")) << "a trim, not a model year";
    EXPECT_FALSE(w<gui::CheckBox>("CheckBox_Design_Vehicle_GDC_DesignTrims").getChecked());
    // Without the choice the build leaves the window shut.
    w("Win_Mod_Vehicles").hide();
    buildVehicle("Vega");
    EXPECT_FALSE(shown("Win_Mod_Vehicles"));
}

// A part picked in the chooser is named in the window with the work it adds; a new chassis
// asks for the engine and gearbox again, a new engine for the gearbox. A new trim's chassis
// adds 55% of the work, a new model year's 75%; the total adds the 15% every change needs.
TEST_F(VehicleWindow, APickedPartIsNamedWithTheWorkItAdds) {
    buildVehicle("Comet");
    gd->run("INSERT INTO ChassisInfo (Company_ID, Name, ChassisMaxEngineLength, ChassisMaxEngineWidth, Drivetrain, "
            "Overall, YearBuilt, Status, Finished_Turns, Creator_ID) SELECT 0, 'Backbone', ChassisMaxEngineLength, "
            "ChassisMaxEngineWidth, Drivetrain, Overall, 1959, 1, 0, 0 FROM ChassisInfo WHERE Name = 'Frame'",
            {});
    auto pick = [&](const std::string& kind, const std::string& name) {
        click("Button_ModVehicle_" + kind);
        gui::List& list = w<gui::List>("List_Car_Design_Format_" + kind);
        for (gui::ListItem* row : list.getItems())
            if (row->getText().find(name) != std::string::npos) list.selectItem(row->getIndex());
        click("Button_Car_Design_Format_" + kind + "_Select");
    };
    const struct {
        const char* setup;
        const char* chassisWork;
        const char* chassisTotal;
    } cases[] = {{"Button_ModVehicle_NewModelYear", "+75% design work", "Design work needed: 90% of a new vehicle"},
                 {"Button_ModVehicle_NewTrim", "+55% design work", "Design work needed: 70% of a new vehicle"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setup);
        click("Button_Mod_Auto");
        click(c.setup);
        pick("Chassis", "Backbone");
        EXPECT_EQ(text("Label_ModVehicle_Chassis"), "Backbone");
        EXPECT_EQ(text("Label_ModVehicle_ChassisModAmount"), c.chassisWork);
        EXPECT_EQ(text("Label_ModVehicle_Engine"), "");
        EXPECT_EQ(text("Label_ModVehicle_Gearbox"), "");
        EXPECT_EQ(text("Label_ModVehicle_ChangeAmount"), c.chassisTotal);
        EXPECT_TRUE(w("Button_ModVehicle_Engine").getEnabled());
        EXPECT_FALSE(w("Button_ModVehicle_Gearbox").getEnabled());
    }
    pick("Engine", "Six");
    EXPECT_EQ(text("Label_ModVehicle_Engine"), "Six");
    EXPECT_EQ(text("Label_ModVehicle_EngineModAmount"), "+5% design work");
    EXPECT_EQ(text("Label_ModVehicle_ChangeAmount"), "Design work needed: 75% of a new vehicle");
    EXPECT_TRUE(w("Button_ModVehicle_Gearbox").getEnabled());
    pick("Gearbox", "Box");
    EXPECT_EQ(text("Label_ModVehicle_Gearbox"), "Box");
    EXPECT_EQ(text("Label_ModVehicle_GearboxModAmount"), "+5% design work");
    EXPECT_EQ(text("Label_ModVehicle_ChangeAmount"), "Design work needed: 80% of a new vehicle");
    // Choosing the chassis again asks for the others again.
    pick("Chassis", "Frame");
    EXPECT_EQ(text("Label_ModVehicle_Chassis"), "Frame");
    EXPECT_EQ(text("Label_ModVehicle_EngineModAmount"), "");
    EXPECT_EQ(text("Label_ModVehicle_GearboxModAmount"), "");
}

// View shows the picked vehicle's line in the view-parts window: with the ended vehicles
// shown here, the view lists ended ones too (Comet, ended, the newer); without, only
// those in production. The header row picks nothing and plays no sound.
TEST_F(VehicleWindow, ViewShowsTheVehicleInTheViewWindow) {
    buildVehicle("Comet");
    buildVehicle("Dart");
    gd->run("UPDATE CarInfo SET Status = 0 WHERE Name = 'Comet'", {});
    gd->run("UPDATE CarInfo SET YearBuilt = 1957 WHERE Name = 'Dart'", {});
    PortfolioView& view = *screen->studioWiring()->portfolio();
    const struct {
        bool endedShown;
        int modifyLine;
        bool activeOnly;
        int viewLine;
        const char* name;
    } cases[] = {{true, 1, false, 1, "Comet"}, {true, 2, false, 2, "Dart"}, {false, 1, true, 1, "Dart"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        click("Button_Mod_Auto");
        w<gui::CheckBox>("CheckBox_VehicleMod_ShowDiscontinued").setChecked(c.endedShown);
        w<gui::List>("List_LoadModableVehicles").selectItem(c.modifyLine);
        click("Button_ModVehicle_ViewVehicle");
        EXPECT_TRUE(shown("Win_View_Parts"));
        EXPECT_EQ(view.viewPartsKind, 4);
        EXPECT_EQ(w<gui::CheckBox>("Combo_ViewActiveParts").getChecked(), c.activeOnly);
        const auto selected = w<gui::List>("List_ViewParts").getSelection();
        ASSERT_EQ(selected.size(), 1u);
        EXPECT_EQ(selected.front()->getIndex(), c.viewLine);
        EXPECT_EQ(text("Label_VehicleView_NameVAL"), c.name);
    }
    w("Win_View_Parts").hide();
    fake->sounds.clear();
    w<gui::List>("List_LoadModableVehicles").selectItem(0);
    click("Button_ModVehicle_ViewVehicle");
    EXPECT_TRUE(shown("Win_View_Parts"));
    EXPECT_TRUE(w<gui::List>("List_ViewParts").getSelection().empty());
    EXPECT_TRUE(fake->sounds.empty());
}

// The vehicle start window reopened from a modified vehicle's designer has its type still
// chosen and all three part buttons open; on a visit where no format list was opened yet,
// the engine and gearbox buttons set the format lists up before their chooser shows, so its
// Select button takes the part and its sort box holds its orders.
TEST_F(VehicleWindow, TheStartWindowsPartChoosersSetTheFormatListsUpAfterAModification) {
    buildVehicle("Comet");
    const struct {
        const char* kind;
        std::size_t orders;
        const char* opened;  // the start window's button the chosen part opens
    } rows[] = {{"Engine", 7, "Button_Design_Start_Auto_Gearbox"}, {"Gearbox", 6, nullptr}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.kind);
        screen->exit();
        ASSERT_TRUE(screen->enter());
        click("Button_Design_Auto");
        click("Button_Design_Auto_DesignPicker_Advance");
        click("Button_Mod_Auto");
        click("Button_ModVehicle_Ok");
        ASSERT_TRUE(shown("Panel_Design_Car"));
        click("Button_Design_Car_ADV_Format");
        ASSERT_TRUE(shown("Win_Design_Start_Auto"));
        EXPECT_FALSE(screen->windowGroupReady(12));
        if (r.opened) w<gui::Button>(r.opened).setEnabled(false);
        click(std::string("Button_Design_Start_Auto_") + r.kind);
        ASSERT_TRUE(shown(std::string("Panel_ViewParts_") + r.kind + "Select"));
        EXPECT_TRUE(screen->windowGroupReady(12));
        EXPECT_TRUE(screen->windowGroupReady(1));
        EXPECT_EQ(w<gui::ComboBox>(std::string("Combo_Design_Format_") + r.kind + "_Sort").getNumberOfItems(),
                  r.orders);
        w<gui::List>(std::string("List_Car_Design_Format_") + r.kind).selectItem(1);
        click(std::string("Button_Car_Design_Format_") + r.kind + "_Select");
        EXPECT_FALSE(shown("Win_View_Parts"));
        if (r.opened) EXPECT_TRUE(w<gui::Button>(r.opened).getEnabled());
    }
}
