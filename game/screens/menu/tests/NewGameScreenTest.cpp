// The new-game screen: a picked city's window, map modes on the markers, and the
// company creator from its checks to the switch to the office.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "MenuFixture.h"
#include "gui/GUIManager.h"
#include "core/TextFitting.h"
#include "os/Portability.h"
#include "base/TextConversion.h"

using namespace menu;

class NewGameScreenTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        GameData& g = newGameData();
        NewGameOptions o;
        ASSERT_TRUE(g.createDB("Fresh", 1900, 1, o, true));
        screen = std::make_unique<NewGameScreen>(*fake, g, markers);
        screen->enter();
    }
    void TearDown() override {
        screen.reset();
        MenuFixture::TearDown();
    }
    template <class T = gui::Widget>
    T& n(const std::string& name) {
        return *dynamic_cast<T*>(screen->sheet()->findWidget(name));
    }
    void press(const std::string& name) { n(name).fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK); }
    // Types the two names and presses Start; the creation runs over the next two updates.
    void startCompany(const std::string& player, const std::string& company) {
        n<gui::TextBox>("TextBox_PC_PlayerName").setText(player);
        n<gui::TextBox>("TextBox_PC_CompanysName").setText(company);
        press("Button_PCCreator_Starts");
    }

    RecordingMarkers markers;
    std::unique_ptr<NewGameScreen> screen;
};

TEST_F(NewGameScreenTest, PickedCityShowsItsFigures) {
    screen->selectCity("2");
    EXPECT_TRUE(n("Window_CityInfo").getVisible());
    EXPECT_EQ(n<gui::TextUser>("Label_CityInfo_Name").getText(), "Oakton, Westland");
    EXPECT_EQ(n<gui::TextUser>("Label_CityInfo_Population_Value").getText(),
              addThousandsSeparators(value("SELECT CAST(City_POPULATION AS INTEGER) FROM CitiesInfo WHERE City_ID = 2")));
    EXPECT_EQ(n<gui::TextUser>("Label_CityInfo_Tax_Value").getText(), "10.0%");
    // Infrastructure grows with manufacturing growth, 1.0 in the fixture's script: it stays at
    // 40, which is not above the 3-star mark of 40.
    EXPECT_EQ(n<gui::Image>("Image_CityInfo_Infrastructure_Value").getImageName(), "2hstars.dds");
    EXPECT_EQ(fake->sounds.back(), "Ding");
    EXPECT_FLOAT_EQ(markers.scale, 2.0f);
}

TEST_F(NewGameScreenTest, MapModesColourTheMarkers) {
    press("Button_MapPopulation");
    EXPECT_TRUE(n("MapLegend").getVisible());
    ASSERT_EQ(markers.materials.size(), 3u);
    // About 102,000 people in 1900: between the limits 90,000 and 140,000.
    EXPECT_EQ(markers.materials[1], "map_dullyellow_city");
    press("Button_MapNormal");
    EXPECT_FALSE(n("MapLegend").getVisible());
}

TEST_F(NewGameScreenTest, CreatorChecksNamesThenFoundsTheCompanyAndSwitches) {
    screen->selectCity("2");
    press("Button_CityInfo_Select");
    EXPECT_TRUE(n("Panel_Player_Creation").getVisible());
    EXPECT_FALSE(n("Window_CityInfo").getVisible());
    EXPECT_EQ(n<gui::Image>("Image_PC_Selected_Logo").getImageName(), "arrow.png");
    press("Button_PCCreator_Starts");
    EXPECT_EQ(n<gui::TextUser>("Label_Win_Design_Error").getText(), fake->words[1789]);
    n<gui::TextBox>("TextBox_PC_PlayerName").setText("Pat");
    n<gui::TextBox>("TextBox_PC_CompanysName").setText("Oak Cars");
    screen->pressDefaultButton();
    screen->update();
    EXPECT_TRUE(n("Window_Warning").getVisible());
    screen->update();
    EXPECT_EQ(value("SELECT COMPANY_NAME FROM CompanyList WHERE ID = 0"), "Oak Cars");
    EXPECT_EQ(value("SELECT HQ_ID FROM CompanyList WHERE ID = 0"), "2");
    screen->update();
    EXPECT_TRUE(fake->states.empty());
    screen->update();
    ASSERT_EQ(fake->states.size(), 1u);
    EXPECT_EQ(fake->states[0], "OfficeState");
}

// A creation the database refuses says so with "Error" instead of leaving "Please wait" up as
// if it still ran, and the creator stays. What was made stays in the save, so a second Start
// waits again and fails the same way; nothing switches.
TEST_F(NewGameScreenTest, AFailedCreationIsToldAndSwitchesNowhere) {
    gd->exec("CREATE TABLE PlayerInfo (Player_Varible VARCHAR(64), Player_Data VARCHAR(64))");
    screen->selectCity("2");
    press("Button_CityInfo_Select");
    for (int attempt = 1; attempt <= 2; ++attempt) {
        startCompany("Pat", "Oak Cars");
        screen->update();
        EXPECT_EQ(n<gui::Window>("Window_Warning").getTitleBarText(), fake->words[1809]) << attempt;
        EXPECT_EQ(n<gui::TextUser>("Label_WarningInfo").getText(), fake->words[10859]) << attempt;
        fake->sounds.clear();
        screen->update();
        EXPECT_EQ(fake->sounds, std::vector<std::string>{"Error"}) << attempt;
        EXPECT_TRUE(n("Window_Warning").getVisible()) << attempt;
        EXPECT_EQ(n<gui::Window>("Window_Warning").getTitleBarText(), fake->words[1221]) << attempt;
        EXPECT_EQ(n<gui::TextUser>("Label_WarningInfo").getText(), fake->words[32913]) << attempt;
        for (int i = 0; i < 3; ++i) screen->update();
        EXPECT_TRUE(fake->states.empty()) << attempt;
        EXPECT_TRUE(n("Panel_Player_Creation").getVisible()) << attempt;
    }
    EXPECT_EQ(value("SELECT COUNT(*) FROM sqlite_master WHERE name = 'CompanyList'"), "0");
}

TEST_F(NewGameScreenTest, BackToTheMenuDeletesTheNewSave) {
    ASSERT_TRUE(os::fileExists(user + "SaveGames/Fresh.db"));
    press("Button_Return_Back");
    EXPECT_FALSE(os::fileExists(user + "SaveGames/Fresh.db"));
    screen->update();
    screen->update();
    EXPECT_EQ(fake->states.back(), "MenuState");
}

// The player's click on a tile (through the pointer, so the list's own action runs) chooses
// its logo in the drop-down and the picture.
TEST_F(NewGameScreenTest, ALogoTileChoosesItsLogoForTheCompany) {
    screen->selectCity("2");
    press("Button_CityInfo_Select");
    auto& tiles = n<gui::List>("List_Logos");
    ASSERT_EQ(tiles.getNumberOfItems(), 2u);
    gui::GUIManager pointer(gui::GUIManagerDesc{"NewGamePointer", {1024, 768}, 100});
    pointer.setActiveSheet(screen->sheet());
    const gui::Rect r = tiles.getItem(1)->getScreenRect();  // the logos in key order: Arrow, Star
    pointer.injectMousePosition(r.x + r.width / 2, r.y + r.height / 2);
    pointer.injectMouseButtonDown(gui::MB_Left);
    pointer.injectMouseButtonUp(gui::MB_Left);
    EXPECT_EQ(n<gui::ComboBox>("Combo_LogoSelecter").getText(), "Star");
    EXPECT_EQ(n<gui::Image>("Image_PC_Selected_Logo").getImageName(), "star.png");
    startCompany("Pat", "Oak Cars");
    screen->update();
    screen->update();
    EXPECT_EQ(value("SELECT LOGO FROM CompanyList WHERE ID = 0"), "star.png");
}

// A kept layout that lacks a widget the city window or the creator fills later stops the
// set-up when it is looked up, before the logos are listed; the missing name is logged.
TEST_F(NewGameScreenTest, AKeptLayoutWithoutAFilledWidgetStopsTheSetUpThere) {
    std::ifstream in(fake->sheetFolder() + "NGWorldMap.sheet");
    std::stringstream text;
    text << in.rdbuf();
    std::filesystem::create_directories(user + "Settings");
    fake->layouts.ng = true;
    guard.reset();  // the kept layouts lack a widget on purpose
    for (const std::string missing : {"Image_CityInfo_Flag", "Image_PC_Selected_Logo"}) {
        SCOPED_TRACE(missing);
        std::string sheet = text.str();
        const std::size_t at = sheet.find("<Image name=\"" + missing + "\"");
        ASSERT_NE(at, std::string::npos);
        sheet.erase(at, sheet.find('\n', at) - at);
        writeFile(user + "Settings/Custom_NGWorldMap.sheet", sheet);
        screen->exit();
        screen->enter();
        EXPECT_TRUE(logged("'" + missing + "'"));
        EXPECT_EQ(n<gui::List>("List_Logos").getNumberOfItems(), 0u);
    }
}

// Start tutorial from the help menu offers the lesson; "No" ends only the lesson: the
// tutorials stay on and the help menu keeps the entry that stops them.
TEST_F(NewGameScreenTest, DecliningTheOfferedLessonLeavesTheTutorialsOnAndStoppable) {
    fake->video.tutorials = false;
    screen->exit();
    screen->enter();
    press("Button_MenuTutorials_StartTutorial");
    ASSERT_TRUE(n("Window_MainTutorial_Start").getVisible());
    ASSERT_TRUE(n("Button_MenuTutorials_StopTutorial").getVisible());
    fake->step = 5;
    press("Button_MainTutorial_Start_No");
    EXPECT_FALSE(n("Window_MainTutorial_Start").getVisible());
    EXPECT_EQ(fake->step, -1);
    EXPECT_TRUE(fake->video.tutorials);
    EXPECT_TRUE(n("Button_MenuTutorials_StopTutorial").getVisible());
    EXPECT_FALSE(n("Button_MenuTutorials_StartTutorial").getVisible());
}

// Only an empty box is refused, the player's name first; a name of blanks is a name.
TEST_F(NewGameScreenTest, OnlyAnEmptyNameIsRefused) {
    screen->selectCity("2");
    press("Button_CityInfo_Select");
    const struct {
        const char* player;
        const char* company;
        int word;
    } cases[] = {{"", "Oak Cars", 1789}, {"", "", 1789}, {"Pat", "", 1790}};
    for (const auto& c : cases) {
        startCompany(c.player, c.company);
        EXPECT_EQ(n<gui::TextUser>("Label_Win_Design_Error").getText(), fake->words[c.word]) << c.player << "|" << c.company;
        screen->update();
        EXPECT_EQ(value("SELECT COUNT(*) FROM sqlite_master WHERE name = 'CompanyList'"), "0");
    }
    startCompany("   ", "  ");
    screen->update();
    screen->update();
    EXPECT_EQ(value("SELECT COMPANY_NAME FROM CompanyList WHERE ID = 0"), "  ");
    EXPECT_EQ(value("SELECT Player_Data FROM PlayerInfo WHERE Player_Varible = 'Player_Name'"), "   ");
}

TEST_F(NewGameScreenTest, TheZoomButtonsZoomTheMap) {
    press("Button_ZoomIn");
    press("Button_ZoomOut");
    press("Button_ZoomIn");
    EXPECT_EQ(markers.zooms, (std::vector<std::string>{"in", "out", "in"}));
}

// The logo list scrolls as five rows, the logo and rival drop-downs as eleven; with fewer
// entries than rows a button takes half its bar.
TEST_F(NewGameScreenTest, ScrollButtonsAreSizedForTheirVisibleRows) {
    struct Case { gui::VScrollBar* bar; int rows; float entries; };
    const Case cases[] = {
        {n<gui::List>("List_Logos").getVScrollBar(), 5, static_cast<float>(fake->logos.size())},
        {n<gui::ComboBox>("Combo_LogoSelecter").getDropDownList()->getVScrollBar(), 11,
         static_cast<float>(fake->logos.size())},
        {n<gui::ComboBox>("Combo_AI_Selection").getDropDownList()->getVScrollBar(), 11,
         static_cast<float>(n<gui::ComboBox>("Combo_AI_Selection").getNumberOfItems())},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.bar, nullptr);
        EXPECT_FLOAT_EQ(c.bar->getButtonShare(), scrollButtonShare(c.rows, c.entries)) << c.rows;
    }
}

// The logo and rival drop-downs are light boxes with black rows; a layout kept from before
// they were light keeps its dark boxes, and their rows are written light to stay readable.
TEST_F(NewGameScreenTest, TheLogoAndRivalDropDownRowsStandOutOnTheirBoxes) {
    const_cast<MapInfo*>(services->selectedMap())->AIStartingOptions = {{"1", {3, "ai.xml", "Three rivals"}},
                                                                       {"2", {6, "ai6.xml", "Six rivals"}}};
    std::ifstream in(fake->sheetFolder() + "NGWorldMap.sheet");
    std::stringstream text;
    text << in.rdbuf();
    std::string older = text.str();
    for (const std::string combo : {"Combo_LogoSelecter", "Combo_AI_Selection"}) {
        const std::string light = "<ComboBox name=\"" + combo + "\" skin=\"Paper\"/>";
        const std::size_t at = older.find(light);
        ASSERT_NE(at, std::string::npos) << combo;
        older.replace(at, light.size(), "<ComboBox name=\"" + combo + "\"/>");
    }
    std::filesystem::create_directories(user + "Settings");
    writeFile(user + "Settings/Custom_NGWorldMap.sheet", older);

    const struct {
        bool kept;
        const char* skin;
        gui::ColourValue rows;
    } cases[] = {{false, "Paper", gui::ColourValue::Black}, {true, "default", gui::ColourValue::White}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kept ? "older kept layout" : "shipped layout");
        fake->layouts.ng = c.kept;
        screen->exit();
        screen->enter();
        for (const char* name : {"Combo_LogoSelecter", "Combo_AI_Selection"}) {
            SCOPED_TRACE(name);
            auto& combo = n<gui::ComboBox>(name);
            EXPECT_EQ(combo.getSkinTypeName(), c.skin);
            ASSERT_GT(combo.getNumberOfItems(), 0u);
            for (gui::ListItem* item : combo.getItemList())
                EXPECT_EQ(item->getTextSegments().front().colour, c.rows);
        }
        EXPECT_EQ(n<gui::ComboBox>("Combo_AI_Selection").getText(), "Three rivals");
    }
}

// The game menu pauses the screen while it is open; closing it resumes the screen and drops
// a quit request made meanwhile.
TEST_F(NewGameScreenTest, TheGameMenuPausesAndResumesTheScreen) {
    press("Button_Open_Game_MenuPanel");
    EXPECT_TRUE(n("Game_MenuPanel").getVisible());
    EXPECT_TRUE(logged("Pausing NewGameState..."));
    press("Button_GameMenu_Exit");
    EXPECT_TRUE(screen->quitRequested());
    press("Button_GameMenu_Return");
    EXPECT_FALSE(n("Game_MenuPanel").getVisible());
    EXPECT_TRUE(logged("Resuming NewGameState..."));
    EXPECT_FALSE(screen->quitRequested());
}

// A frame switches screens before the world moves: the frame that leaves moves nothing.
TEST_F(NewGameScreenTest, TheFrameThatSwitchesMovesNoWorld) {
    int steps = 0;
    auto step = [&] { ++steps; };
    press("Button_Return_Back");
    screen->update(step);
    EXPECT_EQ(steps, 1);
    screen->update(step);
    EXPECT_EQ(fake->states, std::vector<std::string>{"MenuState"});
    EXPECT_EQ(steps, 1);
}

// A map that places its own city models shows no marker zoom, and picking a city there
// leaves the models' scale alone.
TEST_F(NewGameScreenTest, AMapWithItsOwnCityModelsNeverRescalesThem) {
    const_cast<MapInfo*>(services->selectedMap())->MapType = 1;
    screen->exit();
    screen->enter();
    EXPECT_FALSE(n("HScrollBar_Zoom_Cities").getVisible());
    markers.scale = 0;  // the first visit's map scaled them
    screen->selectCity("2");
    EXPECT_TRUE(n("Window_CityInfo").getVisible());
    EXPECT_FLOAT_EQ(markers.scale, 0.0f);
}

// With no map chosen (a map folder that no longer holds the chosen map) the screen still
// builds, shows its map modes and a city's window: the map's own options are left out.
TEST_F(NewGameScreenTest, TheScreenRunsWithoutAChosenMap) {
    services->selectMap(nullptr);
    screen->exit();
    screen->enter();
    press("Button_MapPopulation");
    EXPECT_TRUE(n("MapLegend").getVisible());
    screen->selectCity("2");
    EXPECT_TRUE(n("Window_CityInfo").getVisible());
}

// A name and country of more than 25 letters drop the player's font offset; the letters are
// counted, not the bytes an accented letter takes.
TEST_F(NewGameScreenTest, ALongCityNameIsCountedInLetters) {
    const struct {
        const char* name;
        const char* country;
        bool withoutOffset;
    } rows[] = {
        {"\xC3\x9Cr\xC3\xBCmqi\xC4\x9F\xC3\xB6\xC3\xBC", "T\xC3\xBCrk\xC3\xA7\x65\xC5\x9F\x65hir\xC3\xB6", false},  // 23 letters, 32 bytes
        {"Abcdefghijklmn", "Opqrstuvwxyz", true},  // 28 letters
        {"Abcdefghijk", "Opqrstuvwxyz", false},    // 25 letters
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        gd->run("UPDATE CitiesInfo SET City_NAME = ?1, City_COUNTRY = ?2 WHERE City_ID = 2", {std::string(r.name), std::string(r.country)});
        fake->fontsAsked.clear();
        screen->selectCity("2");
        EXPECT_EQ(n<gui::TextUser>("Label_CityInfo_Name").getText(), std::string(r.name) + ", " + r.country);
        ASSERT_FALSE(fake->fontsAsked.empty());
        EXPECT_EQ(fake->fontsAsked.front(), std::make_pair(14, r.withoutOffset));
    }
}
