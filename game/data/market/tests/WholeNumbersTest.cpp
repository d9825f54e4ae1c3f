// The whole parts the market takes of its figures, at the ends of the range and beyond.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "data/market/WholeNumbers.h"

// A float is cut as its double is: toward zero inside the range, clamped beyond it, 0 for a
// NaN or an infinity. The rows hold the floats next to each end of the range.
TEST(WholeNumbers, AFloatIsCutAsItsDoubleIs) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float value;
        std::int32_t whole;
    } cases[] = {
        {0.0f, 0},
        {-0.0f, 0},
        {1e-45f, 0},  // the smallest subnormal
        {0.99f, 0},
        {-0.99f, 0},
        {123456.75f, 123456},
        {-123456.75f, -123456},
        {16777216.0f, 16777216},
        {2147483520.0f, 2147483520},        // the largest float below 2^31
        {2147483648.0f, 2147483647},        // 2^31: clamped
        {3e38f, 2147483647},
        {-2147483648.0f, -2147483647 - 1},  // -2^31 is in range
        {-2147483904.0f, -2147483647 - 1},  // the next float down: clamped
        {-3e38f, -2147483647 - 1},
        {inf, 0},
        {-inf, 0},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(market::toInt32(c.value), c.whole) << c.value;
        EXPECT_EQ(market::toInt32(static_cast<double>(c.value)), c.whole) << c.value;
    }
}

// A double is cut toward zero up to the type's ends; beyond them (for 64 bits, from 9.2e18 on)
// it is clamped, and a NaN or an infinity is 0.
TEST(WholeNumbers, ADoubleIsCutOrClampedAtTheEnds) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    struct Case32 {
        double value;
        std::int32_t whole;
    } cases32[] = {
        {-7.9, -7},
        {2147483646.9, 2147483646},
        {2147483647.5, 2147483647},
        {2147483648.0, 2147483647},
        {-2147483648.0, -2147483647 - 1},
        {-2147483648.9, -2147483647 - 1},
        {-2147483649.0, -2147483647 - 1},
        {1e300, 2147483647},
        {-1e300, -2147483647 - 1},
        {inf, 0},
        {-inf, 0},
        {nan, 0},
    };
    for (const Case32& c : cases32) EXPECT_EQ(market::toInt32(c.value), c.whole) << c.value;
    struct Case64 {
        double value;
        std::int64_t whole;
    } cases64[] = {
        {-7.9, -7},
        {4294967296.5, 4294967296},
        {9199999999999998976.0, 9199999999999998976},  // the double just below 9.2e18
        {9.2e18, INT64_MAX},
        {9223372036854775807.0, INT64_MAX},  // 2^63
        {-9199999999999998976.0, -9199999999999998976},
        {-9.2e18, INT64_MIN},
        {-9223372036854775808.0, INT64_MIN},
        {1e300, INT64_MAX},
        {-1e300, INT64_MIN},
        {inf, 0},
        {-inf, 0},
        {nan, 0},
    };
    for (const Case64& c : cases64) EXPECT_EQ(market::toInt64(c.value), c.whole) << c.value;
}
