// The player's design lists, restarting ended designs and the tutorials' design wait.
#include <algorithm>
#include <utility>

#include <gtest/gtest.h>

#include "data/testing/MarketWorld.h"

namespace {

class DesignLists : public MarketWorld {
protected:
    void chassis(int id, int company, int status, double turns, int rebadge, int year) {
        sql("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, Status, Finished_Turns, RebadgeBuyFromCompID, "
            "YearBuilt, Unit_Manu_Cost) VALUES (" + std::to_string(id) + ", " + std::to_string(company) + ", 'C" +
            std::to_string(id) + "', " + std::to_string(status) + ", " + std::to_string(turns) + ", " +
            std::to_string(rebadge) + ", " + std::to_string(year) + ", " + std::to_string(1000 - id) + ")");
    }
};

TEST_F(DesignLists, ComponentListsShowProgressRebadgingAndOnlyThePlayersDesigns) {
    sql("DELETE FROM ChassisInfo");
    chassis(1, 0, 1, 3, -1, 1950);   // in development, 3 months left
    chassis(2, 0, 1, 0, 0, 1948);    // finished, bought from company 0's own listing
    chassis(3, 0, 0, -2, 2, 1949);   // ended
    chassis(4, 1, 1, 0, -1, 1951);   // a rival's
    std::string seen;
    for (const ChassisListItem& c : gd->listALLChassis(false, DesignListOrder::ById))
        seen += std::to_string(c.chassisId) + ":" + std::to_string(c.inDevelopment) + std::to_string(c.remainingTurns) +
                std::to_string(c.rebadged) + " ";
    EXPECT_EQ(seen, "1:130 2:001 3:001 ");
    seen.clear();
    for (const ChassisListItem& c : gd->listALLChassis(true, DesignListOrder::Newest))
        seen += std::to_string(c.chassisId) + " ";
    EXPECT_EQ(seen, "1 2 ");
    seen.clear();
    for (const ChassisListItem& c : gd->listALLChassis(false, DesignListOrder::CostThenNewest))
        seen += std::to_string(c.chassisId) + " ";
    EXPECT_EQ(seen, "1 2 3 ");  // unit cost 999, 998, 997

    // At most fifty, newest first.
    sql("WITH RECURSIVE n(i) AS (SELECT 10 UNION ALL SELECT i + 1 FROM n WHERE i < 64) INSERT INTO ChassisInfo "
        "(Chassis_ID, Company_ID, Name, Status, YearBuilt) SELECT i, 0, 'N', 1, 1900 + i FROM n");
    auto newest = gd->listALLChassis(true, DesignListOrder::NewestFifty);
    ASSERT_EQ(newest.size(), 50u);
    EXPECT_EQ(newest.front().yearBuilt, 1964);

    sql("UPDATE GearboxInfo SET Limited = 5, Overdrive = 5, Reverse = 0, Finish_Turns = 0");
    auto gearboxes = gd->listALLGearboxes(true, DesignListOrder::ByName);
    ASSERT_EQ(gearboxes.size(), 1u);
    EXPECT_TRUE(gearboxes.front().limited);
    EXPECT_FALSE(gearboxes.front().reverse);
    EXPECT_EQ(gearboxes.front().overdrive, 5);
    sql("UPDATE EngineInfo SET finDate = 2.5, RebadgeBuyFromCompID = -1");
    auto engines = gd->listALLEngines(false, DesignListOrder::RatingThenNewest);
    ASSERT_EQ(engines.size(), 1u);
    EXPECT_TRUE(engines.front().inDevelopment);
    EXPECT_EQ(engines.front().remainingTime, 2);
    EXPECT_EQ(engines.front().fuelType, "Petrol");
}

// A vehicle, engine or gearbox bought from any company, company 0 included, is a rebadge; -1
// means none was bought.
TEST_F(DesignLists, ADesignBoughtFromCompanyZeroIsARebadge) {
    car(5, 0, 50, 500);
    const struct {
        int from;
        bool rebadge;
    } rows[] = {{-1, false}, {0, true}, {1, true}};
    for (const auto& row : rows) {
        sql("UPDATE CarInfo SET RebadgeBuyFromCompID = " + std::to_string(row.from) + " WHERE Car_ID = 5");
        auto mine = gd->listALLCars(0, false, DesignListOrder::Newest);
        ASSERT_EQ(mine.size(), 1u);
        EXPECT_EQ(mine.front().isRebadge, row.rebadge) << row.from;
        sql("UPDATE EngineInfo SET RebadgeBuyFromCompID = " + std::to_string(row.from));
        sql("UPDATE GearboxInfo SET RebadgeBuyFromCompID = " + std::to_string(row.from));
        auto engines = gd->listALLEngines(false, DesignListOrder::ById);
        auto gearboxes = gd->listALLGearboxes(false, DesignListOrder::ById);
        ASSERT_FALSE(engines.empty());
        ASSERT_FALSE(gearboxes.empty());
        EXPECT_EQ(engines.front().rebadged, row.rebadge) << "engine " << row.from;
        EXPECT_EQ(gearboxes.front().rebadged, row.rebadge) << "gearbox " << row.from;
    }
}

TEST_F(DesignLists, VehicleListsJoinTheirPartsAndSumTheRebadgePrices) {
    car(5, 0, 50, 500);
    car(6, 0, 60, 600);
    car(7, 1, 70, 700);
    sql("UPDATE CarInfo SET profit = 3000000000, RebadgeBuyPrice = 2000, RebadgeBuyFromCompID = 1 WHERE Car_ID = 5");
    sql("UPDATE EngineInfo SET RebadgeBuyPrice = -1; UPDATE ChassisInfo SET RebadgeBuyPrice = 500; "
        "UPDATE GearboxInfo SET RebadgeBuyPrice = -1");
    sql("UPDATE CarInfo SET YearBuilt = 1950 WHERE Car_ID = 6");
    auto mine = gd->listALLCars(0, false, DesignListOrder::Newest);
    ASSERT_EQ(mine.size(), 2u);
    EXPECT_EQ(mine.front().Car_ID, 6);
    const CarInfoStruct& c = mine.back();
    EXPECT_EQ(c.profit, 3000000000LL);
    EXPECT_EQ(c.rebadgeBuyPriceTotal, 2500);  // -1, 500, -1, 2000
    EXPECT_TRUE(c.isRebadge);
    EXPECT_EQ(c.engineName + "/" + c.chassisName + "/" + c.gearboxName + "/" + c.engineFueltype, "Six/Frame/Box/Petrol");
    EXPECT_EQ(c.trimText, c.Trim);
    // The maker and the sub-name are the full record's, not the list's.
    sql("UPDATE CarInfo SET SubName = 'Sport' WHERE Car_ID = 6");
    const CarInfoStruct listed = gd->listALLCars(0, false, DesignListOrder::Newest).front();
    EXPECT_EQ(std::make_pair(listed.Company_ID, listed.SubName), std::make_pair(-1, std::string()));

    // Every company's, when no company is named; a vehicle whose engine is gone is left out.
    EXPECT_EQ(gd->listALLCars(-1, false, DesignListOrder::Newest).size(), 3u);
    sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name) VALUES (2, 1, 'Gone')");
    sql("UPDATE CarInfo SET Engine_ID = 3 WHERE Car_ID = 7");
    EXPECT_EQ(gd->listALLCars(-1, true, DesignListOrder::Newest).size(), 2u);
    // A single lookup still finds it, without the engine.
    CarInfoStruct lone;
    gd->reteiveEntireCarData(7, lone);
    EXPECT_EQ(lone.found, 1);
    EXPECT_EQ(lone.Car_ID, 7);
    EXPECT_EQ(lone.engineName, "");
    // The whole record is the vehicle lookup's: an unknown vehicle leaves none of the old record.
    lone.Name = "left over";
    gd->reteiveEntireCarData(99, lone);
    EXPECT_EQ(lone.found, 0);
    EXPECT_EQ(lone.Name, "");

    // The months left come as stored: the screens round them themselves, and a count rounded
    // here as well would come a month nearer 0 when negative (-3 would read -2).
    struct Case {
        double turns, status;
        const char* flags;  // designing, halted, retired
    };
    const Case cases[] = {{2, 1, "100"}, {2, -1, "010"}, {0, 0, "001"}, {0, -1, "001"},
                          {0, 1, "000"}, {2, 0, "000"}, {-3, 0, "001"}};
    for (const Case& k : cases) {
        sql("UPDATE CarInfo SET Completion_Time = " + std::to_string(k.turns) + ", Status = " + std::to_string(k.status) +
            " WHERE Car_ID = 6");
        CarInfoStruct r;
        gd->reteiveEntireCarData(6, r);
        EXPECT_EQ(std::to_string(r.isDesigning) + std::to_string(r.isDesignHalted) + std::to_string(r.isRetired),
                  k.flags)
            << k.turns << " " << k.status;
        EXPECT_EQ(r.Completion_Time, static_cast<float>(k.turns)) << k.turns << " " << k.status;
    }
}

TEST_F(DesignLists, EndedDesignsRestartWithTheirMonthsLeft) {
    sql("UPDATE GearboxInfo SET Status = 0, Finish_Turns = -3; UPDATE EngineInfo SET Status = 0, finDate = -4; "
        "UPDATE ChassisInfo SET Status = 0, Finished_Turns = -5");
    for (int kind : {1, 5}) gd->changeComponentStatus(kind, 1);
    EXPECT_EQ(value("SELECT Status || CAST(Finish_Turns AS INTEGER) FROM GearboxInfo"), "0-3");
    for (int kind : {2, 3, 4}) gd->changeComponentStatus(kind, 1);
    EXPECT_EQ(value("SELECT Status || ' ' || CAST(Finish_Turns AS INTEGER) FROM GearboxInfo"), "1 3");
    EXPECT_EQ(value("SELECT Status || ' ' || CAST(finDate AS INTEGER) FROM EngineInfo"), "1 4");
    EXPECT_EQ(value("SELECT Status || ' ' || CAST(Finished_Turns AS INTEGER) FROM ChassisInfo"), "1 5");
}

TEST_F(DesignLists, TheTutorialWaitsForTheLongestDesignOrNamesWhatIsMissing) {
    sql("UPDATE ChassisInfo SET ChassisMaxEngineWidth = 50, ChassisMaxEngineLength = 80");
    struct Case {
        double chassis, engine, gearbox;  // months left (0: none in development)
        int width, length;
        int code, wait;                   // without and with wantWait
    };
    const Case cases[] = {
        {5, 7, 2, 50, 80, 7, 7},    // all three, the engine fits: the longest wait
        {0, 0, 0, 50, 80, -3, 0},   // nothing: the gearbox code wins
        {0, 7, 2, 50, 80, -1, 7},   // no chassis
        {5, 0, 2, 50, 80, -2, 5},   // no engine
        {5, 7, 2, 51, 80, -4, 7},   // engine one wider than the bay
        {5, 7, 2, 50, 81, -5, 7},   // fits in width, one longer
        {5, 0.4, 2.49, 51, 80, -4, 5},
    };
    for (const Case& c : cases) {
        sql("UPDATE ChassisInfo SET Status = 1, Finished_Turns = " + std::to_string(c.chassis));
        sql("UPDATE EngineInfo SET Status = 1, finDate = " + std::to_string(c.engine) + ", width = " +
            std::to_string(c.width) + ", length = " + std::to_string(c.length));
        sql("UPDATE GearboxInfo SET Status = 1, Finish_Turns = " + std::to_string(c.gearbox));
        EXPECT_EQ(gd->tutorialMonthlyWait(false, false), c.code) << c.chassis << c.engine << c.gearbox;
        EXPECT_EQ(gd->tutorialMonthlyWait(false, true), c.wait) << c.chassis << c.engine << c.gearbox;
    }
    // Several of a kind in development: the longest of each counts, and the engine with the most
    // months left is measured against the chassis with the most months left (a smaller bay and a
    // wider engine with fewer months do not meet).
    sql("UPDATE ChassisInfo SET Status = 1, Finished_Turns = 5; UPDATE EngineInfo SET Status = 1, finDate = 7, "
        "width = 50, length = 80; UPDATE GearboxInfo SET Status = 1, Finish_Turns = 2");
    sql("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, Status, Finished_Turns, ChassisMaxEngineWidth, "
        "ChassisMaxEngineLength) VALUES (2, 0, 'Small', 1, 4, 10, 10)");
    sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, Status, finDate, width, length) VALUES "
        "(2, 0, 'Wide', 1, 3, 51, 80)");
    sql("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Name, Status, Finish_Turns) VALUES (2, 0, 'Slow', 1, 9)");
    EXPECT_EQ(gd->tutorialMonthlyWait(false, false), 9);
    car(7, 0, 50, 500);
    sql("UPDATE CarInfo SET Completion_Time = 0.4 WHERE Car_ID = 7");
    // Vehicles: 0.4 months is one, 2.5 three, 2.49 two; designs not active do not count.
    car(5, 0, 50, 500);
    const std::pair<double, int> vehicles[] = {{0.4, 1}, {2.5, 3}, {2.49, 2}, {0, 0}};
    for (auto [left, wait] : vehicles) {
        sql("UPDATE CarInfo SET Completion_Time = " + std::to_string(left) + " WHERE Car_ID = 5");
        EXPECT_EQ(gd->tutorialMonthlyWait(true, false), std::max(wait, 1)) << left << ", beside a vehicle at 0.4";
    }
    sql("UPDATE CarInfo SET Completion_Time = 0 WHERE Car_ID = 7");
    sql("UPDATE CarInfo SET Completion_Time = 4, Status = 0");
    EXPECT_EQ(gd->tutorialMonthlyWait(true, false), 0);
    sql("UPDATE CarInfo SET Completion_Time = 0, Status = 1");  // finished: nothing to wait for
    EXPECT_EQ(gd->tutorialMonthlyWait(true, false), 0);
}

}  // namespace
