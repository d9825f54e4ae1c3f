#pragma once
// Horizontal and vertical scroll bars: a position from 0 to 1, a button share (the
// slider's part of the track) and one step up or down. Setting the position, from
// code or by the player, raises event 0 before the setter returns.
#include <functional>

#include "gui/Widget.h"

namespace gui {

class ScrollBar : public Widget {
public:
    // className is "HScrollBar" or "VScrollBar".
    ScrollBar(std::string className, std::string name);
    bool isHorizontal() const { return getClass() == "HScrollBar"; }

    float getPercentage() const { return position_; }
    // Sets the position (clamped to 0..1) and raises event 0.
    void setPercentage(float position);
    float getButtonShare() const { return share_; }
    // Sets the slider's share of the track (clamped to 0.001..1). A share set so is kept: the
    // owning list's own share (its view over its rows) yields to it until the list releases
    // it, which it does when its rows are cleared.
    void setButtonShare(float share);
    // The owner's share: applied unless a share set from outside is kept.
    void setOwnerButtonShare(float share);
    void releaseButtonShare() { kept_ = false; }
    bool buttonShareKept() const { return kept_; }
    // Moves one step (the button share) towards 0, respectively towards 1.
    void scrollUp();
    void scrollDown();
    // The step of the two arrow buttons; until one is set they step by the button share.
    void setButtonScrollPercent(float step) { buttonStep_ = step; }
    float getButtonScrollPercent() const { return buttonStep_ > 0 ? buttonStep_ : share_; }
    // An arrow button's click: one button step towards 1, or towards 0.
    void stepByButton(bool towardsEnd);

    // Parts: the two arrow buttons and the slider.
    Widget* getLessButton() const { return less_; }
    Widget* getMoreButton() const { return more_; }
    Widget* getSlider() const { return slider_; }
    // Rectangle of the slider's track in the bar's coordinates.
    Rect getTrackRect() const;
    // The owner (a list) hears of every position change through this, before event 0.
    void setPositionListener(std::function<void()> listener) { listener_ = std::move(listener); }
    // Moves the position so that the slider's leading edge follows a viewport point.
    void dragSliderTo(const Point& screenPoint, float grabOffset);

    void onMousePressed(const Point& screenPoint) override;
    void applyDesc(const WidgetDesc& desc) override;
    void describe(WidgetDesc& desc) const override;

protected:
    void onSizeChanged() override { layoutParts(); }

private:
    void layoutParts();
    float position_ = 0;
    float share_ = 0.2f;
    float buttonStep_ = -1;
    bool kept_ = false;
    Widget* less_ = nullptr;
    Widget* more_ = nullptr;
    Widget* slider_ = nullptr;
    std::function<void()> listener_;
};

class HScrollBar : public ScrollBar {
public:
    explicit HScrollBar(std::string name) : ScrollBar("HScrollBar", std::move(name)) {}
};

class VScrollBar : public ScrollBar {
public:
    explicit VScrollBar(std::string name) : ScrollBar("VScrollBar", std::move(name)) {}
};

}  // namespace gui
