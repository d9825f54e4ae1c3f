// The studio's later windows under a real window: the designers' captioned windows, the
// assisted gearbox's add-on page, the body mesh selector and the saved bodies, a designer
// tab window, and two tutorial pages (PNG files in the test folder).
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
#include "gui/CheckBox.h"
#include "gui/List.h"
#include "gui/Sheet.h"
#include "screens/studio/RnDState.h"
#include "screens/studio/DesignerPanels.h"
#include "screens/studio/StudioScreen.h"
#include "screens/studio/StudioSheet.h"
#include "screens/studio/tests/StudioWindowWorld.h"

namespace fs = std::filesystem;

// Adds nothing to the shared fixture and only gives this suite its own test name. The world, the
// host and the test folder used below all come from the base class.
class GroupWindowsWindow : public StudioWindowFixture {};

TEST_F(GroupWindowsWindow, LaterWindowsAndTutorialPages) {
    // Must come first, since the next line already dereferences data. A fatal failure while
    // founding the world ends the test here rather than in a later step.
    ASSERT_NO_FATAL_FAILURE(foundWorld("GroupWindowsWindow", "GroupWindowsWindow", "Veltrano later studio windows"));
    scripted::ScreenReading reading(*data);

    // Both pointers are still null while the lambdas and steps are built. Everything captures them
    // by reference, so their values are read when a step runs, not when it is defined.
    RnDState* studioState = nullptr;
    AppState* office = nullptr;
    int wait = 0;
    auto panels = [&]() -> studio::DesignerPanels* {
        return studioState->screen() ? studioState->screen()->designerPanels() : nullptr;
    };
    auto shot = [&](const std::string& file) {
        scripted::screenshot(testFolder / file);
    };
    // Null until the studio has a screen. find passes that on as a null widget and click as false,
    // but hideAll and the later steps dereference the sheet directly, so they may run only once
    // the screen exists.
    auto sheet = [&]() { return studioState->screen() ? studioState->screen()->sheet() : nullptr; };
    auto find = [&](const std::string& name) -> gui::Widget* { return sheet() ? sheet()->findWidget(name) : nullptr; };
    // Fires the event straight at the widget, with no mouse position involved. A missing widget,
    // or one hidden by itself or by a parent, gives false; a step that returns this result is then
    // not done yet.
    auto click = [&](const std::string& name) {
        gui::Widget* w = find(name);
        if (!w || !w->isVisibleInTree()) return false;
        w->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
        return true;
    };
    // Touches only windows with a visible title bar; the others keep their state. Panels inside a
    // hidden window also keep their own visibility and reappear with it.
    auto hideAll = [&] {
        for (gui::Window* w : sheet()->getWindows())
            if (w->getTitleBarVisible()) w->hide();
    };
    std::vector<std::pair<std::string, ScriptedHost::Step>> steps = {
        {"the office",
         [&] {
             // The change of state is asked for once, when the office is listening. The next step
             // does the waiting for the studio to take over.
             if (host->listener != office) return false;
             manager->changeAppState(studioState);
             return true;
         }},
        {"the studio ready",
         [&] {
             // The order of the conditions matters: wait goes up only on calls where the studio is
             // listening and its panels exist. Four such calls return false and the fifth goes on,
             // which gives the new screen a few rounds to settle.
             if (!(host->listener == studioState && panels() && ++wait >= 5)) return false;
             // The windows below are shown straight away, not by the handlers that set their
             // groups up first.
             for (unsigned group = 1; group <= 15; ++group) studioState->screen()->initWindowGroup(group);
             return true;
         }},
    };
    // The captioned windows of the designers' later groups, each shot alone.
    auto only = [&](std::initializer_list<const char*> shown, std::initializer_list<const char*> hidden) {
        // Clearing comes first so that no earlier window is left in the picture. The hidden names
        // come last because they are parts of a window just shown, which would otherwise appear
        // with it. Every name must be a widget of the sheet.
        hideAll();
        for (const char* name : shown) studio::showWindow(*find(name));
        for (const char* name : hidden) find(name)->hide();
    };
    // Pairs a picture's file name with the set-up that puts its window on screen. The table is
    // read twice: to build the steps, and after the run to check the files.
    const std::pair<const char*, std::function<void()>> captioned[] = {
        {"Captions_EngineLayout.png", [&] { only({"Win_Design_Engine_Layout"}, {}); }},
        {"Captions_GearboxSpecs.png", [&] { only({"Win_Design_GearBox_Specs"}, {}); }},
        {"Captions_CarInterior.png", [&] { only({"Win_Design_Car_Interior"}, {}); }},
        {"Captions_CarDesignFocus.png", [&] { only({"Win_Design_Car_Design"}, {}); }},
        {"Captions_CarRatings.png", [&] { only({"Win_Design_Car_Ratings"}, {}); }},
        {"Captions_CarTestRatings.png", [&] { only({"Win_Design_Car_TestRatings"}, {}); }},
        {"Captions_VehicleChooser.png",
         [&] {
             // The chooser window holds one panel for each kind of part, so the vehicle panel is
             // shown and its three siblings are put away.
             only({"Win_View_Parts", "Panel_ViewParts_CarSelect"},
                  {"Panel_ViewParts_ChassisSelect", "Panel_ViewParts_EngineSelect", "Panel_ViewParts_GearboxSelect"});
         }},
        {"Captions_BuildVehicle.png",
         [&] {
             // The build window is shared by the designers. Only the vehicle's panel stays; the
             // name labels, text boxes, random name buttons and panels of the chassis, engine and
             // gearbox are hidden.
             only({"Win_BuildComponentMenu", "Panel_Game_Design_Vehicle_BuiltIt"},
                  {"Label_Design_Chassis_ChassisName", "Label_Design_Engine_EngineName",
                   "Label_Design_GearBox_GearBoxName", "Panel_Game_Design_Chassis_BuiltIt",
                   "Panel_Game_Design_Engine_BuiltIt", "Panel_Game_Design_Gearbox_BuiltIt",
                   "TextBox_Design_Chassis_ChassisName", "TextBox_Design_Engine_EngineName",
                   "TextBox_Design_GearBox_GearBoxName", "Button_Design_Chassis_RandomName",
                   "Button_Design_Engine_RandomName", "Button_Design_GearBox_RandomName"});
         }},
        {"Captions_ContractRequest.png", [&] { only({"Win_ContractRequest"}, {}); }},
        {"Captions_CancelConfirm.png", [&] { only({"Window_CancelConfirm"}, {}); }},
        {"Captions_EnginePicker.png",
         [&] {
             only({"Win_Design_Engine_Assisted_SubCompSelection", "Panel_Design_Assisted_Engine_Fuel",
                   "Panel_Design_Assisted_Engine_FuelRatings_Info"},
                  {});
         }},
        {"Captions_ChassisPicker.png",
         [&] {
             // The frame block as a pick shows it: only a pick shows its ratings, under a
             // heading that names the picked frame.
             hideAll();
             // Each click can work only if its button is visible by then, so the four must stay in
             // this order. Their results are not looked at; a break in the chain shows up in the
             // checks that follow.
             click("Button_UpperPanel_Design");
             click("Button_Design_Chassis");
             click("Button_Design_Chassis_DesignPicker_Assisted");
             click("Button_Assisted_Chassis_Frame_Button");
             auto* frames = dynamic_cast<gui::List*>(find("List_Design_Start_Chassis_Assisted_Selectors_Frame"));
             EXPECT_TRUE(frames && frames->getNumberOfItems() > 0);
             // The expectation above does not stop the step, so the condition is tested again
             // before the first frame is picked.
             if (frames && frames->getNumberOfItems() > 0) frames->selectItem(0);
             // The ratings panel is deliberately not named here: it must be visible because of the
             // pick, which the next line checks through all its parents.
             only({"Win_Design_Chassis_Assisted_SubCompSelection", "Panel_Design_Start_Chassis_Assisted_Frames"}, {});
             EXPECT_TRUE(find("Panel_Design_Start_Chassis_Assisted_FrameRatings_Info")->isVisibleInTree());
         }},
    };
    // The copies in the capture give each step its own file name and set-up, independent of the
    // loop's names. The first entry, for example, becomes a step called Captions_EngineLayout.png
    // that writes the picture of that name.
    for (const auto& [file, setUp] : captioned)
        steps.push_back({file, [&, file = std::string(file), setUp = setUp] {
                             // Set-up and picture share one call here, unlike the later steps,
                             // where a window is photographed at the start of the following step.
                             setUp();
                             shot(file);
                             return true;
                         }});
    // Written by one step and compared in the next, so it has to live outside both.
    gui::Point loaderAt;
    // The folder and the rest are joined without a separator, so userFolder must end in one.
    const std::string keptBody = OF::getSingletonPtr()->userFolder + "SavedCars/Sedan_Kept.car";
    // Kept apart from the first list because the captioned steps are added in between. The final
    // order is the two opening steps, the captioned ones, then these.
    const std::vector<std::pair<std::string, ScriptedHost::Step>> later = {
        {"the gearbox's add-on page",
         [&] {
             click("Button_UpperPanel_Design");
             click("Button_Design_GearBox");
             click("Button_Design_Gearbox_DesignPicker_Assisted");
             // Only this last click decides: if the add-ons button is not visible, the step
             // returns false before the box is ticked.
             if (!click("Button_Assisted_Gearbox_Addons_Button")) return false;
             dynamic_cast<gui::CheckBox*>(find("CheckBox_Assisted_GearBox_Specs_Transaxle"))->setChecked(true);
             return true;
         }},
        {"the body mesh selector",
         [&] {
             // From here on a step first photographs what the step before it opened, then opens
             // its own window. Moving or removing a step therefore also affects its neighbour's
             // picture.
             shot("GroupWindows_GearboxAddons.png");
             hideAll();
             studio::showWindow(*find("Win_Design_Car_Body_MeshSelector"));
             return true;
         }},
        {"the saved bodies",
         [&] {
             shot("GroupWindows_MeshSelector.png");
             // Taken before the click that opens the loader, so the next step can tell whether
             // opening moved it.
             loaderAt = find("Win_Design_Car_Body_LoadCar")->getPosition();
             // The stream below creates no folders, so the folder has to exist first; one that is
             // already there is no error.
             std::filesystem::create_directories(OF::getSingletonPtr()->userFolder + "SavedCars");
             // The temporary stream closes at the end of this statement, so the file is complete
             // before the click opens the loader.
             std::ofstream(keptBody) << "REV 1\nSedan\nbody_sedan_mk1.mesh\n";
             return click("Button_Car_DesignBody_MeshSelector_Load");
         }},
        {"a chassis designer window",
         [&] {
             // The loader opens where the sheet puts it.
             EXPECT_EQ(find("Win_Design_Car_Body_LoadCar")->getPosition(), loaderAt);
             shot("GroupWindows_SavedBodies.png");
             // The confirmation answers the press and the click: the body goes once and
             // the second finds nothing chosen, so no error follows.
             auto* bodies = dynamic_cast<gui::List*>(find("List_Load_VehicleList"));
             EXPECT_TRUE(bodies);
             if (bodies) {
                 // The kept body as the list names it (the list shows the chosen type's bodies).
                 bodies->clearItems();
                 // The text repeats the file name in keptBody, which ties the chosen row to the
                 // file whose removal is checked below.
                 bodies->createTextItem("Sedan_Kept.car", OF::getSingletonPtr()->getFontName(1, 12), gui::ColourValue::White);
                 bodies->selectItem(0);
                 // Has to be hidden before the deletion, or the last check would see this older
                 // error instead of one raised by the second event.
                 find("Win_Design_Error")->hide();  // choosing it tried to load its model
                 click("Button_DeleteCar");
                 gui::Widget* yes = find("Button_DeleteConfirm_SavedCar");
                 yes->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_BUTTON_DOWN);
                 yes->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
                 EXPECT_FALSE(std::filesystem::exists(keptBody));
                 // The list was emptied and given one row, so zero means exactly that row went.
                 EXPECT_EQ(bodies->getNumberOfItems(), 0u);
                 EXPECT_FALSE(find("Win_Design_Error")->getVisible());
             }
             hideAll();
             studio::showWindow(*find("Win_Design_Chassis_FrameDim"));
             return true;
         }},
        {"the vehicle's materials window",
         [&] {
             shot("GroupWindows_ChassisFrameDim.png");
             hideAll();
             studio::showWindow(*find("Win_Design_Car_Material"));
             return true;
         }},
        {"the vehicle designer's third tutorial page",
         [&] {
             shot("GroupWindows_CarMaterial.png");
             hideAll();
             find("Win_Design_Start_Auto")->show();
             of->tutorial->showRnDStep(16002, *sheet());
             return true;
         }},
        {"the main tutorial's first studio page",
         [&] {
             shot("GroupWindows_TutorialVehicle.png");
             hideAll();
             of->tutorial->showRnDStep(100, *sheet());
             return true;
         }},
        {"back to the office",
         [&] {
             shot("GroupWindows_TutorialMain.png");
             of->tutorial->showRnDStep(-1, *sheet());
             // The picture is taken before this click, as the studio is left afterwards. The last
             // step then waits until the office is listening again.
             return click("Button_UpperPanel_ReturnOffice");
         }},
        {"back in the office", [&] { return host->listener == office; }},
    };
    // Must come before the run, which is given only this one list.
    steps.insert(steps.end(), later.begin(), later.end());
    ASSERT_NO_FATAL_FAILURE(playFromTheOffice(steps, studioState, office));
    // A missing file counts as size 0, so it fails with its name instead of file_size throwing.
    // The limit is strict: 1000 bytes fail, 1001 pass.
    for (const auto& [file, setUp] : captioned)
        EXPECT_GT(fs::exists(testFolder / file) ? fs::file_size(testFolder / file) : 0u, 1000u) << file;
    scripted::expectPictures(testFolder, {"GroupWindows_GearboxAddons.png", "GroupWindows_MeshSelector.png",
                                          "GroupWindows_SavedBodies.png", "GroupWindows_ChassisFrameDim.png",
                                          "GroupWindows_CarMaterial.png", "GroupWindows_TutorialVehicle.png",
                                          "GroupWindows_TutorialMain.png"});
}
