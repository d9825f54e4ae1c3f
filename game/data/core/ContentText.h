#pragma once
// Reading values out of the content files (components, contract customers, racing series,
// reviews, cities, turn events, rival companies): parsing that fails loudly, the "|" for
// apostrophe convention, numbers read by their leading digits, localised word lists, and
// required attributes that fail loudly.
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/XmlFile.h"

namespace content {

// The text with every "|" stored as an apostrophe (the content files' way of writing one).
inline std::string mapped(std::string text) {
    for (char& c : text)
        if (c == '|') c = '\'';
    return text;
}

// The value of a text's leading decimal number after white space; 0 when there is none.
inline int intOf(const std::string& text) { return std::atoi(text.c_str()); }
inline double realOf(const std::string& text) { return std::atof(text.c_str()); }

// A value that must be a number: the whole text, blanks around it allowed, is a finite
// real (or a whole number that fits 64 bits). Null and empty texts are none.
inline bool finiteNumber(const char* text, double& out) {
    if (!text) return false;
    char* end = nullptr;
    out = std::strtod(text, &end);
    if (end == text) return false;
    while (*end == ' ' || *end == '\t') ++end;
    return *end == '\0' && std::isfinite(out);
}
inline bool wholeNumber(const char* text) {
    if (!text) return false;
    char* end = nullptr;
    errno = 0;
    std::strtoll(text, &end, 10);
    if (end == text || errno == ERANGE) return false;
    while (*end == ' ' || *end == '\t') ++end;
    return *end == '\0';
}

// Parses a content file's text; a malformed text throws with the parser's message, so
// each reader logs it like any other fault of the file.
inline void parse(XmlFile& file, const std::string& text) {
    std::string error;
    if (!file.parse(text, error)) throw std::runtime_error(error);
}

// An attribute that must be present: a missing one is a malformed file.
inline std::string required(XmlNode* node, const char* name) {
    const char* value = xml::attrOrNull(node, name);
    if (!value)
        throw std::runtime_error(std::string("element \"") + node->name() + "\" lacks the attribute \"" + name + "\"");
    return value;
}

// An attribute that may be absent.
inline std::string optional(XmlNode* node, const char* name, const char* fallback) {
    return xml::attr(node, name, fallback);
}

// Splits at "/" and drops empty pieces.
inline std::vector<std::string> splitSlashes(const std::string& text) {
    std::vector<std::string> pieces;
    std::string piece;
    for (char c : text) {
        if (c == '/') {
            if (!piece.empty()) pieces.push_back(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    if (!piece.empty()) pieces.push_back(piece);
    return pieces;
}

// A "/"-list whose all-digit items of 10000 and above are word ids, localised through word;
// every item mapped, joined with "/" and no slash at either end.
template <class Word>
std::string localisedList(const std::string& text, Word&& word) {
    std::string out;
    for (const auto& item : splitSlashes(text)) {
        bool digits = item.find_first_not_of("0123456789") == std::string::npos;
        std::string value = digits && std::atol(item.c_str()) >= 10000 ? word(std::atoi(item.c_str())) : item;
        if (!out.empty()) out += "/";
        out += mapped(value);
    }
    return out;
}

}  // namespace content
