// The player's supply contract production: contract lines in a factory, whether any
// contract lacks production, the production reports, and outsourced supply.
#include "data/testing/MarketWorld.h"

namespace {

class SupplyContractLines : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        // The player's factory in city 1: quality 60, speed 50, efficiency 50, wear 10, tooled 1900.
        sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, QualityVAL, SpeedVAL, EfficentcyVAL, EquipWearVAL, "
            "ToolYears, MaxCarsInProduction, CarsInProduction, Finish_Turns) VALUES (5, 0, 1, 60, 50, 50, 10, 1900, 10, "
            "3, 0)");
        sql("UPDATE EngineInfo SET manureq = 29, unitcost = 140");
        for (auto [id, text] : std::initializer_list<std::pair<int, const char*>>{
                 {12463, "{0}/{1}/{2}"}, {14809, "none"}, {11034, "covered"}, {11035, "no demand"},
                 {11041, "{0} left"}, {14469, "{0} short"}, {3471, "{0} ({1})"}, {3472, "{0} a month"}})
            services->words[id] = text;
    }
    // A running contract of the player: engine 1 unless another type and unit are given.
    void contract(int id, int projectId, int perMonth, int needed, int moved = 0, int type = 2, int unit = 1,
                  int active = 1) {
        sql("INSERT INTO ContractsGranted (IndexID, CompID, ProjectID, ProjectName, CustomerName, UnitID, RequestType, "
            "UnitPrice, UnitsMovedMonth, UnitsMovedTotal, UnitsNeeded, Active, FleetType, UnitsNeededPerMonth) VALUES (" +
            std::to_string(id) + ", 0, " + std::to_string(projectId) + ", 'Six supply', 'Rival Works', " +
            std::to_string(unit) + ", " + std::to_string(type) + ", 90, " + std::to_string(perMonth) + ", " +
            std::to_string(moved) + ", " + std::to_string(needed) + ", " + std::to_string(active) + ", 2, " +
            std::to_string(perMonth) + ")");
    }
    void engineLine(int index, int city, int amount) {
        sql("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Engine_ID, EngineContract, Lines, "
            "ComponentContructionAmount) VALUES (" + std::to_string(index) + ", 0, " + std::to_string(city) + ", 5, 1, 1, 1, " +
            std::to_string(amount) + ")");
    }
};

TEST_F(SupplyContractLines, ContractLineOutputFollowsTheFactory) {
    struct Case {
        int quality, requirement, speed, efficiency, wear, toolYears, amount;
    } cases[] = {
        {60, 29, 50, 50, 10, 1900, 1870},  // 60 / 30 x 10 x (50 + 50 - 10 + 1900 - 1899) = 1,820, plus 50
        {0, 29, 50, 50, 10, 1900, 50},     // no quality: the floor
        {60, 29, 0, 0, 2, 1900, 50},       // a bracket below 0 adds nothing
        {45, 8, 10, 10, 0, 1900, 1100},    // 45 / 9 x 210 = 1,050, plus 50
        {60, 0, 50, 50, 10, 1900, 54650},  // a requirement of 0: 60 / 1 x 910 = 54,600, plus 50
        {60, -1, 50, 50, 10, 1900, 50},    // a requirement of -1 would divide by 0: the floor alone
        {60, -2, 50, 50, 10, 1900, 50},    // 60 / -1 x 910 = -54,600: nothing added
        {60, -3, 0, 0, 2, 1900, 350},      // 60 / -2 x -10 = 300, plus 50
        {7, 2, 0, 0, 0, 1900, 73},         // 7 / 3 x 10 = 23.3, cut to 23, plus 50
        {1000000, 0, 1000, 1000, 0, 1900, 1000000050},  // 1,000,000 x 20,010 held at 1,000,000,000, plus 50
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameData::contractLineAmount(c.quality, c.requirement, c.speed, c.efficiency, c.wear, c.toolYears),
                  c.amount)
            << c.quality << "/" << c.requirement;
}

TEST_F(SupplyContractLines, AWonContractIsAssignedToAFactoryUntilItsNeedIsCovered) {
    contract(3, -7, 2000, 24000);  // a deal contract: no request behind it
    EXPECT_EQ(gd->getUnassignedContract(0), 1);
    ContractListItem item = GameData::copyContractListItem(gd->getUnassignedEngineContractAfterYouJustWin(3));
    EXPECT_EQ(item.ProjectName + "|" + item.CustomerName + "|" + std::to_string(item.WinningContractorID) + "|" +
                  std::to_string(item.RequestType) + "|" + std::to_string(item.UnitsPerMonth),
              "Six supply|Rival Works|3|2|2000");
    gd->assignEngineContractToFactory(0, item, 1);
    EXPECT_EQ(value("SELECT Company_ID || '|' || City_ID || '|' || Factory_ID || '|' || Engine_ID || '|' || EngineContract "
                    "|| '|' || Lines || '|' || Manu_Req || '|' || Unit_Cost || '|' || CurrentMonth_Build || '|' || "
                    "ComponentContructionAmount FROM CarManufactor"),
              "0|1|5|1|1|1|3|140|2000|1870");
    EXPECT_EQ(value("SELECT CarsInProduction FROM FactoryInfo WHERE Factory_ID = 5"), "1");
    EXPECT_EQ(gd->getUnassignedContract(0), 1) << "1,870 a month does not cover 2,000";

    gd->assignEngineContractToFactory(0, item, 1);
    EXPECT_EQ(gd->getUnassignedContract(0), 0);
    bool over = false;
    EXPECT_EQ(gd->getEngineContractProductionInfo(0, 1, over), "3,740/24,000/2,000");
    EXPECT_TRUE(over);

    gd->removeContractedEngineFromFactory(5, 1);
    EXPECT_EQ(value("SELECT group_concat(Index_ID) FROM CarManufactor"), "2");
    EXPECT_EQ(value("SELECT CarsInProduction FROM FactoryInfo WHERE Factory_ID = 5"), "1");
    EXPECT_EQ(gd->getUnassignedContract(0), 1);

    EXPECT_EQ(gd->getContractPullLocation(3), "-1");
    gd->updateContractPullLocation(3, 2);
    EXPECT_EQ(gd->getContractPullLocation(3), "2");
    EXPECT_EQ(gd->getContractPullLocation(99), "-1");
}

// A line of 40 engines a month against a need of 39, 40 and 41: over-produced only above the need.
// Only running contracts count: an ended one (Active 0) and one offered for renewal (-1) add nothing.
TEST_F(SupplyContractLines, AProductionReportIsOverOnlyAboveTheNeed) {
    engineLine(1, 1, 40);
    struct Case {
        int need;
        const char* text;
        bool over;
    } cases[] = {{39, "40/1,200/39", true}, {40, "40/1,200/40", false}, {41, "40/1,200/41", false}};
    for (const auto& c : cases) {
        sql("DELETE FROM ContractsGranted");
        contract(1, 8, c.need, 1500, 300);
        contract(2, 9, 500, 9000, 0, 2, 1, 0);
        contract(3, 10, 500, 9000, 0, 2, 1, -1);
        bool over = !c.over;
        EXPECT_EQ(gd->getEngineContractProductionInfo(0, 1, over), c.text) << c.need;
        EXPECT_EQ(over, c.over) << c.need;
    }
    // The chassis (request types 6 and 8) and gearbox (7 and 9) reports count their own lines and contracts
    // only: 30 chassis a month of chassis 1 against 25 (6) + 10 (8), 50 gearboxes of gearbox 1 against 45
    // (7) + 4 (9); the engine line and the engine contract count for neither.
    sql("DELETE FROM ContractsGranted");
    sql("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Chassis_ID, ChassisContract, Lines, "
        "ComponentContructionAmount) VALUES (2, 0, 1, 5, 1, 1, 1, 30)");
    sql("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Gearbox_ID, GearboxContract, Lines, "
        "ComponentContructionAmount) VALUES (3, 0, 1, 5, 1, 1, 1, 50)");
    contract(1, 8, 39, 1500, 300);
    contract(2, 9, 25, 1000, 100, 6);
    contract(3, 10, 10, 500, 0, 8);
    contract(4, 11, 45, 900, 0, 7);
    contract(5, 12, 4, 40, 4, 9);
    bool over = false;
    EXPECT_EQ(gd->getChassisContractProductionInfo(0, 1, over), "30/1,400/35");
    EXPECT_FALSE(over);
    EXPECT_EQ(gd->getGearboxContractProductionInfo(0, 1, over), "50/936/49");
    EXPECT_TRUE(over);
}

// A line of 40 engines a month in a city under government 1 against the month's need of the running
// contracts: covered below 40, short by the difference from 40 on (0 short at exactly 40). An ended
// contract (Active 0) adds neither need nor units left.
TEST_F(SupplyContractLines, AnUnfilledDemandCountsOnlyRunningContracts) {
    sql("UPDATE CitiesInfo SET City_GOVERN = 1");
    engineLine(1, 1, 40);
    struct Case {
        int need;
        const char* text;
    } cases[] = {{39, "covered\n1,200 left"}, {40, "0 short\n1,200 left"}, {41, "1 short\n1,200 left"}};
    for (const auto& c : cases) {
        sql("DELETE FROM ContractsGranted");
        contract(1, 8, c.need, 1500, 300);
        contract(2, 9, 500, 9000, 0, 2, 1, 0);
        EXPECT_EQ(gd->unfilledContractDemand(1, 1, 0), c.text) << c.need;
    }
}

// A running contract is unassigned while its unit's monthly deliveries of running contracts are
// above the lines' output: 1,870 a month covers 1,870 and not 1,871; an ended contract's deliveries
// (Active 0) count for nothing.
TEST_F(SupplyContractLines, AContractIsUnassignedOnlyWhileRunningDeliveriesExceedTheLines) {
    engineLine(1, 1, 1870);
    struct Case {
        const char* what;
        int secondActive;  // a second contract of the same engine moving 1 a month; -2: none
        int unassigned;
    } cases[] = {{"covered", -2, 0}, {"an ended second contract", 0, 0}, {"a running second contract", 1, 1}};
    for (const auto& c : cases) {
        sql("DELETE FROM ContractsGranted");
        contract(1, 8, 1870, 24000);
        if (c.secondActive != -2) contract(2, 9, 1, 24000, 0, 2, 1, c.secondActive);
        EXPECT_EQ(gd->getUnassignedContract(0), c.unassigned) << c.what;
    }
}

TEST_F(SupplyContractLines, ARequestContractCarriesItsRequestsLimits) {
    sql("INSERT INTO ContractRequests (IndexID, Catagory, ProjectName, CustomerName, CountryLimit, UnitsPerMonth, "
        "chassisMaxLength, gearboxTypeLimit, InductionLimit) VALUES (8, 'Engine', 'Fleet', 'Post', '3', 50, 400, 'Manual', "
        "'Turbo')");
    contract(4, 8, 50, 600);
    contract(5, 9, 50, 600, 0, 1, 7);  // a vehicle contract is not listed
    const ContractListItem one = gd->getUnassignedEngineContractAfterYouJustWin(4);
    // The single lookup reads the induction limit and not the component limits; the list the other way round.
    EXPECT_EQ(one.ProjectName + "|" + std::to_string(one.CountryLimit) + "|" + one.InductionLimit + "|" +
                  std::to_string(one.chassisMaxLength) + "|" + one.gearboxTypeLimit,
              "Fleet|3|Turbo|0|");
    const auto list = gd->getListOfUnassignedEngineContractAfterYouJustWin();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front().chassisMaxLength, 400);
    EXPECT_EQ(list.front().gearboxTypeLimit, "Manual");
    EXPECT_EQ(list.front().InductionLimit, "");
    const ContractListItem vehicle = gd->getUnassignedEngineContractAfterYouJustWin(5);
    EXPECT_EQ(vehicle.ProjectID, 0);
    EXPECT_EQ(vehicle.ProjectName, "");
}

TEST_F(SupplyContractLines, AVehicleContractCountsLinesAndStoredStock) {
    car(7, 0, 60, 100);
    contract(6, 9, 100, 1200, 0, 1, 7);
    struct Case {
        int maxBuild, reserve, stored, unassigned;
    } cases[] = {{40, 0, 0, 1}, {40, 30, 30, 0}, {40, 30, 29, 1}};
    for (const auto& c : cases) {
        sql("DELETE FROM CarManufactor; DELETE FROM ReserveStorage");
        line(1, 0, 5, 1, 7, c.reserve);
        sql("UPDATE CarManufactor SET MaxMonth_Build = " + std::to_string(c.maxBuild));
        storage(1, 1, 1, 7, c.stored);  // a rival's stock of the car counts too
        EXPECT_EQ(gd->getUnassignedContract(0), c.unassigned) << c.reserve << "/" << c.stored;
    }
}

TEST_F(SupplyContractLines, UnfilledDemandCountsLinesByTheirCitysGovernment) {
    sql("UPDATE CitiesInfo SET City_GOVERN = 0 WHERE City_ID = 2; UPDATE CitiesInfo SET City_GOVERN = -1 WHERE City_ID = 3");
    struct Case {
        const char* name;
        int need;
        const char* text;
    } cases[] = {
        // Lines of 5 and 20 in city 2 (half each, truncated: 2, then 12), 9 in city 3 (nothing), 3 in city 1.
        {"short by two", 17, "2 short\n1,200 left"},
        {"exactly covered", 15, "0 short\n1,200 left"},
        {"covered", 14, "covered\n1,200 left"},
        {"no demand", 0, "no demand"},
    };
    engineLine(1, 2, 5);
    engineLine(2, 2, 20);
    engineLine(3, 3, 9);
    engineLine(4, 1, 3);
    for (const auto& c : cases) {
        sql("DELETE FROM ContractsGranted");
        if (c.need > 0) contract(1, 8, c.need, 1500, 300);
        EXPECT_EQ(gd->unfilledContractDemand(1, 1, 0), c.text) << c.name;
    }
    EXPECT_EQ(gd->unfilledContractDemand(7, 1, 0), "no demand");
    EXPECT_EQ(gd->unfilledContractDemand(4, 1, 0), "no demand");
    EXPECT_EQ(gd->unfilledContractDemand(-1, 1, 0), "no demand");

    const auto cities = gd->getEngineContractsFactoriesThatAreProducingIt(2, 1);
    ASSERT_EQ(cities.size(), 4u);
    EXPECT_EQ(cities.back().first, 3);
    EXPECT_EQ(cities.front().second, "3 a month - " + value("SELECT City_NAME || ' (' || City_COUNTRY || ')' FROM "
                                                              "CitiesInfo WHERE City_ID = 1"));
    EXPECT_TRUE(gd->getEngineContractsFactoriesThatAreProducingIt(1, 1).empty());

    // A new line in city 1: 1,870 a month; the production of engine 1 is 5 + 20 + 9 + 3 = 37, its need 9.
    contract(1, 8, 9, 1500, 300);
    int freeLines = -5, amount = 0;
    std::int64_t produced = 0, needed = 0, remaining = 0, shortfall = 0;
    std::list<std::string> names;
    gd->getEngineContractsAtFactory(1, 0, 1, 2, freeLines, amount, produced, needed, remaining, shortfall, names);
    EXPECT_EQ(std::to_string(freeLines) + "|" + std::to_string(amount) + "|" + std::to_string(produced) + "|" +
                  std::to_string(needed) + "|" + std::to_string(remaining) + "|" + std::to_string(shortfall),
              "7|1870|37|9|1200|-28");
    EXPECT_EQ(names, std::list<std::string>{"Six"});
    freeLines = -5;
    gd->getEngineContractsAtFactory(3, 0, 1, 2, freeLines, amount, produced, needed, remaining, shortfall, names);
    EXPECT_EQ(freeLines, -5) << "no factory of the player there";
    EXPECT_EQ(amount, 50);
    // A vehicle's request type is no component kind: requirement 1, so 60 / 2 x 910 = 27,300, plus 50;
    // the figures handed in stay and their shortfall is worked.
    produced = 37, needed = 9, remaining = 1, shortfall = 0;
    names.clear();
    gd->getEngineContractsAtFactory(1, 0, 1, 1, freeLines, amount, produced, needed, remaining, shortfall, names);
    EXPECT_EQ(std::to_string(freeLines) + "|" + std::to_string(amount) + "|" + std::to_string(produced) + "|" +
                  std::to_string(needed) + "|" + std::to_string(remaining) + "|" + std::to_string(shortfall),
              "7|27350|37|9|1|-28");
    EXPECT_TRUE(names.empty());

    // The last selector, 3, is the gearboxes: a gearbox line of 6 in city 1 against a need of 10.
    sql("DELETE FROM ContractsGranted");
    sql("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Gearbox_ID, GearboxContract, Lines, "
        "ComponentContructionAmount) VALUES (9, 0, 1, 5, 1, 1, 1, 6)");
    contract(1, 8, 10, 1500, 300, 9);
    EXPECT_EQ(gd->unfilledContractDemand(3, 1, 0), "4 short\n1,200 left");
}

TEST_F(SupplyContractLines, ASupplyContractRunsFromAssignmentToTermination) {
    // The rival buys 1,200 units of the player's engine, 100 a month; a factory without
    // quality builds 50 a month on a contract line, so it takes two lines.
    sql("UPDATE CompanyList SET HQ_ID = 1 WHERE ID = 0");
    sql("UPDATE EngineInfo SET RebadgeSellPrice = 90");
    sql("UPDATE FactoryInfo SET QualityVAL = 0");
    std::int64_t design = 1;
    ASSERT_TRUE(gd->contractImplement(true, design, 2, 0, 0, 1, false, false, 1200, "", "Their Six"));
    const std::string contract = value("SELECT IndexID FROM ContractsGranted");
    const ContractListItem won = gd->getUnassignedEngineContractAfterYouJustWin(std::stoi(contract));
    gd->assignEngineContractToFactory(0, won, 1);
    EXPECT_EQ(gd->getUnassignedContract(0), 1);
    gd->assignEngineContractToFactory(0, won, 1);
    EXPECT_EQ(gd->getUnassignedContract(0), 0);
    for (int month = 1; month <= 3; ++month) {
        gd->currentTurn = month;
        gd->processContractShipping();
        EXPECT_EQ(value("SELECT UnitsMovedTotal FROM ContractsGranted"), std::to_string(100 * month)) << month;
        EXPECT_EQ(value("SELECT RebadgeBuyInventory FROM EngineInfo WHERE Engine_ID = 2"), std::to_string(100 * month))
            << month << ": the buyer's copy receives them";
    }
    // The buyer orders 600 more: 900 in all, 51 a month.
    ASSERT_TRUE(gd->orderMoreOutsourcedUnits(1, 2, 600));
    EXPECT_EQ(value("SELECT UnitsNeeded || '|' || UnitsNeededPerMonth FROM ContractsGranted"), "900|51");
    // The player breaks it: the penalty is booked and the line stops holding the factory.
    sql("UPDATE ContractsGranted SET Penalty = 7500");
    ASSERT_TRUE(gd->terminateContract(0, std::stoi(contract), 7500, "Their Six", "Rival Works"));
    EXPECT_EQ(value("SELECT Active FROM ContractsGranted"), "0");
    EXPECT_EQ(number("SELECT TOTAL(Cost) FROM MiscExpenditures WHERE CostType = 'BreachContract'"), 7500);
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarManufactor"), "0");
    EXPECT_EQ(value("SELECT CarsInProduction FROM FactoryInfo WHERE Factory_ID = 5"), "0");
    EXPECT_EQ(value("SELECT Status FROM EngineInfo WHERE Engine_ID = 2"), "0") << "the buyer's copy leaves use";
}

// The month's output of each component's contract lines goes to its contracts: lines outside
// cities at war, a line in a city at war only for a company headquartered in its country
// (the player's is in city 2), a line on two contracts for both, part units summed as they stand.
TEST_F(SupplyContractLines, EachComponentsContractsTakeTheMonthsOutputOfItsLines) {
    struct Case {
        const char* war;  // cities at war
        bool halves;      // the chassis lines hold 2.5 and 2.5, else 2 and 3
        int engines, gearboxes, chassis;
    } cases[] = {
        {"0", false, 1092, 10, 5},  // 30 + 45 + 10 + 1,000 + 7
        {"0", true, 1092, 10, 5},
        {"3", false, 92, 10, 5},      // the southern line stands still
        {"2, 3", false, 92, 10, 5},   // the northern line counts for the northern company
        {"2, 3", true, 92, 10, 5},
        {"1, 2, 3", false, 92, 10, 5},  // every northern line through its company's country alone
    };
    sql("UPDATE CitiesInfo SET City_COUNTRY = 'North' WHERE City_ID IN (1, 2)");
    sql("UPDATE CitiesInfo SET City_COUNTRY = 'South' WHERE City_ID = 3");
    for (const Case& c : cases) {
        sql("DELETE FROM CarManufactor; DELETE FROM ContractsGranted; DELETE FROM MiscExpenditures");
        sql("UPDATE CitiesInfo SET City_GOVERN = CASE WHEN City_ID IN (" + std::string(c.war) + ") THEN -1 ELSE 1 END");
        const std::string half = c.halves ? "2.5" : "2";
        const std::string other = c.halves ? "2.5" : "3";
        sql("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Engine_ID, Chassis_ID, Gearbox_ID, "
            "EngineContract, ChassisContract, GearboxContract, Lines, ComponentContructionAmount) VALUES "
            "(1, 0, 1, 5, 1, 0, 0, 1, 0, 0, 1, 30), (2, 0, 1, 5, 1, 0, 0, 1, 0, 0, 1, 45), "
            "(3, 0, 1, 5, 1, 0, 4, 1, 0, 1, 1, 10), (4, 0, 3, 5, 1, 0, 0, 1, 0, 0, 1, 1000), "
            "(5, 0, 2, 5, 1, 0, 0, 1, 0, 0, 1, 7), (6, 0, 1, 5, 0, 5, 0, 0, 1, 0, 1, " + half + "), "
            "(7, 0, 1, 5, 0, 5, 0, 0, 1, 0, 1, " + other + "), (8, 1, 1, 5, 1, 0, 0, 0, 0, 0, 1, 500)");
        contract(1, 8, 100000, 1000000);               // engine 1
        contract(2, 8, 100000, 1000000, 0, 9, 4);      // gearbox 4
        contract(3, 8, 100000, 1000000, 0, 6, 5);      // chassis 5
        gd->processContractShipping();
        EXPECT_EQ(column("SELECT UnitsSoldThisMonth FROM ContractsGranted ORDER BY IndexID"),
                  (std::vector<std::string>{std::to_string(c.engines), std::to_string(c.gearboxes),
                                            std::to_string(c.chassis)}))
            << c.war << (c.halves ? " halves" : "");
    }
}

// A design bought in whose stock is unknown (-1) starts the month's deliveries from none; a
// design of one's own keeps its -1, a known stock stands.
TEST_F(SupplyContractLines, ABoughtInDesignsUnknownStockStartsFromNone) {
    for (const char* table : {"ChassisInfo (Chassis_ID", "EngineInfo (Engine_ID", "GearboxInfo (Gearbox_ID"})
        sql(std::string("INSERT INTO ") + table + ", Company_ID, RebadgeBuyFromCompID, RebadgeBuyInventory) VALUES "
            "(50, 1, 0, -1), (51, 1, -1, -1), (52, 0, 1, 5), (53, 1, 2, -1)");
    for (int id : {50, 51, 52, 53}) car(id, 1, 50, 100);
    sql("UPDATE CarInfo SET RebadgeBuyFromCompID = 0, RebadgeBuyInventory = -1 WHERE Car_ID = 50");
    sql("UPDATE CarInfo SET RebadgeBuyFromCompID = -1, RebadgeBuyInventory = -1 WHERE Car_ID = 51");
    sql("UPDATE CarInfo SET RebadgeBuyFromCompID = 1, RebadgeBuyInventory = 5 WHERE Car_ID = 52");
    sql("UPDATE CarInfo SET RebadgeBuyFromCompID = 2, RebadgeBuyInventory = -1 WHERE Car_ID = 53");
    gd->processContractShipping();
    for (const char* table : {"ChassisInfo WHERE Chassis_ID", "EngineInfo WHERE Engine_ID", "GearboxInfo WHERE Gearbox_ID",
                              "CarInfo WHERE Car_ID"})
        EXPECT_EQ(column(std::string("SELECT RebadgeBuyInventory FROM ") + table + " >= 50 ORDER BY 1"),
                  (std::vector<std::string>{"-1", "0", "0", "5"}))
            << table;
}

TEST_F(SupplyContractLines, MemoLinesNameTheUnitsThePlayersContractsNeed) {
    services->words[5000] = "{0}: {1}/{2} {3}";
    services->words[2238] = "vehicle";
    services->words[661] = "engine";
    car(7, 0, 60, 100);
    contract(1, 8, 100, 1200, 300);            // engine 1: 100 a month, 900 to go
    contract(2, 9, 50, 3000, 0);               // engine 1 again: the unit's contracts add up
    contract(3, 9, 40, 480, 0, 1, 7);          // the player's vehicle
    contract(4, 9, 40, 480, 0, 2, 99);         // not one of the player's designs: no line
    contract(5, 9, 40, 480, 0, 2, 1, 0);       // ended: no line
    EXPECT_EQ(gd->getPlayerContractsNeededStringForMemos(), "1949 T Model7: 40/480 vehicle\nSix: 150/3,900 engine\n");
    sql("DELETE FROM ContractsGranted");
    EXPECT_EQ(gd->getPlayerContractsNeededStringForMemos(), "");
}

class OutsourcedSupply : public SupplyContractLines {
protected:
    void SetUp() override {
        SupplyContractLines::SetUp();
        // The player's copy (engine 2) bought in from the rival's engine 1, 300 of 1,000 delivered.
        sql("UPDATE EngineInfo SET Company_ID = 1");
        sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, Status, RebadgeBuyFromCompID, RebadgeBuyPrice, "
            "RebadgeBuyInventory) VALUES (2, 0, 'Bought Six', 1, 1, 90, 40), (3, 0, 'Old Six', 0, 1, 80, 0), "
            "(4, 0, 'Own Six', 1, -1, -1, 0)");
        sql("INSERT INTO ContractsGranted (IndexID, CompID, ProjectID, UnitID, RequestType, UnitsMovedTotal, UnitsNeeded, "
            "Active, UnitsNeededPerMonth, NoRenewl) VALUES (1, 1, -2, 1, 2, 300, 1000, 1, 84, 0), "
            "(2, 1, -3, 1, 2, 10, 50, 1, 5, 0)");
    }
};

TEST_F(OutsourcedSupply, ThePlayerSeesOrdersMoreAndEndsItsPurchases) {
    std::list<int> ids;
    std::list<std::string> names;
    gd->getOutsourcedComponentLists(0, 1, ids, names);
    EXPECT_EQ(ids, (std::list<int>{2, 3})) << "a design out of use is listed while a running contract supplies it";
    EXPECT_EQ(names, (std::list<std::string>{"Bought Six", "Old Six"}));

    std::string supplier;
    int needed = 0, moved = 0, price = 0, perMonth = 0;
    std::int64_t stock = 0;
    bool noRenewal = true, gone = true;
    gd->getOutsourcedContractInfo(1, 2, supplier, needed, moved, stock, price, noRenewal, gone, perMonth);
    EXPECT_EQ(supplier + "|" + std::to_string(needed) + "|" + std::to_string(moved) + "|" + std::to_string(stock) + "|" +
                  std::to_string(price) + "|" + std::to_string(perMonth),
              "Rival Works|1000|300|40|90|84");
    EXPECT_FALSE(noRenewal);
    EXPECT_FALSE(gone);

    ASSERT_TRUE(gd->terminateOutsourcedContract(1, 2));
    EXPECT_EQ(value("SELECT Active || '|' || NoRenewl FROM ContractsGranted WHERE IndexID = 1"), "0|1");
    EXPECT_EQ(value("SELECT Status FROM EngineInfo WHERE Engine_ID = 2"), "1") << "the bought-in design stays in use";

    struct Case {
        int units;
        const char* after;  // Active | NoRenewl | UnitsNeeded | UnitsMovedMonth | UnitsNeededPerMonth
    } cases[] = {{100, "1|0|400|9|9"}, {0, "1|0|300|1|1"}, {24, "1|0|324|3|3"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(gd->orderMoreOutsourcedUnits(1, 2, c.units));
        EXPECT_EQ(value("SELECT Active || '|' || NoRenewl || '|' || UnitsNeeded || '|' || UnitsMovedMonth || '|' || "
                        "UnitsNeededPerMonth FROM ContractsGranted WHERE IndexID = 1"),
                  c.after)
            << c.units;
    }
    // An order below 0 or above 100,000,000 units is refused and changes nothing.
    for (int units : {-1, 100000001}) {
        EXPECT_FALSE(gd->orderMoreOutsourcedUnits(1, 2, units)) << units;
        EXPECT_EQ(value("SELECT UnitsNeeded || '|' || UnitsMovedMonth FROM ContractsGranted WHERE IndexID = 1"), "324|3")
            << units;
    }
    EXPECT_FALSE(gd->terminateOutsourcedContract(4, 2));
    EXPECT_FALSE(gd->isLicensedVehicle(7));
    car(7, 0, 60, 100);
    // Licensed from a company (0 and up); -1 is the player's own design.
    for (auto [company, licensed] : {std::pair{1, true}, std::pair{0, true}, std::pair{-1, false}}) {
        sql("UPDATE CarInfo SET RoyalityComp = " + std::to_string(company) + " WHERE Car_ID = 7");
        EXPECT_EQ(gd->isLicensedVehicle(7), licensed) << company;
    }
}

// Ending a bought-in vehicle's supply (kind 3) ends its contract and takes the military mark off every
// vehicle no running military fleet contract of type 0 or 1 still wants; the others keep it.
TEST_F(OutsourcedSupply, EndingABoughtInVehicleClearsTheMarksNoMilitaryContractWants) {
    car(7, 0, 60, 100);
    car(8, 0, 60, 100);
    sql("UPDATE CarInfo SET MilContract = 1");
    sql("INSERT INTO ContractsGranted (IndexID, CompID, ProjectID, UnitID, RequestType, FleetType, Active) VALUES "
        "(5, 1, -7, 7, 1, 2, 1), (6, 0, 3, 8, 1, 1, 1)");
    ASSERT_TRUE(gd->terminateOutsourcedContract(3, 7));
    EXPECT_EQ(value("SELECT Active || '|' || NoRenewl FROM ContractsGranted WHERE IndexID = 5"), "0|1");
    EXPECT_EQ(value("SELECT group_concat(MilContract) FROM (SELECT MilContract FROM CarInfo ORDER BY Car_ID)"), "0,1");
}

TEST_F(OutsourcedSupply, OrderingMoreIdlesTheRivalSuppliersLinesAndReplansThePlayers) {
    // The rival's factory in city 2 with a vehicle line; the player's contract line stays.
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, CarsInProduction) VALUES (9, 1, 2, 1)");
    sql("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Car_ID, Lines) VALUES (1, 1, 2, 9, 7, 1)");
    engineLine(2, 1, 50);
    gd->autoProduce = true;
    gd->writeGameInfo("ClearAutoProduction", "0");
    ASSERT_TRUE(gd->orderMoreOutsourcedUnits(1, 2, 120));
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarManufactor WHERE Company_ID = 1"), "0")
        << "the supplier's production is planned anew at the month end";
    EXPECT_EQ(value("SELECT group_concat(Index_ID) FROM CarManufactor"), "2");
    EXPECT_EQ(*gd->readGameInfo("ClearAutoProduction", false), "0");
    sql("UPDATE ContractsGranted SET CompID = 0 WHERE IndexID = 1");
    ASSERT_TRUE(gd->orderMoreOutsourcedUnits(1, 2, 120));
    EXPECT_EQ(*gd->readGameInfo("ClearAutoProduction", false), "1");
}

}  // namespace
