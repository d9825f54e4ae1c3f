// The rivals' news lines: a localised template with its {0}, {1}, ... filled in.
#pragma once

#include <string>
#include <vector>

#include "data/core/GameData.h"

namespace rivals {

// Turns a localised template into a finished news line by copying it character by character and
// swapping each placeholder for its value. A placeholder is one or two digits in braces, so the
// number stays below 100. With two values, {1} gives the second, while {2}, {} and {100} stay in
// the text as written. Inserted values are not scanned again, so braces inside them survive.
inline std::string fillWord(const std::string& text, const std::vector<std::string>& values) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            std::size_t close = text.find('}', i);
            if (close != std::string::npos && close > i + 1 && close - i <= 3) {
                const std::string digits = text.substr(i + 1, close - i - 1);
                if (digits.find_first_not_of("0123456789") == std::string::npos) {
                    const std::size_t n = std::stoul(digits);
                    if (n < values.size()) {
                        out += values[n];
                        i = close;
                        continue;
                    }
                }
            }
        }
        out += text[i];
    }
    return out;
}

// A figure in the player's units (category 1 fuel economy, 2 power, 3 torque, 4 weight).
inline std::string inUnits(GameData& gd, int category, const std::string& unit, float value) {
    // Without services the figure is cut toward zero and keeps its given unit, so 12.9 becomes 12.
    return gd.services() ? gd.services()->convertUnits(category, unit, value)
                         : std::to_string(static_cast<long long>(value)) + " " + unit;
}

inline std::string word(GameData& gd, int id) { return gd.services() ? gd.services()->getWord(id) : std::string(); }

}  // namespace rivals
