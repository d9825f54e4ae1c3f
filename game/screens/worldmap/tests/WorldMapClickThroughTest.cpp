// The world map under a real window: the program's framework, screens and frame loop
// run from the programs' folder, and a script plays mouse and key input into the screen
// on top: a new game founded through the menu -> the office -> the world map -> the
// population map -> a city picked by clicking its marker -> a factory built, finished
// and given a production line -> a branch built, a vehicle priced there -> marketing ->
// back to the office. Screenshots of the map in two modes, of the factory, branch and
// marketing windows and of the chart pages their buttons open go to the test folder.
#include <gtest/gtest.h>

#include <OgreCamera.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/OF.h"
#include "screens/testing/ScreenReading.h"
#include "app/tests/ScreenScan.h"
#include "screens/testing/TourPages.h"
#include "screens/testing/WindowTest.h"
#include "data/core/GameData.h"
#include "gui/ComboBox.h"
#include "gui/List.h"
#include "gui/ScrollBar.h"
#include "gui/Sheet.h"
#include "gui/TextBox.h"
#include "gui/Window.h"
#include "screens/mapview/WorldMapScene.h"
#include "screens/worldmap/WorldMapScreen.h"
#include "screens/worldmap/WorldMapState.h"

namespace fs = std::filesystem;

namespace {

// Plays one long script of named steps into the running world map, from a newly founded game to
// the return to the office. A step returns true once its goal is reached and false to be called
// again, so steps wait by checking what is visible or stored. Later steps build on earlier ones:
// they share the chosen city, the open windows and the database, where the roadster put in at the
// start is built, sold and charted. Layout and tour faults are gathered on the way and reported
// after the framework has stopped, together with checks of the log and the pictures.
const char* const kSaveName = "MapClickThrough";

// The engine's frames with the script run where the devices deliver their events.

std::string readFile(const fs::path& p) {
    // A file that can't be opened gives an empty string instead of an error, so a missing log
    // shows up later as log lines that aren't found.
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

// The fixture of the click-through: it adds a press-and-drag gesture to the window test and keeps
// the one scan that collects the layout findings of all steps until the end of the test.
class WorldMapClickThrough : public scripted::WindowTest {
protected:
    // The sheets hold every widget the script asks for.
    WorldMapClickThrough() {
        reportMissing = true;
        lookInTree = false;
    }
    // Presses the left button at one point and lets it go at another.
    void dragFrom(float x0, float y0, float x1, float y1, const std::function<void()>& whileHeld = {}) {
        // The pointer is moved to the start before the button goes down, so the press lands where
        // the screen already believes the pointer to be. The move to the end point comes while the
        // button is held, which is what makes it a drag.
        const OIS::MouseState start = scripted::pointerAt(x0, y0);
        OIS::MouseEvent from(nullptr, start);
        host->listener->mouseMoved(from);
        host->listener->mousePressed(from, OIS::MB_Left);
        const OIS::MouseState end = scripted::pointerAt(x1, y1);
        OIS::MouseEvent to(nullptr, end);
        host->listener->mouseMoved(to);
        // This runs between the last move and the release, the only moment at which something
        // shown just during the drag can be looked at. An empty function is skipped.
        if (whileHeld) whileHeld();
        host->listener->mouseReleased(to, OIS::MB_Left);
    }
    scripted::ScreenScan scan;
};

// The steps form one test because each stage needs the game state left by the stages before it: no
// production line without the factory, no price without the branch. A step that never returns true
// therefore keeps the rest from being reached.
TEST_F(WorldMapClickThrough, OfficeToMapToFactoryBranchPriceAndBack) {
    ASSERT_TRUE(enterRunFolder("WorldMapClickThrough"));
    // The database is first touched when the lambda is called, not when it is handed over, so it
    // needs to exist only by then.
    startFramework("Veltrano world map click-through", [&] { scan.useWidestValues(scripted::gameWidestValues(*data)); });
    // The game's own pointer: the display's may be moved by another program under test.
    of->settings.hardMouse = false;

    // Both pointers stay null while the steps are being put together. The lambdas hold them by
    // reference and see the values filled in after the screens are made, which has to happen
    // before the manager starts.
    WorldMapState* worldMap = nullptr;
    AppState* office = nullptr;
    auto mapSheet = [&] { return worldMap->screen() ? worldMap->screen()->sheet() : nullptr; };
    // Gives null both when the map has no screen yet and when the sheet has no widget of that
    // name. Steps that use the result without a check rely on an earlier step having waited for
    // the sheet.
    auto widget = [&](const std::string& name) -> gui::Widget* { return mapSheet() ? mapSheet()->findWidget(name) : nullptr; };
    // The -1 is the answer when nothing can be read. It differs from both figures the steps wait
    // for, 1 production line and a price of 2450, so a missing row can't pass for success.
    auto count = [&](const std::string& sql) { return data->readInt64(sql, {}, -1); };
    // A tour page as the player meets it (see TourPages.h).
    std::vector<std::string> tourFaults;
    // Faults are collected, not raised, so one badly placed page doesn't cut the script short. The
    // stage name tells the pages apart in the final report. The map's sheet must exist here.
    auto tourPage = [&](const std::string& stage) {
        for (const std::string& f : scripted::tourPageFaults(*mapSheet(), stage)) tourFaults.push_back(f);
    };
    // The city's id as text: it goes unquoted into the SQL below and through atoi where a number
    // is needed. The founding steps get its address, and the map script then overwrites it with a
    // city of its own choice.
    std::string city;
    float cityX = 0, cityY = 0;
    // A chart button's page in the second report window, drawn over a few frames.
    int chartFrames = 0;
    // Makes a step that clicks a chart button once and then waits. The first call clicks and
    // raises the counter to 1, calls 1 to 59 return false, and call 60 looks at the page and takes
    // the picture. The counter is shared by the chart steps, which works because they run one
    // after the other.
    auto chart = [&](const char* button, const char* shot) -> ScriptedHost::Step {
        // The two names are copied because the parameters are gone by the time the step runs. They
        // point to string literals, which last as long as the program.
        return [&, button, shot] {
            if (chartFrames++ == 0) click(mapSheet(), button);
            if (chartFrames < 60) return false;
            // The counter goes back to zero before the window is checked. If the page isn't up,
            // the next call clicks again and waits another round; if it is, the next chart step
            // starts fresh.
            chartFrames = 0;
            if (!visible(mapSheet(), "Window_WebBrowser_ReportsB")) return false;
            screenshot(shot);
            // The report window is shared by the charts. Left open, it would satisfy the
            // visibility check of the next chart step even if that step's button did nothing.
            widget("Window_WebBrowser_ReportsB")->hide();
            return true;
        };
    };

    // The founding steps come first and end in the office, which is where the first map step
    // expects to find the game.
    Steps steps = foundingSteps(kSaveName, "Ada Map", "Map Motors", &city);
    steps.insert(steps.end(), {
        {"the world map", [&] {
             // While the office receives the events, this adds the design and asks for the map.
             // The later calls skip this block and wait for the map to take over and for its sheet
             // to exist. The id 90001, company 0 and the name Roadster are what the following
             // steps search for, so they must change together.
             if (host->listener == office) {
                 // One of the company's designs, so the factory has something to build.
                 data->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Creator_ID, Name, Trim, Chassis_ID, Engine_ID, "
                            "Gearbox_ID, CarType, unitcost, manureq, Status, Completion_Time, isRaceCar, YearBuilt) "
                            "VALUES (90001, 0, 0, 'Roadster', 'Map', 1, 1, 1, 'Sedan', 900, 20, 1, 0, 0, 1920)");
                 manager->changeAppState(worldMap);
                 return false;
             }
             return host->listener == worldMap && mapSheet();
         }},
        {"a city without a factory in view", [&] {
             // Only a city with no factory and no branch of company 0 will do. Otherwise the
             // building steps, which wait for exactly those two to appear, would pass without
             // anything having been built. The marker's place on the screen is written to the two
             // coordinates.
             city = cityInView("WorldMapSceneMgr", cityX, cityY, [&](const std::string& c) {
                 return data->getFactory(c) == 0 && data->getBranch(0, c) == 0;
             });
             if (city.empty()) return false;
             scan.scan(mapSheet(), "Plain");

             screenshot("WorldMap_Plain.png");
             return true;
         }},
        {"the population map", [&] {
             // The panel's button is clicked only while the panel is closed, as the step can be
             // called again with the panel already open.
             if (!visible(mapSheet(), "MapPanel")) click(mapSheet(), "Button_UpperPanel_Maps");
             click(mapSheet(), "Button_MapPopulation");
             if (!visible(mapSheet(), "MapLegend")) return false;
             scan.scan(mapSheet(), "Population");

             screenshot("WorldMap_Population.png");
             click(mapSheet(), "Button_MapExit");
             // Waiting for the legend to go matters for the wars map next: a legend left over from
             // this mode would be taken for the one of the new mode.
             return !visible(mapSheet(), "MapLegend");
         }},
        {"the wars map", [&] {
             if (!visible(mapSheet(), "MapPanel")) click(mapSheet(), "Button_UpperPanel_Maps");
             click(mapSheet(), "Button_MapWars");
             if (!visible(mapSheet(), "MapLegend")) return false;
             scan.scan(mapSheet(), "Wars");

             screenshot("WorldMap_Wars.png");
             click(mapSheet(), "Button_MapExit");
             return !visible(mapSheet(), "MapLegend");
         }},
        {"the city window of the clicked city", [&] {
             // Where the marker is now: another program's pointer on the same display may
             // have panned the map since.
             worldMap->world()->moveVector = Ogre::Vector3::ZERO;
             // The search is run again with a filter that accepts just the chosen city, to refresh
             // its coordinates right before the click. Panning was stopped first so that they
             // still hold when the click arrives.
             if (cityInView("WorldMapSceneMgr", cityX, cityY, [&](const std::string& c) { return c == city; }).empty())
                 return false;
             // The map takes a click of either button.
             clickAt(cityX, cityY, OIS::MB_Right);
             // An open window alone would not prove that the right marker was hit, so the screen's
             // selected city is compared as well.
             return visible(mapSheet(), "Window_CityInfo") && worldMap->screen()->selectedCity() == city;
         }},
        {"the factory build panel", [&] {
             // What this button opens depends on the city: the build panel while there is no
             // factory, the factory window afterwards. The later steps click the same button for
             // the second case.
             click(mapSheet(), "Button_CityInfo_Factories");
             if (!visible(mapSheet(), "Panel_FactoryBuild")) return false;
             // The scroll bars take fractions of their range, so 0.6 stands for 60 percent of the
             // way. They are moved off their starting places before the scan and the picture.
             dynamic_cast<gui::ScrollBar*>(widget("HScrollBar_BuildFactory_FactoryLines"))->setPercentage(0.6f);
             dynamic_cast<gui::ScrollBar*>(widget("HScrollBar_BuildFactory_Tech"))->setPercentage(0.3f);
             scan.scan(mapSheet(), "FactoryBuild");

             screenshot("WorldMap_FactoryBuild.png");
             return true;
         }},
        {"the factory built", [&] {
             click(mapSheet(), "Button_BuildFactory_Build");
             // The click is repeated on the next call until the database knows a factory in the
             // city. Only then is its building time set to zero, since an update before that would
             // find no row to change.
             if (data->getFactory(city) == 0) return false;
             data->exec("UPDATE FactoryInfo SET Finish_Turns = 0 WHERE Company_ID = 0");  // as if finished
             return true;
         }},
        {"the production window", [&] {
             data->autoProduce = false;  // the player sets the lines by hand
             if (!visible(mapSheet(), "Window_Factory")) click(mapSheet(), "Button_CityInfo_Factories");
             click(mapSheet(), "Button_Factory_Produce");
             return visible(mapSheet(), "Window_FactoryMod_CarSelector");
         }},
        {"a production line set", [&] {
             auto* list = dynamic_cast<gui::List*>(widget("List_FactoryMod_CarSelection_AviableCars"));
             // An empty list means waiting for the next call. It also protects the line below,
             // where the last index is the count minus one.
             if (!list || list->getNumberOfItems() == 0) return false;
             list->selectItem(list->getNumberOfItems() - 1);
             dynamic_cast<gui::ScrollBar*>(widget("HScrollBar_FactoryMod_AssignLines"))->setPercentage(1);
             dynamic_cast<gui::ScrollBar*>(widget("HScrollBar_FactoryMod_ProductionSpeed"))->setPercentage(0.5f);
             scan.scan(mapSheet(), "Production");

             screenshot("WorldMap_Production.png");
             click(mapSheet(), "Button_FactoryMod_MakeChanges");
             // This proves both that the change was stored and that the right design was picked:
             // the last list entry has to be the roadster. With another design selected the count
             // for 90001 stays 0 and the step never ends.
             return count("SELECT COUNT(*) FROM CarManufactor WHERE Car_ID = 90001 AND Company_ID = 0") == 1;
         }},
        {"a year of sales and production on record", [&] {
             // The player's roadster and two rivals' vehicles sold in the city every month, and
             // the roadster built there: the charts have lines to draw.
             const int now = data->getCurrentYear(true) * 12 + data->getCurrentTurn(true);
             // Months are counted through as year times 12 plus turn. Year 1920 and turn 3 give
             // 23043, so k runs from 23032 to 23043, which is twelve months including the current
             // one.
             for (int k = now - 11; k <= now; ++k) {
                 // Each company sells its own car, and the units differ by company and month so
                 // that the lines are neither flat nor on top of each other. For company 1 and k
                 // 23043, car 90002 sells 200 + 30 + 15 * 3 = 275 units.
                 for (int company = 0; company < 3; ++company)
                     data->exec("INSERT INTO MonthlyAutoBreakdownForCityCharts (CompanyID, CarID, CityID, Sales, Units, "
                                "Turn) VALUES (" + std::to_string(company) + ", " + std::to_string(90001 + company) +
                                ", " + city + ", 0, " + std::to_string(200 + 30 * company + 15 * (k % 5)) + ", " +
                                std::to_string(k) + ")");
                 // Production is entered one month before the sales of the same round. For k 23043
                 // the row says turn 23042 with 300 + 25 * 3 = 375 cars produced.
                 data->exec("INSERT INTO HistoricalReportPlayerProduction (Turn, CityID, CarID, Produced, Inventory) "
                            "VALUES (" + std::to_string(k - 1) + ", " + city + ", 90001, " +
                            std::to_string(300 + 25 * (k % 4)) + ", 40)");
             }
             // The step finishes in its first call on purpose: a second call would insert the same
             // twelve months again.
             return true;
         }},
        {"the factory's chart page", chart("Button_FactoryMod_CarSelector_AvailableHeader_Graph",
                                           "WorldMap_FactoryChart.png")},
        {"the factory tour", [&] {
             // The factory window offers its tour; Yes shows the first page, Continue the
             // next one, the page's X closes it and the window's own buttons answer again.
             worldmap::MapCore& core = worldMap->screen()->core();
             // Both windows are closed so that the click below opens the factory window anew,
             // which is the moment the tour is offered. Everything up to the visibility check can
             // be repeated without harm if the offer isn't there yet.
             widget("Window_FactoryMod_CarSelector")->hide();
             widget("Window_Factory")->hide();
             of->settings.tutorials = true;
             of->setTutorialStep(-1);
             click(mapSheet(), "Button_CityInfo_Factories");
             if (!visible(mapSheet(), "Window_MainTutorial_Start")) return false;
             scan.scan(mapSheet(), "FactoryTourOffer");

             screenshot("WorldMap_FactoryTourOffer.png");
             click(mapSheet(), "Button_MainTutorial_Start_Yes");
             // From here on the checks are expectations rather than waits: the clicks take effect
             // within the call, so page and step number can be compared right after them.
             // Returning false instead would start the tour over.
             EXPECT_EQ(core.tutorialStep, 3000);
             EXPECT_TRUE(visible(mapSheet(), "Window_TutorialNormal"));
             tourPage("FactoryTourFirstPage");
             scan.scan(mapSheet(), "FactoryTourFirstPage");

             screenshot("WorldMap_FactoryTourFirstPage.png");
             click(mapSheet(), "Button_TutorialStuff_TutorialNormalGo");
             EXPECT_EQ(core.tutorialStep, 3001) << "Continue moves to the second page";
             EXPECT_TRUE(visible(mapSheet(), "Window_TutorialNormal"));
             tourPage("FactoryTourSecondPage");
             scan.scan(mapSheet(), "FactoryTourSecondPage");

             screenshot("WorldMap_FactoryTourSecondPage.png");
             auto* page = dynamic_cast<gui::Window*>(widget("Window_TutorialNormal"));
             float x = 0, y = 0;
             if (page && page->getTitleBar() && page->getTitleBar()->getCloseButton()) {
                 // The X is found by its place, not by a name, and clicked in its middle. A button
                 // at x 700 that is 20 wide is clicked at x 710.
                 const gui::Rect r = page->getTitleBar()->getCloseButton()->getScreenRect();
                 x = r.x + r.width / 2;
                 y = r.y + r.height / 2;
                 clickAt(x, y);
             }
             EXPECT_FALSE(visible(mapSheet(), "Window_TutorialNormal")) << "the page's X closes it";
             click(mapSheet(), "Button_Factory_Produce");
             EXPECT_TRUE(visible(mapSheet(), "Window_FactoryMod_CarSelector")) << "the window's buttons answer";
             widget("Window_FactoryMod_CarSelector")->hide();
             widget("Window_Factory")->hide();
             // The factory's windows closed: the tour is over and takes its frames along.
             EXPECT_FALSE(scripted::tourFramesShown(*mapSheet())) << "a frame is left after the factory tour";
             // The tour state lives in three places: the setting, the framework's step and the map
             // core's step. All are put back, with -1 for no step, so that the windows opened
             // later in the script come up without tour pages over them.
             of->settings.tutorials = false;
             of->setTutorialStep(-1);
             core.tutorialStep = -1;
             return true;
         }},
        {"the branch build panel", [&] {
             widget("Window_FactoryMod_CarSelector")->hide();
             click(mapSheet(), "Button_CityInfo_Branch");
             if (!visible(mapSheet(), "Panel_BranchBuilder")) return false;
             dynamic_cast<gui::ScrollBar*>(widget("HScrollBar_BuildBranch_DealerResources"))->setPercentage(0.5f);
             dynamic_cast<gui::ScrollBar*>(widget("HScrollBar_BuildBranch_SalesResources"))->setPercentage(0.4f);
             scan.scan(mapSheet(), "BranchBuild");

             screenshot("WorldMap_BranchBuild.png");
             click(mapSheet(), "Button_BuildBranch_Build");
             // The branch must be in the database, not just the panel gone. The city was chosen
             // without a branch of company 0, so any branch found now comes from this click.
             return data->getBranch(0, city) != 0;
         }},
        {"the branch's vehicles", [&] {
             if (!visible(mapSheet(), "Window_Branch")) click(mapSheet(), "Button_CityInfo_Branch");
             click(mapSheet(), "Button_Branch_DistributeSelector");
             return visible(mapSheet(), "Window_BranchMod_CarSelector");
         }},
        {"a vehicle priced at the branch", [&] {
             auto* list = dynamic_cast<gui::List*>(widget("List_BranchMod_CarSelection_AviableCars"));
             if (!list || list->getNumberOfItems() == 0) return false;
             // The vehicle is looked up by part of its text, as the entry may hold more than the
             // name. Selecting by position would break as soon as another design came into the
             // list.
             for (int i = 0; i < static_cast<int>(list->getNumberOfItems()); ++i)
                 if (dynamic_cast<gui::TextUser*>(list->getItem(i))->getText().find("Roadster") != std::string::npos)
                     list->selectItem(i);
             dynamic_cast<gui::ScrollBar*>(widget("HScrollBar_SDP_ShipDist"))->setPercentage(0.2f);
             dynamic_cast<gui::TextBox*>(widget("TextBox_ModBranch_SellFor_SellPrice"))->setText("");
             // The box is emptied first and then clicked, since typed keys go to the widget that
             // has the focus. Without the emptying, the digits could join a price already there
             // and the stored value would not be 2450.
             if (!click(mapSheet(), "TextBox_ModBranch_SellFor_SellPrice")) return false;
             type("2450");
             scan.scan(mapSheet(), "BranchVehicles");

             screenshot("WorldMap_BranchVehicles.png");
             click(mapSheet(), "Button_BranchMod_CarSelection_AddCar");
             return count("SELECT SellPrice FROM CarDistro WHERE Car_ID = 90001 AND Company_ID = 0 AND City_ID = " +
                          city) == 2450;
         }},
        {"the priced vehicle picked", [&] {
             auto* list = dynamic_cast<gui::List*>(widget("List_BranchMod_CarSelection_AviableCars"));
             for (int i = 0; list && i < static_cast<int>(list->getNumberOfItems()); ++i)
                 if (dynamic_cast<gui::TextUser*>(list->getItem(i))->getText().find("Roadster") != std::string::npos)
                     list->selectItem(i);
             // The list pointer is checked here and in the loop, so a missing list means another
             // try. The price chart in the next step belongs to the vehicle picked here.
             return list && !list->getSelection().empty();
         }},
        {"the price chart of the priced vehicle", chart("Button_ModBranch_SellFor_SellPrice_Graph", "WorldMap_PriceChart.png")},
        {"a main tutorial page", [&] {
             // The main tutorial waiting for the head office's factory window: opening it
             // shows the page about production, its frame on Produce.
             worldmap::MapCore& core = worldMap->screen()->core();
             widget("Window_BranchMod_CarSelector")->hide();
             widget("Window_Branch")->hide();
             if (!visible(mapSheet(), "Window_CityInfo")) return false;
             // The player's setting is remembered after the last early return, so no path leaves
             // with it changed.
             const bool tutorials = of->settings.tutorials;
             of->settings.tutorials = true;
             of->setTutorialStep(200);
             // Step 202 is the one that waits for the factory window; opening it must move the
             // core on to 203. Setting the number by hand saves playing the main tutorial up to
             // that point.
             core.tutorialStep = 202;
             click(mapSheet(), "Button_CityInfo_Factories");
             // The outcome is kept in a variable so that the clean-up below runs either way. A
             // failed try thus leaves no half-started tutorial behind for the next call.
             const bool shown = core.tutorialStep == 203 && visible(mapSheet(), "Window_TutorialNormal") &&
                                visible(mapSheet(), "Image_Tutorial_HighlightRed");
             if (shown) {
                 tourPage("MainTutorial");
                 screenshot("WorldMap_MainTutorial.png");
             }
             core.tutorialStep = -1;
             of->setTutorialStep(-1);
             OF::getSingletonPtr()->tutorial->showWorldMapStep(-1, *mapSheet());
             widget("Window_Factory")->hide();
             of->settings.tutorials = tutorials;
             return shown;
         }},
        {"the branch's owner marques", [&] {
             widget("Window_BranchMod_CarSelector")->hide();
             if (!data->createNewMarque(0, "Aster Motors", "a.dds", 0)) return false;
             if (!visible(mapSheet(), "Window_Branch")) click(mapSheet(), "Button_CityInfo_Branch");
             auto* owners = dynamic_cast<gui::ComboBox*>(widget("Combo_Branch_QD_Ownership"));
             // The combo box must be visible together with its parents, as a box inside a closed
             // window would open its list for nothing. An empty box means there is no owner to
             // show.
             if (!owners || !owners->isVisibleInTree() || owners->getNumberOfItems() == 0) return false;
             owners->showDropDownList();
             scan.scan(mapSheet(), "BranchOwnership");

             screenshot("WorldMap_BranchOwnership.png");
             // The list is folded up before its window is hidden, so it doesn't stay behind on the
             // map.
             owners->hideDropDownList();
             widget("Window_Branch")->hide();
             return true;
         }},
        {"the marketing window", [&] {
             widget("Window_BranchMod_CarSelector")->hide();
             click(mapSheet(), "Button_CityInfo_Marketing");
             if (!visible(mapSheet(), "Window_Marketing")) return false;
             click(mapSheet(), "Button_Billboards");
             scan.scan(mapSheet(), "Marketing");

             screenshot("WorldMap_Marketing.png");
             return true;
         }},
        {"the marketing chart page", chart("Button_Label_Market_Chosen_Graph", "WorldMap_MarketingChart.png")},
        {"a marketing tutorial page", [&] {
             // The second page of the marketing tour, its frame over the media buttons;
             // Go moves on to the third.
             worldmap::MapCore& core = worldMap->screen()->core();
             core.tutorialActive[static_cast<int>(worldmap::MapTutorial::Marketing)] = true;
             // The flag and the step number together place the tour on its second page, without
             // the offer and the first page. The Go button must then lead from 4001 to 4002. If
             // the page isn't up, the next call sets the same values again.
             core.tutorialStep = 4001;
             OF::getSingletonPtr()->tutorial->showWorldMapStep(4001, *mapSheet());
             if (!visible(mapSheet(), "Window_TutorialNormal")) return false;
             tourPage("MarketingTourSecondPage");
             scan.scan(mapSheet(), "TutorialStep");

             screenshot("WorldMap_TutorialStep.png");
             click(mapSheet(), "Button_TutorialStuff_TutorialNormalGo");
             if (core.tutorialStep != 4002) return false;
             core.tutorialActive[static_cast<int>(worldmap::MapTutorial::Marketing)] = false;
             core.tutorialStep = -1;
             // The page is told about the end as well as the core, since resetting the numbers
             // alone doesn't touch what is on the sheet.
             OF::getSingletonPtr()->tutorial->showWorldMapStep(-1, *mapSheet());
             return true;
         }},
        {"the competition window", [&] {
             widget("Window_Marketing")->hide();
             click(mapSheet(), "Button_CityInfo_ViewComp");
             if (!visible(mapSheet(), "Window_ViewComp")) return false;
             auto* companies = dynamic_cast<gui::List*>(widget("List_ViewComp_Companies"));
             if (!companies || companies->getNumberOfItems() == 0) return false;
             companies->selectItem(0);
             scan.scan(mapSheet(), "Competition");

             screenshot("WorldMap_Competition.png");
             widget("Window_ViewComp")->hide();
             return true;
         }},
        {"the competition window again", [&] {
             // Opening the window a second time after it was hidden also shows that it can come
             // back, and it gives the chart step its button.
             click(mapSheet(), "Button_CityInfo_ViewComp");
             return visible(mapSheet(), "Window_ViewComp");
         }},
        {"the competition chart page", chart("Button_ViewComp_Companies_Graph", "WorldMap_CompetitionChart.png")},
        {"the competition window closed", [&] {
             widget("Window_ViewComp")->hide();
             return true;
         }},
        {"the city popup over the city's marker", [&] {
             widget("Window_CityInfo")->hide();
             worldMap->world()->moveVector = Ogre::Vector3::ZERO;
             if (cityInView("WorldMapSceneMgr", cityX, cityY, [&](const std::string& c) { return c == city; }).empty())
                 return false;
             // The popup as a hover over the marker shows it, over the drawn map.
             worldMap->screen()->hoverCity(city, cityX, cityY);
             // The hover is reported to the screen directly, with the coordinates just found, so
             // the popup doesn't depend on where the real pointer is.
             if (!visible(mapSheet(), "Window_CityPopup")) return false;
             scan.scan(mapSheet(), "CityPopup");

             screenshot("WorldMap_CityPopup.png");
             return true;
         }},
        {"the district window", [&] {
             if (!visible(mapSheet(), "Win_DistrictSelection")) click(mapSheet(), "Button_UpperPanel_Districting");
             auto* countries = dynamic_cast<gui::ComboBox*>(widget("Combo_DistrictSelection_Country"));
             // Two entries are the least for a choice to mean anything. With 8 entries the index
             // selected below is 7, the last one.
             if (!countries || countries->getNumberOfItems() < 2) return false;
             // The last premade district is a country.
             countries->selectItem(static_cast<int>(countries->getNumberOfItems()) - 1);
             // Selecting a country has to fill the district with cities. An empty result means the
             // selection hasn't taken effect, and the step is tried again.
             if (worldMap->screen()->districtCities().empty()) return false;
             scan.scan(mapSheet(), "DistrictSelection");

             screenshot("WorldMap_DistrictSelection.png");
             click(mapSheet(), "Button_DistrictSelection_Branch");
             if (!visible(mapSheet(), "Window_Branch_District")) return false;
             scan.scan(mapSheet(), "DistrictBranches");

             screenshot("WorldMap_DistrictBranches.png");
             widget("Window_Branch_District")->hide();
             widget("Win_DistrictSelection")->hide();
             return true;
         }},
        {"the district's vehicles", [&] {
             // The country of the branch's city, so the district has a branch to sell at.
             click(mapSheet(), "Button_UpperPanel_Districting");
             auto* countries = dynamic_cast<gui::ComboBox*>(widget("Combo_DistrictSelection_Country"));
             const std::string country = data->getCityCountryFromID(std::atoi(city.c_str()));
             // Here the whole text must match, unlike the search for the vehicle, because one
             // country's name can be part of another's.
             for (int i = 0; countries && i < static_cast<int>(countries->getNumberOfItems()); ++i)
                 if (dynamic_cast<gui::TextUser*>(countries->getItem(i))->getText() == country) countries->selectItem(i);
             click(mapSheet(), "Button_DistrictSelection_Branch");
             // The click doubles as a check: if it can't be made, the step is called again.
             if (!click(mapSheet(), "Button_Branch_DistributeSelector_District")) return false;
             if (!visible(mapSheet(), "Window_BranchMod_CarSelector_District")) return false;
             auto* list = dynamic_cast<gui::List*>(widget("List_BranchMod_CarSelection_AviableCars_District"));
             for (int i = 0; list && i < static_cast<int>(list->getNumberOfItems()); ++i)
                 if (dynamic_cast<gui::TextUser*>(list->getItem(i))->getText().find("Roadster") != std::string::npos)
                     list->selectItem(i);
             scan.scan(mapSheet(), "DistrictVehicles");

             screenshot("WorldMap_DistrictVehicles.png");
             for (const char* w : {"Window_BranchMod_CarSelector_District", "Window_Branch_District"}) widget(w)->hide();
             // The same district's production window on the Roadster.
             widget("Button_DistrictSelection_Factory")->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
             // The events go straight to the two buttons instead of through a pointer position, so
             // the district's factory windows open within this call.
             widget("Button_District_Factory_Produce")->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
             EXPECT_TRUE(visible(mapSheet(), "Window_District_FactoryMod_CarSelector"));
             auto* cars = dynamic_cast<gui::List*>(widget("List_District_FactoryMod_CarSelection_AviableCars"));
             for (int i = 0; cars && i < static_cast<int>(cars->getNumberOfItems()); ++i)
                 if (dynamic_cast<gui::TextUser*>(cars->getItem(i))->getText().find("Roadster") != std::string::npos)
                     cars->selectItem(i);
             scan.scan(mapSheet(), "DistrictProduction");

             screenshot("WorldMap_DistrictProduction.png");
             for (const char* w : {"Window_District_FactoryMod_CarSelector", "Window_District_Factory",
                                   "Win_DistrictSelection"})
                 widget(w)->hide();
             return true;
         }},
        {"a custom district dragged over the map", [&] {
             // The step works in two phases. Until the map is in picking mode it walks through the
             // district windows to the editor and returns false, so the drag starts in a later
             // call, when the map is ready for it.
             if (!worldMap->screen()->core().pickingMode()) {
                 if (!visible(mapSheet(), "Win_DistrictSelection")) click(mapSheet(), "Button_UpperPanel_Districting");
                 click(mapSheet(), "Button_DistrictSelection_CreateDistrict");
                 if (!visible(mapSheet(), "Window_Manage_Custom_Districts")) return false;
                 scan.scan(mapSheet(), "DistrictManage");

                 screenshot("WorldMap_DistrictManage.png");
                 click(mapSheet(), "Button_Manage_Custom_Districts_Create");
                 click(mapSheet(), "Button_Create_Custom_Districts_Editor");
                 return false;
             }
             // The box starts above the map modes on the left and ends above the picking panel.
             widget("Window_CityInfo")->hide();
             // The box spans 310 by 480 pixels. The picture is taken while the button is still
             // held, because the box must be gone after the release, as the next check demands.
             dragFrom(40, 120, 350, 600, [&] {
                 if (worldMap->screen()->core().dragBoxShown()) screenshot("WorldMap_DragBox.png");
             });
             if (worldMap->screen()->core().dragBoxShown()) return false;
             // The box holds a few dozen cities of the western cluster.
             if (worldMap->screen()->core().selectedMarkers.size() < 10) return false;
             scan.scan(mapSheet(), "DistrictDrag");

             screenshot("WorldMap_DistrictDrag.png");
             click(mapSheet(), "Button_DistrictSelectionPanel_Return");
             if (!visible(mapSheet(), "Window_Create_Custom_Districts")) return false;
             auto* cities = dynamic_cast<gui::List*>(widget("List__Create_Custom_Districts_Cities"));
             // The cities picked on the map must have reached the window's list too; the same
             // lower bound of 10 is used as for the markers.
             if (!cities || cities->getNumberOfItems() < 10) return false;
             scan.scan(mapSheet(), "DistrictCreate");

             screenshot("WorldMap_DistrictCreate.png");
             // Leaving by Cancel means the district is only looked at, and the steps after this
             // one don't have to reckon with it.
             click(mapSheet(), "Button_Create_Custom_Districts_Cancel");
             widget("Window_Manage_Custom_Districts")->hide();
             return true;
         }},
        {"the help menu", [&] {
             if (!visible(mapSheet(), "TutorialPanel")) click(mapSheet(), "Button_UpperPannel_Tutorials");
             if (!visible(mapSheet(), "TutorialPanel")) return false;
             scan.scan(mapSheet(), "HelpMenu");

             screenshot("WorldMap_HelpMenu.png");
             click(mapSheet(), "Button_Tutorial_HotKeys");
             if (!visible(mapSheet(), "Window_HotKeys")) return false;
             scan.scan(mapSheet(), "HotKeys");

             screenshot("WorldMap_HotKeys.png");
             widget("Window_HotKeys")->hide();
             // The help panel may already have closed when the hot keys opened. Both outcomes are
             // accepted, and the exit button is clicked only if the panel is still there.
             if (!visible(mapSheet(), "TutorialPanel")) return true;
             click(mapSheet(), "Button_Tutorial_Exit");
             return !visible(mapSheet(), "TutorialPanel");
         }},
        {"a help text", [&] {
             if (!visible(mapSheet(), "Win_DistrictSelection")) click(mapSheet(), "Button_UpperPanel_Districting");
             click(mapSheet(), "Button_DistrictSelection_CreateDistrict_Help");
             if (!visible(mapSheet(), "Window_TutorialNormal")) return false;
             scan.scan(mapSheet(), "HelpText");

             screenshot("WorldMap_HelpText.png");
             // Help texts and tour pages share this window. It is hidden again so that it doesn't
             // cover the steps that follow.
             widget("Window_TutorialNormal")->hide();
             widget("Win_DistrictSelection")->hide();
             return true;
         }},
        {"the game menu", [&] {
             if (!visible(mapSheet(), "Game_MenuPanel")) {
                 click(mapSheet(), "Button_UpperPanel_OpenMenu");
                 // Opening and looking are split over two calls, so the menu has been through a
                 // frame before it is scanned and pictured.
                 return false;
             }
             scan.scan(mapSheet(), "GameMenu");
             screenshot("WorldMap_GameMenu.png");
             return true;
         }},
        {"the save-as window", [&] {
             // Another save of the typed name: the window asks before replacing it.
             if (!visible(mapSheet(), "Window_SaveGameAs")) {
                 // The stream is a temporary and closes at the end of the statement, so the file
                 // is complete before the window opens. The folder has to exist already, as a
                 // stream creates none. Plain text is enough, because the file is never loaded
                 // here.
                 std::ofstream(fs::path("Veltrano") / "SaveGames" / "Other Map.db") << "another game";
                 if (!visible(mapSheet(), "Game_MenuPanel")) click(mapSheet(), "Button_UpperPanel_OpenMenu");
                 click(mapSheet(), "Button_GameMenu_SaveAs");
                 return false;
             }
             // The second phase: the window is open, but the warning about the name isn't shown
             // yet. Typing the name of the existing file and pressing Save brings it up, and the
             // next call goes on to the scan.
             if (!visible(mapSheet(), "Label_SaveGameAs_NameExists")) {
                 click(mapSheet(), "TextBox_SaveGameAs");
                 type("Other Map");
                 click(mapSheet(), "Button_SaveGameAs_Save");
                 return false;
             }
             scan.scan(mapSheet(), "SaveAs");

             screenshot("WorldMap_SaveAs.png");
             // The window is hidden with its question unanswered, so the other file isn't
             // replaced.
             widget("Window_SaveGameAs")->hide();
             widget("Game_MenuPanel")->hide();
             return true;
         }},
        {"back to the office", [&] {
             if (host->listener == office) return true;
             // Leaving takes some frames. A countdown other than zero means the change is already
             // under way, and the button is not clicked again.
             if (worldMap->screen()->pendingCountdown() == 0) click(mapSheet(), "Button_UpperPanel_OpenOffice");
             return false;
         }},
    });

    makeScreens(steps, 6000, {"MenuState", "NewGameState", "WorldMapState"});
    worldMap = state<WorldMapState>("WorldMapState");
    office = manager->findByName("OfficeState");
    // The steps use these pointers without checking them, so a state that wasn't found must end
    // the test before the first frame.
    ASSERT_TRUE(menuState() && newGameState() && worldMap && office);
    manager->start(menuState());
    // An expectation rather than an assertion: when the script gets stuck, the framework is still
    // shut down and the faults gathered so far are still reported. The message names the step it
    // was waiting on.
    EXPECT_EQ(host->listener, office) << "stopped waiting for " << host->waitingOn() << " after " << host->frames
                                      << " frames";
    stopFramework();

    for (const std::string& f : scan.findings()) ADD_FAILURE() << f;
    for (const std::string& f : tourFaults) ADD_FAILURE() << f;
    const std::string log = readFile(fs::path("Veltrano") / "Logfile.log");
    // One line proves that the map was entered and the other that it was left properly, not just
    // abandoned at the end of the run.
    for (const char* line : {"Entering WorldMapState...", "Leaving WorldMapState..."})
        EXPECT_NE(log.find(line), std::string::npos) << line;
    // Not all pictures taken are demanded here: the production window's, for example, is not on
    // the list. A picture added to a step is checked only once its name is added here as well.
    scripted::expectPictures(testFolder, {"WorldMap_Plain.png", "WorldMap_Population.png", "WorldMap_Wars.png",
                                          "WorldMap_TutorialStep.png", "WorldMap_MainTutorial.png",
                                          "WorldMap_FactoryBuild.png", "WorldMap_BranchBuild.png",
                                          "WorldMap_Marketing.png", "WorldMap_DragBox.png", "WorldMap_HelpMenu.png",
                                          "WorldMap_HelpText.png", "WorldMap_GameMenu.png", "WorldMap_SaveAs.png",
                                          "WorldMap_BranchOwnership.png", "WorldMap_DistrictVehicles.png",
                                          "WorldMap_CityPopup.png", "WorldMap_FactoryChart.png",
                                          "WorldMap_PriceChart.png", "WorldMap_MarketingChart.png",
                                          "WorldMap_CompetitionChart.png"});
}
