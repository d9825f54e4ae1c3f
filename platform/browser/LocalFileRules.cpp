#include "LocalFileRules.h"

#include <glib.h>

#include <climits>
#include <cstdlib>
#include <strings.h>

namespace browser {

namespace {

// Escapes the characters that have a meaning in the rules' regular expressions.
std::string escapeForRule(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (std::string("\\.+*?()[]{}^$|").find(c) != std::string::npos) out += "\\\\";
        else if (c == '"') out += '\\';
        out += c;
    }
    return out;
}

}  // namespace

std::string folderAddress(const std::string& absoluteFolder) {
    if (absoluteFolder.empty() || absoluteFolder[0] != '/') return "";
    gchar* uri = g_filename_to_uri(absoluteFolder.c_str(), nullptr, nullptr);
    if (!uri) return "";
    std::string address = uri;
    g_free(uri);
    if (address.back() != '/') address += '/';
    return address;
}

std::string localFileRules(const std::string& absoluteRoot) {
    std::string rules = R"([{"trigger":{"url-filter":"^file:"},"action":{"type":"block"}})";
    std::string root = folderAddress(absoluteRoot);
    if (!root.empty()) {
        rules += R"(,{"trigger":{"url-filter":"^)" + escapeForRule(root) +
                 R"(","url-filter-is-case-sensitive":true},"action":{"type":"ignore-previous-rules"}})";
    }
    return rules + "]";
}

std::string resolvedFolder(const std::string& absoluteFolder) {
    if (absoluteFolder.empty() || absoluteFolder[0] != '/') return "";
    char resolved[PATH_MAX];
    if (!::realpath(absoluteFolder.c_str(), resolved)) return "";
    std::string folder = resolved;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

bool localAddressAllowed(const std::string& address, const std::string& resolvedRoot) {
    // Only local files are decided here; other schemes have their own rules.
    if (address.size() < 5 || ::strncasecmp(address.c_str(), "file:", 5) != 0) return true;
    if (resolvedRoot.empty()) return false;
    // Decodes every escape ("%2f", "%2e%2e") the way the file loader will; a host other
    // than none is refused, and so is a path with an encoded NUL.
    GError* error = nullptr;
    gchar* host = nullptr;
    // The query and fragment are not part of the file.
    std::string uri = address.substr(0, address.find_first_of("?#"));
    gchar* decoded = g_filename_from_uri(uri.c_str(), &host, &error);
    if (error) g_error_free(error);
    bool hasHost = host && *host;
    g_free(host);
    if (!decoded) return false;
    std::string path = decoded;
    g_free(decoded);
    if (hasHost) return false;
    char resolved[PATH_MAX];
    if (!::realpath(path.c_str(), resolved)) return false;
    std::string real = resolved;
    if (resolvedRoot == "/") return true;
    return real == resolvedRoot ||
           (real.size() > resolvedRoot.size() && real.compare(0, resolvedRoot.size(), resolvedRoot) == 0 &&
            real[resolvedRoot.size()] == '/');
}

}  // namespace browser
