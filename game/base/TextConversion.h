#pragma once
// Number-to-text forms and escaping used by every screen, report page and SQL text.
// Their exact output is what the player sees and what the data operations store.
#include <cstdint>
#include <string>

std::string intToString(std::int32_t value);
std::string longLongToString(std::int64_t value);
std::string unsignedToString(std::uint32_t value);
std::string unsignedLongLongToString(std::uint64_t value);

// Fixed point with six decimals, as printf's "%f".
std::string floatToString(float value);
std::string doubleToString(double value);
// The number doubleToString's text reads back as (the value rounded to six decimals,
// an exact half to even), worked out without making the text.
double sixDecimalValue(double value);

std::string boolToString(bool value);

// std::strtod, value and end alike, for every text: the plain decimals content files are
// written in ("12", "-0.35") are read without the general routine, which is a tenth of a
// new game's set-up; any other form goes to std::strtod itself.
double readDecimal(const char* text, char** end);

// A typed whole number: the text's leading decimal digits (none: 0), at most the largest
// 64-bit value.
std::int64_t leadingDigits(const std::string& text);

// Groups a whole number's digits in threes with ","; keeps a leading "$" and/or "-".
std::string addThousandsSeparators(std::string number);

// Whether a name stays on one line wherever it is shown: no line break, tab or other control
// character (a byte below 32) and no DEL.
bool isOneLineText(const std::string& text);

// Makes a text safe inside an apostrophe-delimited SQL literal: every apostrophe and
// every vertical bar becomes two apostrophes.
std::string escapeSqlApostrophes(std::string text);

