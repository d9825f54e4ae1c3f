#pragma once
// A skinned container for other widgets. A scrolling panel shows a vertical scroll bar at
// its right edge while its children reach below it, and the bar and the mouse wheel move
// the children up and down.
#include "gui/ScrollBar.h"
#include "gui/Widget.h"
#include "gui/WidgetDesc.h"

namespace gui {

class Panel : public Widget {
public:
    explicit Panel(std::string name) : Widget("Panel", std::move(name)) {}

    bool getScrollable() const { return bar_ != nullptr; }
    // Makes the panel scroll its children (it cannot be undone).
    void setScrollable();
    // The scroll bar of a scrolling panel, null otherwise; shown only while needed.
    VScrollBar* getVScrollBar() const { return bar_; }
    // One wheel step: up for a positive change, else down.
    void scrollByWheel(float change);

    void applyDesc(const WidgetDesc& desc) override;
    void describe(WidgetDesc& desc) const override;

protected:
    void onSizeChanged() override { updateScroll(); }
    void onChildrenChanged() override { updateScroll(); }
    void onChildGeometryChanged() override { updateScroll(); }

private:
    // The bar's place, length and visibility and the children's offset for the children's
    // extent now.
    void updateScroll();
    float contentHeight() const;
    VScrollBar* bar_ = nullptr;
};

}  // namespace gui
