// Supply contracts between companies: ending one early.
#include "data/testing/MarketWorld.h"

namespace {

// World for ending a contract early. It starts with an empty Memos table and unmarkedExpenses at
// 0, because the tests find the penalty memo by Priority 3 alone and compare the expenses with an
// exact sum. Rows or amounts already there would count as results of the termination.
class SupplyContracts : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        sql("DELETE FROM Memos");
        gd->unmarkedExpenses = 0;
    }
    // A supply contract of engine 1 from supplier to the buyer's copy (engine 2).
    void supply(int id, int supplier, int active = 1) {
        // The row names its buyer only as text in CustomerName. What ties a buyer's copy to it is
        // the copy's own RebadgeContractGrantedID, so a test that wants to see the copy leave use
        // has to set that to this id. The stored Penalty of 4500 is the same figure the tests hand
        // to terminateContract.
        sql("INSERT INTO ContractsGranted (IndexID, CompID, ProjectID, ProjectName, CustomerName, UnitID, RequestType, "
            "UnitPrice, UnitsMovedMonth, UnitsMovedTotal, UnitsNeeded, FailureFlags, Active, Penalty, FleetType, "
            "UnitsNeededPerMonth) VALUES (" + std::to_string(id) + ", " + std::to_string(supplier) +
            ", -2, 'Six', 'Rival Works', 1, 2, 90, 100, 300, 1000, 2, " + std::to_string(active) + ", 4500, 2, 100)");
    }
};

// Each case builds its rows anew, ends contract 1 and then checks every table that hangs on it.
// The cases differ in who supplies and in whether a second contract wants the same engine.
TEST_F(SupplyContracts, EndingAContractChargesItsPenaltyAndFreesItsLines) {
    struct Case {
        const char* name;
        int supplier;
        bool otherContract;
        // What is booked to company 0, the player. It is 0 when company 1 supplies, and the same
        // figure then decides whether a memo is expected.
        std::int64_t cost;
        // Contract lines left afterwards. A line records its engine and not a contract, so it has
        // to stay while another running contract needs engine 1.
        const char* lines;
        const char* engineers;  // the player's racing engineers: limit, staff
    } cases[] = {
        {"the player ends it", 0, false, 4500, "0", "0 0"},
        {"a rival ends it", 1, false, 0, "0", "20 10"},
        {"another running contract still needs the engine", 0, true, 4500, "1", "0 0"},
    };
    for (const auto& c : cases) {
        // Engine 1 survives the wipe and is handed to the case's supplier below; the other rows
        // are inserted again under the same ids.
        sql("DELETE FROM ContractsGranted; DELETE FROM CarManufactor; DELETE FROM MiscExpenditures; DELETE FROM Memos; "
            "DELETE FROM EngineInfo WHERE Engine_ID > 1; DELETE FROM CarInfo; DELETE FROM CarDistro; DELETE FROM Racing; "
            "DELETE FROM RacingBudget; DELETE FROM Researching");
        // The supplier races in a series of funding 2 on this contract's engines.
        sql("INSERT INTO Racing (IndexID, Funding) VALUES (1, 2)");
        // The budget hangs on contract 1 by its id, so it ends even in the case where contract 2
        // goes on supplying the same engine.
        sql("INSERT INTO RacingBudget (IndexID, Series, CompID, NMCEngineContractGrantedID) VALUES (1, 1, " +
            std::to_string(c.supplier) + ", 1)");
        // The engineers belong to company 0 in every case. When company 1 supplies, the lost
        // series is not the player's and the row stays at 20 and 10.
        sql("INSERT INTO Researching (Type, Employees, MaxEmployees, CompanyID, Amount) VALUES (5, 10, 20, 0, 0)");
        // SetUp runs once per test and not per case: without this the 4500 of the first case would
        // still stand in the second, which expects 0.
        gd->unmarkedExpenses = 0;
        sql("UPDATE EngineInfo SET Company_ID = " + std::to_string(c.supplier));
        sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, Status, RebadgeContractGrantedID) VALUES (2, 5, 'Six', 1, 1)");
        car(7, 5, 60, 100);
        // The car is bound to contract 1 through the same column as the engine copy, so both must
        // drop to Status 0 when it ends.
        sql("UPDATE CarInfo SET RebadgeContractGrantedID = 1 WHERE Car_ID = 7");
        offer(1, 5, 1, 1, 7, 900);
        supply(1, c.supplier);
        if (c.otherContract) supply(2, c.supplier);
        // The supplier's military vehicle (type 1) still under a running fleet contract keeps its mark.
        car(8, c.supplier, 60, 100);
        sql("UPDATE CarInfo SET MilContract = 1 WHERE Car_ID = 8");
        // This contract is for unit 8, not engine 1, so it keeps the car's mark without holding
        // the production line.
        sql("INSERT INTO ContractsGranted (IndexID, CompID, ProjectID, UnitID, RequestType, FleetType, Active) VALUES (3, " +
            std::to_string(c.supplier) + ", 9, 8, 1, 1, 1)");
        sql("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Engine_ID, EngineContract, Lines) VALUES "
            "(1, " + std::to_string(c.supplier) + ", 1, 1, 1, 1, 1)");
        // A failed ASSERT leaves the whole test, so the later cases do not run on a termination
        // that did not happen.
        ASSERT_TRUE(gd->terminateContract(c.supplier, 1, 4500, "Six", "Rival Works")) << c.name;
        EXPECT_EQ(value("SELECT Active FROM ContractsGranted WHERE IndexID = 1"), "0") << c.name;
        EXPECT_EQ(value("SELECT Status FROM EngineInfo WHERE Engine_ID = 2"), "0") << c.name << ": the copy leaves use";
        EXPECT_EQ(value("SELECT Status FROM CarInfo WHERE Car_ID = 7"), "0") << c.name;
        EXPECT_EQ(value("SELECT MilContract FROM CarInfo WHERE Car_ID = 8"), "1") << c.name;
        EXPECT_EQ(value("SELECT COUNT(*) FROM CarDistro"), "0") << c.name << ": the buyer's sales of it end";
        EXPECT_EQ(value("SELECT COUNT(*) FROM CarManufactor WHERE EngineContract = 1"), c.lines) << c.name;
        // TOTAL gives 0 over no rows where SUM would give NULL, which the rival's case relies on.
        EXPECT_EQ(number("SELECT TOTAL(Cost) FROM MiscExpenditures WHERE CostType = 'BreachContract' AND CompanyID = 0"),
                  c.cost)
            << c.name;
        EXPECT_EQ(gd->unmarkedExpenses, c.cost) << c.name;
        EXPECT_EQ(value("SELECT COUNT(*) FROM Memos WHERE Priority = 3"), c.cost ? "1" : "0") << c.name;
        EXPECT_EQ(value("SELECT COUNT(*) FROM RacingBudget"), "0") << c.name << ": the racing it supplied ends";
        EXPECT_EQ(value("SELECT MaxEmployees || ' ' || Employees FROM Researching"), c.engineers)
            << c.name << ": a series less leaves the player no racing engineers";
    }
}

// Booking the penalty and ending the contract stand or fall together: if the expense cannot be
// written, the call returns false and the contract, its line and unmarkedExpenses stay as they
// were.
TEST_F(SupplyContracts, AContractNeverEndsWithoutItsPenalty) {
    supply(1, 0);
    sql("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Engine_ID, EngineContract, Lines) VALUES "
        "(1, 0, 1, 1, 1, 1, 1)");
    // Dropped only after the contract and its line are in place, so that the penalty is the step
    // that fails.
    sql("DROP TABLE MiscExpenditures");
    EXPECT_FALSE(gd->terminateContract(0, 1, 4500, "Six", "Rival Works"));
    EXPECT_EQ(value("SELECT Active FROM ContractsGranted WHERE IndexID = 1"), "1");
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarManufactor"), "1");
    EXPECT_EQ(gd->unmarkedExpenses, 0);
}

// The memo's text comes from the localisation files, which mods replace: a body with a brace
// that opens no field is written as it stands, and the contract still ends with its penalty.
TEST_F(SupplyContracts, AMemoTextWithAStrayBraceStillEndsTheContract) {
    // When the text cannot be filled, the body is the raw text as a whole: in the second case {0},
    // {1} and {2} stay unfilled too, although values for them exist.
    struct Case {
        const char* text;
        const char* body;
    } cases[] = {
        {"{0} for {1}: {2}", "Six for Rival Works: 4,500"},
        {"{0} for {1}: {2} {", "{0} for {1}: {2} {"},
        {"{3} owed", "{3} owed"},  // a field the memo does not fill
    };
    for (const auto& c : cases) {
        sql("DELETE FROM ContractsGranted; DELETE FROM MiscExpenditures; DELETE FROM Memos");
        gd->unmarkedExpenses = 0;
        // Word 3555 is the pattern of the memo's body: {0} takes the project, {1} the customer and
        // {2} the penalty with a thousands separator, 4500 becoming 4,500.
        services->words[3555] = c.text;
        supply(1, 0);
        ASSERT_TRUE(gd->terminateContract(0, 1, 4500, "Six", "Rival Works")) << c.text;
        EXPECT_EQ(value("SELECT Active FROM ContractsGranted WHERE IndexID = 1"), "0") << c.text;
        // TOTAL returns a floating-point number, so read as text the sum is 4500.0 and not 4500.
        EXPECT_EQ(value("SELECT TOTAL(Cost) FROM MiscExpenditures WHERE CostType = 'BreachContract'"), "4500.0") << c.text;
        EXPECT_EQ(gd->unmarkedExpenses, 4500) << c.text;
        EXPECT_EQ(value("SELECT Body FROM Memos WHERE Priority = 3"), c.body) << c.text;
    }
}

}  // namespace

namespace {

// A save whose contract and ownership tables are gone: each operation logs its own head line
// and answers neutrally.
TEST_F(SupplyContracts, EachOperationOfADamagedSaveLogsItsOwnLine) {
    sql("DROP TABLE ContractsGranted; DROP TABLE StockOwnership");
    // The lambdas below hold ids and over by reference and only need them as places to write to.
    std::string ids;
    bool over = false;
    // The heads are compared with their line breaks and dots, which differ between operations:
    // some open with a line break, some end in one dot, some in three and the last in none. A
    // changed log text in GameData needs the same change here.
    expectLogHeads({
        {[&] { gd->getUnassignedContract(0); }, "Exception Occured getUnassignedContract.\n"},
        {[&] { gd->getUnassignedEngineContractAfterYouJustWin(1); },
         "Exception Occured getUnassignedEngineContractAfterYouJustWin.\n"},
        {[&] { gd->getListOfUnassignedEngineContractAfterYouJustWin(); },
         "Exception Occured getListOfUnassignedEngineContractAfterYouJustWin.\n"},
        {[&] { gd->updateContractPullLocation(1, 1); }, "\nException Occured updateContractPullLocation...\n"},
        {[&] { gd->getContractPullLocation(1); }, "\nException Occured getContractPullLocation...\n"},
        {[&] { gd->getPlayerContractsNeededStringForMemos(); },
         "\nException Occured getPlayerContractsNeededStringForMemos...\n"},
        {[&] { gd->getEngineContractProductionInfo(0, 1, over); },
         "\nException Occured getEngineContractProductionInfo...\n"},
        {[&] { gd->unfilledContractDemand(2, 1, 0); }, "\nException Occured unfilledContractDemand...\n"},
        {[&] { gd->terminateContract(0, 1, 100, "Six", "Rival Works"); }, "\nException Occured terminateContract...\n"},
        {[&] { gd->renewContractRequests(); }, "\nException Occured renewContractRequests.\n"},
        {[&] { gd->cleanUpContractsActives(); }, "\nException Occured cleanUpContractsActives.\n"},
        {[&] { gd->customerRenewRequests(); }, "\nException Occured customerRenewRequests.\n"},
        {[&] { gd->getContractRenewRequest(1, 0); }, "\nException Occured getContractRenewRequest.\n"},
        {[&] { gd->getCompaniesWithThatWeOwnMajorityShareOf(1, ids); },
         "\nException Occured getCompaniesWithThatWeOwnMajorityShareOf\n"},
    });
}

}  // namespace
