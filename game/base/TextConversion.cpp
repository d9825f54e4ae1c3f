#include "base/TextConversion.h"

#include <fmt/format.h>

#include <cstdio>

std::string intToString(std::int32_t value) { return fmt::format_int(value).str(); }
std::string longLongToString(std::int64_t value) { return fmt::format_int(value).str(); }
std::string unsignedToString(std::uint32_t value) { return fmt::format_int(value).str(); }
std::string unsignedLongLongToString(std::uint64_t value) { return fmt::format_int(value).str(); }

std::string doubleToString(double value) {
    char buffer[32];
    int n = std::snprintf(buffer, sizeof buffer, "%f", value);
    if (n >= 0 && static_cast<size_t>(n) < sizeof buffer) return std::string(buffer, static_cast<size_t>(n));
    // Values this large never come from the game's own numbers, but are still written whole.
    std::string big(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(big.data(), big.size(), "%f", value);
    big.resize(static_cast<size_t>(n));
    return big;
}

std::string floatToString(float value) { return doubleToString(static_cast<double>(value)); }

std::string boolToString(bool value) { return value ? "true" : "false"; }

std::string addThousandsSeparators(std::string number) {
    std::string prefix;
    if (!number.empty() && number[0] == '$') {
        prefix += '$';
        number.erase(0, 1);
    }
    if (!number.empty() && number[0] == '-') {
        prefix += '-';
        number.erase(0, 1);
    }
    const size_t length = number.size();
    std::string grouped;
    grouped.reserve(prefix.size() + length + length / 3);
    grouped += prefix;
    for (size_t i = 0; i < length; ++i) {
        if (i > 0 && (length - i) % 3 == 0) grouped += ',';
        grouped += number[i];
    }
    return grouped;
}

std::string escapeSqlApostrophes(std::string text) {
    std::string out;
    out.reserve(text.size() + 8);
    for (char c : text) {
        if (c == '\'') out += '\'';
        out += c;
    }
    return out;
}

