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
        execOnFile(path,
                   "ALTER TABLE CompanyList DROP COLUMN NOTIFY_PLAYER_OF_STOCK_AVALIBLE;"
                   "ALTER TABLE CompanyList DROP COLUMN IncomeSoldAssetsAndStocksYTD;"
                   "ALTER TABLE CompanyList DROP COLUMN YEARLY_DEBT_AMOUNT;"
                   "ALTER TABLE CompanyList DROP COLUMN COST_LT_PURCHASED_ASSETS;"
                   "ALTER TABLE YearlyFiscalsBreakdown DROP COLUMN SoldAssets;"
                   "ALTER TABLE CarInfo DROP COLUMN NewGenerationCreated;"
                   "ALTER TABLE FactoryInfo DROP COLUMN APMorale;"
                   "UPDATE GameInfo SET GameInfo_Data = '" + std::to_string(version) +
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
        bool hasGenerations =
            value("SELECT COUNT(*) FROM pragma_table_info('CarInfo') WHERE name = 'NewGenerationCreated'") == "1";
        EXPECT_EQ(hasGenerations, c.generations);
        if (hasGenerations) {
            EXPECT_EQ(value("SELECT NewGenerationCreated FROM CarInfo WHERE Car_ID = 1"), "2");
        }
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
                         "UPDATE CitiesInfo SET City_MNFGROWTH = 0.95, City_MNF = 0.5 WHERE City_ID = 3;");
        newGameData();
        std::string message;
        ASSERT_EQ(gd->loadDB("Old.db", message), 0) << message;
        const std::vector<std::string> repaired{"1.0 30.0", "1.0 5.0", "0.95 0.5"},
            kept{"0.5 0.5", "0.5 5.0", "0.95 0.5"};
        EXPECT_EQ(column("SELECT City_MNFGROWTH || ' ' || City_MNF FROM CitiesInfo ORDER BY City_ID"),
                  row.repaired ? repaired : kept);
        gd.reset();
        std::remove(path.c_str());
    }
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

}  // namespace
