#pragma once

#include <string>

namespace common {

// A component contract's project name as the contract overviews' first column shows it (the
// world map's and the Mega Manager's alike): names of 29 letters or more end after their
// first ")" when it stands within the first 28, else after 27 letters; a cut name is followed
// by a blank. Measured and cut in letters, so an accented letter is never split.
std::string shortProjectName(const std::string& name);

}  // namespace common
