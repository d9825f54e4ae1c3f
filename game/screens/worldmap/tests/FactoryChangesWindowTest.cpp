// Factory changes and contracts on the world map under a real window: a new game founded
// through the menu -> the office -> the world map -> a factory built and finished in a
// city -> its retool estimate, its upgrade estimate and a retool ordered -> a won engine
// supply contract in the contract overview -> assigned to the factory -> the factory's
// country as a district: its factories and one vehicle's lines spread over them -> its
// automatic production limits of the factory and of the district -> its branches built and
// viewed -> the vehicle information window of a design a branch offers ->
// the branch's shipping distance set over the map, for the branch and for a vehicle -> the
// district's information, shipping, marketing and competition -> back to the office.
// Screenshots of the retool, upgrade and resize panels, the contract overview, the assignment
// window, the district information and windows (the district's build and resize panels too), the
// automatic production windows, the vehicle information and the shipping panels go to the test folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/OF.h"
#include "screens/testing/ScreenReading.h"
#include "screens/testing/WindowTest.h"
#include "data/core/GameData.h"
#include "gui/ComboBox.h"
#include "gui/List.h"
#include "gui/ScrollBar.h"
#include "gui/Sheet.h"
#include "gui/TextBox.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "screens/mapview/WorldMapScene.h"
#include "screens/worldmap/WorldMapScreen.h"
#include "screens/worldmap/WorldMapState.h"

namespace {

// Drives the running game through a list of named steps, each a lambda that acts on the map's
// widgets and returns whether its goal is reached. A step that returns false is run again on a
// later pass, so most of them check what is already open before they click. The steps share one
// game database, one chosen city and the windows left open by the step before, so their order
// matters: the factory, the contract and the branches made early are what the later windows show.
// Rows written straight into the database stand in for months of play. The script ends in the
// office, and only then are the pictures checked.
const char* const kSaveName = "FactoryChanges";

}  // namespace

// Both switches are set in the constructor, so they already hold when the test body starts the
// framework and the first step looks up a widget.
class FactoryChangesWindow : public scripted::WindowTest {
protected:
    // The sheets hold every widget the script asks for.
    FactoryChangesWindow() {
        reportMissing = true;
        lookInTree = false;
    }
};

// The body has three parts: helpers and steps are put together first, then the screens are made
// and the state pointers filled in, then the run is started and its outcome checked. The lambdas
// capture locals by reference, so those locals have to live until the run is over, which they do
// because it is started from this same function.
TEST_F(FactoryChangesWindow, RetoolUpgradeAndAContractAssigned) {
    ASSERT_TRUE(enterRunFolder("FactoryChangesWindow"));
    startFramework("Veltrano factory changes");
    // Made after startFramework because it takes the game data by reference, and data is
    // dereferenced here.
    scripted::ScreenReading reading(*data);
    of->settings.hardMouse = false;

    // Null while the steps are being written down; both pointers are filled in after makeScreens.
    // The lambdas hold them by reference and so see the later values.
    WorldMapState* worldMap = nullptr;
    AppState* office = nullptr;
    // Gives null while the map has no screen, which lets a step wait for it. It does dereference
    // worldMap, so it may run only once that pointer is set.
    auto mapSheet = [&] { return worldMap->screen() ? worldMap->screen()->sheet() : nullptr; };
    // Null when there is no sheet yet. The steps that use the result unchecked do so after a
    // visible() test on the window or panel concerned, or on a window an earlier step has used.
    auto widget = [&](const std::string& name) -> gui::Widget* { return mapSheet() ? mapSheet()->findWidget(name) : nullptr; };
    // The -1 handed over as the last argument matches none of the counts the steps look for (0,
    // exactly 1, at least 1), so it can neither start an insert nor let a step finish.
    auto count = [&](const std::string& sql) { return data->readInt64(sql, {}, -1); };
    // Chosen by the second map step and then used by nearly every later one, both as the id handed
    // to the game's methods and as text put into SQL.
    std::string city;
    float cityX = 0, cityY = 0;
    // The country of the test's city chosen in the district selection.
    auto openCountry = [&] {
        if (!visible(mapSheet(), "Win_DistrictSelection")) click(mapSheet(), "Button_UpperPanel_Districting");
        auto* countries = dynamic_cast<gui::ComboBox*>(widget("Combo_DistrictSelection_Country"));
        // Entry 0 is the placeholder, so a usable combo has at least two entries: the placeholder
        // and one country.
        if (!countries || countries->getNumberOfItems() < 2) return false;
        for (int i = 1; i < static_cast<int>(countries->getNumberOfItems()); ++i) {
            // Selecting an entry refreshes districtCities(), which is why the list is read again
            // after each selection. With city "2", entry 1 holding {1, 3} and entry 2 holding {2},
            // the loop passes entry 1 and stops with entry 2 still selected, which is the district
            // the following windows work on.
            countries->selectItem(i);
            const auto& cities = worldMap->screen()->districtCities();
            if (std::find(cities.begin(), cities.end(), city) != cities.end()) break;
        }
        return true;
    };
    auto openCountryBranches = [&] {
        if (openCountry()) click(mapSheet(), "Button_DistrictSelection_Branch");
    };

    // The founding steps come first and end in the office, where the first map step begins. They
    // are given &city as well, but the step that looks for a city in view assigns its own choice
    // over it.
    Steps steps = foundingSteps(kSaveName, "Ada Map", "Map Motors", &city);
    steps.insert(steps.end(), {
        {"the world map", [&] {
             // While the office is still the listener the step prepares the data, asks for the map
             // and returns false. Later passes skip this block and wait until the map is the
             // listener and has a sheet. The design goes in before the change of state, so the map
             // opens with it already there.
             if (host->listener == office) {
                 // One of the company's designs, for the district's production lines.
                 data->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Creator_ID, Name, Trim, Chassis_ID, Engine_ID, "
                            "Gearbox_ID, CarType, unitcost, manureq, Status, Completion_Time, isRaceCar, YearBuilt) "
                            "VALUES (90001, 0, 0, 'Roadster', 'Map', 1, 1, 1, 'Sedan', 900, 20, 1, 0, 0, 1920)");
                 // Sales, ratings and specifications for the vehicle information window opened
                 // much later; the insert above sets none of these columns.
                 data->exec("UPDATE CarInfo SET sold_last_month = 412, year_to_date = 2250, sold_last_year = 4100, "
                            "profit = 385000, Rating_Overall = 64, Rating_Performance = 58, Rating_Drivability = 71, "
                            "Rating_Luxury = 42, Rating_Safety = 36, Rating_Fuel = 77, Rating_Power = 51, "
                            "Rating_Cargo = 48, Rating_Quality = 69, Rating_Dependability = 74, CarTypeRating = 81, "
                            "DemoAge = 2, DemoGender = 2, DemoIncome = 4, Spec_Length = 162.5, Spec_Width = 66, "
                            "Spec_Height = 60, Spec_Weight = 1180, Spec_Cargo = 340, Spec_HP = 64, Spec_Torque = 118, "
                            "Spec_RPM = 3400, Spec_Fuel = 21.5, Spec_TopSpeed = 112, Spec_Towing = 450, "
                            "Spec_LateralG = 0.58, Spec_Braking = 162, Spec_AccellerationSix = 21.4, "
                            "Spec_AccellerationHund = 24.8 WHERE Car_ID = 90001");
                 manager->changeAppState(worldMap);
                 return false;
             }
             return host->listener == worldMap && mapSheet();
         }},
        {"a city without a factory in view", [&] {
             // The city must have neither a factory nor a branch of the player. Later steps read a
             // getFactory() or getBranch() result of 0 as "not built yet", so a city that had one
             // already would make them skip the building they are meant to show. An empty result
             // means that no city in view fits, and the search is repeated.
             city = cityInView("WorldMapSceneMgr", cityX, cityY, [&](const std::string& c) {
                 return data->getFactory(c) == 0 && data->getBranch(0, c) == 0;
             });
             return !city.empty();
         }},
        {"the city window of the clicked city", [&] {
             // The map has to stand still, or the city would have moved on from the computed
             // position by the time of the click.
             worldMap->world()->moveVector = Ogre::Vector3::ZERO;
             // Looks the chosen city up again to get its present place on the screen, since the
             // map may have moved since it was picked. If it is no longer in view, the step waits.
             if (cityInView("WorldMapSceneMgr", cityX, cityY, [&](const std::string& c) { return c == city; }).empty())
                 return false;
             clickAt(cityX, cityY);
             // The window alone is not enough: a click that landed on a neighbouring city would
             // open it too, so the selected city is compared as well.
             return visible(mapSheet(), "Window_CityInfo") && worldMap->screen()->selectedCity() == city;
         }},
        {"a factory built and finished, its equipment worn", [&] {
             click(mapSheet(), "Button_CityInfo_Factories");
             if (!visible(mapSheet(), "Panel_FactoryBuild")) return false;
             // Sets the size of the factory before the Build button is pressed, because the order
             // is placed with what the panel holds at that moment.
             dynamic_cast<gui::ScrollBar*>(widget("HScrollBar_BuildFactory_FactoryLines"))->setPercentage(0.6f);
             click(mapSheet(), "Button_BuildFactory_Build");
             if (data->getFactory(city) == 0) return false;
             // Runs in the same pass that returns true, so the factors are applied once. An
             // overall value of 50 becomes 35, a quality of 50 becomes 40 and a build year of 1920
             // becomes 1914. Zero finish turns make the factory usable at once, and the wear gives
             // the retool and upgrade panels something to estimate.
             data->exec("UPDATE FactoryInfo SET Finish_Turns = 0, EquipWearVAL = 0.6, OverallVAL = OverallVAL * 0.7, "
                        "QualityVAL = QualityVAL * 0.8, BuildYear = BuildYear - 6 WHERE Company_ID = 0");
             return true;
         }},
        {"the retool panel", [&] {
             // Each click is made only if its window or panel is not showing yet, so a repeated
             // pass goes on from wherever the last one got to.
             if (!visible(mapSheet(), "Window_Factory")) click(mapSheet(), "Button_CityInfo_Factories");
             if (!visible(mapSheet(), "Panel_FactoryMod")) click(mapSheet(), "Button_Factory_Retool");
             if (!visible(mapSheet(), "Panel_FactoryMod")) return false;
             // The amount is moved before the picture is taken so that the panel shows an estimate
             // for it. Nothing is ordered here; that is left to a later step.
             dynamic_cast<gui::ScrollBar*>(widget("HScrollBar_ModFactory_RetoolAmount"))->setPercentage(0.75f);
             screenshot("WorldMap_FactoryRetool.png");
             return true;
         }},
        {"the upgrade panel", [&] {
             // The upgrade, resize and sell panels are opened one after another from the factory
             // window's own buttons. If one does not show, the whole step starts again from the
             // upgrade panel, which does no harm because none of them is confirmed.
             click(mapSheet(), "Button_Factory_Upgrade");
             if (!visible(mapSheet(), "Panel_FactoryUpgrade")) return false;
             click(mapSheet(), "Button_FactoryUpgrade_Lower_Max");
             screenshot("WorldMap_FactoryUpgrade.png");
             click(mapSheet(), "Button_Factory_Expand");
             if (!visible(mapSheet(), "Panel_FactoryResize")) return false;
             screenshot("WorldMap_FactoryResize.png");
             click(mapSheet(), "Button_Factory_Sell");
             if (!visible(mapSheet(), "Panel_FactorySell")) return false;
             screenshot("WorldMap_FactorySell.png");
             // Answers No to the sale, since the factory is needed by the retool order and by all
             // the production steps after it.
             click(mapSheet(), "Button_FactoryClose_No");
             return true;
         }},
        {"the retool ordered", [&] {
             // Last month's production and some stock, so that the details view has figures.
             if (count("SELECT COUNT(*) FROM CarManufactor WHERE Index_ID = 90090") == 0) {
                 // Turns are counted as year * 12 + month, less one for the month before. March
                 // 1920 gives 23040 + 3 - 1 = 23042. January gives 23040, which equals 1919 * 12 +
                 // 12, so the step back over New Year needs no case of its own.
                 const std::string last = std::to_string(data->getCurrentYear(true) * 12 + data->getCurrentTurn(true) - 1);
                 data->exec("INSERT INTO HistoricalReportPlayerProduction (Turn, CityID, CarID, Produced, UnitCost, "
                            "Cost_Labor, Cost_FactoryLines, Employees) VALUES (" + last + ", " + city +
                            ", 90001, 1240, 900, 186000, 96500, 1830)");
                 data->exec("UPDATE FactoryInfo SET CarsInProduction = 3 WHERE Company_ID = 0");
                 data->exec("UPDATE CompanyList SET FurloughedEmployees = 215 WHERE ID = 0");
                 // Selected from FactoryInfo instead of being given as plain values, so that the
                 // row carries the id the game gave the factory built earlier.
                 data->exec("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Car_ID, Reserve, "
                            "Unit_Cost) SELECT 90090, 0, City_ID, Factory_ID, 90001, 436, 900 FROM FactoryInfo WHERE "
                            "Company_ID = 0 AND City_ID = " + city);
             }
             // The panel is opened again because the upgrade step has since gone through other
             // panels of the same window.
             click(mapSheet(), "Button_Factory_Retool");
             if (!visible(mapSheet(), "Panel_FactoryMod")) return false;
             click(mapSheet(), "Button_ModFactory_Mod");
             // The booked cost is the proof of the order. Exactly one is asked for, so an order
             // charged twice does not pass either.
             if (count("SELECT COUNT(*) FROM MiscExpenditures WHERE CostType = 'RetoolFact'") != 1) return false;
             screenshot("WorldMap_FactoryDetails.png");
             // Closed so that it does not lie over the windows of the next steps.
             widget("Window_Factory")->hide();
             return true;
         }},
        {"the contract overview", [&] {
             // OR IGNORE leaves the rows alone when the step is repeated. The engine and the
             // contract belong together: the contract's UnitID is this engine's id, 90070, and the
             // next step looks for that id among the production lines.
             data->exec("INSERT OR IGNORE INTO EngineInfo (Engine_ID, Company_ID, Name, manureq, unitcost) VALUES "
                        "(90070, 0, 'Flathead Six', 10, 300)");
             // An active contract for 600 engines at 50 a month, which is twelve months of
             // deliveries.
             data->exec("INSERT OR IGNORE INTO ContractsGranted (IndexID, CompID, ProjectID, ProjectName, CustomerName, "
                        "UnitID, RequestType, UnitsMovedMonth, UnitsMovedTotal, UnitsNeededPerMonth, UnitsNeeded, Active, "
                        "Penalty) VALUES (90041, 0, 0, 'Tractor engines (heavy duty series)', 'Carver Farm Machines', "
                        "90070, 3, 50, 0, 50, 600, 1, 25000)");
             click(mapSheet(), "Button_UpperPanel_Contracts");
             if (!visible(mapSheet(), "Window_Contracts_AssingOverview")) return false;
             screenshot("WorldMap_ContractOverview.png");
             return true;
         }},
        {"the contract assigned", [&] {
             click(mapSheet(), "Button_Contracts_AssingOverview_Engine_AddMore_ContractedComponent");
             if (!visible(mapSheet(), "Win_Assign_EngineContracting_Factory")) return false;
             screenshot("WorldMap_ContractAssign.png");
             click(mapSheet(), "Button_Assign_EngineContracting_Unassigned_Assign");
             // Assigning has to leave a production line for the contract's engine that is marked
             // as contract work; the window's own display is not relied on.
             if (count("SELECT COUNT(*) FROM CarManufactor WHERE Engine_ID = 90070 AND EngineContract = 1") < 1)
                 return false;
             // The assignment window is hidden first because the overview behind it is pictured
             // next, now with the contract assigned. Then the overview is hidden too.
             widget("Win_Assign_EngineContracting_Factory")->hide();
             screenshot("WorldMap_ContractOverviewAssigned.png");
             widget("Window_Contracts_AssingOverview")->hide();
             return true;
         }},
        {"the district of the factory's country", [&] {
             // Chooses the country that holds the test's city, so the district has the factory
             // built earlier. That choice also serves the production steps that follow.
             if (!openCountry()) return false;
             if (!visible(mapSheet(), "Window_DistrictInfo_BranchFactoryList"))
                 click(mapSheet(), "Button_DistrictInfo_Factory_Expand");
             if (!visible(mapSheet(), "Window_DistrictInfo_BranchFactoryList")) return false;
             screenshot("WorldMap_DistrictInfo.png");
             // The details, upgrade, build and resize panels belong to one window and are shown in
             // turn by its buttons. Nothing is confirmed in any of them.
             click(mapSheet(), "Button_DistrictSelection_Factory");
             if (!visible(mapSheet(), "Panel_District_FactorViewDetails")) return false;
             screenshot("WorldMap_DistrictFactories.png");
             click(mapSheet(), "Button_District_Factory_Upgrade");
             if (!visible(mapSheet(), "Panel_District_FactoryUpgrade")) return false;
             screenshot("WorldMap_DistrictFactoryUpgrade.png");
             click(mapSheet(), "Button_District_Factory_Build");
             if (!visible(mapSheet(), "Panel_District_FactoryBuild")) return false;
             screenshot("WorldMap_DistrictFactoryBuild.png");
             click(mapSheet(), "Button_District_Factory_Expand");
             if (!visible(mapSheet(), "Panel_District_FactoryResize")) return false;
             screenshot("WorldMap_DistrictFactoryResize.png");
             return true;
         }},
        {"the district production window", [&] {
             click(mapSheet(), "Button_District_Factory_Produce");
             if (!visible(mapSheet(), "Window_District_FactoryMod_CarSelector")) return false;
             auto* list = dynamic_cast<gui::List*>(widget("List_District_FactoryMod_CarSelection_AviableCars"));
             if (!list || list->getNumberOfItems() == 0) return false;
             // The design (the contract's engine line is listed too).
             int row = -1;
             // Keeps the index of the row whose text holds the design's name. Row 0 is left out of
             // the search, and a row still at -1 sends the step round again.
             for (int i = 1; i < static_cast<int>(list->getNumberOfItems()); ++i)
                 if (dynamic_cast<gui::TextUser*>(list->getItem(i))->getText().find("Roadster") != std::string::npos)
                     row = i;
             if (row < 0) return false;
             list->selectItem(row);
             // Speed and lines are set after the design is selected and before the changes are
             // made, so that they apply to the selected design.
             dynamic_cast<gui::ScrollBar*>(widget("HScrollBar_District_FactoryMod_ProductionSpeed"))->setPercentage(0.6f);
             dynamic_cast<gui::ScrollBar*>(widget("HScrollBar_District_FactoryMod_AssignLines"))->setPercentage(0.5f);
             screenshot("WorldMap_DistrictProduction.png");
             click(mapSheet(), "Button_District_FactoryMod_MakeChanges");
             if (count("SELECT COUNT(*) FROM CarManufactor WHERE Car_ID = 90001 AND Company_ID = 0") < 1) return false;
             widget("Window_District_FactoryMod_CarSelector")->hide();
             return true;
         }},
        {"the automatic production windows", [&] {
             // More designs, of parts of their own, so that both lists hold rows; nothing is applied.
             data->autoProduce = true;
             data->exec("INSERT OR IGNORE INTO ChassisInfo (Chassis_ID, Company_ID, Name) VALUES (90080, 0, 'Ladder')");
             data->exec("INSERT OR IGNORE INTO EngineInfo (Engine_ID, Company_ID, Name, manureq, unitcost) VALUES "
                        "(90081, 0, 'Side Valve Four', 10, 300)");
             data->exec("INSERT OR IGNORE INTO GearboxInfo (Gearbox_ID, Company_ID, Name) VALUES (90082, 0, 'Three Speed')");
             // Six designs that share one chassis, engine and gearbox. The first is 90010, 'Tourer
             // A', of 1919 and the last 90015, 'Tourer F', of 1914, so ids, names and years all
             // differ between the rows.
             for (int i = 0; i < 6; ++i)
                 data->exec("INSERT OR IGNORE INTO CarInfo (Car_ID, Company_ID, Creator_ID, Name, Trim, Chassis_ID, "
                            "Engine_ID, Gearbox_ID, CarType, unitcost, manureq, Status, Completion_Time, isRaceCar, "
                            "YearBuilt) VALUES (" + std::to_string(90010 + i) + ", 0, 0, 'Tourer " +
                            std::string(1, static_cast<char>('A' + i)) + "', 'Map', 90080, 90081, 90082, 'Sedan', "
                            "900, 20, 1, 0, 0, " + std::to_string(1919 - i) + ")");
             for (const char* open : {"Window_District_Factory", "Window_District_FactoryMod_CarSelector"})
                 if (visible(mapSheet(), open)) widget(open)->hide();
             // Goes back from the district to the single city, whose factory window is opened
             // first; the district's version follows in the second half of the step.
             worldMap->screen()->selectCity(city);
             if (!visible(mapSheet(), "Window_Factory")) click(mapSheet(), "Button_CityInfo_Factories");
             // With autoProduce on, Produce leads to the automatic production window instead of
             // the vehicle selector. The district's Produce button further down changes in the
             // same way: two steps earlier it opened Window_District_FactoryMod_CarSelector.
             if (!visible(mapSheet(), "Win_FactoryAutoProduction")) click(mapSheet(), "Button_Factory_Produce");
             auto* list = dynamic_cast<gui::List*>(widget("List_FactoryAutoProduction_AvalableVehicles"));
             // At least three rows are wanted, so that the list still has some left after one has
             // been added to the plan.
             if (!list || list->getNumberOfItems() < 3) return false;
             list->selectItem(1);
             click(mapSheet(), "Button_FactoryAutoProduction_Add");
             screenshot("WorldMap_AutoProduction.png");
             widget("Win_FactoryAutoProduction")->hide();
             widget("Window_Factory")->hide();
             // Shown directly, not through the district selection: it was only hidden at the top
             // of this step.
             widget("Window_District_Factory")->show();
             click(mapSheet(), "Button_District_Factory_Produce");
             if (!visible(mapSheet(), "Win_FactoryAutoProduction_District")) return false;
             screenshot("WorldMap_DistrictAutoProduction.png");
             widget("Win_FactoryAutoProduction_District")->hide();
             // Switched off again so that the steps after this one run without the automatic mode.
             data->autoProduce = false;
             return true;
         }},
        {"the district's branch window", [&] {
             // Clears away production windows and any message left by the steps before, so that
             // the branch window can be opened over a free map.
             for (const char* open : {"Window_District_Factory", "Window_District_FactoryMod_CarSelector", "Win_Design_Error"})
                 if (visible(mapSheet(), open)) widget(open)->hide();
             openCountryBranches();
             return visible(mapSheet(), "Window_Branch_District");
         }},
        {"the district's branches built and viewed", [&] {
             // Works in two passes. While the city has no branch the step orders the building and
             // returns false; the next pass finds the branch and goes on to the pictures.
             if (data->getBranch(0, city) == 0) {
                 data->limitNewBranches = false;  // every city of the country gets its branch
                 if (!visible(mapSheet(), "Panel_BranchBuilder_District")) click(mapSheet(), "Button_Branch_Build_District");
                 if (!visible(mapSheet(), "Button_BuildBranch_Build_District")) return false;
                 screenshot("WorldMap_DistrictBranchBuild.png");
                 click(mapSheet(), "Button_BuildBranch_Build_District");
                 return false;
             }
             // A message may have come up after the building order; it would lie over the panels
             // to be pictured.
             if (visible(mapSheet(), "Win_Design_Error")) widget("Win_Design_Error")->hide();
             if (!visible(mapSheet(), "Panel_BranchView_District")) click(mapSheet(), "Button_Branch_View_District");
             if (!visible(mapSheet(), "Panel_BranchView_District")) return false;
             screenshot("WorldMap_DistrictBranches.png");
             click(mapSheet(), "Button_Branch_Retool_District");
             if (!visible(mapSheet(), "Panel_BranchMod_District")) return false;
             screenshot("WorldMap_DistrictBranchRetool.png");
             click(mapSheet(), "Button_Branch_SetShipping_District");
             if (!visible(mapSheet(), "Panel_BranchShipping_District")) return false;
             screenshot("WorldMap_DistrictBranchShipping.png");
             // Only shows the closing panel. The branches must stay, since the vehicle, shipping
             // and distance steps use them.
             click(mapSheet(), "Button_Branch_Close_District");
             if (!visible(mapSheet(), "Panel_BranchClose_District")) return false;
             screenshot("WorldMap_DistrictBranchClose.png");
             widget("Window_Branch_District")->hide();
             return true;
         }},
        {"the district's marketing", [&] {
             if (visible(mapSheet(), "Win_Design_Error")) widget("Win_Design_Error")->hide();
             openCountry();
             // Fires the click event at the button itself, where the other steps go through
             // click().
             widget("Button_DistrictSelection_Marketing")->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
             if (!visible(mapSheet(), "Window_Marketing_District")) return false;
             screenshot("WorldMap_DistrictMarketing.png");
             widget("Window_Marketing_District")->hide();
             return true;
         }},
        {"the vehicle information of a design the branch offers", [&] {
             // Back to the single city, because the windows before this belonged to the district.
             worldMap->screen()->selectCity(city);
             if (!visible(mapSheet(), "Window_Branch")) click(mapSheet(), "Button_CityInfo_Branch");
             click(mapSheet(), "Button_Branch_DistributeSelector");
             if (!visible(mapSheet(), "Window_BranchMod_CarSelector")) return false;
             auto* list = dynamic_cast<gui::List*>(widget("List_BranchMod_CarSelection_AviableCars"));
             int row = -1;
             // The list is tested inside the loop condition: without a list the loop does not run,
             // row stays at -1 and the step waits for another pass.
             for (int i = 0; list && i < static_cast<int>(list->getNumberOfItems()); ++i)
                 if (dynamic_cast<gui::TextUser*>(list->getItem(i))->getText().find("Roadster") != std::string::npos)
                     row = i;
             if (row < 0) return false;
             list->selectItem(row);
             click(mapSheet(), "Button_ModBranch_SellFor_Check");
             if (!visible(mapSheet(), "Window_ViewCar_Info")) return false;
             screenshot("WorldMap_VehicleInfo.png");
             widget("Window_ViewCar_Info")->hide();
             widget("Window_BranchMod_CarSelector")->hide();
             return true;
         }},
        {"the branch's shipping and its distance over the map", [&] {
             worldMap->screen()->selectCity(city);
             if (!visible(mapSheet(), "Window_Branch")) click(mapSheet(), "Button_CityInfo_Branch");
             if (!visible(mapSheet(), "Panel_BranchShipping")) click(mapSheet(), "Button_Branch_SetShipping");
             if (!visible(mapSheet(), "Panel_BranchShipping")) return false;
             screenshot("WorldMap_BranchShipping.png");
             // Leaves the branch window for a small panel over the map, where the distance is set
             // with a scroll bar.
             click(mapSheet(), "Button_BranchShipping_AdjustDistance");
             if (!visible(mapSheet(), "SetDistancePanel")) return false;
             dynamic_cast<gui::ScrollBar*>(widget("HScrollBar_SDP_ShipDist"))->setPercentage(0.08f);
             screenshot("WorldMap_ShippingDistance.png");
             click(mapSheet(), "Button_SDP_Branch_Return");
             // The Return button must have closed the panel before the step counts as done; the
             // next step opens the vehicle's counterpart of it.
             if (visible(mapSheet(), "SetDistancePanel")) return false;
             widget("Window_Branch")->hide();
             return true;
         }},
        {"a vehicle's distance over the map", [&] {
             // Opening the selector and using it are separate passes, so the list is read only
             // once the window is showing.
             if (!visible(mapSheet(), "Window_BranchMod_CarSelector")) {
                 if (!visible(mapSheet(), "Window_Branch")) click(mapSheet(), "Button_CityInfo_Branch");
                 click(mapSheet(), "Button_Branch_DistributeSelector");
                 return false;
             }
             auto* list = dynamic_cast<gui::List*>(widget("List_BranchMod_CarSelection_AviableCars"));
             for (int i = 0; list && i < static_cast<int>(list->getNumberOfItems()); ++i)
                 if (dynamic_cast<gui::TextUser*>(list->getItem(i))->getText().find("Roadster") != std::string::npos)
                     list->selectItem(i);
             click(mapSheet(), "Button_FactoryMod_SetDistance");
             // A vehicle's distance has its own panel, SetDistancePanelInfo, and its own Return
             // button, apart from the SetDistancePanel used for the whole branch.
             if (!visible(mapSheet(), "SetDistancePanelInfo")) return false;
             screenshot("WorldMap_VehicleShippingDistance.png");
             click(mapSheet(), "Button_SDP_Return");
             widget("Window_BranchMod_CarSelector")->hide();
             widget("Window_Branch")->hide();
             return true;
         }},
        {"the district's shipping, marketing and competition", [&] {
             // Opens the district's branch window in one pass and carries on in the next, when it
             // is showing.
             if (!visible(mapSheet(), "Window_Branch_District")) {
                 openCountryBranches();
                 return false;
             }
             if (!visible(mapSheet(), "Panel_BranchShipping_District")) click(mapSheet(), "Button_Branch_SetShipping_District");
             if (!visible(mapSheet(), "Panel_BranchShipping_District")) return false;
             screenshot("WorldMap_DistrictShipping.png");
             widget("Window_Branch_District")->hide();
             // Marketing and competition are opened through the screen's own methods here, so this
             // step needs no district selection button for them.
             worldMap->screen()->openDistrictMarketingWindow();
             if (!visible(mapSheet(), "Window_Marketing_District")) return false;
             screenshot("WorldMap_DistrictMarketing.png");
             widget("Window_Marketing_District")->hide();
             // The argument true asks for the district's competition window, as the check on
             // Window_ViewComp_District below expects.
             worldMap->screen()->core().openCompetitionWindow(true);
             if (!visible(mapSheet(), "Window_ViewComp_District")) return false;
             screenshot("WorldMap_DistrictCompetition.png");
             widget("Window_ViewComp_District")->hide();
             return true;
         }},
        {"back to the office", [&] {
             // The office is tested first, so the map's screen is not touched once the map has
             // been left. The button is pressed only while no countdown is pending; passes made
             // during one simply wait.
             if (host->listener == office) return true;
             if (worldMap->screen()->pendingCountdown() == 0) click(mapSheet(), "Button_UpperPanel_OpenOffice");
             return false;
         }},
    });

    // Takes the finished list of steps, and makes the states that the next lines look up.
    makeScreens(steps, 6000, {"MenuState", "NewGameState", "WorldMapState"});
    // These two assignments have to come before the start, because the steps reach the map and the
    // office through them.
    worldMap = state<WorldMapState>("WorldMapState");
    office = manager->findByName("OfficeState");
    ASSERT_TRUE(menuState() && newGameState() && worldMap && office);
    manager->start(menuState());
    // The steps assert nothing themselves; one that never reaches its goal keeps the script from
    // getting back to the office. The message then names the step it was waiting on, which is the
    // place to start looking.
    EXPECT_EQ(host->listener, office) << "stopped waiting for " << host->waitingOn() << " after " << host->frames
                                      << " frames";
    stopFramework();

    // Looked for after the framework has stopped. Only the names given here are checked, so a
    // screenshot added to a step has to be added to this list as well if its absence should fail
    // the test.
    scripted::expectPictures(testFolder, {"WorldMap_FactoryRetool.png", "WorldMap_FactoryUpgrade.png",
                                          "WorldMap_FactoryResize.png", "WorldMap_ContractOverview.png",
                                          "WorldMap_ContractAssign.png", "WorldMap_DistrictInfo.png",
                                          "WorldMap_DistrictFactoryBuild.png", "WorldMap_DistrictProduction.png",
                                          "WorldMap_AutoProduction.png", "WorldMap_DistrictAutoProduction.png",
                                          "WorldMap_DistrictBranches.png", "WorldMap_DistrictBranchRetool.png",
                                          "WorldMap_VehicleInfo.png"});
}
