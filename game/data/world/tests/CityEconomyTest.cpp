// City economy: the month's growth, the yearly job bonuses, and a city's change of
// government with its contracts, production and memos.
#include <set>

#include "data/testing/MarketWorld.h"

namespace {

class CityEconomy : public MarketWorld {
protected:
    std::string city(int id, const std::string& columns) {
        return value("SELECT " + columns + " FROM CitiesInfo WHERE City_ID = " + std::to_string(id));
    }
};

TEST_F(CityEconomy, AMonthGrowsEachColumnByItsRate) {
    sql("UPDATE CitiesInfo SET City_POPULATION = 1000000, City_POPGROWTH = 1.024, PopGrowthBonus = 0.012, "
        "City_CAP = 4000, City_ECOGROWTH = 1.012, EcoGrowthBonus = 0, City_INF = 40, City_SKILL = 50, City_MNF = 10, "
        "City_MNFGROWTH = 1.06, City_WAGE = 20, City_BuyerRate = 1.0, City_BuyerRate_Growth = 0.12 WHERE City_ID = 1");
    // Manufacturing growth of a tenth: 1 + 1 x 0.1 / 12 = 1.0083333.. kept to six decimals.
    sql("UPDATE CitiesInfo SET City_POPULATION = 1200, City_POPGROWTH = 1.0, PopGrowthBonus = 0, City_CAP = 100, "
        "City_ECOGROWTH = 1.0, EcoGrowthBonus = 0, City_INF = 1, City_SKILL = 2, City_MNF = 3, City_MNFGROWTH = 1.1, "
        "City_WAGE = 20, City_BuyerRate = 1.0, City_BuyerRate_Growth = 0 WHERE City_ID = 2");
    // A wage that would fall to 0: 20 + 20 x (-11 - 1) / 12 = 0, set to 1.
    sql("UPDATE CitiesInfo SET City_ECOGROWTH = -11, EcoGrowthBonus = 0, City_WAGE = 20, City_CAP = 12, "
        "City_MNFGROWTH = 1.0, City_INF = 5 WHERE City_ID = 3");
    gd->processCityGrowth();
    const std::string columns =
        "printf('%.6f %.6f %.6f %.6f %.6f %.6f %.6f', City_POPULATION, City_CAP, City_INF, City_SKILL, City_MNF, "
        "City_WAGE, City_BuyerRate)";
    // 1,000,000 x (0.012 + 1.024 - 1) / 12 = 3,000; 4,000 x 0.012 / 12 = 4; 40 x 0.06 / 12 = 0.2;
    // 50 x 0.005 = 0.25; 10 x 0.005 = 0.05; 20 x 0.001 = 0.02; 1 + 0.12 / 12 = 1.01.
    EXPECT_EQ(city(1, columns), "1003000.000000 4004.000000 40.200000 50.250000 10.050000 20.020000 1.010000");
    EXPECT_EQ(city(2, columns), "1200.000000 100.000000 1.008333 2.016667 3.025000 20.000000 1.000000");
    // 12 x (-12) / 12 = -12 off the capita: 0.
    EXPECT_EQ(city(3, "City_WAGE || ' ' || City_CAP || ' ' || City_INF"), "1.0 0 5.0");
}

// Only a change of government keeps quiet about its database errors while the city scripts
// replay (the mute); the month's growth and the flag and production changes log theirs.
TEST_F(CityEconomy, OnlyTheChangeOfGovernmentHonoursTheMute) {
    sql("DROP TABLE CitiesInfo");
    gd->muteErrorLog = true;
    gd->processCityGrowth();
    gd->insertCityFlagChange("f.png", "Norland", "1");
    gd->insertCityManuInfChange("2", "3", "1");
    gd->insertCityGovChange("1", "1");
    gd->muteErrorLog = false;
    EXPECT_TRUE(logged("\nException Occured doing city changes...\n"));
    EXPECT_TRUE(logged("\nException Occured in  insertCityFlagChange  \n"));
    EXPECT_TRUE(logged("\nException Occured in  insertCityManuInfChange  \n"));
    EXPECT_FALSE(logged("insertCityGovChange"));
}

// Figures far beyond any the game makes grow no further than what a save keeps: never to
// an infinity, which the next load would refuse.
TEST_F(CityEconomy, AFigureGrownPastWhatASaveKeepsIsHeldThere) {
    sql("UPDATE CitiesInfo SET City_CAP = 1e16, City_ECOGROWTH = 1e16, EcoGrowthBonus = 0, City_WAGE = -1e16, "
        "City_INF = 1e300, City_MNFGROWTH = 1e300 WHERE City_ID = 1");
    gd->processCityGrowth();
    // 1e16 + 1e16 x (1e16 - 1) / 12 is about 8e30; the wage falls as far the other way; 1e300 x 1e300 / 12 overflows.
    EXPECT_EQ(city(1, "printf('%g %g %g', City_CAP, City_WAGE, City_INF)"), "1e+17 1 1e+17");
}

TEST_F(CityEconomy, JobsGiveGrowthBonusesOnceAYear) {
    // Average population 100,000 (40% = 40,000); average wage mass (2,000,000 + 200,000 +
    // 3,600,000) / 3 = 1,933,333 (40% = 773,333).
    sql("UPDATE CitiesInfo SET City_POPULATION = 100000, City_WAGE = 20 WHERE City_ID = 1");
    sql("UPDATE CitiesInfo SET City_POPULATION = 20000, City_WAGE = 10 WHERE City_ID = 2");
    sql("UPDATE CitiesInfo SET City_POPULATION = 180000, City_WAGE = 20 WHERE City_ID = 3");
    branch(1, 0, 1);
    sql("UPDATE BranchInfo SET Employees = 29750, Current_Dealer = 5 WHERE Branch_ID = 1");  // 30,000 jobs
    line(1, 1, 5, 2, 1, 0);
    sql("UPDATE CarManufactor SET Current_Employees = 600 WHERE Index_ID = 1");
    branch(2, 1, 3);
    sql("UPDATE BranchInfo SET Employees = 10000, Current_Dealer = 0 WHERE Branch_ID = 2");
    line(2, 0, 6, 3, 1, 0);
    sql("UPDATE CarManufactor SET Current_Employees = 800 WHERE Index_ID = 2");  // 10,800 jobs
    gd->citySkillUpdate();
    const std::string columns = "City_POPULATION || ' ' || printf('%.6f %.6f', PopGrowthBonus, EcoGrowthBonus)";
    // City 1, large: 30,000 / 100,000 / 12 = 0.025 and, its wage mass 500,000 small,
    // 30,000 / 500,000 x 0.5 = 0.03: both capped at 0.012; 30,000 jobs > 25,000: + 15,000 people.
    EXPECT_EQ(city(1, columns), "115000 0.012000 0.012000");
    // City 2, small: 600 / 20,000 / 3 = 0.01; wage mass 50,000: 600 / 50,000 x 0.5 = 0.006.
    EXPECT_EQ(city(2, columns), "20000 0.010000 0.006000");
    // City 3, large with a large wage mass 900,000: 10,800 / 180,000 / 12 = 0.005 and
    // 10,800 / 900,000 / 12 = 0.001.
    EXPECT_EQ(city(3, columns), "180000 0.005000 0.001000");
    // Without jobs both bonuses are 0 and the population stays.
    sql("DELETE FROM BranchInfo; DELETE FROM CarManufactor");
    gd->citySkillUpdate();
    EXPECT_EQ(city(1, columns), "115000 0.000000 0.000000");

    // A city is small below 40 % of the average population (here 100,000): 39,999 people share
    // 600 jobs by 3, 40,000 by 12.
    line(3, 1, 5, 2, 1, 0);
    sql("UPDATE CarManufactor SET Current_Employees = 600 WHERE Index_ID = 3");
    const struct {
        int population2, population3;
        const char* bonus;
    } sizes[] = {{39999, 160001, "0.005000"}, {40000, 160000, "0.001250"}};
    for (const auto& s : sizes) {
        sql("UPDATE CitiesInfo SET City_POPULATION = 100000 WHERE City_ID = 1; UPDATE CitiesInfo SET City_POPULATION = " +
            std::to_string(s.population2) + " WHERE City_ID = 2; UPDATE CitiesInfo SET City_POPULATION = " +
            std::to_string(s.population3) + " WHERE City_ID = 3");
        gd->citySkillUpdate();
        EXPECT_EQ(city(2, "printf('%.6f', PopGrowthBonus)"), s.bonus) << s.population2;
    }
    // More jobs than a quarter of the people bring half as many people again: 10,001 of 40,000 do,
    // 10,000 do not.
    for (const auto& [jobs, people] : {std::pair<int, const char*>{10000, "40000"}, {10001, "45000"}}) {
        sql("UPDATE CitiesInfo SET City_POPULATION = 40000 WHERE City_ID = 2; UPDATE CarManufactor SET "
            "Current_Employees = " + std::to_string(jobs) + " WHERE Index_ID = 3");
        gd->citySkillUpdate();
        EXPECT_EQ(city(2, "CAST(City_POPULATION AS INTEGER)"), people) << jobs;
    }
}

// A small economy is one whose wage mass p x 0.25 x w is below 40 % of the average of w x p. Cities 1
// (200,000 at 20) and 3 (150,000 at 20) bring 7,000,000; city 2 at 20 makes the bar 0.4 x (7,000,000 +
// 20 p) / 3, which 5 p first reaches at p = 400,000. City 2's 4,000 jobs then give 4,000 / m x 0.5 or
// 4,000 / m / 12; a wage that truncates to 0 leaves no wage mass and no bonus. Population bonus
// 4,000 / p / 12 (large beside the average near 250,000).
TEST_F(CityEconomy, ASmallEconomyIsOneBelowFortyPercentOfTheAverageWageMass) {
    sql("UPDATE CitiesInfo SET City_POPULATION = 200000, City_WAGE = 20 WHERE City_ID = 1");
    sql("UPDATE CitiesInfo SET City_POPULATION = 150000, City_WAGE = 20 WHERE City_ID = 3");
    line(1, 1, 5, 2, 1, 0);
    sql("UPDATE CarManufactor SET Current_Employees = 4000 WHERE Index_ID = 1");
    const struct {
        const char* what;
        int population;
        double wage;
        const char* bonuses;
    } rows[] = {
        // Bar 0.4 x 14,999,980 / 3 = 1,999,997.3 above m = 1,999,995: 4,000 / 1,999,995 x 0.5.
        {"399,999 people: small", 399999, 20, "0.000833 0.001000"},
        // Bar 0.4 x 15,000,000 / 3 = 2,000,000, not above m = 2,000,000: 4,000 / 2,000,000 / 12.
        {"400,000 people: large", 400000, 20, "0.000833 0.000167"},
        {"a wage of 0.5 counts as 0", 400000, 0.5, "0.000833 0.000000"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        sql("UPDATE CitiesInfo SET City_POPULATION = " + std::to_string(r.population) +
            ", City_WAGE = " + std::to_string(r.wage) + " WHERE City_ID = 2");
        gd->citySkillUpdate();
        EXPECT_EQ(city(2, "printf('%.6f %.6f', PopGrowthBonus, EcoGrowthBonus)"), r.bonuses);
        EXPECT_EQ(city(2, "CAST(City_POPULATION AS INTEGER)"), std::to_string(r.population))
            << "4,000 jobs are too few to grow";
    }
}

class CityGovernment : public CityEconomy {
protected:
    void SetUp() override {
        CityEconomy::SetUp();
        services->words[3478] = "War in {1}:\n{0}";
        services->words[3493] = "New government in {1}:\n{0}";
        gd->exec("DELETE FROM Memos");
        sql("UPDATE CitiesInfo SET City_COUNTRY = 'Chad' WHERE City_ID = 1; UPDATE CitiesInfo SET City_COUNTRY = "
            "'Westland' WHERE City_ID IN (2, 3)");
        // Request 10 is limited to city 1, request 11 to Westland; the player holds both.
        sql("INSERT INTO ContractRequests (IndexID, CityLimit, CountryLimitName, Active) VALUES (10, 1, '', 1), "
            "(11, -1, 'Westland', 1)");
        sql("INSERT INTO ContractsGranted (CompID, ProjectID, ProjectName, CustomerName, Active, UnitID, RequestType, "
            "FleetType) VALUES (0, 10, 'Trucks', 'Army', 1, 7, 1, 1), (1, 10, 'Trucks', 'Army', 1, 8, 1, 1), "
            "(0, 11, 'Buses', 'City Transit', 1, 9, 1, 0)");
        sql("INSERT INTO ContractBids (ProjectID, CompID) VALUES (10, 0), (11, 1)");
    }
    std::string contracts() { return value("SELECT group_concat(Active, '') FROM (SELECT Active FROM ContractsGranted ORDER BY IndexID)"); }
    std::string requests() { return value("SELECT group_concat(Active, '') FROM (SELECT Active FROM ContractRequests WHERE IndexID IN (10, 11) ORDER BY IndexID)"); }
};

TEST_F(CityGovernment, AWarEndsTheCitysContractsAndIdlesForeignProduction) {
    branch(1, 0, 1);
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID) VALUES (5, 1, 1)");
    line(1, 1, 5, 1, 1, 0, 40);
    gd->insertCityGovChange("-1", "1");
    EXPECT_EQ(city(1, "City_GOVERN"), "-1");
    EXPECT_EQ(contracts(), "001");  // both contracts of the city's request end, the Westland one stays
    EXPECT_EQ(requests(), "01");
    EXPECT_EQ(value("SELECT COUNT(*) FROM ContractBids WHERE ProjectID = 10"), "0");
    EXPECT_EQ(value("SELECT COUNT(*) || ' ' || Type || ' ' || Priority FROM Memos"), "1 6 3");
    EXPECT_NE(value("SELECT Body FROM Memos").find("Army Trucks\n"), std::string::npos);
    EXPECT_TRUE(gd->playerCityAtWar);
    // The rival (headquartered in Westland) has its line in Chad removed.
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarManufactor"), "0");
}

// A military mark stays only on a vehicle still serving an active fleet contract of request type 0 or 1.
TEST_F(CityGovernment, AWarKeepsMilitaryMarksOnlyOnVehiclesStillServingAFleet) {
    sql("INSERT INTO ContractRequests (IndexID, CityLimit, CountryLimitName, Active) VALUES (12, -1, '', 1)");
    sql("INSERT INTO ContractsGranted (CompID, ProjectID, ProjectName, CustomerName, Active, UnitID, RequestType, "
        "FleetType) VALUES (0, 12, 'Jeeps', 'Army', 1, 20, 1, 1), (0, 12, 'Jeeps', 'Army', 1, 21, 2, 1), "
        "(0, 12, 'Jeeps', 'Army', 1, 22, 1, 0), (0, 12, 'Jeeps', 'Army', 1, 23, 0, 1), "
        "(0, 12, 'Jeeps', 'Army', 0, 24, 1, 1)");
    sql("INSERT INTO CarInfo (Car_ID, Company_ID, MilContract) VALUES (7, 0, 1), (20, 0, 1), (21, 0, 1), (22, 0, 1), "
        "(23, 0, 1), (24, 0, 1)");
    gd->insertCityGovChange("-1", "1");
    // 7: its contract of city 1 ended; 21: request type 2; 22: not a fleet; 24: not active.
    EXPECT_EQ(value("SELECT group_concat(Car_ID || ':' || MilContract, ' ') FROM (SELECT * FROM CarInfo WHERE Car_ID "
                    "IN (7, 20, 21, 22, 23, 24) ORDER BY Car_ID)"),
              "7:0 20:1 21:0 22:0 23:1 24:0");
}

// A new government (above 0) lifts the military mark of a vehicle no fleet contract holds,
// even in a country no request is bound to; a restricted one (0) leaves the marks alone.
TEST_F(CityGovernment, ANewGovernmentLiftsStaleMilitaryMarksWhereNoRequestIsBound) {
    sql("INSERT INTO CarInfo (Car_ID, Company_ID, MilContract) VALUES (7, 0, 1), (30, 0, 1)");
    const struct {
        const char* government;
        const char* marks;
    } rows[] = {{"0", "7:1 30:1"}, {"1", "7:1 30:0"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.government);
        sql("UPDATE CarInfo SET MilContract = 1 WHERE Car_ID IN (7, 30)");
        // City 1 lies in Chad, to which no request is bound; car 7 still serves request 10's fleet.
        gd->insertCityGovChange(row.government, "1");
        EXPECT_EQ(value("SELECT group_concat(Car_ID || ':' || MilContract, ' ') FROM (SELECT * FROM CarInfo WHERE "
                        "Car_ID IN (7, 30) ORDER BY Car_ID)"),
                  row.marks);
    }
    EXPECT_EQ(contracts(), "111");
}

// A war ends its contracts first and then lifts the marks, so the vehicles of its ended
// fleets lose theirs at once; a new government lifts the marks first and then ends the
// country's contracts, so a vehicle of an ended fleet keeps its mark until the next lifting.
// Car 7 serves request 10 (city 1, Chad), car 40 request 11 (Westland), car 30 nothing.
TEST_F(CityGovernment, MilitaryMarksAreLiftedAfterAWarEndsItsContractsButBeforeANewGovernmentDoes) {
    sql("INSERT INTO ContractsGranted (CompID, ProjectID, ProjectName, CustomerName, Active, UnitID, RequestType, "
        "FleetType) VALUES (0, 11, 'Tanks', 'Army', 1, 40, 1, 1)");
    sql("INSERT INTO CarInfo (Car_ID, Company_ID, MilContract) VALUES (7, 0, 1), (30, 0, 1), (40, 0, 1)");
    services->words[3479] = "Contracts ended";
    // Each memo of the player's ended contracts: type 6, dated next month (7/1950), no achievement,
    // the player's, priority 3; the war's names the city, the new government's the country.
    const struct {
        const char *government, *city, *marks, *memo;
    } rows[] = {{"-1", "1", "7:0 30:0 40:1", "6|Contracts ended|War in N'Djamena:\nArmy Trucks\n|7|1950|0||0|3"},
                {"2", "2", "7:1 30:0 40:1",
                 "6|Contracts ended|New government in Westland:\nCity Transit Buses\nArmy Tanks\n|7|1950|0||0|3"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.government);
        sql("UPDATE CarInfo SET MilContract = 1; UPDATE ContractsGranted SET Active = 1; "
            "UPDATE ContractRequests SET Active = 1; DELETE FROM Memos");
        gd->insertCityGovChange(row.government, row.city);
        EXPECT_EQ(value("SELECT group_concat(Car_ID || ':' || MilContract, ' ') FROM (SELECT * FROM CarInfo WHERE "
                        "Car_ID IN (7, 30, 40) ORDER BY Car_ID)"),
                  row.marks);
        EXPECT_EQ(value("SELECT group_concat(Type || '|' || Headline || '|' || Body || '|' || Turn || '|' || Year || '|' "
                        "|| Achievement || '|' || IFNULL(AchievementText, '') || '|' || CompanyID || '|' || Priority) "
                        "FROM Memos"),
                  row.memo);
    }
    EXPECT_EQ(value("SELECT Active FROM ContractsGranted WHERE UnitID = 40"), "0") << "the Westland fleet ended";
}

// A war's military customer is the database's draw among those who qualify: the game's
// generator gives only the draw of whether cars alone qualify, whichever customers there are.
TEST_F(CityGovernment, AWarsMilitaryCustomerIsTheDatabasesDraw) {
    // Project customers of a category no request is made for, so the request itself draws nothing.
    sql("DELETE FROM ContractCustomers");
    const struct {
        const char* what;
        const char* customers;
    } rows[] = {
        {"none", ""},
        {"one", "(1, 'Ship', 1, 1, 1900, 2000)"},
        {"three", "(1, 'Ship', 1, 1, 1900, 2000), (2, 'Ship', 1, 1, 1900, 2000), (3, 'Plane', 1, 1, 1900, 2000)"},
    };
    for (const auto& row : rows) {
        for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
            SCOPED_TRACE(std::string(row.what) + " " + std::to_string(seed));
            sql("DELETE FROM ContractCustomers; UPDATE CitiesInfo SET City_GOVERN = 1");
            if (*row.customers)
                sql(std::string("INSERT INTO ContractCustomers (IndexID, Catagory, IsMilitary, IsProject, Birth, "
                                "Death) VALUES ") + row.customers);
            gd->random().seed(seed);
            RandomGenerator replay;
            replay.seed(seed);
            replay.nextIntUpTo(1);
            gd->insertCityGovChange("-1", "3");
            EXPECT_EQ(gd->random().nextInt(), replay.nextInt()) << "one draw of the game's generator";
        }
    }
    // Two car customers, told apart by the type of request they make: with the game's generator
    // the same each time, the database's seed decides which of them asks.
    sql("DELETE FROM ContractCustomers; INSERT INTO ContractCustomers (IndexID, Catagory, IsMilitary, IsProject, "
        "Birth, Death, Type, UnitNumber, UnitPrice) VALUES (1, 'Car', 1, 1, 1900, 2000, 0, 1, 1), "
        "(2, 'Car', 1, 1, 1900, 2000, 1, 1, 1)");
    std::set<std::string> types;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        gd->random().seed(7);
        gd->database().SeedRandom(seed);
        const std::string before = value("SELECT IFNULL(MAX(IndexID), 0) FROM ContractRequests");
        gd->insertCityGovChange("-1", "3");
        types.insert(value("SELECT group_concat(RequestType) FROM ContractRequests WHERE IndexID > " + before));
    }
    EXPECT_EQ(types, (std::set<std::string>{"0", "1"}));
}

TEST_F(CityGovernment, PeaceEndsTheCountrysContractsAndMunitions) {
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, MunitionsProduction) VALUES (5, 1, 2, 300)");
    sql("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Car_ID, Chassis_ID, Engine_ID, "
        "Gearbox_ID) VALUES (3, 1, 2, 5, -1, -1, -1, -1)");
    EXPECT_EQ(gd->getFactoryMunitionsProduction(5), 300);
    gd->insertCityGovChange("2", "2");
    EXPECT_EQ(gd->getFactoryMunitionsProduction(5), 0);
    EXPECT_EQ(gd->getFactoryMunitionsProduction(99), 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarManufactor"), "0");
    EXPECT_EQ(contracts(), "110");
    EXPECT_EQ(requests(), "10");
    EXPECT_EQ(value("SELECT COUNT(*) FROM ContractBids"), "2");  // peace keeps the bids
    EXPECT_NE(value("SELECT Body FROM Memos WHERE Type = 6").find("City Transit Buses\n"), std::string::npos);
}

// The memo of ended contracts is dated the coming month: December's change goes into January.
TEST_F(CityGovernment, TheEndedContractsMemoIsDatedTheComingMonth) {
    const struct {
        int turn;
        const char* date;
    } rows[] = {{11, "12 1950"}, {12, "1 1951"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.turn);
        sql("DELETE FROM Memos; UPDATE ContractsGranted SET Active = 1; UPDATE ContractRequests SET Active = 1");
        gd->currentTurn = row.turn;
        gd->insertCityGovChange("2", "2");
        EXPECT_EQ(value("SELECT Turn || ' ' || Year FROM Memos WHERE Type = 6"), row.date);
    }
}

TEST_F(CityGovernment, RivalsGoToWarFootingAndTheirStaffReturnAtPeace) {
    branch(1, 0, 1);
    branch(2, 1, 1);
    sql("UPDATE BranchInfo SET Current_Max_Employees = 12");
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, CarsInProduction, MunitionsProduction) VALUES "
        "(5, 1, 1, 2, 0), (6, 0, 1, 2, 0)");
    gd->insertCityGovChange("-1", "1");
    // The rival's factory makes munitions with no vehicle lines, its branch staff go home;
    // the player's factory and branch are left to the player.
    EXPECT_EQ(value("SELECT group_concat(Factory_ID || ':' || MunitionsProduction || ':' || CarsInProduction) FROM "
                    "(SELECT * FROM FactoryInfo ORDER BY Factory_ID)"),
              "5:1:0,6:0:2");
    EXPECT_EQ(value("SELECT group_concat(Employees) FROM (SELECT * FROM BranchInfo ORDER BY Branch_ID)"), "10,0");
    gd->insertCityGovChange("1", "1");
    // Peace: staff back at the branch's present maximum, munitions off.
    EXPECT_EQ(value("SELECT group_concat(Employees) FROM (SELECT * FROM BranchInfo ORDER BY Branch_ID)"), "10,12");
    EXPECT_EQ(value("SELECT group_concat(MunitionsProduction) FROM FactoryInfo"), "0,0");
}

// A war that fails part way (here on the military customers) is undone whole in a running
// game and logged; while a new world's history replays (the mute) the government and the
// steps before the failure stay, silently.
TEST_F(CityGovernment, AFailedWarIsUndoneWholeOnlyOutsideTheReplay) {
    const struct {
        bool muted;
        const char* government;
        const char* contracts;
        const char* requests;
        bool loggedError;
    } rows[] = {{false, "1", "111", "11", true}, {true, "-1", "001", "01", false}};
    sql("DROP TABLE ContractCustomers");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.muted);
        sql("UPDATE CitiesInfo SET City_GOVERN = 1; UPDATE ContractsGranted SET Active = 1; "
            "UPDATE ContractRequests SET Active = 1; DELETE FROM Memos");
        log.clear();
        gd->muteErrorLog = row.muted;
        gd->insertCityGovChange("-1", "1");
        gd->muteErrorLog = false;
        EXPECT_EQ(city(1, "City_GOVERN"), row.government);
        EXPECT_EQ(contracts(), row.contracts);
        EXPECT_EQ(requests(), row.requests);
        EXPECT_EQ(logged("\nException Occured in  insertCityGovChange  \n"), row.loggedError);
    }
}

TEST_F(CityGovernment, ARestrictedGovernmentAsksForNewProductionOnlyWhereThePlayerIs) {
    gd->writeGameInfo("ClearAutoProduction", "0");
    gd->insertCityGovChange("0", "3");
    EXPECT_FALSE(gd->playerCityRestricted);
    EXPECT_EQ(value("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible = 'ClearAutoProduction'"), "0");
    branch(1, 0, 3);
    gd->insertCityGovChange("0", "3");
    EXPECT_TRUE(gd->playerCityRestricted);
    EXPECT_EQ(value("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible = 'ClearAutoProduction'"), "1");
    // Government 0 is neither war nor peace: the city's and its country's contracts stay.
    EXPECT_EQ(contracts(), "111");
    EXPECT_EQ(requests(), "11");
    // Text that is not an integer changes nothing.
    gd->insertCityGovChange("1; DROP TABLE CitiesInfo", "3");
    EXPECT_EQ(city(3, "City_GOVERN"), "0");
}

// The player is noted for a war, or a government turned restricted, in a city where it has a
// branch or a factory (the month's turn events then tell it); peace and a new ordinary
// government note nothing.
TEST_F(CityGovernment, ThePlayerIsNotedOfAWarOrARestrictionInItsOwnCity) {
    branch(1, 0, 3);
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID) VALUES (6, 0, 2)");
    const struct {
        const char* city;
        const char* government;
        bool atWar, restricted;
    } rows[] = {{"1", "-1", false, false}, {"3", "-1", true, false}, {"2", "-2", true, false},
                {"1", "0", false, false},  {"3", "0", false, true},  {"2", "0", false, true},
                {"3", "1", false, false},  {"2", "2", false, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.city) + " " + row.government);
        gd->playerCityAtWar = gd->playerCityRestricted = false;
        gd->insertCityGovChange(row.government, row.city);
        EXPECT_EQ(city(std::stoi(row.city), "City_GOVERN"), row.government);
        EXPECT_EQ(gd->playerCityAtWar, row.atWar);
        EXPECT_EQ(gd->playerCityRestricted, row.restricted);
    }
}

// Half the time a war's request is open to every military customer, else to car customers
// only: with one engine customer, a draw of 1 of 0..1 asks and a draw of 0 does not. On each
// seed a bound of 2 would draw the other way. The request is numbered after the largest there
// is, 1 in a save without requests.
TEST_F(CityGovernment, AWarsRequestIsOpenToEveryCustomerOnADrawOfOne) {
    const std::uint32_t every = seedWhere([](RandomGenerator& g) {
        RandomGenerator wider = g;
        return g.nextIntUpTo(1) == 1 && wider.nextIntUpTo(2) == 0;
    });
    const std::uint32_t carsOnly = seedWhere([](RandomGenerator& g) {
        RandomGenerator wider = g;
        return g.nextIntUpTo(1) == 0 && wider.nextIntUpTo(2) != 0;
    });
    const struct {
        const char* what;
        std::uint32_t seed;
        bool noRequests;
        const char* asked;  // IndexID:Catagory:CountryLimitName of the new request
    } rows[] = {
        {"every customer", every, false, "12:Engine:Westland"},
        {"car customers only", carsOnly, false, ""},
        {"the save's first request", every, true, "1:Engine:Westland"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        sql("DELETE FROM ContractCustomers; UPDATE CitiesInfo SET City_GOVERN = 1; DELETE FROM ContractRequests WHERE "
            "IndexID NOT IN (10, 11)");
        if (row.noRequests) sql("DELETE FROM ContractRequests");
        sql("INSERT INTO ContractCustomers (IndexID, Name, Catagory, IsMilitary, IsProject, Birth, Death, Type, "
            "UnitNumber, UnitPrice, EngineSize) VALUES (1, 'Navy', 'Engine', 1, 1, 1900, 2000, 2, 1, 1, 1)");
        gd->random().seed(row.seed);
        gd->insertCityGovChange("-1", "3");
        EXPECT_EQ(value("SELECT IFNULL(group_concat(IndexID || ':' || Catagory || ':' || CountryLimitName), '') FROM "
                        "ContractRequests WHERE IndexID NOT IN (10, 11)"),
                  row.asked);
    }
}

}  // namespace
