// The player supplying an engine or a vehicle to a series: the entry, the supply contract
// worked out from the budget and the year, and its replacement when the design changes.
#include "data/testing/MarketWorld.h"

namespace {

class RacingSupply : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        gd->currentYear = 1900;
        gd->currentTurn = 5;
        gd->computeYearFactors();
        gd->autoProduce = false;
        gd->disablePlayerRacingContracts = false;
        services->words[12462] = "{0} racing supply";
        sql("DELETE FROM Racing; DELETE FROM RacingBudget; DELETE FROM ContractRequests; DELETE FROM ContractsGranted; "
            "DELETE FROM CarManufactor");
        sql("INSERT INTO Racing (IndexID, Name, Supply, Funding, StartTurn, EndTurn) VALUES (1, 'Cup', 2, 1, 3, 10), "
            "(2, 'Rally', 1, 1, 4, 9)");
    }
    // Budget = least + (greatest - least) x slider: 100000 + 400000 x slider.
    bool engine(int id, float slider, int involvement = 1, const std::string& marque = "O'Neil|Bros") {
        return gd->saveRacingEngineSupplyBudget(1, id, slider, 500000, 100000, 0, 1.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f,
                                                involvement, marque, "");
    }
    std::string entry(const std::string& column, int series = 1) {
        return value("SELECT " + column + " FROM RacingBudget WHERE CompID = 0 AND Series = " + std::to_string(series));
    }
    std::string count(const std::string& table) { return value("SELECT COUNT(*) FROM " + table); }
};

}  // namespace

TEST_F(RacingSupply, UnitsAMonthFollowTheBudgetAndTheYear) {
    const struct {
        float budget;
        int year, units;
    } cases[] = {
        {300000, 1900, 8},       // 300000 / (1.03 x 50000) + 3 = 5.825 + 3 = 8.83
        {0, 1900, 3},            // nothing but the base of 3
        {1e9f, 1900, 500},       // capped
        {23000000, 1900, 449},   // 23,000,000 / 51,500 + 3 = 449.6, below the cap
        {-1e9f, 1900, 1},        // at least one
        {110000, 1901, 5},       // 110000 / (1.0609 x 50000) + 3 = 2.074 + 3 = 5.07
        {51500, 1900, 4},        // exactly one unit above the base
    };
    for (const auto& c : cases) EXPECT_EQ(GameData::racingSupplyUnits(c.budget, c.year), c.units) << c.budget;
}

TEST_F(RacingSupply, AnEngineSupplyGetsItsContractAndKeepsItUntilTheEngineChanges) {
    // The player's racing engineers: each series raced in allows its funding level + 1, and the staff
    // above the limit go; a rival's line is not the player's.
    sql("INSERT INTO Researching (CompanyID, Type, MaxEmployees, Employees) VALUES (0, 5, 99, 9), (1, 5, 99, 9)");
    auto engineers = [&](int company) {
        return value("SELECT MaxEmployees || '/' || Employees FROM Researching WHERE Type = 5 AND CompanyID = " +
                     std::to_string(company));
    };
    ASSERT_TRUE(engine(20, 0.5f));  // budget 300000: 8 units a month
    EXPECT_EQ(engineers(0), "2/2") << "the Cup at funding 1";
    EXPECT_EQ(engineers(1), "99/9");
    EXPECT_EQ(entry("EngineID"), "20");
    EXPECT_EQ(entry("CarID"), "");
    EXPECT_EQ(entry("TeamName"), "O'Neil|Bros");  // the marque stands in for an empty team name
    EXPECT_EQ(entry("Marque"), "O'Neil|Bros");
    EXPECT_EQ(entry("StartMonth") + "-" + entry("DeathMonth"), "3-10");
    EXPECT_EQ(entry("NMCEngineContractGrantedID"), "1");
    EXPECT_EQ(value("SELECT Catagory || '/' || ProjectName || '/' || CustomerName || '/' || FailureFlags || '/' || "
                    "RequestType || '/' || Units || '/' || UnitsPerMonth || '/' || Active || '/' || WinningContractorID "
                    "|| '/' || ContractsForRacing || '/' || FleetType || '/' || CountryLimitName FROM ContractRequests"),
              "Engine/O'Neil|Bros racing supply/O'Neil|Bros/3/2/8/8/0/0/1/2/-1");
    EXPECT_EQ(value("SELECT CompID || '/' || ProjectID || '/' || ProjectName || '/' || CustomerName || '/' || UnitID || "
                    "'/' || RequestType || '/' || UnitsMovedMonth || '/' || UnitsMovedTotal || '/' || UnitsNeeded || "
                    "'/' || UnitsNeededPerMonth || '/' || Active || '/' || FailureFlags || '/' || UnitPrice FROM "
                    "ContractsGranted"),
              "0/1/O'Neil|Bros racing supply/O'Neil|Bros racing supply/20/2/8/0/8/8/1/3/0");

    // The same engine with a bigger budget: the entry changes, the contract and its units stay.
    sql("UPDATE Researching SET MaxEmployees = 99, Employees = 9");
    ASSERT_TRUE(engine(20, 1.0f));
    EXPECT_EQ(engineers(0), "2/2") << "the limit is worked out again";
    EXPECT_EQ(engineers(1), "99/9");
    EXPECT_EQ(number("SELECT Funding FROM RacingBudget"), 500000);
    EXPECT_EQ(count("ContractRequests"), "1");
    EXPECT_EQ(value("SELECT UnitsNeeded FROM ContractsGranted"), "8");

    // Another engine: a new request, the old contract replaced, the old engine's supply
    // lines gone (no customer left) while its own production stays.
    sql("INSERT INTO CarManufactor (Index_ID, Company_ID, Engine_ID, EngineContract, Lines) VALUES "
        "(1, 0, 20, 1, 2), (2, 0, 20, 0, 3)");
    ASSERT_TRUE(engine(21, 1.0f));  // 500000 / 51500 + 3 = 12.7
    EXPECT_EQ(count("ContractRequests"), "2");
    EXPECT_EQ(value("SELECT GROUP_CONCAT(IndexID || ':' || UnitID || ':' || UnitsNeeded) FROM ContractsGranted"),
              "2:21:12");
    EXPECT_EQ(entry("NMCEngineContractGrantedID"), "2");
    EXPECT_EQ(entry("EngineID"), "21");
    EXPECT_EQ(value("SELECT GROUP_CONCAT(Index_ID) FROM CarManufactor"), "2");

    // While another customer still takes the old engine, if only one unit, its supply lines stay.
    sql("INSERT INTO ContractsGranted (IndexID, CompID, UnitID, RequestType, Active, UnitsNeeded) VALUES "
        "(9, 0, 21, 4, 1, 1)");
    sql("INSERT INTO CarManufactor (Index_ID, Company_ID, Engine_ID, EngineContract, Lines) VALUES (3, 0, 21, 1, 2)");
    ASSERT_TRUE(engine(22, 0.0f));  // the least budget: 100000 / 51500 + 3 = 4.94
    EXPECT_EQ(value("SELECT GROUP_CONCAT(Index_ID) FROM CarManufactor"), "2,3");
    EXPECT_EQ(entry("NMCEngineContractGrantedID"), "10");
    EXPECT_EQ(value("SELECT UnitsNeeded FROM ContractsGranted WHERE IndexID = 10"), "4");

    // A customer under the last engine kind (5) keeps the old engine's supply lines as well.
    sql("INSERT INTO ContractsGranted (IndexID, CompID, UnitID, RequestType, Active, UnitsNeeded) VALUES "
        "(11, 0, 22, 5, 1, 1)");
    sql("INSERT INTO CarManufactor (Index_ID, Company_ID, Engine_ID, EngineContract, Lines) VALUES (4, 0, 22, 1, 2)");
    ASSERT_TRUE(engine(23, 0.0f));
    EXPECT_EQ(value("SELECT GROUP_CONCAT(Index_ID) FROM CarManufactor"), "2,3,4");
    EXPECT_EQ(value("SELECT GROUP_CONCAT(IndexID || ':' || UnitID || ':' || UnitsNeeded) FROM ContractsGranted"),
              "9:21:1,11:22:1,12:23:4");
}

TEST_F(RacingSupply, AVehicleSupplyAndTheGameOptions) {
    sql("INSERT INTO CarInfo (Car_ID, Company_ID, Name) VALUES (7, 0, 'Racer')");
    gd->writeGameInfo("ClearAutoProduction", "0");
    ASSERT_TRUE(gd->saveRacingCarSupplyBudget(2, 7, 0.5f, 500000, 100000, 1, 1.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 2,
                                              "Acme", "Team A"));
    EXPECT_EQ(entry("CarID", 2), "7");
    EXPECT_EQ(entry("EngineID", 2), "");
    EXPECT_EQ(entry("InteractionType", 2), "2");
    EXPECT_EQ(entry("NMCCarContractGrantedID", 2), "1");
    EXPECT_EQ(entry("NMCEngineContractGrantedID", 2), "-1");
    EXPECT_EQ(value("SELECT Catagory || '/' || FailureFlags || '/' || RequestType FROM ContractRequests"), "Car/1/1");
    EXPECT_EQ(value("SELECT FailureFlags || '/' || RequestType || '/' || UnitID FROM ContractsGranted"), "3/1/7");
    // Automatic production off: its key is left alone.
    EXPECT_EQ(value("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible = 'ClearAutoProduction'"), "0");

    // With automatic production on, a new contract asks for the lines to be laid out anew.
    gd->autoProduce = true;
    ASSERT_TRUE(engine(20, 0.5f));
    EXPECT_EQ(value("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible = 'ClearAutoProduction'"), "1");

    // Player racing contracts off: entries are saved without contracts.
    sql("DELETE FROM RacingBudget; DELETE FROM ContractRequests; DELETE FROM ContractsGranted");
    gd->disablePlayerRacingContracts = true;
    ASSERT_TRUE(engine(20, 0.5f));
    EXPECT_EQ(entry("EngineID"), "20");
    EXPECT_EQ(entry("NMCEngineContractGrantedID"), "-1");
    EXPECT_EQ(count("ContractRequests") + count("ContractsGranted"), "00");
}

TEST_F(RacingSupply, OnlyTeamsAndPartnershipsCanSupply) {
    // Team funding first (no design), then supplying an engine: the old engine reads as 0, so
    // engine 0's supply line, which no contract asks for, goes; its own production stays.
    gd->saveRacingBudget(1, 0.5f, 500000, 100000, 0, 1.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 1, "Acme", "");
    EXPECT_EQ(entry("EngineID"), "");
    sql("INSERT INTO CarManufactor (Index_ID, Company_ID, Engine_ID, EngineContract, Lines) VALUES "
        "(1, 0, 0, 1, 2), (2, 0, 0, 0, 3)");
    ASSERT_TRUE(engine(20, 0.5f));
    EXPECT_EQ(count("ContractsGranted"), "1");
    EXPECT_EQ(value("SELECT GROUP_CONCAT(Index_ID) FROM CarManufactor"), "2");

    // Any other involvement type has no entry to hold a contract: nothing is written.
    sql("DELETE FROM RacingBudget; DELETE FROM ContractRequests; DELETE FROM ContractsGranted");
    EXPECT_FALSE(engine(20, 0.5f, 3));
    EXPECT_EQ(count("RacingBudget") + count("ContractRequests") + count("ContractsGranted"), "000");
}

// Another engine while the new contract cannot be granted: the save is refused whole. The entry
// keeps its engine, budget and contract, no request is left without its granted row, and the old
// engine's supply lines (and the stock they hold) stay.
TEST_F(RacingSupply, ASaveThatCannotGrantItsContractChangesNothing) {
    ASSERT_TRUE(engine(20, 0.5f));
    sql("INSERT INTO CarManufactor (Index_ID, Company_ID, Engine_ID, EngineContract, Lines, Reserve) VALUES "
        "(1, 0, 20, 1, 2, 40)");
    sql("CREATE TRIGGER refuse BEFORE INSERT ON ContractsGranted BEGIN SELECT RAISE(ABORT, 'busy'); END");
    log.clear();
    EXPECT_FALSE(engine(21, 1.0f));
    EXPECT_TRUE(logged("saving racingBudget"));
    EXPECT_EQ(entry("EngineID") + "/" + entry("CAST(Funding AS INTEGER)") + "/" + entry("NMCEngineContractGrantedID"),
              "20/300000/1");
    EXPECT_EQ(value("SELECT GROUP_CONCAT(IndexID) FROM ContractRequests"), "1");
    EXPECT_EQ(value("SELECT GROUP_CONCAT(IndexID || ':' || UnitID) FROM ContractsGranted"), "1:20");
    EXPECT_EQ(value("SELECT GROUP_CONCAT(Index_ID || ':' || Reserve) FROM CarManufactor"), "1:40");
}
