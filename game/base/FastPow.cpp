/*
 * Computes powers through a float's bits: read as an integer and divided by 2^23, they are roughly
 * log2 plus the exponent bias. fastPow corrects this in both directions, while fasterPow subtracts
 * and adds back one constant.
 */
#include "base/FastPow.h"

#include <cstdint>
#include <cstring>

namespace {

float fromBits(std::uint32_t bits) {
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

std::uint32_t toBits(float f) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

float fastLog2(float x) {
    const std::uint32_t b = toBits(x);
    // The mantissa under the exponent of 0.5, so m lies in [0.5, 1).
    const float m = fromBits((b & 0x007FFFFFu) | 0x3F000000u);
    const float y = static_cast<float>(b) * 1.1920928955078125e-7f;
    return ((y - 124.22551499f) - 1.498030302f * m) - 1.72587999f / (0.3520887068f + m);
}

}  // namespace

float fastPow2(float p) {
    // The cast below truncates towards zero, so a negative p needs 1 added: -2.25 gives w = -2 and
    // z = 0.75.
    const float offset = p < 0.0f ? 1.0f : 0.0f;
    const float clipped = p < -126.0f ? -126.0f : p;
    const int w = static_cast<int>(clipped);
    const float z = (clipped - static_cast<float>(w)) + offset;
    float t = (clipped + 121.2740575f) + 27.7280233f / (4.84252568f - z);
    t = t - 1.49012907f * z;
    const auto bits = static_cast<std::int64_t>(t * 8388608.0f);
    return fromBits(static_cast<std::uint32_t>(bits));
}

float fastPow(float x, float p) { return fastPow2(fastLog2(x) * p); }

float fasterPow(float x, float p) {
    const float b = static_cast<float>(toBits(x));
    float v = (b * 1.1920928955078125e-7f - 126.94269504f) * p;
    if (v < -126.0f) v = -126.0f;
    return fromBits(static_cast<std::uint32_t>((v + 126.94269504f) * 8388608.0f));
}
