/*
 * Turns the tab-separated catalogue text into a WordCatalogue, and a WordCatalogue into the XML
 * language file. Parsing stops at the first bad line, names it in error and leaves the entries
 * read so far in out. Words are written in id order, whatever their order in the catalogue.
 */
#include "WordCatalogue.h"

#include <cstdlib>
#include <sstream>

#include "base/XmlFile.h"

namespace {

// Turns a backslash followed by n into a line break; any other backslash is kept, also one at the
// very end.
std::string unescapeLineBreaks(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}


}  // namespace

bool parseCatalogue(const std::string& text, WordCatalogue& out, std::string& error) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before blank and # lines are skipped, so messages give the line as an editor
        // shows it.
        ++number;
        if (line.empty() || line[0] == '#') continue;
        std::size_t tab = line.find('\t');
        if (tab == std::string::npos) {
            error = "line " + std::to_string(number) + ": no tab";
            return false;
        }
        // Split at the first tab; later tabs belong to the text.
        std::string key = line.substr(0, tab), value = line.substr(tab + 1);
        if (key == "@language") out.language = value;
        else if (key == "@font") out.font = value;
        else if (key == "@monofont") out.monoFont = value;
        else {
            char* end = nullptr;
            long id = std::strtol(key.c_str(), &end, 10);
            // *end catches trailing characters as in "12x"; an empty key converts to 0 and is
            // refused like 0 itself.
            if (key.empty() || *end != '\0' || id <= 0) {
                error = "line " + std::to_string(number) + ": bad id " + key;
                return false;
            }
            // emplace keeps the first text and reports false when the id is already there.
            if (!out.words.emplace(static_cast<int>(id), unescapeLineBreaks(value)).second) {
                error = "line " + std::to_string(number) + ": repeated id " + key;
                return false;
            }
        }
    }
    return true;
}

std::string generateLocalization(const WordCatalogue& c) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<!-- Generated from words.tsv by tools/wordgen; edit the catalogue, not this file. -->\n";
    out += "<Localization language=\"" + xml::escape(c.language) + "\">\n";
    out += "\t<font>" + xml::escape(c.font) + "</font>\n";
    out += "\t<monofont>" + xml::escape(c.monoFont) + "</monofont>\n";
    for (const auto& [id, text] : c.words)
        out += "\t<word id=\"" + std::to_string(id) + "\">" + xml::escape(text) + "</word>\n";
    out += "</Localization>\n";
    return out;
}
