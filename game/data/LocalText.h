#pragma once
// Fills a localised text's positional placeholders ("{0}", "{1}", ...). A text whose
// placeholders do not match is logged and returned unfilled rather than failing.
#include <string>

#include <fmt/format.h>

#include "app/Log.h"

template <class... Args>
std::string formatText(const std::string& text, const Args&... args) {
    try {
        return fmt::format(fmt::runtime(text), args...);
    } catch (const fmt::format_error& e) {
        logMessage("A localised text could not be filled (" + std::string(e.what()) + "): " + text);
        return text;
    }
}
