#include "base/PageEscaping.h"

namespace {

std::string escape(const std::string& text, bool quotes) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += quotes ? "&quot;" : "\""; break;
        case '\'': out += quotes ? "&#39;" : "'"; break;
        default: out += c;
        }
    }
    return out;
}

}  // namespace

std::string escapeHtmlText(const std::string& text) { return escape(text, false); }

std::string escapeHtmlAttribute(const std::string& text) { return escape(text, true); }
