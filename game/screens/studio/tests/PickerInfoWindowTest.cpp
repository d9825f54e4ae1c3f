// The assisted pickers' information panels under a real window: in a new game's studio
// each picker is opened on a page and a row is picked, and the window is photographed
// with the panel that rates the row; then the trading and contract request windows'
// filters (PNG files in the test folder).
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
#include "gui/List.h"
#include "gui/Sheet.h"
#include "screens/studio/RnDState.h"
#include "screens/studio/DesignerPanels.h"
#include "screens/studio/StudioScreen.h"
#include "screens/studio/StudioSheet.h"
#include "screens/studio/tests/StudioWindowWorld.h"

namespace fs = std::filesystem;

// Plays a scripted walk through the studio as a list of named steps and checks it by the rating
// panels seen and the pictures left in the test folder. The steps share a few lambdas, all
// capturing by reference, that look widgets up by name, click them and pick rows. A step that
// opens a page ends with a row picked, and the following step records that page's panel and
// photographs it before moving on. The order of the steps is therefore fixed: a step moved or
// removed takes the check of the page before it along.
class PickerInfoWindow : public StudioWindowFixture {};

TEST_F(PickerInfoWindow, EachPickerRatesThePickedRow) {
    // A fatal failure inside a helper only leaves that helper, so the macro is what ends the test
    // here, before data is dereferenced below.
    ASSERT_NO_FATAL_FAILURE(foundWorld("PickerInfoWindow", "PickerInfoWindow", "Veltrano picker panels"));
    scripted::ScreenReading reading(*data);

    // Both pointers are null while the steps are being built and are handed to playFromTheOffice
    // at the end. The lambdas hold references, so they read what the variables contain when a step
    // runs.
    RnDState* studioState = nullptr;
    AppState* office = nullptr;
    int wait = 0;
    auto panels = [&]() -> studio::DesignerPanels* {
        return studioState->screen() ? studioState->screen()->designerPanels() : nullptr;
    };
    auto shot = [&](const std::string& file) {
        scripted::screenshot(testFolder / file);
    };
    // Gives null while the studio has no screen or sheet, so click, pick and panelShown can be
    // tried at any time and simply report nothing done.
    auto find = [&](const std::string& name) -> gui::Widget* {
        gui::Sheet* sheet = studioState->screen() ? studioState->screen()->sheet() : nullptr;
        return sheet ? sheet->findWidget(name) : nullptr;
    };
    // The event is fired on the widget itself, with no mouse position involved. The visibility
    // test keeps the script from pressing a button that a hidden parent conceals from the player.
    auto click = [&](const std::string& name) {
        gui::Widget* w = find(name);
        if (!w || !w->isVisibleInTree()) return false;
        w->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
        return true;
    };
    // Picks a row of a picture list (the last one, unlike the preselected first).
    auto pick = [&](const std::string& list) {
        // The cast gives null both for a missing widget and for one that is not a list. An empty
        // list is turned away too, as its last index would be -1; with six rows, row 5 is
        // selected.
        auto* l = dynamic_cast<gui::List*>(find(list));
        if (!l || l->getNumberOfItems() == 0) return false;
        l->selectItem(static_cast<int>(l->getNumberOfItems()) - 1);
        return true;
    };
    std::vector<std::string> shown;
    // A hidden panel is not a failure at this point: it is just not recorded, the walk goes on,
    // and the count after the walk reveals it.
    auto panelShown = [&](const std::string& panel) {
        gui::Widget* p = find(panel);
        if (p && p->isVisibleInTree()) shown.push_back(panel);
    };
    std::vector<std::pair<std::string, ScriptedHost::Step>> steps = {
        {"the office",
         [&] {
             if (host->listener != office) return false;
             manager->changeAppState(studioState);
             return true;
         }},
        {"the engine's layout page",
         [&] {
             // The short circuit makes wait count only the calls made with the studio listening
             // and its panels built. The first four of those return false and the fifth goes on to
             // the clicks.
             if (host->listener != studioState || !panels() || ++wait < 5) return false;
             click("Button_UpperPanel_Design");
             click("Button_Design_Engine");
             click("Button_Design_Engine_DesignPicker_Assisted");
             // Only this line decides the step's result; the three clicks above are not checked.
             // The row is picked only if the page button could be clicked.
             return click("Button_Assisted_Engine_Layout_Button") && pick("List_Design_Assisted_Engine_Selectors_Layout");
         }},
        {"the engine's fuel page",
         [&] {
             // The panel and picture belong to the layout row picked by the step before, so both
             // must come before the click that turns to the fuel page.
             panelShown("Panel_Design_Assisted_Engine_LayoutRatings_Info");
             shot("PickerInfo_EngineLayout.png");
             return click("Button_Assisted_Engine_Fuel_Button") && pick("List_Design_Assisted_Engine_Selectors_Fuel");
         }},
        {"the gearbox type page",
         [&] {
             panelShown("Panel_Design_Assisted_Engine_FuelRatings_Info");
             shot("PickerInfo_EngineFuel.png");
             click("Button_UpperPanel_Design");
             click("Button_Design_GearBox");
             click("Button_Design_Gearbox_DesignPicker_Assisted");
             return click("Button_Assisted_Gearbox_Type_Button") && pick("List_Design_Assisted_Gearbox_Selectors_Type");
         }},
        {"the gear count page",
         [&] {
             panelShown("Panel_Design_Assisted_Gearbox_TypeRatings_Info");
             shot("PickerInfo_GearboxType.png");
             return click("Button_Assisted_Gearbox_Gears_Button") && pick("List_Design_Assisted_Gearbox_Selectors_Gears");
         }},
        {"the chassis drivetrain page",
         [&] {
             panelShown("Panel_Design_Assisted_Gearbox_GearsRatings_Info");
             shot("PickerInfo_GearboxGears.png");
             click("Button_UpperPanel_Design");
             click("Button_Design_Chassis");
             click("Button_Design_Chassis_DesignPicker_Assisted");
             return click("Button_Assisted_Chassis_Drivetrain_Button") &&
                    pick("List_Design_Start_Chassis_Assisted_Selectors_DriveTrain");
         }},
        {"the trading filters",
         [&] {
             panelShown("Panel_Design_Start_Chassis_Assisted_DriveTrainRatings_Info");
             shot("PickerInfo_ChassisDrivetrain.png");
             studioState->screen()->hideWindowGroup(0);
             for (const char* picker : {"Win_Design_Chassis_Assisted_SubCompSelection",
                                        "Win_Design_Engine_Assisted_SubCompSelection",
                                        "Win_Design_Gearbox_Assisted_SubCompSelection"})
                 find(picker)->hide();
             find("Win_Design_Chassis_Assisted")->hide();
             // The trading and request screens are not built: their windows are shown here
             // to look at the filters the studio fills.
             studio::showWindow(*find("Win_Mod_Contract"));
             return true;
         }},
        {"the request filters",
         [&] {
             // Not read: the trading screen that titles the window and its buttons is not built.
             scripted::screenshot(testFolder / "PickerInfo_TradingFilters.png", false);
             find("Win_Mod_Contract")->hide();
             // Shown straight away: its group is set up as the request handlers would.
             studioState->screen()->initWindowGroup(14);
             studio::showWindow(*find("Win_ContractRequest"));
             return true;
         }},
        {"back to the office",
         [&] {
             shot("PickerInfo_RequestFilters.png");
             find("Win_ContractRequest")->hide();
             return click("Button_UpperPanel_ReturnOffice");
         }},
        {"back in the office", [&] { return host->listener == office; }},
    };
    ASSERT_NO_FATAL_FAILURE(playFromTheOffice(steps, studioState, office));
    // One entry for each rated page: engine layout, engine fuel, gearbox type, gears and chassis
    // drivetrain. The two filter windows add none, which is why seven pictures are expected below.
    EXPECT_EQ(shown.size(), 5u);
    scripted::expectPictures(testFolder, {"PickerInfo_EngineLayout.png", "PickerInfo_EngineFuel.png",
                                          "PickerInfo_GearboxType.png", "PickerInfo_GearboxGears.png",
                                          "PickerInfo_ChassisDrivetrain.png", "PickerInfo_TradingFilters.png",
                                          "PickerInfo_RequestFilters.png"});
}
