// Construction progress: factories advance by their city's government; one memo names the
// player's factories that had exactly one month left.
#include "data/testing/MarketWorld.h"

namespace {

class Construction : public MarketWorld {
protected:
    void factory(int id, int company, int city, const char* finish) {
        sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, Finish_Turns) VALUES (" + std::to_string(id) +
            ", " + std::to_string(company) + ", " + std::to_string(city) + ", " + finish + ")");
    }
    std::string finish() {
        return value("SELECT group_concat(f, ' ') FROM (SELECT printf('%.2f', Finish_Turns) AS f FROM FactoryInfo "
                     "ORDER BY Factory_ID)");
    }
};

TEST_F(Construction, FactoriesAdvanceByTheirCitysGovernment) {
    services->words[1746] = "Opening:{0}";
    gd->exec("DELETE FROM Memos");
    sql("UPDATE CitiesInfo SET City_GOVERN = 1 WHERE City_ID = 1; UPDATE CitiesInfo SET City_GOVERN = 0 WHERE "
        "City_ID = 2; UPDATE CitiesInfo SET City_GOVERN = -2 WHERE City_ID = 3");
    factory(1, 0, 1, "1");    // ordinary: 1 - 1 = 0, announced
    factory(2, 0, 3, "1");    // at war: 1 - 0.25 = 0.75, announced though not finished
    factory(3, 0, 1, "1.5");  // 1.5 - 1 = 0.5, never announced
    factory(4, 1, 2, "2");    // a rival's, restricted: 2 - 0.75 = 1.25
    factory(5, 0, 2, "0");    // finished: stays
    factory(6, 1, 1, "1");    // a rival's at one month: not announced
    gd->processConstruction();
    EXPECT_EQ(finish(), "0.00 0.75 0.50 1.25 0.00 0.00");
    const std::string chad = gd->getCityNameFromID(1) + ", Chad", west = gd->getCityNameFromID(3) + ", Westland";
    EXPECT_EQ(value("SELECT COUNT(*) || '|' || Type || '|' || Priority || '|' || Turn || '|' || Body FROM Memos"),
              "1|10|2|7|Opening:\n\n" + chad + "\n" + west);
    // An occupied city: 0.5 a month; 0.5 - 1 = -0.5 counts as finished.
    sql("UPDATE CitiesInfo SET City_GOVERN = -1 WHERE City_ID = 2");
    gd->exec("DELETE FROM Memos");
    gd->processConstruction();
    EXPECT_EQ(finish(), "0.00 0.50 -0.50 0.75 0.00 0.00");
    EXPECT_EQ(value("SELECT COUNT(*) FROM Memos"), "0");
    // A government with no value reads as 0, a restricted one: 0.75 a month.
    sql("UPDATE CitiesInfo SET City_GOVERN = NULL WHERE City_ID = 2");
    gd->processConstruction();
    EXPECT_EQ(finish(), "0.00 0.25 -0.50 0.00 0.00 0.00");
}

// The opening memo carries next month's date: November gives December of the same year,
// December gives January of the next.
TEST_F(Construction, TheOpeningMemoIsDatedNextMonth) {
    factory(1, 0, 1, "1");
    const struct {
        int turn, year;
        const char* date;  // Turn/Year of the memo
    } rows[] = {{11, 1950, "12/1950"}, {12, 1950, "1/1951"}};
    for (const auto& row : rows) {
        sql("UPDATE FactoryInfo SET Finish_Turns = 1");
        gd->exec("DELETE FROM Memos");
        gd->currentTurn = row.turn;
        gd->currentYear = row.year;
        gd->processConstruction();
        EXPECT_EQ(value("SELECT Turn || '/' || Year FROM Memos"), row.date) << row.turn;
    }
}

// Progress moves no money: an error at the cities at war keeps the ordinary and restricted
// cities' progress of the month and posts no memo.
TEST_F(Construction, AnErrorPartWayKeepsTheProgressMadeAndPostsNoMemo) {
    gd->exec("DELETE FROM Memos");
    sql("UPDATE CitiesInfo SET City_GOVERN = 1 WHERE City_ID = 1; UPDATE CitiesInfo SET City_GOVERN = 0 WHERE "
        "City_ID = 2; UPDATE CitiesInfo SET City_GOVERN = -2 WHERE City_ID = 3");
    factory(1, 0, 1, "1");  // ordinary: 0, announced had the step ended
    factory(2, 1, 2, "2");  // restricted: 1.25
    factory(3, 1, 3, "2");  // at war: the update that fails
    sql("CREATE TRIGGER stopped BEFORE UPDATE ON FactoryInfo WHEN OLD.City_ID = 3 BEGIN SELECT RAISE(ABORT, 'full'); "
        "END");
    gd->processConstruction();
    EXPECT_EQ(finish(), "0.00 1.25 2.00");
    EXPECT_EQ(value("SELECT COUNT(*) FROM Memos"), "0");
    EXPECT_TRUE(logged("\nException Occured processing construction \n"));
}

TEST_F(Construction, SpendingJoinsTheCompanysMonth) {
    sql("UPDATE CompanyList SET COST_CONSTRUCTION = 100 WHERE ID = 1");
    EXPECT_TRUE(gd->addConstructionCost(2500000000ULL, 1));
    EXPECT_EQ(value("SELECT COST_CONSTRUCTION FROM CompanyList WHERE ID = 1"), "2500000100");
    // A sum past what a signed figure holds would wrap negative: refused, nothing booked.
    EXPECT_FALSE(gd->addConstructionCost(1ULL << 63, 1));
    EXPECT_EQ(value("SELECT COST_CONSTRUCTION FROM CompanyList WHERE ID = 1"), "2500000100");
}

TEST_F(Construction, HeadquartersCity) {
    sql("UPDATE CompanyList SET HQ_ID = 3 WHERE ID = 1");
    EXPECT_EQ(gd->getHQIDFromCompanyID(1), 3);
    EXPECT_EQ(gd->getHQIDFromCompanyID(99), -1) << "no such company";
}

TEST(ScaleBySquaredRatio, ShrinksBelowTheReferenceOnly) {
    struct Case {
        int a, b, c, expected;
    } cases[] = {
        {100, 5, 10, 25},   // (5 / 10)^2 x 100
        {100, 10, 10, 100}, // at the reference: unchanged
        {100, 15, 10, 100}, // above it too
        {7, 0, 0, 7},       // b >= c
        {7, -1, 0, 0},      // no reference: nothing
        {10, 2, 3, 4},      // 4.44 truncated
    };
    for (const Case& c : cases)
        EXPECT_EQ(scaleBySquaredRatio(c.a, c.b, c.c), c.expected) << c.a << " " << c.b << " " << c.c;
}

}  // namespace
