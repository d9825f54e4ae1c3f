// The design record and the model lists of the player's designs on the market world.
#include <utility>

#include "data/testing/MarketWorld.h"

namespace {

// The fixture adds one helper to the shared market world. The tests write rows with plain SQL,
// then read them back through gd and compare the resulting records and lists. They read again
// after each change, so they also show that a later call sees the tables as they now stand and not
// an earlier answer.
class CarModelLists : public MarketWorld {
protected:
    // Keeps the order of the list and drops the labels, so a comparison of ids checks the sorting
    // as well as which designs are listed.
    static std::vector<int> ids(const std::vector<std::pair<int, std::string>>& list) {
        std::vector<int> out;
        for (const auto& p : list) out.push_back(p.first);
        return out;
    }
};

// One design is changed step by step and read again after each step: first its own columns and its
// parts, then the seller, then months and status, and last an id that has no row.
TEST_F(CarModelLists, TheDesignRecordWithItsPartsAndRebadgePrices) {
    car(17, 0, 60, 5000);
    // The profit does not fit in 32 bits, so it has to come through the query and the record as a
    // 64-bit number.
    sql("UPDATE CarInfo SET SubName = 'GT', BaseName = 'Model', profit = 123456789012, RebadgeBuyPrice = -1 "
        "WHERE Car_ID = 17");
    // Design 17 is built from engine, chassis and gearbox 1, so these prices join its own price of
    // -1 in the rebadge total.
    sql("UPDATE EngineInfo SET RebadgeBuyPrice = 0, size_cc = 2400, Cylinders = 'I6' WHERE Engine_ID = 1; "
        "UPDATE ChassisInfo SET RebadgeBuyPrice = 300, Frame_Type = 'Ladder' WHERE Chassis_ID = 1; "
        "UPDATE GearboxInfo SET RebadgeBuyPrice = -1 WHERE Gearbox_ID = 1");
    CarInfoStruct c = gd->getCarInfo(17);
    EXPECT_EQ(c.found, 1);
    EXPECT_EQ(c.Car_ID, 17);
    EXPECT_EQ(c.Name, "Model17");
    EXPECT_EQ(c.trimText, "T");
    EXPECT_EQ(c.SubName, "GT");
    EXPECT_EQ(c.profit, 123456789012);
    EXPECT_EQ(c.unitcost, 5000);
    EXPECT_EQ(c.Rating_Overall, 60);
    EXPECT_EQ(c.engineName, "Six");
    EXPECT_EQ(c.engineSize_cc, 2400);
    EXPECT_EQ(c.chassisTexts[0], "Ladder");
    EXPECT_EQ(c.gearboxName, "Box");
    // The four prices are -1 for the design, 0 for the engine, 300 for the chassis and -1 for the
    // gearbox. Adding them as stored would give 298, so each -1 has to be left out of the sum.
    EXPECT_EQ(c.rebadgeBuyPriceTotal, 0 + 300) << "-1 is no price, 0 is one";
    // The flag does not follow from the prices: a chassis price of 300 leaves it false. It depends
    // on the seller, which the next loop changes.
    EXPECT_FALSE(c.isRebadge);
    // A design bought from a company is a rebadge, the player's company 0 included; -1 is none.
    for (auto [seller, rebadge] : {std::pair{-1, false}, {0, true}, {3, true}}) {
        sql("UPDATE CarInfo SET RebadgeBuyFromCompID = " + std::to_string(seller) + " WHERE Car_ID = 17");
        EXPECT_EQ(gd->getCarInfo(17).isRebadge, rebadge) << seller;
    }

    // The status flags from months left and status; the months are kept as trunc(months + 0.5),
    // so a negative count comes one step nearer 0.
    struct Case {
        // Months and status are what is written, the rest is what must be read back. With months
        // left, status 1 means designing and -1 halted, while 0 sets no flag. With none left, 0
        // and -1 both mean retired and 1 sets no flag. As for the kept months, -2 gives
        // trunc(-1.5) = -1 and -1 gives trunc(-0.5) = 0.
        int months;
        int status;
        bool designing, halted, retired;
        float kept;
    } cases[] = {{5, 1, true, false, false, 5},    {5, -1, false, true, false, 5}, {0, 0, false, false, true, 0},
                 {0, -1, false, false, true, 0},   {5, 0, false, false, false, 5}, {0, 1, false, false, false, 0},
                 {-2, 0, false, false, true, -1}, {-1, 1, false, false, false, 0},
                 // one month left is still unfinished
                 {1, 1, true, false, false, 1},    {1, -1, false, true, false, 1}, {1, 0, false, false, false, 1}};
    for (const Case& k : cases) {
        // There is no WHERE, so the update reaches every design in the table, 17 among them.
        sql("UPDATE CarInfo SET Completion_Time = " + std::to_string(k.months) + ", Status = " + std::to_string(k.status));
        c = gd->getCarInfo(17);
        // The three flags are compared together because no case sets more than one; a second flag
        // raised by mistake fails the case too.
        EXPECT_EQ(std::vector<bool>({c.isDesigning, c.isDesignHalted, c.isRetired}),
                  std::vector<bool>({k.designing, k.halted, k.retired}))
            << k.months << "/" << k.status;
        EXPECT_EQ(c.Completion_Time, k.kept) << k.months;
    }
    // The assignment replaces the whole record, so the empty name shows that an unknown id gives a
    // blank record with found at 0, with nothing left from design 17.
    c = gd->getCarInfo(99);
    EXPECT_EQ(c.found, 0);
    EXPECT_TRUE(c.Name.empty());
}

// Every field of the record from its own column: each column holds a figure no other column
// holds, so a field read from its neighbour's column shows.
TEST_F(CarModelLists, EveryFieldOfTheRecordComesFromItsOwnColumn) {
    car(17, 0, 60, 5000);
    // The new parts get the ids 7, 9 and 8, different from each other and from the parts with id
    // 1, so a join on the wrong id column brings up another part's texts or none.
    sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, Cylinders, Layout, size_cc, UsesDisplacement, Fueltype, "
        "RebadgeBuyPrice, bore, stroke) VALUES (7, 0, 'Eight', 'V8', 'Front', 4200, 1, 'Diesel', 40, 92.5, 78.25)");
    sql("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, Frame_Type, Drivetrain, Fr_Suspension, Rr_Suspension, "
        "RebadgeBuyPrice) VALUES (9, 0, 'Ladder Frame', 'Ladder', 'Rear', 'Coil', 'Leaf', 0)");
    sql("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Name, GearboxType, Gears, RebadgeBuyPrice) VALUES "
        "(8, 0, 'Four', 'Auto', '5', 7)");
    // The ratings run from 11 to 20 in the order they are compared, so a swapped pair shows at
    // once. The fractions, such as 0.375 and 14.25, are exact in binary and can be compared
    // without a tolerance. The design cost again needs 64 bits.
    sql("UPDATE CarInfo SET sold_last_month = 101, year_to_date = 102, sold_last_year = 103, profit = 104, "
        "Rating_Performance = 11, Rating_Drivability = 12, Rating_Luxury = 13, Rating_Safety = 14, Rating_Fuel = 15, "
        "Rating_Power = 16, Rating_Cargo = 17, Rating_Quality = 18, Rating_Dependability = 19, Rating_Overall = 20, "
        "Engine_ID = 7, Gearbox_ID = 8, Spec_Length = 4.5, Spec_Width = 1.75, Spec_Height = 1.25, Spec_Weight = 1234, "
        "Spec_Cargo = 0.375, Spec_HP = 95, Spec_Torque = 160, Spec_RPM = 4500, Spec_Fuel = 22.5, Spec_TopSpeed = 140, "
        "Spec_AccellerationSix = 9.5, Spec_AccellerationHund = 14.25, Spec_Towing = 800, Spec_Braking = 42.5, "
        "Spec_LateralG = 0.875, Name = 'Rambler', Trim = 'Deluxe', Completion_Time = -3, Status = -1, YearBuilt = 1947, "
        "designcost = 987654321098, unitcost = 5001, CarType = 'Coupe', Chassis_ID = 9, CarTypeRating = 66, "
        "VehicleImg = 12, manureq = 37, designreq = 41, BaseName = 'Ramb', DemoAge = 3, DemoGender = 2, DemoIncome = 5, "
        "RebadgeBuyFromCompID = 1, SubName = 'GT', RebadgeBuyPrice = 250 WHERE Car_ID = 17");
    const CarInfoStruct c = gd->getCarInfo(17);
    // Compared as 64-bit values so that the profit keeps its full width beside the smaller fields.
    EXPECT_EQ(std::vector<std::int64_t>({c.found, c.Car_ID, c.Company_ID, c.sold_last_month, c.year_to_date,
                                         c.sold_last_year, c.profit}),
              std::vector<std::int64_t>({1, 17, 0, 101, 102, 103, 104}));
    EXPECT_EQ(std::vector<int>({c.Rating_Performance, c.Rating_Drivability, c.Rating_Luxury, c.Rating_Safety,
                                c.Rating_Fuel, c.Rating_Power, c.Rating_Cargo, c.Rating_Quality, c.Rating_Dependability,
                                c.Rating_Overall}),
              std::vector<int>({11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
    EXPECT_EQ(std::vector<int>({c.Engine_ID, c.Gearbox_ID, c.Chassis_ID, c.Spec_Weight, c.Spec_HP, c.Spec_Torque,
                                c.Spec_RPM, c.Spec_TopSpeed, c.Spec_Towing}),
              std::vector<int>({7, 8, 9, 1234, 95, 160, 4500, 140, 800}));
    EXPECT_EQ(std::vector<float>({c.Spec_Length, c.Spec_Width, c.Spec_Height, c.Spec_Cargo, c.Spec_Fuel,
                                  c.Spec_AccellerationSix, c.Spec_AccellerationHund, c.Spec_Braking, c.Spec_LateralG}),
              std::vector<float>({4.5f, 1.75f, 1.25f, 0.375f, 22.5f, 9.5f, 14.25f, 42.5f, 0.875f}));
    // Three months finished, kept as trunc(-3 + 0.5) = -2; status -1: retired.
    EXPECT_EQ(c.Completion_Time, -2.0f);
    // The status is kept as stored; only the months are rounded.
    EXPECT_EQ(c.Status, -1);
    // Retired because no months are left and the status is not 1; a rebadge because the seller is
    // company 1.
    EXPECT_EQ(std::vector<bool>({c.isDesigning, c.isDesignHalted, c.isRetired, c.isRebadge}),
              std::vector<bool>({false, false, true, true}));
    EXPECT_EQ(std::vector<std::int64_t>({c.YearBuilt, c.designcost, c.unitcost, c.CarTypeRating, c.VehicleImg, c.manureq,
                                         c.designreq, c.DemoAge, c.DemoGender, c.DemoIncome}),
              std::vector<std::int64_t>({1947, 987654321098, 5001, 66, 12, 37, 41, 3, 2, 5}));
    // The one Trim column fills both Trim and trimText.
    EXPECT_EQ(std::vector<std::string>({c.Name, c.Trim, c.trimText, c.CarType, c.BaseName, c.SubName}),
              std::vector<std::string>({"Rambler", "Deluxe", "Deluxe", "Coupe", "Ramb", "GT"}));
    // The chassis texts stand in a fixed order: frame type, drivetrain, front suspension, rear
    // suspension. The gear count is a text here, not a number.
    EXPECT_EQ(std::vector<std::string>({c.engineName, c.engineCylinders, c.engineLayout, c.engineFueltype,
                                        c.chassisName, c.chassisTexts[0], c.chassisTexts[1], c.chassisTexts[2],
                                        c.chassisTexts[3], c.gearboxName, c.gearboxType, c.gearboxGears}),
              std::vector<std::string>({"Eight", "V8", "Front", "Diesel", "Ladder Frame", "Ladder", "Rear", "Coil", "Leaf",
                                        "Four", "Auto", "5"}));
    EXPECT_EQ(std::vector<int>({c.engineSize_cc, c.engineUsesDisplacement}), std::vector<int>({4200, 1}));
    EXPECT_EQ(std::vector<float>({c.engineBore, c.engineStroke}), std::vector<float>({92.5f, 78.25f}));
    // The total is 297. The prices differ, so a lost one can be told from the result: 290 without
    // the gearbox, 257 without the engine, 47 without the design's own.
    EXPECT_EQ(c.rebadgeBuyPriceTotal, 250 + 40 + 0 + 7);
}

TEST_F(CarModelLists, ModelListsOfThePlayersDesigns) {
    car(17, 0, 60, 5000);          // active, finished
    car(18, 0, 60, 5000, 0);       // discontinued, still offered
    car(19, 0, 60, 5000, 0);       // discontinued, only stored
    car(20, 0, 60, 5000, 1);       // still in development
    car(21, 1, 60, 5000);          // a rival's design offered by the player
    // The months left make 20 unfinished. The earlier year puts 18 ahead of 17, so a list sorted
    // by id would fail.
    sql("UPDATE CarInfo SET Completion_Time = 4 WHERE Car_ID = 20; UPDATE CarInfo SET YearBuilt = 1948 WHERE Car_ID = 18");
    branch(5, 0, 1);
    offer(1, 0, 5, 1, 18, 1000);
    offer(2, 0, 5, 1, 21, 1000);
    storage(1, 0, 1, 19, 3);
    const auto all = gd->getAllCarModels();
    // 19 is missing because stock alone does not keep a discontinued design in this list, 20
    // because it is unfinished, and 21 because offering a rival's design does not make it the
    // player's.
    EXPECT_EQ(ids(all), (std::vector<int>{18, 17}));
    EXPECT_EQ(all[0].second, "1948 T Model18");
    // Here an offer or stored stock is what counts, so 19 comes in and the active 17, which has
    // neither, drops out.
    EXPECT_EQ(ids(gd->getAllCarModelsFromDistro()), (std::vector<int>{18, 19}));
    // Active goes by status alone, so the unfinished 20 is listed.
    EXPECT_EQ(ids(gd->getActiveCarModelsMap()), (std::vector<int>{17, 20}));
    const auto showroom = gd->getEveryCarMadeByComp();
    // Must stop the test on failure, since the next line reads the third record.
    ASSERT_EQ(showroom.size(), 3u);
    // In this list found is not the 0 or 1 of a single lookup but the record's index from 0, so
    // the third one holds 2.
    EXPECT_EQ(showroom[2].found, 2) << "each record holds its place";
    // Without its only offer the discontinued 18 leaves the list, while 17 stays because it is
    // active.
    sql("DELETE FROM CarDistro");
    EXPECT_EQ(ids(gd->getAllCarModels()), std::vector<int>{17});
}

}  // namespace
