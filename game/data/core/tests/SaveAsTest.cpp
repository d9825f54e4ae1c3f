// Saving under a new name and previewing saves against real files: the original save and
// its report pages stay untouched on every refusal, and a preview never changes a file.
#include <sqlite3.h>

#include "data/testing/DataFixture.h"
#include "os/Portability.h"

namespace {

// Every test starts from one game saved as Saved.db, with a report page of its own and the save's
// bytes kept in `original`, so a later write to the old save shows up as a difference in bytes.
class SaveAs : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        // The expected messages and preview lines below are these words with {0} filled in: 30300
        // with "sub/name" gives "No save can be named sub/name".
        services->words.insert({{30300, "No save can be named {0}"}, {30301, "{0} exists"}, {14, "Start {0}"},
                                {10833, "Map {0}"}, {10, "Easy"}, {11, "Normal"}, {12, "Hard"}, {290, "Nightmare"},
                                {1402, "Rivals"}, {12364, "Cash {0}"}, {14672, "Benefits"}, {3367, "No wars"},
                                {3366, "Steady economy"}, {7, "Name"}, {10887, "Inflation"}, {168, "No achievements"}});
        ASSERT_TRUE(makeGame("Saved", 1925, 1));
        ASSERT_TRUE(gd->saveGame(false));
        path = user + "SaveGames/Saved.db";
        os::createFolders(user + "Sites/Saved/");
        writeFile(user + "Sites/Saved/Index.html", "<html>index</html>");
        gd->reportFolder = user + "Sites/Saved/";
        // Read only after saveGame, as the comparisons need the file in the state that save left
        // it.
        original = readFile(path);
    }
    std::string savedName() { return value("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible = 'SaveGameName'"); }
    std::string path, original;
};

TEST_F(SaveAs, RefusalsLeaveTheGameAndEveryFileAsTheyWere) {
    // Not a database on purpose: the name alone has to cause the refusal, and the plain text shows
    // whether anything wrote over it.
    writeFile(user + "SaveGames/Taken.db", "someone else's save");
    struct Case {
        const char* what;
        std::string name;
        const char* message;
    } cases[] = {
        {"a path out of the save folder", "../../escape", "No save can be named ../../escape"},
        {"a folder inside it", "sub/name", "No save can be named sub/name"},
        {"a control character", std::string("bad\x01name"), nullptr},
        {"too long for the autosave copy", std::string(240, 'n'), nullptr},
        {"another save's name", "Taken", "Taken exists"},
    };
    // The cases share one open game, so a refusal that changed the path, the folder or the name
    // would also spoil the cases after it. Where no message is given, it only has to be non-empty.
    // The 240 letters with ".db" make 243 bytes, still within the 255 that common file systems
    // allow a name.
    for (const Case& c : cases) {
        std::string message;
        EXPECT_FALSE(gd->saveGameAs(c.name, &message)) << c.what;
        if (c.message) {
            EXPECT_EQ(message, c.message) << c.what;
        }
        EXPECT_FALSE(message.empty()) << c.what;
        EXPECT_EQ(gd->savePath, path) << c.what;
        EXPECT_EQ(gd->reportFolder, user + "Sites/Saved/") << c.what;
        EXPECT_EQ(savedName(), "Saved") << c.what;
    }
    EXPECT_EQ(readFile(user + "SaveGames/Taken.db"), "someone else's save");
    EXPECT_TRUE(readFile(path) == original) << "the old save is untouched";
    EXPECT_FALSE(os::fileExists(user + "escape.db"));

    // A save that cannot be written is reported, and the game goes on as the old save.
    os::createFolders(user + "SaveGames/Blocked.db.saving/");
    // A folder stands where the new save is first written, and the file inside keeps a plain
    // remove from clearing it away, so the write has to fail.
    writeFile(user + "SaveGames/Blocked.db.saving/keep", "x");
    std::string message;
    EXPECT_FALSE(gd->saveGameAs("Blocked", &message));
    // rfind from position 0 tests the start only; the reason that follows the path is left open.
    EXPECT_EQ(message.rfind("Not saved to " + user + "SaveGames/Blocked.db", 0), 0u) << message;
    EXPECT_EQ(savedName(), "Saved");
    EXPECT_EQ(gd->savePath, path);
    // A save that failed must not leave a copy of the report pages under its name.
    EXPECT_FALSE(os::fileExists(user + "Sites/Blocked/Index.html"));
    EXPECT_TRUE(readFile(path) == original) << "the old save is untouched";

    // Overwriting another save is only done when asked for.
    EXPECT_TRUE(gd->saveGameAs("Taken", &message, true)) << message;
    // The same name was refused in the loop above; only the third argument makes the difference.
    EXPECT_NE(readFile(user + "SaveGames/Taken.db"), "someone else's save");
}

TEST_F(SaveAs, PlayGoesOnAsTheNewSaveWithItsReportPages) {
    std::string message;
    // The apostrophe would end a quoted SQL string early if the name were pasted into a statement
    // as it stands.
    ASSERT_TRUE(gd->saveGameAs("Pat's second", &message)) << message;

    const std::string second = user + "SaveGames/Pat's second.db";
    EXPECT_EQ(gd->savePath, second);
    EXPECT_EQ(gd->reportFolder, user + "Sites/Pat's second/");
    EXPECT_EQ(services->saveName, "Pat's second");
    EXPECT_EQ(readFile(user + "Sites/Pat's second/Index.html"), "<html>index</html>");
    // Equal row counts show that the new name replaced the old row: a second SaveGameName row
    // would make one more.
    EXPECT_EQ(dumpFile(second)["GameInfo"].size(), dumpFile(path)["GameInfo"].size());
    EXPECT_EQ(savedName(), "Pat's second");
    EXPECT_EQ(gd->getSaveGameName(), "Pat's second");

    // Later saves go to the new file; the old one and its pages stay as they were.
    gd->markedExpenses = 4321;
    ASSERT_TRUE(gd->saveGame(false));
    bool found = false;
    const auto written = dumpFile(second);
    // A dumped row joins its columns with bars, so the closing bar in the prefix keeps a value
    // such as 43210 from matching.
    for (const std::string& row : written.at("GameInfo")) found = found || row.rfind("MarkedExpenses|4321|", 0) == 0;
    EXPECT_TRUE(found) << "the kept expenses are written with the save";
    EXPECT_TRUE(readFile(path) == original) << "the old save is untouched";
    EXPECT_EQ(readFile(user + "Sites/Saved/Index.html"), "<html>index</html>");

    // An empty name is not refused: the save and its report folder are called "blank".
    ASSERT_TRUE(gd->saveGameAs("", &message)) << message;
    EXPECT_TRUE(os::fileExists(user + "SaveGames/blank.db"));
    EXPECT_EQ(gd->reportFolder, user + "Sites/blank/");
}

TEST_F(SaveAs, APreviewReadsTheSummaryWithoutChangingTheFile) {
    gd->takeOverBids = true;
    // The levels count from 0, so 2 shows as "Hard", after "Easy" and "Normal".
    gd->run("UPDATE GameInfo SET GameInfo_Data = '2' WHERE GameInfo_Varible = 'Difficulty_Setting'", {});
    gd->run("UPDATE GameInfo SET GameInfo_Data = '1' WHERE GameInfo_Varible IN ('Benefits', 'NoWars', 'NoEcon')", {});
    gd->run("UPDATE GameInfo SET GameInfo_Data = '0' WHERE GameInfo_Varible = 'ComponentInflation'", {});
    gd->run("UPDATE CompanyList SET FUNDS_ONHAND = 1234567 WHERE ID = 0", {});
    // Asked while the game is still open, since its database is gone after the reset below.
    const std::string hq = value("SELECT City_NAME || ',' || City_COUNTRY FROM CitiesInfo WHERE City_ID = "
                                 "(SELECT HQ_ID FROM CompanyList WHERE ID = 0)");
    gd.reset();  // saved on exit
    // Statistics tables as the database makes them: a preview leaves them in place.
    execOnFile(path, "CREATE TABLE Stats (x); CREATE INDEX StatsX ON Stats (x); INSERT INTO Stats VALUES (1); ANALYZE");
    // Taken after ANALYZE, so the bytes compared at the end include the statistics tables.
    const std::string before = readFile(path);

    newGameData();
    std::string company, mod = "kept", language;
    std::vector<std::string> lines;
    int version = -1;
    // No save is loaded into this game data: the preview works from the file name alone.
    ASSERT_TRUE(gd->previewSaveGame("Saved.db", company, lines, version, mod, language));
    EXPECT_EQ(company, "Acme Motors");
    EXPECT_GT(version, 0);
    // Stops the test before the indexing below and `begin() + 7` could run past the end.
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[0], hq);
    EXPECT_EQ(lines[1], "1/1925");
    EXPECT_EQ(lines[2], "Start 1925");
    EXPECT_EQ(lines[3], "Map Tiny");
    EXPECT_EQ(lines[4], "Hard/Nightmare");
    EXPECT_EQ(lines[5], "Rivals: 2");
    EXPECT_EQ(lines[6], "Cash 1,234,567");
    // The first seven lines have fixed places; the rest depend on the game's options and are
    // compared as a whole, so an unexpected extra such as "No achievements" fails too.
    const std::vector<std::string> rest(lines.begin() + 7, lines.end());
    EXPECT_EQ(rest, (std::vector<std::string>{"Benefits", "No wars", "Steady economy", "Name Saved", "Inflation"}));
    EXPECT_TRUE(readFile(path) == before) << "the preview changes nothing, its statistics table included";

    for (const char* bad : {"../Saved.db", "Missing.db"}) {
        lines.clear();
        EXPECT_FALSE(gd->previewSaveGame(bad, company, lines, version, mod, language)) << bad;
    }
    // SQLite can open such a file and fail only at the first read, so this refusal is a different
    // one from that of a missing file.
    writeFile(user + "SaveGames/Notes.db", "not a database at all");
    EXPECT_FALSE(gd->previewSaveGame("Notes.db", company, lines, version, mod, language));
    EXPECT_EQ(readFile(user + "SaveGames/Notes.db"), "not a database at all");
}

// A save whose writer stopped mid-write has its journal beside it: the preview reads the
// save as it was last whole and says that it loads, leaving both files as they are; loading
// it works.
TEST_F(SaveAs, APreviewOfASaveLeftWhileBeingWrittenSaysItLoads) {
    // Closes the game first, so that its own save on exit is over before the bare connection
    // starts writing to the same file.
    gd.reset();
    const std::string left = user + "SaveGames/Left.db";
    {
        // Catch a writer in the middle of its transaction: the copies are what a crash leaves.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        // The filler is 20000 rows of 200 digits, some 4 MB, against a cache of 10 pages. SQLite
        // therefore has to write changed pages to the file before any commit, with their old
        // content in the journal; a small change could stay in memory and leave the file whole.
        ASSERT_EQ(sqlite3_exec(db,
                               "PRAGMA cache_size = 10; BEGIN; UPDATE CompanyList SET COMPANY_NAME = 'Half written'; "
                               "UPDATE CitiesInfo SET City_NAME = City_NAME || 'x'; UPDATE GameInfo SET GameInfo_Data = "
                               "GameInfo_Data || 'x'; CREATE TABLE Filler AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                               "SELECT i + 1 FROM n WHERE i < 20000) SELECT i, printf('%0200d', i) AS t FROM n",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        // Both copies must be made before the ROLLBACK, which restores the file and ends the
        // journal.
        writeFile(left, readFile(path));
        writeFile(left + "-journal", readFile(path + "-journal"));
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    const std::string file = readFile(left), journal = readFile(left + "-journal");
    // Without a journal the copy would not be a save caught mid-write, and the checks below would
    // prove nothing.
    ASSERT_FALSE(journal.empty());

    newGameData();
    std::string company, mod, language;
    std::vector<std::string> lines;
    int version = 0;
    ASSERT_TRUE(gd->previewSaveGame("Left.db", company, lines, version, mod, language));
    // "Half written" here would mean that the journal was passed over.
    EXPECT_EQ(company, "Acme Motors");
    EXPECT_GT(version, 0);
    EXPECT_EQ(lines.back(), "Left while written");
    // The open transaction added an x to every GameInfo value, so a half-written read would not
    // give the plain "Map Tiny".
    EXPECT_EQ(lines[3], "Map Tiny");
    // An ordinary SQLite open for writing would roll the journal back into the save and remove it;
    // equal bytes show that the preview did neither to these files.
    EXPECT_TRUE(readFile(left) == file);
    EXPECT_TRUE(readFile(left + "-journal") == journal);

    std::string message;
    // Loading comes last because it may recover the save in place, after which the two comparisons
    // above could no longer hold.
    ASSERT_EQ(gd->loadDB("Left.db", message), 0) << message;
    EXPECT_EQ(value("SELECT COMPANY_NAME FROM CompanyList WHERE ID = 0"), "Acme Motors");
}

}  // namespace
