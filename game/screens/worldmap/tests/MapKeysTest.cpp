// The world map's hot keys through its widget tree on the tiny world, where the head office
// city 2 has the player's factory and branch from the start and Pine (3) has neither.
#include <cstdlib>

#include "screens/common/tests/ScreenFixture.h"
#include "MapWindowFixture.h"
#include "gui/ComboBox.h"
#include "gui/Window.h"
#include "screens/worldmap/WorldMapScreen.h"

using worldmap::WorldMapScreen;

namespace {

// OIS key codes.
constexpr int kDigit1 = 0x02, kDigit0 = 0x0B, kComma = 0x33, kPeriod = 0x34, kF1 = 0x3B, kF3 = 0x3D, kF7 = 0x41,
              kF9 = 0x43, kEnd = 0xCF;
int digitKey(int d) { return d == 0 ? kDigit0 : kDigit1 + d - 1; }

}  // namespace

class MapKeysTest : public MapWindowFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        ASSERT_TRUE(makeGame("Map", 1920, 1));
        gd->exec("UPDATE FactoryInfo SET Finish_Turns = 0 WHERE Company_ID = 0");
        startMap();
    }
    bool ctrl(int digit) { return screen->modifierHotKey(digitKey(digit), true, false); }
    bool alt(int digit) { return screen->modifierHotKey(digitKey(digit), false, true); }
    std::string message() { return textOf("Label_Win_Design_Error"); }
};

TEST_F(MapKeysTest, CtrlDigitsOpenThePickedCitysFacilityWindows) {
    // Without a city the facility keys say so and open nothing.
    EXPECT_TRUE(ctrl(2));
    EXPECT_EQ(message(), fake->words.at(13969));
    EXPECT_FALSE(n("Window_Factory").getVisible());

    // Ctrl+1 picks the head office city.
    EXPECT_TRUE(ctrl(1));
    EXPECT_EQ(screen->selectedCity(), std::to_string(gd->getHQIDFromCompanyID(0)));
    EXPECT_TRUE(n("Window_CityInfo").getVisible());

    // The branch's details: the window opens on its view, which the key leaves open.
    EXPECT_TRUE(ctrl(6));
    EXPECT_TRUE(n("Window_Branch").getVisible());
    EXPECT_TRUE(n("Panel_BranchView").getVisible());
    // With the window open the key presses its button: the vehicles the branch sells.
    EXPECT_TRUE(ctrl(9));
    EXPECT_TRUE(n("Window_BranchMod_CarSelector").getVisible());
    n("Window_BranchMod_CarSelector").hide();

    EXPECT_TRUE(ctrl(2));
    EXPECT_TRUE(n("Window_Factory").getVisible());
    EXPECT_TRUE(n("Panel_FactorViewDetails").getVisible());

    // A city without a branch: the branch keys do nothing.
    n("Window_Branch").hide();
    screen->selectCity("3");
    EXPECT_TRUE(ctrl(6));
    EXPECT_FALSE(n("Window_Branch").getVisible());

    // A district on the map: the city keys refuse, even with a city picked.
    press("Button_UpperPanel_Districting");
    ASSERT_TRUE(screen->districtModeActive());
    screen->selectCity("2");
    EXPECT_TRUE(ctrl(6));
    EXPECT_EQ(message(), fake->words.at(13968));
    EXPECT_FALSE(n("Window_Branch").getVisible());
    // Ctrl+0 opens the district selection but leaves an open one open; the button closes it.
    EXPECT_TRUE(ctrl(0));
    EXPECT_TRUE(screen->districtModeActive());
    EXPECT_TRUE(n("Win_DistrictSelection").getVisible());
    press("Button_UpperPanel_Districting");
    EXPECT_FALSE(screen->districtModeActive());
    EXPECT_TRUE(ctrl(0));
    EXPECT_TRUE(n("Win_DistrictSelection").getVisible());
}

TEST_F(MapKeysTest, AltDigitsShowTheMapModesOverTheMapPanel) {
    EXPECT_TRUE(alt(6));
    EXPECT_TRUE(n("MapPanel").getVisible());
    EXPECT_FLOAT_EQ(n("MapPanel").getPosition().y, screen->sheet()->getHeight() - 420);
    EXPECT_TRUE(n("MapLegend").getVisible());
    EXPECT_FALSE(textOf("Label_Map10").empty());  // population's ten bands
    EXPECT_TRUE(alt(3));
    EXPECT_EQ(textOf("Label_Map1"), fake->words.at(2432));  // infrastructure's lowest band
    // Alt+0 is the contracts overview, which has none to show yet.
    EXPECT_TRUE(alt(0));
    EXPECT_EQ(message(), fake->words.at(2949));
    // With Ctrl held as well a digit is still Alt's map mode, and F, which Alt does not take, Ctrl's.
    EXPECT_TRUE(screen->modifierHotKey(digitKey(7), true, true));
    EXPECT_EQ(textOf("Label_Map1"), "<0%");  // population growth's lowest band
    EXPECT_FALSE(screen->modifierHotKey(0x21, false, true));
    EXPECT_TRUE(screen->modifierHotKey(0x21, true, true));
}

TEST_F(MapKeysTest, HotKeysWaitForTheTutorialAndTheSetting) {
    // A tutorial step running, then the settings' switch.
    for (int turn = 0; turn < 2; ++turn) {
        if (turn == 0) fake->step = 204;
        else fake->video.disableHotkeys = true;
        EXPECT_FALSE(alt(6)) << turn;
        EXPECT_FALSE(n("MapPanel").getVisible()) << turn;
        EXPECT_FALSE(screen->functionKeyReleased(kF1, false)) << turn;
        EXPECT_EQ(screen->pendingCountdown(), 0) << turn;
        fake->step = -1;
        fake->video.disableHotkeys = false;
    }
    // A digit without Ctrl or Alt is typing, not a hot key.
    EXPECT_FALSE(screen->modifierHotKey(digitKey(2), false, false));
}

TEST_F(MapKeysTest, FunctionKeysAndEnd) {
    EXPECT_TRUE(screen->functionKeyReleased(kF3, false));
    EXPECT_EQ(message(), fake->words.at(13972));

    // The quick save says it is saving at once and saves two frames on.
    EXPECT_TRUE(screen->functionKeyReleased(kF7, false));
    EXPECT_EQ(message(), fake->formatWord(45, "Map"));

    EXPECT_TRUE(screen->functionKeyReleased(kF9, false));
    EXPECT_TRUE(n("Window_HotKeys").getVisible());

    // End typed into a text box ends nothing.
    EXPECT_TRUE(screen->functionKeyReleased(kEnd, true));
    EXPECT_EQ(fake->sounds.back(), "Error");
    EXPECT_EQ(screen->pendingCountdown(), 0);

    // Before 1906 End goes to the month's end, from 1906 on to the office, which ends it.
    for (const auto& [year, next] : {std::pair<int, const char*>{1905, "EndTurnState"}, {1906, "OfficeState"}}) {
        gd->currentYear = year;
        fake->states.clear();
        EXPECT_TRUE(screen->functionKeyReleased(kEnd, false));
        screen->update();
        screen->update();
        ASSERT_EQ(fake->states.size(), 1u) << year;
        EXPECT_EQ(fake->states.back(), next) << year;
    }
}

TEST_F(MapKeysTest, PeriodAndCommaStepThroughTheOpenWindowsCities) {
    // No facility window opened yet: nothing to step through.
    EXPECT_FALSE(screen->stepFacilityCity(true));
    ASSERT_TRUE(gd->insertNewBranch(0, "3", 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 1000, 100, 10, 5, 5));
    screen->selectCity("2");
    press("Button_CityInfo_Branch");
    const std::vector<std::string> cities = screen->facilityCities();
    ASSERT_EQ(cities.size(), 2u);
    const size_t at = cities[0] == "2" ? 0 : 1;

    // Forward from the last city comes round to the first, back from the first to the last;
    // the window opens for each.
    EXPECT_TRUE(screen->stepFacilityCity(at == 1));
    EXPECT_EQ(screen->selectedCity(), cities[1 - at]);
    EXPECT_EQ(textOf("Label_CityInfo_Name").rfind(gd->getCityNameFromID(std::atoi(cities[1 - at].c_str())), 0), 0u);
    EXPECT_TRUE(n("Window_Branch").getVisible());
    EXPECT_TRUE(n("Panel_BranchView").getVisible());
    EXPECT_TRUE(screen->stepFacilityCity(at == 1));
    EXPECT_EQ(screen->selectedCity(), "2");

    // The factory window opened last makes them the factory cities.
    press("Button_CityInfo_Factories");
    EXPECT_EQ(screen->facilityCities(), std::vector<std::string>{"2"});
    EXPECT_TRUE(screen->stepFacilityCity(false));
    EXPECT_TRUE(n("Window_Factory").getVisible());
    EXPECT_TRUE(WorldMapScreen::facilityStepKey(kPeriod));
    EXPECT_TRUE(WorldMapScreen::facilityStepKey(kComma));
}

TEST_F(MapKeysTest, StepsNeverReachPastTheCitiesListedNowNorIntoAnotherGame) {
    // Three branch cities, the last one's window opened: the cursor stands at the third.
    for (const char* city : {"1", "3"})
        ASSERT_TRUE(gd->insertNewBranch(0, city, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 1000, 100, 10, 5, 5));
    gd->exec("UPDATE CitiesInfo SET City_COUNTRY = 'Westland', City_NAME = CASE City_ID WHEN 2 THEN 'A' WHEN 1 THEN 'B' "
             "ELSE 'C' END");
    screen->selectCity("2");
    press("Button_CityInfo_Branch");
    ASSERT_EQ(screen->facilityCities(), (std::vector<std::string>{"2", "1", "3"}));
    screen->selectCity("3");
    n("Window_Branch").hide();
    press("Button_CityInfo_Branch");
    n("Window_Branch").hide();
    // A damaged save keeps a factory in a city it has no row for: its window lists only the
    // head office's factory and leaves the cursor past that one-city list. Back from there
    // goes to the last city listed, never past the list's end.
    gd->exec("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, Finish_Turns) VALUES (990, 0, 77, 0)");
    screen->selectCity("77");
    press("Button_CityInfo_Factories");
    ASSERT_EQ(screen->facilityCities(), std::vector<std::string>{"2"});
    EXPECT_TRUE(screen->stepFacilityCity(false));
    EXPECT_EQ(screen->selectedCity(), "2");

    // Another game started on the map's next visit: the cities of the last one are not stepped
    // through (in the new game the company has no branch in them).
    press("Button_CityInfo_Branch");
    ASSERT_FALSE(screen->facilityCities().empty());
    screen->exit();
    NewGameOptions options;
    ASSERT_TRUE(gd->createDB("Other", 1920, 1, options, true));
    ASSERT_TRUE(gd->playercreation("Pat", "Acme Motors", "logo.png", 2, "A2 AI_Tiny.xml"));
    screen->enter();
    screen->selectCity("2");
    EXPECT_FALSE(screen->stepFacilityCity(true));
    EXPECT_EQ(screen->selectedCity(), "2");
}
