// An engine's layout and cylinders in one text.
#include <gtest/gtest.h>

#include "data/design/EngineLayoutText.h"

// Checks that a layout ending in a dash gets no second one, while one without, even an empty one,
// has it added.
TEST(EngineLayoutText, OneDashBetweenLayoutAndCylinders) {
    const struct {
        const char *layout, *cylinders, *text;
    } cases[] = {{"V-", "8", "V-8"}, {"Flat-", "4", "Flat-4"}, {"Rotary-", "2R", "Rotary-2R"},
                 {"Inline", "6", "Inline-6"}, {"", "4", "-4"}};
    for (const auto& c : cases) EXPECT_EQ(layoutWithCylinders(c.layout, c.cylinders), c.text) << c.layout;
}
