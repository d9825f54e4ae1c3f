// The ranges a review compares a vehicle with: for its type's active road vehicles, the
// smallest and largest of nine figures (a largest value whose range midpoint lies above
// the average is pulled back toward the average), and the lowest- and highest-rated of them.
#include <string>

#include "data/core/GameData.h"

namespace {

// The population's filter; the type is bound as the one parameter.
const char* const kPopulation = " FROM CarInfo WHERE Status = 1 AND CarType = ? AND isRaceCar = 0";

// max - (mid - avg) when the range's midpoint lies above the average.
template <class T>
void pullBack(T& max, T min, std::int64_t avg) {
    const T range = max - min;
    const double mid = static_cast<double>(max) - static_cast<double>(range) * 0.5;
    if (mid > static_cast<double>(avg)) max = static_cast<T>(static_cast<double>(max) - (mid - static_cast<double>(avg)));
}

}  // namespace

void GameData::carTypeAverageAndOutliersRatings(CarInfoStruct& minima, CarInfoStruct& maxima, CarInfoStruct& lowest,
                                                CarInfoStruct& highest, std::string carType, int reviewedCar) {
    minima.Car_ID = maxima.Car_ID = lowest.Car_ID = highest.Car_ID = -1;
    guarded("Exception Occured carTypeAverageAndOutliersRatings.\n", [&] {
        // The nine figures in their order; Spec_Fuel (the fifth) and Spec_Cargo are float members.
        static const char* const kFigures[9] = {"Spec_Torque",  "Rating_Drivability", "Rating_Luxury",
                                                "Rating_Safety", "Spec_Fuel",         "Spec_TopSpeed",
                                                "Spec_Cargo",    "Rating_Quality",    "Rating_Dependability"};
        std::string sql = "SELECT ";
        for (int k = 0; k < 9; ++k) {
            const std::string c = kFigures[k];
            sql += (k ? ", " : "") + std::string("MAX(") + c + "), MIN(" + c + "), CAST(AVG(" + c + ") AS INTEGER)";
        }
        int* intMax[9] = {&maxima.Spec_Torque, &maxima.Rating_Drivability, &maxima.Rating_Luxury, &maxima.Rating_Safety,
                          nullptr, &maxima.Spec_TopSpeed, nullptr, &maxima.Rating_Quality,
                          &maxima.Rating_Dependability};
        int* intMin[9] = {&minima.Spec_Torque, &minima.Rating_Drivability, &minima.Rating_Luxury, &minima.Rating_Safety,
                          nullptr, &minima.Spec_TopSpeed, nullptr, &minima.Rating_Quality,
                          &minima.Rating_Dependability};
        for (db::Query q = query(sql + kPopulation, {carType}); q.next();) {
            for (int k = 0; k < 9; ++k) {
                const std::int64_t avg = q.int64(3 * k + 2);
                if (k == 4) {
                    maxima.Spec_Fuel = static_cast<float>(q.real(3 * k));
                    minima.Spec_Fuel = static_cast<float>(q.real(3 * k + 1));
                    pullBack(maxima.Spec_Fuel, minima.Spec_Fuel, avg);
                } else if (k == 6) {
                    maxima.Spec_Cargo = static_cast<float>(q.integer(3 * k));
                    minima.Spec_Cargo = static_cast<float>(q.integer(3 * k + 1));
                    pullBack(maxima.Spec_Cargo, minima.Spec_Cargo, avg);
                } else {
                    *intMax[k] = q.integer(3 * k);
                    *intMin[k] = q.integer(3 * k + 1);
                    pullBack(*intMax[k], *intMin[k], avg);
                }
            }
        }
        int low = -1, high = -1;
        for (db::Query q = query(std::string("SELECT CarTypeRating, Car_ID") + kPopulation +
                                     " ORDER BY CarTypeRating ASC LIMIT 1",
                                 {carType});
             q.next();) {
            minima.CarTypeRating = q.integer(0);
            low = q.integer(1);
        }
        for (db::Query q = query(std::string("SELECT CarTypeRating, Car_ID") + kPopulation +
                                     " ORDER BY CarTypeRating DESC LIMIT 1",
                                 {carType});
             q.next();) {
            maxima.CarTypeRating = q.integer(0);
            high = q.integer(1);
        }
        if (low == high) return;
        if (low != reviewedCar) reteiveEntireCarData(low, lowest);
        if (high != reviewedCar) reteiveEntireCarData(high, highest);
    });
}
