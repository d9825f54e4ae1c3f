// Recycled sales, the market price cache and the player's project profits.
#include <iterator>

#include <gtest/gtest.h>

#include "data/testing/MarketWorld.h"

namespace {

using MarketBookkeeping = MarketWorld;

TEST_F(MarketBookkeeping, MissedSalesGoBackToTheOffersThatSold) {
    car(1, 0, 50, 100);
    branch(1, 0, 1);
    struct Row {
        int index, city;
        const char* type;
        int possible, sold;
    };
    // City 1: 40 missed of type Sedan over two rows (n = 2): city share 40 x 0.05 / 2 = 1, type share 1.
    // City 2: 200 missed of Sedan, the Truck row sold; 100000 is never counted but still counts in n = 3:
    // city share 200 x 0.05 / 3 = 3.333333, Sedan share 200 x 0.05 / 2 = 5.
    const Row rows[] = {{1, 1, "Sedan", 40, 0},  {2, 1, "Sedan", 0, 5},     {3, 2, "Sedan", 200, 1},
                        {4, 2, "Sedan", 100000, 0}, {5, 2, "Truck", 0, 2}, {6, 3, "Sedan", 0, 4}};
    for (const Row& r : rows) {
        offer(r.index, 0, 1, r.city, 1, 1000);
        sql("UPDATE CarDistro SET CarType = '" + std::string(r.type) + "', Possible_Sales = " +
            std::to_string(r.possible) + ", Sold_This_Month = " + std::to_string(r.sold) + ", RecycledSales = 9 "
            "WHERE Index_ID = " + std::to_string(r.index));
    }
    gd->computeRecycledSales();
    auto recycled = column("SELECT ROUND(RecycledSales, 6) FROM CarDistro ORDER BY Index_ID");
    const std::vector<std::string> expected = {
        "0.0",       // sold nothing
        "2.9",       // 1 + 0.45 + 1 + 0.45
        "9.233333",  // 3.333333 + 0.45 + 5 + 0.45
        "0.0",
        "3.783333",  // city share only: 3.333333 + 0.45
        "0.0",       // a city without missed sales
    };
    EXPECT_EQ(recycled, expected);
}

TEST_F(MarketBookkeeping, SalesStoredAsOtherKindsCountAsSQLComparesThem) {
    car(1, 0, 50, 100);
    branch(1, 0, 1);
    // A text or a blob is above every number, NULL sold nothing, a real counts by its value;
    // the real 40.5 missed is summed by SQL and truncated to 40: both shares are
    // 40 x 0.05 / 5 + 0.45 = 0.85; 100000 missed is never counted, though its row counts in the five.
    const char* const rows[][2] = {{"40.5", "0"}, {"0", "'lots'"}, {"0", "NULL"}, {"'many'", "x'01'"}, {"100000", "0"}};
    for (int i = 0; i < 5; ++i) {
        offer(i + 1, 0, 1, 1, 1, 1000);
        sql(std::string("UPDATE CarDistro SET CarType = 'Sedan', Possible_Sales = ") + rows[i][0] +
            ", Sold_This_Month = " + rows[i][1] + ", RecycledSales = 9 WHERE Index_ID = " + std::to_string(i + 1));
    }
    gd->computeRecycledSales();
    EXPECT_EQ(column("SELECT ROUND(RecycledSales, 6) FROM CarDistro ORDER BY Index_ID"),
              (std::vector<std::string>{"0.0", "1.7", "0.0", "1.7", "0.0"}));
}

// Each offer finds its city's group and its city type's whatever the city's id (a large one,
// a negative one) and however the types take turns, whether the pass sums the missed sales
// itself or SQL does (a real missed 40.5 counts as 40). City 1: 40 missed over 3 offers,
// 40 x 0.05 / 3 = 0.666667 + 0.45 = 1.116667; its sedans 40 over 2: 1.45. City 70000:
// 100 over 2: 2.95; its sedan 100 over 1: 5.45. City -3: 60 over 2: 1.95; its truck 3.45.
TEST_F(MarketBookkeeping, SharesFindTheirGroupsWhateverTheCityIdsAndTheTypesOrder) {
    car(1, 0, 50, 100);
    branch(1, 0, 1);
    struct Row {
        int city;
        const char* type;
        int possible;
    };
    const Row rows[] = {{1, "Sedan", 40},    {1, "Truck", 0},  {1, "Sedan", 0},  {70000, "Sedan", 100},
                        {-3, "Truck", 60},   {70000, "Truck", 0}, {-3, "Sedan", 0}};
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& r = rows[i];
        offer(static_cast<int>(i) + 1, 0, 1, r.city, 1, 1000);
        sql("UPDATE CarDistro SET CarType = '" + std::string(r.type) + "', Possible_Sales = " +
            std::to_string(r.possible) + ", Sold_This_Month = 1, RecycledSales = 9 WHERE Index_ID = " +
            std::to_string(i + 1));
    }
    for (const char* firstMissed : {"40", "40.5"}) {
        SCOPED_TRACE(std::string("the first offer missed ") + firstMissed);
        sql(std::string("UPDATE CarDistro SET Possible_Sales = ") + firstMissed + ", RecycledSales = 9 WHERE Index_ID = 1");
        gd->computeRecycledSales();
        EXPECT_EQ(column("SELECT ROUND(RecycledSales, 6) FROM CarDistro ORDER BY Index_ID"),
                  (std::vector<std::string>{"2.566667", "1.116667", "2.566667", "8.4", "5.4", "2.95", "1.95"}));
    }
}

// An offer whose city is stored as no whole number (a text, a fraction) is grouped by SQL and
// read as city 0: with no offer in a city below 65536 there is no such city, so its 60 missed go
// to no one and it takes nothing itself. That 0 is this program's own handling of a damaged city
// id: grouped by the city as stored, the offer would be alone in its city and type, with 60 missed
// and a sale, and take 60 x 0.05 + 0.45 = 3.45 twice, 6.9. City 70000 keeps its own shares: 40
// missed over two offers, 40 x 0.05 / 2 + 0.45 = 1.45 for the city and the same for its sedans.
TEST_F(MarketBookkeeping, AnOfferWhoseCityIsNoWholeNumberTakesNoCitysShare) {
    car(1, 0, 50, 100);
    branch(1, 0, 1);
    for (const char* city : {"'x'", "0.5"}) {
        SCOPED_TRACE(city);
        sql("DELETE FROM CarDistro");
        for (int index : {1, 2, 3}) offer(index, 0, 1, 70000, 1, 1000);
        sql(std::string("UPDATE CarDistro SET CarType = 'Sedan', RecycledSales = 9, City_ID = CASE Index_ID WHEN 3 "
                        "THEN ") + city + " ELSE 70000 END, Possible_Sales = CASE Index_ID WHEN 1 THEN 40 WHEN 3 "
                        "THEN 60 ELSE 0 END, Sold_This_Month = CASE Index_ID WHEN 1 THEN 0 ELSE 1 END");
        gd->computeRecycledSales();
        EXPECT_EQ(column("SELECT ROUND(RecycledSales, 6) FROM CarDistro ORDER BY Index_ID"),
                  (std::vector<std::string>{"0.0", "2.9", "0.0"}));
    }
}

// A vehicle type stored as no text (a blob reading "5") leaves the shares to SQL's grouping. City 1
// has two offers: the sedan that sold and the blob's, which missed 40 and sold nothing: the city's
// share 40 x 0.05 / 2 + 0.45 = 1.45 goes to the sedan. The blob's total is read back as the type
// "5", of which city 1 has no offer: its 40 go to no type, not to city 1's sedans, nor to the offer
// of type "5" in city 2, which sold in a city that missed nothing.
TEST_F(MarketBookkeeping, ATypeStoredAsNoTextGivesItsTypesShareToNoOtherType) {
    car(1, 0, 50, 100);
    branch(1, 0, 1);
    const struct {
        int city;
        const char* type;
        int possible, sold;
    } rows[] = {{1, "'Sedan'", 0, 1}, {1, "x'35'", 40, 0}, {2, "'5'", 0, 1}};
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const auto& r = rows[i];
        offer(static_cast<int>(i) + 1, 0, 1, r.city, 1, 1000);
        sql(std::string("UPDATE CarDistro SET CarType = ") + r.type + ", Possible_Sales = " +
            std::to_string(r.possible) + ", Sold_This_Month = " + std::to_string(r.sold) +
            ", RecycledSales = 9 WHERE Index_ID = " + std::to_string(i + 1));
    }
    gd->computeRecycledSales();
    EXPECT_EQ(column("SELECT ROUND(RecycledSales, 6) FROM CarDistro ORDER BY Index_ID"),
              (std::vector<std::string>{"1.45", "0.0", "0.0"}));
}

// The rivals' shipping results held for the pass count as written, whatever order SQL's scan
// of the offers takes: offer 1 sold 2 and still wants 40, offer 3 sold 5 and wants none, offer
// 2 (no result) sold 1. Offer 3's month's sales are stored as NULL: its 5 delivered are then
// its sales, as if it had sold 0. City 1 missed 40 over three offers: both shares
// 40 x 0.05 / 3 = 0.666667 + 0.45, and every offer sold.
TEST_F(MarketBookkeeping, HeldShippingResultsCountInAScanInEitherOrder) {
    branch(1, 1, 1);
    car(1, 1, 50, 100);
    for (int index : {1, 2, 3}) offer(index, 1, 1, 1, 1, 1000);
    sql("UPDATE CarDistro SET CarType = 'Sedan', Possible_Sales = 0, Sold_This_Month = CASE Index_ID WHEN 2 THEN 1 "
        "WHEN 3 THEN NULL ELSE 0 END, RecycledSales = 9");
    for (const char* order : {"OFF", "ON"}) {
        SCOPED_TRACE(std::string("reversed scans ") + order);
        sql("SAVEPOINT eitherOrder");
        sql(std::string("PRAGMA reverse_unordered_selects = ") + order);
        RivalShipment first, third;
        first.offer = 1, first.served = true, first.delivered = 2, first.left = 40, first.cost = 10;
        third.offer = 3, third.served = true, third.delivered = 5, third.left = 0, third.cost = 7;
        gd->heldRivalShipments = {first, third};
        gd->rivalShipmentsHeld = true;
        gd->computeRecycledSales();
        sql("PRAGMA reverse_unordered_selects = OFF");
        EXPECT_FALSE(gd->rivalShipmentsHeld);
        EXPECT_EQ(column("SELECT Possible_Sales || '/' || Sold_This_Month || '/' || ROUND(RecycledSales, 6) FROM "
                         "CarDistro ORDER BY Index_ID"),
                  (std::vector<std::string>{"40/2/2.233334", "0/1/2.233334", "0/5/2.233334"}));
        sql("ROLLBACK TO eitherOrder");
        sql("RELEASE eitherOrder");
    }
}

// With the rivals' sales still to roll over, the pass that writes their held shipping results
// rolls them as it writes: last month's takes the month's (3), the month's is what was delivered
// and the units wanted what is left. The player's offer 2 keeps its sales and transport cost
// and takes its new recycled sales. Offer 1 (2 delivered at 10, 40 left) and offer 3 (5 at 7,
// none left) both had a cost of 4: with the transport rolled in the same pass their month's
// cost, 4 + 10 and 4 + 7, becomes last month's and the month's is 0; otherwise it stays the
// month's. City 1 missed 40 over three offers that all sold: 2 x (0.666667 + 0.45) each.
// Two more of the rival's offers in city 2, with no results, sold 3 and wanted 7: offer 4's
// recycled sales change (9 to 0), so it lies within the pass's span; offer 5 keeps its 0 and lies
// beyond it. Both are rolled: last month's takes the 3, nothing is sold or wanted this month. Offer
// 4's cost of 4 is rolled like the others when the transport rolls in the pass; offer 5's is left
// to the expenditures.
// With the rivals' sales already rolled over, the pass adds the results to what the offers hold:
// offer 1 sold 3 + 2 and wants 40, offer 3 sold 3 + 5 and wants none, and the rival's costs roll as
// before: 4 + 10 and 4 + 7 become last month's, and offers 4 and 5 (no results) roll their 4. Offers
// 4 and 5 keep their 3 sold and 7 wanted: city 2 missed 14 over two offers that sold, 2 x (14 x 0.05
// / 2 + 0.45) = 1.6 each.
TEST_F(MarketBookkeeping, HeldShippingResultsRollTheRivalsSalesAndTransportAsTheyAreWritten) {
    branch(1, 1, 1);
    branch(2, 0, 1);
    branch(3, 1, 2);
    car(1, 1, 50, 100);
    const struct {
        bool transportRolls;
        std::vector<std::string> expected;  // offer/last month's/the month's/wanted/recycled/transport/last month's transport
        bool salesRollPending = true;
    } rows[] = {
        {true,
         {"1/3/2/40/2.233334/0/14", "2/0/1/0/2.233334/4/0", "3/3/5/0/2.233334/0/11", "4/3/0/0/0.0/0/4",
          "5/3/0/0/0.0/4/0"}},
        {false,
         {"1/3/2/40/2.233334/14/0", "2/0/1/0/2.233334/4/0", "3/3/5/0/2.233334/11/0", "4/3/0/0/0.0/4/0",
          "5/3/0/0/0.0/4/0"}},
        {true,
         {"1/0/5/40/2.233334/0/14", "2/0/1/0/2.233334/4/0", "3/0/8/0/2.233334/0/11", "4/0/3/7/1.6/0/4",
          "5/0/3/7/1.6/0/4"},
         false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.transportRolls ? "transport rolled in the pass"
                                                  : "transport left to the expenditures") +
                     (r.salesRollPending ? "" : ", the rivals' sales rolled before"));
        sql("DELETE FROM CarDistro");
        offer(1, 1, 1, 1, 1, 1000);
        offer(2, 0, 2, 1, 1, 1000);
        offer(3, 1, 1, 1, 1, 1000);
        offer(4, 1, 3, 2, 1, 1000);
        offer(5, 1, 3, 2, 1, 1000);
        sql("UPDATE CarDistro SET CarType = 'Sedan', Possible_Sales = 0, sold_location_lastmonth = 0, "
            "Sold_This_Month = CASE Company_ID WHEN 0 THEN 1 ELSE 3 END, RecycledSales = 9, Transport_Cost = 4, "
            "Transport_LASTTURN_Cost = 0");
        sql("UPDATE CarDistro SET Possible_Sales = 7, RecycledSales = CASE Index_ID WHEN 4 THEN 9 ELSE 0 END "
            "WHERE City_ID = 2");
        RivalShipment first, third;
        first.offer = 1, first.served = true, first.delivered = 2, first.left = 40, first.cost = 10;
        third.offer = 3, third.served = true, third.delivered = 5, third.left = 0, third.cost = 7;
        gd->heldRivalShipments = {first, third};
        gd->rivalShipmentsHeld = true;
        gd->rivalSalesRollPending = r.salesRollPending;
        gd->transportRollsWithShipments = r.transportRolls;
        gd->computeRecycledSales();
        gd->transportRollsWithShipments = false;
        EXPECT_FALSE(gd->rivalSalesRollPending);
        EXPECT_EQ(column("SELECT Index_ID || '/' || sold_location_lastmonth || '/' || Sold_This_Month || '/' || "
                         "Possible_Sales || '/' || ROUND(RecycledSales, 6) || '/' || Transport_Cost || '/' || "
                         "Transport_LASTTURN_Cost FROM CarDistro ORDER BY Index_ID"),
                  r.expected);
    }
}

TEST_F(MarketBookkeeping, PriceCacheAveragesActiveDesignsAndFindsTheLeastBuiltCivilType) {
    sql("UPDATE CarTypes SET Civil = 1, Year = 1900, Death = 2000");
    sql("INSERT INTO CarTypes (IndexID, CarType, Civil, Year, Death, WealthIndex) VALUES (2, 'Truck', 1, 1900, 2000, 2), "
        "(3, 'Tank', 0, 1900, 2000, 2)");
    for (int id = 1; id <= 5; ++id) car(id, id % 2, 50, 100);
    sql("UPDATE CarInfo SET sellprice = 10000, ForSaleFee = 300, RebadgeSellPrice = 0 WHERE Car_ID = 1");
    sql("UPDATE CarInfo SET sellprice = 15001, ForSaleFee = 400, RebadgeSellPrice = 800 WHERE Car_ID = 2");
    sql("UPDATE CarInfo SET CarType = 'Truck', sellprice = 0, RebadgeSellPrice = 900 WHERE Car_ID = 3");
    sql("UPDATE CarInfo SET CarType = 'Tank', sellprice = 5000 WHERE Car_ID IN (4, 5)");
    sql("UPDATE CarInfo SET Completion_Time = 3 WHERE Car_ID = 5");  // still in development
    sql("UPDATE ChassisInfo SET Unit_Sell_Price = 300, ForSaleFee = 50, RebadgeSellPrice = 70");
    // A chassis offered at neither price (0) leaves both averages alone.
    sql("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Status, Unit_Sell_Price, ForSaleFee, RebadgeSellPrice) "
        "VALUES (990, 1, 1, 0, 0, 0)");
    gd->updateAverageMarketPrices();
    EXPECT_EQ(gd->averageVehiclePrices.at("Sedan"), (std::array<int, 3>{12500, 800, 350}));
    EXPECT_EQ(gd->averageVehiclePrices.count("Truck"), 0u);  // all priced 0: no entry, no rebadge average
    EXPECT_EQ(gd->averageVehiclePrices.at("Tank"), (std::array<int, 3>{5000, 0, 0}));
    EXPECT_EQ(gd->leastBuiltCivilType, "Truck");  // one active design against Sedan's two; Tank is not civil
    // A type born this year and one dying this year are both current.
    sql("UPDATE CarTypes SET Year = " + std::to_string(gd->getCurrentYear(true)) + ", Death = " +
        std::to_string(gd->getCurrentYear(true)) + " WHERE CarType = 'Truck'");
    gd->updateAverageMarketPrices();
    EXPECT_EQ(gd->leastBuiltCivilType, "Truck");
    sql("UPDATE CarTypes SET Year = 1900, Death = 2000 WHERE CarType = 'Truck'");
    gd->updateAverageMarketPrices();
    EXPECT_EQ(gd->averageComponentPrices[0], 300);
    EXPECT_EQ(gd->averageComponentPrices[1], 50);
    EXPECT_EQ(gd->averageComponentPrices[2], 70);
    EXPECT_EQ(gd->averageComponentPrices[3], 0);  // no engine priced for sale
    // Every average of the engines and gearboxes is 0: none is offered at a price, a fee or a rebadge price.
    EXPECT_EQ(std::vector<int>(std::begin(gd->averageComponentPrices), std::end(gd->averageComponentPrices)),
              (std::vector<int>{300, 50, 70, 0, 0, 0, 0, 0, 0}));
    // A part of status 0 counts in no average; any status above 0 does. Engines 1 and 2 (status 1 and 2):
    // (500 + 601) / 2 = 550 and fees (41 + 40) / 2 = 40, truncated; the rebadge average only over the one
    // priced, 61. Gearbox 2 has no sell price, so its fee of 99 stays out: 250, 20, 33.
    sql("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Status, Unit_Sell_Price, ForSaleFee, RebadgeSellPrice) "
        "VALUES (991, 1, 0, 900, 90, 700)");
    sql("UPDATE EngineInfo SET sellcost = 500, ForSaleFee = 41, RebadgeSellPrice = 61 WHERE Engine_ID = 1");
    sql("INSERT INTO EngineInfo (Engine_ID, Company_ID, Status, sellcost, ForSaleFee, RebadgeSellPrice) VALUES "
        "(2, 1, 2, 601, 40, 0), (3, 1, 0, 9000, 900, 900)");
    sql("UPDATE GearboxInfo SET Sell_Price = 250, ForSaleFee = 20, RebadgeSellPrice = 33 WHERE Gearbox_ID = 1");
    sql("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Status, Sell_Price, ForSaleFee, RebadgeSellPrice) VALUES "
        "(2, 1, 1, 0, 99, 0), (3, 1, 0, 800, 80, 80)");
    gd->updateAverageMarketPrices();
    EXPECT_EQ(std::vector<int>(std::begin(gd->averageComponentPrices), std::end(gd->averageComponentPrices)),
              (std::vector<int>{300, 50, 70, 550, 40, 61, 250, 20, 33}));

    sql("UPDATE CarInfo SET Status = 0");
    gd->updateAverageMarketPrices();
    EXPECT_EQ(gd->leastBuiltCivilType, "");
    EXPECT_TRUE(gd->averageVehiclePrices.empty());
}

TEST_F(MarketBookkeeping, ProjectProfitAddsTheMonthsResult) {
    car(1, 0, 50, 100);
    car(2, 0, 50, 100);
    int month = 1950 * 12 + 6;
    sql("INSERT INTO HistoricalReportPlayerSales (Turn, CarID, Sales, UnitPrice, Cost_Transport, Cost_Labor, "
        "Cost_Branch, VehiclesSoldAtBranch) VALUES (" + std::to_string(month) + ", 1, 10, 2000, 500, 3000, 900, 30)");
    sql("INSERT INTO HistoricalReportPlayerProduction (Turn, CarID, Produced, UnitCost, Cost_Labor, Cost_FactoryLines) "
        "VALUES (" + std::to_string(month) + ", 1, 10, 1200, 2000, 1000)");
    sql("INSERT INTO HistoricalReportPlayerSales (Turn, CarID, Sales, UnitPrice, Cost_Transport, Cost_Labor, "
        "Cost_Branch, VehiclesSoldAtBranch) VALUES (" + std::to_string(month - 1) + ", 1, 99, 99, 0, 0, 0, 1)");
    // The second vehicle sold none at a branch: its labour and branch costs count whole.
    sql("INSERT INTO HistoricalReportPlayerSales (Turn, CarID, Sales, UnitPrice, Cost_Transport, Cost_Labor, "
        "Cost_Branch, VehiclesSoldAtBranch) VALUES (" + std::to_string(month) + ", 2, 5, 1000, 100, 300, 200, 0)");
    sql("UPDATE CarInfo SET HistoricalReportsProjectProfits = 100");
    gd->processProjectedProfits();
    // revenue 10 x 2000 = 20000; costs 10 x 1200 + 1000 + 2000 + 500 + 3000 / 30 + 900 / 30 = 15630;
    // the second: 5 x 1000 = 5000 against 100 + 300 + 200 = 600
    EXPECT_EQ(column("SELECT HistoricalReportsProjectProfits FROM CarInfo ORDER BY Car_ID"),
              (std::vector<std::string>{std::to_string(100 + 20000 - 15630), std::to_string(100 + 5000 - 600)}));
}

}  // namespace
