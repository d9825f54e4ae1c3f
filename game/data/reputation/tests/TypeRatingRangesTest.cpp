// The ranges a review compares a vehicle with, over its type's active road vehicles.
#include <gtest/gtest.h>

#include "data/testing/MarketWorld.h"

namespace {

class TypeRatingRanges : public MarketWorld {
protected:
    void SetUp() override {
        MarketWorld::SetUp();
        car(1, 0, 10, 100);
        car(2, 1, 90, 100);
        car(3, 1, 20, 100);
        sql("UPDATE CarInfo SET isRaceCar = 0, Spec_Fuel = 7.5, Spec_Cargo = 4, Spec_Torque = 100, "
            "CarTypeRating = Rating_Luxury");
        // a race car, a retired car and another type stay out whatever their figures
        car(4, 1, 99, 100);
        car(5, 1, 1, 100, 0);
        car(6, 1, 5, 100);
        sql("UPDATE CarInfo SET isRaceCar = 1 WHERE Car_ID = 4; UPDATE CarInfo SET isRaceCar = 0, CarType = 'Truck' "
            "WHERE Car_ID = 6; UPDATE CarInfo SET isRaceCar = 0 WHERE Car_ID = 5");
    }
    CarInfoStruct mins, maxs, low, high;
};

TEST_F(TypeRatingRanges, MaximaWhoseMidpointLiesAboveTheAverageArePulledBack) {
    gd->carTypeAverageAndOutliersRatings(mins, maxs, low, high, "Sedan", 9);
    // Luxury 10, 90, 20: average 40, midpoint 90 - 80 x 0.5 = 50 > 40, so the maximum is
    // 90 - (50 - 40) = 80.
    EXPECT_EQ(mins.Rating_Luxury, 10);
    EXPECT_EQ(maxs.Rating_Luxury, 80);
    // Torque 100 everywhere: midpoint 100 = average, unchanged.
    EXPECT_EQ(maxs.Spec_Torque, 100);
    // Fuel 7.5 everywhere: average truncated to 7, midpoint 7.5, so the maximum falls to 7.0.
    EXPECT_FLOAT_EQ(maxs.Spec_Fuel, 7.0f);
    EXPECT_FLOAT_EQ(mins.Spec_Fuel, 7.5f);
    EXPECT_FLOAT_EQ(maxs.Spec_Cargo, 4.0f);
    EXPECT_EQ(mins.CarTypeRating, 10);
    EXPECT_EQ(maxs.CarTypeRating, 90);
    EXPECT_EQ(low.Car_ID, 1);
    EXPECT_EQ(high.Car_ID, 2);
    EXPECT_EQ(mins.Car_ID, -1);
    EXPECT_EQ(maxs.Car_ID, -1);
}

TEST_F(TypeRatingRanges, TheReviewedVehicleIsNeverItsOwnComparisonAndAnEmptyTypeGivesZeros) {
    gd->carTypeAverageAndOutliersRatings(mins, maxs, low, high, "Sedan", 2);
    EXPECT_EQ(low.Car_ID, 1);
    EXPECT_EQ(high.Car_ID, -1);

    // Average 50 or more keeps the maximum: 10, 90 and 60 average 53.
    sql("UPDATE CarInfo SET Rating_Luxury = 60 WHERE Car_ID = 3");
    gd->carTypeAverageAndOutliersRatings(mins, maxs, low, high, "Sedan", 2);
    EXPECT_EQ(maxs.Rating_Luxury, 90);

    CarInfoStruct emptyMins, emptyMaxs;
    emptyMaxs.CarTypeRating = 77;
    gd->carTypeAverageAndOutliersRatings(emptyMins, emptyMaxs, low, high, "Bus", 1);
    EXPECT_EQ(emptyMaxs.Rating_Luxury, 0);
    EXPECT_EQ(emptyMaxs.CarTypeRating, 77);
    EXPECT_EQ(low.Car_ID, -1);
    EXPECT_EQ(high.Car_ID, -1);

    // One vehicle: its own values, no vehicle records.
    gd->carTypeAverageAndOutliersRatings(mins, maxs, low, high, "Truck", 1);
    EXPECT_EQ(maxs.Rating_Luxury, 5);
    EXPECT_EQ(low.Car_ID, -1);
    EXPECT_EQ(high.Car_ID, -1);
    // A type name with a quote is only a value.
    gd->carTypeAverageAndOutliersRatings(mins, maxs, low, high, "Sedan' OR '1'='1", 1);
    EXPECT_EQ(maxs.Rating_Luxury, 0);
}

}  // namespace
