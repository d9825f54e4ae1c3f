// The shipped world as a new game of 1900 and of 1950 shows it under a real window: the
// new-game map of the start year, and the city window of cities of a score of nations, each
// under the name it bore that year and with its nation of that year and that nation's flag of
// the time. The map and each city window are written to the test folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <OgreEntity.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSubEntity.h>

#include "app/OF.h"
#include "data/core/GameData.h"
#include "gui/Image.h"
#include "gui/ScrollBar.h"
#include "gui/Sheet.h"
#include "gui/TextUser.h"
#include "screens/endturn/EndTurnState.h"
#include "screens/office/OfficeScreen.h"
#include "screens/office/OfficeState.h"
#include "screens/testing/WindowTest.h"
#include "screens/worldmap/WorldMapState.h"

namespace {

struct Shown {
    const char* label;  // the city window's title: name, nation
    const char* flag;
};
struct City {
    int id;
    Shown in1900, in1950;
};

const City kCities[] = {
    {1, {"New York, United States", "flag_United_States.png"}, {"New York, United States", "flag_United_States.png"}},
    {27, {"Toronto, Canada", "flag_Canada.png"}, {"Toronto, Canada", "flag_Canada.png"}},
    {39, {"London, United Kingdom", "flag_United_Kingdom.png"}, {"London, United Kingdom", "flag_United_Kingdom.png"}},
    {50, {"Berlin, Germany", "flag_Germany.png"}, {"Berlin, East Germany", "flag_East_Germany.png"}},
    {51, {"Hamburg, Germany", "flag_Germany.png"}, {"Hamburg, West Germany", "flag_West_Germany.png"}},
    {60, {"Rome, Italy", "flag_Italy.png"}, {"Rome, Italy", "flag_Italy_1946.png"}},
    {64, {"Madrid, Spain", "flag_Spain.png"}, {"Madrid, Spain", "flag_Spain_1939.png"}},
    {66, {"Lisbon, Portugal", "flag_Portugal.png"}, {"Lisbon, Portugal", "flag_Portugal_1910.png"}},
    {74, {"Christiania, Sweden-Norway", "flag_Sweden_Norway.png"}, {"Oslo, Norway", "flag_Norway.png"}},
    {78, {"St. Petersburg, Russian Empire", "flag_Russian_Empire.png"}, {"Leningrad, Soviet Union", "flag_Soviet_Union.png"}},
    {84, {"Constantinople, Ottoman Empire", "flag_Ottoman_Empire.png"}, {"Istanbul, Turkey", "flag_Turkey.png"}},
    {109, {"Cairo, Egypt", "flag_Egypt.png"}, {"Cairo, Egypt", "flag_Egypt_1923.png"}},
    {126, {"Leopoldville, Congo Free State", "flag_Congo_Free_State.png"}, {"Leopoldville, Belgian Congo", "flag_Belgian_Congo.png"}},
    {128, {"Johannesburg, South African Republic", "flag_South_African_Republic.png"},
     {"Johannesburg, South Africa", "flag_South_Africa_1928.png"}},
    {157, {"Calcutta, British India", "flag_British_India.png"}, {"Calcutta, India", "flag_India.png"}},
    {141, {"Peking, Qing China", "flag_Qing_China.png"},
     {"Peking, People's Republic of China", "flag_People_s_Republic_of_China.png"}},
    {147, {"Taihoku, Japanese Taiwan", "flag_Japanese_Taiwan.png"}, {"Taipei, Taiwan", "flag_Taiwan.png"}},
    {154, {"Batavia, Dutch East Indies", "flag_Dutch_East_Indies.png"}, {"Djakarta, Indonesia", "flag_Indonesia.png"}},
    {178, {"Sydney, Australian Colonies", "flag_Australian_Colonies.png"}, {"Sydney, Australia", "flag_Australia.png"}},
};

}  // namespace

class EraWorldMap : public scripted::WindowTest {
protected:
    // A new game from the given start year (the slider's arrow moves it a year a press) to the
    // new-game map, then each city's window; what each window showed that the table does not.
    std::vector<std::string> play(int year) {
        std::vector<std::string> faults;
        const std::string era = std::to_string(year);
        size_t next = 0;
        int settle = 0;
        auto label = [&](const char* name) {
            auto* w = dynamic_cast<gui::TextUser*>(newGameSheet()->findWidget(name));
            return w ? w->getText() : std::string("(no ") + name + ")";
        };
        Steps steps = {
            {"the new-game window at the start year", [&] {
                 if (!atMainMenu()) return false;
                 declineTutorials();
                 if (!click(menuSheet(), "Button_NewGame")) return false;
                 auto* years = dynamic_cast<gui::ScrollBar*>(menuSheet()->findWidget("HScrollBar_CustomStartYear"));
                 if (!years) return false;
                 years->setPercentage(0);
                 for (int y = 1900; y < year; ++y) years->scrollDown();
                 auto* shown = dynamic_cast<gui::TextUser*>(menuSheet()->findWidget("Label_StartingYear"));
                 if (!shown || shown->getText() != "Starting year: " + era) faults.push_back("the slider is not at " + era);
                 click(menuSheet(), "TextBox_SaveName_Win_NewGame");
                 type("Era" + era);
                 return true;
             }},
            {"the new-game map", newGameMap()},
            {"each city's window", [&] {
                 const City& c = kCities[next];
                 const Shown& want = year < 1950 ? c.in1900 : c.in1950;
                 if (settle++ == 0) {
                     scripted::selectNewGameCity(newGameState(), std::to_string(c.id));
                     return false;
                 }
                 if (settle < 4) return false;  // the window drawn before it is read and shot
                 settle = 0;
                 if (!visible(newGameSheet(), "Window_CityInfo")) faults.push_back(std::string(want.label) + ": no window");
                 const std::string title = label("Label_CityInfo_Name");
                 if (title != want.label) faults.push_back("city " + std::to_string(c.id) + " shows " + title + ", not " + want.label);
                 auto* flag = dynamic_cast<gui::Image*>(newGameSheet()->findWidget("Image_CityInfo_Flag"));
                 const std::string image = flag ? flag->getImageName() : "(none)";
                 if (image != want.flag) faults.push_back(std::string(want.label) + " flies " + image + ", not " + want.flag);
                 screenshot("EraWorld" + era + "_City" + std::to_string(c.id) + ".png");
                 if (next == 0) screenshot("EraWorld" + era + "_Map.png");
                 return ++next == std::size(kCities);
             }},
        };
        makeScreens(steps, 3000, {"MenuState", "NewGameState"});
        manager->start(menuState());
        if (host->waitingOn() != "nothing")
            faults.push_back("stopped waiting for " + host->waitingOn() + " after " + std::to_string(host->frames) + " frames");
        stopFramework();
        return faults;
    }
};

TEST_F(EraWorldMap, A1900GameShowsTheCitiesNationsAndFlagsOf1900) {
    ASSERT_TRUE(enterRunFolder("EraWorld1900"));
    startFramework("Veltrano era 1900");
    for (const std::string& f : play(1900)) ADD_FAILURE() << f;
    scripted::expectPictures(testFolder, {"EraWorld1900_Map.png", "EraWorld1900_City157.png"});
}

TEST_F(EraWorldMap, A1950GameShowsTheCitiesNationsAndFlagsOf1950) {
    ASSERT_TRUE(enterRunFolder("EraWorld1950"));
    startFramework("Veltrano era 1950");
    for (const std::string& f : play(1950)) ADD_FAILURE() << f;
    scripted::expectPictures(testFolder, {"EraWorld1950_Map.png", "EraWorld1950_City157.png"});
}

// A game played across a month in which nations change: the world map shows, in that
// month, the picture of the nations as the month's turn events leave them. A 1949 game
// founded in the save: the map of January, four months ended through the month-end screen,
// then the map of May, when a city of the shipped history changes nation.
TEST_F(EraWorldMap, AGamePlayedIntoAMonthOfNewNationsShowsThatMonthsMap) {
    ASSERT_TRUE(enterRunFolder("EraWorldPlayed"));
    startFramework("Veltrano era played");
    OfficeState* office = nullptr;
    EndTurnState* endTurn = nullptr;
    WorldMapState* worldMap = nullptr;
    std::vector<std::string> materials;
    int settle = 0;
    auto mapMaterial = [&] {
        Ogre::SceneManager* scene = of->root->hasSceneManager("WorldMapSceneMgr") ? of->root->getSceneManager("WorldMapSceneMgr") : nullptr;
        return scene && scene->hasEntity("World_Map") ? scene->getEntity("World_Map")->getSubEntity(0)->getMaterialName()
                                                      : std::string("(no map)");
    };
    auto onMap = [&](const std::string& shot) {
        return [&, shot] {
            if (host->listener != worldMap) {
                if (host->listener == office && office->screen() && office->screen()->officeReady())
                    manager->changeAppState(worldMap);
                return false;
            }
            if (++settle < 10) return false;
            settle = 0;
            materials.push_back(mapMaterial());
            screenshot(shot);
            manager->changeAppState(office);
            return true;
        };
    };
    Steps steps = {
        {"the map of January", onMap("EraWorldPlayed_January.png")},
        {"months ended until May", [&] {
             if (host->listener != office || !office->screen() || !office->screen()->officeReady()) return false;
             const int month = data->getCurrentTurn(true);
             if (month >= 5) return true;
             if (++settle < 10) return false;
             settle = 0;
             data->monthsToRun = 5 - month;
             manager->changeAppState(endTurn);
             return false;
         }},
        {"the map of May", onMap("EraWorldPlayed_May.png")},
    };
    makeScreens(steps, 6000, {"OfficeState", "EndTurnState", "WorldMapState", "BankruptState"});
    office = state<OfficeState>("OfficeState");
    endTurn = state<EndTurnState>("EndTurnState");
    worldMap = state<WorldMapState>("WorldMapState");
    ASSERT_TRUE(office && endTurn && worldMap);
    scripted::Founding founding("EraWorldPlayed", "Era Motors");
    founding.year = 1949;
    ASSERT_TRUE(scripted::foundCompany(*services, *data, founding));
    manager->start(office);
    EXPECT_EQ(host->waitingOn(), "nothing") << "stopped after " << host->frames << " frames";
    stopFramework();
    // The shipped history changes nations in May 1949: that year's map changes every month.
    EXPECT_EQ(materials, (std::vector<std::string>{"VW_WorldMap19491", "VW_WorldMap19495"}));
    scripted::expectPictures(testFolder, {"EraWorldPlayed_January.png", "EraWorldPlayed_May.png"});
}
