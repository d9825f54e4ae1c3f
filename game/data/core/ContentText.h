#pragma once
// Reading values out of the content files (components, contract customers, racing series,
// reviews, cities, turn events, rival companies): parsing that fails loudly, the "|" for
// apostrophe convention, numbers read by their leading digits, localised word lists, and
// required attributes that fail loudly.
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/TextConversion.h"
#include "base/XmlFile.h"
#include "data/core/SavedRanges.h"

namespace content {

// The text with every "|" stored as an apostrophe (the content files' way of writing one).
inline std::string mapped(std::string text) {
    for (char& c : text)
        if (c == '|') c = '\'';
    return text;
}

// The value of a text's leading decimal number after white space; 0 when there is none.
inline int intOf(const std::string& text) { return std::atoi(text.c_str()); }
inline double realOf(const std::string& text) { return readDecimal(text.c_str(), nullptr); }

// A value that must be a number: the whole text, blanks around it allowed, is a finite
// real (or a whole number that fits 64 bits). Null and empty texts are none.
inline bool finiteNumber(const char* text, double& out) {
    if (!text) return false;
    char* end = nullptr;
    out = readDecimal(text, &end);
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

// The largest size of a number in the racing series and rival company files: their values are
// ratings, costs, years and ids far below it, and the rules multiply a few of them, which stays
// well within a float.
constexpr double kLargestContentNumber = 1e6;

// A bound as a message writes it: 1000000 as "1e+06", 0.25 as "0.25".
inline std::string shortNumber(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// A number of a content file, checked against what its rules can carry. Each throws, naming
// where the value stands (`where`) and the value, when it is no number, not finite or not
// within [low, high]; the reader then refuses the file, as for any malformed element.
//
// numberWithin: the whole text is the number (a value stored as the text it is written in).
inline double numberWithin(const char* text, double low, double high, const std::string& where) {
    double v = 0;
    if (!finiteNumber(text, v) || v < low || v > high)
        throw std::runtime_error(where + " is \"" + (text ? text : "") + "\", not a number from " + shortNumber(low) +
                                 " to " + shortNumber(high));
    return v;
}
// leadingWholeWithin: the leading whole number, as intOf reads it.
inline int leadingWholeWithin(const std::string& text, int low, int high, const std::string& where) {
    const char* start = text.c_str();
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(start, &end, 10);
    if (errno == ERANGE || v < low || v > high)
        throw std::runtime_error(where + " is \"" + text + "\", not a whole number from " + std::to_string(low) +
                                 " to " + std::to_string(high));
    return static_cast<int>(v);
}
// leadingRealWithin: the leading decimal number, as realOf reads it.
inline double leadingRealWithin(const std::string& text, double low, double high, const std::string& where) {
    const double v = readDecimal(text.c_str(), nullptr);
    if (!std::isfinite(v) || v < low || v > high)
        throw std::runtime_error(where + " is \"" + text + "\", not a number from " + shortNumber(low) + " to " +
                                 shortNumber(high));
    return v;
}
// The number a value stands for where the save reads it: its leading decimal number after
// white space, 0 when there is none ("12abc" is 12, "abc" 0). One that is not finite or lies
// beyond what a save may hold would make the new save one its own load refuses, so it refuses
// the file instead.
inline double numberASaveKeeps(const std::string& text, const std::string& where) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    const std::size_t start = i;
    auto digits = [&](std::size_t& at) {
        const std::size_t from = at;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
        return at - from;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t figures = digits(i);
    if (i < text.size() && text[i] == '.') figures += digits(++i);
    double v = 0;
    if (figures > 0) {
        std::size_t e = i;
        if (e < text.size() && (text[e] == 'e' || text[e] == 'E')) {
            ++e;
            if (e < text.size() && (text[e] == '+' || text[e] == '-')) ++e;
            if (digits(e) > 0) i = e;
        }
        v = readDecimal(text.substr(start, i - start).c_str(), nullptr);
    }
    const double limit = data::kLargestStoredNumber;
    if (!std::isfinite(v) || v < -limit || v > limit)
        throw std::runtime_error(where + " is \"" + text + "\", not a number from " + shortNumber(-limit) +
                                 " to " + shortNumber(limit));
    return v;
}

// Where an attribute of an element stands, for the messages above: "\"skill\" of <chassis>".
inline std::string attributeOf(const XmlNode* node, const char* attribute) {
    return "\"" + std::string(attribute) + "\" of <" + node->name() + ">";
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
