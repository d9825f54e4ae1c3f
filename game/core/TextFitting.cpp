/*
 * Shrinks widget texts that overflow, and works out space padding and scroll button sizes.
 * fitTextToWidget calls itself both to walk down into container children and to try the next
 * smaller font on the same widget, measuring again on each call. The shared TextFitState supplies
 * the fonts and collects the reports.
 */
#include "core/TextFitting.h"

namespace {

std::string measureLines(const FitWidget& w, int width, int height) {
    return "\ntextWidth: " + std::to_string(static_cast<int>(w.textWidth())) + "\tw_width: " +
           std::to_string(width) + "\ntextHeight: " + std::to_string(static_cast<int>(w.textHeight())) +
           "\tw_height: " + std::to_string(height);
}

}  // namespace

void fitTextToWidget(TextFitState& state, FitWidget* widget, int step) {
    if (!widget) return;
    const std::string cls = widget->className();
    int w = static_cast<int>(widget->width());
    // The height gets 5.2 percent of slack: 100 becomes 105.
    int h = static_cast<int>(static_cast<int>(widget->height()) * 1.052);
    bool overflows = false;
    if (cls == "Button") {
        if (widget->skinType() == "default") {
            w -= 4;
            h -= 4;
        }
        overflows = static_cast<int>(widget->textWidth()) > w;
    } else if (cls == "Label" || cls == "ListTextItem" || cls == "TitleBar") {
        if (cls == "Label") {
            w -= 2;
            h -= 2;
        }
        // These classes must exceed both width and height to count as overflowing; a Button is
        // judged on width alone.
        overflows = static_cast<int>(widget->textWidth()) > w && static_cast<int>(widget->textHeight()) > h;
    } else if (cls == "ComboBox" || cls == "List" || cls == "Panel" || cls == "Window") {
        for (FitWidget* child : widget->children()) fitTextToWidget(state, child, 0);
        return;
    } else {
        return;
    }
    if (!overflows) return;

    const std::string text = widget->text();
    std::string report;
    if (step == 0) {
        report = "\n\n------------------------------------------------------------\n" + widget->name() +
                 "\nText: " + text + measureLines(*widget, w, h);
        widget->setTextFont(state.normalFont(12));
        report += "\nattempt 0" + measureLines(*widget, w, h);
    } else if (step == 1) {
        widget->setTextFont(state.normalFont(10));
        report = "\nattempt 1" + measureLines(*widget, w, h);
    } else {
        if (state.textFitSwitch) widget->setTextFontColour(state.normalFont(8), 1, 0, 1, 1);
        report = "\nattempt 2" + measureLines(*widget, w, h);
    }
    if (!state.fitted.count(text)) state.fontResizeList.push_back(report);
    if (step < 2) fitTextToWidget(state, widget, step + 1);
    // Inserted only after the deeper steps return, so the first widget with a text reports all its
    // attempts. Later widgets with that text are still shrunk, without a report.
    state.fitted.insert(text);
}

int paddingSpaces(const std::string& text, int n, const std::function<float(const std::string&)>& measure) {
    int field = static_cast<int>(measure(std::string(n <= 1 ? 1 : n, ' ')));
    int own = static_cast<int>(measure(text));
    int glyph = static_cast<int>(measure("A"));
    if (glyph <= 0) return 0;
    // Counts in widths of "A": a field of 100, a text of 40 and a glyph of 10 give 6.
    int spaces = (field - own) / glyph;
    return spaces > 0 ? spaces : 0;
}

float scrollButtonShare(int visibleRows, float itemCount) {
    if (itemCount < static_cast<float>(visibleRows)) return 0.5f;
    // A count of 0 gets here only with no visible rows; returning 1 avoids dividing by zero.
    if (itemCount == 0.0f) return 1.0f;
    return static_cast<float>(visibleRows) / itemCount;
}
