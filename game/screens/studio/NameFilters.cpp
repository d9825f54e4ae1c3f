/*
 * Decides character by character what a text box accepts, by ranges of code points.
 */
#include "screens/studio/NameFilters.h"

#include "screens/bodydesign/BodyFile.h"

namespace studio {

namespace {

bool within(char32_t c, char32_t low, char32_t high) { return c >= low && c <= high; }

}  // namespace

// A single character is judged, so "1.2.3" passes.
bool isNumberChar(char32_t c) { return within(c, U'0', U'9') || c == U'.'; }

// Lists what is refused; among ASCII signs that leaves space, hyphen (0x2D) and point (0x2E).
bool isDesignNameChar(char32_t c) {
    return !(within(c, 0x00, 0x1F) || within(c, 0x21, 0x2C) || c == 0x2F || within(c, 0x3A, 0x40) ||
             within(c, 0x5B, 0x60) || within(c, 0x7B, 0x7F) || within(c, 0xA6, 0xC0));
}

bool isModelNameChar(char32_t c) {
    return !(within(c, 0x00, 0x1F) || within(c, 0x21, 0x2C) || c == 0x2E || c == 0x2F || within(c, 0x3A, 0x40) ||
             within(c, 0x5B, 0x60) || within(c, 0x7B, 0xC0));
}

bool isSaveNameChar(char32_t c) { return body::isBodyNameChar(c); }

}  // namespace studio
