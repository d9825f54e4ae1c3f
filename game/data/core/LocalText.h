#pragma once
// Fills a localised text's positional placeholders ("{0}", "{1}", ...). A text whose
// placeholders do not match is logged and returned unfilled rather than failing.
#include <string>

#include "core/WordFormat.h"

template <class... Args>
std::string formatText(const std::string& text, const Args&... args) {
    return formatPattern(text, -1, args...);
}
