/*
 * Lets the fitting rules measure and restyle GUI widgets, and sizes and moves the scroll bars of
 * lists and combo boxes. GuiFitWidget passes each question to the widget it refers to and makes
 * views of the children on request. For a filled list, fitListScrollBars sizes the horizontal
 * button, then the vertical one, and last decides on showing the horizontal bar. The wheel handler
 * finds its bar through the parent of the widget in the event.
 */
#include "app/GuiTextFitting.h"

#include <algorithm>

#include "gui/ComboBox.h"
#include "gui/List.h"
#include "gui/MenuPanel.h"
#include "gui/ScrollBar.h"
#include "gui/TextUser.h"

namespace {
// Null for a widget without text, which the getters below turn into an empty string or a size of
// 0.
const gui::TextUser* asText(const gui::Widget& w) { return dynamic_cast<const gui::TextUser*>(&w); }
}  // namespace

std::string GuiFitWidget::className() const { return widget_.getClass(); }
std::string GuiFitWidget::name() const { return widget_.getName(); }
std::string GuiFitWidget::skinType() const { return widget_.getSkinTypeName(); }
float GuiFitWidget::width() const { return widget_.getWidth(); }
float GuiFitWidget::height() const { return widget_.getHeight(); }

std::string GuiFitWidget::text() const {
    const gui::TextUser* t = asText(widget_);
    return t ? t->getText() : std::string();
}

float GuiFitWidget::textWidth() const {
    const gui::TextUser* t = asText(widget_);
    return t ? t->getTextWidth() : 0.0f;
}

float GuiFitWidget::textHeight() const {
    const gui::TextUser* t = asText(widget_);
    return t ? t->getTextHeight() : 0.0f;
}

void GuiFitWidget::setTextFont(const std::string& font) {
    auto* t = dynamic_cast<gui::TextUser*>(&widget_);
    if (!t) return;
    // A font change sets the text anew with a single colour, so the colour in use is read first:
    // that of the first segment, or the default when there are no segments.
    const auto& segments = t->getTextSegments();
    gui::ColourValue colour = segments.empty() ? t->getDefaultColor() : segments.front().colour;
    t->setText(t->getText(), font, colour);
}

void GuiFitWidget::setTextFontColour(const std::string& font, float r, float g, float b, float a) {
    if (auto* t = dynamic_cast<gui::TextUser*>(&widget_)) t->setText(t->getText(), font, gui::ColourValue(r, g, b, a));
}

std::vector<FitWidget*> GuiFitWidget::children() const {
    // The views handed out belong to this object. Another call destroys the earlier ones, so
    // pointers from a previous call must not be used after it.
    children_.clear();
    std::vector<gui::Widget*> kids;
    if (auto* combo = dynamic_cast<gui::ComboBox*>(&widget_)) {
        for (gui::ListItem* item : combo->getItemList()) kids.push_back(item);
    } else {
        kids = widget_.getChildren();
    }
    std::vector<FitWidget*> out;
    for (gui::Widget* kid : kids) {
        children_.push_back(std::make_unique<GuiFitWidget>(*kid));
        out.push_back(children_.back().get());
    }
    return out;
}

void setScrollButtonSize(gui::VScrollBar* bar, int visibleRows, float itemCount) {
    if (bar) bar->setButtonShare(scrollButtonShare(visibleRows, itemCount));
}

void setComboScrollButtonSize(gui::ComboBox* combo, int visibleRows) {
    if (gui::MenuPanel* drop = combo ? combo->getDropDownList() : nullptr)
        setScrollButtonSize(drop->getVScrollBar(), visibleRows, static_cast<float>(combo->getNumberOfItems()));
}

void fitListScrollBars(gui::List* list, int visibleRows) {
    if (list) fitListScrollBars(list, visibleRows, static_cast<float>(list->getNumberOfItems()));
}

void fitListScrollBars(gui::List* list, int visibleRows, float itemCount) {
    if (!list) return;
    updateListHorizontalScroll(list);
    setScrollButtonSize(list->getVScrollBar(), visibleRows, itemCount);
    showListHorizontalScrollIfNeeded(list);
}

void updateListHorizontalScroll(gui::List* list) {
    if (!list || !list->getHScrollBar()) return;
    float widest = 0;
    for (gui::Widget* child : list->getChildren()) widest = std::max(widest, child->getWidth());
    // A list 300 wide with a widest child of 600 gives a share of 0.5. The lower bound of 1 keeps
    // a list without children from dividing by zero.
    list->getHScrollBar()->setButtonShare(list->getWidth() / std::max(1.0f, widest));
}

void showListHorizontalScrollIfNeeded(gui::List* list) {
    if (list && list->getHScrollBar()) list->showHScrollBarIfNeeded();
}

void scrollListByWheel(const gui::EventArgs& args) {
    gui::Widget* parent = args.widget ? args.widget->getParent() : nullptr;
    if (!parent) return;
    gui::VScrollBar* bar = nullptr;
    if (parent->getClass() == "List") {
        if (auto* list = dynamic_cast<gui::List*>(parent)) bar = list->getVScrollBar();
    } else if (parent->getClass() == "MenuPanel") {
        auto* menu = dynamic_cast<gui::MenuPanel*>(parent);
        if (!menu) return;
        gui::ComboBox* combo = menu->getOwner();
        if (!combo || combo->getClass() != "ComboBox") return;
        bar = menu->getVScrollBar();
        // One row less than the menu's height holds, rounded down: 230 high with items of 20 gives
        // 11.5 - 1 = 10.5, so 10.
        setScrollButtonSize(bar, static_cast<int>(menu->getHeight() / combo->getItemHeight() - 1),
                            static_cast<float>(combo->getNumberOfItems()));
    }
    if (!bar || !bar->getVisible()) return;
    // Half a step under the wheel; the bar's share, and whether it was set from outside, stay.
    const float share = bar->getButtonShare();
    // Read before the setButtonShare calls below, so the bar's earlier state can be put back. A
    // share of 0.4 is 0.2 during the scroll and 0.4 again afterwards.
    const bool kept = bar->buttonShareKept();
    bar->setButtonShare(share * 0.5f);
    if (args.wheelChange > 0) bar->scrollUp();
    else bar->scrollDown();
    bar->setButtonShare(share);
    if (!kept) bar->releaseButtonShare();
}
