// A large game is played in a copy whose pages beyond what is held in memory lie in the
// temporary folder. When that folder is full, a write there fails only the step that met it:
// the load, the month, the purge and the save each fail whole and say which folder to free,
// and once there is room the same game loads, plays its month, purges and saves.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include "data/testing/DataFixture.h"
#include "db/RunWriteVfs.h"
#include "db/SQLiteDatabase.h"
#include "turn/GameDataMonthEndServices.h"
#include "turn/MonthEnd.h"

namespace {

class FullTemporaryFolder : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        ASSERT_TRUE(makeGame("Large", 1950, 1));
        gd.reset();  // saved on exit
        path = user + "SaveGames/Large.db";
        // History enough that the game is many times what its copy holds in memory here.
        execOnFile(path, "CREATE TABLE Filler (id INTEGER PRIMARY KEY, pad TEXT);"
                         "WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < 1000) "
                         "INSERT INTO Filler SELECT i, printf('%.4000c', 'x') FROM c");
        db::SQLiteDatabase::SetPlayedCopyBoundForTesting(64);
        room = "No room in " + db::temporaryFolder();
    }
    void TearDown() override {
        full(false);
        db::SQLiteDatabase::SetPlayedCopyBoundForTesting(0);
        DataFixture::TearDown();
    }
    static void full(bool on) { db::failTemporaryWritesForTesting(on ? SQLITE_FULL : SQLITE_OK); }
    int load(std::string& message) {
        newGameData();
        gd->saveOnExit = false;
        return gd->loadDB("Large.db", message);
    }
    // The month end as the screen runs it; the failure the office shows, empty when it went through.
    std::string month() {
        turn::GameDataMonthEndServices services(*gd);
        turn::MonthEnd month(services);
        return month.runAll() == turn::MonthEnd::Outcome::Failed ? month.failure : std::string();
    }
    std::string path, room;
};

TEST_F(FullTemporaryFolder, AFullFolderFailsTheStepItMetAndTheGamePlaysOnOnceThereIsRoom) {
    const std::string saved = readFile(path);
    std::string message;
    full(true);
    EXPECT_EQ(load(message), 3);
    EXPECT_EQ(message, "Sound, but no room in " + db::temporaryFolder());
    EXPECT_EQ(readFile(path), saved);

    full(false);
    ASSERT_EQ(load(message), 0) << message;
    const std::string funds = value("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = 0");
    full(true);
    // Whichever step first writes past what the copy holds.
    const std::string failed = month();
    EXPECT_EQ(failed.substr(failed.find(": ") + 2), room) << failed;
    EXPECT_EQ(gd->getCurrentTurn(true), 1);
    std::string failure;
    EXPECT_FALSE(gd->purgeHistoricalData(&failure));
    EXPECT_EQ(failure, "Not purged: " + room);
    EXPECT_FALSE(gd->saveGame(false, &message));
    EXPECT_EQ(message, "Not saved to " + path + ": " + room);
    EXPECT_EQ(readFile(path), saved);

    // With room again the game is as it was before the month, and plays on.
    full(false);
    EXPECT_EQ(value("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = 0"), funds);
    EXPECT_EQ(value("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible = 'Current_Turn'"), "1");
    EXPECT_EQ(month(), "");
    EXPECT_EQ(gd->getCurrentTurn(false), 2);
    EXPECT_TRUE(gd->purgeHistoricalData(&failure)) << failure;
    ASSERT_TRUE(gd->saveGame(false, &message)) << message;
    ASSERT_EQ(load(message), 0) << message;
    EXPECT_EQ(gd->getCurrentTurn(false), 2);
    EXPECT_EQ(value("SELECT COUNT(*) || ' ' || SUM(length(pad)) FROM Filler"), "1000 4000000");
}

// A game held whole in memory that outgrows its copy's bound moves out of memory at the close
// of a month; while the folder is full it stays in memory and its months close as before.
TEST_F(FullTemporaryFolder, AGameThatOutgrowsItsBoundInPlayStaysInMemoryWhileTheFolderIsFull) {
    // A bound the save lies within, by a MiB.
    const auto fileBytes = static_cast<std::int64_t>(readFile(path).size());
    db::SQLiteDatabase::SetPlayedCopyBoundForTesting(static_cast<int>(fileBytes / 1024 + 1024));
    std::string message;
    ASSERT_EQ(load(message), 0) << message;
    auto held = [&] {
        int used = 0, highest = 0;
        sqlite3_db_status(gd->database().GetDatabaseHandle(), SQLITE_DBSTATUS_CACHE_USED, &used, &highest, 0);
        return static_cast<std::int64_t>(used);
    };
    EXPECT_GE(held(), fileBytes);
    gd->exec("INSERT INTO Filler SELECT id + 1000, pad FROM Filler WHERE id <= 500");
    full(true);
    EXPECT_EQ(month(), "");
    EXPECT_EQ(gd->getCurrentTurn(false), 2);
    EXPECT_GE(held(), fileBytes + 2000000) << "a copy the folder could not take stays in memory";
    full(false);
    EXPECT_EQ(month(), "");
    EXPECT_EQ(gd->getCurrentTurn(false), 3);
    EXPECT_LE(held(), fileBytes + 1536 * 1024) << "the copy stayed whole in memory past its bound";
    ASSERT_TRUE(gd->saveGame(false, &message)) << message;
    ASSERT_EQ(load(message), 0) << message;
    EXPECT_EQ(gd->getCurrentTurn(false), 3);
    EXPECT_EQ(value("SELECT COUNT(*) || ' ' || SUM(length(pad)) FROM Filler"), "1500 6000000");
}

// A write that fails makes SQLite undo the whole month so far while its step goes on: what the
// step writes after that, once the disk takes writes again, is undone with the failed month.
TEST_F(FullTemporaryFolder, WritesAfterTheFailedOneAreUndoneWithTheMonth) {
    std::string message;
    ASSERT_EQ(load(message), 0) << message;
    const std::string funds = value("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = 0");
    turn::GameDataMonthEndServices services(*gd);
    services.beginMonth();
    gd->exec("UPDATE CompanyList SET FUNDS_ONHAND = FUNDS_ONHAND + 1000 WHERE ID = 0");
    full(true);
    gd->guarded("a write past what the copy holds", [&] { gd->exec("UPDATE Filler SET pad = upper(pad)"); });
    full(false);
    gd->exec("UPDATE CompanyList SET FUNDS_ONHAND = FUNDS_ONHAND + 1 WHERE ID = 0");
    EXPECT_FALSE(services.monthIntact());
    EXPECT_EQ(services.failureAdvice(), room);
    services.rollbackMonth();
    EXPECT_EQ(value("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = 0"), funds);
    EXPECT_EQ(value("SELECT COUNT(*) FROM Filler WHERE pad GLOB 'X*'"), "0");
}

}  // namespace
