// A new player's first minutes at the screen sizes players have, each on a display of its own.
// In the office: the main tutorial's first month end, where the end-turn window comes up in
// front of the tutorial's page and its Yes takes the first press; the purge of old history, whose
// second press reaches the button past the window that asks for it; a memo that asks a decision;
// the showroom's game menu. In the studio: the tutorial's assisted vehicle with its parts' names
// inside their tiles, and its first predesigned body in view beside the predesign window and the
// page. The player's presses go through the display to the input library, as a game reads them.
// Screenshots of each stage go to the test folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <OgreEntity.h>
#include <OgreViewport.h>

#include "app/OF.h"
#include "data/core/GameData.h"
#include "gui/Sheet.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "screens/bodydesign/BodyScene.h"
#include "screens/office/OfficeScreen.h"
#include "screens/office/OfficeState.h"
#include "screens/showroom/ShowroomScreen.h"
#include "screens/showroom/ShowroomState.h"
#include "screens/studio/RnDState.h"
#include "screens/studio/StudioBodyDesign.h"
#include "screens/testing/BodyPointer.h"
#include "screens/testing/ScriptedDisplay.h"
#include "screens/testing/WindowTest.h"

namespace {

struct Resolution {
    int width, height;
};

std::string tagOf(const Resolution& r) { return std::to_string(r.width) + "x" + std::to_string(r.height); }

class NewPlayerWindow : public scripted::WindowTest, public ::testing::WithParamInterface<Resolution> {
protected:
    // The framework started in a window of the test's size on a display of its own, in a run
    // folder named after the run and the size, with the system's pointer as the game ships it
    // (the display's pointer is the player's). A fatal failure ends the calling test: call it
    // under ASSERT_NO_FATAL_FAILURE.
    void startAtSize(const std::string& run) {
        const Resolution r = GetParam();
        display.emplace(r.width, r.height);
        ASSERT_FALSE(display->name().empty()) << "no display of " << tagOf(r);
        ASSERT_TRUE(enterRunFolder(run + tagOf(r), r.width, r.height));
        startFramework("Veltrano new player");
        ASSERT_EQ(static_cast<int>(of->viewport->getActualWidth()), r.width);
        of->settings.hardMouse = true;
    }
    // The widget a press at the middle of the named one reaches, as the GUI finds it.
    static gui::Widget* hitAtMiddleOf(gui::Sheet& sheet, const std::string& name) {
        gui::Widget* w = sheet.findWidget(name, false);
        if (!w) return nullptr;
        const gui::Rect r = w->getScreenRect();
        return sheet.hitTest({r.x + r.width / 2, r.y + r.height / 2});
    }
    // Where a top-level window stands among the sheet's windows, from the back (-1 for none).
    static int depthOf(gui::Sheet& sheet, const std::string& name) {
        const auto& order = sheet.getWindowsInZOrder();
        for (std::size_t i = 0; i < order.size(); ++i)
            if (order[i]->getName() == name) return static_cast<int>(i);
        return -1;
    }

    std::optional<scripted::OwnDisplay> display;
};

// The assisted chassis, engine and gearbox the tutorial's first pages have the player design,
// with the months each still takes (0: finished).
void addTutorialParts(GameData& data, int months) {
    const std::string m = std::to_string(months);
    data.exec("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, Unit_Manu_Cost, ChassisLengthCM, ChassisWidthCM, "
              "ChassisWeightKG, ChassisMaxEngineLength, ChassisMaxEngineWidth, Drivetrain, Frame_Type, Fr_Suspension, "
              "Rr_Suspension, Overall, Req_Manu, YearBuilt, Status, Finished_Turns, Creator_ID) VALUES (9001, 0, "
              "'Bluebird', 900, 450, 170, 700, 40, 30, 'Front Engine Rear Drive', 'Ladder Frame', 'Leaf', 'Leaf', 55, 40, "
              "1925, 1, " + m + ", 0)");
    data.exec("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, unitcost, size_cc, weight, length, width, Cylinders, "
              "Layout, hp, rpm, torque, overallRating, UsesDisplacement, Fueltype, manureq, yearbuilt, Status, finDate, "
              "Creator_ID) VALUES (9001, 0, 'E-S1', 1200, 3000, 450, 30, 25, '4', 'Inline-', 40, 2500, 90, 55, 1, "
              "'Petrol', 40, 1925, 1, " + m + ", 0)");
    data.exec("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Name, Manu_Cost, Gears, GearboxType, OverallRating, "
              "MaxTorqueInput, Manu_Req, YearBuilt, Status, Finish_Turns, Creator_ID) VALUES (9001, 0, 'Y-1', 300, 3, "
              "'Sliding Mesh', 50, 300, 30, 1925, 1, " + m + ", 0)");
}

}  // namespace

TEST_P(NewPlayerWindow, TheTutorialsFirstMonthEndThePurgeADecisionMemoAndTheShowroomsMenu) {
    ASSERT_NO_FATAL_FAILURE(startAtSize("NewPlayer"));
    const std::string tag = tagOf(GetParam());

    OfficeState* office = nullptr;
    AppState* endTurn = nullptr;
    ShowroomState* showroom = nullptr;
    auto sheet = [&]() -> gui::Sheet* { return office->screen() ? office->screen()->sheet() : nullptr; };
    auto shot = [&](const std::string& stage) { screenshot("NewPlayer" + tag + "_" + stage + ".png"); };
    // The tutorial's highlights pulse by the clock: some frames over a quarter of a second.
    auto pulsedAWhile = [start = std::chrono::steady_clock::time_point()]() mutable {
        const auto now = std::chrono::steady_clock::now();
        if (start == std::chrono::steady_clock::time_point()) start = now;
        if (now - start < std::chrono::milliseconds(300)) return false;
        start = std::chrono::steady_clock::time_point();
        return true;
    };
    // The window shown once the button is pressed, and the highlights pulsed a while over it.
    auto openedBy = [&](const char* window, const char* button) {
        if (visible(sheet(), window)) return pulsedAWhile();
        pressOnDisplay(sheet(), button);
        return false;
    };
    int endTurnInFront = -1, pageDepth = -1, framesDepth = -1;
    bool redOnYes = false;
    std::string yesReaches, purgeReaches;
    bool monthRan = false, purged = false;
    int memoFrames = 0, roomFrames = 0;

    Steps steps = {
        {"page 17 on coming back from the studio", [&] {
             return host->listener == office && office->screen()->officeReady() && visible(sheet(), "Window_TutorialNormal");
         }},
        {"page 17 continued", [&] {
             // The month's report and whatever else the entry opened are closed, as the player closes them.
             for (gui::Window* w : sheet()->getWindows())
                 if (w->getName() != "SidePanel" && w->getName() != "Window_TutorialNormal" &&
                     w->getName() != "transparentTutorial")
                     w->hide();
             shot("Page17");
             return pressOnDisplay(sheet(), "Button_TutorialStuff_TutorialNormalGo");
         }},
        {"the side panel opened: page 18", [&] {
             if (!openedBy("Window_TutorialNormal", "Button_SidePanel_Open")) return false;
             shot("Page18");
             return pressOnDisplay(sheet(), "Button_TutorialStuff_TutorialNormalGo");
         }},
        {"end turn pressed: page 19 with the end-turn window", [&] {
             if (!openedBy("Window_EndTurnMenu", "Button_UpperPanel_EndTurn")) return false;
             shot("Page19");
             endTurnInFront = depthOf(*sheet(), "Window_EndTurnMenu");
             pageDepth = depthOf(*sheet(), "Window_TutorialNormal");
             framesDepth = depthOf(*sheet(), "transparentTutorial");
             gui::Widget* red = sheet()->findWidget("Image_Tutorial_HighlightRed", false);
             redOnYes = red && red->isVisibleInTree() &&
                        red->getScreenRect() == sheet()->findWidget("Button_EndTurn_Yes")->getScreenRect();
             gui::Widget* hit = hitAtMiddleOf(*sheet(), "Button_EndTurn_Yes");
             yesReaches = hit ? hit->getName() : "nothing";
             // One press on Yes, as the page asks.
             return pressOnDisplay(sheet(), "Button_EndTurn_Yes");
         }},
        {"the month ended", [&] {
             if (host->listener == endTurn) monthRan = true;
             return monthRan && host->listener == office && office->screen()->officeReady();
         }},
        {"the purge asked for", [&] {
             for (gui::Window* w : sheet()->getWindows())
                 if (w->getName() != "SidePanel") w->hide();
             office->screen()->toggleGameMenu();
             shot("GameMenu");
             if (!pressOnDisplay(sheet(), "Button_GameMenu_PurgeData") || !visible(sheet(), "Win_Design_Error"))
                 return false;
             shot("PurgeAsked");
             gui::Widget* hit = hitAtMiddleOf(*sheet(), "Button_GameMenu_PurgeData");
             purgeReaches = hit ? hit->getName() : "nothing";
             // A share price of long ago, for the purge to take.
             data->exec("INSERT INTO StockHistory (CompanyID, Turn, Year, SharePrice) VALUES (0, 1, 1900, 10)");
             pressOnDisplay(sheet(), "Button_GameMenu_PurgeData");
             purged = data->readInt64("SELECT COUNT(*) FROM StockHistory WHERE Year = 1900", {}, -1) == 0;
             return true;
         }},
        {"a memo asking a decision of four choices", [&] {
             if (memoFrames++ == 0) {
                 data->run("INSERT INTO ActionChoices (Year, Turn, CompID, Type, ChoiceOne, ChoiceOneHead, "
                           "ChoiceOneDesc, ChoiceTwo, ChoiceTwoHead, ChoiceTwoDesc, ChoiceThree, ChoiceThreeHead, "
                           "ChoiceThreeDesc, ChoiceFour, ChoiceFourHead, ChoiceFourDesc, ActionDesc, New) VALUES "
                           "(1925, 2, 0, 1, 1, 'Pay the claim', 'Settle with the customer at once: costs money, keeps "
                           "the name.', 2, 'Fight it', 'Go to court: cheaper if won, costly if lost.', 550, 'Decide "
                           "later', 'Put the letter aside until next month.', 3, 'Recall the cars', 'Call every car "
                           "of the model back to the works and fit new wheels.', 'A customer claims his new car lost "
                           "a wheel on the first day and asks for a refund.', 1)",
                           {});
                 manager->changeAppState(office);
                 return false;
             }
             if (host->listener != office || !office->screen()->officeReady() || memoFrames < 30) return false;
             if (gui::Widget* report = sheet()->findWidget("Window_WebBrowser_ReportsA", false)) report->hide();
             if (!visible(sheet(), "Window_ActionMemo")) return false;
             shot("DecisionMemo");
             manager->changeAppState(showroom);
             return true;
         }},
        {"the showroom's game menu", [&] {
             gui::Sheet* room = showroom->screen() ? showroom->screen()->sheet() : nullptr;
             if (host->listener != showroom || !room || ++roomFrames < 10) return false;
             if (!visible(room, "Game_MenuPanel")) {
                 pressOnDisplay(room, "Button_UpperPanel_OpenMenu");
                 return false;
             }
             shot("ShowroomMenu");
             return true;
         }},
    };

    makeScreens(steps, 4000, {"OfficeState", "EndTurnState", "ShowroomState"});
    office = state<OfficeState>("OfficeState");
    endTurn = manager->findByName("EndTurnState");
    showroom = state<ShowroomState>("ShowroomState");
    ASSERT_TRUE(office && endTurn && showroom);
    scripted::Founding founding{"NewPlayer" + tag, "First Motors"};
    founding.year = 1925;
    ASSERT_TRUE(scripted::foundCompany(*services, *data, founding));
    addTutorialParts(*data, 2);
    // Back from the studio with the assisted designs under way.
    of->setTutorialStep(114);
    manager->start(office);
    EXPECT_EQ(host->waitingOn(), "nothing") << "stopped after " << host->frames << " frames";
    stopFramework();

    // The end-turn window in front of page 19 with the page's red frame over its Yes, which
    // takes the first press.
    EXPECT_GT(endTurnInFront, pageDepth);
    EXPECT_TRUE(redOnYes);
    EXPECT_GT(framesDepth, endTurnInFront);
    EXPECT_EQ(yesReaches, "Button_EndTurn_Yes");
    EXPECT_TRUE(monthRan);
    // The purge's second press reaches the button it asked for, past its window.
    EXPECT_EQ(purgeReaches, "Button_GameMenu_PurgeData");
    EXPECT_TRUE(purged);
}

// The studio's part of the tutorial's first vehicle: the assisted vehicle window with the parts
// the tutorial had the player design on its tiles, each name inside its tile; then the first
// predesigned body on the turntable, in view beside the predesign window and the page that asks
// the player to pick it.
TEST_P(NewPlayerWindow, TheTutorialsFirstVehicleShowsItsPartsAndItsFirstBody) {
    ASSERT_NO_FATAL_FAILURE(startAtSize("NewPlayerStudio"));
    const std::string tag = tagOf(GetParam());

    AppState* office = nullptr;
    RnDState* studio = nullptr;
    auto sheet = [&]() -> gui::Sheet* { return studio->screen() ? studio->screen()->sheet() : nullptr; };
    auto shot = [&](const std::string& stage) { screenshot("NewPlayer" + tag + "_" + stage + ".png"); };
    int frames = 0;
    std::vector<std::string> tileFaults;
    float bodyInView = -1;
    bool windowOverBody = true;

    Steps steps = {
        {"the studio entered on page 21", [&] {
             if (host->listener == office && frames++ == 0) {
                 of->setTutorialStep(150);
                 manager->changeAppState(studio);
             }
             return host->listener == studio && sheet() && visible(sheet(), "Window_TutorialNormal");
         }},
        {"the assisted vehicle window on page 22", [&] {
             if (!visible(sheet(), "Win_Design_Auto_Assisted")) {
                 // The page's frames lead from the Design menu to the assisted vehicle.
                 for (const char* b : {"Button_Design_Auto_DesignPicker_Assisted", "Button_Design_Auto", "Button_UpperPanel_Design"})
                     if (pressOnDisplay(sheet(), b)) break;
                 return false;
             }
             shot("AssistedVehicle");
             // The page read, the tiles it stood over show whole.
             if (!pressOnDisplay(sheet(), "Button_TutorialStuff_TutorialNormalGo")) return false;
             shot("AssistedVehicleTiles");
             for (const char* tile : {"Button_Design_Assisted_Auto_Chassis", "Button_Design_Assisted_Auto_Engine",
                                      "Button_Design_Assisted_Auto_Gearbox"}) {
                 auto& t = dynamic_cast<gui::TextUser&>(*sheet()->findWidget(tile));
                 const gui::Rect place = t.getTextRect();
                 if (t.getTextWidth() > place.width || t.getTextHeight() > place.height || place.y < 2 ||
                     place.bottom() > t.getHeight() - 2)
                     tileFaults.push_back(std::string(tile) + ": \"" + t.getText() + "\" " +
                                          std::to_string(int(t.getTextWidth())) + " x " +
                                          std::to_string(int(t.getTextHeight())) + " in " +
                                          std::to_string(int(place.width)) + " x " + std::to_string(int(place.height)));
             }
             return pressOnDisplay(sheet(), "Button_Assisted_Auto_DesignBody");
         }},
        {"the predesigned bodies on page 24 A", [&] {
             if (!visible(sheet(), "Win_Design_Car_Body_Predesigns")) {
                 // Page 23 A stands over the small picker: the player reads it and goes on.
                 if (visible(sheet(), "Window_TutorialNormal"))
                     pressOnDisplay(sheet(), "Button_TutorialStuff_TutorialNormalGo");
                 else if (visible(sheet(), "Win_Design_CarBody_DesignPicker"))
                     pressOnDisplay(sheet(), "Button_Design_CarBody_DesignPicker_Predesign");
                 return false;
             }
             if (!studio->bodyDesign() || !studio->bodyDesign()->scene().hasBody() || ++frames < 20) return false;
             shot("Predesigns");
             // The share of the body's box on the screen that neither window covers.
             body::BodyScene& scene = studio->bodyDesign()->scene();
             const Ogre::AxisAlignedBox box = scene.bodyEntity()->getWorldBoundingBox(true);
             float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
             for (const Ogre::Vector3& corner : box.getAllCorners()) {
                 const gui::Point p = scripted::windowPointOf(scene, corner);
                 left = std::min(left, p.x);
                 right = std::max(right, p.x);
                 top = std::min(top, p.y);
                 bottom = std::max(bottom, p.y);
             }
             const gui::Rect covers[] = {sheet()->getWindow("Win_Design_Car_Body_Predesigns")->getScreenRect(),
                                         sheet()->getWindow("Window_TutorialNormal")->getScreenRect()};
             windowOverBody = !covers[0].intersect(gui::Rect(left, top, right - left, bottom - top)).empty();
             int seen = 0, all = 0;
             for (float y = top; y <= bottom; y += (bottom - top) / 40)
                 for (float x = left; x <= right; x += (right - left) / 40) {
                     ++all;
                     bool covered = false;
                     for (const gui::Rect& c : covers) covered = covered || c.contains({x, y});
                     if (!covered) ++seen;
                 }
             bodyInView = all ? static_cast<float>(seen) / static_cast<float>(all) : 0;
             return true;
         }},
    };

    makeScreens(steps, 3000, {"OfficeState", "RnDState"});
    office = manager->findByName("OfficeState");
    studio = state<RnDState>("RnDState");
    ASSERT_TRUE(office && studio);
    scripted::Founding founding{"NewPlayerStudio" + tag, "First Motors"};
    founding.year = 1925;
    ASSERT_TRUE(scripted::foundCompany(*services, *data, founding));
    addTutorialParts(*data, 0);
    manager->start(office);
    EXPECT_EQ(host->waitingOn(), "nothing") << "stopped after " << host->frames << " frames";
    stopFramework();

    for (const std::string& f : tileFaults) ADD_FAILURE() << f;
    // The predesign window stands clear of the body; the centred page leaves it showing on
    // both sides (a third of its box at least, more on the larger screens).
    EXPECT_FALSE(windowOverBody);
    EXPECT_GT(bodyInView, 0.3f);
}

INSTANTIATE_TEST_SUITE_P(Sizes, NewPlayerWindow,
                         ::testing::Values(Resolution{1366, 768}, Resolution{1920, 1080}, Resolution{2560, 1440}),
                         [](const ::testing::TestParamInfo<Resolution>& info) { return tagOf(info.param); });
