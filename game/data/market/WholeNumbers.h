#pragma once
// The market's whole parts of its figures: cut toward zero, a value beyond the type clamped
// to its nearer end, an infinity or NaN taken as 0.
#include <cmath>
#include <cstdint>

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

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

#if defined(__SSE2__) && defined(__x86_64__)
// The processor's cut, which gives its "indefinite" value (the type's lowest) for a NaN or a
// value beyond the type, and the range asked of that whole number, not of the real figure: the
// test then waits on the conversion the figure needs anyway, not on compares of its own, along
// the market's chains of roundings (each step's result is the next step's figure).
inline std::int32_t toInt32(double v) {
    const std::int32_t whole = _mm_cvttsd_si32(_mm_set_sd(v));
    // The lowest itself is in range only for figures the fallback clamps to it too.
    if (__builtin_expect(whole != INT32_MIN, 1)) return whole;
    return clampedInt32(v);
}

inline std::int32_t toInt32(float v) {
    const std::int32_t whole = _mm_cvttss_si32(_mm_set_ss(v));
    if (__builtin_expect(whole != INT32_MIN, 1)) return whole;
    return clampedInt32(v);
}

// A figure below 9.2e18 (a whole number as a double) cuts to a whole number below it, and one
// at or above it to one at or above it; the same holds at -9.2e18.
inline std::int64_t toInt64(double v) {
    constexpr std::int64_t end = 9200000000000000000;
    const std::int64_t whole = _mm_cvttsd_si64(_mm_set_sd(v));
    if (__builtin_expect(whole < end && whole > -end, 1)) return whole;
    return clampedInt64(v);
}
#else
inline std::int32_t toInt32(double v) {
    if (v < 2147483647.0 && v > -2147483649.0) return static_cast<std::int32_t>(v);
    return clampedInt32(v);
}

// No float lies strictly between 2147483520 and 2^31 or between -2^31 - 256 and -2^31, so
// these tests pass the floats the double's do; a NaN fails both.
inline std::int32_t toInt32(float v) {
    if (v < 2147483648.0f && v >= -2147483648.0f) return static_cast<std::int32_t>(v);
    return clampedInt32(v);
}

inline std::int64_t toInt64(double v) {
    if (v < 9.2e18 && v > -9.2e18) return static_cast<std::int64_t>(v);
    return clampedInt64(v);
}
#endif

}  // namespace market
