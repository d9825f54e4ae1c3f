/*
 * Checks number formatting, digit grouping, SQL escaping and decimal reading. The first three
 * tests compare with fixed tables. The last two take strtod as the reference, first on chosen edge
 * cases and then on random values from fixed seeds, so that a failure can be repeated.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>

#include "base/TextConversion.h"

// Doubles and floats are shown with six decimals, rounded: 0.0000015 gives 0.000002. A negative
// value that rounds to zero keeps its sign, and a large one such as 1e30 prints the digits of the
// nearest double.
TEST(TextConversion, NumbersAsText) {
    struct Case {
        std::string actual, expected;
    } cases[] = {
        {intToString(0), "0"},
        {intToString(-2147483648), "-2147483648"},
        {intToString(2147483647), "2147483647"},
        {longLongToString(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
        {unsignedToString(4294967295u), "4294967295"},
        {unsignedLongLongToString(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615"},
        {doubleToString(2.5), "2.500000"},
        {doubleToString(-0.25), "-0.250000"},
        {doubleToString(123.4567891), "123.456789"},
        {doubleToString(-1e-7), "-0.000000"},
        {doubleToString(1e-7), "0.000000"},
        {doubleToString(0.0000015), "0.000002"},
        {floatToString(0.1f), "0.100000"},
        {floatToString(1234567.0f), "1234567.000000"},
        {doubleToString(1e30), "1000000000000000019884624838656.000000"},
        {boolToString(true), "true"},
        {boolToString(false), "false"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

// Groups of three are counted from the end of the text, and a leading $ or - is not counted, so
// -123 gets no comma. The six characters of 1234.5 split in the middle, which puts the comma after
// 123.
TEST(TextConversion, ThousandsSeparators) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"", ""},
        {"7", "7"},
        {"999", "999"},
        {"1000", "1,000"},
        {"123456", "123,456"},
        {"1234567", "1,234,567"},
        {"-1234", "-1,234"},
        {"-123", "-123"},
        {"$-1234567", "$-1,234,567"},
        {"$100", "$100"},
        {"$", "$"},
        {"-", "-"},
        {"1234.5", "123,4.5"},  // callers pass whole numbers; characters are grouped as they come
    };
    for (const auto& c : cases) EXPECT_EQ(addThousandsSeparators(c.in), c.out) << c.in;
}

// An apostrophe is doubled so that it stays inside an SQL literal. A | turns into the same two
// apostrophes, so A|B and A'B give one result and the difference cannot be recovered from it.
TEST(TextConversion, EscapingKeepsTextAndQuotesApostrophes) {
    struct Case {
        const char* in;
        const char* sql;
    } cases[] = {
        {"Ace's Motors", "Ace''s Motors"},
        {"''", "''''"},
        {"plain", "plain"},
        {"A|B", "A''B"},
        {"|", "''"},
        {"It's a|b", "It''s a''b"},
        {"back\\'", "back\\''"},
        {"Société Générale – 東京", "Société Générale – 東京"},
        {"say \"hi\"", "say \"hi\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(escapeSqlApostrophes(c.in), c.sql) << c.in;
    }
}

// The six-decimal value must be the very double the six-decimal text reads back as: exact
// halves (dyadic values such as 2^-7 = 0.0078125) go to the even millionth, as the text does.
TEST(TextConversion, SixDecimalValueIsTheTextsValue) {
    auto viaText = [](double v) { return std::strtod(doubleToString(v).c_str(), nullptr); };
    const double cases[] = {0.0078125, -0.0078125, 0.0234375, 1.0000005, 2.5e-6, 0.0000015, 1e-7, -1e-7,
                            4.9999999e-7, 5e-7, 123.4567895, 8999999999.9999995, 9e9, 1e12 + 0.3, 1e30, -0.0,
                            0.0, 49.99999950000001, std::numeric_limits<double>::infinity()};
    for (double v : cases) {
        EXPECT_EQ(sixDecimalValue(v), viaText(v)) << doubleToString(v);
        // 0.0 and -0.0 compare equal, so the sign needs its own check: -1e-7 prints as -0.000000
        // and must give -0.0.
        EXPECT_EQ(std::signbit(sixDecimalValue(v)), std::signbit(viaText(v))) << v;
    }
    // NaN is unequal even to itself, so it cannot be a row of the table above.
    EXPECT_TRUE(std::isnan(sixDecimalValue(std::nan(""))));
    // Values of every size the city and market figures take, and the halves between millionths.
    std::mt19937_64 draw(5);
    // The exponent is drawn evenly, so small sizes come up as often as large ones; drawing the
    // value itself evenly would hardly ever give a small one.
    std::uniform_real_distribution<double> exponent(-8, 10), unit(-1, 1);
    for (int i = 0; i < 200000; ++i) {
        const double v = unit(draw) * std::pow(10.0, exponent(draw));
        // The midpoint between two millionths, as near as a double holds it: v = 0.0000012 gives
        // floor(1.2) + 0.5, or 1.5 millionths.
        const double half = (std::floor(v * 1e6) + 0.5) / 1e6;
        EXPECT_EQ(sixDecimalValue(v), viaText(v)) << doubleToString(v);
        EXPECT_EQ(sixDecimalValue(half), viaText(half)) << doubleToString(half);
        // Stops after the first failing value, so one broken rule does not print thousands of
        // lines.
        if (HasFailure()) break;
    }
}

// readDecimal is strtod for every text: the same value (to the bit and sign) and the same end,
// whether its own reading takes the text or strtod does.
TEST(TextConversion, ReadDecimalIsStrtodForEveryText) {
    auto same = [](const std::string& text) {
        char* wantEnd = nullptr;
        char* gotEnd = nullptr;
        const double want = std::strtod(text.c_str(), &wantEnd);
        const double got = readDecimal(text.c_str(), &gotEnd);
        // Comparing bytes tells -0 from 0 and lets equal NaNs match, neither of which == would do.
        EXPECT_EQ(std::memcmp(&want, &got, sizeof want), 0) << '"' << text << "\" reads " << got << ", not " << want;
        EXPECT_EQ(gotEnd - text.c_str(), wantEnd - text.c_str()) << '"' << text << '"';
    };
    // The texts include numbers that break off (1e ends after the 1), hexadecimal, inf and nan,
    // and whole numbers near the limit of exact doubles: 9007199254740993 is 2^53 + 1, which a
    // double cannot hold.
    for (const char* text : {"0", "12", "-0", "-0.0", "+3", "0.1", "-0.35", "123.456", "5.", ".5", "+.5", "-.25", ".",
                             "-", "+", "", " 7", "\t-2.5", "12abc", "1.5.2", "0.000001", "999999999999999",
                             "9999999999999999", "1234567890.12345", "1234567890.123456", "0.0000000000000000000001",
                             "00000000000000012", "1e5", "2.5E-3", "1e", "7e+", "0x1A", "0X1p3", "-0x10", "00x10",
                             "inf", "-INF", "nan", "1,5", "0.30000000000000004", "9007199254740993"})
        same(text);
    // Decimals of every length the content files write, and their neighbours' halves.
    std::mt19937_64 draw(11);
    for (int i = 0; i < 20000 && !HasFailure(); ++i) {
        std::string text = draw() % 2 ? "-" : "";
        // Both counts may be 0, so an empty text, a lone sign and a lone point can come up too.
        const int whole = static_cast<int>(draw() % 10), decimals = static_cast<int>(draw() % 12);
        for (int d = 0; d < whole; ++d) text += static_cast<char>('0' + draw() % 10);
        if (decimals > 0 || draw() % 2) text += '.';
        for (int d = 0; d < decimals; ++d) text += static_cast<char>('0' + draw() % 10);
        same(text);
        // After a decimal point the added 5 lies halfway between two decimals of the shorter
        // length; the longest text then has 9 + 11 + 1 = 21 digits.
        same(text + "5");
    }
}
