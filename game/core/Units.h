#pragma once
// Showing physical quantities in the player's units. Values are stored in one fixed
// unit and turned into text through a localised one-placeholder template.
#include <functional>
#include <string>
#include <vector>

// The player's unit choices (VideoConfig.xml); speed2 is filled from the same
// Units_Speed element and serves the paired speed display.
struct UnitSettings {
    std::string fuel = "mpg";
    std::string power = "hp";
    std::string torque = "ft-lbs";
    std::string weight = "lbs";
    std::string distance = "in";
    std::string bigVolume = "cu-ft";
    std::string smallVolume = "ci";
    std::string speed = "mph";
    std::string speed2 = "mph";
};

// Fetches a word template by id.
using WordLookup = std::function<std::string(int)>;

// Converts value (given in sourceUnit) for the category 1..11 into the player's unit
// and formats it into the unit's word template; empty for an unknown category or
// unit pair. upperBound marks the upper value of a pair shown side by side.
std::string convertUnits(const UnitSettings& units, const WordLookup& word, int category,
                         const std::string& sourceUnit, float value, float secondValue,
                         bool upperBound);

// Every word id the conversion uses as a template; each takes exactly one value.
std::vector<int> unitWordIds();
