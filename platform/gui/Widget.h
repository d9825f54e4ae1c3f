#pragma once
// The base of every widget: a named node of the tree with a rectangle, visibility,
// enabled state, skin, opacity and handlers bound to event numbers. Nothing here
// draws: the painter reads the tree, so screens and their tests run without a window.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gui/Events.h"
#include "gui/Geometry.h"

namespace gui {

class Sheet;
class Window;
struct WidgetDesc;

class Widget {
public:
    Widget(std::string className, std::string name);
    virtual ~Widget();
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;

    // The name the screens look the widget up by, and the kind as a class name
    // ("Button", "List", "ListTextItem", ...), compared exactly by the screens.
    const std::string& getName() const { return name_; }
    const std::string& getClass() const { return className_; }

    // --- tree ---
    Widget* getParent() const { return parent_; }
    // Children in order (a window's title bar, a list's scroll bars and a combo
    // box's drop-down are parts of their owner, not children).
    std::vector<Widget*> getChildren() const;
    size_t getNumberOfChildren() const { return children_.size(); }
    // Parts the widget is built from (title bar, scroll bar buttons, drop-down).
    std::vector<Widget*> getComponents() const;
    // Finds a widget of this name among the descendants (children first, depth first,
    // then parts); null when there is none, which is logged with the sheet's and the
    // widget's names unless reportMissing is false (for names that may be absent).
    Widget* findWidget(const std::string& name, bool reportMissing = true) const;
    // The same, also checking the kind; null (and a log line) when the kind differs.
    template <class T>
    T* findWidgetAs(const std::string& name) const;
    // The nearest window at or above this widget; null outside any window.
    Window* getWindow() const;
    // The sheet this widget belongs to; null while detached.
    Sheet* getSheet() const;
    // Whether ancestor is this widget or one of its ancestors (parts included).
    bool isDescendantOf(const Widget* ancestor) const;

    // Creates a child from a description (rectangle multiplied by the GUI scale) and
    // adds it last; throws Exception for an unknown class or a duplicate name.
    Widget* createChild(const WidgetDesc& desc);
    // Adds a widget made elsewhere as the last child; returns it.
    Widget* addChild(std::unique_ptr<Widget> child);
    // Removes and destroys a child. Destruction is deferred while the widget is on a
    // sheet, so a handler may destroy the widget that raised its event.
    void destroyChild(Widget* child);

    // --- geometry (pixels; positions relative to the parent's client area) ---
    Point getPosition() const { return {rect_.x, rect_.y}; }
    Size getSize() const { return {rect_.width, rect_.height}; }
    float getWidth() const { return rect_.width; }
    float getHeight() const { return rect_.height; }
    Rect getRect() const { return rect_; }
    // Setters raise event 8 (position) or 4 (size) when the value changes.
    void setPosition(const Point& p);
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    void setSize(const Size& s);
    void setSize(float w, float h) { setSize(Size(w, h)); }
    void setWidth(float w) { setSize(Size(w, rect_.height)); }
    void setHeight(float h) { setSize(Size(rect_.width, h)); }
    void setRect(const Rect& r);
    // Top-left corner in viewport pixels.
    Point getScreenPosition() const;
    // Position within the owning window's drawing (the window's top-left is 0, 0).
    Point getTexturePosition() const;
    // Rectangle of the widget in viewport pixels.
    Rect getScreenRect() const;
    // Where children live, in the widget's own coordinates (a window's area below its
    // title bar, a list's area beside its scroll bars).
    virtual Rect getClientRect() const { return {0, 0, rect_.width, rect_.height}; }
    // Offset by which children are scrolled up and left.
    Point getScrollOffset() const { return scroll_; }
    void setScrollOffset(const Point& offset);
    // Scrolls so that a point in client coordinates (unscrolled) comes into view.
    void scrollPointIntoView(const Point& p);
    // Scrolls so that a child's rectangle comes into view.
    void scrollChildIntoView(Widget* child);

    // --- state ---
    bool getVisible() const { return visible_; }
    // Raises event 6 when the visibility changes.
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    // Visible itself and through all its ancestors.
    bool isVisibleInTree() const;
    bool getEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled itself and through all its ancestors; a widget that is not raises nothing.
    bool isEnabledInTree() const;
    // Opacity relative to the parent (0..1).
    float getRelativeOpacity() const { return opacity_; }
    void setRelativeOpacity(float opacity);
    float getEffectiveOpacity() const;
    const std::string& getSkinTypeName() const { return skin_; }
    // Whether the pointer passes through the widget and its children to what lies below
    // (a layer of decorations over other windows).
    bool getPointerPasses() const { return pointerPasses_; }
    void setPointerPasses(bool passes) { pointerPasses_ = passes; }
    // The edges the widget follows when its parent changes size (see WidgetDesc::anchor).
    void setAnchor(const std::string& anchor) { anchor_ = anchor; }
    const std::string& getAnchor() const { return anchor_; }
    virtual void setSkinType(const std::string& skin);
    // Whether the widget takes typed keys when it is the keyboard listener.
    virtual bool getConsumeKeyboardEvents() const { return false; }
    // Asks for the widget to be drawn again.
    void redraw();

    // --- events ---
    // Binds a handler to a widget event (4, 6, 8, 10, 11, 14, 15, 16, 19..22); several
    // handlers of one event run in binding order.
    void addWidgetEventHandler(int event, EventHandler handler);
    // Binds a handler to an event of the widget's kind (0 changed; windows 1 and 2).
    void addKindEventHandler(int event, EventHandler handler);
    // Runs the handlers of a widget event at once; nothing runs while the widget is
    // disabled. args.widget is this widget when not given. True when a handler ran.
    bool fireWidgetEvent(int event, EventArgs args = EventArgs());
    // Runs the handlers of a kind event at once, under the same rule. A change event
    // raised again from inside its own handlers on the same widget is not repeated.
    bool fireKindEvent(int event, EventArgs args = EventArgs());
    bool hasWidgetEventHandlers(int event) const;
    // Unbinds the handlers of a widget event and hands them back in binding order.
    std::vector<EventHandler> takeWidgetEventHandlers(int event);
    // The same for an event of the widget's kind.
    std::vector<EventHandler> takeKindEventHandlers(int event);

    // --- descriptions (sheet files and widgets made in code) ---
    // Takes the kind's own settings from a description (name, class and rectangle are
    // set by the creator).
    virtual void applyDesc(const WidgetDesc& desc);
    // Writes the widget's settings into a description, the reverse of applyDesc.
    virtual void describe(WidgetDesc& desc) const;

    // The deepest visible widget at a viewport point, this one included; null when the
    // point is outside it.
    virtual Widget* hitTest(const Point& screenPoint);
    // Whether this widget is drawn outside its parent's client area (drop-downs).
    virtual bool isOverlay() const { return false; }

    // What the kind itself does when the GUI manager sees a left press on it or a
    // click (press and release on it); runs before the handlers of events 14 and 16.
    virtual void onMousePressed(const Point& screenPoint) { (void)screenPoint; }
    virtual void onMouseClicked() {}
    // Called while the left button is held after a press on this widget and the
    // mouse moves; pressPoint is where the press was.
    virtual void onMouseDragged(const Point& screenPoint, const Point& pressPoint) {
        (void)screenPoint;
        (void)pressPoint;
    }

    // Sets the rectangle without raising events: layout done by the owner (list rows,
    // scroll bar parts) and widgets being made.
    void placeSilently(const Rect& r);

protected:
    virtual void onSizeChanged() {}
    virtual void onChildrenChanged() {}
    // A child was moved or resized.
    virtual void onChildGeometryChanged() {}
    virtual Widget* findDescendant(const std::string& name) const;
    // The parent's size changed by (dx, dy): the widget follows the edges of its anchor.
    void followParent(float dx, float dy);
    Widget* addComponent(std::unique_ptr<Widget> part);
    // Asks for the widget's rectangle to be painted again (and the sheet's revision to move).
    void invalidate();
    // A window straight on the sheet, painted as a layer of its own.
    bool isTopLevelWindow() const;
    void releaseWidget(std::unique_ptr<Widget> widget);
    std::vector<std::unique_ptr<Widget>>& childList() { return children_; }

private:
    friend class Sheet;
    friend class SheetPainter;  // walks the children and parts without copying their lists
    std::string className_;
    std::string name_;
    Widget* parent_ = nullptr;
    std::vector<std::unique_ptr<Widget>> children_;
    std::vector<std::unique_ptr<Widget>> components_;
    Rect rect_;
    Point scroll_;
    bool visible_ = true;
    bool enabled_ = true;
    float opacity_ = 1;
    bool pointerPasses_ = false;
    bool component_ = false;  // placed in the owner's own rectangle, not its client area
    std::string skin_ = "default";
    std::string anchor_;
    std::map<int, std::vector<EventHandler>> widgetHandlers_;
    std::map<int, std::vector<EventHandler>> kindHandlers_;
    int kindEventDepth_ = 0;
};

void logWrongKind(const Widget& found, const std::string& wanted);

template <class T>
T* Widget::findWidgetAs(const std::string& name) const {
    Widget* w = findWidget(name);
    if (!w) return nullptr;
    T* typed = dynamic_cast<T*>(w);
    if (!typed) logWrongKind(*w, typeid(T).name());
    return typed;
}

}  // namespace gui
