#pragma once
// Draws a sheet's widgets into canvases with the skins and fonts: the whole sheet at
// once (sheet viewer, tests) or one layer at a time (the OGRE renderer gives every
// top-level window its own texture so the window order decides what is on top).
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
};

// An image the painter could not draw itself: the renderer shows it as a texture.
struct ExternalImage {
    const Widget* widget = nullptr;
    std::string name;
    Rect rect;   // viewport pixels
    Rect clip;   // visible part, viewport pixels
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

    // Images met since the last clear that must be shown as textures.
    const std::vector<ExternalImage>& getExternalImages() const { return external_; }
    void clearExternalImages() { external_.clear(); }

private:
    void paint(const Widget& w, Canvas& c, const Point& origin, const Rect& clip, const GUIManager* m);
    void paintKind(const Widget& w, Canvas& c, const Rect& r, const Point& origin, const Rect& clip,
                   const GUIManager* m);
    void paintText(const TextUser& t, Canvas& c, const Rect& r, float opacity, bool caret);
    void paintImage(const Widget& w, const std::string& name, Canvas& c, const Rect& dest, const Point& origin,
                    const Rect& clip, float opacity, float border = 0);
    Fonts& fonts_;
    ImageSource* images_;
    std::vector<ExternalImage> external_;
};

}  // namespace gui
