#pragma once
// Draws a sheet's widgets into canvases with the skins and fonts: the whole sheet at
// once (sheet viewer, tests) or one layer at a time (the OGRE renderer gives every
// top-level window its own texture so the window order decides what is on top). A
// layer's widgets are placed from the layer's own corner, so a layer draws the same
// pixels wherever it stands on the screen. Large pictures are scaled once per size and
// kept; a canvas's limit keeps the drawing to the part of a layer that changed.
#include <map>
#include <string>
#include <vector>

#include "gui/Canvas.h"
#include "gui/Geometry.h"

namespace gui {

class Fonts;
class GUIManager;
class Sheet;
class TextUser;
class Widget;

// Gives the painter the pictures of image files by name.
class ImageSource {
public:
    virtual ~ImageSource() = default;
    // The picture of this name, or null when it is not an image file the source can
    // read (it may then be a texture that only the renderer can show).
    virtual const Bitmap* getImage(const std::string& name) = 0;
    // Changes whenever pictures given before may have gone or changed.
    virtual unsigned long getGeneration() const { return 0; }
};

// An image the painter could not draw itself: the renderer shows it as a texture.
struct ExternalImage {
    const Widget* widget = nullptr;
    std::string name;
    Rect rect;   // canvas pixels
    Rect clip;   // visible part, canvas pixels
    float opacity = 1;
};

class SheetPainter {
public:
    SheetPainter(Fonts& fonts, ImageSource* images) : fonts_(fonts), images_(images) {}

    // Paints the whole sheet into a canvas at the viewport's origin: the widgets that
    // are not windows, the windows from the bottom up, the open drop-down and the
    // cursor (when a manager is given and its cursor is visible).
    void paintSheet(const Sheet& sheet, Canvas& canvas, const GUIManager* manager);
    // Paints one widget and everything in it into a canvas whose top-left corner is
    // at origin (viewport pixels).
    void paintWidget(const Widget& widget, Canvas& canvas, const Point& origin, const GUIManager* manager);
    // Paints the sheet's widgets that are not windows.
    void paintBackground(const Sheet& sheet, Canvas& canvas, const Point& origin, const GUIManager* manager);
    // Paints the mouse cursor with its tip at the cursor position.
    void paintCursor(Canvas& canvas, const Point& origin, const Point& position);

    // Images met since the last clear that must be shown as textures. While collecting is
    // off (a layer painted again in several parts notes them in its first), none are noted.
    const std::vector<ExternalImage>& getExternalImages() const { return external_; }
    void clearExternalImages() { external_.clear(); }
    void setCollectingImages(bool collecting) { collecting_ = collecting; }

    ImageSource* getImageSource() const { return images_; }
    // Whether a widget of this kind is drawn differently under the pointer, pressed, or
    // while it has the keyboard: the parts painted again when those move.
    static bool showsHover(const Widget& w);
    static bool showsPress(const Widget& w);
    static bool showsFocus(const Widget& w);
    // Forgets every picture scaled before.
    void dropCaches();
    // Pictures drawn twice into one rectangle, a quarter of it and this many pixels at least
    // each time, are scaled once and kept, up to kScaledBytes and kScaledEntries in all (the
    // least recently drawn go first).
    static constexpr float kScaledArea = 128 * 128;
    static constexpr size_t kScaledBytes = size_t(128) << 20;
    static constexpr size_t kScaledEntries = 256;

private:
    void paint(const Widget& w, Canvas& c, const Point& at, const Rect& clip, const GUIManager* m);
    void paintKind(const Widget& w, Canvas& c, const Rect& r, const Rect& clip, const GUIManager* m);
    void paintText(const TextUser& t, Canvas& c, const Rect& r, float opacity, bool caret);
    void paintImage(const Widget& w, const std::string& name, Canvas& c, const Rect& dest, const Rect& clip,
                    float opacity, float border = 0);
    // Notes the image a widget outside the canvas's limit shows, if only a texture shows it.
    void noteImage(const Widget& w, const Rect& r, const Rect& clip);
    void noteExternal(const Widget& w, const std::string& name, const Rect& dest, const Rect& clip, float opacity);
    // The picture scaled for dest, made at its second drawing there; null before.
    const ScaledBitmap* scaled(const Bitmap& picture, const Rect& dest, float border);

    Fonts& fonts_;
    ImageSource* images_;
    std::vector<ExternalImage> external_;
    bool collecting_ = true;

    struct ScaledKey {
        const Bitmap* picture;
        float x, y, width, height, border;
        bool operator<(const ScaledKey& o) const;
    };
    struct ScaledEntry {
        ScaledBitmap bitmap;
        unsigned long lastUse = 0;
    };
    std::map<ScaledKey, ScaledEntry> scaled_;
    size_t scaledBytes_ = 0;
    unsigned long uses_ = 0;
    unsigned long generation_ = 0;
};

}  // namespace gui
