// What each kind of studio text box takes, character by character.
#include <gtest/gtest.h>

#include "screens/studio/NameFilters.h"

using namespace studio;

// Puts sample characters through the four name and number filters and compares each answer with a
// flag in the character's row, so a shifted range limit shows up as one mismatch.
TEST(NameFilters, EachKindOfBoxTakesItsCharacters) {
    struct Row {
        char32_t c;
        // Rows fill these by position: the full stop's true, true, false, false means number and
        // design boxes take it, model and save names refuse it.
        bool number, design, model, save;
    };
    const Row rows[] = {
        {U'7', true, true, true, true},      {U'.', true, true, false, false},
        {U'-', false, true, true, true},     {U' ', false, true, true, true},
        {U'K', false, true, true, true},     {U'z', false, true, true, true},
        {U',', false, false, false, false},  {U'/', false, false, false, false},
        {U'\\', false, false, false, false}, {U':', false, false, false, false},
        {U'_', false, false, false, false},  {U'~', false, false, false, false},
        {U'\t', false, false, false, false}, {0x7F, false, false, false, false},
        {0xA5, false, true, false, false},   // yen sign: before design names' refused signs
        {0xA6, false, false, false, false},  {0xC0, false, false, false, false},
        {0xC1, false, true, true, false},    // the first accented letter taken by both names
        {0xE9, false, true, true, false},    {0x4E2D, false, true, true, false},
    };
    for (const Row& r : rows) {
        // The cast prints the code as a number, so a failure identifies its row: K appears as 75.
        SCOPED_TRACE(static_cast<unsigned>(r.c));
        EXPECT_EQ(isNumberChar(r.c), r.number);
        EXPECT_EQ(isDesignNameChar(r.c), r.design);
        EXPECT_EQ(isModelNameChar(r.c), r.model);
        // In these rows save names differ from model names only beyond ASCII, where 0xC1, 0xE9 and
        // 0x4E2D are refused.
        EXPECT_EQ(isSaveNameChar(r.c), r.save);
    }
}
