/*
 * Implements the widget tree: ownership, geometry, inherited state and event handlers. A parent
 * owns its children and parts, while parent_ is a plain pointer back; walking it upwards finds the
 * window and the sheet and combines visibility, enabled state and opacity. A geometry setter
 * updates the rectangle, has the sheet repaint, tells the parent and fires its event last, so
 * handlers see the finished change. On a detached widget the sheet steps are skipped. Removal
 * passes ownership to the sheet, or destroys the widget at once when there is none.
 */
#include "gui/Widget.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "gui/Exception.h"
#include "gui/Log.h"
#include "gui/Root.h"
#include "gui/Sheet.h"
#include "gui/WidgetDesc.h"
#include "gui/WidgetFactory.h"
#include "gui/Window.h"

namespace gui {

Widget::Widget(std::string className, std::string name) : className_(std::move(className)), name_(std::move(name)) {}

Widget::~Widget() = default;

// The list is a snapshot of non-owning pointers: it stays iterable while children are added or
// removed, but an entry lives only as long as its widget.
std::vector<Widget*> Widget::getChildren() const {
    std::vector<Widget*> out;
    out.reserve(children_.size());
    for (const auto& c : children_) out.push_back(c.get());
    return out;
}

std::vector<Widget*> Widget::getComponents() const {
    std::vector<Widget*> out;
    for (const auto& c : components_) out.push_back(c.get());
    return out;
}

Widget* Widget::findDescendant(const std::string& name) const {
    for (const auto& c : children_) {
        if (c->name_ == name) return c.get();
        if (Widget* w = c->findDescendant(name)) return w;
    }
    for (const auto& c : components_) {
        if (c->name_ == name) return c.get();
        if (Widget* w = c->findDescendant(name)) return w;
    }
    return nullptr;
}

Widget* Widget::findWidget(const std::string& name, bool reportMissing) const {
    // The search includes the widget itself, before any descendant. The cast lets a const lookup
    // hand out a widget that can be changed.
    if (name_ == name) return const_cast<Widget*>(this);
    Widget* found = findDescendant(name);
    if (!found && reportMissing) {
        Sheet* sheet = getSheet();
        reportMissingWidget(sheet ? sheet->getName() : std::string(), name_, name);
    }
    return found;
}

void logWrongKind(const Widget& found, const std::string& wanted) {
    logMessage("widget '" + found.getName() + "' is a " + found.getClass() + ", not the kind asked for (" + wanted +
               ")");
}

Window* Widget::getWindow() const {
    for (const Widget* w = this; w; w = w->parent_) {
        // The class name stands in for a type test, so a widget carrying the name "Window" must
        // really be a Window for this cast to hold.
        if (w->className_ == "Window") return static_cast<Window*>(const_cast<Widget*>(w));
    }
    return nullptr;
}

Sheet* Widget::getSheet() const {
    const Widget* w = this;
    while (w->parent_) w = w->parent_;
    // The root of the tree counts only when it is a sheet; a detached tree gives null, which
    // callers use to skip repainting and notices.
    return w->className_ == "Sheet" ? static_cast<Sheet*>(const_cast<Widget*>(w)) : nullptr;
}

bool Widget::isDescendantOf(const Widget* ancestor) const {
    for (const Widget* w = this; w; w = w->parent_) {
        if (w == ancestor) return true;
    }
    return false;
}

Widget* Widget::createChild(const WidgetDesc& desc) {
    return addChild(createWidget(desc, Root::getSingleton().getGUIScale()));
}

Widget* Widget::addChild(std::unique_ptr<Widget> child) {
    if (!child) return nullptr;
    // Names are checked before anything is linked, so a throw here leaves the tree unchanged.
    if (Sheet* sheet = getSheet()) sheet->checkNamesFree(child.get());
    child->parent_ = this;
    children_.push_back(std::move(child));
    // Taken after the move because child is empty by now. The widget itself stays at its address
    // even when the vector grows.
    Widget* added = children_.back().get();
    onChildrenChanged();
    if (Sheet* sheet = getSheet()) sheet->onWidgetAdded(added);
    added->invalidate();
    return added;
}

// The part must not be null. Its flag makes getScreenPosition place it in the owner's whole
// rectangle, unaffected by the client area and scrolling.
Widget* Widget::addComponent(std::unique_ptr<Widget> part) {
    part->parent_ = this;
    part->component_ = true;
    components_.push_back(std::move(part));
    return components_.back().get();
}

void Widget::destroyChild(Widget* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
    // Only direct children are destroyed; for a deeper descendant, a part or null nothing happens.
    if (it == children_.end()) return;
    // Must come before the removal, since the sheet is found through the parent link.
    child->invalidate();  // where it was drawn
    // Moving the widget out first keeps erase from destroying it before the sheet is told.
    std::unique_ptr<Widget> owned = std::move(*it);
    children_.erase(it);
    onChildrenChanged();
    releaseWidget(std::move(owned));
}

void Widget::releaseWidget(std::unique_ptr<Widget> widget) {
    if (Sheet* sheet = getSheet()) {
        // The widget still has its parent link during this notice; it is cut afterwards, before
        // the sheet takes ownership.
        sheet->onWidgetRemoved(widget.get());
        widget->parent_ = nullptr;
        sheet->bury(std::move(widget));
    }
    // Off any sheet nobody can be inside its handlers through the GUI, so it goes now.
}

void Widget::setPosition(const Point& p) {
    if (p == getPosition()) return;
    // A top-level window is a layer of its own: moving it moves the layer, and nothing in it
    // or below it is painted again.
    const bool layer = isTopLevelWindow();
    if (layer) {
        if (Sheet* sheet = getSheet()) sheet->touch();
    } else {
        invalidate();  // where it was
    }
    rect_.x = p.x;
    rect_.y = p.y;
    if (!layer) invalidate();
    // Only children report to the parent; a part that moves does not.
    if (parent_ && !component_) parent_->onChildGeometryChanged();
    fireWidgetEvent(WIDGET_EVENT_POSITION_CHANGED);
}

void Widget::setSize(const Size& s) {
    // Negative sizes become zero before the comparison, so setting -5 on a zero width counts as no
    // change.
    Size clamped(std::max(0.0f, s.width), std::max(0.0f, s.height));
    if (clamped == getSize()) return;
    // The deltas need the old size, so they are taken before the rectangle is overwritten.
    const float dx = clamped.width - rect_.width, dy = clamped.height - rect_.height;
    invalidate();  // where it was
    rect_.width = clamped.width;
    rect_.height = clamped.height;
    // Runs before the children follow, so a derived class has updated what depends on the size by
    // the time they move.
    onSizeChanged();
    for (auto& child : children_) child->followParent(dx, dy);
    invalidate();
    if (parent_ && !component_) parent_->onChildGeometryChanged();
    fireWidgetEvent(WIDGET_EVENT_SIZE_CHANGED);
}

// Up to two events result, position first; its handlers still see the old size.
void Widget::setRect(const Rect& r) {
    setPosition(r.position());
    setSize(r.size());
}

void Widget::followParent(float dx, float dy) {
    if (anchor_.empty()) return;
    bool left = false, right = false, top = false, bottom = false, centre = false;
    std::istringstream words(anchor_);
    for (std::string w; words >> w;) {
        // Words may come in any order and unknown ones are ignored. "centre" serves both axes,
        // each of which uses it only if neither of its own edges is named.
        left |= w == "left", right |= w == "right", top |= w == "top", bottom |= w == "bottom";
        centre |= w == "centre";
    }
    // One axis: both edges stretch the widget, the far edge moves it along, the middle
    // moves it by half.
    auto follow = [centre](bool nearEdge, bool farEdge, float delta, float& at, float& length) {
        // When the parent grows by 30, both edges widen the widget by 30, the far edge alone moves
        // it by 30, and the centre moves it by 15. With the near edge alone, or no match, it stays
        // put.
        if (nearEdge && farEdge) length += delta;
        else if (farEdge) at += delta;
        else if (!nearEdge && centre) at += std::floor(delta / 2);
    };
    // Worked out on a copy and applied through the setters, so the widget's own children follow in
    // turn and events are raised.
    Rect r = rect_;
    follow(left, right, dx, r.x, r.width);
    follow(top, bottom, dy, r.y, r.height);
    setPosition(r.position());
    setSize(r.size());
}

// Unlike setRect, this neither tells the parent nor moves the children by their anchors;
// onSizeChanged still runs when the size differs.
void Widget::placeSilently(const Rect& r) {
    if (r == rect_) return;
    bool resized = r.size() != getSize();
    invalidate();  // where it was
    rect_ = r;
    if (resized) onSizeChanged();
    invalidate();
}

Point Widget::getScreenPosition() const {
    Point p = getPosition();
    // With the parent at (100, 50) on screen, its client area at (0, 20) and a scroll of (0, 30),
    // a child at (10, 40) lands at (110, 80). A part at the same position lands at (110, 90).
    if (parent_ && !component_) {
        Rect client = parent_->getClientRect();
        p = p + parent_->getScreenPosition() + Point(client.x, client.y) - parent_->scroll_;
    } else if (parent_) {
        p = p + parent_->getScreenPosition();
    }
    return p;
}

Point Widget::getTexturePosition() const {
    Window* window = getWindow();
    Point p = getScreenPosition();
    // Outside any window the screen position is returned unchanged.
    return window ? p - window->getScreenPosition() : p;
}

Rect Widget::getScreenRect() const { return {getScreenPosition(), getSize()}; }

void Widget::setScrollOffset(const Point& offset) {
    if (offset == scroll_) return;
    scroll_ = offset;
    invalidate();
}

void Widget::scrollPointIntoView(const Point& p) {
    Rect client = getClientRect();
    Point offset = scroll_;
    // Each axis moves by the least that is needed. With a client height of 100 and no scroll, a
    // point at y 130 gives an offset of 30, and one at y 60 changes nothing.
    if (p.x < offset.x) offset.x = p.x;
    else if (p.x > offset.x + client.width) offset.x = p.x - client.width;
    if (p.y < offset.y) offset.y = p.y;
    else if (p.y > offset.y + client.height) offset.y = p.y - client.height;
    setScrollOffset(Point(std::max(0.0f, offset.x), std::max(0.0f, offset.y)));
}

void Widget::scrollChildIntoView(Widget* child) {
    if (!child || child->parent_ != this) return;
    Rect r = child->getRect();
    // The far corner goes first so that the top left wins when the child is larger than the client
    // area.
    scrollPointIntoView({r.right(), r.bottom()});
    scrollPointIntoView({r.x, r.y});
}

void Widget::setVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    if (Sheet* sheet = getSheet()) {
        // The sheet is told after the flag has changed, so it sees the new state.
        sheet->onVisibilityChanged(this);
        sheet->touch();
        // A top-level window's layer is shown or hidden as it is.
        if (!isTopLevelWindow()) sheet->markDirty(*this, true);
    }
    fireWidgetEvent(WIDGET_EVENT_VISIBLE_CHANGED);
}

bool Widget::isVisibleInTree() const {
    for (const Widget* w = this; w; w = w->parent_) {
        if (!w->visible_) return false;
    }
    return true;
}

void Widget::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    invalidate();
}

bool Widget::isEnabledInTree() const {
    for (const Widget* w = this; w; w = w->parent_) {
        if (!w->enabled_) return false;
    }
    return true;
}

void Widget::setRelativeOpacity(float opacity) {
    opacity = std::min(1.0f, std::max(0.0f, opacity));
    if (opacity == opacity_) return;
    opacity_ = opacity;
    invalidate();
}

float Widget::getEffectiveOpacity() const {
    float o = 1;
    // Opacities multiply along the path: 0.5 inside a parent of 0.5 gives 0.25.
    for (const Widget* w = this; w; w = w->parent_) o *= w->opacity_;
    return o;
}

void Widget::setSkinType(const std::string& skin) {
    if (skin == skin_) return;
    skin_ = skin;
    invalidate();
}

void Widget::redraw() { invalidate(); }

// Finds the sheet through the parents, so it must be called while the widget is still linked;
// detached, it does nothing.
void Widget::invalidate() {
    if (Sheet* sheet = getSheet()) {
        sheet->touch();
        sheet->markDirty(*this);
    }
}

bool Widget::isTopLevelWindow() const {
    // A window nested inside another window does not count, only one directly on the sheet.
    return parent_ && parent_->className_ == "Sheet" && className_ == "Window";
}

void Widget::addWidgetEventHandler(int event, EventHandler handler) {
    // Empty handlers are dropped here, so runHandlers can call each entry without testing it.
    if (handler) widgetHandlers_[event].push_back(std::move(handler));
}

void Widget::addKindEventHandler(int event, EventHandler handler) {
    if (handler) kindHandlers_[event].push_back(std::move(handler));
}

bool Widget::hasWidgetEventHandlers(int event) const {
    auto it = widgetHandlers_.find(event);
    return it != widgetHandlers_.end() && !it->second.empty();
}

std::vector<EventHandler> Widget::takeWidgetEventHandlers(int event) {
    auto it = widgetHandlers_.find(event);
    if (it == widgetHandlers_.end()) return {};
    // Moved out before the entry is erased, so the handlers survive and hasWidgetEventHandlers
    // reports false afterwards.
    std::vector<EventHandler> taken = std::move(it->second);
    widgetHandlers_.erase(it);
    return taken;
}

std::vector<EventHandler> Widget::takeKindEventHandlers(int event) {
    auto it = kindHandlers_.find(event);
    if (it == kindHandlers_.end()) return {};
    std::vector<EventHandler> taken = std::move(it->second);
    kindHandlers_.erase(it);
    return taken;
}

namespace {
bool runHandlers(const std::map<int, std::vector<EventHandler>>& table, int event, const EventArgs& args) {
    auto it = table.find(event);
    if (it == table.end() || it->second.empty()) return false;
    // A copy, so handlers may bind more handlers or destroy the widget meanwhile.
    std::vector<EventHandler> handlers = it->second;
    for (const auto& h : handlers) h(args);
    return true;
}
}  // namespace

bool Widget::fireWidgetEvent(int event, EventArgs args) {
    // Ancestors count too, so disabling one container silences the events of everything below it.
    if (!isEnabledInTree()) return false;
    args.event = event;
    // A caller may name another widget as the source; this one is only the default.
    if (!args.widget) args.widget = this;
    return runHandlers(widgetHandlers_, event, args);
}

bool Widget::fireKindEvent(int event, EventArgs args) {
    if (!isEnabledInTree()) return false;
    // A change handler that sets the same value again would otherwise recurse forever.
    if (event == KIND_EVENT_CHANGED && kindEventDepth_ > 0) return false;
    args.event = event;
    if (!args.widget) args.widget = this;
    if (event == KIND_EVENT_CHANGED) ++kindEventDepth_;
    // Lowers the counter on every way out, including a handler that throws; otherwise later change
    // events would stay blocked.
    struct Depth {
        Widget* w;
        bool counted;
        ~Depth() {
            if (counted) --w->kindEventDepth_;
        }
    } depth{this, event == KIND_EVENT_CHANGED};
    return runHandlers(kindHandlers_, event, args);
}

// Members are written directly, so applying a description raises no events and asks for no
// repaint.
void Widget::applyDesc(const WidgetDesc& desc) {
    visible_ = desc.visible;
    enabled_ = desc.enabled;
    opacity_ = desc.opacity;
    skin_ = desc.skin;
    pointerPasses_ = desc.pointerPasses;
    anchor_ = desc.anchor;
}

void Widget::describe(WidgetDesc& desc) const {
    desc.className = className_;
    desc.name = name_;
    desc.rect = rect_;
    desc.skin = skin_;
    desc.visible = visible_;
    desc.enabled = enabled_;
    desc.opacity = opacity_;
    desc.pointerPasses = pointerPasses_;
    desc.anchor = anchor_;
}

Widget* Widget::hitTest(const Point& screenPoint) {
    // Either condition excludes the whole subtree, since neither parts nor children are tried.
    if (!visible_ || pointerPasses_) return nullptr;
    Rect screen = getScreenRect();
    if (!screen.contains(screenPoint)) return nullptr;
    // Parts are tried before children, and both lists run backwards, so where siblings overlap the
    // one added last is hit.
    for (auto it = components_.rbegin(); it != components_.rend(); ++it) {
        if ((*it)->isOverlay()) continue;
        if (Widget* hit = (*it)->hitTest(screenPoint)) return hit;
    }
    Rect client = getClientRect();
    Rect clientScreen(screen.x + client.x, screen.y + client.y, client.width, client.height);
    // Children count only inside the client area, so one scrolled out of view cannot be hit
    // although its own rectangle contains the point.
    if (clientScreen.contains(screenPoint)) {
        for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
            if (Widget* hit = (*it)->hitTest(screenPoint)) return hit;
        }
    }
    return this;
}

}  // namespace gui
