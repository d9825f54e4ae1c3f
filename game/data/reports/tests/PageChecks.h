#pragma once
// Checks shared by the report page tests.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

// Tags outside script and style elements open and close in order; void elements need no end,
// and a table row's end tag may be left out before the next row or the end of its table (as
// HTML allows).
inline ::testing::AssertionResult wellFormed(const std::string& html) {
    static const std::set<std::string> voids = {"meta", "link", "br", "img", "input", "hr", "!doctype"};
    std::vector<std::string> open;
    std::regex tag(R"(<(/?)([A-Za-z!][A-Za-z0-9]*)[^>]*>)");
    std::size_t skipUntil = 0;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), tag); it != std::sregex_iterator(); ++it) {
        if (static_cast<std::size_t>(it->position()) < skipUntil) continue;
        std::string name = (*it)[2];
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        bool closing = (*it)[1] == "/";
        if (!closing && voids.count(name)) continue;
        if (!closing && (name == "script" || name == "style")) {
            std::size_t end = html.find("</" + name, it->position());
            if (end == std::string::npos) return ::testing::AssertionFailure() << "unclosed " << name;
            skipUntil = html.find('>', end) + 1;
            continue;
        }
        const bool rowEnds = (!closing && name == "tr") ||
                             (closing && (name == "table" || name == "tbody" || name == "thead" || name == "tfoot"));
        if (rowEnds && !open.empty() && open.back() == "tr") open.pop_back();
        if (!closing) {
            open.push_back(name);
        } else if (open.empty() || open.back() != name) {
            return ::testing::AssertionFailure() << "</" << name << "> closes " << (open.empty() ? "nothing" : open.back());
        } else {
            open.pop_back();
        }
    }
    if (!open.empty()) return ::testing::AssertionFailure() << "<" << open.back() << "> left open";
    return ::testing::AssertionSuccess();
}

// The report templates of the content folder, copied into a player's Sites folder.
inline void copySiteTemplates(const std::string& sites) {
    for (const auto& e : std::filesystem::directory_iterator(VT_SITES_TEMPLATES))
        std::filesystem::copy_file(e.path(), sites + e.path().filename().string(),
                                   std::filesystem::copy_options::overwrite_existing);
}
