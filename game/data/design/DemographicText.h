#pragma once
// The text of a design's stored buyer bracket: kind 1 age, 2 gender, 3 income, with the
// index the designer's combo box had. The two ends of the age scale are fixed texts.
#include <functional>
#include <string>

// Empty for an unknown kind or an index outside its kind.
std::string getDemographicText(int kind, int index, const std::function<std::string(int)>& word);
