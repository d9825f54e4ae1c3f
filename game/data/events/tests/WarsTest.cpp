// A war from its start to its end on the small world: rivals switch to munitions and stop
// selling, a munitions factory burns, another is bombed, a front city is bombed, the
// government claims one of the player's factories, and the rivals' staff return at peace.
#include <functional>

#include "core/RandomGenerator.h"
#include "data/testing/MarketWorld.h"

namespace {

class Wars : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        services->words[2620] = "Our factory in {0} was bombed";
        services->words[2622] = "{0} was bombed";
        services->words[2618] = "Bombs on {0}";
        services->words[5010] = "Our works in {0} lost";
        services->words[5014] = "{0} lost its plant in {1}";
        services->words[5036] = "Give it up for ${0}";
        services->words[5037] = "Fight: ${0}";
        services->words[5038] = "{0}: the government of {1} wants our factory worth ${2}";
        sql("DELETE FROM Memos; DELETE FROM ActionChoices; DELETE FROM Marketing");
        sql("UPDATE CitiesInfo SET City_NAME = 'Town' || City_ID");
        factory(1, 0, 1);
        factory(2, 1, 1);
        factory(3, 1, 2);
        factory(4, 0, 2);
        factory(5, 1, 3);
        for (int f = 1; f <= 5; ++f) {
            int city = f <= 2 ? 1 : f == 5 ? 3 : 2;
            line(f, f == 1 || f == 4 ? 0 : 1, f, city, 1, 10);
        }
        storage(1, 1, 3, 1, 50);
        storage(2, 1, 1, 1, 50);
        storage(3, 0, 1, 1, 50);
        branch(1, 1, 1);
        branch(2, 1, 3);
        branch(3, 0, 3);
        sql("INSERT INTO Marketing (IndexID, CompanyID, City, Employees, MaxEmployes) VALUES (1, 1, 1, 5, 5), "
            "(2, 1, 3, 5, 5), (3, 0, 3, 5, 5)");
    }
    void factory(int id, int company, int city) {
        sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, Built_Cost, Finish_Turns, CarsInProduction) "
            "VALUES (" + std::to_string(id) + ", " + std::to_string(company) + ", " + std::to_string(city) +
            ", 100000, 0, 3)");
    }
    std::string factories() { return value("SELECT group_concat(Factory_ID || ':' || MunitionsProduction) FROM "
                                           "(SELECT * FROM FactoryInfo ORDER BY Factory_ID)"); }
    std::string where(int city) {
        return value("SELECT City_NAME || ', ' || City_COUNTRY FROM CitiesInfo WHERE City_ID = " + std::to_string(city));
    }
};

TEST_F(Wars, AWarFromItsStartToItsEnd) {
    gd->random().seed(7);
    // City 3 goes to war: the rival stops selling there and makes munitions; the player is untouched.
    gd->aiWarCleaner(3);
    EXPECT_EQ(factories(), "1:0,2:0,3:0,4:0,5:1");
    EXPECT_EQ(value("SELECT CarsInProduction FROM FactoryInfo WHERE Factory_ID = 5"), "0");
    EXPECT_EQ(value("SELECT group_concat(Employees) FROM (SELECT * FROM BranchInfo ORDER BY Branch_ID)"), "10,0,10");
    EXPECT_EQ(value("SELECT group_concat(IndexID) FROM Marketing"), "1,3");

    // The one munitions factory burns: it goes with its owner's reserves in that city only.
    gd->munitionsFactoryAccident();
    EXPECT_EQ(factories(), "1:0,2:0,3:0,4:0");
    EXPECT_EQ(value("SELECT group_concat(indexID) FROM ReserveStorage"), "2,3");
    ASSERT_EQ(gd->newsItems.size(), 1u);
    EXPECT_EQ(gd->newsItems[0].body, "Rival Works lost its plant in " + where(3));
    EXPECT_EQ(value("SELECT COUNT(*) FROM Memos"), "0") << "not the player's factory";

    // City 1 becomes a front: its munitions factory is bombed, and all production there with it.
    gd->aiWarCleaner(1);
    sql("UPDATE CitiesInfo SET City_GOVERN = -2 WHERE City_ID = 1");
    gd->munitionsFactoryDestroyed();
    EXPECT_EQ(factories(), "3:0,4:0");
    EXPECT_EQ(value("SELECT group_concat(Factory_ID) FROM CarManufactor"), "3,4");
    EXPECT_EQ(value("SELECT COUNT(*) FROM ReserveStorage"), "0");
    EXPECT_EQ(value("SELECT City_GOVERN FROM CitiesInfo WHERE City_ID = 1"), "-2") << "still fought over";
    EXPECT_EQ(value("SELECT Body || '|' || Priority || '|' || Turn FROM Memos"), "Our works in " + where(1) + " lost|3|7");

    // The front moves to city 2: bombed, it is no longer a target.
    sql("DELETE FROM Memos; UPDATE CitiesInfo SET City_GOVERN = -1 WHERE City_ID = 1");
    sql("UPDATE CitiesInfo SET City_GOVERN = -2 WHERE City_ID = 2");
    gd->totalWar();
    EXPECT_EQ(factories(), "");
    EXPECT_EQ(value("SELECT City_GOVERN FROM CitiesInfo WHERE City_ID = 2"), "-1");
    EXPECT_EQ(value("SELECT Body || '|' || Priority FROM Memos"), "Our factory in " + where(2) + " was bombed|3");
    EXPECT_EQ(gd->newsItems.back().headline, "Bombs on " + where(2));
    gd->totalWar();
    gd->munitionsFactoryDestroyed();
    EXPECT_EQ(value("SELECT COUNT(*) FROM Memos"), "1") << "no front left";

    // Peace in city 3: the rival's staff return, its deleted marketing does not.
    gd->aiWarRestarter(3);
    EXPECT_EQ(value("SELECT group_concat(Employees) FROM (SELECT * FROM BranchInfo ORDER BY Branch_ID)"), "0,10,10");
    EXPECT_EQ(value("SELECT group_concat(IndexID) FROM Marketing"), "3");
}

// A bombed front's memo is dated next month: December after November, January of the next year after December.
// It tells of our factory at priority 3 where the player has one (city 2), of the city alone at 2 where only a
// rival has one (city 3); the bombing takes the player's factory with it.
TEST_F(Wars, ABombedFrontsMemoIsDatedNextMonth) {
    const struct {
        int city, month;
        const char* memo;  // Turn|Year|Priority|Body
    } rows[] = {{2, 12, "1|1951|3|Our factory in "}, {3, 11, "12|1950|2|"}};
    for (const auto& row : rows) {
        sql("DELETE FROM Memos; UPDATE CitiesInfo SET City_GOVERN = -2 WHERE City_ID = " + std::to_string(row.city));
        gd->currentYear = 1950;
        gd->currentTurn = row.month;
        gd->totalWar();
        EXPECT_EQ(value("SELECT Turn || '|' || Year || '|' || Priority || '|' || Body FROM Memos"),
                  row.memo + where(row.city) + " was bombed")
            << row.city << " in " << row.month;
    }
}

// A bombed munitions factory in a front where only a rival builds (city 3) is news, but no memo of the player's.
TEST_F(Wars, ABombedRivalMunitionsFactoryWritesThePlayerNoMemo) {
    gd->random().seed(7);
    gd->aiWarCleaner(3);
    ASSERT_EQ(value("SELECT MunitionsProduction FROM FactoryInfo WHERE Factory_ID = 5"), "1");
    sql("UPDATE CitiesInfo SET City_GOVERN = -2 WHERE City_ID = 3");
    gd->munitionsFactoryDestroyed();
    EXPECT_EQ(value("SELECT COUNT(*) FROM FactoryInfo WHERE City_ID = 3"), "0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM Memos"), "0");
}

// The player's own munitions factory burns: a pop-up memo of priority 3 dated next month tells of it.
TEST_F(Wars, APlayersBurntMunitionsFactoryIsAPriorityThreeMemo) {
    services->words[5011] = "Fire";
    services->words[5012] = "Our plant in {0} burnt";
    sql("UPDATE FactoryInfo SET MunitionsProduction = (Factory_ID = 1)");
    gd->currentYear = 1950;
    gd->currentTurn = 12;
    gd->munitionsFactoryAccident();
    EXPECT_EQ(value("SELECT COUNT(*) FROM FactoryInfo WHERE Factory_ID = 1"), "0");
    EXPECT_EQ(value("SELECT Type || '|' || Turn || '|' || Year || '|' || Priority || '|' || Headline || '|' || Body "
                    "FROM Memos"),
              "10|1|1951|3|Fire|Our plant in " + where(1) + " burnt");
}

TEST_F(Wars, AGovernmentAtWarClaimsAFactory) {
    // The player's headquarters is in city 2 (Eastland); city 1 (Chad) is abroad.
    services->words[1397] = "Give it up";
    services->words[5028] = "Fight";
    // At home the claim is made only on a coin of 0..3 that shows 1; rows with a given coin seed it.
    struct Case {
        int city;
        bool abroad;
        int coin;  // the home coin wanted, or -1 for seed 21
    } cases[] = {{1, true, -1}, {2, false, -1}, {2, false, 1}, {2, false, 2}, {2, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.city) + " coin " + std::to_string(c.coin));
        sql("DELETE FROM ActionChoices; UPDATE CitiesInfo SET City_GOVERN = 1");
        sql("UPDATE CitiesInfo SET City_GOVERN = -1 WHERE City_ID = " + std::to_string(c.city));
        const std::uint32_t seed =
            c.coin < 0 ? 21 : seedWhere([&](RandomGenerator& g) { return g.nextIntUpTo(3) == std::uint32_t(c.coin); });
        gd->random().seed(seed);
        RandomGenerator replay;
        replay.seed(seed);
        const std::uint32_t coin = c.abroad ? 0 : replay.nextIntUpTo(3);
        const bool taken = c.abroad || (c.coin < 0 ? coin == 1 : c.coin == 1);
        gd->munitionsFactoryOffer();
        if (!taken) {
            EXPECT_EQ(value("SELECT COUNT(*) FROM ActionChoices"), "0");
            continue;
        }
        // A = 100,000 x 1.25; P = (x + 0.03) x A + 1; fighting shows A x 0.08 + 1 = 10,001. The memo is
        // dated this month (June 1950) and falls due the next.
        const double x = replay.nextRealExclusive(0.05);
        const auto payment = static_cast<long long>((x + 0.03) * 125000 + 1);
        const std::string factory = c.city == 1 ? "1" : "4", country = c.city == 1 ? "Chad" : "Eastland";
        const std::string town = "Town" + std::to_string(c.city);
        EXPECT_EQ(value("SELECT Year || '|' || Turn || '|' || CompID || '|' || Location || '|' || Type || '|' || UnitID "
                        "|| '|' || DataOne || '|' || DataTwo || '|' || DataThree || '|' || DataFour || '|' || DataFive "
                        "|| '|' || ChosenChoice || '|' || ChoiceOne || '|' || ChoiceOneHead || '|' || ChoiceOneDesc || "
                        "'|' || ChoiceTwo || '|' || ChoiceTwoHead || '|' || ChoiceTwoDesc || '|' || ChoiceThree || '|' "
                        "|| ChoiceThreeHead || '|' || ChoiceThreeDesc || '|' || ChoiceFour || '|' || ChoiceFourHead || "
                        "'|' || ChoiceFourDesc || '|' || ActionDesc || '|' || New || '|' || TurnTicker FROM "
                        "ActionChoices"),
                  "1950|6|0|0|5010|" + factory + "|" + factory + "|125000|" + std::to_string(payment) + "|" + town +
                      "|" + country + "|1|5011|Give it up|Give it up for $125,000|5012|Fight|Fight: $10,001|-1|||-1|||" +
                      country + ": the government of " + town + " wants our factory worth $125,000|1|1")
            << c.city;
    }
}

// Peace in city 1: the rival's branch (0 of 10) and marketing staff (1 of 5) there return to full
// strength; the player's there (3 of 10, 2 of 5) and the rival's in city 3 (4 of 10, 1 of 5) stay.
TEST_F(Wars, PeaceRestoresTheRivalsStaffInThatCityAlone) {
    branch(4, 0, 1);
    sql("UPDATE BranchInfo SET Employees = CASE Branch_ID WHEN 1 THEN 0 WHEN 2 THEN 4 WHEN 4 THEN 3 ELSE Employees END");
    sql("UPDATE Marketing SET Employees = 1 WHERE IndexID IN (1, 2)");
    sql("INSERT INTO Marketing (IndexID, CompanyID, City, Employees, MaxEmployes) VALUES (4, 0, 1, 2, 5)");
    gd->aiWarRestarter(1);
    EXPECT_EQ(value("SELECT group_concat(r) FROM (SELECT Branch_ID || ':' || Employees AS r FROM BranchInfo ORDER BY "
                    "Branch_ID)"),
              "1:10,2:4,3:10,4:3");
    EXPECT_EQ(value("SELECT group_concat(r) FROM (SELECT IndexID || ':' || Employees AS r FROM Marketing ORDER BY "
                    "IndexID)"),
              "1:5,2:1,3:5,4:2");
}

// A bombing or a fire that fails part way (here after the factory and its lines are gone, as the
// city's reserves or its government are written) leaves the city as it was: no factory, line or
// stored stock is lost without the event, and the front stays a front.
TEST_F(Wars, AWarEventThatFailsPartWayLeavesTheCityAsItWas) {
    const struct {
        const char* event;
        std::function<void()> run;
        const char* refusal;
        const char* line;
    } cases[] = {
        {"city bombing", [&] { gd->totalWar(); }, "BEFORE UPDATE OF City_GOVERN ON CitiesInfo",
         "\nException Occured totalWar.\n"},
        {"munitions factory bombing", [&] { gd->munitionsFactoryDestroyed(); }, "BEFORE DELETE ON ReserveStorage",
         "\nException Occured munitionsFactoryDestroyed.\n"},
        {"munitions factory fire", [&] { gd->munitionsFactoryAccident(); }, "BEFORE DELETE ON ReserveStorage",
         "\nException Occured munitionsFactoryAccident.\n"},
    };
    // City 1 is the front; the rival's factory 2 there makes munitions and holds stock there.
    sql("UPDATE CitiesInfo SET City_GOVERN = -2 WHERE City_ID = 1");
    sql("UPDATE FactoryInfo SET MunitionsProduction = (Factory_ID = 2)");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        sql("SAVEPOINT probe");  // each event meets the same world
        sql(std::string("CREATE TRIGGER refuse ") + c.refusal + " BEGIN SELECT RAISE(ABORT, 'busy'); END");
        log.clear();
        c.run();
        sql("DROP TRIGGER refuse");
        EXPECT_TRUE(logged(c.line));
        EXPECT_EQ(value("SELECT group_concat(Factory_ID) FROM (SELECT Factory_ID FROM FactoryInfo WHERE City_ID = 1 "
                        "ORDER BY Factory_ID)"),
                  "1,2");
        EXPECT_EQ(value("SELECT COUNT(*) FROM CarManufactor WHERE City_ID = 1"), "2");
        EXPECT_EQ(value("SELECT COUNT(*) FROM ReserveStorage WHERE CityID = 1"), "2");
        EXPECT_EQ(value("SELECT City_GOVERN FROM CitiesInfo WHERE City_ID = 1"), "-2");
        EXPECT_EQ(value("SELECT COUNT(*) FROM Memos"), "0");
        sql("ROLLBACK TO probe; RELEASE probe");
    }
}

// The rivals' war footing logs its failures under its own head lines, but not while a new
// game replays its history (the log is muted then).
TEST_F(Wars, AFailedWarFootingLogsItsOwnLineUnlessTheHistoryIsReplayed) {
    sql("DROP TABLE Marketing");
    gd->muteErrorLog = true;
    gd->aiWarCleaner(1);
    gd->aiWarRestarter(1);
    EXPECT_FALSE(logged("aiWar"));
    gd->muteErrorLog = false;
    expectLogHeads({
        {[&] { gd->aiWarCleaner(1); }, "Exception Occured aiWarCleaner.\n"},
        {[&] { gd->aiWarRestarter(1); }, "Exception Occured aiWarRestarter.\n"},
    });
}

}  // namespace
