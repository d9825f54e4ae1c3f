/*
 * Turns the dirty regions of a sheet and its windows into repainted canvas rectangles, and each
 * canvas into the pieces worth drawing. SheetLayers::update first decides whether anything can
 * have changed, then lets follow add the spots of hover, press and focus to the dirty regions, and
 * only then has paintLayer use up those regions. paintLayer repaints the clipped rectangles and
 * rescans the bands of rows they touch. The scanning helpers above it find how far a band's
 * visible pixels reach and whether they are opaque, and joinPieceBands merges bands that match.
 * The layer map owns the canvases; the shown list only points into it.
 */
#include "gui/SheetLayers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>

#include "gui/GUIManager.h"
#include "gui/MenuPanel.h"
#include "gui/Sheet.h"
#include "gui/Window.h"

namespace gui {

namespace {

// The top-level window a widget is in; null on the sheet itself.
const Window* topWindowOf(const Widget& widget, const Sheet& sheet) {
    // Climbs until the parent is the sheet itself. The class name is what makes the cast valid, so
    // a top-level widget of another class gives null, as does a widget outside this sheet.
    for (const Widget* w = &widget; w; w = w->getParent()) {
        if (w->getParent() == &sheet) return w->getClass() == "Window" ? static_cast<const Window*>(w) : nullptr;
    }
    return nullptr;
}

// Windows are looked up afresh by name because a remembered one may have been deleted since; null
// then means there is nothing left to repaint.
Window* windowNamed(const Sheet& sheet, const std::string& name) {
    for (Window* w : sheet.getWindowsInZOrder()) {
        if (w->getName() == name) return w;
    }
    return nullptr;
}

// The alpha bytes of two pixels read as one word.
constexpr std::uint64_t kAlphas = 0xff000000ff000000ull;

// The first pixel of [from, to) of a row that is not clear, or to; eight at a time.
int firstNotClear(const std::uint8_t* row, int from, int to) {
    int x = from;
    // Stops at a group of eight holding a visible pixel; the loop below then finds which one it
    // is, and also handles the last pixels when fewer than eight remain.
    for (; x + 8 <= to; x += 8) {
        std::uint64_t w[4];
        std::memcpy(w, row + static_cast<size_t>(x) * 4, sizeof w);
        if ((w[0] | w[1] | w[2] | w[3]) & kAlphas) break;
    }
    for (; x < to; ++x)
        if (row[static_cast<size_t>(x) * 4 + 3]) return x;
    return to;
}

// One past the last pixel of [from, to) of a row that is not clear, or from.
int endOfNotClear(const std::uint8_t* row, int from, int to) {
    int x = to;
    // The same search from the right: x stays one past the pixels still to be looked at, so it can
    // be returned as an exclusive end.
    for (; x - 8 >= from; x -= 8) {
        std::uint64_t w[4];
        std::memcpy(w, row + static_cast<size_t>(x - 8) * 4, sizeof w);
        if ((w[0] | w[1] | w[2] | w[3]) & kAlphas) break;
    }
    for (; x > from; --x)
        if (row[static_cast<size_t>(x - 1) * 4 + 3]) return x;
    return from;
}

bool opaquePixels(const std::uint8_t* row, int from, int to) {
    int x = from;
    // The words are ANDed together and tested once: a single alpha bit missing anywhere stays
    // missing. An empty range counts as opaque.
    std::uint64_t all = ~std::uint64_t(0);
    for (; x + 8 <= to; x += 8) {
        std::uint64_t w[4];
        std::memcpy(w, row + static_cast<size_t>(x) * 4, sizeof w);
        all &= w[0] & w[1] & w[2] & w[3];
    }
    if ((all & kAlphas) != kAlphas) return false;
    for (; x < to; ++x)
        if (row[static_cast<size_t>(x) * 4 + 3] != 255) return false;
    return true;
}

}  // namespace

// A height of 300 gives the minimum of 32 rows, so 10 bands; 1080 gives 45 rows, so 24 bands. The
// result is at least 32, so callers can divide by it.
int pieceBandRows(int height) {
    // At most about two dozen bands: each piece is an element the renderer keeps.
    return std::max(32, (height + 23) / 24);
}

// Two passes: the first finds the columns that hold visible pixels in any row, the second asks
// whether every pixel within them is opaque. With pixels 40 to 59 in one row and 30 to 49 in the
// next, the piece spans 30 to 60 and is not opaque, since the first row is clear from 30 to 39.
LayerPiece scanPieceBand(const Bitmap& picture, int y0, int y1) {
    const int w = picture.width;
    int x0 = w, x1 = 0;
    for (int y = y0; y < y1; ++y) {
        const std::uint8_t* row = &picture.rgba[static_cast<size_t>(y) * w * 4];
        // Only what would widen the band is looked at.
        const int first = firstNotClear(row, 0, x0);
        x0 = std::min(x0, first);
        // True only while every row so far was clear. Once x0 has been set, a clear row returns x0
        // itself and leaves both ends unchanged.
        if (first >= w) continue;
        x1 = std::max(x1, endOfNotClear(row, std::max(x1, first), w));
    }
    LayerPiece piece;
    if (x0 >= x1) return piece;
    piece.rect = PixelRect(x0, y0, x1, y1);
    piece.opaque = true;
    for (int y = y0; y < y1 && piece.opaque; ++y) {
        piece.opaque = opaquePixels(&picture.rgba[static_cast<size_t>(y) * w * 4], x0, x1);
    }
    return piece;
}

// Expects bands in order from the top. A clear band leaves a gap between y1 and the next y0, so
// pieces on either side of it are never joined.
std::vector<LayerPiece> joinPieceBands(const std::vector<LayerPiece>& bands) {
    std::vector<LayerPiece> pieces;
    for (const LayerPiece& band : bands) {
        if (band.rect.empty()) continue;
        if (!pieces.empty()) {
            LayerPiece& above = pieces.back();
            if (above.rect.y1 == band.rect.y0 && above.rect.x0 == band.rect.x0 && above.rect.x1 == band.rect.x1 &&
                above.opaque == band.opaque) {
                above.rect.y1 = band.rect.y1;
                continue;
            }
        }
        pieces.push_back(band);
    }
    return pieces;
}

std::vector<LayerPiece> piecesOf(const Bitmap& picture) {
    std::vector<LayerPiece> bands;
    const int rows = pieceBandRows(picture.height);
    for (int y = 0; y < picture.height; y += rows) {
        bands.push_back(scanPieceBand(picture, y, std::min(y + rows, picture.height)));
    }
    return joinPieceBands(bands);
}

// Creates the layer on first use; for a key already present, kind is ignored. Each layer is
// allocated on its own, so pointers to it stay good while others are added or erased.
PaintedLayer& SheetLayers::layer(const std::string& key, PaintedLayer::Kind kind) {
    auto& slot = layers_[key];
    if (!slot) {
        slot = std::make_unique<PaintedLayer>();
        slot->key = key;
        slot->kind = kind;
    }
    return *slot;
}

void SheetLayers::follow(Sheet& sheet, Marked& marked, Widget* now, bool (*shows)(const Widget&)) {
    // A kind that looks the same either way is neither painted again nor followed.
    if (now && !shows(*now)) now = nullptr;
    if (now != marked.widget) {
        // Where it was drawn as pointed at, and where it is drawn now.
        if (marked.onSheet) {
            if (marked.window.empty()) {
                sheet.getDirtyRegion().add(marked.rect);
            } else if (Window* w = windowNamed(sheet, marked.window)) {
                w->getDirtyRegion().add(marked.rect);
            }
        }
        if (now) sheet.markDirty(*now);
    }
    // Recorded anew even when the widget is the same, because it may have moved or changed size
    // since; the next change must repaint the place where it was last drawn.
    marked = Marked();
    marked.widget = now;
    if (now && sheet.layerRegionOf(*now, marked.rect)) {
        marked.onSheet = true;
        if (const Window* w = topWindowOf(*now, sheet)) marked.window = w->getName();
    }
}

void SheetLayers::paintLayer(PaintedLayer& l, const Widget& root, const Rect& area, DirtyRegion* region, bool whole,
                             const GUIManager* manager) {
    const int w = static_cast<int>(std::ceil(area.width)), h = static_cast<int>(std::ceil(area.height));
    // A layer without area is not added to the shown list, and its dirty region stays as it is for
    // a later update.
    if (w <= 0 || h <= 0) return;
    l.area = area;
    // A window that only moved keeps its size, so its canvas is reused and just the area changes.
    if (l.canvas.width() != w || l.canvas.height() != h) {
        l.canvas = Canvas(w, h);
        l.remade = true;
        whole = true;
    }
    // A null root, set by update, forces a whole paint here, as does a layer without a dirty
    // region.
    if (l.root != &root || !region || region->isWhole()) whole = true;
    l.root = &root;
    const Point origin = area.position();
    auto paint = [&] {
        if (l.kind == PaintedLayer::Kind::Background) {
            painter_.paintBackground(static_cast<const Sheet&>(root), l.canvas, origin, manager);
        } else {
            painter_.paintWidget(root, l.canvas, origin, manager);
        }
    };
    const PixelRect all(0, 0, w, h);
    std::vector<PixelRect> parts;
    if (whole) {
        parts.push_back(all);
    } else {
        // Dirty rectangles may reach past the canvas and are clipped. If none is left, nothing is
        // painted and the old pixels, images and pieces stay, but the layer is still shown.
        for (const PixelRect& dirty : region->getRects()) {
            const PixelRect part = dirty.intersect(all);
            if (!part.empty()) parts.push_back(part);
        }
    }
    // The first part notes every texture the layer shows, painted or not; the others none.
    for (size_t i = 0; i < parts.size(); ++i) {
        // A canvas made anew is clear already.
        if (!l.remade) l.canvas.clearRect(parts[i]);
        // The whole tree is painted for each part, and the limit keeps the drawing inside the
        // rectangle just cleared; without it, translucent pixels elsewhere would be blended a
        // second time.
        l.canvas.setLimit(parts[i]);
        painter_.setCollectingImages(i == 0);
        if (i == 0) painter_.clearExternalImages();
        paint();
        if (i == 0) l.images = painter_.getExternalImages();
        l.painted.push_back(parts[i]);
    }
    l.canvas.clearLimit();
    painter_.setCollectingImages(true);
    // The bands painted are scanned again; the others are as they were.
    const int rows = pieceBandRows(h);
    const size_t count = static_cast<size_t>((h + rows - 1) / rows);
    std::vector<bool> stale(count, whole || l.bands.size() != count);
    for (const PixelRect& part : parts) {
        // With bands of 32 rows, a part covering rows 40 to 70 marks bands 1 and 2. Parts are
        // clipped to the canvas, so the index stays below count.
        for (int b = part.y0 / rows; b * rows < part.y1; ++b) stale[static_cast<size_t>(b)] = true;
    }
    l.bands.resize(count);
    for (size_t b = 0; b < count; ++b) {
        const int y0 = static_cast<int>(b) * rows;
        if (stale[b]) l.bands[b] = scanPieceBand(l.canvas.bitmap(), y0, std::min(y0 + rows, h));
    }
    l.pieces = joinPieceBands(l.bands);
    if (region) region->clear();
    // The order of the calls is the order on the screen, bottom first.
    shown_.push_back(&l);
}

void SheetLayers::update(Sheet& sheet, const GUIManager* manager, const Size& viewport) {
    // Done before the early return below, so an update that changes nothing reports no painted
    // pixels and no remade canvas.
    for (auto& entry : layers_) {
        entry.second->remade = false;
        entry.second->painted.clear();
    }
    // Clearing the layers leaves the shown list pointing at freed ones; setting repaintAll_ rules
    // out the early return, so the list is rebuilt before this call ends. The marks are dropped
    // because they describe places on the former sheet.
    if (&sheet != sheet_) {
        layers_.clear();
        sheet_ = &sheet;
        hovered_ = pressed_ = listener_ = Marked();
        repaintAll_ = true;
    }
    const ImageSource* images = painter_.getImageSource();
    const unsigned long generation = images ? images->getGeneration() : 0;
    if (generation != generation_ || viewport != viewport_) {
        generation_ = generation;
        viewport_ = viewport;
        repaintAll_ = true;
    }
    // Pointer and focus are compared only past this point, so a change of theirs has to come with
    // a new revision to be seen.
    if (!repaintAll_ && sheet.getRevision() == revision_) return;
    const bool whole = repaintAll_;
    if (whole) {
        // Hidden windows too: each is painted whole when it is next shown.
        for (auto& entry : layers_) entry.second->root = nullptr;
    }
    // These must run before any painting: they add to the dirty regions that paintLayer reads and
    // then clears.
    follow(sheet, hovered_, manager ? manager->getWidgetUnderMouseCursor() : nullptr, &SheetPainter::showsHover);
    follow(sheet, pressed_, manager ? manager->getPressedWidget() : nullptr, &SheetPainter::showsPress);
    follow(sheet, listener_, sheet.getKeyboardListener(), &SheetPainter::showsFocus);

    shown_.clear();
    paintLayer(layer("#sheet", PaintedLayer::Kind::Background), sheet, Rect(0, 0, viewport.width, viewport.height),
               &sheet.getDirtyRegion(), whole, manager);
    std::set<std::string> windows;
    for (Window* window : sheet.getWindowsInZOrder()) {
        const std::string key = "Window/" + window->getName();
        // Noted before the visibility test, so a hidden window keeps its layer and its uncleared
        // dirty region, and only what changed meanwhile is painted when it is shown again.
        windows.insert(key);
        if (!window->getVisible() || !sheet.getVisible()) continue;
        paintLayer(layer(key, PaintedLayer::Kind::Window), *window, window->getScreenRect(), &window->getDirtyRegion(),
                   whole, manager);
    }
    // The drop-down is small and follows every change of its rows and its owner: painted whole.
    if (MenuPanel* menu = sheet.getOpenMenu(); menu && menu->isVisibleInTree()) {
        paintLayer(layer("#menu", PaintedLayer::Kind::Menu), *menu, menu->getScreenRect(), nullptr, true, manager);
    }
    // The layers of windows gone from the sheet free their pixels.
    for (auto it = layers_.begin(); it != layers_.end();) {
        if (it->second->kind == PaintedLayer::Kind::Window && !windows.count(it->first)) {
            it = layers_.erase(it);
        } else {
            ++it;
        }
    }
    // Read after follow and the painting, so a revision raised by follow's own marks does not
    // cause another round of work.
    revision_ = sheet.getRevision();
    repaintAll_ = false;
}

// Overlapping rectangles count once each, as they were painted.
long SheetLayers::paintedPixels() const {
    long pixels = 0;
    for (const PaintedLayer* l : shown_) {
        for (const PixelRect& r : l->painted) pixels += r.area();
    }
    return pixels;
}

}  // namespace gui
