#pragma once
// The marketing, engineering and administration factors of the monthly morale and the
// wage demands. Unlike the shared era factors, their curves take the calendar year itself
// (1950, not 51), so with dynamic wages they sit at a bound of their band: the lower one
// while the stock factor is positive, the upper one while it is negative.
#include "base/FastPow.h"

namespace workforce {

struct CalendarEraFactors {
    float marketing, engineering, administration;
};

// s is the stock rate plus 0.1, in single precision; without dynamic wages the fixed factors.
inline CalendarEraFactors calendarEraFactors(bool dynamicWages, int year, float s) {
    if (!dynamicWages) return {1.3f, 2.0f, 2.5f};
    const float y = static_cast<float>(year);
    const double d = year, p2 = fasterPow(y, 2);
    auto band = [](float v, float lo, float hi) { return v < lo ? lo : v > hi ? hi : v; };
    return {band(static_cast<float>(0.018647 * d - 0.00018495 * p2 + 1.5) * s, 1.0f, 3.0f),
            band(static_cast<float>(0.0065 * d - 0.00005 * p2 + 3) * s, 1.5f, 4.0f),
            band(static_cast<float>(3.5 - (0.000035714 * p2 + 0.0082143 * d)) * s, 1.5f, 5.0f)};
}

}  // namespace workforce
