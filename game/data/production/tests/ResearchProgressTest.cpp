// Design development: progress by staffing and morale, rounded each month; finished designs
// announced to the player; strikes stop a company's designs; racing engineers' limit.
#include <string>
#include <vector>

#include "data/testing/MarketWorld.h"

namespace {

class ResearchProgress : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        services->words[255] = "Finished";
        services->words[256] = "{0} ({1})";
        services->words[10846] = "gearbox";
        services->words[10842] = "vehicle";
        gd->exec("DELETE FROM Memos");
        // Chassis: 3 of 6 engineers at morale 100, r = 0.5: ROUND(10 - 0.5) = 10, no progress.
        sql("UPDATE ChassisInfo SET Finished_Turns = 10, Engineers = 3, MaxEngineers = 6, Moral = 100, YearBuilt = 1900");
        // Engine: 4 of 6, r = 0.667: ROUND(9.33) = 9.
        sql("UPDATE EngineInfo SET finDate = 10, Engineers = 4, MaxEngineers = 6, Moral = 100");
        // Gearbox: full staff at morale 100 and one month left: finished.
        sql("UPDATE GearboxInfo SET Finish_Turns = 1, Engineers = 2, MaxEngineers = 2, Moral = 100");
        car(1, 0, 50, 100);
        car(2, 1, 50, 100);
        sql("UPDATE CarInfo SET Completion_Time = 1, Engineers = 5, MaxEngineers = 5, Moral = 100, YearBuilt = 1940");
    }
};

TEST_F(ResearchProgress, DesignsAdvanceByStaffingAndMorale) {
    branch(1, 0, 1);
    gd->autoSell = true;
    gd->rndResearch();
    EXPECT_EQ(value("SELECT Finished_Turns || ' ' || YearBuilt FROM ChassisInfo"), "10.0 1950");
    EXPECT_EQ(value("SELECT finDate FROM EngineInfo"), "9.0");
    EXPECT_EQ(value("SELECT Finish_Turns FROM GearboxInfo"), "0.0");
    EXPECT_EQ(value("SELECT group_concat(Completion_Time || ' ' || YearBuilt) FROM (SELECT * FROM CarInfo ORDER BY "
                    "Car_ID)"),
              "0 1950,0 1950");
    // The player's two finished designs, dated next month; none for the rival's vehicle.
    EXPECT_EQ(value("SELECT group_concat(Body || ' ' || Type || ' ' || Turn || ' ' || Year, '|') FROM (SELECT * FROM "
                    "Memos ORDER BY indexID)"),
              "Box (gearbox) 6 7 1950|T Model1 (vehicle) 6 7 1950");
    // Automatic selling offers the finished vehicle at the player's branch.
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarDistro WHERE Car_ID = 1 AND Branch_ID = 1"), "1");
}

// A finished chassis and engine of the player are each announced with their own kind.
TEST_F(ResearchProgress, FinishedChassisAndEnginesAreAnnouncedByTheirKind) {
    services->words[10844] = "chassis";
    services->words[10845] = "engine";
    sql("UPDATE ChassisInfo SET Finished_Turns = 1, Engineers = 2, MaxEngineers = 2, Moral = 100");
    sql("UPDATE EngineInfo SET finDate = 1, Engineers = 2, MaxEngineers = 2, Moral = 100");
    sql("UPDATE GearboxInfo SET Finish_Turns = 5");
    sql("UPDATE CarInfo SET Completion_Time = 5");
    gd->rndResearch();
    EXPECT_EQ(value("SELECT group_concat(Body, '|') FROM (SELECT * FROM Memos ORDER BY indexID)"),
              "Frame (chassis)|Six (engine)");
    // A year on, the finished designs are neither worked on nor announced again.
    sql("DELETE FROM Memos");
    gd->currentYear = 1951;
    gd->rndResearch();
    EXPECT_EQ(value("SELECT COUNT(*) FROM Memos"), "0");
    EXPECT_EQ(value("SELECT Finished_Turns || ' ' || YearBuilt FROM ChassisInfo"), "0.0 1950");
    EXPECT_EQ(value("SELECT finDate || ' ' || yearbuilt FROM EngineInfo"), "0.0 1950");
}

// A month takes ROUND(months - engineers / maximum x morale / 100) off, halves away from zero:
// a share of exactly 0.5 keeps the ten months, anything above it takes one.
TEST_F(ResearchProgress, AMonthsProgressIsTheStaffingShareTimesTheMoraleShareRounded) {
    const struct {
        int engineers, maximum, morale;
        const char* months;
    } rows[] = {
        {6, 6, 50, "10.0"},  // 10 - 0.5 = 9.5, rounded up
        {6, 6, 51, "9.0"},   // 9.49
        {6, 6, 55, "9.0"},   // 9.45
        {3, 6, 100, "10.0"}, // 9.5
        {5, 6, 61, "9.0"},   // 10 - 0.8333 x 0.61 = 9.4917
        {5, 6, 59, "10.0"},  // 10 - 0.8333 x 0.59 = 9.5083
        {0, 0, 100, "10.0"}, // no places: no progress
    };
    for (const auto& r : rows) {
        sql("UPDATE ChassisInfo SET Finished_Turns = 10, Engineers = " + std::to_string(r.engineers) +
            ", MaxEngineers = " + std::to_string(r.maximum) + ", Moral = " + std::to_string(r.morale));
        gd->rndResearch();
        EXPECT_EQ(value("SELECT Finished_Turns FROM ChassisInfo"), r.months)
            << r.engineers << "/" << r.maximum << " at " << r.morale;
    }
}

TEST_F(ResearchProgress, ACompanyWideStrikeStopsEveryDesignOfThatCompany) {
    sql("INSERT INTO Strike (Type, TypeID, CompanyID, CityID, ReqWage, Strike) VALUES (2, -1, 1, 1, 50, 1), "
        "(3, 7, 0, 1, 50, 1)");
    gd->currentTurn = 12;
    gd->rndResearch();
    EXPECT_EQ(value("SELECT Completion_Time FROM CarInfo WHERE Car_ID = 2"), "1");
    EXPECT_EQ(value("SELECT Completion_Time FROM CarInfo WHERE Car_ID = 1"), "0");  // a single team's strike
    EXPECT_EQ(value("SELECT Turn || ' ' || Year FROM Memos WHERE Body LIKE 'T Model1%'"), "1 1951");
}

TEST_F(ResearchProgress, RacingEngineersFollowTheSeriesRaced) {
    sql("DELETE FROM Racing; DELETE FROM RacingBudget");
    sql("INSERT INTO Racing (IndexID, Funding) VALUES (1, 2.5), (2, 3.0), (3, 9)");
    sql("INSERT INTO RacingBudget (IndexID, Series, CompID) VALUES (1, 1, 0), (2, 2, 0), (3, 3, 1)");
    sql("INSERT INTO Researching (Type, Employees, MaxEmployees, CompanyID, Amount) VALUES (5, 10, 20, 0, 0)");
    gd->updatePlayerMaxRacingEngineers("0");
    // trunc(3.0 + 1 + trunc(2.5 + 1 + 0)) = 7.
    EXPECT_EQ(value("SELECT MaxEmployees || ' ' || Employees FROM Researching"), "7 7");
    sql("DELETE FROM RacingBudget WHERE CompID = 0");
    gd->updatePlayerMaxRacingEngineers("0");
    EXPECT_EQ(value("SELECT MaxEmployees || ' ' || Employees FROM Researching"), "0 0");
}

// The limit is cut to a whole number after each series, so the fraction of one funding level
// never carries into the next; a staff below the limit keeps its engineers.
TEST_F(ResearchProgress, RacingEngineersAreCutToWholeNumbersSeriesBySeries) {
    struct Row {
        double first, second;
        int employees;
        const char* expected;
    } rows[] = {
        {2.5, 3.0, 10, "7 7"},   // trunc(3 + 1 + trunc(2.5 + 1)) = 7
        {2.9, 3.0, 10, "7 7"},   // trunc(2.9 + 1) = 3: the 0.9 is lost
        {2.9, 3.1, 10, "7 7"},   // trunc(3.1 + 1 + 3) = trunc(7.1) = 7
        {2.9, 3.9, 10, "7 7"},   // trunc(3.9 + 1 + 3) = trunc(7.9) = 7
        {3.0, 3.0, 10, "8 8"},   // trunc(3 + 1 + 4) = 8
        {2.9, 3.0, 6, "7 6"},    // six engineers under a limit of 7 stay
        {0.5, 0.5, 10, "2 2"},   // trunc(0.5 + 1 + trunc(1.5)) = trunc(2.5) = 2
    };
    for (const Row& r : rows) {
        sql("DELETE FROM Racing; DELETE FROM RacingBudget; DELETE FROM Researching");
        sql("INSERT INTO Racing (IndexID, Funding) VALUES (1, " + std::to_string(r.first) + "), (2, " +
            std::to_string(r.second) + ")");
        sql("INSERT INTO RacingBudget (IndexID, Series, CompID) VALUES (1, 1, 0), (2, 2, 0)");
        sql("INSERT INTO Researching (Type, Employees, MaxEmployees, CompanyID, Amount) VALUES (5, " +
            std::to_string(r.employees) + ", 20, 0, 0)");
        gd->updatePlayerMaxRacingEngineers("0");
        EXPECT_EQ(value("SELECT MaxEmployees || ' ' || Employees FROM Researching"), r.expected)
            << r.first << " " << r.second << " " << r.employees;
    }
}


TEST_F(ResearchProgress, TheResearchLineSumsActiveTeamsAndDesignsInDevelopment) {
    // Teams: the chassis team with a budget and the racing engineers count; the idle engine team not.
    sql("INSERT INTO Researching (Type, Amount, Employees, MaxEmployees, Wages, Moral, CompanyID) VALUES "
        "(1, 100, 4, 10, 30, 70, 0), (2, 0, 9, 9, 5, 10, 0), (5, 0, 1, 2, 50, 90, 0)");
    // Designs of the player in development: chassis 3 of 6 at 20, engine 4 of 6 at 60, the
    // vehicle 5 of 5 at 25; the gearbox is shelved (status 0) and the rival's vehicle not counted.
    sql("UPDATE ChassisInfo SET Company_ID = 0, Status = 1, Wages = 20; UPDATE EngineInfo SET Company_ID = 0, "
        "Status = 1, Wages = 60; UPDATE GearboxInfo SET Company_ID = 0, Status = 0, Wages = 1; UPDATE CarInfo SET "
        "Wages = 25");
    EmploymentLineInfo info;
    info.firstNumber = 7;
    gd->getResearchLineInfo(info);
    EXPECT_EQ((std::vector<int>{info.firstNumber, info.hqCity, info.staff, info.maxStaff, info.wage, info.lowestWage,
                                info.lowestMorale}),
              (std::vector<int>{0, 2, 5 + 3 + 4 + 5, 12 + 6 + 6 + 5, 60, 20, 70}));
    // Nothing active and nothing in development: zeros, not the starting lowest wage.
    sql("DELETE FROM Researching; UPDATE ChassisInfo SET Finished_Turns = 0; UPDATE EngineInfo SET finDate = 0; "
        "UPDATE CarInfo SET Completion_Time = 0");
    gd->getResearchLineInfo(info);
    EXPECT_EQ((std::vector<int>{info.staff, info.maxStaff, info.wage, info.lowestWage, info.lowestMorale}),
              (std::vector<int>{0, 0, 0, 0, 0}));
}

}  // namespace
