/*
 * Keeps a name index, the window order and plain pointers to the focused window, the keyboard
 * listener and the open drop-down in step with the widget tree. Removing a subtree clears whatever
 * points into it, so nothing is left pointing at a freed widget. Repaint requests go to the region
 * of the layer that draws the widget, and hit testing tries the open drop-down, then the windows
 * from the top down, then the other children.
 */
#include "gui/Sheet.h"

#include <algorithm>

#include "gui/Exception.h"
#include "gui/GUIManager.h"
#include "gui/MenuPanel.h"
#include "gui/ComboBox.h"
#include "gui/TextBox.h"
#include "gui/Window.h"

namespace gui {

template <class Visit>
void Sheet::forEachInSubtree(Widget* widget, const Visit& visit) {
    visit(widget);
    for (const auto& child : widget->children_) forEachInSubtree(child.get(), visit);
    for (const auto& part : widget->components_) forEachInSubtree(part.get(), visit);
}

Sheet::Sheet(std::string name, const Size& size) : Widget("Sheet", std::move(name)) {
    placeSilently({0, 0, size.width, size.height});
}

Sheet::~Sheet() {
    if (manager_) manager_->onSheetDestroyed(this);
}

Widget* Sheet::findDescendant(const std::string& name) const {
    auto it = index_.find(name);
    return it == index_.end() ? nullptr : it->second;
}

// Throws at the first name already taken and changes nothing in the index. Unnamed widgets are not
// compared, so a sheet can hold many of them.
void Sheet::checkNamesFree(const Widget* widget) const {
    forEachInSubtree(const_cast<Widget*>(widget), [&](Widget* w) {
        if (!w->getName().empty() && index_.count(w->getName())) {
            throw Exception("widget name '" + w->getName() + "' is already used in sheet '" + getName() + "'");
        }
    });
}

void Sheet::onWidgetAdded(Widget* widget) {
    forEachInSubtree(widget, [&](Widget* w) {
        if (!w->getName().empty()) index_[w->getName()] = w;
        // Only windows directly under the sheet join the order, each on top of those added before
        // it.
        if (w->getClass() == "Window" && w->getParent() == this) zOrder_.push_back(static_cast<Window*>(w));
    });
}

void Sheet::onWidgetRemoved(Widget* widget) {
    forEachInSubtree(widget, [&](Widget* w) {
        auto it = index_.find(w->getName());
        // The entry is erased only if it points to this very widget, so a name held by another
        // widget stays findable.
        if (it != index_.end() && it->second == w) index_.erase(it);
    });
    zOrder_.erase(std::remove_if(zOrder_.begin(), zOrder_.end(),
                                 [&](Window* win) { return win->isDescendantOf(widget); }),
                  zOrder_.end());
    if (focus_ && focus_->isDescendantOf(widget)) focus_ = nullptr;
    if (keyboard_ && keyboard_->isDescendantOf(widget)) keyboard_ = nullptr;
    if (openMenu_ && static_cast<Widget*>(openMenu_)->isDescendantOf(widget)) openMenu_ = nullptr;
    if (manager_) manager_->forgetWidget(widget);
}

void Sheet::onVisibilityChanged(Widget* widget) {
    // A window that is hidden gives up the focus: whatever asks for the focused window (the
    // tutorial's pulse, the Enter key) must not act for one the player no longer sees.
    if (focus_ && !widget->getVisible() && focus_->isDescendantOf(widget)) focus_ = nullptr;
    // A drop-down whose combo box disappears closes with it.
    if (openMenu_ && !widget->getVisible() && static_cast<Widget*>(openMenu_)->isDescendantOf(widget) &&
        widget != openMenu_) {
        // The last condition leaves out a menu that is hidden itself, so only a hidden ancestor
        // closes it here.
        openMenu_->getOwner()->hideDropDownList();
    }
}

Window* Sheet::getWindow(const std::string& name, bool reportMissing) const {
    Widget* w = findWidget(name, reportMissing);
    if (w && w->getClass() != "Window") {
        logWrongKind(*w, "Window");
        return nullptr;
    }
    return static_cast<Window*>(w);
}

std::vector<Window*> Sheet::getWindows() const {
    std::vector<Window*> out;
    for (Widget* w : getChildren()) {
        if (w->getClass() == "Window") out.push_back(static_cast<Window*>(w));
    }
    return out;
}

void Sheet::focusWindow(Window* window) {
    focus_ = window;
    if (window) bringToFront(window);
}

void Sheet::bringToFront(Window* window) {
    auto it = std::find(zOrder_.begin(), zOrder_.end(), window);
    // A window that is not directly under the sheet is not in the order, and the top one needs no
    // move; neither causes a redraw.
    if (it == zOrder_.end() || it + 1 == zOrder_.end()) return;
    zOrder_.erase(it);
    zOrder_.push_back(window);
    touch();
}

void Sheet::setKeyboardListener(Widget* widget) {
    if (widget == keyboard_) return;
    Widget* previous = keyboard_;
    // The new listener is in place before the old text box is told, so a handler that asks for the
    // listener gets the new one.
    keyboard_ = widget;
    touch();
    if (auto* box = dynamic_cast<TextBox*>(previous)) box->notifyTextDone();
}

void Sheet::setOpenMenu(MenuPanel* menu) {
    if (openMenu_ && openMenu_ != menu) {
        MenuPanel* old = openMenu_;
        // Cleared before the old drop-down closes, so a call back into this method meanwhile finds
        // nothing open and does not close it a second time.
        openMenu_ = nullptr;
        old->getOwner()->hideDropDownList();
    }
    openMenu_ = menu;
    touch();
}

// Climbs from the widget to the sheet; the last widget passed, top, ends up as the sheet's direct
// child and decides the layer. A climb that ends anywhere else means the widget is not on this
// sheet.
DirtyRegion* Sheet::layerRegionOf(const Widget& widget, Rect& rect, bool evenIfHidden) {
    const Widget* top = nullptr;
    const Widget* at = &widget;
    bool hidden = false;
    for (; at && at != this; at = at->parent_) {
        if (at->isOverlay()) return nullptr;
        const bool topWindow = at->parent_ == this && at->className_ == "Window";
        if (!at->visible_ && !topWindow && !(at == &widget && evenIfHidden)) hidden = true;
        top = at;
    }
    if (at != this || hidden) return nullptr;
    const Rect screen = widget.getScreenRect();
    if (top && top->className_ == "Window") {
        // A window's region is in the window's own coordinates: a widget at 130, 90 on the screen
        // in a window at 100, 50 is marked at 30, 40.
        const Point origin = top->getScreenPosition();
        rect = Rect(screen.x - origin.x, screen.y - origin.y, screen.width, screen.height);
        return &static_cast<Window*>(const_cast<Widget*>(top))->getDirtyRegion();
    }
    rect = screen;
    return &dirty_;
}

void Sheet::markDirty(const Widget& widget, bool evenIfHidden) {
    if (&widget == this) {
        dirty_.addAll();
        for (Window* window : zOrder_) window->getDirtyRegion().addAll();
        return;
    }
    Rect rect;
    if (DirtyRegion* region = layerRegionOf(widget, rect, evenIfHidden)) region->add(rect);
}

Widget* Sheet::hitTest(const Point& p) {
    if (!getVisible()) return nullptr;
    if (openMenu_ && openMenu_->isVisibleInTree()) {
        if (Widget* hit = openMenu_->hitTest(p)) return hit;
    }
    for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it) {
        if (Widget* hit = (*it)->hitTest(p)) return hit;
    }
    auto children = getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        // The windows were already tried in their stacking order, which the child list does not
        // follow.
        if ((*it)->getClass() == "Window") continue;
        if (Widget* hit = (*it)->hitTest(p)) return hit;
    }
    return nullptr;
}

}  // namespace gui
