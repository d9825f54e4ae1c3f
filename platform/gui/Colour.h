/*
 * Holds a four-channel colour, opaque white by default, with exact channel-by-channel comparison
 * and a few shared constants.
 */
#pragma once
// Colours of texts and skins, red, green, blue and alpha from 0 to 1.

namespace gui {

struct ColourValue {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
    constexpr ColourValue() = default;
    constexpr ColourValue(float red, float green, float blue, float alpha = 1)
        : r(red), g(green), b(blue), a(alpha) {}
    bool operator==(const ColourValue& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const ColourValue& o) const { return !(*this == o); }

    // Only declared here because the struct is still incomplete; the inline definitions after it
    // let many sources include this header without duplicate symbols.
    static const ColourValue White;
    static const ColourValue Black;
    static const ColourValue Green;
    static const ColourValue Red;
    static const ColourValue ZERO;
};

inline constexpr ColourValue ColourValue::White{1, 1, 1, 1};
inline constexpr ColourValue ColourValue::Black{0, 0, 0, 1};
inline constexpr ColourValue ColourValue::Green{0, 1, 0, 1};
inline constexpr ColourValue ColourValue::Red{1, 0, 0, 1};
inline constexpr ColourValue ColourValue::ZERO{0, 0, 0, 0};

}  // namespace gui
