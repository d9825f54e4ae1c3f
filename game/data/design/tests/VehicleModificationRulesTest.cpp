// The design months a vehicle modification carries over, worked by hand.
#include <gtest/gtest.h>

#include "data/design/VehicleModificationRules.h"

using namespace design;

TEST(VehicleModificationRules, TheDeadlineBoughtMonthsAreTakenOffTheCarriedMonths) {
    const struct {
        int completion;
        float deadline;
        int year, months;
    } cases[] = {
        // s = 0.5, b = 110 / 15: g = 0.55 x 7.33 = 4; 10 - 4 - 1.
        {10, 0.45f, 1950, 5},
        // s = 0.95: g = 0.076 x 7.33 = 0, nothing bought; 10 - 1.
        {10, 0.9f, 1950, 9},
        // From 2020 the year counts as 12: s = 0.25, g = 1.55 x 12 = 18; 30 - 18 - 1.
        {30, 0.2f, 2025, 11},
        // s = 0.85, g = 0.138 x 12 = 1, and (0.8 - 0.5) / 0.2 = 1 more: 30 - 2 - 1.
        {30, 0.8f, 2030, 27},
        // A negative time is made positive first; -1 stays and only loses the month.
        {-5, 0.9f, 1950, 4},
        {-1, 0.45f, 1950, -2},
        // Fewer months than bought, or as many: only the month goes; one more takes the bought 4.
        {3, 0.45f, 1950, 2},
        {4, 0.45f, 1950, 3},
        {5, 0.45f, 1950, 0},
        // 1976: b = 136 / 15 = 9.0667, g = 0.55 x 9.0667 = 4.99, cut to 4: 20 - 4 - 1.
        {20, 0.45f, 1976, 15},
        // The pace's own term from 0.5: (0.6875 - 0.5) / 0.2 = 0.94 gives none, (0.71875 - 0.5) / 0.2 = 1.09
        // one. 1950, s = 0.7375: g = (0.678 - 0.45) x 7.33 = 1.67, so 1; s = 0.76875: g = 1.44, so 1.
        {10, 0.6875f, 1950, 8},
        {10, 0.71875f, 1950, 7},
        // Pace 0 (s = 0.05): g = 9.55 x b, in 2019 with b = 179 / 15 = 11.93, 113.97; from 2020 with 12, 114.6.
        {200, 0.0f, 2019, 86},
        {200, 0.0f, 2020, 85},
        // A pace that leaves s at 0 takes 9.55 x b, from 2020 114: 1950: 70.03.
        {100, -0.05f, 1950, 29},
        {200, -0.05f, 2025, 85},
    };
    for (const auto& c : cases)
        EXPECT_EQ(carriedDesignMonths(c.completion, c.deadline, c.year), c.months)
            << c.completion << " " << c.deadline << " " << c.year;
}
