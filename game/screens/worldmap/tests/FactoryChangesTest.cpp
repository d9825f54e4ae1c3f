// The details view of a factory (last month's figures, the stock kept there), retooling,
// upgrading and scrapping stock at a finished factory, through the world map's widget tree on
// the tiny world, and the retool and upgrade figures on small fixtures.
#include <cmath>
#include <cstdlib>

#include "screens/common/tests/ScreenFixture.h"
#include "MapWindowFixture.h"
#include "base/FastPow.h"
#include "base/TextConversion.h"
#include "gui/ListItem.h"
#include "gui/Window.h"
#include "screens/worldmap/FactoryChanges.h"
#include "screens/worldmap/WorldMapScreen.h"

using worldmap::WorldMapScreen;

namespace {

std::string grouped(std::int64_t v) { return addThousandsSeparators(longLongToString(v)); }

}  // namespace

TEST(FactoryRetoolFigures, NeedIsTheShortfallOfTheFourValuesAndTheCostGrowsWithAgeAndNeed) {
    struct Row {
        float maxima[4], values[4];
        int need;
    } rows[] = {
        // 100 - (4 x 50 + 1) / (4 x 100 + 1) x 100 = 100 - 50.12 -> 49
        {{100, 100, 100, 100}, {50, 50, 50, 50}, 49},
        // values above their maxima: 100 - 81 / 41 x 100 = -97.56 -> -97
        {{10, 10, 10, 10}, {20, 20, 20, 20}, -97},
        // at the maxima: 100 - 41 / 41 x 100 = 0
        {{10, 10, 10, 10}, {10, 10, 10, 10}, 0},
        // no usable maxima (sum plus one not above 0): a full retool
        {{-1, 0, 0, 0}, {5, 5, 5, 5}, 100},
    };
    for (const Row& r : rows) EXPECT_EQ(worldmap::factoryRetoolNeed(r.maxima, r.values), r.need);
    // The need counts by its size: -97 costs as much as 97.
    EXPECT_EQ(worldmap::factoryRetoolFullCost(-97, 1925, 1920, 1.2f),
              static_cast<std::uint64_t>(fastPow(1.05f, 6) * 5000.0f * 97 + 1.2f * 15000.0f));
    EXPECT_EQ(worldmap::factoryRetoolFullCost(97, 1925, 1920, 1.2f), worldmap::factoryRetoolFullCost(-97, 1925, 1920, 1.2f));
    // No need leaves the flat part.
    EXPECT_EQ(worldmap::factoryRetoolFullCost(0, 1925, 1920, 1.2f), 18000u);
}

TEST(FactoryUpgradeFigures, LinesDatesAndCostsBySizeAndDifficulty) {
    worldmap::UpgradeInputs in;
    in.currentLines = 10;
    in.sizeAdjust = 1.0f;
    in.years = 21;  // 1920
    struct Lines {
        int size, lines, change;
    } lines[] = {{0, 11, 1}, {1, 13, 3}, {2, 15, 5}};  // 11; 13.05; 15.1
    for (const Lines& l : lines) {
        in.size = l.size;
        const worldmap::UpgradeEstimate e = worldmap::estimateUpgrade(in);
        EXPECT_EQ(e.newLines, l.lines) << l.size;
        EXPECT_EQ(e.change, l.change) << l.size;
    }
    // Finish: upgrades made + 2 + 2 x size months on.
    struct Finish {
        int month, made, size, finishMonth, finishYear;
    } finishes[] = {{11, 0, 2, 5, 1921}, {1, 0, 1, 5, 1920}, {12, 3, 0, 5, 1921}, {6, 1, 2, 1, 1921},
                    // month 6 + 6 is 12 itself, not past it; 12 months are a year, 13 a year and a month
                    {6, 0, 2, 12, 1920}, {1, 10, 0, 1, 1921}, {1, 11, 0, 2, 1921}};
    for (const Finish& f : finishes) {
        in.month = f.month;
        in.upgradesMade = f.made;
        in.size = f.size;
        in.year = 1920;
        const worldmap::UpgradeEstimate e = worldmap::estimateUpgrade(in);
        EXPECT_EQ(e.finishMonth, f.finishMonth);
        EXPECT_EQ(e.finishYear, f.finishYear);
    }

    // Costs on a small city: capita 100, infrastructure 59 (q's base 1), resources 2, tech 0.5,
    // one upgrade made, a minor upgrade (1 line more, 11 lines), year factors 1.
    in = worldmap::UpgradeInputs{};
    in.currentLines = 10;
    in.sizeAdjust = 1.0f;
    in.years = 21;
    in.size = 0;
    in.upgradesMade = 1;
    in.capita = 100;
    in.infrastructure = 59;
    in.resources = 2;
    in.tech = 0.5f;
    const float p = fastPow(0.985f, 11);
    const float q = fastPow(60.0f / 60.0f, 21.0f / 24.0f);
    const float k = 100.0f / (59.0f / 30.0f) * 2.0f * 10.0f;  // capita / (I / 30) x R x (capita div 10)
    const auto c1 = static_cast<std::uint64_t>((40000.0f + 175000.0f + p * 40000.0f + 1000.0f * q + k) * (1 * 1.25) *
                                               std::pow(2.0, 1.5));
    const auto c2 = static_cast<std::uint64_t>(c1 + c1 * 0.5 * 0.5);
    const auto m1 = static_cast<std::int64_t>((40000.0f + 175000.0f + p * 50000.0f + 1000.0f * q + k) * (11 * 1.25));
    const auto m2 = static_cast<std::int64_t>(m1 + m1 * 0.5 * 0.5);
    const float techPow = fastPow(1.5f, 1.01f);
    struct Costs {
        int difficulty;
        std::uint64_t cost, monthly;
    } costs[] = {
        {0, static_cast<std::uint64_t>(c2 / 1.35 + 1),
         static_cast<std::uint64_t>(
             static_cast<std::uint64_t>(static_cast<std::int64_t>(m2 / 1.35 + 1) * 0.01 * 1.0 * techPow) / 1.25 + 1)},
        {1, c2, static_cast<std::uint64_t>(m2 * 0.01 * 1.0 * techPow)},
        {2, static_cast<std::uint64_t>(c2 * 1.25 + 1),
         static_cast<std::uint64_t>(
             static_cast<std::uint64_t>(static_cast<std::int64_t>(m2 * 1.1 + 1) * 0.01 * 1.0 * techPow) * 1.1 + 1)},
    };
    for (const Costs& c : costs) {
        in.difficulty = c.difficulty;
        const worldmap::UpgradeEstimate e = worldmap::estimateUpgrade(in);
        EXPECT_EQ(e.cost, c.cost) << c.difficulty;
        EXPECT_EQ(e.monthly, c.monthly) << c.difficulty;
    }
    // A technology slider above 1 is a percentage of 120: 60 counts as 0.5.
    in.difficulty = 1;
    const worldmap::UpgradeEstimate half = worldmap::estimateUpgrade(in);
    in.tech = 60;
    EXPECT_EQ(worldmap::estimateUpgrade(in).cost, half.cost);
}

// The city terms and year factors of both costs: no infrastructure (the 0.03 divisor, q's base
// 60) and a technology slider of exactly 1 (still a share, not a percentage of 120), then
// infrastructure 9 (q's base 6) over 45 years and a slider of 2 (2 / 120). Each year factor
// differs, so each is read into its own term.
TEST(FactoryUpgradeFigures, CityTermsTechnologyAndYearFactorsEnterBothCosts) {
    struct Row {
        float infrastructure;
        int years;
        std::int64_t capita;
        float resources, tech;
        int newLines;
        float q, k;
        double techShare;
    } rows[] = {
        // N = trunc((0.05 x 21 + 1) + 1 + 10) = 13; k = 100 / 0.03 x 2 x 10
        {0, 21, 100, 2, 1, 13, fastPow(60.0f, 21.0f / 24.0f), 100.0f / 0.03f * 2.0f * 10.0f, 1.0},
        // N = trunc((0.05 x 45 + 1) + 1 + 10) = 14; k = 55 / (9 / 30) x 1.5 x 5
        {9, 45, 55, 1.5f, 2, 14, fastPow(6.0f, 45.0f / 24.0f), 55.0f / (9.0f / 30.0f) * 1.5f * 5.0f, 2.0 / 120.0},
    };
    for (const Row& r : rows) {
        worldmap::UpgradeInputs in;
        in.currentLines = 10;
        in.sizeAdjust = 1.0f;
        in.size = 1;
        in.upgradesMade = 0;
        in.years = r.years;
        in.infrastructure = r.infrastructure;
        in.capita = r.capita;
        in.resources = r.resources;
        in.tech = r.tech;
        in.yf103 = 1.1f;
        in.yf104 = 1.2f;
        in.yf1018 = 1.3f;
        in.yf1002 = 1.4f;
        const worldmap::UpgradeEstimate e = worldmap::estimateUpgrade(in);
        ASSERT_EQ(e.newLines, r.newLines) << r.infrastructure;
        const float p = fastPow(0.985f, static_cast<float>(r.newLines));
        const float fixedCost = 1.1f * 40000.0f + 1.2f * 175000.0f;
        const auto c1 = static_cast<std::uint64_t>((fixedCost + p * 40000.0f + 1.3f * 1000.0f * r.q + r.k) *
                                                   ((r.newLines - 10) * 1.25) * std::pow(1.0, 1.5));
        EXPECT_EQ(e.cost, static_cast<std::uint64_t>(c1 + c1 * 0.5 * r.techShare)) << r.infrastructure;
        const auto m1 = static_cast<std::int64_t>((fixedCost + p * 50000.0f + 1.3f * 1000.0f * r.q + r.k) *
                                                  (r.newLines * 1.25));
        const auto m2 = static_cast<std::int64_t>(m1 + m1 * 0.5 * r.techShare);
        EXPECT_EQ(e.monthly, static_cast<std::uint64_t>(m2 * 0.01 * static_cast<double>(1.4f) *
                                                        fastPow(static_cast<float>(r.techShare + 1), 1.01f)))
            << r.infrastructure;
    }
}

class FactoryChangesTest : public MapWindowFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        ASSERT_TRUE(makeGame("Map", 1920, 1));
        services->addMap(*services->selectedMap()).FactorySizeAdjust = 1.0f;
        startMap();
    }
    std::int64_t number(const std::string& sql) { return std::atoll(value(sql).c_str()); }
    // The amount of a money text ("$1,234" -> "1234").
    static std::string digits(const std::string& text) {
        std::string d;
        for (char c : text)
            if (c >= '0' && c <= '9') d += c;
        return d;
    }
    // A finished factory of the player in city 3 with ten lines.
    void finishedFactoryIn3() {
        screen->selectCity("3");
        press("Button_CityInfo_Factories");
        ASSERT_TRUE(n("Panel_FactoryBuild").getVisible());
        n<gui::ScrollBar>("HScrollBar_BuildFactory_FactoryLines").setPercentage(0.5f);
        press("Button_BuildFactory_Build");
        gd->exec("UPDATE FactoryInfo SET Finish_Turns = 0, MaxCarsInProduction = 10, SliderTech = 0 WHERE Company_ID = 0 "
                 "AND City_ID = 3");
        press("Button_CityInfo_Factories");
        ASSERT_TRUE(n("Panel_FactorViewDetails").getVisible());
    }
};

TEST_F(FactoryChangesTest, DetailsShowLastMonthsFiguresOfTheFactory) {
    finishedFactoryIn3();
    // Last month (December 1919, the game starts in January 1920): two vehicles built here.
    gd->exec("INSERT INTO HistoricalReportPlayerProduction (Turn, CityID, CarID, Produced, UnitCost, Cost_Labor, "
             "Cost_FactoryLines, Employees) VALUES (23040, 3, 1, 120, 450, 12500, 30000, 800), "
             "(23040, 3, 2, 40, 1200, 7000, 15001, 455), (23039, 3, 1, 999, 999, 999, 999, 999)");
    gd->exec("UPDATE CompanyList SET FurloughedEmployees = 2340 WHERE ID = 0");
    // Built 120 x 450 + 40 x 1,200 = 102,000; labour 19,500; lines 45,001; all 166,501.
    struct Row {
        int lines;
        const char* overall;
        const char* lineCosts;
        const char* rating;
    } rows[] = {
        {4, "137.0", "$45,001 ($11,250 per line)", "100"},  // 45,001 / 4 = 11,250.25
        {1, "100.0", "$45,001 ($45,001 per line)", "100"},
        {0, "64.9", "$45,001", "64"},  // no line in use: no share per line
    };
    for (const Row& r : rows) {
        gd->exec("UPDATE FactoryInfo SET CarsInProduction = " + std::to_string(r.lines) + ", OverallVAL = " + r.overall +
                 ", EquipWearVAL = 0.75 WHERE Company_ID = 0 AND City_ID = 3");
        press("Button_Factory_ViewDetails");
        ASSERT_TRUE(n("Panel_FactorViewDetails").getVisible());
        const std::pair<const char*, std::string> labels[] = {
            {"Label_FactoryView_ReservesHolderVal", r.lineCosts},
            {"Label_FactoryView_BuiltHeaderVal", "$102,000"},
            {"Label_FactoryView_EmpsHaderVal", "$19,500"},
            {"Label_FactoryView_ExpendHaderVal", "$166,501"},
            {"Label_FactoryView_CurrentEmpsHaderVal", "1,255"},
            {"Label_FactoryView_FurloughEmpsHolderVal", "2,340"},
            {"Label_FactoryView_CurrentLinesHaderVal", std::to_string(r.lines)},
            {"Label_FactoryView_MaxLinesHolderVal", "10"},
            {"Label_FactoryView_OverallRatingVal", r.rating},
            {"Label_FactoryView_WearHaderVal", "25%"},
        };
        for (const auto& [label, text] : labels) EXPECT_EQ(textOf(label), text) << label << ", " << r.lines << " lines";
    }
}

TEST_F(FactoryChangesTest, DetailsWithoutAFinishedFactorySayWhy) {
    screen->selectCity("3");
    press("Button_CityInfo_Factories");
    press("Button_Factory_ViewDetails");
    EXPECT_FALSE(n("Panel_FactorViewDetails").getVisible());
    EXPECT_TRUE(n("Panel_FactoryNoBuild").getVisible());
    EXPECT_EQ(textOf("Label_Factory_NoBuildFactory_Message"), fake->words.at(1410));
    EXPECT_FALSE(n("Button_Factory_NoBuildFactory_Cancel").getVisible());

    n<gui::ScrollBar>("HScrollBar_BuildFactory_FactoryLines").setPercentage(0.5f);
    press("Button_Factory_Build");
    press("Button_BuildFactory_Build");
    gd->exec("UPDATE FactoryInfo SET Finish_Turns = 7 WHERE Company_ID = 0 AND City_ID = 3");
    press("Button_Factory_ViewDetails");
    EXPECT_FALSE(n("Panel_FactorViewDetails").getVisible());
    EXPECT_TRUE(n("Panel_FactoryNoBuild").getVisible());
    EXPECT_EQ(textOf("Label_Factory_NoBuildFactory_Message"), fake->formatWord(629, 7));
    // A factory still being built can be given up: its row and its pending changes go.
    gd->exec("INSERT INTO DelayedActions (IndexID, Type, Turn, Year, CompanyID, OtherInfo) VALUES (900, 'UpgradeFactory', 5, "
             "1920, 0, '3')");
    ASSERT_TRUE(n("Button_Factory_NoBuildFactory_Cancel").getVisible());
    press("Button_Factory_NoBuildFactory_Cancel");
    EXPECT_EQ(value("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID = 0 AND City_ID = 3"), "0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM DelayedActions"), "0");
    EXPECT_FALSE(n("Window_Factory").getVisible());
    EXPECT_EQ(value("SELECT RecentReport FROM PlayerActions ORDER BY rowid DESC LIMIT 1"),
              fake->formatWord(17104, gd->getCityNameFromID(3)));
}

// The sale panel shows the details' figures: a tenth of the building cost, last month's staff,
// labour and whole expenditure; a factory still being built is not for sale.
TEST_F(FactoryChangesTest, SaleShowsTheDetailsFiguresAndWaitsForAFinishedFactory) {
    screen->selectCity("3");
    press("Button_CityInfo_Factories");
    n<gui::ScrollBar>("HScrollBar_BuildFactory_FactoryLines").setPercentage(0.5f);
    press("Button_BuildFactory_Build");
    gd->exec("UPDATE FactoryInfo SET Finish_Turns = 4, Built_Cost = 1234567 WHERE Company_ID = 0 AND City_ID = 3");
    press("Button_Factory_Sell");
    EXPECT_FALSE(n("Panel_FactorySell").getVisible());
    EXPECT_TRUE(n("Panel_FactoryNoBuild").getVisible());
    EXPECT_EQ(textOf("Label_Factory_NoBuildFactory_Message"), fake->formatWord(629, 4));
    press("Button_FactoryClose_Yes");
    EXPECT_EQ(value("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID = 0 AND City_ID = 3"), "1");

    gd->exec("UPDATE FactoryInfo SET Finish_Turns = 0 WHERE Company_ID = 0 AND City_ID = 3");
    // December 1919: 120 x 450 + 30,000 + 12,500 = 96,500 spent, 12,500 of it on 800 workers.
    gd->exec("INSERT INTO HistoricalReportPlayerProduction (Turn, CityID, CarID, Produced, UnitCost, Cost_Labor, "
             "Cost_FactoryLines, Employees) VALUES (23040, 3, 1, 120, 450, 12500, 30000, 800)");
    press("Button_Factory_Sell");
    ASSERT_TRUE(n("Panel_FactorySell").getVisible());
    EXPECT_EQ(textOf("Label_CloseFactory_Info"), fake->formatWord(492, "123,456", "800", "12,500", "96,500"));
    press("Button_Factory_Sell");
    EXPECT_TRUE(n("Panel_FactorySell").getVisible());
    const std::size_t actions = static_cast<std::size_t>(number("SELECT COUNT(*) FROM PlayerActions"));
    press("Button_FactoryClose_Yes");
    EXPECT_EQ(value("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID = 0 AND City_ID = 3"), "0");
    EXPECT_FALSE(n("Window_Factory").getVisible());
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_EQ(static_cast<std::size_t>(number("SELECT COUNT(*) FROM PlayerActions")), actions);
}

TEST_F(FactoryChangesTest, StockListColumnsFitTheLongestVehicleUnderAHeaderThatCannotBePicked) {
    finishedFactoryIn3();
    auto& list = n<gui::List>("List_FactoryView_BuiltInArea");
    auto cell = [](const std::string& text, size_t width) { return text + std::string(width - text.size(), ' '); };
    // No stock: the header alone, its first column 12 characters although "Stock" is 5.
    ASSERT_EQ(list.getNumberOfItems(), 1u);
    EXPECT_FALSE(list.getItem(0)->getEnabled());
    EXPECT_EQ(list.getItem(0)->getText(), cell("Stock", 12) + " " + cell("Model", 7) + " Scrap value");

    gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Creator_ID, Name, Trim, Chassis_ID, Engine_ID, Gearbox_ID, CarType, "
             "unitcost, manureq, Status, Completion_Time, isRaceCar, YearBuilt) VALUES (900, 0, 0, "
             "'Grand Touring Limousine Special', 'Deluxe', 1, 1, 1, 'Sedan', 900, 20, 1, 0, 0, 1920), (901, 0, 0, "
             "'Wagon', 'Elm', 1, 1, 1, 'Sedan', 500, 20, 1, 0, 0, 1919)");
    const std::string factory = value("SELECT Factory_ID FROM FactoryInfo WHERE Company_ID = 0 AND City_ID = 3");
    gd->exec("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Car_ID, Reserve, Unit_Cost) VALUES "
             "(9001, 0, 3, " + factory + ", 900, 37, 900), (9002, 0, 3, " + factory + ", 901, 12345, 500)");
    press("Button_Factory_ViewDetails");
    ASSERT_EQ(list.getNumberOfItems(), 3u);
    // In the monospace font every character is as wide as "A": the vehicle column is the
    // longest vehicle's 43 characters and 2 more.
    const std::string longest = "1920 Deluxe Grand Touring Limousine Special";
    EXPECT_EQ(list.getItem(0)->getText(), cell("Stock", 12) + " " + cell("Model", 45) + " Scrap value");
    // A tenth of 37 x 900 and of 12,345 x 500.
    EXPECT_EQ(list.getItem(1)->getText(), cell("37", 12) + " " + cell(longest, 45) + " $3,330");
    EXPECT_EQ(list.getItem(2)->getText(), cell("12345", 12) + " " + cell("1919 Elm Wagon", 45) + " $617,250");
    EXPECT_FALSE(list.getItem(0)->getEnabled());
    EXPECT_TRUE(list.getItem(1)->getEnabled());
}

TEST_F(FactoryChangesTest, RetoolShowsItsEstimateBooksTheChosenShareAndThenHasNothingToDo) {
    finishedFactoryIn3();
    gd->exec("UPDATE FactoryInfo SET Max_OverallVAL = 80, Max_EfficentcyVAL = 80, Max_QualityVAL = 80, Max_SpeedVAL = 80, "
             "OverallVAL = 40, EfficentcyVAL = 40, QualityVAL = 40, SpeedVAL = 40, EquipWearVAL = 0.5, BuildYear = 1915 "
             "WHERE Company_ID = 0 AND City_ID = 3");
    press("Button_Factory_Retool");
    ASSERT_TRUE(n("Panel_FactoryMod").getVisible());
    EXPECT_FALSE(n("Panel_FactorViewDetails").getVisible());
    // need = trunc(100 - 161 / 321 x 100) = trunc(49.84) = 49; the factory is six years old.
    const auto cost = static_cast<std::uint64_t>(fastPow(1.05f, 6) * 5000.0f * 49 + gd->yearFactor1_012 * 15000.0f);
    EXPECT_EQ(textOf("Label_ModFactory_EstHeader"), fake->formatWord(470, 51, grouped(static_cast<std::int64_t>(cost))));
    EXPECT_FLOAT_EQ(n<gui::ScrollBar>("HScrollBar_ModFactory_RetoolAmount").getPercentage(), 1.0f);

    n<gui::ScrollBar>("HScrollBar_ModFactory_RetoolAmount").setPercentage(0.5f);
    const std::size_t sounds = fake->sounds.size();
    press("Button_ModFactory_Mod");
    // The retool itself is silent: the details it returns to show what it did.
    EXPECT_EQ(fake->sounds.size(), sounds);
    EXPECT_TRUE(n("Panel_FactorViewDetails").getVisible());
    // The equipment is as new again: no wear.
    EXPECT_EQ(textOf("Label_FactoryView_WearHaderVal"), "0%");
    // Half the cost is booked (above the flat floor) and every value moves half-way to its maximum.
    EXPECT_EQ(number("SELECT Cost FROM MiscExpenditures WHERE CostType = 'RetoolFact'"),
              static_cast<std::int64_t>(static_cast<float>(cost) * 0.5f));
    EXPECT_EQ(value("SELECT OverallVAL || ' ' || SpeedVAL || ' ' || EquipWearVAL FROM FactoryInfo WHERE Company_ID = 0 "
                    "AND City_ID = 3"),
              "60.0 60.0 1.0");
    EXPECT_EQ(value("SELECT RecentReport FROM PlayerActions ORDER BY rowid DESC LIMIT 1"),
              fake->formatWord(17100, gd->getCityNameFromID(3)));
    EXPECT_EQ(value("SELECT COUNT(*) || ' ' || Priority FROM Memos WHERE Headline = '" + fake->words.at(2846) + "'"),
              "1 2");  // at priority 2

    // As-new equipment has nothing to retool; a second press of the button goes back to the details.
    press("Button_Factory_Retool");
    EXPECT_TRUE(n("Panel_FactoryCantDo").getVisible());
    EXPECT_EQ(textOf("Label_Factory_CantDo_Message"), fake->words.at(3359));
    EXPECT_FALSE(n("Button_Factory_CantDo_Cancel").getVisible());
}

TEST_F(FactoryChangesTest, RetoolPanelsSayWhyAndAFailingStoreIsTold) {
    screen->selectCity("3");
    press("Button_CityInfo_Factories");
    press("Button_Factory_Retool");
    EXPECT_TRUE(n("Panel_FactoryNoBuild").getVisible());
    EXPECT_EQ(textOf("Label_Factory_NoBuildFactory_Message"), fake->words.at(628));
    n<gui::ScrollBar>("HScrollBar_BuildFactory_FactoryLines").setPercentage(0.5f);
    press("Button_Factory_Build");
    press("Button_BuildFactory_Build");
    const std::int64_t turns = number("SELECT CAST(Finish_Turns AS INTEGER) FROM FactoryInfo WHERE Company_ID = 0 AND City_ID = 3");
    press("Button_CityInfo_Factories");
    press("Button_Factory_Retool");
    EXPECT_TRUE(n("Panel_FactoryModConstruction").getVisible());
    EXPECT_EQ(textOf("Label_FactoryModConstruction_Message"), fake->formatWord(629, turns));
    // The modify button lies in the retool panel, which is not shown; pressed anyway, it
    // retools what the city has, with no check of its own.
    EXPECT_FALSE(n("Button_ModFactory_Mod").isVisibleInTree());
    press("Button_ModFactory_Mod");
    EXPECT_EQ(value("SELECT COUNT(*) FROM MiscExpenditures WHERE CostType = 'RetoolFact'"), "1");

    // A failing write books nothing, changes nothing and says so.
    gd->exec("UPDATE FactoryInfo SET Finish_Turns = 0, EquipWearVAL = 0.5, OverallVAL = 10 WHERE Company_ID = 0");
    gd->exec("CREATE TRIGGER NoCosts BEFORE INSERT ON MiscExpenditures BEGIN SELECT RAISE(ABORT, 'full'); END");
    press("Button_Factory_Retool");
    ASSERT_TRUE(n("Panel_FactoryMod").getVisible());
    press("Button_ModFactory_Mod");
    EXPECT_EQ(fake->sounds.back(), "Error");
    EXPECT_TRUE(n("Win_Design_Error").getVisible());
    EXPECT_EQ(value("SELECT OverallVAL FROM FactoryInfo WHERE Company_ID = 0 AND City_ID = 3"), "10.0");
}

// Only a finished factory can grow: no factory says so, one still being built tells its months.
TEST_F(FactoryChangesTest, UpgradeWaitsForAFinishedFactory) {
    screen->selectCity("3");
    press("Button_CityInfo_Factories");
    press("Button_Factory_Upgrade");
    EXPECT_FALSE(n("Panel_FactoryUpgrade").getVisible());
    EXPECT_TRUE(n("Panel_FactoryNoBuild").getVisible());
    EXPECT_EQ(textOf("Label_Factory_NoBuildFactory_Message"), fake->words.at(628));
    n<gui::ScrollBar>("HScrollBar_BuildFactory_FactoryLines").setPercentage(0.5f);
    press("Button_Factory_Build");
    press("Button_BuildFactory_Build");
    gd->exec("UPDATE FactoryInfo SET Finish_Turns = 1 WHERE Company_ID = 0 AND City_ID = 3");
    press("Button_Factory_Upgrade");
    EXPECT_FALSE(n("Panel_FactoryUpgrade").getVisible());
    EXPECT_EQ(textOf("Label_Factory_NoBuildFactory_Message"), fake->formatWord(629, 1));
}

TEST_F(FactoryChangesTest, UpgradeEstimatesEachSizeAndQueuesTheChosenOne) {
    finishedFactoryIn3();
    press("Button_Factory_Upgrade");
    ASSERT_TRUE(n("Panel_FactoryUpgrade").getVisible());
    // The medium size is the first one offered; then each size button re-estimates.
    struct Row {
        const char* button;
        const char* lines;
        const char* change;
        int sizeWord;
    } rows[] = {{"Button_Factory_Upgrade", "13", "3", 14842},
                {"Button_FactoryUpgrade_Lower_Minor", "11", "1", 14961},
                {"Button_FactoryUpgrade_Lower_Max", "15", "5", 14959}};
    for (const Row& r : rows) {
        press(r.button);
        EXPECT_EQ(textOf("Label_FactoryUpgrade_Upper_CurrentFactoryLinesVAL"), "10");
        EXPECT_EQ(textOf("Label_FactoryUpgrade_Upper_NewFactoryLinesVAL"), r.lines) << r.button;
        EXPECT_EQ(textOf("Label_FactoryUpgrade_Upper_ChangeFactoryLinesVAL"), r.change) << r.button;
        EXPECT_EQ(textOf("Label_FactoryUpgrade_UpperHeader"), fake->formatWord(14969, fake->words.at(r.sizeWord)));
        EXPECT_EQ(n<gui::TextUser>("Label_FactoryUpgrade_UpperHeader").getTextSegments().front().font, "Sans.12");
    }
    // Maximum from January with no upgrade made: six months on.
    EXPECT_EQ(textOf("Label_FactoryUpgrade_Upper_FinishTimeVAL"), "7/1/1920");
    const std::string cost = textOf("Label_FactoryUpgrade_Upper_CostsVAL");
    const std::string monthly = textOf("Label_FactoryUpgrade_Upper_MonthlyCostsVAL");
    press("Button_FactoryUpgrade_Upper_Build");
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_TRUE(n("Panel_FactoryIsUpgrading").getVisible());
    EXPECT_EQ(textOf("Label_Factory_FactoryIsUpgrading_Message"), fake->formatWord(14955, 6));
    EXPECT_EQ(value("SELECT Upgrading || ' ' || UpgradingAmount FROM FactoryInfo WHERE Company_ID = 0 AND City_ID = 3"),
              "1 1");
    EXPECT_EQ(value("SELECT Turn || '/' || Year || ' ' || Action FROM DelayedActions WHERE Type = 'UpgradeFactory' AND "
                    "OtherInfo = '3'"),
              "7/1920 CapacityIncrease=5;CostIncrease=" + digits(cost) + ";Monthly_Cost=" + digits(monthly));
    EXPECT_EQ(value("SELECT Important FROM PlayerActions ORDER BY rowid DESC LIMIT 1"), "1");
    // While it runs, the upgrade panel is not offered again.
    press("Button_Factory_Upgrade");
    EXPECT_TRUE(n("Panel_FactoryIsUpgrading").getVisible());
    EXPECT_FALSE(n("Panel_FactoryUpgrade").getVisible());
}

// Frozen year factors count 121 years: a maximum upgrade of ten lines gives
// trunc((0.05 x 121 + 1) x 2 + 1 + 10) = trunc(25.1) = 25 lines (1920's 21 years give 15).
TEST_F(FactoryChangesTest, FrozenYearsCountAsTheLastYearInTheUpgradeLines) {
    finishedFactoryIn3();
    gd->fewMoreTurns = true;
    press("Button_Factory_Upgrade");
    press("Button_FactoryUpgrade_Lower_Max");
    EXPECT_EQ(textOf("Label_FactoryUpgrade_Upper_NewFactoryLinesVAL"), "25");
    EXPECT_EQ(textOf("Label_FactoryUpgrade_Upper_ChangeFactoryLinesVAL"), "15");
}

TEST_F(FactoryChangesTest, ScrappingAStockRowCreditsATenthAndNeedsAPickedRow) {
    gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Creator_ID, Name, Trim, Chassis_ID, Engine_ID, Gearbox_ID, CarType, "
             "unitcost, manureq, Status, Completion_Time, isRaceCar, YearBuilt) VALUES (900, 0, 0, 'Roadster', 'Oak', 1, "
             "1, 1, 'Sedan', 900, 20, 1, 0, 0, 1920), (901, 0, 0, 'Wagon', 'Elm', 1, 1, 1, 'Sedan', 500, 20, 1, 0, 0, 1919)");
    finishedFactoryIn3();
    const std::string factory = value("SELECT Factory_ID FROM FactoryInfo WHERE Company_ID = 0 AND City_ID = 3");
    gd->exec("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Car_ID, Reserve, Unit_Cost) VALUES "
             "(9001, 0, 3, " + factory + ", 900, 37, 900), (9002, 0, 3, " + factory + ", 901, 4, 500)");
    press("Button_Factory_ViewDetails");
    press("Button_Factory_ViewDetails");
    auto& list = n<gui::List>("List_FactoryView_BuiltInArea");
    ASSERT_EQ(list.getNumberOfItems(), 3u);  // header and two vehicles

    press("Button_FactoryView_Scrap");
    EXPECT_EQ(fake->sounds.back(), "Error");
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->words.at(1802));

    const std::int64_t sold = number("SELECT INCOME_SOLDASS FROM CompanyList WHERE ID = 0");
    list.selectItem(1);
    press("Button_FactoryView_Scrap");
    ASSERT_TRUE(n("Win_Design_SureScrap").getVisible());
    EXPECT_EQ(n<gui::Window>("Win_Design_SureScrap").getTitleBarText(), fake->words.at(14784));
    // 37 units at 900: a tenth of 33,300.
    EXPECT_EQ(textOf("Label_Win_Design_SureScrap"), fake->formatWord(14980, "1920 Oak Roadster", "3,330"));
    press("Button_Win_Design_SureScrap_Yes");
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_FALSE(n("Win_Design_SureScrap").getVisible());
    EXPECT_EQ(number("SELECT INCOME_SOLDASS FROM CompanyList WHERE ID = 0"), sold + 3330);
    EXPECT_EQ(value("SELECT Reserve FROM CarManufactor WHERE Index_ID = 9001"), "0");
    EXPECT_EQ(value("SELECT Reserve FROM CarManufactor WHERE Index_ID = 9002"), "4");
    ASSERT_EQ(list.getNumberOfItems(), 2u);
    ASSERT_EQ(list.getSelection().size(), 1u);
    EXPECT_EQ(list.getSelection().front()->getIndex(), 1);  // the new first row
    EXPECT_EQ(value("SELECT RecentReport FROM PlayerActions ORDER BY rowid DESC LIMIT 1"),
              fake->formatWord(17102, gd->getCarNameFromID(900, false), gd->getCityNameFromID(3)));
    // The last row can be scrapped too: 4 units at 500, a tenth of 2,000.
    press("Button_FactoryView_Scrap");
    ASSERT_TRUE(n("Win_Design_SureScrap").getVisible());
    EXPECT_EQ(textOf("Label_Win_Design_SureScrap"), fake->formatWord(14980, "1919 Elm Wagon", "200"));
}
