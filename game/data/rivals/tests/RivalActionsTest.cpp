// A rival's corrective actions, the yearly wage changer and the drastic measures: exact
// figures; what moves money or stock all or nothing, the rest keeping what ran before an error.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "core/RandomGenerator.h"
#include "data/rivals/tests/RivalWorld.h"

namespace {

class RivalActions : public RivalWorld {
protected:
    void SetUp() override {
        RivalWorld::SetUp();
        gd->computeYearFactors();
        company(0, "Player", 1);
        company(1, "Rival", 1);
        addCity(1, "Land", 1000000, 4000, 0, 0);
    }
};

TEST_F(RivalActions, LobbyingFollowsTheLastTaxPayment) {
    const long long unit = static_cast<long long>(gd->getLobbyingCost(1));
    ASSERT_GT(unit, 100);
    struct Case {
        int spend, tax;
        long long effect;  // -1: unchanged
    } cases[] = {{50, 1000, 100}, {100, 1000, -1}, {1500, 1000, 100}, {0, 0, -1}, {10, 0, 0}};
    for (const Case& c : cases) {
        setCompany(1, "EFFECT_COST_LOBBYING = -1, COST_LASTTURN_LOBBYING = " + std::to_string(c.spend) +
                          ", LAST_TAX_PAYMENT = " + std::to_string(c.tax));
        gd->aiAdjustLobby(1);
        EXPECT_EQ(value("SELECT EFFECT_COST_LOBBYING FROM CompanyList WHERE ID = 1"), std::to_string(c.effect))
            << c.spend << " " << c.tax;
    }
}

TEST_F(RivalActions, WageChangerRaisesUnhappyRivalStaffOnly) {
    addBranch(1, 1, 1);
    addBranch(2, 1, 1);
    addBranch(3, 0, 1);
    exec("UPDATE BranchInfo SET Employee_Moral = 89, Employee_Wage = 1000");
    exec("UPDATE BranchInfo SET Employee_Moral = 90 WHERE Branch_ID = 2");
    exec("INSERT INTO CarManufactor (Index_ID, Company_ID, Wages, Moral, EngineContract) VALUES (1, 1, 100, 50, 0), "
         "(2, 1, 100, 50, 1), (3, 1, 100, 89, 0), (4, 1, 100, 90, 0)");
    exec("INSERT INTO Marketing (CompanyID, City, Wages, Moral) VALUES (1, 1, 20, 89), (1, 2, 20, 90), (0, 1, 20, 10)");
    company(2, "Content", 1);
    setCompany(1, "ADMIN_MORAL = 89, ADMIN_WAGES = 10");
    setCompany(2, "ADMIN_MORAL = 90, ADMIN_WAGES = 10");
    setCompany(0, "ADMIN_MORAL = 10, ADMIN_WAGES = 10");
    gd->aiWageChanger();
    EXPECT_EQ(column("SELECT Employee_Wage || '/' || Employee_Moral FROM BranchInfo ORDER BY Branch_ID"),
              (std::vector<std::string>{"1301/100", "1000/90", "1000/89"}));  // 1000 x 1.3 + 1
    // Supply-contract lines untouched; a morale of 89 is raised, 90 is not.
    EXPECT_EQ(column("SELECT Wages || '/' || Moral FROM CarManufactor ORDER BY Index_ID"),
              (std::vector<std::string>{"131/100", "100/50", "131/100", "100/90"}));
    EXPECT_EQ(column("SELECT Wages || '/' || Moral FROM Marketing ORDER BY CompanyID DESC, City"),
              (std::vector<std::string>{"27/100", "20/90", "20/10"}));  // 20 x 1.3 + 1
    EXPECT_EQ(column("SELECT ADMIN_WAGES || '/' || ADMIN_MORAL FROM CompanyList ORDER BY ID"),
              (std::vector<std::string>{"10/10", "14/100", "10/90"}));  // 10 x 1.3 + 1 = 14

    // No money moves: a failing last statement leaves the lines, branches and administrators it
    // raised before raised.
    exec("UPDATE BranchInfo SET Employee_Moral = 89, Employee_Wage = 1000 WHERE Branch_ID = 1");
    exec("UPDATE CarManufactor SET Wages = 100, Moral = 50 WHERE Index_ID = 1");
    setCompany(1, "ADMIN_MORAL = 89, ADMIN_WAGES = 10");
    exec("DROP TABLE Marketing");
    gd->aiWageChanger();
    EXPECT_EQ(value("SELECT (SELECT Wages || '/' || Moral FROM CarManufactor WHERE Index_ID = 1) || ' ' || (SELECT "
                    "Employee_Wage || '/' || Employee_Moral FROM BranchInfo WHERE Branch_ID = 1) || ' ' || (SELECT "
                    "ADMIN_WAGES || '/' || ADMIN_MORAL FROM CompanyList WHERE ID = 1)"),
              "131/100 1301/100 14/100");
    EXPECT_TRUE(logged("\nException Occured looking up aiWageChanger.\n"));
}

TEST_F(RivalActions, IdleFactoryClosedIsTheDearestOlderThanTenYears) {
    addFactory(1, 1, 1, 0, 10, 1940, 900);  // exactly ten years: kept
    addCity(2, "Land", 1000, 100, 0, 0);
    addCity(3, "Land", 1000, 100, 0, 0);
    addFactory(2, 1, 2, 0, 10, 1939, 600);  // eleven years, the dearest of the older ones: closed
    addFactory(3, 1, 3, 0, 10, 1930, 500);
    gd->aiCloseFactory(1);
    EXPECT_EQ(column("SELECT Factory_ID FROM FactoryInfo ORDER BY Factory_ID"), (std::vector<std::string>{"1", "3"}));
}

TEST_F(RivalActions, RetiringOldVehiclesRefundsHalfTheStockValue) {
    addCar(1, 1, 1945);  // 5 years, sold nothing: retired
    addCar(2, 1, 1945);  // 5 years, sold one: kept
    exec("UPDATE CarInfo SET year_to_date = 1 WHERE Car_ID = 2");
    addCar(3, 1, 1944, 3000);  // 6 years: retired whatever it sold
    exec("UPDATE CarInfo SET sold_last_year = 500 WHERE Car_ID = 3");
    addCar(4, 1, 1946);  // 4 years: never a candidate
    addCar(9, 1, 1945);  // 5 years, last year unrecorded: the sum is none, read as 0, retired
    exec("UPDATE CarInfo SET sold_last_year = NULL, year_to_date = 1 WHERE Car_ID = 9");
    // A rival rebadges the retired 9 under the first contract ever granted: it ends too.
    addCar(10, 2, 1940);
    exec("UPDATE CarInfo SET RebadgeContractGrantedID = 1, RebadgeBuyerPartID = 9 WHERE Car_ID = 10");
    exec("INSERT INTO ContractsGranted (IndexID, CompID, Active) VALUES (1, 2, 1)");
    addCar(5, 1, 1940);  // the player rebadges it under a live contract
    exec("INSERT INTO CarManufactor (Index_ID, Company_ID, Car_ID, Reserve) VALUES (1, 1, 3, 4)");
    exec("INSERT INTO ReserveStorage (indexID, CompanyID, CarID, CityID, Amount) VALUES (1, 1, 3, 1, 6)");
    exec("INSERT INTO CarDistro (Index_ID, Company_ID, City_ID, Car_ID, SellPrice) VALUES (1, 1, 1, 3, 5000)");
    exec("INSERT INTO ContractsGranted (IndexID, CompID, Active) VALUES (7, 0, 1), (8, 2, 1), (9, 2, 1)");
    addCar(6, 0, 1940);
    exec("UPDATE CarInfo SET RebadgeContractGrantedID = 7, RebadgeBuyerPartID = 5 WHERE Car_ID = 6");
    // Rivals rebadge the retired 1 (its contract ends) and the kept 2 (its contract stays).
    addCar(7, 2, 1940);
    exec("UPDATE CarInfo SET RebadgeContractGrantedID = 8, RebadgeBuyerPartID = 1 WHERE Car_ID = 7");
    addCar(8, 2, 1940);
    exec("UPDATE CarInfo SET RebadgeContractGrantedID = 9, RebadgeBuyerPartID = 2 WHERE Car_ID = 8");
    setCompany(1, "INCOME_TURN = 0, FUNDS_ONHAND = 1000");
    gd->aiKillCar(1);
    EXPECT_EQ(column("SELECT Car_ID FROM CarInfo WHERE Company_ID = 1 AND Status = 1 ORDER BY Car_ID"),
              (std::vector<std::string>{"2", "4", "5"}));
    // 10 units of unit cost 3000 at half value.
    EXPECT_EQ(value("SELECT INCOME_TURN || ' ' || FUNDS_ONHAND FROM CompanyList WHERE ID = 1"), "15000 16000");
    EXPECT_EQ(value("SELECT (SELECT COUNT(*) FROM CarManufactor) + (SELECT COUNT(*) FROM ReserveStorage) + "
                    "(SELECT COUNT(*) FROM CarDistro)"),
              "0");
    EXPECT_EQ(column("SELECT IndexID || ':' || Active FROM ContractsGranted ORDER BY IndexID"),
              (std::vector<std::string>{"1:0", "7:1", "8:0", "9:1"}));
}

// The refund is whole money added to whole money, from a unit cost read in full.
TEST_F(RivalActions, RetiringAVehicleRefundsWholeMoney) {
    struct Case {
        const char* unitCost;
        int units;
        const char* funds;
        const char* result;  // INCOME_TURN and FUNDS_ONHAND after
    } cases[] = {
        {"3000", 10, "1000", "15000 16000"},
        {"3000", 10, "1000.5", "15000 16000"},            // cash stored with a fraction
        {"3000000000", 1, "0", "1500000000 1500000000"},  // a unit cost past 32 bits
    };
    for (const Case& c : cases) {
        exec("DELETE FROM CarInfo");
        exec("DELETE FROM ReserveStorage");
        addCar(1, 1, 1944);
        exec(std::string("UPDATE CarInfo SET unitcost = ") + c.unitCost);
        exec("INSERT INTO ReserveStorage (indexID, CompanyID, CarID, CityID, Amount) VALUES (1, 1, 1, 1, " +
             std::to_string(c.units) + ")");
        setCompany(1, std::string("INCOME_TURN = 0, FUNDS_ONHAND = ") + c.funds);
        gd->aiKillCar(1);
        EXPECT_EQ(value("SELECT INCOME_TURN || ' ' || FUNDS_ONHAND FROM CompanyList WHERE ID = 1"), c.result)
            << c.unitCost << " " << c.funds;
    }
}

// A vehicle is refunded only with its stock released: an error at the last release leaves the
// money, the vehicle and its lines and offers as they were.
TEST_F(RivalActions, AVehicleWhoseStockCannotBeReleasedIsNotRefunded) {
    addCar(3, 1, 1944, 3000);
    exec("INSERT INTO CarManufactor (Index_ID, Company_ID, Car_ID, Reserve) VALUES (1, 1, 3, 4)");
    exec("INSERT INTO ReserveStorage (indexID, CompanyID, CarID, CityID, Amount) VALUES (1, 1, 3, 1, 6)");
    exec("INSERT INTO CarDistro (Index_ID, Company_ID, City_ID, Car_ID, SellPrice) VALUES (1, 1, 1, 3, 5000)");
    exec("CREATE TRIGGER held BEFORE DELETE ON ReserveStorage BEGIN SELECT RAISE(ABORT, 'held'); END");
    setCompany(1, "INCOME_TURN = 0, FUNDS_ONHAND = 1000");
    gd->aiKillCar(1);
    EXPECT_EQ(value("SELECT INCOME_TURN || ' ' || FUNDS_ONHAND || ' ' || (SELECT Status FROM CarInfo WHERE Car_ID = 3) || "
                    "' ' || (SELECT COUNT(*) FROM CarManufactor) || (SELECT COUNT(*) FROM CarDistro) || (SELECT "
                    "COUNT(*) FROM ReserveStorage) FROM CompanyList WHERE ID = 1"),
              "0 1000 1 111");
    EXPECT_TRUE(logged("\nException Occured doing aiKillCar.\n"));
}

TEST_F(RivalActions, OldComponentsRetireUnlessRebadgedAndInUse) {
    gd->currentYear = 1960;  // limit 1953
    // Chassis 6, rebadged and unused, is of the limit year itself and stays too; chassis 7 is of neither kind.
    exec("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Status, YearBuilt, RebadgeBuyerPartID) VALUES "
         "(1, 1, 1, 1953, -1), (2, 1, 1, 1952, -1), (3, 1, 1, 1950, 8), (4, 1, 1, 1950, 8), (5, 2, 1, 1950, -1), "
         "(6, 1, 1, 1953, 8), (7, 1, 1, 1950, -2)");
    addCar(1, 1, 1955);
    exec("UPDATE CarInfo SET Chassis_ID = 3");
    gd->aiGetFindAndKillComponent(1);
    EXPECT_EQ(column("SELECT Chassis_ID FROM ChassisInfo WHERE Status = 1 ORDER BY Chassis_ID"),
              (std::vector<std::string>{"1", "3", "5", "6", "7"}));
    // Engines and gearboxes alike: of the limit year kept, older retired, an old rebadged one only while unused.
    exec("INSERT INTO EngineInfo (Engine_ID, Company_ID, Status, YearBuilt, RebadgeBuyerPartID) VALUES "
         "(1, 1, 1, 1953, -1), (2, 1, 1, 1952, -1), (3, 1, 1, 1950, 8), (4, 1, 1, 1950, 8)");
    exec("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Status, YearBuilt, RebadgeBuyerPartID) VALUES "
         "(1, 1, 1, 1953, -1), (2, 1, 1, 1952, -1), (3, 1, 1, 1950, 8), (4, 1, 1, 1950, 8)");
    exec("UPDATE CarInfo SET Engine_ID = 4, Gearbox_ID = 3");
    gd->aiGetFindAndKillComponent(1);
    EXPECT_EQ(value("SELECT group_concat(Engine_ID) FROM EngineInfo WHERE Status = 1"), "1,4");
    EXPECT_EQ(value("SELECT group_concat(Gearbox_ID) FROM GearboxInfo WHERE Status = 1"), "1,3");
}

// Own designs go first, then the unused rebadged ones; an error at the engines leaves the own
// chassis retired before it retired and the rebadged chassis in production.
TEST_F(RivalActions, ComponentsRetiredBeforeAnErrorStayRetired) {
    gd->currentYear = 1960;
    exec("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Status, YearBuilt, RebadgeBuyerPartID) VALUES "
         "(1, 1, 1, 1950, -1), (2, 1, 1, 1950, 8)");
    exec("INSERT INTO EngineInfo (Engine_ID, Company_ID, Status, YearBuilt, RebadgeBuyerPartID) VALUES (1, 1, 1, 1950, -1)");
    exec("CREATE TRIGGER stopped BEFORE UPDATE ON EngineInfo BEGIN SELECT RAISE(ABORT, 'full'); END");
    gd->aiGetFindAndKillComponent(1);
    EXPECT_EQ(column("SELECT Chassis_ID || ':' || Status FROM ChassisInfo ORDER BY Chassis_ID"),
              (std::vector<std::string>{"1:0", "2:1"}));
    EXPECT_TRUE(logged("\nException Occured doing aiGetFindAndKillComponent.\n"));
}

TEST_F(RivalActions, UnsoldOffersLoseTwoPercentOrGoWhenFarAboveTheCitysMeans) {
    addCity(2, "Land", 10000000, 1000, 0, 0);  // the largest city
    addCity(3, "Land", 7400000, 4000, 0, 0);   // below three quarters of it
    addCity(4, "Land", 7600000, 4000, 0, 0);   // above
    exec("INSERT INTO CarDistro (Index_ID, Company_ID, City_ID, Car_ID, SellPrice, Possible_Sales, Sold_This_Month, "
         "sold_location_lastmonth) VALUES (1, 1, 1, 1, 10000, 0, 0, 0), (2, 1, 1, 2, 40000, 0, 0, 0), "
         "(3, 1, 2, 2, 40000, 0, 0, 0), (4, 1, 1, 3, 10000, 5, 0, 0), (5, 1, 1, 4, 30100, 0, 0, 0), "
         "(6, 1, 1, 5, 29900, 0, 0, 0), (7, 1, 3, 2, 40000, 0, 0, 0), (8, 1, 4, 2, 40000, 0, 0, 0), "
         "(9, 1, 1, 6, 30000, 0, 0, 0), (10, 2, 1, 7, 40000, 0, 0, 0)");  // the last is another company's
    addFactory(1, 1, 1, 10, 10);
    // Factories full: withdraws only, where the price passes 7.5 x 4000 = 30,000 in a city below 0.75 x
    // 10,000,000 people.
    gd->aiReducePrice(1);
    EXPECT_EQ(column("SELECT Index_ID || ':' || CAST(SellPrice AS INTEGER) FROM CarDistro ORDER BY Index_ID"),
              (std::vector<std::string>{"1:10000", "3:40000", "4:10000", "6:29900", "8:40000", "9:30000", "10:40000"}));
    exec("UPDATE FactoryInfo SET CarsInProduction = 9");
    gd->aiReducePrice(1);
    EXPECT_EQ(column("SELECT Index_ID || ':' || CAST(SellPrice AS INTEGER) FROM CarDistro ORDER BY Index_ID"),
              (std::vector<std::string>{"1:9800", "3:39200", "4:10000", "6:29302", "8:39200", "9:29400", "10:40000"}));
}

TEST_F(RivalActions, OldUnsoldBranchesClose) {
    addCity(2, "Land", 1000, 100, 0, 0);
    addCity(3, "Land", 1000, 100, 0, 0);
    addBranch(1, 1, 1, 1944);  // old, sells nothing: closes
    addBranch(2, 1, 2, 1945);  // five years: kept
    addCity(4, "Land", 1000, 100, 0, 0);
    addBranch(3, 1, 3, 1940);  // old but sells
    addBranch(4, 1, 4, 1930);  // old, one sold this month and none more possible: a sale, kept
    exec("INSERT INTO CarDistro (Index_ID, Company_ID, City_ID, Car_ID, Sold_This_Month, Possible_Sales) VALUES "
         "(1, 1, 1, 1, 0, 0), (2, 1, 2, 1, 0, 0), (3, 1, 3, 1, 0, 2), (4, 1, 4, 1, 1, 0)");
    gd->aiCloseBranch(1);
    EXPECT_EQ(column("SELECT Branch_ID FROM BranchInfo ORDER BY Branch_ID"),
              (std::vector<std::string>{"2", "3", "4"}));
}

class DrasticMeasures : public RivalActions {
protected:
    void SetUp() override {
        RivalActions::SetUp();
        gd->currentYear = 1950;
        gd->currentTurn = 5;
        setCompany(1, "FUNDS_ONHAND = 1000, COST_TOTAL_YTD = 500, INCOME_YTD = 400");
        // -600 over the years after 1946, below half the funds with them (either year alone, -300 + 1000, is
        // not); the gain of 1946 itself does not count.
        exec("INSERT INTO YearlyFiscalsBreakdown (CompanyID, Year, Income, Expenses) VALUES (1, 1948, 100, 400), "
             "(1, 1949, 100, 400), (1, 1946, 10000, 0)");
        exec("INSERT INTO Marketing (CompanyID, City) VALUES (1, 1)");
        exec("INSERT INTO RacingBudget (CompID) VALUES (1)");
        company(5, "Marque", 1);
        setCompany(5, "OWNER_ID = 1");
    }
    // The first seed whose first draws, each up to its bound, are the given values; the replay is left just
    // after them.
    std::uint32_t seedWith(std::initializer_list<std::pair<std::uint32_t, std::uint32_t>> draws, RandomGenerator& replay) {
        for (std::uint32_t seed = 1;; ++seed) {
            replay.seed(seed);
            bool all = true;
            for (auto [bound, wanted] : draws) all = all && replay.nextIntUpTo(bound) == wanted;
            if (all) return seed;
        }
    }
    // The first seed whose draws pass the check, which draws on the replay as the measures would.
    template <class Check>
    std::uint32_t seedWhere(Check check) {
        RandomGenerator replay;
        for (std::uint32_t seed = 1;; ++seed) {
            replay.seed(seed);
            if (check(replay)) return seed;
        }
    }
    // The seed of a cut (the first draw 2, the last below 3) or of a sale (3, then 2, then 49 for the marque).
    std::uint32_t seedFor(bool cut) {
        RandomGenerator replay;
        return cut ? seedWith({{10, 2}}, replay) : seedWith({{10, 3}, {10, 2}, {100, 49}}, replay);
    }
};

TEST_F(DrasticMeasures, AFailingRivalCutsMarketingAndRacing) {
    gd->random().seed(seedFor(true));
    gd->etAIDrasticMessures();
    EXPECT_EQ(value("SELECT (SELECT COUNT(*) FROM Marketing) + (SELECT COUNT(*) FROM RacingBudget)"), "0");
    EXPECT_EQ(value("SELECT OWNER_ID FROM CompanyList WHERE ID = 5"), "1");
    EXPECT_TRUE(logged("AI DRASTIC Hit"));
}

TEST_F(DrasticMeasures, CostsEqualToTheIncomeStillCountAsFailing) {
    setCompany(1, "INCOME_YTD = 500");
    gd->random().seed(seedFor(true));
    gd->etAIDrasticMessures();
    EXPECT_EQ(value("SELECT (SELECT COUNT(*) FROM Marketing) + (SELECT COUNT(*) FROM RacingBudget)"), "0");
}

TEST_F(DrasticMeasures, AFailingRivalSellsOffAMarqueWithNews) {
    // The picture's draw is the highest it can be.
    RandomGenerator replay;
    gd->random().seed(seedWith({{10, 3}, {10, 2}, {100, 49}, {17, 17}}, replay));
    const std::string picture = "Office17.jpg";
    gd->etAIDrasticMessures();
    EXPECT_EQ(value("SELECT OWNER_ID || ' ' || ACTIVE FROM CompanyList WHERE ID = 5"), "5 1");
    // The cut's own news item, then the sale's.
    ASSERT_EQ(gd->newsItems.size(), 2u);
    EXPECT_EQ(gd->newsItems[0].image, picture);
    EXPECT_EQ(value("SELECT COUNT(*) FROM Marketing"), "1");
}

// The sale's news item is an important one of this month, naming the seller and the marque.
TEST_F(DrasticMeasures, TheSaleNewsIsImportantAndNamesSellerAndMarque) {
    services->words[2596] = "Marque sold";
    services->words[2600] = "{0} lets {1} go";
    gd->random().seed(seedFor(false));
    gd->etAIDrasticMessures();
    ASSERT_FALSE(gd->newsItems.empty());
    const NewsItem& item = gd->newsItems[0];
    EXPECT_EQ(std::to_string(item.type) + " " + std::to_string(item.turn) + " " + std::to_string(item.year) + " " +
                  item.headline + " / " + item.body,
              "1 5 1950 Marque sold / Rival lets Marque go");
}

TEST_F(DrasticMeasures, DrawsJustPastEachBoundLeaveTheCompanyAsItIs) {
    // A first draw of 3 cuts nothing; a second of 3 sells nothing (though the marque's draw would sell it); a
    // marque draw of 50 keeps the marque.
    for (auto draws : {std::initializer_list<std::pair<std::uint32_t, std::uint32_t>>{{10, 3}, {10, 3}, {100, 0}},
                       std::initializer_list<std::pair<std::uint32_t, std::uint32_t>>{{10, 3}, {10, 2}, {100, 50}}}) {
        RandomGenerator replay;
        gd->random().seed(seedWith(draws, replay));
        gd->etAIDrasticMessures();
        EXPECT_EQ(value("SELECT (SELECT COUNT(*) FROM Marketing) || ' ' || (SELECT COUNT(*) FROM RacingBudget) || ' ' || "
                        "(SELECT OWNER_ID FROM CompanyList WHERE ID = 5)"),
                  "1 1 1")
            << draws.size();
        EXPECT_TRUE(gd->newsItems.empty());
    }
}

TEST_F(DrasticMeasures, AnErrorEndsTheMeasuresKeepingTheSalesBeforeIt) {
    // A second failing rival, listed after the first (-500 + 900 is below 450), whose cut fails half-way.
    company(2, "Second", 1);
    setCompany(2, "FUNDS_ONHAND = 900, COST_TOTAL_YTD = 500, INCOME_YTD = 400");
    exec("INSERT INTO YearlyFiscalsBreakdown (CompanyID, Year, Income, Expenses) VALUES (2, 1949, 0, 500)");
    exec("INSERT INTO Marketing (CompanyID, City) VALUES (2, 1)");
    exec("INSERT INTO RacingBudget (CompID) VALUES (2)");
    exec("CREATE TRIGGER failingCut BEFORE DELETE ON RacingBudget WHEN OLD.CompID = 2 BEGIN SELECT RAISE(ABORT, "
         "'disk I/O error'); END");
    const std::string fundsBefore = value("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = 5");
    // The first rival sells its marque (the sale draws its capital and its picture), the second is cut.
    gd->random().seed(seedWhere([](RandomGenerator& r) {
        const bool sells = r.nextIntUpTo(10) >= 3 && r.nextIntUpTo(10) < 3 && r.nextIntUpTo(100) < 50;
        if (!sells) return false;
        r.nextIntUpTo(17);
        r.nextIntUpTo(2000000);
        r.nextIntUpTo(17);
        return r.nextIntUpTo(10) < 3;
    }));
    gd->etAIDrasticMessures();
    EXPECT_TRUE(logged("\nException Occured etAIDrasticMessures \n"));
    // The sale stands whole: the marque is on its own and has paid its price to the seller; the
    // drastic news and the sale's own stay.
    EXPECT_EQ(value("SELECT OWNER_ID || ' ' || ACTIVE FROM CompanyList WHERE ID = 5"), "5 1");
    EXPECT_EQ(value("SELECT " + fundsBefore + " - FUNDS_ONHAND - (SELECT INCOME_SOLDASS FROM CompanyList WHERE ID = 1) "
                    "FROM CompanyList WHERE ID = 5"),
              "0");
    EXPECT_NE(value("SELECT INCOME_SOLDASS FROM CompanyList WHERE ID = 1"), "0");
    EXPECT_EQ(gd->newsItems.size(), 2u);
    // The cut ran up to the failing statement.
    EXPECT_EQ(value("SELECT (SELECT COUNT(*) FROM Marketing WHERE CompanyID = 2) || ' ' || (SELECT COUNT(*) FROM "
                    "RacingBudget WHERE CompID = 2)"),
              "0 1");
}

TEST_F(DrasticMeasures, AMarqueThatCannotBeSoldIsPassedOver) {
    company(6, "Other", 1);
    setCompany(6, "OWNER_ID = 1");
    exec("CREATE TRIGGER failingSale BEFORE UPDATE ON CompanyList WHEN NEW.ID = 5 AND NEW.OWNER_ID = 5 BEGIN SELECT "
         "RAISE(ABORT, 'disk I/O error'); END");
    // Both marques go; the first sale fails after drawing its capital.
    gd->random().seed(seedWhere([](RandomGenerator& r) {
        if (r.nextIntUpTo(10) < 3 || r.nextIntUpTo(10) >= 3 || r.nextIntUpTo(100) >= 50) return false;
        r.nextIntUpTo(17);
        r.nextIntUpTo(2000000);
        return r.nextIntUpTo(100) < 50;
    }));
    gd->etAIDrasticMessures();
    EXPECT_EQ(column("SELECT OWNER_ID || ' ' || ACTIVE FROM CompanyList WHERE ID IN (5, 6) ORDER BY ID"),
              (std::vector<std::string>{"1 1", "6 1"}));
    EXPECT_TRUE(logged("\nException Occured getting sellOffMarque...\n"));
    EXPECT_FALSE(logged("etAIDrasticMessures"));
}

TEST_F(DrasticMeasures, AnUnreadableNameEndsTheMeasures) {
    exec("ALTER TABLE CompanyList RENAME COLUMN COMPANY_NAME TO OLD_NAME");
    gd->random().seed(seedFor(false));
    gd->etAIDrasticMessures();
    EXPECT_TRUE(logged("\nException Occured etAIDrasticMessures \n"));
    EXPECT_FALSE(logged("getCompanyNameByID"));
    EXPECT_TRUE(gd->newsItems.empty());
}

TEST_F(DrasticMeasures, NobodyIsListedBefore1903OrWhenCashCoversTheLosses) {
    for (std::uint32_t seed : {seedFor(true), seedFor(false)}) {
        gd->random().seed(seed);
        gd->currentYear = 1902;
        gd->etAIDrasticMessures();
        gd->currentYear = 1950;
        setCompany(1, "FUNDS_ONHAND = 1200");  // -600 + 1200 is not below 600
        gd->etAIDrasticMessures();
        setCompany(1, "FUNDS_ONHAND = 1000, INCOME_YTD = 600");  // this year's income above its costs
        gd->etAIDrasticMessures();
        setCompany(1, "INCOME_YTD = 400");
    }
    EXPECT_EQ(value("SELECT (SELECT COUNT(*) FROM Marketing) + (SELECT COUNT(*) FROM RacingBudget)"), "2");
    EXPECT_EQ(value("SELECT OWNER_ID FROM CompanyList WHERE ID = 5"), "1");
}

}  // namespace

namespace {

TEST_F(RivalActions, ALowRatedDesignIsOfferedForSaleAtAPriceFromItsCosts) {
    // Built this year, already offered, of status 0: chassis 2, 3 and 6 are no candidates.
    exec("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Status, YearBuilt, Overall, Unit_Manu_Cost, Design_Cost, "
         "Unit_Sell_Price) VALUES (1, 1, 1, 1945, 0, 1000, 200000, 0), (2, 1, 1, 1950, 0, 1000, 200000, 0), "
         "(3, 1, 1, 1945, 0, 1000, 200000, 50), (6, 1, 0, 1945, 0, 1000, 200000, 0)");
    gd->random().seed(21);
    RandomGenerator same;
    same.seed(21);
    same.nextRealExclusive(1.0);  // the candidate's draw: 100u < |100 - 0| always
    const double s = 0.075 + 0.15 * same.nextRealExclusive(1.0);
    const double t = same.nextNormal(0.125, 0.02) + 0.025;
    gd->aiSellDesign(1);
    EXPECT_EQ(column("SELECT Unit_Sell_Price || ' ' || ForSaleFee FROM ChassisInfo ORDER BY Chassis_ID"),
              (std::vector<std::string>{std::to_string(1 + static_cast<long long>(1000 * t)) + " " +
                                            std::to_string(static_cast<long long>(200000 * s)),
                                        "0 0", "50 0", "0 0"}));

    // While the rivals are being set up the year counts three ahead: built in 1952 is old enough, 1953 is not.
    exec("DELETE FROM ChassisInfo");
    exec("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Status, YearBuilt, Overall, Unit_Manu_Cost, Design_Cost, "
         "Unit_Sell_Price) VALUES (4, 1, 1, 1952, 0, 1000, 200000, 0), (5, 1, 1, 1953, 0, 1000, 200000, 0)");
    gd->establishingRivals = true;
    gd->random().seed(21);
    gd->aiSellDesign(1);
    EXPECT_EQ(column("SELECT Unit_Sell_Price || ' ' || ForSaleFee FROM ChassisInfo ORDER BY Chassis_ID"),
              (std::vector<std::string>{std::to_string(1 + static_cast<long long>(1000 * t)) + " " +
                                            std::to_string(static_cast<long long>(200000 * s)),
                                        "0 0"}));
}

// Offering designs moves no money: a database error at the gearboxes leaves the chassis
// offered before it at its price and fee, and the gearbox as it was.
TEST_F(RivalActions, ADesignOfferedBeforeAnErrorStaysOffered) {
    exec("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Status, YearBuilt, Overall, Unit_Manu_Cost, Design_Cost, "
         "Unit_Sell_Price) VALUES (1, 1, 1, 1945, 0, 1000, 200000, 0)");
    exec("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Status, YearBuilt, OverallRating, Manu_Cost, Design_Cost, "
         "Sell_Price) VALUES (1, 1, 1, 1945, 0, 1000, 200000, 0)");
    exec("CREATE TRIGGER stopped BEFORE UPDATE ON GearboxInfo BEGIN SELECT RAISE(ABORT, 'full'); END");
    gd->random().seed(21);
    RandomGenerator same;
    same.seed(21);
    same.nextRealExclusive(1.0);
    const double s = 0.075 + 0.15 * same.nextRealExclusive(1.0);
    const double t = same.nextNormal(0.125, 0.02) + 0.025;
    gd->aiSellDesign(1);
    EXPECT_EQ(value("SELECT Unit_Sell_Price || ' ' || ForSaleFee FROM ChassisInfo"),
              std::to_string(1 + static_cast<long long>(1000 * t)) + " " +
                  std::to_string(static_cast<long long>(200000 * s)));
    EXPECT_EQ(value("SELECT Sell_Price FROM GearboxInfo"), "0");
    EXPECT_TRUE(logged("\nException Occured looking up aiSellDesign.\n"));
}

// A rival's vehicle is offered only when none of its parts is bought in: with chassis, engine and gearbox its
// own (bought from -1) it is priced from its unit cost; with any of them bought from company 3 it is not.
// The parts themselves are of this year and no candidates.
TEST_F(RivalActions, AVehicleWithABoughtInPartIsNotOfferedForSale) {
    gd->random().seed(21);
    RandomGenerator same;
    same.seed(21);
    same.nextRealExclusive(1.0);
    same.nextRealExclusive(1.0);
    const double t = same.nextNormal(0.125, 0.02) + 0.025;
    const std::string offered = std::to_string(1 + static_cast<long long>(1000 * t));
    for (auto [bought, price] : {std::pair{"", offered.c_str()}, {"ChassisInfo", "0"}, {"EngineInfo", "0"},
                                 {"GearboxInfo", "0"}}) {
        exec("DELETE FROM ChassisInfo");
        exec("DELETE FROM EngineInfo");
        exec("DELETE FROM GearboxInfo");
        exec("DELETE FROM CarInfo");
        exec("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Status, YearBuilt, Overall, Unit_Sell_Price) VALUES "
             "(1, 1, 1, 1950, 100, 0)");
        exec("INSERT INTO EngineInfo (Engine_ID, Company_ID, Status, yearbuilt, overallRating, sellcost) VALUES "
             "(1, 1, 1, 1950, 100, 0)");
        exec("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Status, YearBuilt, OverallRating, Sell_Price) VALUES "
             "(1, 1, 1, 1950, 100, 0)");
        if (*bought) exec(std::string("UPDATE ") + bought + " SET RebadgeBuyFromCompID = 3");
        addCar(1, 1, 1945);
        exec("UPDATE CarInfo SET Rating_Overall = 0, sellprice = 0, designcost = 200000");
        gd->random().seed(21);
        gd->aiSellDesign(1);
        EXPECT_EQ(value("SELECT sellprice FROM CarInfo WHERE Car_ID = 1"), price) << "bought: " << bought;
    }
}

}  // namespace
