#pragma once
// What changed in one layer of the screen (a top-level window, or the sheet's widgets
// that are not windows) since the layer was last painted: rectangles of its pixels, or
// the whole layer. The widgets add to it as they change; the renderer paints what it
// holds again and empties it. A region starts whole: a layer never painted is all new.
#include <vector>

#include "gui/Geometry.h"

namespace gui {

class DirtyRegion {
public:
    // Adds the pixels a rectangle in the layer's coordinates may touch, and a pixel round
    // them, since areas worked out in floats may reach one pixel past their rectangle.
    void add(const Rect& r);
    // The whole layer changed.
    void addAll();
    bool isWhole() const { return whole_; }
    bool isEmpty() const { return !whole_ && rects_.empty(); }
    // Rectangles that neither overlap nor touch; empty while the region is whole.
    const std::vector<PixelRect>& getRects() const { return rects_; }
    // Changes with every addition that grew the region.
    unsigned long getRevision() const { return revision_; }
    // The layer was painted: nothing is left to paint.
    void clear();

    // Past this many separate rectangles they are joined into their bounding box.
    static constexpr size_t kMaxRects = 16;

private:
    std::vector<PixelRect> rects_;
    bool whole_ = true;
    unsigned long revision_ = 1;
};

}  // namespace gui
