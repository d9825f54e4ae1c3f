#pragma once
// The English word catalogue (content/localization/words.tsv) and the language file
// generated from it.
#include <map>
#include <string>

struct WordCatalogue {
    std::string language, font, monoFont;
    std::map<int, std::string> words;  // id -> text with real line breaks
};

// Parses the catalogue; false with a message on a malformed or repeated line.
bool parseCatalogue(const std::string& text, WordCatalogue& out, std::string& error);
// The language file for the catalogue, as committed in content/localization.
std::string generateLocalization(const WordCatalogue& catalogue);
