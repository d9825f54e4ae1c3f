#include "gui/SheetLayers.h"

#include <cmath>
#include <set>

#include "gui/GUIManager.h"
#include "gui/MenuPanel.h"
#include "gui/Sheet.h"
#include "gui/Window.h"

namespace gui {

namespace {

// The top-level window a widget is in; null on the sheet itself.
const Window* topWindowOf(const Widget& widget, const Sheet& sheet) {
    for (const Widget* w = &widget; w; w = w->getParent()) {
        if (w->getParent() == &sheet) return w->getClass() == "Window" ? static_cast<const Window*>(w) : nullptr;
    }
    return nullptr;
}

Window* windowNamed(const Sheet& sheet, const std::string& name) {
    for (Window* w : sheet.getWindowsInZOrder()) {
        if (w->getName() == name) return w;
    }
    return nullptr;
}

}  // namespace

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
    if (w <= 0 || h <= 0) return;
    l.area = area;
    if (l.canvas.width() != w || l.canvas.height() != h) {
        l.canvas = Canvas(w, h);
        l.remade = true;
        whole = true;
    }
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
        for (const PixelRect& dirty : region->getRects()) {
            const PixelRect part = dirty.intersect(all);
            if (!part.empty()) parts.push_back(part);
        }
    }
    // The first part notes every texture the layer shows, painted or not; the others none.
    for (size_t i = 0; i < parts.size(); ++i) {
        l.canvas.clearRect(parts[i]);
        l.canvas.setLimit(parts[i]);
        painter_.setCollectingImages(i == 0);
        if (i == 0) painter_.clearExternalImages();
        paint();
        if (i == 0) l.images = painter_.getExternalImages();
        l.painted.push_back(parts[i]);
    }
    l.canvas.clearLimit();
    painter_.setCollectingImages(true);
    if (region) region->clear();
    shown_.push_back(&l);
}

void SheetLayers::update(Sheet& sheet, const GUIManager* manager, const Size& viewport) {
    for (auto& entry : layers_) {
        entry.second->remade = false;
        entry.second->painted.clear();
    }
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
    if (!repaintAll_ && sheet.getRevision() == revision_) return;
    const bool whole = repaintAll_;
    if (whole) {
        // Hidden windows too: each is painted whole when it is next shown.
        for (auto& entry : layers_) entry.second->root = nullptr;
    }
    follow(sheet, hovered_, manager ? manager->getWidgetUnderMouseCursor() : nullptr, &SheetPainter::showsHover);
    follow(sheet, pressed_, manager ? manager->getPressedWidget() : nullptr, &SheetPainter::showsPress);
    follow(sheet, listener_, sheet.getKeyboardListener(), &SheetPainter::showsFocus);

    shown_.clear();
    paintLayer(layer("#sheet", PaintedLayer::Kind::Background), sheet, Rect(0, 0, viewport.width, viewport.height),
               &sheet.getDirtyRegion(), whole, manager);
    std::set<std::string> windows;
    for (Window* window : sheet.getWindowsInZOrder()) {
        const std::string key = "Window/" + window->getName();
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
    revision_ = sheet.getRevision();
    repaintAll_ = false;
}

long SheetLayers::paintedPixels() const {
    long pixels = 0;
    for (const PaintedLayer* l : shown_) {
        for (const PixelRect& r : l->painted) pixels += r.area();
    }
    return pixels;
}

}  // namespace gui
