// Production into reserve, the player's shipping to branches, the rivals' pools and the
// month's inflation of unit costs.
#include <algorithm>
#include <functional>

#include "core/RandomGenerator.h"
#include "data/core/SavedRanges.h"
#include "data/testing/MarketWorld.h"

namespace {

class Shipping : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        car(1, 0, 60, 1000);
        car(2, 1, 60, 1000);
        branch(1, 0, 2);
        branch(2, 0, 3);
    }
    std::vector<CarDistroItem> ship() {
        std::vector<CarDistroItem> list;
        gd->getCarsToBeShipped(list);
        gd->shipCarsToBranches(list);
        return list;
    }
    // Rival offers 1..count: one served wants a unit of car 2, one not served two of car 3 (which
    // has no stock).
    template <class Served>
    void rivalOffers(int count, Served served) {
        car(3, 1, 60, 1000);
        branch(3, 1, 2);
        gd->rivalOfferSales.clear();
        for (int id = 1; id <= count; ++id) {
            offer(id, 1, 3, 2, served(id) ? 2 : 3, 3000);
            gd->rivalOfferSales[id] = OfferSales{served(id) ? 2 : 3, served(id) ? 1 : 2};
        }
    }
    // A month run both ways from the same tables, its steps one after the other (false) and
    // the merged pass (true): every row dumped must end the same. The tables are then put back
    // as they were, or, with keep, left as the merged pass wrote them.
    template <class Month, class Dump>
    void expectMergedAsOneAfterTheOther(Month month, Dump dump, const std::string& what, bool keep = false) {
        sql("SAVEPOINT bothWays");
        month(false);
        const std::vector<std::string> oneAfterTheOther = dump();
        sql("ROLLBACK TO bothWays");
        month(true);
        EXPECT_EQ(dump(), oneAfterTheOther) << what;
        if (!keep) sql("ROLLBACK TO bothWays");
        sql("RELEASE bothWays");
    }
    std::vector<std::string> transportRows() {
        return column("SELECT Index_ID || '/' || quote(Transport_Cost) || '/' || quote(Transport_LASTTURN_Cost) || '/' "
                      "|| quote(Possible_Sales) || '/' || quote(Sold_This_Month) || '/' || quote(RecycledSales) FROM "
                      "CarDistro ORDER BY Index_ID");
    }
    std::string offerRow(int index) {
        return value("SELECT Sold_This_Month || '/' || Possible_Sales || '/' || Import_Taxes FROM CarDistro WHERE "
                     "Index_ID = " + std::to_string(index));
    }
};

// Each line carries its own factory's value however the lines of the factories interleave,
// and the month's build its row holds where that is a whole number within range.
TEST_F(Shipping, RivalLinesCarryTheirFactorysValueAndTheBuildTheyHold) {
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, OverallVAL, Max_OverallVAL) VALUES (1, 1, 1, 40.5, 95), "
        "(2, 1, 1, 70, 95)");
    line(1, 1, 1, 1, 2, 0, 30);
    line(2, 1, 2, 1, 2, 0, 0);
    line(3, 1, 1, 1, 2, 0);
    line(4, 1, 2, 1, 2, 0);
    line(5, 1, 7, 1, 2, 0);  // a factory that is gone
    sql("UPDATE CarManufactor SET CurrentMonth_Build = 2.5 WHERE Index_ID = 3");
    sql("UPDATE CarManufactor SET CurrentMonth_Build = 'many' WHERE Index_ID = 4");
    sql("UPDATE CarManufactor SET CurrentMonth_Build = 3000000000 WHERE Index_ID = 5");
    std::vector<ProductionLineRecord> rivals;
    gd->getFactoryProductionLines(-1, rivals);
    ASSERT_EQ(rivals.size(), 5u);
    const int values[] = {40, 70, 40, 70, -1};
    const std::optional<std::int32_t> held[] = {30, 0, std::nullopt, std::nullopt, std::nullopt};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(rivals[i].indexId, i + 1);
        EXPECT_EQ(rivals[i].factoryValue, values[i]) << i;
        EXPECT_EQ(rivals[i].storedMonthBuild, held[i]) << i;
    }
}

TEST_F(Shipping, MonthBuildGoesToReserveAndLinesAreListed) {
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, OverallVAL, Max_OverallVAL) VALUES (1, 0, 1, 87.9, 95)");
    line(1, 0, 1, 1, 1, 5);
    line(2, 1, 1, 1, 2, 0);
    sql("INSERT INTO CarManufactor (Index_ID, Company_ID, Factory_ID, City_ID, Car_ID, EngineContract, "
        "CurrentMonth_Build, Unit_Cost) VALUES (3, 0, 1, 1, 0, 1, 4, 50)");
    std::vector<ProductionLineRecord> player, rivals;
    gd->getFactoryProductionLines(0, player);
    gd->getFactoryProductionLines(-3, rivals);
    ASSERT_EQ(player.size(), 1u);
    ASSERT_EQ(rivals.size(), 1u);
    EXPECT_EQ(player[0].factoryValue, 87);
    EXPECT_EQ(player[0].maxFactoryValue, 95);
    EXPECT_EQ(rivals[0].maxFactoryValue, 0);
    // The military flag is read for the player's lines only.
    sql("UPDATE CarInfo SET MilContract = 1");
    player.clear();
    rivals.clear();
    gd->getFactoryProductionLines(0, player);
    gd->getFactoryProductionLines(-3, rivals);
    EXPECT_EQ(player[0].militaryDesign, 1);
    EXPECT_EQ(rivals[0].militaryDesign, 0);

    gd->currentYear = 1900;  // one year since 1899: the discount quotient is build / 275
    gd->computeYearFactors();
    struct Case {
        int build;
        const char* discount;
    } cases[] = {{0, "0.0"}, {247, "0.0"}, {1512, "5.0"}, {275, "1.0"}, {1980, "5.0"}};  // 5.498 and 7.2 cut to 5
    for (const auto& c : cases) {
        player[0].monthBuild = c.build;
        gd->buildPlayerCarsForMonth(player[0]);
        EXPECT_EQ(value("SELECT PRODUCTION_DISCOUNT FROM CarManufactor WHERE Index_ID = 1"), c.discount) << c.build;
    }
    EXPECT_EQ(value("SELECT Last_MonthBuild FROM CarManufactor WHERE Index_ID = 1"), "275");
    gd->buildAICarsForMonth(30, 2);
    gd->moveBuildToReserve();
    EXPECT_EQ(value("SELECT Reserve FROM CarManufactor WHERE Index_ID = 1"), "1985");
    EXPECT_EQ(value("SELECT Reserve FROM CarManufactor WHERE Index_ID = 2"), "30");
    EXPECT_EQ(value("SELECT Reserve FROM CarManufactor WHERE Index_ID = 3"), "0") << "contract lines keep no reserve";
    // A company no longer active books no component cost, however its lines stand.
    sql("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, COST_TURN_COMPONENT_MANUFACTURING) VALUES (5, 'Idle', 0, 0)");
    sql("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Car_ID, EngineContract, CurrentMonth_Build, Unit_Cost) "
        "VALUES (95, 5, 1, 1, 1, 10, 7)");
    gd->etUpdateComponentsManuValues();
    EXPECT_EQ(value("SELECT COST_TURN_COMPONENT_MANUFACTURING FROM CompanyList WHERE ID = 0"), "200");
    EXPECT_EQ(value("SELECT COST_TURN_COMPONENT_MANUFACTURING FROM CompanyList WHERE ID = 5"), "0");
    sql("DELETE FROM CarManufactor WHERE Index_ID = 95");
    // When the month's totals cannot be written, the figures stay cleared to 0, not last month's.
    sql("CREATE TRIGGER NoComponentCost BEFORE UPDATE OF COST_TURN_COMPONENT_MANUFACTURING ON CompanyList WHEN "
        "NEW.COST_TURN_COMPONENT_MANUFACTURING != 0 BEGIN SELECT RAISE(ABORT, 'full'); END");
    gd->etUpdateComponentsManuValues();
    EXPECT_EQ(value("SELECT COST_TURN_COMPONENT_MANUFACTURING FROM CompanyList WHERE ID = 0"), "0");
    sql("DROP TRIGGER NoComponentCost");
    // Whatever an active company held, it ends with the month's total, a whole one as a whole number.
    struct Held {
        const char* figure;
        const char* unitCost;  // of its contract line of 10 a month, if any
        const char* stored;
    } held[] = {{"0", nullptr, "integer:0"},    {"NULL", nullptr, "integer:0"}, {"'none'", nullptr, "integer:0"},
                {"70", "7", "integer:70"},      {"NULL", "7", "integer:70"},   {"0", "2.55", "real:25.5"},
                {"25.5", "2.55", "real:25.5"}};
    sql("UPDATE CompanyList SET ACTIVE = 1 WHERE ID = 5");
    for (const Held& h : held) {
        sql(std::string("UPDATE CompanyList SET COST_TURN_COMPONENT_MANUFACTURING = ") + h.figure + " WHERE ID = 5");
        sql("DELETE FROM CarManufactor WHERE Index_ID = 95");
        if (h.unitCost)
            sql(std::string("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Car_ID, EngineContract, "
                            "CurrentMonth_Build, Unit_Cost) VALUES (95, 5, 1, 1, 1, 10, ") + h.unitCost + ")");
        gd->etUpdateComponentsManuValues();
        EXPECT_EQ(value("SELECT typeof(COST_TURN_COMPONENT_MANUFACTURING) || ':' || COST_TURN_COMPONENT_MANUFACTURING "
                        "FROM CompanyList WHERE ID = 5"),
                  h.stored)
            << h.figure << " " << (h.unitCost ? h.unitCost : "-");
    }
    sql("DELETE FROM CarManufactor WHERE Index_ID = 95");

    sql("INSERT INTO Strike (IndexID, Type, TypeID, CompanyID) VALUES (1, 8, -1, 0)");
    player.clear();
    gd->getFactoryProductionLines(0, player);
    EXPECT_TRUE(player.empty());
}

// Stock exactly at an offer's shipping range counts (111 km from city 1 to city 2), one
// kilometre short of it does not; without a gas price the carriage counts a price of 1.
TEST_F(Shipping, StockAtTheRangeCountsAndNoGasPriceCountsOne) {
    const struct {
        int range;
        const char* row;
    } rows[] = {{111, "6/0/0"}, {110, "0/6/0"}};
    for (const auto& r : rows) {
        sql("DELETE FROM CarDistro; DELETE FROM ReserveStorage");
        offer(1, 0, 1, 2, 1, 5000, r.range);
        storage(1, 0, 1, 1, 6);
        gd->playerOfferSales = {{1, OfferSales{1, 6}}};
        ship();
        EXPECT_EQ(offerRow(1), r.row) << r.range;
    }
    gd->writeGameInfo("Current_GlobalGasPrice", "1.0");
    sql("DELETE FROM CarDistro; DELETE FROM ReserveStorage");
    offer(1, 0, 1, 2, 1, 5000, 150);
    storage(1, 0, 1, 1, 6);
    gd->playerOfferSales = {{1, OfferSales{1, 6}}};
    ship();
    const double priced = number("SELECT Transport_Cost FROM CarDistro WHERE Index_ID = 1");
    ASSERT_GT(priced, 0);
    sql("DELETE FROM GameInfo WHERE GameInfo_Varible = 'Current_GlobalGasPrice'; DELETE FROM CarDistro; "
        "DELETE FROM ReserveStorage");
    offer(1, 0, 1, 2, 1, 5000, 150);
    storage(1, 0, 1, 1, 6);
    gd->playerOfferSales = {{1, OfferSales{1, 6}}};
    ship();
    EXPECT_EQ(number("SELECT Transport_Cost FROM CarDistro WHERE Index_ID = 1"), priced);
}

// Removing a line that is not there counts a morale of 100: a restore morale above it falls to 100,
// with the factory's morale; one below it or equal to it stays, and so does the factory's morale.
TEST_F(Shipping, RemovingAMissingLineCountsAMoraleOfAHundred) {
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, RestoreMoral, APMorale) VALUES (1, 0, 1, 120, 120), "
        "(2, 0, 2, 90, 90), (3, 0, 3, 100, 60)");
    gd->removeCarFactoryManufactor(0, 1, 77);
    gd->removeCarFactoryManufactor(0, 2, 77);
    gd->removeCarFactoryManufactor(0, 3, 77);
    EXPECT_EQ(value("SELECT group_concat(RestoreMoral || '/' || APMorale, ' ') FROM (SELECT * FROM FactoryInfo ORDER BY "
                    "Factory_ID)"),
              "100/100 90/90 100/60");
}

// A disrupted month builds (0.2 + 0.5 u) of the plan, u = (next output + 0.5) x 2^-32, one draw a line.
TEST_F(Shipping, ADisruptedMonthBuildsAShareOfThePlan) {
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, OverallVAL, Max_OverallVAL) VALUES (1, 0, 1, 80, 90)");
    line(1, 0, 1, 1, 1, 5);
    std::vector<ProductionLineRecord> player;
    gd->getFactoryProductionLines(0, player);
    ASSERT_EQ(player.size(), 1u);
    player[0].monthBuild = 200;
    gd->productionDisruption = true;
    RandomGenerator copy = gd->random();
    const float f = static_cast<float>((copy.nextInt() + 0.5) * (1.0 / 4294967296.0) * 0.5 + 0.2);
    gd->buildPlayerCarsForMonth(player[0]);
    EXPECT_NEAR(std::stod(value("SELECT CurrentMonth_Build FROM CarManufactor WHERE Index_ID = 1")), 200 * f, 1e-3);
    EXPECT_EQ(gd->random().nextInt(), copy.nextInt()) << "one draw";
}

// Each way of setting a line writes the row's figures as given, the speed a real: a new row
// (its build and wage), fewer lines and more lines, in a batch (the build written) and alone
// (the build kept).
TEST_F(Shipping, ProductionSettingsWriteTheRowsFigures) {
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, RestoreMoral, MaxCarsInProduction) VALUES (3, 1, 1, 70, 9)");
    gd->autoHire = gd->autoWage = false;
    auto row = [&] {
        return value("SELECT Lines || '/' || quote(Speed) || '/' || Max_Employees || '/' || Current_Employees || '/' || "
                     "MaxMonth_Build || '/' || CurrentMonth_Build || '/' || Wages || '/' || Unit_Cost FROM CarManufactor "
                     "WHERE Factory_ID = 3 AND Car_ID = 4");
    };
    struct Case {
        const char* what;
        int staff, maxStaff, build, maxBuild, lines;
        float speed;
        bool batch;
        const char* expected;
    } cases[] = {
        {"a new row", 6, 8, 50, 60, 2, 0.5f, true, "2/0.5/8/6/60/50/12/300"},
        {"fewer lines in a batch", 0, 7, 40, 45, 1, 1.0f, true, "1/1.0/7/6/45/40/12/300"},
        {"fewer lines alone", 0, 5, 99, 30, 1, 0.75f, false, "1/0.75/5/6/30/40/12/300"},
        {"more lines alone", 0, 9, 99, 70, 3, 0.25f, false, "3/0.25/9/5/70/40/12/300"},
        {"more lines in a batch", 0, 11, 80, 90, 4, 1.0f, true, "4/1.0/11/9/90/80/12/300"},
    };
    for (const Case& c : cases) {
        gd->setFactoryCarProduction(1, 1, 3, 4, 1, 1, 1, 5, c.staff, c.maxStaff, c.build, c.maxBuild, 300, 12, 0, c.lines,
                                    c.speed, c.batch);
        EXPECT_EQ(row(), c.expected) << c.what;
    }
}

// The production settings at their bounds, in a factory without a FactoryInfo row (morale 100)
// and with the headquarters under a government of 0 (surplus staff still move to the pool).
TEST_F(Shipping, ProductionSettingsAtTheirBounds) {
    sql("UPDATE CompanyList SET FurloughedEmployees = 20");
    sql("UPDATE CitiesInfo SET City_GOVERN = 0 WHERE City_ID = 2");
    gd->autoHire = gd->autoWage = false;
    // A unit cost of 1 is kept: only one below 1 takes the car's.
    gd->setFactoryCarProduction(0, 1, 9, 1, 1, 1, 1, 5, 0, 1, 0, 100, 1, 10, 0, 1, 1.0f, false);
    EXPECT_EQ(value("SELECT Moral || '/' || Unit_Cost || '/' || Max_Employees FROM CarManufactor WHERE Factory_ID = 9"),
              "100/1/1");
    // A maximum of one employee keeps the row; a new vehicle with no maximum gets none.
    gd->setFactoryCarProduction(0, 1, 9, 1, 1, 1, 1, 5, 0, 1, 0, 100, 1, 10, 0, 1, 1.0f, false);
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarManufactor WHERE Factory_ID = 9 AND Car_ID = 1"), "1");
    gd->setFactoryCarProduction(0, 1, 9, 2, 1, 1, 1, 5, 0, 0, 0, 100, 1, 10, 0, 1, 1.0f, false);
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarManufactor WHERE Factory_ID = 9 AND Car_ID = 2"), "0");
    // Two lines: the row had 0 of 1 employees, so one comes from the pool (20 - 1).
    gd->setFactoryCarProduction(0, 1, 9, 1, 1, 1, 1, 5, 0, 3, 0, 100, 1, 10, 0, 2, 1.0f, false);
    EXPECT_EQ(value("SELECT Current_Employees || '/' || Lines FROM CarManufactor WHERE Factory_ID = 9"), "1/2");
    EXPECT_EQ(value("SELECT FurloughedEmployees FROM CompanyList WHERE ID = 0"), "19");
    // A new line taking more staff than the pool holds empties it: 19 - 25 is below 0, so 0.
    gd->setFactoryCarProduction(0, 1, 9, 3, 1, 1, 1, 5, 25, 30, 0, 100, 1, 10, 0, 1, 1.0f, false);
    EXPECT_EQ(value("SELECT Current_Employees FROM CarManufactor WHERE Factory_ID = 9 AND Car_ID = 3"), "25");
    EXPECT_EQ(value("SELECT FurloughedEmployees FROM CompanyList WHERE ID = 0"), "0");
}

TEST_F(Shipping, ProductionSettingsKeepLinesAndTheFurloughPoolInStep) {
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, RestoreMoral) VALUES (1, 0, 1, 70), (2, 1, 1, 70)");
    sql("UPDATE CompanyList SET FurloughedEmployees = 20");
    gd->autoHire = gd->autoWage = false;
    gd->setFactoryCarProduction(0, 1, 1, 1, 1, 1, 1, 5, 8, 10, 0, 100, 0, 10, 0, 1, 1.0f, false);
    gd->setFactoryCarProduction(1, 1, 2, 2, 1, 1, 1, 5, 8, 10, 0, 100, 0, 10, 0, 1, 1.0f, false);
    EXPECT_EQ(value("SELECT Moral || '/' || Unit_Cost FROM CarManufactor WHERE Factory_ID = 1"), "70.2/1000") << "new staff from the pool lift morale";
    EXPECT_EQ(value("SELECT Moral FROM CarManufactor WHERE Factory_ID = 2"), "100");
    EXPECT_EQ(value("SELECT FurloughedEmployees FROM CompanyList WHERE ID = 0"), "12");
    // More lines while the head office's city is at war: the staff become the old maximum, but no
    // difference is taken from the pool.
    sql("SAVEPOINT war; UPDATE CitiesInfo SET City_GOVERN = -1 WHERE City_ID = (SELECT HQ_ID FROM CompanyList WHERE "
        "ID = 0)");
    gd->setFactoryCarProduction(0, 1, 1, 1, 1, 1, 1, 5, 0, 15, 0, 100, 0, 10, 0, 2, 1.0f, false);
    EXPECT_EQ(value("SELECT Current_Employees || '/' || Max_Employees FROM CarManufactor WHERE Factory_ID = 1"), "10/15");
    EXPECT_EQ(value("SELECT FurloughedEmployees FROM CompanyList WHERE ID = 0"), "12");
    sql("ROLLBACK TO war; RELEASE war");
    // More lines: the staff become the old maximum, the pool gives the difference.
    gd->setFactoryCarProduction(0, 1, 1, 1, 1, 1, 1, 5, 0, 15, 0, 100, 0, 10, 0, 2, 1.0f, false);
    EXPECT_EQ(value("SELECT Current_Employees || '/' || Max_Employees FROM CarManufactor WHERE Factory_ID = 1"), "10/15");
    EXPECT_EQ(value("SELECT FurloughedEmployees FROM CompanyList WHERE ID = 0"), "10");
    EXPECT_EQ(value("SELECT CarsInProduction FROM FactoryInfo WHERE Factory_ID = 1"), "2");
    // No lines: the row goes, its stock to storage, its staff to the pool.
    sql("UPDATE CarManufactor SET Reserve = 9, Moral = 40 WHERE Factory_ID = 1");
    gd->setFactoryCarProduction(0, 1, 1, 1, 1, 1, 1, 5, 0, 15, 0, 100, 0, 10, 0, 0, 1.0f, false);
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarManufactor WHERE Factory_ID = 1"), "0");
    EXPECT_EQ(value("SELECT Amount FROM ReserveStorage WHERE CompanyID = 0 AND CarID = 1"), "9");
    EXPECT_EQ(value("SELECT FurloughedEmployees FROM CompanyList WHERE ID = 0"), "20");
    EXPECT_EQ(value("SELECT RestoreMoral || '/' || CarsInProduction FROM FactoryInfo WHERE Factory_ID = 1"), "40/0");
    // A new row that cannot be written leaves no staff move pending for it.
    sql("CREATE TRIGGER NoLine BEFORE INSERT ON CarManufactor BEGIN SELECT RAISE(ABORT, 'full'); END");
    gd->setFactoryCarProduction(0, 1, 1, 1, 1, 1, 1, 5, 6, 10, 0, 100, 0, 10, 0, 1, 1.0f, true);
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarManufactor WHERE Factory_ID = 1"), "0");
    EXPECT_EQ(gd->pendingFurloughChanges[0], 0);
}

// With automatic hiring on, setting the player's line staffs it to its maximum at once (its wage is
// above the local level), the shortfall taken from the pool first; the line's own staff then come
// from what the pool has left. Automatic wages stay off, so the wage is kept.
TEST_F(Shipping, AutomaticHiringStaffsTheNewLineToItsMaximum) {
    sql("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID, RestoreMoral) VALUES (1, 0, 1, 70)");
    sql("UPDATE CompanyList SET FurloughedEmployees = 20");
    const struct {
        bool hire;
        int staff;
        double morale;
        int pool;
    } cases[] = {
        // 2 short of 10: boost 2 / 20 x 0.5 = 0.05, pool 18; then the line's 8: 8 / 18 x 0.5 = 0.222222, pool 10.
        {true, 10, 70.272222, 10},
        // Off: only the line's 8: 8 / 20 x 0.5 = 0.2, pool 12.
        {false, 8, 70.2, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hire ? "hiring on" : "hiring off");
        sql("SAVEPOINT hiring");
        gd->autoHire = c.hire;
        gd->autoWage = false;
        gd->moraleBoostLimit = 0;
        gd->setFactoryCarProduction(0, 1, 1, 1, 1, 1, 1, 5, 8, 10, 0, 100, 0, 100000, 0, 1, 1.0f, false);
        EXPECT_EQ(value("SELECT Current_Employees || '/' || Max_Employees || '/' || Wages FROM CarManufactor WHERE "
                        "Factory_ID = 1"),
                  std::to_string(c.staff) + "/10/100000");
        EXPECT_NEAR(std::stod(value("SELECT Moral FROM CarManufactor WHERE Factory_ID = 1")), c.morale, 1e-5);
        EXPECT_NEAR(std::stod(value("SELECT RestoreMoral FROM FactoryInfo WHERE Factory_ID = 1")), c.morale, 1e-5);
        EXPECT_EQ(value("SELECT FurloughedEmployees FROM CompanyList WHERE ID = 0"), std::to_string(c.pool));
        sql("ROLLBACK TO hiring; RELEASE hiring");
    }
}

TEST_F(Shipping, PlayerStockGoesNearestFirstWithinRangeAndDistrict) {
    offer(1, 0, 1, 2, 1, 5000, 150);  // Oakton: city 1 and 3 are 111 km away
    offer(2, 0, 2, 3, 1, 4000, 150);
    line(1, 0, 1, 1, 1, 4);           // factory in city 1
    storage(1, 0, 1, 1, 3);           // storage in city 1: after the factory
    storage(2, 0, 3, 1, 10);          // storage in city 3
    gd->playerOfferSales = {{1, OfferSales{1, 6}}, {2, OfferSales{1, 20}}};
    auto list = ship();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].indexId, 1);  // the dearer offer first
    EXPECT_EQ(offerRow(1), "6/0/0");
    EXPECT_EQ(value("SELECT Reserve FROM CarManufactor WHERE Index_ID = 1"), "0");
    EXPECT_EQ(value("SELECT Amount FROM ReserveStorage WHERE indexID = 1"), "1");
    // Offer 2 (city 3): its own city's 10 (distance 0), then 1 left in city 2's neighbour 1? 222 km: out of range.
    EXPECT_EQ(offerRow(2), "10/10/0");
    EXPECT_GT(number("SELECT Transport_Cost FROM CarDistro WHERE Index_ID = 1"), 0);
    EXPECT_EQ(value("SELECT Transport_Cost FROM CarDistro WHERE Index_ID = 2"), "0");
    // Offer 1's carriage from both its sources is the whole cost booked to the company.
    EXPECT_EQ(number("SELECT Transport_Cost FROM CarDistro WHERE Index_ID = 1"),
              number("SELECT COST_TURN_TRANSPORT FROM CompanyList WHERE ID = 0"));

    // District lock: only stock in the listed cities; an empty list leaves the row alone.
    sql("UPDATE CarDistro SET DistrictLock = 1, DistrictCityList = '3' WHERE Index_ID = 1; "
        "UPDATE CarDistro SET DistrictLock = 1, DistrictCityList = '' WHERE Index_ID = 2");
    storage(3, 0, 3, 1, 5);
    storage(4, 0, 1, 1, 5);
    gd->playerOfferSales = {{1, OfferSales{1, 7}}, {2, OfferSales{1, 3}}};
    ship();
    EXPECT_EQ(offerRow(1), "5/2/0");
    EXPECT_EQ(value("SELECT Amount FROM ReserveStorage WHERE indexID = 4"), "5");
    EXPECT_EQ(offerRow(2), "10/10/0");
}

// The player's offers end with their own results however they lie: in long runs of ids (one
// of 70, one of exactly 64), between them, beside a rival's offer, a missing id, an offer
// wanting nothing and one whose district lists no city, none of which is written. The stock
// runs dry within the second run; the dearer offer (the lower id) is served first.
TEST_F(Shipping, PlayersResultsReachTheirOffersInRunsAndBetweenThem) {
    branch(3, 1, 2);
    auto wanted = [](int id) { return id % 7 + 1; };
    int stock = 3;  // all that offers 1-100 want, and 3 of offer 101's 4
    gd->playerOfferSales.clear();
    for (int id = 1; id <= 141; ++id) {
        if (id == 73) continue;
        const bool rival = id == 71;
        offer(id, rival ? 1 : 0, rival ? 3 : 1, 2, rival ? 2 : 1, 10000 - id);
        if (rival || id == 75) continue;
        gd->playerOfferSales[id] = OfferSales{1, wanted(id)};
        if (id <= 100) stock += wanted(id);
    }
    sql("UPDATE CarDistro SET Possible_Sales = 9, Import_Taxes = 5, Transport_Cost = Index_ID * 1000");
    sql("UPDATE CarDistro SET DistrictLock = 1, DistrictCityList = '' WHERE Index_ID = 140");
    storage(1, 0, 1, 1, stock);  // city 1, 111 km from the offers in city 2
    const double booked = number("SELECT COST_TURN_TRANSPORT FROM CompanyList WHERE ID = 0");
    ship();
    for (int id = 1; id <= 141; ++id) {
        if (id == 73) continue;
        const bool untouched = id == 71 || id == 75 || id == 140;
        const int sold = untouched || id > 101 ? 0 : id == 101 ? 3 : wanted(id);
        const std::string row = untouched ? "0/9/5" : std::to_string(sold) + "/" +
                                                          std::to_string(wanted(id) - sold) + "/0";
        EXPECT_EQ(offerRow(id), row) << id;
        EXPECT_EQ(number("SELECT Transport_Cost - Index_ID * 1000 > 0 FROM CarDistro WHERE Index_ID = " +
                         std::to_string(id)),
                  sold > 0 ? 1 : 0)
            << id;
    }
    // Each offer carries its own units' carriage: one figure per number of units, over the runs
    // and between them, and all of it is what the company was booked.
    EXPECT_EQ(value("SELECT COUNT(*) FROM (SELECT Sold_This_Month FROM CarDistro WHERE Company_ID = 0 AND "
                    "Sold_This_Month > 0 GROUP BY Sold_This_Month HAVING COUNT(DISTINCT Transport_Cost - Index_ID * "
                    "1000) > 1)"),
              "0");
    EXPECT_EQ(number("SELECT TOTAL(Transport_Cost - Index_ID * 1000) FROM CarDistro WHERE Company_ID = 0"),
              number("SELECT COST_TURN_TRANSPORT FROM CompanyList WHERE ID = 0") - booked);
    EXPECT_EQ(value("SELECT typeof(Transport_Cost) FROM CarDistro WHERE Index_ID = 2"), "integer");
    EXPECT_EQ(value("SELECT Amount FROM ReserveStorage WHERE indexID = 1"), "0") << "the storage was emptied";
}

// A figure beyond what a save keeps fails the player's shipping, whether its offer lies in a
// long run or not, and the step leaves every offer and the stock as they were. The offer
// beyond it is served nothing, so that only its own write holds the figure.
TEST_F(Shipping, APlayersFigureBeyondWhatASaveKeepsFailsTheShippingWhole) {
    gd->playerOfferSales.clear();
    for (int id = 1; id <= 80; ++id) {
        offer(id, 0, 1, 2, 1, 10000 - id);
        gd->playerOfferSales[id] = OfferSales{1, 1};
    }
    storage(1, 0, 1, 1, 0);
    gd->database().limitWrittenNumbers(1500);
    for (int beyond : {40, 80}) {
        SCOPED_TRACE(beyond);
        log.clear();
        sql("UPDATE ReserveStorage SET Amount = " + std::to_string(beyond - 1));  // one for each dearer offer
        gd->playerOfferSales[beyond] = OfferSales{1, 5000};
        ship();
        EXPECT_TRUE(logged("beyond what a save keeps"));
        EXPECT_EQ(value("SELECT COUNT(*) FROM CarDistro WHERE Sold_This_Month != 0 OR Transport_Cost != 0"), "0");
        EXPECT_EQ(value("SELECT Amount FROM ReserveStorage"), std::to_string(beyond - 1));
        gd->playerOfferSales[beyond] = OfferSales{1, 1};
    }
    // Within the bound the same offers are written.
    log.clear();
    sql("UPDATE ReserveStorage SET Amount = 80");
    ship();
    gd->database().limitWrittenNumbers(data::kLargestStoredNumber);
    EXPECT_FALSE(logged("beyond what a save keeps"));
    EXPECT_EQ(column("SELECT DISTINCT Sold_This_Month || '/' || Possible_Sales FROM CarDistro"),
              std::vector<std::string>{"1/0"});
}

// A list that names an offer twice serves it twice, in list order, and the offer ends with the
// later item's result while both carriages are booked to it, whether the offer closes a long run
// of ids (64, written by one statement over the run and then the second item alone) or lies
// among a few. Offers 1 .. n of Oakton want a unit each, the dearer (the lower id) first; the
// second item for offer n wants 3 of the last unit stored, 111 km away in city 1.
TEST_F(Shipping, AnOfferListedTwiceEndsWithItsLaterResult) {
    for (const int n : {3, 64}) {
        SCOPED_TRACE(n);
        sql("DELETE FROM CarDistro; DELETE FROM ReserveStorage; DELETE FROM CarManufactor");
        gd->playerOfferSales.clear();
        for (int id = 1; id <= n; ++id) {
            offer(id, 0, 1, 2, 1, 10000 - id);
            gd->playerOfferSales[id] = OfferSales{1, 1};
        }
        storage(1, 0, 1, 1, n + 1);
        std::vector<CarDistroItem> list;
        gd->getCarsToBeShipped(list);
        ASSERT_EQ(list.size(), static_cast<std::size_t>(n));
        ASSERT_EQ(list.back().indexId, n);
        list.push_back(list.back());
        list.back().units = 3;
        gd->shipCarsToBranches(list);
        // The first item took 1 of 1 (1/0/0), the second 1 of 3: 1 sold, 2 still wanted.
        EXPECT_EQ(offerRow(n), "1/2/0");
        EXPECT_EQ(offerRow(n - 1), "1/0/0");
        EXPECT_EQ(number("SELECT Transport_Cost FROM CarDistro WHERE Index_ID = " + std::to_string(n)),
                  2 * number("SELECT Transport_Cost FROM CarDistro WHERE Index_ID = 1"));
        EXPECT_GT(number("SELECT Transport_Cost FROM CarDistro WHERE Index_ID = 1"), 0);
        EXPECT_EQ(value("SELECT Amount FROM ReserveStorage WHERE indexID = 1"), "0");
    }
}

// At one price the offer nearest to stock goes first; an empty factory reserve or storage
// is no stock. Offer 1 in Oakton lies 111 km from the storage in city 1, offer 2 in city 3 222 km.
TEST_F(Shipping, AtOnePriceTheOfferNearestToStockGoesFirst) {
    offer(1, 0, 1, 2, 1, 4000);
    offer(2, 0, 2, 3, 1, 4000);
    storage(1, 0, 1, 1, 5);
    const struct {
        const char* what;
        bool factory;  // the stock in city 3 is a factory reserve, else storage
        int units;
        int first, nearestOf2;
    } rows[] = {
        {"an empty reserve in city 3", true, 0, 1, 222},
        {"an empty storage in city 3", false, 0, 1, 222},
        {"one unit of reserve in city 3", true, 1, 2, 0},
        {"one unit in storage in city 3", false, 1, 2, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        sql("DELETE FROM CarManufactor; DELETE FROM ReserveStorage WHERE indexID = 2");
        if (r.factory) line(1, 0, 1, 3, 1, r.units);
        else storage(2, 0, 3, 1, r.units);
        gd->playerOfferSales = {{1, OfferSales{1, 6}}, {2, OfferSales{1, 6}}};
        std::vector<CarDistroItem> list;
        gd->getCarsToBeShipped(list);
        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(list[0].indexId, r.first);
        EXPECT_EQ((list[0].indexId == 2 ? list[0] : list[1]).nearestStock, r.nearestOf2);
    }
}

// Offers alike in price and in distance to stock come in no fixed order, yet each is listed
// and served once. Twenty offers of car 1 at one price, all in Oakton, each wanting 2: with no
// stock of the car anywhere every one lies ten million km from stock and records its 2 as
// possible sales; with 5 units stored in city 1 (111 km away) two offers take 2, one the last
// unit, and seventeen none. Twenty is past the length a sort handles by simple insertion.
TEST_F(Shipping, OffersAlikeInPriceAndDistanceAreEachListedAndServedOnce) {
    const struct {
        int stored;
        int nearest;
        std::vector<std::string> rows;  // sold / possible / import taxes : how many offers
    } cases[] = {{0, 10000000, {"0/2/0:20"}}, {5, 111, {"0/2/0:17", "1/1/0:1", "2/0/0:2"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " stored");
        sql("DELETE FROM CarDistro; DELETE FROM ReserveStorage; DELETE FROM CarManufactor");
        gd->playerOfferSales.clear();
        std::vector<int> ids;
        for (int id = 1; id <= 20; ++id) {
            offer(id, 0, 1, 2, 1, 4000);
            gd->playerOfferSales[id] = OfferSales{1, 2};
            ids.push_back(id);
        }
        if (c.stored) storage(1, 0, 1, 1, c.stored);
        std::vector<CarDistroItem> list;
        gd->getCarsToBeShipped(list);
        std::vector<int> listed;
        for (const CarDistroItem& item : list) {
            listed.push_back(item.indexId);
            EXPECT_EQ(item.nearestStock, c.nearest) << item.indexId;
        }
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, ids);
        gd->shipCarsToBranches(list);
        EXPECT_EQ(column("SELECT Sold_This_Month || '/' || Possible_Sales || '/' || Import_Taxes || ':' || COUNT(*) FROM "
                         "CarDistro GROUP BY Sold_This_Month, Possible_Sales, Import_Taxes ORDER BY 1"),
                  c.rows);
    }
}

TEST_F(Shipping, ImportTaxDependsOnWhetherTheSourceCoversTheRest) {
    gd->importTax = true;
    offer(1, 0, 1, 2, 1, 20000, 500);  // Westland
    struct Case {
        double sourceTax;
        int stock;  // 5 covers the 5 wanted; 5 of 7 wanted runs dry
        int wanted;
        const char* row;
    } cases[] = {
        // Destination 0.30: a difference of 0.20 (at least 0.16) taxes at half of it, 0.10 x 20000 x 5.
        {0.10, 5, 5, "5/0/10000"},
        // 0.10 is below 0.16: the fixed 0.08.
        {0.20, 5, 5, "5/0/8000"},
        // Either side of 0.16: 0.17 taxes at 0.085, 0.159 at the fixed 0.08 (half of it would be 7,950).
        {0.13, 5, 5, "5/0/8500"},
        {0.141, 5, 5, "5/0/8000"},
        // The source runs dry: 0.10 is at least 0.05, so 0.05.
        {0.20, 5, 7, "5/2/5000"},
        // Running dry with 0.03, below 0.05: the fixed 0.02, 0.02 x 20000 x 5.
        {0.27, 5, 7, "5/2/2000"},
        // Either side of 0.05: 0.05 itself taxes at 0.025, 0.049 at the fixed 0.02.
        {0.25, 5, 7, "5/2/2500"},
        {0.251, 5, 7, "5/2/2000"},
        // A source taxed above the destination: the fixed rates.
        {0.40, 5, 5, "5/0/8000"},
        {0.40, 5, 7, "5/2/2000"},
    };
    for (const auto& c : cases) {
        sql("DELETE FROM ReserveStorage; UPDATE CitiesInfo SET City_TAX = 0.30 WHERE City_ID = 2; "
            "UPDATE CitiesInfo SET City_TAX = " + std::to_string(c.sourceTax) + " WHERE City_ID = 1");
        storage(1, 0, 1, 1, c.stock);  // Chad
        gd->playerOfferSales = {{1, OfferSales{1, c.wanted}}};
        ship();
        EXPECT_EQ(offerRow(1), c.row) << c.sourceTax << " " << c.wanted;
    }
    gd->importTax = false;
    sql("DELETE FROM ReserveStorage");
    storage(1, 0, 1, 1, 5);
    ship();
    EXPECT_EQ(offerRow(1), "5/2/0");
}

TEST_F(Shipping, RivalsShareOnePoolPerCarAndKeepTheRestInOneRow) {
    branch(3, 1, 2);
    branch(4, 1, 3);
    offer(1, 1, 3, 2, 2, 3000);
    offer(2, 1, 4, 3, 2, 3000);
    line(1, 1, 5, 1, 2, 4);
    line(2, 1, 5, 1, 2, 0);
    storage(1, 1, 1, 2, 6);
    // The player's reserve and storage, even of the rival's own design, are not the rivals' to ship.
    line(3, 0, 1, 1, 1, 8);
    storage(3, 0, 1, 2, 9);
    line(4, 0, 1, 1, 2, 5);
    gd->rivalOfferSales = {{1, OfferSales{2, 6}}, {2, OfferSales{2, 7}}};
    gd->aiProcessShipping();
    EXPECT_EQ(value("SELECT Sold_This_Month || '/' || Possible_Sales FROM CarDistro WHERE Index_ID = 1"), "6/0");
    EXPECT_EQ(value("SELECT Sold_This_Month || '/' || Possible_Sales FROM CarDistro WHERE Index_ID = 2"), "4/3");
    EXPECT_EQ(value("SELECT TOTAL(Reserve) FROM CarManufactor WHERE Company_ID = 1"), "0.0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM ReserveStorage WHERE CompanyID = 1"), "0") << "an emptied storage row is deleted";
    EXPECT_EQ(value("SELECT Reserve FROM CarManufactor WHERE Index_ID = 3"), "8");
    EXPECT_EQ(value("SELECT Amount FROM ReserveStorage WHERE indexID = 3"), "9");
    EXPECT_EQ(value("SELECT Reserve FROM CarManufactor WHERE Index_ID = 4"), "5");
    float perUnit = 22.0f * gd->yearFactor(1.035f);
    EXPECT_NEAR(number("SELECT COST_TURN_TRANSPORT FROM CompanyList WHERE ID = 1"), perUnit * 10, 1.0);

    // A car without stock records its whole demand as possible sales.
    gd->rivalOfferSales = {{1, OfferSales{2, 9}}};
    gd->aiProcessShipping();
    EXPECT_EQ(value("SELECT Sold_This_Month || '/' || Possible_Sales FROM CarDistro WHERE Index_ID = 1"), "6/9");

    // An offer wanting nothing of a car in stock is left as it was.
    storage(2, 1, 1, 2, 5);
    gd->rivalOfferSales = {{1, OfferSales{2, 0}}};
    gd->aiProcessShipping();
    EXPECT_EQ(value("SELECT Sold_This_Month || '/' || Possible_Sales FROM CarDistro WHERE Index_ID = 1"), "6/9");
    EXPECT_EQ(value("SELECT Amount FROM ReserveStorage WHERE indexID = 2"), "5");
}

// A rival car's pool left on its production lines ends in one of them and its other lines
// empty; a car whose pool is drawn dry ends with every line empty; the player's lines keep
// their reserve. A line numbered 0 is no line to keep a pool on: car 4's only line, holding 3,
// is emptied with the others and its pool is written to storage row 0, of which there is none.
TEST_F(Shipping, RivalsLinesKeepTheirPoolsRestInOneLine) {
    car(3, 1, 60, 1000);
    car(4, 1, 60, 1000);
    line(0, 1, 5, 1, 4, 3);
    branch(3, 1, 2);
    offer(1, 1, 3, 2, 2, 3000);
    offer(2, 1, 3, 2, 3, 3000);
    line(1, 1, 5, 1, 2, 4);
    line(2, 1, 5, 1, 2, 6);
    line(3, 1, 5, 1, 3, 2);
    line(4, 1, 5, 1, 3, 1);
    line(5, 0, 1, 1, 1, 8);
    line(6, 1, 5, 1, 2, 0);
    gd->rivalOfferSales = {{1, OfferSales{2, 3}}, {2, OfferSales{3, 5}}};
    gd->aiProcessShipping();
    EXPECT_EQ(column("SELECT Index_ID || ':' || Reserve || ':' || typeof(Reserve) FROM CarManufactor ORDER BY "
                     "Index_ID"),
              (std::vector<std::string>{"0:0:integer", "1:7:integer", "2:0:integer", "3:0:integer", "4:0:integer",
                                        "5:8:integer", "6:0:integer"}));
    EXPECT_EQ(offerRow(1), "3/0/0");
    EXPECT_EQ(offerRow(2), "3/2/0");
}

// A rival's pool kept on a line is written with the line's own write when it lies beyond what a
// save keeps: with a bound of 1,500 a reserve of 2,000 less the 3 sold refuses, and the shipping
// fails whole, the line and the offer as they were; 1,000 less 3 is written as any other.
TEST_F(Shipping, ARivalsPoolBeyondWhatASaveKeepsFailsItsShippingWhole) {
    branch(3, 1, 2);
    offer(1, 1, 3, 2, 2, 1000);
    gd->database().limitWrittenNumbers(1500);
    const struct {
        int reserve;
        bool refused;
        const char* after;  // the line's reserve | the offer's sold / possible / import taxes
    } rows[] = {{2000, true, "2000 | 0/9/0"}, {1000, false, "997 | 3/0/0"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.reserve);
        log.clear();
        sql("DELETE FROM CarManufactor; UPDATE CarDistro SET Sold_This_Month = 0, Possible_Sales = 9 WHERE Index_ID = 1");
        line(1, 1, 5, 1, 2, r.reserve);
        gd->rivalOfferSales = {{1, OfferSales{2, 3}}};
        gd->aiProcessShipping();
        EXPECT_EQ(logged("beyond what a save keeps"), r.refused);
        EXPECT_EQ(value("SELECT Reserve FROM CarManufactor WHERE Index_ID = 1") + " | " + offerRow(1), r.after);
    }
    gd->database().limitWrittenNumbers(data::kLargestStoredNumber);
}

// The rivals' results reach exactly their offers however the offers lie: in long runs of
// ids, scattered between them, beside a player's offer, a missing id and an offer that wanted
// nothing of a car in stock, none of which is written. An offer served is written whatever
// it held; one not served ends with its whole demand, whether it held that already, another
// whole number or a fraction.
TEST_F(Shipping, RivalsResultsReachTheirOffersInRunsAndBetweenThem) {
    branch(3, 1, 2);
    branch(4, 0, 2);
    // 1-70 and 76-150: long runs; 72 and 74 between them; 71 the player's; 73 missing; 75 wants nothing.
    for (int id = 1; id <= 150; ++id) {
        if (id == 73) continue;
        const int car = id <= 74 ? 2 : id == 75 ? 4 : 3;
        offer(id, id == 71 ? 0 : 1, id == 71 ? 4 : 3, 2, car, 3000);
    }
    sql("UPDATE CarDistro SET Sold_This_Month = 0, Possible_Sales = 7");
    sql("UPDATE CarDistro SET Possible_Sales = CASE Index_ID WHEN 5 THEN 0 WHEN 80 THEN 3 ELSE 3.5 END "
        "WHERE Index_ID IN (5, 80, 81)");
    line(1, 1, 5, 1, 2, 100);  // car 2: 100 units
    line(2, 1, 5, 1, 4, 5);    // car 4: 5 units; car 3: none
    gd->rivalOfferSales.clear();
    for (int id = 1; id <= 70; ++id) gd->rivalOfferSales[id] = OfferSales{2, 1};
    gd->rivalOfferSales[72] = OfferSales{2, 20};
    gd->rivalOfferSales[74] = OfferSales{2, 20};
    gd->rivalOfferSales[75] = OfferSales{4, 0};
    for (int id = 76; id <= 150; ++id) gd->rivalOfferSales[id] = OfferSales{3, 3};
    gd->aiProcessShipping();
    const struct {
        int first, last;
        const char* soldAndPossible;
    } rows[] = {
        {1, 70, "1/0"},     // one each of the 100
        {71, 71, "0/7"},    // the player's offer: untouched
        {72, 72, "20/0"},   // 90 left after it
        {74, 74, "10/10"},  // the last 10 of 20 wanted
        {75, 75, "0/7"},    // wanted nothing: untouched
        {76, 150, "0/3"},   // no stock: the whole demand is possible sales
    };
    for (const auto& r : rows)
        EXPECT_EQ(column("SELECT DISTINCT Sold_This_Month || '/' || Possible_Sales FROM CarDistro WHERE Index_ID "
                         "BETWEEN " + std::to_string(r.first) + " AND " + std::to_string(r.last)),
                  std::vector<std::string>{r.soldAndPossible})
            << r.first << "-" << r.last;
    EXPECT_EQ(value("SELECT COUNT(*) FROM CarDistro WHERE Transport_Cost > 0"), "72") << "the offers served carry a cost";
}

// Within one long run of ids, offers served and offers not served lie in long stretches of
// one kind and in a short alternation between them: every offer ends with its own result,
// the rows at each stretch's ends included, a sale held as a real ends a whole number and a
// sold count of NULL counts from nothing.
TEST_F(Shipping, RivalsResultsReachTheirOffersInStretchesOfOneKindAndBetweenThem) {
    auto served = [](int id) { return id <= 40 || id > 90 || (id <= 50 && id % 2 == 1); };
    rivalOffers(130, served);
    sql("UPDATE CarDistro SET Sold_This_Month = 0, Possible_Sales = 7");
    sql("UPDATE CarDistro SET Possible_Sales = 2.0 WHERE Index_ID IN (51, 60, 90)");
    sql("UPDATE CarDistro SET Sold_This_Month = NULL WHERE Index_ID IN (40, 91)");
    line(1, 1, 5, 1, 2, 100);  // car 2: enough for every offer served; car 3: none
    gd->aiProcessShipping();
    for (int id = 1; id <= 130; ++id)
        EXPECT_EQ(value("SELECT Sold_This_Month || '/' || Possible_Sales || '/' || typeof(Possible_Sales) || '/' || "
                        "(Transport_Cost > 0) FROM CarDistro WHERE Index_ID = " + std::to_string(id)),
                  served(id) ? "1/0/integer/1" : "0/2/integer/0")
            << id;
}

// Long stretches of one kind within a run, a short stretch alone between long ones and a
// short alternation of both kinds, one of them a lone offer not served and a lone one served
// before a long stretch not served: an offer served ends with its sale and its cost added to
// what it held (a sold count of NULL counting from nothing), one not served with its whole
// demand as a whole number and its sold count and cost as they were, the rows at every
// stretch's ends included.
TEST_F(Shipping, RivalsResultsReachTheirOffersWhateverTheStretchesOfOneKind) {
    const struct {
        int first, last;
        bool served;
    } stretches[] = {
        {1, 70, true}, {71, 140, false}, {141, 150, true}, {151, 220, false}, {231, 300, true},
        {301, 301, false}, {302, 302, true}, {303, 372, false},
    };
    auto served = [&](int id) {
        if (id > 220 && id <= 230) return id % 2 == 1;  // the short alternation
        for (const auto& s : stretches)
            if (id >= s.first && id <= s.last) return s.served;
        return false;
    };
    rivalOffers(372, served);
    sql("UPDATE CarDistro SET Sold_This_Month = 4, Possible_Sales = 7, Transport_Cost = 5");
    sql("UPDATE CarDistro SET Possible_Sales = 2.0 WHERE Index_ID IN (71, 140, 151, 220, 222)");
    sql("UPDATE CarDistro SET Sold_This_Month = NULL WHERE Index_ID IN (1, 70, 141, 150, 221, 231, 300)");
    line(1, 1, 5, 1, 2, 200);  // car 2: enough for every offer served; car 3: none
    gd->aiProcessShipping();
    const std::string cost = value("SELECT Transport_Cost FROM CarDistro WHERE Index_ID = 2");
    EXPECT_GT(std::stod(cost), 5.0);
    for (int id = 1; id <= 372; ++id) {
        const bool nothingSold = id == 1 || id == 70 || id == 141 || id == 150 || id == 221 || id == 231 || id == 300;
        EXPECT_EQ(value("SELECT Sold_This_Month || '/' || Possible_Sales || '/' || typeof(Possible_Sales) || '/' || "
                        "Transport_Cost FROM CarDistro WHERE Index_ID = " + std::to_string(id)),
                  served(id) ? (nothingSold ? "1" : "5") + std::string("/0/integer/") + cost : "4/2/integer/5")
            << id;
    }
}

// The offer just before a long run of ids and the id it skips: offers 1 and 3 .. 2 + after of
// one company each want a unit of a car with stock for all, offer 2 is the other company's.
// The player's offer 1 is written by a statement of its own before the run of 64 after it;
// a rival's offer 1 and the 63 after the id it skips are no run together, so offer 2 is left
// as it was. Every offer served ends with its unit sold, 0 still wanted and no import tax.
// Offers one company holds at every other id (1, 3, 5 ..., the other company's between them)
// are no run: each is written as an offer of its own and the ids between are left as they were.
TEST_F(Shipping, TheOfferBeforeALongRunIsWrittenAndTheIdItSkipsIsLeftAlone) {
    branch(3, 1, 2);
    const struct {
        bool rival;
        int after;     // offers 3, 3 + step, ..., after of them
        int step = 1;  // 2: the other company's offers take the ids between
    } rows[] = {{false, 64}, {false, 63}, {true, 64}, {true, 63}, {false, 64, 2}, {true, 64, 2}};
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.rival ? "rival" : "player") + " " + std::to_string(r.after) + " step " +
                     std::to_string(r.step));
        sql("DELETE FROM CarDistro; DELETE FROM ReserveStorage; DELETE FROM CarManufactor");
        const int company = r.rival ? 1 : 0, car = r.rival ? 2 : 1, at = r.rival ? 3 : 1;
        const int last = 3 + (r.after - 1) * r.step;
        auto ours = [&](int id) { return id == 1 || (id >= 3 && (id - 3) % r.step == 0); };
        for (int id = 1; id <= last; ++id) {
            if (ours(id)) offer(id, company, at, 2, car, id == 1 ? 9000 : 9000 - id);
            else offer(id, 1 - company, r.rival ? 1 : 3, 2, r.rival ? 1 : 2, 9000);
        }
        sql("UPDATE CarDistro SET Possible_Sales = 9, Import_Taxes = 5");
        storage(1, company, 1, car, 100);  // city 1, 111 km from the offers in city 2
        gd->playerOfferSales.clear();
        gd->rivalOfferSales.clear();
        auto& sales = r.rival ? gd->rivalOfferSales : gd->playerOfferSales;
        for (int id = 1; id <= last; ++id)
            if (ours(id)) sales[id] = OfferSales{car, 1};
        if (r.rival) gd->aiProcessShipping();
        else ship();
        for (int id = 1; id <= last; ++id)
            EXPECT_EQ(offerRow(id), !ours(id) ? "0/9/5" : r.rival ? "1/0/5" : "1/0/0") << id;
        EXPECT_EQ(value("SELECT Amount FROM ReserveStorage"), std::to_string(100 - 1 - r.after));
    }
}

// A car bought in from another company counts the units its storage holds as its inventory:
// the storage row the player's shipping draws on, and a rival's pool kept in storage, leave
// their units left in RebadgeBuyInventory, even where it held a single unit. A car not bought
// in (inventory 0) keeps 0, and a pool or source in a factory reserve leaves the inventory as
// it was. Each offer wants 3.
TEST_F(Shipping, ShippingFromStorageLeavesABoughtInCarsInventoryAtTheUnitsLeft) {
    branch(3, 1, 2);
    const struct {
        const char* what;
        bool rival, factory;
        int stock, inventory;
        const char* sold;  // Sold_This_Month / Possible_Sales
        int left, inventoryAfter;
    } rows[] = {
        {"the player's storage covers the offer", false, false, 10, 1, "3/0", 7, 7},
        {"the player's storage runs dry", false, false, 2, 50, "2/1", 0, 0},
        {"the player's car not bought in", false, false, 10, 0, "3/0", 7, 0},
        {"the player's factory reserve", false, true, 10, 50, "3/0", 7, 50},
        {"a rival's pool in storage", true, false, 10, 1, "3/0", 7, 7},
        {"a rival's pool drawn dry", true, false, 2, 50, "2/1", 0, 0},
        {"a rival's car not bought in", true, false, 10, 0, "3/0", 7, 0},
        {"a rival's pool on a line", true, true, 10, 50, "3/0", 7, 50},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        sql("DELETE FROM CarDistro; DELETE FROM ReserveStorage; DELETE FROM CarManufactor");
        const int company = r.rival ? 1 : 0, car = r.rival ? 2 : 1;
        sql("UPDATE CarInfo SET RebadgeBuyInventory = " + std::to_string(r.inventory) + " WHERE Car_ID = " +
            std::to_string(car));
        offer(1, company, r.rival ? 3 : 1, 2, car, 5000);
        if (r.factory) line(1, company, 5, 1, car, r.stock);
        else storage(1, company, 1, car, r.stock);
        gd->playerOfferSales.clear();
        gd->rivalOfferSales.clear();
        if (r.rival) {
            gd->rivalOfferSales[1] = OfferSales{car, 3};
            gd->aiProcessShipping();
        } else {
            gd->playerOfferSales[1] = OfferSales{car, 3};
            ship();
        }
        EXPECT_EQ(value("SELECT Sold_This_Month || '/' || Possible_Sales FROM CarDistro WHERE Index_ID = 1"), r.sold);
        EXPECT_EQ(value(r.factory ? "SELECT TOTAL(Reserve) FROM CarManufactor" : "SELECT TOTAL(Amount) FROM ReserveStorage"),
                  std::to_string(r.left) + ".0");
        EXPECT_EQ(value("SELECT RebadgeBuyInventory FROM CarInfo WHERE Car_ID = " + std::to_string(car)),
                  std::to_string(r.inventoryAfter));
    }
}

// The month end holds the rivals' results for the recycled sales and writes both in one pass:
// the offers end as the shipping and then the recycled sales leave them written one after the
// other, for sales of every kind (NULL, a real, a whole number) and, through the two writes
// after all, for a sale stored as text.
TEST_F(Shipping, RivalsResultsHeldForTheRecycledSalesEndAsWrittenOneAfterTheOther) {
    branch(3, 1, 2);
    branch(4, 1, 3);
    offer(1, 1, 3, 2, 2, 3000);
    offer(2, 1, 4, 3, 2, 3000);
    offer(3, 1, 3, 2, 3, 3000);
    offer(4, 1, 4, 3, 2, 3000);
    line(1, 1, 5, 1, 2, 5);
    sql("UPDATE CarDistro SET CarType = 'Sedan', RecycledSales = 9, Possible_Sales = 0");
    sql("UPDATE CarDistro SET Sold_This_Month = CASE Index_ID WHEN 1 THEN NULL WHEN 2 THEN 2.5 ELSE 3 END");
    auto dump = [&] {
        return column("SELECT Index_ID || '/' || quote(Possible_Sales) || '/' || quote(Sold_This_Month) || '/' || "
                      "quote(Transport_Cost) || '/' || quote(ROUND(RecycledSales, 6)) FROM CarDistro ORDER BY Index_ID");
    };
    auto ship = [&](bool held) {
        // Car 2 has 5 units for 10 wanted; car 3 has none.
        gd->rivalOfferSales = {{1, OfferSales{2, 2}}, {2, OfferSales{2, 2}}, {3, OfferSales{3, 4}}, {4, OfferSales{2, 6}}};
        gd->shipmentsAwaitRecycledSales = held;
        gd->aiProcessShipping();
        gd->shipmentsAwaitRecycledSales = false;
        EXPECT_EQ(gd->rivalShipmentsHeld, held);
        gd->computeRecycledSales();
        EXPECT_FALSE(gd->rivalShipmentsHeld);
    };
    for (const char* fourthSold : {"3", "'many'"}) {
        sql(std::string("UPDATE CarDistro SET Sold_This_Month = ") + fourthSold + " WHERE Index_ID = 4");
        expectMergedAsOneAfterTheOther(ship, dump, std::string("the fourth offer sold ") + fourthSold);
    }
    // Held: 2, 2 and 1 of the 6 wanted served (the text sale 'many' plus 1 is 1, as SQL adds);
    // city 2 missed car 3's 4: 4 x 0.05 / 2 + 0.45 = 0.55 for the city and again for the type,
    // 1.1 for both offers there, which sold; city 3 missed 5: (5 x 0.05 / 2 + 0.45) x 2 = 1.15.
    ship(true);
    EXPECT_EQ(column("SELECT Index_ID || '/' || Possible_Sales || '/' || Sold_This_Month || '/' || "
                     "ROUND(RecycledSales, 6) FROM CarDistro ORDER BY Index_ID"),
              (std::vector<std::string>{"1/0/2/1.1", "2/0/4.5/1.15", "3/4/3/1.1", "4/5/1/1.15"}));
}

// The month end rolls the rivals' transport costs over to last month in the pass that writes
// their shipping results, and the expenditures roll the rest: every offer ends as the
// shipping, the recycled sales and then the expenditures leave it written one after the
// other, and the player's offer keeps the month's cost until the expenditures (the month's
// player report reads it in between).
TEST_F(Shipping, RivalsTransportRolledWithTheirShipmentsEndsAsTheExpendituresRollIt) {
    branch(3, 1, 2);
    offer(1, 1, 3, 2, 2, 3000);  // served
    offer(2, 0, 1, 2, 1, 3000);  // the player's, inside the span of the rivals' results
    offer(3, 1, 3, 2, 2, 3000);  // wants nothing: no result, but last month's cost to roll
    offer(4, 1, 3, 2, 3, 3000);  // no stock: a result without a cost; a negative cost stays
    offer(5, 1, 3, 2, 2, 3000);  // served, on a cost stored as a real
    offer(6, 1, 3, 2, 2, 3000);  // past the span: left to the expenditures
    line(1, 1, 5, 1, 2, 5);
    sql("UPDATE CarDistro SET CarType = 'Sedan', Sold_This_Month = 0, RecycledSales = 0");
    sql("UPDATE CarDistro SET Transport_Cost = CASE Index_ID WHEN 2 THEN 40 WHEN 4 THEN -5 WHEN 5 THEN 2.5 WHEN 6 "
        "THEN 8 ELSE 0 END, Transport_LASTTURN_Cost = CASE Index_ID WHEN 1 THEN 11 WHEN 2 THEN 3 WHEN 3 THEN 7 "
        "WHEN 6 THEN 9 ELSE 0 END");
    auto month = [&](bool merged) {
        gd->rivalOfferSales = {{1, OfferSales{2, 2}}, {3, OfferSales{2, 0}}, {4, OfferSales{3, 4}}, {5, OfferSales{2, 1}}};
        gd->shipmentsAwaitRecycledSales = merged;
        gd->aiProcessShipping();
        gd->shipmentsAwaitRecycledSales = false;
        gd->transportRollsWithShipments = merged;
        gd->computeRecycledSales();
        gd->transportRollsWithShipments = false;
        EXPECT_EQ(value("SELECT Transport_Cost FROM CarDistro WHERE Index_ID = 2"), "40");
        gd->makeExpenditures();
        EXPECT_FALSE(gd->transportRolledOffers);
    };
    expectMergedAsOneAfterTheOther(month, [&] { return transportRows(); }, "", true);
    // The month's cost becomes last month's where either is not 0; -5 with 0 stays.
    const std::vector<std::string> transport = column(
        "SELECT Index_ID || '/' || Transport_Cost || '/' || (Transport_LASTTURN_Cost > 0) FROM CarDistro ORDER BY Index_ID");
    EXPECT_EQ(transport, (std::vector<std::string>{"1/0/1", "2/0/1", "3/0/0", "4/-5/0", "5/0/1", "6/0/1"}));
    EXPECT_EQ(column("SELECT Transport_LASTTURN_Cost FROM CarDistro WHERE Index_ID IN (2, 3, 6) ORDER BY Index_ID"),
              (std::vector<std::string>{"40", "0", "8"}));
}

// The month end rolls the rivals' sales columns over in the pass that writes their shipping
// results instead of at the rollover: every offer ends as the rollover, the shipping and the
// recycled sales leave it one after the other, whether the month has results to write, the
// results only, or none (a row per case). The player's offers roll at the rollover as before.
TEST_F(Shipping, RivalsSalesRolledWithTheirShipmentsEndAsTheRolloverLeftThem) {
    branch(3, 1, 2);
    offer(1, 1, 3, 2, 2, 3000);   // before the span: rolled by a range of its own
    offer(2, 1, 3, 2, 2, 3000);   // served
    offer(3, 0, 1, 2, 1, 3000);   // the player's, inside the span, its recycled sales stale
    offer(4, 1, 3, 2, 2, 3000);   // wants nothing: no result, rolled by the pass
    offer(5, 1, 3, 2, 3, 3000);   // no stock: a result, nothing delivered
    offer(6, -1, 3, 2, 2, 3000);  // of no company, in the span
    offer(7, 1, 3, 2, 2, 3000);   // served, last month's sales held as a real
    offer(3000, 1, 3, 2, 2, 3000);  // served, far from the others: results found by id, not by place
    offer(4000, 1, 3, 2, 2, 3000);  // past the span
    line(1, 1, 5, 1, 2, 5);
    sql("UPDATE CarDistro SET CarType = 'Sedan', RecycledSales = (Index_ID = 3) * 5, sold_location_lastmonth = Index_ID * 10, "
        "Sold_This_Month = CASE Index_ID WHEN 4 THEN NULL WHEN 7 THEN 2.5 ELSE Index_ID END, Possible_Sales = "
        "CASE Index_ID WHEN 5 THEN 0 ELSE 100 + Index_ID END");
    auto dump = [&] {
        return column("SELECT Index_ID || '/' || quote(sold_location_lastmonth) || '/' || quote(Sold_This_Month) || '/' "
                      "|| quote(Possible_Sales) || '/' || quote(RecycledSales) || '/' || quote(Transport_Cost) FROM "
                      "CarDistro ORDER BY Index_ID");
    };
    const std::map<int, OfferSales> withResults = {
        {2, OfferSales{2, 2}}, {4, OfferSales{2, 0}}, {5, OfferSales{3, 4}}, {7, OfferSales{2, 1}}, {3000, OfferSales{2, 1}}};
    const struct {
        const char* name;
        bool results;
        std::map<int, OfferSales> sales;
    } cases[] = {{"results", true, withResults}, {"none wanted", true, {}}, {"no results held", false, withResults}};
    for (const auto& c : cases) {
        auto month = [&](bool rivalsLater) {
            gd->moveAndClearSalesInfo(rivalsLater);
            EXPECT_EQ(gd->rivalSalesRollPending, rivalsLater);
            EXPECT_EQ(value("SELECT quote(sold_location_lastmonth) || '/' || quote(Sold_This_Month) FROM CarDistro "
                            "WHERE Index_ID = 3"),
                      "3/0")
                << "the player's offer rolls at once";
            gd->rivalOfferSales = c.sales;
            gd->shipmentsAwaitRecycledSales = c.results;
            gd->aiProcessShipping();
            gd->shipmentsAwaitRecycledSales = false;
            gd->transportRollsWithShipments = true;
            gd->computeRecycledSales();
            gd->transportRollsWithShipments = false;
            EXPECT_FALSE(gd->rivalSalesRollPending) << c.name;
            gd->rollPendingRivalSales();
            gd->transportRolledOffers.reset();
        };
        expectMergedAsOneAfterTheOther(month, dump, c.name);
    }
    // What the pass leaves with results: last month's takes the month's as it was held (NULL,
    // 2.5); the month's is what was delivered, or 0; the units wanted are those not delivered.
    gd->moveAndClearSalesInfo(true);
    gd->rivalOfferSales = withResults;
    gd->shipmentsAwaitRecycledSales = true;
    gd->aiProcessShipping();
    gd->shipmentsAwaitRecycledSales = false;
    gd->computeRecycledSales();
    EXPECT_EQ(column("SELECT Index_ID || '/' || quote(sold_location_lastmonth) || '/' || quote(Sold_This_Month) || '/' || "
                     "quote(Possible_Sales) FROM CarDistro ORDER BY Index_ID"),
              (std::vector<std::string>{"1/1/0/0", "2/2/2/0", "3/3/0/0", "4/NULL/0/0", "5/5/0/4", "6/6/0/0", "7/2.5/1/0",
                                        "3000/3000/1/0", "4000/4000/0/0"}));
    // The span is wide for its few results: the player's stale recycled sales are found by id.
    EXPECT_EQ(value("SELECT quote(RecycledSales) FROM CarDistro WHERE Index_ID = 3"), "0");
}

// The month end's clearing of transport costs below 0, left to the pass that writes the
// rivals' shipping results and recycled sales, ends every offer as clearing them before the
// shipping does: offers before, in and past the pass's span, the player's, one of no
// company, a real and a text cost; with results to write, none wanted, results written
// before the pass (an offer's type not a text), sales rolled at the rollover, and without
// the transport roll (a row per case).
TEST_F(Shipping, NegativeTransportCostsClearedByTheMonthsPassEndAsClearedBeforeTheShipping) {
    branch(3, 1, 2);
    offer(1, 1, 3, 2, 2, 3000);     // before the span
    offer(2, 1, 3, 2, 2, 3000);     // served
    offer(3, 0, 1, 2, 1, 3000);     // the player's, inside the span, its recycled sales stale
    offer(4, 1, 3, 2, 2, 3000);     // wants nothing, its cost a negative real
    offer(5, 1, 3, 2, 3, 3000);     // no stock, its cost a text
    offer(6, -1, 3, 2, 2, 3000);    // of no company
    offer(7, 1, 3, 2, 2, 3000);     // served, last month's cost 0
    offer(4000, 1, 3, 2, 2, 3000);  // past the span
    line(1, 1, 5, 1, 2, 5);
    sql("UPDATE CarDistro SET CarType = 'Sedan', RecycledSales = (Index_ID = 3) * 5, Sold_This_Month = 0, "
        "Transport_Cost = CASE Index_ID WHEN 4 THEN -2.5 WHEN 5 THEN 'x' WHEN 7 THEN 6 ELSE -Index_ID END, "
        "Transport_LASTTURN_Cost = CASE Index_ID WHEN 2 THEN 11 WHEN 3 THEN 3 WHEN 6 THEN 9 ELSE 0 END");
    const std::map<int, OfferSales> withResults = {
        {2, OfferSales{2, 2}}, {4, OfferSales{2, 0}}, {5, OfferSales{3, 4}}, {7, OfferSales{2, 1}}};
    const struct {
        const char* name;
        const char* type;
        bool rollsLater, transportRolls;
        std::map<int, OfferSales> sales;
    } cases[] = {{"results", "'Sedan'", true, true, withResults},
                 {"none wanted", "'Sedan'", true, true, {}},
                 {"results written first", "NULL", true, true, withResults},
                 {"sales rolled at the rollover", "'Sedan'", false, true, withResults},
                 {"transport left to the expenditures", "'Sedan'", true, false, withResults}};
    for (const auto& c : cases) {
        auto month = [&](bool later) {
            sql(std::string("UPDATE CarDistro SET CarType = ") + c.type + " WHERE Index_ID = 4");
            gd->moveAndClearSalesInfo(c.rollsLater);
            if (later) gd->negativeTransportClearPending = true;
            else gd->clearNegativeTransportCosts();
            gd->rivalOfferSales = c.sales;
            gd->shipmentsAwaitRecycledSales = true;
            gd->aiProcessShipping();
            gd->shipmentsAwaitRecycledSales = false;
            gd->transportRollsWithShipments = c.transportRolls;
            gd->computeRecycledSales();
            gd->transportRollsWithShipments = false;
            EXPECT_FALSE(gd->negativeTransportClearPending) << c.name;
            gd->makeExpenditures();
            gd->transportRolledOffers.reset();
        };
        expectMergedAsOneAfterTheOther(month, [&] { return transportRows(); }, c.name);
    }
    // With results, before the expenditures: every cost below 0 is 0; the rivals' costs in
    // the span (cleared, plus the month's) are last month's where either is not 0 (the text
    // above every number), and the one whose last month's was 0 and whose cost was -2.5 keeps
    // 0 for both; the player's keeps last month's 3 until the expenditures.
    gd->moveAndClearSalesInfo(true);
    gd->negativeTransportClearPending = true;
    gd->rivalOfferSales = withResults;
    gd->shipmentsAwaitRecycledSales = true;
    gd->aiProcessShipping();
    gd->shipmentsAwaitRecycledSales = false;
    gd->transportRollsWithShipments = true;
    gd->computeRecycledSales();
    gd->transportRollsWithShipments = false;
    EXPECT_EQ(column("SELECT Index_ID || '/' || quote(Transport_Cost) || '/' || (Transport_LASTTURN_Cost > 0) FROM "
                     "CarDistro ORDER BY Index_ID"),
              (std::vector<std::string>{"1/0/0", "2/0/1", "3/0/1", "4/0/0", "5/0/1", "6/0/0", "7/0/1", "4000/0/0"}));
}

// A table of offers whose company may be NULL (the schema's may not) has an offer without a
// company written as the player's are: its recycled sales by the shipping pass, its month's
// transport cost rolled over by the expenditures.
TEST_F(Shipping, AnOfferWithoutACompanyIsWrittenAsThePlayersWhereTheTableAllowsOne) {
    branch(3, 1, 2);
    offer(1, 1, 3, 2, 2, 3000);  // served
    offer(2, 0, 1, 2, 1, 3000);  // to have no company
    offer(3, 1, 3, 2, 2, 3000);  // wants nothing
    line(1, 1, 5, 1, 2, 5);
    const std::string column = "Company_ID INTEGER DEFAULT -1 NOT NULL";
    std::string create = value("SELECT sql FROM sqlite_master WHERE name = 'CarDistro'");
    const std::size_t at = create.find(column);
    ASSERT_NE(at, std::string::npos);
    create.replace(at, column.size(), "Company_ID INTEGER DEFAULT -1");
    sql("CREATE TEMP TABLE Kept AS SELECT * FROM CarDistro");
    sql("DROP TABLE CarDistro");
    sql(create);
    sql("INSERT INTO CarDistro SELECT * FROM Kept");
    sql("UPDATE CarDistro SET CarType = 'Sedan', Sold_This_Month = 0, RecycledSales = 5, Transport_Cost = 40, "
        "Transport_LASTTURN_Cost = 3, Company_ID = CASE Index_ID WHEN 2 THEN NULL ELSE Company_ID END");
    gd->moveAndClearSalesInfo(true);
    gd->rivalOfferSales = {{1, OfferSales{2, 2}}, {3, OfferSales{2, 0}}};
    gd->shipmentsAwaitRecycledSales = true;
    gd->aiProcessShipping();
    gd->shipmentsAwaitRecycledSales = false;
    gd->transportRollsWithShipments = true;
    gd->computeRecycledSales();
    gd->transportRollsWithShipments = false;
    EXPECT_EQ(value("SELECT quote(RecycledSales) || '/' || Transport_Cost FROM CarDistro WHERE Index_ID = 2"), "0/40");
    gd->makeExpenditures();
    EXPECT_EQ(value("SELECT Transport_Cost || '/' || Transport_LASTTURN_Cost FROM CarDistro WHERE Index_ID = 2"), "0/40");
}

TEST_F(Shipping, AFailingStepLeavesStockAndSalesAsTheyWere) {
    offer(1, 0, 1, 2, 1, 5000, 500);
    line(1, 0, 1, 1, 1, 4);
    gd->playerOfferSales = {{1, OfferSales{1, 3}}};
    std::vector<CarDistroItem> list;
    gd->getCarsToBeShipped(list);
    // The transport booking fails inside the step (its own error is logged), then the offer write fails.
    sql("CREATE TRIGGER failOffer BEFORE UPDATE OF Sold_This_Month ON CarDistro BEGIN SELECT RAISE(ABORT, 'broken'); END");
    gd->shipCarsToBranches(list);
    EXPECT_EQ(value("SELECT Reserve FROM CarManufactor WHERE Index_ID = 1"), "4") << "stock not lowered";
    EXPECT_TRUE(logged("Exception Occured Retrieveing cars to be shipped to branches"));
}

// A month step that moves money or stock and meets a database error part-way keeps none of its
// writes: the costs of the month without their totals, the revenue without its interest, or
// the rivals' shipments charged and their lines rewritten with the stock left unwritten would
// move the cash by half a month or lose cars.
TEST_F(Shipping, AMonthStepStoppedByADatabaseErrorLeavesItsTablesAsTheyWere) {
    offer(1, 0, 1, 2, 1, 3000);
    offer(2, 1, 1, 2, 2, 3000);
    line(1, 0, 1, 2, 1, 0);
    line(2, 1, 1, 2, 2, 5);
    storage(1, 1, 2, 3, 4);
    sql("UPDATE CarDistro SET Sold_This_Month = 7; UPDATE CarInfo SET sold_this_month = 7, unitcost = 1000; "
        "UPDATE CarManufactor SET Unit_Cost = 1000");
    gd->writeGameInfo("Current_GlobalInterestRate", "1.01");
    const struct {
        const char* what;
        const char* failing;  // the trigger that stops the step after its first writes
        const char* figures;  // what the step would have changed
        std::function<void()> step;
    } rows[] = {
        {"the month's costs", "BEFORE UPDATE OF COST_TOTAL_YTD ON CompanyList",
         "SELECT group_concat(COST_MANAGEMENT || '/' || ADMIN_EMPS || '/' || COST_TOTAL_TURN) FROM CompanyList",
         [&] { gd->makeExpenditures(); }},
        {"the month's revenue", "BEFORE UPDATE OF INCOME_YTD ON CompanyList",
         "SELECT group_concat(INCOME_LASTTURN || '/' || INCOME_TURN || '/' || INCOME_INTEREST) FROM CompanyList",
         [&] {
             gd->playerOfferSales = {{1, OfferSales{1, 3}}};
             gd->breakDownRevenue();
         }},
        {"the rivals' shipping", "BEFORE UPDATE ON ReserveStorage",
         "SELECT (SELECT group_concat(Reserve) FROM CarManufactor) || ' ' || (SELECT group_concat(Sold_This_Month) FROM "
         "CarDistro) || ' ' || (SELECT group_concat(COST_TURN_TRANSPORT) FROM CompanyList)",
         [&] {
             gd->rivalOfferSales = {{2, OfferSales{2, 3}}};
             gd->aiProcessShipping();
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const std::string before = value(row.figures);
        sql(std::string("CREATE TRIGGER stopped ") + row.failing + " BEGIN SELECT RAISE(ABORT, 'full'); END");
        row.step();
        sql("DROP TRIGGER stopped");
        EXPECT_EQ(value(row.figures), before);
        // The same step without the error changes them: the row shows a step that wrote.
        row.step();
        EXPECT_NE(value(row.figures), before);
    }
}

// The rollover and the inflation move no money and no stock: a database error part-way keeps
// the statements run before it (the month end fails and undoes the whole month on its own).
// The rollover stopped at the vehicles has rolled the offers' 7 over; the inflation at 1.01
// stopped at the rivals' prices has raised the vehicle and line costs from 1000 to 1010.
TEST_F(Shipping, TheRolloverAndTheInflationKeepWhatRanBeforeAnError) {
    offer(1, 0, 1, 2, 1, 3000);
    offer(2, 1, 1, 2, 2, 3000);
    line(1, 0, 1, 2, 1, 0);
    gd->writeGameInfo("Current_GlobalInterestRate", "1.01");
    const struct {
        const char* what;
        const char* failing;  // the trigger that stops the step after its first writes
        std::function<void()> step;
        const char* label;    // its log line
        const char* expected;
    } rows[] = {
        {"the sales rollover", "BEFORE UPDATE ON CarInfo", [&] { gd->moveAndClearSalesInfo(false); },
         "Exception Occured moveAndClearSalesInfo...", "offers 0/7,0/7 vehicles 7 costs 1000 1000 prices 3000,3000"},
        {"the yearly inflation", "BEFORE UPDATE ON CarDistro", [&] { gd->inflateUnitCosts(); },
         "Exception Occured inflateUnitCosts.", "offers 7/0,7/0 vehicles 7 costs 1010 1010 prices 3000,3000"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        sql("UPDATE CarDistro SET Sold_This_Month = 7, sold_location_lastmonth = 0, SellPrice = 3000; UPDATE CarInfo "
            "SET sold_this_month = 7, unitcost = 1000; UPDATE CarManufactor SET Unit_Cost = 1000");
        sql(std::string("CREATE TRIGGER stopped ") + row.failing + " BEGIN SELECT RAISE(ABORT, 'full'); END");
        row.step();
        sql("DROP TRIGGER stopped");
        EXPECT_EQ(value("SELECT 'offers ' || (SELECT group_concat(Sold_This_Month || '/' || sold_location_lastmonth) "
                        "FROM (SELECT * FROM CarDistro ORDER BY Index_ID)) || ' vehicles ' || (SELECT "
                        "group_concat(DISTINCT sold_this_month) FROM CarInfo) || ' costs ' || (SELECT printf('%g', "
                        "MIN(unitcost)) FROM CarInfo) || ' ' || (SELECT printf('%g', Unit_Cost) FROM CarManufactor) || "
                        "' prices ' || (SELECT group_concat(printf('%g', SellPrice)) FROM CarDistro)"),
                  row.expected);
        EXPECT_TRUE(logged(row.label));
    }
}

// The month's inflation: every part, vehicle and line cost and the rivals' prices move by the
// global interest rate, held between 0.99 and 1.01.
TEST_F(Shipping, UnitCostsAndTheRivalsPricesFollowTheRateWithinOnePerCent) {
    branch(3, 1, 2);
    offer(1, 0, 1, 2, 1, 3000);
    offer(2, 1, 3, 2, 2, 3000);
    line(1, 0, 1, 2, 1, 0);
    // Vehicle, line, chassis, engine and gearbox costs from 1000; the player's price and the rival's
    // from 3000: the player's own price stays.
    const std::pair<const char*, const char*> rows[] = {
        {"1.2", "1010 1010 1010 1010 1010 3000 3030"},   {"1.011", "1010 1010 1010 1010 1010 3000 3030"},
        {"1.01", "1010 1010 1010 1010 1010 3000 3030"},  {"1.009", "1009 1009 1009 1009 1009 3000 3027"},
        {"1.0", "1000 1000 1000 1000 1000 3000 3000"},   {"0.991", "991 991 991 991 991 3000 2973"},
        {"0.99", "990 990 990 990 990 3000 2970"},       {"0.989", "990 990 990 990 990 3000 2970"},
        {"0.5", "990 990 990 990 990 3000 2970"},
    };
    for (const auto& [rate, expected] : rows) {
        sql("UPDATE CarInfo SET unitcost = 1000; UPDATE CarManufactor SET Unit_Cost = 1000; UPDATE ChassisInfo SET "
            "Unit_Manu_Cost = 1000; UPDATE EngineInfo SET unitcost = 1000; UPDATE GearboxInfo SET Manu_Cost = 1000; "
            "UPDATE CarDistro SET SellPrice = 3000");
        gd->writeGameInfo("Current_GlobalInterestRate", rate);
        gd->inflateUnitCosts();
        EXPECT_EQ(value("SELECT printf('%g %g %g %g %g', (SELECT unitcost FROM CarInfo WHERE Car_ID = 2), (SELECT "
                        "Unit_Cost FROM CarManufactor), (SELECT Unit_Manu_Cost FROM ChassisInfo), (SELECT unitcost FROM "
                        "EngineInfo), (SELECT Manu_Cost FROM GearboxInfo)) || ' ' || (SELECT group_concat(printf('%g', "
                        "SellPrice), ' ') FROM (SELECT SellPrice FROM CarDistro ORDER BY Index_ID))"),
                  expected)
            << rate;
    }
}

}  // namespace
