// The world map's own tools through the widget tree on the tiny world: the wars and
// company map modes with their legend and the tutorial lock, the flag image check, a
// box dragged over the map picking a custom district's cities, the competition window's
// table, the window tutorials stepped through with the Go button, every help row, the
// help menu, the notepad, the bottom panel's strips and the dragged box. Every lookup runs
// under the sheet lookup guard and every word must have English text.
#include <algorithm>
#include <array>
#include <optional>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "screens/common/tests/ScreenFixture.h"
#include "MapWindowFixture.h"
#include "base/XmlFile.h"
#include "gui/Button.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/Image.h"
#include "gui/List.h"
#include "gui/Panel.h"
#include "gui/ScrollBar.h"
#include "gui/TextBox.h"
#include "gui/Window.h"
#include "os/Portability.h"
#include "screens/common/SheetAccess.h"
#include "screens/worldmap/WorldMapScreen.h"

using worldmap::MapCore;
using worldmap::WorldMapScreen;

namespace {

// Markers at fixed places of the viewport over the map: city 1 top left, 2 in the middle,
// 3 bottom right. A box meets the map and the node of each city in it once (its marker, or
// the pink copy that stands for a picked one).
class FixedPlaces : public worldmap::MarkerPlaces {
public:
    std::vector<std::string> visibleInBox(float left, float top, float right, float bottom) override {
        std::vector<std::string> nodes{"World_Map"};
        for (const auto& [city, at] : std::map<int, std::pair<float, float>>{{1, {0.1f, 0.1f}}, {2, {0.5f, 0.5f}}, {3, {0.9f, 0.9f}}})
            if (at.first >= left && at.first <= right && at.second >= top && at.second <= bottom)
                nodes.push_back(std::to_string(city));
        return nodes;
    }
    void showBox(float left, float top, float right, float bottom) override { box = {left, top, right, bottom}; }
    void hideBox() override { box.reset(); }
    // The dragged box drawn, corners left, top, right, bottom; none while hidden.
    std::optional<std::array<float, 4>> box;
};

}  // namespace

class MapCoreTest : public MapWindowFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        ASSERT_TRUE(makeGame("Map", 1920, 1));
        MapInfo& map = services->addMap(*services->selectedMap());
        MapChange change;
        change.year = 1900;
        change.cityTexture = "dotCity";
        change.branchTexture = "dotBranch";
        change.factoryTexture = "dotFactory";
        change.blendTexture = "dotBoth";
        change.blendBranchAndFactory = true;
        map.MapChanges[1900] = change;
        startMap();
        screen->core().setMarkerPlaces(&places);
    }
    std::string imageOf(const std::string& name) { return n<gui::Image>(name).getImageName(); }
    MapCore& core() { return screen->core(); }

    FixedPlaces places;
};

TEST_F(MapCoreTest, WarsModeColoursEveryCityByItsGovernmentAndFillsTheLegend) {
    gd->exec("UPDATE CitiesInfo SET City_GOVERN = -1 WHERE City_ID = 1");
    gd->exec("UPDATE CitiesInfo SET City_GOVERN = 0 WHERE City_ID = 3");
    gd->exec("UPDATE CitiesInfo SET City_GOVERN = 1 WHERE City_ID = 2");
    press("Button_UpperPanel_Maps");
    press("Button_MapWars");
    EXPECT_EQ(markers.materials, (std::map<int, std::string>{{1, "map_red_city"}, {2, "map_green_city"}, {3, "map_orange_city"}}));
    EXPECT_TRUE(n("MapLegend").getVisible());
    EXPECT_FALSE(n("Combo_Legend_AI").getVisible());
    const std::pair<const char*, int> slots[] = {{"map_red.dds", 2281}, {"map_orange.dds", 2282}, {"map_green.dds", 2283}};
    for (int k = 0; k < 10; ++k) {
        const std::string row = std::to_string(k + 1);
        EXPECT_EQ(imageOf("Image_Map" + row), k < 3 ? slots[k].first : "") << row;
        EXPECT_EQ(textOf("Label_Map" + row), k < 3 ? fake->words.at(slots[k].second) : "") << row;
    }
    // A gap in the city ids is passed over: no marker is asked for a city that is not there.
    gd->exec("DELETE FROM CitiesInfo WHERE City_ID = 2");
    markers.materials.clear();
    press("Button_MapWars");
    EXPECT_EQ(markers.materials, (std::map<int, std::string>{{1, "map_red_city"}, {3, "map_orange_city"}}));
}

TEST_F(MapCoreTest, CompanyModeShowsOneCompanysBranchesFactoriesAndHeadquarters) {
    // A rival with a branch in Pine and a factory in N'Djamena; the player's head office
    // city, Oakton, has its branch and factory.
    const int rival = std::atoi(value("SELECT ID FROM CompanyList WHERE ID != 0 AND ACTIVE = 1 ORDER BY COMPANY_NAME LIMIT 1").c_str());
    gd->exec("INSERT INTO BranchInfo (Branch_ID, Company_ID, Creator_ID, City_ID) VALUES (900, " + std::to_string(rival) + ", 1, 3)");
    gd->exec("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, Finish_Turns) VALUES (901, " + std::to_string(rival) + ", 1, 0)");
    gd->exec("UPDATE CompanyList SET HQ_ID = 1 WHERE ID = " + std::to_string(rival));
    press("Button_UpperPanel_Maps");
    press("Button_MapAI");
    auto& combo = n<gui::ComboBox>("Combo_Legend_AI");
    EXPECT_TRUE(combo.getVisible());
    ASSERT_GE(combo.getNumberOfItems(), 2);
    EXPECT_EQ(dynamic_cast<gui::TextUser*>(combo.getItem(0))->getText(), "Acme Motors");
    // A light box with dark rows.
    EXPECT_EQ(combo.getSkinTypeName(), "Paper");
    for (gui::ListItem* item : combo.getItemList())
        EXPECT_EQ(item->getTextSegments().front().colour, common::paperTextColour());
    EXPECT_EQ(textOf("Label_Map3"), fake->words.at(2158));
    EXPECT_EQ(imageOf("Image_Map1"), "map_red.DDS");
    EXPECT_EQ(markers.materials[2], "dotCity");  // plain until a company is picked

    combo.selectItem(0);
    EXPECT_EQ(markers.materials[2], "map_red_city");  // the head office over the branch and factory
    EXPECT_EQ(markers.materials[3], "dotCity");
    combo.selectItem(1);
    EXPECT_EQ(markers.materials[1], "map_red_city");
    EXPECT_EQ(markers.materials[2], "dotCity");
    EXPECT_EQ(markers.materials[3], "dotBranch");
    // Any other mode closes the company combo.
    press("Button_MapPopulation");
    EXPECT_FALSE(combo.getVisible());
}

// The company mode colours the cities the save has: a gap in the ids is passed over, a city
// the scene has no marker for is named in the log, and a company without a head office city
// (none set, or its row gone since the list was made) leaves the head office colour out.
TEST_F(MapCoreTest, CompanyModeColoursOnlyTheCitiesThereAreAndAHeadOfficeThereIs) {
    const int rival = std::atoi(value("SELECT ID FROM CompanyList WHERE ID != 0 AND ACTIVE = 1 ORDER BY COMPANY_NAME LIMIT 1").c_str());
    gd->exec("DELETE FROM CitiesInfo WHERE City_ID = 2");
    markers.markerless = {3};
    markers.materials.clear();
    press("Button_UpperPanel_Maps");
    press("Button_MapAI");
    EXPECT_EQ(markers.materials, (std::map<int, std::string>{{1, "dotCity"}}));
    EXPECT_NE(std::find(log.begin(), log.end(), "WorldMapState: no marker for city 3"), log.end());
    n<gui::ComboBox>("Combo_Legend_AI").selectItem(1);
    EXPECT_EQ(markers.materials, (std::map<int, std::string>{{1, "map_red_city"}})) << "the rival's head office";
    const struct {
        const char* what;
        const char* change;
    } cases[] = {{"no head office city", "UPDATE CompanyList SET HQ_ID = 0 WHERE ID = "},
                 {"the company's row gone", "DELETE FROM CompanyList WHERE ID = "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        press("Button_MapAI");
        gd->exec(c.change + std::to_string(rival));
        markers.materials.clear();
        n<gui::ComboBox>("Combo_Legend_AI").selectItem(1);
        // The rival's branch and factory share city 1, where its head office was.
        EXPECT_EQ(markers.materials, (std::map<int, std::string>{{1, "dotBoth"}}));
    }
}

TEST_F(MapCoreTest, AMainTutorialStepKeepsTheMapToolsClosed) {
    fake->video.tutorials = true;
    fake->step = 205;
    core().tutorialStep = 205;
    press("Button_UpperPanel_Maps");
    EXPECT_FALSE(n("MapPanel").getVisible());
    EXPECT_TRUE(n("Win_Design_Error").getVisible());
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->words.at(10070));
    EXPECT_EQ(fake->sounds.back(), "Error");
    press("Button_UpperPanel_Districting");
    EXPECT_FALSE(n("Win_DistrictSelection").getVisible());
    // Past the map's pages of the main tutorial the tools open again.
    core().tutorialStep = 300;
    press("Button_UpperPanel_Maps");
    EXPECT_TRUE(n("MapPanel").getVisible());
}

TEST_F(MapCoreTest, TheFlagCheckLoadsEveryFlagThatExistsAndLogsTheOthers) {
    const MapInfo& map = *services->selectedMap();
    const std::string flags = media + "Maps/" + map.MapName + "/" + map.FlagArt + "/";
    os::createFolders(flags);
    // City 2's flag as the save has it by now; city 3's is left out of the art.
    const std::string oakton = value("SELECT City_FLAG FROM CitiesInfo WHERE City_ID = 2");
    for (const std::string& f : {std::string("east.png"), std::string("f1.png"), oakton}) writeFile(flags + f, "png");
    // Two years of two turns; a turn without world events, a change without a flag and a
    // flag the art lacks.
    writeFile(media + "General/TurnEvents.xml",
              "<Evts><year y=\"1900\"><turn t=\"1\"><WorldEvts><cityChange id=\"2\" Flag=\"east.png\"/></WorldEvts></turn>"
              "<turn t=\"2\"><GameEvts/></turn></year>"
              "<year y=\"1901\"><turn t=\"1\"><WorldEvts><cityChange id=\"3\" gov=\"0\"/></WorldEvts></turn>"
              "<turn t=\"2\"><WorldEvts><cityChange id=\"1\" Flag=\"gone.png\"/></WorldEvts></turn></year></Evts>");
    log.clear();
    core().checkFlagImages();
    std::vector<std::string> steps;
    for (const std::string& line : log)
        if (line.size() <= 3 || line == "east.png" || line == "gone.png") steps.push_back(line);
    EXPECT_EQ(steps, (std::vector<std::string>{"A", "B", "C", "D", "HEY", "east.png", "C", "B", "C", "D", "C", "D",
                                               "HEY", "gone.png"}));
    // The district window shows the last flag the file names, found in the art or not.
    EXPECT_EQ(imageOf("Image_DistrictInfo_Flag"), "gone.png");
    // City 3's flag is missing from the art: the last city flag shown is city 2's.
    EXPECT_EQ(imageOf("Image_CityInfo_Flag"), oakton);
    EXPECT_TRUE(logged("flag image 'f3.png' not found"));

    // A broken file is reported; the city flags are still checked.
    writeFile(media + "General/TurnEvents.xml", "<Evts><year>");
    n<gui::Image>("Image_CityInfo_Flag").setImage("");
    log.clear();
    core().checkFlagImages();
    EXPECT_TRUE(logged("RapidXML Error, World Map Flag Checker Exception ERROR: "));
    EXPECT_EQ(imageOf("Image_CityInfo_Flag"), oakton);
}

TEST_F(MapCoreTest, ABoxDraggedOverTheMapPicksTheCitiesOfACustomDistrict) {
    press("Button_UpperPanel_Districting");
    press("Button_DistrictSelection_CreateDistrict");
    press("Button_Manage_Custom_Districts_Create");
    press("Button_Create_Custom_Districts_Editor");
    ASSERT_TRUE(core().pickingMode());

    // N'Djamena and Oakton lie in the box (corners in any order); each shows its pink copy,
    // and the map beneath is never picked. The markers keep their own material.
    core().selectMarkersInBox(0.6f, 0.6f, 0.0f, 0.0f, false);
    EXPECT_EQ(core().selectedMarkers, (std::vector<int>{1, 2}));
    EXPECT_EQ(markers.picked, (std::set<int>{1, 2}));
    EXPECT_EQ(markers.materials[1], "dotCity");
    press("Button_DistrictSelectionPanel_Return");
    const std::string hostile = "Robert'); DROP TABLE CustomDistricts; --";
    n<gui::TextBox>("TextBox_Create_Custom_Districts_Name").setText(hostile);
    press("Button_Create_Custom_Districts_Save");
    EXPECT_EQ(fake->sounds.back(), "Success");
    EXPECT_EQ(gd->getCustomDistrictCities(hostile), (std::vector<std::string>{"1", "2"}));

    // Changed: with Left Ctrl the box over Oakton and Pine unpicks the one and picks the other.
    n<gui::ComboBox>("Combo_Manage_Custom_Districts_Districts").selectItem(1);
    press("Button_Manage_Custom_Districts_ViewEdit");
    core().selectMarkersInBox(0.4f, 0.4f, 1.0f, 1.0f, true);
    EXPECT_EQ(markers.picked, (std::set<int>{1, 3}));
    press("Button_DistrictSelectionPanel_Save");
    EXPECT_EQ(gd->getCustomDistrictCities(hostile), (std::vector<std::string>{"1", "3"}));

    // A box smaller than the area limit picks nothing; without Ctrl it clears the picked cities.
    press("Button_Manage_Custom_Districts_ViewEdit");
    core().selectMarkersInBox(0.5f, 0.5f, 0.505f, 0.505f, false);
    EXPECT_TRUE(markers.picked.empty());
    EXPECT_TRUE(core().selectedMarkers.empty());
    core().toggleMarker(3);
    EXPECT_EQ(markers.picked, (std::set<int>{3}));
    // A box over no marker picks nothing.
    core().selectMarkersInBox(0.2f, 0.6f, 0.4f, 0.8f, true);
    EXPECT_EQ(core().selectedMarkers, (std::vector<int>{3}));
    // Released over a city, the city under the pointer is toggled after the box: a plain click
    // toggles it, and a box ending on one of its cities leaves that one unpicked.
    core().finishDragBox(0.5f, 0.5f, 0.505f, 0.505f, true, 3);
    EXPECT_TRUE(core().selectedMarkers.empty());
    core().finishDragBox(0.6f, 0.6f, 0.0f, 0.0f, false, 2);
    EXPECT_EQ(core().selectedMarkers, (std::vector<int>{1}));
    core().finishDragBox(0.6f, 0.6f, 0.0f, 0.0f, false, 0);
    EXPECT_EQ(core().selectedMarkers, (std::vector<int>{1, 2}));
    // With Left Ctrl a box over two picked cities and an unpicked one unpicks the two and picks the third.
    core().selectMarkersInBox(0.0f, 0.0f, 1.0f, 1.0f, true);
    EXPECT_EQ(core().selectedMarkers, (std::vector<int>{3}));
    EXPECT_EQ(markers.picked, (std::set<int>{3}));
    core().clearMarkerSelection();
    core().toggleMarker(3);
    press("Button_DistrictSelectionPanel_Cancel");

    // Delete on the placeholder deletes nothing; on the district, the district.
    n<gui::ComboBox>("Combo_Manage_Custom_Districts_Districts").selectItem(0);
    press("Button_Manage_Custom_Districts_Delete");
    EXPECT_EQ(value("SELECT COUNT(*) FROM CustomDistricts"), "1");
    n<gui::ComboBox>("Combo_Manage_Custom_Districts_Districts").selectItem(1);
    press("Button_Manage_Custom_Districts_Delete");
    EXPECT_EQ(value("SELECT COUNT(*) FROM CustomDistricts"), "0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM CitiesInfo"), "3");
}

TEST_F(MapCoreTest, TheCompetitionTablePadsSixColumnsAndPagesByForty) {
    gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Creator_ID, Name, Trim, Chassis_ID, Engine_ID, Gearbox_ID, "
             "CarType, unitcost, manureq, Status, Completion_Time, isRaceCar, YearBuilt) VALUES "
             "(902, 0, 0, 'Roadster', 'Oak', 1, 1, 1, 'Sedan', 900, 20, 1, 0, 0, 1920)");
    BranchCarStruct mine;
    mine.carId = 902;
    mine.yearBuilt = 1920;
    mine.trim = "Oak";
    mine.name = "Roadster";
    mine.sellPrice = 3100;
    mine.soldThisMonth = 4;
    mine.carTypeRating = 55;
    mine.overallRating = 60;
    mine.carType = "Sedan";
    BranchCarStruct used;
    used.carId = -1;
    used.name = "Used";
    used.soldThisMonth = 12;
    used.carType = "Sedan";
    int pages = 0;
    // Widths: the longest of header and cells plus two, columns joined by two blanks.
    // Vehicle 17+2, Price 6+2, Sold 4+2, Type rating 11+2, Rating 6+2, Kind 5+2.
    auto table = core().competitionTable({mine, used}, 1, false, pages);
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0].text, "Model                Price     Sold    Type rating    Rating    Kind   ");
    EXPECT_EQ(table[1].text, "1920 Oak Roadster    $3,100    4       55             60        Sedan  ");
    EXPECT_TRUE(table[1].player);
    EXPECT_EQ(table[2].text, "---- Used            N/A       12      N/A            N/A       Sedan  ");
    EXPECT_FALSE(table[2].player);
    EXPECT_EQ(pages, 1);
    // The window leaves out vehicles without a price.
    EXPECT_EQ(core().competitionTable({mine, used}, 1, true, pages).size(), 2u);
    // The colour follows the design's owner alone: the player's design shown without its
    // details (no model year) is still the player's.
    BranchCarStruct undated = mine;
    undated.yearBuilt = 0;
    table = core().competitionTable({undated}, 1, false, pages);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[1].text.substr(0, 14), "---- Roadster ");
    EXPECT_TRUE(table[1].player);
    // A name in wide glyphs takes the room it is drawn in: "1920 Oak " and six glyphs two
    // widths of "A" each make 9 + 12 = 21 (15 characters), so the column is 21 + 2 and the
    // header's "Model" gets 18 blanks, the price column starting where the cell's padding ends.
    BranchCarStruct wide = mine;
    wide.name = "\xe3\x83\xad\xe3\x83\xbc\xe3\x83\x89\xe3\x82\xb9\xe3\x82\xbf\xe3\x83\xbc";
    table = core().competitionTable({wide}, 1, false, pages);
    ASSERT_EQ(table.size(), 2u);
    const std::string header = "Model" + std::string(18, ' ') + "  Price ";
    EXPECT_EQ(table[0].text.substr(0, header.size()), header);

    // 40 rows fill one page and open a second; row 41 is the only one there.
    std::vector<BranchCarStruct> many(41, mine);
    many[40].name = "Last";
    table = core().competitionTable(many, 1, true, pages);
    EXPECT_EQ(table.size(), 41u);
    EXPECT_EQ(pages, 2);
    table = core().competitionTable(many, 2, true, pages);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_NE(table[1].text.find("Oak Last"), std::string::npos);
}

TEST_F(MapCoreTest, TheCompetitionWindowListsByCompanyOrByType) {
    gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Creator_ID, Name, Trim, Chassis_ID, Engine_ID, Gearbox_ID, "
             "CarType, unitcost, manureq, Status, Completion_Time, isRaceCar, YearBuilt) VALUES "
             "(903, 1, 1, 'Wagon', 'Elm', 1, 1, 1, 'Sedan', 900, 20, 1, 0, 0, 1919)");
    gd->exec("UPDATE CompanyList SET COMPANY_NAME = 'O''Brien Motors' WHERE ID = 1");
    gd->exec("INSERT INTO BranchInfo (Branch_ID, Company_ID, Creator_ID, City_ID) VALUES (900, 1, 1, 2)");
    gd->exec("INSERT INTO CarDistro (Index_ID, Company_ID, City_ID, Branch_ID, Car_ID, Car_Name, Car_Trim, CarType, "
             "SellPrice, Sold_This_Month) VALUES (9000, 1, 2, 900, 903, 'Wagon', 'Elm', 'Sedan', 2500, 7)");
    screen->selectCity("2");
    press("Button_CityInfo_ViewComp");
    ASSERT_TRUE(n("Window_ViewComp").getVisible());
    EXPECT_EQ(n<gui::Window>("Window_ViewComp").getTitleBarText(), fake->words.at(2270));
    EXPECT_EQ(textOf("Label_ViewComp_VehicleTypes"), fake->words.at(2268));
    auto& companies = n<gui::List>("List_ViewComp_Companies");
    auto& types = n<gui::List>("List_ViewComp_VehicleTypes");
    auto& vehicles = n<gui::List>("List_ViewComp_VehiclesLists");
    int brien = -1;
    for (int i = 0; i < static_cast<int>(companies.getNumberOfItems()); ++i)
        if (dynamic_cast<gui::TextUser*>(companies.getItem(i))->getText() == "O'Brien Motors") brien = i;
    ASSERT_GE(brien, 0);
    companies.selectItem(brien);
    ASSERT_EQ(vehicles.getNumberOfItems(), 2);  // the header and the wagon
    EXPECT_FALSE(vehicles.getItem(0)->getEnabled());
    EXPECT_NE(dynamic_cast<gui::TextUser*>(vehicles.getItem(1))->getText().find("1919 Elm Wagon"), std::string::npos);
    EXPECT_EQ(textOf("Label_ViewComp_VehicleList_Page"), fake->formatWord(13812, 1, 1));

    // A type lists that type's vehicles of every company and clears the company pick.
    int sedan = -1;
    for (int i = 0; i < static_cast<int>(types.getNumberOfItems()); ++i)
        if (dynamic_cast<gui::TextUser*>(types.getItem(i))->getText() == "Sedan") sedan = i;
    ASSERT_GE(sedan, 0);
    types.selectItem(sedan);
    EXPECT_TRUE(companies.getSelection().empty());
    EXPECT_GE(vehicles.getNumberOfItems(), 2);
    // The page stays within its bounds.
    press("Button_ViewComp_VehicleList_PageRight");
    press("Button_ViewComp_VehicleList_PageLeft");
    press("Button_ViewComp_VehicleList_PageLeft");
    EXPECT_EQ(core().competitionPage, 1);
}

// The company and type rows are 260 units wide at the GUI's scale, 280 in the district
// window, whatever their text; at scale 2 that is wider than the lists themselves.
TEST_F(MapCoreTest, CompetitionRowsTakeTheWindowsWidthAtTheGuiScale) {
    ASSERT_TRUE(gd->saveCustomDistrict("West", "2,3"));
    fake->scale = 2;
    struct Case {
        const char *open, *companies, *types;
        float width;
    };
    const Case cases[] = {{"Button_CityInfo_ViewComp", "List_ViewComp_Companies", "List_ViewComp_VehicleTypes", 520},
                          {"Button_DistrictSelection_Competition", "List_ViewComp_Companies_District",
                           "List_ViewComp_VehicleTypes_District", 560}};
    screen->selectCity("2");
    for (const Case& c : cases) {
        if (std::string(c.open).find("District") != std::string::npos) {
            press("Button_UpperPanel_Districting");
            n<gui::ComboBox>("Combo_DistrictSelection_District").selectItem(1);
        }
        press(c.open);
        for (const char* name : {c.companies, c.types}) {
            auto& list = n<gui::List>(name);
            ASSERT_GT(list.getNumberOfItems(), 0u) << name;
            ASSERT_LT(list.getWidth(), c.width) << name;
            for (gui::ListItem* row : list.getItems()) EXPECT_FLOAT_EQ(row->getWidth(), c.width) << name;
        }
    }
}

TEST_F(MapCoreTest, TheMarketingTutorialIsOfferedThenSteppedThroughByTheGoButton) {
    fake->video.tutorials = true;
    screen->selectCity("2");  // the head office city has the player's branch
    press("Button_CityInfo_Marketing");
    ASSERT_TRUE(n("Window_MainTutorial_Start").getVisible());
    EXPECT_EQ(textOf("Label_MainTutorial_Start"), fake->words.at(8996));
    press("Button_MainTutorial_Start_Yes");
    EXPECT_FALSE(n("Window_MainTutorial_Start").getVisible());
    EXPECT_EQ(fake->step, 4000);
    EXPECT_EQ(fake->voices.back(), "TA_Marketing-1.ogg");
    EXPECT_TRUE(n("Window_TutorialNormal").getVisible());
    EXPECT_EQ(n<gui::Window>("Window_TutorialNormal").getTitleBarText(), "Marketing tour - page 1");
    EXPECT_EQ(textOf("Label_TutorialStuff_TutorialNormalText"), fake->words.at(9300));

    // Go: the next clip and page; page 2 frames the nine media buttons, 5 apart.
    press("Button_TutorialStuff_TutorialNormalGo");
    EXPECT_EQ(fake->voices.back(), "TA_Marketing-2.ogg");
    EXPECT_EQ(core().tutorialStep, 4001);
    auto& red = n("Image_Tutorial_HighlightRed");
    EXPECT_TRUE(red.getVisible());
    const float w = n("Button_Newspapers").getWidth();
    EXPECT_FLOAT_EQ(red.getWidth(), (w + 5) * 9);
    EXPECT_EQ(red.getScreenPosition().x, n("Button_Newspapers").getScreenPosition().x);
    press("Button_TutorialStuff_TutorialNormalGo");
    press("Button_TutorialStuff_TutorialNormalGo");
    EXPECT_EQ(core().tutorialStep, 4003);
    EXPECT_EQ(n<gui::Window>("Window_TutorialNormal").getTitleBarText(), "Marketing tour, in short - page 4");
    // The page's voice controls: the play button stops and restarts the voice, the
    // auto-play box keeps the player's choice and silences the voice speaking.
    fake->voiceExists = fake->voicePlaying = true;
    press("Button_TutorialStuff_TutorialNormal_PlayAudio");
    EXPECT_FALSE(fake->voicePlaying);
    press("Button_TutorialStuff_TutorialNormal_PlayAudio");
    EXPECT_TRUE(fake->voicePlaying);
    n<gui::CheckBox>("CheckBox_TutorialStuff_TutorialNormal_AutoPlayAudio").setChecked(false);
    EXPECT_FALSE(fake->autoPlay);
    EXPECT_FALSE(fake->voicePlaying);
    // The last Go shows the closing page and ends the tutorial for this game.
    press("Button_TutorialStuff_TutorialNormalGo");
    EXPECT_EQ(fake->voices.back(), "TA_Marketing-5.ogg");
    EXPECT_EQ(textOf("Label_TutorialStuff_TutorialNormalText"), fake->words.at(9304));
    EXPECT_EQ(core().tutorialStep, -1);
    EXPECT_EQ(fake->step, -1);
    EXPECT_TRUE(gd->getFinishedTutorial("MarketingDetails1"));
    press("Button_TutorialStuff_TutorialNormalGo");
    EXPECT_FALSE(n("Window_TutorialNormal").getVisible());
    // Finished: not offered again.
    press("Button_CityInfo_Marketing");
    press("Button_CityInfo_Marketing");
    EXPECT_FALSE(n("Window_MainTutorial_Start").getVisible());
}

TEST_F(MapCoreTest, LeavingTheMapEndsTheTourRunningOnIt) {
    fake->video.tutorials = true;
    gd->exec("UPDATE FactoryInfo SET Finish_Turns = 0 WHERE Company_ID = 0");
    screen->selectCity("2");
    press("Button_CityInfo_Factories");
    ASSERT_TRUE(n("Window_MainTutorial_Start").getVisible());
    press("Button_MainTutorial_Start_Yes");
    ASSERT_EQ(fake->step, 3000);
    fake->voiceExists = fake->voicePlaying = true;
    screen->exit();
    EXPECT_TRUE(gd->getFinishedTutorial("FactoryDetails1"));
    EXPECT_FALSE(gd->getFinishedTutorial("BranchDetails1"));
    EXPECT_EQ(fake->step, -1);
    EXPECT_EQ(core().tutorialStep, -1);
    EXPECT_FALSE(fake->voicePlaying);
}

// A tour whose window is closed while it runs ends for this game; its clip is paused, not stopped.
TEST_F(MapCoreTest, ClosingATourWindowEndsTheTourAndPausesItsClip) {
    fake->video.tutorials = true;
    gd->exec("UPDATE FactoryInfo SET Finish_Turns = 0 WHERE Company_ID = 0");
    const struct {
        const char *opener, *window, *finished;
    } cases[] = {{"Button_CityInfo_Branch", "Window_Branch", "BranchDetails1"},
                 {"Button_CityInfo_Factories", "Window_Factory", "FactoryDetails1"},
                 {"Button_CityInfo_Marketing", "Window_Marketing", "MarketingDetails1"},
                 {"Button_UpperPanel_Districting", "Win_DistrictSelection", "Districting1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        fake->step = -1;
        screen->selectCity("2");  // the head office city has the player's factory and branch
        press(c.opener);
        ASSERT_TRUE(n("Window_MainTutorial_Start").getVisible());
        press("Button_MainTutorial_Start_Yes");
        ASSERT_NE(fake->step, -1);
        fake->voiceExists = fake->voicePlaying = true;
        if (std::string(c.window) == "Win_DistrictSelection") press("Button_DistrictSelection_Close");
        else n(c.window).hide();
        EXPECT_TRUE(gd->getFinishedTutorial(c.finished));
        EXPECT_EQ(fake->step, -1);
        EXPECT_TRUE(fake->voicePaused);
        fake->voiceExists = fake->voicePlaying = fake->voicePaused = false;
    }
}

TEST_F(MapCoreTest, TheWindowATourAsksForTakesItOnAndItsOwnWindowStaysOpen) {
    fake->video.tutorials = true;
    struct Case {
        const char *opener, *window, *next;
        int waiting, step;
        const char* clip;
    } cases[] = {
        {"Button_CityInfo_Branch", "Window_Branch", "Button_Branch_DistributeSelector", 2002, 2003, "TA_Branch-4.ogg"},
        {"Button_CityInfo_Factories", "Window_Factory", "Button_Factory_Produce", 3004, 3005, "TA_Factory-6.ogg"},
    };
    for (const Case& c : cases) {
        fake->step = -1;
        screen->exit();
        screen->enter();
        screen->selectCity("2");  // the head office city: the player's factory and branch
        press(c.opener);
        press("Button_MainTutorial_Start_Yes");
        for (int go = 0; go < 10 && core().tutorialStep < c.waiting; ++go) press("Button_TutorialStuff_TutorialNormalGo");
        ASSERT_EQ(core().tutorialStep, c.waiting) << c.window;
        press(c.next);
        EXPECT_EQ(fake->step, c.step) << c.window;
        EXPECT_EQ(core().tutorialStep, c.step) << c.window;
        EXPECT_EQ(fake->voices.back(), c.clip);
        EXPECT_TRUE(n(c.window).getVisible()) << c.window;
    }
}

TEST_F(MapCoreTest, TheDistrictingTourWaitsForEachDistrictWindowAndFramesIt) {
    fake->video.tutorials = true;
    press("Button_UpperPanel_Districting");
    ASSERT_TRUE(n("Window_MainTutorial_Start").getVisible());
    EXPECT_EQ(textOf("Label_MainTutorial_Start"), fake->words.at(8995));
    press("Button_MainTutorial_Start_Yes");
    EXPECT_EQ(core().tutorialStep, 5000);
    for (int go = 0; go < 10 && core().tutorialStep < 5003; ++go) press("Button_TutorialStuff_TutorialNormalGo");
    ASSERT_EQ(core().tutorialStep, 5003);
    // The page waits there for the player.
    press("Button_TutorialStuff_TutorialNormalGo");
    ASSERT_EQ(core().tutorialStep, 5003);

    // Each action, the step it moves the tour to, its clip and the widget its red frame is on.
    const std::function<void()> pickAndName = [&] {
        core().toggleMarker(3);
        core().toggleMarker(1);
        press("Button_DistrictSelectionPanel_Return");
    };
    struct Case {
        std::function<void()> act;
        int step;
        const char* clip;
        const char* framed;
        bool byWindow = true;  // moved by a district window, which sets the tutorial's own step too
    } cases[] = {
        {[&] { press("Button_DistrictSelection_CreateDistrict"); }, 5004, "TA_Districting-5.ogg",
         "Combo_Manage_Custom_Districts_Districts"},
        {[&] { press("Button_TutorialStuff_TutorialNormalGo"); }, 5005, "TA_Districting-6.ogg",
         "Button_Manage_Custom_Districts_Create", false},
        {[&] { press("Button_Manage_Custom_Districts_Create"); }, 5006, "TA_Districting-7.ogg",
         "Button_Create_Custom_Districts_Editor"},
        {[&] { press("Button_Create_Custom_Districts_Editor"); }, 5007, "TA_Districting-8.ogg",
         "Button_DistrictSelectionPanel_Return"},
        {pickAndName, 5008, "TA_Districting-9.ogg", "Button_Create_Custom_Districts_Save"},
        {[&] {
             n<gui::TextBox>("TextBox_Create_Custom_Districts_Name").setText("South Pine");
             press("Button_Create_Custom_Districts_Save");
         },
         5009, "TA_Districting-10.ogg", "Button_Manage_Custom_Districts_Return"},
        {[&] { press("Button_Manage_Custom_Districts_Return"); }, 5010, "TA_Districting-11.ogg",
         "Combo_DistrictSelection_Country"},
        // The new district chosen puts the country combo back on its placeholder through its
        // handler, which moves the tour on as a country's choice does.
        {[&] { n<gui::ComboBox>("Combo_DistrictSelection_District").selectItem(1); }, 5011, "TA_Districting-12.ogg",
         "Button_DistrictSelection_Factory"},
        {[&] { n<gui::ComboBox>("Combo_DistrictSelection_Country").selectItem(5); }, 5011, "TA_Districting-12.ogg",
         "Button_DistrictSelection_Factory"},
        {[&] { press("Button_DistrictSelection_Factory"); }, 5012, "TA_Districting-13.ogg",
         "Button_District_Factory_Produce"},
    };
    for (const Case& c : cases) {
        c.act();
        EXPECT_EQ(core().tutorialStep, c.step);
        if (c.byWindow) { EXPECT_EQ(fake->step, c.step); }
        EXPECT_EQ(fake->voices.back(), c.clip) << c.step;
        EXPECT_TRUE(n("Window_TutorialNormal").getVisible()) << c.step;
        auto& red = n("Image_Tutorial_HighlightRed");
        EXPECT_TRUE(red.getVisible()) << c.step;
        EXPECT_TRUE(n(c.framed).getVisible()) << c.framed;
        EXPECT_EQ(red.getScreenPosition().x, n(c.framed).getScreenPosition().x) << c.step;
        EXPECT_EQ(red.getScreenPosition().y, n(c.framed).getScreenPosition().y) << c.step;
    }
    EXPECT_EQ(gd->getCustomDistrictCities("South Pine"), (std::vector<std::string>{"3", "1"}));
    // The district's production window takes the tour to its last page: in the head
    // office's country, where the company has its factory.
    gd->exec("UPDATE FactoryInfo SET Finish_Turns = 0 WHERE Company_ID = 0");
    choose("Combo_DistrictSelection_Country", gd->getCityCountryFromID(2));  // closes the map's windows
    ASSERT_FALSE(n("Window_District_Factory").getVisible());
    press("Button_DistrictSelection_Factory");
    ASSERT_TRUE(n("Window_District_Factory").getVisible());
    press("Button_District_Factory_Produce");
    ASSERT_TRUE(n("Window_District_FactoryMod_CarSelector").getVisible());
    EXPECT_EQ(core().tutorialStep, 5013);
    EXPECT_EQ(fake->step, 5013);
    EXPECT_EQ(fake->voices.back(), "TA_Districting-14.ogg");
    // Close ends the tour for this game, and no frame is left behind.
    press("Button_DistrictSelection_Close");
    EXPECT_EQ(core().tutorialStep, -1);
    EXPECT_EQ(fake->step, -1);
    EXPECT_FALSE(n("Window_TutorialNormal").getVisible());
    EXPECT_TRUE(gd->getFinishedTutorial("Districting1"));
    for (const char* frame : {"transparentTutorial", "Image_Tutorial_HighlightRed", "Image_Tutorial_HighlightYellow",
                              "Image_Tutorial_HighlightGreen", "Image_Tutorial_HighlightBlue"})
        EXPECT_FALSE(n(frame).getVisible()) << frame;
}

// The district selection window closed by its title bar's cross or by Escape while the tour
// waits on it closes as its Close button does: the tour ends and leaves no frame behind.
TEST_F(MapCoreTest, ClosingTheDistrictWindowByItsCrossOrEscapeEndsTheTourWithoutAFrameLeft) {
    enum class Way { Cross, Escape, EscapeWithAnotherWindowInFocus };
    for (Way way : {Way::Cross, Way::Escape, Way::EscapeWithAnotherWindowInFocus}) {
        SCOPED_TRACE(static_cast<int>(way));
        fake->video.tutorials = true;
        gd->exec("DELETE FROM GameInfo WHERE GameInfo_Varible = 'Districting1'");
        screen.reset();
        startMap();
        press("Button_UpperPanel_Districting");
        press("Button_MainTutorial_Start_Yes");
        for (int go = 0; go < 10 && core().tutorialStep < 5003; ++go) press("Button_TutorialStuff_TutorialNormalGo");
        ASSERT_EQ(core().tutorialStep, 5003);
        // Go at a page that waits only hides the page; its frame stays on the button.
        press("Button_TutorialStuff_TutorialNormalGo");
        ASSERT_TRUE(n("Image_Tutorial_HighlightRed").getVisible());
        auto& selection = n<gui::Window>("Win_DistrictSelection");
        if (way == Way::Escape) {
            screen->sheet()->focusWindow(&selection);
            screen->onEscape();
        } else if (way == Way::EscapeWithAnotherWindowInFocus) {
            // A window without a title bar in focus goes with the titled one in front.
            auto& legend = n<gui::Window>("MapLegend");
            legend.show();
            screen->sheet()->focusWindow(&legend);
            screen->onEscape();
            EXPECT_FALSE(legend.getVisible());
        } else {
            selection.getTitleBar()->getCloseButton()->onMouseClicked();
            selection.getTitleBar()->getCloseButton()->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
        }
        EXPECT_FALSE(selection.getVisible());
        EXPECT_FALSE(n("Window_DistrictInfo").getVisible());
        EXPECT_EQ(core().tutorialStep, -1);
        EXPECT_TRUE(gd->getFinishedTutorial("Districting1"));
        for (const char* frame : {"transparentTutorial", "Image_Tutorial_HighlightRed", "Image_Tutorial_HighlightYellow",
                                  "Image_Tutorial_HighlightGreen", "Image_Tutorial_HighlightBlue"})
            EXPECT_FALSE(n(frame).getVisible()) << frame;
    }
}

TEST_F(MapCoreTest, ThreeNoesToAnOfferMeanLeaveMeAlone) {
    fake->video.tutorials = true;
    for (int visit = 1; visit <= 3; ++visit) {
        screen->exit();
        screen->enter();
        screen->selectCity("2");
        press("Button_CityInfo_Branch");
        ASSERT_TRUE(n("Window_MainTutorial_Start").getVisible()) << visit;
        EXPECT_EQ(textOf("Label_MainTutorial_Start"), fake->words.at(8998));
        press("Button_MainTutorial_Start_No");
        EXPECT_FALSE(n("Window_MainTutorial_Start").getVisible());
        EXPECT_EQ(fake->tutorialDeclines("tutStarter_BranchDetails"), std::min(visit, 2));
        EXPECT_EQ(gd->getFinishedTutorial("BranchDetails1"), visit == 3) << visit;
    }
}

TEST_F(MapCoreTest, ClosingTheWindowOfAMainTutorialStepStepsItBack) {
    fake->video.tutorials = true;
    fake->step = 200;
    screen->selectCity("2");
    press("Button_CityInfo_Factories");
    ASSERT_TRUE(n("Window_Factory").getVisible());
    // Step 203 is on screen over the production window; closing it too early goes back to
    // step 202, whose frame is on the factory window's Produce button.
    core().tutorialStep = 204;
    n("Window_FactoryMod_CarSelector").show();
    n("Window_FactoryMod_CarSelector").hide();
    EXPECT_EQ(core().tutorialStep, 203);
    EXPECT_FALSE(n("Window_TutorialNormal").getVisible());
    auto& red = n("Image_Tutorial_HighlightRed");
    EXPECT_TRUE(red.getVisible());
    EXPECT_EQ(red.getScreenPosition().x, n("Button_Factory_Produce").getScreenPosition().x);
    EXPECT_EQ(red.getScreenPosition().y, n("Button_Factory_Produce").getScreenPosition().y);
}

TEST_F(MapCoreTest, TutorialPagesArePlacedBesideTheirWindows) {
    gui::Sheet& sh = *screen->sheet();
    TutorialSystem& t = fake->tutorial;
    auto& tut = n<gui::Window>("Window_TutorialNormal");
    // Step 201: flush right of the city window, whatever the screen's width.
    n("Window_CityInfo").setPosition(900, 50);
    t.showWorldMapStep(201, sh);
    EXPECT_EQ(tut.getScreenPosition().x, 900 + n("Window_CityInfo").getWidth());
    EXPECT_EQ(tut.getScreenPosition().y, 50);
    // Step 202 on a sheet 1201 wide halves the factory window's x; at 1200 it stays.
    sh.setSize(1200, 768);
    n("Window_Factory").setPosition(600, 48);
    t.showWorldMapStep(202, sh);
    EXPECT_EQ(n("Window_Factory").getScreenPosition().x, 600);
    sh.setSize(1201, 768);
    t.showWorldMapStep(202, sh);
    EXPECT_EQ(n("Window_Factory").getScreenPosition().x, 300);
    EXPECT_EQ(tut.getScreenPosition().x, 300 + n("Window_Factory").getWidth());
    // Step 4000: the marketing window and the tutorial side by side, centred, 10 apart.
    sh.setSize(1280, 768);
    t.showWorldMapStep(4000, sh);
    const float mw = n("Window_Marketing").getWidth(), tw = tut.getWidth();
    EXPECT_EQ(n("Window_Marketing").getScreenPosition().x, (1280 - (mw + tw + 20)) / 2);
    EXPECT_EQ(tut.getScreenPosition().x, n("Window_Marketing").getScreenPosition().x + mw + 10);
    EXPECT_FALSE(n("transparentTutorial").getVisible());
    // A step without a page takes the tutorial down.
    for (int step : {-1, 0}) {
        t.showWorldMapStep(4001, sh);
        t.showWorldMapStep(step, sh);
        EXPECT_FALSE(tut.getVisible()) << step;
        EXPECT_FALSE(n("transparentTutorial").getVisible()) << step;
        EXPECT_FALSE(n("Image_Tutorial_HighlightRed").getVisible()) << step;
    }
}

TEST_F(MapCoreTest, HelpButtonsShowTheirWordsOrTheirPutTogetherTexts) {
    ui::WorldMapHelp* help = core().help();
    ASSERT_NE(help, nullptr);
    // Every row's button is on the sheet (the lookup guard would fail the test otherwise).
    EXPECT_EQ(help->helpButtons().size(), ui::worldMapHelpTable().size());
    const auto& w = fake->words;
    const std::pair<const char*, std::string> rows[] = {
        {"Button_Map_Legend_Help", w.at(16000)},
        {"Button_CityInfo_Tax_Help", w.at(16053)},
        {"Button_MapPopulation_Help", fake->formatWord(16031, w.at(20038))},
        {"Button_MapEconomics_Help", fake->formatWord(16026, w.at(20036), w.at(20037))},
        {"Button_ViewComp_VehicleLists_Help",
         fake->formatWord(16120, w.at(20028), w.at(20029), w.at(20030), w.at(20031))},
    };
    for (const auto& [button, shown] : rows) {
        press(button);
        EXPECT_EQ(textOf("Label_TutorialStuff_TutorialNormalText"), shown) << button;
        EXPECT_TRUE(n("Window_TutorialNormal").getVisible()) << button;
        // The tutorial's voice controls are not offered with a help text.
        EXPECT_FALSE(n("Button_TutorialStuff_TutorialNormal_PlayAudio").getVisible()) << button;
    }
    EXPECT_TRUE(logged("id: 16120"));
    EXPECT_EQ(help->getCompositeHelpText(-1), "Failed");
}

TEST_F(MapCoreTest, TheBranchListsWhatCompetesWithItsPickedVehicle) {
    // The player's roadster and a rival's sedan sold in Oakton, with used sedans last.
    gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Creator_ID, Name, Trim, Chassis_ID, Engine_ID, Gearbox_ID, "
             "CarType, unitcost, manureq, Status, Completion_Time, isRaceCar, YearBuilt) VALUES "
             "(901, 0, 0, 'Roadster', 'Oak', 1, 1, 1, 'Sedan', 900, 20, 1, 0, 0, 1920), "
             "(903, 1, 1, 'Wagon', 'Elm', 1, 1, 1, 'Sedan', 900, 20, 1, 0, 0, 1919)");
    gd->exec("INSERT INTO BranchInfo (Branch_ID, Company_ID, Creator_ID, City_ID) VALUES (900, 1, 1, 2)");
    gd->exec("INSERT INTO CarDistro (Index_ID, Company_ID, City_ID, Branch_ID, Car_ID, Car_Name, Car_Trim, CarType, "
             "SellPrice, Sold_This_Month) VALUES (9000, 1, 2, 900, 903, 'Wagon', 'Elm', 'Sedan', 2500, 7)");
    screen->selectCity("2");
    press("Button_CityInfo_Branch");
    press("Button_Branch_DistributeSelector");
    auto& cars = n<gui::List>("List_BranchMod_CarSelection_AviableCars");
    int roadster = -1;
    for (int i = 0; i < static_cast<int>(cars.getNumberOfItems()); ++i)
        if (dynamic_cast<gui::TextUser*>(cars.getItem(i))->getText().find("Roadster") != std::string::npos) roadster = i;
    ASSERT_GE(roadster, 0);
    cars.selectItem(roadster);
    auto& list = n<gui::List>("List_BS_CarSelection_Competition");
    ASSERT_GE(list.getNumberOfItems(), 2);
    auto rowText = [&](int i) { return dynamic_cast<gui::TextUser*>(list.getItem(i))->getText(); };
    EXPECT_EQ(rowText(0).rfind("Model", 0), 0u);
    EXPECT_NE(rowText(1).find("1919 Elm Wagon"), std::string::npos) << rowText(1);
    // Used vehicles close the list with no price or ratings of their own.
    const std::string last = rowText(list.getNumberOfItems() - 1);
    EXPECT_EQ(last.rfind("---- ", 0), 0u) << last;
    EXPECT_NE(last.find(fake->words.at(108)), std::string::npos) << last;
    EXPECT_EQ(textOf("Label_BranchSelected_Competition_Page"), fake->formatWord(13812, 1, 1));
    press("Button_BranchSelected_Competition_PageRight");
    EXPECT_EQ(core().branchCompetitionPage, 1);
}

TEST_F(MapCoreTest, TheMonthsReportOpensOnlyOnceItIsWritten) {
    std::remove((gd->reportFolder + "turn.lock").c_str());
    press("Button_UpperPanel_Reports");
    EXPECT_TRUE(n("Window_Warning").getVisible());
    EXPECT_EQ(textOf("Label_WarningInfo"), fake->words.at(48));
    EXPECT_EQ(fake->sounds.back(), "Error");
    EXPECT_FALSE(n("Window_WebBrowser_ReportsA").getVisible());
    EXPECT_TRUE(fake->loaded.empty());

    writeFile(gd->reportFolder + "turn.lock", std::to_string(gd->getCurrentYear(true) * 12 + gd->getCurrentTurn(true)));
    press("Button_UpperPanel_Reports");
    ASSERT_FALSE(fake->loaded.empty());
    EXPECT_EQ(fake->loaded.back().first, 2);
    const std::string url = fake->loaded.back().second;
    EXPECT_EQ(url.substr(url.size() - 25), "/simplyMonthlyReport.html");
    EXPECT_TRUE(n("Window_WebBrowser_ReportsA").getVisible());
    EXPECT_EQ(n<gui::Window>("Window_WebBrowser_ReportsA").getTitleBarText(), fake->words.at(1294));
    // A save's folder name goes into the address percent-encoded: its "#" starts no fragment.
    const std::string folder = gd->reportFolder;
    const std::string renamed = folder.substr(0, folder.find_last_of('/', folder.size() - 2) + 1) + "Two #2 Words/";
    std::filesystem::create_directories(renamed);
    std::filesystem::copy_file(folder + "turn.lock", renamed + "turn.lock");
    gd->reportFolder = renamed;
    press("Button_UpperPanel_Reports");
    EXPECT_NE(fake->loaded.back().second.find("/Two%20%232%20Words/simplyMonthlyReport.html"), std::string::npos)
        << fake->loaded.back().second;
    gd->reportFolder = folder;
}

TEST_F(MapCoreTest, TheReportBrowsersStepBackAndForwardThroughTheirPages) {
    const std::vector<std::string> buttons = {"Button_WebBrowser_ReportsA_Back", "Button_WebBrowser_ReportsA_Forward",
                                              "Button_WebBrowser_ReportsB_Back", "Button_WebBrowser_ReportsB_Forward"};
    for (const std::string& b : buttons) {
        EXPECT_EQ(textOf(b), fake->words.at(b.substr(b.size() - 4) == "Back" ? 38 : 66)) << b;
        press(b);
    }
    EXPECT_EQ(fake->navigations, buttons);
}

TEST_F(MapCoreTest, WindowsStartCentredAndTheirPointerHoldsCityPicking) {
    // The layout is kept automatically and none is kept yet: the big windows start centred.
    for (const char* name : {"Window_HotKeys", "Window_Marketing", "Window_Contracts_AssingOverview", "Window_ViewCar_Info",
                             "Win_Assign_EngineContracting_Factory", "Window_District_FactoryMod_CarSelector",
                             "Window_Marketing_District", "Window_ViewComp_District"}) {
        EXPECT_TRUE(centred(name)) << name;
    }
    auto& reports = n<gui::Window>("Window_WebBrowser_ReportsA");
    EXPECT_NEAR(reports.getPosition().y, (768 - reports.getHeight()) / 2 + 20, 1);  // centring keeps whole pixels
    // The pointer over the district window or a city window button picks no city.
    for (const char* w : {"Win_DistrictSelection", "Button_CityInfo_Branch"}) {
        n(w).fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_ENTER);
        EXPECT_FALSE(screen->mapClicksAllowed()) << w;
        n(w).fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_LEAVE);
        EXPECT_TRUE(screen->mapClicksAllowed()) << w;
    }
    // A district window closed under the pointer gives the map back; the picking panels and the
    // district editor's windows never hold the map by the pointer (they hold it by being open).
    press("Button_UpperPanel_Districting");
    n("Win_DistrictSelection").fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_ENTER);
    press("Button_DistrictSelection_Close");
    EXPECT_TRUE(screen->mapClicksAllowed());
    for (const char* w : {"DistrictSelectionPanel", "DistrictSelectionPanelEdit"}) {
        n(w).show();
        n(w).fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_ENTER);
        n(w).hide();
        EXPECT_TRUE(screen->mapClicksAllowed()) << w;
    }
}

// A click picks a city only while no window is open over the map but the city's own two, the
// tutorial page, the first report browser and the map's panels; a map mode's legend holds it.
TEST_F(MapCoreTest, OnlyTheCitysWindowsThePageTheReportAndThePanelsLetAClickThrough) {
    const struct {
        const char* window;
        bool picks;
    } cases[] = {{"Window_CityPopup", true},  {"Window_CityInfo", true},  {"Window_TutorialNormal", true},
                 {"Window_WebBrowser_ReportsA", true}, {"MapPanel", true}, {"transparentTutorial", true},
                 {"MapLegend", false}, {"Window_WebBrowser_ReportsB", false}, {"Window_Factory", false}};
    ASSERT_TRUE(screen->mapClicksAllowed());
    for (const auto& c : cases) {
        n(c.window).show();
        EXPECT_EQ(screen->mapClicksAllowed(), c.picks) << c.window;
        n(c.window).hide();
    }
}

namespace {

// Where each help button of the map's windows stands: the window or panel that holds
// what it explains.
struct HelpPlace {
    const char* container;
    std::vector<const char*> buttons;
};

const HelpPlace kHelpPlaces[] = {
    {"MapLegend", {"Button_Map_Legend_Help"}},
    {"MapPanel",
     {"Button_MapEconomics_Help", "Button_MapEconomicsGrowth_Help", "Button_MapInfrastructure_Help",
      "Button_MapManufacturing_Help", "Button_MapManufacturingGrowth_Help", "Button_MapPopulation_Help",
      "Button_MapPopulationGrowth_Help", "Button_MapWars_Help", "Button_MapAI_Help"}},
    {"Win_DistrictSelection",
     {"Button_DistrictSelection_Country_Help", "Button_DistrictSelection_District_Help",
      "Button_DistrictSelection_CreateDistrict_Help", "Button_DistrictSelection_Factory_Help",
      "Button_DistrictSelection_Branch_Help", "Button_DistrictSelection_Marketing_Help",
      "Button_DistrictSelection_Competition_Help"}},
    {"Window_CityInfo",
     {"Button_CityInfo_Population_Help", "Button_CityInfo_PerCapita_Help", "Button_CityInfo_Growth_Help",
      "Button_CityInfo_Infrastructure_Help", "Button_CityInfo_Manufacturing_Help",
      "Button_CityInfo_ManufacturingGrowth_Help", "Button_CityInfo_Resources_Help", "Button_CityInfo_Fuel_Help",
      "Button_CityInfo_Labor_Skill_Help", "Button_CityInfo_Labor_Wage_Help", "Button_CityInfo_Government_Help",
      "Button_CityInfo_Tax_Help", "Button_CityInfo_ImportTax_Help"}},
    {"Panel_FactorViewDetails", {"Button_Factory_ViewDetails_Help", "Button_FactoryView_Header_Help", "Button_FactoryView_Scrap_Help"}},
    {"Panel_FactoryBuild",
     {"Button_FactoryBuild_BuildHeader_Help", "Button_BuildFactory_ProductionCapacity_Help",
      "Button_BuildFactory_Tech_Help", "Button_BuildFactory_MonthlyCost_Help", "Button_BuildFactory_EstHeader_Help",
      "Button_BuildFactory_IdleCost_Help"}},
    {"Panel_FactoryResize",
     {"Button_Factory_Expand_Help", "Button_ResizeFactory_ResizeHeader_Help", "Button_ResizeFactory_FactoryLines_Help",
      "Button_ResizeFactory_Tech_Help", "Button_ResizeFactory_MonthlyCost_Help", "Button_ResizeFactory_IdleCost_Help",
      "Button_ResizeFactory_EstHeader_Help"}},
    {"Panel_FactoryMod", {"Button_Factory_Retool_Help"}},
    {"Panel_FactorySell", {"Button_Factory_Sell_Help"}},
    {"Panel_FactoryUpgrade",
     {"Button_Factory_Upgrade_Help", "Button_FactoryUpgrade_UpperHeader_Help", "Button_FactoryUpgrade_Lower_Help"}},
    {"Window_FactoryMod_CarSelector",
     {"Button_Factory_Produce_Help", "Button_FactoryMod_CarSelector_Filters_Help",
      "Button_MM_FactorySelectedVehicle_Header_Help"}},
    {"Panel_FactoryMod_Production",
     {"Button_FactoryMod_CarSelector_SelectedVehicle_Help", "Button_FactoryMod_CarSelector_Lines_Help",
      "Button_FactoryMod_LinesHeader_Help", "Button_FactoryMod_ProductionSpeedHeader_Help",
      "Button_FactoryMod_Production_Amount_Help"}},
    {"Panel_BranchView",
     {"Button_Branch_View_Help", "Button_Branch_QD_HeaderBranch_Help", "Button_Branch_QD_Dealers_Add_VAL_Help"}},
    {"Panel_BranchBuilder",
     {"Button_Branch_Resize_Help", "Button_Branch_BuildBranch_Header_Help",
      "Button_Branch_BuildBranch_DealerResources_Help", "Button_Branch_BuildBranch_SalesResources_Help",
      "Button_Branch_BuildBranch_EstHeader_Help", "Button_Branch_BuildBranch_CloneBranch_Help"}},
    {"Panel_BranchMod", {"Button_Branch_Retool_Help"}},
    {"Panel_BranchClose", {"Button_Branch_Close_Help"}},
    {"Window_BranchMod_CarSelector",
     {"Button_Branch_DistributeSelector_Help", "Button_BranchMod_CarSelector_AvailableHeader_Help",
      "Button_ModBranch_SellFor_SellPrice_Help", "Button_BranchMod_Buttons_Help",
      "Button_BranchSelected_CompetitionHeader_Help", "Button_BranchSelectedVehicle_Bottom_Help",
      "Button_BS_BranchSelected_OnlyUnitVal_Help", "Button_BranchMod_CarSelector_CarTypes_Help",
      "Button_BS_BranchSelected_TotalCost_Help", "Button_BS_BranchSelected_Transport_Help",
      "Button_BranchSelectedVehicle_Profit_Help"}},
    {"SetDistancePanel", {"Button_SDP_ShipDist_Help", "Button_SDP_Lock_Help"}},
    {"SetDistancePanelInfo",
     {"Button_SetDistancePanelInfo_ShippingArea_Help", "Button_SetDistancePanelInfo_Sales_Help",
      "Button_SetDistancePanelInfo_LostSales_Help"}},
    {"Panel_BranchShipping",
     {"Button_BranchShipping_SetShippingDistance_Help", "Button_BranchShipping_Inherit_Help",
      "Button_Branch_SetShipping_Help"}},
    {"Panel_BranchShipping_District",
     {"Button_ModBranch_SetShippingDistrict_Help", "Button_BranchShipping_SetShippingDistrict_Help",
      "Button_BranchShipping_Inherit_Help_District", "Button_Branch_SetShipping_District_Help"}},
    {"Window_ViewCar_Info", {"Button_ViewCarInfo_Header_Help"}},
    {"Window_Marketing", {"Button_MarketingAreaStatsHeader_Help", "Button_Market_Budget_Help"}},
    {"Window_Marketing_District", {"Button_MarketingAreaStatsHeader_District_Help", "Button_Market_Budget_District_Help"}},
    {"Window_ViewComp",
     {"Button_ViewComp_Companies_Help", "Button_ViewComp_VehicleTypes_Help", "Button_ViewComp_VehicleLists_Help"}},
    {"Window_ViewComp_District",
     {"Button_ViewComp_Companies_District_Help", "Button_ViewComp_VehicleTypes_District_Help",
      "Button_ViewComp_VehicleLists_District_Help"}},
    {"Window_BranchMod_CarSelector_District",
     {"Button_BranchMod_CarSelector_AvailableHeader_District_Help", "Button_BS_BranchSelected_VehicleName_District_Help",
      "Button_BS_BranchSelected_OnlyUnit_District_Help", "Button_ModBranch_SetShippingDistrict_District_Help",
      "Button_ModBranch_SellFor_SellPrice_District_Help", "Button_BranchMod_CarSelector_CarTypes_District_Help",
      "Button_BS_BranchSelected_TotalCost_District_Help", "Button_BranchSelectedVehicle_Profit_District_Help",
      "Button_ModBranch_SellFor_Check_District_Help", "Button_BS_BranchSelected_CompetitionHeader_District_Help"}},
    {"Panel_BranchView_District",
     {"Button_Branch_View_District_Help", "Button_Branch_QD_HeaderBranch_District_Help",
      "Button_Branch_QD_Dealers_Add_VAL_District_Help", "Button_Branch_DistributeSelector_District_Help"}},
    {"Panel_BranchBuilder_District",
     {"Button_Branch_Build_District_Help", "Button_Branch_Resize_District_Help",
      "Button_Branch_BuildBranch_Header_District_Help", "Button_Branch_BuildBranch_DealerResources_District_Help",
      "Button_Branch_BuildBranch_SalesResources_District_Help", "Button_Branch_BuildBranch_EstHeader_District_Help"}},
    {"Panel_BranchMod_District", {"Button_Branch_Retool_District_Help"}},
    {"Panel_BranchClose_District", {"Button_Branch_Close_District_Help"}},
    {"Panel_District_FactorViewDetails",
     {"Button_District_Factory_ViewDetails_Help", "Button_District_FactoryView_Header_Help",
      "Button_District_FactoryView_Scrap_Help"}},
    {"Panel_District_FactoryBuild",
     {"Button_District_Factory_Build_Help", "Button_District_FactoryBuild_BuildHeader_Help",
      "Button_District_BuildFactory_ProductionCapacity_Help", "Button_District_BuildFactory_Tech_Help",
      "Button_District_BuildFactory_MonthlyCost_Help", "Button_District_BuildFactory_EstHeader_Help",
      "Button_BuildFactory_IdleCost_District_Help"}},
    {"Panel_District_FactoryResize",
     {"Button_District_Factory_Expand_Help", "Button_District_ResizeFactory_ResizeHeader_Help",
      "Button_District_ResizeFactory_FactoryLines_Help", "Button_District_ResizeFactory_Tech_Help",
      "Button_District_ResizeFactory_MonthlyCost_Help", "Button_ResizeFactory_IdleCost_District_Help",
      "Button_District_ResizeFactory_EstHeader_Help"}},
    {"Panel_District_FactoryMod", {"Button_District_Factory_Retool_Help"}},
    {"Panel_District_FactoryUpgrade",
     {"Button_District_Factory_Upgrade_Help", "Button_District_FactoryUpgrade_UpperHeader_Help",
      "Button_District_FactoryUpgrade_Lower_Help"}},
    {"Panel_District_FactorySell", {"Button_District_Factory_Sell_Help"}},
    {"Window_District_FactoryMod_CarSelector",
     {"Button_District_FactoryMod_CarSelector_Filters_Help", "Button_District_MM_FactorySelectedVehicle_Header_Help"}},
    {"Panel_District_FactoryMod_Production",
     {"Button_District_Factory_Produce_Help", "Button_District_FactoryMod_CarSelector_Lines_Help",
      "Button_District_FactoryMod_LinesHeader_Help", "Button_District_FactoryMod_ProductionSpeedHeader_Help",
      "Button_District_FactoryMod_Production_Amount_Help"}},
    {"Window_Contracts_AssingOverview", {"Button_Contracts_AssingOverview_Header_Help"}},
    {"Panel_Contracts_AssingOverview_Vehicles", {"Button_Contracts_AssingOverview_Vehicles_Help"}},
    {"Window_DistrictInfo",
     {"Button_DistrictInfo_Cities_Help", "Button_DistrictInfo_Branches_Help", "Button_DistrictInfo_Factory_Help",
      "Button_DistrictInfo_Population_Help", "Button_DistrictInfo_PerCapita_Help", "Button_DistrictInfo_Growth_Help",
      "Button_DistrictInfo_Infrastructure_Help", "Button_DistrictInfo_Manufacturing_Help",
      "Button_DistrictInfo_ManufacturingGrowth_Help", "Button_DistrictInfo_Resources_Help",
      "Button_DistrictInfo_Fuel_Help", "Button_DistrictInfo_Labor_Skill_Help", "Button_DistrictInfo_Labor_Wage_Help"}},
};

// Rows whose window, panel or field this map does not have: reached by name. Every row has
// its place now; one added without it belongs here.
const std::set<std::string> kHelpWithoutPlace = {};

bool takesClicks(gui::Widget* w) {
    return dynamic_cast<gui::Button*>(w) || dynamic_cast<gui::ScrollBar*>(w) || dynamic_cast<gui::TextBox*>(w) ||
           dynamic_cast<gui::ComboBox*>(w) || dynamic_cast<gui::List*>(w) || dynamic_cast<gui::CheckBox*>(w);
}

void collect(gui::Widget* w, std::vector<gui::Widget*>& out) {
    for (gui::Widget* c : w->getChildren()) {
        out.push_back(c);
        collect(c, out);
    }
}

// The nearest panel around a widget inside its window (the window itself when none).
gui::Widget* panelOf(gui::Widget* w) {
    for (gui::Widget* p = w->getParent(); p; p = p->getParent())
        if (dynamic_cast<gui::Panel*>(p) || dynamic_cast<gui::Window*>(p)) return p;
    return nullptr;
}

// The window around a widget; for a panel of the screen itself, that panel.
gui::Widget* windowOf(gui::Widget* w) {
    gui::Widget* top = nullptr;
    for (gui::Widget* p = w->getParent(); p && p->getParent(); p = p->getParent()) {
        if (dynamic_cast<gui::Window*>(p)) return p;
        top = p;
    }
    return top;
}

}  // namespace

TEST_F(MapCoreTest, EveryHelpRowShowsItsTextAndNoRawId) {
    ui::WorldMapHelp* help = core().help();
    ASSERT_NE(help, nullptr);
    const auto& rows = ui::worldMapHelpTable();
    ASSERT_EQ(rows.size(), 170u);
    std::set<std::string> names;
    int composite = 0;
    for (const auto& row : rows) {
        EXPECT_TRUE(names.insert(row.buttonName).second) << "twice: " << row.buttonName;
        if (row.textId < 0) ++composite;
    }
    EXPECT_EQ(composite, 38);
    // Each row's button stands inside the window or panel of what it explains, or the
    // map lacks that window; no row is left out of both.
    gui::Sheet& sh = *screen->sheet();
    std::map<std::string, std::string> placed;
    for (const HelpPlace& place : kHelpPlaces)
        for (const char* b : place.buttons) placed[b] = place.container;
    for (const auto& row : rows) {
        const bool onSheet = sh.findWidget(row.buttonName, false) != nullptr;
        if (kHelpWithoutPlace.count(row.buttonName)) {
            EXPECT_FALSE(onSheet) << row.buttonName << " is on the sheet now: give it its place";
            continue;
        }
        ASSERT_TRUE(placed.count(row.buttonName)) << row.buttonName;
        ASSERT_TRUE(onSheet) << row.buttonName;
        gui::Widget* button = sh.findWidget(row.buttonName);
        bool inside = false;
        for (gui::Widget* p = button->getParent(); p; p = p->getParent())
            if (p->getName() == placed[row.buttonName]) inside = true;
        EXPECT_TRUE(inside) << row.buttonName << " is not inside " << placed[row.buttonName];
        // The same size as the other help buttons, whole inside its window, and on no
        // control of its window that can show at the same time (the panels of a window
        // take turns; a help button that stands in for another is shown in its turn).
        EXPECT_EQ(button->getWidth(), n("Button_Map_Legend_Help").getWidth()) << row.buttonName;
        EXPECT_EQ(button->getHeight(), n("Button_Map_Legend_Help").getHeight()) << row.buttonName;
        gui::Widget* win = windowOf(button);
        ASSERT_NE(win, nullptr) << row.buttonName;
        const gui::Rect ws = win->getScreenRect(), wc = win->getClientRect();
        const gui::Rect client(ws.x + wc.x, ws.y + wc.y, wc.width, wc.height);
        const gui::Rect r = button->getScreenRect();
        EXPECT_EQ(client.intersect(r), r) << row.buttonName << " sticks out of " << win->getName();
        std::vector<gui::Widget*> all;
        collect(win, all);
        for (gui::Widget* other : all) {
            if (other == button || !takesClicks(other)) continue;
            gui::Widget* a = panelOf(button);
            gui::Widget* b = panelOf(other);
            if (a != b && !dynamic_cast<gui::Window*>(a) && !dynamic_cast<gui::Window*>(b)) continue;
            if (other->getVisible() != button->getVisible() && other->getParent() == button->getParent() &&
                other->getName().find("_Help") != std::string::npos)
                continue;
            EXPECT_TRUE(r.intersect(other->getScreenRect()).empty()) << row.buttonName << " lies on " << other->getName();
        }
    }
    const auto& w = fake->words;
    for (const auto& row : rows) {
        // A button on the sheet is pressed; the others are reached by name, as the click does.
        if (sh.findWidget(row.buttonName, false)) press(row.buttonName);
        else help->onHelpButtonClicked(row.buttonName);
        const std::string shown = textOf("Label_TutorialStuff_TutorialNormalText");
        if (row.textId >= 0) {
            ASSERT_TRUE(w.count(row.textId)) << row.buttonName << " has no word " << row.textId;
            EXPECT_EQ(shown, w.at(row.textId)) << row.buttonName;
        } else {
            const std::vector<int> parts = ui::worldMapCompositeWords(row.textId);
            ASSERT_FALSE(parts.empty()) << row.buttonName;
            for (int part : parts) EXPECT_TRUE(w.count(part)) << row.buttonName << " lacks word " << part;
            EXPECT_EQ(shown, help->getCompositeHelpText(row.textId)) << row.buttonName;
            EXPECT_EQ(shown.find('{'), std::string::npos) << row.buttonName << ": " << shown;
        }
        EXPECT_FALSE(shown.empty()) << row.buttonName;
        EXPECT_NE(shown, "Failed") << row.buttonName;
        EXPECT_TRUE(n("Window_TutorialNormal").getVisible()) << row.buttonName;
        EXPECT_EQ(n<gui::Window>("Window_TutorialNormal").getTitleBarText(), w.at(2700)) << row.buttonName;
    }
    // A button without a row shows "failed".
    help->onHelpButtonClicked("Button_Nowhere_Help");
    EXPECT_EQ(textOf("Label_TutorialStuff_TutorialNormalText"), "failed");
}

TEST_F(MapCoreTest, PutTogetherHelpTextsFollowTheirPieces) {
    ui::WorldMapHelp* help = core().help();
    const auto& w = fake->words;
    const std::pair<const char*, std::string> rows[] = {
        // The city header formats with nothing, the district's with its own piece.
        {"Button_BranchMod_CarSelector_AvailableHeader_Help", fake->formatWord(16070, std::string())},
        {"Button_BranchMod_CarSelector_AvailableHeader_District_Help", fake->formatWord(16070, w.at(20045))},
        {"Button_FactoryMod_LinesHeader_Help", fake->formatWord(16038, std::string())},
        {"Button_District_FactoryMod_LinesHeader_Help", fake->formatWord(16038, w.at(20046))},
        // Four pieces apart by blank lines, no format word.
        {"Button_ModBranch_SellFor_Check_District_Help",
         w.at(20039) + "\n\n" + w.at(20000) + "\n\n" + w.at(20002) + "\n\n" + w.at(20032)},
        {"Button_BranchSelectedVehicle_Bottom_Help",
         fake->formatWord(16085, w.at(20003), w.at(20004), w.at(20005), w.at(20006), w.at(20007), w.at(20008),
                          w.at(20009))},
        // Rows that take the word of another row.
        {"Button_Branch_BuildBranch_DealerResources_Help", w.at(16108)},
        {"Button_Branch_Resize_District_Help", w.at(16101)},
        {"Button_Branch_Build_District_Help", w.at(16100)},
        {"Button_CityInfo_ImportTax_Help", w.at(15827)},
    };
    for (const auto& [button, text] : rows) {
        help->onHelpButtonClicked(button);
        EXPECT_EQ(textOf("Label_TutorialStuff_TutorialNormalText"), text) << button;
    }
    // The four estimate headers share one text, and each click names it in the log.
    for (const char* b : {"Button_ResizeFactory_EstHeader_Help", "Button_BuildFactory_EstHeader_Help",
                          "Button_District_BuildFactory_EstHeader_Help", "Button_District_ResizeFactory_EstHeader_Help"}) {
        help->onHelpButtonClicked(b);
        EXPECT_EQ(textOf("Label_TutorialStuff_TutorialNormalText"), fake->formatWord(16068, w.at(20020))) << b;
    }
    EXPECT_TRUE(logged("id: 16068"));
}

TEST_F(MapCoreTest, TheHelpMenuOpensItsPagesAndSwitchesTutorials) {
    auto& panel = n<gui::Window>("TutorialPanel");
    const float y = panel.getPosition().y;
    press("Button_UpperPannel_Tutorials");
    EXPECT_TRUE(panel.getVisible());
    EXPECT_FLOAT_EQ(panel.getPosition().x, 1024 - 300);
    EXPECT_FLOAT_EQ(panel.getPosition().y, y);
    press("Button_UpperPannel_Tutorials");
    EXPECT_FALSE(panel.getVisible());

    // Each page: its browser and address, its window, the menu closed.
    const std::string video = fake->sitesPath() + "/VideoTutorials.html";
    const struct {
        const char* button;
        int browser;
        std::string url;
        const char* window;
        std::string title;
    } pages[] = {
        {"Button_Tutorial_Video", 3, video, "Window_WebBrowser_ReportsB",
         fake->words.at(44) + " (" + fake->words.at(69) + ")"},
        {"Button_Tutorial_Manual", 3, fake->pageAddress("wiki"), "Window_WebBrowser_ReportsB", fake->words.at(2702)},
        {"Button_MenuTutorials_Localization", 3, fake->pageAddress("translation"), "Window_WebBrowser_ReportsB",
         fake->words.at(2706)},
        {"Button_MenuTutorials_Chat", 1, fake->pageAddress("chat"), "Window_WebBrowser_Chat", fake->words.at(9999)},
    };
    for (const auto& p : pages) {
        press("Button_UpperPannel_Tutorials");
        press(p.button);
        ASSERT_FALSE(fake->loaded.empty()) << p.button;
        EXPECT_EQ(fake->loaded.back(), std::make_pair(p.browser, p.url)) << p.button;
        EXPECT_TRUE(n(p.window).getVisible()) << p.button;
        EXPECT_EQ(n<gui::Window>(p.window).getTitleBarText(), p.title) << p.button;
        EXPECT_FALSE(panel.getVisible()) << p.button;
    }
    // A chat already on the chat service keeps its conversation.
    fake->loaded.emplace_back(1, fake->pageAddress("chatBase") + "/room");
    const size_t before = fake->loaded.size();
    press("Button_MenuTutorials_Chat");
    EXPECT_EQ(fake->loaded.size(), before);
    // Closing the second report window turns it to the local video page.
    n("Window_WebBrowser_ReportsB").hide();
    EXPECT_EQ(fake->loaded.back(), std::make_pair(3, video));

    press("Button_Tutorial_HotKeys");
    EXPECT_TRUE(n("Window_HotKeys").getVisible());
    // The keys of every screen and the map's own keys in their own lists.
    EXPECT_NE(textOf("Label_HotKeys").find(fake->words.at(14058)), std::string::npos);
    EXPECT_EQ(textOf("Label_HotKeys").find(fake->words.at(14101)), std::string::npos);
    EXPECT_NE(textOf("Label_HotKeys_Locals").find(fake->words.at(14101)), std::string::npos);
    EXPECT_EQ(textOf("Label_HotKeys_Locals").find(fake->words.at(14058)), std::string::npos);

    // The switch: one of its two buttons shows, both leave the steps at -1.
    fake->video.tutorials = false;
    fake->step = 4001;
    press("Button_MenuTutorials_StartTutorial");
    EXPECT_TRUE(fake->video.tutorials);
    EXPECT_EQ(fake->step, -1);
    EXPECT_FALSE(n("Button_MenuTutorials_StartTutorial").getVisible());
    EXPECT_TRUE(n("Button_MenuTutorials_StopTutorial").getVisible());
    n("transparentTutorial").show();
    press("Button_MenuTutorials_StopTutorial");
    EXPECT_FALSE(fake->video.tutorials);
    EXPECT_EQ(core().tutorialStep, -1);
    EXPECT_FALSE(n("transparentTutorial").getVisible());
    EXPECT_TRUE(n("Button_MenuTutorials_StartTutorial").getVisible());
    EXPECT_FALSE(n("Button_MenuTutorials_StopTutorial").getVisible());
}

TEST_F(MapCoreTest, NotesAreStoredByHeadlineAndComeBackUnchanged) {
    press("Button_SidePanel_Notepad");
    EXPECT_TRUE(n("SidePanelNotes").getVisible());
    auto& list = n<gui::List>("List_SidePanel_Notepad");
    ASSERT_EQ(list.getNumberOfItems(), 1);
    EXPECT_EQ(textOf("TextBox_SidePanel_NotepadHead"), fake->words.at(355));
    auto write = [&](const std::string& head, const std::string& body) {
        n<gui::TextBox>("TextBox_SidePanel_NotepadHead").setText(head);
        n<gui::TextBox>("TextArea_SidePanel_NotepadBody").setText(body);
    };
    write("Dealer's plan", "Open in O'Hara's town'); DROP TABLE Notepad; --");
    press("Button_SidePanel_Notepad_Add");
    write("Second", "two");
    press("Button_SidePanel_Notepad_Add");
    // The same headline again replaces the first note and moves it to the end.
    write("Dealer's plan", "Open in O'Hara's town");
    press("Button_SidePanel_Notepad_Add");
    EXPECT_EQ(fake->sounds.back(), "Success");
    auto rowText = [&](int i) { return dynamic_cast<gui::TextUser*>(list.getItem(i))->getText(); };
    ASSERT_EQ(list.getNumberOfItems(), 3);
    EXPECT_EQ(rowText(0), fake->words.at(354));
    EXPECT_EQ(rowText(1), "Second");
    EXPECT_EQ(rowText(2), "Dealer's plan");
    write("", "");
    list.selectItem(2);
    EXPECT_EQ(textOf("TextBox_SidePanel_NotepadHead"), "Dealer's plan");
    EXPECT_EQ(textOf("TextArea_SidePanel_NotepadBody"), "Open in O'Hara's town");
    list.selectItem(0);
    EXPECT_EQ(textOf("TextArea_SidePanel_NotepadBody"), fake->words.at(356));
    // Deleting a headline no note has changes nothing; deleting a stored one removes it.
    write("Nobody", "");
    press("Button_SidePanel_Notepad_Delete");
    EXPECT_EQ(list.getNumberOfItems(), 3);
    write("Second", "");
    press("Button_SidePanel_Notepad_Delete");
    ASSERT_EQ(list.getNumberOfItems(), 2);
    EXPECT_EQ(rowText(1), "Dealer's plan");
    // Keys typed into the note are the note's, not the map's hot keys.
    screen->sheet()->setKeyboardListener(&n("TextArea_SidePanel_NotepadBody"));
    EXPECT_TRUE(screen->typing());
    // Opening again lists each note once.
    press("Button_SidePanel_Notepad_Close");
    EXPECT_FALSE(n("SidePanelNotes").getVisible());
    press("Button_SidePanel_Notepad");
    EXPECT_EQ(list.getNumberOfItems(), 2);
}

TEST_F(MapCoreTest, TheBottomPanelShowsOneDetailStripAtATime) {
    const std::pair<const char*, const char*> strips[] = {{"Button_BottomPanel_Cash", "BottomPanel_Cash"},
                                                          {"Button_BottomPanel_Stocks", "BottomPanel_Stock"},
                                                          {"Button_BottomPanel_Debt", "BottomPanel_Debt"},
                                                          {"Button_BottomPanel_Bill", "BottomPanel_Expenses"}};
    const char* backs[] = {"Button_BottomPannel_Back_Cash", "Button_BottomPannel_Back_Stock",
                           "Button_BottomPannel_Back_Debt", "Button_BottomPannel_Back_Expense"};
    for (int i = 0; i < 4; ++i) {
        press(strips[i].first);
        EXPECT_FALSE(n("BottomPanel").getVisible()) << strips[i].first;
        EXPECT_TRUE(n(strips[i].second).getVisible()) << strips[i].first;
        press(backs[i]);
        EXPECT_TRUE(n("BottomPanel").getVisible()) << backs[i];
        for (const auto& s : strips) EXPECT_FALSE(n(s.second).getVisible()) << backs[i];
    }
    // A back button with the main strip already shown leaves it so.
    press("Button_BottomPannel_Back_Debt");
    EXPECT_TRUE(n("BottomPanel").getVisible());
    press("Button_BottomPanel_Money_Warning");
    EXPECT_TRUE(n("Win_Design_Error").getVisible());
    EXPECT_EQ(n<gui::Window>("Win_Design_Error").getTitleBarText(), fake->words.at(373));
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->words.at(12367));
}

TEST_F(MapCoreTest, TheDraggedBoxIsDrawnOverTheMapUntilReleased) {
    EXPECT_FALSE(places.box);
    // From either corner: the same box, as fractions of the view.
    for (const auto& c : {std::array<float, 4>{0.25f, 0.5f, 0.75f, 0.25f}, std::array<float, 4>{0.75f, 0.25f, 0.25f, 0.5f}}) {
        core().showDragBox(c[0], c[1], c[2], c[3]);
        ASSERT_TRUE(places.box);
        EXPECT_EQ(*places.box, (std::array<float, 4>{0.25f, 0.25f, 0.75f, 0.5f}));
        EXPECT_TRUE(core().dragBoxShown());
    }
    core().hideDragBox();
    EXPECT_FALSE(places.box);
    EXPECT_FALSE(core().dragBoxShown());
}
