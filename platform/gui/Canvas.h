#pragma once
// A software drawing surface in RGBA bytes (straight alpha). The painter draws the
// widget tree into canvases; the OGRE renderer uploads them as textures, and tests
// read their pixels without any window.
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

class Canvas {
public:
    Canvas(int width, int height);
    int width() const { return bitmap_.width; }
    int height() const { return bitmap_.height; }
    const Bitmap& bitmap() const { return bitmap_; }

    // Fills everything, clip ignored.
    void clear(const ColourValue& colour);
    // Drawing is limited to this rectangle (and the canvas).
    void setClip(const Rect& clip);
    const Rect& getClip() const { return clip_; }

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
    // Draws a glyph's coverage in a colour with its pen at (penX, baseline).
    void drawGlyph(const GlyphBitmap& glyph, int penX, int baseline, const ColourValue& colour);

    // The pixel at (x, y); transparent outside the canvas.
    ColourValue pixel(int x, int y) const;

private:
    void blend(int x, int y, const ColourValue& c, float coverage);
    Bitmap bitmap_;
    Rect clip_;
};

}  // namespace gui
