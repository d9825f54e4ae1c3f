// The whole game on the shipped world, played through the real screens in stages chained by
// saves: each stage loads the save the stage before it left (ctest runs them in order, as
// fixtures of each other) and saves its own. A stage asserts what a player would check there:
// the figures a screen shows against the save (the cash to the dollar, units sold, the
// vehicle's ratings), and at its end a log free of exceptions and database errors.
//   1. A company founded in 1950 with its rivals; its parts designed and finished; a vehicle
//      designed in the vehicle designer with its body shaped in the body designer (a slider,
//      paint, a mirror, a decal), built, produced in a factory, priced at a branch, and sold
//      in the month's reports.
//   2. The showroom: the vehicle on show, its sales history, compared with a rival's model, the
//      marque catalogue.
//   3. Design trading: a rival's engine licensed, an own design offered, a supply contract.
//   4. Racing: a series entered with the vehicle's engine (no series for sedans runs before
//      1958), the months of its season raced through the month-end screen, the standings.
//   5. A year of months: the company and the rivals both sell, the stock market lists the
//      public rivals, the past season's champions.
//   6. The portfolio: the vehicle's page with its ratings, a new trim, a new model year (a
//      vehicle may have one from the year after its own), a part modified and the vehicle
//      refitted with it.
//   7. The map's city and competition pages and the magazine with the player's vehicle.
#include "screens/testing/GamePlay.h"

#include <algorithm>
#include <map>
#include <regex>

#include "gui/Button.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/RadioButton.h"
#include "gui/TextBox.h"
#include "render/BrowserWindow.h"
#include "screens/common/SheetLookup.h"
#include "screens/studio/StudioBodyDesign.h"
#include "screens/studio/VehicleDesigner.h"
#include "screens/testing/BodyPointer.h"

namespace fs = std::filesystem;

namespace {

// The file name without its ending: stage() adds ".db" when it copies the save, and loadSave()
// asks for it by this bare name. The stages share the one name and keep their files apart by
// folder.
const char* const kSave = "WholeGame";
// Looked up both as Name and as BaseName in CarInfo, and as text in list rows. The new trim and
// the new model year of stage 6 are counted through BaseName.
const char* const kCar = "Lang Arrow";

}  // namespace

// gtest builds a new fixture for each TEST_F, so members carry nothing from one stage to the next;
// the save file is the one link. A step is a name and a function that is called again until it
// returns true. A step that has clicked something therefore returns false and reads the result on
// a later call, and whatever it must remember meanwhile lives in the test's locals or in the
// shared counter wait, which a step sets back to 0 when it is done with it.
class WholeGame : public GamePlay {
protected:
    // Every screen is read with the widest values of the stage's save too.
    WholeGame() { readWidestValues = true; }
    // A stage's run: its pictures named after it, the save of the stage before copied in.
    void stage(const std::string& name, const std::string& previous, Steps steps) {
        // The names given to stage() are also folder names: the next stage looks for the save
        // under testFolder / previous, so its second argument must be exactly the first argument
        // of the stage before.
        prefix = name + "_";
        if (!previous.empty()) {
            // An ASSERT in a helper returns from the helper alone. When the save is missing the
            // steps do not run, yet the test body goes on, and its expectations then meet the
            // starting values of its locals, which is why those start at values such as -1 that
            // cannot pass.
            const fs::path save = testFolder / previous / "Veltrano" / "SaveGames" / (std::string(kSave) + ".db");
            ASSERT_TRUE(fs::exists(save)) << "the stage " << previous << " has left no save: run it first";
            // The path is captured by value because this function is called after the block has
            // ended. The target is relative, so it is resolved against the working directory of
            // that later moment. With overwrite_existing a second run replaces the old copy;
            // without it copy_file would fail on a file that exists.
            beforeStart = [save] {
                fs::create_directories(fs::path("Veltrano") / "SaveGames");
                fs::copy_file(save, fs::path("Veltrano") / "SaveGames" / save.filename(), fs::copy_options::overwrite_existing);
            };
            // Put at the front so that the stage's own first step already finds the loaded world.
            // Stage 1 gives no previous stage and puts the steps of newCompany() there instead.
            steps.insert(steps.begin(), {"the save loaded", loadSave(kSave)});
        }
        // Must stay the last step: the next stage starts from this file, so anything done after it
        // would be lost to the later stages.
        steps.push_back({"saved and back at the main menu", saveToMenu()});
        run(name, std::move(steps));
    }

    // The modification window of the company's vehicles with the vehicle chosen.
    // The vehicle modification window with a vehicle chosen by its full name (the name, then
    // the column's padding up to its bar).
    bool vehicleChosen(const std::string& name) {
        // Returns false while it is still opening the window, or when no row bears the name, and
        // true once the row is selected. It may be called on each pass of a step, since a row
        // already chosen is left alone.
        gui::Sheet* sh = studioSheet();
        auto* list = find<gui::List>(sh, "List_LoadModableVehicles");
        if (!list || !list->isVisibleInTree()) {
            // Two levels of menu: the inner button is tried first, and if it cannot be clicked the
            // upper panel's button is pressed, so that the inner one can be reached on the next
            // call.
            if (!click(sh, "Button_Mod_Auto")) click(sh, "Button_UpperPanel_Modify");
            return false;
        }
        int row = -1;
        // The test on row ends the loop at the first match, so of two rows with the same name the
        // upper one is taken.
        for (int i = 0; i < static_cast<int>(list->getNumberOfItems()) && row < 0; ++i) {
            const std::string t = list->getItem(i)->getText();
            // The spaces on both sides keep the name from matching inside a longer word. After it
            // nothing but padding may come before the bar. In " Lang Arrow    |" the name ends at
            // 10, the search from 11 finds the bar at 15, and the row fits; in " Lang Arrow Deluxe
            // |" the search stops at the D and the row is passed over, so a trim is not taken for
            // the vehicle itself.
            const std::size_t at = t.find(" " + name + " ");
            if (at != std::string::npos && t.find_first_not_of(' ', at + name.size() + 1) == t.find('|', at)) row = i;
        }
        if (row < 0) return false;
        // Chosen once: choosing it again closes the trim's set-up.
        const auto chosen = list->getSelection();
        if (chosen.empty() || chosen.front()->getIndex() != row) {
            list->clearSelection();
            list->selectItem(row);
        }
        return true;
    }
    // The condition is pasted into the SQL, so it must be a valid expression written in this file:
    // "1" counts the whole family of trims and model years. Callers take the count before and
    // after a click and check the difference, so they don't depend on how many there were.
    long long vehiclesNamed(const std::string& where) {
        return number("SELECT COUNT(*) FROM CarInfo WHERE Company_ID = 0 AND BaseName = ? AND " + where, {kCar});
    }
    // -1 means that no such vehicle exists yet. Where several rows bear the name, the lowest ID
    // wins, so the later stages keep reading the same vehicle.
    long long carId() { return number("SELECT IFNULL(MIN(Car_ID), -1) FROM CarInfo WHERE Company_ID = 0 AND Name = ?", {kCar}); }
    // The sum over the whole history of the vehicle. SUM over no rows is NULL, which IFNULL turns
    // into 0 for a vehicle that has not sold.
    long long sold(long long car) { return number("SELECT IFNULL(SUM(Sales), 0) FROM HistoricalReportPlayerSales WHERE CarID = ?", {car}); }
};

// ---- 1. the first vehicle on sale ----

TEST_F(WholeGame, Stage1_FoundedDesignedBuiltProducedPricedAndSold) {
    // The steps below capture these locals by reference and fill them while stage() runs; the
    // expectations after it read them. They must be declared here and not inside a step, since a
    // step is called many times and would forget them.
    std::string factoryCity;
    const std::string carName = kCar;
    // The cities already aimed at. Without it a click that opens an unsuitable neighbour would be
    // repeated on the same spot without end.
    std::set<std::string> tried;
    float cityX = 0, cityY = 0;
    long long engineId = -1, gearboxId = -1, chassisId = -1, car = -1;
    // price and storedPrice start at different values, so that two figures which were never read
    // do not compare as equal.
    long long fromOwnParts = -1, painted = -1, mirrors = -1, decals = -1, price = -1, storedPrice = -2;
    float bodyLonger = 0;
    int startMonth = -1;
    std::string summaryHtml, salesHtml, summaryPage;
    long long monthSold = -1;
    Steps steps = {
        {"the first office", [&] {
             // Thirty calls pass before the office is looked at. The counter goes back to 0 before
             // settleOffice(), so an office that is not settled yet is given another thirty calls
             // before it is tried again.
             if (++wait < 30) return false;
             wait = 0;
             // startMonth is kept for the limit on the wait for the first sale further down.
             startMonth = lastMonth = monthIndex();
             if (!settleOffice("first office")) return false;
             checkBottomPanel("first office");
             // The rivals of the shipped world are founded with the company.
             EXPECT_GT(number("SELECT COUNT(*) FROM CompanyList WHERE ID > 0 AND OWNER_ID <> 0"), 0);
             return true;
         }},
        {"the studio", toStudio()},
        {"back to the office from the studio", studioToOffice()},
        {"the world map", toMap()},
        {"a factory and a branch in a city", [&] {
             gui::Sheet* sh = mapSheet();
             // A city where rivals sell, so that the vehicle meets their models there; the city
             // the click opened is taken (a neighbour's marker may lie over the one aimed at).
             auto fits = [&](const std::string& c) {
                 // City IDs are strings here and 0 means that the company has no factory or no
                 // branch there. The same two calls later tell whether the builds have gone
                 // through.
                 return data->getFactory(c) == 0 && data->getBranch(0, c) == 0 && !data->getCompaniesInCity(c).empty();
             };
             // The search runs over several calls: one call aims and clicks, the next reads which
             // city the window shows. A city that fits is kept in factoryCity and ends the search;
             // otherwise the windows are hidden and another city is aimed at.
             if (factoryCity.empty()) {
                 if (visible(sh, "Window_CityInfo")) {
                     const std::string opened = worldMap->screen()->selectedCity();
                     if (fits(opened)) factoryCity = opened;
                     hideWindows(sh);
                     return false;
                 }
                 // The map's movement is stopped before the city's place on the screen is taken,
                 // because the click goes to that place.
                 worldMap->world()->moveVector = Ogre::Vector3::ZERO;
                 const std::string aimed =
                     cityInView("WorldMapSceneMgr", cityX, cityY, [&](const std::string& c) { return !tried.count(c) && fits(c); });
                 if (aimed.empty()) return false;
                 // Noted before the click, so a city counts as tried even when the click opens no
                 // window or opens a neighbour.
                 tried.insert(aimed);
                 clickAt(cityX, cityY);
                 return false;
             }
             if (!mapCityOpen(factoryCity)) return false;
             // What is already built decides where the step goes on: the factory first, then the
             // branch. Pressing Build returns false, and the next call sees the factory and moves
             // on to the branch by itself.
             if (data->getFactory(factoryCity) == 0) {
                 if (!visible(sh, "Panel_FactoryBuild")) {
                     click(sh, "Button_CityInfo_Factories");
                     return false;
                 }
                 find<gui::ScrollBar>(sh, "HScrollBar_BuildFactory_FactoryLines")->setPercentage(0.3f);
                 scanTexts(sh, "factory build");
                 screenshot("FactoryBuild.png");
                 click(sh, "Button_BuildFactory_Build");
                 return false;
             }
             if (!visible(sh, "Panel_BranchBuilder")) {
                 // Clears away the other visible windows before the branch button is pressed.
                 // rfind(..., 0) == 0 asks whether the name begins with "Window_"; the city window
                 // and names that contain "Panel" are left as they are.
                 for (gui::Window* w : sh->getWindows())
                     if (w->getName() != "Window_CityInfo" && w->getVisible() && w->getName().find("Panel") == std::string::npos &&
                         w->getName().rfind("Window_", 0) == 0)
                         w->hide();
                 click(sh, "Button_CityInfo_Branch");
                 return false;
             }
             scanTexts(sh, "branch build");
             click(sh, "Button_BuildBranch_Build");
             // Done when the branch exists, not when the button was pressed; until then the next
             // call finds the panel and presses Build again.
             return data->getBranch(0, factoryCity) != 0;
         }},
        {"back to the office from the map", mapToOffice()},
        {"months until the parts are finished", monthsUntil("the parts in design", [&] {
             // With several arguments MAX gives the largest of them in the one row, so the months
             // go on while one of the three parts is unfinished: 0, 2 and 1 give 2 and another
             // month, 0, 0 and -1 give 0 and the end. The IDs are read when this runs, after the
             // design steps have filled them.
             return number("SELECT MAX((SELECT finDate FROM EngineInfo WHERE Engine_ID = ?1), (SELECT Finish_Turns FROM "
                           "GearboxInfo WHERE Gearbox_ID = ?2), (SELECT Finished_Turns FROM ChassisInfo WHERE Chassis_ID = ?3))",
                           {engineId, gearboxId, chassisId}) <= 0;
         })},
        {"the studio for the vehicle", toStudio()},
        {"the vehicle's own parts", vehicleParts([&](const std::string& kind, gui::List* parts) {
             // The names are read by the IDs of the parts designed in this stage, so that the rows
             // chosen are those parts and not others in the list. A kind that is neither "Chassis"
             // nor "Engine" is taken as the gearbox.
             const std::string name =
                 kind == "Chassis"  ? words("SELECT Name FROM ChassisInfo WHERE Chassis_ID = ?", {chassisId})
                 : kind == "Engine" ? words("SELECT Name FROM EngineInfo WHERE Engine_ID = ?", {engineId})
                                    : words("SELECT Name FROM GearboxInfo WHERE Gearbox_ID = ?", {gearboxId});
             return rowHolding(parts, name, 1);
         })},
        {"a body model chosen", bodyModelChosen()},
        {"the body shaped by a slider", bodyShaped(&bodyLonger)},
        {"the body painted", [&] { return bodyPainted(studioSheet()); }},
        {"a mirror placed", [&] {
             // The step ends with the click on Finish; if the accessory is not placed yet or the
             // click fails, the whole sequence is gone through again on the next call.
             gui::Sheet* sh = studioSheet();
             if (!click(sh, "Button_BodyDesign_Accessories") ||
                 !accessoryPlaced(sh, "Mirrors", "Button_DesignBody_AccessorySelect_Side Mirror", 0.62f, -0.1f))
                 return false;
             return click(sh, "Button_Accessories_Finish");
         }},
        {"a decal placed", [&] {
             gui::Sheet* sh = studioSheet();
             if (!accessoryPlaced(sh, "Decals", "Button_DesignBody_AccessorySelect_Decal_Racing Number", 0.4f, 0.05f))
                 return false;
             scanTexts(sh, "accessories");
             screenshot("BodyAccessories.png");
             return click(sh, "Button_Accessories_Finish");
         }},
        {"the vehicle built with its body", [&] {
             if (!builtWithBody(studioSheet(), kCar)) return false;
             car = carId();
             // Without a row in CarInfo the figures below would be read for vehicle -1, so the
             // step is repeated until the vehicle is there.
             if (car < 0) return false;
             // SQL comparisons joined by AND give 1 when the three IDs are the designed ones and 0
             // when one differs, hence the expectation of exactly 1.
             fromOwnParts = number("SELECT Chassis_ID = ? AND Engine_ID = ? AND Gearbox_ID = ? FROM CarInfo WHERE Car_ID = ?",
                                   {chassisId, engineId, gearboxId, car});
             // The body is the SavedCars row whose IndexID is the vehicle's MeshID, and the
             // accessories are rows that name it as FatherID. So the paint is looked for on the
             // one row of the body, which gives 1 or 0, while mirrors and decals are counted among
             // its children.
             const long long mesh = number("SELECT MeshID FROM CarInfo WHERE Car_ID = ?", {car});
             painted = number("SELECT COUNT(*) FROM SavedCars WHERE IndexID = ? AND Material LIKE '%Red1%'", {mesh});
             mirrors = number("SELECT COUNT(*) FROM SavedCars WHERE FatherID = ? AND Mesh LIKE '%irror%'", {mesh});
             decals = number("SELECT COUNT(*) FROM SavedCars WHERE FatherID = ? AND Mesh LIKE '%ecal%'", {mesh});
             return true;
         }},
        {"back to the office with the vehicle", studioToOffice()},
        {"months until the vehicle and the factory are finished", monthsUntil("the vehicle in design", [&] {
             // The vehicle and the factory are waited for together, since the production step that
             // follows needs both. The city's string ID becomes a number for the query; stoll
             // would throw on an empty string, so the map step must have chosen the city before.
             return number("SELECT Completion_Time FROM CarInfo WHERE Car_ID = ?", {car}) <= 0 &&
                    number("SELECT Finish_Turns FROM FactoryInfo WHERE Company_ID = 0 AND City_ID = ?",
                           {std::stoll(factoryCity)}) <= 0;
         })},
        {"the world map for production", toMap()},
        {"the factory's production line", productionLine(&factoryCity, &carName, &car, true)},
        {"the vehicle priced at the branch", pricedAt({&factoryCity}, &carName, &car, &price)},
        {"back to the office for the months", mapToOffice()},
        {"months until the vehicle sells", monthsUntil("the vehicle on sale", [&] {
             // The month just played, the month the pages show.
             monthSold = number("SELECT IFNULL(SUM(Sales), 0) FROM HistoricalReportPlayerSales WHERE CarID = ? AND Turn = ?",
                                {car, monthIndex()});
             // The limit ends the wait 40 months after the founding even without a sale. The stage
             // then finishes its steps, and the ASSERT on monthSold below reports the failure.
             return monthSold > 0 || monthIndex() - startMonth >= 40;
         })},
        {"the monthly summary and the sales page", [&] {
             gui::Sheet* sh = officeSheet();
             if (!inOffice()) return false;
             // wait counts the calls of this step: the reports are opened on the first, the
             // summary is read at 60, and the sales page, loaded at that moment, is read at 120,
             // which gives each page 60 calls to be drawn.
             if (wait == 0) {
                 settleOffice("office, the first sales");
                 checkBottomPanel("office, the first sales");
                 click(sh, "Button_UpperPanel_Reports");
             }
             // The browser draws its page over a few frames.
             if (++wait < 60 || !visible(sh, "Window_WebBrowser_ReportsA")) return false;
             BrowserWindow* browser = of->browser("WebBrowserReportsA");
             if (wait == 60) {
                 summaryPage = browser ? browser->getURL() : std::string();
                 // The page's text comes from the file in the report folder; the browser is asked
                 // only for its address and used for the picture.
                 summaryHtml = readFile(fs::path(data->reportFolder) / "simplyMonthlyReport.html");
                 scanTexts(sh, "report window");
                 screenshot("MonthlySummary.png");
                 // The part of the address up to and including the last slash is kept and the file
                 // name replaced, so the sales page is opened from the folder of the summary.
                 if (browser) browser->loadURL(summaryPage.substr(0, summaryPage.find_last_of('/') + 1) + "salesReport.html");
                 return false;
             }
             if (wait < 120) return false;
             salesHtml = readFile(fs::path(data->reportFolder) / "salesReport.html");
             // The price is read back for this vehicle in this city from the save, to be compared
             // with the one that pricedAt() reported.
             storedPrice = number("SELECT SellPrice FROM CarDistro WHERE Company_ID = 0 AND Car_ID = ? AND City_ID = ?",
                                  {car, std::stoll(factoryCity)});
             screenshot("SalesReport.png");
             hideWindows(sh);
             wait = 0;
             return true;
         }},
    };
    // assistedParts() is given the addresses of the three IDs, which its steps fill when they run.
    // Later steps that read the IDs must therefore stand after these in the list.
    const Steps company = newCompany(kSave), parts = assistedParts(&engineId, &gearboxId, &chassisId);
    steps.insert(steps.begin(), company.begin(), company.end());
    // The parts are designed right after the studio is first entered. The place is found by the
    // step's exact name, which "the studio for the vehicle" does not match. Whoever renames that
    // step must change it here too: find_if would return end(), and one past it is no valid place
    // to insert.
    steps.insert(std::find_if(steps.begin(), steps.end(), [](const auto& s) { return s.first == "the studio"; }) + 1,
                 parts.begin(), parts.end());
    stage("WholeGame1", "", std::move(steps));

    EXPECT_EQ(fromOwnParts, 1) << "the vehicle is not built from the chassis, engine and gearbox designed";
    EXPECT_GT(bodyLonger, 0.0f);
    EXPECT_EQ(painted, 1);
    // One mirror is placed by the pointer, and the body holds two rows for it.
    EXPECT_EQ(mirrors, 2) << "the mirror and its twin";
    EXPECT_EQ(decals, 1);
    EXPECT_GT(price, 0);
    EXPECT_EQ(storedPrice, price) << "the price typed at the branch";
    // An ASSERT, because without a sale there is no figure to look for in the two pages.
    ASSERT_GT(monthSold, 0) << "the vehicle never sold";
    // The player's vehicle in both pages with the month's sales the save holds.
    const std::string link = "carReportID" + std::to_string(car) + "\">[^<]*</a></td>";
    // Written as the pages write it, so that the strings can be compared directly: 1234 becomes
    // 1,234.
    const std::string units = addThousandsSeparators(std::to_string(monthSold));
    std::smatch m;
    EXPECT_NE(summaryPage.find("simplyMonthlyReport.html"), std::string::npos) << summaryPage;
    // The vehicle is found by the ID in its link, and the quote after the ID keeps 12 from
    // matching 123. In the summary one more cell stands between the link and the units; in the
    // sales page the units follow at once. The match points into the page's string, which must
    // therefore outlive m.
    ASSERT_TRUE(std::regex_search(summaryHtml, m, std::regex(link + "<td>[^<]*</td><td align=\"right\">([0-9,]+)</td>")))
        << "the vehicle is not in the monthly summary";
    EXPECT_EQ(m[1].str(), units);
    ASSERT_TRUE(std::regex_search(salesHtml, m, std::regex(link + "<td align=\"right\">([0-9,]+)</td>")))
        << "the vehicle is not in the sales page";
    EXPECT_EQ(m[1].str(), units);
}

// ---- 2. the showroom ----

TEST_F(WholeGame, Stage2_ShowroomDisplayHistoryComparisonAndCatalogue) {
    long long car = -1;
    bool onShow = false;
    std::string shownHp, historyTotal, comparedTop, comparedBottom;
    const std::string model = kCar;
    long long savedHp = -1, savedSold = -1, catalogueOwn = -1, catalogueRival = -1;
    Steps steps = {
        {"the showroom", toShowroom()},
        {"the vehicle on show", [&] {
             gui::Sheet* sh = showroomSheet();
             if (!visible(sh, "List_VehicleList")) {
                 click(sh, "Button_UpperPanel_ListCars");
                 return false;
             }
             // The vehicle is chosen on the first pass only. When its row is not there yet the
             // counter is set back to 0, so that the next call tries again instead of waiting for
             // a body that was never chosen.
             if (wait++ == 0) {
                 car = carId();
                 auto* list = find<gui::List>(sh, "List_VehicleList");
                 const int row = rowNamed(list, std::string(" ") + kCar);
                 if (row < 0) return (wait = 0), false;
                 list->selectItem(row);
             }
             // The counter is 1 after the first pass, so the figures are read on the twentieth;
             // the calls between give the body time to appear.
             if (wait < 20) return false;
             onShow = showroom->bodyScene() && showroom->bodyScene()->hasBody() && visible(sh, "Panel_ViewCarInfo_Main");
             shownHp = text(sh, "Label_ViewCarInfo_HPVAL");
             savedHp = number("SELECT Spec_HP FROM CarInfo WHERE Car_ID = ?", {car});
             scanTexts(sh, "showroom");
             screenshot("Showroom.png");
             wait = 0;
             return true;
         }},
        {"its sales history", [&] {
             gui::Sheet* sh = showroomSheet();
             if (!visible(sh, "Panel_HIstory_Main")) {
                 // If the box cannot be clicked it is checked directly; either way the panel is
                 // looked for on the next call.
                 if (!click(sh, "CheckBox_SalesHistory")) find<gui::CheckBox>(sh, "CheckBox_SalesHistory")->setChecked(true);
                 return false;
             }
             click(sh, "Button_MonthlyHIstory");
             historyTotal = text(sh, "Label_History_TotalSalesVAL");
             // Summed over the vehicle's whole history, because the label it is compared with is
             // the total and not one month.
             savedSold = sold(car);
             scanTexts(sh, "sales history");
             screenshot("SalesHistory.png");
             return true;
         }},
        {"compared with a rival's model", comparedWithARival(&model, &comparedTop, &comparedBottom)},
        {"the marque catalogue", [&] {
             gui::Sheet* sh = showroomSheet();
             if (!visible(sh, "Window_MarqueCatalog")) {
                 hideWindows(sh);
                 click(sh, "Button_UpperPanel_MarqueCatalog");
                 return false;
             }
             auto* companies = find<gui::ComboBox>(sh, "Combo_MarqueCatalog_Company");
             auto* list = find<gui::List>(sh, "List_MarqueCatalog_Vehicles");
             // Every marque first: the company's own designs are listed under each of them.
             if (companies->getNumberOfItems() < 2) return false;
             companies->selectItem(0);
             // The row's index, so 0 or more means that the vehicle is listed and a negative value
             // that it is not.
             catalogueOwn = rowHolding(list, kCar);
             screenshot("CatalogueAll.png");
             // A rival's marque: its designs beside the company's.
             companies->selectItem(1);
             // The company's vehicle, when listed, is taken off the count, so that a list holding
             // nothing else does not pass for a rival's catalogue: 8 rows with the vehicle among
             // them count as 7, and 1 row as 0.
             catalogueRival = static_cast<long long>(list->getNumberOfItems()) - (rowHolding(list, kCar) >= 0 ? 1 : 0);
             scanTexts(sh, "marque catalogue");
             screenshot("CatalogueRival.png");
             return true;
         }},
        {"back to the office from the showroom", showroomToOffice()},
    };
    stage("WholeGame2", "WholeGame1", std::move(steps));

    EXPECT_TRUE(onShow) << "the vehicle's body is not on show";
    // The label need only contain the saved figure, so text around the number does no harm.
    EXPECT_NE(shownHp.find(std::to_string(savedHp)), std::string::npos) << shownHp << " for " << savedHp << " hp";
    EXPECT_GT(savedSold, 0);
    EXPECT_EQ(historyTotal, addThousandsSeparators(std::to_string(savedSold))) << "units sold in the sales history";
    EXPECT_NE(comparedTop.find(kCar), std::string::npos) << comparedTop;
    EXPECT_FALSE(comparedBottom.empty());
    // The other side of the comparison must show something and must not be the vehicle itself, or
    // it would have been compared with its own model.
    EXPECT_EQ(comparedBottom.find(kCar), std::string::npos) << comparedBottom;
    EXPECT_GE(catalogueOwn, 0) << "the vehicle is not in its marque's catalogue";
    EXPECT_GT(catalogueRival, 0) << "a rival's catalogue is empty";
}

// ---- 3. design trading ----

TEST_F(WholeGame, Stage3_TradingLicenceOfferAndSupplyContract) {
    long long royalty = -1, offered = -1, supplied = -1, manageRows = -1;
    std::string licenceRow;
    // Brings the trading window to one state: the offers open, the kind of contract chosen, the
    // list set to the company wanted. It changes one thing per call and returns false, so a step
    // calls it again until nothing is left to change. Other windows are hidden on the first pass
    // alone, and wait is set back to 0 for the next use.
    auto openKind = [&](const char* radio, bool own) {
        gui::Sheet* sh = studioSheet();
        auto* offers = find<gui::List>(sh, "List_Contract_Models");
        if (!offers || !offers->isVisibleInTree()) {
            if (wait++ == 0) hideWindows(sh);
            if (!click(sh, "Button_Contract_Engine")) click(sh, "Button_UpperPanel_License");
            return false;
        }
        auto* r = find<gui::RadioButton>(sh, radio);
        if (!r->getSelected()) {
            click(sh, radio);
            // If the click has not selected the button it is selected directly; otherwise the step
            // would come back here on each call.
            if (!r->getSelected()) r->select();
            click(sh, "Button_Contract_SwitchToEngine");
            return false;
        }
        // The company's own offers, or every rival's.
        auto* companies = find<gui::ComboBox>(sh, "Combo_Contract_Company");
        // The box's first entry stands for the rivals' offers. pick() is called only when the box
        // shows something else, so a list already set is not disturbed.
        const std::string want = own ? std::string("Lang Motors") : companies->getItem(0)->getText();
        if (companies->getText() != want && !pick(companies, want)) return false;
        wait = 0;
        return true;
    };
    // The first row whose selection shows a button: the header row first.
    auto pickOffer = [&](const char* button) {
        // Which button appears depends on the offer selected, so the rows are selected one after
        // another until the wanted one shows. If it is already visible the loop does not run and
        // the selection stays as it is.
        gui::Sheet* sh = studioSheet();
        auto* offers = find<gui::List>(sh, "List_Contract_Models");
        for (int i = 1; i < static_cast<int>(offers->getNumberOfItems()) && !visible(sh, button); ++i) {
            offers->clearSelection();
            offers->selectItem(i);
        }
        return visible(sh, button);
    };
    // The old text is removed first, since typed keys would otherwise join it. The click gives the
    // box the focus for the keys; when it fails, the text is set directly.
    auto typeInto = [&](const char* box, const std::string& what) {
        find<gui::TextBox>(studioSheet(), box)->setText("");
        if (!click(studioSheet(), box)) find<gui::TextBox>(studioSheet(), box)->setText(what);
        else type(what);
    };
    Steps steps = {
        {"the studio", toStudio()},
        {"a rival's engine licensed", [&] {
             gui::Sheet* sh = studioSheet();
             // The order matters: pickOffer() runs only after openKind() has returned true, so it
             // searches the list of the right kind and company.
             if (!openKind("RadioButton_Radio_Contract_License", false) || !pickOffer("Button_Contract_Buy")) return false;
             find<gui::TextBox>(sh, "TextBox_Contract_NameModel")->setText("Lang Licensed");
             // The row is kept before the purchase, as the terms the player saw; the royalty
             // stored afterwards is compared with it.
             licenceRow = find<gui::List>(sh, "List_Contract_Models")->getSelection().front()->getText();
             scanTexts(sh, "design trading");
             screenshot("Licence.png");
             click(sh, "Button_Contract_Buy");
             // Read right after the click. The name typed above finds the new engine, and
             // RoyalityModel above 0 tells that it came by a licence and is not an own design.
             royalty = number("SELECT RoyalityPayment FROM EngineInfo WHERE Company_ID = 0 AND Name = 'Lang Licensed' "
                              "AND RoyalityModel > 0");
             screenshot("Licensed.png");
             return true;
         }},
        {"the company's engine offered", [&] {
             gui::Sheet* sh = studioSheet();
             if (!openKind("RadioButton_Radio_Contract_License", true) || !pickOffer("Button_Contract_Sell")) return false;
             typeInto("TextBox_Contracting_Sell", "40");
             typeInto("TextBox_Contracting_SigningFee", "5000");
             scanTexts(sh, "own design offered");
             screenshot("OfferOwn.png");
             click(sh, "Button_Contract_Sell");
             // The same 40 and 5000 that were typed above: change them in both places. The
             // expectation is exactly one engine on these terms.
             offered = number("SELECT COUNT(*) FROM EngineInfo WHERE Company_ID = 0 AND sellcost = 40 AND "
                              "ForSaleFee = 5000");
             return true;
         }},
        {"a supply contract", [&] {
             // This step is called many times, but the price is put in once: after the UPDATE the
             // count is above 0. The subquery picks an engine that is finished and not itself
             // bought from another company; if there is none, nothing is changed.
             gui::Sheet* sh = studioSheet();
             // Rivals put an engine up for sale only now and then, as their lines fall free: where
             // none has this spring, the first rival engine in the list is offered at a price.
             if (number("SELECT COUNT(*) FROM EngineInfo WHERE Company_ID > 0 AND RebadgeBuyFromCompID = -1 AND "
                        "RebadgeSellPrice > 0") == 0)
                 data->run("UPDATE EngineInfo SET RebadgeSellPrice = 650 WHERE Engine_ID = (SELECT MIN(Engine_ID) FROM "
                           "EngineInfo WHERE Company_ID > 0 AND RebadgeBuyFromCompID = -1 AND finDate <= 0)",
                           {});
             if (!openKind("RadioButton_Radio_Contract_Purchase", false) || !pickOffer("Button_Contract_Buy_Purchase"))
                 return false;
             find<gui::TextBox>(sh, "TextBox_Contract_Purchase_NameModel")->setText("Lang Supplied");
             typeInto("TextBox_Contract_Buy_Amount_Puchase_HowMany", "120");
             scanTexts(sh, "supply contract");
             screenshot("Supply.png");
             // Taken directly before the click, so that the difference is what this purchase added
             // and not the licensed engine from the step before.
             const long long before = number("SELECT COUNT(*) FROM EngineInfo WHERE Company_ID = 0");
             click(sh, "Button_Contract_Buy_Purchase");
             supplied = number("SELECT COUNT(*) FROM EngineInfo WHERE Company_ID = 0") - before;
             return true;
         }},
        {"the contracts held", [&] {
             gui::Sheet* sh = studioSheet();
             auto* held = find<gui::List>(sh, "List_Contract_Manage_Models");
             if (!held || !held->isVisibleInTree()) {
                 click(sh, "Button_Contract_SwitchToManage");
                 return false;
             }
             manageRows = static_cast<long long>(held->getNumberOfItems());
             scanTexts(sh, "contracts held");
             screenshot("Contracts.png");
             hideWindows(sh);
             return true;
         }},
        {"back to the office from the studio", studioToOffice()},
        {"a month with the contracts", monthsUntil("the contracts", [] { return true; })},
    };
    stage("WholeGame3", "WholeGame2", std::move(steps));

    EXPECT_GT(royalty, 0) << "the licensed engine is not among the company's";
    // The dollar sign and the space enclose the number, so a royalty of 4 is not found in "$40 ".
    EXPECT_NE(licenceRow.find("$" + std::to_string(royalty) + " "), std::string::npos) << licenceRow;
    EXPECT_EQ(offered, 1) << "the company's engine is not offered at its terms";
    EXPECT_EQ(supplied, 1) << "the supplied engine is not among the company's";
    EXPECT_GT(manageRows, 0) << "the supply contract is not listed";
}

// ---- 4. racing ----

namespace {
// Must be the series' exact Name in the Racing table, since the queries look it up by it. Stage 5
// uses it too, to find the champions of the season raced here.
const char* const kSeries = "Formula Engine Trophy";
}

// The end of the season is read from the save when the series is entered, and the steps after it
// depend on that: the months are played up to it, and the standings are read in that same month.
TEST_F(WholeGame, Stage4_RacingSeriesEnteredAndRacedThroughItsSeason) {
    long long entries = -1, standingsRows = -1, savedTeams = -1, racesWithEngine = -1;
    std::string engine, standings;
    int seasonEnd = -1;
    Steps steps = {
        {"the race track", toRacing()},
        {"the series entered with the vehicle's engine", [&] {
             gui::Sheet* sh = racingSheet();
             auto* series = find<gui::List>(sh, "List_Setup_RacingSeries");
             const int row = seriesRow(series, kSeries, "Button_UpperPanel_Setup");
             if (row < 0) return false;
             // The series is selected again until its set-up button shows; the rest of the step
             // needs the series' panel to be open.
             if (!visible(sh, "Button_Setup_Engine_Setup")) {
                 series->clearSelection();
                 series->selectItem(row);
                 return false;
             }
             if (engine.empty())
                 engine = words("SELECT e.Name FROM EngineInfo e JOIN CarInfo c ON c.Engine_ID = e.Engine_ID WHERE c.Car_ID = ?",
                                {carId()});
             // This stands before the part that opens the window. The first pass falls through,
             // sets wait to 1 and presses Select Engine; the next finds the window and chooses the
             // engine; the one after finds it closed, wait becomes 2, and the set-up is completed
             // below.
             if (visible(sh, "Win_Racing_Engine")) {
                 auto* engines = find<gui::List>(sh, "List_Engine_Selected");
                 // The list is searched by the name of the engine built into the vehicle, so that
                 // the races later count for that engine.
                 const int mine = rowHolding(engines, engine);
                 if (mine < 0) return false;
                 engines->clearSelection();
                 engines->selectItem(mine);
                 scanTexts(sh, "racing engines");
                 screenshot("RacingEngine.png");
                 click(sh, "Button_Racing_Engine_Selected");
                 return false;
             }
             if (++wait == 1) {
                 click(sh, "Button_Setup_Engine_SelectEngine");
                 return false;
             }
             find<gui::ScrollBar>(sh, "HScrollBar_AdjustRacingEngine_Numbers")->setPercentage(0.2f);
             scanTexts(sh, "racing set-up");
             screenshot("RacingSetUp.png");
             click(sh, "Button_Setup_Engine_Setup");
             // Entering the series leaves one RacingBudget row for company 0, which is expected to
             // be the only one.
             entries = number("SELECT COUNT(*) FROM RacingBudget WHERE CompID = 0");
             seasonEnd = static_cast<int>(number("SELECT EndTurn FROM Racing WHERE Name = ?", {kSeries}));
             wait = 0;
             return true;
         }},
        {"back to the office from the track", racingToOffice()},
        // The season's months to its last race, each through the month-end screen.
        {"months until the season's last race", monthsUntil("the racing season", [&] {
             // Turns the running month into the month of the year, 1 to 12. Taking 1 off first
             // keeps December at 12: 23405 gives 23404 % 12 + 1 = 5, and 23412 gives 23411 % 12 +
             // 1 = 12, where a plain remainder would give 0.
             return (monthIndex() - 1) % 12 + 1 == seasonEnd;
         })},
        {"the race track after the season", toRacing()},
        {"the season's standings", [&] {
             gui::Sheet* sh = racingSheet();
             auto* series = find<gui::List>(sh, "List_Review_RacingSeries");
             const int row = seriesRow(series, kSeries, "Button_UpperPanel_View");
             if (row < 0) return false;
             series->clearSelection();
             series->selectItem(row);
             standings = text(sh, "Label_CurrentResultsListing");
             // One line of the listing is not counted as a team, so six line ends mean five rows.
             standingsRows = std::count(standings.begin(), standings.end(), '\n') - 1;
             // DISTINCT counts a company once however many rows it has in the season, to match a
             // listing with one row for each team.
             savedTeams = number("SELECT COUNT(DISTINCT CompID) FROM RacingHistory WHERE Series = (SELECT IndexID FROM Racing "
                                 "WHERE Name = ?) AND Year = ?",
                                 {kSeries, static_cast<long long>(monthIndex() / 12)});
             racesWithEngine = number("SELECT COUNT(*) FROM RacingHistory WHERE EngineID = (SELECT Engine_ID FROM CarInfo "
                                      "WHERE Car_ID = ?) AND Year = ?",
                                      {carId(), static_cast<long long>(monthIndex() / 12)});
             scanTexts(sh, "racing standings");
             screenshot("RacingStandings.png");
             return true;
         }},
        {"back to the office after the standings", racingToOffice()},
    };
    stage("WholeGame4", "WholeGame3", std::move(steps));

    EXPECT_EQ(entries, 1) << kSeries;
    EXPECT_GT(seasonEnd, 0);
    // The listing is numbered by place, so "1. " shows that it has a leader and is not an empty
    // heading.
    EXPECT_NE(standings.find("1. "), std::string::npos) << standings;
    EXPECT_GT(savedTeams, 0);
    EXPECT_EQ(standingsRows, savedTeams) << standings;
    EXPECT_GT(racesWithEngine, 0) << "the vehicle's engine raced in no race of the season";
}

// ---- 5. a year with the rivals ----

TEST_F(WholeGame, Stage5_AYearWithTheRivalsStockMarketAndPastSeasons) {
    int months = 0, monthsBothSold = 0;
    long long stockRows = -1, publicRivals = -1, champions = -1, championRows = -1;
    std::string championsListing;
    Steps steps = {
        {"twelve months", monthsUntil("a year with the rivals", [&] {
             // December is a multiple of 12 and would fall into the next year, so one is taken off
             // there. 23401 gives 1950 and month 1; 23412 gives 1951 - 1 = 1950, and the line
             // below makes (23412 + 11) % 12 + 1 = 12 of it.
             const long long year = monthIndex() / 12 - ((monthIndex() % 12) == 0 ? 1 : 0);
             const long long month = (monthIndex() + 11) % 12 + 1;
             // The company condition is pasted into the query: ID 0 is the player and the IDs
             // above 0 are the rivals. A month without rows counts as 0 sold.
             auto soldBy = [&](const char* who) {
                 return number(std::string("SELECT IFNULL(SUM(Sales), 0) FROM MonthlyAutoBreakdown WHERE ") + who +
                                   " AND Year = ? AND Month = ?",
                               {year, month});
             };
             // A month counts only when both sides sold in it. Ten of the twelve are asked for
             // below, so two weak months do not fail the stage.
             if (soldBy("CompanyID = 0") > 0 && soldBy("CompanyID > 0") > 0) ++monthsBothSold;
             // The condition counts its own calls and ends the months on the twelfth, so it has to
             // be evaluated once for each month.
             return ++months == 12;
         })},
        {"the finance screen", toFinance()},
        {"the stock market", [&] {
             gui::Sheet* sh = financeSheet();
             if (!visible(sh, "List_Stock")) {
                 hideWindows(sh);
                 click(sh, "Button_UpperPanel_Stocks");
                 return false;
             }
             stockRows = static_cast<long long>(find<gui::List>(sh, "List_Stock")->getNumberOfItems());
             // The player's company is left out here, and the expectation adds it again: 5 public
             // rivals must give 6 rows in the market's list.
             publicRivals = number("SELECT COUNT(*) FROM CompanyList WHERE ACTIVE > 0 AND STOCKS_PRICE > 0 AND ID != 0");
             scanTexts(sh, "stock market");
             screenshot("StockMarket.png");
             return true;
         }},
        {"back to the office from finance", financeToOffice()},
        {"the race track for the past seasons", toRacing()},
        {"last year's champions", [&] {
             gui::Sheet* sh = racingSheet();
             auto* series = find<gui::List>(sh, "List_ResultsSeries");
             if (!series || !series->isVisibleInTree()) {
                 click(sh, "Button_UpperPanel_Results");
                 return false;
             }
             const int row = rowNamed(series, kSeries);
             if (row < 0) return false;
             series->clearSelection();
             series->selectItem(row);
             // Filled for the series just selected; while it is empty the step is repeated.
             auto* years = find<gui::List>(sh, "List_ResultsYear");
             if (!years || years->getNumberOfItems() == 0) return false;
             // atoll reads the number at the start of the first row. No year is selected here, so
             // the listing read below must be that of the first year in the list.
             const long long year = std::atoll(years->getItem(0)->getText().c_str());
             championsListing = text(sh, "Label_ResultsListing");
             // As with the standings, one line is taken as not belonging to a champion.
             championRows = std::count(championsListing.begin(), championsListing.end(), '\n') - 1;
             champions = number("SELECT COUNT(*) FROM RacingChamps WHERE Series = (SELECT IndexID FROM Racing WHERE Name = ?) AND "
                                "Year = ?",
                                {kSeries, year});
             scanTexts(sh, "past seasons");
             screenshot("PastSeasons.png");
             return true;
         }},
        {"back to the office from the track", racingToOffice()},
    };
    stage("WholeGame5", "WholeGame4", std::move(steps));

    EXPECT_EQ(months, 12);
    EXPECT_GE(monthsBothSold, 10) << "months in which the company and its rivals both sold";
    EXPECT_GT(publicRivals, 0) << "no rival is public";
    EXPECT_EQ(stockRows, publicRivals + 1) << "the company and every public rival on the stock market";
    EXPECT_GT(champions, 0);
    EXPECT_EQ(championRows, champions) << championsListing;
}
// ---- 6. the portfolio ----

TEST_F(WholeGame, Stage6_PortfolioRatingsTrimModelYearPartModifiedAndRefit) {
    long long car = -1, gearbox = -1, gearboxRating = -1, refitStored = -1, trims = -1, modelYears = -1;
    // For each rating the text on the page and the figure in the save, compared after the stage
    // has run.
    std::map<std::string, std::pair<std::string, long long>> ratings;
    std::string gearboxPreview;
    Steps steps = {
        {"the studio", toStudio()},
        {"the vehicle's page and its ratings", [&] {
             gui::Sheet* sh = studioSheet();
             car = carId();
             auto* list = find<gui::List>(sh, "List_ViewParts");
             // Both the list and a rating label must be visible before anything is read: the label
             // shows that a vehicle has been selected and its page is open.
             if (!list || !list->isVisibleInTree() || !visible(sh, "Label_VehicleView_Rating_OverallVAL")) {
                 if (!click(sh, "Button_View_Auto")) click(sh, "Button_UpperPanel_View");
                 const int row = rowHolding(list, kCar, 1);
                 if (row >= 0 && list->isVisibleInTree()) list->selectItem(row);
                 return false;
             }
             // The label for Performance ends in "Val" and the others in "VAL", and a name is
             // looked up as written. The cast cuts off the decimals, so a stored 63.8 is expected
             // on the page as 63/100.
             for (const char* r : {"Overall", "Performance", "Safety", "Quality", "Dependability"})
                 ratings[r] = {text(sh, std::string("Label_VehicleView_Rating_") + r + (r == std::string("Performance") ? "Val" : "VAL")),
                               number(std::string("SELECT CAST(Rating_") + r + " AS INTEGER) FROM CarInfo WHERE Car_ID = ?", {car})};
             scanTexts(sh, "vehicle page");
             screenshot("VehiclePage.png");
             hideWindows(sh);
             return true;
         }},
        {"a new trim", [&] {
             gui::Sheet* sh = studioSheet();
             if (!vehicleChosen(kCar)) return false;
             // The name box shows that the trim's set-up is open. vehicleChosen() has run just
             // before on this pass too, and it must not select the row again, as that would close
             // the set-up.
             if (!visible(sh, "TextBox_ModVehicle_CarSubName")) {
                 click(sh, "Button_ModVehicle_NewTrim");
                 return false;
             }
             find<gui::TextBox>(sh, "TextBox_ModVehicle_CarSubName")->setText("");
             click(sh, "TextBox_ModVehicle_CarSubName");
             type("Deluxe");
             scanTexts(sh, "new trim");
             screenshot("NewTrim.png");
             // Counted after the name is typed and directly before the button, so that the
             // difference is the one trim made here.
             const long long before = vehiclesNamed("1");
             click(sh, "Button_ModVehicle_QuickTrim");
             trims = vehiclesNamed("1") - before;
             hideWindows(sh);
             return true;
         }},
        // The model year goes through the vehicle designer with the vehicle's sliders and body.
        {"a new model year", [&] {
             gui::Sheet* sh = studioSheet();
             // The second half of a condition: it is joined to YearBuilt to give, for example,
             // "YearBuilt = 1951".
             const std::string year = " = " + std::to_string(monthIndex() / 12);
             // The windows are asked for from the last to the first: the build window, then the
             // designer, then the modification window. Each call thus goes on from the furthest
             // point reached. In the opposite order an earlier window would be worked on again and
             // the build never reached.
             if (visible(sh, "TextBox_Design_Car_CarName")) {
                 scanTexts(sh, "model year build");
                 screenshot("ModelYearBuild.png");
                 const long long before = vehiclesNamed("YearBuilt" + year);
                 click(sh, "Button_Design_Vehicle_GDC_Build");
                 modelYears = vehiclesNamed("YearBuilt" + year) - before;
                 hideWindows(sh);
                 return true;
             }
             if (visible(sh, "Button_Design_Car_EST_Build")) {
                 screenshot("ModelYearDesigner.png");
                 // Opens the window with the vehicle's name; the vehicle itself is built by the
                 // button in that window on a later call.
                 click(sh, "Button_Design_Car_EST_Build");
                 return false;
             }
             if (!vehicleChosen(kCar)) return false;
             if (!visible(sh, "Button_ModVehicle_Ok")) {
                 click(sh, "Button_ModVehicle_NewModelYear");
                 return false;
             }
             scanTexts(sh, "new model year");
             screenshot("NewModelYear.png");
             click(sh, "Button_ModVehicle_Ok");
             return false;
         }},
        {"the vehicle's gearbox modified", gearboxModified([&] {
             // Asked for through a function because car is still -1 while this list of steps is
             // put together; it is known once the step for the vehicle's page has run.
             gearbox = number("SELECT Gearbox_ID FROM CarInfo WHERE Car_ID = ?", {car});
             return gearbox;
         }, &gearboxPreview, &gearboxRating)},
        {"the vehicle refitted with it",
         refitted([&](gui::List* vehicles) { return rowHolding(vehicles, kCar); }, [&] { return vehiclesNamed("1"); },
                  &refitStored)},
        {"back to the office from the portfolio", studioToOffice()},
    };
    stage("WholeGame6", "WholeGame5", std::move(steps));

    EXPECT_EQ(ratings.size(), 5u);
    // The text must match in full, with "/100" and no spaces: a saved 63 is expected as "63/100".
    for (const auto& [rating, pair] : ratings)
        EXPECT_EQ(pair.first, std::to_string(pair.second) + "/100") << rating << " on the vehicle's page";
    EXPECT_EQ(trims, 1) << "the new trim";
    EXPECT_EQ(modelYears, 1) << "the new model year";
    // An ASSERT, because the line below cuts the text at this arrow and would cut at a wrong place
    // if it were missing.
    ASSERT_NE(gearboxPreview.find("-> "), std::string::npos) << gearboxPreview;
    // What follows the arrow is the new rating; the 3 skips the arrow and its space. A preview
    // ending in "41 -> 47" gives "47", which must be the rating stored for the modified gearbox.
    EXPECT_EQ(gearboxPreview.substr(gearboxPreview.find("-> ") + 3), std::to_string(gearboxRating)) << gearboxPreview;
    EXPECT_EQ(refitStored, 1) << "the refit's new trim";
}

// ---- 7. the map's pages and the magazine ----

TEST_F(WholeGame, Stage7_CityCompetitionAndMagazineShowTheVehicle) {
    std::string city;
    long long companies = -1, savedCompanies = -1, rivalVehicles = -1;
    int ownVehicleRow = -1, magazinePagesWithCar = 0;
    std::string magazinePage;
    int frames = 0;
    Steps steps = {
        {"the world map", toMap()},
        {"the branch's city and its competition", [&] {
             gui::Sheet* sh = mapSheet();
             // Read once and kept. Of the cities where the vehicle is distributed the lowest ID is
             // taken, and it is turned into a string because the map's functions take city IDs
             // that way.
             if (city.empty()) city = std::to_string(number("SELECT MIN(City_ID) FROM CarDistro WHERE Company_ID = 0 AND Car_ID = ?",
                                                            {carId()}));
             if (!visible(sh, "Window_ViewComp")) {
                 if (!mapCityOpen(city)) return false;
                 scanTexts(sh, "city information");
                 screenshot("CityInfo.png");
                 click(sh, "Button_CityInfo_ViewComp");
                 return false;
             }
             auto* list = find<gui::List>(sh, "List_ViewComp_Companies");
             // Read before a company is chosen; it is later compared with the number of companies
             // the save has in this city.
             companies = static_cast<long long>(list->getNumberOfItems());
             const int own = rowHolding(list, "Lang Motors");
             if (own < 0) return false;
             list->clearSelection();
             list->selectItem(own);
             auto* vehicles = find<gui::List>(sh, "List_ViewComp_VehiclesLists");
             // Must be read before the rival is selected: the same list of vehicles is used for
             // whichever company is chosen.
             ownVehicleRow = rowHolding(vehicles, kCar);
             // A rival's models in the same city.
             const int rival = own == 0 ? 1 : 0;
             // The rival is the first row that is not the company's: row 1 when the company stands
             // in row 0, otherwise row 0. If the company is alone there is no row 1, rivalVehicles
             // stays at -1 and the expectation fails.
             if (rival < static_cast<int>(list->getNumberOfItems())) {
                 list->clearSelection();
                 list->selectItem(rival);
                 rivalVehicles = static_cast<long long>(vehicles->getNumberOfItems());
                 screenshot("CityCompetitionRival.png");
                 list->clearSelection();
                 // The company is selected again so that the texts scanned and the picture taken
                 // below show its own vehicles.
                 list->selectItem(own);
             }
             savedCompanies = static_cast<long long>(data->getCompaniesInCity(city).size());
             scanTexts(sh, "city competition");
             screenshot("CityCompetition.png");
             return true;
         }},
        {"back to the office from the map", mapToOffice()},
        {"the magazine", [&] {
             gui::Sheet* sh = officeSheet();
             // frames stays at 0 until the office is settled and the magazine's button has been
             // pressed, so the sixty calls for the page count from there.
             if (frames == 0) {
                 if (!inOffice() || !settleOffice("office")) return false;
                 click(sh, "Button_UpperPanel_Magazine");
             }
             // The browser draws its page over a few frames.
             if (++frames < 60) return false;
             BrowserWindow* browser = of->browser("WebBrowserReportsA");
             // The address is taken only from a visible window; otherwise it stays empty and the
             // expectation on it fails, instead of passing on a page that nobody could see.
             magazinePage = browser && visible(sh, "Window_WebBrowser_ReportsA") ? browser->getURL() : std::string();
             // The magazine's front page and the vehicle's review page name it.
             for (const std::string& page : {std::string("magazine.html"), std::to_string(carId()) + "-Review.html"})
                 if (readFile(fs::path(data->reportFolder) / page).find(kCar) != std::string::npos) ++magazinePagesWithCar;
             scanTexts(sh, "magazine");
             screenshot("Magazine.png");
             hideWindows(sh);
             return true;
         }},
    };
    stage("WholeGame7", "WholeGame6", std::move(steps));

    // The company itself is one of the rows, so more than one means at least one rival in the
    // city.
    EXPECT_GT(companies, 1) << "the company alone in its city";
    EXPECT_EQ(companies, savedCompanies);
    EXPECT_GE(ownVehicleRow, 0) << "the vehicle is not among the company's in its city";
    EXPECT_GT(rivalVehicles, 0) << "a rival in the city lists no models";
    EXPECT_NE(magazinePage.find("magazine.html"), std::string::npos) << magazinePage;
    // Each of the two pages adds one when it contains the vehicle's name, so 2 means that both do.
    // A page that names it several times still counts once.
    EXPECT_EQ(magazinePagesWithCar, 2) << "the vehicle in the magazine and its review";
}

