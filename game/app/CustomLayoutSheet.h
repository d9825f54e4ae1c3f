#pragma once
// A screen's custom window layout as a sheet file: the screen's default sheet with the
// four browser windows taken out (screens add those in code) and every other top-level
// window at the place and size the window of the same name has on the live sheet.
#include <string>

namespace gui {
class Sheet;
}

// Writes the custom sheet from the default sheet file and the live sheet. False (and a
// log line) when the default sheet cannot be read or the custom sheet not written.
bool saveCustomLayoutSheet(const std::string& defaultSheet, const std::string& customSheet,
                           const gui::Sheet& liveSheet);
