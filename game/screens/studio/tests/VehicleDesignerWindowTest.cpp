// The vehicle designer under a real window: a game with one chassis, engine and gearbox
// of the player's, the assisted vehicle window, the vehicle start window, the chassis
// list, the body step, the designer with its estimate and the ratings window. Screenshots
// of each go to the test folder.
#include <gtest/gtest.h>

#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreViewport.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/AppStateManager.h"
#include "app/EngineFrameHost.h"
#include "app/FrameworkGameServices.h"
#include "app/MapInfo.h"
#include "app/OF.h"
#include "app/ScreenStubs.h"
#include "app/tests/ScreenReading.h"
#include "app/tests/ScriptedHost.h"
#include "app/tests/ScriptedInput.h"
#include "base/Log.h"
#include "data/core/GameData.h"
#include "gui/List.h"
#include "gui/Sheet.h"
#include "screens/studio/DesignerPanels.h"
#include "screens/studio/RnDState.h"
#include "screens/studio/StudioScreen.h"
#include "screens/studio/tests/StudioWindowWorld.h"

namespace fs = std::filesystem;

TEST(VehicleDesignerWindow, StartWindowDesignerAndRatings) {
    StudioWindowWorld world;
    ASSERT_NO_FATAL_FAILURE(foundStudioWindowWorld(world, "VehicleDesignerWindow", "VehicleWindow", "Veltrano vehicle designer"));
    const fs::path testFolder = world.testFolder;
    OF* of = world.of;
    GameData* data = world.data;
    scripted::ScreenReading reading(*data);
    auto& st = data->statement();
    st.SqlStatement(
        "INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, Unit_Manu_Cost, ChassisLengthCM, ChassisWidthCM, "
        "ChassisWeightKG, ChassisMaxEngineLength, ChassisMaxEngineWidth, Drivetrain, Frame_Type, Fr_Suspension, "
        "Rr_Suspension, Overall_Strength, Overall_Comfort, Overall_Performance, Overall_Dependabilty, Overall, "
        "StaticOverallPerformance, StaticOverallDependabilty, Req_Manu, YearBuilt, Status, Finished_Turns, Creator_ID) "
        "VALUES (9001, 0, 'Atlas Frame', 900, 450, 170, 700, 40, 30, 'Rear', 'Ladder', 'Leaf', 'Leaf', 61, 55, 48, "
        "52, 55, 50, 50, 40, 1974, 1, 0, 0)");
    st.SqlStatement(
        "INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, unitcost, size_cc, weight, length, width, Cylinders, "
        "Layout, hp, rpm, torque, fuelmilage, engineFuelEco, enginePower, engineReliability, Rating_Smooth, "
        "overallRating, UsesDisplacement, Fueltype, manureq, yearbuilt, Status, finDate, Creator_ID) VALUES (9001, 0, "
        "'Strata Six', 1200, 3000, 450, 30, 25, '6', 'Inline', 140, 4500, 170, 19, 50, 58, 60, 52, 55, 1, 'Petrol', "
        "40, 1974, 1, 0, 0)");
    st.SqlStatement(
        "INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Name, Manu_Cost, Gears, GearboxType, LoRatio, HiRatio, "
        "Weight, OverallRating, MaxTorqueInput, StaticPerformanceRating, PowerRating, FuelRating, PerformanceRating, "
        "ReliabiltyRating, ComfortRating, Manu_Req, YearBuilt, Status, Finish_Turns, Creator_ID) VALUES (9001, 0, "
        "'Glide Four', 300, 4, 'Manual', 0.3, 0.8, 120, 50, 300, 50, 50, 50, 50, 50, 50, 30, 1974, 1, 0, 0)");

    AppStateManager* manager = nullptr;
    RnDState* studioState = nullptr;
    AppState* office = nullptr;
    int wait = 0;
    auto sheet = [&] { return studioState->screen() ? studioState->screen()->sheet() : nullptr; };
    auto shot = [&](const std::string& file) {
        scripted::screenshot(testFolder / file);
    };
    auto click = [&](const std::string& name) {
        gui::Widget* w = sheet() ? sheet()->findWidget(name) : nullptr;
        if (!w || !w->isVisibleInTree()) return false;
        w->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
        return true;
    };
    auto pick = [&](const std::string& kind) {
        auto* list = dynamic_cast<gui::List*>(sheet()->findWidget("List_Car_Design_Format_" + kind));
        if (!list || !list->isVisibleInTree()) return false;
        list->selectItem(1);
        return click("Button_Car_Design_Format_" + kind + "_Select");
    };
    std::unique_ptr<ScriptedHost> host;
    std::vector<std::pair<std::string, ScriptedHost::Step>> steps = {
        {"the office",
         [&] {
             if (host->listener != office) return false;
             manager->changeAppState(studioState);
             return true;
         }},
        {"the studio",
         [&] {
             if (host->listener != studioState || !sheet() || ++wait < 5) return false;
             return click("Button_UpperPanel_Design") && click("Button_Design_Auto") &&
                    click("Button_Design_Auto_DesignPicker_Assisted");
         }},
        {"the assisted vehicle window",
         [&] {
             shot("VehicleDesigner_Assisted.png");
             sheet()->findWidget("Win_Design_Auto_Assisted")->hide();
             return click("Button_UpperPanel_Design") && click("Button_Design_Auto") &&
                    click("Button_Design_Auto_DesignPicker_Advance");
         }},
        {"the vehicle start window",
         [&] {
             // The designer's tutorial offer is declined, so that the window shows whole.
             if (gui::Widget* no = sheet()->findWidget("Button_MainTutorial_Start_No", false))
                 if (no->isVisibleInTree()) no->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
             shot("VehicleDesigner_Start.png");
             return click("Button_Design_Start_Auto_Chassis");
         }},
        {"the chassis list",
         [&] {
             shot("VehicleDesigner_ChassisList.png");
             return pick("Chassis") && click("Button_Design_Start_Auto_Engine") && pick("Engine") &&
                    click("Button_Design_Start_Auto_Gearbox") && pick("Gearbox");
         }},
        {"the chosen parts",
         [&] {
             shot("VehicleDesigner_Parts.png");
             // OK opens the body step: a model taken as it is, and the designer is back.
             if (!click("Button_Design_Start_Auto_OK") || !click("Button_Design_CarBody_DesignPicker_Custom"))
                 return false;
             auto* models = dynamic_cast<gui::List*>(sheet()->findWidget("List_DesignBody_MeshSelector"));
             if (!models || models->getNumberOfItems() == 0) return false;
             models->selectItem(0);
             return click("Button_Car_DesignBody_MeshSelector_Select") && click("Button_BodyDesign_Finished") &&
                    click("Button_DontCar") && click("Button_Design_Design_Car_ADV_OpenALLWindows");
         }},
        {"the designer",
         [&] {
             shot("VehicleDesigner_Estimate.png");
             return click("Button_Design_Design_Car_ADV_OpenALLWindows") && click("Button_Design_Car_ADV_Ratings");
         }},
        {"the ratings window",
         [&] {
             shot("VehicleDesigner_Ratings.png");
             return click("Button_Design_Car_SliderSummery");
         }},
        {"the slider summary",
         [&] {
             shot("VehicleDesigner_Summary.png");
             return click("Button_Design_Car_Sum_SaveDesign");
         }},
        {"the save window",
         [&] {
             shot("VehicleDesigner_SaveSliders.png");
             studioState->screen()->designerPanels()->startChassis({"Shot Frame", 0, 0, 0, 0});
             return click("Button_Design_Chassis_EstimateVehicle_SelectEngine");
         }},
        {"the test engine list",
         [&] {
             shot("VehicleDesigner_PickTestEngine.png");
             return click("Button_Car_Design_Format_EngineTest_EngineSelect") &&
                    click("Button_Design_Chassis_EngineFit_SelectEngine");
         }},
        {"the fit engine list",
         [&] {
             click("Button_Car_Design_Format_EngineFit_Select");
             shot("VehicleDesigner_PickedEngines.png");
             return click("Button_Design_Chassis_EstimateVehicle_ESTIMATE");
         }},
        {"the test vehicle",
         [&] {
             shot("VehicleDesigner_TestRatings.png");
             return click("Button_UpperPanel_ReturnOffice");
         }},
        {"back in the office", [&] { return host->listener == office; }},
    };
    host = std::make_unique<ScriptedHost>(*of, steps);
    {
        AppStateManager m(host.get());
        manager = &m;
        createScreens(m, {{"RnDState", makeRnDState}});
        studioState = dynamic_cast<RnDState*>(m.findByName("RnDState"));
        office = m.findByName("OfficeState");
        ASSERT_TRUE(studioState && office);
        m.start(office);
        EXPECT_EQ(host->waitingOn(), "nothing") << "after " << host->frames << " frames";
        m.exitAll();
    }
    of->shutdownGUI();
    delete data;
    delete of;
    LogFile::close();
    for (const char* png : {"VehicleDesigner_Estimate.png", "VehicleDesigner_Ratings.png"})
        EXPECT_GT(fs::exists(testFolder / png) ? fs::file_size(testFolder / png) : 0u, 1000u) << png;
}
