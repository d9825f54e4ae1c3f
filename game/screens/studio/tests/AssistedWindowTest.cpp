// The assisted engine, gearbox and chassis windows under a real window: in a new game's studio
// each is opened from its picker and photographed with the estimate of the design it
// made, the engine also fitted to a chassis picked for it, which its window names (PNG
// files in the test folder).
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
#include "app/tests/ScreenScan.h"
#include "app/tests/WidestValues.h"
#include "screens/testing/WindowTest.h"
#include "base/Log.h"
#include "data/core/GameData.h"
#include "gui/List.h"
#include "gui/Sheet.h"
#include "gui/TextUser.h"
#include "screens/studio/RnDState.h"
#include "screens/studio/DesignerPanels.h"
#include "screens/studio/StudioScreen.h"
#include "screens/studio/tests/StudioWindowWorld.h"

namespace fs = std::filesystem;

// A list of named steps plays the studio by firing click events on widgets found by name, starting
// and ending in the office. A step that answers false is called again until its screen is ready,
// and the next one begins only after it answers true. The steps share the test's locals by
// reference: texts read from the windows and the scan's findings collect there, and most checks on
// them wait until the script has run through.
class AssistedWindow : public StudioWindowFixture {};

TEST_F(AssistedWindow, TheEngineAndGearboxWindowsWithTheirDesigns) {
    // Has to come first, since the lines below dereference the data it sets up; a fatal failure
    // inside it ends the test here.
    ASSERT_NO_FATAL_FAILURE(foundWorld("AssistedWindow", "AssistedWindow", "Veltrano assisted designs"));
    scripted::ScreenReading reading(*data);

    // A finished chassis of the company the engine can be designed to.
    addFinishedChassis(*data);
    // Both stay null until playFromTheOffice fills them in; the lambdas capture them by reference
    // and so see the later values.
    RnDState* studioState = nullptr;
    AppState* office = nullptr;
    int wait = 0;
    auto panels = [&]() -> studio::DesignerPanels* {
        return studioState->screen() ? studioState->screen()->designerPanels() : nullptr;
    };
    auto shot = [&](const std::string& file) {
        scripted::screenshot(testFolder / file);
    };
    // Fires the event straight at the widget, without a pointer position. False means that the
    // screen, the sheet or the widget is absent, or that the widget or a parent of it is hidden.
    auto click = [&](const std::string& name) {
        gui::Sheet* sheet = studioState->screen() ? studioState->screen()->sheet() : nullptr;
        gui::Widget* w = sheet ? sheet->findWidget(name) : nullptr;
        if (!w || !w->isVisibleInTree()) return false;
        w->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
        return true;
    };
    std::string engineHP, fitLabel;
    scripted::ScreenScan scan;
    std::vector<std::pair<std::string, ScriptedHost::Step>> steps = {
        {"the office",
         [&] {
             if (host->listener != office) return false;
             manager->changeAppState(studioState);
             return true;
         }},
        {"the assisted engine window",
         [&] {
             // The count rises only once the studio is listening and its panels exist, because the
             // tests before it short-circuit. From 0, the first four such calls answer false and
             // the fifth goes on.
             if (host->listener != studioState || !panels() || ++wait < 5) return false;
             click("Button_UpperPanel_Design");
             click("Button_Design_Engine");
             // Only this last click decides the step; were it refused, the whole step would run
             // again, the two clicks above included.
             return click("Button_Design_Engine_DesignPicker_Assisted");
         }},
        {"the engine's picture",
         [&] {
             // Read before a chassis is picked, so the figure belongs to the engine as first
             // designed.
             engineHP = std::to_string(panels()->lastEngineEstimate().hp);
             shot("AssistedWindow_Engine.png");
             // Designed to the company's chassis: picked from the list, named in the window.
             click("Button_Assisted_Engine_DesignToSelected");
             gui::Sheet* sheet = studioState->screen()->sheet();
             // Rows count from 0, so this takes the second one; the label read below must then say
             // "Fits Atlas Frame".
             dynamic_cast<gui::List*>(sheet->findWidget("List_Car_Design_Format_Chassis"))->selectItem(1);
             click("Button_Car_Design_Format_Chassis_Select");
             fitLabel = dynamic_cast<gui::TextUser*>(sheet->findWidget("Label_Assisted_Engine_DesignToSelectedSelection"))
                            ->getText();
             shot("AssistedWindow_EngineFitted.png");
             scan.scan(sheet, "EngineFitted");
             // The widest figures the power and torque rows show, and the widest ratings: a range,
             // as a company short of skill reads its estimate.
             EXPECT_TRUE(scripted::showWidest(
                 sheet, {{"Label_Engine_Specs_HPVal_Assisted", "9999 hp @9999RPM"},
                         {"Label_Engine_Specs_PferVal_Assisted", "9999 ft-lbs @9999 RPM"},
                         {"Label_Design_Engine_ETS_ReliabityRating_Assisted", "Reliability (88-100)"},
                         {"Label_Design_Engine_ETS_SmoothRating_Assisted", "Smoothness (88-100)"},
                         {"Label_Design_Engine_EST_DesignReq_Assisted", "Design effort (88-100)"},
                         {"Label_Design_Engine_EST_ManuReq_Assisted", "Build effort (88-100)"}}));
             // A second scan under its own label, because the texts have changed since the first;
             // findings of both gather in the same object.
             scan.scan(sheet, "EngineWidest");
             click("Button_Assisted_Engine_Layout_Button");
             shot("AssistedWindow_EnginePicker.png");
             click("Button_Assisted_Engine_Layout_Select");
             click("Button_Assisted_Engine_Build_It");
             click("Button_UpperPanel_Design");
             click("Button_Design_GearBox");
             // The engine is built before the menu is opened again for the gearbox, and the next
             // step's picture relies on this click having opened the window.
             return click("Button_Design_Gearbox_DesignPicker_Assisted");
         }},
        {"the gearbox's picture",
         [&] {
             shot("AssistedWindow_Gearbox.png");
             click("Button_Assisted_Gearbox_Build_It");
             click("Button_UpperPanel_Design");
             click("Button_Design_Chassis");
             return click("Button_Design_Chassis_DesignPicker_Assisted");
         }},
        {"the chassis's picture",
         [&] {
             shot("AssistedWindow_Chassis.png");
             // The click only asks to leave; the step after it waits until the office is the
             // listener again.
             return click("Button_UpperPanel_ReturnOffice");
         }},
        {"back in the office", [&] { return host->listener == office; }},
    };
    // Plays the whole script before returning. A fatal failure ends the test here, so the checks
    // below do not run on values that were never read.
    ASSERT_NO_FATAL_FAILURE(playFromTheOffice(steps, studioState, office));
    EXPECT_NE(engineHP, "0");
    EXPECT_EQ(fitLabel, "Fits Atlas Frame");
    // Each finding is a non-fatal failure of its own, so one run reports them all.
    for (const std::string& f : scan.findings()) ADD_FAILURE() << f;
    // These names must match the ones given to shot above, as both are taken relative to the test
    // folder.
    scripted::expectPictures(testFolder, {"AssistedWindow_Engine.png", "AssistedWindow_EngineFitted.png",
                                          "AssistedWindow_EnginePicker.png", "AssistedWindow_Gearbox.png",
                                          "AssistedWindow_Chassis.png"});
}
