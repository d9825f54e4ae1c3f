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
    EXPECT_EQ(value("SELECT OverallVAL FROM FactoryInfo WHERE Factory_ID = 3"), "100.0");  // rival 1's: no wear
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

// Every figure of the quarterly ageing, worked by hand for a November quarter of 1950 with the
// engine power's year factor at 1 (P = 100): a vehicle rating above 42 loses its own h, one
// above 1 up to 42 becomes r x f - 0.1, one of 1 stays 1; components shrink by 0.975, 0.98 and 0.9965; and young designs
// of every kind and all production lines take the learning curve 25 + ((c - 25) / 2) x 0.992
// + ((c / 2) - 25) (1000 -> 983, 100 -> 86, 51 -> 37), the old ones keep their cost. A design or
// factory with one turn of work left keeps every figure.
TEST_F(DesignLife, EveryFigureOfTheAgeingIsItsOwn) {
    gd->currentYear = 1950;
    gd->currentTurn = 11;
    gd->yearFactor1_007 = 1.0f;
    exec("INSERT INTO CarInfo (Car_ID, Company_ID, Status, Completion_Time, YearBuilt, Rating_Performance, "
         "Rating_Drivability, Rating_Luxury, Rating_Safety, Rating_Dependability, Rating_Overall, CarTypeRating, "
         "Rating_Power, Rating_Fuel, Rating_Cargo, Rating_Quality, manureq, unitcost) VALUES "
         "(1, 0, 1, 0, 1931, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 1000), "
         "(2, 3, 1, 0, 1930, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 0.5, 1000), "
         "(3, 2, 1, 0, 1930, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1000), "
         "(4, 0, 1, 1, 1940, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 1000)");
    exec("INSERT INTO ChassisInfo (Chassis_ID, Status, Finished_Turns, YearBuilt, Overall_Strength, Overall_Comfort, "
         "Overall_Performance, Overall_Dependabilty, Overall, Req_Manu, Unit_Manu_Cost) VALUES "
         "(1, 1, 0, 1946, 100, 80, 60, 40, 20, 100, 51), (2, 1, 0, 1940, 100, 80, 60, 40, 20, 100, 1000), "
         "(3, 1, 1, 1946, 100, 80, 60, 40, 20, 100, 51)");
    exec("INSERT INTO EngineInfo (Engine_ID, Status, finDate, yearbuilt, torque, CylinderNumberForCalculations, "
         "engineReliability, Rating_Smooth, overallRating, manureq, unitcost, enginePower) VALUES "
         "(1, 1, 0, 1946, 100, 4, 100, 50, 80, 100, 100, NULL), (2, 1, 0, 1940, 400, 4, 100, 50, 80, 100, 1000, NULL), "
         "(3, 1, 0, 1946, 200, 4, 100, 50, 80, 100, 1000, NULL), (4, 1, 1, 1946, 200, 4, 100, 50, 80, 100, 1000, 10)");
    exec("INSERT INTO GearboxInfo (Gearbox_ID, Status, Finish_Turns, YearBuilt, PowerRating, FuelRating, "
         "PerformanceRating, ReliabiltyRating, ComfortRating, OverallRating, Manu_Req, Manu_Cost) VALUES "
         "(1, 1, 0, 1946, 100, 90, 80, 70, 60, 50, 100, 1000), (2, 1, 0, 1940, 100, 90, 80, 70, 60, 50, 100, 1000), "
         "(3, 1, 1, 1946, 100, 90, 80, 70, 60, 50, 100, 1000)");
    exec("INSERT INTO CarManufactor (Index_ID, Company_ID, Car_ID, Unit_Cost, Reserve, EngineContract) VALUES "
         "(1, 0, 1, 1000, -5, 0), (2, 0, 1, 1000, -5, 1)");
    exec("INSERT INTO FactoryInfo (Factory_ID, Company_ID, Finish_Turns, OverallVAL, EfficentcyVAL, QualityVAL, "
         "SpeedVAL, EquipWearVAL, Monthly_Cost) VALUES (1, 0, 0, 100, 80, 60, 40, 20, 1000), "
         "(2, 0, 1, 100, 80, 60, 40, 20, 1000)");
    gd->degradeValues();
    const std::pair<const char*, const char*> rows[] = {
        // Above 42: performance - 0.4, drivability to overall - 1.1, type rating - 1.0, power - 0.6; the
        // fuel, cargo and quality ratings do not age; manureq x 0.9965; 19 years old: still learning.
        {"SELECT printf('%.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f %d', Rating_Performance, "
         "Rating_Drivability, Rating_Luxury, Rating_Safety, Rating_Dependability, Rating_Overall, CarTypeRating, "
         "Rating_Power, Rating_Fuel, Rating_Cargo, Rating_Quality, manureq, CAST(unitcost AS INTEGER)) FROM CarInfo "
         "WHERE Car_ID = 1",
         "49.600 48.900 48.900 48.900 48.900 48.900 49.000 49.400 50.000 50.000 50.000 49.825 983"},
        // From 1 to 42: 20 x 0.993, 0.976 (five columns), 0.9785 and 0.994, each less 0.1; a manureq of
        // 1 or below becomes 1; twenty years old: no learning.
        {"SELECT printf('%.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f %d', Rating_Performance, Rating_Drivability, "
         "Rating_Luxury, Rating_Safety, Rating_Dependability, Rating_Overall, CarTypeRating, Rating_Power, manureq, "
         "CAST(unitcost AS INTEGER)) FROM CarInfo WHERE Car_ID = 2",
         "19.760 19.420 19.420 19.420 19.420 19.420 19.470 19.780 1.000 1000"},
        // At exactly 1 every rating is 1 again, not 1 x f - 0.1.
        {"SELECT printf('%.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f %d', Rating_Performance, Rating_Drivability, "
         "Rating_Luxury, Rating_Safety, Rating_Dependability, Rating_Overall, CarTypeRating, Rating_Power, manureq, "
         "CAST(unitcost AS INTEGER)) FROM CarInfo WHERE Car_ID = 3",
         "1.000 1.000 1.000 1.000 1.000 1.000 1.000 1.000 1.000 1000"},
        // A design with one turn of development left neither ages nor learns, whatever its kind.
        {"SELECT printf('%.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f %d', Rating_Performance, Rating_Drivability, "
         "Rating_Luxury, Rating_Safety, Rating_Dependability, Rating_Overall, CarTypeRating, Rating_Power, manureq, "
         "CAST(unitcost AS INTEGER)) FROM CarInfo WHERE Car_ID = 4",
         "50.000 50.000 50.000 50.000 50.000 50.000 50.000 50.000 50.000 1000"},
        {"SELECT printf('%.3f %.3f %.3f %.3f %.3f %.4f %d', Overall_Strength, Overall_Comfort, Overall_Performance, "
         "Overall_Dependabilty, Overall, Req_Manu, CAST(Unit_Manu_Cost AS INTEGER)) FROM ChassisInfo WHERE "
         "Chassis_ID = 3",
         "100.000 80.000 60.000 40.000 20.000 100.0000 51"},
        {"SELECT printf('%.3f %.3f %.3f %.3f %.3f %.4f %d', Overall_Strength, Overall_Comfort, Overall_Performance, "
         "Overall_Dependabilty, Overall, Req_Manu, CAST(Unit_Manu_Cost AS INTEGER)) FROM ChassisInfo WHERE "
         "Chassis_ID = 1",
         "97.500 78.000 58.500 39.000 19.500 99.6500 37"},
        {"SELECT CAST(Unit_Manu_Cost AS INTEGER) FROM ChassisInfo WHERE Chassis_ID = 2", "1000"},  // ten years old
        // enginePower = min(50, T / (100 x 4 / 2.2) x 50) + min(50, T / 2000 x 50): 27.5 + 2.5, 50 + 10, 50 + 5.
        {"SELECT group_concat(printf('%.3f %.3f %.3f %.3f %.4f %d', enginePower, engineReliability, Rating_Smooth, "
         "overallRating, manureq, CAST(unitcost AS INTEGER)), ' / ') FROM (SELECT * FROM EngineInfo ORDER BY "
         "Engine_ID)",
         "30.000 98.000 49.000 78.400 99.6500 86 / 60.000 98.000 49.000 78.400 99.6500 1000 / "
         "55.000 98.000 49.000 78.400 99.6500 983 / 10.000 100.000 50.000 80.000 100.0000 1000"},
        {"SELECT group_concat(printf('%.3f %.3f %.3f %.3f %.3f %.3f %.4f %d', PowerRating, FuelRating, "
         "PerformanceRating, ReliabiltyRating, ComfortRating, OverallRating, Manu_Req, CAST(Manu_Cost AS INTEGER)), "
         "' / ') FROM (SELECT * FROM GearboxInfo ORDER BY Gearbox_ID)",
         "98.000 88.200 78.400 68.600 58.800 49.000 99.6500 983 / 98.000 88.200 78.400 68.600 58.800 49.000 99.6500 1000 / "
         "100.000 90.000 80.000 70.000 60.000 50.000 100.0000 1000"},
        // Production lines learn whatever their age; a contract line neither learns nor has its reserve raised.
        {"SELECT group_concat(CAST(Unit_Cost AS INTEGER) || ' ' || Reserve, ' / ') FROM (SELECT * FROM CarManufactor "
         "ORDER BY Index_ID)",
         "983 0 / 1000 -5"},
        {"SELECT printf('%.4f %.4f %.4f %.4f %.4f %d', OverallVAL, EfficentcyVAL, QualityVAL, SpeedVAL, EquipWearVAL, "
         "Monthly_Cost) FROM FactoryInfo WHERE Factory_ID = 1",
         "99.6500 79.7200 59.7900 39.8600 19.9300 1014"},
        {"SELECT printf('%.4f %.4f %.4f %.4f %.4f %d', OverallVAL, EfficentcyVAL, QualityVAL, SpeedVAL, EquipWearVAL, "
         "Monthly_Cost) FROM FactoryInfo WHERE Factory_ID = 2",
         "100.0000 80.0000 60.0000 40.0000 20.0000 1000"},
    };
    for (const auto& [sql, want] : rows) EXPECT_EQ(value(sql), want) << sql;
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

    // A database error undoes the retirement and says so. The player's fleet contract it broke
    // on the way stands again, and what the game holds in memory matches: no penalty awaits
    // booking and no memo is announced.
    exec("INSERT INTO ContractsGranted (IndexID, CompID, UnitID, RequestType, FleetType, Active, Penalty, ProjectName, "
         "CustomerName) VALUES (2, 0, 6, 0, 1, 1, 1000, 'Fleet', 'Army')");
    gd->unmarkedExpenses = 250;
    gd->newMemoFlag = false;
    exec("DROP TABLE DelayedActions");
    EXPECT_EQ(gd->checkComponentAndRemove(1, 6, 0, false), 0);
    EXPECT_EQ(value("SELECT Status || ' ' || Name FROM CarInfo WHERE Car_ID = 6"), "1 Car6");
    EXPECT_EQ(value("SELECT Active FROM ContractsGranted WHERE IndexID = 2"), "1");
    EXPECT_EQ(value("SELECT COUNT(*) FROM MiscExpenditures"), "0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM Memos"), "0");
    EXPECT_EQ(gd->unmarkedExpenses, 250);
    EXPECT_FALSE(gd->newMemoFlag);
    exec("DROP TABLE ContractsGranted");  // a check that cannot read has nothing to warn of
    EXPECT_EQ(gd->checkComponentAndRemove(1, 6, 0, true), 1);
}

// A retired vehicle still offered: the player's goes off sale when no stock is stored for it (no
// store, or only an emptied one, which is cleared too); with stock stored it stays on sale to sell
// it off, and a rival's offers stay either way.
TEST_F(DesignLife, APlayersRetiredVehicleWithoutStoredStockGoesOffSale) {
    company(0, "Player", 1);
    company(5, "Rival", 1);
    const struct {
        const char* what;
        int company;
        const char* stored;  // the vehicle's stores, or nullptr for none
        const char* left;    // its offers and stores after retiring
    } rows[] = {
        {"the player's, nothing stored", 0, nullptr, "0/0"},
        {"the player's, an emptied store", 0, "0", "0/0"},
        {"the player's, 30 stored", 0, "30", "1/1"},
        {"a rival's, nothing stored", 5, nullptr, "1/0"},
    };
    for (const auto& r : rows) {
        for (const char* table : {"CarInfo", "CarDistro", "ReserveStorage"}) exec(std::string("DELETE FROM ") + table);
        car(8, r.company, 1948, 50);
        exec("INSERT INTO CarDistro (Car_ID, Company_ID, SellPrice) VALUES (8, " + std::to_string(r.company) + ", 900)");
        if (r.stored)
            exec("INSERT INTO ReserveStorage (indexID, CompanyID, CarID, CityID, Amount) VALUES (1, " +
                 std::to_string(r.company) + ", 8, 1, " + r.stored + ")");
        EXPECT_EQ(gd->checkComponentAndRemove(1, 8, r.company, false), 1) << r.what;
        EXPECT_EQ(value("SELECT (SELECT COUNT(*) FROM CarDistro WHERE Car_ID = 8) || '/' || (SELECT COUNT(*) FROM "
                        "ReserveStorage WHERE CarID = 8)"),
                  r.left)
            << r.what;
    }
}

// A rival's vehicle retired: every copy, the player's too, is retired with it, and the rebadge
// contracts named by the vehicle and by each copy end. The contracts are of a kind the vehicle's
// own contract breaking does not gather, so only the rebadge step reaches them.
TEST_F(DesignLife, RetiringAVehicleEndsTheRebadgeContractsOfItAndOfItsCopies) {
    car(10, 5, 1948, 50);  // the rival's vehicle, itself made under contract 52
    car(20, 0, 1948, 50);  // the player's copy under contract 50
    car(21, 6, 1948, 50);  // another rival's copy under contract 51
    exec("UPDATE CarInfo SET RebadgeContractGrantedID = 52 WHERE Car_ID = 10");
    exec("UPDATE CarInfo SET RebadgeBuyerPartID = 10, RebadgeContractGrantedID = 30 + Car_ID WHERE Car_ID IN (20, 21)");
    exec("INSERT INTO ContractsGranted (IndexID, CompID, UnitID, RequestType, Active, Penalty, ProjectName, "
         "CustomerName) VALUES (50, 5, 10, 3, 1, 0, 'P', 'C'), (51, 5, 10, 3, 1, 0, 'P', 'C'), "
         "(52, 8, 10, 3, 1, 0, 'P', 'C')");
    company(0, "Player", 1);
    company(5, "Rival", 1);
    company(6, "Other", 1);
    EXPECT_EQ(gd->checkComponentAndRemove(1, 10, 5, false), 1);
    EXPECT_EQ(value("SELECT group_concat(IndexID || ':' || Active) FROM (SELECT * FROM ContractsGranted ORDER BY IndexID)"),
              "50:0,51:0,52:0");
    EXPECT_EQ(value("SELECT group_concat(Status) FROM CarInfo"), "0,0,0");
}

// A design's contracts are those of its own request types: vehicles 0 and 1, gearboxes 7 and 9,
// engines 2 to 5, chassis 6 and 8. A check reports a live contract of the design's kind (-1) and
// passes one of another kind with the same unit id, or an ended one (-2).
TEST_F(DesignLife, RetiringBreaksOnlyContractsOfTheDesignsOwnKind) {
    const struct {
        int kind, requestType, active;
        int result;
    } cases[] = {
        {1, 0, 1, -1}, {1, 1, 1, -1}, {1, 2, 1, -2},                               // vehicle
        {2, 7, 1, -1}, {2, 9, 1, -1}, {2, 6, 1, -2}, {2, 8, 1, -2},                // gearbox
        {3, 1, 1, -2}, {3, 2, 1, -1}, {3, 5, 1, -1}, {3, 6, 1, -2}, {3, 2, 0, -2},  // engine
        {4, 5, 1, -2}, {4, 6, 1, -1}, {4, 7, 1, -2}, {4, 8, 1, -1}, {4, 9, 1, -2},  // chassis
    };
    for (const auto& c : cases) {
        exec("DELETE FROM ContractsGranted");
        exec("INSERT INTO ContractsGranted (IndexID, CompID, UnitID, RequestType, Active, Penalty, ProjectName, "
             "CustomerName) VALUES (1, 0, 20, " + std::to_string(c.requestType) + ", " + std::to_string(c.active) +
             ", 100, 'P', 'C')");
        EXPECT_EQ(gd->checkComponentAndRemove(c.kind, 20, 0, true), c.result)
            << "kind " << c.kind << ", request type " << c.requestType << ", active " << c.active;
    }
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
    EXPECT_EQ(gd->unmarkedExpenses, 5000);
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
    const std::int64_t expenses = gd->unmarkedExpenses;
    gd->modifyComponent(1, 3, "3.0", 5000, 1);
    EXPECT_EQ(value("SELECT unitcost || ' ' || ModAmount || ' ' || hp FROM EngineInfo WHERE Engine_ID = 1"), before);
    EXPECT_EQ(gd->unmarkedExpenses, expenses);
}

// A design row written without a modification count counts as never modified; a kind that
// names no design table changes no design and still books its price.
TEST_F(DesignLife, AModificationCountsAMissingCountAsNone) {
    exec("INSERT INTO ChassisInfo (Chassis_ID, Status, ModYear, Unit_Manu_Cost, ChassisWeightKG, Overall) VALUES "
         "(1, 1, 0, 1000, 300, 50)");
    gd->currentYear = 1950;
    gd->modifyComponent(1, 4, "3.0", 700, 2);
    EXPECT_EQ(value("SELECT printf('%.2f %.2f %d', Unit_Manu_Cost, ChassisWeightKG, ModAmount) FROM ChassisInfo"),
              "1050.00 297.00 1");  // x 1.05; x (100 - 3 / 3) / 100
    gd->modifyComponent(1, 5, "3.0", 900, 1);
    EXPECT_EQ(value("SELECT group_concat(Cost) FROM MiscExpenditures"), "700,900");
    EXPECT_EQ(gd->unmarkedExpenses, 1600);
    EXPECT_EQ(value("SELECT ModAmount FROM ChassisInfo"), "1");
}

// Every column the quarter ages, with the rule of its row: a vehicle rating above 42 loses h, one
// from 1 to 42 becomes r x f - 0.1; components lose their share; the player's finished factories
// wear. Vehicles of three years and components of four age; fuel, cargo and quality never do.
TEST_F(DesignLife, EveryAgeingColumnMovesByItsOwnFactor) {
    exec("INSERT INTO CarInfo (Car_ID, Company_ID, Name, YearBuilt, Status, Completion_Time, Rating_Performance, "
         "Rating_Drivability, Rating_Luxury, Rating_Safety, Rating_Dependability, Rating_Overall, CarTypeRating, "
         "Rating_Power, manureq, Rating_Fuel, Rating_Cargo, Rating_Quality) VALUES "
         "(11, 0, 'High', 1947, 1, 0, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50), "
         "(12, 2, 'Low', 1947, 1, 0, 30, 30, 30, 30, 30, 30, 30, 30, 1, 30, 30, 30)");
    exec("INSERT INTO ChassisInfo (Chassis_ID, Status, Finished_Turns, YearBuilt, Overall_Strength, Overall_Comfort, "
         "Overall_Performance, Overall_Dependabilty, Overall, Req_Manu) VALUES (1, 1, 0, 1946, 80, 60, 40, 20, 100, 40)");
    // Engine power = min(50, T / (100 x Y1.007 x C / 2.2) x 50) + min(50, T / 2000 x 50), the factor 1 here.
    exec("INSERT INTO EngineInfo (Engine_ID, Status, finDate, yearbuilt, engineReliability, Rating_Smooth, "
         "overallRating, manureq, torque, CylinderNumberForCalculations, enginePower) VALUES "
         "(1, 1, 0, 1946, 80, 60, 70, 40, 100, 4, 10), (2, 1, 0, 1946, 80, 60, 70, 40, 1000, 1, 10), "
         "(3, 1, 0, 1946, 80, 60, 70, 40, 5000, 4, 10), (4, 1, 0, 1947, 80, 60, 70, 40, 100, 4, 10)");
    exec("INSERT INTO GearboxInfo (Gearbox_ID, Status, Finish_Turns, YearBuilt, PowerRating, FuelRating, "
         "PerformanceRating, ReliabiltyRating, ComfortRating, OverallRating, Manu_Req) VALUES "
         "(1, 1, 0, 1946, 50, 60, 40, 70, 30, 90, 40)");
    exec("INSERT INTO FactoryInfo (Factory_ID, Company_ID, Finish_Turns, OverallVAL, EfficentcyVAL, QualityVAL, "
         "SpeedVAL, EquipWearVAL, Monthly_Cost) VALUES (1, 0, 0, 100, 80, 60, 40, 0.5, 1000), "
         "(2, 2, 0, 100, 80, 60, 40, 0.5, 1000)");
    quarters(1950, 5, 1);
    const struct {
        const char* sql;
        double expected;
    } rows[] = {
        {"SELECT Rating_Performance FROM CarInfo WHERE Car_ID = 11", 49.6},  // 50 - 0.4
        {"SELECT Rating_Drivability FROM CarInfo WHERE Car_ID = 11", 48.9},  // 50 - 1.1
        {"SELECT Rating_Luxury FROM CarInfo WHERE Car_ID = 11", 48.9},
        {"SELECT Rating_Safety FROM CarInfo WHERE Car_ID = 11", 48.9},
        {"SELECT Rating_Dependability FROM CarInfo WHERE Car_ID = 11", 48.9},
        {"SELECT Rating_Overall FROM CarInfo WHERE Car_ID = 11", 48.9},
        {"SELECT CarTypeRating FROM CarInfo WHERE Car_ID = 11", 49.0},  // 50 - 1.0
        {"SELECT Rating_Power FROM CarInfo WHERE Car_ID = 11", 49.4},   // 50 - 0.6
        {"SELECT manureq FROM CarInfo WHERE Car_ID = 11", 49.825},      // 50 x 0.9965
        {"SELECT Rating_Fuel + Rating_Cargo + Rating_Quality FROM CarInfo WHERE Car_ID = 11", 150},
        {"SELECT Rating_Performance FROM CarInfo WHERE Car_ID = 12", 29.69},  // 30 x 0.993 - 0.1
        {"SELECT Rating_Drivability FROM CarInfo WHERE Car_ID = 12", 29.18},  // 30 x 0.976 - 0.1
        {"SELECT Rating_Luxury FROM CarInfo WHERE Car_ID = 12", 29.18},
        {"SELECT Rating_Safety FROM CarInfo WHERE Car_ID = 12", 29.18},
        {"SELECT Rating_Dependability FROM CarInfo WHERE Car_ID = 12", 29.18},
        {"SELECT Rating_Overall FROM CarInfo WHERE Car_ID = 12", 29.18},
        {"SELECT CarTypeRating FROM CarInfo WHERE Car_ID = 12", 29.255},  // 30 x 0.9785 - 0.1
        {"SELECT Rating_Power FROM CarInfo WHERE Car_ID = 12", 29.72},    // 30 x 0.994 - 0.1
        {"SELECT manureq FROM CarInfo WHERE Car_ID = 12", 1},             // at 1 it stays
        {"SELECT Overall_Strength FROM ChassisInfo", 78},  // x 0.975
        {"SELECT Overall_Comfort FROM ChassisInfo", 58.5},
        {"SELECT Overall_Performance FROM ChassisInfo", 39},
        {"SELECT Overall_Dependabilty FROM ChassisInfo", 19.5},
        {"SELECT Overall FROM ChassisInfo", 97.5},
        {"SELECT Req_Manu FROM ChassisInfo", 39.86},  // x 0.9965
        {"SELECT engineReliability FROM EngineInfo WHERE Engine_ID = 1", 78.4},  // x 0.98
        {"SELECT Rating_Smooth FROM EngineInfo WHERE Engine_ID = 1", 58.8},
        {"SELECT overallRating FROM EngineInfo WHERE Engine_ID = 1", 68.6},
        {"SELECT manureq FROM EngineInfo WHERE Engine_ID = 1", 39.86},
        {"SELECT enginePower FROM EngineInfo WHERE Engine_ID = 1", 30},   // 100 x 2.2 / 400 x 50 + 2.5
        {"SELECT enginePower FROM EngineInfo WHERE Engine_ID = 2", 75},   // 50 (1100 held) + 25
        {"SELECT enginePower FROM EngineInfo WHERE Engine_ID = 3", 100},  // both parts held at 50
        {"SELECT enginePower + engineReliability FROM EngineInfo WHERE Engine_ID = 4", 90},  // three years: none
        {"SELECT PowerRating FROM GearboxInfo", 49},  // x 0.98
        {"SELECT FuelRating FROM GearboxInfo", 58.8},
        {"SELECT PerformanceRating FROM GearboxInfo", 39.2},
        {"SELECT ReliabiltyRating FROM GearboxInfo", 68.6},
        {"SELECT ComfortRating FROM GearboxInfo", 29.4},
        {"SELECT OverallRating FROM GearboxInfo", 88.2},
        {"SELECT Manu_Req FROM GearboxInfo", 39.86},
        {"SELECT OverallVAL FROM FactoryInfo WHERE Factory_ID = 1", 99.65},  // x 0.9965
        {"SELECT EfficentcyVAL FROM FactoryInfo WHERE Factory_ID = 1", 79.72},
        {"SELECT QualityVAL FROM FactoryInfo WHERE Factory_ID = 1", 59.79},
        {"SELECT SpeedVAL FROM FactoryInfo WHERE Factory_ID = 1", 39.86},
        {"SELECT EquipWearVAL FROM FactoryInfo WHERE Factory_ID = 1", 0.49825},
        {"SELECT OverallVAL + EquipWearVAL FROM FactoryInfo WHERE Factory_ID = 2", 100.5},  // a rival's: none
    };
    for (const auto& row : rows) EXPECT_NEAR(number(row.sql), row.expected, 1e-9) << row.sql;
}

// The November learning curve on each side of its age limits (vehicles under 20 years, components
// under 10) and of its cost floor (above 50); production lines learn at any age, contract lines never.
TEST_F(DesignLife, TheLearningCurveStopsAtItsAgeAndCostLimits) {
    exec("INSERT INTO CarInfo (Car_ID, Name, YearBuilt, Status, Completion_Time, unitcost) VALUES "
         "(1, 'Nineteen', 1931, 1, 0, 1000), (2, 'Twenty', 1930, 1, 0, 1000), (3, 'Fifty', 1949, 1, 0, 50), "
         "(4, 'FiftyOne', 1949, 1, 0, 51)");
    exec("INSERT INTO ChassisInfo (Chassis_ID, Status, Finished_Turns, YearBuilt, Unit_Manu_Cost) VALUES "
         "(1, 1, 0, 1941, 100), (2, 1, 0, 1940, 100), (3, 1, 0, 1949, 50), (4, 1, 0, 1949, 51)");
    exec("INSERT INTO EngineInfo (Engine_ID, Status, finDate, yearbuilt, unitcost) VALUES (1, 1, 0, 1941, 1000), "
         "(2, 1, 0, 1940, 1000), (3, 1, 0, 1949, 50), (4, 1, 0, 1949, 51)");
    exec("INSERT INTO GearboxInfo (Gearbox_ID, Status, Finish_Turns, YearBuilt, Manu_Cost) VALUES "
         "(1, 1, 0, 1941, 51), (2, 1, 0, 1940, 51), (3, 1, 0, 1949, 50)");
    exec("INSERT INTO CarManufactor (Index_ID, Company_ID, Unit_Cost, EngineContract, ChassisContract, "
         "GearboxContract) VALUES (1, 0, 100, 0, 0, 0), (2, 0, 100, 1, 0, 0), (3, 0, 51, 0, 0, 0), (4, 0, 50, 0, 0, 0)");
    quarters(1950, 11, 1);
    // 25 + ((c - 25) / 2) x 0.992 + (c / 2 - 25) in whole divisions: 1000 -> 983, 100 -> 86, 51 -> 37.
    const struct {
        const char* sql;
        const char* expected;
    } rows[] = {
        {"SELECT group_concat(unitcost) FROM (SELECT unitcost FROM CarInfo ORDER BY Car_ID)", "983,1000,50,37"},
        {"SELECT group_concat(Unit_Manu_Cost) FROM (SELECT Unit_Manu_Cost FROM ChassisInfo ORDER BY Chassis_ID)",
         "86,100,50,37"},
        {"SELECT group_concat(unitcost) FROM (SELECT unitcost FROM EngineInfo ORDER BY Engine_ID)", "983,1000,50,37"},
        {"SELECT group_concat(Manu_Cost) FROM (SELECT Manu_Cost FROM GearboxInfo ORDER BY Gearbox_ID)", "37,51,50"},
        {"SELECT group_concat(Unit_Cost) FROM (SELECT Unit_Cost FROM CarManufactor ORDER BY Index_ID)", "86,100,37,50"},
    };
    for (const auto& row : rows) EXPECT_EQ(value(row.sql), row.expected) << row.sql;
}

// A modification of each kind with the amount 6 (a third of it 2): the gearbox, engine and chassis
// figures it moves, the unit cost factor of its level and past modifications, the caps to 100 over
// the whole table, and the vehicle's uncapped ratings, which may be raised again in the same year.
TEST_F(DesignLife, EachKindOfModificationMovesItsOwnFigures) {
    exec("INSERT INTO GearboxInfo (Gearbox_ID, Status, ModAmount, ModYear, ComfortRating, MaxTorqueInput, Manu_Cost, "
         "Weight, PowerRating, FuelRating, PerformanceRating, ReliabiltyRating, OverallRating, Manu_Req) VALUES "
         "(3, 1, 1, 0, 40, 200, 1000, 300, 50, 97, 50, 50, 50, 50), (4, 1, 0, 0, 40, 200, 1000, 300, 50, 50, 50, 50, "
         "120, 50)");
    exec("INSERT INTO EngineInfo (Engine_ID, Status, ModAmount, ModYear, Rating_Smooth, hp, torque, weight, fuelmilage, "
         "unitcost, engineReliability, overallRating, manureq, CylinderNumberForCalculations) VALUES "
         "(5, 1, 0, 0, 50, 100, 140, 300, 30, 1000, 50, 50, 50, 4)");
    exec("INSERT INTO ChassisInfo (Chassis_ID, Status, ModAmount, ModYear, Unit_Manu_Cost, ChassisWeightKG, "
         "Overall_Strength, Overall_Comfort, Overall_Performance, Overall_Dependabilty, Overall, Req_Manu) VALUES "
         "(6, 1, 2, 0, 1000, 900, 50, 50, 50, 50, 96, 98)");
    exec("INSERT INTO CarInfo (Car_ID, Name, Status, ModAmount, Rating_Performance, Rating_Drivability, Rating_Luxury, "
         "Rating_Safety, Rating_Fuel, Rating_Power, Rating_Cargo, Rating_Quality, Rating_Dependability, Rating_Overall) "
         "VALUES (7, 'Sedan', 1, 0, 50, 50, 50, 50, 50, 50, 50, 50, 50, 97)");
    gd->modifyComponent(3, 2, "6.000000", 100, 2);
    gd->modifyComponent(5, 3, "6.000000", 100, 1);
    gd->modifyComponent(6, 4, "6.000000", 100, 3);
    gd->modifyComponent(7, 1, "6.000000", 100, 1);
    gd->modifyComponent(7, 1, "6.000000", 100, 1);
    const struct {
        const char* sql;
        double expected;
    } rows[] = {
        {"SELECT ComfortRating FROM GearboxInfo WHERE Gearbox_ID = 3", 42},     // + a / 3
        {"SELECT MaxTorqueInput FROM GearboxInfo WHERE Gearbox_ID = 3", 224},   // x (1 + a / 50)
        {"SELECT Manu_Cost FROM GearboxInfo WHERE Gearbox_ID = 3", 1150},       // x (1.05 + 1 x 0.1)
        {"SELECT Weight FROM GearboxInfo WHERE Gearbox_ID = 3", 294},           // x (100 - a / 3) / 100
        {"SELECT PowerRating + PerformanceRating + ReliabiltyRating + OverallRating + Manu_Req FROM GearboxInfo "
         "WHERE Gearbox_ID = 3", 5 * 56},
        {"SELECT FuelRating FROM GearboxInfo WHERE Gearbox_ID = 3", 100},       // 103 held
        {"SELECT ModAmount * 10000 + ModYear FROM GearboxInfo WHERE Gearbox_ID = 3", 21950},
        {"SELECT OverallRating FROM GearboxInfo WHERE Gearbox_ID = 4", 100},    // the cap covers the table
        {"SELECT Rating_Smooth FROM EngineInfo", 52},                           // + a / 3
        {"SELECT hp FROM EngineInfo", 106},                                     // x (1 + a / 100)
        {"SELECT torque FROM EngineInfo", 154},                                 // x (1 + a / 70) + 2
        {"SELECT weight FROM EngineInfo", 294},
        {"SELECT fuelmilage FROM EngineInfo", 31.2},                            // x (1 + a / 150)
        {"SELECT unitcost FROM EngineInfo", 1030},                              // x 1.03
        {"SELECT engineReliability + overallRating + manureq FROM EngineInfo", 3 * 56},
        {"SELECT enginePower FROM EngineInfo", 46.2},    // 154 x 2.2 / 400 x 50 + 154 / 2000 x 50 = 42.35 + 3.85
        {"SELECT engineFuelEco FROM EngineInfo", 26},    // 31.2 / 120 x 100
        {"SELECT Unit_Manu_Cost FROM ChassisInfo", 1300},                       // x (1.1 + 2 x 0.1)
        {"SELECT ChassisWeightKG FROM ChassisInfo", 882},
        {"SELECT Overall_Strength + Overall_Comfort + Overall_Performance + Overall_Dependabilty FROM ChassisInfo",
         4 * 56},
        {"SELECT Overall FROM ChassisInfo", 100},   // 102 held
        {"SELECT Req_Manu FROM ChassisInfo", 104},  // not held
        {"SELECT Rating_Performance + Rating_Drivability + Rating_Luxury + Rating_Safety + Rating_Fuel + Rating_Power + "
         "Rating_Cargo + Rating_Quality + Rating_Dependability FROM CarInfo", 9 * 62},
        {"SELECT Rating_Overall FROM CarInfo", 109},  // twice + 6, never held
        {"SELECT ModAmount FROM CarInfo", 2},
        {"SELECT COUNT(*) FROM MiscExpenditures", 5},
    };
    for (const auto& row : rows) EXPECT_NEAR(number(row.sql), row.expected, 1e-9) << row.sql;
}

// The clean-up gives every factory the total of its lines: a count off is written whether it
// is a whole number, a fraction or a text; a factory without lines counts none; a line whose
// factory id is no whole number belongs to no factory.
TEST_F(DesignLife, TheCleanUpCountsEveryFactorysLines) {
    exec("INSERT INTO FactoryInfo (Factory_ID, Company_ID, CarsInProduction) VALUES (1, 0, 3), (2, 0, 5), (3, 1, 2.5), "
         "(4, 1, 2.5), (5, 1, 'x'), (6, 2, 4), (7, 2, 0), (11, 2, 6)");
    exec("INSERT INTO CarManufactor (Index_ID, Company_ID, Factory_ID, Lines) VALUES (1, 0, 1, 1), (2, 0, 1, 2), "
         "(3, 0, 2, 4), (4, 1, 3, 1.5), (5, 1, 3, 1), (6, 1, 4, 3), (7, 1, 5, 1), (8, 2, 11.5, 6), (9, 2, 'k', 6)");
    gd->factoryCleanUp();
    EXPECT_EQ(value("SELECT group_concat(Factory_ID || '=' || CarsInProduction, ' ') FROM (SELECT * FROM FactoryInfo "
                    "ORDER BY Factory_ID)"),
              "1=3 2=4 3=2.5 4=3 5=1 6=0 7=0 11=0");
}
