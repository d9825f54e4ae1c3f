#pragma once
// Rules that keep local pages inside one folder: every local address is blocked
// except those below the root, for pages, frames, scripts, images and requests alike.
#include <string>

namespace browser {

// The "file://" address of a folder, ending in "/", with the characters that
// addresses escape percent-encoded. Empty for a relative or empty path.
std::string folderAddress(const std::string& absoluteFolder);

// The engine's content-rule list (JSON) for the root folder; with an empty root every
// local address is blocked.
std::string localFileRules(const std::string& absoluteRoot);

}  // namespace browser
