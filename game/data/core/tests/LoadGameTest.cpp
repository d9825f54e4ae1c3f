// Saving and loading: a save loads back as it was written, every refusal leaves the
// file untouched, and names from inside a save never reach outside the user folders.
#include <cstdint>
#include <cstdio>
#include <tuple>

#include <sqlite3.h>

#include "base/Log.h"
#include "data/core/SavedRanges.h"
#include "data/testing/DataFixture.h"
#include "db/RunWriteVfs.h"
#include "os/Portability.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteStatement.h"

namespace {

// Tests GameData::loadDB against a real save, which SetUp makes by creating a game and destroying
// it. Many tests first change that file by SQL or by its bytes, then check the result code, the
// message and whether the file stayed as it was. In these tests 0 means loaded, 1 a version that
// does not fit, 2 another language and 3 the other refusals. A loaded game saves itself when gd is
// reset unless saveOnExit is false, so a test that needs the file unchanged afterwards has to
// switch that off. The closing SavedRanges test uses no save and checks the table of ranges
// directly.
class LoadGame : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        // Tutorials are on at step 7 so that the save on exit stores a step that can be
        // recognised; LoadsWhatWasSaved sets the step to -1 and expects 7 back from the file.
        services->tutorials = true;
        services->step = 7;
        ASSERT_TRUE(makeGame("Saved", 1925, 1));
        gd.reset();  // saving on exit
        path = user + "SaveGames/Saved.db";
    }
    // Makes a new GameData for each load, so that members set by an earlier load cannot pass for
    // values read now. The message goes in as the caller set it, which lets a test see whether the
    // load wrote to it.
    int load(std::string& message) {
        newGameData();
        return gd->loadDB("Saved.db", message);
    }
    std::string path;
};

TEST_F(LoadGame, LoadsWhatWasSaved) {
    // The comparison at the end of the test is of the tables' contents, not of the file's bytes,
    // as a rewritten database may lay out the same rows differently.
    auto saved = dumpFile(path);
    EXPECT_EQ(saved["GameInfo"].size(), 93u);  // MainTutorial and the kept draws and drift added on exit
    // The step and the map are put wrong on purpose: the 7 and the selected map found after the
    // load can then only have come from the save.
    services->step = -1;
    services->selectMap(nullptr);
    std::string message = "unchanged";
    ASSERT_EQ(load(message), 0);
    // A load that succeeds leaves the caller's message alone, so a caller must go by the result
    // code and not by whether the text is empty.
    EXPECT_EQ(message, "unchanged");
    EXPECT_EQ(services->step, 7);
    EXPECT_EQ(services->saveName, "Saved");
    EXPECT_EQ(gd->currentYear, 1925);
    EXPECT_EQ(gd->difficultyDivisor, 20);
    EXPECT_EQ(gd->startingAIAmount, 2);
    EXPECT_EQ(gd->reportFolder, user + "Sites/Saved/");
    EXPECT_TRUE(logged(user + "Sites/Saved/front.html")) << "loading names each copied newspaper file";
    EXPECT_NE(services->selectedMap(), nullptr);
    // Saving straight after loading has to give back the same rows. A value that the load changed,
    // dropped or added would show as a difference in the dump.
    gd->saveGame(false);
    EXPECT_EQ(dumpFile(path), saved);
}

TEST_F(LoadGame, OnlyTheSaveOnExitIsLoggedByItsPathAndCompacted) {
    std::string message;
    ASSERT_EQ(load(message), 0);
    // Cleared before each of the three kinds of save, so that a line left by the one before can
    // neither satisfy a check nor break one that expects its absence.
    log.clear();
    ASSERT_TRUE(gd->saveGame(false));
    EXPECT_TRUE(logged("Attempting to save database"));
    EXPECT_FALSE(logged("Save Game: "));
    log.clear();
    ASSERT_TRUE(gd->saveOnExitNow(message)) << message;
    EXPECT_TRUE(logged("Save Game: " + path));
    EXPECT_FALSE(logged("not compacted"));
    log.clear();
    ASSERT_TRUE(gd->saveGameAs("Copy", &message)) << message;
    EXPECT_TRUE(logged("Save Game AS: " + user + "SaveGames/Copy.db"));
    EXPECT_TRUE(logged("Pending: \n"));
}

// The difficulty divisor and year factor, by setting and by years since 1899 (k): the
// factor is k x 0.005, plus 0.15 at difficulty 1 and 0.25 above, while k is below 175 at
// difficulty 0 and below 150 otherwise; beyond that it keeps its value.
TEST_F(LoadGame, DifficultyDivisorAndYearFactorOfASaveWithoutTheKeptDrift) {
    // The expected factors are worked out in double and narrowed once, because the comparison
    // below is exact. For difficulty 1 in 1950, k is 51 and the factor 0.255 + 0.15 = 0.405. In
    // 2049 k is 150, no longer below the bound, so the 7.0 set before the load has to remain.
    struct Row {
        int difficulty, year, divisor;
        float factor;
    } rows[] = {
        {0, 1950, 30, static_cast<float>(51 * 0.005)},
        {0, 2073, 30, static_cast<float>(174 * 0.005)},
        {0, 2074, 30, 7.0f},
        {1, 1950, 20, static_cast<float>(51 * 0.005 + 0.15)},
        {1, 2048, 20, static_cast<float>(149 * 0.005 + 0.15)},
        {1, 2049, 20, 7.0f},
        {2, 1925, 10, static_cast<float>(26 * 0.005 + 0.25)},
        {2, 2048, 10, static_cast<float>(149 * 0.005 + 0.25)},
        {2, 2049, 10, 7.0f},
        {3, 1925, 10, static_cast<float>(26 * 0.005 + 0.25)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.difficulty) + " in " + std::to_string(row.year));
        // A kept FactoryWageDrift would be taken as the factor and hide the calculation. The save
        // on exit at the end of each round can write that row again, so it is deleted in every
        // round and not once before the loop.
        execOnFile(path, "DELETE FROM GameInfo WHERE GameInfo_Varible = 'FactoryWageDrift'; "
                         "UPDATE GameInfo SET GameInfo_Data = '" + std::to_string(row.difficulty) +
                             "' WHERE GameInfo_Varible = 'Difficulty_Setting'; UPDATE GameInfo SET GameInfo_Data = '" +
                             std::to_string(row.year) + "' WHERE GameInfo_Varible = 'Current_Year'");
        newGameData();
        // No row expects a divisor of 0, so a load that failed to set it would fail for each
        // difficulty.
        gd->difficultyDivisor = 0;
        gd->difficultyYearFactor = 7.0f;  // kept beyond the year bounds
        std::string message;
        ASSERT_EQ(gd->loadDB("Saved.db", message), 0) << message;
        EXPECT_EQ(gd->difficultyDivisor, row.divisor);
        EXPECT_EQ(gd->difficultyYearFactor, row.factor);
        // Closes the game before the next round edits the file. What that closing saves does not
        // carry over into the next case, as the round sets the difficulty and the year again and
        // deletes the drift.
        gd.reset();
    }
}

TEST_F(LoadGame, RefusesWithoutTouchingTheFile) {
    struct Case {
        const char* name;
        const char* change;  // applied to the save file before loading
        // What loadDB returns. When several reasons apply at once the table fixes which one wins:
        // a save that is both too old and from another mod gives 3 with the mod's message, not 1.
        int result;
        // Compared whole, so it also fixes how the offending value is written: numbers bare, texts
        // in quotes, and NULL and blobs by name.
        const char* message;
    } cases[] = {
        // Refused with the message left as the caller gave it.
        {"no version", "DELETE FROM GameInfo WHERE GameInfo_Varible='Version'", 1, "before"},
        {"too old", "UPDATE GameInfo SET GameInfo_Data='12489' WHERE GameInfo_Varible='Version'", 1,
         "Save version 12489 is older than 12490"},
        {"language", "UPDATE GameInfo SET GameInfo_Data='Deutsch' WHERE GameInfo_Varible='Language'", 2,
         "Made in Deutsch"},
        {"too old and other mod",
         "UPDATE GameInfo SET GameInfo_Data='12000' WHERE GameInfo_Varible='Version';"
         "UPDATE GameInfo SET GameInfo_Data='Other' WHERE GameInfo_Varible='ModName'",
         3, "Mod Other not Default"},
        {"map missing", "UPDATE GameInfo SET GameInfo_Data='Gone' WHERE GameInfo_Varible='MapName'", 3,
         "Map Gone missing"},
        {"map version", "UPDATE GameInfo SET GameInfo_Data='0.9' WHERE GameInfo_Varible='MapVersion'", 3,
         "Map version 0.9 not 1.0"},
        {"empty player", "DELETE FROM PlayerInfo", 3, "No company"},
        {"newer version", "UPDATE GameInfo SET GameInfo_Data='200000002' WHERE GameInfo_Varible='Version'", 1,
         "Save version 200000002 is newer than 200000001"},
        {"year overflow", "UPDATE GameInfo SET GameInfo_Data='2147483648' WHERE GameInfo_Varible='Current_Year'", 3,
         "Damaged: Current_Year 2147483648 out of range"},
        {"negative turn", "UPDATE GameInfo SET GameInfo_Data='-2147483648' WHERE GameInfo_Varible='Current_Turn'", 3,
         "Damaged: Current_Turn -2147483648 out of range"},
        // The calendar's first value beyond each end the year jumper allows.
        {"the year 1799", "UPDATE GameInfo SET GameInfo_Data='1799' WHERE GameInfo_Varible='Current_Year'", 3,
         "Damaged: Current_Year 1799 out of range"},
        {"the year 2201", "UPDATE GameInfo SET GameInfo_Data='2201' WHERE GameInfo_Varible='Current_Year'", 3,
         "Damaged: Current_Year 2201 out of range"},
        {"month 0", "UPDATE GameInfo SET GameInfo_Data='0' WHERE GameInfo_Varible='Current_Turn'", 3,
         "Damaged: Current_Turn 0 out of range"},
        {"month 13", "UPDATE GameInfo SET GameInfo_Data='13' WHERE GameInfo_Varible='Current_Turn'", 3,
         "Damaged: Current_Turn 13 out of range"},
        // Values the month's market and economy multiply with: beyond what the game writes they overflow it.
        {"interest rate of 2^31",
         "UPDATE GameInfo SET GameInfo_Data='2147483648' WHERE GameInfo_Varible='Current_GlobalInterestRate'", 3,
         "Damaged: Current_GlobalInterestRate 2147483648 out of range"},
        {"interest rate of 101", "UPDATE GameInfo SET GameInfo_Data='101' WHERE GameInfo_Varible='Current_GlobalInterestRate'",
         3, "Damaged: Current_GlobalInterestRate 101 out of range"},
        {"a fuel price of 1001", "UPDATE GameInfo SET GameInfo_Data='1001' WHERE GameInfo_Varible='Current_GlobalGasPrice'",
         3, "Damaged: Current_GlobalGasPrice 1001 out of range"},
        {"a fuel price of -1001",
         "UPDATE GameInfo SET GameInfo_Data='-1001' WHERE GameInfo_Varible='Current_GlobalGasPrice'", 3,
         "Damaged: Current_GlobalGasPrice -1001 out of range"},
        {"a vehicle length of 1000001",
         "UPDATE GameInfo SET GameInfo_Data='1000001' WHERE GameInfo_Varible='Current_GlobalLengths'", 3,
         "Damaged: Current_GlobalLengths 1000001 out of range"},
        {"a wage drift of 3.01", "DELETE FROM GameInfo WHERE GameInfo_Varible='FactoryWageDrift';"
         "INSERT INTO GameInfo (GameInfo_Varible, GameInfo_Data) VALUES ('FactoryWageDrift', '3.01')",
         3, "Damaged: FactoryWageDrift 3.01 out of range"},
        {"a wage drift of -1.01", "DELETE FROM GameInfo WHERE GameInfo_Varible='FactoryWageDrift';"
         "INSERT INTO GameInfo (GameInfo_Varible, GameInfo_Data) VALUES ('FactoryWageDrift', '-1.01')",
         3, "Damaged: FactoryWageDrift -1.01 out of range"},
        {"interest rate of INT64_MAX",
         "UPDATE GameInfo SET GameInfo_Data=9223372036854775807 WHERE GameInfo_Varible='Current_GlobalInterestRate'", 3,
         "Damaged: Current_GlobalInterestRate 9223372036854775807 out of range"},
        {"an infinite buy rate", "UPDATE GameInfo SET GameInfo_Data='1e999' WHERE GameInfo_Varible='Current_GlobalBuyRate'",
         3, "Damaged: Current_GlobalBuyRate 1e999 out of range"},
        {"a negative gas rate", "UPDATE GameInfo SET GameInfo_Data='-0.5' WHERE GameInfo_Varible='Current_GlobalGasRate'", 3,
         "Damaged: Current_GlobalGasRate -0.5 out of range"},
        {"a second row out of range",
         "INSERT INTO GameInfo (GameInfo_Varible, GameInfo_Data) VALUES ('Current_GlobalStockRate', '101')", 3,
         "Damaged: Current_GlobalStockRate 101 out of range"},
        {"a population booster beyond its slider",
         "UPDATE GameInfo SET GameInfo_Data='3.1' WHERE GameInfo_Varible='PopulationBooster'", 3,
         "Damaged: PopulationBooster 3.1 out of range"},
        {"a customer fluctuation below its slider",
         "UPDATE GameInfo SET GameInfo_Data='-0.26' WHERE GameInfo_Varible='CustomerFluctuation'", 3,
         "Damaged: CustomerFluctuation -0.26 out of range"},
        {"an infinite number in a table", "UPDATE FactoryInfo SET SliderCapacity = -1e999", 3,
         "Damaged: FactoryInfo.SliderCapacity -Inf out of range"},
        {"funds beyond what a game makes", "UPDATE CompanyList SET FUNDS_ONHAND = 9223372036854775807 WHERE ID = 0", 3,
         "Damaged: CompanyList.FUNDS_ONHAND 9223372036854775807 out of range"},
        {"a car figure beyond a million",
         "UPDATE GameInfo SET GameInfo_Data='4294967296' WHERE GameInfo_Varible='Current_GlobalEngineCCs'", 3,
         "Damaged: Current_GlobalEngineCCs 4294967296 out of range"},
        // Every year of a save: the month end's charts and share prices count years from them.
        {"a start year of 2^31", "UPDATE GameInfo SET GameInfo_Data='2147483648' WHERE GameInfo_Varible='Starting_Year'", 3,
         "Damaged: Starting_Year 2147483648 out of range"},
        {"a start year of 1799", "UPDATE GameInfo SET GameInfo_Data='1799' WHERE GameInfo_Varible='Starting_Year'", 3,
         "Damaged: Starting_Year 1799 out of range"},
        {"a start year between two", "UPDATE GameInfo SET GameInfo_Data='1925.5' WHERE GameInfo_Varible='Starting_Year'",
         3, "Damaged: Starting_Year 1925.5 out of range"},
        {"a last share issue of -2^31",
         "UPDATE GameInfo SET GameInfo_Data='-2147483648' WHERE GameInfo_Varible='IssueStocks_LastYear'", 3,
         "Damaged: IssueStocks_LastYear -2147483648 out of range"},
        {"a consolidation in 2201", "UPDATE GameInfo SET GameInfo_Data='2201' WHERE GameInfo_Varible='ConsolidationYear'",
         3, "Damaged: ConsolidationYear 2201 out of range"},
        {"a founding year of -2^31", "UPDATE CompanyList SET FOUNDED = -2147483648 WHERE ID = 1", 3,
         "Damaged: CompanyList.FOUNDED -2147483648 out of range"},
        {"a last year of 10000", "UPDATE CompanyList SET DEATH = 10000 WHERE ID = 2", 3,
         "Damaged: CompanyList.DEATH 10000 out of range"},
        // The value named is the first beyond the range: one at either end before it is within.
        {"a last year of 10000 after one at the end", "UPDATE CompanyList SET DEATH = 9999 WHERE ID = 1;"
         "UPDATE CompanyList SET DEATH = 10000 WHERE ID = 2", 3, "Damaged: CompanyList.DEATH 10000 out of range"},
        {"a founding year of -2 after one at the end", "UPDATE CompanyList SET FOUNDED = -1 WHERE ID = 1;"
         "UPDATE CompanyList SET FOUNDED = -2 WHERE ID = 2", 3, "Damaged: CompanyList.FOUNDED -2 out of range"},
        // Rows kept from before a column was added read its default, which is held like any value.
        {"a default beyond in the rows from before its column",
         "CREATE TABLE Extra (k INTEGER); INSERT INTO Extra VALUES (1);"
         "ALTER TABLE Extra ADD COLUMN v INTEGER DEFAULT 200000000000000000", 3,
         "Damaged: Extra.v 200000000000000000 out of range"},
        {"a size whose text reads as infinite", "INSERT INTO ChassisInfo (ChassisLengthCM) VALUES ('1e999')", 3,
         "Damaged: ChassisInfo.ChassisLengthCM \"1e999\" out of range"},
        {"a design's year as text", "INSERT INTO EngineInfo (yearbuilt) VALUES ('soon')",
         3, "Damaged: EngineInfo.yearbuilt \"soon\" is not a number"},
        // A table rebuilt with a number column declared as text keeps its numbers as texts; the
        // rules read them as numbers all the same, so the game's own types decide.
        {"funds in a column declared as text",
         "ALTER TABLE CompanyList DROP COLUMN FUNDS_ONHAND; ALTER TABLE CompanyList ADD COLUMN FUNDS_ONHAND TEXT;"
         "UPDATE CompanyList SET FUNDS_ONHAND = 9223372036854775807",
         3, "Damaged: CompanyList.FUNDS_ONHAND \"9223372036854775807\" out of range"},
        {"a city wage in a column declared as text",
         "ALTER TABLE CitiesInfo DROP COLUMN City_WAGE; ALTER TABLE CitiesInfo ADD COLUMN City_WAGE VARCHAR(20);"
         "UPDATE CitiesInfo SET City_WAGE = 1e308",
         3, "Damaged: CitiesInfo.City_WAGE \"1.0e+308\" out of range"},
        {"a design's year in a column declared as text",
         "DROP INDEX chassisTableYearBuiltIndex; ALTER TABLE ChassisInfo DROP COLUMN YearBuilt;"
         "ALTER TABLE ChassisInfo ADD COLUMN YearBuilt TEXT; INSERT INTO ChassisInfo (YearBuilt) VALUES (-2147483648)",
         3, "Damaged: ChassisInfo.YearBuilt \"-2147483648\" out of range"},
        // A table without row ids names its value too.
        {"a value beyond in a table without row ids",
         "CREATE TABLE Extra (k INTEGER PRIMARY KEY, v INTEGER) WITHOUT ROWID; INSERT INTO Extra VALUES (1, 2e17)",
         3, "Damaged: Extra.v 200000000000000000 out of range"},
        // A key that is the row's id is read from the row, where its record holds nothing.
        {"a row id beyond in its first column",
         "CREATE TABLE Extra (k INTEGER PRIMARY KEY, v INTEGER); INSERT INTO Extra VALUES (200000000000000000, 1)", 3,
         "Damaged: Extra.k 200000000000000000 out of range"},
        // The calendar's rows, and values that read as 0 where they are no number.
        {"no year", "DELETE FROM GameInfo WHERE GameInfo_Varible='Current_Year'", 3, "Damaged: Current_Year is missing"},
        {"no month", "DELETE FROM GameInfo WHERE GameInfo_Varible='Current_Turn'", 3, "Damaged: Current_Turn is missing"},
        {"an interest rate of text", "UPDATE GameInfo SET GameInfo_Data='abc' WHERE GameInfo_Varible='Current_GlobalInterestRate'",
         3, "Damaged: Current_GlobalInterestRate \"abc\" is not a number"},
        {"an empty interest rate", "UPDATE GameInfo SET GameInfo_Data='' WHERE GameInfo_Varible='Current_GlobalInterestRate'",
         3, "Damaged: Current_GlobalInterestRate \"\" is not a number"},
        {"a NULL interest rate", "UPDATE GameInfo SET GameInfo_Data=NULL WHERE GameInfo_Varible='Current_GlobalInterestRate'",
         3, "Damaged: Current_GlobalInterestRate NULL is not a number"},
        {"an interest rate as a blob",
         "UPDATE GameInfo SET GameInfo_Data=x'312e30' WHERE GameInfo_Varible='Current_GlobalInterestRate'", 3,
         "Damaged: Current_GlobalInterestRate a blob is not a number"},
        {"a NaN interest rate", "UPDATE GameInfo SET GameInfo_Data='nan' WHERE GameInfo_Varible='Current_GlobalInterestRate'",
         3, "Damaged: Current_GlobalInterestRate \"nan\" is not a number"},
        {"a rate with a unit", "UPDATE GameInfo SET GameInfo_Data='1.05%' WHERE GameInfo_Varible='Current_GlobalInterestRate'",
         3, "Damaged: Current_GlobalInterestRate \"1.05%\" is not a number"},
        // A text is shown whole up to 32 letters, longer ones by their first 32.
        {"a rate of 32 letters",
         "UPDATE GameInfo SET GameInfo_Data='abcdefghijklmnopqrstuvwxyzABCDEF' WHERE GameInfo_Varible='Current_GlobalInterestRate'",
         3, "Damaged: Current_GlobalInterestRate \"abcdefghijklmnopqrstuvwxyzABCDEF\" is not a number"},
        {"a rate of 33 letters",
         "UPDATE GameInfo SET GameInfo_Data='abcdefghijklmnopqrstuvwxyzABCDEFG' WHERE GameInfo_Varible='Current_GlobalInterestRate'",
         3, "Damaged: Current_GlobalInterestRate \"abcdefghijklmnopqrstuvwxyzABCDEF...\" is not a number"},
        {"a wage drift of text", "DELETE FROM GameInfo WHERE GameInfo_Varible='FactoryWageDrift';"
         "INSERT INTO GameInfo (GameInfo_Varible, GameInfo_Data) VALUES ('FactoryWageDrift', '0.1x')",
         3, "Damaged: FactoryWageDrift \"0.1x\" is not a number"},
        {"dropped table", "DROP TABLE Strike", 3, "Damaged: table Strike is missing"},
        {"dropped company table (left before founding)", "DROP TABLE CompanyList", 3, "No company"},
        {"changed column", "ALTER TABLE Loans RENAME COLUMN LOANINTEREST TO Rate", 3,
         "Damaged: column Loans.LOANINTEREST is missing"},
        // SQL of the save's own would run beside the game's writes, or make them fail.
        {"trigger", "CREATE TRIGGER keep_funds BEFORE UPDATE ON CompanyList BEGIN SELECT RAISE(ABORT, 'no'); END",
         3, "Holds a trigger keep_funds"},
        {"view", "CREATE VIEW Rich AS SELECT * FROM CompanyList", 3, "Holds a view Rich"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same good save: its bytes are kept here and written back at
        // the end of the round, so the changes do not pile up.
        std::string copy = readFile(path);
        execOnFile(path, c.change);
        // Taken after the change, since the SQL itself alters the file. The refusal has to leave
        // these bytes, not the ones in copy.
        std::string changed = readFile(path);
        std::string message = "before";
        EXPECT_EQ(load(message), c.result);
        EXPECT_EQ(message, c.message);
        // A refused save must not stay open. Otherwise the reset on the next line would save on
        // exit and write to the very file that is compared after it.
        EXPECT_FALSE(gd->isOpen());
        gd.reset();
        EXPECT_EQ(readFile(path), changed);
        writeFile(path, copy);
    }
    // Here the file is good and the installation is what does not fit: with the LD textures
    // setting on, the same save is refused. The setting goes off again so that the mod checks
    // below meet only their own reason.
    services->ldTextures = true;
    std::string message;
    EXPECT_EQ(load(message), 3);
    EXPECT_EQ(message, "No LD textures");
    services->ldTextures = false;

    // A save of another mod loads only when that mod is active; one without ModName only under "Default".
    execOnFile(path, "DELETE FROM GameInfo WHERE GameInfo_Varible='ModName'");
    // A missing ModName counts as "Default". Under the mod "Chrome" the save is therefore refused
    // with both names in the message, and the same file loads once "Default" is active again.
    services->modInfo.modName = "Chrome";
    EXPECT_EQ(load(message), 3);
    EXPECT_EQ(message, "Mod Default not Chrome");
    services->modInfo.modName = "Default";
    EXPECT_EQ(load(message), 0);
}

// Loading notes whether the player issued bonds in the save's year: none gives no, one issued that year yes,
// one of the year before no.
TEST_F(LoadGame, BondsIssuedInTheSavesYearAreNoted) {
    std::string message;
    ASSERT_EQ(load(message), 0) << message;
    // The year comes from the loaded game, so the cases stay right if the fixture's start year
    // changes. With 1925, the bond of 1924 is not noted and the one of 1925 is.
    const int year = gd->currentYear;
    EXPECT_FALSE(gd->bondsIssuedThisYear);
    gd.reset();
    for (auto [issued, noted] : {std::pair{year - 1, false}, {year, true}}) {
        // Each round removes the bonds there are and leaves a single one of the player, CompID 0,
        // so the answer depends on that bond's year alone.
        execOnFile(path, "DELETE FROM Bonds; INSERT INTO Bonds (CompID, BONDS, ISSUED, MATURITY) VALUES (0, 1000, " +
                             std::to_string(issued) + ", " + std::to_string(year + 5) + ")");
        ASSERT_EQ(load(message), 0) << message;
        EXPECT_EQ(gd->bondsIssuedThisYear, noted) << issued;
        gd.reset();
    }
}

// A war or a restricted government noted in the game played before (its start month, say) is
// not told in the game loaded or created next on the same game data.
TEST_F(LoadGame, AWarNotedInTheGamePlayedBeforeIsNotToldInTheNextOne) {
    std::string message;
    NewGameOptions options;
    // loadDB and createDB are separate ways into a game, and each has to clear the notes by
    // itself; one that forgot would fail only in its own round.
    for (const bool loading : {true, false}) {
        SCOPED_TRACE(loading ? "loaded" : "created");
        GameData& g = newGameData();
        // Set by hand on a GameData that has no game open yet, which stands for what an earlier
        // game on the same object would have left behind.
        g.playerCityAtWar = g.playerCityRestricted = true;
        if (loading)
            ASSERT_EQ(g.loadDB("Saved.db", message), 0) << message;
        else
            ASSERT_TRUE(g.createDB("Next", 1925, 1, options, true));
        EXPECT_FALSE(g.playerCityAtWar);
        EXPECT_FALSE(g.playerCityRestricted);
        gd.reset();
    }
}

// The values at the ends of their ranges are the game's own and load.
TEST_F(LoadGame, ValuesAtTheEndsOfTheirRangesLoad) {
    // These are the last values that load: an interest rate of 100 passes where the table of
    // refusals has 101, the year 2200 where it has 2201, and month 12 where it has 13. They sit in
    // one save, so a single bound drawn too tight refuses the whole load and the message names it.
    execOnFile(path, "UPDATE GameInfo SET GameInfo_Data='100' WHERE GameInfo_Varible='Current_GlobalInterestRate';"
                     "UPDATE GameInfo SET GameInfo_Data='0' WHERE GameInfo_Varible='Current_GlobalBuyRate';"
                     "UPDATE GameInfo SET GameInfo_Data='3.050000' WHERE GameInfo_Varible='PopulationBooster';"
                     "UPDATE GameInfo SET GameInfo_Data='-0.250000' WHERE GameInfo_Varible='CustomerFluctuation';"
                     "UPDATE GameInfo SET GameInfo_Data='2200' WHERE GameInfo_Varible='Current_Year';"
                     "UPDATE GameInfo SET GameInfo_Data='12' WHERE GameInfo_Varible='Current_Turn'");
    std::string message;
    ASSERT_EQ(load(message), 0) << message;
    EXPECT_FLOAT_EQ(gd->populationBooster, 3.05f);
    // The stored -0.25 arrives as 0.5, because this member is held 0.75 above the value in the
    // save.
    EXPECT_FLOAT_EQ(gd->customerFluctuation, 0.5f);
    EXPECT_EQ(gd->currentYear, 2200);
    gd.reset();
    // The calendar's other ends, January of 1800, with a fuel price at each of its ends.
    execOnFile(path, "UPDATE GameInfo SET GameInfo_Data='1000' WHERE GameInfo_Varible='Current_GlobalGasPrice';"
                     "UPDATE GameInfo SET GameInfo_Data='1000000' WHERE GameInfo_Varible='Current_GlobalLengths';"
                     "DELETE FROM GameInfo WHERE GameInfo_Varible='FactoryWageDrift';"
                     "INSERT INTO GameInfo (GameInfo_Varible, GameInfo_Data) VALUES ('FactoryWageDrift', '3')");
    ASSERT_EQ(load(message), 0) << message;
    gd.reset();
    // The other end of the fuel price needs a load of its own, as one row cannot hold both 1000
    // and -1000.
    execOnFile(path, "UPDATE GameInfo SET GameInfo_Data='-1000' WHERE GameInfo_Varible='Current_GlobalGasPrice';"
                     "UPDATE GameInfo SET GameInfo_Data='1800' WHERE GameInfo_Varible='Current_Year';"
                     "UPDATE GameInfo SET GameInfo_Data='1' WHERE GameInfo_Varible='Current_Turn'");
    ASSERT_EQ(load(message), 0) << message;
    EXPECT_EQ(gd->currentYear, 1800);
    gd.reset();
    // A name that reads as an infinite number is a name; funds at the limit of what a save keeps load.
    execOnFile(path, "UPDATE CompanyList SET COMPANY_NAME = '1e999', FUNDS_ONHAND = -100000000000000000 WHERE ID = 0");
    // COMPANY_NAME is a column of text, so '1e999' in it must not be read as a number, although
    // the same text in ChassisLengthCM is refused as infinite.
    ASSERT_EQ(load(message), 0) << message;
    gd.reset();
    // The years at the ends of theirs, and the texts the game itself keeps in columns of numbers.
    execOnFile(path, "UPDATE GameInfo SET GameInfo_Data='2200' WHERE GameInfo_Varible='Starting_Year';"
                     "UPDATE GameInfo SET GameInfo_Data='0' WHERE GameInfo_Varible='IssueStocks_LastYear';"
                     "UPDATE GameInfo SET GameInfo_Data='2200' WHERE GameInfo_Varible='ConsolidationYear';"
                     "UPDATE CompanyList SET FOUNDED = -1, DEATH = 9999 WHERE ID = 1;"
                     "INSERT INTO EngineInfo (yearbuilt, Turbine, EngineTransverse) VALUES (9999, 'true', 'false');"
                     "UPDATE CitiesInfo SET City_ALIGN = ''");
    // The number columns Turbine and EngineTransverse hold 'true' and 'false' here, and City_ALIGN
    // holds an empty text. The check for texts in number columns has to let these through while it
    // still refuses a year of 'soon'.
    ASSERT_EQ(load(message), 0) << message;
}

// Whether a save is refused never depends on the words: with a word table that lacks the
// refusals' texts, each is still refused, with its plain reason as the message.
TEST_F(LoadGame, ARefusalStandsWithoutItsWordsAndSaysWhy) {
    // Without the table the refusals have no wording to format. The message then has to come from
    // the code's own plain reason, which is why these cases look for other texts than the table in
    // RefusesWithoutTouchingTheFile.
    services->words.clear();
    struct Case {
        const char* name;
        const char* change;
        int result;
        const char* reason;  // part of the message
    } cases[] = {
        {"view", "CREATE VIEW Rich AS SELECT * FROM CompanyList", 3, "holds a view Rich"},
        {"trigger", "CREATE TRIGGER keep BEFORE UPDATE ON CompanyList BEGIN SELECT RAISE(ABORT, 'no'); END", 3,
         "holds a trigger keep"},
        {"company table dropped", "DROP TABLE CompanyList", 3, "has no company"},
        {"player table dropped", "DROP TABLE PlayerInfo", 3, "has no company"},
        {"interest rate", "UPDATE GameInfo SET GameInfo_Data='2147483648' WHERE GameInfo_Varible='Current_GlobalInterestRate'",
         3, "Current_GlobalInterestRate 2147483648 out of range"},
        {"column", "ALTER TABLE Loans RENAME COLUMN LOANINTEREST TO Rate", 3, "column Loans.LOANINTEREST is missing"},
        {"too old", "UPDATE GameInfo SET GameInfo_Data='12489' WHERE GameInfo_Varible='Version'", 1, "older than 12490"},
        {"map", "UPDATE GameInfo SET GameInfo_Data='Gone' WHERE GameInfo_Varible='MapName'", 3, "map Gone"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string copy = readFile(path);
        execOnFile(path, c.change);
        std::string changed = readFile(path);
        // Starts empty, so whatever reason is found in it was written by this load.
        std::string message;
        EXPECT_EQ(load(message), c.result);
        // Looks for the reason anywhere in the message, leaving the words around it free to
        // change.
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        EXPECT_FALSE(gd->isOpen());
        gd.reset();
        EXPECT_EQ(readFile(path), changed);
        writeFile(path, copy);
    }
    // The read-only case stands apart from the table because it changes a byte of the header,
    // which no SQL statement in a case could do.
    std::string file = readFile(path);
    file[18] = 3;  // a header that opens read-only
    writeFile(path, file);
    std::string message;
    EXPECT_EQ(load(message), 3);
    EXPECT_NE(message.find("writing to it failed"), std::string::npos) << message;
    gd.reset();
    EXPECT_EQ(readFile(path), file);
}

// A file header of a newer database format lets the save be read but never written: it
// is refused at load rather than failing every month after.
TEST_F(LoadGame, ASaveThatOpensReadOnlyIsRefusedWithoutTouchingTheFile) {
    std::string file = readFile(path);
    // SQLite opens a file whose write version is above the ones it knows for reading only. The
    // read version in the next byte is left alone, so the save can still be opened and read, and
    // the refusal has to come from an attempt to write.
    file[18] = 3;  // the write version of the file header
    writeFile(path, file);
    std::string message;
    EXPECT_EQ(load(message), 3);
    EXPECT_EQ(message, "Read only");
    EXPECT_FALSE(gd->isOpen());
    gd.reset();
    EXPECT_EQ(readFile(path), file);
}

TEST_F(LoadGame, ZeroedPageIsRefusedWithoutTouchingTheFile) {
    // Zero the root page of a table the load itself never reads: only a check finds it.
    std::size_t rootPage = 0;
    {
        // The inner scope closes this connection before the file is rewritten below. An open one
        // would still hold the database while its bytes are replaced underneath it.
        db::SQLiteDatabase file(path, db::OpenReadWrite);
        db::SQLiteStatement st(&file);
        // Asks the schema where the table begins, as the page number depends on how the save was
        // built.
        st.Prepare("SELECT rootpage FROM sqlite_master WHERE name = 'Reviews'");
        ASSERT_TRUE(st.FetchRow());
        rootPage = std::size_t(st.GetColumnInt64(0));
        st.FreeQuery();
    }
    std::string file = readFile(path);
    // The header keeps the page size in two bytes with the high one first: 0x10 and 0x00 give 16 x
    // 256 = 4096. Each char goes through uint8_t because a signed one of 0x80 or more would turn
    // negative. The value 1 stands for 65536, which does not fit in two bytes.
    std::size_t pageSize = (std::size_t(std::uint8_t(file[16])) << 8) | std::uint8_t(file[17]);
    if (pageSize == 1) pageSize = 65536;
    // Page 1 holds the file header and the schema. Zeroing it would leave a file that is no
    // database at all, a different failure from the one wanted here.
    ASSERT_GT(rootPage, 1u);
    // Pages count from 1, so page 5 of 4096 bytes begins at 4 x 4096 = 16384. Just this page is
    // cleared and the length of the file stays the same.
    std::fill_n(file.begin() + std::ptrdiff_t((rootPage - 1) * pageSize), pageSize, '\0');
    writeFile(path, file);
    std::string message;
    EXPECT_EQ(load(message), 3);
    // Only the start of the message is fixed; what follows is the finding of the check, whose
    // wording this test leaves open.
    EXPECT_EQ(message.rfind("Damaged: ", 0), 0u) << message;
    EXPECT_FALSE(gd->isOpen());
    gd.reset();
    EXPECT_EQ(readFile(path), file);
}

TEST_F(LoadGame, TheOpenedFileNamesTheSaveNotTheNameStoredInside) {
    // "Thief.db" claims to be "Victim": saving must neither replace Victim.db nor share its reports.
    const std::string victim = user + "SaveGames/Victim.db", thief = user + "SaveGames/Thief.db";
    std::string original = readFile(path);
    writeFile(victim, original);
    writeFile(thief, original);
    execOnFile(thief, "UPDATE GameInfo SET GameInfo_Data='Victim' WHERE GameInfo_Varible='SaveGameName'");
    std::string victimBefore = readFile(victim);
    newGameData();
    std::string message;
    ASSERT_EQ(gd->loadDB("Thief.db", message), 0) << message;
    EXPECT_EQ(gd->reportFolder, user + "Sites/Thief/");
    EXPECT_EQ(services->saveName, "Thief");
    // The autosave's name is built from a save name, so this shows which one the game goes by: the
    // opened file gives Autosave_Thief.db, the stored name would have given Autosave_Victim.db.
    gd->saveGame(true);
    EXPECT_TRUE(os::fileExists(user + "SaveGames/Autosave_Thief.db"));
    EXPECT_FALSE(os::fileExists(user + "SaveGames/Autosave_Victim.db"));
    // Gives the save on exit something new to write. If it went to the wrong file, the byte
    // comparison of Victim.db below would show it.
    gd->writeGameInfo("Current_Turn", "5");
    gd.reset();  // saving on exit
    EXPECT_EQ(readFile(victim), victimBefore);
    EXPECT_EQ(dumpFile(thief)["GameInfo"].size(), dumpFile(victim)["GameInfo"].size());
    EXPECT_NE(readFile(thief), victimBefore);

    // File names whose stem is "." or ".." would put the reports in the Sites root or the user folder.
    for (const char* name : {"..db", "...db"}) {
        SCOPED_TRACE(name);
        // Without its ".db" the name "..db" leaves "." and "...db" leaves "..". As folder names
        // under Sites these mean Sites itself and the user folder, so both are refused before a
        // report folder is made from them.
        writeFile(user + "SaveGames/" + name, original);
        newGameData();
        EXPECT_EQ(gd->loadDB(name, message), 3);
        EXPECT_FALSE(gd->isOpen());
        gd.reset();
        EXPECT_EQ(readFile(user + "SaveGames/" + name), original);
    }
}

TEST_F(LoadGame, AFailedSaveReachesTheCallerAndTheGameStaysOpen) {
    std::string message, original = readFile(path);
    ASSERT_EQ(load(message), 0);
    // A folder where the new file is written first: the save cannot be made (even as root).
    os::createFolders(path + ".saving/");
    // A file inside keeps the folder from being removed as an empty one to make room for the new
    // save.
    writeFile(path + ".saving/keep", "x");
    // The save fails by returning false with a reason that begins with the path. The game stays
    // open, so the player can go on and try again.
    EXPECT_FALSE(gd->saveGame(false, &message));
    EXPECT_EQ(message.rfind("Not saved to " + path + ": ", 0), 0u) << message;
    EXPECT_TRUE(gd->isOpen());
    message.clear();
    EXPECT_FALSE(gd->saveOnExitNow(message));
    EXPECT_EQ(message.rfind("Not saved to " + path, 0), 0u) << message;
    EXPECT_EQ(readFile(path), original);
    // Closing tries the save on exit once more against the same obstacle; the old save has to come
    // through that attempt too.
    gd.reset();
    EXPECT_TRUE(logged("The game was not saved on exit") || readFile(path) == original);
    EXPECT_EQ(readFile(path), original);

    // A file name that fits with the save's temporary ending, whose autosave copy would not:
    // the autosave says so.
    std::string longName = std::string(242, 'n') + ".db";
    writeFile(user + "SaveGames/" + longName, original);
    newGameData();
    ASSERT_EQ(gd->loadDB(longName, message), 0) << message;
    EXPECT_FALSE(gd->saveGame(true, &message));
    EXPECT_NE(message.find("Autosave_nnn"), std::string::npos) << message;
    // The same game saves under its own name right after the failed autosave, so that failure has
    // not spoilt the open database.
    EXPECT_TRUE(gd->saveGame(false, &message)) << message;

    // The month's autosave that fails is told whatever the words: without text 15342 the
    // notice names the file.
    services->words.erase(15342);
    // Month 12 is due for each setting that autosaves at all. The false result, the flag and the
    // stored text all have to report the failure, since the text is what a notice can show.
    EXPECT_FALSE(gd->autosaveIfDue(12));
    EXPECT_TRUE(gd->autosaveFailed);
    EXPECT_NE(gd->lastSaveFailure.find("Autosave_nnn"), std::string::npos) << gd->lastSaveFailure;
    gd->autosaveFailed = false;
    // 11 is neither 6 nor 12 nor a multiple of 3, so no setting asks for a copy. The result is
    // true because nothing failed, not because something was saved.
    EXPECT_TRUE(gd->autosaveIfDue(11)) << "no autosave is due in November";
    EXPECT_FALSE(gd->autosaveFailed);
}

TEST_F(LoadGame, MissingFileIsADatabaseError) {
    newGameData();
    std::string message;
    EXPECT_EQ(gd->loadDB("Nowhere.db", message), 3);
    EXPECT_EQ(message, "Database error");
    EXPECT_TRUE(logged("\nException Occured creating database in loadDB.\nfile: "));
    // Opening a database can create a missing file. The load must not leave an empty Nowhere.db
    // behind, which would then sit among the saves.
    EXPECT_FALSE(os::fileExists(user + "SaveGames/Nowhere.db"));
}

TEST_F(LoadGame, NamesFromInsideTheSaveStayInsideTheUserFolders) {
    os::createFolders(root + "precious");
    writeFile(root + "precious/keep.txt", "keep");
    // Seen from the Sites folder, "../../precious" climbs out of the user folder. The stored name
    // would lead there if the report folder were built from it.
    execOnFile(path, "UPDATE GameInfo SET GameInfo_Data='../../precious' WHERE GameInfo_Varible='SaveGameName'");
    std::string message;
    ASSERT_EQ(load(message), 0);
    EXPECT_EQ(gd->reportFolder, user + "Sites/Saved/");
    // Closing with true also deletes the save, as the next check shows. It is the moment at which
    // a folder taken from the stored name would lose its contents, so the file in precious and the
    // Sites folder are both checked after it.
    gd->closeDBConnection(true);
    EXPECT_FALSE(os::fileExists(path));
    EXPECT_EQ(readFile(root + "precious/keep.txt"), "keep");
    EXPECT_TRUE(os::folderExists(user + "Sites"));

    newGameData();
    // Both calls are given a path where a plain file name belongs. The load refuses it with 3
    // although such a path could be opened, and the deletion logs its refusal and leaves the file.
    EXPECT_EQ(gd->loadDB("../Saved.db", message), 3);
    gd->deleteSaveGame("../../precious/keep.txt");
    EXPECT_TRUE(logged("Refusing to delete a save whose name is not a plain file name: ../../precious/keep.txt"));
    EXPECT_EQ(readFile(root + "precious/keep.txt"), "keep");
}

// A save keeps what the months go on from beyond the tables: the game's generator, SQL's
// random() and the factory wage drift, exactly. A save without them, or with them spoilt,
// still loads and goes on with the generators as they are.
TEST_F(LoadGame, ASaveKeepsItsDrawsAndWageDrift) {
    // Draws from SQL's own generator, which belongs to the database library and not to GameData;
    // each call moves it on.
    auto sqlDraw = [&] { return gd->readInt64("SELECT random()", 0); };
    // Looks ahead by three draws. The game's generator is copied first, so it does not move, but
    // SQL's cannot be copied and does. The function is therefore called after the save is written
    // and with the save on exit switched off.
    auto nextDraws = [&] {
        RandomGenerator copy = gd->random();
        return std::make_tuple(copy.nextInt(), copy.nextInt(), sqlDraw());
    };
    std::string message;
    ASSERT_EQ(load(message), 0);
    for (int i = 0; i < 700; ++i) gd->random().nextInt();  // into the state's next block
    sqlDraw();
    gd->difficultyYearFactor = 0.41f + 0.005f;  // as a year's raise leaves it, off the year's figure
    // The state is stored at this point. The draws of nextDraws come after it, so a load that
    // restores the state has to produce the same three again.
    ASSERT_TRUE(gd->saveGame(false));
    gd->saveOnExit = false;
    const auto expected = nextDraws();
    ASSERT_EQ(load(message), 0) << message;
    EXPECT_EQ(nextDraws(), expected);
    // Compared exactly: the drift must come back to the same float. Recalculating it from the
    // year, or storing too few digits, would give a neighbouring value.
    EXPECT_EQ(gd->difficultyYearFactor, 0.41f + 0.005f);

    // The first case is a plain older save with neither state. In the others one state is damaged
    // or missing while its partner is there, which counts as spoilt.
    const std::string spoilt[] = {
        "DELETE FROM GameInfo WHERE GameInfo_Varible IN ('RandomState', 'SqlRandomState')",  // an older save
        "UPDATE GameInfo SET GameInfo_Data = 'zz' || GameInfo_Data WHERE GameInfo_Varible = 'SqlRandomState'",
        "UPDATE GameInfo SET GameInfo_Data = substr(GameInfo_Data, 2) WHERE GameInfo_Varible = 'RandomState'",
        "DELETE FROM GameInfo WHERE GameInfo_Varible = 'RandomState'",
    };
    for (const std::string& sql : spoilt) {
        SCOPED_TRACE(sql);
        ASSERT_TRUE(gd->saveGame(false));
        // The reset below would otherwise save again after nextDraws has moved SQL's generator,
        // and the file would no longer match the draws in saved.
        gd->saveOnExit = false;
        const auto saved = nextDraws();
        gd.reset();
        execOnFile(path, sql);
        ASSERT_EQ(load(message), 0) << message;
        // The three draws are compared together, so it is enough that one of them is not the saved
        // one.
        EXPECT_NE(nextDraws(), saved);
        // Only a save that has one of the states and cannot use it is worth a line in the log; the
        // first case, with both absent, loads without one.
        EXPECT_EQ(logged("The save's random draws could not be read"), sql != spoilt[0]);
        // Without this, the line logged by the second case would also satisfy the third and the
        // fourth.
        log.clear();
    }
}

TEST_F(LoadGame, OptionsMissingFromOldSavesTakeTheirDefaults) {
    execOnFile(path, "DELETE FROM GameInfo WHERE GameInfo_Varible IN ('DisableAchievements', 'StartingAIAmount', "
                     "'AIDesignVehicleAmount', 'ContractUnitPriceMod', 'MainTutorial');"
                     "UPDATE GameInfo SET GameInfo_Data='0.25' WHERE GameInfo_Varible='CustomerFluctuation'");
    std::string message;
    ASSERT_EQ(load(message), 0);
    EXPECT_TRUE(gd->disableAchievements);
    EXPECT_EQ(gd->startingAIAmount, 100);
    EXPECT_FLOAT_EQ(gd->aiDesignVehicleAmount, 1.0f);
    EXPECT_FLOAT_EQ(gd->contractUnitPriceMod, 1.0f);
    // Not a default: the row was set to 0.25 above, and the member holds 0.25 + 0.75 = 1.0.
    EXPECT_FLOAT_EQ(gd->customerFluctuation, 1.0f);
    EXPECT_EQ(services->step, -1);
}

// The save's option keys and the members they are read into.
struct OptionKey {
    const char* key;
    // Exactly one of the four pointers is set in each key and the other three are null. The loops
    // below test each in turn and so use the member with its own type.
    bool GameData::*flag;
    int GameData::*integer;
    float GameData::*real;
    std::int64_t GameData::*wide;
};
// Null pointers that carry their member type, so that the makers below show which of the four
// places they leave empty.
constexpr bool GameData::*kNoFlag = nullptr;
constexpr int GameData::*kNoInt = nullptr;
constexpr float GameData::*kNoReal = nullptr;
constexpr std::int64_t GameData::*kNoWide = nullptr;
// The makers fill the one pointer that fits the member's type, so a key cannot end up with two
// members or with none.
OptionKey flagKey(const char* key, bool GameData::*m) { return {key, m, kNoInt, kNoReal, kNoWide}; }
OptionKey intKey(const char* key, int GameData::*m) { return {key, kNoFlag, m, kNoReal, kNoWide}; }
OptionKey realKey(const char* key, float GameData::*m) { return {key, kNoFlag, kNoInt, m, kNoWide}; }
OptionKey wideKey(const char* key, std::int64_t GameData::*m) { return {key, kNoFlag, kNoInt, kNoReal, m}; }

// A save without any option row: the keys with a value of their own when missing take it, every
// other member keeps what it held before the load, whatever that was.
TEST_F(LoadGame, EachOptionMissingFromTheSaveTakesItsOwnValueOrKeepsTheMember) {
    using G = GameData;
    // Can serve as a mark because the values rows give for a missing key are all 0 or above.
    constexpr double kKept = -1;  // the member keeps what it held
    const struct {
        OptionKey option;
        // One double serves all the types: 0 or 1 for a switch, the number itself for the others.
        // 100 and 1.0 convert to int and float without loss.
        double missing;
    } rows[] = {
        {flagKey("AutoSell", &G::autoSell), kKept},
        {flagKey("AutoHire", &G::autoHire), kKept},
        {flagKey("DisablePlatformSharing", &G::disablePlatformSharing), kKept},
        {flagKey("AutoWage", &G::autoWage), kKept},
        {flagKey("AutoRetool", &G::autoRetool), kKept},
        {flagKey("AutoProduce", &G::autoProduce), kKept},
        {flagKey("AutoMarket", &G::autoMarket), kKept},
        {flagKey("AutoBenefits", &G::autoBenefits), kKept},
        {flagKey("BankruptBid", &G::bankruptBid), kKept},
        {flagKey("SaveAllContractedVehicles", &G::saveAllContractedVehicles), 0},
        {flagKey("LockMarketing", &G::lockMarketing), kKept},
        {flagKey("LobbyLock", &G::lobbyLock), kKept},
        {flagKey("NoWars", &G::noWars), kKept},
        {flagKey("NoEcon", &G::noEcon), kKept},
        {wideKey("UnMarkedExpenses", &G::unmarkedExpenses), kKept},
        {wideKey("MarkedExpenses", &G::markedExpenses), kKept},
        {flagKey("OfficeDYK", &G::officeDYK), kKept},
        {flagKey("Benefits", &G::benefits), kKept},
        {realKey("MoneyBooster", &G::moneyBooster), kKept},
        {realKey("PopulationBooster", &G::populationBooster), kKept},
        {realKey("AIDesignVehicleAmount", &G::aiDesignVehicleAmount), 1.0},
        {flagKey("CanBeFired", &G::canBeFired), kKept},
        {flagKey("CantLose", &G::cantLose), kKept},
        {flagKey("NoMarketing", &G::noMarketing), kKept},
        {realKey("CustomerFluctuation", &G::customerFluctuation), kKept},
        {realKey("RnDEstimationGap", &G::rndEstimationGap), kKept},
        {flagKey("ComponentInflation", &G::componentInflation), kKept},
        {intKey("RandomHistory", &G::randomHistory), kKept},
        {flagKey("TakeOverBid", &G::takeOverBids), kKept},
        {flagKey("DisablePlayerRacingContracts", &G::disablePlayerRacingContracts), kKept},
        {flagKey("MonopolyLawsuits", &G::monopolyLawsuits), kKept},
        {flagKey("LimitNewBranches", &G::limitNewBranches), kKept},
        {flagKey("DynamicBranchCosts", &G::dynamicBranchCosts), kKept},
        {realKey("MoraleBoostLimit", &G::moraleBoostLimit), kKept},
        {flagKey("ImportTax", &G::importTax), kKept},
        {flagKey("DynamicWages", &G::dynamicWages), kKept},
        {intKey("StartingAIAmount", &G::startingAIAmount), 100},
        {flagKey("PlayerBoycott", &G::playerBoycott), 0},
        {flagKey("RandomVehiclePop", &G::randomVehiclePop), 0},
        {flagKey("DisableStaticVehiclePop", &G::disableStaticVehiclePop), 0},
        {realKey("ContractUnitPriceMod", &G::contractUnitPriceMod), 1.0},
        {flagKey("DisableAchievements", &G::disableAchievements), 1},
        {flagKey("DisableHardAchievements", &G::disableHardAchievements), 0},
        {flagKey("AcquisitionCoolDown", &G::acquisitionCoolDown), 0},
        {intKey("AcquisitionCoolDownTime", &G::acquisitionCoolDownTime), 0},
        {intKey("FuelPopWarning", &G::fuelPopWarning), 0},
    };
    // These two keys are read into the services and not into a member of GameData, so they have no
    // row in the table and are named and checked apart.
    std::string keys = "'TranslationIDs', 'MainTutorial'";
    for (const auto& row : rows) keys += std::string(", '") + row.option.key + "'";
    execOnFile(path, "DELETE FROM GameInfo WHERE GameInfo_Varible IN (" + keys + ")");
    // Held before the load: every switch on, then every switch off; numbers no key gives.
    for (const bool held : {true, false}) {
        SCOPED_TRACE(held ? "switches held on" : "switches held off");
        newGameData();
        // The held numbers are unlike any default in the table, so a kept member cannot be
        // mistaken for one that was set. 0.375 and 2.5 are exact as floats, and 9000000000 needs
        // more than 32 bits, so a wide member cut short would show.
        const int heldInt = held ? 7 : -3;
        const float heldReal = held ? 0.375f : 2.5f;
        const std::int64_t heldWide = held ? 9000000000 : -12;
        for (const auto& row : rows) {
            const OptionKey& o = row.option;
            // A unique_ptr has no ->* operator, so the member pointer is applied to the plain
            // pointer from get().
            if (o.flag) gd.get()->*o.flag = held;
            if (o.integer) gd.get()->*o.integer = heldInt;
            if (o.real) gd.get()->*o.real = heldReal;
            if (o.wide) gd.get()->*o.wide = heldWide;
        }
        // Both start away from what a missing row gives, so the load has to change them: the text
        // ids to false and the step to -1.
        services->textIds = true;
        services->step = 5;
        std::string message;
        ASSERT_EQ(gd->loadDB("Saved.db", message), 0) << message;
        for (const auto& row : rows) {
            SCOPED_TRACE(row.option.key);
            const OptionKey& o = row.option;
            const bool kept = row.missing == kKept;
            // One round alone could pass by chance. DisableAchievements reads as 1 when missing,
            // which in the first round equals the value held; only the second round, with false
            // held, shows that the load set it.
            if (o.flag) EXPECT_EQ(gd.get()->*o.flag, kept ? held : row.missing != 0);
            if (o.integer) EXPECT_EQ(gd.get()->*o.integer, kept ? heldInt : static_cast<int>(row.missing));
            if (o.real) EXPECT_EQ(gd.get()->*o.real, kept ? heldReal : static_cast<float>(row.missing));
            // Needs no choice between the two outcomes, since both wide keys in the table keep
            // their member.
            if (o.wide) EXPECT_EQ(gd.get()->*o.wide, heldWide);
        }
        EXPECT_FALSE(services->textIds);
        EXPECT_EQ(services->step, -1);
        // The second round needs the file without the option rows, and a save on exit would write
        // some of them back.
        gd->saveOnExit = false;
    }
}

// A key kept twice: the automation switches, the lobbying and marketing locks, wars, the
// economy, the expenses, tips and benefits read every row, so the later wins; every other
// key reads its first row.
TEST_F(LoadGame, AnOptionKeptTwiceReadsItsLastRowOrItsFirstByKey) {
    using G = GameData;
    const struct {
        OptionKey option;
        const char* first;
        const char* second;
        // What the member holds after the load. The two stored values differ in each row, so this
        // tells which of them was read: AutoSell with "1" then "0" reads 0, its last, and
        // CanBeFired with the same two reads 1, its first.
        double read;
    } rows[] = {
        {flagKey("AutoSell", &G::autoSell), "1", "0", 0},
        {flagKey("AutoHire", &G::autoHire), "0", "1", 1},
        {flagKey("DisablePlatformSharing", &G::disablePlatformSharing), "1", "0", 0},
        {flagKey("AutoWage", &G::autoWage), "0", "1", 1},
        {flagKey("AutoRetool", &G::autoRetool), "0", "1", 1},
        {flagKey("AutoProduce", &G::autoProduce), "0", "1", 1},
        {flagKey("AutoMarket", &G::autoMarket), "0", "1", 1},
        {flagKey("AutoBenefits", &G::autoBenefits), "0", "1", 1},
        {flagKey("BankruptBid", &G::bankruptBid), "0", "1", 1},
        {flagKey("SaveAllContractedVehicles", &G::saveAllContractedVehicles), "1", "0", 1},
        {flagKey("LockMarketing", &G::lockMarketing), "0", "1", 1},
        {flagKey("LobbyLock", &G::lobbyLock), "0", "1", 1},
        {flagKey("NoWars", &G::noWars), "0", "1", 1},
        {flagKey("NoEcon", &G::noEcon), "0", "1", 1},
        {wideKey("UnMarkedExpenses", &G::unmarkedExpenses), "1000", "2500", 2500},
        {wideKey("MarkedExpenses", &G::markedExpenses), "300", "-40", -40},
        {flagKey("OfficeDYK", &G::officeDYK), "0", "1", 1},
        {flagKey("Benefits", &G::benefits), "0", "1", 1},
        {realKey("MoneyBooster", &G::moneyBooster), "1.5", "2.0", 1.5},
        {realKey("PopulationBooster", &G::populationBooster), "2.5", "1.5", 2.5},
        {realKey("AIDesignVehicleAmount", &G::aiDesignVehicleAmount), "0.75", "1.25", 0.75},
        {flagKey("CanBeFired", &G::canBeFired), "1", "0", 1},
        {flagKey("CantLose", &G::cantLose), "1", "0", 1},
        {flagKey("NoMarketing", &G::noMarketing), "1", "0", 1},
        // Kept 0.75 higher than stored.
        {realKey("CustomerFluctuation", &G::customerFluctuation), "0.125", "-0.1", 0.875},
        {realKey("RnDEstimationGap", &G::rndEstimationGap), "0.25", "0.1", 0.25},
        {flagKey("ComponentInflation", &G::componentInflation), "1", "0", 1},
        {intKey("RandomHistory", &G::randomHistory), "1", "0", 1},
        {flagKey("TakeOverBid", &G::takeOverBids), "1", "0", 1},
        {flagKey("DisablePlayerRacingContracts", &G::disablePlayerRacingContracts), "1", "0", 1},
        {intKey("Current_Year", &G::currentYear), "1930", "1940", 1930},
        {intKey("Current_Turn", &G::currentTurn), "4", "9", 4},
        {flagKey("MonopolyLawsuits", &G::monopolyLawsuits), "1", "0", 1},
        {flagKey("LimitNewBranches", &G::limitNewBranches), "1", "0", 1},
        {flagKey("DynamicBranchCosts", &G::dynamicBranchCosts), "1", "0", 1},
        {realKey("MoraleBoostLimit", &G::moraleBoostLimit), "3.5", "4", 3.5},
        {flagKey("ImportTax", &G::importTax), "1", "0", 1},
        {flagKey("DynamicWages", &G::dynamicWages), "1", "0", 1},
        {intKey("StartingAIAmount", &G::startingAIAmount), "3", "5", 3},
        {flagKey("PlayerBoycott", &G::playerBoycott), "1", "0", 1},
        {flagKey("RandomVehiclePop", &G::randomVehiclePop), "1", "0", 1},
        {flagKey("DisableStaticVehiclePop", &G::disableStaticVehiclePop), "1", "0", 1},
        {realKey("ContractUnitPriceMod", &G::contractUnitPriceMod), "1.5", "0.9", 1.5},
        {flagKey("DisableAchievements", &G::disableAchievements), "1", "0", 1},
        {flagKey("DisableHardAchievements", &G::disableHardAchievements), "1", "0", 1},
        {flagKey("AcquisitionCoolDown", &G::acquisitionCoolDown), "1", "0", 1},
        {intKey("AcquisitionCoolDownTime", &G::acquisitionCoolDownTime), "4", "6", 4},
        {intKey("FuelPopWarning", &G::fuelPopWarning), "2", "8", 2},
    };
    // GameInfo has no unique key, so a name can stand in it twice. Both services keys go by their
    // first row, which is why the end of the test expects true and step 3.
    std::string sql = "DELETE FROM GameInfo WHERE GameInfo_Varible IN ('TranslationIDs', 'MainTutorial');"
                      "INSERT INTO GameInfo VALUES ('TranslationIDs', '1'), ('TranslationIDs', '0'),"
                      "('MainTutorial', '3'), ('MainTutorial', '9')";
    for (const auto& row : rows) {
        const std::string key = row.option.key;
        // The rows the save already has are deleted first. Otherwise the game's own value would
        // come before the two inserted ones and be read as the first.
        sql += ";DELETE FROM GameInfo WHERE GameInfo_Varible = '" + key + "';INSERT INTO GameInfo VALUES ('" + key +
               "', '" + row.first + "'), ('" + key + "', '" + row.second + "')";
    }
    execOnFile(path, sql);
    // Set to the opposite of the first row's value, so the true found at the end has to come from
    // the load.
    services->textIds = false;
    std::string message;
    ASSERT_EQ(load(message), 0) << message;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.option.key);
        const OptionKey& o = row.option;
        if (o.flag) EXPECT_EQ(gd.get()->*o.flag, row.read != 0);
        if (o.integer) EXPECT_EQ(gd.get()->*o.integer, static_cast<int>(row.read));
        if (o.real) EXPECT_EQ(gd.get()->*o.real, static_cast<float>(row.read));
        if (o.wide) EXPECT_EQ(gd.get()->*o.wide, static_cast<std::int64_t>(row.read));
    }
    EXPECT_TRUE(services->textIds);
    EXPECT_EQ(services->step, 3);
}

// A save larger than what its copy holds in memory, whose working index is made at the load:
// when the temporary folder has no room for that index alone, the save still loads, as the
// game plays the same without it, only slower.
TEST_F(LoadGame, ASaveLoadsWhenOnlyItsWorkingIndexFindsNoRoom) {
    // Factories enough with a negative line count that the index outgrows what the copy holds.
    execOnFile(path, "DROP INDEX FactoryNegativeLinesIndex; CREATE TABLE Filler (id INTEGER PRIMARY KEY, pad TEXT);"
                     "WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < 1000) "
                     "INSERT INTO Filler SELECT i, printf('%.4000c', 'x') FROM c;"
                     "WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < 20000) "
                     "INSERT INTO FactoryInfo (CarsInProduction) SELECT -i FROM c");
    // Both settings apply to the whole process, and a failed ASSERT leaves the test at once.
    // Putting them back in a destructor keeps such a failure from spreading to the tests that
    // follow.
    struct Restore {
        ~Restore() {
            db::failTemporaryWritesForTesting(SQLITE_OK);
            db::SQLiteDatabase::SetPlayedCopyBoundForTesting(0);
        }
    } restore;
    // Makes even this save too big for memory, so its copy depends on the temporary folder. The
    // filler alone is 1,000 rows of 4,000 letters, about 4 million. The 20,000 new factories have
    // line counts from -1 to -20000, and since the index takes in counts below 0, each of them
    // enters it.
    db::SQLiteDatabase::SetPlayedCopyBoundForTesting(64);
    // The folder fills once the save's checks are done and frees again once the index failed.
    setLogSink([this](const std::string& m) {
        // This sink takes the place of the fixture's, so it has to go on filling log itself;
        // logged() below would otherwise find nothing.
        log.push_back(m);
        // The log lines serve as the clock: writing starts to fail at the line with the save's
        // version and works again once the index has been given up. If either text is reworded in
        // the loading code, the failure falls at another moment or does not end.
        if (m.rfind("SaveVersion: ", 0) == 0) db::failTemporaryWritesForTesting(SQLITE_FULL);
        if (m.rfind("The save's working indexes were not made", 0) == 0) db::failTemporaryWritesForTesting(SQLITE_OK);
    });
    std::string message = "unchanged";
    // The load counts as a full success, with code 0 and no message; the missing index is told in
    // the log alone.
    ASSERT_EQ(load(message), 0) << message;
    EXPECT_EQ(message, "unchanged");
    EXPECT_TRUE(logged("The save's working indexes were not made"));
    // Shows that the index really failed. Without this check the test would also pass if the
    // failure had never taken place.
    EXPECT_EQ(value("SELECT COUNT(*) FROM sqlite_master WHERE name = 'FactoryNegativeLinesIndex'"), "0");
    EXPECT_EQ(gd->currentYear, 1925);
    gd->saveOnExit = false;
}

TEST_F(LoadGame, ALoadedGameStillUndoesAFailedMonthStep) {
    std::string message;
    ASSERT_EQ(load(message), 0);
    const std::string funds = "SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = 0";
    const std::string before = value(funds);
    bool ok = gd->monthStep("a step failing half way", [&] {
        // This write succeeds and the next one fails, as its table does not exist. The funds can
        // then only be back at their old value if the whole step was undone.
        gd->exec("UPDATE CompanyList SET FUNDS_ONHAND = FUNDS_ONHAND - 1000 WHERE ID = 0");
        gd->exec("UPDATE NoSuchTable SET x = 1");
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(value(funds), before) << "the first write of the failed step was kept";
}

// The autosave's months by the player's setting: 0 never; 1 each quarter's last month; 2 June and
// December; any other December only.
TEST_F(LoadGame, TheAutosaveSettingChoosesItsMonths) {
    std::string message;
    ASSERT_EQ(load(message), 0) << message;
    // The autosave is a file of its own beside the save, so its presence is what tells whether a
    // month was saved.
    const std::string copy = user + "SaveGames/Autosave_Saved.db";
    struct Case {
        // Covers each branch of the choice: setting 1 takes 3, 6 and 12 but not 4, setting 2 takes
        // 6 and 12 but not 3, setting 3 falls through to December alone, and 0 refuses even that.
        int setting, month;
        bool saved;
    } cases[] = {{0, 12, false}, {1, 3, true},  {1, 4, false}, {1, 6, true},  {1, 12, true}, {2, 6, true},
                 {2, 3, false},  {2, 12, true}, {3, 12, true}, {3, 6, false}, {3, 3, false}};
    for (const Case& c : cases) {
        // Removes the copy of the round before, which would otherwise make a month without an
        // autosave look like one that had it.
        std::remove(copy.c_str());
        services->autoSave = c.setting;
        // True in every case, because a month in which no autosave is due is no failure. The
        // result cannot tell the two apart, so the file is looked for as well.
        EXPECT_TRUE(gd->autosaveIfDue(c.month));
        EXPECT_EQ(os::fileExists(copy), c.saved) << c.setting << " in month " << c.month;
    }
}

}  // namespace

// Each saved range holds both of its ends and refuses the first value beyond each that a save's text can
// carry: whole numbers by 1, rates and sliders by their sixth decimal (two beyond the slider's margin).
TEST(SavedRanges, EachHoldsItsEndsAndRefusesTheFirstValueBeyond) {
    const struct {
        const char* key;
        // low and high have to be accepted, below and above refused. For the sliders the refused
        // values lie two millionths outside, such as 2.300002 for MoneyBooster, because one
        // millionth is still within their margin.
        double low, high, below, above;
    } rows[] = {
        {"Current_Year", 1800, 2200, 1799, 2201},
        {"Current_Turn", 1, 12, 0, 13},
        {"Current_GlobalInterestRate", 0, 100, -0.000001, 100.000001},
        {"Current_GlobalCarPriceRate", 0, 100, -0.000001, 100.000001},
        {"Current_GlobalBuyRate", 0, 100, -0.000001, 100.000001},
        {"Current_GlobalStockRate", 0, 100, -0.000001, 100.000001},
        {"Current_PensionGrowthRate", 0, 100, -0.000001, 100.000001},
        {"Current_GlobalGasRate", 0, 100, -0.000001, 100.000001},
        {"Current_GlobalGasPrice", -1000, 1000, -1000.000001, 1000.000001},
        {"Current_GlobalLengths", 0, 1000000, -1, 1000001},
        {"Current_GlobalWidth", 0, 1000000, -1, 1000001},
        {"Current_GlobalWeight", 0, 1000000, -1, 1000001},
        {"Current_GlobalTow", 0, 1000000, -1, 1000001},
        {"Current_GlobalEngineCCs", 0, 1000000, -1, 1000001},
        {"MoneyBooster", 0.8, 2.3, 0.799998, 2.300002},
        {"PopulationBooster", 1.0, 3.05, 0.999998, 3.050002},
        {"AIDesignVehicleAmount", 0.5, 1.5, 0.499998, 1.500002},
        {"CustomerFluctuation", -0.25, 0.25, -0.250002, 0.250002},
        {"RnDEstimationGap", 0, 0.25, -0.000002, 0.250002},
        {"ContractUnitPriceMod", 0.8, 1.8, 0.799998, 1.800002},
        {"FactoryWageDrift", -1, 3, -1.000001, 3.000001},
    };
    for (const auto& row : rows) {
        const data::SavedRange* range = data::savedRange(row.key);
        // Stops the test before the pointer is used: a key without a range gives null.
        ASSERT_NE(range, nullptr) << row.key;
        EXPECT_TRUE(range->holds(row.low)) << row.key;
        EXPECT_TRUE(range->holds(row.high)) << row.key;
        EXPECT_FALSE(range->holds(row.below)) << row.key;
        EXPECT_FALSE(range->holds(row.above)) << row.key;
    }
    // MapName holds a text, so it has no range, and a caller has to expect null for such keys.
    EXPECT_EQ(data::savedRange("MapName"), nullptr);

    // The new game's sliders keep a margin of their sixth decimal: one step beyond either end holds.
    const struct {
        // The counterpart to the table above: 2.300001 is accepted for MoneyBooster where 2.300002
        // was refused, so the two tables together fix the margin at one step of the sixth decimal.
        // The rates have no such margin and already refuse 100.000001.
        const char* key;
        double below, above;
    } margins[] = {
        {"MoneyBooster", 0.799999, 2.300001},        {"PopulationBooster", 0.999999, 3.050001},
        {"AIDesignVehicleAmount", 0.499999, 1.500001}, {"CustomerFluctuation", -0.250001, 0.250001},
        {"RnDEstimationGap", -0.000001, 0.250001},    {"ContractUnitPriceMod", 0.799999, 1.800001},
    };
    for (const auto& row : margins) {
        const data::SavedRange* range = data::savedRange(row.key);
        ASSERT_NE(range, nullptr) << row.key;
        EXPECT_TRUE(range->holds(row.below)) << row.key;
        EXPECT_TRUE(range->holds(row.above)) << row.key;
    }
}
