// Ids read back from a save are data, never SQL: a save whose id column holds statements
// of its own runs none of them, creates no file, and the month's operation still does its
// work for the sound rows.
#include <functional>

#include "data/testing/MarketWorld.h"
#include "os/Portability.h"

namespace {

class SavedIds : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        car(1, 0, 60, 1000);
        car(2, 1, 60, 1000);
        branch(1, 0, 2);
        branch(2, 1, 2);
        attached = root + "p.db";
        hostile = "1; ATTACH DATABASE '" + attached + "' AS p; CREATE TABLE p.t(x)";
    }
    // Rebuilds a table without its key constraint, as a hand-edited save may have it, so
    // its id column can hold text.
    void looseKeys(const std::string& table) {
        sql("CREATE TABLE Loose AS SELECT * FROM " + table);
        sql("DROP TABLE " + table);
        sql("ALTER TABLE Loose RENAME TO " + table);
    }
    std::string quoted(const std::string& text) {
        std::string out = "'";
        for (char c : text) out += c == '\'' ? std::string("''") : std::string(1, c);
        return out + "'";
    }
    std::string attached, hostile;
};

TEST_F(SavedIds, StatementsStoredInAnIdColumnNeverRun) {
    struct Case {
        const char* sink;
        std::function<void()> plant;
        std::function<void()> run;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"an offer's branch id, read by the branch staff limits",
         [&] {
             offer(1, 0, 1, 2, 1, 3000);
             offer(2, 1, 2, 2, 2, 3000);
             sql("UPDATE CarDistro SET Sold_This_Month = 100");
             sql("UPDATE CarDistro SET Branch_ID = " + quoted(hostile) + " WHERE Index_ID = 2");
             sql("UPDATE BranchInfo SET Max_Employees = 10");
         },
         [&] { gd->carsShippedBranchEmployees(6, 1950); },
         [&] {
             // 100 sold / 50 adds 2 to branch 1's limits; the branch ids come out as integers,
             // so the planted row counts for branch 1 as well.
             EXPECT_EQ(value("SELECT Max_Employees || '/' || Employees FROM BranchInfo WHERE Branch_ID = 1"), "14/14");
         }},
        {"a branch id, read by the dealership changes",
         [&] {
             looseKeys("BranchInfo");
             sql("UPDATE BranchInfo SET MAX_Dealers = 5, Current_Dealer = 0");
             sql("UPDATE BranchInfo SET Branch_ID = " + quoted(hostile) + " WHERE Branch_ID = 1");
         },
         [&] { gd->dearshipMaxChanger(); },
         [&] {
             // The planted id reads as 1, a branch no row has any more; branch 2, read after it,
             // gets at least its one dealership.
             EXPECT_EQ(value("SELECT group_concat(Current_Dealer) FROM (SELECT Current_Dealer FROM BranchInfo "
                             "ORDER BY rowid)"),
                       "0,1");
         }},
        {"a company id, read by the month's costs",
         [&] {
             looseKeys("CompanyList");
             sql("UPDATE CompanyList SET ID = " + quoted(hostile) + " WHERE ID = 1");
         },
         [&] { gd->makeExpenditures(); },
         [&] { EXPECT_EQ(value("SELECT COST_TURN_ADMIN FROM CompanyList WHERE ID = 0"), "100"); }},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sink);
        if (!first) {
            TearDown();
            SetUp();
        }
        first = false;
        c.plant();
        log.clear();
        c.run();
        EXPECT_FALSE(os::fileExists(attached)) << "a statement of the save ran";
        EXPECT_FALSE(logged("Exception Occured")) << "the operation stopped at the planted id";
        EXPECT_EQ(value("SELECT COUNT(*) FROM pragma_database_list WHERE name NOT IN ('main', 'temp')"), "0");
        c.check();
    }
}

TEST_F(SavedIds, AnIdThatIsAConditionReachesNoOtherRow) {
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, DifferentComponentsUsed) VALUES (1, 0, 2, 0), "
        "(5, 1, 2, 42)");
    line(1, 0, 1, 2, 1, 0);
    line(2, 0, 1, 2, 2, 0);
    line(3, 0, 1, 2, 1, 0);
    sql("UPDATE CarManufactor SET Factory_ID = '1 OR 1 = 1' WHERE Index_ID = 3");
    gd->etFactoryComponentsUsedCostCalculator();
    // Factory 1 builds cars 1 and 2 on shared parts: two vehicles and one of each part,
    // 2 + 1 + 1 + 1 - 4 = 1. The rival's factory keeps its own count.
    EXPECT_EQ(value("SELECT DifferentComponentsUsed FROM FactoryInfo WHERE Factory_ID = 1"), "1");
    EXPECT_EQ(value("SELECT DifferentComponentsUsed FROM FactoryInfo WHERE Factory_ID = 5"), "42");

    // A holding of "1 OR ID = 0" is a holding in company 1, named as company 1.
    sql("INSERT INTO StockOwnership (CompanyID, CompanyShares) VALUES (0, '1 OR ID = 0')");
    gd->memoStocksNews();
    const std::string memo = value("SELECT Body FROM Memos WHERE Type = 4");
    EXPECT_NE(memo.find("Rival Works"), std::string::npos) << memo;
    EXPECT_EQ(memo.find("Player Motors"), std::string::npos) << memo;
}

}  // namespace
