/*
 * Builds a window from nested components: the window adds a title bar, which adds a close button
 * that hides the window. A size change of the window lays out the bar again, and one of the bar
 * places the button again. Both drags rest on what the press before them stored: a grab offset for
 * moving, a flag and the starting size for resizing.
 */
#include "gui/Window.h"

#include <algorithm>
#include <cmath>

#include "gui/Button.h"
#include "gui/Root.h"
#include "gui/Sheet.h"
#include "gui/WidgetDesc.h"

namespace gui {

namespace {
class CloseButton : public Button {
public:
    CloseButton(std::string name, Window* window) : Button(std::move(name)), window_(window) {}
    void onMouseClicked() override { window_->hide(); }

private:
    Window* window_;
};
}  // namespace

TitleBar::TitleBar(std::string name, Window* window) : TextUser("TitleBar", std::move(name)), window_(window) {
    close_ = addComponent(std::make_unique<CloseButton>(window->getName() + ".CloseButton", window));
}

void TitleBar::onSizeChanged() {
    TextUser::onSizeChanged();
    // A square with a margin of 3: a bar 26 high gives a side of 20. Under a height of 6 the side
    // stays 0 instead of going negative.
    float side = std::max(0.0f, getHeight() - 6);
    close_->placeSilently({getWidth() - side - 3, 3, side, side});
}

Rect TitleBar::getTextRect() const {
    // Beside a button 20 wide the text ends 26 before the bar's right edge, 3 short of the button.
    const float right = close_ && close_->getVisible() ? close_->getWidth() + 6 : 4;
    return {6, 0, std::max(0.0f, getWidth() - 6 - right), getHeight()};
}

void TitleBar::onMousePressed(const Point& p) { grabOffset_ = p - window_->getScreenPosition(); }

void TitleBar::onMouseDragged(const Point& p, const Point&) {
    // Pointer positions are on the screen, the window's position is relative to this origin. With
    // the origin at (100, 60) and a grab offset of (10, 5), a pointer at (150, 115) puts the
    // window at (40, 50).
    Point parentOrigin = window_->getScreenPosition() - window_->getPosition();
    window_->setPosition(p - grabOffset_ - parentOrigin);
}

Window::Window(std::string name) : Widget("Window", std::move(name)) {
    // The Widget base is complete here, so the title bar's constructor can already read the
    // window's name.
    titleBar_ = static_cast<TitleBar*>(addComponent(std::make_unique<TitleBar>(getName() + ".TitleBar", this)));
    titleBar_->setHorizontalTextAlignment(HorizontalTextAlignment::Left);
}

void Window::layoutTitleBar() {
    titleBar_->placeSilently({0, 0, getWidth(), titleBarHeight_});
}

void Window::onSizeChanged() { layoutTitleBar(); }

void Window::setTitleBarText(const std::string& text, const std::string& font, const ColourValue& colour) {
    titleBar_->setText(text, font, colour);
}

void Window::setTitleBarText(const std::string& text) { titleBar_->setText(text); }
std::string Window::getTitleBarText() const { return titleBar_->getText(); }

void Window::setTitleBarVisible(bool visible) {
    titleBar_->setVisible(visible);
    invalidate();
}

bool Window::getTitleBarVisible() const { return titleBar_->getVisible(); }
void Window::setCloseButtonVisible(bool visible) { titleBar_->getCloseButton()->setVisible(visible); }
bool Window::getCloseButtonVisible() const { return titleBar_->getCloseButton()->getVisible(); }

Rect Window::getClientRect() const {
    float top = titleBar_->getVisible() ? titleBarHeight_ : 0.0f;
    return {0, top, getWidth(), std::max(0.0f, getHeight() - top)};
}

void Window::center() {
    Widget* parent = getParent();
    if (!parent) return;
    Rect client = parent->getClientRect();
    // Negative when the window is larger than the parent's client area.
    setPosition({std::floor((client.width - getWidth()) / 2), std::floor((client.height - getHeight()) / 2)});
}

void Window::bringToFront() {
    if (Sheet* sheet = getSheet()) sheet->bringToFront(this);
}

Widget* Window::hitTest(const Point& p) {
    Widget* hit = Widget::hitTest(p);
    // The resize corner belongs to the window itself, above its children.
    if (hit && resizable_) {
        Rect r = getScreenRect();
        // The same corner test as in onMousePressed: the two must agree, or a press caught here
        // starts no resize.
        if (p.x >= r.right() - kResizeGrip && p.y >= r.bottom() - kResizeGrip) return this;
    }
    return hit;
}

void Window::onMousePressed(const Point& p) {
    Rect r = getScreenRect();
    resizing_ = resizable_ && p.x >= r.right() - kResizeGrip && p.y >= r.bottom() - kResizeGrip;
    pressSize_ = getSize();
}

void Window::onMouseDragged(const Point& p, const Point& pressPoint) {
    if (!resizing_) return;
    float minW = 40, minH = titleBarHeight_ + 20;
    // Measured from the press, not from the last drag, so a pointer that went past the minimum and
    // comes back finds the same size again.
    setSize({std::max(minW, pressSize_.width + p.x - pressPoint.x),
             std::max(minH, pressSize_.height + p.y - pressPoint.y)});
}

void Window::applyDesc(const WidgetDesc& desc) {
    Widget::applyDesc(desc);
    titleBarHeight_ = desc.titleBarHeight * Root::getSingleton().getGUIScale();
    titleBar_->setVisible(desc.titleBar);
    titleBar_->getCloseButton()->setVisible(desc.closeButton);
    resizable_ = desc.resizable;
    if (!desc.title.empty()) titleBar_->setText(desc.title);
    titleBar_->setSkinType(desc.skin);
    // A new bar height need not come with a new window size, so onSizeChanged can't be relied on
    // here.
    layoutTitleBar();
}

void Window::describe(WidgetDesc& desc) const {
    Widget::describe(desc);
    desc.titleBar = titleBar_->getVisible();
    desc.closeButton = titleBar_->getCloseButton()->getVisible();
    desc.titleBarHeight = titleBarHeight_;
    desc.title = titleBar_->getText();
    desc.resizable = resizable_;
}

}  // namespace gui
