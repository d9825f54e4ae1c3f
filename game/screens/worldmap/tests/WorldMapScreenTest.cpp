// The world map through its widget tree on the tiny world: a picked city's window, map
// modes and legend, the factory windows (build, resize, sell, production lines,
// automatic production), the branch windows (build with the yearly limit, a vehicle's
// price and shipping distance), marketing budgets, saves and the way back to the office.
// Every lookup runs under the sheet lookup guard and every word must have English text.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "screens/common/tests/ScreenFixture.h"
#include "MapWindowFixture.h"
#include "app/CustomLayoutSheet.h"
#include "base/TextConversion.h"
#include "gui/Button.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/Image.h"
#include "gui/List.h"
#include "gui/TextBox.h"
#include "gui/Window.h"
#include "gui/testing/WordRows.h"
#include "localization/ScreenTexts.h"
#include "os/Portability.h"
#include "screens/common/UiServices.h"
#include "screens/worldmap/WorldMapScreen.h"

using worldmap::WorldMapScreen;

class WorldMapScreenTest : public MapWindowFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        ASSERT_TRUE(makeGame("Map", 1920, 1));
        // The report templates, so the chart buttons' pages can be written.
        for (const auto& e : std::filesystem::directory_iterator(VT_CONTENT_DIR "/Veltrano/Sites"))
            std::filesystem::copy_file(e.path(), user + "Sites/" + e.path().filename().string(),
                                       std::filesystem::copy_options::overwrite_existing);
        gd->reportTemplatesRead_ = false;
        // The year's map look: plain, branch, factory and both markers.
        MapInfo& map = services->addMap(*services->selectedMap());  // the stored one
        MapChange change;
        change.year = 1900;
        change.cityTexture = "dotCity";
        change.branchTexture = "dotBranch";
        change.factoryTexture = "dotFactory";
        change.blendTexture = "dotBoth";
        change.blendBranchAndFactory = true;
        map.MapChanges[1900] = change;
        startMap();
    }
    // The amount of a money text ("$1,234" -> 1234).
    static std::int64_t amountOf(std::string text) {
        std::string digits;
        for (char c : text)
            if (c >= '0' && c <= '9') digits += c;
        return std::atoll(digits.c_str());
    }
    std::int64_t number(const std::string& sql) { return std::atoll(value(sql).c_str()); }
    // One of the player's designs, ready to build and sell.
    void addPlayerCar(int id) {
        gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Creator_ID, Name, Trim, Chassis_ID, Engine_ID, Gearbox_ID, "
                 "CarType, unitcost, manureq, Status, Completion_Time, isRaceCar, YearBuilt) VALUES (" +
                 std::to_string(id) + ", 0, 0, 'Roadster', 'Oak', 1, 1, 1, 'Sedan', 900, 20, 1, 0, 0, 1920)");
    }
    void finishFactories() { gd->exec("UPDATE FactoryInfo SET Finish_Turns = 0 WHERE Company_ID = 0"); }
    void buildFactoryIn(const std::string& city) {
        screen->selectCity(city);
        press("Button_CityInfo_Factories");
        ASSERT_TRUE(n("Panel_FactoryBuild").getVisible());
        n<gui::ScrollBar>("HScrollBar_BuildFactory_FactoryLines").setPercentage(0.5f);
        press("Button_BuildFactory_Build");
    }
};

TEST_F(WorldMapScreenTest, PickedCityShowsItsFiguresAndWindows) {
    screen->selectCity("3");
    EXPECT_TRUE(n("Window_CityInfo").getVisible());
    EXPECT_EQ(textOf("Label_CityInfo_Population_Value"),
              addThousandsSeparators(value("SELECT CAST(City_POPULATION AS INTEGER) FROM CitiesInfo WHERE City_ID = 3")));
    EXPECT_EQ(textOf("Button_CityInfo_Factories"), fake->words.at(99));
    EXPECT_EQ(n<gui::Window>("Window_CityInfo").getTitleBarText(), fake->words.at(428));
    EXPECT_EQ(fake->sounds.back(), "Ding");
    // An id the save has no city for leaves the window as it was (not a nameless city taxed
    // at -100 %).
    const std::string tax = textOf("Label_CityInfo_Tax_Value");
    screen->selectCity("999");
    EXPECT_TRUE(n("Window_CityInfo").getVisible());
    EXPECT_EQ(screen->selectedCity(), "999");
    EXPECT_EQ(textOf("Label_CityInfo_Population_Value"),
              addThousandsSeparators(value("SELECT CAST(City_POPULATION AS INTEGER) FROM CitiesInfo WHERE City_ID = 3")));
    EXPECT_EQ(textOf("Label_CityInfo_Tax_Value"), tax);
    // A city whose row has no name is still shown with its own figures.
    gd->exec("UPDATE CitiesInfo SET City_NAME = '', City_POPULATION = 4321 WHERE City_ID = 1");
    screen->selectCity("1");
    EXPECT_EQ(textOf("Label_CityInfo_Population_Value"), "4,321");
    EXPECT_EQ(textOf("Label_CityInfo_Name"), ", " + gd->getCityCountryFromID(1));
}

// The city window writes its texts in the normal font at size 12, white: the government's
// word by its exact text, and the fuel's cheapest step read in double precision.
TEST_F(WorldMapScreenTest, TheCityWindowsGovernmentAndFuelFollowTheirTexts) {
    const struct {
        const char* government;
        int word;
    } rows[] = {{"1", 55}, {"0", 56}, {"-1", 57}, {"2", 57}};
    gd->exec("UPDATE CitiesInfo SET City_GAS = 0.55, City_NAME = 'Manchester Upon Irwell', "
             "City_COUNTRY = 'United Kingdom' WHERE City_ID = 3");
    for (const auto& r : rows) {
        SCOPED_TRACE(r.government);
        gd->exec(std::string("UPDATE CitiesInfo SET City_GOVERN = ") + r.government + " WHERE City_ID = 3");
        screen->selectCity("3");
        for (const char* label : {"Label_CityInfo_Government_Value", "Label_CityInfo_Name"}) {
            const auto& t = n<gui::TextUser>(label);
            ASSERT_FALSE(t.getTextSegments().empty()) << label;
            EXPECT_EQ(t.getTextSegments().front().font, fake->getFontName(1, 12)) << label;
            EXPECT_EQ(t.getTextSegments().front().colour, gui::ColourValue::White) << label;
        }
        EXPECT_EQ(textOf("Label_CityInfo_Government_Value"), fake->words.at(r.word));
        EXPECT_EQ(textOf("Label_CityInfo_Name"), "Manchester Upon Irwell, United Kingdom");
        EXPECT_EQ(n<gui::Image>("Image_CityInfo_Fuel_Value").getImageName(), "4hstars.dds");
    }
}

TEST_F(WorldMapScreenTest, TheImportTaxRowShowsWhatAForeignCityChargesOnlyWhileImportsAreTaxed) {
    // The head office is in Oakton (Westland, tax 1.2); N'Djamena is abroad, Pine at home.
    gd->exec("UPDATE CitiesInfo SET City_COUNTRY = CASE City_ID WHEN 1 THEN 'Chad' ELSE 'Westland' END, "
             "City_TAX = 1.2 WHERE City_ID IN (2, 3)");
    const auto rows = {"Label_CityInfo_ImportTax", "Label_CityInfo_ImportTax_Value", "Button_CityInfo_ImportTax_Help"};
    gd->importTax = false;
    screen->selectCity("1");
    for (const char* row : rows) EXPECT_FALSE(n(row).getVisible()) << row;
    // The option is the game's: the map words its row when it is built for such a game.
    gd->importTax = true;
    screen->exit();
    screen->enter();
    struct Case {
        const char* city;
        double tax;
        const char* shown;
    } cases[] = {
        {"1", 1.5, "15.0%"},  // half the difference of 0.3
        {"1", 1.3, "8.0%"},   // a difference under 0.16 pays the least, 8%
        {"3", 1.9, ""},       // at home: "Off"
    };
    for (const Case& c : cases) {
        gd->exec("UPDATE CitiesInfo SET City_TAX = " + std::to_string(c.tax) + " WHERE City_ID = " + c.city);
        screen->selectCity(c.city);
        for (const char* row : rows) EXPECT_TRUE(n(row).getVisible()) << row;
        EXPECT_EQ(textOf("Label_CityInfo_ImportTax_Value"), *c.shown ? c.shown : fake->words.at(585)) << c.city << " " << c.tax;
    }
    EXPECT_EQ(textOf("Label_CityInfo_ImportTax"), fake->words.at(14756));
}

TEST_F(WorldMapScreenTest, MapModesColourTheMarkersAndTheLegendExplainsThem) {
    // The head office's city 2 has a branch and a factory: its marker says so.
    EXPECT_EQ(markers.materials[1], "dotCity");
    EXPECT_EQ(markers.materials[2], "dotBoth");
    const std::string plain = markers.materials[1];
    // The maps button opens the mode panel low on the screen, with its leave button; it
    // never closes it.
    n("Button_MapExit").hide();
    for (int press_ = 0; press_ < 2; ++press_) {
        press("Button_UpperPanel_Maps");
        EXPECT_TRUE(n("MapPanel").getVisible());
        EXPECT_FLOAT_EQ(n("MapPanel").getPosition().y, screen->sheet()->getHeight() - 420);
        EXPECT_TRUE(n("Button_MapExit").getVisible());
    }
    // The legend keeps its own title; its swatches tell the mode.
    const std::string title = textOf("Label_Map_Legend");
    EXPECT_EQ(title, fake->words.at(2290));
    press("Button_MapPopulation");
    EXPECT_TRUE(n("MapLegend").getVisible());
    EXPECT_NE(markers.materials[1], plain);
    // Another mode recolours under the legend where it stands: a window raised over it stays in front.
    n<gui::Window>("Window_CityInfo").show();
    n<gui::Window>("Window_CityInfo").bringToFront();
    press("Button_MapManufacturing");
    EXPECT_EQ(screen->sheet()->getWindowsInZOrder().back()->getName(), "Window_CityInfo");
    n("Window_CityInfo").hide();
    press("Button_MapPopulation");
    EXPECT_FALSE(textOf("Label_Map10").empty());
    press("Button_MapInfrastructure");
    EXPECT_EQ(textOf("Label_Map1"), fake->words.at(2432));
    EXPECT_TRUE(textOf("Label_Map6").empty());  // five bands: the other slots are blank
    for (const char* mode : {"Button_MapWars", "Button_MapAI"}) {
        press(mode);
        EXPECT_EQ(textOf("Label_Map_Legend"), title) << mode;
    }
    press("Button_MapExit");
    EXPECT_FALSE(n("MapLegend").getVisible());
    EXPECT_FALSE(n("MapPanel").getVisible());
    EXPECT_EQ(markers.materials[1], plain);
    EXPECT_EQ(markers.materials[2], "dotBoth");
    // A gap in the city ids is passed over: no marker is asked for a city that is not there.
    gd->exec("DELETE FROM CitiesInfo WHERE City_ID = 2");
    markers.materials.clear();
    press("Button_MapExit");
    EXPECT_EQ(markers.materials.size(), 2u);
    EXPECT_EQ(markers.materials.count(2), 0u);
}

// The factory window opens beside the windows already open, under its own title.
TEST_F(WorldMapScreenTest, TheFactoryWindowOpensBesideTheBranchWindowUnderItsOwnTitle) {
    screen->selectCity("2");
    press("Button_CityInfo_Branch");
    ASSERT_TRUE(n("Window_Branch").getVisible());
    press("Button_CityInfo_Factories");
    EXPECT_TRUE(n("Window_Factory").getVisible());
    EXPECT_TRUE(n("Window_Branch").getVisible());
    EXPECT_EQ(n<gui::Window>("Window_Factory").getTitleBarText(), fake->words.at(445));
    // A factory is resized; a city without one (3) is built in.
    EXPECT_TRUE(n("Button_Factory_Expand").getVisible());
    EXPECT_FALSE(n("Button_Factory_Build").getVisible());
    press("Button_CityInfo_Factories");
    screen->selectCity("3");
    press("Button_CityInfo_Factories");
    EXPECT_TRUE(n("Button_Factory_Build").getVisible());
    EXPECT_FALSE(n("Button_Factory_Expand").getVisible());
    EXPECT_TRUE(n("Panel_FactoryBuild").getVisible());
}

TEST_F(WorldMapScreenTest, BuildingAFactoryBooksItsCostsAndLogsIt) {
    screen->selectCity("3");
    press("Button_CityInfo_Factories");
    ASSERT_TRUE(n("Panel_FactoryBuild").getVisible());
    n<gui::ScrollBar>("HScrollBar_BuildFactory_FactoryLines").setPercentage(0.5f);
    n<gui::ScrollBar>("HScrollBar_BuildFactory_Tech").setPercentage(0.25f);
    const std::int64_t shown = amountOf(textOf("Label_BuildFactory_CostVAL"));
    const std::string lines = textOf("Label_FactoryBuild_BuildLinesAmountVal");
    ASSERT_GT(shown, 0);
    press("Button_BuildFactory_Build");
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_FALSE(n("Window_Factory").getVisible());
    EXPECT_EQ(markers.materials[3], "dotFactory");
    EXPECT_EQ(number("SELECT Built_Cost FROM FactoryInfo WHERE Company_ID = 0 AND City_ID = 3"), shown);
    EXPECT_EQ(value("SELECT MaxCarsInProduction FROM FactoryInfo WHERE Company_ID = 0 AND City_ID = 3"), lines);
    const std::int64_t months = number("SELECT CAST(Finish_Turns AS INTEGER) FROM FactoryInfo WHERE City_ID = 3 AND Company_ID = 0");
    EXPECT_EQ(number("SELECT MonthlyConstructCosts FROM FactoryInfo WHERE City_ID = 3 AND Company_ID = 0"),
              shown / std::max<std::int64_t>(1, months));
    EXPECT_EQ(value("SELECT FactoryName FROM FactoryInfo WHERE City_ID = 3 AND Company_ID = 0"),
              gd->getCityNameFromID(3) + fake->words.at(14947));
    EXPECT_EQ(value("SELECT Picture FROM PlayerActions ORDER BY rowid DESC LIMIT 1"), "newFactory.png");
    // The city now has a factory under construction: the build panel says so.
    press("Button_CityInfo_Factories");
    EXPECT_TRUE(n("Panel_FactoryNoBuild").getVisible());
    EXPECT_EQ(textOf("Label_Factory_NoBuildFactory_Message"), fake->words.at(629).substr(0, 10) +
                                                                  textOf("Label_Factory_NoBuildFactory_Message").substr(10));
    EXPECT_NE(textOf("Label_Factory_NoBuildFactory_Message").find(std::to_string(months)), std::string::npos);
}

TEST_F(WorldMapScreenTest, ADatabaseErrorNeverMakesACityLookFree) {
    // The factory of the head office's city, in view when its table can no longer be read:
    // neither Expand nor the details say there is none, nor offer to resize it.
    finishFactories();
    screen->selectCity("2");
    press("Button_CityInfo_Factories");
    ASSERT_TRUE(n("Panel_FactorViewDetails").getVisible());
    gd->exec("ALTER TABLE FactoryInfo RENAME TO FactoryInfoGone");
    for (const char* button : {"Button_Factory_Expand", "Button_Factory_ViewDetails"}) {
        n("Win_Design_Error").hide();
        press(button);
        EXPECT_FALSE(n("Panel_FactoryResize").getVisible()) << button;
        EXPECT_FALSE(n("Panel_FactoryNoBuild").getVisible()) << button;
        EXPECT_TRUE(n("Win_Design_Error").getVisible()) << button;
    }
    press("Button_CityInfo_Factories");
    n("Win_Design_Error").hide();
    screen->selectCity("3");
    press("Button_CityInfo_Factories");
    EXPECT_FALSE(n("Panel_FactoryBuild").getVisible());
    EXPECT_TRUE(n("Win_Design_Error").getVisible());
    EXPECT_EQ(fake->sounds.back(), "Error");
}

// A factory still being built is not resized (the resize's finish would end the construction
// early, its last months unpaid), and the retool's notice about it goes with the next panel.
TEST_F(WorldMapScreenTest, AFactoryStillBeingBuiltIsNotResizedAndItsRetoolNoticeGoesWithTheNextPanel) {
    buildFactoryIn("3");
    const std::int64_t months =
        number("SELECT CAST(Finish_Turns AS INTEGER) FROM FactoryInfo WHERE City_ID = 3 AND Company_ID = 0");
    ASSERT_GT(months, 0);
    press("Button_CityInfo_Factories");
    ASSERT_TRUE(n("Button_Factory_Expand").getVisible());
    press("Button_Factory_Expand");
    EXPECT_FALSE(n("Panel_FactoryResize").getVisible());
    EXPECT_TRUE(n("Panel_FactoryNoBuild").getVisible());
    EXPECT_EQ(textOf("Label_Factory_NoBuildFactory_Message"), fake->formatWord(629, months));
    press("Button_Factory_Retool");
    ASSERT_TRUE(n("Panel_FactoryModConstruction").getVisible());
    press("Button_Factory_ViewDetails");
    EXPECT_TRUE(n("Panel_FactoryNoBuild").getVisible());
    EXPECT_FALSE(n("Panel_FactoryModConstruction").getVisible());
    // Gone while the window shows it (as a district sale leaves the city window): no resize of
    // nothing to pay for.
    finishFactories();
    press("Button_Factory_ViewDetails");
    ASSERT_TRUE(n("Panel_FactorViewDetails").getVisible());
    gd->exec("DELETE FROM FactoryInfo WHERE Company_ID = 0 AND City_ID = 3");
    press("Button_Factory_Expand");
    EXPECT_FALSE(n("Panel_FactoryResize").getVisible());
    EXPECT_EQ(textOf("Label_Factory_NoBuildFactory_Message"), fake->words.at(1410));
}

// A resize that finishes in the month it is ordered (a city without resources, no shares:
// trunc((5 x (50 / 100 x 1.6 / 100) + 1.01^21 x 12 / Lmax) x 1.25) = 0 months) is queued and
// told as done.
TEST_F(WorldMapScreenTest, AResizeFinishingInItsOwnMonthIsToldAsOrdered) {
    finishFactories();
    gd->exec("UPDATE CitiesInfo SET City_RESOURCES = 0, City_INF = 100 WHERE City_ID = 2");
    screen->selectCity("2");
    press("Button_CityInfo_Factories");
    press("Button_Factory_Expand");
    ASSERT_TRUE(n("Panel_FactoryResize").getVisible());
    n<gui::ScrollBar>("HScrollBar_ResizeFactory_FactoryLines").setPercentage(0);
    n<gui::ScrollBar>("HScrollBar_ResizeFactory_Tech").setPercentage(0);
    ASSERT_EQ(textOf("Label_ResizeFactory_DateVAL"),
              std::to_string(gd->getCurrentTurn(true)) + "/" + std::to_string(gd->getCurrentYear(true)));
    press("Button_ResizeFactory_Resize");
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_FALSE(n("Win_Design_Error").getVisible());
    EXPECT_EQ(value("SELECT COUNT(*) FROM DelayedActions WHERE Type = 'FactoryResize' AND OtherInfo = '2'"), "1");
    EXPECT_EQ(value("SELECT RecentReport FROM PlayerActions ORDER BY rowid DESC LIMIT 1"),
              fake->formatWord(17085, gd->getCityNameFromID(2)));
}

// The factory can go while its resize panel is open (sold from the district window): the
// Resize then orders nothing, where a queued resize of nothing would be billed every month.
TEST_F(WorldMapScreenTest, AResizeOfAFactoryGoneSinceThePanelOpenedOrdersNothing) {
    buildFactoryIn("3");
    finishFactories();
    press("Button_CityInfo_Factories");
    press("Button_Factory_Expand");
    ASSERT_TRUE(n("Panel_FactoryResize").getVisible());
    gd->exec("DELETE FROM FactoryInfo WHERE Company_ID = 0 AND City_ID = 3");
    const std::int64_t actions = number("SELECT COUNT(*) FROM PlayerActions");
    const std::int64_t savings = number("SELECT LOBBYING_SAVINGS FROM CompanyList WHERE ID = 0");
    press("Button_ResizeFactory_Resize");
    EXPECT_EQ(fake->sounds.back(), "Error");
    EXPECT_TRUE(n("Win_Design_Error").getVisible());
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->words.at(27055));
    EXPECT_EQ(value("SELECT COUNT(*) FROM DelayedActions WHERE Type = 'FactoryResize'"), "0");
    EXPECT_EQ(number("SELECT COUNT(*) FROM PlayerActions"), actions);
    EXPECT_EQ(number("SELECT LOBBYING_SAVINGS FROM CompanyList WHERE ID = 0"), savings);
}

TEST_F(WorldMapScreenTest, ResizeQueuesTheRebuildAndSellingCreditsATenth) {
    buildFactoryIn("3");
    finishFactories();
    press("Button_CityInfo_Factories");
    EXPECT_TRUE(n("Panel_FactorViewDetails").getVisible());
    press("Button_Factory_Expand");
    ASSERT_TRUE(n("Panel_FactoryResize").getVisible());
    const std::string current = textOf("Label_ResizeFactory_ResizeCurrentLinesVal");
    EXPECT_EQ(current, value("SELECT MaxCarsInProduction FROM FactoryInfo WHERE Company_ID = 0 AND City_ID = 3"));
    n<gui::ScrollBar>("HScrollBar_ResizeFactory_FactoryLines").setPercentage(1);
    EXPECT_FALSE(n("Label_ResizeFactory_SIzeWarning").getVisible());
    n<gui::ScrollBar>("HScrollBar_ResizeFactory_FactoryLines").setPercentage(0);
    EXPECT_TRUE(n("Label_ResizeFactory_SIzeWarning").getVisible());  // fewer lines than now
    n<gui::ScrollBar>("HScrollBar_ResizeFactory_FactoryLines").setPercentage(1);
    const std::string newLines = textOf("Label_ResizeFactory_ResizeRedesignLinesVal");
    press("Button_ResizeFactory_Resize");
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_EQ(value("SELECT COUNT(*) FROM DelayedActions WHERE Type = 'FactoryResize' AND OtherInfo = '3'"), "1");
    // The order goes in the company's history with the lines it asked for.
    const std::string pine = gd->getCityNameFromID(3);
    EXPECT_EQ(value("SELECT Important || '|' || RecentReport || '|' || HistoricalReport FROM PlayerActions ORDER BY rowid DESC LIMIT 1"),
              "1|" + fake->formatWord(17085, pine) + "|" +
                  fake->formatWord(17086, gd->getCurrentTurn(true), gd->getCurrentYear(true), pine, std::atoi(newLines.c_str())));
    // A second resize while one is under way is refused with its months and the button that cancels it.
    press("Button_Factory_Expand");
    EXPECT_FALSE(n("Panel_FactoryResize").getVisible());
    EXPECT_TRUE(n("Panel_FactoryCantDo").getVisible());
    EXPECT_TRUE(n("Button_Factory_CantDo_Cancel").getVisible());
    const std::int64_t left = number("SELECT Year * 12 + Turn FROM DelayedActions WHERE Type = 'FactoryResize' AND "
                                     "OtherInfo = '3'") - (gd->getCurrentYear(true) * 12 + gd->getCurrentTurn(true));
    ASSERT_GT(left, 0);
    EXPECT_EQ(textOf("Label_Factory_CantDo_Message"), fake->formatWord(3357, left));

    const std::int64_t funds = number("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = 0");
    const std::int64_t sold = number("SELECT INCOME_SOLDASS FROM CompanyList WHERE ID = 0");
    const std::int64_t built = number("SELECT Built_Cost FROM FactoryInfo WHERE Company_ID = 0 AND City_ID = 3");
    press("Button_Factory_Sell");
    EXPECT_TRUE(n("Panel_FactorySell").getVisible());
    press("Button_FactoryClose_Yes");
    EXPECT_EQ(value("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID = 0 AND City_ID = 3"), "0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM DelayedActions WHERE Type = 'FactoryResize' AND OtherInfo = '3'"), "0");
    // A tenth of the cost is the month's income from sold assets; the month's revenue brings it into cash.
    EXPECT_EQ(number("SELECT INCOME_SOLDASS FROM CompanyList WHERE ID = 0"), sold + built / 10);
    EXPECT_EQ(number("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = 0"), funds);
    EXPECT_FALSE(n("Window_Factory").getVisible());
}

// The build estimate's units a month count the bought-in parts of the vehicle last picked in a
// production window (the figures themselves: FacilityRulesTest).
TEST_F(WorldMapScreenTest, TheBuildEstimateCountsTheBoughtInPartsOfTheVehiclePickedForProduction) {
    addPlayerCar(900);
    finishFactories();
    auto unitsIn3 = [&] {
        screen->selectCity("3");
        press("Button_CityInfo_Factories");
        EXPECT_TRUE(n("Panel_FactoryBuild").getVisible());
        n<gui::ScrollBar>("HScrollBar_BuildFactory_FactoryLines").setPercentage(0.5f);
        std::string units = textOf("Label_FactoryBuild_BuildUnitEstVal");
        units.erase(std::remove(units.begin(), units.end(), ','), units.end());
        press("Button_CityInfo_Factories");
        return std::atoll(units.c_str());
    };
    const long long own = unitsIn3();
    // The vehicle's chassis is bought from company 1.
    gd->exec("INSERT OR REPLACE INTO ChassisInfo (Chassis_ID, Company_ID, RebadgeBuyFromCompID) VALUES (1, 0, 1)");
    ASSERT_TRUE(gd->isOutsourcedComponentOrVehicle(1, 1));
    EXPECT_EQ(unitsIn3(), own) << "no vehicle picked yet";
    screen->selectCity("2");
    press("Button_CityInfo_Factories");
    press("Button_Factory_Produce");
    auto& list = n<gui::List>("List_FactoryMod_CarSelection_AviableCars");
    for (int i = 0; i < static_cast<int>(list.getNumberOfItems()); ++i)
        if (dynamic_cast<gui::TextUser*>(list.getItem(i))->getText().find("Roadster") != std::string::npos)
            list.selectItem(i);
    ASSERT_FALSE(list.getSelection().empty());
    n("Window_FactoryMod_CarSelector").hide();
    press("Button_CityInfo_Factories");
    EXPECT_GT(unitsIn3(), own);
}

TEST_F(WorldMapScreenTest, ProductionLinesAreSetForAVehicleAndBadAmountsRefused) {
    addPlayerCar(900);
    buildFactoryIn("3");
    finishFactories();
    // Stored stock in Pine and in N'Djamena.
    gd->exec("INSERT INTO ReserveStorage (CarID, CityID, Amount) VALUES (900, 3, 1200), (900, 1, 34)");
    screen->selectCity("3");
    press("Button_CityInfo_Factories");
    press("Button_Factory_Produce");
    ASSERT_TRUE(n("Window_FactoryMod_CarSelector").getVisible());
    auto& list = n<gui::List>("List_FactoryMod_CarSelection_AviableCars");
    ASSERT_GE(list.getNumberOfItems(), 1);
    int row = -1;
    for (int i = 0; i < static_cast<int>(list.getNumberOfItems()); ++i)
        if (dynamic_cast<gui::TextUser*>(list.getItem(i))->getText().find("Roadster") != std::string::npos) row = i;
    ASSERT_GE(row, 0);
    list.selectItem(row);
    EXPECT_EQ(textOf("Label_MM_FactorySelectedVehicle_Header"), fake->words.at(77));
    EXPECT_EQ(textOf("Label_FS_FactorySelected_VehicleTypeVal"), "Sedan");
    EXPECT_EQ(textOf("Label_FS_FactorySelected_LocalInvVal"), "1200");
    EXPECT_EQ(textOf("Label_FS_FactorySelected_GlobalInvVal"), "1234");
    n<gui::ScrollBar>("HScrollBar_FactoryMod_AssignLines").setPercentage(1);
    n<gui::ScrollBar>("HScrollBar_FactoryMod_ProductionSpeed").setPercentage(0.5f);
    // The bars put what they make into the amount box.
    const std::int64_t capacity = amountOf(textOf("TextBox_FactoryMod_Production_Amount"));
    ASSERT_GT(capacity, 0);
    // Half of what every line makes at half speed: the bars are fitted to it first, and a
    // speed that low is made on fewer lines.
    n<gui::TextBox>("TextBox_FactoryMod_Production_Amount").setText(std::to_string(capacity / 2));
    press("Button_FactoryMod_MakeChanges");
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_LT(number("SELECT Lines FROM CarManufactor WHERE Car_ID = 900 AND Company_ID = 0"),
              number("SELECT MaxCarsInProduction FROM FactoryInfo WHERE Company_ID = 0 AND City_ID = 3"));
    EXPECT_EQ(textOf("Label_FactoryMod_LinesHeader"),
              fake->getWord(14971) + value("SELECT Lines FROM CarManufactor WHERE Car_ID = 900"));
    EXPECT_EQ(number("SELECT MaxMonth_Build FROM CarManufactor WHERE Car_ID = 900"), capacity / 2);
    // Picked again on the first page, the vehicle shows its stored target.
    ASSERT_FALSE(list.getSelection().empty());
    EXPECT_NE(dynamic_cast<gui::TextUser*>(list.getSelection().front())->getText().find("Roadster"), std::string::npos);
    EXPECT_EQ(amountOf(textOf("TextBox_FactoryMod_Production_Amount")), capacity / 2);
    EXPECT_EQ(value("SELECT COUNT(*) FROM PlayerActions WHERE Picture = 'whiteCheck.png'"), "0") << "no log line";
    // An amount beyond every line at full speed is cut to that, both bars full.
    n<gui::ScrollBar>("HScrollBar_FactoryMod_AssignLines").setPercentage(1);
    n<gui::ScrollBar>("HScrollBar_FactoryMod_ProductionSpeed").setPercentage(1);
    const std::string full = textOf("TextBox_FactoryMod_Production_Amount");
    n<gui::ScrollBar>("HScrollBar_FactoryMod_ProductionSpeed").setPercentage(0.5f);
    n<gui::TextBox>("TextBox_FactoryMod_Production_Amount").setText("999999999999999999999");
    press("Button_FactoryMod_Production_AmountApply");
    EXPECT_EQ(n<gui::ScrollBar>("HScrollBar_FactoryMod_AssignLines").getPercentage(), 1);
    EXPECT_EQ(n<gui::ScrollBar>("HScrollBar_FactoryMod_ProductionSpeed").getPercentage(), 1);
    EXPECT_EQ(n<gui::TextBox>("TextBox_FactoryMod_Production_Amount").getText(), full);
    EXPECT_GT(number("SELECT Max_Employees FROM CarManufactor WHERE Car_ID = 900"), 0);
    // An empty box asks for nothing: the bars go to 0 and the vehicle loses its lines here.
    n<gui::TextBox>("TextBox_FactoryMod_Production_Amount").setText("");
    press("Button_FactoryMod_MakeChanges");
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarManufactor WHERE Car_ID = 900"), "0");
}

TEST_F(WorldMapScreenTest, BuildingABranchBooksItsCostAndTheYearlyLimitIsReported) {
    screen->selectCity("3");
    const std::int64_t before = number("SELECT COST_CONSTRUCTION FROM CompanyList WHERE ID = 0");
    fake->fitted.clear();
    press("Button_CityInfo_Branch");
    ASSERT_TRUE(n("Panel_BranchBuilder").getVisible());
    // The panel's heading in the ordinary size, fitted.
    EXPECT_EQ(textOf("Label_BuildBranch_Header"), fake->words.at(14926));
    EXPECT_EQ(n<gui::TextUser>("Label_BuildBranch_Header").getTextSegments().front().font, "Sans.12");
    EXPECT_NE(std::find(fake->fitted.begin(), fake->fitted.end(), "Label_BuildBranch_Header"),
              fake->fitted.end());
    n<gui::ScrollBar>("HScrollBar_BuildBranch_DealerResources").setPercentage(0.6f);
    const std::int64_t cost = amountOf(textOf("Label_BuildBranch_CostVAL"));
    ASSERT_GT(cost, 0);
    press("Button_BuildBranch_Build");
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_EQ(number("SELECT Construction_Cost FROM BranchInfo WHERE Company_ID = 0 AND City_ID = 3"), cost);
    EXPECT_EQ(number("SELECT COST_CONSTRUCTION FROM CompanyList WHERE ID = 0"), before + cost);
    EXPECT_EQ(value("SELECT Picture FROM PlayerActions ORDER BY rowid DESC LIMIT 1"), "newBranch.png");
    // Reopened, the window shows the branch; Resize waits for next year.
    press("Button_CityInfo_Branch");
    EXPECT_TRUE(n("Panel_BranchView").getVisible());
    EXPECT_TRUE(n("Button_Branch_Resize").getVisible());
    press("Button_Branch_Resize");
    EXPECT_TRUE(n("Panel_BranchCantDo").getVisible());
    EXPECT_EQ(textOf("Label_Branch_CantDo"), fake->words.at(3355));

    // With the limit on, three cities allow trunc(3 x 0.03 + 1) = 1 branch a year.
    gd->limitNewBranches = true;
    gd->exec("UPDATE GameInfo SET GameInfo_Data = 2 WHERE GameInfo_Varible = 'BranchesBuiltThisYear'");
    gd->exec("DELETE FROM BranchInfo WHERE Company_ID = 0 AND City_ID = 1");
    press("Button_CityInfo_Branch");  // closes
    screen->selectCity("1");
    press("Button_CityInfo_Branch");
    EXPECT_TRUE(n("Panel_BranchNoBuild").getVisible());
    EXPECT_EQ(textOf("Label_Branch_NoBuildFactory_Message"), fake->formatWord(11058, 1));
}

TEST_F(WorldMapScreenTest, ABranchSellsAVehicleAtAPriceWithinItsShippingDistance) {
    addPlayerCar(901);
    screen->selectCity("2");  // the head office's city has a branch from the start
    ASSERT_NE(gd->getBranch(0, "2"), 0);
    press("Button_CityInfo_Branch");
    press("Button_Branch_DistributeSelector");
    ASSERT_TRUE(n("Window_BranchMod_CarSelector").getVisible());
    auto& list = n<gui::List>("List_BranchMod_CarSelection_AviableCars");
    int row = -1;
    for (int i = 0; i < static_cast<int>(list.getNumberOfItems()); ++i)
        if (dynamic_cast<gui::TextUser*>(list.getItem(i))->getText().find("Roadster") != std::string::npos) row = i;
    ASSERT_GE(row, 0);
    list.selectItem(row);
    EXPECT_EQ(textOf("Label_BS_BranchSelected_UnitCosVal"), fake->formatWord(114, "900"));
    // The label shows the distance stored, not the slider the next Add will store.
    const std::string stored = textOf("Label_BS_BranchSelected_ShippingDistancetVal");
    n<gui::ScrollBar>("HScrollBar_SDP_ShipDist").setPercentage(0.25f);
    EXPECT_EQ(textOf("Label_BS_BranchSelected_ShippingDistancetVal"), stored);
    // The price is the box's leading digits; 0, or an empty box, takes the vehicle off again.
    const std::pair<const char*, const char*> typed[] = {{"12.5", "12"}, {"", ""}, {"0", ""}};
    for (const auto& [text, stored] : typed) {
        n<gui::TextBox>("TextBox_ModBranch_SellFor_SellPrice").setText(text);
        press("Button_BranchMod_CarSelection_AddCar");
        EXPECT_EQ(fake->sounds.back(), "Success") << text;
        EXPECT_EQ(value("SELECT IFNULL(MAX(SellPrice), '') FROM CarDistro WHERE Car_ID = 901 AND Company_ID = 0 AND "
                        "City_ID = 2"),
                  stored)
            << text;
    }
    n<gui::ScrollBar>("HScrollBar_SDP_ShipDist").setPercentage(0.25f);
    n<gui::TextBox>("TextBox_ModBranch_SellFor_SellPrice").setText("2400");
    press("Button_BranchMod_CarSelection_AddCar");
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_EQ(value("SELECT SellPrice FROM CarDistro WHERE Car_ID = 901 AND Company_ID = 0 AND City_ID = 2"), "2400");
    EXPECT_EQ(value("SELECT MaxDistance FROM CarDistro WHERE Car_ID = 901 AND Company_ID = 0 AND City_ID = 2"),
              std::to_string(static_cast<int>(0.25f * 20004 + 1)));
    const std::string actions = value("SELECT COUNT(*) FROM PlayerActions");
    press("Button_BranchMod_CarSelection_RemoveCar");
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarDistro WHERE Car_ID = 901 AND Company_ID = 0 AND City_ID = 2"), "0");
    // Taking a vehicle off the branch is not an entry of the company's history.
    EXPECT_EQ(value("SELECT COUNT(*) FROM PlayerActions"), actions);
}

TEST_F(WorldMapScreenTest, MarketingBudgetsAreParsedAndStored) {
    screen->selectCity("2");
    press("Button_CityInfo_Marketing");
    ASSERT_TRUE(n("Window_Marketing").getVisible());
    // Each medium's name as the chosen one; sports and miscellaneous stand without the colon.
    const std::pair<const char*, std::string> chosen[] = {
        {"Button_Newspapers", fake->words.at(14417) + ": "}, {"Button_Mags", fake->words.at(2439) + ": "},
        {"Button_Sports", fake->words.at(576)},              {"Button_Events", fake->words.at(2441) + ": "},
        {"Button_Misc", fake->words.at(581)},                {"Button_Radio", fake->words.at(2442) + ": "},
        {"Button_Billboards", fake->words.at(2438) + ": "},
    };
    for (const auto& [button, text] : chosen) {
        press(button);
        EXPECT_EQ(textOf("Label_Market_Chosen"), text) << button;
    }
    for (const char* bad : {"", "1.2.3", "12a"}) {
        n<gui::TextBox>("TextBox_Market_Numbers").setText(bad);
        press("Button_Market_Numbers_Save");
        EXPECT_EQ(fake->sounds.back(), "Error") << bad;
    }
    n<gui::TextBox>("TextBox_Market_Numbers").setText("1500");
    press("Button_Market_Numbers_Save");
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_EQ(value("SELECT BillboardsBudget FROM Marketing WHERE CompanyID = 0 AND City = 2"), "1500");
    EXPECT_EQ(textOf("Label_Panel_Marketing_Billboard_Val"), fake->formatWord(114, "1,500"));
    // Money columns hold whole amounts: a typed fraction is dropped, not stored.
    n<gui::TextBox>("TextBox_Market_Numbers").setText("12.5");
    press("Button_Market_Numbers_Save");
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_EQ(value("SELECT BillboardsBudget FROM Marketing WHERE CompanyID = 0 AND City = 2"), "12");
    // Television is not there before 1950.
    press("Button_TV");
    EXPECT_TRUE(n("Window_Warning").getVisible());
    EXPECT_EQ(textOf("Label_Market_Chosen"), fake->words.at(2438) + ": ");
    // A city without a branch has no marketing.
    press("Button_CityInfo_Marketing");
    screen->selectCity("3");
    press("Button_CityInfo_Marketing");
    EXPECT_FALSE(n("Window_Marketing").getVisible());
    EXPECT_EQ(fake->sounds.back(), "Error");
}

TEST_F(WorldMapScreenTest, SaveAsTakesOnlyPlainNamesAndTheOfficeIsTwoFramesAway) {
    for (const char* hostile : {"../evil", "a/b", ".hidden", "   ", "x\\y"}) {
        press("Button_GameMenu_SaveAs");
        n<gui::TextBox>("TextBox_SaveGameAs").setText(hostile);
        press("Button_SaveGameAs_Save");
        EXPECT_EQ(fake->sounds.back(), "Error") << hostile;
        EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->words.at(27020));
    }
    press("Button_GameMenu_SaveAs");
    n<gui::TextBox>("TextBox_SaveGameAs").setText("Second Map");
    press("Button_SaveGameAs_Save");
    screen->update();  // the frame of the request is drawn first
    EXPECT_FALSE(os::fileExists(user + "SaveGames/Second Map.db"));
    screen->update();
    EXPECT_TRUE(os::fileExists(user + "SaveGames/Second Map.db"));
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->formatWord(3686, "Second Map"));

    press("Button_UpperPanel_OpenOffice");
    screen->update();
    EXPECT_TRUE(fake->states.empty());
    screen->update();
    ASSERT_EQ(fake->states.size(), 1u);
    EXPECT_EQ(fake->states[0], "OfficeState");
}

TEST_F(WorldMapScreenTest, EscapeClosesTheTopWindowThenOpensTheGameMenu) {
    screen->selectCity("3");
    press("Button_CityInfo_Factories");
    screen->onEscape();
    EXPECT_FALSE(n("Window_Factory").getVisible());
    screen->onEscape();
    EXPECT_FALSE(n("Window_CityInfo").getVisible());
    screen->onEscape();
    EXPECT_TRUE(n("Game_MenuPanel").getVisible());
    // The menu in focus behind a titled window opened since goes with it; the next Escape
    // opens the menu again.
    screen->selectCity("3");
    screen->onEscape();
    EXPECT_FALSE(n("Window_CityInfo").getVisible());
    EXPECT_FALSE(n("Game_MenuPanel").getVisible());
    screen->onEscape();
    EXPECT_TRUE(n("Game_MenuPanel").getVisible());
}

TEST_F(WorldMapScreenTest, TheDistrictWindowsStayShutUntilADistrictIsChosen) {
    // A district chosen before keeps its figures in the windows: none may open on them.
    press("Button_UpperPanel_Districting");
    choose("Combo_DistrictSelection_Country", "Chad");
    n<gui::ComboBox>("Combo_DistrictSelection_Country").selectItem(0);
    ASSERT_TRUE(screen->districtCities().empty());
    const std::pair<const char*, const char*> buttons[] = {
        {"Button_DistrictSelection_Factory", "Window_District_Factory"},
        {"Button_DistrictSelection_Branch", "Window_Branch_District"},
        {"Button_DistrictSelection_Marketing", "Window_Marketing_District"},
        {"Button_DistrictSelection_Competition", "Window_ViewComp_District"}};
    for (const auto& [button, window] : buttons) {
        const std::size_t sounds = fake->sounds.size();
        press(button);
        EXPECT_FALSE(n(window).getVisible()) << button;
        EXPECT_FALSE(n("Win_Design_Error").getVisible()) << button;
        EXPECT_FALSE(n("Window_Warning").getVisible()) << button;
        EXPECT_EQ(fake->sounds.size(), sounds) << button;
    }
}

TEST_F(WorldMapScreenTest, FactoriesAreBuiltInEveryFreeCityOfADistrict) {
    // A country is a district of its own: Chad holds N'Djamena alone.
    press("Button_UpperPanel_Districting");
    ASSERT_TRUE(n("Win_DistrictSelection").getVisible());
    choose("Combo_DistrictSelection_Country", "Chad");
    EXPECT_EQ(screen->districtCities(), (std::vector<std::string>{"1"}));
    // The head office's city 2 and Pine as the player's own district.
    ASSERT_TRUE(gd->saveCustomDistrict("West", "2,3"));
    press("Button_UpperPanel_Districting");
    press("Button_UpperPanel_Districting");
    n<gui::ComboBox>("Combo_DistrictSelection_District").selectItem(1);
    EXPECT_EQ(screen->districtCities(), (std::vector<std::string>{"2", "3"}));
    press("Button_DistrictSelection_Factory");
    ASSERT_TRUE(n("Window_District_Factory").getVisible());
    // The window opens on the district's factories; building is its own panel.
    EXPECT_TRUE(n("Panel_District_FactorViewDetails").getVisible());
    press("Button_District_Factory_Build");
    // The head office's city 2 has its factory: only Pine is built in.
    EXPECT_EQ(textOf("Label_District_FactoryBuild_WARNING"), fake->formatWord(14948, 1));
    n<gui::ScrollBar>("HScrollBar_District_BuildFactory_FactoryLines").setPercentage(0.5f);
    const std::int64_t cost = amountOf(textOf("Label_District_BuildFactory_CostVAL"));
    const std::int64_t before = number("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID = 0");
    markers.materials.clear();
    press("Button_District_BuildFactory_Build");
    EXPECT_EQ(fake->sounds.back(), "Success");
    // The markers keep their colours: the district's orders recolour none.
    EXPECT_TRUE(markers.materials.empty());
    EXPECT_EQ(number("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID = 0"), before + 1);
    EXPECT_EQ(number("SELECT Built_Cost FROM FactoryInfo WHERE Company_ID = 0 AND City_ID = 3"), cost);
    // Nothing is left to build: the order builds nothing and the details come back.
    fake->sounds.clear();
    press("Button_District_BuildFactory_Build");
    EXPECT_TRUE(fake->sounds.empty());
    EXPECT_EQ(number("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID = 0"), before + 1);
    EXPECT_TRUE(n("Panel_District_FactorViewDetails").getVisible());
}

TEST_F(WorldMapScreenTest, TheDistrictInformationWindowAveragesItsCitiesAndListsTheCompanysOnes) {
    // Westland is Oakton (the head office: branch and finished factory) and Pine (a branch,
    // a factory still being built); Chad is N'Djamena.
    finishFactories();
    gd->exec("UPDATE CitiesInfo SET City_COUNTRY = CASE City_ID WHEN 1 THEN 'Chad' ELSE 'Westland' END");
    gd->exec("INSERT INTO BranchInfo (Branch_ID, Company_ID, Creator_ID, City_ID) VALUES (950, 0, 0, 3)");
    gd->exec("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, Finish_Turns) VALUES (951, 0, 3, 4)");
    gd->exec("UPDATE CitiesInfo SET City_POPULATION = 1000001, City_CAP = 3000, City_WAGE = 10, City_POPGROWTH = 1.0, "
             "City_ECOGROWTH = 1.04, City_INF = 40, City_MNF = 90, City_MNFGROWTH = 1.09, City_RESOURCES = 1.2, "
             "City_GAS = 0.5, City_SKILL = 30, City_FLAG = 'west.png' WHERE City_ID = 2");
    gd->exec("UPDATE CitiesInfo SET City_POPULATION = 2000000, City_CAP = 4001, City_WAGE = 15, City_POPGROWTH = 1.0, "
             "City_ECOGROWTH = 1.06, City_INF = 50, City_MNF = 100, City_MNFGROWTH = 1.09, City_RESOURCES = 1.4, "
             "City_GAS = 0.5, City_SKILL = 40, City_FLAG = 'west.png' WHERE City_ID = 3");
    press("Button_UpperPanel_Districting");
    EXPECT_FALSE(n("Window_DistrictInfo").getVisible());
    choose("Combo_DistrictSelection_Country", "Westland");
    ASSERT_TRUE(n("Window_DistrictInfo").getVisible());
    const std::pair<const char*, std::string> labels[] = {
        {"Label_DistrictInfo_Name", "Westland"},
        {"Label_DistrictInfo_Cities_Value", "2"},
        {"Label_DistrictInfo_Branches_Value", "2"},
        {"Label_DistrictInfo_Factories_Value", "1"},  // the unfinished one is not counted
        {"Label_DistrictInfo_Population_Value", "1,500,000"},  // 3,000,001 / 2, whole
        {"Label_DistrictInfo_PerCapita_Value", "$3,500"},      // 7,001 / 2, whole
        {"Label_DistrictInfo_Labor_Wage_Value", "$12"},
    };
    for (const auto& [label, shown] : labels) EXPECT_EQ(textOf(label), shown) << label;
    const std::pair<const char*, const char*> stars[] = {
        {"Image_DistrictInfo_Flag", "west.png"},
        {"Image_DistrictInfo_Growth_Value", "2hstars.dds"},             // 1.05 + 1.0 = 2.05: at or above 2.045
        {"Image_DistrictInfo_Infrastructure_Value", "2hstars.dds"},     // 45: at or above 45
        {"Image_DistrictInfo_Manufacturing_Value", "4hstars.dds"},      // 95: not above 95, above 85
        {"Image_DistrictInfo_ManufacturingGrowth_Value", "5stars.dds"},  // 1.09 lies just above 1.09 in single precision
        {"Image_DistrictInfo_Resources_Value", "3hstars.dds"},          // 1.3: above 1.25
        {"Image_DistrictInfo_Fuel_Value", "5stars.dds"},                // 0.5: cheap fuel
        {"Image_DistrictInfo_Labor_Skill_Value", "2stars.dds"},         // 35: at or above 35
    };
    for (const auto& [image, picture] : stars) EXPECT_EQ(n<gui::Image>(image).getImageName(), picture) << image;
    // The district's cities stand out on the map.
    EXPECT_EQ(markers.materials[2], "map_orange_city");
    EXPECT_EQ(markers.materials[3], "map_orange_city");
    EXPECT_EQ(markers.materials[1], "dotCity");

    // The branch cities open beside the window; the factory button then refills the list
    // with the factory cities and closes the list window.
    auto names = [&] {
        std::vector<std::string> out;
        auto& list = n<gui::List>("List_DistrictInfo_BranchFactoryList");
        for (int i = 0; i < static_cast<int>(list.getNumberOfItems()); ++i)
            out.push_back(dynamic_cast<gui::TextUser*>(list.getItem(i))->getText());
        return out;
    };
    auto arrow = [&](const char* button) { return n<gui::Button>(button).getImageName(); };
    press("Button_DistrictInfo_Branches_Expand");
    EXPECT_TRUE(n("Window_DistrictInfo_BranchFactoryList").getVisible());
    EXPECT_EQ(textOf("Label_DistrictInfo_BranchFactoryList"), fake->words.at(14990));
    EXPECT_EQ(names(), (std::vector<std::string>{"Oakton", "Pine"}));
    EXPECT_EQ(arrow("Button_DistrictInfo_Branches_Expand"), "SmallLeftArrow.dds");
    press("Button_DistrictInfo_Factory_Expand");
    EXPECT_FALSE(n("Window_DistrictInfo_BranchFactoryList").getVisible());
    EXPECT_EQ(textOf("Label_DistrictInfo_BranchFactoryList"), fake->words.at(14989));
    EXPECT_EQ(names(), (std::vector<std::string>{"Oakton"}));
    press("Button_DistrictInfo_Factory_Expand");
    EXPECT_TRUE(n("Window_DistrictInfo_BranchFactoryList").getVisible());
    EXPECT_EQ(arrow("Button_DistrictInfo_Factory_Expand"), "SmallLeftArrow.dds");
    EXPECT_EQ(arrow("Button_DistrictInfo_Branches_Expand"), "SmallRightArrow.dds");

    // A custom district is no country: no flag; the country combo goes back to its placeholder.
    ASSERT_TRUE(gd->saveCustomDistrict("Crossing", "1,2"));
    press("Button_UpperPanel_Districting");  // closed: the information and the marked cities go too
    EXPECT_FALSE(n("Window_DistrictInfo").getVisible());
    EXPECT_FALSE(n("Window_DistrictInfo_BranchFactoryList").getVisible());
    EXPECT_EQ(markers.materials[3], "dotBoth");  // its own look again
    press("Button_UpperPanel_Districting");
    choose("Combo_DistrictSelection_Country", "Westland");
    n<gui::ComboBox>("Combo_DistrictSelection_District").selectItem(1);
    EXPECT_EQ(n<gui::ComboBox>("Combo_DistrictSelection_Country").getSelectedItem()->getIndex(), 0);
    EXPECT_EQ(textOf("Label_DistrictInfo_Name"), "Crossing");
    EXPECT_EQ(n<gui::Image>("Image_DistrictInfo_Flag").getImageName(), "");
    EXPECT_EQ(textOf("Label_DistrictInfo_Branches_Value"), "1");
    EXPECT_EQ(markers.materials[3], "dotBoth");  // its own look again
    EXPECT_EQ(markers.materials[1], "map_orange_city");
    // The placeholder chooses no district: the window closes.
    n<gui::ComboBox>("Combo_DistrictSelection_District").selectItem(0);
    EXPECT_FALSE(n("Window_DistrictInfo").getVisible());
    EXPECT_TRUE(screen->districtCities().empty());
    // A district saved with every city unpicked has none: the window of the district chosen
    // before it closes rather than go on showing that one's figures.
    ASSERT_TRUE(gd->saveCustomDistrict("Nowhere", ""));
    press("Button_UpperPanel_Districting");
    press("Button_UpperPanel_Districting");
    choose("Combo_DistrictSelection_Country", "Westland");
    ASSERT_TRUE(n("Window_DistrictInfo").getVisible());
    choose("Combo_DistrictSelection_District", "Nowhere");
    EXPECT_TRUE(screen->districtCities().empty());
    EXPECT_FALSE(n("Window_DistrictInfo").getVisible());
}

TEST_F(WorldMapScreenTest, TheSelectionListsTheWorldTheRegionsAndTheCountriesThenTheOwnDistricts) {
    for (int id : {110, 585}) services->words[id] = fake->words.at(id);
    press("Button_UpperPanel_Districting");
    ASSERT_TRUE(n("Win_DistrictSelection").getVisible());
    EXPECT_TRUE(screen->districtModeActive());
    // Every city by name, the map's regions that have cities (Oakton, N'Djamena, Pine), the countries
    // (here Oakton is Eastland's).
    const std::vector<std::string> premade = {fake->words.at(585), fake->words.at(110), "North", "South", "East",
                                              "Chad", "Eastland", "Westland"};
    EXPECT_EQ(itemsOf("Combo_DistrictSelection_Country"), premade);
    std::vector<std::string> cities;
    for (const auto& [name, ids] : screen->premadeDistricts()) cities.push_back(ids);
    EXPECT_EQ(cities, (std::vector<std::string>{"", "1,2,3", "2", "1", "3", "1", "2", "3"}));
    // Without custom districts the custom list holds its placeholder only; no district is chosen.
    EXPECT_EQ(itemsOf("Combo_DistrictSelection_District"), (std::vector<std::string>{fake->words.at(585)}));
    EXPECT_FALSE(n("Window_DistrictInfo").getVisible());
    // The branch windows' shipping combos hold the same lists.
    for (const char* combo : {"Combo_ModBranch_SetShippingDistrict_Premade_District",
                              "Combo_BranchShipping_SetShippingDistrict_Premade_District"})
        EXPECT_EQ(itemsOf(combo), premade) << combo;

    // A region is a district too; Close ends it with every map window and the marked cities.
    choose("Combo_DistrictSelection_Country", "East");
    EXPECT_EQ(screen->districtCities(), (std::vector<std::string>{"3"}));
    EXPECT_EQ(markers.materials[3], "map_orange_city");
    screen->selectCity("2");
    n("MapPanel").show();
    press("Button_DistrictSelection_Close");
    for (const char* w : {"Win_DistrictSelection", "Window_DistrictInfo", "Window_CityInfo", "MapPanel"})
        EXPECT_FALSE(n(w).getVisible()) << w;
    EXPECT_FALSE(screen->districtModeActive());
    EXPECT_NE(markers.materials[3], "map_orange_city");
}

TEST_F(WorldMapScreenTest, CustomDistrictsKeepHostileNamesAsTextAndReportTheBranchLimit) {
    for (int id : {110, 585}) services->words[id] = fake->words.at(id);
    gd->exec("INSERT INTO CitiesInfo (City_ID, City_NAME, City_COUNTRY, REGION) SELECT 12, 'Ridge', 'Westland', 4 "
             "FROM CitiesInfo WHERE City_ID = 3");
    press("Button_UpperPanel_Districting");
    press("Button_DistrictSelection_CreateDistrict");
    ASSERT_TRUE(n("Window_Manage_Custom_Districts").getVisible());
    EXPECT_FALSE(n("Win_DistrictSelection").getVisible());
    press("Button_Manage_Custom_Districts_Create");
    ASSERT_TRUE(n("Window_Create_Custom_Districts").getVisible());
    EXPECT_FALSE(n("Window_Manage_Custom_Districts").getVisible());
    // Nothing picked: refused with its own message.
    n<gui::TextBox>("TextBox_Create_Custom_Districts_Name").setText("Empty");
    press("Button_Create_Custom_Districts_Save");
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->words.at(2568));
    EXPECT_EQ(fake->sounds.back(), "Error");

    // Picked on the map: Ridge, then Pine; the create window lists them in that order.
    EXPECT_FALSE(screen->core().pickingMode());
    press("Button_Create_Custom_Districts_Editor");
    EXPECT_TRUE(screen->core().pickingMode());
    EXPECT_TRUE(n("DistrictSelectionPanel").getVisible());
    EXPECT_TRUE(n("MapPanel").getVisible());
    EXPECT_FALSE(n("Button_MapExit").getVisible());
    screen->core().toggleMarker(12);
    screen->core().toggleMarker(3);
    EXPECT_EQ(markers.picked, (std::set<int>{12, 3}));  // each behind its pink copy
    press("Button_DistrictSelectionPanel_Return");
    EXPECT_FALSE(screen->core().pickingMode());
    EXPECT_FALSE(n("DistrictSelectionPanel").getVisible());
    ASSERT_TRUE(n("Window_Create_Custom_Districts").getVisible());
    auto& list = n<gui::List>("List__Create_Custom_Districts_Cities");
    ASSERT_EQ(list.getNumberOfItems(), 2u);
    EXPECT_EQ(dynamic_cast<gui::TextUser*>(list.getItem(0))->getText(), "Ridge, Westland");
    EXPECT_EQ(dynamic_cast<gui::TextUser*>(list.getItem(1))->getText(), "Pine, Westland");

    // A name in use by a country, by all cities or by a region is refused; the window keeps
    // its name and its cities.
    for (const std::string& refused : {std::string("Westland"), fake->words.at(110), std::string("East")}) {
        n<gui::TextBox>("TextBox_Create_Custom_Districts_Name").setText(refused);
        press("Button_Create_Custom_Districts_Save");
        EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->words.at(14882)) << refused;
        EXPECT_EQ(fake->sounds.back(), "Error") << refused;
        EXPECT_TRUE(n("Window_Create_Custom_Districts").getVisible()) << refused;
        EXPECT_EQ(screen->core().selectedMarkers, (std::vector<int>{12, 3})) << refused;
    }
    const std::string hostile = "x'); DROP TABLE CitiesInfo; --";
    n<gui::TextBox>("TextBox_Create_Custom_Districts_Name").setText(hostile);
    press("Button_Create_Custom_Districts_Save");
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_EQ(value("SELECT Cities FROM CustomDistricts"), "12,3");  // in picking order
    EXPECT_EQ(value("SELECT COUNT(*) FROM CitiesInfo"), "4");
    EXPECT_TRUE(n("Window_Manage_Custom_Districts").getVisible());
    EXPECT_FALSE(n("Window_Create_Custom_Districts").getVisible());
    EXPECT_TRUE(screen->core().selectedMarkers.empty());
    EXPECT_TRUE(markers.picked.empty());
    EXPECT_EQ(itemsOf("Combo_Manage_Custom_Districts_Districts"), (std::vector<std::string>{fake->words.at(585), hostile}));
    // The same name again is refused.
    press("Button_Manage_Custom_Districts_Create");
    press("Button_Create_Custom_Districts_Editor");
    screen->core().toggleMarker(1);
    press("Button_DistrictSelectionPanel_Return");
    n<gui::TextBox>("TextBox_Create_Custom_Districts_Name").setText(hostile);
    press("Button_Create_Custom_Districts_Save");
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->words.at(14882));
    press("Button_Create_Custom_Districts_Cancel");
    EXPECT_TRUE(n("Window_Manage_Custom_Districts").getVisible());
    EXPECT_TRUE(screen->core().selectedMarkers.empty());

    // Chosen as the district: one branch can still be built this year, the second is stopped.
    press("Button_Manage_Custom_Districts_Return");
    ASSERT_TRUE(n("Win_DistrictSelection").getVisible());
    gd->exec("DELETE FROM CitiesInfo WHERE City_ID = 12");
    ASSERT_TRUE(gd->editCustomDistrict(hostile, "1,3"));
    gd->limitNewBranches = true;
    gd->exec("UPDATE GameInfo SET GameInfo_Data = 1 WHERE GameInfo_Varible = 'BranchesBuiltThisYear'");
    press("Button_UpperPanel_Districting");
    press("Button_UpperPanel_Districting");
    choose("Combo_DistrictSelection_District", hostile);
    EXPECT_EQ(screen->districtCities(), (std::vector<std::string>{"1", "3"}));
    press("Button_DistrictSelection_Branch");
    ASSERT_TRUE(n("Window_Branch_District").getVisible());
    const std::int64_t before = number("SELECT COST_CONSTRUCTION FROM CompanyList WHERE ID = 0");
    const std::int64_t actions = number("SELECT COUNT(*) FROM PlayerActions");
    const size_t sounds = fake->sounds.size();
    press("Button_BuildBranch_Build_District");
    // Stopped where the limit is met: the no-build panel, and no log entry or sound.
    EXPECT_TRUE(n("Panel_BranchNoBuild_District").getVisible());
    EXPECT_EQ(textOf("Label_Branch_NoBuildFactory_Message_District"), fake->getWord(11059));
    EXPECT_EQ(number("SELECT COUNT(*) FROM PlayerActions"), actions);
    EXPECT_EQ(fake->sounds.size(), sounds);
    EXPECT_EQ(number("SELECT COUNT(*) FROM BranchInfo WHERE Company_ID = 0 AND City_ID IN (1, 3)"), 1);
    EXPECT_EQ(number("SELECT COST_CONSTRUCTION FROM CompanyList WHERE ID = 0"),
              before + number("SELECT Construction_Cost FROM BranchInfo WHERE Company_ID = 0 AND City_ID IN (1, 3)"));

    // Viewed, then changed to Pine alone on the map; the placeholder has nothing to change.
    press("Button_DistrictSelection_CreateDistrict");
    press("Button_Manage_Custom_Districts_ViewEdit");
    EXPECT_EQ(fake->sounds.back(), "Error");
    EXPECT_FALSE(n("DistrictSelectionPanelEdit").getVisible());
    choose("Combo_Manage_Custom_Districts_Districts", hostile);
    EXPECT_EQ(screen->core().selectedMarkers, (std::vector<int>{1, 3}));
    EXPECT_FALSE(screen->core().pickingMode());
    press("Button_Manage_Custom_Districts_ViewEdit");
    EXPECT_TRUE(screen->core().pickingMode());
    EXPECT_TRUE(n("DistrictSelectionPanelEdit").getVisible());
    EXPECT_FALSE(n("Window_Manage_Custom_Districts").getVisible());
    screen->core().toggleMarker(1);
    press("Button_DistrictSelectionPanel_Save");
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_FALSE(screen->core().pickingMode());
    EXPECT_EQ(gd->getCustomDistrictCities(hostile), (std::vector<std::string>{"3"}));
    EXPECT_EQ(screen->core().selectedMarkers, (std::vector<int>{3}));  // the stored cities, shown again
    // Cancel keeps what was stored; every city unpicked and saved stores no city.
    press("Button_Manage_Custom_Districts_ViewEdit");
    screen->core().toggleMarker(3);
    press("Button_DistrictSelectionPanel_Cancel");
    EXPECT_EQ(screen->core().selectedMarkers, (std::vector<int>{3}));
    press("Button_Manage_Custom_Districts_ViewEdit");
    screen->core().toggleMarker(3);
    press("Button_DistrictSelectionPanel_Save");
    EXPECT_EQ(value("SELECT Cities FROM CustomDistricts"), "");
    press("Button_Manage_Custom_Districts_Delete");
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_EQ(value("SELECT COUNT(*) FROM CustomDistricts"), "0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM CitiesInfo"), "3");
    EXPECT_EQ(itemsOf("Combo_DistrictSelection_District"), (std::vector<std::string>{fake->words.at(585)}));
}

TEST_F(WorldMapScreenTest, AFailedStoreOfACustomDistrictIsReportedAsAFailure) {
    press("Button_UpperPanel_Districting");
    press("Button_DistrictSelection_CreateDistrict");
    press("Button_Manage_Custom_Districts_Create");
    press("Button_Create_Custom_Districts_Editor");
    screen->core().toggleMarker(1);
    press("Button_DistrictSelectionPanel_Return");
    n<gui::TextBox>("TextBox_Create_Custom_Districts_Name").setText("Lost");
    gd->exec("DROP TABLE CustomDistricts");
    press("Button_Create_Custom_Districts_Save");
    EXPECT_EQ(fake->sounds.back(), "Error");
    EXPECT_TRUE(n("Window_Create_Custom_Districts").getVisible());
    EXPECT_EQ(screen->core().selectedMarkers, (std::vector<int>{1}));
}

// A district may carry any name the map leaves free, a blank one or the placeholder's word
// too. Delete on the placeholder deletes none of them; a deletion or a change the save refuses
// is told and leaves the district as it was.
TEST_F(WorldMapScreenTest, TheManageWindowDeletesOnlyAChosenDistrictAndTellsARefusedChange) {
    for (int id : {110, 585}) services->words[id] = fake->words.at(id);
    const std::string blank = "  ", placeholder = fake->words.at(585);
    press("Button_UpperPanel_Districting");
    press("Button_DistrictSelection_CreateDistrict");
    press("Button_Manage_Custom_Districts_Create");
    press("Button_Create_Custom_Districts_Editor");
    screen->core().toggleMarker(1);
    press("Button_DistrictSelectionPanel_Return");
    n<gui::TextBox>("TextBox_Create_Custom_Districts_Name").setText(blank);
    press("Button_Create_Custom_Districts_Save");
    EXPECT_EQ(fake->sounds.back(), "Success");
    ASSERT_EQ(gd->getCustomDistrictCities(blank), (std::vector<std::string>{"1"}));
    ASSERT_TRUE(gd->saveCustomDistrict(placeholder, "2"));
    press("Button_Manage_Custom_Districts_Return");
    press("Button_DistrictSelection_CreateDistrict");
    ASSERT_EQ(n<gui::ComboBox>("Combo_Manage_Custom_Districts_Districts").getSelectedItem()->getIndex(), 0);
    press("Button_Manage_Custom_Districts_Delete");
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_EQ(number("SELECT COUNT(*) FROM CustomDistricts"), 2);

    const std::int64_t actions = number("SELECT COUNT(*) FROM PlayerActions");
    gd->exec("CREATE TRIGGER NoDelete BEFORE DELETE ON CustomDistricts BEGIN SELECT RAISE(ABORT, 'kept'); END");
    gd->exec("CREATE TRIGGER NoUpdate BEFORE UPDATE ON CustomDistricts BEGIN SELECT RAISE(ABORT, 'kept'); END");
    choose("Combo_Manage_Custom_Districts_Districts", blank);
    press("Button_Manage_Custom_Districts_Delete");
    EXPECT_EQ(fake->sounds.back(), "Error");
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->words.at(27055));
    EXPECT_EQ(number("SELECT COUNT(*) FROM CustomDistricts"), 2);
    choose("Combo_Manage_Custom_Districts_Districts", blank);
    press("Button_Manage_Custom_Districts_ViewEdit");
    screen->core().toggleMarker(3);
    press("Button_DistrictSelectionPanel_Save");
    EXPECT_EQ(fake->sounds.back(), "Error");
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->words.at(27055));
    EXPECT_EQ(gd->getCustomDistrictCities(blank), (std::vector<std::string>{"1"}));
    EXPECT_EQ(number("SELECT COUNT(*) FROM PlayerActions"), actions) << "no change logged";
}

TEST_F(WorldMapScreenTest, AShippingDistrictComboPutsItsTwinBackOnItsPlaceholder) {
    ASSERT_TRUE(gd->saveCustomDistrict("West", "2,3"));
    press("Button_UpperPanel_Districting");
    const std::pair<const char*, const char*> twins[] = {
        {"Combo_ModBranch_SetShippingDistrict_Premade_District", "Combo_ModBranch_SetShippingDistrict_Custom_District"},
        {"Combo_BranchShipping_SetShippingDistrict_Premade_District",
         "Combo_BranchShipping_SetShippingDistrict_Custom_District"}};
    for (const auto& [premade, custom] : twins) {
        n<gui::ComboBox>(custom).selectItem(1);
        n<gui::ComboBox>(premade).selectItem(2);
        EXPECT_EQ(n<gui::ComboBox>(custom).getSelectedItem()->getIndex(), 0) << custom;
        n<gui::ComboBox>(custom).selectItem(1);
        EXPECT_EQ(n<gui::ComboBox>(premade).getSelectedItem()->getIndex(), 0) << premade;
        // The placeholder leaves the other as it is.
        n<gui::ComboBox>(premade).selectItem(0);
        EXPECT_EQ(n<gui::ComboBox>(custom).getSelectedItem()->getIndex(), 1) << custom;
    }
}

TEST_F(WorldMapScreenTest, ChartButtonsOpenTheirPagesAtPercentEncodedAddresses) {
    gd->savePath = gd->saveFolder() + "My Map #1.db";
    screen->selectCity("2");
    press("Button_CityInfo_Marketing");
    press("Button_Label_Market_Chosen_Graph");
    ASSERT_FALSE(fake->loaded.empty());
    EXPECT_EQ(fake->loaded.back().first, 3);
    const std::string url = fake->loaded.back().second;
    EXPECT_EQ(url.substr(0, 7), "file://");
    EXPECT_NE(url.find("/Sites/My%20Map%20%231/selectedMarketingChartsView.html"), std::string::npos) << url;
    EXPECT_EQ(url.find(' '), std::string::npos);
    EXPECT_TRUE(n("Window_WebBrowser_ReportsB").getVisible());
    // Each press writes the city's pages first, so the page shown is this month's.
    EXPECT_TRUE(os::fileExists(gd->reportFolder + "selectedMarketingChartsView.html")) << gd->reportFolder;
    // Pages that could not be written are not shown as if they were this month's.
    n("Window_WebBrowser_ReportsB").hide();
    fake->loaded.clear();
    gd->reportTemplates_["JustChartsPage.html"] = "{";
    press("Button_Label_Market_Chosen_Graph");
    EXPECT_TRUE(fake->loaded.empty());
    EXPECT_FALSE(n("Window_WebBrowser_ReportsB").getVisible());
    EXPECT_TRUE(n("Win_Design_Error").getVisible());
}

TEST_F(WorldMapScreenTest, EveryChartButtonWritesItsSelectionsPageAndRefusesWithoutOne) {
    std::string firstType;
    auto pickRow = [&](const std::string& list, const std::string& text) {
        auto& l = n<gui::List>(list);
        for (int i = 0; i < static_cast<int>(l.getNumberOfItems()); ++i)
            if (dynamic_cast<gui::TextUser*>(l.getItem(i))->getText().find(text) != std::string::npos) return l.selectItem(i);
        FAIL() << text << " not in " << list;
    };
    using Open = std::function<void()>;
    const Open cityCompetition = [&] {
        screen->selectCity("2");
        press("Button_CityInfo_ViewComp");
        auto& types = n<gui::List>("List_ViewComp_VehicleTypes");
        firstType = dynamic_cast<gui::TextUser*>(types.getItem(0))->getText();
    };
    const Open byCompany = [&] { n<gui::List>("List_ViewComp_Companies").selectItem(0); };
    const Open byType = [&] { n<gui::List>("List_ViewComp_VehicleTypes").selectItem(0); };
    const Open noType = [&] { byType(); n<gui::List>("List_ViewComp_VehicleTypes").clearSelection(); };
    const Open citySelector = [&] {
        screen->selectCity("2");
        press("Button_CityInfo_Branch");
        press("Button_Branch_DistributeSelector");
    };
    const Open cityPick = [&] {
        citySelector();
        pickRow("List_BranchMod_CarSelection_AviableCars", "Roadster");
        n<gui::TextBox>("TextBox_ModBranch_SellFor_SellPrice").setText("3100");
    };
    const Open district = [&] {
        press("Button_UpperPanel_Districting");
        n<gui::ComboBox>("Combo_DistrictSelection_District").selectItem(1);
        ASSERT_EQ(screen->districtCities(), (std::vector<std::string>{"1", "2", "3"}));
    };
    const Open districtCompetition = [&] {
        district();
        press("Button_DistrictSelection_Competition");
        firstType = dynamic_cast<gui::TextUser*>(n<gui::List>("List_ViewComp_VehicleTypes_District").getItem(0))->getText();
    };
    const Open districtByCompany = [&] {
        districtCompetition();
        n<gui::List>("List_ViewComp_Companies_District").selectItem(0);
    };
    const Open districtByType = [&] {
        districtCompetition();
        n<gui::List>("List_ViewComp_VehicleTypes_District").selectItem(0);
    };
    const Open districtPick = [&] {
        district();
        press("Button_DistrictSelection_Branch");
        press("Button_Branch_DistributeSelector_District");
        pickRow("List_BranchMod_CarSelection_AviableCars_District", "Roadster");
        n<gui::TextBox>("TextBox_ModBranch_SellFor_SellPrice_District").setText("2,900");
    };
    const Open noDistrict = [&] { screen->selectCity("2"); };
    const Open noBranchInDistrict = [&] {
        district();
        gd->exec("DELETE FROM BranchInfo WHERE Company_ID = 0");
    };
    // Stand-ins for what the game picked: the first vehicle type and the first company (of
    // the city, of the district) of the competition window.
    const std::string type = "\x01", company = "\x02", districtCompany = "\x03";
    struct Case {
        const char* button;
        Open open;
        bool districtWriter;
        int kind;
        std::string cities, first, second, third;
        const char* page;  // nullptr: refused, nothing written or shown
    } cases[] = {
        {"Button_ViewComp_Companies_Graph", cityCompetition, false, 1, "2", "", "", "", "branchCompanyCompetitionView.html"},
        {"Button_ViewComp_VehicleTypes_Graph", cityCompetition, false, 2, "2", "", "", "", "branchCarTypeCompetitionView.html"},
        {"Button_ViewComp_VehicleLists_Graph", [&] { cityCompetition(); byCompany(); }, false, 3, "2", company, "", "",
         "branchCompetitionListCompanyView.html"},
        {"Button_ViewComp_VehicleLists_Graph", [&] { cityCompetition(); byType(); }, false, 4, "2", type, "", "",
         "branchCarTypeListCompetitionView.html"},
        {"Button_ViewComp_VehicleLists_Graph", [&] { cityCompetition(); noType(); }, false, 0, "", "", "", "", nullptr},
        {"Button_FactoryMod_CarSelector_AvailableHeader_Graph", [&] { screen->selectCity("2"); }, false, 5, "2", "", "",
         "", "selectedFactoryChartsView.html"},
        {"Button_BranchMod_CarSelector_AvailableHeader_Graph", citySelector, false, 3, "2", "0", "", "",
         "branchCompetitionListCompanyView.html"},
        {"Button_ModBranch_SellFor_SellPrice_Graph", cityPick, false, 7, "2", "Sedan", "3100", "901",
         "cityForSalePerCapita.html"},
        {"Button_ModBranch_SellFor_SellPrice_Graph",
         [&] { citySelector(); n<gui::List>("List_BranchMod_CarSelection_AviableCars").clearSelection(); }, false, 0, "",
         "", "", "", nullptr},  // no vehicle picked
        {"Button_BS_BranchSelected_CompetitionHeader_Graph", cityPick, false, 4, "2", "Sedan", "", "",
         "branchCarTypeListCompetitionView.html"},
        {"Button_ViewComp_Companies_Graph_District", districtCompetition, true, 1, "1,2,3", "", "", "",
         "branchCompanyCompetitionView.html"},
        {"Button_ViewComp_VehicleTypes_Graph_District", districtCompetition, true, 2, "1,2,3", "", "", "",
         "branchCarTypeCompetitionView.html"},
        {"Button_ViewComp_VehicleLists_Graph_District", districtByCompany, true, 3, "1,2,3", districtCompany, "", "",
         "branchCompetitionListCompanyView.html"},
        {"Button_ViewComp_VehicleLists_Graph_District", districtByType, true, 4, "1,2,3", type, "", "",
         "branchCarTypeListCompetitionView.html"},
        {"Button_FactoryMod_CarSelector_AvailableHeader_Graph_District", district, true, 5, "1,2,3", "", "", "",
         "selectedFactoryChartsView.html"},
        // No district writer for marketing: the city writer is handed the district's list.
        {"Button_Label_Market_Chosen_Graph_District", district, false, 6, "1,2,3", "", "", "",
         "selectedMarketingChartsView.html"},
        {"Button_BranchMod_CarSelector_AvailableHeader_Graph_District", district, true, 3, "1,2,3", "0", "", "",
         "branchCompetitionListCompanyView.html"},
        {"Button_BS_BranchSelected_CompetitionHeader_Graph_District", districtPick, true, 4, "1,2,3", "Sedan", "", "",
         "branchCarTypeListCompetitionView.html"},
        // Only the district's cities with a branch of the player, and no vehicle id.
        {"Button_ModBranch_SellFor_SellPrice_Graph_District", districtPick, true, 7, "2,3", "Sedan", "2,900", "",
         "cityForSalePerCapita.html"},
        {"Button_ModBranch_SellFor_SellPrice_Graph_District", noBranchInDistrict, false, 0, "", "", "", "", nullptr},
        {"Button_FactoryMod_CarSelector_AvailableHeader_Graph_District", noDistrict, false, 0, "", "", "", "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // A fresh map each time: a district of all three cities, the player's branches in
        // Oakton (2) and Pine (3).
        TearDown();
        SetUp();
        addPlayerCar(901);
        gd->savePath = gd->saveFolder() + "Charts.db";
        gd->exec("INSERT INTO BranchInfo (Branch_ID, Company_ID, Creator_ID, City_ID) VALUES (950, 0, 0, 3)");
        ASSERT_TRUE(gd->saveCustomDistrict("All", "1,2,3"));
        const std::map<std::string, std::string> picked = {
            {type, ""},
            {company, std::to_string(gd->getCompaniesInCity("2").begin()->second)},
            {districtCompany, std::to_string(gd->getCompaniesInDistrict({"1", "2", "3"}).begin()->second)}};
        c.open();
        fake->loaded.clear();
        press(c.button);
        if (!c.page) {
            EXPECT_TRUE(fake->loaded.empty());
            EXPECT_FALSE(n("Window_WebBrowser_ReportsB").getVisible());
            EXPECT_EQ(screen->lastChart().kind, 0);
            continue;
        }
        const WorldMapScreen::ChartRequest& asked = screen->lastChart();
        EXPECT_EQ(asked.districtWriter, c.districtWriter);
        EXPECT_EQ(asked.kind, c.kind);
        EXPECT_EQ(asked.cities, c.cities);
        EXPECT_EQ(asked.first, c.first == type ? firstType : picked.count(c.first) ? picked.at(c.first) : c.first);
        EXPECT_EQ(asked.second, c.second);
        EXPECT_EQ(asked.third, c.third);
        ASSERT_EQ(fake->loaded.size(), 1u);
        EXPECT_EQ(fake->loaded.back().first, 3);
        const std::string url = fake->loaded.back().second;
        const std::string tail = "/Charts/" + std::string(c.page);
        EXPECT_EQ(url.size() > tail.size() ? url.substr(url.size() - tail.size()) : url, tail);
        EXPECT_TRUE(n("Window_WebBrowser_ReportsB").getVisible());
        EXPECT_TRUE(os::fileExists(gd->reportFolder + c.page)) << gd->reportFolder;
    }
}

TEST_F(WorldMapScreenTest, TheSellPriceChartMovesAPendingBranchTutorialToItsPriceStep) {
    addPlayerCar(901);
    fake->video.tutorials = true;
    screen->selectCity("2");
    press("Button_CityInfo_Branch");
    press("Button_Branch_DistributeSelector");
    n<gui::List>("List_BranchMod_CarSelection_AviableCars").selectItem(1);
    bool& pending = screen->core().tutorialActive[static_cast<int>(worldmap::MapTutorial::Branch)];
    struct Case {
        bool pending, tutorials;
        int step;
        int expected;  // the tutorial's step afterwards
    } cases[] = {{true, true, 2000, 2005}, {true, true, 2012, 2005}, {true, true, 2013, 2013}, {true, true, 1999, 1999},
                 {false, true, 2003, 2003}, {true, false, 2003, 2003}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        pending = c.pending;
        fake->video.tutorials = c.tutorials;
        fake->step = c.step;
        screen->core().tutorialStep = -1;
        fake->voices.clear();
        press("Button_ModBranch_SellFor_SellPrice_Graph");
        EXPECT_TRUE(n("Window_WebBrowser_ReportsB").getVisible());
        EXPECT_EQ(fake->step, c.expected);
        if (c.expected == 2005) {
            EXPECT_EQ(screen->core().tutorialStep, 2005);
            EXPECT_EQ(fake->voices, (std::vector<std::string>{"TA_Branch-6.ogg"}));
        } else {
            EXPECT_EQ(screen->core().tutorialStep, -1);
            EXPECT_TRUE(fake->voices.empty());
        }
        pending = false;
        n("Window_WebBrowser_ReportsB").hide();
    }
}

TEST_F(WorldMapScreenTest, TheCompetitionListShowsNamesAsStoredAndWhatEachSells) {
    addPlayerCar(902);
    gd->exec("UPDATE CompanyList SET COMPANY_NAME = 'O''Brien Motors' WHERE ID = 1");
    gd->exec("INSERT INTO BranchInfo (Branch_ID, Company_ID, Creator_ID, City_ID) VALUES (900, 1, 1, 2)");
    gd->exec("INSERT INTO CarDistro (Index_ID, Company_ID, City_ID, Branch_ID, Car_ID, Car_Name, Car_Trim, CarType, "
             "SellPrice, Sold_This_Month) VALUES (9000, 1, 2, 900, 902, 'Roadster', 'Oak', 'Sedan', 3100, 4)");
    screen->selectCity("2");
    press("Button_CityInfo_ViewComp");
    ASSERT_TRUE(n("Window_ViewComp").getVisible());
    auto& companies = n<gui::List>("List_ViewComp_Companies");
    int brien = -1;
    for (int i = 0; i < static_cast<int>(companies.getNumberOfItems()); ++i)
        if (dynamic_cast<gui::TextUser*>(companies.getItem(i))->getText() == "O'Brien Motors") brien = i;
    ASSERT_GE(brien, 0);
    companies.selectItem(brien);
    auto& vehicles = n<gui::List>("List_ViewComp_VehiclesLists");
    ASSERT_EQ(vehicles.getNumberOfItems(), 2);  // the header, then the roadster
    const std::string row = dynamic_cast<gui::TextUser*>(vehicles.getItem(1))->getText();
    EXPECT_NE(row.find("Oak Roadster"), std::string::npos) << row;
    EXPECT_NE(row.find(fake->formatWord(114, "3,100")), std::string::npos) << row;
}

// A save that cannot be written (here a save path with no usable name) is told as failed:
// no confirmation, no log entry, no "Success", and the game stays open on the map.
TEST_F(WorldMapScreenTest, ASaveThatFailsIsToldAndKeepsTheGameOpen) {
    gd->savePath = gd->saveFolder() + ".db";
    for (const char* button : {"Button_GameMenu_Save", "Button_GameMenu_Return_Menu"}) {
        const std::string actions = value("SELECT COUNT(*) FROM PlayerActions");
        fake->sounds.clear();
        press(button);
        screen->update();
        screen->update();
        screen->update();
        screen->update();
        EXPECT_EQ(fake->sounds.back(), "Error") << button;
        EXPECT_EQ(std::count(fake->sounds.begin(), fake->sounds.end(), "Success"), 0) << button;
        EXPECT_NE(textOf("Label_Win_Design_Error"), fake->formatWord(3686, "")) << button;
        EXPECT_EQ(value("SELECT COUNT(*) FROM PlayerActions"), actions) << button;
        EXPECT_TRUE(fake->states.empty()) << button;
    }
    // A save under a new name asked for with the failing one still runs after it.
    press("Button_GameMenu_Save");
    press("Button_GameMenu_SaveAs");
    n<gui::TextBox>("TextBox_SaveGameAs").setText("Renamed");
    press("Button_SaveGameAs_Save");
    screen->update();
    screen->update();
    EXPECT_TRUE(os::fileExists(user + "SaveGames/Renamed.db"));
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->formatWord(3686, "Renamed"));
}

// A quick save and a save under a new name asked for in the same frames both run: the quick
// save first, under the current name, then the new one.
TEST_F(WorldMapScreenTest, AQuickSaveAskedWithASaveAsRunsFirstUnderTheCurrentName) {
    const std::string current = gd->savePath;
    std::filesystem::remove(current);
    const std::string actions = value("SELECT COUNT(*) FROM PlayerActions");
    fake->sounds.clear();
    press("Button_GameMenu_Save");
    press("Button_GameMenu_SaveAs");
    n<gui::TextBox>("TextBox_SaveGameAs").setText("Renamed");
    press("Button_SaveGameAs_Save");
    screen->update();
    screen->update();
    EXPECT_TRUE(os::fileExists(current));
    EXPECT_TRUE(os::fileExists(user + "SaveGames/Renamed.db"));
    EXPECT_EQ(gd->savePath, gd->saveFolder() + "Renamed.db");
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->formatWord(3686, "Renamed"));
    EXPECT_EQ(std::stoi(value("SELECT COUNT(*) FROM PlayerActions")), std::stoi(actions) + 2);
    EXPECT_EQ(std::count(fake->sounds.begin(), fake->sounds.end(), "Success"), 2);
}

TEST_F(WorldMapScreenTest, SaveAsAsksBeforeAnotherSaveOfThatNameIsReplaced) {
    writeFile(user + "SaveGames/Other.db", "another game");
    // The window opens centred even with a kept layout; the current name leaves out the font offset.
    fake->layouts.worldmap = true;
    n("Window_SaveGameAs").setPosition(0, 0);
    press("Button_GameMenu_SaveAs");
    EXPECT_TRUE(centred("Window_SaveGameAs"));
    fake->layouts.worldmap = false;
    EXPECT_EQ(textOf("Label_SaveGameAs_Current"), fake->formatWord(3687, "Map"));
    EXPECT_EQ(n<gui::TextUser>("Label_SaveGameAs_Current").getTextSegments().front().font, fake->getFontName(1, 12, true));
    EXPECT_EQ(textOf("TextBox_SaveGameAs"), "");
    n<gui::TextBox>("TextBox_SaveGameAs").setText("Other");
    press("Button_SaveGameAs_Save");
    EXPECT_TRUE(n("Label_SaveGameAs_NameExists").getVisible());
    EXPECT_EQ(textOf("Label_SaveGameAs_NameExists"), fake->words.at(17134));
    EXPECT_EQ(fake->sounds.back(), "Error");
    screen->update();
    screen->update();
    EXPECT_EQ(readFile(user + "SaveGames/Other.db"), "another game");
    // Save again for the same name: the player meant it.
    press("Button_SaveGameAs_Save");
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->formatWord(45, "Map"));
    screen->update();
    screen->update();
    EXPECT_NE(readFile(user + "SaveGames/Other.db"), "another game");
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->formatWord(3686, "Other"));
    EXPECT_FALSE(n("Window_SaveGameAs").getVisible());
    // Play goes on as the new save, its report pages in its own folder.
    EXPECT_EQ(gd->savePath, gd->saveFolder() + "Other.db");
    EXPECT_TRUE(std::filesystem::is_directory(gd->reportFolder));
    EXPECT_EQ(gd->getSaveGameName(), "Other");
    // A new name that only differs after the warning was given asks again.
    writeFile(user + "SaveGames/Third.db", "third game");
    press("Button_GameMenu_SaveAs");
    n<gui::TextBox>("TextBox_SaveGameAs").setText("Third");
    press("Button_SaveGameAs_Save");
    EXPECT_TRUE(n("Label_SaveGameAs_NameExists").getVisible());
}

TEST_F(WorldMapScreenTest, ANewBranchClonesTheSetUpOfTheBranchChosenInItsList) {
    addPlayerCar(901);
    const std::string branch2 = value("SELECT Branch_ID FROM BranchInfo WHERE Company_ID = 0 AND City_ID = 2");
    gd->exec("INSERT INTO CarDistro (Index_ID, Company_ID, City_ID, Branch_ID, Car_ID, Car_Name, Car_Trim, CarType, "
             "SellPrice, MaxDistance, Sold_This_Month) VALUES (9100, 0, 2, " + branch2 +
             ", 901, 'Roadster', 'Oak', 'Sedan', 2400, 700, 5)");
    gd->exec("INSERT INTO Marketing (CompanyID, City, BillboardsBudget) VALUES (0, 2, 1500)");
    // Built last year, so it may be resized now.
    gd->exec("UPDATE BranchInfo SET YearBuilt = 1919 WHERE Company_ID = 0 AND City_ID = 2");
    screen->selectCity("3");
    press("Button_CityInfo_Branch");
    ASSERT_TRUE(n("Panel_BranchBuilder").getVisible());
    auto& shown = n<gui::ComboBox>("Combo_BuildBranch_CloneBranch");
    auto& ids = n<gui::ComboBox>("Combo_BuildBranch_CloneBranch_Hidden");
    auto itemText = [](gui::ComboBox& c, int i) { return dynamic_cast<gui::TextUser*>(c.getItem(i))->getText(); };
    // "Off", then the one branch of the player, with its city id in the hidden twin.
    ASSERT_EQ(shown.getNumberOfItems(), 2u);
    ASSERT_EQ(ids.getNumberOfItems(), 2u);
    EXPECT_EQ(itemText(shown, 0), fake->words.at(585));
    EXPECT_EQ(itemText(shown, 1), gd->getCityNameFromID(2) + " , " + gd->getCityCountryFromID(2));
    EXPECT_EQ(itemText(ids, 0), "-1");
    EXPECT_EQ(itemText(ids, 1), "2");
    EXPECT_EQ(ids.getSelectedItem()->getIndex(), 0);
    shown.selectItem(1);
    EXPECT_EQ(ids.getSelectedItem()->getIndex(), 1);
    n<gui::ScrollBar>("HScrollBar_BuildBranch_DealerResources").setPercentage(0.5f);
    press("Button_BuildBranch_Build");
    EXPECT_EQ(fake->sounds.back(), "Success");
    ASSERT_NE(gd->getBranch(0, "3"), 0);
    EXPECT_EQ(value("SELECT SellPrice || ' ' || MaxDistance || ' ' || IFNULL(Sold_This_Month, 0) FROM CarDistro "
                    "WHERE Company_ID = 0 AND City_ID = 3 AND Car_ID = 901"),
              "2400 700 0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM Marketing WHERE CompanyID = 0 AND City = 3"), "1");

    // "Off" clones nothing; the resize panel has no clone choice.
    gd->limitNewBranches = false;
    screen->selectCity("1");
    press("Button_CityInfo_Branch");
    ASSERT_TRUE(n("Panel_BranchBuilder").getVisible());
    EXPECT_EQ(n<gui::ComboBox>("Combo_BuildBranch_CloneBranch").getNumberOfItems(), 3u);
    // The resize help shares its place with the build button's own help.
    EXPECT_FALSE(n("Button_Branch_Resize_Help").getVisible());
    press("Button_BuildBranch_Build");
    ASSERT_NE(gd->getBranch(0, "1"), 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarDistro WHERE Company_ID = 0 AND City_ID = 1"), "0");
    screen->selectCity("2");
    press("Button_CityInfo_Branch");
    press("Button_Branch_Resize");
    ASSERT_TRUE(n("Panel_BranchBuilder").getVisible());
    EXPECT_FALSE(n("Combo_BuildBranch_CloneBranch").getVisible());
    EXPECT_TRUE(n("Button_Branch_Resize_Help").getVisible());
}

TEST_F(WorldMapScreenTest, AKeptLayoutIsReadFromThePlayersFolderAndAnOlderOneGivesWayToTheShippedSheet) {
    // The layout as the game keeps it: the shipped sheet with the live windows' places.
    const std::string shipped = std::string(VT_CONTENT_DIR) + "/media/GuiSheets/WorldMapState.sheet";
    const std::string custom = user + "Settings/Custom_WorldMapState.sheet";
    n("Window_Branch").setPosition(20, 70);
    ASSERT_TRUE(saveCustomLayoutSheet(shipped, custom, *screen->sheet()));
    fake->layouts.worldmap = true;
    // A layout file that holds prices in the sell price boxes and merged trims: each visit
    // starts with the boxes empty and a row per vehicle.
    {
        std::unique_ptr<gui::Sheet> kept = gui::Sheet::loadFromFile(custom);
        for (const char* box : {"TextBox_ModBranch_SellFor_SellPrice", "TextBox_ModBranch_SellFor_SellPrice_District"})
            dynamic_cast<gui::TextBox*>(kept->findWidget(box))->setText("4500");
        for (const char* box : {"CheckBox_BranchMod_CarSelector_MergeTrims", "CheckBox_BranchMod_CarSelector_MergeTrims_District"})
            dynamic_cast<gui::CheckBox*>(kept->findWidget(box))->setChecked(true);
        ASSERT_TRUE(kept->saveToFile(custom));
    }
    screen->exit(false);
    screen->enter();
    EXPECT_EQ(n("Window_Branch").getPosition().x, 20);
    for (const char* box : {"TextBox_ModBranch_SellFor_SellPrice", "TextBox_ModBranch_SellFor_SellPrice_District"})
        EXPECT_EQ(textOf(box), "") << box;
    for (const char* box : {"CheckBox_BranchMod_CarSelector_MergeTrims", "CheckBox_BranchMod_CarSelector_MergeTrims_District"})
        EXPECT_FALSE(n<gui::CheckBox>(box).getChecked()) << box;

    // Kept before the vehicle selector showed a transport figure: the shipped sheet serves.
    std::unique_ptr<gui::Sheet> older = gui::Sheet::loadFromFile(custom);
    gui::Widget* transport = older->findWidget("Label_BS_BranchSelected_TransportVal");
    transport->getParent()->destroyChild(transport);
    older->collectGarbage();
    ASSERT_TRUE(older->saveToFile(custom));
    screen->exit(false);
    screen->enter();
    EXPECT_EQ(n("Window_Branch").getPosition().x, 364);
    EXPECT_NE(screen->sheet()->findWidget("Label_BS_BranchSelected_TransportVal", false), nullptr);

    // A kept layout that no longer reads is logged and the shipped sheet serves.
    std::ofstream(custom, std::ios::trunc) << "<Sheet><Window";
    screen->exit(false);
    screen->enter();
    EXPECT_EQ(n("Window_Branch").getPosition().x, 364);
}

TEST_F(WorldMapScreenTest, TheCityPopupNamesTheHoveredCityAndWhatTheCompanyRunsThere) {
    gd->exec("DELETE FROM FactoryInfo WHERE Company_ID = 0");
    gd->exec("DELETE FROM BranchInfo WHERE Company_ID = 0");
    gd->exec("DELETE FROM CarDistro WHERE Company_ID = 0");
    gd->exec("UPDATE CitiesInfo SET City_NAME = 'Oakton', City_COUNTRY = 'Westland', City_POPULATION = 1234567.8, "
             "City_CAP = 23456 WHERE City_ID = 1");
    // City 1: a finished factory with 3 of its 5 lines busy. City 2: a branch offering two
    // vehicles. City 3: a factory four months from done and a branch offering one.
    gd->exec("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, Finish_Turns, CarsInProduction, "
             "MaxCarsInProduction) VALUES (950, 0, 1, 0, 3, 5), (951, 0, 3, 4, 0, 6)");
    gd->exec("INSERT INTO BranchInfo (Branch_ID, Company_ID, Creator_ID, City_ID) VALUES (960, 0, 0, 2), (961, 0, 0, 3)");
    gd->exec("INSERT INTO CarDistro (Index_ID, Company_ID, City_ID, Branch_ID, Car_ID, Car_Name, Car_Trim, CarType, "
             "SellPrice, MaxDistance) VALUES (9101, 0, 2, 960, 903, 'Alpha', 'Oak', 'Sedan', 100, 5000), "
             "(9102, 0, 2, 960, 904, 'Beta', 'Oak', 'Sedan', 100, 5000), "
             "(9103, 0, 3, 961, 903, 'Alpha', 'Oak', 'Sedan', 100, 5000)");
    struct Case {
        const char* city;
        const char* factoryLine;
        const char* branchLine;
    } cases[] = {
        {"1", "Factory: 3 of 5 lines in production", "No branch here"},
        {"2", "No factory here", "Branch: vehicles on sale: 2"},
        {"3", "Factory: being built, 4 months left", "Branch: vehicles on sale: 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.city);
        n("Window_CityPopup").hide();
        screen->hoverCity(c.city, 300, 200);
        ASSERT_TRUE(n("Window_CityPopup").getVisible());
        EXPECT_EQ(n("Window_CityPopup").getPosition().x, 300);
        EXPECT_EQ(n("Window_CityPopup").getPosition().y, 200);
        EXPECT_EQ(textOf("Label_Popup_FactoriesLines"), c.factoryLine);
        EXPECT_EQ(textOf("Label_Popup_BranchLines"), c.branchLine);
        const int id = std::atoi(c.city);
        EXPECT_EQ(textOf("Label_Popup_CityName"), gd->getCityNameFromID(id));
        EXPECT_EQ(textOf("Label_UpperPannel_StateName"), gd->getCityNameFromID(id) + ", " + gd->getCityCountryFromID(id));
    }
    // The pointer moving on over the same marker reads the city again: a line set to work
    // since shows, and the popup follows the pointer.
    screen->hoverCity("1", 300, 200);
    gd->exec("UPDATE FactoryInfo SET CarsInProduction = 4 WHERE Factory_ID = 950");
    screen->hoverCity("1", 320, 210);
    EXPECT_EQ(textOf("Label_Popup_FactoriesLines"), "Factory: 4 of 5 lines in production");
    EXPECT_EQ(n("Window_CityPopup").getPosition().x, 320);
    gd->exec("UPDATE FactoryInfo SET CarsInProduction = 3 WHERE Factory_ID = 950");
    // The upper panel names the city in size 16; a name too long for its line at that size
    // wraps out of the panel's height, so it takes size 12.
    const auto fontOf = [&](const char* label) { return n<gui::TextUser>(label).getTextSegments().front().font; };
    gd->exec("UPDATE CitiesInfo SET City_NAME = 'Manchester Upon Irwell', City_COUNTRY = 'United Kingdom' "
             "WHERE City_ID = 2");
    screen->hoverCity("2", 300, 200);
    EXPECT_EQ(fontOf("Label_UpperPannel_StateName"), fake->getFontName(1, 12));
    // The population is cut to whole people; both figures take thousands separators.
    screen->hoverCity("1", 10, 10);
    EXPECT_EQ(textOf("Label_UpperPannel_StateName"), "Oakton, Westland");
    EXPECT_EQ(fontOf("Label_UpperPannel_StateName"), fake->getFontName(1, 16));
    EXPECT_EQ(textOf("Label_Popup_CityPopulation"), "Population 1,234,567");
    EXPECT_EQ(textOf("Label_Popup_CityPerCapita"), "Income per head: $23,456");

    // A city where the company has nothing is named in the panel; the popup keeps its state.
    gd->exec("UPDATE CitiesInfo SET City_NAME = '', City_COUNTRY = '' WHERE City_ID = 4");
    screen->hoverCity("4", 50, 60);
    EXPECT_TRUE(n("Window_CityPopup").getVisible());
    EXPECT_EQ(n("Window_CityPopup").getPosition().x, 10);
    EXPECT_EQ(textOf("Label_UpperPannel_StateName"), "");  // never a bare ", "
    // The bare map hides it and gives the panel its own text back.
    screen->hoverCity("", 50, 60);
    EXPECT_FALSE(n("Window_CityPopup").getVisible());
    EXPECT_EQ(textOf("Label_UpperPannel_StateName"), fake->words.at(412));
    // Moving over the same city, the popup follows the pointer with the same figures.
    screen->hoverCity("1", 10, 10);
    screen->hoverCity("1", 20, 30);
    EXPECT_EQ(n("Window_CityPopup").getPosition().x, 20);
    EXPECT_EQ(n("Window_CityPopup").getPosition().y, 30);
    EXPECT_EQ(textOf("Label_Popup_FactoriesLines"), "Factory: 3 of 5 lines in production");
    // A click on the marker opens the city's window in front; the next move over the city
    // brings the popup in front of it again.
    n<gui::Window>("Window_CityInfo").show();
    n<gui::Window>("Window_CityInfo").bringToFront();
    screen->hoverCity("1", 25, 35);
    const auto& order = screen->sheet()->getWindowsInZOrder();
    const auto at = [&](const char* name) { return std::find(order.begin(), order.end(), &n<gui::Window>(name)); };
    EXPECT_GT(at("Window_CityPopup"), at("Window_CityInfo")) << "the popup lies behind the city window";
    n("Window_CityInfo").hide();
}

TEST_F(WorldMapScreenTest, TheMapTakesThePointerThroughTheCityPopupOnlyAndShowsItOnlyWithoutFacilityWindows) {
    EXPECT_TRUE(screen->passesToMap(nullptr));
    EXPECT_TRUE(screen->passesToMap(&n("Window_CityPopup")));
    EXPECT_TRUE(screen->passesToMap(&n("Label_Popup_BranchLines")));
    EXPECT_FALSE(screen->passesToMap(&n("Window_CityInfo")));
    EXPECT_FALSE(screen->passesToMap(&n("Label_UpperPannel_StateName")));

    EXPECT_TRUE(screen->cityPopupAllowed());
    for (const char* w : {"Window_Factory", "Window_Marketing", "Window_Branch", "Window_ViewComp",
                          "Win_DistrictSelection", "Window_Manage_Custom_Districts", "Window_Create_Custom_Districts"}) {
        SCOPED_TRACE(w);
        n(w).show();
        EXPECT_FALSE(screen->cityPopupAllowed());
        n(w).hide();
    }
    // The city window leaves the popup to the map; closed under the pointer, it gives the
    // map back at once.
    n("Window_CityInfo").show();
    EXPECT_TRUE(screen->cityPopupAllowed());
    n("Window_CityInfo").fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_ENTER);
    EXPECT_FALSE(screen->hoverCounts(nullptr));
    n("Window_CityInfo").hide();
    EXPECT_TRUE(screen->hoverCounts(nullptr));
    EXPECT_TRUE(screen->mapClicksAllowed());
    // Another window open over the map holds every city pick; the city window does not.
    n("Window_CityInfo").show();
    EXPECT_TRUE(screen->mapClicksAllowed());
    n("Window_Factory").show();
    EXPECT_FALSE(screen->mapClicksAllowed());
    n("Window_Factory").hide();
    n("Window_CityInfo").hide();

    // The bare scene under the pointer is a hover; the pointer on another window, or a
    // facility window open, takes the popup away so that it covers none of their buttons.
    n("Window_CityPopup").show();
    EXPECT_TRUE(screen->hoverCounts(nullptr));
    EXPECT_TRUE(screen->hoverCounts(&n("Label_Popup_CityName")));
    EXPECT_TRUE(n("Window_CityPopup").getVisible());
    EXPECT_FALSE(screen->hoverCounts(&n("Button_CityInfo_Factories")));
    EXPECT_FALSE(n("Window_CityPopup").getVisible());
    n("Window_CityPopup").show();
    n("Window_Factory").show();
    EXPECT_FALSE(screen->hoverCounts(nullptr));
    EXPECT_FALSE(n("Window_CityPopup").getVisible());
}

// Once the map is built, every row of its text table has its widget in the live sheet,
// showing the row's word in the row's font and colour (nothing built later words it over);
// a game without import tax hides the city window's tax row instead.
TEST_F(WorldMapScreenTest, TheLiveSheetShowsEveryRowOfTheTextTables) {
    ASSERT_FALSE(gd->importTax);
    ui::TextContext c = common::screenTextContext(*fake, [] { return false; });
    for (ui::TextRows rows : {ui::worldMapTextRows(), ui::worldMapCoreTextRows()})
        for (const ui::TextRow& row : rows) {
            SCOPED_TRACE(row.target);
            if (row.kind == ui::RowKind::Title) {
                EXPECT_FALSE(ui::rowText(c, row).empty());
                EXPECT_EQ(n<gui::Window>(row.target).getTitleBarText(), ui::rowText(c, row));
                continue;
            }
            auto& t = n<gui::TextUser>(row.target);
            const std::string font = fake->getFontName(row.font.type, row.font.size, row.font.withoutOffset);
            if (row.kind == ui::RowKind::DefaultFont) {
                EXPECT_EQ(t.getDefaultFont(), font);
                continue;
            }
            if (row.kind == ui::RowKind::ImportTax) {
                EXPECT_FALSE(n(row.target).getVisible());
                continue;
            }
            EXPECT_FALSE(ui::rowText(c, row).empty());
            EXPECT_EQ(t.getText(), ui::rowText(c, row));
            ASSERT_FALSE(t.getTextSegments().empty());
            EXPECT_EQ(t.getTextSegments().front().font, font);
            EXPECT_EQ(t.getTextSegments().front().colour, ui::colourOf(row.colour));
        }
    // With import tax the label takes its word; the lines header reads its word and a 0.
    gd->importTax = true;
    screen->exit();
    screen->enter();
    EXPECT_EQ(textOf("Label_CityInfo_ImportTax"), fake->getWord(14756));
    EXPECT_EQ(textOf("Label_FactoryMod_LinesHeader"), fake->getWord(14971) + "0");
    EXPECT_EQ(textOf("Button_Tutorial_Video"), fake->getWord(44) + " (" + fake->getWord(69) + ")");
}

// The words the map's widgets must show, held here as data: each row's widget shows its word
// followed by its literal once the map is entered, so a table row with another word fails.
TEST_F(WorldMapScreenTest, EveryWordedWidgetShowsItsOwnWord) {
    const gui::testing::WordRow rows[] = {
#include "WorldMapWordRows.inc"
    };
    gui::testing::expectWordedWidgets(*screen->sheet(), rows, [&](int id) { return fake->getWord(id); });
    // The page buttons the sheet leaves blank show their signs.
    for (const std::string list : {"FactoryAutoProduction_Avalable", "FactoryAutoProduction_Avalable_District",
                                   "ViewComp_VehicleList", "ViewComp_VehicleList_District",
                                   "BranchSelected_Competition", "BranchSelected_Competition_District"}) {
        EXPECT_EQ(textOf("Button_" + list + "_PageLeft"), "<") << list;
        EXPECT_EQ(textOf("Button_" + list + "_PageRight"), ">") << list;
    }
}

// Each list and drop-down sizes its scroll button for the rows it shows at once.
TEST_F(WorldMapScreenTest, ListsAndDropDownsSizeTheirScrollButtonsForTheirVisibleRows) {
    auto listShare = [&](const std::string& name) {
        auto& l = n<gui::List>(name);
        return std::make_pair(l.getVScrollBar()->getButtonShare(), static_cast<float>(l.getNumberOfItems()));
    };
    auto comboShare = [&](const std::string& name) {
        auto& c = n<gui::ComboBox>(name);
        return std::make_pair(c.getDropDownList()->getVScrollBar()->getButtonShare(),
                              static_cast<float>(c.getNumberOfItems()));
    };
    struct Case {
        const char* widget;
        bool combo;
        int visible;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"Combo_BranchMod_CarSelector_CarTypes", true, 7, [] {}},
        {"Combo_FactoryMod_CarSelection_CarMarque", true, 7, [&] {
             finishFactories();
             screen->selectCity("2");
             press("Button_CityInfo_Factories");
             press("Button_Factory_Produce");
         }},
        {"List_FactoryMod_CarSelection_AviableCars", false, 5, [] {}},
        {"Combo_Legend_AI", true, 15, [&] { press("Button_MapAI"); }},
        {"Combo_Branch_QD_Ownership", true, 19, [&] {
             screen->selectCity("2");
             press("Button_CityInfo_Branch");
         }},
        {"List_BranchMod_CarSelection_AviableCars", false, 6, [&] { press("Button_Branch_DistributeSelector"); }},
        {"Combo_BuildBranch_CloneBranch", true, 7, [&] {
             n("Window_Branch").hide();
             screen->selectCity("3");
             press("Button_CityInfo_Branch");
         }},
        {"List_ViewComp_Companies", false, 7, [&] { press("Button_CityInfo_ViewComp"); }},
        {"List_ViewComp_VehicleTypes", false, 7, [] {}},
        {"Combo_DistrictSelection_Country", true, 19, [&] { press("Button_UpperPanel_Districting"); }},
        {"Combo_ModBranch_SetShippingDistrict_Premade_District", true, 7, [] {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.widget);
        c.open();
        const auto [share, items] = c.combo ? comboShare(c.widget) : listShare(c.widget);
        ASSERT_GT(items, 0.0f);
        EXPECT_FLOAT_EQ(share, items < static_cast<float>(c.visible) ? 0.5f : static_cast<float>(c.visible) / items);
    }
}

// The city zoom bar: hidden on a map whose scene brings its own markers, at its middle on a
// map that does not wrap round.
TEST_F(WorldMapScreenTest, TheCityZoomBarFollowsTheMapsKind) {
    auto& bar = n<gui::ScrollBar>("HScrollBar_Zoom_Cities");
    EXPECT_FLOAT_EQ(bar.getPercentage(), 0.5f);
    EXPECT_FLOAT_EQ(markers.scale, 2.0f);
    EXPECT_TRUE(n("HScrollBar_Zoom_Cities").getVisible());

    MapInfo& wrapping = services->addMap(*services->selectedMap());
    wrapping.EnableEdgeWarp = true;
    startMap();
    const float asShipped = n<gui::ScrollBar>("HScrollBar_Zoom_Cities").getPercentage();
    n<gui::ScrollBar>("HScrollBar_Zoom_Cities").setPercentage(1);
    EXPECT_FLOAT_EQ(markers.scale, 3.0f);
    EXPECT_NE(asShipped, 0.5f);

    MapInfo& scene = services->addMap(*services->selectedMap());
    scene.MapType = 1;
    startMap();
    EXPECT_FALSE(n("HScrollBar_Zoom_Cities").getVisible());
    EXPECT_FALSE(n("Label_ZoomCities_Header").getVisible());
    markers.scale = 1;
    n<gui::ScrollBar>("HScrollBar_Zoom_Cities").setPercentage(0);
    EXPECT_FLOAT_EQ(markers.scale, 1.0f);
}

// What each text box of the map lets the player type.
TEST_F(WorldMapScreenTest, TextBoxesTakeOnlyTheirOwnCharacters) {
    auto typed = [&](const std::string& box, const std::u32string& keys) {
        auto& b = n<gui::TextBox>(box);
        b.setText("");
        for (char32_t c : keys) b.typeCharacter(c);
        return b.getText();
    };
    struct Case {
        const char* box;
        std::u32string keys;
        std::string kept;
    };
    const Case cases[] = {
        // Amounts keep their point; a price is whole dollars.
        {"TextBox_Market_Numbers", U"12.5", "12.5"},
        {"TextBox_Market_Numbers_District", U"12.5", "12.5"},
        {"TextBox_FactoryMod_Production_Amount", U"12.5x", "12.5"},
        {"TextBox_District_FactoryMod_Production_Amount", U"7.0", "7.0"},
        {"TextBox_ModBranch_SellFor_SellPrice", U"12.5", "125"},
        {"TextBox_ModBranch_SellFor_SellPrice_District", U"12.5", "125"},
        // A save name: letters, digits, space, the hyphen and letters above 192.
        {"TextBox_SaveGameAs", U"My Game-2_.\u00c0\u00e9", "My Game-2\u00e9"},
    };
    for (const Case& c : cases) EXPECT_EQ(typed(c.box, c.keys), c.kept) << c.box;
    // Typed texts show in the normal font, the save name a size larger.
    EXPECT_EQ(n<gui::TextUser>("TextBox_Market_Numbers").getDefaultFont(), fake->getFontName(1, 12));
    EXPECT_EQ(n<gui::TextUser>("TextArea_SidePanel_NotepadBody").getDefaultFont(), fake->getFontName(1, 12));
    EXPECT_EQ(n<gui::TextUser>("TextBox_SaveGameAs").getDefaultFont(), fake->getFontName(1, 14));
    // The district's amount in the normal font whatever the player's font size.
    EXPECT_EQ(n<gui::TextUser>("TextBox_District_FactoryMod_Production_Amount").getDefaultFont(),
              fake->getFontName(1, 12, true));
}

// Automatic production ships as far as a vehicle goes: the map hides the distance and
// district settings and locks their buttons; without it they stay as the sheet has them.
TEST_F(WorldMapScreenTest, AutomaticProductionLocksTheShippingSettings) {
    const char* const buttons[] = {"Button_Branch_SetShipping_District", "Button_BranchShipping_AdjustDistance_District",
                                   "Button_BranchShipping_SetShipping_District", "Button_Branch_SetShipping",
                                   "Button_BranchShipping_AdjustDistance", "Button_BranchShipping_SetShipping",
                                   "Button_FactoryMod_SetDistance"};
    for (const char* b : buttons) {
        EXPECT_TRUE(n(b).getEnabled()) << b;
        EXPECT_NE(n<gui::Button>(b).getImageName(), "LockedButton.dds") << b;
    }
    EXPECT_TRUE(n("HScrollBar_ModBranch_SetShippingDistance_District").getVisible());
    gd->autoProduce = true;
    startMap();
    for (const char* b : buttons) {
        EXPECT_FALSE(n(b).getEnabled()) << b;
        EXPECT_EQ(n<gui::Button>(b).getImageName(), "LockedButton.dds") << b;
    }
    for (const char* w : {"Combo_ModBranch_SetShippingDistrict_Premade_District", "HScrollBar_ModBranch_SetShippingDistance_District",
                          "Label_ModBranch_SetShippingDistance_Global", "CheckBox_ModBranch_SetShippingDistrictLock_District"})
        EXPECT_FALSE(n(w).getVisible()) << w;
    EXPECT_FALSE(n<gui::CheckBox>("CheckBox_ModBranch_SetShippingDistrictLock_District").getChecked());
}

// The side panel waits at the map's right edge, slides out when the pointer comes onto it,
// holds the map's clicks while it is out and slides back once the pointer leaves it.
TEST_F(WorldMapScreenTest, TheSidePanelSlidesOutOverTheMapAndBack) {
    auto& side = n("SidePanel");
    const float w = screen->sheet()->getWidth();
    EXPECT_FLOAT_EQ(side.getPosition().x, w - 15);
    EXPECT_FLOAT_EQ(side.getPosition().y, 50);
    EXPECT_TRUE(side.getVisible());
    // A window under 2000 pixels has no pin; its chat button takes the pin's place.
    EXPECT_FALSE(n("Button_SidePanel_Pin").getVisible());
    EXPECT_FLOAT_EQ(n("Button_SidePanel_Chat").getPosition().x, 10);

    side.fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_ENTER);
    EXPECT_TRUE(screen->sidePanelOpen());
    EXPECT_FLOAT_EQ(side.getPosition().x, w - 415);
    EXPECT_EQ(n<gui::Button>("Button_SidePanel_Open").getImageName(), "SmallRightArrow.dds");
    EXPECT_FALSE(screen->mapClicksAllowed());

    // The pointer on the panel keeps it out; left of it, the next frame puts it back.
    screen->pointerAt({w - 200, 300});
    screen->update();
    EXPECT_TRUE(screen->sidePanelOpen());
    screen->pointerAt({w - 500, 300});
    screen->update();
    EXPECT_FALSE(screen->sidePanelOpen());
    EXPECT_FLOAT_EQ(side.getPosition().x, w - 15);
    EXPECT_TRUE(screen->mapClicksAllowed());
}

// The marketing window opens in the middle, unless the player keeps a layout, and stays
// where the player moves it while media are chosen.
TEST_F(WorldMapScreenTest, TheMarketingWindowOpensCentredAndStaysWhereItIsMoved) {
    auto& w = n<gui::Window>("Window_Marketing");
    screen->selectCity("2");
    w.setPosition(3, 4);
    press("Button_CityInfo_Marketing");
    ASSERT_TRUE(w.getVisible());
    EXPECT_TRUE(centred("Window_Marketing"));
    w.setPosition(5, 6);
    press("Button_Billboards");
    EXPECT_EQ(w.getPosition(), gui::Point(5, 6));

    press("Button_CityInfo_Marketing");  // closes it
    ASSERT_FALSE(w.getVisible());
    fake->layouts.worldmap = true;
    press("Button_CityInfo_Marketing");
    EXPECT_EQ(w.getPosition(), gui::Point(5, 6));
}

// A finished music track is followed by the next one of the year, asked for once.
TEST_F(WorldMapScreenTest, AFinishedTrackIsFollowedByTheNextOnce) {
    screen->update();
    EXPECT_TRUE(fake->nextTracks.empty());
    fake->musicOn = false;
    screen->update();
    screen->update();
    EXPECT_EQ(fake->nextTracks, std::vector<int>{1920});
    fake->musicOn = true;
    screen->update();
    fake->musicOn = false;
    screen->update();
    EXPECT_EQ(fake->nextTracks, (std::vector<int>{1920, 1920}));
}

// The tutorial voice holds the music back in every frame, the one that leaves the map too.
TEST_F(WorldMapScreenTest, TheTutorialVoiceHoldsTheMusicUpToTheFrameThatLeavesTheMap) {
    press("Button_UpperPanel_OpenOffice");
    screen->update();
    ASSERT_TRUE(fake->states.empty());
    fake->voiceExists = fake->voicePlaying = true;
    screen->update();
    ASSERT_EQ(fake->states, std::vector<std::string>{"OfficeState"});
    EXPECT_TRUE(fake->musicPausedNow);
}

// The game menu's layout button says what it will do each time the menu opens.
TEST_F(WorldMapScreenTest, TheLayoutButtonNamesItsActionEachTimeTheMenuOpens) {
    press("Button_UpperPanel_OpenMenu");
    ASSERT_TRUE(n("Game_MenuPanel").getVisible());
    EXPECT_EQ(textOf("Button_GameMenu_SaveGUI"), fake->words.at(13950));
    press("Button_GameMenu_Return");
    EXPECT_FALSE(n("Game_MenuPanel").getVisible());
    fake->layouts.worldmap = true;  // as keeping the layout leaves it
    press("Button_UpperPanel_OpenMenu");
    EXPECT_EQ(textOf("Button_GameMenu_SaveGUI"), fake->words.at(13951));
}

// The game menu's main menu button saves the game and goes to the main menu two frames
// after the save; Exit ends the program at once.
TEST_F(WorldMapScreenTest, MainMenuSavesFirstAndExitEndsTheProgram) {
    press("Button_UpperPanel_OpenMenu");
    ASSERT_TRUE(n("Button_GameMenu_Return_Menu").getVisible());
    press("Button_GameMenu_Return_Menu");
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->formatWord(45, "Map"));
    fake->states.clear();
    for (int frame = 0; frame < 3; ++frame) screen->update();
    // Saved, the game stays open until the map leaves for the menu, then closes with it (left
    // open, a save deleted from the menu was written back as the program ended). A city picked
    // in the frames between is still read from the game (closed at once, the read would end
    // the program).
    EXPECT_TRUE(fake->states.empty());
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_TRUE(gd->isOpen());
    screen->selectCity("3");
    EXPECT_EQ(textOf("Label_CityInfo_Name").rfind(gd->getCityNameFromID(3) + ", ", 0), 0u) << textOf("Label_CityInfo_Name");
    screen->update();
    EXPECT_EQ(fake->states, std::vector<std::string>{"MenuState"});
    EXPECT_FALSE(gd->isOpen());

    fake->states.clear();
    press("Button_GameMenu_Exit");
    EXPECT_EQ(fake->states, std::vector<std::string>{"pop"});
}

// A factory in a city at war abroad is given no new work: the production window stays shut
// and says why, naming munitions where the factory makes them. At home, or in peace, the
// button opens the window, centred, and closes it again.
TEST_F(WorldMapScreenTest, TheProductionWindowOpensCentredExceptInACityAtWarAbroad) {
    const std::string abroad = value("SELECT City_ID FROM CitiesInfo WHERE City_COUNTRY <> (SELECT City_COUNTRY FROM "
                                     "CitiesInfo WHERE City_ID = 2) ORDER BY City_ID LIMIT 1");
    ASSERT_FALSE(abroad.empty());
    gd->exec("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, Finish_Turns) VALUES (950, 0, " + abroad + ", 0)");
    gd->exec("UPDATE CitiesInfo SET City_GOVERN = -1 WHERE City_ID = " + abroad);
    screen->selectCity(abroad);
    press("Button_CityInfo_Factories");
    press("Button_Factory_Produce");
    EXPECT_FALSE(n("Window_FactoryMod_CarSelector").getVisible());
    EXPECT_TRUE(n("Window_Warning").getVisible());
    EXPECT_EQ(textOf("Label_WarningInfo"), fake->words.at(2920));
    EXPECT_EQ(n<gui::Window>("Window_Warning").getTitleBarText(), fake->words.at(1221));

    gd->exec("UPDATE CitiesInfo SET City_GOVERN = 1 WHERE City_ID = " + abroad);
    auto& w = n<gui::Window>("Window_FactoryMod_CarSelector");
    w.setPosition(1, 2);
    press("Button_Factory_Produce");
    ASSERT_TRUE(w.getVisible());
    EXPECT_TRUE(centred("Window_FactoryMod_CarSelector"));
    // Under its own title, not the city's.
    EXPECT_EQ(w.getTitleBarText(), fake->words.at(423));
    press("Button_Factory_Produce");
    EXPECT_FALSE(w.getVisible());
}

// The vehicles a branch sells: refused with the error sound where the company has no
// branch; otherwise the window comes to the middle, and its button leaves it open.
TEST_F(WorldMapScreenTest, TheBranchVehicleSelectorOpensCentredAndStaysOpen) {
    screen->selectCity("3");
    press("Button_CityInfo_Branch");
    press("Button_Branch_DistributeSelector");
    EXPECT_EQ(fake->sounds.back(), "Error");
    EXPECT_TRUE(n("Panel_BranchNoBuild").getVisible());
    EXPECT_EQ(textOf("Label_Branch_NoBuildFactory_Message"), fake->words.at(633));
    EXPECT_FALSE(n("Window_BranchMod_CarSelector").getVisible());

    n("Window_Branch").hide();
    screen->selectCity("2");
    press("Button_CityInfo_Branch");
    auto& w = n<gui::Window>("Window_BranchMod_CarSelector");
    w.setPosition(1, 2);
    press("Button_Branch_DistributeSelector");
    ASSERT_TRUE(w.getVisible());
    EXPECT_TRUE(centred("Window_BranchMod_CarSelector"));
    press("Button_Branch_DistributeSelector");
    EXPECT_TRUE(w.getVisible());
}

// A medium not yet invented is refused under the map's general warning title, and the
// chosen medium stays.
TEST_F(WorldMapScreenTest, AMediumOfLaterYearsIsRefusedUnderTheGeneralTitle) {
    screen->selectCity("2");
    press("Button_CityInfo_Marketing");
    common::setTitle(*fake, n<gui::Window>("Window_Warning"), "Earlier title");
    const std::string chosen = textOf("Label_Market_Chosen");
    press("Button_TV");  // television from 1950
    EXPECT_TRUE(n("Window_Warning").getVisible());
    EXPECT_EQ(n<gui::Window>("Window_Warning").getTitleBarText(), fake->words.at(1221));
    EXPECT_EQ(textOf("Label_WarningInfo"), fake->words.at(1759));
    EXPECT_EQ(textOf("Label_Market_Chosen"), chosen);
}

// Without a kept layout the production and contract windows start in the middle, even
// when the layout is not kept automatically; a kept layout keeps their places.
TEST_F(WorldMapScreenTest, TheBigWindowsStartCentredWithoutAKeptLayout) {
    fake->video.autoSaveGUI = false;
    startMap();
    for (const char* name : {"Window_FactoryMod_CarSelector", "Window_Contracts_AssingOverview"})
        EXPECT_TRUE(centred(name)) << name;
}
