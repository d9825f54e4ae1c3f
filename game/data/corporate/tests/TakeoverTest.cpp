// A takeover from the offer to the merged company, the refusals that change nothing, and
// one that fails half-way and leaves every company as it was.
#include <tuple>
#include <utility>
#include <vector>

#include "data/testing/MarketWorld.h"

namespace {

class Takeover : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        gd->markedExpenses = 0;
        sql("UPDATE CompanyList SET STOCKS_ISSUED = 1000, STOCKS_PRICE = 10, STOCKS_AVALIABLE = 300 WHERE ID = 1");
        sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, OWNER_ID, HQ_ID, FUNDS_ONHAND) VALUES "
            "(2, 'Rival Marque', 0, 1, 2, 0), (3, 'Holder', 1, 3, 1, 500)");
        sql("INSERT INTO StockOwnership (indexID, CompanyID, CompanyShares, Shares, SharePrice, DividendIncome) VALUES "
            "(1, 0, 1, 600, 9, 0), (2, 3, 1, 100, 8, 0), (3, 1, 3, 50, 4, 0), (4, 0, 3, 20, 6, 0), (5, 1, 0, 30, 2, 0)");
        sql("INSERT INTO Loans (IndexID, CompID, LOANS, LOANTERM, LOANMTHPAYMENT) VALUES (1, 1, 5000, 10, 500)");
        sql("INSERT INTO Bonds (IndexID, CompID, BONDS, ISSUED, MATURITY, COUPONPAYOUT) VALUES (1, 1, 10000, 1949, 1960, 300)");
        car(1, 1, 60, 1000);
        branch(1, 0, 2);
        branch(2, 1, 2);
        branch(3, 1, 3);
    }
    std::string company(int id, const std::string& columns) {
        return value("SELECT " + columns + " FROM CompanyList WHERE ID = " + std::to_string(id));
    }
    std::string snapshot() {
        std::string out;
        for (const char* q : {"SELECT group_concat(ID || ':' || ACTIVE || ':' || OWNER_ID || ':' || FUNDS_ONHAND, ' ') "
                              "FROM CompanyList",
                              "SELECT group_concat(CompanyID || '>' || CompanyShares || ':' || Shares, ' ') FROM StockOwnership",
                              "SELECT group_concat(Company_ID, ' ') FROM BranchInfo", "SELECT CompID FROM Loans",
                              "SELECT Company_ID FROM CarInfo"})
            out += value(q) + " | ";
        return out;
    }
};

TEST_F(Takeover, ThePlayerTakesOverARival) {
    // A credit line and shares held by the target and by its marque.
    sql("UPDATE CompanyList SET LOC_BALANCE = 900, LOC_PAYMENT = 90, LOC_MIN_PAYMENT = 9, STOCKS_SELFOWNED = 50, "
        "STOCK_INSTITUTIONAL_SHARES = 40 WHERE ID IN (1, 2)");
    sql("UPDATE CompanyList SET STOCKS_ISSUED = 400, STOCKS_PRICE = 3, STOCKS_AVALIABLE = 200 WHERE ID = 2");
    ASSERT_EQ(gd->stockAcquisition(0, 1, 50000, 12), "");
    // Cash: 100,000 + the target's 100,000 - 50,000.
    EXPECT_EQ(company(0, "FUNDS_ONHAND"), "150000");
    EXPECT_EQ(company(0, "LOANS || '|' || LOANMTHPAYMENT || '|' || BONDAMOUNT || '|' || BONDPAYMENT"), "5000|500|10000|300");
    EXPECT_EQ(company(1, "ACTIVE || '|' || OWNER_ID || '|' || STOCKS_ISSUED || '|' || STOCKS_PRICE"), "0|0|0|0");
    EXPECT_EQ(company(2, "ACTIVE || '|' || OWNER_ID"), "0|0") << "its marque comes along";
    // Both are left with no credit line and no shares; their cash stays on their rows.
    for (int id : {1, 2})
        EXPECT_EQ(company(id, "LOC_BALANCE || '|' || LOC_PAYMENT || '|' || LOC_MIN_PAYMENT || '|' || STOCKS_AVALIABLE || "
                              "'|' || STOCKS_ISSUED || '|' || STOCKS_SELFOWNED || '|' || STOCK_INSTITUTIONAL_SHARES || "
                              "'|' || STOCKS_PRICE || '|' || FUNDS_ONHAND"),
                  id == 1 ? "0|0|0|0|0|0|0|0|100000" : "0|0|0|0|0|0|0|0|0")
            << id;
    EXPECT_EQ(company(3, "FUNDS_ONHAND || '|' || INCOME_STOCKSALES"), "1700|1200") << "100 shares paid at 12";
    EXPECT_EQ(value("SELECT COUNT(*) FROM StockOwnership WHERE CompanyShares = 1"), "0");
    // The two holdings of company 3 become one at the share-weighted mean (200 + 120) / 70. Keys
    // follow the register's largest left, 5: the group of the player's own shares (held 0) reserves 6,
    // company 3's group takes 7.
    EXPECT_EQ(value("SELECT indexID || '|' || Shares FROM StockOwnership WHERE CompanyID = 0 AND CompanyShares = 3"),
              "7|70");
    EXPECT_NEAR(std::stod(value("SELECT SharePrice FROM StockOwnership WHERE CompanyID = 0 AND CompanyShares = 3")),
                320.0 / 70, 1e-9);
    EXPECT_EQ(company(0, "STOCKS_SELFOWNED"), "30") << "the target's holding of the player's shares";
    EXPECT_EQ(value("SELECT COUNT(*) FROM StockOwnership WHERE CompanyID = 1"), "0");
    // One branch per city: the target's branch in city 2 closed, the one in city 3 now the player's.
    EXPECT_EQ(value("SELECT group_concat(Branch_ID || '@' || City_ID) FROM (SELECT * FROM BranchInfo WHERE Company_ID = 0 "
                    "ORDER BY Branch_ID)"),
              "1@2,3@3");
    EXPECT_EQ(value("SELECT Company_ID FROM CarInfo WHERE Car_ID = 1"), "0");
    EXPECT_EQ(value("SELECT CompID FROM Loans"), "0");
    EXPECT_EQ(value("SELECT GameInfo_Data FROM GameInfo WHERE GameInfo_Varible = 'CompaniesBought'"), "1");
    EXPECT_EQ(gd->markedExpenses, 100000 - 50000);
}

// The target's vehicles on parts it buys in (chassis 50, engine 51, gearbox 52) or bought in
// themselves end with the takeover, retired and off sale; one on a gearbox (53) or an engine (54)
// it makes itself comes over running with its offer.
TEST_F(Takeover, TheTargetsVehiclesOnBoughtPartsEndWithTheTakeover) {
    sql("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Creator_ID, Name, Status, RebadgeBuyerPartID) VALUES "
        "(50, 1, 1, 'Bought', 1, 9)");
    sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Creator_ID, Name, Status, RebadgeBuyerPartID) VALUES "
        "(51, 1, 1, 'Bought', 1, 9), (54, 1, 1, 'Own', 1, -1)");
    sql("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Creator_ID, Name, Status, RebadgeBuyerPartID) VALUES "
        "(52, 1, 1, 'Bought', 1, 9), (53, 1, 1, 'Own', 1, -1)");
    const struct {
        int car;
        const char* parts;  // the columns set on the vehicle
        const char* after;  // status | offers
    } rows[] = {{33, "Chassis_ID = 50", "0|0"},       {34, "Engine_ID = 51", "0|0"}, {35, "Gearbox_ID = 52", "0|0"},
                {36, "RebadgeBuyerPartID = 9", "0|0"}, {37, "Gearbox_ID = 53", "1|1"},
                {38, "Engine_ID = 54", "1|1"}};
    for (const auto& r : rows) {
        car(r.car, 1, 60, 1000);
        sql("UPDATE CarInfo SET RebadgeBuyerPartID = -1 WHERE Car_ID = " + std::to_string(r.car));
        sql(std::string("UPDATE CarInfo SET ") + r.parts + " WHERE Car_ID = " + std::to_string(r.car));
        sql("INSERT INTO CarDistro (Index_ID, Company_ID, City_ID, Branch_ID, Car_ID, SellPrice) VALUES (" +
            std::to_string(r.car + 100) + ", 1, 3, 3, " + std::to_string(r.car) + ", 900)");
    }
    ASSERT_EQ(gd->stockAcquisition(0, 1, 50000, 12), "");
    for (const auto& r : rows)
        EXPECT_EQ(value("SELECT Status || '|' || (SELECT COUNT(*) FROM CarDistro WHERE Car_ID = " + std::to_string(r.car) +
                        ") FROM CarInfo WHERE Car_ID = " + std::to_string(r.car)),
                  r.after)
            << r.parts;
}

// The buyer takes the target's factories: the HQ's monthly cost is worked again, 200,000 x 0.01 x
// (15 / 5) x (0.5 + 1) = 9,000; morale to restore is raised to 75 where it is 75 or less; every
// factory starts at full morale with no wear.
TEST_F(Takeover, TheTargetsFactoriesComeWithTheHQCostWorkedAgain) {
    sql("DELETE FROM FactoryInfo");
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, Creator_ID, City_ID, FactoryName, Value, "
        "MaxCarsInProduction, SliderTech, Monthly_Cost, RestoreMoral, APMorale, EquipWearVAL) VALUES "
        "(1, 1, 1, 1, 'HQ Facility', 200000, 15, 0.5, 777, 74, 40, 0.5), "
        "(2, 1, 1, 2, 'Works', 200000, 15, 0.5, 777, 75, 40, 0.5), "
        "(3, 1, 1, 3, 'Works', 300000, 11, 0.2, 555, 76, 40, 0.5)");
    ASSERT_EQ(gd->stockAcquisition(0, 1, 50000, 12), "");
    EXPECT_EQ(value("SELECT group_concat(Factory_ID || ':' || Company_ID || ':' || CAST(Monthly_Cost AS INTEGER) || "
                    "':' || RestoreMoral || ':' || APMorale || ':' || EquipWearVAL, ' ') FROM (SELECT * FROM "
                    "FactoryInfo ORDER BY Factory_ID)"),
              "1:0:9000:75:100:1.0 2:0:777:75:100:1.0 3:0:555:76:100:1.0");
}

// The target's race cars end with their lines; the factories that pass to the buyer count only
// the lines left, which the month's factory costs are charged by.
TEST_F(Takeover, TheTargetsFactoriesCountOnlyTheLinesLeftAfterItsRaceCarsEnd) {
    for (int buyer : {0, 3}) {
        SCOPED_TRACE(buyer);
        sql("SAVEPOINT row");
        sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, Creator_ID, City_ID, MaxCarsInProduction, "
            "CarsInProduction) VALUES (71, 1, 1, 4, 15, 3)");
        car(9, 1, 60, 1000);
        sql("UPDATE CarInfo SET isRaceCar = 1 WHERE Car_ID = 9");
        line(1, 1, 71, 4, 1, 0);
        line(2, 1, 71, 4, 9, 0);
        sql("UPDATE CarManufactor SET Lines = 2 WHERE Index_ID = 2");
        // Race car 9 runs alone on engine 1; 13 and 14 share engine 60; 15 runs on engine 61 beside 16,
        // which is out of production; 17, made by company 3, runs alone on engine 62.
        sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, Status) VALUES (60, 1, 'Shared', 1), "
            "(61, 1, 'Left', 1), (62, 3, 'Other', 1)");
        for (const auto& [id, company, engine, status] :
             {std::tuple{13, 1, 60, 1}, {14, 1, 60, 1}, {15, 1, 61, 1}, {16, 1, 61, 0}, {17, 3, 62, 1}}) {
            car(id, company, 60, 1000, status);
            sql("UPDATE CarInfo SET isRaceCar = 1, Engine_ID = " + std::to_string(engine) + " WHERE Car_ID = " +
                std::to_string(id));
        }
        ASSERT_EQ(gd->stockAcquisition(buyer, 1, 100, 1), "");
        // An engine that only one of the target's running race cars uses is retired with it.
        EXPECT_EQ(value("SELECT group_concat(Engine_ID || ':' || Status, ' ') FROM (SELECT * FROM EngineInfo ORDER BY "
                        "Engine_ID)"),
                  "1:0 60:1 61:0 62:1");
        EXPECT_EQ(value("SELECT group_concat(Index_ID) FROM CarManufactor"), "1");
        EXPECT_EQ(value("SELECT Company_ID || ':' || CarsInProduction FROM FactoryInfo WHERE Factory_ID = 71"),
                  std::to_string(buyer) + ":1");
        sql("ROLLBACK TO row");
        sql("RELEASE row");
    }
}

// The target supplied vehicle 1 to itself: once the player owns it the contract goes for a vehicle's
// request type (1 or less); one of no design kind stays, and so does a deal contract.
TEST_F(Takeover, TheMergedCompanyNoLongerSuppliesItself) {
    // The lists of own designs also hold 0: a vehicle contract of project 0 or of unit 0 goes too (26, 27).
    sql("INSERT INTO ContractsGranted (IndexID, CompID, ProjectID, UnitID, RequestType, Active) VALUES "
        "(20, 1, -1, 1, 1, 1), (21, 1, -1, 1, -1, 1), (22, 1, -1, 1, 50, 1), (23, 1, 0, 1, 50, 1), "
        "(24, 1, -5, 5, 5, 1), (25, 1, -5, 5, 6, 1), (26, 1, 0, 1, 1, 1), (27, 1, -1, 0, 1, 1)");
    // The target's engine 5 becomes the player's: its supply to itself of an engine type (5) ends; a
    // chassis type (6) names no chassis and stays.
    sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name) VALUES (5, 1, 'Five')");
    // The target's vehicle 7 names no engine: its supply to itself under an engine type (2) stays.
    car(7, 1, 60, 1000);
    sql("INSERT INTO ContractsGranted (IndexID, CompID, ProjectID, UnitID, RequestType, Active) VALUES "
        "(28, 1, -7, 7, 2, 1)");
    // Its gearbox 6 supplied to itself goes under both gearbox types (7 and 9); a chassis type (8)
    // names no chassis and stays.
    sql("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Name) VALUES (6, 1, 'Six')");
    sql("INSERT INTO ContractsGranted (IndexID, CompID, ProjectID, UnitID, RequestType, Active) VALUES "
        "(29, 1, -6, 6, 7, 1), (30, 1, -6, 6, 9, 1), (31, 1, -6, 6, 8, 1)");
    ASSERT_EQ(gd->stockAcquisition(0, 1, 50000, 12), "");
    EXPECT_EQ(value("SELECT group_concat(IndexID || ':' || CompID) FROM (SELECT * FROM ContractsGranted ORDER BY "
                    "IndexID)"),
              "22:0,23:1,25:0,28:0,31:0")
        << "a deal contract (project 0) is neither a fleet contract nor a supply";
}

// After the takeover no design of the buyer buys from the buyer itself: its vehicle bought from the
// target drops all its supply columns (-1, and 0 moved this month); one bought from a third company
// keeps them. The same for the player and for a rival as the buyer.
TEST_F(Takeover, DesignsThatWouldBuyFromTheBuyerItselfAreNoLongerBoughtIn) {
    for (int buyer : {0, 3}) {
        SCOPED_TRACE(buyer);
        sql("SAVEPOINT row");
        car(4, buyer, 60, 1000);
        car(5, buyer, 60, 1000);
        sql("UPDATE CarInfo SET RebadgeBuyFromCompID = 1, RebadgeBuyPrice = 700, RebadgeBuyInventory = 20, "
            "RebadgeContractGrantedID = 9, RebadgeBuyerPartID = 3, RebadgeMovedThisMonth = 5 WHERE Car_ID = 4");
        sql("UPDATE CarInfo SET RebadgeBuyFromCompID = 9, RebadgeBuyPrice = 800, RebadgeBuyInventory = 30, "
            "RebadgeContractGrantedID = 12, RebadgeBuyerPartID = 6, RebadgeMovedThisMonth = 7 WHERE Car_ID = 5");
        ASSERT_EQ(gd->stockAcquisition(buyer, 1, 100, 1), "");
        const std::string b = std::to_string(buyer);
        EXPECT_EQ(value("SELECT group_concat(Car_ID || ':' || Company_ID || ':' || RebadgeBuyFromCompID || ':' || "
                        "RebadgeBuyPrice || ':' || RebadgeBuyInventory || ':' || RebadgeContractGrantedID || ':' || "
                        "RebadgeBuyerPartID || ':' || RebadgeMovedThisMonth, ' ') FROM (SELECT * FROM CarInfo WHERE "
                        "Car_ID IN (4, 5) ORDER BY Car_ID)"),
                  "4:" + b + ":-1:-1:-1:-1:-1:0 5:" + b + ":9:800:30:12:6:7");
        sql("ROLLBACK TO row");
        sql("RELEASE row");
    }
}

TEST_F(Takeover, DesignSkillsMergeTowardTheBetterCompany) {
    // Buyer below the target: the mean; at or above it: 95 % of its own; whole numbers throughout.
    sql("UPDATE CompanyList SET DESIGN_ENGINE = 40.7, DESIGN_CHASSIS = 60, DESIGN_TRANSMISSION = 50, DESIGN_BODY = 30, "
        "DESIGN_LUX = 20, DESIGN_SAFETY = 0 WHERE ID = 0");
    sql("UPDATE CompanyList SET DESIGN_ENGINE = 51, DESIGN_CHASSIS = 40, DESIGN_TRANSMISSION = 50, DESIGN_BODY = 31.9, "
        "DESIGN_LUX = 80, DESIGN_SAFETY = 10 WHERE ID = 1");
    ASSERT_EQ(gd->stockAcquisition(0, 1, 50000, 12), "");
    // (40 + 51) / 2 = 45.5; 60 x 0.95 = 57; equal: 50 x 0.95 = 47.5; (30 + 31) / 2 = 30.5; (20 + 80) / 2; (0 + 10) / 2.
    EXPECT_EQ(company(0, "CAST(DESIGN_ENGINE AS INTEGER) || '/' || CAST(DESIGN_CHASSIS AS INTEGER) || '/' || "
                         "CAST(DESIGN_TRANSMISSION AS INTEGER) || '/' || CAST(DESIGN_BODY AS INTEGER) || '/' || "
                         "CAST(DESIGN_LUX AS INTEGER) || '/' || CAST(DESIGN_SAFETY AS INTEGER)"),
              "45/57/47/30/50/5");
}

TEST_F(Takeover, OtherHoldersVoteByYieldCostCoverAndRevenue) {
    services->words[13954] = "Refused";
    services->words[88] = "{0} for, {1} against";
    // The player holds 300 of 1,000 (below half). Earnings yields 1 / 5, 0.6 / 5 and 0.8 / 5 average
    // 0.16 (1947 is no longer read); income 25 over costs 10 is a cover of 2 (whole numbers); revenue 300
    // in the last 14 months against 400 the year before.
    sql("UPDATE StockOwnership SET Shares = 300 WHERE indexID = 1");
    sql("UPDATE CompanyList SET INCOME_YTD = 25, COST_TOTAL_YTD = 10 WHERE ID = 1");
    sql("INSERT INTO StockHistory (CompanyID, Year, Turn, SharePrice, Eps, Revenues) VALUES (1, 1950, 5, 5, 1.0, 300), "
        "(1, 1949, 6, 5, 0.6, 0), (1, 1948, 10, 5, 0.8, 400), (1, 1947, 12, 5, 50, 0)");
    gd->random().seed(4);
    RandomGenerator twin;
    twin.seed(4);
    // base = (0.16^0.6 + 0.6) x 700 = (0.33302 + 0.6) x 700 = 653.1 -> 653; a = 653 x 0.4 x 2 + 653 x 0.6
    // = 914.2 -> 914; revenue fell: 300 / 400 x (914 x 0.4) + 914 x 0.6 = 822.6 -> 822;
    // against = u x 822 + 739.8; for = 300 + 1,000 - against.
    const auto against = static_cast<std::int64_t>(twin.nextRealExclusive(0.1) * 822 + 822 * 0.9);
    EXPECT_EQ(gd->stockAcquisition(0, 1, 50000, 12),
              "Refused\n\n" + std::to_string(1300 - against) + " for, " + std::to_string(against) + " against");
    EXPECT_EQ(company(1, "OWNER_ID"), "1");

    // 450 shares (45 %) still need the vote: with a cover of 3, a = 513 x 0.4 x 3 + 513 x 0.6 = 923,
    // 830 after the revenue drop; against 747 to 830 beats 1,450 - against. 500 shares need no vote.
    sql("UPDATE StockOwnership SET Shares = 450 WHERE indexID = 1");
    sql("UPDATE CompanyList SET INCOME_YTD = 30 WHERE ID = 1");
    EXPECT_NE(gd->stockAcquisition(0, 1, 50000, 12), "");
    sql("UPDATE StockOwnership SET Shares = 500 WHERE indexID = 1");
    EXPECT_EQ(gd->stockAcquisition(0, 1, 50000, 12), "");
}

// Below half the shares the other holders vote; from half on there is no vote. The yield is
// 0.16 and the cover 3 as above, the revenue did not fall: with 499 shares held, base = (0.16^0.6
// + 0.6) x 501 = 467 and a = 467 x 0.4 x 3 + 467 x 0.6 = 840, so 756 to 840 vote against and
// at most 1,499 - 756 = 743 for: refused. With 500 the takeover goes through.
TEST_F(Takeover, HalfTheSharesNeedNoVote) {
    services->words[13954] = "Refused";
    services->words[88] = "{0} for, {1} against";
    sql("UPDATE CompanyList SET INCOME_YTD = 30, COST_TOTAL_YTD = 10 WHERE ID = 1");
    sql("INSERT INTO StockHistory (CompanyID, Year, Turn, SharePrice, Eps, Revenues) VALUES (1, 1950, 5, 5, 1.0, 300), "
        "(1, 1949, 6, 5, 0.6, 0), (1, 1948, 10, 5, 0.8, 0)");
    for (const auto& [held, refused] : {std::pair{499, true}, {500, false}}) {
        SCOPED_TRACE(held);
        sql("UPDATE StockOwnership SET Shares = " + std::to_string(held) + " WHERE indexID = 1");
        const std::string answer = gd->stockAcquisition(0, 1, 50000, 12);
        EXPECT_EQ(answer.rfind("Refused", 0) == 0, refused) << answer;
        EXPECT_EQ(company(1, "OWNER_ID"), refused ? "1" : "0");
    }
}

// The revenue of the last 14 months (after 1949/4) weighed against that of 1948/6 to 1949/6. Holding
// 460 of 1,000 with a yield of 1 and a cover of 1: base = a = 1.6 x 540 = 864. Without a fall 777 to
// 863 vote against and at most 623 for: refused. With none left of the year before's, a = 518; with
// half of it, a = 0.5 x 345.6 + 518.4 = 691: at most 690 against and at least 770 for: taken over.
TEST_F(Takeover, TheVotesRevenueWindows) {
    services->words[13954] = "Refused";
    sql("UPDATE StockOwnership SET Shares = 460 WHERE indexID = 1");
    sql("UPDATE CompanyList SET INCOME_LASTYEAR = 20, INCOME_YTD = 10, COST_TOTAL_LASTYEAR = 20, COST_TOTAL_YTD = 10 "
        "WHERE ID = 1");
    const struct {
        const char* what;
        std::vector<std::pair<int, int>> months;  // year and month of each history row with a revenue of 100
        bool refused;
    } rows[] = {
        {"14 months back: only the year before", {{1949, 4}}, false},
        {"13 months back: both", {{1949, 5}}, true},
        {"12 months back counts in both, 20 months back in the year before", {{1949, 6}, {1948, 10}}, false},
        {"24 months back: only the year before", {{1948, 6}}, false},
        {"25 months back: neither", {{1948, 5}}, true},
    };
    for (const auto& r : rows) {
        sql("SAVEPOINT vote");
        for (const auto& [year, month] : r.months)
            sql("INSERT INTO StockHistory (CompanyID, Year, Turn, SharePrice, Eps, Revenues) VALUES (1, " +
                std::to_string(year) + ", " + std::to_string(month) + ", 2, 2, 100)");
        const std::string answer = gd->stockAcquisition(0, 1, 50000, 12);
        EXPECT_EQ(answer.rfind("Refused", 0) == 0, r.refused) << r.what << ": " << answer;
        EXPECT_EQ(company(1, "OWNER_ID"), r.refused ? "1" : "0") << r.what;
        sql("ROLLBACK TO vote; RELEASE vote");
    }
}

TEST_F(Takeover, RefusalsAndAFailureHalfWayChangeNothing) {
    // Seeds so that the vote's draw gives a x (0.9 + u) = against exactly.
    auto seedVotesAgainst = [&](std::int64_t a, std::int64_t against) {
        for (std::uint32_t seed = 1;; ++seed) {
            RandomGenerator probe;
            probe.seed(seed);
            if (static_cast<std::int64_t>(probe.nextRealExclusive(0.1) * a + a * 0.9) == against) {
                gd->random().seed(seed);
                return;
            }
        }
    };
    const std::string before = snapshot();
    EXPECT_EQ(gd->stockAcquisition(0, 0, 1, 1), "") << "the player's company is never taken over";
    EXPECT_NE(gd->stockAcquisition(0, 1, 100000, 12), "") << "cash exactly the price";
    EXPECT_EQ(snapshot(), before);

    // Below half the shares the other holders vote. Holding none, with an earnings yield of 2/2 = 1
    // and income equal to costs: base = (1 + 0.6) x 1,000 = 1,600 = a; against = 1,440 + u x 160
    // exceeds the 1,000 issued, so it is the 1,000 not held; for = 0 + 1,000 - 1,000 = 0: refused.
    sql("DELETE FROM StockOwnership WHERE indexID = 1");
    sql("UPDATE CompanyList SET INCOME_YTD = 10, COST_TOTAL_YTD = 10 WHERE ID = 1");
    sql("INSERT INTO StockHistory (CompanyID, Year, Turn, SharePrice, Eps) VALUES (1, 1950, 5, 2, 2)");
    const std::string voted = snapshot();
    EXPECT_NE(gd->stockAcquisition(0, 1, 50000, 12), "");
    EXPECT_EQ(snapshot(), voted);
    // Holding 350: base = a = 1.6 x 650 = 1,040, against = 936 + u x 1,040. Where the draw makes it exactly
    // the 1,000 issued it is not above them and stays: 350 for, 1,000 against.
    services->words[13954] = "Refused";
    services->words[88] = "{0} for, {1} against";
    // Without costs the cover 10 / 0 is no number and counts 0: a = 1,600 x 0.6 = 960 and against = 864 +
    // u x 960, which stays below the 1,000 issued. Where the draw makes it 900: 0 + 1,000 - 900 = 100 for.
    // (A cover of 1 would give a = 1,600 and the 1,000 not held against.)
    sql("UPDATE CompanyList SET COST_TOTAL_YTD = 0 WHERE ID = 1");
    seedVotesAgainst(960, 900);
    EXPECT_EQ(gd->stockAcquisition(0, 1, 50000, 12), "Refused\n\n100 for, 900 against");
    EXPECT_EQ(snapshot(), voted);
    sql("UPDATE CompanyList SET COST_TOTAL_YTD = 10 WHERE ID = 1");
    sql("INSERT INTO StockOwnership (indexID, CompanyID, CompanyShares, Shares, SharePrice) VALUES (1, 0, 1, 350, 9)");
    seedVotesAgainst(1040, 1000);
    EXPECT_EQ(gd->stockAcquisition(0, 1, 50000, 12), "Refused\n\n350 for, 1,000 against");
    EXPECT_EQ(company(1, "OWNER_ID"), "1");
    // A yield of 0 holding 50: base = a = 0.6 x 950 = 570, against = 513 + u x 570. Where the draw makes
    // it 525, the votes for, 50 + 1,000 - 525 = 525, tie with those against: a tie refuses.
    sql("UPDATE StockHistory SET Eps = 0 WHERE CompanyID = 1; UPDATE StockOwnership SET Shares = 50 WHERE indexID = 1");
    seedVotesAgainst(570, 525);
    EXPECT_EQ(gd->stockAcquisition(0, 1, 50000, 12), "Refused\n\n525 for, 525 against");
    EXPECT_EQ(company(1, "OWNER_ID"), "1");
    sql("DELETE FROM StockOwnership WHERE indexID = 1");
    // A target with no shares issued gives a stake of 0, so the holders vote: 0 not held, so base = a =
    // against = 0, and 0 + 0 - 0 = 0 for ties them: refused.
    sql("UPDATE CompanyList SET STOCKS_ISSUED = 0 WHERE ID = 1");
    EXPECT_EQ(gd->stockAcquisition(0, 1, 50000, 12), "Refused\n\n0 for, 0 against");
    EXPECT_EQ(company(1, "OWNER_ID"), "1");
    sql("UPDATE CompanyList SET STOCKS_ISSUED = 1000 WHERE ID = 1");
    // Exactly half needs no vote.
    sql("INSERT INTO StockOwnership (indexID, CompanyID, CompanyShares, Shares, SharePrice) VALUES (1, 0, 1, 500, 9)");
    EXPECT_EQ(gd->stockAcquisition(0, 1, 50000, 12), "");
    EXPECT_EQ(company(1, "OWNER_ID"), "0");
    // A target without a row counts as holding nothing and owing nothing: its shareholders' vote
    // finds one share, none against, and the buy goes through.
    EXPECT_EQ(gd->stockAcquisition(0, 42, 10, 12), "");
    // Nor has it a cost cover: it counts 0. With an earnings yield of 2 / 1, base = (2^0.6 + 0.6) x 1 =
    // 2.12 -> 2, a = 2 x 0.4 x 0 + 2 x 0.6 = 1.2 -> 1 and against = u + 0.9 -> 0: 1 for, taken over. A
    // cover of 1 would give a = 2, 1 against and 0 for.
    sql("INSERT INTO StockHistory (CompanyID, Year, Turn, SharePrice, Eps) VALUES (43, 1950, 5, 1, 2)");
    EXPECT_EQ(gd->stockAcquisition(0, 43, 10, 12), "");
}

// Where the buyer has a factory the target's there is sold (a tenth of its 5,000 to the target's
// sold assets); the branches follow. The player with AutoSell off keeps its offer of vehicle 4 and
// gains the target's; with it on its offers are rebuilt at 1.9 + 3 / 12 of the unit cost (2,150
// and 4,300) at each branch it now has. A rival buyer offers vehicle 1 at (3 / 12 + 1.5) x 1,000 =
// 1,750 at each branch without it (keys 3 and 5: branch 3's key 4 is passed over, its offer kept),
// and neither its vehicle of an unknown type nor its race car.
TEST_F(Takeover, DuplicateFactoriesAreSoldAndTheBuyersOffersFollow) {
    const struct {
        int buyer;
        bool autoSell;
        const char* factories;  // factory:owner
        const char* offers;     // key:owner:branch:vehicle:price, keys only where the rule fixes them
    } rows[] = {
        {0, false, "10:0 12:0", "1:0:1:4:9999 2:0:3:1:1500"},
        {0, true, "10:0 12:0", "0:1:1:2150 0:1:4:4300 0:3:1:2150 0:3:4:4300"},
        {3, false, "10:3 12:3", "1:0:1:4:9999 2:3:3:1:1500 3:3:2:1:1750 5:3:5:1:1750"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.buyer);
        sql("SAVEPOINT row");
        gd->autoSell = r.autoSell;
        sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, FactoryName, Built_Cost, Finish_Turns) VALUES "
            "(10, " + std::to_string(r.buyer) + ", 2, 'Works', 100, 0), (11, 1, 2, 'Works', 5000, 0), "
            "(12, 1, 3, 'Works', 7000, 0)");
        car(4, 0, 60, 2000);
        offer(1, 0, 1, 2, 4, 9999);
        offer(2, 1, 3, 3, 1, 1500);
        if (r.buyer == 3) {
            car(5, 3, 60, 1000);
            car(6, 3, 60, 1000);
            sql("UPDATE CarInfo SET CarType = 'Unknown' WHERE Car_ID = 5");
            sql("UPDATE CarInfo SET isRaceCar = 1 WHERE Car_ID = 6");
            branch(5, 3, 4);
        }
        ASSERT_EQ(gd->stockAcquisition(r.buyer, 1, 100, 1), "");
        EXPECT_EQ(value("SELECT group_concat(Factory_ID || ':' || Company_ID, ' ') FROM (SELECT * FROM FactoryInfo "
                        "ORDER BY Factory_ID)"),
                  r.factories);
        EXPECT_EQ(company(1, "INCOME_SOLDASS"), "500");
        const std::string key = r.autoSell ? "" : "Index_ID || ':' || ";
        EXPECT_EQ(value("SELECT group_concat(" + key + "Company_ID || ':' || Branch_ID || ':' || Car_ID || ':' || "
                        "CAST(SellPrice AS INTEGER), ' ') FROM (SELECT * FROM CarDistro ORDER BY Index_ID, Branch_ID, "
                        "Car_ID)"),
                  r.offers);
        // The rival's new offers (keys 3 and 5) start with staff, wages, morale and the three sales
        // counters at 0, a reach of 20004 and no lock.
        if (r.buyer == 3)
            EXPECT_EQ(value("SELECT group_concat(Index_ID || ':' || Staff_Levels || ':' || Wages || ':' || Moral || ':' || "
                            "sold_location_lastmonth || ':' || Sold_This_Month || ':' || Possible_Sales || ':' || "
                            "MaxDistance || ':' || LockDistance, ' ') FROM (SELECT * FROM CarDistro WHERE Index_ID IN "
                            "(3, 5) ORDER BY Index_ID)"),
                      "3:0:0:0:0:0:0:20004:0 5:0:0:0:0:0:0:20004:0");
        sql("ROLLBACK TO row");
        sql("RELEASE row");
    }
}

TEST_F(Takeover, AFailureHalfWayChangesNothing) {
    // A failure late in the takeover rolls back everything done before it.
    sql("DROP TABLE BenefitsAgreement");
    services->words[36900] = "Not completed";
    const std::string beforeFailure = snapshot();
    EXPECT_EQ(gd->stockAcquisition(0, 1, 50000, 12), "Not completed");
    EXPECT_EQ(snapshot(), beforeFailure);
    EXPECT_EQ(gd->markedExpenses, 0);
}

}  // namespace
