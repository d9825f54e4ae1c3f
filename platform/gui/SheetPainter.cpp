/*
 * Paints a widget tree by recursion. The public entry points turn a screen position into a canvas
 * position and hand over to paint(), which clips the widget, draws it through paintKind(), then
 * goes through its children and its components. Whatever is drawn later lies on top, so the order
 * of calls is the stacking order. Pictures end in paintImage(), which uses a kept scaled copy,
 * scales while drawing, or adds a note to external_ for the renderer. The kept copies are keyed by
 * bitmap address, so they hold only within one generation of the image source.
 */
#include "gui/SheetPainter.h"

#include <cmath>
#include <functional>

#include "gui/Button.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/Fonts.h"
#include "gui/GUIManager.h"
#include "gui/Image.h"
#include "gui/List.h"
#include "gui/MenuPanel.h"
#include "gui/RadioButton.h"
#include "gui/ScrollBar.h"
#include "gui/Sheet.h"
#include "gui/Skin.h"
#include "gui/TextBox.h"
#include "gui/Utf8.h"
#include "gui/Window.h"

namespace gui {

namespace {

// Multiplies the alpha instead of replacing it, so a translucent skin colour stays in proportion:
// alpha 0.14 at opacity 0.5 becomes 0.07.
ColourValue fade(ColourValue c, float opacity) {
    c.a *= opacity;
    return c;
}

Rect inset(const Rect& r, float by) { return {r.x + by, r.y + by, r.width - 2 * by, r.height - 2 * by}; }

// Without a manager nothing counts as hovered or pressed, so a sheet can be painted in its resting
// look.
bool isHovered(const Widget& w, const GUIManager* m) { return m && m->getWidgetUnderMouseCursor() == &w; }
// The pointer must still be over the widget: a button held down while the pointer is dragged off
// is drawn released.
bool isPressed(const Widget& w, const GUIManager* m) {
    return m && m->getPressedWidget() == &w && m->getWidgetUnderMouseCursor() == &w;
}

}  // namespace

void SheetPainter::paintSheet(const Sheet& sheet, Canvas& canvas, const GUIManager* manager) {
    Point origin;
    paintBackground(sheet, canvas, origin, manager);
    // Windows come after the background and before the open menu and the cursor; changing this
    // order changes what covers what.
    for (Window* w : sheet.getWindowsInZOrder()) paintWidget(*w, canvas, origin, manager);
    if (MenuPanel* menu = sheet.getOpenMenu()) paintWidget(*menu, canvas, origin, manager);
    // Only the active sheet gets the cursor, so another sheet painted with the same manager shows
    // none.
    if (manager && manager->getActiveSheet() == &sheet && manager->getMouseCursor()->getVisible()) {
        paintCursor(canvas, origin, manager->getMouseCursor()->getPosition());
    }
}

void SheetPainter::paintBackground(const Sheet& sheet, Canvas& canvas, const Point& origin,
                                   const GUIManager* manager) {
    if (!sheet.getVisible()) return;
    Rect clip(0, 0, static_cast<float>(canvas.width()), static_cast<float>(canvas.height()));
    // The sheet itself has no picture of its own here; painting starts at its direct children.
    // Windows are left out because they are painted separately, in their z-order.
    for (const auto& child : sheet.children_) {
        if (child->getClass() != "Window") paint(*child, canvas, child->getScreenPosition() - origin, clip, manager);
    }
}

void SheetPainter::paintWidget(const Widget& widget, Canvas& canvas, const Point& origin, const GUIManager* manager) {
    // paint() tests just the widget's own flag, and this call may start in the middle of a tree,
    // so hidden ancestors have to be ruled out here.
    if (!widget.isVisibleInTree()) return;
    paint(widget, canvas, widget.getScreenPosition() - origin,
          Rect(0, 0, static_cast<float>(canvas.width()), static_cast<float>(canvas.height())), manager);
}

void SheetPainter::paintCursor(Canvas& canvas, const Point& origin, const Point& position) {
    // The last widget painted leaves its own clip on the canvas, which would cut the cursor off.
    canvas.setClip(Rect(0, 0, static_cast<float>(canvas.width()), static_cast<float>(canvas.height())));
    Point tip = position - origin;
    // With the position at (100, 50) and the origin at (40, 20) the tip is (60, 30) and the black
    // triangle reaches (60, 48) and (72, 43). The smaller white one goes over it and leaves a
    // black outline.
    canvas.fillTriangle(tip, tip + Point(0, 18), tip + Point(12, 13), ColourValue::Black);
    canvas.fillTriangle(tip + Point(1.5f, 3.5f), tip + Point(1.5f, 14.5f), tip + Point(8.5f, 11.5f), ColourValue::White);
}

// Each widget is placed from its parent's place as Widget::getScreenPosition works it out,
// so the layer of the sheet's own widgets (from the viewport's corner) draws exactly where
// the widgets say they are, and a window's layer does not depend on where the window is.
void SheetPainter::paint(const Widget& w, Canvas& c, const Point& at, const Rect& clip, const GUIManager* m) {
    // Returning here skips the whole subtree, so a hidden parent hides its children whatever their
    // own flags say.
    if (!w.getVisible()) return;
    const Rect r(at, w.getSize());
    // Each level narrows the clip it was given, so nothing inside a widget can show outside it. An
    // empty result ends the branch, and no images are noted for it either.
    const Rect own = clip.intersect(r);
    if (own.empty()) return;
    // Nothing of the widget nor of what it holds lies in the part of the canvas painted:
    // only the textures it shows are noted, as they are shown wherever they are.
    const bool draws = c.reachesLimit(own);
    // Outside the limit the recursion goes on only to gather external images; with collecting off
    // there is nothing left to do.
    if (!draws && !collecting_) return;
    if (draws) {
        // Set anew for each widget, since siblings painted before have left their own clip behind.
        c.setClip(own);
        paintKind(w, c, r, own, m);
    } else {
        noteImage(w, r, own);
    }

    // The client rectangle is relative to the widget, so it is moved by r before it limits the
    // children.
    const Rect client = w.getClientRect();
    const Rect clientClip = own.intersect(Rect(r.x + client.x, r.y + client.y, client.width, client.height));
    if (!clientClip.empty()) {
        const Point offset(client.x, client.y);
        for (const auto& child : w.children_) {
            // With the parent at (50, 40), the client corner at (4, 24), the child at (10, 5) and
            // a scroll of (0, 30), the child lands at (64, 39). The client area starts at y 64, so
            // the clip hides the 25 pixels scrolled above it.
            paint(*child, c, ((child->getPosition() + at) + offset) - w.scroll_, clientClip, m);
        }
    }
    // Components are placed from the widget's corner, with neither client offset nor scroll, and
    // are clipped to the whole widget: they stay put while the children scroll, and lie over them.
    for (const auto& part : w.components_) {
        // Overlay parts are passed over, so they are not cut to their owner's clip here.
        if (!part->isOverlay()) paint(*part, c, part->getPosition() + at, own, m);
    }
    if (draws && !w.getEnabled()) {
        // Children and components have narrowed the clip, so it is set back first. Coming last,
        // the veil dims them along with the widget.
        c.setClip(own);
        c.fillRect(r, fade(getSkin(w.getSkinTypeName()).disabledVeil, w.getEffectiveOpacity()));
    }
}

// Stands in for paintKind() where nothing is drawn, so the kinds and rectangles must match the
// ones used there; otherwise a texture would shift or vanish depending on which part of the layer
// is painted.
void SheetPainter::noteImage(const Widget& w, const Rect& r, const Rect& clip) {
    const std::string& kind = w.getClass();
    const std::string* name = nullptr;
    Rect dest = r;
    if (kind == "Image") {
        name = &static_cast<const Image&>(w).getImageName();
    } else if (kind == "Button") {
        name = &static_cast<const Button&>(w).getImageName();
        dest = inset(r, 2);  // as paintKind draws it
    } else if (kind == "ListImageItem") {
        name = &static_cast<const ListImageItem&>(w).getImageName();
    }
    // A picture the image source can supply is not external. Without a source every named image
    // is.
    if (!collecting_ || !name || name->empty() || (images_ && images_->getImage(*name))) return;
    noteExternal(w, *name, dest, clip, w.getEffectiveOpacity());
}

void SheetPainter::noteExternal(const Widget& w, const std::string& name, const Rect& dest, const Rect& clip,
                                float opacity) {
    if (!collecting_) return;
    ExternalImage e;
    // The note holds a bare pointer to the widget, so notes must be cleared before the widget is
    // destroyed.
    e.widget = &w;
    e.name = name;
    e.rect = dest;
    // The clip is cut to the image's own rectangle, which may be smaller than the widget, as with
    // a button's inset picture.
    e.clip = clip.intersect(dest);
    e.opacity = opacity;
    external_.push_back(e);
}

// Has to list the same kinds for which paintKind() asks isHovered(); a kind added there belongs
// here too. The same goes for showsPress() with isPressed(), and for showsFocus() with the
// keyboard listener test.
bool SheetPainter::showsHover(const Widget& w) {
    const std::string& kind = w.getClass();
    return kind == "Button" || kind == "CheckBox" || kind == "RadioButton" || kind == "ComboBox" ||
           kind == "ListTextItem" || kind == "ListImageItem";
}

bool SheetPainter::showsPress(const Widget& w) { return w.getClass() == "Button"; }

bool SheetPainter::showsFocus(const Widget& w) { return w.getClass() == "TextBox" || w.getClass() == "TextArea"; }

// Compares field by field to give the map a strict order. std::less is used because a plain <
// between pointers to unrelated objects has no guaranteed order. A NaN would break the ordering,
// so paintImage() lets only finite values through.
bool SheetPainter::ScaledKey::operator<(const ScaledKey& o) const {
    if (picture != o.picture) return std::less<const Bitmap*>()(picture, o.picture);
    if (x != o.x) return x < o.x;
    if (y != o.y) return y < o.y;
    if (width != o.width) return width < o.width;
    if (height != o.height) return height < o.height;
    return border < o.border;
}

// The byte count must be reset together with the map. Pointers handed out by scaled() are dangling
// afterwards.
void SheetPainter::dropCaches() {
    scaled_.clear();
    scaledBytes_ = 0;
}

// The first call for a key records it and returns null, the second builds the bitmap, and later
// ones reuse it. An empty box marks an entry that was seen but not built. Position is part of the
// key, so a picture that moves within the canvas starts over as a new entry.
const ScaledBitmap* SheetPainter::scaled(const Bitmap& picture, const Rect& dest, float border) {
    const ScaledKey key{&picture, dest.x, dest.y, dest.width, dest.height, border};
    auto found = scaled_.find(key);
    if (found == scaled_.end()) {
        // Noted the first time only: a picture whose rectangle changes from frame to frame (a
        // window being sized) is not worth keeping.
        found = scaled_.emplace(key, ScaledEntry{}).first;
    } else if (found->second.bitmap.box.empty()) {
        found->second.bitmap = scaleBitmap(picture, dest, border);
        scaledBytes_ += found->second.bitmap.bytes();
    }
    // A running count serves as the time of use: the smallest number is the entry unused for
    // longest.
    found->second.lastUse = ++uses_;
    // The least recently drawn go first, never the one drawn now.
    while ((scaledBytes_ > kScaledBytes || scaled_.size() > kScaledEntries) && scaled_.size() > 1) {
        // The loop runs only with more than one entry, so there is always another besides found
        // and oldest cannot stay at end(). With 257 entries one goes; over the byte limit, entries
        // go until the total fits or only found is left.
        auto oldest = scaled_.end();
        for (auto it = scaled_.begin(); it != scaled_.end(); ++it) {
            if (it != found && (oldest == scaled_.end() || it->second.lastUse < oldest->second.lastUse)) oldest = it;
        }
        // The size has to be read before the erase destroys the bitmap.
        scaledBytes_ -= oldest->second.bitmap.bytes();
        scaled_.erase(oldest);
    }
    // The pointer stays good until a later call evicts the entry or the caches are dropped, so it
    // is to be used at once and not stored.
    return found->second.bitmap.box.empty() ? nullptr : &found->second.bitmap;
}

// Draws the laid-out lines from the top down, moving y by each line's height. The caret flag may
// be set only for a real TextBox, as the code casts to that type.
void SheetPainter::paintText(const TextUser& t, Canvas& c, const Rect& r, float opacity, bool caret) {
    const TextLayout& layout = t.getTextLayout();
    Rect area = t.getTextRect();
    area.x += r.x;
    area.y += r.y;
    float y = area.y;
    // In an area 30 high a layout of 18 starts 6 lower when centred and 12 lower at the bottom.
    // Top alignment adds nothing.
    if (t.getVerticalTextAlignment() == VerticalTextAlignment::Center) y += (area.height - layout.height) / 2;
    if (t.getVerticalTextAlignment() == VerticalTextAlignment::Bottom) y += area.height - layout.height;
    y = std::floor(y);
    // A focused box whose text runs past its right edge scrolls so the caret stays in view.
    float scroll = 0;
    float caretWidth = 0;
    if (caret) {
        const auto* box = static_cast<const TextBox*>(&t);
        std::u32string before = decodeUtf8(t.getText());
        // The cursor counts code points, hence the decoding. The minimum keeps resize() from
        // padding the string when the text has become shorter than the cursor index.
        before.resize(std::min(before.size(), box->getCursorIndex()));
        caretWidth = fonts_.getTextWidth(before, t.getDefaultFont());
        // In an area 100 wide a caret at 130 gives a scroll of 32 and is drawn at 98, inside the
        // right edge. A caret at 60 gives a negative value, which the maximum turns into no
        // scroll.
        scroll = std::max(0.0f, caretWidth - (area.width - 2));
    }
    for (const TextLine& line : layout.lines) {
        float x = area.x - scroll;
        if (t.getHorizontalTextAlignment() == HorizontalTextAlignment::Center) x += (area.width - line.width) / 2;
        if (t.getHorizontalTextAlignment() == HorizontalTextAlignment::Right) x += area.width - line.width;
        x = std::floor(x);
        int baseline = static_cast<int>(y + line.ascender);
        for (const TextRun& run : line.runs) {
            // The pen starts again from the layout's place for each run, so rounding does not add
            // up from one run to the next.
            int pen = static_cast<int>(x + run.x);
            ColourValue colour = fade(run.colour, opacity);
            for (char32_t cp : run.text) {
                const GlyphBitmap& g = fonts_.getGlyph(run.font, cp);
                c.drawGlyph(g, pen, baseline, colour);
                pen += g.advance;
            }
        }
        y += line.height;
    }
    if (caret) {
        // Drawn apart from the lines, so an empty box shows its caret as well.
        float lineHeight = fonts_.getLineHeight(t.getDefaultFont());
        float cx = area.x + caretWidth - scroll;
        float cy = t.getVerticalTextAlignment() == VerticalTextAlignment::Top ? area.y
                                                                              : area.y + (area.height - lineHeight) / 2;
        c.fillRect(Rect(std::floor(cx), std::floor(cy), 1, lineHeight), fade(t.getDefaultColor(), opacity));
    }
}

// The border is passed on to the scaling, and only the Image kind supplies one; the other callers
// leave it at 0.
void SheetPainter::paintImage(const Widget& w, const std::string& name, Canvas& c, const Rect& dest,
                              const Rect& clip, float opacity, float border) {
    if (name.empty()) return;
    const Bitmap* pic = images_ ? images_->getImage(name) : nullptr;
    if (!pic) {
        noteExternal(w, name, dest, clip, opacity);
        return;
    }
    // This check must come before scaled(): a new bitmap may sit at the address of a freed one and
    // would match its old key. Asking after getImage() also catches a change made by that call.
    if (images_->getGeneration() != generation_) {
        dropCaches();
        generation_ = images_->getGeneration();
    }
    const float area = dest.width * dest.height;
    // Infinite or NaN values must not reach the ordered cache key or the size test.
    const bool finite = std::isfinite(dest.x) && std::isfinite(dest.y) && std::isfinite(area) && std::isfinite(border);
    // Only a large share drawn is worth a picture kept: a small part painted again is scaled
    // as it is drawn. Each is held to a quarter of the store, so a huge rectangle is drawn
    // part by part instead.
    const float drawn = static_cast<float>(c.pictureArea(dest).area());
    // A picture of 800 by 600 covers 480000 pixels, so at least 120000 must be drawn; its estimate
    // of 1936836 bytes is well under the quarter store of 33554432. One of 4000 by 3000 comes to
    // 48084036 and is never kept.
    const bool keep = finite && drawn >= kScaledArea && drawn >= area / 4 &&
                      (dest.width + 3) * (dest.height + 3) * 4 <= kScaledBytes / 4;
    // Null also on the first drawing into a rectangle, which therefore takes the direct path
    // below.
    if (const ScaledBitmap* once = keep ? scaled(*pic, dest, border) : nullptr) {
        c.drawScaled(*once, opacity);
    } else {
        c.drawBitmap(*pic, dest, opacity, border);
    }
}

// Chooses the drawing by the exact class name, and the casts rely on that name matching the real
// type. An unknown name draws nothing, though paint() still goes on to its children. The canvas
// clip is already set; the clip parameter serves only for noting external images.
void SheetPainter::paintKind(const Widget& w, Canvas& c, const Rect& r, const Rect& clip, const GUIManager* m) {
    const Skin& skin = getSkin(w.getSkinTypeName());
    const float o = w.getEffectiveOpacity();
    const std::string& kind = w.getClass();
    const Widget* parent = w.getParent();
    Sheet* sheet = w.getSheet();

    if (kind == "Window" || kind == "Panel") {
        c.fillGradient(r, fade(skin.frameTop, o), fade(skin.frameBottom, o));
        c.drawFrame(r, fade(skin.border, o));
        if (kind == "Window" && static_cast<const Window&>(w).getResizable()) {
            // The resize grip is a triangle with legs of 7 pixels, set 3 pixels in from the bottom
            // right corner.
            Point corner(r.right() - 3, r.bottom() - 3);
            c.fillTriangle(corner, corner - Point(7, 0), corner - Point(0, 7), fade(skin.border, o));
        }
        return;
    }
    if (kind == "TitleBar") {
        c.fillGradient(r, fade(skin.titleTop, o), fade(skin.titleBottom, o));
        paintText(static_cast<const TextUser&>(w), c, r, o, false);
        return;
    }
    if (kind == "Label") {
        if (skin.fillsLabels) c.fillRect(r, fade(skin.field, o));
        paintText(static_cast<const TextUser&>(w), c, r, o, false);
        return;
    }
    if (kind == "Image") {
        const auto& image = static_cast<const Image&>(w);
        paintImage(w, image.getImageName(), c, r, clip, o, image.getImageBorder());
        return;
    }
    if (kind == "Button") {
        // A button looks different by its parent: a scroll bar's slider or arrow, a title bar's
        // cross, or a combo box's drop arrow. The cast yields null for no parent or another type.
        auto* bar = dynamic_cast<const ScrollBar*>(parent);
        bool slider = bar && bar->getSlider() == &w;
        ColourValue top = slider ? skin.accent : skin.buttonTop;
        ColourValue bottom = slider ? skin.accent : skin.buttonBottom;
        // Comes after the slider colours, so a slider being held shows the pressed colour too.
        if (isPressed(w, m)) top = bottom = skin.buttonPressed;
        c.fillGradient(r, fade(top, o), fade(bottom, o));
        c.drawFrame(r, fade(skin.border, o));
        // Stays inside the one-pixel frame. A pressed button is by definition also hovered, so
        // this goes over its pressed colour as well.
        if (isHovered(w, m)) c.fillRect(inset(r, 1), fade(skin.buttonHover, o));
        Point mid(r.x + r.width / 2, r.y + r.height / 2);
        float s = std::min(r.width, r.height) * 0.25f;
        ColourValue mark = fade(skin.accent, o);
        if (bar && !slider) {
            bool less = bar->getLessButton() == &w;
            if (bar->isHorizontal()) {
                // The sign of d turns the arrow round by swapping tip and base. On a 16 by 16
                // button s is 4: the less arrow has its tip 4 left of the middle and its base 4
                // right of it.
                float d = less ? -s : s;
                c.fillTriangle(mid + Point(d, 0), mid + Point(-d, -s), mid + Point(-d, s), mark);
            } else {
                float d = less ? -s : s;
                c.fillTriangle(mid + Point(0, d), mid + Point(-s, -d), mid + Point(s, -d), mark);
            }
        } else if (parent && parent->getClass() == "TitleBar") {
            c.drawLine(mid + Point(-s, -s), mid + Point(s, s), fade(ColourValue::White, o), 2);
            c.drawLine(mid + Point(-s, s), mid + Point(s, -s), fade(ColourValue::White, o), 2);
        } else if (parent && parent->getClass() == "ComboBox") {
            c.fillTriangle(mid + Point(-s, -s / 2), mid + Point(s, -s / 2), mid + Point(0, s / 2), mark);
        }
        const auto& button = static_cast<const Button&>(w);
        // The picture covers the marks above and the caption covers the picture. The inset of 2
        // must equal the one in noteImage().
        paintImage(w, button.getImageName(), c, inset(r, 2), clip, o);
        paintText(button, c, r, o, false);
        return;
    }
    if (kind == "CheckBox" || kind == "RadioButton") {
        // A row 30 high gets the full 18 pixel box, 6 from the top; a row 20 high gets 14, 3 from
        // the top.
        float side = std::min(r.height - 6, 18.0f);
        Rect box(r.x + 3, r.y + (r.height - side) / 2, side, side);
        if (kind == "CheckBox") {
            c.fillRect(box, fade(skin.field, o));
            c.drawFrame(box, fade(isHovered(w, m) ? skin.selection : skin.fieldBorder, o));
            if (static_cast<const CheckBox&>(w).getChecked()) {
                // The two strokes share the point (0.42, 0.78) of the side, so the tick has no gap
                // at any size.
                c.drawLine({box.x + side * 0.2f, box.y + side * 0.55f}, {box.x + side * 0.42f, box.y + side * 0.78f},
                           fade(skin.accent, o), 2.5f);
                c.drawLine({box.x + side * 0.42f, box.y + side * 0.78f}, {box.x + side * 0.82f, box.y + side * 0.22f},
                           fade(skin.accent, o), 2.5f);
            }
        } else {
            Point centre(box.x + side / 2, box.y + side / 2);
            // Discs laid over each other make the ring: with a side of 18 the radii are 9, then
            // 7.5, then 4.5 for the dot.
            c.fillCircle(centre, side / 2, fade(isHovered(w, m) ? skin.selection : skin.fieldBorder, o));
            c.fillCircle(centre, side / 2 - 1.5f, fade(skin.field, o));
            if (static_cast<const RadioButton&>(w).getSelected()) c.fillCircle(centre, side / 4, fade(skin.accent, o));
        }
        paintText(static_cast<const TextUser&>(w), c, r, o, false);
        return;
    }
    if (kind == "TextBox" || kind == "TextArea") {
        // A widget without a sheet cannot have the keyboard, so it is drawn unfocused.
        bool focused = sheet && sheet->getKeyboardListener() == &w;
        c.fillRect(r, fade(skin.field, o));
        c.drawFrame(r, fade(focused ? skin.selection : skin.fieldBorder, o));
        // A focused TextArea gets the highlighted frame but no caret.
        paintText(static_cast<const TextUser&>(w), c, r, o, focused && kind == "TextBox");
        return;
    }
    if (kind == "List" || kind == "MenuPanel" || kind == "HScrollBar" || kind == "VScrollBar") {
        c.fillRect(r, fade(skin.field, o));
        if (kind != "HScrollBar" && kind != "VScrollBar") c.drawFrame(r, fade(skin.fieldBorder, o));
        return;
    }
    if (kind == "ListTextItem" || kind == "ListImageItem") {
        const auto& item = static_cast<const ListItem&>(w);
        // Selection wins over hovering: a selected row looks the same with the pointer on it.
        if (item.getSelected()) c.fillRect(r, fade(skin.selection, o));
        else if (isHovered(w, m)) c.fillRect(r, fade(skin.buttonHover, o));
        if (kind == "ListImageItem") {
            paintImage(w, static_cast<const ListImageItem&>(w).getImageName(), c, r, clip, o);
        }
        paintText(item, c, r, o, false);
        return;
    }
    if (kind == "ComboBox") {
        // Only the field is drawn here; the arrow comes from a Button whose parent is the
        // ComboBox.
        c.fillRect(r, fade(skin.field, o));
        c.drawFrame(r, fade(isHovered(w, m) ? skin.selection : skin.fieldBorder, o));
        paintText(static_cast<const TextUser&>(w), c, r, o, false);
        return;
    }
}

}  // namespace gui
