// A player's first two years through the real program: the framework, every built screen
// and the frame loop run from a programs' folder of their own, and a script plays the
// player's mouse and keys into the screen on top. Seeded: a company is founded in 1950; in
// the studio the assisted designers make an engine, a gearbox and a chassis and the
// assisted vehicle designer a vehicle from them; on the world map a factory and two
// branches are built; once the vehicle and the factory are finished the vehicle is put into
// production there and priced in both branches; months are ended until two years have
// passed, answering the memos that ask for a decision; the monthly summary and the sales
// page are read in the office's report window; the game is saved, left for the main menu,
// loaded and one more month is ended.
// The play through every screen goes the same way until the vehicle first sells, then: in the
// finance screen a loan is signed, ten of a rival's shares bought and a marque founded; in the
// studio a second vehicle is designed with the body designer (a body chosen, drawn longer,
// painted, a mirror placed) and built, and a rival's engine licensed in the trading window;
// the first vehicle is put on show in the showroom and compared with a rival's; a racing
// series is entered and its results read once it has raced; the map shows a city and its
// competition; the office opens the magazine; then the save, the load and one more month.
// On every screen visited the visible texts are scanned (ScreenScan): empty captions, raw
// word ids, texts that do not fit and cannot scroll, texts too faint to read; in the office the bottom panel's money and date are held against the save. The log
// must be free of database errors and missing words. Screenshots of each stage go to the
// test folder.
#include <gtest/gtest.h>

#include <OgreCamera.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreViewport.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/FrameworkGameServices.h"
#include "app/OF.h"
#include "app/tests/ScreenScan.h"
#include "base/Log.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "gui/Button.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/List.h"
#include "gui/ScrollBar.h"
#include "gui/Sheet.h"
#include "gui/TextBox.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "render/BrowserWindow.h"
#include "screens/endturn/EndTurnScreen.h"
#include "screens/endturn/EndTurnState.h"
#include "screens/mapview/WorldMapScene.h"
#include "screens/office/OfficeScreen.h"
#include "screens/office/OfficeState.h"
#include "screens/studio/RnDState.h"
#include "screens/studio/StudioScreen.h"
#include "screens/studio/VehicleDesigner.h"
#include "screens/endturn/BankruptState.h"
#include "screens/worldmap/WorldMapScreen.h"
#include "screens/worldmap/WorldMapState.h"
#include "screens/common/SheetLookup.h"
#include "screens/finance/FinanceScreen.h"
#include "screens/finance/FinancialState.h"
#include "screens/racing/RacingScreen.h"
#include "screens/racing/RacingState.h"
#include "screens/showroom/ShowroomScreen.h"
#include "screens/showroom/ShowroomState.h"
#include "screens/testing/BodyPointer.h"
#include "screens/testing/GamePlay.h"
#include "turn/rivals/RivalsTurn.h"

namespace fs = std::filesystem;

namespace {

const char* const kSaveName = "FirstYears";

}  // namespace

// The player's hands, the ways between the screens and the run come from the long plays' fixture.
class FirstYearsClickThrough : public GamePlay {
protected:
    FirstYearsClickThrough() { readWidestValues = true; }
    // The play from founding to the month after loading; everyScreen adds the stages
    // through every other screen once the first vehicle sells.
    void play(const std::string& run, bool everyScreen);
};

void FirstYearsClickThrough::play(const std::string& run, bool everyScreen) {
    prefix = everyScreen ? "WholeGame_" : "FirstYears_";
    std::string factoryCity, branchCity;
    long long engineId = -1, gearboxId = -1, chassisId = -1, carId = -1;
    std::string carName;
    long long price = -1;
    long long carFromOwnParts = -1;
    bool bodyMade = false;
    int startMonth = -1;
    std::string summaryPage, salesPage, summaryHtml, salesHtml;
    float cityX = 0, cityY = 0;
    long long loanPrincipal = -1, loanCash = -1, shareCost = -1, shareExpected = -2, sharesHeld = -1;
    long long marqueFounded = -1, tourerId = -1, racingEntries = -1;
    int shareRow = -1, competitionRows = -1, magazineFrames = 0;
    bool monthRunning = false;
    bool carOnShow = false, licenceShown = false;
    std::string gearboxPreview;
    long long gearboxRating = -1, refitStored = -1;
    long long licensedRoyalty = -1;
    std::string licenceRow;
    long long marqueRows = -1, tourerPainted = -1, tourerMirrors = -1;
    float bodyLonger = 0;
    std::string comparedTop, comparedBottom, racingResults, magazinePage;
    const std::string racingSeries = "Formula Engine Trophy";

    std::vector<std::pair<std::string, ScriptedHost::Step>> steps = {
        {"the first office", [&] {
             if (++wait < 30) return false;
             startMonth = lastMonth = monthIndex();
             screenshot("Office.png");
             if (!settleOffice("first office")) return false;
             checkBottomPanel("first office");
             wait = 0;
             return true;
         }},
        {"the studio", toStudio()},
        {"back to the office from the studio", studioToOffice()},
        {"the world map", toMap()},
        {"a city for the factory", [&] {
             worldMap->world()->moveVector = Ogre::Vector3::ZERO;
             factoryCity = cityInView("WorldMapSceneMgr", cityX, cityY, [&](const std::string& c) {
                 return data->getFactory(c) == 0 && data->getBranch(0, c) == 0;
             });
             if (factoryCity.empty()) return false;
             clickAt(cityX, cityY);
             if (!visible(mapSheet(), "Window_CityInfo") || worldMap->screen()->selectedCity() != factoryCity) return false;
             scanTexts(mapSheet(), "world map");
             screenshot("WorldMap.png");
             return true;
         }},
        {"the factory built", [&] {
             if (!visible(mapSheet(), "Panel_FactoryBuild")) {
                 click(mapSheet(), "Button_CityInfo_Factories");
                 return false;
             }
             find<gui::ScrollBar>(mapSheet(), "HScrollBar_BuildFactory_FactoryLines")->setPercentage(0.3f);
             scanTexts(mapSheet(), "factory build");
             screenshot("FactoryBuild.png");
             click(mapSheet(), "Button_BuildFactory_Build");
             return data->getFactory(factoryCity) != 0;
         }},
        {"a branch in the factory's city", [&] {
             if (!visible(mapSheet(), "Panel_BranchBuilder")) {
                 for (gui::Window* w : mapSheet()->getWindows())
                     if (w->getName() != "Window_CityInfo" && w->getVisible() && w->getName().find("Panel") == std::string::npos &&
                         w->getName().rfind("Window_", 0) == 0)
                         w->hide();
                 click(mapSheet(), "Button_CityInfo_Branch");
                 return false;
             }
             scanTexts(mapSheet(), "branch build");
             screenshot("BranchBuild.png");
             click(mapSheet(), "Button_BuildBranch_Build");
             return data->getBranch(0, factoryCity) != 0;
         }},
        {"a second city", [&] {
             for (gui::Window* w : mapSheet()->getWindows())
                 if (w->getVisible() && w->getName().rfind("Window_", 0) == 0) w->hide();
             worldMap->world()->moveVector = Ogre::Vector3::ZERO;
             branchCity = cityInView("WorldMapSceneMgr", cityX, cityY, [&](const std::string& c) {
                 return c != factoryCity && data->getFactory(c) == 0 && data->getBranch(0, c) == 0;
             });
             if (branchCity.empty()) return false;
             clickAt(cityX, cityY);
             return visible(mapSheet(), "Window_CityInfo") && worldMap->screen()->selectedCity() == branchCity;
         }},
        {"a branch in the second city", [&] {
             if (!visible(mapSheet(), "Panel_BranchBuilder")) {
                 click(mapSheet(), "Button_CityInfo_Branch");
                 return false;
             }
             click(mapSheet(), "Button_BuildBranch_Build");
             return data->getBranch(0, branchCity) != 0;
         }},
        {"back to the office from the map", mapToOffice()},
        {"months until the parts are finished", [&] {
             if (!oneMonth("office, month " + std::to_string(monthEnds + 1))) return false;
             const long long left =
                 number("SELECT MAX((SELECT finDate FROM EngineInfo WHERE Engine_ID = ?1), (SELECT Finish_Turns FROM "
                        "GearboxInfo WHERE Gearbox_ID = ?2), (SELECT Finished_Turns FROM ChassisInfo WHERE Chassis_ID = ?3))",
                        {engineId, gearboxId, chassisId});
             logMessage("Script: month " + std::to_string(monthEnds) + ", the parts " + std::to_string(left) + " months left");
             return left <= 0;
         }},
        {"the studio again", toStudio()},
        {"the assisted vehicle", [&] {
             gui::Sheet* sh = studioSheet();
             if (!visible(sh, "Win_Design_Auto_Assisted")) {
                 if (!visible(sh, "Win_Design_Auto_DesignPicker")) {
                     if (!visible(sh, "Button_Design_Auto")) click(sh, "Button_UpperPanel_Design");
                     click(sh, "Button_Design_Auto");
                 } else {
                     click(sh, "Button_Design_Auto_DesignPicker_Assisted");
                 }
                 return false;
             }
             // Choosing the type again would start a new vehicle and take its body away.
             if (find<gui::ComboBox>(sh, "Combo_Assisted_Design_Auto_VehicleType")->getText() != "Sedan" &&
                 !pickSedan(sh, "Combo_Assisted_Design_Auto_VehicleType"))
                 return false;
             if (!bodyMade) {
                 // The vehicle's body: a model of the mesh selector, taken as it is.
                 if (!click(sh, "Button_Assisted_Auto_DesignBody") ||
                     !click(sh, "Button_Design_CarBody_DesignPicker_Custom"))
                     return false;
                 auto* models = find<gui::List>(sh, "List_DesignBody_MeshSelector");
                 if (!models || models->getNumberOfItems() == 0) return false;
                 models->selectItem(0);
                 if (!click(sh, "Button_Car_DesignBody_MeshSelector_Select")) return false;
                 screenshot("Body.png");
                 // Finishing the body starts the vehicle's shares afresh, with no chassis pick of a
                 // modification pending.
                 studio::VehicleDesigner* vehicle = studio->screen()->vehicleDesigner();
                 if (vehicle) vehicle->chassisChangeShare = 0, vehicle->modifyChassisPick = true;
                 bodyMade = click(sh, "Button_BodyDesign_Finished_Assisted") && click(sh, "Button_DontCar");
                 if (bodyMade && vehicle) {
                     EXPECT_FLOAT_EQ(vehicle->chassisChangeShare, 0.75f);
                     EXPECT_FALSE(vehicle->modifyChassisPick);
                 }
                 return false;
             }
             for (const char* bar : {"HScrollBar_Assisted_Auto_Complexity", "HScrollBar_Assisted_Auto_Style",
                                     "HScrollBar_Assisted_Auto_Price"})
                 find<gui::ScrollBar>(sh, bar)->setPercentage(0);
             carName = find<gui::TextBox>(sh, "TextBox_Design_Car_CarName_Assisted")->getText();
             scanTexts(sh, "assisted vehicle");
             screenshot("Vehicle.png");
             click(sh, "Button_Assisted_Auto_BuildIt");
             carId = number("SELECT IFNULL(MAX(Car_ID), -1) FROM CarInfo WHERE Company_ID = 0");
             carFromOwnParts = number("SELECT Chassis_ID = ? AND Engine_ID = ? AND Gearbox_ID = ? FROM CarInfo WHERE "
                                      "Car_ID = ?",
                                      {chassisId, engineId, gearboxId, carId});
             return carId > 0;
         }},
        {"back to the office with the vehicle", studioToOffice()},
        {"months until the vehicle and the factory are finished", [&] {
             if (!oneMonth("office, month " + std::to_string(monthEnds + 1))) return false;
             const long long carLeft = number("SELECT Completion_Time FROM CarInfo WHERE Car_ID = ?", {carId});
             const long long factoryLeft =
                 number("SELECT Finish_Turns FROM FactoryInfo WHERE Company_ID = 0 AND City_ID = ?", {std::stoll(factoryCity)});
             logMessage("Script: month " + std::to_string(monthEnds) + ", vehicle " + std::to_string(carLeft) +
                        " months left, factory " + std::to_string(factoryLeft));
             return carLeft <= 0 && factoryLeft <= 0;
         }},
        {"the world map for production", toMap()},
        {"the factory's production line", productionLine(&factoryCity, &carName, &carId, true)},
        {"the vehicle priced in both branches", pricedAt({&factoryCity, &branchCity}, &carName, &carId, &price)},
        {"back to the office for the months", mapToOffice()},
        {"months until two years have passed", [&] {
             if (!oneMonth("office, month " + std::to_string(monthEnds + 1))) return false;
             logMessage("Script: month " + std::to_string(monthEnds) + ", sold " +
                        std::to_string(number("SELECT TOTAL(Sales) FROM HistoricalReportPlayerSales WHERE CarID = ?",
                                              {carId})));
             // Two years at least; a first vehicle whose sales have not shown by then gets
             // the months it needs, up to a third year.
             const long long sold = number("SELECT TOTAL(Sales) FROM HistoricalReportPlayerSales WHERE CarID = ? AND "
                                           "Turn = ?", {carId, monthIndex() - 1});
             if (monthIndex() - startMonth >= 36) return true;
             // The play through every screen goes on once the vehicle sells.
             if (everyScreen) return sold > 0;
             return monthIndex() - startMonth >= 24 && sold > 0;
         }},
        {"the monthly summary in the report window", [&] {
             gui::Sheet* sh = officeSheet();
             if (!office->screen()->officeReady()) return false;
             if (wait == 0) {
                 settleOffice("office after two years");
                 checkBottomPanel("office after two years");
                 click(sh, "Button_UpperPanel_Reports");
             }
             // The browser draws its page over a few frames.
             if (++wait < 60) return false;
             if (!visible(sh, "Window_WebBrowser_ReportsA")) return false;
             BrowserWindow* browser = of->browser("WebBrowserReportsA");
             summaryPage = browser ? browser->getURL() : std::string();
             summaryHtml = readFile(fs::path(data->reportFolder) / "simplyMonthlyReport.html");
             scanTexts(sh, "report window");
             screenshot("MonthlySummary.png");
             // The page's header link to the sales page, followed as a click on it would.
             if (browser) browser->loadURL(summaryPage.substr(0, summaryPage.find_last_of('/') + 1) + "salesReport.html");
             wait = 0;
             return true;
         }},
        {"the sales report in the report window", [&] {
             if (++wait < 60) return false;
             BrowserWindow* browser = of->browser("WebBrowserReportsA");
             salesPage = browser ? browser->getURL() : std::string();
             salesHtml = readFile(fs::path(data->reportFolder) / "salesReport.html");
             screenshot("SalesReport.png");
             for (gui::Window* w : officeSheet()->getWindows())
                 if (w->getVisible() && w->getName() != "SidePanel") w->hide();
             wait = 0;
             return true;
         }},
        {"saved and back at the main menu", [&] {
             if (host->listener == menu) return menuSheet() != nullptr;
             if (host->listener != office) return false;
             gui::Sheet* sh = officeSheet();
             if (!visible(sh, "Game_MenuPanel")) click(sh, "Button_UpperPanel_Menu");
             else if (++wait == 1) {
                 scanTexts(sh, "game menu");
                 screenshot("GameMenu.png");
                 click(sh, "Button_GameMenu_Return_Menu");
             }
             return false;
         }},
        {"the save loaded", [&] {
             if (host->listener == office) return office->screen()->officeReady();
             if (!saveChosen(kSaveName)) return false;
             gui::Sheet* sh = menuSheet();
             scanTexts(sh, "load window");
             screenshot("LoadWindow.png");
             click(sh, "Button_LoadGame_LoadGameButton");
             return false;
         }},
        {"one more month after loading", [&] {
             if (wait == 0) {
                 ++wait;
                 officeFrames = 0;
                 officeChecked = false;
                 screenshot("OfficeLoaded.png");
             }
             return oneMonth("office after loading");
         }},
        {"the office after that month", [&] {
             if (++officeFrames < 20) return false;
             if (!settleOffice("office, last month")) return false;
             checkBottomPanel("office, last month");
             screenshot("OfficeLast.png");
             return true;
         }},
    };

    // Every other screen once the first vehicle sells, as a player would visit them.
    std::vector<std::pair<std::string, ScriptedHost::Step>> everyScreenStages = {
        {"months until a rival's shares are on the market", [&] {
             // Which rivals list their shares follows the world's draws: the months go on until
             // one offers ten, as the stocks window reads them (last month's figures).
             if (!monthRunning) {
                 std::vector<std::pair<int, std::string>> listed;
                 data->getStockIDs(listed, -1);
                 for (std::size_t i = 1; i < listed.size(); ++i) {
                     CompanyStockInfo info;
                     data->getstockinfo(info, listed[i].first, false, false);
                     if (info.publicShares >= 10) return true;
                 }
                 if (monthIndex() - startMonth >= 72) {
                     ADD_FAILURE() << "no rival's shares on the market within six years";
                     return true;
                 }
                 monthRunning = true;
             }
             if (oneMonth("office, month " + std::to_string(monthEnds + 1))) {
                 logMessage("Script: month " + std::to_string(monthEnds) + ", no rival's shares on the market yet");
                 monthRunning = false;
             }
             return false;
         }},
        {"the finance screen from the office", toFinance()},
        {"a loan signed", [&] {
             gui::Sheet* sh = financeSheet();
             if (!visible(sh, "Window_Banking")) {
                 hideWindows(sh);
                 click(sh, "Button_UpperPanel_Bank");
                 return false;
             }
             if (!visible(sh, "Button_Banking_TO_Sign")) {
                 click(sh, "Button_Loans");
                 return false;
             }
             scanTexts(sh, "the month's loan");
             screenshot("Loan.png");
             loanPrincipal = data->loanOffer.amount;
             const long long before = funds();
             click(sh, "Button_Banking_TO_Sign");
             loanCash = funds() - before;
             return true;
         }},
        {"a rival's shares bought", [&] {
             gui::Sheet* sh = financeSheet();
             if (!visible(sh, "Window_Stocks")) {
                 hideWindows(sh);
                 click(sh, "Button_UpperPanel_Stocks");
                 return false;
             }
             auto* list = find<gui::List>(sh, "List_Stock");
             // The first rival with ten shares on the market (the months before waited for one).
             if (shareRow < 0)
                 for (int i = 1; i < static_cast<int>(list->getNumberOfItems()) && shareRow < 0; ++i) {
                     list->clearSelection();
                     list->selectItem(i);
                     if (finance->screen()->shownStockInfo().publicShares >= 10) shareRow = i;
                 }
             if (shareRow < 0) return false;
             if (!visible(sh, "TextBox_Stock_Transaction_Buy_HowMany")) {
                 click(sh, "Button_Stock_AI_Buy");
                 return false;
             }
             const CompanyStockInfo shown = finance->screen()->shownStockInfo();
             const int company = finance->screen()->shownCompanyId();
             find<gui::TextBox>(sh, "TextBox_Stock_Transaction_Buy_HowMany")->setText("");
             click(sh, "TextBox_Stock_Transaction_Buy_HowMany");
             type("10");
             scanTexts(sh, "share purchase");
             screenshot("BuyShares.png");
             const long long before = funds();
             click(sh, "Button_BuyShares_Purchase");
             shareCost = before - funds();
             // Ten shares at the price raised by a third of it times the part of the company bought.
             const float price = static_cast<float>(shown.sharePrice + 10.0 / static_cast<double>(shown.totalShares) *
                                                                           (shown.sharePrice / 3.0));
             shareExpected = static_cast<long long>(10.0f * price);
             sharesHeld = number("SELECT IFNULL(SUM(Shares), 0) FROM StockOwnership WHERE CompanyID = 0 AND CompanyShares = ?",
                                 {static_cast<long long>(company)});
             return true;
         }},
        {"a marque founded", [&] {
             gui::Sheet* sh = financeSheet();
             auto* stocks = find<gui::List>(sh, "List_Stock");
             if (!visible(sh, "List_Marques")) {
                 stocks->clearSelection();
                 stocks->selectItem(0);
                 if (!click(sh, "Button_Stock_Marques")) common::pressButton(*sh, "Button_Stock_Marques");
                 return false;
             }
             if (!visible(sh, "TextBox_newMarque_CompanysName")) {
                 find<gui::List>(sh, "List_Marques")->selectItem(0);
                 click(sh, "Button_Marque_New");
                 return false;
             }
             find<gui::TextBox>(sh, "TextBox_newMarque_CompanysName")->setText("");
             click(sh, "TextBox_newMarque_CompanysName");
             type("Zephyr");
             scanTexts(sh, "new marque");
             screenshot("NewMarque.png");
             logMessage("Script: founding a marque with " + std::to_string(funds()) + " in cash, " +
                        find<gui::TextUser>(sh, "Label_newMarque_Costs")->getText());
             click(sh, "Button_newMarqueCreator_Starts");
             marqueFounded = number("SELECT COUNT(*) FROM CompanyList WHERE COMPANY_NAME = 'Zephyr' AND OWNER_ID = 0");
             // The list shows the logos: the company's and the new marque's.
             marqueRows = static_cast<long long>(find<gui::List>(sh, "List_Marques")->getNumberOfItems());
             screenshot("Marques.png");
             return true;
         }},
        {"back to the office from finance", financeToOffice()},
        {"the studio for a second vehicle", toStudio()},
        {"the second vehicle's parts", vehicleParts([](const std::string&, gui::List* parts) {
             return parts->getNumberOfItems() < 2 ? -1 : 1;
         })},
        {"a body chosen", bodyModelChosen()},
        {"the body shaped", bodyShaped(&bodyLonger)},
        {"the body painted and a mirror placed", [&] {
             gui::Sheet* sh = studioSheet();
             if (!bodyPainted(sh) || !click(sh, "Button_BodyDesign_Accessories") ||
                 !accessoryPlaced(sh, "Mirrors", "Button_DesignBody_AccessorySelect_Side Mirror", 0.62f, -0.1f))
                 return false;
             scanTexts(sh, "accessories");
             screenshot("BodyAccessory.png");
             return click(sh, "Button_Accessories_Finish");
         }},
        {"the second vehicle built with its body", [&] {
             if (!builtWithBody(studioSheet(), "Lang Tourer")) return false;
             tourerId = number("SELECT IFNULL(MAX(Car_ID), -1) FROM CarInfo WHERE Company_ID = 0 AND Name = 'Lang Tourer'");
             const long long mesh = number("SELECT MeshID FROM CarInfo WHERE Car_ID = ?", {tourerId});
             tourerPainted = number("SELECT COUNT(*) FROM SavedCars WHERE IndexID = ? AND Material LIKE '%Red1%'", {mesh});
             tourerMirrors = number("SELECT COUNT(*) FROM SavedCars WHERE FatherID = ? AND Mesh LIKE '%irror%'", {mesh});
             logMessage("Script: the body's rows " + std::to_string(number("SELECT COUNT(*) FROM SavedCars WHERE IndexID = ?1 OR FatherID = ?1", {mesh})));
             return tourerId > 0;
         }},
        {"a rival's engine licensed", [&] {
             gui::Sheet* sh = studioSheet();
             auto* offers = find<gui::List>(sh, "List_Contract_Models");
             if (!offers || !offers->isVisibleInTree()) {
                 if (wait++ == 0) hideWindows(sh);
                 if (!click(sh, "Button_Contract_Engine")) click(sh, "Button_UpperPanel_License");
                 return false;
             }
             wait = 0;
             // Every company's offers; the first engine a rival offers under licence (the
             // header row first).
             auto* companies = find<gui::ComboBox>(sh, "Combo_Contract_Company");
             if (companies->getNumberOfItems() > 0 && companies->getText() != companies->getItem(0)->getText())
                 companies->selectItem(0);
             for (int i = 1; i < static_cast<int>(offers->getNumberOfItems()) && !visible(sh, "Button_Contract_Buy"); ++i) {
                 offers->clearSelection();
                 offers->selectItem(i);
             }
             if (!visible(sh, "Button_Contract_Buy")) {
                 if (++wait % 200 == 1)
                     logMessage("Script: " + std::to_string(offers->getNumberOfItems()) + " offers listed under " +
                                companies->getText());
                 return false;
             }
             find<gui::TextBox>(sh, "TextBox_Contract_NameModel")->setText("Lang Licensed");
             licenceRow = offers->getSelection().front()->getText();
             scanTexts(sh, "design trading");
             screenshot("Licence.png");
             click(sh, "Button_Contract_Buy");
             // The company's copy of the engine, at the royalty its row offered.
             licensedRoyalty = number("SELECT RoyalityPayment FROM EngineInfo WHERE Company_ID = 0 AND Name = 'Lang Licensed' "
                                      "AND RoyalityModel > 0");
             licenceShown = !visible(sh, "Button_Contract_Buy");
             screenshot("Licensed.png");
             // The window covers the upper panel: closed for the way back.
             hideWindows(sh);
             return true;
         }},
        {"back to the office from the studio", studioToOffice()},
        {"the showroom", toShowroom()},
        {"the first vehicle on show", [&] {
             gui::Sheet* sh = showroomSheet();
             if (!visible(sh, "List_VehicleList")) {
                 click(sh, "Button_UpperPanel_ListCars");
                 return false;
             }
             if (wait++ == 0) {
                 auto* list = find<gui::List>(sh, "List_VehicleList");
                 const int row = rowNamed(list, " " + carName);
                 if (row < 0) return false;
                 list->selectItem(row);
             }
             if (wait < 20) return false;
             carOnShow = showroom->bodyScene() && showroom->bodyScene()->hasBody() && visible(sh, "Panel_ViewCarInfo_Main");
             scanTexts(sh, "showroom");
             screenshot("Showroom.png");
             wait = 0;
             return true;
         }},
        {"the first vehicle compared with a rival's", comparedWithARival(&carName, &comparedTop, &comparedBottom)},
        {"back to the office from the showroom", showroomToOffice()},
        {"the race track", toRacing()},
        {"a racing series entered", [&] {
             // The engine series: the company's first engine supplied to its teams.
             gui::Sheet* sh = racingSheet();
             auto* series = find<gui::List>(sh, "List_Setup_RacingSeries");
             const int row = seriesRow(series, racingSeries, "Button_UpperPanel_Setup");
             if (row < 0) return false;
             if (!visible(sh, "Button_Setup_Engine_Setup")) {
                 series->clearSelection();
                 series->selectItem(row);
                 return false;
             }
             if (visible(sh, "Win_Racing_Engine")) {
                 scanTexts(sh, "racing engines");
                 screenshot("RacingEngine.png");
                 click(sh, "Button_Racing_Engine_Selected");
                 return false;
             }
             if (number("SELECT COUNT(*) FROM RacingBudget WHERE CompID = 0") == 0 && ++wait == 1) {
                 click(sh, "Button_Setup_Engine_SelectEngine");
                 return false;
             }
             find<gui::ScrollBar>(sh, "HScrollBar_AdjustRacingEngine_Numbers")->setPercentage(0.2f);
             scanTexts(sh, "racing set-up");
             screenshot("RacingSetUp.png");
             click(sh, "Button_Setup_Engine_Setup");
             racingEntries = number("SELECT COUNT(*) FROM RacingBudget WHERE CompID = 0");
             wait = 0;
             return true;
         }},
        {"back to the office from the track", racingToOffice()},
        {"months until the series has raced", [&] {
             if (wait == 0) {
                 ++wait;
                 officeFrames = 0;
                 officeChecked = false;
             }
             if (!oneMonth("office, racing months")) return false;
             // Its season's months, from the first to the last.
             const long long ended = (monthIndex() - 1) % 12 + 1;
             return number("SELECT COUNT(*) FROM Racing WHERE Name = ? AND StartTurn <= ?2 AND EndTurn >= ?2",
                           {racingSeries, ended}) > 0;
         }},
        {"the race track after the month", toRacing()},
        {"the month's results", [&] {
             gui::Sheet* sh = racingSheet();
             auto* series = find<gui::List>(sh, "List_Review_RacingSeries");
             const int row = seriesRow(series, racingSeries, "Button_UpperPanel_View");
             if (row < 0) return false;
             series->clearSelection();
             series->selectItem(row);
             racingResults = find<gui::TextUser>(sh, "Label_CurrentResultsListing")->getText();
             scanTexts(sh, "racing results");
             screenshot("RacingResults.png");
             return true;
         }},
        {"back to the office after the results", racingToOffice()},
        // A part may be modified two years after it was built: the gearbox of 1950 in 1952.
        {"months until the gearbox may be modified", [&] {
             if (data->getCurrentYear(true) >=
                 number("SELECT YearBuilt FROM GearboxInfo WHERE Gearbox_ID = ?", {gearboxId}) + 2)
                 return true;
             oneMonth("office, months to the gearbox's modification");
             return false;
         }},
        {"the studio for the first vehicle's gearbox", toStudio()},
        {"the first vehicle's gearbox modified",
         gearboxModified([&] { return gearboxId; }, &gearboxPreview, &gearboxRating)},
        {"the first vehicle refitted with it",
         refitted([&](gui::List* vehicles) { return rowNamed(vehicles, carName); },
                  [&] { return number("SELECT COUNT(*) FROM CarInfo WHERE Company_ID = 0"); }, &refitStored)},
        {"back to the office from the portfolio", studioToOffice()},
        {"the world map again", toMap()},
        {"a city's information and its competition", [&] {
             gui::Sheet* sh = mapSheet();
             if (worldMap->screen()->selectedCity() != branchCity || !visible(sh, "Window_CityInfo")) {
                 hideWindows(sh);
                 worldMap->world()->moveVector = Ogre::Vector3::ZERO;
                 if (!cityInView("WorldMapSceneMgr", cityX, cityY, [&](const std::string& c) { return c == branchCity; })
                          .empty())
                     clickAt(cityX, cityY);
                 return false;
             }
             if (!visible(sh, "Window_ViewComp")) {
                 scanTexts(sh, "city information");
                 screenshot("CityInfo.png");
                 click(sh, "Button_CityInfo_ViewComp");
                 return false;
             }
             competitionRows = static_cast<int>(find<gui::List>(sh, "List_ViewComp_Companies")->getNumberOfItems());
             scanTexts(sh, "city competition");
             screenshot("CityCompetition.png");
             return true;
         }},
        {"back to the office from the map", mapToOffice()},
        {"the magazine", [&] {
             gui::Sheet* sh = officeSheet();
             if (magazineFrames == 0) {
                 if (!office->screen()->officeReady() || !settleOffice("office")) return false;
                 click(sh, "Button_UpperPanel_Magazine");
             }
             // The browser draws its page over a few frames.
             if (++magazineFrames < 60) return false;
             BrowserWindow* browser = of->browser("WebBrowserReportsA");
             magazinePage = browser && visible(sh, "Window_WebBrowser_ReportsA") ? browser->getURL() : std::string();
             scanTexts(sh, "magazine");
             screenshot("Magazine.png");
             hideWindows(sh);
             wait = 0;
             return true;
         }},
    };
    if (everyScreen) {
        auto at = std::find_if(steps.begin(), steps.end(), [](const auto& s) { return s.first == "saved and back at the main menu"; });
        steps.insert(at, everyScreenStages.begin(), everyScreenStages.end());
    }

    const Steps company = newCompany(kSaveName), parts = assistedParts(&engineId, &gearboxId, &chassisId);
    steps.insert(steps.begin(), company.begin(), company.end());
    steps.insert(std::find_if(steps.begin(), steps.end(), [](const auto& s) { return s.first == "the studio"; }) + 1,
                 parts.begin(), parts.end());
    GamePlay::run(run, std::move(steps));
    EXPECT_EQ(carFromOwnParts, 1) << "the vehicle is not built from the chassis, engine and gearbox designed";
    // The player's vehicle in both pages with its month's sales.
    const std::string link = "carReportID" + std::to_string(carId) + "\">[^<]*</a></td>";
    std::smatch m;
    EXPECT_NE(summaryPage.find("simplyMonthlyReport.html"), std::string::npos) << summaryPage;
    EXPECT_NE(summaryHtml.find("salesReport.html"), std::string::npos) << "no way from the summary to the sales page";
    ASSERT_TRUE(std::regex_search(summaryHtml, m, std::regex(link + "<td>[^<]*</td><td align=\"right\">([0-9,]+)</td>")))
        << "the vehicle is not in the monthly summary";
    EXPECT_NE(m[1].str(), "0");
    EXPECT_NE(salesPage.find("salesReport.html"), std::string::npos) << salesPage;
    ASSERT_TRUE(std::regex_search(salesHtml, m, std::regex(link + "<td align=\"right\">([0-9,]+)</td>")))
        << "the vehicle is not in the sales page";
    EXPECT_NE(m[1].str(), "0");
    if (!everyScreen) return;
    // The loan's principal is paid in; ten shares cost what the shown price makes.
    EXPECT_GT(loanPrincipal, 0);
    EXPECT_EQ(loanCash, loanPrincipal);
    EXPECT_EQ(sharesHeld, 10);
    EXPECT_EQ(shareCost, shareExpected);
    EXPECT_EQ(marqueFounded, 1);
    EXPECT_EQ(marqueRows, 2) << "the company and the new marque in the marque list";
    // The second vehicle: built with its body, drawn longer, painted and with its mirrors.
    EXPECT_GT(bodyLonger, 0.0f);
    EXPECT_GT(tourerId, 0);
    EXPECT_EQ(tourerPainted, 1);
    EXPECT_EQ(tourerMirrors, 2) << "the mirror and its twin";
    // The gearbox's rating as the preview said; the refit a new trim of the first vehicle.
    EXPECT_EQ(gearboxPreview.substr(gearboxPreview.find("-> ") + 3), std::to_string(gearboxRating)) << gearboxPreview;
    EXPECT_EQ(refitStored, 1);
    EXPECT_GT(licensedRoyalty, 0) << "the licensed engine among the company's";
    EXPECT_NE(licenceRow.find("$" + std::to_string(licensedRoyalty) + " "), std::string::npos) << licenceRow;
    EXPECT_TRUE(licenceShown) << "the offer still asks to be licensed";
    EXPECT_TRUE(carOnShow);
    EXPECT_NE(comparedTop.find(carName), std::string::npos) << comparedTop;
    EXPECT_FALSE(comparedBottom.empty());
    EXPECT_EQ(comparedBottom.find(carName), std::string::npos) << comparedBottom;
    EXPECT_EQ(racingEntries, 1) << racingSeries;
    EXPECT_NE(racingResults.find("1. "), std::string::npos) << racingSeries << ": " << racingResults;
    EXPECT_GT(competitionRows, 0);
    EXPECT_NE(magazinePage.find("magazine.html"), std::string::npos) << magazinePage;
}

TEST_F(FirstYearsClickThrough, FoundDesignBuildProduceSellTwoYearsSaveLoadAndGoOn) {
    play("FirstYearsClickThrough", false);
}

// The same play through every screen: the money side, a second vehicle through the body
// designer, the showroom, racing, the map's pages and the magazine.
class WholeGameClickThrough : public FirstYearsClickThrough {};

TEST_F(WholeGameClickThrough, EveryScreenInOnePlay) {
    play("WholeGameClickThrough", true);
}
