// Unit cost, demand and stock-in-reach estimates of the player's cars.
#include <functional>

#include "data/testing/MarketWorld.h"
#include "data/world/GreatCircle.h"

namespace {

class Estimates : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        car(1, 0, 60, 900);
        car(2, 0, 60, 700);
        sql("UPDATE CompanyList SET COST_LOBBYING = 0, COST_MANAGEMENT = 0, COST_CONSTRUCTION = 0, COST_TURN_RND = 0, "
            "COST_TURN_ADMIN = 0, COST_TURN_MARKETING = 0, COST_TURN_EMPLOYEE = 0, COST_TURN_RACING = 0, "
            "MonthlyWarrantyExpenses = 0, COST_STORAGE = 0");
    }
    // A production report row of this month (June 1950).
    void produced(int car, int units, int unitCost, int labour, int lines) {
        sql("INSERT INTO HistoricalReportPlayerProduction (Turn, CityID, CarID, Produced, UnitCost, Cost_Labor, "
            "Cost_FactoryLines) VALUES (" + std::to_string(1950 * 12 + 5) + ", 1, " + std::to_string(car) + ", " +
            std::to_string(units) + ", " + std::to_string(unitCost) + ", " + std::to_string(labour) + ", " +
            std::to_string(lines) + ")");
    }
};

TEST_F(Estimates, UnitCostsShareTheMonthsOverheadsByUnitsProduced) {
    sql("UPDATE CompanyList SET COST_MANAGEMENT = 3000, COST_STORAGE = 1000 WHERE ID = 0");
    sql("UPDATE CompanyList SET COST_MANAGEMENT = 999999 WHERE ID = 1");  // a rival's costs never count
    // Nothing produced at all: the whole cost of the month is the car's, and its unit
    // price comes from the design.
    EXPECT_EQ(gd->estimatedOnlyUnit(1), 0);
    EXPECT_EQ(gd->estimatedTotalCostOfSpecificUnit(1), 900 + 4000);

    produced(1, 10, 100, 500, 500);  // 2000 for 10 units
    produced(2, 30, 50, 0, 0);
    sql("INSERT INTO HistoricalReportPlayerProduction (Turn, CarID, Produced, UnitCost) VALUES (1, 1, 99, 99)");
    EXPECT_EQ(gd->estimatedOnlyUnit(1), 200);
    EXPECT_EQ(gd->estimatedTotalCostOfSpecificUnit(1), 200 + 4000 / 40);

    // A car that produced nothing this month: its design's unit cost plus the overheads
    // over the other cars' production.
    car(3, 0, 60, 650);
    EXPECT_EQ(gd->estimatedOnlyUnit(3), 0);
    EXPECT_EQ(gd->estimatedTotalCostOfSpecificUnit(3), 650 + 4000 / 40);

    // A car bought in is costed at its buy price, never at its own production rows.
    sql("UPDATE CarInfo SET RebadgeBuyFromCompID = 1, RebadgeMovedThisMonth = 20, unitcost = 300 WHERE Car_ID = 1");
    EXPECT_EQ(gd->estimatedTotalCostOfSpecificUnit(1), 300 + 4000 / (30 + 20));
}

// An estimate whose table cannot be read logs its head line and shows 0, never a figure left
// over from before the error.
TEST_F(Estimates, AnEstimateThatCannotReadItsTableLogsItAndGivesNothing) {
    produced(1, 10, 100, 500, 500);
    branch(1, 0, 2);
    offer(1, 0, 1, 2, 1, 5000);
    sql("UPDATE CarDistro SET Possible_Sales = 200, Sold_This_Month = 37");
    int sold = -1;
    const struct {
        const char* broken;  // the table taken away, in this order
        std::function<std::int32_t()> estimate;
        std::string head;
    } cases[] = {
        {"HistoricalReportPlayerProduction", [&] { return gd->estimatedOnlyUnit(1); },
         "\nException Occured estimatedOnlyUnit...\n"},
        {"HistoricalReportPlayerProduction", [&] { return gd->estimatedTotalCostOfSpecificUnit(1); },
         "\nException Occured estimatedTotalCostOfSpecificUnit...\n"},
        {"CarDistro", [&] { return gd->getEstimatedLostSalesAndNormalSales(1, 2, sold); },
         "Exception Occured getEstimatedLostSalesAndNormalSales.\n"},
    };
    for (const auto& c : cases) {
        sql(std::string("DROP TABLE IF EXISTS ") + c.broken);
        log.clear();
        EXPECT_EQ(c.estimate(), 0) << c.head;
        EXPECT_TRUE(logged(c.head + "file: ")) << c.head;
    }
    EXPECT_EQ(sold, 0) << "nothing was read before the error";
}

TEST_F(Estimates, DemandIsBlurredAndSalesReported) {
    branch(1, 0, 2);
    offer(1, 0, 1, 2, 1, 5000);
    sql("UPDATE CarDistro SET Possible_Sales = 200, Sold_This_Month = 37");
    gd->adminAccuracyFactor = 1.1f;
    int sold = -1;
    EXPECT_EQ(gd->getEstimatedLostSalesAndNormalSales(1, 2, sold), 220);
    EXPECT_EQ(sold, 37);
    EXPECT_EQ(gd->getEstimatedLostSalesAndNormalSales(1, 3, sold), 0) << "no offer in the city";
    EXPECT_EQ(sold, 0);
}

TEST_F(Estimates, StockInReachCountsPlacesUpToTheDistanceInclusive) {
    // Cities 1, 2 and 3 lie one degree of longitude apart on one parallel.
    line(1, 0, 1, 1, 1, 5, 2);  // 7 units in city 1
    line(2, 0, 2, 2, 1, 10);    // 10 units in city 2
    storage(1, 0, 3, 1, 4);     // 4 units in city 3
    storage(2, 0, 2, 1, 0);     // empty storage is no place
    line(3, 0, 2, 2, 2, 50);    // another car
    // Distance between neighbouring cities, truncated as the estimate does.
    int step = static_cast<int>(greatCircleDistance(-3.25, 1.5, -3.25, 2.5));
    struct Case {
        int maxDistance;
        int units;
    } cases[] = {{0, 10}, {step - 1, 10}, {step, 21}, {2 * step + 5, 21}, {5000, 21}};
    for (const auto& c : cases) EXPECT_EQ(gd->estimateProductionAndReserveInRange(1, "2", c.maxDistance), c.units) << c.maxDistance;
    EXPECT_EQ(gd->estimateProductionAndReserveInRange(1, "1", 0), 7) << "the target city itself always counts";
}

TEST_F(Estimates, DemandWithinReachOfAFactoryCountsOffersThatReachItOrWhoseDistrictHoldsIt) {
    // The factory is in city 1; the branches in cities 2 (about 111 km away) and 3 (about 222 km).
    branch(1, 0, 2);
    branch(2, 0, 3);
    offer(1, 0, 1, 2, 1, 5000, 200);  // reaches city 1
    offer(2, 0, 2, 3, 1, 5000, 150);  // does not
    sql("UPDATE CarDistro SET Sold_This_Month = 30, Possible_Sales = 20 WHERE Index_ID = 1");
    sql("UPDATE CarDistro SET Sold_This_Month = 5, Possible_Sales = 10 WHERE Index_ID = 2");
    gd->adminAccuracyFactor = 1.5f;
    struct Case {
        const char* name;
        int districtLock;
        const char* districtCities;
        std::int64_t demand, lost;
    } cases[] = {
        // Only city 2's offer: unmet 20 x 1.5 + sold 30.
        {"out of range", 0, "", 60, 30},
        // City 3's offer counts through its district only when a piece is the factory city itself.
        {"district without the city", 1, "2,11", 60, 30},
        {"district with the city", 1, "11,1", 80, 45},  // (20 + 10) x 1.5 + 35
    };
    for (const Case& c : cases) {
        sql("UPDATE CarDistro SET DistrictLock = " + std::to_string(c.districtLock) + ", DistrictCityList = '" +
            c.districtCities + "' WHERE Index_ID = 2");
        EXPECT_EQ(gd->getShippingRangeEstimationForFactories(false, "1", 1, {}), c.demand) << c.name;
        EXPECT_EQ(gd->getShippingRangeEstimationLostSalesForFactories(false, "1", 1, {}), c.lost) << c.name;
    }
    // A range that reaches the factory counts its branch once, never again through its district.
    sql("UPDATE CarDistro SET DistrictLock = 0, MaxDistance = 250 WHERE Index_ID = 2");
    EXPECT_EQ(gd->getShippingRangeEstimationForFactories(false, "1", 1, {{8, 3}}), 80) << "the pairs are ignored";
    EXPECT_EQ(gd->getShippingRangeEstimationForFactories(false, "1", 2, {}), 0) << "a car offered nowhere";
    EXPECT_EQ(gd->getShippingRangeEstimationLostSalesForFactories(false, "1", 2, {}), 0);
}

// The blurred unmet part is added in single precision and the sum truncated, and a range
// reaches a city exactly at its whole-kilometre distance.
TEST_F(Estimates, DemandWithinReachTruncatesTheBlurredSumAndReachesAtTheExactDistance) {
    branch(1, 0, 2);
    int km = -1;
    for (const auto& [d, city] : gd->distanceMap(1))
        if (city == 2) km = d;
    ASSERT_GT(km, 0);
    offer(1, 0, 1, 2, 1, 5000, km);
    sql("UPDATE CarDistro SET Sold_This_Month = 7, Possible_Sales = 3");
    struct Case {
        float factor;
        int maxDistance;
        std::int64_t demand, lost;
    } cases[] = {
        {0.95f, km, 9, 2},      // trunc(3 x 0.95 + 7) = trunc(9.85); trunc(2.85)
        {0.95f, km - 1, 0, 0},  // one kilometre short of the factory city
        {1.0f, km, 10, 3},
        {1.05f, km, 10, 3},     // trunc(10.15); trunc(3.15)
    };
    for (const Case& c : cases) {
        gd->adminAccuracyFactor = c.factor;
        sql("UPDATE CarDistro SET MaxDistance = " + std::to_string(c.maxDistance));
        EXPECT_EQ(gd->getShippingRangeEstimationForFactories(false, "1", 1, {}), c.demand) << c.factor << " " << c.maxDistance;
        EXPECT_EQ(gd->getShippingRangeEstimationLostSalesForFactories(false, "1", 1, {}), c.lost) << c.factor;
    }
}

TEST_F(Estimates, DemandWithinReachOfADistrictCountsEachBranchOnceForTheFirstFactoryReachingIt) {
    // Branches in cities 2 and 3 reach by range; the one in city 1 is locked to a district of city 3.
    branch(1, 0, 2);
    branch(2, 0, 3);
    branch(3, 0, 1);
    offer(1, 0, 1, 2, 1, 5000, 200);  // reaches cities 1 and 3, about 111 km away
    offer(2, 0, 2, 3, 1, 5000, 50);   // reaches its own city only
    offer(3, 0, 3, 1, 1, 5000, 9000);
    sql("UPDATE CarDistro SET Sold_This_Month = 30, Possible_Sales = 20 WHERE Index_ID = 1");
    sql("UPDATE CarDistro SET Sold_This_Month = 5, Possible_Sales = 10 WHERE Index_ID = 2");
    sql("UPDATE CarDistro SET Sold_This_Month = 2, Possible_Sales = 4, DistrictLock = 1, DistrictCityList = '3' "
        "WHERE Index_ID = 3");
    gd->adminAccuracyFactor = 1.5f;
    struct Case {
        const char* name;
        District factories;
        std::int64_t demand, lost;
    } cases[] = {
        // City 2's offer only: 20 x 1.5 + 30.
        {"a factory in city 1", {{7, 1}}, 60, 30},
        // All three: (20 + 10 + 4) x 1.5 + (30 + 5 + 2).
        {"a factory in city 3", {{8, 3}}, 88, 51},
        // City 2's offer reaches both factories and still counts once.
        {"both", {{7, 1}, {8, 3}}, 88, 51},
        {"no factory", {}, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gd->getShippingRangeEstimationForFactories(true, "2", 1, c.factories), c.demand) << c.name;
        EXPECT_EQ(gd->getShippingRangeEstimationLostSalesForFactories(true, "2", 1, c.factories), c.lost) << c.name;
    }
}

}  // namespace
