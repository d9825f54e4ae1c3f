// Presses through the real input path: the pointer is moved on the display and its button
// goes down and up in the render window, and the input library reads them as it does in a
// game, where a long frame (one with a tutorial page pulsing its frames) brings a move and
// its press together, or a move and a press in one frame and the release in the next. On the
// office, the world map, the studio and the showroom, each with a tutorial page open, and in
// the main menu's new-game window, every press acts once on the widget under the pointer: no
// click is lost and none lands where the pointer was before, and a text box clicked takes the
// keys.
// Screenshots of each screen with its page go to the test folder.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/OF.h"
#include "data/core/GameData.h"
#include "gui/Sheet.h"
#include "gui/TextBox.h"
#include "gui/Widget.h"
#include "gui/Window.h"
#include "screens/office/OfficeScreen.h"
#include "screens/office/OfficeState.h"
#include "screens/showroom/ShowroomScreen.h"
#include "screens/showroom/ShowroomState.h"
#include "screens/studio/RnDState.h"
#include "screens/studio/StudioScreen.h"
#include "screens/testing/WindowTest.h"
#include "screens/worldmap/WorldMapScreen.h"
#include "screens/worldmap/WorldMapState.h"
#include "tutorial/TutorialSystem.h"

namespace {

class PointerPresses : public scripted::WindowTest {
protected:
    PointerPresses() { reportMissing = true; }

    // The middle of a widget, which must be what the pointer meets there.
    bool aim(gui::Sheet* sheet, const std::string& name, float& x, float& y) {
        if (!scripted::widgetCentre(sheet, name, x, y, true)) {
            ADD_FAILURE() << name << " is not shown";
            return false;
        }
        if (sheet->hitTest(gui::Point(x, y)) != sheet->findWidget(name)) {
            ADD_FAILURE() << name << " lies under another widget";
            return false;
        }
        return true;
    }
    // Counts the clicks each of the widgets receives from here on.
    void countClicks(gui::Sheet* sheet, const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            clicks[name] = 0;
            sheet->findWidget(name)->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK,
                                                           [this, name](const gui::EventArgs&) { ++clicks[name]; });
        }
    }
    // With the pointer resting on one widget, a press on a second in the frame that moves
    // there, and a press on a third in the frame that moves there with its release in the
    // next: the second and the third are clicked once each, the first never.
    void pressThree(gui::Sheet* sheet, const std::string& stage, const std::string& rest, const std::string& second,
                    const std::string& third) {
        float rx = 0, ry = 0, sx = 0, sy = 0, tx = 0, ty = 0;
        if (!aim(sheet, rest, rx, ry) || !aim(sheet, second, sx, sy) || !aim(sheet, third, tx, ty)) return;
        countClicks(sheet, {rest, second, third});
        pointerOnDisplay(rx, ry, false, false);
        pointerOnDisplay(sx, sy, true, true);
        pointerOnDisplay(tx, ty, true, false);
        pointerOnDisplay(tx, ty, false, true);
        results[stage] = {clicks[rest], clicks[second], clicks[third]};
    }
    // The tutorial page is on the screen.
    static bool pageShown(gui::Sheet* sheet) {
        gui::Widget* page = sheet->findWidget("Window_TutorialNormal", false);
        return page && page->getVisible();
    }

    std::map<std::string, int> clicks;
    // Per stage: the clicks of the resting widget, the second and the third.
    std::map<std::string, std::vector<int>> results;
};

}  // namespace

TEST_F(PointerPresses, EveryPressActsOnceWhereThePointerIsWithATutorialPageOpen) {
    ASSERT_TRUE(enterRunFolder("PointerPresses"));
    startFramework("Veltrano pointer presses");
    // The system's pointer, as the game ships: the display's pointer is the player's.
    of->settings.hardMouse = true;

    OfficeState* office = nullptr;
    WorldMapState* worldMap = nullptr;
    RnDState* studio = nullptr;
    ShowroomState* showroom = nullptr;
    TutorialSystem* tutorial = nullptr;
    int wait = 0;
    // One per screen of the table below, then the main menu's.
    bool pages[5] = {false, false, false, false, false};
    std::string typed;

    // Each screen with its own pointer handling: where it is entered, its page, its picture,
    // and the three buttons the presses go to (the first only rested on).
    struct PressedScreen {
        const char* stage;
        std::function<AppState*()> state;
        std::function<gui::Sheet*()> sheet;
        std::function<void(gui::Sheet&)> page;
        const char* picture;
        const char* rest;
        const char* second;
        const char* third;
    };
    const PressedScreen screens[] = {
        {"office", [&] { return office; }, [&] { return office->screen() ? office->screen()->sheet() : nullptr; },
         [&](gui::Sheet& sh) {
             for (gui::Window* w : sh.getWindows())
                 if (w->getName() != "SidePanel") w->hide();
             tutorial->showOfficeStep(50, sh);
         },
         "Presses_Office.png", "Button_UpperPanel_Newspaper", "Button_UpperPanel_Memos", "Button_UpperPanel_Music"},
        {"world map", [&] { return worldMap; },
         [&] { return worldMap->screen() ? worldMap->screen()->sheet() : nullptr; },
         [&](gui::Sheet& sh) { tutorial->showWorldMapStep(200, sh); }, "Presses_WorldMap.png",
         "Button_UpperPanel_Contracts", "Button_UpperPanel_Maps", "Button_UpperPanel_Districting"},
        {"studio", [&] { return studio; }, [&] { return studio->screen() ? studio->screen()->sheet() : nullptr; },
         [&](gui::Sheet& sh) { tutorial->showRnDStep(100, sh); }, "Presses_Studio.png", "Button_UpperPanel_Modify",
         "Button_UpperPanel_Design", "Button_UpperPanel_View"},
        {"showroom", [&] { return showroom; },
         [&] { return showroom->screen() ? showroom->screen()->sheet() : nullptr; },
         [&](gui::Sheet& sh) { tutorial->showShowroomStep(7001, sh); }, "Presses_Showroom.png",
         "Button_UpperPanel_Timeline", "Button_UpperPanel_ModelCompare", "Button_UpperPanel_MarqueCatalog"},
    };
    constexpr int kScreens = sizeof(screens) / sizeof(screens[0]);

    Steps steps;
    for (int i = 0; i < kScreens; ++i) {
        const PressedScreen& c = screens[i];
        steps.push_back({std::string("the ") + c.stage, [&, i, c] {
                             if (wait++ == 0 && host->listener != c.state()) manager->changeAppState(c.state());
                             if (host->listener != c.state() || !c.sheet() || wait < 10) return false;
                             if (c.state() == office && !office->screen()->officeReady()) return false;
                             wait = 0;
                             // What the input library gathered before this frame is read first.
                             host->EngineFrameHost::captureInput();
                             c.page(*c.sheet());
                             pages[i] = pageShown(c.sheet());
                             screenshot(c.picture);
                             pressThree(c.sheet(), c.stage, c.rest, c.second, c.third);
                             return true;
                         }});
    }
    steps.insert(steps.end(), {
        {"the main menu", [&] {
             if (wait++ == 0) manager->changeAppState(menuState());
             if (!atMainMenu()) return false;
             declineTutorials();
             return true;
         }},
        {"the save name typed after one frame's press", [&] {
             wait = 0;
             click(menuSheet(), "Button_NewGame");
             if (!visible(menuSheet(), "Window_NewGame")) return false;
             tutorial->showMenuStep(7, *menuSheet());
             pages[kScreens] = pageShown(menuSheet());
             host->EngineFrameHost::captureInput();
             float rx = 0, ry = 0, bx = 0, by = 0;
             if (!aim(menuSheet(), "Label_TutorialStuff_TutorialNormalText", rx, ry) ||
                 !aim(menuSheet(), "TextBox_SaveName_Win_NewGame", bx, by))
                 return true;
             pointerOnDisplay(rx, ry, false, false);
             pointerOnDisplay(bx, by, true, true);
             type("Pressed");
             typed = dynamic_cast<gui::TextBox*>(menuSheet()->findWidget("TextBox_SaveName_Win_NewGame"))->getText();
             screenshot("Presses_Menu.png");
             return true;
         }},
    });

    makeScreens(steps, 3000, {"MenuState", "OfficeState", "WorldMapState", "RnDState", "ShowroomState"});
    office = state<OfficeState>("OfficeState");
    worldMap = state<WorldMapState>("WorldMapState");
    studio = state<RnDState>("RnDState");
    showroom = state<ShowroomState>("ShowroomState");
    tutorial = of->tutorial.get();
    ASSERT_TRUE(office && worldMap && studio && showroom && menuState() && tutorial);
    ASSERT_TRUE(scripted::foundCompany(*services, *data, {"PressesRun", "Press Motors"}));
    // The showroom's tour is not offered over its page.
    data->setFinishedTutorial("Showroom1");
    manager->start(office);
    EXPECT_EQ(host->waitingOn(), "nothing") << "stopped after " << host->frames << " frames";
    stopFramework();

    for (int i = 0; i <= kScreens; ++i) EXPECT_TRUE(pages[i]) << "no tutorial page on screen " << i;
    for (const char* stage : {"office", "world map", "studio", "showroom"}) {
        SCOPED_TRACE(stage);
        ASSERT_EQ(results[stage].size(), 3u);
        EXPECT_EQ(results[stage][0], 0) << "a click landed where the pointer had rested";
        EXPECT_EQ(results[stage][1], 1) << "the press moved to and released in one frame";
        EXPECT_EQ(results[stage][2], 1) << "the press moved to in one frame and released in the next";
    }
    EXPECT_EQ(typed, "Pressed");
    scripted::expectPictures(testFolder,
                             {"Presses_Office.png", "Presses_WorldMap.png", "Presses_Studio.png", "Presses_Showroom.png",
                              "Presses_Menu.png"});
}
