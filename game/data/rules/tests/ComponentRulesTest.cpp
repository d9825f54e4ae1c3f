// Component unlocks, vehicle restarts and lookups, and the factories' automatic production limits.
#include <gtest/gtest.h>

#include "data/testing/MarketWorld.h"

namespace {

using ComponentRules = MarketWorld;

TEST_F(ComponentRules, UnlocksFollowTheSkillAndStrictYears) {
    sql("UPDATE CompanyList SET DESIGN_CHASSIS = 40, DESIGN_ENGINE = 10, DESIGN_TRANSMISSION = 0 WHERE ID = 0");
    for (const char* table : {"ChassisFrameComponents", "FuelComponents", "GearboxComponents"}) {
        sql(std::string("DELETE FROM ") + table);
        // skill 40 exactly, skill above, introduced this year, ending this year
        sql(std::string("INSERT INTO ") + table + " (Name, Year, Death, SkillReq, playerUnlocked) VALUES "
            "('equal', 1900, 2000, 40, 0), ('above', 1900, 2000, 41, 0), ('new', 1950, 2000, 0, 0), "
            "('ending', 1900, 1950, 0, 0)");
    }
    gd->setComponentUnlocks();
    auto unlocked = [&](const char* table) {
        return column(std::string("SELECT Name FROM ") + table + " WHERE playerUnlocked = 1 ORDER BY Name");
    };
    EXPECT_EQ(unlocked("ChassisFrameComponents"), (std::vector<std::string>{"equal"}));
    EXPECT_TRUE(unlocked("FuelComponents").empty());  // engine skill 10
    sql("UPDATE CompanyList SET DESIGN_ENGINE = 50, DESIGN_TRANSMISSION = 50 WHERE ID = 0");
    gd->setComponentUnlocks();
    EXPECT_EQ(unlocked("FuelComponents"), (std::vector<std::string>{"above", "equal"}));
    EXPECT_EQ(unlocked("GearboxComponents"), (std::vector<std::string>{"above", "equal"}));

    // The skill is compared as six decimals: 4.9999996 reads 5.000000 and reaches a requirement
    // of 5; 4.999999 does not.
    const struct {
        const char* skill;
        bool unlocked;
    } rows[] = {{"4.9999996", true}, {"4.999999", false}};
    for (const auto& r : rows) {
        sql("DELETE FROM ChassisFrameComponents; INSERT INTO ChassisFrameComponents (Name, Year, Death, SkillReq, "
            "playerUnlocked) VALUES ('five', 1900, 2000, 5, 0)");
        sql(std::string("UPDATE CompanyList SET DESIGN_CHASSIS = ") + r.skill + " WHERE ID = 0");
        gd->setComponentUnlocks();
        EXPECT_EQ(unlocked("ChassisFrameComponents").size(), r.unlocked ? 1u : 0u) << r.skill;
    }
}

TEST_F(ComponentRules, RestartedVehicleTakesAFreeNameAndItsCompletionTimeBack) {
    struct Case {
        const char* stored;
        double completion;
        int copies;  // other vehicles of the same year and trim named as the stripped name, then "@" + it
        std::string name;
        std::string completionAfter;
    };
    const Case cases[] = {
        {"Comet*", -5, 0, "Comet", "5"},
        {"Com*et", 0, 1, "@Comet", "0"},
        {"*Comet", 3, 2, "@@Comet", "3"},
    };
    for (const Case& c : cases) {
        sql("DELETE FROM CarInfo");
        car(1, 0, 50, 100, 0);
        sql(std::string("UPDATE CarInfo SET Name = '") + c.stored + "', Completion_Time = " +
            std::to_string(c.completion) + " WHERE Car_ID = 1");
        std::string taken = "Comet";
        for (int i = 0; i < c.copies; ++i, taken = "@" + taken) {
            car(2 + i, 1, 50, 100);
            sql("UPDATE CarInfo SET Name = '" + taken + "' WHERE Car_ID = " + std::to_string(2 + i));
        }
        EXPECT_FALSE(gd->isCarActive(1));
        gd->restartDiscontinuedVehicle(1);
        EXPECT_EQ(value("SELECT Name || ' ' || Status || ' ' || Completion_Time FROM CarInfo WHERE Car_ID = 1"),
                  c.name + " 1 " + c.completionAfter)
            << c.stored;
    }
    EXPECT_TRUE(gd->isCarActive(999));
}

TEST_F(ComponentRules, VehicleLookupsAndUnitCosts) {
    car(1, 0, 50, 100);
    EXPECT_EQ(gd->getVehicleFuelType(1), "Petrol");
    sql("DELETE FROM EngineInfo");
    EXPECT_EQ(gd->getVehicleFuelType(1), "");

    line(1, 0, 1, 1, 1, 0);
    line(2, 0, 2, 2, 1, 0);
    sql("UPDATE CarManufactor SET Unit_Cost = 100 WHERE Index_ID = 1");
    sql("UPDATE CarManufactor SET Unit_Cost = 200 WHERE Index_ID = 2");
    car(2, 0, 50, 777);  // no lines: keeps its cost
    gd->averageUnitCosts();
    EXPECT_EQ(column("SELECT unitcost FROM CarInfo ORDER BY Car_ID"), (std::vector<std::string>{"150", "777"}));
    // Whatever the cost held, the vehicle ends with the average, stored as a whole number
    // where it is one.
    struct Held {
        const char* cost;
        int second;  // the other line's cost: the average is (100 + second) / 2
        const char* stored;
    } held[] = {
        {"150", 200, "integer:150"},    {"150.0", 200, "integer:150"}, {"NULL", 200, "integer:150"},
        {"'none'", 200, "integer:150"}, {"150", 201, "real:150.5"},    {"150.5", 201, "real:150.5"},
        {"150.5", 200, "integer:150"},  {"-3", 200, "integer:150"},
    };
    for (const Held& h : held) {
        sql(std::string("UPDATE CarInfo SET unitcost = ") + h.cost + " WHERE Car_ID = 1");
        sql("UPDATE CarManufactor SET Unit_Cost = " + std::to_string(h.second) + " WHERE Index_ID = 2");
        gd->averageUnitCosts();
        EXPECT_EQ(value("SELECT typeof(unitcost) || ':' || unitcost FROM CarInfo WHERE Car_ID = 1"), h.stored) << h.cost;
    }
    EXPECT_EQ(value("SELECT unitcost FROM CarInfo WHERE Car_ID = 2"), "777");

    EXPECT_TRUE(gd->hasSubComponent("Petrol", GameData::ComponentTable::Fuel));
    EXPECT_FALSE(gd->hasSubComponent("Petrol'; --", GameData::ComponentTable::Fuel));
    auto coordinates = gd->getCityCoordinateMap();
    EXPECT_EQ(coordinates.size(), static_cast<std::size_t>(number("SELECT COUNT(*) FROM CitiesInfo")));
}

TEST_F(ComponentRules, FactoryLimitsReadStoreAndRemoveWhatTheyNoLongerAllow) {
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, Creator_ID, APMarqueLimit, APModelLimit) VALUES "
        "(1, 0, 1, 0, 0, '0,12,15'), (2, 0, 2, 1, 1, '0,12'), (3, 0, 3, 0, 0, '0,12'), (4, 0, 3, 0, 0, '0,12,')");
    for (int id : {12, 13, 15}) car(id, 0, 50, 100);
    int marque = 9, region = 9;
    auto cars = gd->getFactoryModelLimitsForEditing(1, marque, region);
    ASSERT_EQ(cars.size(), 2u);
    EXPECT_EQ(cars[0].Car_ID, 12);
    EXPECT_EQ(cars[1].Car_ID, 15);
    EXPECT_EQ(marque, 0);
    EXPECT_EQ(region, 0);

    struct Case {
        std::vector<int> factories;
        int marque;
        std::size_t cars;
    };
    const Case cases[] = {
        {{2, 3}, -2, 1},  // marque limits differ, the same model list
        {{1, 3}, 0, 0},   // model lists differ
        {{3, 4}, 0, 0},   // the same car in texts that differ: compared as texts
        {{42}, -1, 0},    // no factory found
    };
    for (const Case& c : cases) {
        auto shared = gd->getFactoryModelLimitsForEditing(c.factories, marque, region);
        EXPECT_EQ(marque, c.marque);
        EXPECT_EQ(shared.size(), c.cars);
    }

    line(1, 0, 1, 1, 12, 0);
    line(2, 0, 1, 1, 13, 0);
    line(3, 0, 1, 1, 15, 0);
    branch(1, 0, 1);
    offer(1, 0, 1, 1, 12, 1000);
    sql("UPDATE CarDistro SET DistrictLock = 1, DistrictName = 'North'");
    gd->setAutoProductionFactoryRestrictions(1, 0, 1, "0,12,15");
    EXPECT_EQ(column("SELECT Car_ID FROM CarManufactor ORDER BY Car_ID"), (std::vector<std::string>{"12", "15"}));
    EXPECT_EQ(value("SELECT APRegionRestricted FROM CompanyList WHERE ID = 0"), "1");
    EXPECT_EQ(value("SELECT MaxDistance || ' ' || DistrictLock || ' ' || DistrictName FROM CarDistro"), "25000 0 ");

    // The creator marque (the player's company, named "Player Motors") has no cars of its trim.
    gd->setAutoProductionFactoryRestrictions(1, 1, 0, "0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarManufactor"), "0");

    // Once a car bears the marque's name only its line stays, whatever the model list; the branches keep
    // their shipping inheritance under the marque limit and lose it under a model list.
    line(4, 0, 1, 1, 12, 0);
    line(5, 0, 1, 1, 13, 0);
    sql("UPDATE CarInfo SET Trim = 'Player Motors' WHERE Car_ID = 12; UPDATE BranchInfo SET InheritShipping = 1");
    gd->setAutoProductionFactoryRestrictions(1, 1, 0, "0,13");
    EXPECT_EQ(column("SELECT Car_ID FROM CarManufactor"), (std::vector<std::string>{"12"}));
    EXPECT_EQ(value("SELECT APMarqueLimit || ' ' || APModelLimit FROM FactoryInfo WHERE Factory_ID = 1"), "1 0,13");
    EXPECT_EQ(value("SELECT InheritShipping FROM BranchInfo"), "1");
    gd->setAutoProductionFactoryRestrictions(1, 0, 0, "0,13");
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarManufactor"), "0");
    EXPECT_EQ(value("SELECT InheritShipping FROM BranchInfo"), "0");
}

}  // namespace
