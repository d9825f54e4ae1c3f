#pragma once
// City id lists as stored in a save ("3,7,12": district and custom-district cities).
// A list is outside input: it is parsed into integers, never put into SQL as text.
#include <optional>
#include <string>
#include <vector>

// The ids of a comma-separated list; empty pieces ("3,,7") are dropped and spaces around an
// id allowed. Anything else (a sign, letters, SQL) refuses the whole list: nothing.
std::optional<std::vector<int>> parseCityList(const std::string& text);
// The ids joined by commas, the form the save keeps.
std::string joinCityList(const std::vector<int>& ids);
