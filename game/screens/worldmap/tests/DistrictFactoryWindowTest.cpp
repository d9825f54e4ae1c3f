// The district factory window through the world map's widget tree on the tiny world: the
// district "West" holds the head office's city 2 and Pine (3), each with a finished factory.
#include <algorithm>
#include <cstdlib>
#include <functional>

#include "screens/common/tests/ScreenFixture.h"
#include "MapWindowFixture.h"
#include "gui/Window.h"
#include "base/FastPow.h"
#include "base/TextConversion.h"
#include "gui/ComboBox.h"
#include "gui/ListItem.h"
#include "gui/CheckBox.h"
#include "gui/Image.h"
#include "gui/TextBox.h"
#include "screens/worldmap/DistrictFactoryWindow.h"
#include "screens/worldmap/WorldMapScreen.h"

using worldmap::WorldMapScreen;

class DistrictFactoryWindowTest : public MapWindowFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        ASSERT_TRUE(makeGame("Map", 1920, 1));
        services->addMap(*services->selectedMap()).FactorySizeAdjust = 1.0f;
        startMap();
        // Pine gets its factory; both are finished with ten lines.
        screen->selectCity("3");
        press("Button_CityInfo_Factories");
        n<gui::ScrollBar>("HScrollBar_BuildFactory_FactoryLines").setPercentage(0.5f);
        press("Button_BuildFactory_Build");
        gd->exec("UPDATE FactoryInfo SET Finish_Turns = 0, MaxCarsInProduction = 10, SliderTech = 0 WHERE Company_ID = 0");
        ASSERT_TRUE(gd->saveCustomDistrict("West", "2,3"));
    }
    std::int64_t number(const std::string& sql) { return std::atoll(value(sql).c_str()); }
    void openWest() {
        press("Button_UpperPanel_Districting");
        n<gui::ComboBox>("Combo_DistrictSelection_District").selectItem(1);
        ASSERT_EQ(screen->districtCities(), (std::vector<std::string>{"2", "3"}));
        press("Button_DistrictSelection_Factory");
        ASSERT_TRUE(n("Window_District_Factory").getVisible());
    }
    std::string factoryOf(int city) {
        return value("SELECT Factory_ID FROM FactoryInfo WHERE Company_ID = 0 AND City_ID = " + std::to_string(city));
    }
    // Oakton (2) and Pine (3) with known figures, Pine without infrastructure; lobbying far
    // above its cost (a subsidy of a tenth) and no chance subsidy on a new factory.
    void plainCities() {
        gd->exec("UPDATE CitiesInfo SET City_RESOURCES = 0.5 WHERE City_ID = 1");
        gd->exec("UPDATE CitiesInfo SET City_RESOURCES = 2, City_MNF = 40, City_INF = 50, City_CAP = 1000 WHERE City_ID = 2");
        gd->exec("UPDATE CitiesInfo SET City_RESOURCES = 1, City_MNF = 20, City_INF = 0, City_CAP = 500 WHERE City_ID = 3");
        gd->setMaxCityRes();
        gd->exec("UPDATE CompanyList SET EFFECT_COST_LOBBYING = 1000000000, ADMIN_MORAL = 0 WHERE ID = 0");
    }
    // One city's estimate in the district as the single-city rules give it (those are worked
    // by hand in the rules' own tests): the city's figures, the shares and the panel's factors.
    worldmap::FactoryEstimate cityEstimate(int city, float p, float t, bool resize) {
        worldmap::FactoryInputs in;
        in.p = p;
        in.t = t;
        in.skill = gd->getManuSkill(0) / 100;
        in.resources = city == 2 ? 2.0f : 1.0f;
        in.manufacturing = city == 2 ? 40.0f : 20.0f;
        in.infrastructure = city == 2 ? 50.0f : 0.0f;
        in.capita = city == 2 ? 1000 : 500;
        in.maxResources = 2;
        in.year = 1920;
        in.month = 1;
        in.timeFactor = resize ? 1.25f : 1.0f;
        in.costFactor = resize ? 0.85f : 1.0f;
        in.difficulty = 1;
        in.lobbyFunds = 1000000000;
        in.lobbyCost = gd->getLobbyingCost(0);
        in.district = true;
        return worldmap::estimateFactory(in);
    }
    std::string money(std::int64_t v) { return fake->formatWord(114, addThousandsSeparators(longLongToString(v))); }
    std::int64_t savings() { return number("SELECT LOBBYING_SAVINGS FROM CompanyList WHERE ID = 0"); }
};

// The district's factory window opens in the middle (where a kept layout has not put it)
// and its button closes it again.
TEST_F(DistrictFactoryWindowTest, TheWindowOpensCentredAndItsButtonClosesIt) {
    auto& w = n<gui::Window>("Window_District_Factory");
    w.setPosition(1, 2);
    openWest();
    EXPECT_TRUE(centred("Window_District_Factory"));
    // It opens beside the district selection, under its own title.
    EXPECT_TRUE(n("Win_DistrictSelection").getVisible());
    EXPECT_EQ(w.getTitleBarText(), fake->words.at(445));
    // Produce fits the district window's texts again, as its other buttons do.
    fake->fitted.clear();
    press("Button_District_Factory_Produce");
    EXPECT_NE(std::find(fake->fitted.begin(), fake->fitted.end(), "Window_District_Factory"), fake->fitted.end());
    press("Button_DistrictSelection_Factory");
    EXPECT_FALSE(w.getVisible());
    fake->layouts.worldmap = true;
    w.setPosition(1, 2);
    press("Button_DistrictSelection_Factory");
    EXPECT_TRUE(w.getVisible());
    EXPECT_EQ(w.getPosition(), gui::Point(1, 2));
}

TEST_F(DistrictFactoryWindowTest, TheDistrictEstimateSumsItsCitiesWithThePanelsFactors) {
    plainCities();
    openWest();
    // Resize: both finished factories, at 1.25 times the months and 0.85 times the cost.
    press("Button_District_Factory_Expand");
    ASSERT_TRUE(n("Panel_District_FactoryResize").getVisible());
    EXPECT_EQ(textOf("Label_District_ResizeFactory_ResizeCurrentLinesVal"), "20");
    n<gui::ScrollBar>("HScrollBar_District_ResizeFactory_FactoryLines").setPercentage(0.5f);
    worldmap::FactoryEstimate a = cityEstimate(2, 0.5f, 0, true), b = cityEstimate(3, 0.5f, 0, true);
    // Pine has no infrastructure: the district takes 50 x S / 100 there, not the city window's
    // 5000 x S / 100 (which would be centuries).
    ASSERT_LT(b.months, 200);
    std::int64_t M = a.monthly + b.monthly;
    EXPECT_EQ(textOf("Label_District_ResizeFactory_CostVAL"), money(a.shown + b.shown));
    EXPECT_EQ(textOf("Label_District_ResizeFactory_GovSubVAL"), money(a.subsidy + b.subsidy));
    EXPECT_EQ(textOf("Label_District_ResizeFactory_MonthlyCostVal"),
              money(static_cast<std::int64_t>(static_cast<double>(M) * 1.18)));
    // Two cities: 2 x 2 / (L + 2) of the running costs.
    EXPECT_EQ(textOf("Label_ResizeFactory_District_IdleCostVal"),
              money(worldmap::factoryResizeIdleCost(M, a.lines + b.lines, 2)));
    EXPECT_EQ(textOf("Label_District_ResizeFactory_ResizeRedesignLinesVal"), std::to_string(a.lines + b.lines));
    EXPECT_EQ(textOf("Label_District_ResizeFactory_ResizeUnitsProducedLinesVal"),
              addThousandsSeparators(longLongToString(a.units + b.units)));
    const bool bLater = b.finishYear * 12 + b.finishMonth > a.finishYear * 12 + a.finishMonth;
    const worldmap::FactoryEstimate& late = bLater ? b : a;
    EXPECT_EQ(textOf("Label_District_ResizeFactory_DateVAL"),
              std::to_string(late.finishMonth) + "/" + std::to_string(late.finishYear));
    EXPECT_EQ(textOf("Label_District_ResizeFactory_ResizeUnitsProducedLines"), fake->formatWord(14975, late.finishYear));
    // The last city's stars stay.
    EXPECT_EQ(n<gui::Image>("Image_District_ResizeFactory_RatingVAL").getImageName(), worldmap::factoryRatingImage(b.rating));

    // The size warning against the 20 lines there are: no share is one line a city, 2 in all.
    auto& lines = n<gui::TextUser>("Label_District_ResizeFactory_ResizeRedesignLinesVal");
    struct Row {
        float share;
        int current;
        bool warned;
        gui::ColourValue colour;
    };
    const Row rows[] = {{0, 20, true, gui::ColourValue(1, 0.7f, 0.7f, 1)},
                        {1, 2, false, gui::ColourValue::Green},
                        {0, 2, false, gui::ColourValue::White}};
    for (const Row& r : rows) {
        n<gui::TextUser>("Label_District_ResizeFactory_ResizeCurrentLinesVal").setText(std::to_string(r.current));
        n<gui::ScrollBar>("HScrollBar_District_ResizeFactory_FactoryLines").setPercentage(r.share);
        if (r.share == 0) { EXPECT_EQ(lines.getText(), "2"); }
        EXPECT_EQ(n("Label_District_ResizeFactory_SIzeWarning").getVisible(), r.warned) << r.share << " " << r.current;
        EXPECT_EQ(lines.getTextSegments().at(0).colour, r.colour) << r.share << " " << r.current;
    }

    // Build: only the free city counts, at the plain factors; the idle cost still counts both cities.
    gd->exec("DELETE FROM FactoryInfo WHERE Company_ID = 0 AND City_ID = 3");
    press("Button_District_Factory_Build");
    ASSERT_TRUE(n("Panel_District_FactoryBuild").getVisible());
    EXPECT_EQ(textOf("Label_District_FactoryBuild_WARNING"), fake->formatWord(14948, 1));
    n<gui::ScrollBar>("HScrollBar_District_BuildFactory_FactoryLines").setPercentage(0.5f);
    b = cityEstimate(3, 0.5f, 0, false);
    EXPECT_EQ(textOf("Label_District_BuildFactory_CostVAL"), money(b.shown));
    EXPECT_EQ(textOf("Label_District_BuildFactory_GovSubVAL"), money(b.subsidy));
    EXPECT_EQ(textOf("Label_District_FactoryBuild_BuildLinesAmountVal"), std::to_string(b.lines));
    EXPECT_EQ(textOf("Label_BuildFactory_District_IdleCostVal"), money(worldmap::factoryBuildIdleCost(b.monthly, b.lines, 2)));
    EXPECT_EQ(textOf("Label_District_BuildFactory_DateVAL"), std::to_string(b.finishMonth) + "/" + std::to_string(b.finishYear));
    // The resize of the same city would show 85 % of the net cost.
    EXPECT_EQ(cityEstimate(3, 0.5f, 0, true).shown, static_cast<std::int64_t>(static_cast<float>(b.net) * 0.85f));
}

TEST_F(DistrictFactoryWindowTest, BuildAndExpandSayWhyNothingCanBeDone) {
    openWest();
    // Every city has a finished factory: nothing to build, and nothing to cancel.
    press("Button_District_Factory_Build");
    EXPECT_TRUE(n("Panel_District_FactoryNoBuild").getVisible());
    EXPECT_EQ(textOf("Label_District_Factory_NoBuildFactory_Message"), fake->words.at(14943));
    EXPECT_FALSE(n("Button_District_Factory_NoBuildFactory_Cancel").getVisible());
    // One still being built, 7 months left: the wait, with the cancel button.
    gd->exec("UPDATE FactoryInfo SET Finish_Turns = 7 WHERE Company_ID = 0 AND City_ID = 3");
    press("Button_District_Factory_Build");
    EXPECT_EQ(textOf("Label_District_Factory_NoBuildFactory_Message"), fake->formatWord(14942, 7));
    EXPECT_TRUE(n("Button_District_Factory_NoBuildFactory_Cancel").getVisible());

    // A resize pending in one city holds back the whole district; cancelling drops it.
    gd->exec("UPDATE FactoryInfo SET Finish_Turns = 0 WHERE Company_ID = 0");
    gd->exec("INSERT INTO DelayedActions (IndexID, Type, Turn, Year, CompanyID, OtherInfo) VALUES (900, 'FactoryResize', 5, "
             "1920, 0, '3')");
    press("Button_District_Factory_Expand");
    EXPECT_FALSE(n("Panel_District_FactoryResize").getVisible());
    EXPECT_TRUE(n("Panel_District_FactoryCantDo").getVisible());
    EXPECT_EQ(textOf("Label_District_Factory_CantDo_Message"), fake->words.at(14944));
    press("Button_District_Factory_CantDo_Cancel");
    EXPECT_EQ(value("SELECT COUNT(*) FROM DelayedActions WHERE Type = 'FactoryResize'"), "0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID = 0"), "2");
    EXPECT_FALSE(n("Window_District_Factory").getVisible());

    // Without a finished factory Expand is refused: with a free city the build panel shows instead.
    gd->exec("DELETE FROM FactoryInfo WHERE Company_ID = 0 AND City_ID = 2");
    gd->exec("UPDATE FactoryInfo SET Finish_Turns = 3 WHERE Company_ID = 0");
    press("Button_DistrictSelection_Factory");
    press("Button_District_Factory_Expand");
    EXPECT_EQ(fake->sounds.back(), "Error");
    EXPECT_TRUE(n("Panel_District_FactoryBuild").getVisible());
    EXPECT_EQ(textOf("Label_WarningInfo"), fake->words.at(14946));
    // Every city being built: the longest wait.
    gd->exec("INSERT INTO FactoryInfo (Company_ID, City_ID, Finish_Turns) VALUES (0, 2, 5)");
    press("Button_District_Factory_Expand");
    EXPECT_EQ(fake->sounds.back(), "Error");
    EXPECT_TRUE(n("Panel_District_FactoryNoBuild").getVisible());
    EXPECT_EQ(textOf("Label_District_Factory_NoBuildFactory_Message"), fake->formatWord(14945, 5));
}

TEST_F(DistrictFactoryWindowTest, ADistrictResizeStoresEveryFactoryOrNone) {
    plainCities();
    openWest();
    press("Button_District_Factory_Expand");
    n<gui::ScrollBar>("HScrollBar_District_ResizeFactory_FactoryLines").setPercentage(0.5f);
    const std::int64_t before = savings();
    const std::string actions = value("SELECT COUNT(*) FROM PlayerActions");
    // The second city's resize fails: the first one's goes too, with its subsidy.
    gd->exec("CREATE TRIGGER NoResize BEFORE INSERT ON DelayedActions WHEN NEW.OtherInfo = '3' BEGIN SELECT "
             "RAISE(ABORT, 'no'); END");
    press("Button_District_ResizeFactory_Resize");
    EXPECT_EQ(fake->sounds.back(), "Error");
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->words.at(27055));
    EXPECT_EQ(value("SELECT COUNT(*) FROM DelayedActions WHERE Type = 'FactoryResize'"), "0");
    EXPECT_EQ(savings(), before);
    EXPECT_EQ(value("SELECT COUNT(*) FROM PlayerActions"), actions);
    EXPECT_TRUE(n("Panel_District_FactoryResize").getVisible());

    gd->exec("DROP TRIGGER NoResize");
    const worldmap::FactoryEstimate a = cityEstimate(2, 0.5f, 0, true), b = cityEstimate(3, 0.5f, 0, true);
    ASSERT_GT(a.subsidy + b.subsidy, 0);
    press("Button_District_ResizeFactory_Resize");
    EXPECT_EQ(fake->sounds.back(), "Success");
    // One resize a factory, each at its own cost, lines and finish; the subsidies booked once.
    EXPECT_EQ(value("SELECT GROUP_CONCAT(OtherInfo || ':' || Costs || ':' || Turn || '/' || Year) FROM (SELECT * FROM "
                    "DelayedActions WHERE Type = 'FactoryResize' ORDER BY OtherInfo)"),
              "2:" + std::to_string(a.shown) + ":" + std::to_string(a.finishMonth) + "/" + std::to_string(a.finishYear) +
                  ",3:" + std::to_string(b.shown) + ":" + std::to_string(b.finishMonth) + "/" +
                  std::to_string(b.finishYear));
    EXPECT_NE(value("SELECT Action FROM DelayedActions WHERE OtherInfo = '3'").find(
                  "MaxCarsInProduction=" + std::to_string(b.lines) + ";FactoryName=Pine"),
              std::string::npos);
    EXPECT_EQ(savings(), before + a.subsidy + b.subsidy);
    EXPECT_EQ(value("SELECT COUNT(*) FROM PlayerActions WHERE RecentReport = '" + fake->words.at(17114) + "'"), "2");
    // Back to the district's details.
    EXPECT_TRUE(n("Panel_District_FactorViewDetails").getVisible());
    EXPECT_FALSE(n("Panel_District_FactoryResize").getVisible());
}

TEST_F(DistrictFactoryWindowTest, ADistrictBuildStoresEveryFactoryOrNone) {
    plainCities();
    gd->exec("DELETE FROM FactoryInfo WHERE Company_ID = 0");
    openWest();
    ASSERT_TRUE(n("Panel_District_FactoryBuild").getVisible());
    EXPECT_EQ(textOf("Label_District_FactoryBuild_WARNING"), fake->formatWord(14948, 2));
    n<gui::ScrollBar>("HScrollBar_District_BuildFactory_FactoryLines").setPercentage(0.5f);
    const std::int64_t before = savings();
    gd->exec("CREATE TRIGGER NoFactory BEFORE INSERT ON FactoryInfo WHEN NEW.City_ID = 3 BEGIN SELECT RAISE(ABORT, 'no'); "
             "END");
    press("Button_District_BuildFactory_Build");
    EXPECT_EQ(fake->sounds.back(), "Error");
    EXPECT_EQ(value("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID = 0"), "0");
    EXPECT_EQ(savings(), before);

    gd->exec("DROP TRIGGER NoFactory");
    const worldmap::FactoryEstimate a = cityEstimate(2, 0.5f, 0, false), b = cityEstimate(3, 0.5f, 0, false);
    press("Button_District_BuildFactory_Build");
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_EQ(value("SELECT GROUP_CONCAT(City_ID || ':' || Built_Cost || ':' || MaxCarsInProduction || ':' || Finish_Turns) "
                    "FROM (SELECT * FROM FactoryInfo WHERE Company_ID = 0 ORDER BY City_ID)"),
              "2:" + std::to_string(a.shown) + ":" + std::to_string(a.lines) + ":" + std::to_string(a.months) + ".0,3:" +
                  std::to_string(b.shown) + ":" + std::to_string(b.lines) + ":" + std::to_string(b.months) + ".0");
    EXPECT_EQ(savings(), before + a.subsidy + b.subsidy);
    // Both are being built now: the window tells the longest wait.
    EXPECT_TRUE(n("Panel_District_FactoryNoBuild").getVisible());
    EXPECT_EQ(textOf("Label_District_Factory_NoBuildFactory_Message"),
              fake->formatWord(14945, std::max(a.months, b.months)));
}

TEST_F(DistrictFactoryWindowTest, DetailsMergeTheStockAndScrappingEmptiesEveryFactory) {
    gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Creator_ID, Name, Trim, Chassis_ID, Engine_ID, Gearbox_ID, CarType, "
             "unitcost, manureq, Status, Completion_Time, isRaceCar, YearBuilt) VALUES (900, 0, 0, 'Roadster', 'Oak', 1, "
             "1, 1, 'Sedan', 900, 20, 1, 0, 0, 1920)");
    gd->exec("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Car_ID, Reserve, Unit_Cost) VALUES "
             "(9001, 0, 2, " + factoryOf(2) + ", 900, 30, 900), (9002, 0, 3, " + factoryOf(3) + ", 900, 7, 900)");
    gd->exec("UPDATE FactoryInfo SET CarsInProduction = 3, OverallVAL = 150, EquipWearVAL = 0.9 WHERE City_ID = 2 AND "
             "Company_ID = 0");
    gd->exec("UPDATE FactoryInfo SET CarsInProduction = 4, OverallVAL = 50, EquipWearVAL = 0.7 WHERE City_ID = 3 AND "
             "Company_ID = 0");
    openWest();
    ASSERT_TRUE(n("Panel_District_FactorViewDetails").getVisible());
    EXPECT_EQ(textOf("Label_District_FactoryView_NumOfFactoriesVal"), "2");
    EXPECT_EQ(textOf("Label_District_FactoryView_CurrentLinesHaderVal"), "7");
    EXPECT_EQ(textOf("Label_District_FactoryView_MaxLinesHolderVal"), "20");
    // Ratings above 100 count as 100: (100 + 50) / 2; wear (10 + 30) / 2.
    EXPECT_EQ(textOf("Label_District_FactoryView_OverallRatingVal"), "75");
    EXPECT_EQ(textOf("Label_District_FactoryView_WearHaderVal"), "20%");
    auto& list = n<gui::List>("List_District_FactoryView_BuiltInArea");
    ASSERT_EQ(list.getNumberOfItems(), 2u);  // header and one row of 37 units
    EXPECT_EQ(dynamic_cast<gui::TextUser*>(list.getItem(1))->getText().rfind("37", 0), 0u);

    const std::int64_t sold = number("SELECT INCOME_SOLDASS FROM CompanyList WHERE ID = 0");
    list.selectItem(1);
    press("Button_District_FactoryView_Scrap");
    ASSERT_TRUE(n("Win_District_Design_SureScrap").getVisible());
    EXPECT_EQ(textOf("Label_Win_District_Design_SureScrap"), fake->formatWord(14980, "1920 Oak Roadster", "3,330"));
    press("Button_Win_District_Design_SureScrap_Yes");
    EXPECT_EQ(fake->sounds.back(), "Success");
    // A tenth of 30 x 900 and of 7 x 900.
    EXPECT_EQ(number("SELECT INCOME_SOLDASS FROM CompanyList WHERE ID = 0"), sold + 2700 + 630);
    EXPECT_EQ(value("SELECT TOTAL(Reserve) FROM CarManufactor WHERE Car_ID = 900"), "0.0");
    EXPECT_EQ(list.getNumberOfItems(), 1u);
}

TEST_F(DistrictFactoryWindowTest, RetoolEstimatesTheAverageNeedAndBooksEachFactory) {
    // City 2 needs trunc(100 - 161 / 321 x 100) = 49; Pine is at its maxima and needs nothing.
    gd->exec("UPDATE FactoryInfo SET Max_OverallVAL = 80, Max_EfficentcyVAL = 80, Max_QualityVAL = 80, Max_SpeedVAL = 80, "
             "BuildYear = 1920, EquipWearVAL = 0.5 WHERE Company_ID = 0");
    gd->exec("UPDATE FactoryInfo SET OverallVAL = 40, EfficentcyVAL = 40, QualityVAL = 40, SpeedVAL = 40 WHERE City_ID = 2 "
             "AND Company_ID = 0");
    gd->exec("UPDATE FactoryInfo SET OverallVAL = 80, EfficentcyVAL = 80, QualityVAL = 80, SpeedVAL = 80 WHERE City_ID = 3 "
             "AND Company_ID = 0");
    openWest();
    press("Button_District_Factory_Retool");
    ASSERT_TRUE(n("Panel_District_FactoryMod").getVisible());
    // Each district city is picked in turn, and the pick is given back as it was (none: the
    // district selection put it aside).
    EXPECT_EQ(screen->selectedCity(), "");
    const float flat = gd->yearFactor1_012 * 15000.0f;
    const auto cost2 = static_cast<std::uint64_t>(fastPow(1.05f, 1) * 5000.0f * 49 + flat);
    const auto cost3 = static_cast<std::uint64_t>(fastPow(1.05f, 1) * 5000.0f * 0 + flat);
    // One factory needs retooling: the average need is 49 over 1; both costs are summed.
    EXPECT_EQ(textOf("Label_District_ModFactory_EstHeader"),
              fake->formatWord(470, 51, addThousandsSeparators(longLongToString(static_cast<std::int64_t>(cost2 + cost3)))));
    n<gui::ScrollBar>("HScrollBar_District_ModFactory_RetoolAmount").setPercentage(1.0f);
    press("Button_District_ModFactory_Mod");
    EXPECT_EQ(fake->sounds.back(), "Success");
    // Only the factory with a need is retooled, at its own full cost.
    EXPECT_EQ(value("SELECT GROUP_CONCAT(Cost) FROM MiscExpenditures WHERE CostType = 'RetoolFact'"),
              std::to_string(cost2));
    EXPECT_EQ(value("SELECT OverallVAL FROM FactoryInfo WHERE City_ID = 2 AND Company_ID = 0"), "80.0");
    EXPECT_TRUE(n("Panel_District_FactorViewDetails").getVisible());
}

// A retool, an upgrade or a stock scrap that the save refuses in one city of the district
// changes no factory of it and is told, with no "Success" and no log entry.
TEST_F(DistrictFactoryWindowTest, ARetoolUpgradeOrScrapTheSaveRefusesInOneCityChangesNoFactory) {
    gd->exec("UPDATE FactoryInfo SET Max_OverallVAL = 80, Max_EfficentcyVAL = 80, Max_QualityVAL = 80, Max_SpeedVAL = 80, "
             "OverallVAL = 40, EfficentcyVAL = 40, QualityVAL = 40, SpeedVAL = 40, BuildYear = 1920, EquipWearVAL = 0.5 "
             "WHERE Company_ID = 0");
    gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Creator_ID, Name, Trim, Chassis_ID, Engine_ID, Gearbox_ID, CarType, "
             "unitcost, manureq, Status, Completion_Time, isRaceCar, YearBuilt) VALUES (900, 0, 0, 'Roadster', 'Oak', 1, "
             "1, 1, 'Sedan', 900, 20, 1, 0, 0, 1920)");
    gd->exec("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Car_ID, Reserve, Unit_Cost) VALUES "
             "(9001, 0, 2, " + factoryOf(2) + ", 900, 30, 900), (9002, 0, 3, " + factoryOf(3) + ", 900, 7, 900)");
    openWest();
    const struct {
        const char* what;
        const char* trigger;
        std::function<void()> act;
    } cases[] = {
        {"retool", "BEFORE UPDATE ON FactoryInfo WHEN OLD.City_ID = 3",
         [&] {
             press("Button_District_Factory_Retool");
             press("Button_District_ModFactory_Mod");
         }},
        {"upgrade", "BEFORE INSERT ON DelayedActions WHEN NEW.OtherInfo = '3'",
         [&] {
             press("Button_District_Factory_Upgrade");
             press("Button_District_FactoryUpgrade_Upper_Build");
         }},
        {"stock scrap", "BEFORE UPDATE ON CarManufactor WHEN OLD.City_ID = 3",
         [&] {
             press("Button_District_Factory_ViewDetails");
             n<gui::List>("List_District_FactoryView_BuiltInArea").selectItem(1);
             press("Button_District_FactoryView_Scrap");
             press("Button_Win_District_Design_SureScrap_Yes");
         }},
    };
    const char* state = "SELECT (SELECT GROUP_CONCAT(City_ID || ':' || OverallVAL || ':' || Upgrading) FROM FactoryInfo "
                        "WHERE Company_ID = 0) || '/' || (SELECT COUNT(*) FROM DelayedActions) || '/' || (SELECT COUNT(*) "
                        "FROM MiscExpenditures) || '/' || (SELECT INCOME_SOLDASS FROM CompanyList WHERE ID = 0) || '/' || "
                        "(SELECT TOTAL(Reserve) FROM CarManufactor) || '/' || (SELECT COUNT(*) FROM PlayerActions)";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        gd->exec(std::string("CREATE TRIGGER refuse ") + c.trigger + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
        const std::string before = value(state);
        n("Win_Design_Error").hide();
        fake->sounds.clear();
        c.act();
        EXPECT_EQ(value(state), before);
        EXPECT_TRUE(n("Win_Design_Error").getVisible());
        EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->words.at(27055));
        EXPECT_EQ(std::count(fake->sounds.begin(), fake->sounds.end(), "Success"), 0);
        gd->exec("DROP TRIGGER refuse");
    }
}

TEST_F(DistrictFactoryWindowTest, UpgradeSumsTheFactoriesAndSkipsOnesAlreadyUpgrading) {
    gd->exec("UPDATE FactoryInfo SET MaxCarsInProduction = 20 WHERE City_ID = 3 AND Company_ID = 0");
    openWest();
    press("Button_District_Factory_Upgrade");
    press("Button_District_FactoryUpgrade_Lower_Minor");
    // Minor: one line more in each (10 -> 11, 20 -> 21).
    EXPECT_EQ(textOf("Label_District_FactoryUpgrade_Upper_CurrentFactoryLinesVAL"), "30");
    EXPECT_EQ(textOf("Label_District_FactoryUpgrade_Upper_NewFactoryLinesVAL"), "32");
    EXPECT_EQ(textOf("Label_District_FactoryUpgrade_Upper_ChangeFactoryLinesVAL"), "2");
    // Each factory city is picked in turn, its city window closed again, and the pick is
    // given back as it was (none: the district selection put it aside).
    EXPECT_EQ(screen->selectedCity(), "");
    EXPECT_FALSE(n("Window_CityInfo").getVisible());
    // The monthly sum keeps its size whatever the player's font offset; the cost does so from
    // ten digits on.
    auto fontOf = [&](const char* label) { return n<gui::TextUser>(label).getTextSegments().front().font; };
    EXPECT_EQ(fontOf("Label_District_FactoryUpgrade_UpperHeader"), fake->getFontName(1, 12));
    EXPECT_EQ(fontOf("Label_District_FactoryUpgrade_Upper_MonthlyCostsVAL"), fake->getFontName(1, 12, true));
    struct CostFont {
        const char* capita;
        bool fixed;
    } costFonts[] = {{"1000", false}, {"100000000", true}};
    for (const CostFont& c : costFonts) {
        gd->exec(std::string("UPDATE CitiesInfo SET City_CAP = ") + c.capita + " WHERE City_ID = 3");
        press("Button_District_FactoryUpgrade_Lower_Minor");
        std::string digits;
        for (char ch : textOf("Label_District_FactoryUpgrade_Upper_CostsVAL"))
            if (ch >= '0' && ch <= '9') digits += ch;
        EXPECT_EQ(digits.size() >= 10, c.fixed) << digits;
        EXPECT_EQ(fontOf("Label_District_FactoryUpgrade_Upper_CostsVAL"), fake->getFontName(1, 12, c.fixed)) << c.capita;
    }
    // City 2 has one upgrade behind it: three months against Pine's two, so April.
    gd->exec("UPDATE FactoryInfo SET UpgradingAmount = 1 WHERE City_ID = 2 AND Company_ID = 0");
    press("Button_District_FactoryUpgrade_Lower_Minor");
    EXPECT_EQ(textOf("Label_District_FactoryUpgrade_Upper_FinishTimeVAL"), "4/1/1920");
    press("Button_District_FactoryUpgrade_Upper_Build");
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_EQ(value("SELECT COUNT(*) FROM DelayedActions WHERE Type = 'UpgradeFactory'"), "2");
    // Both are upgrading now: a second order changes nothing and shows empty sums.
    press("Button_District_Factory_Upgrade");
    press("Button_District_FactoryUpgrade_Upper_Build");
    EXPECT_EQ(value("SELECT COUNT(*) FROM DelayedActions WHERE Type = 'UpgradeFactory'"), "2");
    EXPECT_EQ(textOf("Label_District_FactoryUpgrade_Upper_FinishTimeVAL"), "0/1/0");
}

TEST_F(DistrictFactoryWindowTest, SellingSellsEveryFactoryOrNone) {
    openWest();
    press("Button_District_Factory_Sell");
    ASSERT_TRUE(n("Panel_District_FactorySell").getVisible());
    press("Button_District_FactoryClose_No");
    EXPECT_TRUE(n("Panel_District_FactorViewDetails").getVisible());

    // A failing sale of the second factory keeps the first one too.
    gd->exec("CREATE TRIGGER NoSale BEFORE DELETE ON FactoryInfo WHEN OLD.City_ID = 3 BEGIN SELECT RAISE(ABORT, 'no'); END");
    const std::int64_t sold = number("SELECT INCOME_SOLDASS FROM CompanyList WHERE ID = 0");
    press("Button_District_Factory_Sell");
    press("Button_District_FactoryClose_Yes");
    EXPECT_EQ(fake->sounds.back(), "Error");
    EXPECT_EQ(value("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID = 0"), "2");
    EXPECT_EQ(number("SELECT INCOME_SOLDASS FROM CompanyList WHERE ID = 0"), sold);

    gd->exec("DROP TRIGGER NoSale");
    const std::int64_t built = number("SELECT TOTAL(Built_Cost / 10) FROM FactoryInfo WHERE Company_ID = 0");
    press("Button_District_Factory_Sell");
    press("Button_District_FactoryClose_Yes");
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_EQ(value("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID = 0"), "0");
    EXPECT_EQ(number("SELECT INCOME_SOLDASS FROM CompanyList WHERE ID = 0"), sold + built);
    // Every city is free again: the build panel with its warning.
    EXPECT_TRUE(n("Panel_District_FactoryBuild").getVisible());
    EXPECT_EQ(textOf("Label_WarningInfo"), fake->words.at(14946));
}

TEST_F(DistrictFactoryWindowTest, ADistrictStillBeingBuiltShowsTheLongestWaitAndCanBeCancelled) {
    gd->exec("UPDATE FactoryInfo SET Finish_Turns = 4 WHERE City_ID = 2 AND Company_ID = 0");
    gd->exec("UPDATE FactoryInfo SET Finish_Turns = 9 WHERE City_ID = 3 AND Company_ID = 0");
    fake->fitted.clear();
    openWest();
    EXPECT_TRUE(n("Panel_District_FactoryNoBuild").getVisible());
    EXPECT_EQ(textOf("Label_District_Factory_NoBuildFactory_Message"), fake->formatWord(14945, 9));
    // The wait's message is fitted on its own; the window as a whole is not fitted again.
    auto fitted = [&](const char* name) {
        return std::count(fake->fitted.begin(), fake->fitted.end(), std::string(name));
    };
    EXPECT_EQ(fitted("Label_District_Factory_NoBuildFactory_Message"), 1);
    EXPECT_EQ(fitted("Window_District_Factory"), 0);
    press("Button_District_Factory_Retool");
    EXPECT_EQ(fake->sounds.back(), "Error");
    press("Button_District_Factory_NoBuildFactory_Cancel");
    EXPECT_EQ(value("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID = 0"), "0");
    EXPECT_FALSE(n("Window_District_Factory").getVisible());
}

TEST_F(DistrictFactoryWindowTest, ProductionSpreadsTheLinesOverTheDistrictAndStoresEachFactorysShare) {
    gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Creator_ID, Name, Trim, Chassis_ID, Engine_ID, Gearbox_ID, CarType, "
             "unitcost, manureq, Status, Completion_Time, isRaceCar, YearBuilt) VALUES (900, 0, 0, 'Roadster', 'Oak', 1, "
             "1, 1, 'Sedan', 900, 20, 1, 0, 0, 1920)");
    gd->exec("DELETE FROM CarManufactor WHERE Company_ID = 0");
    gd->exec("UPDATE FactoryInfo SET MaxCarsInProduction = 3, CarsInProduction = 0 WHERE City_ID = 2 AND Company_ID = 0");
    // Stored stock in the district's Pine and outside it in N'Djamena.
    gd->exec("INSERT INTO ReserveStorage (CarID, CityID, Amount) VALUES (900, 3, 1200), (900, 1, 34)");
    openWest();
    press("Button_District_Factory_Produce");
    ASSERT_TRUE(n("Window_District_FactoryMod_CarSelector").getVisible());
    auto& list = n<gui::List>("List_District_FactoryMod_CarSelection_AviableCars");
    int row = -1;
    for (int i = 0; i < static_cast<int>(list.getNumberOfItems()); ++i)
        if (dynamic_cast<gui::TextUser*>(list.getItem(i))->getText().find("1920 Oak Roadster") != std::string::npos)
            row = i;
    ASSERT_GE(row, 0);
    list.selectItem(row);
    EXPECT_EQ(textOf("Label_District_FS_FactorySelected_VehicleTypeVal"), "Sedan");
    EXPECT_EQ(textOf("Label_District_FS_FactorySelected_UnitCostVal"), fake->formatWord(114, "900"));
    EXPECT_EQ(textOf("Label_District_FS_FactorySelected_LocalInvVal"), "1200");
    EXPECT_EQ(textOf("Label_District_FS_FactorySelected_GlobalInvVal"), "1234");
    EXPECT_EQ(textOf("Label_District_FactoryMod_CarSelector_Lines"), fake->formatWord(2214, 13));
    // 40 % of the district's 13 free lines: 5, given 3 to city 2 (all it has) and 2 to Pine.
    n<gui::ScrollBar>("HScrollBar_District_FactoryMod_ProductionSpeed").setPercentage(0.5f);
    fake->fitted.clear();
    n<gui::ScrollBar>("HScrollBar_District_FactoryMod_AssignLines").setPercentage(0.4f);
    EXPECT_EQ(textOf("Label_District_FactoryMod_LinesHeader"), fake->getWord(14971) + "5");
    EXPECT_EQ(textOf("Label_District_FactoryMod_CarSelector_Lines"), fake->formatWord(2214, 8));
    // Both line labels are fitted to their new texts.
    for (const char* label : {"Label_District_FactoryMod_CarSelector_Lines", "Label_District_FactoryMod_LinesHeader"})
        EXPECT_NE(std::find(fake->fitted.begin(), fake->fitted.end(), label), fake->fitted.end()) << label;
    const std::int64_t shown = std::atoll(n<gui::TextBox>("TextBox_District_FactoryMod_Production_Amount").getText().c_str());
    ASSERT_GT(shown, 0);
    // Pine's line refused by the save: city 2 keeps none either, and the change is told.
    gd->exec("CREATE TRIGGER NoLine BEFORE INSERT ON CarManufactor WHEN NEW.City_ID = 3 BEGIN SELECT RAISE(ABORT, 'no'); "
             "END");
    press("Button_District_FactoryMod_MakeChanges");
    EXPECT_EQ(fake->sounds.back(), "Error");
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->words.at(27055));
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarManufactor WHERE Car_ID = 900"), "0");
    gd->exec("DROP TRIGGER NoLine");
    press("Button_District_FactoryMod_MakeChanges");
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_EQ(value("SELECT GROUP_CONCAT(City_ID || ':' || Lines) FROM (SELECT City_ID, Lines FROM CarManufactor WHERE "
                    "Car_ID = 900 ORDER BY City_ID)"),
              "2:3,3:2");
    EXPECT_EQ(number("SELECT SUM(MaxMonth_Build) FROM CarManufactor WHERE Car_ID = 900"), shown);

    // Every pass of the bars and the change is logged.
    EXPECT_EQ(value("SELECT RecentReport FROM PlayerActions ORDER BY rowid DESC LIMIT 1"), fake->getWord(17118));
    // The box reads its leading digits: "x" asks for nothing and takes every line away again.
    auto& box = n<gui::TextBox>("TextBox_District_FactoryMod_Production_Amount");
    box.setText("x");
    press("Button_District_FactoryMod_Production_AmountApply");
    EXPECT_FLOAT_EQ(n<gui::ScrollBar>("HScrollBar_District_FactoryMod_AssignLines").getPercentage(), 0.0f);
    press("Button_District_FactoryMod_MakeChanges");
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarManufactor WHERE Car_ID = 900"), "0");
}

// The district's production window keeps the sheet's title and picks again the vehicle last
// picked in either production window, on its page; with none of the district's rows that
// vehicle, the first row.
TEST_F(DistrictFactoryWindowTest, TheProductionWindowPicksTheVehicleLastPickedInEitherWindow) {
    gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Creator_ID, Name, Trim, Chassis_ID, Engine_ID, Gearbox_ID, CarType, "
             "unitcost, manureq, Status, Completion_Time, isRaceCar, YearBuilt) VALUES "
             "(900, 0, 0, 'Roadster', 'Oak', 1, 1, 1, 'Sedan', 900, 20, 1, 0, 0, 1920), "
             "(901, 0, 0, 'Tourer', 'Elm', 1, 1, 1, 'Sedan', 900, 20, 1, 0, 0, 1920)");
    auto& w = n<gui::Window>("Window_District_FactoryMod_CarSelector");
    const std::string title = w.getTitleBarText();
    auto pickedText = [&](const char* listName) {
        auto& list = n<gui::List>(listName);
        auto selection = list.getSelection();
        return selection.empty() ? std::string() : dynamic_cast<gui::TextUser*>(selection.front())->getText();
    };
    // Picked in the city window of the head office's city.
    screen->selectCity("2");
    press("Button_CityInfo_Factories");
    press("Button_Factory_Produce");
    auto& cityList = n<gui::List>("List_FactoryMod_CarSelection_AviableCars");
    for (int i = 1; i < static_cast<int>(cityList.getNumberOfItems()); ++i)
        if (dynamic_cast<gui::TextUser*>(cityList.getItem(i))->getText().find("Elm Tourer") != std::string::npos)
            cityList.selectItem(i);
    ASSERT_NE(pickedText("List_FactoryMod_CarSelection_AviableCars").find("Elm Tourer"), std::string::npos);
    n("Window_FactoryMod_CarSelector").hide();
    openWest();
    press("Button_District_Factory_Produce");
    auto& list = n<gui::List>("List_District_FactoryMod_CarSelection_AviableCars");
    ASSERT_EQ(dynamic_cast<gui::TextUser*>(list.getItem(1))->getText().find("Elm Tourer"), std::string::npos);
    EXPECT_NE(pickedText("List_District_FactoryMod_CarSelection_AviableCars").find("Elm Tourer"), std::string::npos);
    EXPECT_EQ(w.getTitleBarText(), title);
    // A filter changed lists the rows again with the vehicle picked, and leaves the window where it is.
    w.setPosition(1, 2);
    n<gui::ComboBox>("Combo_District_FactoryMod_CarSelection_CarTypes").selectItem(0);
    EXPECT_EQ(w.getPosition(), gui::Point(1, 2));
    EXPECT_NE(pickedText("List_District_FactoryMod_CarSelection_AviableCars").find("Elm Tourer"), std::string::npos);
    // A vehicle the district does not list: its first row.
    gd->exec("UPDATE CarInfo SET Status = 0 WHERE Car_ID = 901");
    press("Button_District_Factory_Produce");
    EXPECT_EQ(pickedText("List_District_FactoryMod_CarSelection_AviableCars"),
              dynamic_cast<gui::TextUser*>(list.getItem(1))->getText());
}

TEST_F(DistrictFactoryWindowTest, ADatabaseErrorNeverMakesADistrictCityLookFree) {
    press("Button_UpperPanel_Districting");
    n<gui::ComboBox>("Combo_DistrictSelection_District").selectItem(1);
    gd->exec("ALTER TABLE FactoryInfo RENAME TO FactoryInfoGone");
    press("Button_DistrictSelection_Factory");
    // No city reads as free, and none as being built: there is nothing to show.
    EXPECT_FALSE(n("Panel_District_FactoryBuild").getVisible());
    EXPECT_FALSE(n("Panel_District_FactoryNoBuild").getVisible());
    // Nor does Build offer to build in them.
    press("Button_District_Factory_Build");
    EXPECT_FALSE(n("Panel_District_FactoryBuild").getVisible());
}

TEST_F(DistrictFactoryWindowTest, ThePanelAsksContractDemandByKindAndNeedsADistrictForDemandInReach) {
    gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Creator_ID, Name, Trim, Chassis_ID, Engine_ID, Gearbox_ID, CarType, "
             "unitcost, manureq, Status, Completion_Time, isRaceCar, YearBuilt) VALUES (900, 0, 0, 'Roadster', 'Oak', 1, "
             "1, 1, 'Sedan', 900, 20, 1, 0, 0, 1920)");
    gd->exec("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name) VALUES (71, 0, 'Ladder')");
    gd->exec("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Name) VALUES (72, 0, 'Crash')");
    gd->exec("UPDATE CitiesInfo SET City_GOVERN = 1 WHERE City_ID IN (2, 3)");
    // City 2 builds 80 Ladder chassis and 80 Crash gearboxes a month for supply contracts.
    gd->exec("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Chassis_ID, Lines, ChassisContract, "
             "ComponentContructionAmount) VALUES (9101, 0, 2, " + factoryOf(2) + ", 71, 1, 1, 80)");
    gd->exec("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Gearbox_ID, Lines, GearboxContract, "
             "ComponentContructionAmount) VALUES (9102, 0, 2, " + factoryOf(2) + ", 72, 1, 1, 80)");
    // 50 chassis a month wanted (covered), 120 gearboxes (40 short); 500 of each still to deliver.
    gd->exec("INSERT INTO ContractsGranted (IndexID, CompID, ProjectID, ProjectName, CustomerName, UnitID, RequestType, "
             "UnitsMovedMonth, UnitsMovedTotal, UnitsNeededPerMonth, UnitsNeeded, Active, Penalty) VALUES "
             "(81, 0, 0, 'Frames', 'Carver', 71, 6, 0, 100, 50, 600, 1, 0), "
             "(82, 0, 0, 'Boxes', 'Carver', 72, 7, 0, 100, 120, 600, 1, 0)");
    // The data's own texts, as the contract demand is worded there.
    for (int id : {11034, 11035, 11041, 14469}) services->words[id] = fake->words.at(id);
    openWest();
    press("Button_District_Factory_Produce");
    auto& list = n<gui::List>("List_District_FactoryMod_CarSelection_AviableCars");
    auto pick = [&](const std::string& name) {
        for (int i = 1; i < static_cast<int>(list.getNumberOfItems()); ++i)
            if (dynamic_cast<gui::TextUser*>(list.getItem(i))->getText().find(name) != std::string::npos) {
                list.selectItem(0);
                list.selectItem(i);
                return true;
            }
        return false;
    };
    const std::string still = fake->formatWord(11041, "500");
    const std::pair<const char*, std::string> kinds[] = {
        {"Oak Roadster", fake->words.at(11035)},
        {"Ladder", fake->words.at(11034) + "\n" + still},
        {"Crash", fake->formatWord(14469, "40") + "\n" + still},
    };
    for (const auto& [name, demand] : kinds) {
        ASSERT_TRUE(pick(name)) << name;
        EXPECT_TRUE(n("Panel_District_FS_FactorySelectedVehicle").getVisible()) << name;
        EXPECT_EQ(textOf("Label_District_FS_FactorySelected_ContractDemandVal"), demand) << name;
        // Only a vehicle has a quality rating to show.
        EXPECT_EQ(textOf("Label_District_FS_FactorySelected_QualityChangeVal").empty(), name != std::string("Oak Roadster"))
            << name;
    }
    // A contract line is set from the contract windows: Make Changes on it writes nothing and
    // says so rather than sounding a change.
    ASSERT_TRUE(pick("Ladder"));
    const std::string lines = value("SELECT GROUP_CONCAT(Lines) FROM CarManufactor WHERE Company_ID = 0");
    press("Button_District_FactoryMod_MakeChanges");
    EXPECT_EQ(fake->sounds.back(), "Error");
    EXPECT_EQ(value("SELECT GROUP_CONCAT(Lines) FROM CarManufactor WHERE Company_ID = 0"), lines);
    // No branch offers the Roadster: nothing in reach of the district's factories.
    ASSERT_TRUE(pick("Oak Roadster"));
    EXPECT_EQ(textOf("Label_District_FS_FactorySelected_LocalDemandVal"), "0");
    EXPECT_EQ(textOf("Label_District_FS_FactorySelected_UnfilledDemandVal"), "0");
    EXPECT_FALSE(n("Label_District_FactoryMod_CarSelector_WearWarning").getVisible());
    // A government that limits one of the district's factories is named.
    gd->exec("UPDATE CitiesInfo SET City_GOVERN = 0 WHERE City_ID = 3");
    ASSERT_TRUE(pick("Oak Roadster"));
    EXPECT_EQ(textOf("Label_District_FactoryMod_CarSelector_WearWarning"), fake->words.at(13947));
    EXPECT_EQ(n<gui::TextUser>("Label_District_FactoryMod_CarSelector_WearWarning").getTextSegments().front().font,
              "Sans.12");
    // With the district given up, demand in reach has nothing to reach from.
    n<gui::ComboBox>("Combo_DistrictSelection_District").selectItem(0);
    ASSERT_TRUE(pick("Oak Roadster"));
    EXPECT_EQ(textOf("Label_District_FS_FactorySelected_LocalDemandVal"), "Error");
    EXPECT_EQ(textOf("Label_District_FS_FactorySelected_UnfilledDemandVal"), "Error");
}

// A typed amount moves the district's bars: one line more only once the speed, stepped back
// from an overshoot, still runs above three quarters.
TEST_F(DistrictFactoryWindowTest, ATypedAmountStepsBackFromAnOvershootBeforeTakingAnotherLine) {
    gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Creator_ID, Name, Trim, Chassis_ID, Engine_ID, Gearbox_ID, CarType, "
             "unitcost, manureq, Status, Completion_Time, isRaceCar, YearBuilt) VALUES (900, 0, 0, 'Roadster', 'Oak', 1, "
             "1, 1, 'Sedan', 900, 20, 1, 0, 0, 1920)");
    gd->exec("DELETE FROM CarManufactor WHERE Company_ID = 0");
    gd->exec("UPDATE FactoryInfo SET MaxCarsInProduction = 3, CarsInProduction = 0 WHERE City_ID = 2 AND Company_ID = 0");
    openWest();
    press("Button_District_Factory_Produce");
    auto& list = n<gui::List>("List_District_FactoryMod_CarSelection_AviableCars");
    for (int i = 1; i < static_cast<int>(list.getNumberOfItems()); ++i)
        if (dynamic_cast<gui::TextUser*>(list.getItem(i))->getText().find("1920 Oak Roadster") != std::string::npos)
            list.selectItem(i);
    ASSERT_FALSE(list.getSelection().empty());
    struct Row {
        const char* typed;
        float share, speed;
        const char* box;
    } rows[] = {
        // 13 lines (3 and 10). Two lines, one in each city: up by 0.1 to 0.8, which overshoots;
        // stepped back with the step halved at each overshoot it makes 127 at 0.7 + 0.025 +
        // 0.0125. A third line taken at 0.8 before stepping back would end at 3/13 and 0.6125.
        {"127", 2.0f / 13, 0.7375f, "127"},
        {"0", 0, 0, "0"},
        // Beyond every line at full speed: both bars full, the box the district's most.
        {"5000", 1, 1, "1483"},
    };
    auto& box = n<gui::TextBox>("TextBox_District_FactoryMod_Production_Amount");
    for (const Row& r : rows) {
        box.setText(r.typed);
        press("Button_District_FactoryMod_Production_AmountApply");
        EXPECT_FLOAT_EQ(n<gui::ScrollBar>("HScrollBar_District_FactoryMod_AssignLines").getPercentage(), r.share) << r.typed;
        EXPECT_FLOAT_EQ(n<gui::ScrollBar>("HScrollBar_District_FactoryMod_ProductionSpeed").getPercentage(), r.speed)
            << r.typed;
        EXPECT_EQ(box.getText(), r.box) << r.typed;
    }
}

// The district's factories are those it has now: a factory sold from its city's window while
// the district is shown no longer counts in the district's figures, and with none left the
// district sale refuses (it would tell of a sale of nothing) and offers the build panel.
TEST_F(DistrictFactoryWindowTest, AFactorySoldFromItsCityWindowLeavesTheDistrictsFiguresAndSale) {
    openWest();
    EXPECT_EQ(textOf("Label_District_FactoryView_NumOfFactoriesVal"), "2");
    ASSERT_TRUE(gd->sellFactory(0, "3"));
    press("Button_District_Factory_ViewDetails");
    EXPECT_EQ(textOf("Label_District_FactoryView_NumOfFactoriesVal"), "1");
    EXPECT_EQ(textOf("Label_District_FactoryView_MaxLinesHolderVal"), "10");
    ASSERT_TRUE(gd->sellFactory(0, "2"));
    const std::int64_t actions = number("SELECT COUNT(*) FROM PlayerActions");
    press("Button_District_Factory_Sell");
    EXPECT_EQ(fake->sounds.back(), "Error");
    EXPECT_FALSE(n("Panel_District_FactorySell").getVisible());
    EXPECT_TRUE(n("Panel_District_FactoryBuild").getVisible());
    EXPECT_EQ(number("SELECT COUNT(*) FROM PlayerActions"), actions);
}

// The district's merged stock rows are its own: the city window's list, open beside it,
// scraps the vehicle it shows, whatever the district window listed since.
TEST_F(DistrictFactoryWindowTest, TheCityWindowScrapsItsOwnRowAfterTheDistrictListedItsStock) {
    for (int car : {900, 901})
        gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Creator_ID, Name, Trim, Chassis_ID, Engine_ID, Gearbox_ID, "
                 "CarType, unitcost, manureq, Status, Completion_Time, isRaceCar, YearBuilt) VALUES (" +
                 std::to_string(car) + ", 0, 0, 'Car" + std::to_string(car) + "', 'Oak', 1, 1, 1, 'Sedan', 900, 20, 1, 0, 0, 1920)");
    gd->exec("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Car_ID, Reserve, Unit_Cost) VALUES "
             "(9001, 0, 2, " + factoryOf(2) + ", 900, 30, 900), (9002, 0, 3, " + factoryOf(3) + ", 901, 7, 900)");
    openWest();
    screen->selectCity("3");
    press("Button_CityInfo_Factories");
    auto& cityList = n<gui::List>("List_FactoryView_BuiltInArea");
    ASSERT_EQ(cityList.getNumberOfItems(), 2u);
    ASSERT_TRUE(n("Window_District_Factory").getVisible());
    press("Button_District_Factory_ViewDetails");
    ASSERT_EQ(n<gui::List>("List_District_FactoryView_BuiltInArea").getNumberOfItems(), 3u);
    ASSERT_TRUE(n("Window_Factory").getVisible());
    cityList.selectItem(1);
    press("Button_FactoryView_Scrap");
    press("Button_Win_Design_SureScrap_Yes");
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_EQ(value("SELECT TOTAL(Reserve) FROM CarManufactor WHERE Car_ID = 901"), "0.0");
    EXPECT_EQ(value("SELECT TOTAL(Reserve) FROM CarManufactor WHERE Car_ID = 900"), "30.0");
}

// A district pass takes each of its cities in turn; the city window open beside it still
// sells the city it shows (not the district's last city).
TEST_F(DistrictFactoryWindowTest, TheCityWindowSellsItsOwnCityAfterADistrictRetool) {
    openWest();
    screen->selectCity("2");
    press("Button_CityInfo_Factories");
    press("Button_Factory_Sell");
    ASSERT_TRUE(n("Panel_FactorySell").getVisible());
    press("Button_District_Factory_Retool");
    ASSERT_TRUE(n("Panel_District_FactoryMod").getVisible());
    press("Button_FactoryClose_Yes");
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_EQ(factoryOf(2), "<none>");
    EXPECT_NE(factoryOf(3), "<none>");
    EXPECT_EQ(screen->selectedCity(), "2");
}

// Likewise the city build panel, open on city 1 outside the district, builds there after the
// district's build estimate took the district's free cities in turn, with city 1's figures.
TEST_F(DistrictFactoryWindowTest, TheCityWindowBuildsInItsOwnCityAfterADistrictEstimate) {
    ASSERT_TRUE(gd->sellFactory(0, "2"));
    ASSERT_TRUE(gd->sellFactory(0, "3"));
    openWest();
    screen->selectCity("1");
    ASSERT_EQ(factoryOf(1), "<none>");
    press("Button_CityInfo_Factories");
    ASSERT_TRUE(n("Panel_FactoryBuild").getVisible());
    n<gui::ScrollBar>("HScrollBar_BuildFactory_FactoryLines").setPercentage(0.5f);
    const std::string cost = textOf("Label_BuildFactory_CostVAL");
    press("Button_District_Factory_Build");
    ASSERT_TRUE(n("Panel_District_FactoryBuild").getVisible());
    n<gui::ScrollBar>("HScrollBar_District_BuildFactory_FactoryLines").setPercentage(0.6f);
    n<gui::ScrollBar>("HScrollBar_BuildFactory_FactoryLines").setPercentage(0.4f);
    n<gui::ScrollBar>("HScrollBar_BuildFactory_FactoryLines").setPercentage(0.5f);
    EXPECT_EQ(textOf("Label_BuildFactory_CostVAL"), cost);
    press("Button_BuildFactory_Build");
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_NE(factoryOf(1), "<none>");
    EXPECT_EQ(factoryOf(2), "<none>");
    EXPECT_EQ(factoryOf(3), "<none>");
}

// One factory takes one resize at a time, whichever window orders it: with the other
// window's resize panel open beside it (the district selection closed, Ctrl+1 opening the head
// office's city), a resize ordered in one leaves the other's order refused with its pending
// message, nothing queued, subsidised or logged a second time.
TEST_F(DistrictFactoryWindowTest, AFactoryWithAResizePendingTakesNoSecondOneFromTheOtherWindow) {
    struct Case {
        const char* what;
        const char* first;   // the resize ordered first, both panels open
        const char* second;  // the other window's order, refused
        const char* panel;   // its refusal, and the message there (3357 with the months left, or 14944)
        const char* label;
        int word;
        const char* queued;  // the cities with a resize after both presses
    } cases[] = {
        {"district first", "Button_District_ResizeFactory_Resize", "Button_ResizeFactory_Resize", "Panel_FactoryCantDo",
         "Label_Factory_CantDo_Message", 3357, "2,3"},
        {"city first", "Button_ResizeFactory_Resize", "Button_District_ResizeFactory_Resize",
         "Panel_District_FactoryCantDo", "Label_District_Factory_CantDo_Message", 14944, "2"},
    };
    for (const Case& c : cases) {
        gd->exec("DELETE FROM DelayedActions");
        openWest();
        press("Button_UpperPanel_Districting");
        ASSERT_FALSE(n("Win_DistrictSelection").getVisible()) << c.what;
        ASSERT_TRUE(n("Window_District_Factory").getVisible()) << c.what;
        ASSERT_TRUE(screen->modifierHotKey(0x02, true, false)) << c.what;  // Ctrl+1
        ASSERT_EQ(screen->selectedCity(), "2") << c.what;
        press("Button_CityInfo_Factories");
        press("Button_Factory_Expand");
        press("Button_District_Factory_Expand");
        ASSERT_TRUE(n("Panel_FactoryResize").getVisible()) << c.what;
        ASSERT_TRUE(n("Panel_District_FactoryResize").getVisible()) << c.what;
        press(c.first);
        ASSERT_EQ(fake->sounds.back(), "Success") << c.what;
        const std::string queued = value("SELECT GROUP_CONCAT(IndexID || ':' || OtherInfo || ':' || Costs) FROM "
                                         "DelayedActions");
        const std::int64_t subsidies = savings(), actions = number("SELECT COUNT(*) FROM PlayerActions");
        fake->sounds.clear();
        press(c.second);
        EXPECT_EQ(std::count(fake->sounds.begin(), fake->sounds.end(), "Success"), 0) << c.what;
        EXPECT_EQ(value("SELECT GROUP_CONCAT(IndexID || ':' || OtherInfo || ':' || Costs) FROM DelayedActions"), queued)
            << c.what;
        EXPECT_EQ(value("SELECT GROUP_CONCAT(OtherInfo) FROM (SELECT OtherInfo FROM DelayedActions WHERE Type = "
                        "'FactoryResize' ORDER BY OtherInfo)"),
                  c.queued)
            << c.what;
        EXPECT_EQ(savings(), subsidies) << c.what;
        EXPECT_EQ(number("SELECT COUNT(*) FROM PlayerActions"), actions) << c.what;
        EXPECT_TRUE(n(c.panel).getVisible()) << c.what;
        const std::string months =
            value("SELECT Year * 12 + Turn - (1920 * 12 + 1) FROM DelayedActions WHERE OtherInfo = '2'");
        EXPECT_EQ(textOf(c.label), c.word == 3357 ? fake->formatWord(3357, months) : fake->words.at(c.word)) << c.what;
        EXPECT_EQ(screen->selectedCity(), "2") << c.what;
        n("Window_District_Factory").hide();
        n("Window_Factory").hide();
    }
}
