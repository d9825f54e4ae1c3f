/*
 * Fades the highlight widgets by reading the first one's opacity, moving it one step and writing
 * the result to all of them. Between calls, counter holds the direction and time holds back calls
 * that come too soon. After a step it may also raise a window.
 */
#include "app/HighlightPulse.h"

#include <algorithm>

#include "gui/Sheet.h"
#include "gui/Window.h"

bool HighlightPulse::pulse(const std::array<gui::Widget*, 4>& highlights, bool force, std::uint64_t now) {
    gui::Widget* yellow = highlights[0];
    bool anyVisible = std::any_of(highlights.begin(), highlights.end(),
                                  [](gui::Widget* w) { return w && w->getVisible(); });
    if (!anyVisible && !force) return false;
    if (now <= time + 100) return false;
    time = now;

    float opacity = yellow ? yellow->getRelativeOpacity() : 0.0f;
    // The first step sets 0.65 and counter 1. The next rises to 0.75, past 0.58, so counter
    // becomes 2 and the opacity falls to 0.05, below 0.08, where counter 3 makes it rise again.
    if (counter == 0) {
        opacity = 0.65f;
        ++counter;
    } else if (counter % 2 == 0) {
        opacity -= 0.1f;
        if (opacity < 0.08f) ++counter;
    } else {
        opacity += 0.1f;
        if (opacity > 0.58f) ++counter;
    }
    for (gui::Widget* w : highlights)
        if (w) w->setRelativeOpacity(opacity);

    gui::Sheet* sheet = yellow ? yellow->getSheet() : nullptr;
    if (sheet && sheet->getWindowInFocus()) {
        gui::Window* frames = yellow->getWindow();
        if (sheet->getWindowInFocus()->getName() == "Window_TutorialNormal") {
            sheet->getWindowInFocus()->bringToFront();
            // The frames stay over the tutorial page too, so one laid over the page's own
            // buttons shows; the pointer passes through them to the page.
            if (frames && frames->getPointerPasses()) frames->bringToFront();
        } else if (!comboBoxPressed) {
            if (frames) frames->bringToFront();
        }
    }
    return true;
}
