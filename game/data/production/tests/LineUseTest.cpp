// The figures of a vehicle's lines at the player's factory in a city, and the player's
// factory in a city as the build windows ask for it.
#include <map>
#include <optional>
#include <vector>

#include "data/testing/MarketWorld.h"

namespace {

class LineUse : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        // The player's factory in city 1: 2 of 5 lines in use.
        sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, CarsInProduction, MaxCarsInProduction, "
            "Finish_Turns) VALUES (4, 0, 1, 2, 5, 0)");
        car(1, 0, 50, 100);
        line(1, 0, 4, 1, 1, 0, 30);
        sql("UPDATE CarManufactor SET Lines = 2, Speed = 1.5, Max_Employees = 40, MaxMonth_Build = 80 WHERE Index_ID = 1");
        // The vehicle's chassis is bought from company 3 (40 in stock); its engine and gearbox are its own.
        sql("UPDATE CarInfo SET Chassis_ID = 1, Engine_ID = 1, Gearbox_ID = 1 WHERE Car_ID = 1");
        sql("UPDATE ChassisInfo SET RebadgeBuyFromCompID = 3, RebadgeBuyInventory = 40 WHERE Chassis_ID = 1");
        sql("UPDATE EngineInfo SET RebadgeBuyFromCompID = -1, RebadgeBuyInventory = 99 WHERE Engine_ID = 1");
        sql("UPDATE GearboxInfo SET RebadgeBuyFromCompID = -1, RebadgeBuyInventory = 99 WHERE Gearbox_ID = 1");
    }
    struct Figures {
        int lines = -9, free = -9, capacity = -9;
        float speed = -9;
        std::int64_t staff = -9, maxBuild = -9, build = -9;
        int chassis = -9, engine = -9, gearbox = -9;
        std::vector<std::int64_t> whole() const {
            return {lines, free, capacity, staff, maxBuild, build, chassis, engine, gearbox};
        }
    };
    Figures read(int car, int city) {
        Figures f;
        gd->getFactoryProductionLineUse(car, 0, city, f.lines, f.free, f.capacity, f.speed, f.staff, f.maxBuild, f.build,
                                        f.chassis, f.engine, f.gearbox);
        return f;
    }
};

// The stock of bought-in designs for the month's production: the player's own, or every rival's
// together; a design that is not bought in (-1) has none; one bought from the player (0) counts.
TEST_F(LineUse, BoughtInStockIsThePlayersOrEveryRivalsTogether) {
    sql("DELETE FROM ChassisInfo; DELETE FROM EngineInfo; DELETE FROM GearboxInfo");
    sql("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, RebadgeBuyFromCompID, RebadgeBuyInventory) VALUES "
        "(11, 0, 1, 5), (12, 1, 0, 6), (13, 0, -1, 7), (14, 2, 1, 8)");
    sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, RebadgeBuyFromCompID, RebadgeBuyInventory) VALUES "
        "(21, 0, 2, 9), (22, 1, -1, 10)");
    sql("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, RebadgeBuyFromCompID, RebadgeBuyInventory) VALUES "
        "(31, 1, 0, 11), (32, 0, 3, 12), (33, 0, -1, 13)");
    using Stock = std::map<int, int>;
    const struct {
        bool player;
        Stock chassis, engines, gearboxes;
    } rows[] = {
        {true, {{11, 5}}, {{21, 9}}, {{32, 12}}},
        {false, {{12, 6}, {14, 8}}, {}, {{31, 11}}},
    };
    for (const auto& r : rows) {
        Stock chassis, engines, gearboxes;
        gd->getComponentInventoriesForProduction(chassis, engines, gearboxes, r.player);
        EXPECT_EQ(chassis, r.chassis) << r.player;
        EXPECT_EQ(engines, r.engines) << r.player;
        EXPECT_EQ(gearboxes, r.gearboxes) << r.player;
    }
    // The month's build is taken off the stock of each part marked used that is bought in: 3 off
    // chassis 11 (2 left) and gearbox 31 (8 left); engine 22 is not bought in and keeps 10; nothing
    // marked, chassis 12, engine 21 and gearbox 32 keep 6, 9 and 12.
    gd->etUpdateAIComponentInventories(3, 11, 22, 31, true, true, true);
    gd->etUpdateAIComponentInventories(3, 12, 21, 32, false, false, false);
    EXPECT_EQ(column("SELECT RebadgeBuyInventory FROM ChassisInfo WHERE Chassis_ID IN (11, 12) ORDER BY Chassis_ID"),
              (std::vector<std::string>{"2", "6"}));
    EXPECT_EQ(column("SELECT RebadgeBuyInventory FROM EngineInfo ORDER BY Engine_ID"),
              (std::vector<std::string>{"9", "10"}));
    EXPECT_EQ(column("SELECT RebadgeBuyInventory FROM GearboxInfo ORDER BY Gearbox_ID"),
              (std::vector<std::string>{"8", "12", "13"}));
}

TEST_F(LineUse, AVehiclesLinesAndTheFactorysFreeLines) {
    struct Case {
        const char* what;
        int car, city;
        std::vector<std::int64_t> figures;
        float speed;
    } cases[] = {
        // Free lines 5 - 2; the bought chassis shows its stock, own parts leave theirs as given.
        {"built there", 1, 1, {2, 3, 5, 40, 80, 30, 40, -9, -9}, 1.5f},
        // Not built: no lines, staff -1; the factory's lines still read; no parts to show.
        {"not built there", 7, 1, {0, 3, 5, -1, -9, -9, -9, -9, -9}, -9.0f},
        // No factory of the player's in the city: only the line figures' starting values.
        {"no factory", 7, 2, {0, -9, -9, -1, -9, -9, -9, -9, -9}, -9.0f},
    };
    for (const Case& c : cases) {
        const Figures f = read(c.car, c.city);
        EXPECT_EQ(f.whole(), c.figures) << c.what;
        EXPECT_FLOAT_EQ(f.speed, c.speed) << c.what;
    }
    // The windows' form of the same figures.
    const GameData::FactoryLineUse use = gd->getFactoryProductionLineUse(1, 1);
    EXPECT_EQ((std::vector<int>{use.lines, use.freeLines, use.maxLines, use.staff, use.target}),
              (std::vector<int>{2, 3, 5, 40, 80}));
    EXPECT_EQ(gd->getFactoryProductionLineUse(7, 1).staff, 0);
}

TEST_F(LineUse, APlayersFactoryInACity) {
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, Finish_Turns) VALUES (5, 0, 2, 3), (6, 1, 3, 0)");
    const std::pair<const char*, std::int64_t> cases[] = {{"1", 4}, {"2", -3}, {"3", 0}, {"x", 0}};
    for (const auto& [city, answer] : cases) {
        EXPECT_EQ(gd->findPlayerFactory(city), std::optional<std::int64_t>(answer)) << city;
        EXPECT_EQ(gd->getFactory(city), answer) << city;
    }
    // A failed read gives no answer, so a city never looks free to build in; getFactory says 0.
    sql("DROP TABLE FactoryInfo");
    EXPECT_EQ(gd->findPlayerFactory("1"), std::nullopt);
    EXPECT_EQ(gd->getFactory("1"), 0);
}

// Closing a company's branches as a whole ends its offers and its marketing and sends its branch
// staff home, the branches themselves kept; another company's are left alone.
TEST_F(LineUse, ClosingACompanysBranchesEndsItsOffersMarketingAndStaff) {
    branch(1, 0, 1);
    branch(2, 1, 2);
    branch(3, 1, 3);
    car(2, 1, 50, 100);
    offer(1, 0, 1, 1, 1, 900);
    offer(2, 1, 2, 2, 2, 900);
    offer(3, 1, 3, 3, 2, 900);
    sql("INSERT INTO Marketing (IndexID, CompanyID, City, NewspaperBudget) VALUES (2, 1, 2, 500), (3, 1, 3, 500)");
    gd->idleTool(1, 1);
    const struct {
        int company;
        const char* left;  // offers / marketing rows / branches / their staff
    } rows[] = {{1, "0/0/2/0"}, {0, "1/1/1/10"}};
    for (const auto& r : rows) {
        const std::string c = std::to_string(r.company);
        EXPECT_EQ(value("SELECT (SELECT COUNT(*) FROM CarDistro WHERE Company_ID = " + c + ") || '/' || (SELECT COUNT(*) "
                        "FROM Marketing WHERE CompanyID = " + c + ") || '/' || (SELECT COUNT(*) || '/' || "
                        "CAST(TOTAL(Employees) AS INTEGER) FROM BranchInfo WHERE Company_ID = " + c + ")"),
                  r.left)
            << r.company;
    }
}

TEST_F(LineUse, ForeignProductionIsIdledAndContractLinesGoWithoutStock) {
    // City 2 lies in Westland, where both companies have their headquarters; the rival no
    // longer counts as active, so it is foreign there.
    sql("UPDATE CompanyList SET ACTIVE = 0 WHERE ID = 1");
    car(2, 1, 50, 100);
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID) VALUES (20, 0, 2), (21, 1, 2), (22, 0, 3)");
    line(20, 0, 20, 2, 1, 5);
    line(21, 1, 21, 2, 2, 6);
    line(22, 1, 21, 2, 3, 0);
    line(23, 0, 22, 3, 1, 7);
    sql("UPDATE CarManufactor SET EngineContract = 1 WHERE Index_ID IN (22, 23)");

    gd->idleTool(2, 2);
    EXPECT_EQ(value("SELECT group_concat(Index_ID) FROM (SELECT Index_ID FROM CarManufactor WHERE City_ID = 2 "
                    "ORDER BY Index_ID)"),
              "20,22");  // the domestic line and the rival's contract line stay
    EXPECT_EQ(value("SELECT TOTAL(Amount) FROM ReserveStorage WHERE CarID = 2 AND CityID = 2"), "6.0");

    gd->removeAllCarsFromFactory(22);
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarManufactor WHERE Factory_ID = 22"), "0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM ReserveStorage WHERE CityID = 3"), "0");  // a contract line's stock is not moved
}

}  // namespace
