#pragma once
// The word table: every text the game shows, by numeric id, in the chosen language.
// Filled from "<Language>.xml" and the reviews and map-news supplements; the first
// text loaded for an id wins.
#include <functional>
#include <map>
#include <string>
#include <unordered_map>

#include "core/ResourceSource.h"
#include "core/WordFormat.h"

// One entry of LanguageList.xml.
struct LanguageEntry {
    std::string name;      // display name
    std::string language;  // names the language's files
    std::string percent;
    std::string font;
};

class WordTable {
public:
    // Loads "<language>.xml": id 0 from the root's language attribute, the two font
    // names, then the words; falls back to English when the file cannot be opened.
    void loadMain(ResourceSource& source, const std::string& language);
    // Loads "Reviews_<language>.xml".
    void loadReviews(ResourceSource& source, const std::string& language);
    // Loads "Map_News_<language>.xml".
    void loadMapNews(ResourceSource& source, const std::string& language);
    // Fills the language list from "LanguageList.xml"; a repeated display name is dropped.
    // A list that gives no language (missing, renamed elements) logs why and keeps English.
    // A list that is not well-formed XML throws std::runtime_error: the shipped list is
    // broken, and the start-up ends with its parse error.
    void loadLanguageList(ResourceSource& source);

    // The text of id; a missing id yields "" and is logged (not 14080/14081). With
    // escape the apostrophes are doubled for SQL; with showIds the id and a blank lead.
    std::string getWord(int id, bool escape = false);
    // getWord(id) used as a pattern with positional values.
    template <typename... Args>
    std::string formatWord(int id, const Args&... args) {
        return formatPattern(getWord(id), id, args...);
    }
    // Empties the table (the language switch).
    void clear() { words_.clear(); }
    bool has(int id) const { return words_.count(id) != 0; }
    // Every word as loaded (the tutorial keeps its own copy).
    const std::unordered_map<int, std::string>& all() const { return words_; }

    std::string fontName;
    std::string monoFontName;
    bool showIds = false;
    std::map<std::string, LanguageEntry> languages;

private:
    void readLanguageList(ResourceSource& source);
    void loadFile(ResourceSource& source, const std::string& prefix, const std::string& language,
                  const char* readerName, bool mainFile, bool fallBack = true);
    void insert(int id, const std::string& text) { words_.emplace(id, text); }

    std::unordered_map<int, std::string> words_;
};

// The font resource name for type 1 (normal) or 2 (mono) at size, scaled: the first
// of base.s .. base.(s-9) that exists, else base.(s-9).
std::string fontNameFor(const std::string& base, int size, float guiScale,
                        const std::function<bool(const std::string&)>& fontExists);
