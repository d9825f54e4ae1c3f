// The racing screen through its widget tree: entering a series by funding a team, by
// supplying an engine and by supplying a vehicle, refusing a design the series does not
// admit, changing and leaving an entry, the filters, the result listings and the keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "RacingFixture.h"
#include "core/Units.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/List.h"
#include "gui/Root.h"
#include "gui/ScrollBar.h"
#include "screens/common/SheetAccess.h"
#include "gui/TextBox.h"

namespace {

std::string pad(const std::string& text, size_t n) { return text + std::string(n > text.size() ? n - text.size() : 0, ' '); }

}  // namespace

TEST_F(RacingFixture, FundingATeamStoresTheBudgetOfTheBarAndTheMarqueAsTeamName) {
    enterRacing();
    press("Button_UpperPanel_Setup");
    // Sorted by name; the series that starts next year is listed too.
    EXPECT_EQ(rows("List_Setup_RacingSeries"), "Alpine Cup|Diesel Cup|Engine Trophy|Future GP|Sedan Derby|");
    choose("List_Setup_RacingSeries", "Alpine Cup");
    EXPECT_TRUE(shown("Panel_SetUp_Funding"));
    EXPECT_FALSE(shown("Panel_SetUp_Engine"));
    EXPECT_FALSE(shown("Button_Setup_Funding_Stop"));
    EXPECT_EQ(textOf("Label_ManuSupplyVal"), "Funding");
    EXPECT_EQ(textOf("Label_PopVal"), "Average");  // popularity 1.5
    EXPECT_EQ(textOf("Label_CCLimitVal"), "None");
    EXPECT_EQ(textOf("Label_OurIncome"), "Profit in 1899:");
    // The team count stands under its caption.
    EXPECT_EQ(textOf("Label_TeamsVal"), "10");
    EXPECT_FALSE(w("Label_CylinderRestriction").getVisible());
    // Funding 1 with year factors 1: 20000 to 120000; the middle is 70000.
    EXPECT_EQ(screen->budgetRange().least, 20000);
    EXPECT_EQ(screen->budgetRange().greatest, 120000);
    slide("HScrollBar_AdjustRacingFunding_Numbers", 0.5f);
    EXPECT_EQ(textOf("Label_AdjustRacingFunding_Numbers_BudgetVal"), "$70,000 a season");
    const std::string marque = textOf("Combo_AdjustRacingEngine_Marque");
    ASSERT_FALSE(marque.empty());
    // Without an entry the team box is empty; the entry then races under the marque's name.
    EXPECT_EQ(w<gui::TextBox>("TextBox_Setup_Funding_RaceTeamName_Name").getText(), "");
    press("Button_Setup_Funding_Setup");
    EXPECT_EQ(entry("Funding", 1), "70000");
    EXPECT_EQ(entry("TeamName", 1), marque);
    EXPECT_EQ(entry("InteractionType", 1), "1");
    EXPECT_EQ(lastAction(), "Saved the racing entry");
    EXPECT_EQ(fake->sounds.back(), "Success");
    // The rebuilt panel shows the entry: the stored budget, the stop button, the team name.
    EXPECT_EQ(common::selectedText(w<gui::List>("List_Setup_RacingSeries")), "Alpine Cup");
    EXPECT_EQ(textOf("Label_AdjustRacingFunding_Numbers_CurrentBudgetVal"), "$70,000 a season");
    EXPECT_TRUE(shown("Button_Setup_Funding_Stop"));
    EXPECT_EQ(w<gui::TextBox>("TextBox_Setup_Funding_RaceTeamName_Name").getText(), marque);
    EXPECT_FLOAT_EQ(w<gui::ScrollBar>("HScrollBar_AdjustRacingFunding_Numbers").getPercentage(), 0.5f);
}

TEST_F(RacingFixture, ChangingAndLeavingAnEntry) {
    enterRacing();
    press("Button_UpperPanel_Setup");
    choose("List_Setup_RacingSeries", "Alpine Cup");
    type("TextBox_Setup_Funding_RaceTeamName_Name", "Red Team");
    press("Button_Setup_Funding_Setup");
    slide("HScrollBar_AdjustRacingFunding_Numbers", 1.0f);
    press("Button_Setup_Funding_Setup");
    EXPECT_EQ(value("SELECT COUNT(*) FROM RacingBudget WHERE CompID = 0"), "1");
    EXPECT_EQ(entry("Funding", 1), "120000");
    EXPECT_EQ(entry("TeamName", 1), "Red Team");
    press("Button_Setup_Funding_Stop");
    EXPECT_EQ(value("SELECT COUNT(*) FROM RacingBudget WHERE CompID = 0"), "0");
    EXPECT_EQ(lastAction(), "Left the racing series");
    EXPECT_FALSE(shown("Button_Setup_Funding_Stop"));
    EXPECT_EQ(textOf("Label_AdjustRacingFunding_Numbers_CurrentBudgetVal"), "$0 a season");
}

TEST_F(RacingFixture, SupplyingAnEngineNeedsAnAdmittedEngineAndGrantsItsContract) {
    enterRacing();
    press("Button_UpperPanel_Setup");
    choose("List_Setup_RacingSeries", "Engine Trophy");
    EXPECT_TRUE(shown("Panel_SetUp_Engine"));
    EXPECT_EQ(textOf("Label_CylinderRestriction"), "Cylinders: V8 only");
    EXPECT_EQ(textOf("Label_PopVal"), "Low");
    // Nothing chosen yet: told, nothing saved.
    press("Button_Setup_Engine_Setup");
    EXPECT_EQ(textOf("Label_Win_Design_Error"), "Choose an engine to supply first.");
    EXPECT_EQ(fake->sounds.back(), "Error");
    EXPECT_EQ(entry("EngineID", 2), "<none>");  // no entry
    // Only the V8 within 2000 cc is offered, under the header row.
    press("Button_Setup_Engine_SelectEngine");
    EXPECT_TRUE(shown("Win_Racing_Engine"));
    const std::string list = rows("List_Engine_Selected");
    EXPECT_EQ(list.find("Nova Four"), std::string::npos);
    EXPECT_EQ(list.find("Titan V8"), std::string::npos);
    EXPECT_EQ(w<gui::List>("List_Engine_Selected").getNumberOfItems(), 2u);
    press("Button_Racing_Engine_Selected");
    EXPECT_FALSE(shown("Win_Racing_Engine"));
    EXPECT_EQ(textOf("Label_Setup_Engine_SelectedEngineHeader"), "Engine supplied: Vesta V8");
    slide("HScrollBar_AdjustRacingEngine_Numbers", 0.25f);  // 20000 + 100000 x 0.25
    press("Button_Setup_Engine_Setup");
    EXPECT_EQ(entry("EngineID", 2), "901");
    EXPECT_EQ(entry("Funding", 2), "45000");
    EXPECT_EQ(entry("InteractionType", 2), "2");
    // 45000 / (1.03 x 50000) + 3 = 3.87: 3 engines a month.
    EXPECT_EQ(value("SELECT UnitID || '/' || UnitsNeededPerMonth FROM ContractsGranted WHERE IndexID = " +
                    entry("NMCEngineContractGrantedID", 2)),
              "901/3");
    // The entry's engine is chosen again, so saving again needs no new pick.
    EXPECT_EQ(textOf("Label_Setup_Engine_SelectedEngineHeader"), "Engine supplied: Vesta V8");
    press("Button_Setup_Engine_Setup");
    EXPECT_EQ(lastAction(), "Saved the racing entry");
}

TEST_F(RacingFixture, SupplyingAVehicleStoresItsSupplyContract) {
    enterRacing();
    press("Button_UpperPanel_Setup");
    choose("List_Setup_RacingSeries", "Sedan Derby");
    EXPECT_TRUE(shown("Panel_SetUp_Car"));
    EXPECT_EQ(textOf("Label_CarTypeVal"), "Sedan");
    EXPECT_EQ(textOf("Label_PopVal"), "High");  // exactly 2 is the upper band
    // Involvement 3: the marque box instead of the overview buttons.
    EXPECT_TRUE(shown("Combo_AdjustRacingCar_Marque"));
    EXPECT_FALSE(shown("Button_AdjustRacingCar_TeamOverview"));
    press("Button_Setup_Cars_Setup");
    EXPECT_EQ(textOf("Label_Win_Design_Error"), "Choose a vehicle to supply first.");
    press("Button_Setup_Cars_SelectCar");
    EXPECT_EQ(w<gui::List>("List_Car_Selected").getNumberOfItems(), 2u);  // the coupe is not a sedan
    press("Button_Racing_Car_Selected");
    EXPECT_EQ(textOf("Label_Setup_Cars_SelectedCarHeader"), "Vehicle supplied: 1900 GT Comet");
    slide("HScrollBar_AdjustRacingCars_Numbers", 1.0f);
    press("Button_Setup_Cars_Setup");
    // Involvement 3 has no entry to hold a supply: the rules refuse, and the player is told.
    EXPECT_EQ(entry("CarID", 3), "<none>");  // no entry
    EXPECT_EQ(textOf("Label_Win_Design_Error"), "The racing entry could not be saved; nothing was changed.");
    EXPECT_EQ(fake->sounds.back(), "Error");
    // In a series of involvement 1 the same vehicle is stored with its contract.
    gd->run("UPDATE Racing SET ManuInvolvement = 1 WHERE IndexID = 3", {});
    press("Button_UpperPanel_Setup");
    choose("List_Setup_RacingSeries", "Sedan Derby");
    press("Button_Setup_Cars_SelectCar");
    press("Button_Racing_Car_Selected");
    slide("HScrollBar_AdjustRacingCars_Numbers", 1.0f);
    press("Button_Setup_Cars_Setup");
    EXPECT_EQ(entry("CarID", 3), "921");
    EXPECT_EQ(entry("Funding", 3), "120000");
    // 120000 / 51500 + 3 = 5.33: 5 vehicles a month.
    EXPECT_EQ(value("SELECT UnitID || '/' || UnitsNeededPerMonth || '/' || Active FROM ContractsGranted WHERE IndexID = " +
                    entry("NMCCarContractGrantedID", 3)),
              "921/5/1");
}

TEST_F(RacingFixture, ASeriesWithoutAnAdmittedDesignKeepsThePickerClosed) {
    enterRacing();
    press("Button_UpperPanel_Setup");
    choose("List_Setup_RacingSeries", "Diesel Cup");
    press("Button_Setup_Engine_SelectEngine");
    EXPECT_FALSE(shown("Win_Racing_Engine"));
    EXPECT_TRUE(shown("Win_Design_Error"));
    EXPECT_EQ(textOf("Label_Win_Design_Error"), "None of your designs meets the rules of this series.");
    EXPECT_EQ(fake->sounds.back(), "Error");
    // A series of next year shows its facts but no set-up panel.
    choose("List_Setup_RacingSeries", "Future GP");
    EXPECT_EQ(textOf("Label_SeriesName"), "Future GP");
    EXPECT_FALSE(shown("Panel_SetUp_Funding"));
    EXPECT_FALSE(shown("Button_Racing_View_Competitors"));
    EXPECT_EQ(textOf("Label_Racing_View_Competitors"), "This series has not started yet.");
}

// A series whose teams race neither on their own nor for a marque keeps no entry: the
// player is told so, no action is logged and no "Success" sounds.
TEST_F(RacingFixture, AnEntryTheRulesDoNotKeepIsToldAndLogsNothing) {
    enterRacing();
    gd->run("UPDATE Racing SET ManuInvolvement = 3 WHERE IndexID = 1", {});
    press("Button_UpperPanel_Setup");
    choose("List_Setup_RacingSeries", "Alpine Cup");
    const std::string before = lastAction();
    press("Button_Setup_Funding_Setup");
    EXPECT_EQ(entry("Funding", 1), "<none>");
    EXPECT_EQ(textOf("Label_Win_Design_Error"), "The racing entry could not be saved; nothing was changed.");
    EXPECT_EQ(fake->sounds.back(), "Error");
    EXPECT_EQ(lastAction(), before);
}

// Leaving a series the database will not let go of is told the same way: the entry stays.
TEST_F(RacingFixture, AStopTheDatabaseRefusesIsToldAndKeepsTheEntry) {
    enterRacing();
    press("Button_UpperPanel_Setup");
    choose("List_Setup_RacingSeries", "Alpine Cup");
    slide("HScrollBar_AdjustRacingFunding_Numbers", 0.5f);
    press("Button_Setup_Funding_Setup");
    ASSERT_EQ(entry("Funding", 1), "70000");
    gd->run("CREATE TRIGGER keep BEFORE DELETE ON RacingBudget BEGIN SELECT RAISE(ABORT, 'kept'); END", {});
    const std::string saved = lastAction();
    press("Button_Setup_Funding_Stop");
    EXPECT_EQ(entry("Funding", 1), "70000");
    EXPECT_EQ(textOf("Label_Win_Design_Error"), "The racing entry could not be saved; nothing was changed.");
    EXPECT_EQ(fake->sounds.back(), "Error");
    EXPECT_EQ(lastAction(), saved);
    EXPECT_TRUE(shown("Button_Setup_Funding_Stop"));
}

// The filter and marque drop-downs are light boxes with dark rows; a chosen marque shows dark
// in all five.
TEST_F(RacingFixture, FilterAndMarqueRowsAreDarkOnTheirLightBoxes) {
    enterRacing();
    for (const char* name : {"Combo_Setup_Filter_Location", "Combo_Setup_Filter_Funding", "Combo_Setup_Supply",
                             "Combo_Setup_Involvement", "Combo_Review_Filter_Location", "Combo_Review_Filter_Funding",
                             "Combo_Review_Supply", "Combo_Review_Involvement", "Combo_AdjustRacingEngine_Marque",
                             "Combo_AdjustRacingCar_Marque", "Combo_AdjustRacingFunding_Marque", "Combo_TeamFocus_Marque",
                             "Combo_SeriesFocus_Marque"}) {
        auto& combo = w<gui::ComboBox>(name);
        EXPECT_EQ(combo.getSkinTypeName(), "Paper") << name;
        ASSERT_GT(combo.getNumberOfItems(), 0u) << name;
        for (gui::ListItem* item : combo.getItemList())
            EXPECT_EQ(item->getTextSegments().front().colour, common::paperTextColour()) << name;
        EXPECT_EQ(combo.getTextSegments().front().colour, common::paperTextColour()) << name;
    }
}

TEST_F(RacingFixture, FiltersNarrowTheSeriesList) {
    enterRacing();
    press("Button_UpperPanel_Setup");
    choose("List_Setup_RacingSeries", "Alpine Cup");
    press("Button_Setup_Funding_Setup");
    struct Case {
        const char* combo;
        const char* item;
        const char* listed;
    } cases[] = {
        {"Combo_Setup_Filter_Location", "Italy", "Diesel Cup|Engine Trophy|"},
        {"Combo_Setup_Filter_Funding", "Vehicle", "Sedan Derby|"},
        {"Combo_Setup_Supply", "Sedan", "Sedan Derby|"},
        {"Combo_Setup_Involvement", "Yes", "Alpine Cup|"},
        {"Combo_Setup_Involvement", "No", "Diesel Cup|Engine Trophy|Future GP|Sedan Derby|"},
    };
    for (const Case& c : cases) {
        for (const char* f : {"Combo_Setup_Filter_Location", "Combo_Setup_Filter_Funding", "Combo_Setup_Supply",
                              "Combo_Setup_Involvement"})
            w<gui::ComboBox>(f).selectItem(0);
        choose(c.combo, c.item);
        EXPECT_EQ(rows("List_Setup_RacingSeries"), c.listed) << c.combo << " " << c.item;
    }
}

TEST_F(RacingFixture, PastSeasonsListTheirChampionsAndCurrentRacesTheYearsStandings) {
    enterRacing();
    gd->currentYear = 1902;  // a game founded in 1900, two seasons on
    gd->run("INSERT INTO RacingChamps (Series, Year, Wins, CompID, Points, Marque, TeamName) VALUES "
            "(1, 1901, 5, 0, 12, 'M', 'Red Team'), (1, 1901, 3, 1, 7, 'R', 'Blue Team'), "
            "(1, 1900, 2, 1, 3, 'R', 'Blue Team')",
            {});
    press("Button_UpperPanel_Results");
    choose("List_ResultsSeries", "Alpine Cup");
    // Finished seasons only, newest first; the newest is shown.
    EXPECT_EQ(rows("List_ResultsYear"), "1901|1900|");
    const std::string header = pad("# Supplier", 40) + pad("Wins", 15) + "Points\n";
    EXPECT_EQ(textOf("Label_ResultsListing"), header + pad("1. Red Team ", 40) + pad("5 wins", 15) + "12.0\n" +
                                                  pad("2. Blue Team ", 40) + pad("3 wins", 15) + "7.0\n");
    choose("List_ResultsYear", "1900");
    EXPECT_EQ(textOf("Label_ResultsListing"), header + pad("1. Blue Team ", 40) + pad("2 wins", 15) + "3.0\n");
    EXPECT_FALSE(shown("Label_ResultsForYear_NoChampions"));
    // A series that began before the game lists no season before the game's first year.
    choose("List_ResultsSeries", "Engine Trophy");
    EXPECT_EQ(rows("List_ResultsYear"), "1901|1900|");
    choose("List_ResultsSeries", "Future GP");
    EXPECT_EQ(rows("List_ResultsYear"), "1901|");
    // A series whose first season runs now has none finished: no champions of another show.
    gd->run("UPDATE Racing SET Year = 1902 WHERE IndexID = 4", {});
    press("Button_UpperPanel_Results");
    choose("List_ResultsSeries", "Future GP");
    EXPECT_EQ(rows("List_ResultsYear"), "");
    EXPECT_TRUE(shown("Label_ResultsForYear_NoChampions"));
    EXPECT_FALSE(shown("Panel_ResultsForYear"));
    EXPECT_FALSE(shown("Button_Results_SelectSeries_Graph"));
    // No race run this year: the standings say so and the chart button hides.
    press("Button_UpperPanel_View");
    choose("List_Review_RacingSeries", "Alpine Cup");
    EXPECT_EQ(textOf("Label_CurrentResultsListing"), "No race of this series has been run this year.");
    EXPECT_FALSE(shown("Button_CurrentResults_Graph"));
}

TEST_F(RacingFixture, AMonthsRacesShowInTheCurrentStandings) {
    enterRacing();
    press("Button_UpperPanel_Setup");
    choose("List_Setup_RacingSeries", "Alpine Cup");
    type("TextBox_Setup_Funding_RaceTeamName_Name", "Red Team");
    press("Button_Setup_Funding_Setup");
    gd->currentTurn = 3;  // the first race month
    gd->etRacingResultGenerator();
    press("Button_UpperPanel_View");
    choose("List_Review_RacingSeries", "Alpine Cup");
    const std::string listing = textOf("Label_CurrentResultsListing");
    // The only team wins every race of the month.
    EXPECT_EQ(listing.substr(0, listing.find('\n') + 1), pad("# Supplier", 40) + pad("Wins", 15) + "Points\n");
    EXPECT_EQ(listing.substr(listing.find('\n') + 1, 40), pad("1. Red Team ", 40));
    EXPECT_TRUE(shown("Button_CurrentResults_Graph"));
}

TEST_F(RacingFixture, KeysSwitchScreensOnTheSecondFrameAndPresetTheFilters) {
    enterRacing();
    screen->keyReleased(racing::kF1, false, false);
    screen->update();
    EXPECT_TRUE(fake->states.empty());
    screen->update();
    ASSERT_EQ(fake->states.size(), 1u);
    EXPECT_EQ(fake->states.back(), "OfficeState");
    // F5 is this screen: a note, no switch.
    screen->keyReleased(racing::kF5, false, false);
    EXPECT_EQ(textOf("Label_Win_Design_Error"), "You are on the racing screen already.");
    // End in 1900 ends the month; typing in a box it does nothing.
    screen->keyReleased(racing::kEnd, false, true);
    EXPECT_EQ(fake->sounds.back(), "Error");
    screen->keyReleased(racing::kEnd, false, false);
    EXPECT_EQ(screen->pendingStateName(), "EndTurnState");
    // Alt+6: supply kind item 1, involvement "No", in the current races.
    screen->keyPressed(racing::kDigit1 + 5, false, true);
    EXPECT_TRUE(shown("Win_CurrentRaces"));
    EXPECT_EQ(textOf("Combo_Review_Filter_Funding"), "Vehicle");
    EXPECT_EQ(textOf("Combo_Review_Involvement"), "No");
    EXPECT_EQ(rows("List_Review_RacingSeries"), "Sedan Derby|");
    // Hot keys are off while disabled.
    fake->video.disableHotkeys = true;
    screen->keyReleased(racing::kF3, false, false);
    EXPECT_EQ(screen->pendingStateName(), "EndTurnState");
}

TEST(RacingArt, CommittedTrackMatchesItsGenerator) {
    if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
    const std::string command = std::string("python3 -B \"") + VT_SOURCE_DIR_PATH + "/tools/gen_racing_art.py\" --check";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

TEST_F(RacingFixture, FocusPanelsShowTheirSpendingAndTheRatingFollowsFocusAndBudget) {
    enterRacing();
    press("Button_UpperPanel_Setup");
    choose("List_Setup_RacingSeries", "Alpine Cup");
    press("Button_AdjustRacingFunding_TeamOverview");
    EXPECT_TRUE(shown("Panel_Setup_TeamFocus"));
    EXPECT_FALSE(shown("Panel_Setup_Info"));
    EXPECT_EQ(textOf("Label_TeamFocus_FundsAmount"), "Spending on focus: 33.333%");  // (0.5 + 0.5) / 3
    slide("HScrollBar_TeamFocus_DriverQual", 1);
    slide("HScrollBar_TeamFocus_TeamQual", 1);
    EXPECT_EQ(textOf("Label_TeamFocus_FundsAmount"), "Spending on focus: 66.667%");
    // The series panel's win focus is the one the savers read from the team panel.
    slide("HScrollBar_SeriesFocus_FocusQual", 0.25f);
    EXPECT_FLOAT_EQ(w<gui::ScrollBar>("HScrollBar_TeamFocus_FocusQual").getPercentage(), 0.25f);
    press("Button_TeamFocus_Back");
    EXPECT_TRUE(shown("Panel_Setup_Info"));
    // Funding rating: trunc(gain x 2N / 1.5 + trunc((2N - load) x 230)).
    const struct {
        float focus, budget;
        const char* rating;
    } cases[] = {{0, 0, "0"}, {0, 0.25f, "115"}, {1, 1, "669"}};
    for (const auto& c : cases) {
        for (const char* bar : {"HScrollBar_TeamFocus_DriverQual", "HScrollBar_TeamFocus_TeamQual",
                                "HScrollBar_SeriesFocus_TeamGrowFocus", "HScrollBar_SeriesFocus_TeamSizeFocus"})
            slide(bar, c.focus);
        slide("HScrollBar_AdjustRacingFunding_Numbers", c.budget);
        press("Button_AdjustRacingFunding_TeamOverview");  // a focus move alone does not rate
        press("Button_TeamFocus_Back");
        slide("HScrollBar_AdjustRacingFunding_Numbers", c.budget == 0 ? 0.5f : 0);
        slide("HScrollBar_AdjustRacingFunding_Numbers", c.budget);
        EXPECT_EQ(textOf("Label_Setup_Funding_FundRating"), c.rating) << c.focus << " " << c.budget;
    }
}

// The vehicle and engine ratings of the set-up, with every focus at 1 and the budget bar at a
// quarter: focus load (2 + 1 + 1 + 1.5) / 5.75, budget term trunc((0.5 - 0.956522) x 230) = -105,
// and the focus gain (3.5 + 1 + 1 + 1.5) / 5 x 230 = 322 adds 322 x 0.5 / 1.5 = 107.33.
TEST_F(RacingFixture, VehicleAndEngineRatingsFollowTheDesignsFigures) {
    enterRacing();
    auto rate = [&](const char* series, const char* pick, const char* picked, const char* bar, const char* label) {
        press("Button_UpperPanel_Setup");
        choose("List_Setup_RacingSeries", series);
        for (const char* focus : {"HScrollBar_TeamFocus_DriverQual", "HScrollBar_TeamFocus_TeamQual",
                                  "HScrollBar_SeriesFocus_TeamGrowFocus", "HScrollBar_SeriesFocus_TeamSizeFocus"})
            slide(focus, 1);
        press(pick);
        press(picked);
        slide(bar, 0.5f);
        slide(bar, 0.25f);
        EXPECT_TRUE(shown(label));
        return textOf(label);
    };
    // The vehicle, weight W: u1 = trunc(H / W x 375 x 7 - 105), then in whole steps + (25 - a) / 25 x 3,
    // + Rd / 100 x 2, + Rp / 100, + V / 250; without weight one sum x 375 - 105. An acceleration
    // below 0 or above 26 counts as 26.
    const struct {
        int weight, hp, acceleration, drivability, performance, topSpeed;
        std::int64_t rating;
    } vehicles[] = {
        // u1 = trunc(262.5 - 105) = 157; + 3 = 160; + 2 = 162; + 1 = 163; + 1 = 164.
        {1200, 120, 0, 100, 100, 250, 107 + 164},
        // 157 + 2.88 = 159; + 1.98 = 160; + 0.99 = 160; + 0.996 = 160.
        {1200, 120, 1, 99, 99, 249, 107 + 160},
        // (-0.12 + 7 + 1 + 0.5 + 1 / 14) x 375 - 105 = 3064.29.
        {0, 1, 27, 50, 50, 250, 3171},
        {0, 1, -1, 50, 50, 250, 3171},
        // 26 itself: the same sum.
        {0, 1, 26, 50, 50, 250, 3171},
    };
    for (const auto& v : vehicles) {
        SCOPED_TRACE(std::to_string(v.weight) + " " + std::to_string(v.acceleration));
        gd->run("UPDATE CarInfo SET Spec_Weight = ?, Spec_HP = ?, Spec_AccellerationSix = ?, Rating_Drivability = ?, "
                "Rating_Performance = ?, Spec_TopSpeed = ? WHERE Car_ID = 921",
                {v.weight, v.hp, v.acceleration, v.drivability, v.performance, v.topSpeed});
        EXPECT_EQ(rate("Sedan Derby", "Button_Setup_Cars_SelectCar", "Button_Racing_Car_Selected",
                       "HScrollBar_AdjustRacingCars_Numbers", "Label_Setup_Cars_CarRating"),
                  std::to_string(v.rating));
    }
    // The engine: E = H / W x 10 + R / 100 x 2 (10 H + R / 100 x 2 without weight), then
    // trunc((E + F / 300) x 230 - 105).
    const struct {
        int weight;
        std::int64_t rating;
    } engines[] = {
        {400, 107 + 838},       // (3 + 1 + 0.1) x 230 - 105
        {0, 107 + 276148},      // (1200 + 1 + 0.1) x 230 - 105
    };
    for (const auto& e : engines) {
        SCOPED_TRACE(e.weight);
        gd->run("UPDATE EngineInfo SET hp = 120, weight = ?, engineReliability = 50, fuelmilage = 30 WHERE Engine_ID = 901",
                {e.weight});
        EXPECT_EQ(rate("Engine Trophy", "Button_Setup_Engine_SelectEngine", "Button_Racing_Engine_Selected",
                       "HScrollBar_AdjustRacingEngine_Numbers", "Label_Setup_Engine_EngineRating"),
                  std::to_string(e.rating));
    }
}

TEST_F(RacingFixture, CompetitorsShowWinsTitlesFundingAndExperience) {
    enterRacing();
    gd->run("INSERT INTO RacingBudget (IndexID, Series, CompID, Funding, TeamXP, TeamName, Marque, EngineID, CarID) VALUES "
            "(1, 1, 1, 120000, 0.5, 'Blue Team', 'Blue', '', ''), (2, 1, 2, 30000, 0.1, 'Grey Team', 'Grey', '', '')",
            {});
    gd->run("INSERT INTO RacingHistory (Series, CompID, Year, PlayerWins) VALUES (1, 1, 1900, 3)", {});
    press("Button_UpperPanel_Setup");
    choose("List_Setup_RacingSeries", "Alpine Cup");
    press("Button_Racing_View_Competitors");
    EXPECT_TRUE(shown("Win_View_Competition"));
    EXPECT_EQ(rows("List_RaceTeamsInSeries"), "Blue Team|Grey Team|");
    EXPECT_EQ(textOf("Label_RaceTeams_Header"), "Alpine Cup");
    // The first team: 3 wins of one season's 8 races, funded at the top of 20000 to 120000.
    const struct {
        const char *team, *wins, *seasons, *funding, *experience;
    } cases[] = {{"Blue Team", "3 (37.5%)", "1 seasons", "Very high", "Average (50%)"},
                 {"Grey Team", "0 (0.0%)", "1 seasons", "Low", "Green (10%)"}};  // 30000 / 120000 = 0.25
    for (const auto& c : cases) {
        choose("List_RaceTeamsInSeries", c.team);
        EXPECT_EQ(textOf("Label_ViewRaceTeam_Name"), c.team);
        EXPECT_EQ(textOf("Label_ViewRaceTeam_Wins_Val"), c.wins);
        EXPECT_EQ(textOf("Label_ViewRaceTeam_Year_Val"), c.seasons);
        EXPECT_EQ(textOf("Label_ViewRaceTeam_Funding_Val"), c.funding);
        EXPECT_EQ(textOf("Label_ViewRaceTeam_XP_Val"), c.experience);
    }
    // A team of its own races no supplied design.
    EXPECT_FALSE(shown("Label_ViewRaceTeam_EngineHeader"));
    EXPECT_FALSE(shown("Label_ViewRaceTeam_VehicleHeader"));
}

TEST_F(RacingFixture, AVehicleTeamsNameOfMoreThan32CharactersIsDrawnSmaller) {
    enterRacing();
    gd->run("INSERT INTO RacingBudget (IndexID, Series, CompID, Funding, TeamXP, TeamName, Marque, EngineID, CarID) VALUES "
            "(1, 3, 1, 50000, 0.5, 'Blue Team', 'Blue', '', 921)",
            {});
    press("Button_UpperPanel_Setup");
    choose("List_Setup_RacingSeries", "Sedan Derby");
    // "1900 GT " and a name of one two-byte letter and 23 or 24 more: 32 or 33 characters.
    for (auto [more, font] : {std::pair{23, "Sans.12 fixed"}, std::pair{24, "Sans.10 fixed"}}) {
        gd->run("UPDATE CarInfo SET Name = ? WHERE Car_ID = 921", {"\xC3\xA9" + std::string(more, 'a')});
        press("Button_Racing_View_Competitors");
        const auto& segments = w<gui::TextUser>("Label_ViewRaceTeam_VehicleName_Val").getTextSegments();
        ASSERT_EQ(segments.size(), 1u);
        EXPECT_EQ(segments[0].font, font) << more;
    }
    // The team's engine: a shipped layout ends in its dash, so one dash before the cylinders.
    gd->run("UPDATE EngineInfo SET Cylinders = '8' WHERE Engine_ID = 901", {});
    for (int id : unitWordIds()) services->words[id] = fake->getWord(id);
    press("Button_Racing_View_Competitors");
    EXPECT_EQ(textOf("Label_ViewRaceTeam_EngineSize_Val"), "109 ci  V-8");  // 1800 x 0.0610237 = 109.8
    // The window is fitted with the team shown, and the series header after it.
    const auto& fitted = fake->fitted;
    const auto window = std::find(fitted.rbegin(), fitted.rend(), "Win_View_Competition");
    const auto header = std::find(fitted.rbegin(), fitted.rend(), "Label_RaceTeams_Header");
    EXPECT_LT(header - fitted.rbegin(), window - fitted.rbegin());
}

TEST_F(RacingFixture, ChartButtonsWriteTheirPageAndShowItInTheReportBrowser) {
    enterRacing();
    press("Button_UpperPanel_View");
    choose("List_Review_RacingSeries", "Alpine Cup");
    press("Button_CurrentResults_Graph");
    ASSERT_FALSE(fake->loaded.empty());
    EXPECT_EQ(fake->loaded.back().first, 3);
    const std::string url = fake->loaded.back().second;
    EXPECT_EQ(url.substr(url.size() - std::string("/racingCurrentCharts.html").size()), "/racingCurrentCharts.html");
    EXPECT_TRUE(std::filesystem::exists(gd->reportFolder + "/racingCurrentCharts.html")) << gd->reportFolder;
    EXPECT_TRUE(shown("Window_WebBrowser_ReportsB"));
    // The month's expense page exists only once the month's reports are written.
    if (!gd->checkReportsTurnLock()) {
        w("Window_WebBrowser_ReportsB").hide();
        press("Button_Setuo_SelectSeries_Graph");
        EXPECT_EQ(textOf("Label_Win_Design_Error"), "This month's reports are not written yet.");
        EXPECT_FALSE(shown("Window_WebBrowser_ReportsB"));
    }
    // A save whose name holds a blank and "#" still makes an address of its page.
    gd->reportFolder = (std::filesystem::path(gd->sitesFolder()) / "Run #2").string() + "/";
    std::filesystem::create_directories(gd->reportFolder);
    press("Button_CurrentResults_Graph");
    EXPECT_NE(fake->loaded.back().second.find("Run%20%232/racingCurrentCharts.html"), std::string::npos)
        << fake->loaded.back().second;
}

// The competitor window's funding and experience words at each band's bound: funding over the
// series' top of 120000, experience as stored in single precision, both compared in double
// precision (0.8, 0.6, 0.4 and 0.2 in single precision lie just above their bounds).
TEST_F(RacingFixture, CompetitorsFundingAndExperienceBandsMeetAtTheirBounds) {
    enterRacing();
    gd->run("INSERT INTO RacingBudget (IndexID, Series, CompID, Funding, TeamXP, TeamName, Marque, EngineID, CarID) VALUES "
            "(1, 1, 1, 120000, 0.5, 'Blue Team', 'Blue', '', ''), (2, 1, 2, 30000, 0.1, 'Grey Team', 'Grey', '', '')",
            {});
    press("Button_UpperPanel_Setup");
    choose("List_Setup_RacingSeries", "Alpine Cup");
    press("Button_Racing_View_Competitors");
    const struct {
        int funding;
        const char* xp;
        const char *fundingText, *xpText;
    } rows[] = {
        {96000, "0.8", "Very high", "Veteran (80%)"},  {95999, "0.79999995", "High", "Better (79%)"},
        {72000, "0.6", "High", "Better (60%)"},        {71999, "0.59999996", "Average", "Average (59%)"},
        {48000, "0.4", "Average", "Average (40%)"},    {47999, "0.39999998", "Low", "Poor (39%)"},
        {24000, "0.2", "Low", "Poor (20%)"},           {23999, "0.19999999", "Very low", "Green (19%)"},
    };
    for (const auto& r : rows) {
        gd->run("UPDATE RacingBudget SET Funding = ?, TeamXP = " + std::string(r.xp) + " WHERE IndexID = 1", {r.funding});
        choose("List_RaceTeamsInSeries", "Grey Team");
        choose("List_RaceTeamsInSeries", "Blue Team");
        EXPECT_EQ(textOf("Label_ViewRaceTeam_Funding_Val"), r.fundingText) << r.funding;
        EXPECT_EQ(textOf("Label_ViewRaceTeam_XP_Val"), r.xpText) << r.xp;
    }
}

TEST_F(RacingFixture, NameBoxesTakeTheNameCharactersByTheirLow16Bits) {
    enterRacing();
    const std::pair<char32_t, bool> cases[] = {
        {U' ', true},         {U'-', true},          {U'7', true},          {U'q', true},
        {U'!', false},        {U'_', false},         {char32_t(0xC0), false}, {char32_t(0xC1), true},
        {char32_t(0x10021), false},  // read as "!"
        {char32_t(0x1F600), true}};
    for (const char* box : {"TextBox_SaveGameAs", "TextBox_Setup_Engine_RaceTeamName_Name",
                            "TextBox_Setup_Funding_RaceTeamName_Name", "TextBox_Setup_Cars_RaceTeamName_Name"})
        for (const auto& [codePoint, accepted] : cases) {
            auto& text = w<gui::TextBox>(box);
            text.setText("");
            EXPECT_EQ(text.typeCharacter(codePoint), accepted) << box << " " << static_cast<long>(codePoint);
        }
}

// The voice's auto-play box follows the player's setting both ways: a layout kept while it was
// ticked does not tick it again after the player turned auto-play off on another screen (the
// pages would speak by themselves), and the shipped unticked box is ticked while it is on.
// Ticking it on entry is a change like the player's own: a voice still playing from another
// screen stops; one left as it was plays on.
TEST_F(RacingFixture, TheAutoPlayBoxFollowsTheSettingWhateverTheKeptLayoutHolds) {
    const char* const box = "CheckBox_TutorialStuff_TutorialNormal_AutoPlayAudio";
    std::string sheet = DataFixture::readFile(std::string(VT_CONTENT_DIR) + "/media/GuiSheets/Racing.sheet");
    const std::string unticked = std::string("<CheckBox name=\"") + box + "\" x=\"10\" y=\"206\" w=\"24\" h=\"24\"/>";
    ASSERT_NE(sheet.find(unticked), std::string::npos);
    sheet.replace(sheet.find(unticked), unticked.size(),
                  std::string("<CheckBox name=\"") + box + "\" x=\"10\" y=\"206\" w=\"24\" h=\"24\" checked=\"true\"/>");
    DataFixture::writeFile(user + "Settings/Custom_Racing.sheet", sheet);
    const struct {
        bool keptLayout, autoPlay, ticked, voicePlaysOn;
    } cases[] = {{true, false, false, true}, {true, true, true, true}, {false, true, true, false}, {false, false, false, true}};
    enterRacing();
    for (const auto& c : cases) {
        screen->exit();
        fake->layouts.racing = c.keptLayout;
        fake->autoPlay = c.autoPlay;
        fake->voiceExists = fake->voicePlaying = true;
        screen->enter();
        EXPECT_EQ(w<gui::CheckBox>(box).getChecked(), c.ticked) << c.keptLayout << " " << c.autoPlay;
        EXPECT_EQ(fake->autoPlay, c.autoPlay) << c.keptLayout;
        EXPECT_EQ(fake->voicePlaying, c.voicePlaysOn) << c.keptLayout << " " << c.autoPlay;
    }
}

// The set-up runs in one order under one guard: a kept layout from another sheet, where a
// widget of the right name is of another kind, stops it at the step that needs that kind.
// The steps before it are done and the rest are not: the game menu bound, the help menu bound
// with its tutorial switch set, the report windows made and their buttons worded, the windows
// and the side panel bound, then the filters and, last, the bottom panel filled. The report
// windows' buttons are made at entry, so one a kept layout already holds takes the name the
// made button needs: the set-up stops as the windows are made. (A drop-down or a list of
// another kind lacks its parts' names, so such a layout gives way to the shipped sheet.) The
// pin is only shown or hidden, whatever its kind; it must be a button only to take the unpin
// image, in a wide window with the panel pinned.
TEST_F(RacingFixture, AKeptLayoutWithAWidgetOfAnotherKindStopsTheSetUpAtItsStep) {
    const std::string shipped = DataFixture::readFile(std::string(VT_CONTENT_DIR) + "/media/GuiSheets/Racing.sheet");
    struct Case {
        // Made a label, or added as an image where the sheet lacks it; none for the whole set-up.
        const char* retyped;
        bool menuBound, switchSet, browsers, sidePanelBound, filtersFilled, bottomFilled;
        // Entered in a window 2000 pixels wide with the panel pinned, else 1024 and unpinned.
        bool widePinned = false;
    };
    const Case cases[] = {
        {"", true, true, true, true, true, true},
        {"CheckBox_TutorialStuff_TutorialNormal_AutoPlayAudio", true, false, false, false, false, false},
        {"Button_WebBrowser_ReportsA_Forward", true, true, false, false, false, false},
        {"TextBox_SidePanel_NotepadHead", true, true, true, false, false, false},
        {"Button_SidePanel_Pin", true, true, true, true, true, true},
        {"Button_SidePanel_Pin", true, true, true, true, false, false, true},
    };
    enterRacing();
    fake->layouts.racing = true;
    for (const Case& c : cases) {
        std::string sheet = shipped;
        const std::string named = std::string("name=\"") + c.retyped + "\"";
        if (*c.retyped && sheet.find(named) == std::string::npos) {
            sheet.insert(sheet.find('>', sheet.find("<Sheet ")) + 1, std::string("<Image ") + named + "/>");
        } else if (*c.retyped) {
            const std::size_t at = sheet.rfind('<', sheet.find(named));
            const std::size_t end = sheet.find("/>", at);
            ASSERT_EQ(sheet.find('<', at + 1), sheet.find('<', end)) << c.retyped << " has children";
            sheet.replace(at, end + 2 - at, std::string("<Label ") + named + "/>");
        }
        DataFixture::writeFile(user + "Settings/Custom_Racing.sheet", sheet);
        fake->width = c.widePinned ? 2000 : 1024;
        fake->setSidePanelPinned(c.widePinned);
        screen->exit();
        screen->enter();
        const std::string row = std::string(*c.retyped ? c.retyped : "no widget retyped") + (c.widePinned ? ", wide and pinned" : "");
        press("Button_UpperPanel_OpenMenu");
        EXPECT_EQ(shown("Game_MenuPanel"), c.menuBound) << row;
        // The sheet shows both switches; the set-up leaves the one that applies.
        const bool tutorials = fake->settings().tutorials;
        EXPECT_EQ(w("Button_MenuTutorials_StartTutorial").getVisible() == !tutorials &&
                      w("Button_MenuTutorials_StopTutorial").getVisible() == tutorials,
                  c.switchSet)
            << row;
        auto* back = dynamic_cast<gui::TextUser*>(screen->sheet()->findWidget("Button_WebBrowser_ReportsA_Back", false));
        EXPECT_EQ(back && back->getText() == fake->getWord(38), c.browsers) << row;
        const float x = w("SidePanel").getPosition().x;
        w("SidePanel").fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_ENTER);
        EXPECT_FLOAT_EQ(w("SidePanel").getPosition().x, c.sidePanelBound ? x - 400 : x) << row;
        EXPECT_EQ(w<gui::ComboBox>("Combo_Review_Supply").getNumberOfItems() > 0, c.filtersFilled) << row;
        EXPECT_EQ(!textOf("Label_BottomPanel_CompanyName").empty(), c.bottomFilled) << row;
    }
}

// A layout kept while the panel was pinned holds it 400 pixels in from the edge. Entered
// unpinned, the panel starts at the edge all the same and slides in once: left where the layout
// held it, it would look open while closed, and slide 400 further on the pointer's entry.
// Entered pinned, it stands open once, 400 in from the edge.
TEST_F(RacingFixture, AKeptLayoutHoldingTheSidePanelOpenStartsItAtTheEdge) {
    std::string sheet = DataFixture::readFile(std::string(VT_CONTENT_DIR) + "/media/GuiSheets/Racing.sheet");
    const std::string kept = "<Window name=\"SidePanel\" x=\"1009\"";
    ASSERT_NE(sheet.find(kept), std::string::npos);
    sheet.replace(sheet.find(kept), kept.size(), "<Window name=\"SidePanel\" x=\"609\"");
    DataFixture::writeFile(user + "Settings/Custom_Racing.sheet", sheet);
    const struct {
        int width;
        bool pinned;
        float entered, pointerIn;
    } cases[] = {{1024, false, 1009, 609}, {2000, false, 1009, 609}, {2000, true, 609, 609}};
    enterRacing();
    fake->layouts.racing = true;
    for (const auto& c : cases) {
        fake->width = c.width;
        fake->setSidePanelPinned(c.pinned);
        screen->exit();
        screen->enter();
        EXPECT_FLOAT_EQ(w("SidePanel").getPosition().x, c.entered) << c.width << " " << c.pinned;
        EXPECT_FLOAT_EQ(w("SidePanel").getPosition().y, 50) << c.width << " " << c.pinned;
        w("SidePanel").fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_ENTER);
        EXPECT_FLOAT_EQ(w("SidePanel").getPosition().x, c.pointerIn) << c.width << " " << c.pinned;
    }
}

// Making the report windows sets the GUI scale to 1 for their unscaled pixels. A kept layout
// that already holds one of the made names stops the making; the scale is still the player's
// afterwards, and the next sheet is built at it.
TEST_F(RacingFixture, AKeptLayoutClashingWithAReportButtonLeavesTheGuiScaleAsItWas) {
    struct ScaleBack {
        ~ScaleBack() { gui::Root::getSingleton().setGUIScale(1); }
    } scaleBack;
    enterRacing();
    const float unscaled = w("Racing_Setup").getWidth();
    std::string sheet = DataFixture::readFile(std::string(VT_CONTENT_DIR) + "/media/GuiSheets/Racing.sheet");
    sheet.insert(sheet.find('>', sheet.find("<Sheet ")) + 1, "<Image name=\"Button_WebBrowser_ReportsA_Forward\"/>");
    DataFixture::writeFile(user + "Settings/Custom_Racing.sheet", sheet);
    gui::Root::getSingleton().setGUIScale(1.5f);
    fake->layouts.racing = true;
    screen->exit();
    screen->enter();
    EXPECT_FLOAT_EQ(gui::Root::getSingleton().getGUIScale(), 1.5f);
    fake->layouts.racing = false;
    screen->exit();
    screen->enter();
    EXPECT_FLOAT_EQ(w("Racing_Setup").getWidth(), unscaled * 1.5f);
}
