#include "gui/DirtyRegion.h"

#include <cmath>

namespace gui {

namespace {
// Rectangles beyond any layer's size are held to this, so the sums below cannot overflow.
constexpr float kFar = 1 << 24;
int outward(float v, bool up) {
    if (!(v > -kFar)) return static_cast<int>(-kFar);
    if (!(v < kFar)) return static_cast<int>(kFar);
    return static_cast<int>(up ? std::ceil(v) : std::floor(v));
}
}  // namespace

void DirtyRegion::add(const Rect& r) {
    if (whole_ || r.empty()) return;
    PixelRect p(outward(r.x, false) - 1, outward(r.y, false) - 1, outward(r.right(), true) + 1,
                outward(r.bottom(), true) + 1);
    for (const PixelRect& held : rects_) {
        if (held.contains(p)) return;
    }
    // Joins every rectangle the new one meets, again until none meets it, so the rectangles
    // kept stay apart and a pixel is never painted twice.
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < rects_.size(); ++i) {
            if (rects_[i].touches(p)) {
                p = p.unite(rects_[i]);
                rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(i));
                joined = true;
                break;
            }
        }
    }
    rects_.push_back(p);
    if (rects_.size() > kMaxRects) {
        PixelRect all;
        for (const PixelRect& held : rects_) all = all.unite(held);
        rects_.assign(1, all);
    }
    ++revision_;
}

void DirtyRegion::addAll() {
    if (!whole_) ++revision_;
    whole_ = true;
    rects_.clear();
}

void DirtyRegion::clear() {
    whole_ = false;
    rects_.clear();
}

}  // namespace gui
