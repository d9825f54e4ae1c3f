/*
 * Adds an optional scroll bar to a container. updateScroll measures the visible children, places
 * the bar and sets its position, and the bar's listener turns that position back into the
 * children's offset.
 */
#include "gui/Panel.h"

#include <algorithm>
#include <memory>

namespace gui {

namespace {
constexpr float kBarWidth = 16;
}  // namespace

void Panel::setScrollable() {
    if (bar_) return;
    bar_ = static_cast<VScrollBar*>(addComponent(std::make_unique<VScrollBar>(getName() + ".VScroll")));
    bar_->setVisible(false);
    bar_->setPositionListener([this] {
        const float overflow = std::max(0.0f, contentHeight() - getHeight());
        setScrollOffset(Point(0, bar_->getPercentage() * overflow));
    });
    updateScroll();
}

float Panel::contentHeight() const {
    float bottom = 0;
    for (Widget* child : getChildren())
        if (child->getVisible()) bottom = std::max(bottom, child->getRect().bottom());
    return bottom;
}

void Panel::updateScroll() {
    if (!bar_) return;
    const float content = contentHeight(), view = getHeight();
    bar_->placeSilently(Rect(std::max(0.0f, getWidth() - kBarWidth), 0, kBarWidth, view));
    // Leaving here also keeps content - view, the divisor below, above zero.
    if (content <= view + 0.5f) {
        bar_->setVisible(false);
        setScrollOffset(Point(0, 0));
        return;
    }
    bar_->setVisible(true);
    bar_->setButtonShare(view / content);
    // Content of 500 in a view of 200, scrolled by 150, gives 150 / 300 = 0.5, which the listener
    // turns back into 150. An offset past a new, shorter end is first cut to that end.
    bar_->setPercentage(std::min(getScrollOffset().y, content - view) / (content - view));
}

void Panel::scrollByWheel(float change) {
    if (!bar_ || !bar_->getVisible()) return;
    change > 0 ? bar_->scrollUp() : bar_->scrollDown();
}

void Panel::applyDesc(const WidgetDesc& desc) {
    Widget::applyDesc(desc);
    if (desc.scrollable) setScrollable();
}

void Panel::describe(WidgetDesc& desc) const {
    Widget::describe(desc);
    desc.scrollable = getScrollable();
}

}  // namespace gui
