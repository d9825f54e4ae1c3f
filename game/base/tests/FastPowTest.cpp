/*
 * Pins the results of the fast power functions to exact bit patterns, so a change in rounding,
 * constants or order of operations that alters a listed result fails even when the value is still
 * close. Each test runs a table of inputs and expected bits through one function.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "base/FastPow.h"

namespace {

// memcpy reads the float's representation without breaking the aliasing rules. Comparing floats
// directly would take 0 and -0 as equal.
std::uint32_t bits(float f) {
    std::uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

}  // namespace

// Game values are defined by these exact single-precision results, so compare bits.
TEST(FastPow, FastPow2MatchesItsFormulaBitForBit) {
    struct Case {
        float p;
        std::uint32_t expected;
    } cases[] = {
        {0.0f, 0x3F800000},      // 1
        {1.0f, 0x40000000},      // 2
        {2.0f, 0x40800000},      // 4
        {0.5f, 0x3FB50540},      // 1.4142227
        {-1.0f, 0x3F0000C0},     // 0.50001144
        {10.0f, 0x447FFF80},     // 1023.9922, not 1024
        {-1e-6f, 0x3F800080},    // 1.0000153: the negative branch
        {-126.0f, 0x008000A7},   // clamp
        {-200.0f, 0x008000A7},
        {-1000.0f, 0x008000A7},
        {128.0f, 0x7F7FFF80},    // 3.4027977e38
    };
    for (const auto& c : cases) EXPECT_EQ(bits(fastPow2(c.p)), c.expected) << "p = " << c.p;
}

TEST(FastPow, FastPowMatchesItsFormulaBitForBit) {
    struct Case {
        float x, p;
        std::uint32_t expected;
    } cases[] = {
        {10.0f, 2.0f, 0x42C7FB00},   // 99.990234
        {1.05f, 10.0f, 0x3FD05700},  // 1.627655
        {3.0f, 3.0f, 0x41D7FD00},    // 26.998535
        {100.0f, 0.5f, 0x411FFE80},  // 9.9996338
        {1.0f, 5.0f, 0x3F800000},    // 1
        {1.0f, -3.0f, 0x3F800040},   // 1.0000076: log2(1) is not exactly 0
        {1.0f, 0.7f, 0x3F800080},    // 1.0000153
    };
    for (const auto& c : cases) EXPECT_EQ(bits(fastPow(c.x, c.p)), c.expected) << c.x << "^" << c.p;
}

// The first row shows the coarseness: 10^2 gives 99.667969 here, against 99.990234 from fastPow in
// the test above.
TEST(FastPow, FasterPowIsCoarseAndClampsTinyResults) {
    struct Case {
        float x, p;
        std::uint32_t expected;
    } cases[] = {
        {10.0f, 2.0f, 0x42C75600},    // 99.667969
        {1.05f, 10.0f, 0x40020500},   // 2.0315552
        {3.0f, 0.5f, 0x3FDC5500},     // 1.721344
        {0.5f, 300.0f, 0x0078AA40},   // v below -126: about 1.108e-38, never 0
        {1e-30f, 10.0f, 0x0078AA40},
    };
    for (const auto& c : cases) EXPECT_EQ(bits(fasterPow(c.x, c.p)), c.expected) << c.x << "^" << c.p;
    // The expected bits have a zero exponent field, so the result is a subnormal number, still
    // above zero.
    EXPECT_GT(fasterPow(0.5f, 300.0f), 0.0f);
}
