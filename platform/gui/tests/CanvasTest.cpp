// The canvas's drawing: its blending by hand-worked figures, and every drawing operation
// against the plain per-pixel rule it must match to the last bit (each pixel blended in
// floats, the picture's source pixel worked out per pixel), over destinations opaque,
// clear and in between, inside clips and limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <utility>
#include <vector>

#include "gui/Canvas.h"
#include "gui/Fonts.h"

using namespace gui;

namespace {

// The plain rule: every pixel on its own, in floats.
namespace plain {

// The clamp comes before the scaling so that a value slightly outside 0 to 1 cannot wrap round as
// a byte. Halves round away from zero: 0.5 gives 127.5, stored as 128.
std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::lround(std::min(1.0f, std::max(0.0f, v)) * 255)); }

// Lays a colour over one pixel whose bytes are not multiplied by alpha. Coverage scales the
// colour's alpha, so glyph coverage and picture opacity both come in through it. The plain drawing
// functions all end here.
void blend(Bitmap& b, const Rect& clip, int x, int y, const ColourValue& c, float coverage) {
    // The pixel's whole-number corner decides, with the far edges excluded: a clip from 2.5 to 5.5
    // drops pixel 2 and keeps 3, 4 and 5. The bitmap's own size is not checked, so the clip must
    // lie within it.
    if (x < clip.x || y < clip.y || x >= clip.right() || y >= clip.bottom()) return;
    float sa = c.a * coverage;
    // Leaves the four bytes exactly as they were, where blending and rounding could alter them,
    // and avoids dividing 0 by 0 over a clear pixel.
    if (sa <= 0) return;
    std::uint8_t* p = &b.rgba[(static_cast<size_t>(y) * b.width + x) * 4];
    float da = p[3] / 255.0f;
    float oa = sa + da * (1 - sa);
    if (oa <= 0) return;
    // The sum is weighted by alpha, so dividing by the resulting alpha brings it back to a plain
    // colour. Over a clear pixel da is 0 and s * sa / sa gives the ink itself.
    auto mix = [&](float s, std::uint8_t d) { return (s * sa + (d / 255.0f) * da * (1 - sa)) / oa; };
    p[0] = toByte(mix(c.r, p[0]));
    p[1] = toByte(mix(c.g, p[1]));
    p[2] = toByte(mix(c.b, p[2]));
    p[3] = toByte(oa);
}

int sourcePixel(float d, float size, int picture, float border) {
    // Held to half of either length so that the two borders cannot overlap: a picture 3 pixels
    // long with border 2 uses 1.5.
    const float b = std::min({border, size / 2, picture / 2.0f});
    if (b > 0 && d < b) return static_cast<int>(d);
    // Counted back from the far end, so the last source pixel stays on the last destination pixel
    // whatever the size.
    if (b > 0 && d >= size - b) return picture - 1 - static_cast<int>(size - d);
    // When the borders fill the whole destination, size - 2 * b is 0, but the two tests above have
    // then taken each d and this division is not reached.
    if (b > 0) return static_cast<int>(b + (d - b) / (size - 2 * b) * (picture - 2 * b));
    return static_cast<int>(d / size * picture);
}

void fillGradient(Bitmap& b, const Rect& clip, const Rect& r, const ColourValue& top, const ColourValue& bottom) {
    if (top.a <= 0 && bottom.a <= 0) return;
    // Clipping narrows only the loops. The colour is still worked out from r, so a clipped
    // gradient shows the same colours as the whole one.
    Rect area = r.intersect(clip);
    // Rounding outwards takes in pixels that r only partly covers, and they are painted at full
    // coverage: x from 2.5 to 5.5 paints pixels 2 to 5.
    int x0 = static_cast<int>(std::floor(area.x)), x1 = static_cast<int>(std::ceil(area.right()));
    int y0 = static_cast<int>(std::floor(area.y)), y1 = static_cast<int>(std::ceil(area.bottom()));
    for (int y = y0; y < y1; ++y) {
        // Dividing by height - 1 lets the last row reach the bottom colour: a height of 5 gives 0,
        // 0.25, 0.5, 0.75 and 1. A height of 1 or less would divide by zero or turn the sign, so
        // it takes the top colour.
        float t = r.height > 1 ? (y - r.y) / (r.height - 1) : 0.0f;
        // Needed when r.y is fractional: with r.y = 2.5 the first row is 2, which lies half a
        // pixel above the start and would give a negative t.
        t = std::min(1.0f, std::max(0.0f, t));
        ColourValue c(top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t,
                      top.a + (bottom.a - top.a) * t);
        for (int x = x0; x < x1; ++x) blend(b, clip, x, y, c, 1);
    }
}

void drawBitmap(Bitmap& b, const Rect& clip, const Bitmap& pic, const Rect& dest, float opacity, float border) {
    if (pic.width <= 0 || pic.height <= 0 || dest.empty()) return;
    Rect area = dest.intersect(clip);
    int x0 = static_cast<int>(std::floor(area.x)), x1 = static_cast<int>(std::ceil(area.right()));
    int y0 = static_cast<int>(std::floor(area.y)), y1 = static_cast<int>(std::ceil(area.bottom()));
    for (int y = y0; y < y1; ++y) {
        // The half samples at the pixel's centre. With a fractional dest the centre can fall just
        // outside it, so the index is held to the picture, by the min here and by the max(0, ...)
        // where the source pixel is read.
        int sy = std::min(pic.height - 1, sourcePixel(y + 0.5f - dest.y, dest.height, pic.height, border));
        for (int x = x0; x < x1; ++x) {
            int sx = std::min(pic.width - 1, sourcePixel(x + 0.5f - dest.x, dest.width, pic.width, border));
            const std::uint8_t* s = &pic.rgba[(static_cast<size_t>(std::max(0, sy)) * pic.width + std::max(0, sx)) * 4];
            blend(b, clip, x, y, ColourValue(s[0] / 255.0f, s[1] / 255.0f, s[2] / 255.0f, s[3] / 255.0f), opacity);
        }
    }
}

void drawGlyph(Bitmap& b, const Rect& clip, const GlyphBitmap& g, int penX, int baseline, const ColourValue& colour) {
    // g.top counts upwards from the baseline: baseline 10 and top 7 put the glyph's first row at y
    // = 3.
    int left = penX + g.left, top = baseline - g.top;
    for (int row = 0; row < g.height; ++row) {
        for (int col = 0; col < g.width; ++col) {
            std::uint8_t cover = g.coverage[static_cast<size_t>(row) * g.width + col];
            if (cover) blend(b, clip, left + col, top + row, colour, cover / 255.0f);
        }
    }
}

}  // namespace plain

// A byte at random: mostly the two ends, which take their own ways through the canvas.
std::uint8_t alphaByte(std::mt19937& rng) {
    switch (rng() % 4) {
        case 0: return 0;
        case 1: return 255;
        // Half the draws come here, so partial alphas turn up about as often as 0 and 255
        // together.
        default: return static_cast<std::uint8_t>(rng() % 256);
    }
}

Bitmap randomPicture(std::mt19937& rng, int w, int h) {
    Bitmap b;
    b.width = w;
    b.height = h;
    b.rgba.resize(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < b.rgba.size(); i += 4) {
        // Colour is random even where the alpha turns out 0, so a source picture can carry colour
        // in clear pixels, which must not show in the drawing.
        for (int k = 0; k < 3; ++k) b.rgba[i + k] = static_cast<std::uint8_t>(rng() % 256);
        b.rgba[i + 3] = alphaByte(rng);
    }
    return b;
}

// A colour of whole bytes or of any fraction, with alpha 1, a byte, or any fraction.
ColourValue randomColour(std::mt19937& rng) {
    std::uniform_real_distribution<float> unit(0, 1);
    // Chosen once for the three channels, so a colour is either whole bytes throughout or
    // fractions throughout.
    const bool bytes = rng() % 2;
    auto channel = [&] { return bytes ? static_cast<float>(rng() % 256) / 255.0f : unit(rng); };
    const float r = channel(), g = channel(), b = channel();
    // One third each: alpha 1, a byte from alphaByte, any fraction.
    const float a = rng() % 3 == 0 ? 1.0f : (rng() % 2 ? alphaByte(rng) / 255.0f : unit(rng));
    return {r, g, b, a};
}

Rect randomRect(std::mt19937& rng, float span) {
    // Positions start at -8 and reach the span, so rectangles hang over the edges or miss the
    // canvas, and a small size can round to 0 and give an empty one.
    std::uniform_real_distribution<float> at(-8, span), size(0, span / 2);
    // Whole, half and any fraction of a pixel.
    auto snap = [&](float v) {
        switch (rng() % 3) {
            case 0: return std::round(v);
            case 1: return std::round(v) + 0.5f;
            default: return v;
        }
    };
    return {snap(at(rng)), snap(at(rng)), snap(size(rng)), snap(size(rng))};
}

// A picture drawn unscaled onto a clear canvas: the canvas then holds it as it is (a clear
// pixel holds no colour).
void start(Canvas& canvas, Bitmap& picture) {
    // Changes the caller's picture too. Pair relies on this: its plain copy must equal the canvas
    // byte for byte before the first drawing.
    for (size_t i = 0; i < picture.rgba.size(); i += 4) {
        if (picture.rgba[i + 3] == 0) std::fill_n(&picture.rgba[i], 3, 0);
    }
    canvas.drawBitmap(picture, Rect(0, 0, static_cast<float>(picture.width), static_cast<float>(picture.height)), 1);
}

// A canvas with a random start and, beside it, the same start for the plain rule.
struct Pair {
    Canvas canvas{64, 48};
    Bitmap plain;
    Rect clip{0, 0, 64, 48};
    explicit Pair(std::mt19937& rng) : plain(randomPicture(rng, 64, 48)) {
        start(canvas, plain);
        // Set only after start, since a clip in force earlier would cut the starting picture on
        // the canvas but not in the plain copy.
        if (rng() % 2) {
            // The intersection keeps the clip within the bitmap, as plain::blend needs to stay
            // inside the pixel array. The clip may still have fractional edges.
            clip = randomRect(rng, 64).intersect(Rect(0, 0, 64, 48));
            canvas.setClip(clip);
        }
    }
};

}  // namespace

TEST(GuiCanvas, BlendsByTheHandWorkedFigures) {
    struct Case {
        const char* what;
        std::uint8_t under[4];
        ColourValue colour;
        std::uint8_t cover;
        std::uint8_t expected[4];
    };
    const auto bytes = [](int r, int g, int b, float a = 1) { return ColourValue(r / 255.0f, g / 255.0f, b / 255.0f, a); };
    const Case cases[] = {
        {"opaque ink replaces", {10, 20, 30, 100}, bytes(200, 100, 50), 255, {200, 100, 50, 255}},
        // (200·77 + 100·178) / 255 = 130.2; (100·77 + 50·178) / 255 = 65.1; 250·77 / 255 = 75.5
        {"over an opaque pixel", {100, 50, 0, 255}, bytes(200, 100, 250), 77, {130, 65, 75, 255}},
        {"over a clear pixel: the ink with its alpha", {0, 0, 0, 0}, bytes(200, 100, 250), 77, {200, 100, 250, 77}},
        // a = 0.6 + 0.4·0.4 = 0.76 → 193.8; red (0.6) / 0.76 → 201.3; blue (0.6 + 0.16) / 0.76 → 255
        {"over a pixel partly clear", {0, 0, 255, 102}, bytes(255, 255, 255), 153, {201, 201, 255, 194}},
        // 0.7 · 0.5 · 255 = 89.25
        {"a colour between bytes", {0, 0, 0, 255}, ColourValue(0.7f, 0.7f, 0.7f, 0.5f), 255, {89, 89, 89, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Canvas canvas(1, 1);
        Bitmap under;
        under.width = under.height = 1;
        under.rgba.assign(c.under, c.under + 4);
        start(canvas, under);
        GlyphBitmap glyph;
        glyph.width = glyph.height = 1;
        // With the baseline at 1, a top of 1 puts the glyph's single row at y = 0, on the canvas's
        // only pixel.
        glyph.top = 1;
        glyph.coverage = {c.cover};
        canvas.drawGlyph(glyph, 0, 1, c.colour);
        const std::uint8_t* p = canvas.bitmap().rgba.data();
        // Widened to int so that a failure lists the bytes as numbers.
        EXPECT_EQ(std::vector<int>(p, p + 4), std::vector<int>(c.expected, c.expected + 4));
    }
}

TEST(GuiCanvas, EveryDrawingMatchesThePlainPerPixelRule) {
    // The seed is fixed so that a failing trial can be run again. The operations share this
    // generator, so adding a draw to one changes the cases of those after it.
    std::mt19937 rng(20240611);
    std::uniform_real_distribution<float> unit(0, 1);
    struct Op {
        const char* what;
        std::function<void(Pair&)> draw;
    };
    const std::vector<Op> ops = {
        {"gradients", [&](Pair& p) {
             const Rect r = randomRect(rng, 64);
             // Equal ends half the time, so flat fills are tested as well as real gradients.
             const ColourValue top = randomColour(rng), bottom = rng() % 2 ? top : randomColour(rng);
             p.canvas.fillGradient(r, top, bottom);
             plain::fillGradient(p.plain, p.clip, r, top, bottom);
         }},
        {"glyphs", [&](Pair& p) {
             GlyphBitmap g;
             g.width = 1 + static_cast<int>(rng() % 20);
             g.height = 1 + static_cast<int>(rng() % 20);
             g.left = static_cast<int>(rng() % 5);
             g.top = static_cast<int>(rng() % 12);
             for (int i = 0; i < g.width * g.height; ++i) g.coverage.push_back(alphaByte(rng));
             // The pen runs from -6 to 63 and the baseline from 0 to 59, so glyphs cross each edge
             // of the 64 by 48 canvas.
             const int pen = static_cast<int>(rng() % 70) - 6, baseline = static_cast<int>(rng() % 60);
             const ColourValue colour = randomColour(rng);
             p.canvas.drawGlyph(g, pen, baseline, colour);
             plain::drawGlyph(p.plain, p.clip, g, pen, baseline, colour);
         }},
        {"pictures, scaled each time and scaled once", [&](Pair& p) {
             const Bitmap pic = randomPicture(rng, 1 + static_cast<int>(rng() % 24), 1 + static_cast<int>(rng() % 24));
             const Rect dest = randomRect(rng, 64);
             const float opacity = rng() % 2 ? 1.0f : unit(rng);
             const float border = rng() % 3 == 0 ? 2.0f : 0.0f;
             // Both routes answer to the same plain rule, so scaling beforehand must give the same
             // pixels as scaling while drawing.
             if (rng() % 2) {
                 p.canvas.drawBitmap(pic, dest, opacity, border);
             } else {
                 p.canvas.drawScaled(scaleBitmap(pic, dest, border), opacity);
             }
             plain::drawBitmap(p.plain, p.clip, pic, dest, opacity, border);
         }},
        {"pictures drawn larger, their rows opaque or not", [&](Pair& p) {
             Bitmap pic = randomPicture(rng, 1 + static_cast<int>(rng() % 12), 1 + static_cast<int>(rng() % 12));
             // Seven alphas in eight become 255 and the rest keep their random value, which mixes
             // fully opaque rows with rows holding a clear or partial pixel.
             for (size_t i = 3; i < pic.rgba.size(); i += 4)
                 if (rng() % 8) pic.rgba[i] = 255;
             // Starts on a whole pixel and enlarges each side 2 to 5 times plus a fraction, so
             // source pixels repeat, though not evenly.
             const Rect dest(static_cast<float>(rng() % 20) - 4, static_cast<float>(rng() % 20) - 4,
                             static_cast<float>(pic.width * (2 + rng() % 4)) + unit(rng),
                             static_cast<float>(pic.height * (2 + rng() % 4)) + unit(rng));
             const float opacity = rng() % 3 ? 1.0f : unit(rng);
             const float border = rng() % 3 == 0 ? 2.0f : 0.0f;
             p.canvas.drawBitmap(pic, dest, opacity, border);
             plain::drawBitmap(p.plain, p.clip, pic, dest, opacity, border);
         }},
    };
    for (const Op& op : ops) {
        SCOPED_TRACE(op.what);
        int differing = 0;
        // Stops at the first trial that differs, so an operation reports one failure and the next
        // operation still runs.
        for (int trial = 0; trial < 400 && differing == 0; ++trial) {
            Pair p(rng);
            // Layers pile up on the same pair, so later ones meet the pixels earlier ones left,
            // and a rounding difference of one bit is carried along.
            for (int layer = 0; layer < 4; ++layer) op.draw(p);
            differing = static_cast<int>(std::mismatch(p.plain.rgba.begin(), p.plain.rgba.end(),
                                                       p.canvas.bitmap().rgba.begin())
                                             .first != p.plain.rgba.end());
        }
        EXPECT_EQ(differing, 0);
    }
}

// A part of a canvas cleared and drawn again inside a limit ends up as if the canvas were
// drawn whole: inside the limit the drawing, outside it what was there.
TEST(GuiCanvas, ALimitKeepsTheDrawingInsideIt) {
    Bitmap pic;
    pic.width = 3;
    pic.height = 2;
    for (int i = 0; i < 6; ++i) pic.rgba.insert(pic.rgba.end(), {static_cast<std::uint8_t>(40 * i), 90, 200, 160});
    auto draw = [&](Canvas& c) {
        c.fillGradient(Rect(2.5f, 1, 50, 30), ColourValue(0.2f, 0.4f, 0.6f, 1), ColourValue(0.9f, 0.1f, 0.3f, 0.5f));
        c.drawBitmap(pic, Rect(10.25f, 4.5f, 33, 21), 0.8f);
        c.fillCircle(Point(30, 18), 9.5f, ColourValue(1, 1, 0, 0.6f));
        c.drawLine(Point(0, 0), Point(63, 47), ColourValue(0, 1, 1, 1), 2.5f);
        c.fillTriangle(Point(5, 40), Point(60, 35), Point(40, 2), ColourValue(1, 0, 1, 0.3f));
    };
    Canvas whole(64, 48);
    draw(whole);
    Canvas part(64, 48);
    part.clear(ColourValue(0.5f, 0.5f, 0.5f, 0.5f));
    const PixelRect limit(13, 7, 41, 29);
    // The canvas to compare with began clear, so the grey must go before drawing: the translucent
    // shapes would otherwise blend with it and differ inside the limit.
    part.clearRect(limit);
    part.setLimit(limit);
    draw(part);
    int inside = 0, outside = 0;
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) {
            const bool in = x >= limit.x0 && x < limit.x1 && y >= limit.y0 && y < limit.y1;
            // The grey of 0.5 is held as a byte, 127.5 rounded to 128, so the expected value is
            // 128 / 255 and not 0.5.
            const ColourValue expected = in ? whole.pixel(x, y) : ColourValue(128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 128 / 255.0f);
            // Counted apart so that a failure tells wrong drawing inside the limit from drawing
            // that spilled out of it.
            if (!(part.pixel(x, y) == expected)) ++(in ? inside : outside);
        }
    }
    EXPECT_EQ(inside, 0);
    EXPECT_EQ(outside, 0);
}

// The pixels of a large canvas let go serve the next one of their size: it starts clear
// however it was made (made, moved into, copied from a drawn one), and what is kept stays
// within its bound.
TEST(GuiCanvas, ACanvasMadeWhereADrawnOneWasStartsClear) {
    const int w = 640, h = 480;  // over the size whose pixels are kept
    auto drawn = [&] {
        Canvas c(w, h);
        // No channel of this colour is 0, so any pixel left over from a drawn canvas shows up in
        // clearPixels.
        c.clear(ColourValue(0.9f, 0.2f, 0.1f, 1));
        return c;
    };
    auto clearPixels = [](const Canvas& c) {
        const auto& px = c.bitmap().rgba;
        return std::count(px.begin(), px.end(), std::uint8_t(0)) == static_cast<long>(px.size());
    };
    { Canvas gone = drawn(); }
    // Shows that pixels really were kept, at least the 1,228,800 bytes of one canvas. Without it
    // the cases below could pass on fresh memory alone.
    EXPECT_GE(Canvas::keptBytes(), size_t(w) * h * 4);
    const std::vector<std::pair<const char*, std::function<Canvas()>>> ways = {
        {"made", [&] { return Canvas(w, h); }},
        {"moved into", [&] {
             // The drawn canvas still holds its pixels while the new one is made, and gives them
             // up in the assignment.
             Canvas c = drawn();
             c = Canvas(w, h);
             return c;
         }},
        {"made after a copy of a drawn one went", [&] {
             // The original outlives its copy and is still there when the new canvas is made, so
             // only the copy's pixels have been let go by then.
             Canvas original = drawn();
             { Canvas copy = original; }
             return Canvas(w, h);
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.first);
        const Canvas c = way.second();
        EXPECT_EQ(c.width(), w);
        EXPECT_EQ(c.height(), h);
        EXPECT_TRUE(clearPixels(c));
    }
    std::vector<Canvas> many;
    // Heights 480 to 519 give forty different sizes, about 51 million bytes in all, so one kept
    // block cannot stand for the others when they are let go together.
    for (int i = 0; i < 40; ++i) many.emplace_back(w, h + i);
    many.clear();
    EXPECT_LE(Canvas::keptBytes(), Canvas::kKeptBytes);
}
