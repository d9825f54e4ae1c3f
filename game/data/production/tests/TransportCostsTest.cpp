// Carriage of cars: per car w / (F x B) x (0.7 / B + 1) x fuel price x mean fuel index,
// w = D^1.03, B = INF(a) / 85 + 7 + INF(b) / 85, truncated per car.
#include <cmath>

#include "base/FastPow.h"
#include "data/testing/MarketWorld.h"
#include "data/world/GreatCircle.h"

namespace {

// Fixture that flattens the world so every unit factor drops out: with F = 1, fuel price 1, fuel
// index 1 and INF 0 everywhere, B is 7 and one car costs w / 7 x 1.1. Tests then change a single
// factor at a time.
class TransportCosts : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        gd->yearFactor1_004 = 1.0f;
        gd->writeGameInfo("Current_GlobalGasPrice", "1");
        sql("UPDATE CitiesInfo SET City_INF = 0, City_GAS = 1");
    }
    // Narrows each coordinate to float before greatCircleDistance and cuts the result to a whole
    // number. The expected costs are compared exactly, so another rounding here could shift them.
    int km(int a, int b) {
        auto coord = [&](int city, const char* col) {
            return static_cast<double>(static_cast<float>(
                std::stod(value(std::string("SELECT ") + col + " FROM CitiesInfo WHERE City_ID = " + std::to_string(city)))));
        };
        return static_cast<int>(greatCircleDistance(coord(a, "Cords_LAT"), coord(a, "Cords_LONG"), coord(b, "Cords_LAT"),
                                                    coord(b, "Cords_LONG")));
    }
    // Uses fasterPow rather than std::pow: a different power routine could land on another whole
    // number once the cost is truncated.
    static double w(int distance) { return fasterPow(static_cast<float>(distance), 1.03f); }
};

TEST_F(TransportCosts, ThePerCarFormula) {
    // Roads of 85 at both ends give B = 1 + 7 + 1 = 9. In the refund case the mean index is (-5 +
    // 1) / 2 = -2, so the raw cost is below zero and 0 is expected. The cast comes before the
    // multiplication by cars: at 10.9 a car, three cost 30, not 32.
    struct Case {
        const char* what;
        double price, gasTo, infTo, gasFrom, infFrom;
        int distance;
        std::int64_t cars, expected;
    } cases[] = {
        {"no distance, no cost", 1, 1, 0, 1, 0, 0, 10, 0},
        {"bare roads: w / 7 x 1.1", 1, 1, 0, 1, 0, 1000, 1,
         static_cast<std::int64_t>(w(1000) / 7 * (0.7 / 7 + 1))},
        {"roads 85 both ends: w / 9 x (0.7 / 9 + 1), per car then x 3", 1, 1, 85, 1, 85, 1000, 3,
         static_cast<std::int64_t>(w(1000) / 9 * (0.7 / 9 + 1)) * 3},
        {"fuel price 2 and indices 1 and 3 (mean 2): x 4", 2, 1, 0, 3, 0, 1000, 1,
         static_cast<std::int64_t>(w(1000) / 7 * (0.7 / 7 + 1) * 2 * 2)},
        {"a negative fuel index gives no refund", 1, -5, 0, 1, 0, 1000, 2, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gd->transportCost(c.price, c.distance, c.cars, c.gasTo, c.infTo, c.gasFrom, c.infFrom), c.expected)
            << c.what;
    // The year factor divides: F = 2 halves the bare-road cost.
    gd->yearFactor1_004 = 2.0f;
    // Only the first divisor doubles, 7 to 14; the road term stays 0.7 / 7, as F has no part in
    // it.
    EXPECT_EQ(gd->transportCost(1, 1000, 1, 1, 0, 1, 0), static_cast<std::int64_t>(w(1000) / 14 * (0.7 / 7 + 1)));
}

TEST_F(TransportCosts, AShipmentIsBookedOnTheOfferAndTheCompany) {
    branch(5, 0, 1);
    offer(1, 0, 5, 1, 7, 1000);
    // Starting both totals above zero shows that the booking adds to them instead of replacing
    // them.
    sql("UPDATE CarDistro SET Transport_Cost = 100; UPDATE CompanyList SET COST_TURN_TRANSPORT = 50");
    gd->writeGameInfo("Current_GlobalGasPrice", "3");
    gd->transportCars(0, 1, 500, 4, 1, 2);
    const std::int64_t booked = static_cast<std::int64_t>(w(500) / 7 * (0.7 / 7 + 1) * 3) * 4;
    EXPECT_EQ(number("SELECT Transport_Cost FROM CarDistro WHERE Index_ID = 1"), 100 + booked);
    EXPECT_EQ(number("SELECT COST_TURN_TRANSPORT FROM CompanyList WHERE ID = 0"), 50 + booked);
    EXPECT_EQ(number("SELECT COST_TURN_TRANSPORT FROM CompanyList WHERE ID = 1"), 50);
}

TEST_F(TransportCosts, EstimatesFromTheCheapestOrDearestSource) {
    const std::int64_t from2 = static_cast<std::int64_t>(w(km(1, 2)) / 7 * (0.7 / 7 + 1));
    const std::int64_t from3 = static_cast<std::int64_t>(w(km(1, 3)) / 7 * (0.7 / 7 + 1));
    // The rest of the test relies on city 2 being the cheaper source, so it stops here if the
    // world's coordinates say otherwise.
    ASSERT_LT(from2, from3);
    EXPECT_EQ(gd->estimatedTransportForVehicle(7, 1, false, ""), -1) << "built and stored nowhere";
    storage(1, 0, 2, 7, 0);
    EXPECT_EQ(gd->estimatedTransportForVehicle(7, 1, false, ""), -1) << "stored with no cars is no source";
    storage(2, 0, 3, 7, 5);
    EXPECT_EQ(gd->estimatedTransportForVehicle(7, 1, false, ""), from3) << "storage when nothing builds it";
    line(1, 0, 11, 2, 7, 0);  // a line without stock is a source, and storage is then not looked at
    EXPECT_EQ(gd->estimatedTransportForVehicle(7, 1, false, ""), from2);
    // Asking for the dearest still gives city 2, although city 3 has 5 cars stored: one line is
    // enough to shut storage out.
    EXPECT_EQ(gd->estimatedTransportForVehicle(7, 1, true, ""), from2);
    // A second line in city 3 gives two sources, so the flag now matters: false picks the
    // cheapest, true the dearest.
    line(2, 1, 12, 3, 7, 0);
    EXPECT_EQ(gd->estimatedTransportForVehicle(7, 1, false, ""), from2);
    EXPECT_EQ(gd->estimatedTransportForVehicle(7, 1, true, ""), from3);
    EXPECT_EQ(gd->estimatedTransportForVehicle(7, 1, false, "3"), from3) << "one source city asked for";
    EXPECT_EQ(gd->estimatedTransportForVehicle(7, 1, false, "1"), -1);
    EXPECT_EQ(gd->estimatedTransportForVehicle(7, 1, false, "3) OR (1=1"), -1);

    // A branch taking its cars only from its district: sources outside it do not count.
    branch(5, 0, 1);
    offer(1, 0, 5, 1, 7, 1000);
    // City 2 is missing from the list, so the cheaper source drops out and city 3 is left.
    sql("UPDATE CarDistro SET DistrictLock = 1, DistrictCityList = '3,4'");
    EXPECT_EQ(gd->estimatedTransportForVehicle(7, 1, false, ""), from3);
    sql("UPDATE CarDistro SET DistrictCityList = '1'");
    EXPECT_EQ(gd->estimatedTransportForVehicle(7, 1, false, ""), -1);
    sql("UPDATE CarDistro SET DistrictCityList = '2) OR (1=1'");
    EXPECT_EQ(gd->estimatedTransportForVehicle(7, 1, false, ""), -1) << "a list that is not city ids admits none";

    // The cheapest estimate starts at 1,500,000 and never goes above it.
    sql("UPDATE CarDistro SET DistrictLock = 0");
    gd->writeGameInfo("Current_GlobalGasPrice", "1000000");
    EXPECT_EQ(gd->estimatedTransportForVehicle(7, 1, false, ""), 1500000);
    // The dearest estimate has no such ceiling, and at this fuel price it goes past it.
    EXPECT_GT(gd->estimatedTransportForVehicle(7, 1, true, ""), 1500000);
}

}  // namespace
