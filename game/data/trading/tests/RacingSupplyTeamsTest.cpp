// Racing teams that build no vehicles: started with the design they race, and retired.
#include "data/testing/MarketWorld.h"

namespace {

class RacingSupplyTeams : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        sql("DELETE FROM Racing; DELETE FROM ContractRequests");
        sql("INSERT INTO Racing (IndexID, Name, CarType, CCLimit) VALUES (4, 'Grand Prix', 'Sedan', 3000), "
            "(5, 'Open', 'Sedan', -1)");
        sql("DELETE FROM EngineInfo");
        // Rival engines under and over the 3,000 cc limit; the player's never counts.
        sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, size_cc, hp, Status) VALUES (1, 1, 'Small', 2500, 200, 1), "
            "(2, 1, 'Big', 5000, 600, 1), (3, 0, 'Mine', 2000, 900, 1)");
        car(20, 1, 60, 100);  // the Small engine, 200 x 2 + 200 = 600
        car(21, 1, 60, 100);  // the Big engine: over the limit
        car(22, 0, 60, 100);  // the player's
        sql("UPDATE CarInfo SET Spec_HP = 200, Spec_TopSpeed = 200, Engine_ID = 1 WHERE Car_ID = 20");
        sql("UPDATE CarInfo SET Spec_HP = 600, Spec_TopSpeed = 300, Engine_ID = 2 WHERE Car_ID = 21");
        sql("UPDATE CarInfo SET Spec_HP = 900, Spec_TopSpeed = 300, Engine_ID = 1 WHERE Car_ID = 22");
        gd->currentYear = 1951;
        gd->currentTurn = 1;
        gd->random().seed(3);
    }
    void team(int id, int series, int carRequest, int engineRequest, int replaceYear) {
        sql("INSERT INTO RacingBudget (IndexID, Series, CompID, NonManuCompany, NMCContractHold, NMCCarContractRequestID, "
            "NMCEngineContractRequestID, NMCContractReplaceYear) VALUES (" + std::to_string(id) + ", " +
            std::to_string(series) + ", -" + std::to_string(1000 + id) + ", 1, 1, " + std::to_string(carRequest) + ", " +
            std::to_string(engineRequest) + ", " + std::to_string(replaceYear) + ")");
    }
};

TEST_F(RacingSupplyTeams, WaitingTeamsGetTheirDesignAndExpiredTeamsGo) {
    sql("INSERT INTO ContractsGranted (IndexID, CompID, ProjectID, UnitID, RequestType, Active) VALUES (37, 0, 9, 120, 1, 1)");
    team(1, 4, 9, -1, 1955);   // its car request was won: contract 37 of car 120
    team(2, 4, 8, -1, 1955);   // nobody won: the best rival car with an engine under 3,000 cc
    team(3, 4, -1, 0, 1951);   // an engine team made without a request picks like a car team
    team(4, 5, -1, 6, 1955);   // an open series (no size limit): the strongest rival engine
    // A limit of 1 cc is a limit (no engine is under it: the team waits); one of 0 is none.
    sql("INSERT INTO Racing (IndexID, Name, CarType, CCLimit) VALUES (7, 'Tiny', 'Sedan', 1), (8, 'Zero', 'Sedan', 0)");
    team(5, 7, -1, 6, 1955);
    team(6, 8, -1, 6, 1955);
    sql("UPDATE EngineInfo SET Status = 0 WHERE Engine_ID = 1");
    // An engine of exactly 3,000 cc is not under the limit, nor is a car that uses it.
    sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, size_cc, hp, Status) VALUES (4, 1, 'Mid', 2900, 400, 1), "
        "(5, 1, 'At the limit', 3000, 500, 1)");
    car(23, 1, 60, 100);
    sql("UPDATE CarInfo SET Spec_HP = 300, Spec_TopSpeed = 200, Engine_ID = 5 WHERE Car_ID = 23");
    // Without a limit the bar is 1,000,000 cc, and an engine of exactly that is not under it, however
    // strong: teams 4 and 6 still take the Big engine.
    sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, size_cc, hp, Status) VALUES "
        "(6, 1, 'At the open bar', 1000000, 2000, 1)");
    gd->startNonManufacturerCompanyRacing();
    struct Case {
        int team;
        const char* after;  // CarID | EngineID | car contract | engine contract | hold
    } cases[] = {{1, "120|0|37|-1|0"}, {2, "0|0|-1|-1|1"}, {3, "0|4|-1|-1|0"}, {4, "0|2|-1|-1|0"},
                 {5, "0|0|-1|-1|1"},    {6, "0|2|-1|-1|0"}};
    for (const auto& c : cases)
        EXPECT_EQ(value("SELECT CarID || '|' || EngineID || '|' || NMCCarContractGrantedID || '|' || "
                        "NMCEngineContractGrantedID || '|' || NMCContractHold FROM RacingBudget WHERE IndexID = " +
                        std::to_string(c.team)),
                  c.after)
            << c.team;
    // The picks' random term is the database's: the game's generator is where the seed left it.
    RandomGenerator fresh;
    fresh.seed(3);
    EXPECT_EQ(gd->random().nextIntUpTo(1000000), fresh.nextIntUpTo(1000000));
    // Team 2 found no car (the Small engine left use): it waits, and gets car 20 once it is back.
    sql("UPDATE EngineInfo SET Status = 1 WHERE Engine_ID = 1");
    gd->startNonManufacturerCompanyRacing();
    EXPECT_EQ(value("SELECT CarID || '|' || NMCContractHold FROM RacingBudget WHERE IndexID = 2"), "20|0");

    gd->removeExpiredNonManufacturerRacing();
    EXPECT_EQ(value("SELECT group_concat(IndexID) FROM RacingBudget ORDER BY IndexID"), "1,2,4,5,6");
}

// A car team of a series open to any type races the leading type by performance among those
// out before this year and not ended by it, and of that type the car with the most of twice its
// power plus its top speed (gaps of 150 stay clear of the two picks' noise of up to 49 each).
TEST_F(RacingSupplyTeams, ACarTeamOfAnOpenTypeTakesTheStrongestCarOfTheLeadingType) {
    sql("INSERT INTO Racing (IndexID, Name, CarType, CCLimit) VALUES (6, 'Formula', '-1', -1)");
    sql("UPDATE CarTypes SET Year = 1900, Death = 2000, Rating_Performance = 0.5");
    sql("INSERT INTO CarTypes (IndexID, CarType, Year, Death, Rating_Performance) VALUES "
        "(2, 'Coupe', 1951, 2000, 0.9), "     // out only this year
        "(3, 'Racer', 1900, 1951, 0.95), "    // ends this year
        "(4, 'Roadster', 1950, 1952, 0.7)");  // the leading type of 1951
    const struct {
        int id;
        const char* type;
        int hp, topSpeed;
    } cars[] = {
        {30, "Roadster", 400, 100},  // 2 x 400 + 100 = 900
        {31, "Roadster", 100, 850},  // 2 x 100 + 850 = 1,050
        {32, "Coupe", 900, 900},
        {33, "Racer", 900, 900},
    };
    for (const auto& c : cars) {
        car(c.id, 1, 60, 100);
        sql("UPDATE CarInfo SET CarType = '" + std::string(c.type) + "', Spec_HP = " + std::to_string(c.hp) +
            ", Spec_TopSpeed = " + std::to_string(c.topSpeed) + ", Engine_ID = 1 WHERE Car_ID = " + std::to_string(c.id));
    }
    team(1, 6, 8, -1, 1955);  // nobody won its car request
    gd->startNonManufacturerCompanyRacing();
    EXPECT_EQ(value("SELECT CarID || '|' || NMCContractHold FROM RacingBudget WHERE IndexID = 1"), "31|0");
}

TEST_F(RacingSupplyTeams, ARacingRequestCarriesItsSeriesEngineLimit) {
    sql("INSERT INTO ContractRequests (IndexID, RequestType, ContractsForRacing, Active) VALUES (11, 2, 1, 1), "
        "(12, 2, 0, 1), (13, 6, 1, 1), (14, 6, 1, 1)");
    team(1, 4, -1, 11, 1955);
    team(2, 4, -1, 14, 1955);  // a chassis request a team of the 3,000 cc series names as its engine request
    struct Case {
        int request;
        bool racing;
        int limit;
    } cases[] = {{11, true, 3000}, {12, false, -7}, {13, true, -7}, {14, true, -7}, {99, false, -7}};
    for (const auto& c : cases) {
        int limit = -7;
        EXPECT_EQ(gd->getContractRacingCCLimit(c.request, limit), c.racing) << c.request;
        EXPECT_EQ(limit, c.limit) << c.request;
    }
}

}  // namespace
