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
        // Fewer months than bought: only the month goes.
        {3, 0.45f, 1950, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(carriedDesignMonths(c.completion, c.deadline, c.year), c.months)
            << c.completion << " " << c.deadline << " " << c.year;
}
