#include "gui/Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <iterator>
#include <mutex>

#include "gui/Fonts.h"

namespace gui {

namespace {

// The nearest byte to v * 255 (v held to 0..1), halves rounded up: what std::lround gives
// for the same product, without the library call (the sum is exact in double).
inline std::uint8_t toByte(float v) {
    const float scaled = std::min(1.0f, std::max(0.0f, v)) * 255;
    return static_cast<std::uint8_t>(static_cast<int>(static_cast<double>(scaled) + 0.5));
}

// k / 255 as a float, for every byte k.
const std::array<float, 256> kByteFloat = [] {
    std::array<float, 256> table{};
    for (int k = 0; k < 256; ++k) table[static_cast<size_t>(k)] = k / 255.0f;
    return table;
}();

// The byte k whose k / 255 is exactly this alpha; -1 for any other alpha.
inline int exactByte(float alpha) {
    const int k = static_cast<int>(alpha * 255.0f + 0.5f);
    return k >= 0 && k <= 255 && kByteFloat[static_cast<size_t>(k)] == alpha ? k : -1;
}

inline int floorInt(float v) { return static_cast<int>(std::floor(v)); }
inline int ceilInt(float v) { return static_cast<int>(std::ceil(v)); }

// "Over" in straight alpha, worked in floats: the rule every other way of blending below
// must match to the last bit.
inline void blendFloat(std::uint8_t* p, const ColourValue& c, float sa) {
    const float da = p[3] / 255.0f;
    const float oa = sa + da * (1 - sa);
    if (oa <= 0) return;
    auto mix = [&](float s, std::uint8_t d) { return (s * sa + (d / 255.0f) * da * (1 - sa)) / oa; };
    p[0] = toByte(mix(c.r, p[0]));
    p[1] = toByte(mix(c.g, p[1]));
    p[2] = toByte(mix(c.b, p[2]));
    p[3] = toByte(oa);
}

// Over an opaque pixel with colour and alpha whole bytes, the float rule comes within a
// ten-thousandth of (s·a + d·(255 − a)) / 255, which never lies nearer than 1/510 to a
// half: so it rounds to the same byte as this.
inline void mixOverOpaque(std::uint8_t* p, const std::uint8_t* s, int a) {
    const int keep = 255 - a;
    p[0] = static_cast<std::uint8_t>((s[0] * a + p[0] * keep + 127) / 255);
    p[1] = static_cast<std::uint8_t>((s[1] * a + p[1] * keep + 127) / 255);
    p[2] = static_cast<std::uint8_t>((s[2] * a + p[2] * keep + 127) / 255);
    p[3] = 255;
}

// A colour drawn at varying coverage, with its bytes worked out once.
struct Ink {
    explicit Ink(const ColourValue& colour) : c(colour) {
        bytes[0] = toByte(c.r);
        bytes[1] = toByte(c.g);
        bytes[2] = toByte(c.b);
        exact = kByteFloat[bytes[0]] == c.r && kByteFloat[bytes[1]] == c.g && kByteFloat[bytes[2]] == c.b;
    }
    ColourValue c;
    std::uint8_t bytes[3];
    bool exact;  // every channel is k / 255 for a byte k
};

// Blends an ink at alpha sa; the same bytes as blendFloat.
inline void blendInk(std::uint8_t* p, const Ink& ink, float sa) {
    if (sa <= 0) return;
    if (sa == 1.0f) {
        // Opaque: the result is the colour itself.
        p[0] = ink.bytes[0];
        p[1] = ink.bytes[1];
        p[2] = ink.bytes[2];
        p[3] = 255;
        return;
    }
    if (ink.exact) {
        if (p[3] == 0) {
            // Over nothing: the colour with its own alpha.
            p[0] = ink.bytes[0];
            p[1] = ink.bytes[1];
            p[2] = ink.bytes[2];
            p[3] = toByte(sa);
            return;
        }
        if (p[3] == 255) {
            const int a = exactByte(sa);
            if (a >= 0) {
                mixOverOpaque(p, ink.bytes, a);
                return;
            }
        }
    }
    blendFloat(p, ink.c, sa);
}

// Blends a picture's pixel s (bytes) at alpha sa; the same bytes as blendFloat.
inline void blendPixel(std::uint8_t* p, const std::uint8_t* s, float sa) {
    if (sa <= 0) return;
    if (sa == 1.0f || p[3] == 0) {
        p[0] = s[0];
        p[1] = s[1];
        p[2] = s[2];
        p[3] = sa == 1.0f ? 255 : toByte(sa);
        return;
    }
    if (p[3] == 255) {
        const int a = exactByte(sa);
        if (a >= 0) {
            mixOverOpaque(p, s, a);
            return;
        }
    }
    blendFloat(p, ColourValue(kByteFloat[s[0]], kByteFloat[s[1]], kByteFloat[s[2]], kByteFloat[s[3]]), sa);
}

// Draws one picture pixel at an opacity: opaque pixels of a picture drawn whole are copied.
inline void drawPixel(std::uint8_t* d, const std::uint8_t* s, float opacity) {
    if (opacity == 1.0f && s[3] == 255) {
        std::memcpy(d, s, 4);
    } else if (s[3] != 0) {
        blendPixel(d, s, kByteFloat[s[3]] * opacity);
    }
}

// The picture's pixel along one axis for a destination offset d (from the rectangle's start)
// of a rectangle of the given size; edges of the border's width keep their size.
int sourcePixel(float d, float size, int picture, float border) {
    const float b = std::min({border, size / 2, picture / 2.0f});
    if (b > 0 && d < b) return static_cast<int>(d);
    if (b > 0 && d >= size - b) return picture - 1 - static_cast<int>(size - d);
    if (b > 0) return static_cast<int>(b + (d - b) / (size - 2 * b) * (picture - 2 * b));
    return static_cast<int>(d / size * picture);
}

// The picture's column (or row) drawn at canvas pixel x of a rectangle starting at start.
inline int sourceIndex(int x, float start, float size, int picture, float border) {
    return std::max(0, std::min(picture - 1, sourcePixel(x + 0.5f - start, size, picture, border)));
}

}  // namespace

ScaledBitmap scaleBitmap(const Bitmap& pic, const Rect& dest, float border) {
    ScaledBitmap out;
    out.dest = dest;
    if (pic.width <= 0 || pic.height <= 0 || dest.empty()) return out;
    // A pixel to spare on each side: the area drawn is worked out in floats and may reach
    // one pixel past the rectangle.
    out.box = PixelRect(floorInt(dest.x) - 1, floorInt(dest.y) - 1, ceilInt(dest.right()) + 1,
                        ceilInt(dest.bottom()) + 1);
    const int w = out.box.width(), h = out.box.height();
    out.pixels.width = w;
    out.pixels.height = h;
    out.pixels.rgba.resize(static_cast<size_t>(w) * h * 4);
    out.opaqueRow.assign(static_cast<size_t>(h), 1);
    std::vector<int> columns(static_cast<size_t>(w));
    for (int i = 0; i < w; ++i)
        columns[static_cast<size_t>(i)] = sourceIndex(out.box.x0 + i, dest.x, dest.width, pic.width, border) * 4;
    for (int j = 0; j < h; ++j) {
        const int sy = sourceIndex(out.box.y0 + j, dest.y, dest.height, pic.height, border);
        const std::uint8_t* source = &pic.rgba[static_cast<size_t>(sy) * pic.width * 4];
        std::uint8_t* target = &out.pixels.rgba[static_cast<size_t>(j) * w * 4];
        std::uint8_t opaque = 1;
        for (int i = 0; i < w; ++i, target += 4) {
            std::memcpy(target, source + columns[static_cast<size_t>(i)], 4);
            opaque &= target[3] == 255;
        }
        out.opaqueRow[static_cast<size_t>(j)] = opaque;
    }
    return out;
}

namespace {

struct KeptPixels {
    std::mutex lock;
    std::vector<std::vector<std::uint8_t>> kept;  // oldest first
    size_t bytes = 0;
};

// Never destroyed: a canvas may go after every static of the program.
KeptPixels& keptPixels() {
    static KeptPixels* k = new KeptPixels;
    return *k;
}

std::vector<std::uint8_t> takePixels(size_t bytes) {
    if (bytes >= Canvas::kKeptFrom) {
        KeptPixels& k = keptPixels();
        std::lock_guard<std::mutex> hold(k.lock);
        for (auto it = k.kept.rbegin(); it != k.kept.rend(); ++it) {
            if (it->size() != bytes) continue;
            std::vector<std::uint8_t> pixels = std::move(*it);
            k.kept.erase(std::next(it).base());
            k.bytes -= bytes;
            std::memset(pixels.data(), 0, bytes);
            return pixels;
        }
    }
    return std::vector<std::uint8_t>(bytes, 0);
}

void keepPixels(std::vector<std::uint8_t>&& pixels) {
    const size_t bytes = pixels.size();
    if (bytes < Canvas::kKeptFrom || bytes > Canvas::kKeptBytes) return;
    KeptPixels& k = keptPixels();
    std::lock_guard<std::mutex> hold(k.lock);
    k.kept.push_back(std::move(pixels));
    k.bytes += bytes;
    while (k.bytes > Canvas::kKeptBytes) {
        k.bytes -= k.kept.front().size();
        k.kept.erase(k.kept.begin());
    }
}

}  // namespace

size_t Canvas::keptBytes() {
    KeptPixels& k = keptPixels();
    std::lock_guard<std::mutex> hold(k.lock);
    return k.bytes;
}

Canvas::Canvas(int width, int height) {
    bitmap_.width = std::max(0, width);
    bitmap_.height = std::max(0, height);
    bitmap_.rgba = takePixels(static_cast<size_t>(bitmap_.width) * bitmap_.height * 4);
    clip_ = Rect(0, 0, static_cast<float>(bitmap_.width), static_cast<float>(bitmap_.height));
    limit_ = PixelRect(0, 0, bitmap_.width, bitmap_.height);
    updateBounds();
}

Canvas::~Canvas() { keepPixels(std::move(bitmap_.rgba)); }

Canvas::Canvas(Canvas&& o) noexcept
    : bitmap_(std::move(o.bitmap_)),
      clip_(o.clip_),
      limit_(o.limit_),
      bounds_(o.bounds_),
      columns_(std::move(o.columns_)) {
    o.bitmap_ = Bitmap();
}

Canvas& Canvas::operator=(Canvas&& o) noexcept {
    if (this != &o) {
        keepPixels(std::move(bitmap_.rgba));
        bitmap_ = std::move(o.bitmap_);
        o.bitmap_ = Bitmap();
        clip_ = o.clip_;
        limit_ = o.limit_;
        bounds_ = o.bounds_;
        columns_ = std::move(o.columns_);
    }
    return *this;
}

void Canvas::clear(const ColourValue& c) {
    const std::uint8_t px[4] = {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
    for (size_t i = 0; i < bitmap_.rgba.size(); i += 4) std::memcpy(&bitmap_.rgba[i], px, 4);
}

void Canvas::clearRect(const PixelRect& r) {
    const PixelRect area = r.intersect(PixelRect(0, 0, bitmap_.width, bitmap_.height));
    if (area.empty()) return;
    for (int y = area.y0; y < area.y1; ++y) std::memset(row(y) + area.x0 * 4, 0, static_cast<size_t>(area.width()) * 4);
}

void Canvas::setClip(const Rect& clip) {
    clip_ = clip.intersect(Rect(0, 0, static_cast<float>(bitmap_.width), static_cast<float>(bitmap_.height)));
    updateBounds();
}

void Canvas::setLimit(const PixelRect& limit) {
    limit_ = limit.intersect(PixelRect(0, 0, bitmap_.width, bitmap_.height));
    updateBounds();
}

void Canvas::clearLimit() { setLimit(PixelRect(0, 0, bitmap_.width, bitmap_.height)); }

void Canvas::updateBounds() {
    // A whole pixel x lies in the clip when clip.x <= x < clip.right().
    bounds_ = PixelRect(ceilInt(clip_.x), ceilInt(clip_.y), ceilInt(clip_.right()), ceilInt(clip_.bottom()))
                  .intersect(limit_);
}

bool Canvas::reachesLimit(const Rect& r) const {
    if (r.empty()) return false;
    // A pixel to spare on the far sides, as areas worked out in floats may reach one past.
    return !PixelRect(floorInt(r.x), floorInt(r.y), ceilInt(r.right()) + 1, ceilInt(r.bottom()) + 1)
                .intersect(limit_)
                .empty();
}

PixelRect Canvas::pictureArea(const Rect& dest) const {
    const Rect area = dest.intersect(clip_);
    return PixelRect(floorInt(area.x), floorInt(area.y), ceilInt(area.right()), ceilInt(area.bottom()))
        .intersect(bounds_);
}

void Canvas::fillRect(const Rect& r, const ColourValue& colour) { fillGradient(r, colour, colour); }

void Canvas::fillGradient(const Rect& r, const ColourValue& top, const ColourValue& bottom) {
    if (top.a <= 0 && bottom.a <= 0) return;
    const PixelRect area = pictureArea(r);
    if (area.empty()) return;
    for (int y = area.y0; y < area.y1; ++y) {
        float t = r.height > 1 ? (y - r.y) / (r.height - 1) : 0.0f;
        t = std::min(1.0f, std::max(0.0f, t));
        const Ink ink(ColourValue(top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
                                  top.b + (bottom.b - top.b) * t, top.a + (bottom.a - top.a) * t));
        const float sa = ink.c.a * 1.0f;
        std::uint8_t* p = row(y) + area.x0 * 4;
        if (sa == 1.0f) {
            const std::uint8_t px[4] = {ink.bytes[0], ink.bytes[1], ink.bytes[2], 255};
            for (int x = area.x0; x < area.x1; ++x, p += 4) std::memcpy(p, px, 4);
        } else if (sa > 0) {
            for (int x = area.x0; x < area.x1; ++x, p += 4) blendInk(p, ink, sa);
        }
    }
}

void Canvas::drawFrame(const Rect& r, const ColourValue& colour, float t) {
    if (colour.a <= 0 || t <= 0) return;
    fillRect({r.x, r.y, r.width, t}, colour);
    fillRect({r.x, r.bottom() - t, r.width, t}, colour);
    fillRect({r.x, r.y + t, t, r.height - 2 * t}, colour);
    fillRect({r.right() - t, r.y + t, t, r.height - 2 * t}, colour);
}

void Canvas::fillCircle(const Point& c, float radius, const ColourValue& colour) {
    const Ink ink(colour);
    const int x0 = std::max(floorInt(c.x - radius), bounds_.x0), x1 = std::min(ceilInt(c.x + radius) + 1, bounds_.x1);
    const int y0 = std::max(floorInt(c.y - radius), bounds_.y0), y1 = std::min(ceilInt(c.y + radius) + 1, bounds_.y1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            float d = std::hypot(x + 0.5f - c.x, y + 0.5f - c.y);
            float cover = std::min(1.0f, std::max(0.0f, radius - d + 0.5f));
            if (cover > 0) blendInk(row(y) + x * 4, ink, colour.a * cover);
        }
    }
}

void Canvas::fillTriangle(const Point& a, const Point& b, const Point& c, const ColourValue& colour) {
    const Ink ink(colour);
    const int x0 = std::max(floorInt(std::min({a.x, b.x, c.x})), bounds_.x0);
    const int x1 = std::min(ceilInt(std::max({a.x, b.x, c.x})), bounds_.x1);
    const int y0 = std::max(floorInt(std::min({a.y, b.y, c.y})), bounds_.y0);
    const int y1 = std::min(ceilInt(std::max({a.y, b.y, c.y})), bounds_.y1);
    auto edge = [](const Point& p, const Point& q, float x, float y) {
        return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x);
    };
    float area = edge(a, b, c.x, c.y);
    if (area == 0) return;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            float w0 = edge(b, c, px, py) / area, w1 = edge(c, a, px, py) / area, w2 = edge(a, b, px, py) / area;
            if (w0 >= 0 && w1 >= 0 && w2 >= 0) blendInk(row(y) + x * 4, ink, colour.a * 1.0f);
        }
    }
}

void Canvas::drawLine(const Point& a, const Point& b, const ColourValue& colour, float width) {
    const Ink ink(colour);
    float half = width / 2;
    const int x0 = std::max(floorInt(std::min(a.x, b.x) - half), bounds_.x0);
    const int x1 = std::min(ceilInt(std::max(a.x, b.x) + half) + 1, bounds_.x1);
    const int y0 = std::max(floorInt(std::min(a.y, b.y) - half), bounds_.y0);
    const int y1 = std::min(ceilInt(std::max(a.y, b.y) + half) + 1, bounds_.y1);
    float dx = b.x - a.x, dy = b.y - a.y;
    float len2 = dx * dx + dy * dy;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            float px = x + 0.5f - a.x, py = y + 0.5f - a.y;
            float t = len2 > 0 ? std::min(1.0f, std::max(0.0f, (px * dx + py * dy) / len2)) : 0.0f;
            float d = std::hypot(px - t * dx, py - t * dy);
            float cover = std::min(1.0f, std::max(0.0f, half - d + 0.5f));
            if (cover > 0) blendInk(row(y) + x * 4, ink, colour.a * cover);
        }
    }
}

void Canvas::drawBitmap(const Bitmap& pic, const Rect& dest, float opacity, float border) {
    if (pic.width <= 0 || pic.height <= 0 || dest.empty()) return;
    const PixelRect area = pictureArea(dest);
    if (area.empty()) return;
    // The source column of every canvas column, worked out once for all rows.
    columns_.resize(static_cast<size_t>(area.width()));
    for (int x = area.x0; x < area.x1; ++x)
        columns_[static_cast<size_t>(x - area.x0)] = sourceIndex(x, dest.x, dest.width, pic.width, border) * 4;
    // A row drawn from opaque pixels alone is what was there replaced: the next row drawn
    // from the same picture row (a picture drawn larger) is a copy of it.
    int copiedRow = -1;
    const size_t bytes = static_cast<size_t>(area.width()) * 4;
    for (int y = area.y0; y < area.y1; ++y) {
        const int sy = sourceIndex(y, dest.y, dest.height, pic.height, border);
        std::uint8_t* p = row(y) + area.x0 * 4;
        if (sy == copiedRow) {
            std::memcpy(p, p - static_cast<size_t>(bitmap_.width) * 4, bytes);
            continue;
        }
        const std::uint8_t* source = &pic.rgba[static_cast<size_t>(sy) * pic.width * 4];
        std::uint8_t alphas = 255;
        for (int i = 0; i < area.width(); ++i, p += 4) {
            const std::uint8_t* s = source + columns_[static_cast<size_t>(i)];
            alphas &= s[3];
            drawPixel(p, s, opacity);
        }
        copiedRow = opacity == 1.0f && alphas == 255 ? sy : -1;
    }
}

void Canvas::drawScaled(const ScaledBitmap& pic, float opacity) {
    if (pic.box.empty()) return;
    const PixelRect area = pictureArea(pic.dest).intersect(pic.box);
    if (area.empty()) return;
    const int width = pic.box.width();
    for (int y = area.y0; y < area.y1; ++y) {
        const int j = y - pic.box.y0;
        const std::uint8_t* source = &pic.pixels.rgba[(static_cast<size_t>(j) * width + (area.x0 - pic.box.x0)) * 4];
        std::uint8_t* p = row(y) + area.x0 * 4;
        if (opacity == 1.0f && pic.opaqueRow[static_cast<size_t>(j)]) {
            std::memcpy(p, source, static_cast<size_t>(area.width()) * 4);
        } else {
            for (int i = 0; i < area.width(); ++i, p += 4, source += 4) drawPixel(p, source, opacity);
        }
    }
}

void Canvas::drawGlyph(const GlyphBitmap& g, int penX, int baseline, const ColourValue& colour) {
    const int left = penX + g.left, top = baseline - g.top;
    const int x0 = std::max(left, bounds_.x0), x1 = std::min(left + g.width, bounds_.x1);
    const int y0 = std::max(top, bounds_.y0), y1 = std::min(top + g.height, bounds_.y1);
    if (x0 >= x1 || y0 >= y1) return;
    const Ink ink(colour);
    for (int y = y0; y < y1; ++y) {
        const std::uint8_t* cover = &g.coverage[static_cast<size_t>(y - top) * g.width + (x0 - left)];
        std::uint8_t* p = row(y) + x0 * 4;
        for (int x = x0; x < x1; ++x, ++cover, p += 4) {
            if (*cover) blendInk(p, ink, colour.a * kByteFloat[*cover]);
        }
    }
}

ColourValue Canvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= bitmap_.width || y >= bitmap_.height) return ColourValue::ZERO;
    const std::uint8_t* p = &bitmap_.rgba[(static_cast<size_t>(y) * bitmap_.width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

}  // namespace gui
