#pragma once
// The market's whole parts of its figures: cut toward zero, a value beyond the type clamped
// to its nearer end, an infinity or NaN taken as 0.
#include <cmath>
#include <cstdint>

namespace market {

// Out of line and cold: the market converts a few dozen figures per offer and the in-range
// case is the one the processor should run straight through.
[[gnu::cold, gnu::noinline]] inline std::int32_t clampedInt32(double v) {
    if (!std::isfinite(v)) return 0;
    return v > 0 ? 2147483647 : -2147483647 - 1;
}

[[gnu::cold, gnu::noinline]] inline std::int64_t clampedInt64(double v) {
    if (!std::isfinite(v)) return 0;
    return v > 0 ? INT64_MAX : INT64_MIN;
}

inline std::int32_t toInt32(double v) {
    if (__builtin_expect(v < 2147483647.0 && v > -2147483649.0, 1)) return static_cast<std::int32_t>(v);
    return clampedInt32(v);
}

// The same value as toInt32(double(v)), converted from the float itself: the score's chain of
// roundings waits on every step, and widening each sum first made every step longer. No float
// lies strictly between 2147483520 and 2^31 or between -2^31 - 256 and -2^31, so the two
// range tests pass the same floats; a NaN fails both and is clamped as the double would be.
inline std::int32_t toInt32(float v) {
    if (__builtin_expect(v < 2147483648.0f && v >= -2147483648.0f, 1)) return static_cast<std::int32_t>(v);
    return clampedInt32(v);
}

inline std::int64_t toInt64(double v) {
    if (__builtin_expect(v < 9.2e18 && v > -9.2e18, 1)) return static_cast<std::int64_t>(v);
    return clampedInt64(v);
}

}  // namespace market
