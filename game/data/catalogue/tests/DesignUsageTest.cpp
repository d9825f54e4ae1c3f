// Design names taken, next generations and project profits after shared design costs.
#include "data/testing/CatalogueFixture.h"

namespace {

class DesignUsage : public CatalogueFixture {
protected:
    void car(int id, int company, const std::string& name, const std::string& sub, const std::string& base,
             int year = 1950, const std::string& trim = "Std", int royalty = -1) {
        exec("INSERT INTO CarInfo (Car_ID, Company_ID, Name, SubName, BaseName, YearBuilt, Trim, RoyalityModel, "
             "RebadgeBuyFromCompID, ShareSource) VALUES (" + std::to_string(id) + ", " + std::to_string(company) +
             ", '" + name + "', '" + sub + "', '" + base + "', " + std::to_string(year) + ", '" + trim + "', " +
             std::to_string(royalty) + ", -1, -1)");
    }
};

}  // namespace

TEST_F(DesignUsage, VehicleNamesClashOnlyWhereTheModelDoes) {
    car(1, 0, "Arrow", "", "Arrow");
    car(2, 0, "Bolt GT", "GT", "Bolt");
    car(3, 2, "Comet", "", "Comet");             // a rival's own design
    car(4, 2, "Dart", "", "Dart", 1950, "Std", 7);  // a rival's licensed design
    exec("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name) VALUES (1, 3, 'Flathead'), (2, 3, 'Sidevalve ')");
    exec("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name) VALUES (1, 3, 'Ladder')");
    exec("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Name) VALUES (1, 3, 'Crash')");
    struct Case {
        const char* name;
        int kind, company;
        const char *year, *trim, *sub;
        bool taken;
    } cases[] = {
        {"Arrow", 0, 0, "", "", "", true},
        {"Arrow ", 0, 0, "", "", "", true},    // one trailing blank is dropped
        {"Arrow  ", 0, 0, "", "", "", false},  // the second stays
        {"Arrow", 0, 0, "1951", "", "", false},
        {"Arrow", 0, 0, "1950", "Std", "", true},
        {"Arrow", 0, 0, "", "Lux", "", false},
        {"Bolt", 0, 0, "", "", "GT", true},    // "Bolt" + " " + "GT" with the same sub-name
        {"Bolt", 0, 0, "", "", "RS", false},
        {"Bolt", 0, 0, "1950", "Std", "GT", true},  // the year and trim bind the sub-named model too
        {"Bolt", 0, 0, "1951", "", "GT", false},
        {"Bolt", 0, 0, "", "Lux", "GT", false},
        {"Comet", 0, 0, "", "", "", true},     // by name alone
        {"Dart", 4, 0, "", "", "", true},      // base names of any company
        {"Zephyr", 4, 0, "", "", "", false},   // a base name no vehicle has
        {"Flathead", 2, 0, "", "", "", true},  // a rival's engine name is taken too
        {"Flathead", 1, 0, "", "", "", false},
        {"Sidevalve ", 2, 0, "", "", "", true},  // a stored name ending in a blank is taken, with or without it
        {"Sidevalve", 2, 0, "", "", "", true},
        {"Ladder", 1, 0, "", "", "", true},    // chassis, engine and gearbox names each in their own table
        {"Ladder", 3, 0, "", "", "", false},
        {"Crash", 3, 0, "", "", "", true},
        {"Arrow' OR '1'='1", 0, 0, "", "", "", false},
        {"Arrow", 7, 0, "", "", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gd->duplicateNameChecker(c.name, c.kind, c.company, c.year, c.trim, c.sub), c.taken)
            << c.name << " kind " << c.kind;
    EXPECT_TRUE(logged("SELECT COUNT(*) FROM CarInfo WHERE BaseName = 'Dart'"));  // the base-name query is logged
    // Base names: another company's own design counts, a licensed one or our own does not.
    exec("UPDATE CarInfo SET Name = 'Renamed' WHERE Car_ID IN (3, 4)");
    EXPECT_TRUE(gd->duplicateNameChecker("Comet", 0, 0, "", "", ""));
    EXPECT_FALSE(gd->duplicateNameChecker("Comet", 0, 2, "", "", ""));
    EXPECT_FALSE(gd->duplicateNameChecker("Dart", 0, 0, "", "", ""));
    EXPECT_TRUE(gd->duplicateNameChecker("Comet", 0, -1, "", "", ""));
}

TEST_F(DesignUsage, NextGenerationAndProjectProfit) {
    exec("INSERT INTO CarInfo (Car_ID, designcost, Chassis_ID, Engine_ID, Gearbox_ID, HistoricalReportsProjectProfits) "
         "VALUES (1, 500, 10, 20, 30, 2000), (2, 100, 10, 21, 31, 0), (3, 100, 10, 21, 31, 0)");
    exec("INSERT INTO ChassisInfo (Chassis_ID, Design_Cost) VALUES (10, 1000)");
    exec("INSERT INTO EngineInfo (Engine_ID, designcost) VALUES (20, 90)");
    exec("INSERT INTO GearboxInfo (Gearbox_ID, Design_Cost) VALUES (30, 7), (31, 5000)");
    // 2000 - (500 + 1000 / 3 + 90 / 1 + 7 / 1)
    EXPECT_EQ(gd->getSelectedProjectProfits(1), 2000 - (500 + 333 + 90 + 7));
    // Engine 21 has no row: nothing added. 0 - (100 + 333 + 5000 / 2)
    EXPECT_EQ(gd->getSelectedProjectProfits(2), 0 - (100 + 333 + 2500));
    EXPECT_EQ(gd->getSelectedProjectProfits(99), 0);
    // A vehicle without a design cost shares nothing: its chassis has no user to divide by.
    exec("INSERT INTO CarInfo (Car_ID, designcost, Chassis_ID, Engine_ID, Gearbox_ID, HistoricalReportsProjectProfits) "
         "VALUES (4, NULL, 40, 41, 41, 300)");
    exec("INSERT INTO ChassisInfo (Chassis_ID, Design_Cost) VALUES (40, 800)");
    EXPECT_EQ(gd->getSelectedProjectProfits(4), 300);

    EXPECT_EQ(gd->hasNewGen("1"), 0);
    gd->setNewGenerationModelID("1", "3");
    EXPECT_EQ(gd->hasNewGen("1"), 3);
    EXPECT_EQ(gd->hasNewGen("99"), 0);
}

// A sort order is a list of the table's columns: anything else lists nothing and runs no SQL.
TEST_F(DesignUsage, DesignListsTakeOnlyColumnsAsSortOrder) {
    exec("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, Status, Finished_Turns) VALUES "
         "(1, 0, 'B', 1, 0), (2, 0, 'A', 1, 0)");
    struct Case {
        const char* order;
        bool listed;
        long long first;
    } cases[] = {
        {"Name", true, 2},
        {" name desc , Chassis_ID ", true, 1},
        {"Chassis_ID DESC", true, 2},
        {"Name; DELETE FROM ChassisInfo", false, 0},
        {"(SELECT 1)", false, 0},
        {"NoSuchColumn", false, 0},
        {"Name SIDEWAYS", false, 0},
        {"", false, 0},
    };
    for (const auto& c : cases) {
        std::vector<ChassisRecord> list;
        log.clear();
        gd->retrieveChassisForMod(list, c.order);
        EXPECT_EQ(list.size(), c.listed ? 2u : 0u) << c.order;
        EXPECT_EQ(list.empty() ? 0 : list.front().Chassis_ID, c.first) << c.order;
        EXPECT_EQ(logged("is not a list of ChassisInfo columns"), !c.listed) << c.order;
    }
    EXPECT_EQ(value("SELECT COUNT(*) FROM ChassisInfo"), "2");
}

TEST_F(DesignUsage, SalesHistoryCarriesTheRank) {
    exec("INSERT INTO YearlyAutoBreakdown (CarID, Sales, Year) VALUES (1, 50, 1948), (1, 70, 1949), (2, 200, 1949), "
         "(3, 10, 1949)");
    exec("INSERT INTO MonthlyAutoBreakdown (CarID, Sales, Year, Month) VALUES (1, 6, 1949, 11), (4, 9, 1949, 12)");
    struct Case {
        int car;
        bool yearly;
        std::size_t entries;
        std::int64_t rank;
    } cases[] = {
        {2, true, 1, 1}, {1, true, 2, 2}, {3, true, 1, 3},
        {1, false, 1, 2},
        {4, false, 1, 0},  // monthly sales only: unranked
        {9, true, 0, 0},
    };
    for (const auto& c : cases) {
        auto list = gd->getHistoricSalesList(c.car, c.yearly);
        ASSERT_EQ(list.size(), c.entries) << c.car;
        for (const auto& e : list) {
            EXPECT_EQ(e.salesRank, c.rank) << c.car;
            EXPECT_EQ(e.rankedCount, 3) << c.car;
            if (c.yearly) {
                EXPECT_EQ(e.month, 1);
            }
        }
    }
    auto months = gd->getHistoricSalesList(1, false);
    EXPECT_EQ(months.front().sales, 6);
    EXPECT_EQ(months.front().month, 11);
    EXPECT_EQ(months.front().year, 1949);
}
