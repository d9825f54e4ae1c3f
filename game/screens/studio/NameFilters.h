#pragma once
// The characters the studio's text boxes take, one filter per kind of box: set as a
// box's text input validator, each accepts or refuses one typed character.
#include <string>
#include <vector>

namespace gui {
class Sheet;
}

namespace studio {

// Digits and the point (budgets, slider values, filters).
bool isNumberChar(char32_t c);
// Design names: letters, digits, space, hyphen, point and what lies beyond Latin-1's signs;
// no control characters and no ASCII punctuation that could upset a file or a list.
bool isDesignNameChar(char32_t c);
// Model names: as design names, but without the point.
bool isModelNameChar(char32_t c);
// Names of saved files: ASCII letters, digits, space and hyphen only.
bool isSaveNameChar(char32_t c);

// The numeric boxes of the window groups whose names start and end so, in sheet order.
std::vector<std::string> numericBoxes(const std::string& prefix, const std::string& suffix = "");

}  // namespace studio
