// The advanced start windows under a real window, over the shipped catalogue: the
// engine start window with a layout and cylinders picked, the chassis start window with
// a frame picked and the gearbox start window with a type picked, then on its add-ons page
// with an add-on's lines. Screenshots go to the test folder.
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
#include "screens/studio/StudioScreen.h"
#include "screens/studio/tests/StudioWindowWorld.h"

namespace fs = std::filesystem;

// Walks the studio's three advanced start windows in one run: engine, then chassis, then gearbox
// with its add-ons page, and back to the office. A table of named steps drives it, each answering
// true once its work is done and false while a window, list or button it needs is not there yet.
// Small lambdas shared by the steps find widgets on the studio's current sheet, click them, pick
// list rows and save pictures. The order matters, because each step ends by opening the window
// that the next one works in.
class StartWindowsWindow : public StudioWindowFixture {};

TEST_F(StartWindowsWindow, EachKindsStartWindowWithItsRatings) {
    ASSERT_NO_FATAL_FAILURE(foundWorld("StartWindowsWindow", "StartWindowsWindow", "Veltrano start windows"));
    scripted::ScreenReading reading(*data);

    // Still null while the steps are being built; the lambdas capture both by reference, so a step
    // reads whatever they hold when it runs.
    RnDState* studioState = nullptr;
    AppState* office = nullptr;
    int wait = 0;
    // Asked afresh on each use rather than kept, since the studio has no screen, and so no sheet,
    // until it is entered.
    auto sheet = [&] { return studioState->screen() ? studioState->screen()->sheet() : nullptr; };
    auto shot = [&](const std::string& file) {
        scripted::screenshot(testFolder / file);
    };
    // Fires the event straight at the widget without a pointer position, so the visibility check
    // is what makes a button on a closed window refuse the click.
    auto click = [&](const std::string& name) {
        gui::Widget* w = sheet() ? sheet()->findWidget(name) : nullptr;
        if (!w || !w->isVisibleInTree()) return false;
        w->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
        return true;
    };
    auto pick = [&](const std::string& list, int row) {
        auto* l = dynamic_cast<gui::List*>(sheet() ? sheet()->findWidget(list) : nullptr);
        // Row 1 needs at least two items; a list that is missing, not a list or still too short
        // leaves the selection alone.
        if (!l || l->getNumberOfItems() <= static_cast<size_t>(row)) return false;
        l->selectItem(row);
        return true;
    };
    // Opens a kind's start window through the design menu and its picker, the window
    // before it closed.
    auto openStart = [&](const char* previous, const char* design, const char* advance) {
        if (gui::Widget* w = *previous && sheet() ? sheet()->findWidget(previous) : nullptr) w->hide();
        // Stops at the first click refused, so the picker's button is not tried unless the menu
        // and the design button before it both took theirs.
        return click("Button_UpperPanel_Design") && click(design) && click(advance);
    };
    std::vector<std::pair<std::string, ScriptedHost::Step>> steps = {
        {"the office",
         [&] {
             if (host->listener != office) return false;
             manager->changeAppState(studioState);
             return true;
         }},
        {"the engine start window",
         [&] {
             // The counter moves only once the studio is the listener and has a sheet: calls one
             // to four then answer false and the fifth goes on.
             if (host->listener != studioState || !sheet() || ++wait < 5) return false;
             return openStart("", "Button_Design_Engine", "Button_Design_Engine_DesignPicker_Advance");
         }},
        {"a layout picked",
         [&] {
             if (!pick("List_Design_Start_Engine_Selectors_Layout", 1)) return false;
             shot("StartWindows_EngineLayout.png");
             return click("Button_Start_Engine_Cylinder_Button");
         }},
        {"cylinders picked",
         [&] {
             if (!pick("List_Design_Start_Engine_Selectors_Cylinders", 0)) return false;
             shot("StartWindows_EngineCylinders.png");
             return openStart("Win_Design_Start_Engine", "Button_Design_Chassis",
                              "Button_Design_Chassis_DesignPicker_Advance");
         }},
        {"the chassis start window",
         [&] {
             if (!pick("List_Design_Start_Chassis_Selectors_Frame", 1)) return false;
             shot("StartWindows_Chassis.png");
             return openStart("Win_Design_Start_Chassis", "Button_Design_GearBox",
                              "Button_Design_Gearbox_DesignPicker_Advance");
         }},
        {"the gearbox start window",
         [&] {
             if (!pick("List_Design_Start_Gearbox_Selectors_Type", 0)) return false;
             shot("StartWindows_Gearbox.png");
             return click("Button_Start_Gearbox_Addons_Button");
         }},
        {"the gearbox add-ons page with an add-on's lines",
         [&] {
             auto* box = dynamic_cast<gui::CheckBox*>(sheet()->findWidget("CheckBox_Start_GearBox_Specs_Transaxle"));
             if (!box) return false;
             box->setChecked(true);
             shot("StartWindows_GearboxAddons.png");
             return click("Button_UpperPanel_ReturnOffice");
         }},
        {"back in the office", [&] { return host->listener == office; }},
    };
    ASSERT_NO_FATAL_FAILURE(playFromTheOffice(steps, studioState, office));
    // Asking the size of a missing file would throw, so a missing picture counts as 0 bytes and
    // fails the comparison like a nearly empty one.
    EXPECT_GT(fs::exists(testFolder / "StartWindows_EngineLayout.png") ? fs::file_size(testFolder / "StartWindows_EngineLayout.png") : 0u,
              1000u);
}
