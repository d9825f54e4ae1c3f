// The load window: newest first, a preview that never changes the file, and a delete
// that removes only the chosen save and its own report folder.
#include <algorithm>
#include <fstream>

#include "MenuFixture.h"
#include "gui/GUIManager.h"
#include "gui/List.h"
#include "os/Portability.h"

using namespace menu;

namespace {
void touch(const std::string& path, long seconds) {
    std::string cmd = "touch -d @" + std::to_string(seconds) + " '" + path + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
}
}  // namespace

TEST_F(MenuFixture, ListIsNewestFirstAndPreviewLeavesTheSaveUnchanged) {
    ASSERT_TRUE(makeGame("Older", 1900, 1));
    gd->saveGame(false);
    ASSERT_TRUE(makeGame("Newer", 1900, 1));
    gd->saveGame(false);
    gd.reset();
    std::ofstream(user + "SaveGames/Placeholder.txt") << "";
    std::ofstream(user + "SaveGames/.hidden") << "";
    std::ofstream(user + "SaveGames/Old.zip") << "zip";
    touch(user + "SaveGames/Older.db", 1000000);
    touch(user + "SaveGames/Newer.db", 3000000);
    touch(user + "SaveGames/Old.zip", 2000000);
    std::string before = readFile(user + "SaveGames/Newer.db");

    enterMenu();
    click("Button_LoadGame");
    auto items = w<gui::List>("List_LoadGame").getItems();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->getText().substr(0, 8), "Newer.db");
    EXPECT_EQ(items[1]->getText().substr(0, 7), "Old.zip");
    EXPECT_EQ(items[2]->getText().substr(0, 8), "Older.db");
    auto preview = w<gui::List>("List_Preview_Data").getItems();
    ASSERT_FALSE(preview.empty());
    EXPECT_EQ(preview[0]->getText(), "Acme Motors");
    EXPECT_EQ(readFile(user + "SaveGames/Newer.db"), before);

    w<gui::List>("List_LoadGame").selectItem(1);
    EXPECT_EQ(w<gui::List>("List_Preview_Data").getItems()[0]->getText(), "Not a save game");
}

TEST_F(MenuFixture, DeleteRemovesOnlyThatSaveAndItsOwnReports) {
    ASSERT_TRUE(makeGame("Motors", 1900, 1));
    gd->saveGame(false);
    gd.reset();
    os::createFolders(user + "Sites/Motors");
    std::ofstream(user + "SaveGames/Autosave_Motors.db") << "";
    std::ofstream(user + "SaveGames/Motors.dbx") << "other";
    touch(user + "SaveGames/Autosave_Motors.db", 1000);
    touch(user + "SaveGames/Motors.dbx", 2000);
    touch(user + "SaveGames/Motors.db", 3000);

    enterMenu();
    click("Button_LoadGame");
    w<gui::List>("List_LoadGame").selectItem(1);  // Motors.dbx, not a save
    click("Button_LoadGame_DeleteGameButton");
    click("Button_DeleteConfirm_Delete");
    runPending();
    EXPECT_FALSE(os::fileExists(user + "SaveGames/Motors.dbx"));
    EXPECT_TRUE(os::fileExists(user + "SaveGames/Motors.db"));

    w<gui::List>("List_LoadGame").selectItem(0);  // Motors.db, whose autosave shares its reports
    click("Button_DeleteConfirm_Delete");
    runPending();
    EXPECT_FALSE(os::fileExists(user + "SaveGames/Motors.db"));
    EXPECT_TRUE(os::folderExists(user + "Sites/Motors"));
    EXPECT_TRUE(os::fileExists(user + "SaveGames/Autosave_Motors.db"));
    EXPECT_EQ(w<gui::List>("List_LoadGame").getNumberOfItems(), 1u);
}

TEST_F(MenuFixture, DeleteLeavesAFileThatIsNeitherSaveNorArchive) {
    std::ofstream(user + "SaveGames/notes.txt") << "mine";
    enterMenu();
    click("Button_LoadGame");
    w<gui::List>("List_LoadGame").selectItem(0);
    click("Button_LoadGame_DeleteGameButton");
    click("Button_DeleteConfirm_Delete");
    fake->sounds.clear();
    runPending();
    EXPECT_TRUE(os::fileExists(user + "SaveGames/notes.txt"));
    ASSERT_FALSE(fake->sounds.empty());
    EXPECT_EQ(fake->sounds.front(), "Error");
}

// A sub-folder named like a save is listed but is no save: deleting it is refused with the
// error sound, and the folder and the reports of the save it is named after stay.
TEST_F(MenuFixture, DeleteRefusesASubFolderNamedLikeASave) {
    os::createFolders(user + "SaveGames/Backup.db");
    std::ofstream(user + "SaveGames/Backup.db/Motors.db") << "kept";
    os::createFolders(user + "Sites/Backup");
    std::ofstream(user + "Sites/Backup/index.html") << "report";
    enterMenu();
    click("Button_LoadGame");
    ASSERT_EQ(w<gui::List>("List_LoadGame").getNumberOfItems(), 1u);
    w<gui::List>("List_LoadGame").selectItem(0);
    click("Button_LoadGame_DeleteGameButton");
    click("Button_DeleteConfirm_Delete");
    fake->sounds.clear();
    runPending();
    EXPECT_TRUE(os::fileExists(user + "SaveGames/Backup.db/Motors.db"));
    EXPECT_TRUE(os::fileExists(user + "Sites/Backup/index.html"));
    ASSERT_FALSE(fake->sounds.empty());
    EXPECT_EQ(fake->sounds.front(), "Error");
    EXPECT_TRUE(w("Window_DeleteConfirm").getVisible());
}

// Files written within one second are still listed newest first, whichever the folder
// enumerates first.
TEST_F(MenuFixture, SavesWrittenInTheSameSecondAreListedNewestFirst) {
    std::ofstream(user + "SaveGames/First.db") << "";
    std::ofstream(user + "SaveGames/Second.db") << "";
    const struct {
        const char *first, *second, *newest;
    } cases[] = {{"5000000.2", "5000000.7", "Second.db"}, {"5000000.7", "5000000.2", "First.db"}};
    enterMenu();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.newest);
        for (const auto& [file, at] : {std::pair<const char*, const char*>{"First.db", c.first}, {"Second.db", c.second}}) {
            const std::string cmd = "touch -d @" + std::string(at) + " '" + user + "SaveGames/" + file + "'";
            ASSERT_EQ(std::system(cmd.c_str()), 0);
        }
        click("Button_LoadGame");
        auto items = w<gui::List>("List_LoadGame").getItems();
        ASSERT_EQ(items.size(), 2u);
        EXPECT_EQ(items[0]->getText().substr(0, std::string(c.newest).size()), c.newest);
    }
}

// A save the player copied under a name with a dot of its own ("Motors 1.5.db") is previewed
// and loaded under its whole name.
TEST_F(MenuFixture, ASaveWhoseNameHoldsADotIsPreviewedAndLoaded) {
    ASSERT_TRUE(makeGame("Motors", 1900, 1));
    gd->saveGame(false);
    gd.reset();
    ASSERT_TRUE(os::renamePath(user + "SaveGames/Motors.db", user + "SaveGames/Motors 1.5.db"));
    enterMenu();
    click("Button_LoadGame");
    auto preview = w<gui::List>("List_Preview_Data").getItems();
    ASSERT_FALSE(preview.empty());
    EXPECT_EQ(preview[0]->getText(), "Acme Motors");
    click("Button_LoadGame_LoadGameButton");
    runPending();
    ASSERT_FALSE(fake->states.empty());
    EXPECT_EQ(fake->states.back(), "OfficeState");
}

TEST_F(MenuFixture, LoadEntersTheOfficeOrShowsTheRefusal) {
    ASSERT_TRUE(makeGame("Motors", 1900, 1));
    gd->saveGame(false);
    gd.reset();
    std::ofstream(user + "SaveGames/Broken.db") << "not a database";
    touch(user + "SaveGames/Broken.db", 1000);
    touch(user + "SaveGames/Motors.db", 2000);
    enterMenu();
    click("Button_LoadGame");
    w<gui::List>("List_LoadGame").selectItem(1);
    click("Button_LoadGame_LoadGameButton");
    runPending();
    EXPECT_TRUE(fake->states.empty());
    EXPECT_TRUE(w("Window_LoadGame").getVisible());
    EXPECT_EQ(fake->sounds.back(), "Error");
    w<gui::List>("List_LoadGame").selectItem(0);
    click("Button_LoadGame_LoadGameButton");
    runPending();
    ASSERT_FALSE(fake->states.empty());
    EXPECT_EQ(fake->states.back(), "OfficeState");
}

// The mouse picks any row of the load list, as the Down key does: a click on an older save
// selects it for loading, and a second click on the chosen row leaves none chosen, which
// Load then refuses.
TEST_F(MenuFixture, ClickedRowsChooseTheSaveToLoad) {
    ASSERT_TRUE(makeGame("Older", 1900, 1));
    gd->saveGame(false);
    ASSERT_TRUE(makeGame("Newer", 1900, 1));
    gd->saveGame(false);
    gd.reset();
    touch(user + "SaveGames/Older.db", 1000000);
    touch(user + "SaveGames/Newer.db", 3000000);
    enterMenu();
    click("Button_LoadGame");
    gui::GUIManager pointer(gui::GUIManagerDesc{"MenuPointer", {1024, 768}, 100});
    pointer.setActiveSheet(menuScreen->sheet());
    auto& list = w<gui::List>("List_LoadGame");
    auto clickRow = [&](int row) {
        const gui::Rect r = list.getItem(row)->getScreenRect();
        pointer.injectMousePosition(r.x + r.width / 4, r.y + r.height / 2);
        pointer.injectMouseButtonDown(gui::MB_Left);
        pointer.injectMouseButtonUp(gui::MB_Left);
    };
    ASSERT_EQ(list.getSelection().size(), 1u);  // the newest, chosen on opening
    clickRow(1);
    ASSERT_EQ(list.getSelection().size(), 1u);
    EXPECT_EQ(list.getSelection()[0]->getText().substr(0, 8), "Older.db");

    clickRow(1);
    EXPECT_TRUE(list.getSelection().empty());
    click("Button_LoadGame_LoadGameButton");
    runPending();
    EXPECT_TRUE(fake->states.empty());
    EXPECT_EQ(fake->sounds.back(), "Error");

    clickRow(1);
    click("Button_LoadGame_LoadGameButton");
    runPending();
    ASSERT_FALSE(fake->states.empty());
    EXPECT_EQ(fake->states.back(), "OfficeState");
    EXPECT_EQ(gd->getSaveGameName(), "Older");
    pointer.setActiveSheet(nullptr);
}

// Load rows are at least 380 and preview rows 250 (times the GUI scale) wide; a larger font
// setting widens both by a tenth per step, a smaller one leaves them. A row is never narrower
// than its list or its text.
TEST_F(MenuFixture, RowsTakeTheirLeastWidthFromTheFontSetting) {
    ASSERT_TRUE(makeGame("Motors", 1900, 1));
    gd->saveGame(false);
    gd.reset();
    // Three rows: each row added lays out the ones before it again.
    for (const char* copy : {"Works.db", "Works.dbx"}) {
        std::ofstream(user + "SaveGames/" + copy) << "not a database";
        touch(user + "SaveGames/" + copy, 1000);
    }
    const struct {
        int fontSize;
        float load, preview;
    } cases[] = {{-2, 380, 250}, {0, 380, 250}, {2, 456, 300}};
    enterMenu();
    fake->scale = 1.5f;
    for (const auto& c : cases) {
        fake->video.fontSizeOffset = c.fontSize;
        click("Button_LoadGame");
        auto rows = w<gui::List>("List_LoadGame").getItems();
        ASSERT_EQ(rows.size(), 3u);
        for (gui::ListItem* row : rows) {
            EXPECT_FLOAT_EQ(row->getWidth(), c.load * 1.5f) << c.fontSize << " " << row->getText();
            EXPECT_GE(row->getWidth(), row->getTextWidth()) << row->getText();
        }
        auto& preview = w<gui::List>("List_Preview_Data");
        for (gui::ListItem* row : preview.getItems())
            EXPECT_FLOAT_EQ(row->getWidth(), std::max(c.preview * 1.5f, preview.getWidth()))
                << c.fontSize << " " << row->getText();
    }
}

// The preview's longest standard lines, the inflation switch's and the racing contracts'
// are read whole without scrolling: the list is wider than their text.
TEST_F(MenuFixture, ThePreviewsLongestStandardLinesFitItsList) {
    for (int id : {10887, 13826}) services->words[id] = fake->getWord(id);
    ASSERT_TRUE(makeGame("Motors", 1900, 1));
    for (const char* key : {"ComponentInflation", "DisablePlayerRacingContracts"}) {
        gd->exec(std::string("DELETE FROM GameInfo WHERE GameInfo_Varible = '") + key + "'");
        gd->exec(std::string("INSERT INTO GameInfo (GameInfo_Varible, GameInfo_Data) VALUES ('") + key + "', '1')");
    }
    gd->saveGame(false);
    gd.reset();
    enterMenu();
    click("Button_LoadGame");
    auto& preview = w<gui::List>("List_Preview_Data");
    int found = 0;
    for (gui::ListItem* row : preview.getItems())
        if (row->getText() == fake->getWord(10887) || row->getText() == fake->getWord(13826)) {
            ++found;
            EXPECT_LE(row->getTextWidth(), preview.getWidth() - 15) << row->getText();
        }
    EXPECT_EQ(found, 2);
    EXPECT_FALSE(preview.getHScrollBar()->getVisible());
}
