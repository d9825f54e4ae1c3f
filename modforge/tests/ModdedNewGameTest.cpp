// A mod made from the shipped content and played: a component changed in the components
// editor and a city in the city editor, both packed by the mod editor and exported into a
// game folder; the settings editor chooses the mod; the game reads its settings and the
// mod as it does at start-up and creates a new 1950 game through the main menu's new-game
// window. The created save holds the changed component and city, the new-game map's city
// window shows the city, and the studio's chassis window offers the component.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <memory>

#include "MainWindow.h"
#include "MainWindowForm.h"
#include "Messages.h"
#include "ModForgeTestKit.h"
#include "core/MapList.h"
#include "core/VideoConfig.h"
#include "base/Log.h"
#include "base/TextConversion.h"
#include "data/core/FolderServices.h"
#include "data/core/GameData.h"
#include "gui/ComboBox.h"
#include "gui/Root.h"
#include "gui/ScrollBar.h"
#include "gui/TextBox.h"
#include "gui/TextUser.h"
#include "screens/menu/tests/MenuFixture.h"
#include "screens/studio/tests/StudioFixture.h"
#include "ui/CityEditor.h"
#include "ui/ComponentsEditor.h"
#include "ui/ModEditor.h"

namespace fs = std::filesystem;

using walk::child;
using walk::click;
using walk::clickCell;
using walk::enter;

namespace {

const QString kMedia = QStringLiteral(VT_SOURCE_DIR_PATH "/content/media");
const QString kScripts = kMedia + "/Scripts/";
const char* const kModName = "VeltranoMod";

// A game's folder of its own: the shipped media (without mods), settings and words.
struct GameFolder {
    QTemporaryDir temp;
    QString root;  // with a trailing "/"
    GameFolder() : root(temp.path() + "/game/") {
        const fs::path content = fs::path(VT_SOURCE_DIR_PATH) / "content";
        const fs::path game = root.toStdString();
        fs::create_directories(game / "media" / "Mods");
        for (const auto& entry : fs::directory_iterator(content / "media"))
            if (entry.path().filename() != "Mods") fs::create_directory_symlink(entry.path(), game / "media" / entry.path().filename());
        fs::create_directory_symlink(content / "localization", game / "localization");
        fs::copy(content / "Veltrano", game / "Veltrano", fs::copy_options::recursive);
        for (const char* user : {"SaveGames", "Sites", "SavedCars", "Cache"}) fs::create_directories(game / "Veltrano" / user);
    }
};

int itemIndex(const gui::ComboBox& combo, const std::string& text) {
    for (std::size_t i = 0; i < combo.getItemList().size(); ++i)
        if (combo.getItemList()[i]->getText() == text) return static_cast<int>(i);
    return -1;
}

}  // namespace

TEST(ModdedNewGame, AModOfAChangedComponentAndCityStartsAGameThatShowsBoth) {
    walk::ensureApplication();
    walk::ScriptedDialogs dialogs;
    Dialogs::use(&dialogs);
    GameFolder game;
    QTemporaryDir work;
    auto in = [&](const char* name) { return work.filePath(QLatin1String(name)); };

    // The components editor: the ladder frame renamed and made stronger.
    {
        ComponentsEditor components(EditorPages{}, nullptr);
        components.resize(1280, 720);
        components.show();
        dialogs.answers << kScripts + "Components.xml" << kScripts + "ComponentStartingPopularity.xml";
        click(&components, "button_openComponentsFiles");
        auto* frames = child<QTableWidget>(&components, "table_frame");
        const int ladder = walk::rowWith(frames, 3, "Ladder Frame");
        ASSERT_GE(ladder, 0);
        clickCell(frames, ladder, 3);
        click(&components, "button_frame_remove");
        enter(&components, "lineEdit_frame_name", "Veltrano Ladder Frame");
        enter(&components, "spinner_frame_strength", 9.5);
        click(&components, "button_frame_add");
        ASSERT_GE(walk::rowWith(frames, 3, "Veltrano Ladder Frame"), 0) << dialogs.messages.join('\n').toStdString();
        dialogs.answers << in("Components") << in("ComponentsStartingPop");
        click(&components, "button_saveComponentsFiles");
        ASSERT_TRUE(QFileInfo::exists(in("Components.xml")));
    }
    // The city editor: Philadelphia of the 1950 script becomes Port Veltrano.
    {
        CityEditor cities(EditorPages{}, nullptr);
        cities.resize(1292, 830);
        cities.show();
        dialogs.answers << kMedia + "/Maps/VeltranoWorld/scripts/Cities1950.xml";
        click(&cities, "Button_CE_LoadCityList");
        clickCell(child<QTableWidget>(&cities, "Table_CE_CitiesInList"), 2, 1);
        enter(&cities, "LineEdit_CE_CityName", "Port Veltrano");
        enter(&cities, "LineEdit_CE_Population", "2500000");
        click(&cities, "Button_CE_SaveCityChange");
        dialogs.answers << in("Cities1950");
        click(&cities, "Button_CE_SaveCityList");
        ASSERT_TRUE(QFileInfo::exists(in("Cities1950.xml")));
    }
    // The mod editor packs both, the city script for the default world from 1950, and
    // exports the mod into the game's mod folder.
    {
        ModEditor mod(EditorPages{}, nullptr);
        mod.resize(1280, 720);
        mod.show();
        mod.listMapFolders(game.root + "media/Maps");  // the tool started beside this game
        enter(&mod, "lineEdit_ModName", kModName);
        enter(&mod, "lineEdit_Author", "Walk Author");
        enter(&mod, "checkbox_Components", true);
        dialogs.answers << in("Components.xml");
        click(&mod, "button_SelectComponents");
        enter(&mod, "checkbox_ComponentPopularity", true);
        dialogs.answers << in("ComponentsStartingPop.xml");
        click(&mod, "button_SelectComponentPop");
        enter(&mod, "combo_AddNewMap", "VeltranoWorld");
        click(&mod, "button_AddMap");
        enter(&mod, "comboBox_CityFileMap", "VeltranoWorld");
        enter(&mod, "spinBox_CityMapYear", 1950);
        dialogs.answers << in("Cities1950.xml");
        click(&mod, "button_SelectCityFile");
        click(&mod, "button_addCityFileMap");
        EXPECT_EQ(child<QTableWidget>(&mod, "table_CitiesModMap")->rowCount(), 1);
        walk::screenshot(&mod, "modded_game_mod_editor");
        dialogs.messages.clear();
        dialogs.answers << game.root + "media/Mods";
        click(&mod, "button_ExportMod");
        EXPECT_EQ(dialogs.messages, QStringList{"Export Complete: The Mod has been successfully exported!"});
    }
    Dialogs::use(nullptr);

    // The settings editor lists the exported mod, is told to use it and saves.
    QStringList boxes;
    messages::setHandler([&](messages::Kind, const QString& title, const QString& text) {
        boxes << title + ": " + text;
        return QMessageBox::Ok;
    });
    {
        MainWindow settings(GameFolders{game.root}, nullptr, QSize(1280, 1024));
        settings.show();
        QTRY_VERIFY(settings.form()->MainSave_Button->isEnabled());
        walk::showTabOf(settings.form()->comboBox_Mod_AvaliableMods);
        enter(&settings, "comboBox_Mod_AvaliableMods", kModName);
        EXPECT_EQ(settings.form()->label_Mod_Author->text(), "Walk Author");
        // Every feature the mod holds is readable in full.
        QTableWidget* features = settings.form()->tableWidget_Mod_Features;
        ASSERT_EQ(features->rowCount(), 3);
        for (int row = 0; row < features->rowCount(); ++row)
            EXPECT_GE(features->columnWidth(0), features->fontMetrics().horizontalAdvance(features->item(row, 0)->text()))
                << features->item(row, 0)->text().toStdString();
        walk::screenshot(&settings, "modded_game_settings_mods");
        QTest::mouseClick(settings.form()->MainSave_Button, Qt::LeftButton);
    }
    messages::setHandler({});

    // The game's start-up: the settings, then the mod they name and its resource group.
    std::vector<std::string> log;
    setLogSink([&log](const std::string& m) { log.push_back(m); });
    const std::string root = game.root.toStdString();
    FolderResourceSource settingsSource;
    settingsSource.addFolder("General", root + "Veltrano/Settings");
    VideoConfig config(settingsSource, root + "Veltrano/Settings/VideoConfig.xml");
    VideoSettings videoSettings;
    VideoOptions options;
    int error = 0;
    config.read(videoSettings, options, error);
    ASSERT_EQ(error, 0) << (log.empty() ? "" : log.back());
    ASSERT_TRUE(videoSettings.modActive);
    ASSERT_EQ(videoSettings.modFolder, std::string("./media/Mods/") + kModName);
    FolderServices services(root + "media/", root + "Veltrano/");
    const ModFileResult loaded = loadModFile(root + videoSettings.modFolder.substr(2), services.modInfo);
    ASSERT_TRUE(loaded.active);
    for (const auto& [folder, kind] : loaded.locations)
        if (kind == "FileSystem") services.addGroupFolder("Mod", folder);
    services.addGroupFolder("General", root + "media/Scripts");
    services.addGroupFolder("General", root + "media/Text");
    std::map<std::string, MapInfo> maps;
    loadMapList(root + "media/Maps", [](int) { return std::string("Region"); }, maps);
    ASSERT_EQ(maps.count("VeltranoWorld"), 1u);
    services.addMap(maps["VeltranoWorld"]);

    // A new game through the main menu's new-game window, on the default world from 1950.
    gui::Root::getSingleton().getFonts().loadCatalogue(std::string(VT_SOURCE_DIR_PATH) + "/content/media/fonts/Fonts.xml",
                                                       gui::Fonts::systemFontFolders());
    FakeScreenServices screens(services, root + "Veltrano/");
    screens.maps = {"VeltranoWorld"};
    GameData data(&services);
    data.random().seed(11);
    {
        menu::MenuScreen menuScreen(screens, data);
        menuScreen.enter();
        auto press = [&](const char* name) {
            gui::Widget* w = menuScreen.sheet()->findWidget(name);
            ASSERT_NE(w, nullptr) << name;
            w->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
        };
        press("Button_NewGame");
        press("Button_NewGameMaps");
        auto* years = dynamic_cast<gui::ScrollBar*>(menuScreen.sheet()->findWidget("HScrollBar_CustomStartYear"));
        ASSERT_NE(years, nullptr);
        years->setPercentage(50.0f / 120.0f);
        dynamic_cast<gui::TextBox*>(menuScreen.sheet()->findWidget("TextBox_SaveName_Win_NewGame"))->setText("Modded");
        press("Button_Next_NewGame");
        for (int i = 0; i < 3 && menuScreen.pendingAction() != menu::kNoAction; ++i) menuScreen.update();
        ASSERT_EQ(screens.states, std::vector<std::string>{"NewGameState"}) << (log.empty() ? "" : log.back());
    }
    EXPECT_EQ(data.getCurrentYear(true), 1950);
    auto value = [&](const std::string& sql) {
        auto& st = data.statement();
        st.Prepare(sql);
        const std::string v = st.FetchRow() ? st.GetColumnString(0) : "<none>";
        st.FreeQuery();
        return v;
    };
    // The created save: the mod's frame under its new name, the mod's city in place of the shipped one.
    EXPECT_EQ(value("SELECT COUNT(*) FROM ChassisFrameComponents WHERE Name = 'Ladder Frame'"), "0");
    EXPECT_EQ(value("SELECT Frame_STR || '|' || SelectableIndex FROM ChassisFrameComponents WHERE Name = "
                    "'Veltrano Ladder Frame'"),
              "9.5|101");
    EXPECT_EQ(value("SELECT City_NAME || '|' || City_COUNTRY FROM CitiesInfo WHERE City_ID = 3"),
              "Port Veltrano|United States");
    const long long population = std::stoll(value("SELECT CAST(City_POPULATION AS INTEGER) FROM CitiesInfo WHERE City_ID = 3"));
    EXPECT_GT(population, 2400000);  // the mod's 2,500,000 as the year has it, not the shipped 2,072,000
    EXPECT_EQ(value("SELECT COUNT(*) FROM CitiesInfo"), "192");

    // The new-game map: the city's window shows the mod's city; the company is founded there.
    {
        RecordingMarkers markers;
        menu::NewGameScreen newGame(screens, data, markers);
        newGame.enter();
        newGame.selectCity("3");
        auto text = [&](const char* name) {
            return dynamic_cast<gui::TextUser*>(newGame.sheet()->findWidget(name))->getText();
        };
        EXPECT_EQ(text("Label_CityInfo_Name"), "Port Veltrano, United States");
        EXPECT_EQ(text("Label_CityInfo_Population_Value"), addThousandsSeparators(std::to_string(population)));
        newGame.sheet()->findWidget("Button_CityInfo_Select")->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
        dynamic_cast<gui::TextBox*>(newGame.sheet()->findWidget("TextBox_PC_PlayerName"))->setText("Pat");
        dynamic_cast<gui::TextBox*>(newGame.sheet()->findWidget("TextBox_PC_CompanysName"))->setText("Walk Motors");
        newGame.pressDefaultButton();
        for (int i = 0; i < 4 && screens.states.size() < 2; ++i) newGame.update();
        ASSERT_EQ(screens.states.back(), "OfficeState") << (log.empty() ? "" : log.back());
    }
    EXPECT_EQ(value("SELECT COMPANY_NAME || '|' || HQ_ID FROM CompanyList WHERE ID = 0"), "Walk Motors|3");
    // Saved to its file and opened again as the game loads a save: the same frame and city.
    ASSERT_TRUE(data.saveGame(false));
    {
        GameData reloaded(&services);
        std::string refusal;
        ASSERT_EQ(reloaded.loadDB("Modded.db", refusal), 0) << refusal;
        auto& st = reloaded.statement();
        st.Prepare("SELECT (SELECT Frame_STR FROM ChassisFrameComponents WHERE Name = 'Veltrano Ladder Frame') || '|' || "
                   "(SELECT City_NAME FROM CitiesInfo WHERE City_ID = 3)");
        ASSERT_TRUE(st.FetchRow());
        EXPECT_EQ(st.GetColumnString(0), "9.5|Port Veltrano");
        st.FreeQuery();
    }

    // The studio's chassis window offers the mod's frame by its new name.
    {
        FakeStudioServices studioServices(root + "Veltrano/");
        studioServices.video.autoSaveGUI = false;
        studio::StudioScreen studio(studioServices, data);
        ASSERT_TRUE(studio.enter());
        for (const char* button : {"Button_UpperPanel_Design", "Button_Design_Chassis",
                                   "Button_Design_Chassis_DesignPicker_Advance"})
            studio.sheet()->findWidget(button)->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
        auto* frames = dynamic_cast<gui::ComboBox*>(studio.sheet()->findWidget("Combo_Design_Start_Chassis_Frame"));
        ASSERT_NE(frames, nullptr);
        EXPECT_GE(itemIndex(*frames, "Veltrano Ladder Frame"), 0);
        EXPECT_LT(itemIndex(*frames, "Ladder Frame"), 0);
        EXPECT_TRUE(studioServices.missingWords.empty());
    }
    for (const std::string& line : log) {
        EXPECT_EQ(line.find("Exception Occured"), std::string::npos) << line;
        EXPECT_EQ(line.find("RapidXML Error"), std::string::npos) << line;
    }
    setLogSink(nullptr);
}
