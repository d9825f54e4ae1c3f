/*
 * Turns arrow clicks, track presses and slider drags into one position from 0 to 1. They all end
 * in setPercentage, which clamps the value, lays out the parts, calls the owner's listener and
 * then raises the event. The arrows and the slider are components of the bar and hold a plain
 * pointer back to it.
 */
#include "gui/ScrollBar.h"

#include <algorithm>

#include "gui/Button.h"
#include "gui/WidgetDesc.h"

namespace gui {

namespace {

// The arrow buttons step the bar; the slider follows the mouse while held.
class StepButton : public Button {
public:
    StepButton(std::string name, ScrollBar* bar, bool towardsEnd)
        : Button(std::move(name)), bar_(bar), towardsEnd_(towardsEnd) {}
    void onMouseClicked() override { bar_->stepByButton(towardsEnd_); }

private:
    ScrollBar* bar_;
    bool towardsEnd_;
};

class SliderButton : public Button {
public:
    SliderButton(std::string name, ScrollBar* bar) : Button(std::move(name)), bar_(bar) {}
    void onMousePressed(const Point& p) override {
        Point origin = getScreenPosition();
        // Remembers where on the slider the press landed, so that spot stays under the pointer
        // during the drag and the slider does not jump.
        grab_ = bar_->isHorizontal() ? p.x - origin.x : p.y - origin.y;
    }
    void onMouseDragged(const Point& p, const Point&) override { bar_->dragSliderTo(p, grab_); }

private:
    ScrollBar* bar_;
    float grab_ = 0;
};

}  // namespace

ScrollBar::ScrollBar(std::string className, std::string name) : Widget(std::move(className), std::move(name)) {
    const std::string& n = getName();
    less_ = addComponent(std::make_unique<StepButton>(n + ".Less", this, false));
    more_ = addComponent(std::make_unique<StepButton>(n + ".More", this, true));
    slider_ = addComponent(std::make_unique<SliderButton>(n + ".Slider", this));
}

Rect ScrollBar::getTrackRect() const {
    if (isHorizontal()) {
        float arrow = std::min(getHeight(), getWidth() / 3);
        return {arrow, 0, std::max(0.0f, getWidth() - 2 * arrow), getHeight()};
    }
    // The arrows are square unless the bar is too short for that: a bar 16 wide and 30 high gets
    // arrows of 10 and a track of 10.
    float arrow = std::min(getWidth(), getHeight() / 3);
    return {0, arrow, getWidth(), std::max(0.0f, getHeight() - 2 * arrow)};
}

void ScrollBar::layoutParts() {
    Rect track = getTrackRect();
    if (isHorizontal()) {
        float len = std::max(std::min(track.width, 8.0f), track.width * share_);
        float x = track.x + (track.width - len) * position_;
        less_->placeSilently({0, 0, track.x, getHeight()});
        more_->placeSilently({track.right(), 0, track.x, getHeight()});
        slider_->placeSilently({x, 0, len, getHeight()});
    } else {
        // The slider is at least 8 pixels long, or fills a track shorter than that. A track of 100
        // with share 0.2 and position 0.5 gives a slider of 20, placed 80 * 0.5 = 40 into the
        // track.
        float len = std::max(std::min(track.height, 8.0f), track.height * share_);
        float y = track.y + (track.height - len) * position_;
        less_->placeSilently({0, 0, getWidth(), track.y});
        more_->placeSilently({0, track.bottom(), getWidth(), track.y});
        slider_->placeSilently({0, y, getWidth(), len});
    }
}

// An unchanged position still calls the listener. Panel::updateScroll needs this: when the content
// shrinks while scrolled to the end, the position stays 1 but the offset must be worked out again.
void ScrollBar::setPercentage(float position) {
    position_ = std::min(1.0f, std::max(0.0f, position));
    layoutParts();
    if (listener_) listener_();
    fireKindEvent(KIND_EVENT_CHANGED);
}

void ScrollBar::setButtonShare(float share) {
    kept_ = true;
    share_ = std::min(1.0f, std::max(0.001f, share));
    layoutParts();
}

void ScrollBar::setOwnerButtonShare(float share) {
    if (kept_) return;
    share_ = std::min(1.0f, std::max(0.001f, share));
    layoutParts();
}

void ScrollBar::scrollUp() { setPercentage(position_ - share_); }
void ScrollBar::scrollDown() { setPercentage(position_ + share_); }

void ScrollBar::stepByButton(bool towardsEnd) {
    const float step = getButtonScrollPercent();
    setPercentage(towardsEnd ? position_ + step : position_ - step);
}

void ScrollBar::dragSliderTo(const Point& p, float grabOffset) {
    Rect track = getTrackRect();
    Point origin = getScreenPosition();
    float along = isHorizontal() ? p.x - origin.x - track.x : p.y - origin.y - track.y;
    float length = isHorizontal() ? track.width : track.height;
    float sliderLen = isHorizontal() ? slider_->getWidth() : slider_->getHeight();
    float room = length - sliderLen;
    if (room <= 0) return;
    // With a track of 100 and a slider of 20, a point 50 along the track, grabbed at 10, gives 40
    // / 80 = 0.5.
    setPercentage((along - grabOffset) / room);
}

void ScrollBar::onMousePressed(const Point& p) {
    // A press on the track (not on a part) pages towards the press.
    Rect slider = slider_->getScreenRect();
    bool before = isHorizontal() ? p.x < slider.x : p.y < slider.y;
    before ? scrollUp() : scrollDown();
}

void ScrollBar::applyDesc(const WidgetDesc& desc) {
    Widget::applyDesc(desc);
    // Assigned directly, so applying a description raises no event and leaves kept_ alone; an
    // owner's share can still replace this one.
    position_ = std::min(1.0f, std::max(0.0f, desc.position));
    share_ = std::min(1.0f, std::max(0.001f, desc.buttonShare));
}

void ScrollBar::describe(WidgetDesc& desc) const {
    Widget::describe(desc);
    desc.position = position_;
    desc.buttonShare = share_;
}

}  // namespace gui
