#include "gui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "gui/Fonts.h"

namespace gui {

namespace {
std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::lround(std::min(1.0f, std::max(0.0f, v)) * 255)); }
}  // namespace

Canvas::Canvas(int width, int height) {
    bitmap_.width = std::max(0, width);
    bitmap_.height = std::max(0, height);
    bitmap_.rgba.assign(static_cast<size_t>(bitmap_.width) * bitmap_.height * 4, 0);
    clip_ = Rect(0, 0, static_cast<float>(bitmap_.width), static_cast<float>(bitmap_.height));
}

void Canvas::clear(const ColourValue& c) {
    for (size_t i = 0; i < bitmap_.rgba.size(); i += 4) {
        bitmap_.rgba[i] = toByte(c.r);
        bitmap_.rgba[i + 1] = toByte(c.g);
        bitmap_.rgba[i + 2] = toByte(c.b);
        bitmap_.rgba[i + 3] = toByte(c.a);
    }
}

void Canvas::setClip(const Rect& clip) {
    clip_ = clip.intersect(Rect(0, 0, static_cast<float>(bitmap_.width), static_cast<float>(bitmap_.height)));
}

void Canvas::blend(int x, int y, const ColourValue& c, float coverage) {
    if (x < clip_.x || y < clip_.y || x >= clip_.right() || y >= clip_.bottom()) return;
    float sa = c.a * coverage;
    if (sa <= 0) return;
    std::uint8_t* p = &bitmap_.rgba[(static_cast<size_t>(y) * bitmap_.width + x) * 4];
    float da = p[3] / 255.0f;
    float oa = sa + da * (1 - sa);
    if (oa <= 0) return;
    auto mix = [&](float s, std::uint8_t d) { return (s * sa + (d / 255.0f) * da * (1 - sa)) / oa; };
    p[0] = toByte(mix(c.r, p[0]));
    p[1] = toByte(mix(c.g, p[1]));
    p[2] = toByte(mix(c.b, p[2]));
    p[3] = toByte(oa);
}

void Canvas::fillRect(const Rect& r, const ColourValue& colour) { fillGradient(r, colour, colour); }

void Canvas::fillGradient(const Rect& r, const ColourValue& top, const ColourValue& bottom) {
    if (top.a <= 0 && bottom.a <= 0) return;
    Rect area = r.intersect(clip_);
    int x0 = static_cast<int>(std::floor(area.x)), x1 = static_cast<int>(std::ceil(area.right()));
    int y0 = static_cast<int>(std::floor(area.y)), y1 = static_cast<int>(std::ceil(area.bottom()));
    for (int y = y0; y < y1; ++y) {
        float t = r.height > 1 ? (y - r.y) / (r.height - 1) : 0.0f;
        t = std::min(1.0f, std::max(0.0f, t));
        ColourValue c(top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t,
                      top.a + (bottom.a - top.a) * t);
        for (int x = x0; x < x1; ++x) blend(x, y, c, 1);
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
    int x0 = static_cast<int>(std::floor(c.x - radius)), x1 = static_cast<int>(std::ceil(c.x + radius));
    int y0 = static_cast<int>(std::floor(c.y - radius)), y1 = static_cast<int>(std::ceil(c.y + radius));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            float d = std::hypot(x + 0.5f - c.x, y + 0.5f - c.y);
            float cover = std::min(1.0f, std::max(0.0f, radius - d + 0.5f));
            if (cover > 0) blend(x, y, colour, cover);
        }
    }
}

void Canvas::fillTriangle(const Point& a, const Point& b, const Point& c, const ColourValue& colour) {
    int x0 = static_cast<int>(std::floor(std::min({a.x, b.x, c.x})));
    int x1 = static_cast<int>(std::ceil(std::max({a.x, b.x, c.x})));
    int y0 = static_cast<int>(std::floor(std::min({a.y, b.y, c.y})));
    int y1 = static_cast<int>(std::ceil(std::max({a.y, b.y, c.y})));
    auto edge = [](const Point& p, const Point& q, float x, float y) {
        return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x);
    };
    float area = edge(a, b, c.x, c.y);
    if (area == 0) return;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            float w0 = edge(b, c, px, py) / area, w1 = edge(c, a, px, py) / area, w2 = edge(a, b, px, py) / area;
            if (w0 >= 0 && w1 >= 0 && w2 >= 0) blend(x, y, colour, 1);
        }
    }
}

void Canvas::drawLine(const Point& a, const Point& b, const ColourValue& colour, float width) {
    float half = width / 2;
    int x0 = static_cast<int>(std::floor(std::min(a.x, b.x) - half)), x1 = static_cast<int>(std::ceil(std::max(a.x, b.x) + half));
    int y0 = static_cast<int>(std::floor(std::min(a.y, b.y) - half)), y1 = static_cast<int>(std::ceil(std::max(a.y, b.y) + half));
    float dx = b.x - a.x, dy = b.y - a.y;
    float len2 = dx * dx + dy * dy;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            float px = x + 0.5f - a.x, py = y + 0.5f - a.y;
            float t = len2 > 0 ? std::min(1.0f, std::max(0.0f, (px * dx + py * dy) / len2)) : 0.0f;
            float d = std::hypot(px - t * dx, py - t * dy);
            float cover = std::min(1.0f, std::max(0.0f, half - d + 0.5f));
            if (cover > 0) blend(x, y, colour, cover);
        }
    }
}

namespace {

// The picture's pixel along one axis for a destination offset d (from the rectangle's start)
// of a rectangle of the given size; edges of the border's width keep their size.
int sourcePixel(float d, float size, int picture, float border) {
    const float b = std::min({border, size / 2, picture / 2.0f});
    if (b > 0 && d < b) return static_cast<int>(d);
    if (b > 0 && d >= size - b) return picture - 1 - static_cast<int>(size - d);
    if (b > 0) return static_cast<int>(b + (d - b) / (size - 2 * b) * (picture - 2 * b));
    return static_cast<int>(d / size * picture);
}

}  // namespace

void Canvas::drawBitmap(const Bitmap& pic, const Rect& dest, float opacity, float border) {
    if (pic.width <= 0 || pic.height <= 0 || dest.empty()) return;
    Rect area = dest.intersect(clip_);
    int x0 = static_cast<int>(std::floor(area.x)), x1 = static_cast<int>(std::ceil(area.right()));
    int y0 = static_cast<int>(std::floor(area.y)), y1 = static_cast<int>(std::ceil(area.bottom()));
    for (int y = y0; y < y1; ++y) {
        int sy = std::min(pic.height - 1, sourcePixel(y + 0.5f - dest.y, dest.height, pic.height, border));
        for (int x = x0; x < x1; ++x) {
            int sx = std::min(pic.width - 1, sourcePixel(x + 0.5f - dest.x, dest.width, pic.width, border));
            const std::uint8_t* s = &pic.rgba[(static_cast<size_t>(std::max(0, sy)) * pic.width + std::max(0, sx)) * 4];
            blend(x, y, ColourValue(s[0] / 255.0f, s[1] / 255.0f, s[2] / 255.0f, s[3] / 255.0f), opacity);
        }
    }
}

void Canvas::drawGlyph(const GlyphBitmap& g, int penX, int baseline, const ColourValue& colour) {
    int left = penX + g.left, top = baseline - g.top;
    for (int row = 0; row < g.height; ++row) {
        for (int col = 0; col < g.width; ++col) {
            std::uint8_t cover = g.coverage[static_cast<size_t>(row) * g.width + col];
            if (cover) blend(left + col, top + row, colour, cover / 255.0f);
        }
    }
}

ColourValue Canvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= bitmap_.width || y >= bitmap_.height) return ColourValue::ZERO;
    const std::uint8_t* p = &bitmap_.rgba[(static_cast<size_t>(y) * bitmap_.width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

}  // namespace gui
