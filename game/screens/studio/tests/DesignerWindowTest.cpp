// The component designers under a real window: in a new game's studio an engine, a
// chassis and a gearbox designer are started with every tab window open, and each is
// photographed with its estimate beside it, then once more with a help text open (PNG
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
#include "screens/testing/WindowTest.h"
#include "base/Log.h"
#include "data/core/GameData.h"
#include "gui/ComboBox.h"
#include "gui/Sheet.h"
#include "gui/TextUser.h"
#include "screens/studio/RnDState.h"
#include "screens/studio/DesignerPanels.h"
#include "screens/studio/StartWindows.h"
#include "screens/studio/StudioScreen.h"
#include "screens/studio/tests/StudioWindowWorld.h"

namespace fs = std::filesystem;

class DesignerWindow : public StudioWindowFixture {};

TEST_F(DesignerWindow, EachDesignerWithItsEstimate) {
    ASSERT_NO_FATAL_FAILURE(foundWorld("DesignerWindow", "DesignerWindow", "Veltrano designers"));
    scripted::ScreenReading reading(*data);
    // Two marques of the company's, offered in the build window after its own name.
    for (const char* marque : {"Zephyr", "Atlas"})
        data->statement().SqlStatement(std::string("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID) "
                                                   "VALUES ((SELECT MAX(ID) + 1 FROM CompanyList), '") +
                                       marque + "', 1, 0)");

    RnDState* studioState = nullptr;
    AppState* office = nullptr;
    int wait = 0;
    auto panels = [&]() -> studio::DesignerPanels* {
        return studioState->screen() ? studioState->screen()->designerPanels() : nullptr;
    };
    auto shot = [&](const std::string& file) {
        scripted::screenshot(testFolder / file);
    };
    auto click = [&](const std::string& name) {
        gui::Sheet* sheet = studioState->screen() ? studioState->screen()->sheet() : nullptr;
        gui::Widget* w = sheet ? sheet->findWidget(name) : nullptr;
        if (!w || !w->isVisibleInTree()) return false;
        w->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
        return true;
    };
    // A help button's click opens the tutorial window with its text; the picture shows
    // it over the designer, and the window is closed again.
    std::vector<std::string> helpShown;
    auto helpShot = [&](const std::string& button, const std::string& file) {
        gui::Sheet* sheet = studioState->screen()->sheet();
        if (!click(button)) return;
        if (sheet->getWindow("Window_TutorialNormal")->getVisible())
            helpShown.push_back(
                dynamic_cast<gui::TextUser*>(sheet->findWidget("Label_TutorialStuff_TutorialNormalText"))->getText());
        shot(file);
        sheet->getWindow("Window_TutorialNormal")->hide();
    };
    // As the player does, each design begins in its start window, which fills the
    // designer's sub-component combos; the start window is then put away.
    auto begin = [&](void (studio::StartWindows::*open)(), const char* window) {
        (studioState->screen()->startWindows()->*open)();
        studioState->screen()->sheet()->getWindow(window)->hide();
    };
    std::string engineHP;
    size_t marqueItems = 0;
    std::vector<std::pair<std::string, ScriptedHost::Step>> steps = {
        {"the office",
         [&] {
             if (host->listener != office) return false;
             manager->changeAppState(studioState);
             return true;
         }},
        {"the engine designer",
         [&] {
             if (host->listener != studioState || !panels() || ++wait < 5) return false;
             begin(&studio::StartWindows::openEngineStart, "Win_Design_Start_Engine");
             panels()->startEngine({"Shot Six", 0, 0, 0, 0, 0});
             return click("Button_Design_Design_Engine_ADV_OpenALLWindows");
         }},
        {"the engine's picture",
         [&] {
             engineHP = std::to_string(panels()->lastEngineEstimate().hp);
             shot("DesignerWindow_Engine.png");
             helpShot("Button_ESTEngine_HP_Help", "DesignerWindow_EngineHelp.png");
             click("Button_Design_Engine_SliderSummery");
             shot("DesignerWindow_EngineSummary.png");
             // The design menu clears the other designers' windows before a start window opens.
             studioState->screen()->hideWindowGroup(8);
             begin(&studio::StartWindows::openChassisStart, "Win_Design_Start_Chassis");
             panels()->startChassis({"Shot Frame", 0, 0, 0, 0});
             return click("Button_Design_Design_Chassis_ADV_OpenALLWindows");
         }},
        {"the chassis's picture",
         [&] {
             shot("DesignerWindow_Chassis.png");
             helpShot("Button_Design_Chassis_Sus_Comfort_Help", "DesignerWindow_ChassisHelp.png");
             studioState->screen()->hideWindowGroup(8);
             begin(&studio::StartWindows::openGearboxStart, "Win_Design_Start_Gearbox");
             panels()->startGearbox({"Shot Box", 0, 0, false, true, true, false});
             return click("Button_Design_Design_GearBox_ADV_OpenALLWindows");
         }},
        {"the gearbox's picture",
         [&] {
             shot("DesignerWindow_Gearbox.png");
             helpShot("Button_ESTGearbox_MaxTorque_Help", "DesignerWindow_GearboxHelp.png");
             click("Button_Design_GearBox_EST_Build");
             shot("DesignerWindow_BuildMenu.png");
             if (auto* marques = dynamic_cast<gui::ComboBox*>(
                     studioState->screen()->sheet()->findWidget("Combo_Design_GearBox_CarMarquee"))) {
                 marqueItems = marques->getNumberOfItems();
                 marques->showDropDownList();
                 shot("DesignerWindow_BuildMenuMarques.png");
                 marques->hideDropDownList();
             }
             return click("Button_UpperPanel_ReturnOffice");
         }},
        {"back in the office", [&] { return host->listener == office; }},
    };
    ASSERT_NO_FATAL_FAILURE(playFromTheOffice(steps, studioState, office));
    EXPECT_NE(engineHP, "0");
    EXPECT_EQ(marqueItems, 3u);
    // Three help texts, each a different word of the catalogue.
    ASSERT_EQ(helpShown.size(), 3u);
    for (const std::string& text : helpShown) EXPECT_GT(text.size(), 20u) << text;
    EXPECT_NE(helpShown[0], helpShown[1]);
    EXPECT_NE(helpShown[1], helpShown[2]);
    scripted::expectPictures(testFolder, {"DesignerWindow_Engine.png", "DesignerWindow_Chassis.png",
                                          "DesignerWindow_Gearbox.png"});
}
