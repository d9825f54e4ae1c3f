#pragma once
// Text fitting and list scrolling over the GUI layer: the widget view the fitting
// rules measure, and the scroll-bar sizing every screen calls after filling a list.
#include <memory>
#include <string>
#include <vector>

#include "core/TextFitting.h"

namespace gui {
class ComboBox;
class List;
class VScrollBar;
class Widget;
struct EventArgs;
}  // namespace gui

// A GUI widget as the fitting rules see it: texts are measured in the GUI's fonts;
// combo boxes offer their items as children.
class GuiFitWidget : public FitWidget {
public:
    explicit GuiFitWidget(gui::Widget& widget) : widget_(widget) {}
    std::string className() const override;
    std::string name() const override;
    std::string skinType() const override;
    float width() const override;
    float height() const override;
    std::string text() const override;
    float textWidth() const override;
    float textHeight() const override;
    void setTextFont(const std::string& font) override;
    void setTextFontColour(const std::string& font, float r, float g, float b, float a) override;
    std::vector<FitWidget*> children() const override;

private:
    gui::Widget& widget_;
    mutable std::vector<std::unique_ptr<GuiFitWidget>> children_;
};

// Sizes a vertical scroll bar's button for visible rows and item count; null is passed over.
void setScrollButtonSize(gui::VScrollBar* bar, int visibleRows, float itemCount);
// Sizes a combo's drop-down scroll button for visible rows of its items; null is passed over.
void setComboScrollButtonSize(gui::ComboBox* combo, int visibleRows);
// Sizes a list's horizontal scroll button: list width over its widest row (at least 1).
void updateListHorizontalScroll(gui::List* list);
// Shows a list's horizontal scroll bar only when a row's text is wider than the list
// less 15 pixels, and lays the rows out again when it shows it.
void showListHorizontalScrollIfNeeded(gui::List* list);
// A filled list's scroll bars in the usual order: the sideways button, the button for
// visible rows of its items, and the sideways bar shown only when a row needs it.
void fitListScrollBars(gui::List* list, int visibleRows);
// The same with the item count the vertical button is sized for given (the rows a screen
// counts, where they differ from the list's items).
void fitListScrollBars(gui::List* list, int visibleRows, float itemCount);
// The wheel over a list row or an open drop-down's entry scrolls that list one half step.
void scrollListByWheel(const gui::EventArgs& args);
