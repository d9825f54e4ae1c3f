#pragma once
// What the game itself writes under the GameInfo keys the month's rules compute with: the
// calendar, the world rates, the world's vehicle figures and the new game's sliders. The
// writers keep to these ranges and a save holding a value outside them is refused, since
// the rules would overflow their figures with it.
#include <string>
#include <vector>

namespace data {

// The largest size of any number a save keeps. Forty years of play on the shipped world store
// nothing beyond about 1e10 (a rich company's equity); a save holding more was not written by
// the game, and a few such numbers summed could overflow the rules' 64-bit sums.
constexpr double kLargestStoredNumber = 1e17;

struct SavedRange {
    const char* key;
    double low, high;
    // A finite number within the range.
    bool holds(double value) const;
};

const std::vector<SavedRange>& savedRanges();
// The range of a key; null for a key without one.
const SavedRange* savedRange(const std::string& key);

}  // namespace data
