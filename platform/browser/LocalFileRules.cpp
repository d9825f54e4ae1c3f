#include "LocalFileRules.h"

#include <glib.h>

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

}  // namespace browser
