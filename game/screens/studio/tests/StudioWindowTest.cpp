// The studio under a real window: a game is made, the program's screens run from the
// programs' folder, the office leads into the studio, the design menu opens the engine
// picker and its advanced start window, and the return button leads back to the office.
// Screenshots of the studio's entry, the engine start window, the research teams, the hot
// keys, the game menu, the save-as window and the assisted vehicle go to the test folder.
#include <gtest/gtest.h>

#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreViewport.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/FrameworkGameServices.h"
#include "core/MapInfo.h"
#include "app/OF.h"
#include "screens/testing/ScreenReading.h"
#include "app/tests/ScreenScan.h"
#include "app/tests/WidestValues.h"
#include "screens/testing/TourPages.h"
#include "screens/testing/WindowTest.h"
#include "sound/SoundManager.h"
#include "tutorial/TutorialSystem.h"
#include "base/Log.h"
#include "data/core/GameData.h"
#include "gui/ComboBox.h"
#include "gui/List.h"
#include "gui/RadioButton.h"
#include "gui/Sheet.h"
#include "gui/TextBox.h"
#include "screens/studio/DesignerPanels.h"
#include "screens/studio/RnDState.h"
#include "screens/studio/StudioScreen.h"
#include "screens/studio/tests/StudioWindowWorld.h"

namespace fs = std::filesystem;

// Plays scripted visits to the studio screen and judges what they leave behind. Each test first
// founds a game world, adds the designs or tutorial settings its pages need, and then lists named
// steps that press buttons by widget name and take screenshots. A step answers false while the
// screen is not ready and is called again; true hands over to the next one. Findings are gathered
// in locals captured by reference and mostly asserted once the run has ended. Two tests go through
// the office, and two start the studio directly to meet its tutorial pages.
class StudioWindow : public StudioWindowFixture {};

// The rows go into the database before any screen is played, so the windows opened later have
// requests, engines and a vehicle to list. The steps depend on their order: a menu or window
// opened by one is what the next one presses in.
TEST_F(StudioWindow, OfficeToStudioAndBack) {
    // A fatal assertion inside a helper ends just that helper, so the wrapper is needed to end the
    // test as well. Without it the inserts below would run on with a world that was not founded.
    ASSERT_NO_FATAL_FAILURE(foundWorld("StudioWindow", "StudioWindow", "Veltrano studio"));
    // Two engine requests and two of the company's engines for the contract request window.
    data->run("DELETE FROM ContractRequests", {});
    // The index is the highest one in the table plus one, and IFNULL turns the NULL of an empty
    // table into 0. Starting from an empty table the two customers therefore get 1 and 2. The
    // closing turn is counted in months, 1975 * 12 + 5 = 23705. The customer's name is bound
    // twice, once alone and once at the head of the request's text.
    for (const char* customer : {"Harbour Pilots Board", "National Rail Works"})
        data->run("INSERT INTO ContractRequests (IndexID, Active, EndRequestTurn, RequestType, FleetType, CountryLimit, "
                  "CityLimit, ContractsForRacing, VehicleType, CustomerName, ProjectName, About, UnitCosts, SigningBonus, "
                  "HP, Torque, EngineMPG, EngineLength, EngineWidth, EngineWeight, FuelLimits, LayoutLimit, CylinderLimit, "
                  "InductionLimit) VALUES ((SELECT IFNULL(MAX(IndexID), 0) + 1 FROM ContractRequests), 1, 1975 * 12 + 5, 2, 2, 0, "
                  "0, 0, 0, ?, 'Fleet engines', ?, -1, 250000, 90, 0, 0, -1, -1, -1, '0', '0', '0', '0')",
                  {customer, std::string(customer) + " wants 400 engines of at least 90 hp a year, for five years."});
    // The two engines lie on either side of the 90 hp asked for above: Kestrel Six has 120 and
    // Sparrow Four 80. Company 0 is the player's own, so these are also the engines that can be
    // offered to others in the trading window.
    for (const char* engine : {"Kestrel Six", "Sparrow Four"})
        data->run("INSERT INTO EngineInfo (Company_ID, Name, Status, yearbuilt, finDate, width, length, weight, hp, torque, "
                  "size_cc, fuelmilage, Fueltype, Layout, Cylinders, Induction, unitcost, RebadgeBuyFromCompID) VALUES "
                  "(0, ?, 1, 1974, 0, 60, 90, 300, ?, 150, 2400, 20, 'Gasoline', 'Inline', '4', 'Natural', 2400, -1)",
                  {engine, std::string(engine) == "Sparrow Four" ? "80" : "120"});
    // Engines a rival offers under licence and as built units, for the design trading window.
    const char* const offered[][3] = {{"Condor V8", "210", "3900"}, {"Falcon Six", "140", "2600"},
                                      {"Wren Four", "75", "1500"}};
    // The seller is the company with the lowest ID above 0, which keeps the player's company out.
    // Three values are bound from each row in the order name, horsepower, unit cost; the rest is
    // the same for the three engines. Their 210, 140 and 75 hp lie on both sides of the 100 typed
    // into the filter later, so the filtered list has something to tell apart.
    for (const auto& e : offered)
        data->run("INSERT INTO EngineInfo (Company_ID, Name, Status, yearbuilt, finDate, width, length, weight, hp, torque, "
                  "size_cc, fuelmilage, Fueltype, Layout, Cylinders, Induction, Valve, unitcost, designcost, sellcost, "
                  "ForSaleFee, RebadgeSellPrice, RebadgeBuyFromCompID, ShareSource, RoyalityModel, enginePower, "
                  "engineFuelEco, engineReliability, overallRating, Rating_Smooth, manureq, rpm, bore, stroke, "
                  "UsesDisplacement) VALUES ((SELECT MIN(ID) FROM CompanyList WHERE ID > 0), ?, 1, 1973, 0, 24, 30, "
                  "420, ?, 180, 3200, 21, 'Gasoline', 'Vee', '8', 'Natural', 'OHV', ?, 1250000, 140, 45000, 5200, -1, "
                  "-1, -1, 62, 55, 71, 64, 58, 42, 4800, 88, 76, 1)",
                  {e[0], e[1], e[2]});
    // A rival's touring car on offer under licence, with its gearbox and chassis.
    data->run("INSERT INTO GearboxInfo (Company_ID, Name, Status, GearboxType, Gears, RebadgeBuyPrice) VALUES "
              "((SELECT MIN(ID) FROM CompanyList WHERE ID > 0), 'Glide Four', 1, 'Manual', '4', -1)",
              {});
    // The seller is looked up with the same query as for the engines and the gearbox, so the
    // vehicle and its parts belong to one company.
    data->run("INSERT INTO ChassisInfo (Company_ID, Name, Status, RebadgeBuyPrice) VALUES "
              "((SELECT MIN(ID) FROM CompanyList WHERE ID > 0), 'Long Ladder', 1, -1)",
              {});
    // This must come after the engine, gearbox and chassis rows, because it looks them up: the
    // engine by the name Condor V8, the other two by the highest ID in their tables. Another
    // gearbox or chassis inserted in between would be built into the car instead. The car repeats
    // its engine's 210 hp and 180 torque in its own columns.
    data->run("INSERT INTO CarInfo (Company_ID, Name, Trim, CarType, Status, YearBuilt, Completion_Time, Engine_ID, "
              "Gearbox_ID, Chassis_ID, Spec_Length, Spec_Width, Spec_Weight, Spec_Cargo, Spec_HP, Spec_Torque, Spec_RPM, "
              "Spec_Fuel, Spec_AccellerationSix, Spec_AccellerationHund, Rating_Performance, Rating_Drivability, "
              "Rating_Luxury, Rating_Safety, Rating_Fuel, Rating_Power, Rating_Cargo, Rating_Quality, "
              "Rating_Dependability, Rating_Overall, manureq, CarTypeRating, unitcost, designcost, RebadgeBuyPrice, "
              "DemoAge, DemoGender, DemoIncome, sellprice, ForSaleFee, RebadgeSellPrice, RebadgeBuyFromCompID, "
              "RoyalityModel, ShareSource) VALUES ((SELECT MIN(ID) FROM CompanyList WHERE ID > 0), 'Meridian', 'GT', "
              "'Sedan', 1, 1973, 0, (SELECT Engine_ID FROM EngineInfo WHERE Name = 'Condor V8'), "
              "(SELECT MAX(Gearbox_ID) FROM GearboxInfo), (SELECT MAX(Chassis_ID) FROM ChassisInfo), 196, 74, 1650, 420, "
              "210, 180, 3900, 14.5, 9.8, 10.3, 68, 61, 72, 57, 33, 74, 48, 66, 59, 64, 45, 71, 3100, 2400000, -1, 2, "
              "2, 1, 180, 60000, -1, -1, -1, -1)",
              {});

    // Still null while the steps are being written. The lambdas capture these pointers by
    // reference, so they see the values set later; a capture by value would keep the nulls.
    RnDState* studioState = nullptr;
    AppState* office = nullptr;
    // Counts the calls of the entry step once the studio is up, so that some frames pass before
    // its first picture.
    int wait = 0;
    // Gives null until the studio has built its screen. The entry step waits for that, which is
    // why later steps use the result without a check.
    auto sheet = [&] { return studioState->screen() ? studioState->screen()->sheet() : nullptr; };
    auto shot = [&](const std::string& file) {
        scripted::screenshot(testFolder / file);
    };
    // True means that the widget was found, was visible together with its parents, and was sent
    // the click; it does not say what the click did. The event goes straight to the widget and not
    // through a position on the screen, so a button covered by another window is pressed all the
    // same. Steps return this result when the rest of the tour depends on the press.
    auto click = [&](const std::string& name) {
        gui::Widget* w = sheet() ? sheet()->findWidget(name) : nullptr;
        if (!w || !w->isVisibleInTree()) return false;
        w->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
        return true;
    };
    scripted::ScreenScan scan;
    // Set before the first scan so that it holds for the scans in the steps below. The scanner
    // lives outside the steps and collects their findings until the run is over.
    scan.useWidestValues(scripted::gameWidestValues(*data));
    // Looks the window up anew at each use, and needs the studio's sheet to exist, so it may be
    // called only after the entry step has passed.
    auto trading = [&] { return sheet()->findWidget("Win_Mod_Contract"); };
    bool loungePlays = false;  // the studio's own loop, with the playlist not kept going
    std::vector<std::pair<std::string, ScriptedHost::Step>> steps = {
        {"the office",
         [&] {
             // The change of state is asked for once the office is the active listener. Until then
             // this step does nothing and is called again.
             if (host->listener != office) return false;
             manager->changeAppState(studioState);
             return true;
         }},
        {"the studio's entry",
         [&] {
             // The order of the tests matters: the counter rises only when the studio is active
             // and has its sheet. Calls one to four then answer false and the fifth goes on. If
             // the button at the end is not ready, the next call makes the counter 6 and passes
             // here at once.
             if (host->listener != studioState || !sheet() || ++wait < 5) return false;
             sound::Sound* lounge = of->sound("LoungeLoop");
             // The result is kept for an assertion after the tour, so a silent loop does not stop
             // the remaining steps. The pointer is tested first, so a sound that is not found
             // counts as not playing. The length test tells a full loop from a short clip.
             loungePlays = lounge && lounge->isPlaying() && lounge->length() > 30;
             shot("StudioWindow_Entry.png");
             return click("Button_UpperPanel_Design");
         }},
        {"the engine picker",
         [&] {
             // The picker's button is visible only after the Design press that ended the step
             // before. While it is not, the step leaves early and takes no picture.
             if (!click("Button_Design_Engine")) return false;
             shot("StudioWindow_EnginePicker.png");
             return click("Button_Design_Engine_DesignPicker_Advance");
         }},
        {"the engine start window",
         [&] {
             shot("StudioWindow_EngineStart.png");
             return click("Button_UpperPanel_ResearchTeams");
         }},
        {"the research teams",
         [&] {
             shot("StudioWindow_ResearchTeams.png");
             // The result of this second press is dropped on purpose: whether the step is done
             // hangs on the licence button alone.
             click("Button_UpperPanel_ResearchTeams");
             return click("Button_UpperPanel_License");
         }},
        {"the licence menu",
         [&] {
             shot("StudioWindow_LicenceMenu.png");
             return click("Button_Contract_Engine");
         }},
        {"the design trading window",
         [&] {
             // The window was asked for by the last press of the step before. The lists inside it
             // are touched only once it is showing.
             if (!trading()->getVisible()) return false;
             // Every company's engines on offer under licence.
             dynamic_cast<gui::ComboBox*>(sheet()->findWidget("Combo_Contract_Company"))->selectItem(0);
             shot("StudioWindow_Trading.png");
             scan.scan(sheet(), "Trading");
             auto* power = dynamic_cast<gui::TextBox*>(sheet()->findWidget("TextBox_Contract_Filer_Engine_SpecsHPHP"));
             // The box takes one character at a time, so 100 goes in as three calls. The cast to
             // unsigned char keeps a character above 127 from turning negative when widened; these
             // digits would pass without it. The filter is applied by the button pressed next.
             for (char c : std::string("100")) power->typeCharacter(static_cast<unsigned char>(c));
             return click("Button_Contract_Engine_FilterApply");
         }},
        {"a filtered offer list",
         [&] {
             shot("StudioWindow_TradingFiltered.png");
             scan.scan(sheet(), "TradingFiltered");
             // The company is picked again after the switch to purchase, and the line after that,
             // so the choice is made in the list that belongs to the new terms. Lines count from
             // 0, so item 2 is the third offer.
             dynamic_cast<gui::RadioButton*>(sheet()->findWidget("RadioButton_Radio_Contract_Purchase"))->select();
             dynamic_cast<gui::ComboBox*>(sheet()->findWidget("Combo_Contract_Company"))->selectItem(0);
             dynamic_cast<gui::List*>(sheet()->findWidget("List_Contract_Models"))->selectItem(2);
             return true;
         }},
        {"an offer's details",
         [&] {
             shot("StudioWindow_TradingDetails.png");
             scan.scan(sheet(), "TradingDetails");
             dynamic_cast<gui::RadioButton*>(sheet()->findWidget("RadioButton_Radio_Contract_License"))->select();
             // The switch to vehicles comes before the company and the line, because both are
             // chosen from what the vehicle page lists. If the button cannot be pressed the step
             // stops here and leaves the lists alone.
             if (!click("Button_Contract_SwitchToVehicle")) return false;
             dynamic_cast<gui::ComboBox*>(sheet()->findWidget("Combo_Contract_Company"))->selectItem(0);
             dynamic_cast<gui::List*>(sheet()->findWidget("List_Contract_Models"))->selectItem(1);
             return true;
         }},
        {"a vehicle's technical data",
         [&] {
             shot("StudioWindow_TradingVehicle.png");
             scan.scan(sheet(), "TradingVehicle");
             return click("Button_Contract_SwitchToChassis");
         }},
        {"the chassis filters",
         [&] {
             // The message window may lie over the filters, so it is taken away before the picture
             // and the scan. The lookup is tested, so the step also works when there is no such
             // widget.
             if (gui::Widget* message = sheet()->findWidget("Win_Design_Error")) message->hide();
             shot("StudioWindow_TradingChassis.png");
             scan.scan(sheet(), "TradingChassis");
             return click("Button_Contract_SwitchToGearbox");
         }},
        {"the gearbox filters",
         [&] {
             if (gui::Widget* message = sheet()->findWidget("Win_Design_Error")) message->hide();
             shot("StudioWindow_TradingGearbox.png");
             scan.scan(sheet(), "TradingGearbox");
             // The company's own engines, offered to the others with the recommended terms.
             if (!click("Button_Contract_SwitchToEngine")) return false;
             // Item 0 stood for the offers of every company in the steps before; item 1 is the
             // player's own company, whose engines are put up here instead of bought.
             dynamic_cast<gui::ComboBox*>(sheet()->findWidget("Combo_Contract_Company"))->selectItem(1);
             dynamic_cast<gui::List*>(sheet()->findWidget("List_Contract_Models"))->selectItem(1);
             return true;
         }},
        {"an own engine offered",
         [&] {
             shot("StudioWindow_TradingSell.png");
             scan.scan(sheet(), "TradingSell");
             // Hidden directly and not by a button, so that the window is out of the way of the
             // pictures that follow.
             trading()->hide();
             return click("Button_UpperPannel_Tutorials");
         }},
        {"the tutorials menu",
         [&] {
             // The engine start window, still open, would cover the menu.
             sheet()->findWidget("Win_Design_Start_Engine")->hide();
             shot("StudioWindow_TutorialsMenu.png");
             scan.scan(sheet(), "TutorialsMenu");
             return click("Button_Tutorial_HotKeys");
         }},
        {"the hot keys",
         [&] {
             shot("StudioWindow_HotKeys.png");
             scan.scan(sheet(), "HotKeys");
             sheet()->findWidget("Window_HotKeys")->hide();
             // The manual's button lies in the tutorials menu, so the menu has to be opened first.
             // The && keeps the second press from being tried when the first one failed.
             return click("Button_UpperPannel_Tutorials") && click("Button_Tutorial_Manual");
         }},
        {"the manual",
         [&] {
             // No site serves the manual here: its window shows the browser's own page for that.
             if (!sheet()->findWidget("Window_WebBrowser_ReportsB")->getVisible()) return false;
             shot("StudioWindow_Manual.png");
             sheet()->findWidget("Window_WebBrowser_ReportsB")->hide();
             sheet()->findWidget("TutorialPanel")->hide();
             // The menu panel is shown directly, with no button pressed for it, after the browser
             // and the tutorials panel have been cleared from in front of it.
             sheet()->findWidget("Game_MenuPanel")->show();
             shot("StudioWindow_GameMenu.png");
             return click("Button_GameMenu_SaveAs");
         }},
        {"the save-as window",
         [&] {
             // The game menu's title bar is empty: its header label names it.
             sheet()->findWidget("Game_MenuPanel")->hide();
             shot("StudioWindow_SaveAs.png");
             scan.scan(sheet(), "SaveAs");
             sheet()->findWidget("Window_SaveGameAs")->hide();
             // The captions only: the company has no parts to design a vehicle on yet.
             sheet()->findWidget("Win_Design_Auto_Assisted")->show();
             return true;
         }},
        {"the assisted vehicle",
         [&] {
             // Shown without opening: its part buttons have no pictures yet.
             shot("StudioWindow_AssistedVehicle.png");
             // Long part names on its tiles, as the assisted vehicle writes them.
             for (const auto& [tile, name] : std::vector<std::pair<std::string, std::string>>{
                      {"Button_Design_Assisted_Auto_Chassis", "Project Vehicle C-U12345"},
                      {"Button_Design_Assisted_Auto_Engine", "Strata Six E-W88 Overland"},
                      {"Button_Design_Assisted_Auto_Gearbox", "Four-Speed Synchro T-Q207"}}) {
                 // The text has to be set before it is fitted, since fitting works on the text the
                 // widget holds at that moment. The picture and the scan after the loop then judge
                 // the long names as a player would see them.
                 auto* button = dynamic_cast<gui::TextUser*>(sheet()->findWidget(tile));
                 button->setText(name, of->getFontName(1, 12), gui::ColourValue::White);
                 of->fitTextToWidget(button);
             }
             shot("StudioWindow_AssistedVehicleParts.png");
             scan.scan(sheet(), "AssistedVehicleParts");
             sheet()->findWidget("Win_Design_Auto_Assisted")->hide();
             // The result is dropped because the next press already tells whether the menu opened:
             // its engine entry can be pressed only when it is visible.
             click("Button_UpperPanel_Contracts");
             if (!click("Button_FleetContract_Engine")) return false;
             // The window itself, without the tutorial's offer in front of it.
             sheet()->findWidget("Window_MainTutorial_Start")->hide();
             return true;
         }},
        {"the contract requests",
         [&] {
             shot("StudioWindow_ContractRequests.png");
             click("Button_UpperPanel_Contracts");
             return click("Button_FleetContract_GearBox");
         }},
        {"no gearbox requests",
         [&] {
             // The notice alone: no verdict left over from the engine request before.
             shot("StudioWindow_NoContractRequests.png");
             auto* warning = dynamic_cast<gui::TextUser*>(sheet()->findWidget("Label_ContractRequest_Warning"));
             // Written as one condition so that a label that is not found fails the expectation
             // and does not crash the test. It is a non-fatal check, so the tour continues with
             // the engine request, where the bid's help button is.
             EXPECT_TRUE(warning && warning->getText().empty());
             click("Button_UpperPanel_Contracts");
             if (!click("Button_FleetContract_Engine")) return false;
             return click("Button_ContractRequest_SubmitBid_Help");
         }},
        {"the bid's help",
         [&] {
             shot("StudioWindow_HelpSubmitBid.png");
             sheet()->findWidget("Window_TutorialNormal")->hide();
             sheet()->findWidget("Win_ContractRequest")->hide();
             // These two presses open the way to the picker and their results are dropped; the
             // step is held back by the Assisted button, which is visible only when the picker is
             // open. The help button in the last line in turn needs the assisted chassis window.
             click("Button_UpperPanel_Design");
             click("Button_Design_Chassis");
             if (!click("Button_Design_Chassis_DesignPicker_Assisted")) return false;
             return click("Button_AssistedChassis_Chassis_ETS_FinishDate_Help");
         }},
        {"the assisted chassis's finish date help",
         [&] {
             shot("StudioWindow_HelpFinishDate.png");
             // A text put together from a pattern and the measure it speaks of.
             sheet()->findWidget("Button_Design_Chassis_FD_Length_Help")->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
             return true;
         }},
        {"the frame length's help",
         [&] {
             shot("StudioWindow_HelpFrameLength.png");
             // The main tutorial's page on the assisted chassis's figures and help buttons.
             of->tutorial->showRnDStep(104, *sheet());
             return true;
         }},
        {"a tutorial page on the assisted chassis",
         [&] {
             shot("StudioWindow_TutorialAssistedChassis.png");
             // The help page and the chassis window are cleared away first so that the dialog
             // opened next stands alone in its picture.
             for (const char* w : {"Window_TutorialNormal", "Win_Design_Chassis_Assisted"})
                 if (gui::Widget* found = sheet()->findWidget(w)) found->hide();
             // Opened through the screen's own method, because no design has been carried through
             // to the point where the dialog would be reached by buttons.
             studioState->screen()->openSaveCarDialog();
             return true;
         }},
        {"the body dialog",
         [&] {
             shot("StudioWindow_SaveCar.png");
             // The dialog is answered before leaving. The return button alone decides whether the
             // step is done, and the last step then waits until the office is the listener again.
             click("Button_DontCar");
             return click("Button_UpperPanel_ReturnOffice");
         }},
        {"back in the office", [&] { return host->listener == office; }},
    };
    // The steps and both state pointers are handed over together, since the steps read those
    // pointers through their captures while they run.
    ASSERT_NO_FATAL_FAILURE(playFromTheOffice(steps, studioState, office));
    // Each finding becomes a failure of its own, so one run reports them together instead of
    // ending at the first.
    for (const std::string& f : scan.findings()) ADD_FAILURE() << f;
    EXPECT_TRUE(loungePlays);
    // The size is read only if the file exists, because file_size throws on a path that does not.
    // A picture that was not written counts as 0 bytes and so fails the same limit as an almost
    // empty one.
    EXPECT_GT(fs::exists(testFolder / "StudioWindow_Entry.png") ? fs::file_size(testFolder / "StudioWindow_Entry.png") : 0u,
              1000u);
}

// The main tutorial's first studio pages as a new player meets them: the design menu, the
// chassis picker and the assisted chassis window, each page on the screen with its buttons and
// clear of what its frames mark (the picker's Assisted button above all).
TEST_F(StudioWindow, TheMainTutorialsStudioPagesLieOnTheScreen) {
    ASSERT_NO_FATAL_FAILURE(foundWorld("StudioTutorialPages", "StudioTutorialPages", "Veltrano studio"));
    // Named so that it lives until the end of the test. As a temporary it would be destroyed at
    // the end of this line, before the studio is even started.
    scripted::ScreenReading reading(*data);
    of->settings.tutorials = true;
    // Both tutorial settings must be in place before the studio is started, because the first step
    // expects the page to be up on entering. Step 100 is where the studio's pages begin in this
    // test.
    of->setTutorialStep(100);
    RnDState* studioState = nullptr;
    auto sheet = [&] { return studioState->screen() ? studioState->screen()->sheet() : nullptr; };
    auto click = [&](const std::string& name) {
        gui::Widget* w = sheet() ? sheet()->findWidget(name) : nullptr;
        if (!w || !w->isVisibleInTree()) return false;
        w->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
        return true;
    };
    std::vector<std::string> faults;
    // The stage name serves twice: it is handed to the fault finder and it names the picture, so
    // Page7 gives StudioTutorial_Page7.png. Faults are gathered and not raised here, so that one
    // bad page does not keep the later ones from being looked at.
    auto page = [&](const std::string& stage) {
        for (const std::string& f : scripted::tourPageFaults(*sheet(), stage)) faults.push_back(f);
        scripted::screenshot(testFolder / ("StudioTutorial_" + stage + ".png"));
    };
    // No voice at all counts as silence, so this can be asked before the tutorial has spoken.
    auto speaking = [&] { return of->tutorialVoice && of->tutorialVoice->isPlaying(); };
    bool playStops = false, playSpeaks = false;
    std::vector<std::pair<std::string, ScriptedHost::Step>> steps = {
        {"page 7 on entering", [&] {
             if (host->listener != studioState || !sheet()) return false;
             page("Page7");
             // The page speaks at once; its Play button stops the voice, and speaks the page again.
             const bool spoke = speaking();
             click("Button_TutorialStuff_TutorialNormal_PlayAudio");
             // The state before the press is part of the result. Without it, a page that had been
             // silent from the start would pass as one stopped by Play.
             playStops = spoke && !speaking();
             click("Button_TutorialStuff_TutorialNormal_PlayAudio");
             // The speaking test comes first and guards the pointer used after it. The length
             // shows that a real recording is playing and not a stub of sound.
             playSpeaks = speaking() && of->tutorialVoice->length() > 3;
             return click("Button_UpperPanel_Design");
         }},
        {"page 8 over the design menu", [&] {
             page("Page8");
             return click("Button_Design_Chassis");
         }},
        {"page 9 over the chassis picker", [&] {
             // The press that ended the last step should have opened the picker. The page is
             // judged only when the picker is visible, since page 9 is meant to lie beside it.
             if (!sheet()->findWidget("Win_Design_Chassis_DesignPicker")->getVisible()) return false;
             page("Page9");
             return click("Button_Design_Chassis_DesignPicker_Assisted");
         }},
        {"page 10 over the assisted chassis", [&] {
             if (!sheet()->findWidget("Win_Design_Chassis_Assisted")->getVisible()) return false;
             page("Page10");
             return true;
         }},
    };
    // Only the studio's state is made here, so there is no office to pass through. The pointer can
    // be fetched only after this call, and the steps see it through their reference capture.
    makeScreens(steps, 600, {"RnDState"});
    studioState = state<RnDState>("RnDState");
    ASSERT_TRUE(studioState);
    manager->start(studioState);
    // Starting returns when the run is over, whether the steps were finished or not. A name other
    // than "nothing" is the step that kept answering false, which shows where the tour got stuck.
    EXPECT_EQ(host->waitingOn(), "nothing") << "after " << host->frames << " frames";
    stopFramework();
    // Reported after the framework has been stopped, from plain strings and flags that need no
    // sheet or sound any more.
    for (const std::string& f : faults) ADD_FAILURE() << f;
    EXPECT_TRUE(playStops) << "the page's voice, begun by itself, stopped by Play";
    EXPECT_TRUE(playSpeaks) << "the page's voice started again by Play";
}

// The main tutorial's page on the assisted engine, met where the chassis chapter left the
// tutorial: announced as the window opens, it stays on the screen and in front of the
// window once the window is filled (a screenshot in the test folder). On a screen too narrow
// to set it left of the window it is centred over part of the Choose a chassis button its
// yellow frame marks: the rest of the button takes the player's press, and Continue takes the
// page down with the frames left on.
TEST_F(StudioWindow, TheAssistedEnginesTutorialPageStandsInFrontOfItsWindow) {
    ASSERT_NO_FATAL_FAILURE(foundWorld("StudioTutorialEngine", "StudioTutorialEngine", "Veltrano engines"));
    scripted::ScreenReading reading(*data);
    of->settings.tutorials = true;
    // Set before the studio starts, like the tutorials switch. Opening the assisted engine window
    // has to move the tutorial on from here, and the last step checks that it reached 109.
    of->setTutorialStep(106);
    RnDState* studioState = nullptr;
    auto sheet = [&] { return studioState->screen() ? studioState->screen()->sheet() : nullptr; };
    auto click = [&](const std::string& name) {
        gui::Widget* w = sheet() ? sheet()->findWidget(name) : nullptr;
        if (!w || !w->isVisibleInTree()) return false;
        w->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
        return true;
    };
    std::vector<std::string> faults;
    // The starting values are ones the assertions at the end reject: 0 is not 109, "nothing" is
    // not the button's name, and both flags are false. A last step that was not reached thus
    // cannot pass unnoticed.
    int stepShown = 0;
    std::string showingPartReaches = "nothing";
    bool pageTakenDown = false, framesLeft = false;
    std::vector<std::pair<std::string, ScriptedHost::Step>> steps = {
        {"the engine picker", [&] {
             if (host->listener != studioState || !sheet()) return false;
             click("Button_UpperPanel_Design");
             return click("Button_Design_Engine");
         }},
        {"page 13 over the assisted engine", [&] {
             if (!click("Button_Design_Engine_DesignPicker_Assisted")) return false;
             if (!sheet()->findWidget("Win_Design_Engine_Assisted")->getVisible()) return false;
             // Three kinds of fault are kept, picked by their wording: a page behind its window, a
             // page off the screen, and no page at all. Others are let go, because on a narrow
             // screen the page may cover part of the button it marks. A change to those phrases in
             // the fault finder has to be made here too.
             for (const std::string& f : scripted::tourPageFaults(*sheet(), "Page13"))
                 if (f.find("lies behind") != std::string::npos || f.find("off the screen") != std::string::npos ||
                     f.find("no tutorial page") != std::string::npos)
                     faults.push_back(f);
             scripted::screenshot(testFolder / "StudioTutorial_Page13.png");
             // Read while the page is still up, since the Continue press below takes it down.
             stepShown = studioState->screen()->tutorialStep();
             // The middle of the button's part right of the page.
             const gui::Rect button = sheet()->findWidget("Button_Assisted_Engine_DesignToSelected")->getScreenRect();
             const gui::Rect page = sheet()->getWindow("Window_TutorialNormal")->getScreenRect();
             // The left end of what shows of the button to the right of the page. With a button
             // from 100 to 300 and a page ending at 180 it is 180, and the point tested is 240.
             // With a page ending at 60 it is the button's own edge, 100, and the point is the
             // button's middle, 200. With a page ending at 300 or beyond nothing is left, no test
             // is made, and the name stays "nothing".
             const float left = std::max(button.x, page.right());
             if (left < button.right())
                 if (gui::Widget* hit = sheet()->hitTest({(left + button.right()) / 2, button.y + button.height / 2}))
                     showingPartReaches = hit->getName();
             // Pressed last, after the page's place and step have been read. The two lines below
             // then look at the page and its frames separately: the page has to be gone while the
             // frames remain.
             click("Button_TutorialStuff_TutorialNormalGo");
             pageTakenDown = !sheet()->findWidget("Window_TutorialNormal")->getVisible();
             framesLeft = scripted::tourFramesShown(*sheet());
             return true;
         }},
    };
    makeScreens(steps, 600, {"RnDState"});
    studioState = state<RnDState>("RnDState");
    ASSERT_TRUE(studioState);
    // The steps run inside this call. The locals they fill are complete only when it returns, so
    // the assertions on them stand below it.
    manager->start(studioState);
    EXPECT_EQ(host->waitingOn(), "nothing") << "after " << host->frames << " frames";
    stopFramework();
    for (const std::string& f : faults) ADD_FAILURE() << f;
    EXPECT_EQ(stepShown, 109);
    EXPECT_EQ(showingPartReaches, "Button_Assisted_Engine_DesignToSelected");
    EXPECT_TRUE(pageTakenDown);
    EXPECT_TRUE(framesLeft);
}

// The portfolio's view-parts window with a design of each kind: the parts list with an
// engine's page, a chassis's and a gearbox's page, and a vehicle's view; the modification
// windows, a format list's detail page and the engine designer after a redesign (PNG
// files in the test folder).
TEST_F(StudioWindow, PortfolioViewPages) {
    // Has to come first, as the designs below are written into the database of the world it
    // founds.
    ASSERT_NO_FATAL_FAILURE(foundWorld("PortfolioWindow", "PortfolioWindow", "Veltrano portfolio"));
    scripted::ScreenReading reading(*data);
    // The figures agree with each other: six cylinders of 86.4 by 85.2 mm give about 2997 cubic
    // centimetres, next to the 2996 stored. Company 0 owns this design and the three that follow,
    // so they appear in the player's own portfolio.
    data->run("INSERT INTO EngineInfo (Company_ID, Name, Status, yearbuilt, finDate, UsesDisplacement, size_cc, bore, "
              "stroke, Layout, Cylinders, Induction, Valve, Fueltype, hp, torque, rpm, weight, length, width, unitcost, "
              "designcost, overallRating, enginePower, engineFuelEco, engineReliability, manureq, Rating_Smooth) VALUES "
              "(0, 'Falcon Six', 1, 1975, 0, 1, 2996, 86.4, 85.2, 'Inline', '6', 'Naturally aspirated', 'OHC', "
              "'Petrol', 142, 170, 5200, 180, 30, 24, 1450, 2350000, 64, 58, 47, 71, 35, 62)",
              {});
    // The engine above fits this chassis: its length of 30 and width of 24 stay within the limits
    // of 34 and 28.
    data->run("INSERT INTO ChassisInfo (Company_ID, Name, Status, YearBuilt, Finished_Turns, Frame_Type, Drivetrain, "
              "Fr_Suspension, Rr_Suspension, ChassisMaxEngineLength, ChassisMaxEngineWidth, ChassisLengthCM, "
              "ChassisWidthCM, ChassisWeightKG, Overall_Strength, Overall_Comfort, Overall_Performance, "
              "Overall_Dependabilty, Overall, Req_Manu, Unit_Manu_Cost, Design_Cost) VALUES "
              "(0, 'Unibody Mk1', 1, 1975, 0, 'Monocoque', 'Front engine, rear drive', 'MacPherson strut', "
              "'Leaf spring', 34, 28, 440, 170, 320, 61.5, 55.2, 48.9, 70.1, 59.3, 40, 2100, 1800000)",
              {});
    // The torque limit of 210 leaves room for the engine's 170, so the three parts could go into
    // one vehicle.
    data->run("INSERT INTO GearboxInfo (Company_ID, Name, Status, YearBuilt, Finish_Turns, Gears, GearboxType, "
              "Overdrive, Limited, Transaxle, Weight, MaxTorqueInput, PerformanceRating, FuelRating, PowerRating, "
              "ComfortRating, ReliabiltyRating, OverallRating, Manu_Req, Manu_Cost, Design_Cost) VALUES "
              "(0, 'Four Speed', 1, 1975, 3, 4, 'Manual', 0, 1, 0, 95, 210, 52, 48, 55, 44, 66, 53, 30, 620, 900000)",
              {});
    // Inserted last, since it takes the newest engine, chassis and gearbox of company 0. The three
    // tables are joined without a condition, but MAX without grouping folds the result into one
    // row, so one car is added. If a part had not been inserted there would still be one row, with
    // NULL in place of the parts. Horsepower and torque repeat the engine's 142 and 170.
    data->run("INSERT INTO CarInfo (Company_ID, Name, Trim, BaseName, CarType, Engine_ID, Chassis_ID, Gearbox_ID, "
              "Status, Completion_Time, YearBuilt, unitcost, designcost, Rating_Performance, Rating_Drivability, "
              "Rating_Luxury, Rating_Safety, Rating_Fuel, Rating_Power, Rating_Cargo, Rating_Quality, "
              "Rating_Dependability, Rating_Overall, manureq, CarTypeRating, VehicleImg, Spec_Length, Spec_Width, "
              "Spec_Weight, Spec_HP, Spec_Torque, Spec_TopSpeed, Spec_Fuel, Spec_Cargo, Spec_AccellerationSix, "
              "Spec_AccellerationHund, DemoAge, DemoGender, DemoIncome, RebadgeBuyFromCompID) SELECT 0, 'Comet', "
              "'GL', 'Comet', 'Sedan', MAX(e.Engine_ID), MAX(c.Chassis_ID), MAX(g.Gearbox_ID), 1, 0, 1975, 4350, "
              "5600000, 55, 61, 40, 52, 47, 58, 63, 57, 66, 59, 38, 62, 54, 176, 68, 1180, 142, 170, 175, 24.5, 420, "
              "10.9, 11.4, 2, 1, 2, -1 FROM EngineInfo e, ChassisInfo c, GearboxInfo g WHERE e.Company_ID = 0 AND "
              "c.Company_ID = 0 AND g.Company_ID = 0",
              {});

    RnDState* studioState = nullptr;
    AppState* office = nullptr;
    int wait = 0;
    auto shot = [&](const std::string& file) {
        scripted::screenshot(testFolder / file);
    };
    // Works like the helper of the same name in the first test, but looks the sheet up itself and
    // answers false while the studio has no screen yet.
    auto click = [&](const std::string& name) {
        gui::Sheet* sheet = studioState->screen() ? studioState->screen()->sheet() : nullptr;
        gui::Widget* w = sheet ? sheet->findWidget(name) : nullptr;
        if (!w || !w->isVisibleInTree()) return false;
        w->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
        return true;
    };
    scripted::ScreenScan scan;
    std::vector<std::pair<std::string, ScriptedHost::Step>> steps = {
        {"the office",
         [&] {
             if (host->listener != office) return false;
             manager->changeAppState(studioState);
             return true;
         }},
        {"the engine list",
         [&] {
             // As in the first test, five calls are let pass with the studio active before the
             // first press, the fifth one going on.
             if (host->listener != studioState || !studioState->screen() || ++wait < 5) return false;
             click("Button_UpperPanel_View");
             return click("Button_View_Engine");
         }},
        {"the engine's page",
         [&] {
             shot("Portfolio_Engines.png");
             // The widest valve and fuel, induction, and bore and stroke the page can show.
             gui::Sheet* sheet = studioState->screen()->sheet();
             // The longest texts are put into the labels directly, so no engine with such values
             // has to be made. It must happen before the scan and the second picture, and after
             // the first, which shows the real engine.
             EXPECT_TRUE(scripted::showWidest(
                 sheet, {{"Label_Engine_FuelVAL", "Variable Valve Timing High-Octane Petrol"},
                         {"Label_Engine_InductionVAL", "Mechanical Fuel Injection"},
                         {"Label_EngineView_BoreStrokeVal", "Bore 999mm Stroke 999mm "}}));
             scan.scan(sheet, "EngineWidest");
             shot("Portfolio_EnginesWidest.png");
             return click("Button_ViewParts_Chassis");
         }},
        {"the chassis's page",
         [&] {
             shot("Portfolio_Chassis.png");
             return click("Button_ViewParts_GearBox");
         }},
        {"the gearbox's page",
         [&] {
             shot("Portfolio_Gearbox.png");
             return click("Button_ViewParts_Auto");
         }},
        {"the vehicle's view",
         [&] {
             shot("Portfolio_Vehicle.png");
             // The view window is closed before the Modify menu is opened, so that it does not
             // stand in the pictures of the modification windows.
             studioState->screen()->sheet()->findWidget("Win_View_Parts")->hide();
             click("Button_UpperPanel_Modify");
             return click("Button_Mod_Engine");
         }},
        {"the engine's modification page",
         [&] {
             // The window itself, without the tutorial's offer in front of it.
             studioState->screen()->sheet()->findWidget("Window_MainTutorial_Start")->hide();
             shot("Portfolio_ModifyEngine.png");
             click("Button_ModParts_Rename");
             click("Button_UpperPanel_Modify");
             return click("Button_Mod_GearBox");
         }},
        {"the gearbox's modification page",
         [&] {
             shot("Portfolio_ModifyGearbox.png");
             click("Button_UpperPanel_Modify");
             if (!click("Button_Mod_Auto")) return false;
             // The window itself, without the tutorial's offer in front of it.
             studioState->screen()->sheet()->findWidget("Window_MainTutorial_Start")->hide();
             return true;
         }},
        {"the vehicle list",
         [&] {
             shot("Portfolio_Vehicles.png");
             return click("Button_ModVehicle_NewTrim");
         }},
        {"a new trim prepared",
         [&] {
             shot("Portfolio_VehicleTrim.png");
             gui::Sheet* sheet = studioState->screen()->sheet();
             sheet->findWidget("Win_Mod_Vehicles")->hide();
             // The refit window of the company's engine, as a modification with refits opens it.
             int engine = 0;
             // MAX gives a single row, so the loop runs once. The number read is the engine the
             // Comet was built with, as that was picked by the same rule. The conversion throws on
             // text that is not a number, so an engine of company 0 has to exist.
             for (db::Query q = data->query("SELECT MAX(Engine_ID) FROM EngineInfo WHERE Company_ID = 0"); q.next();)
                 engine = std::stoi(q.text(0));
             studioState->screen()->designerPanels()->openRefitWindow(3, engine, "Falcon Six");
             auto* refits = dynamic_cast<gui::List*>(sheet->findWidget("List_Refit_Vehicles"));
             // The list needs a vehicle that uses this engine, which the Comet inserted at the
             // start provides. With an empty list the step answers false and the run reports it by
             // name.
             if (!refits || refits->getNumberOfItems() == 0) return false;
             refits->selectItem(0);
             return true;
         }},
        {"the refit window",
         [&] {
             shot("Portfolio_Refit.png");
             studioState->screen()->sheet()->findWidget("Win_Mod_Refit")->hide();
             // A chain in which each button becomes visible through the press before it.
             // Evaluation goes from left to right and ends at the first failure, so the order of
             // the four must be kept.
             return click("Button_UpperPanel_Design") && click("Button_Design_Auto") &&
                    click("Button_Design_Auto_DesignPicker_Advance") && click("Button_Design_Start_Auto_Chassis");
         }},
        {"a format list's detail page",
         [&] {
             gui::Sheet* sheet = studioState->screen()->sheet();
             shot("Portfolio_FormatChassis.png");
             // A picked line shows its design's page beside the list.
             auto* chassis = dynamic_cast<gui::List*>(sheet->findWidget("List_Car_Design_Format_Chassis"));
             // The second line is picked, so the list needs two entries; with one, index 1 would
             // lie past its end.
             if (!chassis || chassis->getNumberOfItems() < 2) return false;
             chassis->selectItem(1);
             shot("Portfolio_FormatChassisDetails.png");
             for (const char* w : {"Win_View_Parts", "Win_Design_Start_Auto"}) sheet->findWidget(w)->hide();
             click("Button_UpperPanel_Modify");
             // The Modify menu is opened by the line above, and these three presses lead from it
             // into the engine's redesign and on to its layout page. The picture in the next step
             // shows the designer filled from the existing engine.
             return click("Button_Mod_Engine") && click("Button_Engine_ModifyEngineInfo_Redesign") &&
                    click("Button_Design_Engine_Layout");
         }},
        {"the engine designer after a redesign",
         [&] {
             shot("Portfolio_Redesign.png");
             gui::Sheet* sheet = studioState->screen()->sheet();
             // Out of the designer, back to the vehicle window.
             for (gui::Window* w : sheet->getWindows())
                 if (w->getTitleBarVisible()) w->hide();
             for (const char* p : {"Panel_Design_Engine", "Panel_VehicleAndComponentsDesignLeft",
                                   "Panel_VehicleAndComponentsDesignLeft_Engine"})
                 sheet->findWidget(p)->hide();
             click("Button_UpperPanel_Modify");
             if (!click("Button_Mod_Auto")) return false;
             click("Button_ModVehicle_NewModelYear");
             // The chassis button is reached through the new model year, whose own press is not
             // checked. If that did not work, this press fails and the step is not counted as
             // done.
             if (!click("Button_ModVehicle_Chassis")) return false;
             auto* chassis = dynamic_cast<gui::List*>(sheet->findWidget("List_Car_Design_Format_Chassis"));
             if (!chassis || chassis->getNumberOfItems() < 2) return false;
             chassis->selectItem(1);
             return click("Button_Car_Design_Format_Chassis_Select");
         }},
        {"a chassis picked for the new model year",
         [&] {
             shot("Portfolio_VehiclePartChange.png");
             // Tutorial pages are called up by number in this part of the tour. Each is followed,
             // in the next step, by a call with -1 before another window is opened, and the pairs
             // should stay together when steps are moved.
             of->tutorial->showRnDStep(14002, *studioState->screen()->sheet());
             return true;
         }},
        {"the vehicle modification tutorial's page",
         [&] {
             shot("Tutorial_VehicleModification.png");
             gui::Sheet* sheet = studioState->screen()->sheet();
             of->tutorial->showRnDStep(-1, *sheet);
             sheet->findWidget("Win_Mod_Vehicles")->hide();
             click("Button_UpperPanel_Modify");
             if (!click("Button_Mod_Chassis")) return false;
             // The tutorial's offer is hidden before the numbered page is called up, so that it
             // does not stand in front of the page in the picture.
             sheet->findWidget("Window_MainTutorial_Start")->hide();
             of->tutorial->showRnDStep(13003, *sheet);
             return true;
         }},
        {"the component modification tutorial's page",
         [&] {
             shot("Tutorial_ComponentModification.png");
             gui::Sheet* sheet = studioState->screen()->sheet();
             of->tutorial->showRnDStep(-1, *sheet);
             sheet->findWidget("Win_Mod_Parts")->hide();
             click("Button_UpperPanel_Design");
             click("Button_Design_Chassis");
             // Checked because the page called up below speaks of the designer this button opens.
             // The two presses before it only lead to the picker.
             if (!click("Button_Design_Chassis_DesignPicker_Advance")) return false;
             sheet->findWidget("Window_MainTutorial_Start")->hide();
             of->tutorial->showRnDStep(15000, *sheet);
             return true;
         }},
        {"the chassis designer tutorial's page",
         [&] {
             shot("Tutorial_ChassisDesigner.png");
             gui::Sheet* sheet = studioState->screen()->sheet();
             of->tutorial->showRnDStep(-1, *sheet);
             // The start window is closed once its tutorial page has been dismissed, and the
             // office button then ends the visit. The last step waits for the office to take over.
             sheet->findWidget("Win_Design_Start_Chassis")->hide();
             return click("Button_UpperPanel_ReturnOffice");
         }},
        {"back in the office", [&] { return host->listener == office; }},
    };
    ASSERT_NO_FATAL_FAILURE(playFromTheOffice(steps, studioState, office));
    for (const std::string& f : scan.findings()) ADD_FAILURE() << f;
    // These names must match the ones given to the shot helper in the steps, so a picture that is
    // added or renamed there needs the same change here. The check comes after the run, when the
    // files have been written.
    scripted::expectPictures(testFolder, {"Portfolio_Engines.png", "Portfolio_EnginesWidest.png",
                                          "Portfolio_Chassis.png", "Portfolio_Gearbox.png", "Portfolio_Vehicle.png",
                                          "Portfolio_ModifyEngine.png", "Portfolio_ModifyGearbox.png",
                                          "Portfolio_Vehicles.png", "Portfolio_VehicleTrim.png", "Portfolio_Refit.png",
                                          "Portfolio_FormatChassis.png", "Portfolio_FormatChassisDetails.png",
                                          "Portfolio_Redesign.png", "Portfolio_VehiclePartChange.png",
                                          "Tutorial_VehicleModification.png", "Tutorial_ComponentModification.png",
                                          "Tutorial_ChassisDesigner.png"});
}
