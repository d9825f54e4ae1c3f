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

// The folder with every link and "." or ".." resolved, without a trailing "/"; empty
// when it does not exist or the path is relative.
std::string resolvedFolder(const std::string& absoluteFolder);

// Whether a page may load this address: any address that is not a local file, and a
// local file only when its decoded path, with links and ".." resolved, is the root or
// lies below it. resolvedRoot comes from resolvedFolder; empty refuses every local file.
// Addresses that do not parse, name a host or name no existing file are refused.
bool localAddressAllowed(const std::string& address, const std::string& resolvedRoot);

}  // namespace browser
