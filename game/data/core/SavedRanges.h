#pragma once
// What the game itself stores where its rules compute with it: the calendar and the other
// years of a save, the world rates, the world's vehicle figures, the new game's sliders, and
// the size of any number. The writers keep to these ranges, and a save holding a value
// outside them, or lacking one it needs, is refused at load with the value named: the rules
// would overflow their figures with it, or play on with a value read as 0.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace db {
class SQLiteDatabase;
}

namespace data {

struct CopiedFrom;

// The largest size of any number a save keeps. Forty years of play on the shipped world store
// nothing beyond about 1e10 (a rich company's equity); a save holding more was not written by
// the game, and a few such numbers summed could overflow the rules' 64-bit sums.
constexpr double kLargestStoredNumber = 1e17;

// The calendar the game plays, as the office's year jumper sets it; no month follows December
// of its last year. Its late years run the year's factors far past 2020's (when the player has
// not asked for a few more turns), so formulas that grow with them hold what they store at the
// limits of a save.
constexpr int kFirstYear = 1800, kLastYear = 2200;
// A year kept in a table (a company's founding and last year, a design's year): a year of any
// era a script may name, or -1 for none.
constexpr int kFirstStoredYear = -1, kLastStoredYear = 9999;

// A cost worked in double precision as the whole number a save keeps: truncated toward zero
// and held at kLargestStoredNumber either way, since a formula of a late year may run past any
// 64-bit number; one run past every number (infinity less infinity, which is no number) is
// held at the largest.
inline std::int64_t storedCost(double value) {
    const double held = !(value == value) || value > kLargestStoredNumber ? kLargestStoredNumber
                        : value < -kLargestStoredNumber                    ? -kLargestStoredNumber
                                                                           : value;
    return static_cast<std::int64_t>(held);
}

struct SavedRange {
    const char* key;  // a GameInfo key, or a column of a table
    double low, high;
    bool whole = false;     // a year or a month: a whole number
    bool required = false;  // a save without a row of the key cannot be played
    // A finite number within the range (and whole where it must be).
    bool holds(double value) const;
};

// The GameInfo keys the rules compute with.
const std::vector<SavedRange>& savedRanges();
// The range of a key; null for a key without one.
const SavedRange* savedRange(const std::string& key);

// Columns of tables with a range of their own, by table; every other number of a table lies
// within kLargestStoredNumber.
struct ColumnRanges {
    const char* table;
    std::vector<SavedRange> columns;
};
const std::vector<ColumnRanges>& savedColumnRanges();
// The range of a table's column; null for a column without one of its own.
const SavedRange* savedColumnRange(const std::string& table, const std::string& column);

// A number as the game writes it into GameInfo: decimal digits with an optional sign, point
// and exponent, nothing before or after ("1.0395", "-0.250000", "2020").
bool readStoredNumber(const std::string& text, double& value);

// The first value of the open save that the game does not store, as the player and the log
// are told it ("Current_Year 2147483648 out of range", "Current_Turn is missing",
// "Current_GlobalInterestRate \"abc\" is not a number"); none when every value holds. GameInfo
// is read row by row; every table once, a few figures per column (the least and the greatest
// number, the values that are no number): from the file the database was copied from while
// that still stands as it was (SaveFileFigures.h), else by a function of SQL's over its rows.
std::optional<std::string> findValueTheGameCannotPlay(db::SQLiteDatabase& database,
                                                      const CopiedFrom* copiedFrom = nullptr);

}  // namespace data
