// The racing screen under a real window: the program's framework, screens and frame loop run
// from the programs' folder and a script plays input into the screen on top. From the office
// F5 brings the race track; the set-up window lists the series, a team is funded in one of
// them, the engine picker and the competitors window open, End runs a month end into the
// first racing month and, back on the track, the current standings show the team, their chart and the month's racing expense page come
// up in the report browser, the past seasons open; a GUI fault in a press is shown on the
// screen; the office button leads back.
// Screenshots of each go to the test folder.
#include <gtest/gtest.h>

#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/FrameworkGameServices.h"
#include "core/MapInfo.h"
#include "app/OF.h"
#include "screens/testing/ScreenReading.h"
#include "screens/testing/WindowTest.h"
#include "base/Log.h"
#include "data/core/GameData.h"
#include "data/reports/ShowroomPages.h"
#include "render/BrowserWindow.h"
#include "gui/List.h"
#include "gui/ListItem.h"
#include "gui/Sheet.h"
#include "gui/TextBox.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "screens/endturn/BankruptState.h"
#include "screens/endturn/EndTurnState.h"
#include "screens/office/OfficeScreen.h"
#include "screens/office/OfficeState.h"
#include "screens/racing/RacingScreen.h"
#include "screens/racing/RacingState.h"

namespace fs = std::filesystem;

namespace {

// Drives the racing screen through scripted steps on top of the window fixture. The helpers read
// and choose widgets by name from the sheet of the moment, so a step needs no widget pointer kept
// from an earlier frame.
class RacingWindow : public scripted::WindowTest {
protected:
    // Gives an empty string when there is no sheet, when the widget is not found or when it
    // carries no text. The play then runs on, and the gap shows up in an expectation after the
    // loop instead of stopping the run inside a step.
    static std::string text(gui::Sheet* sheet, const std::string& name) {
        auto* w = sheet ? dynamic_cast<gui::TextUser*>(sheet->findWidget(name, false)) : nullptr;
        return w ? w->getText() : std::string();
    }
    // Selects the row of a list that reads as given.
    static bool choose(gui::Sheet* sheet, const std::string& list, const std::string& row) {
        // The sheet must exist here, unlike in text(). A list that is not found gives false, the
        // same answer as a row that is not there, so a caller can simply try again on its next
        // call.
        auto* l = dynamic_cast<gui::List*>(sheet->findWidget(list, false));
        if (!l) return false;
        const auto items = l->getItems();
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i]->getText() == row) {
                // The position in getItems() serves as the index to select, so both must count
                // rows alike. The text must match exactly, and with two rows of the same text the
                // first one is taken.
                l->selectItem(static_cast<int>(i));
                return true;
            }
        return false;
    }
    void screenshot(const std::string& file) { scripted::screenshot(testFolder / file); }
    // The screens a racing play goes through, with the three it steps between.
    void makeRacingScreens(Steps steps, int frameLimit, OfficeState*& office, RacingState*& racing,
                           EndTurnState*& endTurn) {
        // The steps are built by the test before these states exist, and they hold the test's
        // pointers by reference. Filling the three reference parameters here is what gives the
        // steps something to look at, so this has to run before the manager starts. The tests
        // assert that none is null.
        makeScreens(std::move(steps), frameLimit,
                    {"MenuState", "NewGameState", "OfficeState", "RacingState", "EndTurnState", "BankruptState"});
        endTurn = state<EndTurnState>("EndTurnState");
        office = state<OfficeState>("OfficeState");
        racing = state<RacingState>("RacingState");
    }

};

}  // namespace

TEST_F(RacingWindow, OfficeToTheTrackATeamFundedAMonthRacedAndBack) {
    ASSERT_TRUE(enterRunFolder("RacingWindow"));
    startFramework("Veltrano racing");
    scripted::ScreenReading reading(*data);

    OfficeState* office = nullptr;
    RacingState* racing = nullptr;
    // Asks for the sheet anew on every call, because the racing screen may not exist yet; the
    // result is then null. It follows racing itself without a check, so it may be called only once
    // makeRacingScreens has filled that pointer.
    auto sheet = [&] { return racing->screen() ? racing->screen()->sheet() : nullptr; };
    // One counter shared by the steps, which count their own calls with it. A step that finishes
    // through done() sets it back to zero, and the "wait++ == 0" of the following step relies on
    // that to act on its first call.
    int wait = 0;
    // The steps record what they saw in these flags, and the expectations at the end judge them. A
    // step that finds nothing leaves its flag false and the play still goes on, so one run can
    // report several failures together.
    bool entered = false, standings = false, picker = false, vehiclePicker = false, seasons = false, backInOffice = false;
    bool competitors = false, chart = false, expenses = false, historyPage = false, offered = false, tutorialPage = false;
    bool monthEnded = false, saveAsWarned = false;
    std::string saveNameBefore, pressFaultText;
    EndTurnState* endTurn = nullptr;
    std::string listing;
    scripted::ScreenScan scan;
    auto done = [&] {
        wait = 0;
        return true;
    };
    // Hides what a step opened, apart from the side panel. The checks depend on it: the standings
    // chart and the expense page both appear in Window_WebBrowser_ReportsB, so a browser left open
    // by the first would make the second look as if it had come up.
    auto closeWindows = [&] {
        for (gui::Window* w : sheet()->getWindows())
            if (w->getName() != "SidePanel") w->hide();
    };

    // Each step is a name and a function. False means call it again later, true means go on to the
    // next one. A step can therefore return true either because it is done or because it has run
    // out of patience; in the second case its flag stays unset.
    std::vector<std::pair<std::string, ScriptedHost::Step>> steps = {
        {"the office", [&] { return host->listener == office && office->screen()->officeReady(); }},
        {"F5 to the track", [&] {
             if (host->listener == racing) return done();
             // The key goes down on the first call alone, while the listener is checked before it
             // on every call. With no change of screen, wait reaches 61 on the 61st call and the
             // step gives up.
             if (wait++ == 0) pressKey(OIS::KC_F5);
             return wait > 60;
         }},
        {"the track", [&] {
             // Nine calls pass first, so that the track has been drawn for some frames before the
             // picture is taken on the tenth.
             if (++wait < 10) return false;
             screenshot("Racing_Track.png");
             return done();
         }},
        {"a team funded", [&] {
             click(sheet(), "Button_UpperPanel_Setup");
             // A row that is not in the list yet is no failure: the step returns false and starts
             // over, pressing the set-up button again. The 31st miss makes wait 31 and lets the
             // play go on with entered still false.
             if (!choose(sheet(), "List_Setup_RacingSeries", "Test Hill Cup")) return ++wait > 30;
             screenshot("Racing_SetUp.png");
             click(sheet(), "Button_Setup_Funding_Setup");
             // Exactly one row is wanted, so a press that entered the player's company twice would
             // fail as well as one that entered nothing.
             entered = data->readInt64("SELECT COUNT(*) FROM RacingBudget WHERE CompID = 0 AND Series = 901", {}, 0) == 1;
             screenshot("Racing_SetUpEntered.png");
             return done();
         }},
        {"the engine picker", [&] {
             // The set-up window is still open from the step before, which does not close its
             // windows, so the series can be chosen without pressing the set-up button first.
             if (!choose(sheet(), "List_Setup_RacingSeries", "Test Engine Trophy")) return ++wait > 30;
             click(sheet(), "Button_Setup_Engine_SelectEngine");
             // The press may be answered by the picker or by the message window; either one counts
             // as an answer.
             picker = visible(sheet(), "Win_Racing_Engine") || visible(sheet(), "Win_Design_Error");
             screenshot("Racing_EnginePicker.png");
             closeWindows();
             return done();
         }},
        {"the vehicle picker", [&] {
             // The window has to be opened again here, since the engine picker step ended by
             // hiding it.
             click(sheet(), "Button_UpperPanel_Setup");
             if (!choose(sheet(), "List_Setup_RacingSeries", "Test Sedan Derby")) return ++wait > 30;
             click(sheet(), "Button_Setup_Cars_SelectCar");
             vehiclePicker = visible(sheet(), "Win_Racing_Car");
             screenshot("Racing_VehiclePicker.png");
             closeWindows();
             return done();
         }},
        {"the competitors", [&] {
             click(sheet(), "Button_UpperPanel_Setup");
             if (!choose(sheet(), "List_Setup_RacingSeries", "Test Hill Cup")) return ++wait > 30;
             click(sheet(), "Button_Racing_View_Competitors");
             competitors = visible(sheet(), "Win_View_Competition");
             screenshot("Racing_Competitors.png");
             closeWindows();
             return done();
         }},
        {"March ended from the track", [&] {
             // Before 1906 End on the track runs the month end; March, the test series' first
             // racing month, is raced as it closes, and the office follows.
             if (wait++ == 0) {
                 // The turn is set both in the saved game info and in the loaded data, so that the
                 // two agree before the month ends. Turn 3 is the StartTurn of the three test
                 // series.
                 data->writeGameInfo("Current_Turn", "3");
                 data->currentTurn = 3;
                 pressKey(OIS::KC_END);
             }
             // The end-turn state is the listener for part of the time only, so seeing it once is
             // remembered. Reaching the office is not enough to finish the step: the office must
             // be ready and the month end must have been seen before it.
             if (host->listener == endTurn) monthEnded = true;
             if (monthEnded && host->listener == office && office->screen()->officeReady()) return done();
             return wait > 3000;
         }},
        {"F5 back to the track", [&] {
             if (host->listener == racing) return done();
             if (wait++ == 0) pressKey(OIS::KC_F5);
             return wait > 60;
         }},
        {"the month's standings", [&] {
             if (++wait < 10) return false;
             click(sheet(), "Button_UpperPanel_View");
             // Both increments of wait count while the row is not found. The tenth call makes it
             // 10 and then 11, the next 12 and 13, and so on to 31 on the twentieth, so the row is
             // tried eleven times before the step gives up.
             if (!choose(sheet(), "List_Review_RacingSeries", "Test Hill Cup")) return ++wait > 30;
             listing = text(sheet(), "Label_CurrentResultsListing");
             // The listing must hold a numbered first place, not just some text, and the chart
             // button that a later step presses must be showing.
             standings = listing.find("1. ") != std::string::npos && visible(sheet(), "Button_CurrentResults_Graph");
             screenshot("Racing_Standings.png");
             closeWindows();
             return done();
         }},
        {"the standings chart", [&] {
             // The presses happen once. Repeating them on every call could load the chart again
             // and again, so the later calls only count up to the sixtieth, which gives the
             // browser time to show the page before it is judged.
             if (wait++ == 0) {
                 click(sheet(), "Button_UpperPanel_View");
                 choose(sheet(), "List_Review_RacingSeries", "Test Hill Cup");
                 click(sheet(), "Button_CurrentResults_Graph");
             }
             if (wait < 60) return false;
             chart = visible(sheet(), "Window_WebBrowser_ReportsB");
             screenshot("Racing_StandingsChart.png");
             closeWindows();
             return done();
         }},
        {"the month's racing expense page", [&] {
             if (wait++ == 0) {
                 // The month's reports: the expense page and the mark that they are written.
                 data->generateHTMLRacingExpenseReport();
                 // The mark is a running month number: year 1900 and turn 12 give 1900 * 12 + 12 =
                 // 22812, and turn 1 of 1901 gives 22813. The unnamed stream closes at the end of
                 // this statement, so the file is complete before the button below is pressed.
                 std::ofstream(data->reportFolder + "turn.lock")
                     << data->getCurrentYear(true) * 12 + data->getCurrentTurn(true) << "\n";
                 click(sheet(), "Button_UpperPanel_Setup");
                 click(sheet(), "Button_Setuo_SelectSeries_Graph");
             }
             if (wait < 60) return false;
             expenses = visible(sheet(), "Window_WebBrowser_ReportsB");
             screenshot("Racing_ExpensePage.png");
             closeWindows();
             return done();
         }},
        {"a vehicle's racing and awards page", [&] {
             if (wait++ == 0) {
                 // Both rows belong to vehicle 99021, one with a manufacturer's championship and
                 // one without. The angle brackets in the marque are there for the page: written
                 // unescaped, HTML would read them as a tag and the name would lose its second
                 // half.
                 data->run("INSERT INTO RacingChamps (Series, CompID, Wins, ManuChamp, Year, Marque, CarID) VALUES "
                           "(901, 0, 5, 1, 1900, 'Racing <Motors>', 99021), (902, 0, 2, 0, 1901, 'Racing <Motors>', 99021)",
                           {});
                 data->run("INSERT INTO YearAwards (Year, Priority, CarID, CompID, Location, Catagory) VALUES "
                           "(1900, 0, 99021, 0, 0, 'Car of the year'), (1901, 2, 99021, 0, 2, 'Best: sedan')",
                           {});
                 historyPage = reports::makeRacingAndAwardsHistoryForVehicleReport(*data, 99021);
                 // A file URL needs a full path, so the report folder is made absolute, and
                 // normalising takes out any "." or ".." parts. The flag above holds only what the
                 // report maker returned; how the page looks is left to the screenshot.
                 of->browser("WebBrowserReportsB")
                     ->loadURL("file://" + (fs::absolute(data->reportFolder) / "racingAndAwardsOnDemand.html")
                                               .lexically_normal()
                                               .string());
                 sheet()->findWidget("Window_WebBrowser_ReportsB")->show();
             }
             if (wait < 60) return false;
             screenshot("Racing_VehicleHistoryPage.png");
             closeWindows();
             return done();
         }},
        {"the past seasons", [&] {
             click(sheet(), "Button_UpperPanel_Results");
             seasons = visible(sheet(), "Racing_Results");
             screenshot("Racing_PastSeasons.png");
             // The champions' table at its widest: a team name filling its 40 columns, the
             // wins' 15, and the points.
             sheet()->findWidget("Label_ResultsForYear_NoChampions")->hide();
             // The panel is opened by hand in place of the label for a year without champions, so
             // the layout can be looked at without a season having been raced to its end.
             sheet()->findWidget("Panel_ResultsForYear")->show();
             // Heading and row are padded to the same columns: 10 + 30 and 4 + 35 + 1 characters
             // both make 40, then 4 + 11 and 7 + 8 both make 15. Changing one of the texts means
             // changing its padding too.
             const std::string header = "# Supplier" + std::string(30, ' ') + "Wins" + std::string(11, ' ') + "Points\n";
             const std::string line = "10. " + std::string(35, 'W') + " " + "99 wins" + std::string(8, ' ') + "999.9\n";
             if (auto* listing = dynamic_cast<gui::TextUser*>(sheet()->findWidget("Label_ResultsListing")))
                 listing->setText(header + line, of->getFontName(2, 12, true), gui::ColourValue::White);
             screenshot("Racing_PastSeasonsWidest.png");
             // The scan gathers its findings under the given name over several windows; they
             // become test failures after the loop, so the play is not cut short by one.
             scan.scan(sheet(), "PastSeasonsWidest");
             closeWindows();
             // The save-as window of the game menu, with its title.
             click(sheet(), "Button_UpperPanel_OpenMenu");
             // The save-as window stays open at the end of this step, because the next one types
             // into it.
             click(sheet(), "Button_GameMenu_SaveAs");
             screenshot("Racing_SaveAs.png");
             scan.scan(sheet(), "SaveAs");
             return done();
         }},
        {"the save-as window warning about another save's name", [&] {
             if (wait++ == 0) {
                 saveNameBefore = data->getSaveGameName();
                 // The file holds plain words and is no database. It stands for another save
                 // merely by having the name that is typed below, and it must be there before the
                 // save button is pressed.
                 std::ofstream(data->saveFolder() + "Taken.db") << "another game";
                 if (auto* box = dynamic_cast<gui::TextBox*>(sheet()->findWidget("TextBox_SaveGameAs")))
                     box->setText("Taken");
                 click(sheet(), "Button_SaveGameAs_Save");
             }
             if (wait < 5) return false;
             // Two things are needed: the warning is showing, and the game still goes by the name
             // it had before the press. A warning shown after the name had already been taken over
             // would fail.
             saveAsWarned = visible(sheet(), "Label_SaveGameAs_NameExists") && data->getSaveGameName() == saveNameBefore;
             screenshot("Racing_SaveAsTaken.png");
             scan.scan(sheet(), "SaveAsTaken");
             closeWindows();
             return done();
         }},
        {"the racing tutorial on its sixth page", [&] {
             if (wait++ == 0) {
                 // The setting must be on before the set-up button is pressed, as that press
                 // brings the offer. It is turned off again at the end of the step, so the
                 // remaining steps open their windows without it.
                 of->settings.tutorials = true;
                 click(sheet(), "Button_UpperPanel_Setup");
                 offered = visible(sheet(), "Window_MainTutorial_Start");
                 screenshot("Racing_TutorialOffer.png");
                 choose(sheet(), "List_Setup_RacingSeries", "Test Engine Trophy");
                 click(sheet(), "Button_MainTutorial_Start_Yes");
                 // The tutorial starts on step 6000, so five presses of Go lead through 6001 to
                 // 6004 and stop on 6005, the sixth page.
                 for (int page = 0; page < 5; ++page) click(sheet(), "Button_TutorialStuff_TutorialNormalGo");
             }
             if (wait < 10) return false;
             tutorialPage = visible(sheet(), "Window_TutorialNormal") && racing->screen()->racingTutorialStep() == 6005;
             screenshot("Racing_TutorialPage.png");
             closeWindows();
             of->settings.tutorials = false;
             return done();
         }},
        {"a GUI fault in a press", [&] {
             if (wait++ == 0) {
                 // A handler that fails once as the GUI layer does, when the button goes down on it.
                 sheet()->findWidget("Button_UpperPanel_Results", false)
                     ->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_BUTTON_DOWN,
                                             scripted::failsOnce("A press's test fault"));
                 // The press is sent to the host's mouse input as a move, a button down and a
                 // button up, so the fault takes the way a player's own press would. The move
                 // comes first to put the pointer over the button that carries the failing
                 // handler.
                 float x = 0, y = 0;
                 scripted::widgetCentre(sheet(), "Button_UpperPanel_Results", x, y);
                 const OIS::MouseEvent e(nullptr, scripted::pointerAt(x, y));
                 host->mouseInput().mouseMoved(e);
                 host->mouseInput().mousePressed(e, OIS::MB_Left);
                 host->mouseInput().mouseReleased(e, OIS::MB_Left);
             }
             if (wait < 5) return false;
             // An empty text stands for no message window, which the search for the fault's words
             // at the end then reports.
             pressFaultText = visible(sheet(), "Win_Design_Error") ? text(sheet(), "Label_Win_Design_Error") : "";
             closeWindows();
             return done();
         }},
        {"back to the office", [&] {
             // The listener is checked before the press, so the flag is set on the call that first
             // finds the office in charge. The button is pressed once, and the step gives up after
             // 30 further calls.
             if (host->listener == office) {
                 backInOffice = true;
                 return done();
             }
             if (wait++ == 0) click(sheet(), "Button_UpperPanel_OpenOffice");
             return wait > 30;
         }},
    };

    // The limit of 6000 frames bounds the whole play. It has to stay well above the 3000 calls the
    // month end alone may take, or a slow month end would cut off the steps after it.
    makeRacingScreens(steps, 6000, office, racing, endTurn);
    ASSERT_TRUE(office && racing && endTurn);
    ASSERT_TRUE(scripted::foundCompany(*services, *data, {"RacingRun", "Racing Motors"}));
    // The three series differ in Supply, 3, 2 and 1, and the play uses each with a different
    // set-up panel: funding, engine and vehicle. The steps find them by name, while the budget
    // check and the championship rows use the ids 901 and 902, so names and ids must be changed in
    // both places.
    data->run("INSERT INTO Racing (IndexID, Name, Type, Supply, CarType, CCLimit, Funding, Popularity, Country, "
              "StartTurn, EndTurn, Year, Death, Tracks, Teams, Image, ManuInvolvement, CylinderRestrictions, "
              "FuelRestrictions, InductionRestrictions) VALUES "
              "(901, 'Test Hill Cup', 'Hill climb', 3, '-1', -1, 1, 1.5, 'France', 3, 10, 1900, 1950, 8, 10, '', 1, "
              "'-1', '-1', '-1'), (902, 'Test Engine Trophy', 'Circuit', 2, '-1', -1, 1, 1, 'Italy', 3, 10, 1900, "
              "1950, 8, 10, '', 2, '-1', '-1', '-1'), (903, 'Test Sedan Derby', 'Rally', 1, '-1', -1, 1, 1, 'Spain', 3, "
              "10, 1900, 1950, 8, 10, '', 1, '-1', '-1', '-1')",
              {});
    // An engine the trophy admits, for its picker.
    data->run("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, size_cc, hp, torque, weight, Cylinders, Layout, "
              "Fueltype, Induction, Status, finDate, UsesDisplacement, overallRating, fuelmilage, length, width, bore, "
              "stroke, rpm, Valve, unitcost, designcost, yearbuilt, enginePower, engineFuelEco, engineReliability, "
              "manureq, Rating_Smooth) VALUES (99001, 0, 'Vesta V8', 1800, 120, 150, 420, 'V8', 'V', 'Petrol', "
              "'Natural', 1, 0, 1, 60, 14, 30, 24, 86.7, 77.9, 4500, 'OHV', 1250, 125000, 1899, 72, 40, 65, 55, 50)",
              {});
    // A vehicle with that engine, for the vehicle picker.
    data->run("INSERT INTO CarInfo (Car_ID, Company_ID, Name, Trim, CarType, Engine_ID, YearBuilt, Status, "
              "Completion_Time, Spec_HP, Spec_Torque, Spec_Weight, Spec_Length, Spec_Width, Spec_TopSpeed, Spec_Fuel, "
              "Spec_Cargo, Spec_AccellerationHund, Spec_AccellerationSix, Rating_Overall, Rating_Performance, "
              "Rating_Drivability, Rating_Safety, Rating_Fuel, Rating_Power, Rating_Cargo, Rating_Quality, "
              "Rating_Dependability, Rating_Luxury, manureq, CarTypeRating, VehicleImg, DemoAge, DemoGender, "
              "DemoIncome, unitcost, designcost) VALUES (99021, 0, 'Comet', 'GT', 'Sedan', 99001, 1900, 1, 0, 120, "
              "150, 1200, 170, 65, 130, 16.5, 300, 14.2, 13.5, 58, 66, 61, 40, 47, 70, 52, 55, 60, 35, 45, 62, 50, "
              "2, 2, 3, 2400, 480000)",
              {});
    // The racing tutorial is offered only in its own step.
    of->settings.tutorials = false;
    // Runs the whole play and comes back when the loop has ended, so the flags are final below
    // this line. Rows the steps depend on have to be in the database before it.
    manager->start(office);
    // When the play stops early, this names the step it was stuck on. It is asked while the host
    // still stands, before stopFramework.
    EXPECT_EQ(host->waitingOn(), "nothing") << "stopped after " << host->frames << " frames";
    stopFramework();

    EXPECT_TRUE(entered);
    EXPECT_TRUE(picker);
    EXPECT_TRUE(vehiclePicker);
    EXPECT_TRUE(monthEnded) << "the month end never ran";
    EXPECT_TRUE(standings) << listing;
    EXPECT_TRUE(seasons);
    // Every finding is added as a failure of its own, and the test carries on, so one run lists
    // them all.
    for (const std::string& f : scan.findings()) ADD_FAILURE() << f;
    EXPECT_TRUE(competitors);
    EXPECT_TRUE(chart);
    EXPECT_TRUE(expenses);
    EXPECT_TRUE(historyPage);
    EXPECT_TRUE(offered);
    EXPECT_TRUE(tutorialPage);
    EXPECT_TRUE(backInOffice);
    EXPECT_TRUE(saveAsWarned) << "another save's name is warned about, not written over";
    // A GUI fault of a press goes on to the screen's edge, which shows it.
    EXPECT_NE(pressFaultText.find("A press's test fault"), std::string::npos) << pressFaultText;
}

// A team funded for a shipped series through the set-up window: the typed name stays in its
// box, the entry is saved with its budget, two month ends charge the budget, and the team
// stands in the series' standings by its name.
TEST_F(RacingWindow, ATeamFundedInAShippedSeriesIsEnteredChargedAndPlaced) {
    ASSERT_TRUE(enterRunFolder("RacingShippedSeries"));
    startFramework("Veltrano racing entry");

    OfficeState* office = nullptr;
    RacingState* racing = nullptr;
    EndTurnState* endTurn = nullptr;
    auto sheet = [&] { return racing->screen() ? racing->screen()->sheet() : nullptr; };
    // The series is looked up by this name in both lists of the screen and in the queries, so it
    // must read exactly as in the game's own Racing table. No row is inserted for it here.
    const char* const kSeries = "Rally Championship";
    const char* const kTeam = "Blue Comets";
    int wait = 0, monthsEnded = 0;
    bool sawMonthEnd = false;
    std::string boxAfter, listing;
    long long entered = 0, funding = 0;
    auto done = [&] {
        wait = 0;
        return true;
    };
    // From the track to the office, where the month is ended with its End turn window.
    auto monthEnd = [&](const char* name) -> std::pair<std::string, ScriptedHost::Step> {
        return {name, [&] {
                    // Cleared on the first call, or the second month end would still see the first
                    // one's mark and count a month that was not run.
                    if (wait++ == 0) sawMonthEnd = false;
                    if (host->listener == endTurn) sawMonthEnd = true;
                    const bool inOffice = host->listener == office && office->screen()->officeReady();
                    if (sawMonthEnd && inOffice) {
                        ++monthsEnded;
                        return done();
                    }
                    // After the increment wait is 1, 61, 121 and so on when the key is pressed, so
                    // a press that had no effect is repeated every 60 calls without flooding the
                    // screen.
                    if (!sawMonthEnd && host->listener == racing && wait % 60 == 1) pressKey(OIS::KC_F1);
                    // The office is both where the month end starts and where it finishes;
                    // sawMonthEnd tells the two apart. Until the end-turn state has been seen, the
                    // presses are repeated on each call that finds the office ready.
                    if (!sawMonthEnd && inOffice) {
                        click(office->screen()->sheet(), "Button_UpperPanel_EndTurn");
                        click(office->screen()->sheet(), "Button_EndTurn_Yes");
                    }
                    return wait > 6000;
                }};
    };
    auto toTrack = [&](const char* name) -> std::pair<std::string, ScriptedHost::Step> {
        return {name, [&] {
                    // The sheet is required along with the listener, because the steps that follow
                    // press widgets on it at once. This step has no patience limit of its own: if
                    // the track does not come, the play runs to its frame limit and waitingOn()
                    // gives this step's name.
                    if (host->listener == racing && sheet()) return done();
                    if (wait++ % 60 == 0) pressKey(OIS::KC_F5);
                    return false;
                }};
    };
    Steps steps = {
        {"the office", [&] { return host->listener == office && office->screen()->officeReady(); }},
        toTrack("to the track"),
        {"the team funded", [&] {
             click(sheet(), "Button_UpperPanel_Setup");
             if (!choose(sheet(), "List_Setup_RacingSeries", kSeries)) return ++wait > 30;
             // The player empties the name box and types the team's name.
             click(sheet(), "TextBox_Setup_Funding_RaceTeamName_Name");
             // The box is pressed first so that the typed keys go to it, then emptied, so that the
             // name does not end up joined to the text already there.
             dynamic_cast<gui::TextUser*>(sheet()->findWidget("TextBox_Setup_Funding_RaceTeamName_Name"))->setText("");
             type(kTeam);
             click(sheet(), "Button_Setup_Funding_Setup");
             // Read after the set-up press, since entering the team could refill the box with
             // another name.
             boxAfter = text(sheet(), "TextBox_Setup_Funding_RaceTeamName_Name");
             entered = data->readInt64("SELECT COUNT(*) FROM RacingBudget r JOIN Racing s ON s.IndexID = r.Series "
                                       "WHERE r.CompID = 0 AND s.Name = ? AND r.TeamName = ?",
                                       {std::string(kSeries), std::string(kTeam)}, 0);
             // The cast cuts off any fraction so that the value can be read as a whole number. A
             // budget below 1 would count as 0 and fail the check for a sum above zero.
             funding = data->readInt64("SELECT CAST(r.Funding AS INTEGER) FROM RacingBudget r JOIN Racing s ON "
                                       "s.IndexID = r.Series WHERE r.CompID = 0 AND s.Name = ?",
                                       {std::string(kSeries)}, 0);
             screenshot("Racing_ShippedSeriesEntered.png");
             return done();
         }},
        monthEnd("the first month ended"),
        toTrack("back to the track"),
        monthEnd("the second month ended"),
        toTrack("the track once more"),
        {"the standings", [&] {
             if (++wait < 10) return false;
             click(sheet(), "Button_UpperPanel_View");
             // Here wait grows by one a call, so the row is tried from the tenth call to the 41st,
             // 32 times, before the step gives up.
             if (!choose(sheet(), "List_Review_RacingSeries", kSeries)) return wait > 40;
             listing = text(sheet(), "Label_CurrentResultsListing");
             screenshot("Racing_ShippedSeriesStandings.png");
             return done();
         }},
    };
    // Twice the frames of the other play, as this one goes through two month ends and the ways
    // between track and office.
    makeRacingScreens(steps, 12000, office, racing, endTurn);
    ASSERT_TRUE(office && racing && endTurn);
    scripted::Founding founding("RacingShipped", "Rally Motors");
    // In 1980 the play ends its months from the office with the End turn window; the End key on
    // the track, which the other test uses, belongs to the years before 1906.
    founding.year = 1980;
    ASSERT_TRUE(scripted::foundCompany(*services, *data, founding));
    of->settings.tutorials = false;
    manager->start(office);
    EXPECT_EQ(host->waitingOn(), "nothing") << "stopped after " << host->frames << " frames";
    // Both results are read from the game's data after the play but before stopFramework, while
    // the framework is still up. The total adds up what racing has cost the company, so a single
    // charged month would already lift it above zero.
    const long long charged = data->readInt64("SELECT COST_TOTAL_RACING FROM CompanyList WHERE ID = 0", {}, 0);
    // Looks for the typed team name in the racing history, not just for the company, so a team
    // that raced under some other name gives 0.
    const long long placed = data->readInt64("SELECT COUNT(*) FROM RacingHistory h JOIN Racing s ON s.IndexID = "
                                             "h.Series WHERE h.CompID = 0 AND s.Name = ? AND h.TeamName = ?",
                                             {std::string(kSeries), std::string(kTeam)}, 0);
    stopFramework();

    EXPECT_EQ(boxAfter, kTeam);
    EXPECT_EQ(entered, 1);
    EXPECT_GT(funding, 0);
    EXPECT_EQ(monthsEnded, 2);
    EXPECT_GT(charged, 0) << "two month ends charge the budget";
    EXPECT_GT(placed, 0) << "the team races under its name";
    EXPECT_NE(listing.find(kTeam), std::string::npos) << listing;
}
