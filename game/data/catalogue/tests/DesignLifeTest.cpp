// Designs over time: quarterly ageing, retirement and modification.
#include "data/testing/CatalogueFixture.h"

namespace {

class DesignLife : public CatalogueFixture {
protected:
    void car(int id, int company, int yearBuilt, double rating, double completion = 0, int status = 1) {
        exec("INSERT INTO CarInfo (Car_ID, Company_ID, Name, YearBuilt, Status, Completion_Time, Rating_Performance, "
             "Rating_Drivability, Rating_Fuel, manureq, unitcost, designcost, RebadgeBuyerPartID, "
             "RebadgeContractGrantedID, ParentCarID, CarTypeRating) VALUES (" +
             std::to_string(id) + ", " + std::to_string(company) + ", 'Car" + std::to_string(id) + "', " +
             std::to_string(yearBuilt) + ", " + std::to_string(status) + ", " + std::to_string(completion) + ", " +
             std::to_string(rating) + ", " + std::to_string(rating) + ", " + std::to_string(rating) +
             ", 50, 1000, 500, -1, -1, -1, " + std::to_string(rating) + ")");
    }
    // Runs the ageing of the quarter months from (year, month) on, count times.
    void quarters(int year, int month, int count) {
        for (int i = 0; i < count; ++i) {
            gd->currentYear = year;
            gd->currentTurn = month;
            gd->degradeValues();
            if ((month += 3) > 12) month -= 12, ++year;
        }
    }
};

}  // namespace

TEST_F(DesignLife, AgeingFollowsAgeStatusAndTheNovemberLearningCurve) {
    car(1, 0, 1948, 42.0);             // two years old in 1950: untouched until 1951
    car(2, 3, 1947, 42.5);             // three years old: ages
    car(3, 0, 1940, 0.5);              // at or below 1: becomes 1
    car(4, 0, 1940, 80.0, 4);          // in development: never ages
    car(5, 0, 1940, 80.0, 0, 0);       // retired: never ages
    exec("INSERT INTO ChassisInfo (Chassis_ID, Status, Finished_Turns, YearBuilt, Overall, Unit_Manu_Cost) VALUES "
         "(1, 1, 0, 1947, 100, 100), (2, 1, 0, 1946, 100, 100)");
    exec("INSERT INTO BranchInfo (Branch_ID, Company_ID, Dealer_Resources, Sales_Resources, Sales_Efficiency, "
         "Monthly_Cost) VALUES (1, 4, 1.0, 0.5, 0.8, 1000)");
    exec("INSERT INTO FactoryInfo (Factory_ID, Company_ID, Finish_Turns, OverallVAL, Monthly_Cost) VALUES "
         "(1, 0, 0, 100, 1000), (2, 2, 0, 100, 1000), (3, 1, 0, 100, -5), (4, 2, 0, 100, -5)");

    quarters(1950, 5, 1);  // May 1950
    EXPECT_EQ(value("SELECT Rating_Performance FROM CarInfo WHERE Car_ID = 1"), "42");
    EXPECT_NEAR(number("SELECT Rating_Drivability FROM CarInfo WHERE Car_ID = 2"), 41.4, 1e-9);
    EXPECT_NEAR(number("SELECT Rating_Performance FROM CarInfo WHERE Car_ID = 2"), 42.1, 1e-9);
    EXPECT_EQ(value("SELECT Rating_Fuel FROM CarInfo WHERE Car_ID = 2"), "42.5");  // fuel does not age
    EXPECT_EQ(value("SELECT Rating_Drivability FROM CarInfo WHERE Car_ID = 3"), "1");
    EXPECT_EQ(value("SELECT group_concat(Rating_Performance) FROM CarInfo WHERE Car_ID IN (4, 5)"), "80,80");
    EXPECT_EQ(value("SELECT group_concat(Overall) FROM (SELECT Overall FROM ChassisInfo ORDER BY Chassis_ID)"), "100.0,97.5");
    EXPECT_EQ(value("SELECT unitcost FROM CarInfo WHERE Car_ID = 1"), "1000");  // not November
    EXPECT_EQ(value("SELECT group_concat(Monthly_Cost) FROM (SELECT Monthly_Cost FROM FactoryInfo ORDER BY Factory_ID)"),
              "1014,1000,-5,561");  // 1000 x 1.015 lies just below 1015
    EXPECT_EQ(value("SELECT Monthly_Cost FROM BranchInfo"), "1008");
    EXPECT_EQ(value("SELECT printf('%.6f %.6f %.6f', Dealer_Resources, Sales_Resources, Sales_Efficiency) FROM "
                    "BranchInfo"),
              "0.965000 0.482500 0.772000");  // each x 0.965

    quarters(1950, 8, 2);  // August and November 1950
    EXPECT_NEAR(number("SELECT Rating_Drivability FROM CarInfo WHERE Car_ID = 2"), (41.4 * 0.976 - 0.1) * 0.976 - 0.1, 1e-9);
    EXPECT_EQ(value("SELECT unitcost FROM CarInfo WHERE Car_ID = 1"), "983");  // the learning curve: 1000 -> 983
    EXPECT_EQ(value("SELECT unitcost FROM CarInfo WHERE Car_ID = 3"), "983");  // ten years old: still learning
    EXPECT_EQ(value("SELECT group_concat(Unit_Manu_Cost) FROM (SELECT Unit_Manu_Cost FROM ChassisInfo ORDER BY "
                    "Chassis_ID)"), "86,86");
    quarters(1951, 2, 1);
    EXPECT_NEAR(number("SELECT Rating_Drivability FROM CarInfo WHERE Car_ID = 1"), 40.892, 1e-9);  // 42 x 0.976 - 0.1
}

TEST_F(DesignLife, RetirementResultsAndWhatItEnds) {
    car(1, 0, 1948, 50);         // the player's vehicle, distributed, with stock
    car(2, 0, 1948, 50, 4);      // in development
    car(3, 5, 1948, 50);         // a rival's, not distributed
    car(6, 0, 1949, 50, 3);      // successor of car 1, in development
    exec("UPDATE CarInfo SET ParentCarID = 1 WHERE Car_ID = 6");
    exec("UPDATE CarInfo SET Gearbox_ID = 7 WHERE Car_ID = 1");
    exec("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Name, Status, Finish_Turns, RebadgeBuyerPartID) VALUES "
         "(7, 0, 'Box', 1, 0, -1)");
    exec("INSERT INTO RacingBudget (Series, CompID, CarID) VALUES (4, 0, 1)");
    exec("INSERT INTO ContractsGranted (IndexID, CompID, UnitID, RequestType, Active, Penalty, ProjectName, "
         "CustomerName) VALUES (1, 0, 3, 1, 1, 100, 'P', 'C')");
    exec("INSERT INTO CarDistro (Car_ID, Company_ID) VALUES (1, 0)");
    exec("INSERT INTO ReserveStorage (indexID, CompanyID, CarID, CityID, Amount) VALUES (1, 0, 1, 1, 30), "
         "(2, 5, 3, 1, 10)");
    company(0, "Player", 1);
    company(5, "Rival", 1);

    struct Case {
        const char* what;
        int kind, id, company;
        bool check;
        int result;
    } cases[] = {
        {"racing vehicle, check", 1, 1, 0, true, -1},
        {"vehicle with a contract, check", 1, 3, 5, true, -1},
        {"vehicle breaking nothing, check", 1, 2, 0, true, -2},
        {"gearbox in use, check", 2, 7, 0, true, -2},
        {"gearbox in use, act", 2, 7, 0, false, 0},
        {"no design", 1, -1, 0, false, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(gd->checkComponentAndRemove(c.kind, c.id, c.company, c.check), c.result) << c.what;
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarInfo WHERE Status = 0"), "0");  // checks change nothing

    EXPECT_EQ(gd->checkComponentAndRemove(1, 1, 0, false), 1);
    EXPECT_EQ(value("SELECT Status || ' ' || Name FROM CarInfo WHERE Car_ID = 1"), "0 Car1");
    EXPECT_EQ(value("SELECT COUNT(*) FROM RacingBudget"), "0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarDistro"), "1");  // unsold stock stays on sale
    EXPECT_EQ(value("SELECT designcost FROM CarInfo WHERE Car_ID = 6"), "1000");

    EXPECT_EQ(gd->checkComponentAndRemove(1, 2, 0, false), 1);
    EXPECT_EQ(value("SELECT Completion_Time || ' ' || Name FROM CarInfo WHERE Car_ID = 2"), "-4 *Car2");

    EXPECT_EQ(gd->checkComponentAndRemove(1, 3, 5, false), 1);
    EXPECT_EQ(value("SELECT Active FROM ContractsGranted WHERE IndexID = 1"), "0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM ReserveStorage WHERE CarID = 3"), "0");  // not distributed: scrapped

    EXPECT_EQ(gd->checkComponentAndRemove(2, 7, 0, false), 1);  // no active vehicle uses it any more
    EXPECT_EQ(value("SELECT Status FROM GearboxInfo"), "0");

    exec("DROP TABLE DelayedActions");  // a database error undoes the retirement and says so
    EXPECT_EQ(gd->checkComponentAndRemove(1, 6, 0, false), 0);
    EXPECT_EQ(value("SELECT Status || ' ' || Name FROM CarInfo WHERE Car_ID = 6"), "1 Car6");
}

TEST_F(DesignLife, AComponentIsModifiedOnceInTwoYears) {
    exec("INSERT INTO EngineInfo (Engine_ID, Status, ModAmount, ModYear, unitcost, torque, hp, weight, fuelmilage, "
         "engineReliability, overallRating, manureq, Rating_Smooth) VALUES (1, 1, 1, 0, 1000, 100, 50, 100, 60, 99, "
         "50, 50, 50), (2, 1, 0, 0, 1000, 100, 50, 100, 60, 150, 50, 50, 50)");
    gd->currentYear = 1950;
    gd->modifyComponent(1, 3, "3.000000", 5000, 1);
    EXPECT_NEAR(number("SELECT unitcost FROM EngineInfo WHERE Engine_ID = 1"), 1130, 1e-6);  // x (1.03 + 1 x 0.1)
    EXPECT_EQ(value("SELECT ModAmount || ' ' || ModYear FROM EngineInfo WHERE Engine_ID = 1"), "2 1950");
    EXPECT_EQ(value("SELECT engineReliability FROM EngineInfo WHERE Engine_ID = 1"), "100");
    EXPECT_EQ(value("SELECT engineReliability FROM EngineInfo WHERE Engine_ID = 2"), "100");  // the cap covers the table
    EXPECT_EQ(gd->unMarkedExpenses, 5000);
    for (int year : {1950, 1951}) {
        gd->currentYear = year;
        gd->modifyComponent(1, 3, "3.0", 5000, 1);
    }
    EXPECT_EQ(value("SELECT COUNT(*) FROM MiscExpenditures"), "1");  // refused twice, nothing booked
    gd->currentYear = 1952;
    gd->modifyComponent(1, 3, "3.0", 5000, 3);
    EXPECT_NEAR(number("SELECT unitcost FROM EngineInfo WHERE Engine_ID = 1"), 1130 * 1.3, 1e-6);  // x (1.1 + 2 x 0.1)
    EXPECT_EQ(value("SELECT group_concat(IndexID || ':' || Cost) FROM MiscExpenditures"), "1:5000,2:5000");
    gd->modifyComponent(2, 3, "3.0", 5000, 2);
    EXPECT_NEAR(number("SELECT unitcost FROM EngineInfo WHERE Engine_ID = 2"), 1050, 1e-6);  // x (1.05 + 0 x 0.1)
    // The expense cannot be booked: the design keeps its figures and nothing is counted.
    exec("CREATE TRIGGER NoBooking BEFORE INSERT ON MiscExpenditures BEGIN SELECT RAISE(ABORT, 'full'); END");
    gd->currentYear = 1954;
    const std::string before = value("SELECT unitcost || ' ' || ModAmount || ' ' || hp FROM EngineInfo WHERE Engine_ID = 1");
    const std::int64_t expenses = gd->unMarkedExpenses;
    gd->modifyComponent(1, 3, "3.0", 5000, 1);
    EXPECT_EQ(value("SELECT unitcost || ' ' || ModAmount || ' ' || hp FROM EngineInfo WHERE Engine_ID = 1"), before);
    EXPECT_EQ(gd->unMarkedExpenses, expenses);
}
