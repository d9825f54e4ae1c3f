#pragma once
// The screen of one sheet as the renderer shows it: layers painted by the software
// painter and kept between frames, one for the sheet's widgets that are not windows,
// one per visible top-level window and one for the open drop-down. A layer is painted
// again only where its dirty region says it changed, so a label that changes costs its
// own rectangle and a window that moves costs nothing; the renderer then uploads just
// the rectangles painted. No engine calls: tests compare the layers with a fresh paint.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gui/Canvas.h"
#include "gui/Geometry.h"
#include "gui/SheetPainter.h"

namespace gui {

class DirtyRegion;
class GUIManager;
class Sheet;
class Widget;

// A part of a layer worth drawing: a band of rows, as wide as its pixels that are not
// clear reach; an opaque one has no pixel that lets what is under it show.
struct LayerPiece {
    PixelRect rect;
    bool opaque = false;
    bool operator==(const LayerPiece& o) const {
        return opaque == o.opaque && rect.x0 == o.rect.x0 && rect.y0 == o.rect.y0 && rect.x1 == o.rect.x1 &&
               rect.y1 == o.rect.y1;
    }
};

// The rows of one band of a picture of this height (the pieces' grain).
int pieceBandRows(int height);
// The band of rows [y0, y1) as a piece: empty where every pixel is clear.
LayerPiece scanPieceBand(const Bitmap& picture, int y0, int y1);
// Bands one under the other that are alike (as wide, as opaque) joined; clear ones left out.
std::vector<LayerPiece> joinPieceBands(const std::vector<LayerPiece>& bands);
// A picture's pieces, every band scanned.
std::vector<LayerPiece> piecesOf(const Bitmap& picture);

struct PaintedLayer {
    enum class Kind { Background, Window, Menu };
    std::string key;         // "#sheet", "Window/<name>" or "#menu"
    Kind kind = Kind::Background;
    const Widget* root = nullptr;
    Rect area;               // where it stands, viewport pixels
    Canvas canvas{0, 0};     // its pixels, kept between updates
    // What the last update did: a canvas made anew (of a new size), and the rectangles of
    // canvas pixels painted (the whole canvas when made anew).
    bool remade = false;
    std::vector<PixelRect> painted;
    std::vector<ExternalImage> images;  // textures it shows, in canvas pixels
    // Where it has pixels to show, in canvas pixels: the renderer draws only these, and the
    // opaque ones without blending. Its bands are scanned again where it was painted.
    std::vector<LayerPiece> pieces;
    std::vector<LayerPiece> bands;
};

class SheetLayers {
public:
    explicit SheetLayers(SheetPainter& painter) : painter_(painter) {}

    // Brings the layers up to date with the sheet, its viewport size and the manager's
    // pointer (hover, press): what changed is painted again and the layers of windows
    // hidden or gone leave the screen. Nothing is painted when nothing changed.
    void update(Sheet& sheet, const GUIManager* manager, const Size& viewport);
    // The layers on the screen after the last update, bottom first.
    const std::vector<PaintedLayer*>& getShown() const { return shown_; }
    // Every layer is painted whole at the next update (a viewport of a new size, ...).
    void repaintAll() { repaintAll_ = true; }
    // Pixels painted by the last update, in all layers.
    long paintedPixels() const;

private:
    // A widget the painter draws differently while the pointer or the keyboard is on it,
    // as it was last painted: where to paint it again once it no longer is.
    struct Marked {
        const Widget* widget = nullptr;  // compared only; it may be gone
        std::string window;              // its top-level window's name; empty on the sheet
        bool onSheet = false;
        Rect rect;
    };
    PaintedLayer& layer(const std::string& key, PaintedLayer::Kind kind);
    void paintLayer(PaintedLayer& l, const Widget& root, const Rect& area, DirtyRegion* region, bool whole,
                    const GUIManager* manager);
    // Paints again where a widget drawn as pointed at was and is, once the widget changes.
    void follow(Sheet& sheet, Marked& marked, Widget* now, bool (*shows)(const Widget&));

    SheetPainter& painter_;
    std::map<std::string, std::unique_ptr<PaintedLayer>> layers_;
    std::vector<PaintedLayer*> shown_;
    const Sheet* sheet_ = nullptr;
    unsigned long revision_ = 0;
    unsigned long generation_ = 0;
    bool repaintAll_ = true;
    Size viewport_;
    Marked hovered_, pressed_, listener_;
};

}  // namespace gui
