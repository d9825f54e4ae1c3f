#include "base/TextConversion.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdio>
#include <clocale>
#include <langinfo.h>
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
    // product is below 2^53 and positive: its whole part is exact, and cheaper than floor.
    const double whole = static_cast<double>(static_cast<std::int64_t>(product));
    const double aboveHalf = (product - whole) - 0.5;  // exact: both are multiples of product's last bit
    double n = whole;
    if (aboveHalf > -error || (aboveHalf == -error && std::fmod(whole, 2.0) != 0)) n = whole + 1;
    return std::copysign(n / 1e6, value);
}

double readDecimal(const char* text, char** end) {
    // Up to 15 digits make an exact double, and 10^k is exact up to 10^22: their quotient is
    // the one correctly rounded value of the text, which is what strtod returns.
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    // The decimal point strtod reads is the locale's; the game keeps the C locale's. Asked of
    // the locale's own item, not through localeconv, which fills its whole table every call.
    const char* point = nl_langinfo(RADIXCHAR);
    if (point[0] != '.' || point[1] != '\0') return std::strtod(text, end);
    const char* p = text;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    std::uint64_t mantissa = 0;
    int digits = 0, decimals = 0;
    for (; *p >= '0' && *p <= '9'; ++p, ++digits) mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
    const bool hex = digits == 1 && mantissa == 0 && (*p == 'x' || *p == 'X');
    if (*p == '.') {
        for (++p; *p >= '0' && *p <= '9'; ++p, ++digits, ++decimals)
            mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
    }
    if (digits == 0 || digits > 15 || hex || *p == 'e' || *p == 'E') return std::strtod(text, end);
    if (end) *end = const_cast<char*>(p);
    const double value = static_cast<double>(mantissa) / kPowers[decimals];
    return negative ? -value : value;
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

bool isOneLineText(const std::string& text) {
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7F) return false;
    return true;
}
