// The texts of a design's buyer brackets.
#include <gtest/gtest.h>

#include "data/design/DemographicText.h"

// Checks bracket texts through a lookup that returns "w" plus the id, so each expected text shows
// which word was asked for.
TEST(DemographicText, EachBracketHasItsWordAndTheAgeEndsAreFixed) {
    auto word = [](int id) { return "w" + std::to_string(id); };
    // Kind 3 counts down from 3400, so index 4 gives 3396; unknown kinds or indexes give an empty
    // text.
    const struct {
        int kind, index;
        const char* text;
    } cases[] = {
        {1, 0, "<25"},   {1, 1, "w3402"}, {1, 2, "w3403"}, {1, 3, ">55"},   {2, 0, "w3407"}, {2, 1, "w3406"},
        {2, 2, "w3405"}, {3, 0, "w3400"}, {3, 4, "w3396"}, {3, 7, "w3393"}, {2, 3, ""},      {1, 4, ""},
        {3, 8, ""},      {3, -1, ""},     {0, 0, ""},      {4, 1, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(getDemographicText(c.kind, c.index, word), c.text) << c.kind << "," << c.index;
}
