/*
 * Shortens long project names by decoding them into letters, cutting and encoding the kept part
 * again.
 */
#include "screens/common/ProjectNames.h"

#include "gui/Utf8.h"

namespace common {

std::string shortProjectName(const std::string& name) {
    const std::u32string letters = gui::decodeUtf8(name);
    if (letters.size() < 29) return name;
    const size_t bracket = letters.find(U')');
    // A bracket at index 27 keeps 28 letters.
    const size_t keep = bracket != std::u32string::npos && bracket <= 27 ? bracket + 1 : 27;
    return gui::encodeUtf8(letters.substr(0, keep)) + " ";
}

}  // namespace common
