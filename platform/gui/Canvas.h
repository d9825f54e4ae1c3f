#pragma once
// A software drawing surface in RGBA bytes (straight alpha). The painter draws the
// widget tree into canvases; the OGRE renderer uploads them as textures, and tests
// read their pixels without any window. A canvas is kept between frames and only the
// part that changed is drawn again: a limit keeps every drawing inside that part, and
// a pixel comes out the same whether it is drawn alone or with the whole canvas.
#include <cstdint>
#include <vector>

#include "gui/Colour.h"
#include "gui/Geometry.h"

namespace gui {

struct GlyphBitmap;

// A picture in RGBA bytes, rows top to bottom.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// A picture scaled once for one destination rectangle, pixel for pixel as drawBitmap maps
// it there, so that drawing it again copies rows instead of scaling them.
struct ScaledBitmap {
    Rect dest;
    PixelRect box;                        // the canvas pixels it holds (a pixel round dest)
    Bitmap pixels;                        // box's size
    std::vector<std::uint8_t> opaqueRow;  // 1 where every pixel of the row is opaque
    size_t bytes() const { return pixels.rgba.size() + opaqueRow.size(); }
};

// Scales a picture for a destination rectangle (see Canvas::drawBitmap for the border).
ScaledBitmap scaleBitmap(const Bitmap& picture, const Rect& dest, float border = 0);

class Canvas {
public:
    // A clear canvas. The pixels of a large canvas let go are kept (up to kKeptBytes) and
    // serve the next canvas of their size, cleared: screens come and go with canvases of
    // the screen's size, and fresh memory of that size costs more than clearing it.
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = default;
    Canvas& operator=(const Canvas&) = default;
    Canvas(Canvas&& o) noexcept;
    Canvas& operator=(Canvas&& o) noexcept;
    static constexpr size_t kKeptFrom = size_t(1) << 20;
    static constexpr size_t kKeptBytes = size_t(32) << 20;
    static size_t keptBytes();
    int width() const { return bitmap_.width; }
    int height() const { return bitmap_.height; }
    const Bitmap& bitmap() const { return bitmap_; }

    // Fills everything, clip and limit ignored.
    void clear(const ColourValue& colour);
    // Makes the pixels of a rectangle transparent, clip and limit ignored.
    void clearRect(const PixelRect& r);
    // Drawing is limited to this rectangle (and the canvas).
    void setClip(const Rect& clip);
    const Rect& getClip() const { return clip_; }
    // Drawing is further limited to these pixels (the part of a kept canvas drawn again);
    // the whole canvas until set.
    void setLimit(const PixelRect& limit);
    void clearLimit();
    const PixelRect& getLimit() const { return limit_; }
    // Whether a rectangle reaches any pixel inside the limit.
    bool reachesLimit(const Rect& r) const;
    // The pixels a picture drawn into dest covers, inside the clip and the limit.
    PixelRect pictureArea(const Rect& dest) const;

    void fillRect(const Rect& r, const ColourValue& colour);
    // Fills with a vertical gradient from top to bottom colour.
    void fillGradient(const Rect& r, const ColourValue& top, const ColourValue& bottom);
    // A frame of the given thickness inside the rectangle.
    void drawFrame(const Rect& r, const ColourValue& colour, float thickness = 1);
    void fillCircle(const Point& centre, float radius, const ColourValue& colour);
    void fillTriangle(const Point& a, const Point& b, const Point& c, const ColourValue& colour);
    void drawLine(const Point& a, const Point& b, const ColourValue& colour, float width);
    // Draws a picture scaled into the rectangle, its alpha multiplied by opacity. With a
    // border, the picture's edges that wide keep their size and only its middle stretches.
    void drawBitmap(const Bitmap& picture, const Rect& dest, float opacity, float border = 0);
    // Draws a picture scaled before, as drawBitmap draws it into its rectangle.
    void drawScaled(const ScaledBitmap& picture, float opacity);
    // Draws a glyph's coverage in a colour with its pen at (penX, baseline).
    void drawGlyph(const GlyphBitmap& glyph, int penX, int baseline, const ColourValue& colour);

    // The pixel at (x, y); transparent outside the canvas.
    ColourValue pixel(int x, int y) const;

private:
    void updateBounds();
    std::uint8_t* row(int y) { return &bitmap_.rgba[static_cast<size_t>(y) * bitmap_.width * 4]; }
    Bitmap bitmap_;
    Rect clip_;
    PixelRect limit_;
    PixelRect bounds_;  // the pixels inside both the clip and the limit
    std::vector<int> columns_;  // drawBitmap's source column of each canvas column
};

}  // namespace gui
