/*
 * Turns injected mouse and keyboard input into widget events on one active sheet. Mouse calls
 * hit-test the sheet through updateHover and fire at the widget found, while keys go to the
 * sheet's keyboard listener if that is a visible text box. The raw pointers hovered_, pressed_ and
 * lastClicked_ carry state between calls. Handlers may remove widgets, so forgetWidget clears
 * these pointers and the inject methods compare against them before firing again.
 */
#include "gui/GUIManager.h"

#include <algorithm>

#include "gui/ComboBox.h"
#include "gui/List.h"
#include "gui/Panel.h"
#include "gui/MenuPanel.h"
#include "gui/Sheet.h"
#include "gui/TextBox.h"
#include "gui/Window.h"

namespace gui {

GUIManager::GUIManager(const GUIManagerDesc& desc) : desc_(desc) {}

GUIManager::~GUIManager() {
    if (sheet_) sheet_->setGUIManager(nullptr);
}

void GUIManager::setActiveSheet(Sheet* sheet) {
    if (sheet_ == sheet) return;
    if (sheet_) sheet_->setGUIManager(nullptr);
    sheet_ = sheet;
    // These point into the old sheet's tree and must not outlive the switch.
    hovered_ = pressed_ = lastClicked_ = nullptr;
    if (sheet_) {
        sheet_->setGUIManager(this);
        sheet_->touch();
    }
}

void GUIManager::onSheetDestroyed(Sheet* sheet) {
    if (sheet_ == sheet) {
        sheet_ = nullptr;
        hovered_ = pressed_ = lastClicked_ = nullptr;
    }
}

void GUIManager::forgetWidget(Widget* widget) {
    for (Widget** slot : {&hovered_, &pressed_, &lastClicked_}) {
        if (*slot && (*slot)->isDescendantOf(widget)) *slot = nullptr;
    }
}

// Ranges must not overlap, because the lookup tests just one of them; sorting makes its binary
// search valid.
void GUIManager::setSupportedCodePoints(const std::vector<std::pair<char32_t, char32_t>>& ranges) {
    codePoints_ = ranges;
    std::sort(codePoints_.begin(), codePoints_.end());
}

void GUIManager::setSupportedCodePoints(const std::set<char32_t>& codePoints) {
    codePoints_.clear();
    for (char32_t c : codePoints) {
        // The set iterates in ascending order, so neighbours merge: 65, 66, 67, 97 become 65-67
        // and 97-97.
        if (!codePoints_.empty() && codePoints_.back().second + 1 == c) {
            codePoints_.back().second = c;
        } else {
            codePoints_.emplace_back(c, c);
        }
    }
}

bool GUIManager::isSupportedCodePoint(char32_t c) const {
    if (codePoints_.empty()) return true;
    // Finds the first range starting after c; the one before it is the sole candidate. With 32-126
    // and 160-255, c = 130 picks 32-126 and is refused because 130 > 126.
    auto it = std::upper_bound(codePoints_.begin(), codePoints_.end(), std::make_pair(c, U'\U0010FFFF'));
    return it != codePoints_.begin() && std::prev(it)->first <= c && c <= std::prev(it)->second;
}

namespace {
TextBox* typingTarget(Sheet* sheet) {
    if (!sheet) return nullptr;
    auto* box = dynamic_cast<TextBox*>(sheet->getKeyboardListener());
    return box && box->isVisibleInTree() ? box : nullptr;
}

Window* topLevelWindow(Widget* w, Sheet* sheet) {
    for (; w; w = w->getParent()) {
        // A window nested in another is passed over, so the outermost one, directly on the sheet,
        // gets the focus.
        if (w->getParent() == sheet && w->getClass() == "Window") return static_cast<Window*>(w);
    }
    return nullptr;
}
}  // namespace

bool GUIManager::injectChar(char32_t codePoint) {
    TextBox* box = typingTarget(sheet_);
    if (!box || !isSupportedCodePoint(codePoint)) return false;
    return box->typeCharacter(codePoint);
}

bool GUIManager::injectKeyDown(int keyCode) {
    TextBox* box = typingTarget(sheet_);
    return box && box->pressKey(keyCode);
}

bool GUIManager::injectKeyUp(int) { return false; }

Widget* GUIManager::updateHover() {
    Widget* hit = sheet_ ? sheet_->hitTest(cursor_.position_) : nullptr;
    if (hit != hovered_) {
        Widget* old = hovered_;
        // Stored before the events fire: if the leave handler removes the new widget, forgetWidget
        // nulls hovered_, the enter event is skipped and null is returned.
        hovered_ = hit;
        EventArgs args;
        args.position = cursor_.position_;
        if (old) old->fireWidgetEvent(WIDGET_EVENT_MOUSE_LEAVE, args);
        if (hit && hovered_ == hit) hit->fireWidgetEvent(WIDGET_EVENT_MOUSE_ENTER, args);
        if (sheet_) sheet_->touch();
    }
    return hovered_;
}

bool GUIManager::injectMousePosition(float x, float y) {
    Point p(x, y);
    bool moved = p != cursor_.position_;
    cursor_.position_ = p;
    // Drags follow the pressed widget even when the cursor has left it.
    if (pressed_ && moved && pressed_->isEnabledInTree()) pressed_->onMouseDragged(p, pressPoint_);
    Widget* hit = updateHover();
    if (hit && moved) {
        EventArgs args;
        args.position = p;
        hit->fireWidgetEvent(WIDGET_EVENT_MOUSE_MOVE, args);
    }
    return hit != nullptr;
}

bool GUIManager::injectMouseButtonDown(int button) {
    if (!sheet_) return false;
    sheet_->collectGarbage();
    Widget* hit = updateHover();
    // Runs before the early return below, so a press on the bare sheet also closes an open menu; a
    // press inside the menu's owner is left to the owner.
    if (MenuPanel* menu = sheet_->getOpenMenu()) {
        if (!hit || !hit->isDescendantOf(menu->getOwner())) menu->getOwner()->hideDropDownList();
    }
    if (!hit) return false;
    if (button == MB_Left) {
        pressed_ = hit;
        pressPoint_ = cursor_.position_;
    }
    if (Window* window = topLevelWindow(hit, sheet_)) sheet_->focusWindow(window);
    sheet_->setKeyboardListener(hit);
    if (button == MB_Left && hit->isEnabledInTree()) hit->onMousePressed(cursor_.position_);
    EventArgs args;
    args.position = cursor_.position_;
    args.button = button;
    // Uses hovered_ rather than hit, since onMousePressed may have removed the widget, which
    // leaves hovered_ null.
    if (hovered_) hovered_->fireWidgetEvent(WIDGET_EVENT_MOUSE_BUTTON_DOWN, args);
    return true;
}

bool GUIManager::injectMouseButtonUp(int button) {
    if (!sheet_) return false;
    Widget* hit = updateHover();
    EventArgs args;
    args.position = cursor_.position_;
    args.button = button;
    if (hit) hit->fireWidgetEvent(WIDGET_EVENT_MOUSE_BUTTON_UP, args);
    if (button == MB_Left) {
        // Read after the button-up event, so a widget removed by that handler is already null
        // here. A click needs press and release on the same, still hovered widget.
        Widget* down = pressed_;
        pressed_ = nullptr;
        if (down && down == hit && down == hovered_ && down->isEnabledInTree()) {
            lastClicked_ = down;
            down->onMouseClicked();
            // The kind's own action may have removed the widget (forgotten here).
            if (lastClicked_ == down) down->fireWidgetEvent(WIDGET_EVENT_MOUSE_CLICK, args);
        }
        if (sheet_) sheet_->touch();
    }
    return hit != nullptr;
}

bool GUIManager::injectMouseWheelChange(float delta) {
    if (!sheet_) return false;
    Widget* hit = updateHover();
    if (!hit) return false;
    EventArgs args;
    args.position = cursor_.position_;
    args.wheelChange = delta;
    if (hit->fireWidgetEvent(WIDGET_EVENT_MOUSE_WHEEL, args)) return true;
    // Rows nobody bound the wheel on scroll their own list, texts their scrolling panel.
    for (Widget* w = hit; w; w = w->getParent()) {
        if (auto* list = dynamic_cast<List*>(w)) {
            if (list->getVScrollBar()->getVisible() && list->isEnabledInTree()) {
                delta > 0 ? list->getVScrollBar()->scrollUp() : list->getVScrollBar()->scrollDown();
            }
            // The nearest list ends the walk even when it cannot scroll, so a panel around it
            // stays still.
            break;
        }
        if (auto* panel = dynamic_cast<Panel*>(w); panel && panel->getScrollable()) {
            if (panel->isEnabledInTree()) panel->scrollByWheel(delta);
            break;
        }
    }
    return true;
}

}  // namespace gui
