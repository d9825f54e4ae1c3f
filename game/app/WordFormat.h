#pragma once
// Formatting a localised pattern ("{0} of {1}") with positional values. Patterns come
// from language files that players and modders edit, so a malformed one never throws:
// it is logged once per call and shown as its plain text.
#include <string>

#include <fmt/format.h>

#include "base/Log.h"

// Formats pattern (the text of word id) with args; a bad pattern yields the pattern.
template <typename... Args>
std::string formatPattern(const std::string& pattern, int id, const Args&... args) {
    try {
        return fmt::format(fmt::runtime(pattern), args...);
    } catch (const fmt::format_error& e) {
        logMessage("Bad word pattern, id: " + std::to_string(id) + " (" + e.what() + "): " + pattern);
        return pattern;
    }
}
