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

#include "app/FrameworkGameServices.h"
#include "core/MapInfo.h"
#include "app/OF.h"
#include "screens/testing/ScreenReading.h"
#include "screens/testing/WindowTest.h"
#include "base/Log.h"
#include "data/core/GameData.h"
#include "gui/ComboBox.h"
#include "gui/List.h"
#include "gui/Sheet.h"
#include "screens/studio/DesignerPanels.h"
#include "screens/studio/RnDState.h"
#include "screens/studio/StudioScreen.h"
#include "screens/studio/tests/StudioWindowWorld.h"

namespace fs = std::filesystem;

// Drives one studio visit as a scripted list of steps, from the office through the vehicle
// designer, the ratings and a chassis test estimate, and back to the office. The test body only
// builds the steps and the small helpers they share; playFromTheOffice then runs them in order. A
// step answers true once it has done its part. Most steps first picture what the step before them
// opened and then press the buttons that open the next window, so the order of the list matters.
class VehicleDesignerWindow : public StudioWindowFixture {};

TEST_F(VehicleDesignerWindow, StartWindowDesignerAndRatings) {
    // A fatal failure inside a helper only leaves that helper, so the macro is what stops the test
    // here, before the world's data is used below.
    ASSERT_NO_FATAL_FAILURE(foundWorld("VehicleDesignerWindow", "VehicleWindow", "Veltrano vehicle designer"));
    scripted::ScreenReading reading(*data);
    // The parts must be in the game before the start window lists them, since pick below needs a
    // row to choose.
    addFinishedParts(*data);

    // Both are still null here. The lambdas capture them by reference and so see the states in
    // place when the steps run, not these nulls.
    RnDState* studioState = nullptr;
    AppState* office = nullptr;
    int wait = 0;
    auto sheet = [&] { return studioState->screen() ? studioState->screen()->sheet() : nullptr; };
    auto shot = [&](const std::string& file) {
        scripted::screenshot(testFolder / file);
    };
    // Fires the click event straight at the widget, without a mouse position. True means that the
    // widget was found and visible along with its parents, not that its handler achieved anything.
    auto click = [&](const std::string& name) {
        gui::Widget* w = sheet() ? sheet()->findWidget(name) : nullptr;
        if (!w || !w->isVisibleInTree()) return false;
        w->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
        return true;
    };
    // Takes the row at index 1, not 0, and then presses that list's own Select button. A list that
    // is hidden or not found gives false before anything is selected.
    auto pick = [&](const std::string& kind) {
        auto* list = dynamic_cast<gui::List*>(sheet()->findWidget("List_Car_Design_Format_" + kind));
        if (!list || !list->isVisibleInTree()) return false;
        list->selectItem(1);
        return click("Button_Car_Design_Format_" + kind + "_Select");
    };
    std::vector<std::pair<std::string, ScriptedHost::Step>> steps = {
        {"the office",
         [&] {
             if (host->listener != office) return false;
             manager->changeAppState(studioState);
             return true;
         }},
        {"the studio",
         [&] {
             // The counter moves only once the studio is the listener and has a sheet, because the
             // tests before it short-circuit. Four such calls answer false and the fifth goes on
             // to the clicks.
             if (host->listener != studioState || !sheet() || ++wait < 5) return false;
             return click("Button_UpperPanel_Design") && click("Button_Design_Auto") &&
                    click("Button_Design_Auto_DesignPicker_Assisted");
         }},
        {"the assisted vehicle window",
         [&] {
             shot("VehicleDesigner_Assisted.png");
             // The assisted window is put away first, then the same menu path is walked again to
             // reach the advanced designer.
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
             // The sort order with the longest name, and the open list of all of them.
             auto* sort = dynamic_cast<gui::ComboBox*>(sheet()->findWidget("Combo_Design_Format_Chassis_Sort", false));
             if (!sort) return false;
             sort->selectItem(3);
             sort->showDropDownList();
             shot("VehicleDesigner_ChassisSort.png");
             sort->hideDropDownList();
             // The first order is put back before the chassis is picked, so the picking does not
             // depend on the order shown for the picture.
             sort->selectItem(0);
             // The chain stops at the first failure. The engine comes before the gearbox because
             // choosing an engine is what opens the gearbox button.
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
             // An empty model list ends the step here, before row 0 is selected. Unlike in pick,
             // row 0 is the one wanted.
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
             // Enters the chassis designer by a direct call instead of through its menus. The
             // click that follows succeeds only if that call has brought the estimate button into
             // view.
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
             // This click's result is dropped on purpose of the flow: the picture is taken either
             // way, and only the estimate button decides the step.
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
    ASSERT_NO_FATAL_FAILURE(playFromTheOffice(steps, studioState, office));
    // Only these two of the twelve pictures are named in the check; the others are just written to
    // the folder.
    scripted::expectPictures(testFolder, {"VehicleDesigner_Estimate.png", "VehicleDesigner_Ratings.png"});
}
