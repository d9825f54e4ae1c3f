#include "base/TextConversion.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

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

double sixDecimalValue(double value) {
    const double magnitude = std::fabs(value);
    if (!(magnitude < 9e9)) {
        // Out of the exact range below (or not finite): through the text itself.
        return std::isnan(value) ? value : std::strtod(doubleToString(value).c_str(), nullptr);
    }
    if (magnitude < 1e-7) return std::copysign(0.0, value);
    // magnitude * 10^6 exactly is product + error; the text rounds that exact value to a
    // whole number n of millionths, and n / 10^6 is the double the text reads back as.
    const double product = magnitude * 1e6;
    const double error = std::fma(magnitude, 1e6, -product);
    const double whole = std::floor(product);
    const double aboveHalf = (product - whole) - 0.5;  // exact: both are multiples of product's last bit
    double n = whole;
    if (aboveHalf > -error || (aboveHalf == -error && std::fmod(whole, 2.0) != 0)) n = whole + 1;
    return std::copysign(n / 1e6, value);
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
        // A "|" is the content texts' way of writing an apostrophe, so it is stored as one.
        if (c == '\'' || c == '|') out += "''";
        else out += c;
    }
    return out;
}


std::int64_t leadingDigits(const std::string& text) {
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        const int digit = c - '0';
        if (value > (std::numeric_limits<std::int64_t>::max() - digit) / 10) return std::numeric_limits<std::int64_t>::max();
        value = value * 10 + digit;
    }
    return value;
}
