#pragma once
// The tutorial highlight frames' pulse: the four highlight images of a screen fade
// down and up together in steps of 0.1, one step every 100 ms while the screen keeps
// asking, and the window they point into is kept in front.
#include <array>
#include <cstdint>

namespace gui {
class Widget;
}

struct HighlightPulse {
    std::uint64_t time = 0;  // frame-timer reading of the last step, ms
    int counter = 0;         // 0 before the first step; odd while rising, even while falling
    bool comboBoxPressed = false;  // the last press during a tutorial was on a combo box

    // One pulse at the timer reading now for the yellow, red, green and blue highlight;
    // nothing when none is visible (unless force) or the last step is 100 ms or less ago.
    // Returns whether a step was made.
    bool pulse(const std::array<gui::Widget*, 4>& highlights, bool force, std::uint64_t now);
};
