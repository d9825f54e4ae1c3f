/*
 * Joins a layout name and a cylinder name into one text.
 */
#include "data/design/EngineLayoutText.h"

std::string layoutWithCylinders(const std::string& layout, const std::string& cylinders) {
    // The empty check must come first, since back() on an empty string is undefined.
    if (!layout.empty() && layout.back() == '-') return layout + cylinders;
    return layout + "-" + cylinders;
}
