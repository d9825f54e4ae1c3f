// The main tutorial's chapter on the world map through the widget tree on the tiny world:
// the head office city 2 has the player's factory and branch from the start, city 3 has
// neither. Each hook plays its clip, shows its page and waits for the next step; in the
// wrong place it warns and the step stays; the office stays closed while the chapter waits.
#include <algorithm>
#include <functional>

#include "gui/List.h"
#include "gui/ScrollBar.h"
#include "gui/TextBox.h"
#include "gui/Window.h"
#include "MapWindowFixture.h"

class MapTutorialTest : public MapWindowFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        ASSERT_TRUE(makeGame("Map", 1920, 1));
        ASSERT_NE(gd->getBranch(0, "2"), 0);
        gd->exec("UPDATE FactoryInfo SET Finish_Turns = 0 WHERE Company_ID = 0");
        gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Creator_ID, Name, Trim, Chassis_ID, Engine_ID, Gearbox_ID, "
                 "CarType, unitcost, manureq, Status, Completion_Time, isRaceCar, YearBuilt) VALUES "
                 "(900, 0, 0, 'Roadster', 'Oak', 1, 1, 1, 'Sedan', 900, 20, 1, 0, 0, 1920)");
        fake->video.tutorials = true;
        fake->step = 200;
    }
    int& mapStep() { return screen->core().tutorialStep; }
    // The page on screen: the tutorial window shown with that text.
    bool pageShows(int word) {
        return n("Window_TutorialNormal").getVisible() && textOf("Label_TutorialStuff_TutorialNormalText") == fake->words.at(word);
    }
    // The production window of city 2 with the vehicle picked and a share of the lines.
    void pickProduction(float lines) {
        press("Button_Factory_Produce");
        auto& list = n<gui::List>("List_FactoryMod_CarSelection_AviableCars");
        for (int i = 0; i < static_cast<int>(list.getNumberOfItems()); ++i)
            if (dynamic_cast<gui::TextUser*>(list.getItem(i))->getText().find("Roadster") != std::string::npos)
                list.selectItem(i);
        ASSERT_FALSE(list.getSelection().empty());
        n<gui::ScrollBar>("HScrollBar_FactoryMod_AssignLines").setPercentage(lines);
    }
    void pickBranchVehicle(const std::string& price) {
        n<gui::List>("List_BranchMod_CarSelection_AviableCars").selectItem(1);
        n<gui::TextBox>("TextBox_ModBranch_SellFor_SellPrice").setText(price);
    }
    // Presses the office button and runs the two frames of a screen change.
    bool officeOpens() {
        fake->states.clear();
        press("Button_UpperPanel_OpenOffice");
        screen->update();
        screen->update();
        return !fake->states.empty() && fake->states.back() == "OfficeState";
    }
    std::string lastVoice() { return fake->voices.empty() ? "" : fake->voices.back(); }
    std::string produced() {
        return value("SELECT IFNULL(GROUP_CONCAT(Lines), '') FROM CarManufactor WHERE Company_ID = 0 AND Car_ID = 900");
    }
    std::string priced() {
        return value("SELECT IFNULL(GROUP_CONCAT(SellPrice), '') FROM CarDistro WHERE Company_ID = 0 AND Car_ID = 900");
    }
};

TEST_F(MapTutorialTest, TheChapterRunsFromTheMapsFirstPageBackToTheOffice) {
    startMap();
    // Entering: the first page, waiting for the head office city.
    EXPECT_EQ(mapStep(), 201);
    EXPECT_EQ(lastVoice(), "MT_TA-200-32.ogg");
    EXPECT_TRUE(pageShows(10134));
    // The first page marks the map itself, so its fade runs with no frame shown; later pages' do not.
    screen->update();
    ASSERT_FALSE(fake->highlightPulses.empty());
    EXPECT_TRUE(fake->highlightPulses.back());

    struct Hook {
        const char* what;
        std::function<void()> act;
        int page, word;
        const char* clip;
    };
    const Hook hooks[] = {
        {"the head office city", [&] { screen->selectCity("2"); }, 201, 10135, "MT_TA-201-33.ogg"},
        {"its factory", [&] { press("Button_CityInfo_Factories"); }, 202, 10136, "MT_TA-202-34.ogg"},
        {"production", [&] { pickProduction(0); }, 203, 10137, "MT_TA-203-35.ogg"},
        {"lines made", [&] {
             n<gui::ScrollBar>("HScrollBar_FactoryMod_AssignLines").setPercentage(1);
             press("Button_FactoryMod_MakeChanges");
         }, 204, 10125, "MT_TA-204-36.ogg"},
        {"its branch", [&] { press("Button_CityInfo_Branch"); }, 205, 10138, "MT_TA-205-37.ogg"},
        {"the branch's vehicles", [&] { press("Button_Branch_DistributeSelector"); }, 206, 10139, "MT_TA-206-38.ogg"},
        {"a price added", [&] {
             pickBranchVehicle("2500");
             press("Button_BranchMod_CarSelection_AddCar");
         }, 207, 10026, "MT_TA-207-39.ogg"},
    };
    for (const Hook& h : hooks) {
        h.act();
        EXPECT_EQ(mapStep(), h.page + 1) << h.what;
        EXPECT_EQ(lastVoice(), h.clip) << h.what;
        ASSERT_FALSE(fake->worldMapSteps.empty());
        EXPECT_EQ(fake->worldMapSteps.back(), h.page) << h.what;
        EXPECT_TRUE(pageShows(h.word)) << h.what;
        EXPECT_FALSE(n("Window_Warning").getVisible()) << h.what;
        screen->update();
        EXPECT_FALSE(fake->highlightPulses.back()) << h.what;
    }
    // Opening the next window did not take the previous one down with the tutorial.
    EXPECT_EQ(fake->voices.size(), 8u);
    EXPECT_NE(produced(), "");
    EXPECT_NE(produced(), "0");
    EXPECT_EQ(priced(), "2500");
    EXPECT_EQ(fake->sounds.back(), "Success");
    // The office's tutorial takes over at 95, and the office opens.
    EXPECT_EQ(fake->step, 95);
    EXPECT_TRUE(officeOpens());
}

TEST_F(MapTutorialTest, TheWrongPlaceWarnsAndTheStepStays) {
    struct Refusal {
        const char* what;
        int step;
        std::function<void()> setUp, act;
        int word;
        bool pageGone, errorSound;
        bool goesOn;  // the action is still carried out
    };
    const Refusal rows[] = {
        {"another city at 201", 201, [] {}, [&] { screen->selectCity("3"); }, 10003, false, false, false},
        {"no factory at 202", 202, [&] { screen->selectCity("3"); }, [&] { press("Button_CityInfo_Factories"); }, 10129,
         true, false, false},
        // The change is still made (with no lines there is nothing to produce).
        {"no lines at 204", 204, [&] {
             screen->selectCity("2");
             press("Button_CityInfo_Factories");
             pickProduction(0);
         }, [&] { press("Button_FactoryMod_MakeChanges"); }, 10079, false, true, true},
        {"a branch window without a branch at 204", 204, [&] { screen->selectCity("3"); },
         [&] { press("Button_CityInfo_Branch"); }, 10130, true, false, false},
        // The empty price gets the tutorial's words; the Add still runs at 0, which offers nothing.
        {"no price at 207", 207, [&] {
             screen->selectCity("2");
             press("Button_CityInfo_Branch");
             press("Button_Branch_DistributeSelector");
             pickBranchVehicle("");
         }, [&] { press("Button_BranchMod_CarSelection_AddCar"); }, 10080, false, true, true},
    };
    for (const Refusal& r : rows) {
        gd->exec("DELETE FROM CarManufactor WHERE Car_ID = 900");
        gd->exec("DELETE FROM CarDistro WHERE Car_ID = 900");
        fake->step = 200;
        startMap();
        r.setUp();
        mapStep() = r.step;
        fake->voices.clear();
        fake->worldMapSteps.clear();
        fake->sounds.clear();
        r.act();
        EXPECT_EQ(mapStep(), r.step) << r.what;
        EXPECT_TRUE(fake->voices.empty()) << r.what;
        EXPECT_TRUE(n("Window_Warning").getVisible()) << r.what;
        EXPECT_EQ(textOf("Label_WarningInfo"), fake->words.at(r.word)) << r.what;
        EXPECT_EQ(fake->worldMapSteps, r.pageGone ? std::vector<int>{0} : std::vector<int>{}) << r.what;
        EXPECT_EQ(!fake->sounds.empty() && fake->sounds.front() == "Error", r.errorSound) << r.what;
        EXPECT_FALSE(n("Win_Design_Error").getVisible()) << r.what;
        EXPECT_EQ(!fake->sounds.empty() && fake->sounds.back() == "Success", r.goesOn) << r.what;
        EXPECT_EQ(priced(), "") << r.what;
        EXPECT_EQ(fake->step, 200) << r.what;
    }
}

TEST_F(MapTutorialTest, TheOfficeStaysClosedWhileTheChapterWaitsForThePlayer) {
    struct Case {
        int mapStep, systemStep;
        bool tutorials, opens;
    };
    const Case cases[] = {
        {200, 200, true, true},  {201, 200, true, false}, {203, 200, true, false}, {206, 200, true, false},
        {207, 200, true, true},  {208, 95, true, true},   {203, 200, false, true}, {203, -1, true, true},
    };
    startMap();
    for (const Case& c : cases) {
        fake->video.tutorials = c.tutorials;
        fake->step = c.systemStep;
        mapStep() = c.mapStep;
        n("Win_Design_Error").hide();
        fake->sounds.clear();
        EXPECT_EQ(officeOpens(), c.opens) << c.mapStep << " " << c.tutorials << " " << c.systemStep;
        EXPECT_EQ(n("Win_Design_Error").getVisible(), !c.opens) << c.mapStep;
        if (!c.opens) {
            EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->words.at(10070));
            EXPECT_EQ(fake->sounds, std::vector<std::string>{"Error"});
        }
    }
}

TEST_F(MapTutorialTest, WithTutorialsOffNothingMoves) {
    fake->video.tutorials = false;
    startMap();
    screen->selectCity("3");
    screen->selectCity("2");
    press("Button_CityInfo_Factories");
    pickProduction(1);
    press("Button_FactoryMod_MakeChanges");
    press("Button_CityInfo_Branch");
    press("Button_Branch_DistributeSelector");
    pickBranchVehicle("2500");
    press("Button_BranchMod_CarSelection_AddCar");
    EXPECT_EQ(mapStep(), 200);
    EXPECT_EQ(fake->step, 200);
    EXPECT_TRUE(fake->voices.empty());
    EXPECT_TRUE(fake->worldMapSteps.empty());
    EXPECT_FALSE(n("Window_Warning").getVisible());
    EXPECT_EQ(priced(), "2500");
}

TEST_F(MapTutorialTest, TheStepPageStaysInFrontOfTheSelectorItIsAbout) {
    startMap();
    const auto order = [&](const char* name) {
        const auto& z = screen->sheet()->getWindowsInZOrder();
        return std::find(z.begin(), z.end(), screen->sheet()->getWindow(name)) - z.begin();
    };
    const auto top = [&] { return screen->sheet()->getWindowsInZOrder().back()->getName(); };
    screen->selectCity("2");
    press("Button_CityInfo_Factories");
    pickProduction(1);
    press("Button_FactoryMod_MakeChanges");
    ASSERT_EQ(mapStep(), 205);
    // Another window raised over the page: the next frame puts the selector and the page back on top.
    n<gui::Window>("Window_Factory").show();
    n<gui::Window>("Window_Factory").bringToFront();
    screen->update();
    EXPECT_EQ(top(), "Window_TutorialNormal");
    EXPECT_GT(order("Window_FactoryMod_CarSelector"), order("Window_Factory"));
    // A warning stays above them.
    n<gui::Window>("Window_Warning").show();
    n<gui::Window>("Window_Factory").bringToFront();
    screen->update();
    EXPECT_EQ(top(), "Window_Warning");
    n("Window_Warning").hide();

    // The closing page over the branch's selector.
    n("Window_FactoryMod_CarSelector").hide();
    press("Button_CityInfo_Branch");
    press("Button_Branch_DistributeSelector");
    pickBranchVehicle("2500");
    press("Button_BranchMod_CarSelection_AddCar");
    ASSERT_EQ(mapStep(), 208);
    n<gui::Window>("Window_BranchMod_CarSelector").bringToFront();
    screen->update();
    EXPECT_EQ(top(), "Window_TutorialNormal");
    // With tutorials off the frame leaves the order alone.
    fake->video.tutorials = false;
    n<gui::Window>("Window_BranchMod_CarSelector").bringToFront();
    screen->update();
    EXPECT_EQ(top(), "Window_BranchMod_CarSelector");
}
