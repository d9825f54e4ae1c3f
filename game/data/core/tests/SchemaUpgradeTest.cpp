// Saves of older versions are upgraded step by step while they load.
#include <cstdio>

#include "data/testing/DataFixture.h"

namespace {

class SchemaUpgrade : public DataFixture {
protected:
    // A save as an older build wrote it: without the columns later versions added.
    void makeOldSave(int version, bool randomHistory) {
        NewGameOptions options;
        options.RandomHistory = randomHistory ? 1 : 0;
        ASSERT_TRUE(makeGame("Old", 1930, 1, options));
        gd->statement().SqlStatement(
            "INSERT INTO CarInfo (Car_ID, Company_ID, Name, Trim, BaseName, ParentCarID) VALUES "
            "(1, 0, 'Rover', 'DX', '', -1), (2, 0, 'Rover', 'DX', '', 1), (3, 0, 'Rover', 'LX', '', 1)");
        gd->statement().SqlStatement("UPDATE CitiesInfo SET City_GOVERN = 0, City_COUNTRY = 'Côte d''Or' "
                                     "WHERE City_ID = 1");
        gd->statement().SqlStatement("UPDATE GameInfo SET GameInfo_Data = 11 WHERE GameInfo_Varible = 'Current_Turn'");
        gd.reset();
        path = user + "SaveGames/Old.db";
        // A save of a version lacks each column that a later version's step adds.
        const std::pair<const char*, int> columns[] = {
            {"CompanyList DROP COLUMN NOTIFY_PLAYER_OF_STOCK_AVALIBLE", 12495},
            {"CompanyList DROP COLUMN IncomeSoldAssetsAndStocksYTD", 12500003},
            {"YearlyFiscalsBreakdown DROP COLUMN SoldAssets", 12500003},
            {"CarInfo DROP COLUMN NewGenerationCreated", 12500005},
            {"CompanyList DROP COLUMN YEARLY_DEBT_AMOUNT", 12500009},
            {"CompanyList DROP COLUMN COST_LT_PURCHASED_ASSETS", 1250001200},
            {"FactoryInfo DROP COLUMN APMorale", 1250001200},
        };
        std::string sql;
        for (const auto& [change, addedBy] : columns)
            if (version < addedBy) sql += std::string("ALTER TABLE ") + change + ";";
        execOnFile(path, sql + "UPDATE GameInfo SET GameInfo_Data = '" + std::to_string(version) +
                             "' WHERE GameInfo_Varible = 'Version'");
    }
    std::string path;
};

TEST_F(SchemaUpgrade, RunsTheStepsOfTheSavesVersion) {
    struct Case {
        int version;
        int updatedFromRows;
        bool generations;  // the car-generation step ran
    } cases[] = {{12490, 6, true}, {12500005, 1, false}, {125001204, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        makeOldSave(c.version, false);
        newGameData();
        std::string message;
        ASSERT_EQ(gd->loadDB("Old.db", message), 0) << message;
        EXPECT_EQ(value("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible = 'Version'"), "200000001");
        EXPECT_EQ(value("SELECT COUNT(*) FROM GameInfo WHERE GameInfo_Varible = 'UpdatedFrom' AND GameInfo_Data = '" +
                        std::to_string(c.version) + "'"),
                  std::to_string(c.updatedFromRows));
        EXPECT_EQ(value("SELECT APMorale FROM FactoryInfo LIMIT 1"), "100");
        EXPECT_EQ(value("SELECT COUNT(*) FROM pragma_table_info('CompanyList') WHERE name = 'COST_LT_PURCHASED_ASSETS'"),
                  "1");
        // Every company's purchased assets start at 0 in the column the step adds.
        EXPECT_EQ(value("SELECT group_concat(DISTINCT COST_LT_PURCHASED_ASSETS) FROM CompanyList"), "0");
        // Every column the upgrade adds is an INTEGER NOT NULL with its default, which the rows
        // kept from before it read, whether a step added it or the save already had it.
        const struct {
            const char *table, *name, *byDefault;
        } added[] = {{"CompanyList", "NOTIFY_PLAYER_OF_STOCK_AVALIBLE", "0"},
                     {"YearlyFiscalsBreakdown", "SoldAssets", "0"},
                     {"CompanyList", "IncomeSoldAssetsAndStocksYTD", "0"},
                     {"CarInfo", "NewGenerationCreated", "0"},
                     {"CompanyList", "YEARLY_DEBT_AMOUNT", "0"},
                     {"FactoryInfo", "APMorale", "100"},
                     {"CompanyList", "COST_LT_PURCHASED_ASSETS", "0"}};
        for (const auto& a : added) {
            SCOPED_TRACE(a.name);
            EXPECT_EQ(value(std::string("SELECT type || ' ' || \"notnull\" || ' ' || dflt_value FROM pragma_table_info('") +
                            a.table + "') WHERE name = '" + a.name + "'"),
                      std::string("INTEGER 1 ") + a.byDefault);
        }
        EXPECT_EQ(value("SELECT group_concat(DISTINCT NOTIFY_PLAYER_OF_STOCK_AVALIBLE || ' ' || YEARLY_DEBT_AMOUNT) "
                        "FROM CompanyList"),
                  "0 0");
        // The generation step links the cars only for the versions it applies to.
        EXPECT_EQ(value("SELECT NewGenerationCreated FROM CarInfo WHERE Car_ID = 1"), c.generations ? "2" : "0");
        gd.reset();
        // The upgraded save is current now: loading it again changes nothing.
        auto upgraded = dumpFile(path);
        newGameData();
        ASSERT_EQ(gd->loadDB("Old.db", message), 0);
        gd.reset();
        EXPECT_EQ(dumpFile(path), upgraded);
        std::remove(path.c_str());
    }
}

// Each step runs for the versions below its own and not from it on. Six steps record the version they
// upgraded from (below 12495, 12500002, 12500003, 12500004, 12500005 and 12500009); the step below 12500006
// clears the player's districts when the save produces automatically (an offer's reach becomes 25000).
TEST_F(SchemaUpgrade, EachStepRunsForTheVersionsBelowItsOwn) {
    const struct {
        int version;
        int updatedFromRows;
        const char* reach;
    } rows[] = {{12494, 6, "25000"},    {12495, 5, "25000"},    {12500001, 5, "25000"}, {12500002, 4, "25000"},
                {12500003, 3, "25000"}, {12500004, 2, "25000"}, {12500005, 1, "25000"}, {12500006, 1, "5001"},
                {12500008, 1, "5001"},  {12500009, 0, "5001"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.version);
        makeOldSave(row.version, false);
        execOnFile(path, "DELETE FROM GameInfo WHERE GameInfo_Varible = 'AutoProduce';"
                         "INSERT INTO GameInfo (GameInfo_Varible, GameInfo_Data) VALUES ('AutoProduce', '1');"
                         "INSERT INTO CarDistro (Index_ID, Company_ID, MaxDistance) VALUES (990, 0, 5001)");
        newGameData();
        std::string message;
        ASSERT_EQ(gd->loadDB("Old.db", message), 0) << message;
        EXPECT_EQ(value("SELECT COUNT(*) FROM GameInfo WHERE GameInfo_Varible = 'UpdatedFrom'"),
                  std::to_string(row.updatedFromRows));
        EXPECT_EQ(value("SELECT MaxDistance FROM CarDistro WHERE Index_ID = 990"), row.reach);
        gd.reset();
        std::remove(path.c_str());
    }
}

// Saves from 12500011 to 125001104 get their manufacturing growth repaired: a growth below
// 0.9 becomes 1.0, and where it was below 0.9 a manufacturing level below 1 becomes 30.
TEST_F(SchemaUpgrade, ManufacturingGrowthIsRepairedOnlyForTheVersionsThatBrokeIt) {
    struct Row {
        int version;
        bool repaired;
    } rows[] = {{12500010, false}, {12500011, true}, {125001104, true}, {125001105, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.version);
        makeOldSave(row.version, false);
        execOnFile(path, "UPDATE CitiesInfo SET City_MNFGROWTH = 0.5, City_MNF = 0.5 WHERE City_ID = 1;"
                         "UPDATE CitiesInfo SET City_MNFGROWTH = 0.5, City_MNF = 5 WHERE City_ID = 2;"
                         "UPDATE CitiesInfo SET City_MNFGROWTH = 0.95, City_MNF = 0.5 WHERE City_ID = 3;"
                         "INSERT INTO CitiesInfo (City_ID, City_NAME, City_MNFGROWTH, City_MNF) VALUES "
                         "(4, 'Four', 0.9, 1), (5, 'Five', 0.89, 1);");
        newGameData();
        std::string message;
        ASSERT_EQ(gd->loadDB("Old.db", message), 0) << message;
        // Growth 0.9 is not below 0.9; a manufacturing level of exactly 1 is not below 1.
        const std::vector<std::string> repaired{"1.0 30.0", "1.0 5.0", "0.95 0.5", "0.9 1.0", "1.0 1.0"},
            kept{"0.5 0.5", "0.5 5.0", "0.95 0.5", "0.9 1.0", "0.89 1.0"};
        EXPECT_EQ(column("SELECT City_MNFGROWTH || ' ' || City_MNF FROM CitiesInfo WHERE City_ID <= 5 ORDER BY City_ID"),
                  row.repaired ? repaired : kept);
        gd.reset();
        std::remove(path.c_str());
    }
}

// A rival's rebadge purchase under a granted contract (id above 0) becomes a royalty deal and
// its contract closes; a purchase under contract id 0 is left as it was.
TEST_F(SchemaUpgrade, RivalRebadgePurchasesUnderAContractBecomeRoyalties) {
    makeOldSave(12500003, false);
    execOnFile(path, "INSERT INTO ContractsGranted (IndexID, CompID, Active) VALUES (0, 1, 1), (1, 1, 1);"
                     "INSERT INTO ChassisInfo (Chassis_ID, Company_ID, RebadgeBuyFromCompID, RebadgeContractGrantedID, "
                     "RebadgeBuyerPartID, RoyalityComp, RoyalityPayment, RoyalityModel) VALUES (7, 1, 2, 0, 5, -1, 0, -1), "
                     "(8, 1, 2, 1, 6, -1, 0, -1)");
    newGameData();
    std::string message;
    ASSERT_EQ(gd->loadDB("Old.db", message), 0) << message;
    EXPECT_EQ(column("SELECT RoyalityComp || ' ' || RoyalityPayment || ' ' || RoyalityModel || ' ' || "
                     "RebadgeContractGrantedID || ' ' || RebadgeBuyFromCompID FROM ChassisInfo WHERE Chassis_ID IN "
                     "(7, 8) ORDER BY Chassis_ID"),
              (std::vector<std::string>{"-1 0 -1 0 2", "2 50 6 -1 -1"}));
    EXPECT_EQ(column("SELECT Active FROM ContractsGranted WHERE IndexID IN (0, 1) ORDER BY IndexID"),
              (std::vector<std::string>{"1", "0"}));
}

TEST_F(SchemaUpgrade, SchedulesTheEndOfWarsWithRandomHistory) {
    makeOldSave(125001203, true);
    newGameData();
    std::string message;
    ASSERT_EQ(gd->loadDB("Old.db", message), 0);
    // Countries at war: every city has government 1 under random history except the one set to 0.
    ASSERT_EQ(value("SELECT COUNT(*) FROM DelayedActions WHERE Type = 'EndRandomWar'"), "1");
    EXPECT_EQ(value("SELECT Action FROM DelayedActions"), "Côte d'Or");
    EXPECT_EQ(value("SELECT NewsHeader FROM DelayedActions"), "Peace in Côte d'Or");
    int due = std::stoi(value("SELECT Year * 12 + Turn FROM DelayedActions"));
    EXPECT_GE(due, 1930 * 12 + 13);  // month 11 + 2 at the earliest
    EXPECT_LE(due, 1930 * 12 + 17);
}

// A war's end is due 2 + a draw of 0..4 months ahead, carried into the next year past December: with a
// draw of 0, November's war ends in January 1931 and October's in December 1930.
TEST_F(SchemaUpgrade, AWarsEndPastDecemberFallsInTheNextYear) {
    const struct {
        int month;
        const char* due;  // Turn|Year
    } rows[] = {{11, "1|1931"}, {10, "12|1930"}};
    makeOldSave(125001203, true);
    const std::string old = readFile(path);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.month);
        writeFile(path, old);
        execOnFile(path, "UPDATE GameInfo SET GameInfo_Data = '" + std::to_string(row.month) +
                             "' WHERE GameInfo_Varible = 'Current_Turn'");
        newGameData();
        for (std::uint32_t seed = 1;; ++seed) {
            RandomGenerator probe;
            probe.seed(seed);
            if (probe.nextIntUpTo(4) == 0) {
                gd->random().seed(seed);
                break;
            }
        }
        std::string message;
        ASSERT_EQ(gd->loadDB("Old.db", message), 0) << message;
        EXPECT_EQ(value("SELECT Turn || '|' || Year FROM DelayedActions WHERE Type = 'EndRandomWar'"), row.due);
        // The rest of the row: the first index of an empty table, the news of the peace and no memo.
        EXPECT_EQ(value("SELECT IndexID || '|' || Action || '|' || Memo || '|' || MemoHeader || '|' || MemoBody || '|' || "
                        "MemoImportant || '|' || MemoType || '|' || News || '|' || NewsHeader || '|' || NewsBody || "
                        "'|' || NewsImportant || '|' || NewsImage || '|' || CompanyID || '|' || OtherInfo || '|' || "
                        "Costs || '|' || MonthlyCosts FROM DelayedActions WHERE Type = 'EndRandomWar'"),
                  "1|Côte d'Or|0|||0|0|1|Peace in Côte d'Or|The war in Côte d'Or is over|1||-1|0|0|0");
        gd.reset();
    }
}

}  // namespace
