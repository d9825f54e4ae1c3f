#pragma once
// Small helpers the contract operations share: filling localised texts, splitting the
// customers' "/" lists and binding such lists as query parameters.
#include <fmt/format.h>

#include <string>
#include <vector>

#include "core/WordFormat.h"
#include "db/SQLiteStatement.h"

namespace contracts {

// Fills {0}, {1}, ... of a localised text; a malformed text is used as it stands.
template <class... Args>
std::string fillText(const std::string& text, Args&&... args) {
    return formatPattern(text, -1, args...);
}

// The names of a "/" list, blanks around each name trimmed, empty names dropped.
inline std::vector<std::string> splitNames(const std::string& text) {
    std::vector<std::string> names;
    std::string item;
    auto flush = [&] {
        auto b = item.find_first_not_of(" \t\"");
        auto e = item.find_last_not_of(" \t\"");
        if (b != std::string::npos) names.push_back(item.substr(b, e - b + 1));
        item.clear();
    };
    for (char c : text) {
        if (c == '/') flush();
        else item += c;
    }
    flush();
    return names;
}

// "?, ?, ?" for n parameters ("NULL" for none, which matches no name).
inline std::string marks(std::size_t n) {
    if (n == 0) return "NULL";
    std::string out = "?";
    for (std::size_t i = 1; i < n; ++i) out += ", ?";
    return out;
}

// Binds texts from parameter index first on; returns the next free index.
inline int bindTexts(db::SQLiteStatement& st, int first, const std::vector<std::string>& texts) {
    for (const auto& t : texts) st.BindString(first++, t);
    return first;
}

// A gearbox limit or an engine's named limit that asks for nothing: "0", "-1" or empty (a content
// file may leave the limit blank, which would otherwise match no design).
inline bool noLimit(const std::string& text) { return text.empty() || text == "0" || text == "-1"; }

}  // namespace contracts
