// The game in a window larger than the sheets were drawn for: each resolution runs on a display
// of its own of exactly that size. The office, the world map, the studio, the finance screen and
// the main menu are entered; on each the picture must reach every edge of the window (no black
// band where the 1024 x 768 of the sheets ends), the panels along the top and bottom edges must
// span the width and stand at their edges, and every window of the sheet must lie inside the
// window (the side panel waits at the right edge by design).
// Screenshots go to the test folder.
#include <gtest/gtest.h>

#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreViewport.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/FrameworkGameServices.h"
#include "core/MapInfo.h"
#include "app/OF.h"
#include "screens/testing/ScriptedDisplay.h"
#include "screens/testing/ScreenReading.h"
#include "screens/testing/WindowTest.h"
#include "base/Log.h"
#include "data/core/GameData.h"
#include "gui/Sheet.h"
#include "gui/Window.h"
#include "screens/finance/FinanceScreen.h"
#include "screens/finance/FinancialState.h"
#include "screens/office/OfficeScreen.h"
#include "screens/office/OfficeState.h"
#include "screens/studio/RnDState.h"
#include "screens/studio/StudioScreen.h"
#include "screens/worldmap/WorldMapScreen.h"
#include "screens/worldmap/WorldMapState.h"

// Last: its macros (None, Status) clash with names in the headers above.
#include <X11/Xlib.h>

namespace {

struct Resolution {
    int width, height;
};

class ResolutionWindow : public scripted::WindowTest, public ::testing::WithParamInterface<Resolution> {};

}  // namespace

TEST_P(ResolutionWindow, EveryScreenFillsTheWindowWithItsWindowsInside) {
    const Resolution r = GetParam();
    scripted::OwnDisplay display(r.width, r.height);
    ASSERT_FALSE(display.name().empty()) << "no display of " << r.width << " x " << r.height;
    const std::string tag = std::to_string(r.width) + "x" + std::to_string(r.height);
    ASSERT_TRUE(enterRunFolder("Resolution" + tag, r.width, r.height));
    startFramework("Veltrano resolution");
    scripted::ScreenReading reading(*data);
    ASSERT_EQ(static_cast<int>(of->viewport->getActualWidth()), r.width);
    ASSERT_EQ(static_cast<int>(of->viewport->getActualHeight()), r.height);

    AppState* menu = nullptr;
    OfficeState* office = nullptr;
    WorldMapState* worldMap = nullptr;
    RnDState* studio = nullptr;
    FinancialState* finance = nullptr;
    std::vector<std::string> faults;
    int wait = 0;

    // The picture as drawn now: what share of a band along the right and the bottom edge is
    // black, and the windows of the sheet against the window's bounds.
    auto check = [&](const std::string& screen, gui::Sheet* sheet) {
        const std::string shot = "Resolution" + tag + "_" + screen + ".png";
        scripted::screenshot(testFolder / shot);
        // Beyond the 1024 x 768 the sheets were drawn for, clear of the bars and the side panel.
        const float w = static_cast<float>(r.width), h = static_cast<float>(r.height);
        const float right = scripted::pixelShare(gui::Rect(1040, 50, w - 1060, h - 110), scripted::darkPixel);
        const float bottom = scripted::pixelShare(gui::Rect(20, 780, w - 40, h - 840), scripted::darkPixel);
        if (right > 0.9f) faults.push_back(screen + ": the window is black right of x 1024 (" + shot + ")");
        if (bottom > 0.9f) faults.push_back(screen + ": the window is black below y 768 (" + shot + ")");
        if (!sheet) {
            faults.push_back(screen + ": no sheet");
            return;
        }
        if (sheet->getWidth() != static_cast<float>(r.width) || sheet->getHeight() != static_cast<float>(r.height))
            faults.push_back(screen + ": the sheet is " + std::to_string(int(sheet->getWidth())) + " x " +
                             std::to_string(int(sheet->getHeight())));
        const gui::Rect window(0, 0, static_cast<float>(r.width), static_cast<float>(r.height));
        for (const char* bar : {"UpperPanel", "TopPanel", "BottomPanel"}) {
            gui::Widget* panel = sheet->findWidget(bar, false);
            if (!panel) continue;
            const gui::Rect at = panel->getScreenRect();
            const bool atItsEdge = std::string(bar) == "BottomPanel" ? at.bottom() == window.bottom() : at.y == 0;
            if (at.x != 0 || at.width != window.width || !atItsEdge)
                faults.push_back(screen + ": " + bar + " does not run along its edge of the window");
        }
        // Shown or not: where a window opens unless the screen places it.
        for (gui::Window* w : sheet->getWindowsInZOrder()) {
            if (w->getName() == "SidePanel") continue;
            // A report browser's page size comes from the screen's height by steps, and its
            // frame may reach past the bottom edge by its bar (a 1024 page on a 1080 screen):
            // its page must lie on the screen.
            gui::Widget* page = w->getName().rfind("Window_WebBrowser_", 0) == 0
                                    ? w->findWidget("Image_" + w->getName().substr(std::string("Window_").size()), false)
                                    : nullptr;
            const gui::Rect at = page ? page->getScreenRect() : w->getScreenRect();
            if (at.x < 0 || at.y < 0 || at.right() > window.right() || at.bottom() > window.bottom())
                faults.push_back(screen + ": " + w->getName() + " lies outside the window");
        }
    };
    auto enter = [&](AppState* state, const std::string& screen, const std::function<gui::Sheet*()>& sheet) {
        if (wait == 0) manager->changeAppState(state);
        if (++wait < 20) return false;
        check(screen, sheet());
        wait = 0;
        return true;
    };

    std::vector<std::pair<std::string, ScriptedHost::Step>> steps = {
        {"the office", [&] {
             if (host->listener != office || !office->screen()->officeReady() || ++wait < 20) return false;
             check("Office", office->screen()->sheet());
             wait = 0;
             return true;
         }},
        {"the world map", [&] { return enter(worldMap, "WorldMap", [&] { return worldMap->screen()->sheet(); }); }},
        {"the studio", [&] { return enter(studio, "Studio", [&] { return studio->screen()->sheet(); }); }},
        {"the finance screen", [&] { return enter(finance, "Finance", [&] { return finance->screen()->sheet(); }); }},
        // Last: the menu ends the game it finds.
        {"the main menu", [&] { return enter(menu, "MainMenu", [&] { return scripted::menuSheet(menu); }); }},
        // A desktop may size the window anew once it is shown: the sheet follows the window.
        {"the window made smaller", [&] {
             if (wait++ == 0) {
                 Display* x = nullptr;
                 ::Window id = 0;
                 of->renderWindow->getCustomAttribute("XDISPLAY", &x);
                 of->renderWindow->getCustomAttribute("WINDOW", &id);
                 XResizeWindow(x, id, 1024, 768);
                 XSync(x, False);
             }
             gui::Sheet* sheet = scripted::menuSheet(menu);
             if (sheet->getWidth() != 1024 && wait < 100) return false;
             EXPECT_EQ(of->viewport->getActualWidth(), 1024);
             EXPECT_EQ(sheet->getSize(), gui::Size(1024, 768));
             EXPECT_EQ(sheet->findWidget("Image_Background")->getRect(), gui::Rect(0, 0, 1024, 768));
             return true;
         }},
    };

    makeScreens(steps, 1500, {"MenuState", "NewGameState", "OfficeState", "WorldMapState", "RnDState", "FinancialState"});
    menu = menuState();
    office = state<OfficeState>("OfficeState");
    worldMap = state<WorldMapState>("WorldMapState");
    studio = state<RnDState>("RnDState");
    finance = state<FinancialState>("FinancialState");
    ASSERT_TRUE(menu && office && worldMap && studio && finance);
    scripted::Founding founding{"Resolution" + tag, "Wide Motors"};
    founding.year = 1950;
    ASSERT_TRUE(scripted::foundCompany(*services, *data, founding));
    manager->start(office);
    EXPECT_EQ(host->waitingOn(), "nothing") << "stopped after " << host->frames << " frames";
    stopFramework();
    for (const std::string& f : faults) ADD_FAILURE() << f;
}

INSTANTIATE_TEST_SUITE_P(Sizes, ResolutionWindow, ::testing::Values(Resolution{1152, 864}, Resolution{1600, 1200}, Resolution{1920, 1080}),
                         [](const ::testing::TestParamInfo<Resolution>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });
